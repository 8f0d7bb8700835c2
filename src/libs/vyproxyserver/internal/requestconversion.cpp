#include "requestconversion.h"

#include <cstdint>

namespace VY::Proxy::Server {

namespace {

// The label is the client's signed package serial; a negative one stays negative.
std::uint64_t widenLabel(std::int32_t label)
{
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(label));
}

// The core holds timeouts in 64 bits; the bit pattern is the sign-widened value.
std::uint64_t widenTimeout(std::int32_t timeout)
{
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(timeout));
}

void fillCommon(const Rpc::ST_Package_Request_Header& header, INTER_ST::InterProtocolBase& message)
{
    message.proxyLabelNo = widenLabel(header.m_label);
    message.packagekey_ = header.m_strClientKey;
}

std::uint8_t byteOf(std::int8_t value)
{
    return static_cast<std::uint8_t>(value);
}

} // namespace

void makeThirdGenerationCommRequest_Data(const Rpc::ST_ProtoData_ThirdGenerationComm& frame,
                                         INTER_ST::ThirdGenerationCommRequest_Data& data)
{
    data.sourceAddress = byteOf(frame.m_sourceAddress);
    data.destinationAddress = byteOf(frame.m_destinationAddress);
    data.deviceType = byteOf(frame.m_deviceType);
    data.portAddress = byteOf(frame.m_portAddress);
    data.code = byteOf(frame.m_code);
    data.reserved = byteOf(frame.m_reserved);
    data.boardAddress.append(frame.m_boardAddress);
    data.registerUnitAddress.append(frame.m_registerUnitAddress);
    data.data.append(frame.m_data);
    // Negative lengths are refused before conversion.
    data.validDataLength = frame.m_validDataLength < 0 ? 0 : static_cast<std::size_t>(frame.m_validDataLength);
}

void makeRegisterRequest(const Rpc::ST_Register_Request& record,
                         const std::shared_ptr<INTER_ST::Register_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->connectionKey = record.m_strConnectionKey;
    for (const auto& ip : record.m_client_ipSet)
        message->clientIpSet.insert(ip);
    // The port travels as the 16 bits of an unsigned value.
    message->clientPort = static_cast<std::uint16_t>(record.m_client_port);
    message->userName = record.m_userName;
    message->password = record.m_password;
    message->clientName = record.m_client_name;
    message->clientVersion = record.m_client_version;
    message->clientMacAddr = record.m_client_MACAddr;
    message->clientOsName = record.m_client_OSName;
}

void makeUnregisterRequest(const Rpc::ST_UnRegister_Request& record,
                           const std::shared_ptr<INTER_ST::UNRegister_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->userName = record.m_userName;
    message->password = record.m_password;
    message->connectionKey = record.m_strConnectionKey;
}

void makeHandShakeRequest(const Rpc::ST_HandShake_Request& record,
                          const std::shared_ptr<INTER_ST::Handshake_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->handshake = record.m_handshake;
}

void makeSingleReconnectRequest(const Rpc::ST_ReConnectSingle_Request& record,
                                const std::shared_ptr<INTER_ST::Single_ReconnectDevice_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->deviceKey = record.m_strDeviceKey;
}

void makeReconnectAllRequest(const Rpc::ST_ReConnectAll_Request& record,
                             const std::shared_ptr<INTER_ST::ReconnectAllDevice_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
}

void makeProtoDataRequest(const Rpc::ST_ProtolData_Request& record, INTER_ST::ProtolData_Request& message)
{
    fillCommon(record.m_requstHeader, message);
    message.deviceKey = record.m_onePort_RequstInfo.m_strDeviceKey;
    message.protocolVersion = record.m_onePort_RequstInfo.m_strProtocalTag;
    message.packageReadWriteCode = byteOf(record.m_onePort_RequstInfo.m_nPackageRWType);
    message.timeout = widenTimeout(record.m_requstHeader.m_timeout);
    message.isRegisterAddrSelfIncreasing = record.m_bIsRegisterAddrSelfIncreasing;
    makeThirdGenerationCommRequest_Data(record.m_hxcrd, message.thirdGenRequest);
}

void makeProtoDataRequest(const Rpc::ST_ProtolData_Request& record,
                          const std::shared_ptr<INTER_ST::ProtolData_Request>& message)
{
    makeProtoDataRequest(record, *message);
}

