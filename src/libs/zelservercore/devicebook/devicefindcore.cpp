#include "devicefindcore.h"

#include "devicebaseinfoquery.h"
#include "devicebookservices.h"
#include "deviceportenumerator.h"
#include "servercfg.h"
#include "updateserverui.h"
#include "zel_tools.h"
#include "zellog.h"

#include <chrono>
#include <vector>

namespace {
std::string requestText(const FindDeviceRequestData &request)
{
    return " clientKey: " + request.clientKey + ", emConnectType: " + std::to_string(request.m_enumConnectType) +
           ", deviceKey: " + request.deviceKey;
}

FindDeviceRequestData withConnectType(FindDeviceRequestData request, int32_t type)
{
    request.m_enumConnectType = type;
    return request;
}
} // namespace

DeviceFindCore::DeviceFindCore() : m_serverUI(std::make_shared<updateServerUI>()) {}

void DeviceFindCore::setServerStub(std::weak_ptr<ZelServerStub> stub)
{
    m_serverUI->setServerStub(std::move(stub));
}

DeviceFindCore::~DeviceFindCore()
{
    unInitPortEnumerator();
    unInitDeviceList();
}

DeviceFindCore *DeviceFindCore::instance()
{
    static DeviceFindCore *core = new DeviceFindCore;
    return core;
}

bool DeviceFindCore::init()
{
    {
        std::lock_guard<std::mutex> lock(m_enumeratorMutex);
        if (!m_enumerator)
            m_enumerator = std::make_shared<DevicePortEnumerator>();
        m_enumerator->init(ServerCfg::instance()->getSupportLinkModeVector());
    }
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (!m_rspThread.joinable() && !m_bExit)
        m_rspThread = std::thread(&DeviceFindCore::deviceInfoRspThreadFunc, this);
    return true;
}

void DeviceFindCore::unInitPortEnumerator()
{
    std::shared_ptr<DevicePortEnumerator> enumerator;
    {
        std::lock_guard<std::mutex> lock(m_enumeratorMutex);
        enumerator = m_enumerator;
    }
    if (enumerator)
        enumerator->unInit(ServerCfg::instance()->getSupportLinkModeVector());
    ZEL_LOG_INFO("DeviceFindCore unInitPortEnumerator ok!\n");
}

void DeviceFindCore::unInitDeviceList()
{
    m_bExit = true;
    // The queries stop before the registry is emptied, so none can add a link after it.
    releaseDevInfoQueryMap();
    DeviceBookServices::get()->clearDeviceMap();
    m_condNotEmpty.notify_all();
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        if (m_rspThread.joinable())
            m_rspThread.join();
    }
    // Clients still waiting for a reconnect of all devices get their answer now.
    std::list<ReconnectAll> unfinished;
    {
        std::lock_guard<std::mutex> lock(m_counterMutex);
        unfinished.swap(m_reconnectAll);
    }
    for (const ReconnectAll &waiting : unfinished)
        finishReconnectAll(waiting.request);
    ZEL_LOG_INFO("DeviceFindCore unInit ok!\n");
}

void DeviceFindCore::releaseDevInfoQueryMap()
{
    ZEL_LOG_INFO(" DeviceFindCore-releaseDevInfoQueryMap");
    // Joined outside the map's lock: a query thread may be inside an enumerator whose
    // own stop waits for a thread that is reporting a port to this finder.
    std::map<std::string, std::shared_ptr<DeviceBaseInfoQuery>> queries;
    {
        std::lock_guard<std::recursive_mutex> lock(m_queryMutex);
        queries.swap(m_queryMap);
    }
    for (auto &entry : queries)
        entry.second->unInit();
}

std::shared_ptr<DeviceBaseInfoQuery> DeviceFindCore::getDevInfoQueryObj(const std::string &port)
{
    if (port.empty()) {
        ZEL_LOG_ERROR("linkPortDesc is empty");
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(m_queryMutex);
    auto found = m_queryMap.find(port);
    if (found != m_queryMap.end())
        return found->second;
    if (m_bExit) {
        ZEL_LOG_WARN("server is stopping, no query object for port %s", port.c_str());
        return nullptr;
    }
    auto query = std::make_shared<DeviceBaseInfoQuery>(port);
    query->init();
    m_queryMap.emplace(port, query);
    return query;
}

std::shared_ptr<DeviceBaseInfoQuery> DeviceFindCore::queryObject(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_queryMutex);
    auto found = m_queryMap.find(port);
    return found == m_queryMap.end() ? nullptr : found->second;
}

