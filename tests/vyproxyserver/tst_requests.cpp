// Every request record arrives in the core as its internal message; refused calls
// never reach it.
#include "endpointtestsupport.h"

#include "deferredwakeups.h"
#include "logcapture.h"
#include "zelspdlog.h"
#include "requestmessages.h"

#include <gtest/gtest.h>

#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TSocket.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using namespace endpointtest;
namespace fs = std::filesystem;

namespace {

Rpc::ST_ProtoData_ThirdGenerationComm sampleFrame()
{
    Rpc::ST_ProtoData_ThirdGenerationComm frame;
    frame.m_sourceAddress = static_cast<std::int8_t>(0xFE);
    frame.m_destinationAddress = static_cast<std::int8_t>(0xFF);
    frame.m_deviceType = static_cast<std::int8_t>(0x80);
    frame.m_portAddress = 3;
    frame.m_boardAddress = std::string("\x01\x02", 2);
    frame.m_code = 1;
    frame.m_reserved = 0x30;
    frame.m_registerUnitAddress = std::string("\x10\x00\x00\x02", 4);
    frame.m_validDataLength = 4;
    frame.m_data = std::string("\xAA\xBB\xCC\xDD", 4);
    return frame;
}

// The frame above as the core must see it: bytes unsigned, byte strings unchanged.
void expectSampleFrame(const INTER_ST::ThirdGenerationCommRequest_Data& data)
{
    EXPECT_EQ(data.sourceAddress, 254);
    EXPECT_EQ(data.destinationAddress, 255);
    EXPECT_EQ(data.deviceType, 128);
    EXPECT_EQ(data.portAddress, 3);
    EXPECT_EQ(data.boardAddress, std::string("\x01\x02", 2));
    EXPECT_EQ(data.code, 1);
    EXPECT_EQ(data.reserved, 0x30);
    EXPECT_EQ(data.registerUnitAddress, std::string("\x10\x00\x00\x02", 4));
    EXPECT_EQ(data.validDataLength, 4u);
    EXPECT_EQ(data.data, std::string("\xAA\xBB\xCC\xDD", 4));
}

Rpc::ST_OnePort_Request_Info portInfo(std::int8_t readWrite)
{
    Rpc::ST_OnePort_Request_Info info;
    info.m_strDeviceKey = "dev-1";
    info.m_strProtocalTag = "3rd-proto";
    info.m_nPackageRWType = readWrite;
    return info;
}

void expectCommon(const INTER_ST::InterProtocolBase& message, INTER_ST::MSGType type, std::uint64_t label,
                  const std::string& key)
{
    EXPECT_EQ(message.msgtype_, type);
    EXPECT_EQ(message.proxyLabelNo, label);
    EXPECT_EQ(message.packagekey_, key);
    EXPECT_EQ(message.msgSourceType_, INTER_ST::MsgSource_Client);
    EXPECT_FALSE(message.bIsSubPackageOfCombination);
}

template <typename Message>
const Message& as(const std::shared_ptr<INTER_ST::InterProtocolBase>& message)
{
    auto typed = std::dynamic_pointer_cast<Message>(message);
    if (!typed)
        throw std::runtime_error("message of another class");
    return *typed;
}

class RequestIntake : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(endpoint.start());
        desktop = std::make_unique<TestDesktop>(Loopback, endpoint.port());
        // The exit request needs a client logged in on this connection.
        ASSERT_TRUE(desktop->login("K1"));
        endpoint.core->setRegistering(false);
        endpoint.core->clear();
        ASSERT_TRUE(folder.isValid());
        folderPath = fs::canonical(folder.path().toStdString()).string();
        filePath = folderPath + "/frames.bin";
        std::ofstream(filePath) << "data";
    }

    Endpoint endpoint;
    std::unique_ptr<TestDesktop> desktop;
    QTemporaryDir folder;
    std::string folderPath;
    std::string filePath;
};

struct RequestRow
{
    const char* name;
    std::function<bool(Rpc::ProxyForServerClient&, const std::string& filePath)> send;
    bool expectedResult;
    std::function<void(const std::shared_ptr<INTER_ST::InterProtocolBase>&, const std::string& filePath)> check;
};

} // namespace

