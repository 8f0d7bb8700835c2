#pragma once

#include "zelservercore_global.h"

#include "deviceportdata.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

// The devices that other servers of the interconnection own, by device key. Owned by
// the device registry; its own mutex is held for each whole operation and never while
// calling out. Called from the registry, the interconnection callback threads, the
// request distribution and the discovery threads.
class ZELSERVERCORE_EXPORT RemoteDeviceBook
{
public:
    void updateRemoteDeviceMap(const INTER_ST::DeviceDataMap &changes, const std::string &fromAddress);
    void appendRemoteDevice(const INTER_ST::DevicePortData &record, const std::string &fromAddress);
    void removeRemoteDeviceMapByDeviceKey(const std::string &deviceKey);
    void removeRemoteDeviceMapByServerKey(const std::string &serverKey);
    bool removeRemoteDeviceMapByLocalIp(const std::string &localIp);
    void clearAllRemoteDevice();
    std::size_t allRemoteDeviceCount();
    void getRemoteDeviceDataMap(INTER_ST::DeviceDataMap &out, const std::vector<uint64_t> &linkModes);
    bool getRemoteOneDeviceData(const std::string &deviceKey, INTER_ST::DevicePortData &out);
    std::string getDeviceKeyByPortName(const std::string &port);
    std::string getPortNameByDeviceKey(const std::string &deviceKey);
    std::string getRemoteServerIPAddress(const std::string &deviceKey);
    int getRemoteServerInterVersionByDeviceKey(const std::string &deviceKey);
    // Whether a LAN device that answered at linkPortDesc belongs to another server.
    bool isDeviceOfRemoteServer(const std::string &linkPortDesc, const std::string &netCardIp);

private:
    std::mutex m_mutex;
    INTER_ST::DeviceDataMap m_mapRemoteServerDevData;
};
