#include "checkremoteserverconnection.h"

#include "peerlink_stub.h"
#include "peerlinkconfig.h"
#include "remoteserverinfomanager.h"
#include "serverrecordtext.h"
#include "zellog.h"

#include <vector>

CheckRemoteServerConnection::CheckRemoteServerConnection(std::weak_ptr<PeerLink_Stub> stub,
                                                         std::shared_ptr<const PeerLinkConfig> config)
    : PeriodicWorker(kInitialPeriodMs), m_stub(std::move(stub)), m_config(std::move(config))
{
}

CheckRemoteServerConnection::~CheckRemoteServerConnection()
{
    int joinable = 0;
    stop(joinable);
}

bool CheckRemoteServerConnection::init()
{
    start(m_config->remoteServerTimeoutMs);
    ZEL_LOG_INFO("CheckRemoteServerConnection is start ok!");
    return true;
}

void CheckRemoteServerConnection::unInit()
{
    int joinable = 0;
    if (stop(joinable))
        ZEL_LOG_DEBUG("CheckRemoteServerConnection Thread runningStatus:%d ", joinable);
    ZEL_LOG_INFO("CheckRemoteServerConnection unInit ok!\n");
}

void CheckRemoteServerConnection::subRun()
{
    RemoteServerInfoManager *registry = m_config->remoteServers();
    std::vector<INTER_ST::ZelServerInfo> records;
    registry->getRemoteServerInfoDataVec(records);
    const uint64_t period = periodMs();
    for (const INTER_ST::ZelServerInfo &record : records) {
        if (record.serverKey == m_config->serverKey) {
            ZEL_LOG_ERROR("error, is local server, remoteServerInfo:%s",
                          record.get_MemberVariableString().c_str());
            continue;
        }
        const uint64_t now = m_config->now();
        const uint64_t elapsed = now - record.lastRemoteServerBroadcastTime;
        ZEL_LOG_DEBUG("*** remoteServerInfo:%s, curTm:%llu, nDevInterval:%llu, nRemoteServerConnectCheckInterval:%llu",
                      record.serverKey.c_str(), static_cast<unsigned long long>(now),
                      static_cast<unsigned long long>(elapsed), static_cast<unsigned long long>(period));
        if (elapsed > period) {
            ZEL_LOG_WARN("*** RemoteServer timeout ,will delete the remote server:[%s] and deivce!",
                         record.serverKey.c_str());
            removeRemoteServerDeviceMap(record.serverKey);
            registry->removeRemoteServerInfoData(record);
        }
    }
}

void CheckRemoteServerConnection::removeRemoteServerDeviceMap(const std::string &serverKey)
{
    if (auto stub = m_stub.lock())
        stub->removeRemoteServerDevMapByServerKey_CallBack(serverKey);
}

void CheckRemoteServerConnection::onThreadExit()
{
    ZEL_LOG_DEBUG("CheckRemoteServerConnection thread exit!");
}
