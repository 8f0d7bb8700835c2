/*
 * Drives OSD layer items as a user does, through menus, clicks, keys and drags, and checks the
 * geometry, signals and selection that follow. The fixture sets up a device with chosen
 * capabilities and selects it, then places a text layer with its own model in a scene. Scene and
 * items take their rules from that selection and from the capability entries, so selectDevice
 * comes before the menus and scenes that depend on it. Mouse tests send events to a view's
 * viewport, at positions mapped from scene coordinates.
 */
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <deviceitem.h>
#include <deviceitemmanager.h>
#include <graphicsscene.h>
#include <mainwindow.h>
#include <osditem.h>
#include <osdmodel.h>
#include <outputmodel.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <imagefiledata.h>
#include <picturecutdll.h>

#include <QApplication>
#include <QGraphicsView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

// The capability entry and the devices have to share this model number, or the entry would not be
// found for them.
constexpr int kModel = 25101;

// Keeps the order of the menu, so comparing with a list checks the order of the entries as well as
// their texts.
QStringList entries(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << a->text();
    return texts;
}

class OsdItems : public StageDeskFixture
{
protected:
    void TearDown() override
    {
        // Removes this test's capabilities before the shared teardown, so they do not reach the
        // next test.
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // A selected device; anyPosition and newOsd choose its capability.
    DeviceBaseInfo selectDevice(bool anyPosition, bool newOsd, const char *minWidth = "64")
    {
        const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
        // Sets the layer limits the drag tests work with: at most 400 by 200 and at least 64 by
        // 32, unless a test passes another least width. The entry is in place before the device is
        // registered and selected.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
            {{QStringLiteral("windowProperty"), {{"AnyPositionWindow", flag(anyPosition)}}},
             {QStringLiteral("OSDProperty"),
              {{"SupportNewOSD", flag(newOsd)}, {"ImageMaxWidth", "400"}, {"ImageMaxHeight", "200"},
               {"ImageMinWidth", minWidth}, {"ImageMinHeight", "32"}}}}}});
        DeviceBaseInfo d = makeDevice(QStringLiteral("COM1"), kModel, 2.0);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceDataInfo group;
        group.addDevice(d);
        // The selection is kept in two places, as a group in the device book and as a single
        // device in the control data model. Both are set to the same device so that they agree.
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(d);
        return d;
    }
    // A text layer of the second generation, available, with its own model.
    OSDItem *addText(GraphicsScene &scene, DeviceBaseInfo device, QRectF rect)
    {
        // The scene owns the item once it is added, so the returned pointer is valid as long as
        // the scene and must not be deleted by the test.
        auto *item = new OSDItem;
        StateModel::ImageControlData control;
        control.setOsdType(1);
        control.setOsdSwitch(true);
        StateModel::ImageFileData file;
        item->setModel(new OSDModel(device, control, file, 0));
        item->setOsdType(Programming::OSD_TYPE_TEXT);
        scene.addItem(item);
        // Position and size are set after the model and the type, since a layer's limits depend on
        // both.
        item->setPos(rect.topLeft());
        item->setWidth(rect.width());
        item->setHeight(rect.height());
        return item;
    }
};

// An item without a model must still answer its getters, with fixed defaults instead of values
// from a record.
TEST_F(OsdItems, WithoutAModelTheItemAnswersItsDefaultsAndItsCloseSquareSitsTopRight)
{
    OSDItem item;
    item.setOsdType(Programming::OSD_TYPE_PICTURE);
    EXPECT_EQ(item.getImageSize(), QSize(100, 200));
    EXPECT_EQ(item.getCutImageSize(), QRect(0, 0, 100, 200));
    EXPECT_EQ(item.getOsdTransparentValue(), 100);
    EXPECT_EQ(item.getTextOpacity(), 50);
    EXPECT_EQ(item.getOsdTitle(), QStringLiteral("OSD1"));
    item.setOsdType(Programming::OSD_TYPE_LOGO);
    EXPECT_EQ(item.getOsdTitle(), QStringLiteral("LOGO1"));

    // The close square has sides of 20 but shrinks with a narrow layer. At width 15 it is 15 by 15
    // and starts at x 0; at width 300 it starts at 300 - 20 = 280. It therefore never reaches past
    // the left edge.
    item.setWidth(15);
    item.setHeight(40);
    EXPECT_EQ(item.closeOsdRect(), QRectF(0, 0, 15, 15));
    item.setWidth(300);
    item.setHeight(80);
    EXPECT_EQ(item.closeOsdRect(), QRectF(280, 0, 20, 20));

    QImage none;
    // After a null image hasImage answers false while getBkgIsImage answers true, so the second
    // does not tell whether there is a picture to draw.
    item.setImage(none);
    EXPECT_FALSE(item.hasImage());
    EXPECT_TRUE(item.getBkgIsImage());
}

