// A canvas opened on devices that already hold windows and layers shows them, and
// tells the devices nothing.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <graphicsscene.h>
#include <osditem.h>
#include <osdmodel.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <edidata.h>
#include <globalinfo.h>
#include <imagefiledata.h>
#include <osd.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

#include <QSignalSpy>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kModel = 25300; // no family with its own rules
// The same number goes into the device's current scene and into its stored record, so a rebuild
// looks up the record that the test filled.
constexpr int kPreset = 2;

// Group 1, source 2 and type 1 repeat the input that devices() registers. They must stay in step,
// because the test of the spliced window expects the item's model to report that input's name for
// the window.
StateModel::StitchingWindow storedWindow(int number, QRect at, int priority = 1)
{
    StateModel::StitchingWindow w;
    w.setWindowNum(number);
    w.setSwitch(true);
    w.setHardGroupNo(1);
    w.setInputSourceNo(2);
    w.setInputSourceType(EInputSourceType(1));
    w.setLocation(at.topLeft());
    w.setSize(at.size());
    w.setWindowPriorityProperty(priority);
    return w;
}

} // namespace

// Base for the rebuild and write-back tests. A test fills the models through devices(), calls
// refreshWindow() on the manager, then compares the items on the canvas with the records from
// stored(); the fixture's sink shows whether anything was sent.
class RebuildTest : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        StageDeskFixture::SetUp();
        // This one capability entry covers kModel. WindowCount 4 is the limit that the write-back
        // tests run into, and the minimum width of 16 is lower than the 31 expected for narrow
        // windows on a cropped input.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("1.0"), kModel, QStringLiteral("W"), 2,
            {{QStringLiteral("windowProperty"),
              {{"AnyPositionWindow", "true"}, {"WindowCount", "4"}, {"WindowMinWidth", "16"},
               {"WindowMinHeight", "16"}, {"WindowMaxWidth", "8192"}, {"WindowMaxHeight", "8192"},
               {"WindowLeftX", "-8192"}, {"WindowUpY", "-8192"}, {"WindowRightX", "8192"}, {"WindowDownY", "8192"},
               {"IsSupportInputCutWindowMinWidth", "true"}}},
             {QStringLiteral("OSDProperty"), {{"SupportNewOSD", "false"}, {"ImageMaxWidth", "4096"}}}}}});
        // Mode 1 is the one in which an unavailable record stays hidden; a test that wants the
        // program canvas switches to 2 itself.
        canvas.setCurMode(1);
    }
    // The models are shared singletons, so they are emptied here to keep one test's devices and
    // records out of the next. The base fixture is torn down last, the reverse of SetUp().
    void TearDown() override
    {
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // Devices at x 0, 1920, ... each with one 1920-wide input and the given windows.
    QList<DeviceBaseInfo> devices(const QList<QList<StateModel::StitchingWindow>> &windows, bool available = true)
    {
        // For each inner list one device is registered in the book, control data and scene models.
        // Only after the loop is the group made current and the canvas initialised, so that
        // initData() finds complete data. An inner list may be empty, which gives a device without
        // windows.
        QList<DeviceBaseInfo> list;
        StateModel::DeviceDataInfo group;
        for (int i = 0; i < windows.size(); ++i) {
            DeviceBaseInfo d = makeDevice(QStringLiteral("COM%1").arg(i + 1), kModel, 1.0);
            d.setDevIndex(i);
            StateModel::DeviceBookModel::getInstance()->addDevice(d);
            StateModel::DeviceControlData data;
            StateModel::GlobalInfo global;
            // The global info is read into a local, changed and set back, so the fields not
            // touched here keep their defaults.
            data.getGlobalInfo(global);
            CommonType::em_DEVICEMODEL normal = CommonType::DEVICEMODEL_NORMAL;
            global.setEmSplitMode(normal);
            global.setIsOffOSD(1);
            data.setGlobalInfo(global);
            data.setCurrentScenesNo(kPreset);
            StateModel::InputInfo info;
            info.setGroupNo(1);
            info.setInputSourceNo(2);
            info.setInputSourceType(EInputSourceType(1));
            info.setName(QStringLiteral("HDMI 1"));
            StateModel::EDIDData edid;
            edid.setActiveWidth(1920);
            edid.setActiveHeight(1080);
            StateModel::InputPropertyData input;
            input.setInputInfo(info);
            input.setEDIDData(edid);
            data.setInputResolution({input});
            StateModel::OutputMosaicInfo mosaic;
            // Outputs lie side by side without a gap: device 0 covers x 0 to 1919 and device 1
            // covers 1920 to 3839. The splicing tests count on that border at 1920.
            mosaic.setOutputInfoList(
                {StateModel::OutputInfo(QPoint(1920 * i, 0), QSize(1920, 1080), StateModel::InputInfo())});
            data.setOutputMosaicInfo(mosaic);
            data.setOutputMosaicInfoPGM(mosaic);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
            StateModel::DeviceScenesData scene;
            scene.setScenesNo(kPreset);
            scene.setIsAvailable(available);
            scene.setWindowsList(windows[i]);
            // Preview and program get the same record, so a difference between the two canvases
            // comes from the mode and not from the data.
            StateModel::ScenesDataModel::getInstance()->addNormalPVWDeviceScenesData(d, kPreset, scene);
            StateModel::ScenesDataModel::getInstance()->addNormalPGMDeviceScenesData(d, scene);
            group.addDevice(d);
            list.append(d);
        }
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        canvas.initData();
        return list;
    }
    // Returns the preview record itself, not a copy: tests change it through this pointer and the
    // next refreshWindow() shows the change. The program record is a separate entry and is not
    // reached from here.
    StateModel::DeviceScenesData *stored(const DeviceBaseInfo &d)
    {
        return StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, d,
                                                                                   kPreset);
    }
    // The cast is unchecked and relies on kWindowKind holding nothing but WindowItem objects. The
    // list reflects the moment of the call, so tests fetch it again after each rebuild.
    QList<WindowItem *> windowItems()
    {
        QList<WindowItem *> items;
        for (Programming::IGraphicsItem *item : manager()->getItemListByType(WindowItemManager::kWindowKind))
            items.append(static_cast<WindowItem *>(item));
        return items;
    }
    WindowItemManager *manager() { return canvas.getWindowItemManger(); }

    GraphicsScene canvas;
};

