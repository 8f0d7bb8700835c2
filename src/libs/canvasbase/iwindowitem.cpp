/*
 * Orders windows by number and lines up a window with its neighbours. The four priority methods
 * renumber the items of getCurrentItemList() through setNumber, which derives the stacking
 * priority from the number. Alignment works in two ways: collidingOtherItems pulls the window
 * against whatever it touches, while alignOtherItems compares its edges and centres with those of
 * every other window in the scene, first to snap and then to collect guide lines in m_alignLines.
 * The pruning helpers drop guides that no longer match the window's position.
 */
#include "iwindowitem.h"

#include "iabstractmodel.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QPainterPath>

namespace Programming {

IWindowItem::IWindowItem(QGraphicsItem *parent)
    : IGraphicsItem(parent)
{
    setAcceptHoverEvents(true);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

IWindowItem::~IWindowItem() = default;

// The rectangle is wider than the window by the collapse range on each side. shape() follows it,
// so collidingItems() reports two windows while the gap between them is still up to the sum of
// their ranges.
QRectF IWindowItem::boundingRect() const
{
    const double c = m_collapseRange;
    return QRectF(-c, -c, getwidth() + 2 * c, getheight() + 2 * c);
}

QPainterPath IWindowItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

// Number and priority have to change together, or the stacking on screen would no longer match the
// numbers. The model is left to the callers.
void IWindowItem::setNumber(IGraphicsItem *item, int number)
{
    item->setPriorityNum(number);
    item->setPriority(kDefaultPriority + number * getPriortyStep());
    item->update();
}

// Writes the numbers to the models of the listed items, so it has to run after all renumbering is
// done. Items without a model are skipped.
void IWindowItem::updateItemPriorityIndex(QList<IGraphicsItem *> &items)
{
    for (IGraphicsItem *item : items) {
        if (item->getModel())
            item->getModel()->setPriority(item->getPriorityNum());
    }
}

// Moves each window above this one down by one and takes the highest number, which keeps the order
// of the others. With numbers 0, 1, 2, 3 and this window at 1, 2 becomes 1, 3 becomes 2 and this
// one gets 3.
bool IWindowItem::setPriorityTop()
{
    QList<IGraphicsItem *> list = getCurrentItemList();
    const int n = getPriorityNum();
    int top = -1;
    for (IGraphicsItem *other : list) {
        if (other == this || other->getPriorityNum() <= n)
            continue;
        // Has to read the number before the next line lowers it, since top becomes this window's
        // new number.
        top = qMax(top, other->getPriorityNum());
        setNumber(other, other->getPriorityNum() - 1);
    }
    // Nothing was above this window, so no number has changed and the models need no update.
    if (top < 0)
        return false;
    setNumber(this, top);
    updateItemPriorityIndex(list);
    return true;
}

// The reverse of setPriorityTop: windows below move up by one to free number 0. With this window
// at 2, 0 becomes 1, 1 becomes 2 and this one gets 0.
bool IWindowItem::setPriorityBottom()
{
    const int n = getPriorityNum();
    if (n == 0)
        return false;
    QList<IGraphicsItem *> list = getCurrentItemList();
    for (IGraphicsItem *other : list) {
        if (other != this && other->getPriorityNum() < n)
            setNumber(other, other->getPriorityNum() + 1);
    }
    setNumber(this, 0);
    updateItemPriorityIndex(list);
    return true;
}

// Swaps numbers with the window directly above and stops there, so the rest of the list is
// untouched. The highest number matters only when no window holds n + 1: it tells a gap from being
// on top already.
bool IWindowItem::setPriorityUp()
{
    const QList<IGraphicsItem *> list = getCurrentItemList();
    const int n = getPriorityNum();
    int highest = n;
    for (IGraphicsItem *other : list) {
        highest = qMax(highest, other->getPriorityNum());
        if (other != this && other->getPriorityNum() == n + 1) {
            setNumber(other, n);
            if (other->getModel())
                other->getModel()->setPriority(n);
            setNumber(this, n + 1);
            return true;
        }
    }
    if (n >= highest)
        return false;
    // A gap above: the window still goes one number up.
    setNumber(this, n + 1);
    return true;
}

bool IWindowItem::setPriorityDown()
{
    const QList<IGraphicsItem *> list = getCurrentItemList();
    const int n = getPriorityNum();
    if (list.size() < 2 || n == 0)
        return false;
    // With no window at n - 1 the loop changes nothing and this window still goes down by one, so
    // with numbers 0 and 3 the 3 becomes 2.
    for (IGraphicsItem *other : list) {
        if (other != this && other->getPriorityNum() == n - 1) {
            setNumber(other, n);
            if (other->getModel())
                other->getModel()->setPriority(n);
            break;
        }
    }
    setNumber(this, n - 1);
    return true;
}

void IWindowItem::collidingOtherItems()
{
    if (!scene())
        return;
    const double r = getSnapRange();
    const double g = getStepOfGrid();
    // The list is taken once, from the starting position, but the position is read again for each
    // item because an earlier one may have moved the window.
    const QList<QGraphicsItem *> others = collidingItems(Qt::IntersectsItemShape);
    for (QGraphicsItem *item : others) {
        if (item->type() == Type) {
            auto *o = static_cast<IGraphicsItem *>(item);
            const QPointF p = pos();
            const QPointF q = o->pos();
            // w and h belong to whichever window is further left or further up, so dx - w is the
            // gap between the facing edges, negative when they overlap.
            const double w = p.x() > q.x() ? o->getwidth() : getwidth();
            const double h = p.y() > q.y() ? o->getheight() : getheight();
            const double dx = qAbs(p.x() - q.x());
            const double dy = qAbs(p.y() - q.y());
            double x = p.x();
            double y = p.y();
            // Snaps only if the windows also meet on the other axis. With this window at x = 0 and
            // 100 wide, the other at 108 and r = 10, dx = 108 lies within 90 to 110 and x becomes
            // 8.
            if (dy <= h && dx >= w - r && dx <= w + r)
                x = q.x() > p.x() ? q.x() - getwidth() : q.x() + o->getwidth();
            if (dx <= w && dy >= h - r && dy <= h + r)
                y = q.y() > p.y() ? q.y() - getheight() : q.y() + o->getheight();
            setPos(x, y);
        } else if (item->type() == UserType + 1) {
            auto *device = static_cast<IGraphicsItem *>(item);
            const QPointF p = scenePos();
            const QPointF q = device->scenePos();
            const double w = getwidth();
            const double h = getheight();
            const double dw = device->getwidth();
            const double dh = device->getheight();
            double x = p.x();
            double y = p.y();
            if (qAbs(p.x() - q.x()) < g)
                x = q.x();
            // Pulls outwards only, when the window's right edge is still inside the device. For a
            // device from 0 to 1000, g = 20 and a window 300 wide at 690, the edge is 10 short and
            // x becomes 700. If the left edge matched as well, this later result wins.
            if (q.x() + dw > p.x() + w && (q.x() + dw) - (p.x() + w) < g)
                x = q.x() + dw - w;
            if (qAbs(p.y() - q.y()) < g)
                y = q.y();
            if (q.y() + dh > p.y() + h && (q.y() + dh) - (p.y() + h) < g)
                y = q.y() + dh - h;
            setPos(x, y);
        }
    }
}

// Keeps the guides that start at the window's left, centre or right x, and the horizontal ones at
// its top, centre or bottom y; the rest are dropped. A window at x = 100 and 50 wide keeps
// vertical guides at 100, 125 and 150. The comparison is exact, with no snap range.
void IWindowItem::removeValigns()
{
    const double x0 = x(), xc = x() + getwidth() / 2, x1 = x() + getwidth();
    const double y0 = y(), yc = y() + getheight() / 2, y1 = y() + getheight();
    QVector<QLineF> kept;
    for (const QLineF &line : qAsConst(m_alignLines)) {
        const double sx = line.p1().x();
        const double sy = line.p1().y();
        const bool touchesX = sx == x0 || sx == xc || sx == x1;
        const bool horizontalAtY = line.p1().y() == line.p2().y() && (sy == y0 || sy == yc || sy == y1);
        if (touchesX || horizontalAtY)
            kept.append(line);
    }
    m_alignLines = kept;
}

// Mirrors removeValigns: here the start y decides for a guide of either direction, and the x
// positions count only for vertical ones.
void IWindowItem::removeHaligns()
{
    const double x0 = x(), xc = x() + getwidth() / 2, x1 = x() + getwidth();
    const double y0 = y(), yc = y() + getheight() / 2, y1 = y() + getheight();
    QVector<QLineF> kept;
    for (const QLineF &line : qAsConst(m_alignLines)) {
        const double sx = line.p1().x();
        const double sy = line.p1().y();
        const bool touchesY = sy == y0 || sy == yc || sy == y1;
        const bool verticalAtX = line.p1().x() == line.p2().x() && (sx == x0 || sx == xc || sx == x1);
        if (touchesY || verticalAtX)
            kept.append(line);
    }
    m_alignLines = kept;
}

// Returns the ends of a guide along the other window's left edge, long enough to span both
// windows. It prunes the stored guides but does not add this one; that is up to the caller.
void IWindowItem::compareWithOtherLeft(IWindowItem *other, QPointF &start, QPointF &end)
{
    const double a = other->x();
    start = QPointF(a, qMin(other->y(), y()));
    end = QPointF(a, qMax(other->y() + other->getheight(), y() + getheight()));
    removeValigns();
}

void IWindowItem::compareWithOtherRight(IWindowItem *other, QPointF &start, QPointF &end)
{
    const double a = other->x() + other->getwidth();
    start = QPointF(a, qMin(other->y(), y()));
    end = QPointF(a, qMax(other->y() + other->getheight(), y() + getheight()));
    removeValigns();
}

void IWindowItem::compareWithOtherTop(IWindowItem *other, QPointF &start, QPointF &end)
{
    const double b = other->y();
    start = QPointF(qMin(other->x(), x()), b);
    end = QPointF(qMax(other->x() + other->getwidth(), x() + getwidth()), b);
    removeHaligns();
}

void IWindowItem::compareWithOtherBottom(IWindowItem *other, QPointF &start, QPointF &end)
{
    const double b = other->y() + other->getheight();
    start = QPointF(qMin(other->x(), x()), b);
    end = QPointF(qMax(other->x() + other->getwidth(), x() + getwidth()), b);
    removeHaligns();
}

void IWindowItem::addVertical(IWindowItem *other, double a)
{
    const QLineF line(QPointF(a, qMin(other->y(), y())), QPointF(a, qMax(other->y() + other->getheight(), y() + getheight())));
    // Pruning comes before the append, because the new guide may be off the window's edge by up to
    // the snap range and would be dropped by the exact comparison.
    removeValigns();
    m_alignLines.append(line);
}

void IWindowItem::addHorizontal(IWindowItem *other, double b)
{
    const QLineF line(QPointF(qMin(other->x(), x()), b), QPointF(qMax(other->x() + other->getwidth(), x() + getwidth()), b));
    removeHaligns();
    m_alignLines.append(line);
}

// Compares this window's left edge with the other's left and then right edge. The second test
// reads x() again after a snap, so for a very narrow neighbour it wins: with X = 100, W = 5, r =
// 10 and x = 104, x becomes 100 and then 105.
void IWindowItem::leftAlignLines(IWindowItem *other, bool snap)
{
    const double r = getSnapRange();
    const double X = other->x(), W = other->getwidth();
    if (x() >= X - r && x() <= X + r) {
        if (snap)
            setX(X);
        else
            addVertical(other, X);
    }
    if (x() >= X + W - r && x() <= X + W + r) {
        if (snap)
            setX(X + W);
        else
            addVertical(other, X + W);
    }
}

void IWindowItem::rightAlignLines(IWindowItem *other, bool snap)
{
    const double r = getSnapRange();
    const double X = other->x(), W = other->getwidth(), w = getwidth();
    if (x() + w >= X - r && x() + w <= X + r) {
        // The window's width is subtracted because setX places the left edge: a right edge at 495
        // near X = 500 with w = 200 gives x = 300.
        if (snap)
            setX(X - w);
        else
            addVertical(other, X);
    }
    if (x() + w >= X + W - r && x() + w <= X + W + r) {
        if (snap)
            setX(X + W - w);
        else
            addVertical(other, X + W);
    }
}

void IWindowItem::topAlignLines(IWindowItem *other, bool snap)
{
    const double r = getSnapRange();
    const double Y = other->y(), H = other->getheight();
    if (y() >= Y - r && y() <= Y + r) {
        if (snap)
            setY(Y);
        else
            addHorizontal(other, Y);
    }
    if (y() >= Y + H - r && y() <= Y + H + r) {
        if (snap)
            setY(Y + H);
        else
            addHorizontal(other, Y + H);
    }
}

void IWindowItem::bottomAlignLines(IWindowItem *other, bool snap)
{
    const double r = getSnapRange();
    const double Y = other->y(), H = other->getheight(), h = getheight();
    if (y() + h >= Y - r && y() + h <= Y + r) {
        if (snap)
            setY(Y - h);
        else
            addHorizontal(other, Y);
    }
    if (y() + h >= Y + H - r && y() + h <= Y + H + r) {
        if (snap)
            setY(Y + H - h);
        else
            addHorizontal(other, Y + H);
    }
}

// Matches the centres along y, which a horizontal guide marks. With Y = 0, H = 100 and h = 40 the
// window snaps to y = 30, so both centres are at 50.
void IWindowItem::horizontalAlignLines(IWindowItem *other, bool snap)
{
    const double r = getSnapRange();
    const double Y = other->y(), H = other->getheight(), h = getheight();
    const double centre = y() + h / 2;
    if (centre >= Y + H / 2 - r && centre <= Y + H / 2 + r) {
        if (snap)
            setY(Y + (H - h) / 2);
        else
            addHorizontal(other, Y + H / 2);
    }
}

void IWindowItem::verticalAlignLines(IWindowItem *other, bool snap)
{
    const double r = getSnapRange();
    const double X = other->x(), W = other->getwidth(), w = getwidth();
    const double centre = x() + w / 2;
    if (centre >= X + W / 2 - r && centre <= X + W / 2 + r) {
        if (snap)
            setX(X + (W - w) / 2);
        else
            addVertical(other, X + W / 2);
    }
}

// The order decides the result while snapping, as each step starts from the position the last one
// left. With X = 0, W = 100, w = 104, r = 10 and x = 3, the left edge gives 0, the right edge -4
// and the centre finally -2.
void IWindowItem::AlignAfterLines(IWindowItem *other, bool snap)
{
    leftAlignLines(other, snap);
    rightAlignLines(other, snap);
    topAlignLines(other, snap);
    bottomAlignLines(other, snap);
    horizontalAlignLines(other, snap);
    verticalAlignLines(other, snap);
}

void IWindowItem::alignOtherItems()
{
    // Cleared before the scene check, so a window without a scene keeps no old guides.
    m_alignLines.clear();
    if (!scene())
        return;
    const QList<QGraphicsItem *> items = scene()->items(Qt::DescendingOrder);
    // All snapping is finished before the first guide is added. In a single pass a later neighbour
    // could still move the window away from guides already collected. Items come topmost first, so
    // when two neighbours pull differently, the lower one is applied last.
    for (bool snap : {true, false}) {
        for (QGraphicsItem *item : items) {
            if (item != this && item->type() == Type)
                AlignAfterLines(static_cast<IWindowItem *>(item), snap);
        }
    }
    qDebug() << "----------";
    qDebug() << m_alignLines;
}

} // namespace Programming
