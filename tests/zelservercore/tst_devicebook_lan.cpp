#include "devicebookfixture.h"
#include "emulateddevice.h"
#include "lanportenumerator.h"
#include "lanportenumeratorbroadcaster.h"
#include "portevents.h"
#include "zel_tools.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace devicebooktest;

namespace {

TEST(LanDiscovery, BroadcastAddressOfTheCardSubnet)
{
    const std::tuple<const char *, const char *, const char *> table[] = {
        {"192.168.1.20", "255.255.255.0", "192.168.1.255"},
        {"10.1.2.3", "255.0.0.0", "10.255.255.255"},
        {"172.16.5.4", "255.255.240.0", "172.16.15.255"},
        {"192.168.7.9", "255.255.255.255", "192.168.7.9"},
        {"300.1.1.1", "255.255.255.0", ""},
        {"192.168.1.20", "", ""},
    };
    for (const auto &row : table)
        EXPECT_EQ(LanPortEnumeratorBroadcaster::broadcastAddress(std::get<0>(row), std::get<1>(row)), std::get<2>(row))
            << std::get<0>(row) << "/" << std::get<1>(row);
}

TEST(LanDiscovery, ReplyFilter)
{
    struct Case
    {
        const char *what;
        std::string bytes;
        const char *sender;
        bool device;
    };
    const Case cases[] = {
        {"the bare marker", "rpKemTa:", "10.0.0.7", true},
        {"the marker inside other text", "xyzrpKemTa:abc", "10.0.0.7", true},
        {"the request marker", "rqKemTa:", "10.0.0.7", false},
        {"the marker without its colon", "rpKemTa", "10.0.0.7", false},
        {"the marker after a zero byte", std::string("ab\0rpKemTa:", 11), "10.0.0.7", false},
        {"a sender on another subnet", "rpKemTa:", "10.0.1.7", false},
        {"the subnet broadcast address", "rpKemTa:", "10.0.0.255", false},
        {"the network address", "rpKemTa:", "10.0.0.0", false},
        {"no address", "rpKemTa:", "0.0.0.0", false},
        {"not an address", "rpKemTa:", "10.0.0", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LanPortEnumeratorBroadcaster::isDeviceReply(c.bytes.data(), c.bytes.size(), c.sender, "10.0.0.1",
                                                               "255.255.255.0"),
                  c.device)
            << c.what;
}

// The card list the enumerator sees: one card on loopback, or none.
std::vector<NetInterfaceAddress> g_cards;
int listCards(std::vector<NetInterfaceAddress> &addresses)
{
    addresses = g_cards;
    return 0;
}

class LanLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devemu::DeviceConfig config;
        config.bindAddress = "127.0.0.3";
        m_device = std::make_unique<devemu::EmulatedDevice>(config);
        ASSERT_TRUE(m_device->startDiscovery(0)) << m_device->lastError();
        ASSERT_TRUE(loadServerCfg(m_home, {{"DeviceCommunicationPort", "BroadCastPort",
                                            std::to_string(m_device->discoveryPort())},
                                           {"DeviceCommunicationPort", "ConnectToDevicePort", "5211"}}));
        m_services = std::make_shared<FakeServices>();
        DeviceBookServices::set(m_services);
        g_cards = {{"lo", "127.0.0.2", "255.0.0.0"}};
        ZEL_TOOLS::setNetInterfaceLister(&listCards);
        LanPortEnumeratorBroadcaster::setDestinationOverride("127.0.0.3");
        PortEvents::setSink([this](DevChangeMsgPtr event) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(event);
            m_changed.notify_all();
        });
    }
    void TearDown() override
    {
        PortEvents::setSink(nullptr);
        LanPortEnumeratorBroadcaster::setDestinationOverride({});
        ZEL_TOOLS::setNetInterfaceLister(nullptr);
        DeviceBookServices::set(nullptr);
    }
    bool waitEvents(std::size_t count, int timeoutMs = 3000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_events.size() >= count; });
    }
    std::vector<DevChangeMsgPtr> events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

    logcapture::TempHome m_home;
    std::unique_ptr<devemu::EmulatedDevice> m_device;
    std::shared_ptr<FakeServices> m_services;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<DevChangeMsgPtr> m_events;
};

