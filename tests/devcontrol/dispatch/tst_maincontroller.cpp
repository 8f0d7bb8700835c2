// The main controller and the adapters behind it, on the threaded fake proxy with
// register images: grouping, filtering, the full refresh and its single report, the
// stop flag and the web-service jobs.

#include "dispatchworld.h"

#include <devicecontrollerbase.h>
#include <dispatch/controladapterbase.h>
#include <dispatch/maincontroller.h>
#include <httpclientproxy.h>
#include <logcapture.h>
#include <qtwait.h>
#include <resultmodel.h>
#include <scriptedhttpserver.h>

#include <QSignalSpy>
#include <QTimer>

using namespace SYSTEM_CONTROL;
using DevControlTest::makeDevice;
using StateModel::DeviceBaseInfo;

namespace {

constexpr quint32 GlobalBlock = 0x13000000;

CommonType::ST_CmdType command(CommonType::em_SYSMDL_DATA_TYPE type, int sub)
{
    return CommonType::ST_CmdType{type, sub};
}

class MainControllerTest : public ::testing::Test
{
protected:
    // The world, the main controller and the result model are shared by the tests, so each one
    // starts by undoing what an earlier test may have left. A running flag still set would make
    // the next refresh be refused, and a short watchdog would cut off a slow one.
    MainControllerTest() : w(DispatchTest::world()), main(MainController::getInstance())
    {
        qRegisterMetaType<QList<StateModel::ST_ResultData>>("QList<ST_ResultData>");
        w.restoreResponder();
        w.fake.clearSent();
        w.images.clearRecords();
        ControlAdapterBase::setRefreshWatchdogMs(ControlAdapterBase::DefaultRefreshWatchdogMs);
        StateModel::ResultModel::getInstance()->setIsRuning(false);
        StateModel::ResultModel::getInstance()->setIsNotifyResult(true);
    }
    // Completions left over from this test would reach the next one's counters and spies, so the
    // destructor waits until nothing is pending.
    ~MainControllerTest() override
    {
        w.restoreResponder();
        // Let every outstanding completion land before the next test.
        w.fake.setHoldCompletions(false);
        // Holding is switched off before the release; otherwise a package finishing in between
        // would be held again and the wait below would not reach zero.
        w.fake.releaseHeld();
        LumeoTest::waitUntil([&] { return w.fake.pendingCount() == 0; });
        ControlAdapterBase::setRefreshWatchdogMs(ControlAdapterBase::DefaultRefreshWatchdogMs);
    }

    // Ports of the packages sent so far, in order.
    QStringList sentPorts(quint32 address = 0) const
    {
        // Address 0 means no filter. A device is listed once for each package sent to it, so a
        // refresh gives repeated entries.
        QStringList out;
        for (const auto &record : w.fake.sentPackages())
            if (!address || record.registerAddress == address)
                out.append(record.deviceKey);
        return out;
    }
    // Counts the packages sent to one register address, whatever device they went to.
    int sentTo(quint32 address) const
    {
        int n = 0;
        for (const auto &record : w.fake.sentPackages())
            n += record.registerAddress == address;
        return n;
    }

    DispatchTest::World &w;
    MainController *main;
};

// An empty map is a failure for a write but a success for a read. A virtual device at the front of
// the map refuses the whole call: "AAA" sorts before "ZZZ", so the real device gets nothing
// either.
TEST_F(MainControllerTest, EmptyMapsAndVirtualFirstDevice)
{
    EXPECT_FALSE(main->write({}));
    EXPECT_TRUE(main->read({}));

    DeviceBaseInfo virt = makeDevice("AAA", 1);
    virt.setIsVirtualDevice(true);
    MainController::DeviceCommandMap map;
    map.insert(virt, command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 10));
    map.insert(makeDevice("ZZZ", 1), command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 10));
    EXPECT_FALSE(main->write(map));
    EXPECT_FALSE(main->read(map));
    EXPECT_EQ(w.fake.sentCount(), 0);
}

