#include "peerlinkconfig.h"

#include "deviceportdata.h"
#include "realtimezelserverinfo.h"
#include "remoteserverinfomanager.h"
#include "servercfg.h"
#include "zel_tools.h"

PeerLinkConfig PeerLinkConfig::fromServerCfg()
{
    const ServerCfg *cfg = ServerCfg::instance();
    PeerLinkConfig config;
    config.port = cfg->getBroadCastLocalServerInfoPort();
    config.serverKey = cfg->getZelServerKey();
    config.broadcastSurvive = cfg->isBoradCastDeviceList();
    config.broadcastIntervalMs = cfg->getBoradCastInterval();
    config.checkRemoteServers = cfg->isCheckRemoteServerConnection();
    config.remoteServerTimeoutMs = cfg->getRemoteDeviceOverTimeInterval();
    return config;
}

RemoteServerInfoManager *PeerLinkConfig::remoteServers() const
{
    return registry ? registry : RemoteServerInfoManager::instance();
}

uint64_t PeerLinkConfig::now() const
{
    return clock ? clock() : ZEL_TOOLS::getCurMillisecond();
}

void PeerLinkConfig::fillLocalServerInfo(INTER_ST::ZelServerInfo &info, const std::string &localIp) const
{
    if (localServerInfo)
        localServerInfo(info, localIp);
    else
        RealTimeZelServerInfo::getServerInfo(info, localIp);
}

std::vector<std::string> PeerLinkConfig::localAddresses() const
{
    INTER_ST::ZelServerInfo info;
    fillLocalServerInfo(info, std::string());
    return info.ipAddresses;
}
