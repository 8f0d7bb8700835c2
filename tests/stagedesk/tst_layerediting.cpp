// Layer editing on a canvas: opening windows within the device limits, undo and redo,
// moves, property edits and clones, with what reaches the devices recorded by the
// fixture's sink.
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

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <netparamter.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <scenesdatamodel.h>

#include <QGraphicsView>
#include <QMouseEvent>
#include <QApplication>
#include <QAction>
#include <QMenu>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QPointer>
#include <QTranslator>
#include <QUndoStack>

#include <functional>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;
using ItemList = Programming::IItemManager::ItemList;

namespace {

// A model number goes to two places that have to agree: capabilities(), which fills the table of
// limits, and addDevice(), which makes the device judged by it. kGeneric serves the tests that
// need no family rule; the others each bring in the rule or behaviour of one family.
constexpr int kGeneric = 20001;
constexpr int kW2270 = 0x620D;
constexpr int kW2370 = 0x6208;
constexpr int kBY5 = 0x710D;
constexpr int kZW38 = 0x6204;
constexpr int kWF900 = 0x620C;
constexpr int kWG41 = 0x7102;
constexpr int kKovra = 0x7504;

// Compared letter by letter with what the box hook records, so it has to follow the program's text
// exactly. It is not tied to a full device alone: a drop outside both devices of a group and two
// of the BY5 2.3 rows expect this same text.
const QString kCountText =
    QStringLiteral("The current window number has exceed the maximum support window size of the product!");

using Attributes = QList<QPair<QString, QString>>;

// Group and timing carry meaning for the tests: group 0 makes a generic input A-class, and with
// timing 0 the EDID size is ignored, so that 1920 x 1080 opens at 800 x 600 instead of 960 x 540.
// The name is what the source menu shows, so a second input on the same device needs a name of its
// own as well as its own number.
StateModel::InputPropertyData inputRecord(int type, int number, int group, QSize edid, int timing = 1,
                                          QString name = QStringLiteral("DVI1"))
{
    StateModel::InputPropertyData record;
    StateModel::InputInfo info;
    info.setInputType(type);
    info.setInputSourceNo(number);
    info.setGroupNo(group);
    info.setTimingStatus(timing);
    info.setName(name);
    record.setInputInfo(info);
    StateModel::EDIDData data;
    data.setActiveWidth(edid.width());
    data.setActiveHeight(edid.height());
    record.setEDIDData(data);
    return record;
}

// A plain (not A-class) 1080p input of the generic family: group 1, HDMI-free type 3.
StateModel::InputPropertyData plainInput(QSize edid = QSize(1920, 1080))
{
    // Source number 1 and the default name DVI1 are what later checks read back from the records
    // and the menus. Give any further input of the device another number, or a switch between the
    // two could not be told from no switch.
    return inputRecord(3, 1, 1, edid);
}

// Command keys become text so that a whole run of writes can be compared as one QStringList, order
// and count included, and a failure prints the keys.
QString keyText(const CommonType::ST_CmdType &k)
{
    return QStringLiteral("(%1, %2)").arg(int(k.masterCmd)).arg(k.subCmd);
}

// The models behind a canvas are process-wide singletons, so a test sets them up in a fixed order:
// capabilities(), then addDevice(), select() and choose(), then the GraphicsScene, then initData()
// or sideBySide() if the outputs matter, and drop() last. Results are read from three places that
// should agree: the window item, the scene data through storedWindow(), and the commands recorded
// in sink.
class LayerEditing : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up ahead of the rest and torn down after it. The list of boxes
        // outlives a test, so it is emptied before the hook can add to it.
        StageDeskFixture::SetUp();
        boxes().clear();
        // Of the three strings the hook is handed, the middle one is kept, so the tests compare
        // box texts and leave the other two unchecked. A refusal can then be counted as well as
        // read: a list of one entry also proves that one box came up.
        WindowItemManager::setInformationBox(
            [](const QString &, const QString &text, const QString &) { boxes().append(text); });
    }
    void TearDown() override
    {
        // The hook is installed through a static call and would stay in force for whatever runs
        // next in the process, so it is taken out here. The signal type set by choose() and the
        // model tables are process-wide too and go back for the same reason.
        WindowItemManager::setInformationBox(nullptr);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // A function-local static, because the hook captures nothing and needs a place it can reach
    // without the fixture object. It keeps its entries until someone clears it, which is why the
    // tests that loop over refusal rows clear it at the top of each row.
    static QStringList &boxes()
    {
        static QStringList list;
        return list;
    }
    // One capability per model with the given window properties on top of wide limits.
    static void capabilities(const QList<QPair<int, Attributes>> &models, const QString &version = "2.0")
    {
        // The rows are gathered first and installed in one go, so a test that needs two models
        // passes both in one call, as the clone range test does. Call this ahead of addDevice(),
        // since it resets the models that addDevice() then fills.
        QList<StateModelTest::Capability> list;
        for (const auto &model : models) {
            // These defaults are wide enough that size and place do not get in the way: windows
            // may lie anywhere within 10000 pixels of the origin. A test of a placement or size
            // rule has to pass the narrower value itself, for example AnyPositionWindow as false
            // to bind windows to the outputs.
            Attributes window{{"WindowMinWidth", "64"},   {"WindowMinHeight", "64"},  {"WindowMaxWidth", "8192"},
                              {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-10000"}, {"WindowRightX", "10000"},
                              {"WindowUpY", "-10000"},     {"WindowDownY", "10000"},  {"AnyPositionWindow", "true"}};
            // A model's own values replace the wide defaults.
            for (const auto &own : model.second) {
                // The default of the same name is removed before the model's value is appended, so
                // a name stands once in the row. With AnyPositionWindow given as false, the entry
                // with true goes and the new one is added at the end. A name without a default
                // removes nothing, and if a model lists a name twice the later value stays.
                window.erase(std::remove_if(window.begin(), window.end(),
                                            [&own](const auto &a) { return a.first == own.first; }),
                             window.end());
                window.append(own);
            }
            // The count is filled in after the overrides, and just when the model gave none, so no
            // erase is needed for it. Sixteen is well above what the tests open, which keeps the
            // limit out of the way unless a test sets it.
            if (std::none_of(window.begin(), window.end(), [](const auto &a) { return a.first == "WindowCount"; }))
                window.append(qMakePair(QStringLiteral("WindowCount"), QStringLiteral("16")));
            // The row carries the version as text beside the model number, so a device of another
            // version needs the matching text here. The family table passes both from one value,
            // 2.3 becoming "2.3".
            list.append({version, model.first, QStringLiteral("W"), 2, {{QStringLiteral("windowProperty"), window}}});
        }
        StateModelTest::resetModels(list);
    }
    // Enters the device in the device book, in the control data and in the scene data, and returns
    // the object that later calls use to name it. With control false the control data are left
    // out, and the inputs passed along are then not used. The online flag is set before any model
    // is handed the device.
    DeviceBaseInfo addDevice(const QString &port, int model, const QList<StateModel::InputPropertyData> &inputs,
                             bool control = true, double version = 2.0, bool online = false)
    {
        DeviceBaseInfo device = makeDevice(port, model, version);
        device.setLinkPortDescName(port);
        device.setIsOnlineState(online);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        if (control) {
            StateModel::DeviceControlData data;
            data.setInputResolution(inputs);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        }
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 4);
        return device;
    }
    // Makes the devices the current group and the first of them the one whose signals are current.
    // Two members make a spliced group, where a window can span both. Selecting again replaces the
    // group for a canvas that already exists, which the clone range test uses to change family
    // under the same window.
    static void select(const QList<DeviceBaseInfo> &devices)
    {
        StateModel::DeviceDataInfo group;
        for (const DeviceBaseInfo &d : devices)
            group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        DeviceBaseInfo first = devices.value(0);
        StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(first);
    }
    // Sets the source that the next drop() opens. It is read at the drop, not when the canvas is
    // made, so a test can choose, drop, choose again and drop again on one canvas. It does not
    // check that the device offers the source; addDevice() has to have been given it.
    static void choose(const StateModel::InputPropertyData &record)
    {
        StateModel::InputInfo info = record.getInputInfo();
        StateModel::DeviceControlDataModel::getInstance()->setCurSelSiganl(info);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
    }
    // Looks up the scene data for the preset and mode the canvas is on, so the answer follows the
    // canvas and not a fixed slot. The pointer leads to the stored data themselves: what a test
    // puts in through it is what the canvas and storedWindow() find next.
    StateModel::DeviceScenesData *sceneOf(GraphicsScene &scene, DeviceBaseInfo device)
    {
        return scene.getWindowItemManger()->getCurDeviceSceneData(device, scene.getWindowItemManger()->getPresetIndex(),
                                                                  scene.getCurMode());
    }
    // The devices side by side on the canvas, each with one output of 1920 x 1080.
    static void sideBySide(GraphicsScene &scene, const QList<DeviceBaseInfo> &devices)
    {
        // Device i takes the stretch from x = 1920 * i, so a pair covers 0 to 1920 and 1920 to
        // 3840, both 1080 high. Each device needs its control data by now, since the result of the
        // lookup is used directly.
        for (int i = 0; i < devices.size(); ++i) {
            StateModel::OutputMosaicInfo mosaic;
            mosaic.setOutputInfoList(
                {StateModel::OutputInfo(QPoint(1920 * i, 0), QSize(1920, 1080), StateModel::InputInfo())});
            mosaic.setRow(1);
            mosaic.setColumn(1);
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(i))->setOutputMosaicInfo(
                mosaic);
        }
        // The canvas builds its device items from the mosaics, so this has to come after the loop.
        // Windows dropped later are assigned to devices by where these items lie.
        scene.initData();
    }
    // Opens a window as a drop at pos on a large canvas.
    WindowItem *drop(GraphicsScene &scene, QPointF pos = QPointF(0, 0))
    {
        // The rectangle is much larger than the device areas the tests lay out. A drop at (5000,
        // 3000) is still inside it, so when such a drop is refused the devices were the reason and
        // not the edge of the canvas.
        return scene.addWindowItem(pos, QRectF(0, 0, 7680, 4320));
    }
    // One entry stands for one send, not for one device: of a write that goes to two devices only
    // the first device's key is taken. Reads are skipped, so a test that expects a read looks at
    // sink.calls itself.
    QStringList writes() const
    {
        QStringList out;
        for (const auto &call : sink.calls)
            if (call.kind == QLatin1String("write") && !call.devices.isEmpty())
                out.append(keyText(call.devices.first()));
        return out;
    }
    // Returns a copy, so changing it does not touch the scene data until it is handed back through
    // sceneOf(). The number is the one the device gives the window, which on a spliced group can
    // differ from device to device. Whether the window is open is told by getSwitch() and not by
    // the presence of a record.
    StateModel::StitchingWindow storedWindow(GraphicsScene &scene, DeviceBaseInfo device, int number)
    {
        StateModel::StitchingWindow record;
        sceneOf(scene, device)->getWindowDataInfo(record, number);
        return record;
    }
};

TEST_F(LayerEditing, ADroppedSourceOpensAtItsDefaultSizeAndIsSentOnceAsOneUndoStep)
{
    struct Row
    {
        QSize edid;
        int timing;
        QSize expected;
    };
    // The rows trace the default size. 1920 x 1080 is halved to 960 x 540, 800 x 600 is kept, and
    // 801 x 600 is already halved, with 400.5 cut to 400. 40 x 20 is enlarged by 3.2 to 128 x 64
    // so that the shorter side reaches the minimum of 64 with the shape kept. An empty size falls
    // back to 64 x 64, and without timing the size is 800 x 600.
    const Row rows[] = {{{1920, 1080}, 1, {960, 540}}, {{800, 600}, 1, {800, 600}}, {{801, 600}, 1, {400, 300}},
                        {{40, 20}, 1, {128, 64}},      {{0, 0}, 1, {64, 64}},       {{1920, 1080}, 0, {800, 600}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1x%2 timing %3").arg(row.edid.width()).arg(row.edid.height()).arg(row.timing).toStdString());
        capabilities({{kGeneric, {}}});
        const StateModel::InputPropertyData input = inputRecord(3, 1, 1, row.edid, row.timing);
        DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
        select({device});
        choose(input);
        sink.calls.clear();
        GraphicsScene scene;
        // The spy is connected before the drop because the signal is sent while the window opens.
        // Its two values tell whether undo and redo are possible, so after the opening step they
        // are true and false.
        QSignalSpy undoStatus(scene.getWindowItemManger(), &WindowItemManager::signal_updateUndoStatus);
        WindowItem *window = drop(scene, QPointF(100, 50));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->scene(), &scene);
        EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), QSizeF(row.expected));
        EXPECT_EQ(window->getWindowTitle().trimmed(), QStringLiteral("L1"));
        // QUndoStack runs a command's redo as soon as it is pushed. One write together with one
        // step on the stack therefore shows that the opening is sent by one path and not by the
        // drop and the step both.
        EXPECT_EQ(writes(), QStringList{"(28, 4096)"});
        EXPECT_EQ(scene.getWindowItemManger()->undoStack()->count(), 1);
        EXPECT_EQ(scene.getWindowItemManger()->getWindowItemCount(device), 1);
        ASSERT_FALSE(undoStatus.isEmpty());
        EXPECT_EQ(undoStatus.last(), (QList<QVariant>{true, false}));
        const StateModel::StitchingWindow stored = storedWindow(scene, device, 0);
        EXPECT_TRUE(stored.getSwitch());
        EXPECT_EQ(stored.getSize(), row.expected);
        EXPECT_EQ(stored.getLocation(), QPoint(100, 50));
        EXPECT_EQ(stored.getInputSourceNo(), 1);
        EXPECT_TRUE(boxes().isEmpty());
    }
}

