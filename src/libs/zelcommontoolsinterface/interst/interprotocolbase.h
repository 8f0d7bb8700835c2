#pragma once

#include "zelcommontoolsinterface_global.h"

#include <cstdint>
#include <memory>
#include <string>

// The server's internal messages: every client request and every answer travels
// between the RPC endpoint, the interconnection and the core as one of these, held
// by shared pointers and freed by the last holder. Plain value classes with public
// members; a message is filled by one thread before it is handed on, then only read.
namespace INTER_ST {

enum MSGType : int32_t {
    MSG_Unknown = 0,
    MSG_Register_Request = 1001,
    MSG_Register_Response = 1002,
    MSG_UNRegister_Request = 1003,
    MSG_UNRegister_Response = 1004,
    MSG_Handshake_Request = 1005,
    MSG_Handshake_Response = 1006,
    MSG_ServerConnectStatus_Response = 1008,
    MSG_ReconnectAllDevice_Request = 2001,
    MSG_ReconnectAllDeviceBegin_Response = 2002,
    MSG_ReconnectAllEquipmentComplete_Response = 2004,
    MSG_Single_ReconnectDevice_Request = 2005,
    MSG_Single_ReconnectDeviceBegin_Response = 2006,
    MSG_Single_ReconnectDeviceComplete_Response = 2008,
    MSG_AutoPushChangeDeviceList_Response = 2010,
    MSG_Reserved_2012 = 2012,
    MSG_ProtolData_Request = 3001,
    MSG_ProtolDataDoing_Response = 3002,
    MSG_ProtolData_Response = 3004,
    MSG_ProtolDataFile_Request = 4001,
    MSG_ProtolDataFileDoing_Response = 4002,
    MSG_ProtolDataFile_Response = 4004,
    MSG_ModifyBaudRate_Request = 5001,
    MSG_Reserved_5002 = 5002,
    MSG_SpecialProtolDataStartOrEnd_Request = 6001,
    MSG_SpecialProtolDataStartOrEnd_Response = 6002,
    MSG_ModifyDeviceIp_Request = 7001,
    MSG_ModifyDeviceIp_Response = 7002,
    MSG_DeviceAutoReport_Response = 8002,
    MSG_CancelClientAllsend_Request = 9001,
    MSG_CancelClientAllRequest_Response = 9002,
    MSG_CancelClientRequestByPort_Request = 9003,
    MSG_CancelClientRequestByPort_Response = 9004,
    MSG_CombinationPackage_Request = 10001,
    MSG_CombinationPackage_Response = 10002,
    MSG_ExclusiveDevice_Request = 10011,
    MSG_ExclusiveDevice_Response = 10012,
    MSG_EnabledLocalServerHLHTRequest = 10013,
    MSG_EnabledLocalServerHLHTResponse = 10014,
    MSG_ExitZelServerRequest = 10021,
};

// Who made a message.
enum em_MsgSourceType : int32_t {
    MsgSource_Client = 0,
    MsgSource_PacketSort = 1,
    MsgSource_CascadeQuery = 2,
    MsgSource_DeviceNameQuery = 3,
    MsgSource_ConnectionCheck = 4,
    // The endpoint's own unregister when a client connection is lost: no answer.
    MsgSource_ConnectionLost = 5,
    MsgSource_DeviceAutoReport = 6,
    // The endpoint's end of a special mode whose start its client did not take the answer
    // of: it ends only the mode that start opened, and is not answered.
    MsgSource_UndeliveredStart = 7,
};

enum emLinkType : int32_t {
    LinkType_Unknown = -1,
    LinkType_LAN = 0,
    LinkType_USB = 1,
    LinkType_COM = 2,
};

// Start-or-end flag of special transfers.
enum em_StartOrEnd : int32_t {
    SpecialStart = 0,
    SpecialEnd = 1,
    SpecialNotSet = 255,
};

ZELCOMMONTOOLSINTERFACE_EXPORT bool MSGType_IsValid(MSGType type);
ZELCOMMONTOOLSINTERFACE_EXPORT bool StartOrEnd_IsValid(int value);
ZELCOMMONTOOLSINTERFACE_EXPORT bool MsgSourceType_IsValid(em_MsgSourceType source);
ZELCOMMONTOOLSINTERFACE_EXPORT bool LinkType_IsValid(emLinkType type);

class ZELCOMMONTOOLSINTERFACE_EXPORT InterProtocolBase
{
public:
    InterProtocolBase() = default;
    explicit InterProtocolBase(MSGType type);
    InterProtocolBase(const InterProtocolBase &) = default;
    InterProtocolBase &operator=(const InterProtocolBase &) = default;
    virtual ~InterProtocolBase();

    // Valid type, non-empty client key, valid source.
    bool checkParaVaild() const;
    // One-line text for log lines; begins with ", ".
    std::string get_MemberVariableString() const;

    MSGType msgtype_ = MSG_Unknown;
    // The client key the request came from or the answer goes to.
    std::string packagekey_;
    uint64_t proxyLabelNo = 0;
    em_MsgSourceType msgSourceType_ = MsgSource_Client;
    bool bIsSubPackageOfCombination = false;
    // A client request's share of what may wait for the devices: the share goes back
    // when the last copy of the request (or its parts) is gone. Empty for the rest.
    std::shared_ptr<void> queueShare;
};

using InterProtoBasePtr = std::shared_ptr<InterProtocolBase>;

// The result block of an answer; a fresh block is (52, 7, 255), success is (0, 1, 0).
struct Zel_ErrorCode
{
    int32_t packageResult = 52;
    int32_t commResult = 7;
    uint8_t ackResult = 255;
    // Free text, not passed to clients.
    std::string errorText;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT Zel_Response : public InterProtocolBase
{
public:
    Zel_Response() = default;
    explicit Zel_Response(MSGType type);
    ~Zel_Response() override;

    Zel_ErrorCode errorCode;
};

} // namespace INTER_ST
