// What the notifier does with every datagram that reaches the listener or a sender.
#include "hlhtnotifiertool.h"

#include "ajsonprotoprocess.h"
#include "internal/ajsonbodies.h"
#include "internal/logexcerpt.h"
#include "localserverinfosender.h"
#include "peerlink_stub.h"
#include "peerlinkconfig.h"
#include "remoteserverinfomanager.h"
#include "remoteserverinforecipient.h"
#include "serverrecordtext.h"
#include "zel_tools.h"
#include "zellog.h"

#include <algorithm>

namespace {

bool isOwnAddress(const INTER_ST::ZelServerInfo &localInfo, const std::string &ip)
{
    return std::find(localInfo.ipAddresses.begin(), localInfo.ipAddresses.end(), ip) != localInfo.ipAddresses.end();
}

bool hasCurrentHead(const std::string &data)
{
    return data.size() >= 2 && static_cast<uint8_t>(data[0]) == HLHTPacket::kHead0 &&
           static_cast<uint8_t>(data[1]) == HLHTPacket::kHead1;
}

} // namespace

bool HLHTNotifierTool::isOwnKeyFromElsewhere(const std::string &serverKey, const std::string &remoteIp) const
{
    if (serverKey != m_serverKey)
        return false;
    ZEL_LOG_DEBUG("record of this server's own key [%s] from [%s] dropped", serverKey.c_str(), remoteIp.c_str());
    return true;
}

bool HLHTNotifierTool::registerRemoteServer(INTER_ST::ZelServerInfo remote, const std::string &remoteIp)
{
    if (isOwnKeyFromElsewhere(remote.serverKey, remoteIp))
        return false;
    remote.lastRemoteServerBroadcastTime = m_config->now();
    return m_config->remoteServers()->addNewRemoteServerInfo(remote, remoteIp);
}

bool HLHTNotifierTool::senderOwnsKey(const std::string &serverKey, const std::string &remoteIp,
                                     INTER_ST::ZelServerInfo &remote)
{
    if (!m_config->remoteServers()->findRemoteServerinfo(serverKey, remote))
        return false;
    return remote.remoteNetCardIp == remoteIp || INTER_ST::recordNamesAddress(remote, remoteIp);
}

void HLHTNotifierTool::recv_remoteServerData_CallBack_Recv(const std::string &data,
                                                           const boost::asio::ip::udp::endpoint &from,
                                                           std::weak_ptr<RemoteServerInfoRecipient> listener)
{
    const std::string remoteIp = from.address().to_string();
    INTER_ST::ZelServerInfo localInfo;
    m_config->fillLocalServerInfo(localInfo, std::string());
    if (!INTER_ST::isCompleteServerRecord(localInfo)) {
        ZEL_LOG_ERROR("getLocalPCInfo error! revIP:%s\n", remoteIp.c_str());
        return;
    }
    if (isOwnAddress(localInfo, remoteIp)) {
        ZEL_LOG_WARN("listen recv self 's udp data, revIP:%s\n", remoteIp.c_str());
        return;
    }
    if (!stub()) {
        ZEL_LOG_ERROR("m_pStub is nullptr !, remoteNetCardIp:%s,data:%s", remoteIp.c_str(), PeerLinkLog::excerpt(data).c_str());
        return;
    }
    if (data.size() > HLHTPacket::kSmallLimit && !hasCurrentHead(data)) {
        ZEL_LOG_INFO("1.recvIp:%s, nRecvPort:%u, recvData:%s\n", remoteIp.c_str(), static_cast<unsigned>(from.port()),
                     PeerLinkLog::excerpt(data).c_str());
        const auto recipient = listener.lock();
        if (!recipient) {
            ZEL_LOG_ERROR("pRemoteServerInfoRecipient is nullptr !, strRemoteNetCardIp:%s", remoteIp.c_str());
            return;
        }
        handleOlderFormOnListener(data, from, recipient, localInfo);
        return;
    }
    handleCurrentForm(data, remoteIp, localInfo);
}