// The lookup returns the lowest number not in use, and for an empty canvas that is 0. With windows
// numbered 0, 1 and 3 the gap at 2 is found. When 2 is passed as used as well, 3 is already taken
// and the answer is 4.
TEST_F(LayerEditing, NewWindowsTakeTheFirstFreeNumbers)
{
    capabilities({{kGeneric, {}}});
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    EXPECT_EQ(manager->getItemIndex(65539), 0);
    EXPECT_EQ(manager->getItemPriority(65539), 0);
    QList<WindowItem *> items;
    for (int n : {0, 1, 3}) {
        auto *item = new WindowItem;
        item->setWindowIndex(n);
        item->setPriorityNum(n);
        // An item has to go to both: the scene shows and owns it, while the manager's list is what
        // the number lookup goes through. Here the items carry no model, since number and priority
        // are enough for the lookup.
        scene.addItem(item);
        manager->addItem(65539, item);
    }
    EXPECT_EQ(manager->getItemIndex(65539), 2);
    EXPECT_EQ(manager->getItemPriority(65539), 2);
    EXPECT_EQ(manager->getItemIndex(65539, 2), 4); // a number counted as used
}

// Numbers that repeat are each counted in the walk: with windows at priorities 0, 0 and
// 1 a new window gets priority 3, and that is what its record for the device holds.
TEST_F(LayerEditing, RepeatedPrioritiesEachCountInTheWalk)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    // The three windows are built by hand because the drops of the other tests hand out distinct
    // priorities. Looking for the lowest missing value would give 2 here; counting each window,
    // repeats included, gives 3, and one more used 0 makes it 4.
    WindowItemManager *manager = scene.getWindowItemManger();
    const QList<QPair<int, int>> present = {{0, 0}, {1, 0}, {2, 1}}; // (window index, priority)
    for (const auto &p : present) {
        auto *item = new WindowItem;
        item->setWindowIndex(p.first);
        item->setPriorityNum(p.second);
        scene.addItem(item);
        manager->addItem(65539, item);
    }
    EXPECT_EQ(manager->getItemPriority(65539), 3);
    EXPECT_EQ(manager->getItemPriority(65539, 0), 4) << "a used number counts once more";
    WindowItem *window = drop(scene, QPointF(100, 50));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPriorityNum(), 3);
    // The 3 passed here is the window's number, free because 0, 1 and 2 are taken, and the
    // priority checked below is a 3 reached by the other count. The two agree by the choice of the
    // numbers above, so change one set with care for the other.
    const StateModel::StitchingWindow stored = storedWindow(scene, device, 3);
    EXPECT_TRUE(stored.getSwitch());
    EXPECT_EQ(stored.getWindowPriority(), 3);
}

// The same drop is made on one device and on a pair, so the additional (9, 0) can be put down to
// the splicing. The first canvas is closed in its own block, but what it stored for the first
// device stays, and that shifts the numbers the second canvas hands out.
TEST_F(LayerEditing, TheCropGoesOutOnlyForASplicedGroupAndTheWindowSpansTheDevicesItCovers)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo a = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    DeviceBaseInfo b = addDevice(QStringLiteral("COM2"), kGeneric, {input});
    choose(input);

    select({a});
    {
        GraphicsScene scene;
        ASSERT_NE(drop(scene), nullptr);
        EXPECT_EQ(writes(), QStringList{"(28, 4096)"});
    }
    sink.calls.clear();
    select({a, b});
    GraphicsScene scene;
    sideBySide(scene, {a, b});
    // The window is 960 wide, so from x = 1500 it reaches 2460 and crosses the border between the
    // devices at 1920. That is what puts both devices in its list, and both into the same send.
    WindowItem *across = drop(scene, QPointF(1500, 100));
    ASSERT_NE(across, nullptr);
    EXPECT_EQ(across->windowModel()->getDeviceBaseList(), (QList<DeviceBaseInfo>{a, b}));
    EXPECT_EQ(writes(), (QStringList{"(28, 4096)", "(9, 0)"}));
    EXPECT_EQ(sink.calls.first().devices.keys(), (QList<DeviceBaseInfo>{a, b}));
    // Each device numbers the window itself: a still holds the first canvas's window 0.
    EXPECT_EQ(across->windowModel()->getDeviceWindowNum(a), 1);
    EXPECT_EQ(across->windowModel()->getDeviceWindowNum(b), 0);

    // A window on the first device only spans that one.
    sink.calls.clear();
    // From x = 100 the window ends at 1060, short of 1920, so the second device is left out of its
    // list and of the send. Its number on the first device is 2, after the 0 of the first canvas
    // and the 1 of the window lying across.
    WindowItem *left = drop(scene, QPointF(100, 100));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->windowModel()->getDeviceBaseList(), QList<DeviceBaseInfo>{a});
    EXPECT_EQ(left->windowModel()->getDeviceWindowNum(a), 2);
    EXPECT_EQ(sink.calls.first().devices.keys(), QList<DeviceBaseInfo>{a});

    // Outside both devices: refused with the window-count text, nothing sent.
    sink.calls.clear();
    EXPECT_EQ(drop(scene, QPointF(5000, 3000)), nullptr);
    EXPECT_EQ(boxes(), QStringList{kCountText});
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST_F(LayerEditing, TheWindowCountLimitRefusesWithOneBoxAndSendsNothing)
{
    struct Row
    {
        const char *what;
        Attributes window;
        int open;
        bool aClass;
        bool allowed;
    };
    // A plain window adds 1 and an A-class window 2 where the restriction is on, and the sum may
    // reach the limit but not pass it: 7 + 1 and 6 + 2 make 8 and are accepted, 8 + 1 and 7 + 2
    // make 9 and are refused. In the last row the sum of 3 would fit, but a separate limit of 0
    // for A-class windows refuses it.
    const Row rows[] = {
        {"limit 8 with 7 open", {{"WindowCount", "8"}}, 7, false, true},
        {"limit 8 with 8 open", {{"WindowCount", "8"}}, 8, false, false},
        {"A-class weighs 2: 7 open", {{"WindowCount", "8"}, {"IsNeedRestrictAInputWindows", "true"}}, 7, true, false},
        {"A-class weighs 2: 6 open", {{"WindowCount", "8"}, {"IsNeedRestrictAInputWindows", "true"}}, 6, true, true},
        {"A-class counted apart: none allowed",
         {{"WindowCount", "8"},
          {"IsNeedRestrictAInputWindows", "true"},
          {"IsRestrictAInputWindowCounts", "true"},
          {"IsSupportAInputWindows", "0"}},
         1,
         true,
         false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        boxes().clear();
        capabilities({{kGeneric, row.window}});
        // Group 0 makes a generic input A-class.
        const StateModel::InputPropertyData input = inputRecord(3, 1, row.aClass ? 0 : 1, QSize(1920, 1080));
        DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
        select({device});
        choose(input);
        GraphicsScene scene;
        // The count is written straight into the manager's map and no windows are made for it. The
        // limit is judged by this running count, not by the length of the window list, so the map
        // has to be kept right by whatever opens, closes or switches a window.
        scene.getWindowItemManger()->windowItemCount()[device] = row.open;
        sink.calls.clear();
        WindowItem *window = drop(scene);
        EXPECT_EQ(window != nullptr, row.allowed);
        if (row.allowed) {
            EXPECT_TRUE(boxes().isEmpty());
            EXPECT_EQ(writes(), QStringList{"(28, 4096)"});
        } else {
            // The expected box depends on the word "apart" in the row's description, so renaming
            // the rows can change what is compared. The separate A-class limit has a text of its
            // own; the other refusals use the common one.
            const QString text = row.aClass && QByteArray(row.what).contains("apart")
                                     ? QStringLiteral("The maximum number of layers supported by the DL connector has been reached.")
                                     : kCountText;
            EXPECT_EQ(boxes(), QStringList{text});
            EXPECT_TRUE(sink.calls.isEmpty());
            // A refusal has to leave no trace: no undo step that could later bring the window in
            // past the limit, and no window in the scene data that the device was not sent.
            EXPECT_EQ(scene.getWindowItemManger()->undoStack()->count(), 0);
            EXPECT_FALSE(sceneOf(scene, device)->getValidWindowsList().size() > 0);
        }
    }
}

// The same source can be accepted or refused depending on what is open already, so a row first
// opens its windows one by one and then tries one more. The W2370 pair shows it: the A-class
// source is taken as the first window, on the main layer, and refused once that layer is occupied.
TEST_F(LayerEditing, FamilyRulesRefuseTheSourcesTheirLayersCannotShow)
{
    struct Row
    {
        const char *what;
        int model;
        double version;
        QList<StateModel::InputPropertyData> open; // opened first, in order, all accepted
        StateModel::InputPropertyData last;
        QString box; // empty: accepted
    };
    const QSize hd(1920, 1080);
    const auto single = [&](int n) { return inputRecord(3, n, 1, hd); };
    // The loop puts sources 1 to 6 in the first list and 7 alone in the second; the line after it
    // joins them, so the second holds 1 to 7. The rows copy the lists, so both have to be complete
    // before the table is built. The sources tried last are 8 and 9, which neither list contains.
    QList<StateModel::InputPropertyData> sixSingle, sevenSingle;
    for (int n = 1; n <= 7; ++n)
        (n <= 6 ? sixSingle : sevenSingle).append(single(n));
    sevenSingle = sixSingle + sevenSingle;
    const Row rows[] = {
        {"BY5: two DP windows, a third DP", kBY5, 2.0, {inputRecord(7, 1, 1, hd), inputRecord(7, 2, 1, hd)},
         inputRecord(7, 3, 1, hd), QStringLiteral("The number of windows open on the DP interface has reached the upper limit!")},
        {"BY5: one DP1.2, another DP1.2", kBY5, 2.0, {inputRecord(8, 1, 1, hd)}, inputRecord(8, 2, 1, hd),
         QStringLiteral("The number of windows open on the DP1.2 interface has reached the upper limit!")},
        {"BY5 2.3: six single-link, a seventh", kBY5, 2.3, sixSingle, single(8), QString()},
        {"BY5 2.3: seven single-link, an eighth", kBY5, 2.3, sevenSingle, single(9), kCountText},
        {"BY5 2.3: a 4K window open, another 4K", kBY5, 2.3, {inputRecord(9, 1, 1, hd)}, inputRecord(9, 2, 1, hd),
         kCountText},
        {"W2370: A-class source on layer 1", kW2370, 2.0, {inputRecord(3, 1, 1, hd)}, inputRecord(3, 2, 0, hd),
         QStringLiteral("The layer does not support HDMI source!")},
        {"W2370: A-class source on the main layer", kW2370, 2.0, {}, inputRecord(3, 2, 0, hd), QString()},
        {"ZW38: OPT MOSAIC beside DVI MOSAIC", kZW38, 2.0, {inputRecord(14, 1, 1, hd)}, inputRecord(18, 1, 1, hd),
         QStringLiteral("The layer does not support DVI MOSAIC or OPT MOSAIC source!")},
        {"WF900: MOSAIC source beside the main layer", kWF900, 2.0, {inputRecord(3, 1, 1, hd)},
         inputRecord(14, 1, 1, hd), QStringLiteral("The layer does not support MOSAIC source!")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        boxes().clear();
        // One decimal is forced because the version is matched as text: 2.0 has to become "2.0",
        // as in the default of capabilities(), while a plain conversion of the number would give
        // "2".
        capabilities({{row.model, {{"WindowCount", "16"}}}}, QString::number(row.version, 'f', 1));
        QList<StateModel::InputPropertyData> all = row.open;
        // The device has to offer the source tried last as well as the ones opened first.
        // Otherwise a refusal could come from a source the device does not have and not from the
        // rule under test.
        all.append(row.last);
        DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), row.model, all, true, row.version);
        select({device});
        GraphicsScene scene;
        for (const auto &input : row.open) {
            choose(input);
            ASSERT_NE(drop(scene), nullptr);
        }
        // No box up to here means that the one compared below belongs to the last drop. The sink
        // is emptied for the same reason, as the accepted windows were sent.
        ASSERT_TRUE(boxes().isEmpty());
        sink.calls.clear();
        choose(row.last);
        WindowItem *window = drop(scene);
        if (row.box.isEmpty()) {
            EXPECT_NE(window, nullptr);
            EXPECT_TRUE(boxes().isEmpty());
        } else {
            EXPECT_EQ(window, nullptr);
            EXPECT_EQ(boxes(), QStringList{row.box});
            EXPECT_TRUE(sink.calls.isEmpty());
            // The windows opened first have to survive the refusal, so the list is as long as
            // before the last drop.
            EXPECT_EQ(scene.getWindowItemManger()->getItemListByType(65539).size(), size_t(row.open.size()));
        }
    }
}

