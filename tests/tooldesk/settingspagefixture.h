// The world of the settings, system and OSD page tests: the real main controller on the
// threaded fake proxy with register images, a main window for the progress dialog, the
// boxes and the status line, and recording modes for the other plug-ins. Boxes are
// answered by the modal helper. Each test file that includes it gets its own copy.
#pragma once

// A file that defines LUMEO_SETTINGS_DIALOG_MODELS before including this gives the W2370
// the input image-quality and HDR dialogs and the Kovra the AOI, which the dialog tables
// drive; the page tests keep the models as they are.
#ifdef LUMEO_SETTINGS_DIALOG_MODELS
constexpr bool kDialogModels = true;
#else
constexpr bool kDialogModels = false;
#endif
#include "statemodelfixture.h"
#include "tooldeskfixture.h"

#include <auxwidget.h>
#include <ediddatafile.h>
#include <playsettingsfile.h>
#include <tooldeskinputwiget.h>
#include <tooldeskoutputwidget.h>
#include <tooldeskosdwidget.h>
#include <tooldeskplugin.h>
#include <tooldesksetwidget.h>
#include <tooldesksystemwidget.h>
#include <tooldeskwait.h>
#include <tooldeskwidgetmanager.h>

#include <aoiwidget.h>
#include <comboboxex.h>
#include <comboboxitem.h>
#include <osdexporttool.h>
#include <toolchooser.h>
#include <bxtoolbutton.h>
#include <systempages/frmtestscreen.h>
#include <systempages/restoresaveip.h>
#include <spinboxex.h>
#include <systempages/ipaddredit.h>
#include <firmware_upgrade.h>
#include <QStandardItemModel>
#include <devicecontrolproxy.h>
#include <frminputbackup.h>
#include <hdrsetting.h>
#include <imagequalityframe.h>
#include <imagequalitymodel.h>
#include <inputadvancedsetting.h>
#include <inputresolutionframe.h>
#include <outputaudio.h>
#include <outputinterfaceset.h>
#include <outputresolutionframe.h>
#include <teleprompterframe.h>
#include <outputresolutionmodel.h>
#include <sliderwithspinwidget.h>
#include <t3dsetting.h>
#include <checkboxex.h>
#include <interceptwidget.h>
#include <QPushButton>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <customtoolbutton.h>
#include <QToolButton>
#include <titlebar.h>
#include <dialog_processing.h>
#include <devicebook.h>
#include <dispatch/maincontroller.h>
#include <equipmentinfo.h>
#include <fakezelserverproxy.h>
#include <iconfigure.h>
#include <mainwindow.h>
#include <modalanswer.h>
#include <pluginmanager.h>
#include <qtwait.h>
#include <registerimageresponder.h>
#include <systempages/diagnosticsmainframe.h>
#include <systempages/frmipsettings.h>
#include <radiobuttonex.h>
#include <suspensionboxcomponent.h>
#include <registerimageresponder.h>
#include <presetfile/importpresets.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <httpclientproxy.h>
#include <scriptedhttpserver.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>


#include <functional>
#include <memory>

using namespace TooldeskTest;
using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int WF900 = 0x620C;
constexpr int W2370 = 0x6208;
constexpr int WG41 = 0x7102;
constexpr int Kovra = 0x6202;
constexpr int ZW38 = 0x6204; // a DVI family: the settings page shows its own input page
constexpr quint32 SpliceStatus = 0x13000053;
constexpr quint32 SplicingTime = 0x13000002;
constexpr quint32 Effect = 0x13000001;
constexpr quint32 WorkModeReg = 0x1300002C;
constexpr quint32 SyncReg = 0x1300002A;
constexpr quint32 OutputLink = 0x13000051;
constexpr quint32 TestPatternReg = 0x13000004;
constexpr quint32 FactoryReset = 0x01000002;
constexpr quint32 NetworkBlock = 0x13000006;
constexpr quint32 InputCount = 0x13010000;

