#include "devmapmgr.h"

#include "clientmanager.h"
#include "devicefactroy.h"
#include "realtimezelserverinfo.h"
#include "servercfg.h"
#include "zel_tools.h"
#include "zellog.h"

#include <algorithm>

namespace {
std::vector<INTER_ST::CascadeData> cascadeCopy(DeviceBase &device)
{
    std::lock_guard<std::mutex> lock(device.m_cascadeMutex);
    return std::vector<INTER_ST::CascadeData>(device.m_cascadeList.begin(), device.m_cascadeList.end());
}

bool cascadeEmpty(DeviceBase &device)
{
    std::lock_guard<std::mutex> lock(device.m_cascadeMutex);
    return device.m_cascadeList.empty();
}
} // namespace

DevMapMgr *DevMapMgr::instance()
{
    // Never destroyed: links may still call into it while the process ends.
    static DevMapMgr *registry = new DevMapMgr;
    return registry;
}

int DevMapMgr::addDeviceObj(DevicePtr device)
{
    if (!device)
        return 9;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string &port = device->m_strLinkPortDesc;
    if (m_deviceMap.count(port) > 0) {
        ZEL_LOG_WARN("port:%s, the instance exist already!", port.c_str());
        return 9;
    }
    m_deviceMap.emplace(port, device);
    ZEL_LOG_INFO("port:%s,addDeviceObj Ok!", port.c_str());
    return 0;
}

void DevMapMgr::destroyDeviceObj(const std::string &port)
{
    ZEL_LOG_INFO("DevMapMgr::destroyDevicePortObj strLinkPortDesc = %s", port.c_str());
    std::string deviceKey;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const auto it = m_deviceMap.find(port);
        if (it != m_deviceMap.end()) {
            if (!it->second) {
                ZEL_LOG_ERROR("pDevice is nullptr!");
                return;
            }
            deviceKey = it->second->m_strText1;
            it->second->close();
            m_deviceMap.erase(it);
        }
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const bool keyStillUsed = std::any_of(m_deviceMap.begin(), m_deviceMap.end(), [&](const auto &entry) {
            return entry.second && entry.second->m_strText1 == deviceKey;
        });
        if (!keyStillUsed)
            m_linkPortKeys.removeDeviceLinkKeyMap(deviceKey, port);
    }
    ZelSpdLog::flush_log();
}

void DevMapMgr::makeDeviceCloseFlag(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it != m_deviceMap.end() && it->second)
        it->second->m_bIsOpen = false;
}

bool DevMapMgr::isExistDeviceObj(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_deviceMap.count(port) > 0;
}

DevicePtr DevMapMgr::findDeviceObj(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    return it == m_deviceMap.end() ? DevicePtr() : it->second;
}

std::string DevMapMgr::getDeviceKeyByPortName(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it != m_deviceMap.end() && it->second)
        return it->second->m_strText1;
    return m_remoteBook.getDeviceKeyByPortName(port);
}

std::string DevMapMgr::getPortNameByDeviceKey(const std::string &deviceKey)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const auto &entry : m_deviceMap)
        if (entry.second && entry.second->m_strText1 == deviceKey)
            return entry.first;
    return m_remoteBook.getPortNameByDeviceKey(deviceKey);
}

int DevMapMgr::getDeviceType(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it == m_deviceMap.end() || !it->second)
        return -1;
    return it->second->m_emLinkType;
}

bool DevMapMgr::updateDeviceCascadeInfo(const std::string &port, INTER_ST::CascadeData &cascade)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it == m_deviceMap.end() || !it->second)
        return false;
    DeviceBase &device = *it->second;
    cascade.linkType = device.m_emLinkType;
    if (cascade.cascadeIndex == 0) {
        device.m_strText1 = cascade.cascadeDeviceKey;
        device.m_nMaxPackageLen = cascade.maxHugePacketLen;
        m_linkPortKeys.updateDeviceLinkKeyMap(cascade.cascadeDeviceKey, port);
        if (ClientManager::instance()->isLocked_Device(cascade.cascadeDeviceKey)) {
            device.m_bIsCheckDeviceConnection = false;
            ZEL_LOG_WARN("device is locked! deviceKey:%s,linkPortDesc:%s", cascade.cascadeDeviceKey.c_str(),
                         port.c_str());
        } else {
            device.m_bIsCheckDeviceConnection = true;
        }
    }
    DeviceFactroy::instance()->updateCascadeAdditionalInfo(it->second, cascade);
    device.updateCascade(cascade);
    return true;
}