TEST_F(MainControllerTest, WriteGroupsByKeyInKeyOrderAndLeavesOutVirtualOfflineAndUnknown)
{
    DeviceBaseInfo offline = makeDevice("OFF", 1, 0x6202, 2.0);
    offline.setIsOnlineState(false);
    DeviceBaseInfo laterVirtual = makeDevice("VIRT", 1, 0x6202, 2.0);
    laterVirtual.setIsVirtualDevice(true);
    MainController::DeviceCommandMap map;
    map.insert(makeDevice("A-YH3-30", 1, 0x7104, 3.0), command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 10));
    map.insert(makeDevice("B-WF7L-20", 1, 0x6202, 2.0), command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 10));
    map.insert(makeDevice("C-UNKNOWN", 1, 0x6210, 2.0), command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 10));
    map.insert(offline, command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 10));
    map.insert(laterVirtual, command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 10));
    // A precondition of the test: with a virtual device in front the whole write would be refused,
    // and leaving out a later one would not be tested.
    ASSERT_FALSE(map.firstKey().getIsVirtualDevice());

    logcapture::QtMessageCapture log;
    // The write succeeds although just two of the five devices are served: the unknown model, the
    // offline device and the virtual one are left out without failing the call.
    EXPECT_TRUE(main->write(map));
    // (2.0, 0x6202) sorts before (3.0, 0x7104).
    EXPECT_EQ(sentPorts(), (QStringList{"B-WF7L-20", "A-YH3-30"}));
    EXPECT_TRUE(log.messages().join('\n').contains(QStringLiteral("[Lumeo]::MainControl::write device offline")));
    EXPECT_TRUE(w.fake.waitForCompleted(2));
}

// Both devices have the same protocol version and model, so they form one group. The values 7 and
// 60 differ to show which command is used: both packages carry the single byte 7, from P1, which
// sorts first.
TEST_F(MainControllerTest, FirstDevicesCommandServesTheWholeGroup)
{
    MainController::DeviceCommandMap map;
    map.insert(makeDevice("P1", 1), command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 7));
    map.insert(makeDevice("P2", 1), command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 60));
    EXPECT_TRUE(main->write(map));
    ASSERT_EQ(w.fake.sentCount(), 2);
    for (const auto &record : w.fake.sentPackages())
        EXPECT_EQ(record.data, QByteArray(1, char(7)));
    EXPECT_TRUE(w.fake.waitForCompleted(2));
}

TEST_F(MainControllerTest, DataTypeWithoutControllerPublishesOneFailedList)
{
    // Created before the write, so that a list published during the call is caught.
    DevControlTest::Reports reports;
    MainController::DeviceCommandMap map;
    // Protocol 1.1 has no take-level controller.
    map.insert(makeDevice("Q1", 1, 0x7104, 1.1), command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 7));
    map.insert(makeDevice("Q1", 2, 0x7104, 1.1), command(CommonType::SYSMDL_DATA_TAKE_LEVEL, 7));
    logcapture::QtMessageCapture log;
    // The write itself still returns true; the caller learns of the failure from the published
    // list. That is one list with two results, one for each device, and not a list per device.
    EXPECT_TRUE(main->write(map));
    EXPECT_EQ(w.fake.sentCount(), 0);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 2);
    EXPECT_EQ(reports.results(0).at(0).dataType, 53);
    EXPECT_EQ(reports.results(0).at(0).operationType, int(CommonType::SYSMDL_OPERATE_WRITE));
    EXPECT_TRUE(log.messages().join('\n').contains(QStringLiteral("no controller")));
}

TEST_F(MainControllerTest, ReadDoesNotTestOnlineState)
{
    DeviceBaseInfo offline = makeDevice("R1", 1, 0x6202, 2.0);
    offline.setIsOnlineState(false);
    MainController::DeviceCommandMap map;
    map.insert(offline, command(CommonType::SYSMDL_DATA_GLOBAL_INFO, 0));
    // The same kind of offline device is dropped by write with a log line, while read sends its
    // package.
    EXPECT_TRUE(main->read(map));
    EXPECT_EQ(sentTo(GlobalBlock), 1);
    EXPECT_TRUE(w.fake.waitForCompleted(1));
}

