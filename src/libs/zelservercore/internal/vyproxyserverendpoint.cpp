#include "vyproxyserverendpoint.h"

#include "servercfg.h"
#include "vyproxyserverresponsehandler.h"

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
    m_handler->setMaxTransferBytes(ServerCfg::instance()->getMaxTransferBytes());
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
