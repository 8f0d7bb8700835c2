// The system dialogs that show device data, filled from what an emulated device holds,
// read through the real relay client and server, and drawn on a real X server.
#include "../lumeowidgets/widgettestsupport.h"
#include "../devcontrol/global/globaltestsupport.h"
#include "backend.h"

#include "checkboxex.h"
#include "diagnosticsmainframe.h"
#include "frmipsettings.h"
#include "ipaddredit.h"
#include "lumeoresource.h"
#include "playscene.h"
#include "radiobuttonex.h"
#include "workmodesetting.h"

#include <devicecontrollerdiagnostics.h>
#include <devicecontrollerglobalinfo.h>
#include <devicecontrollernetwork.h>
#include <devicecontrollertimetableofscenes.h>
#include <devicescenesdata.h>
#include <diagnosticsmodel.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

// The same number goes into the model table, the emulated device's identity and the device record
// in SetUp; the three have to agree.
constexpr int kZW38 = 0x6204;
constexpr int kDiscoveryMs = 30000;
// Upper limit for one report in read(); the wait ends as soon as the report is there.
constexpr int kReportMs = 60000;

struct StyleSheet {
    StyleSheet() { LumeoResource::applyApplicationStyleSheet(qApp); }
    ~StyleSheet() { qApp->setStyleSheet(QString()); }
};

// Puts one emulated device on a pseudo-terminal, with a server and a client between it and the
// controllers. A test writes raw bytes with put(), lets read() fetch them through the proxy into
// the control data kept for the device, and then hands the stored values to a dialog. Since put()
// does not touch the model, a value seen in a dialog must have travelled the whole way.
class SystemDialogsEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        // The model table is filled first, with the one model that the device below reports.
        StateModelTest::resetModels({StateModelTest::Capability{QStringLiteral("2.0"), kZW38, QStringLiteral("ZW38"), 2, {}}});
        GlobalTest::clearControlData();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = kZW38;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        // The pseudo-terminal is opened in the bundle's serial folder before the server starts, so
        // the device is already there to be discovered.
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0))) << "no pseudo-terminal";
        key = deviceKey(config.identity);
        // An empty string means success; otherwise the comparison prints the returned text as the
        // reason.
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        device = DevControlTest::makeDevice(key, 0, kZW38, 2.0);
        // The device starts with default global data, so what a test later finds there comes from
        // its own reads.
        GlobalTest::setControlData(device, StateModel::GlobalInfo(), 0, 0);
    }
    void TearDown() override
    {
        // The client goes first, then the device, then the bundle's processes. The null check on
        // the device is needed because TearDown also runs when SetUp failed before creating it.
        client.reset();
        if (chain)
            chain->stop();
        bundle.stopAll();
        // Reports are collected after the processes have stopped, so those written on exit are
        // included. A report found here also counts as a failure for the log output below.
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
        GlobalTest::clearControlData();
    }

    // The pointer comes from the client and must not be used after TearDown has reset it.
    IZelServerBaseProxy *proxy() const { return client->get(); }
    void put(quint32 address, const QByteArray &bytes) { chain->writeMemory(RegisterSpace{}, address, bytesOf(bytes)); }

    // One read through the server; true when its one report says success.
    bool read(DeviceControllerBase &controller)
    {
        // The collector exists before the read is started, so an early report cannot be missed.
        DevControlTest::Reports reports;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        // The success flag is looked at only once a report has arrived; a timeout gives false
        // without touching report 0.
        return waitUntil([&] { return reports.count() == 1; }, kReportMs) && reports.success(0);
    }

    static void expose(QWidget *w)
    {
        w->show();
        // Waits until the window system has really exposed the window, as show() alone does not
        // mean it has been drawn. The assertion needs a function returning void, so a failure is
        // recorded but not returned.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    // Set by startServerAndClient and not deleted by the fixture.
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
};

QByteArray bytes(std::initializer_list<int> values)
{
    return GlobalTest::bytes(values);
}

} // namespace

