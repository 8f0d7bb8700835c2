#pragma once

#include "ProxyForClient.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace apache::thrift::transport {
class TMemoryBuffer;
class TSocket;
}

namespace VY::Proxy::Server {

class EndpointState;

// One callback the worker makes: `call` runs the RPC method, `done` writes the
// closing lines once the call returned or failed over the transport.
struct CallbackJob
{
    std::string tag;
    std::function<void(VY::Proxy::Comm::Interface::ProxyForClientClient&)> call;
    std::function<void()> done;
    // After this call (successful or not) the client is retired: the logout reply.
    bool retireAfter = false;
    // The proxy label of the reply, for the log line of a dropped call.
    unsigned long long label = 0;
    // The call only writes its message and reads no reply; the connection is closed right
    // after it, so that the unread reply is never taken for the answer to a later call.
    bool writeOnly = false;
    // What the call carries: the answer to a request (never dropped for a full queue), a
    // progress notice of the request `label` (only the newest one waits), or a notice (a
    // device report, a pushed list, a status), dropped when the queue is full.
    enum class Kind { Answer, Progress, Notice };
    Kind kind = Kind::Answer;
    // The two halves of `call` (given for small messages only): `write` sends the message,
    // `read` takes its answer. With both, a call queued while the worker is idle is
    // written by the queueing thread itself, and the worker only waits for its answer.
    std::function<void(VY::Proxy::Comm::Interface::ProxyForClientClient&)> write = nullptr;
    std::function<void(VY::Proxy::Comm::Interface::ProxyForClientClient&)> read = nullptr;
    // Set by the client when another thread wrote the message: how that went (the answer
    // is still to be read when it went well).
    bool written = false;
    int writeOutcome = 0;
    // What the socket did not take at once of a message written ahead: the worker sends
    // it before it reads the answer, so that no other message comes between.
    std::string unsent{};
    // When the answer to a call written ahead is given up for late.
    std::chrono::steady_clock::time_point replyDue{};
    // Run when the call failed without reaching the client (no attempt of it timed out,
    // which leaves open whether the client had it), unless the client is being removed.
    std::function<void()> undelivered = nullptr;
};

// The way back to one desktop client: a connection to its callback service with its
// own queue and worker thread, so a client that hangs delays only its own replies.
// Calls leave in the order they were queued and never overlap. A call that fails
// closes the connection; the next call opens a fresh one instead of reading the
// failed call's late reply.
// A small call queued while no call is under way is written at once by the queueing
// thread (a device's receive thread, mostly), so that the answer to a device read does
// not first wait for the worker to be scheduled; the worker then reads its answer. Such
// a write never waits for the client: it sends only what the socket takes at once, and
// the worker sends the rest (a client may answer calls before it reads them, so a read
// answer says nothing about room in the socket).
// Owned by EndpointState (shared). enqueue/stop may be called from any thread; the
// object is destroyed only after join(), never on its own worker thread.
class CallbackClient
{
public:
    // Notices beyond this many queued calls are dropped; answers are bounded by what the
    // client's requests may hold, and progress by one per request.
    static constexpr std::size_t MaxQueuedCalls = 10000;

    // `opened` is the already opened protocol of the first connection.
    CallbackClient(std::string key, std::string ip, std::uint16_t port, std::string ownerConnection,
                   std::shared_ptr<apache::thrift::protocol::TProtocol> opened,
                   std::weak_ptr<EndpointState> state);
    ~CallbackClient();

    CallbackClient(const CallbackClient&) = delete;
    CallbackClient& operator=(const CallbackClient&) = delete;

    void start();
    // False when the client is stopping, or for a notice when its queue is full; the call
    // is dropped and the drop logged with its label. A progress notice takes the place of
    // one of the same label that still waits.
    bool enqueue(CallbackJob job);
    // Ends the worker after the call in progress, which is cut short by shutting the
    // socket down; queued calls are dropped. Returns at once.
    void stop();
    // Stops as stop() does, but hands back the calls still queued, in their order, each to
    // be made afresh (for the client that replaces this one under the same key).
    std::deque<CallbackJob> stopAndTakeQueued();
    // Before start(): calls to make before any queued later.
    void adoptQueued(std::deque<CallbackJob> jobs);
    bool finished() const;
    bool isWorkerThread() const;
    void join();