TEST_F(OsdItems, TheMenuOffersWhatTheLayerAllows)
{
    OSDItem picture;
    picture.setOsdType(Programming::OSD_TYPE_PICTURE);
    OSDItem logo;
    logo.setOsdType(Programming::OSD_TYPE_LOGO);
    QImage none;
    picture.setImage(none);

    // No device selected: no menu for a picture, the logo's still opens.
    EXPECT_EQ(picture.buildContextMenu(), nullptr);
    // The caller owns the menu it gets back, so it goes into a unique_ptr.
    std::unique_ptr<QMenu> logoMenu(logo.buildContextMenu());
    ASSERT_TRUE(logoMenu);
    EXPECT_EQ(entries(logoMenu.get()), (QStringList{"RemoveLOGO", "Lock Layer"}));

    // With a device selected the picture gets its menu. This device is of the old OSD scheme, so
    // "top" and "bottom" are among the entries.
    selectDevice(false, false);
    std::unique_ptr<QMenu> menu(picture.buildContextMenu());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->property("isOSDMenu").toBool());
    EXPECT_EQ(entries(menu.get()), (QStringList{"top", "bottom", "RemoveOSD", "ReadBackOSDInfo", "Lock Layer"}));

    QSignalSpy lock(&picture, &OSDItem::signal_lockChanged);
    // The lock entry is the last one, as the list above has just confirmed. Triggering it flips
    // the lock, and the signal carries the new state.
    menu->actions().last()->trigger();
    ASSERT_EQ(lock.count(), 1);
    EXPECT_TRUE(lock.at(0).at(0).toBool());
    std::unique_ptr<QMenu> locked(picture.buildContextMenu());
    // A locked layer offers nothing but its unlocking.
    EXPECT_EQ(entries(locked.get()), QStringList{"Unlock Layer"});

    QSignalSpy removed(&picture, &OSDItem::signal_closeAllOsdItem);
    picture.slot_removeAllImages();
    EXPECT_EQ(removed.count(), 0) << "a locked layer is not removed";
    // The same call takes effect once the lock is off. The signal carries the layer type and not
    // the item, so the receiver acts on the layers of that type.
    picture.setLocked(false);
    picture.slot_removeAllImages();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), int(Programming::OSD_TYPE_PICTURE));
}

// Reading a layer back takes the device's line for a while: the main window's periodic
// device-change check pauses first, then the layer code is asked for the read.
TEST_F(OsdItems, ReadingALayerBackPausesTheDeviceChangeCheckFirst)
{
    selectDevice(false, false);
    OSDItem picture;
    picture.setOsdType(Programming::OSD_TYPE_PICTURE);
    QImage none;
    picture.setImage(none);
    LumeoCore::Internal::MainWindow window(nullptr, nullptr);
    window.startCheckHWDataChanged();
    // The check has to be running at this point, or finding it stopped later would prove nothing.
    ASSERT_TRUE(window.isChecking());
    // Starts as true so that the test fails if the read signal never arrives.
    bool checkingAtRead = true;
    // The handler runs inside the trigger call, at the moment the read is asked for, so it records
    // whether the check had stopped by then. Looking afterwards alone could not show the order.
    QObject::connect(&picture, &OSDItem::signal_readBackOsdInfo, [&](OSDItem *item) {
        EXPECT_EQ(item, &picture);
        checkingAtRead = window.isChecking();
    });
    std::unique_ptr<QMenu> menu(picture.buildContextMenu());
    ASSERT_TRUE(menu);
    QAction *readBack = nullptr;
    // Searched by its text, so the test does not depend on the entry's place in the menu.
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("ReadBackOSDInfo"))
            readBack = a;
    ASSERT_NE(readBack, nullptr);
    readBack->trigger();
    EXPECT_FALSE(checkingAtRead) << "paused before the read is asked for";
    EXPECT_FALSE(window.isChecking());
}

