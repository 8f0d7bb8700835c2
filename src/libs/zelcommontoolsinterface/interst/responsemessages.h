#pragma once

#include "deviceportdata.h"
#include "interprotocolbase.h"
#include "thirdgenerationcommdata.h"

#include <cstdint>
#include <string>
#include <vector>

// Answers and notices of the core. All carry the client key they go to and the label
// of their request; all but the server status notice carry a result block.
namespace INTER_ST {

class ZELCOMMONTOOLSINTERFACE_EXPORT Register_Response : public Zel_Response
{
public:
    Register_Response();
    ~Register_Response() override;

    std::string reserve;
    std::string connectionKey;
    std::string serverName;
    std::string serverVersion;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT UNRegister_Response : public Zel_Response
{
public:
    UNRegister_Response();
    ~UNRegister_Response() override;

    std::string connectionKey;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT Handshake_Response : public Zel_Response
{
public:
    Handshake_Response();
    ~Handshake_Response() override;

    std::string handshake;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ServerConnectStatus_Response : public InterProtocolBase
{
public:
    ServerConnectStatus_Response();
    ~ServerConnectStatus_Response() override;

    std::string connectionKey;
    std::string serverName;
    std::string serverVersion;
    std::string clientKey;
    bool serverStatus = false;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ReconnectAllDeviceBegin_Response : public Zel_Response
{
public:
    ReconnectAllDeviceBegin_Response();
    ~ReconnectAllDeviceBegin_Response() override;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ReconnectAllEquipmentComplete_Response : public Zel_Response
{
public:
    ReconnectAllEquipmentComplete_Response();
    ~ReconnectAllEquipmentComplete_Response() override;

    std::vector<DevicePortData> deviceList;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT Single_ReconnectDeviceBegin_Response : public Zel_Response
{
public:
    Single_ReconnectDeviceBegin_Response();
    ~Single_ReconnectDeviceBegin_Response() override;

    std::string deviceKey;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT Single_ReconnectDeviceComplete_Response : public Zel_Response
{
public:
    Single_ReconnectDeviceComplete_Response();
    ~Single_ReconnectDeviceComplete_Response() override;

    std::string deviceKey;
    DevicePortData portData;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT AutoPushChangeDeviceList_Response : public Zel_Response
{
public:
    AutoPushChangeDeviceList_Response();
    ~AutoPushChangeDeviceList_Response() override;

    std::vector<DevicePortData> deviceList;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ProtolDataDoing_Response : public Zel_Response
{
public:
    ProtolDataDoing_Response();
    ~ProtolDataDoing_Response() override;

    std::string deviceKey;
    std::string protocolVersion;
    uint8_t packageReadWriteCode = 255;
    uint8_t process = 0;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ProtolData_Response : public Zel_Response
{
public:
    ProtolData_Response();
    ~ProtolData_Response() override;
    std::string get_MemberVariableString() const;

    std::string deviceKey;
    std::string protocolVersion;
    uint8_t packageReadWriteCode = 255;
    ThirdGenerationCommResponse_Data thirdGenResponse;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ProtolDataFileDoing_Response : public Zel_Response
{
public:
    ProtolDataFileDoing_Response();
    ~ProtolDataFileDoing_Response() override;

    std::string deviceKey;
    std::string protocolVersion;
    uint8_t packageReadWriteCode = 255;
    std::string filePath;
    uint8_t process = 0;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ProtolDataFile_Response : public Zel_Response
{
public:
    ProtolDataFile_Response();
    ~ProtolDataFile_Response() override;

    std::string deviceKey;
    std::string protocolVersion;
    uint8_t packageReadWriteCode = 255;
    std::string filePath;
    ThirdGenerationCommResponse_Data thirdGenResponse;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT SpecialProtolDataStartOrEnd_Response : public Zel_Response
{
public:
    SpecialProtolDataStartOrEnd_Response();
    ~SpecialProtolDataStartOrEnd_Response() override;

    std::string deviceKey;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ModifyDeviceIp_Response : public Zel_Response
{
public:
    ModifyDeviceIp_Response();
    ~ModifyDeviceIp_Response() override;

    std::string deviceKey;
    // Not passed to clients.
    uint64_t reserveNumber = 0;
    std::string newIpAddr;
    uint8_t packageReadWriteCode = 255;
    std::string protocolVersion;
    ThirdGenerationCommResponse_Data thirdGenResponse;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT DeviceAutoReport_Response : public Zel_Response
{
public:
    DeviceAutoReport_Response();
    ~DeviceAutoReport_Response() override;

    std::string deviceKey;
    // A name of the creator's own; not passed to clients.
    std::string reporterName;
    ThirdGenerationCommResponse_Data thirdGenResponse;
    std::string protocolVersion;
    uint8_t packageReadWriteCode = 255;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT CancelClientAllRequest_Response : public Zel_Response
{
public:
    CancelClientAllRequest_Response();
    ~CancelClientAllRequest_Response() override;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT CancelClientRequestByPort_Response : public Zel_Response
{
public:
    CancelClientRequestByPort_Response();
    ~CancelClientRequestByPort_Response() override;

    std::string deviceKey;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT CombinationPackage_Response : public Zel_Response
{
public:
    CombinationPackage_Response();
    ~CombinationPackage_Response() override;

    std::vector<ProtolData_Response> dataResponses;
    std::vector<ProtolDataFile_Response> fileResponses;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ExclusiveDevice_Response : public Zel_Response
{
public:
    ExclusiveDevice_Response();
    ~ExclusiveDevice_Response() override;

    std::string deviceKey;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT EnabledLocalServerHLHTResponse : public Zel_Response
{
public:
    EnabledLocalServerHLHTResponse();
    ~EnabledLocalServerHLHTResponse() override;
};

} // namespace INTER_ST
