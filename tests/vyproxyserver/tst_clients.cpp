// Desktop clients on 127.0.0.1: logins, replies per client, broadcasts, lost
// connections, clients that hang, forged keys and the listen port.
#include "endpointtestsupport.h"

#include "logcapture.h"
#include "zelspdlog.h"

#include "notify.h"
#include "requestmessages.h"
#include "responsemessages.h"
#include "zel_tools.h"

#include <threadwait.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <thrift/transport/TSocket.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace endpointtest;
using Clock = std::chrono::steady_clock;

namespace {

std::shared_ptr<INTER_ST::Handshake_Response> handshakeFor(const std::string& key, const std::string& text)
{
    auto message = std::make_shared<INTER_ST::Handshake_Response>();
    message->packagekey_ = key;
    message->proxyLabelNo = 1;
    message->handshake = text;
    return message;
}

std::string handshakeBytes(const std::string& text)
{
    Rpc::ST_HandShake_Response record;
    record.m_rspHeader.m_label = 1;
    record.m_server_HandShake = text;
    return bytesOf(record);
}

std::vector<std::string> methodsOf(const std::vector<ReceivedCall>& calls)
{
    std::vector<std::string> methods;
    for (const auto& call : calls)
        methods.push_back(call.method);
    return methods;
}

bool waitForClientCount(Endpoint& endpoint, int count)
{
    const auto deadline = Clock::now() + WaitLimit;
    while (endpoint.handler->getClientCount() != count) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

Rpc::ST_ProtolData_Request dataRequest(const std::string& key)
{
    Rpc::ST_ProtolData_Request request;
    request.m_requstHeader = header(5, key, 1000);
    request.m_onePort_RequstInfo.m_strDeviceKey = "dev-1";
    request.m_hxcrd.m_validDataLength = 2;
    return request;
}

// A core that holds the only reference to the endpoint and lets go of it while
// handling a login on the connection's thread, after opening the callback client.
class ReleasingCore : public VY::NOTIFY::IObserver
{
public:
    void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) override
    {
        auto login = std::dynamic_pointer_cast<INTER_ST::Register_Request>(message);
        std::shared_ptr<VYProxyServerResponseHandler> last;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!login || !handler)
                return;
            last = std::move(handler);
        }
        std::string peer;
        last->getCleintIpOfThreadId(ZEL_TOOLS::getCurrentThreadIdOfString(), peer);
        const bool created = last->createClient(peer, login->clientPort, login->packagekey_);
        last.reset();
        std::lock_guard<std::mutex> lock(m_mutex);
        clientCreated = created;
        released = true;
    }

    std::mutex m_mutex;
    std::shared_ptr<VYProxyServerResponseHandler> handler;
    bool clientCreated = false;
    bool released = false;
};

bool acceptsConnections(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

} // namespace

TEST(ClientConnections, LoginAndLogoutOpenAndCloseTheCallback)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop desktop(Loopback, endpoint.port());

    ASSERT_TRUE(desktop.login("K1"));
    EXPECT_EQ(endpoint.handler->getClientCount(), 1);
    Rpc::ST_Register_Response expected;
    expected.m_rspHeader.m_label = 1;
    expected.m_rspHeader.m_commResult = 1;
    expected.m_strConnectionKey = "127.0.0.1_15200";
    expected.m_strServerVersion = "V4.2.0.6";
    EXPECT_EQ(desktop.recorder().calls().front().bytes, bytesOf(expected));
    // The core was told the peer of the login connection.
    EXPECT_EQ(endpoint.core->lastPeer(), "127.0.0.1");

    ASSERT_TRUE(desktop.logout("K1"));
    ASSERT_TRUE(desktop.recorder().waitForCalls(2));
    EXPECT_EQ(methodsOf(desktop.recorder().calls()),
              (std::vector<std::string>{"send_Login_Response", "send_Logout_Response"}));
    ASSERT_TRUE(waitForClientCount(endpoint, 0));

    // No callback any more: a later reply to the key goes nowhere; a new login works.
    endpoint.reply(handshakeFor("K1", "late"));
    ASSERT_TRUE(desktop.login("K1"));
    EXPECT_EQ(methodsOf(desktop.recorder().calls()),
              (std::vector<std::string>{"send_Login_Response", "send_Logout_Response", "send_Login_Response"}));
}

