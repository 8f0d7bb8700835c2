/*
 * Puts an output rectangle and an AUX rectangle on a zoomable view and lets the mouse move or
 * resize the AUX one. Hover events work out which edges the pointer is near and store them as
 * bits; a left press records the start point, and later moves resize if bits are set or drag the
 * item if not. The release clamps the placement and emits it as a whole-number QRect.
 * AuxCustomItem keeps its place in pos() and its size in a rect that starts at (0, 0). setAuxRect
 * has to supply the area before mouse handling, since all clamping is done against it.
 */
#include "auxcustomitems.h"

#include "scrollbarex.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>

#include <cmath>

namespace {
// Draws the rectangle without the dashed outline Qt adds to selected items. The base paint is
// called by its qualified name because a virtual call would come back to the caller's own paint
// and recurse without end.
void paintPlain(QGraphicsRectItem *item, QPainter *painter, QWidget *widget)
{
    QStyleOptionGraphicsItem plain;
    if (widget)
        plain.initFrom(widget);
    // initFrom fills in the state as well, so it is cleared afterwards.
    plain.state = QStyle::State_None;
    item->QGraphicsRectItem::paint(painter, &plain, widget);
}
} // namespace

OutCustomItem::OutCustomItem(QGraphicsItem *parent)
    : QGraphicsRectItem(parent)
{
    QPen p = pen();
    p.setWidth(1);
    p.setColor(QColor(0, 160, 230, 255));
    setPen(p);
    setBrush(QColor(193, 193, 193));
    // Selectable but not movable, so the base mouse handling leaves the item where it is.
    setFlag(ItemIsSelectable);
}

void OutCustomItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    paintPlain(this, painter, widget);
}

void OutCustomItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        qDebug() << "Custom item left clicked.";
        QGraphicsRectItem::mousePressEvent(event);
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        qDebug() << "Custom item right clicked.";
        // An ignored press passes to whatever lies beneath, and this item does not grab the mouse.
        event->ignore();
    }
}

void OutCustomItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsRectItem::mouseMoveEvent(event);
}

void OutCustomItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsRectItem::mouseReleaseEvent(event);
}

CustomView::CustomView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
{
    setContentsMargins(0, 0, 0, 0);
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    grabGesture(Qt::PinchGesture, Qt::GestureFlags());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    {
        ScrollBarEx vertical(verticalScrollBar(), false);
        vertical.setVerticalStyle();
        ScrollBarEx horizontal(horizontalScrollBar(), false);
        horizontal.setHorizontalStyle();
    }
    QBrush background;
    background.setColor(QColor(60, 65, 71));
    setBackgroundBrush(background);
}

// Replaces the transform instead of multiplying it, so repeated zooming builds up no error. Ratio
// 0 gives scale 1 and ratio 50 gives 2.718.
void CustomView::applyRatio()
{
    const double factor = std::pow(2.718, m_viewScaleRatio / 50.0);
    setTransform(QTransform::fromScale(factor, factor));
    m_scale = factor;
    emit signal_viewScaleChanged(m_scale);
}

void CustomView::zoomIn(double step)
{
    // The limit is tested before the step is added: from 100 a step of 2 still reaches 102, and
    // the next one is refused. A step of 0 passes at any ratio and just reapplies it.
    if (step != 0 && m_viewScaleRatio > 100)
        return;
    m_viewScaleRatio += step;
    applyRatio();
}

void CustomView::zoomOut(double step)
{
    if (step != 0 && m_viewScaleRatio < -150)
        return;
    m_viewScaleRatio -= step;
    applyRatio();
}

bool CustomView::zoomTofit(QRectF rect)
{
    if (rect.width() == 0 && rect.height() == 0)
        return false;
    // The 30 extra units lie on the right and bottom only; centring on the ungrown rect at the end
    // spreads them over both sides.
    const QRectF grown(rect.topLeft(), QSizeF(rect.width() + 30, rect.height() + 30));
    fitInView(grown, Qt::KeepAspectRatio);
    m_scale = std::abs(transform().m11());
    // Inverts the formula in applyRatio so the next zoom step continues from the fitted scale: a
    // scale of 0.5 gives a ratio of about -34.7.
    m_viewScaleRatio = 50.0 * std::log(m_scale);
    if (m_viewScaleRatio < -150) {
        m_viewScaleRatio = -150;
        applyRatio();
    } else if (m_viewScaleRatio > 100) {
        m_viewScaleRatio = 100;
        applyRatio();
    }
    // Has to follow applyRatio, whose setTransform may scroll to keep the point under the mouse in
    // place.
    centerOn(rect.center());
    emit signal_viewScaleChanged(m_scale);
    return true;
}