TEST_F(OsdItems, AClickOnTheCloseSquareAsksToCloseTheLayersOfItsTypeUnlessLocked)
{
    const DeviceBaseInfo device = selectDevice(false, false);
    GraphicsScene scene;
    scene.setSceneRect(0, 0, 800, 400);
    OSDItem *item = addText(scene, device, QRectF(100, 100, 300, 80));
    item->setOsdType(Programming::OSD_TYPE_LOGO);
    // Despite its name, a call with true leaves the item open to the mouse: the click below
    // reaches it.
    item->disableItem(true);
    QGraphicsView view(&scene);
    view.resize(900, 500);
    view.show();
    QSignalSpy close(item, &OSDItem::signal_closeAllOsdItem);
    // The layer is 300 wide, so its close square covers x 280 to 300 and y 0 to 20 in item
    // coordinates. The point (290, 10) is its centre, shifted by the layer's position of (100,
    // 100).
    const QPoint onClose = view.mapFromScene(QPointF(100 + 290, 100 + 10));
    QTest::mouseMove(view.viewport(), onClose);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onClose);
    ASSERT_EQ(close.count(), 1);
    EXPECT_EQ(close.at(0).at(0).toInt(), int(Programming::OSD_TYPE_LOGO));

    item->setLocked(true);
    // One pixel lower is still inside the square, so it is the lock and not a miss that keeps the
    // count at 1.
    QTest::mouseMove(view.viewport(), onClose + QPoint(0, 1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onClose + QPoint(0, 1));
    EXPECT_EQ(close.count(), 1);
}

TEST_F(OsdItems, ArrowKeysKeepALayerInsideItsParentOrTheScene)
{
    const DeviceBaseInfo device = selectDevice(false, false);
    GraphicsScene scene;
    auto *parent = scene.getDeviceItemManager()->addDeviceItem();
    scene.addItem(parent);
    parent->setWidth(200);
    parent->setHeight(100);
    OSDItem *item = addText(scene, device, QRectF(0, 0, 50, 40));
    item->setParentItem(parent);
    // Positions are relative to the parent, so the layer is placed again after being given one.
    item->setPos(0, 0);
    QSignalSpy moved(item, &Programming::IGraphicsItem::signal_itemRectfChanged);
    // The key press goes straight to the item through the scene, so no view and no keyboard focus
    // are needed.
    const auto key = [&](Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        scene.sendEvent(item, &press);
    };
    key(Qt::Key_Left);
    EXPECT_EQ(item->pos(), QPointF(0, 0));
    // The parent is 200 by 100 and the layer 50 by 40, so the furthest position is (150, 60).
    // Starting at (149, 59), one step to the right and one down reach it exactly.
    item->setPos(149, 59);
    key(Qt::Key_Right);
    EXPECT_EQ(item->pos(), QPointF(150, 59));
    key(Qt::Key_Down);
    EXPECT_EQ(item->pos(), QPointF(150, 60));
    key(Qt::Key_Down);
    EXPECT_EQ(item->pos(), QPointF(150, 60)) << "the bottom edge holds";
    // The count matches the four key presses so far, including the two that an edge held back.
    EXPECT_EQ(moved.count(), 4);
    item->setLocked(true);
    // Up would have room to move here, so the unchanged position comes from the lock.
    key(Qt::Key_Up);
    EXPECT_EQ(item->pos(), QPointF(150, 60));
}

