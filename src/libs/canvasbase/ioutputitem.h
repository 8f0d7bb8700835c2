#pragma once

#include "igraphicsitem.h"

#include <QSize>

namespace Programming {

// One output area of a device, a child of the device item: an outlined rectangle with
// the output's text and an optional filled (invalid) part. It never moves by itself;
// presses in the 20-unit strip along the top of its device item go to the device item.
class CANVASBASE_EXPORT IOutputItem : public IGraphicsItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 2 };
    // Height of the strip along the top of the device item that belongs to the device.
    static constexpr double kParentMoveStrip = 20.0;
    static constexpr double kDefaultPriority = 2.1;

    explicit IOutputItem(QGraphicsItem *parent = nullptr);
    ~IOutputItem() override;

    virtual bool isInParentItemMoveArea(QPointF pos);

    double getDefaultPriority() override { return kDefaultPriority; }
    int type() const override { return Type; }
    void disableItem(bool interactive) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QSize getInvalidArea() const { return m_invalidArea; }
    void setInvalidArea(QSize size);

    // The output band's next priority.
    static double m_staticOutputPriority;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QSize m_invalidArea = QSize(-1, -1);
};

} // namespace Programming
