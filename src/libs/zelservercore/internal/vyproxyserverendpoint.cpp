#include "vyproxyserverendpoint.h"

#include "servercfg.h"
#include "vyproxyserverresponsehandler.h"

#include <algorithm>
#include <cstdint>

IServerProxyEndpoint::~IServerProxyEndpoint() = default;

VYProxyServerEndpoint::VYProxyServerEndpoint() : m_handler(std::make_shared<VYProxyServerResponseHandler>()) {}

VYProxyServerEndpoint::~VYProxyServerEndpoint() = default;

void VYProxyServerEndpoint::update(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    m_handler->update(std::move(message));
}

bool VYProxyServerEndpoint::initServerProxy(std::shared_ptr<VY::IDispatcher> dispatcher, std::size_t port,
                                            const std::string &listenAddress)
{
    const ServerCfg *cfg = ServerCfg::instance();
    m_handler->setMaxTransferBytes(cfg->getMaxTransferBytes());
    // Values beyond what the endpoint counts in are held at its largest.
    const uint64_t connections = std::min<uint64_t>(cfg->getMaxClientConnections(), INT32_MAX);
    const uint64_t loginTimeout = std::min<uint64_t>(cfg->getLoginTimeOut(), UINT32_MAX);
    m_handler->setConnectionLimits(static_cast<int64_t>(connections), static_cast<uint32_t>(loginTimeout),
                                   static_cast<int64_t>(cfg->getMaxPreLoginConnectionsPerPeer()),
                                   cfg->getMaxPendingCallBytes());
    m_handler->setQueueAndAdmissionLimits(
        static_cast<int64_t>(std::min<uint64_t>(cfg->getMaxPreLoginConnections(), INT32_MAX)),
        cfg->getMinCallReceiveRate(), cfg->getMaxQueuedBytesPerClient(), cfg->getMaxQueuedBytes());
    return m_handler->initServerProxy(std::move(dispatcher), port, listenAddress);
}

void VYProxyServerEndpoint::getCleintIpOfThreadId(const std::string &threadId, std::string &ip)
{
    m_handler->getCleintIpOfThreadId(threadId, ip);
}

bool VYProxyServerEndpoint::createClient(const std::string &clientIp, std::size_t port, const std::string &clientKey)
{
    return m_handler->createClient(clientIp, port, clientKey);
}

void VYProxyServerEndpoint::removeClient(const std::string &clientKey)
{
    m_handler->removeClient(clientKey);
}
