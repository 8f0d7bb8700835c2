#pragma once

#include "interprotocolbase.h"
#include "localnetcardinfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the server reports about devices and about itself; plain value records.
// Records that cross computers have a JSON form with a fixed key order
// (AjsonProtoProcess).
namespace INTER_ST {

struct ZELCOMMONTOOLSINTERFACE_EXPORT LocalNetCardDataInfo
{
    std::string localIP;
    std::string localIPMask;
    std::string localIPGateway;

    // The gateway is not compared.
    bool operator==(const LocalNetCardDataInfo &other) const;
    bool operator!=(const LocalNetCardDataInfo &other) const { return !(*this == other); }

    // The address of the first local card whose gateway text equals remoteCard's (two
    // empty texts are equal): computers are taken to share a segment when their cards
    // name one gateway. localIp is left alone when none matches. This card is not used.
    void getLocalEndpointIp(const LocalNetCardDataInfo &remoteCard, const std::vector<LocalNetCardDataInfo> &localCards,
                            std::string &localIp) const;
};

struct ZELCOMMONTOOLSINTERFACE_EXPORT ZelServerInfo
{
    int32_t interVersion = 0;
    std::string externalServerVersion;
    std::vector<std::string> ipAddresses;
    std::string hostName;
    std::string serverKey;
    // Monotonic milliseconds of the last record received from that server; 0 locally.
    uint64_t lastRemoteServerBroadcastTime = 0;
    bool isConnectDeviceOfRemoteZelServer = false;
    std::vector<LocalNetCardDataInfo> netCards;
    // For a record received from another server: the address it came from.
    std::string remoteNetCardIp;

    bool operator==(const ZelServerInfo &other) const;
    bool operator!=(const ZelServerInfo &other) const { return !(*this == other); }

    // The one-line debug text of the record; the receive address is not shown.
    std::string get_MemberVariableString() const;

    void updateNetCardDataInfo(const std::vector<LocalNetCardInfo> &cards);
    // Keeps only the first card whose address equals ip (and that address).
    void updateNetCardDataInfoEx(const std::vector<LocalNetCardInfo> &cards, const std::string &ip);
};

struct ZELCOMMONTOOLSINTERFACE_EXPORT ST_LanAdditionalInfo
{
    std::string communicationIp;
    uint16_t communicationPort = 0;
    std::string subnetMask;
    std::string netGateway;
    std::string localNetCardIp;
    std::string deviceNetCardInterfaceName;

    bool operator==(const ST_LanAdditionalInfo &other) const;
    bool operator!=(const ST_LanAdditionalInfo &other) const { return !(*this == other); }
};

struct ZELCOMMONTOOLSINTERFACE_EXPORT ST_UsbAdditionalInfo
{
    std::string usbCommunicationName;

    bool operator==(const ST_UsbAdditionalInfo &other) const;
    bool operator!=(const ST_UsbAdditionalInfo &other) const { return !(*this == other); }
};

struct ZELCOMMONTOOLSINTERFACE_EXPORT ST_ComAdditionalInfo
{
    std::string comName;
    int32_t baudRate = 0;

    bool operator==(const ST_ComAdditionalInfo &other) const;
    bool operator!=(const ST_ComAdditionalInfo &other) const { return !(*this == other); }
};

struct ZELCOMMONTOOLSINTERFACE_EXPORT ST_IPCAdditionalInfo
{
    std::string communicationIp;
    uint16_t communicationPort = 0;

    bool operator==(const ST_IPCAdditionalInfo &other) const;
    bool operator!=(const ST_IPCAdditionalInfo &other) const { return !(*this == other); }
};

// One device on a link.
struct ZELCOMMONTOOLSINTERFACE_EXPORT CascadeData
{
    std::string linkPortDesc;
    std::string cascadeDeviceKey;
    uint16_t moduleId = 0xFFFF;
    std::string firstSenderSN;
    uint16_t maxHugePacketLen = 512;
    std::string deviceProductName;
    double communicationProtocol = 0;
    std::string deviceMacAddr;
    emLinkType linkType = LinkType_Unknown;
    ST_LanAdditionalInfo lanAdditional;
    ST_UsbAdditionalInfo usbAdditional;
    ST_ComAdditionalInfo comAdditional;
    ST_IPCAdditionalInfo ipcAdditional;
    // Set for each device that answers in an identity pass.
    bool validFlag = false;
    // Position on the link, 0 for the first device.
    uint64_t cascadeIndex = 0;

    // The protocol version, the valid flag and the index are not compared.
    bool operator==(const CascadeData &other) const;
    bool operator!=(const CascadeData &other) const { return !(*this == other); }
    // The record's JSON text.
    std::string get_MemberVariableString() const;
};

// One device link with the devices cascaded behind it.
class ZELCOMMONTOOLSINTERFACE_EXPORT DevicePortData
{
public:
    DevicePortData() = default;
    DevicePortData(const DevicePortData &) = default;
    DevicePortData &operator=(const DevicePortData &) = default;
    virtual ~DevicePortData();

    // receiveLocalIp is not compared.
    bool operator==(const DevicePortData &other) const;
    bool operator!=(const DevicePortData &other) const { return !(*this == other); }
    // Same size, and every record of either list has an equal one in the other.
    bool isEqual_CascadeList(const std::vector<CascadeData> &other) const;
    bool checkMemberVarIsVaild() const;
    bool isDeviceBelongToIpaddr(const std::string &ip) const;

    ZelServerInfo serverInfo;
    // 0 new, 1 gone, 2 changed; -1 not set.
    int32_t devChangeType = -1;
    std::string serverKey;
    std::string deviceKey;
    std::string linkPortDesc;
    emLinkType linkType = LinkType_Unknown;
    std::vector<CascadeData> cascadeDatas;
    // For a record received from another server: the local card it came through.
    std::string receiveLocalIp;
};

// Device key to device link.
using DeviceDataMap = std::map<std::string, DevicePortData>;

} // namespace INTER_ST
