#pragma once

#include "rpcprotocols.h"

#include <thrift/transport/TTransportException.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace apache::thrift::protocol {
class TProtocol;
class TProtocolFactory;
}
namespace apache::thrift::transport {
class TServerTransport;
}

namespace VY::Service {

// Thrown when the gate ends a connection's call (its bounds or the call budget): the
// gate has logged it already, so the processor does not log it again.
class GateRefusal : public apache::thrift::transport::TTransportException
{
public:
    explicit GateRefusal(const char* why)
        : TTransportException(TTransportException::END_OF_FILE, why)
    {
    }
};

// What a connection may cost before its client has logged in, how many connections an
// endpoint serves at once (and how many of them one peer address may hold before they
// log in), and what calls still being read may hold together.
struct ConnectionLimits
{
    static constexpr std::int64_t DefaultMaxConnections = 64;
    static constexpr std::uint32_t DefaultLoginTimeoutMs = 10000;
    static constexpr std::int64_t DefaultMaxPreLoginPerPeer = 8;
    // From all peers together; always held below maxConnections.
    static constexpr std::int64_t DefaultMaxPreLogin = 16;
    // One call of the largest frame fits; all connections together cannot hold more.
    static constexpr std::uint64_t DefaultMaxPendingCallBytes = 64 * 1024 * 1024;
    // A call holding part of that budget that receives nothing for this long is closed.
    static constexpr std::uint32_t DefaultCallStallTimeoutMs = 20000;
    // Beyond the stall time-out, a call holding budget must arrive at this rate on
    // average, from when it began to hold: one that trickles is closed all the same.
    static constexpr std::uint64_t DefaultMinCallReceiveRate = 1024 * 1024;
    // A call holding budget keeps pace while what it is charged arrives at that rate,
    // counting at most this much of what came earlier in advance. One that falls behind
    // gives its share up to a call that needs budget: a peer that sends the budget's worth
    // at once and then trickles holds it only until someone else needs it.
    static constexpr std::uint32_t CallPaceAdvanceMs = 3000;
    // What the requests of one connection, and of all together, may hold while they
    // wait for the devices.
    static constexpr std::uint64_t DefaultMaxQueuedBytesPerConnection = 128 * 1024 * 1024;
    static constexpr std::uint64_t DefaultMaxQueuedBytes = 256 * 1024 * 1024;
    // Charged per queued request beside its data.
    static constexpr std::uint64_t QueuedRequestBytes = 1024;
    // What a port holds of a write being sent beside the data the request carries: the
    // frame being built and sent (a device frame carries at most 64 KiB) and, for a
    // write from a file, the file's read buffer. Charged as the request is queued, as
    // the whole of a file write: the port reads the file as it frames it.
    static constexpr std::uint64_t FramingBytes = 160 * 1024;
    // Each connection may always have this much waiting, whatever the others hold: the
    // total keeps room for every connection's small requests (a read, a short write).
    static constexpr std::uint64_t ReservedQueuedBytes = 256 * 1024;
    // A login's texts (keys, names, addresses) are well under this.
    static constexpr std::int32_t PreLoginStringBytes = 4096;
    static constexpr std::int32_t PreLoginContainerSize = 64;
    // Everything a connection may send before it has logged in.
    static constexpr std::uint64_t PreLoginReadBytes = 64 * 1024;
    // What each call may declare without drawing on the shared budget: the calls a
    // client makes every moment never wait for the budget, whoever holds it. A call
    // before login gets nothing beyond it.
    static constexpr std::uint64_t FreeCallBytes = 256 * 1024;
    // Longer strings are charged as their bytes arrive, this much at a time: a call that
    // declares much and sends little holds little.
    static constexpr std::uint32_t StringChunkBytes = 64 * 1024;
    // Charged per container element as it begins to be read, beside the element's own
    // strings: a struct element is at most this big in memory (checked where the records
    // are known), any other element costs at most a set node.
    static constexpr std::uint64_t StructElementBytes = 2048;
    static constexpr std::uint64_t OtherElementBytes = 96;
    // Method names are short.
    static constexpr std::int32_t MethodNameBytes = 256;

