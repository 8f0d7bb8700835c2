#include "devicebookservices.h"

#include "coredevicebookservices.h"
#include "zellog.h"

#include <mutex>

std::string DeviceBookHeartbeat::get_MemberVariableString() const
{
    return ", linkPortDesc: " + linkPortDesc + ", linkType: " + std::to_string(static_cast<int>(linkType)) +
           ", curTimeOut: " + std::to_string(curTimeOut) + ", lastReplyTime: " + std::to_string(lastReplyTime) +
           ", isCheckDeviceConnetion(bool): " + (isCheckDeviceConnetion ? "1" : "0") +
           ", nAlreadyTryCheckDeviceTimes: " + std::to_string(nAlreadyTryCheckDeviceTimes);
}

IDeviceBookServices::~IDeviceBookServices() = default;
bool IDeviceBookServices::isExistDeviceObj(const std::string &) { return false; }
DevicePtr IDeviceBookServices::findDeviceObj(const std::string &) { return nullptr; }
bool IDeviceBookServices::isDeviceOfRemoteServer(const std::string &, const std::string &) { return false; }
int IDeviceBookServices::addDeviceObj(DevicePtr) { return -1; }
void IDeviceBookServices::makeDeviceCloseFlag(const std::string &) {}
void IDeviceBookServices::setIsCheckDeviceConnection(const std::string &, bool) {}
void IDeviceBookServices::destroyDeviceObj(const std::string &) {}
bool IDeviceBookServices::updateDeviceCascadeInfo(const std::string &, INTER_ST::CascadeData &) { return false; }
void IDeviceBookServices::setDeviceCascadeInfoInvaildFlag(const std::string &) {}
void IDeviceBookServices::clearDeviceInvaildCascadeInfo(const std::string &) {}
std::size_t IDeviceBookServices::keepDeviceCascadeInfo(const std::string &) { return 0; }
std::string IDeviceBookServices::getDeviceKeyByPortName(const std::string &) { return {}; }
std::string IDeviceBookServices::getPortNameByDeviceKey(const std::string &) { return {}; }
std::size_t IDeviceBookServices::allDeviceCount() { return 0; }
std::vector<DeviceBookPort> IDeviceBookServices::getLocalDeviceLinkPortVector() { return {}; }
bool IDeviceBookServices::getDeviceHeartbeatData(const std::string &, DeviceBookHeartbeat &) { return false; }
void IDeviceBookServices::setAlreadyTryCheckDeviceTimes(const std::string &, uint64_t) {}
void IDeviceBookServices::setLastResponseTime(const std::string &) {}
void IDeviceBookServices::clearDeviceMap() {}
void IDeviceBookServices::clearAllRemoteDevice() {}
void IDeviceBookServices::removeRemoteDeviceMapByDeviceKey(const std::string &) {}
DevicePtr IDeviceBookServices::createDeviceObj(const std::string &, INTER_ST::emLinkType) { return nullptr; }
void IDeviceBookServices::setLanLocalIp(DevicePtr, const std::string &) {}
bool IDeviceBookServices::createMsgSendThread(const std::string &) { return false; }
bool IDeviceBookServices::destroyMsgSendThread(const std::string &) { return false; }
int IDeviceBookServices::distributeRequest(std::shared_ptr<INTER_ST::InterProtocolBase>) { return 17; }
void IDeviceBookServices::distribute_ReconnectDevice_Rsp(const FindDeviceRequestData &) {}
bool IDeviceBookServices::dealLocalNetCardOnline(const LocalNetCardInfo &) { return false; }
bool IDeviceBookServices::dealLocalNetCardOffline(const std::string &) { return false; }
bool IDeviceBookServices::isCanSendToDevice(const std::string &, const std::string &) { return true; }
void IDeviceBookServices::responseToClient(std::shared_ptr<INTER_ST::InterProtocolBase>, const std::string &port)
{
    ZEL_LOG_DEBUG("no answer path: message of port %s dropped", port.c_str());
}
void IDeviceBookServices::updateUIDeviceData() {}
std::list<FindDeviceRequestData>
IDeviceBookServices::takePendingFindRequests(const std::function<bool(const FindDeviceRequestData &)> &)
{
    return {};
}
void IDeviceBookServices::appendPendingFindRequest(const FindDeviceRequestData &) {}
void IDeviceBookServices::getDeviceDataMap(INTER_ST::DeviceDataMap &, bool) {}
bool IDeviceBookServices::getOneDeviceData(const std::string &, INTER_ST::DevicePortData &, bool) { return false; }
bool IDeviceBookServices::isHasDeviceChange(const INTER_ST::DeviceDataMap &oldMap, const INTER_ST::DeviceDataMap &newMap)
{
    return oldMap != newMap;
}
void IDeviceBookServices::findChangeDevMapOfLocalServer(const INTER_ST::DeviceDataMap &, const INTER_ST::DeviceDataMap &,
                                                        INTER_ST::DeviceDataMap &)
{
}
std::vector<std::string> IDeviceBookServices::getNoSpecialModeClients() { return {}; }
bool IDeviceBookServices::isLocalConnectClient(const std::string &) { return false; }
std::size_t IDeviceBookServices::getClientCount() { return 0; }
bool IDeviceBookServices::sendCurrentLocalChangedDeviceList(const INTER_ST::DeviceDataMap &) { return false; }
bool IDeviceBookServices::reconnectRemoteDevice(const std::string &) { return false; }

namespace {
std::mutex g_servicesMutex;
// Leaked on purpose: worker threads may still call in while the process ends.
std::shared_ptr<IDeviceBookServices> &servicesSlot()
{
    static auto *slot = new std::shared_ptr<IDeviceBookServices>(std::make_shared<CoreDeviceBookServices>());
    return *slot;
}
} // namespace

std::shared_ptr<IDeviceBookServices> DeviceBookServices::get()
{
    std::lock_guard<std::mutex> lock(g_servicesMutex);
    return servicesSlot();
}

void DeviceBookServices::set(std::shared_ptr<IDeviceBookServices> services)
{
    std::lock_guard<std::mutex> lock(g_servicesMutex);
    servicesSlot() = services ? std::move(services) : std::make_shared<CoreDeviceBookServices>();
}
