/*
 * Builds GraphicsScene objects directly and checks them through item flags, rendered pixels,
 * stored mosaics and the calls recorded in the fixture's sink. Devices and their control data go
 * into singleton models first; initData or refreshData then turns them into items held by the
 * scene's device manager, while window items sit in a second manager. setSceneStatus afterwards
 * decides what of those items is visible, movable or editable. The models and the static
 * preview/program value outlive a scene, so the fixture resets them around each test and the
 * table-driven tests clear the devices between rows.
 */
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <deviceitem.h>
#include <deviceitemmanager.h>
#include <graphicsscene.h>
#include <outputresolutionchanged.h>
#include <outputmodel.h>
#include <undocommands.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <QSignalSpy>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>

#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QUndoStack>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

// Shared by the capability records and by makeDevice: the capabilities set below are registered
// under this number and version 2.0, so a device made with another model would not match them.
constexpr int kModel = 25101;
// Item kinds kept by the window manager. Numbers start from QGraphicsItem::UserType (65536), and
// the gaps matter: 65537 is a device and 65538 an output, both held by the device manager. 65544
// is the background kind that stays uneditable in every status.
constexpr int kWindowSide[] = {65539, 65540, 65543, 65544, 65545, 65546};

// One device with a PVW mosaic of the given outputs and the given work mode.
void giveMosaic(const DeviceBaseInfo &device, const QList<QRect> &outputs, int workMode = 0)
{
    // The global block is read out, given the work mode and written back, because setWorkMode acts
    // on the local object and the control data would otherwise keep its old mode.
    StateModel::DeviceControlData data;
    StateModel::GlobalInfo global;
    data.getGlobalInfo(global);
    global.setWorkMode(DeviceWorksModeType(workMode));
    data.setGlobalInfo(global);
    StateModel::OutputMosaicInfo mosaic;
    QList<StateModel::OutputInfo> list;
    for (const QRect &r : outputs)
        list.append(StateModel::OutputInfo(r.topLeft(), r.size(), StateModel::InputInfo()));
    mosaic.setOutputInfoList(list);
    // The mosaic is described as a single row however the rectangles lie: two outputs give 1 x 2,
    // one output gives 1 x 1.
    mosaic.setRow(1);
    mosaic.setColumn(outputs.size());
    StateModel::OutputPropertyData resolution;
    resolution.setResWActive(1920);
    resolution.setResHActive(1080);
    mosaic.setOutputResolution(resolution);
    data.setOutputMosaicInfo(mosaic);
    // The program mosaic is stored empty on purpose of the checks: any program location read back
    // later must have been written by the code under test or set explicitly by the test.
    data.setOutputMosaicInfoPGM(StateModel::OutputMosaicInfo());
    // Tests call this again for a device that is already registered and count on the new record
    // taking the place of the old one.
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
}

// Reads the stored record, not the items on the canvas, so it shows what was saved after a layout
// change. With pgm set it reads the program mosaic instead of the preview one. The device must
// already have a control record.
QList<QPoint> pvwLocations(const DeviceBaseInfo &device, bool pgm = false)
{
    StateModel::OutputMosaicInfo mosaic;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (pgm)
        control->getOutputMosaicInfoPGM(mosaic);
    else
        control->getOutputMosaicInfo(mosaic);
    QList<StateModel::OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    QList<QPoint> at;
    for (const auto &o : outputs)
        at.append(o.getLocation());
    return at;
}

// Paints a part of the scene into an image for pixel checks. When source and size have equal
// dimensions the scale is 1:1, so a scene point lands at its own coordinates minus the source's
// top left: with a source starting at (-320, -320), scene (0, 0) is pixel (320, 320).
QImage render(GraphicsScene &scene, QRectF source, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so the fill gives areas the scene leaves unpainted a
    // known colour.
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), source);
    return image;
}

