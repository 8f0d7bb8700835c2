/*
 * Carries out the undo and redo of moving, adding, removing and locking canvas items. The move
 * step sets the geometry on the item itself, while the others work through the manager and hold
 * their items there from construction to destruction, so the manager must outlive them. Every undo
 * and redo first checks a shared counter and does nothing while a skip guard lives. The move step
 * reads its new geometry from the item when constructed, so the item must already be moved by
 * then.
 */
#include "undocommands.h"

#include "osditem.h"
#include "windowitem.h"
#include "windowitemmanager.h"

#include <cmath>
#include <typeinfo>
#include <utility>

namespace {

// Compared with the items' type(); an item of another kind is passed over by the move step.
constexpr int kWindowKind = 65539;
constexpr int kOsdKind = 65540;

bool differs(QPointF a, QPointF b)
{
    // An absolute tolerance on each axis, because qFuzzyCompare is relative and does not work
    // against 0, a common coordinate: 0 and 1e-13 count as equal, 0 and 0.5 as different.
    return std::abs(a.x() - b.x()) > 1e-12 || std::abs(a.y() - b.y()) > 1e-12;
}

bool isWindow(Programming::IGraphicsItem *item)
{
    return item && dynamic_cast<WindowItem *>(item);
}

int &skipping()
{
    // A counter and not a flag, so guards can nest: with two alive it is 2, and when the inner one
    // goes it is 1 and steps are still skipped.
    static int depth = 0;
    return depth;
}

} // namespace

UndoStepsSkipped::UndoStepsSkipped()
{
    ++skipping();
}

UndoStepsSkipped::~UndoStepsSkipped()
{
    --skipping();
}

bool UndoStepsSkipped::active()
{
    return skipping() > 0;
}

MoveWindowCommand::MoveWindowCommand(Programming::IGraphicsItem *item, QPointF before, QSizeF sizeBefore)
    : m_item(item)
    , m_posBefore(before)
    , m_sizeBefore(sizeBefore)
{
    // Without an item the new position and size keep their defaults, which are not used, since
    // apply returns early on a null item.
    if (item) {
        m_posAfter = item->pos();
        m_sizeAfter = QSizeF(item->getwidth(), item->getheight());
    }
}

MoveWindowCommand::~MoveWindowCommand() = default;

Programming::IGraphicsItem *MoveWindowCommand::item() const
{
    return m_item;
}

void MoveWindowCommand::undo()
{
    if (UndoStepsSkipped::active())
        return;
    apply(m_posBefore, m_sizeBefore);
}

void MoveWindowCommand::redo()
{
    if (UndoStepsSkipped::active())
        return;
    apply(m_posAfter, m_sizeAfter);
}

void MoveWindowCommand::apply(QPointF pos, QSizeF size)
{
    // The item is held by a QPointer and not through the manager, so it turns null if the item is
    // deleted and the step then does nothing.
    Programming::IGraphicsItem *item = m_item;
    if (!item)
        return;
    if (item->type() == kWindowKind) {
        // The whole stored geometry goes back, also the half this step left alone: an edit
        // that is no step of its own (the property panel's) may have changed it since, and
        // the window must come back to a state it had.
        if (differs(pos, item->pos()))
            item->setPos(pos);
        if (auto *window = dynamic_cast<WindowItem *>(item)) {
            // Fitted to the outputs as they are now the same way whichever half the step
            // changes: a place the outputs' change left partly off them cuts the size down.
            const auto [least, most] = window->getWindowItemRange();
            const bool resized = !qFuzzyCompare(size.width(), item->getwidth())
                                 || !qFuzzyCompare(size.height(), item->getheight());
            // With a least width of 64 and a most width of -20 no size fits, so the stored size is
            // set directly and not through setSize.
            if (most.width() < least.width() || most.height() < least.height()) {
                // A place past the range leaves no size to fit (it would be negative): the
                // window goes back as it was there, off the outputs, and the devices'
                // records refuse the step.
                if (resized) {
                    item->setWidth(size.width());
                    item->setHeight(size.height());
                }
            } else if (resized || item->getwidth() > most.width() || item->getheight() > most.height()) {
                // Also reached when the stored size equals the present one but no longer fits: a
                // window 400 wide with a most width of 350 still goes through setSize.
                window->setSize(size, false);
            }
        }
        // Sent after both position and size are set, so its listeners read the finished geometry;
        // it goes out even if neither changed.
        emit item->signal_itemRectfChanged(item);
    } else if (item->type() == kOsdKind) {
        // Layers take the stored geometry as it is, with no fitting to a range.
        item->setPos(pos);
        item->setWidth(size.width());
        item->setHeight(size.height());
        item->update();
        emit item->signal_itemRectfChanged(item);
    }
}

