#include "devicebookfixture.h"

#include "devicelistresponder.h"
#include "servercfg.h"
#include "zel_tools.h"

#include <QString>

#include <algorithm>
#include <tuple>

namespace devicebooktest {

bool loadServerCfg(const logcapture::TempHome &home, const std::vector<CfgOverride> &overrides)
{
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> ini = {
        {"GeneralCFG", {{"ProgramName", "ZelTest"}, {"CompanyName", "TestCo"}, {"Copyright", "c"}, {"WebSite", "w"},
                        {"Support", "s"}}},
        {"DumpCFG", {{"RetentionDumpDays", "30"}}},
        {"ClientCommunicationCFG", {{"ListenPort", "15200"}}},
        {"LocalDeviceHeartBeatCFG", {{"IsConnectCheckAliveOn", "false"}, {"TryCheckConnectCount", "1"},
                                     {"OnLineCheckInterval", "5000"}}},
        {"LocalClientHeartBeatCFG", {{"IsConnectCheckClientAliveOn", "false"}}},
        {"LinkDeviceModeCFG", {{"SupportLinkMode", "0|1|2"}, {"ReconnnectDeviceTimeOut", "3000|5000|8000|10000"},
                               {"Poll_Port_InterVal", "6000|5000|7000"}, {"WaitRemoteServerBroadcastMaxTime", "5000"}}},
        {"FunctionCardCFG", {{"FunctionCardMaxDataLength", "256"}}},
        {"DeviceAutoReport", {{"AutoReportAccepter", "false"}}},
        {"InterConnect_InterWorkCFG", {{"IsSharedDeviceInfo", "false"}, {"BoradCastInterval", "10000"}}},
        {"DeviceCommunicationPort", {{"BroadCastPort", "3800"}, {"ConnectToDevicePort", "5200"}}},
        {"LogCFG", {{"LogName", "ZelTest"}, {"LogPath", "{run}log"}, {"IsPrintScreen", "false"}, {"LogLevel", "DEBUG"}}},
    };
    for (const CfgOverride &change : overrides) {
        for (auto &section : ini) {
            if (section.first != std::get<0>(change))
                continue;
            auto found = std::find_if(section.second.begin(), section.second.end(),
                                      [&](const auto &key) { return key.first == std::get<1>(change); });
            if (found != section.second.end())
                found->second = std::get<2>(change);
            else
                section.second.emplace_back(std::get<1>(change), std::get<2>(change));
        }
    }
    std::string text;
    for (const auto &section : ini) {
        text += "[" + section.first + "]\n";
        for (const auto &key : section.second)
            text += key.first + "=" + key.second + "\n";
    }
    const std::string path = home.writeFile(QStringLiteral("zelserver.ini"), text);
    return ServerCfg::instance()->loadCfg(path.c_str());
}

FakeLink::FakeLink(const std::string &port, INTER_ST::emLinkType type, bool opens) : DeviceBase(port), m_opens(opens)
{
    m_emLinkType = type;
}

void FakeLink::open()
{
    m_bIsOpen = m_opens;
}

void FakeServices::registerPort(const std::string &port, INTER_ST::emLinkType type, uint16_t modelId)
{
    auto link = std::make_shared<FakeLink>(port, type);
    link->m_nModelId = modelId;
    link->open();
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry &entry = m_entries[port];
    entry.device = link;
    entry.heartbeat.linkPortDesc = port;
    entry.heartbeat.linkType = type;
}

bool FakeServices::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        const uint64_t seen = m_version;
        lock.unlock();
        const bool met = condition();
        lock.lock();
        if (met)
            return true;
        if (!m_changed.wait_until(lock, deadline, [&] { return m_version != seen; })) {
            lock.unlock();
            return condition();
        }
    }
}

bool FakeServices::waitForRequests(std::size_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_requests.size() >= count; });
}

bool FakeServices::waitForAnswers(std::size_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_answers.size() >= count; });
}

std::vector<std::shared_ptr<INTER_ST::ProtolData_Request>> FakeServices::requests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<std::pair<INTER_ST::InterProtoBasePtr, std::string>> FakeServices::answers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answers;
}

