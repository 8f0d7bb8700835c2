#include "devicebaseinfoquery.h"

#include "devicebookservices.h"
#include "devicecontrollersub.h"
#include "devicefindcore.h"
#include "requestmessages.h"
#include "responsemessages.h"
#include "servercfg.h"
#include "zel_tools.h"
#include "zellog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

namespace {
constexpr uint32_t kSortRegister = 0x01000000;
constexpr uint32_t kIdentityRegister = 0x00000000;
constexpr uint8_t kSortDestination = 0xFF;
constexpr uint8_t kSourceAddress = 0xFE;
constexpr uint8_t kValidMarker = 0xA8;
constexpr uint16_t kLeastHugePacketLength = 256;
constexpr std::size_t kCheckLength = 4;
constexpr int kQueueWaitMs = 60000;
// Labels of a pass: its generation above the cascade index.
constexpr uint64_t kLabelIndexSpan = 256;

std::string hexText(const std::string &bytes, std::size_t from, std::size_t count)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = from; i < from + count; ++i) {
        const auto byte = static_cast<uint8_t>(bytes[i]);
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

uint16_t le16(const std::string &bytes, std::size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

} // namespace

DeviceBaseInfoQuery::DeviceBaseInfoQuery(const std::string &port) : m_strLinkPortDesc(port)
{
    ZEL_LOG_INFO("create new DeviceBaseInfoQuery obj,port:%s", port.c_str());
    const ServerCfg *cfg = ServerCfg::instance();
    m_queryCascadeFailedTimeoutArray = cfg->reconnectDeiviceFaildTimoutVector();
    m_readNameModelIds = cfg->getNeedReadDeviceNameModelIdTypeArray();
    m_funcCardModelIds = cfg->getSupportFuncCardModelIdVector();
    m_funcCardMaxLength = cfg->getFuncCardMaxDataLength();
    m_deviceControllerSub = std::make_shared<DeviceControllerSub>();
}

DeviceBaseInfoQuery::~DeviceBaseInfoQuery()
{
    unInit();
}

bool DeviceBaseInfoQuery::init()
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_thread.joinable() || m_bExit) {
        ZEL_LOG_ERROR(" DeviceBaseInfoQuery Init error!");
        return false;
    }
    m_thread = std::thread(&DeviceBaseInfoQuery::deviceChangeThreadFunc, this);
    ZEL_LOG_INFO(" DeviceBaseInfoQuery Init ok!");
    return true;
}

void DeviceBaseInfoQuery::unInit()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_bExit = true;
        m_queue.clear();
    }
    m_condNotEmpty.notify_all();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_thread.joinable()) {
        m_thread.join();
        ZEL_LOG_INFO(" DeviceBaseInfoQuery unInit ok!");
    }
}

uint64_t DeviceBaseInfoQuery::cascadeTimeoutMs()
{
    std::lock_guard<std::mutex> lock(m_passMutex);
    return m_cascadeTimeoutMs;
}

unsigned DeviceBaseInfoQuery::failedPassCount()
{
    std::lock_guard<std::mutex> lock(m_passMutex);
    return m_failedPasses;
}

void DeviceBaseInfoQuery::pushBackDeviceChangeMsg(DevChangeMsgPtr msg)
{
    if (!msg) {
        ZEL_LOG_ERROR("DevChangeMsgPtr is empty!");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_bExit)
            return;
        const auto type = msg->m_emDevPortChangeType;
        if (type == ADDONE || type == REMOVEONE) {
            const bool queued = std::any_of(m_queue.begin(), m_queue.end(), [&msg, type](const DevChangeMsgPtr &other) {
                return other->m_emDevPortChangeType == type && other->m_emLinkType == msg->m_emLinkType &&
                       other->linkPortDesc == msg->linkPortDesc;
            });
            if (queued) {
                ZEL_LOG_WARN("ignore msg linkPortDesc:%s,devPortChangeType=%d!", msg->linkPortDesc.c_str(),
                             static_cast<int>(type));
                return;
            }
        }
        m_queue.push_back(std::move(msg));
    }
    m_condNotEmpty.notify_one();
}

