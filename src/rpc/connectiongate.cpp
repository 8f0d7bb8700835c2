/*
 * Bounds what clients can take from a Thrift server: open connections, bytes sent before login,
 * memory for calls being read and bytes of queued requests. The server socket has the gate admit
 * each accepted client; the protocol finds that client's connection through the transport and
 * charges strings and container elements to it before room is made for them. A watching thread
 * shuts down connections that miss their login deadline or stall in a call. Gate and connections
 * refer to each other weakly. Locks nest in one order: the gate's m_peerMutex, its m_mutex, a
 * connection's m_mutex, then m_budgetMutex.
 */
#include "connectiongate.h"

#include <thrift/TOutput.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/protocol/TVirtualProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TServerSocket.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <sys/socket.h>

#include <algorithm>
#include <vector>

namespace VY::Service {

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TProtocolFactory;
using apache::thrift::protocol::TType;
using apache::thrift::protocol::TVirtualProtocol;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TServerSocket;
using apache::thrift::transport::TServerTransport;
using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransport;
using apache::thrift::transport::TTransportException;

namespace {

// Messages without a version header are accepted when reading, while what is written carries one.
constexpr bool StrictRead = false;
constexpr bool StrictWrite = true;

// A socket the gate accepted: its reads count towards the pre-login budget and its
// close tells the connection, so that the time-out never touches a reused descriptor.
class GatedSocket : public TSocket
{
public:
    GatedSocket(THRIFT_SOCKET fd, std::shared_ptr<THRIFT_SOCKET> interruptListener)
        : TSocket(fd, std::move(interruptListener))
    {
    }
    explicit GatedSocket(THRIFT_SOCKET fd) : TSocket(fd) {}

    // By the time the base destructor runs, the close() override no longer applies, so the
    // connection has to be told here. After an earlier close() this changes nothing, as closing()
    // gives everything back once only.
    ~GatedSocket() override
    {
        if (m_connection)
            m_connection->closing();
    }

    // Called once the gate has admitted the client. Until then m_connection is null, and reads and
    // close() act as those of a plain TSocket.
    void attach(std::shared_ptr<GatedConnection> connection) { m_connection = std::move(connection); }
    const std::shared_ptr<GatedConnection>& connection() const { return m_connection; }

    // Each successful read refreshes the connection's last-read time through countRead(), which
    // the stall time-out is measured from. The bytes are counted after they arrived, so a single
    // read can pass the pre-login bound by up to its own length before it is refused.
    uint32_t read(uint8_t* buf, uint32_t len) override
    {
        uint32_t got = 0;
        try {
            got = TSocket::read(buf, len);
        } catch (const TTransportException&) {
            // The call being read can never end: what it declared goes back now, not
            // once the connection's clean-up is through.
            if (m_connection)
                m_connection->callEnded();
            throw;
        }
        // Zero bytes mean that the peer has closed its side, so the rest of the call cannot come
        // and its budget goes back as it does after an exception.
        if (m_connection && got == 0)
            m_connection->callEnded();
        if (m_connection && !m_connection->countRead(got))
            throw GateRefusal("too much sent before login");
        return got;
    }

    void close() override
    {
        // This must come before the descriptor is let go: closing() sets m_closed under the
        // connection's mutex, and each shutdown() by the gate checks that flag under the same
        // mutex. The other way round, the number could already belong to a new client when the
        // gate shuts it down.
        if (m_connection)
            m_connection->closing();
        TSocket::close();
    }

private:
    std::shared_ptr<GatedConnection> m_connection;
};

// A listening socket that hands the server only clients the gate has admitted. It owns the gate,
// so the gate outlives the listener.
class GatedServerSocket : public TServerSocket
{
public:
    GatedServerSocket(const std::string& address, int port, std::shared_ptr<ConnectionGate> gate)
        : TServerSocket(address, port), m_gate(std::move(gate))
    {
    }

protected:
    // Accepts until a client is admitted; a refused one never reaches the server. Exceptions of
    // the base accept, such as an interrupt, pass through and end the loop.
    std::shared_ptr<TTransport> acceptImpl() override
    {
        for (;;) {
            std::shared_ptr<TTransport> client = TServerSocket::acceptImpl();
            auto socket = std::dynamic_pointer_cast<GatedSocket>(client);
            if (!socket)
                return client;
            const int peerPort = socket->getPeerPort();
            // Admission comes before the client is returned, so that the first byte the server
            // reads is already counted against an attached connection.
            if (auto connection = m_gate->admit(socket->getSocketFD(), socket->getPeerAddress(),
                                                static_cast<std::uint16_t>(peerPort))) {
                socket->attach(std::move(connection));
                return client;
            }
            // Refused: closed at once, and the listener goes on accepting.
            try {
                // No connection is attached here, so this closes the descriptor only and touches
                // no counter. An exception must not escape, or one refused client would end the
                // accept call of the server.
                socket->close();
            } catch (const std::exception&) {
            }
        }
    }

    // The base accept builds its client sockets through this hook, which is why the cast in
    // acceptImpl() finds a GatedSocket.
    std::shared_ptr<TSocket> createSocket(THRIFT_SOCKET client) override
    {
        // With the interrupt reader, the server can break the blocked reads of its clients when it
        // stops; the same condition as in the base class has to be kept for that.
        if (interruptableChildren_ && pChildInterruptSockReader_)
            return std::make_shared<GatedSocket>(client, pChildInterruptSockReader_);
        return std::make_shared<GatedSocket>(client);
    }

private:
    std::shared_ptr<ConnectionGate> m_gate;
};

// Looks through one buffering layer at most. Other wrappings, or a socket that is not gated, give
// null, and the protocol then charges nothing.
std::shared_ptr<GatedConnection> connectionOfTransport(std::shared_ptr<TTransport> transport)
{
    if (auto buffered = std::dynamic_pointer_cast<TBufferedTransport>(transport))
        transport = buffered->getUnderlyingTransport();
    auto socket = std::dynamic_pointer_cast<GatedSocket>(transport);
    return socket ? socket->connection() : nullptr;
}

// The price of one element whatever its size on the wire, since even an empty element takes memory
// once it is read. A string in a list pays this price and its length on top.
std::uint64_t elementBytes(TType type)
{
    return type == apache::thrift::protocol::T_STRUCT ? ConnectionLimits::StructElementBytes
                                                      : ConnectionLimits::OtherElementBytes;
}

// The binary protocol of a gated connection: before anything is allocated for a string
// or a container's element, it is charged to the connection, which refuses what would
// take the calls being read past the gate's budget. A container's elements are charged
// one by one as each begins to be read, so a declared count alone holds nothing: the
// readers grow their containers element by element as well.
class ChargingProtocol : public TVirtualProtocol<ChargingProtocol, TBinaryProtocol>
{
public:
    using TVirtualProtocol<ChargingProtocol, TBinaryProtocol>::readBool;