std::vector<FindDeviceRequestData> FakeServices::searchEnds()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchEnds;
}

std::vector<std::string> FakeServices::destroyed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_destroyed;
}

FakeServices::Entry FakeServices::entry(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    return found == m_entries.end() ? Entry{} : found->second;
}

void FakeServices::setHeartbeat(const std::string &port, const DeviceBookHeartbeat &fields)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries[port].heartbeat = fields;
}

bool FakeServices::isExistDeviceObj(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.count(port) != 0;
}

DevicePtr FakeServices::findDeviceObj(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    return found == m_entries.end() ? nullptr : found->second.device;
}

int FakeServices::addDeviceObj(DevicePtr device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_entries.count(device->m_strLinkPortDesc))
        return 9;
    Entry &entry = m_entries[device->m_strLinkPortDesc];
    entry.device = device;
    entry.heartbeat.linkPortDesc = device->m_strLinkPortDesc;
    entry.heartbeat.linkType = device->m_emLinkType;
    ++m_version;
    m_changed.notify_all();
    return 0;
}

void FakeServices::destroyDeviceObj(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.erase(port);
    m_destroyed.push_back(port);
    ++m_version;
    m_changed.notify_all();
}

bool FakeServices::updateDeviceCascadeInfo(const std::string &port, INTER_ST::CascadeData &cascade)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    if (found == m_entries.end())
        return false;
    auto &list = found->second.cascades;
    auto same = std::find_if(list.begin(), list.end(),
                             [&](const INTER_ST::CascadeData &c) { return c.cascadeIndex == cascade.cascadeIndex; });
    if (same != list.end())
        *same = cascade;
    else
        list.push_back(cascade);
    if (cascade.cascadeIndex == 0)
        found->second.deviceKey = cascade.cascadeDeviceKey;
    ++m_version;
    m_changed.notify_all();
    return true;
}

void FakeServices::setDeviceCascadeInfoInvaildFlag(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    if (found != m_entries.end())
        for (auto &cascade : found->second.cascades)
            cascade.validFlag = false;
}

void FakeServices::clearDeviceInvaildCascadeInfo(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    if (found == m_entries.end())
        return;
    auto &list = found->second.cascades;
    list.erase(std::remove_if(list.begin(), list.end(), [](const INTER_ST::CascadeData &c) { return !c.validFlag; }),
               list.end());
}

std::size_t FakeServices::keepDeviceCascadeInfo(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    if (found == m_entries.end())
        return 0;
    for (auto &cascade : found->second.cascades)
        cascade.validFlag = true;
    return found->second.cascades.size();
}

void FakeServices::setIsCheckDeviceConnection(const std::string &port, bool check)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    if (found != m_entries.end())
        found->second.heartbeat.isCheckDeviceConnetion = check;
}

void FakeServices::hold(const std::string &deviceKey, const std::string &holder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (holder.empty())
        m_holders.erase(deviceKey);
    else
        m_holders[deviceKey] = holder;
}

bool FakeServices::isCanSendToDevice(const std::string &clientKey, const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto held = m_holders.find(deviceKey);
    return allowSend && (held == m_holders.end() || held->second == clientKey);
}

std::string FakeServices::getDeviceKeyByPortName(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    return found == m_entries.end() ? std::string() : found->second.deviceKey;
}

std::string FakeServices::getPortNameByDeviceKey(const std::string &deviceKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &entry : m_entries)
        if (!deviceKey.empty() && entry.second.deviceKey == deviceKey)
            return entry.first;
    return {};
}

std::size_t FakeServices::allDeviceCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

std::vector<DeviceBookPort> FakeServices::getLocalDeviceLinkPortVector()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<DeviceBookPort> ports;
    for (const auto &entry : m_entries)
        ports.push_back({entry.first, entry.second.heartbeat.linkType});
    return ports;
}

bool FakeServices::getDeviceHeartbeatData(const std::string &port, DeviceBookHeartbeat &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    if (found == m_entries.end())
        return false;
    data = found->second.heartbeat;
    return true;
}

void FakeServices::setAlreadyTryCheckDeviceTimes(const std::string &port, uint64_t times)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    if (found != m_entries.end())
        found->second.heartbeat.nAlreadyTryCheckDeviceTimes = times;
    ++m_version;
    m_changed.notify_all();
}

