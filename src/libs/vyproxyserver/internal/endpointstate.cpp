#include "endpointstate.h"

#include "callbackclient.h"
#include "connectiongate.h"
#include "rpcprotocols.h"

#include "zel_tools.h"
#include "zellog.h"

#include <thrift/Thrift.h>
#include <thrift/protocol/TProtocol.h>

namespace VY::Proxy::Server {

using apache::thrift::TException;

EndpointState::EndpointState() = default;

EndpointState::~EndpointState()
{
    shutdown();
}

void EndpointState::connectionOpened(const std::string& threadId, const std::string& peer,
                                     std::shared_ptr<VY::Service::GatedConnection> gate)
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    m_connections[threadId] = Connection{peer, false, std::move(gate)};
}

void EndpointState::refreshLoginLocked(const std::string& threadId)
{
    auto connection = m_connections.find(threadId);
    if (connection == m_connections.end() || !connection->second.gate)
        return;
    bool bound = false;
    for (const auto& binding : m_keyBindings) {
        if (binding.second == threadId && m_loggingOut.count(binding.first) == 0) {
            bound = true;
            break;
        }
    }
    connection->second.gate->setLoggedIn(bound);
}

void EndpointState::loggingOut(const std::string& key)
{
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    auto binding = m_keyBindings.find(key);
    if (binding == m_keyBindings.end() || binding->second != threadId)
        return;
    m_loggingOut.insert(key);
    refreshLoginLocked(threadId);
}

std::vector<std::string> EndpointState::connectionClosing(const std::string& threadId)
{
    std::vector<std::string> keys;
    std::vector<std::shared_ptr<CallbackClient>> finished;
    {
        std::lock_guard<std::mutex> threadLock(m_threadMutex);
        auto connection = m_connections.find(threadId);
        if (connection != m_connections.end())
            connection->second.closing = true;
        for (auto binding = m_keyBindings.begin(); binding != m_keyBindings.end();) {
            if (binding->second == threadId) {
                keys.push_back(binding->first);
                m_loggingOut.erase(binding->first);
                binding = m_keyBindings.erase(binding);
            } else {
                ++binding;
            }
        }
        std::lock_guard<std::mutex> clientLock(m_clientMutex);
        for (const auto& key : keys) {
            auto entry = m_ClientDec.find(key);
            if (entry != m_ClientDec.end() && entry->second->ownerConnection() == threadId) {
                ZEL_LOG_DEBUG(" connection of client %s is lost; its callback client is removed.", key.c_str());
                retireLocked(entry);
            }
        }
    }
    sweepRetired();
    return keys;
}

void EndpointState::connectionClosed(const std::string& threadId)
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    m_connections.erase(threadId);
}

bool EndpointState::peerOfThread(const std::string& threadId, std::string& peer) const
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    auto connection = m_connections.find(threadId);
    if (connection == m_connections.end() || connection->second.closing)
        return false;
    peer = connection->second.peer;
    return true;
}

bool EndpointState::addressOfThread(const std::string& threadId, std::string& peer) const
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    auto connection = m_connections.find(threadId);
    if (connection == m_connections.end())
        return false;
    peer = connection->second.peer;
    return true;
}

bool EndpointState::peerOfCurrentThread(std::string& peer) const
{
    return peerOfThread(ZEL_TOOLS::getCurrentThreadIdOfString(), peer);
}

std::shared_ptr<VY::Service::GatedConnection> EndpointState::gateOfCurrentThread() const
{
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    auto connection = m_connections.find(threadId);
    return connection == m_connections.end() ? nullptr : connection->second.gate;
}

EndpointState::KeyUse EndpointState::keyUseOfCurrentConnection(const std::string& key) const
{
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    auto binding = m_keyBindings.find(key);
    if (binding == m_keyBindings.end())
        return KeyUse::Free;
    return binding->second == threadId ? KeyUse::Own : KeyUse::Foreign;
}

bool EndpointState::onConnectionThread() const
{
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    return m_connections.count(threadId) != 0;
}