struct World
{
    World() : fake(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread)
    {
        images.attachTo(fake);
        DevControl::setServerProxy(&fake);
        SYSTEM_CONTROL::MainController::getInstance();
        // The device manager lists what the fake's reconnect of all devices publishes.
        DeviceBook *book = DeviceBook::getInstance();
        DeviceBook::setListingProxy(&fake);
        book->setNeedTogetModeIdList({WF900, W2370, WG41, Kovra, ZW38});
        book->setServerSignalSlotConnect(true);
    }
    LumeoTest::FakeZelServerProxy fake;
    RegisterImageResponder images;
};

World &world()
{
    static World w;
    return w;
}

StateModel::InputPropertyData hdmiInput(int number)
{
    StateModel::InputInfo info;
    info.setName(QStringLiteral("HDMI%1").arg(number));
    info.setInputSourceNo(number);
    info.setInputSourceType(EInputSourceType(1));
    info.setTimingState(ESourceTimingState(1));
    info.setIsExternalAttributeGroupNo(0);
    StateModel::InputPropertyData input;
    input.setInputInfo(info);
    return input;
}

[[maybe_unused]] QByteArray sampleEdid()
{
    QByteArray block(256, '\0');
    const char header[] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    block.replace(0, 8, QByteArray(header, 8));
    for (int i = 8; i < 120; ++i)
        block[i] = char(i);
    unsigned char sum = 0;
    for (int i = 0; i < 127; ++i)
        sum = static_cast<unsigned char>(sum + quint8(block[i]));
    block[127] = char(static_cast<unsigned char>(0x100 - sum));
    return block;
}

// What the operator clicks on the settings page: the tool button's face inside its host.
void clickTool(Tooldesk::TooldeskSetWidget *page, const QString &name)
{
    QPushButton *host = page->toolButton(name);
    ASSERT_NE(host, nullptr) << name.toStdString();
    CustomToolButton *face = host->findChild<CustomToolButton *>();
    ASSERT_NE(face, nullptr);
    QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
}

class SettingsPage : public ::testing::Test
{
protected:
    // How long the page awaits a device's answer: long for devices that answer, short where
    // a case makes a device silent and waits for the page to give up.
    static constexpr int answeredWaitMs = 10000;
    static constexpr int silentWaitMs = 1500;

