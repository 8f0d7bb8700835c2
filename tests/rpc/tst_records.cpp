// The records on the wire and in their text form, over an in-memory transport.

#include "Request_types.h"
#include "Response_types.h"
#include "Shared_types.h"
#include "rpcprotocols.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <sstream>

using namespace VY::Proxy::Comm::Interface;
using apache::thrift::transport::TMemoryBuffer;

namespace {

std::string bytesFromHex(const std::string& hex)
{
    std::string digits;
    for (char c : hex)
        if (!std::isspace(static_cast<unsigned char>(c)))
            digits += c;
    std::string bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string hexFromBytes(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 0xf];
    }
    return hex;
}

template <typename Record>
std::string wireBytes(const Record& record)
{
    auto buffer = std::make_shared<TMemoryBuffer>();
    auto protocol = VY::Service::createBinaryProtocol(buffer);
    record.write(protocol.get());
    return buffer->getBufferAsString();
}

template <typename Record>
Record readRecord(const std::string& bytes, uint32_t* consumed = nullptr)
{
    auto buffer = std::make_shared<TMemoryBuffer>(
        reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.data())), static_cast<uint32_t>(bytes.size()),
        TMemoryBuffer::COPY);
    auto protocol = VY::Service::createBinaryProtocol(buffer);
    Record record;
    const uint32_t n = record.read(protocol.get());
    if (consumed)
        *consumed = n;
    return record;
}

template <typename Record>
std::string textOf(const Record& record)
{
    std::ostringstream out;
    out << record;
    return out.str();
}

struct WireCase
{
    std::string name;
    std::function<std::string()> write;
    std::function<bool(const std::string&)> readsBackEqual;
    std::string expectedHex;
};

template <typename Record>
WireCase wireCase(std::string name, Record record, std::string hex)
{
    return {std::move(name), [record] { return wireBytes(record); },
            [record](const std::string& bytes) {
                uint32_t consumed = 0;
                const Record back = readRecord<Record>(bytes, &consumed);
                return back == record && consumed == bytes.size();
            },
            std::move(hex)};
}

// Fresh nested records, as they appear inside others.
const std::string freshLan = "0b0001 00000000  060002 0000  0b0003 00000000  0b0004 00000000  00";
const std::string freshRequestHeader = "080001 00000000  0b0002 00000000  080003 00000000  00";
const std::string freshResponseHeader =
    "080001 00000000  0b0002 00000000  060003 0000  060004 0000  060005 0000  00";
const std::string freshFrame = "030001 00  030002 00  030003 00  030004 00  0b0005 00000000  030006 00"
                               "030007 00  0b0008 00000000  080009 00000000  0b000a 00000000  00";

