// The window controllers on register images: the window table in its three layouts and
// the single-field writes, the extended records, clones, transparency and window image
// quality. Every case checks registers, lengths, payloads and one report per request.

#include "sub16support.h"

#include <devicecontrollertransparent.h>
#include <devicecontrollerwindow.h>
#include <devicecontrollerwindowcloneinfo.h>
#include <devicecontrollerwindowexinfo.h>
#include <devicecontrollerwindowimgquality.h>
#include <edidata.h>
#include <mvrdatainfo.h>
#include <outputinfo.h>
#include <stitchingwindow.h>

using namespace DevControlTest;
using namespace Sub16Test;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::RegisterImageResponder;
using StateModel::StitchingWindow;

namespace {

constexpr quint32 TableRegister = 0x13020000;
constexpr quint32 ExRegister = 0x13022000;
constexpr quint32 RecordOf2 = 0x13020010 + 48 * 2;

StitchingWindow window(int number, bool on, int priority = 1)
{
    StitchingWindow w;
    w.setWindowNum(number);
    w.setSwitch(on);
    w.setWindowPriority(priority);
    w.setHardGroupNo(1);
    w.setInputSourceType(EInputSourceType(1));
    w.setInputSourceNo(2);
    w.setBkgEnable(0x105);
    w.setRotationEffect(CommonType::EM_WINDOW_WHIRL_VERTICAL);
    w.setMaskSwitch(true);
    w.setMask(QRect(QPoint(10, 20), QPoint(109, 69)));
    return w;
}

// Windows 0 and 4 open, window 2 closed and being edited.
void giveThreeWindows(const DeviceBaseInfo &device)
{
    StateModel::DeviceScenesData *scene = editScene(device);
    scene->setWindowsList({window(0, true), window(2, false), window(4, true)});
    scene->setWindowImageQualityNo(2);
}

QList<QPair<quint32, int>> writesSeen(const RegisterImageResponder &images)
{
    QList<QPair<quint32, int>> seen;
    for (const RegisterImageResponder::WriteRecord &w : images.writes())
        seen.append({w.address, w.data.size()});
    return seen;
}

class WindowWrites : public ControllerFixture
{
protected:
    void SetUp() override
    {
        // The Kovra takes the separate input-source write and has a window limit of 8.
        resetAll({StateModelTest::Capability{QStringLiteral("2.0"), ModelKovra, QStringLiteral("Kovra"), 2,
                                             {{QStringLiteral("windowProperty"),
                                               {{QStringLiteral("isSupportSendSwitchSignal"), QStringLiteral("true")},
                                                {QStringLiteral("WindowCount"), QStringLiteral("8")}}}}}});
    }
    void TearDown() override
    {
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }
};

struct TableRow
{
    const char *name;
    int model;
    double version;
    int subCmd;
    QList<QPair<quint32, int>> expected; // register, length, in order
};

const QList<QPair<quint32, int>> table10 = {{TableRegister, 3 * 47 + 1}};
const QList<QPair<quint32, int>> table = {{TableRegister, 3 * 48 + 16}};
const QList<QPair<quint32, int>> tableAndEx = {{TableRegister, 3 * 48 + 16}, {ExRegister, 3 * 128}};
const QList<QPair<quint32, int>> onOff = {{RecordOf2, 1}};
const QList<QPair<quint32, int>> background = {{RecordOf2 + 21, 1}};
const QList<QPair<quint32, int>> onOffThenBackground = {{RecordOf2, 1}, {RecordOf2 + 21, 1}};
const QList<QPair<quint32, int>> source = {{RecordOf2 + 2, 3}};
const QList<QPair<quint32, int>> mask = {{RecordOf2 + 30, 17}};
const QList<QPair<quint32, int>> rotation = {{RecordOf2 + 28, 1}};

} // namespace