    // Starts with the narrow limits; applyLimits() widens them after login. A null connection is
    // allowed and makes charge() a no-op.
    ChargingProtocol(std::shared_ptr<TTransport> transport, std::shared_ptr<GatedConnection> connection)
        : TVirtualProtocol<ChargingProtocol, TBinaryProtocol>(transport), m_connection(std::move(connection))
    {
        setStringSizeLimit(ConnectionLimits::PreLoginStringBytes);
        setContainerSizeLimit(ConnectionLimits::PreLoginContainerSize);
        setStrict(StrictRead, StrictWrite);
    }

    uint32_t readMessageBegin(std::string& name, apache::thrift::protocol::TMessageType& type, int32_t& seqid)
    {
        // A call given up halfway leaves containers open and the depth raised; the next call must
        // not be measured against them.
        m_containers.clear();
        m_depth = 0;
        // For the method name alone a tighter string limit holds. It is put back on both ways out,
        // since the arguments that follow are read with the connection's own limit.
        const int32_t limit = string_limit_;
        string_limit_ = ConnectionLimits::MethodNameBytes;
        try {
            const uint32_t read = TBinaryProtocol::readMessageBegin(name, type, seqid);
            string_limit_ = limit;
            return read;
        } catch (...) {
            string_limit_ = limit;
            throw;
        }
    }
    // The call is read whole: it no longer counts among the calls being read (its
    // handler runs now), and no stall time-out can end it while it is handled.
    uint32_t readMessageEnd()
    {
        // The first call marks the connection as one that has sent a whole call, which moves it to
        // the back of the eviction order. The second returns the call's share of the budget before
        // the handler runs.
        if (m_connection) {
            m_connection->callRead();
            m_connection->callEnded();
        }
        return TBinaryProtocol::readMessageEnd();
    }
    uint32_t readString(std::string& str)
    {
        valueBegins();
        return readCharged(str);
    }
    uint32_t readBinary(std::string& str)
    {
        valueBegins();
        return readCharged(str);
    }
    // Values of fixed size cost only their price as an element; outside a container they are free.
    // The same goes for the number readers below.
    uint32_t readBool(bool& value)
    {
        valueBegins();
        return TBinaryProtocol::readBool(value);
    }
    uint32_t readByte(int8_t& value)
    {
        valueBegins();
        return TBinaryProtocol::readByte(value);
    }
    uint32_t readI16(int16_t& value)
    {
        valueBegins();
        return TBinaryProtocol::readI16(value);
    }
    uint32_t readI32(int32_t& value)
    {
        valueBegins();
        return TBinaryProtocol::readI32(value);
    }
    uint32_t readI64(int64_t& value)
    {
        valueBegins();
        return TBinaryProtocol::readI64(value);
    }
    uint32_t readDouble(double& value)
    {
        valueBegins();
        return TBinaryProtocol::readDouble(value);
    }
    uint32_t readStructBegin(std::string& name)
    {
        // Charged at the outer depth, where the struct itself is the element. Raising the depth
        // afterwards keeps its fields from being taken for further elements.
        valueBegins();
        const uint32_t read = TBinaryProtocol::readStructBegin(name);
        ++m_depth;
        return read;
    }
    uint32_t readStructEnd()
    {
        --m_depth;
        return TBinaryProtocol::readStructEnd();
    }
    // The list may itself be an element of an outer container, so it is charged before it is
    // opened. The base call applies the size limit, so opened() sees only a size that passed it.
    uint32_t readListBegin(TType& elemType, uint32_t& size)
    {
        valueBegins();
        const uint32_t read = TBinaryProtocol::readListBegin(elemType, size);
        opened(size, elementBytes(elemType), elementBytes(elemType));
        return read;
    }
    uint32_t readListEnd()
    {
        closed();
        return TBinaryProtocol::readListEnd();
    }
    uint32_t readSetBegin(TType& elemType, uint32_t& size)
    {
        valueBegins();
        const uint32_t read = TBinaryProtocol::readSetBegin(elemType, size);
        opened(size, elementBytes(elemType), elementBytes(elemType));
        return read;
    }
    uint32_t readSetEnd()
    {
        closed();
        return TBinaryProtocol::readSetEnd();
    }
    // Charges keys and values at their own prices. The doubling is done in 64 bits, so it cannot
    // wrap: a map of 3 entries is opened with 6 values, read as key, value, key and so on.
    uint32_t readMapBegin(TType& keyType, TType& valType, uint32_t& size)
    {
        valueBegins();
        const uint32_t read = TBinaryProtocol::readMapBegin(keyType, valType, size);
        // A key and a value are read per entry.
        opened(std::uint64_t(size) * 2, elementBytes(keyType), elementBytes(valType));
        return read;
    }
    uint32_t readMapEnd()
    {
        closed();
        return TBinaryProtocol::readMapEnd();
    }

private:
    // A container being read: its values are read at `depth`, `left` of them still to
    // come; with a map, keys and values alternate.
    struct OpenContainer
    {
        std::uint32_t depth;
        std::uint64_t left;
        std::uint64_t keyBytes;
        std::uint64_t valueBytes;
        // Tells which price comes next. It matters only for a map whose keys and values cost
        // differently.
        bool key = true;
    };

    // The container's elements are read one level deeper than the container itself; that depth is
    // stored with it, so valueBegins() can tell elements from fields nested further down.
    void opened(std::uint64_t values, std::uint64_t keyBytes, std::uint64_t valueBytes)
    {
        ++m_depth;
        m_containers.push_back(OpenContainer{m_depth, values, keyBytes, valueBytes});
    }
    void closed()
    {
        if (!m_containers.empty())
            m_containers.pop_back();
        --m_depth;
    }
    // A value begins to be read: when it is an element of the innermost container, it is
    // charged now, before its reader makes room for it.
    void valueBegins()
    {
        if (m_containers.empty())
            return;
        OpenContainer& container = m_containers.back();
        // For a list of two structs with one number each, the list is opened at depth 2. Each
        // struct begins at depth 2 and is charged, its number is read at depth 3 and is not.
        // Reading beyond the declared count is not charged either.
        if (container.depth != m_depth || container.left == 0)
            return;
        --container.left;
        const std::uint64_t bytes = container.key ? container.keyBytes : container.valueBytes;
        // With equal prices the flag can stay as it is, which covers lists and sets as well.
        if (container.keyBytes != container.valueBytes)
            container.key = !container.key;
        charge(bytes);
    }