TEST(ClientConnections, RepliesReachOnlyTheirOwnClient)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop a(Loopback, endpoint.port());
    TestDesktop b(Loopback, endpoint.port());
    ASSERT_TRUE(a.login("KA"));
    ASSERT_TRUE(b.login("KB"));

    endpoint.reply(handshakeFor("KB", "for-B"));
    endpoint.reply(handshakeFor("KA", "for-A"));
    endpoint.reply(handshakeFor("KB", "for-B again"));
    ASSERT_TRUE(a.recorder().waitForCalls(2));
    ASSERT_TRUE(b.recorder().waitForCalls(3));
    EXPECT_TRUE(LumeoTest::Threads::holdsFor(
        [&] { return a.recorder().calls().size() == 2u && b.recorder().calls().size() == 3u; }, 100))
        << "no other call reaches either client";

    const auto callsA = a.recorder().calls();
    const auto callsB = b.recorder().calls();
    ASSERT_EQ(callsA.size(), 2u);
    ASSERT_EQ(callsB.size(), 3u);
    EXPECT_EQ(callsA[1].bytes, handshakeBytes("for-A"));
    // In the order they were pushed.
    EXPECT_EQ(callsB[1].bytes, handshakeBytes("for-B"));
    EXPECT_EQ(callsB[2].bytes, handshakeBytes("for-B again"));
}

TEST(ClientConnections, BroadcastContinuesPastADeadClient)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop a(Loopback, endpoint.port());
    TestDesktop b(Loopback, endpoint.port());
    TestDesktop c(Loopback, endpoint.port());
    ASSERT_TRUE(a.login("K1"));
    ASSERT_TRUE(b.login("K2"));
    ASSERT_TRUE(c.login("K3"));
    b.stopCallbackService();

    for (int round = 1; round <= 2; ++round) {
        auto report = std::make_shared<INTER_ST::DeviceAutoReport_Response>();
        report->deviceKey = "dev-" + std::to_string(round);
        endpoint.reply(report);
        ASSERT_TRUE(a.recorder().waitForCalls(1 + round));
        ASSERT_TRUE(c.recorder().waitForCalls(1 + round));
        EXPECT_EQ(a.recorder().calls().back().method, "send_DeviceAutoReport_Response");
        EXPECT_EQ(c.recorder().calls().back().bytes, a.recorder().calls().back().bytes);
    }
    EXPECT_EQ(b.recorder().calls().size(), 1u);
}

TEST(ClientConnections, ACallbackAfterTheClientClosedItsConnectionGoesOverAFreshOne)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop desktop(Loopback, endpoint.port());
    ASSERT_TRUE(desktop.login("K1"));

    // The desktop's callback service goes away and comes back: the connection it closed
    // is not used again, and both calls go through a new connection.
    ASSERT_TRUE(desktop.restartCallbackService());
    endpoint.reply(handshakeFor("K1", "first"));
    endpoint.reply(handshakeFor("K1", "after reconnect"));
    ASSERT_TRUE(desktop.recorder().waitForCalls(3)) << "a call was lost";
    const std::vector<ReceivedCall> calls = desktop.recorder().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].bytes, handshakeBytes("first"));
    EXPECT_EQ(calls[2].bytes, handshakeBytes("after reconnect"));
    EXPECT_EQ(endpoint.handler->getClientCount(), 1);
}

// A client slow to answer a callback (its answer past the socket's receive time-out) is
// called once more over a fresh connection: the reconnect's completion it may never have
// taken in is not lost for good. The call is repeated once, and the client goes on being
// served.
TEST(ClientConnections, ACallbackWhoseAnswerTimesOutIsMadeOnceMoreOverAFreshConnection)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop desktop(Loopback, endpoint.port());
    ASSERT_TRUE(desktop.login("K1"));
    desktop.recorder().hang();

    auto complete = std::make_shared<INTER_ST::ReconnectAllEquipmentComplete_Response>();
    complete->packagekey_ = "K1";
    complete->proxyLabelNo = 8;
    endpoint.reply(complete);
    // Past the server's receive time-out of the first call, with a loaded machine's room.
    const auto answerTimeOut = std::chrono::milliseconds(VY::Service::RpcClientTimeoutMs);
    ASSERT_TRUE(desktop.recorder().waitForCalls(3, answerTimeOut + std::chrono::seconds(8)))
        << "the completion was not called again";
    desktop.recorder().release();
    std::vector<ReceivedCall> calls = desktop.recorder().calls();
    EXPECT_EQ(calls[1].method, "send_Reconnect_AllDevicesComplete_Response");
    EXPECT_EQ(calls[2].method, calls[1].method);
    EXPECT_EQ(calls[2].bytes, calls[1].bytes);
    EXPECT_NE(calls[2].thread, calls[1].thread) << "called again over the same connection";

    endpoint.reply(handshakeFor("K1", "after"));
    ASSERT_TRUE(desktop.recorder().waitForCalls(4));
    calls = desktop.recorder().calls();
    EXPECT_EQ(calls.size(), 4u) << "called more than once again";
    EXPECT_EQ(calls.back().bytes, handshakeBytes("after"));
}