// An empty list, a virtual first device and a model without an adapter each return false and also
// emit the completion signal with false, so a caller that waits for the signal is not left
// waiting. Three calls therefore give three signals.
TEST_F(MainControllerTest, RefreshEarlyExitsEachReportFailure)
{
    QSignalSpy ends(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    QList<DeviceBaseInfo> none;
    EXPECT_FALSE(main->refreshDeviceData(none));

    DeviceBaseInfo virt = makeDevice("V", 1);
    virt.setIsVirtualDevice(true);
    QList<DeviceBaseInfo> virtualFirst{virt, makeDevice("W", 1)};
    EXPECT_FALSE(main->refreshDeviceData(virtualFirst));

    QList<DeviceBaseInfo> unsupported{makeDevice("U", 1, 0x6210, 2.0)};
    EXPECT_FALSE(main->refreshDeviceData(unsupported));
    ASSERT_EQ(ends.count(), 3);
    for (const auto &end : ends)
        EXPECT_FALSE(end.at(0).toBool());
    // After a refresh whose devices all lacked an adapter, the next one is accepted.
    EXPECT_FALSE(StateModel::ResultModel::getInstance()->getIsRuning());
    EXPECT_EQ(w.fake.sentCount(), 0);
}

TEST_F(MainControllerTest, ThreeKeysReportOnceWithTheAndOfAllGroups)
{
    QSignalSpy ends(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    // The silent group costs the refresh this long, so the bound is kept short.
    ControlAdapterBase::setRefreshWatchdogMs(1500);
    // The first group (in key order) never answers; the others do.
    w.setSilent({"K1"});
    // The list is out of order on purpose. Groups go by protocol version first, so 1.0 (K1), 2.0
    // (K2) and 3.0 (K3) is the order expected below.
    QList<DeviceBaseInfo> devices{makeDevice("K3", 1, 0x7104, 3.0), makeDevice("K1", 1, 0x7102, 1.0),
                                  makeDevice("K2", 1, 0x6202, 2.0)};
    // The call returns only after its steps have ended or timed out, so the signal and the
    // packages can be checked straight away.
    const bool result = main->refreshDeviceData(devices);
    EXPECT_FALSE(result);
    ASSERT_EQ(ends.count(), 1);
    EXPECT_FALSE(ends.at(0).at(0).toBool());
    // Every group was refreshed, in key order.
    const QStringList ports = sentPorts();
    // Taking first() of an empty list is undefined, so the test stops here if nothing was sent.
    ASSERT_FALSE(ports.isEmpty());
    EXPECT_EQ(ports.first(), QStringLiteral("K1"));
    EXPECT_TRUE(ports.contains(QStringLiteral("K2")));
    EXPECT_TRUE(ports.contains(QStringLiteral("K3")));
    // indexOf finds the first package of each port, so this compares where the two groups begin
    // and not how many packages they have.
    EXPECT_LT(ports.indexOf(QStringLiteral("K2")), ports.indexOf(QStringLiteral("K3")));
    EXPECT_FALSE(StateModel::ResultModel::getInstance()->getIsRuning());
}

TEST_F(MainControllerTest, NestedRefreshIsRefusedAndHeldReadWaitsForItsStep)
{
    QSignalSpy ends(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    // Long enough that the watchdog does not end the step while its completion is held back.
    ControlAdapterBase::setRefreshWatchdogMs(10000);
    // With completions held, the first step stays unanswered until the timer callback below lets
    // it go, which gives the callback a refresh that is certain to be in progress.
    w.fake.setHoldCompletions(true);
    QList<DeviceBaseInfo> devices{makeDevice("N1", 1, 0x6202, 2.0)};
    bool nestedResult = true;
    int globalReadsWhileHeld = -1;
    int globalReadsAfter = -1;
    // Runs inside the refresh's wait, while the global-block step (the first) is out.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(StateModel::ResultModel::getInstance()->getIsRuning());
        // The nested call gets a list of its own, so it can't disturb the one the outer refresh is
        // working on.
        QList<DeviceBaseInfo> again = devices;
        nestedResult = main->refreshDeviceData(again);
        MainController::DeviceCommandMap read;
        read.insert(devices.first(), command(CommonType::SYSMDL_DATA_GLOBAL_INFO, 0));
        // True means that the read was accepted, not that it was sent: the count taken next is
        // still 1, the refresh's own package.
        EXPECT_TRUE(main->read(read));
        globalReadsWhileHeld = sentTo(GlobalBlock);
        // Without this release the outer refresh would sit in its first step until the watchdog
        // ended it. Holding ends first, so the packages of later steps complete normally.
        w.fake.setHoldCompletions(false);
        w.fake.releaseHeld();
    });
    auto *adapter = main->adapter(ST_ControlVersion(2.0, 0x6202));
    ASSERT_NE(adapter, nullptr);
    QObject probe;
    QObject::connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed,
                     &probe, [&](bool, QList<StateModel::ST_ResultData> results) {
                         if (globalReadsAfter < 0 && !results.isEmpty() && results.first().dataType == 10)
                             QTimer::singleShot(0, [&] { globalReadsAfter = sentTo(GlobalBlock); });
                     });
    main->refreshDeviceData(devices);
    EXPECT_FALSE(nestedResult);
    // The held read was not sent while its controller's step was out, and went after.
    EXPECT_EQ(globalReadsWhileHeld, 1);
    // The first read is the refresh's own step and the second is the held one. It may go out after
    // refreshDeviceData has returned, hence the wait.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return sentTo(GlobalBlock) >= 2; }));
    // Only the outer refresh reports its end (the refusal used to report a failure of
    // its own first, which its callers took for the end of the running refresh).
    ASSERT_EQ(ends.count(), 1);
    EXPECT_FALSE(StateModel::ResultModel::getInstance()->getIsRuning());
}

