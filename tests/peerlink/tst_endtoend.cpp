#include "peerlink_stub.h"
#include "peerlinkconfig.h"
#include "peerlinktestsupport.h"
#include "remoteserverinfomanager.h"

#include <threadwait.h>
#include <gtest/gtest.h>

#include <thread>

using namespace peerlinktest;
using namespace std::chrono_literals;

namespace {

// Two servers in one process, A on 127.0.0.2 and B on 127.0.0.3, each with its own
// key, registry and card, on one free port: their listeners share the port on every
// address and hear each other's broadcasts to 127.255.255.255; what one sends to the
// other's address reaches that card's socket.
class EndToEnd : public ::testing::Test
{
protected:
    static PeerLinkConfig configFor(const std::string &key, const std::string &ip, uint16_t port,
                                    RemoteServerInfoManager *registry)
    {
        PeerLinkConfig config = loopbackConfig(key, ip, port, registry);
        config.broadcastSurvive = true;
        config.broadcastIntervalMs = 200;
        config.checkRemoteServers = true;
        config.remoteServerTimeoutMs = 1500;
        return config;
    }

    void TearDown() override
    {
        a->unInit();
        b->unInit();
    }

    uint64_t lastHeardOfB()
    {
        INTER_ST::ZelServerInfo record;
        EXPECT_TRUE(registryA.findRemoteServerinfo("key-B", record));
        return record.lastRemoteServerBroadcastTime;
    }

    const uint16_t port = freeUdpPort();
    RemoteServerInfoManager registryA;
    RemoteServerInfoManager registryB;
    RecordingAdapter adapterA;
    RecordingAdapter adapterB;
    std::shared_ptr<PeerLink_Stub> a =
        std::make_shared<PeerLink_Stub>(&adapterA, configFor("key-A", "127.0.0.2", port, &registryA));
    std::shared_ptr<PeerLink_Stub> b =
        std::make_shared<PeerLink_Stub>(&adapterB, configFor("key-B", "127.0.0.3", port, &registryB));
};

TEST_F(EndToEnd, TwoServersShareDevicesKeepAliveReconnectAndForgetEachOther)
{
    adapterB.setLocalDevices({{"dev-1", device("dev-1", "key-B", "127.0.0.3")}});
    ASSERT_TRUE(a->init());
    ASSERT_TRUE(b->init());
    ASSERT_TRUE(b->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    ASSERT_TRUE(a->dealLocalNetCardOnline(loopbackCard("127.0.0.2")));

    // A's online packet makes B send its devices on the card that faces A.
    ASSERT_TRUE(adapterA.waitFor("append dev-1 127.0.0.3"));
    const INTER_ST::DevicePortData shared = adapterA.appended().at(0);
    EXPECT_EQ(shared.serverKey, "key-B");
    EXPECT_EQ(shared.receiveLocalIp, "127.0.0.2");
    INTER_ST::ZelServerInfo aAtB;
    EXPECT_TRUE(registryB.findRemoteServerinfo("key-A", aAtB));

    // Survive packets keep B's record fresh at A.
    const uint64_t first = lastHeardOfB();
    EXPECT_TRUE(LumeoTest::Threads::waitUntil([&] { return lastHeardOfB() > first; }, 10000))
        << "awaited a survive packet from B; last heard at " << lastHeardOfB() << ", before " << first;

    // A change of B's device list.
    adapterB.setLocalDevices({{"dev-2", device("dev-2", "key-B", "127.0.0.3")}});
    b->sendCurrentLocalChangedDeviceList({{"dev-1", device("dev-1", "key-B", "127.0.0.3", 1)},
                                          {"dev-2", device("dev-2", "key-B", "127.0.0.3", 0)}});
    EXPECT_TRUE(adapterA.waitFor("removeDevice dev-1"));
    EXPECT_TRUE(adapterA.waitFor("append dev-2 127.0.0.3"));

    // A asks B about single devices, in B's current form and in the older one.
    a->reconnectSingleDevice("dev-2", "127.0.0.3", 206);
    EXPECT_TRUE(adapterA.waitFor("reconnect dev-2 0"));
    a->reconnectSingleDevice("dev-1", "127.0.0.3", 199);
    EXPECT_TRUE(adapterA.waitFor("reconnect dev-1 -1"));

    // B stops and starts again: A drops B's devices, hears B again and gets the device
    // list B's core pushes after its start.
    b->unInit();
    EXPECT_TRUE(adapterA.waitFor("removeServer key-B"));
    // Gone offline, B's key is free until it is announced again.
    INTER_ST::ZelServerInfo gone;
    EXPECT_FALSE(registryA.findRemoteServerinfo("key-B", gone));
    adapterA.clear();
    ASSERT_TRUE(b->init());
    ASSERT_TRUE(b->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    b->sendCurrentLocalChangedDeviceList({{"dev-2", device("dev-2", "key-B", "127.0.0.3", 0)}});
    EXPECT_TRUE(adapterA.waitFor("append dev-2 127.0.0.3"));
    EXPECT_GT(lastHeardOfB(), 0u);

    // B's card goes away without a word: A forgets B after one to two periods.
    adapterA.clear();
    ASSERT_TRUE(b->dealLocalNetCardOffline("127.0.0.3"));
    EXPECT_TRUE(adapterB.waitFor("removeCard 127.0.0.3"));
    EXPECT_TRUE(adapterA.waitFor("removeServer key-B", 5000ms));
    INTER_ST::ZelServerInfo forgotten;
    for (int i = 0; i < 100 && registryA.findRemoteServerinfo("key-B", forgotten); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(registryA.findRemoteServerinfo("key-B", forgotten));
}

} // namespace
