// Both services end to end on loopback: every method reaches its handler with its
// record intact, failures travel as the library's exceptions, connections are served
// side by side, and an oversized message is refused before it is allocated. Calls no
// generated client makes are fed to a processor directly.

#include "monitorserverlaunch.h"
#include "rpctestsupport.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TServerSocket.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

using namespace VY::Proxy::Comm::Interface;
using VY::Service::ServerProxyLaunch;
using apache::thrift::TApplicationException;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TTransportException;
using rpctest::Loopback;

namespace {

// One endpoint of its own serving `Handler` through `Processor`, and one connection.
template <typename Handler, typename Processor, typename Client>
class Endpoint
{
public:
    Endpoint()
    {
        m_launcher.init(std::make_shared<Processor>(handler), nullptr);
        m_launcher.start(0, Loopback);
        protocol = rpctest::connectTo(m_launcher.getListenPort());
        client = std::make_unique<Client>(protocol);
    }
    ~Endpoint()
    {
        protocol->getTransport()->close();
        m_launcher.stop();
    }
    std::uint16_t port() const { return m_launcher.getListenPort(); }

    std::shared_ptr<Handler> handler = std::make_shared<Handler>();
    std::shared_ptr<apache::thrift::protocol::TProtocol> protocol;
    std::unique_ptr<Client> client;

private:
    ServerProxyLaunch m_launcher;
};

using ServerEndpoint = Endpoint<rpctest::RecordingServerHandler, ProxyForServerProcessor, ProxyForServerClient>;
using ClientEndpoint = Endpoint<rpctest::RecordingClientHandler, ProxyForClientProcessor, ProxyForClientClient>;

template <typename Client>
struct CallCase
{
    std::string method;
    std::function<bool(Client&)> call;
    std::string packBytes;
};

template <typename Client, typename Record>
CallCase<Client> callCase(const char* method, bool (Client::*call)(const Record&), const Record& record)
{
    return {method, [call, record](Client& client) { return (client.*call)(record); }, rpctest::bytesOf(record)};
}

ST_Package_Request_Header requestHeader(int label)
{
    ST_Package_Request_Header header;
    header.m_label = label;
    header.m_strClientKey = "ClientProxy_5f0c";
    header.m_timeout = 3000;
    return header;
}

ST_Package_Response_Header responseHeader(int label)
{
    ST_Package_Response_Header header;
    header.m_label = label;
    header.m_packageResult = 0;
    header.m_commResult = 1;
    header.m_ackResult = 0;
    return header;
}

ST_ProtoData_ThirdGenerationComm frame()
{
    ST_ProtoData_ThirdGenerationComm hxcrd;
    hxcrd.m_destinationAddress = 1;
    hxcrd.m_portAddress = static_cast<int8_t>(0xff);
    hxcrd.m_boardAddress = std::string("\xff\xff", 2);
    hxcrd.m_code = 1;
    hxcrd.m_registerUnitAddress = std::string("\x01\x00\x02\x13", 4);
    hxcrd.m_validDataLength = 3;
    hxcrd.m_data = std::string("\x00\x7f\x80", 3);
    return hxcrd;
}

ST_OneDeviceInfoPort_Data devicePort()
{
    ST_Cascade_Data cascade;
    cascade.m_strCascadeDevKey = "dev-0";
    cascade.m_moduleID = static_cast<int16_t>(0xffff);
    cascade.m_lanAdditionalInfo.m_strCommunicationIp = "127.0.0.2";
    cascade.m_lanAdditionalInfo.__set_m_strDeviceNetCardIp("127.0.0.1");
    cascade.__set_m_communicationProtocol(3);
    ST_OneDeviceInfoPort_Data port;
    port.m_strDeviceKey = "LAN_127.0.0.2";
    port.m_deviceTypeCount = 1;
    port.m_cascadelist = {cascade};
    port.m_netCardList = {"127.0.0.1"};
    return port;
}

std::vector<CallCase<ProxyForServerClient>> serverCases()
{
    using C = ProxyForServerClient;
    std::vector<CallCase<C>> cases;
    ST_Register_Request login;
    login.m_requstHeader = requestHeader(1);
    login.m_password = "pw";
    login.m_strConnectionKey = "127.0.0.1_15200";
    login.m_client_ipSet = {"127.0.0.1"};
    login.m_client_port = static_cast<int16_t>(50000);
    login.m_client_name = "ClientProxy";
    login.m_client_version = "V4.2.0.3";
    cases.push_back(callCase("send_Login_Request", &C::send_Login_Request, login));
    ST_UnRegister_Request logout;
    logout.m_requstHeader = requestHeader(2);
    cases.push_back(callCase("send_Logout_Request", &C::send_Logout_Request, logout));
    ST_HandShake_Request handshake;
    handshake.m_requstHeader = requestHeader(3);
    handshake.m_handshake = "handshake";
    cases.push_back(callCase("send_HandShake_Request", &C::send_HandShake_Request, handshake));
    ST_ReConnectSingle_Request single;
    single.m_requstHeader = requestHeader(4);
    single.m_strDeviceKey = "LAN_127.0.0.2";
    cases.push_back(callCase("send_Reconnect_SingleDevice_Request", &C::send_Reconnect_SingleDevice_Request, single));
    ST_ReConnectAll_Request all;
    all.m_requstHeader = requestHeader(5);
    cases.push_back(callCase("send_Reconnect_AllDevices_Request", &C::send_Reconnect_AllDevices_Request, all));
    ST_ProtolData_Request data;
    data.m_requstHeader = requestHeader(6);
    data.m_onePort_RequstInfo.m_strDeviceKey = "LAN_127.0.0.2";
    data.m_onePort_RequstInfo.m_strProtocalTag = "HX";
    data.m_onePort_RequstInfo.m_nPackageRWType = 1;
    data.m_hxcrd = frame();
    data.m_bIsRegisterAddrSelfIncreasing = true;
    cases.push_back(callCase("send_ProtoData_Request", &C::send_ProtoData_Request, data));
    ST_ProtolDataFile_Request file;
    file.m_requstHeader = requestHeader(7);
    file.m_hxcrd = frame();
    file.m_strFilePath = "/tmp/firmware.bin";
    file.m_bBroadcast = true;
    cases.push_back(callCase("send_ProtoDataFile_Request", &C::send_ProtoDataFile_Request, file));
    ST_ProtolDataStartOrEnd_Request special;
    special.m_requstHeader = requestHeader(8);
    special.m_nSpecailMsgId = 42;
    special.m_nStartOrEndFlag = StartOrEnd::End;
    special.m_specialEndFlagTimeOut = 3600000;
    special.m_bIsEnabledSpecialPackForAllPort = true;
    cases.push_back(callCase("send_SpecialProtoDataStarOrEnd_Request", &C::send_SpecialProtoDataStarOrEnd_Request,
                             special));
    ST_ModifyDeviceIP_Request ip;
    ip.m_requstHeader = requestHeader(9);
    ip.m_hxcrd = frame();
    ip.m_strNewIpAddr = "127.0.0.9";
    cases.push_back(callCase("send_ModifyDeviceIp_Request", &C::send_ModifyDeviceIp_Request, ip));
    ST_CancelOnePortMsg_Request cancelOne;
    cancelOne.m_requstHeader = requestHeader(10);
    cancelOne.m_strDeviceKey = "COM_ttyS0";
    cases.push_back(callCase("send_CancelOnePortMsgRequst_Request", &C::send_CancelOnePortMsgRequst_Request, cancelOne));
    ST_CancelAllPortMsg_Request cancelAll;
    cancelAll.m_requstHeader = requestHeader(11);
    cases.push_back(callCase("send_CancelAllPortMsg_Request", &C::send_CancelAllPortMsg_Request, cancelAll));
    ST_CombinationPackage_Request combination;
    combination.m_requstHeader = requestHeader(12);
    combination.m_list_requestData = {data, data};
    combination.m_list_requestData[1].m_requstHeader.m_label = 13;
    cases.push_back(callCase("send_CombinationPackage_Request", &C::send_CombinationPackage_Request, combination));
    ST_ModifyComBaudRate_Request baud;
    baud.m_requstHeader = requestHeader(14);
    baud.m_strDeviceKey = "COM_ttyS0";
    baud.m_nNewBaudRate = 1048576;
    cases.push_back(callCase("send_ModifyComBaudRate_Request", &C::send_ModifyComBaudRate_Request, baud));
    ST_MakeDeviceExclusive_Request exclusive;
    exclusive.m_requstHeader = requestHeader(15);
    exclusive.m_strDeviceKey = "USB_1";
    exclusive.m_bMakeDeviceExclusive = true;
    cases.push_back(callCase("send_MakeDeviceExclusive_Request", &C::send_MakeDeviceExclusive_Request, exclusive));
    ST_EnabledLocalServerHLHT hlht;
    hlht.m_requstHeader = requestHeader(16);
    hlht.m_bIsEnabledHLHT = true;
    cases.push_back(callCase("send_EnabledLocalServerHLHT_Request", &C::send_EnabledLocalServerHLHT_Request, hlht));
    ST_ExitZelServer exitRequest;
    exitRequest.m_clientKey = "ClientProxy_5f0c";
    cases.push_back(callCase("send_ExitZelServer_Request", &C::send_ExitZelServer_Request, exitRequest));
    return cases;
}

std::vector<CallCase<ProxyForClientClient>> clientCases()
{
    using C = ProxyForClientClient;
    std::vector<CallCase<C>> cases;
    ST_OnePort_Response_Info onePort;
    onePort.m_strDeviceKey = "LAN_127.0.0.2";
    onePort.m_strProtocalTag = "HX";
    onePort.m_nPackageRWType = 0;
    ST_Device_List devices;
    devices.m_list_deviceData = {devicePort(), devicePort()};
    devices.m_list_deviceData[1].m_strDeviceKey = "USB_1";

    ST_Register_Response login;
    login.m_rspHeader = responseHeader(1);
    login.m_strConnectionKey = "127.0.0.1_15200";
    login.m_strServerName = "ZelServerMaster_1";
    login.m_strServerVersion = "4.1.43.0";
    cases.push_back(callCase("send_Login_Response", &C::send_Login_Response, login));
    ST_UnRegister_Response logout;
    logout.m_rspHeader = responseHeader(2);
    logout.m_strConnectionKey = "127.0.0.1_15200";
    cases.push_back(callCase("send_Logout_Response", &C::send_Logout_Response, logout));
    ST_HandShake_Response handshake;
    handshake.m_rspHeader = responseHeader(3);
    handshake.m_server_HandShake = "handshake";
    cases.push_back(callCase("send_HandShake_Response", &C::send_HandShake_Response, handshake));
    ST_ReconnectSingleDeviceBegin_Response singleBegin;
    singleBegin.m_rspHeader = responseHeader(4);
    singleBegin.m_strDeviceKey = "LAN_127.0.0.2";
    cases.push_back(callCase("send_Reconnect_SingleDeviceBegin_Response",
                             &C::send_Reconnect_SingleDeviceBegin_Response, singleBegin));
    ST_ReconnectSingleDeviceComplete_Response singleDone;
    singleDone.m_rspHeader = responseHeader(4);
    singleDone.m_strDeviceKey = "LAN_127.0.0.2";
    singleDone.m_deviceData = devicePort();
    cases.push_back(callCase("send_Reconnect_SingleDeviceComplete_Response",
                             &C::send_Reconnect_SingleDeviceComplete_Response, singleDone));
    ST_ReconnectAllDevicesBegin_Response allBegin;
    allBegin.m_rspHeader = responseHeader(5);
    cases.push_back(callCase("send_Reconnect_AllDevicesBegin_Response", &C::send_Reconnect_AllDevicesBegin_Response,
                             allBegin));
    ST_ReconnectAllDevicesComplete_Response allDone;
    allDone.m_rspHeader = responseHeader(5);
    allDone.m_rspHeader.m_packageResult = 11;
    allDone.m_deviceDataList = devices;
    cases.push_back(callCase("send_Reconnect_AllDevicesComplete_Response",
                             &C::send_Reconnect_AllDevicesComplete_Response, allDone));
    ST_AutoReportAllDevicesComplete_Response autoReport;
    autoReport.m_rspHeader = responseHeader(0);
    autoReport.m_deviceDataList = devices;
    cases.push_back(callCase("send_AutoReportAllDevices_Response", &C::send_AutoReportAllDevices_Response,
                             autoReport));
    ST_ProtolData_Response data;
    data.m_rspHeader = responseHeader(6);
    data.m_onePort_RspInfo = onePort;
    data.m_hxcrd = frame();
    data.__set_m_bIsSubPackageOfCombination(1);
    cases.push_back(callCase("send_ProtoData_Response", &C::send_ProtoData_Response, data));
    ST_ProtolDataDoing_Response dataDoing;
    dataDoing.m_rspHeader = responseHeader(6);
    dataDoing.m_onePort_RspInfo = onePort;
    dataDoing.m_process = 100;
    dataDoing.__set_m_bIsSubPackageOfCombination(0);
    cases.push_back(callCase("send_ProtoDataDoing_Response", &C::send_ProtoDataDoing_Response, dataDoing));
    ST_ProtolDataFile_Response file;
    file.m_rspHeader = responseHeader(7);
    file.m_onePort_RspInfo = onePort;
    file.m_filePath = "/tmp/firmware.bin";
    file.m_hxcrd = frame();
    cases.push_back(callCase("send_ProtoDataFile_Response", &C::send_ProtoDataFile_Response, file));
    ST_ProtolDataFileDoing_Response fileDoing;
    fileDoing.m_rspHeader = responseHeader(7);
    fileDoing.m_filePath = "/tmp/firmware.bin";
    fileDoing.m_process = 50;
    cases.push_back(callCase("send_ProtoDataFileDoing_Response", &C::send_ProtoDataFileDoing_Response, fileDoing));
    ST_ProtolDataStartOrEnd_Response special;
    special.m_rspHeader = responseHeader(8);
    special.m_strDeviceKey = "LAN_127.0.0.2";
    special.m_nStartOrEndFlag = StartOrEnd::End;
    cases.push_back(callCase("send_SpecialProtoDataStarOrEnd_Response", &C::send_SpecialProtoDataStarOrEnd_Response,
                             special));
    ST_ModifyDeviceIp_Response ip;
    ip.m_rspHeader = responseHeader(9);
    ip.m_onePort_RspInfo = onePort;
    ip.m_strNewIpAddr = "127.0.0.9";
    ip.m_hxcrd = frame();
    cases.push_back(callCase("send_ModifyDeviceIp_Response", &C::send_ModifyDeviceIp_Response, ip));
    ST_DeviceAutoReport_Response deviceReport;
    deviceReport.m_rspHeader = responseHeader(0);
    deviceReport.m_onePort_RspInfo = onePort;
    deviceReport.m_hxcrd = frame();
    cases.push_back(callCase("send_DeviceAutoReport_Response", &C::send_DeviceAutoReport_Response, deviceReport));
    ST_CombinationPackage_Response combination;
    combination.m_rspHeader = responseHeader(12);
    combination.m_protoDataRsp_List = {data, data};
    combination.m_protoDataRsp_List[0].m_rspHeader.m_label = 10;
    cases.push_back(callCase("send_CombinationPackage_Response", &C::send_CombinationPackage_Response, combination));
    ST_MakeDeviceExclusive_Response exclusive;
    exclusive.m_rspHeader = responseHeader(15);
    exclusive.m_rspHeader.m_strClientKey = "ClientProxy_5f0c";
    exclusive.m_rspHeader.m_packageResult = 14;
    exclusive.m_rspHeader.m_commResult = 7;
    exclusive.m_rspHeader.m_ackResult = 255;
    cases.push_back(callCase("send_MakeDeviceExclusive_Response", &C::send_MakeDeviceExclusive_Response, exclusive));
    ST_EnableLocalServerHLHT_Response hlht;
    hlht.m_rspHeader = responseHeader(16);
    hlht.m_bIsEnabled = true;
    cases.push_back(callCase("send_EnableLocalServerHLHT_Response", &C::send_EnableLocalServerHLHT_Response, hlht));
    ST_ServerConnectStatus_Response status;
    status.m_clientKey = "ClientProxy_5f0c";
    status.m_connectionKey = "127.0.0.1_15200";
    status.m_serverName = "ZelServerMaster_1";
    status.m_serverVersion = "4.1.43.0";
    status.m_serverStatus = false;
    cases.push_back(callCase("send_ServerConnectStatus_Response", &C::send_ServerConnectStatus_Response, status));
    return cases;
}

long maxResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string hexBytes(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

} // namespace

namespace {

// A ping, then every method of the service: each reaches the handler with its record.
template <typename Endpoint, typename Cases>
void expectEveryMethodReachesTheHandler(const Cases& cases)
{
    Endpoint endpoint;
    endpoint.client->ping();
    ASSERT_EQ(endpoint.handler->calls().size(), 1u);
    EXPECT_EQ(endpoint.handler->calls()[0].method, "ping");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        EXPECT_TRUE(c.call(*endpoint.client));
        const auto calls = endpoint.handler->calls();
        EXPECT_EQ(calls.back().method, c.method);
        EXPECT_EQ(calls.back().packBytes, c.packBytes);
    }
    EXPECT_EQ(endpoint.handler->calls().size(), cases.size() + 1);
}

} // namespace

