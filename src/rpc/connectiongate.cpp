#include "connectiongate.h"

#include <thrift/TOutput.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TServerSocket.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <sys/socket.h>

#include <vector>

namespace VY::Service {

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TBinaryProtocolFactory;
using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolFactory;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TServerSocket;
using apache::thrift::transport::TServerTransport;
using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransport;
using apache::thrift::transport::TTransportException;

namespace {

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

    ~GatedSocket() override
    {
        if (m_connection)
            m_connection->closing();
    }

    void attach(std::shared_ptr<GatedConnection> connection) { m_connection = std::move(connection); }
    const std::shared_ptr<GatedConnection>& connection() const { return m_connection; }

    uint32_t read(uint8_t* buf, uint32_t len) override
    {
        const uint32_t got = TSocket::read(buf, len);
        if (m_connection && !m_connection->countRead(got))
            throw TTransportException(TTransportException::END_OF_FILE, "too much sent before login");
        return got;
    }

    void close() override
    {
        if (m_connection)
            m_connection->closing();
        TSocket::close();
    }

private:
    std::shared_ptr<GatedConnection> m_connection;
};

class GatedServerSocket : public TServerSocket
{
public:
    GatedServerSocket(const std::string& address, int port, std::shared_ptr<ConnectionGate> gate)
        : TServerSocket(address, port), m_gate(std::move(gate))
    {
    }

protected:
    std::shared_ptr<TTransport> acceptImpl() override
    {
        for (;;) {
            std::shared_ptr<TTransport> client = TServerSocket::acceptImpl();
            auto socket = std::dynamic_pointer_cast<GatedSocket>(client);
            if (!socket)
                return client;
            const std::string peer = socket->getPeerAddress() + ":" + std::to_string(socket->getPeerPort());
            if (auto connection = m_gate->admit(socket->getSocketFD(), peer)) {
                socket->attach(std::move(connection));
                return client;
            }
            // Refused: closed at once, and the listener goes on accepting.
            try {
                socket->close();
            } catch (const std::exception&) {
            }
        }
    }

    std::shared_ptr<TSocket> createSocket(THRIFT_SOCKET client) override
    {
        if (interruptableChildren_ && pChildInterruptSockReader_)
            return std::make_shared<GatedSocket>(client, pChildInterruptSockReader_);
        return std::make_shared<GatedSocket>(client);
    }

private:
    std::shared_ptr<ConnectionGate> m_gate;
};

} // namespace

GatedConnection::GatedConnection(std::weak_ptr<ConnectionGate> gate, int fd, std::uint32_t loginTimeoutMs)
    : m_gate(std::move(gate)),
      m_loginTimeoutMs(loginTimeoutMs),
      m_fd(fd),
      m_deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(loginTimeoutMs))
{
}

GatedConnection::~GatedConnection()
{
    closing();
}

std::shared_ptr<GatedConnection> GatedConnection::of(const std::shared_ptr<TProtocol>& protocol)
{
    if (!protocol)
        return nullptr;
    std::shared_ptr<TTransport> transport = protocol->getTransport();
    if (auto buffered = std::dynamic_pointer_cast<TBufferedTransport>(transport))
        transport = buffered->getUnderlyingTransport();
    auto socket = std::dynamic_pointer_cast<GatedSocket>(transport);
    return socket ? socket->connection() : nullptr;
}

void GatedConnection::setLoggedIn(bool loggedIn)
{
    bool loggedOut = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const bool was = m_loggedIn.exchange(loggedIn);
        if (was && !loggedIn) {
            m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_loginTimeoutMs);
            m_preLoginBytes = 0;
            loggedOut = true;
        }
    }
    if (loggedOut) {
        if (auto gate = m_gate.lock())
            gate->wake();
    }
}

