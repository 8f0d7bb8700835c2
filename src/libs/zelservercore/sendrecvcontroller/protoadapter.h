#pragma once

#include "zelservercore_global.h"

#include "devicechangemsgdata.h"
#include "deviceportdata.h"
#include "interprotocolbase.h"
#include "ipeerlink_stub_adapter.h"
#include "localnetcardinfo.h"
#include "msg_client.h"

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class MsgSendThreadManager;
class PeerLink_Stub;

// The core's request distributor. Every request of a registered client that the intake
// does not handle itself comes here, as do the server's own device queries: it checks
// the request, finds the device's link port in the registry and queues the request on
// that port's send thread, or acts at once (reconnects, special mode, exclusive use,
// the interconnection switch). What it cannot do it answers at once with a failure.
// One process-wide instance, never freed. distribute_ClientRequest runs on its caller's
// thread (RPC connection threads, identity query threads); the pending list is touched
// only under its recursive lock.
class ZELSERVERCORE_EXPORT ProtoAdapter : public IPeerLink_Stub_Adapter
{
public:
    // Return codes of the handlers (logged, never sent).
    static constexpr int kOk = 0;
    static constexpr int kInvalid = 4;
    static constexpr int kNoDevice = 8;
    static constexpr int kNoManager = 17;
    // Another client holds the device (the client registry's own code).
    static constexpr int kExclusiveHeld = 216;
    static constexpr int kUnknownType = 208;

    static ProtoAdapter *instance();

    void init();
    void unInit();
    int distribute_ClientRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request, em_Msg_Priority priority);
    bool createMsgSendThread(const std::string &linkPortDesc);
    bool destroyMsgSendThread(const std::string &linkPortDesc);
    void clearClientAllRequstMsg(const std::string &clientKey);
    void clearClientRequestMsgByPort(const std::string &clientKey, const std::string &deviceKey);
    // A client that left gives up its holds on the ports too: its special mode ends and
    // the connection check of each device it held (`heldDevices`, taken before the
    // registry forgot them) comes back unless another client still holds it.
    void endClientHolds(const std::string &clientKey, const std::vector<std::string> &heldDevices);
    // False when the switch could not be written to the configuration; the module is
    // started or stopped only when the switch changed.
    bool setHLHTEnabled(bool on);
    void setInterConnectModule(std::shared_ptr<PeerLink_Stub> module);
    bool dealLocalNetCardOnline(const LocalNetCardInfo &card);
    bool dealLocalNetCardOffline(const std::string &localIp);
    int setSpecialFlagStartOrEnd(const std::string &text, bool flag);
    void testAutoReport(const std::string &text);

    std::shared_ptr<MsgSendThreadManager> sendThreadManager();
    std::list<FindDeviceRequestData> pendingFindRequests();
    // Takes every pending find request for which hold() is false off the list, in order.
    std::list<FindDeviceRequestData>
    takePendingFindRequests(const std::function<bool(const FindDeviceRequestData &)> &hold);
    void appendPendingFindRequest(const FindDeviceRequestData &record);
    std::shared_ptr<PeerLink_Stub> interConnectModule();

    // Device-list answers and the reconnects of a server view, carried out by the
    // device-list responder.
    void distribute_ReconnectDevice_Rsp(const FindDeviceRequestData &record);
    void response__DeviceListToClient(const FindDeviceRequestData &record);
    void autoPush__DeviceListToClient();
    void reconnectOnePortByServerUI(const std::string &linkPortDesc);
    void reconnectAllPortByServerUI();

    // Interconnection callbacks: the module's threads apply other servers' device lists.
    void getLocalDevMap_HLHTCallBack(INTER_ST::DeviceDataMap &devices, const std::string &localIp) override;
    void updateDeviceMap_HLHTCallBack(const INTER_ST::DeviceDataMap &devices, const std::string &localIp,
                                      const std::string &remoteIp) override;
    void appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData &device, const std::string &remoteIp) override;
    void removeRemoteDevice_HLHTCallBack(const std::string &deviceKey) override;
    void updateSingleReconnectServerUI_CallBack(const std::string &deviceKey, const char &onlineStatus) override;
    void removeRemoteServerDevMapByServerKey_CallBack(const std::string &serverKey) override;
    void removeRemoteServerDevMapByLocalIp_CallBack(const std::string &localIp) override;

protected:
    ProtoAdapter() = default;
    ~ProtoAdapter() = default;

private:
    int request_ReconnectAllPort(const std::shared_ptr<INTER_ST::InterProtocolBase> &request);
    int request_ReconnectOnePort(const std::shared_ptr<INTER_ST::InterProtocolBase> &request);
    int request_ProtolData(const std::shared_ptr<INTER_ST::InterProtocolBase> &request, em_Msg_Priority priority);
    int request_ProtolDataFile(const std::shared_ptr<INTER_ST::InterProtocolBase> &request, em_Msg_Priority priority);
    int request_ModifyDeviceIp(const std::shared_ptr<INTER_ST::InterProtocolBase> &request, em_Msg_Priority priority);
    int request_SpecialPackage(const std::shared_ptr<INTER_ST::InterProtocolBase> &request);
    int request_CombinationPackage(const std::shared_ptr<INTER_ST::InterProtocolBase> &request,
                                   em_Msg_Priority priority);
    int request_ExclusiveDevice(const std::shared_ptr<INTER_ST::InterProtocolBase> &request);
    int request_EnableHLHT(const std::shared_ptr<INTER_ST::InterProtocolBase> &request);
    int queueRequest(INTER_ST::MSGType type, const std::string &linkPortDesc,
                     const std::shared_ptr<INTER_ST::InterProtocolBase> &request, em_Msg_Priority priority,
                     bool &deviceFound);
    std::string resolvePort(const std::string &deviceKey, const std::string &given);

    std::mutex m_managerMutex;
    std::mutex m_hlhtSwitchMutex;
    std::shared_ptr<MsgSendThreadManager> m_pMsgSendThreadManager;
    std::shared_ptr<PeerLink_Stub> m_interConnectModule;
    std::recursive_mutex m_pendingMutex;
    std::list<FindDeviceRequestData> m_pendingFind;
};