TEST_F(LanLoopback, DeviceFoundOnceThenLostWithItsCard)
{
    // Someone holds the discovery port on the card address: the next port is taken.
    const int blocker = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_device->discoveryPort());
    inet_pton(AF_INET, "127.0.0.2", &address.sin_addr);
    ASSERT_EQ(::bind(blocker, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);

    LanPortEnumerator enumerator;
    EXPECT_TRUE(enumerator.findChangeLanPortList()) << "a broadcaster was added";
    ASSERT_TRUE(waitEvents(1));
    const auto found = std::dynamic_pointer_cast<LanDeviceChangeMsgData>(events()[0]);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->linkPortDesc, "127.0.0.3:5211@" + DeviceChangeMsgData::serverPortDesc());
    EXPECT_EQ(found->m_emLinkType, INTER_ST::LinkType_LAN);
    EXPECT_EQ(found->m_emDevPortChangeType, ADDONE);
    EXPECT_EQ(found->netCardIp, "127.0.0.2");
    EXPECT_EQ(m_device->discoveryRequestCount(), 1u) << "the datagram still went to the discovery port";

    EXPECT_FALSE(enumerator.findChangeLanPortList());
    EXPECT_FALSE(waitEvents(2, 300)) << "a device already found is not reported again";
    EXPECT_EQ(m_device->discoveryRequestCount(), 2u);

    g_cards.clear();
    enumerator.findChangeLanPortList();
    ASSERT_TRUE(waitEvents(2));
    const auto lost = std::dynamic_pointer_cast<LanDeviceChangeMsgData>(events()[1]);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->linkPortDesc, found->linkPortDesc);
    EXPECT_EQ(lost->m_emDevPortChangeType, REMOVEONE);
    EXPECT_EQ(lost->netCardIp, "127.0.0.2");
    EXPECT_TRUE(enumerator.broadcasterCards().empty());
    ::close(blocker);
}

TEST_F(LanLoopback, ForgettingTheOnlyDeviceGivesTheCardANewBroadcaster)
{
    LanPortEnumerator enumerator;
    enumerator.findChangeLanPortList();
    ASSERT_TRUE(waitEvents(1));
    enumerator.removeDevPortFromEnumerator("127.0.0.3:5211");
    EXPECT_TRUE(enumerator.broadcasterCards().empty());
    EXPECT_TRUE(enumerator.findChangeLanPortList()) << "a new broadcaster";
    ASSERT_TRUE(waitEvents(2)) << "the device is reported again";
    EXPECT_EQ(events()[1]->m_emDevPortChangeType, ADDONE);
}

TEST_F(LanLoopback, ForeignAndOversizedDatagramsNameNoDevice)
{
    devemu::DeviceConfig config;
    config.bindAddress = "127.0.0.4";
    // 128 bytes with the marker at the very end: beyond what is read.
    config.discoveryReply = std::string(120, 'x') + "rpKemTa:";
    devemu::EmulatedDevice oversized(config);
    m_device->stop();
    ASSERT_TRUE(oversized.startDiscovery(m_device->discoveryPort()));
    LanPortEnumeratorBroadcaster::setDestinationOverride("127.0.0.4");
    LanPortEnumerator enumerator;
    enumerator.findChangeLanPortList();
    enumerator.findChangeLanPortList();
    EXPECT_FALSE(waitEvents(1, 500));
    EXPECT_EQ(oversized.discoveryRequestCount(), 2u) << "it was asked and did answer";
}

TEST_F(LanLoopback, PollThreadStopsWithinItsWait)
{
    LanPortEnumerator enumerator;
    ASSERT_TRUE(enumerator.init());
    ASSERT_TRUE(waitEvents(1));
    const auto before = std::chrono::steady_clock::now();
    enumerator.unInit();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
}

} // namespace