TEST(ClientConnections, LostConnectionUnregistersTheClient)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop a(Loopback, endpoint.port());
    TestDesktop b(Loopback, endpoint.port());
    ASSERT_TRUE(a.login("KA"));
    ASSERT_TRUE(b.login("KB"));

    a.closeServerConnection();
    ASSERT_TRUE(endpoint.core->waitForType(INTER_ST::MSG_UNRegister_Request));
    auto lost = std::dynamic_pointer_cast<INTER_ST::UNRegister_Request>(
        endpoint.core->messagesOfType(INTER_ST::MSG_UNRegister_Request).front());
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->msgSourceType_, INTER_ST::MsgSource_ConnectionLost);
    EXPECT_EQ(lost->packagekey_, "");
    EXPECT_EQ(lost->proxyLabelNo, 0u);
    EXPECT_EQ(lost->connectionKey, "unknown  clientConnectionKey");
    ASSERT_TRUE(waitForClientCount(endpoint, 1));

    // The other client is untouched.
    endpoint.reply(handshakeFor("KB", "still here"));
    ASSERT_TRUE(b.recorder().waitForCalls(2));
    EXPECT_EQ(b.recorder().calls().back().bytes, handshakeBytes("still here"));
    EXPECT_EQ(a.recorder().calls().size(), 1u);
}

TEST(ClientConnections, AClientThatStopsAnsweringDelaysNoOther)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop a(Loopback, endpoint.port());
    TestDesktop hung(Loopback, endpoint.port());
    ASSERT_TRUE(a.login("KA"));
    ASSERT_TRUE(hung.login("KH"));
    hung.recorder().hang();

    const auto start = Clock::now();
    for (int i = 0; i < 5; ++i)
        endpoint.reply(handshakeFor("KH", "to the hung client"));
    auto report = std::make_shared<INTER_ST::DeviceAutoReport_Response>();
    endpoint.reply(report);
    endpoint.reply(handshakeFor("KA", "for A"));
    // Pushing never waits for a client.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));

    ASSERT_TRUE(a.recorder().waitForCalls(3, std::chrono::milliseconds(3000)));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(methodsOf(a.recorder().calls()),
              (std::vector<std::string>{"send_Login_Response", "send_DeviceAutoReport_Response",
                                        "send_HandShake_Response"}));
    // The hung client holds exactly one call; the rest waits in its own queue.
    ASSERT_TRUE(hung.recorder().waitForCalls(2));
    EXPECT_EQ(hung.recorder().calls().size(), 2u);

    hung.recorder().release();
    ASSERT_TRUE(hung.recorder().waitForCalls(7));
    EXPECT_EQ(hung.recorder().calls().back().method, "send_DeviceAutoReport_Response");
}

// The stop notice and the logout answer are only written: a client that does not answer
// them holds up neither its next callback nor its logout. The connection they went over is
// closed, so their unread replies are never taken for a later call's answer.
TEST(ClientConnections, TheStopNoticeAndTheLogoutAreWrittenWithoutWaitingForTheAnswer)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop notified(Loopback, endpoint.port());
    TestDesktop leaving(Loopback, endpoint.port());
    ASSERT_TRUE(notified.login("KN"));
    ASSERT_TRUE(leaving.login("KL"));
    notified.recorder().hang();
    leaving.recorder().hang();

    auto status = std::make_shared<INTER_ST::ServerConnectStatus_Response>();
    status->clientKey = "KN";
    status->serverStatus = false;
    endpoint.reply(status);
    endpoint.reply(handshakeFor("KN", "after the notice"));
    // The notice's handler still holds its connection; the handshake came over a new one.
    // Over two connections the client may take the two in either order.
    ASSERT_TRUE(notified.recorder().waitForCalls(3));
    std::vector<std::string> methods = methodsOf(notified.recorder().calls());
    std::sort(methods.begin() + 1, methods.end());
    EXPECT_EQ(methods, (std::vector<std::string>{"send_Login_Response", "send_HandShake_Response",
                                                 "send_ServerConnectStatus_Response"}));

    auto logout = std::make_shared<INTER_ST::UNRegister_Response>();
    logout->packagekey_ = "KL";
    logout->proxyLabelNo = 9;
    endpoint.reply(logout);
    ASSERT_TRUE(leaving.recorder().waitForCalls(2));
    EXPECT_EQ(leaving.recorder().calls().back().method, "send_Logout_Response");
    // Gone while its handler has not answered yet.
    EXPECT_TRUE(waitForClientCount(endpoint, 1));
    notified.recorder().release();
    leaving.recorder().release();
}

