// The pushed-data sync: relay reports parsed in the sync thread, applied on the GUI
// thread to the device that sent them, and the start/stop life cycle.

#include "devcontroltestsupport.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <packagerequestreaddata.h>
#include <prasedatamanager.h>
#include <qtwait.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <sync/applyscenedata.h>
#include <sync/syncdevdatathread.h>

#include <QSemaphore>
#include <QThread>

#include <atomic>

#include <cstring>

using namespace DevController;
using DevControlTest::makeDevice;
using StateModel::DeviceBaseInfo;

namespace {

constexpr quint32 FirstWindowRecord = 0x13020010;

class SyncTest : public ::testing::Test
{
protected:
    SyncTest()
        : fake(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread)
        , seam(&fake)
        , selected(makeDevice("SYNC", 1, 0x6202, 2.0))
        , sender(makeDevice("SYNC", 2, 0x6202, 2.0))
    {
        // Both devices share the link key "SYNC" and differ in connect ID, 1 and 2, so a report
        // reaches the right one only if its source ID is used.
        for (const DeviceBaseInfo &d : {selected, sender}) {
            StateModel::DeviceBookModel::getInstance()->addDevice(d);
            auto *model = StateModel::DeviceControlDataModel::getInstance();
            // The models are singletons that keep data from the test before, so the old entry is
            // removed before a new one is added.
            model->deleteDevBaseAndControlData(d);
            StateModel::DeviceControlData data;
            data.setCurrentScenesNo(0); // the scene pushed fields are written to
            model->addDevBaseAndControlData(d, data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(const_cast<DeviceBaseInfo &>(d), 4);
            // Each device starts with window 1 at x = 0. Tests rely on that 0 to see that a device
            // was left alone; -1 would mean that it has no windows.
            QList<StateModel::StitchingWindow> list;
            StateModel::StitchingWindow w;
            w.setWindowNum(1);
            list.append(w);
            scene(d)->setWindowsList(list);
        }
        // The selected device is deliberately not the sender, so a report applied to the current
        // selection by mistake would show.
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(selected));
        // The direct connection runs the handler on the thread that emits, so the recorded thread
        // is the one that applied the data. A queued connection would record the probe's thread
        // whatever the sync did.
        QObject::connect(
            StateModel::ResultModel::getInstance(),
            qOverload<int, int>(&StateModel::ResultModel::signal_autoSyncModelData_Changed), &probe,
            [this](int type, int) {
                if (type != CommonType::SYSMDL_DATA_WINDOW)
                    return;
                threads.append(QThread::currentThread());
                // The sender's x is read at each signal, so the list keeps the order of the
                // updates and not just the last value.
                xs.append(windowX(sender));
            },
            Qt::DirectConnection);
    }

    StateModel::DeviceScenesData *scene(const DeviceBaseInfo &d)
    {
        // The applier is used for the lookup alone and is gone when the caller uses the pointer.
        ApplyWindowData probeApplier;
        return probeApplier.getCurrentPresetDataPtr(d);
    }
    int windowX(const DeviceBaseInfo &d)
    {
        QList<StateModel::StitchingWindow> list;
        scene(d)->getWindowsList(list);
        return list.isEmpty() ? -1 : list.first().getLocation().x();
    }

    // A relay report of window 1's record from link "SYNC", source connect ID `source`.
    void report(int source, quint32 x)
    {
        // The window number is at byte 1 and x takes bytes 5 to 8 in host order; x = 111 is 6F 00
        // 00 00 on a little-endian machine.
        QByteArray record(48, char(0xFF));
        record[1] = 1;
        std::memcpy(record.data() + 5, &x, 4);
        PackageRequestReadData pack;
        pack.setDeviceKey(QStringLiteral("SYNC"));
        pack.setScrAddr(source);
        // The address travels as two halves: 0x13020010 becomes 0x1302 and 0x0010.
        pack.setHighAddr(quint16(FirstWindowRecord >> 16));
        pack.setLowAddr(quint16(FirstWindowRecord & 0xFFFF));
        pack.setData(record);
        fake.deviceAutoReportEvent(nullptr, pack);
    }

    // Declared before the seam, which holds its address, so the fake is built first and destroyed
    // last.
    LumeoTest::FakeZelServerProxy fake;
    DevControl::ScopedServerProxy seam;
    DeviceBaseInfo selected;
    DeviceBaseInfo sender;
    QObject probe;
    QList<QThread *> threads;
    QList<int> xs;
    // Filled only by the direct-link test, which adds a handler of its own for the selected
    // device.
    QList<int> selectedXs;
};

TEST_F(SyncTest, ReportsApplyInOrderOnTheGuiThreadToTheSender)
{
    SyncDevDataThreadController sync;
    sync.startSyncDevData();
    // A second worker or relay would apply each report twice, giving 111, 111, 222, 222 instead of
    // the two values expected below.
    sync.startSyncDevData(); // one worker, one relay
    report(9, 50);           // nobody registered there: dropped
    report(2, 111);
    report(2, 222);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return xs.size() >= 2; }));
    EXPECT_EQ(xs, (QList<int>{111, 222}));
    for (QThread *t : threads)
        EXPECT_EQ(t, QThread::currentThread());
    // The selected device shares the link but keeps its initial 0.
    EXPECT_EQ(windowX(selected), 0);
    sync.stopSyncDevData();
}