void GatedConnection::applyLimits(TProtocol& input, bool loggedIn)
{
    auto* binary = dynamic_cast<TBinaryProtocol*>(&input);
    if (!binary)
        return;
    binary->setStringSizeLimit(loggedIn ? RpcMaxStringSize : ConnectionLimits::PreLoginStringBytes);
    binary->setContainerSizeLimit(loggedIn ? RpcMaxContainerSize : ConnectionLimits::PreLoginContainerSize);
}

bool GatedConnection::countRead(std::uint32_t bytes)
{
    if (m_loggedIn)
        return true;
    const std::uint64_t total = m_preLoginBytes += bytes;
    if (total <= ConnectionLimits::PreLoginReadBytes)
        return true;
    if (total - bytes <= ConnectionLimits::PreLoginReadBytes) {
        if (auto gate = m_gate.lock())
            gate->log(ConnectionGate::LogLevel::Warn,
                      "a connection sent more than " + std::to_string(ConnectionLimits::PreLoginReadBytes) +
                          " bytes before logging in; it is closed.");
    }
    return false;
}

void GatedConnection::closing()
{
    std::shared_ptr<ConnectionGate> gate;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        if (m_released)
            return;
        m_released = true;
        gate = m_gate.lock();
    }
    if (gate)
        gate->released();
}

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

bool GatedConnection::closed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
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

std::shared_ptr<ConnectionGate> ConnectionGate::create(ConnectionLimits limits, Logger logger)
{
    if (limits.maxConnections < 1)
        limits.maxConnections = ConnectionLimits::DefaultMaxConnections;
    if (limits.loginTimeoutMs < 1)
        limits.loginTimeoutMs = ConnectionLimits::DefaultLoginTimeoutMs;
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
    return std::make_shared<GatedServerSocket>(address, port, shared_from_this());
}

std::shared_ptr<TProtocolFactory> ConnectionGate::protocolFactory() const
{
    return std::make_shared<TBinaryProtocolFactory>(ConnectionLimits::PreLoginStringBytes,
                                                    ConnectionLimits::PreLoginContainerSize, StrictRead,
                                                    StrictWrite);
}

std::shared_ptr<GatedConnection> ConnectionGate::admit(int fd, const std::string& peer)
{
    std::int64_t open = m_open.load();
    do {
        if (open >= m_limits.maxConnections) {
            log(LogLevel::Warn, "connection from " + peer + " refused: " + std::to_string(open) +
                                    " connections are open, the most this server serves.");
            return nullptr;
        }
    } while (!m_open.compare_exchange_weak(open, open + 1));
    auto connection = std::make_shared<GatedConnection>(weak_from_this(), fd, m_limits.loginTimeoutMs);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_watched.push_back(connection);
        m_woken = true;
    }
    m_changed.notify_all();
    return connection;
}

void ConnectionGate::released()
{
    --m_open;
}

void ConnectionGate::wake()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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

void ConnectionGate::watch()
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        std::vector<std::weak_ptr<GatedConnection>> watched(m_watched.begin(), m_watched.end());
        m_woken = false;
        lock.unlock();

        const Clock::time_point now = Clock::now();
        Clock::time_point next = now + std::chrono::milliseconds(m_limits.loginTimeoutMs);
        for (const auto& weak : watched) {
            auto connection = weak.lock();
            if (!connection || connection->closed())
                continue;
            if (connection->expireIfDue(now)) {
                log(LogLevel::Info, "a connection that did not log in within " +
                                        std::to_string(m_limits.loginTimeoutMs) + " ms is closed.");
                continue;
            }
            if (connection->awaitingLogin() && connection->deadline() < next)
                next = connection->deadline();
        }
        watched.clear();

        lock.lock();
        m_watched.remove_if([](const std::weak_ptr<GatedConnection>& weak) {
            auto connection = weak.lock();
            return !connection || connection->closed();
        });
        if (m_stop)
            break;
        m_changed.wait_until(lock, next, [this] { return m_stop || m_woken; });
    }
}

} // namespace VY::Service