TEST_F(RebuildTest, ASplicedWindowStoredOnTwoDevicesBecomesOneItemWithBothInputsAndNumbers)
{
    // The window covers x 1700 to 2099, so 220 pixels lie on the first device and 180 on the
    // second. Both devices store the full rectangle, each under its own number, 0 and 3, and the
    // rebuild has to recognise the two records as one window.
    const QRect at(1700, 100, 400, 300);
    const QList<DeviceBaseInfo> group = devices({{storedWindow(0, at)}, {storedWindow(3, at)}});

    manager()->refreshWindow();

    const QList<WindowItem *> items = windowItems();
    ASSERT_EQ(items.size(), 1);
    auto *model = dynamic_cast<WindowModel *>(items[0]->getModel());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getDeviceWindowNum(group[0]), 0);
    EXPECT_EQ(model->getDeviceWindowNum(group[1]), 3);
    EXPECT_EQ(model->getInputPropertyData(group[1]).getInputInfo().getName(), QStringLiteral("HDMI 1"));
    EXPECT_EQ(items[0]->getItemId(), 0) << "the combined number is the lowest free one";
    EXPECT_EQ(stored(group[0])->getWindowPresetNum(0), 0) << "the stored map names the item, for the next rebuild";
    EXPECT_EQ(stored(group[1])->getWindowPresetNum(3), 0);
    EXPECT_EQ(manager()->getWindowItemCount(group[0]), 1);
    EXPECT_EQ(manager()->getWindowItemCount(group[1]), 1);
    EXPECT_EQ(items[0]->pos(), QPointF(at.topLeft()));
    EXPECT_EQ(items[0]->getDeviceItemList().size(), 2);
    EXPECT_TRUE(sink.calls.isEmpty()) << "a rebuild writes nothing to the devices";
}