void HLHTNotifierTool::handleCurrentForm(const std::string &data, const std::string &remoteIp,
                                         const INTER_ST::ZelServerInfo &localInfo)
{
    HLHTPacket::Checked packet;
    switch (HLHTPacket::check(data, packet)) {
    case HLHTPacket::CheckResult::TooSmall:
        ZEL_LOG_ERROR("Receive remote server [%s]'s broadcast data is small [%d]!", remoteIp.c_str(),
                      static_cast<int>(data.size()));
        return;
    case HLHTPacket::CheckResult::BadSum:
        ZEL_LOG_DEBUG("Receive remote server [%s]'s broadcast data checksum failed! Received [%d] but cal [%d]!",
                      remoteIp.c_str(), static_cast<int32_t>(packet.receivedSum),
                      static_cast<int32_t>(packet.computedSum));
        return;
    case HLHTPacket::CheckResult::OlderForm:
        // Only a sender's socket gets here with the older form; the caller reads it.
        return;
    case HLHTPacket::CheckResult::Ok:
        break;
    }

    struct Handler
    {
        int (HLHTNotifierTool::*handle)(const std::string &, const INTER_ST::ZelServerInfo &, const std::string &);
        const char *name;
        int failure;
    };
    static const Handler handlers[] = {
        {&HLHTNotifierTool::decodeZelServerOnline, "ZelServerOnline", kServerInfoUnreadable},
        {&HLHTNotifierTool::decodeZelServerOffline, "ZelServerOffline", kServerInfoUnreadable},
        {&HLHTNotifierTool::decodeZelServerSurvive, "ZelServerSurvive", kServerInfoUnreadable},
        {&HLHTNotifierTool::decodeDeviceOnline, "DeviceOnline", kDeviceRefused},
        {&HLHTNotifierTool::decodeDeviceOffline, "DeviceOffline", kDeviceRefused},
        {&HLHTNotifierTool::decodeDeviceChanged, "DeviceOnline", kDeviceRefused},
        {&HLHTNotifierTool::decodeReconnectSingleDeviceRequest, "ReconnectSingleDeviceRequest", kRequestRefused},
        {&HLHTNotifierTool::decodeReconnectSingleDeviceResponse, "ReconnectSingleDeviceResponse", kRequestRefused},
    };
    int result = 1;
    if (packet.type >= ZelServerOnline && packet.type <= ReconnectSingleDeviceResponse) {
        const Handler &handler = handlers[packet.type - 1];
        try {
            result = (this->*handler.handle)(packet.body, localInfo, remoteIp);
        } catch (const std::exception &e) {
            ZEL_LOG_ERROR("Remote ZelServer [%s] %s Payload data decode failed! %s\n%s\n", remoteIp.c_str(),
                          handler.name, e.what(), PeerLinkLog::excerpt(packet.body).c_str());
            result = handler.failure;
        }
    } else {
        ZEL_LOG_ERROR("Receive remote server [%s]'s broadcast Command [%d] is failed!", remoteIp.c_str(),
                      static_cast<int>(packet.type));
    }
    ZEL_LOG_INFO("*** Receive remote server [%s]'s broadcast Command is [%d] , command result is %d ,payload data is\n%s\n ",
                 remoteIp.c_str(), static_cast<int>(packet.type), result,
                 PeerLinkLog::excerpt(packet.body).c_str());
}

