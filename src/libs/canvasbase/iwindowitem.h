#pragma once

#include "igraphicsitem.h"

#include <QLineF>
#include <QVector>

namespace Programming {

// A window (video layer) on a canvas. Its shape reaches 20 units beyond its edges so
// close neighbours count as colliding; a dragged window snaps to neighbouring windows
// and to the device under it, builds alignment guide lines, and moves inside the
// window band by priority numbers (priority = 3.1 + number x step), which the window
// item manager assigns.
class CANVASBASE_EXPORT IWindowItem : public IGraphicsItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 3 };
    static constexpr double kDefaultPriority = 3.1;

    explicit IWindowItem(QGraphicsItem *parent = nullptr);
    ~IWindowItem() override;

    double getDefaultPriority() override { return kDefaultPriority; }
    int type() const override { return Type; }
    bool setPriorityTop() override;
    bool setPriorityBottom() override;
    bool setPriorityUp() override;
    bool setPriorityDown() override;
    void collidingOtherItems() override;
    void alignOtherItems() override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    double getCollapseRange() const { return m_collapseRange; }
    QVector<QLineF> getAlignLines() const { return m_alignLines; }

    void updateItemPriorityIndex(QList<IGraphicsItem *> &items);
    void removeValigns();
    void removeHaligns();
    void compareWithOtherLeft(IWindowItem *other, QPointF &start, QPointF &end);
    void compareWithOtherRight(IWindowItem *other, QPointF &start, QPointF &end);
    void compareWithOtherTop(IWindowItem *other, QPointF &start, QPointF &end);
    void compareWithOtherBottom(IWindowItem *other, QPointF &start, QPointF &end);
    void leftAlignLines(IWindowItem *other, bool snap);
    void rightAlignLines(IWindowItem *other, bool snap);
    void topAlignLines(IWindowItem *other, bool snap);
    void bottomAlignLines(IWindowItem *other, bool snap);
    void horizontalAlignLines(IWindowItem *other, bool snap);
    void verticalAlignLines(IWindowItem *other, bool snap);
    void AlignAfterLines(IWindowItem *other, bool snap);

protected:
    QVector<QLineF> m_alignLines;

private:
    void setNumber(IGraphicsItem *item, int number);
    void addVertical(IWindowItem *other, double a);
    void addHorizontal(IWindowItem *other, double b);

    double m_collapseRange = 20.0;
};

} // namespace Programming