    void SetUp() override
    {
        qRegisterMetaType<QList<StateModel::ST_ResultData>>("QList<ST_ResultData>");
        World &w = world();
        w.images.clearFaults();
        w.images.clearRecords();
        w.fake.clearSent();
        equipment.clear();
        QList<StateModelTest::Capability> caps;
        QList<QPair<int, QString>> models = {qMakePair(WF900, QStringLiteral("WF900")),
                                             qMakePair(W2370, QStringLiteral("W2370")),
                                             qMakePair(WG41, QStringLiteral("WG41")),
                                             qMakePair(Kovra, QStringLiteral("Kovra"))};
        if (inputEdidAndMosaic)
            models.append(qMakePair(ZW38, QStringLiteral("ZW38")));
        for (const auto &model : qAsConst(models)) {
            caps.append(StateModelTest::Capability{
                model.first == WG41 ? QStringLiteral("1.0") : model.first == Kovra ? QStringLiteral("2.0") : QStringLiteral("2.4"),
                model.first, model.second, 2,
                {{QStringLiteral("sendProperty"),
                  {{"IsSupportModeSwitch", "true"}, {"IsCutInputEffect", "true"}, {"SupportInputEffectType", "0|1|12"},
                   {"IsSupportInputSync", "true"}, {"IsSupport3D", "true"}}},
                 {QStringLiteral("outputProperty"),
                  {{"OutputSwitch", "true"}, {"singleLinkSpliceModleIterms", "1x1|2x2"}, {"ClearPresetData", "true"},
                   {"supportAoi", model.first == W2370 || (kDialogModels && model.first == Kovra) ? "true" : "false"},
                   {"IsSupportImageQuality", kDialogModels && model.first == W2370 ? "true" : "false"},
                   {"SupportHDRsetting", kDialogModels && model.first == W2370 ? "true" : "false"},
                   {"IsSupportOutputAudio", model.first == W2370 ? "true" : "false"},
                   {"SupportTimingSettings", outputTiming && model.first == Kovra ? "true" : "false"},
                   {"SupportOutMapping", outputMapping && model.first == WG41 ? "true" : "false"},
                   {"IsSupportPresetOutputRate", presetOutputRate && model.first == WF900 ? "true" : "false"}}},
                 {QStringLiteral("inputProperty"),
                  {{"IsSupportImageQuality", model.first == W2370 || (slowDeviceQuality && model.first == WF900) ? "true" : "false"},
                   {"IsSupportHotBack", model.first == W2370 ? "true" : "false"},
                   {"IsSupportAdlumeoced", model.first == W2370 ? "true" : "false"}}},
                 {QStringLiteral("SystemProperty"), {{"RestoreFactorySaveIP", restoreSaveIp ? "true" : "false"}}},
                 {QStringLiteral("BkgProperty"), {{"SupportBkgCapture", bkgCapture ? "true" : "false"}}},
                 {QStringLiteral("TemplateProperty"),
                  {{"IsSupport", "true"}, {"SupportNewAUX", model.first == W2370 ? "true" : "false"}, {"Number", "2"}}},
                 {QStringLiteral("presetProperty"), {{"IsSupportAutoPlay", "true"}}},
                 {QString(),
                  {{"SupportDeviceOneControlOver", model.first == W2370 ? "true" : "false"},
                   {"SupportDeviceCombine", combine ? "true" : "false"},
                   {"IsSupportGenLock", genLock ? "true" : "false"}}}}});
            if (inputEdidAndMosaic)
                addEdidAndMosaic(caps.last());
        }
        StateModelTest::resetModels(caps);
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::ResultModel::getInstance()->setIsRuning(false);
        StateModel::ResultModel::getInstance()->setIsNotifyResult(true);
        // Devices that answer are awaited as long as a busy machine needs; the cases of a
        // silent device shorten the wait themselves (silentWaitMs).
        Tooldesk::TooldeskWaits::resultTimeoutMs = answeredWaitMs;
        Tooldesk::TooldeskWaits::inputWaitMs = 20;
        Tooldesk::TooldeskWaits::dviInputWaitMs = 20;
        Tooldesk::TooldeskWaits::combinationWaitMs = 20;
        Tooldesk::TooldeskWaits::captureWaitMs = 1500;

        window = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        stage = new StageMode;
        tree = new TreeMode;
        manager->addAutoReleasedObject(stage);
        manager->addAutoReleasedObject(tree);
    }
    void TearDown() override
    {
        world().images.clearFaults();
        world().fake.releaseHeld();
        LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; });
        LumeoTest::waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; });
        plugin.reset();
        manager.reset();
        window.reset();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    }

    // Inputs export and import EDIDs; a WF900 also combines two inputs into its DVI mosaic
    // input, and a ZW38 (only then listed) up to four DVI inputs, in single or dual link.
    static void addEdidAndMosaic(StateModelTest::Capability &cap)
    {
        for (auto &element : cap.elements)
            if (element.first == QStringLiteral("inputProperty"))
                element.second += {{"IsSupportEDIDExportImport", "true"}, {"IsSupportDVICombine", "true"}};
        if (cap.modelId == ZW38) {
            cap.elements.append(
                {QStringLiteral("DVIMOSICInput"),
                 {{"Number", "1"}, {"Type", "0"}, {"InputType", "14"}, {"IsSupportResolutionRefix", "1"},
                  {"ResolutionRefresRate", "3840*1080@60|1920*1080@60/50"}, {"DLResolutionRefresRate", "3840*1080@60"},
                  {"MaxBandwidth", "600000000"}, {"DLMaxBandwidth", "600000000"},
                  {"DefaultPresetResolution", "3840*1080@60"}, {"DLDefaultPresetResolution", "3840*1080@60"},
                  {"minWidthResolution", "800"}, {"minHeightResolution", "600"}, {"maxWidthResolution", "8192"},
                  {"maxHeightResolution", "4096"}, {"DLminWidthResolution", "800"}, {"DLminHeightResolution", "600"},
                  {"DLmaxWidthResolution", "8192"}, {"DLmaxHeightResolution", "4096"}, {"CustomRefresRate", "60|50"},
                  {"IsSupportDualDVI", "1"}, {"IsConstantDVIMOSCIARange", "1"}, {"DVIMOSCIACMinWidth", "64"},
                  {"DVIMOSCIACMinHeight", "64"}, {"DVIMOSCIACMaxWidth", "8192"}, {"DVIMOSCIACMaxHeight", "8192"},
                  {"DVIMOSICTotalLimit", "8192*1080"}, {"DVIMOSCIACSLUnitMaxWidth", "4096"},
                  {"DVIMOSCIACSLUnitMaxHeight", "2160"}, {"DVIMOSCIACDLUnitMaxWidth", "4096"},
                  {"DVIMOSCIACDLUnitMaxHeight", "2160"}}});
            return;
        }
        if (cap.modelId != WF900)
            return;
        cap.elements.append(
            {QStringLiteral("DVIMOSICInput"),
             {{"Number", "1"}, {"Type", "0"}, {"InputType", "14"}, {"ResolutionRefresRate", "1920*1080@60/50"},
              {"DefaultPresetResolution", "1920*1080@60"}, {"CustomRefresRate", "50|60"}, {"MaxBandwidth", "165000000"},
              {"IsSupportResolutionRefix", "1"}, {"minWidthResolution", "640"}, {"minHeightResolution", "480"},
              {"maxWidthResolution", "1920"}, {"maxHeightResolution", "1200"}, {"DVIMOSCIACMinWidth", "64"},
              {"DVIMOSCIACMinHeight", "64"}, {"DVIMOSICTotalLimit", "7680*1080"}, {"DVIMOSCIACSLUnitMaxWidth", "1920"},
              {"DVIMOSCIACSLUnitMaxHeight", "1200"}}});
    }

    DeviceBaseInfo addDevice(const QString &port, int connectId, bool isVirtual = false, int model = WF900,
                             double protocol = 2.4, int chainLength = -1)
    {
        DeviceBaseInfo dev = StateModelTest::device(model, port, connectId, protocol);
        dev.setDeviceName(port);
        dev.setLinkPortDescName(port);
        // Numbered apart, as the device manager numbers a model's devices.
        dev.setDevIndex(connectId);
        dev.setIsOnlineState(!isVirtual);
        dev.setIsVirtualDevice(isVirtual);
        // By default the device is the last of its port's chain, as the device manager numbers them.
        const int length = chainLength > 0 ? chainLength : connectId + 1;
        dev.setPortCount(short(length));
        if (!isVirtual)
            equipment.insert(port, connectedPort(port, model, length));
        StateModel::DeviceBookModel::getInstance()->addDevice(dev);
        StateModel::DeviceControlData data;
        StateModel::OutputMosaicInfo mosaic;
        StateModel::OutputPropertyData resolution;
        resolution.setResWActive(1920);
        resolution.setResHActive(1080);
        mosaic.setOutputResolution(resolution);
        mosaic.setRow(1);
        mosaic.setColumn(1);
        data.setOutputMosaicInfo(mosaic);
        data.setOutputMosaicInfoPGM(mosaic);
        data.setInputResolution({hdmiInput(1), hdmiInput(2)});
        StateModel::ImageQualityAdjustment quality;
        data.setInputColorList({StateModel::InputSourceImageQuality(EInputSourceType(1), 1, 0, quality)});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
        return dev;
    }

    // Two devices on two links, both selected, and the tool plug-in started.
    void startWithTwo(bool isVirtual = false, int model = WF900, double protocol = 2.4)
    {
        a = addDevice(QStringLiteral("COMA"), 1, isVirtual, model, protocol);
        b = addDevice(QStringLiteral("COMB"), 2, isVirtual, model, protocol);
        StateModel::DeviceDataInfo group;
        group.addDevice(a);
        group.addDevice(b);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        start();
    }
    static EquipmentInfo connectedPort(const QString &port, int model, int count)
    {
        EquipmentInfo info;
        info.setDeviceKey(port);
        info.setModuleID(ushort(model));
        info.setDeviceCount(quint64(count));
        info.setLinkType(EquipmentInfo::Com);
        info.setLinkPortDesc(port);
        return info;
    }
    // The server's answer to a reconnect of all devices lists the ports added so far;
    // the device manager takes it as from a real connection.
    void publishEquipment()
    {
        QSignalSpy listed(DeviceBook::getInstance(), &DeviceBook::signals_completeConnectAllController);
        world().fake.setScriptedEquipment(equipment.values());
        ASSERT_TRUE(world().fake.ConnectController());
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return !listed.isEmpty(); }));
    }
    void start()
    {
        publishEquipment();
        plugin = std::make_unique<Tooldesk::TooldeskPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error));
        plugin->extensionsInitialized();
        strip = plugin->widgetManager();
        page = strip->setWidget();
        page->updateControlsVisible();
        strip->updateAllUI();
    }

    StateModel::DeviceControlData *data(const DeviceBaseInfo &dev) const
    {
        return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
    }
    StateModel::GlobalInfo global(const DeviceBaseInfo &dev) const
    {
        StateModel::GlobalInfo g;
        data(dev)->getGlobalInfo(g);
        return g;
    }
    QStringList portsWritten(quint32 address) const
    {
        QStringList ports;
        for (const auto &w : world().images.writesTo(address))
            ports << w.key.commPort;
        ports.sort();
        return ports;
    }
    bool progressShown() const { return window->processDialog() && window->processDialog()->isVisible(); }
    // Waits until every pending setting has ended (its result or its time-out).
    bool settled(int timeoutMs = 5000) const
    {
        return LumeoTest::waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, timeoutMs);
    }
    // Whether a write (to `address`, or any) went to the device itself or to the whole of its link.
    static bool written(const DeviceBaseInfo &dev, quint32 address = 0)
    {
        for (const auto &w : world().images.writes())
            if ((address == 0 || w.address == address) && w.key.commPort == dev.getCommPortName()
                && (w.key.destination == dev.getConnectID() || w.key.destination == 255))
                return true;
        return false;
    }
    // How a failure names the device.
    static QString label(const DeviceBaseInfo &dev)
    {
        return dev.getCommPortName() + QLatin1Char('-') + QString::number(dev.getConnectID() + 1);
    }
    static QString lastReport(const QSignalSpy &reports)
    {
        return reports.isEmpty() ? QString() : reports.last().at(0).toString();
    }
    static bool lastIsRed(const QSignalSpy &reports)
    {
        return !reports.isEmpty() && reports.last().at(1).value<QColor>() == QColor(255, 0, 0);
    }
    QList<Received> status() const { return stage->ofKind(11); }
    QStringList redTexts(const QSignalSpy &spy) const
    {
        QStringList out;
        for (const auto &args : spy)
            if (args.at(1).value<QColor>() == QColor(255, 0, 0))
                out << args.at(0).toString();
        return out;
    }

    std::unique_ptr<LumeoCore::Internal::MainWindow> window;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<Tooldesk::TooldeskPlugin> plugin;
    StageMode *stage = nullptr;
    TreeMode *tree = nullptr;
    Tooldesk::TooldeskWidgetManager *strip = nullptr;
    Tooldesk::TooldeskSetWidget *page = nullptr;
    DeviceBaseInfo a, b;
    QMap<QString, EquipmentInfo> equipment; // the connected ports, by name
    bool slowDeviceQuality = false; // WF900s adjust input quality too
    bool outputTiming = false;      // Kovras set each output's interface
    bool outputMapping = false;     // WG41s map their outputs
    bool presetOutputRate = false;  // WF900s set their output rate per preset
    bool bkgCapture = false;        // every model captures backgrounds
    bool inputEdidAndMosaic = false; // see addEdidAndMosaic
    bool combine = false;            // devices of one model join a spliced group (written as one per link)
    bool genLock = false;            // the sync dialog offers the external reference
    bool restoreSaveIp = true;       // a factory reset asks whether the address is kept
};

} // namespace
