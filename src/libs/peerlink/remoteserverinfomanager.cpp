/*
 * Keeps a mutex-guarded vector of server records and finds a record by walking it from the front;
 * the cap on its size bounds that walk. Adding chooses between refreshing, refusing and appending,
 * and because the check and the change share one lock, two threads announcing the same new key
 * cannot both append it. Lookups and listings copy records out, so no caller holds a reference
 * that a later append or erase would invalidate. Removal either matches the whole record or the
 * key alone.
 */
#include "remoteserverinfomanager.h"

#include "serverrecordtext.h"
#include "zellog.h"

#include <algorithm>

RemoteServerInfoManager::RemoteServerInfoManager(std::size_t maxRecords) : m_maxRecords(maxRecords) {}

RemoteServerInfoManager *RemoteServerInfoManager::instance()
{
    // Built on the first call with the default cap; C++ makes this initialisation thread-safe, so
    // simultaneous first callers get the same object.
    static RemoteServerInfoManager registry;
    return &registry;
}

bool RemoteServerInfoManager::addNewRemoteServerInfo(const INTER_ST::ZelServerInfo &info, const std::string &remoteIp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_records.begin(), m_records.end(), [&info](const INTER_ST::ZelServerInfo &r) {
        return r.serverKey == info.serverKey;
    });
    if (found != m_records.end()) {
        // A key stays with the server that announced it until its record expires or it
        // goes offline; a server with several cards names each in its record.
        if (found->remoteNetCardIp != remoteIp && !INTER_ST::recordNamesAddress(*found, remoteIp)) {
            ZEL_LOG_DEBUG("key [%s] is held by [%s]; announcement from [%s] dropped", info.serverKey.c_str(),
                          found->remoteNetCardIp.c_str(), remoteIp.c_str());
            return false;
        }
        *found = info;
        // Set after the copy on purpose: the assignment above also overwrites remoteNetCardIp with
        // whatever info carried, and the address given by the caller has to win.
        found->remoteNetCardIp = remoteIp;
        ZEL_LOG_DEBUG("update...,addNewRemoteServerInfo::recvServerInfo:%s",
                      found->get_MemberVariableString().c_str());
        return true;
    }
    // Only a new key gets this far, so a full registry still refreshes the servers it already
    // holds. With the default cap the 256th key is stored and the 257th refused.
    if (m_records.size() >= m_maxRecords) {
        ZEL_LOG_WARN("remote server registry is full (%d), refused:%s", static_cast<int>(m_maxRecords),
                     info.serverKey.c_str());
        return false;
    }
    m_records.push_back(info);
    m_records.back().remoteNetCardIp = remoteIp;
    ZEL_LOG_DEBUG("add,addNewRemoteServerInfo::recvServerInfo:%s", info.get_MemberVariableString().c_str());
    return true;
}

bool RemoteServerInfoManager::findRemoteServerinfo(const std::string &serverKey, INTER_ST::ZelServerInfo &out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_records.begin(), m_records.end(), [&serverKey](const INTER_ST::ZelServerInfo &r) {
        return r.serverKey == serverKey;
    });
    if (found == m_records.end()) {
        ZEL_LOG_DEBUG("no remote server of key:%s", serverKey.c_str());
        return false;
    }
    out = *found;
    return true;
}

namespace {
// Every field, the cards' gateways too (the cards' own equality leaves them out).
bool sameInEveryField(const INTER_ST::ZelServerInfo &a, const INTER_ST::ZelServerInfo &b)
{
    // The size test must precede the loop, which indexes b's cards with a's positions.
    if (!(a == b) || a.netCards.size() != b.netCards.size())
        return false;
    for (std::size_t i = 0; i < a.netCards.size(); ++i)
        if (a.netCards[i].localIPGateway != b.netCards[i].localIPGateway)
            return false;
    return true;
}
} // namespace

void RemoteServerInfoManager::removeRemoteServerInfoData(const INTER_ST::ZelServerInfo &info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_records.begin(), m_records.end(),
                                    [&info](const INTER_ST::ZelServerInfo &r) { return sameInEveryField(r, info); });
    if (found == m_records.end()) {
        // Also reached when another thread refreshed or removed the record after the caller took
        // its copy; nothing is erased then.
        ZEL_LOG_ERROR("no found remoteServerInfo :%s", info.serverKey.c_str());
        return;
    }
    ZEL_LOG_INFO("erase removeRemoteServerInfoData remoteServerInfo.serverKey: %s", info.serverKey.c_str());
    m_records.erase(found);
}

bool RemoteServerInfoManager::removeRemoteServerInfoByKey(const std::string &serverKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_records.begin(), m_records.end(), [&serverKey](const INTER_ST::ZelServerInfo &r) {
        return r.serverKey == serverKey;
    });
    if (found == m_records.end())
        return false;
    ZEL_LOG_INFO("erase remote server record of key: %s", serverKey.c_str());
    // Erasing moves the later records forward, which keeps the order of first hearing.
    m_records.erase(found);
    return true;
}

void RemoteServerInfoManager::getRemoteServerInfoDataVec(std::vector<INTER_ST::ZelServerInfo> &out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces whatever out held, so an empty registry gives an empty vector.
    out = m_records;
}

void RemoteServerInfoManager::clearAllRemoteServerInfo()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ZEL_LOG_DEBUG("clearAllRemoteServerInfo...");
    m_records.clear();
}
