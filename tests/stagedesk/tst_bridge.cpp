#include "stagedeskfixture.h"

#include <devicebookmodel.h>
#include <logcapture.h>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

QStringList g_notices;
void recordNotice(const QString &text)
{
    g_notices << text;
}

} // namespace

class Bridge : public StageDeskFixture
{
};

TEST_F(Bridge, AnEmptyListIsAnsweredTrueWithoutACall)
{
    EXPECT_TRUE(SendWriteMsgToController::sendWriteMsgToController(QList<DeviceBaseInfo>{}, key(28, 0x1000)));
    EXPECT_TRUE(SendWriteMsgToController::sendReadMsgToController(QList<DeviceBaseInfo>{}, key(28, 0)));
    EXPECT_TRUE(sink.calls.isEmpty());

    // An empty map still goes to the controller, which decides.
    sink.answer = false;
    EXPECT_FALSE(SendWriteMsgToController::sendWriteMsgToController(SendWriteMsgToController::CommandMap{}));
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_TRUE(sink.calls.first().devices.isEmpty());
}

TEST_F(Bridge, TheSameDeviceTwiceIsOneRequestWithTheKey)
{
    const DeviceBaseInfo a = makeDevice(QStringLiteral("A"));
    const DeviceBaseInfo b = makeDevice(QStringLiteral("B"));
    SendWriteMsgToController::sendWriteMsgToController(QList<DeviceBaseInfo>{a, b, a}, key(28, 0x1000));
    ASSERT_EQ(sink.calls.size(), 1);
    const auto &call = sink.calls.first();
    EXPECT_EQ(call.kind, QStringLiteral("write"));
    ASSERT_EQ(call.devices.size(), 2);
    for (const CommonType::ST_CmdType &k : call.devices) {
        EXPECT_EQ(int(k.masterCmd), 28);
        EXPECT_EQ(k.subCmd, 0x1000);
    }
}

TEST_F(Bridge, WritesCarryTheRegistryRecordAndReadsTheCallersRecord)
{
    DeviceBaseInfo registered = makeDevice(QStringLiteral("A"));
    registered.setIsOnlineState(true);
    registered.setDeviceName(QStringLiteral("Registered"));
    StateModel::DeviceBookModel::getInstance()->addDevice(registered);
    const DeviceBaseInfo callers = makeDevice(QStringLiteral("A")); // offline, another name
    const DeviceBaseInfo unknown = makeDevice(QStringLiteral("Z"));

    SendWriteMsgToController::sendWriteMsgToController(QList<DeviceBaseInfo>{callers, unknown}, key(9, 0));
    SendWriteMsgToController::sendReadMsgToController(QList<DeviceBaseInfo>{callers, unknown}, key(9, 0));
    SendWriteMsgToController::sendWriteMsgToController(callers, key(9, 0));
    ASSERT_EQ(sink.calls.size(), 3);

    const auto written = sink.calls.at(0).devices.keys();
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written.at(0).getDeviceName(), QStringLiteral("Registered"));
    EXPECT_TRUE(written.at(0).getIsOnlineState());
    EXPECT_EQ(written.at(1).getDeviceName(), unknown.getDeviceName()); // not registered: unchanged

    EXPECT_EQ(sink.calls.at(1).kind, QStringLiteral("read"));
    EXPECT_EQ(sink.calls.at(1).devices.firstKey().getDeviceName(), callers.getDeviceName());
    EXPECT_FALSE(sink.calls.at(1).devices.firstKey().getIsOnlineState());
    // The single-device write hands the record on as the caller has it.
    EXPECT_EQ(sink.calls.at(2).devices.firstKey().getDeviceName(), callers.getDeviceName());
}

TEST_F(Bridge, StopPassesTheListOn)
{
    const QList<DeviceBaseInfo> devices{makeDevice(QStringLiteral("A")), makeDevice(QStringLiteral("A"))};
    SendWriteMsgToController::sendStopMsgToController(devices);
    ASSERT_EQ(sink.calls.size(), 1);
    EXPECT_EQ(sink.calls.first().kind, QStringLiteral("stop"));
    EXPECT_EQ(sink.calls.first().stopped.size(), 2);
}

TEST_F(Bridge, ARefusalIsLoggedWithKeyAndDevicesAndShownOnceForAnOnlineRealDevice)
{
    g_notices.clear();
    SendWriteMsgToController::setRefusalNotice(&recordNotice);
    sink.answer = false;
    logcapture::QtMessageCapture capture;

    DeviceBaseInfo virtualDevice = makeDevice(QStringLiteral("V"));
    virtualDevice.setIsOnlineState(true);
    virtualDevice.setIsVirtualDevice(true);
    EXPECT_FALSE(SendWriteMsgToController::sendWriteMsgToController(virtualDevice, key(28, 0x1000)));
    EXPECT_TRUE(g_notices.isEmpty());
    ASSERT_FALSE(capture.messages().isEmpty());
    EXPECT_TRUE(capture.messages().last().contains(QStringLiteral("(28, 0x1000)")));
    EXPECT_TRUE(capture.messages().last().contains(QStringLiteral("V/20001/0")));

    DeviceBaseInfo real = makeDevice(QStringLiteral("R"));
    real.setIsOnlineState(true);
    EXPECT_FALSE(SendWriteMsgToController::sendWriteMsgToController(real, key(28, 0)));
    EXPECT_FALSE(SendWriteMsgToController::sendReadMsgToController(real, key(28, 0)));
    EXPECT_EQ(g_notices.size(), 1);
}

TEST_F(Bridge, TheMainControllerRefusesAWriteWhoseFirstRegisteredDeviceIsVirtual)
{
    SendWriteMsgToController::setCommandSink(nullptr);
    DeviceBaseInfo registered = makeDevice(QStringLiteral("A"));
    registered.setIsVirtualDevice(true);
    registered.setIsOnlineState(true);
    StateModel::DeviceBookModel::getInstance()->addDevice(registered);
    DeviceBaseInfo second = makeDevice(QStringLiteral("B"));
    second.setIsOnlineState(true);

    // The caller's record of A says "real"; the registry's says virtual, and it is first.
    EXPECT_FALSE(SendWriteMsgToController::sendWriteMsgToController(
        QList<DeviceBaseInfo>{second, makeDevice(QStringLiteral("A"))}, key(28, 0x1000)));
}
