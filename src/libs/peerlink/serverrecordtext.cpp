#include "serverrecordtext.h"

#include <algorithm>

namespace INTER_ST {

std::string get_MemberVariableString(const ZelServerInfo &record)
{
    std::string text = " interVersion: " + std::to_string(record.interVersion);
    text += ", externalServerVersion: " + record.externalServerVersion;
    text += ", netCardIpList: ";
    for (const std::string &address : record.ipAddresses)
        text += address + "-";
    text += ", HostName: " + record.hostName;
    text += ", LastRemoteServerBroadcastTime: " + std::to_string(record.lastRemoteServerBroadcastTime);
    text += ", ServerKey: " + record.serverKey;
    text += ", IsSyncRemoteServerDevice(bool): ";
    text += record.isConnectDeviceOfRemoteZelServer ? "1" : "0";
    text += ", netCardDataInfoVec: [ ";
    for (const LocalNetCardDataInfo &card : record.netCards)
        text += ", localIP: " + card.localIP + ", localIPMask: " + card.localIPMask + "; ";
    text += "]";
    return text;
}

void getLocalEndpointIp(const LocalNetCardDataInfo &remoteCard, const std::vector<LocalNetCardDataInfo> &localCards,
                        std::string &localIp)
{
    for (const LocalNetCardDataInfo &card : localCards) {
        if (card.localIPGateway == remoteCard.localIPGateway) {
            localIp = card.localIP;
            return;
        }
    }
}

bool recordNamesAddress(const ZelServerInfo &record, const std::string &ip)
{
    if (ip.empty())
        return false;
    if (std::find(record.ipAddresses.begin(), record.ipAddresses.end(), ip) != record.ipAddresses.end())
        return true;
    return std::any_of(record.netCards.begin(), record.netCards.end(),
                       [&ip](const LocalNetCardDataInfo &card) { return card.localIP == ip; });
}

bool isCompleteServerRecord(const ZelServerInfo &record)
{
    if (record.externalServerVersion.empty() || record.ipAddresses.empty() || record.hostName.empty() ||
        record.serverKey.empty() || record.netCards.empty())
        return false;
    return std::all_of(record.netCards.begin(), record.netCards.end(), [](const LocalNetCardDataInfo &card) {
        return !card.localIP.empty() && !card.localIPMask.empty();
    });
}

} // namespace INTER_ST