// Gives each test the same starting point: both program-edit capabilities off, the normal
// preview/program value and no pending combination. The helpers fill the singleton models that a
// scene reads when it builds its items.
class SceneTest : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        StageDeskFixture::SetUp();
        setCapability(false, false);
        // This value is static, so it belongs to no scene and a frozen or blanked state from one
        // test would carry over into the next.
        GraphicsScene::setPvwPgmValue(GraphicsScene::PvwPgmNormal);
        // A combination flag left set would make the next refreshData lay the group out on a grid
        // and send the layout, which would upset the call counts.
        StateModel::DeviceBookModel::getInstance()->setIsFirstCombine(StateModel::COMBINE_FLAG_NONE);
    }
    void TearDown() override
    {
        GraphicsScene::setPvwPgmValue(GraphicsScene::PvwPgmNormal);
        StateModel::DeviceBookModel::getInstance()->setIsFirstCombine(StateModel::COMBINE_FLAG_NONE);
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // Replaces the models' capabilities with one record for kModel. Since it resets the models, it
    // has to run before registerDevices. The flags are stored as the texts "true" and "false", and
    // both keys are present in either state.
    static void setCapability(bool pgmEdit, bool splitPgmEdit)
    {
        const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
            {{QStringLiteral("presetProperty"),
              {{"IsSupportPgmEdit", flag(pgmEdit)}, {"IsSupportSplittingPgmEdit", flag(splitPgmEdit)}}}}}});
    }
    // Registers n online devices named COM1, COM2 and so on, with indexes from 0, and makes them
    // the current group. Each gets one output at (0, 0), so two devices have the same stored
    // position until a layout is applied. With n = 0 an empty group becomes current.
    QList<DeviceBaseInfo> registerDevices(int n, int workMode = 0, QSize size = QSize(1920, 1080))
    {
        QList<DeviceBaseInfo> devices;
        StateModel::DeviceDataInfo group;
        for (int i = 0; i < n; ++i) {
            DeviceBaseInfo d = makeDevice(QStringLiteral("COM%1").arg(i + 1), kModel, 2.0);
            d.setDevIndex(i);
            d.setIsOnlineState(true);
            StateModel::DeviceBookModel::getInstance()->addDevice(d);
            // The control data has to exist before the scene is loaded, as the outputs and the
            // work mode are taken from it.
            giveMosaic(d, {QRect(QPoint(0, 0), size)}, workMode);
            group.addDevice(d);
            devices.append(d);
        }
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        return devices;
    }
    // Windows of every window-side kind, one each, registered with the scene's manager.
    QMap<int, WindowItem *> addWindowSide(GraphicsScene &scene)
    {
        QMap<int, WindowItem *> items;
        for (int kind : kWindowSide) {
            auto *item = new WindowItem;
            // Two registrations are needed: the Qt scene takes ownership and draws the item, while
            // the manager's list for this kind is what setSceneStatus goes through.
            scene.addItem(item);
            scene.getWindowItemManger()->addItem(kind, item);
            items.insert(kind, item);
        }
        return items;
    }
};

// Checks a scene on which neither initData nor refreshData has run, so the values are those of the
// constructor alone. Managers are picked by kind: 65539 leads to the window manager, and 0, which
// is no window kind, to the device manager.
TEST_F(SceneTest, AFreshSceneHasItsDefaultsAndHandsItsWindowManagerToWindows)
{
    GraphicsScene scene;
    EXPECT_EQ(scene.getSceneStatus(), 1);
    EXPECT_EQ(scene.getCurMode(), 0);
    EXPECT_TRUE(scene.isPVWAndPresetEmpty());
    EXPECT_EQ(scene.getNMoveStep(), 32);
    EXPECT_EQ(scene.getBackColor(), QColor(91, 96, 106));
    EXPECT_EQ(scene.getLineColor(), QColor(100, 106, 116));
    EXPECT_EQ(scene.getItemManager(65539), scene.getWindowItemManger());
    EXPECT_EQ(scene.getItemManager(0), scene.getDeviceItemManager());
    EXPECT_EQ(scene.addGraphicsItem(65541, nullptr), nullptr);
    EXPECT_EQ(scene.addGraphicsItem(65539, QPointF(), QSizeF(100, 100), nullptr), nullptr);
    EXPECT_DOUBLE_EQ(scene.scale(), 1.0);
    EXPECT_FALSE(scene.isSupportPGMEdit()); // no current device
}

TEST_F(SceneTest, TheStatusDecidesWhatIsShownAndEditableAndBackgroundsAreNeverEditable)
{
    // One status with its surroundings, then the expected results. normalEnabled is for kind 65539
    // and othersEnabled for the remaining kinds except 65544.
    struct Row
    {
        const char *what;
        signed char status;
        bool pgmHidden;
        int pvwPgm;
        bool drops;
        bool windowsShown;
        bool normalEnabled;
        bool othersEnabled;
    };
    // The third and fourth rows differ only in whether the frozen program is folded away. Folded,
    // the windows stay visible, but drops are refused and kind 65539 is locked while the others
    // remain editable; shown, everything is as on the plain signal tab.
    const Row rows[] = {
        {"device tab", 0, false, 3, false, false, false, false},
        {"signal tab", 1, false, 3, true, true, true, true},
        {"signal tab, PGM frozen and folded away", 1, true, 4, false, true, false, true},
        {"signal tab, PGM frozen but shown", 1, false, 4, true, true, true, true},
        {"program canvas that may not be edited", 2, false, 3, false, true, false, false},
        {"other status", 7, false, 3, true, true, true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        GraphicsScene scene;
        // The mode matters for the status 2 row, where work mode 0 without the capability locks
        // the windows. Status 1 leaves them enabled on the same canvas.
        scene.setCurMode(2); // PGM canvas: without a capability it is not editable
        registerDevices(1, 0);
        scene.initData();
        // Windows are added after initData and before setSceneStatus, because the status is
        // applied to the items listed at the time of the call.
        QMap<int, WindowItem *> items = addWindowSide(scene);
        GraphicsScene::setPvwPgmValue(row.pvwPgm);
        scene.setSceneStatus(row.status, true, row.pgmHidden);
        EXPECT_EQ(scene.getSceneStatus(), row.status);
        EXPECT_EQ(scene.getAcceptDrog(), row.drops);
        for (int kind : kWindowSide) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(items[kind]->isVisible(), row.windowsShown);
            // Despite its name, getDisableStatus is compared with the enabled columns: true stands
            // for an editable item. Kind 65544 is expected to be false in each row, even where its
            // neighbours are enabled.
            const bool expected = kind == 65544 ? false : kind == 65539 ? row.normalEnabled : row.othersEnabled;
            EXPECT_EQ(items[kind]->getDisableStatus(), expected);
        }
        // The models survive the scene of this pass, so the device is removed here; otherwise the
        // next registerDevices would add to what is left.
        StateModel::DeviceBookModel::getInstance()->clearDevice();
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
    }
}