std::shared_ptr<INTER_ST::DeviceAutoReport_Response> reportFor(const std::string& key, std::uint64_t label)
{
    auto message = std::make_shared<INTER_ST::DeviceAutoReport_Response>();
    message->packagekey_ = key;
    message->proxyLabelNo = label;
    return message;
}

TEST(ClientConnections, AFullQueueDropsNoticesButNoAnswerAndEveryDropIsLogged)
{
    logcapture::TempHome home;
    const std::string ini =
        home.writeFile("z.ini", "[LogCFG]\nLogName=t\nLogPath=l\nIsPrintScreen=false\nLogLevel=WARN\n");
    ASSERT_TRUE(ZelSpdLog::getLoger()->initAppLogConfig(ini, "endpoint", "endpoint.log", "c"));
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop hung(Loopback, endpoint.port());
    ASSERT_TRUE(hung.login("KH"));
    hung.recorder().hang();

    // One call in progress and a queue full of device reports behind it.
    endpoint.reply(reportFor("KH", 1));
    ASSERT_TRUE(hung.recorder().waitForCalls(2)) << "the first call did not begin";
    for (std::size_t i = 0; i < 10000; ++i)
        endpoint.reply(reportFor("KH", 1));
    endpoint.reply(reportFor("KH", 7771));
    auto answer = std::make_shared<INTER_ST::ProtolData_Response>();
    answer->packagekey_ = "KH";
    answer->proxyLabelNo = 7774;
    endpoint.reply(answer);
    auto logout = std::make_shared<INTER_ST::UNRegister_Response>();
    logout->packagekey_ = "KH";
    logout->proxyLabelNo = 7772;
    endpoint.reply(logout);
    hung.recorder().release();

    // The answer and the logout's answer waited behind the full queue; then the client is gone.
    ASSERT_TRUE(waitForClientCount(endpoint, 0));
    const std::vector<std::string> methods = methodsOf(hung.recorder().calls());
    ASSERT_GE(methods.size(), 2u);
    EXPECT_EQ(methods[methods.size() - 2], "send_ProtoData_Response");
    EXPECT_EQ(methods.back(), "send_Logout_Response");
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "send_DeviceAutoReport_Response"), 10001);

    // With the client gone (its worker stopping or ended) a reply is dropped too.
    auto late = handshakeFor("KH", "after the logout");
    late->proxyLabelNo = 7773;
    endpoint.reply(late);

    auto logged = [](const std::string& label) {
        for (const auto& line : logcapture::logLines()) {
            if (line.find("label " + label + " dropped") != std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(logged("7771"));
    EXPECT_FALSE(logged("7774"));
    EXPECT_FALSE(logged("7772"));
    EXPECT_TRUE(logged("7773"));
}

// Progress notices of a request that wait for a slow client are not piled up: the newest
// takes the place of the one still waiting, and the request's final answer follows it.
TEST(ClientConnections, OnlyTheNewestProgressOfARequestWaitsAndItsFinalAnswerFollows)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop slow(Loopback, endpoint.port());
    ASSERT_TRUE(slow.login("KS"));
    slow.recorder().hang();
    endpoint.reply(handshakeFor("KS", "in progress"));
    ASSERT_TRUE(slow.recorder().waitForCalls(2)) << "the first call did not begin";
    for (std::uint8_t percent : {10, 20, 30}) {
        for (std::uint64_t label : {51, 52}) {
            auto progress = std::make_shared<INTER_ST::ProtolDataDoing_Response>();
            progress->packagekey_ = "KS";
            progress->proxyLabelNo = label;
            progress->process = static_cast<std::uint8_t>(percent + label - 51);
            endpoint.reply(progress);
        }
    }
    auto final51 = std::make_shared<INTER_ST::ProtolData_Response>();
    final51->packagekey_ = "KS";
    final51->proxyLabelNo = 51;
    endpoint.reply(final51);
    slow.recorder().release();

    ASSERT_TRUE(slow.recorder().waitForCalls(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::vector<ReceivedCall> calls = slow.recorder().calls();
    ASSERT_EQ(methodsOf(calls), (std::vector<std::string>{"send_Login_Response", "send_HandShake_Response",
                                                          "send_ProtoDataDoing_Response",
                                                          "send_ProtoDataDoing_Response", "send_ProtoData_Response"}));
    std::vector<std::pair<int, int>> progress;
    for (std::size_t i = 2; i < 4; ++i) {
        auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
        buffer->write(reinterpret_cast<const std::uint8_t*>(calls[i].bytes.data()),
                      static_cast<std::uint32_t>(calls[i].bytes.size()));
        Rpc::ST_ProtolDataDoing_Response record;
        record.read(VY::Service::createBinaryProtocol(buffer).get());
        progress.emplace_back(record.m_rspHeader.m_label, record.m_process);
    }
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{51, 30}, {52, 31}}));
}

