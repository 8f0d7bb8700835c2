#include "peerlink_stub.h"

#include "broadcastserversurviveinfotimer.h"
#include "checkremoteserverconnection.h"
#include "hlhtnotifiertool.h"
#include "peerlinkconfig.h"
#include "zellog.h"

PeerLink_Stub::PeerLink_Stub(IPeerLink_Stub_Adapter *adapter) : PeerLink_Stub(adapter, PeerLinkConfig::fromServerCfg())
{
}

PeerLink_Stub::PeerLink_Stub(IPeerLink_Stub_Adapter *adapter, const PeerLinkConfig &config)
    : m_adapter(adapter), m_config(std::make_shared<const PeerLinkConfig>(config))
{
}

PeerLink_Stub::~PeerLink_Stub() = default;

std::shared_ptr<HLHTNotifierTool> PeerLink_Stub::notifier() const
{
    std::lock_guard<std::mutex> lock(m_partsMutex);
    return m_notifier;
}

bool PeerLink_Stub::init()
{
    ZEL_LOG_INFO("PeerLink_Stub init ...");
    if (m_enabled) {
        ZEL_LOG_WARN("PeerLink_Stub is  already enabled !,ignored...");
        return true;
    }
    std::shared_ptr<HLHTNotifierTool> tool = notifier();
    if (!tool) {
        // Throws std::bad_weak_ptr when no shared pointer owns this stub.
        tool = std::make_shared<HLHTNotifierTool>(std::weak_ptr<PeerLink_Stub>(shared_from_this()), m_config);
        std::lock_guard<std::mutex> lock(m_partsMutex);
        m_notifier = tool;
    }
    if (!tool->init())
        return false;
    if (m_config->broadcastSurvive) {
        std::shared_ptr<BroadcastServerSurviveInfoTimer> timer;
        {
            std::lock_guard<std::mutex> lock(m_partsMutex);
            if (!m_surviveTimer)
                m_surviveTimer = std::make_shared<BroadcastServerSurviveInfoTimer>(tool, m_config->broadcastIntervalMs);
            timer = m_surviveTimer;
        }
        if (!timer->init())
            return false;
    }
    if (m_config->checkRemoteServers) {
        std::shared_ptr<CheckRemoteServerConnection> check;
        {
            std::lock_guard<std::mutex> lock(m_partsMutex);
            if (!m_check)
                m_check = std::make_shared<CheckRemoteServerConnection>(weak_from_this(), m_config);
            check = m_check;
        }
        if (!check->init())
            return false;
    } else {
        ZEL_LOG_WARN("CheckRemoteServerConnection is not start!");
    }
    m_enabled = true;
    ZEL_LOG_INFO("PeerLink_Stub::init ok!");
    return true;
}

void PeerLink_Stub::unInit()
{
    ZEL_LOG_INFO("PeerLink_Stub unInit ...");
    std::shared_ptr<BroadcastServerSurviveInfoTimer> timer;
    std::shared_ptr<CheckRemoteServerConnection> check;
    std::shared_ptr<HLHTNotifierTool> tool;
    {
        std::lock_guard<std::mutex> lock(m_partsMutex);
        timer = m_surviveTimer;
        check = m_check;
        tool = m_notifier;
    }
    // Every part that exists is stopped, whatever the settings say now: a running
    // thread must never outlive the module.
    if (timer)
        timer->unInit();
    if (check)
        check->unInit();
    if (tool)
        tool->unInit();
    m_enabled = false;
    ZEL_LOG_INFO("PeerLink_Stub unInit ok!");
}

void PeerLink_Stub::sendCurrentLocalChangedDeviceList(const DeviceDataMap &changed)
{
    const auto tool = notifier();
    if (!tool)
        return;
    if (!m_enabled) {
        ZEL_LOG_WARN("hlht is closed already ");
        return;
    }
    tool->send_currentLocalChangedDeviceList(changed);
}

void PeerLink_Stub::reconnectSingleDevice(const std::string &deviceKey, const std::string &remoteServerIp,
                                          const int &remoteInterVersion)
{
    const auto tool = notifier();
    if (!tool)
        return;
    if (!m_enabled) {
        ZEL_LOG_WARN("hlht is closed already ");
        return;
    }
    tool->send_reconnectSingleDevice(deviceKey, remoteServerIp, remoteInterVersion);
}

bool PeerLink_Stub::dealLocalNetCardOnline(const LocalNetCardInfo &card)
{
    const auto tool = notifier();
    if (!tool)
        return false;
    if (!m_enabled) {
        ZEL_LOG_WARN("hlht is closed already ,localIp:%s ,NetCard added!", card.ip.c_str());
        return false;
    }
    return tool->dealLocalNetCardOnline(card);
}

bool PeerLink_Stub::dealLocalNetCardOffline(const std::string &localIp)
{
    const auto tool = notifier();
    if (!tool)
        return false;
    if (!m_enabled) {
        ZEL_LOG_WARN("hlht is closed already ,localIp:%s,NetCard removed!", localIp.c_str());
        return false;
    }
    return tool->dealLocalNetCardOffline(localIp);
}

void PeerLink_Stub::getLocalDevMap_HLHTCallBack(DeviceDataMap &devices, const std::string &localIp)
{
    m_adapter->getLocalDevMap_HLHTCallBack(devices, localIp);
}

void PeerLink_Stub::updateZelServerCoreDevMap_CallBack(const DeviceDataMap &devices, std::string &localIp,
                                                       const std::string &remoteIp)
{
    m_adapter->updateDeviceMap_HLHTCallBack(devices, localIp, remoteIp);
}

void PeerLink_Stub::appendRemoteDevice_HLHTCallBack(const INTER_ST::DevicePortData &device,
                                                    const std::string &remoteIp)
{
    m_adapter->appendRemoteDevice_HLHTCallBack(device, remoteIp);
}

void PeerLink_Stub::removeRemoteDevice_HLHTCallBack(const std::string &deviceKey)
{
    m_adapter->removeRemoteDevice_HLHTCallBack(deviceKey);
}

void PeerLink_Stub::updateSingleReconnectServerUI_CallBack(const std::string &deviceKey, const char &onlineStatus)
{
    m_adapter->updateSingleReconnectServerUI_CallBack(deviceKey, onlineStatus);
}

void PeerLink_Stub::removeRemoteServerDevMapByServerKey_CallBack(const std::string &serverKey)
{
    m_adapter->removeRemoteServerDevMapByServerKey_CallBack(serverKey);
}

void PeerLink_Stub::removeRemoteServerDevMapByLocalIp_CallBack(const std::string &localIp)
{
    m_adapter->removeRemoteServerDevMapByLocalIp_CallBack(localIp);
}