    const std::string& key() const { return m_key; }
    const std::string& ownerConnection() const { return m_ownerConnection; }

private:
    // How one call went: done, timed out at the transport (in writing it or waiting for its
    // answer), failed otherwise, or ended by a failure outside the RPC.
    enum class Outcome { Done, TimedOut, Failed, Ended };

    void run();
    // Waits until the worker has something to do; false at the stop. `job` is the next
    // call; `replyReady`: the answer to it, written ahead, is there to read.
    bool nextJob(CallbackJob& job, bool& replyReady);
    // Waits for a wake-up or, with `replyFd` >= 0, for input on it, at most `timeoutMs`
    // (-1: no limit). True when `replyFd` became readable.
    bool waitForWork(int replyFd, int timeoutMs);
    void wakeWorker();
    int socketFd() const;
    Outcome callOnce(const CallbackJob& job);
    bool stopping() const;
    // Writes `job` on the calling thread when it may be (see the class); false leaves it
    // to be queued as usual.
    bool writeAhead(CallbackJob& job, std::unique_lock<std::mutex>& queueLock);
    // Puts `job`'s write into `message` as it goes on the wire; false when it cannot be made.
    bool messageOf(const CallbackJob& job, std::string& message);
    Outcome runCall(const CallbackJob& job, const std::function<void(VY::Proxy::Comm::Interface::ProxyForClientClient&)>& step);
    bool ensureConnected();
    void closeConnection();
    // Closes after a call whose reply is not read: the message already written still
    // reaches the client (no reset that drops what is on its way).
    void closeAfterWrite();
    void useProtocol(std::shared_ptr<apache::thrift::protocol::TProtocol> protocol);

    const std::string m_key;
    const std::string m_ip;
    const std::uint16_t m_port;
    const std::string m_ownerConnection;
    std::weak_ptr<EndpointState> m_state;

    mutable std::mutex m_queueMutex;
    // Wakes the worker from its wait (an event counter it polls beside the connection).
    int m_wakeFd = -1;
    // The worker is in its wait, and whether that wait watches the connection, so that the
    // answer to a call written ahead wakes it without a word from the writer.
    bool m_workerWaiting = false;
    bool m_workerWatchesReply = false;
    // The idle connection had input nobody asked for; it is not watched until the next call.
    bool m_idleInputSeen = false;
    std::deque<CallbackJob> m_queue;
    // Serial of m_queue.front(); a call being written ahead holds the serial before it.
    std::uint64_t m_frontSerial = 0;
    std::map<unsigned long long, std::uint64_t> m_queuedProgress; // label -> serial of its waiting notice
    bool m_stopping = false;
    bool m_finished = false;
    // The worker is in a call (from taking it to its closing lines), or another thread is
    // writing one ahead; while either holds, the connection is that thread's alone.
    bool m_workerBusy = false;
    bool m_writingAhead = false;

    // Guards the connection objects against stop() from another thread; the calls
    // themselves run outside it.
    mutable std::mutex m_connectionMutex;
    std::shared_ptr<apache::thrift::protocol::TProtocol> m_protocol;
    std::shared_ptr<apache::thrift::transport::TSocket> m_socket;
    std::unique_ptr<VY::Proxy::Comm::Interface::ProxyForClientClient> m_client;

    // Where a call written ahead is put together before it is sent; used only by the
    // thread writing ahead (one at a time).
    std::shared_ptr<apache::thrift::transport::TMemoryBuffer> m_aheadBuffer;
    std::unique_ptr<VY::Proxy::Comm::Interface::ProxyForClientClient> m_aheadClient;

    std::thread m_thread;
};

} // namespace VY::Proxy::Server