TEST(ClientConnections, AKeyOfAnotherConnectionIsRefused)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop owner(Loopback, endpoint.port());
    TestDesktop forger(Loopback, endpoint.port());
    ASSERT_TRUE(owner.login("KA"));
    endpoint.core->clear();

    EXPECT_FALSE(forger.server().send_ProtoData_Request(dataRequest("KA")));
    Rpc::ST_CombinationPackage_Request combination;
    combination.m_requstHeader = header(6, "KF");
    combination.m_list_requestData = {dataRequest("KA")};
    EXPECT_FALSE(forger.server().send_CombinationPackage_Request(combination));
    EXPECT_FALSE(forger.logout("KA"));
    Rpc::ST_ExitZelServer exitRequest;
    exitRequest.m_clientKey = "KA";
    EXPECT_FALSE(forger.server().send_ExitZelServer_Request(exitRequest));
    Rpc::ST_Register_Request login;
    login.m_requstHeader = header(1, "KA");
    login.m_client_port = static_cast<std::int16_t>(forger.callbackPort());
    EXPECT_FALSE(forger.server().send_Login_Request(login));
    EXPECT_TRUE(endpoint.core->messages().empty());

    // The owner keeps its key and its replies; its own requests pass.
    endpoint.reply(handshakeFor("KA", "still yours"));
    ASSERT_TRUE(owner.recorder().waitForCalls(2));
    EXPECT_EQ(owner.recorder().calls().back().bytes, handshakeBytes("still yours"));
    EXPECT_TRUE(forger.recorder().calls().empty());
    EXPECT_TRUE(owner.server().send_ProtoData_Request(dataRequest("KA")));
    EXPECT_EQ(endpoint.core->messagesOfType(INTER_ST::MSG_ProtolData_Request).size(), 1u);

    // Once the owner's connection is gone the key is free again.
    owner.closeServerConnection();
    ASSERT_TRUE(waitForClientCount(endpoint, 0));
    EXPECT_TRUE(forger.login("KA"));
}

TEST(ClientConnections, CallbacksOpenOnlyToTheLoginPeer)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop desktop(Loopback, endpoint.port());

    // The core falls back to an address the client named: refused.
    endpoint.core->setCallbackAddressOverride("127.0.0.2");
    Rpc::ST_Register_Request login;
    login.m_requstHeader = header(1, "K1");
    login.m_client_port = static_cast<std::int16_t>(desktop.callbackPort());
    EXPECT_TRUE(desktop.server().send_Login_Request(login));
    EXPECT_EQ(endpoint.handler->getClientCount(), 0);
    endpoint.core->setCallbackAddressOverride("");

    // A callback service that cannot be reached, and an empty key.
    HeldPort closed;
    const std::uint16_t closedPort = closed.port();
    closed.release();
    login.m_client_port = static_cast<std::int16_t>(closedPort);
    EXPECT_TRUE(desktop.server().send_Login_Request(login));
    login.m_client_port = static_cast<std::int16_t>(desktop.callbackPort());
    login.m_requstHeader.m_strClientKey = "";
    EXPECT_TRUE(desktop.server().send_Login_Request(login));
    EXPECT_EQ(endpoint.handler->getClientCount(), 0);
    EXPECT_TRUE(desktop.recorder().calls().empty());

    // Not on a client connection (the core's own threads): refused.
    EXPECT_FALSE(endpoint.handler->createClient(Loopback, desktop.callbackPort(), "K1"));
    std::string ip = "untouched";
    endpoint.handler->getCleintIpOfThreadId("no such thread", ip);
    EXPECT_EQ(ip, "");

    // A second login under one key replaces the first callback client.
    ASSERT_TRUE(desktop.login("K1"));
    ASSERT_TRUE(desktop.login("K1"));
    EXPECT_EQ(endpoint.handler->getClientCount(), 1);
    endpoint.reply(handshakeFor("K1", "once"));
    ASSERT_TRUE(desktop.recorder().waitForCalls(3));
    EXPECT_EQ(desktop.recorder().calls().back().bytes, handshakeBytes("once"));
}

