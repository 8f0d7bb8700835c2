#pragma once

// Loopback helpers for the endpoint tests: recording handlers of both services,
// listening sockets that hold ports, and serialised records for comparison.

#include "ProxyForClient.h"
#include "ProxyForServer.h"
#include "rpcprotocols.h"

#include <thrift/protocol/TProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace rpctest {

inline constexpr const char Loopback[] = "127.0.0.1";

// The record's bytes in the binary protocol: two records are intact copies of each
// other exactly when these agree.
template <typename Record>
std::string bytesOf(const Record& record)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    auto protocol = VY::Service::createBinaryProtocol(buffer);
    record.write(protocol.get());
    return buffer->getBufferAsString();
}

struct RecordedCall
{
    std::string method;
    std::string packBytes;
};

// Keeps every call it is given; may be told to throw or to hold one method until
// released. Called from the endpoint's connection threads.
class CallLog
{
public:
    void add(const std::string& method, std::string packBytes);
    std::vector<RecordedCall> calls() const;

    // The named method throws this exception (once).
    void throwOnce(const std::string& method, std::exception_ptr error);
    void rethrowIfAsked(const std::string& method);

    // The named method waits until release() (or 5 s) and returns whether released.
    void holdUntilReleased(const std::string& method);
    bool waitIfHeld(const std::string& method);
    void release();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::vector<RecordedCall> m_calls;
    std::string m_throwMethod;
    std::exception_ptr m_error;
    std::string m_heldMethod;
    bool m_isReleased = false;
};

class RecordingServerHandler : public VY::Proxy::Comm::Interface::ProxyForServerIf, public CallLog
{
public:
#define RPCTEST_SERVER_METHOD(method, Record) \
    bool method(const VY::Proxy::Comm::Interface::Record& pack) override { return handle(#method, pack); }
    void ping() override;
    RPCTEST_SERVER_METHOD(send_Login_Request, ST_Register_Request)
    RPCTEST_SERVER_METHOD(send_Logout_Request, ST_UnRegister_Request)
    RPCTEST_SERVER_METHOD(send_HandShake_Request, ST_HandShake_Request)
    RPCTEST_SERVER_METHOD(send_Reconnect_SingleDevice_Request, ST_ReConnectSingle_Request)
    RPCTEST_SERVER_METHOD(send_Reconnect_AllDevices_Request, ST_ReConnectAll_Request)
    RPCTEST_SERVER_METHOD(send_ProtoData_Request, ST_ProtolData_Request)
    RPCTEST_SERVER_METHOD(send_ProtoDataFile_Request, ST_ProtolDataFile_Request)
    RPCTEST_SERVER_METHOD(send_SpecialProtoDataStarOrEnd_Request, ST_ProtolDataStartOrEnd_Request)
    RPCTEST_SERVER_METHOD(send_ModifyDeviceIp_Request, ST_ModifyDeviceIP_Request)
    RPCTEST_SERVER_METHOD(send_CancelOnePortMsgRequst_Request, ST_CancelOnePortMsg_Request)
    RPCTEST_SERVER_METHOD(send_CancelAllPortMsg_Request, ST_CancelAllPortMsg_Request)
    RPCTEST_SERVER_METHOD(send_CombinationPackage_Request, ST_CombinationPackage_Request)
    RPCTEST_SERVER_METHOD(send_ModifyComBaudRate_Request, ST_ModifyComBaudRate_Request)
    RPCTEST_SERVER_METHOD(send_MakeDeviceExclusive_Request, ST_MakeDeviceExclusive_Request)
    RPCTEST_SERVER_METHOD(send_EnabledLocalServerHLHT_Request, ST_EnabledLocalServerHLHT)
    RPCTEST_SERVER_METHOD(send_ExitZelServer_Request, ST_ExitZelServer)
#undef RPCTEST_SERVER_METHOD

private:
    template <typename Record>
    bool handle(const char* method, const Record& pack);
};

class RecordingClientHandler : public VY::Proxy::Comm::Interface::ProxyForClientIf, public CallLog
{
public:
#define RPCTEST_CLIENT_METHOD(method, Record) \
    bool method(const VY::Proxy::Comm::Interface::Record& pack) override { return handle(#method, pack); }
    void ping() override;
    RPCTEST_CLIENT_METHOD(send_Login_Response, ST_Register_Response)
    RPCTEST_CLIENT_METHOD(send_Logout_Response, ST_UnRegister_Response)
    RPCTEST_CLIENT_METHOD(send_HandShake_Response, ST_HandShake_Response)
    RPCTEST_CLIENT_METHOD(send_Reconnect_SingleDeviceBegin_Response, ST_ReconnectSingleDeviceBegin_Response)
    RPCTEST_CLIENT_METHOD(send_Reconnect_SingleDeviceComplete_Response, ST_ReconnectSingleDeviceComplete_Response)
    RPCTEST_CLIENT_METHOD(send_Reconnect_AllDevicesBegin_Response, ST_ReconnectAllDevicesBegin_Response)
    RPCTEST_CLIENT_METHOD(send_Reconnect_AllDevicesComplete_Response, ST_ReconnectAllDevicesComplete_Response)
    RPCTEST_CLIENT_METHOD(send_AutoReportAllDevices_Response, ST_AutoReportAllDevicesComplete_Response)
    RPCTEST_CLIENT_METHOD(send_ProtoData_Response, ST_ProtolData_Response)
    RPCTEST_CLIENT_METHOD(send_ProtoDataDoing_Response, ST_ProtolDataDoing_Response)
    RPCTEST_CLIENT_METHOD(send_ProtoDataFile_Response, ST_ProtolDataFile_Response)
    RPCTEST_CLIENT_METHOD(send_ProtoDataFileDoing_Response, ST_ProtolDataFileDoing_Response)
    RPCTEST_CLIENT_METHOD(send_SpecialProtoDataStarOrEnd_Response, ST_ProtolDataStartOrEnd_Response)
    RPCTEST_CLIENT_METHOD(send_ModifyDeviceIp_Response, ST_ModifyDeviceIp_Response)
    RPCTEST_CLIENT_METHOD(send_DeviceAutoReport_Response, ST_DeviceAutoReport_Response)
    RPCTEST_CLIENT_METHOD(send_CombinationPackage_Response, ST_CombinationPackage_Response)
    RPCTEST_CLIENT_METHOD(send_MakeDeviceExclusive_Response, ST_MakeDeviceExclusive_Response)
    RPCTEST_CLIENT_METHOD(send_EnableLocalServerHLHT_Response, ST_EnableLocalServerHLHT_Response)
    RPCTEST_CLIENT_METHOD(send_ServerConnectStatus_Response, ST_ServerConnectStatus_Response)
#undef RPCTEST_CLIENT_METHOD

private:
    template <typename Record>
    bool handle(const char* method, const Record& pack);
};

// A plain listening socket on 127.0.0.1 that holds a port for the test's life.
class PortHolder
{
public:
    explicit PortHolder(std::uint16_t port);
    ~PortHolder();
    PortHolder(const PortHolder&) = delete;
    PortHolder& operator=(const PortHolder&) = delete;
    bool holds() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// First port of `count` consecutive loopback ports that are free right now.
std::uint16_t freePortRange(int count);

// A client protocol of the launcher, its transport opened.
std::shared_ptr<apache::thrift::protocol::TProtocol> connectTo(std::uint16_t port);

} // namespace rpctest