NewItemCommand::NewItemCommand(WindowItemManager *manager, Programming::IGraphicsItem *item)
    : m_item(item)
    , m_manager(manager)
{
    // Paired with releaseItem in the destructor; between the two, the plain item pointer stays
    // valid even while undo keeps the item off the canvas.
    if (m_manager && m_item)
        m_manager->holdItem(m_item);
}

NewItemCommand::~NewItemCommand()
{
    if (m_manager && m_item)
        m_manager->releaseItem(m_item);
}

void NewItemCommand::redo()
{
    if (UndoStepsSkipped::active())
        return;
    if (!m_manager || !m_item)
        return;
    if (isWindow(m_item)) {
        // The clone is restored before its window is added; undo runs the opposite way, taking the
        // window off first and then the clone back.
        m_manager->restoreCloneByUndo(m_item);
        m_manager->addWindowItemByUndo(m_item, true);
    } else if (m_item->type() == kOsdKind) {
        m_manager->addOsdItemByUndo(m_item);
    }
}

void NewItemCommand::undo()
{
    if (UndoStepsSkipped::active())
        return;
    if (!m_manager || !m_item)
        return;
    if (isWindow(m_item)) {
        m_manager->delWindowItemByUndo(m_item);
        m_manager->takeCloneBackByUndo(m_item);
    } else if (m_item->type() == kOsdKind) {
        m_manager->delOsdItemByUndo(m_item);
    }
}

// One item goes through the list constructor, so single and group removals share the same holding
// and undo code.
RemoveItemCommand::RemoveItemCommand(WindowItemManager *manager, Programming::IGraphicsItem *item)
    : RemoveItemCommand(manager, Programming::IItemManager::ItemList{item})
{
}

RemoveItemCommand::RemoveItemCommand(WindowItemManager *manager, const Programming::IItemManager::ItemList &items)
    : m_items(items)
    , m_manager(manager)
{
    if (m_manager)
        for (auto *item : m_items)
            if (item)
                m_manager->holdItem(item);
}

RemoveItemCommand::~RemoveItemCommand()
{
    if (m_manager)
        for (auto *item : m_items)
            if (item)
                m_manager->releaseItem(item);
}

void RemoveItemCommand::redo()
{
    if (UndoStepsSkipped::active())
        return;
    if (!m_manager)
        return;
    for (auto *item : m_items) {
        if (isWindow(item))
            m_manager->delWindowItemByUndo(item);
        else if (item && item->type() == kOsdKind)
            m_manager->delOsdItemByUndo(item);
    }
}

void RemoveItemCommand::undo()
{
    if (UndoStepsSkipped::active())
        return;
    if (!m_manager)
        return;
    for (auto *item : m_items) {
        if (isWindow(item))
            m_manager->addWindowItemByUndo(item, true);
        else if (item && item->type() == kOsdKind)
            m_manager->addOsdItemByUndo(item);
    }
}

LockItemCommand::LockItemCommand(WindowItemManager *manager, Programming::IGraphicsItem *item, bool lock)
    : LockItemCommand(manager, Programming::IItemManager::ItemList{item}, lock)
{
}

LockItemCommand::LockItemCommand(WindowItemManager *manager, const Programming::IItemManager::ItemList &items,
                                 bool lock)
    : m_items(items)
    , m_manager(manager)
    , m_lock(lock)
{
    if (m_manager)
        for (auto *item : m_items)
            if (item)
                m_manager->holdItem(item);
}

LockItemCommand::~LockItemCommand()
{
    if (m_manager)
        for (auto *item : m_items)
            if (item)
                m_manager->releaseItem(item);
}

void LockItemCommand::redo()
{
    if (UndoStepsSkipped::active())
        return;
    apply(m_lock);
}

void LockItemCommand::undo()
{
    if (UndoStepsSkipped::active())
        return;
    // The earlier lock states are not stored: undo gives every item the opposite of m_lock, so a
    // step that locked three items passes false for all three.
    apply(!m_lock);
}

void LockItemCommand::apply(bool lock)
{
    if (!m_manager)
        return;
    for (auto *item : m_items)
        m_manager->lockWindowItemByUndo(item, lock);
}
