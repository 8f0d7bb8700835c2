/*
 * Runs LAN discovery end to end over a pair of network namespaces, with an emulated device on one
 * side and the finder on the other. The test body plays the client through the core's endpoint: it
 * waits for the pushed device list, takes the device key from it and sends a read with that key.
 * Each SideThread holds a thread in its namespace between start and finish, because on Linux a new
 * thread inherits the network namespace of its creator. The core and the client come first so that
 * the push has a receiver, then the device, then the finder.
 */
#include "coretestsupport.h"
#include "devicefindcore.h"
#include "emulateddevice.h"
#include "netnspair.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <thread>

using LumeoTest::NetnsPair;

namespace {

// Runs a function on a thread of its own inside one side of the pair and keeps that
// thread (and the threads it started) there until stop().
class SideThread
{
public:
    SideThread(const NetnsPair &pair, bool serverSide, std::function<void()> start, std::function<void()> finish)
    {
        // The pair is captured by reference and must outlive the thread, while the two functions
        // are copied.
        m_thread = std::thread([&pair, serverSide, start, finish, this] {
            const bool entered = serverSide ? pair.enterServerSide() : pair.enterDeviceSide();
            if (entered)
                start();
            // Set after start() has returned, so true means that side is up. It is also set when
            // entering failed, as started() would otherwise block for good.
            m_started.set_value(entered);
            m_stop.get_future().wait();
            if (entered)
                finish();
        });
    }
    // May be called once per object, since a promise hands out its future once and throws on a
    // second request.
    bool started() { return m_started.get_future().get(); }
    void stop()
    {
        // After the first stop the thread is no longer joinable, so the destructor's call does
        // nothing. Setting m_stop twice would throw.
        if (m_thread.joinable()) {
            m_stop.set_value();
            m_thread.join();
        }
    }
    // A failed ASSERT returns from the test early, and destroying a thread that is still joinable
    // would end the whole process.
    ~SideThread() { stop(); }

private:
    std::promise<bool> m_started;
    std::promise<void> m_stop;
    std::thread m_thread;
};

TEST(LanNamespaces, DeviceAnsweringTheSubnetBroadcastIsFoundRegisteredAndServesFrames)
{
    NetnsPair pair;
    if (!pair.ok()) {
        // With CI set, missing namespaces fail the test, so a skip cannot pass unnoticed there.
        if (std::getenv("CI"))
            FAIL() << "network namespaces are required under CI: " << pair.error();
        GTEST_SKIP() << "cannot make network namespaces here (" << pair.error() << ")";
    }
    coretest::CoreConfig cfg({{"LinkDeviceModeCFG.SupportLinkMode", "0"},
                              {"LocalDeviceHeartBeatCFG.IsConnectCheckAliveOn", "false"}});
    ASSERT_TRUE(cfg.loaded());
    coretest::CoreUnderTest core;
    ASSERT_TRUE(core.started());
    ASSERT_TRUE(core.registerClient("client-lan"));

    // The device answers discovery on the broadcast of its subnet and frames on TCP 5200.
    std::unique_ptr<devemu::EmulatedDevice> device;
    SideThread deviceSide(
        pair, false,
        [&] {
            devemu::DeviceConfig config;
            config.bindAddress = "0.0.0.0";
            config.nakAbsentDevices = true;
            device = std::make_unique<devemu::EmulatedDevice>(config);
            device->startDiscovery(3800);
            device->startTcp(5200);
        },
        [&] { device.reset(); });
    ASSERT_TRUE(deviceSide.started());
    // The finder's threads, and with them every socket of the server side, start there.
    SideThread serverSide(
        pair, true, [&] { DeviceFindCore::instance()->init(); },
        [&] {
            DeviceFindCore::instance()->unInitPortEnumerator();
            DeviceFindCore::instance()->unInitDeviceList();
        });
    ASSERT_TRUE(serverSide.started());

    ASSERT_TRUE(core.endpoint->waitForAnswers(INTER_ST::MSG_AutoPushChangeDeviceList_Response, 1,
                                              std::chrono::milliseconds(15000)));
    const auto push = std::dynamic_pointer_cast<INTER_ST::AutoPushChangeDeviceList_Response>(
        core.endpoint->answersOfType(INTER_ST::MSG_AutoPushChangeDeviceList_Response).front());
    ASSERT_TRUE(push);
    ASSERT_EQ(push->deviceList.size(), 1u);
    const INTER_ST::DevicePortData &found = push->deviceList.front();
    EXPECT_EQ(found.linkPortDesc,
              std::string(NetnsPair::kDeviceIp) + ":5200@" + DeviceChangeMsgData::serverPortDesc());
    EXPECT_EQ(found.linkType, INTER_ST::LinkType_LAN);
    EXPECT_EQ(found.deviceKey, "20011032547698BADC0102005E102001");
    ASSERT_EQ(found.cascadeDatas.size(), 1u);
    EXPECT_EQ(found.cascadeDatas[0].lanAdditional.localNetCardIp, NetnsPair::kServerIp);

    // Written straight into the emulator's memory, so the same four bytes in the answer show that
    // the read went over the link to the device.
    device->writeMemory(devemu::RegisterSpace{}, 0x13000020, devemu::Bytes{0xDE, 0xAD, 0xBE, 0xEF});
    core.push(coretest::readRequest("client-lan", 77, found.deviceKey, 0x13000020, 4, 3000));
    ASSERT_TRUE(core.endpoint->waitForAnswers(INTER_ST::MSG_ProtolData_Response, 1));
    const auto read = std::dynamic_pointer_cast<INTER_ST::ProtolData_Response>(
        core.endpoint->answersOfType(INTER_ST::MSG_ProtolData_Response).front());
    ASSERT_TRUE(read);
    EXPECT_EQ(coretest::tripleOf(*read), (coretest::Triple{0, 1, 0}));
    EXPECT_EQ(read->thirdGenResponse.data, std::string("\xDE\xAD\xBE\xEF"));

    // The finder goes down first, while the device it is linked to still exists.
    serverSide.stop();
    deviceSide.stop();
}

} // namespace
