// Output, device, window and scene bases: the strips, frames and bands the operator
// drags, drops on the canvas, the paste key, guide lines and snapping to devices.
#include "canvasfixture.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalSpy>

using namespace CanvasTest;

// The device is 400 x 300 at the origin with a 200 x 100 output on its top left corner, so local
// and scene coordinates agree for both.
TEST(OutputItem, TheTopStripOfTheDeviceBelongsToTheDevice)
{
    Scene scene;
    scene.anyPosition = false;
    scene.setSize(2000, 2000);
    Device device;
    device.setWidth(400);
    device.setHeight(300);
    scene.addItem(&device);
    auto *output = new Output(&device);
    output->setWidth(200);
    output->setHeight(100);
    output->setPos(0, 0);
    // Despite its name, disableItem(true) makes an item usable and false freezes it. The output
    // stays immovable here even when usable, as the next check shows.
    output->disableItem(true);
    EXPECT_FALSE(output->flags() & QGraphicsItem::ItemIsMovable);

    // The strip ends at about y 20: 19.5 is still inside, 20.5 is not.
    EXPECT_TRUE(output->isInParentItemMoveArea(QPointF(10, 19.5)));
    EXPECT_FALSE(output->isInParentItemMoveArea(QPointF(10, 20.5)));

    // A press in the strip goes on to the device, which starts its frame there.
    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(50, 10));
    EXPECT_EQ(scene.mouseGrabberItem(), &device);
    EXPECT_TRUE(device.isFrameActive());
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(50, 10));

    // Hovering shows the four-way arrow over the strip and the open hand below it.
    mouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(50, 10), Qt::NoButton);
    EXPECT_EQ(output->cursor().shape(), Qt::SizeAllCursor);
    mouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(50, 60), Qt::NoButton);
    EXPECT_EQ(output->cursor().shape(), Qt::OpenHandCursor);
    output->disableItem(false);
    mouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(50, 70), Qt::NoButton);
    EXPECT_EQ(output->cursor().shape(), Qt::ArrowCursor);

    QSignalSpy rect(output, &IGraphicsItem::signal_itemRectfChanged);
    // A negative size is dropped without a signal; the valid one below reports once.
    output->setInvalidArea(QSize(-1, -1));
    EXPECT_EQ(rect.count(), 0);
    output->setInvalidArea(QSize(50, 20));
    EXPECT_EQ(rect.count(), 1);
    // A scene deletes the items it still holds, so an item on the stack is taken out before the
    // scene goes.
    scene.removeItem(&device);
}

namespace {
struct FrameCase
{
    const char *what;
    QPointF from, to; // scene positions; the device is 400 x 300 at (100, 50)
    bool opens;
    QPointF pos;  // in scene coordinates, wherever the device lies
    QSizeF size;
};

// Width decides the first two: 169 - 110 = 59 opens nothing despite a height of 200, 60 does. The
// third drag spans 120 x 110 from (80, 40); cutting off what lies left of x 100 and above y 50
// leaves 100 x 100. The last starts at its lower right corner, and the window still gets the upper
// left one.
const FrameCase kFrames[] = {
    {"59 x 200 is too narrow", QPointF(110, 60), QPointF(169, 260), false, {}, {}},
    {"60 x 64 opens a window", QPointF(110, 60), QPointF(170, 124), true, QPointF(110, 60), QSizeF(60, 64)},
    {"a frame from outside is clipped to the device", QPointF(80, 40), QPointF(200, 150), true, QPointF(100, 50), QSizeF(100, 100)},
    {"dragged up and left", QPointF(300, 250), QPointF(200, 150), true, QPointF(200, 150), QSizeF(100, 100)},
};
} // namespace

TEST(DeviceItem, AFrameDraggedInsideTheDeviceOpensAWindow)
{
    for (const FrameCase &c : kFrames) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.anyPosition = false;
        scene.setSize(2000, 2000);
        Device device;
        device.setWidth(400);
        device.setHeight(300);
        device.setPos(100, 50);
        scene.addItem(&device);
        // Counted with the device in place, so that afterwards a leftover frame or label shows as
        // a surplus.
        const int before = scene.items().size();
        drag(scene, c.from, c.to);
        EXPECT_FALSE(device.isFrameActive());
        EXPECT_EQ(scene.items().size(), before) << "the frame and its labels leave the scene";
        if (!c.opens) {
            EXPECT_TRUE(scene.calls.empty());
        } else {
            ASSERT_EQ(scene.calls.size(), 1u);
            EXPECT_EQ(scene.calls[0].type, IGraphicsScene::kWindowKind);
            // The request is in scene coordinates: the 60 x 64 frame asks for (110, 60), not for
            // (10, 10) within the device.
            EXPECT_EQ(scene.calls[0].pos, c.pos);
            EXPECT_EQ(scene.calls[0].size, c.size);
        }
        scene.removeItem(&device);
    }
}