TEST_F(RequestIntake, EveryRecordArrivesAsItsMessage)
{
    const std::vector<RequestRow> rows = {
        {"login",
         [](auto& server, auto&) {
             Rpc::ST_Register_Request r;
             r.m_requstHeader = header(-5, "K1", 3000);
             r.m_userName = "user";
             r.m_password = "secret";
             r.m_strConnectionKey = "127.0.0.1_15200";
             r.m_client_ipSet = {"127.0.0.1", "10.0.0.2"};
             r.m_client_port = static_cast<std::int16_t>(50000);
             r.m_client_name = "Lumeo";
             r.m_client_version = "4.2";
             r.m_client_MACAddr = "aa:bb:cc:dd:ee:ff";
             r.m_client_OSName = "Linux";
             return server.send_Login_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::Register_Request>(message);
             expectCommon(m, INTER_ST::MSG_Register_Request, 0xFFFFFFFFFFFFFFFBull, "K1");
             EXPECT_EQ(m.userName, "user");
             EXPECT_EQ(m.password, "secret");
             EXPECT_EQ(m.connectionKey, "127.0.0.1_15200");
             EXPECT_EQ(m.clientIpSet, (std::set<std::string>{"10.0.0.2", "127.0.0.1"}));
             EXPECT_EQ(m.clientPort, 50000);
             EXPECT_EQ(m.clientName, "Lumeo");
             EXPECT_EQ(m.clientVersion, "4.2");
             EXPECT_EQ(m.clientMacAddr, "aa:bb:cc:dd:ee:ff");
             EXPECT_EQ(m.clientOsName, "Linux");
         }},
        {"logout",
         [](auto& server, auto&) {
             Rpc::ST_UnRegister_Request r;
             r.m_requstHeader = header(7, "K1");
             r.m_userName = "user";
             r.m_password = "secret";
             r.m_strConnectionKey = "ck";
             return server.send_Logout_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::UNRegister_Request>(message);
             expectCommon(m, INTER_ST::MSG_UNRegister_Request, 7, "K1");
             EXPECT_EQ(m.userName, "user");
             EXPECT_EQ(m.password, "secret");
             EXPECT_EQ(m.connectionKey, "ck");
         }},
        {"handshake",
         [](auto& server, auto&) {
             Rpc::ST_HandShake_Request r;
             r.m_requstHeader = header(2147483647, "K1");
             r.m_handshake = "hello";
             return server.send_HandShake_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::Handshake_Request>(message);
             expectCommon(m, INTER_ST::MSG_Handshake_Request, 2147483647, "K1");
             EXPECT_EQ(m.handshake, "hello");
         }},
        {"reconnect one device",
         [](auto& server, auto&) {
             Rpc::ST_ReConnectSingle_Request r;
             r.m_requstHeader = header(3, "K1");
             r.m_strDeviceKey = "dev-1";
             return server.send_Reconnect_SingleDevice_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::Single_ReconnectDevice_Request>(message);
             expectCommon(m, INTER_ST::MSG_Single_ReconnectDevice_Request, 3, "K1");
             EXPECT_EQ(m.deviceKey, "dev-1");
         }},
        {"reconnect all devices",
         [](auto& server, auto&) {
             Rpc::ST_ReConnectAll_Request r;
             r.m_requstHeader = header(4, "K1");
             return server.send_Reconnect_AllDevices_Request(r);
         },
         true,
         [](auto& message, auto&) {
             expectCommon(as<INTER_ST::ReconnectAllDevice_Request>(message), INTER_ST::MSG_ReconnectAllDevice_Request,
                          4, "K1");
         }},
        {"data",
         [](auto& server, auto&) {
             Rpc::ST_ProtolData_Request r;
             r.m_requstHeader = header(-1, "K1", 5000);
             r.m_onePort_RequstInfo = portInfo(1);
             r.m_hxcrd = sampleFrame();
             r.m_bIsRegisterAddrSelfIncreasing = true;
             return server.send_ProtoData_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::ProtolData_Request>(message);
             expectCommon(m, INTER_ST::MSG_ProtolData_Request, 0xFFFFFFFFFFFFFFFFull, "K1");
             EXPECT_EQ(m.deviceKey, "dev-1");
             EXPECT_EQ(m.protocolVersion, "3rd-proto");
             EXPECT_EQ(m.packageReadWriteCode, 1);
             EXPECT_EQ(m.timeout, 5000u);
             EXPECT_TRUE(m.isRegisterAddrSelfIncreasing);
             EXPECT_TRUE(m.linkPortDesc.empty());
             expectSampleFrame(m.thirdGenRequest);
         }},
        {"file (broadcast flag not carried)",
         [](auto& server, auto& path) {
             Rpc::ST_ProtolDataFile_Request r;
             r.m_requstHeader = header(8, "K1", 9000);
             r.m_onePort_RequstInfo = portInfo(1);
             r.m_hxcrd = sampleFrame();
             r.m_strFilePath = path;
             r.m_bBroadcast = true;
             r.m_bIsRegisterAddrSelfIncreasing = true;
             return server.send_ProtoDataFile_Request(r);
         },
         true,
         [](auto& message, auto& path) {
             auto& m = as<INTER_ST::ProtolDataFile_Request>(message);
             expectCommon(m, INTER_ST::MSG_ProtolDataFile_Request, 8, "K1");
             EXPECT_EQ(m.deviceKey, "dev-1");
             EXPECT_EQ(m.filePath, path);
             EXPECT_EQ(m.timeout, 9000u);
             EXPECT_EQ(m.packageReadWriteCode, 1);
             EXPECT_TRUE(m.isRegisterAddrSelfIncreasing);
             expectSampleFrame(m.thirdGenRequest);
         }},
        {"special start or end (0xFF flag as -1)",
         [](auto& server, auto&) {
             Rpc::ST_ProtolDataStartOrEnd_Request r;
             r.m_requstHeader = header(9, "K1");
             r.m_strDeviceKey = "dev-1";
             r.m_nSpecailMsgId = -7;
             r.m_nStartOrEndFlag = static_cast<std::int8_t>(0xFF);
             r.m_specialEndFlagTimeOut = -100;
             r.m_bIsEnabledSpecialPackForAllPort = true;
             return server.send_SpecialProtoDataStarOrEnd_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::SpecialProtolDataStartOrEnd_Request>(message);
             expectCommon(m, INTER_ST::MSG_SpecialProtolDataStartOrEnd_Request, 9, "K1");
             EXPECT_EQ(m.deviceKey, "dev-1");
             EXPECT_EQ(m.specialMsgId, -7);
             EXPECT_EQ(m.startOrEnd, -1);
             EXPECT_EQ(m.specialEndTimeout, -100);
             EXPECT_TRUE(m.enabledForAllPorts);
         }},
        {"modify device address",
         [](auto& server, auto&) {
             Rpc::ST_ModifyDeviceIP_Request r;
             r.m_requstHeader = header(10, "K1", 2000);
             r.m_onePort_RequstInfo = portInfo(1);
             r.m_hxcrd = sampleFrame();
             r.m_strNewIpAddr = "192.168.0.20";
             return server.send_ModifyDeviceIp_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::ModifyDeviceIp_Request>(message);
             expectCommon(m, INTER_ST::MSG_ModifyDeviceIp_Request, 10, "K1");
             EXPECT_EQ(m.deviceKey, "dev-1");
             EXPECT_EQ(m.protocolVersion, "3rd-proto");
             EXPECT_EQ(m.packageReadWriteCode, 1);
             EXPECT_EQ(m.timeout, 2000u);
             EXPECT_EQ(m.newIpAddr, "192.168.0.20");
             expectSampleFrame(m.thirdGenRequest);
         }},
        {"cancel one port",
         [](auto& server, auto&) {
             Rpc::ST_CancelOnePortMsg_Request r;
             r.m_requstHeader = header(11, "K1");
             r.m_strDeviceKey = "dev-2";
             return server.send_CancelOnePortMsgRequst_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::CancelClientRequestByPort_Request>(message);
             expectCommon(m, INTER_ST::MSG_CancelClientRequestByPort_Request, 11, "K1");
             EXPECT_EQ(m.deviceKey, "dev-2");
         }},
        {"cancel all",
         [](auto& server, auto&) {
             Rpc::ST_CancelAllPortMsg_Request r;
             r.m_requstHeader = header(12, "K1");
             return server.send_CancelAllPortMsg_Request(r);
         },
         true,
         [](auto& message, auto&) {
             expectCommon(as<INTER_ST::CancelClientAllsend_Request>(message),
                          INTER_ST::MSG_CancelClientAllsend_Request, 12, "K1");
         }},
        {"combination of two",
         [](auto& server, auto&) {
             Rpc::ST_CombinationPackage_Request r;
             r.m_requstHeader = header(20, "K1");
             for (std::int32_t label : {21, -22}) {
                 Rpc::ST_ProtolData_Request element;
                 element.m_requstHeader = header(label, "K1", 700);
                 element.m_onePort_RequstInfo = portInfo(0);
                 element.m_hxcrd = sampleFrame();
                 r.m_list_requestData.push_back(element);
             }
             return server.send_CombinationPackage_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::CombinationPackage_Request>(message);
             expectCommon(m, INTER_ST::MSG_CombinationPackage_Request, 20, "K1");
             ASSERT_EQ(m.dataRequests.size(), 2u);
             expectCommon(m.dataRequests[0], INTER_ST::MSG_ProtolData_Request, 21, "K1");
             expectCommon(m.dataRequests[1], INTER_ST::MSG_ProtolData_Request, 0xFFFFFFFFFFFFFFEAull, "K1");
             for (const auto& element : m.dataRequests) {
                 EXPECT_EQ(element.timeout, 700u);
                 EXPECT_EQ(element.packageReadWriteCode, 0);
                 expectSampleFrame(element.thirdGenRequest);
             }
         }},
        {"empty combination",
         [](auto& server, auto&) {
             Rpc::ST_CombinationPackage_Request r;
             r.m_requstHeader = header(23, "K1");
             return server.send_CombinationPackage_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::CombinationPackage_Request>(message);
             expectCommon(m, INTER_ST::MSG_CombinationPackage_Request, 23, "K1");
             EXPECT_TRUE(m.dataRequests.empty());
         }},
        {"baud rate",
         [](auto& server, auto&) {
             Rpc::ST_ModifyComBaudRate_Request r;
             r.m_requstHeader = header(13, "K1");
             r.m_strDeviceKey = "/dev/ttyS1";
             r.m_nNewBaudRate = 115200;
             return server.send_ModifyComBaudRate_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::ModifyBaudRate_Request>(message);
             expectCommon(m, INTER_ST::MSG_ModifyBaudRate_Request, 13, "K1");
             EXPECT_EQ(m.deviceKey, "/dev/ttyS1");
             EXPECT_EQ(m.baudRate, 115200);
         }},
        {"device exclusive",
         [](auto& server, auto&) {
             Rpc::ST_MakeDeviceExclusive_Request r;
             r.m_requstHeader = header(14, "K1", 3000);
             r.m_strDeviceKey = "dev-1";
             r.m_bMakeDeviceExclusive = true;
             return server.send_MakeDeviceExclusive_Request(r);
         },
         true,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::ExclusiveDevice_Request>(message);
             expectCommon(m, INTER_ST::MSG_ExclusiveDevice_Request, 14, "K1");
             EXPECT_EQ(m.deviceKey, "dev-1");
             EXPECT_EQ(m.makeExclusive, 1);
             EXPECT_EQ(m.timeout, 3000u);
         }},
        {"interconnection switch (answers false)",
         [](auto& server, auto&) {
             Rpc::ST_EnabledLocalServerHLHT r;
             r.m_requstHeader = header(15, "K1");
             r.m_bIsEnabledHLHT = true;
             return server.send_EnabledLocalServerHLHT_Request(r);
         },
         false,
         [](auto& message, auto&) {
             auto& m = as<INTER_ST::EnabledLocalServerHLHTRequest>(message);
             expectCommon(m, INTER_ST::MSG_EnabledLocalServerHLHTRequest, 15, "K1");
             EXPECT_TRUE(m.isEnabledHLHT);
         }},
        {"exit (no header, label 0, answers false)",
         [](auto& server, auto&) {
             Rpc::ST_ExitZelServer r;
             r.m_clientKey = "K1";
             return server.send_ExitZelServer_Request(r);
         },
         false,
         [](auto& message, auto&) {
             expectCommon(as<INTER_ST::ExitZelServerRequest>(message), INTER_ST::MSG_ExitZelServerRequest, 0, "K1");
         }},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        endpoint.core->clear();
        EXPECT_EQ(row.send(desktop->server(), filePath), row.expectedResult);
        // The core ran on the connection thread before the call returned.
        auto messages = endpoint.core->messages();
        ASSERT_EQ(messages.size(), 1u);
        row.check(messages.front(), filePath);
    }
}

