#include "hlhtnotifiertool.h"
#include "logcapture.h"
#include "localserverinfosender.h"
#include "peerlink_stub.h"
#include "peerlinkconfig.h"
#include "peerlinktestsupport.h"
#include "remoteserverinfomanager.h"
#include "remoteserverinforecipient.h"
#include "udpprotoanalyze.h"
#include "zelspdlog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

using namespace peerlinktest;
using boost::asio::ip::udp;
using namespace std::chrono_literals;

namespace {

uint16_t typeOf(const std::string &datagram)
{
    return datagram.size() > 4 ? static_cast<uint16_t>(static_cast<uint8_t>(datagram[2]) * 256 +
                                                       static_cast<uint8_t>(datagram[3]))
                               : 0;
}

template <typename F>
std::chrono::milliseconds timed(F f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

TEST(Sender, BroadcastsToItsSubnetAndUnicastsToAnAddress)
{
    const uint16_t port = freeUdpPort();
    auto foreign = std::make_shared<LocalServerInfoSender>(std::weak_ptr<HLHTNotifierTool>(),
                                                           LocalNetCardInfo{"10.1.2.3", "255.0.0.0", "10.0.0.0"}, port);
    // 10.1.2.3 is no address of this computer: the bind fails, nothing is sent.
    EXPECT_FALSE(foreign->init());
    EXPECT_EQ(foreign->broadcastEndpoint(), udp::endpoint(boost::asio::ip::make_address_v4("10.255.255.255"), port));

    UdpProbe broadcasts("0.0.0.0", port);
    UdpProbe peer("127.0.0.2", port);
    auto sender = std::make_shared<LocalServerInfoSender>(std::weak_ptr<HLHTNotifierTool>(), loopbackCard("127.0.0.3"),
                                                          port, [] { return std::vector<std::string>{"127.0.0.3"}; });
    ASSERT_TRUE(sender->init());
    sender->addSendList("to all");
    sender->addSendList("to all again", std::string());
    sender->addSendList("to one", "127.0.0.2");
    sender->addSendList("");
    udp::endpoint from;
    EXPECT_EQ(broadcasts.receive(2000ms, &from), "to all");
    EXPECT_EQ(from, udp::endpoint(boost::asio::ip::make_address_v4("127.0.0.3"), port));
    EXPECT_EQ(broadcasts.receive(2000ms), "to all again");
    EXPECT_EQ(peer.receive(2000ms), "to one");
    EXPECT_THROW(sender->addSendList("x", "not an address"), std::exception);

    EXPECT_LT(timed([&] { sender->unInit(); }), 1500ms);
    sender->addSendList("after stop", "127.0.0.2");
    EXPECT_EQ(peer.receive(200ms), "");
    EXPECT_EQ(sender->sendData("x", udp::endpoint()), LocalServerInfoSender::kNoSocket);
}

TEST(Sender, ASendOnAClosedSocketStartsTheSenderAgain)
{
    const uint16_t port = freeUdpPort();
    const auto address = boost::asio::ip::make_address_v4("127.0.0.5");
    // A socket without the reuse options holds the card's address: the start fails.
    boost::asio::io_context io;
    auto holder = std::make_unique<udp::socket>(io, udp::endpoint(address, port));
    auto sender = std::make_shared<LocalServerInfoSender>(std::weak_ptr<HLHTNotifierTool>(), loopbackCard("127.0.0.5"),
                                                          port, [] { return std::vector<std::string>{"127.0.0.5"}; });
    EXPECT_FALSE(sender->init());

    UdpProbe peer("127.0.0.2", port);
    const udp::endpoint to(boost::asio::ip::make_address_v4("127.0.0.2"), port);
    // The send starts the sender again; while the address is held that fails and nothing goes out.
    EXPECT_EQ(sender->sendData("first", to), LocalServerInfoSender::kReopenFailed);
    EXPECT_EQ(peer.receive(200ms), "");

    holder.reset();
    EXPECT_EQ(sender->sendData("second", to), LocalServerInfoSender::kSendOk);
    udp::endpoint from;
    EXPECT_EQ(peer.receive(2000ms, &from), "second");
    EXPECT_EQ(from, udp::endpoint(address, port));
    // The new start runs the threads too: the queue goes out.
    sender->addSendList("queued", "127.0.0.2");
    EXPECT_EQ(peer.receive(2000ms), "queued");
    EXPECT_LT(timed([&] { sender->unInit(); }), 1500ms);
}

TEST(Listener, BindFailureAndSendingAfterStop)
{
    boost::asio::io_context io;
    udp::socket holder(io, udp::endpoint(udp::v4(), 0));
    auto blocked = std::make_shared<RemoteServerInfoRecipient>(std::weak_ptr<HLHTNotifierTool>(),
                                                               holder.local_endpoint().port());
    EXPECT_FALSE(blocked->init());

    const uint16_t port = freeUdpPort();
    auto listener = std::make_shared<RemoteServerInfoRecipient>(std::weak_ptr<HLHTNotifierTool>(), port);
    ASSERT_TRUE(listener->init());
    UdpProbe peer("127.0.0.2", port);
    EXPECT_EQ(listener->sendData("answer", udp::endpoint(boost::asio::ip::make_address_v4("127.0.0.2"), port)), 6u);
    EXPECT_EQ(peer.receive(2000ms), "answer");
    EXPECT_LT(timed([&] { listener->unInit(); }), 1500ms);
    EXPECT_THROW(listener->sendData("late", udp::endpoint(boost::asio::ip::make_address_v4("127.0.0.2"), port)),
                 std::exception);
}

TEST(Sockets, AFailedShutdownIsLoggedApartFromTheCloseAndTheSocketStillCloses)
{
    logcapture::TempHome home;
    const std::string ini =
        home.writeFile("z.ini", "[LogCFG]\nLogName=t\nLogPath=l\nIsPrintScreen=false\nLogLevel=WARN\n");
    ASSERT_TRUE(ZelSpdLog::getLoger()->initAppLogConfig(ini, "peerlink", "peerlink.log", "c"));
    // Shutting down an unconnected UDP socket fails on Linux; the close that follows works.
    const uint16_t port = freeUdpPort();
    auto listener = std::make_shared<RemoteServerInfoRecipient>(std::weak_ptr<HLHTNotifierTool>(), port);
    ASSERT_TRUE(listener->init());
    listener->unInit();
    auto sender = std::make_shared<LocalServerInfoSender>(std::weak_ptr<HLHTNotifierTool>(), loopbackCard("127.0.0.3"),
                                                          port, [] { return std::vector<std::string>{"127.0.0.3"}; });
    ASSERT_TRUE(sender->init());
    sender->unInit();
    int listenerErrors = 0;
    int senderErrors = 0;
    for (const auto &line : logcapture::logLines()) {
        listenerErrors += line.find("m_pSendDevDataUdpSocket->close() error!,errMsg:") != std::string::npos;
        senderErrors += line.find("m_pSendDevDataUdpSocket release error!,errMsg:") != std::string::npos;
    }
    EXPECT_EQ(listenerErrors, 1);
    EXPECT_EQ(senderErrors, 1);
    EXPECT_EQ(sender->sendData("x", udp::endpoint()), LocalServerInfoSender::kNoSocket);
}

class NotifierTest : public ::testing::Test
{
protected:
    void TearDown() override { tool->unInit(); }

    const uint16_t port = freeUdpPort();
    RemoteServerInfoManager registry;
    RecordingAdapter adapter;
    PeerLinkConfig config = [this] {
        PeerLinkConfig c = loopbackConfig("key-B", "127.0.0.3", port, &registry);
        // Two cards: 127.0.0.3 and 127.0.0.4.
        c.localServerInfo = [](INTER_ST::ZelServerInfo &info, const std::string &localIp) {
            info = serverRecord("key-B", localIp.empty() ? "127.0.0.3" : localIp);
            if (localIp.empty()) {
                info.ipAddresses.push_back("127.0.0.4");
                info.netCards.push_back(INTER_ST::LocalNetCardDataInfo{"127.0.0.4", "255.0.0.0", "127.0.0.0"});
            }
        };
        return c;
    }();
    std::shared_ptr<PeerLink_Stub> stub = std::make_shared<PeerLink_Stub>(&adapter, config);
    std::shared_ptr<HLHTNotifierTool> tool =
        std::make_shared<HLHTNotifierTool>(stub, std::make_shared<const PeerLinkConfig>(config));
    UdpProbe owner{"127.0.0.2", port};
    UdpProbe broadcasts{"0.0.0.0", port};
};

TEST_F(NotifierTest, CardsComeAndGoOncePerAddress)
{
    ASSERT_TRUE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    EXPECT_FALSE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    EXPECT_FALSE(tool->dealLocalNetCardOnline(LocalNetCardInfo{"10.1.2.3", "255.0.0.0", "10.0.0.0"}));
    EXPECT_EQ(typeOf(broadcasts.receive(2000ms)), ZelServerOnline);
    EXPECT_EQ(broadcasts.receive(300ms), "");
    EXPECT_EQ(tool->senderAddresses(), std::vector<std::string>{"127.0.0.3"});

    EXPECT_TRUE(tool->dealLocalNetCardOffline("127.0.0.3"));
    EXPECT_EQ(adapter.calls(), std::vector<std::string>{"removeCard 127.0.0.3"});
    EXPECT_TRUE(tool->senderAddresses().empty());
    EXPECT_TRUE(tool->dealLocalNetCardOffline("127.0.0.9"));
    EXPECT_EQ(adapter.calls().size(), 1u);
}

TEST_F(NotifierTest, ReconnectRequestLeavesOncePerCardInTheOwnersForm)
{
    ASSERT_TRUE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    ASSERT_TRUE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.4")));
    broadcasts.receive(2000ms);
    broadcasts.receive(2000ms);

    tool->send_reconnectSingleDevice("dev-1", "127.0.0.2", 200);
    std::set<std::string> sources;
    for (int i = 0; i < 2; ++i) {
        udp::endpoint from;
        const std::string request = owner.receive(2000ms, &from);
        EXPECT_EQ(typeOf(request), ReconnectSingleDeviceRequest);
        EXPECT_EQ(request.substr(6, request.size() - 10), R"({"serverKey":"key-B","deviceKey":"dev-1"})");
        sources.insert(from.address().to_string());
    }
    EXPECT_EQ(sources, (std::set<std::string>{"127.0.0.3", "127.0.0.4"}));

    tool->send_reconnectSingleDevice("dev-1", "127.0.0.2", 199);
    for (int i = 0; i < 2; ++i) {
        ZelDeviceData request;
        ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(owner.receive(2000ms), request), 0);
        EXPECT_EQ(request.m_remoteServerCmdType, server_singlePortReconnectRequest);
        EXPECT_EQ(request.m_udpDataInfo.deviceKey, "dev-1");
        EXPECT_EQ(request.m_udpDataInfo.requestResultType, -1);
        EXPECT_TRUE(request.m_devMap.empty());
    }
    EXPECT_EQ(owner.receive(300ms), "");
}

TEST_F(NotifierTest, DeviceChangesGoOutOnlyOnTheirOwnCard)
{
    ASSERT_TRUE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    ASSERT_TRUE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.4")));
    broadcasts.receive(2000ms);
    broadcasts.receive(2000ms);

    tool->send_currentLocalChangedDeviceList({
        {"a-unset", device("a-unset", "key-B", "127.0.0.3", -1)},
        {"b-nowhere", device("b-nowhere", "key-B", "127.0.0.9", 0)},
        {"c-gone", device("c-gone", "key-B", "127.0.0.4", 1)},
        {"d-changed", device("d-changed", "key-B", "127.0.0.4", 2)},
    });
    const std::pair<uint16_t, const char *> expected[] = {{DeviceOffline, "c-gone"}, {DeviceChanged, "d-changed"}};
    for (const auto &e : expected) {
        udp::endpoint from;
        const std::string datagram = broadcasts.receive(2000ms, &from);
        EXPECT_EQ(typeOf(datagram), e.first);
        EXPECT_NE(datagram.find(e.second), std::string::npos);
        EXPECT_EQ(from.address().to_string(), "127.0.0.4");
    }
    EXPECT_EQ(broadcasts.receive(300ms), "");
}

TEST_F(NotifierTest, StopSendsOfflineOnEveryCardAndEmptiesEverything)
{
    ASSERT_TRUE(tool->init());
    ASSERT_TRUE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    ASSERT_TRUE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.4")));
    broadcasts.receive(2000ms);
    broadcasts.receive(2000ms);
    registry.addNewRemoteServerInfo(serverRecord("key-A", "127.0.0.2"), "127.0.0.2");

    EXPECT_LT(timed([&] { tool->unInit(); }), 3000ms);
    std::set<std::string> sources;
    for (int i = 0; i < 2; ++i) {
        udp::endpoint from;
        const std::string datagram = broadcasts.receive(2000ms, &from);
        EXPECT_EQ(datagram.substr(6, datagram.size() - 10), R"({"serverKey":"key-B"})");
        sources.insert(from.address().to_string());
    }
    EXPECT_EQ(sources, (std::set<std::string>{"127.0.0.3", "127.0.0.4"}));
    EXPECT_TRUE(tool->senderAddresses().empty());
    std::vector<INTER_ST::ZelServerInfo> left;
    registry.getRemoteServerInfoDataVec(left);
    EXPECT_TRUE(left.empty());
}

TEST(Module, LifeCycleAndRefusedCardsWhileDisabled)
{
    const uint16_t port = freeUdpPort();
    RemoteServerInfoManager registry;
    RecordingAdapter adapter;
    PeerLinkConfig config = loopbackConfig("key-B", "127.0.0.3", port, &registry);
    config.broadcastSurvive = true;
    config.broadcastIntervalMs = 100;
    auto stub = std::make_shared<PeerLink_Stub>(&adapter, config);

    EXPECT_FALSE(stub->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    stub->unInit();
    ASSERT_TRUE(stub->init());
    EXPECT_TRUE(stub->init());
    UdpProbe broadcasts("0.0.0.0", port);
    ASSERT_TRUE(stub->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    // The online packet, then survive packets once per period.
    std::vector<uint16_t> types;
    for (int i = 0; i < 3; ++i)
        types.push_back(typeOf(broadcasts.receive(2000ms)));
    EXPECT_EQ(std::count(types.begin(), types.end(), ZelServerOnline), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), ZelServerSurvive), 2);

    EXPECT_LT(timed([&] { stub->unInit(); }), 3000ms);
    EXPECT_FALSE(stub->isEnabled());
    EXPECT_FALSE(stub->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    stub->sendCurrentLocalChangedDeviceList({{"d", device("d", "key-B", "127.0.0.3")}});

    // Started again: the listener binds again and cards are accepted again.
    ASSERT_TRUE(stub->init());
    EXPECT_TRUE(stub->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
    stub->unInit();

    PeerLink_Stub unowned(&adapter, config);
    EXPECT_THROW(unowned.init(), std::bad_weak_ptr);
}

TEST(Module, SilentServerIsForgottenBetweenOneAndTwoPeriods)
{
    const uint16_t port = freeUdpPort();
    RemoteServerInfoManager registry;
    RecordingAdapter adapter;
    PeerLinkConfig config = loopbackConfig("key-B", "127.0.0.3", port, &registry);
    config.checkRemoteServers = true;
    config.remoteServerTimeoutMs = 500;
    auto stub = std::make_shared<PeerLink_Stub>(&adapter, config);
    ASSERT_TRUE(stub->init());
    const auto heard = std::chrono::steady_clock::now();
    INTER_ST::ZelServerInfo remote = serverRecord("key-A", "127.0.0.2");
    remote.lastRemoteServerBroadcastTime = config.now();
    registry.addNewRemoteServerInfo(remote, "127.0.0.2");

    ASSERT_TRUE(adapter.waitFor("removeServer key-A", 5000ms));
    const auto after = std::chrono::steady_clock::now() - heard;
    EXPECT_GE(after, 500ms);
    // Two periods, and room for a loaded machine.
    EXPECT_LE(after, 1000ms + 700ms);
    // The devices go first, then the record, on the check thread.
    INTER_ST::ZelServerInfo found;
    for (int i = 0; i < 100 && registry.findRemoteServerinfo("key-A", found); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(registry.findRemoteServerinfo("key-A", found));
    EXPECT_LT(timed([&] { stub->unInit(); }), 1000ms);
}

} // namespace
