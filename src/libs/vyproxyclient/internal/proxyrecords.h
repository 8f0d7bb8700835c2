#pragma once

#include "clientconnectinfo.h"

#include "Request_types.h"
#include "orinenum.h"

#include <cstdint>
#include <string>

class PackageBase;
class PackageRequestReadFile;
class PackageRequestWriteFile;
class PackageRequestWriteIP;
class PackageRequestCombination;
class SpecialPackageRequest;

// Fill the request records of ProxyForServer from packages and plain arguments. No
// state, no logging, no sending; the only shared thing is the package serial counter
// behind the fresh labels of requests without a package.
namespace VY::Proxy::Client {

namespace rec = VY::Proxy::Comm::Interface;

void makePackageRequestHeader(std::uint32_t label, const std::string &clientKey,
                              std::uint32_t timeout, rec::ST_Package_Request_Header &out);
void makeOnePort_Request_Info(const std::string &deviceKey, const std::string &protocolTag,
                              OrinEnum::ReadWriteCode code, rec::ST_OnePort_Request_Info &out);
void makeThirdGenerationComm(const PackageBase *package, rec::ST_ProtoData_ThirdGenerationComm &out);
void makeDataRequest(const std::string &clientKey, const PackageBase *package,
                     rec::ST_ProtolData_Request &out);
void makeReadFileRequest(const std::string &clientKey, const PackageRequestReadFile *package,
                         rec::ST_ProtolDataFile_Request &out);
void makeWriteFileRequest(const std::string &clientKey, const PackageRequestWriteFile *package,
                          rec::ST_ProtolDataFile_Request &out);
// The loopback address alone for a connection to 127.0.0.1 (host part compared
// exactly), the whole local set otherwise.
void makeRegisterRequest(const std::string &clientKey, const ClientConnectInfo &info,
                         const std::string &connectionKey, const std::string &clientVersion,
                         rec::ST_Register_Request &out);
void makeUnregisterRequest(const std::string &clientKey, rec::ST_UnRegister_Request &out);
void makeReConnectAllRequest(const std::string &clientKey, rec::ST_ReConnectAll_Request &out);
void makeReConnectSingleRequest(const std::string &clientKey, const std::string &deviceKey,
                                rec::ST_ReConnectSingle_Request &out);
void makeSpecialPackageStartRequest(const std::string &clientKey, const SpecialPackageRequest *package,
                                    rec::ST_ProtolDataStartOrEnd_Request &out);
void makeSpecialPackageEndRequest(const std::string &clientKey, const SpecialPackageRequest *package,
                                  rec::ST_ProtolDataStartOrEnd_Request &out);
void makeModifyDeviceIPRequest(const std::string &clientKey, const PackageRequestWriteIP *package,
                               rec::ST_ModifyDeviceIP_Request &out);
void makeCombinationPackageRequest(const std::string &clientKey,
                                   const PackageRequestCombination &combination,
                                   rec::ST_CombinationPackage_Request &out);
void makeCancelAllPortMsg_Request(const std::string &clientKey, rec::ST_CancelAllPortMsg_Request &out);
void makeCancelOnePortMsg_Request(const std::string &clientKey, const std::string &deviceKey,
                                  rec::ST_CancelOnePortMsg_Request &out);
void makeDeviceExclusive_Request(const std::string &clientKey, const std::string &deviceKey,
                                 std::int32_t timeout, bool exclusive,
                                 rec::ST_MakeDeviceExclusive_Request &out);
void makeModifyComBaudRate_Request(const std::string &clientKey, const std::string &deviceKey,
                                   std::int32_t baudRate, rec::ST_ModifyComBaudRate_Request &out);
void enableLocalServerHLHT(const std::string &clientKey, std::int32_t timeout, bool enable,
                           rec::ST_EnabledLocalServerHLHT &out);

} // namespace VY::Proxy::Client
