/*
 * Fills the server record from two sources: ZEL_TOOLS supplies host name, addresses and cards, the
 * loaded ServerCfg the versions, the remote connection switch and the key.
 */
#include "realtimezelserverinfo.h"

#include "deviceportdata.h"
#include "servercfg.h"
#include "zel_tools.h"

void RealTimeZelServerInfo::getServerInfo(INTER_ST::ZelServerInfo &info, const std::string &ip)
{
    std::vector<std::string> addresses;
    std::vector<LocalNetCardInfo> cards;
    ZEL_TOOLS::getLocalPCInfo(info.hostName, addresses, cards);
    // With an ip given, ipAddresses is not assigned here; updateNetCardDataInfoEx gets the cards
    // together with that ip.
    if (!ip.empty()) {
        info.updateNetCardDataInfoEx(cards, ip);
    } else {
        info.ipAddresses = addresses;
        info.updateNetCardDataInfo(cards);
    }
    const ServerCfg *cfg = ServerCfg::instance();
    info.isConnectDeviceOfRemoteZelServer = cfg->isConnectDeviceOfRemoteZelServer();
    info.interVersion = cfg->interServerVersion();
    info.externalServerVersion = cfg->externalServerVersion();
    info.lastRemoteServerBroadcastTime = 0;
    info.serverKey = cfg->getZelServerKey();
}