    // Reads the length itself, as the charge has to fall between the length and the allocation.
    // The checks for a negative or too long size are therefore made here, before the size is
    // converted to unsigned.
    uint32_t readCharged(std::string& str)
    {
        int32_t size = 0;
        const uint32_t read = TBinaryProtocol::readI32(size);
        if (size < 0)
            throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
        if (string_limit_ > 0 && size > string_limit_)
            throw TProtocolException(TProtocolException::SIZE_LIMIT);
        if (static_cast<std::uint32_t>(size) <= ConnectionLimits::StringChunkBytes) {
            charge(static_cast<std::uint64_t>(size), 0);
            return read + readStringBody(str, size);
        }
        // The whole length is reserved but not touched: memory is used, and charged, as
        // the bytes arrive.
        str.clear();
        // Having the capacity at once also keeps the resize() calls below from moving and copying
        // what has already arrived.
        str.reserve(static_cast<std::size_t>(size));
        std::uint32_t left = static_cast<std::uint32_t>(size);
        while (left > 0) {
            const std::uint32_t part = std::min(left, ConnectionLimits::StringChunkBytes);
            // The part is paid for before resize() touches its memory. The rest is announced as
            // upcoming, so that budget reclaimed from others can cover it too. With a chunk of
            // 100, a string of 250 is charged as 100 with 150 upcoming, 100 with 50, and 50 with
            // 0.
            charge(part, left - part);
            const std::size_t at = str.size();
            str.resize(at + part);
            trans_->readAll(reinterpret_cast<uint8_t*>(&str[at]), part);
            left -= part;
        }
        return read + static_cast<uint32_t>(size);
    }

    // Throws when the connection refuses, which ends the reading of the call; it must be called
    // before the memory is allocated.
    void charge(std::uint64_t bytes, std::uint64_t upcoming = 0)
    {
        if (m_connection && bytes > 0 && !m_connection->chargeCall(bytes, upcoming))
            throw GateRefusal("the calls being read hold their budget");
    }

    std::shared_ptr<GatedConnection> m_connection;
    std::vector<OpenContainer> m_containers;
    // How many structs and containers are open around the value now being read.
    std::uint32_t m_depth = 0;
};

class ChargingProtocolFactory : public TProtocolFactory
{
public:
    std::shared_ptr<TProtocol> getProtocol(std::shared_ptr<TTransport> transport) override
    {
        // Looked up before the transport is moved into the protocol on the next line.
        auto connection = connectionOfTransport(transport);
        return std::make_shared<ChargingProtocol>(std::move(transport), std::move(connection));
    }
};

} // namespace

// The login deadline and the last-read time both start at admission. The rate is a divisor in
// chargeCall() and stallDeadlineLocked(), so zero is replaced by the default.
GatedConnection::GatedConnection(std::weak_ptr<ConnectionGate> gate, int fd, std::string peerAddress,
                                 std::string peer, std::uint32_t loginTimeoutMs, std::uint32_t callStallTimeoutMs,
                                 std::uint64_t minReceiveRate)
    : m_gate(std::move(gate)),
      m_peerAddress(std::move(peerAddress)),
      m_peer(std::move(peer)),
      m_loginTimeoutMs(loginTimeoutMs),
      m_callStallTimeoutMs(callStallTimeoutMs),
      m_minReceiveRate(minReceiveRate > 0 ? minReceiveRate : ConnectionLimits::DefaultMinCallReceiveRate),
      m_lastRead(std::chrono::steady_clock::now().time_since_epoch().count()),
      m_fd(fd),
      m_deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(loginTimeoutMs))
{
}

GatedConnection::~GatedConnection()
{
    // A safety net for a connection whose socket never reported its end; after an earlier
    // closing() it does nothing.
    closing();
}

std::shared_ptr<GatedConnection> GatedConnection::of(const std::shared_ptr<TProtocol>& protocol)
{
    if (!protocol)
        return nullptr;
    return connectionOfTransport(protocol->getTransport());
}

// Moves the connection between the two login states and keeps the gate's pre-login counts in step.
// Repeating the same state is harmless: m_countedPreLogin records whether the connection is
// counted, so it is never added or removed twice.
void GatedConnection::setLoggedIn(bool loggedIn)
{
    bool loggedOut = false;
    bool counted = false;
    bool uncounted = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const bool was = m_loggedIn.exchange(loggedIn);
        if (was && !loggedIn) {
            // Logging out puts the connection back to the start: a full login time-out, an unused
            // byte budget, and no credit for calls sent earlier when it comes to eviction.
            m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_loginTimeoutMs);
            m_preLoginBytes = 0;
            m_sentCall = false;
            loggedOut = true;
        }
        // A closed connection counts nowhere any more.
        if (!m_released) {
            if (loggedIn && m_countedPreLogin) {
                m_countedPreLogin = false;
                uncounted = true;
            } else if (!loggedIn && !m_countedPreLogin) {
                m_countedPreLogin = true;
                counted = true;
            }
        }
    }
    // The gate is called only after the connection's mutex is released. Its m_peerMutex is held
    // while connections are locked during admission, so taking it from inside would invert the
    // order and could deadlock.
    auto gate = m_gate.lock();
    if (!gate)
        return;
    if (uncounted)
        gate->preLoginEnded(m_peerAddress);
    if (counted)
        gate->preLoginBegan(m_peerAddress);
    if (loggedOut)
        gate->wake();
}

// Only protocols derived from TBinaryProtocol have these limits; others are left alone.
void GatedConnection::applyLimits(TProtocol& input, bool loggedIn)
{
    auto* binary = dynamic_cast<TBinaryProtocol*>(&input);
    if (!binary)
        return;
    binary->setStringSizeLimit(loggedIn ? RpcMaxStringSize : ConnectionLimits::PreLoginStringBytes);
    binary->setContainerSizeLimit(loggedIn ? RpcMaxContainerSize : ConnectionLimits::PreLoginContainerSize);
}

// Returns false once a connection not logged in has sent too much. After login it merely refreshes
// the last-read time.
bool GatedConnection::countRead(std::uint32_t bytes)
{
    m_lastRead = std::chrono::steady_clock::now().time_since_epoch().count();
    if (m_loggedIn)
        return true;
    const std::uint64_t total = m_preLoginBytes += bytes;
    if (total <= ConnectionLimits::PreLoginReadBytes)
        return true;
    // Only the read that crosses the bound is reported. With a bound of 100 and totals of 90, 130
    // and 150, the second reports, as 130 - 40 is still within it; the third does not, as 150 - 20
    // is already above.
    if (total - bytes <= ConnectionLimits::PreLoginReadBytes) {
        if (auto gate = m_gate.lock())
            gate->overflowRefused(m_peer);
    }
    return false;
}

