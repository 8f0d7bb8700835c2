// The endpoint launcher on loopback: lifecycle, port fallback, retries and the one
// multiplexed service name.

#include "monitorserverlaunch.h"
#include "multiplexedprocessor.h"
#include "rpctestsupport.h"
#include "serverthread.h"

#include <spdlogapplication.h>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/server/TServer.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

using namespace VY::Proxy::Comm::Interface;
using VY::Service::ServerProxyLaunch;
using apache::thrift::TApplicationException;
using apache::thrift::transport::TTransportException;
using rpctest::Loopback;

namespace {

struct Served
{
    std::shared_ptr<rpctest::RecordingServerHandler> handler = std::make_shared<rpctest::RecordingServerHandler>();
    std::shared_ptr<ProxyForServerProcessor> processor = std::make_shared<ProxyForServerProcessor>(handler);
};

class CountingEventHandler : public apache::thrift::server::TServerEventHandler
{
public:
    void preServe() override { ++preServes; }
    void* createContext(std::shared_ptr<apache::thrift::protocol::TProtocol>,
                        std::shared_ptr<apache::thrift::protocol::TProtocol>) override
    {
        ++connections;
        return nullptr;
    }
    std::atomic<int> preServes{0};
    std::atomic<int> connections{0};
};

bool pingReaches(std::uint16_t port, const rpctest::RecordingServerHandler& handler)
{
    const std::size_t before = handler.calls().size();
    auto protocol = rpctest::connectTo(port);
    ProxyForServerClient(protocol).ping();
    protocol->getTransport()->close();
    const auto calls = handler.calls();
    return calls.size() == before + 1 && calls.back().method == "ping";
}

void expectBindFailure(const std::function<void()>& start)
{
    try {
        start();
        ADD_FAILURE() << "start reported success";
    } catch (const TTransportException& e) {
        EXPECT_EQ(e.getType(), TTransportException::NOT_OPEN);
        EXPECT_STREQ(e.what(), "failed to bind on server socket");
    }
}

// Keeps every server it makes, so a test can end one behind its runner's back.
class KeepingState : public VY::Service::MonitorServerState
{
public:
    using MonitorServerState::MonitorServerState;
    std::shared_ptr<apache::thrift::server::TServer> createServer(std::uint16_t port) override
    {
        auto server = MonitorServerState::createServer(port);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_servers.push_back(server);
        return server;
    }
    std::vector<std::shared_ptr<apache::thrift::server::TServer>> servers() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_servers;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<apache::thrift::server::TServer>> m_servers;
};

} // namespace

TEST(RpcLauncher, NothingStartsBeforeInit)
{
    ServerProxyLaunch launcher;
    EXPECT_FALSE(launcher.start(0, Loopback));
    EXPECT_EQ(launcher.getListenPort(), 0);
    EXPECT_TRUE(launcher.stop());
}

TEST(RpcLauncher, ServesAgainAfterStopAndInit)
{
    ServerProxyLaunch launcher;
    Served first;
    auto events = std::make_shared<CountingEventHandler>();
    ASSERT_TRUE(launcher.init(first.processor, events));
    ASSERT_TRUE(launcher.start(0, Loopback));
    const std::uint16_t firstPort = launcher.getListenPort();
    ASSERT_NE(firstPort, 0);

    // A second init while serving keeps the first processor and handler.
    Served ignored;
    EXPECT_TRUE(launcher.init(ignored.processor, std::make_shared<CountingEventHandler>()));
    EXPECT_TRUE(pingReaches(firstPort, *first.handler));
    EXPECT_TRUE(ignored.handler->calls().empty());
    EXPECT_EQ(events->preServes, 1);
    EXPECT_EQ(events->connections, 1);

    EXPECT_TRUE(launcher.stop());
    EXPECT_EQ(launcher.getListenPort(), 0);
    EXPECT_THROW(rpctest::connectTo(firstPort), TTransportException);

    Served second;
    ASSERT_TRUE(launcher.init(second.processor, nullptr));
    ASSERT_TRUE(launcher.start(0, Loopback));
    EXPECT_TRUE(pingReaches(launcher.getListenPort(), *second.handler));
    EXPECT_EQ(first.handler->calls().size(), 1u);
    EXPECT_TRUE(launcher.stop());
}