void FakeServices::setLastResponseTime(const std::string &port)
{
    const uint64_t now = ZEL_TOOLS::getCurMillisecond();
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_entries.find(port);
    if (found != m_entries.end())
        found->second.heartbeat.lastReplyTime = now;
}

DevicePtr FakeServices::createDeviceObj(const std::string &port, INTER_ST::emLinkType linkType)
{
    auto link = std::make_shared<FakeLink>(port, linkType);
    link->open();
    return link;
}

int FakeServices::distributeRequest(std::shared_ptr<INTER_ST::InterProtocolBase> request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto data = std::dynamic_pointer_cast<INTER_ST::ProtolData_Request>(request);
    if (data)
        m_requests.push_back(data);
    ++m_version;
    m_changed.notify_all();
    return nextDistributeResult;
}

void FakeServices::distribute_ReconnectDevice_Rsp(const FindDeviceRequestData &request)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_searchEnds.push_back(request);
        ++m_version;
    m_changed.notify_all();
    }
    DeviceListResponder::instance()->distribute_ReconnectDevice_Rsp(request);
}

void FakeServices::responseToClient(std::shared_ptr<INTER_ST::InterProtocolBase> message, const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.emplace_back(std::move(message), port);
    ++m_version;
    m_changed.notify_all();
}

std::list<FindDeviceRequestData>
FakeServices::takePendingFindRequests(const std::function<bool(const FindDeviceRequestData &)> &hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::list<FindDeviceRequestData> taken;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (hold(*it)) {
            ++it;
        } else {
            taken.push_back(*it);
            it = m_pending.erase(it);
        }
    }
    return taken;
}

void FakeServices::appendPendingFindRequest(const FindDeviceRequestData &request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(request);
}

void FakeServices::getDeviceDataMap(INTER_ST::DeviceDataMap &map, bool)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    map = deviceList;
}

bool FakeServices::getOneDeviceData(const std::string &deviceKey, INTER_ST::DevicePortData &record, bool)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = deviceList.find(deviceKey);
    if (found == deviceList.end())
        return false;
    record = found->second;
    return true;
}

std::string identityBlock(const Identity &identity)
{
    std::string block(68, '\0');
    block[2] = static_cast<char>(identity.modelId & 0xFF);
    block[3] = static_cast<char>(identity.modelId >> 8);
    block[4] = static_cast<char>(identity.protocol & 0xFF);
    block[5] = static_cast<char>(identity.protocol >> 8);
    block[6] = identity.hugeMarker ? static_cast<char>(0xA8) : '\0';
    block[7] = static_cast<char>(identity.hugeLength & 0xFF);
    block[8] = static_cast<char>(identity.hugeLength >> 8);
    for (std::size_t i = 0; i < identity.sn.size() && i < 8; ++i)
        block[22 + i] = static_cast<char>(identity.sn[i]);
    block[61] = identity.macMarker ? static_cast<char>(0xA8) : '\0';
    for (std::size_t i = 0; i < identity.mac.size() && i < 6; ++i)
        block[62 + i] = static_cast<char>(identity.mac[i]);
    return block;
}

INTER_ST::InterProtoBasePtr replyTo(const INTER_ST::ProtolData_Request &request, int32_t packageResult,
                                    int32_t commResult, uint8_t ack, const std::string &data)
{
    auto reply = std::make_shared<INTER_ST::ProtolData_Response>();
    reply->packagekey_ = request.packagekey_;
    reply->proxyLabelNo = request.proxyLabelNo;
    reply->msgSourceType_ = request.msgSourceType_;
    reply->errorCode.packageResult = packageResult;
    reply->errorCode.commResult = commResult;
    reply->errorCode.ackResult = ack;
    reply->thirdGenResponse.data = data;
    reply->thirdGenResponse.validDataLength = data.size();
    return reply;
}

uint32_t registerOf(const INTER_ST::ProtolData_Request &request)
{
    return INTER_ST::registerAddressValue(request.thirdGenRequest.registerUnitAddress);
}

} // namespace devicebooktest