    std::int64_t maxConnections = DefaultMaxConnections;
    std::uint32_t loginTimeoutMs = DefaultLoginTimeoutMs;
    std::int64_t maxPreLoginPerPeer = DefaultMaxPreLoginPerPeer;
    std::uint64_t maxPendingCallBytes = DefaultMaxPendingCallBytes;
    std::uint32_t callStallTimeoutMs = DefaultCallStallTimeoutMs;
    std::int64_t maxPreLogin = DefaultMaxPreLogin;
    std::uint64_t minCallReceiveRate = DefaultMinCallReceiveRate;
    std::uint64_t maxQueuedBytesPerConnection = DefaultMaxQueuedBytesPerConnection;
    std::uint64_t maxQueuedBytes = DefaultMaxQueuedBytes;
};

// Bytes counted by several holders at once (a connection's queued requests, all of them).
struct ByteCount
{
    std::atomic<std::uint64_t> bytes{0};
};

class ConnectionGate;

// One accepted connection as the gate sees it. Not logged in, it reads under the
// pre-login bounds, counts towards its peer address's pre-login connections and is
// closed when its login time-out passes; logged in, it has the endpoint's normal
// limits and no login time-out. Either way, what its call being read declares beyond
// FreeCallBytes is drawn from the gate's shared budget, and a call holding budget
// that stalls is closed. Shared by its socket and the endpoint; every operation may
// be called from any thread.
class GatedConnection
{
public:
    GatedConnection(std::weak_ptr<ConnectionGate> gate, int fd, std::string peerAddress, std::string peer,
                    std::uint32_t loginTimeoutMs, std::uint32_t callStallTimeoutMs, std::uint64_t minReceiveRate);
    ~GatedConnection();

    GatedConnection(const GatedConnection&) = delete;
    GatedConnection& operator=(const GatedConnection&) = delete;

    // The connection of a protocol's socket, through its buffered transport; null when
    // the socket was not accepted by a gate.
    static std::shared_ptr<GatedConnection> of(const std::shared_ptr<apache::thrift::protocol::TProtocol>& protocol);

    bool loggedIn() const { return m_loggedIn; }
    // Logging out starts a new login time-out and a new pre-login byte count.
    void setLoggedIn(bool loggedIn);
    // Sets the string and container bounds of the connection's input protocol for its
    // next call. Called on the connection's own thread before each call.
    static void applyLimits(apache::thrift::protocol::TProtocol& input, bool loggedIn);

    // Counts bytes read; false when a connection that has not logged in went past
    // PreLoginReadBytes. Called by the socket on the connection's thread.
    bool countRead(std::uint32_t bytes);
    // The call being read needs `bytes` more (a string's next part, a container's next
    // element), and the value being read declares `upcoming` bytes after them: false when
    // that would take the calls being read past the gate's budget; the refusal is logged
    // and the connection must be closed. Budget held by calls behind their pace goes to
    // this one, and it is charged in advance what of that its value still declares, so
    // that the peer of a call closed for it cannot take it again while this one keeps
    // pace; where only calls still in pace hold it, this one waits (at most
    // CallPaceAdvanceMs) for one to fall behind. On the connection's thread.
    bool chargeCall(std::uint64_t bytes, std::uint64_t upcoming = 0);
    // The call is read whole, or can never be (its connection ends): its charge is
    // returned. Again before each call, at no cost.
    void callEnded();
    // A whole call was read before login.
    void callRead();
    // Bytes of requests waiting for the devices that this connection holds a share of
    // (see ConnectionGate::reserveQueued).
    const std::shared_ptr<ByteCount>& queued() const { return m_queued; }
    // The part of those held in the room kept for the connection's small requests.
    const std::shared_ptr<ByteCount>& queuedInReserve() const { return m_queuedInReserve; }
    const std::string& peer() const { return m_peer; }
    const std::string& peerAddress() const { return m_peerAddress; }
    std::shared_ptr<ConnectionGate> gate() const { return m_gate.lock(); }
    // What the call being read holds of the budget.
    std::uint64_t budgetHeld() const;
    // Ends a connection whose call holds budget and received nothing for the stall
    // time-out, or arrives below the minimum rate. False when it holds none, is closed,
    // or is not yet due.
    bool stallIfDue(std::chrono::steady_clock::time_point now);
    // When stallIfDue would end it; max() while it holds no budget.
    std::chrono::steady_clock::time_point stallDeadline() const;
    // Ends a connection whose call holds budget but no longer arrives at the minimum rate
    // (see CallPaceAdvanceMs), for a call that needs budget and would then hold
    // `askingClaim` bytes; `held` is what it gave up, still counted in the gate's budget:
    // the caller's to take or return. A call that waits for budget itself is not behind:
    // it gives way only to one that would hold less than it would. False when it keeps
    // pace, holds none or is closed.
    bool yieldIfBehind(std::chrono::steady_clock::time_point now, std::uint64_t askingClaim, std::uint64_t& held);
    // Until when the call holding budget keeps pace; max() while it holds none, waits
    // for budget or is closed.
    std::chrono::steady_clock::time_point paceUntil() const;
    // What the call would hold: while it waits for budget, what it holds and what it
    // waits for together; else what it holds.
    std::uint64_t budgetClaim() const;
    // The socket is closing its descriptor; the time-out can no longer reach it.
    void closing();
    // Ends a connection whose time-out passed: its blocked read returns. False when it
    // was logged in, closed, ended already or not yet due.
    bool expireIfDue(std::chrono::steady_clock::time_point now);
    bool closed() const;
    // Still waiting for a login: not logged in, not closed, not ended by its time-out.
    bool awaitingLogin() const;
    std::chrono::steady_clock::time_point deadline() const;
    // Closed by the gate to make room for a new connection: only while it has not logged
    // in. Its counts are the caller's (the gate's) to take back. False when it logged in,
    // is closed or ended already.
    bool evictLocked();
    // Whether a whole call arrived since it last began to wait for a login.
    bool sentCall() const { return m_sentCall; }

private:
    void returnBudgetLocked(std::shared_ptr<ConnectionGate>& gate, std::uint64_t& bytes);
    std::chrono::steady_clock::time_point stallDeadlineLocked() const;