TEST_F(RebuildTest, NarrowWindowsOnACroppedInputOpenAtTheLeastWidthTheInputAllows)
{
    // Widths 10 and 30 are below the least width and 31 is exactly on it. 30 is already above the
    // capability's minimum of 16, so widening it to 31 shows that the input's bound applies and
    // not the general one.
    devices({{storedWindow(0, QRect(0, 0, 10, 100)), storedWindow(1, QRect(0, 200, 30, 100)),
              storedWindow(2, QRect(0, 400, 31, 100))}});
    manager()->refreshWindow();
    const QList<WindowItem *> items = windowItems();
    ASSERT_EQ(items.size(), 3);
    for (WindowItem *item : items)
        EXPECT_EQ(item->getwidth(), 31) << item->getItemId();
    QList<StateModel::StitchingWindow> kept;
    stored(StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().first())->getWindowsList(kept);
    EXPECT_EQ(kept[0].getSize().width(), 10) << "the stored window keeps its width";
}

TEST_F(RebuildTest, TheBackgroundWindowLiesUnderTheWindowsUnlessABackgroundLayerIsOn)
{
    StateModel::StitchingWindow background = storedWindow(1, QRect(50, 50, 400, 300));
    // 168 marks the window as a background. Its stored place of (50, 50) and size of 400 by 300
    // are then ignored for display, as the checks below expect the device's origin and full width.
    background.setBkgEnable(168);
    const QList<DeviceBaseInfo> group = devices({{storedWindow(0, QRect(0, 0, 200, 100)), background}});
    manager()->refreshWindow();
    QList<WindowItem *> items = windowItems();
    ASSERT_EQ(items.size(), 2);
    // The background is found by its number, so the test does not depend on the order in which the
    // manager lists its items.
    WindowItem *back = items[0]->getItemId() == 1 ? items[0] : items[1];
    EXPECT_DOUBLE_EQ(back->zValue(), 2.9);
    EXPECT_EQ(back->pos(), QPointF(0, 0)) << "it covers its device";
    EXPECT_EQ(back->getwidth(), 1920);

    StateModel::ImageControlData layer;
    layer.setOsdSwitch(true);
    // The layer is switched on in the stored record, so it takes effect only with the next
    // rebuild. That rebuild then leaves out the background window and keeps window 0.
    stored(group[0])->setBkgControlDataList({layer});
    manager()->refreshWindow();
    items = windowItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->getItemId(), 0);
}