TEST(RpcServices, EveryRequestMethodReachesTheServerHandler)
{
    expectEveryMethodReachesTheHandler<ServerEndpoint>(serverCases());
}

TEST(RpcServices, EveryCallbackMethodReachesTheClientHandler)
{
    expectEveryMethodReachesTheHandler<ClientEndpoint>(clientCases());
}

TEST(RpcServices, HandlerFailureBecomesAnApplicationExceptionOfKindZero)
{
    struct Case
    {
        const char* name;
        std::exception_ptr thrown;
        const char* text;
    };
    const Case cases[] = {
        {"a runtime error", std::make_exception_ptr(std::runtime_error("queue is closed")), "queue is closed"},
        {"an application exception of its own kind",
         std::make_exception_ptr(TApplicationException(TApplicationException::UNKNOWN_METHOD, "not here")),
         "not here"},
    };
    ClientEndpoint endpoint;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endpoint.handler->throwOnce("send_ProtoData_Response", c.thrown);
        try {
            endpoint.client->send_ProtoData_Response(ST_ProtolData_Response{});
            ADD_FAILURE() << "no exception";
        } catch (const TApplicationException& e) {
            EXPECT_EQ(e.getType(), TApplicationException::UNKNOWN);
            EXPECT_STREQ(e.what(), c.text);
        }
        // The connection goes on serving.
        EXPECT_TRUE(endpoint.client->send_HandShake_Response(ST_HandShake_Response{}));
    }
}