void DeviceBaseInfoQuery::deviceChangeThreadFunc()
{
    while (!m_bExit) {
        std::list<DevChangeMsgPtr> work;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            if (m_queue.empty() && !m_bExit) {
                const bool woken = m_condNotEmpty.wait_for(lock, std::chrono::milliseconds(kQueueWaitMs),
                                                           [this] { return !m_queue.empty() || m_bExit; });
                if (!woken)
                    ZEL_LOG_WARN(" m_condNotEmpty.wait_for time ,linkPortDesc:%s !", m_strLinkPortDesc.c_str());
            }
            work.swap(m_queue);
        }
        for (const DevChangeMsgPtr &msg : work) {
            if (m_bExit)
                break;
            ZEL_LOG_INFO("DeviceBaseInfoQuery deviceChangeThreadFunc doWork,linkPortDesc:%s !", m_strLinkPortDesc.c_str());
            doWork(msg);
        }
    }
    ZEL_LOG_INFO("DeviceBaseInfoQuery deviceChangeThreadFunc is exit!");
}

void DeviceBaseInfoQuery::doWork(const DevChangeMsgPtr &msg)
{
    ZEL_LOG_DEBUG("devChangeMsg :%s", msg->get_MemberVariableString().c_str());
    switch (msg->m_emDevPortChangeType) {
    case ADDONE:
        addDevice(msg);
        break;
    case REMOVEONE:
        removeDevice(msg);
        break;
    case RECONNECT:
        reConnectOnePort(msg->m_findDevRst, msg->m_requestSerial);
        break;
    case CHECKCONNECT:
        sendCheckDeviceConnectionRequest(msg->m_findDevRst);
        break;
    default:
        ZEL_LOG_ERROR("unKnown em_DevPortChange linkPortDesc:%s,changeType :%d !", m_strLinkPortDesc.c_str(),
                      static_cast<int>(msg->m_emDevPortChangeType));
        break;
    }
}

void DeviceBaseInfoQuery::failAdd(INTER_ST::emLinkType linkType)
{
    m_bUsable = false;
    DeviceFindCore::instance()->removeDevPortFromEnumerator(m_strLinkPortDesc, linkType);
    ZEL_LOG_ERROR("end,addDeviceThreadFunc failed!,ThreadId:%s ,linkPortDesc:%s end!",
                  ZEL_TOOLS::getCurrentThreadIdOfString().c_str(), m_strLinkPortDesc.c_str());
}

void DeviceBaseInfoQuery::addDevice(const DevChangeMsgPtr &msg)
{
    const INTER_ST::emLinkType linkType = msg->m_emLinkType;
    m_emLinkType = linkType;
    m_bUsable = true;
    const std::string &port = msg->linkPortDesc;
    if (port.empty()) {
        ZEL_LOG_ERROR("strLinkPortDesc is empty !!!");
        return;
    }
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    ZEL_LOG_INFO("---begin. addDeviceThreadFunc,ThreadId:%s ,linkPortDesc:%s", threadId.c_str(), port.c_str());
    const auto services = DeviceBookServices::get();
    if (services->isExistDeviceObj(port)) {
        ZEL_LOG_WARN("exist already,onDealDeviceChange,ADDONE,port:%s", port.c_str());
        return;
    }
    std::string localAddress;
    if (linkType == INTER_ST::LinkType_LAN) {
        const auto *lan = dynamic_cast<const LanDeviceChangeMsgData *>(msg.get());
        if (!lan) {
            ZEL_LOG_ERROR("lanMsg is nullptr");
            failAdd(linkType);
            return;
        }
        localAddress = lan->netCardIp;
        if (services->isDeviceOfRemoteServer(port, localAddress)) {
            ZEL_LOG_WARN("****************** ignore the device ,can't add port!,this is remote ZelServer's device,linkPort:%s",
                         port.c_str());
            failAdd(linkType);
            return;
        }
        ZEL_LOG_INFO("******************will add port instance !,this  isn't  remote ZelServer's device,linkPort:%s",
                     port.c_str());
    }
    DevicePtr device = services->createDeviceObj(port, linkType);
    if (!device) {
        ZEL_LOG_ERROR("pDevice is nullptr");
        failAdd(linkType);
        return;
    }
    device->setDeviceController(m_deviceControllerSub);
    if (!device->m_bIsOpen) {
        failAdd(linkType);
        return;
    }
    if (services->addDeviceObj(device) == 9) {
        ZEL_LOG_WARN("addDeviceThreadFunc failed!,exist already !ThreadId:%s ,linkPortDesc:%s end!", threadId.c_str(),
                     port.c_str());
        device->close();
        return;
    }
    if (linkType == INTER_ST::LinkType_LAN)
        services->setLanLocalIp(device, localAddress);
    services->createMsgSendThread(port);
    auto pass = std::make_shared<DeviceChangeMsgData>();
    pass->linkPortDesc = port;
    pass->m_emLinkType = linkType;
    pass->m_emDevPortChangeType = RECONNECT;
    pass->m_findDevRst.clientKey = AUTO_CONNECT_DEVICE_CLIENT_KEY;
    pass->m_findDevRst.m_enumConnectType = 0;
    pushBackDeviceChangeMsg(pass);
    ZEL_LOG_INFO("addDevice ok,ThreadId:%s ,linkPortDesc:%s end!", threadId.c_str(), port.c_str());
}

