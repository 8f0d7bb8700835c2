// A report pushed by an emulated LAN device (in the device side of a network-namespace
// pair) travels through the real server's report accepter and the relay client to the
// sync thread, and its window record reaches the window model of that device.

#include "backend.h"
#include "devcontroltestsupport.h"
#include "netnspair.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <devicescenesdata.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>
#include <sync/applyscenedata.h>
#include <sync/syncdevdatathread.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

using namespace e2e;
using LumeoTest::NetnsPair;
using devemu::EmulatedDevice;

namespace {

constexpr int kDiscoveryMs = 30000;
constexpr std::uint32_t kFirstWindowRecord = 0x13020010;

// The device lives on a thread of the device side, so its links stay there.
class DeviceSide
{
public:
    // The lambda keeps a reference to the pair, so the pair must outlive this object. The
    // destructor's join guarantees that the thread is finished with the reference by then.
    explicit DeviceSide(const NetnsPair &pair)
    {
        m_thread = std::thread([this, &pair] {
            bool ok = pair.enterDeviceSide();
            if (ok) {
                devemu::DeviceConfig config;
                config.bindAddress = "0.0.0.0";
                config.identity = identity(6);
                config.profile = devemu::DeviceProfile::V2_0;
                config.nakAbsentDevices = true;
                device = std::make_unique<EmulatedDevice>(config);
                // TCP starts only if discovery did, and a failure of either leaves ok false, which
                // started() hands to the test.
                ok = device->startDiscovery(EmulatedDevice::kDefaultDiscoveryPort)
                     && device->startTcp(EmulatedDevice::kDefaultTcpPort);
            }
            // Set on the failure paths too, so started() returns false instead of blocking. The
            // device is built before this point, so the test thread may use it once started() has
            // returned.
            m_started.set_value(ok);
            // The thread stays parked here for the whole test, and the device is then destroyed on
            // the thread that created it rather than by whoever runs the destructor.
            m_stop.get_future().wait();
            device.reset();
        });
    }
    ~DeviceSide()
    {
        m_stop.set_value();
        m_thread.join();
    }
    // Call this once: a promise gives out its future a single time, and a second get_future()
    // throws.
    bool started() { return m_started.get_future().get(); }

    std::unique_ptr<EmulatedDevice> device;

private:
    std::promise<bool> m_started;
    std::promise<void> m_stop;
    std::thread m_thread;
};

// Gives the x of the first window, or -1 for an empty list, so a missing window can't be mistaken
// for one at 0. The probe object serves only to look up the scene data.
int windowX(const StateModel::DeviceBaseInfo &device)
{
    DevController::ApplyWindowData probe;
    QList<StateModel::StitchingWindow> list;
    probe.getCurrentPresetDataPtr(device)->getWindowsList(list);
    return list.isEmpty() ? -1 : list.first().getLocation().x();
}

} // namespace

TEST(LanReportEndToEnd, AWindowReportFromTheDeviceReachesItsWindowModel)
{
    E2E_REQUIRE_ISOLATION();
    NetnsPair pair;
    if (!pair.ok()) {
        // A machine without namespace support skips the test, but under CI that would hide lost
        // coverage, so there it fails.
        if (std::getenv("CI"))
            FAIL() << "network namespaces are required under CI: " << pair.error();
        GTEST_SKIP() << "cannot make network namespaces here (" << pair.error() << ")";
    }
    // Declared after the pair, so it is destroyed, and its thread joined, while the pair still
    // exists.
    DeviceSide side(pair);
    ASSERT_TRUE(side.started());
    EmulatedDevice &device = *side.device;
    // A network namespace belongs to a thread, so this moves the test thread and leaves the
    // device's thread where it is.
    ASSERT_TRUE(pair.enterServerSide());

    serverbundle::ServerBundle bundle;
    ASSERT_TRUE(bundle.isValid());
    bundle.writeIni({{"LinkDeviceModeCFG/SupportLinkMode", "0"},
                     {"LinkDeviceModeCFG/Poll_Port_InterVal", "3000|5000|3000"},
                     {"DeviceAutoReport/AutoReportAccepter", "true"},
                     {"DeviceAutoReport/DeviceAutoReportPort", "5300"}});
    ASSERT_TRUE(startServer(bundle)) << bundle.logLines().join('\n').toStdString();
    const QString key = deviceKey(device.config().identity);
    Client client(bundle.listenPort());
    ASSERT_TRUE(client.connect(serverApp(bundle)));
    ASSERT_TRUE(client.waitForDevices({key}, kDiscoveryMs));

    DevControl::setServerProxy(client.get());
    StateModel::DeviceBaseInfo target = DevControlTest::makeDevice(key, 0, 0x6202, 2.0);
    StateModel::DeviceBookModel::getInstance()->addDevice(target);
    StateModel::DeviceControlData data;
    data.setCurrentScenesNo(0);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(target, data);
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(target, 1);
    // The device starts with one window, number 1, so the report has a record to update.
    QList<StateModel::StitchingWindow> windows;
    StateModel::StitchingWindow first;
    first.setWindowNum(1);
    windows.append(first);
    DevController::ApplyWindowData probe;
    probe.getCurrentPresetDataPtr(target)->setWindowsList(windows);

    // The report is sent once and not repeated, so the sync has to be running before it goes out.
    DevController::SyncDevDataThreadController sync;
    sync.startSyncDevData();

    // Window 1 moved to x = 640 on the device's own panel.
    devemu::frame::Report report;
    report.address = kFirstWindowRecord;
    // The record is 48 bytes of 0xFF with the window number at byte 1 and x in the four bytes from
    // 5, in host order: 640 is 0x280, so a little-endian machine writes 80 02 00 00.
    report.data.assign(48, 0xFF);
    report.data[1] = 1;
    const std::uint32_t x = 640;
    std::memcpy(report.data.data() + 5, &x, 4);
    const devemu::Bytes frame = devemu::frame::buildReport(report);
    bool sent = false;
    // The test thread is on the server side by now, so a short-lived thread enters the device side
    // to send. The join comes before sent is read, which is why a plain bool is enough. Port 5300
    // must match DeviceAutoReportPort in the ini above.
    std::thread([&] {
        if (pair.enterDeviceSide()) {
            device.sendUdpReport(frame, NetnsPair::kServerIp, 5300, 0);
            sent = true;
        }
    }).join();
    ASSERT_TRUE(sent);

    EXPECT_TRUE(waitUntil([&] { return windowX(target) == 640; }, 15000)) << "x is " << windowX(target);
    // The sync stops before the device's data is deleted, so no late report is applied to an entry
    // that is gone.
    sync.stopSyncDevData();
    StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(target);
    bundle.stopAll();
    // Read after stopAll, so what the servers write while shutting down is covered as well.
    EXPECT_EQ(sanitizerReports(bundle), QStringList());
    if (::testing::Test::HasFailure())
        printLogTail(bundle);
}