bool DevMapMgr::updateDeviceName(const std::string &port, const std::string &name)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it == m_deviceMap.end() || !it->second)
        return false;
    it->second->m_strText2 = name;
    return true;
}

void DevMapMgr::setDeviceCascadeInfoInvaildFlag(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it == m_deviceMap.end() || !it->second)
        return;
    std::lock_guard<std::mutex> cascadeLock(it->second->m_cascadeMutex);
    for (auto &entry : it->second->m_cascadeList)
        entry.validFlag = false;
}

void DevMapMgr::clearDeviceInvaildCascadeInfo(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it == m_deviceMap.end() || !it->second)
        return;
    std::lock_guard<std::mutex> cascadeLock(it->second->m_cascadeMutex);
    auto &list = it->second->m_cascadeList;
    list.erase(std::remove_if(list.begin(), list.end(), [](const INTER_ST::CascadeData &entry) { return !entry.validFlag; }),
               list.end());
}

std::size_t DevMapMgr::keepDeviceCascadeInfo(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it == m_deviceMap.end() || !it->second)
        return 0;
    std::lock_guard<std::mutex> cascadeLock(it->second->m_cascadeMutex);
    for (auto &entry : it->second->m_cascadeList)
        entry.validFlag = true;
    return it->second->m_cascadeList.size();
}

bool DevMapMgr::getCascadeCount(const std::string &port, std::size_t &count)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it == m_deviceMap.end() || !it->second)
        return false;
    std::lock_guard<std::mutex> cascadeLock(it->second->m_cascadeMutex);
    count = it->second->m_cascadeList.size();
    return true;
}

bool DevMapMgr::deviceListIsEmpty()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_deviceMap.empty();
}

std::size_t DevMapMgr::allDeviceCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_deviceMap.size();
}

void DevMapMgr::getLocalDeviceLinkPortVector(std::vector<INTER_ST::st_LinkPortInfo> &ports)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const auto &entry : m_deviceMap) {
        INTER_ST::st_LinkPortInfo info;
        info.linkPortDesc = entry.first;
        info.linkType = entry.second ? entry.second->m_emLinkType : INTER_ST::LinkType_Unknown;
        ports.push_back(info);
    }
}

void DevMapMgr::setLastResponseTime(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it != m_deviceMap.end() && it->second)
        it->second->m_nLastResponseTime = ZEL_TOOLS::getCurMillisecond();
}

int DevMapMgr::setIsCheckDeviceConnection(const std::string &port, bool check)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it == m_deviceMap.end() || !it->second) {
        ZEL_LOG_ERROR("---------------setIsCheckDeviceConnection error!, strLinkPortDesc:%s,"
                      "bIsCheckDeviceConnection(bool):%d ",
                      port.c_str(), check);
        return 1;
    }
    it->second->m_bIsCheckDeviceConnection = check;
    return 0;
}

void DevMapMgr::refreshIsCheckDeviceConnection(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it == m_deviceMap.end() || !it->second)
        return;
    const std::string &deviceKey = it->second->m_strText1;
    it->second->m_bIsCheckDeviceConnection = deviceKey.empty() || !ClientManager::instance()->isLocked_Device(deviceKey);
}

void DevMapMgr::setAlreadyTryCheckDeviceTimes(const std::string &port, uint64_t times)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it != m_deviceMap.end() && it->second)
        it->second->m_nAlreadyTryCheckTimes = times;
}

void DevMapMgr::setDeviceTimeOut(const std::string &port, uint64_t timeoutMs)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it != m_deviceMap.end() && it->second)
        it->second->m_nDeviceTimeOut = timeoutMs;
}