// Two conditions each block the frame by themselves, so the second is set up only after the first
// is lifted.
TEST(DeviceItem, AnyPositionModeOrAnotherStatusStartsNoFrame)
{
    Scene scene;
    scene.anyPosition = false;
    scene.setSize(2000, 2000);
    // The device's own flag is on while the scene's is off, so the device's alone has to stop the
    // frame.
    Device device(nullptr, true);
    device.setWidth(400);
    device.setHeight(300);
    scene.addItem(&device);
    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(10, 10));
    EXPECT_FALSE(device.isFrameActive());
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(10, 10));

    device.anyPosition = false;
    scene.setSceneStatus(2);
    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(10, 10));
    EXPECT_FALSE(device.isFrameActive());
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(10, 10));
    scene.removeItem(&device);
}

TEST(DeviceItem, SelectingADeviceLiftsItAndPaintingChangesNothing)
{
    Scene scene;
    scene.setSize(2000, 2000);
    Device low(nullptr, true), high(nullptr, true);
    for (Device *d : {&low, &high}) {
        d->setWidth(400);
        d->setHeight(300);
        d->setText(QStringLiteral("Dev"));
        d->disableItem(true);
        scene.addItem(d);
    }
    // Puts the devices side by side, x 0 to 400 and 500 to 900, so the press and the pixel checks
    // meet one device each.
    high.setPos(500, 0);
    QSignalSpy lowLifted(&low, &IGraphicsItem::signal_itemPriorityChanged);
    QSignalSpy highLifted(&high, &IGraphicsItem::signal_itemPriorityChanged);

    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(50, 250));
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(50, 250));
    ASSERT_TRUE(low.isSelected());
    EXPECT_EQ(lowLifted.count(), 1);
    EXPECT_GT(low.zValue(), high.zValue());

    // Taken before rendering, to catch a paint routine that lifts the selected device again.
    const double lowZ = low.zValue(), highZ = high.zValue();
    // One pixel per unit, shifted by 50: pixel (100, 100) shows scene (50, 50) in the low device,
    // (600, 100) shows (550, 50) in the high one. The pixels at x 50 and 550 lie on the two left
    // edges, x 0 and 500, where the outline shows.
    const QImage image = render(scene, QRectF(-50, -50, 1000, 400), QSize(1000, 400));
    EXPECT_EQ(lowLifted.count(), 1);
    EXPECT_EQ(highLifted.count(), 0);
    EXPECT_EQ(low.zValue(), lowZ);
    EXPECT_EQ(high.zValue(), highZ);
    // Grey bodies; the selected one with the blue outline.
    EXPECT_EQ(image.pixelColor(100, 100), QColor(147, 146, 146));
    EXPECT_EQ(image.pixelColor(600, 100), QColor(147, 146, 146));
    EXPECT_EQ(image.pixelColor(50, 150), QColor(66, 145, 240));
    EXPECT_NE(image.pixelColor(550, 150), QColor(66, 145, 240));

    // A marked device is lifted too; a lost one is not.
    high.setDeviceStatus(IDeviceItem::StatusLost);
    EXPECT_EQ(highLifted.count(), 0);
    high.setDeviceStatus(IDeviceItem::StatusMarked);
    EXPECT_EQ(highLifted.count(), 1);
    EXPECT_GT(high.zValue(), low.zValue());
    scene.removeItem(&low);
    scene.removeItem(&high);
}

TEST(DeviceItem, ClearingOutputsRemovesOnlyOutputs)
{
    Scene scene;
    IDeviceItemManager manager(&scene);
    auto *device = new Device(&manager);
    scene.addItem(device);
    new Output(device);
    new Output(device);
    auto *osd = new Osd(device);
    device->clearOutputItem();
    // Each output goes through the scene's delGraphicsItem() once; the OSD layer stays a child.
    EXPECT_EQ(scene.deleted, (std::vector<int>{IGraphicsScene::kOutputKind, IGraphicsScene::kOutputKind}));
    EXPECT_EQ(device->childItems(), QList<QGraphicsItem *>{osd});
    delete device;
}

