#include "clientmanager.h"

#include "servercfg.h"
#include "zellog.h"

#include <string>

ClientManager *ClientManager::instance()
{
    // Deliberately never destroyed: send threads may still ask it while the process ends.
    static ClientManager *manager = new ClientManager;
    return manager;
}

std::string ClientManager::registeredLogLocked() const
{
    std::string text;
    for (const auto &key : m_registered)
        text += ",client: " + key;
    return text;
}

void ClientManager::addClientKey_Registered(const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    if (!m_registered.insert(clientKey).second)
        ZEL_LOG_WARN(" ClientKey was exist in registerMap");
    ZEL_LOG_INFO("current all Registered ClientKey:%s", registeredLogLocked().c_str());
}

void ClientManager::removeClientKey_Registered(const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    if (m_registered.erase(clientKey) > 0)
        ZEL_LOG_INFO(" Erased clientKey:%s  from registeredClientVec !!! ", clientKey.c_str());
    else
        ZEL_LOG_ERROR(" ERROR!!! Failed to erase clientKey [%s]  from registeredClientVec!!! ", clientKey.c_str());
    ZEL_LOG_INFO("current all RegisteredClientKey: %s", registeredLogLocked().c_str());
}

bool ClientManager::checkClientLoginStatus(const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    return m_registered.count(clientKey) > 0;
}

bool ClientManager::isOkClientConnection(const std::string &clientKey)
{
    return checkClientLoginStatus(clientKey);
}

std::size_t ClientManager::getClientCount()
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    return m_registered.size();
}

void ClientManager::getallClients(std::set<std::string> &clients)
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    clients = m_registered;
    if (!clients.empty())
        ZEL_LOG_INFO("current all Clients:%s", registeredLogLocked().c_str());
}

std::string ClientManager::getAllClientKeysLog()
{
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    return registeredLogLocked();
}

std::string ClientManager::specialModeLogLocked() const
{
    std::string text;
    for (const auto &entry : m_specialMode)
        text += ", clientkey-devicekey:[" + entry.first + "-" + entry.second + "] ";
    return text;
}

std::string ClientManager::exclusiveLogLocked() const
{
    std::string text;
    for (const auto &entry : m_exclusive)
        text += ", clientkey-devicekey:[" + entry.first + "-" + entry.second + "] ";
    return text;
}

void ClientManager::addClientKey_specialMode(const std::string &clientKey, const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_specialMutex);
    const auto range = m_specialMode.equal_range(clientKey);
    bool found = false;
    for (auto it = range.first; it != range.second && !found; ++it)
        found = it->second == deviceKey;
    if (!found)
        m_specialMode.emplace(clientKey, deviceKey);
    ZEL_LOG_INFO("current all specialModeClientKey:%s", specialModeLogLocked().c_str());
}

void ClientManager::removeClientKey_SpecialMode(const std::string &clientKey, const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_specialMutex);
    const auto range = m_specialMode.equal_range(clientKey);
    for (auto it = range.first; it != range.second;) {
        if (it->second == deviceKey)
            it = m_specialMode.erase(it);
        else
            ++it;
    }
    ZEL_LOG_INFO("current all specialModeClientKey:%s", specialModeLogLocked().c_str());
}

void ClientManager::removeClientKey_SpecialMode(const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_specialMutex);
    m_specialMode.erase(clientKey);
    ZEL_LOG_INFO("current all specialModeClientKey:%s", specialModeLogLocked().c_str());
}

std::string ClientManager::getSpecialModeClientKeysLog()
{
    std::lock_guard<std::mutex> lock(m_specialMutex);
    return specialModeLogLocked();
}

std::string ClientManager::getExclusiveDeviceClientKeysLog()
{
    std::lock_guard<std::mutex> lock(m_exclusiveMutex);
    return exclusiveLogLocked();
}

int ClientManager::addClientKey_ExclusiveDevice(const std::string &clientKey, const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_exclusiveMutex);
    bool found = false;
    for (const auto &entry : m_exclusive) {
        if (entry.second != deviceKey)
            continue;
        if (entry.first != clientKey) {
            ZEL_LOG_INFO("current all ExclusiveDeviceClientKey: %s,bIsFound:%d", exclusiveLogLocked().c_str(), 1);
            return 216;
        }
        found = true;
    }
    if (!found)
        m_exclusive.emplace(clientKey, deviceKey);
    ZEL_LOG_INFO("current all ExclusiveDeviceClientKey: %s,bIsFound:%d", exclusiveLogLocked().c_str(), found);
    return 0;
}

int ClientManager::removeClientKey_ExclusiveDevice(const std::string &clientKey, const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_exclusiveMutex);
    bool removed = false;
    auto range = m_exclusive.equal_range(clientKey);
    for (auto it = range.first; it != range.second;) {
        if (it->second == deviceKey) {
            it = m_exclusive.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    ZEL_LOG_INFO("current all ExclusiveDeviceClientKey: %s", exclusiveLogLocked().c_str());
    return removed ? 0 : 1;
}

int ClientManager::removeClientKey_ExclusiveAllDevice(const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_exclusiveMutex);
    m_exclusive.erase(clientKey);
    ZEL_LOG_INFO("current all ExclusiveDeviceClientKey: %s", exclusiveLogLocked().c_str());
    return 0;
}

