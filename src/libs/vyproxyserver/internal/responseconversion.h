#pragma once

// The core's reply messages into the records of the client callback service. Each
// converter fills a record the caller created with its defaults; fields it does not
// name keep their defaults. Conversions never fail.

#include "Response_types.h"

#include "responsemessages.h"

#include <memory>

namespace VY::Proxy::Server {

namespace Rpc = VY::Proxy::Comm::Interface;

void makeRegisterResponse(const std::shared_ptr<INTER_ST::Register_Response>& message,
                          Rpc::ST_Register_Response& record);
void makeUnregisterResponse(const std::shared_ptr<INTER_ST::UNRegister_Response>& message,
                            Rpc::ST_UnRegister_Response& record);
void makeHandShakeResponse(const std::shared_ptr<INTER_ST::Handshake_Response>& message,
                           Rpc::ST_HandShake_Response& record);
void makeServerConnectStatusResponse(const std::shared_ptr<INTER_ST::ServerConnectStatus_Response>& message,
                                     Rpc::ST_ServerConnectStatus_Response& record);
void makeReconnectAllDevicesBeginResponse(const std::shared_ptr<INTER_ST::ReconnectAllDeviceBegin_Response>& message,
                                          Rpc::ST_ReconnectAllDevicesBegin_Response& record);
void makeReconnectAllDevicesCompleteResponse(
    const std::shared_ptr<INTER_ST::ReconnectAllEquipmentComplete_Response>& message,
    Rpc::ST_ReconnectAllDevicesComplete_Response& record);
void makeReconnectSingleDeviceBeginResponse(
    const std::shared_ptr<INTER_ST::Single_ReconnectDeviceBegin_Response>& message,
    Rpc::ST_ReconnectSingleDeviceBegin_Response& record);
void makeReconnectSingleDeviceCompleteResponse(
    const std::shared_ptr<INTER_ST::Single_ReconnectDeviceComplete_Response>& message,
    Rpc::ST_ReconnectSingleDeviceComplete_Response& record);
void makeAutoReportAllDevicesCompleteResponse(
    const std::shared_ptr<INTER_ST::AutoPushChangeDeviceList_Response>& message,
    Rpc::ST_AutoReportAllDevicesComplete_Response& record);
void makeProtolDataDoingResponse(const std::shared_ptr<INTER_ST::ProtolDataDoing_Response>& message,
                                 Rpc::ST_ProtolDataDoing_Response& record);
void makeProtolDataResponse(const INTER_ST::ProtolData_Response& message, Rpc::ST_ProtolData_Response& record);
void makeProtolDataFileDoingResponse(const std::shared_ptr<INTER_ST::ProtolDataFileDoing_Response>& message,
                                     Rpc::ST_ProtolDataFileDoing_Response& record);
void makeProtolDataFileResponse(const std::shared_ptr<INTER_ST::ProtolDataFile_Response>& message,
                                Rpc::ST_ProtolDataFile_Response& record);
void makeProtolDataStartOrEndResponse(const std::shared_ptr<INTER_ST::SpecialProtolDataStartOrEnd_Response>& message,
                                      Rpc::ST_ProtolDataStartOrEnd_Response& record);
void makeModifyDeviceIpResponse(const std::shared_ptr<INTER_ST::ModifyDeviceIp_Response>& message,
                                Rpc::ST_ModifyDeviceIp_Response& record);
void makeDeviceAutoReportResponse(const std::shared_ptr<INTER_ST::DeviceAutoReport_Response>& message,
                                  Rpc::ST_DeviceAutoReport_Response& record);
void makeCombinationPackageResponse(const std::shared_ptr<INTER_ST::CombinationPackage_Response>& message,
                                    Rpc::ST_CombinationPackage_Response& record);
void makeDeviceExclusiveResponse(const std::shared_ptr<INTER_ST::ExclusiveDevice_Response>& message,
                                 Rpc::ST_MakeDeviceExclusive_Response& record);
void makeEnableLocalServerHLHTResponse(const std::shared_ptr<INTER_ST::EnabledLocalServerHLHTResponse>& message,
                                       Rpc::ST_EnableLocalServerHLHT_Response& record);
// No reply of the core uses it; kept with the others.
void makeModifyComBaudRateResponse(const std::shared_ptr<INTER_ST::Zel_Response>& message,
                                   Rpc::ST_ModifyComBaudRate_Response& record);

void convertInterToThirdGenerationComm(const INTER_ST::ThirdGenerationCommResponse_Data& data,
                                       Rpc::ST_ProtoData_ThirdGenerationComm& frame);
void setCascadeAdditionalInfo(const INTER_ST::CascadeData& cascade, Rpc::ST_Cascade_Data& record);
void makeOneDeviceInfoPortData(const INTER_ST::DevicePortData& port, Rpc::ST_OneDeviceInfoPort_Data& record);

} // namespace VY::Proxy::Server