// Writes a call whose argument struct is empty, as a peer that omits the record would.
static bool callWithoutRecord(std::uint16_t port, const std::string& method)
{
    auto protocol = VY::Service::createClientProtocol(Loopback, port);
    protocol->getTransport()->open();
    protocol->writeMessageBegin(method, apache::thrift::protocol::T_CALL, 1);
    protocol->writeStructBegin("args");
    protocol->writeFieldStop();
    protocol->writeStructEnd();
    protocol->writeMessageEnd();
    protocol->getTransport()->writeEnd();
    protocol->getTransport()->flush();
    bool success = false;
    std::string name;
    apache::thrift::protocol::TMessageType type;
    std::int32_t seqid = 0;
    protocol->readMessageBegin(name, type, seqid);
    Rpc::ProxyForServer_send_ProtoData_Request_presult result;
    result.success = &success;
    result.read(protocol.get());
    protocol->readMessageEnd();
    protocol->getTransport()->close();
    EXPECT_TRUE(result.__isset.success);
    return success;
}

TEST_F(RequestIntake, CallsThatMustNotReachTheCoreAreRefused)
{
    // A ping is answered, prints its line and hands nothing on.
    testing::internal::CaptureStdout();
    desktop->server().ping();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ping\n"), std::string::npos);

    // A call whose record did not arrive.
    EXPECT_FALSE(callWithoutRecord(endpoint.port(), "send_ProtoData_Request"));
    EXPECT_FALSE(callWithoutRecord(endpoint.port(), "send_ExitZelServer_Request"));

    // A frame with a negative data length.
    Rpc::ST_ProtolData_Request data;
    data.m_requstHeader = header(1, "K1", 100);
    data.m_onePort_RequstInfo = portInfo(0);
    data.m_hxcrd = sampleFrame();
    data.m_hxcrd.m_validDataLength = -1;
    EXPECT_FALSE(desktop->server().send_ProtoData_Request(data));

    // An exit under a key that is not logged in on this connection.
    Rpc::ST_ExitZelServer exitRequest;
    exitRequest.m_clientKey = "never-logged-in";
    EXPECT_FALSE(desktop->server().send_ExitZelServer_Request(exitRequest));

    // Only the unregisters of the two closed raw connections reached the core.
    for (const auto& message : endpoint.core->messages()) {
        EXPECT_EQ(message->msgtype_, INTER_ST::MSG_UNRegister_Request);
        EXPECT_EQ(message->msgSourceType_, INTER_ST::MsgSource_ConnectionLost);
    }
}