TEST_F(LayerEditing, AWF900WithoutControlDataOpensNothingAndSaysNothing)
{
    capabilities({{kWF900, {}}});
    const StateModel::InputPropertyData input = plainInput();
    // The false leaves the device without control data, so the inputs given here are not stored.
    // The source is still chosen below, so the drop gets as far as asking the device, and gives up
    // without a box, a send or a window.
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kWF900, {input}, false);
    select({device});
    choose(input);
    GraphicsScene scene;
    EXPECT_EQ(drop(scene), nullptr);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST_F(LayerEditing, UndoAndRedoTakeTheWindowOffAndPutItBackWithItsCountsAndKeys)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    WindowItem *window = drop(scene);
    ASSERT_NE(window, nullptr);

    // True takes the last step back and false carries it out again. After the undo the window is
    // off the canvas but still allocated, held by its step, which is why the same pointer can be
    // asked for its scene here and is the one that returns on redo.
    scene.undo(true);
    EXPECT_EQ(window->scene(), nullptr);
    EXPECT_TRUE(manager->getItemListByType(65539).empty());
    EXPECT_EQ(manager->getWindowItemCount(device), 0);
    EXPECT_FALSE(storedWindow(scene, device, 0).getSwitch());
    scene.undo(false);
    EXPECT_EQ(window->scene(), &scene);
    EXPECT_EQ(manager->getWindowItemCount(device), 1);
    EXPECT_TRUE(storedWindow(scene, device, 0).getSwitch());
    // Opening, undo and redo send one command apiece. The redo repeats the opening's key, so the
    // device is told of the returning window in the same way as of a new one.
    EXPECT_EQ(writes(), (QStringList{"(28, 4096)", "(28, 0)", "(28, 4096)"}));

    // Nothing left to redo: only the state is reported.
    QSignalSpy status(manager, &WindowItemManager::signal_updateUndoStatus);
    scene.undo(false);
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status.first(), (QList<QVariant>{true, false}));
}

TEST_F(LayerEditing, TheStackKeepsTheLastHundredMoves)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItem *window = drop(scene);
    ASSERT_NE(window, nullptr);
    // The opening and 101 moves make 102 steps against a limit of 100, so the opening and the
    // first move fall off the bottom of the stack. Undoing the 100 that are left takes the window
    // back to where the second move began, at x = 1, and the window can no longer be undone off
    // the canvas.
    for (int i = 0; i < 101; ++i) {
        const QPointF before = window->pos();
        window->setPos(before + QPointF(1, 0));
        // The window has been moved by the time the signal goes out; the signal brings the place
        // and size from before the move. The new rectangle is read from the window itself, so
        // emitting first and moving afterwards would record a step that changes nothing.
        emit window->signal_itemUndoRectChanged(window, before, QSize(int(window->getwidth()), int(window->getheight())));
    }
    QUndoStack *stack = scene.getWindowItemManger()->undoStack();
    EXPECT_EQ(stack->count(), 100);
    int undone = 0;
    while (stack->canUndo()) {
        scene.undo(true);
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    // The creation step was dropped, so the window stays at the place of the first move.
    EXPECT_EQ(window->pos(), QPointF(1, 0));
    EXPECT_EQ(window->scene(), &scene);
}

TEST_F(LayerEditing, AMoveIsRecordedOnceWrittenRoundedAndSent)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItem *window = drop(scene);
    ASSERT_NE(window, nullptr);
    // The device's record keeps its own matting over a move.
    StateModel::StitchingWindow stored = storedWindow(scene, device, 0);
    // The matting is changed in the scene data alone, so the window's own record does not know of
    // it. A move that copied the window's whole record over would lose the 77; the write may carry
    // over just what the move changed.
    stored.setCutEnable(true);
    stored.setCutXValue(77);
    sceneOf(scene, device)->addStitchWindowInfo(stored);
    sink.calls.clear();

    // Halves are rounded upwards on the way to the device's whole pixels: 10.5 becomes 11 and -0.5
    // becomes 0. The undo further down goes back to the position the signal carried, not to one
    // worked out from the rounded values.
    window->setPos(10.5, -0.5);
    emit window->signal_itemUndoRectChanged(window, QPointF(0, 0), QSize(960, 540));
    EXPECT_EQ(storedWindow(scene, device, 0).getLocation(), QPoint(11, 0));
    EXPECT_TRUE(storedWindow(scene, device, 0).getCutEnable());
    EXPECT_EQ(storedWindow(scene, device, 0).getCutXValue(), 77);
    EXPECT_EQ(writes(), QStringList{"(28, 4096)"});
    EXPECT_EQ(scene.getWindowItemManger()->undoStack()->count(), 2);
    scene.undo(true);
    EXPECT_EQ(window->pos(), QPointF(0, 0));
    EXPECT_EQ(storedWindow(scene, device, 0).getLocation(), QPoint(0, 0));
}

TEST_F(LayerEditing, OnAW2270ALayerAbove3250000PixelsIsPutBackWhole)
{
    capabilities({{kW2270, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kW2270, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    ASSERT_NE(drop(scene), nullptr); // the main layer, 0
    WindowItem *layer = drop(scene, QPointF(40, 40));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getItemId(), 1);
    sink.calls.clear();
    const int steps = scene.getWindowItemManger()->undoStack()->count();

    const QPointF oldPos = layer->pos();
    const QSize oldSize(int(layer->getwidth()), int(layer->getheight()));
    layer->setPos(200, 300);
    // 2000 x 1700 is 3,400,000 pixels, above the cap of 3,250,000. Place and size were both
    // changed, and both have to come back, as a window left at the new place with the old size
    // would not match what the device holds. The refusal makes no step and no write.
    layer->setSize(QSizeF(2000, 1700), false);
    emit layer->signal_itemUndoRectChanged(layer, oldPos, oldSize);
    EXPECT_EQ(layer->pos(), oldPos);
    EXPECT_EQ(QSizeF(layer->getwidth(), layer->getheight()), QSizeF(oldSize));
    EXPECT_TRUE(sink.calls.isEmpty());
    EXPECT_EQ(scene.getWindowItemManger()->undoStack()->count(), steps);

    // The cap itself is still allowed, 2500 x 1300 being exactly 3,250,000. The old place and size
    // can be passed again since the refused change put the window back to them.
    layer->setSize(QSizeF(2500, 1300), false); // exactly 3,250,000
    emit layer->signal_itemUndoRectChanged(layer, oldPos, oldSize);
    EXPECT_EQ(writes(), QStringList{"(28, 4096)"});
    EXPECT_EQ(storedWindow(scene, device, 1).getSize(), QSize(2500, 1300));
}

TEST_F(LayerEditing, FullScreenTogglesBetweenTheDeviceAndThePreviousRectangle)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItem *window = drop(scene, QPointF(100, 100));
    ASSERT_NE(window, nullptr);
    // This canvas was not built with initData(), so the test supplies the device item. The toggle
    // takes its target from the device items in the list that comes with the signal, and the item
    // therefore needs its model and size before the signal is sent. Once added, it belongs to the
    // scene.
    auto *deviceItem = new DeviceItem(scene.getDeviceItemManager());
    deviceItem->setModel(new DeviceModel(device));
    deviceItem->setWidth(1920);
    deviceItem->setHeight(1080);
    scene.addItem(deviceItem);

    emit window->signal_onMaxItem(window, QList<QGraphicsItem *>{deviceItem});
    EXPECT_TRUE(window->getFullScreenRefresh());
    EXPECT_EQ(QRectF(window->pos(), QSizeF(window->getwidth(), window->getheight())), QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(storedWindow(scene, device, 0).getSize(), QSize(1920, 1080));
    // The same signal leaves full screen again, told apart by the state the first one set. The way
    // back leads to the rectangle from before, 960 x 540 at (100, 100), and is a step of its own:
    // opening, filling and returning make the three steps counted below.
    emit window->signal_onMaxItem(window, QList<QGraphicsItem *>{deviceItem});
    EXPECT_FALSE(window->getFullScreenRefresh());
    EXPECT_EQ(QRectF(window->pos(), QSizeF(window->getwidth(), window->getheight())), QRectF(100, 100, 960, 540));
    EXPECT_EQ(scene.getWindowItemManger()->undoStack()->count(), 3);
}

// A group offers no full-screen button, but the full screen of a window across two members
// is one toggle: it fills both members' screens, both records follow, one undo step; then back.
TEST_F(LayerEditing, FullScreenOfAWindowAcrossTwoDevicesFillsBothAndComesBack)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo a = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    DeviceBaseInfo b = addDevice(QStringLiteral("COM2"), kGeneric, {input});
    select({a, b});
    choose(input);
    GraphicsScene scene;
    sideBySide(scene, {a, b});
    WindowItem *across = drop(scene, QPointF(1500, 100));
    ASSERT_NE(across, nullptr);
    ASSERT_EQ(across->windowModel()->getDeviceBaseList(), (QList<DeviceBaseInfo>{a, b}));
    // The rectangle is taken in scene coordinates, which stay comparable with the canvas whether
    // or not the window hangs on a parent item. It is kept as the target of the second click, so
    // it has to be read before the first.
    const QRectF placed(across->scenePos(), QSizeF(across->getwidth(), across->getheight()));
    QUndoStack *steps = scene.getWindowItemManger()->undoStack();
    const struct
    {
        const char *what;
        QRectF to;
        bool fullScreen;
    } clicks[] = {{"full screen", QRectF(0, 0, 3840, 1080), true}, {"back", placed, false}};
    // The two clicks depend on their order, as the second undoes what the first did. The target of
    // the first is the two screens of 1920 joined, 3840 x 1080.
    for (const auto &click : clicks) {
        SCOPED_TRACE(click.what);
        const int before = steps->count();
        sink.calls.clear();
        // The items under the window are gathered afresh for each click. At x = 1500 to 2460 the
        // window touches both device items, and the full screen is spread over the devices found
        // in this way.
        emit across->signal_onMaxItem(across, across->collidingItems());
        EXPECT_EQ(across->getFullScreenRefresh(), click.fullScreen);
        EXPECT_EQ(QRectF(across->scenePos(), QSizeF(across->getwidth(), across->getheight())), click.to);
        EXPECT_EQ(across->windowModel()->getDeviceBaseList(), (QList<DeviceBaseInfo>{a, b}));
        // Both members hold the whole rectangle in canvas coordinates, not the part that lies on
        // their own screen. It is looked up under the number that member uses for the window.
        for (const DeviceBaseInfo &member : {a, b}) {
            const StateModel::StitchingWindow stored =
                storedWindow(scene, member, across->windowModel()->getDeviceWindowNum(member));
            EXPECT_EQ(QRectF(stored.getLocation(), stored.getSize()), click.to) << member.getCommPortName().toStdString();
        }
        EXPECT_EQ(steps->count(), before + 1) << "one undo step";
        EXPECT_FALSE(writes().isEmpty()) << "the change is written";
    }
}

TEST_F(LayerEditing, PropertyEditsWriteTheSceneDataThenSendTheirKey)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    QList<WindowItem *> windows;
    // Four windows are opened so that the edited one has number 3. With window 0 an edit that used
    // the wrong number, or none, could still land in the right record.
    for (int i = 0; i < 4; ++i)
        windows.append(drop(scene, QPointF(10 * i, 0)));
    WindowItem *three = windows.at(3);
    ASSERT_EQ(three->getItemId(), 3);
    sink.calls.clear();

    // The edits here share one order: the window's own record is changed first, then the signal
    // makes the manager copy that value to the scene data and send it. Sending the signal first
    // would pass on the old value.
    three->windowModel()->getStitchWindowInfo()->setTransparentValue(50);
    emit three->signal_windowTransparentChanged(three);
    EXPECT_EQ(storedWindow(scene, device, 3).getTransparentValue(), 50);
    // 196658 equals 3 x 65536 + 50, where 3 is the window's number and 50 the value set above.
    // Opening fewer windows or choosing another value therefore calls for a fresh look at this
    // key.
    EXPECT_EQ(writes(), QStringList{"(56, 196658)"});

    sink.calls.clear();
    three->windowModel()->getStitchWindowInfo()->setRotationEffect(CommonType::EM_WINDOW_WHIRL_TYPE(1));
    emit three->signal_windowFlipChanged(three);
    EXPECT_EQ(int(storedWindow(scene, device, 3).getRotationEffect()), 1);
    EXPECT_EQ(writes(), QStringList{"(28, 512)"});

    // Play toggles 0 and 1; pause, next and last are set as they are.
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    // The play state is kept in the device's control data and not in the window's record, so it is
    // read there, anew after every signal.
    const auto playState = [control]() {
        StateModel::UDiskParas paras;
        control->getUDiskParas(paras);
        return paras.playState();
    };
    QList<int> states;
    // Step by step: 0 turns the initial 0 into 1, the next 0 turns it back to 0, and 2 is stored
    // as it is. The following 0 leaves the 2 in place, because the toggle works between 0 and 1
    // alone; 3 and 4 are stored directly.
    for (signed char s : {0, 0, 2, 0, 3, 4}) {
        emit three->signal_playInfoChanged(three, s);
        states.append(playState());
    }
    EXPECT_EQ(states, (QList<int>{1, 0, 2, 2, 3, 4}));
}