namespace {
struct BandCase
{
    const char *what;
    QPointF from, to;
    bool opens;
};

// A width of 63, from -500 to -437, is one short of opening a window, and a height of 0 fails even
// with a width of 200. The last case runs the passing frame backwards.
const BandCase kBands[] = {
    {"63 x 200", QPointF(-500, -300), QPointF(-437, -100), false},
    {"200 x 0", QPointF(-500, -300), QPointF(-300, -300), false},
    {"64 x 64", QPointF(-500, -300), QPointF(-436, -236), true},
    {"64 x 64 drawn up and left", QPointF(-436, -236), QPointF(-500, -300), true},
};
} // namespace

TEST(SceneBand, AFrameOnTheEmptyCanvasOpensAWindowFrom64x64)
{
    for (const BandCase &c : kBands) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.setSize(1920, 1080);
        const int before = scene.items().size();
        mouse(scene, QEvent::GraphicsSceneMousePress, c.from);
        EXPECT_TRUE(scene.isBandActive());
        mouse(scene, QEvent::GraphicsSceneMouseMove, c.to);
        mouse(scene, QEvent::GraphicsSceneMouseRelease, c.to);
        EXPECT_FALSE(scene.isBandActive());
        EXPECT_EQ(scene.items().size(), before);
        if (c.opens) {
            ASSERT_EQ(scene.calls.size(), 1u);
            EXPECT_EQ(scene.calls[0].type, IGraphicsScene::kWindowKind);
            // Holds for both opening cases, since a frame drawn from its lower right corner is
            // turned round first.
            EXPECT_EQ(scene.calls[0].pos, QPointF(-500, -300));
            EXPECT_EQ(scene.calls[0].size, QSizeF(64, 64));
        } else {
            EXPECT_TRUE(scene.calls.empty());
        }
    }
}

TEST(SceneBand, APressOnAWindowOrWhileNotEditableStartsNoFrame)
{
    Scene scene;
    scene.setSize(1920, 1080);
    Window window;
    window.setWidth(200);
    window.setHeight(100);
    window.setPriority(3.1);
    scene.addItem(&window);
    // (50, 50) lies on the window, so the press belongs to it and not to the canvas.
    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(50, 50));
    EXPECT_FALSE(scene.isBandActive());
    mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(150, 150));
    EXPECT_TRUE(scene.calls.empty());

    scene.editable = false;
    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(-500, -300));
    EXPECT_FALSE(scene.isBandActive());
    // Switched back on, so the running effect is tested as the sole reason. Both presses use the
    // point from which the bands above do open.
    scene.editable = true;
    scene.setIsEffecting(true);
    mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(-500, -300));
    EXPECT_FALSE(scene.isBandActive());
    scene.removeItem(&window);
}