TEST(RpcServices, TwoConnectionsAreServedConcurrently)
{
    ServerEndpoint endpoint;
    endpoint.handler->holdUntilReleased("send_HandShake_Request");
    auto held = std::async(std::launch::async, [&] {
        return endpoint.client->send_HandShake_Request(ST_HandShake_Request{});
    });
    // Wait until the first connection's call sits in its handler.
    for (int i = 0; i < 500 && endpoint.handler->calls().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(endpoint.handler->calls().size(), 1u);

    auto second = rpctest::connectTo(endpoint.port());
    ProxyForServerClient(second).ping();
    second->getTransport()->close();
    endpoint.handler->release();
    // Released before its time-out: the ping did not wait for it.
    EXPECT_TRUE(held.get());
}

TEST(RpcServices, OversizedListIsRefusedWithoutAllocatingIt)
{
    ServerEndpoint endpoint;
    const long before = maxResidentKiB();

    // A combination request announcing 50,000,000 data requests in 20 bytes.
    const std::string name = "MonitorServer:send_CombinationPackage_Request";
    std::string message = hexBytes("80010001");
    message += hexBytes("000000") + static_cast<char>(name.size()) + name;
    message += hexBytes("00000000"); // sequence id
    message += hexBytes("0c0001") + hexBytes("0c0001") + hexBytes("00"); // pack, empty header
    message += hexBytes("0f0002") + hexBytes("0c") + hexBytes("02faf080");
    apache::thrift::transport::TSocket raw(Loopback, endpoint.port());
    raw.setRecvTimeout(5000);
    raw.open();
    raw.write(reinterpret_cast<const uint8_t*>(message.data()), static_cast<uint32_t>(message.size()));
    raw.flush();
    uint8_t byte = 0;
    uint32_t read = 1;
    try {
        read = raw.read(&byte, 1);
    } catch (const TTransportException&) {
        read = 0; // reset by the peer counts as closed too
    }
    EXPECT_EQ(read, 0u) << "the endpoint answered instead of dropping the connection";
    raw.close();

    EXPECT_LT(maxResidentKiB() - before, 256 * 1024);
    for (const auto& call : endpoint.handler->calls())
        EXPECT_NE(call.method, "send_CombinationPackage_Request");
    // Other connections are still served.
    auto next = rpctest::connectTo(endpoint.port());
    ProxyForServerClient(next).ping();
    next->getTransport()->close();
}

TEST(RpcServices, ClientProtocolRefusesAnOversizedString)
{
    apache::thrift::transport::TServerSocket listener(Loopback, 0);
    listener.listen();
    // A peer whose reply names a method of 80 MiB and then sends nothing more.
    std::thread peer([&] {
        auto connection = listener.accept();
        uint8_t buffer[256];
        connection->read(buffer, 1);
        const std::string head = hexBytes("80010002") + hexBytes("05000000");
        connection->write(reinterpret_cast<const uint8_t*>(head.data()), static_cast<uint32_t>(head.size()));
        connection->flush();
        try {
            while (connection->read(buffer, sizeof buffer) > 0) {
            }
        } catch (const TTransportException&) {
        }
        connection->close();
    });

    auto protocol = rpctest::connectTo(static_cast<std::uint16_t>(listener.getPort()));
    try {
        ProxyForServerClient(protocol).ping();
        ADD_FAILURE() << "no exception";
    } catch (const TProtocolException& e) {
        EXPECT_EQ(e.getType(), TProtocolException::SIZE_LIMIT);
    }
    protocol->getTransport()->close();
    peer.join();
    listener.close();
}

TEST(RpcServices, DataAroundAndBeyondTheTransportBufferArriveWhole)
{
    ServerEndpoint server;
    ClientEndpoint client;
    const std::size_t buffer = VY::Service::RpcTransportBufferBytes;
    int label = 100;
    for (const std::size_t size : {std::size_t(2048), buffer - 200, buffer, buffer + 1, 3 * buffer + 7}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 31) ^ (i >> 9));
        ST_ProtolData_Request request;
        request.m_requstHeader = requestHeader(++label);
        request.m_hxcrd = frame();
        request.m_hxcrd.m_data = bytes;
        ASSERT_TRUE(server.client->send_ProtoData_Request(request));
        EXPECT_EQ(server.handler->calls().back().packBytes, rpctest::bytesOf(request));
        ST_ProtolData_Response reply;
        reply.m_rspHeader = responseHeader(label);
        reply.m_hxcrd = frame();
        reply.m_hxcrd.m_data = bytes;
        ASSERT_TRUE(client.client->send_ProtoData_Response(reply));
        EXPECT_EQ(client.handler->calls().back().packBytes, rpctest::bytesOf(reply));
    }
    // Both connections go on serving after the large messages.
    server.client->ping();
    client.client->ping();
}

