#pragma once

#include "serverproxyendpoint.h"

#include <memory>

class VYProxyServerResponseHandler;

// The server's RPC endpoint behind the intake's endpoint interface.
class VYProxyServerEndpoint : public IServerProxyEndpoint
{
public:
    VYProxyServerEndpoint();
    ~VYProxyServerEndpoint() override;

    void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) override;
    bool initServerProxy(std::shared_ptr<VY::IDispatcher> dispatcher, std::size_t port,
                         const std::string &listenAddress) override;
    void getCleintIpOfThreadId(const std::string &threadId, std::string &ip) override;
    bool createClient(const std::string &clientIp, std::size_t port, const std::string &clientKey) override;
    void removeClient(const std::string &clientKey) override;

private:
    std::shared_ptr<VYProxyServerResponseHandler> m_handler;
};