TEST_F(LayerEditing, ASourceSwitchReachesEveryDeviceOrNone)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData first = plainInput();
    const StateModel::InputPropertyData second = inputRecord(3, 2, 1, QSize(1280, 720), 1, QStringLiteral("DVI2"));
    DeviceBaseInfo a = addDevice(QStringLiteral("COM1"), kGeneric, {first, second});
    DeviceBaseInfo b = addDevice(QStringLiteral("COM2"), kGeneric, {first, second});
    select({a, b});
    choose(first);
    GraphicsScene scene;
    sideBySide(scene, {a, b});
    // This window lies wholly on the second device and takes number 0 there. The window across
    // then has number 0 on the first device and 1 on the second, so a switch that used one number
    // for both would change the wrong window, which the check on window 0 of the second device
    // would show.
    ASSERT_NE(drop(scene, QPointF(2000, 0)), nullptr); // number 0 on b
    WindowItem *across = drop(scene, QPointF(1500, 100));
    ASSERT_NE(across, nullptr);
    ASSERT_EQ(across->windowModel()->getDeviceWindowNum(a), 0);
    ASSERT_EQ(across->windowModel()->getDeviceWindowNum(b), 1);
    sink.calls.clear();

    for (const DeviceBaseInfo &d : {a, b}) {
        StateModel::DeviceBaseInfo device = d;
        StateModel::InputInfo info = second.getInputInfo();
        // Each device gets its own input record, looked up among that device's inputs, because the
        // window keeps one input per device. The model is changed first; the signal then carries
        // the change to the scene data and out in one send.
        across->windowModel()->addDeviceBaseInput(
            device, StateModel::DeviceControlDataModel::getInstance()->InputPropertyDataByInput(device, info));
    }
    emit across->signal_windowSwitchSignalInfo(across);
    EXPECT_EQ(storedWindow(scene, a, 0).getInputSourceNo(), 2);
    EXPECT_EQ(storedWindow(scene, b, 1).getInputSourceNo(), 2);
    EXPECT_EQ(storedWindow(scene, b, 0).getInputSourceNo(), 1); // b's other window untouched
    EXPECT_EQ(writes(), QStringList{"(28, 4)"});

    // One device without scene data: nothing is written or sent.
    sink.calls.clear();
    // GONE is added to the window's model but to no device model, so there are no scene data to
    // write for it. The first device still standing at source 2 afterwards shows that it was not
    // written either: the switch has to find a target on every device before it changes one.
    across->windowModel()->addDeviceBaseInput(makeDevice(QStringLiteral("GONE"), kGeneric, 2.0), first);
    StateModel::InputInfo info = first.getInputInfo();
    for (const DeviceBaseInfo &d : {a, b}) {
        StateModel::DeviceBaseInfo device = d;
        across->windowModel()->addDeviceBaseInput(
            device, StateModel::DeviceControlDataModel::getInstance()->InputPropertyDataByInput(device, info));
    }
    emit across->signal_windowSwitchSignalInfo(across);
    EXPECT_EQ(storedWindow(scene, a, 0).getInputSourceNo(), 2);
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST_F(LayerEditing, AnOnlineWG41ReReadsItsInputsAfterTheWaitAndRefusesASecondSwitchMeanwhile)
{
    capabilities({{kWG41, {}}});
    const StateModel::InputPropertyData input = plainInput();
    // The last argument sets the device online; the re-read belongs to that state. The input is
    // plain and stays the same, as the switch signal alone starts the wait.
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kWG41, {input}, true, 2.0, true);
    select({device});
    choose(input);
    GraphicsScene scene;
    QList<bool> paused;
    QStringList progress;
    // The first hook is told true when the wait begins and false when it ends, the second gets the
    // progress text. The final check compares the pair, so a wait that did not lift the pause
    // would be noticed.
    scene.getWindowItemManger()->setWG41Hooks(
        {[&paused](bool stop) { paused.append(stop); }, [&progress](const QString &t) { progress.append(t); }});
    WindowItem *window = drop(scene);
    ASSERT_NE(window, nullptr) << boxes().join(",").toStdString();
    sink.calls.clear();

    emit window->signal_windowSwitchSignalInfo(window);
    EXPECT_TRUE(scene.getWindowItemManger()->isWG41RereadRunning());
    EXPECT_EQ(progress, QStringList{"Hardware data processing,please wait..."});
    // One call in the sink after two signals shows that the second was turned away and not queued;
    // a queued one would also turn up in the count of two after the wait.
    emit window->signal_windowSwitchSignalInfo(window); // refused while waiting
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(keyText(sink.calls.first().devices.first()), "(28, 4)");
    // Waiting in this way keeps the event loop running, which the delayed re-read needs in order
    // to happen at all. The ten seconds on top are room for a slow machine, not part of the
    // expected delay.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !scene.getWindowItemManger()->isWG41RereadRunning(); },
                                WindowItemManager::kWG41RereadMs + 10000));
    ASSERT_EQ(sink.calls.size(), 2);
    // writes() leaves reads out, so the sink is looked at directly. The read comes after the
    // switch's write and once the wait is over.
    EXPECT_EQ(sink.calls.last().kind, QStringLiteral("read"));
    EXPECT_EQ(keyText(sink.calls.last().devices.first()), "(14, 0)");
    EXPECT_EQ(paused, (QList<bool>{true, false}));
}

TEST_F(LayerEditing, ACopyCloneLiesJustUnderItsWindowFollowsItAndGoesWithIt)
{
    capabilities({{kGeneric, {{"windowCountOfClone", "1"}}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    // The hook answers where a clone begins: it stores x and returns true if there is room. Here
    // that is the window's right edge plus 4, so a 960 wide window at x = 0 gives 964.
    manager->setCloneStartXSource([](WindowItem *item, double &x) {
        x = item->x() + item->getwidth() + 4;
        return true;
    });
    WindowItem *window = drop(scene, QPointF(0, 100));
    ASSERT_NE(window, nullptr);
    sink.calls.clear();

    window->setCloneWindowType(0);
    // Clones are listed under 65545, apart from the windows under 65539, so the two lists can be
    // counted separately. The clone is a WindowItem too and points back to its main window.
    ASSERT_EQ(manager->getItemListByType(65545).size(), 1u);
    auto *clone = dynamic_cast<WindowItem *>(manager->getItemListByType(65545).front());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getMainWinItem(), window);
    // The offset of 0.0001 keeps the clone directly beneath its own window and above whatever lies
    // a whole step lower. It is kept up when the window is restacked: 3.5 gives 3.4999.
    EXPECT_DOUBLE_EQ(clone->zValue(), window->zValue() - 0.0001);
    EXPECT_EQ(clone->pos(), QPointF(964, 100));
    EXPECT_EQ(writes(), QStringList{"(58, 0)"});
    ASSERT_TRUE(sceneOf(scene, device)->getWindowCloneEnable(0));
    EXPECT_EQ(sceneOf(scene, device)->getWindowCloneInfo(0).priority(), 0); // the record's priority

    window->setZValue(3.5);
    EXPECT_DOUBLE_EQ(clone->zValue(), 3.4999);
    // The fraction is there on purpose: 120.7 settles at 121 and the clone has to take the settled
    // value, not the 120.7 the window was dragged to.
    window->setPos(0, 120.7);
    emit window->signal_itemRectfChanged(window);
    // The window settles on the whole pixel the device holds, and its clone beside it.
    EXPECT_EQ(window->pos(), QPointF(0, 121));
    EXPECT_EQ(clone->pos(), QPointF(964, 121));

    // A second clone is past the limit: refused with a box, and the window keeps none.
    WindowItem *other = drop(scene, QPointF(0, 600));
    ASSERT_NE(other, nullptr);
    sink.calls.clear();
    // With a limit of one clone, the one already open uses it up. The refusal has to clear the
    // clone state of the second window as well, or the window would claim a clone that is not on
    // the canvas.
    other->setCloneWindowType(0);
    EXPECT_FALSE(other->getCloneWindowEnable());
    EXPECT_EQ(boxes(), QStringList{"The maximum number of clone windows has been reached!"});
    EXPECT_TRUE(sink.calls.isEmpty());

    // Closing the window closes its clone: one step each.
    sink.calls.clear();
    const int steps = manager->undoStack()->count();
    emit window->signal_closeItem(window);
    // The clone and the window are two steps, so one undo does not bring back both. The device is
    // told of the clone's end first and of the window's last, which is why the last key is
    // compared separately.
    EXPECT_EQ(manager->undoStack()->count(), steps + 2);
    EXPECT_TRUE(manager->getItemListByType(65545).empty());
    EXPECT_EQ(window->scene(), nullptr);
    EXPECT_EQ(clone->scene(), nullptr);
    EXPECT_FALSE(sceneOf(scene, device)->getWindowCloneEnable(0));
    EXPECT_TRUE(writes().contains("(58, 0)"));
    EXPECT_EQ(writes().last(), "(28, 0)");
}

// The operator drags a clone: it moves alone within its range, its main window stays, and
// the new clone place is written; its own close button closes the clone on the device.
TEST_F(LayerEditing, AClonesDragMovesOnlyTheCloneAndItsCloseButtonClosesItOnTheDevice)
{
    capabilities({{kKovra, {{"WindowLeftX", "-960"}, {"WindowRightX", "6000"}, {"windowCountOfClone", "1"}}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kKovra, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    manager->setCloneStartXSource([](WindowItem *item, double &x) {
        x = item->x() + item->getwidth() + 4;
        return true;
    });
    WindowItem *window = drop(scene, QPointF(0, 100));
    ASSERT_NE(window, nullptr);
    // The size is set before the clone is made because the clone's place is worked out from it: 0
    // + 800 + 4 gives 804. Without this the window would have the default width of 960.
    window->setSize(QSizeF(800, 600), false);
    window->setCloneWindowType(0);
    ASSERT_EQ(manager->getItemListByType(65545).size(), 1u);
    auto *clone = dynamic_cast<WindowItem *>(manager->getItemListByType(65545).front());
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(clone->pos(), QPointF(804, 100));
    scene.setSceneStatus(1, true, false);

    QGraphicsView view(&scene);
    view.resize(1400, 900);
    view.setMouseTracking(true);
    // The view is centred on the middle of the clone, since the press, the drag of 100 pixels and
    // the clone's close button all have to fall inside the viewport to be delivered.
    view.centerOn(clone->mapToScene(QPointF(400, 300)));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Converts a point in the clone's own coordinates to a viewport position. It asks the clone
    // where it is at the moment of the call, so the close button is found again after the drag has
    // moved the clone.
    const auto at = [&](QPointF local) { return view.mapFromScene(clone->mapToScene(local)); };
    sink.calls.clear();
    const QPoint from = at(QPointF(400, 300));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    // The event is built by hand so that it says the left button is held, which is what makes the
    // movement a drag. The view is not scaled, so 100 pixels on the screen are 100 on the canvas
    // and the clone goes from 804 to 904.
    QMouseEvent move(QEvent::MouseMove, from + QPoint(100, 0), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, from + QPoint(100, 0));
    EXPECT_EQ(clone->pos(), QPointF(904, 100));
    EXPECT_EQ(window->pos(), QPointF(0, 100)) << "the main window stays";
    EXPECT_EQ(window->windowModel()->getPos(), QPoint(0, 100));
    // The dragged place is kept in the main window's model as the start of its clone, although the
    // main window itself stays at (0, 100). A drag that moved the item alone would be lost the
    // next time the clone is laid out.
    EXPECT_EQ(window->windowModel()->getCloneStartX(), 904);
    EXPECT_TRUE(writes().contains("(58, 0)")) << writes().join(" ").toStdString();

    sink.calls.clear();
    const QPoint close = at(clone->closeWindowRect().center());
    // A move without buttons puts the pointer over the clone before the press, as a real pointer
    // would arrive. The button rectangle is in the clone's coordinates and is mapped after the
    // drag.
    QMouseEvent hover(QEvent::MouseMove, close, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(view.viewport(), &hover);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, close);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, close);
    EXPECT_TRUE(manager->getItemListByType(65545).empty());
    EXPECT_FALSE(window->getCloneWindowEnable());
    EXPECT_FALSE(sceneOf(scene, device)->getWindowCloneEnable(0));
    EXPECT_TRUE(writes().contains("(58, 0)")) << writes().join(" ").toStdString();
    EXPECT_EQ(window->scene(), &scene) << "only the clone closes";
    // Deletions asked for with deleteLater wait for an event loop, and the test body does not
    // return to one. Running them here frees such items while the scene still exists; the tests
    // further down do the same before they look for dangling or leaked items.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where the device needs it, a window is never narrower than a 64th of its input; and a
// layer record's input is applied to the window on every device.
TEST_F(LayerEditing, TheInputSetsTheLeastSizeAndARecordsInputIsApplied)
{
    capabilities({{kGeneric, {{"IsSupportInputCutWindowMinWidth", "true"}}}});
    const StateModel::InputPropertyData wide = inputRecord(3, 1, 1, QSize(7680, 4320));
    const StateModel::InputPropertyData other = inputRecord(3, 2, 1, QSize(1280, 720), 1, QStringLiteral("DVI2"));
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {wide, other});
    select({device});
    choose(wide);
    GraphicsScene scene;
    WindowItem *window = drop(scene, QPointF(0, 0));
    ASSERT_NE(window, nullptr);
    const auto range = window->getWindowItemRange();
    // The division is between whole numbers and one is added: 7680 / 64 + 1 is 121, and 4320 / 64
    // is cut from 67.5 to 67, which gives 68. Asked for 64 x 64, the usual minimum, the window
    // therefore ends up at 121 x 68.
    EXPECT_EQ(range.first.width(), 7680 / 64 + 1);
    EXPECT_EQ(range.first.height(), 4320 / 64 + 1);
    window->setSize(QSizeF(64, 64), false);
    EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), QSizeF(121, 68));

    // The record needs source type, number and group for the input to be found among those of the
    // device; this one names the second input.
    StateModel::StitchingWindow record;
    record.setInputSourceType(other.getInputInfo().getInputSourceType());
    record.setInputSourceNo(2);
    record.setHardGroupNo(1);
    // The flag is raised first so that the check after the call means something: taking over the
    // record's input has to lower it again.
    window->setIsHandel(true);
    window->setOtherWindowChangeSignal(record);
    EXPECT_FALSE(window->getIsHandel());
    EXPECT_EQ(window->windowModel()->getInputPropertyData(device).getInputInfo().getInputSourceNo(), 2);
}

TEST_F(LayerEditing, DeletingWindowsOutsideTheStackDropsTheStepsThatNameThem)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    WindowItem *window = drop(scene);
    ASSERT_NE(window, nullptr);
    // After this the window is on no canvas and in no list, and the step on the stack is what
    // still refers to it. Deleting the windows while keeping that step would leave it with a freed
    // window, so the stack has to be emptied along with them.
    emit window->signal_closeItem(window); // the close step now holds the window off the canvas
    ASSERT_TRUE(manager->undoStack()->canUndo());
    QSignalSpy status(manager, &WindowItemManager::signal_updateUndoStatus);
    scene.openMainAndClosePIP(true, false);
    EXPECT_FALSE(manager->undoStack()->canUndo());
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.first(), (QList<QVariant>{false, false}));
    scene.undo(true); // nothing left that could touch a freed window
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main/PIP switch (3D on) deletes every window, the copied one too: a paste after it
// finds nothing to copy instead of reading the deleted window.
TEST_F(LayerEditing, TheMainAndPipSwitchForgetsTheCopiedWindowItDeletes)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    WindowItem *window = drop(scene, QPointF(200, 200));
    ASSERT_NE(window, nullptr);
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    // The key press is delivered straight to the window through the scene, so no view, focus or
    // selection is needed. The copy keeps a reference to the window itself, as the next check
    // shows, and that is what the switch has to forget.
    scene.sendEvent(window, &copy);
    ASSERT_EQ(manager->getCopyWindowItem(), window);
    scene.openMainAndClosePIP(true, false);
    // The deletion has to have really happened before the paste, otherwise a stale pointer would
    // still lead to a live window and the test would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(manager->getCopyWindowItem(), nullptr);
    const size_t windows = manager->getItemListByType(65539).size();
    EXPECT_EQ(scene.copyWindowItem(), nullptr);
    EXPECT_EQ(manager->getItemListByType(65539).size(), windows);
}

