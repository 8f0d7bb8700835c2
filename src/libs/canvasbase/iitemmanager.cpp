/*
 * Keeps lists of canvas items by type and applies operations to a whole list or to a selection.
 * Aligning takes one edge, centre line or size from a reference item and hands it to a setItems...
 * method, which calls its single-item counterpart for each item. The lists hold plain pointers, so
 * taking an item off a list does not delete it; hideItemByType is the method that also disposes of
 * items.
 */
#include "iitemmanager.h"

#include "igraphicsitem.h"
#include "igraphicsscene.h"

#include <algorithm>

namespace Programming {

namespace {

IGraphicsItem *asItem(QGraphicsItem *item)
{
    return item ? dynamic_cast<IGraphicsItem *>(item) : nullptr;
}

// Prefers the item's logical width to its bounding rectangle, which is the fallback for other
// graphics items. The item must not be null.
double widthOf(QGraphicsItem *item)
{
    IGraphicsItem *i = asItem(item);
    return i ? i->getwidth() : item->boundingRect().width();
}

double heightOf(QGraphicsItem *item)
{
    IGraphicsItem *i = asItem(item);
    return i ? i->getheight() : item->boundingRect().height();
}

} // namespace

IItemManager::IItemManager(IGraphicsScene *scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
{}

IItemManager::~IItemManager() = default;

// Only the list entry goes, the item lives on. One call removes the first match, and addItem does
// not check for duplicates, so an item added twice needs two calls.
void IItemManager::deleteItem(int type, IGraphicsItem *item)
{
    auto it = m_itemLists.find(type);
    if (it == m_itemLists.end())
        return;
    auto found = std::find(it->begin(), it->end(), item);
    if (found != it->end())
        it->erase(found);
}

void IItemManager::addItem(int type, IGraphicsItem *item) { m_itemLists[type].push_back(item); }

void IItemManager::enableItemByType(int type, bool interactive)
{
    if (!m_itemLists.contains(type))
        return;
    // Loops over a copy, so the list may change while the items react.
    const ItemList items = m_itemLists.value(type);
    for (IGraphicsItem *item : items)
        item->disableItem(interactive);
}

void IItemManager::showItemByType(int type, bool visible)
{
    // value() yields an empty list for an unknown type without creating an entry.
    const ItemList items = m_itemLists.value(type);
    for (IGraphicsItem *item : items)
        item->setVisible(visible);
}

// Works on pos(), which is relative to the parent, so items line up with the reference when they
// share its parent.
void IItemManager::alignSelectedItem(QList<QGraphicsItem *> items, QGraphicsItem *reference, Qt::Alignment flags)
{
    if (!reference)
        return;
    // Position and size are read before anything moves, as the reference may itself be among the
    // items.
    const QPointF r = reference->pos();
    const double rw = widthOf(reference);
    const double rh = heightOf(reference);
    // Only the first flag of this order acts.
    if (flags & Qt::AlignTop) {
        setItemsY(items, r.y());
    } else if (flags & Qt::AlignLeft) {
        setItemsX(items, r.x());
    } else if (flags & Qt::AlignRight) {
        // A reference at x 100 with width 400 gives the edge 500; an item 150 wide then lands at x
        // 350, and the reference stays at 100.
        setItemsRX(items, r.x() + rw);
    } else if (flags & Qt::AlignBottom) {
        setItemsRY(items, r.y() + rh);
    } else if (flags & Qt::AlignHCenter) {
        // For the same reference the centre is 300, which puts the 150 wide item at x 225.
        setItemsCX(items, r.x() + rw / 2);
    } else if (flags & Qt::AlignVCenter) {
        setItemsCY(items, r.y() + rh / 2);
    } else if (flags & Qt::AlignJustify) {
        // Fractions are cut off, so a width of 100.7 becomes 100, for the reference too if it is
        // in the list.
        setItemsSize(items, QSize(static_cast<int>(rw), static_cast<int>(rh)));
    }
}

// Unlike value(), the index operator creates an empty list for a type not seen before.
IItemManager::ItemList IItemManager::getItemListByType(int type) { return m_itemLists[type]; }

// Does more than hide: the items are detached and deleted and their list is dropped. With no scene
// set, only the list goes.
void IItemManager::hideItemByType(int type)
{
    if (m_scene) {
        const ItemList items = m_itemLists.value(type);
        for (IGraphicsItem *item : items) {
            if (item->parentItem())
                item->setParentItem(nullptr);
            else if (item->scene())
                item->scene()->removeItem(item);
            // Deletion waits for the event loop, so an item whose own handler led here is not
            // destroyed while it still runs.
            item->deleteLater();
        }
    }
    m_itemLists.remove(type);
}

QString IItemManager::getDeviceImage() { return QString(); }

QString IItemManager::getDeviceLoseText() { return QString(); }

// Forgets the list but leaves its items alive and where they are, in contrast to hideItemByType.
void IItemManager::removeItemFromListByType(int type) { m_itemLists.remove(type); }

void IItemManager::setItemX(QGraphicsItem *item, double v) { item->setX(v); }
void IItemManager::setItemY(QGraphicsItem *item, double v) { item->setY(v); }
void IItemManager::setItemRX(QGraphicsItem *item, double v) { item->setX(v - widthOf(item)); }
void IItemManager::setItemRY(QGraphicsItem *item, double v) { item->setY(v - heightOf(item)); }
void IItemManager::setItemCX(QGraphicsItem *item, double v) { item->setX(v - widthOf(item) / 2); }
void IItemManager::setItemCY(QGraphicsItem *item, double v) { item->setY(v - heightOf(item) / 2); }

// Items that are not an IGraphicsItem have no size to set and are left unchanged.
void IItemManager::setItemSize(QGraphicsItem *item, QSize size)
{
    if (IGraphicsItem *i = asItem(item)) {
        i->setWidth(size.width());
        i->setHeight(size.height());
    }
}

void IItemManager::setItemsX(QList<QGraphicsItem *> items, double v) { for (auto *i : items) setItemX(i, v); }
void IItemManager::setItemsY(QList<QGraphicsItem *> items, double v) { for (auto *i : items) setItemY(i, v); }
void IItemManager::setItemsRX(QList<QGraphicsItem *> items, double v) { for (auto *i : items) setItemRX(i, v); }
void IItemManager::setItemsRY(QList<QGraphicsItem *> items, double v) { for (auto *i : items) setItemRY(i, v); }
void IItemManager::setItemsCX(QList<QGraphicsItem *> items, double v) { for (auto *i : items) setItemCX(i, v); }
void IItemManager::setItemsCY(QList<QGraphicsItem *> items, double v) { for (auto *i : items) setItemCY(i, v); }
void IItemManager::setItemsSize(QList<QGraphicsItem *> items, QSize size) { for (auto *i : items) setItemSize(i, size); }

} // namespace Programming