int HLHTNotifierTool::findLocalIpAddressByRemoteServerInfo(const INTER_ST::ZelServerInfo &remote,
                                                           const std::string &remoteIp,
                                                           const INTER_ST::ZelServerInfo &localInfo,
                                                           std::string &localIp)
{
    if (remote.netCards.empty()) {
        ZEL_LOG_ERROR("Remote ZelServer [%s]'s netCard is null!", remote.hostName.c_str());
        return kServerInfoUnreadable;
    }
    for (const INTER_ST::LocalNetCardDataInfo &card : remote.netCards) {
        if (card.localIPGateway.empty())
            ZEL_LOG_ERROR("Remote ZelServer [%s] of [%s] IP Grateway is null!", remote.hostName.c_str(),
                          card.localIP.c_str());
    }
    const auto card = std::find_if(remote.netCards.begin(), remote.netCards.end(),
                                   [&remoteIp](const INTER_ST::LocalNetCardDataInfo &c) { return c.localIP == remoteIp; });
    if (card == remote.netCards.end()) {
        ZEL_LOG_ERROR("Remote ZelServer [%s] reveive ipaddress is not in remote netcards!", remote.hostName.c_str());
        return kServerInfoUnreadable;
    }
    card->getLocalEndpointIp(*card, localInfo.netCards, localIp);
    if (localIp.empty()) {
        ZEL_LOG_ERROR("Remote ZelServer [%s] the remote IP address and local IP address are not in the same network segment.!",
                      remoteIp.c_str());
        return kServerInfoUnreadable;
    }
    if (!ZEL_TOOLS::pingIpAddr(card->localIP, 1)) {
        ZEL_LOG_ERROR("Ping remote IP [%s] failed!", card->localIP.c_str());
        return kServerInfoUnreadable;
    }
    return kOk;
}

int HLHTNotifierTool::addNewRemoteServerInfo(INTER_ST::ZelServerInfo &remote, const std::string &remoteIp,
                                             const INTER_ST::ZelServerInfo &localInfo, std::string &localIp)
{
    if (isOwnKeyFromElsewhere(remote.serverKey, remoteIp))
        return kServerInfoUnreadable;
    const int result = findLocalIpAddressByRemoteServerInfo(remote, remoteIp, localInfo, localIp);
    if (result != kOk) {
        ZEL_LOG_ERROR("findLocalIpAddressByRemoteServerInfo failed . result is : %d", result);
        return result;
    }
    remote.lastRemoteServerBroadcastTime = m_config->now();
    if (!m_config->remoteServers()->addNewRemoteServerInfo(remote, remoteIp))
        return kServerInfoUnreadable;
    return kOk;
}

int HLHTNotifierTool::readAndRegisterServer(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                                            const std::string &remoteIp, std::string &localIp)
{
    INTER_ST::ZelServerInfo remote;
    int result = decodeZelServerInfo(body, remote);
    if (result != kOk) {
        ZEL_LOG_ERROR("decodeZelServerInfo failed !!! result is : %d.", result);
        return result;
    }
    result = addNewRemoteServerInfo(remote, remoteIp, localInfo, localIp);
    if (result != kOk) {
        ZEL_LOG_ERROR("addNewRemoteServerInfo failed !!! result is : %d.", result);
        return result;
    }
    return kOk;
}

int HLHTNotifierTool::decodeZelServerOnline(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                                            const std::string &remoteIp)
{
    std::string localIp;
    const int result = readAndRegisterServer(body, localInfo, remoteIp, localIp);
    if (result != kOk)
        return result;
    send_localServerSurvivalInfo();
    INTER_ST::DeviceDataMap devices;
    if (auto module = stub())
        module->getLocalDevMap_HLHTCallBack(devices, localIp);
    if (!devices.empty()) {
        ZEL_LOG_INFO("Remote ZelServer [%s] ZelServerOnline Payload data decode sucessed! Send local ZelServer [%s]'s device to remote!",
                     remoteIp.c_str(), m_serverKey.c_str());
        send_currentLocalChangedDeviceList(devices);
    } else {
        ZEL_LOG_INFO("Remote ZelServer [%s] ZelServerOnline Payload data decode sucessed! But local ZelServer [%s] has not devices!",
                     remoteIp.c_str(), m_serverKey.c_str());
    }
    return kOk;
}

int HLHTNotifierTool::decodeZelServerSurvive(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                                             const std::string &remoteIp)
{
    std::string localIp;
    return readAndRegisterServer(body, localInfo, remoteIp, localIp);
}

