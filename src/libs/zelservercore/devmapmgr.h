#pragma once

#include "zelservercore_global.h"

#include "devicebase.h"
#include "deviceportdata.h"
#include "linkportdevicekeymanager.h"
#include "remotedevicebook.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using DeviceDataMap = INTER_ST::DeviceDataMap;

namespace INTER_ST {
// One local link port as the discovery walks them.
struct ZELSERVERCORE_EXPORT st_LinkPortInfo
{
    std::string linkPortDesc;
    emLinkType linkType = LinkType_Unknown;
};
} // namespace INTER_ST

// What the device heartbeat reads of one device.
struct ZELSERVERCORE_EXPORT DeviceHeartbeatData
{
    std::string linkPortDesc;
    INTER_ST::emLinkType linkType = INTER_ST::LinkType_Unknown;
    uint64_t deviceTimeOut = 0;
    uint64_t lastResponseTime = 0;
    bool isCheckDeviceConnection = false;
    uint64_t alreadyTryCheckTimes = 0;
};

// The server's one registry of the devices on its own links: one entry per open link
// port (by link-port description) with the link object and the identity and cascade
// data found behind it. It fronts the device-key map and the book of other servers'
// devices, and never talks to a device itself.
// Process-wide, created on first use and kept for the run. One recursive mutex guards
// the map for each whole operation (calls into the companion registries, the client
// registry and the factory included); then a device's cascade mutex, never the other
// way. The device key of an entry lives in the link's first text field and the device
// name in its second; both are read and written only under the registry mutex.
class ZELSERVERCORE_EXPORT DevMapMgr
{
public:
    static DevMapMgr *instance();

    int addDeviceObj(DevicePtr device);
    void destroyDeviceObj(const std::string &port);
    void makeDeviceCloseFlag(const std::string &port);
    bool isExistDeviceObj(const std::string &port);
    DevicePtr findDeviceObj(const std::string &port);
    std::string getDeviceKeyByPortName(const std::string &port);
    std::string getPortNameByDeviceKey(const std::string &deviceKey);
    int getDeviceType(const std::string &port);
    bool updateDeviceCascadeInfo(const std::string &port, INTER_ST::CascadeData &cascade);
    bool updateDeviceName(const std::string &port, const std::string &name);
    void setDeviceCascadeInfoInvaildFlag(const std::string &port);
    void clearDeviceInvaildCascadeInfo(const std::string &port);
    // Marks every cascade entry of the port valid again; returns how many there are.
    std::size_t keepDeviceCascadeInfo(const std::string &port);
    bool getCascadeCount(const std::string &port, std::size_t &count);
    bool deviceListIsEmpty();
    std::size_t allDeviceCount();
    void getLocalDeviceLinkPortVector(std::vector<INTER_ST::st_LinkPortInfo> &ports);
    void setLastResponseTime(const std::string &port);
    int setIsCheckDeviceConnection(const std::string &port, bool check);
    // Switches the port's connection check on unless a client still holds its device.
    void refreshIsCheckDeviceConnection(const std::string &port);
    void setAlreadyTryCheckDeviceTimes(const std::string &port, uint64_t times);
    void setDeviceTimeOut(const std::string &port, uint64_t timeoutMs);
    bool getDeviceHeartbeatData(const std::string &port, DeviceHeartbeatData &data);
    void clearDeviceMap();

    void getLocalDeviceDataMap(DeviceDataMap &map, bool onlyIdentified);
    void getAllDeviceDataMap(DeviceDataMap &map);
    void getAllDeviceDataMapByLocalIp(DeviceDataMap &map, const std::string &localIp);
    bool getOneDeviceData(const std::string &deviceKey, INTER_ST::DevicePortData &record, bool withRemote);
    bool isHasDeviceChange(const DeviceDataMap &oldMap, const DeviceDataMap &newMap);
    void findChangeDevMapOfLocalServer(const DeviceDataMap &oldMap, const DeviceDataMap &newMap,
                                       DeviceDataMap &changes);

    void updateDeviceMap_HLHTCallBack(const DeviceDataMap &map, const std::string &localIp,
                                      const std::string &fromIp);
    void appendRemoteDevice(const INTER_ST::DevicePortData &record, const std::string &fromAddress);
    void removeRemoteDeviceMapByDeviceKey(const std::string &deviceKey);
    void removeRemoteDeviceMapByServerKey_CallBack(const std::string &serverKey);
    bool removeRemoteDeviceMapByLocalIp(const std::string &ip);
    void clearAllRemoteDevice();
    void getRemoteDeviceDataMap(DeviceDataMap &map, const std::vector<uint64_t> &linkModes);
    std::string getRemoteServerIPAddress(const std::string &deviceKey);
    int getRemoteServerInterVersionByDeviceKey(const std::string &deviceKey);
    std::size_t allRemoteDeviceCount();
    bool isDeviceOfRemoteServer(const std::string &port, const std::string &localIp);

    LinkPortDeviceKeyManager &linkPortKeys() { return m_linkPortKeys; }

private:
    DevMapMgr() = default;
    ~DevMapMgr() = default;
    static bool serverInfoComplete(const INTER_ST::ZelServerInfo &info);

    std::recursive_mutex m_mutex;
    std::map<std::string, DevicePtr> m_deviceMap;
    LinkPortDeviceKeyManager m_linkPortKeys;
    RemoteDeviceBook m_remoteBook;
};