TEST_F(SyncTest, DirectLinkDatagramsNameNoDeviceAndGoToTheSelectedOne)
{
    QObject::connect(StateModel::ResultModel::getInstance(),
                     qOverload<int, int>(&StateModel::ResultModel::signal_autoSyncModelData_Changed), &probe,
                     [this](int type, int) {
                         if (type == CommonType::SYSMDL_DATA_WINDOW)
                             selectedXs.append(windowX(selected));
                     });
    SyncDevDataThreadController sync;
    sync.startSyncDevData();
    // The header is 18 bytes, with the address at 12 to 15 and the data length at 16 and 17. The
    // 48-byte record follows, making 66 bytes in all, and no field of the packet set here names a
    // device.
    QByteArray packet(18, '\0');
    const quint32 address = FirstWindowRecord;
    const quint16 length = 48;
    std::memcpy(packet.data() + 12, &address, 4);
    std::memcpy(packet.data() + 16, &length, 2);
    QByteArray record(48, char(0xFF));
    record[1] = 1;
    const quint32 x = 321;
    std::memcpy(record.data() + 5, &x, 4);
    packet.append(record);
    emit fake.signal_autoSyncDataPacketFromDev(packet);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return selectedXs.size() >= 1; }));
    EXPECT_EQ(selectedXs.first(), 321);
    // The mirror image of the relay case: here the selected device changes and the other one on
    // the link keeps its 0.
    EXPECT_EQ(windowX(sender), 0);
}

TEST_F(SyncTest, NothingIsParsedAfterAStopAndAQuickRestartWorks)
{
    SyncDevDataThreadController sync;
    sync.startSyncDevData();
    report(2, 10);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return xs.size() == 1; }));
    sync.stopSyncDevData();
    EXPECT_FALSE(sync.isRunning());
    // Dropped, not queued: the restart must not deliver it, so 20 is missing from the list below.
    report(2, 20); // while stopped
    sync.startSyncDevData();
    report(2, 30);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return xs.size() >= 2; }));
    EXPECT_EQ(xs, (QList<int>{10, 30}));
    // Repeated stop/start cycles keep exactly one receiver of the parser.
    for (int i = 0; i < 5; ++i) {
        sync.stopSyncDevData();
        sync.startSyncDevData();
    }
    report(2, 40);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return xs.size() >= 3; }));
    EXPECT_EQ(xs.size(), 3);
}

// A stop once waited for the sync thread without a bound, so a parse that did not end
// held the GUI thread in the stop (here until the parse gives up after 5 s). The stop
// returns after its bound now, the held record is never applied, and a start right
// after it works on a thread of its own.
TEST_F(SyncTest, AStopDuringAParseThatDoesNotEndReturnsAndARestartWorks)
{
    QThread *gui = QThread::currentThread();
    QSemaphore entered;
    QSemaphore gate;
    std::atomic<bool> hold{true};
    std::atomic<bool> parseEnded{false};
    QObject blocker;
    QObject::connect(
        ReplyParse::PraseDataManager::Instance(), &ReplyParse::PraseDataManager::signal_praseDataCompleted, &blocker,
        [&](ReplyParse::result_data *) {
            // Only the first parse off the GUI thread is held. The thread test comes first, so a
            // parse on the GUI thread does not use up the flag, and exchange lets the restarted
            // worker's parse through.
            if (QThread::currentThread() == gui || !hold.exchange(false))
                return;
            entered.release();
            // The wait has a limit, so the thread gets free even if the test fails before it opens
            // the gate.
            gate.tryAcquire(1, 5000);
            parseEnded = true;
        },
        Qt::DirectConnection);
    SyncDevDataThreadController sync;
    sync.startSyncDevData();
    report(2, 10);
    // Makes sure the worker is inside the parse before the stop, or the stop would meet an idle
    // thread and prove nothing.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return entered.available() > 0; }));
    sync.stopSyncDevData();
    EXPECT_FALSE(parseEnded) << "the stop waited for the parse to end";
    EXPECT_FALSE(sync.isRunning());
    sync.startSyncDevData();
    report(2, 30);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return xs.size() >= 1; }));
    // Opened only after 30 has been applied, which shows that the new worker does not depend on
    // the old one ending.
    gate.release();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return parseEnded.load(); }));
    // The old parse has just ended, so this is when its x = 10 could still be applied. The list
    // has to stay at 30 alone for 100 ms.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return xs == QList<int>{30}; }, 100)) << "no other report is taken";
    EXPECT_EQ(xs, (QList<int>{30}));
    sync.stopSyncDevData();
}

TEST_F(SyncTest, DestructionStopsTheThread)
{
    auto sync = std::make_unique<SyncDevDataThreadController>();
    sync->startSyncDevData();
    report(2, 5);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return xs.size() == 1; }));
    // Destroyed while running, without a stop call, so the destructor has to end the thread
    // itself.
    sync.reset();
    report(2, 6);
    SyncDevDataThreadController again;
    again.startSyncDevData();
    report(2, 7);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return xs.size() >= 2; }));
    // 6 was reported while no controller existed. Being older than 7, it would stand before it in
    // the list had it been kept.
    EXPECT_EQ(xs, (QList<int>{5, 7}));
}

} // namespace