TEST_F(SystemDialogsEndToEnd, NetworkAndWorkModeShowWhatTheDeviceHolds)
{
    StyleSheet style;
    // Network block: octets in 16-bit words for address and mask, gateway packed, DHCP off.
    put(0x13000006, bytes({10, 0, 20, 0, 30, 0, 41, 0, 255, 0, 255, 0, 252, 0, 0, 0, 10, 20, 30, 1, 0, 0, 0, 0}));
    DeviceControllerNetWork network(proxy(), 2.0);
    ASSERT_TRUE(read(network));
    // The values are taken from the model and not from the controller, so the storing step is
    // tested as well.
    const StateModel::NetParamter net = GlobalTest::netOf(device);
    FrmIpSettings ipDialog(nullptr, QString(), false, true);
    ipDialog.setDefaultIP({net.getIP().toString(), net.getMask().toString(), net.getGateway().toString()}, net.getIsDhcp());
    expose(&ipDialog);
    // The bytes 10,0 20,0 30,0 41,0 are words with the low byte first, giving 10.20.30.41. The
    // mask is read the same way, while the gateway is the four plain bytes 10, 20, 30, 1.
    EXPECT_EQ(ipDialog.ipEdit()->text(), "10.20.30.41");
    EXPECT_EQ(ipDialog.subnetEdit()->text(), "255.255.252.0");
    EXPECT_EQ(ipDialog.gatewayEdit()->text(), "10.20.30.1");
    EXPECT_TRUE(ipDialog.manualButton()->isChecked());
    WidgetTest::checkScreenshot(&ipDialog, QStringLiteral("e2e_system_network"),
                                {static_cast<QWidget *>(ipDialog.ipEdit()), ipDialog.subnetEdit(), ipDialog.gatewayEdit(),
                                 ipDialog.findChild<QPushButton *>("BxOkButton")});

    // Global block: the take mode (work mode 1) at 0x2C.
    QByteArray block(256, '\0');
    block[44] = char(0x01);
    // These 256 bytes start below the network block at 0x13000006 and overwrite it with zeros, so
    // the network part has to come first.
    put(0x13000000, block);
    DeviceControllerGlobalInfo global(proxy(), 2.0);
    ASSERT_TRUE(read(global));
    const int mode = GlobalTest::globalOf(device).workMode();
    EXPECT_EQ(mode, 1);
    WorkModeSetting workMode(nullptr, QString());
    workMode.updateBtnUI(mode);
    expose(&workMode);
    // Mode 1 marks the second button, and the first must lose its mark at the same time.
    EXPECT_EQ(workMode.secondButton()->property("isTakeMode").toString(), "select");
    EXPECT_EQ(workMode.firstButton()->property("isSpliceMode").toString(), "normal");
    WidgetTest::checkScreenshot(&workMode, QStringLiteral("e2e_system_workmode"),
                                {static_cast<QWidget *>(workMode.firstButton()), workMode.secondButton()});
}

