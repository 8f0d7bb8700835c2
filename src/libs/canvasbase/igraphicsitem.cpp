/*
 * Gives canvas items their shared behaviour: size, stacking, dragging and the signals that report
 * changes. Size and online status come from the attached model when there is one and from the
 * item's own fields otherwise. A drag runs from press to release, with snapping and clamping on
 * each move and signals at the end if something changed. Stacking requests go through moveInBand,
 * which renumbers the items of the same type in the scene.
 */
#include "igraphicsitem.h"

#include "iabstractmodel.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QtMath>

#include <algorithm>

namespace Programming {

namespace {

// Ranks of one band stay below this; beyond it lies the next band.
constexpr int kBandRanks = 1000;

// Drops the fraction: 199.9 becomes 199. Press and release both use it, so a size change within
// one unit does not count.
int truncated(double v) { return static_cast<int>(v); }

} // namespace

IGraphicsItem::IGraphicsItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    // Without this flag Qt does not report position changes to itemChange.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

IGraphicsItem::~IGraphicsItem() = default;

// The item and the model are updated before the signal, so listeners read the new angle. Setting
// the same angle again is silent.
void IGraphicsItem::rotateItem(double angle)
{
    if (angle == rotation())
        return;
    setRotation(angle);
    if (m_model)
        m_model->setRotation(angle);
    emit signal_itemRectfChanged(this);
}

void IGraphicsItem::scaleItem(double factor)
{
    if (factor == scale())
        return;
    setScale(factor);
    if (m_model)
        m_model->setScale(factor);
    emit signal_itemRectfChanged(this);
}

void IGraphicsItem::setPriority(PRIORITY_TYPE type, bool notify)
{
    bool changed = false;
    switch (type) {
    case PRIORITY_TOP: changed = setPriorityTop(); break;
    case PRIORITY_UP: changed = setPriorityUp(); break;
    case PRIORITY_DOWN: changed = setPriorityDown(); break;
    case PRIORITY_BOTTOM: changed = setPriorityBottom(); break;
    default: return;
    }
    // Without notify the new order is already in place, but neither the model nor the listeners
    // hear of it.
    if (!changed || !notify)
        return;
    if (m_model)
        m_model->setPriority(m_priorityNum);
    emit signal_itemPriorityChanged(this);
}

void IGraphicsItem::setPropertyAnimation(QAbstractAnimation *) {}

// A frozen item records its priority but keeps its z value.
void IGraphicsItem::setPriority(double priority)
{
    m_priority = priority;
    if (!m_zFrozen)
        setZValue(priority);
}

// Subclasses return their own kind. The casts in getCurrentItemList and collidingOtherItems rest
// on a matching kind meaning a matching class.
int IGraphicsItem::type() const { return 1; }

int IGraphicsItem::getTextHeigh() { return 0; }

// Passing true turns interaction on and false turns it off. While it is off, the mouse handlers
// ignore events, which lets items below have them.
void IGraphicsItem::disableItem(bool interactive)
{
    m_interactive = interactive;
    setAcceptDrops(interactive);
    setFlag(QGraphicsItem::ItemIsMovable, interactive);
    setFlag(QGraphicsItem::ItemIsSelectable, interactive);
    setFlag(QGraphicsItem::ItemIsFocusable, interactive);
}

// The old model is deleted, so pointers to it must not be kept. Setting the same model again must
// do nothing, or it would be deleted while in use. Null brings the item's own fields back.
void IGraphicsItem::setModel(IAbstractModel *model)
{
    if (model == m_model)
        return;
    delete m_model;
    m_model = model;
}

void IGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_interactive) {
        event->ignore();
        return;
    }
    m_button = event->button();
    QGraphicsObject::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    // Where the drag began, in the same coordinates as the pos() it is compared with on release.
    m_lastPoint = parentItem() ? pos() : scenePos();
    m_lastSize = QSize(truncated(getwidth()), truncated(getheight()));
}

void IGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_interactive) {
        event->ignore();
        return;
    }
    QGraphicsObject::mouseMoveEvent(event);
    if (m_button == Qt::RightButton || !m_pressed)
        return;
    m_moved = true;
    // Snapping comes after the base class has moved the item and before the clamp, so a snap
    // cannot leave the item outside the scene.
    if (m_edgeSnapping)
        collidingOtherItems();
    setPosInScene();
}

void IGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_interactive) {
        m_pressed = false;
        event->ignore();
        return;
    }
    QGraphicsObject::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) {
        m_pressed = false;
        return;
    }
    if (m_pressed && m_moved) {
        // Positions are compared in whole units: 10.2 and 10.4 both round to 10 and count as no
        // move.
        const QPoint last(qRound(m_lastPoint.x()), qRound(m_lastPoint.y()));
        const QPoint now(qRound(pos().x()), qRound(pos().y()));
        const QSize size(truncated(getwidth()), truncated(getheight()));
        if (last != now || size != m_lastSize) {
            // Items of this kind report only their old place and size; the others send the three
            // signals below, in this order.
            if (type() == UserType + 3) {
                emit signal_itemUndoRectChanged(this, m_lastPoint, m_lastSize);
            } else {
                emit signal_sendOsdPara(false);
                emit signal_setosdLastSize(m_lastSize, m_lastPoint);
                emit signal_itemRectfChanged(this);
            }
        }
    }
    m_pressed = false;
    m_moved = false;
}

void IGraphicsItem::keyPressEvent(QKeyEvent *) {}

void IGraphicsItem::keyReleaseEvent(QKeyEvent *) {}

// Rounding absorbs the floating-point error of adding steps: three steps above the default is rank
// 3.
int IGraphicsItem::rankOf(double priority)
{
    return qRound((priority - getDefaultPriority()) / m_priorityStep);
}

// Moves this item within its band and renumbers the whole band from n - 1 down to 0. With A, B, C
// at ranks 2, 1, 0, sending C to the top gives C 2, A 1, B 0. Gaps close as well, so ranks 5 and 3
// become 1 and 0, and the result can be true though the order stayed the same.
bool IGraphicsItem::moveInBand(PRIORITY_TYPE type)
{
    QList<IGraphicsItem *> band;
    for (IGraphicsItem *item : getCurrentItemList()) {
        const int rank = rankOf(item->getPriority());
        if (rank >= 0 && rank < kBandRanks)
            band.append(item);
    }
    const int n = band.size();
    // Only checks that this item is in the band; its index is looked up again after sorting.
    const int from = band.indexOf(this);
    if (n < 2 || from < 0)
        return false;
    // Highest rank first; equal ranks keep their stacking order.
    std::stable_sort(band.begin(), band.end(), [this](IGraphicsItem *a, IGraphicsItem *b) {
        return rankOf(a->getPriority()) > rankOf(b->getPriority());
    });
    const int at = band.indexOf(this);
    int to = at;
    switch (type) {
    case PRIORITY_TOP: to = 0; break;
    case PRIORITY_BOTTOM: to = n - 1; break;
    case PRIORITY_UP: to = std::max(0, at - 1); break;
    case PRIORITY_DOWN: to = std::min(n - 1, at + 1); break;
    }
    band.move(at, to);
    const double base = getDefaultPriority();
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        const int wanted = n - 1 - i;
        if (rankOf(band[i]->getPriority()) != wanted) {
            band[i]->setPriority(base + wanted * m_priorityStep);
            changed = true;
        }
    }
    return changed;
}

bool IGraphicsItem::setPriorityTop() { return moveInBand(PRIORITY_TOP); }
bool IGraphicsItem::setPriorityBottom() { return moveInBand(PRIORITY_BOTTOM); }
bool IGraphicsItem::setPriorityUp() { return moveInBand(PRIORITY_UP); }
bool IGraphicsItem::setPriorityDown() { return moveInBand(PRIORITY_DOWN); }