int HLHTNotifierTool::decodeZelServerOffline(const std::string &body, const INTER_ST::ZelServerInfo &,
                                             const std::string &remoteIp)
{
    s_ZelServerOffline offline;
    std::string error;
    if (!AjsonProtoProcess().decode(body, offline, error))
        return kServerInfoUnreadable;
    // Only the server that owns the key may take its devices away.
    INTER_ST::ZelServerInfo remote;
    if (!senderOwnsKey(offline.serverKey, remoteIp, remote)) {
        ZEL_LOG_DEBUG("ZelServerOffline of key [%s] from [%s], which does not own it, dropped",
                      offline.serverKey.c_str(), remoteIp.c_str());
        return kServerInfoUnreadable;
    }
    // Gone offline, the key is free for whoever announces it next.
    m_config->remoteServers()->removeRemoteServerInfoByKey(offline.serverKey);
    if (auto module = stub())
        module->removeRemoteServerDevMapByServerKey_CallBack(offline.serverKey);
    return kOk;
}

int HLHTNotifierTool::decodeDeviceOnline(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                                         const std::string &remoteIp)
{
    INTER_ST::DevicePortData port;
    int result = decodeDevice(body, port);
    if (result != kOk) {
        ZEL_LOG_ERROR("decodeDevice failed !!! result is : %d.", result);
        return result;
    }
    INTER_ST::ZelServerInfo remote;
    if (!m_config->remoteServers()->findRemoteServerinfo(port.serverKey, remote)) {
        ZEL_LOG_ERROR("Remote ZelServer [%s] DeviceOnline Payload data decode failed! Remote ZelServer's ServerKey [%s] not in local\n",
                      remoteIp.c_str(), port.serverKey.c_str());
        return kDeviceRefused;
    }
    std::string localIp;
    result = findLocalIpAddressByRemoteServerInfo(remote, remoteIp, localInfo, localIp);
    if (result != kOk) {
        ZEL_LOG_ERROR("findLocalIpAddressByRemoteServerInfo failed !!! result is : %d.", result);
        return result;
    }
    if (!registerRemoteServer(remote, remoteIp))
        return kDeviceRefused;
    port.devChangeType = 0;
    port.receiveLocalIp = localIp;
    port.serverInfo = remote;
    port.serverKey = remote.serverKey;
    if (auto module = stub())
        module->appendRemoteDevice_HLHTCallBack(port, remoteIp);
    return kOk;
}

int HLHTNotifierTool::decodeDeviceChanged(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                                          const std::string &remoteIp)
{
    return decodeDeviceOnline(body, localInfo, remoteIp);
}

int HLHTNotifierTool::decodeDeviceOffline(const std::string &body, const INTER_ST::ZelServerInfo &localInfo,
                                          const std::string &remoteIp)
{
    ZEL_LOG_DEBUG("***************************************  strBody is : %s ", PeerLinkLog::excerpt(body).c_str());
    s_DeviceOffline offline;
    std::string error;
    if (!AjsonProtoProcess().decode(body, offline, error)) {
        ZEL_LOG_ERROR("protoProcess.decode failed !!! result is : %d.", 0);
        return kDeviceOfflineRefused;
    }
    INTER_ST::ZelServerInfo remote;
    if (!m_config->remoteServers()->findRemoteServerinfo(offline.serverKey, remote)) {
        ZEL_LOG_ERROR("Remote ZelServer [%s] DeviceOffline Payload data decode failed! Remote ZelServer's ServerKey [%s] not in local\n",
                      remoteIp.c_str(), offline.serverKey.c_str());
        return kDeviceOfflineRefused;
    }
    std::string localIp;
    if (findLocalIpAddressByRemoteServerInfo(remote, remoteIp, localInfo, localIp) != kOk) {
        ZEL_LOG_ERROR("findLocalIpAddressByRemoteServerInfo failed !!! result is : %d.", 1);
        return 1;
    }
    if (!registerRemoteServer(remote, remoteIp))
        return kDeviceOfflineRefused;
    ZEL_LOG_DEBUG("***************************************  remove Device key is : %s ", offline.deviceKey.c_str());
    if (auto module = stub())
        module->removeRemoteDevice_HLHTCallBack(offline.deviceKey);
    return kOk;
}

