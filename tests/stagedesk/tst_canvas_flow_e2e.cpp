// The operator's road from the signal tree to the device, through the real navigation and
// centre plug-ins, the real main controller, relay client and server, to an emulated
// device, on a real X server: an input dragged onto the preview canvas opens a window
// whose record lands in the device's window table; the window is dragged by the mouse,
// and the tool bar's undo and redo buttons, which follow the stack, each write it again;
// the TAKE button writes the take and brings the preview's window onto the program canvas.
// With a model that has clones, a clone picked on the Advance page is dragged and closed;
// with the tool plug-in, 3D switched on after a copy leaves nothing to paste, and a preset
// saved from a tile is loaded back; a second start shows the windows the device holds.
// A group read at start is renamed in the device tree and one of its members dragged onto
// another device; a device pulled while the program runs is found by the program's own
// device manager, from the list the server sends when it lets the device go. A logo and a
// background applied before a factory reset are gone from the device and, after its
// re-read, from the preview canvas.
#include "operatorwaits.h"
#include "backend.h"
#include "devcontroltestsupport.h"
#include "heldwindow.h"
#include "netnspair.h"
#include "statemodelfixture.h"
#include "dragdrop.h"

#include <filestore.h>
#include <modelprofile.h>
#include <presetstore.h>
#include <logcapture.h>

#include <centertoolwidget.h>
#include <gatherwidget.h>
#include <layoutpropertywidget.h>
#include <propertyframe.h>
#include <spinboxex.h>
#include <sliderwithspinwidget.h>
#include <containerwidget.h>
#include <programlook.h>
#include <graphicsscene.h>
#include <graphicsview.h>
#include <iconfigure.h>
#include <lumeoresource.h>
#include <fancywidget.h>
#include <modalanswer.h>
#include <mainwindow.h>
#include <deviceitem.h>
#include <deviceitemmanager.h>
#include <ilumeomode.h>
#include <navigationframe.h>
#include <navigationplugin.h>
#include <navigationwidgetmanager.h>
#include <pluginmanager.h>
#include <renameframe.h>
#include <devicedrawer.h>
#include <navigationframemodel.h>
#include <programplugin.h>
#include <signaldrawer.h>
#include <theme.h>
#include <themeentry.h>
#include <stagedeskwidget.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>
#include <operationdialog.h>
#include <presetdataframe.h>
#include <presetdialog.h>
#include <t3dsetting.h>
#include <checkboxex.h>
#include <comboboxex.h>
#include <customtoolbutton.h>
#include <tooldeskplugin.h>
#include <tooldesksetwidget.h>
#include <inputresolutionframe.h>
#include <tooldeskinputwiget.h>
#include <tooldeskoutputwidget.h>
#include <outputresolutionframe.h>
#include <tooldeskwait.h>
#include <systempages/restoresaveip.h>
#include <systempages/workmodesetting.h>
#include <tooldesksystemwidget.h>
#include <suspensionboxcomponent.h>
#include <ctooldesksetbutton.h>
#include <toolbuttoncombine.h>
#include <tooldeskwidgetmanager.h>
#include <tooldeskoutputwidget.h>
#include <outputresolutionframe.h>
#include <radiobuttonex.h>
#include <comboboxex.h>
#include <outputmodel.h>

#include <combinedevicedata.h>
#include <devicebook.h>
#include <devicebooklink.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <capabilityproperties.h>
#include <devicecapability.h>
#include <devicecapabilitycollection.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <devicescenesdata.h>
#include <dispatch/maincontroller.h>
#include <globalinfo.h>
#include <orincommontransform.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <scenesdatamodel.h>
#include <resultmodel.h>
#include <stitchingwindow.h>
#include <sync/syncdevdatathread.h>
#include <osdexporttool.h>
#include <tablewidgetex.h>
#include <aoiwidget.h>
#include <interceptwidget.h>
#include <tooldeskosdwidget.h>
#include <osditem.h>
#include <osdmodel.h>
#include <textpicturefactory.h>
#include <bxtoolbutton.h>
#include <exporttextimage.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTranslator>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QContextMenuEvent>
#include <QPointer>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTest>
#include <QSet>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>
#include <QtEndian>
#include <QEnterEvent>
#include <QWheelEvent>
#include <QToolButton>
#include <QTabBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <thread>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

// The requests a device took in that the program sent. The server searches on its own (the
// sort register, then each identity at address 0) and reads a quiet device's identity again
// after a few seconds to see that it is still there: those are not the program's writes.
bool isProgramRequest(const devemu::ReceivedRequest &request)
{
    return request.head.address != 0 && request.head.address != 0x01000000;
}

std::uint64_t programRequests(const EmulatedDevice &device)
{
    std::uint64_t n = 0;
    for (const auto &request : device.requests())
        n += isProgramRequest(request) ? 1 : 0;
    return n;
}

// The program's requests after the first `skip` of them, as "read|write address length".
QString programRequestsAfter(const EmulatedDevice &device, std::uint64_t skip)
{
    QStringList listed;
    std::uint64_t n = 0;
    for (const auto &request : device.requests()) {
        if (!isProgramRequest(request) || n++ < skip)
            continue;
        listed << QStringLiteral("%1 %2 %3")
                      .arg(request.head.code == 0 ? QStringLiteral("read") : QStringLiteral("write"))
                      .arg(request.head.address, 8, 16, QLatin1Char('0'))
                      .arg(request.head.length);
    }
    return listed.join(QStringLiteral(", "));
}

constexpr int kDiscoveryMs = 30000;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// One step's answer and the canvas work it sets off: a work-mode switch of a spliced pair
// took 12-27 s from the click to its end under AddressSanitizer beside a load of 40-87,
// and past 60 s once (plain: about a second); ThreadSanitizer's build is as slow.
constexpr int kReplyMs = 120000;
#else
constexpr int kReplyMs = 60000;
#endif
// A widget the operator's click shows or changes (a dialog, a panel's box).
constexpr int kShownMs = LumeoTest::scaledMs(10000);
constexpr quint32 kWindowTable = 0x13020000;
// The window table, its clone table and its extension end here.
constexpr quint32 kWindowTablesEnd = 0x13024000;
constexpr quint32 kCloneTable = 0x13021000;
constexpr quint32 kWindowExtension = 0x13022000; // a 2.0 device's window records beyond the table

// Acts once on the widget `find` gives, as soon as it shows (a pop-up menu's or a modal
// window's own loop is running meanwhile): a loaded machine may take longer than any fixed
// wait to show it. Nothing is done when it does not show within the deadline.
void whenShown(QObject *context, std::function<QWidget *()> find, std::function<void(QWidget *)> act,
               int deadlineMs = 30000)
{
    auto *poll = new QTimer(context);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, context, [poll, clock, find, act, deadlineMs] {
        QWidget *shown = find();
        if (!shown && clock->elapsed() < deadlineMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (shown)
            act(shown);
    });
    poll->start(50);
}
QWidget *popup() { return QApplication::activePopupWidget(); }
QWidget *modal() { return QApplication::activeModalWidget(); }
constexpr quint32 kWorkModeRegister = 0x1300002C;

#define REQUIRE_X_SERVER()                                                                                   \
    do {                                                                                                     \
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {                                       \
            if (qEnvironmentVariableIsSet("CI"))                                                             \
                FAIL() << "Xvfb is needed";                                                              \
            GTEST_SKIP() << "needs Xvfb (an X server)";                                                  \
        }                                                                                                    \
    } while (0)

// The modes of the plug-ins this test does not load; they only listen.
template<typename Base>
class QuietMode : public Base
{
public:
    void notifyMessage(PluginMsgBase *) override {}
};

// The brightest pixel of a button's picture as the screen shows it.
int brightest(QWidget *button)
{
    const QImage image = button->grab().toImage();
    int best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = qMax(best, qGray(image.pixel(x, y)));
    return best;
}

QString screenshotDir()
{
    const QString dir = QStringLiteral(LUMEO_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return dir;
}

// Until what the devices have heard (`requests`) stays the same, and `idle` holds, for
// `calmMs`: the program's writes and their follow-ups are done. On a busy machine a sync
// can keep a device talking for many seconds; a device never quiet by the deadline fails.
::testing::AssertionResult quietFor(const std::function<std::uint64_t()> &requests, int calmMs,
                                    const std::function<bool()> &idle = {}, int timeoutMs = kReplyMs)
{
    const std::uint64_t first = requests();
    std::uint64_t last = first;
    QElapsedTimer calm;
    calm.start();
    // qWait, as the test's other steps: objects deleted later go meanwhile.
    for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired();) {
        QTest::qWait(10);
        const std::uint64_t now = requests();
        if (now != last || (idle && !idle())) {
            last = now;
            calm.restart();
        }
        if (calm.elapsed() >= calmMs)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "awaited " << calmMs << " ms in which the devices hear nothing new"
                                         << (idle ? " and no write is awaited" : "") << "; in " << timeoutMs / 1000
                                         << " s they heard " << last - first << " requests"
                                         << (idle && !idle() ? " and a write is still awaited" : "");
}

// Every box shown while it lives is answered at once by its first button; the texts it
// showed are kept.
class BoxTexts
{
public:
    BoxTexts()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            for (QLabel *label : box->findChildren<QLabel *>())
                told << label->text();
            const QList<QAbstractButton *> buttons = box->findChildren<QAbstractButton *>();
            if (!buttons.isEmpty())
                buttons.first()->click();
        });
        m_poll.start(50);
    }
    void stop() { m_poll.stop(); }
    QStringList told;

private:
    QTimer m_poll;
};

// Every status text the main window tells while one lives, as it logs them when it shows
// them: on a busy machine another outcome (a device read meanwhile) may replace one in
// the same turn of the event loop, before any look at the status bar could see it.
class StatusTold
{
public:
    StatusTold()
    {
        current() = this;
        previous() = qInstallMessageHandler(&StatusTold::heard);
    }
    ~StatusTold()
    {
        qInstallMessageHandler(previous());
        QMutexLocker lock(&mutex());
        current() = nullptr;
    }
    StatusTold(const StatusTold &) = delete;
    StatusTold &operator=(const StatusTold &) = delete;
    QStringList texts() const
    {
        QMutexLocker lock(&mutex());
        return m_texts;
    }
private:
    static void heard(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.startsWith(QLatin1String("status:"))) {
            QMutexLocker lock(&mutex());
            if (current())
                current()->m_texts << message.mid(7).trimmed();
        }
        if (previous())
            previous()(type, context, message);
    }
    static StatusTold *&current()
    {
        static StatusTold *recorder = nullptr;
        return recorder;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    QStringList m_texts;
};

class CanvasFlow : public ::testing::Test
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
        if (!modelFile.empty()) {
            std::string error;
            const auto model = devemu::findModelProfile(LUMEO_SOURCE_DEVICES_DIR, modelFile, &error);
            ASSERT_TRUE(model) << error;
            config.model = std::make_shared<devemu::ModelProfile>(*model);
        }
        config.cascadeCount = 1;
        config.nakAbsentDevices = true;
        if (onLan) {
            ASSERT_NO_FATAL_FAILURE(startLanDevice(config));
            if (IsSkipped())
                return;
        } else {
            chain = std::make_unique<EmulatedDevice>(config);
            ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        }
        // In take mode, as the desktop is told below.
        chain->writeMemory(RegisterSpace{0, 0, 0, 0}, kWorkModeRegister, devemu::Bytes{1});
        key = deviceKey(chain->config().identity);
        QStringList keys{key};
        if (withSecondDevice()) {
            config.identity = identity(1);
            second = std::make_unique<EmulatedDevice>(config);
            ASSERT_TRUE(second->startPty(bundle.serialFolder().toStdString(), serialName(1)));
            second->writeMemory(RegisterSpace{0, 0, 0, 0}, kWorkModeRegister, devemu::Bytes{1});
            secondKey = deviceKey(second->config().identity);
            keys << secondKey;
        }
        if (withThirdDevice()) {
            config.identity = identity(2);
            third = std::make_unique<EmulatedDevice>(config);
            ASSERT_TRUE(third->startPty(bundle.serialFolder().toStdString(), serialName(2)));
            third->writeMemory(RegisterSpace{0, 0, 0, 0}, kWorkModeRegister, devemu::Bytes{1});
            thirdKey = deviceKey(third->config().identity);
            keys << thirdKey;
        }
        if (withDeviceManager) {
            // The server checks that its devices still answer, as the program's own
            // configuration has it.
            bundle.writeIni({{QStringLiteral("LocalDeviceHeartBeatCFG/IsConnectCheckAliveOn"), QStringLiteral("true")}});
            server = startServer(bundle);
            ASSERT_NE(server, nullptr);
            client = Client::ofProgram(bundle.listenPort());
            deviceKeys = keys;
        } else if (onLan) {
            // Found by its answer to the server's broadcast; its reports come as datagrams.
            ASSERT_EQ(startServerAndClient(bundle, keys, kDiscoveryMs, server, client,
                                           {{QStringLiteral("LinkDeviceModeCFG/SupportLinkMode"), QStringLiteral("0")},
                                            {QStringLiteral("LinkDeviceModeCFG/Poll_Port_InterVal"),
                                             QStringLiteral("3000|5000|3000")},
                                            {QStringLiteral("DeviceAutoReport/AutoReportAccepter"), QStringLiteral("true")},
                                            {QStringLiteral("DeviceAutoReport/DeviceAutoReportPort"),
                                             QString::number(kReportPort)}}),
                      "");
        } else {
            ASSERT_EQ(startServerAndClient(bundle, keys, kDiscoveryMs, server, client), "");
        }

        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        ASSERT_NO_FATAL_FAILURE(startProgram());
    }
    // The device on a LAN of its own: the device side of a network-namespace pair, where
    // its links are started from a thread of that side and so stay there; the server and
    // the program on the other side.
    void startLanDevice(devemu::DeviceConfig config)
    {
        lan = std::make_unique<LumeoTest::NetnsPair>();
        if (!lan->ok()) {
            if (qEnvironmentVariableIsSet("CI"))
                FAIL() << "network namespaces are required under CI: " << lan->error();
            GTEST_SKIP() << "cannot make network namespaces here (" << lan->error() << ")";
        }
        bool started = false;
        std::thread([&] {
            if (!lan->enterDeviceSide())
                return;
            config.bindAddress = "0.0.0.0";
            chain = std::make_unique<EmulatedDevice>(config);
            started = chain->startDiscovery(EmulatedDevice::kDefaultDiscoveryPort)
                      && chain->startTcp(EmulatedDevice::kDefaultTcpPort);
        }).join();
        ASSERT_TRUE(started);
        ASSERT_TRUE(lan->enterServerSide());
    }
    // A report the LAN device sends from its side to the server's report port.
    bool sendFromDevice(const devemu::Bytes &report)
    {
        bool sent = false;
        std::thread([&] {
            if (!lan->enterDeviceSide())
                return;
            // No acknowledgement is wanted, so none is waited for.
            chain->sendUdpReport(report, LumeoTest::NetnsPair::kServerIp, kReportPort, 0);
            sent = true;
        }).join();
        return sent;
    }

    // The desktop as a program start leaves it: the device registered with what the shell
    // knows of it, the scenes sized, the plug-ins built.
    void startProgram()
    {
        const int model = chain->config().identity.modelId;
        StateModelTest::Capability capability{
            QStringLiteral("2.0"), model, QStringLiteral("WF7L"), 2,
            {{QStringLiteral("windowProperty"),
              {{"WindowCount", "8"}, {"WindowMinWidth", "64"}, {"WindowMinHeight", "64"},
               {"WindowMaxWidth", "8192"}, {"WindowMaxHeight", "8192"}, {"WindowLeftX", "-4000"},
               {"WindowRightX", "4000"}, {"WindowUpY", "-4000"}, {"WindowDownY", "4000"},
               {"AnyPositionWindow", "true"}, {"IsAdvance", "true"}, {"IsClone", "true"},
               {"windowCountOfClone", "1"}}},
             // Take mode with the operator's TAKE button.
             {QStringLiteral("sendProperty"),
              {{"IsSupportTakeMode", "true"}, {"IsSupportTakeControlManually", "true"}, {"IsSupport3D", "true"},
               {"IsSupportModeSwitch", modeSwitch ? "true" : "false"}}},
             {QStringLiteral("presetProperty"),
              {{"SupportLoadPreset", "true"}, {"PresetCount", "16"}, {"IsSupportSenceName", "true"}}}}};
        // Devices of one model that a drag in the device tree stitches together.
        if (withSecondDevice())
            capability.elements.append({QString(), {{QStringLiteral("SupportDeviceCombine"), QStringLiteral("true")}}});
        addCapabilities(capability);
        StateModelTest::resetModels({capability});
        if (shippedCapability) {
            // The registry knows the model only by its shipped capability file, as the program does.
            QTemporaryDir shipped;
            ASSERT_TRUE(shipped.isValid());
            const QString name = QString::fromStdString(modelFile) + QStringLiteral(".xml");
            ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(LUMEO_SOURCE_DEVICES_DIR)).filePath(name),
                                    QDir(shipped.path()).filePath(name)));
            ASSERT_NO_FATAL_FAILURE(adaptCapabilityFile(QDir(shipped.path()).filePath(name)));
            DeviceCapabilityCollection::deleteInstance();
            StateModel::DeviceBookModel::getInstance()->loadXmlConfig(shipped.path());
        }
        if (withDeviceManager) {
            ASSERT_NO_FATAL_FAILURE(startDeviceManager());
        }
        device = registerDevice(key, deviceName(0), deviceIndex(0));
        if (second)
            secondDevice = registerDevice(secondKey, deviceName(1), deviceIndex(1));
        if (third)
            thirdDevice = registerDevice(thirdKey, deviceName(2), deviceIndex(2));
        if (second) {
            if (groupAtStart) {
                // A group the registry holds from an earlier run.
                StateModel::DeviceDataInfo stored(device);
                stored.addDevice(secondDevice);
                if (third && thirdInGroupAtStart)
                    stored.addDevice(thirdDevice);
                stored.setCombinDevName(QStringLiteral("Stitching1"));
                StateModel::DeviceBookModel::getInstance()->addCombineDeviceData(stored);
            }
        }

        IConfigure::setPvwPgmValue(3);
        configure = std::make_unique<IConfigure>(nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        manager->addAutoReleasedObject(new QuietMode<LumeoCore::ILumeoMode>);
        QString error;
        if (withTools) {
            toolPlugin = std::make_unique<Tooldesk::TooldeskPlugin>();
            ASSERT_TRUE(toolPlugin->initialize({}, &error)) << error.toStdString();
        } else {
            manager->addAutoReleasedObject(new QuietMode<LumeoCore::IToolMode>);
        }
        centrePlugin = std::make_unique<ProgramPlugin>();
        ASSERT_TRUE(centrePlugin->initialize({}, &error)) << error.toStdString();
        treePlugin = std::make_unique<::Navigation::NavigationPlugin>();
        ASSERT_TRUE(treePlugin->initialize({}, &error)) << error.toStdString();
        centrePlugin->extensionsInitialized();
        // The tool strip is built before the tree announces its first device.
        if (toolPlugin)
            toolPlugin->extensionsInitialized();
        treePlugin->extensionsInitialized();
        centre = centrePlugin->stageDeskWidget();
        tree = treePlugin->widgetManager()->getWidget();
        ASSERT_NE(centre, nullptr);
        ASSERT_NE(tree, nullptr);
    }
    void TearDown() override
    {
        // A write's follow-up requests may still be on their way: the relay client stays
        // until the device has heard nothing new for a while.
        if (chain)
            waitUntilQuiet();
        stopProgram();
        client.reset();
        if (withDeviceManager) {
            StateModel::DeviceBookModel::getInstance()->setDeviceManagerLink(nullptr);
            DeviceBook::getInstance()->disconnetServer();
            DeviceBook::deleteInstance();
        }
        if (chain)
            chain->stop();
        if (second)
            second->stop();
        if (third)
            third->stop();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
        StateModelTest::resetModels();
    }
    // The program ends: its plug-ins and what it knew of the device go.
    void stopProgram()
    {
        if (centrePlugin)
            centrePlugin->aboutToShutdown();
        // The parts go back to their plug-ins, which free them.
        if (page) {
            centrePlugin->getSplitter()->setParent(nullptr);
            tree->setParent(treePlugin->widgetManager());
            if (toolPlugin)
                toolStrip()->setParent(toolPageParent);
        }
        page.reset();
        toolPlugin.reset();
        treePlugin.reset();
        centrePlugin.reset();
        manager.reset();
        configure.reset();
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        if (second)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(secondDevice);
        if (third)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(thirdDevice);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    }

    // A device of the registry as the first sync leaves it: one DVI input of 1920 x 1080.
    DeviceBaseInfo registerDevice(const QString &port, const QString &name, int index)
    {
        const int model = chain->config().identity.modelId;
        DeviceBaseInfo device = DevControlTest::makeDevice(port, 0, model, protocolVersion());
        device.setDevIndex(index);
        device.setIsOnlineState(true);
        device.setPortCount(1); // each device alone on its link, as the device manager lists it
        device.setDeviceName(name);
        device.setLinkPortDescName(port);
        // A list the device manager took first may have registered the device under the
        // server's link name: the registry holds it once, as this record.
        StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();
        for (const DeviceBaseInfo &listed : registry->getAllDeviceBaseList()) {
            if (listed.getCommPortName() == port && !(listed == device)) {
                registry->delDeviceData(listed);
                registry->delDevice(listed);
            }
        }
        registry->addDevice(device);
        StateModel::DeviceControlData data;
        data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
        StateModel::GlobalInfo global;
        global.setDevWorkMode(1);
        global.setIPvwPgmEditStatus(PresetEditStatusType(0));
        global.setPgmpvwStatus(3);
        data.setGlobalInfo(global);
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
        edid.setframerateCount(6000);
        input.setEDIDData(edid);
        data.setInputResolution({input});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 16);
        return device;
    }
    // More of the model's capability file, for a flow that needs it.
    virtual void addCapabilities(StateModelTest::Capability &) const {}
    // The test's copy of a shipped capability file, changed before the registry reads it.
    virtual void adaptCapabilityFile(const QString &) const {}
    virtual bool withSecondDevice() const { return false; }
    virtual bool withThirdDevice() const { return false; }
    // The protocol version the registry knows the device by, as its capability file names it.
    virtual double protocolVersion() const { return 2.0; }
    // The devices' names and their numbers in the device tree (from 0).
    virtual QString deviceName(int i) const
    {
        return i == 0 ? QStringLiteral("Hall") : i == 1 ? QStringLiteral("Side") : QStringLiteral("Foyer");
    }
    virtual int deviceIndex(int) const { return 0; }
    // The registry starts the device manager as the program does: the server found
    // running, the login, and the reconnect of all devices whose list builds the
    // registry; every later list of the device manager is compared with it.
    void startDeviceManager()
    {
        auto *registry = StateModel::DeviceBookModel::getInstance();
        registry->setDeviceManagerLink(StateModel::DeviceBookLink::instance());
        registry->setProxyServerPath(serverApp(bundle));
        // The program ends a search whose answer never came at its own wait, with the
        // list it holds: a wait for the registry's list ends after that.
        constexpr int kListMs = ZelServerMessageProxy::DefaultSearchAnswerWaitMs + kReplyMs;
        if (listedAtLogin) {
            // The server has found the devices before the program logs in, as on a busy
            // machine: the registry's first list names them.
            Client probe(bundle.listenPort());
            ASSERT_TRUE(probe.connect(serverApp(bundle)));
            ASSERT_TRUE(probe.waitForDevices(deviceKeys, kDiscoveryMs)) << "the server finds the devices";
        }
        ASSERT_TRUE(registry->initServer());
        if (listedAtLogin) {
            ASSERT_TRUE(waitUntil([&] { return registry->getAllDeviceBaseList().size() == deviceKeys.size(); },
                                  kListMs))
                << "the first list registers the devices; registered "
                << registry->getAllDeviceBaseList().size();
        }
        // The server tells its clients of the devices it finds. Not asked: a search asked
        // under the program's key would hold back the answer to the program's own until it
        // ended too, one more pass over the ports for each, which a loaded machine makes
        // seconds long.
        ASSERT_TRUE(waitUntil(
            [&] {
                return std::all_of(deviceKeys.cbegin(), deviceKeys.cend(),
                                   [&](const QString &key) { return client->hasDevice(key); });
            },
            kDiscoveryMs))
            << "the server told the program of the devices";
        ASSERT_TRUE(waitUntil([&] { return !registry->isConnectedDevice(); }, kListMs))
            << "the registry took a device list";
        // The lists asked for while the server was still searching are all in, so the
        // device is registered as listed.
        ASSERT_TRUE(client->reconnectAll());
        QTest::qWait(200);
    }

    // The main window's start sync: every device's data read again; true when it ends well.
    bool startSync()
    {
        bool synced = false, ok = false;
        // Only this sync's end: a later refresh (a reconnect) must not reach these locals.
        const QMetaObject::Connection heard = QObject::connect(
            StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted,
            page.get(), [&](bool success) {
                synced = true;
                ok = success;
            });
        QList<DeviceBaseInfo> devices{device};
        const bool started = SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(devices);
        const bool ended = started && waitUntil([&] { return synced; }, kReplyMs);
        QObject::disconnect(heard);
        return ended && ok;
    }
    // Until the device has heard nothing new for a while.
    // The device hears nothing new and the canvas awaits no write: a window write sends its
    // second part only on the first part's answer, which a busy machine may give late.
    void waitUntilQuiet()
    {
        EXPECT_TRUE(quietFor([this] { return chain->requestCount(); }, 300, [this] { return !windowWriteAwaited(); }));
    }
    bool windowWriteAwaited() const
    {
        return centre && centre->pvwContainer() && centre->pvwContainer()->getScene()
               && pvw()->getWindowItemManger()->isWindowWriteAwaited();
    }
    // The main window's two parts side by side: the trees on the left, the centre's
    // splitter (canvases and property panel) beside them.
    void showWindow()
    {
        ASSERT_TRUE(LumeoTest::wearProgramLook()) << "the program's themes are beside the test";
        page = std::make_unique<QWidget>();
        page->resize(1360, 760);
        page->move(0, 0);
        auto *layout = new QHBoxLayout(page.get());
        tree->setFixedWidth(280);
        layout->addWidget(tree);
        if (toolPlugin) {
            // The tool strip's Setting page (or the whole strip) above the centre.
            auto *column = new QVBoxLayout;
            QWidget *tools = toolStrip();
            toolPageParent = tools->parentWidget();
            column->addWidget(tools);
            tools->show();
            column->addWidget(centrePlugin->getSplitter(), 1);
            layout->addLayout(column, 1);
        } else {
            layout->addWidget(centrePlugin->getSplitter(), 1);
        }
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        QCoreApplication::processEvents();
    }
    // The operator presses on the selected device's input in the signal tree (the first, or
    // the one shown by that name) and drags it onto the middle of the preview canvas; the
    // window it opens, once the device holds it, or null.
    // With `count` other than 1 the window is the one that made the canvas show `count`;
    // its record is checked by the caller.
    WindowItem *dropInput(const QString &name = QStringLiteral("DVI1"), int count = 1)
    {
        WindowItemManager *windows = pvw()->getWindowItemManger();
        const Programming::IItemManager::ItemList earlier = windows->getItemListByType(65539);
        bool one = false;
        // A tree reload still on its way (a sync's follow-up) cancels a drag, as it must;
        // the operator then drags again, and so does this.
        for (int attempt = 0; attempt < 3 && !one; ++attempt) {
            // The first row, or the first that shows the name.
            QWidget *row = nullptr;
            QStringList shown;
            for (QWidget *w : tree->signalDrawer()->signalDrawerFrameWidget()->findChildren<QWidget *>()) {
                if (row || QLatin1String(w->metaObject()->className()) != QLatin1String("SecondItem"))
                    continue;
                QStringList texts;
                for (QLabel *label : w->findChildren<QLabel *>())
                    texts << label->text();
                shown << texts.join(QLatin1Char('|'));
                if (name.isEmpty() || texts.contains(name))
                    row = w;
            }
            EXPECT_NE(row, nullptr) << "no row shows " << name.toStdString() << ": " << shown.join(' ').toStdString();
            if (!row)
                return nullptr;
            QPointer<QWidget> guard(row);
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
            if (!guard)
                continue; // the click's selection rebuilt the tree

            QWidget *canvas = pvwCanvas();
            const QPoint drop = canvas->rect().center();
            QTest::mousePress(row, Qt::LeftButton, {}, QPoint(20, 10));
            if (!guard)
                continue;
            LumeoTest::dragPressedTo(row, QPoint(60, 20), canvas, drop);
            one = waitUntil([&] { return int(windows->getItemListByType(65539).size()) == count; }, 5000);
        }
        EXPECT_TRUE(one) << "the drop opened one window";
        if (!one)
            return nullptr;
        if (count != 1) {
            for (Programming::IGraphicsItem *item : windows->getItemListByType(65539))
                if (std::find(earlier.begin(), earlier.end(), item) == earlier.end())
                    return dynamic_cast<WindowItem *>(item);
            return nullptr;
        }
        HeldWindow window = dynamic_cast<WindowItem *>(windows->getItemListByType(65539).front());
        const bool held = waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs);
        EXPECT_TRUE(held) << "the device holds the window";
        EXPECT_NE(tableRecord(), QByteArray(48, '\0'));
        EXPECT_EQ(window->pos(), QPointF(storedWindow().getLocation())) << "the canvas holds the device's pixels";
        return held ? window.get() : nullptr;
    }
    // The device tree's header row (a device or a group) that shows `name`, or null.
    QWidget *rootRow(const QString &name) const
    {
        for (QWidget *w : tree->deviceDrawer()->deviceDrawerFrameWidget()->findChildren<QWidget *>()) {
            if (QLatin1String(w->metaObject()->className()) != QLatin1String("RootItem") || !w->isVisible())
                continue;
            for (QLabel *label : w->findChildren<QLabel *>())
                if (label->text() == name)
                    return w;
        }
        return nullptr;
    }
    QWidget *toolStrip() const
    {
        return wholeToolStrip ? static_cast<QWidget *>(toolPlugin->widgetManager())
                              : toolPlugin->widgetManager()->setWidget();
    }
    GraphicsScene *pvw() const { return centre->pvwContainer()->getScene(); }
    QWidget *pvwCanvas() const { return centre->pvwContainer()->getView()->viewport(); }
    QPoint onCanvas(QPointF scenePoint) const
    {
        return centre->pvwContainer()->getView()->mapFromScene(scenePoint);
    }
    QByteArray tableRecord() const
    {
        return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 48)).mid(16, 48);
    }
    StateModel::StitchingWindow storedWindow()
    {
        WindowItemManager *windows = pvw()->getWindowItemManger();
        StateModel::StitchingWindow stored;
        windows->getCurDeviceSceneData(device, windows->getPresetIndex(), pvw()->getCurMode())
            ->getWindowDataInfo(stored, 0);
        return stored;
    }
    // The scene record of a window of the PVW canvas, and its bytes as the table holds them.
    StateModel::StitchingWindow storedOf(WindowItem *window)
    {
        StateModel::StitchingWindow stored;
        pvwScene()->getWindowDataInfo(stored, window->windowModel()->getStitchWindowInfo()->getWindowNum());
        return stored;
    }
    QByteArray recordOf(WindowItem *window)
    {
        QByteArray bytes;
        OrinCommonTransform::windowInfoToByteData(storedOf(window), &bytes, priorityOffset());
        return bytes.left(48);
    }
    QByteArray storedRecord()
    {
        QByteArray bytes;
        OrinCommonTransform::windowInfoToByteData(storedWindow(), &bytes, priorityOffset());
        return bytes.left(48);
    }
    StateModel::DeviceScenesData *pvwScene()
    {
        WindowItemManager *windows = pvw()->getWindowItemManger();
        return windows->getCurDeviceSceneData(device, windows->getPresetIndex(), pvw()->getCurMode());
    }
    // The device's clone table: the count, then one record per clone.
    QByteArray cloneTable(int records = 1) const
    {
        return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kCloneTable, 1 + 32 * records));
    }
    QByteArray storedClones()
    {
        const QList<StateModel::WindowCloneInfo> clones = pvwScene()->getWindowCloneInfoList();
        QByteArray bytes(1 + 32 * clones.size(), '\0');
        bytes[0] = char(clones.size());
        for (int i = 0; i < clones.size(); ++i) {
            QByteArray record(32, '\0');
            OrinCommonTransform::windowCloneInfoToByteData(clones.at(i), record, priorityOffset());
            bytes.replace(1 + 32 * i, 32, record.left(32));
        }
        return bytes;
    }
    // The operator drags an item of the PVW canvas by its middle.
    void dragOnCanvas(WindowItem *item, QPoint by)
    {
        dragOnCanvasFrom(onCanvas(item->mapToScene(QPointF(item->getwidth() / 2, item->getheight() / 2))), by);
    }
    // A press at `from` on the preview canvas (the pointer resting there first, where
    // `hover`), moved by `by` in four steps and let go.
    void dragOnCanvasFrom(QPoint from, QPoint by, bool hover = false)
    {
        QWidget *canvas = pvwCanvas();
        if (hover) {
            QMouseEvent rest(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, {});
            QApplication::sendEvent(canvas, &rest);
        }
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            QMouseEvent move(QEvent::MouseMove, from + by * step / 4, Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(canvas, &move);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + by);
    }
    void shoot(const QString &name, QWidget *what = nullptr)
    {
        const QImage image = (what ? what : page.get())->grab().toImage();
        ASSERT_TRUE(image.save(screenshotDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    int priorityOffset() const
    {
        return StateModel::DeviceBookModel::getInstance()->isDeviceKovra(device)
                   ? OrinCommonTransform::KovraPriorityOffset
                   : 0;
    }

    static constexpr quint16 kReportPort = 5300;
    bool onLan = false; // the device on a LAN in network namespaces instead of a serial line
    std::unique_ptr<LumeoTest::NetnsPair> lan;
    bool withTools = false; // the real tool plug-in instead of a quiet one
    bool wholeToolStrip = false; // the tool strip with its tabs shown, not only its Setting page
    bool modeSwitch = false; // the Setting page offers the work-mode switch
    bool withDeviceManager = false; // the program's own relay client, logged in by its device manager
    bool groupAtStart = true; // two devices start as the group the registry holds from an earlier run
    bool thirdInGroupAtStart = false; // and the third with them
    bool listedAtLogin = false; // the server has found the devices when the device manager logs in
    QStringList deviceKeys;
    QWidget *toolPageParent = nullptr;
    std::unique_ptr<Tooldesk::TooldeskPlugin> toolPlugin;
    std::string modelFile; // a model built from its capability file instead of the plain 2.0 device
    bool shippedCapability = false; // the desktop reads the model's shipped capability file, not the one above
    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    std::unique_ptr<EmulatedDevice> second;
    std::unique_ptr<EmulatedDevice> third;
    QString key;
    QString secondKey;
    QString thirdKey;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
    DeviceBaseInfo secondDevice;
    DeviceBaseInfo thirdDevice;
    DevControlTest::Reports reports;
    std::unique_ptr<IConfigure> configure;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<ProgramPlugin> centrePlugin;
    std::unique_ptr<::Navigation::NavigationPlugin> treePlugin;
    std::unique_ptr<QWidget> page;
    StageDeskWidget *centre = nullptr;
    ::Navigation::NavigationFrame *tree = nullptr;
};

// The device on a LAN, sending its reports as datagrams to the server's report port.
class LanCanvasFlow : public CanvasFlow
{
protected:
    LanCanvasFlow() { onLan = true; }
};

// A window write's wait shown in the status line at once, as a loaded machine or a device's
// answer time shows it: its end must leave what was told meanwhile.
class WaitShownAtOnce
{
public:
    WaitShownAtOnce() { WindowWrite::showWaitAfterMs = 0; }
    ~WaitShownAtOnce() { WindowWrite::showWaitAfterMs = m_was; }
    WaitShownAtOnce(const WaitShownAtOnce &) = delete;
    WaitShownAtOnce &operator=(const WaitShownAtOnce &) = delete;

private:
    int m_was = WindowWrite::showWaitAfterMs;
};

// The program's own relay client, its device manager and a server that checks its devices.
class PulledDeviceFlow : public CanvasFlow
{
protected:
    PulledDeviceFlow() { withDeviceManager = true; }
    WaitShownAtOnce waitShown;
};

// A model whose windows have clones beside them.
class CloneFlow : public CanvasFlow
{
protected:
    CloneFlow() { modelFile = "Kovra_V2.0_0x7504"; }
};

// With the tool plug-in, whose pages send the centre its messages.
class ToolFlow : public CanvasFlow
{
protected:
    ToolFlow() { withTools = true; }
    // Until the devices have heard nothing new for a while.
    virtual void settle() { waitUntilQuiet(); }
    Tooldesk::TooldeskSetWidget *settingPage() const { return toolPlugin->widgetManager()->setWidget(); }
    static StateModel::OutputPropertyData heldResolution(EmulatedDevice &member)
    {
        StateModel::OutputPropertyData held;
        OrinCommonTransform::bytesToResolution(&held, arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kResolutionBlock, 256)));
        return held;
    }
    // The Output tool, another preset resolution picked with the keyboard, and OK, the
    // question answered Yes; the page's last text once it told the outcome, and the
    // picked width.
    std::pair<QString, int> applyAnotherResolution(bool change = true)
    {
        QSignalSpy reports(settingPage(), &Tooldesk::TooldeskSetWidget::signal_statusReported);
        if (!clickSettingTool(QStringLiteral("Output")))
            return {QStringLiteral("no Output tool"), 0};
        Tooldesk::TooldeskOutputWidget *dialog = settingPage()->outputWidget();
        if (!dialog || !waitUntil([&] { return dialog->isVisible(); }, kShownMs))
            return {QStringLiteral("no output dialog"), 0};
        OutputResolutionFrame *frame = dialog->resolutionPage();
        ComboBoxEx *resolution = frame->comboBox_resolution;
        if (change) {
            QTest::mouseClick(frame->radioButton_preset, Qt::LeftButton, {},
                              QPoint(8, frame->radioButton_preset->height() / 2));
            const int was = resolution->currentIndex();
            resolution->setFocus();
            QTest::keyClick(resolution, was + 1 < resolution->count() ? Qt::Key_Down : Qt::Key_Up);
            if (resolution->currentIndex() == was)
                return {QStringLiteral("no other resolution"), 0};
        }
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("(\\d+)\\D+(\\d+)")).match(resolution->currentText());
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        const bool told = waitUntil(
            [&] { return !reports.isEmpty() && Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs);
        settle();
        if (!told)
            return {QStringLiteral("nothing told"), 0};
        return {reports.last().at(0).toString(), size.captured(1).toInt()};
    }
    // The windows a device shows: the records of its window table that are switched on.
    static int windowsHeld(EmulatedDevice &member)
    {
        const QByteArray table = arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48));
        int open = 0;
        for (int i = 0; i < qMin(int(quint8(table.at(0))), 8); ++i)
            open += table.at(16 + 48 * i) == 1 ? 1 : 0;
        return open;
    }
    static constexpr quint32 kScreenBlock = 0x13030000;
    static constexpr quint32 kResolutionBlock = 0x13040000;
    // The device manager lists the devices of the server's reconnect answer, as on a real
    // connection: the pages write only to devices it lists as connected.
    void listDevices(int count)
    {
        DeviceBook *book = DeviceBook::getInstance();
        DeviceBook::setListingProxy(client->get());
        book->setNeedTogetModeIdList({int(chain->config().identity.modelId)});
        book->setServerSignalSlotConnect(true);
        ASSERT_TRUE(client->reconnectAll());
        ASSERT_TRUE(waitUntil([&] { return book->getUsefulDevice().size() == count; }, kDiscoveryMs))
            << "the device manager lists " << book->getUsefulDevice().size() << " devices";
    }
    void unlistDevices()
    {
        DeviceBook::setListingProxy(nullptr);
        DeviceBook::getInstance()->deletedeviceInfoListLater();
    }
    // A tool of the Setting page clicked as the operator does, once it is offered.
    bool clickSettingTool(const QString &name)
    {
        auto *host = toolPlugin->widgetManager()->setWidget()->findChild<QPushButton *>(name);
        auto *face = host ? host->findChild<CustomToolButton *>() : nullptr;
        if (!face || !waitUntil([&] { return host->isVisible() && host->isEnabled(); }, kShownMs))
            return false;
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
        return true;
    }
    // A right-click on the tile, then the menu's Save, as the operator does; the menu's
    // entries, and whether the saving message showed at once.
    std::pair<QString, bool> saveFromTileMenu(PresetDataFrame *tile)
    {
        bool told = false;
        QString entries;
        whenShown(tile, popup, [&](QWidget *shown) {
            auto *menu = qobject_cast<QMenu *>(shown);
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                entries += action->text() + QLatin1Char('|');
                if (action->text() == QStringLiteral("Save")) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    told = OperationDialog::isOpen();
                    return;
                }
            }
            menu->close();
        });
        const QPoint at = tile->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, tile->mapToGlobal(at));
        QApplication::sendEvent(tile, &rightClick);
        return {entries, told};
    }
};

// The program's own device manager and the tool plug-in, which reconnects the devices when
// the centre asks.
class ReturningDeviceFlow : public CanvasFlow
{
protected:
    ReturningDeviceFlow()
    {
        withDeviceManager = true;
        withTools = true;
    }
    Programming::IItemManager::ItemList deviceItems() const
    {
        return pvw()->getDeviceItemManager()->getItemListByType(65537);
    }
    int deviceStatus() const
    {
        const auto items = deviceItems();
        auto *item = items.size() == 1 ? dynamic_cast<Programming::IDeviceItem *>(items.front()) : nullptr;
        return item ? item->getDeviceStatus() : -1;
    }
    bool registeredOnline(bool online) const
    {
        const auto devices = StateModel::DeviceBookModel::getInstance()->getAllDeviceBaseList();
        return !devices.isEmpty() && devices.first().getIsOnlineState() == online;
    }
    // The link drops and comes back with the device's memory: the canvas shows the device
    // lost, then the bar that offers to reconnect.
    void dropAndReturn()
    {
        // What the device keeps through its restart: its window table, work mode and scenes.
        const RegisterSpace space{0, 0, 0, 0};
        const devemu::Bytes table = chain->readMemory(space, kWindowTable, 16 + 48 * 8);
        const devemu::Bytes mode = chain->readMemory(space, kWorkModeRegister, 1);
        std::optional<devemu::Bytes> pvwScene, pgmScene;
        chain->withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
            pvwScene = presets.scene(space, 1, 2);
            pgmScene = presets.scene(space, 1, 3);
        });
        chain->stop();
        ASSERT_TRUE(waitUntil([&] { return registeredOnline(false); }, kReplyMs)) << "the device is gone";
        ASSERT_TRUE(waitUntil([&] { return deviceStatus() == 2; }, kReplyMs)) << "the canvas shows it lost";
        auto back = std::make_unique<EmulatedDevice>(chain->config());
        back->writeMemory(space, kWindowTable, table);
        back->writeMemory(space, kWorkModeRegister, mode);
        back->withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
            if (pvwScene)
                presets.setScene(space, 1, 2, *pvwScene);
            if (pgmScene)
                presets.setScene(space, 1, 3, *pgmScene);
        });
        chain = std::move(back);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0))) << chain->lastError();
        ASSERT_TRUE(waitUntil([&] { return registeredOnline(true); }, kReplyMs)) << "the device is back";
        ASSERT_TRUE(waitUntil([&] { return centre->warnWidget() && centre->warnWidget()->isVisible(); }, kReplyMs))
            << "the bar offers to reconnect";
    }
};

// The demo model returning: it weighs an A-class window double against its six.
class ReturningDemoDeviceFlow : public ReturningDeviceFlow
{
protected:
    ReturningDemoDeviceFlow()
    {
        modelFile = "YH3_V2.0_0x7104";
        shippedCapability = true;
        listedAtLogin = true;
    }
    static QList<DeviceBaseInfo> selectedDevices()
    {
        return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    }
    // Where a canvas's window count of a device differs from the weights of the windows
    // open on it (2 for an A-class one, else 1): one line each. The class is the selected
    // model's, so the caller checks that the device is the one selected.
    static QStringList countDrift(GraphicsScene *scene)
    {
        WindowItemManager *windows = scene->getWindowItemManger();
        StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
        QMap<DeviceBaseInfo, int> weights;
        for (const DeviceBaseInfo &d : book->getAllDeviceBaseList())
            weights[d] = 0;
        for (Programming::IGraphicsItem *item : windows->getItemListByType(65539)) {
            auto *model = dynamic_cast<WindowModel *>(item->getModel());
            if (!model)
                continue;
            for (const DeviceBaseInfo &d : model->getDeviceBaseList()) {
                DeviceCapability *capability = book->getDeviceXmlConfigInfo(d);
                windowProperty *rule = capability ? capability->getWindowProperty() : nullptr;
                const bool doubled = rule && rule->getIsNeedRestrictAInputWindows()
                                     && !rule->getIsRestrictAInputWindowCounts()
                                     && model->getInputPropertyData(d).getInputInfo().bIsASignal();
                weights[d] += doubled ? 2 : 1;
            }
        }
        QStringList drift;
        for (auto it = weights.cbegin(); it != weights.cend(); ++it)
            if (windows->getWindowItemCount(it.key()) != it.value())
                drift << QStringLiteral("%1 counted %2, its %3 windows weigh %4")
                             .arg(it.key().getCommPortName())
                             .arg(windows->getWindowItemCount(it.key()))
                             .arg(windows->getItemListByType(65539).size())
                             .arg(it.value());
        return drift;
    }
};

// The tool plug-in on a device whose work mode the Setting page switches.
class ModeSwitchFlow : public ToolFlow
{
protected:
    ModeSwitchFlow() { modeSwitch = true; }
    // The Setting page writes only to a device that the device manager lists as connected:
    // the manager lists the devices of the server's reconnect answer, as on a real connection.
    void SetUp() override
    {
        ToolFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        listDevices(1);
    }
    void TearDown() override
    {
        unlistDevices();
        ToolFlow::TearDown();
    }
    int deviceWorkMode() const
    {
        return int(quint8(arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWorkModeRegister, 1)).at(0)));
    }
    Tooldesk::TooldeskSetWidget *settingPage() const { return toolPlugin->widgetManager()->setWidget(); }
    // Mode Switch on the Setting page, then the dialog's button for `mode` (0 the first,
    // splicing or cut; 1 take); true once the dialog has taken the click.
    bool pickWorkMode(int mode)
    {
        if (!clickSettingTool(QStringLiteral("ModeSwitch")))
            return false;
        QPushButton *button = nullptr;
        waitUntil(
            [&] {
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    auto *dialog = qobject_cast<WorkModeSetting *>(w);
                    if (!dialog || !dialog->isVisible())
                        continue;
                    for (QPushButton *b : dialog->findChildren<QPushButton *>())
                        if (b->property(mode == 0 ? "isSpliceMode" : "isTakeMode").isValid())
                            button = b;
                }
                return button != nullptr;
            },
            kShownMs);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return true;
    }
    // The switch has run its course: the device holds `mode`, the page counts it as its
    // mode and the progress is gone.
    bool switchedTo(int mode)
    {
        return waitUntil(
            [&] {
                return deviceWorkMode() == mode && settingPage()->workMode() == mode
                       && Tooldesk::ResultWaiter::liveCount() == 0;
            },
            kReplyMs);
    }
    int pgmWindowCount() const
    {
        return int(centre->pgmContainer()->getScene()->getWindowItemManger()->getItemListByType(65539).size());
    }
    // The program ends and starts again on the same device, and reads it.
    void restart()
    {
        waitUntilQuiet();
        stopProgram();
        StateModelTest::resetModels();
        ASSERT_NO_FATAL_FAILURE(startProgram());
        showWindow();
        ASSERT_TRUE(startSync()) << "the start sync ends";
        waitUntilQuiet();
    }
};

// The same on the demo model, which starts with two windows on PVW and one on PGM, and
// edits PGM directly in Cut mode, as its capability file says.
class DemoModeSwitchFlow : public ModeSwitchFlow
{
protected:
    DemoModeSwitchFlow() { modelFile = "YH3_V2.0_0x7104"; }
    void addCapabilities(StateModelTest::Capability &capability) const override
    {
        for (auto &element : capability.elements)
            if (element.first == QLatin1String("presetProperty"))
                element.second.append({QStringLiteral("IsSupportPgmEdit"), QStringLiteral("true")});
    }
};

// A model with OSD pictures: the OSD page offers its picture tool.
class OsdFlow : public ToolFlow
{
protected:
    void addCapabilities(StateModelTest::Capability &capability) const override
    {
        capability.elements.append({QStringLiteral("OSDProperty"),
                                    {{"SupportOsdList", "true"}, {"SuppotyOSD", "true"}, {"SupportNewOSD", "true"},
                                     {"osdMaxNum", "16"}, {"ImageMaxWidth", "8192"}, {"ImageMaxHeight", "8192"},
                                     {"ImageMinWidth", "16"}, {"ImageMinHeight", "16"}, {"ImageMaxPixel", "8847360"}}});
    }
};

// The demo model, a YH3 at protocol 2.0, as the demo starts it: its shipped capability and
// the device's data read by the start sync.
class DemoOsdFlow : public ToolFlow
{
protected:
    DemoOsdFlow()
    {
        modelFile = "YH3_V2.0_0x7104";
        shippedCapability = true;
    }
    void SetUp() override
    {
        ToolFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        listDevices(1);
    }
    void TearDown() override
    {
        unlistDevices();
        ToolFlow::TearDown();
    }
    // The switched-on layer records of one kind in the device's current PVW scene.
    std::vector<devemu::Bytes> heldLayers(const devemu::PresetStore::LayerKind &kind)
    {
        std::vector<devemu::Bytes> on;
        chain->withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
            for (const devemu::Bytes &record : presets.sceneLayers(RegisterSpace{}, 1, 2, kind))
                if (record.at(0) == 1)
                    on.push_back(record);
        });
        return on;
    }
    // The operator opens Output, ticks advanced, picks the first screen, types `width` into
    // its width and presses OK; back once every device answered and went quiet.
    // `meanwhile` runs once OK was pressed, before the answers are waited for.
    void narrowFirstScreen(int width, const std::function<void()> &meanwhile = {})
    {
        Tooldesk::TooldeskSetWidget *page = toolPlugin->widgetManager()->setWidget();
        QPushButton *host = page->toolButton(QStringLiteral("Output"));
        CustomToolButton *face = host ? host->findChild<CustomToolButton *>() : nullptr;
        ASSERT_TRUE(face && waitUntil([&] { return host->isVisible() && host->isEnabled(); }, kShownMs));
        QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
        Tooldesk::TooldeskOutputWidget *dialog = page->outputWidget();
        ASSERT_TRUE(dialog && dialog->isVisible());
        OutputResolutionFrame *frame = dialog->resolutionPage();
        ASSERT_NE(frame, nullptr);
        QTest::mouseClick(frame->checkBox_advanced, Qt::LeftButton, {},
                          QPoint(8, frame->checkBox_advanced->height() / 2));
        ASSERT_TRUE(frame->comboBox_outPort->isVisible());
        ASSERT_GT(frame->comboBox_outPort->count(), 0) << "the device has screens";
        frame->comboBox_outPort->setFocus();
        if (frame->comboBox_outPort->currentIndex() != 0)
            QTest::keyClick(frame->comboBox_outPort, Qt::Key_Home);
        ASSERT_EQ(frame->comboBox_outPort->currentIndex(), 0);
        SpinBoxEx *screenWidth = frame->defalut_width->spinBox();
        ASSERT_GE(width, screenWidth->minimum());
        ASSERT_LE(width, screenWidth->maximum());
        screenWidth->setFocus();
        screenWidth->selectAll();
        QTest::keyClicks(screenWidth, QString::number(width));
        QTest::keyClick(screenWidth, Qt::Key_Return);
        ASSERT_EQ(frame->defalut_width->getSpinBoxValue(), width);
        BoxTexts boxes;
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        if (meanwhile)
            meanwhile();
        ASSERT_TRUE(waitUntil([&] { return !dialog->isVisible() && Tooldesk::ResultWaiter::liveCount() == 0; },
                              kReplyMs))
            << "the output is set: " << boxes.told.join(QLatin1Char('|')).toStdString();
        waitUntilQuiet();
    }
    // Where the device's screens end on the right, as its record holds them.
    int screensRight() const
    {
        StateModel::OutputMosaicInfo mosaic;
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getOutputMosaicInfo(mosaic);
        QList<StateModel::OutputInfo> screens;
        mosaic.getOutputInfoList(screens);
        int right = 0;
        for (const StateModel::OutputInfo &r : screens)
            right = qMax(right, r.getLocation().x() + r.getSize().width());
        return right;
    }
};

// The demo model with the whole tool strip shown: its System tab opens the system page.
class DemoFactoryFlow : public DemoOsdFlow
{
protected:
    DemoFactoryFlow() { wholeToolStrip = true; }
};

// The demo model with a copy of its capability file that says its windows follow the
// screen size, as a capability file may.
class ScreenSizeFlow : public DemoOsdFlow
{
protected:
    void adaptCapabilityFile(const QString &path) const override
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const QByteArray off("IsChangeWithScreenSize=\"false\""), on("IsChangeWithScreenSize=\"true\"");
        ASSERT_TRUE(text.contains(off));
        text.replace(off, on);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
    }
};

// One try of the operator's drag of a device-tree row onto another. The drag runs its own
// loop from the far move on, so the moves and the release reach the target from timers.
// False when the pressed row went away under the press.
bool dragTreeRowOnto(QWidget *from, QWidget *onto)
{
    const QPoint drop = onto->rect().center();
    QPointer<QWidget> guard(from);
    QTest::mousePress(from, Qt::LeftButton, {}, QPoint(20, 10));
    if (!guard)
        return false;
    QPointer<QWidget> target(onto);
    QTimer::singleShot(150, [target, drop] {
        if (target)
            QTest::mouseMove(target, drop - QPoint(10, 0));
    });
    QTimer::singleShot(300, [target, drop] {
        if (target)
            QTest::mouseMove(target, drop);
    });
    QTimer::singleShot(450, [target, drop] {
        if (target)
            QTest::mouseRelease(target, Qt::LeftButton, {}, drop);
    });
    QMouseEvent far(QEvent::MouseMove, QPointF(60, 20), QPointF(from->mapToGlobal(QPoint(60, 20))), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &far);
    return true;
}

} // namespace

// The operator adds an OSD picture on the OSD page and applies it: the device stores it and
// the preview canvas shows it as an OSD layer.
TEST_F(OsdFlow, AnOsdPictureAppliedOnTheOsdPageShowsAsALayerOnThePreviewCanvas)
{
    REQUIRE_X_SERVER();
    showWindow();
    Tooldesk::ToolDeskOSDWidget *osd = toolPlugin->widgetManager()->osdWidget();
    ASSERT_NE(osd, nullptr);
    osd->updateControlsVisible();
    QPushButton *add = osd->addButton(PictureTool::OSD);
    ASSERT_TRUE(add && add->isVisibleTo(osd)) << "the model has OSD pictures";
    WindowItemManager *layers = pvw()->getWindowItemManger();
    ASSERT_TRUE(layers->getItemListByType(65540).empty());
    QTest::mouseClick(add, Qt::LeftButton);
    PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::OSD);
    ASSERT_NE(tool, nullptr);
    QImage picture(96, 64, QImage::Format_ARGB32);
    picture.fill(QColor(30, 160, 90));
    tool->createPictureItem(picture);
    QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return layers->getItemListByType(65540).size() == 1; }, kReplyMs))
        << "the canvas shows the OSD layer";
    ASSERT_TRUE(chain->storedFile(0, 0, 0).has_value()) << "the device holds the picture";
    tool->hide();
    shoot(QStringLiteral("osd-layer"));
}

// On the demo model the operator types a text into the Text tool's editor, sends it to the
// tool's page and applies it: the device stores the text picture, and the preview canvas
// draws the text layer with its words over its background, as large as the text picture,
// with the property panel whole beside it. In English, then in Chinese, where the second
// text replaces the first on the same layer.
TEST_F(DemoOsdFlow, ATextAppliedFromTheTextToolIsStoredAndDrawnWithItsWordsOnThePreviewCanvas)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    WindowItemManager *layers = pvw()->getWindowItemManger();
    ASSERT_TRUE(layers->getItemListByType(65540).empty());
    const struct
    {
        const char *language;
        QString words;
    } runs[] = {{"en", QStringLiteral("Hall A")}, {"zh_CN", QStringLiteral("大厅 B")}};
    for (const auto &run : runs) {
        SCOPED_TRACE(run.language);
        std::vector<std::unique_ptr<QTranslator>> catalogues;
        for (const char *name :
             {"stagedesk_", "lumeowidgets_", "bxwidgets_", "tooldesk_", "picturetool_", "textpicture_"}) {
            catalogues.push_back(std::make_unique<QTranslator>());
            if (catalogues.back()->load(QLatin1String(name) + QLatin1String(run.language),
                                        QStringLiteral(LUMEO_TRANSLATIONS_DIR)))
                QCoreApplication::installTranslator(catalogues.back().get());
        }
        QCoreApplication::processEvents();
        Tooldesk::ToolDeskOSDWidget *osd = toolPlugin->widgetManager()->osdWidget();
        ASSERT_NE(osd, nullptr);
        osd->updateControlsVisible();
        QPushButton *add = osd->addButton(PictureTool::TEXT);
        ASSERT_TRUE(add && add->isVisibleTo(osd)) << "the model has OSD texts";
        QTest::mouseClick(add, Qt::LeftButton);
        PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::TEXT);
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
        QTest::mouseClick(tool->textButton(), Qt::LeftButton, {}, tool->textButton()->rect().center());
        TextPictureFactory *factory = tool->textFactory();
        ASSERT_TRUE(factory && factory->editor()) << "the text editor opens";
        QPlainTextEdit *edit = factory->editor()->currentEdit();
        ASSERT_NE(edit, nullptr);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        // Typed through the input method, as Chinese is.
        QInputMethodEvent typed;
        typed.setCommitString(run.words);
        QCoreApplication::sendEvent(edit, &typed);
        QTest::mouseClick(factory->editor()->sendButton(), Qt::LeftButton);
        ASSERT_EQ(tool->currentItems().size(), 1) << "the text is on the tool's page";

        QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
        OSDItem *item = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto items = layers->getItemListByType(65540);
                item = items.size() == 1 ? dynamic_cast<OSDItem *>(items.front()) : nullptr;
                return item && item->getOsdText() == run.words && Tooldesk::ResultWaiter::liveCount() == 0;
            },
            kReplyMs))
            << "the canvas shows one layer with the words";
        waitUntilQuiet();

        // The device holds the text as an OSD text file: present, of kind 1, with its words
        // and its bitmap after the header.
        const auto held = chain->storedFile(0, 0, 1);
        ASSERT_TRUE(held.has_value()) << "the device holds the text picture";
        ASSERT_GT(held->size(), std::size_t(256 + 2 * run.words.size()));
        EXPECT_EQ(int(held->at(6)), 0xA8);
        EXPECT_EQ(int(held->at(8)), 1) << "a text, not a picture";
        const StateModel::ImageFileData picture =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getOsdImageInfoById(0);
        EXPECT_EQ(picture.imageType(), 1);
        EXPECT_EQ(picture.sourceData().getContent(), run.words);

        // A text layer as large as the text picture: its completion width by its height.
        EXPECT_EQ(item->getOsdType(), Programming::OSD_TYPE_TEXT);
        EXPECT_TRUE(item->getIsOSDText());
        EXPECT_EQ(QSizeF(item->getwidth(), item->getheight()), QSizeF(1920, 300));
        tool->hide();
        if (factory->editor())
            factory->editor()->hide();
        QApplication::processEvents();
        shoot(QStringLiteral("osd-text-") + QLatin1String(run.language));

        // Drawn as a text, not as the placeholder of a layer without picture.
        const QRect area = centre->pvwContainer()->getView()->mapFromScene(item->sceneBoundingRect()).boundingRect();
        const QImage drawn = pvwCanvas()->grab().toImage().copy(area);
        drawn.save(screenshotDir() + QStringLiteral("/osd-text-item-") + QLatin1String(run.language)
                   + QStringLiteral(".png"));
        int placeholder = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                placeholder += drawn.pixelColor(x, y) == QColor(254, 67, 101);
        EXPECT_EQ(placeholder, 0);

        // The property panel shows the layer's size, and its page fits the panel.
        PropertyFrame *panel = centrePlugin->propertyPanel();
        ASSERT_NE(panel, nullptr);
        shoot(QStringLiteral("osd-text-panel-") + QLatin1String(run.language), panel);
        auto *scroll = panel->findChild<QScrollArea *>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
            << "the page needs " << scroll->widget()->minimumSizeHint().width() << " of "
            << scroll->viewport()->width();
    }
}

TEST_F(CanvasFlow, ADraggedInputOpensAWindowAndItsMoveUndoRedoAndResizeReachTheDeviceAndTheButtons)
{
    REQUIRE_X_SERVER();
    showWindow();
    CenterToolWidget *tools = centre->toolWidget();
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->undoButton()->isEnabled());
    EXPECT_FALSE(tools->redoButton()->isEnabled());

    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(tools->redoButton()->isEnabled());
    QWidget *canvas = pvwCanvas();

    // The operator drags the window by its body.
    const QPointF opened = window->pos();
    const QPoint grip = onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2)));
    QTest::mousePress(canvas, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, grip + QPoint(10 * step, 5 * step), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, grip + QPoint(40, 20));
    const QPointF moved = window->pos();
    ASSERT_NE(moved, opened) << "the window followed the mouse";
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs)) << "the move is written";
    const QByteArray movedRecord = tableRecord();
    EXPECT_EQ(moved, QPointF(storedWindow().getLocation())) << "the dragged window settles on whole pixels";
    EXPECT_TRUE(tools->undoButton()->isEnabled()) << "the move can be undone";
    EXPECT_FALSE(tools->redoButton()->isEnabled());
    // On the bar's dark ground an enabled picture stands out and a disabled one recedes.
    EXPECT_GT(brightest(tools->undoButton()), brightest(tools->redoButton()) + 40);
    shoot(QStringLiteral("moved"));

    // Undo: the window goes back and the device with it; redo is offered.
    QTest::mouseClick(tools->undoButton(), Qt::LeftButton);
    EXPECT_EQ(window->pos(), opened);
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs));
    EXPECT_NE(tableRecord(), movedRecord);
    EXPECT_TRUE(tools->redoButton()->isEnabled());
    shoot(QStringLiteral("undone"));

    // Redo: moved again, on the canvas and on the device.
    QTest::mouseClick(tools->redoButton(), Qt::LeftButton);
    EXPECT_EQ(window->pos(), moved);
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == movedRecord; }, kReplyMs));
    EXPECT_FALSE(tools->redoButton()->isEnabled());
    EXPECT_TRUE(tools->undoButton()->isEnabled());
    shoot(QStringLiteral("redone"));

    // The operator resizes the window by its lower right corner: the new size is written.
    const QSizeF before(window->getwidth(), window->getheight());
    const QPoint corner = onCanvas(window->mapToScene(QPointF(before.width() - 4, before.height() - 4)));
    QMouseEvent hover(QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(canvas, &hover);
    QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, corner - QPoint(8 * step, 5 * step), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, corner - QPoint(32, 20));
    const QSizeF resized(window->getwidth(), window->getheight());
    ASSERT_LT(resized.width(), before.width()) << "the corner followed the mouse";
    ASSERT_LT(resized.height(), before.height());
    EXPECT_EQ(window->pos(), moved) << "a corner drag leaves the window's place";
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs)) << "the resize is written";
    EXPECT_NE(tableRecord(), movedRecord);
    EXPECT_EQ(QSizeF(storedWindow().getSize()), resized) << "the device holds the canvas's size";
    EXPECT_TRUE(tools->undoButton()->isEnabled()) << "the resize can be undone";
    shoot(QStringLiteral("resized"));
    for (int i = 0; i < reports.count(); ++i)
        EXPECT_TRUE(reports.success(i)) << "every write succeeded: " << i;
}

// What reaches the undo stack: a resize by the mouse is one step, which the tool bar's undo
// and redo buttons take back and repeat, each written; no key reaches the stack (Ctrl+Z
// changes and writes nothing); a rectangle typed into the property panel is written at once
// and is no step of its own, so the next undo takes back the step before it, to the whole
// state the window had before that step.
TEST_F(CanvasFlow, TheUndoButtonTakesBackAResizeCtrlZDoesNothingAndAPanelEditIsNoStep)
{
    REQUIRE_X_SERVER();
    showWindow();
    CenterToolWidget *tools = centre->toolWidget();
    ASSERT_NE(tools, nullptr);
    // Found by name, as a test driving the whole program finds them.
    QPushButton *undo = page->findChild<QPushButton *>(QStringLiteral("UndoButton"));
    QPushButton *redo = page->findChild<QPushButton *>(QStringLiteral("RedoButton"));
    ASSERT_EQ(undo, tools->undoButton());
    ASSERT_EQ(redo, tools->redoButton());
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    QWidget *canvas = pvwCanvas();
    const QPointF opened = window->pos();
    const QSizeF before(window->getwidth(), window->getheight());
    const QByteArray openedRecord = tableRecord();

    // The last hover was over the window's body; the press at its corner comes without
    // a hover there (as when the window changed under a pointer at rest): the press
    // itself decides on a resize.
    const QPoint body = onCanvas(window->mapToScene(QPointF(before.width() / 2, before.height() / 2)));
    QMouseEvent hover(QEvent::MouseMove, body, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(canvas, &hover);
    const QPoint corner = onCanvas(window->mapToScene(QPointF(before.width() - 4, before.height() - 4)));
    QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, corner - QPoint(8 * step, 5 * step), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, corner - QPoint(32, 20));
    const QSizeF resized(window->getwidth(), window->getheight());
    ASSERT_LT(resized.width(), before.width()) << "before: the corner moved the window";
    ASSERT_EQ(window->pos(), opened) << "before: the corner moved the window";
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs)) << "the resize is written";
    const QByteArray resizedRecord = tableRecord();
    ASSERT_NE(resizedRecord, openedRecord);
    ASSERT_TRUE(undo->isEnabled());

    // Ctrl+Z on the canvas: nothing changes, nothing is written.
    waitUntilQuiet();
    const std::uint64_t quiet = programRequests(*chain);
    pvw()->views().first()->setFocus();
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return programRequests(*chain) == quiet; }, 1000))
        << "Ctrl+Z writes nothing, not " << programRequests(*chain) - quiet << " requests";
    EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), resized);
    EXPECT_EQ(tableRecord(), resizedRecord);
    EXPECT_TRUE(undo->isEnabled());

    // Undo: the size before the resize, on the canvas and the device; redo repeats it.
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), before);
    EXPECT_EQ(window->pos(), opened);
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == openedRecord; }, kReplyMs)) << "the undone resize is written";
    ASSERT_TRUE(redo->isEnabled());
    QTest::mouseClick(redo, Qt::LeftButton);
    EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), resized);
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == resizedRecord; }, kReplyMs)) << "the redone resize is written";

    // X = 200 typed into the panel: written at once; the stack is as it was.
    PropertyFrame *panel = centrePlugin->propertyPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->layoutPage(), nullptr);
    auto *editor = panel->findChild<GatherWidget *>(QStringLiteral("WindowRectEditor"));
    ASSERT_NE(editor, nullptr);
    auto *x = editor->findChild<SpinBoxEx *>(QStringLiteral("XBox"));
    ASSERT_EQ(x, panel->layoutPage()->windowRectEditor()->xBox());
    ASSERT_TRUE(waitUntil([&] { return x->isVisible() && x->isEnabled(); }, kShownMs)) << "the panel shows the window";
    QLineEdit *edit = x->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    x->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("200"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(window->pos().x(), 200.0);
    ASSERT_TRUE(waitUntil([&] { return storedWindow().getLocation().x() == 200 && tableRecord() == storedRecord(); },
                          kReplyMs))
        << "the panel's X is written";
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    shoot(QStringLiteral("panel-x"));

    // Undo now takes back the resize, the step before the edit: the window comes back to
    // the state it had before the resize, its place included (before: the old size at the
    // panel's X, which it never had), and the device holds that.
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), before);
    EXPECT_EQ(window->pos(), opened) << "before: the panel's X stayed under the old size";
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs));
    EXPECT_EQ(tableRecord(), openedRecord) << "the device holds the window as it was opened";
    EXPECT_EQ(QSizeF(storedWindow().getSize()), before);
    EXPECT_EQ(QPointF(storedWindow().getLocation()), opened);
    EXPECT_EQ(x->value(), int(opened.x())) << "the panel follows the canvas";
    // Redo: the resize's own state, at the place it had then.
    QTest::mouseClick(redo, Qt::LeftButton);
    EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), resized);
    EXPECT_EQ(window->pos(), opened);
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == resizedRecord; }, kReplyMs)) << "the redone resize is written";
    shoot(QStringLiteral("panel-x-undone"));
    for (int i = 0; i < reports.count(); ++i)
        EXPECT_TRUE(reports.success(i)) << "every write succeeded: " << i;
}

// The pointer rests on a window's body while the operator types a new place into the
// property panel, which puts the window's upper left corner under it. The press there,
// without a move before it, grabs that corner: the drag resizes the window from its upper
// left, its right and bottom edges stay, and the device holds the new rectangle.
TEST_F(CanvasFlow, APressAtTheUpperLeftCornerUnderTheRestingPointerResizesTheWindowFromThere)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    QWidget *canvas = pvwCanvas();
    const QSizeF size(window->getwidth(), window->getheight());
    const QPoint rest = onCanvas(window->mapToScene(QPointF(size.width() / 2, size.height() / 2)));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, rest);
    QMouseEvent hover(QEvent::MouseMove, rest, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(canvas, &hover);
    ASSERT_EQ(window->resizeZone(), 0) << "the pointer rests on the body";

    // The panel puts the window's corner 3 scene units up and left of the pointer.
    PropertyFrame *panel = centrePlugin->propertyPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->layoutPage(), nullptr);
    GatherWidget *editor = panel->layoutPage()->windowRectEditor();
    ASSERT_TRUE(waitUntil([&] { return editor->xBox()->isVisible() && editor->xBox()->isEnabled(); }, kShownMs))
        << "the panel shows the window";
    const QPointF corner = centre->pvwContainer()->getView()->mapToScene(rest) - QPointF(3, 3);
    const auto type = [](SpinBoxEx *box, int value) {
        QLineEdit *edit = box->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        box->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    type(editor->xBox(), qRound(corner.x()));
    type(editor->yBox(), qRound(corner.y()));
    const QPointF placed = window->pos();
    ASSERT_EQ(placed, QPointF(qRound(corner.x()), qRound(corner.y()))) << "the panel moved the window";
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs)) << "the panel's place is written";

    // Pressed where the pointer rests, dragged down and right.
    QTest::mousePress(canvas, Qt::LeftButton, {}, rest);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, rest + QPoint(8 * step, 5 * step), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, rest + QPoint(32, 20));
    const QSizeF resized(window->getwidth(), window->getheight());
    EXPECT_LT(resized.width(), size.width()) << "the drag moved the window by its corner";
    EXPECT_LT(resized.height(), size.height());
    EXPECT_GT(window->pos().x(), placed.x()) << "the corner followed the pointer";
    EXPECT_EQ(window->pos().x() + resized.width(), placed.x() + size.width()) << "the right edge stays";
    EXPECT_EQ(window->pos().y() + resized.height(), placed.y() + size.height()) << "the bottom edge stays";
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs)) << "the resize is written";
    EXPECT_EQ(QSizeF(storedWindow().getSize()), resized);
    shoot(QStringLiteral("corner-under-resting-pointer"));
}

// X typed into the property panel and committed by Tab, whose write the device answers
// late; the focus is in the next box. The press on the canvas while that write is awaited
// takes the focus from the box, yet commits nothing from it, and the undo history stays.
// Once the write ended, a value typed there and Return go through.
TEST_F(CanvasFlow, APanelBoxLosingTheFocusWhileAWindowWriteIsAwaitedCommitsNothing)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    QWidget *canvas = pvwCanvas();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get())) << "the window takes the keyboard";
    QTest::mouseClick(canvas, Qt::LeftButton, {},
                      onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2))));
    GatherWidget *editor = centrePlugin->propertyPanel()->layoutPage()->windowRectEditor();
    ASSERT_TRUE(waitUntil([&] { return editor->xBox()->isVisible() && editor->xBox()->isEnabled(); }, kShownMs))
        << "the panel shows the window";
    const auto typeInto = [](SpinBoxEx *box, int value) {
        QLineEdit *edit = box->findChild<QLineEdit *>();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(value));
        return box->hasFocus();
    };
    const QPointF placed = window->pos();
    ASSERT_TRUE(typeInto(editor->xBox(), int(placed.x()) + 200)) << "the click puts the focus in the box";
    QUndoStack *steps = pvw()->getWindowItemManger()->undoStack();

    chain->injectFaultAtAddress(kWindowTable, devemu::Fault::delay(3000));
    QTest::keyClick(editor->xBox()->findChild<QLineEdit *>(), Qt::Key_Tab);
    ASSERT_EQ(window->pos(), placed + QPointF(200, 0)) << "Tab commits X";
    ASSERT_TRUE(windowWriteAwaited()) << "its write is awaited";
    QWidget *next = QApplication::focusWidget();
    ASSERT_TRUE(next && editor->isAncestorOf(next)) << "the focus went on to the next box";
    const int undoable = steps->count();
    ASSERT_GT(undoable, 0);
    {
        StageDeskTest::OperatorWaits::Impatient now;
        // Below the windows, where none lies.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(canvas->width() / 2, canvas->height() - 4));
        EXPECT_FALSE(next->hasFocus()) << "the press takes the focus from the box";
        QCoreApplication::processEvents();
        EXPECT_EQ(steps->count(), undoable) << "the undo history stays";
        ASSERT_TRUE(waitUntil([&] { return !windowWriteAwaited(); }, kReplyMs)) << "the window write ends";
    }
    waitUntilQuiet();
    EXPECT_EQ(window->pos(), placed + QPointF(200, 0)) << "the window stays where X put it";
    EXPECT_EQ(QPointF(storedWindow().getLocation()), window->pos()) << "as its records say";
    EXPECT_EQ(tableRecord(), storedRecord()) << "and the device holds";
    EXPECT_EQ(steps->count(), undoable) << "the undo history stays after the write's end";

    const int y = int(placed.y()) + 50;
    typeInto(editor->yBox(), y);
    QTest::keyClick(editor->yBox()->findChild<QLineEdit *>(), Qt::Key_Return);
    EXPECT_EQ(window->pos().y(), double(y)) << "Return commits Y once nothing is awaited";
    EXPECT_TRUE(waitUntil([&] { return storedWindow().getLocation().y() == y && tableRecord() == storedRecord(); },
                          kReplyMs))
        << "and the device takes it";
    EXPECT_EQ(steps->count(), undoable) << "a panel edit leaves the undo history as it was";
    waitUntilQuiet();
}

// The navigation's Device tab puts the canvas into device editing: the windows are hidden
// and locked away (nothing is written), the Signal tab brings them back as they were.
TEST_F(CanvasFlow, TheDeviceTabHidesTheWindowsWithoutWritingAndTheSignalTabShowsThemAgain)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    const QByteArray held = tableRecord();
    auto tab = [&](const QString &text) {
        for (QAbstractButton *b : tree->findChildren<QAbstractButton *>())
            if (b->text() == text && b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
        return false;
    };
    waitUntilQuiet();
    const std::uint64_t quiet = programRequests(*chain);
    ASSERT_TRUE(tab(QStringLiteral("Device")));
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }, kShownMs)) << "the device tab hides the windows";
    shoot(QStringLiteral("device-tab"));
    ASSERT_TRUE(tab(QStringLiteral("Signal")));
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }, kShownMs)) << "the signal tab shows them again";
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return programRequests(*chain) == quiet; }, 500))
        << "switching tabs writes nothing, not " << programRequests(*chain) - quiet << " requests";
    EXPECT_EQ(tableRecord(), held);
    EXPECT_EQ(pvw()->getWindowItemManger()->getItemListByType(65539).size(), 1u);
}

TEST_F(CanvasFlow, TakeWritesTheTakeAndThePgmCanvasShowsThePreviewsWindows)
{
    REQUIRE_X_SERVER();
    constexpr quint32 kTakeRegister = 0x1300002D;
    const RegisterSpace space{0, 0, 0, 0};
    // A value no take writes, so the take's own byte shows.
    chain->writeMemory(space, kTakeRegister, devemu::Bytes{0xEE});
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    ASSERT_NE(pgm, nullptr);
    EXPECT_TRUE(pgm->getWindowItemManger()->getItemListByType(65539).empty()) << "nothing on PGM before the take";

    QToolButton *take = centre->takeButton();
    ASSERT_NE(take, nullptr);
    ASSERT_TRUE(take->isVisible());
    EXPECT_EQ(take->text(), QStringLiteral("TAKE"));
    QTest::mouseClick(take, Qt::LeftButton);

    ASSERT_TRUE(waitUntil([&] { return arrayOf(chain->readMemory(space, kTakeRegister, 1)) == QByteArray(1, '\0'); },
                          kReplyMs))
        << "the take is written";
    ASSERT_TRUE(waitUntil([&] { return pgm->getWindowItemManger()->getItemListByType(65539).size() == 1; }, kReplyMs))
        << "the PGM canvas shows the window";
    auto *shown = dynamic_cast<WindowItem *>(pgm->getWindowItemManger()->getItemListByType(65539).front());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(QSizeF(shown->getwidth(), shown->getheight()), QSizeF(window->getwidth(), window->getheight()));
    // PGM is drawn from the scene record, which holds whole pixels.
    EXPECT_EQ(shown->pos().toPoint(), window->pos().toPoint());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(pvw()->getWindowItemManger()->getItemListByType(65539).size(), 1) << "PVW keeps its window";
    // The controls locked for the transition come back once it has run.
    EXPECT_TRUE(waitUntil([&] { return take->isEnabled(); }, kReplyMs))
        << "the take's lock is released";
    shoot(QStringLiteral("taken"));
    for (int i = 0; i < reports.count(); ++i)
        EXPECT_TRUE(reports.success(i)) << "every write succeeded: " << i;
}

// Takes from the device's own panel, pushed by the device, after a take from the
// program and twice the same: each brings what PVW shows onto PGM. Before, the desktop
// had stored the take type of its own take; the pushed take equalled it, was dropped
// as "no change" and never reached the take, so PGM stayed behind the device.
TEST_F(LanCanvasFlow, TakesPushedByTheDeviceAfterTheProgramsTakeBringPvwOntoPgm)
{
    REQUIRE_X_SERVER();
    constexpr quint32 kTakeRegister = 0x1300002D;
    const RegisterSpace space{0, 0, 0, 0};
    DevController::SyncDevDataThreadController sync;
    sync.startSyncDevData();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    ASSERT_NE(pgm, nullptr);
    auto pgmWindowAt = [&]() -> QPoint {
        const auto items = pgm->getWindowItemManger()->getItemListByType(65539);
        auto *shown = items.size() == 1 ? dynamic_cast<WindowItem *>(items.front()) : nullptr;
        return shown ? shown->pos().toPoint() : QPoint(-99999, -99999);
    };

    // The program's own take first.
    QToolButton *take = centre->takeButton();
    ASSERT_NE(take, nullptr);
    QTest::mouseClick(take, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return pgmWindowAt() == window->pos().toPoint(); }, kReplyMs))
        << "the program's take shows the window on PGM";
    ASSERT_TRUE(waitUntil([&] { return take->isEnabled(); }, kReplyMs));
    // The device reports a take with the registers up to its take command (a report
    // carries at least three bytes): genlock source, work mode and the take command as
    // the device holds them after the program's take. Its panel repeats that take.
    constexpr quint32 kReportedFrom = kTakeRegister - 2;
    const devemu::Bytes takeReport = chain->readMemory(space, kReportedFrom, 3);

    const struct
    {
        const char *what;
        QPoint drag;
    } rows[] = {
        // Up and to the left, so the window stays on the output.
        {"a panel take after the program's take", QPoint(-40, -20)},
        {"the same panel take again", QPoint(-30, -30)},
    };
    QWidget *canvas = pvwCanvas();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The operator moves the PVW window: PVW and PGM now differ.
        ASSERT_TRUE(waitUntil([&] { return take->isEnabled(); }, kReplyMs)) << "the last take's lock is released";
        const auto shown = pvw()->getWindowItemManger()->getItemListByType(65539);
        ASSERT_EQ(shown.size(), 1u);
        window = dynamic_cast<WindowItem *>(shown.front());
        ASSERT_NE(window, nullptr);
        const QPoint before = window->pos().toPoint();
        const QPoint grip = onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2)));
        QTest::mousePress(canvas, Qt::LeftButton, {}, grip);
        for (int step = 1; step <= 4; ++step) {
            QMouseEvent move(QEvent::MouseMove, grip + row.drag * step / 4, Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(canvas, &move);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, grip + row.drag);
        ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs)) << "the move is written";
        const QPoint target = window->pos().toPoint();
        ASSERT_NE(target, before) << "the window followed the mouse";
        ASSERT_NE(pgmWindowAt(), target);

        // The device's panel takes: the device reports its take command register.
        ASSERT_TRUE(sendFromDevice(chain->registerChange(space, kReportedFrom, takeReport)));
        EXPECT_TRUE(waitUntil([&] { return pgmWindowAt() == target; }, kReplyMs))
            << "PGM shows the window at " << pgmWindowAt().x() << "," << pgmWindowAt().y() << ", PVW at "
            << target.x() << "," << target.y();
    }
    EXPECT_TRUE(waitUntil([&] { return take->isEnabled(); }, kReplyMs)) << "the last take's lock is released";
    shoot(QStringLiteral("panel-taken"));
    sync.stopSyncDevData();
}

namespace {
// The window at `windowAt` selected with a click, then the property panel's Advance page
// and its clone choice, by the keyboard.
void cloneOnTheAdvancePage(QWidget *canvas, QPoint windowAt, QWidget *panel)
{
    QTest::mouseClick(canvas, Qt::LeftButton, {}, windowAt);
    QPushButton *advance = nullptr;
    for (QPushButton *b : panel->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Advance") && b->isVisible())
            advance = b;
    ASSERT_NE(advance, nullptr) << "the Advance page is offered";
    QTest::mouseClick(advance, Qt::LeftButton);
    QComboBox *choice = nullptr;
    for (QComboBox *c : panel->findChildren<QComboBox *>())
        if (c->findText(QStringLiteral("Clone")) >= 0 && c->isVisible())
            choice = c;
    ASSERT_NE(choice, nullptr) << "the clone choice is shown";
    choice->setFocus();
    for (int i = 0; i < 4 && choice->currentText() != QStringLiteral("Clone"); ++i)
        QTest::keyClick(choice, Qt::Key_Down);
    ASSERT_EQ(choice->currentText(), QStringLiteral("Clone"));
}
} // namespace

TEST_F(CloneFlow, ACloneMadeOnTheAdvancePageMovesAloneAndItsCloseButtonTakesItOffTheDevice)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    const QByteArray windowRecord = tableRecord();
    QWidget *canvas = pvwCanvas();
    ASSERT_NO_FATAL_FAILURE(cloneOnTheAdvancePage(
        canvas, onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2))),
        centrePlugin->getSplitter()));

    WindowItemManager *windows = pvw()->getWindowItemManger();
    ASSERT_TRUE(waitUntil([&] { return windows->getItemListByType(65545).size() == 1; }, kShownMs)) << "the clone is shown";
    HeldWindow clone = dynamic_cast<WindowItem *>(windows->getItemListByType(65545).front());
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(waitUntil([&] { return cloneTable() == storedClones(); }, kReplyMs)) << "the device holds the clone";
    EXPECT_EQ(cloneTable().at(0), 1);
    const QByteArray madeClone = cloneTable();
    // The clone lies beside its window, past the output: the operator scrolls the canvas
    // sideways (a horizontal wheel) to see it.
    const auto cloneShown = [&] {
        const QRectF area(clone->mapToScene(QPointF(0, 0)),
                          clone->mapToScene(QPointF(clone->getwidth(), clone->getheight())));
        return canvas->rect().contains(onCanvas(area.topLeft())) && canvas->rect().contains(onCanvas(area.bottomRight()));
    };
    for (int i = 0; i < 20 && !cloneShown(); ++i) {
        const QPoint at = canvas->rect().center();
        QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
    }
    ASSERT_TRUE(cloneShown()) << "the clone is in view";
    shoot(QStringLiteral("clone-made"));

    // Dragged sideways (a clone shares its main window's row): the clone moves, its main
    // window stays, on the canvas and on the device.
    const QPointF windowAt = window->pos();
    const QPointF cloneAt = clone->pos();
    dragOnCanvas(clone, QPoint(40, 0));
    EXPECT_NE(clone->pos(), cloneAt) << "the clone followed the mouse";
    EXPECT_EQ(window->pos(), windowAt) << "its main window stays";
    ASSERT_TRUE(waitUntil([&] { return cloneTable() == storedClones() && cloneTable() != madeClone; }, kReplyMs))
        << "the clone's new place is written";
    EXPECT_EQ(tableRecord(), windowRecord) << "the main window's record is untouched";
    shoot(QStringLiteral("clone-moved"));

    // Its own close button: hovered, then clicked.
    const QPoint close = onCanvas(clone->mapToScene(clone->closeWindowRect().center()));
    for (QPoint at : {close - QPoint(3, 3), close}) {
        QMouseEvent hover(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(canvas, &hover);
    }
    QTest::mousePress(canvas, Qt::LeftButton, {}, close);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, close);
    ASSERT_TRUE(waitUntil([&] { return windows->getItemListByType(65545).empty(); }, kShownMs)) << "the clone is gone";
    ASSERT_TRUE(waitUntil([&] { return cloneTable(0) == QByteArray(1, '\0'); }, kReplyMs))
        << "the device holds no clone";
    EXPECT_EQ(windows->getItemListByType(65539).size(), 1) << "the main window stays";
    EXPECT_EQ(tableRecord(), windowRecord);
    shoot(QStringLiteral("clone-closed"));
    for (int i = 0; i < reports.count(); ++i)
        EXPECT_TRUE(reports.success(i)) << "every write succeeded: " << i;
}

// A cloned window resized while the device refuses its clone table and takes its window
// table: the canvas draws the clone where and as the device keeps it, the records hold the
// clone table the device holds, and a restart reads the same.
TEST_F(CloneFlow, AResizeWhoseCloneTableTheDeviceRefusesDrawsTheCloneAsTheDeviceKeepsIt)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    QWidget *canvas = pvwCanvas();
    ASSERT_NO_FATAL_FAILURE(cloneOnTheAdvancePage(
        canvas, onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2))),
        centrePlugin->getSplitter()));
    WindowItemManager *windows = pvw()->getWindowItemManger();
    ASSERT_TRUE(waitUntil([&] { return windows->getItemListByType(65545).size() == 1; }, 5000)) << "the clone is shown";
    ASSERT_TRUE(waitUntil([&] { return cloneTable() == storedClones(); }, kReplyMs)) << "the device holds the clone";
    waitUntilQuiet();
    const QByteArray heldClone = cloneTable();
    const QByteArray heldWindow = tableRecord();
    const auto cloneItem = [&]() -> WindowItem * {
        const auto items = windows->getItemListByType(65545);
        return items.size() == 1 ? dynamic_cast<WindowItem *>(items.front()) : nullptr;
    };
    const QSizeF cloneSize(cloneItem()->getwidth(), cloneItem()->getheight());

    chain->injectStandingFaultAtAddress(kCloneTable, devemu::Fault::nak());
    const QPoint corner = onCanvas(window->mapToScene(QPointF(window->getwidth() - 4, window->getheight() - 4)));
    QMouseEvent hover(QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(canvas, &hover);
    QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, corner - QPoint(60, 40) * step / 4, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, corner - QPoint(60, 40));
    ASSERT_TRUE(waitUntil([&] { return tableRecord() != heldWindow; }, kReplyMs)) << "the device takes the window's size";
    EXPECT_TRUE(waitUntil([&] { return !windows->isWindowWriteAwaited(); }, kReplyMs)) << "the write ends";
    waitUntilQuiet();
    chain->clearFaults();
    EXPECT_EQ(cloneTable().toHex().toStdString(), heldClone.toHex().toStdString()) << "the device keeps its clone";
    EXPECT_EQ(storedClones().toHex().toStdString(), cloneTable().toHex().toStdString())
        << "the records hold the clone the device holds";
    ASSERT_NE(cloneItem(), nullptr) << "the clone is drawn";
    EXPECT_EQ(QSizeF(cloneItem()->getwidth(), cloneItem()->getheight()), cloneSize)
        << "at the size the device keeps, not at the window's " << window->getwidth() << "x" << window->getheight();
    shoot(QStringLiteral("clone-table-refused"));

    waitUntilQuiet();
    stopProgram();
    StateModelTest::resetModels();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    windows = pvw()->getWindowItemManger();
    EXPECT_EQ(storedClones().toHex().toStdString(), cloneTable().toHex().toStdString()) << "read back";
    ASSERT_NE(cloneItem(), nullptr) << "the clone is drawn after a restart";
    EXPECT_EQ(QSizeF(cloneItem()->getwidth(), cloneItem()->getheight()), cloneSize) << "as the device keeps it";
}

// Copy, paste, then the 3D switch (which rebuilds the canvas from the main window), then
// paste again: the copied window went with the canvas, so the second paste adds nothing.
TEST_F(ToolFlow, AWindowCopiedBeforeThe3DSwitchIsNotPastedAfterIt)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    QWidget *canvas = pvwCanvas();
    WindowItemManager *windows = pvw()->getWindowItemManger();
    QTest::mouseClick(canvas, Qt::LeftButton, {},
                      onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2))));
    QTest::keyClick(canvas, Qt::Key_C);
    QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return windows->getItemListByType(65539).size() == 2; }, kShownMs)) << "the copy is pasted";
    ASSERT_TRUE(waitUntil([&] { return pvwScene()->getWindowCount() == 2; }, kShownMs));
    shoot(QStringLiteral("pasted"));

    // The Setting page's 3D button, then the dialog's switch.
    ASSERT_TRUE(clickSettingTool(QStringLiteral("3D"))) << "3D is offered";
    t3DSetting *dialog = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<t3DSetting *>(w); d && d->isVisible())
                    dialog = d;
            return dialog != nullptr;
        },
        5000))
        << "the 3D dialog opens";
    ASSERT_FALSE(dialog->enableCheck()->isChecked());
    QTest::mouseClick(dialog->enableCheck(), Qt::LeftButton, {}, QPoint(8, dialog->enableCheck()->height() / 2));
    ASSERT_TRUE(dialog->enableCheck()->isChecked());
    // The switch leaves only the main window on the canvas.
    ASSERT_TRUE(waitUntil([&] { return windows->getItemListByType(65539).size() == 1; }, kShownMs))
        << "the canvas is rebuilt from the main window";
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs)) << "the device holds the main window";
    EXPECT_FALSE(centre->toolWidget()->undoButton()->isEnabled()) << "the switch cannot be undone";
    dialog->hide();

    // Pasting again adds nothing: the copied window is gone.
    waitUntilQuiet();
    const std::uint64_t before = programRequests(*chain);
    QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(LumeoTest::holdsFor(
        [&] { return windows->getItemListByType(65539).size() == 1 && programRequests(*chain) == before; }, 500))
        << "the paste adds no window (" << windows->getItemListByType(65539).size() << " shown) and writes nothing ("
        << programRequestsAfter(*chain, before).toStdString() << ")";
    EXPECT_TRUE(tableRecord() == storedRecord());
    shoot(QStringLiteral("3d-pasted"));
}

// The Setting page's PresetNew opens the preset dialog; a tile's menu saves the canvas
// into that preset (the device stores its current scene there, and the operator is shown
// "saving Preset..." until the device answers, then the tile marked as holding data); the
// window is then moved, and a click on the tile loads the preset back: the device and
// the canvas hold the saved window again.
TEST_F(ToolFlow, APresetSavedFromATileMenuIsLoadedBackOntoTheCanvasAndTheDevice)
{
    REQUIRE_X_SERVER();
    constexpr int kTile = 6;
    constexpr quint32 kSaveAsPvw = devemu::PresetStore::kSaveAsPvwRegister;
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    const QPointF savedAt = window->pos();
    const QByteArray savedRecord = tableRecord();

    ASSERT_TRUE(clickSettingTool(QStringLiteral("PresetNew"))) << "PresetNew is offered";
    presetDialog *dialog = centre->getPresetDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, kShownMs)) << "the preset dialog opens";
    PresetDataFrame *tile = dialog->getPresetDataFrameById(kTile);
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->getPresetDataStatus());
    // Its status bar, where the save's outcome is told.
    auto mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
    FancyWidget *bar = mainWindow->fancyWidget();

    // Right-click on the tile, then the menu's Save.
    const auto [entries, told] = saveFromTileMenu(tile);
    ASSERT_TRUE(entries.contains(QStringLiteral("Save|"))) << entries.toStdString();
    EXPECT_TRUE(told || OperationDialog::isOpen()) << "the operator is told the preset is being saved";
    ASSERT_TRUE(waitUntil([&] { return !OperationDialog::isOpen(); }, kReplyMs)) << "the device answers";
    EXPECT_TRUE(tile->getPresetDataStatus()) << "the tile shows it holds a preset";
    EXPECT_EQ(bar->messageLabel()->text(), QStringLiteral("   Save Preset Successful!"));
    EXPECT_EQ(bar->messageLabel()->styleSheet(), QStringLiteral("#pLabelMsg{color:#22860d;}"));
    EXPECT_EQ(arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kSaveAsPvw, 1)).at(0), kTile);
    bool stored = false;
    chain->withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
        stored = presets.scene(RegisterSpace{0, 0, 0, 0}, kTile, 0).has_value();
    });
    EXPECT_TRUE(stored) << "the device stored its scene as the preset";
    shoot(QStringLiteral("preset-saved"));
    shoot(QStringLiteral("preset-saved-status"), bar->messageLabel()->parentWidget());
    shoot(QStringLiteral("preset-dialog"), dialog);

    // The canvas changes: the window is dragged elsewhere, and the device follows.
    dialog->move(page->geometry().right() - dialog->width(), page->geometry().bottom() - dialog->height());
    dragOnCanvas(window, QPoint(-60, -40));
    ASSERT_NE(window->pos(), savedAt);
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord() && tableRecord() != savedRecord; }, kReplyMs));

    // A click on the tile loads it back.
    waitUntilQuiet();
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == savedRecord; }, kReplyMs)) << "the device holds the saved window";
    WindowItemManager *windows = pvw()->getWindowItemManger();
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto items = windows->getItemListByType(65539);
            return items.size() == 1 && dynamic_cast<WindowItem *>(items.front())
                   && dynamic_cast<WindowItem *>(items.front())->pos() == savedAt;
        },
        5000))
        << "the canvas shows the saved window";
    EXPECT_EQ(storedRecord(), savedRecord);
    shoot(QStringLiteral("preset-loaded"));
    dialog->hide();
}

// The device refuses the save: the status text says it failed, beside the box that tells
// the device's data are read again, and the device holds no preset.
TEST_F(ToolFlow, APresetSaveTheDeviceRefusesIsToldAsFailed)
{
    REQUIRE_X_SERVER();
    constexpr int kTile = 5;
    showWindow();
    ASSERT_NE(dropInput(), nullptr);
    ASSERT_TRUE(clickSettingTool(QStringLiteral("PresetNew")));
    presetDialog *dialog = centre->getPresetDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, kShownMs));
    PresetDataFrame *tile = dialog->getPresetDataFrameById(kTile);
    ASSERT_NE(tile, nullptr);
    auto mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
    FancyWidget *bar = mainWindow->fancyWidget();
    // Only the save's frames are refused: the window's polling keeps out of the way.
    mainWindow->stopCheckHWDAtaChangedTimer();
    waitUntilQuiet();
    LumeoTest::ModalAnswer box(LumeoTest::ModalAction::click(QStringLiteral("OK")), kReplyMs);
    const std::uint64_t next = chain->requestCount() + 1;
    for (std::uint64_t frame = next; frame < next + 3; ++frame)
        chain->injectFault(frame, devemu::Fault::nak());
    const auto [entries, told] = saveFromTileMenu(tile);
    ASSERT_TRUE(entries.contains(QStringLiteral("Save|"))) << entries.toStdString();
    ASSERT_TRUE(waitUntil([&] { return !OperationDialog::isOpen(); }, kReplyMs)) << "the device answers";
    ASSERT_TRUE(waitUntil([&] { return box.allAnswered(); }, kReplyMs));
    waitUntilQuiet();
    chain->clearFaults();
    // The failure names the device that refused.
    EXPECT_TRUE(bar->messageLabel()->text().startsWith(QStringLiteral("   Save Preset Fail! (")))
        << bar->messageLabel()->text().toStdString();
    EXPECT_EQ(bar->messageLabel()->styleSheet(), QStringLiteral("#pLabelMsg{color:#ff0000;}"));
    EXPECT_TRUE(box.texts(0).contains(QStringLiteral("The device did not take the change; its data are read again.")))
        << box.texts(0).join('|').toStdString();
    bool stored = true;
    chain->withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
        stored = presets.scene(RegisterSpace{0, 0, 0, 0}, kTile, 0).has_value();
    });
    EXPECT_FALSE(stored) << "the device stored nothing";
    shoot(QStringLiteral("preset-save-refused"));
    shoot(QStringLiteral("preset-save-refused-status"), bar->messageLabel()->parentWidget());
    dialog->hide();
}

// The operator clears the editing area with the tool bar's clear button and answers "Yes":
// the device holds no window any more (before: the canvas went empty, the device kept it).
TEST_F(CanvasFlow, ClearingTheEditingAreaLeavesTheDeviceWithoutWindows)
{
    REQUIRE_X_SERVER();
    // The windows the device shows: the records of its window table that are switched on.
    const auto windowsHeld = [this] {
        const QByteArray table = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48));
        int open = 0;
        for (int i = 0; i < qMin(int(quint8(table.at(0))), 8); ++i)
            open += table.at(16 + 48 * i) == 1 ? 1 : 0;
        return open;
    };
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(windowsHeld(), 1) << "the device holds the window";
    QPushButton *clear = centre->toolWidget()->clearButton();
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(waitUntil([&] { return clear->isVisible() && clear->isEnabled(); }, kShownMs));

    // The question is answered "Yes" as the operator does; its text is kept.
    QStringList asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        for (QLabel *label : box->findChildren<QLabel *>())
            asked << label->text();
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
            if (button->text() == QStringLiteral("Yes") && button->isVisible()) {
                button->click();
                return;
            }
    });
    answer.start(50);
    QTest::mouseClick(clear, Qt::LeftButton);
    answer.stop();
    EXPECT_TRUE(asked.contains(QStringLiteral("Whether to clear this preset?"))) << asked.join('|').toStdString();
    EXPECT_TRUE(pvw()->getWindowItemManger()->getItemListByType(65539).empty()) << "the canvas is empty";
    ASSERT_TRUE(waitUntil([&] { return windowsHeld() == 0; }, kReplyMs))
        << "the device holds no window: "
        << arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 48)).toHex().toStdString();
    EXPECT_FALSE(centre->toolWidget()->undoButton()->isEnabled()) << "nothing to undo";
    shoot(QStringLiteral("editing-area-cleared"));
    for (int i = 0; i < reports.count(); ++i)
        EXPECT_TRUE(reports.success(i)) << "every write succeeded: " << i;
}

// The preset dialog in both languages: a tile saved from its menu is renamed through its
// pencil button (a space is not taken: the name keeps its letters) and the name reaches the
// device; after a change on the canvas a click on the tile loads the preset at once, and
// Cancel only closes the dialog (what was loaded stays on the canvas and the device).
TEST_F(ToolFlow, APresetSavedIsRenamedLoadedByAClickAndCancelOnlyClosesTheDialog)
{
    REQUIRE_X_SERVER();
    constexpr int kTile = 5;
    for (const char *language : {"en", "zh_CN"}) {
        SCOPED_TRACE(language);
        std::vector<std::unique_ptr<QTranslator>> catalogues;
        for (const char *name : {"stagedesk_", "lumeowidgets_", "bxwidgets_", "tooldesk_"}) {
            catalogues.push_back(std::make_unique<QTranslator>());
            ASSERT_TRUE(catalogues.back()->load(QLatin1String(name) + QLatin1String(language),
                                                QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
            QCoreApplication::installTranslator(catalogues.back().get());
        }
        if (!page)
            showWindow();
        HeldWindow window;
        if (pvw()->getWindowItemManger()->getItemListByType(65539).empty())
            window = dropInput();
        else
            window = dynamic_cast<WindowItem *>(pvw()->getWindowItemManger()->getItemListByType(65539).front());
        ASSERT_NE(window, nullptr);
        const QByteArray savedRecord = tableRecord();

        ASSERT_TRUE(clickSettingTool(QStringLiteral("PresetNew")));
        presetDialog *dialog = centre->getPresetDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, kShownMs));
        PresetDataFrame *tile = dialog->getPresetDataFrameById(kTile);
        ASSERT_NE(tile, nullptr);
        if (!tile->getPresetDataStatus()) {
            // Save from the tile's menu.
            whenShown(tile, popup, [&](QWidget *shown) {
                auto *menu = qobject_cast<QMenu *>(shown);
                if (!menu)
                    return;
                const QList<QAction *> actions = menu->actions();
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions.first()).center());
            });
            const QPoint at = tile->rect().center();
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, tile->mapToGlobal(at));
            QApplication::sendEvent(tile, &rightClick);
            ASSERT_TRUE(waitUntil([&] { return !OperationDialog::isOpen() && tile->getPresetDataStatus(); }, kReplyMs));
        }
        shoot(QStringLiteral("preset-dialog-") + QLatin1String(language), dialog);

        const bool english = language == std::string("en");
        // The pencil: a button with its own picture, not an empty box, and no tip of its own.
        QToolButton *pencil = nullptr;
        for (QToolButton *b : tile->findChildren<QToolButton *>())
            if (b->property("isPresetRename").toBool())
                pencil = b;
        ASSERT_NE(pencil, nullptr);
        ASSERT_TRUE(waitUntil([&] { return pencil->isVisible(); }, kShownMs)) << "a tile holding a preset offers rename";
        EXPECT_TRUE(pencil->toolTip().isEmpty());
        const QImage face = pencil->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                colours.insert(face.pixel(x, y));
        EXPECT_GT(colours.size(), 3) << "the pencil is drawn";

        const QString typed = english ? QStringLiteral("Show A") : QStringLiteral("Show B");
        const QString kept = english ? QStringLiteral("ShowA") : QStringLiteral("ShowB");
        QString fieldText, captions;
        bool cut = false;
        const std::size_t before = chain->requests().size();
        whenShown(tile, modal, [&](QWidget *box) {
            box->grab().save(screenshotDir() + QStringLiteral("/rename-dialog-") + QLatin1String(language) +
                             QStringLiteral(".png"));
            for (QLabel *label : box->findChildren<QLabel *>()) {
                captions += label->text() + QLatin1Char('|');
                if (!label->text().isEmpty() && label->isVisible()
                    && label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
                    cut = true;
            }
            QLineEdit *field = box->findChild<QLineEdit *>();
            if (field) {
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, typed);
                fieldText = field->text();
            }
            if (QPushButton *ok = box->findChild<QPushButton *>(QStringLiteral("BxOkButton")))
                QTest::mouseClick(ok, Qt::LeftButton);
        });
        QTest::mouseClick(pencil, Qt::LeftButton);
        EXPECT_FALSE(cut) << "no caption is cut: " << captions.toStdString();
        EXPECT_EQ(fieldText, kept) << "the name takes letters, digits, _ and -; a space is not taken";
        EXPECT_EQ(tile->getPresetName(), kept);
        const QByteArray name = kept.toLatin1();
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto requests = chain->requests();
                for (std::size_t i = before; i < requests.size(); ++i) {
                    const QByteArray data(reinterpret_cast<const char *>(requests[i].registerData.data()),
                                          int(requests[i].registerData.size()));
                    if (data.contains(name))
                        return true;
                }
                return false;
            },
            kReplyMs))
            << "the new name is written to the device";
        waitUntilQuiet();

        // The canvas moves on; a click on the tile loads the preset at once.
        dialog->move(page->geometry().right() - dialog->width(), page->geometry().bottom() - dialog->height());
        dragOnCanvas(window, QPoint(-40, -30));
        ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord() && tableRecord() != savedRecord; }, kReplyMs));
        waitUntilQuiet();
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        ASSERT_TRUE(waitUntil([&] { return tableRecord() == savedRecord; }, kReplyMs)) << "loaded on the click";
        waitUntilQuiet();
        const std::uint64_t quiet = programRequests(*chain);
        // Cancel closes the dialog and takes nothing back.
        QPushButton *cancel = dialog->findChild<QPushButton *>(QStringLiteral("BxCancelButton"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(LumeoTest::holdsFor([&] { return programRequests(*chain) == quiet; }, 500))
            << "Cancel writes nothing, not " << programRequests(*chain) - quiet << " requests";
        EXPECT_EQ(tableRecord(), savedRecord) << "the loaded preset stays on the device";
        EXPECT_EQ(storedRecord(), savedRecord);
        for (auto &c : catalogues)
            QCoreApplication::removeTranslator(c.get());
    }
}

// A preset keeps its own name on the device: saved from its tile's menu and named through
// its pencil, saved over again (the question names it) and loaded by a click, the device's
// preset holds that name, not the edit scene's "PVW", and the next start, which reads the
// presets from the device, shows it on the tile.
TEST_F(ToolFlow, ANamedPresetSavedOverAndLoadedKeepsItsNameOnTheDeviceAndTheTile)
{
    REQUIRE_X_SERVER();
    constexpr int kTile = 3;
    const QString name = QStringLiteral("ShowC");
    showWindow();
    ASSERT_NE(dropInput(), nullptr);
    const QByteArray savedRecord = tableRecord();
    const auto openTile = [&]() -> PresetDataFrame * {
        if (!clickSettingTool(QStringLiteral("PresetNew")))
            return nullptr;
        presetDialog *dialog = centre->getPresetDialog();
        if (!dialog || !waitUntil([&] { return dialog->isVisible(); }, kShownMs))
            return nullptr;
        return dialog->getPresetDataFrameById(kTile);
    };
    // Save from the tile's menu, its first entry; a question about a preset holding data
    // is answered Yes. Done once the device has answered.
    const auto saveFromMenu = [&](PresetDataFrame *tile, bool asked) {
        const std::uint64_t before = programRequests(*chain);
        whenShown(tile, popup, [](QWidget *shown) {
            if (auto *menu = qobject_cast<QMenu *>(shown))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
        });
        std::unique_ptr<LumeoTest::ModalAnswer> answer;
        if (asked)
            answer = std::make_unique<LumeoTest::ModalAnswer>(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
        const QPoint at = tile->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, tile->mapToGlobal(at));
        QApplication::sendEvent(tile, &rightClick);
        EXPECT_TRUE(waitUntil([&] { return !OperationDialog::isOpen() && tile->getPresetDataStatus(); }, kReplyMs));
        EXPECT_TRUE(!answer || answer->allAnswered()) << "the question about the held preset";
        if (answer && answer->allAnswered()) {
            EXPECT_TRUE(answer->texts(0).contains(QStringLiteral("Whether to save preset ") + name + QStringLiteral("?")))
                << answer->texts(0).join('|').toStdString();
        }
        EXPECT_GT(programRequests(*chain), before) << "the save went to the device";
        waitUntilQuiet();
    };
    const auto heldName = [&] {
        std::optional<devemu::Bytes> held;
        chain->withPort<devemu::PresetStore>(
            [&](devemu::PresetStore &presets) { held = presets.presetName(RegisterSpace{0, 0, 0, 0}, kTile); });
        return held ? QString::fromLatin1(arrayOf(*held).mid(1)) : QStringLiteral("(no preset)");
    };

    PresetDataFrame *tile = openTile();
    ASSERT_NE(tile, nullptr);
    ASSERT_FALSE(tile->getPresetDataStatus());
    saveFromMenu(tile, false);
    QToolButton *pencil = nullptr;
    for (QToolButton *b : tile->findChildren<QToolButton *>())
        if (b->property("isPresetRename").toBool())
            pencil = b;
    ASSERT_NE(pencil, nullptr);
    ASSERT_TRUE(waitUntil([&] { return pencil->isVisible(); }, kShownMs));
    whenShown(tile, modal, [&](QWidget *box) {
        QLineEdit *field = box->findChild<QLineEdit *>();
        if (!field)
            return;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, name);
        if (QPushButton *ok = box->findChild<QPushButton *>(QStringLiteral("BxOkButton")))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(pencil, Qt::LeftButton);
    ASSERT_EQ(tile->getPresetName(), name);
    EXPECT_TRUE(waitUntil([&] { return heldName() == name; }, kReplyMs)) << "the device's preset is named " << heldName().toStdString();
    waitUntilQuiet();

    saveFromMenu(tile, true);
    EXPECT_EQ(heldName(), name) << "saved over, the preset keeps its name";
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    ASSERT_TRUE(waitUntil([&] { return tableRecord() == savedRecord; }, kReplyMs)) << "loaded on the click";
    waitUntilQuiet();
    EXPECT_EQ(tile->getPresetName(), name);
    EXPECT_EQ(heldName(), name);

    // The next start reads the presets from the device.
    stopProgram();
    StateModelTest::resetModels();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    tile = openTile();
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->getPresetDataStatus()) << "the device's preset is shown";
    EXPECT_EQ(tile->getPresetName(), name) << "the tile shows the preset's own name";
    shoot(QStringLiteral("named-preset-next-start"), centre->getPresetDialog());
}

// A second program start against the same device: the start sync reads the device, whose
// current scene holds the window the first run opened, and the canvas shows it again.
TEST_F(CanvasFlow, ASecondStartShowsTheWindowsTheDeviceHolds)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the first start's sync ends";
    waitUntilQuiet(); // the sync's follow-ups rebuild the trees and canvases
    HeldWindow window = dropInput(QStringLiteral("DVI")); // the name the device gives its first input
    ASSERT_NE(window, nullptr);
    const QPointF openedAt = window->pos();
    const QSizeF openedSize(window->getwidth(), window->getheight());
    const QByteArray record = tableRecord();
    waitUntilQuiet();

    stopProgram();
    StateModelTest::resetModels();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    showWindow();
    EXPECT_TRUE(pvw()->getWindowItemManger()->getItemListByType(65539).empty()) << "nothing known before the sync";
    // The main window's start sync: every device's data read again.
    QList<DeviceBaseInfo> devices{device};
    ASSERT_TRUE(startSync()) << "the start sync ends";
    WindowItemManager *windows = pvw()->getWindowItemManger();
    ASSERT_TRUE(waitUntil([&] { return windows->getItemListByType(65539).size() == 1; }, kReplyMs))
        << "the canvas shows the device's window";
    auto *shown = dynamic_cast<WindowItem *>(windows->getItemListByType(65539).front());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pos(), openedAt);
    EXPECT_EQ(QSizeF(shown->getwidth(), shown->getheight()), openedSize);
    EXPECT_EQ(tableRecord(), record) << "the device still holds it";
    shoot(QStringLiteral("restarted"));
}

// Two devices of a group the registry held at the start, and one on its own.
class GroupFlow : public CanvasFlow
{
protected:
    bool withSecondDevice() const override { return true; }
    bool withThirdDevice() const override { return true; }
};

// A group read at start is renamed and stays a group; then one of its members is dragged
// onto the device on its own: the member leaves it and the two form a new group, whose
// name both devices hold.
TEST_F(GroupFlow, ARenamedGroupReadAtStartStaysAGroupAndItsMemberDraggedElsewhereMoves)
{
    REQUIRE_X_SERVER();
    constexpr quint32 kSpliceName = 0x13000053;
    const RegisterSpace space{0, 0, 0, 0};
    showWindow();
    QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
    QWidget *group = rootRow(QStringLiteral("Stitching1"));
    ASSERT_NE(group, nullptr) << "the tree shows the group read at start";
    ASSERT_TRUE(tree->model()->isCombineRootItem(0));

    // The operator hovers the group's row, presses its edit button, types the new name
    // and confirms.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(group, &enter);
    QToolButton *edit = nullptr;
    for (QToolButton *b : group->findChildren<QToolButton *>())
        if (b->property("isEditBtn").toBool())
            edit = b;
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    RenameFrame *rename = tree->deviceRenameFrame();
    ASSERT_NE(rename, nullptr);
    QLineEdit *field = rename->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Stage"));
    QTest::mouseClick(rename->okButton(), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_NE(rootRow(QStringLiteral("Stage")), nullptr) << "the tree shows the new name";
    EXPECT_EQ(rootRow(QStringLiteral("Stitching1")), nullptr);
    EXPECT_TRUE(tree->model()->isCombineRootItem(0)) << "still a group";
    const QList<StateModel::DeviceDataInfo *> groups = StateModel::DeviceBookModel::getInstance()->getAllCombineDevice();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first()->getCombinDevName(), QStringLiteral("Stage"));
    EXPECT_EQ(groups.first()->getDeviceData().size(), 2);

    // Each member device holds the group's name behind its splice flag.
    for (EmulatedDevice *member : {chain.get(), second.get()})
        EXPECT_TRUE(waitUntil([&] {
            return arrayOf(member->readMemory(space, kSpliceName, 6)).mid(1, 5) == QByteArray("Stage");
        }, kReplyMs)) << "the name reaches " << member->config().identity.modelId;
    // The signal tree lists the group under its new name.
    QTest::mouseClick(tree->signalButton(), Qt::LeftButton);
    QStringList signalTexts;
    for (QLabel *label : tree->signalDrawer()->signalDrawerFrameWidget()->findChildren<QLabel *>())
        if (label->isVisible())
            signalTexts << label->text();
    EXPECT_TRUE(signalTexts.contains(QStringLiteral("Stage"))) << signalTexts.join(QLatin1Char('|')).toStdString();
    shoot(QStringLiteral("group-renamed"));

    // The boxes the tree may show after a drag: their texts, each answered at once.
    BoxTexts boxes;
    const QStringList &told = boxes.told;

    // The operator opens the group in the device tree, presses on its member "Side" and
    // drags it onto the device "Foyer" (each device row shows its name and number). A tree
    // reload still on its way (the rename's follow-up) cancels a drag, as it must; the
    // operator then drags again, and so does this.
    QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
    waitUntilQuiet();
    auto *registry = StateModel::DeviceBookModel::getInstance();
    const auto moved = [&] {
        const auto now = registry->getAllCombineDevice();
        return now.size() == 1 && now.first()->getCombinDevName() != QStringLiteral("Stage");
    };
    for (int attempt = 0; attempt < 3 && !moved(); ++attempt) {
        QCoreApplication::processEvents();
        QWidget *renamed = rootRow(QStringLiteral("Stage"));
        ASSERT_NE(renamed, nullptr);
        QCheckBox *open = renamed->findChild<QCheckBox *>();
        ASSERT_NE(open, nullptr);
        if (!open->isChecked())
            QTest::mouseClick(open, Qt::LeftButton, {}, open->rect().center());
        QCoreApplication::processEvents();
        QWidget *member = nullptr;
        for (QWidget *w : tree->deviceDrawer()->deviceDrawerFrameWidget()->findChildren<QWidget *>()) {
            if (QLatin1String(w->metaObject()->className()) != QLatin1String("SecondItem") || !w->isVisible())
                continue;
            for (QLabel *label : w->findChildren<QLabel *>())
                if (label->text() == QStringLiteral("Side-1"))
                    member = w;
        }
        ASSERT_NE(member, nullptr) << "the open group lists its member";
        QWidget *foyer = rootRow(QStringLiteral("Foyer-1"));
        ASSERT_NE(foyer, nullptr);
        if (!dragTreeRowOnto(member, foyer))
            continue;
        waitUntil(moved, 5000);
    }
    ASSERT_TRUE(moved()) << "the member formed a group with the device it was dropped on";
    StateModel::DeviceDataInfo *formed = registry->getAllCombineDevice().first();
    const QString name = formed->getCombinDevName();
    const auto members = formed->getDeviceData();
    EXPECT_EQ(members.size(), 2);
    EXPECT_TRUE(members.contains(secondDevice));
    EXPECT_TRUE(members.contains(thirdDevice));
    // The tree shows the group once its members took the splice write, and the member left
    // behind on its own once the group it was left in is broken up (a write of its own).
    EXPECT_TRUE(waitUntil([&] { return rootRow(name) != nullptr; }, kShownMs)) << "the tree shows the new group";
    EXPECT_TRUE(waitUntil([&] { return rootRow(QStringLiteral("Hall-1")) != nullptr; }, kShownMs))
        << "the member left behind is a device on its own";
    EXPECT_EQ(rootRow(QStringLiteral("Foyer-1")), nullptr);
    const QByteArray written = name.toUtf8();
    for (EmulatedDevice *joined : {second.get(), third.get()})
        EXPECT_TRUE(waitUntil([&] {
            return arrayOf(joined->readMemory(space, kSpliceName, 1 + written.size())).mid(1) == written;
        }, kReplyMs)) << "the new group's name reaches " << (joined == third.get() ? "Foyer" : "Side");
    EXPECT_TRUE(told.contains(QStringLiteral("Please open sync mode!"))) << told.join(QLatin1Char('|')).toStdString();
    boxes.stop();
    shoot(QStringLiteral("group-member-moved"));
    for (int i = 0; i < reports.count(); ++i)
        EXPECT_TRUE(reports.success(i)) << "every write succeeded: " << i;
}

// The device is pulled while the program runs: the server's check finds it gone and
// tells the program's relay client, whose device manager hands the list to the
// registry; the main window's status bar says so, the canvas shows the device lost, and
// a window dragged over it goes back where the device holds it, with a word why.
TEST_F(PulledDeviceFlow, APulledDeviceIsToldShownLostAndADragOverItIsRefused)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    const QByteArray held = tableRecord();
    // The drop's answer is in before the link drops (a write awaited when it drops is the
    // rows of PulledWhileAwaitedFlow): the device holds the window and the program knows it.
    ASSERT_TRUE(waitUntil([&] { return !pvw()->getWindowItemManger()->isWindowWriteAwaited(); }, kReplyMs))
        << "the drop's write is answered";
    auto mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
    // The boxes the main window would show: their texts, each answered at once.
    BoxTexts boxes;
    const QStringList &told = boxes.told;

    // The link drops: the emulator stops answering. Nothing else is done; the program
    // finds out by itself.
    chain->stop();
    const auto devices = [&] { return pvw()->getDeviceItemManager()->getItemListByType(65537); };
    ASSERT_TRUE(waitUntil([&] {
        return !StateModel::DeviceBookModel::getInstance()->getAllDeviceBaseList().isEmpty()
               && !StateModel::DeviceBookModel::getInstance()->getAllDeviceBaseList().first().getIsOnlineState();
    }, kReplyMs)) << "the registry hears that the device is gone";
    EXPECT_TRUE(waitUntil([&] { return !client->hasDevice(key); }, kReplyMs)) << "the server let the device go";

    FancyWidget *bar = mainWindow->fancyWidget();
    EXPECT_TRUE(waitUntil([&] { return bar->messageLabel()->text() == QStringLiteral("   The device is offline!"); }, kReplyMs))
        << "the bar tells it, not: " << bar->messageLabel()->text().toStdString();
    EXPECT_EQ(bar->connectLabel()->text(), QStringLiteral(" ") + key);
    ASSERT_EQ(devices().size(), 1);
    auto *lost = dynamic_cast<Programming::IDeviceItem *>(devices().front());
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(waitUntil([&] { return lost->getDeviceStatus() == 2; }, kReplyMs))
        << "the canvas shows the device lost, not in status " << lost->getDeviceStatus();
    EXPECT_TRUE(pvw()->getDeviceItemManager()->getItemListByType(65538).empty()) << "its outputs are gone";
    shoot(QStringLiteral("device-lost"));

    // The window the canvas shows now: a canvas built again meanwhile has new items.
    const auto shownWindow = [&]() -> WindowItem * {
        const auto items = pvw()->getWindowItemManger()->getItemListByType(65539);
        return items.size() == 1 ? dynamic_cast<WindowItem *>(items.front()) : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return shownWindow() && !pvw()->getWindowItemManger()->isWindowWriteAwaited(); }, kReplyMs))
        << "the canvas shows the window, with no write awaited; windows shown: "
        << pvw()->getWindowItemManger()->getItemListByType(65539).size();
    // The write's end took back only its own wait: the device is still told offline.
    EXPECT_EQ(bar->messageLabel()->text().toStdString(), "   The device is offline!");
    window = shownWindow();
    // The operator drags the window over the lost device.
    QWidget *canvas = pvwCanvas();
    const QPointF before = window->pos();
    const QPoint grip = onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2)));
    QTest::mousePress(canvas, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, grip - QPoint(20 * step, 10 * step), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, grip - QPoint(80, 40));
    EXPECT_TRUE(waitUntil([&] { return told.contains(QStringLiteral("The device is offline, can not run this operation!")); },
                          kReplyMs))
        << "the refusal is told; told: " << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(waitUntil([&] { return shownWindow() && shownWindow()->pos() == before; }, kReplyMs))
        << "the drag is taken back; the window at "
        << (shownWindow() ? QStringLiteral("%1,%2").arg(shownWindow()->pos().x()).arg(shownWindow()->pos().y()) : QStringLiteral("none"))
               .toStdString();
    EXPECT_EQ(storedRecord(), held) << "the scene keeps what the device holds";
    EXPECT_EQ(tableRecord(), held) << "nothing reaches the pulled device";
    shoot(QStringLiteral("device-lost-drag"));
    boxes.stop();
    mainWindow.reset();
}

// Holds back, while it lives, what the program's GUI thread is posted for the receivers
// `held` names, each until `until` holds (at most `ms`): of two news that race, the one so
// held is heard second whatever a loaded machine makes of their order.
class HeardAfter : public QObject
{
public:
    HeardAfter(std::function<bool(QObject *)> held, std::function<bool()> until, int ms)
        : m_held(std::move(held)), m_until(std::move(until)), m_ms(ms)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HeardAfter() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall && m_held(watched) && !m_until())
            waitUntil(m_until, m_ms);
        return false;
    }

private:
    std::function<bool(QObject *)> m_held;
    std::function<bool()> m_until;
    int m_ms;
};

// Which news of a pulled device the program hears first while a window write to it is
// awaited: the server's end of the write, or the device list without the device.
struct PulledRow
{
    const char *name;
    bool writeEndFirst;
};

void PrintTo(const PulledRow &row, std::ostream *out)
{
    *out << row.name;
}

class PulledWhileAwaitedFlow : public PulledDeviceFlow, public ::testing::WithParamInterface<PulledRow>
{
};

// The device is silent to a window move, then its link is pulled: the write ends at once as
// the device lost, in either order of the news. The operator is told the device is offline
// and stays told, never that it refused; the canvas shows the window where the device holds
// it, no write is left awaited and the canvas takes the operator's next edit.
TEST_P(PulledWhileAwaitedFlow, AWriteAwaitedFromAPulledDeviceEndsAsTheDeviceLost)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    waitUntilQuiet();
    const QByteArray held = tableRecord();
    const QPointF before = window->pos();
    auto mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
    FancyWidget *bar = mainWindow->fancyWidget();
    BoxTexts boxes;
    StatusTold statusLog;
    const auto online = [&] {
        const auto all = StateModel::DeviceBookModel::getInstance()->getAllDeviceBaseList();
        return !all.isEmpty() && all.first().getIsOnlineState();
    };
    // The write's end as the results tell it, and whether the registry still listed the
    // device then.
    bool ended = false;
    bool onlineAtEnd = false;
    const QMetaObject::Connection results = QObject::connect(
        StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed,
        [&](bool, const QList<StateModel::st_ResultData> &entries) {
            for (const StateModel::st_ResultData &entry : entries)
                if (!ended && entry.dataType == CommonType::SYSMDL_DATA_WINDOW
                    && entry.operationType == CommonType::SYSMDL_OPERATE_WRITE && entry.device == device) {
                    ended = true;
                    onlineAtEnd = online();
                }
        });

    // The device takes the move's window table in and answers nothing.
    chain->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::silence());
    const std::uint64_t sent = programRequests(*chain);
    dragOnCanvas(window, QPoint(40, 20));
    ASSERT_TRUE(windowWriteAwaited()) << "the move's write is awaited";
    ASSERT_TRUE(waitUntil([&] { return programRequests(*chain) > sent; }, kReplyMs)) << "the write reaches the device";
    {
        // One news is held back until the other has been heard: the device list until the
        // write has ended on its end (a loaded machine may let a step of it go on meanwhile),
        // or the write's end until the registry has heard that the device is gone.
        const bool writeEndFirst = GetParam().writeEndFirst;
        HeardAfter order(
            [&](QObject *receiver) {
                return writeEndFirst ? receiver == DeviceBook::getInstance() : receiver->inherits("DeviceControllerBase");
            },
            [&] { return writeEndFirst ? ended && !windowWriteAwaited() : !online(); },
            writeEndFirst ? kShownMs : kReplyMs);
        chain->stop();
        ASSERT_TRUE(waitUntil([&] { return ended && !online(); }, kReplyMs))
            << "the write ends and the registry hears that the device is gone";
        EXPECT_EQ(onlineAtEnd, writeEndFirst) << "the news came in the order forced";
        ASSERT_TRUE(waitUntil([&] { return !windowWriteAwaited(); }, kShownMs))
            << "the write ends at once: none is left awaited";
    }
    QObject::disconnect(results);
    const auto shownWindow = [&]() -> WindowItem * {
        const auto items = pvw()->getWindowItemManger()->getItemListByType(65539);
        return items.size() == 1 ? dynamic_cast<WindowItem *>(items.front()) : nullptr;
    };
    // Told by the device list, whichever came first: the write's end leaves it told.
    EXPECT_TRUE(waitUntil([&] { return bar->messageLabel()->text() == QStringLiteral("   The device is offline!"); }, kShownMs))
        << "the bar tells it, not: " << bar->messageLabel()->text().toStdString();
    ASSERT_NE(shownWindow(), nullptr) << "the canvas shows the window";
    EXPECT_EQ(shownWindow()->pos(), before) << "where the device holds it";
    EXPECT_EQ(storedRecord(), held) << "the records hold what the device held";
    const QStringList told = statusLog.texts();
    EXPECT_FALSE(std::any_of(told.cbegin(), told.cend(),
                             [](const QString &text) { return text.contains(QStringLiteral("Set window fail!")); }))
        << "the lost device is not told as a refusal; told: " << told.join(QStringLiteral(" | ")).toStdString();

    // The canvas takes the next edit, which the lost device is not written.
    dragOnCanvas(shownWindow(), QPoint(-40, -20));
    EXPECT_TRUE(waitUntil([&] { return boxes.told.contains(QStringLiteral("The device is offline, can not run this operation!")); },
                          kReplyMs))
        << "the drag is answered; told: " << boxes.told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(waitUntil([&] { return shownWindow() && shownWindow()->pos() == before; }, kReplyMs))
        << "and taken back";
    EXPECT_FALSE(windowWriteAwaited());
    boxes.stop();
    mainWindow.reset();
}

INSTANTIATE_TEST_SUITE_P(Orders, PulledWhileAwaitedFlow,
                         ::testing::Values(PulledRow{"WriteEndFirst", true}, PulledRow{"DeviceGoneFirst", false}),
                         [](const ::testing::TestParamInfo<PulledRow> &row) { return std::string(row.param.name); });

// Mode Switch to cut and back to take, every time; after a restart in cut mode and a switch
// to take, TAKE puts every window of PVW on PGM, and the next start shows PGM as the device
// holds it.
TEST_F(ModeSwitchFlow, TheWorkModeSwitchesBothWaysAndTakeCarriesEveryPreviewWindowAcrossRestarts)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the first start's sync ends";
    waitUntilQuiet();
    HeldWindow window = dropInput(QStringLiteral("DVI"));
    ASSERT_NE(window, nullptr);
    // Two copies beside it: three windows on PVW and in the device.
    QWidget *canvas = pvwCanvas();
    WindowItemManager *windows = pvw()->getWindowItemManger();
    QTest::mouseClick(canvas, Qt::LeftButton, {},
                      onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2))));
    QTest::keyClick(canvas, Qt::Key_C);
    for (int n = 2; n <= 3; ++n) {
        QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return int(windows->getItemListByType(65539).size()) == n; }, kShownMs)) << n;
    }
    ASSERT_TRUE(waitUntil(
        [&] { return quint8(arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 1)).at(0)) == 3; },
        kReplyMs))
        << "the device holds three windows";
    ASSERT_EQ(deviceWorkMode(), 1);

    // Cut, take, cut: each switch is written and taken as the page's mode.
    for (int mode : {0, 1, 0}) {
        SCOPED_TRACE(mode);
        waitUntilQuiet();
        ASSERT_TRUE(pickWorkMode(mode)) << "the dialog offers the mode";
        ASSERT_TRUE(switchedTo(mode)) << "device " << deviceWorkMode() << ", page " << settingPage()->workMode();
    }
    shoot(QStringLiteral("modeswitch-cut"));

    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_TRUE(waitUntil([&] { return windows = pvw()->getWindowItemManger(), windows->getItemListByType(65539).size() == 3; },
                          kReplyMs))
        << "PVW shows the device's three windows";
    EXPECT_EQ(settingPage()->workMode(), 0) << "the page starts in the device's mode";
    ASSERT_TRUE(pickWorkMode(1));
    ASSERT_TRUE(switchedTo(1)) << "device " << deviceWorkMode() << ", page " << settingPage()->workMode();
    waitUntilQuiet();
    ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isVisible(); }, kReplyMs)) << "take mode shows TAKE";
    ASSERT_EQ(pvw()->getWindowItemManger()->getItemListByType(65539).size(), 3u);
    QTest::mouseClick(centre->takeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return pgmWindowCount() == 3; }, kReplyMs))
        << "PGM shows every PVW window, not " << pgmWindowCount();
    EXPECT_EQ(pvw()->getWindowItemManger()->getItemListByType(65539).size(), 3u) << "PVW keeps them";
    ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs));
    shoot(QStringLiteral("modeswitch-taken"));

    // What the device holds after the take is what the next start shows on PGM.
    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_EQ(settingPage()->workMode(), 1);
    ASSERT_TRUE(waitUntil([&] { return pgmWindowCount() == 3; }, kReplyMs))
        << "PGM after the restart shows the taken windows, not " << pgmWindowCount();
    EXPECT_EQ(pvw()->getWindowItemManger()->getItemListByType(65539).size(), 3u);
    shoot(QStringLiteral("modeswitch-restarted"));
}

// The device comes back: the canvas keeps it lost and the yellow bar above the tool bar
// offers to reconnect, with its warning sign, its text (in either language) and its cross.
// A click on the bar reconnects and the canvas shows the device again; the cross only
// closes the bar.
TEST_F(ReturningDeviceFlow, TheBarShownOnADevicesReturnReconnectsOnAClickAndItsCrossOnlyCloses)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    HeldWindow window = dropInput(QStringLiteral("DVI")); // the name the device gives its first input
    ASSERT_NE(window, nullptr);
    const QByteArray held = tableRecord();
    waitUntilQuiet();
    ASSERT_NO_FATAL_FAILURE(dropAndReturn());
    HWChangedWarnWidget *bar = centre->warnWidget();
    EXPECT_EQ(deviceStatus(), 2) << "the canvas waits for the operator";
    EXPECT_EQ(bar->height(), 22);
    EXPECT_EQ(bar->mapTo(centre, QPoint(0, 0)).y(), 0) << "at the top, above the tool bar";
    EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor) << "the bar looks clickable";
    EXPECT_TRUE(bar->closeButton()->isVisible());
    EXPECT_EQ(bar->closeButton()->size(), QSize(8, 8));

    // What the operator sees: a yellow strip, a dark sign, dark text, a dark cross.
    auto darkPixels = [](QWidget *w) {
        const QImage image = w->grab().toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
        return dark;
    };
    const QImage strip = bar->grab().toImage();
    const QColor ground = strip.pixelColor(strip.width() / 2, 1);
    EXPECT_GT(ground.red(), 200) << "yellow";
    EXPECT_GT(ground.green(), 150);
    EXPECT_LT(ground.blue(), 100);
    QLabel *sign = nullptr;
    for (QLabel *label : bar->findChildren<QLabel *>())
        if (label != bar->textLabel())
            sign = label;
    ASSERT_NE(sign, nullptr);
    EXPECT_GT(darkPixels(sign), 20) << "the warning sign is drawn";
    EXPECT_GT(darkPixels(bar->closeButton()), 6) << "the cross is drawn";
    EXPECT_GT(darkPixels(bar->textLabel()), 30) << "the text reads dark on yellow";
    EXPECT_EQ(bar->textLabel()->text(), QStringLiteral("Device changed, reconnect."));
    shoot(QStringLiteral("warnbar-en"), bar);
    QEnterEvent enter(QPointF(30, 10), QPointF(30, 10), QPointF(bar->mapToGlobal(QPoint(30, 10))));
    QApplication::sendEvent(bar, &enter);
    EXPECT_EQ(bar->property("isCenterWarn").toString(), QStringLiteral("hover"));
    EXPECT_NE(bar->grab().toImage(), strip) << "the pointer over the bar marks the link";
    shoot(QStringLiteral("warnbar-en-hover"), bar);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);
    EXPECT_EQ(bar->property("isCenterWarn").toString(), QStringLiteral("normal"));

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("stagedesk_zh_CN"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->textLabel()->text(), QString::fromUtf8("设备已改变，请重新连接。"));
    EXPECT_GT(darkPixels(bar->textLabel()), 30);
    EXPECT_LE(bar->textLabel()->sizeHint().width(), bar->textLabel()->width()) << "the text is not cut";
    shoot(QStringLiteral("warnbar-zh"), bar);
    QCoreApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->textLabel()->text(), QStringLiteral("Device changed, reconnect."));
    shoot(QStringLiteral("warnbar-page"));

    // A click on the text reconnects: the canvas shows the device and its window again.
    QTest::mouseClick(bar->textLabel(), Qt::LeftButton, {}, bar->textLabel()->rect().center());
    ASSERT_TRUE(waitUntil([&] { return centre->warnWidget() == nullptr; }, kShownMs)) << "the bar goes";
    ASSERT_TRUE(waitUntil([&] { return deviceStatus() == 0; }, kReplyMs)) << "the canvas shows the device again";
    ASSERT_TRUE(waitUntil([&] { return pvw()->getWindowItemManger()->getItemListByType(65539).size() == 1; }, kReplyMs))
        << "and the window the device holds; scene windows "
        << (pvwScene() ? pvwScene()->getWindowCount() : -1) << ", table count "
        << int(quint8(arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 1)).at(0)));
    EXPECT_EQ(tableRecord(), held);
    shoot(QStringLiteral("warnbar-reconnected"));

    // Once more; the cross closes the bar and nothing is reconnected.
    waitUntilQuiet();
    ASSERT_NO_FATAL_FAILURE(dropAndReturn());
    QTest::mouseClick(centre->warnWidget()->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return centre->warnWidget() == nullptr; }, kShownMs));
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return deviceStatus() == 2; }, 2000))
        << "closing does not reconnect; the device's status is " << deviceStatus();
}

// A device that weighs an A-class window double comes back and is reconnected: on both
// canvases its window count stays the weight of the windows open on it, and the windows it
// still has room for open.
TEST_F(ReturningDemoDeviceFlow, ThroughAReturnAndTheReconnectTheWindowCountIsTheWeightOfTheOpenWindows)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    WindowItemManager *windows = pvw()->getWindowItemManger();
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    auto inStep = [&](const char *step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(selectedDevices(), QList<DeviceBaseInfo>{device}) << "the weights are the selected model's";
        for (GraphicsScene *canvas : {pvw(), pgm}) {
            const QStringList drift = countDrift(canvas);
            EXPECT_TRUE(drift.isEmpty()) << (canvas == pgm ? "PGM: " : "PVW: ") << drift.join("; ").toStdString();
        }
    };
    // DP-1 is its one A-class input.
    ASSERT_TRUE(waitUntil([&] { return windows->getItemListByType(65539).size() == 2; }, kReplyMs))
        << "the demo device's two PVW windows";
    inStep("start");
    ASSERT_NE(dropInput(QStringLiteral("DP-1"), 3), nullptr);
    waitUntilQuiet();
    EXPECT_EQ(windows->getWindowItemCount(device), 5) << "two A-class windows and a plain one";
    inStep("dropped");

    ASSERT_NO_FATAL_FAILURE(dropAndReturn());
    inStep("returned");
    QLabel *text = centre->warnWidget()->textLabel();
    QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
    ASSERT_TRUE(waitUntil([&] { return centre->warnWidget() == nullptr; }, kShownMs)) << "the bar goes";
    ASSERT_TRUE(waitUntil([&] { return deviceStatus() == 0 && windows->getItemListByType(65539).size() == 3; },
                          kReplyMs))
        << "the canvas shows the device and its windows again";
    waitUntilQuiet();
    inStep("reconnected");

    // Room for one plain window more: it opens and fills the six.
    ASSERT_NE(dropInput(QStringLiteral("SDI-2"), 4), nullptr);
    waitUntilQuiet();
    EXPECT_EQ(windows->getWindowItemCount(device), 6);
    inStep("dropped after the reconnect");
}

TEST_F(DemoModeSwitchFlow, AfterARestartInCutModeTakeCarriesEveryPreviewWindowAndTheNextStartShowsThem)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the first start's sync ends";
    waitUntilQuiet();
    WindowItemManager *windows = pvw()->getWindowItemManger();
    ASSERT_TRUE(waitUntil([&] { return windows->getItemListByType(65539).size() == 2; }, kReplyMs))
        << "the demo device's two PVW windows";
    ASSERT_TRUE(waitUntil([&] { return pgmWindowCount() == 1; }, kReplyMs)) << "and its PGM window";
    // A copy of the first beside them: three windows on PVW and in the device.
    auto *first = dynamic_cast<WindowItem *>(windows->getItemListByType(65539).front());
    ASSERT_NE(first, nullptr);
    QWidget *canvas = pvwCanvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {},
                      onCanvas(first->mapToScene(QPointF(first->getwidth() / 2, first->getheight() / 2))));
    QTest::keyClick(canvas, Qt::Key_C);
    QTest::keyClick(canvas, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return windows->getItemListByType(65539).size() == 3; }, kShownMs));
    ASSERT_TRUE(waitUntil(
        [&] { return quint8(arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 1)).at(0)) == 3; },
        kReplyMs))
        << "the device holds three windows";
    waitUntilQuiet();
    ASSERT_TRUE(pickWorkMode(0));
    ASSERT_TRUE(switchedTo(0)) << "device " << deviceWorkMode() << ", page " << settingPage()->workMode();

    // In Cut mode an input dragged onto the canvas is written like any edit: the device's
    // window table counts a fourth window, and holds it as the canvas shows it (before:
    // after the read that follows a confirmed switch, the canvas edited the PGM scene
    // while the table was written from the preview's, as it was; the window was lost at
    // the next read).
    waitUntilQuiet();
    ASSERT_TRUE(startSync()) << "the read after the confirmed switch ends";
    waitUntilQuiet();
    ASSERT_TRUE(waitUntil([&] { return windows = pvw()->getWindowItemManger(), windows->getItemListByType(65539).size() == 3; },
                          kReplyMs))
        << "PVW shows the device's three windows after the switch's read, not "
        << pvw()->getWindowItemManger()->getItemListByType(65539).size();
    const QByteArray cutBefore = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 48 * 4));
    HeldWindow added = dropInput(QString(), 4);
    ASSERT_NE(added, nullptr);
    ASSERT_TRUE(waitUntil(
        [&] { return quint8(arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 1)).at(0)) == 4; },
        kReplyMs))
        << "the device holds the window added in Cut mode";
    const QByteArray cutAfter = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 48 * 4));
    EXPECT_NE(cutAfter, cutBefore);
    QList<QByteArray> records;
    for (int i = 0; i < 4; ++i)
        records << cutAfter.mid(16 + 48 * i, 48);
    EXPECT_TRUE(records.contains(recordOf(added))) << "as the canvas shows it";
    EXPECT_EQ(QPointF(storedOf(added).getLocation()), added->pos());
    shoot(QStringLiteral("demo-cut-mode-added"));

    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_TRUE(waitUntil([&] { return windows = pvw()->getWindowItemManger(), windows->getItemListByType(65539).size() == 4; },
                          kReplyMs))
        << "PVW shows the device's four windows";
    ASSERT_TRUE(pickWorkMode(1));
    ASSERT_TRUE(switchedTo(1)) << "device " << deviceWorkMode() << ", page " << settingPage()->workMode();
    waitUntilQuiet();
    ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isVisible(); }, kReplyMs));
    ASSERT_EQ(pvw()->getWindowItemManger()->getItemListByType(65539).size(), 4u) << "the Cut-mode window stays";
    QTest::mouseClick(centre->takeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return pgmWindowCount() == 4; }, kReplyMs))
        << "PGM shows every PVW window, not " << pgmWindowCount();
    ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs));
    shoot(QStringLiteral("demo-modeswitch-taken"));

    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_TRUE(waitUntil([&] { return pgmWindowCount() == 4; }, kReplyMs))
        << "PGM after the restart shows the taken windows, not " << pgmWindowCount();
    shoot(QStringLiteral("demo-modeswitch-restarted"));
}

// On the demo model a logo applied on the OSD page is selected on the preview canvas and
// the property panel shows it; a background applied next lies under it unselected, so the
// panel goes on showing the logo, the item still selected.
TEST_F(DemoOsdFlow, ABackgroundAppliedAfterALogoLeavesThePanelOnTheSelectedLogo)
{
    REQUIRE_X_SERVER();
    showWindow();
    Tooldesk::ToolDeskOSDWidget *osd = toolPlugin->widgetManager()->osdWidget();
    osd->updateControlsVisible();
    WindowItemManager *layers = pvw()->getWindowItemManger();
    PropertyFrame *panel = centrePlugin->propertyPanel();
    ASSERT_NE(panel, nullptr);
    const struct
    {
        int tool;
        int list;
        QColor colour;
    } steps[] = {{PictureTool::LOGO, 65543, QColor(200, 40, 40)}, {PictureTool::BKG, 65544, QColor(40, 40, 200)}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.list);
        QPushButton *add = osd->addButton(step.tool);
        ASSERT_TRUE(add && add->isVisibleTo(osd)) << "the demo model has this picture list";
        QTest::mouseClick(add, Qt::LeftButton);
        PictureTool::OSDExportTool *tool = osd->dialog(step.tool);
        ASSERT_NE(tool, nullptr);
        QImage picture(96, 64, QImage::Format_ARGB32);
        picture.fill(step.colour);
        tool->createPictureItem(picture);
        QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return layers->getItemListByType(step.list).size() == 1; }, kReplyMs))
            << "the canvas shows the layer";
        waitUntilQuiet();
        tool->hide();
        const QList<QGraphicsItem *> selected = pvw()->selectedItems();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(dynamic_cast<Programming::IGraphicsItem *>(selected.first()), layers->getItemListByType(65543).front())
            << "the logo is the selected item";
        EXPECT_EQ(panel->titleName(), QStringLiteral("LOGO"));
    }
    shoot(QStringLiteral("background-after-logo"));
}

// The operator applies a logo and a background from the OSD page: the device holds them in
// its preview scene and the canvas shows them. System, Restore factory, OK in the dialog
// and Yes on the question: the device holds neither, and once it has been read again the
// canvas shows no logo or background layer either.
TEST_F(DemoFactoryFlow, AfterARestoreFactoryTheCanvasShowsNoLogoOrBackgroundAsTheDeviceHoldsNone)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    Tooldesk::TooldeskWidgetManager *strip = toolPlugin->widgetManager();
    Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
    WindowItemManager *layers = pvw()->getWindowItemManger();
    constexpr int kLogoItem = 65543, kBackgroundItem = 65544;
    const struct
    {
        int tool;
        int item;
        const devemu::PresetStore::LayerKind &held;
        std::uint8_t fileKind;
        QColor colour;
    } steps[] = {{PictureTool::LOGO, kLogoItem, devemu::PresetStore::kLogoLayers, 3, QColor(200, 40, 40)},
                 {PictureTool::BKG, kBackgroundItem, devemu::PresetStore::kBackgroundLayers, 4, QColor(40, 40, 200)}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.item);
        // The OSD tab, then the list's add button.
        QTest::mouseClick(strip->tabButtons().at(2), Qt::LeftButton);
        osd->updateControlsVisible();
        QPushButton *add = osd->addButton(step.tool);
        ASSERT_TRUE(add && add->isVisible()) << "the demo model has this picture list";
        QTest::mouseClick(add, Qt::LeftButton);
        PictureTool::OSDExportTool *tool = osd->dialog(step.tool);
        ASSERT_NE(tool, nullptr);
        QImage picture(96, 64, QImage::Format_ARGB32);
        picture.fill(step.colour);
        tool->createPictureItem(picture);
        QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return layers->getItemListByType(step.item).size() == 1; }, kReplyMs))
            << "the canvas shows the layer";
        waitUntilQuiet();
        tool->hide();
        const auto held = heldLayers(step.held);
        ASSERT_EQ(held.size(), 1u) << "the device's preview scene holds the layer";
        EXPECT_TRUE(chain->storedFile(0, held.front().at(3), step.fileKind)) << "and its picture";
    }
    shoot(QStringLiteral("factory-before"));

    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    QTest::mouseClick(strip->tabButtons().at(0), Qt::LeftButton);
    QPushButton *restore = system->button(QStringLiteral("Restore factory"));
    ASSERT_TRUE(restore && restore->isVisible());
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
        QTest::mouseClick(restore, Qt::LeftButton);
        // The model can keep its address: it asks how far to go first.
        RestoreSaveIp *dialog = system->restoreSaveIp();
        ASSERT_TRUE(dialog && dialog->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton")), Qt::LeftButton);
        ASSERT_TRUE(answer.allAnswered());
    }
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, kReplyMs)) << "the reset and its read end";
    EXPECT_EQ(reports.first().at(0).toString().toStdString(), "Restore factory settings successful!");
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs));
    waitUntilQuiet();
    QCoreApplication::processEvents();
    shoot(QStringLiteral("factory-after"));

    for (const auto &step : steps) {
        SCOPED_TRACE(step.item);
        EXPECT_TRUE(heldLayers(step.held).empty()) << "the device holds no such layer";
        EXPECT_TRUE(chain->withPort<devemu::FileStore>([&](devemu::FileStore &files) {
            EXPECT_TRUE(files.presentFiles(RegisterSpace{}, {step.fileKind}, true).empty()) << "nor its picture";
        }));
        EXPECT_TRUE(layers->getItemListByType(step.item).empty()) << "the canvas shows what the device holds";
        const QList<QGraphicsItem *> drawn = pvw()->items();
        EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [&](QGraphicsItem *i) { return i->type() == step.item; }), 0)
            << "and draws no such item";
    }
}

// On the demo device, which starts with two windows, the operator applies a background
// from the OSD page and clicks the background layer where no window covers it: the panel
// shows the background, titled "BKG", with its own place and size. X = 100 typed there
// moves no window (the background fills its device and stays), and a transparency typed
// there reaches the background's record on the device alone: the windows stay as they
// were, on the canvas and in the device's window table.
TEST_F(DemoOsdFlow, AClickOnTheBackgroundLayerShowsItInThePanelAndItsEditsReachItAlone)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    WindowItemManager *layers = pvw()->getWindowItemManger();
    const auto windows = layers->getItemListByType(65539);
    ASSERT_EQ(windows.size(), 2u) << "the demo starts with two windows";
    const auto geometry = [&] {
        QList<QRectF> rects;
        for (Programming::IGraphicsItem *item : layers->getItemListByType(65539))
            rects << QRectF(item->pos(), QSizeF(item->getwidth(), item->getheight()));
        return rects;
    };
    const auto windowTable = [&] {
        return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 48 * 2));
    };
    Tooldesk::ToolDeskOSDWidget *osd = toolPlugin->widgetManager()->osdWidget();
    osd->updateControlsVisible();
    QPushButton *add = osd->addButton(PictureTool::BKG);
    ASSERT_TRUE(add && add->isVisibleTo(osd)) << "the demo model has backgrounds";
    QTest::mouseClick(add, Qt::LeftButton);
    PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::BKG);
    ASSERT_NE(tool, nullptr);
    QImage picture(96, 64, QImage::Format_ARGB32);
    picture.fill(QColor(40, 40, 200));
    tool->createPictureItem(picture);
    QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return layers->getItemListByType(65544).size() == 1; }, kReplyMs))
        << "the canvas shows the background";
    waitUntilQuiet();
    tool->hide();
    auto *background = dynamic_cast<OSDItem *>(layers->getItemListByType(65544).front());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getOsdTitle(), QStringLiteral("BKG1"));

    // A point of the canvas where the background is the topmost item.
    GraphicsView *view = centre->pvwContainer()->getView();
    QPoint spot(-1, -1);
    const QRect area = view->mapFromScene(background->sceneBoundingRect()).boundingRect() & pvwCanvas()->rect();
    for (int y = area.top() + 4; y < area.bottom() && spot.x() < 0; y += 6)
        for (int x = area.left() + 4; x < area.right() && spot.x() < 0; x += 6) {
            const QList<QGraphicsItem *> under = view->items(QPoint(x, y));
            if (!under.isEmpty() && under.first() == background)
                spot = QPoint(x, y);
        }
    ASSERT_GE(spot.x(), 0) << "some of the background shows beside the windows";
    const QList<QRectF> windowsBefore = geometry();
    const QByteArray tableBefore = windowTable();
    const auto opacities = [&] {
        QList<int> values;
        for (Programming::IGraphicsItem *item : layers->getItemListByType(65539))
            if (auto *window = dynamic_cast<WindowItem *>(item))
                values << window->windowModel()->getStitchWindowInfo()->getTransparentValue();
        return values;
    };
    const QList<int> opacitiesBefore = opacities();
    const auto heldBackground = [&] {
        std::vector<devemu::Bytes> on;
        chain->withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
            for (const devemu::Bytes &record : presets.sceneLayers(RegisterSpace{}, 1, 2, devemu::PresetStore::kBackgroundLayers))
                if (record.at(0) == 1)
                    on.push_back(record);
        });
        return on;
    };
    const std::vector<devemu::Bytes> backgroundBefore = heldBackground();
    ASSERT_EQ(backgroundBefore.size(), 1u) << "the device's preview scene holds the background";
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, spot);
    QCoreApplication::processEvents();

    PropertyFrame *panel = centrePlugin->propertyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->titleName(), QStringLiteral("BKG"));
    GatherWidget *editor = panel->layoutPage()->windowRectEditor();
    EXPECT_EQ(editor->xBox()->value(), int(background->pos().x()));
    EXPECT_EQ(editor->widthBox()->value(), int(background->getwidth()));
    EXPECT_EQ(editor->heightBox()->value(), int(background->getheight()));
    shoot(QStringLiteral("background-layer-panel"), panel);

    ASSERT_TRUE(waitUntil([&] { return editor->xBox()->isVisible() && editor->xBox()->isEnabled(); }, kShownMs))
        << "the panel takes edits of the background";
    const auto type = [](SpinBoxEx *box, int value) {
        QLineEdit *edit = box->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        box->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    // The background fills its device: X = 100 leaves it there, and moves no window.
    type(editor->xBox(), 100);
    waitUntilQuiet();
    EXPECT_EQ(background->pos(), QPointF(0, 0));
    EXPECT_EQ(editor->xBox()->value(), 0);
    EXPECT_EQ(geometry(), windowsBefore) << "no window moved on the canvas";
    EXPECT_EQ(windowTable().toHex(), tableBefore.toHex()) << "nor on the device";
    EXPECT_EQ(panel->titleName(), QStringLiteral("BKG"));

    // Its transparency typed in the panel reaches the background alone.
    SliderWithSpinWidget *transparency = panel->layoutPage()->transparentSlider();
    ASSERT_TRUE(transparency && transparency->isVisible());
    type(transparency->spinBox(), 40);
    waitUntilQuiet();
    EXPECT_EQ(background->getOsdTransparentValue(), 40);
    const std::vector<devemu::Bytes> backgroundAfter = heldBackground();
    ASSERT_EQ(backgroundAfter.size(), 1u);
    EXPECT_NE(backgroundAfter.front(), backgroundBefore.front()) << "the device's background record changed";
    EXPECT_EQ(geometry(), windowsBefore);
    EXPECT_EQ(windowTable().toHex(), tableBefore.toHex()) << "the windows on the device did not";
    EXPECT_EQ(opacities(), opacitiesBefore) << "nor their transparency";

    // With a logo applied too, a click on either layer shows that one.
    QPushButton *addLogo = osd->addButton(PictureTool::LOGO);
    ASSERT_TRUE(addLogo && addLogo->isVisibleTo(osd)) << "the demo model has logos";
    QTest::mouseClick(addLogo, Qt::LeftButton);
    PictureTool::OSDExportTool *logoTool = osd->dialog(PictureTool::LOGO);
    ASSERT_NE(logoTool, nullptr);
    QImage mark(96, 64, QImage::Format_ARGB32);
    mark.fill(QColor(200, 40, 40));
    logoTool->createPictureItem(mark);
    QTest::mouseClick(logoTool->applyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return layers->getItemListByType(65543).size() == 1; }, kReplyMs))
        << "the canvas shows the logo";
    waitUntilQuiet();
    logoTool->hide();
    auto *logo = dynamic_cast<OSDItem *>(layers->getItemListByType(65543).front());
    ASSERT_NE(logo, nullptr);
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, spot);
    EXPECT_EQ(panel->titleName(), QStringLiteral("BKG"));
    // Below and left of its close button, which on a small layer reaches its middle.
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {},
                      onCanvas(logo->mapToScene(QPointF(logo->getwidth() / 5, logo->getheight() * 4 / 5))));
    EXPECT_EQ(layers->getItemListByType(65543).size(), 1u) << "the click did not close the logo";
    EXPECT_EQ(panel->titleName(), QStringLiteral("LOGO"));
    shoot(QStringLiteral("logo-layer-clicked"));
    shoot(QStringLiteral("background-layer-moved"));
}

// A logo, then a background, applied from the OSD page: the mouse onto the layer's close
// square shows the "Close" tip, and a click there takes the layer off the canvas and out of
// the device's preview scene.
TEST_F(DemoOsdFlow, TheCloseSquareOfALogoOrABackgroundTakesItOffTheCanvasAndTheDevice)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    Tooldesk::ToolDeskOSDWidget *osd = toolPlugin->widgetManager()->osdWidget();
    osd->updateControlsVisible();
    WindowItemManager *layers = pvw()->getWindowItemManger();
    GraphicsView *view = centre->pvwContainer()->getView();
    const struct
    {
        int tool;
        int item;
        const devemu::PresetStore::LayerKind &held;
        QColor colour;
    } steps[] = {{PictureTool::LOGO, 65543, devemu::PresetStore::kLogoLayers, QColor(200, 40, 40)},
                 {PictureTool::BKG, 65544, devemu::PresetStore::kBackgroundLayers, QColor(40, 40, 200)}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.item);
        QPushButton *add = osd->addButton(step.tool);
        ASSERT_TRUE(add && add->isVisibleTo(osd)) << "the demo model has this picture list";
        QTest::mouseClick(add, Qt::LeftButton);
        PictureTool::OSDExportTool *tool = osd->dialog(step.tool);
        ASSERT_NE(tool, nullptr);
        QImage picture(96, 64, QImage::Format_ARGB32);
        picture.fill(step.colour);
        tool->createPictureItem(picture);
        QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return layers->getItemListByType(step.item).size() == 1; }, kReplyMs))
            << "the canvas shows the layer";
        waitUntilQuiet();
        tool->hide();
        ASSERT_EQ(heldLayers(step.held).size(), 1u) << "the device's preview scene holds it";
        auto *layer = dynamic_cast<OSDItem *>(layers->getItemListByType(step.item).front());
        ASSERT_NE(layer, nullptr);

        const QPoint close = onCanvas(layer->mapToScene(layer->closeOsdRect().center()));
        const QList<QGraphicsItem *> under = view->items(close);
        ASSERT_TRUE(!under.isEmpty() && under.first() == layer) << "nothing covers the close square";
        QTest::mouseMove(pvwCanvas(), close - QPoint(30, -30));
        QTest::mouseMove(pvwCanvas(), close);
        ASSERT_TRUE(waitUntil([&] { return layer->toolTip() == QStringLiteral("Close"); }, 2000)) << "the tip shows";
        shoot(QStringLiteral("close-square-%1").arg(step.item));
        QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, close);
        EXPECT_TRUE(waitUntil([&] { return layers->getItemListByType(step.item).empty(); }, kReplyMs))
            << "the canvas no longer shows the layer";
        EXPECT_TRUE(waitUntil([&] { return heldLayers(step.held).empty(); }, kReplyMs)) << "nor does the device hold it";
        waitUntilQuiet();
    }
}

// On a model whose windows follow the screen size, the operator puts a window near the
// right edge and narrows a screen on the Output dialog so that the screens end in the
// middle of that window: the window keeps its place and
// ends with the screen, on the canvas and in the device's window table, and the canvas
// read again from the device shows it so.
TEST_F(ScreenSizeFlow, AScreenNarrowedUnderAWindowShrinksItOnTheCanvasAndTheDeviceAlike)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    WindowItemManager *windows = pvw()->getWindowItemManger();
    ASSERT_EQ(windows->getItemListByType(65539).size(), 2u) << "the demo starts with two windows";
    // The window that lies furthest right, and the other one.
    HeldWindow window, other;
    for (Programming::IGraphicsItem *item : windows->getItemListByType(65539)) {
        auto *each = dynamic_cast<WindowItem *>(item);
        ASSERT_NE(each, nullptr);
        if (!window || each->pos().x() > window->pos().x())
            std::swap(window, other), window = each;
        else
            other = each;
    }
    ASSERT_TRUE(window && other);
    const QRectF otherBefore(other->pos(), QSizeF(other->getwidth(), other->getheight()));
    const QSizeF size(window->getwidth(), window->getheight());

    // The operator clicks the window and puts it near the right edge of the screens.
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {},
                      onCanvas(window->mapToScene(QPointF(size.width() / 2, size.height() / 2))));
    PropertyFrame *panel = centrePlugin->propertyPanel();
    ASSERT_NE(panel, nullptr);
    GatherWidget *editor = panel->layoutPage()->windowRectEditor();
    ASSERT_TRUE(waitUntil([&] { return editor->xBox()->isVisible() && editor->xBox()->isEnabled(); }, kShownMs))
        << "the panel shows the window";
    QLineEdit *xEdit = editor->xBox()->findChild<QLineEdit *>();
    ASSERT_NE(xEdit, nullptr);
    editor->xBox()->setFocus();
    xEdit->selectAll();
    QTest::keyClicks(xEdit, QStringLiteral("2700"));
    QTest::keyClick(xEdit, Qt::Key_Return);
    ASSERT_EQ(window->pos().x(), 2700.0);
    waitUntilQuiet();
    const QPointF at = window->pos();

    // The first screen narrowed, as the operator sizes it.
    narrowFirstScreen(1440);
    if (HasFatalFailure())
        return;

    // The screens of the first column narrowed, the second follows: they now end at x.
    const int right = screensRight();
    ASSERT_LT(right, at.x() + size.width()) << "the screens end inside the window";
    ASSERT_GT(right, at.x());
    const QSizeF fitted(right - at.x(), size.height());
    ASSERT_EQ(windows->getItemListByType(65539).size(), 2u) << "both windows stay";
    EXPECT_EQ(window->pos(), at);
    EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), fitted) << "it ends with the screen";
    EXPECT_EQ(QRectF(other->pos(), QSizeF(other->getwidth(), other->getheight())), otherBefore);
    EXPECT_EQ(QSizeF(storedOf(window).getSize()), fitted) << "in the scene data";
    // The device's window table holds the window at its new size.
    StateModel::StitchingWindow expected = storedOf(window);
    expected.setSize(fitted.toSize());
    QByteArray expectedBytes;
    OrinCommonTransform::windowInfoToByteData(expected, &expectedBytes, priorityOffset());
    const auto table = [&] { return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 48 * 2)); };
    EXPECT_TRUE(waitUntil([&] { return table().contains(expectedBytes.left(48)); }, kReplyMs)) << "and on the device";
    shoot(QStringLiteral("screen-narrowed"));

    // Read again from the device, the canvas shows the windows as the device holds them.
    ASSERT_TRUE(startSync()) << "the sync ends";
    waitUntilQuiet();
    QList<QRectF> shown;
    for (Programming::IGraphicsItem *item : windows->getItemListByType(65539))
        shown << QRectF(item->pos(), QSizeF(item->getwidth(), item->getheight()));
    EXPECT_TRUE(shown.contains(QRectF(at, fitted))) << "the narrowed window keeps its new size";
    EXPECT_TRUE(shown.contains(otherBefore));
    EXPECT_EQ(shown.size(), 2);
    QList<StateModel::StitchingWindow> read;
    pvwScene()->getWindowsList(read);
    QList<QRect> held;
    for (const StateModel::StitchingWindow &w : read)
        held << QRect(w.getLocation(), w.getSize());
    EXPECT_TRUE(held.contains(QRect(at.toPoint(), fitted.toSize()))) << "as the device's data read again hold it";
}

// The first screen narrowed under a window while the write of the other window's move is
// awaited (the output's answer comes first): once the move's write ended, the refit is
// written too, and the device holds both windows as the canvas draws them.
TEST_F(ScreenSizeFlow, AScreenNarrowedWhileAWindowWriteIsAwaitedWritesTheRefitOnceItEnded)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    ASSERT_TRUE(chain->withPort<devemu::PresetStore>(
        [](devemu::PresetStore &presets) { presets.setOutputChangeClearsScenes(false); }));
    WindowItemManager *windows = pvw()->getWindowItemManger();
    ASSERT_EQ(windows->getItemListByType(65539).size(), 2u) << "the demo starts with two windows";
    HeldWindow window, other;
    for (Programming::IGraphicsItem *item : windows->getItemListByType(65539)) {
        auto *each = dynamic_cast<WindowItem *>(item);
        ASSERT_NE(each, nullptr);
        if (!window || each->pos().x() > window->pos().x())
            std::swap(window, other), window = each;
        else
            other = each;
    }
    ASSERT_TRUE(window && other);
    const QSizeF size(window->getwidth(), window->getheight());
    // The operator puts the window near the right edge of the screens.
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {},
                      onCanvas(window->mapToScene(QPointF(size.width() / 2, size.height() / 2))));
    GatherWidget *editor = centrePlugin->propertyPanel()->layoutPage()->windowRectEditor();
    ASSERT_TRUE(waitUntil([&] { return editor->xBox()->isVisible() && editor->xBox()->isEnabled(); }, kShownMs));
    QLineEdit *xEdit = editor->xBox()->findChild<QLineEdit *>();
    editor->xBox()->setFocus();
    xEdit->selectAll();
    QTest::keyClicks(xEdit, QStringLiteral("2700"));
    QTest::keyClick(xEdit, Qt::Key_Return);
    ASSERT_EQ(window->pos().x(), 2700.0);
    waitUntilQuiet();
    const QPointF at = window->pos();

    narrowFirstScreen(1440, [&] {
        // The output's answer comes while the move's write waits for its own.
        chain->injectFaultAtAddress(kWindowTable, devemu::Fault::delay(4000));
        dragOnCanvas(other, QPoint(30, 20));
        EXPECT_TRUE(windowWriteAwaited()) << "the move's write is awaited";
        EXPECT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs))
            << "the output change ends";
        EXPECT_TRUE(windowWriteAwaited()) << "the move's write was still awaited when the output change ended";
    });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return !windowWriteAwaited(); }, 3 * kReplyMs)) << "the window writes end";
    waitUntilQuiet();
    const int right = screensRight();
    ASSERT_LT(right, at.x() + size.width()) << "the screens end inside the window";
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(QSizeF(window->getwidth(), window->getheight()), QSizeF(right - at.x(), size.height()))
        << "it ends with the screen";
    const QByteArray table = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 48 * 2));
    ASSERT_EQ(quint8(table.at(0)), 2) << "the device holds both windows";
    for (WindowItem *w : {window.get(), other.get()}) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(table.mid(16, 96).contains(recordOf(w)))
            << "the device holds the window at " << w->pos().x() << "," << w->pos().y() << " as the canvas draws it";
    }
    waitUntilQuiet();
}

// The demo's YH3 at 2.0, and a KovraKi at 2.4, each as its shipped capability has it.
class GripFlow : public DemoOsdFlow
{
protected:
    // The operator zooms the preview canvas with Ctrl+wheel until it refuses to go further
    // (`direction` 1 in, -1 out); the scale reached.
    double zoomToTheEnd(int direction)
    {
        GraphicsView *view = centre->pvwContainer()->getView();
        QWidget *canvas = pvwCanvas();
        double last = -1;
        for (int i = 0; i < 400 && view->getScale() != last; ++i) {
            last = view->getScale();
            const QPoint at = canvas->rect().center();
            QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * direction), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas, &wheel);
        }
        return view->getScale();
    }
    // At the smallest and the largest zoom, every corner and edge of the window is dragged
    // from 1 and from 3 screen pixels inside it, inwards and back out: each drag moves the
    // edges it grips by the pointer's way and no other, and the device holds the result.
    void dragEveryGrip()
    {
        showWindow();
        HeldWindow window = dropInput();
        ASSERT_NE(window, nullptr);
        GraphicsView *view = centre->pvwContainer()->getView();
        const QPointF grips[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5, 0}, {0.5, 1}, {0, 0.5}, {1, 0.5}};
        for (const int direction : {-1, 1}) {
            const double scale = zoomToTheEnd(direction);
            SCOPED_TRACE(QStringLiteral("zoom %1%").arg(scale * 100, 0, 'f', 1).toStdString());
            const int way = direction < 0 ? 10 : 40; // screen pixels
            for (const QPointF &grip : grips) {
                // The top edge between the corners grips only the upper 2 pixels of the
                // title bar, where the rest of it moves the window.
                const int deeper = grip == QPointF(0.5, 0) ? 2 : 3;
                for (const int inset : {1, deeper}) {
                    SCOPED_TRACE(QStringLiteral("grip (%1, %2), %3 px inside")
                                     .arg(grip.x())
                                     .arg(grip.y())
                                     .arg(inset)
                                     .toStdString());
                    const QRectF before(window->pos(), QSizeF(window->getwidth(), window->getheight()));
                    const QPointF edge(before.left() + grip.x() * before.width(),
                                       before.top() + grip.y() * before.height());
                    view->centerOn(edge);
                    // Inwards on the first drag, back out on the second.
                    const int sign = inset == 1 ? 1 : -1;
                    const auto inward = [](double f) { return f == 0 ? 1 : f == 1 ? -1 : 0; };
                    const QPoint in(inward(grip.x()), inward(grip.y()));
                    const QPoint from = view->mapFromScene(edge) + in * inset;
                    const QPoint by = in * way * sign;
                    dragOnCanvasFrom(from, by, true);
                    const QRectF after(window->pos(), QSizeF(window->getwidth(), window->getheight()));
                    const double moved = way * sign / scale; // canvas units the gripped edges go inwards
                    const auto expect = [&](double was, double now, bool gripped, double inwards, const char *name) {
                        if (gripped)
                            EXPECT_NEAR(now, was + inwards * moved, 1.01) << name << " follows the pointer";
                        else
                            EXPECT_EQ(now, was) << name << " stays (before: the drag moved the window)";
                    };
                    expect(before.left(), after.left(), grip.x() == 0, 1, "the left edge");
                    expect(before.right(), after.right(), grip.x() == 1, -1, "the right edge");
                    expect(before.top(), after.top(), grip.y() == 0, 1, "the top edge");
                    expect(before.bottom(), after.bottom(), grip.y() == 1, -1, "the bottom edge");
                    ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs))
                        << "the resize is written";
                    EXPECT_EQ(QRectF(QPointF(storedWindow().getLocation()), QSizeF(storedWindow().getSize())), after)
                        << "the device holds the window as the canvas draws it";
                    if (HasFailure())
                        return;
                    // The write's answers are all in before the next drag starts.
                    waitUntilQuiet();
                }
            }
        }
    }
    // At the zoom the canvas fits its device to, the window is taken by its title bar 3 to
    // 9 screen pixels below its top edge and dragged, up and down again: it moves by the
    // pointer's way and keeps its size, and the device holds it there.
    void dragByTheTitleBar()
    {
        showWindow();
        QPointer<WindowItem> window = dropInput();
        ASSERT_NE(window, nullptr);
        waitUntilQuiet();
        GraphicsView *view = centre->pvwContainer()->getView();
        const double scale = view->getScale();
        SCOPED_TRACE(QStringLiteral("zoom %1%").arg(scale * 100, 0, 'f', 1).toStdString());
        ASSERT_LT(scale, 0.5) << "the fitted canvas shows the device zoomed out";
        for (const int below : {3, 6, 9}) {
            SCOPED_TRACE(QStringLiteral("%1 px below the top edge").arg(below).toStdString());
            ASSERT_FALSE(window.isNull()) << "the window stays on the canvas";
            const QRectF before(window->pos(), QSizeF(window->getwidth(), window->getheight()));
            // A quarter along the title bar: its buttons sit at its right end.
            const QPoint from = view->mapFromScene(window->mapToScene(QPointF(before.width() / 4, 0))) + QPoint(0, below);
            // Up and left first: the window lies in the device's lower right quarter.
            const QPoint by = QPoint(30, 20) * (below == 6 ? 1 : -1); // screen pixels
            dragOnCanvasFrom(from, by, true);
            const QRectF after(window->pos(), QSizeF(window->getwidth(), window->getheight()));
            EXPECT_EQ(after.size(), before.size()) << "the drag resized the window";
            // A move may snap to an edge near where it ends.
            const double snap = window->getCollapseRange() + 1;
            EXPECT_NEAR(after.left(), before.left() + by.x() / scale, snap) << "it moves with the pointer";
            EXPECT_NEAR(after.top(), before.top() + by.y() / scale, snap);
            ASSERT_TRUE(waitUntil([&] { return tableRecord() == storedRecord(); }, kReplyMs)) << "the move is written";
            EXPECT_EQ(QRectF(QPointF(storedWindow().getLocation()), QSizeF(storedWindow().getSize())), after)
                << "the device holds the window as the canvas draws it";
            if (HasFailure())
                return;
            waitUntilQuiet();
        }
    }
    // The device's preview windows, by their rectangles, left to right.
    QList<QRect> heldWindows()
    {
        const QByteArray table = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48));
        QList<QRect> held;
        for (int i = 0; i < qMin(int(quint8(table.at(0))), 8); ++i) {
            StateModel::StitchingWindow record;
            OrinCommonTransform::windowInfoFromByteData(&record, table.mid(16 + 48 * i, 48), 0);
            if (record.getSwitch())
                held << QRect(record.getLocation(), record.getSize());
        }
        std::sort(held.begin(), held.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
        return held;
    }
    // Two windows side by side, as the device starts: the second one's left corners and left
    // edge, which lie on the first one's right edge, are dragged right and then left in 1-pixel
    // steps: the gripped edges follow the pointer, the others stay, on the canvas and the
    // device, and the first window stays as it was.
    void dragFromAnotherWindowsEdge()
    {
        showWindow();
        ASSERT_TRUE(startSync()) << "the start sync ends";
        waitUntilQuiet();
        WindowItemManager *layers = pvw()->getWindowItemManger();
        const auto windows = layers->getItemListByType(65539);
        ASSERT_EQ(windows.size(), 2u) << "the device starts with two windows";
        WindowItem *first = nullptr, *second = nullptr;
        for (Programming::IGraphicsItem *item : windows) {
            auto *w = dynamic_cast<WindowItem *>(item);
            ASSERT_NE(w, nullptr);
            (w->x() == 0 ? first : second) = w;
        }
        ASSERT_TRUE(first && second);
        const QRectF firstRect(first->pos(), QSizeF(first->getwidth(), first->getheight()));
        ASSERT_EQ(second->x(), firstRect.right()) << "side by side";
        ASSERT_EQ(second->y(), firstRect.top()) << "their tops in line";
        GraphicsView *view = centre->pvwContainer()->getView();
        const double scale = view->getScale();
        SCOPED_TRACE(QStringLiteral("zoom %1%").arg(scale * 100, 0, 'f', 1).toStdString());
        const QPointF grips[] = {{0, 1}, {0, 0.5}, {0, 0}};
        for (const QPointF &grip : grips) {
            for (const int way : {40, -60}) { // screen pixels
                SCOPED_TRACE(QStringLiteral("grip (%1, %2), %3 px").arg(grip.x()).arg(grip.y()).arg(way).toStdString());
                const QRectF before(second->pos(), QSizeF(second->getwidth(), second->getheight()));
                const QPointF edge(before.left(), before.top() + grip.y() * before.height());
                const QPoint from =
                    view->mapFromScene(edge) + QPoint(2, grip.y() == 0 ? 1 : grip.y() == 1 ? -2 : 0);
                // A corner also goes 10 pixels inwards with the first drag, outwards with the second.
                const int inwards = way > 0 ? 1 : -1;
                const QPoint by(way, grip.y() == 0.5 ? 0 : (grip.y() == 0 ? 10 : -10) * inwards);
                QWidget *canvas = pvwCanvas();
                QMouseEvent rest(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, {});
                QApplication::sendEvent(canvas, &rest);
                QTest::mousePress(canvas, Qt::LeftButton, {}, from);
                const int steps = qAbs(way);
                for (int step = 1; step <= steps; ++step) {
                    QMouseEvent move(QEvent::MouseMove, from + by * step / steps, Qt::NoButton, Qt::LeftButton, {});
                    QApplication::sendEvent(canvas, &move);
                }
                QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + by);
                const QRectF after(second->pos(), QSizeF(second->getwidth(), second->getheight()));
                EXPECT_NEAR(after.left(), before.left() + by.x() / scale, 1.01) << "the left edge follows the pointer";
                EXPECT_EQ(after.right(), before.right()) << "the right edge stays";
                if (grip.y() == 0.5) {
                    EXPECT_EQ(after.top(), before.top());
                    EXPECT_EQ(after.bottom(), before.bottom());
                } else if (grip.y() == 0) {
                    // No higher than the canvas's top, where the windows start.
                    EXPECT_NEAR(after.top(), qMax(0.0, before.top() + by.y() / scale), 1.01)
                        << "the top edge follows the pointer";
                    EXPECT_EQ(after.bottom(), before.bottom()) << "the bottom edge stays";
                } else {
                    EXPECT_NEAR(after.bottom(), before.bottom() + by.y() / scale, 1.01) << "the bottom edge follows";
                    EXPECT_EQ(after.top(), before.top()) << "the top edge stays";
                }
                const QList<QRect> drawn = {firstRect.toRect(), after.toRect()};
                EXPECT_TRUE(waitUntil([&] { return heldWindows() == drawn; }, kReplyMs))
                    << "the device holds the windows as the canvas draws them; the second at "
                    << heldWindows().value(1).x() << "," << heldWindows().value(1).y() << " "
                    << heldWindows().value(1).width() << "x" << heldWindows().value(1).height();
                EXPECT_EQ(QRectF(first->pos(), QSizeF(first->getwidth(), first->getheight())), firstRect)
                    << "the first window stays";
                if (HasFailure())
                    return;
                waitUntilQuiet();
            }
        }
    }
};

class KovraKiGripFlow : public GripFlow
{
protected:
    KovraKiGripFlow() { modelFile = "KovraKi_V2.4_0x6205"; }
    double protocolVersion() const override { return 2.4; }
};

class WG9GripFlow : public GripFlow
{
protected:
    WG9GripFlow() { modelFile = "WG9_V2.0_0x7107"; }
};

TEST_F(GripFlow, EveryCornerAndEdgeResizesFromAFewPixelsInsideAtTheSmallestAndTheLargestZoom)
{
    REQUIRE_X_SERVER();
    dragEveryGrip();
}

TEST_F(KovraKiGripFlow, EveryCornerAndEdgeResizesFromAFewPixelsInsideAtTheSmallestAndTheLargestZoom)
{
    REQUIRE_X_SERVER();
    dragEveryGrip();
}

TEST_F(GripFlow, AnEdgeLyingOnAnotherWindowsEdgeIsDraggedAwayAndTheOppositeEdgesStay)
{
    REQUIRE_X_SERVER();
    dragFromAnotherWindowsEdge();
}

TEST_F(WG9GripFlow, AnEdgeLyingOnAnotherWindowsEdgeIsDraggedAwayAndTheOppositeEdgesStay)
{
    REQUIRE_X_SERVER();
    dragFromAnotherWindowsEdge();
}

TEST_F(GripFlow, ADragByTheTitleBarJustBelowTheTopEdgeMovesTheWindowAtTheFittedZoom)
{
    REQUIRE_X_SERVER();
    dragByTheTitleBar();
}

TEST_F(WG9GripFlow, ADragByTheTitleBarJustBelowTheTopEdgeMovesTheWindowAtTheFittedZoom)
{
    REQUIRE_X_SERVER();
    dragByTheTitleBar();
}

// On a model whose windows keep to their screens, a screen narrowed so that a window lies
// on no screen leaves the window drawn and held; the next build of the canvas (a sync) draws
// it as the device holds it and writes nothing of its own.
TEST_F(DemoOsdFlow, AWindowAnOutputChangeLeavesOnNoScreenStaysDrawnAndHeldThroughTheNextBuild)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    WindowItemManager *windows = pvw()->getWindowItemManger();
    ASSERT_EQ(windows->getItemListByType(65539).size(), 2u) << "the demo starts with two windows";
    HeldWindow window;
    for (Programming::IGraphicsItem *item : windows->getItemListByType(65539))
        if (auto *each = dynamic_cast<WindowItem *>(item); each && (!window || each->pos().x() > window->pos().x()))
            window = each;
    ASSERT_NE(window, nullptr);
    const QSizeF size(window->getwidth(), window->getheight());
    // The operator puts the window at the right of the screens.
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {},
                      onCanvas(window->mapToScene(QPointF(size.width() / 2, size.height() / 2))));
    GatherWidget *editor = centrePlugin->propertyPanel()->layoutPage()->windowRectEditor();
    ASSERT_TRUE(waitUntil([&] { return editor->xBox()->isVisible() && editor->xBox()->isEnabled(); }, kShownMs));
    // Narrowed with the panel's W, then moved with its X.
    for (const auto &[box, value] : {std::pair<SpinBoxEx *, int>{editor->widthBox(), 480}, {editor->xBox(), 3300}}) {
        QLineEdit *edit = box->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        box->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(edit, Qt::Key_Return);
        waitUntilQuiet();
    }
    const QRect placed(window->pos().toPoint(), QSize(int(window->getwidth()), int(window->getheight())));
    ASSERT_EQ(placed.topLeft().x(), 3300);
    ASSERT_EQ(placed.width(), 480);

    // Output, advanced: the first screen narrowed; the screens then end left of the window.
    narrowFirstScreen(1280);
    if (HasFatalFailure())
        return;
    const int right = screensRight();
    ASSERT_LE(right, placed.x()) << "the window lies on no screen";
    const auto table = [&] { return arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 48 * 2)); };
    const auto shownRects = [&] {
        QList<QRect> shown;
        for (Programming::IGraphicsItem *item : windows->getItemListByType(65539))
            shown << QRect(item->pos().toPoint(), QSize(int(item->getwidth()), int(item->getheight())));
        return shown;
    };
    const QByteArray held = table();
    ASSERT_TRUE(shownRects().contains(placed)) << "the window stays drawn";
    shoot(QStringLiteral("screen-narrowed-off-the-window"));

    // The next build of the canvas: the device is read again.
    const std::uint64_t requests = chain->requestCount();
    ASSERT_TRUE(startSync()) << "the sync ends";
    waitUntilQuiet();
    EXPECT_TRUE(shownRects().contains(placed)) << "the window is drawn as the device holds it";
    EXPECT_EQ(shownRects().size(), 2);
    EXPECT_EQ(table(), held) << "the build wrote nothing to the device";
    bool wrote = false;
    const auto all = chain->requests();
    for (std::size_t i = requests; i < all.size(); ++i)
        wrote = wrote || (all[i].head.code == 1 && all[i].head.address >= kWindowTable
                          && all[i].head.address < kWindowTable + 16 + 48 * 8);
    EXPECT_FALSE(wrote) << "no window write at the build";
}

namespace {

// Every text the status bar shows while it lives, in order, each once in a row.
class StatusTexts
{
public:
    explicit StatusTexts(FancyWidget *bar)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, bar] {
            const QString text = bar->messageLabel()->text();
            if (!text.isEmpty() && (told.isEmpty() || told.last() != text))
                told << text;
        });
        m_poll.start(10);
    }
    QStringList told;

private:
    QTimer m_poll;
};

// Answers every box shown while it lives: "Yes" where offered, else its first button;
// the texts each showed are kept. A progress window is no box: its Cancel is left alone,
// however long a slow machine shows it.
class AnsweringBoxes
{
public:
    AnsweringBoxes()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || box->inherits("Dialog_Processing"))
                return;
            QStringList texts;
            for (QLabel *label : box->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    texts << label->text();
            QAbstractButton *pick = nullptr;
            for (const QString &wanted : {QStringLiteral("Yes"), QStringLiteral("OK"), QStringLiteral("Ok")})
                for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
                    if (!pick && b->isVisible() && b->text() == wanted)
                        pick = b;
            for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
                if (!pick && b->isVisible() && !b->text().isEmpty())
                    pick = b;
            if (!pick)
                return;
            if (box != m_last)
                told << texts.join(QLatin1Char('|'));
            m_last = box;
            // Clicked from the event loop: a box the click opens in turn is then answered
            // too, as this timer does not fire again while its own handler runs.
            QMetaObject::invokeMethod(pick, "click", Qt::QueuedConnection);
        });
        m_poll.start(50);
    }
    ~AnsweringBoxes() { m_poll.stop(); }
    // While the operator fills a box in.
    void pause() { m_poll.stop(); }
    void resume() { m_poll.start(50); }
    bool anyContains(const QString &text) const
    {
        for (const QString &t : told)
            if (t.contains(text))
                return true;
        return false;
    }
    QStringList told;

private:
    QTimer m_poll;
    QPointer<QWidget> m_last;
};

// Two YH3 2.0 devices, the demo model, each alone on a link of its own: both named "YH3"
// with connect ID 0, numbered 1 and 2 in the device tree as the device manager numbers a
// model's devices. They start apart, both read; the operator drags the second onto the
// first in the device tree, and the group they form is what the pages act on.
class SplicedPairFlow : public ToolFlow
{
protected:
    SplicedPairFlow()
    {
        modelFile = "YH3_V2.0_0x7104";
        shippedCapability = true;
        groupAtStart = false;
    }
    bool withSecondDevice() const override { return true; }
    QString deviceName(int) const override { return QStringLiteral("YH3"); }
    int deviceIndex(int i) const override { return i; }
    void SetUp() override
    {
        ToolFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        REQUIRE_X_SERVER();
        // The pages write only to devices the device manager lists as connected.
        const int listed = withThirdDevice() ? 3 : 2;
        if (withDeviceManager)
            ASSERT_TRUE(waitUntil([listed] { return DeviceBook::getInstance()->getUsefulDevice().size() == listed; },
                                  kDiscoveryMs))
                << "the device manager lists every device";
        else
            listDevices(listed);
        if (HasFatalFailure())
            return;
        if (groupAtStart) {
            // The second device holds its place in the group from the earlier run: its
            // screens start where the first device's end.
            const QList<StateModel::OutputInfo> firstScreens = heldScreens(*chain);
            int right = 0;
            for (const StateModel::OutputInfo &screen : firstScreens)
                right = qMax(right, screen.getLocation().x() + screen.getSize().width());
            QByteArray block = arrayOf(second->readMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock, 16 + 12 * 8));
            for (int i = 0; i < qMin(int(quint8(block.at(0))), 8); ++i) {
                StateModel::OutputInfo screen;
                OrinCommonTransform::bytesToVideoControlScreenInfo(&screen, block.mid(16 + 12 * i, 12));
                screen.setLocation(screen.getLocation() + QPoint(right, 0));
                QByteArray record;
                OrinCommonTransform::videoControlScreenInfoToBytes(screen, &record);
                block.replace(16 + 12 * i, 12, record.left(12));
            }
            second->writeMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock,
                                devemu::Bytes(block.cbegin(), block.cend()));
            // A third member holds the cell below the first in the group's two columns.
            int bottom = 0;
            for (const StateModel::OutputInfo &screen : firstScreens)
                bottom = qMax(bottom, screen.getLocation().y() + screen.getSize().height());
            if (thirdInGroupAtStart && third) {
                QByteArray below = arrayOf(third->readMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock, 16 + 12 * 8));
                for (int i = 0; i < qMin(int(quint8(below.at(0))), 8); ++i) {
                    StateModel::OutputInfo screen;
                    OrinCommonTransform::bytesToVideoControlScreenInfo(&screen, below.mid(16 + 12 * i, 12));
                    screen.setLocation(screen.getLocation() + QPoint(0, bottom));
                    QByteArray record;
                    OrinCommonTransform::videoControlScreenInfoToBytes(screen, &record);
                    below.replace(16 + 12 * i, 12, record.left(12));
                }
                third->writeMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock,
                                   devemu::Bytes(below.cbegin(), below.cend()));
            }
            // Each member holds the windows of its preview scene in its window table, the
            // others' on their own screens, as the group left them.
            for (EmulatedDevice *member : groupMembers()) {
                const QPoint shift = member == second.get() ? QPoint(right, 0)
                                     : member == third.get() ? QPoint(0, bottom)
                                                             : QPoint();
                std::optional<devemu::Bytes> scene;
                member->withPort<devemu::PresetStore>(
                    [&](devemu::PresetStore &presets) { scene = presets.sceneWindows(RegisterSpace{0, 0, 0, 0}, 1, 2); });
                QByteArray table = scene ? arrayOf(*scene)
                                         : arrayOf(member->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48));
                for (int i = 0; !shift.isNull() && i < qMin(int(quint8(table.at(0))), 8); ++i) {
                    StateModel::StitchingWindow record;
                    OrinCommonTransform::windowInfoFromByteData(&record, table.mid(16 + 48 * i, 48), 0);
                    record.setLocation(record.getLocation() + shift);
                    QByteArray bytes;
                    OrinCommonTransform::windowInfoToByteData(record, &bytes, 0);
                    table.replace(16 + 48 * i, 48, bytes.left(48));
                }
                const devemu::Bytes windows(table.cbegin(), table.cend());
                member->writeMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, windows);
                member->withPort<devemu::PresetStore>(
                    [&](devemu::PresetStore &presets) { presets.write(RegisterSpace{0, 0, 0, 0}, kWindowTable, windows); });
            }
            // Both devices hold that they are spliced, and the group's name, as a join leaves
            // them: a read of their global data keeps the group.
            devemu::Bytes splice(1 + 64, 0);
            splice[0] = 0xA8;
            const QByteArray name("Stitching1");
            std::copy(name.cbegin(), name.cend(), splice.begin() + 1);
            for (EmulatedDevice *member : groupMembers())
                member->writeMemory(RegisterSpace{0, 0, 0, 0}, kSpliceState, splice);
        }
        ASSERT_NO_FATAL_FAILURE(beforeTheStartRead());
        showWindow();
        const bool synced = syncBoth();
        ASSERT_TRUE(synced || startReadRefused) << "the start sync reads both devices";
        waitUntilQuietBoth();
        beforeJoin();
        if (groupAtStart)
            ASSERT_NO_FATAL_FAILURE(selectGroupReadAtStart());
        else
            ASSERT_NO_FATAL_FAILURE(joinAtSetUp());
        waitUntilQuietBoth();
    }
    // The emulated members of the group the registry holds at start.
    std::vector<EmulatedDevice *> groupMembers() const
    {
        std::vector<EmulatedDevice *> members{chain.get(), second.get()};
        if (thirdInGroupAtStart && third)
            members.push_back(third.get());
        return members;
    }
    // Just before the pair is joined (or chosen as the group read at start).
    virtual void beforeJoin() {}
    // How the set-up joins the pair when no group is read at start.
    virtual void joinAtSetUp() { joinInTree(); }
    void TearDown() override
    {
        if (second)
            second->clearFaults();
        if (!withDeviceManager)
            unlistDevices();
        ToolFlow::TearDown();
    }
    // What the devices hold before the program reads them first.
    virtual void beforeTheStartRead() {}
    bool syncBoth()
    {
        bool synced = false, ok = false;
        const QMetaObject::Connection heard = QObject::connect(
            StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted,
            page.get(), [&](bool success) {
                synced = true;
                ok = success;
            });
        QList<DeviceBaseInfo> devices{device, secondDevice};
        if (third)
            devices << thirdDevice;
        const bool started = SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(devices);
        const bool ended = started && waitUntil([&] { return synced; }, kReplyMs);
        QObject::disconnect(heard);
        return ended && ok;
    }
    void settle() override { waitUntilQuietBoth(); }
    void waitUntilQuietBoth()
    {
        EXPECT_TRUE(quietFor([this] { return chain->requestCount() + second->requestCount(); }, 300));
    }
    // The operator opens the device tree and drags "YH3-2" onto "YH3-1": the two form a
    // group, which becomes the selection.
    void joinInTree()
    {
        ASSERT_NO_FATAL_FAILURE(dragInTree(QStringLiteral("YH3-2"), QStringLiteral("YH3-1"), 2));
        // The canvas lays the group out side by side and each device takes its place.
        ASSERT_TRUE(waitUntil([&] { return heldScreens(*second).value(0).getLocation().x() > 0; }, kReplyMs))
            << "the second device holds its place in the group";
    }
    // The device tree's row `fromRow` dragged onto the row `ontoRow`, until one group of
    // `members` devices is the selection. A tree reload still on its way cancels a drag,
    // as it must; the operator then drags again, and so does this.
    void dragInTree(const QString &fromRow, const QString &ontoRow, int members)
    {
        QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
        auto *registry = StateModel::DeviceBookModel::getInstance();
        const auto joined = [&] {
            return registry->getAllCombineDevice().size() == 1
                   && registry->getCurSelDevice()->getDeviceData().size() == members;
        };
        for (int attempt = 0; attempt < 3 && !joined(); ++attempt) {
            QCoreApplication::processEvents();
            QWidget *from = rootRow(fromRow);
            QWidget *onto = rootRow(ontoRow);
            ASSERT_NE(from, nullptr) << "the tree shows " << fromRow.toStdString();
            ASSERT_NE(onto, nullptr) << "the tree shows " << ontoRow.toStdString();
            if (!dragTreeRowOnto(from, onto))
                continue;
            waitUntil(joined, 5000);
        }
        ASSERT_TRUE(joined()) << "one group of " << members << " devices is selected, "
                              << registry->getCurSelDevice()->getDeviceData().size() << " are";
    }
    // The group the registry holds from an earlier run, selected in the device tree.
    void selectGroupReadAtStart()
    {
        auto *registry = StateModel::DeviceBookModel::getInstance();
        const int members = int(groupMembers().size());
        const auto selected = [&] { return registry->getCurSelDevice()->getDeviceData().size() == members; };
        if (!selected()) {
            QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
            QWidget *group = rootRow(QStringLiteral("Stitching1"));
            ASSERT_NE(group, nullptr) << "the tree shows the group read at start";
            QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(group->width() / 2, 10));
        }
        ASSERT_TRUE(waitUntil(selected, kShownMs)) << "the group is selected";
        ASSERT_GT(heldScreens(*second).value(0).getLocation().x(), 0);
    }
    // The screens a device holds: its screen structure's records.
    static QList<StateModel::OutputInfo> heldScreens(EmulatedDevice &member)
    {
        const QByteArray block = arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock, 16 + 12 * 8));
        QList<StateModel::OutputInfo> screens;
        for (int i = 0; i < qMin(int(quint8(block.at(0))), 8); ++i) {
            StateModel::OutputInfo screen;
            OrinCommonTransform::bytesToVideoControlScreenInfo(&screen, block.mid(16 + 12 * i, 12));
            screens << screen;
        }
        return screens;
    }
    static StateModel::OutputMosaicInfo recordOf(const DeviceBaseInfo &member)
    {
        StateModel::OutputMosaicInfo mosaic;
        if (auto *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(member))
            data->getOutputMosaicInfo(mosaic);
        return mosaic;
    }
    // Where a canvas (the preview unless named) shows a device.
    QPointF shownAt(const DeviceBaseInfo &member, GraphicsScene *canvas = nullptr) const
    {
        const QRectF shown = shownRect(member, canvas);
        return shown.isNull() ? QPointF(-1, -1) : shown.topLeft();
    }
    QRectF shownRect(const DeviceBaseInfo &member, GraphicsScene *canvas = nullptr) const
    {
        for (Programming::IGraphicsItem *item : (canvas ? canvas : pvw())->getDeviceItemManager()->getItemListByType(65537))
            if (auto *model = dynamic_cast<DeviceModel *>(item->getModel()))
                if (model->getDeviceBaseInfo() == member)
                    return QRectF(item->scenePos(), QSizeF(item->getwidth(), item->getheight()));
        return QRectF();
    }
    // A member's device item on the preview canvas, as drawn, and the windows shown on it.
    QSizeF drawnSizeOf(const DeviceBaseInfo &member) const
    {
        for (Programming::IGraphicsItem *item : pvw()->getDeviceItemManager()->getItemListByType(65537))
            if (auto *model = dynamic_cast<DeviceModel *>(item->getModel()))
                if (model->getDeviceBaseInfo() == member)
                    return QSizeF(item->getwidth(), item->getheight());
        return QSizeF();
    }
    // The Output tool in advanced mode: the first screen of the group's first device given
    // another width, and OK; the page's last text once it told the outcome.
    QString narrowFirstScreens(int width) { return resizeFirstScreens(width, 0); }
    // The first member's screens set to `width` (and `height`, unless 0) on the Output tool's
    // page, as the operator types them.
    QString resizeFirstScreens(int width, int height)
    {
        QSignalSpy reports(settingPage(), &Tooldesk::TooldeskSetWidget::signal_statusReported);
        if (!clickSettingTool(QStringLiteral("Output")))
            return QStringLiteral("no Output tool");
        Tooldesk::TooldeskOutputWidget *dialog = settingPage()->outputWidget();
        if (!dialog || !waitUntil([&] { return dialog->isVisible(); }, kShownMs))
            return QStringLiteral("no output dialog");
        OutputResolutionFrame *frame = dialog->resolutionPage();
        QTest::mouseClick(frame->checkBox_advanced, Qt::LeftButton, {}, QPoint(8, frame->checkBox_advanced->height() / 2));
        if (!frame->comboBox_outPort->isVisible() || frame->comboBox_outPort->count() == 0)
            return QStringLiteral("no screens offered");
        frame->comboBox_outPort->setFocus();
        if (frame->comboBox_outPort->currentIndex() != 0)
            QTest::keyClick(frame->comboBox_outPort, Qt::Key_Home);
        SpinBoxEx *screenWidth = frame->defalut_width->spinBox();
        screenWidth->setFocus();
        screenWidth->selectAll();
        QTest::keyClicks(screenWidth, QString::number(width));
        QTest::keyClick(screenWidth, Qt::Key_Return);
        if (frame->defalut_width->getSpinBoxValue() != width)
            return QStringLiteral("the width is not taken");
        if (height > 0) {
            SpinBoxEx *screenHeight = frame->default_height->spinBox();
            screenHeight->setFocus();
            screenHeight->selectAll();
            QTest::keyClicks(screenHeight, QString::number(height));
            QTest::keyClick(screenHeight, Qt::Key_Return);
            if (frame->default_height->getSpinBoxValue() != height)
                return QStringLiteral("the height is not taken");
        }
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        const bool told = waitUntil(
            [&] { return !reports.isEmpty() && Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs);
        waitUntilQuietBoth();
        return told ? reports.last().at(0).toString() : QStringLiteral("nothing told");
    }
    // A right-click on a window of the preview canvas, then the menu's entry; the menu's
    // entries.
    QString chooseFromWindowMenu(WindowItem *window, const QString &entry)
    {
        QString entries;
        whenShown(pvwCanvas(), popup, [&](QWidget *shown) {
            auto *menu = qobject_cast<QMenu *>(shown);
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                entries += action->text() + QLatin1Char('|');
                if (action->text() == entry) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            }
            menu->close();
        });
        const QPoint at = onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2)));
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, pvwCanvas()->mapToGlobal(at));
        QApplication::sendEvent(pvwCanvas(), &rightClick);
        waitUntilQuietBoth();
        return entries;
    }
    int windowsShownOn(const DeviceBaseInfo &member) const
    {
        int shown = 0;
        for (Programming::IGraphicsItem *item : pvw()->getWindowItemManger()->getItemListByType(65539))
            if (auto *model = dynamic_cast<WindowModel *>(item->getModel()))
                shown += model->getDeviceBaseList().contains(member) ? 1 : 0;
        return shown;
    }
    // The group's output changed on the Output tool while the second device refuses: the
    // failure names it; the second device keeps its output and windows, and the canvas
    // draws it so, with those windows; the first device and its drawing take the change.
    void outputRefusedByTheSecond(const QString &named, FancyWidget *statusBar, QPointF windowAt)
    {
        const auto sizeOf = [](EmulatedDevice &member) {
            const StateModel::OutputPropertyData held = heldResolution(member);
            return QSize(held.getResWActive(), held.getResHActive());
        };
        // A window on the second device, which it keeps.
        ASSERT_NE(dropInputOn(shownAt(secondDevice) + windowAt), nullptr);
        ASSERT_TRUE(waitUntil([&] { return windowsHeld(*second) > 0; }, kReplyMs));
        settle();
        const QSize firstHeld = sizeOf(*chain), secondHeld = sizeOf(*second);
        const QSizeF firstDrawn = drawnSizeOf(device), secondDrawn = drawnSizeOf(secondDevice);
        const int secondWindows = windowsHeld(*second);
        ASSERT_TRUE(secondDrawn.isValid());
        ASSERT_EQ(windowsShownOn(secondDevice), secondWindows) << "the canvas shows the second device's windows";
        StatusTexts texts(statusBar);
        // It refuses the output write itself; what it is asked afterwards it answers.
        second->injectFaultAtAddress(kResolutionBlock, devemu::Fault::nak());
        // Not a structured binding: the lambda below captures it, which C++17 does not allow.
        const QString told = applyAnotherResolution().first;
        second->clearFaults();
        EXPECT_EQ(told, QStringLiteral("Set output fail! (%1)").arg(named));
        EXPECT_NE(sizeOf(*chain), firstHeld) << "the first device took the change";
        EXPECT_EQ(sizeOf(*second), secondHeld) << "the second keeps its output";
        EXPECT_EQ(windowsHeld(*second), secondWindows) << "and its windows";
        EXPECT_EQ(drawnSizeOf(secondDevice), secondDrawn)
            << "the canvas draws the second device at the size it holds, not " << drawnSizeOf(secondDevice).width()
            << "x" << drawnSizeOf(secondDevice).height();
        EXPECT_TRUE(waitUntil([&] { return windowsShownOn(secondDevice) == secondWindows; }, kReplyMs))
            << "with its windows: " << windowsShownOn(secondDevice) << " of " << secondWindows;
        EXPECT_TRUE(waitUntil([&] { return drawnSizeOf(device) != firstDrawn; }, kReplyMs))
            << "and the first at its new size";
        EXPECT_TRUE(waitUntil([&] { return statusBar->messageLabel()->text().endsWith(told); }, kReplyMs))
            << "the status bar ends naming the refusing device, not " << texts.told.join(" / ").toStdString();
    }
    // The devices by their ports, to read in a failure.
    static std::string portsOf(const QList<DeviceBaseInfo> &devices)
    {
        QStringList ports;
        for (const DeviceBaseInfo &d : devices)
            ports << d.getCommPortName();
        return ports.join(QLatin1Char(' ')).toStdString();
    }
    // The windows a device holds: the rectangles of its window table's switched-on records.
    static QList<QRect> heldRects(EmulatedDevice &member)
    {
        return rectsOfTable(arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48)));
    }
    // The windows a member's program (its current PGM scene) holds: their rectangles.
    static QList<QRect> programRects(EmulatedDevice &member)
    {
        QByteArray bytes;
        member.withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
            const std::optional<devemu::Bytes> table = presets.sceneWindows(RegisterSpace{}, 1, 3);
            bytes = table ? arrayOf(*table) : QByteArray();
        });
        return rectsOfTable(bytes);
    }
    // The switched-on records of a window table, left to right.
    static QList<QRect> rectsOfTable(const QByteArray &table)
    {
        QList<QRect> held;
        for (int i = 0; i < (table.isEmpty() ? 0 : qMin(int(quint8(table.at(0))), 8)); ++i) {
            StateModel::StitchingWindow record;
            OrinCommonTransform::windowInfoFromByteData(&record, table.mid(16 + 48 * i, 48), 0);
            if (record.getSwitch())
                held << QRect(record.getLocation(), record.getSize());
        }
        std::sort(held.begin(), held.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
        return held;
    }
    // What is wrong between the program canvas and the members' programs, empty when nothing.
    QString programAsHeld() const
    {
        GraphicsScene *program = centre->pgmContainer()->getScene();
        QStringList wrong;
        const std::pair<EmulatedDevice *, DeviceBaseInfo> members[] = {{chain.get(), device}, {second.get(), secondDevice}};
        for (const auto &[emulated, member] : members)
            if (drawnOn(program, member) != programRects(*emulated))
                wrong << member.getCommPortName() + QStringLiteral(" draws another program than it holds");
        return wrong.join(QStringLiteral("; "));
    }
    // Where the canvas draws a window: its rectangle on the canvas.
    static QRect drawnRect(const Programming::IGraphicsItem *item)
    {
        return QRect(item->scenePos().toPoint(), QSize(qRound(item->getwidth()), qRound(item->getheight())));
    }
    // The windows a canvas draws over a member: their rectangles on the canvas.
    static QList<QRect> drawnOn(GraphicsScene *canvas, const DeviceBaseInfo &member)
    {
        QList<QRect> drawn;
        for (Programming::IGraphicsItem *item : canvas->getWindowItemManger()->getItemListByType(65539)) {
            auto *model = dynamic_cast<WindowModel *>(item->getModel());
            if (model && model->getDeviceBaseList().contains(member))
                drawn << drawnRect(item);
        }
        std::sort(drawn.begin(), drawn.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
        return drawn;
    }
    // What differs between what each member holds and what the preview draws on it.
    QString heldAsDrawnOnEach() const
    {
        QStringList wrong;
        const std::pair<EmulatedDevice *, DeviceBaseInfo> members[] = {{chain.get(), device}, {second.get(), secondDevice}};
        for (const auto &[emulated, member] : members)
            if (heldRects(*emulated) != drawnOn(pvw(), member))
                wrong << member.getCommPortName() + QStringLiteral(" holds other windows than drawn on it");
        return wrong.join(QStringLiteral("; "));
    }
    // What is wrong between the preview canvas and the devices, empty when nothing: each
    // member holds exactly the windows the canvas draws as lying on it, where it draws
    // them, and (with `covering`) every window lies on the members its rectangle covers.
    QString heldAsDrawn(GraphicsScene *canvas = nullptr, bool covering = true)
    {
        canvas = canvas ? canvas : pvw();
        QStringList wrong;
        const auto text = [](const QList<QRect> &rects) {
            QStringList out;
            for (const QRect &r : rects)
                out << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            return out.join(QLatin1Char(' '));
        };
        const std::pair<EmulatedDevice *, DeviceBaseInfo> members[] = {{chain.get(), device}, {second.get(), secondDevice}};
        for (const auto &[emulated, member] : members) {
            const QList<QRect> held = heldRects(*emulated), drawn = drawnOn(canvas, member);
            if (held != drawn)
                wrong << QStringLiteral("%1 holds [%2], the canvas draws [%3] on it")
                             .arg(member.getCommPortName(), text(held), text(drawn));
        }
        for (Programming::IGraphicsItem *item : canvas->getWindowItemManger()->getItemListByType(65539)) {
            if (!covering)
                break;
            auto *model = dynamic_cast<WindowModel *>(item->getModel());
            const QRectF rect(item->scenePos(), QSizeF(item->getwidth(), item->getheight()));
            for (const DeviceBaseInfo &member : {device, secondDevice}) {
                const QRectF over = rect & shownRect(member, canvas);
                const bool covers = over.width() > 0 && over.height() > 0;
                if (model && covers != model->getDeviceBaseList().contains(member))
                    wrong << QStringLiteral("a window at %1,%2 %3 %4").arg(rect.x()).arg(rect.y())
                                 .arg(covers ? "covers" : "does not cover", member.getCommPortName());
            }
        }
        return wrong.join(QStringLiteral("; "));
    }
    // Whether the canvas draws the window on top at a canvas point (no device item over it).
    bool drawnAtPoint(WindowItem *window, QPointF at) const
    {
        GraphicsView *view = centre->pvwContainer()->getView();
        const QList<QGraphicsItem *> under = view->items(view->mapFromScene(at));
        return !under.isEmpty() && under.first() == window;
    }
    // The program ends and starts again: the devices read, the group the registry held
    // selected, as at a start.
    void restartProgram()
    {
        waitUntilQuietBoth();
        unlistDevices();
        stopProgram();
        StateModelTest::resetModels();
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(listDevices(2));
        showWindow();
        ASSERT_TRUE(syncBoth()) << "the start sync reads both devices";
        waitUntilQuietBoth();
        ASSERT_NO_FATAL_FAILURE(selectGroupReadAtStart());
        waitUntilQuietBoth();
    }
    // The operator drags a window of the preview canvas by its middle so that its top left
    // lands near `to` (canvas coordinates). Done once the canvas awaits no write: a window
    // write sends its second part only on the table's answer, so quiet devices alone do not
    // tell that the drag is written whole.
    void dragWindowTo(WindowItem *window, QPointF to)
    {
        dragOnCanvas(window, onCanvas(to) - onCanvas(window->scenePos()));
        EXPECT_TRUE(quietFor([this] { return chain->requestCount() + second->requestCount(); }, 300,
                             [this] { return !pvw()->getWindowItemManger()->isWindowWriteAwaited(); }));
    }
    // The operator drags the group's first input from the signal tree onto the preview
    // canvas at `at` (canvas coordinates); the window it opened, or null.
    WindowItem *dropInputOn(QPointF at)
    {
        WindowItemManager *windows = pvw()->getWindowItemManger();
        const std::size_t before = windows->getItemListByType(65539).size();
        // A box still up (the join's word on sync mode) holds the clicks back until answered.
        EXPECT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }, kShownMs))
            << "a box is still up: " << boxes.told.join(" / ").toStdString();
        QTest::mouseClick(tree->signalButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(waitUntil([&] { return tree->signalDrawer()->signalDrawerFrameWidget()->isVisible(); }, kShownMs))
            << "the signal tree shows";
        for (int attempt = 0; attempt < 3 && windows->getItemListByType(65539).size() == before; ++attempt) {
            QCoreApplication::processEvents();
            // An input of 1920 x 1080, whose window fits within one device.
            QWidget *row = nullptr;
            QStringList seen;
            for (QWidget *w : tree->signalDrawer()->signalDrawerFrameWidget()->findChildren<QWidget *>()) {
                if (row || QLatin1String(w->metaObject()->className()) != QLatin1String("SecondItem"))
                    continue;
                QStringList texts;
                for (QLabel *label : w->findChildren<QLabel *>())
                    texts << label->text();
                seen << texts.join(QLatin1Char('|'));
                if (texts.contains(QStringLiteral("1920x1080@60Hz")))
                    row = w;
            }
            if (!row)
                ADD_FAILURE() << seen.join(' ').toStdString();
            EXPECT_NE(row, nullptr) << "the signal tree lists the group's inputs";
            if (!row)
                return nullptr;
            QPointer<QWidget> guard(row);
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
            if (!guard)
                continue;
            QWidget *canvas = pvwCanvas();
            const QPoint drop = onCanvas(at);
            QTest::mousePress(row, Qt::LeftButton, {}, QPoint(20, 10));
            if (!guard)
                continue;
            LumeoTest::dragPressedTo(row, QPoint(60, 20), canvas, drop);
            waitUntil([&] { return windows->getItemListByType(65539).size() > before; }, 5000);
        }
        const auto items = windows->getItemListByType(65539);
        EXPECT_EQ(items.size(), before + 1) << "the drop opened one window; boxes: " << boxes.told.join(" / ").toStdString();
        if (items.size() != before + 1)
            shoot(QStringLiteral("pair-drop-failed"));
        return items.size() == before + 1 ? dynamic_cast<WindowItem *>(items.back()) : nullptr;
    }
    // The global block's splice byte (0xA8 spliced) and the group's name after it.
    static constexpr quint32 kSpliceState = 0x13000053;
    // Every box the flows show is answered as the operator would, and kept.
    AnsweringBoxes boxes;
    bool startReadRefused = false; // a member refuses some of the start's reads
};

// The pair joined in the device tree after one of them, while alone, was given narrower
// screens in its left column (1600 wide, the others beside them): the members differ in
// width.
class SplicedUnlikePairFlow : public SplicedPairFlow
{
protected:
    static constexpr int kNarrowed = 1600;
    void beforeTheStartRead() override
    {
        EmulatedDevice &member = narrowed == 0 ? *chain : *second;
        QByteArray block = arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock, 16 + 12 * 8));
        ASSERT_GE(int(quint8(block.at(0))), 2) << "the model starts with screens side by side";
        for (int i = 0; i < qMin(int(quint8(block.at(0))), 8); ++i) {
            StateModel::OutputInfo screen;
            OrinCommonTransform::bytesToVideoControlScreenInfo(&screen, block.mid(16 + 12 * i, 12));
            const int cut = screen.getSize().width() - kNarrowed;
            if (screen.getLocation().x() == 0)
                screen.setSize(QSize(kNarrowed, screen.getSize().height()));
            else
                screen.setLocation(screen.getLocation() - QPoint(cut, 0));
            QByteArray record;
            OrinCommonTransform::videoControlScreenInfoToBytes(screen, &record);
            block.replace(16 + 12 * i, 12, record.left(12));
        }
        member.writeMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock, devemu::Bytes(block.cbegin(), block.cend()));
    }
    // The right end of a member's screens as it holds them.
    static int heldRight(EmulatedDevice &member)
    {
        int right = 0;
        for (const StateModel::OutputInfo &screen : heldScreens(member))
            right = qMax(right, screen.getLocation().x() + screen.getSize().width());
        return right;
    }
    // Joined, the second member starts where the first one's screens end, on the device, in
    // its record and on both canvases, and keeps its own screens.
    void standSideBySide()
    {
        const int firstEnd = heldRight(*chain);
        ASSERT_EQ(firstEnd, narrowed == 0 ? kNarrowed + 1920 : 3840) << "the first member keeps its screens";
        const int secondWidth = narrowed == 1 ? kNarrowed + 1920 : 3840;
        const QList<StateModel::OutputInfo> screens = heldScreens(*second);
        ASSERT_GE(screens.size(), 2);
        EXPECT_EQ(screens.at(0).getLocation(), QPoint(firstEnd, 0)) << "the second starts where the first ends";
        EXPECT_EQ(screens.at(0).getSize().width(), narrowed == 1 ? kNarrowed : 1920) << "and keeps its own screens";
        EXPECT_EQ(heldRight(*second), firstEnd + secondWidth);
        QList<StateModel::OutputInfo> recorded;
        recordOf(secondDevice).getOutputInfoList(recorded);
        ASSERT_FALSE(recorded.isEmpty());
        EXPECT_EQ(recorded.first().getLocation(), QPoint(firstEnd, 0)) << "so does its record";
        GraphicsScene *pgm = centre->pgmContainer()->getScene();
        for (GraphicsScene *canvas : {pvw(), pgm}) {
            SCOPED_TRACE(canvas == pgm ? "program" : "preview");
            EXPECT_EQ(shownRect(device, canvas).right(), firstEnd) << "the canvas draws the first where it holds its screens";
            EXPECT_EQ(shownAt(secondDevice, canvas), QPointF(firstEnd, 0)) << "and the second right beside it";
            EXPECT_EQ(shownRect(secondDevice, canvas).right(), firstEnd + secondWidth);
        }
        shoot(QStringLiteral("pair-unlike-joined-%1").arg(narrowed));
    }
    int narrowed = 1; // which member has the narrower screen
};

class SplicedUnlikePairNarrowFirstFlow : public SplicedUnlikePairFlow
{
protected:
    SplicedUnlikePairNarrowFirstFlow() { narrowed = 0; }
};

// The same pair as a group the registry holds from an earlier run, each device at its own
// place, as it holds its screens. (A drag in the device tree leaves the tree's tabs
// unanswered in this set-up, so the flows that need the signal tree start here.)
class SplicedGroupFlow : public SplicedPairFlow
{
protected:
    SplicedGroupFlow() { groupAtStart = true; }
};

// The pair on a model whose windows follow the screen size.
class SplicedScreenSizeFlow : public SplicedGroupFlow
{
protected:
    void adaptCapabilityFile(const QString &path) const override
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const QByteArray off("IsChangeWithScreenSize=\"false\""), on("IsChangeWithScreenSize=\"true\"");
        ASSERT_TRUE(text.contains(off));
        text.replace(off, on);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
    }
};

// The pair with the tool strip's tabs, whose OSD page sends pictures to the group.
class SplicedPictureFlow : public SplicedGroupFlow
{
protected:
    SplicedPictureFlow() { wholeToolStrip = true; }
    // The logo files a member holds, by number.
    static std::map<std::uint8_t, devemu::Bytes> heldLogos(EmulatedDevice &member)
    {
        std::map<std::uint8_t, devemu::Bytes> held;
        member.withPort<devemu::FileStore>([&](devemu::FileStore &files) {
            for (std::uint8_t n : files.presentFiles(RegisterSpace{}, {3}, false))
                held[n] = *files.file(RegisterSpace{}, n, 3);
        });
        return held;
    }
    // The OSD tab's logo button, a picture of `colour` on the page it opens on (an empty list
    // opens on one empty page) or, `onANewPage`, on a page added, Apply; what the boxes the
    // Apply showed said.
    QString applyLogo(QColor colour, bool onANewPage)
    {
        Tooldesk::TooldeskWidgetManager *strip = toolPlugin->widgetManager();
        Tooldesk::ToolDeskOSDWidget *osd = strip->osdWidget();
        QTest::mouseClick(strip->tabButtons().at(2), Qt::LeftButton);
        osd->updateControlsVisible();
        QPushButton *add = osd->addButton(PictureTool::LOGO);
        EXPECT_TRUE(add && add->isVisible()) << "the model has logos";
        if (!add)
            return QStringLiteral("no logo button");
        QTest::mouseClick(add, Qt::LeftButton);
        PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::LOGO);
        EXPECT_NE(tool, nullptr);
        if (!tool)
            return QStringLiteral("no dialog");
        if (onANewPage)
            QTest::mouseClick(tool->tabWidget()->addButton(), Qt::LeftButton);
        QImage picture(96, 64, QImage::Format_ARGB32);
        picture.fill(colour);
        tool->createPictureItem(picture);
        boxes.told.clear();
        QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
        waitUntilQuietBoth();
        tool->hide();
        return boxes.told.join(QStringLiteral(" / "));
    }
};

// The pair with the tool strip's tabs, whose System page resets the devices.
class SplicedSystemFlow : public SplicedGroupFlow
{
protected:
    SplicedSystemFlow() { wholeToolStrip = true; }
};

// The main window without its start, its device check stopped: it tells the results of
// the writes, as once its start has run (its start would also read every device again).
std::unique_ptr<LumeoCore::Internal::MainWindow> windowTellingResults()
{
    auto window = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
    window->stopCheckHWDAtaChangedTimer();
    EXPECT_TRUE(QObject::connect(StateModel::ResultModel::getInstance(),
                                 SIGNAL(signal_ResultModel_Changed(bool, QList<StateModel::st_ResultData>)),
                                 window.get(), SLOT(slot_ResultModel_Changed(bool, QList<StateModel::st_ResultData>))));
    return window;
}

// The pair with the main window's status bar, where the results of the canvas's own
// writes are told.
class SplicedLayoutFlow : public SplicedGroupFlow
{
protected:
    void SetUp() override
    {
        SplicedGroupFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mainWindow = windowTellingResults();
        bar = mainWindow->fancyWidget();
    }
    void TearDown() override
    {
        if (mainWindow)
            mainWindow->stopCheckHWDAtaChangedTimer();
        SplicedGroupFlow::TearDown();
        mainWindow.reset();
    }
    // A layout of the Setting page's Stitching box picked, the question answered Yes.
    void pickLayout(int index)
    {
        Tooldesk::TooldeskSetWidget *page = settingPage();
        ASSERT_GT(page->layoutButtons().size(), index) << "the box offers the layout";
        page->layoutBox()->show();
        boxes.pause();
        {
            LumeoTest::ModalAnswer sure(LumeoTest::ModalAction::click(QStringLiteral("Yes")), 3000);
            QWidget *button = page->layoutButtons().at(index);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            EXPECT_TRUE(sure.allAnswered()) << "the question is asked";
        }
        boxes.resume();
        page->layoutBox()->hide();
        waitUntilQuietBoth();
    }
    static int splitOf(const DeviceBaseInfo &member)
    {
        const StateModel::OutputMosaicInfo mosaic = recordOf(member);
        return mosaic.getRow() * 10 + mosaic.getColumn();
    }
    // With the first member narrower than the place of the second: a window the second
    // holds, reaching left past its screens to where a wider first member would lie. Once
    // the second has refused a layout that widens the first, the second holds a window
    // lying partly over the first, which holds none of it: a start could put it there.
    // Where the canvas draws it; a null rectangle when it could not be placed.
    QRect windowOfTheSecondReachingLeft()
    {
        const QRectF first = shownRect(device), second = shownRect(secondDevice);
        EXPECT_GT(second.left() - first.right(), 900) << "the first member ends well before the second";
        WindowItem *window = dropInputOn(second.topLeft() + QPointF(600, 500));
        EXPECT_NE(window, nullptr);
        if (!window)
            return {};
        waitUntilQuietBoth();
        dragWindowTo(window, second.topLeft() + QPointF(-800, 100));
        EXPECT_LT(window->scenePos().x(), second.left()) << "it reaches past the second member's screens";
        EXPECT_EQ(portsOf(window->windowModel()->getDeviceBaseList()), portsOf({secondDevice}));
        return drawnRect(window);
    }
    // Whether the canvas draws a window at `rect` that the second alone holds, partly over
    // the first member.
    bool liesOverTheFirstHeldBySecond(const QRect &rect)
    {
        const QRectF over = QRectF(rect) & shownRect(device);
        return over.width() > 0 && over.height() > 0 && drawnOn(pvw(), secondDevice).contains(rect)
            && !drawnOn(pvw(), device).contains(rect) && heldRects(*second).contains(rect);
    }
    // The program starts again: it reads both members and writes neither a window table;
    // each holds the windows it held.
    void restartWritingNoWindow()
    {
        waitUntilQuietBoth();
        const QList<QRect> firstHeld = heldRects(*chain), secondHeld = heldRects(*second);
        const std::size_t firstHeard = chain->requests().size(), secondHeard = second->requests().size();
        ASSERT_NO_FATAL_FAILURE(restartProgram());
        for (const auto &[member, from] : {std::pair<EmulatedDevice *, std::size_t>{chain.get(), firstHeard},
                                           std::pair<EmulatedDevice *, std::size_t>{second.get(), secondHeard}}) {
            const std::vector<devemu::ReceivedRequest> all = member->requests();
            int written = 0;
            for (std::size_t i = from; i < all.size(); ++i)
                written += all[i].head.code == 1 && all[i].head.address == kWindowTable;
            EXPECT_EQ(written, 0) << "the start wrote " << written << " window tables to "
                                  << (member == chain.get() ? "the first member" : "the second member");
        }
        EXPECT_EQ(heldRects(*chain), firstHeld) << "the start opened or closed nothing on the first member";
        EXPECT_EQ(heldRects(*second), secondHeld) << "nor on the second";
    }
    std::unique_ptr<LumeoCore::Internal::MainWindow> mainWindow;
    FancyWidget *bar = nullptr;
    WaitShownAtOnce waitShown;
};

// Two BY5 2.0 devices as a group read at start; their windows may lie anywhere.
class SplicedAnywhereFlow : public SplicedGroupFlow
{
protected:
    SplicedAnywhereFlow() { modelFile = "BY5_V2.0_0x710D"; }
    QString deviceName(int) const override { return QStringLiteral("BY5"); }
};

// The pair with the program's own device manager, which tells of a member that went and
// came back, and reconnects it when the operator clicks the bar.
class SplicedReturningFlow : public SplicedGroupFlow
{
protected:
    SplicedReturningFlow() { withDeviceManager = true; }
    bool online(const DeviceBaseInfo &member) const
    {
        for (const DeviceBaseInfo &d : StateModel::DeviceBookModel::getInstance()->getAllDeviceBaseList())
            if (d.getCommPortName() == member.getCommPortName())
                return d.getIsOnlineState();
        return false;
    }
    // The second member restarts: its link drops and comes back with what it kept, its
    // windows, screens, work mode and scenes; the bar offers to reconnect.
    void secondRestarts()
    {
        const RegisterSpace space{0, 0, 0, 0};
        const devemu::Bytes table = second->readMemory(space, kWindowTable, 16 + 48 * 8);
        const devemu::Bytes screens = second->readMemory(space, kScreenBlock, 16 + 12 * 8);
        const devemu::Bytes mode = second->readMemory(space, kWorkModeRegister, 1);
        std::optional<devemu::Bytes> pvwScene, pgmScene;
        second->withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
            pvwScene = presets.scene(space, 1, 2);
            pgmScene = presets.scene(space, 1, 3);
        });
        second->stop();
        ASSERT_TRUE(waitUntil([&] { return !online(secondDevice); }, kReplyMs)) << "the second member is gone";
        auto back = std::make_unique<EmulatedDevice>(second->config());
        back->writeMemory(space, kWindowTable, table);
        back->writeMemory(space, kScreenBlock, screens);
        back->writeMemory(space, kWorkModeRegister, mode);
        back->withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
            if (pvwScene)
                presets.setScene(space, 1, 2, *pvwScene);
            if (pgmScene)
                presets.setScene(space, 1, 3, *pgmScene);
        });
        second = std::move(back);
        ASSERT_TRUE(second->startPty(bundle.serialFolder().toStdString(), serialName(1))) << second->lastError();
        ASSERT_TRUE(waitUntil([&] { return online(secondDevice); }, kReplyMs)) << "the second member is back";
        ASSERT_TRUE(waitUntil([&] { return centre->warnWidget() && centre->warnWidget()->isVisible(); }, kReplyMs))
            << "the bar offers to reconnect";
    }
};

} // namespace

// The group's output is set twice from the Output tool: with both devices answering, each
// keeps its own place in the group (the dialog shows the first device's screens, and only
// the first is given them); then with the second refusing, the failure names it as the tree
// does, its record stays what it holds, and the same setting applied again reaches it.
// A crop switched on and moved in the property panel lands in the crop block of the
// device's current scene, where its next start reads it; ClearAll in the preset dialog,
// answered Yes, leaves the device no stored preset.
TEST_F(DemoOsdFlow, ACropFromThePanelAndAClearAllFromThePresetDialogEndInWhatTheDeviceHolds)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    const RegisterSpace own{0, 0, 0, 0};
    const auto heldCrops = [&] {
        std::optional<devemu::Bytes> crops;
        chain->withPort<devemu::PresetStore>(
            [&](devemu::PresetStore &store) { crops = store.sceneCrops(own, 1, 2); });
        return crops;
    };
    // The crop of the window's record: its switch and the first entry's switch and left.
    const auto heldCrop = [&](bool *on, int *left) {
        const auto crops = heldCrops();
        if (!crops || crops->size() < 16 + 4 + 16 || (*crops)[0] == 0)
            return false;
        const devemu::Bytes &b = *crops;
        *on = b[16] == 1 && b[16 + 4 + 2] == 1;
        *left = b[16 + 4 + 3] | (b[16 + 4 + 4] << 8);
        return true;
    };

    // The window selected, its crop switched on and its left typed into the panel.
    const QPoint middle = onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2)));
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, middle);
    PropertyFrame *panel = centrePlugin->propertyPanel();
    ASSERT_NE(panel, nullptr);
    GatherWidget *cut = panel->layoutPage()->cutEditor();
    ASSERT_TRUE(waitUntil([&] { return cut->isVisible() && cut->checkBox()->isEnabled(); }, kShownMs))
        << "the panel offers the window's crop";
    if (!cut->checkBox()->isChecked())
        QTest::mouseClick(cut->checkBox(), Qt::LeftButton, {}, QPoint(6, cut->checkBox()->height() / 2));
    ASSERT_TRUE(cut->checkBox()->isChecked());
    ASSERT_TRUE(waitUntil([&] { return cut->xBox()->isEnabled(); }, kShownMs));
    // Narrower first: the crop stays within the input.
    for (SpinBoxEx *box : {cut->widthBox(), cut->xBox()}) {
        QLineEdit *edit = box->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        box->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, box == cut->xBox() ? QStringLiteral("100") : QStringLiteral("1600"));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    bool on = false;
    int left = 0;
    ASSERT_TRUE(waitUntil([&] { return heldCrop(&on, &left) && on && left != 0; }, kReplyMs))
        << "the device holds the crop (before: its scene held none): "
        << (heldCrops() ? arrayOf(*heldCrops()).toHex(' ').toStdString() : std::string("no crop block"));
    shoot(QStringLiteral("crop-from-panel"));

    // Two presets saved from their tiles, then ClearAll answered Yes.
    ASSERT_TRUE(clickSettingTool(QStringLiteral("PresetNew")));
    presetDialog *dialog = centre->getPresetDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, kShownMs));
    const auto stored = [&] {
        std::vector<int> presets;
        chain->withPort<devemu::PresetStore>([&](devemu::PresetStore &store) {
            for (int p = 0; p < 32; ++p)
                if (store.scene(own, std::uint8_t(p), 0))
                    presets.push_back(p);
        });
        return presets;
    };
    for (int tile : {3, 4}) {
        PresetDataFrame *frame = dialog->getPresetDataFrameById(tile);
        ASSERT_NE(frame, nullptr);
        if (!frame->getPresetDataStatus()) {
            saveFromTileMenu(frame);
            ASSERT_TRUE(waitUntil([&] { return !OperationDialog::isOpen() && frame->getPresetDataStatus(); }, kReplyMs));
        }
    }
    ASSERT_TRUE(waitUntil([&] { return stored().size() >= 2; }, kReplyMs)) << "the saves are held";
    CustomToolButton *clearAll = nullptr;
    for (CustomToolButton *b : dialog->findChildren<CustomToolButton *>())
        for (QLabel *label : b->findChildren<QLabel *>())
            if (label->text() == QLatin1String("ClearAll"))
                clearAll = b;
    ASSERT_NE(clearAll, nullptr);
    {
        // The main window asks the question.
        const std::unique_ptr<LumeoCore::Internal::MainWindow> asking = windowTellingResults();
        AnsweringBoxes yes;
        QSignalSpy clicked(clearAll, SIGNAL(clicked()));
        ASSERT_TRUE(waitUntil([&] { return clearAll->isVisible(); }, kShownMs)) << "ClearAll is offered";
        QTest::mouseClick(clearAll, Qt::LeftButton, {}, clearAll->rect().center());
        ASSERT_EQ(clicked.count(), 1) << "ClearAll took the click";
        EXPECT_TRUE(waitUntil([&] { return stored().empty(); }, kReplyMs))
            << "the device holds no preset (before: " << stored().size() << " stayed); clear writes: " << [&] {
                   std::string out;
                   for (const devemu::ReceivedRequest &r : chain->requests())
                       if (r.head.address == devemu::PresetStore::kClearRegister)
                           out += arrayOf(r.registerData).toHex(' ').toStdString() + "; ";
                   return out;
               }() << "; boxes: " << yes.told.join(" / ").toStdString();
    }
    shoot(QStringLiteral("clear-all"), dialog);
    dialog->hide();
}

TEST_F(SplicedPairFlow, AnOutputSetOnTheGroupKeepsEachPlaceAndARefusalNamesTheDeviceAndKeepsItsRecord)
{
    const QPoint place = heldScreens(*second).value(0).getLocation();
    ASSERT_GT(place.x(), 0);
    EXPECT_EQ(shownAt(secondDevice).x(), place.x()) << "the canvas shows the second device beside the first";
    EXPECT_EQ(heldScreens(*chain).value(0).getLocation(), QPoint(0, 0));

    const auto [told, width] = applyAnotherResolution();
    EXPECT_EQ(told, QStringLiteral("Set output successful!"));
    ASSERT_GT(width, 0);
    EXPECT_EQ(heldResolution(*chain).getResWActive(), width);
    EXPECT_EQ(heldResolution(*second).getResWActive(), width);
    EXPECT_EQ(heldScreens(*second).value(0).getLocation(), place) << "the second device keeps its place";
    QList<StateModel::OutputInfo> recorded;
    recordOf(secondDevice).getOutputInfoList(recorded);
    ASSERT_FALSE(recorded.isEmpty());
    EXPECT_EQ(recorded.first().getLocation(), place) << "and so does its record";
    EXPECT_EQ(shownAt(secondDevice).x(), place.x()) << "the canvas still shows two devices side by side";
    shoot(QStringLiteral("pair-output-set"));

    // The second device refuses every write from now on.
    const int heldWidth = heldResolution(*second).getResWActive();
    second->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
    const auto [refused, refusedWidth] = applyAnotherResolution();
    EXPECT_EQ(refused, QStringLiteral("Set output fail! (YH3-2)")) << "the failure names the device that refused";
    EXPECT_EQ(heldResolution(*chain).getResWActive(), refusedWidth);
    EXPECT_EQ(heldResolution(*second).getResWActive(), heldWidth);
    EXPECT_EQ(recordOf(secondDevice).getOutputResolution().getResWActive(), heldWidth)
        << "the refusing device's record stays what it holds";
    second->clearFaults();

    // The same setting again: the first device holds it already, the second now takes it.
    const auto [again, againWidth] = applyAnotherResolution(false);
    EXPECT_EQ(again, QStringLiteral("Set output successful!"));
    EXPECT_EQ(againWidth, refusedWidth);
    EXPECT_EQ(heldResolution(*second).getResWActive(), refusedWidth) << "the device that refused is given it";
    EXPECT_EQ(heldScreens(*second).value(0).getLocation(), place);
}

TEST_F(SplicedUnlikePairFlow, JoinedWithANarrowerSecondMemberTheyStandSideBySideWithoutOverlap)
{
    standSideBySide();
}

TEST_F(SplicedUnlikePairNarrowFirstFlow, JoinedWithANarrowerFirstMemberTheyStandSideBySideWithNoGap)
{
    standSideBySide();
}

// The members differ in width (the first's left screen is narrower): a pair, or a group of
// three whose third the group's grid puts below the first. After an output change on the
// group each member holds the new resolution on screens of it, and stands where the members
// before it end, on the devices, in the records and on both canvases; a restart reads the
// same.
struct UnlikeGroupRow
{
    const char *name;
    bool trio;
};

class UnlikeGroupOutputFlow : public SplicedUnlikePairNarrowFirstFlow,
                              public ::testing::WithParamInterface<UnlikeGroupRow>
{
protected:
    bool withThirdDevice() const override { return GetParam().trio; }
    void joinAtSetUp() override
    {
        SplicedUnlikePairNarrowFirstFlow::joinAtSetUp();
        if (HasFatalFailure() || !third)
            return;
        auto *registry = StateModel::DeviceBookModel::getInstance();
        ASSERT_EQ(registry->getAllCombineDevice().size(), 1) << "the pair is a group";
        const QString group = registry->getAllCombineDevice().first()->getCombinDevName();
        ASSERT_NO_FATAL_FAILURE(dragInTree(QStringLiteral("YH3-3"), group, 3));
        ASSERT_TRUE(waitUntil([&] { return heldScreens(*third).value(0).getLocation().y() > 0; }, kReplyMs))
            << "the third holds its place below the first";
    }
    void settle() override
    {
        EXPECT_TRUE(quietFor(
            [this] { return chain->requestCount() + second->requestCount() + (third ? third->requestCount() : 0); },
            300));
    }
    QList<std::pair<EmulatedDevice *, DeviceBaseInfo>> group() const
    {
        QList<std::pair<EmulatedDevice *, DeviceBaseInfo>> all{{chain.get(), device}, {second.get(), secondDevice}};
        if (third)
            all.append({third.get(), thirdDevice});
        return all;
    }
    static QRect heldArea(EmulatedDevice &member)
    {
        QRect area;
        for (const StateModel::OutputInfo &screen : heldScreens(member))
            area |= QRect(screen.getLocation(), screen.getSize());
        return area;
    }
    static QString text(const QRectF &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    // What is wrong with the group, empty when nothing: each member holds `resolution` (the
    // ones after the first on screens of that size), the second starts where the first ends,
    // the third below the taller of the two; each member's records hold its screens and
    // both canvases draw it where it holds them.
    QString groupWrong(QSize resolution, bool records = true)
    {
        QStringList wrong;
        const auto members = group();
        QList<QRect> areas;
        for (const auto &[emulated, member] : members)
            areas << heldArea(*emulated);
        QList<QPoint> wanted{QPoint(0, 0), QPoint(areas.at(0).x() + areas.at(0).width(), 0)};
        if (members.size() > 2)
            wanted << QPoint(0, qMax(areas.at(0).bottom(), areas.at(1).bottom()) + 1);
        GraphicsScene *program = centre->pgmContainer()->getScene();
        for (int m = 0; m < members.size(); ++m) {
            EmulatedDevice &emulated = *members.at(m).first;
            const DeviceBaseInfo &member = members.at(m).second;
            const QString name = QStringLiteral("YH3-%1").arg(m + 1);
            const StateModel::OutputPropertyData held = heldResolution(emulated);
            if (QSize(held.getResWActive(), held.getResHActive()) != resolution)
                wrong << QStringLiteral("%1 holds the resolution %2x%3").arg(name).arg(held.getResWActive()).arg(held.getResHActive());
            for (const StateModel::OutputInfo &screen : heldScreens(emulated))
                if (m > 0 ? screen.getSize() != resolution
                          : screen.getSize().width() > resolution.width() || screen.getSize().height() > resolution.height())
                    wrong << QStringLiteral("%1 holds a screen of %2x%3")
                                 .arg(name).arg(screen.getSize().width()).arg(screen.getSize().height());
            if (areas.at(m).topLeft() != wanted.at(m))
                wrong << QStringLiteral("%1 holds its screens at %2, not at %3,%4")
                             .arg(name, text(areas.at(m))).arg(wanted.at(m).x()).arg(wanted.at(m).y());
            if (records) {
                StateModel::OutputMosaicInfo pgmRecord;
                if (auto *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(member))
                    data->getOutputMosaicInfoPGM(pgmRecord);
                for (const StateModel::OutputMosaicInfo &record : {recordOf(member), pgmRecord}) {
                    QList<StateModel::OutputInfo> outputs;
                    record.getOutputInfoList(outputs);
                    QRect recorded;
                    for (const StateModel::OutputInfo &output : outputs)
                        recorded |= QRect(output.getLocation(), output.getSize());
                    if (recorded != areas.at(m))
                        wrong << QStringLiteral("%1's record holds %2").arg(name, text(recorded));
                }
            }
            for (GraphicsScene *canvas : {pvw(), program})
                if (shownRect(member, canvas) != QRectF(areas.at(m)))
                    wrong << QStringLiteral("the %1 canvas draws %2 at %3, it holds %4")
                                 .arg(canvas == program ? "program" : "preview", name, text(shownRect(member, canvas)),
                                      text(areas.at(m)));
        }
        return wrong.join(QStringLiteral("; "));
    }
    // The Output tool, the preset resolution of `width` picked with the arrow keys, and OK,
    // the question answered Yes; the page's last text once it told the outcome.
    QString applyResolutionOfWidth(int width)
    {
        QSignalSpy reports(settingPage(), &Tooldesk::TooldeskSetWidget::signal_statusReported);
        if (!clickSettingTool(QStringLiteral("Output")))
            return QStringLiteral("no Output tool");
        Tooldesk::TooldeskOutputWidget *dialog = settingPage()->outputWidget();
        if (!dialog || !waitUntil([&] { return dialog->isVisible(); }, kShownMs))
            return QStringLiteral("no output dialog");
        OutputResolutionFrame *frame = dialog->resolutionPage();
        ComboBoxEx *resolution = frame->comboBox_resolution;
        QTest::mouseClick(frame->radioButton_preset, Qt::LeftButton, {}, QPoint(8, frame->radioButton_preset->height() / 2));
        resolution->setFocus();
        const auto shownWidth = [&] {
            return QRegularExpression(QStringLiteral("^(\\d+)")).match(resolution->currentText()).captured(1).toInt();
        };
        for (int i = 0; i < resolution->count() && shownWidth() != width; ++i)
            QTest::keyClick(resolution, shownWidth() > width ? Qt::Key_Up : Qt::Key_Down);
        if (shownWidth() != width)
            return QStringLiteral("no resolution of that width");
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        const bool told = waitUntil(
            [&] { return !reports.isEmpty() && Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs);
        settle();
        return told ? reports.last().at(0).toString() : QStringLiteral("nothing told");
    }
    // The program ends and starts again; the group it reads selected in the device tree.
    void restartAndSelect()
    {
        auto *registry = StateModel::DeviceBookModel::getInstance();
        ASSERT_EQ(registry->getAllCombineDevice().size(), 1);
        const QString name = registry->getAllCombineDevice().first()->getCombinDevName();
        // The registry keeps the group for the next start.
        groupAtStart = true;
        thirdInGroupAtStart = third != nullptr;
        settle();
        unlistDevices();
        stopProgram();
        StateModelTest::resetModels();
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(listDevices(int(group().size())));
        showWindow();
        ASSERT_TRUE(syncBoth()) << "the start sync reads every member";
        settle();
        const auto selected = [&] { return registry->getCurSelDevice()->getDeviceData().size() == group().size(); };
        if (!selected()) {
            QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
            QWidget *row = nullptr;
            waitUntil([&] { return (row = rootRow(name)) != nullptr; }, kShownMs);
            ASSERT_NE(row, nullptr) << "the tree shows the group read at start, " << name.toStdString() << "; the registry holds "
                                    << registry->getAllCombineDevice().size() << " groups; rows: " << [&] {
                                           QStringList rows;
                                           for (QWidget *w : tree->deviceDrawer()->deviceDrawerFrameWidget()->findChildren<QWidget *>())
                                               if (QLatin1String(w->metaObject()->className()) == QLatin1String("RootItem"))
                                                   for (QLabel *label : w->findChildren<QLabel *>())
                                                       rows << label->text() + (w->isVisible() ? "" : "(hidden)");
                                           return rows.join(' ').toStdString();
                                       }() << " selected " << registry->getCurSelDevice()->getDeviceData().size();
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, 10));
        }
        ASSERT_TRUE(waitUntil(selected, kShownMs)) << "the group is selected";
        settle();
    }
};

TEST_P(UnlikeGroupOutputFlow, AfterAnOutputChangeEachMemberStandsWhereTheOnesBeforeItEndAlsoAfterARestart)
{
    ASSERT_EQ(groupWrong(QSize(1920, 1080)).toStdString(), "") << "joined, the members stand side by side";
    const int before = heldResolution(*chain).getResWActive();
    const auto [told, width] = applyAnotherResolution();
    EXPECT_EQ(told, QStringLiteral("Set output successful!"));
    const StateModel::OutputPropertyData taken = heldResolution(*chain);
    ASSERT_EQ(taken.getResWActive(), width);
    const QSize resolution(taken.getResWActive(), taken.getResHActive());
    ASSERT_NE(resolution, QSize(before, 1080)) << "another resolution was picked";
    EXPECT_EQ(groupWrong(resolution).toStdString(), "");
    shoot(QStringLiteral("unlike-group-output-%1").arg(GetParam().name));

    // A narrower one, from members that already moved once: the group closes up.
    EXPECT_EQ(applyResolutionOfWidth(1680), QStringLiteral("Set output successful!"));
    const StateModel::OutputPropertyData again = heldResolution(*chain);
    ASSERT_EQ(again.getResWActive(), 1680);
    const QSize last(again.getResWActive(), again.getResHActive());
    EXPECT_EQ(groupWrong(last).toStdString(), "");

    ASSERT_NO_FATAL_FAILURE(restartAndSelect());
    EXPECT_EQ(groupWrong(last).toStdString(), "") << "after a restart";
}

// A member refuses one block of an output change on the group (its resolution, then its
// screens): the failure names it, the Output page says when it holds another resolution,
// and the same setting applied again once it answers puts each member where the ones before
// it end.
TEST_P(UnlikeGroupOutputFlow, TheSameSettingAppliedAgainAfterAMemberRefusedABlockSetsTheGroupSideBySide)
{
    ASSERT_EQ(groupWrong(QSize(1920, 1080)).toStdString(), "") << "joined, the members stand side by side";
    const struct
    {
        const char *what;
        quint32 block;
        int width;
        bool otherResolution;
    } refusals[] = {{"the resolution refused", kResolutionBlock, 1680, true},
                    {"the screens refused", kScreenBlock, 1920, false}};
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        second->injectStandingFaultAtAddress(refusal.block, devemu::Fault::nak());
        EXPECT_EQ(applyResolutionOfWidth(refusal.width).toStdString(), "Set output fail! (YH3-2)");
        second->clearFaults();
        ASSERT_TRUE(clickSettingTool(QStringLiteral("Output")));
        Tooldesk::TooldeskOutputWidget *dialog = settingPage()->outputWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, kShownMs));
        auto *note = dialog->findChild<QLabel *>(QStringLiteral("OutputMembersDiffer"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->isVisibleTo(dialog), refusal.otherResolution) << note->text().toStdString();
        if (refusal.otherResolution) {
            EXPECT_TRUE(note->text().endsWith(QStringLiteral("YH3-2"))) << note->text().toStdString();
            dialog->grab().save(screenshotDir() + QStringLiteral("/output-members-differ-")
                                + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                                      .section(QLatin1Char('/'), -1)
                                + QStringLiteral(".png"));
        }
        dialog->setVisbleWindow(false);

        EXPECT_EQ(applyResolutionOfWidth(refusal.width).toStdString(), "Set output successful!");
        const StateModel::OutputPropertyData taken = heldResolution(*chain);
        ASSERT_EQ(taken.getResWActive(), refusal.width);
        EXPECT_EQ(groupWrong(QSize(taken.getResWActive(), taken.getResHActive())).toStdString(), "");
    }
    shoot(QStringLiteral("unlike-group-output-again-%1").arg(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Groups, UnlikeGroupOutputFlow,
                         ::testing::Values(UnlikeGroupRow{"Pair", false}, UnlikeGroupRow{"Trio", true}),
                         [](const ::testing::TestParamInfo<UnlikeGroupRow> &info) { return std::string(info.param.name); });

// Two logos applied to the group reach both members. After a start at which the first
// member's logo list could not be read, a third logo applied from the OSD page is told as not
// written to the first, which keeps what it holds; the second, whose pictures the dialog
// shows, keeps its two logos and takes the third beside them.
TEST_F(SplicedPictureFlow, ALogoAppliedAfterTheFirstMembersListCouldNotBeReadKeepsTheSecondsLogos)
{
    EXPECT_EQ(applyLogo(QColor(200, 40, 40), false).toStdString(), "");
    EXPECT_EQ(applyLogo(QColor(40, 200, 40), true).toStdString(), "");
    ASSERT_TRUE(waitUntil([&] { return heldLogos(*second).size() == 2 && heldLogos(*chain).size() == 2; }, kReplyMs))
        << "both members hold two logos: " << heldLogos(*chain).size() << ", " << heldLogos(*second).size();
    const auto firstHeld = heldLogos(*chain), secondHeld = heldLogos(*second);

    chain->injectStandingFaultAtAddress(devemu::FileStore::kLogoListRegister, devemu::Fault::nak());
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    chain->clearFaults();
    const QString told = applyLogo(QColor(40, 40, 200), true);
    EXPECT_TRUE(told.contains(QStringLiteral("The picture list of YH3-1 could not be read; nothing was written to it.")))
        << "told: " << told.toStdString();
    EXPECT_EQ(heldLogos(*chain), firstHeld) << "the first member keeps what it holds";
    ASSERT_TRUE(waitUntil([&] { return heldLogos(*second).size() == 3; }, kReplyMs))
        << "the second takes the new logo beside its own; it holds " << heldLogos(*second).size();
    const auto secondNow = heldLogos(*second);
    for (const auto &[number, file] : secondHeld) {
        ASSERT_TRUE(secondNow.count(number)) << "the second keeps logo " << int(number);
        EXPECT_EQ(secondNow.at(number), file) << "unchanged: logo " << int(number);
    }
    // Opened again, the page shows the three logos the second holds.
    Tooldesk::ToolDeskOSDWidget *osd = toolPlugin->widgetManager()->osdWidget();
    QTest::mouseClick(osd->addButton(PictureTool::LOGO), Qt::LeftButton);
    PictureTool::OSDExportTool *tool = osd->dialog(PictureTool::LOGO);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->tabWidget()->count(), 3);
    tool->hide();
}

// An input dropped on the second device of the group opens its window there, under the
// pointer, and the second device holds it; the first device is not written.
TEST_F(SplicedGroupFlow, AnInputDroppedOnTheSecondDeviceOpensWhereItWasDroppedAndThatDeviceHoldsIt)
{
    const QPointF corner = shownAt(secondDevice);
    ASSERT_GT(corner.x(), 0) << "the canvas shows the second device beside the first";
    const int firstHeld = windowsHeld(*chain), secondHeld = windowsHeld(*second);
    // A quarter into the second device, where the window fits whole.
    const QPointF at = corner + QPointF(240, 160);
    HeldWindow window = dropInputOn(at);
    ASSERT_NE(window, nullptr);
    EXPECT_LT(QLineF(window->scenePos(), at).length(), 8.0)
        << "the window opens where it was dropped: " << window->scenePos().x() << "," << window->scenePos().y()
        << " pos " << window->pos().x() << " parent " << (window->parentItem() ? window->parentItem()->scenePos().x() : -1.0)
        << " at " << at.x();
    auto *model = dynamic_cast<WindowModel *>(window->getModel());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getDeviceBaseList(), QList<DeviceBaseInfo>{secondDevice}) << "it lies on the second device";
    // A switched-on record at the window's place on the device: x and y from its fifth byte.
    const QPoint place = window->pos().toPoint();
    const auto holdsIt = [&](EmulatedDevice &member) {
        const QByteArray table = arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48));
        for (int i = 0; i < qMin(int(quint8(table.at(0))), 8); ++i) {
            const QByteArray record = table.mid(16 + 48 * i, 48);
            if (record.at(0) == 1 && qFromLittleEndian<qint32>(record.constData() + 5) == place.x()
                && qFromLittleEndian<qint32>(record.constData() + 9) == place.y())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(waitUntil([&] { return holdsIt(*second); }, kReplyMs))
        << "the second device holds the window at " << place.x() << "," << place.y() << ": "
        << arrayOf(second->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 3 * 48)).toHex().toStdString();
    EXPECT_GT(windowsHeld(*second), secondHeld);
    waitUntilQuietBoth();
    EXPECT_EQ(windowsHeld(*chain), firstHeld) << "the first device is not written";
    shoot(QStringLiteral("pair-dropped-on-second"));
}

// A window dropped on the second member lies there alone, held by it at its place on the
// canvas; the program started again draws it at the same place, on that member, and no
// device is written to move it.
TEST_F(SplicedGroupFlow, AWindowOnTheSecondMemberIsDrawnThereAgainAfterARestart)
{
    const QList<QRect> firstHeld = heldRects(*chain);
    WindowItem *window = dropInputOn(shownAt(secondDevice) + QPointF(240, 160));
    ASSERT_NE(window, nullptr);
    const QRect placed = drawnRect(window);
    EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    EXPECT_TRUE(heldRects(*second).contains(placed)) << "the second member holds it where it was dropped";
    EXPECT_EQ(heldRects(*chain), firstHeld) << "the first member is not written";

    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_TRUE(drawnOn(pvw(), secondDevice).contains(placed)) << "drawn again where it was, on the second member";
    EXPECT_FALSE(drawnOn(pvw(), device).contains(placed));
    EXPECT_EQ(heldAsDrawn(), QString());
    EXPECT_TRUE(heldRects(*second).contains(placed));
    EXPECT_EQ(heldRects(*chain), firstHeld) << "nor after the restart";
    shoot(QStringLiteral("pair-restart-second-member"));
}

// A click on a window of the second member highlights it there, by that member's own
// number, and tells the first member, which holds none of it, nothing.
TEST_F(SplicedGroupFlow, AWindowClickedIsHighlightedOnlyOnTheMemberHoldingIt)
{
    constexpr quint32 kSelectRegister = 0x13042004;
    HeldWindow window = dropInputOn(shownAt(secondDevice) + QPointF(240, 160));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, onCanvas(window->mapToScene(QPointF(20, 200))));
    waitUntilQuietBoth();
    const auto highlights = [&](EmulatedDevice &member, std::size_t from) {
        QStringList out;
        const std::vector<devemu::ReceivedRequest> all = member.requests();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].head.address == kSelectRegister)
                out << arrayOf(all[i].registerData).toHex(' ');
        return out;
    };
    // Something else clicked first, so the highlight changes.
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, onCanvas(shownAt(device) + QPointF(5, 5)));
    waitUntilQuietBoth();
    const std::size_t first = chain->requests().size(), other = second->requests().size();
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, onCanvas(window->mapToScene(QPointF(20, 200))));
    const int own = window->windowModel()->getDeviceWindowNum(secondDevice);
    const QString expected = QByteArray::fromHex("f2").append(char(16)).append(char(own)).toHex(' ');
    ASSERT_TRUE(waitUntil([&] { return highlights(*second, other).contains(expected); }, kReplyMs))
        << "the second member highlights its window " << own << ": " << highlights(*second, other).join(" / ").toStdString();
    waitUntilQuietBoth();
    EXPECT_EQ(highlights(*chain, first), QStringList()) << "the first member holds none of the window";
}

// A window moved by the mouse from the second member onto the first and back: each time
// the member it lies on holds it where it is drawn, the other holds none of it, and the
// program canvas after TAKE draws it where the devices hold it.
TEST_F(SplicedGroupFlow, AWindowMovedBetweenTheMembersIsHeldByTheMemberItIsDrawnOn)
{
    HeldWindow window = dropInputOn(shownAt(secondDevice) + QPointF(240, 160));
    ASSERT_NE(window, nullptr);
    waitUntilQuietBoth();
    ASSERT_EQ(heldAsDrawn(), QString());
    const struct
    {
        const char *what;
        DeviceBaseInfo *onto;
    } moves[] = {{"onto the first member", &device}, {"back onto the second", &secondDevice}};
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    for (const auto &move : moves) {
        SCOPED_TRACE(move.what);
        dragWindowTo(window, shownAt(*move.onto) + QPointF(400, 300));
        auto *model = window->windowModel();
        EXPECT_EQ(portsOf(model->getDeviceBaseList()), portsOf({*move.onto}));
        EXPECT_TRUE(shownRect(*move.onto).contains(QRectF(drawnRect(window)))) << "drawn whole on it";
        EXPECT_TRUE(drawnAtPoint(window, window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2))))
            << "and on top, no device drawn over it";
        EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
        const QRect placed = drawnRect(window);
        QTest::mouseClick(centre->takeButton(), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return heldAsDrawn(pgm).isEmpty(); }, kReplyMs))
            << "the program canvas: " << heldAsDrawn(pgm).toStdString();
        waitUntilQuietBoth();
        // The canvases take edits again once the take's transition has played.
        ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs)) << "the take ends";
        // The take builds the canvases again.
        window = nullptr;
        for (Programming::IGraphicsItem *item : pvw()->getWindowItemManger()->getItemListByType(65539))
            if (drawnRect(item) == placed)
                window = dynamic_cast<WindowItem *>(item);
        ASSERT_NE(window, nullptr) << "the preview still shows the window";
    }
    shoot(QStringLiteral("pair-moved-between-members"));
}

// A window dropped across the boundary of the two members: both hold it at the same
// place, the canvas draws it over both, and after a restart it is still one window on both.
TEST_F(SplicedGroupFlow, AWindowAcrossBothMembersIsDrawnOverBothAndStaysOnBothAfterARestart)
{
    const QPointF boundary = shownAt(secondDevice);
    // A drop opens it within the member under the pointer; a drag puts it across.
    HeldWindow window = dropInputOn(boundary + QPointF(-1200, 300));
    ASSERT_NE(window, nullptr);
    waitUntilQuietBoth();
    dragWindowTo(window, boundary + QPointF(-window->getwidth() / 2, 300));
    ASSERT_EQ(portsOf(window->windowModel()->getDeviceBaseList()), portsOf({device, secondDevice}))
        << "it lies across the boundary at " << window->scenePos().x();
    const QRect placed = drawnRect(window);
    EXPECT_TRUE(drawnAtPoint(window, boundary + QPointF(-40, 300 + 40))) << "drawn on the first member";
    EXPECT_TRUE(drawnAtPoint(window, boundary + QPointF(40, 300 + 40))) << "and on the second, over its item";
    EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();

    ASSERT_NO_FATAL_FAILURE(restartProgram());
    int across = 0;
    for (Programming::IGraphicsItem *item : pvw()->getWindowItemManger()->getItemListByType(65539))
        if (drawnRect(item) == placed)
            ++across;
    EXPECT_EQ(across, 1) << "one window, on both";
    EXPECT_EQ(heldAsDrawn(), QString());
    EXPECT_TRUE(heldRects(*chain).contains(placed));
    EXPECT_TRUE(heldRects(*second).contains(placed));
    shoot(QStringLiteral("pair-across-restarted"));
}

namespace {

struct UnreadMemberCase
{
    const char *name;
    bool trio;     // a group of three, the third below the first
    int refusing;  // the member that refuses its reads, from 0
    std::vector<quint32> refused;
};
void PrintTo(const UnreadMemberCase &row, std::ostream *out)
{
    *out << row.name;
}

// A group read at start, one of whose members refuses some of its reads from the start on.
class SplicedUnreadMemberFlow : public SplicedGroupFlow, public ::testing::WithParamInterface<UnreadMemberCase>
{
protected:
    SplicedUnreadMemberFlow()
    {
        thirdInGroupAtStart = GetParam().trio;
        startReadRefused = true;
    }
    bool withThirdDevice() const override { return GetParam().trio; }
    void beforeTheStartRead() override
    {
        // The main window, whose refreshes rebuild the tree.
        mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
        mainWindow->stopCheckHWDAtaChangedTimer();
        for (quint32 address : GetParam().refused)
            groupMembers().at(GetParam().refusing)->injectStandingFaultAtAddress(address, devemu::Fault::nak());
    }
    void TearDown() override
    {
        for (EmulatedDevice *member : {chain.get(), second.get(), third.get()})
            if (member)
                member->clearFaults();
        SplicedGroupFlow::TearDown();
        mainWindow.reset();
    }
    std::unique_ptr<LumeoCore::Internal::MainWindow> mainWindow;
    QList<DeviceBaseInfo> memberInfos() const
    {
        QList<DeviceBaseInfo> infos{device, secondDevice};
        if (GetParam().trio)
            infos << thirdDevice;
        return infos;
    }
    static QString nameOf(const DeviceBaseInfo &member)
    {
        return QStringLiteral("%1-%2").arg(member.getDeviceName()).arg(member.getDevIndex() + 1);
    }
    static DeviceItem *itemOf(GraphicsScene *canvas, const DeviceBaseInfo &member)
    {
        for (Programming::IGraphicsItem *item : canvas->getDeviceItemManager()->getItemListByType(65537))
            if (auto *model = dynamic_cast<DeviceModel *>(item->getModel()))
                if (model->getDeviceBaseInfo() == member)
                    return dynamic_cast<DeviceItem *>(item);
        return nullptr;
    }
    static QList<QRect> drawnScreens(GraphicsScene *canvas)
    {
        QList<QRect> screens;
        for (Programming::IGraphicsItem *item : canvas->getDeviceItemManager()->getItemListByType(65538))
            if (item->isVisible())
                screens << QRect(item->scenePos().toPoint(), QSize(qRound(item->getwidth()), qRound(item->getheight())));
        return sorted(screens);
    }
    static QList<QRect> sorted(QList<QRect> rects)
    {
        std::sort(rects.begin(), rects.end(), [](const QRect &a, const QRect &b) {
            return std::make_pair(a.y(), a.x()) < std::make_pair(b.y(), b.x());
        });
        return rects;
    }
    // The screens the members but `unread` hold, as the canvases are to draw them.
    QList<QRect> heldScreensBut(int unread) const
    {
        QList<QRect> held;
        const std::vector<EmulatedDevice *> members = groupMembers();
        for (int i = 0; i < int(members.size()); ++i)
            for (const StateModel::OutputInfo &screen : heldScreens(*members.at(i)))
                if (i != unread)
                    held << QRect(screen.getLocation(), screen.getSize());
        return sorted(held);
    }
    // What is wrong with how a canvas draws the members, empty when nothing: each at the
    // place it holds in the group, only `unread` (-1: none) as not read.
    QString drawnAsHeld(GraphicsScene *canvas, int unread) const
    {
        QStringList wrong;
        const QList<DeviceBaseInfo> infos = memberInfos();
        const std::vector<EmulatedDevice *> members = groupMembers();
        for (int i = 0; i < infos.size(); ++i) {
            DeviceItem *item = itemOf(canvas, infos.at(i));
            if (!item) {
                wrong << nameOf(infos.at(i)) + QStringLiteral(" is not drawn");
                continue;
            }
            const QPoint place = heldScreens(*members.at(i)).value(0).getLocation();
            if (item->scenePos().toPoint() != place)
                wrong << QStringLiteral("%1 is drawn at %2,%3, not at %4,%5")
                             .arg(nameOf(infos.at(i))).arg(item->scenePos().x()).arg(item->scenePos().y())
                             .arg(place.x()).arg(place.y());
            if (item->isNotRead() != (i == unread))
                wrong << nameOf(infos.at(i)) + (item->isNotRead() ? QStringLiteral(" is drawn as not read")
                                                                 : QStringLiteral(" is drawn as read"));
        }
        if (drawnScreens(canvas) != heldScreensBut(unread))
            wrong << QStringLiteral("%1 screens drawn, not the %2 the read members hold")
                         .arg(drawnScreens(canvas).size()).arg(heldScreensBut(unread).size());
        return wrong.join(QStringLiteral("; "));
    }
    // The device tree's member rows that say they are not read.
    QStringList rowsNotRead() const
    {
        QStringList rows;
        for (QWidget *w : tree->deviceDrawer()->deviceDrawerFrameWidget()->findChildren<QWidget *>())
            if (QLatin1String(w->metaObject()->className()) == QLatin1String("SecondItem"))
                for (QLabel *label : w->findChildren<QLabel *>())
                    if (label->text().contains(QStringLiteral("not read")))
                        rows << label->text();
        return rows;
    }
    // The operator clicks the group's row; what the page then told of the read.
    QString selectGroup()
    {
        QSignalSpy reports(settingPage(), &Tooldesk::TooldeskSetWidget::signal_statusReported);
        QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
        QWidget *group = rootRow(QStringLiteral("Stitching1"));
        if (!group)
            return QStringLiteral("no group row");
        QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(group->width() / 2, 10));
        if (!waitUntil([&] { return !reports.isEmpty(); }, kReplyMs))
            return QStringLiteral("nothing told");
        waitUntilQuietBoth();
        return reports.last().at(0).toString();
    }
};

} // namespace

// One member of a group refuses its reads at start: only it is marked not read. The others
// are drawn on both canvases at their places with the screens they hold, the failed one at
// its own place in the group; the tree, the read on selection and the Output page name it
// alone. Once it answers, selecting the group reads it, and it is drawn as it holds.
TEST_P(SplicedUnreadMemberFlow, OnlyTheMemberWhoseReadFailedIsNotReadAndItIsDrawnAtItsPlace)
{
    const UnreadMemberCase &row = GetParam();
    const QList<DeviceBaseInfo> infos = memberInfos();
    const DeviceBaseInfo failed = infos.at(row.refusing);
    const QString named = QStringLiteral("(%1)").arg(nameOf(failed));
    for (const DeviceBaseInfo &member : infos) {
        const StateModel::DeviceControlData *data =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(member);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->getReadFailed(), member == failed) << nameOf(member).toStdString();
    }
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    for (GraphicsScene *canvas : {pvw(), pgm}) {
        SCOPED_TRACE(canvas == pgm ? "program" : "preview");
        EXPECT_TRUE(waitUntil([&] { return drawnAsHeld(canvas, row.refusing).isEmpty(); }, kReplyMs))
            << drawnAsHeld(canvas, row.refusing).toStdString();
    }
    shoot(QStringLiteral("group-member-not-read-%1").arg(row.name));

    // Still refusing: the read on selection names it alone, so do the tree and the page.
    EXPECT_EQ(selectGroup().toStdString(), ("The device could not be read again. " + named).toStdString());
    EXPECT_EQ(rowsNotRead().join('|').toStdString(), (nameOf(failed) + QStringLiteral(" (not read)")).toStdString());
    ASSERT_TRUE(clickSettingTool(QStringLiteral("Output")));
    Tooldesk::TooldeskOutputWidget *dialog = settingPage()->outputWidget();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, kShownMs));
    auto *notice = dialog->findChild<QLabel *>(QStringLiteral("TooldeskTabNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisibleTo(dialog));
    EXPECT_TRUE(notice->text().endsWith(named)) << notice->text().toStdString();
    dialog->setVisbleWindow(false);
    for (GraphicsScene *canvas : {pvw(), pgm})
        EXPECT_EQ(drawnAsHeld(canvas, row.refusing).toStdString(), "") << (canvas == pgm ? "program" : "preview");

    // It answers again; the operator selects the group once more.
    for (EmulatedDevice *member : groupMembers())
        member->clearFaults();
    EXPECT_EQ(selectGroup().toStdString(), "The device was read again.");
    for (GraphicsScene *canvas : {pvw(), pgm}) {
        SCOPED_TRACE(canvas == pgm ? "program" : "preview");
        EXPECT_TRUE(waitUntil([&] { return drawnAsHeld(canvas, -1).isEmpty(); }, kReplyMs))
            << drawnAsHeld(canvas, -1).toStdString();
    }
    EXPECT_EQ(rowsNotRead().join('|').toStdString(), "");
    shoot(QStringLiteral("group-member-read-again-%1").arg(row.name));
}

// A layout picked on the Stitching strip while one member is not read: the members read
// take it, the one not read is written nothing (its records are stand-ins) and is told.
// Once it answers, selecting the group reads it: it still holds its own screens, and both
// canvases draw every member as it holds.
TEST_P(SplicedUnreadMemberFlow, ALayoutPickedWhileAMemberIsNotReadLeavesItAsItHolds)
{
    const UnreadMemberCase &row = GetParam();
    const std::vector<EmulatedDevice *> members = groupMembers();
    EmulatedDevice &unread = *members.at(row.refusing);
    const auto screensOf = [](EmulatedDevice &member) {
        QList<QRect> rects;
        for (const StateModel::OutputInfo &screen : heldScreens(member))
            rects << QRect(screen.getLocation(), screen.getSize());
        return rects;
    };
    const QList<QRect> held = screensOf(unread);
    ASSERT_FALSE(held.isEmpty());
    const auto splitOf = [](EmulatedDevice &member) {
        const QByteArray block = arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock, 16));
        return (int(quint8(block.at(1))) << 16) | int(quint8(block.at(2)));
    };
    Tooldesk::TooldeskSetWidget *page = settingPage();
    int pick = -1, picked = 0;
    for (int i = 0; i < page->layoutButtons().size() && pick < 0; ++i)
        if (auto *layout = qobject_cast<CToolDeskSetButton *>(page->layoutButtons().at(i))) {
            bool heldByNone = true;
            for (EmulatedDevice *member : members)
                heldByNone = heldByNone && splitOf(*member) != layout->getControlNo();
            if (heldByNone) {
                pick = i;
                picked = layout->getControlNo();
            }
        }
    ASSERT_GE(pick, 0) << "the strip offers a layout no member holds";
    QLabel *told = mainWindow->fancyWidget()->messageLabel();
    told->clear();
    page->layoutBox()->show();
    {
        LumeoTest::ModalAnswer sure(LumeoTest::ModalAction::click(QStringLiteral("Yes")), kShownMs);
        QWidget *button = page->layoutButtons().at(pick);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    page->layoutBox()->hide();
    EXPECT_TRUE(waitUntil([&] { return !pvw()->getWindowItemManger()->isWindowWriteAwaited(); },
                          std::max(kReplyMs, WindowWrite::readWaitMs * 2)))
        << "the layout ends";
    waitUntilQuietBoth();
    for (int i = 0; i < int(members.size()); ++i)
        if (i != row.refusing) {
            EXPECT_EQ(splitOf(*members.at(i)), picked) << "member " << i + 1 << " takes the layout";
        }
    EXPECT_EQ(screensOf(unread), held) << "the member not read is written nothing";
    EXPECT_TRUE(told->text().contains(nameOf(memberInfos().at(row.refusing)))) << told->text().toStdString();

    // A window of a member read dragged into the one not read is taken back, told why.
    WindowItem *window = dropInputOn(shownAt(memberInfos().at(row.refusing == 0 ? 1 : 0)) + QPointF(240, 160));
    ASSERT_NE(window, nullptr);
    waitUntilQuietBoth();
    const QPointF placed = window->scenePos();
    boxes.told.clear();
    dragWindowTo(window, shownAt(memberInfos().at(row.refusing)) + QPointF(200, 200));
    EXPECT_TRUE(waitUntil([&] { return boxes.told.join('|').contains(QStringLiteral("was not read")); }, kShownMs))
        << boxes.told.join(" / ").toStdString() << "; the window at " << window->scenePos().x() << ","
        << window->scenePos().y() << " from " << placed.x() << "," << placed.y() << ", the member not read at "
        << shownAt(memberInfos().at(row.refusing)).x() << "," << shownAt(memberInfos().at(row.refusing)).y();
    EXPECT_EQ(window->scenePos(), placed) << "the drag is taken back";

    for (EmulatedDevice *member : members)
        member->clearFaults();
    EXPECT_EQ(selectGroup().toStdString(), "The device was read again.");
    EXPECT_EQ(screensOf(unread), held) << "nor at the selection that reads it";
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    for (GraphicsScene *canvas : {pvw(), pgm}) {
        SCOPED_TRACE(canvas == pgm ? "program" : "preview");
        EXPECT_TRUE(waitUntil([&] { return drawnAsHeld(canvas, -1).isEmpty(); }, kReplyMs))
            << drawnAsHeld(canvas, -1).toStdString();
    }
    shoot(QStringLiteral("group-layout-while-not-read-%1").arg(row.name));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SplicedUnreadMemberFlow,
    ::testing::Values(UnreadMemberCase{"PairSecondScreensAndWindows", false, 1, {0x13030000, 0x13020000}},
                      UnreadMemberCase{"PairFirstScenes", false, 0, {0x13400000}},
                      UnreadMemberCase{"TrioSecondScreensAndWindows", true, 1, {0x13030000, 0x13020000}},
                      UnreadMemberCase{"TrioThirdScenes", true, 2, {0x13400000}}),
    [](const ::testing::TestParamInfo<UnreadMemberCase> &info) { return std::string(info.param.name); });

namespace {

// The pair with the preset dialog open and the main window's status bar, where the
// preset outcomes are told; the window's own polling keeps out of the devices' way.
class SplicedPresetFlow : public SplicedGroupFlow
{
protected:
    void SetUp() override
    {
        SplicedGroupFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
        mainWindow->stopCheckHWDAtaChangedTimer();
        bar = mainWindow->fancyWidget();
    }
    void TearDown() override
    {
        if (dialog)
            dialog->hide();
        // The window's device check must not tick while the relay client goes, and the
        // pushed-data sync a read through the window started goes with the window, before it.
        if (mainWindow) {
            mainWindow->stopCheckHWDAtaChangedTimer();
            waitUntilQuietBoth();
            mainWindow.reset();
        }
        SplicedGroupFlow::TearDown();
    }
    // A window on the first device, and the preset dialog opened by PresetNew.
    void openDialogWithAWindow()
    {
        ASSERT_NE(dropInputOn(shownAt(device) + QPointF(240, 160)), nullptr);
        ASSERT_TRUE(waitUntil([&] { return windowsHeld(*chain) > 0; }, kReplyMs)) << "the first device holds the window";
        waitUntilQuietBoth();
        ASSERT_TRUE(clickSettingTool(QStringLiteral("PresetNew"))) << "PresetNew is offered";
        dialog = centre->getPresetDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, kShownMs)) << "the preset dialog opens";
        dialog->move(page->geometry().right() - dialog->width(), page->geometry().bottom() - dialog->height());
    }
    // A window on the first device, and the dialog of the tool bar's Save Preset.
    void openSaveDialogWithAWindow()
    {
        ASSERT_NE(dropInputOn(shownAt(device) + QPointF(240, 160)), nullptr);
        ASSERT_TRUE(waitUntil([&] { return windowsHeld(*chain) > 0; }, kReplyMs)) << "the first device holds the window";
        waitUntilQuietBoth();
        QPushButton *saveButton = nullptr;
        for (QPushButton *b : centrePlugin->getSplitter()->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Save Preset"))
                saveButton = b;
        ASSERT_NE(saveButton, nullptr) << "the tool bar offers Save Preset";
        ASSERT_TRUE(waitUntil([&] { return saveButton->isVisible() && saveButton->isEnabled(); }, kShownMs));
        QTest::mouseClick(saveButton, Qt::LeftButton);
        dialog = centre->getPresetDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil([&] { return dialog->isVisible() && dialog->isOnlySupportSave(); }, kShownMs));
        dialog->move(page->geometry().right() - dialog->width(), page->geometry().bottom() - dialog->height());
    }
    bool presetHeld(EmulatedDevice &member, int tile)
    {
        bool stored = false;
        member.withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
            stored = presets.scene(RegisterSpace{0, 0, 0, 0}, tile, 0).has_value();
        });
        return stored;
    }
    // The save from the tile's menu, once every device answered; the status bar's text.
    QString saveTile(PresetDataFrame *tile)
    {
        bar->messageLabel()->clear();
        const auto [entries, told] = saveFromTileMenu(tile);
        if (!entries.contains(QStringLiteral("Save|")))
            return QStringLiteral("no Save in the menu: ") + entries;
        waitUntil([&] { return !OperationDialog::isOpen() && !bar->messageLabel()->text().isEmpty(); }, kReplyMs);
        waitUntilQuietBoth();
        return bar->messageLabel()->text();
    }
    // The mode a member's record holds (0 cut, 1 take).
    static int recordedMode(const DeviceBaseInfo &member)
    {
        StateModel::GlobalInfo global;
        if (auto *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(member))
            data->getGlobalInfo(global);
        return int(global.getWorkMode());
    }
    // The Work Mode dialog opened from Mode Switch; its button for `mode` (0 cut, 1 take).
    QPushButton *modeButton(int mode)
    {
        if (!clickSettingTool(QStringLiteral("ModeSwitch")))
            return nullptr;
        QPushButton *button = nullptr;
        waitUntil(
            [&] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *dialog = qobject_cast<WorkModeSetting *>(w); dialog && dialog->isVisible())
                        for (QPushButton *b : dialog->findChildren<QPushButton *>())
                            if (b->property(mode == 0 ? "isSpliceMode" : "isTakeMode").isValid())
                                button = b;
                return button != nullptr;
            },
            kShownMs);
        return button;
    }
    // A mode picked in the dialog; whether the switch ended.
    bool pickMode(int mode)
    {
        QPushButton *button = modeButton(mode);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs);
    }
    // The canvas in Cut mode shows one canvas alone, in take mode both; -1 when it is neither.
    int canvasMode() const
    {
        const int shown = centre->workMode() == 0 ? 0 : 1;
        return shown == (centre->pgmContainer()->isVisible() && centre->pvwContainer()->isVisible() ? 1 : 0) ? shown
                                                                                                               : -1;
    }
    // The mode the dialog marks current.
    int markedMode()
    {
        QPushButton *cut = modeButton(0);
        const int marked = !cut ? -1 : cut->property("isSpliceMode").toString() == QLatin1String("select") ? 0 : 1;
        if (cut)
            cut->window()->hide();
        return marked;
    }
    std::unique_ptr<LumeoCore::Internal::MainWindow> mainWindow;
    FancyWidget *bar = nullptr;
    presetDialog *dialog = nullptr;
};

} // namespace

// A save that one device, the other, or both refuse: the status bar names those that
// refused, as the tree shows them; each record holds what its device holds, and the tile is
// marked saved only where a device holds the preset. Saved again with both answering, it
// is marked and the text says so.
TEST_F(SplicedPresetFlow, APresetSaveSomeDevicesRefuseNamesThemAndTheTileShowsWhatTheDevicesHold)
{
    ASSERT_NO_FATAL_FAILURE(openDialogWithAWindow());
    const struct
    {
        const char *what;
        int tile;
        bool firstRefuses, secondRefuses;
        const char *told;
    } cases[] = {
        {"the first refuses", 3, true, false, "   Save Preset Fail! (YH3-1)"},
        {"the second refuses", 4, false, true, "   Save Preset Fail! (YH3-2)"},
        {"both refuse", 5, true, true, "   Save Preset Fail! (YH3-1, YH3-2)"},
    };
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        PresetDataFrame *tile = dialog->getPresetDataFrameById(row.tile);
        ASSERT_NE(tile, nullptr);
        ASSERT_FALSE(tile->getPresetDataStatus());
        if (row.firstRefuses)
            chain->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
        if (row.secondRefuses)
            second->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
        const QString told = saveTile(tile);
        chain->clearFaults();
        second->clearFaults();
        // Both devices' answers race on their own links: the names come in the order they answered.
        QString expected = QLatin1String(row.told);
        if (row.firstRefuses && row.secondRefuses && told.contains(QStringLiteral("(YH3-2, YH3-1)")))
            expected.replace(QStringLiteral("(YH3-1, YH3-2)"), QStringLiteral("(YH3-2, YH3-1)"));
        EXPECT_EQ(told.toStdString(), expected.toStdString());
        EXPECT_EQ(bar->messageLabel()->styleSheet(), QStringLiteral("#pLabelMsg{color:#ff0000;}"));
        EXPECT_EQ(presetHeld(*chain, row.tile), !row.firstRefuses);
        EXPECT_EQ(presetHeld(*second, row.tile), !row.secondRefuses);
        EXPECT_EQ(scenes->getUnspliceingPresetIsHasData(device, row.tile), !row.firstRefuses)
            << "the first device's record holds what the device holds";
        EXPECT_EQ(scenes->getUnspliceingPresetIsHasData(secondDevice, row.tile), !row.secondRefuses)
            << "the second device's record holds what the device holds";
        EXPECT_EQ(tile->getPresetDataStatus(), !(row.firstRefuses && row.secondRefuses))
            << "the tile is marked saved where a device holds the preset";
        shoot(QStringLiteral("pair-preset-save-refused-") + QString::number(row.tile), dialog);
        waitUntilQuietBoth();
    }
    PresetDataFrame *tile = dialog->getPresetDataFrameById(5);
    EXPECT_EQ(saveTile(tile), QStringLiteral("   Save Preset Successful!"));
    EXPECT_TRUE(presetHeld(*chain, 5));
    EXPECT_TRUE(presetHeld(*second, 5));
    EXPECT_TRUE(tile->getPresetDataStatus());
}

// A preset renamed through the tile's pencil while the second device refuses: the status
// bar names it, the tile shows the old name again, the first device holds the new name and
// the second does not.
TEST_F(SplicedPresetFlow, APresetRenameOneDeviceRefusesNamesItAndTheTileShowsTheOldName)
{
    constexpr int kTile = 6;
    ASSERT_NO_FATAL_FAILURE(openDialogWithAWindow());
    PresetDataFrame *tile = dialog->getPresetDataFrameById(kTile);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(saveTile(tile), QStringLiteral("   Save Preset Successful!"));
    ASSERT_TRUE(tile->getPresetDataStatus());
    const QString oldName = tile->getPresetName();
    QToolButton *pencil = nullptr;
    for (QToolButton *b : tile->findChildren<QToolButton *>())
        if (b->property("isPresetRename").toBool())
            pencil = b;
    ASSERT_NE(pencil, nullptr);
    ASSERT_TRUE(waitUntil([&] { return pencil->isVisible(); }, kShownMs));

    bar->messageLabel()->clear();
    second->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
    whenShown(tile, modal, [](QWidget *box) {
        QLineEdit *field = box->findChild<QLineEdit *>();
        if (!field)
            return;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Stage"));
        if (QPushButton *ok = box->findChild<QPushButton *>(QStringLiteral("BxOkButton")))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    const std::size_t asked = chain->requests().size();
    boxes.pause();
    QTest::mouseClick(pencil, Qt::LeftButton);
    boxes.resume();
    EXPECT_EQ(tile->getPresetName(), QStringLiteral("Stage")) << "the dialog took the name";
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto requests = chain->requests();
            for (std::size_t i = asked; i < requests.size(); ++i)
                if (QByteArray(reinterpret_cast<const char *>(requests[i].registerData.data()),
                               int(requests[i].registerData.size()))
                        .contains("Stage"))
                    return true;
            return false;
        },
        20000))
        << "the first device is given the new name";
    EXPECT_TRUE(waitUntil([&] { return !bar->messageLabel()->text().isEmpty(); }, 50000)) << "the outcome is told";
    waitUntilQuietBoth();
    second->clearFaults();
    EXPECT_EQ(bar->messageLabel()->text(), QStringLiteral("   Rename preset fail! (YH3-2)"));
    const auto recordedName = [&](const DeviceBaseInfo &member) {
        StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(
            CommonType::DEVICEMODEL_NORMAL, member, kTile);
        return scene ? scene->getRenameScenes().getRename() : QStringLiteral("no record");
    };
    EXPECT_NE(recordedName(secondDevice), QStringLiteral("Stage")) << "the refusing device's record keeps its name";
    EXPECT_EQ(recordedName(device), QStringLiteral("Stage")) << "the first device's record holds what it took";
    EXPECT_EQ(tile->getPresetName(), oldName) << "the tile shows the old name again";
    shoot(QStringLiteral("pair-preset-rename-refused"), dialog);
}

// A preset loaded by a click on its tile while one device refuses: the status bar names
// it, its record keeps the preset it holds, and the tile marked loaded is the one the
// group's first device holds.
TEST_F(SplicedPresetFlow, APresetLoadOneDeviceRefusesNamesItAndTheTileShowsWhatTheDevicesHold)
{
    ASSERT_NO_FATAL_FAILURE(openDialogWithAWindow());
    PresetDataFrame *seven = dialog->getPresetDataFrameById(7);
    PresetDataFrame *eight = dialog->getPresetDataFrameById(8);
    ASSERT_EQ(saveTile(seven), QStringLiteral("   Save Preset Successful!"));
    ASSERT_EQ(saveTile(eight), QStringLiteral("   Save Preset Successful!"));
    const auto loadingOf = [](const DeviceBaseInfo &member) {
        auto *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(member);
        return data ? int(data->getILoadingScenesNo()) : -100;
    };
    const struct
    {
        const char *what;
        bool firstRefuses;
        const char *told;
    } cases[] = {
        {"the second refuses", false, "   Load preset fail! (YH3-2)"},
        {"the first refuses", true, "   Load preset fail! (YH3-1)"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        // Both start on preset 8.
        QTest::mouseClick(eight, Qt::LeftButton, {}, eight->rect().center());
        ASSERT_TRUE(waitUntil([&] { return loadingOf(device) == 8 && loadingOf(secondDevice) == 8; }, kReplyMs));
        waitUntilQuietBoth();
        ASSERT_TRUE(eight->isLoading());
        bar->messageLabel()->clear();
        EmulatedDevice &refusing = row.firstRefuses ? *chain : *second;
        refusing.injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
        QTest::mouseClick(seven, Qt::LeftButton, {}, seven->rect().center());
        EXPECT_TRUE(waitUntil([&] { return !bar->messageLabel()->text().isEmpty(); }, kReplyMs)) << "the outcome is told";
        waitUntilQuietBoth();
        refusing.clearFaults();
        EXPECT_EQ(bar->messageLabel()->text(), QLatin1String(row.told));
        // The refusal's read-back may still be filling the records in.
        const DeviceBaseInfo refused = row.firstRefuses ? device : secondDevice;
        EXPECT_TRUE(waitUntil([&] { return loadingOf(refused) == 8; }, kReplyMs))
            << "a refusing device's record keeps its preset, not " << loadingOf(refused);
        // Whichever answered first, the device that loaded is not read back.
        const DeviceBaseInfo loaded = row.firstRefuses ? secondDevice : device;
        EXPECT_TRUE(waitUntil([&] { return loadingOf(loaded) == 7; }, kReplyMs))
            << "the device that loaded holds 7, not " << loadingOf(loaded);
        EXPECT_EQ(seven->isLoading(), !row.firstRefuses) << "the tile marked is the first device's preset";
        EXPECT_EQ(eight->isLoading(), row.firstRefuses);
        shoot(QStringLiteral("pair-preset-load-refused-") + QString::number(row.firstRefuses ? 1 : 2), dialog);
    }
}

namespace {

// A preset load one member refuses, the member's windows moved since the preset was saved.
class SplicedRefusedLoadFlow : public SplicedPresetFlow
{
protected:
    // The window the preview canvas draws on a member alone.
    WindowItem *windowOn(const DeviceBaseInfo &member) const
    {
        for (Programming::IGraphicsItem *item : pvw()->getWindowItemManger()->getItemListByType(65539))
            if (auto *model = dynamic_cast<WindowModel *>(item->getModel()))
                if (model->getDeviceBaseList() == QList<DeviceBaseInfo>{member})
                    return dynamic_cast<WindowItem *>(item);
        return nullptr;
    }
    // Each member's window dragged to `at` from where the member starts.
    void moveWindowsTo(QPointF at)
    {
        // The dialog stands aside while the operator drags on the canvas.
        const QPoint dialogAt = dialog->pos();
        dialog->hide();
        for (const DeviceBaseInfo &member : {device, secondDevice}) {
            WindowItem *window = windowOn(member);
            ASSERT_NE(window, nullptr) << "a window on " << member.getCommPortName().toStdString();
            dragWindowTo(window, shownAt(member) + at);
        }
        dialog->show();
        dialog->move(dialogAt);
        ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    }
    // Preset 7 saved with a window on each member, preset 8 with both moved, the windows
    // moved once more; then preset 7 loaded while one member refuses: that member keeps the
    // windows it holds, on the device and on the canvas, the other takes the preset's, and
    // neither an accepted edit nor a restart brings the refused preset onto it. With
    // `lateMs`, the refusing member answers the last drag's window table that late.
    void loadRefusedBy(bool firstRefuses, int lateMs = 0)
    {
        ASSERT_NE(dropInputOn(shownAt(secondDevice) + QPointF(240, 160)), nullptr);
        ASSERT_NO_FATAL_FAILURE(openDialogWithAWindow());
        ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
        PresetDataFrame *seven = dialog->getPresetDataFrameById(7);
        PresetDataFrame *eight = dialog->getPresetDataFrameById(8);
        EmulatedDevice &refusing = firstRefuses ? *chain : *second;
        EmulatedDevice &loading = firstRefuses ? *second : *chain;
        const QList<QRect> inSeven = heldRects(loading);
        ASSERT_EQ(saveTile(seven), QStringLiteral("   Save Preset Successful!"));
        ASSERT_NO_FATAL_FAILURE(moveWindowsTo(QPointF(600, 400)));
        ASSERT_EQ(saveTile(eight), QStringLiteral("   Save Preset Successful!"));
        if (lateMs > 0)
            refusing.injectFaultAtAddress(kWindowTable, devemu::Fault::delay(lateMs));
        ASSERT_NO_FATAL_FAILURE(moveWindowsTo(QPointF(900, 200)));
        const QList<QRect> kept = heldRects(refusing);
        ASSERT_NE(kept, inSeven);

        bar->messageLabel()->clear();
        refusing.injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
        QTest::mouseClick(seven, Qt::LeftButton, {}, seven->rect().center());
        EXPECT_TRUE(waitUntil([&] { return !bar->messageLabel()->text().isEmpty(); }, kReplyMs)) << "the outcome is told";
        waitUntilQuietBoth();
        refusing.clearFaults();
        EXPECT_EQ(bar->messageLabel()->text(),
                  QStringLiteral("   Load preset fail! (%1)").arg(firstRefuses ? "YH3-1" : "YH3-2"));
        EXPECT_EQ(heldRects(refusing), kept) << "the refusing member keeps its windows";
        EXPECT_TRUE(waitUntil([&] { return heldRects(loading) == inSeven; }, kReplyMs)) << "the other loaded the preset";
        EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs))
            << "the canvas draws what each member holds: " << heldAsDrawn().toStdString();
        shoot(QStringLiteral("pair-preset-load-refused-read-back-") + QString::number(firstRefuses ? 1 : 2));

        // An accepted edit of the member that loaded carries nothing of the refused preset.
        WindowItem *other = windowOn(firstRefuses ? secondDevice : device);
        ASSERT_NE(other, nullptr);
        dialog->hide();
        dragWindowTo(other, other->scenePos() + QPointF(120, 80));
        EXPECT_TRUE(waitUntil([&] { return heldRects(loading) != inSeven; }, kReplyMs)) << "the edit is written";
        EXPECT_EQ(heldRects(refusing), kept) << "the refusing member still holds its own windows";
        EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();

        dialog->hide();
        dialog = nullptr;
        ASSERT_NO_FATAL_FAILURE(restartProgram());
        EXPECT_EQ(heldRects(refusing), kept);
        EXPECT_EQ(heldAsDrawn(), QString()) << "after a restart";
    }
};

} // namespace

TEST_F(SplicedRefusedLoadFlow, APresetLoadTheSecondRefusesLeavesItDrawnWithTheWindowsItHolds)
{
    loadRefusedBy(false);
}

TEST_F(SplicedRefusedLoadFlow, APresetLoadTheFirstRefusesLeavesItDrawnWithTheWindowsItHolds)
{
    loadRefusedBy(true);
}

// The drag's window write ends with a second write after the table's answer: a late answer
// (as on a loaded machine) leaves the devices quiet while the drag is not yet written whole.
TEST_F(SplicedRefusedLoadFlow, APresetLoadTheSecondRefusesAfterALateAnsweredDragLeavesItDrawnWithTheWindowsItHolds)
{
    loadRefusedBy(false, 1500);
}

namespace {

// The preset numbers a device was told to load since `from` (its request count then).
std::vector<int> loadsSince(EmulatedDevice &member, std::size_t from)
{
    std::vector<int> loads;
    const auto requests = member.requests();
    for (std::size_t i = from; i < requests.size(); ++i)
        if (requests[i].head.address == devemu::PresetStore::kLoadPvwRegister && !requests[i].registerData.empty())
            loads.push_back(requests[i].registerData.front());
    return loads;
}

} // namespace

// The Save Preset button's dialog: a click on a tile saves the canvas there and then loads
// it. With both devices answering, both hold the preset and load it, and the status bar
// says the save succeeded; with one refusing, the status bar names it as failing the save,
// nothing is loaded, and the tiles keep the preset the devices hold. The save's answers
// are never dropped as those of an earlier operation.
TEST_F(SplicedPresetFlow, ATileClickedInTheSaveDialogSavesThenLoadsAndARefusedSaveIsToldAndLoadsNothing)
{
    ASSERT_NO_FATAL_FAILURE(openSaveDialogWithAWindow());

    const auto currentOf = [](const DeviceBaseInfo &member) {
        auto *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(member);
        return data ? int(data->getCurrentScenesNo()) : -100;
    };
    const struct
    {
        const char *what;
        int tile;
        bool firstRefuses, secondRefuses;
        bool secondLate; // answers after the save's wait ended: the batch came too late
        const char *told;
    } cases[] = {
        {"both answer", 9, false, false, false, "   Save Preset Successful!"},
        {"the second refuses", 10, false, true, false, "   Save Preset Fail! (YH3-2)"},
        {"the first refuses", 11, true, false, false, "   Save Preset Fail! (YH3-1)"},
        {"the second answers late", 12, false, false, true, "   Save Preset Fail! (YH3-1, YH3-2)"},
    };
    const int saveWait = presetDialog::saveWaitMs;
    logcapture::QtMessageCapture log;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        PresetDataFrame *tile = dialog->getPresetDataFrameById(row.tile);
        ASSERT_NE(tile, nullptr);
        ASSERT_FALSE(tile->getPresetDataStatus());
        const std::size_t firstFrom = chain->requests().size(), secondFrom = second->requests().size();
        if (row.firstRefuses)
            chain->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
        if (row.secondRefuses)
            second->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
        if (row.secondLate) {
            presetDialog::saveWaitMs = 800;
            second->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::delay(2500));
        }
        bar->messageLabel()->clear();
        log.clear();
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        EXPECT_TRUE(waitUntil([&] { return !OperationDialog::isOpen() && !bar->messageLabel()->text().isEmpty(); },
                              kReplyMs))
            << "the outcome is told";
        presetDialog::saveWaitMs = saveWait;
        if (row.secondLate) {
            EXPECT_TRUE(waitUntil([&] { return presetHeld(*second, row.tile); }, kReplyMs)) << "the late save";
        }
        waitUntilQuietBoth();
        chain->clearFaults();
        second->clearFaults();
        EXPECT_EQ(bar->messageLabel()->text().toStdString(), std::string(row.told));
        EXPECT_EQ(presetHeld(*chain, row.tile), !row.firstRefuses);
        EXPECT_EQ(presetHeld(*second, row.tile), !row.secondRefuses);
        const bool saved = !row.firstRefuses && !row.secondRefuses && !row.secondLate;
        EXPECT_EQ(loadsSince(*chain, firstFrom), saved ? std::vector<int>{row.tile} : std::vector<int>{})
            << "the first device loads the preset only once both saved it";
        EXPECT_EQ(loadsSince(*second, secondFrom), saved ? std::vector<int>{row.tile} : std::vector<int>{});
        if (saved) {
            EXPECT_EQ(currentOf(device), row.tile);
            EXPECT_EQ(currentOf(secondDevice), row.tile);
        }
        EXPECT_TRUE(tile->getPresetDataStatus()) << "a device holds the preset";
        EXPECT_EQ(tile->isLoading(), saved) << "the tile marked loaded is the preset the devices hold";
        EXPECT_FALSE(log.messages().join('\n').contains(QStringLiteral("reply of an earlier operation dropped")))
            << log.messages().filter(QStringLiteral("dropped")).join('\n').toStdString();
        shoot(QStringLiteral("pair-save-dialog-") + QString::number(row.tile), dialog);
    }
}

namespace {


int heldWorkMode(EmulatedDevice &member)
{
    return int(quint8(arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kWorkModeRegister, 1)).at(0)));
}

} // namespace

// The work mode switched to Cut mode on the Setting page's Mode Switch, after a save from
// the Save Preset dialog, while one device refuses: the status bar names only the device
// that refused; the canvas and the Work Mode dialog show the mode the group's first device
// holds; each device's record holds its device's mode; and Cut mode picked again is
// written, and then taken by both.
TEST_F(SplicedPresetFlow, AWorkModeSwitchOneDeviceRefusesNamesItAndTheCanvasAndDialogShowWhatTheFirstHolds)
{
    ASSERT_NO_FATAL_FAILURE(openSaveDialogWithAWindow());
    PresetDataFrame *tile = dialog->getPresetDataFrameById(13);
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    ASSERT_TRUE(waitUntil([&] { return presetHeld(*chain, 13) && presetHeld(*second, 13); }, kReplyMs));
    waitUntilQuietBoth();
    ASSERT_EQ(bar->messageLabel()->text(), QStringLiteral("   Save Preset Successful!"));
    dialog->hide();
    ASSERT_EQ(heldWorkMode(*chain), 1);
    ASSERT_EQ(heldWorkMode(*second), 1);
    const struct
    {
        const char *what;
        bool firstRefuses;
        const char *told;
    } cases[] = {
        {"the second refuses", false, "   Swtich work mode fail! (YH3-2)"},
        {"the first refuses", true, "   Swtich work mode fail! (YH3-1)"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        EmulatedDevice &refusing = row.firstRefuses ? *chain : *second;
        bar->messageLabel()->clear();
        StatusTexts texts(bar);
        refusing.injectFaultAtAddress(kWorkModeRegister, devemu::Fault::nak());
        ASSERT_TRUE(pickMode(0)) << "the switch ends";
        waitUntilQuietBoth();
        refusing.clearFaults();
        EXPECT_TRUE(waitUntil([&] { return texts.told.value(texts.told.size() - 1) == QLatin1String(row.told); }, kReplyMs))
            << "only the refusing device is named, last: " << texts.told.join(" / ").toStdString();
        EXPECT_FALSE(texts.told.join(" / ").contains(QStringLiteral("Preset"))) << texts.told.join(" / ").toStdString();
        const int firstHolds = row.firstRefuses ? 1 : 0;
        EXPECT_EQ(heldWorkMode(*chain), firstHolds);
        EXPECT_EQ(heldWorkMode(*second), row.firstRefuses ? 0 : 1);
        EXPECT_TRUE(waitUntil([&] { return recordedMode(device) == firstHolds; }, kReplyMs))
            << "the first device's record holds its mode, not " << recordedMode(device);
        EXPECT_TRUE(waitUntil([&] { return recordedMode(secondDevice) == heldWorkMode(*second); }, kReplyMs))
            << "the second device's record holds its mode, not " << recordedMode(secondDevice);
        EXPECT_EQ(canvasMode(), firstHolds) << "the canvas is in the first device's mode";
        EXPECT_EQ(markedMode(), firstHolds) << "the dialog marks the first device's mode";
        shoot(QStringLiteral("pair-workmode-refused-") + QString::number(row.firstRefuses ? 1 : 2));

        // Cut mode again: written, and now both take it.
        ASSERT_TRUE(pickMode(0));
        EXPECT_TRUE(waitUntil([&] { return heldWorkMode(*chain) == 0 && heldWorkMode(*second) == 0; }, kReplyMs))
            << "both devices are in Cut mode";
        waitUntilQuietBoth();
        EXPECT_EQ(canvasMode(), 0);
        // Back to take mode for the next row.
        ASSERT_TRUE(pickMode(1));
        EXPECT_TRUE(waitUntil([&] { return heldWorkMode(*chain) == 1 && heldWorkMode(*second) == 1; }, kReplyMs));
        waitUntilQuietBoth();
        EXPECT_TRUE(waitUntil([&] { return canvasMode() == 1; }, kReplyMs));
    }
}

namespace {

// The pair's work mode picked while the members hold different modes, as they held them at
// the start.
// Which member refuses, the first member's mode (0 cut, 1 take; the second holds the other),
// the mode picked, and whether the operator leaves the refusal's box open until the switch
// has stopped waiting.
struct MixedModeCase
{
    const char *name;
    bool firstRefuses;
    int firstHeld;
    int picked;
    bool boxLeftOpen = false;
};

class SplicedMixedModeFlow : public SplicedPresetFlow, public ::testing::WithParamInterface<MixedModeCase>
{
protected:
    // The first member holding `firstHeld`, the second the other mode, `picked` picked, the
    // first member refusing or the second: the status bar names only the refusing member, at
    // most one box comes, each member and its record hold what it took, and the canvas and
    // the Work Mode dialog show the mode the group's first member holds.
    void pickOverMixedModes(bool firstRefuses, int firstHeld, int picked, bool boxLeftOpen)
    {
        EmulatedDevice &refusing = firstRefuses ? *chain : *second;
        const QString named = firstRefuses ? QStringLiteral("YH3-1") : QStringLiteral("YH3-2");
        SCOPED_TRACE(QStringLiteral("the first holds %1, the second %2, %3 picked")
                         .arg(firstHeld).arg(1 - firstHeld).arg(picked).toStdString());
        const RegisterSpace space{0, 0, 0, 0};
        chain->writeMemory(space, kWorkModeRegister, devemu::Bytes{quint8(firstHeld)});
        second->writeMemory(space, kWorkModeRegister, devemu::Bytes{quint8(1 - firstHeld)});
        ASSERT_NO_FATAL_FAILURE(restartProgram());
        // The status bar of the program started again.
        mainWindow->stopCheckHWDAtaChangedTimer();
        mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
        mainWindow->stopCheckHWDAtaChangedTimer();
        bar = mainWindow->fancyWidget();
        ASSERT_TRUE(waitUntil([&] { return canvasMode() == firstHeld; }, kReplyMs))
            << "the canvas starts in the first member's mode";

        bar->messageLabel()->clear();
        boxes.told.clear();
        StatusTexts texts(bar);
        refusing.injectFaultAtAddress(kWorkModeRegister, devemu::Fault::nak());
        // The box on the refusal stays up until the switch has told its outcome, by the
        // devices' answer or at its deadline, or at most as long as a step may take.
        QTimer operatorReads;
        QElapsedTimer reading;
        if (boxLeftOpen) {
            boxes.pause();
            reading.start();
            QObject::connect(&operatorReads, &QTimer::timeout, [&] {
                QWidget *box = QApplication::activeModalWidget();
                const bool told = bar->messageLabel()->text().contains(QStringLiteral("Swtich work mode fail!"));
                if ((box && !box->inherits("Dialog_Processing") && told) || reading.elapsed() > kReplyMs) {
                    operatorReads.stop();
                    boxes.resume();
                }
            });
            operatorReads.start(20);
        }
        const bool switched = pickMode(picked);
        operatorReads.stop();
        boxes.resume();
        ASSERT_TRUE(switched) << "the switch ends";
        waitUntilQuietBoth();
        refusing.clearFaults();
        const int firstHolds = firstRefuses ? firstHeld : picked;
        const int secondHolds = firstRefuses ? picked : 1 - firstHeld;
        EXPECT_EQ(heldWorkMode(*chain), firstHolds);
        EXPECT_EQ(heldWorkMode(*second), secondHolds);
        const QString failed = QStringLiteral("Swtich work mode fail!");
        EXPECT_TRUE(waitUntil([&] { return !texts.told.filter(failed).isEmpty(); }, kReplyMs))
            << "the refusal is told: " << texts.told.join(" / ").toStdString();
        for (const QString &told : texts.told.filter(failed))
            EXPECT_EQ(told, QStringLiteral("   %1 (%2)").arg(failed, named))
                << "only the refusing member is named: " << texts.told.join(" / ").toStdString();
        EXPECT_LE(boxes.told.size(), 1) << boxes.told.join(" / ").toStdString();
        EXPECT_TRUE(waitUntil([&] { return recordedMode(device) == firstHolds; }, kReplyMs))
            << "the first member's record holds its mode, not " << recordedMode(device);
        EXPECT_TRUE(waitUntil([&] { return recordedMode(secondDevice) == secondHolds; }, kReplyMs))
            << "the second member's record holds its mode, not " << recordedMode(secondDevice);
        EXPECT_EQ(canvasMode(), firstHolds) << "the canvas is in the first member's mode";
        EXPECT_EQ(markedMode(), firstHolds) << "the dialog marks the first member's mode";
        shoot(QStringLiteral("pair-workmode-mixed-%1-%2-%3").arg(firstRefuses ? 1 : 2).arg(firstHeld).arg(picked));
    }
};

} // namespace

// The status bar names only the refusing member, and the canvas and the Work Mode dialog
// show the mode the group's first member holds.
TEST_P(SplicedMixedModeFlow, AWorkModeOneMemberRefusesNamesItAndShowsWhatTheFirstHolds)
{
    const MixedModeCase &c = GetParam();
    pickOverMixedModes(c.firstRefuses, c.firstHeld, c.picked, c.boxLeftOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SplicedMixedModeFlow,
    ::testing::Values(MixedModeCase{"FirstInCutRefusesCutPicked", true, 0, 0},
                      MixedModeCase{"FirstInCutRefusesTakePicked", true, 0, 1},
                      MixedModeCase{"FirstInTakeRefusesCutPicked", true, 1, 0},
                      MixedModeCase{"FirstInTakeRefusesTakePicked", true, 1, 1},
                      MixedModeCase{"SecondInTakeRefusesCutPicked", false, 0, 0},
                      MixedModeCase{"SecondInTakeRefusesTakePicked", false, 0, 1},
                      MixedModeCase{"SecondInCutRefusesCutPicked", false, 1, 0},
                      MixedModeCase{"SecondInCutRefusesTakePicked", false, 1, 1},
                      MixedModeCase{"SecondInCutRefusesCutPickedBoxLeftOpen", false, 1, 0, true},
                      MixedModeCase{"FirstInCutRefusesTakePickedBoxLeftOpen", true, 0, 1, true}),
    [](const ::testing::TestParamInfo<MixedModeCase> &info) { return std::string(info.param.name); });

// The property panel with no item to show shows its empty page, the title "Property" and no
// editor: once an output change took the selected window off the canvas and off the
// devices, and again after a click on the group that now holds no window at all.
TEST_F(SplicedGroupFlow, ThePropertyPanelWithoutAnItemShowsTheEmptyPage)
{
    PropertyFrame *panel = centrePlugin->propertyPanel();
    ASSERT_NE(panel, nullptr);
    auto *layout = panel->findChild<LayoutPropertyWidget *>();
    ASSERT_NE(layout, nullptr);
    const auto emptyPage = [&] {
        return panel->titleName() == QLatin1String("Property") && !layout->windowRectEditor()->isVisible();
    };
    WindowItemManager *windows = pvw()->getWindowItemManger();
    ASSERT_FALSE(windows->getItemListByType(65539).empty()) << "the demo devices start with windows";
    auto *window = dynamic_cast<WindowItem *>(windows->getItemListByType(65539).front());
    ASSERT_NE(window, nullptr);
    const QPoint middle = onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2)));
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, middle);
    ASSERT_TRUE(waitUntil([&] { return panel->titleName().startsWith(QLatin1String("Layer")); }, kShownMs))
        << panel->titleName().toStdString();
    ASSERT_TRUE(layout->windowRectEditor()->isVisible());
    shoot(QStringLiteral("panel-window-selected"), panel);

    const auto [told, width] = applyAnotherResolution();
    ASSERT_EQ(told, QStringLiteral("Set output successful!"));
    ASSERT_TRUE(waitUntil([&] { return windows->getItemListByType(65539).empty(); }, kReplyMs))
        << "the output change took the windows off the canvas";
    EXPECT_EQ(windowsHeld(*chain) + windowsHeld(*second), 0) << "and off the devices";
    EXPECT_TRUE(waitUntil(emptyPage, kShownMs)) << "the panel shows " << panel->titleName().toStdString();
    shoot(QStringLiteral("panel-after-output-change"), panel);

    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, middle);
    QCoreApplication::processEvents();
    EXPECT_TRUE(emptyPage()) << "no window on the group: " << panel->titleName().toStdString();
}

namespace {

// The switched-on layer records of one kind in a device's current PVW scene.
std::vector<devemu::Bytes> layersOn(EmulatedDevice &member, const devemu::PresetStore::LayerKind &kind)
{
    std::vector<devemu::Bytes> on;
    member.withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
        for (const devemu::Bytes &record : presets.sceneLayers(RegisterSpace{}, 1, 2, kind))
            if (record.at(0) == 1)
                on.push_back(record);
    });
    return on;
}

} // namespace

// A layer picture applied on the group's OSD page, then taken off the devices: a logo closed
// by its close button (its record goes out switched off), a background the second device
// refused (the failure names it). Opened again, the picture tool shows the picture, and
// Apply puts it on both devices again, as a layer on the canvas and in each device's scene,
// each device given the picture it lacks.
TEST_F(SplicedGroupFlow, ALayerPictureAppliedAgainAfterItWasClosedOrRefusedIsSentWhereItIsMissing)
{
    Tooldesk::ToolDeskOSDWidget *osd = toolPlugin->widgetManager()->osdWidget();
    osd->updateControlsVisible();
    WindowItemManager *layers = pvw()->getWindowItemManger();
    QSignalSpy reports(osd, &Tooldesk::ToolDeskOSDWidget::signal_statusReported);
    const struct
    {
        const char *what;
        int tool;
        int item;
        devemu::PresetStore::LayerKind held;
        int fileKind;
        bool closeIt;
        const char *refusedText;
    } cases[] = {
        {"a logo closed", PictureTool::LOGO, 65543, devemu::PresetStore::kLogoLayers, 3, true, nullptr},
        {"a background the second refused", PictureTool::BKG, 65544, devemu::PresetStore::kBackgroundLayers, 4, false,
         "Send bkg image data fail! (YH3-2)"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        const auto apply = [&](bool withPicture) {
            // The picture tool is the operator's own window: the boxes' answers keep out of it.
            boxes.pause();
            QTest::mouseClick(osd->addButton(row.tool), Qt::LeftButton);
            PictureTool::OSDExportTool *tool = osd->dialog(row.tool);
            if (!tool) {
                boxes.resume();
                return;
            }
            if (withPicture) {
                QImage picture(96, 64, QImage::Format_ARGB32);
                picture.fill(QColor(40, 160, 40));
                tool->createPictureItem(picture);
            }
            EXPECT_EQ(tool->tabWidget()->count(), 1) << "the tool shows the one picture";
            reports.clear();
            QTest::mouseClick(tool->applyButton(), Qt::LeftButton);
            boxes.resume();
            waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs);
            waitUntilQuietBoth();
            tool->hide();
        };
        ASSERT_TRUE(osd->addButton(row.tool) && osd->addButton(row.tool)->isVisibleTo(osd));
        if (row.refusedText)
            second->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
        apply(true);
        second->clearFaults();
        if (row.refusedText) {
            ASSERT_FALSE(reports.isEmpty());
            EXPECT_EQ(reports.last().at(0).toString().toStdString(), row.refusedText);
        }
        if (row.closeIt) {
            ASSERT_TRUE(waitUntil([&] { return layers->getItemListByType(row.item).size() == 1; }, kReplyMs));
            ASSERT_EQ(layersOn(*chain, row.held).size(), 1u);
            // The operator points at the layer's close button and clicks it.
            auto *item = dynamic_cast<OSDItem *>(layers->getItemListByType(row.item).front());
            ASSERT_NE(item, nullptr);
            const QPoint close = onCanvas(item->mapToScene(QPointF(item->getwidth() - 3, 3)));
            QTest::mouseMove(pvwCanvas(), close);
            QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, close);
            waitUntilQuietBoth();
            ASSERT_TRUE(layers->getItemListByType(row.item).empty()) << "the close button took the layer off";
            ASSERT_TRUE(layersOn(*chain, row.held).empty()) << "and off the device";
        }
        EXPECT_TRUE(layersOn(*second, row.held).empty()) << "the second device shows no such layer";

        // The tool again, as it opens with what the devices hold, and Apply.
        apply(false);
        EXPECT_TRUE(waitUntil([&] { return layers->getItemListByType(row.item).size() == 1; }, kReplyMs))
            << "the canvas shows the layer";
        for (EmulatedDevice *member : {chain.get(), second.get()}) {
            const auto held = layersOn(*member, row.held);
            EXPECT_EQ(held.size(), 1u) << "each device's preview scene holds the layer";
            if (!held.empty()) {
                EXPECT_TRUE(member->storedFile(0, held.front().at(3), std::uint8_t(row.fileKind))) << "and its picture";
            }
        }
        shoot(QStringLiteral("layer-applied-again-") + QString::number(row.fileKind));
    }
}

// An output change the demo device refuses: the status bar names it, and the device keeps
// its resolution and its windows, as both canvases do, drawn at the size the device holds.
// The same change applied again is taken, and then the canvas follows it. The Setting page
// offers no output mapping: its model's file names one, but a device of its protocol has
// no mapping command to be sent.
// An output change on a model whose program empties the canvases for it, on a device that
// keeps its windows through the change: the program writes it the emptied windows, on its
// preview and its program, so it holds none that no canvas draws.
TEST_F(DemoOsdFlow, AnOutputChangeThatEmptiesTheCanvasesLeavesTheDeviceWithoutTheWindowsTheyNoLongerDraw)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    // The windows of the device's current preview (kind 2) and program (kind 3) scenes.
    const auto sceneWindows = [this](std::uint8_t kind) {
        int open = 0;
        chain->withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
            const std::optional<devemu::Bytes> table = presets.sceneWindows(RegisterSpace{}, 1, kind);
            for (int i = 0; table && i < qMin(int(table->at(0)), 8); ++i)
                open += table->at(16 + 48 * i) == 1 ? 1 : 0;
        });
        return open;
    };
    ASSERT_GT(sceneWindows(2), 0) << "the demo device starts with windows";
    ASSERT_TRUE(chain->withPort<devemu::PresetStore>(
        [](devemu::PresetStore &presets) { presets.setOutputChangeClearsScenes(false); }));
    const auto [taken, width] = applyAnotherResolution();
    ASSERT_EQ(taken, QStringLiteral("Set output successful!"));
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    EXPECT_TRUE(pvw()->getWindowItemManger()->getItemListByType(65539).empty()) << "the preview canvas is empty";
    EXPECT_TRUE(pgm->getWindowItemManger()->getItemListByType(65539).empty()) << "so is the program canvas";
    EXPECT_TRUE(waitUntil([&] { return sceneWindows(2) == 0 && windowsHeld(*chain) == 0; }, kReplyMs))
        << "the device's preview holds none either: " << sceneWindows(2);
    EXPECT_TRUE(waitUntil([&] { return sceneWindows(3) == 0; }, kReplyMs)) << "nor does its program: " << sceneWindows(3);
    waitUntilQuiet();
    EXPECT_TRUE(pvw()->getWindowItemManger()->getItemListByType(65539).empty()) << "and nothing came back";
}

// The operator applies another resolution, and while the device is slow to take its screens
// drops an input whose window write the device answers late: the output change's emptied
// canvases wait for that write's end and are then written, so the device holds no window the
// canvases no longer draw (the emptied table was dropped beside the awaited write).
TEST_F(DemoOsdFlow, AnOutputChangeEndingWhileAWindowWriteIsAwaitedEmptiesTheDeviceOnceItsAnswerCame)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    ASSERT_TRUE(chain->withPort<devemu::PresetStore>(
        [](devemu::PresetStore &presets) { presets.setOutputChangeClearsScenes(false); }));
    WindowItemManager *windows = pvw()->getWindowItemManger();
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    const int before = int(windows->getItemListByType(65539).size());
    ASSERT_GT(before, 0) << "the demo device starts with windows";

    QSignalSpy reports(settingPage(), &Tooldesk::TooldeskSetWidget::signal_statusReported);
    ASSERT_TRUE(clickSettingTool(QStringLiteral("Output")));
    Tooldesk::TooldeskOutputWidget *dialog = settingPage()->outputWidget();
    ASSERT_TRUE(dialog && waitUntil([&] { return dialog->isVisible(); }, kShownMs));
    OutputResolutionFrame *frame = dialog->resolutionPage();
    QTest::mouseClick(frame->radioButton_preset, Qt::LeftButton, {}, QPoint(8, frame->radioButton_preset->height() / 2));
    ComboBoxEx *resolution = frame->comboBox_resolution;
    const int was = resolution->currentIndex();
    resolution->setFocus();
    QTest::keyClick(resolution, was + 1 < resolution->count() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(resolution->currentIndex(), was) << "another resolution is offered";
    // The screens are taken late; the window table later still.
    chain->injectFaultAtAddress(kScreenBlock, devemu::Fault::delay(1500));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    ASSERT_TRUE(reports.isEmpty()) << "the output is still being set";
    chain->injectFaultAtAddress(kWindowTable, devemu::Fault::delay(4000));
    ASSERT_NE(dropInput(QString(), before + 1), nullptr) << "the drop opens a window meanwhile";
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty() && Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs))
        << "the output change ends";
    EXPECT_EQ(reports.last().at(0).toString(), QStringLiteral("Set output successful!"));
    EXPECT_TRUE(windowWriteAwaited()) << "the window write was still awaited when the output change ended";
    EXPECT_TRUE(waitUntil([&] { return !windowWriteAwaited() && windowsHeld(*chain) == 0; }, 3 * kReplyMs))
        << "the device holds no window once the awaited write ended, not " << windowsHeld(*chain);
    waitUntilQuiet();
    EXPECT_TRUE(windows->getItemListByType(65539).empty()) << "the preview canvas is empty";
    EXPECT_TRUE(pgm->getWindowItemManger()->getItemListByType(65539).empty()) << "so is the program canvas";
    EXPECT_EQ(windowsHeld(*chain), 0) << "and the device holds none";
}

// The Input and Output Setting dialogs stay open beside the canvases; opened before a window
// write, they wait while it is awaited: a press meanwhile writes nothing and says what it
// waits for; pressed again after the write ended, it reaches the device.
TEST_F(DemoOsdFlow, SettingDialogsPressedWhileAWindowWriteIsAwaitedWaitAndGoOnceItEnded)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    WindowItemManager *layers = pvw()->getWindowItemManger();
    QSignalSpy reports(settingPage(), &Tooldesk::TooldeskSetWidget::signal_statusReported);
    const auto writesSince = [&](std::size_t from) {
        std::size_t n = 0;
        const auto requests = chain->requests();
        for (std::size_t i = from; i < requests.size(); ++i)
            n += !requests[i].registerData.empty()
                 && (requests[i].head.address < kWindowTable || requests[i].head.address >= kWindowTablesEnd);
        return n;
    };
    // Another entry of the box, chosen by key as the operator does.
    const auto chooseAnother = [](QComboBox *box) {
        const int was = box->currentIndex();
        box->setFocus();
        QTest::keyClick(box, was + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
        return box->currentIndex() != was;
    };
    const struct
    {
        const char *tool;
        // Readies the open dialog's write; the button that sends it.
        std::function<QAbstractButton *()> ready;
        const char *told;
        QPoint by; // the awaited window write: a drag of the window by this
    } rows[] = {
        {"Input",
         [&]() -> QAbstractButton * {
             Tooldesk::TooldeskInputWiget *dialog = settingPage()->inputWidget();
             return chooseAnother(dialog->inputResolutionPage()->comboBox_Resolution) ? dialog->applyButton() : nullptr;
         },
         "Set input resolution successful!",
         {60, 0}},
        // Last: the new outputs empty the canvases.
        {"Output",
         [&]() -> QAbstractButton * {
             Tooldesk::TooldeskOutputWidget *dialog = settingPage()->outputWidget();
             OutputResolutionFrame *frame = dialog->resolutionPage();
             QTest::mouseClick(frame->radioButton_preset, Qt::LeftButton, {},
                               QPoint(8, frame->radioButton_preset->height() / 2));
             return chooseAnother(frame->comboBox_resolution) ? dialog->okButton() : nullptr;
         },
         "Set output successful!",
         {-60, 0}},
    };
    const int before = int(layers->getItemListByType(65539).size());
    HeldWindow window = dropInput(QString(), before + 1);
    ASSERT_NE(window, nullptr) << "the drop opens a window";
    waitUntilQuiet();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.tool);
        ASSERT_TRUE(clickSettingTool(QString::fromLatin1(row.tool)));
        QWidget *dialog = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                dialog = QLatin1String(row.tool) == QLatin1String("Input") ? static_cast<QWidget *>(settingPage()->inputWidget())
                                                                          : settingPage()->outputWidget();
                return dialog && dialog->isVisible();
            },
            kShownMs))
            << "the dialog opens";
        // Beside the canvases, as the operator puts it to reach them.
        dialog->move(page->frameGeometry().right() + 10, 0);
        QCoreApplication::processEvents();
        QAbstractButton *press = row.ready();
        ASSERT_NE(press, nullptr) << "the dialog offers another value";

        // A move whose window write the device answers late.
        ASSERT_NE(window, nullptr) << "the dropped window is still drawn";
        const QPointF from = window->pos();
        chain->injectFaultAtAddress(kWindowTable, devemu::Fault::delay(3000));
        dragOnCanvas(window, row.by);
        ASSERT_TRUE(windowWriteAwaited()) << "its write is awaited";
        const std::size_t sent = chain->requests().size();
        const int toldBefore = reports.size();
        {
            // The main window's status line tells the wait.
            const std::unique_ptr<LumeoCore::Internal::MainWindow> telling = windowTellingResults();
            StageDeskTest::OperatorWaits::Impatient now;
            QTest::mouseClick(press, Qt::LeftButton);
            EXPECT_TRUE(waitUntil([&] { return IConfigure::statusBarMsg().startsWith(QStringLiteral("Waiting for")); },
                                  kShownMs))
                << "the press says what it waits for, not \"" << IConfigure::statusBarMsg().toStdString() << "\"";
            ASSERT_TRUE(waitUntil([&] { return !windowWriteAwaited(); }, kReplyMs)) << "the window write ends";
            waitUntilQuiet();
        }
        EXPECT_EQ(writesSince(sent), 0u) << "the press while the window write was awaited wrote nothing";
        EXPECT_EQ(reports.size(), toldBefore) << "and told no result";
        ASSERT_NE(window, nullptr);
        EXPECT_NE(window->pos(), from) << "the window stays where it was dragged";
        EXPECT_EQ(QPointF(storedOf(window).getLocation()), window->pos());
        const QByteArray held = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 48 * 6));
        QList<QByteArray> records;
        for (int i = 0; i < quint8(held.at(0)) && i < 6; ++i)
            records << held.mid(16 + 48 * i, 48);
        EXPECT_TRUE(records.contains(recordOf(window))) << "as the device holds it";

        const std::size_t again = chain->requests().size();
        QTest::mouseClick(press, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return reports.size() > toldBefore && Tooldesk::ResultWaiter::liveCount() == 0; },
                              kReplyMs))
            << "pressed again, the write is told";
        EXPECT_GT(writesSince(again), 0u) << "and reaches the device";
        if (reports.size() > toldBefore) {
            EXPECT_EQ(reports.last().at(0).toString().toStdString(), row.told);
        }
        waitUntilQuiet();
        dialog->hide();
    }
}

TEST_F(DemoOsdFlow, AnOutputChangeTheDeviceRefusesLeavesBothCanvasesAsTheDeviceHoldsThem)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    QPushButton *mapping = settingPage()->toolButton(QStringLiteral("OutPutMap"));
    ASSERT_NE(mapping, nullptr);
    EXPECT_TRUE(waitUntil([&] { return settingPage()->toolButton(QStringLiteral("Output"))->isVisible(); }, kShownMs));
    EXPECT_FALSE(mapping->isVisible()) << "no mapping offered";
    const auto windowsOn = [](GraphicsScene *scene) {
        return int(scene->getWindowItemManger()->getItemListByType(65539).size());
    };
    const auto drawnSize = [](GraphicsScene *scene) {
        const auto items = scene->getDeviceItemManager()->getItemListByType(65537);
        return items.empty() ? QSizeF() : QSizeF(items.front()->getwidth(), items.front()->getheight());
    };
    const auto heldSize = [&] {
        const StateModel::OutputPropertyData held = heldResolution(*chain);
        return QSize(held.getResWActive(), held.getResHActive());
    };
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    const int pvwWindows = windowsOn(pvw()), pgmWindows = windowsOn(pgm);
    ASSERT_GT(pvwWindows, 0) << "the demo device starts with windows";
    const QSizeF pvwSize = drawnSize(pvw()), pgmSize = drawnSize(pgm);
    const QSize held = heldSize();
    const int heldWindows = windowsHeld(*chain);

    chain->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
    const auto [refused, refusedWidth] = applyAnotherResolution();
    chain->clearFaults();
    EXPECT_EQ(refused, QStringLiteral("Set output fail! (Hall-1)"));
    EXPECT_EQ(heldSize(), held) << "the device keeps its output";
    EXPECT_EQ(windowsHeld(*chain), heldWindows) << "and its windows";
    EXPECT_EQ(windowsOn(pvw()), pvwWindows) << "the preview canvas keeps the windows";
    EXPECT_EQ(windowsOn(pgm), pgmWindows) << "and so does the program canvas";
    EXPECT_EQ(drawnSize(pvw()), pvwSize) << "both are drawn at the size the device holds";
    EXPECT_EQ(drawnSize(pgm), pgmSize);
    shoot(QStringLiteral("output-refused-one-device"));

    // The same choice again, from what the device holds.
    const auto [taken, takenWidth] = applyAnotherResolution();
    EXPECT_EQ(taken, QStringLiteral("Set output successful!"));
    EXPECT_EQ(heldSize().width(), takenWidth);
    EXPECT_NE(heldSize(), held);
    EXPECT_TRUE(waitUntil([&] { return drawnSize(pvw()) != pvwSize; }, kReplyMs)) << "the canvas follows the device";
    EXPECT_EQ(windowsOn(pvw()), windowsHeld(*chain));
}

namespace {

// The same pair of BY5 2.0 devices, each alone on a link, read at start as a group.
class BY5PresetFlow : public SplicedPresetFlow
{
protected:
    BY5PresetFlow() { modelFile = "BY5_V2.0_0x710D"; }
    QString deviceName(int) const override { return QStringLiteral("BY5"); }
};

} // namespace

// An output change the second device of a BY5 group refuses: the refusing device keeps its
// drawing and its window on the canvas, as it holds them.
TEST_F(BY5PresetFlow, AnOutputChangeTheSecondDeviceRefusesLeavesItOnTheCanvasAsItHoldsIt)
{
    ASSERT_NO_FATAL_FAILURE(outputRefusedByTheSecond(QStringLiteral("BY5-2"), bar, QPointF(0, 0)));
    shoot(QStringLiteral("by5-output-refused-by-second"));
}

namespace {

// The AOI record a device holds: start X, start Y, width, height.
QRect heldAoi(EmulatedDevice &member)
{
    const QByteArray record = arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, 0x13034000, 16));
    const auto at = [&](int i) { return int(qFromLittleEndian<quint32>(record.constData() + 4 * i)); };
    return QRect(at(0), at(1), at(2), at(3));
}

} // namespace

// The AOI page of the Output tool on a BY5 pair: one Cut box, one button to reset, no other
// control beside the rows. A width dragged on its slider is written as it moves, and both
// devices end with the last value; an area without a height is refused with its reason and
// sent nowhere; Apply sends the page's area and says that the devices took it.
TEST_F(BY5PresetFlow, TheAoiPageSendsTheDraggedAreaRefusesAnEmptyOneWithItsReasonAndApplySaysWhatItDid)
{
    ASSERT_TRUE(clickSettingTool(QStringLiteral("Output")));
    Tooldesk::TooldeskOutputWidget *dialog = settingPage()->outputWidget();
    ASSERT_TRUE(dialog && waitUntil([&] { return dialog->isVisible(); }, kShownMs));
    AOIWidget *aoi = dialog->aoiPage();
    ASSERT_NE(aoi, nullptr);
    QTabBar *tabs = nullptr;
    for (QWidget *w = aoi->parentWidget(); w && !tabs; w = w->parentWidget())
        if (auto *tabWidget = qobject_cast<QTabWidget *>(w))
            tabs = tabWidget->tabBar();
    ASSERT_NE(tabs, nullptr);
    int at = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QLatin1String("AOI"))
            at = i;
    ASSERT_GE(at, 0) << "the Output tool has an AOI page";
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(at).center());
    ASSERT_TRUE(waitUntil([&] { return aoi->isVisible(); }, kShownMs));
    int boxes = 0, buttons = 0;
    for (QCheckBox *box : aoi->findChildren<QCheckBox *>())
        boxes += box->isVisible() ? 1 : 0;
    for (QAbstractButton *button : aoi->findChildren<QAbstractButton *>())
        buttons += button->isVisible() && !qobject_cast<QCheckBox *>(button) ? 1 : 0;
    EXPECT_EQ(boxes, 1) << "one Cut box";
    EXPECT_EQ(buttons, 1) << "one button, Reback, and no stray square";
    shoot(QStringLiteral("aoi-page"), dialog);

    InterceptWidget *editor = aoi->rectEditor();
    QSlider *slider = editor->widthRow()->findChild<QSlider *>();
    ASSERT_NE(slider, nullptr);
    // The operator drags the width's handle to the right in small steps; the page writes as
    // it moves, the AOI writes the devices take counted.
    const auto dragWidth = [&](int by) {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        const QPoint grip =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
        const std::size_t asked = chain->requests().size();
        QTest::mousePress(slider, Qt::LeftButton, {}, grip);
        for (int step = 1; step <= 12; ++step) {
            QMouseEvent move(QEvent::MouseMove, grip + QPoint(by * step / 12, 0), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(slider, &move);
            QTest::qWait(15);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, grip + QPoint(by, 0));
        waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs);
        settle();
        int writes = 0;
        const auto requests = chain->requests();
        for (std::size_t i = asked; i < requests.size(); ++i)
            writes += requests[i].head.address == 0x13034000 && requests[i].head.code == 1 ? 1 : 0;
        return writes;
    };
    const auto typeHeight = [&](const QString &value) {
        SpinBoxEx *height = editor->heightRow()->spinBox();
        height->setFocus();
        height->selectAll();
        QTest::keyClicks(height, value);
        QTest::keyClick(height, Qt::Key_Return);
        waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs);
        settle();
    };
    const QRect held = heldAoi(*chain);

    // Cut on: an area without a height is none, and is refused with its reason.
    if (!aoi->cutCheck()->isChecked()) {
        QTest::mouseClick(aoi->cutCheck(), Qt::LeftButton, {}, QPoint(6, aoi->cutCheck()->height() / 2));
        waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs);
        settle();
    }
    ASSERT_TRUE(aoi->cutCheck()->isChecked());

    // The devices hold no area yet: a width without a height is refused with its reason.
    ASSERT_EQ(editor->getCurRect().height(), 0);
    EXPECT_EQ(dragWidth(60), 0) << "nothing is sent";
    EXPECT_GT(editor->getCurRect().width(), 0);
    EXPECT_EQ(bar->messageLabel()->text(),
              QStringLiteral("   Set AOI fail! (BY5-1, BY5-2) The area has no width or height: nothing was sent."));
    EXPECT_EQ(heldAoi(*chain), held);

    // A height typed in: the area goes to both devices, and that is told.
    typeHeight(QStringLiteral("200"));
    EXPECT_EQ(heldAoi(*chain), editor->getCurRect());
    EXPECT_EQ(heldAoi(*second), editor->getCurRect());
    EXPECT_EQ(bar->messageLabel()->text(), QStringLiteral("   Set AOI successful!"));

    // Dragged on: written as it moves, and both devices end with the last value.
    StatusTexts texts(bar);
    EXPECT_GT(dragWidth(96), 1) << "the width is written while it moves";
    const QRect dragged = editor->getCurRect();
    EXPECT_EQ(heldAoi(*chain), dragged) << "the first device ends with the last value";
    EXPECT_EQ(heldAoi(*second), dragged) << "and so does the second";
    EXPECT_FALSE(texts.told.join(" / ").contains(QStringLiteral("fail"))) << texts.told.join(" / ").toStdString();
    EXPECT_EQ(bar->messageLabel()->text(), QStringLiteral("   Set AOI successful!"));

    // Apply: the page's area goes out once more and the outcome is told.
    bar->messageLabel()->clear();
    const std::size_t beforeApply = chain->requests().size();
    QPushButton *apply = nullptr;
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Apply") && b->isVisible())
            apply = b;
    ASSERT_NE(apply, nullptr);
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs));
    settle();
    EXPECT_GT(chain->requests().size(), beforeApply) << "Apply sends the area";
    EXPECT_EQ(heldAoi(*chain), dragged);
    EXPECT_EQ(heldAoi(*second), dragged);
    EXPECT_EQ(bar->messageLabel()->text(), QStringLiteral("   Set AOI successful!"));
    shoot(QStringLiteral("aoi-applied"), dialog);
}

// A preset holding a window on each member is saved and loaded again, once with both
// members answering and once with the second refusing the load: each member holds its own
// window only, where the canvas draws it, and the first is never given the second's.
TEST_F(SplicedPresetFlow, APresetWithAWindowOnEachMemberLoadedAgainLeavesEachMemberItsOwn)
{
    ASSERT_NE(dropInputOn(shownAt(secondDevice) + QPointF(240, 160)), nullptr);
    ASSERT_NO_FATAL_FAILURE(openDialogWithAWindow());
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    const QList<QRect> firstHeld = heldRects(*chain), secondHeld = heldRects(*second);
    PresetDataFrame *seven = dialog->getPresetDataFrameById(7);
    PresetDataFrame *eight = dialog->getPresetDataFrameById(8);
    ASSERT_EQ(saveTile(seven), QStringLiteral("   Save Preset Successful!"));
    ASSERT_EQ(saveTile(eight), QStringLiteral("   Save Preset Successful!"));
    const auto loadingOf = [](const DeviceBaseInfo &member) {
        auto *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(member);
        return data ? int(data->getILoadingScenesNo()) : -100;
    };
    for (const bool secondRefuses : {false, true}) {
        SCOPED_TRACE(secondRefuses ? "the second refuses the load" : "both load");
        QTest::mouseClick(eight, Qt::LeftButton, {}, eight->rect().center());
        ASSERT_TRUE(waitUntil([&] { return loadingOf(device) == 8 && loadingOf(secondDevice) == 8; }, kReplyMs));
        waitUntilQuietBoth();
        bar->messageLabel()->clear();
        if (secondRefuses)
            second->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
        QTest::mouseClick(seven, Qt::LeftButton, {}, seven->rect().center());
        if (secondRefuses)
            EXPECT_TRUE(waitUntil([&] { return !bar->messageLabel()->text().isEmpty(); }, kReplyMs))
                << "the refusal is told";
        else
            EXPECT_TRUE(waitUntil([&] { return loadingOf(device) == 7; }, kReplyMs)) << "the first member loads 7";
        waitUntilQuietBoth();
        second->clearFaults();
        EXPECT_EQ(heldRects(*chain), firstHeld) << "the first member holds its own windows only";
        EXPECT_EQ(heldRects(*second), secondHeld) << "the second keeps its own";
        EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
        shoot(QStringLiteral("pair-preset-each-member-") + (secondRefuses ? "refused" : "loaded"));
    }
}

// A window on the second member; the member restarts and the operator clicks "Device
// changed, reconnect.": the canvas draws the window at the same place on that member, which
// alone holds it.
TEST_F(SplicedReturningFlow, AWindowOnTheSecondMemberIsDrawnThereAgainAfterItRestartsAndIsReconnected)
{
    const QList<QRect> firstHeld = heldRects(*chain);
    WindowItem *window = dropInputOn(shownAt(secondDevice) + QPointF(240, 160));
    ASSERT_NE(window, nullptr);
    const QRect placed = drawnRect(window);
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    waitUntilQuietBoth();

    ASSERT_NO_FATAL_FAILURE(secondRestarts());
    QLabel *text = centre->warnWidget()->textLabel();
    EXPECT_EQ(text->text(), QStringLiteral("Device changed, reconnect."));
    QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
    ASSERT_TRUE(waitUntil([&] { return centre->warnWidget() == nullptr; }, kShownMs)) << "the bar goes";
    EXPECT_TRUE(waitUntil([&] { return drawnOn(pvw(), secondDevice).contains(placed); }, kReplyMs))
        << "drawn again where it was, on the second member";
    waitUntilQuietBoth();
    EXPECT_EQ(heldAsDrawn(), QString());
    EXPECT_TRUE(heldRects(*second).contains(placed)) << "the second member still holds it";
    EXPECT_EQ(heldRects(*chain), firstHeld) << "the first member is given no copy";
    shoot(QStringLiteral("pair-second-reconnected"));
}

// A window across both members is closed; the first member's screens are narrowed so that
// the window's place lies beside them; Undo puts the window back on the second member
// alone, which holds it where the canvas draws it, and the first member is given none.
// Windows on each member and one across both; the first member's screens made 540 high; every
// step undone and then every step redone, each click once the last write ended: each member
// holds exactly the windows the canvas draws on it, and a restart draws them again.
TEST_F(SplicedGroupFlow, EveryStepUndoneThenRedoneAfterAnOutputChangeLeavesEachMemberHoldingWhatIsDrawn)
{
    const QPointF boundary = shownAt(secondDevice);
    ASSERT_NE(dropInputOn(boundary + QPointF(-2400, 300)), nullptr);
    waitUntilQuietBoth();
    ASSERT_NE(dropInputOn(boundary + QPointF(600, 900)), nullptr);
    waitUntilQuietBoth();
    WindowItem *across = dropInputOn(boundary + QPointF(-1200, 300));
    ASSERT_NE(across, nullptr);
    waitUntilQuietBoth();
    dragWindowTo(across, boundary + QPointF(-across->getwidth() / 2, 300));
    ASSERT_EQ(portsOf(across->windowModel()->getDeviceBaseList()), portsOf({device, secondDevice}));
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();

    ASSERT_EQ(resizeFirstScreens(1920, 540), QStringLiteral("Set output successful!"));
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << "after the output change: " << heldAsDrawn().toStdString();
    QPushButton *undo = centre->toolWidget()->undoButton();
    QPushButton *redo = centre->toolWidget()->redoButton();
    int undone = 0;
    for (; undo->isEnabled() && undone < 20; ++undone) {
        QTest::mouseClick(undo, Qt::LeftButton);
        waitUntilQuietBoth();
        ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs))
            << "after undo " << undone + 1 << ": " << heldAsDrawn().toStdString();
    }
    ASSERT_GT(undone, 0) << "there was something to undo";
    for (int redone = 0; redo->isEnabled() && redone < 20; ++redone) {
        QTest::mouseClick(redo, Qt::LeftButton);
        waitUntilQuietBoth();
        ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs))
            << "after redo " << redone + 1 << ": " << heldAsDrawn().toStdString();
    }
    const int windows = int(pvw()->getWindowItemManger()->getItemListByType(65539).size());
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(heldAsDrawn(), QString()) << "a restart draws what each member holds";
    EXPECT_EQ(int(pvw()->getWindowItemManger()->getItemListByType(65539).size()), windows) << "no window more, none less";
}

TEST_F(SplicedGroupFlow, AWindowPutBackByUndoAfterAnOutputChangeLiesOnTheMembersItCoversNow)
{
    const QPointF boundary = shownAt(secondDevice);
    HeldWindow window = dropInputOn(boundary + QPointF(-1200, 300));
    ASSERT_NE(window, nullptr);
    waitUntilQuietBoth();
    dragWindowTo(window, boundary + QPointF(-window->getwidth() / 2, 300));
    ASSERT_EQ(portsOf(window->windowModel()->getDeviceBaseList()), portsOf({device, secondDevice}));
    const QRect placed = drawnRect(window);
    const QString menu = chooseFromWindowMenu(window, QStringLiteral("CloseCurrentWindow"));
    ASSERT_TRUE(drawnOn(pvw(), secondDevice).isEmpty() || !drawnOn(pvw(), secondDevice).contains(placed))
        << "the menu closed it: " << menu.toStdString();
    ASSERT_EQ(heldAsDrawn(), QString());

    ASSERT_EQ(narrowFirstScreens(1440), QStringLiteral("Set output successful!"));
    ASSERT_LE(shownRect(device).right(), placed.left() + 1) << "the window's place lies beside the first member now";
    QPushButton *undo = centre->toolWidget()->undoButton();
    ASSERT_TRUE(undo->isEnabled()) << "the close can be undone";
    QTest::mouseClick(undo, Qt::LeftButton);
    waitUntilQuietBoth();
    ASSERT_TRUE(drawnOn(pvw(), secondDevice).contains(placed)) << "the window is back where it was, on the second member";
    EXPECT_FALSE(drawnOn(pvw(), device).contains(placed)) << "not on the first";
    EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    shoot(QStringLiteral("pair-undo-after-output-change"));
}

// On a model whose windows follow the screen size, the first member's screens are
// narrowed under windows that still lie on their screens: one moved onto the second
// member, one laid across both, one pasted. Each keeps its place and size, on the canvas
// and on the members that hold it.
TEST_F(SplicedScreenSizeFlow, WindowsThatStillFitKeepTheirPlaceWhenTheScreensChange)
{
    const QPointF boundary = shownAt(secondDevice);
    const struct
    {
        const char *what;
        QPointF dragTo; // where a window dropped on the first member is dragged; none for the paste
    } rows[] = {
        {"pasted", QPointF()},
        {"moved onto the second member", boundary + QPointF(600, 400)},
        {"laid across both", boundary + QPointF(-840, 400)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        HeldWindow window = dropInputOn(boundary + QPointF(-2400, 400));
        ASSERT_NE(window, nullptr);
        waitUntilQuietBoth();
        if (!row.dragTo.isNull()) {
            dragWindowTo(window, row.dragTo);
        } else {
            // Copied with the key C and pasted with Ctrl+V: the copy lands at the canvas's origin.
            const int before = int(pvw()->getWindowItemManger()->getItemListByType(65539).size());
            page->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(page.get())) << "the keys reach the canvas";
            centre->pvwContainer()->getView()->setFocus();
            // Clicked low in its body: drawn this small, its middle lies under its lock button.
            QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {},
                              onCanvas(window->mapToScene(QPointF(window->getwidth() / 4, window->getheight() * 3 / 4))));
            ASSERT_FALSE(window->getLocked());
            QTest::keyClick(centre->pvwContainer()->getView(), Qt::Key_C);
            QTest::keyClick(centre->pvwContainer()->getView(), Qt::Key_V, Qt::ControlModifier);
            waitUntilQuietBoth();
            const auto items = pvw()->getWindowItemManger()->getItemListByType(65539);
            ASSERT_EQ(int(items.size()), before + 1) << "the paste opened a window: " << boxes.told.join(" / ").toStdString();
            window = dynamic_cast<WindowItem *>(items.back());
        }
        ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
        const QRect placed = drawnRect(window);
        const QList<DeviceBaseInfo> lying = window->windowModel()->getDeviceBaseList();

        ASSERT_EQ(narrowFirstScreens(1440), QStringLiteral("Set output successful!"));
        ASSERT_LT(shownRect(device).right(), boundary.x()) << "the first member's screens are narrower";
        const auto listed = pvw()->getWindowItemManger()->getItemListByType(65539);
        const bool shown = std::find(listed.begin(), listed.end(), window.get()) != listed.end();
        ASSERT_TRUE(shown) << "the window stays";
        EXPECT_EQ(drawnRect(window), placed) << "at its place and size";
        EXPECT_EQ(heldAsDrawn(), QString());
        for (const DeviceBaseInfo &member : lying)
            EXPECT_TRUE(drawnOn(pvw(), member).contains(placed)) << member.getCommPortName().toStdString();
        ASSERT_EQ(narrowFirstScreens(1920), QStringLiteral("Set output successful!")) << "the screens as they were";
        shoot(QStringLiteral("pair-screen-size-") + QString::fromLatin1(row.what).replace(' ', '-'));
    }
}

// On a model whose windows follow the screen size, the first member's screens narrowed:
// a window the operator laid across both members, which then lies beside the first
// member's screens, keeps the piece the second member shows; one on the second member over
// its left edge stays as it is however often the first member's screens change, as the
// second member's do not. Each member and its records hold what the canvas draws, and a
// restart reads it back so.
TEST_F(SplicedScreenSizeFlow, AnOutputChangeRefitsOnlyTheWindowsOfTheMemberItChangedToWhatTheyShowThere)
{
    WindowItemManager *windows = pvw()->getWindowItemManger();
    // What differs between each member's records and what the canvas draws on it.
    const auto recordedAsDrawn = [&] {
        QStringList wrong;
        for (DeviceBaseInfo member : {device, secondDevice}) {
            QList<QRect> recorded;
            if (StateModel::DeviceScenesData *data =
                    windows->getCurDeviceSceneData(member, windows->getPresetIndex(), pvw()->getCurMode()))
                for (const StateModel::StitchingWindow &w : data->getValidWindowsList())
                    if (w.getSwitch())
                        recorded << QRect(w.getLocation(), w.getSize());
            std::sort(recorded.begin(), recorded.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
            if (recorded != drawnOn(pvw(), member))
                wrong << member.getCommPortName() + QStringLiteral(" records other windows than the canvas draws");
        }
        return wrong.join(QStringLiteral("; "));
    };
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    const QPointF boundary = shownAt(secondDevice);
    QPointer<WindowItem> across = dropInputOn(boundary + QPointF(-2400, 800));
    ASSERT_NE(across, nullptr);
    waitUntilQuietBoth();
    dragWindowTo(across, boundary + QPointF(-400, 800));
    const QRect laid = drawnRect(across);
    ASSERT_TRUE(laid.left() < boundary.x() && laid.right() > boundary.x()) << "it lies across both members";

    ASSERT_EQ(narrowFirstScreens(1440), QStringLiteral("Set output successful!"));
    ASSERT_LT(shownRect(device).right(), laid.left()) << "the first member's screens end left of the window";
    ASSERT_FALSE(across.isNull()) << "the window stays";
    const QRect piece(QPoint(int(boundary.x()), laid.top()), laid.bottomRight());
    EXPECT_EQ(text(drawnRect(across)), text(piece)) << "it keeps the piece the second member shows";
    EXPECT_EQ(heldAsDrawn().toStdString(), "");
    EXPECT_EQ(recordedAsDrawn().toStdString(), "");

    // Beside the first member's screens now, over the second member's left edge.
    QPointer<WindowItem> over = dropInputOn(boundary + QPointF(600, 200));
    ASSERT_NE(over, nullptr);
    waitUntilQuietBoth();
    dragWindowTo(over, boundary + QPointF(-340, 200));
    const QRect overEdge = drawnRect(over);
    ASSERT_TRUE(overEdge.left() < boundary.x() && overEdge.left() > shownRect(device).right())
        << "it hangs over the second member's left edge";
    ASSERT_EQ(heldAsDrawn().toStdString(), "");
    for (const int width : {1400, 1440, 1400}) {
        SCOPED_TRACE(width);
        ASSERT_EQ(narrowFirstScreens(width), QStringLiteral("Set output successful!"));
        ASSERT_FALSE(over.isNull()) << "the window over the edge stays";
        ASSERT_FALSE(across.isNull());
        EXPECT_EQ(text(drawnRect(over)), text(overEdge)) << "at its place and size";
        EXPECT_EQ(text(drawnRect(across)), text(piece));
        EXPECT_EQ(heldAsDrawn().toStdString(), "");
        EXPECT_EQ(recordedAsDrawn().toStdString(), "");
    }
    shoot(QStringLiteral("pair-screen-size-refit"));

    const QList<QRect> onSecond = drawnOn(pvw(), secondDevice);
    EXPECT_TRUE(onSecond.contains(overEdge) && onSecond.contains(piece));
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(drawnOn(pvw(), secondDevice), onSecond) << "read back";
    EXPECT_EQ(heldAsDrawn().toStdString(), "");
}

// Windows the operator put at the first member's right edge and across both members, taken
// to the program; then the first member's screens narrowed on the Output tool. The preview
// fits them and writes what it fits; the program canvas, which writes nothing, keeps drawing
// each member's program as the member holds it. A swap then exchanges the two on the devices
// as on the canvases, and a restart reads both canvases back so.
TEST_F(SplicedScreenSizeFlow, AnOutputChangeLeavesEachCanvasDrawingWhatTheMembersHoldThroughASwap)
{
    const QPointF boundary = shownAt(secondDevice);
    for (const QPointF to : {boundary + QPointF(-960, 200), boundary + QPointF(-400, 800)}) {
        HeldWindow window = dropInputOn(boundary + QPointF(-2400, to.y()));
        ASSERT_NE(window, nullptr);
        waitUntilQuietBoth();
        dragWindowTo(window, to);
    }
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    QTest::mouseClick(centre->takeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs)) << "the take ends";
    waitUntilQuietBoth();
    ASSERT_EQ(programAsHeld().toStdString(), "") << "after the take";
    const QList<QRect> programBefore = programRects(*chain) + programRects(*second);

    ASSERT_EQ(narrowFirstScreens(1440), QStringLiteral("Set output successful!"));
    ASSERT_LT(shownRect(device).right(), boundary.x() - 400) << "the screens end left of the window across";
    EXPECT_EQ(heldAsDrawn().toStdString(), "") << "the preview";
    EXPECT_EQ(programAsHeld().toStdString(), "");
    EXPECT_EQ(programRects(*chain) + programRects(*second), programBefore) << "nothing was written to a program";

    // Each member's preview as drawn and as held, the program likewise.
    const auto bothAsHeld = [&] {
        QStringList wrong;
        const std::pair<EmulatedDevice *, DeviceBaseInfo> members[] = {{chain.get(), device}, {second.get(), secondDevice}};
        for (const auto &[emulated, member] : members)
            if (drawnOn(pvw(), member) != heldRects(*emulated))
                wrong << member.getCommPortName() + QStringLiteral(" draws another preview than it holds");
        if (!programAsHeld().isEmpty())
            wrong << programAsHeld();
        return wrong.join(QStringLiteral("; "));
    };
    const QList<QRect> fitted = heldRects(*chain) + heldRects(*second);
    QTest::mouseClick(centre->swapCheckBox(), Qt::LeftButton, {}, QPoint(8, centre->swapCheckBox()->height() / 2));
    ASSERT_TRUE(centre->swapCheckBox()->isChecked());
    QTest::mouseClick(centre->takeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs)) << "the swap ends";
    waitUntilQuietBoth();
    EXPECT_EQ(bothAsHeld().toStdString(), "") << "after the swap";
    EXPECT_EQ(programRects(*chain) + programRects(*second), fitted) << "the programs show the fitted preview";

    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(bothAsHeld().toStdString(), "") << "read back";
    EXPECT_EQ(programRects(*chain) + programRects(*second), fitted);
    shoot(QStringLiteral("pair-screen-size-program"));
}

// A factory reset from the System page that the second member refuses: the failure names
// it in red; the first member, which took it, is read again and the canvas no longer draws
// its windows, while the second member's window stays, as each holds them.
TEST_F(SplicedSystemFlow, AFactoryResetOneMemberRefusesLeavesTheCanvasShowingWhatEachHolds)
{
    WindowItem *onSecond = dropInputOn(shownAt(secondDevice) + QPointF(240, 160));
    ASSERT_NE(onSecond, nullptr);
    const QRect secondPlace = drawnRect(onSecond);
    ASSERT_NE(dropInputOn(shownAt(device) + QPointF(1200, 900)), nullptr);
    waitUntilQuietBoth();
    ASSERT_FALSE(drawnOn(pvw(), device).isEmpty()) << "the first member shows windows before";

    Tooldesk::TooldeskWidgetManager *strip = toolPlugin->widgetManager();
    Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
    QSignalSpy reports(system, &Tooldesk::TooldeskSystemWidget::signal_statusReported);
    QTest::mouseClick(strip->tabButtons().at(0), Qt::LeftButton);
    QPushButton *restore = system->button(QStringLiteral("Restore factory"));
    ASSERT_TRUE(restore && restore->isVisible());
    second->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
    boxes.pause();
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
        QTest::mouseClick(restore, Qt::LeftButton);
        RestoreSaveIp *dialog = system->restoreSaveIp();
        ASSERT_TRUE(dialog && dialog->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton")), Qt::LeftButton);
        ASSERT_TRUE(answer.allAnswered());
    }
    boxes.resume();
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, kReplyMs)) << "the reset ends";
    ASSERT_TRUE(waitUntil([&] { return Tooldesk::ResultWaiter::liveCount() == 0; }, kReplyMs));
    waitUntilQuietBoth();
    second->clearFaults();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.last().at(0).toString().toStdString(), "Restore factory settings fail! (YH3-2)");
    EXPECT_EQ(reports.last().at(1).value<QColor>(), Tooldesk::TooldeskSetWidget::failureColour());
    EXPECT_TRUE(waitUntil([&] { return drawnOn(pvw(), device).isEmpty(); }, kReplyMs))
        << "the canvas draws none of the windows the first member no longer holds";
    EXPECT_TRUE(drawnOn(pvw(), secondDevice).contains(secondPlace)) << "the second member keeps its window";
    shoot(QStringLiteral("pair-factory-reset-refused"));
}

// Two devices with windows joined into a group in the device tree: the group starts empty,
// and each member holds what the canvases draw on it, nothing, on the preview and after the
// join's TAKE on the program.
TEST_F(SplicedPairFlow, AfterGroupingEachMemberHoldsWhatTheCanvasesDrawOnIt)
{
    EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    EXPECT_TRUE(pgm->getWindowItemManger()->getItemListByType(65539).empty()) << "the program canvas draws none";
    EXPECT_TRUE(heldRects(*chain).isEmpty()) << "the first member shows no window the canvases do not draw";
    EXPECT_TRUE(heldRects(*second).isEmpty());
    shoot(QStringLiteral("pair-grouped"));
}

// The pair joined in the device tree while the second member refuses every window table:
// the group starts empty where the first member took its emptied table, and the second,
// read again, is drawn with the windows it keeps.
class SplicedRefusedJoinFlow : public SplicedPairFlow
{
protected:
    void beforeJoin() override
    {
        secondBefore = heldRects(*second);
        second->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::nak());
    }
    QList<QRect> secondBefore;
};

TEST_F(SplicedRefusedJoinFlow, AMemberRefusingItsEmptiedTableIsDrawnWithTheWindowsItKeeps)
{
    second->clearFaults();
    EXPECT_TRUE(heldRects(*chain).isEmpty()) << "the first member took its emptied table";
    EXPECT_EQ(heldRects(*second), secondBefore) << "the second keeps what it held";
    EXPECT_TRUE(waitUntil([&] { return heldAsDrawnOnEach().isEmpty(); }, kReplyMs))
        << "the canvas draws what each member holds: " << heldAsDrawnOnEach().toStdString();
    shoot(QStringLiteral("pair-join-refused"));
}

// Layouts picked on the group's Stitching box: each member keeps its place in the group, on
// the canvas, in its record and on the device, also after a restart; a layout the second
// member refuses is named on the status bar, and that member keeps its screens as it holds
// them, on the canvas and in its record.
TEST_F(SplicedLayoutFlow, ALayoutKeepsEachMembersPlaceAndOneTheSecondRefusesLeavesItsScreens)
{
    const QPoint place = heldScreens(*second).value(0).getLocation();
    ASSERT_GT(place.x(), 0);
    const int before = splitOf(device);
    ASSERT_NO_FATAL_FAILURE(pickLayout(0));
    ASSERT_NE(splitOf(device), before) << "the layout changed";
    EXPECT_EQ(splitOf(secondDevice), splitOf(device)) << "both members take it";
    QList<StateModel::OutputInfo> recorded;
    recordOf(secondDevice).getOutputInfoList(recorded);
    ASSERT_FALSE(recorded.isEmpty());
    EXPECT_EQ(recorded.first().getLocation(), place) << "the second member's record keeps its place";
    EXPECT_TRUE(waitUntil([&] { return heldScreens(*second).value(0).getLocation() == place; }, kReplyMs))
        << "and so does the device: " << heldScreens(*second).value(0).getLocation().x();
    EXPECT_EQ(shownAt(secondDevice).x(), place.x()) << "the canvas draws it there";
    EXPECT_EQ(heldScreens(*chain).value(0).getLocation(), QPoint(0, 0));
    shoot(QStringLiteral("pair-layout"));

    const int taken = splitOf(secondDevice);
    const QRect reaching = windowOfTheSecondReachingLeft();
    ASSERT_FALSE(reaching.isNull());
    const QList<StateModel::OutputInfo> secondScreens = heldScreens(*second);
    bar->messageLabel()->clear();
    second->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
    // The first member answers late: the layout's wait is told while the refusal comes,
    // and its end must leave the refusal told.
    chain->injectFaultAtAddress(kScreenBlock, devemu::Fault::delay(2000));
    ASSERT_NO_FATAL_FAILURE(pickLayout(1));
    EXPECT_TRUE(waitUntil([&] { return !pvw()->getWindowItemManger()->isWindowWriteAwaited(); }, kReplyMs))
        << "the layout ends";
    waitUntilQuietBoth();
    second->clearFaults();
    chain->clearFaults();
    EXPECT_EQ(bar->messageLabel()->text().toStdString(), "   Reading outputresolution data fail! (YH3-2)");
    EXPECT_NE(splitOf(device), taken) << "the first member took the layout";
    EXPECT_EQ(splitOf(secondDevice), taken) << "the second member's record keeps the screens it holds";
    EXPECT_EQ(heldScreens(*second).size(), secondScreens.size());
    auto *item = dynamic_cast<Programming::IDeviceItem *>(
        pvw()->getDeviceItemManager()->getDeviceItemByDeviceBase(static_cast<const DeviceBaseInfo &>(secondDevice)));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSplitOutputType(), ((taken / 10) << 16) | (taken % 10)) << "the canvas draws them so";
    EXPECT_EQ(shownAt(secondDevice).x(), place.x());
    EXPECT_TRUE(liesOverTheFirstHeldBySecond(reaching)) << "the second keeps its window, now partly over the first";
    shoot(QStringLiteral("pair-layout-refused"));

    ASSERT_NO_FATAL_FAILURE(restartWritingNoWindow());
    EXPECT_EQ(shownAt(secondDevice).x(), place.x()) << "after a restart the members are drawn side by side";
    EXPECT_EQ(shownAt(device).x(), 0.0);
}

// A window dropped on the second member while a layout waits for the first member's answer
// (3 s late): the drop waits, the status line saying for whom; once the answer came both
// members are given the emptied canvases, nothing is refused or told, and each member holds
// what both canvases draw, as a restart reads it.
TEST_F(SplicedLayoutFlow, ADropWhileTheLayoutWaitsForAMemberWaitsAndTheLayoutEndsInWhatEachHolds)
{
    ASSERT_NE(dropInputOn(shownAt(secondDevice) + QPointF(240, 160)), nullptr);
    waitUntilQuietBoth();
    ASSERT_EQ(heldAsDrawn().toStdString(), "");
    const int before = splitOf(device);
    WindowItemManager *windows = pvw()->getWindowItemManger();
    const auto status = [this] { return bar->messageLabel()->text().trimmed(); };
    bar->messageLabel()->clear();
    chain->injectFaultAtAddress(kScreenBlock, devemu::Fault::delay(3000));
    Tooldesk::TooldeskSetWidget *page = settingPage();
    ASSERT_GT(page->layoutButtons().size(), 0);
    page->layoutBox()->show();
    boxes.pause();
    {
        LumeoTest::ModalAnswer sure(LumeoTest::ModalAction::click(QStringLiteral("Yes")), 3000);
        QWidget *button = page->layoutButtons().at(0);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        EXPECT_TRUE(sure.allAnswered()) << "the question is asked";
    }
    boxes.resume();
    page->layoutBox()->hide();
    EXPECT_TRUE(windows->isWindowWriteAwaited()) << "the layout is awaited";
    {
        StageDeskTest::OperatorWaits::Impatient now;
        QTest::mouseClick(tree->signalButton(), Qt::LeftButton);
        QWidget *row = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (QWidget *w : tree->signalDrawer()->signalDrawerFrameWidget()->findChildren<QWidget *>())
                if (!row && QLatin1String(w->metaObject()->className()) == QLatin1String("SecondItem") && w->isVisible())
                    for (QLabel *label : w->findChildren<QLabel *>())
                        if (label->text() == QStringLiteral("1920x1080@60Hz"))
                            row = w;
            return row != nullptr;
        }, 2000)) << "the signal tree lists an input";
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(20, 10));
        LumeoTest::dragPressedTo(row, QPoint(60, 20), pvwCanvas(), onCanvas(shownAt(secondDevice) + QPointF(600, 300)));
        EXPECT_TRUE(status().startsWith(QStringLiteral("Waiting for YH3-1"))) << "the drop waits: " << status().toStdString();
        EXPECT_TRUE(windows->getItemListByType(65539).empty()) << "nothing was dropped on the emptied canvas";
    }
    EXPECT_TRUE(waitUntil([&] { return !windows->isWindowWriteAwaited(); }, 20000)) << "the layout ends";
    waitUntilQuietBoth();
    chain->clearFaults();
    EXPECT_FALSE(status().contains(QStringLiteral("fail"))) << "nothing was refused: " << status().toStdString();
    EXPECT_NE(splitOf(device), before) << "the layout changed";
    EXPECT_EQ(splitOf(secondDevice), splitOf(device)) << "both members take it";
    GraphicsScene *program = centre->pgmContainer()->getScene();
    EXPECT_EQ(heldAsDrawn().toStdString(), "") << "each member holds what the preview draws";
    EXPECT_TRUE(heldRects(*chain).isEmpty() && heldRects(*second).isEmpty()) << "the emptied preview";
    EXPECT_EQ(programAsHeld().toStdString(), "") << "and its program what the program canvas draws";
    EXPECT_TRUE(drawnOn(program, device).isEmpty() && drawnOn(program, secondDevice).isEmpty());
    shoot(QStringLiteral("pair-layout-drop-waited"));

    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(heldAsDrawn().toStdString(), "") << "read back";
    EXPECT_EQ(programAsHeld().toStdString(), "") << "read back";
}

// A layout the second member refuses: both canvases draw it with the screens it holds, in
// the frame those screens make, while the first member takes the layout on both; a restart
// reads the same back.
TEST_F(SplicedLayoutFlow, ALayoutTheSecondRefusesIsDrawnOnBothCanvasesAsEachMemberHoldsIt)
{
    // Both take a narrower layout first, so the refused one widens the first member under a
    // window the second keeps.
    ASSERT_NO_FATAL_FAILURE(pickLayout(0));
    const QRect reaching = windowOfTheSecondReachingLeft();
    ASSERT_FALSE(reaching.isNull());
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    ASSERT_TRUE(centre->pgmContainer()->isVisible()) << "both canvases show";
    const auto splitOn = [](GraphicsScene *canvas, const DeviceBaseInfo &member) {
        auto *item = dynamic_cast<Programming::IDeviceItem *>(
            canvas->getDeviceItemManager()->getDeviceItemByDeviceBase(static_cast<const DeviceBaseInfo &>(member)));
        return item ? item->getSplitOutputType() : -1;
    };
    const int held = splitOf(secondDevice);
    const int drawnSplit = ((held / 10) << 16) | (held % 10);
    const QRectF pvwFrame = shownRect(secondDevice), pgmFrame = shownRect(secondDevice, pgm);
    ASSERT_FALSE(pvwFrame.isNull());
    ASSERT_EQ(pgmFrame, pvwFrame);
    ASSERT_EQ(splitOn(pgm, secondDevice), drawnSplit);
    const QList<StateModel::OutputInfo> secondScreens = heldScreens(*second);
    bar->messageLabel()->clear();
    second->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
    ASSERT_NO_FATAL_FAILURE(pickLayout(1));
    EXPECT_TRUE(waitUntil([&] { return !bar->messageLabel()->text().isEmpty(); }, kReplyMs)) << "the outcome is told";
    waitUntilQuietBoth();
    second->clearFaults();
    ASSERT_NE(splitOf(device), held) << "the first member took the layout";
    const int taken = splitOf(device);
    EXPECT_TRUE(liesOverTheFirstHeldBySecond(reaching)) << "the second keeps its window, now partly over the first";
    EXPECT_EQ(splitOf(secondDevice), held);
    EXPECT_EQ(heldScreens(*second).size(), secondScreens.size()) << "the second holds its screens";
    for (GraphicsScene *canvas : {pvw(), pgm}) {
        SCOPED_TRACE(canvas == pgm ? "program" : "preview");
        EXPECT_EQ(splitOn(canvas, secondDevice), drawnSplit) << "the second member is drawn in the layout it holds";
        EXPECT_EQ(shownRect(secondDevice, canvas), pvwFrame) << "in the frame of its screens";
        EXPECT_EQ(splitOn(canvas, device), ((taken / 10) << 16) | (taken % 10)) << "the first in the new one";
    }
    shoot(QStringLiteral("pair-layout-refused-both-canvases"));

    ASSERT_NO_FATAL_FAILURE(restartWritingNoWindow());
    pgm = centre->pgmContainer()->getScene();
    for (GraphicsScene *canvas : {pvw(), pgm}) {
        SCOPED_TRACE(canvas == pgm ? "program after a restart" : "preview after a restart");
        EXPECT_EQ(splitOn(canvas, secondDevice), drawnSplit);
        EXPECT_EQ(shownRect(secondDevice, canvas), pvwFrame);
    }
}

// A layout picked with the question answered Yes empties both canvases: each member that
// takes it is left holding no window on its preview and its program, and one that refuses it
// is drawn again on both canvases with the windows it keeps; one restart at the end reads it
// all back.
TEST_F(SplicedLayoutFlow, ALayoutThatClearsThePresetDataLeavesEachMemberHoldingWhatTheCanvasesDraw)
{
    const QPointF boundary = shownAt(secondDevice);
    const struct
    {
        const char *what;
        int layout;
        EmulatedDevice *refusing;
    } rows[] = {{"both take it", 0, nullptr}, {"the second refuses it", 1, second.get()}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(dropInputOn(boundary + QPointF(-2400, 300)), nullptr);
        // Refused, the second keeps a window the widened first member then lies under.
        QRect reaching;
        if (row.refusing)
            reaching = windowOfTheSecondReachingLeft();
        else if (WindowItem *onSecond = dropInputOn(boundary + QPointF(600, 900)))
            reaching = drawnRect(onSecond);
        ASSERT_FALSE(reaching.isNull());
        ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
        QTest::mouseClick(centre->takeButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs)) << "the take ends";
        waitUntilQuietBoth();
        ASSERT_FALSE(programRects(*chain).isEmpty() || programRects(*second).isEmpty()) << "both programs show a window";
        const QList<QRect> secondPreview = heldRects(*second), secondProgram = programRects(*second);

        const int before = splitOf(device);
        if (row.refusing)
            row.refusing->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::nak());
        ASSERT_NO_FATAL_FAILURE(pickLayout(row.layout));
        waitUntilQuietBoth();
        second->clearFaults();
        ASSERT_NE(splitOf(device), before) << "the first member took the layout";
        EXPECT_TRUE(waitUntil([&] { return heldAsDrawn(nullptr, !row.refusing).isEmpty(); }, kReplyMs))
            << "the preview: " << heldAsDrawn(nullptr, !row.refusing).toStdString();
        if (row.refusing) {
            EXPECT_TRUE(liesOverTheFirstHeldBySecond(reaching)) << "the second keeps its window, now partly over the first";
        }
        EXPECT_TRUE(waitUntil([&] { return programAsHeld().isEmpty(); }, kReplyMs)) << programAsHeld().toStdString();
        EXPECT_TRUE(heldRects(*chain).isEmpty() && programRects(*chain).isEmpty()) << "the first member holds no window";
        EXPECT_EQ(heldRects(*second), row.refusing ? secondPreview : QList<QRect>());
        EXPECT_EQ(programRects(*second), row.refusing ? secondProgram : QList<QRect>());
        waitUntilQuietBoth();
    }
    // Read back: the first member holds nothing, the second the windows it kept; the start
    // writes no window to either.
    ASSERT_FALSE(heldRects(*second).isEmpty());
    ASSERT_NO_FATAL_FAILURE(restartWritingNoWindow());
    EXPECT_EQ(heldAsDrawn(nullptr, false), QString()) << "the preview read back";
    EXPECT_EQ(programAsHeld(), QString()) << "the program read back";
    EXPECT_TRUE(heldRects(*chain).isEmpty());
}

// On a group of devices whose windows may lie anywhere, the second member starting where the
// first one's screens end: a window dropped on the second member opens there and that member
// holds it; a window dragged from the first member far into the second lies there, held at
// its place by the second member alone.
TEST_F(SplicedAnywhereFlow, TheSecondMemberTakesWindowsDroppedOrMovedOntoIt)
{
    const QPointF corner = shownAt(secondDevice);
    ASSERT_GT(corner.x(), 0);
    boxes.told.clear();
    WindowItem *dropped = dropInputOn(corner + QPointF(240, 160));
    ASSERT_NE(dropped, nullptr) << "the drop is taken: " << boxes.told.join(" / ").toStdString();
    EXPECT_FALSE(boxes.anyContains(QStringLiteral("Exceeding the position limit of window opening!")));
    EXPECT_EQ(portsOf(dropped->windowModel()->getDeviceBaseList()), portsOf({secondDevice}));
    EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();

    // A drop on a window gives that window the input: the drop goes where none lies.
    QPointF free(-1, -1);
    const QRectF first = shownRect(device);
    for (double y = first.top() + 200; y < first.bottom() - 600 && free.x() < 0; y += 300)
        for (double x = first.left() + 200; x < first.right() - 1000 && free.x() < 0; x += 400) {
            const QRectF room(x, y, 1000, 600);
            bool taken = false;
            for (Programming::IGraphicsItem *item : pvw()->getWindowItemManger()->getItemListByType(65539))
                taken = taken || QRectF(drawnRect(item)).intersects(room);
            if (!taken)
                free = QPointF(x, y);
        }
    ASSERT_GE(free.x(), 0) << "the first member has room for a window";
    HeldWindow moved = dropInputOn(free);
    ASSERT_NE(moved, nullptr);
    waitUntilQuietBoth();
    const QPointF target = corner + QPointF(1600, 600);
    dragWindowTo(moved, target);
    EXPECT_GT(moved->scenePos().x(), corner.x() + 1000) << "the window goes as far as it was dragged";
    EXPECT_EQ(portsOf(moved->windowModel()->getDeviceBaseList()), portsOf({secondDevice}));
    EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    EXPECT_TRUE(heldRects(*second).contains(drawnRect(moved))) << "the second member holds it where it is drawn";
    shoot(QStringLiteral("pair-anywhere"));
}

namespace {

// The canvas's window edits refused by a device: the emulator refuses every write to its
// window table (its NAK fault on the table's address). The main window's status bar shows
// the outcome.
template<typename Base>
class RefusedWindowEdits : public Base
{
protected:
    struct Member
    {
        EmulatedDevice *emulated;
        DeviceBaseInfo device;
        QString name; // as the device tree names it
    };
    // One edit: what it starts from, and the operator's action; the register the device
    // refuses and the failure told (the window table, or the take command).
    struct Edit
    {
        const char *name;
        std::function<bool()> prepare;
        std::function<void()> act;
        quint32 refusedAt = kWindowTable;
        const char *told = "Set window fail!";
        // What the operator does next, on the canvas the refusal left; true when it ended
        // as it should.
        std::function<bool()> then = {};
        // Done to the refusing device behind the program's back just before the edit.
        std::function<void(EmulatedDevice &)> behind = {};
        // The device does not refuse: it stays silent past the write's deadline, for this
        // long, and then takes the write.
        int lateMs = 0;
    };
    static constexpr quint32 kTakeRegister = 0x1300002D;
    static constexpr quint32 kSelectRegister = 0x13042004; // the highlighted layer

    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        mainWindow = windowTellingResults();
        bar = mainWindow->fancyWidget();
    }
    void TearDown() override
    {
        for (const Member &m : members())
            m.emulated->clearFaults();
        if (mainWindow)
            mainWindow->stopCheckHWDAtaChangedTimer();
        Base::TearDown();
        mainWindow.reset();
    }
    virtual QList<Member> members() const = 0;

    WindowItemManager *windows() const { return this->pvw()->getWindowItemManger(); }
    WindowItemManager *programWindows() const
    {
        return this->centre->pgmContainer()->getScene()->getWindowItemManger();
    }
    QList<WindowItem *> shown(WindowItemManager *canvas = nullptr) const
    {
        QList<WindowItem *> out;
        for (Programming::IGraphicsItem *item : (canvas ? canvas : windows())->getItemListByType(65539))
            out << static_cast<WindowItem *>(item);
        std::sort(out.begin(), out.end(), [](WindowItem *a, WindowItem *b) { return a->scenePos().x() < b->scenePos().x(); });
        return out;
    }
    // A window as one device holds it, as its record says, or as the canvas draws it on
    // that device: place, size, input, and its rank in that device's stacking.
    using Held = QStringList;
    static QString text(const StateModel::StitchingWindow &w, int rank)
    {
        return QStringLiteral("%1,%2 %3x%4 in%5.%6 #%7")
            .arg(w.getLocation().x()).arg(w.getLocation().y()).arg(w.getSize().width()).arg(w.getSize().height())
            .arg(int(w.getInputSourceType())).arg(w.getInputSourceNo()).arg(rank);
    }
    static Held ranked(QList<StateModel::StitchingWindow> open)
    {
        std::sort(open.begin(), open.end(), [](const auto &a, const auto &b) { return a.getWindowPriority() < b.getWindowPriority(); });
        Held out;
        for (int i = 0; i < open.size(); ++i)
            out << text(open.at(i), i);
        out.sort();
        return out;
    }
    // Someone at the device moves its first window: its table, and the scene a read of
    // the device reports, hold the window `by` further.
    static void movedAtTheDevice(EmulatedDevice &member, QPoint by)
    {
        const RegisterSpace space{0, 0, 0, 0};
        QByteArray table = arrayOf(member.readMemory(space, kWindowTable, 16 + 8 * 48));
        ASSERT_GT(int(quint8(table.at(0))), 0) << "the device holds a window";
        StateModel::StitchingWindow record;
        OrinCommonTransform::windowInfoFromByteData(&record, table.mid(16, 48), 0);
        record.setLocation(record.getLocation() + by);
        QByteArray bytes;
        OrinCommonTransform::windowInfoToByteData(record, &bytes, 0);
        table.replace(16, 48, bytes.left(48));
        const devemu::Bytes data(table.cbegin(), table.cend());
        member.writeMemory(space, kWindowTable, data);
        ASSERT_TRUE(member.withPort<devemu::PresetStore>(
            [&](devemu::PresetStore &presets) { presets.write(space, kWindowTable, data); }));
    }
    static Held heldBy(EmulatedDevice &member)
    {
        const QByteArray table = arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48));
        QList<StateModel::StitchingWindow> open;
        for (int i = 0; i < qMin(int(quint8(table.at(0))), 8); ++i) {
            StateModel::StitchingWindow record;
            OrinCommonTransform::windowInfoFromByteData(&record, table.mid(16 + 48 * i, 48), 0);
            if (record.getSwitch())
                open << record;
        }
        return ranked(open);
    }
    Held recordedFor(DeviceBaseInfo member) const
    {
        StateModel::DeviceScenesData *data =
            windows()->getCurDeviceSceneData(member, windows()->getPresetIndex(), this->pvw()->getCurMode());
        QList<StateModel::StitchingWindow> open;
        if (data)
            for (const StateModel::StitchingWindow &w : data->getValidWindowsList())
                if (w.getSwitch())
                    open << w;
        return ranked(open);
    }
    Held drawnOn(const DeviceBaseInfo &member, WindowItemManager *canvas = nullptr) const
    {
        QList<WindowItem *> on;
        for (WindowItem *w : shown(canvas))
            if (w->windowModel()->getDeviceBaseList().contains(member))
                on << w;
        std::sort(on.begin(), on.end(), [](WindowItem *a, WindowItem *b) { return a->zValue() < b->zValue(); });
        Held out;
        for (int i = 0; i < on.size(); ++i) {
            StateModel::StitchingWindow w;
            w.setLocation(on.at(i)->scenePos().toPoint());
            w.setSize(QSize(qRound(on.at(i)->getwidth()), qRound(on.at(i)->getheight())));
            const StateModel::InputInfo input = on.at(i)->windowModel()->getInputPropertyData(member).getInputInfo();
            w.setInputSourceType(input.getInputSourceType());
            w.setInputSourceNo(input.getInputSourceNo());
            out << text(w, i);
        }
        out.sort();
        return out;
    }
    // What differs between each device, its records and the canvas; empty when nothing.
    QString heldAsShown() const
    {
        QStringList wrong;
        for (const Member &m : members()) {
            const Held held = heldBy(*m.emulated), recorded = recordedFor(m.device), drawn = drawnOn(m.device);
            if (held != recorded || held != drawn)
                wrong << QStringLiteral("%1 holds [%2], its records [%3], the canvas draws [%4]")
                             .arg(m.name, held.join(QStringLiteral("; ")), recorded.join(QStringLiteral("; ")),
                                  drawn.join(QStringLiteral("; ")));
        }
        return wrong.join(QStringLiteral(" | "));
    }
    QString status() const { return bar->messageLabel()->text().trimmed(); }
    // Where the preview canvas draws a device.
    QRectF areaOf(const DeviceBaseInfo &member) const
    {
        for (Programming::IGraphicsItem *item : this->pvw()->getDeviceItemManager()->getItemListByType(65537))
            if (auto *model = dynamic_cast<DeviceModel *>(item->getModel()))
                if (model->getDeviceBaseInfo() == member)
                    return QRectF(item->scenePos(), QSizeF(item->getwidth(), item->getheight()));
        return QRectF();
    }
    void quiet(int timeoutMs = kReplyMs)
    {
        EXPECT_TRUE(quietFor(
            [this] {
                std::uint64_t heard = 0;
                for (const Member &m : members())
                    heard += m.emulated->requestCount();
                return heard;
            },
            160, [this] { return !windows()->isWindowWriteAwaited(); }, timeoutMs));
    }

    // The operator drags the input of the signal tree's row `row` (among those showing a
    // resolution) onto the preview canvas at `at`; true once the canvas shows one more.
    bool drop(QPointF at, int row = 0)
    {
        const std::size_t before = windows()->getItemListByType(65539).size();
        QTest::mouseClick(this->tree->signalButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        for (int attempt = 0; attempt < 3 && windows()->getItemListByType(65539).size() == before; ++attempt) {
            QCoreApplication::processEvents();
            QList<QWidget *> rows;
            for (QWidget *w : this->tree->signalDrawer()->signalDrawerFrameWidget()->template findChildren<QWidget *>()) {
                if (QLatin1String(w->metaObject()->className()) != QLatin1String("SecondItem") || !w->isVisible())
                    continue;
                for (QLabel *label : w->findChildren<QLabel *>())
                    if (label->text().contains(QStringLiteral("1920x1080"))) {
                        rows << w;
                        break;
                    }
            }
            if (rows.size() <= row)
                return false;
            QPointer<QWidget> guard(rows.at(row));
            QTest::mouseClick(guard, Qt::LeftButton, {}, QPoint(20, 10));
            if (!guard)
                continue;
            QWidget *canvas = this->pvwCanvas();
            const QPoint point = this->onCanvas(at);
            QTest::mousePress(guard, Qt::LeftButton, {}, QPoint(20, 10));
            if (!guard)
                continue;
            LumeoTest::dragPressedTo(guard, QPoint(60, 20), canvas, point);
            waitUntil([&] { return windows()->getItemListByType(65539).size() > before; }, kShownMs);
        }
        return windows()->getItemListByType(65539).size() > before;
    }
    // A right-click on the window, then the menu's entries along `path` (by their text
    // or the text they are translated from).
    bool fromMenu(WindowItem *window, const QStringList &path)
    {
        int depth = 0;
        QTimer pick;
        QObject::connect(&pick, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || depth >= path.size())
                return;
            for (QAction *action : menu->actions()) {
                if (action->text() != path.at(depth) && action->text() != QCoreApplication::translate("WindowWidgetTranslate", path.at(depth).toUtf8()))
                    continue;
                ++depth;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        });
        pick.start(60);
        // A click first would write the window again: the right-click alone selects it.
        // Near its top left, where a window stacked above does not cover it.
        const QPoint at = this->onCanvas(window->mapToScene(QPointF(24, 24)));
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, this->pvwCanvas()->mapToGlobal(at));
        QApplication::sendEvent(this->pvwCanvas(), &rightClick);
        pick.stop();
        if (auto *menu = QApplication::activePopupWidget())
            menu->close();
        return depth == path.size();
    }
    void resize(WindowItem *window, QPoint by)
    {
        QWidget *canvas = this->pvwCanvas();
        const QPoint corner = this->onCanvas(window->mapToScene(QPointF(window->getwidth() - 4, window->getheight() - 4)));
        QMouseEvent hover(QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(canvas, &hover);
        QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
        for (int step = 1; step <= 4; ++step) {
            QMouseEvent move(QEvent::MouseMove, corner + by * step / 4, Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(canvas, &move);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, corner + by);
    }
    void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }
    // A click on a button of the window's title bar, the pointer resting on it first.
    void clickTitleButton(WindowItem *window, QRectF button)
    {
        QWidget *canvas = this->pvwCanvas();
        const QPoint at = this->onCanvas(window->mapToScene(button.center()));
        QMouseEvent hover(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(canvas, &hover);
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    }
    // The state of each window's full screen and pixel-to-pixel title buttons.
    QStringList titleStates() const
    {
        QStringList out;
        for (WindowItem *w : shown())
            out << QStringLiteral("%1,%2 %3x%4 full screen %5, pixel to pixel %6")
                       .arg(w->scenePos().x()).arg(w->scenePos().y()).arg(w->getwidth()).arg(w->getheight())
                       .arg(w->getFullScreenRefresh()).arg(w->getPTPRefresh());
        return out;
    }
    int selectedWindows() const
    {
        const QList<WindowItem *> all = shown();
        return int(std::count_if(all.cbegin(), all.cend(), [](WindowItem *w) { return w->isSelected(); }));
    }
    QUndoStack *stack() const { return windows()->undoStack(); }
    // Every window closed, with every device taking it.
    bool clearAll()
    {
        if (!shown().isEmpty() && !fromMenu(shown().first(), {QStringLiteral("CloseAllWindow")}))
            return false;
        quiet();
        return shown().isEmpty() && heldAsShown().isEmpty();
    }

    // Each edit with `refusing` refusing its window table (or the take): the status line
    // names it, each device, its records and the canvas agree, and the undo stack is as
    // before (where other members took the edit, they are given back what they held). Then
    // an accepted drop on the refusing device leaves every device holding what the canvas
    // draws, and nothing refused goes with it.
    void runEdits(const QList<Edit> &edits, const Member &refusing, QPointF dropAt)
    {
        for (const Edit &edit : edits) {
            if (qEnvironmentVariableIsSet("ROWS") && !qEnvironmentVariable("ROWS").split(',').contains(QLatin1String(edit.name)))
                continue;
            SCOPED_TRACE(QStringLiteral("%1 refused by %2").arg(QLatin1String(edit.name), refusing.name).toStdString());
            ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
            ASSERT_TRUE(edit.prepare()) << "set up";
            quiet();
            ASSERT_EQ(heldAsShown().toStdString(), "") << "before the edit";
            if (edit.behind) {
                ASSERT_NO_FATAL_FAILURE(edit.behind(*refusing.emulated));
            }
            const Held before = heldBy(*refusing.emulated);
            const int steps = stack()->count();
            const bool take = edit.refusedAt == kTakeRegister;
            // A value no take writes, so a take's own byte shows; the program canvas as each
            // member's program holds it.
            QMap<QString, Held> program;
            for (const Member &m : members()) {
                m.emulated->writeMemory(RegisterSpace{0, 0, 0, 0}, kTakeRegister, devemu::Bytes{0xEE});
                program.insert(m.name, drawnOn(m.device, programWindows()));
            }
            bar->messageLabel()->clear();
            const QStringList statesBefore = titleStates();
            // The device refuses every write of the edit there, however many it makes; or it
            // answers the window write only after its deadline, taking it.
            const int waitMs = WindowWrite::waitMs;
            if (edit.lateMs) {
                WindowWrite::waitMs = edit.lateMs / 3;
                refusing.emulated->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::delay(edit.lateMs));
            } else {
                refusing.emulated->injectStandingFaultAtAddress(edit.refusedAt, devemu::Fault::nak());
            }
            const std::uint64_t heardBefore = refusing.emulated->requestCount();
            edit.act();
            const QString told = QStringLiteral("%1 (%2)").arg(QLatin1String(edit.told), refusing.name);
            EXPECT_TRUE(waitUntil([&] { return status() == told; }, kReplyMs)) << "told: " << status().toStdString();
            quiet();
            // The take-back comes after the last refused write: whatever it selects on the
            // way, the refusing device is told one highlight at most, and one more where its
            // windows are drawn anew from what it holds.
            {
                const std::vector<devemu::ReceivedRequest> all = refusing.emulated->requests();
                const std::size_t heard = std::size_t(refusing.emulated->requestCount() - heardBefore);
                QStringList afterRefusal;
                for (std::size_t i = all.size() > heard ? all.size() - heard : 0; i < all.size(); ++i) {
                    if (all[i].head.address == edit.refusedAt)
                        afterRefusal.clear();
                    else if (all[i].head.address == kSelectRegister)
                        afterRefusal << arrayOf(all[i].registerData).toHex(' ');
                }
                EXPECT_LE(afterRefusal.size(), edit.behind || edit.lateMs ? 2 : 1) << "highlights after the refusal: " << afterRefusal.join(" / ").toStdString();
            }
            WindowWrite::waitMs = waitMs;
            refusing.emulated->clearFaults();
            // A device that took the write late is drawn as it holds it.
            const bool tookLate = edit.lateMs != 0;
            // Where the device holds what the canvas did not draw, its windows are drawn anew
            // and the steps naming the old ones go.
            const bool drawnAnew = edit.behind || tookLate;
            if (tookLate)
                EXPECT_NE(heldBy(*refusing.emulated).join(QStringLiteral("; ")).toStdString(),
                          before.join(QStringLiteral("; ")).toStdString())
                    << "the device took the write late";
            else
                EXPECT_EQ(heldBy(*refusing.emulated).join(QStringLiteral("; ")).toStdString(),
                          before.join(QStringLiteral("; ")).toStdString())
                    << "the refusing device keeps what it held";
            EXPECT_EQ(heldAsShown().toStdString(), "") << "the canvas and the records show what each device holds";
            if (take) {
                // The refusing member's program is what it was; the others took the preview.
                EXPECT_TRUE(waitUntil([&] { return this->centre->takeButton()->isEnabled(); }, kReplyMs));
                for (const Member &m : members()) {
                    const QByteArray takeByte = arrayOf(m.emulated->readMemory(RegisterSpace{0, 0, 0, 0}, kTakeRegister, 1));
                    if (m.device == refusing.device) {
                        EXPECT_EQ(takeByte, QByteArray(1, char(0xEE))) << m.name.toStdString() << " did not take";
                        EXPECT_EQ(drawnOn(m.device, programWindows()).join(QStringLiteral("; ")).toStdString(),
                                  program.value(m.name).join(QStringLiteral("; ")).toStdString())
                            << m.name.toStdString() << "'s program as it holds it";
                    } else {
                        EXPECT_NE(takeByte, QByteArray(1, char(0xEE))) << m.name.toStdString() << " took";
                        EXPECT_EQ(drawnOn(m.device, programWindows()).join(QStringLiteral("; ")).toStdString(),
                                  drawnOn(m.device).join(QStringLiteral("; ")).toStdString())
                            << m.name.toStdString() << "'s program is the preview it took";
                    }
                }
                EXPECT_EQ(stack()->count(), steps) << "a take changes no preview step";
            } else {
                // The canvas is drawn anew from what the devices hold: no step names its old
                // windows, the refused one least of all.
                EXPECT_EQ(stack()->count(), 0) << "no step names a window drawn anew";
                EXPECT_FALSE(this->centre->toolWidget()->undoButton()->isEnabled());
                EXPECT_FALSE(this->centre->toolWidget()->redoButton()->isEnabled());
                if (!drawnAnew) {
                    EXPECT_EQ(titleStates().join(QStringLiteral("; ")).toStdString(),
                              statesBefore.join(QStringLiteral("; ")).toStdString())
                        << "the title buttons as before";
                }
                EXPECT_LE(selectedWindows(), 1) << "a window drawn anew comes with no other one selected along";
            }
            this->shoot(QStringLiteral("refused-%1-%2").arg(QLatin1String(edit.name), refusing.name));
            if (edit.then) {
                bar->messageLabel()->clear();
                EXPECT_TRUE(edit.then()) << "what follows the refusal";
                quiet();
                EXPECT_EQ(heldAsShown().toStdString(), "") << "after what follows the refusal";
                EXPECT_EQ(status().toStdString(), "") << "which nobody refused";
            }
            // The next write the device takes carries nothing it refused.
            bar->messageLabel()->clear();
            EXPECT_TRUE(drop(dropAt, 0)) << "a drop after the refusal";
            quiet();
            EXPECT_EQ(heldAsShown().toStdString(), "") << "after an accepted drop";
            EXPECT_EQ(status().toStdString(), "") << "which nobody refused";
        }
    }
    // The edits of the table, on windows `first` and `second` places (canvas top lefts).
    QList<Edit> edits(QPointF first, QPointF second, QPoint moveBy, QPointF alone = {}, QPoint acrossBy = {})
    {
        const auto one = [this, first] { return drop(first); };
        const auto two = [this, first, second] {
            if (!drop(first))
                return false;
            quiet();
            return drop(second, 1);
        };
        const auto moved = [this, one, moveBy] {
            if (!one())
                return false;
            quiet();
            this->dragOnCanvas(shown().first(), moveBy);
            return true;
        };
        QWidget *undo = this->centre->toolWidget()->undoButton();
        QWidget *redo = this->centre->toolWidget()->redoButton();
        QList<Edit> across;
        if (!acrossBy.isNull())
            across << Edit{"across", [this, alone] { return drop(alone); },
                           [this, acrossBy] { this->dragOnCanvas(shown().first(), acrossBy); }};
        return across + QList<Edit>{
            {"add", [] { return true; }, [this, first] { drop(first); }},
            {"move", one, [this, moveBy] { this->dragOnCanvas(shown().first(), moveBy); }},
            {"resize", one, [this] { resize(shown().first(), QPoint(-80, -50)); }},
            {"fullscreen", one,
             [this] {
                 WindowItem *w = shown().first();
                 EXPECT_FALSE(w->fullScreenRect().isEmpty()) << "the title bar offers it";
                 clickTitleButton(w, w->fullScreenRect());
             }},
            {"x", two, [this] { clickTitleButton(shown().first(), shown().first()->closeWindowRect()); }},
            {"close", one, [this] { EXPECT_TRUE(fromMenu(shown().first(), {QStringLiteral("CloseCurrentWindow")})) << "the menu offers it"; }},
            {"closeall", two, [this] { EXPECT_TRUE(fromMenu(shown().first(), {QStringLiteral("CloseAllWindow")})) << "the menu offers it"; }},
            {"paste",
             [this, one] {
                 if (!one())
                     return false;
                 quiet();
                 // Selected and copied; a click writes the window again, so it comes first.
                 WindowItem *w = shown().first();
                 QTest::mouseClick(this->pvwCanvas(), Qt::LeftButton, {}, this->onCanvas(w->mapToScene(QPointF(20, 20))));
                 QTest::keyClick(this->pvwCanvas(), Qt::Key_C);
                 return true;
             },
             [this] { QTest::keyClick(this->pvwCanvas(), Qt::Key_V, Qt::ControlModifier); }},
            {"undo", moved, [this, undo] { click(undo); }},
            {"redo",
             [this, moved, undo] {
                 if (!moved())
                     return false;
                 quiet();
                 click(undo);
                 return true;
             },
             [this, redo] { click(redo); }},
            // A step made after an Undo, refused: the canvas is drawn as the device holds it,
            // with no step left to redo or undo.
            {"step after undo",
             [this, moved, undo] {
                 if (!moved())
                     return false;
                 quiet();
                 click(undo);
                 return true;
             },
             [this, moveBy] { this->dragOnCanvas(shown().first(), -moveBy); }, kWindowTable, "Set window fail!",
             [this, redo] { return !stack()->canRedo() && !redo->isEnabled(); }},
            {"clear editing area", two,
             [this] {
                 // The question is answered "Yes" as the operator does.
                 QTimer answer;
                 QObject::connect(&answer, &QTimer::timeout, [] {
                     if (QWidget *box = QApplication::activeModalWidget())
                         for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
                             if (button->text() == QStringLiteral("Yes") && button->isVisible()) {
                                 button->click();
                                 return;
                             }
                 });
                 answer.start(50);
                 click(this->centre->toolWidget()->clearButton());
                 answer.stop();
             },
             kWindowTable, "Set window fail!"},
            {"stacking", two, [this] { EXPECT_TRUE(fromMenu(shown().first(), {QStringLiteral("top")})) << "the menu offers it"; }},
            {"source", one,
             [this] {
                 WindowItem *w = shown().first();
                 const StateModel::InputInfo now = w->windowModel()->getInputPropertyData(w->windowModel()->getDeviceBaseList().value(0)).getInputInfo();
                 StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(w->windowModel()->getDeviceBaseList().value(0));
                 QList<StateModel::InputPropertyData> inputs;
                 if (control)
                     control->getInputResolution(inputs);
                 for (const StateModel::InputPropertyData &input : inputs)
                     if (input.getInputInfo().getInputSourceNo() != now.getInputSourceNo()
                         || input.getInputInfo().getInputSourceType() != now.getInputSourceType()) {
                         EXPECT_TRUE(fromMenu(w, {QStringLiteral("SourceSwitch"), input.getInputInfo().getName()}))
                             << "the menu offers " << input.getInputInfo().getName().toStdString();
                         return;
                     }
             }},
            {"take", one, [this] { click(this->centre->takeButton()); }, kTakeRegister, "Take fail!"},
            // The window was moved at the device before the refused move: it is drawn where
            // the device holds it, not where the program last wrote it.
            {"behind", one, [this, moveBy] { this->dragOnCanvas(shown().first(), moveBy); }, kWindowTable,
             "Set window fail!", {}, [](EmulatedDevice &member) { movedAtTheDevice(member, QPoint(120, 90)); }},
            {"late", one, [this, moveBy] { this->dragOnCanvas(shown().first(), moveBy); }, kWindowTable,
             "Set window fail!", {}, {}, 3000},
        };
    }
    // The table is run in four parts, so each test stays short under the sanitizers: the
    // edits that place windows, those that size and close them, those that go through the
    // stack, the menus and the take, then the undos across members, a step after an undo
    // and the clear of the editing area.
    static QList<Edit> part(QList<Edit> table, int which)
    {
        static const QList<QStringList> parts{
            {QStringLiteral("off"), QStringLiteral("across"), QStringLiteral("add"), QStringLiteral("move")},
            {QStringLiteral("resize"), QStringLiteral("fullscreen"), QStringLiteral("x"), QStringLiteral("close"),
             QStringLiteral("closeall")},
            {}, // the rest
            {QStringLiteral("undo of a move onto it"), QStringLiteral("undo of a move off it"),
             QStringLiteral("step after undo"), QStringLiteral("clear editing area")}};
        const auto partOf = [](const Edit &e) {
            for (int i = 0; i < parts.size(); ++i)
                if (parts.at(i).contains(QLatin1String(e.name)))
                    return i;
            return 2;
        };
        table.erase(std::remove_if(table.begin(), table.end(), [&](const Edit &e) { return partOf(e) != which; }),
                    table.end());
        return table;
    }

    std::unique_ptr<LumeoCore::Internal::MainWindow> mainWindow;
    FancyWidget *bar = nullptr;
};

// One YH3 2.0, the demo model, with the main window's status bar; each case runs one
// part of the table's edits.
class RefusedEditsOneFlow : public RefusedWindowEdits<DemoOsdFlow>
{
protected:
    QList<Member> members() const override { return {{chain.get(), device, QStringLiteral("Hall-1")}}; }
    void runOneEdits(int which);
};

// Two YH3 2.0 read at start as a group, with the main window's status bar; each case runs
// one part of the table's edits with one member refusing.
class RefusedEditsPairFlow : public RefusedWindowEdits<SplicedGroupFlow>
{
protected:
    QList<Member> members() const override
    {
        return {{chain.get(), device, QStringLiteral("YH3-1")}, {second.get(), secondDevice, QStringLiteral("YH3-2")}};
    }
    void runPairEdits(int refusingMember, int which);
    void runGroupEdits(int which, const Member &refusing, QPointF from, QPointF offTo, bool withPaste);
    void runTakeRightAfterTheStart(int refusingMember);
    void runAlikeWindows(bool twoCrops);
    void runTypedMoves();
};

} // namespace

// Every window edit the device refuses is named, taken back on the canvas, in the records
// and on the undo stack, and never reaches the device with a later write.
void RefusedEditsOneFlow::runOneEdits(int which)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    const QRectF area = areaOf(device);
    runEdits(part(edits(area.topLeft() + QPointF(200, 150), area.topLeft() + QPointF(500, 300), QPoint(60, 40)), which),
             members().first(), area.topLeft() + QPointF(900, 500));
}

TEST_F(RefusedEditsOneFlow, AWindowPlacedOrMovedTheDeviceRefusesIsNamedTakenBackAndNeverSentAgain)
{
    runOneEdits(0);
}

TEST_F(RefusedEditsOneFlow, AWindowSizedOrClosedTheDeviceRefusesIsNamedTakenBackAndNeverSentAgain)
{
    runOneEdits(1);
}

TEST_F(RefusedEditsOneFlow, AStepPasteMenuOrTakeTheDeviceRefusesIsNamedTakenBackAndNeverSentAgain)
{
    runOneEdits(2);
}

// A move the device answers later than the status line's 10-s clear: the wait stays told,
// with the port, on every look until the answer comes, and then goes.
TEST_F(RefusedEditsOneFlow, AWaitLongerThanTheStatusLinesClearStaysToldUntilItsAnswer)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    const QList<WindowItem *> earlier = shown();
    ASSERT_TRUE(drop(areaOf(device).topLeft() + QPointF(200, 150)));
    quiet();
    WindowItem *dropped = nullptr;
    for (WindowItem *w : shown())
        if (!earlier.contains(w))
            dropped = w;
    ASSERT_NE(dropped, nullptr);
    const int deadline = WindowWrite::waitMs;
    const auto restore = qScopeGuard([deadline] { WindowWrite::waitMs = deadline; });
    WindowWrite::waitMs = 3 * kReplyMs;
    chain->injectFaultAtAddress(kWindowTable, devemu::Fault::delay(12000));
    QElapsedTimer awaited;
    awaited.start();
    dragOnCanvas(dropped, QPoint(60, 40));
    ASSERT_TRUE(waitUntil([&] { return status().startsWith(QStringLiteral("Waiting for Hall-1")); }, kShownMs))
        << "the wait is told: " << status().toStdString();
    const QString port = bar->connectLabel()->text();
    QString lost;
    EXPECT_TRUE(waitUntil([&] {
        const bool still = windows()->isWindowWriteAwaited();
        if (still && lost.isEmpty() && (!status().startsWith(QStringLiteral("Waiting for Hall-1")) || bar->connectLabel()->text() != port))
            lost = QStringLiteral("after %1 ms: \"%2\" \"%3\"").arg(awaited.elapsed()).arg(status(), bar->connectLabel()->text());
        return !still;
    }, 3 * kReplyMs)) << "the answer comes";
    EXPECT_GT(awaited.elapsed(), 10000) << "the answer came after the line's clear";
    EXPECT_EQ(lost.toStdString(), "") << "the wait stays told while it is awaited";
    quiet();
    EXPECT_FALSE(status().startsWith(QStringLiteral("Waiting for"))) << "and goes with its answer: " << status().toStdString();
    EXPECT_EQ(heldAsShown().toStdString(), "") << "the device took the move";
}

TEST_F(RefusedEditsOneFlow, AStepAfterAnUndoOrAClearTheDeviceRefusesIsDrawnAsItHoldsWithNoStepLeft)
{
    runOneEdits(3);
}

// On a spliced pair, each window edit on the member that refuses it; a window dragged from
// the other member onto it, which the member it leaves takes and the one it enters refuses;
// and one dragged off it onto the other member, which the member it leaves refuses: each
// member keeps what it holds, and the canvas shows each.
void RefusedEditsPairFlow::runPairEdits(int refusingMember, int which)
{
    const Member refusing = members().at(refusingMember);
    const QPointF from = shownAt(refusing.device == device ? secondDevice : device);
    // A paste lands where the first member's screens start: the second member hears none.
    runGroupEdits(which, refusing, from, from, refusing.device == device);
}

// Each window edit on `refusing`, a member of the group shown; a window comes onto it from
// the member at `from` and goes off it onto the member at `offTo`.
void RefusedEditsPairFlow::runGroupEdits(int which, const Member &refusing, QPointF from, QPointF offTo, bool withPaste)
{
    // Every program starts from what the preview took, as a row's take compares with them.
    click(centre->takeButton());
    ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs)) << "the take ends";
    quiet();
    const QPointF inside(200, 150), on = shownAt(refusing.device);
    const QPoint onto = onCanvas(on + inside) - onCanvas(from + inside);
    const QPoint off = onCanvas(offTo + inside) - onCanvas(on + inside);
    QList<Edit> table = edits(on + inside, on + QPointF(500, 300), QPoint(60, 40), from + inside, onto);
    // The window write to the member left and the crop write to the member entered are one
    // edit: the refusal of the member left must be heard.
    table.prepend(Edit{"off", [this, on, inside] { return drop(on + inside); },
                       [this, off] { dragOnCanvas(shown().first(), off); }});
    // The Undo of a move between the members writes both; the one refusing it keeps the
    // window where the move put it, the other is given back what it held.
    const auto movedOver = [this](QPointF at, QPoint by) {
        return [this, at, by] {
            if (!drop(at))
                return false;
            quiet();
            dragOnCanvas(shown().first(), by);
            return true;
        };
    };
    QWidget *undo = centre->toolWidget()->undoButton();
    table << Edit{"undo of a move onto it", movedOver(from + inside, onto), [this, undo] { click(undo); }}
          << Edit{"undo of a move off it", movedOver(on + inside, off), [this, undo] { click(undo); }};
    // The title bar of a group's window offers no full screen, and its buttons are the one
    // device's rows.
    table.erase(std::remove_if(table.begin(), table.end(),
                               [withPaste](const Edit &e) {
                                   return QLatin1String(e.name) == QLatin1String("fullscreen")
                                          || QLatin1String(e.name) == QLatin1String("x")
                                          || (!withPaste && QLatin1String(e.name) == QLatin1String("paste"));
                               }),
                table.end());
    runEdits(part(table, which), refusing, on + QPointF(900, 500));
}

// The take row with no take before it: each member's program canvas is what the member
// read at the start held.
void RefusedEditsPairFlow::runTakeRightAfterTheStart(int refusingMember)
{
    const Member refusing = members().at(refusingMember);
    const QPointF on = shownAt(refusing.device);
    QList<Edit> table = edits(on + QPointF(200, 150), on + QPointF(500, 300), QPoint(60, 40));
    table.erase(std::remove_if(table.begin(), table.end(),
                               [](const Edit &e) { return QLatin1String(e.name) != QLatin1String("take"); }),
                table.end());
    runEdits(table, refusing, on + QPointF(900, 500));
}

TEST_F(RefusedEditsPairFlow, ATakeRightAfterTheStartTheSecondMemberRefusesLeavesItsProgramAsItHolds)
{
    runTakeRightAfterTheStart(1);
}

// One window write in flight: a window moved on the first member, whose answer comes late.
// While it waits, the operator's drag of the window on the second member and a click on
// TAKE wait too: neither is made, the status line says what is awaited, and nothing goes
// out behind the write. Its end is what the devices hold, refused or taken.
TEST_F(RefusedEditsPairFlow, WhileAWindowWriteWaitsTheNextEditAndTakeWaitAndNothingIsQueuedBehindIt)
{
    const struct
    {
        const char *what;
        bool firstRefuses;
    } rows[] = {{"the first takes it late", false}, {"the first refuses it, late", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
        ASSERT_TRUE(drop(shownAt(device) + QPointF(200, 150)));
        quiet();
        ASSERT_TRUE(drop(shownAt(secondDevice) + QPointF(200, 150), 1));
        quiet();
        ASSERT_EQ(heldAsShown().toStdString(), "") << "before the edits";
        WindowItem *onFirst = nullptr, *onSecond = nullptr;
        for (WindowItem *w : shown())
            (w->windowModel()->getDeviceBaseList().contains(device) ? onFirst : onSecond) = w;
        ASSERT_TRUE(onFirst && onSecond) << "a window on each member";
        const Held firstBefore = heldBy(*chain), secondBefore = heldBy(*second);
        const QPointF secondAt = onSecond->scenePos();
        QMap<QString, Held> program;
        for (const Member &m : members()) {
            m.emulated->writeMemory(RegisterSpace{0, 0, 0, 0}, kTakeRegister, devemu::Bytes{0xEE});
            program.insert(m.name, drawnOn(m.device, programWindows()));
        }
        bar->messageLabel()->clear();

        chain->injectFaultAtAddress(kWindowTable, devemu::Fault::delay(3000));
        if (row.firstRefuses)
            chain->injectFaultAtAddress(kWindowTable, devemu::Fault::nak());
        dragOnCanvas(onFirst, QPoint(60, 40));
        ASSERT_TRUE(windows()->isWindowWriteAwaited()) << "the first member's answer is late";
        const std::uint64_t secondHeard = second->requestCount();
        {
            StageDeskTest::OperatorWaits::Impatient now;
            dragOnCanvas(onSecond, QPoint(60, 40));
            click(centre->takeButton());
        }
        EXPECT_EQ(status().toStdString(), "Waiting for YH3-1…") << "the status line says what is awaited";
        EXPECT_EQ(onSecond->scenePos(), secondAt) << "the drag waited: the window did not move";
        EXPECT_TRUE(windows()->isWindowWriteAwaited());
        EXPECT_EQ(second->requestCount(), secondHeard) << "nothing went out behind the write";
        const QString told = row.firstRefuses ? QStringLiteral("Set window fail! (YH3-1)") : QString();
        EXPECT_TRUE(waitUntil([&] { return !windows()->isWindowWriteAwaited(); }, 15000)) << "the write ends";
        quiet();
        EXPECT_EQ(status(), told) << "told: " << status().toStdString();
        chain->clearFaults();

        EXPECT_EQ(heldBy(*second).join(QStringLiteral("; ")).toStdString(),
                  secondBefore.join(QStringLiteral("; ")).toStdString())
            << "the second member holds its window where it was";
        if (row.firstRefuses)
            EXPECT_EQ(heldBy(*chain).join(QStringLiteral("; ")).toStdString(),
                      firstBefore.join(QStringLiteral("; ")).toStdString())
                << "the first member refused its move";
        else
            EXPECT_NE(heldBy(*chain).join(QStringLiteral("; ")).toStdString(),
                      firstBefore.join(QStringLiteral("; ")).toStdString())
                << "the first member took its move";
        EXPECT_EQ(heldAsShown().toStdString(), "") << "the canvas and the records show what each member holds";
        for (const Member &m : members()) {
            EXPECT_EQ(arrayOf(m.emulated->readMemory(RegisterSpace{0, 0, 0, 0}, kTakeRegister, 1)), QByteArray(1, char(0xEE)))
                << m.name.toStdString() << " was taken nothing";
            EXPECT_EQ(drawnOn(m.device, programWindows()).join(QStringLiteral("; ")).toStdString(),
                      program.value(m.name).join(QStringLiteral("; ")).toStdString())
                << m.name.toStdString() << "'s program canvas as it was";
        }
        shoot(QStringLiteral("waited-in-flight-%1").arg(row.firstRefuses ? 1 : 2));

        // The next accepted write carries nothing refused.
        bar->messageLabel()->clear();
        EXPECT_TRUE(drop(shownAt(device) + QPointF(900, 500), 0)) << "a drop after the write";
        quiet();
        EXPECT_EQ(heldAsShown().toStdString(), "") << "after an accepted drop";
        EXPECT_EQ(status().toStdString(), "") << "which nobody refused";
    }
}

namespace {

// The switched-on records of a member's window table.
QList<StateModel::StitchingWindow> heldRecordsOf(EmulatedDevice &member)
{
    const QByteArray table = arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48));
    QList<StateModel::StitchingWindow> held;
    for (int i = 0; i < (table.isEmpty() ? 0 : qMin(int(quint8(table.at(0))), 8)); ++i) {
        StateModel::StitchingWindow record;
        OrinCommonTransform::windowInfoFromByteData(&record, table.mid(16 + 48 * i, 48), 0);
        // A window's number is its place in the table.
        record.setWindowNum(i);
        if (record.getSwitch())
            held << record;
    }
    return held;
}

// The crop of each piece of `member`'s current scene, by window number: the crop record's
// first input's left edge, as the device holds it.
QMap<int, int> heldCropLefts(EmulatedDevice &member)
{
    QMap<int, int> lefts;
    std::optional<devemu::Bytes> block;
    member.withPort<devemu::PresetStore>(
        [&](devemu::PresetStore &presets) { block = presets.sceneCrops(RegisterSpace{0, 0, 0, 0}, 1, 2); });
    if (!block || block->size() < 16)
        return lefts;
    const devemu::Bytes &b = *block;
    const std::size_t size = 4 + 16 * std::size_t(b[1]);
    for (std::size_t k = 0; k < b[0] && 16 + (k + 1) * size <= b.size(); ++k) {
        const std::size_t at = 16 + k * size;
        if (b[at] != 0 && b[at + 4 + 2] == 1)
            lefts[b[at + 1]] = b[at + 4 + 3] | (b[at + 4 + 4] << 8);
    }
    return lefts;
}

// A crop table of one input a record: each window of `lefts` (by number) its crop, the
// input's left edge at the value given and half its width, of the input its record in
// `table` (the window table) names.
devemu::Bytes cropTable(const QByteArray &table, const QMap<int, int> &lefts)
{
    devemu::Bytes out(16, 0);
    out[0] = std::uint8_t(lefts.size());
    out[1] = 1;
    for (auto it = lefts.begin(); it != lefts.end(); ++it) {
        const QByteArray record = table.mid(16 + 48 * it.key(), 48);
        const std::uint8_t source = std::uint8_t(record.at(4)), group = std::uint8_t(record.at(2));
        const int left = it.value(), width = 16384, height = 32768;
        devemu::Bytes entry = {1, std::uint8_t(it.key()), source, group, source, group, 1,
                               std::uint8_t(left), std::uint8_t(left >> 8), 0, 0,
                               std::uint8_t(width), std::uint8_t(width >> 8), std::uint8_t(height), std::uint8_t(height >> 8)};
        entry.resize(4 + 16, 0);
        out.insert(out.end(), entry.begin(), entry.end());
    }
    return out;
}

} // namespace

// Two windows of one input at one place across the group's members, B over A on both:
// after a restart each canvas window is put together from its own pieces, so a move of the
// top window moves the top piece of each member and leaves it on top. With `twoCrops` the
// two carry crops of their own, and the second member stacks them the other way round: a
// piece then joins the window of its crop, whatever its layer.
void RefusedEditsPairFlow::runAlikeWindows(bool twoCrops)
{
    ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
    const QPointF border = shownAt(secondDevice);
    // Each dropped on the first member, then dragged across the border.
    for (const qreal y : {100.0, 1300.0}) {
        const std::size_t before = shown().size();
        ASSERT_TRUE(drop(border + QPointF(-600, y)));
        quiet();
        QList<WindowItem *> now = shown();
        ASSERT_EQ(std::size_t(now.size()), before + 1);
        WindowItem *dropped = *std::max_element(now.begin(), now.end(),
                                                [](WindowItem *a, WindowItem *b) { return a->zValue() < b->zValue(); });
        dragWindowTo(dropped, dropped->scenePos() + QPointF(480, 0));
        quiet();
    }
    QList<WindowItem *> windows = shown();
    ASSERT_EQ(windows.size(), 2);
    std::sort(windows.begin(), windows.end(), [](WindowItem *a, WindowItem *b) { return a->zValue() < b->zValue(); });
    for (WindowItem *w : windows)
        ASSERT_EQ(w->windowModel()->getDeviceBaseList().size(), 2)
            << "each window lies across the border: " << w->scenePos().x() << "," << w->scenePos().y() << " "
            << w->getwidth() << "x" << w->getheight() << " border at " << border.x();
    // B onto A's place.
    dragWindowTo(windows.at(1), windows.at(0)->scenePos());
    quiet();
    ASSERT_EQ(windows.at(1)->scenePos(), windows.at(0)->scenePos()) << "B lies where A lies";
    ASSERT_EQ(heldAsShown().toStdString(), "") << "both at one place";
    for (EmulatedDevice *member : {chain.get(), second.get()}) {
        const QList<StateModel::StitchingWindow> held = heldRecordsOf(*member);
        ASSERT_EQ(held.size(), 2);
        ASSERT_EQ(QRect(held.at(0).getLocation(), held.at(0).getSize()), QRect(held.at(1).getLocation(), held.at(1).getSize()))
            << "both windows lie at one place";
    }
    const QPoint place = QRect(heldRecordsOf(*chain).first().getLocation(), QSize()).topLeft();
    // The second member numbers the two the other way round, as a member that took them in
    // another order does: the window numbers do not tell which piece is whose.
    {
        QByteArray table = arrayOf(second->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48));
        QList<int> on;
        for (const StateModel::StitchingWindow &record : heldRecordsOf(*second))
            on << record.getWindowNum();
        ASSERT_EQ(on.size(), 2);
        const QByteArray first = table.mid(16 + 48 * on.at(0), 48);
        table.replace(16 + 48 * on.at(0), 48, table.mid(16 + 48 * on.at(1), 48));
        table.replace(16 + 48 * on.at(1), 48, first);
        const devemu::Bytes windows(table.cbegin(), table.cend());
        second->writeMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, windows);
        second->withPort<devemu::PresetStore>(
            [&](devemu::PresetStore &presets) { presets.write(RegisterSpace{0, 0, 0, 0}, kWindowTable, windows); });
    }
    // B's piece on each member: the one on top.
    QMap<QString, int> topPiece;
    for (const Member &m : members()) {
        const QList<StateModel::StitchingWindow> held = heldRecordsOf(*m.emulated);
        ASSERT_EQ(held.size(), 2);
        topPiece[m.name] = (held.at(0).getWindowPriority() > held.at(1).getWindowPriority() ? held.at(0) : held.at(1)).getWindowNum();
    }
    ASSERT_NE(topPiece.value(QStringLiteral("YH3-1")), topPiece.value(QStringLiteral("YH3-2")));
    // A's crop starts at 100, B's at 300; the second member then holds B's piece under A's.
    constexpr int kLeftOfA = 100, kLeftOfB = 300;
    if (twoCrops) {
        for (const Member &m : members()) {
            QByteArray table = arrayOf(m.emulated->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48));
            QMap<int, int> lefts;
            for (const StateModel::StitchingWindow &record : heldRecordsOf(*m.emulated))
                lefts[record.getWindowNum()] = record.getWindowNum() == topPiece.value(m.name) ? kLeftOfB : kLeftOfA;
            ASSERT_EQ(lefts.size(), 2);
            if (m.emulated == second.get()) {
                // The two records' priorities traded.
                const int ofB = topPiece.value(m.name);
                const int ofA = lefts.firstKey() == ofB ? lefts.lastKey() : lefts.firstKey();
                const int b = 16 + 48 * ofB + 3, a = 16 + 48 * ofA + 3;
                const char priority = table.at(b);
                table[b] = table.at(a);
                table[a] = priority;
                const devemu::Bytes windows(table.cbegin(), table.cend());
                m.emulated->writeMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, windows);
                m.emulated->withPort<devemu::PresetStore>(
                    [&](devemu::PresetStore &presets) { presets.write(RegisterSpace{0, 0, 0, 0}, kWindowTable, windows); });
            }
            const devemu::Bytes crops = cropTable(table, lefts);
            m.emulated->writeMemory(RegisterSpace{0, 0, 0, 0}, devemu::PresetStore::kCropTable, crops);
            m.emulated->withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
                presets.write(RegisterSpace{0, 0, 0, 0}, devemu::PresetStore::kCropTable, crops);
            });
            ASSERT_EQ(heldCropLefts(*m.emulated), lefts) << m.name.toStdString() << " holds the crops";
        }
        const QList<StateModel::StitchingWindow> held = heldRecordsOf(*second);
        const StateModel::StitchingWindow &ofB = held.at(0).getWindowNum() == topPiece.value(QStringLiteral("YH3-2"))
                                                     ? held.at(0)
                                                     : held.at(1);
        const StateModel::StitchingWindow &ofA = &ofB == &held.at(0) ? held.at(1) : held.at(0);
        ASSERT_LT(ofB.getWindowPriority(), ofA.getWindowPriority()) << "the second member holds B's piece under A's";
    }

    ASSERT_NO_FATAL_FAILURE(restartProgram());
    windows = shown();
    ASSERT_EQ(windows.size(), 2) << "a restart shows both windows";
    WindowItem *top = *std::max_element(windows.begin(), windows.end(),
                                        [](WindowItem *a, WindowItem *b) { return a->zValue() < b->zValue(); });
    // With the crops, the top window is the one of the crop it shows.
    int leftOfTop = 0;
    if (twoCrops) {
        WindowItem *under = windows.at(0) == top ? windows.at(1) : windows.at(0);
        const StateModel::SourceCrop *shownTop = top->windowModel()->getSourceCrop();
        const StateModel::SourceCrop *shownUnder = under->windowModel()->getSourceCrop();
        ASSERT_TRUE(shownTop && shownUnder) << "each window shows its crop";
        ASSERT_NE(shownTop->getStartX(), shownUnder->getStartX());
        leftOfTop = shownTop->getStartX() > shownUnder->getStartX() ? kLeftOfB : kLeftOfA;
    }
    // The crops each member holds before the move, which writes the window's crop with it.
    QMap<QString, QMap<int, int>> cropLefts;
    for (const Member &m : members())
        cropLefts[m.name] = heldCropLefts(*m.emulated);
    dragWindowTo(top, top->scenePos() + QPointF(0, 160));
    quiet();
    for (const Member &m : members()) {
        SCOPED_TRACE(m.name.toStdString());
        const QList<StateModel::StitchingWindow> held = heldRecordsOf(*m.emulated);
        ASSERT_EQ(held.size(), 2) << heldAsShown().toStdString();
        const StateModel::StitchingWindow &moved = held.at(0).getLocation() == place ? held.at(1) : held.at(0);
        const StateModel::StitchingWindow &stayed = held.at(0).getLocation() == place ? held.at(0) : held.at(1);
        EXPECT_NE(moved.getLocation(), place) << "the top window moved on every member";
        EXPECT_EQ(stayed.getLocation(), place);
        if (twoCrops) {
            EXPECT_EQ(cropLefts[m.name].value(moved.getWindowNum()), leftOfTop)
                << "the piece that moved carried the top window's crop";
            continue;
        }
        EXPECT_EQ(moved.getWindowNum(), topPiece.value(m.name)) << "the piece that moved is the top window's own";
        EXPECT_GT(moved.getWindowPriority(), stayed.getWindowPriority()) << "and stays on top on every member";
    }
    // Members that stack the two the other way round cannot both be drawn as they stack.
    if (!twoCrops) {
        EXPECT_EQ(heldAsShown().toStdString(), "") << "the canvas shows what each member holds";
    }
    shoot(twoCrops ? QStringLiteral("pair-alike-cropped-windows-after-restart")
                   : QStringLiteral("pair-alike-windows-after-restart"));
}

TEST_F(RefusedEditsPairFlow, TwoAlikeWindowsAreEachPutTogetherFromTheirOwnPiecesAtARestart)
{
    runAlikeWindows(false);
}

TEST_F(RefusedEditsPairFlow, TwoAlikeWindowsOfTwoCropsAreEachPutTogetherFromThePiecesOfTheirCrop)
{
    runAlikeWindows(true);
}

TEST_F(RefusedEditsPairFlow, AWindowPlacedOrMovedTheFirstMemberRefusesLeavesEachMemberAndTheCanvasAsItHolds)
{
    runPairEdits(0, 0);
}

TEST_F(RefusedEditsPairFlow, AWindowSizedOrClosedTheFirstMemberRefusesLeavesEachMemberAndTheCanvasAsItHolds)
{
    runPairEdits(0, 1);
}

TEST_F(RefusedEditsPairFlow, AStepPasteMenuOrTakeTheFirstMemberRefusesLeavesEachMemberAndTheCanvasAsItHolds)
{
    runPairEdits(0, 2);
}

TEST_F(RefusedEditsPairFlow, AWindowPlacedOrMovedTheSecondMemberRefusesLeavesEachMemberAndTheCanvasAsItHolds)
{
    runPairEdits(1, 0);
}

TEST_F(RefusedEditsPairFlow, AWindowSizedOrClosedTheSecondMemberRefusesLeavesEachMemberAndTheCanvasAsItHolds)
{
    runPairEdits(1, 1);
}

TEST_F(RefusedEditsPairFlow, AStepMenuOrTakeTheSecondMemberRefusesLeavesEachMemberAndTheCanvasAsItHolds)
{
    runPairEdits(1, 2);
}

TEST_F(RefusedEditsPairFlow, AnUndoAStepAfterOneOrAClearTheFirstMemberRefusesLeavesEachMemberAsItHoldsWithNoStepLeft)
{
    runPairEdits(0, 3);
}

TEST_F(RefusedEditsPairFlow, AnUndoAStepAfterOneOrAClearTheSecondMemberRefusesLeavesEachMemberAsItHoldsWithNoStepLeft)
{
    runPairEdits(1, 3);
}

namespace {

// The pair and a third YH3 on its own, which the operator can show instead of the group.
class RefusedEditsElsewhereFlow : public RefusedEditsPairFlow
{
protected:
    bool withThirdDevice() const override { return true; }
    // A click on a row of the device tree; true once the selection is that row's devices.
    bool showInTree(const QString &row, int devices)
    {
        auto *registry = StateModel::DeviceBookModel::getInstance();
        QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
        QWidget *at = rootRow(row);
        if (!at)
            return false;
        QTest::mouseClick(at, Qt::LeftButton, {}, QPoint(at->width() / 2, 10));
        return waitUntil([&] { return registry->getCurSelDevice()->getDeviceData().size() == devices; }, kShownMs);
    }
};

} // namespace

// A window dragged from one member onto the other, which refuses it once the operator
// shows another device: each member is left with what it held, whatever was shown when
// the answers came, and the group shown again draws the window once, where it was.
TEST_F(RefusedEditsElsewhereFlow, AWindowWriteRefusedWhileAnotherDeviceIsShownLeavesEachMemberWithWhatItHeld)
{
    auto *registry = StateModel::DeviceBookModel::getInstance();
    ASSERT_EQ(registry->getAllCombineDevice().size(), 1);
    const QString group = registry->getAllCombineDevice().first()->getCombinDevName();
    for (int refusingMember : {0, 1}) {
        const Member refusing = members().at(refusingMember), other = members().at(1 - refusingMember);
        SCOPED_TRACE(QStringLiteral("refused by %1").arg(refusing.name).toStdString());
        // The canvas's menus, with the signal tree beside it.
        QTest::mouseClick(tree->signalButton(), Qt::LeftButton);
        ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
        const QPointF on = shownAt(refusing.device), from = shownAt(other.device);
        ASSERT_TRUE(drop(from + QPointF(200, 150))) << "a window on " << other.name.toStdString();
        quiet();
        ASSERT_EQ(heldAsShown().toStdString(), "") << "before the edit";
        const Held refusingHeld = heldBy(*refusing.emulated), otherHeld = heldBy(*other.emulated);
        bar->messageLabel()->clear();
        // The answer comes late, and refuses: meanwhile the operator shows the third device.
        refusing.emulated->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::delay(1500));
        refusing.emulated->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::nak());
        dragOnCanvas(shown().first(), onCanvas(on + QPointF(200, 150)) - onCanvas(from + QPointF(200, 150)));
        EXPECT_TRUE(windows()->isWindowWriteAwaited()) << "the write waits for its answers";
        ASSERT_TRUE(showInTree(QStringLiteral("YH3-3"), 1)) << "the third device is shown";
        const QString told = QStringLiteral("Set window fail! (%1)").arg(refusing.name);
        EXPECT_TRUE(waitUntil([&] { return status() == told; }, kReplyMs)) << "told: " << status().toStdString();
        quiet();
        refusing.emulated->clearFaults();
        ASSERT_TRUE(showInTree(group, 2)) << "the group is shown again";
        quiet();
        EXPECT_EQ(heldBy(*refusing.emulated).join(QStringLiteral("; ")).toStdString(),
                  refusingHeld.join(QStringLiteral("; ")).toStdString())
            << "the refused piece is never written";
        EXPECT_EQ(heldBy(*other.emulated).join(QStringLiteral("; ")).toStdString(),
                  otherHeld.join(QStringLiteral("; ")).toStdString())
            << "the member that took the move is given back what it held";
        EXPECT_EQ(heldAsShown().toStdString(), "") << "the canvas and the records show what each member holds";
        EXPECT_EQ(shown().size(), 1) << "the window is drawn once";
        shoot(QStringLiteral("refused-elsewhere-%1").arg(refusing.name));
    }
}

// A window moved from one member onto the other while the third device's records are made
// anew (the program reads it, as when the device manager finds it): the write's end does not
// depend on them. The member that refuses late is named, the other is given back what it
// held, and the window is drawn once, where both hold it.
TEST_F(RefusedEditsElsewhereFlow, AWriteRefusedWhileAnotherDevicesRecordsAreMadeAnewEndsAsTheMembersHoldIt)
{
    for (int refusingMember : {0, 1}) {
        const Member refusing = members().at(refusingMember), other = members().at(1 - refusingMember);
        SCOPED_TRACE(QStringLiteral("refused by %1").arg(refusing.name).toStdString());
        ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
        const QPointF on = shownAt(refusing.device), from = shownAt(other.device);
        ASSERT_TRUE(drop(from + QPointF(200, 150)));
        quiet();
        ASSERT_EQ(heldAsShown().toStdString(), "") << "before the edit";
        const Held refusingHeld = heldBy(*refusing.emulated), otherHeld = heldBy(*other.emulated);
        bar->messageLabel()->clear();
        refusing.emulated->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::delay(1500));
        refusing.emulated->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::nak());
        // The third device's outcomes may come after the refusal and replace it on the bar.
        StatusTold statusLog;
        dragOnCanvas(shown().first(), onCanvas(on + QPointF(200, 150)) - onCanvas(from + QPointF(200, 150)));
        ASSERT_TRUE(windows()->isWindowWriteAwaited()) << "the write waits for its answers";
        QList<DeviceBaseInfo> found{thirdDevice};
        ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(found))
            << "the third device is read";
        const QString told = QStringLiteral("Set window fail! (%1)").arg(refusing.name);
        EXPECT_TRUE(waitUntil([&] { return statusLog.texts().contains(told); }, kReplyMs))
            << "the refusal is told; told: " << statusLog.texts().join(QStringLiteral(" | ")).toStdString();
        quiet();
        refusing.emulated->clearFaults();
        EXPECT_EQ(heldBy(*refusing.emulated), refusingHeld) << "the refusing member keeps what it held";
        EXPECT_EQ(heldBy(*other.emulated), otherHeld) << "the member that took the move is given back what it held";
        EXPECT_EQ(heldAsShown().toStdString(), "") << "the canvas and the records show what each member holds";
        EXPECT_EQ(shown().size(), 1) << "the window is drawn once";
    }
}

// A window on one member dragged wholly onto the other, the member it leaves refusing every
// frame: that member is named on the status line, whichever it is, and each member and the
// canvas end as the members hold the window.
TEST_F(RefusedEditsPairFlow, AMoveOffAMemberThatMemberRefusesIsToldWhicheverItIs)
{
    for (int refusingMember : {0, 1}) {
        const Member refusing = members().at(refusingMember), other = members().at(1 - refusingMember);
        SCOPED_TRACE(QStringLiteral("the move off %1, which refuses").arg(refusing.name).toStdString());
        ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
        const QPointF from = shownAt(refusing.device) + QPointF(200, 150), to = shownAt(other.device) + QPointF(200, 150);
        ASSERT_TRUE(drop(from, refusingMember)) << "a window on " << refusing.name.toStdString();
        quiet();
        ASSERT_EQ(heldAsShown().toStdString(), "") << "before the edit";
        const Held refusingHeld = heldBy(*refusing.emulated), otherHeld = heldBy(*other.emulated);
        bar->messageLabel()->clear();
        StatusTold statusLog;
        refusing.emulated->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::nak());
        refusing.emulated->injectStandingFaultAtAddress(kWindowExtension, devemu::Fault::nak());
        dragOnCanvas(shown().first(), onCanvas(to) - onCanvas(from));
        const QString told = QStringLiteral("Set window fail! (%1)").arg(refusing.name);
        EXPECT_TRUE(waitUntil([&] { return status() == told; }, kReplyMs))
            << "told: " << status().toStdString() << "; the bar told "
            << statusLog.texts().join(QStringLiteral(" | ")).toStdString();
        quiet();
        refusing.emulated->clearFaults();
        EXPECT_EQ(status(), told) << "the refusal stays told";
        EXPECT_EQ(heldBy(*refusing.emulated), refusingHeld) << "the refusing member keeps the window";
        EXPECT_EQ(heldBy(*other.emulated), otherHeld) << "the other member is given back what it held";
        EXPECT_EQ(heldAsShown().toStdString(), "") << "the canvas and the records show what each member holds";
        EXPECT_EQ(shown().size(), 1) << "the window is drawn once";
    }
}

// A window moved from the first member onto the second, one of them taking the window table
// and refusing its extension (a 2.0 device then answers a failure while holding the table):
// the members that answered are given back what they held, both are read, and the window is
// drawn once, where they hold it; no step is left; a restart reads the same back.
TEST_F(RefusedEditsPairFlow, AMoveAcrossWhoseExtensionAMemberRefusesEndsWhereTheMembersHoldIt)
{
    for (int refusingMember : {0, 1}) {
        const Member refusing = members().at(refusingMember);
        SCOPED_TRACE(QStringLiteral("extension refused by %1").arg(refusing.name).toStdString());
        ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
        ASSERT_TRUE(drop(shownAt(device) + QPointF(200, 150)));
        quiet();
        ASSERT_EQ(heldAsShown().toStdString(), "") << "before the edit";
        const Held firstHeld = heldBy(*chain), secondHeld = heldBy(*second);
        bar->messageLabel()->clear();
        refusing.emulated->injectStandingFaultAtAddress(kWindowExtension, devemu::Fault::nak());
        dragOnCanvas(shown().first(),
                     onCanvas(shownAt(secondDevice) + QPointF(200, 150)) - onCanvas(shownAt(device) + QPointF(200, 150)));
        const QString told = QStringLiteral("Set window fail! (%1)").arg(refusing.name);
        EXPECT_TRUE(waitUntil([&] { return status() == told; }, kReplyMs)) << "told: " << status().toStdString();
        quiet();
        refusing.emulated->clearFaults();
        EXPECT_EQ(heldBy(*chain), firstHeld) << "the first member holds the window where it was";
        EXPECT_EQ(heldBy(*second), secondHeld) << "the second holds none of it";
        EXPECT_EQ(heldAsShown().toStdString(), "") << "the canvas and the records show what each member holds";
        EXPECT_EQ(shown().size(), 1) << "the window is drawn once";
        EXPECT_EQ(stack()->count(), 0) << "no step is left";
    }
    const Held firstHeld = heldBy(*chain);
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(heldAsShown().toStdString(), "") << "a restart draws what the members hold";
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(heldBy(*chain), firstHeld) << "and writes nothing";
}

// A window across the pair taken to the program, the second member refusing the take: the
// program canvas draws the window as the first member's program holds it, the part over the
// second member, whose program holds none of it, shaded; a restart draws the same.
TEST_F(RefusedEditsPairFlow, ATakeTheSecondMemberRefusesShowsAWindowAcrossOnlyWhereTheFirstTookIt)
{
    ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
    click(centre->takeButton());
    ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs)) << "the first take ends";
    quiet();
    ASSERT_TRUE(drop(shownAt(device) + QPointF(200, 150)));
    quiet();
    dragOnCanvas(shown().first(), onCanvas(shownAt(secondDevice) + QPointF(-shown().first()->getwidth() / 2, 150))
                                      - onCanvas(shown().first()->scenePos()));
    quiet();
    ASSERT_EQ(shown().first()->windowModel()->getDeviceBaseList().size(), 2) << "the window lies across the pair";
    bar->messageLabel()->clear();
    second->injectStandingFaultAtAddress(kTakeRegister, devemu::Fault::nak());
    click(centre->takeButton());
    EXPECT_TRUE(waitUntil([&] { return status() == QStringLiteral("Take fail! (YH3-2)"); }, kReplyMs))
        << "told: " << status().toStdString();
    EXPECT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs)) << "the take ends";
    quiet();
    second->clearFaults();
    const auto shadedOverSecond = [this] {
        QStringList wrong;
        int seen = 0;
        for (WindowItem *w : shown(programWindows())) {
            const QRectF rect(w->scenePos(), QSizeF(w->getwidth(), w->getheight()));
            const QRectF overSecond = rect & areaOf(secondDevice);
            if (w->windowModel()->getDeviceBaseList().contains(secondDevice) || overSecond.isEmpty())
                continue;
            ++seen;
            w->updateValidReginPoly();
            if (!w->validRegion().containsPoint(w->mapFromScene(overSecond.center()), Qt::OddEvenFill))
                wrong << QStringLiteral("the part over the second member is not shaded");
            const QRectF overFirst = rect & areaOf(device);
            if (w->validRegion().containsPoint(w->mapFromScene(overFirst.center()), Qt::OddEvenFill))
                wrong << QStringLiteral("the part over the first member is shaded");
        }
        if (seen != 1)
            wrong << QStringLiteral("%1 windows of the first member's program reach over the second").arg(seen);
        return wrong.join(QStringLiteral("; "));
    };
    EXPECT_EQ(shadedOverSecond().toStdString(), "");
    EXPECT_TRUE(drawnOn(secondDevice, programWindows()).isEmpty()) << "the second member's program holds none of it";
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(shadedOverSecond().toStdString(), "") << "after a restart";
}

// A plain TAKE the first member takes 4 s late, then a swap TAKE it refuses 4 s late, the
// operator dragging its window meanwhile: the drag waits for the take (the status line says
// for whom), the refusal is told and stays, and each member, its records and both canvases
// show what the member holds, as a restart reads it.
TEST_F(RefusedEditsPairFlow, ASwapTakeAMemberRefusesLateHoldsTheEditsMeanwhileAndEndsInWhatEachHolds)
{
    const struct
    {
        const char *what;
        bool swap;
        bool refuses;
    } rows[] = {{"a take, taken late", false, false}, {"a swap take, refused", true, true}};
    QMap<QString, Held> program;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
        if (centre->swapCheckBox()->isChecked() != row.swap)
            QTest::mouseClick(centre->swapCheckBox(), Qt::LeftButton, {}, QPoint(8, centre->swapCheckBox()->height() / 2));
        ASSERT_EQ(centre->swapCheckBox()->isChecked(), row.swap);
        ASSERT_TRUE(drop(shownAt(device) + QPointF(200, 150)));
        quiet();
        ASSERT_TRUE(drop(shownAt(secondDevice) + QPointF(200, 150), 1));
        quiet();
        ASSERT_EQ(heldAsShown().toStdString(), "") << "before the take";
        WindowItem *onFirst = nullptr;
        for (WindowItem *w : shown())
            if (w->windowModel()->getDeviceBaseList().contains(device))
                onFirst = w;
        ASSERT_NE(onFirst, nullptr);
        const QPointF firstAt = onFirst->scenePos();
        bar->messageLabel()->clear();
        chain->injectFaultAtAddress(kTakeRegister, devemu::Fault::delay(4000));
        if (row.refuses)
            chain->injectFaultAtAddress(kTakeRegister, devemu::Fault::nak());
        const std::uint64_t firstHeard = chain->requestCount();
        click(centre->takeButton());
        {
            StageDeskTest::OperatorWaits::Impatient now;
            ASSERT_TRUE(waitUntil([&] { return chain->requestCount() > firstHeard; }, 5000)) << "the take went out";
            // Once the transition has played, while the answer is still awaited.
            EXPECT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, 3000)) << "the transition ends";
            EXPECT_TRUE(windows()->isWindowWriteAwaited()) << "the take is awaited";
            dragOnCanvas(onFirst, QPoint(60, 40));
            EXPECT_TRUE(status().startsWith(QStringLiteral("Waiting for YH3-1"))) << "the drag waits for the take: "
                                                                                  << status().toStdString();
            EXPECT_EQ(onFirst->scenePos(), firstAt) << "the window did not move";
        }
        const QString told = row.refuses ? QStringLiteral("Take fail! (YH3-1)") : QString();
        EXPECT_TRUE(waitUntil([&] { return !windows()->isWindowWriteAwaited() && centre->takeButton()->isEnabled(); },
                              20000))
            << "the take ends";
        quiet();
        chain->clearFaults();
        EXPECT_EQ(status(), told) << "told: " << status().toStdString();
        EXPECT_EQ(heldAsShown().toStdString(), "") << "each member, its records and the preview agree";
        for (const Member &m : members())
            program.insert(m.name, drawnOn(m.device, programWindows()));
        if (!row.refuses) {
            EXPECT_EQ(program.value(QStringLiteral("YH3-1")), drawnOn(device)) << "the take is on the program";
        }
        shoot(QStringLiteral("take-late-%1").arg(row.refuses ? 1 : 2));
    }
    // What the refused swap left, as a restart reads it.
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(heldAsShown().toStdString(), "") << "read back";
    for (const Member &m : members())
        EXPECT_EQ(drawnOn(m.device, programWindows()).join(QStringLiteral("; ")).toStdString(),
                  program.value(m.name).join(QStringLiteral("; ")).toStdString())
            << m.name.toStdString() << "'s program canvas drew what the member holds";
}

// A window across the pair moved; the second member refuses late, and the first, which took
// the move, refuses what it is given back: the write ends in what each member holds, the
// first keeping the moved window on the canvas as on the device, also after a restart.
TEST_F(RefusedEditsPairFlow, AGiveBackTheMemberRefusesEndsInWhatEachMemberHolds)
{
    ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
    // A drop opens it within the member under the pointer; a drag puts it across.
    ASSERT_TRUE(drop(shownAt(device) + QPointF(200, 150)));
    quiet();
    ASSERT_EQ(shown().size(), 1);
    dragOnCanvas(shown().first(), onCanvas(shownAt(secondDevice) + QPointF(-shown().first()->getwidth() / 2, 150))
                                      - onCanvas(shown().first()->scenePos()));
    quiet();
    ASSERT_EQ(shown().first()->windowModel()->getDeviceBaseList().size(), 2) << "the window lies across the pair";
    const Held secondHeld = heldBy(*second);
    const Held firstHeld = heldBy(*chain);
    bar->messageLabel()->clear();
    second->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::delay(1500));
    second->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::nak());
    const std::uint64_t firstHeard = chain->requestCount();
    dragOnCanvas(shown().first(), QPoint(60, 40));
    // The first member takes the move at once; its next window table, the give-back, it refuses.
    ASSERT_TRUE(waitUntil([&] { return heldBy(*chain) != firstHeld; }, kReplyMs)) << "the first member takes the move";
    chain->injectStandingFaultAtAddress(kWindowTable, devemu::Fault::nak());
    EXPECT_TRUE(waitUntil([&] { return status() == QStringLiteral("Set window fail! (YH3-2)"); }, kReplyMs))
        << "told: " << status().toStdString();
    EXPECT_TRUE(waitUntil([&] { return !windows()->isWindowWriteAwaited(); }, 15000)) << "the write ends";
    quiet();
    chain->clearFaults();
    second->clearFaults();
    EXPECT_GT(chain->requestCount(), firstHeard + 1) << "the first member was given back what it held";
    EXPECT_NE(heldBy(*chain), firstHeld) << "and refused it";
    EXPECT_EQ(heldBy(*second), secondHeld);
    EXPECT_EQ(heldAsShown().toStdString(), "") << "the canvas and the records show what each member holds";
    // A window one member alone holds, lying partly over the other: the other shows none of
    // it, and that part is drawn shaded.
    for (WindowItem *w : shown()) {
        const QList<DeviceBaseInfo> holders = w->windowModel()->getDeviceBaseList();
        const QRectF onFirst = QRectF(w->scenePos(), QSizeF(w->getwidth(), w->getheight())) & areaOf(device);
        if (holders != QList<DeviceBaseInfo>{secondDevice} || onFirst.isEmpty())
            continue;
        w->updateValidReginPoly();
        EXPECT_TRUE(w->validRegion().containsPoint(w->mapFromScene(onFirst.center()), Qt::OddEvenFill))
            << "the part over the first member is shaded";
        EXPECT_FALSE(w->validRegion().containsPoint(
            w->mapFromScene((QRectF(w->scenePos(), QSizeF(w->getwidth(), w->getheight())) & areaOf(secondDevice)).center()),
            Qt::OddEvenFill))
            << "the part over the second is not";
    }
    const Held firstNow = heldBy(*chain);
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(heldAsShown().toStdString(), "") << "a restart draws the same";
    EXPECT_EQ(heldBy(*chain), firstNow);
}

namespace {

// The pair read at start as a group, and the third YH3, which the operator drags onto the
// group's row in the device tree: a group of three, with the main window's status bar.
class RefusedEditsTrioFlow : public RefusedEditsPairFlow
{
protected:
    bool withThirdDevice() const override { return true; }
    void SetUp() override
    {
        RefusedEditsPairFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto *registry = StateModel::DeviceBookModel::getInstance();
        ASSERT_EQ(registry->getAllCombineDevice().size(), 1) << "the pair is a group";
        const QString group = registry->getAllCombineDevice().first()->getCombinDevName();
        ASSERT_NO_FATAL_FAILURE(dragInTree(QStringLiteral("YH3-3"), group, 3));
        // The group's grid has two columns: the third takes the cell below the first, on
        // the device and on the canvas, the second's lower neighbour across a corner.
        int bottom = 0;
        for (const StateModel::OutputInfo &screen : heldScreens(*chain))
            bottom = qMax(bottom, screen.getLocation().y() + screen.getSize().height());
        ASSERT_TRUE(waitUntil([&] { return heldScreens(*third).value(0).getLocation() == QPoint(0, bottom); }, kReplyMs))
            << "the third device holds its place below the first, at y " << bottom << "; it holds "
            << heldScreens(*third).value(0).getLocation().x() << "," << heldScreens(*third).value(0).getLocation().y();
        quiet();
        ASSERT_EQ(shownAt(thirdDevice), QPointF(shownAt(device).x(), shownRect(device).bottom()))
            << "the canvas draws the third below the first";
        // The edits start on the signal tree, as the operator's drops do.
        QTest::mouseClick(tree->signalButton(), Qt::LeftButton);
    }
    QList<Member> members() const override
    {
        return RefusedEditsPairFlow::members() << Member{third.get(), thirdDevice, QStringLiteral("YH3-3")};
    }
    void runMiddleEdits(int which);
};

} // namespace

// On a group of three, each window edit on the second member, which refuses it; a window
// dragged onto it from the first, and one dragged off it onto the third: each member keeps
// what it holds, and the canvas shows each.
void RefusedEditsTrioFlow::runMiddleEdits(int which)
{
    runGroupEdits(which, members().at(1), shownAt(device), shownAt(thirdDevice), false);
}

TEST_F(RefusedEditsTrioFlow, AWindowPlacedOrMovedTheMiddleMemberRefusesLeavesEachMemberAndTheCanvasAsItHolds)
{
    runMiddleEdits(0);
}

TEST_F(RefusedEditsTrioFlow, AWindowSizedOrClosedTheMiddleMemberRefusesLeavesEachMemberAndTheCanvasAsItHolds)
{
    runMiddleEdits(1);
}

TEST_F(RefusedEditsTrioFlow, AStepMenuOrTakeTheMiddleMemberRefusesLeavesEachMemberAndTheCanvasAsItHolds)
{
    runMiddleEdits(2);
}

TEST_F(RefusedEditsTrioFlow, AnUndoAStepAfterOneOrAClearTheMiddleMemberRefusesLeavesEachMemberAsItHoldsWithNoStepLeft)
{
    runMiddleEdits(3);
}

// A window moved only by X or Y typed into the property panel, Enter, from one member onto
// the others (across the first two, onto the second alone, back onto the first, and in a
// trio down onto the third): each typed value is one window write across every member it
// touches, as a drag is; each member holds what the canvas draws on it, nothing is left
// unwritten, and a pair's restart draws the same.
void RefusedEditsPairFlow::runTypedMoves()
{
    ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
    const QRectF first = areaOf(device), next = areaOf(secondDevice);
    ASSERT_TRUE(drop(first.topLeft() + QPointF(200, 150)));
    quiet();
    ASSERT_EQ(shown().size(), 1);
    ASSERT_EQ(heldAsShown().toStdString(), "") << "before the edits";
    WindowItem *window = shown().first();
    const QSizeF size(window->getwidth(), window->getheight());
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get())) << "the window takes the keyboard";
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, onCanvas(window->mapToScene(QPointF(24, 24))));
    GatherWidget *editor = centrePlugin->propertyPanel()->layoutPage()->windowRectEditor();
    ASSERT_TRUE(waitUntil([&] { return editor->xBox()->isVisible() && editor->xBox()->isEnabled(); }, kShownMs))
        << "the panel shows the window";
    struct Step
    {
        const char *what;
        bool x;
        int value;
        QList<DeviceBaseInfo> on;
    };
    QList<Step> steps{
        {"across the first two", true, int(next.left() - size.width() / 2), {device, secondDevice}},
        {"onto the second alone", true, int(next.left()) + 200, {secondDevice}},
        {"back onto the first", true, int(first.left()) + 200, {device}},
    };
    if (members().size() > 2)
        steps << Step{"down onto the third", false, int(areaOf(thirdDevice).top()) + 150, {thirdDevice}};
    StatusTold statusLog;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        SpinBoxEx *box = step.x ? editor->xBox() : editor->yBox();
        QLineEdit *edit = box->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(step.value));
        QTest::keyClick(edit, Qt::Key_Return);
        quiet();
        ASSERT_EQ(shown().size(), 1) << "the window is drawn once";
        window = shown().first();
        EXPECT_EQ(step.x ? window->scenePos().x() : window->scenePos().y(), double(step.value)) << "drawn where typed";
        EXPECT_EQ(portsOf(window->windowModel()->getDeviceBaseList()), portsOf(step.on));
        EXPECT_EQ(heldAsShown().toStdString(), "") << "each member holds what the canvas draws on it";
        for (const Member &m : members())
            EXPECT_EQ(heldBy(*m.emulated).size(), step.on.contains(m.device) ? 1 : 0) << m.name.toStdString();
    }
    EXPECT_FALSE(statusLog.texts().join(QStringLiteral(" | ")).contains(QStringLiteral("fail")))
        << statusLog.texts().join(QStringLiteral(" | ")).toStdString();
    if (members().size() > 2)
        return;
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(heldAsShown().toStdString(), "") << "a restart draws what the members hold";
    EXPECT_EQ(shown().size(), 1);
}

TEST_F(RefusedEditsPairFlow, AWindowTypedOffOneMemberOntoTheOtherIsWrittenToBoth)
{
    runTypedMoves();
}

TEST_F(RefusedEditsTrioFlow, AWindowTypedOffOneMemberOntoOthersIsWrittenToEveryMemberItTouches)
{
    runTypedMoves();
}

// The tool plug-in and the device manager's list on a device that holds two screens of
// 1280 x 720 side by side and refuses its screen read while the program starts.
class NotReadFlow : public ToolFlow
{
protected:
    void SetUp() override
    {
        ToolFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        listDevices(1);
        const RegisterSpace space{0, 0, 0, 0};
        QByteArray block = arrayOf(chain->readMemory(space, kScreenBlock, 16 + 12 * 8));
        block[0] = 2;
        for (int i = 0; i < 2; ++i) {
            StateModel::OutputInfo screen(QPoint(1280 * i, 0), QSize(1280, 720), StateModel::InputInfo());
            QByteArray record;
            OrinCommonTransform::videoControlScreenInfoToBytes(screen, &record);
            block.replace(16 + 12 * i, 12, record.left(12));
        }
        chain->writeMemory(space, kScreenBlock, devemu::Bytes(block.cbegin(), block.cend()));
        chain->injectStandingFaultAtAddress(kScreenBlock, devemu::Fault::nak());
    }
    void TearDown() override
    {
        unlistDevices();
        ToolFlow::TearDown();
    }
    // The screens the device holds.
    QList<QRect> heldScreens() const
    {
        const QByteArray block = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock, 16 + 12 * 8));
        QList<QRect> screens;
        for (int i = 0; i < qMin(int(quint8(block.at(0))), 8); ++i) {
            StateModel::OutputInfo screen;
            OrinCommonTransform::bytesToVideoControlScreenInfo(&screen, block.mid(16 + 12 * i, 12));
            screens << QRect(screen.getLocation(), screen.getSize());
        }
        return screens;
    }
    // What a canvas draws of the device: its item, and the screens drawn on it.
    DeviceItem *deviceItemOn(GraphicsScene *canvas) const
    {
        const auto items = canvas->getDeviceItemManager()->getItemListByType(65537);
        return items.size() == 1 ? dynamic_cast<DeviceItem *>(items.front()) : nullptr;
    }
    static QList<QRect> drawnScreens(GraphicsScene *canvas)
    {
        QList<QRect> screens;
        for (Programming::IGraphicsItem *item : canvas->getDeviceItemManager()->getItemListByType(65538))
            if (item->isVisible())
                screens << QRect(item->scenePos().toPoint(), QSize(qRound(item->getwidth()), qRound(item->getheight())));
        std::sort(screens.begin(), screens.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
        return screens;
    }
};

// A device whose screens could not be read at start is drawn on both canvases as not read,
// with no screen of the stand-in records, and its tree row says it is not read. Once it
// answers again, a click on its row reads it, and the canvases draw the screens it holds
// and the row is plain again.
TEST_F(NotReadFlow, ADeviceNotReadIsDrawnAndListedAsNotReadUntilTheReadOnItsSelectionSucceeds)
{
    REQUIRE_X_SERVER();
    showWindow();
    // The main window, whose refreshes rebuild the tree.
    auto mainWindow = std::make_unique<LumeoCore::Internal::MainWindow>(nullptr, nullptr);
    mainWindow->stopCheckHWDAtaChangedTimer();
    EXPECT_FALSE(startSync()) << "the start read stops at the refused screens";
    waitUntilQuiet();
    const QString name = QStringLiteral("Hall-1");
    GraphicsScene *pgm = centre->pgmContainer()->getScene();
    ASSERT_TRUE(waitUntil([&] { return deviceItemOn(pvw()) && deviceItemOn(pvw())->isNotRead(); }, kReplyMs))
        << "the preview canvas draws the device as not read";
    for (GraphicsScene *canvas : {pvw(), pgm}) {
        SCOPED_TRACE(canvas == pgm ? "PGM" : "PVW");
        DeviceItem *item = deviceItemOn(canvas);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isNotRead());
        EXPECT_EQ(item->getDeviceStatus(), Programming::IDeviceItem::StatusLost);
        EXPECT_EQ(item->lostText().toStdString(), "Not read");
        EXPECT_EQ(drawnScreens(canvas), QList<QRect>()) << "no stand-in screen is drawn as the device's";
    }
    QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
    QWidget *row = rootRow(name);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->toolTip().contains(QStringLiteral("Not read from the device"))) << row->toolTip().toStdString();
    QStringList texts;
    for (QLabel *label : row->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("Not read: "))) << texts.join('|').toStdString();
    shoot(QStringLiteral("device-not-read"));

    // The device answers again; the operator clicks its row.
    chain->clearFaults();
    QSignalSpy reports(settingPage(), &Tooldesk::TooldeskSetWidget::signal_statusReported);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(40, 10));
    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }, kReplyMs)) << "the read on selection is told";
    EXPECT_EQ(reports.last().at(0).toString().toStdString(), "The device was read again.");
    waitUntilQuiet();
    const QList<QRect> held = heldScreens();
    ASSERT_EQ(held.size(), 2);
    for (GraphicsScene *canvas : {pvw(), pgm}) {
        SCOPED_TRACE(canvas == pgm ? "PGM" : "PVW");
        ASSERT_TRUE(waitUntil([&] { return drawnScreens(canvas) == held; }, kReplyMs))
            << "the canvas draws the screens the device holds; drawn " << drawnScreens(canvas).size();
        DeviceItem *item = deviceItemOn(canvas);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isNotRead());
        EXPECT_EQ(item->getDeviceStatus(), Programming::IDeviceItem::StatusNormal);
    }
    QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
    row = rootRow(name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->toolTip(), QString());
    for (QLabel *label : row->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("Not read"))) << label->text().toStdString();
    shoot(QStringLiteral("device-read-again"));
}

// ---- The clone table's own write: made on the Advance page, answered as devices answer ----

namespace {

// How the member that does not take the clone table answers it.
enum class CloneAnswer {
    Refuses, // a failure, after a while
    Late,    // takes it, its answer coming past the write's deadline
    Silent,  // takes it and never answers
};
// The clone table's write: a clone made or closed on the Advance page, or dragged.
enum class CloneEdit { Made, Closed, Moved };
struct CloneTableRow
{
    const char *name;
    int member; // the member (from 0) that does not take the clone table in time
    CloneAnswer answer;
    CloneEdit edit = CloneEdit::Made;
};
void PrintTo(const CloneTableRow &row, std::ostream *out) { *out << row.name; }

// A window's clone made, closed or moved while one member does not take the clone table in
// time; a drag of the window meanwhile waits. The write ends as the members hold
// it: the status line names the member, each member's clone table, its records and both
// canvases agree, no undo step names the windows drawn anew, and a restart reads the same.
template<typename Base, typename Row = CloneTableRow>
class CloneTableWrites : public Base, public ::testing::WithParamInterface<Row>
{
protected:
    using Member = typename Base::Member;
    static QString cloneText(const StateModel::WindowCloneInfo &c)
    {
        return QStringLiteral("of %1 t%2 %3,%4 %5x%6")
            .arg(c.orgWindowId()).arg(c.cloneType()).arg(c.startX()).arg(c.startY()).arg(c.width()).arg(c.height());
    }
    static QStringList clonesHeldBy(EmulatedDevice &member)
    {
        const QByteArray table = arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kCloneTable, 1 + 32 * 4));
        QStringList out;
        for (int i = 0; i < qMin(int(quint8(table.at(0))), 4); ++i) {
            StateModel::WindowCloneInfo clone;
            OrinCommonTransform::windowCloneInfoFromByteData(clone, table.mid(1 + 32 * i, 32), 0);
            out << cloneText(clone);
        }
        out.sort();
        return out;
    }
    QStringList clonesRecordedFor(DeviceBaseInfo member) const
    {
        QStringList out;
        if (StateModel::DeviceScenesData *data = this->windows()->getCurDeviceSceneData(
                member, this->windows()->getPresetIndex(), this->pvw()->getCurMode()))
            for (const StateModel::WindowCloneInfo &c : data->getWindowCloneInfoList())
                out << cloneText(c);
        out.sort();
        return out;
    }
    static int cloneItems(WindowItemManager *canvas)
    {
        return int(canvas->getItemListByType(WindowItemManager::kCopyCloneKind).size()
                   + canvas->getItemListByType(WindowItemManager::kMirrorCloneKind).size());
    }
    // What differs between each member's clone table and its records, and between the clone
    // items drawn and the members holding a clone; empty when nothing.
    QString clonesAsShown() const
    {
        QStringList wrong;
        bool anyHeld = false;
        for (const Member &m : this->members()) {
            const QStringList held = clonesHeldBy(*m.emulated), recorded = clonesRecordedFor(m.device);
            anyHeld = anyHeld || !held.isEmpty();
            if (held != recorded)
                wrong << QStringLiteral("%1 holds clones [%2], its records [%3]")
                             .arg(m.name, held.join(QStringLiteral("; ")), recorded.join(QStringLiteral("; ")));
        }
        if (cloneItems(this->windows()) != (anyHeld ? 1 : 0))
            wrong << QStringLiteral("the preview draws %1 clones").arg(cloneItems(this->windows()));
        if (cloneItems(this->programWindows()) != 0)
            wrong << QStringLiteral("the program draws %1 clones").arg(cloneItems(this->programWindows()));
        return wrong.join(QStringLiteral(" | "));
    }
    // The property panel's Advance page for the selected window, and its clone choice.
    QComboBox *cloneChoice()
    {
        QPushButton *advance = nullptr;
        for (QPushButton *b : this->centrePlugin->getSplitter()->template findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Advance") && b->isVisible())
                advance = b;
        if (!advance)
            return nullptr;
        QTest::mouseClick(advance, Qt::LeftButton);
        for (QComboBox *c : this->centrePlugin->getSplitter()->template findChildren<QComboBox *>())
            if (c->findText(QStringLiteral("Clone")) >= 0 && c->isVisible())
                return c;
        return nullptr;
    }

    // The clone choice's list opened by a click, `text` picked in it by the keyboard; `picked`
    // runs with the key that takes it.
    void pick(QComboBox *choice, const QString &text, const std::function<void()> &picked = {})
    {
        QTest::mouseClick(choice, Qt::LeftButton, {}, choice->rect().center());
        QAbstractItemView *list = choice->view();
        ASSERT_TRUE(waitUntil([&] { return list->isVisible(); }, kShownMs)) << "the clone choice's list opens";
        const int wanted = choice->findText(text);
        for (int i = 0; i < choice->count() && list->currentIndex().row() != wanted; ++i)
            QTest::keyClick(list, list->currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
        {
            // The choice's own key events go through while its write is awaited.
            StageDeskTest::OperatorWaits::Impatient now;
            QTest::keyClick(list, Qt::Key_Return);
            ASSERT_EQ(choice->currentText(), text);
            if (picked)
                picked();
        }
    }
    WindowItem *cloneItem() const
    {
        for (int kind : {WindowItemManager::kCopyCloneKind, WindowItemManager::kMirrorCloneKind})
            for (Programming::IGraphicsItem *item : this->windows()->getItemListByType(kind))
                return dynamic_cast<WindowItem *>(item);
        return nullptr;
    }

    // `place` opens the window the clone is made of; `restart` starts the program again and
    // reads the members.
    void runRow(const std::function<bool()> &place, const std::function<void()> &restart)
    {
        const CloneTableRow row = this->GetParam();
        ASSERT_TRUE(this->clearAll()) << this->heldAsShown().toStdString();
        ASSERT_TRUE(place()) << "the window is opened";
        this->quiet();
        WindowItem *window = this->shown().value(0);
        ASSERT_NE(window, nullptr);
        // Selected by a click near its top left; the click writes the window again.
        QTest::mouseClick(this->pvwCanvas(), Qt::LeftButton, {}, this->onCanvas(window->mapToScene(QPointF(24, 24))));
        this->quiet();
        QComboBox *choice = cloneChoice();
        ASSERT_NE(choice, nullptr) << "the clone choice is shown";
        if (row.edit != CloneEdit::Made) {
            ASSERT_NO_FATAL_FAILURE(pick(choice, QStringLiteral("Clone")));
            this->quiet();
            ASSERT_NE(cloneItem(), nullptr) << "the clone is made";
        }
        ASSERT_EQ(this->heldAsShown().toStdString(), "") << "before the edit";
        ASSERT_EQ(clonesAsShown().toStdString(), "") << "before the edit";
        QMap<QString, typename Base::Held> windowsBefore, program;
        QMap<QString, QStringList> clonesBefore;
        for (const Member &m : this->members()) {
            windowsBefore.insert(m.name, this->heldBy(*m.emulated));
            program.insert(m.name, this->drawnOn(m.device, this->programWindows()));
            clonesBefore.insert(m.name, clonesHeldBy(*m.emulated));
        }

        const Member refusing = this->members().at(row.member);
        const int waitMs = WindowWrite::waitMs;
        const int lateMs = LumeoTest::scaledMs(6000);
        switch (row.answer) {
        case CloneAnswer::Refuses:
            refusing.emulated->injectFaultAtAddress(kCloneTable, devemu::Fault::delay(LumeoTest::scaledMs(1500)));
            refusing.emulated->injectFaultAtAddress(kCloneTable, devemu::Fault::nak());
            break;
        case CloneAnswer::Late:
            WindowWrite::waitMs = lateMs / 3;
            refusing.emulated->injectFaultAtAddress(kCloneTable, devemu::Fault::delay(lateMs));
            break;
        case CloneAnswer::Silent:
            WindowWrite::waitMs = LumeoTest::scaledMs(2000);
            refusing.emulated->injectFaultAtAddress(kCloneTable, devemu::Fault::silence());
            break;
        }
        this->bar->messageLabel()->clear();
        StatusTold toldMeanwhile;
        const std::uint64_t heard = refusing.emulated->requestCount();
        const auto meanwhile = [&] {
            EXPECT_TRUE(waitUntil([&] { return refusing.emulated->requestCount() > heard; }, kShownMs))
                << "the clone table went out";
            ASSERT_TRUE(this->windows()->isWindowWriteAwaited()) << "the clone table is awaited";
            const QPointF at = window->scenePos();
            this->dragOnCanvas(window, QPoint(60, 40));
            EXPECT_TRUE(this->status().startsWith(QStringLiteral("Waiting for ")))
                << "the drag waits for the clone table: " << this->status().toStdString();
            EXPECT_EQ(window->scenePos(), at) << "the window did not move";
        };
        switch (row.edit) {
        case CloneEdit::Made:
            ASSERT_NO_FATAL_FAILURE(pick(choice, QStringLiteral("Clone"), meanwhile));
            break;
        case CloneEdit::Closed:
            ASSERT_NO_FATAL_FAILURE(pick(choice, QStringLiteral("Close"), meanwhile));
            break;
        case CloneEdit::Moved: {
            // Dragged by its left part, which the canvas shows, towards its window.
            WindowItem *clone = cloneItem();
            StageDeskTest::OperatorWaits::Impatient now;
            this->dragOnCanvasFrom(this->onCanvas(clone->mapToScene(QPointF(30, clone->getheight() / 2))),
                                   QPoint(-20, 0));
            ASSERT_NO_FATAL_FAILURE(meanwhile());
            break;
        }
        }
        EXPECT_TRUE(waitUntil([&] { return !this->windows()->isWindowWriteAwaited(); }, kReplyMs + lateMs))
            << "the clone table's write ends";
        this->quiet();
        WindowWrite::waitMs = waitMs;
        for (const Member &m : this->members())
            m.emulated->clearFaults();

        // The failure is the last text told; the status bar lets a text go after its time.
        const QString told = QStringLiteral("Set window fail! (%1)").arg(refusing.name);
        EXPECT_EQ(toldMeanwhile.texts().value(toldMeanwhile.texts().size() - 1).toStdString(), told.toStdString())
            << toldMeanwhile.texts().join(QStringLiteral(" / ")).toStdString();
        EXPECT_TRUE(this->status() == told || this->status().isEmpty()) << this->status().toStdString();
        // A member that took it late or silently holds the edit; every other holds what it
        // held, given it back where it took it.
        for (const Member &m : this->members()) {
            const bool took = m.device == refusing.device && row.answer != CloneAnswer::Refuses;
            const QStringList clones = clonesHeldBy(*m.emulated);
            if (!took)
                EXPECT_EQ(clones, clonesBefore.value(m.name)) << m.name.toStdString() << " keeps its clones";
            else if (row.edit == CloneEdit::Made)
                EXPECT_EQ(clones.size(), 1) << m.name.toStdString() << " took the clone";
            else if (row.edit == CloneEdit::Closed)
                EXPECT_TRUE(clones.isEmpty()) << m.name.toStdString() << " took the close";
            else
                EXPECT_NE(clones, clonesBefore.value(m.name)) << m.name.toStdString() << " took the move";
            EXPECT_EQ(this->heldBy(*m.emulated), windowsBefore.value(m.name)) << m.name.toStdString() << "'s windows";
            EXPECT_EQ(this->drawnOn(m.device, this->programWindows()), program.value(m.name))
                << m.name.toStdString() << "'s program";
        }
        EXPECT_EQ(this->heldAsShown().toStdString(), "") << "each member, its records and the preview agree";
        EXPECT_EQ(clonesAsShown().toStdString(), "");
        EXPECT_EQ(this->stack()->count(), 0) << "no step names a window drawn anew";
        EXPECT_FALSE(this->centre->toolWidget()->undoButton()->isEnabled());
        EXPECT_FALSE(this->centre->toolWidget()->redoButton()->isEnabled());
        this->shoot(QStringLiteral("clone-table-%1").arg(QLatin1String(row.name)));

        ASSERT_NO_FATAL_FAILURE(restart());
        EXPECT_EQ(this->heldAsShown().toStdString(), "") << "read back";
        EXPECT_EQ(clonesAsShown().toStdString(), "") << "read back";
    }
};

// A model that places a window's clone beside it.
class CloneTableOneFlow : public CloneTableWrites<RefusedEditsOneFlow>
{
protected:
    CloneTableOneFlow() { modelFile = "Kovra_V2.0_0x7504"; }
};
class CloneTablePairFlow : public CloneTableWrites<RefusedEditsPairFlow>
{
protected:
    CloneTablePairFlow() { modelFile = "Kovra_V2.0_0x7504"; }
};

} // namespace

TEST_P(CloneTableOneFlow, AClonesTableTheDeviceDoesNotTakeEndsAsItHoldsIt)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    const QPointF at = areaOf(device).topLeft() + QPointF(200, 150);
    runRow([this, at] { return drop(at); },
           [this] {
               waitUntilQuiet();
               unlistDevices();
               stopProgram();
               StateModelTest::resetModels();
               ASSERT_NO_FATAL_FAILURE(startProgram());
               ASSERT_NO_FATAL_FAILURE(listDevices(1));
               showWindow();
               ASSERT_TRUE(startSync()) << "the start sync ends";
               waitUntilQuiet();
           });
}

INSTANTIATE_TEST_SUITE_P(Rows, CloneTableOneFlow,
                         ::testing::Values(CloneTableRow{"refused", 0, CloneAnswer::Refuses},
                                           CloneTableRow{"late", 0, CloneAnswer::Late},
                                           CloneTableRow{"silent", 0, CloneAnswer::Silent},
                                           CloneTableRow{"close_refused", 0, CloneAnswer::Refuses, CloneEdit::Closed},
                                           CloneTableRow{"close_late", 0, CloneAnswer::Late, CloneEdit::Closed},
                                           CloneTableRow{"move_refused", 0, CloneAnswer::Refuses, CloneEdit::Moved},
                                           CloneTableRow{"move_late", 0, CloneAnswer::Late, CloneEdit::Moved}),
                         [](const ::testing::TestParamInfo<CloneTableRow> &info) { return std::string(info.param.name); });

// A clone's place lies within the first device's window range: the window and its clone
// lie on the first member, which alone is written the clone table; the second must keep
// what it holds.
TEST_P(CloneTablePairFlow, AClonesTableAMemberDoesNotTakeEndsAsEachMemberHoldsIt)
{
    runRow(
        [this] {
            // Within the first member's window range, where its clone has room; near the seam
            // the canvas shows.
            return drop(shownAt(secondDevice) + QPointF(-3000, 300));
        },
        [this] { restartProgram(); });
}

INSTANTIATE_TEST_SUITE_P(Rows, CloneTablePairFlow,
                         ::testing::Values(CloneTableRow{"first_refuses", 0, CloneAnswer::Refuses},
                                           CloneTableRow{"first_late", 0, CloneAnswer::Late},
                                           CloneTableRow{"first_silent", 0, CloneAnswer::Silent}),
                         [](const ::testing::TestParamInfo<CloneTableRow> &info) { return std::string(info.param.name); });

// ---- Undo everything, then redo everything, after an output change ----------------------

namespace {

// How the member named by a row answers the undo that writes both members.
enum class UndoAnswer { Takes, Refuses, Late, Silent };

struct UndoAllRow
{
    const char *name;
    int member; // 1 or 2: the member answering as `how` says
    UndoAnswer how;
};
void PrintTo(const UndoAllRow &row, std::ostream *out)
{
    *out << row.name;
}

// A window moved from the second member onto the right end of the first, then the second
// member filled up to the model's window limit (6 on YH3, an A-class input counting
// twice), then the first member's first screen narrowed so that its screens end before the
// moved window's place: that place lies off every output now. Every step is undone and then
// redone by the tool bar's buttons; the undo of the move writes both members, and the row's
// member answers it as the row says.
class UndoAllPairFlow : public SplicedLayoutFlow, public ::testing::WithParamInterface<UndoAllRow>
{
protected:
    static constexpr int kWindowLimit = 6;
    QString status() const { return bar->messageLabel()->text().trimmed(); }
    QUndoStack *stack() const { return pvw()->getWindowItemManger()->undoStack(); }
    QPushButton *undoButton() const { return centre->toolWidget()->undoButton(); }
    QPushButton *redoButton() const { return centre->toolWidget()->redoButton(); }
    GraphicsScene *pgm() const { return centre->pgmContainer()->getScene(); }
    void quiet()
    {
        EXPECT_TRUE(quietFor([this] { return chain->requestCount() + second->requestCount(); }, 300,
                             [this] { return !pvw()->getWindowItemManger()->isWindowWriteAwaited(); }));
    }
    // What each canvas draws on each member.
    QStringList drawnOnBoth() const
    {
        QStringList out;
        for (GraphicsScene *canvas : {pvw(), pgm()})
            for (const DeviceBaseInfo &member : {device, secondDevice}) {
                QStringList rects;
                for (const QRect &r : drawnOn(canvas, member))
                    rects << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
                out << QStringLiteral("%1 %2: %3")
                           .arg(canvas == pgm() ? "PGM" : "PVW", member.getCommPortName(), rects.join(' '));
            }
        return out;
    }
    EmulatedDevice &emulated(int member) const { return member == 1 ? *chain : *second; }
    static QString nameOf(int member) { return QStringLiteral("YH3-%1").arg(member); }
    static constexpr const char *kPlaceRefused = "The window cannot be put back there: the place lies outside the outputs.";
};

} // namespace

TEST_P(UndoAllPairFlow, EveryStepUndoneThenRedoneEndsInWhatEachMemberHoldsAndARestartDrawsIt)
{
    const UndoAllRow row = GetParam();
    const QPointF boundary = shownAt(secondDevice);
    const QList<QRect> startFirst = heldRects(*chain), startSecond = heldRects(*second);
    WindowItemManager *windows = pvw()->getWindowItemManger();
    const int counted = windows->getWindowItemCount(secondDevice);
    WindowItem *moved = dropInputOn(boundary + QPointF(600, 200));
    ASSERT_NE(moved, nullptr);
    quiet();
    // What a window of this input counts against the limit (an A-class input counts twice).
    const int weight = windows->getWindowItemCount(secondDevice) - counted;
    ASSERT_GT(weight, 0);
    dragWindowTo(moved, boundary + QPointF(-990, 300));
    ASSERT_EQ(portsOf(moved->windowModel()->getDeviceBaseList()), portsOf({device})) << "moved onto the first member";
    const QRect movedTo = drawnRect(moved);
    // The second member filled up to the limit, beside the windows it held at the start.
    int drops = 0;
    for (; windows->getWindowItemCount(secondDevice) + weight <= kWindowLimit; ++drops) {
        ASSERT_NE(dropInputOn(boundary + QPointF(100 + 450 * drops, 100 + 60 * drops)), nullptr) << "drop " << drops + 1;
        quiet();
    }
    ASSERT_GT(drops, 0);
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    ASSERT_EQ(narrowFirstScreens(800), QStringLiteral("Set output successful!"));
    ASSERT_LT(shownRect(device).right(), movedTo.left()) << "the first member's screens end before the moved window";
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn(nullptr, false).isEmpty(); }, kReplyMs))
        << "after the output change: " << heldAsDrawn(nullptr, false).toStdString();
    const int steps = stack()->count();
    ASSERT_EQ(steps, 2 + drops) << "one step for each drop and the move";
    const QStringList program = drawnOnBoth().mid(2);

    // The drops undone, each member taking each write.
    for (int i = 0; i < drops; ++i) {
        QTest::mouseClick(undoButton(), Qt::LeftButton);
        quiet();
    }
    ASSERT_EQ(stack()->index(), 2);
    ASSERT_TRUE(heldAsDrawn(nullptr, false).isEmpty()) << heldAsDrawn(nullptr, false).toStdString();
    const QList<QRect> firstHeld = heldRects(*chain), secondHeld = heldRects(*second);

    // The move undone: it writes both members, and the row's member answers as it says; one
    // that takes or refuses it answers in time but slowly, so the wait is seen.
    const int waitMs = WindowWrite::waitMs;
    if (row.how == UndoAnswer::Takes || row.how == UndoAnswer::Refuses)
        emulated(row.member).injectStandingFaultAtAddress(kWindowTable, devemu::Fault::delay(1500));
    if (row.how == UndoAnswer::Refuses)
        emulated(row.member).injectStandingFaultAtAddress(kWindowTable, devemu::Fault::nak());
    else if (row.how == UndoAnswer::Late)
        emulated(row.member).injectStandingFaultAtAddress(kWindowTable, devemu::Fault::delay(3000));
    else if (row.how == UndoAnswer::Silent)
        emulated(row.member).injectFaultAtAddress(kWindowTable, devemu::Fault::silence());
    if (row.how == UndoAnswer::Late || row.how == UndoAnswer::Silent)
        WindowWrite::waitMs = 1000;
    bar->messageLabel()->clear();
    StatusTold told;
    QTest::mouseClick(undoButton(), Qt::LeftButton);
    // Pressed while the undo's write is awaited: the button waits, and nothing more is undone.
    const bool awaited = windows->isWindowWriteAwaited();
    const int indexMeanwhile = stack()->index();
    {
        StageDeskTest::OperatorWaits::Impatient now;
        QTest::mouseClick(undoButton(), Qt::LeftButton);
    }
    EXPECT_TRUE(awaited) << "the undo's write is awaited";
    EXPECT_EQ(stack()->index(), indexMeanwhile) << "the click during the wait undid nothing";
    EXPECT_TRUE(told.texts().join('|').contains(QStringLiteral("Waiting for"))) << told.texts().join('|').toStdString();
    quiet();
    WindowWrite::waitMs = waitMs;
    emulated(1).clearFaults();
    emulated(2).clearFaults();

    if (row.how == UndoAnswer::Takes) {
        while (stack()->index() > 0 && undoButton()->isEnabled()) {
            QTest::mouseClick(undoButton(), Qt::LeftButton);
            quiet();
        }
        EXPECT_EQ(stack()->index(), 0);
        EXPECT_EQ(heldRects(*chain), startFirst) << "every step undone";
        EXPECT_EQ(heldRects(*second), startSecond);
        // Redone: the drop, then the move, whose place lies off every output now: refused and
        // told, the stack stays, and a further click is refused the same way. Were the stack
        // to pass it, the drops redone after it would find the second member full.
        for (int click = 0; click < 3 && redoButton()->isEnabled(); ++click) {
            const int shown = boxes.told.size();
            const int index = stack()->index();
            QTest::mouseClick(redoButton(), Qt::LeftButton);
            quiet();
            const QString boxed = boxes.told.mid(shown).join('|');
            if (index == 0) {
                EXPECT_EQ(stack()->index(), 1) << boxed.toStdString();
            } else {
                EXPECT_EQ(stack()->index(), 1) << "a refused redo leaves the stack where it was";
                EXPECT_TRUE(boxed.contains(QLatin1String(kPlaceRefused))) << boxed.toStdString();
            }
            EXPECT_TRUE(heldAsDrawn(nullptr, false).isEmpty())
                << "after redo " << click + 1 << ": " << heldAsDrawn(nullptr, false).toStdString();
        }
        EXPECT_EQ(stack()->count(), steps) << "no step was dropped";
        EXPECT_TRUE(undoButton()->isEnabled());
        EXPECT_TRUE(redoButton()->isEnabled()) << "the refused redo stays next";
        EXPECT_EQ(heldRects(*chain), startFirst) << "the first member holds what it held at the start";
        EXPECT_EQ(heldRects(*second).size(), startSecond.size() + 1) << "the second holds one window more: the drop";
        EXPECT_EQ(status(), QString());
    } else {
        // A member that refuses is named; one whose answer did not come in time keeps the
        // answer of the whole send's batch from coming, so both are named then.
        const QString expected = QStringLiteral("Set window fail! (%1)")
                                     .arg(row.how == UndoAnswer::Refuses ? nameOf(row.member)
                                                                         : nameOf(1) + QStringLiteral(", ") + nameOf(2));
        // Told as the write ended (the status line keeps a text of the moment 10 s, which a
        // silent member's answer may outlast).
        EXPECT_TRUE(waitUntil([&] { return told.texts().contains(expected); }, kReplyMs))
            << "told: " << told.texts().join('|').toStdString();
        quiet();
        // The canvas is drawn anew from what the members hold: no step names its old windows.
        EXPECT_EQ(stack()->count(), 0);
        EXPECT_FALSE(undoButton()->isEnabled());
        EXPECT_FALSE(redoButton()->isEnabled());
        if (row.how == UndoAnswer::Refuses) {
            EXPECT_EQ(heldRects(*chain), firstHeld) << "each member holds what it held before the undo";
            EXPECT_EQ(heldRects(*second), secondHeld);
        }
        // Nothing is left to redo.
        QTest::mouseClick(redoButton(), Qt::LeftButton);
        quiet();
    }
    EXPECT_TRUE(waitUntil([&] { return heldAsDrawn(nullptr, false).isEmpty(); }, kReplyMs))
        << heldAsDrawn(nullptr, false).toStdString();
    EXPECT_LE(windows->getWindowItemCount(secondDevice), kWindowLimit);
    EXPECT_EQ(drawnOnBoth().mid(2), program) << "the program canvas is not touched";
    const QStringList drawn = drawnOnBoth();
    shoot(QStringLiteral("undo-all-redo-all-%1").arg(QLatin1String(row.name)));

    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(heldAsDrawn(nullptr, false), QString()) << "a restart draws what each member holds";
    EXPECT_EQ(drawnOnBoth(), drawn) << "and what the canvases drew";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UndoAllPairFlow,
    ::testing::Values(UndoAllRow{"BothTake", 2, UndoAnswer::Takes}, UndoAllRow{"FirstRefuses", 1, UndoAnswer::Refuses},
                      UndoAllRow{"SecondRefuses", 2, UndoAnswer::Refuses},
                      UndoAllRow{"SecondLatePastTheDeadline", 2, UndoAnswer::Late},
                      UndoAllRow{"SecondSilent", 2, UndoAnswer::Silent}),
    [](const ::testing::TestParamInfo<UndoAllRow> &info) { return std::string(info.param.name); });

// An undo whose place lies off every output since the outputs changed is refused and told;
// the stack passes it (the window stays where the members hold it), so the steps before it
// are still reached: the next undo takes the window off both members.
TEST_F(SplicedLayoutFlow, AnUndoRefusedForAPlaceOffTheOutputsIsPassedAndTheStepBeforeItIsReached)
{
    static constexpr const char *kRefused = "The window cannot be put back there: the place lies outside the outputs.";
    const QPointF boundary = shownAt(secondDevice);
    const QList<QRect> startFirst = heldRects(*chain), startSecond = heldRects(*second);
    QUndoStack *stack = pvw()->getWindowItemManger()->undoStack();
    QPushButton *undo = centre->toolWidget()->undoButton();
    const std::size_t shownBefore = pvw()->getWindowItemManger()->getItemListByType(65539).size();
    const auto quiet = [this] {
        EXPECT_TRUE(quietFor([this] { return chain->requestCount() + second->requestCount(); }, 300,
                             [this] { return !pvw()->getWindowItemManger()->isWindowWriteAwaited(); }));
    };
    // Opened at the first member's right end, then moved onto the second member.
    WindowItem *window = dropInputOn(boundary + QPointF(-990, 300));
    ASSERT_NE(window, nullptr);
    quiet();
    const QRect opened = drawnRect(window);
    dragWindowTo(window, boundary + QPointF(600, 200));
    ASSERT_EQ(portsOf(window->windowModel()->getDeviceBaseList()), portsOf({secondDevice})) << "moved onto the second";
    ASSERT_EQ(stack->count(), 2) << "the drop and the move";
    ASSERT_EQ(narrowFirstScreens(800), QStringLiteral("Set output successful!"));
    ASSERT_LT(shownRect(device).right(), opened.left()) << "the place it was opened at lies off every output";
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn(nullptr, false).isEmpty(); }, kReplyMs))
        << heldAsDrawn(nullptr, false).toStdString();
    ASSERT_EQ(stack->index(), 2);
    const QRect moved = drawnRect(window);

    // The move undone: refused and told; the window stays where the second member holds it.
    boxes.told.clear();
    QTest::mouseClick(undo, Qt::LeftButton);
    quiet();
    EXPECT_TRUE(boxes.told.join('|').contains(QLatin1String(kRefused))) << boxes.told.join('|').toStdString();
    EXPECT_TRUE(boxes.told.join('|').contains(QStringLiteral("passed"))) << "the operator is told the step was passed";
    EXPECT_EQ(drawnRect(window), moved);
    EXPECT_EQ(stack->index(), 1) << "the refused step is passed";
    EXPECT_TRUE(heldAsDrawn(nullptr, false).isEmpty()) << heldAsDrawn(nullptr, false).toStdString();

    // The drop undone: the window leaves both members.
    ASSERT_TRUE(undo->isEnabled()) << "the step before it is offered";
    boxes.told.clear();
    QTest::mouseClick(undo, Qt::LeftButton);
    quiet();
    EXPECT_EQ(stack->index(), 0) << boxes.told.join('|').toStdString();
    EXPECT_FALSE(boxes.told.join('|').contains(QLatin1String(kRefused))) << boxes.told.join('|').toStdString();
    EXPECT_EQ(pvw()->getWindowItemManger()->getItemListByType(65539).size(), shownBefore) << "the window left the canvas";
    EXPECT_TRUE(waitUntil([&] { return heldRects(*chain) == startFirst && heldRects(*second) == startSecond; }, kReplyMs))
        << "the members hold what they held at the start";
}

// ---------------------------------------------------------------------------------------
// A layout picked on the pair as the members answer it: taken, refused by either, answered
// past the deadline, or never answered.

namespace {

struct LayoutAnswer
{
    const char *name;
    // The member that does not simply take it (1 or 2), 0 for none.
    int member;
    enum How { Takes, Refuses, Late, Silent } how;
};

std::ostream &operator<<(std::ostream &out, const LayoutAnswer &row)
{
    return out << row.name;
}

class LayoutAnswersFlow : public SplicedLayoutFlow, public ::testing::WithParamInterface<LayoutAnswer>
{
protected:
    void TearDown() override
    {
        WindowWrite::waitMs = m_waitMs;
        chain->clearFaults();
        SplicedLayoutFlow::TearDown();
    }
    // The layout a member holds, as a device item states it (rows << 16 | columns).
    static int heldSplit(EmulatedDevice &member)
    {
        const QByteArray block = arrayOf(member.readMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock, 16));
        return (int(quint8(block.at(1))) << 16) | int(quint8(block.at(2)));
    }
    static int drawnSplit(GraphicsScene *canvas, const DeviceBaseInfo &member)
    {
        auto *item = dynamic_cast<Programming::IDeviceItem *>(
            canvas->getDeviceItemManager()->getDeviceItemByDeviceBase(static_cast<const DeviceBaseInfo &>(member)));
        return item ? item->getSplitOutputType() : -1;
    }
    // What differs between the layout each member holds and what its record and both
    // canvases draw; empty when nothing.
    std::string layoutsAsHeld()
    {
        std::ostringstream wrong;
        const std::pair<EmulatedDevice *, DeviceBaseInfo> members[] = {{chain.get(), device}, {second.get(), secondDevice}};
        for (const auto &[emulated, member] : members) {
            const int held = heldSplit(*emulated);
            const StateModel::OutputMosaicInfo record = recordOf(member);
            const std::string name = member.getCommPortName().toStdString();
            if (((record.getRow() << 16) | record.getColumn()) != held)
                wrong << name << " holds " << std::hex << held << " but its record says " << record.getRow() << "x"
                      << record.getColumn() << "; ";
            for (GraphicsScene *canvas : {pvw(), centre->pgmContainer()->getScene()})
                if (drawnSplit(canvas, member) != held)
                    wrong << name << " holds " << std::hex << held << " but the "
                          << (canvas == pvw() ? "preview" : "program") << " draws " << drawnSplit(canvas, member) << "; ";
            QList<StateModel::OutputInfo> screens;
            record.getOutputInfoList(screens);
            if (screens.size() != heldScreens(*emulated).size())
                wrong << name << " holds " << heldScreens(*emulated).size() << " screens, its record "
                      << screens.size() << "; ";
        }
        return wrong.str();
    }
    // The operator drags an input onto the preview canvas while a write is awaited: the
    // drop waits, the status line says for whom, and no window opens.
    void dropWhileAwaited(const QString &waitedFor)
    {
        WindowItemManager *windows = pvw()->getWindowItemManger();
        ASSERT_TRUE(windows->isWindowWriteAwaited()) << "the layout is awaited";
        StageDeskTest::OperatorWaits::Impatient now;
        QTest::mouseClick(tree->signalButton(), Qt::LeftButton);
        QWidget *row = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (QWidget *w : tree->signalDrawer()->signalDrawerFrameWidget()->findChildren<QWidget *>())
                if (!row && QLatin1String(w->metaObject()->className()) == QLatin1String("SecondItem") && w->isVisible())
                    for (QLabel *label : w->findChildren<QLabel *>())
                        if (label->text() == QStringLiteral("1920x1080@60Hz"))
                            row = w;
            return row != nullptr;
        }, kShownMs)) << "the signal tree lists an input";
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(20, 10));
        LumeoTest::dragPressedTo(row, QPoint(60, 20), pvwCanvas(), onCanvas(shownAt(secondDevice) + QPointF(600, 300)));
        ASSERT_TRUE(windows->isWindowWriteAwaited()) << "the drop came while the layout was awaited";
        const QString told = bar->messageLabel()->text().trimmed();
        EXPECT_TRUE(told.startsWith(QStringLiteral("Waiting for ") + waitedFor)) << "the drop waits: " << told.toStdString();
        EXPECT_TRUE(windows->getItemListByType(65539).empty()) << "nothing was dropped on the emptied canvas";
    }
    int m_waitMs = WindowWrite::waitMs;
};

// A window on each member, taken to their programs; then a layout that empties the
// canvases, answered as the row says, with a drop tried while it is awaited. It ends with
// the status line naming the member that did not take it, each member's record and both
// canvases drawing the screens it holds and the windows of its preview and program, the
// undo stack empty, and a restart reading the same back.
TEST_P(LayoutAnswersFlow, ALayoutEndsInWhatEachMemberHoldsOnBothCanvases)
{
    const LayoutAnswer row = GetParam();
    ASSERT_NE(dropInputOn(shownAt(device) + QPointF(300, 200)), nullptr);
    ASSERT_NE(dropInputOn(shownAt(secondDevice) + QPointF(300, 200)), nullptr);
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    QTest::mouseClick(centre->takeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs)) << "the take ends";
    waitUntilQuietBoth();
    ASSERT_FALSE(programRects(*chain).isEmpty() || programRects(*second).isEmpty()) << "both programs show a window";
    ASSERT_EQ(layoutsAsHeld(), "");
    const int before = heldSplit(*chain);
    const std::pair<EmulatedDevice *, QString> members[] = {{chain.get(), QStringLiteral("YH3-1")},
                                                           {second.get(), QStringLiteral("YH3-2")}};
    EmulatedDevice *odd = row.member ? members[row.member - 1].first : nullptr;
    EmulatedDevice *other = row.member == 1 ? second.get() : chain.get();
    const QList<QRect> oddPreview = odd ? heldRects(*odd) : QList<QRect>();
    const QList<QRect> oddProgram = odd ? programRects(*odd) : QList<QRect>();
    const QList<QRect> otherPreview = heldRects(*other), otherProgram = programRects(*other);

    // The other member answers a few seconds on: the wait lasts long enough for the drop.
    // Members of one model answer in one batch, which comes once both answered.
    other->injectFaultAtAddress(kScreenBlock, devemu::Fault::delay(LumeoTest::scaledMs(3000)));
    if (row.how == LayoutAnswer::Refuses)
        odd->injectFaultAtAddress(kScreenBlock, devemu::Fault::nak());
    // Late: past the deadline, yet well within the server's own wait for a reply (40 s),
    // in every build.
    if (row.how == LayoutAnswer::Late || row.how == LayoutAnswer::Silent)
        WindowWrite::waitMs = LumeoTest::scaledMs(5000);
    if (row.how == LayoutAnswer::Late)
        odd->injectFaultAtAddress(kScreenBlock, devemu::Fault::delay(WindowWrite::waitMs + 5000));
    if (row.how == LayoutAnswer::Silent)
        odd->injectFaultAtAddress(kScreenBlock, devemu::Fault::silence());
    bar->messageLabel()->clear();
    Tooldesk::TooldeskSetWidget *page = settingPage();
    ASSERT_GT(page->layoutButtons().size(), 0);
    page->layoutBox()->show();
    boxes.pause();
    {
        LumeoTest::ModalAnswer sure(LumeoTest::ModalAction::click(QStringLiteral("Yes")), 3000);
        QWidget *button = page->layoutButtons().at(0);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        EXPECT_TRUE(sure.allAnswered()) << "the question is asked";
    }
    boxes.resume();
    page->layoutBox()->hide();
    ASSERT_NO_FATAL_FAILURE(dropWhileAwaited(QStringLiteral("YH3-")));
    EXPECT_TRUE(waitUntil([&] { return !pvw()->getWindowItemManger()->isWindowWriteAwaited(); },
                          std::max(kReplyMs, WindowWrite::readWaitMs * 2)))
        << "the layout ends";
    waitUntilQuietBoth();
    WindowWrite::waitMs = m_waitMs;
    chain->clearFaults();
    second->clearFaults();

    const QString status = bar->messageLabel()->text().trimmed();
    // A late answer that says the member took it is heard: only a refusal, or no answer at
    // all, is told.
    if (row.how == LayoutAnswer::Refuses || row.how == LayoutAnswer::Silent)
        EXPECT_EQ(status.toStdString(),
                  QStringLiteral("Reading outputresolution data fail! (%1)").arg(members[row.member - 1].second).toStdString())
            << "the member that did not take it is named";
    else
        EXPECT_FALSE(status.contains(QStringLiteral("fail"))) << status.toStdString();
    EXPECT_NE(heldSplit(*other), before) << "the other member took the layout";
    EXPECT_EQ(layoutsAsHeld(), "") << "each member drawn in the layout it holds";
    // A member whose answer came in time is given the emptied canvases; one that refused
    // keeps the windows of its preview and program. The two answer in one batch: while one
    // is awaited past the deadline, neither is written more, and both keep their windows.
    const bool inTime = row.how == LayoutAnswer::Takes || row.how == LayoutAnswer::Refuses;
    EXPECT_EQ(heldRects(*other), inTime ? QList<QRect>() : otherPreview) << "the other member's preview";
    EXPECT_EQ(programRects(*other), inTime ? QList<QRect>() : otherProgram) << "and its program";
    if (odd) {
        EXPECT_EQ(heldRects(*odd), oddPreview);
        EXPECT_EQ(programRects(*odd), oddProgram);
    }
    EXPECT_EQ(heldAsDrawn(nullptr, false).toStdString(), "") << "the preview";
    EXPECT_EQ(programAsHeld().toStdString(), "") << "the program";
    CenterToolWidget *tools = centre->toolWidget();
    EXPECT_EQ(pvw()->getWindowItemManger()->undoStack()->count(), 0) << "the layout leaves no step to undo";
    for (QWidget *button : {tools->undoButton(), tools->redoButton()})
        EXPECT_FALSE(button->isVisible() && button->isEnabled()) << "nothing to undo or redo is offered";
    shoot(QStringLiteral("pair-layout-answered-") + QString::number(row.how) + QString::number(row.member));

    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(layoutsAsHeld(), "") << "read back";
    EXPECT_EQ(heldAsDrawn(nullptr, false).toStdString(), "") << "the preview read back";
    EXPECT_EQ(programAsHeld().toStdString(), "") << "the program read back";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LayoutAnswersFlow,
    ::testing::Values(LayoutAnswer{"BothTakeIt", 0, LayoutAnswer::Takes},
                      LayoutAnswer{"TheFirstRefusesIt", 1, LayoutAnswer::Refuses},
                      LayoutAnswer{"TheSecondRefusesWhileTheFirstIsSlow", 2, LayoutAnswer::Refuses},
                      LayoutAnswer{"TheFirstAnswersPastTheDeadline", 1, LayoutAnswer::Late},
                      LayoutAnswer{"TheSecondIsSilent", 2, LayoutAnswer::Silent}),
    [](const ::testing::TestParamInfo<LayoutAnswer> &info) { return std::string(info.param.name); });

// A layout one member refuses: the status line names that member, and the Stitching strip
// marks the layout the first member (whose layout the strip shows) holds, the refused one
// no longer.
class StripLayoutFlow : public LayoutAnswersFlow
{
protected:
    // The control number (rows << 16 | columns) of the strip's marked layout; 0 when none.
    int markedLayout() const
    {
        int marked = 0;
        for (QWidget *button : settingPage()->layoutButtons())
            if (auto *layout = qobject_cast<CToolDeskSetButton *>(button))
                if (layout->isChecked())
                    marked = marked ? -1 : layout->getControlNo();
        return marked;
    }
};

TEST_P(StripLayoutFlow, TheStripMarksTheLayoutTheFirstMemberHoldsAfterAMemberRefusedOne)
{
    const LayoutAnswer row = GetParam();
    const int before = heldSplit(*chain);
    ASSERT_EQ(markedLayout(), before) << "the strip marks the layout the first member holds";
    Tooldesk::TooldeskSetWidget *page = settingPage();
    int pick = -1;
    for (int i = 0; i < page->layoutButtons().size(); ++i)
        if (auto *layout = qobject_cast<CToolDeskSetButton *>(page->layoutButtons().at(i)))
            if (pick < 0 && layout->getControlNo() != before)
                pick = i;
    ASSERT_GE(pick, 0) << "the strip offers another layout";
    EmulatedDevice *odd = row.member == 1 ? chain.get() : second.get();
    odd->injectFaultAtAddress(kScreenBlock, devemu::Fault::nak());
    bar->messageLabel()->clear();
    ASSERT_NO_FATAL_FAILURE(pickLayout(pick));
    EXPECT_TRUE(waitUntil([&] { return !pvw()->getWindowItemManger()->isWindowWriteAwaited(); },
                          std::max(kReplyMs, WindowWrite::readWaitMs * 2)))
        << "the layout ends";
    waitUntilQuietBoth();
    odd->clearFaults();
    EXPECT_EQ(bar->messageLabel()->text().trimmed().toStdString(),
              QStringLiteral("Reading outputresolution data fail! (YH3-%1)").arg(row.member).toStdString())
        << "the member that refused is named";
    EXPECT_EQ(heldSplit(*odd), row.member == 1 ? before : heldSplit(*odd));
    EXPECT_EQ(markedLayout(), heldSplit(*chain)) << "the strip marks what the first member holds";
}

// After a member refused a layout the members hold different screen grids; an output
// change on the group keeps each member's own grid, on the devices, in the records and on
// both canvases.
TEST_P(StripLayoutFlow, AnOutputChangeKeepsEachMembersOwnGridAfterAMemberRefusedALayout)
{
    const LayoutAnswer row = GetParam();
    Tooldesk::TooldeskSetWidget *page = settingPage();
    int pick = -1;
    for (int i = 0; i < page->layoutButtons().size(); ++i)
        if (auto *layout = qobject_cast<CToolDeskSetButton *>(page->layoutButtons().at(i)))
            if (pick < 0 && layout->getControlNo() != heldSplit(*chain))
                pick = i;
    ASSERT_GE(pick, 0) << "the strip offers another layout";
    EmulatedDevice *odd = row.member == 1 ? chain.get() : second.get();
    odd->injectFaultAtAddress(kScreenBlock, devemu::Fault::nak());
    ASSERT_NO_FATAL_FAILURE(pickLayout(pick));
    EXPECT_TRUE(waitUntil([&] { return !pvw()->getWindowItemManger()->isWindowWriteAwaited(); },
                          std::max(kReplyMs, WindowWrite::readWaitMs * 2)))
        << "the layout ends";
    waitUntilQuietBoth();
    odd->clearFaults();
    const int first = heldSplit(*chain), other = heldSplit(*second);
    ASSERT_NE(first, other) << "the members hold different grids";
    ASSERT_EQ(layoutsAsHeld(), "");

    const auto [told, width] = applyAnotherResolution();
    EXPECT_EQ(told, QStringLiteral("Set output successful!"));
    EXPECT_EQ(heldResolution(*second).getResWActive(), width);
    EXPECT_EQ(heldSplit(*chain), first) << "the first keeps its grid";
    EXPECT_EQ(heldSplit(*second), other) << "the second keeps its own grid, not the first's";
    EXPECT_EQ(layoutsAsHeld(), "");
    shoot(QStringLiteral("pair-own-grids-output-%1").arg(row.name));
}

INSTANTIATE_TEST_SUITE_P(Refusals, StripLayoutFlow,
                         ::testing::Values(LayoutAnswer{"TheFirstRefusesIt", 1, LayoutAnswer::Refuses},
                                           LayoutAnswer{"TheSecondRefusesIt", 2, LayoutAnswer::Refuses}),
                         [](const ::testing::TestParamInfo<LayoutAnswer> &info) { return std::string(info.param.name); });

} // namespace

// ---------------------------------------------------------------------------------------
// An output change on the pair whose windows follow the screen size, as the members answer
// the screens and the refit of the windows.

namespace {

struct OutputChangeAnswer
{
    const char *name;
    int member; // the member that does not simply take it (1 or 2), 0 for none
    quint32 at; // what it does not take: the screens or the refit's window table
    enum How { Takes, Refuses, Late, Silent } how;
};

std::ostream &operator<<(std::ostream &out, const OutputChangeAnswer &row)
{
    return out << row.name;
}

class OutputChangeAnswersFlow : public SplicedScreenSizeFlow, public ::testing::WithParamInterface<OutputChangeAnswer>
{
protected:
    void SetUp() override
    {
        SplicedScreenSizeFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mainWindow = windowTellingResults();
        bar = mainWindow->fancyWidget();
    }
    void TearDown() override
    {
        WindowWrite::waitMs = m_waitMs;
        chain->clearFaults();
        if (mainWindow)
            mainWindow->stopCheckHWDAtaChangedTimer();
        SplicedScreenSizeFlow::TearDown();
        mainWindow.reset();
    }
    std::unique_ptr<LumeoCore::Internal::MainWindow> mainWindow;
    FancyWidget *bar = nullptr;
    WaitShownAtOnce waitShown;
    int m_waitMs = WindowWrite::waitMs;
};

// A window laid across both members; the first member's screens narrowed on the Output
// tool, the members answering as the row says, and the window dragged while the refit is
// awaited. It ends with the status line naming the member that did not take it, each
// member holding what both canvases draw on it, the undo stack empty, and a restart reading
// the same back.
TEST_P(OutputChangeAnswersFlow, AnOutputChangeEndsInWhatEachMemberHolds)
{
    const OutputChangeAnswer row = GetParam();
    const QPointF boundary = shownAt(secondDevice);
    WindowItem *across = dropInputOn(boundary + QPointF(-2400, 800));
    ASSERT_NE(across, nullptr);
    waitUntilQuietBoth();
    // Narrowed, the first member's screens end left of it: the piece on the second stays.
    dragWindowTo(across, boundary + QPointF(-400, 800));
    ASSERT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty(); }, kReplyMs)) << heldAsDrawn().toStdString();
    ASSERT_EQ(across->windowModel()->getDeviceBaseList().size(), 2) << "the window lies across both";
    const QRectF firstBefore = shownRect(device);
    const int stepsBefore = pvw()->getWindowItemManger()->undoStack()->count();

    EmulatedDevice *odd = row.member == 1 ? chain.get() : row.member == 2 ? second.get() : nullptr;
    const QString oddName = QStringLiteral("YH3-%1").arg(row.member);
    // Late: past the deadline, yet well within the server's own wait for a reply.
    if (row.how == OutputChangeAnswer::Late || row.how == OutputChangeAnswer::Silent)
        WindowWrite::waitMs = LumeoTest::scaledMs(5000);
    if (row.how == OutputChangeAnswer::Refuses)
        odd->injectFaultAtAddress(row.at, devemu::Fault::nak());
    if (row.how == OutputChangeAnswer::Late)
        odd->injectFaultAtAddress(row.at, devemu::Fault::delay(WindowWrite::waitMs + 5000));
    if (row.how == OutputChangeAnswer::Silent)
        odd->injectFaultAtAddress(row.at, devemu::Fault::silence());
    // The operator drags the window as soon as the refit is awaited.
    WindowItemManager *windows = pvw()->getWindowItemManger();
    bool dragged = false;
    QString toldWhileAwaited;
    QRect beforeDrag;
    const QMetaObject::Connection awaited =
        QObject::connect(windows, &WindowItemManager::signal_windowWriteAwaited, windows, [&](bool on) {
            if (!on || dragged)
                return;
            dragged = true;
            QTimer::singleShot(0, windows, [&] {
                const auto items = windows->getItemListByType(65539);
                if (items.empty())
                    return;
                auto *window = static_cast<WindowItem *>(items.front());
                beforeDrag = drawnRect(window);
                StageDeskTest::OperatorWaits::Impatient now;
                dragOnCanvas(window, QPoint(0, 60));
                toldWhileAwaited = bar->messageLabel()->text().trimmed();
                EXPECT_EQ(drawnRect(window), beforeDrag) << "the drag waits";
            });
        });
    bar->messageLabel()->clear();
    StatusTexts texts(bar);
    const QString reported = narrowFirstScreens(1440);
    EXPECT_TRUE(waitUntil([&] { return !windows->isWindowWriteAwaited(); }, std::max(kReplyMs, WindowWrite::readWaitMs * 2)))
        << "the refit ends";
    waitUntilQuietBoth();
    QObject::disconnect(awaited);
    WindowWrite::waitMs = m_waitMs;
    chain->clearFaults();
    second->clearFaults();

    const bool screensRefused = row.how == OutputChangeAnswer::Refuses && row.at == kScreenBlock;
    static_assert(kScreenBlock == 0x13030000, "the rows name the screens block");
    // A refused change of the screens fits nothing; any other writes the refit.
    EXPECT_EQ(dragged, !screensRefused) << "the window was dragged while the refit was awaited";
    if (dragged) {
        EXPECT_TRUE(toldWhileAwaited.startsWith(QStringLiteral("Waiting for"))) << toldWhileAwaited.toStdString();
    }
    if (screensRefused) {
        EXPECT_EQ(reported.toStdString(), QStringLiteral("Set output fail! (%1)").arg(oddName).toStdString());
    } else {
        EXPECT_EQ(reported.toStdString(), "Set output successful!");
        EXPECT_NE(shownRect(device).width(), firstBefore.width()) << "the first member is drawn narrower";
    }
    // The refit one member did not take is told (the pair answers in one batch: a member
    // silent past the deadline leaves both unheard); the canvas then fits what the read
    // brought and writes it as a write of its own, which, taken, clears the text.
    const QString notTaken = row.how == OutputChangeAnswer::Refuses ? oddName : QStringLiteral("YH3-1, YH3-2");
    if (row.how != OutputChangeAnswer::Takes && !screensRefused) {
        EXPECT_TRUE(texts.told.contains(QStringLiteral("   Set window fail! (%1)").arg(notTaken)))
            << "told " << texts.told.join(" / ").toStdString();
    }
    EXPECT_EQ(heldAsDrawn(nullptr, false).toStdString(), "") << "the preview draws what each member holds";
    EXPECT_EQ(programAsHeld().toStdString(), "") << "and the program";
    EXPECT_EQ(windows->undoStack()->count(), screensRefused ? stepsBefore : 0)
        << "a change of the screens leaves no step to undo; one refused leaves the steps as they were";
    shoot(QStringLiteral("pair-output-answered-") + QLatin1String(row.name));

    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(heldAsDrawn(nullptr, false).toStdString(), "") << "the preview read back";
    EXPECT_EQ(programAsHeld().toStdString(), "") << "the program read back";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OutputChangeAnswersFlow,
    ::testing::Values(OutputChangeAnswer{"BothTakeIt", 0, 0, OutputChangeAnswer::Takes},
                      OutputChangeAnswer{"TheFirstRefusesTheScreens", 1, 0x13030000, OutputChangeAnswer::Refuses},
                      OutputChangeAnswer{"TheFirstRefusesTheRefit", 1, kWindowTable, OutputChangeAnswer::Refuses},
                      OutputChangeAnswer{"TheSecondRefusesTheRefit", 2, kWindowTable, OutputChangeAnswer::Refuses},
                      OutputChangeAnswer{"TheFirstAnswersTheRefitPastTheDeadline", 1, kWindowTable, OutputChangeAnswer::Late},
                      OutputChangeAnswer{"TheSecondIsSilentToTheRefit", 2, kWindowTable, OutputChangeAnswer::Silent}),
    [](const ::testing::TestParamInfo<OutputChangeAnswer> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// TAKE, CUT and a swap TAKE, each answered as a device may: refused after a while (by the
// one device, or by either member of the pair), taken past the write's deadline, or taken
// without a word. While the answer is awaited the operator drags a window on the preview,
// presses TAKE and CUT and Undo on the tool strip: all of it waits. The end is what each
// device holds, on both canvases and in their records, as a restart reads it; the next
// step undone and the next take are written on it.
struct TakeAnswer
{
    enum Write { Take, Cut, Swap };
    enum Answer { Refuses, RefusesPastTheDeadline, Late, Silent };
    const char *name;
    Write write;
    Answer answer;
    int member; // the member that answers so, of the fixture's members
    bool pair;
};

std::ostream &operator<<(std::ostream &out, const TakeAnswer &row) { return out << row.name; }

template<typename Flow>
class TakeAnswers : public Flow, public ::testing::WithParamInterface<TakeAnswer>
{
protected:
    using Held = typename Flow::Held;
    using Member = typename Flow::Member;

    // The program windows a device holds: those of its current PGM scene.
    static Held programHeldBy(EmulatedDevice &member)
    {
        std::optional<devemu::Bytes> scene;
        member.withPort<devemu::PresetStore>(
            [&](devemu::PresetStore &presets) { scene = presets.sceneWindows(RegisterSpace{0, 0, 0, 0}, 1, 3); });
        QList<StateModel::StitchingWindow> open;
        const QByteArray table = scene ? arrayOf(*scene) : QByteArray();
        for (int i = 0; !table.isEmpty() && i < qMin(int(quint8(table.at(0))), 8) && table.size() >= 16 + 48 * (i + 1); ++i) {
            StateModel::StitchingWindow record;
            OrinCommonTransform::windowInfoFromByteData(&record, table.mid(16 + 48 * i, 48), 0);
            if (record.getSwitch())
                open << record;
        }
        return Flow::ranked(open);
    }
    Held programRecordedFor(DeviceBaseInfo member) const
    {
        GraphicsScene *pgm = this->centre->pgmContainer()->getScene();
        StateModel::DeviceScenesData *data =
            this->programWindows()->getCurDeviceSceneData(member, this->programWindows()->getPresetIndex(), pgm->getCurMode());
        QList<StateModel::StitchingWindow> open;
        if (data)
            for (const StateModel::StitchingWindow &w : data->getValidWindowsList())
                if (w.getSwitch())
                    open << w;
        return Flow::ranked(open);
    }
    // What differs between each device's program, the program canvas's records and what it
    // draws; empty when nothing.
    QString programHeldAsShown() const
    {
        QStringList wrong;
        for (const Member &m : this->members()) {
            const Held held = programHeldBy(*m.emulated), recorded = programRecordedFor(m.device),
                       drawn = this->drawnOn(m.device, this->programWindows());
            if (held != recorded || held != drawn)
                wrong << QStringLiteral("%1's program holds [%2], its records [%3], the canvas draws [%4]")
                             .arg(m.name, held.join(QStringLiteral("; ")), recorded.join(QStringLiteral("; ")),
                                  drawn.join(QStringLiteral("; ")));
        }
        return wrong.join(QStringLiteral(" | "));
    }
    static std::string joined(const Held &held) { return held.join(QStringLiteral("; ")).toStdString(); }
    QWidget *writeButton(const TakeAnswer &row) const
    {
        return row.write == TakeAnswer::Cut ? static_cast<QWidget *>(this->centre->cutButton())
                                            : static_cast<QWidget *>(this->centre->takeButton());
    }
    bool buttonsFree() const
    {
        return this->centre->takeButton()->isEnabled() && this->centre->cutButton()->isEnabled();
    }
    void setSwap(bool on)
    {
        CheckBoxEx *box = this->centre->swapCheckBox();
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        ASSERT_EQ(box->isChecked(), on);
    }
    WindowItem *windowOn(const DeviceBaseInfo &member) const
    {
        for (WindowItem *w : this->shown())
            if (w->windowModel()->getDeviceBaseList().contains(member))
                return w;
        return nullptr;
    }
    virtual void restartAndRead() = 0;

    void runRow()
    {
        const TakeAnswer row = this->GetParam();
        const QList<Member> all = this->members();
        ASSERT_LT(row.member, all.size());
        const Member answering = all.at(row.member);
        QWidget *undo = this->centre->toolWidget()->undoButton();
        QWidget *redo = this->centre->toolWidget()->redoButton();

        // A window on each member, taken onto the program; then the first moved on the
        // preview, so the preview differs from the program and the stack holds a step.
        ASSERT_TRUE(this->clearAll()) << this->heldAsShown().toStdString();
        ASSERT_NO_FATAL_FAILURE(setSwap(false));
        for (int i = 0; i < all.size(); ++i) {
            ASSERT_TRUE(this->drop(this->areaOf(all.at(i).device).topLeft() + QPointF(200, 150), i));
            this->quiet();
        }
        this->click(this->centre->takeButton());
        ASSERT_TRUE(waitUntil([&] { return buttonsFree(); }, kReplyMs)) << "the first take ends";
        this->quiet();
        ASSERT_NE(windowOn(all.first().device), nullptr);
        this->dragOnCanvas(windowOn(all.first().device), QPoint(60, 40));
        this->quiet();
        ASSERT_NO_FATAL_FAILURE(setSwap(row.write == TakeAnswer::Swap));
        this->quiet();
        ASSERT_EQ(this->heldAsShown().toStdString(), "") << "before the take";
        ASSERT_EQ(programHeldAsShown().toStdString(), "") << "before the take";
        QMap<QString, Held> previewBefore, programBefore;
        for (const Member &m : all) {
            previewBefore.insert(m.name, this->heldBy(*m.emulated));
            programBefore.insert(m.name, programHeldBy(*m.emulated));
        }
        ASSERT_NE(previewBefore.value(all.first().name), programBefore.value(all.first().name));
        const int steps = this->stack()->count();
        const bool couldUndo = undo->isEnabled(), couldRedo = redo->isEnabled();
        ASSERT_TRUE(couldUndo) << "the move is a step";

        // The answer: late (then refused, or taken), or none at all (taken).
        const int lateMs = LumeoTest::scaledMs(4000);
        const int waitMs = WindowWrite::waitMs;
        switch (row.answer) {
        case TakeAnswer::Refuses:
            // The refusal comes well within the deadline.
            WindowWrite::waitMs = qMax(waitMs, 3 * lateMs);
            answering.emulated->injectFaultAtAddress(Flow::kTakeRegister, devemu::Fault::delay(lateMs));
            answering.emulated->injectFaultAtAddress(Flow::kTakeRegister, devemu::Fault::nak());
            break;
        case TakeAnswer::RefusesPastTheDeadline:
            WindowWrite::waitMs = lateMs / 3;
            answering.emulated->injectFaultAtAddress(Flow::kTakeRegister, devemu::Fault::delay(lateMs));
            answering.emulated->injectFaultAtAddress(Flow::kTakeRegister, devemu::Fault::nak());
            break;
        case TakeAnswer::Late:
            WindowWrite::waitMs = lateMs / 3;
            answering.emulated->injectFaultAtAddress(Flow::kTakeRegister, devemu::Fault::delay(lateMs));
            break;
        case TakeAnswer::Silent:
            WindowWrite::waitMs = lateMs / 2;
            answering.emulated->injectFaultAtAddress(Flow::kTakeRegister, devemu::Fault::silence());
            break;
        }
        this->bar->messageLabel()->clear();
        // What was told last stays however long the answers take.
        this->bar->setClearInterval(3 * kReplyMs);
        // A box shown meanwhile is answered, and kept: the status line tells the outcome.
        BoxTexts boxes;
        const std::uint64_t heard = answering.emulated->requestCount();
        this->click(writeButton(row));
        {
            StageDeskTest::OperatorWaits::Impatient now;
            ASSERT_TRUE(waitUntil([&] { return answering.emulated->requestCount() > heard; }, kReplyMs))
                << "the take went out";
            EXPECT_TRUE(waitUntil([&] { return buttonsFree(); }, kReplyMs)) << "the transition ends";
            ASSERT_TRUE(this->windows()->isWindowWriteAwaited()) << "the take is awaited";
            WindowItem *moved = windowOn(answering.device);
            ASSERT_NE(moved, nullptr);
            const QPointF at = moved->scenePos();
            // A swap puts other windows on the preview: no step of its old ones is left.
            if (row.write == TakeAnswer::Swap) {
                EXPECT_EQ(this->stack()->count(), 0) << "the swap's preview has no steps";
            }
            const int stepsMeanwhile = this->stack()->count();
            QMap<QString, std::uint64_t> sent;
            for (const Member &m : all)
                sent.insert(m.name, programRequests(*m.emulated));
            this->dragOnCanvas(moved, QPoint(60, 40));
            this->click(writeButton(row));
            this->click(row.write == TakeAnswer::Cut ? this->centre->takeButton() : this->centre->cutButton());
            this->click(undo);
            // The members answer the take in one batch: the wait is for the batch.
            EXPECT_TRUE(this->status().startsWith(QStringLiteral("Waiting for ")) && this->status().contains(answering.name))
                << "the status line says what is awaited: " << this->status().toStdString();
            EXPECT_EQ(moved->scenePos(), at) << "the drag waited: the window did not move";
            EXPECT_EQ(this->stack()->count(), stepsMeanwhile) << "the Undo waited";
            EXPECT_TRUE(this->windows()->isWindowWriteAwaited());
            for (const Member &m : all)
                EXPECT_EQ(programRequests(*m.emulated), sent.value(m.name)) << "nothing went out to " << m.name.toStdString();
        }
        EXPECT_TRUE(waitUntil([&] { return !this->windows()->isWindowWriteAwaited() && buttonsFree(); }, kReplyMs))
            << "the take ends";
        this->quiet();
        WindowWrite::waitMs = waitMs;
        answering.emulated->clearFaults();
        boxes.stop();
        EXPECT_EQ(boxes.told.join(QStringLiteral(" / ")).toStdString(), "") << "no box beside the status line";

        // What each device holds: a refusing device as before, the others the take.
        const bool swap = row.write == TakeAnswer::Swap;
        for (const Member &m : all) {
            const bool took = !((row.answer == TakeAnswer::Refuses || row.answer == TakeAnswer::RefusesPastTheDeadline)
                                && m.device == answering.device);
            const Held preview = took && swap ? programBefore.value(m.name) : previewBefore.value(m.name);
            const Held program = took ? previewBefore.value(m.name) : programBefore.value(m.name);
            EXPECT_EQ(joined(this->heldBy(*m.emulated)), joined(preview)) << m.name.toStdString() << "'s preview";
            EXPECT_EQ(joined(programHeldBy(*m.emulated)), joined(program)) << m.name.toStdString() << "'s program";
        }
        // A refusal names the member that refused it; a take not answered in time names
        // the members of the batch it was sent in, for none of them had answered.
        const QString told = QStringLiteral("Take fail! (%1)").arg(answering.name);
        if (row.answer == TakeAnswer::Refuses)
            EXPECT_EQ(this->status().toStdString(), told.toStdString());
        else
            EXPECT_TRUE(this->status().startsWith(QStringLiteral("Take fail! (")) && this->status().contains(answering.name))
                << "told: " << this->status().toStdString();
        EXPECT_EQ(this->heldAsShown().toStdString(), "") << "the preview and its records show what each device holds";
        EXPECT_EQ(programHeldAsShown().toStdString(), "") << "the program and its records show what each device holds";
        // The stack: the buttons say what it holds, and a step left undone is undone on
        // the window it names.
        EXPECT_EQ(undo->isEnabled(), this->stack()->canUndo());
        EXPECT_EQ(redo->isEnabled(), this->stack()->canRedo());
        if (!swap) {
            EXPECT_EQ(this->stack()->count(), steps) << "a take changes no preview step";
            EXPECT_EQ(undo->isEnabled(), couldUndo);
            EXPECT_EQ(redo->isEnabled(), couldRedo);
        } else {
            EXPECT_EQ(this->stack()->count(), 0) << "no step names the preview's windows from before the swap";
        }
        this->shoot(QStringLiteral("take-answer-%1").arg(QLatin1String(row.name)));
        if (undo->isEnabled()) {
            this->bar->messageLabel()->clear();
            this->click(undo);
            this->quiet();
            EXPECT_EQ(this->status().toStdString(), "") << "the Undo is taken";
            EXPECT_EQ(this->heldAsShown().toStdString(), "") << "after the Undo";
        }
        // The next take, which every member takes, carries what the preview draws.
        this->bar->messageLabel()->clear();
        this->click(writeButton(row));
        EXPECT_TRUE(waitUntil([&] { return buttonsFree(); }, kReplyMs)) << "the next take ends";
        this->quiet();
        EXPECT_EQ(this->status().toStdString(), "") << "the next take is taken";
        EXPECT_EQ(this->heldAsShown().toStdString(), "") << "after the next take";
        EXPECT_EQ(programHeldAsShown().toStdString(), "") << "after the next take";

        // A restart reads the same.
        QMap<QString, Held> preview, program;
        for (const Member &m : all) {
            preview.insert(m.name, this->drawnOn(m.device));
            program.insert(m.name, this->drawnOn(m.device, this->programWindows()));
        }
        ASSERT_NO_FATAL_FAILURE(restartAndRead());
        EXPECT_EQ(this->heldAsShown().toStdString(), "") << "read back";
        EXPECT_EQ(programHeldAsShown().toStdString(), "") << "read back";
        for (const Member &m : all) {
            EXPECT_EQ(joined(this->drawnOn(m.device)), joined(preview.value(m.name))) << m.name.toStdString() << " after a restart";
            EXPECT_EQ(joined(this->drawnOn(m.device, this->programWindows())), joined(program.value(m.name)))
                << m.name.toStdString() << "'s program after a restart";
        }
    }
};

class TakeAnswersOne : public TakeAnswers<RefusedEditsOneFlow>
{
protected:
    void SetUp() override
    {
        TakeAnswers<RefusedEditsOneFlow>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        REQUIRE_X_SERVER();
        showWindow();
        ASSERT_TRUE(startSync()) << "the start sync ends";
        waitUntilQuiet();
    }
    void restartAndRead() override
    {
        waitUntilQuiet();
        unlistDevices();
        stopProgram();
        StateModelTest::resetModels();
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(listDevices(1));
        showWindow();
        ASSERT_TRUE(startSync()) << "the start sync ends";
        waitUntilQuiet();
    }
};

class TakeAnswersPair : public TakeAnswers<RefusedEditsPairFlow>
{
protected:
    void restartAndRead() override { restartProgram(); }
};

const TakeAnswer kTakeAnswers[] = {
    {"TakeRefused", TakeAnswer::Take, TakeAnswer::Refuses, 0, false},
    {"CutRefused", TakeAnswer::Cut, TakeAnswer::Refuses, 0, false},
    {"SwapRefused", TakeAnswer::Swap, TakeAnswer::Refuses, 0, false},
    {"TakeLate", TakeAnswer::Take, TakeAnswer::Late, 0, false},
    // The refusal comes once the take's deadline passed: told once, in the status line.
    {"TakeRefusedPastTheDeadline", TakeAnswer::Take, TakeAnswer::RefusesPastTheDeadline, 0, false},
    {"TakeFirstRefuses", TakeAnswer::Take, TakeAnswer::Refuses, 0, true},
    {"TakeSecondRefuses", TakeAnswer::Take, TakeAnswer::Refuses, 1, true},
    {"TakeSecondLate", TakeAnswer::Take, TakeAnswer::Late, 1, true},
    {"TakeFirstSilent", TakeAnswer::Take, TakeAnswer::Silent, 0, true},
    {"CutFirstRefuses", TakeAnswer::Cut, TakeAnswer::Refuses, 0, true},
    {"CutSecondRefuses", TakeAnswer::Cut, TakeAnswer::Refuses, 1, true},
    {"CutSecondLate", TakeAnswer::Cut, TakeAnswer::Late, 1, true},
    {"CutFirstSilent", TakeAnswer::Cut, TakeAnswer::Silent, 0, true},
    // A swap the first member refuses late, a drag of its window meanwhile.
    {"SwapFirstRefuses", TakeAnswer::Swap, TakeAnswer::Refuses, 0, true},
    {"SwapSecondRefuses", TakeAnswer::Swap, TakeAnswer::Refuses, 1, true},
    {"SwapFirstRefusesPastTheDeadline", TakeAnswer::Swap, TakeAnswer::RefusesPastTheDeadline, 0, true},
    {"SwapSecondLate", TakeAnswer::Swap, TakeAnswer::Late, 1, true},
    {"SwapFirstSilent", TakeAnswer::Swap, TakeAnswer::Silent, 0, true},
};

std::vector<TakeAnswer> takeAnswers(bool pair)
{
    std::vector<TakeAnswer> rows;
    for (const TakeAnswer &row : kTakeAnswers)
        if (row.pair == pair)
            rows.push_back(row);
    return rows;
}

std::string takeAnswerName(const ::testing::TestParamInfo<TakeAnswer> &info) { return info.param.name; }

} // namespace

TEST_P(TakeAnswersOne, WhileTheTakeIsAwaitedEditsWaitAndItEndsInWhatTheDeviceHolds)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(Rows, TakeAnswersOne, ::testing::ValuesIn(takeAnswers(false)), takeAnswerName);

TEST_P(TakeAnswersPair, WhileTheTakeIsAwaitedEditsWaitAndItEndsInWhatEachMemberHolds)
{
    runRow();
}

INSTANTIATE_TEST_SUITE_P(Rows, TakeAnswersPair, ::testing::ValuesIn(takeAnswers(true)), takeAnswerName);

#include <httpclientproxy.h>
#include <netparamter.h>
#include <webservice.h>

#include <QHostAddress>

#include <atomic>
#include <chrono>

namespace {

// The pair with the System tab and the second member's web service, which takes a restored
// file (its window then lying elsewhere, as the file holds it) or refuses it; the service
// answers only once the test lets it, so that the operator can act while it is awaited.
struct RestoreCase
{
    const char *what;
    bool secondTakesIt;
};

class RestoreFlow : public SplicedLayoutFlow, public ::testing::WithParamInterface<RestoreCase>
{
protected:
    RestoreFlow() { wholeToolStrip = true; }
    void TearDown() override
    {
        letTheServiceAnswer();
        web.stop();
        HttpClientProxy::getinstance()->setDevicePort(HttpClientProxy::DefaultPort);
        Tooldesk::TooldeskSystemWidget::setChosenPathForTests(QString(), false);
        SplicedLayoutFlow::TearDown();
    }
    // The second member's web service at 127.0.0.1: a restored file puts `restored` in its
    // window table and preview scene, where it takes it.
    bool startService(const QByteArray &restored, bool takes)
    {
        web.setOnRestore([this, restored, takes](const std::string &) {
            heard = true;
            for (QDeadlineTimer deadline(kReplyMs); !release && !deadline.hasExpired();)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!takes)
                return false;
            const devemu::Bytes table(restored.cbegin(), restored.cend());
            second->writeMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, table);
            second->withPort<devemu::PresetStore>(
                [&](devemu::PresetStore &presets) { presets.write(RegisterSpace{0, 0, 0, 0}, kWindowTable, table); });
            return true;
        });
        if (!web.start("127.0.0.1", 0))
            return false;
        HttpClientProxy::getinstance()->setDevicePort(web.port());
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(secondDevice);
        if (!control)
            return false;
        StateModel::NetParamter net;
        control->getNetParamter(net);
        net.setIP(QHostAddress(QStringLiteral("127.0.0.1")));
        control->setNetParamter(net);
        return true;
    }
    void letTheServiceAnswer() { release = true; }
    // The System tab's Restore, the second member chosen in the dialog by its link port,
    // the file picked, import.
    ::testing::AssertionResult restoreTheSecond(const QString &file)
    {
        Tooldesk::TooldeskWidgetManager *strip = toolPlugin->widgetManager();
        Tooldesk::TooldeskSystemWidget *system = strip->systemWidget();
        QTest::mouseClick(strip->tabButtons().at(0), Qt::LeftButton);
        QPushButton *restore = system->button(QStringLiteral("Restore"));
        if (!restore || !restore->isVisible())
            return ::testing::AssertionFailure() << "the System tab offers Restore";
        Tooldesk::TooldeskSystemWidget::setChosenPathForTests(file);
        QTest::mouseClick(restore, Qt::LeftButton);
        systemBackup *dialog = system->backup();
        if (!dialog || !waitUntil([&] { return dialog->isVisible(); }, kShownMs))
            return ::testing::AssertionFailure() << "the restore dialog shows";
        ComboBoxEx *ports = dialog->comboBox();
        ports->setFocus();
        for (int i = 0; i < ports->count() && dialog->chosenLinkPort() != secondDevice.getLinkPortDescName(); ++i)
            QTest::keyClick(ports, Qt::Key_Down);
        if (dialog->chosenLinkPort() != secondDevice.getLinkPortDescName())
            return ::testing::AssertionFailure() << "the dialog lets the second member be chosen, chosen "
                                                 << dialog->chosenLinkPort().toStdString();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("BxOkButton")), Qt::LeftButton);
        return ::testing::AssertionSuccess();
    }
    QString status() const { return bar->messageLabel()->text().trimmed(); }
    devemu::WebService web;
    std::atomic<bool> heard{false};
    std::atomic<bool> release{false};
};

} // namespace

// A restore of the second member from the Restore dialog, which stays open beside the
// canvases: it is awaited as a canvas write (a drag on the first member meanwhile waits and
// is told so), and its end reads the member again: both canvases draw what each member
// holds, the restored window where the file put it, or, refused, what the member kept; a
// taken restore leaves no undo step of the scenes before it; a restart draws the same.
TEST_P(RestoreFlow, ARestoreIsAwaitedAsACanvasWriteAndEndsInWhatTheMemberHolds)
{
    const RestoreCase c = GetParam();
    WindowItem *onFirst = dropInputOn(shownAt(device) + QPointF(240, 160));
    ASSERT_NE(onFirst, nullptr);
    ASSERT_NE(dropInputOn(shownAt(secondDevice) + QPointF(240, 160)), nullptr);
    waitUntilQuietBoth();
    ASSERT_EQ(heldAsDrawn().toStdString(), "");
    const QList<QRect> firstHeld = heldRects(*chain), secondHeld = heldRects(*second);
    ASSERT_FALSE(secondHeld.isEmpty());
    // The file holds the second member's windows 100 right and 100 down of where they are.
    QByteArray restored = arrayOf(second->readMemory(RegisterSpace{0, 0, 0, 0}, kWindowTable, 16 + 8 * 48));
    for (int i = 0; i < qMin(int(quint8(restored.at(0))), 8); ++i) {
        StateModel::StitchingWindow record;
        OrinCommonTransform::windowInfoFromByteData(&record, restored.mid(16 + 48 * i, 48), 0);
        record.setLocation(record.getLocation() + QPoint(100, 100));
        QByteArray bytes;
        OrinCommonTransform::windowInfoToByteData(record, &bytes, 0);
        restored.replace(16 + 48 * i, 48, bytes.left(48));
    }
    const QList<QRect> secondAfter = c.secondTakesIt ? rectsOfTable(restored) : secondHeld;
    ASSERT_NE(rectsOfTable(restored), secondHeld);
    ASSERT_TRUE(startService(restored, c.secondTakesIt)) << web.lastError();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("second.bak"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(2048, 'b'));
    }
    CenterToolWidget *tools = centre->toolWidget();
    ASSERT_TRUE(tools->undoButton()->isEnabled());
    StatusTold told;
    bar->messageLabel()->clear();

    ASSERT_TRUE(restoreTheSecond(file));
    ASSERT_TRUE(waitUntil([&] { return heard && windowWriteAwaited(); }, kReplyMs))
        << "the restore reaches the member's web service and is awaited as a canvas write";
    // The operator drags the first member's window meanwhile: the canvas takes no edit.
    const QList<QRect> firstDrawn = drawnOn(pvw(), device);
    {
        StageDeskTest::OperatorWaits::Impatient impatient;
        dragOnCanvas(onFirst, QPoint(150, 90));
    }
    EXPECT_EQ(drawnOn(pvw(), device), firstDrawn) << "the drag waits";
    EXPECT_EQ(status().toStdString(), "Waiting for YH3-2…");
    letTheServiceAnswer();
    const QString end = c.secondTakesIt ? QStringLiteral("Restore successful!") : QStringLiteral("Restore fail! (YH3-2)");
    EXPECT_TRUE(waitUntil([&] { return !windowWriteAwaited() && told.texts().contains(end); }, kReplyMs))
        << "told: " << told.texts().join(QStringLiteral(" | ")).toStdString();
    waitUntilQuietBoth();
    EXPECT_EQ(status(), end);

    EXPECT_EQ(heldRects(*chain), firstHeld) << "the first member was written nothing";
    EXPECT_EQ(heldRects(*second), secondAfter);
    EXPECT_TRUE(waitUntil([&] { return heldAsDrawn().isEmpty() && programAsHeld().isEmpty(); }, kReplyMs))
        << heldAsDrawn().toStdString() << " / " << programAsHeld().toStdString();
    EXPECT_EQ(drawnOn(pvw(), secondDevice), secondAfter);
    EXPECT_EQ(tools->undoButton()->isEnabled(), !c.secondTakesIt)
        << "a taken restore leaves no step of the scenes it replaced; a refused one leaves the stack";
    shoot(QStringLiteral("pair-restore-%1").arg(c.secondTakesIt ? "taken" : "refused"));

    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(heldAsDrawn().toStdString(), "") << "a restart draws what each member holds";
    EXPECT_EQ(drawnOn(pvw(), secondDevice), secondAfter);
    EXPECT_EQ(drawnOn(pvw(), device), firstHeld);
}

INSTANTIATE_TEST_SUITE_P(Restore, RestoreFlow,
                         ::testing::Values(RestoreCase{"taken", true}, RestoreCase{"refused", false}),
                         [](const ::testing::TestParamInfo<RestoreCase> &info) {
                             return std::string(info.param.secondTakesIt ? "TheMemberTakesIt" : "TheMemberRefusesIt");
                         });

namespace {

// The pair with the device tree's rows, each of which the operator can show alone once the
// group is broken up.
struct BrokenUpCase
{
    const char *what;
    int member; // the member whose window is moved, and which answers as the faults say
    std::vector<devemu::Fault> faults;
    bool clickedTwice = false; // the second click finds no group once the first went
};

class BrokenUpFlow : public SplicedLayoutFlow, public ::testing::WithParamInterface<BrokenUpCase>
{
protected:
    bool showInTree(const QString &row, int devices)
    {
        auto *registry = StateModel::DeviceBookModel::getInstance();
        QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
        QWidget *at = rootRow(row);
        if (!at)
            return false;
        QTest::mouseClick(at, Qt::LeftButton, {}, QPoint(at->width() / 2, 10));
        return waitUntil([&] { return registry->getCurSelDevice()->getDeviceData().size() == devices; }, kShownMs);
    }
    // What differs between what a member shown alone holds and what the preview draws.
    QString shownAloneAsHeld(EmulatedDevice &member, const DeviceBaseInfo &shown)
    {
        const QList<QRect> held = heldRects(member), drawn = drawnOn(pvw(), shown);
        const QList<QRect> program = programRects(member),
                           programDrawn = drawnOn(centre->pgmContainer()->getScene(), shown);
        QStringList wrong;
        if (held != drawn)
            wrong << QStringLiteral("%1 holds %2 windows, the preview draws %3")
                         .arg(shown.getCommPortName()).arg(held.size()).arg(drawn.size());
        if (program != programDrawn)
            wrong << QStringLiteral("%1's program holds %2 windows, the program canvas draws %3")
                         .arg(shown.getCommPortName()).arg(program.size()).arg(programDrawn.size());
        return wrong.join(QStringLiteral("; "));
    }
};

} // namespace

// The group's delete clicked in the device tree while a move on one member is awaited (its
// answer late, late and refused, or never given) waits for the move; then the group is
// broken up and each member, shown alone afterwards, is drawn on both canvases with what it
// holds.
TEST_P(BrokenUpFlow, AGroupBrokenUpWhileAMoveIsAwaitedLeavesEachMemberDrawnAsItHolds)
{
    const BrokenUpCase c = GetParam();
    EmulatedDevice &moved = c.member == 0 ? *chain : *second;
    const DeviceBaseInfo &on = c.member == 0 ? device : secondDevice;
    WindowItem *window = dropInputOn(shownAt(on) + QPointF(240, 160));
    ASSERT_NE(window, nullptr);
    waitUntilQuietBoth();
    for (const devemu::Fault &fault : c.faults)
        moved.injectStandingFaultAtAddress(kWindowTable, fault);
    dragOnCanvas(window, QPoint(120, 80));
    ASSERT_TRUE(windowWriteAwaited()) << "the move waits for the member";
    QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
    QWidget *group = rootRow(QStringLiteral("Stitching1"));
    ASSERT_NE(group, nullptr);
    QToolButton *breakUp = nullptr;
    for (QToolButton *b : group->findChildren<QToolButton *>())
        if (b->property("isDelBtn").toBool())
            breakUp = b;
    ASSERT_NE(breakUp, nullptr) << "the group's row offers to break it up";
    {
        StageDeskTest::OperatorWaits::Impatient impatient;
        QTest::mouseClick(breakUp, Qt::LeftButton);
        if (c.clickedTwice)
            QTest::mouseClick(breakUp, Qt::LeftButton);
    }
    EXPECT_FALSE(StateModel::DeviceBookModel::getInstance()->getAllCombineDevice().isEmpty())
        << "the break-up waits for the move";
    EXPECT_TRUE(IConfigure::statusBarMsg().startsWith(QStringLiteral("Waiting for YH3-%1").arg(c.member + 1)))
        << "the click waits: " << IConfigure::statusBarMsg().toStdString();
    bool awaitedThen = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            awaitedThen = windowWriteAwaited();
            return StateModel::DeviceBookModel::getInstance()->getAllCombineDevice().isEmpty();
        },
        kReplyMs))
        << "the group is broken up";
    EXPECT_FALSE(awaitedThen) << "only once the move ended";
    if (c.clickedTwice) {
        EXPECT_EQ(IConfigure::statusBarMsg().toStdString(), "The group is gone: nothing was changed");
    }
    EXPECT_TRUE(quietFor([this] { return chain->requestCount() + second->requestCount(); }, 300,
                         [this] { return !windowWriteAwaited(); }));
    moved.clearFaults();
    for (const auto &[member, shown] : {std::pair<EmulatedDevice *, DeviceBaseInfo>{second.get(), secondDevice},
                                        std::pair<EmulatedDevice *, DeviceBaseInfo>{chain.get(), device}}) {
        ASSERT_TRUE(showInTree(QStringLiteral("YH3-%1").arg(member == chain.get() ? 1 : 2), 1));
        waitUntilQuietBoth();
        EXPECT_EQ(shownAloneAsHeld(*member, shown).toStdString(), "");
    }
    shoot(QStringLiteral("pair-broken-up-while-awaited-%1").arg(c.member));
}

INSTANTIATE_TEST_SUITE_P(
    BrokenUp, BrokenUpFlow,
    ::testing::Values(BrokenUpCase{"second late", 1, {devemu::Fault::delay(3000)}},
                      BrokenUpCase{"second late refusing", 1, {devemu::Fault::delay(1500), devemu::Fault::nak()}},
                      BrokenUpCase{"first late refusing", 0, {devemu::Fault::delay(1500), devemu::Fault::nak()}},
                      BrokenUpCase{"second silent", 1, {devemu::Fault::silence()}},
                      BrokenUpCase{"second late clicked twice", 1, {devemu::Fault::delay(3000)}, true}),
    [](const ::testing::TestParamInfo<BrokenUpCase> &info) {
        std::string name;
        for (const char *p = info.param.what; *p; ++p)
            if (*p != ' ')
                name += *p;
        return name;
    });

namespace {

// The pair joined in the device tree while one member answers its emptied window table as
// the faults say (refusing, late past the deadline, silent).
struct JoinAnswerCase
{
    const char *what;
    int member;
    std::vector<devemu::Fault> faults;
};

class JoinAnswerFlow : public SplicedPairFlow, public ::testing::WithParamInterface<JoinAnswerCase>
{
protected:
    void beforeJoin() override
    {
        EmulatedDevice &faulted = GetParam().member == 0 ? *chain : *second;
        for (const devemu::Fault &fault : GetParam().faults)
            faulted.injectStandingFaultAtAddress(kWindowTable, fault);
    }
};

} // namespace

// Whatever a member answers its emptied table, once the join's writes ended each member holds
// what both canvases draw on it, as a restart reads it.
TEST_P(JoinAnswerFlow, EachMemberEndsDrawnWithWhatItHoldsWhateverItAnsweredTheJoin)
{
    EXPECT_TRUE(quietFor([this] { return chain->requestCount() + second->requestCount(); }, 300,
                         [this] { return !windowWriteAwaited(); }));
    chain->clearFaults();
    second->clearFaults();
    EXPECT_TRUE(waitUntil([&] { return heldAsDrawnOnEach().isEmpty() && programAsHeld().isEmpty(); }, kReplyMs))
        << heldAsDrawnOnEach().toStdString() << " / " << programAsHeld().toStdString();
    // The next start finds the group in the registry, as the join left it.
    groupAtStart = true;
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(heldAsDrawnOnEach().toStdString(), "") << "a restart draws what each member holds";
}

INSTANTIATE_TEST_SUITE_P(
    Join, JoinAnswerFlow,
    ::testing::Values(JoinAnswerCase{"first refusing", 0, {devemu::Fault::nak()}},
                      JoinAnswerCase{"second late", 1, {devemu::Fault::delay(16000)}}),
    [](const ::testing::TestParamInfo<JoinAnswerCase> &info) {
        std::string name;
        for (const char *p = info.param.what; *p; ++p)
            if (*p != ' ')
                name += *p;
        return name;
    });

// ---------------------------------------------------------------------------------------
// One device answering an awaited write as a device may: the layout, and the undo of a
// move after an output change with the device at its window limit.

namespace {

// How the device answers the row's awaited write.
enum class OneAnswer {
    Takes,   // takes it, a few seconds on
    Refuses, // refuses it, a few seconds on
    Late,    // takes it, its answer coming past the write's deadline
    Silent,  // takes it and never answers
};

struct OneDeviceRow
{
    const char *name;
    OneAnswer how;
};
void PrintTo(const OneDeviceRow &row, std::ostream *out) { *out << row.name; }

// The take rows' reading of the windows a device's program holds (its current PGM scene).
struct TakeRowsReading : TakeAnswers<RefusedEditsOneFlow>
{
    using TakeAnswers<RefusedEditsOneFlow>::programHeldBy;
};

// One YH3 2.0 read at start, with the main window's status bar, and what a row needs: the
// device answering the next frame to a register as the row says, an input dropped while the
// write is awaited, what the device holds beside both canvases, and a restart reading it.
class OneDeviceAnswers : public RefusedEditsOneFlow, public ::testing::WithParamInterface<OneDeviceRow>
{
protected:
    void SetUp() override
    {
        RefusedEditsOneFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        REQUIRE_X_SERVER();
        showWindow();
        ASSERT_TRUE(startSync()) << "the start sync ends";
        waitUntilQuiet();
    }
    void TearDown() override
    {
        WindowWrite::waitMs = m_waitMs;
        RefusedEditsOneFlow::TearDown();
    }
    // The next frame naming `address` answered as the row says; one that takes or refuses
    // it answers a few seconds on, so the wait lasts for what the operator tries meanwhile.
    void answerNext(quint32 address)
    {
        const int slowMs = LumeoTest::scaledMs(3000);
        switch (GetParam().how) {
        case OneAnswer::Refuses:
            chain->injectFaultAtAddress(address, devemu::Fault::nak());
            [[fallthrough]];
        case OneAnswer::Takes:
            chain->injectFaultAtAddress(address, devemu::Fault::delay(slowMs));
            break;
        case OneAnswer::Late:
            // Past the deadline, yet well within the server's own wait for a reply.
            WindowWrite::waitMs = slowMs;
            chain->injectFaultAtAddress(address, devemu::Fault::delay(slowMs + LumeoTest::scaledMs(3000)));
            break;
        case OneAnswer::Silent:
            WindowWrite::waitMs = slowMs;
            chain->injectFaultAtAddress(address, devemu::Fault::silence());
            break;
        }
    }
    // Until the awaited write and what follows it ended; the faults go.
    void awaitEnd()
    {
        EXPECT_TRUE(waitUntil([&] { return !windows()->isWindowWriteAwaited(); },
                              std::max(kReplyMs, WindowWrite::readWaitMs * 2)))
            << "the awaited write ends";
        quiet();
        WindowWrite::waitMs = m_waitMs;
        chain->clearFaults();
    }
    // The operator drags the signal tree's input onto the preview at `at` while a write is
    // awaited: the drop waits, the status line saying for whom, and no window opens.
    void dropWhileAwaited(QPointF at)
    {
        ASSERT_TRUE(windows()->isWindowWriteAwaited()) << "a write is awaited";
        const int before = shown().size();
        StageDeskTest::OperatorWaits::Impatient now;
        QTest::mouseClick(tree->signalButton(), Qt::LeftButton);
        QWidget *row = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (QWidget *w : tree->signalDrawer()->signalDrawerFrameWidget()->findChildren<QWidget *>())
                if (!row && QLatin1String(w->metaObject()->className()) == QLatin1String("SecondItem") && w->isVisible())
                    for (QLabel *label : w->findChildren<QLabel *>())
                        row = label->text().contains(QStringLiteral("1920x1080")) ? w : row;
            return row != nullptr;
        }, kShownMs)) << "the signal tree lists an input";
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(20, 10));
        LumeoTest::dragPressedTo(row, QPoint(60, 20), pvwCanvas(), onCanvas(at));
        ASSERT_TRUE(windows()->isWindowWriteAwaited()) << "the drop came while the write was awaited";
        EXPECT_TRUE(status().startsWith(QStringLiteral("Waiting for Hall-1"))) << "the drop waits: " << status().toStdString();
        EXPECT_EQ(shown().size(), before) << "no window opened";
    }
    Held programHeld() const { return TakeRowsReading::programHeldBy(*chain); }
    // What differs between the device's preview and program and both canvases; empty when
    // nothing.
    std::string windowsAsShown() const
    {
        std::string wrong = heldAsShown().toStdString();
        const Held program = programHeld(), drawn = drawnOn(device, programWindows());
        if (program != drawn)
            wrong += " | its program holds [" + str(program) + "], the program canvas draws [" + str(drawn) + "]";
        return wrong;
    }
    static std::string str(const Held &held) { return held.join(QStringLiteral("; ")).toStdString(); }
    // What both canvases draw.
    std::string drawnOnBoth() const
    {
        return "PVW [" + str(drawnOn(device)) + "] PGM [" + str(drawnOn(device, programWindows())) + "]";
    }
    // The program ends and starts again on the device and reads it, writing it no window
    // table: both canvases draw what it holds.
    void restartProgram()
    {
        quiet();
        const std::size_t heard = chain->requests().size();
        unlistDevices();
        stopProgram();
        StateModelTest::resetModels();
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(listDevices(1));
        showWindow();
        ASSERT_TRUE(startSync()) << "the start sync ends";
        quiet();
        const std::vector<devemu::ReceivedRequest> all = chain->requests();
        int written = 0;
        for (std::size_t i = heard; i < all.size(); ++i)
            written += all[i].head.code == 1 && all[i].head.address == kWindowTable;
        EXPECT_EQ(written, 0) << "the start wrote no window table";
    }
    // What both canvases draw, shot as `name`, is what a restart draws from the device.
    void restartDrawsTheSame(const QString &name)
    {
        const std::string drawn = drawnOnBoth();
        shoot(name + QLatin1Char('-') + QLatin1String(GetParam().name));
        ASSERT_NO_FATAL_FAILURE(restartProgram());
        EXPECT_EQ(windowsAsShown(), "") << "a restart draws what the device holds";
        EXPECT_EQ(drawnOnBoth(), drawn) << "and what the canvases drew";
    }
    int m_waitMs = WindowWrite::waitMs;
    WaitShownAtOnce m_waitShown;
};

const OneDeviceRow kOneDeviceRows[] = {{"Takes", OneAnswer::Takes},
                                       {"Refuses", OneAnswer::Refuses},
                                       {"LatePastTheDeadline", OneAnswer::Late},
                                       {"Silent", OneAnswer::Silent}};
std::string oneDeviceRowName(const ::testing::TestParamInfo<OneDeviceRow> &info) { return info.param.name; }

} // namespace

namespace {

// A layout of the Setting page's Stitching box picked on the one device as it answers.
class LayoutOneFlow : public OneDeviceAnswers
{
protected:
    // The layout the device holds (rows << 16 | columns) and its screens, as its screen
    // block states them.
    std::pair<int, QList<QRect>> heldLayout() const
    {
        const QByteArray block = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kScreenBlock, 16 + 12 * 8));
        QList<QRect> screens;
        for (int i = 0; i < qMin(int(quint8(block.at(0))), 8); ++i) {
            StateModel::OutputInfo screen;
            OrinCommonTransform::bytesToVideoControlScreenInfo(&screen, block.mid(16 + 12 * i, 12));
            screens << QRect(screen.getLocation(), screen.getSize());
        }
        return {(int(quint8(block.at(1))) << 16) | int(quint8(block.at(2))), screens};
    }
    // What differs between the layout the device holds, its record and what both canvases
    // draw; empty when nothing.
    std::string layoutAsShown() const
    {
        const auto [split, screens] = heldLayout();
        StateModel::OutputMosaicInfo record;
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getOutputMosaicInfo(record);
        QList<StateModel::OutputInfo> recorded;
        record.getOutputInfoList(recorded);
        QList<QRect> recordedScreens;
        for (const StateModel::OutputInfo &screen : recorded)
            recordedScreens << QRect(screen.getLocation(), screen.getSize());
        std::ostringstream wrong;
        wrong << std::hex;
        if (((record.getRow() << 16) | record.getColumn()) != split)
            wrong << "the device holds " << split << ", its record " << record.getRow() << "x" << record.getColumn() << "; ";
        if (recordedScreens != screens)
            wrong << "the device holds " << screens.size() << " screens, its record another " << recordedScreens.size() << "; ";
        for (GraphicsScene *canvas : {pvw(), centre->pgmContainer()->getScene()}) {
            auto *item = dynamic_cast<Programming::IDeviceItem *>(
                canvas->getDeviceItemManager()->getDeviceItemByDeviceBase(static_cast<const DeviceBaseInfo &>(device)));
            if (!item || item->getSplitOutputType() != split)
                wrong << "the " << (canvas == pvw() ? "preview" : "program") << " draws "
                      << (item ? item->getSplitOutputType() : -1) << "; ";
        }
        return wrong.str();
    }
    // The layout `index` picked, the question answered Yes.
    void pickLayout(int index)
    {
        Tooldesk::TooldeskSetWidget *page = settingPage();
        ASSERT_GT(page->layoutButtons().size(), index) << "the box offers the layout";
        page->layoutBox()->show();
        {
            LumeoTest::ModalAnswer sure(LumeoTest::ModalAction::click(QStringLiteral("Yes")), kShownMs);
            click(page->layoutButtons().at(index));
            EXPECT_TRUE(sure.allAnswered()) << "the question is asked";
        }
        page->layoutBox()->hide();
    }
};

} // namespace

// A window taken to the program, then a layout that empties both canvases, answered as the
// row says, with an input dropped while it is awaited. It ends with the status line naming
// the device where it did not say it took the layout, its record and both canvases drawing
// the screens it holds and the windows of its preview and program, no step to undo, and a
// restart reading the same back.
TEST_P(LayoutOneFlow, ALayoutEndsInWhatTheDeviceHoldsOnBothCanvases)
{
    const OneDeviceRow row = GetParam();
    ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
    ASSERT_TRUE(drop(areaOf(device).topLeft() + QPointF(300, 200)));
    quiet();
    click(centre->takeButton());
    ASSERT_TRUE(waitUntil([&] { return centre->takeButton()->isEnabled(); }, kReplyMs)) << "the take ends";
    quiet();
    ASSERT_EQ(windowsAsShown(), "");
    ASSERT_EQ(layoutAsShown(), "");
    const Held preview = heldBy(*chain), program = programHeld();
    ASSERT_FALSE(program.isEmpty()) << "the program shows the window";
    const int before = heldLayout().first;

    answerNext(kScreenBlock);
    bar->messageLabel()->clear();
    bar->setClearInterval(3 * kReplyMs);
    ASSERT_NO_FATAL_FAILURE(pickLayout(0));
    ASSERT_NO_FATAL_FAILURE(dropWhileAwaited(areaOf(device).topLeft() + QPointF(600, 300)));
    awaitEnd();

    // Only a refusal, or no answer at all, is told: a late answer that it took it is heard.
    if (row.how == OneAnswer::Refuses || row.how == OneAnswer::Silent)
        EXPECT_EQ(status().toStdString(), "Reading outputresolution data fail! (Hall-1)");
    else
        EXPECT_FALSE(status().contains(QStringLiteral("fail"))) << status().toStdString();
    if (row.how == OneAnswer::Refuses)
        EXPECT_EQ(heldLayout().first, before) << "the device keeps its layout";
    else
        EXPECT_NE(heldLayout().first, before) << "the device took the layout";
    EXPECT_EQ(layoutAsShown(), "") << "drawn in the layout it holds";
    // Given the emptied canvases only where its answer came in time and took it; past the
    // deadline it is written nothing more and keeps its windows.
    const bool emptied = row.how == OneAnswer::Takes;
    EXPECT_EQ(str(heldBy(*chain)), str(emptied ? Held() : preview)) << "the device's preview";
    EXPECT_EQ(str(programHeld()), str(emptied ? Held() : program)) << "and its program";
    EXPECT_EQ(windowsAsShown(), "") << "both canvases draw what it holds";
    EXPECT_EQ(stack()->count(), 0) << "the layout leaves no step to undo";
    for (QWidget *button : {centre->toolWidget()->undoButton(), centre->toolWidget()->redoButton()})
        EXPECT_FALSE(button->isVisible() && button->isEnabled()) << "nothing to undo or redo is offered";
    ASSERT_NO_FATAL_FAILURE(restartDrawsTheSame(QStringLiteral("one-layout")));
    EXPECT_EQ(layoutAsShown(), "") << "read back";
}

INSTANTIATE_TEST_SUITE_P(Answers, LayoutOneFlow, ::testing::ValuesIn(kOneDeviceRows), oneDeviceRowName);

namespace {

// A window moved to the right end of the device, then the device filled up to the model's
// window limit (6 on YH3, an A-class input counting twice), then its first screen narrowed
// so that its screens end before the moved window's place: that place lies off every output
// now. Every step is undone and then redone by the tool bar's buttons; the undo of the move
// is answered as the row says.
class UndoAllOneFlow : public OneDeviceAnswers
{
protected:
    static constexpr int kWindowLimit = 6;
    QPushButton *undoButton() const { return centre->toolWidget()->undoButton(); }
    QPushButton *redoButton() const { return centre->toolWidget()->redoButton(); }
    // The operator drops an input at `at`: the window it opened, or null.
    WindowItem *dropped(QPointF at)
    {
        const QList<WindowItem *> before = shown();
        if (!drop(at))
            return nullptr;
        quiet();
        for (WindowItem *w : shown())
            if (!before.contains(w))
                return w;
        return nullptr;
    }
};

} // namespace

TEST_P(UndoAllOneFlow, EveryStepUndoneThenRedoneEndsInWhatTheDeviceHoldsAndARestartDrawsIt)
{
    const OneDeviceRow row = GetParam();
    const QPointF origin = areaOf(device).topLeft();
    // The demo's windows drawn at the start, closed: a step too.
    const Held start = recordedFor(device);
    ASSERT_FALSE(start.isEmpty());
    ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
    const int counted = windows()->getWindowItemCount(device);
    WindowItem *moved = dropped(origin + QPointF(600, 200));
    ASSERT_NE(moved, nullptr);
    // What a window of this input counts against the limit.
    const int weight = windows()->getWindowItemCount(device) - counted;
    ASSERT_GT(weight, 0);
    dragOnCanvas(moved, onCanvas(origin + QPointF(2850, 300)) - onCanvas(moved->scenePos()));
    quiet();
    const QRectF movedTo(moved->scenePos(), QSizeF(moved->getwidth(), moved->getheight()));
    ASSERT_GT(movedTo.left(), origin.x() + 2720) << "moved to the right end";
    int drops = 0;
    for (; windows()->getWindowItemCount(device) + weight <= kWindowLimit; ++drops)
        ASSERT_NE(dropped(origin + QPointF(100 + 300 * drops, 100 + 60 * drops)), nullptr) << "drop " << drops + 1;
    ASSERT_GT(drops, 0);
    ASSERT_EQ(heldAsShown().toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(narrowFirstScreen(800));
    ASSERT_LT(areaOf(device).right(), movedTo.left()) << "the screens end before the moved window";
    ASSERT_EQ(heldAsShown().toStdString(), "") << "after the output change";
    const int steps = stack()->count();
    ASSERT_EQ(steps, 3 + drops) << "one step for the close, each drop and the move";
    const Held full = heldBy(*chain), program = drawnOn(device, programWindows());

    // The drops undone, the device taking each.
    for (int i = 0; i < drops; ++i) {
        click(undoButton());
        quiet();
    }
    ASSERT_EQ(stack()->index(), 3);
    ASSERT_EQ(heldAsShown().toStdString(), "");
    const Held before = heldBy(*chain);

    // The move undone, answered as the row says; Undo pressed again while it is awaited
    // waits and undoes nothing.
    answerNext(kWindowTable);
    bar->messageLabel()->clear();
    StatusTold told;
    click(undoButton());
    const bool awaited = windows()->isWindowWriteAwaited();
    const int indexMeanwhile = stack()->index();
    {
        StageDeskTest::OperatorWaits::Impatient now;
        click(undoButton());
    }
    EXPECT_TRUE(awaited) << "the undo's write is awaited";
    EXPECT_EQ(stack()->index(), indexMeanwhile) << "the click during the wait undid nothing";
    EXPECT_TRUE(told.texts().join('|').contains(QStringLiteral("Waiting for Hall-1"))) << told.texts().join('|').toStdString();
    awaitEnd();

    if (row.how == OneAnswer::Takes) {
        while (stack()->index() > 0 && undoButton()->isEnabled()) {
            click(undoButton());
            quiet();
        }
        EXPECT_EQ(stack()->index(), 0);
        EXPECT_EQ(str(heldBy(*chain)), str(start)) << "every step undone: the device holds the windows of the start";
        // Redone, each step as it was made: the close, the drop, the move back onto the place
        // the device held it at after the output change, off its outputs and at its size,
        // and the drops up to the limit again.
        BoxTexts boxes;
        for (int i = 0; i < steps && redoButton()->isEnabled(); ++i) {
            click(redoButton());
            quiet();
            EXPECT_EQ(heldAsShown().toStdString(), "") << "after redo " << i + 1;
        }
        EXPECT_EQ(stack()->index(), steps) << "every step redone";
        EXPECT_EQ(boxes.told.join('|').toStdString(), "") << "none refused";
        EXPECT_EQ(str(heldBy(*chain)), str(full)) << "the device holds what it held before the undos";
        EXPECT_TRUE(undoButton()->isEnabled());
        EXPECT_FALSE(redoButton()->isEnabled());
        EXPECT_EQ(status(), QString());
    } else {
        EXPECT_TRUE(told.texts().contains(QStringLiteral("Set window fail! (Hall-1)")))
            << "told: " << told.texts().join('|').toStdString();
        // The canvas is drawn anew from what the device holds: no step names its old windows.
        EXPECT_EQ(stack()->count(), 0);
        EXPECT_FALSE(undoButton()->isEnabled());
        EXPECT_FALSE(redoButton()->isEnabled());
        if (row.how == OneAnswer::Refuses) {
            EXPECT_EQ(str(heldBy(*chain)), str(before)) << "the device holds what it held before the undo";
        } else {
            EXPECT_NE(str(heldBy(*chain)), str(before)) << "the device took the undo";
        }
        // Nothing is left to redo.
        click(redoButton());
        quiet();
    }
    EXPECT_EQ(heldAsShown().toStdString(), "") << "the preview and its records show what the device holds";
    EXPECT_LE(windows()->getWindowItemCount(device), kWindowLimit);
    EXPECT_EQ(str(drawnOn(device, programWindows())), str(program)) << "the program canvas is not touched";
    EXPECT_EQ(windowsAsShown(), "");
    ASSERT_NO_FATAL_FAILURE(restartDrawsTheSame(QStringLiteral("one-undo-all-redo-all")));
}

INSTANTIATE_TEST_SUITE_P(Answers, UndoAllOneFlow, ::testing::ValuesIn(kOneDeviceRows), oneDeviceRowName);

// ---- The preset clear and clear-all of a preset with cloned windows, on a model placing clones ----

namespace {

// How the member named by a row answers the clear.
// Silent: the device neither takes the clear nor answers it.
enum class PresetClearAnswer { Takes, Refuses, Late, Silent };
struct PresetClearRow
{
    const char *name;
    bool all;   // ClearAll, else the tile menu's Clear
    int member; // the member (from 0) answering as `answer` says; the others take it
    PresetClearAnswer answer;
    bool takeMeanwhile = false; // TAKE pressed while the clear's answer is due, else a drag
};
void PrintTo(const PresetClearRow &row, std::ostream *out) { *out << row.name; }

// A right-click on the tile and `entry` picked in its menu; false when the menu did not
// open or did not offer it.
// A right-click on the tile and `entry` picked in its menu; false when the menu did not
// open or did not offer it.
bool pickFromTileMenu(PresetDataFrame *tile, const QString &entry)
{
    bool picked = false;
    whenShown(tile, popup, [&](QWidget *shown) {
        auto *menu = qobject_cast<QMenu *>(shown);
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            if (action->text() == entry) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                picked = true;
                return;
            }
        menu->close();
    });
    const QPoint at = tile->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, tile->mapToGlobal(at));
    QApplication::sendEvent(tile, &rightClick);
    return picked;
}
// The preset dialog's button captioned `caption`, or null.
CustomToolButton *presetButton(presetDialog *dialog, const QString &caption)
{
    for (CustomToolButton *b : dialog->findChildren<CustomToolButton *>())
        for (QLabel *label : b->findChildren<QLabel *>())
            if (label->text() == caption)
                return b;
    return nullptr;
}

// A window with its clone, stored in two tiles and on show; the tile's Clear or ClearAll
// answered Yes, the member answering as the row says, an edit made while its answer is due.
// The clear empties stored presets only: the scene on show stays, so the edit goes through
// and both canvases draw, clones included, what each member holds. The tiles then show what
// each member stores, and a restart reads the same.
template<typename Base>
class PresetClearWrites : public CloneTableWrites<Base, PresetClearRow>
{
protected:
    using Member = typename Base::Member;
    static constexpr int kTile = 3, kOtherTile = 4;

    static std::vector<int> storedBy(EmulatedDevice &member)
    {
        std::vector<int> presets;
        member.withPort<devemu::PresetStore>([&](devemu::PresetStore &store) {
            for (int p = 0; p < 32; ++p)
                if (store.scene(RegisterSpace{0, 0, 0, 0}, std::uint8_t(p), 0))
                    presets.push_back(p);
        });
        return presets;
    }
    presetDialog *openPresets()
    {
        if (!this->centre->getPresetDialog()->isVisible() && !this->clickSettingTool(QStringLiteral("PresetNew")))
            return nullptr;
        presetDialog *dialog = this->centre->getPresetDialog();
        return waitUntil([&] { return dialog->isVisible(); }, kShownMs) ? dialog : nullptr;
    }
    bool fromTileMenu(PresetDataFrame *tile, const QString &entry) { return pickFromTileMenu(tile, entry); }
    static CustomToolButton *clearAllButton(presetDialog *dialog) { return presetButton(dialog, QStringLiteral("ClearAll")); }
    // Where the tiles differ from what the members store (a tile shows a preset some
    // member stores); empty when nowhere.
    QString tilesAsStored(presetDialog *dialog) const
    {
        QStringList wrong, stores;
        QSet<int> stored;
        for (const Member &m : this->members()) {
            QStringList ids;
            for (int p : storedBy(*m.emulated)) {
                stored.insert(p);
                ids << QString::number(p);
            }
            stores << QStringLiteral("%1 stores [%2]").arg(m.name, ids.join(QLatin1Char(',')));
        }
        for (int tile = 0; tile < 8; ++tile)
            if (PresetDataFrame *frame = dialog->getPresetDataFrameById(tile))
                if (frame->getPresetDataStatus() != stored.contains(tile))
                    wrong << QStringLiteral("tile %1 shows %2").arg(tile).arg(frame->getPresetDataStatus() ? "a preset" : "none");
        return wrong.isEmpty() ? QString() : (wrong + stores).join(QStringLiteral(" | "));
    }

    // A window opened by `place`, its clone made, both stored in the two tiles.
    void storeClonedPreset(const std::function<bool()> &place, presetDialog **opened)
    {
        ASSERT_TRUE(this->clearAll()) << this->heldAsShown().toStdString();
        ASSERT_TRUE(place()) << "the window is opened";
        this->quiet();
        WindowItem *window = this->shown().value(0);
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(this->pvwCanvas(), Qt::LeftButton, {}, this->onCanvas(window->mapToScene(QPointF(24, 24))));
        this->quiet();
        QComboBox *choice = this->cloneChoice();
        ASSERT_NE(choice, nullptr) << "the clone choice is shown";
        ASSERT_NO_FATAL_FAILURE(this->pick(choice, QStringLiteral("Clone")));
        this->quiet();
        ASSERT_NE(this->cloneItem(), nullptr) << "the clone is made";

        presetDialog *dialog = openPresets();
        ASSERT_NE(dialog, nullptr) << "the preset dialog opens";
        for (int tile : {kTile, kOtherTile}) {
            PresetDataFrame *frame = dialog->getPresetDataFrameById(tile);
            ASSERT_NE(frame, nullptr);
            this->saveFromTileMenu(frame);
            ASSERT_TRUE(waitUntil([&] { return !OperationDialog::isOpen() && frame->getPresetDataStatus(); }, kReplyMs))
                << "tile " << tile << " is saved";
            this->quiet();
        }
        *opened = dialog;
    }

    void runRow(const std::function<bool()> &place, const std::function<void()> &restart)
    {
        const PresetClearRow row = this->GetParam();
        presetDialog *dialog = nullptr;
        ASSERT_NO_FATAL_FAILURE(storeClonedPreset(place, &dialog));
        WindowItem *window = this->shown().value(0);
        ASSERT_NE(window, nullptr);
        QMap<QString, std::vector<int>> storedBefore;
        for (const Member &m : this->members()) {
            storedBefore.insert(m.name, storedBy(*m.emulated));
            for (int tile : {kTile, kOtherTile})
                ASSERT_TRUE(std::count(storedBefore[m.name].begin(), storedBefore[m.name].end(), tile))
                    << m.name.toStdString() << " stores tile " << tile;
        }
        ASSERT_EQ(this->heldAsShown().toStdString(), "") << "before the clear";
        ASSERT_EQ(this->clonesAsShown().toStdString(), "") << "before the clear";
        QMap<QString, QStringList> clonesBefore;
        for (const Member &m : this->members())
            clonesBefore.insert(m.name, this->clonesHeldBy(*m.emulated));
        const int stepsBefore = this->stack()->count();

        const Member answering = this->members().at(row.member);
        const int lateMs = LumeoTest::scaledMs(4000);
        const int waitMs = WindowWrite::waitMs;
        // A device answers in turn: an edit written behind a late clear is answered past its
        // own deadline. The window lies on the first member, the only one its drag writes.
        const bool editLate =
            (row.answer == PresetClearAnswer::Late || row.answer == PresetClearAnswer::Silent) && row.member == 0;
        if (editLate)
            WindowWrite::waitMs = lateMs / 3;
        switch (row.answer) {
        case PresetClearAnswer::Takes:
            break;
        case PresetClearAnswer::Refuses:
            answering.emulated->injectFaultAtAddress(devemu::PresetStore::kClearRegister,
                                                     devemu::Fault::delay(LumeoTest::scaledMs(1500)));
            answering.emulated->injectFaultAtAddress(devemu::PresetStore::kClearRegister, devemu::Fault::nak());
            break;
        case PresetClearAnswer::Late:
            answering.emulated->injectFaultAtAddress(devemu::PresetStore::kClearRegister, devemu::Fault::delay(lateMs));
            break;
        case PresetClearAnswer::Silent:
            answering.emulated->injectFaultAtAddress(devemu::PresetStore::kClearRegister, devemu::Fault::nak());
            answering.emulated->injectFaultAtAddress(devemu::PresetStore::kClearRegister, devemu::Fault::silence());
            break;
        }
        this->bar->messageLabel()->clear();
        StatusTold toldMeanwhile;
        AnsweringBoxes yes;
        const std::uint64_t heard = answering.emulated->requestCount();
        if (row.all) {
            CustomToolButton *clearAll = clearAllButton(dialog);
            ASSERT_NE(clearAll, nullptr);
            QTest::mouseClick(clearAll, Qt::LeftButton, {}, clearAll->rect().center());
        } else {
            ASSERT_TRUE(fromTileMenu(dialog->getPresetDataFrameById(kTile), QStringLiteral("Clear")))
                << "the tile's menu offers Clear";
        }
        ASSERT_TRUE(waitUntil([&] { return answering.emulated->requestCount() > heard; }, kReplyMs))
            << "the clear went out: " << yes.told.join(QStringLiteral(" / ")).toStdString();

        // Meanwhile: the clear leaves the scene on show as it is, so the edit goes through.
        const QMap<QString, typename Base::Held> programBefore = [&] {
            QMap<QString, typename Base::Held> out;
            for (const Member &m : this->members())
                out.insert(m.name, this->drawnOn(m.device, this->programWindows()));
            return out;
        }();
        if (row.takeMeanwhile) {
            ASSERT_TRUE(this->centre->takeButton()->isVisible()) << "TAKE is offered";
            QTest::mouseClick(this->centre->takeButton(), Qt::LeftButton);
        } else {
            const QPointF at = window->scenePos();
            this->dragOnCanvas(window, QPoint(60, 40));
            EXPECT_NE(window->scenePos(), at) << "the window moved: " << this->status().toStdString();
        }
        // An edit behind a silent clear fails at its deadline, and the read after it waits its
        // own behind the clear: the edit is awaited for both.
        this->quiet(row.answer == PresetClearAnswer::Silent
                        ? kReplyMs + WindowWrite::waitMs + std::max(WindowWrite::waitMs, WindowWrite::readWaitMs)
                        : kReplyMs);
        if (row.answer == PresetClearAnswer::Silent) {
            // Nothing comes in time: the device is read again, and its tile shows it stores
            // the preset.
            EXPECT_TRUE(waitUntil([&] { return tilesAsStored(dialog).isEmpty(); },
                                  kReplyMs + std::max(WindowWrite::waitMs, WindowWrite::readWaitMs)))
                << tilesAsStored(dialog).toStdString();
        } else if (row.answer == PresetClearAnswer::Refuses)
            EXPECT_TRUE(waitUntil([&] { return yes.anyContains(QStringLiteral("did not take")); },
                                  kReplyMs + LumeoTest::scaledMs(20000)))
                << "the refusal is told: " << yes.told.join(QStringLiteral(" / ")).toStdString();
        else
            EXPECT_TRUE(waitUntil([&] { return storedBy(*answering.emulated) != storedBefore.value(answering.name); },
                                  kReplyMs + lateMs))
                << "the clear is taken";
        this->quiet();
        WindowWrite::waitMs = waitMs;
        for (const Member &m : this->members())
            m.emulated->clearFaults();

        // Each member stores what it took; the tiles show it.
        for (const Member &m : this->members()) {
            const bool kept = m.device == answering.device
                              && (row.answer == PresetClearAnswer::Refuses || row.answer == PresetClearAnswer::Silent);
            std::vector<int> left = storedBefore.value(m.name);
            if (!kept)
                left.erase(std::remove_if(left.begin(), left.end(), [&](int p) { return row.all || p == kTile; }),
                           left.end());
            EXPECT_EQ(storedBy(*m.emulated), left) << m.name.toStdString() << "'s stored presets";
            if (row.takeMeanwhile) {
                EXPECT_EQ(this->clonesHeldBy(*m.emulated), clonesBefore.value(m.name)) << m.name.toStdString() << "'s clones";
            }
        }
        EXPECT_TRUE(waitUntil([&] { return tilesAsStored(dialog).isEmpty(); }, kReplyMs)) << tilesAsStored(dialog).toStdString();
        EXPECT_EQ(this->heldAsShown().toStdString(), "") << "each member, its records and the preview agree";
        // The take carries the clone onto the program, as the device does.
        const std::string clonesWrong = row.takeMeanwhile ? "the program draws 1 clones" : "";
        EXPECT_EQ(this->clonesAsShown().toStdString(), clonesWrong);
        if (row.takeMeanwhile) {
            for (const Member &m : this->members())
                EXPECT_EQ(this->drawnOn(m.device, this->programWindows()), this->drawnOn(m.device))
                    << m.name.toStdString() << "'s program shows the take";
        } else {
            for (const Member &m : this->members())
                EXPECT_EQ(this->drawnOn(m.device, this->programWindows()), programBefore.value(m.name))
                    << m.name.toStdString() << "'s program";
            if (editLate) {
                // Its answer past the deadline: told, the members read and drawn as they hold it.
                EXPECT_TRUE(toldMeanwhile.texts().join(QLatin1Char('/')).contains(QStringLiteral("Set window fail! (")))
                    << toldMeanwhile.texts().join(QStringLiteral(" / ")).toStdString();
                EXPECT_EQ(this->stack()->count(), 0) << "no step names a window drawn anew";
            } else {
                EXPECT_EQ(this->stack()->count(), stepsBefore + 1) << "the drag is a step";
                EXPECT_TRUE(this->centre->toolWidget()->undoButton()->isEnabled());
            }
        }
        EXPECT_FALSE(this->status().startsWith(QStringLiteral("Waiting for "))) << this->status().toStdString();
        this->shoot(QStringLiteral("preset-clear-%1").arg(QLatin1String(row.name)), dialog);
        dialog->hide();

        // The server waits for the silent device's answer to the clear far longer than any
        // test: no restart reads it meanwhile.
        if (row.answer == PresetClearAnswer::Silent)
            return;
        ASSERT_NO_FATAL_FAILURE(restart());
        EXPECT_EQ(this->heldAsShown().toStdString(), "") << "read back";
        EXPECT_EQ(this->clonesAsShown().toStdString(), clonesWrong) << "read back";
        dialog = openPresets();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(waitUntil([&] { return tilesAsStored(dialog).isEmpty(); }, kReplyMs))
            << "read back: " << tilesAsStored(dialog).toStdString();
        dialog->hide();
    }
};

class PresetClearOneFlow : public PresetClearWrites<RefusedEditsOneFlow>
{
protected:
    PresetClearOneFlow() { modelFile = "Kovra_V2.0_0x7504"; }
};
class PresetClearPairFlow : public PresetClearWrites<RefusedEditsPairFlow>
{
protected:
    PresetClearPairFlow() { modelFile = "Kovra_V2.0_0x7504"; }
};

std::string presetClearRowName(const ::testing::TestParamInfo<PresetClearRow> &info)
{
    return std::string(info.param.name);
}

} // namespace

TEST_P(PresetClearOneFlow, AClearOfAPresetWithClonesEndsInWhatTheDeviceStoresAndShows)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    const QPointF at = areaOf(device).topLeft() + QPointF(200, 150);
    runRow([this, at] { return drop(at); },
           [this] {
               waitUntilQuiet();
               unlistDevices();
               stopProgram();
               StateModelTest::resetModels();
               ASSERT_NO_FATAL_FAILURE(startProgram());
               ASSERT_NO_FATAL_FAILURE(listDevices(1));
               showWindow();
               ASSERT_TRUE(startSync()) << "the start sync ends";
               waitUntilQuiet();
           });
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PresetClearOneFlow,
    ::testing::Values(PresetClearRow{"tile_takes", false, 0, PresetClearAnswer::Takes},
                      PresetClearRow{"tile_refused", false, 0, PresetClearAnswer::Refuses},
                      PresetClearRow{"tile_late", false, 0, PresetClearAnswer::Late},
                      PresetClearRow{"all_takes_take_meanwhile", true, 0, PresetClearAnswer::Takes, true},
                      PresetClearRow{"all_refused", true, 0, PresetClearAnswer::Refuses},
                      PresetClearRow{"all_late", true, 0, PresetClearAnswer::Late},
                      PresetClearRow{"tile_silent", false, 0, PresetClearAnswer::Silent}),
    presetClearRowName);

TEST_P(PresetClearPairFlow, AClearOfAPresetWithClonesEndsInWhatEachMemberStoresAndShows)
{
    runRow([this] { return drop(shownAt(secondDevice) + QPointF(-3000, 300)); }, [this] { restartProgram(); });
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PresetClearPairFlow,
    ::testing::Values(PresetClearRow{"tile_first_refuses", false, 0, PresetClearAnswer::Refuses},
                      PresetClearRow{"tile_second_refuses", false, 1, PresetClearAnswer::Refuses},
                      PresetClearRow{"all_first_refuses", true, 0, PresetClearAnswer::Refuses},
                      PresetClearRow{"all_second_late", true, 1, PresetClearAnswer::Late},
                      PresetClearRow{"tile_first_late", false, 0, PresetClearAnswer::Late}),
    presetClearRowName);

namespace {

// A YH3 at protocol 1.1: its current scene is the preset on show, stored in the device's
// scene store, so a tile's Clear of that preset (or ClearAll) empties what it shows. The
// clear is awaited as a window write is.
class PresetClearOldFlow : public OneDeviceAnswers
{
protected:
    PresetClearOldFlow() { modelFile = "YH3_V1.1_0x7104"; }
    double protocolVersion() const override { return 1.1; }
    std::vector<int> stored() const
    {
        std::vector<int> presets;
        chain->withPort<devemu::SceneStore>([&](devemu::SceneStore &store) {
            for (int p = 0; p < 32; ++p)
                if (store.scene(RegisterSpace{0, 0, 0, 0}, std::uint8_t(p)))
                    presets.push_back(p);
        });
        return presets;
    }
    // Where the tiles differ from what the device stores; empty when nowhere.
    std::string tilesAsStored(presetDialog *dialog) const
    {
        const std::vector<int> held = stored();
        std::ostringstream wrong;
        for (int tile = 0; tile < 8; ++tile)
            if (PresetDataFrame *frame = dialog->getPresetDataFrameById(tile))
                if (frame->getPresetDataStatus() != (std::count(held.begin(), held.end(), tile) > 0))
                    wrong << "tile " << tile << " shows " << (frame->getPresetDataStatus() ? "a preset" : "none") << "; ";
        if (!wrong.str().empty())
            for (int p : held)
                wrong << "stores " << p << " ";
        return wrong.str();
    }
};

} // namespace

// A window dropped on the preset on show, then that preset cleared from its tile's menu (or
// ClearAll) and answered as the row says, an input dropped while the answer is due. The drop
// waits; a refusal is told and the device keeps the preset, which the canvas draws again; a
// late answer took it, and the canvas draws the emptied preset. The tiles show what the
// device stores, and a restart reads the same.
TEST_P(PresetClearOldFlow, AClearOfThePresetOnShowIsAwaitedAndEndsInWhatTheDeviceHolds)
{
    const bool all = QByteArray(GetParam().name).startsWith("All");
    ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
    ASSERT_TRUE(drop(areaOf(device).topLeft() + QPointF(200, 150)));
    quiet();
    ASSERT_EQ(heldAsShown().toStdString(), "");
    const int onShow = windows()->getPresetIndex();
    const std::vector<int> before = stored();
    ASSERT_TRUE(std::count(before.begin(), before.end(), onShow)) << "the device stores the preset on show";
    const Held held = heldBy(*chain);
    ASSERT_EQ(held.size(), 1);
    ASSERT_TRUE(clickSettingTool(QStringLiteral("PresetNew")));
    presetDialog *dialog = centre->getPresetDialog();
    ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, kShownMs)) << "the preset dialog opens";
    ASSERT_EQ(tilesAsStored(dialog), "");

    answerNext(devemu::SceneStore::kSceneRegister);
    bar->messageLabel()->clear();
    StatusTold told;
    AnsweringBoxes yes;
    if (all) {
        CustomToolButton *clear = presetButton(dialog, QStringLiteral("ClearAll"));
        ASSERT_NE(clear, nullptr);
        QTest::mouseClick(clear, Qt::LeftButton, {}, clear->rect().center());
    } else {
        // Before 2.0 a tile has no menu: the tile on show is selected, and the Clear button
        // clears it.
        ASSERT_EQ(dialog->getSelectedPresetIdList(), QList<int>{onShow}) << "the tile on show is selected";
        CustomToolButton *clear = presetButton(dialog, QStringLiteral("Clear"));
        ASSERT_NE(clear, nullptr);
        QTest::mouseClick(clear, Qt::LeftButton, {}, clear->rect().center());
    }
    ASSERT_TRUE(yes.anyContains(QStringLiteral("clear"))) << "the question is asked: " << yes.told.join('|').toStdString();
    ASSERT_NO_FATAL_FAILURE(dropWhileAwaited(areaOf(device).topLeft() + QPointF(900, 300)));
    awaitEnd();

    const bool refused = GetParam().how == OneAnswer::Refuses;
    if (refused) {
        EXPECT_TRUE(told.texts().join('|').contains(QStringLiteral("Clear preset fail! (Hall-1)")))
            << told.texts().join('|').toStdString();
        EXPECT_EQ(stored(), before) << "the device keeps the preset";
        EXPECT_EQ(str(drawnOn(device)), str(held)) << "the canvas draws the window it keeps";
        EXPECT_EQ(heldAsShown().toStdString(), "");
    } else {
        const std::vector<int> after = stored();
        EXPECT_FALSE(std::count(after.begin(), after.end(), onShow)) << "the device took the clear";
        EXPECT_EQ(str(drawnOn(device)), "") << "the canvas draws the emptied preset";
    }
    EXPECT_EQ(str(recordedFor(device)), str(drawnOn(device))) << "its records agree";
    EXPECT_TRUE(waitUntil([&] { return tilesAsStored(dialog).empty(); }, kReplyMs)) << tilesAsStored(dialog);
    dialog->hide();
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_EQ(str(recordedFor(device)), str(refused ? held : Held())) << "read back";
    EXPECT_EQ(str(drawnOn(device)), str(refused ? held : Held())) << "read back";
}

INSTANTIATE_TEST_SUITE_P(Answers, PresetClearOldFlow,
                         ::testing::Values(OneDeviceRow{"TileRefuses", OneAnswer::Refuses},
                                           OneDeviceRow{"TileLatePastTheDeadline", OneAnswer::Late},
                                           OneDeviceRow{"AllTakes", OneAnswer::Takes},
                                           OneDeviceRow{"AllRefuses", OneAnswer::Refuses}),
                         oneDeviceRowName);

// The tile's menu and ClearAll pressed while a drag's window table is awaited wait: no menu,
// no question, no clear reaches the device, which stores the presets still; once the
// write ended ClearAll clears them.
TEST_F(PresetClearOneFlow, AClearPressedWhileAWindowWriteIsAwaitedWaitsAndGoesOnceItEnded)
{
    REQUIRE_X_SERVER();
    showWindow();
    ASSERT_TRUE(startSync()) << "the start sync ends";
    waitUntilQuiet();
    const QPointF at = areaOf(device).topLeft() + QPointF(200, 150);
    presetDialog *dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(storeClonedPreset([this, at] { return drop(at); }, &dialog));
    const std::vector<int> stored = storedBy(*chain);
    WindowItem *window = shown().value(0);
    ASSERT_NE(window, nullptr);
    CustomToolButton *clearAll = clearAllButton(dialog);
    ASSERT_NE(clearAll, nullptr);
    const auto clearsHeard = [this] {
        int n = 0;
        for (const devemu::ReceivedRequest &r : chain->requests())
            n += r.head.address == devemu::PresetStore::kClearRegister ? 1 : 0;
        return n;
    };
    const int clearsBefore = clearsHeard();

    chain->injectFaultAtAddress(kWindowTable, devemu::Fault::delay(LumeoTest::scaledMs(3000)));
    AnsweringBoxes yes;
    {
        StageDeskTest::OperatorWaits::Impatient now;
        dragOnCanvas(window, QPoint(60, 40));
        ASSERT_TRUE(waitUntil([&] { return windows()->isWindowWriteAwaited(); }, kShownMs)) << "the drag is awaited";
        bar->messageLabel()->clear();
        PresetDataFrame *tile = dialog->getPresetDataFrameById(kTile);
        const QPoint middle = tile->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, middle, tile->mapToGlobal(middle));
        QApplication::sendEvent(tile, &rightClick);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the tile's menu waits";
        QTest::mouseClick(clearAll, Qt::LeftButton, {}, clearAll->rect().center());
        EXPECT_TRUE(status().startsWith(QStringLiteral("Waiting for "))) << status().toStdString();
        EXPECT_TRUE(windows()->isWindowWriteAwaited()) << "still awaited when both were pressed";
    }
    ASSERT_TRUE(waitUntil([&] { return !windows()->isWindowWriteAwaited(); }, kReplyMs)) << "the drag's write ends";
    quiet();
    chain->clearFaults();
    EXPECT_EQ(clearsHeard(), clearsBefore) << "no clear went out";
    EXPECT_TRUE(yes.told.isEmpty()) << yes.told.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(storedBy(*chain), stored);
    EXPECT_EQ(tilesAsStored(dialog).toStdString(), "");
    EXPECT_EQ(heldAsShown().toStdString(), "");

    QTest::mouseClick(clearAll, Qt::LeftButton, {}, clearAll->rect().center());
    EXPECT_TRUE(waitUntil([&] { return storedBy(*chain).empty(); }, kReplyMs))
        << "ClearAll goes once nothing is awaited: " << yes.told.join(QStringLiteral(" / ")).toStdString();
    quiet();
    EXPECT_EQ(tilesAsStored(dialog).toStdString(), "");
    EXPECT_EQ(heldAsShown().toStdString(), "");
    EXPECT_EQ(clonesAsShown().toStdString(), "");
    dialog->hide();
}

namespace {

// YH3-2 dragged onto YH3-1 in the device tree while one member answers the join's splice
// write, or its window table, as the row says: refusing after a while, taking it past the
// deadline, or never answering. Meanwhile the operator drags on the preview and presses TAKE:
// both wait. The end: the status line, the tree, each member's splice state and window
// tables, both canvases and the undo buttons, and what a restart reads.
struct JoinRow
{
    enum Answer { RefusesLate, PastTheDeadline, Silent, Takes };
    const char *name;
    bool splice; // the splice write is answered so; else the window table
    int member;  // 0 for YH3-1, 1 for YH3-2, 2 for YH3-3
    Answer answer;
    bool dropWhileAwaited = false; // the drop comes while a move on YH3-1 is awaited
};

std::ostream &operator<<(std::ostream &out, const JoinRow &row) { return out << row.name; }

class JoinRows : public SplicedPairFlow, public ::testing::WithParamInterface<JoinRow>
{
protected:
    void joinAtSetUp() override {}
    void SetUp() override
    {
        SplicedPairFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mainWindow = windowTellingResults();
    }
    void TearDown() override
    {
        WindowWrite::waitMs = waitMs;
        if (mainWindow)
            mainWindow->stopCheckHWDAtaChangedTimer();
        SplicedPairFlow::TearDown();
        mainWindow.reset();
    }
    static QString text(const QList<QRect> &rects)
    {
        QStringList out;
        for (const QRect &r : rects)
            out << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        return out.join(QLatin1Char(' '));
    }
    EmulatedDevice &emulated(int member) const { return member == 0 ? *chain : member == 1 ? *second : *third; }
    const DeviceBaseInfo &deviceOf(int member) const
    {
        return member == 0 ? device : member == 1 ? secondDevice : thirdDevice;
    }
    static QString nameOf(int member) { return QStringLiteral("YH3-%1").arg(member + 1); }
    QString status() const { return IConfigure::statusBarMsg().trimmed(); }
    GraphicsScene *pgm() const { return centre->pgmContainer()->getScene(); }
    // Whether a member holds that it is spliced in the group the join names.
    static bool holdsGroup(EmulatedDevice &member)
    {
        const devemu::Bytes splice = member.readMemory(RegisterSpace{0, 0, 0, 0}, kSpliceState, 1 + 64);
        return splice.at(0) == 0xA8
               && QByteArray(reinterpret_cast<const char *>(splice.data()) + 1, 11) == QByteArray("Stitching1", 11);
    }
    // The windows a member's preview scene holds, which a read brings.
    static QList<QRect> previewRects(EmulatedDevice &member)
    {
        QByteArray bytes;
        member.withPort<devemu::PresetStore>([&](devemu::PresetStore &presets) {
            const std::optional<devemu::Bytes> table = presets.sceneWindows(RegisterSpace{}, 1, 2);
            bytes = table ? arrayOf(*table) : QByteArray();
        });
        return rectsOfTable(bytes);
    }
    // The requests a member took in at an address.
    static int heardAt(EmulatedDevice &member, quint32 address)
    {
        int n = 0;
        for (const auto &request : member.requests())
            n += request.head.address == address ? 1 : 0;
        return n;
    }
    // The operator drags the tree's row `from` onto the row `onto`; true once the tree took
    // the drop (the registry holds the group at once; the group is shown once written).
    bool dropInTree(const QString &from, const QString &onto, const std::function<bool()> &changed)
    {
        QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
        for (int attempt = 0; attempt < 3 && !changed(); ++attempt) {
            QCoreApplication::processEvents();
            QWidget *fromRow = rootRow(from);
            QWidget *ontoRow = rootRow(onto);
            if (!fromRow || !ontoRow)
                return false;
            if (!dragTreeRowOnto(fromRow, ontoRow))
                continue;
            waitUntil(changed, 5000);
        }
        return changed();
    }
    // How many members the registry's group "Stitching1" has (0 when there is none).
    static int membersOfGroup()
    {
        for (StateModel::DeviceDataInfo *group : StateModel::DeviceBookModel::getInstance()->getAllCombineDevice())
            if (group->getCombinDevName() == QLatin1String("Stitching1"))
                return group->getDeviceData().size();
        return 0;
    }
    // A member shown alone (its row clicked in the tree): what differs between what it holds
    // and what both canvases draw on it.
    QString shownAloneAsHeld(int member)
    {
        auto *registry = StateModel::DeviceBookModel::getInstance();
        QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
        QWidget *row = rootRow(nameOf(member));
        if (!row)
            return nameOf(member) + QStringLiteral(" has no row of its own");
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, 10));
        const DeviceBaseInfo &shown = deviceOf(member);
        if (!waitUntil([&] { return registry->getCurSelDevice()->getDeviceData().keys() == QList<DeviceBaseInfo>{shown}; },
                       kShownMs))
            return nameOf(member) + QStringLiteral(" is not shown alone");
        waitUntilQuietBoth();
        QStringList wrong;
        if (previewRects(emulated(member)) != drawnOn(pvw(), shown))
            wrong << QStringLiteral("%1's preview holds [%2], the preview canvas draws [%3]")
                         .arg(nameOf(member), text(previewRects(emulated(member))), text(drawnOn(pvw(), shown)));
        if (programRects(emulated(member)) != drawnOn(pgm(), shown))
            wrong << QStringLiteral("%1's program holds [%2], the program canvas draws [%3]")
                         .arg(nameOf(member), text(programRects(emulated(member))), text(drawnOn(pgm(), shown)));
        return wrong.join(QStringLiteral("; "));
    }
    // The program ends and starts again with the two devices read, nothing selected by hand.
    void restartAlone()
    {
        waitUntilQuietBoth();
        unlistDevices();
        stopProgram();
        StateModelTest::resetModels();
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(listDevices(withThirdDevice() ? 3 : 2));
        showWindow();
        ASSERT_TRUE(syncBoth()) << "the start sync reads both devices";
        waitUntilQuietBoth();
    }
    // The operator's edits while a write is awaited: a drag on the preview, TAKE. Both wait,
    // the wait is told, nothing moves and nothing goes out.
    void editsWait(int answering)
    {
        WindowItem *window = nullptr;
        for (Programming::IGraphicsItem *item : pvw()->getWindowItemManger()->getItemListByType(65539))
            if (!window)
                window = dynamic_cast<WindowItem *>(item);
        const QPointF at = window ? window->scenePos() : QPointF();
        const std::uint64_t first = programRequests(*chain), secondSent = programRequests(*second);
        if (window) {
            dragOnCanvas(window, QPoint(60, 40));
        } else {
            QWidget *canvas = pvwCanvas();
            const QPoint from = canvas->rect().center();
            QTest::mousePress(canvas, Qt::LeftButton, {}, from);
            QTest::mouseMove(canvas, from + QPoint(60, 40));
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + QPoint(60, 40));
        }
        QTest::mouseClick(centre->takeButton(), Qt::LeftButton);
        EXPECT_TRUE(status().startsWith(QStringLiteral("Waiting for ")) && status().contains(nameOf(answering)))
            << "the wait is told: " << status().toStdString();
        if (window) {
            EXPECT_EQ(window->scenePos(), at) << "the drag waited";
        }
        EXPECT_TRUE(windowWriteAwaited());
        EXPECT_EQ(programRequests(*chain), first) << "nothing went out to YH3-1";
        EXPECT_EQ(programRequests(*second), secondSent) << "nothing went out to YH3-2";
    }
    const int waitMs = WindowWrite::waitMs;
    std::unique_ptr<LumeoCore::Internal::MainWindow> mainWindow;
};

} // namespace

// Whatever a member answers, the join ends in what the members hold: a splice write not
// taken leaves no group (the member that took it told again it is single, as a member taken
// out is), a window table not taken leaves the group with each member drawn as it holds it;
// the tree, both canvases and a restart show the same.
TEST_P(JoinRows, AJoinEndsInWhatEachMemberHoldsAndARestartReadsTheSame)
{
    const JoinRow row = GetParam();
    EmulatedDevice &answering = emulated(row.member);
    const quint32 address = row.splice ? kSpliceState : kWindowTable;
    const int lateMs = LumeoTest::scaledMs(4000);
    switch (row.answer) {
    case JoinRow::RefusesLate:
        WindowWrite::waitMs = qMax(waitMs, 3 * lateMs);
        answering.injectFaultAtAddress(address, devemu::Fault::delay(lateMs));
        answering.injectFaultAtAddress(address, devemu::Fault::nak());
        break;
    case JoinRow::PastTheDeadline:
        WindowWrite::waitMs = lateMs / 3;
        answering.injectFaultAtAddress(address, devemu::Fault::delay(lateMs));
        break;
    case JoinRow::Silent:
        WindowWrite::waitMs = lateMs / 2;
        answering.injectFaultAtAddress(address, devemu::Fault::silence());
        break;
    case JoinRow::Takes:
        break;
    }
    IConfigure::setStatusBarMsg(QString(), QColor(Qt::white));
    const StatusTold told;
    const int heard = heardAt(answering, address);
    ASSERT_TRUE(dropInTree(nameOf(1), nameOf(0), [] { return membersOfGroup() == 2; })) << "the tree takes the drop";
    {
        StageDeskTest::OperatorWaits::Impatient impatient;
        ASSERT_TRUE(waitUntil([&] { return heardAt(answering, address) > heard && windowWriteAwaited(); }, kReplyMs))
            << "the write the member answers so went out and is awaited";
        ASSERT_NO_FATAL_FAILURE(editsWait(row.member));
    }
    EXPECT_TRUE(quietFor([this] { return chain->requestCount() + second->requestCount(); }, 300,
                         [this] { return !windowWriteAwaited(); }));
    answering.clearFaults();
    WindowWrite::waitMs = waitMs;

    const bool grouped = !row.splice;
    const QString all = told.texts().join(QStringLiteral(" / "));
    EXPECT_FALSE(status().startsWith(QStringLiteral("Waiting"))) << status().toStdString();
    if (row.splice) {
        // Told once it ended; a silent member's batch names both members. The reads of the
        // device shown afterwards tell their own outcome after it.
        EXPECT_TRUE(all.contains(QStringLiteral("Set splice fail! (")) && all.contains(nameOf(row.member)))
            << "told: " << all.toStdString();
        if (row.answer == JoinRow::RefusesLate) {
            EXPECT_EQ(status().toStdString(), QStringLiteral("Set splice fail! (%1)").arg(nameOf(row.member)).toStdString());
        }
    } else {
        // The member's first window table after the drop is the settling of its windows onto
        // the group: told when not taken, then cleared by the join's own tables, which it takes.
        EXPECT_EQ(status().toStdString(), "");
        EXPECT_TRUE(all.contains(QStringLiteral("Set window fail! (")) && all.contains(nameOf(row.member)))
            << "told: " << all.toStdString();
    }
    auto *registry = StateModel::DeviceBookModel::getInstance();
    EXPECT_EQ(registry->getAllCombineDevice().size(), grouped ? 1 : 0);
    EXPECT_EQ(rootRow(QStringLiteral("Stitching1")) != nullptr, grouped) << "the tree's group row";
    for (int m : {0, 1}) {
        EXPECT_EQ(rootRow(nameOf(m)) != nullptr, !grouped) << "the tree's row of " << nameOf(m).toStdString();
        EXPECT_EQ(holdsGroup(emulated(m)), grouped) << nameOf(m).toStdString() << "'s splice state";
    }
    QPushButton *undo = centre->toolWidget()->undoButton(), *redo = centre->toolWidget()->redoButton();
    QUndoStack *steps = pvw()->getWindowItemManger()->undoStack();
    EXPECT_EQ(undo->isEnabled(), steps->canUndo());
    EXPECT_EQ(redo->isEnabled(), steps->canRedo());
    EXPECT_EQ(steps->count(), 0) << "no step is left of the windows drawn before";
    if (grouped) {
        EXPECT_TRUE(waitUntil([&] { return heldAsDrawnOnEach().isEmpty() && programAsHeld().isEmpty(); }, kReplyMs))
            << heldAsDrawnOnEach().toStdString() << " / " << programAsHeld().toStdString();
    } else {
        for (int m : {0, 1})
            EXPECT_EQ(shownAloneAsHeld(m).toStdString(), "");
    }
    shoot(QStringLiteral("join-row-%1").arg(QLatin1String(row.name)));

    if (grouped) {
        groupAtStart = true;
        ASSERT_NO_FATAL_FAILURE(restartProgram());
        EXPECT_TRUE(holdsGroup(*chain) && holdsGroup(*second));
        QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
        EXPECT_NE(rootRow(QStringLiteral("Stitching1")), nullptr) << "a restart shows the group";
        EXPECT_EQ(heldAsDrawnOnEach().toStdString(), "") << "a restart draws what each member holds";
        EXPECT_EQ(programAsHeld().toStdString(), "");
    } else {
        ASSERT_NO_FATAL_FAILURE(restartAlone());
        EXPECT_EQ(StateModel::DeviceBookModel::getInstance()->getAllCombineDevice().size(), 0) << "a restart finds no group";
        EXPECT_EQ(rootRow(QStringLiteral("Stitching1")), nullptr);
        for (int m : {0, 1})
            EXPECT_EQ(shownAloneAsHeld(m).toStdString(), "") << "after a restart";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Join, JoinRows,
    ::testing::Values(JoinRow{"SpliceSecondRefuses", true, 1, JoinRow::RefusesLate},
                      JoinRow{"SpliceFirstRefuses", true, 0, JoinRow::RefusesLate},
                      JoinRow{"SpliceFirstPastTheDeadline", true, 0, JoinRow::PastTheDeadline},
                      JoinRow{"SpliceSecondSilent", true, 1, JoinRow::Silent},
                      JoinRow{"TableSecondRefuses", false, 1, JoinRow::RefusesLate},
                      JoinRow{"TableFirstPastTheDeadline", false, 0, JoinRow::PastTheDeadline},
                      JoinRow{"TableSecondSilent", false, 1, JoinRow::Silent}),
    [](const ::testing::TestParamInfo<JoinRow> &info) { return std::string(info.param.name); });

namespace {

// The pair read at start as the group "Stitching1", and YH3-3 alone beside it, which the
// operator drags onto the group in the device tree.
class MoveRows : public JoinRows
{
protected:
    MoveRows() { groupAtStart = true; }
    bool withThirdDevice() const override { return true; }
    // What differs between what each of the three holds and what both canvases draw on it.
    QString trioAsHeld() const
    {
        QStringList wrong;
        for (int m : {0, 1, 2}) {
            if (heldRects(emulated(m)) != drawnOn(pvw(), deviceOf(m)))
                wrong << QStringLiteral("%1 holds [%2], the preview draws [%3]")
                             .arg(nameOf(m), text(heldRects(emulated(m))), text(drawnOn(pvw(), deviceOf(m))));
            if (programRects(emulated(m)) != drawnOn(pgm(), deviceOf(m)))
                wrong << QStringLiteral("%1's program holds [%2], the program canvas draws [%3]")
                             .arg(nameOf(m), text(programRects(emulated(m))), text(drawnOn(pgm(), deviceOf(m))));
        }
        return wrong.join(QStringLiteral("; "));
    }
    bool selectGroup(int members)
    {
        QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
        QWidget *group = rootRow(QStringLiteral("Stitching1"));
        if (!group)
            return false;
        QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(group->width() / 2, 10));
        const bool shown = waitUntil(
            [&] { return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().size() == members; },
            kShownMs);
        quietFor([this] { return chain->requestCount() + second->requestCount() + third->requestCount(); }, 300,
                 [this] { return !windowWriteAwaited(); });
        return shown;
    }
};

} // namespace

// YH3-3 dragged onto the group: taken by it, it is a member on the device, in the tree and on
// both canvases; its splice write refused, it stays alone; dropped while a move on YH3-1 is
// awaited, the join waits for the move, then goes. A restart reads the same.
TEST_P(MoveRows, ADeviceDraggedOntoAGroupEndsInWhatEachDeviceHolds)
{
    const JoinRow row = GetParam();
    const int lateMs = LumeoTest::scaledMs(4000), longMs = LumeoTest::scaledMs(20000);
    const StatusTold told;
    if (row.dropWhileAwaited) {
        WindowItem *window = dropInputOn(shownAt(device) + QPointF(240, 160));
        ASSERT_NE(window, nullptr);
        waitUntilQuietBoth();
        WindowWrite::waitMs = qMax(waitMs, 3 * lateMs);
        chain->injectFaultAtAddress(kWindowTable, devemu::Fault::delay(lateMs));
        dragOnCanvas(window, QPoint(120, 80));
        ASSERT_TRUE(windowWriteAwaited()) << "the move waits for YH3-1";
        QTest::qWait(WindowWrite::showWaitAfterMs + 100);
    }
    if (row.answer == JoinRow::RefusesLate) {
        WindowWrite::waitMs = qMax(waitMs, 3 * lateMs);
        third->injectFaultAtAddress(kSpliceState, devemu::Fault::delay(lateMs));
        third->injectFaultAtAddress(kSpliceState, devemu::Fault::nak());
    } else if (row.answer == JoinRow::PastTheDeadline) {
        // It takes the splice, but long after the join stopped waiting for it.
        WindowWrite::waitMs = lateMs / 2;
        third->injectFaultAtAddress(kSpliceState, devemu::Fault::delay(longMs));
    }
    IConfigure::setStatusBarMsg(QString(), QColor(Qt::white));
    const int splicesHeard = heardAt(*third, kSpliceState), tablesHeard = heardAt(*third, kWindowTable);
    {
        StageDeskTest::OperatorWaits::Impatient impatient;
        if (row.dropWhileAwaited) {
            ASSERT_TRUE(dropInTree(nameOf(2), QStringLiteral("Stitching1"),
                                   [this] { return status().startsWith(QStringLiteral("Waiting for YH3-1")); }))
                << "the drop waits for the move: " << status().toStdString();
            EXPECT_EQ(membersOfGroup(), 2) << "the group is as it was while the move is awaited";
            // (The press on its row selects it, which tells the device so: not the join's.)
            EXPECT_EQ(heardAt(*third, kSpliceState), splicesHeard) << "no splice write went out to YH3-3 meanwhile";
            EXPECT_EQ(heardAt(*third, kWindowTable), tablesHeard) << "no window table went out to YH3-3 meanwhile";
            ASSERT_TRUE(waitUntil([] { return membersOfGroup() == 3; }, kReplyMs)) << "the join goes once the move ended";
        } else {
            ASSERT_TRUE(dropInTree(nameOf(2), QStringLiteral("Stitching1"), [] { return membersOfGroup() == 3; }))
                << "the tree takes the drop";
        }
        if (row.answer == JoinRow::RefusesLate) {
            ASSERT_TRUE(waitUntil([&] { return windowWriteAwaited(); }, kReplyMs));
            ASSERT_NO_FATAL_FAILURE(editsWait(2));
        }
    }
    if (row.answer == JoinRow::PastTheDeadline) {
        // Told the join failed, the tree lists it on its own at once, not only once its late
        // answer (and the answer to the write telling it is single again) came in.
        EXPECT_TRUE(waitUntil([&] { return told.texts().join(' ').contains(QStringLiteral("Set splice fail! (YH3-3)")); },
                              kReplyMs))
            << "told: " << told.texts().join(QStringLiteral(" / ")).toStdString();
        EXPECT_TRUE(waitUntil([&] { return rootRow(nameOf(2)) != nullptr; }, lateMs))
            << "the tree lists YH3-3 on its own while its answer is still awaited";
        EXPECT_TRUE(waitUntil([&] { return heardAt(*third, kSpliceState) > splicesHeard + 1; }, longMs + kReplyMs))
            << "the join's splice write and the one that tells it is single again reach YH3-3";
    }
    EXPECT_TRUE(quietFor([this] { return chain->requestCount() + second->requestCount() + third->requestCount(); }, 300,
                         [this] { return !windowWriteAwaited(); }));
    chain->clearFaults();
    third->clearFaults();
    WindowWrite::waitMs = waitMs;

    const bool joined = row.answer == JoinRow::Takes;
    const QString all = told.texts().join(QStringLiteral(" / "));
    EXPECT_FALSE(status().startsWith(QStringLiteral("Waiting"))) << status().toStdString();
    if (!joined) {
        EXPECT_TRUE(all.contains(QStringLiteral("Set splice fail! (YH3-3)"))) << "told: " << all.toStdString();
    } else {
        EXPECT_FALSE(all.contains(QStringLiteral("fail!"))) << "told: " << all.toStdString();
    }
    EXPECT_EQ(membersOfGroup(), joined ? 3 : 2);
    QTest::mouseClick(tree->deviceButton(), Qt::LeftButton);
    EXPECT_NE(rootRow(QStringLiteral("Stitching1")), nullptr) << "the tree shows the group";
    EXPECT_EQ(rootRow(nameOf(2)) != nullptr, !joined) << "the tree's row of YH3-3 alone";
    EXPECT_TRUE(holdsGroup(*chain) && holdsGroup(*second));
    EXPECT_EQ(holdsGroup(*third), joined) << "YH3-3's splice state";
    QPushButton *undo = centre->toolWidget()->undoButton(), *redo = centre->toolWidget()->redoButton();
    QUndoStack *steps = pvw()->getWindowItemManger()->undoStack();
    // A group's canvas hides them.
    EXPECT_TRUE(!undo->isVisible() || undo->isEnabled() == steps->canUndo());
    EXPECT_TRUE(!redo->isVisible() || redo->isEnabled() == steps->canRedo());
    const auto endsAsHeld = [&](const char *when) {
        if (joined) {
            EXPECT_TRUE(selectGroup(3)) << when;
            EXPECT_TRUE(waitUntil([&] { return trioAsHeld().isEmpty(); }, kReplyMs)) << when << ": " << trioAsHeld().toStdString();
        } else {
            EXPECT_EQ(shownAloneAsHeld(2).toStdString(), "") << when;
            EXPECT_TRUE(selectGroup(2)) << when;
            EXPECT_TRUE(waitUntil([&] { return heldAsDrawnOnEach().isEmpty() && programAsHeld().isEmpty(); }, kReplyMs))
                << when << ": " << heldAsDrawnOnEach().toStdString() << " / " << programAsHeld().toStdString();
        }
    };
    endsAsHeld("at the end");
    shoot(QStringLiteral("move-row-%1").arg(QLatin1String(row.name)));
    ASSERT_NO_FATAL_FAILURE(restartAlone());
    EXPECT_EQ(membersOfGroup(), joined ? 3 : 2) << "a restart finds the group as the devices hold it";
    endsAsHeld("after a restart");
}

INSTANTIATE_TEST_SUITE_P(
    Move, MoveRows,
    ::testing::Values(JoinRow{"TheGroupTakesIt", true, 2, JoinRow::Takes},
                      JoinRow{"ItRefusesItsSpliceWrite", true, 2, JoinRow::RefusesLate},
                      JoinRow{"ItAnswersItsSpliceWriteLate", true, 2, JoinRow::PastTheDeadline},
                      JoinRow{"DroppedWhileAMoveIsAwaited", true, 2, JoinRow::Takes, true}),
    [](const ::testing::TestParamInfo<JoinRow> &info) { return std::string(info.param.name); });

namespace {

// The wait a TAKE, a swap TAKE or a CUT tells lasts while the device's answer is awaited:
// once the device answered, the transition that still holds the write tells no wait, and
// the write's end leaves none.
struct TakeWaitCase
{
    enum Write { Take, Swap, Cut };
    const char *name;
    Write write;
};

std::ostream &operator<<(std::ostream &out, const TakeWaitCase &row) { return out << row.name; }

class TakeWaitToldFlow : public RefusedEditsOneFlow, public ::testing::WithParamInterface<TakeWaitCase>
{
protected:
    void SetUp() override
    {
        RefusedEditsOneFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        REQUIRE_X_SERVER();
        showWindow();
        ASSERT_TRUE(startSync()) << "the start sync ends";
        waitUntilQuiet();
    }
    bool buttonsFree() const { return centre->takeButton()->isEnabled() && centre->cutButton()->isEnabled(); }
    void setSwap(bool on)
    {
        CheckBoxEx *box = centre->swapCheckBox();
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        ASSERT_EQ(box->isChecked(), on);
    }
};

TEST_P(TakeWaitToldFlow, TheWaitIsToldUntilTheDeviceAnswersNotWhileTheTransitionPlaysOn)
{
    const TakeWaitCase row = GetParam();
    // A window taken onto the program, then moved on the preview.
    ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
    ASSERT_NO_FATAL_FAILURE(setSwap(false));
    ASSERT_TRUE(drop(areaOf(device).topLeft() + QPointF(200, 150), 0));
    quiet();
    click(centre->takeButton());
    ASSERT_TRUE(waitUntil([&] { return buttonsFree() && !windows()->isWindowWriteAwaited(); }, kReplyMs))
        << "the first take ends";
    quiet();
    ASSERT_FALSE(shown().isEmpty());
    dragOnCanvas(shown().first(), QPoint(60, 40));
    quiet();
    ASSERT_NO_FATAL_FAILURE(setSwap(row.write == TakeWaitCase::Swap));
    quiet();
    // The cut's controls stay locked well past the device's answer, as a take's transition does.
    centre->setCutUnlockMs(LumeoTest::scaledMs(3000));

    // The wait shows at once, as on a loaded machine; what was told stays however long it takes.
    WaitShownAtOnce shownAtOnce;
    bar->messageLabel()->clear();
    bar->setClearInterval(3 * kReplyMs);
    StatusTold told;
    const std::uint64_t heard = chain->requestCount();
    click(row.write == TakeWaitCase::Cut ? centre->cutButton() : centre->takeButton());
    ASSERT_TRUE(waitUntil([&] { return chain->requestCount() > heard; }, kReplyMs)) << "the write went out";
    // The device answers at once; its wait, if told, goes while the controls are still locked.
    ASSERT_TRUE(waitUntil([&] { return !status().startsWith(QStringLiteral("Waiting for")) || !windows()->isWindowWriteAwaited(); },
                          kReplyMs))
        << "the wait ends";
    EXPECT_TRUE(windows()->isWindowWriteAwaited() && !buttonsFree())
        << "the wait was told until the write's end, long after the device answered";
    EXPECT_TRUE(waitUntil([&] { return !windows()->isWindowWriteAwaited() && buttonsFree(); }, kReplyMs)) << "the write ends";
    quiet();
    EXPECT_EQ(status().toStdString(), "") << "nothing is told once the write ended";
    for (const QString &text : told.texts())
        if (text.startsWith(QStringLiteral("Waiting for"))) {
            EXPECT_EQ(text.toStdString(), "Waiting for Hall-1…") << "a wait names the device awaited";
        }
    EXPECT_EQ(heldAsShown().toStdString(), "") << "the preview shows what the device holds";
}

INSTANTIATE_TEST_SUITE_P(Writes, TakeWaitToldFlow,
                         ::testing::Values(TakeWaitCase{"Take", TakeWaitCase::Take}, TakeWaitCase{"SwapTake", TakeWaitCase::Swap},
                                           TakeWaitCase{"Cut", TakeWaitCase::Cut}),
                         [](const ::testing::TestParamInfo<TakeWaitCase> &info) { return std::string(info.param.name); });

} // namespace

#include <takelevelslider.h>

namespace {

// The T-bar, shown as a model that carries one would show it and dragged by the mouse: while
// a window write is awaited its stroke waits with the canvases (nothing sent, the bar where
// it stood); a position the device refuses is told, and the device read again.
struct TBarCase
{
    const char *name;
    enum Kind { WhileAWriteIsAwaited, RefusedByTheDevice, AnsweredLateInOneQuickStroke } kind;
};

std::ostream &operator<<(std::ostream &out, const TBarCase &row) { return out << row.name; }

class TBarFlow : public RefusedEditsOneFlow, public ::testing::WithParamInterface<TBarCase>
{
protected:
    static constexpr quint32 kTakeLevelRegister = 0x1300002E;

    void SetUp() override
    {
        RefusedEditsOneFlow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        REQUIRE_X_SERVER();
        showWindow();
        ASSERT_TRUE(startSync()) << "the start sync ends";
        waitUntilQuiet();
    }
    void TearDown() override
    {
        if (centre && centre->takeSlider())
            centre->takeSlider()->hide();
        RefusedEditsOneFlow::TearDown();
    }
    QPoint handleOf(SliderGL *slider) const
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.upsideDown = !slider->invertedAppearance();
        option.subControls = QStyle::SC_All;
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    }
    // The pointer moved to `at` with the left button held, as a hand drags.
    static void dragTo(SliderGL *slider, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    // The operator takes the handle and pulls it up by `by` pixels in small steps.
    void pull(SliderGL *slider, int by)
    {
        QPoint at = handleOf(slider);
        QTest::mousePress(slider, Qt::LeftButton, {}, at);
        for (int moved = 0; moved < by; moved += 10) {
            at.ry() -= 10;
            dragTo(slider, at);
            QTest::qWait(2 * centre->takeSlider()->getIntervalTime());
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
        QTest::qWait(2 * centre->takeSlider()->getIntervalTime());
    }
    // One quick stroke to the top: a first position is sampled, then the handle goes the
    // rest of the way and is let go at once.
    void pullToTheTop(SliderGL *slider)
    {
        QPoint at = handleOf(slider);
        QTest::mousePress(slider, Qt::LeftButton, {}, at);
        at.ry() -= slider->height() / 6;
        dragTo(slider, at);
        const int first = slider->value();
        waitUntil([&] { return windows()->isWindowWriteAwaited(); }, kShownMs);
        EXPECT_GT(first, 0) << "the bar followed the first pull";
        for (; at.y() > -10; at.ry() -= 20)
            dragTo(slider, at);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    }
    quint8 takeLevelHeld() const
    {
        const QByteArray held = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kTakeLevelRegister, 1));
        return held.isEmpty() ? 0 : quint8(held.at(0));
    }
};

TEST_P(TBarFlow, ATBarStrokeIsAWriteOfTheWindowTransaction)
{
    const TBarCase row = GetParam();
    ASSERT_TRUE(clearAll()) << heldAsShown().toStdString();
    ASSERT_TRUE(drop(areaOf(device).topLeft() + QPointF(200, 150), 0));
    quiet();
    takeLevelSlider *tbar = centre->takeSlider();
    ASSERT_NE(tbar, nullptr);
    tbar->resize(80, 280);
    tbar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tbar));
    SliderGL *slider = tbar->slider();
    ASSERT_EQ(slider->value(), 0);
    const quint8 levelBefore = takeLevelHeld();
    const Held programBefore = drawnOn(device, programWindows());
    const Held previewBefore = drawnOn(device);
    bar->messageLabel()->clear();
    bar->setClearInterval(3 * kReplyMs);
    StatusTold told;

    if (row.kind == TBarCase::WhileAWriteIsAwaited) {
        // A move the device answers late; the T-bar is pulled meanwhile.
        const int lateMs = LumeoTest::scaledMs(3000);
        chain->injectFaultAtAddress(kWindowTable, devemu::Fault::delay(lateMs));
        ASSERT_FALSE(shown().isEmpty());
        dragOnCanvas(shown().first(), QPoint(60, 40));
        ASSERT_TRUE(waitUntil([&] { return windows()->isWindowWriteAwaited(); }, kShownMs)) << "the move is awaited";
        const std::uint64_t heard = programRequests(*chain);
        {
            StageDeskTest::OperatorWaits::Impatient now;
            pull(slider, 80);
            EXPECT_TRUE(windows()->isWindowWriteAwaited()) << "the pull came while the move was awaited";
            EXPECT_TRUE(status().startsWith(QStringLiteral("Waiting for Hall-1"))) << "told: " << status().toStdString();
            EXPECT_EQ(slider->value(), 0) << "the bar stands where it stood";
        }
        EXPECT_TRUE(waitUntil([&] { return !windows()->isWindowWriteAwaited(); }, kReplyMs)) << "the move ends";
        EXPECT_FALSE(programRequestsAfter(*chain, heard).contains(QStringLiteral("1300002e")))
            << "no position of the pull reached the device: " << programRequestsAfter(*chain, heard).toStdString();
        quiet();
        EXPECT_EQ(takeLevelHeld(), levelBefore) << "the device holds no position of the pull";
        EXPECT_EQ(status().toStdString(), "") << "the move is taken";
    } else if (row.kind == TBarCase::AnsweredLateInOneQuickStroke) {
        // Each position is answered late: the stroke goes on while its first is awaited.
        chain->injectStandingFaultAtAddress(kTakeLevelRegister, devemu::Fault::delay(800));
        pullToTheTop(slider);
        EXPECT_EQ(slider->value(), slider->maximum()) << "the bar went to the top";
        EXPECT_TRUE(waitUntil([&] { return !windows()->isWindowWriteAwaited() && takeLevelHeld() == 64; }, kReplyMs))
            << "the stroke's last position reaches the device: it holds " << int(takeLevelHeld());
        quiet();
        EXPECT_EQ(takeLevelHeld(), 64);
        EXPECT_EQ(slider->value(), slider->maximum()) << "the bar shows what the device holds";
        EXPECT_TRUE(centre->toolWidget()->isEnabled()) << "the tool bar is back";
        EXPECT_TRUE(centre->takeButton()->isEnabled()) << "TAKE is back";
        EXPECT_TRUE(centre->cutButton()->isEnabled()) << "CUT is back";
        EXPECT_TRUE(centre->swapCheckBox()->isEnabled()) << "SWAP is back";
        EXPECT_EQ(status().toStdString(), "") << "told: " << told.texts().join(QStringLiteral(" / ")).toStdString();
    } else {
        // Every position of the stroke is refused.
        chain->injectStandingFaultAtAddress(kTakeLevelRegister, devemu::Fault::nak());
        // The transaction's deadline lies past the test's wait: the refusal is told by the
        // device's answer, never as a silence at the deadline.
        const int waitMs = WindowWrite::waitMs;
        WindowWrite::waitMs = 4 * kReplyMs;
        const auto deadline = qScopeGuard([waitMs] { WindowWrite::waitMs = waitMs; });
        pull(slider, 60);
        EXPECT_TRUE(waitUntil([&] { return status().startsWith(QStringLiteral("Take fail! (Hall-1)")); }, kReplyMs))
            << "told by the device's answer: " << told.texts().join(QStringLiteral(" / ")).toStdString();
        EXPECT_TRUE(waitUntil([&] { return !windows()->isWindowWriteAwaited(); }, kReplyMs)) << "the refusal's read ends";
        quiet();
        EXPECT_EQ(takeLevelHeld(), levelBefore) << "the device refused the position";
        EXPECT_TRUE(told.texts().contains(QStringLiteral("Take fail! (Hall-1)")));
        EXPECT_EQ(slider->value(), 0) << "the bar shows what the device holds";
        EXPECT_TRUE(centre->takeButton()->isEnabled()) << "TAKE is back";
    }
    chain->clearFaults();
    EXPECT_EQ(heldAsShown().toStdString(), "") << "the preview shows what the device holds";
    // A stroke to the top takes the preview to the program; one that sent nothing, or was
    // refused, leaves the program as it was.
    const Held program = row.kind == TBarCase::AnsweredLateInOneQuickStroke ? previewBefore : programBefore;
    EXPECT_EQ(drawnOn(device, programWindows()).join(QStringLiteral("; ")).toStdString(),
              program.join(QStringLiteral("; ")).toStdString())
        << "the program canvas shows the program the device holds";
    shoot(QStringLiteral("tbar-") + QLatin1String(row.name));
}

INSTANTIATE_TEST_SUITE_P(Rows, TBarFlow,
                         ::testing::Values(TBarCase{"PulledWhileAWindowWriteIsAwaited", TBarCase::WhileAWriteIsAwaited},
                                           TBarCase{"RefusedByTheDevice", TBarCase::RefusedByTheDevice},
                                           TBarCase{"AnsweredLateInOneQuickStroke", TBarCase::AnsweredLateInOneQuickStroke}),
                         [](const ::testing::TestParamInfo<TBarCase> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// A window with a clone beside it, dragged on the canvas.
class CloneDragFlow : public CloneFlow
{
protected:
    StateModel::WindowCloneInfo heldClone()
    {
        StateModel::WindowCloneInfo clone;
        OrinCommonTransform::windowCloneInfoFromByteData(clone, cloneTable().mid(1, 32), priorityOffset());
        return clone;
    }
    static QString cloneText(const StateModel::WindowCloneInfo &c)
    {
        return QStringLiteral("%1x%2 at %3,%4").arg(c.width()).arg(c.height()).arg(c.startX()).arg(c.startY());
    }
    static QString itemText(const WindowItem *item)
    {
        if (!item)
            return QStringLiteral("none");
        const QPointF at = item->scenePos();
        return QStringLiteral("%1x%2 at %3,%4").arg(item->getwidth()).arg(item->getheight()).arg(at.x()).arg(at.y());
    }
    static WindowItem *cloneOn(GraphicsScene *scene)
    {
        const auto items = scene->getWindowItemManger()->getItemListByType(65545);
        return items.size() == 1 ? dynamic_cast<WindowItem *>(items.front()) : nullptr;
    }
};

} // namespace

// The clone keeps its start X and the window's size, and takes the window's new Y: on the
// device, in the records and on the preview; the program, not yet taken, keeps what it drew.
TEST_F(CloneDragFlow, AWindowDraggedTakesItsCloneToItsNewRowAtItsSize)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(cloneOnTheAdvancePage(
        pvwCanvas(), onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2))),
        centrePlugin->getSplitter()));
    ASSERT_TRUE(waitUntil([&] { return cloneOn(pvw()) != nullptr; }, kShownMs)) << "the clone is shown";
    ASSERT_TRUE(waitUntil([&] { return cloneTable() == storedClones(); }, kReplyMs)) << "the device holds the clone";
    waitUntilQuiet();
    const StateModel::WindowCloneInfo before = heldClone();
    const QString programBefore = itemText(cloneOn(centre->pgmContainer()->getScene()));
    const QPointF cloneAt = cloneOn(pvw())->scenePos();

    // Selected first by a click near its top left, which shows it on the property panel.
    QTest::mouseClick(pvwCanvas(), Qt::LeftButton, {}, onCanvas(window->mapToScene(QPointF(24, 24))));
    waitUntilQuiet();
    const QPointF windowAt = window->scenePos();
    dragOnCanvas(window, QPoint(60, 40));
    ASSERT_NE(window->scenePos(), windowAt) << "the window followed the mouse";
    EXPECT_TRUE(waitUntil([&] { return !pvw()->getWindowItemManger()->isWindowWriteAwaited(); }, kReplyMs))
        << "the drag's write ends";
    waitUntilQuiet();

    StateModel::WindowCloneInfo expected = before;
    expected.setStartY(before.startY() + int(window->scenePos().y() - windowAt.y()));
    expected.setWidth(int(window->getwidth()));
    expected.setHeight(int(window->getheight()));
    ASSERT_NE(expected.startY(), before.startY());
    EXPECT_EQ(cloneText(heldClone()).toStdString(), cloneText(expected).toStdString()) << "the device's clone";
    EXPECT_EQ(storedClones().toHex().toStdString(), cloneTable().toHex().toStdString()) << "the records agree";
    WindowItem *clone = cloneOn(pvw());
    ASSERT_NE(clone, nullptr) << "the clone is drawn";
    EXPECT_EQ(itemText(clone).toStdString(),
              QStringLiteral("%1x%2 at %3,%4")
                  .arg(expected.width())
                  .arg(expected.height())
                  .arg(cloneAt.x())
                  .arg(window->scenePos().y())
                  .toStdString())
        << "the preview's clone";
    EXPECT_EQ(itemText(cloneOn(centre->pgmContainer()->getScene())).toStdString(), programBefore.toStdString())
        << "the program's clone";
    shoot(QStringLiteral("clone-window-dragged"));
}

// The window dragged while its clone's own move waits for the device: the clone ends beside
// the window as the device holds it, at the window's size.
TEST_F(CloneDragFlow, AWindowDraggedWhileItsClonesMoveIsAwaitedKeepsTheCloneAtTheWindowsSize)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(cloneOnTheAdvancePage(
        pvwCanvas(), onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2))),
        centrePlugin->getSplitter()));
    ASSERT_TRUE(waitUntil([&] { return cloneOn(pvw()) != nullptr; }, kShownMs)) << "the clone is shown";
    ASSERT_TRUE(waitUntil([&] { return cloneTable() == storedClones(); }, kReplyMs)) << "the device holds the clone";
    waitUntilQuiet();
    WindowItemManager *windows = pvw()->getWindowItemManger();
    chain->injectFaultAtAddress(kCloneTable, devemu::Fault::delay(LumeoTest::scaledMs(1500)));
    WindowItem *clone = cloneOn(pvw());
    dragOnCanvasFrom(onCanvas(clone->mapToScene(QPointF(30, clone->getheight() / 2))), QPoint(-20, 0));
    ASSERT_TRUE(waitUntil([&] { return windows->isWindowWriteAwaited(); }, kShownMs)) << "the clone's move is awaited";
    dragOnCanvas(window, QPoint(60, 40));
    EXPECT_TRUE(waitUntil([&] { return !windows->isWindowWriteAwaited(); }, kReplyMs + LumeoTest::scaledMs(1500)))
        << "the writes end";
    waitUntilQuiet();
    chain->clearFaults();
    const StateModel::WindowCloneInfo held = heldClone();
    EXPECT_EQ(storedClones().toHex().toStdString(), cloneTable().toHex().toStdString()) << "the records agree";
    EXPECT_EQ(QSize(held.width(), held.height()), QSize(int(window->getwidth()), int(window->getheight())))
        << "the device's clone: " << cloneText(held).toStdString();
    clone = cloneOn(pvw());
    ASSERT_NE(clone, nullptr) << "the clone is drawn";
    EXPECT_EQ(itemText(clone).toStdString(),
              QStringLiteral("%1x%2 at %3,%4")
                  .arg(held.width())
                  .arg(held.height())
                  .arg(clone->scenePos().x())
                  .arg(window->scenePos().y())
                  .toStdString())
        << "the preview's clone, beside the window at " << itemText(window).toStdString();
    shoot(QStringLiteral("clone-window-dragged-awaited"));
}

// The window dragged while the making of its clone waits for the device: once the write
// ended the clone lies on the window's row at its size, on the device and on the preview.
TEST_F(CloneDragFlow, AWindowDraggedWhileItsCloneIsBeingMadeGetsItsCloneAtItsSize)
{
    REQUIRE_X_SERVER();
    showWindow();
    HeldWindow window = dropInput();
    ASSERT_NE(window, nullptr);
    waitUntilQuiet();
    WindowItemManager *windows = pvw()->getWindowItemManger();
    chain->injectFaultAtAddress(kCloneTable, devemu::Fault::delay(LumeoTest::scaledMs(1500)));
    ASSERT_NO_FATAL_FAILURE(cloneOnTheAdvancePage(
        pvwCanvas(), onCanvas(window->mapToScene(QPointF(window->getwidth() / 2, window->getheight() / 2))),
        centrePlugin->getSplitter()));
    ASSERT_TRUE(waitUntil([&] { return windows->isWindowWriteAwaited(); }, kShownMs)) << "the clone's making is awaited";
    dragOnCanvas(window, QPoint(60, 40));
    EXPECT_TRUE(waitUntil([&] { return !windows->isWindowWriteAwaited(); }, kReplyMs + LumeoTest::scaledMs(1500)))
        << "the writes end";
    waitUntilQuiet();
    chain->clearFaults();
    const StateModel::WindowCloneInfo held = heldClone();
    EXPECT_EQ(storedClones().toHex().toStdString(), cloneTable().toHex().toStdString()) << "the records agree";
    EXPECT_EQ(QSize(held.width(), held.height()), QSize(int(window->getwidth()), int(window->getheight())))
        << "the device's clone: " << cloneText(held).toStdString();
    WindowItem *clone = cloneOn(pvw());
    ASSERT_NE(clone, nullptr) << "the clone is drawn";
    EXPECT_EQ(itemText(clone).toStdString(),
              QStringLiteral("%1x%2 at %3,%4")
                  .arg(held.width())
                  .arg(held.height())
                  .arg(clone->scenePos().x())
                  .arg(window->scenePos().y())
                  .toStdString())
        << "the preview's clone, beside the window at " << itemText(window).toStdString();
}

