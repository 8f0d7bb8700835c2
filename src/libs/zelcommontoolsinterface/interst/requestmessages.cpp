#include "requestmessages.h"

#include "zellog.h"

#include <cstdio>
#include <cstring>

namespace INTER_ST {

namespace {

// Device keys, ports and tags come from clients and may carry a NUL.
std::string upToNul(const std::string &text)
{
    return std::string(text.c_str(), std::strlen(text.c_str()));
}

std::string frameText(const ThirdGenerationCommRequest_Data &frame)
{
    char text[1024];
    std::snprintf(text, sizeof text,
                  "[Source Address]: %x,[Destination Address]: %x, [Device Type]: %d, [Port Address]: %x, "
                  "[Board Address]: %x, [Register Unit Address]: %x, [code]: %d, [validDataLength]: %zd, "
                  "[Data Size]: %zd",
                  frame.sourceAddress, frame.destinationAddress, frame.deviceType, frame.portAddress,
                  boardAddressValue(frame.boardAddress), registerAddressValue(frame.registerUnitAddress), frame.code,
                  frame.validDataLength, frame.data.size());
    return text;
}

} // namespace

Register_Request::Register_Request()
    : InterProtocolBase(MSG_Register_Request)
{
}

Register_Request::~Register_Request() = default;

std::string Register_Request::get_MemberVariableString() const
{
    // Begins with a full-width comma in the GBK code page, as the log readers expect.
    std::string text = "\xA3\xAC client_ipSet: ";
    for (const std::string &ip : clientIpSet)
        text += ip + " ";
    text += ", UserName: " + userName;
    text += ", Client_name: " + clientName;
    text += ", Client_version: " + clientVersion;
    text += ", Client_MACAddr: " + clientMacAddr;
    text += ", Client_OSName: " + clientOsName;
    return text;
}

UNRegister_Request::UNRegister_Request()
    : InterProtocolBase(MSG_UNRegister_Request)
{
}

UNRegister_Request::~UNRegister_Request() = default;

std::string UNRegister_Request::get_MemberVariableString() const
{
    return InterProtocolBase::get_MemberVariableString() + ", UserName: " + userName +
           ", ClientConnectionKey: " + connectionKey;
}

Handshake_Request::Handshake_Request()
    : InterProtocolBase(MSG_Handshake_Request)
{
}

Handshake_Request::~Handshake_Request() = default;

ReconnectAllDevice_Request::ReconnectAllDevice_Request()
    : InterProtocolBase(MSG_ReconnectAllDevice_Request)
{
}

ReconnectAllDevice_Request::~ReconnectAllDevice_Request() = default;

Single_ReconnectDevice_Request::Single_ReconnectDevice_Request()
    : InterProtocolBase(MSG_Single_ReconnectDevice_Request)
{
}

Single_ReconnectDevice_Request::~Single_ReconnectDevice_Request() = default;

ProtolData_Request::ProtolData_Request()
    : InterProtocolBase(MSG_ProtolData_Request)
{
}

ProtolData_Request::~ProtolData_Request() = default;

std::string ProtolData_Request::get_MemberVariableString() const
{
    std::string text = InterProtocolBase::get_MemberVariableString();
    text += ", LinkPortDesc: " + upToNul(linkPortDesc);
    text += ", Devicekey: " + upToNul(deviceKey);
    text += ", Timeout: " + std::to_string(timeout);
    text += ", ProtocolVersion: " + upToNul(protocolVersion);
    text += ", PackageReadWriteCode: " + std::to_string(packageReadWriteCode);
    text += ", IsRegisterAddrSelfIncreasing(bool): ";
    text += isRegisterAddrSelfIncreasing ? "1" : "0";
    text += frameText(thirdGenRequest);
    return text;
}

ProtolDataFile_Request::ProtolDataFile_Request()
    : InterProtocolBase(MSG_ProtolDataFile_Request)
{
}

ProtolDataFile_Request::~ProtolDataFile_Request() = default;

void ProtolDataFile_Request::printDataInfo() const
{
    const ThirdGenerationCommRequest_Data &frame = thirdGenRequest;
    ZEL_LOG_DEBUG("------------------------------------[Devicekey]: %s, [Msgtype]: %d, [ProxyLabelNo]: %lu, "
                  "[PackageKey]: %s, [MsgSourceType]: %d, [Timeout]: %lu, [FilePath]: %s, [ProtocolVersion]: %s, "
                  "[PackageReadWriteCode]: %d, [IsRegisterAddrSelfIncreasing]: %d, [Source Address]: %x, "
                  "[Destination Address]: %x, [Device Type]: %d, [Port Address]: %x, [Board Address]: %x, "
                  "[Register Unit Address]: %x, [code]: %d, [validDataLength]: %lu, [Data Size]: %lu",
                  deviceKey.c_str(), static_cast<int>(msgtype_), static_cast<unsigned long>(proxyLabelNo),
                  packagekey_.c_str(), static_cast<int>(msgSourceType_), static_cast<unsigned long>(timeout),
                  filePath.c_str(), protocolVersion.c_str(), packageReadWriteCode,
                  isRegisterAddrSelfIncreasing ? 1 : 0, static_cast<unsigned>(frame.sourceAddress),
                  static_cast<unsigned>(frame.destinationAddress), frame.deviceType,
                  static_cast<unsigned>(frame.portAddress), static_cast<unsigned>(boardAddressValue(frame.boardAddress)),
                  static_cast<unsigned>(registerAddressValue(frame.registerUnitAddress)), frame.code,
                  static_cast<unsigned long>(frame.validDataLength), static_cast<unsigned long>(frame.data.size()));
}

ModifyBaudRate_Request::ModifyBaudRate_Request()
    : InterProtocolBase(MSG_ModifyBaudRate_Request)
{
}

ModifyBaudRate_Request::~ModifyBaudRate_Request() = default;

SpecialProtolDataStartOrEnd_Request::SpecialProtolDataStartOrEnd_Request()
    : InterProtocolBase(MSG_SpecialProtolDataStartOrEnd_Request)
{
}

SpecialProtolDataStartOrEnd_Request::~SpecialProtolDataStartOrEnd_Request() = default;

std::string SpecialProtolDataStartOrEnd_Request::get_MemberVariableString() const
{
    std::string text = InterProtocolBase::get_MemberVariableString();
    text += ", DeviceKey: " + deviceKey;
    text += ", SpecailmsgId: " + std::to_string(static_cast<uint64_t>(specialMsgId));
    text += ", StartOrEnd: " + std::to_string(startOrEnd);
    text += ", SpecailPackageEndTimeOut: " + std::to_string(static_cast<uint64_t>(specialEndTimeout));
    text += ", IsEnabledSpecialPackForAllPort(bool): ";
    text += enabledForAllPorts ? "1" : "0";
    return text;
}

ModifyDeviceIp_Request::ModifyDeviceIp_Request()
    : InterProtocolBase(MSG_ModifyDeviceIp_Request)
{
}

ModifyDeviceIp_Request::~ModifyDeviceIp_Request() = default;

CancelClientAllsend_Request::CancelClientAllsend_Request()
    : InterProtocolBase(MSG_CancelClientAllsend_Request)
{
}

CancelClientAllsend_Request::~CancelClientAllsend_Request() = default;

CancelClientRequestByPort_Request::CancelClientRequestByPort_Request()
    : InterProtocolBase(MSG_CancelClientRequestByPort_Request)
{
}

CancelClientRequestByPort_Request::~CancelClientRequestByPort_Request() = default;

CombinationPackage_Request::CombinationPackage_Request()
    : InterProtocolBase(MSG_CombinationPackage_Request)
{
}

CombinationPackage_Request::~CombinationPackage_Request() = default;

bool CombinationPackage_Request::checkParaVaild() const
{
    return InterProtocolBase::checkParaVaild() && (!dataRequests.empty() || !fileRequests.empty());
}

ExclusiveDevice_Request::ExclusiveDevice_Request()
    : InterProtocolBase(MSG_ExclusiveDevice_Request)
{
}

ExclusiveDevice_Request::~ExclusiveDevice_Request() = default;

void ExclusiveDevice_Request::printDataInfo() const
{
    ZEL_LOG_DEBUG("------------------------------------%s,[devicekey]: %s, [timeout] : %lu, [IsMakeDeviceExclusive] : "
                  "%d \n------------------------------------",
                  InterProtocolBase::get_MemberVariableString().c_str(), deviceKey.c_str(),
                  static_cast<unsigned long>(timeout), makeExclusive);
}

EnabledLocalServerHLHTRequest::EnabledLocalServerHLHTRequest()
    : InterProtocolBase(MSG_EnabledLocalServerHLHTRequest)
{
}

EnabledLocalServerHLHTRequest::~EnabledLocalServerHLHTRequest() = default;

ExitZelServerRequest::ExitZelServerRequest()
    : InterProtocolBase(MSG_ExitZelServerRequest)
{
}

ExitZelServerRequest::~ExitZelServerRequest() = default;

} // namespace INTER_ST
