#include "coredevicebookservices.h"

#include "clientmanager.h"
#include "devicefactroy.h"
#include "devicefindcore.h"
#include "devmapmgr.h"
#include "peerlink_stub.h"
#include "protoadapter.h"
#include "tcpconnectionclient.h"
#include "updateserverui.h"

bool CoreDeviceBookServices::isExistDeviceObj(const std::string &port)
{
    return DevMapMgr::instance()->isExistDeviceObj(port);
}

DevicePtr CoreDeviceBookServices::findDeviceObj(const std::string &port)
{
    return DevMapMgr::instance()->findDeviceObj(port);
}

bool CoreDeviceBookServices::isDeviceOfRemoteServer(const std::string &port, const std::string &localIp)
{
    return DevMapMgr::instance()->isDeviceOfRemoteServer(port, localIp);
}

int CoreDeviceBookServices::addDeviceObj(DevicePtr device)
{
    return DevMapMgr::instance()->addDeviceObj(std::move(device));
}

void CoreDeviceBookServices::makeDeviceCloseFlag(const std::string &port)
{
    DevMapMgr::instance()->makeDeviceCloseFlag(port);
}

void CoreDeviceBookServices::setIsCheckDeviceConnection(const std::string &port, bool check)
{
    DevMapMgr::instance()->setIsCheckDeviceConnection(port, check);
}

void CoreDeviceBookServices::destroyDeviceObj(const std::string &port)
{
    DevMapMgr::instance()->destroyDeviceObj(port);
}

bool CoreDeviceBookServices::updateDeviceCascadeInfo(const std::string &port, INTER_ST::CascadeData &cascade)
{
    return DevMapMgr::instance()->updateDeviceCascadeInfo(port, cascade);
}

void CoreDeviceBookServices::setDeviceCascadeInfoInvaildFlag(const std::string &port)
{
    DevMapMgr::instance()->setDeviceCascadeInfoInvaildFlag(port);
}

void CoreDeviceBookServices::clearDeviceInvaildCascadeInfo(const std::string &port)
{
    DevMapMgr::instance()->clearDeviceInvaildCascadeInfo(port);
}

std::size_t CoreDeviceBookServices::keepDeviceCascadeInfo(const std::string &port)
{
    return DevMapMgr::instance()->keepDeviceCascadeInfo(port);
}

std::string CoreDeviceBookServices::getDeviceKeyByPortName(const std::string &port)
{
    return DevMapMgr::instance()->getDeviceKeyByPortName(port);
}

std::string CoreDeviceBookServices::getPortNameByDeviceKey(const std::string &deviceKey)
{
    return DevMapMgr::instance()->getPortNameByDeviceKey(deviceKey);
}

std::size_t CoreDeviceBookServices::allDeviceCount()
{
    return DevMapMgr::instance()->allDeviceCount();
}

std::vector<DeviceBookPort> CoreDeviceBookServices::getLocalDeviceLinkPortVector()
{
    std::vector<INTER_ST::st_LinkPortInfo> ports;
    DevMapMgr::instance()->getLocalDeviceLinkPortVector(ports);
    std::vector<DeviceBookPort> result;
    for (const auto &port : ports)
        result.push_back({port.linkPortDesc, port.linkType});
    return result;
}

bool CoreDeviceBookServices::getDeviceHeartbeatData(const std::string &port, DeviceBookHeartbeat &data)
{
    DeviceHeartbeatData fields;
    if (!DevMapMgr::instance()->getDeviceHeartbeatData(port, fields))
        return false;
    data.linkPortDesc = fields.linkPortDesc;
    data.linkType = fields.linkType;
    data.curTimeOut = fields.deviceTimeOut;
    data.lastReplyTime = fields.lastResponseTime;
    data.isCheckDeviceConnetion = fields.isCheckDeviceConnection;
    data.nAlreadyTryCheckDeviceTimes = fields.alreadyTryCheckTimes;
    return true;
}

void CoreDeviceBookServices::setAlreadyTryCheckDeviceTimes(const std::string &port, uint64_t times)
{
    DevMapMgr::instance()->setAlreadyTryCheckDeviceTimes(port, times);
}

void CoreDeviceBookServices::setLastResponseTime(const std::string &port)
{
    DevMapMgr::instance()->setLastResponseTime(port);
}

void CoreDeviceBookServices::clearDeviceMap()
{
    DevMapMgr::instance()->clearDeviceMap();
}

void CoreDeviceBookServices::clearAllRemoteDevice()
{
    DevMapMgr::instance()->clearAllRemoteDevice();
}

void CoreDeviceBookServices::removeRemoteDeviceMapByDeviceKey(const std::string &deviceKey)
{
    DevMapMgr::instance()->removeRemoteDeviceMapByDeviceKey(deviceKey);
}

DevicePtr CoreDeviceBookServices::createDeviceObj(const std::string &port, INTER_ST::emLinkType linkType)
{
    return DeviceFactroy::instance()->createDeviceObj(port, linkType);
}

