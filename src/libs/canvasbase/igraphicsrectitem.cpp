/*
 * Draws a rectangle with its pen and brush and labels two points with their coordinates; the
 * points are set separately and only place the labels, they do not change the rectangle.
 */
#include "igraphicsrectitem.h"

#include <QPainter>
#include <QTextOption>

namespace Programming {

IGraphicsRectItem::IGraphicsRectItem(QGraphicsItem *parent)
    : QGraphicsRectItem(parent)
{}

// The corners may come in either order: (30,10) and (10,40) give x 10, y 10, width 20, height 30.
QRectF IGraphicsRectItem::getDragRect(QPointF const &a, QPointF const &b)
{
    return QRectF(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qAbs(a.x() - b.x()), qAbs(a.y() - b.y()));
}

void IGraphicsRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRect(boundingRect());
    QFont font("Calibri");
    font.setPointSize(16);
    painter->setFont(font);
    const QString start = QStringLiteral("(%1,%2)").arg(m_start.x()).arg(m_start.y());
    painter->drawText(QRectF(m_start, QSizeF(start.length() * font.weight(), 15)), start, QTextOption());
    const QString end = QStringLiteral("(%1,%2)").arg(m_end.x()).arg(m_end.y());
    // This overload puts the text's baseline, not its top, at the end point.
    painter->drawText(QPoint(static_cast<int>(m_end.x()), static_cast<int>(m_end.y())), end);
}

} // namespace Programming
