/*
 * Draws one output rectangle and shares the mouse with the device item it sits on. The handlers
 * combine getDisableStatus(), where true selects the interactive branch, with
 * isInParentItemMoveArea(), and ignore the presses, moves and releases that are not for the
 * output. Creating and destroying outputs moves a shared count, from which the next output's
 * priority is computed.
 */
#include "ioutputitem.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

namespace Programming {

namespace {
int g_outputRanks = 0;

void setOutputCounter(int ranks)
{
    g_outputRanks = ranks;
    IOutputItem::m_staticOutputPriority = IOutputItem::kDefaultPriority + ranks * IGraphicsItem::kPriorityStep;
}
} // namespace

double IOutputItem::m_staticOutputPriority = IOutputItem::kDefaultPriority;

IOutputItem::IOutputItem(QGraphicsItem *parent)
    : IGraphicsItem(parent)
{
    // The priority is read before the count goes up: the first output gets 2.1, a second one 2.1
    // plus one step.
    setPriority(m_staticOutputPriority);
    setOutputCounter(g_outputRanks + 1);
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsFocusable, false);
    setAcceptHoverEvents(true);
}

IOutputItem::~IOutputItem() { setOutputCounter(g_outputRanks - 1); }

// The base call has to come first, because the flags it may set are cleared again after it.
void IOutputItem::disableItem(bool interactive)
{
    // Only drops follow: an output never becomes movable, selectable or focusable.
    IGraphicsItem::disableItem(interactive);
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsFocusable, false);
}

QRectF IOutputItem::boundingRect() const { return QRectF(0, 0, getwidth(), getheight()); }

QPainterPath IOutputItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void IOutputItem::setInvalidArea(QSize size)
{
    if (size == m_invalidArea)
        return;
    m_invalidArea = size;
    emit signal_itemRectfChanged(this);
}

// Expects pos in the output's own coordinates. With the output at y = 5, a point at y = 10 maps to
// 15 and lies in the strip, while one at y = 16 maps to 21 and does not. Without a parent there is
// no strip.
bool IOutputItem::isInParentItemMoveArea(QPointF pos)
{
    QGraphicsItem *parent = parentItem();
    if (!parent)
        return false;
    const QPointF p = mapToParent(pos);
    double parentWidth = parent->boundingRect().width();
    // A bounding rectangle can include a margin around the item, so an IGraphicsItem parent is
    // asked for its plain width instead.
    if (auto *item = dynamic_cast<IGraphicsItem *>(parent))
        parentWidth = item->getwidth();
    return QRectF(0, 0, parentWidth, kParentMoveStrip).contains(p);
}

void IOutputItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (getDisableStatus()) {
        setCursor(isInParentItemMoveArea(event->pos()) ? Qt::SizeAllCursor : Qt::OpenHandCursor);
    } else {
        event->ignore();
        setCursor(Qt::ArrowCursor);
    }
    QGraphicsObject::hoverMoveEvent(event);
}

void IOutputItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt's default handler also ignores a press while the movable and selectable flags are both
    // off.
    if (getDisableStatus() && !isInParentItemMoveArea(event->pos()))
        QGraphicsObject::mousePressEvent(event);
    else
        event->ignore();
}

void IOutputItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!getDisableStatus() || isInParentItemMoveArea(event->pos())) {
        event->ignore();
        return;
    }
    QGraphicsObject::mouseMoveEvent(event);
    // The limits are applied after Qt's move and before the signal, so listeners read a corrected
    // position.
    if (x() < 0)
        setX(0);
    if (y() < 0)
        setY(0);
    if (auto *parent = dynamic_cast<IGraphicsItem *>(parentItem())) {
        if (x() + getwidth() > parent->getwidth())
            setX(parent->getwidth() - getwidth());
        if (y() + getheight() > parent->getheight())
            setY(parent->getheight() - getheight());
    }
    emit signal_itemRectfChanged(this);
}

void IOutputItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (getDisableStatus()) {
        if (isInParentItemMoveArea(event->pos()))
            event->ignore();
        else
            QGraphicsObject::mouseReleaseEvent(event);
    } else {
        event->ignore();
        setCursor(Qt::ArrowCursor);
    }
}

void IOutputItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    double k = 1.0;
    const double m11 = painter->worldTransform().m11();
    // When the view is zoomed out, k cancels the scaling of the text: m11 = 0.5 gives k = 2, and
    // the 32 point font appears as 16. The test against 0 also prevents a division by zero.
    if (m11 < 1.0 && m11 > 0.0)
        k = 1.0 / m11;
    if (getIsItemInGroup())
        k = getScaledRatio();

    QPen pen = painter->pen();
    pen.setColor(QColor(72, 71, 71));
    pen.setWidth(1);
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    QBrush brush = painter->brush();
    brush.setStyle(Qt::SolidPattern);

    const bool parentSelected = parentItem() && parentItem()->isSelected();
    // The default of -1 by -1 means no invalid area, and the whole rectangle is filled. An area of
    // 0 by 0 leaves just the outline.
    if (m_invalidArea.width() >= 0 && m_invalidArea.height() >= 0) {
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
        brush.setColor((isSelected() || parentSelected) ? QColor(225, 224, 224) : QColor(205, 204, 204));
        painter->fillRect(QRectF(QPointF(0, 0), QSizeF(m_invalidArea)), brush);
    } else {
        brush.setColor(isSelected() ? QColor(225, 224, 224) : QColor(205, 204, 204));
        painter->setBrush(brush);
        painter->drawRect(boundingRect());
    }

    QFont font("Helvetica");
    font.setPointSize(qMax(1, static_cast<int>(16 * k)));
    painter->setFont(font);
    pen.setColor(QColor(58, 58, 58));
    painter->setPen(pen);
    const QFontMetricsF metrics(font);
    const QString text = getText();
    // The inset shrinks for outputs smaller than 1920 by 1080: at 960 wide the left inset is 0.5 *
    // 17 * k, and it stops growing at 17 * k.
    const QPointF topLeft(qMin(getwidth() / 1920.0, 1.0) * 17 * k, qMin(getheight() / 1080.0, 1.0) * 17 * k);
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * k, metrics.height() + 2 * k);
    painter->drawText(QRectF(topLeft, size), text, QTextOption());
}

} // namespace Programming