// A device that never answers ends the refresh after one watchdog period of 300 ms. The steps
// after the failed one are not tried, so the time does not grow with their number.
TEST_F(MainControllerTest, SilentControllerFailsTheRefreshAtTheWatchdog)
{
    QSignalSpy ends(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    ControlAdapterBase::setRefreshWatchdogMs(300);
    w.setSilent({"S1"});
    logcapture::QtMessageCapture log;
    QList<DeviceBaseInfo> devices{makeDevice("S1", 1, 0x6202, 2.0)};
    EXPECT_FALSE(main->refreshDeviceData(devices));
    ASSERT_EQ(ends.count(), 1);
    EXPECT_FALSE(ends.at(0).at(0).toBool());
    EXPECT_TRUE(log.messages().join('\n').contains(QStringLiteral("failed!")));
    // Only the first step was started.
    EXPECT_EQ(sentTo(GlobalBlock), 1);
}

// The watchdog bounds the wait for each step, not the whole refresh: a step answered within
// it is taken, however long the steps before it took together.
TEST_F(MainControllerTest, AStepAnsweredWithinTheWatchdogIsTakenAfterALongerRefresh)
{
    // Each step answers after one delay: the second step's answer comes past the watchdog
    // counted from the start of the refresh, and within it counted from its own start with
    // room for a slow build on a busy machine (the thread sanitizer took over 500 ms more).
    constexpr int kWatchdogMs = 5000;
    // The first answer comes at about 3000 ms and the second at about 6000 ms. A bound on the
    // whole refresh would cut the second off at 5000 ms, while a bound on each step leaves it 2000
    // ms to spare.
    constexpr int kReplyDelayMs = 3000;
    ControlAdapterBase::setRefreshWatchdogMs(kWatchdogMs);
    // Answers are the usual register images, only late. The fixture's destructor puts the normal
    // responder back, so the delay does not reach other tests.
    w.fake.setResponder([this](const PackageBase &package) {
        LumeoTest::FakeZelServerProxy::Reply reply = w.images.respond(package);
        reply.delayMs = kReplyDelayMs;
        return reply;
    });
    bool refreshing = true, secondStepTaken = false;
    // Declared after the flags its handler writes, so it is destroyed first. That ends the
    // connection to the result model, which outlives the test, before the flags are gone.
    QObject probe;
    QObject::connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed,
                     &probe, [&](bool, QList<StateModel::ST_ResultData> results) {
                         // Type 14 is the result of the second step. It counts only while the
                         // refresh is still running, so an answer that arrives after the call has
                         // returned does not pass for one that was taken.
                         if (refreshing && !results.isEmpty() && results.first().dataType == 14)
                             secondStepTaken = true;
                     });
    logcapture::QtMessageCapture log;
    QList<DeviceBaseInfo> devices{makeDevice("L1", 1, 0x6202, 2.0)};
    // The return value is not tested, since the test is about the second step and the absence of
    // the watchdog's log line.
    main->refreshDeviceData(devices);
    refreshing = false;
    EXPECT_TRUE(secondStepTaken) << "the refresh ended before the answer of its second step";
    EXPECT_FALSE(log.messages().join('\n').contains(QStringLiteral("failed!"))) << "the watchdog ended the refresh";
}