TEST_F(SceneTest, OnTheDeviceTabASplicedGroupIsEditableOnlyWhileEverythingIsEmpty)
{
    // The inputs are the group size and whether the caller reports all canvases as empty; the rest
    // are the expected results.
    struct Row
    {
        int devices;
        bool allEmpty;
        bool outputsEnabled;
        bool devicesMovable;
        bool pvwAndPresetEmpty;
    };
    // A single device is never editable here, even with everything empty, and isPVWAndPresetEmpty
    // is false for it too. Two devices follow the allEmpty argument, and an empty group counts as
    // editable.
    const Row rows[] = {
        {1, true, false, false, false},
        {2, true, true, true, true},
        {2, false, false, false, false},
        {0, true, true, true, true},
    };
    for (const Row &row : rows) {
        // Number and flag are folded into one trace value: two devices with allEmpty give 21, two
        // without give 20, and none with allEmpty gives 1.
        SCOPED_TRACE(row.devices * 10 + row.allEmpty);
        GraphicsScene scene;
        scene.setCurMode(1);
        registerDevices(row.devices);
        scene.initData();
        scene.setSceneStatus(0, row.allEmpty, false);
        EXPECT_EQ(scene.isPVWAndPresetEmpty(), row.pvwAndPresetEmpty);
        for (Programming::IGraphicsItem *output : scene.getDeviceItemManager()->getItemListByType(65538))
            EXPECT_EQ(output->getDisableStatus(), row.outputsEnabled);
        for (Programming::IGraphicsItem *device : scene.getDeviceItemManager()->getItemListByType(65537)) {
            // Selection stays possible in each row; the group size and the emptiness affect just
            // the movable flag.
            EXPECT_TRUE(device->flags() & QGraphicsItem::ItemIsSelectable);
            EXPECT_EQ(bool(device->flags() & QGraphicsItem::ItemIsMovable), row.devicesMovable);
        }
        StateModel::DeviceBookModel::getInstance()->clearDevice();
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
    }
}