bool DevMapMgr::getDeviceHeartbeatData(const std::string &port, DeviceHeartbeatData &data)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto it = m_deviceMap.find(port);
    if (it == m_deviceMap.end() || !it->second) {
        ZEL_LOG_ERROR("getDeviceHeartbeatData-ignore port:%s,pDev is nullptr", port.c_str());
        return false;
    }
    const DeviceBase &device = *it->second;
    data.linkPortDesc = device.m_strLinkPortDesc;
    data.linkType = device.m_emLinkType;
    data.deviceTimeOut = device.m_nDeviceTimeOut;
    data.lastResponseTime = device.m_nLastResponseTime;
    data.isCheckDeviceConnection = device.m_bIsCheckDeviceConnection;
    data.alreadyTryCheckTimes = device.m_nAlreadyTryCheckTimes;
    return true;
}

void DevMapMgr::clearDeviceMap()
{
    ZEL_LOG_INFO("DevMapMgr clearDeviceMap begin...");
    m_linkPortKeys.clearDeviceLinkKeyMap();
    m_remoteBook.clearAllRemoteDevice();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ZEL_LOG_INFO("DevMapMgr clearDeviceMap m_deviceMap.size:%d...", static_cast<int>(m_deviceMap.size()));
    for (auto &entry : m_deviceMap)
        if (entry.second)
            entry.second->close();
    m_deviceMap.clear();
    ZEL_LOG_INFO("DevMapMgr clearDeviceMap ok");
}

bool DevMapMgr::serverInfoComplete(const INTER_ST::ZelServerInfo &info)
{
    if (info.externalServerVersion.empty() || info.ipAddresses.empty() || info.hostName.empty()
        || info.serverKey.empty() || info.netCards.empty())
        return false;
    for (const auto &card : info.netCards)
        if (card.localIP.empty() || card.localIPMask.empty())
            return false;
    return true;
}

void DevMapMgr::getLocalDeviceDataMap(DeviceDataMap &map, bool onlyIdentified)
{
    if (deviceListIsEmpty())
        return;
    INTER_ST::ZelServerInfo server;
    RealTimeZelServerInfo::getServerInfo(server, "");
    if (!serverInfoComplete(server))
        ZEL_LOG_WARN("ZelServerInfo 's member value is missing...");
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const auto &entry : m_deviceMap) {
        if (!entry.second)
            continue;
        DeviceBase &device = *entry.second;
        if (onlyIdentified && (device.m_strText1.empty() || cascadeEmpty(device)))
            continue;
        INTER_ST::DevicePortData record;
        record.devChangeType = 2;
        record.deviceKey = device.m_strText1;
        record.linkPortDesc = entry.first;
        record.linkType = device.m_emLinkType;
        record.serverInfo = server;
        record.serverKey = server.serverKey;
        record.cascadeDatas = cascadeCopy(device);
        map.emplace(record.deviceKey, record);
    }
}

void DevMapMgr::getAllDeviceDataMap(DeviceDataMap &map)
{
    getLocalDeviceDataMap(map, true);
    m_remoteBook.getRemoteDeviceDataMap(map, ServerCfg::instance()->getSupportLinkModeVector_HLHT());
}

void DevMapMgr::getAllDeviceDataMapByLocalIp(DeviceDataMap &map, const std::string &localIp)
{
    map.clear();
    if (deviceListIsEmpty())
        return;
    INTER_ST::ZelServerInfo server;
    RealTimeZelServerInfo::getServerInfo(server, localIp);
    if (!serverInfoComplete(server))
        ZEL_LOG_WARN("getAllDeviceDataMapByLocalIp: ZelServerInfo 's member value is missing...");
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const auto &entry : m_deviceMap) {
        if (!entry.second || entry.second->m_emLinkType != INTER_ST::LinkType_LAN || entry.second->m_strText1.empty())
            continue;
        DeviceBase &device = *entry.second;
        std::vector<INTER_ST::CascadeData> matching;
        for (const auto &cascade : cascadeCopy(device))
            if (cascade.lanAdditional.localNetCardIp == localIp)
                matching.push_back(cascade);
        if (matching.empty())
            continue;
        INTER_ST::DevicePortData record;
        record.devChangeType = 2;
        record.deviceKey = device.m_strText1;
        record.linkPortDesc = entry.first;
        record.linkType = device.m_emLinkType;
        record.serverInfo = server;
        record.serverKey = server.serverKey;
        record.cascadeDatas = matching;
        map.emplace(record.deviceKey, record);
    }
}