void CustomView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const QPoint d = event->angleDelta();
        // A turn reported only on the horizontal axis still zooms: (120, 0) gives 120. Only the
        // sign counts, so each event is one step of 2.
        const int delta = d.y() != 0 ? d.y() : d.x();
        if (delta > 0)
            zoomIn(2);
        else
            zoomOut(2);
        event->accept();
    } else {
        QGraphicsView::wheelEvent(event);
    }
    if (scene())
        scene()->update(QRectF());
}

void CustomView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    emit signal_viewSizeChanged();
}

AuxCustomItem::AuxCustomItem(QGraphicsItem *parent)
    : QObject(nullptr)
    , QGraphicsRectItem(parent)
{
    QPen p = pen();
    p.setWidth(1);
    p.setColor(QColor(0, 160, 230, 255));
    setPen(p);
    setBrush(QColor(166, 231, 235));
    setFlags(ItemIsMovable | ItemIsSelectable);
    setAcceptHoverEvents(true);
}

void AuxCustomItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    paintPlain(this, painter, widget);
}

// QRect's right and bottom are inclusive, hence the + 1: left 10 and right 109 make a width of
// 100.
void AuxCustomItem::setItermRect(const QRect &r)
{
    setPos(r.left(), r.top());
    setRect(0, 0, r.right() - r.left() + 1, r.bottom() - r.top() + 1);
}

QRect AuxCustomItem::getItermRect() const
{
    const int left = qRound(pos().x());
    const int top = qRound(pos().y());
    return QRect(QPoint(left, top), QPoint(left + qRound(rect().width()) - 1, top + qRound(rect().height()) - 1));
}

// Takes p relative to the item's top-left corner. For a 100 x 50 item, (95, 3) is 5 from the right
// and 3 from the top, giving Right | Top = 6. An item 20 units wide or less can yield Left and
// Right together.
unsigned char AuxCustomItem::getCursorPosition(QSize size, QPoint p) const
{
    unsigned char bits = 0;
    if (std::abs(p.x()) <= 10)
        bits |= Left;
    if (std::abs(p.y()) <= 10)
        bits |= Top;
    if (std::abs(p.x() - size.width()) <= 10)
        bits |= Right;
    if (std::abs(p.y() - size.height()) <= 10)
        bits |= Bottom;
    return bits;
}

void AuxCustomItem::changeCursor(QPoint p)
{
    // These bits also decide whether the next drag resizes or moves.
    m_handles = getCursorPosition(QSize(qRound(rect().width()), qRound(rect().height())), p);
    const unsigned char b = m_handles;
    // Corners are tested first, since the single-edge tests below would match them too.
    if (((b & Left) && (b & Top)) || ((b & Right) && (b & Bottom)))
        setCursor(Qt::SizeFDiagCursor);
    else if (((b & Top) && (b & Right)) || ((b & Left) && (b & Bottom)))
        setCursor(Qt::SizeBDiagCursor);
    else if (b & (Left | Right))
        setCursor(Qt::SizeHorCursor);
    else if (b & (Top | Bottom))
        setCursor(Qt::SizeVerCursor);
    else
        setCursor(Qt::ArrowCursor);
}

// The upper limit is applied last and wins, so an item larger than the area would land before its
// left or top edge; keepInside shrinks it first. With an area 1920 wide from 0 and an item 500
// wide, x = 1500 becomes 1420.
QPoint AuxCustomItem::getCorrectPos(QPoint p) const
{
    const int minX = int(m_auxRect.left());
    const int minY = int(m_auxRect.top());
    const int maxX = int(m_auxRect.left() + m_auxRect.width() - rect().width());
    const int maxY = int(m_auxRect.top() + m_auxRect.height() - rect().height());
    QPoint out(p.x() < minX ? minX : p.x(), p.y() < minY ? minY : p.y());
    if (p.x() > maxX)
        out.setX(maxX);
    if (p.y() > maxY)
        out.setY(maxY);
    return out;
}

