#include "hlhtnotifiertool.h"

#include "internal/logexcerpt.h"

#include "localserverinfosender.h"
#include "peerlink_stub.h"
#include "peerlinkconfig.h"
#include "remoteserverinfomanager.h"
#include "remoteserverinforecipient.h"
#include "zellog.h"

#include <algorithm>

namespace {

std::string asText(const std::vector<uint8_t> &packet)
{
    return std::string(packet.begin(), packet.end());
}

} // namespace

HLHTNotifierTool::HLHTNotifierTool(std::weak_ptr<PeerLink_Stub> stub)
    : HLHTNotifierTool(std::move(stub), std::make_shared<const PeerLinkConfig>(PeerLinkConfig::fromServerCfg()))
{
}

HLHTNotifierTool::HLHTNotifierTool(std::weak_ptr<PeerLink_Stub> stub, std::shared_ptr<const PeerLinkConfig> config)
    : m_stub(std::move(stub)),
      m_config(std::move(config)),
      m_port(m_config->port),
      m_serverKey(m_config->serverKey),
      m_protoAnalyze(std::make_shared<UdpProtoAnalyze>())
{
}

HLHTNotifierTool::~HLHTNotifierTool()
{
    ZEL_LOG_INFO("~HLHTNotifierTool");
}

std::shared_ptr<PeerLink_Stub> HLHTNotifierTool::stub() const
{
    return m_stub.lock();
}

bool HLHTNotifierTool::init()
{
    // A listener is never started twice; each start gets a new one.
    m_listener = std::make_shared<RemoteServerInfoRecipient>(weak_from_this(), m_port);
    return m_listener->init();
}

void HLHTNotifierTool::unInit()
{
    ZEL_LOG_INFO("HLHTNotifierTool::unInit begin...");
    if (m_listener)
        m_listener->unInit();
    sendLocalServerOffline();
    m_config->remoteServers()->clearAllRemoteServerInfo();
    ZEL_LOG_INFO("HLHTNotifierTool::unInit end!");
}

bool HLHTNotifierTool::dealLocalNetCardOnline(const LocalNetCardInfo &card)
{
    ZEL_LOG_INFO("has a netcardIp :%s is add...", card.ip.c_str());
    {
        std::lock_guard<std::mutex> lock(m_sendersMutex);
        const bool exists = std::any_of(m_senders.begin(), m_senders.end(),
                                        [&card](const SenderPtr &sender) { return sender && sender->localIp() == card.ip; });
        if (exists) {
            ZEL_LOG_ERROR("add netcard Ip:%s, but already exist!", card.ip.c_str());
            return false;
        }
        const std::shared_ptr<const PeerLinkConfig> config = m_config;
        auto sender = std::make_shared<LocalServerInfoSender>(weak_from_this(), card, m_port,
                                                              [config] { return config->localAddresses(); });
        if (!sender->init()) {
            ZEL_LOG_ERROR("LocalServerInfoSender init failed, localIp:%s", card.ip.c_str());
            sender->unInit();
            return false;
        }
        m_senders.push_back(sender);
    }
    sendLocalServerOnline(card.ip, std::string());
    return true;
}

bool HLHTNotifierTool::dealLocalNetCardOffline(const std::string &localIp)
{
    ZEL_LOG_INFO("has a netcardIp :%s is missing...", localIp.c_str());
    SenderPtr gone;
    {
        std::lock_guard<std::mutex> lock(m_sendersMutex);
        const auto found = std::find_if(m_senders.begin(), m_senders.end(),
                                        [&localIp](const SenderPtr &sender) { return sender && sender->localIp() == localIp; });
        if (found == m_senders.end())
            return true;
        gone = *found;
        m_senders.erase(found);
    }
    // Outside the list mutex: the sender's receive thread may be waiting for it, and
    // stopping the sender joins that thread.
    if (auto module = stub())
        module->removeRemoteServerDevMapByLocalIp_CallBack(localIp);
    ZEL_LOG_INFO("will remove RemoteServerDev by localIp :%s !", localIp.c_str());
    gone->unInit();
    return true;
}

bool HLHTNotifierTool::sendLocalServerOnline(const std::string &localIp, const std::string &targetIp)
{
    std::vector<uint8_t> packet;
    const int result = encodeZelServerOnline(packet, localIp);
    if (result != kOk) {
        ZEL_LOG_ERROR("encodeZelServerOnline failed !!! result is : %d, strLocalIpAddr is %s.", result, localIp.c_str());
        return false;
    }
    const std::string data = asText(packet);
    std::lock_guard<std::mutex> lock(m_sendersMutex);
    for (const SenderPtr &sender : m_senders) {
        if (sender && (localIp.empty() || sender->localIp() == localIp))
            sender->addSendList(data, targetIp);
    }
    return true;
}

void HLHTNotifierTool::send_localServerSurvivalInfo()
{
    std::lock_guard<std::mutex> lock(m_sendersMutex);
    for (const SenderPtr &sender : m_senders) {
        if (!sender)
            continue;
        std::vector<uint8_t> packet;
        if (encodeZelServerSurvive(packet, sender->localIp()) != kOk)
            continue;
        sender->addSendList(asText(packet));
    }
}

