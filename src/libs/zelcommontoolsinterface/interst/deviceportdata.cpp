/*
 * Comparison, validity checks and debug texts for the device and server records, with helpers that
 * fill in or match network cards. Equality is built up from the inner records: DevicePortData
 * compares its ZelServerInfo and its CascadeData list, and these compare their own parts. A field
 * left out of an inner comparison therefore goes unnoticed in the outer ones too. The records hold
 * no locks, so threads that share one must synchronise themselves.
 */
#include "deviceportdata.h"

#include "ajsonprotoprocess.h"

#include <algorithm>

namespace INTER_ST {

bool LocalNetCardDataInfo::operator==(const LocalNetCardDataInfo &other) const
{
    return localIP == other.localIP && localIPMask == other.localIPMask;
}

void LocalNetCardDataInfo::getLocalEndpointIp(const LocalNetCardDataInfo &remoteCard,
                                              const std::vector<LocalNetCardDataInfo> &localCards,
                                              std::string &localIp) const
{
    for (const LocalNetCardDataInfo &card : localCards) {
        // The first match wins, so the order of localCards decides when several cards name the
        // same gateway.
        if (card.localIPGateway == remoteCard.localIPGateway) {
            localIp = card.localIP;
            return;
        }
    }
}

// Each address is followed by "-", the last one too, so the addresses a and b read "a-b-". Cards
// are shown without their gateway.
std::string ZelServerInfo::get_MemberVariableString() const
{
    std::string text = " interVersion: " + std::to_string(interVersion);
    text += ", externalServerVersion: " + externalServerVersion;
    text += ", netCardIpList: ";
    for (const std::string &address : ipAddresses)
        text += address + "-";
    text += ", HostName: " + hostName;
    text += ", LastRemoteServerBroadcastTime: " + std::to_string(lastRemoteServerBroadcastTime);
    text += ", ServerKey: " + serverKey;
    text += ", IsSyncRemoteServerDevice(bool): ";
    text += isConnectDeviceOfRemoteZelServer ? "1" : "0";
    text += ", netCardDataInfoVec: [ ";
    for (const LocalNetCardDataInfo &card : netCards)
        text += ", localIP: " + card.localIP + ", localIPMask: " + card.localIPMask + "; ";
    text += "]";
    return text;
}

// The broadcast time counts, so two records that differ only in when they were last heard are
// unequal. Addresses and cards must also be in the same order, but a changed gateway makes no
// difference.
bool ZelServerInfo::operator==(const ZelServerInfo &other) const
{
    return interVersion == other.interVersion && externalServerVersion == other.externalServerVersion &&
           ipAddresses == other.ipAddresses && hostName == other.hostName && serverKey == other.serverKey &&
           lastRemoteServerBroadcastTime == other.lastRemoteServerBroadcastTime &&
           isConnectDeviceOfRemoteZelServer == other.isConnectDeviceOfRemoteZelServer &&
           netCards == other.netCards && remoteNetCardIp == other.remoteNetCardIp;
}

// Replaces the cards only; ipAddresses stays as it was.
void ZelServerInfo::updateNetCardDataInfo(const std::vector<LocalNetCardInfo> &cards)
{
    netCards.clear();
    for (const LocalNetCardInfo &card : cards)
        netCards.push_back(LocalNetCardDataInfo{card.ip, card.mask, card.gateway});
}

// When no card has this address both lists end up empty, and checkMemberVarIsVaild() then refuses
// the link that holds this record. ip must not refer to a string inside this record's lists,
// because they are cleared before it is read.
void ZelServerInfo::updateNetCardDataInfoEx(const std::vector<LocalNetCardInfo> &cards, const std::string &ip)
{
    ipAddresses.clear();
    netCards.clear();
    const auto card = std::find_if(cards.begin(), cards.end(), [&ip](const LocalNetCardInfo &c) { return c.ip == ip; });
    if (card == cards.end())
        return;
    ipAddresses.push_back(card->ip);
    netCards.push_back(LocalNetCardDataInfo{card->ip, card->mask, card->gateway});
}

bool ST_LanAdditionalInfo::operator==(const ST_LanAdditionalInfo &other) const
{
    return communicationIp == other.communicationIp && communicationPort == other.communicationPort &&
           subnetMask == other.subnetMask && netGateway == other.netGateway &&
           localNetCardIp == other.localNetCardIp && deviceNetCardInterfaceName == other.deviceNetCardInterfaceName;
}

bool ST_UsbAdditionalInfo::operator==(const ST_UsbAdditionalInfo &other) const
{
    return usbCommunicationName == other.usbCommunicationName;
}

bool ST_ComAdditionalInfo::operator==(const ST_ComAdditionalInfo &other) const
{
    return comName == other.comName && baudRate == other.baudRate;
}

bool ST_IPCAdditionalInfo::operator==(const ST_IPCAdditionalInfo &other) const
{
    return communicationIp == other.communicationIp && communicationPort == other.communicationPort;
}

bool CascadeData::operator==(const CascadeData &other) const
{
    return linkPortDesc == other.linkPortDesc && cascadeDeviceKey == other.cascadeDeviceKey &&
           moduleId == other.moduleId && firstSenderSN == other.firstSenderSN &&
           maxHugePacketLen == other.maxHugePacketLen && deviceProductName == other.deviceProductName &&
           deviceMacAddr == other.deviceMacAddr && linkType == other.linkType &&
           lanAdditional == other.lanAdditional && usbAdditional == other.usbAdditional &&
           comAdditional == other.comAdditional && ipcAdditional == other.ipcAdditional;
}

std::string CascadeData::get_MemberVariableString() const
{
    std::string text;
    std::string error;
    // encode() has no failure case, so its result and the error text can be ignored.
    AjsonProtoProcess().encode(text, *this, error);
    return text;
}

DevicePortData::~DevicePortData() = default;

// The order of the cascaded devices does not matter, unlike the order of the server's addresses
// and cards. serverInfo brings in its broadcast time.
bool DevicePortData::operator==(const DevicePortData &other) const
{
    return linkPortDesc == other.linkPortDesc && deviceKey == other.deviceKey && serverInfo == other.serverInfo &&
           devChangeType == other.devChangeType && linkType == other.linkType &&
           isEqual_CascadeList(other.cascadeDatas) && serverKey == other.serverKey;
}

bool DevicePortData::isEqual_CascadeList(const std::vector<CascadeData> &other) const
{
    if (cascadeDatas.size() != other.size())
        return false;
    auto allFound = [](const std::vector<CascadeData> &from, const std::vector<CascadeData> &in) {
        return std::all_of(from.begin(), from.end(), [&in](const CascadeData &record) {
            return std::find(in.begin(), in.end(), record) != in.end();
        });
    };
    // Both directions are needed: [A, A] against [A, B] passes the first, as A is found, and fails
    // the second, as B is not. Repeats are not counted, so [A, A, B] equals [A, B, B]. The work
    // grows with the square of the list length.
    return allFound(cascadeDatas, other) && allFound(other, cascadeDatas);
}

// True when the fields a complete report needs are filled in. A card may lack its gateway, and the
// link's own serverKey is not looked at, only the one in serverInfo.
bool DevicePortData::checkMemberVarIsVaild() const
{
    if (serverInfo.externalServerVersion.empty() || serverInfo.ipAddresses.empty() || serverInfo.hostName.empty() ||
        serverInfo.serverKey.empty() || serverInfo.netCards.empty())
        return false;
    for (const LocalNetCardDataInfo &card : serverInfo.netCards) {
        if (card.localIP.empty() || card.localIPMask.empty())
            return false;
    }
    // Only -1 is refused as a change type; other values pass. At least one cascaded device is
    // required for each kind of change, a link that is gone included.
    return devChangeType != -1 && !deviceKey.empty() && !linkPortDesc.empty() && LinkType_IsValid(linkType) &&
           !cascadeDatas.empty();
}

// One matching device is enough, and an empty list gives false. The comparison is of plain text,
// so an empty ip matches a device whose localNetCardIp was never set.
bool DevicePortData::isDeviceBelongToIpaddr(const std::string &ip) const
{
    return std::any_of(cascadeDatas.begin(), cascadeDatas.end(),
                       [&ip](const CascadeData &record) { return record.lanAdditional.localNetCardIp == ip; });
}

} // namespace INTER_ST