int HLHTNotifierTool::decodeReconnectSingleDeviceRequest(const std::string &body,
                                                         const INTER_ST::ZelServerInfo &localInfo,
                                                         const std::string &remoteIp)
{
    s_DeviceOffline request;
    std::string error;
    if (!AjsonProtoProcess().decode(body, request, error)) {
        ZEL_LOG_ERROR("protoProcess.decode failed !!! result is : %d. strdata is %s ", 0, PeerLinkLog::excerpt(body).c_str());
        return kRequestRefused;
    }
    INTER_ST::ZelServerInfo remote;
    if (!m_config->remoteServers()->findRemoteServerinfo(request.serverKey, remote)) {
        ZEL_LOG_ERROR("Remote ZelServer [%s] ReconnectSingleDeviceRequest Payload data decode failed! Remote ZelServer's ServerKey [%s] not in local\n",
                      remoteIp.c_str(), request.serverKey.c_str());
        return kRequestRefused;
    }
    std::string localIp;
    if (findLocalIpAddressByRemoteServerInfo(remote, remoteIp, localInfo, localIp) != kOk) {
        ZEL_LOG_ERROR("findLocalIpAddressByRemoteServerInfo failed !!! result is : %d.", 1);
        return 1;
    }
    if (!registerRemoteServer(remote, remoteIp))
        return kRequestRefused;
    if (request.serverKey == localInfo.serverKey) {
        ZEL_LOG_ERROR("Not Local Server request do nothing. localhost:[%s], remote requesthost:[%s] ",
                      localInfo.serverKey.c_str(), request.serverKey.c_str());
        return kRequestRefused;
    }
    INTER_ST::DeviceDataMap devices;
    if (auto module = stub())
        module->getLocalDevMap_HLHTCallBack(devices, localIp);
    const auto found = devices.find(request.deviceKey);
    if (found != devices.end())
        sendReconnectSingleDeviceResponse(m_serverKey, found->first, 0, localIp, remoteIp);
    else
        sendReconnectSingleDeviceResponse(m_serverKey, request.deviceKey, -1, localIp, remoteIp);
    return kOk;
}

int HLHTNotifierTool::decodeReconnectSingleDeviceResponse(const std::string &body,
                                                          const INTER_ST::ZelServerInfo &localInfo,
                                                          const std::string &remoteIp)
{
    s_ReconnectSingleDeviceResponse response;
    std::string error;
    if (!AjsonProtoProcess().decode(body, response, error))
        return kResponseRefused;
    INTER_ST::ZelServerInfo remote;
    if (!m_config->remoteServers()->findRemoteServerinfo(response.serverKey, remote)) {
        ZEL_LOG_ERROR("Remote ZelServer [%s] ReconnectSingleDeviceResponse Payload data decode failed! Remote ZelServer's ServerKey [%s] not in local\n",
                      remoteIp.c_str(), response.serverKey.c_str());
        return kResponseRefused;
    }
    std::string localIp;
    if (findLocalIpAddressByRemoteServerInfo(remote, remoteIp, localInfo, localIp) != kOk) {
        ZEL_LOG_ERROR("findLocalIpAddressByRemoteServerInfo failed . result is : %d", 1);
        return 1;
    }
    if (!registerRemoteServer(remote, remoteIp))
        return kResponseRefused;
    const char status = static_cast<char>(static_cast<int8_t>(response.deviceOnlineStatus));
    if (auto module = stub())
        module->updateSingleReconnectServerUI_CallBack(response.deviceKey, status);
    return kOk;
}

