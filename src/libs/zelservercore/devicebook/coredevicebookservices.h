#pragma once

#include "zelservercore_global.h"

#include "devicebookservices.h"

// The device-finding part's services over the core's real objects: the registry, the
// device factory, the request distributor, the client registry and the client intake.
// In place from the start; stateless and thread-safe.
class ZELSERVERCORE_EXPORT CoreDeviceBookServices : public IDeviceBookServices
{
public:
    bool isExistDeviceObj(const std::string &port) override;
    DevicePtr findDeviceObj(const std::string &port) override;
    bool isDeviceOfRemoteServer(const std::string &port, const std::string &localIp) override;
    int addDeviceObj(DevicePtr device) override;
    void makeDeviceCloseFlag(const std::string &port) override;
    void setIsCheckDeviceConnection(const std::string &port, bool check) override;
    void destroyDeviceObj(const std::string &port) override;
    bool updateDeviceCascadeInfo(const std::string &port, INTER_ST::CascadeData &cascade) override;
    void setDeviceCascadeInfoInvaildFlag(const std::string &port) override;
    void clearDeviceInvaildCascadeInfo(const std::string &port) override;
    std::size_t keepDeviceCascadeInfo(const std::string &port) override;
    std::string getDeviceKeyByPortName(const std::string &port) override;
    std::string getPortNameByDeviceKey(const std::string &deviceKey) override;
    std::size_t allDeviceCount() override;
    std::vector<DeviceBookPort> getLocalDeviceLinkPortVector() override;
    bool getDeviceHeartbeatData(const std::string &port, DeviceBookHeartbeat &data) override;
    void setAlreadyTryCheckDeviceTimes(const std::string &port, uint64_t times) override;
    void setLastResponseTime(const std::string &port) override;
    void clearDeviceMap() override;
    void clearAllRemoteDevice() override;
    void removeRemoteDeviceMapByDeviceKey(const std::string &deviceKey) override;
    DevicePtr createDeviceObj(const std::string &port, INTER_ST::emLinkType linkType) override;
    void setLanLocalIp(DevicePtr device, const std::string &ip) override;
    bool createMsgSendThread(const std::string &port) override;
    bool destroyMsgSendThread(const std::string &port) override;
    int distributeRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request) override;
    void distribute_ReconnectDevice_Rsp(const FindDeviceRequestData &request) override;
    bool dealLocalNetCardOnline(const LocalNetCardInfo &card) override;
    bool dealLocalNetCardOffline(const std::string &ip) override;
    bool isCanSendToDevice(const std::string &clientKey, const std::string &deviceKey) override;
    void responseToClient(std::shared_ptr<INTER_ST::InterProtocolBase> message, const std::string &port) override;
    std::list<FindDeviceRequestData>
    takePendingFindRequests(const std::function<bool(const FindDeviceRequestData &)> &hold) override;
    void appendPendingFindRequest(const FindDeviceRequestData &request) override;
    void getDeviceDataMap(INTER_ST::DeviceDataMap &map, bool withRemote) override;
    bool getOneDeviceData(const std::string &deviceKey, INTER_ST::DevicePortData &record, bool withRemote) override;
    bool isHasDeviceChange(const INTER_ST::DeviceDataMap &oldMap, const INTER_ST::DeviceDataMap &newMap) override;
    void findChangeDevMapOfLocalServer(const INTER_ST::DeviceDataMap &oldMap, const INTER_ST::DeviceDataMap &newMap,
                                       INTER_ST::DeviceDataMap &changes) override;
    std::vector<std::string> getNoSpecialModeClients() override;
    bool isLocalConnectClient(const std::string &clientKey) override;
    std::size_t getClientCount() override;
    bool sendCurrentLocalChangedDeviceList(const INTER_ST::DeviceDataMap &changes) override;
    bool reconnectRemoteDevice(const std::string &deviceKey) override;
    void updateUIDeviceData() override;
};