TEST_F(OsdItems, DraggingTheLeftEdgeOfATextLayerStopsAtTheGreatestWidthWithTheRightEdgeHeld)
{
    const DeviceBaseInfo device = selectDevice(true, true);
    GraphicsScene scene;
    // Scene and view get the same fixed rectangle and the view is larger than it, so the mapping
    // between scene and viewport does not shift when the layer grows during the drag.
    scene.setSceneRect(-500, -100, 1600, 600);
    // The canvas's device tells that layers may lie anywhere.
    auto *deviceItem = scene.getDeviceItemManager()->addDeviceItem();
    deviceItem->setModel(new DeviceModel(device));
    scene.addItem(deviceItem);
    deviceItem->setWidth(1920);
    deviceItem->setHeight(1080);
    ASSERT_TRUE(scene.isSupportAnyPosWindow());
    OSDItem *item = addText(scene, device, QRectF(300, 100, 300, 80));
    item->disableItem(true);
    QGraphicsView view(&scene);
    view.setSceneRect(-500, -100, 1600, 600);
    view.resize(1700, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Two pixels inside the left edge at 300 and halfway down the layer, so the left edge alone is
    // within reach.
    const QPoint edge = view.mapFromScene(QPointF(302, 140));
    QTest::mouseMove(view.viewport(), edge);
    // Edges are bits: 1 is the left side, and the narrow layer's test below adds 4 for the right.
    // Hovering has to find the edge before the press, since the drag resizes by it.
    ASSERT_EQ(item->resizeEdges(), 1);
    EXPECT_EQ(item->cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, edge);
    // The drag asks for a width of 300 + 250 = 550, which the limit cuts to 400. With the right
    // edge held at 600 the layer then starts at x 200, not at the pointer.
    const QPoint far = view.mapFromScene(QPointF(52, 140)); // 250 to the left
    // Built by hand so that the move carries the held left button, which marks it as a drag and
    // not a hover.
    QMouseEvent move(QEvent::MouseMove, far, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, far);
    EXPECT_DOUBLE_EQ(item->getwidth(), 400) << "the greatest OSD width";
    EXPECT_DOUBLE_EQ(item->pos().x() + item->getwidth(), 600) << "right edge held";
}

// A layer narrow enough to have both side edges under the pointer moves with the
// drag: the right edge takes the left edge's step, within the OSD limits.
TEST_F(OsdItems, ANarrowTextLayerGrabbedAtBothSideEdgesMovesWithTheDrag)
{
    struct Case {
        double dx;
        double x, width;
    };
    // Both edges take the same step, so x becomes 300 + dx and the width stays 20: -5 gives 295
    // and 3 gives 303.
    const Case cases[] = {{-5, 295, 20}, {3, 303, 20}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dx);
        // The least width is lowered to 16 because the layer is 20 wide, and the usual 64 would
        // not allow it.
        const DeviceBaseInfo device = selectDevice(true, true, "16");
        GraphicsScene scene;
        scene.setSceneRect(-500, -100, 1600, 600);
        auto *deviceItem = scene.getDeviceItemManager()->addDeviceItem();
        deviceItem->setModel(new DeviceModel(device));
        scene.addItem(deviceItem);
        deviceItem->setWidth(1920);
        deviceItem->setHeight(1080);
        ASSERT_TRUE(scene.isSupportAnyPosWindow());
        OSDItem *item = addText(scene, device, QRectF(300, 100, 20, 80));
        item->disableItem(true);
        QGraphicsView view(&scene);
        view.setSceneRect(-500, -100, 1600, 600);
        view.resize(1700, 700);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // The pointer comes from outside the layer, so it hovers in afresh.
        QTest::mouseMove(view.viewport(), view.mapFromScene(QPointF(200, 0)));
        // The middle of the layer is 10 pixels from either side, which is near enough to grab
        // both.
        const QPoint grab = view.mapFromScene(QPointF(310, 140));
        QTest::mouseMove(view.viewport(), grab);
        ASSERT_EQ(item->resizeEdges(), 1 | 4);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, grab);
        const QPoint to = view.mapFromScene(QPointF(310 + c.dx, 140));
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_DOUBLE_EQ(item->pos().x(), c.x);
        EXPECT_DOUBLE_EQ(item->getwidth(), c.width);
        StateModelTest::resetModels();
    }
}

TEST_F(OsdItems, TheCutOutOfAnUncutPictureOpensOnItsFirstHundredPixelsAndTheShowAreaToggles)
{
    const DeviceBaseInfo device = selectDevice(false, false);
    auto *item = new OSDItem;
    StateModel::ImageControlData control;
    control.setOsdSwitch(true);
    // A crop area as large as the picture counts as uncut, which is what makes the dialog open on
    // its own starting rectangle.
    control.setCropArea(QRect(0, 0, 300, 80));
    StateModel::ImageFileData file;
    file.setImageSize(QSize(300, 80));
    DeviceBaseInfo d = device;
    item->setModel(new OSDModel(d, control, file, 0));
    QImage picture(300, 80, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    item->setImage(picture);
    item->slot_osdCutout();
    ASSERT_TRUE(item->cutDialog());
    // The starting cut is at most 100 in each direction and stays inside the picture: 300 wide
    // gives 100, but 80 high gives 80.
    EXPECT_EQ(item->cutDialog()->cutRect(), QRect(0, 0, 100, 80));
    item->cutDialog()->hide();

    item->setCutImageSize(QRect(10, 10, 120, 50));
    QSignalSpy resized(item, &Programming::IGraphicsItem::signal_itemRectfChanged);
    // The first call shrinks the layer to the cut of 120 by 50, and the second brings back the
    // full 300 by 80. The cut itself has to be set before the first call, and each call reports
    // one change of rectangle.
    item->slot_selectShowArea();
    EXPECT_TRUE(item->getCutImageStitch());
    EXPECT_EQ(QSizeF(item->getwidth(), item->getheight()), QSizeF(120, 50));
    item->slot_selectShowArea();
    EXPECT_EQ(QSizeF(item->getwidth(), item->getheight()), QSizeF(300, 80));
    EXPECT_EQ(resized.count(), 2);
    // The item was never added to a scene, so nothing else deletes it.
    delete item;
}

} // namespace

