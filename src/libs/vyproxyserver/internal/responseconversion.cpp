#include "responseconversion.h"

#include "zellog.h"

#include <cstdint>

namespace VY::Proxy::Server {

namespace {

// The header most replies share: the low 32 bits of the label and the three results.
void fillHeader(const INTER_ST::Zel_Response& message, Rpc::ST_Package_Response_Header& header)
{
    header.m_label = static_cast<std::int32_t>(static_cast<std::uint32_t>(message.proxyLabelNo));
    header.m_packageResult = static_cast<std::int16_t>(message.errorCode.packageResult);
    header.m_commResult = static_cast<std::int16_t>(message.errorCode.commResult);
    header.m_ackResult = static_cast<std::int16_t>(message.errorCode.ackResult);
}

std::int8_t signedByte(std::uint8_t value)
{
    return static_cast<std::int8_t>(value);
}

template <typename Message>
void fillPortInfo(const Message& message, Rpc::ST_OnePort_Response_Info& info)
{
    info.m_strDeviceKey = message.deviceKey;
    info.m_strProtocalTag = message.protocolVersion;
    info.m_nPackageRWType = signedByte(message.packageReadWriteCode);
}

void fillDeviceList(const std::vector<INTER_ST::DevicePortData>& ports, Rpc::ST_Device_List& list)
{
    list.m_list_deviceData.reserve(ports.size());
    for (const auto& port : ports) {
        Rpc::ST_OneDeviceInfoPort_Data record;
        makeOneDeviceInfoPortData(port, record);
        list.m_list_deviceData.push_back(std::move(record));
    }
}

} // namespace

void convertInterToThirdGenerationComm(const INTER_ST::ThirdGenerationCommResponse_Data& data,
                                       Rpc::ST_ProtoData_ThirdGenerationComm& frame)
{
    frame.m_sourceAddress = signedByte(data.sourceAddress);
    frame.m_destinationAddress = signedByte(data.destinationAddress);
    frame.m_deviceType = signedByte(data.deviceType);
    frame.m_portAddress = signedByte(data.portAddress);
    frame.m_code = signedByte(data.code);
    frame.m_reserved = signedByte(data.reserved);
    frame.m_boardAddress.append(data.boardAddress);
    frame.m_registerUnitAddress.append(data.registerUnitAddress);
    frame.m_data.append(data.data);
    frame.m_validDataLength = static_cast<std::int32_t>(data.validDataLength);
}

void setCascadeAdditionalInfo(const INTER_ST::CascadeData& cascade, Rpc::ST_Cascade_Data& record)
{
    switch (cascade.linkType) {
    case INTER_ST::LinkType_LAN: {
        auto& lan = record.m_lanAdditionalInfo;
        lan.m_strCommunicationIp = cascade.lanAdditional.communicationIp;
        lan.m_nCommunicationPort = static_cast<std::int16_t>(cascade.lanAdditional.communicationPort);
        lan.m_strSubnetMask = cascade.lanAdditional.subnetMask;
        lan.m_strNetGateway = cascade.lanAdditional.netGateway;
        lan.__set_m_strDeviceNetCardIp(cascade.lanAdditional.localNetCardIp);
        lan.__set_m_strDeviceNetCardInterfaceName(cascade.lanAdditional.deviceNetCardInterfaceName);
        break;
    }
    case INTER_ST::LinkType_USB:
    case INTER_ST::LinkType_COM:
    case INTER_ST::LinkType_Unknown:
        break;
    default:
        ZEL_LOG_ERROR("setCascadeAdditionalInfo ,unknown linkType:%d", static_cast<int>(cascade.linkType));
        break;
    }
}

void makeOneDeviceInfoPortData(const INTER_ST::DevicePortData& port, Rpc::ST_OneDeviceInfoPort_Data& record)
{
    record.m_strDeviceKey = port.deviceKey;
    record.m_strLinkPortDesc = port.linkPortDesc;
    // The port's network cards are those of the server record it carries.
    for (const auto& card : port.serverInfo.netCards)
        record.m_netCardList.insert(card.localIP);
    record.m_deviceTypeCount = static_cast<std::int32_t>(port.cascadeDatas.size());
    record.m_cascadelist.reserve(port.cascadeDatas.size());
    for (const auto& cascade : port.cascadeDatas) {
        Rpc::ST_Cascade_Data entry;
        entry.m_strLinkPortDesc = cascade.linkPortDesc;
        entry.m_strCascadeDevKey = cascade.cascadeDeviceKey;
        entry.m_moduleID = static_cast<std::int16_t>(cascade.moduleId);
        entry.m_firstSenderSN = cascade.firstSenderSN;
        entry.m_nMaxHugePacketLen = static_cast<std::int32_t>(cascade.maxHugePacketLen);
        entry.m_deviceMAC = cascade.deviceMacAddr;
        entry.m_linkType = static_cast<Rpc::emLinkType::type>(static_cast<std::int32_t>(cascade.linkType));
        // The version travels as an integer: the fraction is cut off.
        entry.__set_m_communicationProtocol(static_cast<std::int32_t>(cascade.communicationProtocol));
        setCascadeAdditionalInfo(cascade, entry);
        record.m_cascadelist.push_back(std::move(entry));
    }
}

void makeRegisterResponse(const std::shared_ptr<INTER_ST::Register_Response>& message,
                          Rpc::ST_Register_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    record.m_strConnectionKey = message->connectionKey;
    record.m_strServerVersion = message->serverVersion;
}

void makeUnregisterResponse(const std::shared_ptr<INTER_ST::UNRegister_Response>& message,
                            Rpc::ST_UnRegister_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    record.m_strConnectionKey = message->connectionKey;
}

void makeHandShakeResponse(const std::shared_ptr<INTER_ST::Handshake_Response>& message,
                           Rpc::ST_HandShake_Response& record)
{
    record.m_rspHeader.m_label = static_cast<std::int32_t>(static_cast<std::uint32_t>(message->proxyLabelNo));
    record.m_server_HandShake = message->handshake;
}

void makeServerConnectStatusResponse(const std::shared_ptr<INTER_ST::ServerConnectStatus_Response>& message,
                                     Rpc::ST_ServerConnectStatus_Response& record)
{
    record.m_clientKey = message->clientKey;
    record.m_connectionKey = message->connectionKey;
    record.m_serverName = message->serverName;
    record.m_serverVersion = message->serverVersion;
    record.m_serverStatus = message->serverStatus;
}

void makeReconnectAllDevicesBeginResponse(const std::shared_ptr<INTER_ST::ReconnectAllDeviceBegin_Response>& message,
                                          Rpc::ST_ReconnectAllDevicesBegin_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
}

void makeReconnectAllDevicesCompleteResponse(
    const std::shared_ptr<INTER_ST::ReconnectAllEquipmentComplete_Response>& message,
    Rpc::ST_ReconnectAllDevicesComplete_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    fillDeviceList(message->deviceList, record.m_deviceDataList);
}

void makeReconnectSingleDeviceBeginResponse(
    const std::shared_ptr<INTER_ST::Single_ReconnectDeviceBegin_Response>& message,
    Rpc::ST_ReconnectSingleDeviceBegin_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
}

void makeReconnectSingleDeviceCompleteResponse(
    const std::shared_ptr<INTER_ST::Single_ReconnectDeviceComplete_Response>& message,
    Rpc::ST_ReconnectSingleDeviceComplete_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    record.m_strDeviceKey = message->deviceKey;
    makeOneDeviceInfoPortData(message->portData, record.m_deviceData);
}

void makeAutoReportAllDevicesCompleteResponse(
    const std::shared_ptr<INTER_ST::AutoPushChangeDeviceList_Response>& message,
    Rpc::ST_AutoReportAllDevicesComplete_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    fillDeviceList(message->deviceList, record.m_deviceDataList);
}

void makeProtolDataDoingResponse(const std::shared_ptr<INTER_ST::ProtolDataDoing_Response>& message,
                                 Rpc::ST_ProtolDataDoing_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    fillPortInfo(*message, record.m_onePort_RspInfo);
    record.m_process = signedByte(message->process);
    record.__set_m_bIsSubPackageOfCombination(message->bIsSubPackageOfCombination ? 1 : 0);
}

void makeProtolDataResponse(const INTER_ST::ProtolData_Response& message, Rpc::ST_ProtolData_Response& record)
{
    fillHeader(message, record.m_rspHeader);
    fillPortInfo(message, record.m_onePort_RspInfo);
    record.__set_m_bIsSubPackageOfCombination(message.bIsSubPackageOfCombination ? 1 : 0);
    convertInterToThirdGenerationComm(message.thirdGenResponse, record.m_hxcrd);
}

void makeProtolDataFileDoingResponse(const std::shared_ptr<INTER_ST::ProtolDataFileDoing_Response>& message,
                                     Rpc::ST_ProtolDataFileDoing_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    fillPortInfo(*message, record.m_onePort_RspInfo);
    record.m_process = signedByte(message->process);
    record.m_filePath = message->filePath;
    record.__set_m_bIsSubPackageOfCombination(message->bIsSubPackageOfCombination ? 1 : 0);
}

void makeProtolDataFileResponse(const std::shared_ptr<INTER_ST::ProtolDataFile_Response>& message,
                                Rpc::ST_ProtolDataFile_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    fillPortInfo(*message, record.m_onePort_RspInfo);
    record.m_filePath = message->filePath;
    record.__set_m_bIsSubPackageOfCombination(message->bIsSubPackageOfCombination ? 1 : 0);
}

void makeProtolDataStartOrEndResponse(const std::shared_ptr<INTER_ST::SpecialProtolDataStartOrEnd_Response>& message,
                                      Rpc::ST_ProtolDataStartOrEnd_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    record.m_strDeviceKey = message->deviceKey;
}

void makeModifyDeviceIpResponse(const std::shared_ptr<INTER_ST::ModifyDeviceIp_Response>& message,
                                Rpc::ST_ModifyDeviceIp_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    fillPortInfo(*message, record.m_onePort_RspInfo);
    record.m_strNewIpAddr = message->newIpAddr;
    convertInterToThirdGenerationComm(message->thirdGenResponse, record.m_hxcrd);
}

void makeDeviceAutoReportResponse(const std::shared_ptr<INTER_ST::DeviceAutoReport_Response>& message,
                                  Rpc::ST_DeviceAutoReport_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    fillPortInfo(*message, record.m_onePort_RspInfo);
    convertInterToThirdGenerationComm(message->thirdGenResponse, record.m_hxcrd);
}

void makeCombinationPackageResponse(const std::shared_ptr<INTER_ST::CombinationPackage_Response>& message,
                                    Rpc::ST_CombinationPackage_Response& record)
{
    record.m_protoDataRsp_List.clear();
    record.m_protoDataRsp_List.reserve(message->dataResponses.size());
    for (const auto& response : message->dataResponses) {
        Rpc::ST_ProtolData_Response element;
        makeProtolDataResponse(response, element);
        element.__set_m_bIsSubPackageOfCombination(message->bIsSubPackageOfCombination ? 1 : 0);
        record.m_protoDataRsp_List.push_back(std::move(element));
    }
}

void makeDeviceExclusiveResponse(const std::shared_ptr<INTER_ST::ExclusiveDevice_Response>& message,
                                 Rpc::ST_MakeDeviceExclusive_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    record.m_rspHeader.m_strClientKey = message->packagekey_;
}

void makeEnableLocalServerHLHTResponse(const std::shared_ptr<INTER_ST::EnabledLocalServerHLHTResponse>& message,
                                       Rpc::ST_EnableLocalServerHLHT_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    record.m_rspHeader.m_strClientKey = message->packagekey_;
}

void makeModifyComBaudRateResponse(const std::shared_ptr<INTER_ST::Zel_Response>& message,
                                   Rpc::ST_ModifyComBaudRate_Response& record)
{
    fillHeader(*message, record.m_rspHeader);
    record.m_rspHeader.m_strClientKey = message->packagekey_;
}

} // namespace VY::Proxy::Server