// Charges bytes to the call being read and says whether they may be held. The first FreeCallBytes
// of a call are free; only what exceeds them is drawn from the budget all calls share. `upcoming`
// is what the same value will still ask for, and is never required to be available now. Once the
// gate is gone nothing is bounded.
bool GatedConnection::chargeCall(std::uint64_t bytes, std::uint64_t upcoming)
{
    auto gate = m_gate.lock();
    if (!gate)
        return true;
    std::uint64_t total;
    std::uint64_t draw;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        total = m_callBytes + bytes;
        const std::uint64_t over = total > ConnectionLimits::FreeCallBytes ? total - ConnectionLimits::FreeCallBytes : 0;
        // What it was charged in advance may cover this.
        draw = over > m_budgetBytes ? over - m_budgetBytes : 0;
    }
    // Before login a call has only its own allowance: what logged-in clients share is
    // never theirs to hold.
    if (draw > 0 && !m_loggedIn) {
        gate->preLoginCallRefused(m_peer, total);
        return false;
    }
    // Budget this call now owns but has not yet entered in m_budgetBytes. Each way out below must
    // either enter it or return it.
    std::uint64_t taken = draw;
    if (draw > 0 && !gate->reserveCallBytes(draw)) {
        // Calls that fell behind their pace give way before this one is refused, and what
        // they held is this one's as far as its value declares it. While only calls still
        // in pace hold the budget, this one waits for the first to fall behind; of two
        // calls that wait for each other, the one that would hold more gives way.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(ConnectionLimits::CallPaceAdvanceMs);
        taken = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_waitingForBudget = true;
            // What the call would hold if it got everything its value declares. Other waiting
            // calls compare their claims with this one in yieldIfBehind().
            m_waitingClaim = m_budgetBytes + draw + upcoming;
        }
        struct Waiting
        {
            GatedConnection& connection;
            // Clears the mark however the block is left. A mark left standing would exempt the
            // call from the pace rule and judge it by an outdated claim.
            ~Waiting()
            {
                std::lock_guard<std::mutex> lock(connection.m_mutex);
                connection.m_waitingForBudget = false;
            }
        } waiting{*this};
        for (;;) {
            // Bytes reclaimed are handed over directly and stay counted as pending, so no third
            // call can take them in between. The request is what is still missing of the draw,
            // plus the upcoming part.
            taken += gate->reclaimCallBytes(*this, draw - std::min(draw, taken) + upcoming);
            if (taken >= draw)
                break;
            // The free part of the budget may cover the remainder; it is reserved whole or not at
            // all.
            if (gate->reserveCallBytes(draw - taken)) {
                taken = draw;
                break;
            }
            bool closedMeanwhile;
            {
                // While waiting, this call may itself have been closed, or have yielded to another
                // one; it must then stop asking for more.
                std::lock_guard<std::mutex> lock(m_mutex);
                closedMeanwhile = m_closed || m_expired;
            }
            if (closedMeanwhile || !gate->waitForCallBytes(*this, deadline)) {
                // What was handed over so far goes back, or it would stay reserved with no owner.
                gate->returnCallBytes(taken);
                gate->callRefused(m_peer, total);
                return false;
            }
        }
        // A holder gives up its whole share, which can be more than needed. With a draw of 10, 20
        // upcoming and 50 handed over, 20 go back and 30 are kept, so the next parts of the value
        // draw nothing.
        if (taken > draw + upcoming) {
            gate->returnCallBytes(taken - draw - upcoming);
            taken = draw + upcoming;
        }
    }
    bool startsHolding = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callBytes = total;
        startsHolding = m_budgetBytes == 0 && taken > 0;
        m_budgetBytes += taken;
        const auto now = std::chrono::steady_clock::now();
        const auto advance = std::chrono::milliseconds(ConnectionLimits::CallPaceAdvanceMs);
        if (startsHolding) {
            m_holdingSince = now;
            m_paceUntil = now + advance;
        } else if (m_budgetBytes > 0) {
            // Bytes received earn time at the minimum rate: 50,000 bytes at 100,000 a second earn
            // half a second. Credit counts from now when the pace had already lapsed, and never
            // reaches further ahead than the advance, so a fast start cannot pay for a long pause.
            const auto earned = std::chrono::microseconds(bytes * 1000000 / m_minReceiveRate);
            m_paceUntil = std::min(std::max(m_paceUntil, now) + earned, now + advance);
        }
        // Kept for the slowest permitted arrival in stallDeadlineLocked(), which is based on the
        // peak and not on the present share.
        m_mostHeld = std::max(m_mostHeld, m_budgetBytes);
        if (m_released || m_expired) {
            // Closed or being closed meanwhile: what it held went back; this goes too.
            gate->returnCallBytes(m_budgetBytes);
            m_budgetBytes = 0;
            return true;
        }
    }
    if (startsHolding) {
        // Its stall time-out runs from now.
        m_lastRead = std::chrono::steady_clock::now().time_since_epoch().count();
        // The watching thread made its plan when this call had no stall deadline and could sleep
        // for up to a whole login time-out. Waking takes the gate's mutex, so it is done outside
        // the connection's.
        gate->wake();
    }
    return true;
}

// Call with m_mutex held. Empties the call's accounts and hands the share to the caller, who must
// return it to the gate or pass it on. The gate is locked only if there is something to return.
void GatedConnection::returnBudgetLocked(std::shared_ptr<ConnectionGate>& gate, std::uint64_t& bytes)
{
    bytes = m_budgetBytes;
    m_budgetBytes = 0;
    m_callBytes = 0;
    m_mostHeld = 0;
    if (bytes > 0 && !gate)
        gate = m_gate.lock();
}

// Runs both when a call was read whole and when its socket failed. The second of two runs finds an
// empty share and does nothing.
void GatedConnection::callEnded()
{
    std::shared_ptr<ConnectionGate> gate;
    std::uint64_t bytes = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        returnBudgetLocked(gate, bytes);
    }
    if (gate && bytes > 0)
        gate->returnCallBytes(bytes);
}

void GatedConnection::callRead()
{
    if (!m_loggedIn)
        m_sentCall = true;
}

std::uint64_t GatedConnection::budgetHeld() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A connection on its way out counts as holding nothing, so it is neither picked as a holder
    // nor waited for.
    return m_closed || m_expired ? 0 : m_budgetBytes;
}

bool GatedConnection::stallIfDue(std::chrono::steady_clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The deadline is infinitely far away for a connection that is closed, expired or holds no
    // budget, so the shutdown below cannot reach a descriptor already let go.
    if (now < stallDeadlineLocked())
        return false;
    m_expired = true;
    // The share goes back before the peer can see the close: a call it or another peer
    // sends once the close is seen must find the budget free.
    std::shared_ptr<ConnectionGate> gate;
    std::uint64_t bytes = 0;
    returnBudgetLocked(gate, bytes);
    if (gate && bytes > 0)
        gate->returnCallBytes(bytes);
    ::shutdown(m_fd, SHUT_RDWR);
    return true;
}

// Takes the whole share from a call that has to give way to the asking one. On true, `held`
// belongs to the asking call; the gate's pending count was not lowered, so that call must use or
// return it. On false, `held` is untouched.
bool GatedConnection::yieldIfBehind(std::chrono::steady_clock::time_point now, std::uint64_t askingClaim,
                                    std::uint64_t& held)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed || m_expired || m_budgetBytes == 0)
        return false;
    // Waiting, it receives nothing through no fault of its peer.
    if (m_waitingForBudget ? m_waitingClaim <= askingClaim : now <= m_paceUntil)
        return false;
    m_expired = true;
    // Handed on as it is: the peer sees the close before the asking call has it, and a
    // call it sends again at once must not find it free.
    std::shared_ptr<ConnectionGate> gate;
    returnBudgetLocked(gate, held);
    ::shutdown(m_fd, SHUT_RDWR);
    return true;
}

