#pragma once

#include "zelservercore_global.h"

#include "devicebase.h"
#include "devicechangemsgdata.h"
#include "deviceportdata.h"
#include "interprotocolbase.h"
#include "localnetcardinfo.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

// One local link port of the registry, as the discovery walks them.
struct ZELSERVERCORE_EXPORT DeviceBookPort
{
    std::string linkPortDesc;
    INTER_ST::emLinkType linkType = INTER_ST::LinkType_Unknown;
};

// The heartbeat fields of one registered device.
struct ZELSERVERCORE_EXPORT DeviceBookHeartbeat
{
    std::string linkPortDesc;
    INTER_ST::emLinkType linkType = INTER_ST::LinkType_Unknown;
    uint64_t curTimeOut = 0;
    uint64_t lastReplyTime = 0;
    bool isCheckDeviceConnetion = false;
    uint64_t nAlreadyTryCheckDeviceTimes = 0;

    std::string get_MemberVariableString() const;
};

// What the device-finding parts (identity queries, discovery core, heartbeat, auto
// reports, device-list answers) ask of the rest of the core: the registry, the device
// factory, the request distributor, the client registry and the answer path. The core's
// own implementation over its real objects is in place from the start; tests install
// their own. Every call may come from any thread. The defaults of this base do nothing
// and report failure.
class ZELSERVERCORE_EXPORT IDeviceBookServices
{
public:
    virtual ~IDeviceBookServices();

    // Registry.
    virtual bool isExistDeviceObj(const std::string &port);
    virtual DevicePtr findDeviceObj(const std::string &port);
    virtual bool isDeviceOfRemoteServer(const std::string &port, const std::string &localIp);
    // 0 added, 9 the port is registered already, other values a failure.
    virtual int addDeviceObj(DevicePtr device);
    virtual void makeDeviceCloseFlag(const std::string &port);
    virtual void setIsCheckDeviceConnection(const std::string &port, bool check);
    virtual void destroyDeviceObj(const std::string &port);
    virtual bool updateDeviceCascadeInfo(const std::string &port, INTER_ST::CascadeData &cascade);
    virtual void setDeviceCascadeInfoInvaildFlag(const std::string &port);
    virtual void clearDeviceInvaildCascadeInfo(const std::string &port);
    virtual std::size_t keepDeviceCascadeInfo(const std::string &port);
    virtual std::string getDeviceKeyByPortName(const std::string &port);
    virtual std::string getPortNameByDeviceKey(const std::string &deviceKey);
    virtual std::size_t allDeviceCount();
    virtual std::vector<DeviceBookPort> getLocalDeviceLinkPortVector();
    virtual bool getDeviceHeartbeatData(const std::string &port, DeviceBookHeartbeat &data);
    virtual void setAlreadyTryCheckDeviceTimes(const std::string &port, uint64_t times);
    virtual void setLastResponseTime(const std::string &port);
    virtual void clearDeviceMap();
    virtual void clearAllRemoteDevice();
    virtual void removeRemoteDeviceMapByDeviceKey(const std::string &deviceKey);

    // Device factory.
    virtual DevicePtr createDeviceObj(const std::string &port, INTER_ST::emLinkType linkType);
    virtual void setLanLocalIp(DevicePtr device, const std::string &ip);

    // Request distributor.
    virtual bool createMsgSendThread(const std::string &port);
    virtual bool destroyMsgSendThread(const std::string &port);
    // The distributor's result code: 0 queued.
    virtual int distributeRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request);
    virtual void distribute_ReconnectDevice_Rsp(const FindDeviceRequestData &request);
    virtual bool dealLocalNetCardOnline(const LocalNetCardInfo &card);
    virtual bool dealLocalNetCardOffline(const std::string &ip);

    // Client registry and answers.
    virtual bool isCanSendToDevice(const std::string &clientKey, const std::string &deviceKey);
    virtual void responseToClient(std::shared_ptr<INTER_ST::InterProtocolBase> message, const std::string &port);

    // The distributor's pending find requests: every record for which hold() is false
    // is taken off the list (in list order) and returned; the others stay.
    virtual std::list<FindDeviceRequestData>
    takePendingFindRequests(const std::function<bool(const FindDeviceRequestData &)> &hold);
    virtual void appendPendingFindRequest(const FindDeviceRequestData &request);

    // Device lists: the whole list (other servers' devices included) or the local,
    // identified one.
    virtual void getDeviceDataMap(INTER_ST::DeviceDataMap &map, bool withRemote);
    virtual bool getOneDeviceData(const std::string &deviceKey, INTER_ST::DevicePortData &record, bool withRemote);
    virtual bool isHasDeviceChange(const INTER_ST::DeviceDataMap &oldMap, const INTER_ST::DeviceDataMap &newMap);
    virtual void findChangeDevMapOfLocalServer(const INTER_ST::DeviceDataMap &oldMap,
                                               const INTER_ST::DeviceDataMap &newMap, INTER_ST::DeviceDataMap &changes);

    // Clients that may receive pushed device lists, in the registry's order.
    virtual std::vector<std::string> getNoSpecialModeClients();
    virtual bool isLocalConnectClient(const std::string &clientKey);
    virtual std::size_t getClientCount();

    // Interconnection: false when no interconnection module runs.
    virtual bool sendCurrentLocalChangedDeviceList(const INTER_ST::DeviceDataMap &changes);
    virtual bool reconnectRemoteDevice(const std::string &deviceKey);

    // The server's own device-list view.
    virtual void updateUIDeviceData();
};

class ZELSERVERCORE_EXPORT DeviceBookServices
{
public:
    // Never null: the core's own services until others are set.
    static std::shared_ptr<IDeviceBookServices> get();
    // Null restores the core's own services.
    static void set(std::shared_ptr<IDeviceBookServices> services);
};
