#pragma once

#include "canvasbase_global.h"

#include <QGraphicsItemGroup>
#include <QMap>
#include <QObject>
#include <QSize>

#include <list>

namespace Programming {

class IGraphicsItem;
class IGraphicsScene;

// Keeps, per item type, the items of one kind family that a manager registered on one
// scene, and works on all items of a type at once. It does not own the items, except
// that hideItemByType deletes them. GUI thread only.
class CANVASBASE_EXPORT IItemManager : public QObject
{
    Q_OBJECT
public:
    using ItemList = std::list<IGraphicsItem *>;

    IItemManager(IGraphicsScene *scene, QObject *parent = nullptr);
    ~IItemManager() override;

    virtual void deleteItem(int type, IGraphicsItem *item);
    virtual void addItem(int type, IGraphicsItem *item);
    virtual void enableItemByType(int type, bool interactive);
    virtual void showItemByType(int type, bool visible);
    virtual void alignSelectedItem(QList<QGraphicsItem *> items, QGraphicsItem *reference, Qt::Alignment flags);
    virtual ItemList getItemListByType(int type);
    virtual void hideItemByType(int type);
    virtual QString getDeviceImage();
    virtual QString getDeviceLoseText();
    virtual void removeItemFromListByType(int type);

    IGraphicsScene *getScene() const { return m_scene; }

    static void setItemX(QGraphicsItem *item, double v);
    static void setItemY(QGraphicsItem *item, double v);
    static void setItemRX(QGraphicsItem *item, double v);
    static void setItemRY(QGraphicsItem *item, double v);
    static void setItemCX(QGraphicsItem *item, double v);
    static void setItemCY(QGraphicsItem *item, double v);
    static void setItemSize(QGraphicsItem *item, QSize size);
    static void setItemsX(QList<QGraphicsItem *> items, double v);
    static void setItemsY(QList<QGraphicsItem *> items, double v);
    static void setItemsRX(QList<QGraphicsItem *> items, double v);
    static void setItemsRY(QList<QGraphicsItem *> items, double v);
    static void setItemsCX(QList<QGraphicsItem *> items, double v);
    static void setItemsCY(QList<QGraphicsItem *> items, double v);
    static void setItemsSize(QList<QGraphicsItem *> items, QSize size);

private:
    QMap<int, ItemList> m_itemLists;
    IGraphicsScene *m_scene = nullptr;
};

// Lets the scene and the items hold the device item manager by kind.
class CANVASBASE_EXPORT IDeviceItemManager : public IItemManager
{
    Q_OBJECT
public:
    using IItemManager::IItemManager;
};

// Lets the scene and the items hold the window item manager by kind.
class CANVASBASE_EXPORT IWindowItemManager : public IItemManager
{
    Q_OBJECT
public:
    using IItemManager::IItemManager;
};

class CANVASBASE_EXPORT IGraphicsItemGroup : public QGraphicsItemGroup
{
public:
    explicit IGraphicsItemGroup(QGraphicsItem *parent = nullptr)
        : QGraphicsItemGroup(parent)
    {}
};

// The registry's list type.
using ITEM_LIST_TYPE = IItemManager::ItemList;

} // namespace Programming