void DeviceBaseInfoQuery::removeDevice(const DevChangeMsgPtr &msg)
{
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    ZEL_LOG_INFO("ThreadId:%s ,linkPortDesc:%s begin", threadId.c_str(), m_strLinkPortDesc.c_str());
    const auto services = DeviceBookServices::get();
    if (!services->isExistDeviceObj(m_strLinkPortDesc))
        return;
    if (!m_bUsable)
        return;
    m_bUsable = false;
    services->makeDeviceCloseFlag(m_strLinkPortDesc);
    services->setIsCheckDeviceConnection(m_strLinkPortDesc, false);
    services->destroyMsgSendThread(m_strLinkPortDesc);
    services->destroyDeviceObj(m_strLinkPortDesc);
    DeviceFindCore::instance()->removeDevPortFromEnumerator(m_strLinkPortDesc, msg->m_emLinkType);
    {
        // A pass still running ends here; its late replies carry an old generation.
        std::lock_guard<std::mutex> lock(m_passMutex);
        ++m_generation;
        m_bIsFinding = false;
        m_nCascadeIndex = 0;
        m_repassPending = false;
    }
    DeviceFindCore::instance()->onNotifyClientDeviceData(msg->m_findDevRst, m_strLinkPortDesc);
    ZEL_LOG_INFO("end---,ThreadId:%s,linkPortDesc:%s ", threadId.c_str(), m_strLinkPortDesc.c_str());
}

std::shared_ptr<INTER_ST::ProtolData_Request>
DeviceBaseInfoQuery::packetRequest(const std::string &clientKey, uint64_t timeoutMs, uint8_t code,
                                   INTER_ST::em_MsgSourceType source, uint8_t destination, uint32_t registerAddress,
                                   std::size_t length, const std::string &data)
{
    auto request = std::make_shared<INTER_ST::ProtolData_Request>();
    request->packagekey_ = clientKey;
    request->linkPortDesc = m_strLinkPortDesc;
    request->deviceKey = kQueryDeviceKey;
    request->timeout = timeoutMs;
    request->packageReadWriteCode = code;
    request->protocolVersion = kProtocolTag;
    request->msgSourceType_ = source;
    INTER_ST::ThirdGenerationCommRequest_Data &frame = request->thirdGenRequest;
    frame.sourceAddress = kSourceAddress;
    frame.destinationAddress = destination;
    frame.deviceType = 0;
    frame.boardAddress = std::string(2, '\0');
    frame.portAddress = 0;
    frame.code = code;
    frame.registerUnitAddress.clear();
    for (int shift = 0; shift < 32; shift += 8)
        frame.registerUnitAddress += static_cast<char>((registerAddress >> shift) & 0xFF);
    frame.validDataLength = length;
    frame.data = code == 1 ? data : std::string();
    frame.reserved = 0;
    return request;
}

int DeviceBaseInfoQuery::sendSortPackageRequest(uint64_t label)
{
    const uint64_t timeout = m_emLinkType == INTER_ST::LinkType_USB ? kUsbSortTimeoutMs : 0;
    auto request = packetRequest(m_curFindRequest.clientKey, timeout, 1, INTER_ST::MsgSource_PacketSort,
                                 kSortDestination, kSortRegister, 1, std::string(1, '\0'));
    request->proxyLabelNo = label;
    return DeviceBookServices::get()->distributeRequest(request);
}