namespace {

// A text layer's stacking entries follow the registry's new-OSD rule, the one the
// controllers use for the same layer: a device without a capability entry counts as new.
TEST_F(OsdItems, ATextLayersStackingEntriesFollowTheRegistrysNewOsdRule)
{
    struct Case
    {
        const char *what;
        int capability; // -1: no capability entry, else the SupportNewOSD flag
        bool stacking; // "top" and "bottom" offered
    };
    // The device without an entry expects the same as the new scheme, so a missing entry must not
    // be read as a flag set to false.
    const Case cases[] = {{"old scheme", 0, true}, {"new scheme", 1, false}, {"no capability entry", -1, false}};
    for (const Case &c : cases) {
        DeviceBaseInfo device;
        if (c.capability >= 0) {
            device = selectDevice(false, c.capability == 1);
        } else {
            // Resetting without arguments leaves no capability entry. The device is then
            // registered and selected as selectDevice does it, with the same model number, so the
            // missing entry is the one difference.
            StateModelTest::resetModels();
            device = makeDevice(QStringLiteral("COM1"), kModel, 2.0);
            StateModel::DeviceBookModel::getInstance()->addDevice(device);
            StateModel::DeviceDataInfo group;
            group.addDevice(device);
            StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
            StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(device);
        }
        GraphicsScene scene;
        OSDItem *text = addText(scene, device, QRectF(0, 0, 200, 80));
        std::unique_ptr<QMenu> menu(text->buildContextMenu());
        ASSERT_TRUE(menu) << c.what;
        const QStringList offered = entries(menu.get());
        EXPECT_EQ(offered.contains("top") && offered.contains("bottom"), c.stacking)
            << c.what << ": " << offered.join(", ").toStdString() << " (before: a device without an entry got them)";
    }
}

} // namespace

// A click on a background layer makes it the one selection, so the property panel shows
// it instead of the layer chosen before; the press still starts the frame of a new window,
// drawn by the canvas where windows may stand anywhere and by the device below where they
// stay on their devices.
TEST_F(OsdItems, AClickOnABackgroundSelectsItAndStillStartsANewWindowsFrame)
{
    // The frame of a new window is started by different code in the two settings, so selection and
    // frame are checked in both.
    for (const bool anyPosition : {true, false}) {
        SCOPED_TRACE(anyPosition ? "windows anywhere" : "windows on their devices");
        const DeviceBaseInfo device = selectDevice(anyPosition, true);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, StateModel::DeviceControlData());
        GraphicsScene scene;
        scene.setSceneRect(0, 0, 800, 400);
        scene.initData();
        scene.setSceneStatus(1, true, false);
        ASSERT_EQ(scene.isSupportAnyPosWindow(), anyPosition);
        auto *deviceItem = scene.getDeviceItemManager()->addDeviceItem();
        scene.addItem(deviceItem);
        deviceItem->setWidth(400);
        deviceItem->setHeight(300);
        // This layer is selected first and lies to the right of the background, which ends at x
        // 400. The press does not touch it, so losing its selection is the work of the click on
        // the background.
        OSDItem *chosen = addText(scene, device, QRectF(500, 100, 100, 50));
        chosen->disableItem(true);
        chosen->setSelected(true);
        auto *background = new OSDItem;
        background->setOsdType(Programming::OSD_TYPE_BKG);
        scene.addItem(background);
        background->setWidth(400);
        background->setHeight(300);
        // The background covers the device item exactly and must lie above it. Otherwise the press
        // would hit the device first, and the test would not show that the background passes it
        // on.
        ASSERT_GT(background->zValue(), deviceItem->zValue());
        QGraphicsView view(&scene);
        view.resize(900, 500);
        view.show();
        const QPoint at = view.mapFromScene(QPointF(100, 100));
        // The frame is a new item in the scene, so a larger count while the button is down shows
        // that it was started. The count is taken before the release, which ends the gesture.
        const int before = scene.items().size();
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_GT(scene.items().size(), before) << "the frame of a new window still starts under the press";
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(scene.selectedItems(), QList<QGraphicsItem *>{background});
        EXPECT_EQ(background->pos(), QPointF(0, 0)) << "the background stays";
    }
}