void HLHTNotifierTool::handleOlderFormOnListener(const std::string &data, const boost::asio::ip::udp::endpoint &from,
                                                 const std::shared_ptr<RemoteServerInfoRecipient> &listener,
                                                 const INTER_ST::ZelServerInfo &localInfo)
{
    const std::string remoteIp = from.address().to_string();
    ZelDeviceData record;
    if (m_protoAnalyze->unserialize_DeviceListData(data, record) != UdpProtoAnalyze::kResultOk) {
        ZEL_LOG_ERROR("unserialize_DeviceListData error!");
        return;
    }
    INTER_ST::ZelServerInfo &remote = record.m_serverInfo;
    ZEL_LOG_DEBUG("2.listen recv.serverInfo:%s", remote.get_MemberVariableString().c_str());
    if (remote.netCards.empty()) {
        ZEL_LOG_ERROR("m_netCardDataInfoVec.m_netCardDataInfoVec is empty!");
        return;
    }
    INTER_ST::LocalNetCardDataInfo &card = remote.netCards.front();
    if (card.localIPGateway.empty()) {
        ZEL_LOG_WARN("netCardInfo.m_lcoalIPGateway is empty!");
        card.localIPGateway = ZEL_TOOLS::getGatewayIP(card.localIP, card.localIPMask);
    }
    std::string localIp;
    card.getLocalEndpointIp(card, localInfo.netCards, localIp);
    if (localIp.empty()) {
        ZEL_LOG_ERROR("getEnpointIp error ,get localIp is empty!-remoteIp:[%s]", remoteIp.c_str());
        return;
    }
    ZEL_LOG_DEBUG("localserverkey:[%s] -remoteIp:[%s]-localIp[%s] !", m_serverKey.c_str(), remoteIp.c_str(),
                  localIp.c_str());
    if (!ZEL_TOOLS::pingIpAddr(card.localIP, 1)) {
        ZEL_LOG_ERROR("udp ok! but tcp not ok!,localIp:%s,remoteLocalIP:%s", localIp.c_str(), card.localIP.c_str());
        return;
    }
    // A record that does not name the address it came from speaks for someone else.
    if (!INTER_ST::recordNamesAddress(remote, remoteIp)) {
        ZEL_LOG_DEBUG("older-form record of key [%s] does not name its sender [%s], dropped", remote.serverKey.c_str(),
                      remoteIp.c_str());
        return;
    }
    if (!registerRemoteServer(remote, remoteIp))
        return;
    const std::shared_ptr<PeerLink_Stub> module = stub();
    const std::string target = remoteIp + "," + std::to_string(from.port());
    switch (static_cast<int32_t>(record.m_remoteServerCmdType)) {
    case server_onLine: {
        ZEL_LOG_INFO("recv server_onLine msg\n");
        INTER_ST::DeviceDataMap devices;
        if (module)
            module->getLocalDevMap_HLHTCallBack(devices, localIp);
        if (devices.empty()) {
            ZEL_LOG_DEBUG("localserver:[%s] has no device ,not will send device data 's response!", m_serverKey.c_str());
            break;
        }
        std::string archive;
        if (packageZelDeviceData(archive, devices, UdpDataInfo(), server_updateData, localIp) != kOk) {
            ZEL_LOG_ERROR("packageZelDeviceData error ,strRemoteIp:%s!", remoteIp.c_str());
            break;
        }
        const std::size_t sent = listener->sendData(archive, from);
        ZEL_LOG_DEBUG("reponse strRecvIp=%s, data= %s, dataLen =%d, nSend =%d", target.c_str(), PeerLinkLog::excerpt(archive).c_str(),
                      static_cast<int>(archive.size()), static_cast<int>(sent));
        break;
    }
    case server_offLine:
        ZEL_LOG_INFO("recv server_offLine msg\n");
        m_config->remoteServers()->removeRemoteServerInfoByKey(remote.serverKey);
        if (module)
            module->removeRemoteServerDevMapByServerKey_CallBack(remote.serverKey);
        else
            ZEL_LOG_ERROR("m_pStub is nullptr!!!");
        break;
    case server_updateData: {
        ZEL_LOG_INFO("recv server_updateData msg\n");
        for (auto &entry : record.m_devMap)
            entry.second.serverKey = remote.serverKey;
        if (module)
            module->updateZelServerCoreDevMap_CallBack(record.m_devMap, localIp, remoteIp);
        else
            ZEL_LOG_ERROR("m_pStub is nullptr!!!");
        break;
    }
    case server_singlePortReconnectRequest: {
        ZEL_LOG_INFO("recv server_singlePortReconnectRequest msg\n");
        if (remote.serverKey == m_serverKey) {
            ZEL_LOG_ERROR("not localserver request do nothing. localhost:[%s], remote requesthost:[%s] ",
                          m_serverKey.c_str(), remote.serverKey.c_str());
            break;
        }
        UdpDataInfo answer;
        answer.deviceKey = record.m_udpDataInfo.deviceKey;
        answer.requestResultType = -1;
        INTER_ST::DeviceDataMap devices;
        if (module)
            module->getLocalDevMap_HLHTCallBack(devices, localIp);
        if (devices.count(answer.deviceKey) != 0)
            answer.requestResultType = 0;
        std::string archive;
        const int result =
            packageZelDeviceData(archive, devices, answer, server_singlePortReconnectResponse, localIp);
        if (result != kOk) {
            ZEL_LOG_ERROR("packageZelDeviceData error! result is : %d", result);
            break;
        }
        const std::size_t sent = listener->sendData(archive, from);
        ZEL_LOG_DEBUG("server_singlePortReconnect send strRemoteNetCardIp=%s, data= %s, dataLen =%d, nSend =%d",
                      target.c_str(), PeerLinkLog::excerpt(archive).c_str(), static_cast<int>(archive.size()), static_cast<int>(sent));
        break;
    }
    case server_singlePortReconnectResponse:
        ZEL_LOG_INFO("recv server_singlePortReconnectResponse msg\n");
        if (module)
            module->updateSingleReconnectServerUI_CallBack(record.m_udpDataInfo.deviceKey,
                                                           static_cast<char>(record.m_udpDataInfo.requestResultType));
        break;
    case kIgnoredRemoteServerCmd:
        break;
    default:
        ZEL_LOG_ERROR("recv a unknown_remoteServerCmdType :%d!", static_cast<int>(record.m_remoteServerCmdType));
        break;
    }
}