// On the preview canvas (mode 1) the answer is no only when the program is both frozen and folded.
// On the program canvas (mode 2) the work mode picks the capability: 0 asks pgmEdit, 1 asks
// splitPgmEdit. Status 0 allows editing there without the capability.
TEST_F(SceneTest, WhetherTheProgramSideMayBeEdited)
{
    struct Row
    {
        const char *what;
        signed char mode;
        signed char status;
        int workMode;
        bool pgmEdit, splitPgmEdit;
        int pvwPgm;
        bool pgmHidden;
        bool expected;
    };
    // The two take rows set opposite flags, which proves that work mode 1 ignores pgmEdit: with
    // pgmEdit on and splitPgmEdit off the answer is still no.
    const Row rows[] = {
        {"PVW canvas", 1, 1, 0, false, false, 3, false, true},
        {"PVW canvas, PGM frozen and folded", 1, 1, 0, false, false, 4, true, false},
        {"PVW canvas, PGM frozen but shown", 1, 1, 0, false, false, 4, false, true},
        {"PGM splice, capability off", 2, 1, 0, false, false, 3, false, false},
        {"PGM splice, capability on", 2, 1, 0, true, false, 3, false, true},
        {"PGM splice, device tab", 2, 0, 0, false, false, 3, false, true},
        {"PGM take, split edit off", 2, 1, 1, true, false, 3, false, false},
        {"PGM take, split edit on", 2, 1, 1, false, true, 3, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Must precede registerDevices, because setting the capability resets the models that hold
        // the devices.
        setCapability(row.pgmEdit, row.splitPgmEdit);
        GraphicsScene scene;
        scene.setCurMode(row.mode);
        registerDevices(1, row.workMode);
        scene.initData();
        GraphicsScene::setPvwPgmValue(row.pvwPgm);
        scene.setSceneStatus(row.status, true, row.pgmHidden);
        // The scene's work mode comes from the control data of the registered device, so this
        // confirms that initData picked the device up before the permission is judged.
        EXPECT_EQ(scene.getWorkModel(), row.workMode);
        EXPECT_EQ(scene.getIsSupportPGMEdit(), row.expected);
        StateModel::DeviceBookModel::getInstance()->clearDevice();
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
    }
}

TEST_F(SceneTest, TheGridTheMaskAndABlankedProgramArePainted)
{
    GraphicsScene scene;
    scene.setSize(640, 640);
    scene.setCurMode(2);
    const QList<DeviceBaseInfo> devices = registerDevices(1, 1, QSize(320, 160));
    scene.initData();
    Programming::IGraphicsItem *device = scene.getDeviceItemManager()->getItemListByType(65537).front();
    // Size and position are pinned because the pixel numbers below rest on them: the device covers
    // scene (0, 0) to (320, 160), which is pixels (320, 320) to (640, 480).
    device->setWidth(320);
    device->setHeight(160);
    device->setPos(0, 0);
    const QRectF all(-320, -320, 640, 640);

    QImage image = render(scene, all, QSize(640, 640));
    // Grid lines are 32 apart. Pixel (10, 13) is scene (-310, -307), between the lines at -320 and
    // -288 in both directions.
    EXPECT_EQ(image.pixelColor(10, 10 + 3), QColor(91, 96, 106)) << "background between grid lines";
    // Pixel column 32 is scene x = -288, or -9 * 32, and therefore on a vertical line. Row 10 is
    // scene y = -310, away from the horizontal ones.
    EXPECT_EQ(image.pixelColor(32, 10), QColor(100, 106, 116)) << "grid line at x = -288";

    // A screen covering the left half leaves the right half of the device greyed.
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices[0]);
    // The polygon spans x 0 to 160 of a device 320 wide. The first sample, at scene (80, 80), is
    // under the screen; the second, at (240, 80), is on the device but outside the screen.
    QList<QList<QPolygonF>> screens{{QPolygonF(QRectF(0, 0, 160, 160))}};
    control->setScreenData(screens);
    // The mask is brought up to date from the stored screens here, so this has to follow
    // setScreenData and come before the rendering.
    scene.refreshScreenForeground();
    GraphicsScene::setPvwPgmValue(GraphicsScene::PvwPgmNormal);
    image = render(scene, all, QSize(640, 640));
    const QColor covered = image.pixelColor(320 + 80, 320 + 80);
    const QColor greyed = image.pixelColor(320 + 240, 320 + 80);
    EXPECT_NE(covered, greyed);
    EXPECT_GT(greyed.red(), 130) << "grey mask over the uncovered part";

    // The second sample, scene (300, 150), lies near the lower right corner in the half that was
    // greyed, which shows that black covers the mask as well. Pixel (100, 100) is scene (-220,
    // -220), off the device.
    GraphicsScene::setPvwPgmValue(GraphicsScene::PvwPgmBlanked);
    image = render(scene, all, QSize(640, 640));
    EXPECT_EQ(image.pixelColor(320 + 80, 320 + 80), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(320 + 300, 320 + 150), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(100, 100), QColor(Qt::black)) << "outside the device";

    // Only the mode changes; the blanked value is still set, so the difference comes from the
    // canvas alone.
    scene.setCurMode(1); // the PVW canvas is never blanked
    image = render(scene, all, QSize(640, 640));
    EXPECT_NE(image.pixelColor(320 + 80, 320 + 80), QColor(Qt::black));
}

TEST_F(SceneTest, AFrozenProgramShowsTheFrostAndACentredSnowflake)
{
    GraphicsScene scene;
    scene.setSize(640, 640);
    scene.setCurMode(2);
    registerDevices(1, 1, QSize(300, 90));
    scene.initData();
    Programming::IGraphicsItem *device = scene.getDeviceItemManager()->getItemListByType(65537).front();
    device->setWidth(300);
    device->setHeight(90);
    device->setPos(0, 0);
    GraphicsScene::setPvwPgmValue(GraphicsScene::PvwPgmFrozen);
    const QImage snow(GraphicsScene::getFreezeSnowImage());
    // The pictures are checked first, so a missing resource stops the test here and does not
    // appear as an odd pixel below.
    ASSERT_FALSE(snow.isNull());
    ASSERT_FALSE(QImage(GraphicsScene::getFreezeBackgroundImage()).isNull());
    // Source and image are both 300 x 90, so scene and pixel coordinates agree: the device fills
    // the picture and its centre is (150, 45).
    const QImage image = render(scene, QRectF(0, 0, 300, 90), QSize(300, 90));
    const QColor corner = image.pixelColor(5, 5);
    EXPECT_GT(corner.green(), corner.red()) << "turquoise frost";
    // The flake is 30 high: its centre differs from the frost beside it.
    EXPECT_NE(image.pixelColor(150, 45), image.pixelColor(100, 45));
}