std::chrono::steady_clock::time_point GatedConnection::paceUntil() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // These cannot fall behind by the mere passing of time, so waitForCallBytes() has no moment to
    // wait for.
    if (m_closed || m_expired || m_budgetBytes == 0 || m_waitingForBudget)
        return std::chrono::steady_clock::time_point::max();
    return m_paceUntil;
}

std::uint64_t GatedConnection::budgetClaim() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waitingForBudget ? m_waitingClaim : m_budgetBytes;
}

std::chrono::steady_clock::time_point GatedConnection::stallDeadline() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return stallDeadlineLocked();
}

// Call with m_mutex held. The earlier of two ends applies: the stall time-out after the last read,
// and the latest time at which the largest share held should have arrived.
std::chrono::steady_clock::time_point GatedConnection::stallDeadlineLocked() const
{
    if (m_closed || m_expired || m_budgetBytes == 0)
        return std::chrono::steady_clock::time_point::max();
    const auto stall = std::chrono::milliseconds(m_callStallTimeoutMs);
    const std::chrono::steady_clock::time_point lastRead{std::chrono::steady_clock::duration(m_lastRead.load())};
    // A byte now and then restarts the stall time-out, never this one: what the call
    // held at most must have arrived at the minimum rate.
    const auto slowest = m_holdingSince + stall + std::chrono::milliseconds(m_mostHeld * 1000 / m_minReceiveRate);
    return std::min(lastRead + stall, slowest);
}

// Gives back whatever the connection still counts for: its budget, its pre-login place and its
// slot. It may run several times, from close() and both destructors, but only the first run gives
// anything back.
void GatedConnection::closing()
{
    std::shared_ptr<ConnectionGate> gate;
    std::uint64_t bytes = 0;
    bool counted = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set even for an evicted connection, which is released already: from here on its
        // descriptor is no longer ours to shut down.
        m_closed = true;
        if (m_released)
            return;
        m_released = true;
        counted = m_countedPreLogin;
        m_countedPreLogin = false;
        gate = m_gate.lock();
        returnBudgetLocked(gate, bytes);
    }
    if (!gate)
        return;
    if (bytes > 0)
        gate->returnCallBytes(bytes);
    if (counted)
        gate->preLoginEnded(m_peerAddress);
    gate->released();
}

// Returns true once, when it ends the connection. Its slot and pre-login place stay counted until
// the socket is closed and closing() runs, unlike after an eviction.
bool GatedConnection::expireIfDue(std::chrono::steady_clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed || m_expired || m_loggedIn || now < m_deadline)
        return false;
    m_expired = true;
    // The descriptor is still ours (closing() sets m_closed under this lock before the
    // socket lets it go): the connection's blocked read ends as if the peer had left.
    ::shutdown(m_fd, SHUT_RDWR);
    return true;
}

// Runs under the gate's m_peerMutex. The state is checked again here, since the connection may
// have logged in or closed after it was chosen.
bool GatedConnection::evictLocked()
{
    std::shared_ptr<ConnectionGate> gate;
    std::uint64_t bytes = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed || m_expired || m_released || m_loggedIn)
        return false;
    m_expired = true;
    // Marks the counts as settled: the gate lowers them itself at once, and the later closing()
    // must not lower them again.
    m_released = true;
    m_countedPreLogin = false;
    returnBudgetLocked(gate, bytes);
    if (gate && bytes > 0)
        gate->returnCallBytes(bytes);
    ::shutdown(m_fd, SHUT_RDWR);
    return true;
}

bool GatedConnection::closed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // True only once the socket is being closed. A connection that merely expired or was evicted
    // still owns its descriptor.
    return m_closed;
}

bool GatedConnection::awaitingLogin() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_closed && !m_expired && !m_loggedIn;
}

std::chrono::steady_clock::time_point GatedConnection::deadline() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_deadline;
}

// Replaces limits below 1 by their defaults, then starts the watching thread once the gate has its
// shared owner.
std::shared_ptr<ConnectionGate> ConnectionGate::create(ConnectionLimits limits, Logger logger)
{
    if (limits.maxConnections < 1)
        limits.maxConnections = ConnectionLimits::DefaultMaxConnections;
    if (limits.loginTimeoutMs < 1)
        limits.loginTimeoutMs = ConnectionLimits::DefaultLoginTimeoutMs;
    if (limits.maxPreLoginPerPeer < 1)
        limits.maxPreLoginPerPeer = ConnectionLimits::DefaultMaxPreLoginPerPeer;
    if (limits.maxPendingCallBytes < 1)
        limits.maxPendingCallBytes = ConnectionLimits::DefaultMaxPendingCallBytes;
    if (limits.callStallTimeoutMs < 1)
        limits.callStallTimeoutMs = ConnectionLimits::DefaultCallStallTimeoutMs;
    if (limits.maxPreLogin < 1)
        limits.maxPreLogin = ConnectionLimits::DefaultMaxPreLogin;
    // Connections not logged in never fill every slot.
    if (limits.maxPreLogin >= limits.maxConnections)
        limits.maxPreLogin = std::max<std::int64_t>(1, limits.maxConnections - 1);
    if (limits.minCallReceiveRate < 1)
        limits.minCallReceiveRate = ConnectionLimits::DefaultMinCallReceiveRate;
    if (limits.maxQueuedBytesPerConnection < 1)
        limits.maxQueuedBytesPerConnection = ConnectionLimits::DefaultMaxQueuedBytesPerConnection;
    if (limits.maxQueuedBytes < 1)
        limits.maxQueuedBytes = ConnectionLimits::DefaultMaxQueuedBytes;
    std::shared_ptr<ConnectionGate> gate(new ConnectionGate(limits, std::move(logger)));
    gate->m_thread = std::thread(&ConnectionGate::watch, gate.get());
    return gate;
}

ConnectionGate::ConnectionGate(ConnectionLimits limits, Logger logger)
    : m_limits(limits), m_logger(std::move(logger))
{
}

ConnectionGate::~ConnectionGate()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so that the watching thread cannot check the flag, miss the change
        // and then go to sleep.
        m_stop = true;
    }
    m_changed.notify_all();
    if (!m_thread.joinable())
        return;
    // The last owner may let go on the watching thread (a connection it held ended).
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

std::shared_ptr<TServerTransport> ConnectionGate::makeServerSocket(const std::string& address, std::uint16_t port)
{
    // The server socket shares ownership of the gate, so the gate must already be held by a
    // shared_ptr, as create() returns it.
    return std::make_shared<GatedServerSocket>(address, port, shared_from_this());
}

std::shared_ptr<TProtocolFactory> ConnectionGate::protocolFactory() const
{
    // The factory needs nothing from the gate: each protocol finds its connection through the
    // transport it is given.
    return std::make_shared<ChargingProtocolFactory>();
}

