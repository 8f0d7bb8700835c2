#include "linkportdevicekeymanager.h"

#include "zellog.h"

void LinkPortDeviceKeyManager::updateDeviceLinkKeyMap(const std::string &deviceKey, const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devKeyPortNameMap[deviceKey] = port;
    ZEL_LOG_DEBUG(" deviceKey:%s linkportDesc: %s has been joined to m_devKeyPortNameMap!!! m_devKeyPortNameMap size "
                  "is: %d ",
                  deviceKey.c_str(), port.c_str(), static_cast<int>(m_devKeyPortNameMap.size()));
}

void LinkPortDeviceKeyManager::removeDeviceLinkKeyMap(const std::string &deviceKey, const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_devKeyPortNameMap.find(deviceKey);
    if (it != m_devKeyPortNameMap.end() && it->second == port)
        m_devKeyPortNameMap.erase(it);
}

void LinkPortDeviceKeyManager::clearDeviceLinkKeyMap()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devKeyPortNameMap.clear();
}

std::string LinkPortDeviceKeyManager::getLinkPortDesc(const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_devKeyPortNameMap.find(deviceKey);
    if (it == m_devKeyPortNameMap.end()) {
        ZEL_LOG_ERROR("unknown deviceKey:%s", deviceKey.c_str());
        return std::string();
    }
    return it->second;
}

std::string LinkPortDeviceKeyManager::getDeviceKey(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_devKeyPortNameMap)
        if (entry.second == port)
            return entry.first;
    return std::string();
}

std::size_t LinkPortDeviceKeyManager::size()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devKeyPortNameMap.size();
}