// Applies the movement since the last call to the given edges. Deltas are in scene units but pos()
// is in the parent's, so the parent must not be scaled or rotated.
void AuxCustomItem::resizeWidget(unsigned char edges, QPointF scenePos)
{
    if (edges == 0)
        return;
    int px = qRound(pos().x());
    int py = qRound(pos().y());
    double w = rect().width();
    double h = rect().height();
    const int mx = qRound(scenePos.x());
    const int my = qRound(scenePos.y());
    const int ox = qRound(m_lastPos.x());
    const int oy = qRound(m_lastPos.y());
    // Storing the rounded point keeps the whole-number deltas adding up to the full mouse travel.
    m_lastPos = QPointF(mx, my);
    int dx = mx - ox;
    int dy = my - oy;
    const int areaLeft = int(m_auxRect.left());
    const int areaTop = int(m_auxRect.top());
    if (edges & Left) {
        // Shortening dx along with px keeps the right edge still: px 5, dx -8 and area left 0 give
        // dx -5, px 0 and a width 5 larger.
        if (dx < 0 && px + dx < areaLeft) {
            dx = areaLeft - px;
            px = areaLeft;
        } else if (dx < 0) {
            px += dx;
        } else if (dx > 0) {
            px += dx;
        }
        w -= dx;
    }
    if (edges & Right) {
        w += dx;
        w = std::min(w, m_auxRect.left() + m_auxRect.width() - px);
    }
    if (edges & Top) {
        if (dy < 0 && py + dy < areaTop) {
            dy = areaTop - py;
            py = areaTop;
        } else if (dy < 0) {
            py += dy;
        } else if (dy > 0) {
            py += dy;
        }
        h -= dy;
    }
    if (edges & Bottom) {
        h += dy;
        h = std::min(h, m_auxRect.top() + m_auxRect.height() - py);
    }
    setPos(px, py);
    setRect(0, 0, w, h);
    // Dragging an edge past the opposite one leaves a size of zero or less, which is raised to 1
    // here.
    keepInside();
    if (scene())
        scene()->update(QRectF());
}

// Size is settled before position because getCorrectPos reads rect(). An area side below 1 is not
// used as a cap, so the minimum of 1 holds.
void AuxCustomItem::keepInside()
{
    double w = std::max(1.0, rect().width());
    double h = std::max(1.0, rect().height());
    if (m_auxRect.width() >= 1)
        w = std::min(w, m_auxRect.width());
    if (m_auxRect.height() >= 1)
        h = std::min(h, m_auxRect.height());
    if (w != rect().width() || h != rect().height())
        setRect(0, 0, w, h);
    const QPoint at = getCorrectPos(QPoint(qRound(pos().x()), qRound(pos().y())));
    if (at != QPoint(qRound(pos().x()), qRound(pos().y())))
        setPos(at);
}

void AuxCustomItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_lastPos = event->scenePos();
        qDebug() << "AuxCustomItem press" << event->scenePos();
        QGraphicsRectItem::mousePressEvent(event);
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        event->ignore();
    }
}

void AuxCustomItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Returns before the base handler, which would also drag the whole item because it is movable.
    if (m_pressed && m_handles != 0) {
        resizeWidget(m_handles, event->scenePos());
        return;
    }
    setPos(getCorrectPos(QPoint(qRound(pos().x()), qRound(pos().y()))));
    QGraphicsRectItem::mouseMoveEvent(event);
}

void AuxCustomItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = false;
    // The move clamps before each step's movement; the final placement is clamped here.
    keepInside();
    const int left = int(pos().x());
    const int top = int(pos().y());
    const QRect placed(QPoint(left, top), QPoint(left + int(rect().width()) - 1, top + int(rect().height()) - 1));
    // Sent on a plain click too, and before the base handler runs, so a directly connected slot
    // must not delete the item.
    emit signal_auxchangeRect(placed);
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void AuxCustomItem::hoverAt(QPointF pos)
{
    const QPointF rounded(std::floor(pos.x() + 0.5), std::floor(pos.y() + 0.5));
    const QPointF d = rounded - rect().topLeft();
    changeCursor(QPoint(int(d.x()), int(d.y())));
}

void AuxCustomItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    hoverAt(event->pos());
    QGraphicsRectItem::hoverEnterEvent(event);
}

void AuxCustomItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    // Leaving runs the same edge test instead of clearing the bits.
    hoverAt(event->pos());
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void AuxCustomItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    hoverAt(event->pos());
    QGraphicsRectItem::hoverMoveEvent(event);
}
