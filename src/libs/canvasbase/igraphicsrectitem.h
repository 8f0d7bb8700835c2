#pragma once

#include "canvasbase_global.h"

#include <QGraphicsRectItem>

namespace Programming {

// A rectangle that labels its start and end points with their coordinates.
class CANVASBASE_EXPORT IGraphicsRectItem : public QGraphicsRectItem
{
public:
    explicit IGraphicsRectItem(QGraphicsItem *parent = nullptr);

    void setStartPos(QPointF pos) { m_start = pos; }
    void setEndPos(QPointF pos) { m_end = pos; }
    QPointF getStartPos() const { return m_start; }
    QPointF getEndPos() const { return m_end; }
    QRectF getDragRect(QPointF const &a, QPointF const &b);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPointF m_start;
    QPointF m_end;
};

} // namespace Programming