    std::weak_ptr<ConnectionGate> m_gate;
    const std::string m_peerAddress;
    const std::string m_peer;
    const std::uint32_t m_loginTimeoutMs;
    const std::uint32_t m_callStallTimeoutMs;
    const std::uint64_t m_minReceiveRate;
    const std::shared_ptr<ByteCount> m_queued = std::make_shared<ByteCount>();
    const std::shared_ptr<ByteCount> m_queuedInReserve = std::make_shared<ByteCount>();
    std::atomic<bool> m_loggedIn{false};
    std::atomic<bool> m_sentCall{false};
    std::atomic<std::uint64_t> m_preLoginBytes{0};
    std::atomic<std::chrono::steady_clock::rep> m_lastRead;

    mutable std::mutex m_mutex;
    int m_fd;
    bool m_closed = false;
    bool m_expired = false;
    bool m_released = false;
    // Counted among its peer's connections that have not logged in.
    bool m_countedPreLogin = true;
    std::chrono::steady_clock::time_point m_deadline;
    // The call being read: what it declared, and the part of that drawn from the budget.
    std::uint64_t m_callBytes = 0;
    std::uint64_t m_budgetBytes = 0;
    // Since when the call holds budget, and the most it held.
    std::chrono::steady_clock::time_point m_holdingSince{};
    std::uint64_t m_mostHeld = 0;
    // Until when what the call was charged keeps it in pace.
    std::chrono::steady_clock::time_point m_paceUntil{};
    // The call waits for budget other calls hold, to hold this much in all.
    bool m_waitingForBudget = false;
    std::uint64_t m_waitingClaim = 0;
};

// Admission, login time-outs and the budget of calls being read, of one endpoint's
// listener. makeServerSocket gives a listener socket that refuses (closes at once)
// connections beyond maxConnections and those from a peer address that already has
// maxPreLoginPerPeer connections not logged in, and hands out gated connections. One
// thread of the gate closes the connections whose login time-out passed and stalled
// calls that hold budget. Refusals of each kind are logged at most once a second, with
// their count. Owned by shared pointers (the endpoint and its listener sockets); its
// thread ends with the last owner.
class ConnectionGate : public std::enable_shared_from_this<ConnectionGate>
{
public:
    enum class LogLevel { Info, Warn, Error };
    using Logger = std::function<void(LogLevel, const std::string&)>;

    static std::shared_ptr<ConnectionGate> create(ConnectionLimits limits, Logger logger = {});
    ~ConnectionGate();

    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    const ConnectionLimits& limits() const { return m_limits; }

    std::shared_ptr<apache::thrift::transport::TServerTransport> makeServerSocket(const std::string& address,
                                                                                  std::uint16_t port);
    // Binary protocols with the pre-login bounds (applyLimits raises them after login)
    // that charge what a call declares to its gated connection.
    std::shared_ptr<apache::thrift::protocol::TProtocolFactory> protocolFactory() const;

    // Connections admitted and not yet closed.
    std::int64_t openConnections() const { return m_open; }
    // Bytes the calls being read hold of the budget.
    std::uint64_t pendingCallBytes() const { return m_pendingCallBytes; }
    // Bytes of requests waiting for the devices.
    std::uint64_t queuedBytes() const { return m_queuedTotal->bytes; }