TEST_F(RebuildTest, AnUnavailableRecordShowsOnlyOnTheProgramCanvas)
{
    devices({{storedWindow(0, QRect(0, 0, 200, 100))}}, false);
    manager()->refreshWindow();
    EXPECT_TRUE(windowItems().isEmpty());

    // Nothing in the records changes between the two rebuilds. The mode alone decides whether the
    // unavailable record is shown.
    canvas.setCurMode(2);
    manager()->refreshWindow();
    EXPECT_EQ(windowItems().size(), 1);
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST_F(RebuildTest, ClosedWindowsAreLeftOutAndAnEmptyGroupOnlyResetsTheEditState)
{
    StateModel::StitchingWindow closed = storedWindow(1, QRect(0, 0, 100, 100));
    closed.setSwitch(false);
    devices({{storedWindow(0, QRect(0, 0, 200, 100)), closed}});
    manager()->refreshWindow();
    ASSERT_EQ(windowItems().size(), 1);

    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    // The spy is created after the first rebuild, so the count of one belongs to the rebuild with
    // the empty group.
    QSignalSpy undo(manager(), &WindowItemManager::signal_updateUndoStatus);
    manager()->refreshWindow();
    EXPECT_EQ(windowItems().size(), 1) << "the items stay";
    EXPECT_TRUE(manager()->windowItemCount().isEmpty());
    ASSERT_EQ(undo.count(), 1);
}

TEST_F(RebuildTest, FirstGenerationLayersAreBuiltAndStackedWithoutWritingBack)
{
    // One device with no windows: the outer braces are the list of devices, the inner pair its
    // empty window list.
    const QList<DeviceBaseInfo> group = devices({{}});
    QList<StateModel::OSD> records;
    for (int n : {0, 1}) {
        StateModel::OSD record;
        record.setOSDNo(n);
        record.setIsAvailable(true);
        record.setLocation(QPoint(100 * n, 10));
        record.setSize(QSize(16, 2));
        record.setCompletionImageWidth(16);
        // 16 by 2 pixels at 3 bytes each make 96 bytes. With each byte 0x40 the expected pixel is
        // the same grey whatever the channel order.
        record.setImage(QByteArray(16 * 2 * 3, '\x40'));
        record.setPriority(n + 1);
        records.append(record);
    }
    stored(group[0])->setOSDInfoList(records);

    manager()->refreshWindow();

    const Programming::IItemManager::ItemList osd = manager()->getItemListByType(WindowItemManager::kOsdKind);
    ASSERT_EQ(osd.size(), 2u);
    auto *second = static_cast<OSDItem *>(osd.back());
    EXPECT_EQ(second->getItemId(), 2) << "layer number + 1";
    EXPECT_EQ(second->getOsdIndex(), 1) << "the model's layer number";
    EXPECT_EQ(second->pos(), QPointF(100, 10));
    EXPECT_TRUE(second->hasImage());
    EXPECT_EQ(second->getImageOriginal().pixel(0, 0), qRgb(0x40, 0x40, 0x40));
    EXPECT_TRUE(sink.calls.isEmpty()) << "stacking while building sends no 17/2";
}

// ---- Spliced write-back -------------------------------------------------------------------

class WriteBackTest : public RebuildTest
{
protected:
    // Device A at x 0 with window 0, device B at x 1920 with windows numbered as given.
    void SetUp() override
    {
        // The base SetUp() must run first, since devices() needs the capability and the canvas
        // mode.
        RebuildTest::SetUp();
        QList<StateModel::StitchingWindow> onB;
        int priority = 0;
        // bNumbers() is virtual and is called from SetUp(), not from a constructor, so a derived
        // fixture's numbers are used. B's windows are 40 wide, 50 apart and at y 700, clear of the
        // moved window at y 100 to 399. Number 3, for example, lands at x 2080.
        for (int n : bNumbers())
            onB.append(storedWindow(n, QRect(1920 + 10 + 50 * n, 700, 40, 40), priority++));
        group = devices({{storedWindow(0, QRect(100, 100, 400, 300), 5)}, onB});
        manager()->refreshWindow();
        // The rectangles are set by hand after the rebuild, so that the splicing checks work with
        // exactly these two areas.
        manager()->deviceRects().clear();
        manager()->deviceRects().insert(group[0], QRectF(0, 0, 1920, 1080));
        manager()->deviceRects().insert(group[1], QRectF(1920, 0, 1920, 1080));
        // The window on A is picked by its position, since A and B both have a window numbered 0.
        // A failed assertion here also keeps the test body from running.
        for (WindowItem *item : windowItems())
            if (item->pos() == QPointF(100, 100))
                moving = item;
        ASSERT_NE(moving, nullptr);
    }
    virtual QList<int> bNumbers() const { return {0, 1, 3}; }
    // Drags the window to x and runs both checks as a move does; their result.
    bool moveTo(double x)
    {
        // The old position and size are taken before anything moves, because both checks need
        // them; a refused move puts the item back at the old place.
        const QPointF old = moving->pos();
        const QSize oldSize(int(moving->getwidth()), int(moving->getheight()));
        moving->setPos(x, old.y());
        // Item and model each hold a position, and both must have the new one before the checks
        // run.
        static_cast<WindowModel *>(moving->getModel())->setPos(moving->pos());
        bool changed = false;
        // The second check runs only if the first accepts the move. Both report through the same
        // flag, which is kept in lastChanged even when the move is refused.
        const bool ok = manager()->updateSplicingWF900Window(moving, old, oldSize, changed)
                        && manager()->updateSplicingDeviceScenceData(moving, old, oldSize, changed);
        lastChanged = changed;
        return ok;
    }
    // Window counts equal the windows that each device's items hold.
    void expectCountsMatchTheWindows()
    {
        // The manager's count is compared with a fresh count taken from the models. A window
        // across both devices adds one to each of them.
        for (const DeviceBaseInfo &d : group) {
            int held = 0;
            for (WindowItem *item : windowItems())
                held += static_cast<WindowModel *>(item->getModel())->getDeviceBaseList().contains(d) ? 1 : 0;
            EXPECT_EQ(manager()->getWindowItemCount(d), held) << d.getCommPortName().toStdString();
        }
    }
    // Records that are switched off stay out of this list, so a window that left a device no
    // longer appears here.
    QList<StateModel::StitchingWindow> openOn(const DeviceBaseInfo &d)
    {
        return stored(d)->getValidWindowsList();
    }

    QList<DeviceBaseInfo> group;
    // Not owned by the fixture; it points to the item that SetUp() found on the canvas.
    WindowItem *moving = nullptr;
    bool lastChanged = false;
};

TEST_F(WriteBackTest, OverlappingBByOnePixelEntersItWhileTouchingItDoesNot)
{
    expectCountsMatchTheWindows();
    // At x 1520 the 400 wide window ends with pixel 1919, just before B. One step further its last
    // pixel is 1920, the first of B, and B gets a record of it.
    ASSERT_TRUE(moveTo(1920 - 400));
    EXPECT_FALSE(lastChanged) << "edge to edge is not inside B";
    EXPECT_EQ(openOn(group[1]).size(), 3);

    ASSERT_TRUE(moveTo(1920 - 400 + 1));
    EXPECT_TRUE(lastChanged);
    EXPECT_EQ(openOn(group[1]).size(), 4);
    EXPECT_EQ(openOn(group[0]).size(), 1) << "A keeps its record";
    EXPECT_TRUE(sink.calls.isEmpty()) << "nothing left, nothing sent here";
    expectCountsMatchTheWindows();
}

TEST_F(WriteBackTest, AWindowMovedFromAToBLeavesAAndTakesBsFirstFreeNumber)
{
    ASSERT_TRUE(moveTo(2400));
    auto *model = static_cast<WindowModel *>(moving->getModel());
    EXPECT_EQ(model->getDeviceBaseList(), QList<DeviceBaseInfo>{group[1]});
    EXPECT_EQ(model->getDeviceWindowNum(group[1]), 2) << "0, 1 and 3 are in use";
    EXPECT_EQ(model->getDeviceWindowNum(group[0]), -1);
    EXPECT_TRUE(openOn(group[0]).isEmpty()) << "A's record is switched off";
    bool found = false;
    for (const StateModel::StitchingWindow &w : openOn(group[1]))
        found = found || w.getWindowNum() == 2;
    EXPECT_TRUE(found);
    // Only the device that was left is told, with command 28/0. B's new record is stored, but
    // nothing is sent to B here.
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls[0].devices.keys(), QList<DeviceBaseInfo>{group[0]});
    EXPECT_EQ(int(sink.calls[0].devices.first().masterCmd), 28);
    EXPECT_EQ(sink.calls[0].devices.first().subCmd, 0);
    expectCountsMatchTheWindows();

    // B's windows are numbered by the stacking of their items, the moved one included.
    QList<int> priorities;
    for (const StateModel::StitchingWindow &w : openOn(group[1]))
        priorities.append(w.getWindowPriority());
    std::sort(priorities.begin(), priorities.end());
    // The moved window came with priority 5 while B's had 0, 1 and 2. Afterwards the four run from
    // 0 to 3 without gaps; they are sorted first because this check is about the set of numbers,
    // not which window has which.
    EXPECT_EQ(priorities, (QList<int>{0, 1, 2, 3}));
}