std::vector<std::string> ClientManager::getHeldDevices(const std::string &clientKey)
{
    std::vector<std::string> devices;
    {
        std::lock_guard<std::mutex> lock(m_specialMutex);
        const auto range = m_specialMode.equal_range(clientKey);
        for (auto it = range.first; it != range.second; ++it)
            devices.push_back(it->second);
    }
    std::lock_guard<std::mutex> lock(m_exclusiveMutex);
    const auto range = m_exclusive.equal_range(clientKey);
    for (auto it = range.first; it != range.second; ++it)
        devices.push_back(it->second);
    return devices;
}

bool ClientManager::isLocked_Device(const std::string &deviceKey)
{
    {
        std::lock_guard<std::mutex> lock(m_specialMutex);
        for (const auto &entry : m_specialMode)
            if (entry.second == deviceKey)
                return true;
    }
    std::lock_guard<std::mutex> lock(m_exclusiveMutex);
    for (const auto &entry : m_exclusive)
        if (entry.second == deviceKey)
            return true;
    return false;
}

bool ClientManager::isCanSendToDevice(const std::string &clientKey, const std::string &deviceKey)
{
    bool specialOk = true;
    {
        std::lock_guard<std::mutex> lock(m_specialMutex);
        bool found = false;
        for (const auto &entry : m_specialMode) {
            if (entry.second == deviceKey) {
                found = true;
                specialOk = entry.first == clientKey;
                break;
            }
        }
        ZEL_LOG_DEBUG("current all specialModeClientKey: %s,curClient:%s,deviceKey:%s ,bIsFound:%d,bIsEnable1:%d",
                      specialModeLogLocked().c_str(), clientKey.c_str(), deviceKey.c_str(), found, specialOk);
    }
    bool exclusiveOk = true;
    {
        std::lock_guard<std::mutex> lock(m_exclusiveMutex);
        bool found = false;
        for (const auto &entry : m_exclusive) {
            if (entry.second == deviceKey) {
                found = true;
                exclusiveOk = entry.first == clientKey;
                break;
            }
        }
        ZEL_LOG_DEBUG("current all exclusiveDeviceClientKey: %s,curClient:%s,deviceKey:%s,bIsFound:%d,bIsEnable1:%d",
                      exclusiveLogLocked().c_str(), clientKey.c_str(), deviceKey.c_str(), found, exclusiveOk);
    }
    return specialOk && exclusiveOk;
}

void ClientManager::getNoSpecialModeClients(std::vector<std::string> &clients)
{
    clients.clear();
    std::string text;
    std::lock_guard<std::mutex> lock(m_registeredMutex);
    for (const auto &key : m_registered) {
        std::lock_guard<std::mutex> special(m_specialMutex);
        if (m_specialMode.count(key) == 0) {
            clients.push_back(key);
            text += " " + key;
        }
    }
    ZEL_LOG_INFO("clientVec_out = %d , clients(can receive auto report deviceinfo):%s!",
                 static_cast<int>(clients.size()), text.c_str());
}

void ClientManager::createServerConnectRelation(const std::string &clientKey, const std::string &connectionKey)
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    m_connections[clientKey] = connectionKey;
}

void ClientManager::removeServerConnectRelation(const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    if (m_connections.erase(clientKey) > 0)
        ZEL_LOG_INFO(" removeServerConnectRelation end. clientKey:%s", clientKey.c_str());
    else
        ZEL_LOG_ERROR(" relation is not exist !!! clientkey is : %s", clientKey.c_str());
}

std::string ClientManager::getConnKey(const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_connectionMutex);
    const auto it = m_connections.find(clientKey);
    return it == m_connections.end() ? std::string() : it->second;
}

bool ClientManager::isLocalConnectClient(const std::string &clientKey)
{
    // A client names the server address and port it connected to; with a ListenPort
    // other than the default a fixed "127.0.0.1_15200" would make no client local, and
    // no client would ever hear of a device coming or going.
    return getConnKey(clientKey) == "127.0.0.1_" + std::to_string(ServerCfg::instance()->getListenPort());
}

void ClientManager::createThreadIdClientKeyRelation(const std::string &threadId, const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    m_threads[threadId] = clientKey;
}

bool ClientManager::getClientKey(const std::string &threadId, std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    const auto it = m_threads.find(threadId);
    if (it == m_threads.end())
        return false;
    clientKey = it->second;
    return true;
}

void ClientManager::removeThreadIdClientKeyRelation(const std::string &threadId)
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_threads.erase(threadId) > 0)
        ZEL_LOG_INFO(" removeThreadIdClientKeyRelation end. strThreadId: %s", threadId.c_str());
    else
        ZEL_LOG_ERROR(" relation is not exist !!! strThreadId is : %s", threadId.c_str());
}

void ClientManager::clearAll()
{
    {
        std::lock_guard<std::mutex> lock(m_registeredMutex);
        m_registered.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_specialMutex);
        m_specialMode.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_exclusiveMutex);
        m_exclusive.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_connectionMutex);
        m_connections.clear();
    }
    std::lock_guard<std::mutex> lock(m_threadMutex);
    m_threads.clear();
}
