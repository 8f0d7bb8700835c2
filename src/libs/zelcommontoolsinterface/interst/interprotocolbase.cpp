#include "interprotocolbase.h"

namespace INTER_ST {

bool MSGType_IsValid(MSGType type)
{
    switch (type) {
    case MSG_Register_Request:
    case MSG_Register_Response:
    case MSG_UNRegister_Request:
    case MSG_UNRegister_Response:
    case MSG_Handshake_Request:
    case MSG_Handshake_Response:
    case MSG_ReconnectAllDevice_Request:
    case MSG_ReconnectAllDeviceBegin_Response:
    case MSG_ReconnectAllEquipmentComplete_Response:
    case MSG_Single_ReconnectDevice_Request:
    case MSG_Single_ReconnectDeviceBegin_Response:
    case MSG_Single_ReconnectDeviceComplete_Response:
    case MSG_AutoPushChangeDeviceList_Response:
    case MSG_Reserved_2012:
    case MSG_ProtolData_Request:
    case MSG_ProtolDataDoing_Response:
    case MSG_ProtolData_Response:
    case MSG_ProtolDataFile_Request:
    case MSG_ProtolDataFileDoing_Response:
    case MSG_ProtolDataFile_Response:
    case MSG_ModifyBaudRate_Request:
    case MSG_Reserved_5002:
    case MSG_SpecialProtolDataStartOrEnd_Request:
    case MSG_SpecialProtolDataStartOrEnd_Response:
    case MSG_ModifyDeviceIp_Request:
    case MSG_ModifyDeviceIp_Response:
    case MSG_DeviceAutoReport_Response:
    case MSG_CancelClientAllsend_Request:
    case MSG_CancelClientAllRequest_Response:
    case MSG_CancelClientRequestByPort_Request:
    case MSG_CancelClientRequestByPort_Response:
    case MSG_CombinationPackage_Request:
    case MSG_CombinationPackage_Response:
    case MSG_ExclusiveDevice_Request:
    case MSG_ExclusiveDevice_Response:
    case MSG_EnabledLocalServerHLHTRequest:
    case MSG_EnabledLocalServerHLHTResponse:
        return true;
    default:
        // Includes the server status notice (1008) and the exit request (10021).
        return false;
    }
}

bool StartOrEnd_IsValid(int value)
{
    return value == SpecialStart || value == SpecialEnd;
}

bool MsgSourceType_IsValid(em_MsgSourceType source)
{
    return source >= MsgSource_Client && source <= MsgSource_UndeliveredStart;
}

bool LinkType_IsValid(emLinkType type)
{
    return type >= LinkType_LAN && type <= LinkType_COM;
}

InterProtocolBase::InterProtocolBase(MSGType type)
    : msgtype_(type)
{
}

InterProtocolBase::~InterProtocolBase() = default;

bool InterProtocolBase::checkParaVaild() const
{
    return MSGType_IsValid(msgtype_) && !packagekey_.empty() && MsgSourceType_IsValid(msgSourceType_);
}

std::string InterProtocolBase::get_MemberVariableString() const
{
    std::string text;
    text += ", msgtype_: " + std::to_string(static_cast<int32_t>(msgtype_));
    text += ", packagekey_: " + packagekey_;
    text += ", proxyLabelNo: " + std::to_string(static_cast<int32_t>(static_cast<uint32_t>(proxyLabelNo)));
    text += ", msgSourceType_: " + std::to_string(static_cast<int32_t>(msgSourceType_));
    text += ", bIsSubPackageOfCombination(bool): ";
    text += bIsSubPackageOfCombination ? "1" : "0";
    return text;
}

Zel_Response::Zel_Response(MSGType type)
    : InterProtocolBase(type)
{
}

Zel_Response::~Zel_Response() = default;

} // namespace INTER_ST