// The server's standard output is a pipe nobody reads (the console of the program that
// started it, held): a ping is answered all the same, its line left out.
TEST_F(RequestIntake, APingIsAnsweredWhileNobodyReadsTheConsole)
{
    int console[2];
    ASSERT_EQ(::pipe(console), 0);
    // Filled up, then back to blocking writes, as a console is.
    ::fcntl(console[1], F_SETFL, O_NONBLOCK);
    const std::string page(4096, 'x');
    while (::write(console[1], page.data(), page.size()) > 0) {
    }
    ::fcntl(console[1], F_SETFL, 0);
    // Its line comes at most once a second: this ping's is due.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(console[1], STDOUT_FILENO);
    auto answered = std::async(std::launch::async, [&] { desktop->server().ping(); });
    const bool inTime = answered.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // A ping that waits for the console ends once it is read.
    std::string drained(65536, '\0');
    ::fcntl(console[0], F_SETFL, O_NONBLOCK);
    while (!inTime && answered.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        while (::read(console[0], drained.data(), drained.size()) > 0) {
        }
    answered.get();
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(console[0]);
    ::close(console[1]);
    EXPECT_TRUE(inTime) << "the ping waited for the console";
}

TEST_F(RequestIntake, FileRequestsNameOnlyCanonicalRegularFiles)
{
    fs::create_directory(folderPath + "/sub");
    fs::create_symlink(filePath, folderPath + "/link.bin");
    fs::create_directory_symlink(folderPath + "/sub", folderPath + "/linked");
    ASSERT_EQ(::mkfifo((folderPath + "/pipe").c_str(), 0644), 0);
    struct Case
    {
        std::string path;
        std::int8_t readWrite; // 0 reads into the file, 1 writes from it
        bool accepted;
    };
    const std::vector<Case> cases = {
        {filePath, 1, true},
        {filePath, 0, true},
        {folderPath + "/new.bin", 0, true},
        {folderPath + "/new.bin", 1, false},
        {"frames.bin", 1, false},
        {folderPath + "/sub/../frames.bin", 1, false},
        {folderPath + "//frames.bin", 1, false},
        {folderPath + "/./frames.bin", 1, false},
        {folderPath + "/link.bin", 1, false},
        {folderPath + "/link.bin", 0, false},
        {folderPath + "/linked/new.bin", 0, false},
        {folderPath + "/pipe", 1, false},
        {folderPath + "/pipe", 0, false},
        {folderPath + "/new\nline.bin", 0, false},
        {folderPath + "/sub", 0, false},
        {folderPath + "/missing/new.bin", 0, false},
        {"/dev/null", 0, false},
        {"", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " rw " + std::to_string(c.readWrite));
        endpoint.core->clear();
        Rpc::ST_ProtolDataFile_Request r;
        r.m_requstHeader = header(30, "K1", 1000);
        r.m_onePort_RequstInfo = portInfo(c.readWrite);
        r.m_strFilePath = c.path;
        EXPECT_EQ(desktop->server().send_ProtoDataFile_Request(r), c.accepted);
        EXPECT_EQ(endpoint.core->messagesOfType(INTER_ST::MSG_ProtolDataFile_Request).size(), c.accepted ? 1u : 0u);
    }
}

TEST_F(RequestIntake, LengthsNoReplyCouldCarryAndFilesBeyondTheTransferLimitAreRefused)
{
    endpoint.handler->setMaxTransferBytes(4096);
    const std::string bigFile = folderPath + "/big.bin";
    std::ofstream(bigFile) << std::string(4097, 'x');
    const std::int32_t limit = VY::Service::RpcMaxFrameDataLength;

    struct Case
    {
        const char* name;
        std::function<bool()> send;
        bool accepted;
    };
    auto data = [&](std::int8_t readWrite, std::int32_t length) {
        return [&, readWrite, length] {
            Rpc::ST_ProtolData_Request r;
            r.m_requstHeader = header(40, "K1", 1000);
            r.m_onePort_RequstInfo = portInfo(readWrite);
            r.m_hxcrd = sampleFrame();
            r.m_hxcrd.m_validDataLength = length;
            return desktop->server().send_ProtoData_Request(r);
        };
    };
    auto file = [&](std::int8_t readWrite, std::int32_t length, std::string path) {
        return [&, readWrite, length, path] {
            Rpc::ST_ProtolDataFile_Request r;
            r.m_requstHeader = header(41, "K1", 1000);
            r.m_onePort_RequstInfo = portInfo(readWrite);
            r.m_hxcrd = sampleFrame();
            r.m_hxcrd.m_validDataLength = length;
            r.m_strFilePath = path;
            return desktop->server().send_ProtoDataFile_Request(r);
        };
    };
    auto combination = [&](std::int32_t length) {
        return [&, length] {
            Rpc::ST_CombinationPackage_Request r;
            r.m_requstHeader = header(42, "K1", 1000);
            Rpc::ST_ProtolData_Request element;
            element.m_requstHeader = header(43, "K1", 1000);
            element.m_onePort_RequstInfo = portInfo(0);
            element.m_hxcrd = sampleFrame();
            element.m_hxcrd.m_validDataLength = length;
            r.m_list_requestData = {element};
            return desktop->server().send_CombinationPackage_Request(r);
        };
    };
    const std::vector<Case> cases = {
        {"read of 2^31-1 bytes", data(0, INT32_MAX), false},
        {"read just over what a reply carries", data(0, limit + 1), false},
        {"read of what a reply carries", data(0, limit), true},
        {"write just over", data(1, limit + 1), false},
        {"combination element just over", combination(limit + 1), false},
        {"combination element within", combination(64), true},
        {"file read beyond the transfer limit", file(0, 4097, folderPath + "/in.bin"), false},
        {"file read at the transfer limit", file(0, 4096, folderPath + "/in.bin"), true},
        {"negative file read", file(0, -1, folderPath + "/in.bin"), false},
        {"write from a file beyond the limit", file(1, 16, bigFile), false},
        {"write from a file within the limit", file(1, 4, filePath), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        endpoint.core->clear();
        EXPECT_EQ(c.send(), c.accepted);
        EXPECT_EQ(endpoint.core->messages().size(), c.accepted ? 1u : 0u);
    }

    // A refusal leaves the connection and the device free: the next request goes through.
    endpoint.core->clear();
    EXPECT_TRUE(data(0, 4)());
    ASSERT_EQ(endpoint.core->messagesOfType(INTER_ST::MSG_ProtolData_Request).size(), 1u);
}

namespace {

// What the core's send thread would see: whether the wake-up it left on the connection
// thread was postponed, and when it ran.
struct WakeUps
{
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::uint64_t, bool> deferred;
    std::map<std::uint64_t, bool> ran;

    // The wake-up holds the record: it may outlive a test that failed early.
    static void leave(const std::shared_ptr<WakeUps>& self, const INTER_ST::InterProtocolBase& message)
    {
        if (message.msgtype_ != INTER_ST::MSG_ProtolData_Request)
            return;
        const std::uint64_t label = message.proxyLabelNo;
        const bool later = DeferredWakeups::defer([self, label] {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->ran[label] = true;
            self->changed.notify_all();
        });
        std::lock_guard<std::mutex> lock(self->mutex);
        self->deferred[label] = later;
    }
    bool waitRan(std::uint64_t label)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, WaitLimit, [&] { return ran.count(label) > 0; });
    }
    bool wasDeferred(std::uint64_t label)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return deferred.count(label) && deferred[label];
    }
};