// Pulls this item against neighbours of its own type when their edges are within the snap range.
// Each neighbour works on the position the previous one left.
void IGraphicsItem::collidingOtherItems()
{
    if (!scene())
        return;
    const double r = m_snapRange;
    const QList<QGraphicsItem *> others = collidingItems(Qt::IntersectsItemShape);
    for (QGraphicsItem *g : others) {
        if (g->type() != type())
            continue;
        auto *o = static_cast<IGraphicsItem *>(g);
        const QPointF p = pos();
        const QPointF q = o->pos();
        // The width of whichever item lies further left, since edges meet when dx equals it. With
        // both 100 wide, this one at 195, the other at 100 and a range of 10, dx = 95 lies within
        // 90 to 110 and x becomes 200.
        const double w = p.x() > q.x() ? o->getwidth() : getwidth();
        const double h = p.y() > q.y() ? o->getheight() : getheight();
        double x = p.x();
        double y = p.y();
        const double dx = qAbs(p.x() - q.x());
        const double dy = qAbs(p.y() - q.y());
        if (dy <= h && dx >= w - r && dx <= w + r)
            x = q.x() > p.x() ? q.x() - getwidth() : q.x() + o->getwidth();
        if (dx <= w && dy >= h - r && dy <= h + r)
            y = q.y() > p.y() ? q.y() - getheight() : q.y() + o->getheight();
        setPos(x, y);
    }
}

void IGraphicsItem::alignOtherItems() {}

double IGraphicsItem::getwidth() const { return m_model ? m_model->getWidth() : m_width; }

double IGraphicsItem::getheight() const { return m_model ? m_model->getHeigth() : m_height; }

void IGraphicsItem::setWidth(double const &width)
{
    if (width == getwidth())
        return;
    // Must come before the size changes, because bounding rectangles are built from it and the
    // scene has to index the old one first.
    prepareGeometryChange();
    if (m_model)
        m_model->setWidth(width);
    // Kept in step even with a model, as the fallback once the model is gone.
    m_width = width;
}

void IGraphicsItem::setHeight(double const &height)
{
    if (height == getheight())
        return;
    prepareGeometryChange();
    if (m_model)
        m_model->setHeigth(height);
    m_height = height;
}

// Only one store is written: with a model attached, m_online keeps its earlier value.
void IGraphicsItem::setOnlineStatus(bool online)
{
    if (m_model)
        m_model->setEnable(online);
    else
        m_online = online;
}

bool IGraphicsItem::getOnlineStatus() const { return m_model ? m_model->getEnable() : m_online; }

// Topmost first and including this item; moveInBand relies on that order for equal ranks. Empty
// without a scene.
QList<IGraphicsItem *> IGraphicsItem::getCurrentItemList() const
{
    QList<IGraphicsItem *> list;
    if (!scene())
        return list;
    const int kind = type();
    for (QGraphicsItem *g : scene()->items(Qt::DescendingOrder)) {
        if (g->type() == kind)
            list.append(static_cast<IGraphicsItem *>(g));
    }
    return list;
}

// Right and bottom are checked last, so they win for an item larger than the scene. In a scene
// from 0 to 1920, a top-level item 400 wide at 1700 goes back to 1520.
void IGraphicsItem::setPosInScene()
{
    if (!scene())
        return;
    const QRectF r = scene()->sceneRect();
    if (scenePos().x() < r.left())
        setX(r.left());
    if (scenePos().y() < r.top())
        setY(r.top());
    if (scenePos().x() + getwidth() > r.left() + r.width())
        setX(r.left() + r.width() - getwidth());
    if (scenePos().y() + getheight() > r.top() + r.height())
        setY(r.top() + r.height() - getheight());
}

} // namespace Programming