bool HLHTNotifierTool::sendLocalServerOffline()
{
    std::vector<uint8_t> packet;
    const int result = encodeZelServerOffline(packet);
    if (result != kOk) {
        ZEL_LOG_ERROR("encodeZelServerOffline failed !!! result is : %d.", result);
        return false;
    }
    std::vector<SenderPtr> senders;
    {
        std::lock_guard<std::mutex> lock(m_sendersMutex);
        senders.swap(m_senders);
    }
    const std::string data = asText(packet);
    for (const SenderPtr &sender : senders) {
        if (!sender)
            continue;
        sender->addSendList(data);
        sender->unInit();
    }
    return true;
}

void HLHTNotifierTool::send_currentLocalChangedDeviceList(const INTER_ST::DeviceDataMap &changed)
{
    for (const auto &entry : changed)
        sendLocalDeviceChangedInfo(entry.second, std::string());
}

void HLHTNotifierTool::sendLocalDeviceChangedInfo(const INTER_ST::DevicePortData &port, const std::string &targetIp)
{
    std::vector<uint8_t> packet;
    int result = kOk;
    switch (port.devChangeType) {
    case 0:
        result = encodeDeviceOnline(packet, port);
        break;
    case 1:
        result = encodeDeviceOffline(packet, port);
        break;
    case 2:
        result = encodeDeviceChanged(packet, port);
        break;
    default:
        ZEL_LOG_ERROR("Unknown DeviceChangeType %d", port.devChangeType);
        return;
    }
    if (result != kOk) {
        ZEL_LOG_ERROR("encodeDevice failed.devicePortData.devChangeType:%d, Ret: %d", port.devChangeType, result);
        return;
    }
    const std::string data = asText(packet);
    ZEL_LOG_HEX(LOGLEVEL_DEBUG, data);
    ZEL_LOG_INFO("sendLocalDeviceChangedInfo .devChangeType:%d,", port.devChangeType);
    std::lock_guard<std::mutex> lock(m_sendersMutex);
    for (const SenderPtr &sender : m_senders) {
        if (!sender) {
            ZEL_LOG_ERROR("LocalServerInfoSenderPtr is nullptr!");
            continue;
        }
        if (port.isDeviceBelongToIpaddr(sender->localIp()))
            sender->addSendList(data, targetIp);
    }
}

void HLHTNotifierTool::send_reconnectSingleDevice(const std::string &deviceKey, const std::string &remoteIp,
                                                  const int &remoteInterVersion)
{
    std::lock_guard<std::mutex> lock(m_sendersMutex);
    for (const SenderPtr &sender : m_senders) {
        if (!sender)
            continue;
        try {
            if (remoteInterVersion > 199) {
                std::vector<uint8_t> packet;
                if (encodeReconnectSingleDeviceRequest(packet, deviceKey) == kOk)
                    sender->addSendList(asText(packet), remoteIp);
            } else {
                UdpDataInfo info;
                info.deviceKey = deviceKey;
                info.requestResultType = -1;
                std::string archive;
                if (packageZelDeviceData(archive, INTER_ST::DeviceDataMap(), info, server_singlePortReconnectRequest,
                                         sender->localIp()) == kOk) {
                    ZEL_LOG_DEBUG("server_singlePortReconnect data= %s, dataLen =%d, strLocalIp=%s ",
                                  PeerLinkLog::excerpt(archive).c_str(),
                                  static_cast<int>(archive.size()), sender->localIp().c_str());
                    sender->addSendList(archive, remoteIp);
                }
            }
        } catch (const std::exception &e) {
            // The owner's address came from the server core; a bad one reaches nobody.
            ZEL_LOG_ERROR("send_reconnectSingleDevice failed, remoteIp:%s, %s", remoteIp.c_str(), e.what());
        }
    }
}

int HLHTNotifierTool::sendReconnectSingleDeviceResponse(const std::string &serverKey, const std::string &deviceKey,
                                                        const int32_t &status, const std::string &localIp,
                                                        const std::string &remoteIp)
{
    std::vector<uint8_t> packet;
    const int result = encodeReconnectSingleDeviceResponse(packet, serverKey, deviceKey, status);
    if (result != kOk) {
        ZEL_LOG_ERROR("encodeReconnectSingleDeviceResponse failed . result is : %d", result);
        return kResponseUnwritable;
    }
    const std::string data = asText(packet);
    std::lock_guard<std::mutex> lock(m_sendersMutex);
    for (const SenderPtr &sender : m_senders) {
        if (sender && (localIp.empty() || sender->localIp() == localIp))
            sender->addSendList(data, remoteIp);
    }
    return kOk;
}

std::vector<std::string> HLHTNotifierTool::senderAddresses()
{
    std::lock_guard<std::mutex> lock(m_sendersMutex);
    std::vector<std::string> addresses;
    for (const SenderPtr &sender : m_senders) {
        if (sender)
            addresses.push_back(sender->localIp());
    }
    return addresses;
}