TEST(SceneDrop, PresetTilesAreRefusedAndOtherDragsAccepted)
{
    Scene scene;
    scene.setSize(1920, 1080);
    QMimeData preset;
    preset.setData(IGraphicsScene::kPresetDragFormat, "1");
    QMimeData signal;
    signal.setData("signal/source", "1");

    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setScenePos(QPointF(0, 0));
    enter.setMimeData(&signal);
    QCoreApplication::sendEvent(&scene, &enter);
    // Events start out accepted, so the scene has to ignore this one explicitly.
    EXPECT_FALSE(enter.isAccepted()) << "drops are off";

    scene.setAcceptDrog(true);
    QCoreApplication::sendEvent(&scene, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QGraphicsSceneDragDropEvent refused(QEvent::GraphicsSceneDragEnter);
    refused.setMimeData(&preset);
    QCoreApplication::sendEvent(&scene, &refused);
    EXPECT_FALSE(refused.isAccepted());
    QGraphicsSceneDragDropEvent move(QEvent::GraphicsSceneDragMove);
    move.setMimeData(&preset);
    QCoreApplication::sendEvent(&scene, &move);
    EXPECT_FALSE(move.isAccepted());
}

namespace {
// One drop and the place asked for. A window needs 64 units to the right and lower edge: on the
// device x stops at 1000 - 64 = 936, so 950 moves and 900 stays, and y stops at 600 - 64 = 536. On
// the second device the limit is 1000 + 936 = 1936. With any position on, the scene's edges count:
// 960 - 64 = 896 and 540 - 64 = 476.
struct DropCase
{
    const char *what;
    bool anyPosition;
    QPointF at;       // scene position of the drop
    QPointF windowAt; // where the window is asked for, in scene coordinates
    QPointF deviceAt = QPointF(0, 0); // where the device lies, as the second of a group does
};

// The device is 1000 x 600 at (0, 0) or beside another; the scene rectangle is
// (-960, -540, 1920, 1080).
const DropCase kDrops[] = {
    {"device, local x 950: room for a window", false, QPointF(950, 100), QPointF(936, 100)},
    {"device, local x 900 stays", false, QPointF(900, 100), QPointF(900, 100)},
    {"device, near the bottom", false, QPointF(100, 570), QPointF(100, 536)},
    {"second device, local x 200", false, QPointF(1200, 100), QPointF(1200, 100), QPointF(1000, 0)},
    {"second device, local x 950: room for a window", false, QPointF(1950, 100), QPointF(1936, 100), QPointF(1000, 0)},
    {"anywhere, near the scene's right edge", true, QPointF(930, 0), QPointF(896, 0)},
    {"anywhere, near the scene's bottom edge", true, QPointF(0, 500), QPointF(0, 476)},
    {"anywhere, in the middle", true, QPointF(-100, -100), QPointF(-100, -100)},
};
} // namespace

TEST(SceneDrop, ADropOpensAWindowWithRoomToItsEdges)
{
    for (const DropCase &c : kDrops) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.anyPosition = c.anyPosition;
        scene.setSize(1920, 1080);
        scene.setAcceptDrog(true);
        Device device;
        device.setWidth(1000);
        device.setHeight(600);
        device.setPos(c.deviceAt);
        scene.addItem(&device);
        QMimeData data;
        data.setData("signal/source", "1");
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setScenePos(c.at);
        drop.setMimeData(&data);
        QCoreApplication::sendEvent(&scene, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::MoveAction);
        ASSERT_EQ(scene.calls.size(), 1u);
        EXPECT_EQ(scene.calls[0].type, IGraphicsScene::kWindowKind);
        EXPECT_EQ(scene.calls[0].pos, c.windowAt);
        // The request also names the area that bounded the position: the whole scene, or the
        // device's rectangle in scene coordinates.
        EXPECT_EQ(scene.calls[0].rect, c.anyPosition ? scene.sceneRect() : QRectF(c.deviceAt, QSizeF(1000, 600)));
        scene.removeItem(&device);
    }
}

TEST(SceneDrop, ADropBesideEveryDeviceIsIgnored)
{
    Scene scene;
    scene.anyPosition = false;
    scene.setSize(1920, 1080);
    scene.setAcceptDrog(true);
    QMimeData data;
    data.setData("signal/source", "1");
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setScenePos(QPointF(-500, -500));
    drop.setMimeData(&data);
    QCoreApplication::sendEvent(&scene, &drop);
    // The scene holds no device and any position is off, so nothing can take the drop.
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(scene.calls.empty());
}

TEST(SceneKeys, CtrlVAsksForAPastedWindow)
{
    Scene scene;
    QKeyEvent plainV(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene, &plainV);
    EXPECT_TRUE(scene.calls.empty());
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(&scene, &paste);
    ASSERT_EQ(scene.calls.size(), 1u);
    EXPECT_EQ(scene.calls[0].type, IGraphicsScene::kPasteWindowKind);
    // The same key event is sent again; the count stays at 1 because the scene is no longer
    // editable.
    scene.editable = false;
    QCoreApplication::sendEvent(&scene, &paste);
    EXPECT_EQ(scene.calls.size(), 1u);
}

TEST(SceneAlign, SelectedItemsAlignThroughTheManagerOfTheStatus)
{
    Scene scene;
    IWindowItemManager manager(&scene);
    // Borrowed: the test owns the manager, and the scene hands it out through getItemManager().
    scene.manager = &manager;
    Window a, b;
    a.setPos(10, 20);
    b.setPos(300, 400);
    for (Window *w : {&a, &b}) {
        // Comes before setSelected(), which Qt ignores on an item without the selectable flag.
        w->disableItem(true);
        scene.addItem(w);
        w->setSelected(true);
    }
    scene.alignItems(Qt::AlignTop);
    EXPECT_EQ(a.y(), b.y());
    scene.removeItem(&a);
    scene.removeItem(&b);
}

namespace {
class LinedWindow : public Window
{
public:
    void setLines(QVector<QLineF> lines) { m_alignLines = lines; }
};
} // namespace