// Deletion through the scene announces changes but leaves the window listed and in the Qt scene.
// The three later deletions show a normal window sending both signals, a copy sending just the
// lock signal, and an unhandled kind sending neither.
TEST_F(SceneTest, RemovingAWindowReportsTheLocksAndWhetherTheCanvasStillHoldsData)
{
    GraphicsScene scene;
    DeviceBaseInfo device = makeDevice(QStringLiteral("COM1"), kModel, 2.0);
    auto *window = new WindowItem;
    scene.addItem(window);
    StateModel::StitchingWindow record;
    window->setModel(new WindowModel(device, record, QStringLiteral("DVI1"), StateModel::InputPropertyData(),
                                     StateModel::WindowImageQualityData()));
    scene.getWindowItemManger()->addItem(65539, window);
    // The spies are created after the window has been listed, so signals from setting it up are
    // not counted.
    QSignalSpy locks(scene.getWindowItemManger(), &WindowItemManager::signal_lockedWindowsChanged);
    QSignalSpy empty(&scene, &GraphicsScene::signal_presetDataIsEmpty);

    // A null window is ignored: no lock signal is sent.
    scene.delGraphicsItem(65539, nullptr);
    EXPECT_EQ(locks.count(), 0);
    scene.delGraphicsItem(65539, window);
    EXPECT_EQ(locks.count(), 1);
    ASSERT_EQ(empty.count(), 1) << "relayed from the window manager";
    EXPECT_TRUE(empty.at(0).at(0).toBool()) << "the window is still listed: the canvas has data";
    EXPECT_EQ(window->scene(), &scene) << "taking it out is the caller's work";

    // A copy clone has no data of its own to report.
    window->setWindowType(WindowItem::WINDOW_COPY);
    // The direct call behaves like the generic one as to locks, raising the count from 1 to 2,
    // while the data signal stays at 1.
    scene.deleteWindowItem(window);
    EXPECT_EQ(locks.count(), 2);
    EXPECT_EQ(empty.count(), 1);
    scene.delGraphicsItem(65543, window); // not a kind the scene deletes
    EXPECT_EQ(locks.count(), 2);
}

TEST_F(SceneTest, RebuildingTheCanvasReplacesTheWindowSideFromTheSceneDataAndKeepsNoFreedItem)
{
    GraphicsScene scene;
    scene.setCurMode(1);
    registerDevices(1);
    scene.initData();
    addWindowSide(scene);
    // The windows added above exist just as items, with no stored data behind them, so a rebuild
    // from the data must not bring them back.
    scene.refreshData();
    // deleteLater waits for the event loop. Delivering the deferred deletions now really frees the
    // old items, so a pointer still listed would be a dangling one in the steps that follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Nothing is stored for the device, so the rebuilt canvas holds no window-side item.
    for (int kind : kWindowSide)
        EXPECT_TRUE(scene.getWindowItemManger()->getItemListByType(kind).empty()) << kind;
    scene.setSceneStatus(1, true, false); // walks the window lists again
    EXPECT_EQ(scene.getDeviceItemManager()->getCurrentDeviceItem().size(), 1);
}