TEST(ClientConnections, TheLastReferenceGoingOnAConnectionThreadStopsTheEndpoint)
{
    auto core = std::make_shared<ReleasingCore>();
    auto notify = std::make_shared<VY::NOTIFY::Notify>();
    notify->add(core);
    auto handler = std::make_shared<VYProxyServerResponseHandler>();
    ASSERT_TRUE(handler->initServerProxy(std::make_shared<VY::RequestDispatcher>(notify), 0, Loopback));
    const std::uint16_t port = handler->getListenPort();
    core->handler = std::move(handler);
    TestDesktop desktop(Loopback, port);

    // The endpoint is destroyed inside this call; the call must still return at once
    // rather than wait for its own connection.
    Rpc::ST_Register_Request login;
    login.m_requstHeader = header(1, "K1");
    login.m_client_port = static_cast<std::int16_t>(desktop.callbackPort());
    const auto start = Clock::now();
    EXPECT_TRUE(desktop.server().send_Login_Request(login));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    {
        std::lock_guard<std::mutex> lock(core->m_mutex);
        EXPECT_TRUE(core->clientCreated);
        EXPECT_TRUE(core->released);
    }

    // The listener goes away once that connection has ended.
    desktop.closeServerConnection();
    const auto deadline = Clock::now() + WaitLimit;
    while (acceptsConnections(port) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(acceptsConnections(port));
}

TEST(ListenPort, AnOccupiedPortFailsTheStartWithoutFallback)
{
    HeldPort held;
    Endpoint endpoint;
    EXPECT_FALSE(endpoint.start(Loopback, held.port()));
    EXPECT_EQ(endpoint.handler->getListenPort(), 0);
    EXPECT_FALSE(endpoint.start(Loopback, 70000));

    // The retry on the same port succeeds once it is free.
    const std::uint16_t port = held.port();
    held.release();
    ASSERT_TRUE(endpoint.start(Loopback, port));
    EXPECT_EQ(endpoint.handler->getListenPort(), port);
    TestDesktop desktop(Loopback, port);
    EXPECT_TRUE(desktop.login("K1"));
}

TEST(ListenPort, TheListenAddressFollowsTheSetting)
{
    struct Case
    {
        const char* configured;
        bool interconnection;
        const char* expected;
    };
    const Case cases[] = {
        {"", false, "127.0.0.1"},
        {"", true, "0.0.0.0"},
        {"127.0.0.5", true, "127.0.0.5"},
        {"0.0.0.0", false, "0.0.0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VYProxyServerResponseHandler::listenAddressFor(c.configured, c.interconnection), c.expected);
}

TEST(ClientConnections, OnlyALoggedInConnectionHasNoLoginTimeOutAndTheFullBounds)
{
    constexpr int kTimeoutMs = 600;
    Endpoint endpoint;
    endpoint.handler->setConnectionLimits(8, kTimeoutMs);
    ASSERT_TRUE(endpoint.start());
    TestDesktop desktop(Loopback, endpoint.port());
    Rpc::ST_HandShake_Request shake;
    shake.m_requstHeader = header(1, "K1");
    shake.m_handshake = std::string(64 * 1024, 'h'); // far beyond what a login needs
    ASSERT_TRUE(desktop.login("K1"));

    // Logged in: long past the time-out, a call with a 64 KiB field is served.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * kTimeoutMs));
    EXPECT_NO_THROW(desktop.server().send_HandShake_Request(shake));
    ASSERT_TRUE(endpoint.core->waitForType(INTER_ST::MSG_Handshake_Request));

    // Logged out, the connection counts as not logged in again: its time-out closes it.
    ASSERT_TRUE(desktop.logout("K1"));
    ASSERT_TRUE(waitForClientCount(endpoint, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * kTimeoutMs));
    shake.m_handshake = "hello";
    EXPECT_THROW(desktop.server().send_HandShake_Request(shake), apache::thrift::TException);
}

TEST(ClientConnections, CallsBeingReadShareOneBudgetAndAStalledCallGivesItsShareBack)
{
    using namespace std::chrono_literals;
    constexpr std::uint32_t kStallMs = 700;
    Endpoint endpoint;
    // 200 KiB beyond each call's free 256 KiB, for all connections together.
    endpoint.handler->setConnectionLimits(16, 10000, 0, 200 * 1024, kStallMs);
    ASSERT_TRUE(endpoint.start());
    TestDesktop stalling(Loopback, endpoint.port());
    TestDesktop waiting(Loopback, endpoint.port());
    TestDesktop later(Loopback, endpoint.port());
    TestDesktop small(Loopback, endpoint.port());
    ASSERT_TRUE(stalling.login("S"));
    ASSERT_TRUE(waiting.login("W"));
    ASSERT_TRUE(later.login("L"));
    ASSERT_TRUE(small.login("M"));

    // Each of these calls declares 400 KiB: 144 KiB of the budget.
    auto handshake = [](const std::string& key) {
        Rpc::ST_HandShake_Request request;
        request.m_requstHeader = header(1, key);
        request.m_handshake = std::string(400 * 1024, 'h');
        return callBytes("send_HandShake_Request", request);
    };
    const std::string cut = handshake("S");
    const auto stalledAt = Clock::now();
    stalling.sendRaw(cut.substr(0, cut.size() - 1000));
    std::this_thread::sleep_for(100ms);
    // A second one would pass the budget: it waits while the first still keeps pace.
    waiting.sendRaw(handshake("W"));

    // Small calls never wait for the budget.
    Rpc::ST_HandShake_Request hello;
    hello.m_requstHeader = header(2, "M");
    hello.m_handshake = std::string(64 * 1024, 'm');
    EXPECT_NO_THROW(small.server().send_HandShake_Request(hello));

    // The stalled call is closed once it received nothing for the stall time-out, and
    // gives its share back: the call that waited then passes, and so does the next.
    EXPECT_TRUE(stalling.waitClosedByServer(std::chrono::milliseconds(kStallMs * 10)));
    EXPECT_GE(Clock::now() - stalledAt, std::chrono::milliseconds(kStallMs - 50));
    // The small call's and the one that waited.
    ASSERT_TRUE(endpoint.core->waitForType(INTER_ST::MSG_Handshake_Request, 2)) << "the call that waited passed";
    EXPECT_FALSE(waiting.waitClosedByServer(0ms));
    endpoint.core->clear();
    later.sendRaw(handshake("L"));
    ASSERT_TRUE(endpoint.core->waitForType(INTER_ST::MSG_Handshake_Request));
    EXPECT_EQ(endpoint.core->messagesOfType(INTER_ST::MSG_Handshake_Request).size(), 1u);
    EXPECT_NO_THROW(small.server().send_HandShake_Request(hello));
}

// A byte now and then restarts the stall time-out, but a call holding budget must also
// arrive at the minimum rate since it began to hold: one that trickles is closed.
TEST(ClientConnections, ACallHoldingBudgetThatTricklesIsClosedBelowTheMinimumRate)
{
    using namespace std::chrono_literals;
    constexpr std::uint32_t kStallMs = 700;
    Endpoint endpoint;
    endpoint.handler->setConnectionLimits(16, 10000, 0, 1024 * 1024, kStallMs);
    // 100 KiB a second: the 44 KiB it holds are due within some 0.45 s beyond the stall.
    endpoint.handler->setQueueAndAdmissionLimits(0, 100 * 1024, 0, 0);
    ASSERT_TRUE(endpoint.start());
    TestDesktop trickling(Loopback, endpoint.port());
    ASSERT_TRUE(trickling.login("T"));
    Rpc::ST_HandShake_Request request;
    request.m_requstHeader = header(1, "T");
    request.m_handshake = std::string(400 * 1024, 'h');
    const std::string call = callBytes("send_HandShake_Request", request);
    trickling.sendRaw(call.substr(0, 300 * 1024 + 64));
    const auto holding = Clock::now();
    bool closed = false;
    for (std::size_t at = 300 * 1024 + 64; !closed && Clock::now() - holding < 5s && at < call.size(); ++at) {
        trickling.sendRaw(call.substr(at, 1));
        closed = trickling.waitClosedByServer(std::chrono::milliseconds(kStallMs / 4));
    }
    EXPECT_TRUE(closed) << "a byte every " << kStallMs / 4 << " ms keeps the stall time-out away, not the rate";
    EXPECT_GE(Clock::now() - holding, std::chrono::milliseconds(kStallMs));
    EXPECT_LT(Clock::now() - holding, 4s);
}

// A call declaring as many records as a container may have holds only the records that
// arrived, each charged in full as it begins: a known list the server keeps, an unknown
// list and an unknown map it skips.
TEST(ClientConnections, ADeclaredCountOfRecordsHoldsOnlyTheRecordsThatArrived)
{
    using namespace std::chrono_literals;
    namespace T = apache::thrift::protocol;
    struct Row
    {
        const char* what;
        const char* method;
        std::int16_t field;
        bool map;
    };
    const Row rows[] = {
        {"combination records", "send_CombinationPackage_Request", 2, false},
        {"unknown list of records", "send_HandShake_Request", 100, false},
        {"unknown map of records", "send_HandShake_Request", 100, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Endpoint endpoint;
        // 200 KiB beyond each call's free 256 KiB, for all connections together.
        endpoint.handler->setConnectionLimits(16, 10000, 0, 200 * 1024, 10000);
        ASSERT_TRUE(endpoint.start());
        TestDesktop declaring(Loopback, endpoint.port());
        TestDesktop honest(Loopback, endpoint.port());
        ASSERT_TRUE(declaring.login("D"));
        ASSERT_TRUE(honest.login("H"));

        // The declaration, 100,000 records, and `count` empty records after it.
        auto records = [&](bool declaration, int count) {
            auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
            auto protocol = VY::Service::createBinaryProtocol(buffer);
            if (declaration) {
                protocol->writeMessageBegin(std::string(VY::Constants::MonitorServiceName) + ":" + row.method,
                                            T::T_CALL, 1);
                protocol->writeFieldBegin("pack", T::T_STRUCT, 1);
                protocol->writeFieldBegin("header", T::T_STRUCT, 1);
                header(1, "D").write(protocol.get());
                protocol->writeFieldBegin("records", row.map ? T::T_MAP : T::T_LIST, row.field);
                if (row.map)
                    protocol->writeMapBegin(T::T_I32, T::T_STRUCT, 100000);
                else
                    protocol->writeListBegin(T::T_STRUCT, 100000);
            }
            for (int i = 0; i < count; ++i) {
                if (row.map)
                    protocol->writeI32(i);
                protocol->writeFieldStop();
            }
            return buffer->getBufferAsString();
        };
        // 140 records hold some 24 to 37 KiB of the budget.
        declaring.sendRaw(records(true, 140));
        std::this_thread::sleep_for(100ms);
        Rpc::ST_HandShake_Request large;
        large.m_requstHeader = header(1, "H");
        large.m_handshake = std::string(400 * 1024, 'h');
        EXPECT_NO_THROW(honest.server().send_HandShake_Request(large)) << "144 KiB of the budget are free";
        EXPECT_FALSE(declaring.waitClosedByServer(100ms)) << "the declaration alone is not refused";

        // Records that arrive are still charged: 200 more take the call past the budget.
        declaring.sendRaw(records(false, 200));
        EXPECT_TRUE(declaring.waitClosedByServer(2000ms));
    }
}

TEST(ClientConnections, OnePeerAddressHoldsOnlyItsShareOfConnectionsNotLoggedInItsOldestMakingRoom)
{
    logcapture::TempHome home;
    const std::string ini =
        home.writeFile("z.ini", "[LogCFG]\nLogName=t\nLogPath=l\nIsPrintScreen=false\nLogLevel=WARN\n");
    ASSERT_TRUE(ZelSpdLog::getLoger()->initAppLogConfig(ini, "endpoint", "endpoint.log", "c"));
    Endpoint endpoint;
    endpoint.handler->setConnectionLimits(16, 10000, 3);
    ASSERT_TRUE(endpoint.start());
    auto connectFrom = [&](const char* from) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(endpoint.port());
        ::inet_pton(AF_INET, Loopback, &target.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0
            || ::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
            ::close(fd);
            return -1;
        }
        // The listener hands a connection over once its first byte is there.
        ::send(fd, "\0", 1, MSG_NOSIGNAL);
        return fd;
    };
    auto closedSoon = [](int fd) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0)
            return false;
        char byte;
        return ::recv(fd, &byte, 1, 0) <= 0;
    };
    std::vector<int> fromTwo;
    for (int i = 0; i < 5; ++i)
        fromTwo.push_back(connectFrom("127.0.0.2"));
    int refusedCount = 0;
    for (int fd : fromTwo)
        refusedCount += closedSoon(fd) ? 1 : 0;
    EXPECT_EQ(refusedCount, 2) << "3 of 5 from 127.0.0.2 wait for their login; the oldest two made room";

    // Other addresses are not held to 127.0.0.2's count, and one that logs in leaves it.
    TestDesktop desktop(Loopback, endpoint.port());
    EXPECT_TRUE(desktop.login("K1"));
    const int fromThree = connectFrom("127.0.0.3");
    EXPECT_FALSE(closedSoon(fromThree));

    // A burst: each new one closes the oldest of its address not logged in, so the last
    // three stay. The first closing is written at once, the rest as a count within about
    // a second.
    std::vector<int> burst;
    for (int i = 0; i < 20; ++i)
        burst.push_back(connectFrom("127.0.0.2"));
    for (std::size_t i = 0; i < burst.size(); ++i)
        EXPECT_EQ(closedSoon(burst[i]), i + 3 < burst.size()) << i;
    EXPECT_FALSE(closedSoon(fromThree));
    auto refusals = [](int* lines) {
        int count = 0;
        *lines = 0;
        for (const auto& line : logcapture::logLines()) {
            if (line.find("that had not logged in is closed to make room") == std::string::npos)
                continue;
            ++*lines;
            const auto end = line.find(" closed since the last such line)");
            const auto open = line.rfind('(', end);
            if (end != std::string::npos && open != std::string::npos)
                count += std::stoi(line.substr(open + 1, end - open - 1));
        }
        return count;
    };
    int lines = 0;
    const auto burstEnd = Clock::now();
    while (refusals(&lines) < 22 && Clock::now() - burstEnd < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(refusals(&lines), 22);
    EXPECT_LE(lines, 4);
    for (int fd : fromTwo)
        ::close(fd);
    for (int fd : burst)
        ::close(fd);
    ::close(fromThree);
}
