#pragma once

#include "lumeowidgets_global.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QObject>

// The output area on the AUX position canvas; one scene unit is one output pixel.
class LUMEOWIDGETS_EXPORT OutCustomItem : public QGraphicsRectItem
{
public:
    explicit OutCustomItem(QGraphicsItem *parent = nullptr);
    int type() const override { return UserType + 1; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

// A scene that keeps keys away from its items.
class LUMEOWIDGETS_EXPORT CustomScene : public QGraphicsScene
{
    Q_OBJECT
public:
    using QGraphicsScene::QGraphicsScene;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override { QGraphicsScene::mousePressEvent(event); }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override { QGraphicsScene::mouseMoveEvent(event); }
    void keyPressEvent(QKeyEvent *) override {}
};

// A zoomable view: the scale is 2.718 ^ (ratio / 50), the ratio kept within about
// -150 to 100; Ctrl + wheel zooms.
class LUMEOWIDGETS_EXPORT CustomView : public QGraphicsView
{
    Q_OBJECT
public:
    CustomView(QGraphicsScene *scene, QWidget *parent = nullptr);

    void zoomIn(double step);
    void zoomOut(double step);
    bool zoomTofit(QRectF rect);
    double getViewScaleRatio() const { return m_viewScaleRatio; }
    double getScale() const { return m_scale; }
    void setScale(const double &scale) { m_scale = scale; }

signals:
    void signal_viewScaleChanged(double scale);
    void signal_viewSizeChanged();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyRatio();

    double m_viewScaleRatio = 1.0;
    double m_scale = 1.0;
};

// One AUX window inside its output area: dragged to move, its edges (10 units either
// side) dragged to resize. The release reports the placement, never smaller than 1 x 1
// and always inside the area.
class LUMEOWIDGETS_EXPORT AuxCustomItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    enum Edge : unsigned char { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    explicit AuxCustomItem(QGraphicsItem *parent = nullptr);

    void setItermRect(const QRect &r);
    QRect getItermRect() const;
    void setAuxRect(const QRectF &rect) { m_auxRect = rect; }
    unsigned char getCursorPosition(QSize size, QPoint p) const;
    void changeCursor(QPoint p);
    QPoint getCorrectPos(QPoint p) const;
    void resizeWidget(unsigned char edges, QPointF scenePos);
    unsigned char handleBits() const { return m_handles; }
    int type() const override { return UserType + 2; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void signal_auxchangeRect(QRect rect);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void hoverAt(QPointF pos);
    // Keeps the placement at least 1 x 1 and inside the area.
    void keepInside();

    bool m_pressed = true;
    QRectF m_auxRect{0, 0, 0, 0};
    unsigned char m_handles = 0;
    QPointF m_lastPos{0, 0};
};