bool DeviceFindCore::onDealDeviceChange(DevChangeMsgPtr msg)
{
    if (!msg)
        return false;
    std::lock_guard<std::recursive_mutex> lock(m_queryMutex);
    auto query = getDevInfoQueryObj(msg->linkPortDesc);
    if (!query) {
        ZEL_LOG_ERROR("pDevFind is empty");
        return false;
    }
    query->pushBackDeviceChangeMsg(std::move(msg));
    return true;
}

void DeviceFindCore::reConnectOnePort_Core(const FindDeviceRequestData &request)
{
    const auto services = DeviceBookServices::get();
    const std::string port = services->getPortNameByDeviceKey(request.deviceKey);
    if (!services->isCanSendToDevice(request.clientKey, request.deviceKey)) {
        ZEL_LOG_INFO("reConnectOnePort is ignore,device is deal special package,m_nDeviceIndex=%d,strLinkPortDesc=%s,!",
                     0, port.c_str());
        onNotifyClientDeviceData(request, port);
        return;
    }
    auto event = std::make_shared<DeviceChangeMsgData>();
    event->linkPortDesc = port;
    event->m_emDevPortChangeType = RECONNECT;
    event->m_findDevRst = request;
    event->m_requestSerial = ++m_requestSerial;
    // A device key that no longer names a port is answered at once, not left waiting.
    if (!onDealDeviceChange(event))
        onNotifyClientDeviceData(request, port);
}

void DeviceFindCore::reConnectAllPort(const FindDeviceRequestData &request)
{
    ZEL_LOG_DEBUG("findDevRst:%s", requestText(request).c_str());
    const auto services = DeviceBookServices::get();
    const std::vector<DeviceBookPort> ports = services->getLocalDeviceLinkPortVector();
    if (ports.empty()) {
        ZEL_LOG_INFO("no decice or deviceIndex has error m_nDeviceIndex =%d!", 0);
        finishReconnectAll(request);
        return;
    }
    // A pass already running on a port began before this request: the answer waits for
    // a pass that begins after it.
    ReconnectAll waiting{request, {}, ++m_requestSerial};
    std::vector<DeviceBookPort> sendTo;
    int skipped = 0;
    for (const DeviceBookPort &port : ports) {
        if (services->isCanSendToDevice(request.clientKey, request.deviceKey)) {
            waiting.awaited.insert(port.linkPortDesc);
            sendTo.push_back(port);
        } else {
            ZEL_LOG_WARN("reConnectOnePort is ignore,device is deal special package,m_nDeviceIndex=%d,strLinkPortDesc=%s,!",
                         skipped, port.linkPortDesc.c_str());
            ++skipped;
        }
    }
    if (skipped > 0)
        ZEL_LOG_INFO("reConnectAllPort is ignore,device is deal special package,nIngoredCount=%d,findDevRstlog=%s!",
                     skipped, requestText(request).c_str());
    if (waiting.awaited.empty()) {
        finishReconnectAll(request);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_counterMutex);
        m_reconnectAll.push_back(waiting);
    }
    for (const DeviceBookPort &port : sendTo) {
        auto event = std::make_shared<DeviceChangeMsgData>();
        event->linkPortDesc = port.linkPortDesc;
        event->m_emLinkType = port.linkType;
        event->m_emDevPortChangeType = RECONNECT;
        event->m_findDevRst.clientKey = request.clientKey;
        event->m_findDevRst.m_enumConnectType = 0;
        event->m_requestSerial = waiting.serial;
        if (!onDealDeviceChange(event))
            onNotifyClientDeviceData(event->m_findDevRst, port.linkPortDesc);
    }
}

void DeviceFindCore::onNotifyClientDeviceData(const FindDeviceRequestData &request)
{
    onNotifyClientDeviceData(request, std::string());
}

void DeviceFindCore::onNotifyClientDeviceData(const FindDeviceRequestData &request, const std::string &port,
                                              uint64_t servedSerial)
{
    std::vector<FindDeviceRequestData> finished;
    {
        std::lock_guard<std::mutex> lock(m_counterMutex);
        for (auto it = m_reconnectAll.begin(); it != m_reconnectAll.end();) {
            // A port counts once per request, whatever notices it sends (a failed pass
            // and the remove that follows it both notify); a pass that began before the
            // request does not count for it.
            if (it->serial <= servedSerial)
                it->awaited.erase(port);
            if (it->awaited.empty()) {
                finished.push_back(it->request);
                it = m_reconnectAll.erase(it);
            } else {
                ++it;
            }
        }
    }
    const auto services = DeviceBookServices::get();
    services->distribute_ReconnectDevice_Rsp(withConnectType(request, 0));
    services->updateUIDeviceData();
    for (const FindDeviceRequestData &done : finished)
        finishReconnectAll(done);
}

