// One client's callback queue where a call is written ahead by the thread that queues it:
// what is queued meanwhile, and an answer whose reply times out after such a write.
// The calls only record what they were asked to do; the client is never started before
// the call under test is queued, so that the write ahead happens each time.
#include "callbackclient.h"
#include "rpcprotocols.h"

#include <threadwait.h>
#include <gtest/gtest.h>

#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TTransportException.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using VY::Proxy::Server::CallbackClient;
using VY::Proxy::Server::CallbackJob;
using apache::thrift::transport::TTransportException;

namespace {

constexpr int WaitMs = 20000;

class Journal
{
public:
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    }
    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    bool has(const std::string& line) const
    {
        const auto now = lines();
        return std::find(now.begin(), now.end(), line) != now.end();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Holds a write ahead in progress until released.
class Gate
{
public:
    void pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    bool waitEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(WaitMs), [this] { return m_entered; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_open = false;
};

CallbackJob jobOf(Journal& journal, const std::string& name, unsigned long long label, CallbackJob::Kind kind)
{
    CallbackJob job;
    job.tag = "send_ProtoData_Response";
    job.label = label;
    job.kind = kind;
    job.call = [&journal, name](auto&) { journal.add("call " + name); };
    job.done = [&journal, name] { journal.add("done " + name); };
    return job;
}

// A job the queueing thread may write itself.
CallbackJob aheadJobOf(Journal& journal, const std::string& name, unsigned long long label, CallbackJob::Kind kind)
{
    CallbackJob job = jobOf(journal, name, label, kind);
    job.write = [&journal, name](auto&) { journal.add("write " + name); };
    job.read = [&journal, name](auto&) { journal.add("read " + name); };
    return job;
}

// A client on a protocol over memory: a write ahead needs a connection, and the calls
// here never use it.
std::unique_ptr<CallbackClient> clientAt(std::uint16_t port)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    return std::make_unique<CallbackClient>("K", "127.0.0.1", port, "connection",
                                            VY::Service::createBinaryProtocol(buffer),
                                            std::weak_ptr<VY::Proxy::Server::EndpointState>());
}

// A port on 127.0.0.1 whose connections the kernel completes: the fresh connection of a
// repeated call opens there.
class Listener
{
public:
    Listener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_fd, 8) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~Listener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    std::uint16_t port() const { return m_port; }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

} // namespace

// A progress notice queued while an answer is being written ahead stands behind that
// answer; a newer notice of its label takes its place, never the answer's.
TEST(CallbackQueue, ANoticeQueuedDuringAWriteAheadIsReplacedByItsNewerOneAndNotTheWrittenCall)
{
    Journal journal;
    Gate gate;
    auto client = clientAt(1);
    CallbackJob answer = aheadJobOf(journal, "answer 51", 51, CallbackJob::Kind::Answer);
    answer.write = [&](auto&) {
        gate.pass();
        journal.add("write answer 51");
    };
    std::thread writer([&] { EXPECT_TRUE(client->enqueue(std::move(answer))); });
    ASSERT_TRUE(gate.waitEntered()) << "the answer was not written ahead";
    EXPECT_TRUE(client->enqueue(jobOf(journal, "progress 52 first", 52, CallbackJob::Kind::Progress)));
    gate.open();
    writer.join();
    EXPECT_TRUE(client->enqueue(jobOf(journal, "progress 52 second", 52, CallbackJob::Kind::Progress)));
    client->start();

    ASSERT_TRUE(LumeoTest::Threads::waitUntil([&] { return journal.has("done progress 52 second"); }, WaitMs))
        << "the newer notice was not called";
    EXPECT_EQ(journal.lines(),
              (std::vector<std::string>{"write answer 51", "read answer 51", "done answer 51",
                                        "call progress 52 second", "done progress 52 second"}));
    client->stop();
    client->join();
}

// An answer written ahead whose reply does not come in time is called once more, whole,
// over a fresh connection; a progress notice written ahead is not.
TEST(CallbackQueue, AWrittenAheadAnswerWhoseReplyTimesOutIsCalledAgainAndANoticeIsNot)
{
    Listener listener;
    ASSERT_NE(listener.port(), 0);
    const auto timesOut = [](auto&) { throw TTransportException(TTransportException::TIMED_OUT, "no reply"); };
    struct Case
    {
        CallbackJob::Kind kind;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {CallbackJob::Kind::Answer, {"write late", "call late", "done late"}},
        {CallbackJob::Kind::Progress, {"write late", "done late"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind == CallbackJob::Kind::Answer ? "answer" : "progress");
        Journal journal;
        auto client = clientAt(listener.port());
        CallbackJob job = aheadJobOf(journal, "late", 61, c.kind);
        job.read = timesOut;
        EXPECT_TRUE(client->enqueue(std::move(job)));
        client->start();
        ASSERT_TRUE(LumeoTest::Threads::waitUntil([&] { return journal.has("done late"); }, WaitMs))
            << "the call was not ended";
        EXPECT_EQ(journal.lines(), c.expected);
        client->stop();
        client->join();
    }
}

// Over a real connection the idle worker waits for the reply to a call written ahead on
// the connection itself: a reply that never comes ends as a time-out at the receive
// time-out, and the answer is called once more over a fresh connection.
TEST(CallbackQueue, AWrittenAheadAnswerWhoseReplyNeverComesIsCalledAgainAtTheReceiveTimeOut)
{
    Listener listener;
    ASSERT_NE(listener.port(), 0);
    auto protocol = VY::Service::createClientProtocol("127.0.0.1", listener.port());
    ASSERT_NO_THROW(protocol->getTransport()->open());
    Journal journal;
    CallbackClient client("K", "127.0.0.1", listener.port(), "connection", protocol,
                          std::weak_ptr<VY::Proxy::Server::EndpointState>());
    EXPECT_TRUE(client.enqueue(aheadJobOf(journal, "late", 71, CallbackJob::Kind::Answer)));
    client.start();

    ASSERT_TRUE(LumeoTest::Threads::waitUntil([&] { return journal.has("done late"); },
                                              VY::Service::RpcClientTimeoutMs + WaitMs))
        << "the answer was not ended";
    EXPECT_EQ(journal.lines(), (std::vector<std::string>{"write late", "call late", "done late"}));
    client.stop();
    client.join();
}
