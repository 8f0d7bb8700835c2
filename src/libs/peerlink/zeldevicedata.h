#pragma once

#include "deviceportdata.h"
#include "peerlink_global.h"

#include <cstdint>
#include <string>

// Commands of the older interconnection form. 2 is not used; receivers ignore 6.
enum em_RemoteServerCmdType : int32_t {
    server_onLine = 0,
    server_offLine = 1,
    server_updateData = 3,
    server_singlePortReconnectRequest = 4,
    server_singlePortReconnectResponse = 5,
};

constexpr int32_t kIgnoredRemoteServerCmd = 6;

struct PEERLINK_EXPORT UdpDataInfo
{
    std::string deviceKey;
    // 0 the answering server has the device; -1 it has not, or the record is a request.
    int8_t requestResultType = -1;
};

// One datagram of the older form: the sender's server record, a device list, the
// command and the reconnect details.
struct PEERLINK_EXPORT ZelDeviceData
{
    INTER_ST::ZelServerInfo m_serverInfo;
    INTER_ST::DeviceDataMap m_devMap;
    em_RemoteServerCmdType m_remoteServerCmdType = server_onLine;
    UdpDataInfo m_udpDataInfo;

    // One line for the log; the device map's content is left out.
    std::string get_MemberVariableString() const;
};
