#pragma once

// Loopback fixtures for the server endpoint: a stand-in for the server core on the
// request dispatcher, and test desktop clients that each run their own callback service.

#include "ProxyForClient.h"
#include "ProxyForServer.h"
#include "monitorserverlaunch.h"
#include "rpcprotocols.h"

#include "interprotocolbase.h"
#include "iobserver.h"
#include "replydispatcher.h"
#include "requestdispatcher.h"
#include "vyproxyserverresponsehandler.h"

#include <thrift/transport/TBufferTransports.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace endpointtest {

namespace Rpc = VY::Proxy::Comm::Interface;

inline constexpr const char Loopback[] = "127.0.0.1";
inline constexpr std::chrono::milliseconds WaitLimit{5000};

template <typename Record>
std::string bytesOf(const Record& record)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    auto protocol = VY::Service::createBinaryProtocol(buffer);
    record.write(protocol.get());
    return buffer->getBufferAsString();
}

// Stands in for the server core on the request dispatcher: keeps every message and,
// while `registering` is on, answers logins and logouts as the core does (peer of the
// calling connection thread, createClient, the reply through the reply dispatcher).
class FakeCore : public VY::NOTIFY::IObserver
{
public:
    void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) override;

    void attach(std::weak_ptr<VYProxyServerResponseHandler> handler, std::shared_ptr<VY::ReplyDispatcher> replies);
    void detach();
    void setRegistering(bool on);
    // Have logins open the callback to this address instead of the connection's peer.
    void setCallbackAddressOverride(const std::string& address);

    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> messages() const;
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> messagesOfType(INTER_ST::MSGType type) const;
    bool waitForType(INTER_ST::MSGType type, std::size_t count = 1);
    void clear();
    // The peer address the endpoint reported for the thread of the last message, and
    // for each message of a type.
    std::string lastPeer() const;
    std::vector<std::string> peersOfType(INTER_ST::MSGType type) const;

    void pushReply(std::shared_ptr<INTER_ST::InterProtocolBase> reply);
    // Runs on the connection thread for every message, before it is kept.
    void setOnMessage(std::function<void(const INTER_ST::InterProtocolBase&)> hook);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> m_messages;
    std::vector<std::string> m_peers;
    std::map<std::string, std::string> m_threadKeys;
    std::weak_ptr<VYProxyServerResponseHandler> m_handler;
    std::shared_ptr<VY::ReplyDispatcher> m_replies;
    bool m_registering = true;
    std::function<void(const INTER_ST::InterProtocolBase&)> m_onMessage;
    std::string m_addressOverride;
    std::string m_lastPeer;
};

// One server endpoint wired to a FakeCore as the core wires it.
class Endpoint
{
public:
    Endpoint();
    ~Endpoint();

    bool start(const std::string& address = Loopback, std::size_t port = 0);
    std::uint16_t port() const { return handler->getListenPort(); }
    // Pushes a reply into the reply dispatcher as the core does.
    void reply(std::shared_ptr<INTER_ST::InterProtocolBase> message) { core->pushReply(std::move(message)); }

    std::shared_ptr<FakeCore> core = std::make_shared<FakeCore>();
    std::shared_ptr<VY::ReplyDispatcher> replies;
    std::shared_ptr<VY::RequestDispatcher> requests;
    std::shared_ptr<VYProxyServerResponseHandler> handler = std::make_shared<VYProxyServerResponseHandler>();
};

struct ReceivedCall
{
    std::string method;
    std::string bytes;
    std::thread::id thread; // one a connection: the callback service runs each on its own
};