// A device item deleted with a layer on it takes that layer out of the lists and off the
// undo stack first: no step may name the layer freed with the device.
TEST_F(SceneTest, DeletingADeviceItemLeavesNoStepOrListNamingItsLayers)
{
    GraphicsScene scene;
    scene.setCurMode(1);
    registerDevices(1);
    scene.refreshData();
    auto *device = scene.getDeviceItemManager()->getCurrentDeviceItem().value(0);
    ASSERT_NE(device, nullptr);
    WindowItemManager *manager = scene.getWindowItemManger();
    auto *window = new WindowItem;
    // As a child of the device item the window is destroyed together with it, which is why every
    // other reference to it has to be dropped first.
    window->setParentItem(device);
    manager->addItem(65539, window);
    // The window is now referenced from three places: the manager's list, a command on the undo
    // stack and, after the next line, the copy pointer. QUndoStack::push also runs the command's
    // redo at once.
    manager->undoStack()->push(new MoveWindowCommand(window, QPointF(10, 10), QSizeF(200, 100)));
    manager->setCopyWindowItem(window);
    // Created after the push, so what it records comes from the deletion.
    QSignalSpy status(manager, &WindowItemManager::signal_updateUndoStatus);
    // As every caller does: the outputs first, then the device.
    dynamic_cast<Programming::IDeviceItem *>(device)->clearOutputItem();
    scene.deleteDeviceItem(device);
    EXPECT_FALSE(manager->undoStack()->canUndo());
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last(), (QList<QVariant>{false, false}));
    EXPECT_TRUE(manager->getItemListByType(65539).empty());
    EXPECT_EQ(manager->getCopyWindowItem(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window has been freed by now. An undo step that still held it would use a dead pointer
    // here.
    scene.undo(true);
    scene.setSceneStatus(1, true, false); // walks the window lists again
}

// The generic delete of a device item takes its outputs with it: no output stays listed
// once Qt has freed the device item and its children.
TEST_F(SceneTest, DeletingADeviceItemAlsoUnlistsItsOutputs)
{
    GraphicsScene scene;
    scene.setCurMode(1);
    const QList<DeviceBaseInfo> devices = registerDevices(1);
    // Replaces the single output from registerDevices with two side by side, so that more than one
    // entry has to leave the list.
    giveMosaic(devices.first(), {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)});
    scene.refreshData();
    auto *device = scene.getDeviceItemManager()->getCurrentDeviceItem().value(0);
    ASSERT_NE(device, nullptr);
    ASSERT_FALSE(scene.getDeviceItemManager()->getItemListByType(65538).empty());
    // Unlike the previous test, the outputs are not cleared beforehand; the generic call has to
    // see to them itself.
    scene.delGraphicsItem(65537, device);
    EXPECT_TRUE(scene.getDeviceItemManager()->getItemListByType(65538).empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scene.refreshData(); // clears and rebuilds through the output list
    // Exactly the two stored outputs are listed again, with no entry left from before the
    // deletion.
    EXPECT_EQ(scene.getDeviceItemManager()->getItemListByType(65538).size(), 2u);
}

// An output resolution change refreshes the devices of the current group only.
TEST_F(SceneTest, AnOutputResolutionChangeRefreshesTheDevicesOfTheCurrentGroup)
{
    GraphicsScene scene;
    scene.setCurMode(1);
    // Both devices get items while both belong to the group. Narrowing the group afterwards keeps
    // the second item on the canvas but outside the refresh.
    const QList<DeviceBaseInfo> devices = registerDevices(2);
    scene.refreshData();
    StateModel::DeviceDataInfo group;
    group.addDevice(devices.at(0));
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    // Both records change to 1280 x 720, so an item's width tells whether it was refreshed: 1280
    // if so, 1920 if not.
    for (const DeviceBaseInfo &device : devices)
        giveMosaic(device, {QRect(0, 0, 1280, 720)});
    OutputResolutionChanged change;
    scene.getDeviceItemManager()->changeOutputResolution(change);
    // Finds the first output child of the device item and returns its width. A missing item
    // becomes an empty child list, and without an output the result is -1, which matches neither
    // expected width.
    const auto outputWidth = [&scene](const DeviceBaseInfo &device) {
        auto *item = scene.getDeviceItemByDeviceBase(device);
        for (QGraphicsItem *child : item ? item->childItems() : QList<QGraphicsItem *>())
            if (child->type() == 65538)
                return static_cast<Programming::IGraphicsItem *>(child)->getwidth();
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(outputWidth(devices.at(0)), 1280);
    EXPECT_DOUBLE_EQ(outputWidth(devices.at(1)), 1920) << "not in the current group";
}

// Adds nothing to the base; it groups the tests on layout, sending and connection state under
// their own name.
class DeviceManagerTest : public SceneTest
{};

TEST_F(DeviceManagerTest, ANewlyCombinedGroupOfThreeIsLaidOnTheGridAndEachDeviceSentItsLayoutOnce)
{
    GraphicsScene scene;
    scene.setCurMode(1);
    const QList<DeviceBaseInfo> devices = registerDevices(3);
    // Has to be set before refreshData, which lays the group out because of it and then resets it
    // to none.
    StateModel::DeviceBookModel::getInstance()->setIsFirstCombine(StateModel::COMBINE_FLAG_COMBINED);
    scene.refreshData();

    const QList<Programming::IGraphicsItem *> items = scene.getDeviceItemManager()->getCurrentDeviceItem();
    ASSERT_EQ(items.size(), 3);
    const QList<DeviceBaseInfo> group = scene.getDeviceItemManager()->getCurrentDeviceBaseList();
    // Two columns filled row by row: the third device starts the second row at y = 1080. The
    // bounding range is still 3840 x 2160 although the fourth cell is empty.
    const QPointF expected[] = {{0, 0}, {1920, 0}, {0, 1080}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->pos(), expected[i]);
        // All devices were registered at (0, 0), so the second and third positions can come only
        // from the new layout. It is stored for the preview and the program alike.
        EXPECT_EQ(pvwLocations(group[i]), QList<QPoint>{expected[i].toPoint()});
        EXPECT_EQ(pvwLocations(group[i], true), QList<QPoint>{expected[i].toPoint()});
    }
    // Three calls with one device in each, not one call for the whole group.
    ASSERT_EQ(sink.calls.size(), 3);
    for (const RecordingSink::Call &call : sink.calls) {
        EXPECT_EQ(call.kind, QStringLiteral("write"));
        ASSERT_EQ(call.devices.size(), 1);
        EXPECT_EQ(int(call.devices.first().masterCmd), 19);
        EXPECT_EQ(call.devices.first().subCmd, 0);
    }
    EXPECT_EQ(StateModel::DeviceBookModel::getInstance()->getIsFirstCombine(), StateModel::COMBINE_FLAG_NONE);
    EXPECT_EQ(scene.getDeviceItemManager()->getMaxRectRange(), QRectF(0, 0, 3840, 2160));

    // Loaded again, the stored layout stands and nothing is sent.
    sink.calls.clear();
    scene.refreshData();
    EXPECT_EQ(scene.getDeviceItemManager()->getCurrentDeviceItem()[1]->pos(), QPointF(1920, 0));
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST_F(DeviceManagerTest, DraggingADeviceMovesItsOutputsCopiesThemToProgramAndSendsOnce)
{
    GraphicsScene scene;
    scene.setSize(8000, 8000);
    scene.setCurMode(1);
    const QList<DeviceBaseInfo> devices = registerDevices(2);
    StateModel::DeviceBookModel::getInstance()->setIsFirstCombine(StateModel::COMBINE_FLAG_COMBINED);
    scene.refreshData();
    // Two devices with everything empty on the device tab is the state in which device items are
    // movable; without it the drag would have no effect.
    scene.setSceneStatus(0, true, false);
    // Drops the calls made by the first layout, so that the count below belongs to the drag.
    sink.calls.clear();
    const DeviceBaseInfo second = scene.getDeviceItemManager()->getCurrentDeviceBaseList()[1];
    auto *item = static_cast<Programming::IGraphicsItem *>(scene.getDeviceItemManager()->getDeviceItemByDeviceBase(second));
    ASSERT_EQ(item->pos(), QPointF(1920, 0));

    QGraphicsView view(&scene);
    view.setSceneRect(0, 0, 4000, 2000);
    view.resize(1000, 600);
    view.scale(0.25, 0.25);
    view.show();
    // The press hits the centre of the second device: 1920 + 960 across and 540 down. At scale
    // 0.25 the drag of (200, 100) scene units is about 50 by 25 view pixels.
    const QPoint press = view.mapFromScene(QPointF(2880, 540));
    const QPoint release = view.mapFromScene(QPointF(2880 + 200, 540 + 100));
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, press);
    // A move event names no button that caused it, but it must report the left one as held, since
    // QGraphicsItem drags a movable item only then.
    QMouseEvent move(QEvent::MouseMove, release, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, release);

    // The exact end point is left open; what counts is that the item moved and that both stored
    // mosaics agree with where it came to rest.
    const QPoint moved = item->pos().toPoint();
    EXPECT_NE(moved, QPoint(1920, 0));
    EXPECT_EQ(pvwLocations(second), QList<QPoint>{moved});
    EXPECT_EQ(pvwLocations(second, true), QList<QPoint>{moved});
    ASSERT_EQ(sink.calls.size(), 1);
    ASSERT_EQ(sink.calls[0].devices.size(), 1);
    EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), 19);
}