bool DevMapMgr::getOneDeviceData(const std::string &deviceKey, INTER_ST::DevicePortData &record, bool withRemote)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string port = getPortNameByDeviceKey(deviceKey);
    const auto it = m_deviceMap.find(port);
    if (it != m_deviceMap.end() && it->second) {
        INTER_ST::ZelServerInfo server;
        RealTimeZelServerInfo::getServerInfo(server, "");
        record.linkPortDesc = port;
        record.deviceKey = deviceKey;
        record.linkType = it->second->m_emLinkType;
        record.serverInfo = server;
        record.serverKey = server.serverKey;
        for (const auto &cascade : cascadeCopy(*it->second)) {
            ZEL_LOG_INFO("single port connected, module id = %d, port name = %s , strDeviceKey =%s, "
                         "nMaxHugePacketLen = %u ",
                         cascade.moduleId, port.c_str(), deviceKey.c_str(), cascade.maxHugePacketLen);
            record.cascadeDatas.push_back(cascade);
        }
        return true;
    }
    if (withRemote)
        return m_remoteBook.getRemoteOneDeviceData(deviceKey, record);
    return false;
}

bool DevMapMgr::isHasDeviceChange(const DeviceDataMap &oldMap, const DeviceDataMap &newMap)
{
    if (oldMap.empty() && newMap.empty())
        return false;
    ZEL_LOG_INFO("oldDeivceMapSize:%d,newDeivceMapSize:%d", static_cast<int>(oldMap.size()),
                 static_cast<int>(newMap.size()));
    if (oldMap.size() != newMap.size())
        return true;
    for (const auto &entry : newMap) {
        const auto old = oldMap.find(entry.first);
        if (old == oldMap.end())
            return true;
        if (old->second.serverInfo != entry.second.serverInfo)
            return true;
        const auto &oldList = old->second.cascadeDatas;
        const auto &newList = entry.second.cascadeDatas;
        ZEL_LOG_INFO("devicekey:%s,linkPort:%s,oldCaslst.size:%d, newCaslst.size:%d", entry.first.c_str(),
                     entry.second.linkPortDesc.c_str(), static_cast<int>(oldList.size()),
                     static_cast<int>(newList.size()));
        if (oldList.size() != newList.size())
            return true;
        for (const auto &cascade : newList)
            if (std::find(oldList.begin(), oldList.end(), cascade) == oldList.end())
                return true;
    }
    return false;
}

void DevMapMgr::findChangeDevMapOfLocalServer(const DeviceDataMap &oldMap, const DeviceDataMap &newMap,
                                              DeviceDataMap &changes)
{
    const std::string ownKey = ServerCfg::instance()->getZelServerKey();
    for (const auto &entry : newMap) {
        if (entry.second.serverKey != ownKey) {
            ZEL_LOG_WARN("ignore localServerInfo serverKey:%s 's linkPort:%s 's change!",
                         entry.second.serverKey.c_str(), entry.second.linkPortDesc.c_str());
            continue;
        }
        const auto old = oldMap.find(entry.first);
        if (old == oldMap.end()) {
            INTER_ST::DevicePortData record = entry.second;
            record.devChangeType = 0;
            changes[entry.first] = record;
        } else if (!(old->second == entry.second)) {
            INTER_ST::DevicePortData record = entry.second;
            record.devChangeType = 2;
            changes[entry.first] = record;
        }
    }
    for (const auto &entry : oldMap) {
        if (newMap.count(entry.first) == 0) {
            INTER_ST::DevicePortData record = entry.second;
            record.devChangeType = 1;
            changes[entry.first] = record;
        }
    }
}

