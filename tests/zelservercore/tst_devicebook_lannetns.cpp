#include "devicebookfixture.h"
#include "emulateddevice.h"
#include "lanportenumerator.h"
#include "netnspair.h"
#include "portevents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <thread>

using namespace devicebooktest;

namespace {

// Runs a function on a thread of its own inside one side of the pair and keeps that
// thread (and the threads it started) there until stop().
class SideThread
{
public:
    SideThread(const NetnsPair &pair, bool serverSide, std::function<void()> start, std::function<void()> finish)
    {
        m_thread = std::thread([&pair, serverSide, start, finish, this] {
            const bool entered = serverSide ? pair.enterServerSide() : pair.enterDeviceSide();
            if (entered)
                start();
            m_started.set_value(entered);
            m_stop.get_future().wait();
            if (entered)
                finish();
        });
    }
    bool started() { return m_started.get_future().get(); }
    void stop()
    {
        if (m_thread.joinable()) {
            m_stop.set_value();
            m_thread.join();
        }
    }
    ~SideThread() { stop(); }

private:
    std::promise<bool> m_started;
    std::promise<void> m_stop;
    std::thread m_thread;
};

TEST(LanNamespaces, DeviceAnsweringTheSubnetBroadcastIsFound)
{
    NetnsPair pair;
    if (!pair.ok()) {
        if (std::getenv("CI"))
            FAIL() << "network namespaces are required under CI: " << pair.error();
        GTEST_SKIP() << "cannot make network namespaces here (" << pair.error() << ")";
    }
    logcapture::TempHome home;
    ASSERT_TRUE(loadServerCfg(home));
    auto services = std::make_shared<FakeServices>();
    DeviceBookServices::set(services);
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<DevChangeMsgPtr> events;
    PortEvents::setSink([&](DevChangeMsgPtr event) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
        changed.notify_all();
    });

    std::unique_ptr<devemu::EmulatedDevice> device;
    SideThread deviceSide(
        pair, false,
        [&] {
            devemu::DeviceConfig config;
            config.bindAddress = "0.0.0.0";
            device = std::make_unique<devemu::EmulatedDevice>(config);
            device->startDiscovery(3800);
            device->startTcp(5200);
        },
        [&] { device.reset(); });
    ASSERT_TRUE(deviceSide.started());
    LanPortEnumerator enumerator;
    SideThread serverSide(pair, true, [&] { enumerator.init(); }, [&] { enumerator.unInit(); });
    ASSERT_TRUE(serverSide.started());

    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return !events.empty(); }));
        const auto found = std::dynamic_pointer_cast<LanDeviceChangeMsgData>(events[0]);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->linkPortDesc, std::string(NetnsPair::kDeviceIp) + ":5200@" + DeviceChangeMsgData::serverPortDesc());
        EXPECT_EQ(found->netCardIp, NetnsPair::kServerIp);
        EXPECT_EQ(found->m_emDevPortChangeType, ADDONE);
    }
    EXPECT_EQ(enumerator.broadcasterCards(), std::vector<std::string>{NetnsPair::kServerIp});
    serverSide.stop();
    deviceSide.stop();
    PortEvents::setSink(nullptr);
    DeviceBookServices::set(nullptr);
}

} // namespace