// Checks three bounds in turn (all connections, those of this address not logged in, all not
// logged in) and evicts at most one connection for each. Returns null when a bound is reached and
// nobody can be evicted for it. Counting happens under the same lock as the checks, so two
// admissions cannot both take the last place.
std::shared_ptr<GatedConnection> ConnectionGate::admit(int fd, const std::string& peerAddress,
                                                       std::uint16_t peerPort)
{
    const std::string peer = peerAddress + ":" + std::to_string(peerPort);
    std::shared_ptr<GatedConnection> connection;
    RefusalLine* refusal = nullptr;
    std::string refusalText;
    {
        std::lock_guard<std::mutex> lock(m_peerMutex);
        m_admitted.remove_if([](const std::weak_ptr<GatedConnection>& weak) {
            auto admitted = weak.lock();
            return !admitted || admitted->closed();
        });
        // Each bound that is reached makes room by closing the oldest connection that has
        // not logged in (of that peer for its own bound): whatever a peer does with its
        // addresses, a new client always gets in while any slot is held by one not logged in.
        if (m_open >= m_limits.maxConnections && !evictLocked(evictionCandidateLocked(std::string()), peer)) {
            refusal = &m_capRefusals;
            refusalText = "connection from " + peer + " refused: " + std::to_string(m_open.load()) +
                          " connections are open, the most this server serves, and none of them waits for a login";
        }
        // Looked up afresh each time, because an eviction for the bound before may have lowered
        // this address's count.
        auto waiting = [&] {
            auto entry = m_preLoginByPeer.find(peerAddress);
            return entry == m_preLoginByPeer.end() ? std::int64_t(0) : entry->second;
        };
        if (!refusal && waiting() >= m_limits.maxPreLoginPerPeer
            && !evictLocked(evictionCandidateLocked(peerAddress), peer)) {
            refusal = &m_peerRefusals;
            refusalText = "connection from " + peer + " refused: " + peerAddress + " has " +
                          std::to_string(waiting()) +
                          " connections that have not logged in, the most one address may have";
        }
        if (!refusal && m_preLoginTotal >= m_limits.maxPreLogin
            && !evictLocked(evictionCandidateLocked(std::string()), peer)) {
            refusal = &m_peerRefusals;
            refusalText = "connection from " + peer + " refused: " + std::to_string(m_preLoginTotal) +
                          " connections have not logged in, the most all addresses together may have";
        }
        if (!refusal) {
            ++m_preLoginByPeer[peerAddress];
            ++m_preLoginTotal;
            ++m_open;
            connection = std::make_shared<GatedConnection>(weak_from_this(), fd, peerAddress, peer,
                                                           m_limits.loginTimeoutMs, m_limits.callStallTimeoutMs,
                                                           m_limits.minCallReceiveRate);
            // Appended at the end, so the list stays in order of arrival and the search for the
            // oldest can start at its front.
            m_admitted.push_back(connection);
        }
    }
    if (refusal) {
        refused(*refusal, std::move(refusalText));
        return nullptr;
    }
    {
        // The second list serves the watching thread and the search for budget holders, under its
        // own mutex. The wake makes the thread plan for this connection's login deadline.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_watched.push_back(connection);
        m_woken = true;
    }
    m_changed.notify_all();
    return connection;
}

// Call with m_peerMutex held. An empty address means any peer. Walks from the oldest and stops at
// the first that has sent no whole call; failing that, it gives the oldest that has sent one, or
// null if none awaits login. Entries that have ended are dropped on the way.
std::shared_ptr<GatedConnection> ConnectionGate::evictionCandidateLocked(const std::string& peerAddress)
{
    std::shared_ptr<GatedConnection> silent;
    std::shared_ptr<GatedConnection> sent;
    for (auto it = m_admitted.begin(); it != m_admitted.end();) {
        auto connection = it->lock();
        if (!connection || connection->closed()) {
            it = m_admitted.erase(it);
            continue;
        }
        ++it;
        if ((!peerAddress.empty() && connection->peerAddress() != peerAddress) || !connection->awaitingLogin())
            continue;
        // One that sent a whole call may be logging in right now: it goes last.
        if (!connection->sentCall()) {
            silent = std::move(connection);
            break;
        }
        if (!sent)
            sent = std::move(connection);
    }
    return silent ? silent : sent;
}

bool ConnectionGate::evictLocked(const std::shared_ptr<GatedConnection>& victim, const std::string& forPeer)
{
    if (!victim || !victim->evictLocked())
        return false;
    // Lowered here directly, as preLoginEnded() would lock m_peerMutex, which the caller already
    // holds.
    auto entry = m_preLoginByPeer.find(victim->peerAddress());
    if (entry != m_preLoginByPeer.end() && --entry->second <= 0)
        m_preLoginByPeer.erase(entry);
    --m_preLoginTotal;
    // The slot is free at once, before the evicted client's socket is actually closed.
    --m_open;
    refused(m_evictions, "a connection from " + victim->peer() + " that had not logged in is closed to make room for " +
                             forPeer);
    return true;
}

void ConnectionGate::released()
{
    --m_open;
}

// Used when a connection logs out. No bound is checked, so the counts can pass their limits here;
// admit() compares with >= and copes with that.
void ConnectionGate::preLoginBegan(const std::string& peerAddress)
{
    std::lock_guard<std::mutex> lock(m_peerMutex);
    ++m_preLoginByPeer[peerAddress];
    ++m_preLoginTotal;
}

void ConnectionGate::preLoginEnded(const std::string& peerAddress)
{
    std::lock_guard<std::mutex> lock(m_peerMutex);
    auto entry = m_preLoginByPeer.find(peerAddress);
    if (entry == m_preLoginByPeer.end())
        return;
    --m_preLoginTotal;
    // The entry goes with its last connection, so the map holds only addresses that have some
    // waiting.
    if (--entry->second <= 0)
        m_preLoginByPeer.erase(entry);
}

// Reserves all of the bytes or none, without a lock.
bool ConnectionGate::reserveCallBytes(std::uint64_t bytes)
{
    std::uint64_t held = m_pendingCallBytes.load();
    do {
        // Subtracting instead of adding avoids a wrap-around for huge requests; the first test
        // keeps the subtraction from going below zero. With a limit of 100 and 70 held, 40 are
        // refused as 70 > 60. A failed exchange reloads `held`, and the test is made again.
        if (bytes > m_limits.maxPendingCallBytes || held > m_limits.maxPendingCallBytes - bytes)
            return false;
    } while (!m_pendingCallBytes.compare_exchange_weak(held, held + bytes));
    return true;
}

