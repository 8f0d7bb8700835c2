// The centre's presets through the real relay client and server to an emulated device: the
// PVW canvas's window saved into a tile lands at the device's save-as register, loading
// the tile at its load register; on a virtual device the tiles, the canvas and the scene
// data change and nothing reaches the device.
#include "operatorwaits.h"
#include "backend.h"
#include "devcontroltestsupport.h"
#include "statemodelfixture.h"

#include <containerwidget.h>
#include <graphicsscene.h>
#include <iconfigure.h>
#include <ilumeomode.h>
#include <operationdialog.h>
#include <pluginmanager.h>
#include <presetdataframe.h>
#include <presetdialog.h>
#include <programplugin.h>
#include <stagedeskwidget.h>
#include <windowitem.h>
#include <windowitemmanager.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <devicescenesdata.h>
#include <dispatch/maincontroller.h>
#include <globalinfo.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

// Passed to startServerAndClient as its time limit. kReplyMs bounds each later wait for a device's
// result, so a lost reply ends in a failed expectation.
constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;
constexpr quint32 kWindowTable = 0x13020000;
// Four one-byte registers, a load and a save-as for each canvas. A command meant for PVW has to
// leave the PGM neighbour at its mark, so the tests read both.
constexpr quint32 kLoadPvw = 0x13510100;
constexpr quint32 kLoadPgm = 0x13510101;
constexpr quint32 kSaveAsPvw = 0x13510102;
constexpr quint32 kSaveAsPgm = 0x13510103;
// Has to differ from every preset number a command could write, otherwise an unwritten register
// would look like a written one. 0xEE is 238, far above the 16 presets set up here.
constexpr quint8 kUntouched = 0xEE;
// The same number serves as tile id, scene number and register byte, with no offset between them:
// saving tile 6 leaves 6 in the register.
constexpr int kTile = 6;

// The modes of the other plug-ins, which the centre finds in the pool; they only listen.
template<typename Base>
class QuietMode : public Base
{
public:
    void notifyMessage(PluginMsgBase *) override {}
};