int DeviceBaseInfoQuery::sendQuerryCascadeRequest(uint64_t label, unsigned cascadeIndex, uint64_t timeoutMs)
{
    auto request = packetRequest(m_curFindRequest.clientKey, timeoutMs, 0, INTER_ST::MsgSource_CascadeQuery,
                                 static_cast<uint8_t>(cascadeIndex & 0xFF), kIdentityRegister, kIdentityBlockLength, {});
    request->proxyLabelNo = label;
    return DeviceBookServices::get()->distributeRequest(request);
}

int DeviceBaseInfoQuery::reConnectOnePort(const FindDeviceRequestData &request, uint64_t requestSerial)
{
    const bool usable = m_bUsable;
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_passMutex);
        if (usable && m_bIsFinding) {
            ZEL_LOG_INFO("Device :%s is Finding......, this request will wait...", m_strLinkPortDesc.c_str());
            // The running pass began before this request: one more follows it.
            if (requestSerial > m_passSerial) {
                m_repassPending = true;
                m_repassRequest = request;
                m_repassSerial = std::max(m_repassSerial, requestSerial);
            }
            return kSent;
        }
        // Also a refused pass ends through the completion step, which answers its client.
        m_curFindRequest = request;
        m_passSerial = std::max(requestSerial, m_repassPending ? m_repassSerial : 0);
        m_repassPending = false;
        ++m_generation;
        generation = m_generation;
        m_nCascadeIndex = 0;
        m_bIsFinding = true;
    }
    if (!usable) {
        ZEL_LOG_INFO("reConnectOnePort-this DeviceBaseInfoQuery is unUsabled! port:%s !", m_strLinkPortDesc.c_str());
        markDeviceFindCompleted(generation);
        return kNotUsable;
    }
    const auto services = DeviceBookServices::get();
    const DevicePtr device = services->findDeviceObj(m_strLinkPortDesc);
    if (!device) {
        ZEL_LOG_INFO("PortName:%s not exist!,may be destroy !", m_strLinkPortDesc.c_str());
        markDeviceFindCompleted(generation);
        return kNoDevice;
    }
    const uint16_t modelId = device->m_nModelId;
    const bool functionCard = device->m_emLinkType == INTER_ST::LinkType_COM &&
                              std::find(m_funcCardModelIds.begin(), m_funcCardModelIds.end(), modelId) !=
                                  m_funcCardModelIds.end();
    if (functionCard) {
        INTER_ST::CascadeData cascade;
        cascade.linkPortDesc = m_strLinkPortDesc;
        cascade.moduleId = modelId;
        cascade.maxHugePacketLen = m_funcCardMaxLength;
        cascade.deviceProductName = std::to_string(modelId);
        cascade.cascadeDeviceKey = std::to_string(modelId);
        cascade.validFlag = true;
        {
            std::lock_guard<std::mutex> lock(m_passMutex);
            cascade.cascadeIndex = m_nCascadeIndex;
            ++m_nCascadeIndex;
        }
        ZEL_LOG_INFO(" [FunctionCard] modelID:[%d], nMaxHugePacketLen :[%d].", modelId, m_funcCardMaxLength);
        services->updateDeviceCascadeInfo(m_strLinkPortDesc, cascade);
        markDeviceFindCompleted(generation);
        return kSent;
    }
    // The holder's traffic alone goes to a held device: this pass would only be refused,
    // and a refusal is no sign that the device went away.
    if (isHeldFrom(request.clientKey)) {
        ZEL_LOG_INFO("port %s is held by another client, its devices are kept as found", m_strLinkPortDesc.c_str());
        markDeviceFindCompleted(generation);
        return kSent;
    }
    uint64_t timeout = 0;
    {
        std::lock_guard<std::mutex> lock(m_passMutex);
        timeout = m_cascadeTimeoutMs;
    }
    int result = sendSortPackageRequest(generation * kLabelIndexSpan);
    if (result == kSent) {
        services->setDeviceCascadeInfoInvaildFlag(m_strLinkPortDesc);
        result = sendQuerryCascadeRequest(generation * kLabelIndexSpan, 0, timeout);
    }
    // A pass whose request could not be queued would never end on its own.
    if (result != kSent)
        markDeviceFindCompleted(generation);
    return result;
}