    // A share of the bytes waiting for the devices, for a request of `bytes` of
    // `connection`: given back when the last copy of the returned holder goes. Null,
    // with the refusal logged, when the connection's or the total bound would be passed.
    // Of the total, maxConnections times reservedQueuedBytes() are kept for requests
    // that fit what their connection has left of that much: others filling the total
    // never refuse them.
    std::shared_ptr<void> reserveQueued(const GatedConnection& connection, std::uint64_t bytes);
    // What each connection may have waiting in the room kept for small requests.
    std::uint64_t reservedQueuedBytes() const;

    // Used by the listener socket and the connections.
    std::shared_ptr<GatedConnection> admit(int fd, const std::string& peerAddress, std::uint16_t peerPort);
    void released();
    void preLoginBegan(const std::string& peerAddress);
    void preLoginEnded(const std::string& peerAddress);
    bool reserveCallBytes(std::uint64_t bytes);
    // Closes calls of other connections that hold budget and fell behind their pace, the
    // largest first, until `bytes` are free or none is left; what they held is handed to
    // `asking` (still counted: its to keep or return).
    std::uint64_t reclaimCallBytes(const GatedConnection& asking, std::uint64_t bytes);
    // Waits until budget is returned or the first call of another connection that holds
    // some may fall behind its pace, at most until `deadline`; false once that has passed,
    // and at once when no other call holds any.
    bool waitForCallBytes(const GatedConnection& asking, std::chrono::steady_clock::time_point deadline);
    void returnCallBytes(std::uint64_t bytes);
    void callRefused(const std::string& peer, std::uint64_t declared);
    void overflowRefused(const std::string& peer);
    void preLoginCallRefused(const std::string& peer, std::uint64_t declared);
    void wake();
    void log(LogLevel level, const std::string& text) const;

private:
    // One kind of refusal: its first line at once, then at most one a second with the
    // count since the last.
    struct RefusalLine
    {
        explicit RefusalLine(const char* what = "refused", LogLevel level = LogLevel::Warn) : what(what), level(level) {}
        const char* what;
        LogLevel level;
        std::uint64_t unreported = 0;
        std::string last;
        std::chrono::steady_clock::time_point lastLine{};
    };

    ConnectionGate(ConnectionLimits limits, Logger logger);
    void watch();
    void refused(RefusalLine& line, std::string text);
    // Writes the counts due; returns when the next one is due (max() for none).
    std::chrono::steady_clock::time_point flushRefusals(std::chrono::steady_clock::time_point now);
    // The oldest connection not logged in, of `peerAddress` or of any peer when empty,
    // that can be closed; those that sent no whole call go first (m_peerMutex held).
    std::shared_ptr<GatedConnection> evictionCandidateLocked(const std::string& peerAddress);
    // Closes `victim` for a new connection and takes back its counts (m_peerMutex held).
    bool evictLocked(const std::shared_ptr<GatedConnection>& victim, const std::string& forPeer);
    // Text naming the connection whose call holds the most of the budget.
    std::string largestHolder();

    const ConnectionLimits m_limits;
    const Logger m_logger;
    std::atomic<std::int64_t> m_open{0};
    std::atomic<std::uint64_t> m_pendingCallBytes{0};

    const std::shared_ptr<ByteCount> m_queuedTotal = std::make_shared<ByteCount>();
    // The parts of the total in the connections' kept room and outside it.
    const std::shared_ptr<ByteCount> m_queuedReserved = std::make_shared<ByteCount>();
    const std::shared_ptr<ByteCount> m_queuedShared = std::make_shared<ByteCount>();

    // Admission: the pre-login counts and the admitted connections, oldest first.
    std::mutex m_peerMutex;
    std::map<std::string, std::int64_t> m_preLoginByPeer;
    std::int64_t m_preLoginTotal = 0;
    std::list<std::weak_ptr<GatedConnection>> m_admitted;

    std::mutex m_refusalMutex;
    RefusalLine m_capRefusals;
    RefusalLine m_peerRefusals;
    RefusalLine m_callRefusals;
    RefusalLine m_overflowRefusals;
    RefusalLine m_preLoginCallRefusals;
    RefusalLine m_evictions{"closed"};
    RefusalLine m_queueRefusals;
    RefusalLine m_stallCloses{"closed", LogLevel::Info};
    RefusalLine m_paceCloses{"closed", LogLevel::Info};
    RefusalLine m_loginTimeOuts{"closed", LogLevel::Info};

    // Calls waiting for budget are woken when some is returned.
    std::mutex m_budgetMutex;
    std::condition_variable m_budgetReturned;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::list<std::weak_ptr<GatedConnection>> m_watched;
    bool m_stop = false;
    bool m_woken = false;
    std::thread m_thread;
};

} // namespace VY::Service
