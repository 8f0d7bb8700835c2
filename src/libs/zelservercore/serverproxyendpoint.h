#pragma once

#include "zelservercore_global.h"

#include "iobserver.h"

#include <functional>
#include <memory>
#include <string>

namespace VY {
class IDispatcher;
}

// The server's RPC endpoint as the client intake uses it: it starts the listener with
// the request dispatcher, observes the reply dispatcher, tells the peer address of a
// connection thread and opens or closes a client's callback link. The real endpoint is
// the default; tests put an endpoint of their own in its place.
class ZELSERVERCORE_EXPORT IServerProxyEndpoint : public VY::NOTIFY::IObserver
{
public:
    ~IServerProxyEndpoint() override;
    virtual bool initServerProxy(std::shared_ptr<VY::IDispatcher> dispatcher, std::size_t port,
                                 const std::string &listenAddress) = 0;
    virtual void getCleintIpOfThreadId(const std::string &threadId, std::string &ip) = 0;
    virtual bool createClient(const std::string &clientIp, std::size_t port, const std::string &clientKey) = 0;
    virtual void removeClient(const std::string &clientKey) = 0;
};

using ServerProxyEndpointFactory = std::function<std::shared_ptr<IServerProxyEndpoint>()>;