Rpc::ST_ProtolData_Request readRecord(std::int32_t label, const std::string& key)
{
    Rpc::ST_ProtolData_Request r;
    r.m_requstHeader = header(label, key, 2000);
    r.m_onePort_RequstInfo = portInfo(0);
    r.m_hxcrd = sampleFrame();
    r.m_hxcrd.m_code = 0;
    r.m_hxcrd.m_data.clear();
    return r;
}

} // namespace

// The call's wake-ups wait until the call has ended: after its reply, and also when
// the client went away before the reply could reach it.
TEST_F(RequestIntake, WakeUpsLeftByACallRunWhenItEndsAlsoForAClientThatLeft)
{
    const auto wakeUps = std::make_shared<WakeUps>();
    endpoint.core->setOnMessage(
        [wakeUps](const INTER_ST::InterProtocolBase& message) { WakeUps::leave(wakeUps, message); });

    EXPECT_TRUE(desktop->server().send_ProtoData_Request(readRecord(7, "K1")));
    ASSERT_TRUE(wakeUps->waitRan(7));
    EXPECT_TRUE(wakeUps->wasDeferred(7));

    endpoint.core->setRegistering(true);
    TestDesktop leaving(Loopback, endpoint.port());
    ASSERT_TRUE(leaving.login("K2"));
    leaving.server().send_send_ProtoData_Request(readRecord(8, "K2"));
    leaving.closeServerConnection();
    ASSERT_TRUE(wakeUps->waitRan(8));
    EXPECT_TRUE(wakeUps->wasDeferred(8));
    endpoint.core->setOnMessage(nullptr);
}