// SetUp brings up the emulated device, the relay server and client, and the plug-in pool; start()
// then fills the models and builds the centre on top of them. The two are separate so that a test
// can alter `device` in between, as the virtual device test does. Device commands leave through
// the client, `reports` collects their results, and the registers are read straight from the
// emulator.
class CentreEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StageDeskTest::OperatorWaits::install();
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.profile = devemu::DeviceProfile::V2_0; // a WF7L at protocol 2.0
        config.cascadeCount = 1;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        // The pty has to exist before the server starts, because startServerAndClient is given
        // this device's key to find.
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        // The preset registers start with a mark no command writes.
        for (quint32 address : {kLoadPvw, kLoadPgm, kSaveAsPvw, kSaveAsPgm})
            chain->writeMemory(RegisterSpace{0, 0, 0, 0}, address, devemu::Bytes{kUntouched});
        // The one key ties both sides together: the server's discovery waits for it, and
        // makeDevice below puts it into the model's device.
        key = deviceKey(chain->config().identity);
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");

        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        const int model = chain->config().identity.modelId;
        // The limits leave room for what the tests do: a 3840 by 2160 window lies within 64 to
        // 8192, positions 0 and 100 lie within -4000 to 4000, and tile 6 is among 16 presets.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), model, QStringLiteral("WF7L"), 2,
            {{QStringLiteral("windowProperty"),
              {{"WindowCount", "8"}, {"WindowMinWidth", "64"}, {"WindowMinHeight", "64"},
               {"WindowMaxWidth", "8192"}, {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-4000"},
               {"WindowRightX", "4000"}, {"WindowUpY", "-4000"}, {"WindowDownY", "4000"},
               {"AnyPositionWindow", "true"}}},
             {QStringLiteral("presetProperty"),
              {{"SupportLoadPreset", "true"}, {"SupportCopyPreset", "true"}, {"PresetCount", "16"}}}}}});
        // Stops here when no adapter matches version 2.0 and this model, instead of at a reply
        // timeout much later.
        ASSERT_NE(SYSTEM_CONTROL::MainController::getInstance()->adapter(SYSTEM_CONTROL::ST_ControlVersion(2.0, model)),
                  nullptr);
        device = DevControlTest::makeDevice(key, 0, model, 2.0);
        device.setIsOnlineState(true);
        // The same value start() stores in the device's record, so the configuration and the
        // record begin in agreement.
        IConfigure::setPvwPgmValue(3);
        configure = std::make_unique<IConfigure>(nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        // These have to be in the pool before start() initialises the plug-in.
        manager->addAutoReleasedObject(new QuietMode<LumeoCore::ILumeoMode>);
        manager->addAutoReleasedObject(new QuietMode<LumeoCore::IToolMode>);
        manager->addAutoReleasedObject(new QuietMode<LumeoCore::IDeviceTreeMode>);
    }
    void TearDown() override
    {
        // googletest runs TearDown even after a fatal failure in SetUp, so the plug-in and the
        // chain may still be null. The plug-in is told of the shutdown and destroyed while the
        // pool and the configuration it was built on still exist.
        if (plugin)
            plugin->aboutToShutdown();
        plugin.reset();
        manager.reset();
        configure.reset();
        // The models are singletons that outlive the fixture. Without these two lines the device
        // and the selection would carry over into the next test.
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        client.reset();
        if (chain)
            chain->stop();
        bundle.stopAll();
        // Read after stopAll, since a leak report is written only when its process exits. Coming
        // before the HasFailure check, a report found here also gets the log printed.
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
        StateModelTest::resetModels();
    }

    // The device in take mode editing PVW or PGM, selected, and the centre as the shell
    // builds it.
    void start(int editTarget)
    {
        // The selection, the record and the scene data all have to be in place before initialize()
        // below, so that the centre is built for a selected device that already has its data.
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        StateModel::DeviceControlData data;
        StateModel::GlobalInfo g;
        g.setDevWorkMode(1);
        // 0 edits PVW and 1 edits PGM, the same coding canvas() uses.
        g.setIPvwPgmEditStatus(PresetEditStatusType(editTarget));
        CommonType::em_DEVICEMODEL single = CommonType::em_DEVICEMODEL(1);
        g.setEmSplitMode(single);
        g.setPgmpvwStatus(3);
        data.setGlobalInfo(g);
        StateModel::InputPropertyData input;
        StateModel::InputInfo info;
        info.setInputType(3);
        info.setInputSourceNo(1);
        info.setGroupNo(1);
        info.setTimingStatus(1);
        info.setName(QStringLiteral("DVI1"));
        input.setInputInfo(info);
        StateModel::EDIDData edid;
        edid.setActiveWidth(1920);
        edid.setActiveHeight(1080);
        input.setEDIDData(edid);
        data.setInputResolution({input});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        // The current signal is the very input listed in the record above, so the selection names
        // a source the device has.
        StateModel::DeviceControlDataModel::getInstance()->setCurSelSiganl(info);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
        // The 16 matches PresetCount in the capability table.
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 16);
        plugin = std::make_unique<ProgramPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error)) << error.toStdString();
        centre = plugin->stageDeskWidget();
        ASSERT_NE(centre, nullptr);
        ASSERT_NE(dialog(), nullptr);
        ASSERT_NE(tile(kTile), nullptr);
    }
    presetDialog *dialog() const { return centre->getPresetDialog(); }
    PresetDataFrame *tile(int id) const { return dialog()->getPresetDataFrameById(id); }
    GraphicsScene *canvas(int editTarget) const
    {
        // Any target other than 1 means PVW. The result is null when the container is missing, so
        // a test checks it once before using the canvas.
        ContainerWidget *c = editTarget == 1 ? centre->pgmContainer() : centre->pvwContainer();
        return c ? c->getScene() : nullptr;
    }
    int windowsOnCanvas(int editTarget) const
    {
        int n = 0;
        // The scene's items() can also return items that are not windows, so the cast picks out
        // the windows. The canvas must not be null here.
        for (QGraphicsItem *item : canvas(editTarget)->items())
            if (dynamic_cast<WindowItem *>(item))
                ++n;
        return n;
    }
    void clickTile(PresetDataFrame *t)
    {
        QTest::mousePress(t, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QTest::mouseRelease(t, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    }
    // Reads the emulator's memory directly, in the register space SetUp marked, so the check
    // itself sends nothing over the relay.
    quint8 byteAt(quint32 address) const { return chain->readMemory(RegisterSpace{0, 0, 0, 0}, address, 1).at(0); }
    // Waits for the next result after `before` and tells whether it succeeded.
    bool nextReportSucceeds(int before)
    {
        // Results are indexed from zero: with `before` at 2 this waits for a third result and then
        // reads index 2. The caller has to take the count before it acts, or a quick reply would
        // already be included. On a timeout the && keeps the missing result from being read.
        return waitUntil([&] { return reports.count() > before; }, kReplyMs) && reports.success(before);
    }
    StateModel::ScenesDataModel::PresetMap *presets()
    {
        return StateModel::ScenesDataModel::getInstance()->getItemNormalPVWDeviceScenesMap(device);
    }
    bool presetHoldsWindow(int id)
    {
        StateModel::ScenesDataModel::PresetMap *map = presets();
        if (!map)
            return false;
        // Matches on the scene number inside each entry, not on the map's key. The first match
        // decides, and it counts only when it is both available and has a window.
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            if (it.value().getScenesNo() != id)
                continue;
            QList<StateModel::StitchingWindow> windows;
            it.value().getWindowsList(windows);
            return it.value().getIsAvailable() && !windows.isEmpty();
        }
        return false;
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
    DevControlTest::Reports reports;
    std::unique_ptr<IConfigure> configure;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<ProgramPlugin> plugin;
    // Owned by the plug-in: set in start() and not to be used once TearDown has reset `plugin`.
    StageDeskWidget *centre = nullptr;
};

} // namespace

