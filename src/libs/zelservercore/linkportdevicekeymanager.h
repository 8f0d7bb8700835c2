#pragma once

#include "zelservercore_global.h"

#include <map>
#include <mutex>
#include <string>

// Device key to the link port it is reached through. Owned by the device registry;
// its own mutex is held for each whole operation and never while calling out.
class ZELSERVERCORE_EXPORT LinkPortDeviceKeyManager
{
public:
    void updateDeviceLinkKeyMap(const std::string &deviceKey, const std::string &port);
    // Only when the key maps to exactly this port.
    void removeDeviceLinkKeyMap(const std::string &deviceKey, const std::string &port);
    void clearDeviceLinkKeyMap();
    std::string getLinkPortDesc(const std::string &deviceKey);
    std::string getDeviceKey(const std::string &port);
    std::size_t size();

private:
    std::mutex m_mutex;
    std::map<std::string, std::string> m_devKeyPortNameMap;
};