void DeviceBaseInfoQuery::onDealDeviceBasicInfoRsp(INTER_ST::InterProtoBasePtr reply)
{
    if (!reply)
        return;
    switch (reply->msgSourceType_) {
    case INTER_ST::MsgSource_CascadeQuery:
        dealCascadeRsp(reply);
        break;
    case INTER_ST::MsgSource_ConnectionCheck:
        dealHeartBeatRsp(reply);
        break;
    default:
        ZEL_LOG_ERROR("error strClientKey:%s,msgSourceType:%d please check program !", reply->packagekey_.c_str(),
                      static_cast<int>(reply->msgSourceType_));
        break;
    }
}

void DeviceBaseInfoQuery::dealCascadeRsp(const INTER_ST::InterProtoBasePtr &reply)
{
    const uint64_t generation = reply->proxyLabelNo / kLabelIndexSpan;
    const unsigned index = static_cast<unsigned>(reply->proxyLabelNo % kLabelIndexSpan);
    {
        std::lock_guard<std::mutex> lock(m_passMutex);
        if (!m_bIsFinding || generation != m_generation || index != m_nCascadeIndex) {
            ZEL_LOG_DEBUG("late identity reply of port %s dropped", m_strLinkPortDesc.c_str());
            return;
        }
    }
    const auto *data = dynamic_cast<const INTER_ST::ProtolData_Response *>(reply.get());
    if (!data || reply->msgtype_ != INTER_ST::MSG_ProtolData_Response) {
        markDeviceFindCompleted(generation);
        ZEL_LOG_ERROR("is not DeviceBaseInfoQuery end\n");
        return;
    }
    if (data->errorCode.packageResult != 0) {
        ZEL_LOG_WARN("reply packageResult:%d, failed to return.", data->errorCode.packageResult);
        markDeviceFindCompleted(generation);
        return;
    }
    if (data->errorCode.commResult != 1) {
        ZEL_LOG_WARN("the reply commResult:%d, failed to return.", data->errorCode.commResult);
        markDeviceFindCompleted(generation);
        return;
    }
    if (data->errorCode.ackResult != 0) {
        ZEL_LOG_WARN("error,Reponse Package ACK is not 0,%d", data->errorCode.ackResult);
        markDeviceFindCompleted(generation);
        return;
    }
    INTER_ST::CascadeData cascade;
    bool raised = false;
    try {
        if (!decodeIdentityBlock(data->thirdGenResponse.data, m_strLinkPortDesc, cascade, raised)) {
            ZEL_LOG_ERROR("The result of port:%s reply readdata0repeated_size != %d, failed to return",
                          m_strLinkPortDesc.c_str(), static_cast<int>(kIdentityBlockLength));
            markDeviceFindCompleted(generation);
            return;
        }
    } catch (const std::exception &error) {
        ZEL_LOG_ERROR("get linkPort=%s 's device info failed!, errMsg = %s", m_strLinkPortDesc.c_str(), error.what());
        markDeviceFindCompleted(generation);
        return;
    }
    if (raised)
        ZEL_LOG_ERROR("IsSupportHugePacket!, recv modelID:[%d],nMaxHugePacketLen < 256 ,value:[%d].", cascade.moduleId,
                      le16(data->thirdGenResponse.data, 7));
    ZEL_LOG_INFO("recv modelID:[%d], nMaxHugePacketLen :[%d].", cascade.moduleId, cascade.maxHugePacketLen);
    cascade.validFlag = true;
    cascade.cascadeIndex = index;
    DeviceBookServices::get()->updateDeviceCascadeInfo(m_strLinkPortDesc, cascade);

    unsigned next = 0;
    uint64_t timeout = 0;
    {
        std::lock_guard<std::mutex> lock(m_passMutex);
        if (generation != m_generation || !m_bIsFinding)
            return;
        if (m_nCascadeIndex >= kLastCascadeIndex) {
            next = kLastCascadeIndex + 1;
        } else {
            ++m_nCascadeIndex;
            next = m_nCascadeIndex;
        }
        timeout = m_cascadeTimeoutMs;
    }
    if (next > kLastCascadeIndex) {
        std::lock_guard<std::mutex> lock(m_passMutex);
        // Every index answered: the count is one past the last.
        m_nCascadeIndex = kLastCascadeIndex + 1;
    }
    if (next > kLastCascadeIndex || sendQuerryCascadeRequest(generation * kLabelIndexSpan + next, next, timeout) != kSent)
        markDeviceFindCompleted(generation);
}

