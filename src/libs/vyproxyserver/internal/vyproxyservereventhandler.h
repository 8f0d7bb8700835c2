#pragma once

#include <thrift/server/TServer.h>

#include <memory>
#include <string>

class VYProxyServerRequestHandler;

namespace VY::Proxy::Server {
class EndpointState;
}

// Watches the listener's connections: records the peer of each connection thread and,
// when a connection ends, releases the keys it held and tells the core (an unregister
// with source 5 and no key, which the core resolves by the thread).
// Called by the listener on each connection's own thread.
class VYProxyServerEventHandler : public apache::thrift::server::TServerEventHandler
{
public:
    VYProxyServerEventHandler(std::shared_ptr<VYProxyServerRequestHandler> requestHandler,
                              std::shared_ptr<VY::Proxy::Server::EndpointState> state);
    ~VYProxyServerEventHandler() override;

    void* createContext(std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                        std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void deleteContext(void* serverContext, std::shared_ptr<apache::thrift::protocol::TProtocol> input,
                       std::shared_ptr<apache::thrift::protocol::TProtocol> output) override;
    void processContext(void* serverContext, std::shared_ptr<apache::thrift::transport::TTransport> transport) override;

    void getCleintIpOfThreadId(const std::string& threadId, std::string& ip) const;
    void sendUnRegisterRequestToServer(const std::string& key);

private:
    std::shared_ptr<VYProxyServerRequestHandler> m_requestHandler;
    std::shared_ptr<VY::Proxy::Server::EndpointState> m_state;
};