namespace {

using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocol;

// One message as a peer might write it: the arguments are whatever `fields` puts
// between the struct's begin and its stop field.
struct RawCall
{
    const char* name;
    std::string method;
    TMessageType type;
    int32_t seqid;
    std::function<void(TProtocol&)> fields;
    // What comes back: an exception with this text (kind 1), or a reply.
    std::string exceptionText;
    // The handler call the message makes (none for an exception), with its record.
    const char* handled;
    std::string packBytes;
    int replyFields;
};

template <typename Record>
std::function<void(TProtocol&)> packField(const Record& record)
{
    return [record](TProtocol& p) {
        p.writeFieldBegin("pack", apache::thrift::protocol::T_STRUCT, 1);
        record.write(&p);
        p.writeFieldEnd();
    };
}

} // namespace

TEST(RpcServices, ProcessorAnswersEveryCallItIsGivenAndGoesOnServing)
{
    using apache::thrift::protocol::T_CALL;
    using apache::thrift::protocol::T_EXCEPTION;
    using apache::thrift::protocol::T_ONEWAY;
    using apache::thrift::protocol::T_REPLY;
    const auto none = [](TProtocol&) {};
    ST_HandShake_Request handshake;
    handshake.m_requstHeader = requestHeader(6);
    handshake.m_handshake = "handshake";
    const std::vector<RawCall> calls = {
        {"a method name in the wrong case", "Ping", T_CALL, 5, none, "Invalid method name: 'Ping'", nullptr, "", 0},
        {"an empty method name", "", T_CALL, 0, none, "Invalid method name: ''", nullptr, "", 0},
        {"a method of the other service", "send_Login_Response", T_CALL, 9,
         packField(ST_Register_Response{}), "Invalid method name: 'send_Login_Response'", nullptr, "", 0},
        {"a one-way message is served and answered", "send_HandShake_Request", T_ONEWAY, 6, packField(handshake), "",
         "send_HandShake_Request", rpctest::bytesOf(handshake), 1},
        {"arguments without pack", "send_Login_Request", T_CALL, 7, none, "", "send_Login_Request",
         rpctest::bytesOf(ST_Register_Request{}), 1},
        {"pack of another wire type", "send_ExitZelServer_Request", T_CALL, 8,
         [](TProtocol& p) {
             p.writeFieldBegin("pack", apache::thrift::protocol::T_STRING, 1);
             p.writeString("ClientProxy_5f0c");
             p.writeFieldEnd();
         },
         "", "send_ExitZelServer_Request", rpctest::bytesOf(ST_ExitZelServer{}), 1},
        {"ping with stray fields", "ping", T_CALL, 10,
         [](TProtocol& p) {
             p.writeFieldBegin("stray", apache::thrift::protocol::T_I32, 3);
             p.writeI32(3);
             p.writeFieldEnd();
         },
         "", "ping", "", 0},
    };

    auto input = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    auto output = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    auto in = VY::Service::createBinaryProtocol(input);
    auto out = VY::Service::createBinaryProtocol(output);
    for (const RawCall& c : calls) {
        in->writeMessageBegin(c.method, c.type, c.seqid);
        in->writeStructBegin("args");
        c.fields(*in);
        in->writeFieldStop();
        in->writeStructEnd();
        in->writeMessageEnd();
    }

    auto handler = std::make_shared<rpctest::RecordingServerHandler>();
    ProxyForServerProcessor processor(handler);
    for (const RawCall& c : calls) {
        SCOPED_TRACE(c.name);
        const std::size_t callsBefore = handler->calls().size();
        // Every message is taken, so the connection would go on with the next one.
        EXPECT_TRUE(processor.process(in, out, nullptr));

        std::string name;
        TMessageType type;
        int32_t seqid = -1;
        out->readMessageBegin(name, type, seqid);
        EXPECT_EQ(name, c.method);
        EXPECT_EQ(seqid, c.seqid);
        if (!c.exceptionText.empty()) {
            EXPECT_EQ(type, T_EXCEPTION);
            TApplicationException error;
            error.read(out.get());
            EXPECT_EQ(error.getType(), TApplicationException::UNKNOWN_METHOD);
            EXPECT_EQ(std::string(error.what()), c.exceptionText);
            EXPECT_EQ(handler->calls().size(), callsBefore);
        } else {
            EXPECT_EQ(type, T_REPLY);
            std::string structName, fieldName;
            apache::thrift::protocol::TType fieldType;
            int16_t id = -1;
            int fields = 0;
            bool success = false;
            out->readStructBegin(structName);
            for (out->readFieldBegin(fieldName, fieldType, id); fieldType != apache::thrift::protocol::T_STOP;
                 out->readFieldBegin(fieldName, fieldType, id)) {
                ++fields;
                EXPECT_EQ(id, 0);
                ASSERT_EQ(fieldType, apache::thrift::protocol::T_BOOL);
                out->readBool(success);
                out->readFieldEnd();
            }
            out->readStructEnd();
            EXPECT_EQ(fields, c.replyFields);
            if (c.replyFields) {
                EXPECT_TRUE(success);
            }
            ASSERT_EQ(handler->calls().size(), callsBefore + 1);
            EXPECT_EQ(handler->calls().back().method, c.handled);
            EXPECT_EQ(handler->calls().back().packBytes, c.packBytes);
        }
        out->readMessageEnd();
    }
    EXPECT_EQ(input->available_read(), 0u);
    EXPECT_EQ(output->available_read(), 0u);
}