void DeviceBaseInfoQuery::markDeviceFindCompleted(uint64_t generation)
{
    FindDeviceRequestData request;
    DevChangeMsgPtr removeEvent;
    DevChangeMsgPtr repass;
    uint64_t served = 0;
    {
        std::lock_guard<std::mutex> lock(m_passMutex);
        if (generation != m_generation || !m_bIsFinding)
            return;
        // A hold that began before or during the pass refused its queries: the device
        // stays as the last pass found it instead of being dropped.
        if (isHeldFrom(m_curFindRequest.clientKey)) {
            const std::size_t kept = DeviceBookServices::get()->keepDeviceCascadeInfo(m_strLinkPortDesc);
            m_nCascadeIndex = std::max(m_nCascadeIndex, static_cast<unsigned>(kept));
        }
        DeviceBookServices::get()->clearDeviceInvaildCascadeInfo(m_strLinkPortDesc);
        // The link ports the server holds now, this one included while it stays.
        const auto nCurLinkPortCount = static_cast<unsigned>(DeviceBookServices::get()->allDeviceCount());
        if (m_nCascadeIndex > 0) {
            m_failedPasses = 0;
            m_cascadeTimeoutMs = kCascadeTimeoutMs;
            ZEL_LOG_INFO("find is done,query cascade ok! linkPortDesc:%s, m_nCascadeIndex:%u,nCurLinkPortCount:%u,findDevRst:%s!\n",
                         m_strLinkPortDesc.c_str(), m_nCascadeIndex, nCurLinkPortCount,
                         m_curFindRequest.clientKey.c_str());
        } else {
            ++m_failedPasses;
            m_cascadeTimeoutMs = failedPassTimeout(m_failedPasses, m_queryCascadeFailedTimeoutArray);
            ZEL_LOG_WARN("find is done,nCascaCount = 0,will destroy device instance, and reconnect cascadeInfo! linkPortDesc:%s                      m_nCascadeIndex:%u, queryCascadeFaildTimes:%u, queryCascadeTimeOut:%llu,nCurLinkPortCount:%u,findDevRst:%s!\n",
                         m_strLinkPortDesc.c_str(), m_nCascadeIndex, m_failedPasses,
                         static_cast<unsigned long long>(m_cascadeTimeoutMs), nCurLinkPortCount,
                         m_curFindRequest.clientKey.c_str());
            removeEvent = std::make_shared<DeviceChangeMsgData>();
            removeEvent->linkPortDesc = m_strLinkPortDesc;
            removeEvent->m_emLinkType = m_emLinkType;
            removeEvent->m_emDevPortChangeType = REMOVEONE;
        }
        request = m_curFindRequest;
        served = m_passSerial;
        if (removeEvent) {
            // No device behind the port: it is removed, and no later pass would find
            // more; every request waiting for it is answered now.
            served = UINT64_MAX;
            m_repassPending = false;
        } else if (m_repassPending) {
            repass = std::make_shared<DeviceChangeMsgData>();
            repass->linkPortDesc = m_strLinkPortDesc;
            repass->m_emLinkType = m_emLinkType;
            repass->m_emDevPortChangeType = RECONNECT;
            repass->m_findDevRst = m_repassRequest;
            repass->m_requestSerial = m_repassSerial;
        }
        m_bIsFinding = false;
        m_nCascadeIndex = 0;
        ++m_generation;
    }
    if (removeEvent)
        pushBackDeviceChangeMsg(removeEvent);
    DeviceFindCore::instance()->onNotifyClientDeviceData(request, m_strLinkPortDesc, served);
    if (repass)
        pushBackDeviceChangeMsg(repass);
}

uint64_t DeviceBaseInfoQuery::failedPassTimeout(unsigned failedPasses, const std::vector<uint64_t> &ladder)
{
    if (failedPasses == 0 || ladder.size() < 4)
        return kCascadeTimeoutMs;
    if (failedPasses <= 3)
        return ladder[0];
    if (failedPasses <= 10)
        return ladder[1];
    if (failedPasses <= 15)
        return ladder[2];
    return ladder[3];
}