// B starts with four windows, exactly the WindowCount of the capability, so one more must be
// refused.
class WriteBackAtLimitTest : public WriteBackTest
{
protected:
    QList<int> bNumbers() const override { return {0, 1, 2, 3}; }
};

TEST_F(WriteBackAtLimitTest, ADeviceAtItsLimitRefusesTheWholeMove)
{
    const QPointF before = moving->pos();
    // The refusal covers both sides: A keeps its record and its place in the model's device list,
    // although the window would have left A entirely.
    EXPECT_FALSE(moveTo(2400));
    EXPECT_EQ(moving->pos(), before);
    EXPECT_EQ(static_cast<WindowModel *>(moving->getModel())->getDeviceBaseList(), QList<DeviceBaseInfo>{group[0]});
    EXPECT_EQ(openOn(group[1]).size(), 4);
    EXPECT_EQ(openOn(group[0]).size(), 1);
    EXPECT_TRUE(sink.calls.isEmpty());
    expectCountsMatchTheWindows();
}

// The window across both devices goes with A, yet B still holds its piece of it: the canvas
// shows that piece and counts it, so that B cannot be given a window beyond its limit.
TEST_F(WriteBackTest, ADeviceLeavingTakesItsItemsWithItAndTheOthersKeepTheirPieces)
{
    // The moved window now spans both devices.
    ASSERT_TRUE(moveTo(1920 - 200));
    auto *model = static_cast<WindowModel *>(moving->getModel());
    ASSERT_EQ(model->getDeviceBaseList().size(), 2);
    StateModel::ImageControlData layer;
    StateModel::ImageFileData none;
    // One layer item on each device: the logo on B must survive A's departure and the one on A
    // must go. Each is added to the canvas for display and to the manager, whose lists the checks
    // below read.
    auto *logoOnB = new OSDItem;
    logoOnB->setModel(new OSDModel(group[1], layer, none, 1));
    canvas.addItem(logoOnB);
    manager()->addItem(WindowItemManager::kLogoKind, logoOnB);
    auto *osdOnA = new OSDItem;
    osdOnA->setModel(new OSDModel(group[0], layer, none, 0));
    canvas.addItem(osdOnA);
    manager()->addItem(WindowItemManager::kOsdKind, osdOnA);
    manager()->setCopyWindowItem(moving);
    // An empty command is enough to make canUndo() true beforehand. The stack takes ownership of
    // it.
    manager()->undoStack()->push(new QUndoCommand(QStringLiteral("move")));
    // Four at this point: B's windows 0, 1 and 3 and its part of the spanning window. The count
    // must be the same after A has gone.
    const int onB = manager()->getWindowItemCount(group[1]);

    QList<DeviceBaseInfo> gone{group[0]};
    canvas.refreshDelDeviceData(gone);
    // No event loop runs in the test, so deletions postponed with deleteLater() are carried out
    // here, before the items are looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (WindowItem *item : windowItems())
        EXPECT_FALSE(static_cast<WindowModel *>(item->getModel())->getDeviceBaseList().contains(group[0]));
    EXPECT_EQ(windowItems().size(), 4) << "B's own windows stay, and B's piece of the one across";
    EXPECT_EQ(manager()->getWindowItemCount(group[1]), onB);
    EXPECT_EQ(manager()->getWindowItemCount(group[1]), openOn(group[1]).size());
    EXPECT_TRUE(manager()->getItemListByType(WindowItemManager::kOsdKind).empty());
    EXPECT_EQ(manager()->getItemListByType(WindowItemManager::kLogoKind).size(), 1u);
    // The copied window was partly on A and the undo step dates from before the removal, so
    // neither may outlast it.
    EXPECT_EQ(manager()->getCopyWindowItem(), nullptr);
    EXPECT_FALSE(manager()->undoStack()->canUndo());
}