// The callback service of one test desktop: keeps every call; can be told to hang.
class CallbackRecorder : public Rpc::ProxyForClientIf
{
public:
    void ping() override {}
#define ENDPOINTTEST_CALLBACK(method, Record) \
    bool method(const Rpc::Record& pack) override { return record(#method, bytesOf(pack)); }
    ENDPOINTTEST_CALLBACK(send_Login_Response, ST_Register_Response)
    ENDPOINTTEST_CALLBACK(send_Logout_Response, ST_UnRegister_Response)
    ENDPOINTTEST_CALLBACK(send_HandShake_Response, ST_HandShake_Response)
    ENDPOINTTEST_CALLBACK(send_Reconnect_SingleDeviceBegin_Response, ST_ReconnectSingleDeviceBegin_Response)
    ENDPOINTTEST_CALLBACK(send_Reconnect_SingleDeviceComplete_Response, ST_ReconnectSingleDeviceComplete_Response)
    ENDPOINTTEST_CALLBACK(send_Reconnect_AllDevicesBegin_Response, ST_ReconnectAllDevicesBegin_Response)
    ENDPOINTTEST_CALLBACK(send_Reconnect_AllDevicesComplete_Response, ST_ReconnectAllDevicesComplete_Response)
    ENDPOINTTEST_CALLBACK(send_AutoReportAllDevices_Response, ST_AutoReportAllDevicesComplete_Response)
    ENDPOINTTEST_CALLBACK(send_ProtoData_Response, ST_ProtolData_Response)
    ENDPOINTTEST_CALLBACK(send_ProtoDataDoing_Response, ST_ProtolDataDoing_Response)
    ENDPOINTTEST_CALLBACK(send_ProtoDataFile_Response, ST_ProtolDataFile_Response)
    ENDPOINTTEST_CALLBACK(send_ProtoDataFileDoing_Response, ST_ProtolDataFileDoing_Response)
    ENDPOINTTEST_CALLBACK(send_SpecialProtoDataStarOrEnd_Response, ST_ProtolDataStartOrEnd_Response)
    ENDPOINTTEST_CALLBACK(send_ModifyDeviceIp_Response, ST_ModifyDeviceIp_Response)
    ENDPOINTTEST_CALLBACK(send_DeviceAutoReport_Response, ST_DeviceAutoReport_Response)
    ENDPOINTTEST_CALLBACK(send_CombinationPackage_Response, ST_CombinationPackage_Response)
    ENDPOINTTEST_CALLBACK(send_MakeDeviceExclusive_Response, ST_MakeDeviceExclusive_Response)
    ENDPOINTTEST_CALLBACK(send_EnableLocalServerHLHT_Response, ST_EnableLocalServerHLHT_Response)
    ENDPOINTTEST_CALLBACK(send_ServerConnectStatus_Response, ST_ServerConnectStatus_Response)
#undef ENDPOINTTEST_CALLBACK

    std::vector<ReceivedCall> calls() const;
    bool waitForCalls(std::size_t count, std::chrono::milliseconds limit = WaitLimit) const;
    // Calls from now on block until release() (or 20 s).
    void hang();
    void release();

private:
    bool record(const char* method, std::string bytes);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<ReceivedCall> m_calls;
    bool m_hanging = false;
};

// A desktop client: its callback service on 127.0.0.1 (ephemeral port) and one
// connection to the server. Used from the test thread.
class TestDesktop
{
public:
    TestDesktop(const std::string& serverAddress, std::uint16_t serverPort);
    ~TestDesktop();

    std::uint16_t callbackPort() const { return m_callbackPort; }
    Rpc::ProxyForServerClient& server() { return *m_server; }
    CallbackRecorder& recorder() { return *m_recorder; }

    // Sends a login for `key` announcing the callback port; true once the login
    // reply reached the callback service.
    bool login(const std::string& key);
    bool logout(const std::string& key);
    // Writes `bytes` to the server connection as they are (a call cut short, say).
    void sendRaw(const std::string& bytes);
    // True once the server has closed the connection, within `limit`.
    bool waitClosedByServer(std::chrono::milliseconds limit = WaitLimit);
    void closeServerConnection();
    void stopCallbackService();
    // A new callback service on the same port, with the same recorder.
    bool restartCallbackService();

private:
    std::shared_ptr<CallbackRecorder> m_recorder = std::make_shared<CallbackRecorder>();
    std::unique_ptr<VY::Service::ServerProxyLaunch> m_callbackService;
    std::uint16_t m_callbackPort = 0;
    std::shared_ptr<apache::thrift::protocol::TProtocol> m_protocol;
    std::unique_ptr<Rpc::ProxyForServerClient> m_server;
};

Rpc::ST_Package_Request_Header header(std::int32_t label, const std::string& key, std::int32_t timeout = 0);

// A whole call of `method` (the service's name in front) carrying `record` as its one argument.
template <typename Record>
std::string callBytes(const std::string& method, const Record& record)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    auto protocol = VY::Service::createBinaryProtocol(buffer);
    protocol->writeMessageBegin(std::string(VY::Constants::MonitorServiceName) + ":" + method,
                                apache::thrift::protocol::T_CALL, 1);
    protocol->writeFieldBegin("pack", apache::thrift::protocol::T_STRUCT, 1);
    record.write(protocol.get());
    protocol->writeFieldStop();
    return buffer->getBufferAsString() + std::string(1, '\0');
}

// A port on 127.0.0.1 held by a plain listening socket until destruction.
class HeldPort
{
public:
    HeldPort();
    ~HeldPort();
    std::uint16_t port() const { return m_port; }
    void release();

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

} // namespace endpointtest