void DeviceFindCore::finishReconnectAll(const FindDeviceRequestData &request)
{
    const auto services = DeviceBookServices::get();
    services->distribute_ReconnectDevice_Rsp(withConnectType(request, 1));
    services->updateUIDeviceData();
}

bool DeviceFindCore::isReconnectAllRunning(const std::string &clientKey)
{
    std::lock_guard<std::mutex> lock(m_counterMutex);
    for (const ReconnectAll &waiting : m_reconnectAll) {
        if (waiting.request.clientKey == clientKey)
            return true;
    }
    return false;
}

void DeviceFindCore::insertDeviceInfoRspList(ST_MSGToClientPtr response)
{
    if (!response)
        return;
    {
        std::lock_guard<std::mutex> lock(m_rspMutex);
        m_rspList.push_back(std::move(response));
    }
    m_condNotEmpty.notify_one();
}

void DeviceFindCore::deviceInfoRspThreadFunc()
{
    while (!m_bExit) {
        std::list<ST_MSGToClientPtr> work;
        {
            std::unique_lock<std::mutex> lock(m_rspMutex);
            if (m_rspList.empty() && !m_bExit) {
                const bool woken = m_condNotEmpty.wait_for(lock, std::chrono::milliseconds(kResponseWaitMs),
                                                           [this] { return !m_rspList.empty() || m_bExit; });
                if (!woken)
                    ZEL_LOG_WARN(" m_condNotEmpty.wait_for time !");
            }
            work.swap(m_rspList);
        }
        for (auto &entry : work) {
            if (m_bExit)
                break;
            dealDeviceResponseData(entry->m_strLinkPortDesc, entry->m_pMsg);
        }
    }
    ZEL_LOG_INFO("DeviceFindCore deviceInfoRspThreadFunc is exit!");
}

bool DeviceFindCore::dealDeviceResponseData(const std::string &port, INTER_ST::InterProtoBasePtr response)
{
    if (port.empty()) {
        ZEL_LOG_ERROR("linkPortDesc is empty");
        return false;
    }
    auto query = queryObject(port);
    if (!query) {
        ZEL_LOG_ERROR("error msgType:%d", response ? static_cast<int>(response->msgtype_) : 0);
        return false;
    }
    query->onDealDeviceBasicInfoRsp(std::move(response));
    return true;
}

void DeviceFindCore::removeDevPortFromEnumerator(const std::string &port, INTER_ST::emLinkType linkType)
{
    const std::string name = ZEL_TOOLS::getFirstValueOfSplitString(port, "@");
    if (name.empty()) {
        ZEL_LOG_ERROR("can't convert to enumeration port! m_strLinkPortDesc :%s", port.c_str());
        return;
    }
    std::shared_ptr<DevicePortEnumerator> enumerator;
    {
        std::lock_guard<std::mutex> lock(m_enumeratorMutex);
        enumerator = m_enumerator;
    }
    if (!enumerator)
        enumerator = std::make_shared<DevicePortEnumerator>();
    enumerator->removeDevPortFromEnumerator(name, linkType);
}

void DeviceFindCore::clearCurHLHTDevice()
{
    const auto services = DeviceBookServices::get();
    services->clearAllRemoteDevice();
    DevicePortEnumerator().clearAllOldLanEnumPorts();
    FindDeviceRequestData request;
    request.m_enumConnectType = 1;
    services->distribute_ReconnectDevice_Rsp(request);
    services->updateUIDeviceData();
}

void DeviceFindCore::reConnectOnePort_HLHT(const std::string &deviceKey, char removed)
{
    const auto services = DeviceBookServices::get();
    if (removed) {
        services->removeRemoteDeviceMapByDeviceKey(deviceKey);
        FindDeviceRequestData request;
        request.clientKey = AUTO_CONNECT_DEVICE_CLIENT_KEY;
        request.m_enumConnectType = 0;
        request.deviceKey = deviceKey;
        services->distribute_ReconnectDevice_Rsp(request);
    }
    services->updateUIDeviceData();
}

void DeviceFindCore::onNotifyClientDeviceData_HLHT(const FindDeviceRequestData &request)
{
    const auto services = DeviceBookServices::get();
    services->distribute_ReconnectDevice_Rsp(withConnectType(request, 1));
    services->updateUIDeviceData();
}

bool DeviceFindCore::dealLocalNetCardOnline(const LocalNetCardInfo &card)
{
    return DeviceBookServices::get()->dealLocalNetCardOnline(card);
}

bool DeviceFindCore::dealLocalNetCardOffline(const std::string &ip)
{
    return DeviceBookServices::get()->dealLocalNetCardOffline(ip);
}