TEST_F(CentreEndToEnd, AWindowSavedIntoATileAndLoadedBackReachesTheSaveAsAndLoadRegisters)
{
    start(0);
    GraphicsScene *pvw = canvas(0);
    ASSERT_NE(pvw, nullptr);
    WindowItem *window = pvw->addWindowItem(QPointF(0, 0), QRectF(0, 0, 3840, 2160));
    ASSERT_NE(window, nullptr);
    // Index 0 is the first result since the fixture was built. The window table may be read only
    // after it, because the write travels through the relay.
    ASSERT_TRUE(nextReportSucceeds(0));
    EXPECT_EQ(byteAt(kWindowTable), 1) << "the device holds the window";
    EXPECT_FALSE(tile(kTile)->getPresetDataStatus());

    int sent = reports.count();
    dialog()->slot_saveRightKeyPresetData(kTile);
    // Checked before any wait: the tile and the scene data change within the call, without the
    // device's answer.
    EXPECT_TRUE(tile(kTile)->getPresetDataStatus()) << "the tile is marked";
    EXPECT_TRUE(presetHoldsWindow(kTile));
    ASSERT_TRUE(nextReportSucceeds(sent));
    EXPECT_EQ(byteAt(kSaveAsPvw), kTile);
    EXPECT_EQ(byteAt(kSaveAsPgm), kUntouched);
    // Polled, because the dialog may close some time after the result has arrived.
    EXPECT_TRUE(waitUntil([] { return !OperationDialog::isOpen(); }, kReplyMs)) << "the saving dialog closes";

    sent = reports.count();
    clickTile(tile(kTile));
    EXPECT_TRUE(tile(kTile)->isSelected());
    ASSERT_TRUE(nextReportSucceeds(sent));
    EXPECT_EQ(byteAt(kLoadPvw), kTile);
    EXPECT_EQ(byteAt(kLoadPgm), kUntouched);
    // Still 1 and not 2: loading replaces the canvas's windows and does not add to them.
    EXPECT_EQ(windowsOnCanvas(0), 1) << "the loaded preset's window is on the canvas";
}

TEST_F(CentreEndToEnd, OnAVirtualDeviceSavingAndLoadingChangeTheTilesCanvasAndModelsAndSendNothing)
{
    // Set before start(), which hands the device to the models.
    device.setIsVirtualDevice(true);
    start(0);
    GraphicsScene *pvw = canvas(0);
    ASSERT_NE(pvw, nullptr);
    // A baseline instead of zero, since the device may already have answered requests while SetUp
    // was discovering it.
    const std::uint64_t before = chain->requestCount();
    ASSERT_NE(pvw->addWindowItem(QPointF(0, 0), QRectF(0, 0, 3840, 2160)), nullptr);
    EXPECT_EQ(windowsOnCanvas(0), 1);
    dialog()->slot_saveRightKeyPresetData(kTile);
    EXPECT_TRUE(tile(kTile)->getPresetDataStatus()) << "the tile is marked";
    EXPECT_TRUE(presetHoldsWindow(kTile)) << "the preset holds the window";
    EXPECT_FALSE(OperationDialog::isOpen()) << "no saving dialog for a device that is not there";

    // A second window, then the tile: the canvas goes back to what the preset holds.
    ASSERT_NE(pvw->addWindowItem(QPointF(100, 100), QRectF(0, 0, 3840, 2160)), nullptr);
    EXPECT_EQ(windowsOnCanvas(0), 2);
    clickTile(tile(kTile));
    EXPECT_TRUE(tile(kTile)->isSelected());
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(data, nullptr);
    // With no register to look at, the device's record is what shows which preset was loaded.
    EXPECT_EQ(data->getILoadingScenesNo(), kTile);
    EXPECT_EQ(windowsOnCanvas(0), 1);
    // Lets queued work run first, so that a command posted for later would still show up in the
    // counts below.
    QCoreApplication::processEvents();
    EXPECT_EQ(chain->requestCount(), before);
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(byteAt(kSaveAsPvw), kUntouched);
    EXPECT_EQ(byteAt(kLoadPvw), kUntouched);
}