bool EndpointState::createClient(const std::string& clientIp, std::uint16_t port, const std::string& clientKey)
{
    ZEL_LOG_DEBUG(" createClient  strClientIp:%s,  packageClient is : %s , m_ClientDec.size is %d .",
                  clientIp.c_str(), clientKey.c_str(), clientCount());
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    // The callback goes only to the peer of the connection that logged in, from its own thread.
    auto admitted = [&](bool log) {
        auto connection = m_connections.find(threadId);
        if (connection == m_connections.end() || connection->second.closing) {
            if (log)
                ZEL_LOG_ERROR(" createClient refused for %s: not called on an open client connection.",
                              clientKey.c_str());
            return false;
        }
        if (connection->second.peer != clientIp) {
            if (log)
                ZEL_LOG_ERROR(" createClient refused for %s: %s is not the peer %s of its login connection.",
                              clientKey.c_str(), clientIp.c_str(), connection->second.peer.c_str());
            return false;
        }
        auto binding = m_keyBindings.find(clientKey);
        if (binding != m_keyBindings.end() && binding->second != threadId) {
            if (log)
                ZEL_LOG_ERROR(" createClient refused: client key %s is bound to another connection.",
                              clientKey.c_str());
            return false;
        }
        return true;
    };
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        if (!admitted(true))
            return false;
    }

    auto protocol = VY::Service::createClientProtocol(clientIp, port);
    try {
        protocol->getTransport()->open();
    } catch (const TException& error) {
        ZEL_LOG_ERROR(" proxy for client open operation error : %s ", error.what());
        return false;
    }
    if (!protocol->getTransport()->isOpen()) {
        ZEL_LOG_ERROR(" proxy for client is not open , can not create client proxy object for server to sent "
                      "message to client.");
        return false;
    }
    auto closeOpened = [&protocol] {
        try {
            protocol->getTransport()->close();
        } catch (const TException&) {
        }
    };
    if (clientKey.empty()) {
        ZEL_LOG_ERROR(" packageClient is empty. create client failed.");
        closeOpened();
        return false;
    }

    {
        std::lock_guard<std::mutex> threadLock(m_threadMutex);
        // The connection may have ended, or another login bound the key, meanwhile.
        if (!admitted(true)) {
            closeOpened();
            return false;
        }
        std::lock_guard<std::mutex> clientLock(m_clientMutex);
        if (m_shutDown) {
            closeOpened();
            return false;
        }
        ZEL_LOG_DEBUG(" begin to add client proxy object from client .  packageClient is : %s . m_ClientDec.size is "
                      "%zu .",
                      clientKey.c_str(), m_ClientDec.size());
        auto client = std::make_shared<CallbackClient>(clientKey, clientIp, port, threadId, protocol,
                                                       weak_from_this());
        auto old = m_ClientDec.find(clientKey);
        if (old != m_ClientDec.end()) {
            // The same client logging in again on its connection, with a new callback
            // service: what was still queued for it goes there.
            if (old->second->ownerConnection() == threadId) {
                std::deque<CallbackJob> queued = old->second->stopAndTakeQueued();
                if (!queued.empty())
                    ZEL_LOG_INFO(" client %s logged in again; %zu queued callbacks go to its new callback service.",
                                 clientKey.c_str(), queued.size());
                client->adoptQueued(std::move(queued));
            }
            retireLocked(old);
        }
        m_keyBindings[clientKey] = threadId;
        m_loggingOut.erase(clientKey);
        m_ClientDec.emplace(clientKey, client);
        client->start();
        refreshLoginLocked(threadId);
    }
    sweepRetired();
    return true;
}

void EndpointState::removeClient(const std::string& key)
{
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    {
        std::lock_guard<std::mutex> threadLock(m_threadMutex);
        const bool onConnection = m_connections.count(threadId) != 0;
        auto binding = m_keyBindings.find(key);
        std::lock_guard<std::mutex> clientLock(m_clientMutex);
        auto entry = m_ClientDec.find(key);
        // From a connection thread only the connection the key belongs to may drop it.
        const bool foreignBinding = binding != m_keyBindings.end() && binding->second != threadId;
        const bool foreignClient = entry != m_ClientDec.end() && entry->second->ownerConnection() != threadId;
        if (onConnection && (foreignBinding || foreignClient)) {
            ZEL_LOG_WARN(" removeClient refused: client key %s belongs to another connection.", key.c_str());
            return;
        }
        if (entry == m_ClientDec.end()) {
            if (binding != m_keyBindings.end()) {
                const std::string owner = binding->second;
                m_keyBindings.erase(binding);
                m_loggingOut.erase(key);
                refreshLoginLocked(owner);
            }
            return;
        }
        const std::string owner = entry->second->ownerConnection();
        if (binding != m_keyBindings.end() && binding->second == owner) {
            m_keyBindings.erase(binding);
            m_loggingOut.erase(key);
        }
        ZEL_LOG_DEBUG(" begin to erease client proxy object from client .  packageClient is : %s .", key.c_str());
        retireLocked(entry);
        refreshLoginLocked(owner);
    }
    sweepRetired();
}

