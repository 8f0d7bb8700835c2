#pragma once

#include "rpcprotocols.h"
#include "serverstate.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace apache::thrift {
class TProcessor;
}

namespace VY {
class ServerThread;
}

namespace VY::Service {

class ConnectionGate;

// The state of one endpoint: builds a threaded server on the listen address and a
// port, with the processor registered under MonitorServiceName, and hands the
// server the event handler once it listens. Shared by the launcher and its
// ServerThread; createServer/bindSuccessful run on the serving thread.
class MonitorServerState : public ServerState
{
public:
    static constexpr const char DefaultListenAddress[] = "0.0.0.0";

    MonitorServerState();
    MonitorServerState(std::shared_ptr<apache::thrift::TProcessor> processor,
                       std::shared_ptr<apache::thrift::server::TServerEventHandler> eventHandler,
                       std::string listenAddress = DefaultListenAddress);
    ~MonitorServerState() override;

    std::shared_ptr<apache::thrift::server::TServer> createServer(std::uint16_t port) override;
    std::shared_ptr<apache::thrift::server::TServerEventHandler> getServerEventHandler() override;
    void bindSuccessful(std::uint16_t port) override;

    void setListenAddress(const std::string& address);
    // Servers made from then on admit connections through `gate` (none: no bounds).
    void setConnectionGate(std::shared_ptr<ConnectionGate> gate);
    std::uint16_t boundPort() const;

    static std::shared_ptr<apache::thrift::protocol::TProtocol>
    createClient(const std::string& address, std::uint16_t port);

private:
    std::shared_ptr<apache::thrift::TProcessor> m_processor;
    std::shared_ptr<apache::thrift::server::TServerEventHandler> m_eventHandler;
    std::string m_listenAddress;
    std::shared_ptr<ConnectionGate> m_gate;
    std::atomic<std::uint16_t> m_boundPort{0};
};

// Starts the one RPC endpoint of a process and opens clients to the other side's.
// The launcher owns the endpoint's state and ServerThread. One process-wide instance
// (getInstance); tests may construct their own beside it. init/start/stop/
// getListenPort are called from one thread at a time; createClient from any thread.
class ServerProxyLaunch
{
public:
    ServerProxyLaunch();
    ~ServerProxyLaunch();

    ServerProxyLaunch(const ServerProxyLaunch&) = delete;
    ServerProxyLaunch& operator=(const ServerProxyLaunch&) = delete;

    // Created on first use, and anew on the first use after destoryInstance or
    // takeInstance.
    static ServerProxyLaunch* getInstance();
    static void destoryInstance();
    // Hands the instance (null when there is none) to the caller, who then stops it.
    static std::unique_ptr<ServerProxyLaunch> takeInstance();

    // Keeps the first processor and handler until stop; always true.
    bool init(std::shared_ptr<apache::thrift::TProcessor> processor,
              std::shared_ptr<apache::thrift::server::TServerEventHandler> eventHandler);
    // After init, before start: the listener admits connections through `gate`.
    void setConnectionGate(std::shared_ptr<ConnectionGate> gate);

    // False before init. Blocks until the endpoint listens on `listenAddress` at
    // `port` or, with the fallback, on one of the nine ports above it; port 0 lets the
    // system choose. Throws TTransportException "failed to bind on server socket" when
    // nothing could be bound, after releasing state and thread: a later start then
    // returns false until init has run again, never reporting a start it did not make.
    bool start(std::uint16_t port,
               const std::string& listenAddress = MonitorServerState::DefaultListenAddress,
               bool allowPortFallback = true);

    // Stops serving (waits until every connection has ended) and releases state and
    // thread; always true.
    bool stop();

    // The port the endpoint listens on after a successful start; 0 without a thread.
    std::uint16_t getListenPort() const;

    static std::shared_ptr<apache::thrift::protocol::TProtocol>
    createClient(const std::string& address, std::uint16_t port);

private:
    std::shared_ptr<MonitorServerState> m_state;
    std::shared_ptr<ServerThread> m_thread;
};

} // namespace VY::Service