std::vector<WireCase> wireCases()
{
    std::vector<WireCase> cases;

    cases.push_back(wireCase("fresh LAN info leaves out both optional fields", ST_LanAdditionalInfo{}, freshLan));
    {
        ST_LanAdditionalInfo lan;
        lan.m_nCommunicationPort = static_cast<int16_t>(50000);
        lan.m_strDeviceNetCardInterfaceName = "eth0"; // assigned without its setter: stays out
        lan.__set_m_strDeviceNetCardIp("1");
        cases.push_back(wireCase("LAN info: port 50000 as i16, optional written only through its setter", lan,
                                 "0b0001 00000000  060002 c350  0b0003 00000000  0b0004 00000000"
                                 "0b0006 00000001 31  00"));
    }
    {
        ST_Cascade_Data cascade;
        cases.push_back(wireCase("fresh cascade entry: enum as i32, nested records, no protocol field", cascade,
                                 "0b0001 00000000  060002 0000  0b0003 00000000  080004 00000000  080005 00000000"
                                 "0c0006 " + freshLan + "  0c0007 0b0001 00000000 00"
                                 "0c0008 0b0001 00000000 080002 00000000 00"
                                 "0b0009 00000000  0b000a 00000000  00"));
        cascade.__set_m_communicationProtocol(3);
        cascade.m_linkType = emLinkType::IPC;
        cases.push_back(wireCase("cascade entry with its protocol set", cascade,
                                 "0b0001 00000000  060002 0000  0b0003 00000000  080004 00000000  080005 00000003"
                                 "0c0006 " + freshLan + "  0c0007 0b0001 00000000 00"
                                 "0c0008 0b0001 00000000 080002 00000000 00"
                                 "0b0009 00000000  0b000a 00000000  08000b 00000003  00"));
    }
    {
        ST_OneDeviceInfoPort_Data port;
        port.m_netCardList.insert("b");
        port.m_netCardList.insert("a");
        cases.push_back(wireCase("device port: net cards written in ascending order", port,
                                 "0b0001 00000000  080002 00000000  0f0003 0c 00000000"
                                 "0e0004 0b 00000002 00000001 61 00000001 62  0b0005 00000000  00"));
    }
    {
        ST_ProtoData_ThirdGenerationComm frame;
        frame.m_boardAddress = std::string("\x02\x01", 2);             // card 0x0102, LSB first
        frame.m_registerUnitAddress = std::string("\x01\x00\x02\x13", 4); // register 0x13020001
        frame.m_validDataLength = 2;
        frame.m_data = "AB";
        cases.push_back(wireCase("device frame with addresses least significant byte first", frame,
                                 "030001 00  030002 00  030003 00  030004 00  0b0005 00000002 0201  030006 00"
                                 "030007 00  0b0008 00000004 01000213  080009 00000002  0b000a 00000002 4142  00"));
    }
    cases.push_back(wireCase("fresh login request writes all ten fields", ST_Register_Request{},
                             "0c0001 " + freshRequestHeader + "  0b0002 00000000  0b0003 00000000  0b0004 00000000"
                             "0e0005 0b 00000000  060006 0000  0b0007 00000000  0b0008 00000000"
                             "0b0009 00000000  0b000a 00000000  00"));
    {
        ST_Register_Request login;
        login.m_requstHeader.m_label = 7;
        login.m_client_ipSet = {"b", "a", "b"};
        login.m_client_port = static_cast<int16_t>(50000);
        cases.push_back(wireCase("login: address set deduplicated and sorted, callback port 50000", login,
                                 "0c0001 080001 00000007 0b0002 00000000 080003 00000000 00"
                                 "0b0002 00000000  0b0003 00000000  0b0004 00000000"
                                 "0e0005 0b 00000002 00000001 61 00000001 62  060006 c350"
                                 "0b0007 00000000  0b0008 00000000  0b0009 00000000  0b000a 00000000  00"));
    }
    cases.push_back(wireCase("reconnect-all request writes only its header", ST_ReConnectAll_Request{},
                             "0c0001 " + freshRequestHeader + " 00"));
    {
        ST_ExitZelServer exitRequest;
        exitRequest.m_clientKey = "c";
        cases.push_back(wireCase("exit request has no header", exitRequest, "0b0001 00000001 63  00"));
    }
    {
        ST_CombinationPackage_Request combination;
        ST_ProtolData_Request member;
        member.m_requstHeader.m_label = 1;
        combination.m_list_requestData = {member};
        cases.push_back(wireCase("combination request carries whole data requests", combination,
                                 "0c0001 " + freshRequestHeader + "  0f0002 0c 00000001"
                                 "0c0001 080001 00000001 0b0002 00000000 080003 00000000 00"
                                 "0c0002 0b0001 00000000 0b0002 00000000 030003 00 00"
                                 "0c0003 " + freshFrame + "  020004 00  00"
                                 "00"));
    }
    const std::string freshDataResponseFields = "0c0001 " + freshResponseHeader +
                                                "  0c0002 0b0001 00000000 0b0002 00000000 030003 00 00"
                                                "  0c0003 " + freshFrame;
    cases.push_back(wireCase("fresh data response leaves out the combination mark", ST_ProtolData_Response{},
                             freshDataResponseFields + " 00"));
    {
        ST_ProtolData_Response response;
        response.__set_m_bIsSubPackageOfCombination(0);
        cases.push_back(wireCase("data response with the combination mark set to 0 through its setter", response,
                                 freshDataResponseFields + " 030004 00  00"));
    }
    {
        ST_ProtolData_Response response;
        response.m_bIsSubPackageOfCombination = 1; // without the setter
        cases.push_back(wireCase("data response with the mark assigned directly stays without it", response,
                                 freshDataResponseFields + " 00"));
    }
    cases.push_back(wireCase("empty combination response writes a record list of 0", ST_CombinationPackage_Response{},
                             "0c0001 " + freshResponseHeader + "  0f0002 0c 00000000  00"));
    cases.push_back(wireCase("exclusive-use response writes only its header", ST_MakeDeviceExclusive_Response{},
                             "0c0001 " + freshResponseHeader + " 00"));
    {
        ST_ServerConnectStatus_Response status;
        status.m_clientKey = "k";
        status.m_serverStatus = true;
        cases.push_back(wireCase("server status has no header", status,
                                 "0b0001 00000001 6b  0b0002 00000000  0b0003 00000000  0b0004 00000000"
                                 "020005 01  00"));
    }
    {
        ST_Package_Response_Header header;
        header.m_label = -2;
        header.m_packageResult = 14;
        header.m_commResult = 7;
        header.m_ackResult = 255;
        cases.push_back(wireCase("response header result triple", header,
                                 "080001 fffffffe  0b0002 00000000  060003 000e  060004 0007  060005 00ff  00"));
    }
    return cases;
}

} // namespace