TEST_F(LayerEditing, WholeCanvasOperations)
{
    capabilities({{kGeneric, {{"IsSupportWindowSwap", "true"}}}});
    const StateModel::InputPropertyData a = plainInput();
    const StateModel::InputPropertyData b = inputRecord(3, 2, 1, QSize(1280, 720), 1, QStringLiteral("DVI2"));
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {a, b});
    select({device});
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    EXPECT_FALSE(scene.IsHasPresetData());
    choose(a);
    WindowItem *first = drop(scene, QPointF(300, 300));
    // Connected after the first window, so the values caught come from the second one. The swap is
    // offered for exactly two windows.
    QSignalSpy swap(manager, &WindowItemManager::signal_isShowWindowSwap);
    choose(b);
    WindowItem *second = drop(scene, QPointF(900, 900));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(scene.IsHasPresetData());
    ASSERT_FALSE(swap.isEmpty());
    EXPECT_TRUE(swap.last().first().toBool()); // exactly two windows

    sink.calls.clear();
    // The two windows trade inputs and keep their places. Each is sent as a source switch of its
    // own, so there are two writes with the same key.
    scene.swapWindows();
    EXPECT_EQ(first->windowModel()->getInputPropertyData(device).getInputInfo().getInputSourceNo(), 2);
    EXPECT_EQ(second->windowModel()->getInputPropertyData(device).getInputInfo().getInputSourceNo(), 1);
    EXPECT_EQ(writes(), (QStringList{"(28, 4)", "(28, 4)"})) << writes().join(" ").toStdString();

    // Fly back: windows by priority from the origin, 800 x 600, 50 apart, one step each.
    sink.calls.clear();
    const int steps = manager->undoStack()->count();
    // The first window has the lower priority and goes to the origin, the second 50 further in
    // both directions. Both are resized from whatever they were, and as each is a step, undoing
    // the arrangement takes two undos.
    scene.flybackAllWindows();
    EXPECT_EQ(first->pos(), QPointF(0, 0));
    EXPECT_EQ(second->pos(), QPointF(50, 50));
    EXPECT_EQ(QSizeF(second->getwidth(), second->getheight()), QSizeF(800, 600));
    EXPECT_EQ(manager->undoStack()->count(), steps + 2);
    EXPECT_EQ(writes(), (QStringList{"(28, 4096)", "(28, 4096)"}));

    // A third window: no swap.
    choose(a);
    ASSERT_NE(drop(scene), nullptr);
    sink.calls.clear();
    scene.swapWindows();
    EXPECT_TRUE(sink.calls.isEmpty());

    // Main/PIP: every layer but the main one goes off, the canvas is rebuilt with the main
    // window alone, once sent, undo cleared.
    sink.calls.clear();
    // Kept for comparing addresses alone. The windows in this list are gone after the switch, so
    // the pointers may be looked for but not followed.
    const ItemList before = manager->getItemListByType(65539);
    scene.openMainAndClosePIP(true, true);
    const ItemList after = manager->getItemListByType(65539);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.front()->getItemId(), 0);
    EXPECT_EQ(std::find(before.begin(), before.end(), after.front()), before.end()); // a new item
    EXPECT_EQ(QSizeF(after.front()->getwidth(), after.front()->getheight()), QSizeF(3840, 2160));
    // The rebuilt canvas sends once for the whole change, not once for each layer that goes off.
    // The scene data then show window 0 on and window 1 off, which is read from the records
    // because the old items no longer exist.
    EXPECT_EQ(writes(), QStringList{"(28, 4096)"});
    EXPECT_FALSE(manager->undoStack()->canUndo());
    EXPECT_TRUE(storedWindow(scene, device, 0).getSwitch());
    EXPECT_FALSE(storedWindow(scene, device, 1).getSwitch());
    EXPECT_EQ(storedWindow(scene, device, 0).getLocation(), QPoint(0, 0));
    // Twice the first PGM output, 1920 x 1080 by default.
    EXPECT_EQ(storedWindow(scene, device, 0).getSize(), QSize(3840, 2160));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main/PIP switch sizes the main window from the first device's first PGM output; a
// screen read that stored no output, or an output of no size, still gives a real size on
// every device of the group.
TEST_F(LayerEditing, TheMainWindowOfTheMainAndPipSwitchAlwaysHasARealSize)
{
    struct Row
    {
        const char *name;
        QList<QSize> outputs;
        int devices;
        QSize expected;
    };
    // The size is twice the first PGM output, so 640 x 360 gives 1280 x 720. With no output, or
    // one of 0 x 0, doubling would give nothing usable and 1920 x 1080 is taken directly, without
    // doubling it.
    const Row rows[] = {
        {"no PGM output", {}, 1, QSize(1920, 1080)},
        {"no PGM output, two devices", {}, 2, QSize(1920, 1080)},
        {"an output of no size", {QSize(0, 0)}, 1, QSize(1920, 1080)},
        {"a 640 x 360 output, two devices", {QSize(640, 360)}, 2, QSize(1280, 720)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        capabilities({{kGeneric, {}}});
        const StateModel::InputPropertyData input = plainInput();
        QList<DeviceBaseInfo> devices;
        for (int i = 0; i < row.devices; ++i)
            devices.append(addDevice(QStringLiteral("COM%1").arg(i + 1), kGeneric, {input}));
        StateModel::OutputMosaicInfo pgm;
        QList<StateModel::OutputInfo> outputs;
        for (const QSize &size : row.outputs)
            outputs.append(StateModel::OutputInfo(QPoint(0, 0), size, StateModel::InputInfo()));
        pgm.setOutputInfoList(outputs);
        auto *controls = StateModel::DeviceControlDataModel::getInstance();
        // Storing a list, even an empty one, replaces the default PGM output of 1920 x 1080 that
        // gives 3840 x 2160 in the whole-canvas test. Just the first device gets it, as the size
        // is taken from there. sideBySide() sets the other mosaic and leaves this one alone.
        controls->findDeviceControlData(devices.first())->setOutputMosaicInfoPGM(pgm);
        select(devices);
        choose(input);
        GraphicsScene scene;
        sideBySide(scene, devices);
        // From x = 1500 the window of 960 reaches 2460, so with two devices it lies on both, and
        // with one it still lies partly on the single screen. The same drop therefore covers the
        // whole group in every row.
        WindowItem *window = drop(scene, QPointF(1500, 100));
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->windowModel()->getDeviceBaseList(), devices) << "the window spans the group";
        sink.calls.clear();
        scene.openMainAndClosePIP(true, true);
        EXPECT_EQ(writes(), QStringList{"(28, 4096)"});
        for (const DeviceBaseInfo &device : devices) {
            const StateModel::StitchingWindow main = storedWindow(scene, device, 0);
            EXPECT_TRUE(main.getSwitch());
            EXPECT_GT(main.getSize().width(), 0) << device.getCommPortName().toStdString();
            EXPECT_GT(main.getSize().height(), 0) << device.getCommPortName().toStdString();
            // The exact size is compared for a single device. With two, the check is that both
            // records have a width and height above 0, and the expected size of those rows is not
            // used.
            if (row.devices == 1) {
                EXPECT_EQ(main.getSize(), row.expected);
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An entry that opens a submenu is listed by the submenu's title, the others by their own text, so
// one list describes the whole menu in order. Submenus are not entered.
QStringList entryTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->menu() ? action->menu()->title() : action->text());
    return texts;
}

// Returns the first entry with the text, or null if there is none. Inputs of one device therefore
// need distinct names to be picked apart, and a menu that lacks the entry has to be expected
// before the result is used.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

TEST_F(LayerEditing, TheMenuFollowsTheWindowsStateAndItsLockToggles)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItem *window = drop(scene);
    ASSERT_NE(window, nullptr);
    // The menu is built for the caller to own and is not shown. It reflects the window at the
    // moment of building, so after a change of state a new one has to be built, as the resets
    // below do.
    std::unique_ptr<QMenu> menu(window->buildContextMenu());
    EXPECT_EQ(entryTexts(menu.get()), (QStringList{"SourceSwitch", "top", "bottom", "up", "down", "locked",
                                                   "CloseCurrentWindow", "CloseAllWindow"}));
    // Triggering the entry runs the same path as a click. The lock is a step on the undo stack and
    // is written to the scene data, and the window has to stay switched on in its record while the
    // lock is added.
    entry(menu.get(), "locked")->trigger();
    EXPECT_TRUE(window->getLocked());
    EXPECT_TRUE(storedWindow(scene, device, 0).getSwitch());
    EXPECT_TRUE(storedWindow(scene, device, 0).getLock()); // the device's record keeps the lock
    menu.reset(window->buildContextMenu());
    EXPECT_EQ(entryTexts(menu.get()), QStringList{"unlocked"});
    entry(menu.get(), "unlocked")->trigger();
    EXPECT_FALSE(window->getLocked());
    scene.undo(true); // the unlock step
    EXPECT_TRUE(window->getLocked());

    // The first undo took back the unlocking and left the window locked; this one takes back the
    // locking. It is needed because a locked window's menu has a single entry, which would hide
    // what the background setting does to the rest.
    scene.undo(true);
    window->windowModel()->getStitchWindowInfo()->setBkgEnable(WindowItem::kBackgroundWindow);
    menu.reset(window->buildContextMenu());
    // A background window cannot be restacked, so the four stacking entries are missing and the
    // others stay in their order.
    EXPECT_EQ(entryTexts(menu.get()), (QStringList{"SourceSwitch", "locked", "CloseCurrentWindow", "CloseAllWindow"}));
}

TEST_F(LayerEditing, ASourceChosenInTheMenuIsSentAndSourcesTheDeviceCannotTakeAreGreyed)
{
    capabilities({{kBY5, {}}});
    const QSize hd(1920, 1080);
    const auto dp12a = inputRecord(8, 1, 1, hd, 1, QStringLiteral("DP1"));
    const auto dp12b = inputRecord(8, 2, 1, hd, 1, QStringLiteral("DP2"));
    const auto hdmi = inputRecord(3, 3, 1, hd, 1, QStringLiteral("HDMI3"));
    const auto dvi = inputRecord(3, 4, 1, hd, 1, QStringLiteral("DVI4"));
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kBY5, {dp12a, dp12b, hdmi, dvi});
    select({device});
    GraphicsScene scene;
    // The DP1.2 source is opened first to use up the single DP1.2 window this family allows. The
    // second window is then put on another type, so that its menu has sources that would break the
    // limit next to ones that would not.
    choose(dp12a);
    ASSERT_NE(drop(scene), nullptr);
    choose(hdmi);
    WindowItem *window = drop(scene, QPointF(100, 100));
    ASSERT_NE(window, nullptr);
    sink.calls.clear();

    std::unique_ptr<QMenu> menu(window->buildContextMenu());
    QMenu *sources = menu->actions().first()->menu();
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(entryTexts(sources), (QStringList{"DP1", "DP2", "HDMI3", "DVI4"}));
    EXPECT_FALSE(entry(sources, "DP1")->isEnabled()); // one DP1.2 window is open already
    // DP2 is free, yet it is greyed like DP1: the limit is on windows of this type, not on a
    // particular input, and switching the second window to either would make two.
    EXPECT_FALSE(entry(sources, "DP2")->isEnabled());
    EXPECT_TRUE(entry(sources, "HDMI3")->isChecked());
    EXPECT_TRUE(entry(sources, "DVI4")->isEnabled());
    EXPECT_FALSE(entry(sources, "DVI4")->isChecked());

    // The window's model, the scene data and the device have to end on the same source. The record
    // has number 1 since this is the second window opened.
    entry(sources, "DVI4")->trigger();
    EXPECT_EQ(window->windowModel()->getInputPropertyData(device).getInputInfo().getInputSourceNo(), 4);
    EXPECT_EQ(storedWindow(scene, device, 1).getInputSourceNo(), 4);
    EXPECT_EQ(writes(), QStringList{"(28, 4)"});
}

