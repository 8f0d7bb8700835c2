#include "monitorserverlaunch.h"

#include "connectiongate.h"
#include "multiplexedprocessor.h"
#include "serverthread.h"

#include <thrift/concurrency/ThreadFactory.h>
#include <thrift/server/TThreadedServer.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TServerSocket.h>
#include <thrift/transport/TTransportException.h>

#include <mutex>

namespace VY::Service {

using apache::thrift::TProcessor;
using apache::thrift::concurrency::ThreadFactory;
using apache::thrift::protocol::TProtocol;
using apache::thrift::server::TServer;
using apache::thrift::server::TServerEventHandler;
using apache::thrift::server::TThreadedServer;
using apache::thrift::transport::TServerSocket;
using apache::thrift::transport::TTransportException;

MonitorServerState::MonitorServerState() : m_listenAddress(DefaultListenAddress)
{
}

MonitorServerState::MonitorServerState(std::shared_ptr<TProcessor> processor,
                                       std::shared_ptr<TServerEventHandler> eventHandler,
                                       std::string listenAddress)
    : m_processor(std::move(processor)),
      m_eventHandler(std::move(eventHandler)),
      m_listenAddress(std::move(listenAddress))
{
}

MonitorServerState::~MonitorServerState() = default;

std::shared_ptr<TServer> MonitorServerState::createServer(std::uint16_t port)
{
    auto transportFactory = createBufferedTransportFactory();
    auto processor = std::make_shared<Proxy::Comm::Interface::MultiplexedProcessor>();
    processor->registerProcessor(Constants::MonitorServiceName, m_processor);
    std::shared_ptr<apache::thrift::protocol::TProtocolFactory> protocolFactory;
    std::shared_ptr<apache::thrift::transport::TServerTransport> serverSocket;
    if (m_gate) {
        protocolFactory = m_gate->protocolFactory();
        serverSocket = m_gate->makeServerSocket(m_listenAddress, port);
    } else {
        protocolFactory = createBinaryProtocolFactory();
        serverSocket = std::make_shared<TServerSocket>(m_listenAddress, port);
    }
    auto threadFactory = std::make_shared<ThreadFactory>(false);
    return std::make_shared<TThreadedServer>(processor, serverSocket, transportFactory,
                                             protocolFactory, threadFactory);
}

std::shared_ptr<TServerEventHandler> MonitorServerState::getServerEventHandler()
{
    return m_eventHandler;
}

void MonitorServerState::bindSuccessful(std::uint16_t port)
{
    m_boundPort = port;
}

void MonitorServerState::setListenAddress(const std::string& address)
{
    m_listenAddress = address;
}

void MonitorServerState::setConnectionGate(std::shared_ptr<ConnectionGate> gate)
{
    m_gate = std::move(gate);
}

std::uint16_t MonitorServerState::boundPort() const
{
    return m_boundPort;
}

std::shared_ptr<TProtocol> MonitorServerState::createClient(const std::string& address,
                                                           std::uint16_t port)
{
    return createClientProtocol(address, port);
}

namespace {
std::mutex s_instanceMutex;
ServerProxyLaunch* s_instance = nullptr;
} // namespace

ServerProxyLaunch::ServerProxyLaunch() = default;

ServerProxyLaunch::~ServerProxyLaunch()
{
    // The thread stops its server on destruction; it goes before the state it uses.
    m_thread.reset();
    m_state.reset();
}

ServerProxyLaunch* ServerProxyLaunch::getInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_instance)
        s_instance = new ServerProxyLaunch;
    return s_instance;
}

void ServerProxyLaunch::destoryInstance()
{
    takeInstance();
}

std::unique_ptr<ServerProxyLaunch> ServerProxyLaunch::takeInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    std::unique_ptr<ServerProxyLaunch> instance(s_instance);
    s_instance = nullptr;
    return instance;
}

bool ServerProxyLaunch::init(std::shared_ptr<TProcessor> processor,
                             std::shared_ptr<TServerEventHandler> eventHandler)
{
    if (!m_state)
        m_state = std::make_shared<MonitorServerState>(std::move(processor), std::move(eventHandler));
    if (!m_thread)
        m_thread = std::make_shared<ServerThread>(m_state, false);
    return true;
}

void ServerProxyLaunch::setConnectionGate(std::shared_ptr<ConnectionGate> gate)
{
    if (m_state)
        m_state->setConnectionGate(std::move(gate));
}

bool ServerProxyLaunch::start(std::uint16_t port, const std::string& listenAddress,
                              bool allowPortFallback)
{
    if (!m_thread)
        return false;
    m_state->setListenAddress(listenAddress);
    m_thread->setPort(port);
    m_thread->setBindAttempts(allowPortFallback ? ServerThread::DefaultBindAttempts : 1);
    try {
        m_thread->start();
    } catch (const TTransportException&) {
        // A retry must build everything anew (with the caller's new processor), not
        // find a runner that looks started.
        m_thread.reset();
        m_state.reset();
        throw;
    }
    return true;
}

bool ServerProxyLaunch::stop()
{
    if (m_thread) {
        m_thread->stop();
        m_thread.reset();
    }
    m_state.reset();
    return true;
}

std::uint16_t ServerProxyLaunch::getListenPort() const
{
    return m_thread ? m_thread->getPort() : 0;
}

std::shared_ptr<TProtocol> ServerProxyLaunch::createClient(const std::string& address,
                                                          std::uint16_t port)
{
    return MonitorServerState::createClient(address, port);
}

} // namespace VY::Service