// Closes other calls that must give way until `bytes` are covered by what they held and what is
// free. Returns only the handed part, which may be more than asked for or nothing; the caller
// still has to reserve the free part.
std::uint64_t ConnectionGate::reclaimCallBytes(const GatedConnection& asking, std::uint64_t bytes)
{
    std::vector<std::pair<std::uint64_t, std::shared_ptr<GatedConnection>>> holders;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& weak : m_watched) {
            auto connection = weak.lock();
            if (connection && connection.get() != &asking)
                holders.emplace_back(0, std::move(connection));
        }
    }
    // The shares are read once before sorting: they change while other threads read, and a
    // comparison whose answers change would break the sort.
    for (auto& holder : holders)
        holder.first = holder.second->budgetHeld();
    // Largest first, so that as few calls as possible are closed.
    std::sort(holders.begin(), holders.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    const auto now = std::chrono::steady_clock::now();
    const std::uint64_t askingClaim = asking.budgetClaim();
    std::uint64_t handed = 0;
    for (const auto& holder : holders) {
        const std::uint64_t pending = m_pendingCallBytes.load();
        const std::uint64_t free = m_limits.maxPendingCallBytes > pending ? m_limits.maxPendingCallBytes - pending : 0;
        // For 50 bytes with 20 free, a first holder giving 40 makes 60, and the next one is
        // spared. A share of 0 ends the loop too, as only zeros follow.
        if (holder.first == 0 || handed + free >= bytes)
            break;
        std::uint64_t held = 0;
        if (!holder.second->yieldIfBehind(now, askingClaim, held))
            continue;
        handed += held;
        refused(m_paceCloses, "a call from " + holder.second->peer() + " holding " + std::to_string(held) +
                                  " bytes of the call budget is closed: it arrived slower than " +
                                  std::to_string(m_limits.minCallReceiveRate) + " bytes a second, and the call from " +
                                  asking.peer() + " needs " + std::to_string(bytes) + " bytes");
    }
    return handed;
}

// Sleeps until another try is worthwhile. True means try again, not that budget is free; false
// means the time is up or no other call holds any.
bool ConnectionGate::waitForCallBytes(const GatedConnection& asking, std::chrono::steady_clock::time_point deadline)
{
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline)
        return false;
    std::vector<std::shared_ptr<GatedConnection>> holders;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& weak : m_watched) {
            auto connection = weak.lock();
            if (connection && connection.get() != &asking)
                holders.push_back(std::move(connection));
        }
    }
    // Until the first call in pace may fall behind (just past that moment: a call is
    // behind once its pace lies before now), or budget is returned. Where no other call
    // holds any, none can be freed.
    auto until = deadline;
    bool anyHolder = false;
    for (const auto& holder : holders) {
        anyHolder = anyHolder || holder->budgetHeld() > 0;
        const auto pace = holder->paceUntil();
        // The comparison comes first on purpose: a pace of time_point::max() would overflow if the
        // millisecond were added to it.
        if (pace < until)
            until = std::min(deadline, pace + std::chrono::milliseconds(1));
    }
    if (!anyHolder)
        return false;
    std::unique_lock<std::mutex> lock(m_budgetMutex);
    // Read under the mutex that returnCallBytes() holds while lowering the count, so a return
    // after this point is noticed.
    const std::uint64_t before = m_pendingCallBytes.load();
    m_budgetReturned.wait_until(lock, until, [&] { return m_pendingCallBytes.load() < before; });
    return true;
}

void ConnectionGate::returnCallBytes(std::uint64_t bytes)
{
    if (bytes == 0)
        return;
    {
        // Under the waiters' mutex: one that just looked at the count cannot miss this.
        std::lock_guard<std::mutex> lock(m_budgetMutex);
        m_pendingCallBytes -= bytes;
    }
    m_budgetReturned.notify_all();
}

void ConnectionGate::callRefused(const std::string& peer, std::uint64_t declared)
{
    refused(m_callRefusals, "a call from " + peer + " declaring " + std::to_string(declared) +
                                " bytes is refused and its connection closed: the calls being read hold " +
                                std::to_string(m_pendingCallBytes.load()) + " of the " +
                                std::to_string(m_limits.maxPendingCallBytes) + " bytes they may hold together" +
                                largestHolder());
}

// Gives the end of the refusal line, or an empty string when no call holds budget.
std::string ConnectionGate::largestHolder()
{
    std::vector<std::weak_ptr<GatedConnection>> watched;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        watched.assign(m_watched.begin(), m_watched.end());
    }
    std::string peer;
    std::uint64_t most = 0;
    for (const auto& weak : watched) {
        auto connection = weak.lock();
        if (!connection)
            continue;
        const std::uint64_t held = connection->budgetHeld();
        if (held > most) {
            most = held;
            peer = connection->peer();
        }
    }
    if (most == 0)
        return std::string();
    return ", the most (" + std::to_string(most) + " bytes) by the call from " + peer;
}

void ConnectionGate::preLoginCallRefused(const std::string& peer, std::uint64_t declared)
{
    refused(m_preLoginCallRefusals, "a call from " + peer + " declaring " + std::to_string(declared) +
                                        " bytes before logging in is refused and its connection closed: before "
                                        "login a call may declare " +
                                        std::to_string(ConnectionLimits::FreeCallBytes) + " bytes");
}

// The room each connection keeps for itself. With a total of 1,000 and 10 connections it is at
// most 1000 / 2 / 10 = 50. With very many connections the division can give 0; every request then
// goes to the shared room.
std::uint64_t ConnectionGate::reservedQueuedBytes() const
{
    // At most half the total is kept, however many connections may be open.
    const auto connections = static_cast<std::uint64_t>(std::max<std::int64_t>(m_limits.maxConnections, 1));
    return std::min(ConnectionLimits::ReservedQueuedBytes, m_limits.maxQueuedBytes / 2 / connections);
}