void CoreDeviceBookServices::setLanLocalIp(DevicePtr device, const std::string &ip)
{
    DeviceFactroy::instance()->setLanLocalIp(std::move(device), ip);
}

bool CoreDeviceBookServices::createMsgSendThread(const std::string &port)
{
    return ProtoAdapter::instance()->createMsgSendThread(port);
}

bool CoreDeviceBookServices::destroyMsgSendThread(const std::string &port)
{
    return ProtoAdapter::instance()->destroyMsgSendThread(port);
}

int CoreDeviceBookServices::distributeRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request)
{
    // The server's own queries travel at the lowest of the three priorities.
    return ProtoAdapter::instance()->distribute_ClientRequest(std::move(request), LOWEST);
}

void CoreDeviceBookServices::distribute_ReconnectDevice_Rsp(const FindDeviceRequestData &request)
{
    ProtoAdapter::instance()->distribute_ReconnectDevice_Rsp(request);
}

bool CoreDeviceBookServices::dealLocalNetCardOnline(const LocalNetCardInfo &card)
{
    return ProtoAdapter::instance()->dealLocalNetCardOnline(card);
}

bool CoreDeviceBookServices::dealLocalNetCardOffline(const std::string &ip)
{
    return ProtoAdapter::instance()->dealLocalNetCardOffline(ip);
}

bool CoreDeviceBookServices::isCanSendToDevice(const std::string &clientKey, const std::string &deviceKey)
{
    return ClientManager::instance()->isCanSendToDevice(clientKey, deviceKey);
}

void CoreDeviceBookServices::responseToClient(std::shared_ptr<INTER_ST::InterProtocolBase> message,
                                              const std::string &port)
{
    TCPConnectionClient::instance()->responseToClient(port, std::move(message));
}

std::list<FindDeviceRequestData>
CoreDeviceBookServices::takePendingFindRequests(const std::function<bool(const FindDeviceRequestData &)> &hold)
{
    return ProtoAdapter::instance()->takePendingFindRequests(hold);
}

void CoreDeviceBookServices::appendPendingFindRequest(const FindDeviceRequestData &request)
{
    ProtoAdapter::instance()->appendPendingFindRequest(request);
}

void CoreDeviceBookServices::getDeviceDataMap(INTER_ST::DeviceDataMap &map, bool withRemote)
{
    if (withRemote)
        DevMapMgr::instance()->getAllDeviceDataMap(map);
    else
        DevMapMgr::instance()->getLocalDeviceDataMap(map, true);
}

bool CoreDeviceBookServices::getOneDeviceData(const std::string &deviceKey, INTER_ST::DevicePortData &record,
                                              bool withRemote)
{
    return DevMapMgr::instance()->getOneDeviceData(deviceKey, record, withRemote);
}

bool CoreDeviceBookServices::isHasDeviceChange(const INTER_ST::DeviceDataMap &oldMap,
                                               const INTER_ST::DeviceDataMap &newMap)
{
    return DevMapMgr::instance()->isHasDeviceChange(oldMap, newMap);
}

void CoreDeviceBookServices::findChangeDevMapOfLocalServer(const INTER_ST::DeviceDataMap &oldMap,
                                                           const INTER_ST::DeviceDataMap &newMap,
                                                           INTER_ST::DeviceDataMap &changes)
{
    DevMapMgr::instance()->findChangeDevMapOfLocalServer(oldMap, newMap, changes);
}

std::vector<std::string> CoreDeviceBookServices::getNoSpecialModeClients()
{
    std::vector<std::string> clients;
    ClientManager::instance()->getNoSpecialModeClients(clients);
    return clients;
}

bool CoreDeviceBookServices::isLocalConnectClient(const std::string &clientKey)
{
    return ClientManager::instance()->isLocalConnectClient(clientKey);
}

std::size_t CoreDeviceBookServices::getClientCount()
{
    return ClientManager::instance()->getClientCount();
}

bool CoreDeviceBookServices::sendCurrentLocalChangedDeviceList(const INTER_ST::DeviceDataMap &changes)
{
    const auto module = ProtoAdapter::instance()->interConnectModule();
    if (!module)
        return false;
    module->sendCurrentLocalChangedDeviceList(changes);
    return true;
}

bool CoreDeviceBookServices::reconnectRemoteDevice(const std::string &deviceKey)
{
    const auto module = ProtoAdapter::instance()->interConnectModule();
    if (!module)
        return false;
    DevMapMgr *registry = DevMapMgr::instance();
    module->reconnectSingleDevice(deviceKey, registry->getRemoteServerIPAddress(deviceKey),
                                  registry->getRemoteServerInterVersionByDeviceKey(deviceKey));
    return true;
}

void CoreDeviceBookServices::updateUIDeviceData()
{
    DeviceFindCore::instance()->getUpdateServerUIAdatper()->updateUIDeviceData();
}