// B gets a single window, so the move across the border stays well below the limit of four.
class PasteTest : public WriteBackTest
{
protected:
    QList<int> bNumbers() const override { return {0}; }
};

TEST_F(PasteTest, PastingASplicedWindowMakesOneNormalWindowAtTheOrigin)
{
    ASSERT_TRUE(moveTo(1920 - 200));
    auto *model = static_cast<WindowModel *>(moving->getModel());
    model->saveCurrentInfo();
    // The source is marked as a background only in its model, just before it is copied, to show
    // that the mark does not carry over to the pasted window.
    model->getStitchWindowInfo()->setBkgEnable(168);
    manager()->setCopyWindowItem(moving);
    const int before = windowItems().size();

    WindowItem *pasted = manager()->copyWindowItem();

    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(windowItems().size(), before + 1) << "one item for both devices";
    EXPECT_EQ(pasted->pos(), QPointF(0, 0));
    auto *copy = static_cast<WindowModel *>(pasted->getModel());
    // Pasted at the origin with the copied size, it lies on A alone, and its devices follow.
    EXPECT_EQ(copy->getDeviceBaseList(), QList<DeviceBaseInfo>{group[0]});
    EXPECT_EQ(copy->getStitchWindowInfo()->getBkgEnable(), 0) << "a pasted background window is a normal one";
    EXPECT_NE(pasted->getWindowIndex(), moving->getWindowIndex());
}