void DevMapMgr::updateDeviceMap_HLHTCallBack(const DeviceDataMap &map, const std::string &localIp,
                                             const std::string &fromIp)
{
    ZEL_LOG_INFO("updateDeviceMap_HLHTCallBack,devMap.size:%d,strLocalIp:%s", static_cast<int>(map.size()),
                 localIp.c_str());
    const std::string ownKey = ServerCfg::instance()->getZelServerKey();
    DeviceDataMap accepted;
    for (const auto &entry : map) {
        const INTER_ST::DevicePortData &record = entry.second;
        ZEL_LOG_INFO("portData:%s", record.deviceKey.c_str());
        if (record.serverKey == ownKey) {
            ZEL_LOG_WARN("hlht dll recv a localServer's Device ,devData,%s", record.deviceKey.c_str());
            continue;
        }
        if (!record.checkMemberVarIsVaild()) {
            ZEL_LOG_ERROR("errror devicePortData!");
            continue;
        }
        if (!record.serverInfo.isConnectDeviceOfRemoteZelServer) {
            ZEL_LOG_ERROR(" this is't device Of RemoteZelServer !");
            continue;
        }
        if (record.deviceKey.empty()) {
            ZEL_LOG_INFO("deviceKey is empty !");
            continue;
        }
        INTER_ST::DevicePortData copy = record;
        copy.receiveLocalIp = localIp;
        accepted[entry.first] = copy;
    }
    m_remoteBook.updateRemoteDeviceMap(accepted, fromIp);
}

void DevMapMgr::appendRemoteDevice(const INTER_ST::DevicePortData &record, const std::string &fromAddress)
{
    ZEL_LOG_INFO("Remote Device:%s", record.deviceKey.c_str());
    if (record.serverKey == ServerCfg::instance()->getZelServerKey()) {
        ZEL_LOG_ERROR("Receive local ZelServer's Device");
        return;
    }
    if (!record.checkMemberVarIsVaild()) {
        ZEL_LOG_ERROR("Receive remote ZelServer's device is valid!");
        return;
    }
    if (record.serverKey.empty()) {
        ZEL_LOG_ERROR("Receive remote ZelServer's device's deviceKey is empty!");
        return;
    }
    if (!record.serverInfo.isConnectDeviceOfRemoteZelServer) {
        ZEL_LOG_ERROR("Receive remote ZelServer's device is't connect!");
        return;
    }
    if (record.deviceKey.empty()) {
        ZEL_LOG_ERROR("Receive remote ZelServer's device is valid!The deviceKey is empty!");
        return;
    }
    m_remoteBook.appendRemoteDevice(record, fromAddress);
}

void DevMapMgr::removeRemoteDeviceMapByDeviceKey(const std::string &deviceKey)
{
    m_remoteBook.removeRemoteDeviceMapByDeviceKey(deviceKey);
}

void DevMapMgr::removeRemoteDeviceMapByServerKey_CallBack(const std::string &serverKey)
{
    m_remoteBook.removeRemoteDeviceMapByServerKey(serverKey);
}

bool DevMapMgr::removeRemoteDeviceMapByLocalIp(const std::string &ip)
{
    return m_remoteBook.removeRemoteDeviceMapByLocalIp(ip);
}

void DevMapMgr::clearAllRemoteDevice()
{
    m_remoteBook.clearAllRemoteDevice();
}

void DevMapMgr::getRemoteDeviceDataMap(DeviceDataMap &map, const std::vector<uint64_t> &linkModes)
{
    m_remoteBook.getRemoteDeviceDataMap(map, linkModes);
}

std::string DevMapMgr::getRemoteServerIPAddress(const std::string &deviceKey)
{
    return m_remoteBook.getRemoteServerIPAddress(deviceKey);
}

int DevMapMgr::getRemoteServerInterVersionByDeviceKey(const std::string &deviceKey)
{
    return m_remoteBook.getRemoteServerInterVersionByDeviceKey(deviceKey);
}

std::size_t DevMapMgr::allRemoteDeviceCount()
{
    return m_remoteBook.allRemoteDeviceCount();
}

bool DevMapMgr::isDeviceOfRemoteServer(const std::string &port, const std::string &localIp)
{
    return m_remoteBook.isDeviceOfRemoteServer(port, localIp);
}
