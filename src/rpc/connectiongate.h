#pragma once

#include "rpcprotocols.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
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

// What a connection may cost before its client has logged in, and how many
// connections an endpoint serves at once.
struct ConnectionLimits
{
    static constexpr std::int64_t DefaultMaxConnections = 64;
    static constexpr std::uint32_t DefaultLoginTimeoutMs = 10000;
    // A login's texts (keys, names, addresses) are well under this.
    static constexpr std::int32_t PreLoginStringBytes = 4096;
    static constexpr std::int32_t PreLoginContainerSize = 64;
    // Everything a connection may send before it has logged in.
    static constexpr std::uint64_t PreLoginReadBytes = 64 * 1024;

    std::int64_t maxConnections = DefaultMaxConnections;
    std::uint32_t loginTimeoutMs = DefaultLoginTimeoutMs;
};

class ConnectionGate;

// One accepted connection as the gate sees it. Not logged in, it reads under the
// pre-login bounds and is closed when its login time-out passes; logged in, it has
// the endpoint's normal limits and no time-out. Shared by its socket and the endpoint;
// every operation may be called from any thread.
class GatedConnection
{
public:
    GatedConnection(std::weak_ptr<ConnectionGate> gate, int fd, std::uint32_t loginTimeoutMs);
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
    // The socket is closing its descriptor; the time-out can no longer reach it.
    void closing();
    // Ends a connection whose time-out passed: its blocked read returns. False when it
    // was logged in, closed, ended already or not yet due.
    bool expireIfDue(std::chrono::steady_clock::time_point now);
    bool closed() const;
    // Still waiting for a login: not logged in, not closed, not ended by its time-out.
    bool awaitingLogin() const;
    std::chrono::steady_clock::time_point deadline() const;

private:
    std::weak_ptr<ConnectionGate> m_gate;
    const std::uint32_t m_loginTimeoutMs;
    std::atomic<bool> m_loggedIn{false};
    std::atomic<std::uint64_t> m_preLoginBytes{0};

    mutable std::mutex m_mutex;
    int m_fd;
    bool m_closed = false;
    bool m_expired = false;
    bool m_released = false;
    std::chrono::steady_clock::time_point m_deadline;
};

// Admission and login time-outs of one endpoint's listener. makeServerSocket gives a
// listener socket that refuses connections beyond maxConnections (each refusal logged
// once, closed at once) and hands out gated connections; one thread of the gate closes
// the connections whose login time-out passed. Owned by shared pointers (the endpoint
// and its listener sockets); its thread ends with the last owner.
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
    // Binary protocols with the pre-login bounds; applyLimits raises them after login.
    std::shared_ptr<apache::thrift::protocol::TProtocolFactory> protocolFactory() const;

    // Connections admitted and not yet closed.
    std::int64_t openConnections() const { return m_open; }

    // Used by the listener socket and the connections.
    std::shared_ptr<GatedConnection> admit(int fd, const std::string& peer);
    void released();
    void wake();
    void log(LogLevel level, const std::string& text) const;

private:
    ConnectionGate(ConnectionLimits limits, Logger logger);
    void watch();

    const ConnectionLimits m_limits;
    const Logger m_logger;
    std::atomic<std::int64_t> m_open{0};

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::list<std::weak_ptr<GatedConnection>> m_watched;
    bool m_stop = false;
    bool m_woken = false;
    std::thread m_thread;
};

} // namespace VY::Service