void EndpointState::retireClient(const std::string& key, const CallbackClient* client)
{
    std::lock_guard<std::mutex> threadLock(m_threadMutex);
    std::lock_guard<std::mutex> clientLock(m_clientMutex);
    auto entry = m_ClientDec.find(key);
    if (entry == m_ClientDec.end() || entry->second.get() != client)
        return;
    const std::string owner = client->ownerConnection();
    auto binding = m_keyBindings.find(key);
    if (binding != m_keyBindings.end() && binding->second == owner) {
        m_keyBindings.erase(binding);
        m_loggingOut.erase(key);
    }
    ZEL_LOG_DEBUG(" begin to erease client proxy object from client .  packageClient is : %s .", key.c_str());
    retireLocked(entry);
    refreshLoginLocked(owner);
}

void EndpointState::retireLocked(std::map<std::string, std::shared_ptr<CallbackClient>>::iterator entry)
{
    entry->second->stop();
    m_retired.push_back(std::move(entry->second));
    m_ClientDec.erase(entry);
}

void EndpointState::sweepRetired()
{
    // Joined outside the locks, and only once their workers have ended, so that a
    // removal never waits for a client that hangs.
    std::vector<std::shared_ptr<CallbackClient>> done;
    {
        std::lock_guard<std::mutex> lock(m_clientMutex);
        for (auto client = m_retired.begin(); client != m_retired.end();) {
            if ((*client)->finished() && !(*client)->isWorkerThread()) {
                done.push_back(std::move(*client));
                client = m_retired.erase(client);
            } else {
                ++client;
            }
        }
    }
    for (auto& client : done)
        client->join();
}

bool EndpointState::enqueue(const std::string& key, CallbackJob job)
{
    std::shared_ptr<CallbackClient> client;
    {
        std::lock_guard<std::mutex> lock(m_clientMutex);
        auto entry = m_ClientDec.find(key);
        if (entry == m_ClientDec.end()) {
            ZEL_LOG_WARN(" no callback client for key %s; %s of label %llu dropped.", key.c_str(), job.tag.c_str(),
                         job.label);
            return false;
        }
        client = entry->second;
    }
    const bool retire = job.retireAfter;
    if (client->enqueue(std::move(job)))
        return true;
    // A logout ends the client's registration even when its answer cannot be sent.
    if (retire) {
        retireClient(key, client.get());
        sweepRetired();
    }
    return false;
}

std::vector<std::pair<std::string, std::shared_ptr<CallbackClient>>> EndpointState::clients() const
{
    std::lock_guard<std::mutex> lock(m_clientMutex);
    return {m_ClientDec.begin(), m_ClientDec.end()};
}

int EndpointState::clientCount() const
{
    std::lock_guard<std::mutex> lock(m_clientMutex);
    return static_cast<int>(m_ClientDec.size());
}

void EndpointState::shutdown()
{
    std::vector<std::shared_ptr<CallbackClient>> all;
    {
        std::lock_guard<std::mutex> threadLock(m_threadMutex);
        m_keyBindings.clear();
        m_loggingOut.clear();
        std::lock_guard<std::mutex> clientLock(m_clientMutex);
        m_shutDown = true;
        for (auto& entry : m_ClientDec)
            all.push_back(std::move(entry.second));
        m_ClientDec.clear();
        for (auto& client : m_retired)
            all.push_back(std::move(client));
        m_retired.clear();
    }
    for (auto& client : all) {
        client->stop();
        client->join();
    }
}

} // namespace VY::Proxy::Server