TEST_F(MainControllerTest, StopFlagsEachKeysAdapterOncePerPort)
{
    ControlAdapterBase *kovra = main->adapter(ST_ControlVersion(2.0, 0x6202));
    ControlAdapterBase *yh3 = main->adapter(ST_ControlVersion(3.0, 0x7104));
    ControlAdapterBase *by5 = main->adapter(ST_ControlVersion(3.0, 0x710D));
    ASSERT_TRUE(kovra && yh3 && by5);
    // True only if every controller of the adapter has the flag, so a false result means that at
    // least one is still free to send.
    auto flagged = [](ControlAdapterBase *adapter) {
        for (DeviceControllerBase *controller : adapter->controllers())
            if (!controller->isStopSendData())
                return false;
        return true;
    };
    // Three devices on one port: only the first is taken; another port's key is its own.
    QList<DeviceBaseInfo> devices{makeDevice("T1", 1, 0x6202, 2.0), makeDevice("T1", 2, 0x710D, 3.0),
                                  makeDevice("T1", 3, 0x710D, 3.0), makeDevice("T2", 1, 0x7104, 3.0)};
    main->stopSendData(devices, true);
    EXPECT_TRUE(flagged(kovra));
    EXPECT_TRUE(flagged(yh3));
    EXPECT_FALSE(flagged(by5));
    // Also the cleanup: the adapters are shared between tests, and a flag left set would carry
    // over into the next one.
    main->stopSendData(devices, false);
    EXPECT_FALSE(flagged(kovra));
    EXPECT_FALSE(flagged(yh3));
}

TEST_F(MainControllerTest, RepeatedWebJobsForwardEachSignalOnce)
{
    LumeoTest::ScriptedHttpServer server;
    ASSERT_TRUE(server.listen());
    LumeoTest::ScriptedHttpServer::Answer answer;
    answer.body = QByteArray("device log");
    server.setAnswer("/getlogfile", answer);
    HttpClientProxy::getinstance()->setDevicePort(server.port());
    QSignalSpy saved(main, &MainController::sig_saveDevicelog);
    QSignalSpy finished(main, &MainController::sig_downloadfinished);
    // The second round is the real test. If each job added another connection, the second would
    // forward its signal twice and saved would count 3 instead of 2.
    for (int job = 1; job <= 2; ++job) {
        main->dowlodeDeviceLog(QStringLiteral("127.0.0.1"));
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return finished.count() >= job; }));
        EXPECT_EQ(saved.count(), job);
    }
    EXPECT_EQ(server.requestsTo("/getlogfile").size(), 2);
    EXPECT_EQ(saved.at(1).at(0).toByteArray(), QByteArray("device log"));
    EXPECT_EQ(HttpClientProxy::getinstance()->deviceIp(), QStringLiteral("127.0.0.1"));
}

TEST_F(MainControllerTest, VersionReadersComeIntoBeingOnFirstUse)
{
    // With no devices both readers return false and send nothing.
    QList<DeviceBaseInfo> none;
    EXPECT_FALSE(main->refreshDeviceProtocolVersion(none));
    EXPECT_FALSE(main->refreshDeviceFunctionProtocolTLV(none));
    EXPECT_EQ(w.fake.sentCount(), 0);
    QList<DeviceBaseInfo> devices{makeDevice("VR", 1, 0x6202, 2.0)};
    // Set up before the read starts, because the wait below depends on seeing its result.
    QSignalSpy told(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
    EXPECT_TRUE(main->refreshDeviceProtocolVersion(devices));
    EXPECT_GT(w.fake.sentCount(), 0);
    // The version's result, and the reads it starts, end here, not in the next test.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return told.count() > 0; })) << "the version read reports";
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return w.fake.pendingCount() == 0; }));
}