TEST(WindowGuides, ALeftEdge15UnitsOffJumpsOntoItsNeighboursEdge)
{
    Scene scene;
    scene.setSize(4000, 4000);
    Window other, moved;
    other.setWidth(200);
    other.setHeight(100);
    moved.setWidth(100);
    moved.setHeight(50);
    moved.setPos(15, 300);
    scene.addItem(&other);
    scene.addItem(&moved);
    moved.alignOtherItems();
    // The moved window's left edge at 15 is pulled to the neighbour's at 0; y stays.
    EXPECT_EQ(moved.pos(), QPointF(0, 300));
    // The guide runs along x 0 from the neighbour's top at 0 to the moved window's bottom at 300 +
    // 50 = 350.
    EXPECT_EQ(moved.getAlignLines(), (QVector<QLineF>{QLineF(0, 0, 0, 350)}));
    scene.removeItem(&other);
    scene.removeItem(&moved);
}

TEST(WindowGuides, EqualNeighboursSideBySideGiveFourLines)
{
    Scene scene;
    scene.setSize(4000, 4000);
    Window other, moved;
    for (Window *w : {&other, &moved}) {
        w->setWidth(200);
        w->setHeight(100);
        scene.addItem(w);
    }
    moved.setPos(205, 0);
    moved.alignOtherItems();
    // The left edge at 205 snaps to the neighbour's right edge at 200. The shared edge gives the
    // vertical line; equal tops, bottoms and centres give the three horizontal ones, spanning both
    // windows from 0 to 400. The comparison fixes their order too.
    EXPECT_EQ(moved.pos(), QPointF(200, 0));
    EXPECT_EQ(moved.getAlignLines(), (QVector<QLineF>{QLineF(200, 0, 200, 100), QLineF(0, 0, 400, 0),
                                                       QLineF(0, 100, 400, 100), QLineF(0, 50, 400, 50)}));
    scene.removeItem(&other);
    scene.removeItem(&moved);
}

TEST(WindowGuides, PruningKeepsOnlyLinesThatTouchTheWindow)
{
    LinedWindow w;
    w.setWidth(100);
    w.setHeight(100);
    const QLineF v50(50, -10, 50, 200), v30(30, 5, 30, 200), h100(-10, 100, 300, 100), h7(5, 7, 300, 7),
        v100(100, 0, 100, 50);
    w.setLines({v50, v30, h100, h7, v100});
    w.removeValigns();
    // Kept lines lie on an edge or centre line of the 100 x 100 window: x 50, x 100 and y 100.
    // Those at x 30 and y 7 lie on none, and each of the two functions drops both.
    EXPECT_EQ(w.getAlignLines(), (QVector<QLineF>{v50, h100, v100}));
    w.setLines({v50, v30, h100, h7, v100});
    w.removeHaligns();
    EXPECT_EQ(w.getAlignLines(), (QVector<QLineF>{v50, h100, v100}));
    w.setLines({QLineF(30, 0, 300, 0), h7});
    w.removeHaligns();
    EXPECT_EQ(w.getAlignLines(), (QVector<QLineF>{QLineF(30, 0, 300, 0)}));
}

namespace {
struct DeviceSnapCase
{
    const char *what;
    double startX; // the window is 200 x 100; the device 1000 x 600 at (0, 0)
    double endX;
};

// The window is 200 wide, so its right edge starts at 970 in the third case and ends at 1000,
// which is x 800. The left edge is pulled from both sides, the right edge from inside: at 1030 it
// stays.
const DeviceSnapCase kDeviceSnaps[] = {
    {"left edge 30 inside", 30, 0},
    {"left edge 30 outside", -30, 0},
    {"right edge 30 inside", 770, 800},
    {"right edge 30 outside", 830, 830},
};
} // namespace

TEST(WindowSnap, AWindowSnapsToTheDeviceEdgesWithin50Units)
{
    for (const DeviceSnapCase &c : kDeviceSnaps) {
        SCOPED_TRACE(c.what);
        Scene scene;
        scene.setSize(4000, 4000);
        Device device(nullptr, true);
        device.setWidth(1000);
        device.setHeight(600);
        scene.addItem(&device);
        Window window;
        window.setWidth(200);
        window.setHeight(100);
        window.setPriority(3.1);
        window.setBItemPasteOpen(true);
        window.disableItem(true);
        window.setPos(c.startX, 196);
        scene.addItem(&window);
        // The drag moves straight down by 4, from y 196 to 200, so a change in x comes from
        // snapping alone.
        drag(scene, QPointF(c.startX + 100, 246), QPointF(c.startX + 100, 250));
        EXPECT_EQ(window.pos(), QPointF(c.endX, 200));
        scene.removeItem(&window);
        scene.removeItem(&device);
    }
}