bool DeviceBaseInfoQuery::decodeIdentityBlock(const std::string &block, const std::string &port,
                                              INTER_ST::CascadeData &cascade, bool &hugeLengthRaised)
{
    hugeLengthRaised = false;
    if (block.size() != kIdentityBlockLength)
        return false;
    cascade.linkPortDesc = port;
    cascade.moduleId = le16(block, 2);
    char model[8] = {0};
    std::snprintf(model, sizeof(model), "%X", cascade.moduleId);
    cascade.deviceProductName = model;
    cascade.communicationProtocol = static_cast<double>(le16(block, 4));
    if (static_cast<uint8_t>(block[6]) == kValidMarker) {
        const uint16_t announced = le16(block, 7);
        hugeLengthRaised = announced < kLeastHugePacketLength;
        cascade.maxHugePacketLen = std::max(announced, kLeastHugePacketLength);
    } else {
        cascade.maxHugePacketLen = kLeastHugePacketLength;
    }
    cascade.firstSenderSN = hexText(block, 22, 8);
    cascade.deviceMacAddr = static_cast<uint8_t>(block[61]) == kValidMarker ? hexText(block, 62, 6) : std::string();
    cascade.cascadeDeviceKey = cascade.deviceProductName + cascade.firstSenderSN + cascade.deviceMacAddr;
    return true;
}

int DeviceBaseInfoQuery::sendCheckDeviceConnectionRequest(const FindDeviceRequestData &request)
{
    if (!m_bUsable) {
        ZEL_LOG_INFO("sendCheckDeviceConnectionRequest-this DeviceBaseInfoQuery is unUsabled! port:%s !",
                     m_strLinkPortDesc.c_str());
        return kNotUsable;
    }
    if (m_bIsFinding) {
        ZEL_LOG_INFO("Device is Finding......, this request will wait...");
        return kSent;
    }
    {
        std::lock_guard<std::mutex> lock(m_passMutex);
        m_curFindRequest = request;
    }
    auto check = packetRequest(CHECK_DEVCONNECT_CLIENT_KEY, kCheckTimeoutMs, 0, INTER_ST::MsgSource_ConnectionCheck, 0,
                               kIdentityRegister, kCheckLength, {});
    return DeviceBookServices::get()->distributeRequest(check);
}

bool DeviceBaseInfoQuery::isHeldFrom(const std::string &clientKey)
{
    const auto services = DeviceBookServices::get();
    const std::string deviceKey = services->getDeviceKeyByPortName(m_strLinkPortDesc);
    return !deviceKey.empty() && !services->isCanSendToDevice(clientKey, deviceKey);
}

void DeviceBaseInfoQuery::dealHeartBeatRsp(const INTER_ST::InterProtoBasePtr &reply)
{
    const auto *data = dynamic_cast<const INTER_ST::ProtolData_Response *>(reply.get());
    bool good = false;
    if (!data || reply->msgtype_ != INTER_ST::MSG_ProtolData_Response)
        ZEL_LOG_ERROR("is not dealHeartBeatRsp end\n");
    else if (data->errorCode.ackResult != 0)
        ZEL_LOG_WARN("dealHeartBeatRsp ack:%d is not 0, failed to return.", data->errorCode.ackResult);
    else if (data->errorCode.packageResult != 0)
        ZEL_LOG_WARN("dealHeartBeatRsp packageResult:%d, failed to return.", data->errorCode.packageResult);
    else if (data->errorCode.commResult != 1)
        ZEL_LOG_WARN("dealHeartBeatRsp commResult:%d, failed to return.", data->errorCode.commResult);
    else
        good = true;
    const auto services = DeviceBookServices::get();
    // A hold switched the check off while this one was on its way; it stays off until
    // the hold ends, or its refused checks would remove the held device.
    if (!isHeldFrom(CHECK_DEVCONNECT_CLIENT_KEY))
        services->setIsCheckDeviceConnection(m_strLinkPortDesc, true);
    if (good)
        services->setAlreadyTryCheckDeviceTimes(m_strLinkPortDesc, 0);
    else
        ZEL_LOG_ERROR(" dealHeartBeatRsp error!. linkPort: %s ", m_strLinkPortDesc.c_str());
}