TEST_F(DeviceManagerTest, ASplitOnProgramSendsNothingAndOnPreviewSendsTheGroupOnce)
{
    for (signed char mode : {2, 1}) {
        SCOPED_TRACE(int(mode));
        GraphicsScene scene;
        scene.setCurMode(mode);
        const QList<DeviceBaseInfo> devices = registerDevices(2);
        scene.refreshData();
        sink.calls.clear();
        // Rows are in the upper 16 bits and columns in the lower: 0x00010002 is 1 and 2. Two
        // outputs of 1920 make each device 3840 wide.
        scene.outputSplitModeChanged(0x00010002); // one row, two columns
        for (Programming::IGraphicsItem *item : scene.getDeviceItemManager()->getCurrentDeviceItem()) {
            EXPECT_EQ(item->childItems().size(), 2);
            EXPECT_DOUBLE_EQ(item->getwidth(), 3840);
        }
        const DeviceBaseInfo first = scene.getDeviceItemManager()->getCurrentDeviceBaseList()[0];
        // Checked for both modes: a split on the program canvas still updates the stored preview
        // mosaic, though nothing is sent.
        EXPECT_EQ(pvwLocations(first), (QList<QPoint>{{0, 0}, {1920, 0}}));
        if (mode == 2) {
            EXPECT_TRUE(sink.calls.isEmpty());
        } else {
            // A split goes out as one call carrying both devices, unlike the first combination,
            // which makes a call per device.
            ASSERT_EQ(sink.calls.size(), 1);
            EXPECT_EQ(sink.calls[0].devices.size(), 2);
        }
        StateModel::DeviceBookModel::getInstance()->clearDevice();
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
    }
}

// A device that dropped out of the group keeps its lost state and its record: a new layout
// is drawn on and written to the others only.
TEST_F(DeviceManagerTest, ASplitLeavesADroppedDeviceAsItWas)
{
    GraphicsScene scene;
    scene.setCurMode(1);
    const QList<DeviceBaseInfo> devices = registerDevices(2);
    scene.refreshData();
    DeviceBaseInfo dropped = scene.getDeviceItemManager()->getCurrentDeviceBaseList()[1];
    dropped.setIsOnlineState(false);
    // The state is changed in the device book and then announced to the scene: the first is the
    // record, the second makes the item show the loss.
    StateModel::DeviceBookModel::getInstance()->updateDeviceBaseInfo(dropped);
    QList<DeviceBaseInfo> offline{dropped};
    scene.deviceConnectStatusChanged(offline);
    sink.calls.clear();
    scene.outputSplitModeChanged(0x00010002); // one row, two columns
    const DeviceBaseInfo first = scene.getDeviceItemManager()->getCurrentDeviceBaseList()[0];
    EXPECT_EQ(pvwLocations(first), (QList<QPoint>{{0, 0}, {1920, 0}}));
    EXPECT_EQ(pvwLocations(dropped), QList<QPoint>{QPoint(0, 0)}) << "its record stays as it was";
    auto *lost = dynamic_cast<Programming::IDeviceItem *>(scene.getDeviceItemManager()->getDeviceItemByDeviceBase(dropped));
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->getDeviceStatus(), Programming::IDeviceItem::StatusLost);
    EXPECT_TRUE(lost->childItems().isEmpty()) << "no outputs are drawn on a lost device";
    ASSERT_EQ(sink.calls.size(), 1);
    ASSERT_EQ(sink.calls[0].devices.size(), 1) << "the layout is written to the first device alone";
    StateModel::DeviceBookModel::getInstance()->clearDevice();
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}

