#pragma once

#include "stagedesk_global.h"

#include <iitemmanager.h>

#include <QPointF>
#include <QSizeF>
#include <QPointer>
#include <QUndoCommand>

class WindowItemManager;

namespace Programming {
class IGraphicsItem;
}

// While one lives, the steps' undo and redo do nothing: after a step the canvas refused
// (its place off every output, past a model's window count) the stack is put back where it
// was, with nothing done twice.
class STAGEDESK_EXPORT UndoStepsSkipped
{
public:
    UndoStepsSkipped();
    ~UndoStepsSkipped();
    UndoStepsSkipped(const UndoStepsSkipped &) = delete;
    UndoStepsSkipped &operator=(const UndoStepsSkipped &) = delete;
    static bool active();
};

// The window and layer steps of a canvas's undo stack. Pushing a step runs its redo,
// which does the work (adding, removing, moving, locking). Steps never delete items:
// they hold the items through the manager, which frees an item taken off the canvas
// once no step refers to it any more. GUI thread only.
class STAGEDESK_EXPORT MoveWindowCommand : public QUndoCommand
{
public:
    MoveWindowCommand(Programming::IGraphicsItem *item, QPointF before, QSizeF sizeBefore);
    ~MoveWindowCommand() override;
    void undo() override;
    void redo() override;
    // The item the step moves; null once it is deleted.
    Programming::IGraphicsItem *item() const;
    // Where undo and redo put the item.
    QPointF posBefore() const { return m_posBefore; }
    QSizeF sizeBefore() const { return m_sizeBefore; }
    QPointF posAfter() const { return m_posAfter; }
    QSizeF sizeAfter() const { return m_sizeAfter; }

private:
    void apply(QPointF pos, QSizeF size);

    QPointer<Programming::IGraphicsItem> m_item;
    QPointF m_posBefore;
    QSizeF m_sizeBefore;
    QPointF m_posAfter;
    QSizeF m_sizeAfter{-1, -1};
};

class STAGEDESK_EXPORT NewItemCommand : public QUndoCommand
{
public:
    NewItemCommand(WindowItemManager *manager, Programming::IGraphicsItem *item);
    ~NewItemCommand() override;
    void undo() override;
    void redo() override;

private:
    Programming::IGraphicsItem *m_item = nullptr;
    WindowItemManager *m_manager = nullptr;
};

class STAGEDESK_EXPORT RemoveItemCommand : public QUndoCommand
{
public:
    RemoveItemCommand(WindowItemManager *manager, Programming::IGraphicsItem *item);
    RemoveItemCommand(WindowItemManager *manager, const Programming::IItemManager::ItemList &items);
    ~RemoveItemCommand() override;
    void undo() override;
    void redo() override;

private:
    Programming::IItemManager::ItemList m_items;
    WindowItemManager *m_manager = nullptr;
};

class STAGEDESK_EXPORT LockItemCommand : public QUndoCommand
{
public:
    LockItemCommand(WindowItemManager *manager, Programming::IGraphicsItem *item, bool lock);
    LockItemCommand(WindowItemManager *manager, const Programming::IItemManager::ItemList &items, bool lock);
    ~LockItemCommand() override;
    void undo() override;
    void redo() override;

private:
    void apply(bool lock);

    Programming::IItemManager::ItemList m_items;
    WindowItemManager *m_manager = nullptr;
    bool m_lock = false;
};
