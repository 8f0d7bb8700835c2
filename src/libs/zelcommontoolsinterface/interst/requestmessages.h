#pragma once

#include "interprotocolbase.h"
#include "thirdgenerationcommdata.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ClientFile;

// Requests: made by the RPC endpoint from client calls (and, for data requests, by
// the core for its own device queries). Each sets its type in its constructor.
namespace INTER_ST {

class ZELCOMMONTOOLSINTERFACE_EXPORT Register_Request : public InterProtocolBase
{
public:
    Register_Request();
    ~Register_Request() override;
    // Never contains the password.
    std::string get_MemberVariableString() const;

    std::string connectionKey;
    std::set<std::string> clientIpSet;
    uint16_t clientPort = 0;
    std::string userName;
    std::string password;
    std::string clientName;
    std::string clientVersion;
    std::string clientMacAddr;
    std::string clientOsName;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT UNRegister_Request : public InterProtocolBase
{
public:
    UNRegister_Request();
    ~UNRegister_Request() override;
    // Never contains the password.
    std::string get_MemberVariableString() const;

    std::string userName;
    std::string password;
    std::string connectionKey;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT Handshake_Request : public InterProtocolBase
{
public:
    Handshake_Request();
    ~Handshake_Request() override;

    std::string handshake;
    std::string reserve;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ReconnectAllDevice_Request : public InterProtocolBase
{
public:
    ReconnectAllDevice_Request();
    ~ReconnectAllDevice_Request() override;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT Single_ReconnectDevice_Request : public InterProtocolBase
{
public:
    Single_ReconnectDevice_Request();
    ~Single_ReconnectDevice_Request() override;

    std::string deviceKey;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ProtolData_Request : public InterProtocolBase
{
public:
    ProtolData_Request();
    ~ProtolData_Request() override;
    std::string get_MemberVariableString() const;

    // Filled by the core with the device's link port before queuing.
    std::string linkPortDesc;
    std::string deviceKey;
    uint64_t timeout = 0;
    std::string protocolVersion;
    uint8_t packageReadWriteCode = 255;
    ThirdGenerationCommRequest_Data thirdGenRequest;
    bool isRegisterAddrSelfIncreasing = false;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ProtolDataFile_Request : public InterProtocolBase
{
public:
    ProtolDataFile_Request();
    ~ProtolDataFile_Request() override;
    // One debug line with every field.
    void printDataInfo() const;

    std::string linkPortDesc;
    std::string deviceKey;
    std::string filePath;
    uint64_t timeout = 0;
    std::string protocolVersion;
    uint8_t packageReadWriteCode = 255;
    bool isRegisterAddrSelfIncreasing = false;
    ThirdGenerationCommRequest_Data thirdGenRequest;
    // The file, opened when the client's call was checked; the transfer uses it and not
    // filePath (which names it in answers and logs). Null: filePath is opened when the
    // request is carried out.
    std::shared_ptr<ClientFile> file;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ModifyBaudRate_Request : public InterProtocolBase
{
public:
    ModifyBaudRate_Request();
    ~ModifyBaudRate_Request() override;

    std::string deviceKey;
    int32_t baudRate = 0;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT SpecialProtolDataStartOrEnd_Request : public InterProtocolBase
{
public:
    SpecialProtolDataStartOrEnd_Request();
    ~SpecialProtolDataStartOrEnd_Request() override;
    std::string get_MemberVariableString() const;

    std::string deviceKey;
    int64_t specialMsgId = -1;
    int32_t startOrEnd = SpecialNotSet;
    int64_t specialEndTimeout = 0;
    bool enabledForAllPorts = false;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ModifyDeviceIp_Request : public InterProtocolBase
{
public:
    ModifyDeviceIp_Request();
    ~ModifyDeviceIp_Request() override;

    std::string deviceKey;
    uint64_t timeout = 0;
    std::string newIpAddr;
    std::string protocolVersion;
    uint8_t packageReadWriteCode = 255;
    ThirdGenerationCommRequest_Data thirdGenRequest;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT CancelClientAllsend_Request : public InterProtocolBase
{
public:
    CancelClientAllsend_Request();
    ~CancelClientAllsend_Request() override;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT CancelClientRequestByPort_Request : public InterProtocolBase
{
public:
    CancelClientRequestByPort_Request();
    ~CancelClientRequestByPort_Request() override;

    std::string deviceKey;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT CombinationPackage_Request : public InterProtocolBase
{
public:
    CombinationPackage_Request();
    ~CombinationPackage_Request() override;
    // The base test, and at least one of the two lists not empty.
    bool checkParaVaild() const;

    std::vector<ProtolData_Request> dataRequests;
    std::vector<ProtolDataFile_Request> fileRequests;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ExclusiveDevice_Request : public InterProtocolBase
{
public:
    ExclusiveDevice_Request();
    ~ExclusiveDevice_Request() override;
    void printDataInfo() const;

    std::string deviceKey;
    // Non-zero makes the device exclusive to the client, 0 gives it back.
    int32_t makeExclusive = 0;
    uint64_t timeout = 0;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT EnabledLocalServerHLHTRequest : public InterProtocolBase
{
public:
    EnabledLocalServerHLHTRequest();
    ~EnabledLocalServerHLHTRequest() override;

    bool isEnabledHLHT = false;
};

class ZELCOMMONTOOLSINTERFACE_EXPORT ExitZelServerRequest : public InterProtocolBase
{
public:
    ExitZelServerRequest();
    ~ExitZelServerRequest() override;

    std::string reserve;
};

} // namespace INTER_ST