// Counts a queued request and returns a handle that gives the bytes back when its last owner drops
// it; null means refused. A request is placed whole, either in the connection's kept room or in
// the shared one, never split between them.
std::shared_ptr<void> ConnectionGate::reserveQueued(const GatedConnection& connection, std::uint64_t bytes)
{
    struct Share
    {
        Share(std::vector<std::shared_ptr<ByteCount>> counts, std::uint64_t bytes)
            : counts(std::move(counts)), bytes(bytes)
        {
        }
        // A copy would subtract the same bytes a second time when destroyed.
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        // The counters are owned jointly, so a request may outlive its connection and the gate and
        // still be taken off correctly.
        std::vector<std::shared_ptr<ByteCount>> counts;
        std::uint64_t bytes;
        ~Share()
        {
            for (const auto& count : counts)
                count->bytes -= bytes;
        }
    };
    // Adds the bytes only if the count stays within `most`. `held` is left at the count last seen,
    // which the refusal texts below report.
    auto take = [bytes](ByteCount& count, std::uint64_t most, std::uint64_t& held) {
        held = count.bytes.load();
        do {
            if (bytes > most || held > most - bytes)
                return false;
        } while (!count.bytes.compare_exchange_weak(held, held + bytes));
        return true;
    };
    std::uint64_t held = 0;
    const auto& own = connection.queued();
    if (!take(*own, m_limits.maxQueuedBytesPerConnection, held)) {
        refused(m_queueRefusals, "a request of " + std::to_string(bytes) + " bytes from " + connection.peer() +
                                     " is refused: its connection has " + std::to_string(held) +
                                     " bytes waiting for the devices, the most one may have is " +
                                     std::to_string(m_limits.maxQueuedBytesPerConnection));
        return nullptr;
    }
    // The kept room first: it is the connection's whatever the others do. Requests of
    // connections gone may still wait in theirs: the kept room of all is bounded too.
    const std::uint64_t reserved = reservedQueuedBytes();
    const auto connections = static_cast<std::uint64_t>(std::max<std::int64_t>(m_limits.maxConnections, 1));
    const auto& inReserve = connection.queuedInReserve();
    std::uint64_t reserveHeld = 0;
    if (take(*inReserve, reserved, reserveHeld)) {
        if (take(*m_queuedReserved, reserved * connections, reserveHeld)) {
            m_queuedTotal->bytes += bytes;
            return std::make_shared<Share>(
                std::vector<std::shared_ptr<ByteCount>>{own, inReserve, m_queuedReserved, m_queuedTotal}, bytes);
        }
        // The kept rooms together are full: this connection's part is undone before the shared
        // room is tried.
        inReserve->bytes -= bytes;
    }
    // What remains beside all the kept rooms, at least half of the total: 1000 - 50 * 10 = 500 in
    // the example of reservedQueuedBytes().
    const std::uint64_t shared = m_limits.maxQueuedBytes - reserved * connections;
    if (!take(*m_queuedShared, shared, held)) {
        // Undoes the first reservation, which no handle would give back.
        own->bytes -= bytes;
        refused(m_queueRefusals, "a request of " + std::to_string(bytes) + " bytes from " + connection.peer() +
                                     " is refused: " + std::to_string(held) +
                                     " bytes are waiting for the devices, the most all connections may have is " +
                                     std::to_string(shared) + " beside the " + std::to_string(reserved) +
                                     " each may always have");
        return nullptr;
    }
    m_queuedTotal->bytes += bytes;
    return std::make_shared<Share>(std::vector<std::shared_ptr<ByteCount>>{own, m_queuedShared, m_queuedTotal}, bytes);
}

void ConnectionGate::overflowRefused(const std::string& peer)
{
    refused(m_overflowRefusals, "a connection from " + peer + " sent more than " +
                                    std::to_string(ConnectionLimits::PreLoginReadBytes) +
                                    " bytes before logging in; it is closed");
}

// Writes at most one line a second of each kind. Of three refusals within a second the first is
// logged with a count of 1, and the watching thread later logs the last one with a count of 2.
// Must not be called with the gate's m_mutex held, as wake() takes it.
void ConnectionGate::refused(RefusalLine& line, std::string text)
{
    const auto now = std::chrono::steady_clock::now();
    std::string written;
    {
        std::lock_guard<std::mutex> lock(m_refusalMutex);
        ++line.unreported;
        line.last = std::move(text);
        if (now - line.lastLine >= std::chrono::seconds(1)) {
            written = line.last + " (" + std::to_string(line.unreported) + " " + line.what +
                      " since the last such line).";
            line.unreported = 0;
            line.lastLine = now;
        }
    }
    // Logged after m_refusalMutex is released, so a slow logger does not hold up refusals on other
    // threads.
    if (!written.empty())
        log(line.level, written);
    else
        wake(); // the count is written when its second is over
}

// Writes the lines whose second is over and returns when the next one is due, or time_point::max()
// if none is waiting. Only lines listed in the loop are flushed, so a new kind of refusal has to
// be added there.
std::chrono::steady_clock::time_point ConnectionGate::flushRefusals(std::chrono::steady_clock::time_point now)
{
    std::vector<std::pair<LogLevel, std::string>> written;
    auto next = std::chrono::steady_clock::time_point::max();
    {
        std::lock_guard<std::mutex> lock(m_refusalMutex);
        for (RefusalLine* line : {&m_capRefusals, &m_peerRefusals, &m_callRefusals, &m_overflowRefusals,
                                  &m_preLoginCallRefusals, &m_evictions, &m_queueRefusals, &m_stallCloses,
                                  &m_paceCloses, &m_loginTimeOuts}) {
            if (line->unreported == 0)
                continue;
            const auto due = line->lastLine + std::chrono::seconds(1);
            if (now < due) {
                next = std::min(next, due);
                continue;
            }
            written.emplace_back(line->level, line->last + " (" + std::to_string(line->unreported) + " " +
                                                  line->what + " since the last such line).");
            line->unreported = 0;
            line->lastLine = now;
        }
    }
    for (const auto& line : written)
        log(line.first, line.second);
    return next;
}

void ConnectionGate::wake()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag survives until the watching thread looks at it, so a wake that arrives while
        // that thread is busy outside the lock is not lost.
        m_woken = true;
    }
    m_changed.notify_all();
}

void ConnectionGate::log(LogLevel level, const std::string& text) const
{
    if (m_logger)
        m_logger(level, text);
    else
        apache::thrift::GlobalOutput(text.c_str());
}

// Each round checks a copy of the list without holding the mutex, works out the earliest time at
// which something falls due, and sleeps until then or until woken.
void ConnectionGate::watch()
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        std::vector<std::weak_ptr<GatedConnection>> watched(m_watched.begin(), m_watched.end());
        // Cleared before the round begins: a change made during the round sets it again and the
        // wait below returns at once.
        m_woken = false;
        lock.unlock();

        const Clock::time_point now = Clock::now();
        // The longest sleep, when nothing falls due earlier.
        Clock::time_point next = now + std::chrono::milliseconds(m_limits.loginTimeoutMs);
        for (const auto& weak : watched) {
            auto connection = weak.lock();
            if (!connection || connection->closed())
                continue;
            if (connection->expireIfDue(now)) {
                refused(m_loginTimeOuts, "a connection from " + connection->peer() + " that did not log in within " +
                                             std::to_string(m_limits.loginTimeoutMs) + " ms is closed");
                continue;
            }
            // Read before stallIfDue(), which empties the share that the log line names.
            const std::uint64_t held = connection->budgetHeld();
            if (connection->stallIfDue(now)) {
                refused(m_stallCloses, "a call from " + connection->peer() + " holding " + std::to_string(held) +
                                           " bytes of the call budget is closed: it received nothing for " +
                                           std::to_string(m_limits.callStallTimeoutMs) +
                                           " ms, or arrived slower than " +
                                           std::to_string(m_limits.minCallReceiveRate) + " bytes a second");
                continue;
            }
            if (connection->awaitingLogin() && connection->deadline() < next)
                next = connection->deadline();
            next = std::min(next, connection->stallDeadline());
        }
        watched.clear();
        next = std::min(next, flushRefusals(now));

        lock.lock();
        // Connections that expired but whose socket is still open stay listed; they are dropped
        // once closed() is true.
        m_watched.remove_if([](const std::weak_ptr<GatedConnection>& weak) {
            auto connection = weak.lock();
            return !connection || connection->closed();
        });
        // The stop flag may have been set while the mutex was free during the round.
        if (m_stop)
            break;
        m_changed.wait_until(lock, next, [this] { return m_stop || m_woken; });
    }
}

} // namespace VY::Service