TEST_P(WindowWrites, EachSubCommandWritesItsRegistersForEveryProtocol)
{
    const QList<TableRow> rows = {
        {"1.0 on/off", ModelWG3, 1.0, 1, onOff},
        {"1.0 source", ModelWG3, 1.0, 4, table10},
        {"1.0 move", ModelWG3, 1.0, 0x1000, table10},
        {"1.1 background", ModelWF7L, 1.1, 2, background},
        {"1.1 source", ModelWF7L, 1.1, 4, table},
        {"1.1 move", ModelWF7L, 1.1, 0x1000, table},
        {"2.1 on/off", ModelWF7L, 2.1, 1, onOff},
        {"2.1 background", ModelWF7L, 2.1, 2, background},
        {"2.1 source without the field write", ModelWF7L, 2.1, 4, tableAndEx},
        {"2.1 on/off then background", ModelWF7L, 2.1, 16, onOffThenBackground},
        {"2.1 mask", ModelWF7L, 2.1, 32, mask},
        {"2.1 rotation", ModelWF7L, 2.1, 512, rotation},
        {"2.1 move", ModelWF7L, 2.1, 0x1000, tableAndEx},
        {"2.1 other sub-command", ModelWF7L, 2.1, 8, table},
        {"Kovra source field", ModelKovra, 2.0, 4, source},
        {"Kovra move", ModelKovra, 2.0, 0x1000, tableAndEx},
        {"Kovra mask", ModelKovra, 2.0, 32, mask},
    };
    for (const TableRow &row : rows) {
        SCOPED_TRACE(row.name);
        images.clearRecords();
        const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1, row.model, row.version);
        giveThreeWindows(device);
        Reports reports;
        DeviceControllerWindow controller(DevControl::serverProxy(), row.version);
        controller.setDevDataList({device});
        controller.writeDeviceInfo(row.subCmd);
        ASSERT_TRUE(waitForReport(reports));
        EXPECT_EQ(writesSeen(images), row.expected);
        ASSERT_EQ(reports.count(), 1);
        EXPECT_TRUE(reports.success(0));
        ASSERT_EQ(reports.results(0).size(), 1);
        EXPECT_EQ(reports.results(0).first().operationType, CommonType::SYSMDL_OPERATE_WRITE);
        resetAll({StateModelTest::Capability{QStringLiteral("2.0"), ModelKovra, QStringLiteral("Kovra"), 2,
                                             {{QStringLiteral("windowProperty"),
                                               {{QStringLiteral("isSupportSendSwitchSignal"), QStringLiteral("true")},
                                                {QStringLiteral("WindowCount"), QStringLiteral("8")}}}}}});
    }
}

TEST_P(WindowWrites, TableHeadersFollowTheProtocol)
{
    struct Row
    {
        const char *name;
        int model;
        double version;
        QByteArray head;
    };
    const QList<Row> rows = {
        {"1.0: total", ModelWG3, 1.0, hex("05")},
        {"1.1: total, count", ModelWF7L, 1.1, hex("05 03 0000000000000000000000000000")},
        {"2.1: count, total", ModelWF7L, 2.1, hex("03 05 0000000000000000000000000000")},
        {"Kovra: limit, total", ModelKovra, 2.0, hex("08 05 0000000000000000000000000000")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        images.clearRecords();
        const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1, row.model, row.version);
        giveThreeWindows(device);
        Reports reports;
        DeviceControllerWindow controller(DevControl::serverProxy(), row.version);
        controller.setDevDataList({device});
        controller.writeDeviceInfo(0x1000);
        ASSERT_TRUE(waitForReport(reports));
        const QList<RegisterImageResponder::WriteRecord> writes = images.writesTo(TableRegister);
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes.first().data.left(row.head.size()).toHex(' '), row.head.toHex(' '));
    }
}

TEST_P(WindowWrites, AnEmptySceneStillSendsTheHeader)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1, ModelWF7L, 2.1);
    Reports reports;
    DeviceControllerWindow controller(DevControl::serverProxy(), 2.1);
    controller.setDevDataList({device});
    controller.writeDeviceInfo(8);
    ASSERT_TRUE(waitForReport(reports));
    const auto writes = images.writesTo(TableRegister);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.first().data, hex("00 01 0000000000000000000000000000"));
}