void makeProtoDataFileRequest(const Rpc::ST_ProtolDataFile_Request& record,
                              const std::shared_ptr<INTER_ST::ProtolDataFile_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->deviceKey = record.m_onePort_RequstInfo.m_strDeviceKey;
    message->protocolVersion = record.m_onePort_RequstInfo.m_strProtocalTag;
    message->packageReadWriteCode = byteOf(record.m_onePort_RequstInfo.m_nPackageRWType);
    message->timeout = widenTimeout(record.m_requstHeader.m_timeout);
    message->isRegisterAddrSelfIncreasing = record.m_bIsRegisterAddrSelfIncreasing;
    message->filePath = record.m_strFilePath;
    makeThirdGenerationCommRequest_Data(record.m_hxcrd, message->thirdGenRequest);
}

void makeSpecialProtoDataStarOrEndRequest(const Rpc::ST_ProtolDataStartOrEnd_Request& record,
                                          const std::shared_ptr<INTER_ST::SpecialProtolDataStartOrEnd_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->deviceKey = record.m_strDeviceKey;
    message->specialMsgId = static_cast<std::int64_t>(record.m_nSpecailMsgId);
    // Widened with its sign: a flag byte of 0xFF arrives as -1.
    message->startOrEnd = static_cast<std::int32_t>(record.m_nStartOrEndFlag);
    message->specialEndTimeout = static_cast<std::int64_t>(record.m_specialEndFlagTimeOut);
    message->enabledForAllPorts = record.m_bIsEnabledSpecialPackForAllPort;
}

void makeModifyDeviceIpRequest(const Rpc::ST_ModifyDeviceIP_Request& record,
                               const std::shared_ptr<INTER_ST::ModifyDeviceIp_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->deviceKey = record.m_onePort_RequstInfo.m_strDeviceKey;
    message->protocolVersion = record.m_onePort_RequstInfo.m_strProtocalTag;
    message->packageReadWriteCode = byteOf(record.m_onePort_RequstInfo.m_nPackageRWType);
    message->timeout = widenTimeout(record.m_requstHeader.m_timeout);
    message->newIpAddr = record.m_strNewIpAddr;
    makeThirdGenerationCommRequest_Data(record.m_hxcrd, message->thirdGenRequest);
}

void makeCancelClientAllSendRequest(const Rpc::ST_CancelAllPortMsg_Request& record,
                                    const std::shared_ptr<INTER_ST::CancelClientAllsend_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
}

void makeCancelClientRequestByPortRequest(const Rpc::ST_CancelOnePortMsg_Request& record,
                                          const std::shared_ptr<INTER_ST::CancelClientRequestByPort_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->deviceKey = record.m_strDeviceKey;
}

void makeCombinationPackage_Request(const Rpc::ST_CombinationPackage_Request& record,
                                    const std::shared_ptr<INTER_ST::CombinationPackage_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->dataRequests.reserve(record.m_list_requestData.size());
    for (const auto& element : record.m_list_requestData) {
        INTER_ST::ProtolData_Request request;
        makeProtoDataRequest(element, request);
        message->dataRequests.push_back(std::move(request));
    }
}

void makeDeviceExclusive_Request(const Rpc::ST_MakeDeviceExclusive_Request& record,
                                 const std::shared_ptr<INTER_ST::ExclusiveDevice_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->deviceKey = record.m_strDeviceKey;
    message->makeExclusive = record.m_bMakeDeviceExclusive ? 1 : 0;
    message->timeout = widenTimeout(record.m_requstHeader.m_timeout);
}

void makeEnableLocalServerHLHT_Request(const Rpc::ST_EnabledLocalServerHLHT& record,
                                       const std::shared_ptr<INTER_ST::EnabledLocalServerHLHTRequest>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->isEnabledHLHT = record.m_bIsEnabledHLHT;
}

void makeModifyComBaudRatePackage_Request(const Rpc::ST_ModifyComBaudRate_Request& record,
                                          const std::shared_ptr<INTER_ST::ModifyBaudRate_Request>& message)
{
    fillCommon(record.m_requstHeader, *message);
    message->deviceKey = record.m_strDeviceKey;
    message->baudRate = record.m_nNewBaudRate;
}

} // namespace VY::Proxy::Server