TEST_F(LayerEditing, SwitchingToAndFromAnAClassSourceMovesTheDoubleWeightOnce)
{
    capabilities({{kGeneric, {{"IsNeedRestrictAInputWindows", "true"}}}});
    const StateModel::InputPropertyData plain = plainInput();
    const StateModel::InputPropertyData aClass = inputRecord(3, 2, 0, QSize(1920, 1080), 1, QStringLiteral("HDMI2"));
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {plain, aClass});
    select({device});
    choose(plain);
    GraphicsScene scene;
    WindowItem *window = drop(scene);
    ASSERT_NE(window, nullptr);
    WindowItemManager *manager = scene.getWindowItemManger();
    EXPECT_EQ(manager->getWindowItemCount(device), 1);

    std::unique_ptr<QMenu> menu(window->buildContextMenu());
    // The running count goes from 1 to 2, as a window on an A-class source weighs 2. It has to
    // follow the source on every switch, because the window-count limit is judged by it and not by
    // the number of items.
    entry(menu->actions().first()->menu(), "HDMI2")->trigger();
    EXPECT_EQ(manager->getWindowItemCount(device), 2);
    menu.reset(window->buildContextMenu());
    // Choosing the source the window already has must not add the weight again. The count would
    // otherwise creep up with every click, and new windows would be refused on a device with room.
    entry(menu->actions().first()->menu(), "HDMI2")->trigger(); // the same source again: no change
    EXPECT_EQ(manager->getWindowItemCount(device), 2);
    entry(menu->actions().first()->menu(), "DVI1")->trigger();
    EXPECT_EQ(manager->getWindowItemCount(device), 1);
    // Closing takes the plain weight off; the count stays at 0 at worst.
    emit window->signal_closeItem(window);
    EXPECT_EQ(manager->getWindowItemCount(device), 0);
}

TEST_F(LayerEditing, AHoveredWindowShowsItsButtonIconsAndALockedOneItsUnlockIconOnly)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItem *window = drop(scene);
    ASSERT_NE(window, nullptr);
    // The window gets the size of the image below, so its own coordinates are the pixel positions
    // and the button rectangles can be used on the image as they are.
    window->setSize(QSizeF(300, 200), false);
    // Paints the window directly with the mouse-over state in the style option, so neither a view
    // nor a real pointer is needed. A new image is made each time, and nothing is carried from the
    // unlocked picture to the locked one.
    const auto paintHovered = [window]() {
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        option.state = QStyle::State_MouseOver;
        window->paint(&painter, &option, nullptr);
        return image;
    };
    // Counts the pixels with a grey value above 200 of 255 within the rectangle, its right and
    // bottom edges left out. The image starts out white, so a spot the window did not paint would
    // count as light too; a result of 0 means that the window covered it with something darker.
    const auto lightPixels = [](const QImage &image, QRectF r) {
        int n = 0;
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x)
                if (qGray(image.pixel(x, y)) > 200)
                    ++n;
        return n;
    };
    const QImage open = paintHovered();
    EXPECT_GT(lightPixels(open, window->closeWindowRect()), 5);
    EXPECT_GT(lightPixels(open, window->lockWindowRect()), 5);
    // Read before the window is locked, because the check for the locked state is about the place
    // where the lock button was. Its rectangle could be another one once the window is locked.
    const QRectF lockAt = window->lockWindowRect();
    window->setLocked(true);
    const QImage locked = paintHovered();
    EXPECT_GT(lightPixels(locked, window->closeWindowRect()), 5); // the unlock icon
    EXPECT_EQ(lightPixels(locked, lockAt), 0);
}

// Replaces the device's output mosaic with one row of the given rectangles, which are positions on
// the shared canvas: the second device of a pair starts at x = 1920. The device needs control
// data. A canvas is not told, so initData() or an output change has to follow for it to show the
// new outputs.
void giveOutputs(const DeviceBaseInfo &device, QList<QRect> outputs)
{
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    StateModel::OutputMosaicInfo mosaic;
    QList<StateModel::OutputInfo> list;
    for (const QRect &r : outputs)
        list.append(StateModel::OutputInfo(r.topLeft(), r.size(), StateModel::InputInfo()));
    mosaic.setOutputInfoList(list);
    mosaic.setRow(1);
    mosaic.setColumn(outputs.size());
    control->setOutputMosaicInfo(mosaic);
}

