#include "responsemessages.h"

#include <cstdio>

namespace INTER_ST {

Register_Response::Register_Response()
    : Zel_Response(MSG_Register_Response)
{
}

Register_Response::~Register_Response() = default;

UNRegister_Response::UNRegister_Response()
    : Zel_Response(MSG_UNRegister_Response)
{
}

UNRegister_Response::~UNRegister_Response() = default;

Handshake_Response::Handshake_Response()
    : Zel_Response(MSG_Handshake_Response)
{
}

Handshake_Response::~Handshake_Response() = default;

ServerConnectStatus_Response::ServerConnectStatus_Response()
    : InterProtocolBase(MSG_ServerConnectStatus_Response)
{
}

ServerConnectStatus_Response::~ServerConnectStatus_Response() = default;

ReconnectAllDeviceBegin_Response::ReconnectAllDeviceBegin_Response()
    : Zel_Response(MSG_ReconnectAllDeviceBegin_Response)
{
}

ReconnectAllDeviceBegin_Response::~ReconnectAllDeviceBegin_Response() = default;

ReconnectAllEquipmentComplete_Response::ReconnectAllEquipmentComplete_Response()
    : Zel_Response(MSG_ReconnectAllEquipmentComplete_Response)
{
}

ReconnectAllEquipmentComplete_Response::~ReconnectAllEquipmentComplete_Response() = default;

Single_ReconnectDeviceBegin_Response::Single_ReconnectDeviceBegin_Response()
    : Zel_Response(MSG_Single_ReconnectDeviceBegin_Response)
{
}

Single_ReconnectDeviceBegin_Response::~Single_ReconnectDeviceBegin_Response() = default;

Single_ReconnectDeviceComplete_Response::Single_ReconnectDeviceComplete_Response()
    : Zel_Response(MSG_Single_ReconnectDeviceComplete_Response)
{
}

Single_ReconnectDeviceComplete_Response::~Single_ReconnectDeviceComplete_Response() = default;

AutoPushChangeDeviceList_Response::AutoPushChangeDeviceList_Response()
    : Zel_Response(MSG_AutoPushChangeDeviceList_Response)
{
}

AutoPushChangeDeviceList_Response::~AutoPushChangeDeviceList_Response() = default;

ProtolDataDoing_Response::ProtolDataDoing_Response()
    : Zel_Response(MSG_ProtolDataDoing_Response)
{
}

ProtolDataDoing_Response::~ProtolDataDoing_Response() = default;

ProtolData_Response::ProtolData_Response()
    : Zel_Response(MSG_ProtolData_Response)
{
}

ProtolData_Response::~ProtolData_Response() = default;

ProtolDataFileDoing_Response::ProtolDataFileDoing_Response()
    : Zel_Response(MSG_ProtolDataFileDoing_Response)
{
}

ProtolDataFileDoing_Response::~ProtolDataFileDoing_Response() = default;

ProtolDataFile_Response::ProtolDataFile_Response()
    : Zel_Response(MSG_ProtolDataFile_Response)
{
}

ProtolDataFile_Response::~ProtolDataFile_Response() = default;

SpecialProtolDataStartOrEnd_Response::SpecialProtolDataStartOrEnd_Response()
    : Zel_Response(MSG_SpecialProtolDataStartOrEnd_Response)
{
}

SpecialProtolDataStartOrEnd_Response::~SpecialProtolDataStartOrEnd_Response() = default;

ModifyDeviceIp_Response::ModifyDeviceIp_Response()
    : Zel_Response(MSG_ModifyDeviceIp_Response)
{
}

ModifyDeviceIp_Response::~ModifyDeviceIp_Response() = default;

DeviceAutoReport_Response::DeviceAutoReport_Response()
    : Zel_Response(MSG_DeviceAutoReport_Response)
{
}

DeviceAutoReport_Response::~DeviceAutoReport_Response() = default;

CancelClientAllRequest_Response::CancelClientAllRequest_Response()
    : Zel_Response(MSG_CancelClientAllRequest_Response)
{
}

CancelClientAllRequest_Response::~CancelClientAllRequest_Response() = default;

CancelClientRequestByPort_Response::CancelClientRequestByPort_Response()
    : Zel_Response(MSG_CancelClientRequestByPort_Response)
{
}

CancelClientRequestByPort_Response::~CancelClientRequestByPort_Response() = default;

CombinationPackage_Response::CombinationPackage_Response()
    : Zel_Response(MSG_CombinationPackage_Response)
{
}

CombinationPackage_Response::~CombinationPackage_Response() = default;

ExclusiveDevice_Response::ExclusiveDevice_Response()
    : Zel_Response(MSG_ExclusiveDevice_Response)
{
}

ExclusiveDevice_Response::~ExclusiveDevice_Response() = default;

EnabledLocalServerHLHTResponse::EnabledLocalServerHLHTResponse()
    : Zel_Response(MSG_EnabledLocalServerHLHTResponse)
{
}

EnabledLocalServerHLHTResponse::~EnabledLocalServerHLHTResponse() = default;

std::string ProtolData_Response::get_MemberVariableString() const
{
    std::string text = InterProtocolBase::get_MemberVariableString();
    text += ", DeviceKey: " + std::string(deviceKey.c_str());
    text += ", ProtocolVersion: " + std::string(protocolVersion.c_str());
    text += ", PackageReadWriteCode: " + std::to_string(packageReadWriteCode);
    const ThirdGenerationCommResponse_Data &frame = thirdGenResponse;
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer,
                  "[ACK]: %d, [Labels]: %d, [Source Address]: %x, [Destination Address]: %x, [Device Type]: %d, "
                  "[Port Address]: %x, [Board Address]: %x, [Register Unit Address]: %x, [code]: %d, "
                  "[validDataLength]: %zd, [Data Size]: %zd",
                  frame.ack, frame.labels, frame.sourceAddress, frame.destinationAddress, frame.deviceType,
                  frame.portAddress, boardAddressValue(frame.boardAddress),
                  registerAddressValue(frame.registerUnitAddress), frame.code, frame.validDataLength,
                  frame.data.size());
    text += buffer;
    return text;
}

} // namespace INTER_ST