TEST_P(WindowWrites, FieldGoldens)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1, ModelKovra, 2.0);
    giveThreeWindows(device);
    DeviceControllerWindow controller(DevControl::serverProxy(), 2.0);
    {
        Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(32);
        ASSERT_TRUE(waitForReport(reports));
    }
    {
        Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(4);
        ASSERT_TRUE(waitForReport(reports));
    }
    {
        Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(2);
        ASSERT_TRUE(waitForReport(reports));
    }
    // Mask (10,20)-(109,69) on: A8, then left, top, width, height.
    EXPECT_EQ(images.writesTo(RecordOf2 + 30).value(0).data, hex("A8 0A000000 14000000 64000000 32000000"));
    // Group, priority + 2 on a Kovra, source code of type 1 number 2.
    EXPECT_EQ(images.writesTo(RecordOf2 + 2).value(0).data, hex("01 03 12"));
    // Only the low byte of the background value.
    EXPECT_EQ(images.writesTo(RecordOf2 + 21).value(0).data, hex("05"));
}

TEST_P(WindowWrites, TheExtendedRecordsWaitForTheTableAndTheResultForBoth)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1, ModelWF7L, 2.1);
    giveThreeWindows(device);
    images.setFault(ExRegister, RegisterImageResponder::Fault::Held);
    Reports reports;
    DeviceControllerWindow controller(DevControl::serverProxy(), 2.1);
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0x1000);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(ExRegister).size() == 1; }));
    EXPECT_EQ(images.writesTo(TableRegister).size(), 1);
    EXPECT_EQ(reports.count(), 0);
    fake.releaseHeld();
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_TRUE(reports.success(0));
}

TEST_P(WindowWrites, FailuresEndTheDeviceWithOneFailedResult)
{
    // A: the table is refused by the device; B: its edited window is missing; C: no
    // scene at all. Only D goes through.
    const DeviceBaseInfo a = addDevice(QStringLiteral("pa"), 1, ModelWF7L, 2.1);
    const DeviceBaseInfo b = addDevice(QStringLiteral("pb"), 2, ModelWF7L, 2.1);
    const DeviceBaseInfo c = addDevice(QStringLiteral("pc"), 3, ModelWF7L, 2.1, false);
    const DeviceBaseInfo d = addDevice(QStringLiteral("pd"), 4, ModelWF7L, 2.1);
    for (const DeviceBaseInfo &dev : {a, b, d})
        giveThreeWindows(dev);
    editScene(b)->setWindowImageQualityNo(7);
    images.setFault(keyOf(a), RecordOf2, RegisterImageResponder::Fault::AckError);
    Reports reports;
    DeviceControllerWindow controller(DevControl::serverProxy(), 2.1);
    controller.setDevDataList({a, b, c, d});
    controller.writeDeviceInfo(16);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_FALSE(reports.success(0));
    QMap<QString, bool> outcome;
    for (const StateModel::st_ResultData &r : reports.results(0))
        outcome.insert(r.device.getCommPortName(), r.success);
    EXPECT_EQ(outcome, (QMap<QString, bool>{{"pa", false}, {"pb", false}, {"pc", false}, {"pd", true}}));
    // A stopped after the refused switch write, B and C sent nothing, D sent both.
    EXPECT_EQ(images.writesTo(RecordOf2 + 21).size(), 1);
    EXPECT_EQ(images.writes().size(), 3);
    EXPECT_EQ(reports.count(), 1);
}

TEST_P(WindowWrites, TransparencyTakesWindowAndValueFromTheCommand)
{
    const DeviceBaseInfo a = addDevice(QStringLiteral("pa"), 1);
    const DeviceBaseInfo b = addDevice(QStringLiteral("pb"), 2);
    DeviceControllerTransparent controller(DevControl::serverProxy(), 2.0);
    {
        Reports reports;
        controller.setDevDataList({a, b});
        controller.writeDeviceInfo(0x00030050);
        ASSERT_TRUE(waitForReport(reports));
        EXPECT_TRUE(reports.success(0));
        EXPECT_EQ(reports.results(0).size(), 2);
    }
    const auto writes = images.writesTo(0x130200CF);
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes.at(0).data, hex("50"));
    EXPECT_EQ(writes.at(1).data, hex("50"));
    images.clearRecords();
    Reports reports;
    controller.setDevDataList({a});
    controller.writeDeviceInfo(0x00010123);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_EQ(images.writesTo(0x1302003F + 48).value(0).data, hex("23"));
}