TEST(RpcLauncher, SignalsThatLandOnItsThreadsEndNeitherTheListenerNorAConnection)
{
    struct sigaction quiet = {};
    quiet.sa_handler = [](int) {};
    sigemptyset(&quiet.sa_mask);
    struct sigaction before = {};
    ASSERT_EQ(::sigaction(SIGUSR1, &quiet, &before), 0);
    ServerProxyLaunch launcher;
    Served served;
    ASSERT_TRUE(launcher.init(served.processor, nullptr));
    ASSERT_TRUE(launcher.start(0, Loopback));
    const std::uint16_t port = launcher.getListenPort();
    auto open = rpctest::connectTo(port);
    ProxyForServerClient client(open);
    client.ping();

    // A program's signals (a child that ended, say) may be delivered to any of its
    // threads that does not block them: here each thread but this one gets many.
    const long self = ::syscall(SYS_gettid);
    for (int round = 0; round < 20; ++round) {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            const long tid = std::stol(task.path().filename().string());
            if (tid != self)
                ::syscall(SYS_tgkill, ::getpid(), tid, SIGUSR1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    EXPECT_TRUE(pingReaches(port, *served.handler)) << "the listener still accepts";
    EXPECT_NO_THROW(client.ping()) << "the open connection still reads";
    open->getTransport()->close();
    EXPECT_TRUE(launcher.stop());
    ::sigaction(SIGUSR1, &before, nullptr);
}

TEST(RpcLauncher, OccupiedPortsAndFallback)
{
    struct Case
    {
        const char* name;
        int occupied;
        bool fallback;
        std::optional<int> listensAtOffset;
    };
    const Case cases[] = {
        {"fallback moves to the next port", 1, true, 1},
        {"fallback reaches the tenth port", 9, true, 9},
        {"ten occupied ports fail", 10, true, std::nullopt},
        {"without fallback an occupied port fails", 1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint16_t first = rpctest::freePortRange(11);
        ASSERT_NE(first, 0);
        std::vector<std::unique_ptr<rpctest::PortHolder>> holders;
        for (int i = 0; i < c.occupied; ++i) {
            holders.push_back(std::make_unique<rpctest::PortHolder>(static_cast<std::uint16_t>(first + i)));
            ASSERT_TRUE(holders.back()->holds());
        }
        ServerProxyLaunch launcher;
        Served served;
        launcher.init(served.processor, nullptr);
        if (c.listensAtOffset) {
            ASSERT_TRUE(launcher.start(first, Loopback, c.fallback));
            EXPECT_EQ(launcher.getListenPort(), first + *c.listensAtOffset);
            EXPECT_TRUE(pingReaches(launcher.getListenPort(), *served.handler));
        } else {
            expectBindFailure([&] { launcher.start(first, Loopback, c.fallback); });
        }
        launcher.stop();
    }
}

TEST(RpcLauncher, RetryAfterBindFailureReallyListens)
{
    const std::uint16_t port = rpctest::freePortRange(1);
    ASSERT_NE(port, 0);
    ServerProxyLaunch launcher;
    Served failed;
    {
        rpctest::PortHolder holder(port);
        ASSERT_TRUE(holder.holds());
        launcher.init(failed.processor, nullptr);
        expectBindFailure([&] { launcher.start(port, Loopback, false); });
        // Nothing listens, so nothing may claim to have started.
        EXPECT_FALSE(launcher.start(port, Loopback, false));
    }
    Served retried;
    ASSERT_TRUE(launcher.init(retried.processor, nullptr));
    ASSERT_TRUE(launcher.start(port, Loopback, false));
    EXPECT_EQ(launcher.getListenPort(), port);
    EXPECT_TRUE(pingReaches(port, *retried.handler));
    EXPECT_TRUE(failed.handler->calls().empty());
    launcher.stop();
}

TEST(RpcLauncher, CallUnderAnotherServiceNameIsRefused)
{
    ServerProxyLaunch launcher;
    Served served;
    launcher.init(served.processor, nullptr);
    ASSERT_TRUE(launcher.start(0, Loopback));

    auto socket = std::make_shared<apache::thrift::transport::TSocket>(Loopback, launcher.getListenPort());
    auto transport = std::make_shared<apache::thrift::transport::TBufferedTransport>(socket);
    auto protocol = std::make_shared<apache::thrift::protocol::TMultiplexedProtocol>(
        VY::Service::createBinaryProtocol(transport), "ProxyServer");
    transport->open();
    try {
        ProxyForServerClient(protocol).ping();
        ADD_FAILURE() << "a call under another service name was served";
    } catch (const TApplicationException& e) {
        EXPECT_EQ(e.getType(), TApplicationException::PROTOCOL_ERROR);
        EXPECT_STREQ(e.what(),
                     "TMultiplexedProcessor: Unknown service: ProxyServer. Did you forget to call registerProcessor()?");
    }
    transport->close();
    EXPECT_TRUE(served.handler->calls().empty());
    EXPECT_TRUE(pingReaches(launcher.getListenPort(), *served.handler));
    launcher.stop();
}

TEST(RpcLauncher, ProcessWideInstanceIsMadeAnewAfterDestruction)
{
    ServerProxyLaunch* launcher = ServerProxyLaunch::getInstance();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(ServerProxyLaunch::getInstance(), launcher);
    Served served;
    launcher->init(served.processor, nullptr);
    ASSERT_TRUE(launcher->start(0, Loopback));
    const std::uint16_t port = launcher->getListenPort();
    ServerProxyLaunch::destoryInstance(); // stops the server on the way
    EXPECT_THROW(rpctest::connectTo(port), TTransportException);

    ServerProxyLaunch* again = ServerProxyLaunch::getInstance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->start(0, Loopback));
    ServerProxyLaunch::destoryInstance();
}

// A server that ended without the runner's stop: the runner may report it running only
// until it has seen the end, then a start builds and listens afresh.
TEST(RpcLauncher, ARunnerWhoseServerEndedOnItsOwnStartsAfresh)
{
    Served served;
    auto state = std::make_shared<KeepingState>(served.processor, nullptr, Loopback);
    VY::ServerThread runner(state, false);
    runner.setPort(0);
    runner.start();
    ASSERT_EQ(state->servers().size(), 1u);
    EXPECT_TRUE(pingReaches(runner.getPort(), *served.handler));

    state->servers().front()->stop();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (state->servers().size() == 1 && std::chrono::steady_clock::now() < deadline) {
        runner.setPort(0);
        runner.start();
        std::this_thread::yield();
    }
    ASSERT_EQ(state->servers().size(), 2u) << "reported running, never started again";
    EXPECT_TRUE(pingReaches(runner.getPort(), *served.handler));
    runner.stop();
}

TEST(RpcLauncher, FailedConnectionsWriteWholeConsoleLinesAtMostOnceASecondWithTheirCount)
{
    // A peer that sends a message of another protocol version. Lines of earlier tests'
    // connections are a second old first.
    auto processor = std::make_shared<VY::Proxy::Comm::Interface::MultiplexedProcessor>();
    auto badCall = [] {
        auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
        const std::uint8_t head[] = {0x80, 0x02, 0x00, 0x01};
        buffer->write(head, sizeof head);
        return VY::Service::createBinaryProtocol(buffer);
    };
    auto output = VY::Service::createBinaryProtocol(std::make_shared<apache::thrift::transport::TMemoryBuffer>());
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(processor->process(badCall(), output, nullptr));
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_FALSE(processor->process(badCall(), output, nullptr));
    const std::string written = testing::internal::GetCapturedStdout();
    // The first may carry the count of earlier tests' lines left out.
    const std::string first = "TProtocolException4Bad version identifier";
    const std::string second = first + " (2 more such lines left out since the last such line)\n";
    ASSERT_GT(written.size(), second.size());
    EXPECT_EQ(written.compare(0, first.size(), first), 0) << written;
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2) << written;
    EXPECT_EQ(written.substr(written.size() - second.size()), second) << written;
}

// A peer that closed its end between calls, or a stop that interrupts a read, ends the
// connection as every connection ends: a line in the log, nothing on the console.
TEST(RpcLauncher, AConnectionItsPeerClosedIsLoggedAndNotWrittenToTheConsole)
{
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / ("rpc-ended-" + std::to_string(getpid()) + ".log");
    fs::remove(file);
    TZ::SpdlogBase *log = TZ::SpdlogApplication::instance();
    log->appendRotatingFileSink(0, "%l %v", file.string(), 1 << 20, 1);
    log->setupLogger();
    auto processor = std::make_shared<VY::Proxy::Comm::Interface::MultiplexedProcessor>();
    auto input = VY::Service::createBinaryProtocol(std::make_shared<apache::thrift::transport::TMemoryBuffer>());
    auto output = VY::Service::createBinaryProtocol(std::make_shared<apache::thrift::transport::TMemoryBuffer>());
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(processor->process(input, output, nullptr));
    const std::string console = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    log->shutdownLogger();
    EXPECT_EQ(console, "");
    std::ifstream in(file);
    const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("DEBUG RPC connection ended: No more data to read."), std::string::npos) << logged;
    fs::remove(file);
}

TEST(RpcLauncher, AFailedCallsNameIsWrittenWithItsLayoutControlsEscaped)
{
    // A call to an unknown service whose name holds a line separator, a right-to-left
    // override and NEL. Lines of earlier tests' connections are a second old first.
    auto processor = std::make_shared<VY::Proxy::Comm::Interface::MultiplexedProcessor>();
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    auto writer = VY::Service::createBinaryProtocol(buffer);
    writer->writeMessageBegin("ab\xe2\x80\xa8" "cd\xe2\x80\xae" "ef\xc2\x85" "gh:ping", apache::thrift::protocol::T_CALL, 1);
    writer->writeStructBegin("args");
    writer->writeFieldStop();
    writer->writeStructEnd();
    writer->writeMessageEnd();
    auto output = VY::Service::createBinaryProtocol(std::make_shared<apache::thrift::transport::TMemoryBuffer>());
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(processor->process(VY::Service::createBinaryProtocol(buffer), output, nullptr));
    const std::string written = testing::internal::GetCapturedStdout();
    EXPECT_NE(written.find("ab\\u2028cd\\u202eef\\u0085gh"), std::string::npos) << written;
    EXPECT_EQ(written.find("\xe2\x80"), std::string::npos) << written;
}
