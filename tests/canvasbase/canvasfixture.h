/*
 * Supplies the canvas tests with concrete items, a recording scene, a counting model and helpers
 * that send mouse events and render to an image. The scene creates nothing when asked for an item:
 * it stores the request and returns null, so a test drives the scene with mouse() or drag() and
 * then reads the stored calls. Switches such as anyPosition and editable are public fields that
 * the scene's overrides hand to the base, and tests may flip them between events.
 */
#pragma once

#include <iabstractmodel.h>
#include <ideviceitem.h>
#include <igraphicsscene.h>
#include <iitemmanager.h>
#include <iosditem.h>
#include <ioutputitem.h>
#include <iwindowitem.h>

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CanvasTest {

using namespace Programming;

// A model that counts its own destruction.
struct CountingModel : IAbstractModel
{
    // The counter belongs to the test and has to outlive the model; null turns counting off.
    explicit CountingModel(int *destroyed = nullptr)
        : destroyed(destroyed)
    {}
    ~CountingModel() override
    {
        if (destroyed)
            ++*destroyed;
    }
    void setRotation(double r) override { rotation = r; }
    void setScale(double s) override { scale = s; }
    void setPriority(int p) override { priority = p; }
    void setPos(QPointF) override {}
    void setHeigth(double h) override { height = h; }
    void setWidth(double w) override { width = w; }
    double getHeigth() override { return height; }
    double getWidth() override { return width; }
    void setText(QString) override {}
    QString getText() override { return QString(); }
    void setEnable(bool e) override { enable = e; }
    bool getEnable() override { return enable; }

    int *destroyed = nullptr;
    double rotation = 0, scale = 1, width = 100, height = 50;
    // Starts at -1, so a test can tell a model that was never written from one given 0.
    int priority = -1;
    bool enable = false;
};

class Device : public IDeviceItem
{
public:
    explicit Device(IItemManager *manager = nullptr, bool anyPosition = false)
        : IDeviceItem(manager)
        , anyPosition(anyPosition)
    {}
    bool isSupportAnyPosition() override { return anyPosition; }
    QString getTextFont() override { return QStringLiteral("Helvetica"); }
    bool anyPosition;
};

class Output : public IOutputItem
{
public:
    using IOutputItem::IOutputItem;
};

class Window : public IWindowItem
{
public:
    using IWindowItem::IWindowItem;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->fillRect(QRectF(0, 0, getwidth(), getheight()), QColor(90, 164, 254));
    }
};

class Osd : public IOSDItem
{
public:
    using IOSDItem::IOSDItem;
    void updateValidReginPoly() override { ++validRegionUpdates; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->fillRect(QRectF(0, 0, getwidth(), getheight()), Qt::green);
    }
    int validRegionUpdates = 0;
};

// One recorded request. Fields its overload does not receive keep their default, such as an
// invalid size or an empty rectangle.
struct AddCall
{
    int type;
    QPointF pos;
    QSizeF size;
    QRectF rect;
};

// A concrete scene that records what it is asked to create.
class Scene : public IGraphicsScene
{
public:
    QGraphicsItem *addGraphicsItem(int type, QGraphicsItem *) override
    {
        calls.push_back({type, {}, {}, {}});
        return nullptr;
    }
    QGraphicsItem *addGraphicsItem(int type, QPointF pos, QSizeF size, QGraphicsItem *) override
    {
        calls.push_back({type, pos, size, {}});
        return nullptr;
    }
    QGraphicsItem *addGraphicsItem(int type, QPointF pos, QRectF rect, QGraphicsItem *) override
    {
        calls.push_back({type, pos, {}, rect});
        return nullptr;
    }
    // Unlike the adds, this really destroys the item, so the caller's pointer dangles afterwards.
    // The kind is kept in deleted for the test.
    void delGraphicsItem(int type, IGraphicsItem *item) override
    {
        deleted.push_back(type);
        removeItem(item);
        delete item;
    }
    void enableItemByType(int, bool) override {}
    void showItemByType(int, bool) override {}
    void initData() override {}
    void refreshData() override {}
    void refreshWindows() override {}
    bool isSupportAnyPosWindow() override { return anyPosition; }
    bool isSupportPGMEdit() override { return true; }
    bool isSupportSplittingPGMEdit() override { return false; }
    int getWorkModel() override { return 0; }
    bool getIsSupportPGMEdit() override { return editable; }
    // Gives the same borrowed manager whatever the argument, null unless a test sets one.
    IItemManager *getItemManager(int) override { return manager; }

    bool anyPosition = true;
    bool editable = true;
    IItemManager *manager = nullptr;
    std::vector<AddCall> calls;
    std::vector<int> deleted;
};

// Sends one scene mouse event as a pointer on the canvas would.
inline void mouse(QGraphicsScene &scene, QEvent::Type type, QPointF scenePos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPointF pressedAt = QPointF(-1e9, -1e9))
{
    // Shared by all calls across scenes and tests: a move or release carries the point of the
    // latest press, whichever scene got it.
    static QPointF lastPress;
    if (type == QEvent::GraphicsSceneMousePress)
        lastPress = scenePos;
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setScreenPos(scenePos.toPoint());
    // As in Qt, a move names no causing button but lists the held one, and a release lists none
    // held. Passing Qt::NoButton with a move makes it a hover.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    // An x of -1e8 or less means no explicit press point, so the default of -1e9 falls back to the
    // last press.
    const QPointF down = pressedAt.x() > -1e8 ? pressedAt : lastPress;
    event.setButtonDownScenePos(button, down);
    event.setButtonDownScreenPos(button, down.toPoint());
    event.setLastScenePos(scenePos);
    event.setModifiers(modifiers);
    QCoreApplication::sendEvent(&scene, &event);
}

// Moves in two steps, so the code under test sees an intermediate position: from (0, 0) to (100,
// 40) it passes (50, 20).
inline void drag(QGraphicsScene &scene, QPointF from, QPointF to)
{
    mouse(scene, QEvent::GraphicsSceneMousePress, from);
    mouse(scene, QEvent::GraphicsSceneMouseMove, (from + to) / 2);
    mouse(scene, QEvent::GraphicsSceneMouseMove, to);
    mouse(scene, QEvent::GraphicsSceneMouseRelease, to);
}

// Source and size with the same numbers give one pixel per scene unit; pixel (0, 0) is the
// source's top left corner.
inline QImage render(QGraphicsScene &scene, QRectF source, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), source);
    painter.end();
    return image;
}

} // namespace CanvasTest