TEST_P(WindowWrites, ClonesAndAMixedOutcomeFails)
{
    const DeviceBaseInfo kovra = addDevice(QStringLiteral("pk"), 1, ModelKovra, 2.0);
    const DeviceBaseInfo plain = addDevice(QStringLiteral("pp"), 2);
    StateModel::WindowCloneInfo clone;
    clone.setOrgWindowId(1);
    clone.setCloneType(CommonType::EM_WINDOW_CLONE_COPY);
    clone.setPriority(3);
    clone.setStartX(100);
    editScene(kovra)->setWindowCloneInfoList({clone, clone});
    images.setFault(keyOf(kovra), 0x13021000, RegisterImageResponder::Fault::AckError);
    Reports reports;
    DeviceControllerWindowCloneInfo controller(DevControl::serverProxy(), 2.0);
    EXPECT_TRUE(controller.isNeedRefreshWhenStart());
    controller.setDevDataList({kovra, plain});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(waitForReport(reports));
    // The failed first device keeps the whole request failed, the later success
    // notwithstanding.
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 2);
    const auto writes = images.writesTo(0x13021000);
    ASSERT_EQ(writes.size(), 2);
    const QByteArray kovraTable = writes.at(0).key.commPort == "pk" ? writes.at(0).data : writes.at(1).data;
    const QByteArray plainTable = writes.at(0).key.commPort == "pp" ? writes.at(0).data : writes.at(1).data;
    ASSERT_EQ(kovraTable.size(), 65);
    EXPECT_EQ(quint8(kovraTable.at(0)), 2);
    EXPECT_EQ(quint8(kovraTable.at(1 + 2)), 5);  // priority 3 + 2
    EXPECT_EQ(quint8(kovraTable.at(33 + 2)), 5);
    EXPECT_EQ(plainTable, hex("00"));
}

TEST_P(WindowWrites, ExtendedReadUpdatesOnlyTheWindowsTheReplyHolds)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    QList<StitchingWindow> windows;
    for (int i = 0; i < 9; ++i) {
        StitchingWindow w = window(i, true);
        w.setIsShowShadow(true);
        w.setShadowXValue(40 + i);
        windows.append(w);
    }
    editScene(device)->setWindowsList(windows);
    // The device holds records that switch the shadow off.
    images.setBytes(keyOf(device), ExRegister, QByteArray(896, '\0'));
    Reports reports;
    DeviceControllerWindowExInfo controller(DevControl::serverProxy(), 2.0);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(images.readsOf(ExRegister).value(0).length, 896);
    QList<StitchingWindow> after;
    editScene(device)->getWindowsList(after);
    ASSERT_EQ(after.size(), 9);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(after.at(i).getIsShowShadow()) << i;
    for (int i = 7; i < 9; ++i) {
        EXPECT_TRUE(after.at(i).getIsShowShadow()) << i;
        EXPECT_EQ(after.at(i).getShadowXValue(), 40 + i);
    }
}

TEST_P(WindowWrites, ExtendedReadFailuresLeaveTheSceneAlone)
{
    const DeviceBaseInfo shortReply = addDevice(QStringLiteral("pa"), 1);
    const DeviceBaseInfo noScene = addDevice(QStringLiteral("pb"), 2, ModelWF7L, 2.0, false);
    StitchingWindow w = window(0, true);
    w.setIsShowShadow(true);
    editScene(shortReply)->setWindowsList({w});
    images.setFault(keyOf(shortReply), ExRegister, RegisterImageResponder::Fault::OneShort);
    Reports reports;
    DeviceControllerWindowExInfo controller(DevControl::serverProxy(), 2.0);
    controller.setDevDataList({shortReply, noScene});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 2);
    for (const StateModel::st_ResultData &r : reports.results(0))
        EXPECT_FALSE(r.success);
    QList<StitchingWindow> after;
    editScene(shortReply)->getWindowsList(after);
    EXPECT_TRUE(after.value(0).getIsShowShadow());
}