void HLHTNotifierTool::recv_remoteServerData_CallBack(const std::string &data,
                                                      const boost::asio::ip::udp::endpoint &from,
                                                      std::weak_ptr<LocalServerInfoSender> sender)
{
    const std::string remoteIp = from.address().to_string();
    const std::shared_ptr<PeerLink_Stub> module = stub();
    if (!module) {
        ZEL_LOG_ERROR("m_pStub is nullptr !, recvIp:%s", remoteIp.c_str());
        return;
    }
    const std::shared_ptr<LocalServerInfoSender> localSender = sender.lock();
    if (!localSender) {
        ZEL_LOG_ERROR("pLocalServerInfoSender is nullptr !, recvIp:%s", remoteIp.c_str());
        return;
    }
    // Datagrams addressed to this card's address reach this socket rather than the
    // listener, the current reconnect request and answer among them.
    if (hasCurrentHead(data)) {
        INTER_ST::ZelServerInfo localInfo;
        m_config->fillLocalServerInfo(localInfo, std::string());
        if (!INTER_ST::isCompleteServerRecord(localInfo)) {
            ZEL_LOG_ERROR("getLocalPCInfo error! revIP:%s\n", remoteIp.c_str());
            return;
        }
        handleCurrentForm(data, remoteIp, localInfo);
        return;
    }
    const std::string localIp = localSender->localIp();
    ZelDeviceData record;
    if (m_protoAnalyze->unserialize_DeviceListData(data, record) != UdpProtoAnalyze::kResultOk)
        return;
    const INTER_ST::ZelServerInfo &remote = record.m_serverInfo;
    ZEL_LOG_DEBUG("recv remoteServerData,data:%s", record.get_MemberVariableString().c_str());
    ZEL_LOG_DEBUG("recv serverInfo:%s", remote.get_MemberVariableString().c_str());
    if (!INTER_ST::recordNamesAddress(remote, remoteIp)) {
        ZEL_LOG_DEBUG("older-form record of key [%s] does not name its sender [%s], dropped", remote.serverKey.c_str(),
                      remoteIp.c_str());
        return;
    }
    if (remote.serverKey == m_serverKey)
        ZEL_LOG_WARN("is not a localserver request ,localhost:[%s], remote requesthost:[%s] ", m_serverKey.c_str(),
                     remote.serverKey.c_str());
    // This server's own key, and a key another address holds, end here.
    if (!registerRemoteServer(remote, remoteIp))
        return;
    switch (static_cast<int32_t>(record.m_remoteServerCmdType)) {
    case server_onLine: {
        ZEL_LOG_INFO("recv server_onLine msg");
        INTER_ST::DeviceDataMap devices;
        module->getLocalDevMap_HLHTCallBack(devices, localIp);
        if (devices.empty()) {
            ZEL_LOG_DEBUG("localserver:[%s] has no device ,not will send device data 's response!", m_serverKey.c_str());
            break;
        }
        std::string archive;
        if (packageZelDeviceData(archive, devices, UdpDataInfo(), server_updateData, localIp) != kOk) {
            ZEL_LOG_ERROR("server_updateData, packageZelDeviceData error!,localserver:[%s]", m_serverKey.c_str());
            break;
        }
        localSender->addSendList(archive, from);
        ZEL_LOG_DEBUG("response data= %s, dataLen =%d ", PeerLinkLog::excerpt(archive).c_str(), static_cast<int>(archive.size()));
        break;
    }
    case server_offLine:
        ZEL_LOG_INFO("recv server_offLine msg");
        m_config->remoteServers()->removeRemoteServerInfoByKey(remote.serverKey);
        module->removeRemoteServerDevMapByServerKey_CallBack(remote.serverKey);
        break;
    case server_updateData: {
        ZEL_LOG_INFO("recv server_updateData msg");
        // The archive carries no owner key on its devices; they are the sender's.
        for (auto &entry : record.m_devMap)
            entry.second.serverKey = remote.serverKey;
        std::string cardIp = localIp;
        module->updateZelServerCoreDevMap_CallBack(record.m_devMap, cardIp, remoteIp);
        break;
    }
    case server_singlePortReconnectRequest: {
        ZEL_LOG_INFO("recv server_singlePortReconnectRequest msg");
        UdpDataInfo answer;
        answer.deviceKey = record.m_udpDataInfo.deviceKey;
        answer.requestResultType = -1;
        INTER_ST::DeviceDataMap devices;
        module->getLocalDevMap_HLHTCallBack(devices, localIp);
        if (devices.count(answer.deviceKey) != 0)
            answer.requestResultType = 0;
        std::string archive;
        if (packageZelDeviceData(archive, INTER_ST::DeviceDataMap(), answer, server_singlePortReconnectResponse,
                                 localIp) != kOk) {
            ZEL_LOG_ERROR("packageZelDeviceData error!");
            break;
        }
        localSender->addSendList(archive, from);
        ZEL_LOG_DEBUG("server_singlePortReconnect send data= %s, dataLen =%d", PeerLinkLog::excerpt(archive).c_str(),
                      static_cast<int>(archive.size()));
        break;
    }
    case server_singlePortReconnectResponse:
        ZEL_LOG_INFO("recv server_singlePortReconnectResponse msg");
        module->updateSingleReconnectServerUI_CallBack(record.m_udpDataInfo.deviceKey,
                                                       static_cast<char>(record.m_udpDataInfo.requestResultType));
        break;
    case kIgnoredRemoteServerCmd:
        break;
    default:
        ZEL_LOG_ERROR("recv a unknown_remoteServerCmdType :%d!", static_cast<int>(record.m_remoteServerCmdType));
        break;
    }
}