// The version results start the function-protocol read of the devices at 2.0 and
// later, whose cut-function version picks the crop layout. Before, nothing called it.
TEST_F(MainControllerTest, VersionResultsStartTheFunctionProtocolRead)
{
    constexpr quint32 FunctionFileInfo = 0x13700000;
    // The read is expected only for a successful result from a device at 2.0 or later. The other
    // rows each break one of the two conditions.
    const struct
    {
        const char *what;
        double version;
        bool success;
        int before;
        int now;
    } rows[] = {
        {"answered at 2.0", 2.0, true, 0, 1},
        {"answered at 1.1", 1.1, true, 0, 0},
        {"no answer", 2.0, false, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The count is compared for each row, so packages of the row before must not be included.
        w.fake.clearSent();
        StateModel::ST_ResultData result;
        result.dataType = CommonType::SYSMDL_DATA_PROTOCOL_VERSION;
        result.operationType = 0;
        result.success = row.success;
        result.device = makeDevice("FP", 1, 0x6202, row.version);
        // The result is handed straight to the result model, as if a version read had just ended,
        // so the only packages seen are those that it sets off.
        StateModel::ResultModel::getInstance()->on_notifyResult(row.success, {result});
        // Only a row that expects a read can wait for it to appear; the others just let pending
        // work drain before the count.
        if (row.now) {
            EXPECT_TRUE(LumeoTest::waitUntil([&] { return sentTo(FunctionFileInfo) >= row.now; }));
        }
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return w.fake.pendingCount() == 0; }));
        // The wait above accepts more than one read, and this exact comparison is what catches a
        // duplicate.
        EXPECT_EQ(sentTo(FunctionFileInfo), row.now);
    }
}

// Every controller a refresh reads gives one read result list of its own type, so no
// refresh step can hang until the watchdog.
TEST_F(MainControllerTest, EveryRefreshListedControllerReportsItsType)
{
    // Covers each adapter the main controller knows, so an adapter added later is tested without a
    // change here.
    for (const ST_ControlVersion &key : main->adapterKeys()) {
        ControlAdapterBase *adapter = main->adapter(key);
        for (const auto &entry : adapter->refreshList()) {
            if (!entry.second->isNeedRefreshWhenStart())
                continue;
            // Names the protocol version, model and data type in a failure, since the assertions
            // are the same for each combination.
            SCOPED_TRACE(testing::Message() << key.protocolVersion << " / 0x" << std::hex << key.modelId << std::dec
                                            << " type " << int(entry.first));
            // Made anew for each controller, so the lists of the one before are not counted.
            DevControlTest::Reports reports;
            entry.second->setDevDataList({makeDevice("RC", 1, key.modelId, key.protocolVersion)});
            entry.second->readDeviceInfo(0);
            // Counts only read lists of this controller's own type, because other lists may be
            // published meanwhile. The empty check must come first, as first() needs an element.
            auto ofTypeCount = [&] {
                int n = 0;
                for (int i = 0; i < reports.count(); ++i) {
                    const auto results = reports.results(i);
                    n += !results.isEmpty() && results.first().dataType == entry.first
                         && results.first().operationType == CommonType::SYSMDL_OPERATE_READ;
                }
                return n;
            };
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return ofTypeCount() >= 1; }, 10000));
            // One list has arrived. Finishing the outstanding packages and running the queued
            // events gives a second list the chance to show up before the exact count.
            EXPECT_TRUE(LumeoTest::waitUntil([&] { return w.fake.pendingCount() == 0; }));
            QCoreApplication::processEvents();
            const int ofType = ofTypeCount();
            EXPECT_EQ(ofType, 1);
        }
    }
}

} // namespace
