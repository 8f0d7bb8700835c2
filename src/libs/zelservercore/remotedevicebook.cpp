#include "remotedevicebook.h"

#include "zel_tools.h"
#include "zellog.h"

#include <algorithm>

namespace {
// The device address of a LAN link-port description: the text before its last ":".
bool addressOf(const std::string &linkPortDesc, std::string &address)
{
    const std::size_t colon = linkPortDesc.rfind(':');
    if (colon == std::string::npos)
        return false;
    address = linkPortDesc.substr(0, colon);
    return true;
}
} // namespace

void RemoteDeviceBook::updateRemoteDeviceMap(const INTER_ST::DeviceDataMap &changes, const std::string &fromAddress)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ZEL_LOG_INFO("updateRemoteDeviceMap, incoming records:%d", static_cast<int>(changes.size()));
    for (const auto &entry : changes) {
        const INTER_ST::DevicePortData &record = entry.second;
        switch (record.devChangeType) {
        case 0:
        case 2: {
            INTER_ST::DevicePortData &stored = m_mapRemoteServerDevData[record.deviceKey];
            stored = record;
            stored.serverInfo.remoteNetCardIp = fromAddress;
            break;
        }
        case 1:
            m_mapRemoteServerDevData.erase(record.deviceKey);
            break;
        default:
            ZEL_LOG_ERROR("unknown portData.devChangeType:%d", record.devChangeType);
            break;
        }
    }
    ZEL_LOG_INFO("updateRemoteDeviceMap, stored records:%d", static_cast<int>(m_mapRemoteServerDevData.size()));
}

void RemoteDeviceBook::appendRemoteDevice(const INTER_ST::DevicePortData &record, const std::string &fromAddress)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    INTER_ST::DevicePortData &stored = m_mapRemoteServerDevData[record.deviceKey];
    stored = record;
    stored.serverInfo.remoteNetCardIp = fromAddress;
}

void RemoteDeviceBook::removeRemoteDeviceMapByDeviceKey(const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapRemoteServerDevData.erase(deviceKey);
    ZEL_LOG_INFO("removeRemoteDeviceMapByDeviceKey deviceKey:%s", deviceKey.c_str());
}

void RemoteDeviceBook::removeRemoteDeviceMapByServerKey(const std::string &serverKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_mapRemoteServerDevData.begin(); it != m_mapRemoteServerDevData.end();) {
        if (it->second.serverInfo.serverKey == serverKey)
            it = m_mapRemoteServerDevData.erase(it);
        else
            ++it;
    }
}

bool RemoteDeviceBook::removeRemoteDeviceMapByLocalIp(const std::string &localIp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool removed = false;
    for (auto it = m_mapRemoteServerDevData.begin(); it != m_mapRemoteServerDevData.end();) {
        if (it->second.linkType == INTER_ST::LinkType_LAN && it->second.receiveLocalIp == localIp) {
            it = m_mapRemoteServerDevData.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed;
}

void RemoteDeviceBook::clearAllRemoteDevice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapRemoteServerDevData.clear();
}

std::size_t RemoteDeviceBook::allRemoteDeviceCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapRemoteServerDevData.size();
}

void RemoteDeviceBook::getRemoteDeviceDataMap(INTER_ST::DeviceDataMap &out, const std::vector<uint64_t> &linkModes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_mapRemoteServerDevData) {
        const INTER_ST::DevicePortData &record = entry.second;
        if (!record.serverInfo.isConnectDeviceOfRemoteZelServer || record.deviceKey.empty())
            continue;
        if (record.linkType < 0
            || std::find(linkModes.begin(), linkModes.end(), static_cast<uint64_t>(record.linkType))
                   == linkModes.end())
            continue;
        auto inserted = out.emplace(record.deviceKey, record);
        inserted.first->second.devChangeType = 2;
    }
}

bool RemoteDeviceBook::getRemoteOneDeviceData(const std::string &deviceKey, INTER_ST::DevicePortData &out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapRemoteServerDevData.find(deviceKey);
    if (it == m_mapRemoteServerDevData.end())
        return false;
    out = it->second;
    return true;
}

std::string RemoteDeviceBook::getDeviceKeyByPortName(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_mapRemoteServerDevData)
        if (entry.second.linkPortDesc == port)
            return entry.second.deviceKey;
    return std::string();
}

std::string RemoteDeviceBook::getPortNameByDeviceKey(const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_mapRemoteServerDevData)
        if (entry.second.deviceKey == deviceKey)
            return entry.second.linkPortDesc;
    return std::string();
}

std::string RemoteDeviceBook::getRemoteServerIPAddress(const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_mapRemoteServerDevData)
        if (entry.second.deviceKey == deviceKey)
            return entry.second.serverInfo.remoteNetCardIp;
    return std::string();
}

int RemoteDeviceBook::getRemoteServerInterVersionByDeviceKey(const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_mapRemoteServerDevData)
        if (entry.second.deviceKey == deviceKey)
            return entry.second.serverInfo.interVersion;
    return 0;
}

bool RemoteDeviceBook::isDeviceOfRemoteServer(const std::string &linkPortDesc, const std::string &netCardIp)
{
    (void)netCardIp;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_mapRemoteServerDevData.empty()) {
            ZEL_LOG_WARN("m_mapRemoteServerDevData is empty!  may be a local device !,linkPortDesc:%s!",
                         linkPortDesc.c_str());
            return false;
        }
    }
    std::string deviceIp;
    if (!addressOf(linkPortDesc, deviceIp)) {
        ZEL_LOG_ERROR("linkPortDesc is error without [:] ,linkPortDesc:%s!", linkPortDesc.c_str());
        return false;
    }
    if (!ZEL_TOOLS::isVaildIpAddr(deviceIp.c_str())) {
        ZEL_LOG_ERROR("is not VaildIpAddr ,strLinkPortDesc:%s!", linkPortDesc.c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_mapRemoteServerDevData) {
        const INTER_ST::DevicePortData &record = entry.second;
        if (record.linkType != INTER_ST::LinkType_LAN) {
            ZEL_LOG_WARN("found other linktype 's remote server device ,linkPortDesc:%s,linkType:%d!",
                         record.linkPortDesc.c_str(), static_cast<int>(record.linkType));
            continue;
        }
        std::string remoteIp;
        if (!addressOf(record.linkPortDesc, remoteIp)) {
            ZEL_LOG_ERROR("linkPortDesc is error without [:] ,linkPortDesc:%s!", record.linkPortDesc.c_str());
            continue;
        }
        if (remoteIp == deviceIp) {
            ZEL_LOG_INFO("newFindDevIp [%s] is a remote server's deivce!", deviceIp.c_str());
            return true;
        }
    }
    return false;
}
