#pragma once

// Client request records into the core's internal request messages. Each converter
// fills a message that the caller created with its defaults; nothing here checks a
// field (the endpoint's admission and the core decide what is valid).

#include "Request_types.h"

#include "requestmessages.h"

#include <memory>

namespace VY::Proxy::Server {

namespace Rpc = VY::Proxy::Comm::Interface;

void makeRegisterRequest(const Rpc::ST_Register_Request& record,
                         const std::shared_ptr<INTER_ST::Register_Request>& message);
void makeUnregisterRequest(const Rpc::ST_UnRegister_Request& record,
                           const std::shared_ptr<INTER_ST::UNRegister_Request>& message);
void makeHandShakeRequest(const Rpc::ST_HandShake_Request& record,
                          const std::shared_ptr<INTER_ST::Handshake_Request>& message);
void makeSingleReconnectRequest(const Rpc::ST_ReConnectSingle_Request& record,
                                const std::shared_ptr<INTER_ST::Single_ReconnectDevice_Request>& message);
void makeReconnectAllRequest(const Rpc::ST_ReConnectAll_Request& record,
                             const std::shared_ptr<INTER_ST::ReconnectAllDevice_Request>& message);
void makeProtoDataRequest(const Rpc::ST_ProtolData_Request& record,
                          const std::shared_ptr<INTER_ST::ProtolData_Request>& message);
// The form for the elements of a combination, held by value.
void makeProtoDataRequest(const Rpc::ST_ProtolData_Request& record, INTER_ST::ProtolData_Request& message);
void makeProtoDataFileRequest(const Rpc::ST_ProtolDataFile_Request& record,
                              const std::shared_ptr<INTER_ST::ProtolDataFile_Request>& message);
void makeSpecialProtoDataStarOrEndRequest(const Rpc::ST_ProtolDataStartOrEnd_Request& record,
                                          const std::shared_ptr<INTER_ST::SpecialProtolDataStartOrEnd_Request>& message);
void makeModifyDeviceIpRequest(const Rpc::ST_ModifyDeviceIP_Request& record,
                               const std::shared_ptr<INTER_ST::ModifyDeviceIp_Request>& message);
void makeCancelClientAllSendRequest(const Rpc::ST_CancelAllPortMsg_Request& record,
                                    const std::shared_ptr<INTER_ST::CancelClientAllsend_Request>& message);
void makeCancelClientRequestByPortRequest(const Rpc::ST_CancelOnePortMsg_Request& record,
                                          const std::shared_ptr<INTER_ST::CancelClientRequestByPort_Request>& message);
void makeCombinationPackage_Request(const Rpc::ST_CombinationPackage_Request& record,
                                    const std::shared_ptr<INTER_ST::CombinationPackage_Request>& message);
void makeDeviceExclusive_Request(const Rpc::ST_MakeDeviceExclusive_Request& record,
                                 const std::shared_ptr<INTER_ST::ExclusiveDevice_Request>& message);
void makeEnableLocalServerHLHT_Request(const Rpc::ST_EnabledLocalServerHLHT& record,
                                       const std::shared_ptr<INTER_ST::EnabledLocalServerHLHTRequest>& message);
void makeModifyComBaudRatePackage_Request(const Rpc::ST_ModifyComBaudRate_Request& record,
                                          const std::shared_ptr<INTER_ST::ModifyBaudRate_Request>& message);
void makeThirdGenerationCommRequest_Data(const Rpc::ST_ProtoData_ThirdGenerationComm& frame,
                                         INTER_ST::ThirdGenerationCommRequest_Data& data);

} // namespace VY::Proxy::Server