TEST_F(DeviceManagerTest, WithoutDevicesOnePlaceholderStandsAndAnOfflineDeviceShowsTheLostState)
{
    {
        GraphicsScene scene;
        scene.refreshData();
        const auto items = scene.getDeviceItemManager()->getItemListByType(65537);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items.front()->getText(), QStringLiteral("YH3-1"));
        EXPECT_EQ(items.front()->getModel(), nullptr);
        EXPECT_EQ(scene.getDeviceItemManager()->getMaxRectRange(), QRectF(0, 0, 1920, 1080));
        EXPECT_EQ(scene.getDeviceItemManager()->getDeviceSplitMode(), 0x00010001);
        EXPECT_EQ(scene.getDeviceItemManager()->getDeviceLoseText(), QStringLiteral("Lose device"));
    }
    GraphicsScene scene;
    scene.setCurMode(1);
    registerDevices(1);
    scene.refreshData();
    QList<DeviceBaseInfo> offline = scene.getCurrentDevices();
    // This device was never registered, so the scene has no item for it. It must be passed over
    // without disturbing the handling of the real one.
    DeviceBaseInfo stranger = makeDevice(QStringLiteral("COM9"), kModel, 2.0);
    offline.append(stranger);
    auto *device = dynamic_cast<Programming::IDeviceItem *>(scene.getDeviceItemManager()->getCurrentDeviceItem()[0]);
    ASSERT_TRUE(device);
    // Shows that outputs were drawn beforehand, so the empty child list after the change means
    // they were removed.
    EXPECT_FALSE(device->childItems().isEmpty());
    scene.deviceConnectStatusChanged(offline);
    EXPECT_EQ(device->getDeviceStatus(), Programming::IDeviceItem::StatusLost);
    EXPECT_TRUE(device->childItems().isEmpty());
    EXPECT_FALSE(device->getDeviceImage().isNull()) << "the lost device shows its picture";
}

// Outputs are named "DVI" with their number only where the capability says the device
// switches outputs; the preview, program and single canvases number them alike, from 1.
TEST_F(DeviceManagerTest, OutputNamesFollowTheOutputSwitchOfTheCapability)
{
    for (const auto &[outputSwitch, mode] : {std::pair{false, 1}, std::pair{true, 1}, std::pair{true, 2}, std::pair{true, 0}}) {
        SCOPED_TRACE(testing::Message() << "switch " << outputSwitch << " canvas " << mode);
        // Takes the place of the capability from SetUp on each pass, before the device is
        // registered, so the output names are built under the switch being tested.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
            {{QStringLiteral("outputProperty"),
              {{"OutputSwitch", outputSwitch ? QStringLiteral("true") : QStringLiteral("false")}}}}}});
        GraphicsScene scene;
        scene.setCurMode(mode);
        const DeviceBaseInfo device = registerDevices(1).first();
        giveMosaic(device, {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)});
        // The program shows the same mosaic, as after a take.
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        StateModel::OutputMosaicInfo mosaic;
        control->getOutputMosaicInfo(mosaic);
        // giveMosaic leaves the program mosaic empty, so the preview one is copied over to give
        // the mode 2 pass the same two outputs.
        control->setOutputMosaicInfoPGM(mosaic);
        scene.refreshData();
        QStringList names;
        for (Programming::IGraphicsItem *item : scene.getDeviceItemManager()->getItemListByType(65538))
            names << item->getText();
        // Sorted because the order of the output list is not part of what is checked.
        names.sort();
        EXPECT_EQ(names, outputSwitch ? (QStringList{"DVI1", "DVI2"}) : (QStringList{"Output", "Output"}));
    }
}

// Needs no scene or models, hence no fixture. QImage gives no error for a missing resource but a
// null image of size 0 x 0, which both checks catch.
TEST(StageDeskPictures, TheDeviceAndStretchPicturesAreCompiledIn)
{
    EXPECT_FALSE(QImage(QStringLiteral(":/device/devicemac")).isNull());
    for (const char *name : {":/toolwidget/stretchupmac", ":/toolwidget/stretchdownmac",
                             ":/toolwidget/stretchupdisablemac", ":/toolwidget/stretchdowndisablemac"})
        EXPECT_EQ(QImage(QString::fromLatin1(name)).size(), QSize(26, 26)) << name;
}

} // namespace