// A ping whose argument struct starts with the field type 0xDD, which no type has: the
// reader refuses it and ends that connection; the server (and, in the sanitizer build,
// its UBSan) carries on.
TEST_F(RequestIntake, AStrayFieldTypeByteEndsOnlyThatConnection)
{
    const std::string ping = std::string("\x80\x01\x00\x01\x00\x00\x00\x12", 8) + "MonitorServer:ping"
                             + std::string("\x00\x00\x00\x00\xDD\x00\x01\x00\x00", 9);
    ASSERT_EQ(ping.size(), 35u);
    auto socket = std::make_shared<apache::thrift::transport::TSocket>(Loopback, endpoint.port());
    socket->setRecvTimeout(5000);
    socket->open();
    socket->write(reinterpret_cast<const std::uint8_t*>(ping.data()), static_cast<std::uint32_t>(ping.size()));
    socket->flush();
    std::uint8_t answer[64];
    std::uint32_t got = 0;
    try {
        got = socket->read(answer, sizeof answer);
    } catch (const apache::thrift::transport::TTransportException&) {
    }
    EXPECT_EQ(got, 0u) << "no answer: the connection was closed";
    socket->close();

    desktop->server().ping();
    Rpc::ST_ProtolData_Request data;
    data.m_requstHeader = header(50, "K1", 1000);
    data.m_onePort_RequstInfo = portInfo(0);
    data.m_hxcrd = sampleFrame();
    EXPECT_TRUE(desktop->server().send_ProtoData_Request(data));
}

