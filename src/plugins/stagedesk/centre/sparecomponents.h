/*
 * Declares small canvas parts that do not depend on each other: a mouse-handling model interface
 * with a logging base, a painted frame and a picture button. The model classes are meant for
 * deriving from, while the frame and the button can be created directly.
 */
#pragma once

#include "stagedesk_global.h"

#include <QColor>
#include <QFrame>
#include <QGraphicsObject>
#include <QPixmap>
#include <QRectF>
#include <QVector>

class QGraphicsSceneMouseEvent;

// A canvas item model that only logs the mouse.
class STAGEDESK_EXPORT WidgetItemAbstractModel
{
public:
    virtual void mousePressEvent(QGraphicsSceneMouseEvent *event) = 0;
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) = 0;
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent *event) = 0;
    virtual void updateModel() = 0;
    virtual void resetModel() = 0;

protected:
    // Protected and non-virtual, so deleting a model through a pointer to this interface does not
    // compile.
    ~WidgetItemAbstractModel() = default;
};

// Still abstract: updateModel and resetModel are left to a derived class, which must define both
// before it can be created.
class STAGEDESK_EXPORT WidgetItemModel : public WidgetItemAbstractModel
{
public:
    WidgetItemModel() = default;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

protected:
    ~WidgetItemModel() = default;
};

// A frame that paints a list of rectangles in one colour, grey without any.
class STAGEDESK_EXPORT IWidget : public QFrame
{
    Q_OBJECT
public:
    explicit IWidget(QWidget *parent = nullptr);
    // Both references are non-const, so callers need named variables. A line of 1 or more filters
    // the rectangles; a smaller one keeps them all.
    void updateUiColor(QColor &colour, QVector<QRectF> &rects, int line);
    QVector<QRectF> rects() const { return m_rects; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<QRectF> m_rects;
    QColor m_colour;
};

// A picture button for a graphics scene with normal, hover and pressed looks.
class STAGEDESK_EXPORT GraphicsButtonItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum State : int { Normal = 0, Hover = 1, Pressed = 2, Fourth = 3 };

    explicit GraphicsButtonItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    double width() const { return m_width; }
    double height() const { return m_height; }
    // The width and height start at 0, which leaves boundingRect empty until both are set.
    void setWidth(double const &w) { m_width = w; }
    void setHeight(double const &h) { m_height = h; }
    // The two overloads do different jobs: this one supplies the pictures, the one taking a State
    // chooses among them.
    void setPixmap(QPixmap &pixmap);
    void setPixmap(State state);
    State state() const { return m_state; }

signals:
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    double m_width = 0;
    double m_height = 0;
    // A copy of the picture for the present state, so paint need not look at the state to find it.
    QPixmap m_current;
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressed;
    QPixmap m_fourth;
    bool m_isPressed = false;
    // Kept apart from m_state because the pointer can enter or leave while the button stays in its
    // pressed look.
    bool m_hovered = false;
    QColor m_fill;
    QColor m_frame;
    State m_state = Normal;
};