TEST_F(LayerEditing, AnOutputResolutionChangeResizesTheOutputsAndRelaysTheLayers)
{
    capabilities({{kGeneric, {{"windowCountOfClone", "1"}}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    giveOutputs(device, {QRect(0, 0, 1920, 1080)});
    select({device});
    choose(input);
    GraphicsScene scene;
    scene.initData();
    auto *deviceItem = dynamic_cast<Programming::IGraphicsItem *>(scene.getDeviceItemByDeviceBase(device));
    ASSERT_NE(deviceItem, nullptr);
    WindowItem *window = drop(scene);
    ASSERT_NE(window, nullptr);
    scene.getWindowItemManger()->setCloneStartXSource([](WindowItem *, double &x) {
        x = 2000;
        return true;
    });
    window->setCloneWindowType(0);
    ASSERT_TRUE(window->getCloneWindowEnable());

    // This changes the stored mosaic alone, and the canvas still has its old items. The call two
    // lines on makes it read the new sizes and lay everything out again.
    giveOutputs(device, {QRect(0, 0, 1280, 720)});
    OutputResolutionChanged change;
    scene.outputResolutionChanged(change, 0);
    QList<QSizeF> sizes;
    // A device item can have other children besides its outputs, so they are filtered by type;
    // 65538 is what an output item reports. Comparing the whole list also shows that the old
    // output was resized or replaced and that no second one was left beside it.
    for (QGraphicsItem *child : deviceItem->childItems())
        if (child->type() == 65538)
            sizes.append(QSizeF(static_cast<Programming::IGraphicsItem *>(child)->getwidth(),
                                static_cast<Programming::IGraphicsItem *>(child)->getheight()));
    EXPECT_EQ(sizes, QList<QSizeF>{QSizeF(1280, 720)});
    EXPECT_EQ(QSizeF(deviceItem->getwidth(), deviceItem->getheight()), QSizeF(1280, 720));
    EXPECT_FALSE(window->getCloneWindowEnable()); // re-laid out: the clone is closed
    EXPECT_TRUE(scene.getWindowItemManger()->getItemListByType(65545).empty());
}

TEST_F(LayerEditing, ClosingAWindowHidesItsShadowAndTellsTheDevicesFirst)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItem *window = drop(scene);
    ASSERT_NE(window, nullptr);
    // The shadow is a graphics effect on the item, so its absence can be checked after the
    // closing. It has to be on at the start, or the check would hold without any work being done.
    window->setIsShowShadow(true, false);
    ASSERT_NE(window->graphicsEffect(), nullptr);
    sink.calls.clear();
    std::unique_ptr<QMenu> menu(window->buildContextMenu());
    entry(menu.get(), "CloseCurrentWindow")->trigger();
    EXPECT_EQ(window->graphicsEffect(), nullptr);
    EXPECT_FALSE(window->getIsShowShadow());
    // The comparison covers the order: (29, 8) has to go out ahead of the closing (28, 0), while
    // the window is still open on the device.
    EXPECT_EQ(writes(), (QStringList{"(29, 8)", "(28, 0)"}));
    EXPECT_FALSE(storedWindow(scene, device, 0).getSwitch());
    // Undo brings the window back without its shadow.
    scene.undo(true);
    EXPECT_EQ(window->scene(), &scene);
    EXPECT_EQ(window->graphicsEffect(), nullptr);
}

TEST_F(LayerEditing, TheCloneRangeFollowsTheFamily)
{
    // Both families are put into one table because a second call would reset the models. The
    // limits of -960 and 3000 are the numbers the ranges below are worked out from.
    capabilities({{kKovra, {{"WindowLeftX", "-960"}, {"WindowRightX", "3000"}}}, {kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo kovra = addDevice(QStringLiteral("COM1"), kKovra, {input});
    select({kovra});
    choose(input);
    GraphicsScene scene;
    WindowItem *window = drop(scene, QPointF(500, 0));
    ASSERT_NE(window, nullptr);
    window->setSize(QSizeF(800, 600), false);
    EXPECT_EQ(window->getCloneWindowXRange(), qMakePair(0, 0)); // no clone
    window->windowModel()->setCloneType(CommonType::EM_WINDOW_CLONE_TYPE(0));
    // The window covers 500 to 1300. A copy may begin 4 pixels after it, at 1304, and has to end
    // by 3000, so it begins at 2200 at the latest. Mirrored to the left it may begin at -960 and
    // has to end 4 pixels before the window, which makes 500 - 800 - 4 = -304 the last start.
    EXPECT_EQ(window->getCloneWindowXRange(), qMakePair(1304, 3000 - 800));
    window->windowModel()->setCloneType(CommonType::EM_WINDOW_CLONE_TYPE(1)); // mirror left
    EXPECT_EQ(window->getCloneWindowXRange(), qMakePair(-960, 500 - 800 - 4));

    // Other families offer no range.
    DeviceBaseInfo other = addDevice(QStringLiteral("COM2"), kGeneric, {input});
    select({other});
    // Same window and same clone type: the answer changes because the family is taken from the
    // device now selected.
    EXPECT_EQ(window->getCloneWindowXRange(), qMakePair(0, 0));
}

TEST_F(LayerEditing, TidyingMovesNothingOnASplicedGroup)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo a = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    DeviceBaseInfo b = addDevice(QStringLiteral("COM2"), kGeneric, {input});
    select({a, b});
    choose(input);
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    sideBySide(scene, {a, b});
    WindowItem *window = drop(scene, QPointF(300, 300));
    ASSERT_NE(window, nullptr);
    // The returned point is the distance moved. On a group it is (0, 0) and the window stays where
    // it is; the snapping distance passed in makes no difference.
    EXPECT_EQ(manager->toTidyWindowItems({window}, QPoint(10, 10)), QPoint(0, 0));
    EXPECT_EQ(window->pos(), QPointF(300, 300));
}

TEST_F(LayerEditing, PixelToPixelOnAW2270KeepsALayerUnderThePixelCap)
{
    capabilities({{kW2270, {}}});
    const StateModel::InputPropertyData input = inputRecord(3, 1, 1, QSize(3840, 2160));
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kW2270, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItem *main = drop(scene);
    WindowItem *layer = drop(scene, QPointF(100, 100));
    ASSERT_TRUE(main && layer);
    // The main layer is exempt from the cap and takes the full 3840 x 2160 of its input. The other
    // layer is asked for the same size, so the difference in the results comes from the layer
    // alone.
    emit main->signal_onPTPMaxItem(main);
    EXPECT_EQ(QSizeF(main->getwidth(), main->getheight()), QSizeF(3840, 2160));
    EXPECT_TRUE(main->getPTPRefresh());
    emit layer->signal_onPTPMaxItem(layer);
    // 3840 x 2160 is 8,294,400 pixels. Scaled by the root of 3,250,000 / 8,294,400, about 0.626,
    // both sides are cut to whole numbers: 2403 x 1352, or 3,248,856 pixels, just under the cap
    // with the shape kept.
    EXPECT_EQ(QSizeF(layer->getwidth(), layer->getheight()), QSizeF(2403, 1352));
    EXPECT_EQ(storedWindow(scene, device, 1).getSize(), QSize(2403, 1352));
    // Again: back to the rectangle from before.
    emit layer->signal_onPTPMaxItem(layer);
    EXPECT_FALSE(layer->getPTPRefresh());
    EXPECT_EQ(QRectF(layer->pos(), QSizeF(layer->getwidth(), layer->getheight())), QRectF(100, 100, 1920, 1080));
}

TEST_F(LayerEditing, AStackingMoveRewritesThePrioritiesAndSendsThem)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItem *first = drop(scene);
    WindowItem *second = drop(scene, QPointF(50, 50));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(storedWindow(scene, device, 0).getWindowPriority(), 0);
    EXPECT_EQ(storedWindow(scene, device, 1).getWindowPriority(), 1);
    sink.calls.clear();
    std::unique_ptr<QMenu> menu(first->buildContextMenu());
    // The two windows start with priorities 0 and 1. After the move their order is compared and
    // not their exact values, on the canvas by z value and in the scene data by priority, since
    // the two have to agree. One send covers the new order of both.
    entry(menu.get(), "top")->trigger();
    EXPECT_GT(first->zValue(), second->zValue());
    EXPECT_EQ(writes(), QStringList{"(28, 0)"});
    EXPECT_GT(storedWindow(scene, device, 0).getWindowPriority(), storedWindow(scene, device, 1).getWindowPriority());
}

TEST_F(LayerEditing, PickingAKeyColourSwitchesTheOtherWindowsMattingOffAndSendsOnce)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItem *one = drop(scene);
    WindowItem *two = drop(scene, QPointF(50, 50));
    ASSERT_TRUE(one && two);
    // The first window's matting is switched on in the scene data, with a threshold other than the
    // one expected later. That way the 20 and 2000 checked below are values that the pick put back
    // and not ones that were there from the start.
    StateModel::StitchingWindow keyed = storedWindow(scene, device, 0);
    keyed.setCutEnable(true);
    keyed.setBkgThreshold(30);
    sceneOf(scene, device)->setWindowCutInfo(keyed, 0);
    sink.calls.clear();

    two->windowModel()->getStitchWindowInfo()->setCutEnable(true);
    two->windowModel()->getStitchWindowInfo()->setCutXValue(12);
    // One window at a time may be keyed, so picking a colour for the second also rewrites the
    // record of the first. Both changes go out in a single send.
    emit two->signal_onGetColor(two);
    EXPECT_FALSE(storedWindow(scene, device, 0).getCutEnable());
    EXPECT_EQ(storedWindow(scene, device, 0).getBkgThreshold(), 20);
    EXPECT_EQ(storedWindow(scene, device, 0).getForeBkgThreshold(), 2000);
    EXPECT_TRUE(storedWindow(scene, device, 1).getCutEnable());
    EXPECT_EQ(storedWindow(scene, device, 1).getCutXValue(), 12);
    EXPECT_EQ(writes(), QStringList{"(29, 8)"});

    // A threshold: written and sent the same way.
    sink.calls.clear();
    two->windowModel()->getStitchWindowInfo()->setBkgThreshold(44);
    emit two->signal_onBkgValueChange(two);
    EXPECT_EQ(storedWindow(scene, device, 1).getBkgThreshold(), 44);
    EXPECT_EQ(writes(), QStringList{"(29, 8)"});
}

TEST_F(LayerEditing, ASplicedWindowMovedOffEveryDeviceIsPutBackAndNothingIsRecordedOrSent)
{
    capabilities({{kGeneric, {}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo a = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    DeviceBaseInfo b = addDevice(QStringLiteral("COM2"), kGeneric, {input});
    select({a, b});
    choose(input);
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    sideBySide(scene, {a, b});
    WindowItem *across = drop(scene, QPointF(1500, 100));
    ASSERT_NE(across, nullptr);
    const QPointF opened = across->pos();
    const int steps = manager->undoStack()->count();
    sink.calls.clear();

    // The two screens end at 3840 x 1080, so at (6000, 3000) no device is left to hold the window.
    // Recording the move would leave a step for a window without a target, so the window returns
    // to the place the signal carried before any step or write is made.
    across->setPos(6000, 3000);
    emit across->signal_itemUndoRectChanged(across, opened, QSize(int(across->getwidth()), int(across->getheight())));
    EXPECT_EQ(across->pos(), opened);
    EXPECT_EQ(manager->undoStack()->count(), steps);
    EXPECT_TRUE(sink.calls.isEmpty());
}

} // namespace

// A window with a copy clone goes off the canvas outside the undo stack; closing its clone
// on the way used to record a step, so Undo came back on and put the clone back, hung on
// a device item that the device manager had deleted (a group member leaving) or with no
// window of its own (the preset on show cleared).
TEST_F(LayerEditing, AWindowsCloneClosedOutsideTheStackLeavesNothingToUndo)
{
    struct Case
    {
        const char *what;
        std::function<void(GraphicsScene &, DeviceBaseInfo &)> act;
    };
    const Case cases[] = {
        {"the device leaves the group",
         [](GraphicsScene &scene, DeviceBaseInfo &device) {
             // The list has to be a named object for the call to take it. Removing the device also
             // removes its item, to which the window is bound here, so a step that survived would
             // refer to something freed.
             QList<DeviceBaseInfo> leaving{device};
             scene.refreshDelDeviceData(leaving); // the device manager then deletes its item
         }},
        {"the preset on show is cleared", [](GraphicsScene &scene, DeviceBaseInfo &) { scene.clearPreset(); }},
    };
    for (const Case &c : cases) {
        // With AnyPositionWindow off, windows hang on their device item and are affected when that
        // item goes. The single clone allowed is enough for the case.
        capabilities({{kGeneric, {{"windowCountOfClone", "1"}, {"AnyPositionWindow", "false"}}}});
        const StateModel::InputPropertyData input = plainInput();
        DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
        giveOutputs(device, {QRect(0, 0, 1920, 1080)});
        select({device});
        choose(input);
        GraphicsScene scene;
        scene.initData();
        WindowItemManager *manager = scene.getWindowItemManger();
        manager->setCloneStartXSource([](WindowItem *, double &x) {
            x = 1000;
            return true;
        });
        WindowItem *window = drop(scene, QPointF(100, 100));
        ASSERT_NE(window, nullptr) << c.what;
        // At 400 wide the window ends at x = 500, and its clone, which the hook starts at 1000,
        // ends at 1400. Both lie on the 1920 wide output, so the clone is accepted and there is
        // something to close.
        window->setSize(QSizeF(400, 300), false);
        window->setCloneWindowType(0);
        ASSERT_EQ(manager->getItemListByType(65545).size(), 1u) << c.what;
        QSignalSpy status(manager, &WindowItemManager::signal_updateUndoStatus);

        c.act(scene, device);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_FALSE(manager->undoStack()->canUndo()) << c.what << " (before: the clone's remove step)";
        ASSERT_FALSE(status.isEmpty());
        // The last signal is looked at, since closing the clone and the window may report in
        // between. What counts is the state in which the undo button is left.
        EXPECT_EQ(status.last().at(0).toBool(), false) << c.what << ": the undo button goes off";
        scene.undo(true);
        EXPECT_TRUE(manager->getItemListByType(65545).empty()) << c.what << ": no clone comes back";
        EXPECT_TRUE(manager->getItemListByType(65539).empty()) << c.what;
    }
}

// A window on a fixed-position device is closed by its close button: its remove step holds
// it off the canvas, no child of the device item any more. The device then leaves the
// group and its item is deleted; the step used to stay, and Undo hung the window on the
// freed device item. No step may outlive the device item it names.
TEST_F(LayerEditing, AClosedWindowsUndoDoesNotOutliveItsDepartedDevice)
{
    capabilities({{kGeneric, {{"AnyPositionWindow", "false"}}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    giveOutputs(device, {QRect(0, 0, 1920, 1080)});
    select({device});
    choose(input);
    GraphicsScene scene;
    scene.initData();
    scene.setSceneStatus(1, true, false);
    WindowItemManager *manager = scene.getWindowItemManger();
    manager->setSupportAnyPosWindow(false); // as a rebuild leaves it on this device
    WindowItem *window = drop(scene, QPointF(100, 100));
    ASSERT_NE(window, nullptr);
    window->setSize(QSizeF(400, 300), false);
    ASSERT_NE(window->parentItem(), nullptr) << "a child of its device item";
    // A guarded pointer, which turns null when the window is deleted. The plain pointer cannot be
    // asked any more at the end of the test, where the point is that the window has been freed.
    QPointer<WindowItem> closed(window);

    QGraphicsView view(&scene);
    view.resize(1000, 700);
    view.centerOn(window->mapToScene(QPointF(200, 150)));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The close button is found in the window's own coordinates and mapped through the scene to
    // the viewport. The window is closed by the mouse here so that the step is made in the way an
    // operator makes it.
    const QPoint close = view.mapFromScene(window->mapToScene(window->closeWindowRect().center()));
    QMouseEvent hover(QEvent::MouseMove, close, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(view.viewport(), &hover);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, close);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, close);
    ASSERT_TRUE(manager->getItemListByType(65539).empty()) << "the close button closed the window";
    ASSERT_TRUE(manager->undoStack()->canUndo());
    // Closing cuts the window loose from the device item, so deleting that item does not take the
    // window with it. The link is left in the undo step alone, and that step has to be dropped
    // when the device goes.
    ASSERT_EQ(window->parentItem(), nullptr);
    sink.calls.clear();

    QSignalSpy status(manager, &WindowItemManager::signal_updateUndoStatus);
    QList<DeviceBaseInfo> leaving{device};
    scene.refreshDelDeviceData(leaving);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(scene.getDeviceItemManager()->getItemListByType(65537).empty()) << "the device item is gone";

    EXPECT_FALSE(manager->undoStack()->canUndo()) << "before: the close step outlived the device item";
    EXPECT_TRUE(!status.isEmpty() && !status.last().at(0).toBool()) << "the undo button goes off";
    EXPECT_TRUE(closed.isNull()) << "the closed window goes with the step that held it";
    scene.undo(true);
    EXPECT_TRUE(manager->getItemListByType(65539).empty()) << "nothing comes back";
    EXPECT_TRUE(writes().isEmpty()) << writes().join(" ").toStdString();
}

// After an output change the windows that lie on no output any more are taken off the
// canvas and the devices; they were left allocated, held by nothing.
TEST_F(LayerEditing, AWindowDroppedByTheOutputCheckIsTakenOffTheDevicesAndFreed)
{
    capabilities({{kGeneric, {{"AnyPositionWindow", "false"}}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    giveOutputs(device, {QRect(0, 0, 1920, 1080)});
    select({device});
    choose(input);
    GraphicsScene scene;
    scene.initData();
    WindowItemManager *manager = scene.getWindowItemManger();
    WindowItem *inside = drop(scene, QPointF(100, 100));
    ASSERT_NE(inside, nullptr);
    inside->setSize(QSizeF(400, 300), false);
    WindowItem *outside = drop(scene, QPointF(1500, 100));
    ASSERT_NE(outside, nullptr);
    // The first window covers x = 100 to 500 and this one 1500 to 1800. On an output of 1280 the
    // first still lies on the screen and the second wholly beyond it, so exactly one of the two is
    // to go.
    outside->setSize(QSizeF(300, 300), false);
    ASSERT_EQ(outside->pos(), QPointF(1500, 100));
    QPointer<WindowItem> keptWindow(inside), droppedWindow(outside);

    // The output shrinks to 1280 x 720: the second window lies on no output.
    giveOutputs(device, {QRect(0, 0, 1280, 720)});
    OutputResolutionChanged change;
    // The two halves of the change are called one after the other: the device items take the new
    // outputs first and report which devices changed, then the window manager checks the windows
    // of those devices against them. In the other order the windows would be judged by the old
    // outputs.
    const QList<DeviceBaseInfo> changed = scene.getDeviceItemManager()->changeOutputResolution(change);
    ASSERT_EQ(changed, QList<DeviceBaseInfo>{device});
    sink.calls.clear();
    manager->changeOutputResolution(changed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(droppedWindow.isNull()) << "before: off the canvas and still allocated";
    ASSERT_FALSE(keptWindow.isNull());
    EXPECT_EQ(manager->getItemListByType(65539).size(), 1u);
    // Dropping the window has to undo what opening it did: the count goes from 2 to 1, the device
    // is told, and no step may bring the window back.
    EXPECT_EQ(manager->windowItemCount().value(device), 1) << "the dropped window is counted off";
    EXPECT_TRUE(writes().contains("(28, 0)")) << "the devices drop it too";
    EXPECT_FALSE(manager->undoStack()->canUndo());
}

// A clone type change refused because the clone has no room: the old clone item is gone
// and the window keeps no clone; the scene data and the devices lose it too (before they
// kept the old clone record and nothing was sent).
TEST_F(LayerEditing, ACloneChangeRefusedForLackOfRoomTakesTheOldCloneOffTheDevices)
{
    capabilities({{kGeneric, {{"windowCountOfClone", "1"}}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    bool room = true;
    // The hook captures the flag by reference, so the test can take the room away later without
    // installing another hook. False means that the clone has no place, whatever x holds.
    manager->setCloneStartXSource([&room](WindowItem *item, double &x) {
        x = item->x() + item->getwidth() + 4;
        return room;
    });
    WindowItem *window = drop(scene, QPointF(0, 100));
    ASSERT_NE(window, nullptr);
    window->setCloneWindowType(0);
    ASSERT_TRUE(sceneOf(scene, device)->getWindowCloneEnable(0));
    ASSERT_EQ(manager->getItemListByType(65545).size(), 1u);

    room = false;
    sink.calls.clear();
    boxes().clear();
    // Changing the type closes the old clone before the new one is tried. When that fails there is
    // no clone left, so window, scene data and device all have to be brought to "no clone", with
    // one send for it.
    window->setCloneWindowType(2); // mirror right, with no room for it
    EXPECT_TRUE(manager->getItemListByType(65545).empty()) << "the old clone item is closed";
    EXPECT_FALSE(window->getCloneWindowEnable());
    EXPECT_FALSE(sceneOf(scene, device)->getWindowCloneEnable(0)) << "before: the scene kept the old clone";
    EXPECT_EQ(writes(), QStringList{"(58, 0)"}) << "before: nothing was sent";
    EXPECT_EQ(boxes(), QStringList{"There is no room for the clone of this window!"});

    // A refusal with no clone before it has nothing to take off.
    sink.calls.clear();
    // The refusal above already removed the clone, so this second one finds nothing to take back.
    // A send here would tell the device to drop something it does not have.
    window->setCloneWindowType(0);
    EXPECT_TRUE(sink.calls.isEmpty());
}

// Undoing a close on a spliced group whose device is full again refuses the window with a
// box in the program's language (before: always the English text).
TEST_F(LayerEditing, TheRefusalOfAnUndoneCloseOnAFullSplicedGroupIsTranslated)
{
    capabilities({{kGeneric, {{"WindowCount", "1"}}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo first = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    DeviceBaseInfo second = addDevice(QStringLiteral("COM2"), kGeneric, {input});
    select({first, second});
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    // The first device already shows its one window.
    StateModel::StitchingWindow open;
    // The limit is one window, and this record fills it on the first device. It goes directly into
    // the scene data, and no item is made for it on the canvas, which is why the list of windows
    // is expected to stay empty.
    open.setSwitch(true);
    open.setWindowNum(0);
    sceneOf(scene, first)->addStitchWindowInfo(open);
    WindowModel::InputMap inputs{{first, input}, {second, input}};
    // Built by hand with an input for both devices, so that it spans the group although no outputs
    // were laid out. One full member is enough to refuse the window for both.
    auto *window = new WindowItem;
    window->setModel(new WindowModel(inputs, StateModel::StitchingWindow(), QString(), 0,
                                     StateModel::WindowImageQualityData()));
    // The close step of that window, taken back by the operator's undo.
    manager->undoStack()->push(new RemoveItemCommand(manager, window));
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral("stagedesk_zh_CN"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
    // Installed just around the undo and taken out again before the checks, as a translator works
    // on the whole application and the other tests expect the English texts. The text has to be
    // looked up at the time of the refusal for this to have an effect.
    QCoreApplication::installTranslator(&catalogue);
    boxes().clear();
    sink.calls.clear();
    scene.undo(true);
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(boxes(), QStringList{QString::fromUtf8("当前窗口数已超过产品支持的最大窗口数！")});
    EXPECT_TRUE(manager->getItemListByType(65539).empty()) << "the window stays off the canvas";
    EXPECT_TRUE(sink.calls.isEmpty());
}

// A stored window that lies on no output when the canvas is rebuilt is drawn as the device
// holds it and counted: the build takes nothing off the devices unasked.
TEST_F(LayerEditing, AStoredWindowOffTheOutputsIsDrawnAsHeldByTheRebuiltCanvasWhichWritesNothing)
{
    capabilities({{kGeneric, {{"AnyPositionWindow", "false"}}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    giveOutputs(device, {QRect(0, 0, 1280, 720)});
    select({device});
    choose(input);
    GraphicsScene scene;
    WindowItemManager *manager = scene.getWindowItemManger();
    StateModel::StitchingWindow kept;
    kept.setSwitch(true);
    kept.setWindowNum(0);
    kept.setInputSourceType(EInputSourceType(3));
    kept.setInputSourceNo(1);
    kept.setHardGroupNo(1);
    kept.setLocation(QPoint(100, 100));
    kept.setSize(QSize(400, 300));
    // Copied from the first record so that the input is the same and valid, then given its own
    // number, priority and place. The first window covers 100 to 500 on the 1280 wide output; this
    // one starts at 1500 and lies on none.
    StateModel::StitchingWindow off = kept;
    off.setWindowNum(1);
    off.setWindowPriority(1);
    off.setLocation(QPoint(1500, 100));
    off.setSize(QSize(300, 300));
    StateModel::DeviceScenesData *stored = sceneOf(scene, device);
    ASSERT_NE(stored, nullptr);
    stored->setWindowsList({kept, off});
    stored->setIsAvailable(true);
    // Cleared right before the rebuild, so whatever is found in the sink afterwards was written by
    // the rebuild itself.
    sink.calls.clear();

    // Drawing from stored data differs from an output change: there a window off the outputs is
    // dropped and the device told, here it is drawn and counted as it stands.
    scene.refreshData();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The device holds it: a build draws it, and closes or writes nothing on its own.
    ASSERT_EQ(manager->getItemListByType(65539).size(), 2u);
    EXPECT_EQ(manager->getWindowItemCount(device), 2);
    EXPECT_TRUE(storedWindow(scene, device, 1).getSwitch()) << "its record stays";
    EXPECT_TRUE(writes().isEmpty()) << writes().join(' ').toStdString();
}

// On a spliced pair whose windows follow the screen size, the second device starts at
// x = 1920: after its screen narrows, its windows stay, the one that now reaches past
// the screens ends with them, and the devices are written that size (before, every
// window of the second device was dropped, and a shrink stayed on the canvas).
TEST_F(LayerEditing, WindowsOfASplicedDeviceBesideTheFirstFollowItsNarrowedScreen)
{
    // The table is installed directly because capabilities() fills the window properties alone,
    // and this test needs IsChangeWithScreenSize among the output properties. The window limits
    // are the wide defaults used there.
    StateModelTest::resetModels({{QStringLiteral("2.0"), kGeneric, QStringLiteral("W"), 2,
                                  {{QStringLiteral("windowProperty"),
                                    {{"WindowMinWidth", "64"}, {"WindowMinHeight", "64"}, {"WindowMaxWidth", "8192"},
                                     {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-10000"}, {"WindowRightX", "10000"},
                                     {"WindowUpY", "-10000"}, {"WindowDownY", "10000"}, {"AnyPositionWindow", "true"},
                                     {"WindowCount", "16"}}},
                                   {QStringLiteral("outputProperty"), {{"IsChangeWithScreenSize", "true"}}}}}});
    const StateModel::InputPropertyData input = plainInput();
    DeviceBaseInfo a = addDevice(QStringLiteral("COM1"), kGeneric, {input});
    DeviceBaseInfo b = addDevice(QStringLiteral("COM2"), kGeneric, {input});
    giveOutputs(a, {QRect(0, 0, 1920, 1080)});
    giveOutputs(b, {QRect(1920, 0, 1920, 1080)});
    select({a, b});
    choose(input);
    GraphicsScene scene;
    scene.initData();
    WindowItemManager *manager = scene.getWindowItemManger();
    auto *second = dynamic_cast<Programming::IGraphicsItem *>(scene.getDeviceItemByDeviceBase(b));
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->scenePos(), QPointF(1920, 0)) << "the second device lies beside the first";
    // With the second screen at 1920 to 3840, this window covers 2000 to 2400 and the next one
    // 3000 to 3600. Both belong to the second device alone, which the two checks on the device
    // lists make sure of.
    WindowItem *inside = drop(scene, QPointF(2000, 100));
    ASSERT_NE(inside, nullptr);
    inside->setSize(QSizeF(400, 300), true);
    WindowItem *across = drop(scene, QPointF(3000, 500));
    ASSERT_NE(across, nullptr);
    across->setSize(QSizeF(600, 300), true);
    ASSERT_EQ(inside->windowModel()->getDeviceBaseList(), QList<DeviceBaseInfo>{b});
    ASSERT_EQ(across->windowModel()->getDeviceBaseList(), QList<DeviceBaseInfo>{b});

    // The second device's screen narrows to 1280: it now ends at x = 3200.
    giveOutputs(b, {QRect(1920, 0, 1280, 1080)});
    sink.calls.clear();
    OutputResolutionChanged change;
    // The second screen now ends at 1920 + 1280 = 3200. The first window ends at 2400 and keeps
    // its size; the other begins at 3000, so 200 of its 600 remain. The places have to be judged
    // on the canvas: measured from the device's own left edge, x = 2000 would seem to be past a
    // 1280 wide screen.
    scene.outputResolutionChanged(change, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(manager->getItemListByType(65539).size(), 2u) << "both windows stay";
    EXPECT_EQ(QSizeF(inside->getwidth(), inside->getheight()), QSizeF(400, 300));
    EXPECT_EQ(across->pos(), QPointF(3000, 500));
    EXPECT_EQ(QSizeF(across->getwidth(), across->getheight()), QSizeF(200, 300)) << "it ends with the screen";
    const StateModel::StitchingWindow stored =
        storedWindow(scene, b, across->windowModel()->getDeviceWindowNum(b));
    EXPECT_EQ(stored.getSize(), QSize(200, 300)) << "the scene data hold the fitted size";
    EXPECT_TRUE(writes().contains("(28, 4096)")) << "and it is written: " << writes().join(' ').toStdString();
    EXPECT_FALSE(writes().contains("(28, 0)")) << "no window is dropped";
}

// The operator picks another input from the window's SourceSwitch menu and the window
// manager does not carry the switch out: the window keeps the input, name and record the
// devices still hold (before, the window had already renamed itself and kept the new
// input, so the canvas named a source the devices never got).
TEST_F(LayerEditing, ARefusedSourceSwitchLeavesTheWindowOnItsOldSource)
{
    struct Row
    {
        const char *what;
        int model;
        bool online;
        bool devicesTake;
        bool switchFirst; // an accepted switch to the second input runs just before
    };
    // Two ways to a refusal that end the same: in the first row the sink turns the write down, in
    // the second it would accept, but the switch made just before has started the wait in which
    // this device takes no other.
    const Row rows[] = {{"the devices refuse the write", kGeneric, false, false, false},
                        {"a WG41 still re-reads after the last switch", kWG41, true, true, true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        capabilities({{row.model, {}}});
        const StateModel::InputPropertyData first = plainInput();
        const StateModel::InputPropertyData second = inputRecord(3, 2, 1, QSize(1280, 720), 1, QStringLiteral("DVI2"));
        const StateModel::InputPropertyData third = inputRecord(3, 3, 1, QSize(1280, 720), 1, QStringLiteral("DVI3"));
        DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), row.model, {first, second, third}, true, 2.0, row.online);
        select({device});
        choose(first);
        GraphicsScene scene;
        scene.getWindowItemManger()->setWG41Hooks({[](bool) {}, [](const QString &) {}});
        WindowItem *window = drop(scene);
        ASSERT_NE(window, nullptr);
        // Chooses a source through a newly built menu, as an operator would. A failed ASSERT
        // inside leaves the lambda and not the test, so the calls are wrapped in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        const auto pick = [&](const QString &name) {
            std::unique_ptr<QMenu> menu(window->buildContextMenu());
            QMenu *sources = nullptr;
            for (QAction *action : menu->actions())
                if (action->menu() && action->menu()->title() == QLatin1String("SourceSwitch"))
                    sources = action->menu();
            ASSERT_NE(sources, nullptr);
            QAction *input = entry(sources, name);
            ASSERT_NE(input, nullptr) << name.toStdString();
            input->trigger();
        };
        // What the window should still show after the refusal: the first source, or the second one
        // if the accepted switch ran. The checks at the end compare with these two values.
        QString held = QStringLiteral("DVI1");
        int heldNumber = 1;
        if (row.switchFirst) {
            ASSERT_NO_FATAL_FAILURE(pick(QStringLiteral("DVI2")));
            ASSERT_EQ(window->windowModel()->getText(), QStringLiteral("DVI2")) << "the first switch is taken";
            held = QStringLiteral("DVI2");
            heldNumber = 2;
        }
        sink.calls.clear();
        // The sink refuses for this one pick and answers normally again right after it, so what
        // follows the refusal is not refused in turn.
        sink.answer = row.devicesTake;
        ASSERT_NO_FATAL_FAILURE(pick(QStringLiteral("DVI3")));
        sink.answer = true;
        // The refusal inside the send is handled once the edit's code has returned; the
        // canvas is then drawn again from what the device holds.
        ASSERT_TRUE(windowWritesSettled()) << "the write ends";
        const auto items = scene.getWindowItemManger()->getItemListByType(WindowItemManager::kWindowKind);
        ASSERT_EQ(items.size(), 1);
        // The canvas may have been drawn again, so the window is fetched from the manager's list
        // and the earlier pointer is not used after this point.
        window = static_cast<WindowItem *>(items.front());
        WindowModel *model = window->windowModel();
        EXPECT_EQ(model->getText(), held) << "the window keeps its name";
        EXPECT_EQ(model->getInputPropertyData(device).getInputInfo().getInputSourceNo(), heldNumber);
        EXPECT_EQ(model->getStitchWindowInfo()->getInputSourceNo(), heldNumber) << "and its record";
        EXPECT_EQ(storedWindow(scene, device, 0).getInputSourceNo(), heldNumber) << "as the scene data";
        // The input that belongs to the expected number: the second one where the switch to it was
        // accepted, otherwise the first. The menu tick is worked out from this record, so it is a
        // further check beside the name and the number.
        StateModel::InputPropertyData shown = second;
        if (heldNumber == 1)
            shown = first;
        EXPECT_TRUE(window->isDeviceSourceChecked(device, shown)) << "its menu ticks the source it shows";
        // Only the refused write went out, if anything did.
        EXPECT_LE(writes().size(), 1);
    }
}