TEST(RpcRecords, WireBytesAndRoundTrip)
{
    for (const WireCase& c : wireCases()) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.write();
        EXPECT_EQ(hexFromBytes(bytes), hexFromBytes(bytesFromHex(c.expectedHex)));
        EXPECT_TRUE(c.readsBackEqual(bytes));
    }
}

TEST(RpcRecords, ReadRaisesFlagsOfDefaultFieldsOnly)
{
    const ST_LanAdditionalInfo lan = readRecord<ST_LanAdditionalInfo>(bytesFromHex(freshLan));
    EXPECT_TRUE(lan.__isset.m_strCommunicationIp);
    EXPECT_TRUE(lan.__isset.m_strNetGateway);
    EXPECT_FALSE(lan.__isset.m_strDeviceNetCardInterfaceName);
    EXPECT_FALSE(lan.__isset.m_strDeviceNetCardIp);

    const ST_Register_Request login = readRecord<ST_Register_Request>(
        bytesFromHex("060006 c350 00"));
    EXPECT_EQ(login.m_client_port, -15536);
    EXPECT_EQ(static_cast<uint16_t>(login.m_client_port), 50000);
}

TEST(RpcRecords, UnknownFieldsAndWrongTypesAreSkipped)
{
    // A record under id 1 is not the exit request's key: skipped, the key stays empty.
    const ST_ExitZelServer exitRequest =
        readRecord<ST_ExitZelServer>(bytesFromHex("0c0001 080001 00000005 00  00"));
    EXPECT_EQ(exitRequest.m_clientKey, "");
    EXPECT_FALSE(exitRequest.__isset.m_clientKey);

    // Header as an i32 (wrong type), an unknown list under id 9, then the known text.
    const ST_HandShake_Request handshake = readRecord<ST_HandShake_Request>(
        bytesFromHex("080001 00000007  0f0009 08 00000002 00000001 00000002"
                     "0b0002 00000009 68616e647368616b65  00"));
    EXPECT_EQ(handshake.m_requstHeader, ST_Package_Request_Header{});
    EXPECT_FALSE(handshake.__isset.m_requstHeader);
    EXPECT_EQ(handshake.m_handshake, "handshake");

    // A field the response does not know, nested inside a known one.
    const ST_HandShake_Response answer = readRecord<ST_HandShake_Response>(
        bytesFromHex("0c0001 080001 00000003 0b0063 00000001 78 00  0b0002 00000001 68  00"));
    EXPECT_EQ(answer.m_rspHeader.m_label, 3);
    EXPECT_EQ(answer.m_server_HandShake, "h");
}

TEST(RpcRecords, TextFormNeverShowsThePassword)
{
    const std::string header = "m_requstHeader=ST_Package_Request_Header(m_label=0, m_strClientKey=, m_timeout=0)";
    for (const char* password : {"", "secret"}) {
        SCOPED_TRACE(password);
        ST_Register_Request login;
        login.m_userName = "u";
        login.m_password = password;
        EXPECT_EQ(textOf(login), "ST_Register_Request(" + header +
                                     ", m_userName=u, m_password=******, m_strConnectionKey=, m_client_ipSet={}, "
                                     "m_client_port=0, m_client_name=, m_client_version=, m_client_MACAddr=, "
                                     "m_client_OSName=)");
        ST_UnRegister_Request logout;
        logout.m_password = password;
        EXPECT_EQ(textOf(logout),
                  "ST_UnRegister_Request(" + header + ", m_userName=, m_password=******, m_strConnectionKey=)");
    }
}

TEST(RpcRecords, TextFormOfBytesEnumsAndOptionals)
{
    ST_ProtolDataDoing_Response progress;
    progress.m_process = 100;
    EXPECT_NE(textOf(progress).find(", m_process=d, m_bIsSubPackageOfCombination=<null>)"), std::string::npos);

    ST_Cascade_Data cascade;
    EXPECT_NE(textOf(cascade).find("m_linkType=LAN,"), std::string::npos);
    EXPECT_NE(textOf(cascade).find(", m_communicationProtocol=<null>)"), std::string::npos);
    cascade.m_linkType = static_cast<emLinkType::type>(4);
    cascade.__set_m_communicationProtocol(3);
    EXPECT_NE(textOf(cascade).find("m_linkType=4,"), std::string::npos);
    EXPECT_NE(textOf(cascade).find(", m_communicationProtocol=3)"), std::string::npos);
    // A link type outside the list arrives unchanged.
    const ST_Cascade_Data received = readRecord<ST_Cascade_Data>(bytesFromHex("080005 00000007  00"));
    EXPECT_EQ(static_cast<int>(received.m_linkType), 7);
    EXPECT_NE(textOf(received).find("m_linkType=7,"), std::string::npos);

    ST_ServerConnectStatus_Response status;
    EXPECT_EQ(textOf(status).rfind("ST_ServerConnectStatus_Response(m_clientKey=", 0), 0u);
}