// A data request whose header holds a field of the type byte 0xDD: its record cannot
// be read, so the processor writes one line of its table, ends that connection, and
// nothing but the lost connection's unregister reaches the core.
TEST(UnreadableCall, EndsItsConnectionWithOneErrorLineAndReachesNoCore)
{
    logcapture::TempHome home;
    const std::string ini =
        home.writeFile("z.ini", "[LogCFG]\nLogName=t\nLogPath=l\nIsPrintScreen=false\nLogLevel=ERR\n");
    ASSERT_TRUE(ZelSpdLog::getLoger()->initAppLogConfig(ini, "endpoint", "endpoint.log", "c"));
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());

    auto protocol = VY::Service::createClientProtocol(Loopback, endpoint.port());
    protocol->getTransport()->open();
    protocol->writeMessageBegin("send_ProtoData_Request", apache::thrift::protocol::T_CALL, 1);
    protocol->writeStructBegin("args");
    protocol->writeFieldBegin("pack", apache::thrift::protocol::T_STRUCT, 1);
    protocol->writeStructBegin("ST_ProtolData_Request");
    protocol->writeFieldBegin("m_requstHeader", apache::thrift::protocol::T_STRUCT, 1);
    protocol->writeStructBegin("ST_Package_Request_Header");
    protocol->writeFieldBegin("m_label", static_cast<apache::thrift::protocol::TType>(0xDD), 1);
    protocol->writeI32(5);
    protocol->writeFieldStop();
    protocol->writeStructEnd();
    protocol->writeFieldEnd();
    protocol->writeFieldStop();
    protocol->writeStructEnd();
    protocol->writeFieldEnd();
    protocol->writeFieldStop();
    protocol->writeStructEnd();
    protocol->writeMessageEnd();
    protocol->getTransport()->writeEnd();
    protocol->getTransport()->flush();
    std::string name;
    apache::thrift::protocol::TMessageType type;
    std::int32_t seqid = 0;
    EXPECT_THROW(protocol->readMessageBegin(name, type, seqid), apache::thrift::transport::TTransportException)
        << "the connection was closed without an answer";
    protocol->getTransport()->close();

    ASSERT_TRUE(endpoint.core->waitForType(INTER_ST::MSG_UNRegister_Request));
    for (const auto& message : endpoint.core->messages()) {
        EXPECT_EQ(message->msgtype_, INTER_ST::MSG_UNRegister_Request);
        EXPECT_EQ(message->msgSourceType_, INTER_ST::MsgSource_ConnectionLost);
    }
    int processorLines = 0;
    for (const auto& line : logcapture::logLines()) {
        if (line.find("TProtocolException ") != std::string::npos)
            ++processorLines;
    }
    EXPECT_EQ(processorLines, 1);
}