TEST_P(WindowWrites, ShadowAndCutKeepTheBorders)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    StitchingWindow w = window(2, true);
    w.setIsShowShadow(true);
    w.setShadowXValue(5);
    w.setShadowYValue(6);
    w.setShadowWidth(300);
    w.setShadowHeight(200);
    w.setShadowOpacity(80);
    w.setShadowColor(QColor(1, 2, 3));
    w.setShadowBlurWidth(9);
    w.setCutEnable(true);
    w.setCutXValue(11);
    w.setCutYValue(12);
    w.setBkgThreshold(0x1234);
    w.setForeBkgThreshold(0x0506);
    w.setBorderSwitch(true);
    w.setBorderWidth(7);
    w.setBorderColor(QColor(200, 100, 50));
    editScene(device)->setWindowsList({window(0, true), w});
    editScene(device)->setWindowImageQualityNo(2);
    DeviceControllerWindowExInfo controller(DevControl::serverProxy(), 2.0);
    {
        Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(8);
        ASSERT_TRUE(waitForReport(reports));
        EXPECT_TRUE(reports.success(0));
    }
    {
        Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(waitForReport(reports));
    }
    const QByteArray shape = images.writesTo(0x13022116).value(0).data;
    ASSERT_EQ(shape.size(), 106);
    EXPECT_EQ(shape.left(42).toHex(' '),
              hex("A8 05000000 06000000 2C010000 C8000000 50 010203 09 000000 A8 03 0B000000 0C000000 000000 3412 "
                  "0605")
                  .toHex(' '));
    const QByteArray whole = images.writesTo(ExRegister).value(0).data;
    ASSERT_EQ(whole.size(), 256);
    // What follows offset 64 of window 2's record is its own borders, not zeros.
    EXPECT_EQ(shape.mid(42), whole.mid(128 + 64, 64));
    EXPECT_NE(shape.mid(42), QByteArray(64, '\0'));
}

TEST_P(WindowWrites, WindowImageQualityGolden)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    StateModel::ImageQualityAdjustment q;
    q.setBright(60);
    q.setContrast(55);
    q.setSharpness(4);
    q.setSaturation(50);
    q.setHue(0x0102);
    q.setRedBright(10);
    q.setGreenBright(20);
    q.setBlueBright(30);
    q.setColorTemperature(6500);
    q.setRedContrast(40);
    q.setGreenContrast(50);
    q.setBlueContrast(60);
    q.setMonochromaSwitch(true);
    q.setColorInvertSwitch(false);
    q.setGamma(2.2);
    StateModel::WindowImageQualityData record;
    record.setWindowsNo(2);
    record.setImageQuality(q);
    editScene(device)->setWindowsQuality({record});
    editScene(device)->setWindowImageQualityNo(2);
    DeviceControllerWindowImgQuality controller(DevControl::serverProxy(), 2.0);
    {
        Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(waitForReport(reports));
        EXPECT_TRUE(reports.success(0));
    }
    EXPECT_EQ(images.writesTo(0x13050429).value(0).data.toHex(' '),
              hex("02 3C 37 04 32 02 01 00 0A 14 1E 64 19 28 32 3C 01 00 DC 00").toHex(' '));

    // Gamma is rounded (0.995 -> 100), so a value read back and saved is unchanged.
    q.setGamma(0.995);
    record.setImageQuality(q);
    editScene(device)->setWindowsQuality({record});
    QByteArray bytes;
    DeviceControllerWindowImgQuality::imageOutputQualityAdjustmentToBytes(q, &bytes, 2);
    EXPECT_EQ(quint8(bytes.at(18)), 100);

    // No record for the edited window: nothing to send, a success.
    images.clearRecords();
    editScene(device)->setWindowImageQualityNo(5);
    Reports reports;
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_TRUE(images.writes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothModes, WindowWrites,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