TEST_F(SystemDialogsEndToEnd, TheSceneTimeTableAndDiagnosticsShowTheDevicesRows)
{
    StyleSheet style;
    ASSERT_TRUE(QFontDatabase().families().join(',').contains(QStringLiteral("WenQuanYi"))) << "no CJK font";
    // Time table: switched on, clock 2026-03-14 09:30:15, scene 2 at 08:15:05, scene 0 at 21:40:00.
    QByteArray table(160, char(0xFF));
    // Date and time are stored with decimal digits as hex digits: 0x26, 0x03, 0x14 is 2026-03-14
    // and 0x09, 0x30, 0x15 is 09:30:15.
    table.replace(0, 10, bytes({0x5B, 2, 0x26, 0x03, 0x14, 6, 0x09, 0x30, 0x15, 0}));
    for (int i = 10; i < 32; ++i)
        table[i] = 0;
    // The table keeps three parallel columns: hour and minute from byte 32, scene number from 96,
    // seconds from 128. Entry 0 is 08:15, scene 2, second 05; entry 1 is 21:40, scene 0, second
    // 00. Entries not written here stay 0xFF.
    table.replace(32, 4, bytes({0x08, 0x15, 0x21, 0x40}));
    table.replace(96, 2, bytes({2, 0}));
    table.replace(128, 2, bytes({0x05, 0x00}));
    put(0x13110000, table);
    DeviceControllerTimeTableOfScenes reader(proxy(), 2.0);
    ASSERT_TRUE(read(reader));
    StateModel::TimeTableOfScenes stored;
    GlobalTest::controlData(device)->getTimeTableOfScenes(stored);

    QMap<int, StateModel::DeviceScenesData> presets;
    for (int i = 0; i < 3; ++i) {
        StateModel::DeviceScenesData p;
        p.setScenesNo(i);
        p.setIsAvailable(true);
        p.getRenameScenes().setRename(i == 2 ? QStringLiteral("晚间场景") : QString());
        presets.insert(i, p);
    }
    PlayScene play(nullptr, QStringLiteral("Play"));
    play.initSceneTimeTable(&presets);
    play.setScenesIsExit({true, true, true});
    // The stored times are applied after the rows have been set up from the presets.
    play.setPlayScenesTime(stored);
    expose(&play);
    EXPECT_TRUE(play.isEnabledSceneTimeTabled());
    EXPECT_EQ(play.hardTime(), QDateTime(QDate(2026, 3, 14), QTime(9, 30, 15)));
    // Fatal, because the lines below index the rows.
    ASSERT_EQ(play.rowTimeEdits().size(), 3);
    // Rows are ordered by scene number and not by table entry, so entry 0 shows up in row 2 and
    // entry 1 in row 0.
    EXPECT_EQ(play.rowTimeEdits()[2]->time(), QTime(8, 15, 5));
    EXPECT_EQ(play.rowTimeEdits()[0]->time(), QTime(21, 40, 0));
    EXPECT_TRUE(play.rowCheckBoxes()[2]->isChecked());
    // No table entry names scene 1, so its row stays unchecked.
    EXPECT_FALSE(play.rowCheckBoxes()[1]->isChecked());
    WidgetTest::checkScreenshot(&play, QStringLiteral("e2e_system_playscene"),
                                {static_cast<QWidget *>(play.rowCheckBoxes()[2]), play.rowTimeEdits()[2],
                                 play.systemTimeLabel()});

    // Diagnostics: the device's own text, one normal row and two abnormal ones in Chinese.
    QByteArray text = QStringLiteral("Item:Result:Status;风扇:正常:normal;电源:电压低:warning;温度:91:error;").toUtf8();
    // The text is padded with zero bytes to the full register length, counted in UTF-8 bytes and
    // not in characters.
    put(DeviceControllerDiagnostics::DiagnosticsRegister, text.leftJustified(DeviceControllerDiagnostics::DiagnosticsLength, '\0'));
    DeviceControllerDiagnostics diagnostics(proxy(), 2.0);
    ASSERT_TRUE(read(diagnostics));
    QList<QStringList> rows = GlobalTest::controlData(device)->getDiagnosticsInfo()->getDiagnosticsInfo();
    // The model keeps the title and all three rows; leaving out the normal one is the frame's
    // work.
    ASSERT_EQ(rows.size(), 4);
    DiagnosticsMainFrame frame(nullptr, QStringLiteral("Diagnostic"));
    frame.setDiagnosticsList(rows);
    expose(&frame);
    const QList<QWidget *> items = frame.list()->items();
    ASSERT_EQ(items.size(), 3); // title, warning, error: the normal fan row is left out
    // The cast is unchecked and relies on each item of the list being a DiagnosticsListItem.
    const auto cells = [](QWidget *w) { return static_cast<DiagnosticsListItem *>(w)->cells(); };
    EXPECT_EQ(cells(items[1])[0]->text(), QStringLiteral("电源"));
    // The colour sits on the result cell and follows the status word: this one belongs to warning,
    // the one below to error. It is matched as text, so the spacing inside rgb() matters.
    EXPECT_TRUE(cells(items[1])[1]->styleSheet().contains("rgb(225, 139, 63)"));
    EXPECT_EQ(cells(items[2])[1]->text(), QStringLiteral("91"));
    EXPECT_TRUE(cells(items[2])[1]->styleSheet().contains("rgb(205, 73, 73)"));
    WidgetTest::checkScreenshot(&frame, QStringLiteral("e2e_system_diagnostics"),
                                {static_cast<QWidget *>(cells(items[1])[0]), cells(items[1])[1], cells(items[2])[1]});
}
