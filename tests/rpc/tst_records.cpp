// The records on the wire and in their text form, over an in-memory transport.

#include "Request_types.h"
#include "Response_types.h"
#include "Shared_types.h"
#include "rpcprotocols.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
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

namespace {

// Field layouts of every record as the record tables give them: "<id>:<type>" for a
// field always written, "<id>?<type>" for an optional one; a type that names a record
// nests that record. Lists hold records, sets hold strings.
const std::map<std::string, std::string> recordLayouts = {
    {"ST_ProtoData_ThirdGenerationComm",
     "1:byte 2:byte 3:byte 4:byte 5:binary 6:byte 7:byte 8:binary 9:i32 10:binary"},
    {"ST_LanAdditionalInfo", "1:string 2:i16 3:string 4:string 5?string 6?string"},
    {"ST_UsbAdditionalInfo", "1:string"},
    {"ST_ComAdditionalInfo", "1:string 2:i32"},
    {"ST_IPCAdditionalInfo", "1:string 2:i16"},
    {"ST_Cascade_Data", "1:string 2:i16 3:string 4:i32 5:enum 6:ST_LanAdditionalInfo 7:ST_UsbAdditionalInfo "
                        "8:ST_ComAdditionalInfo 9:string 10:string 11?i32"},
    {"ST_OneDeviceInfoPort_Data", "1:string 2:i32 3:list 4:set 5:string"},

    {"ST_Package_Request_Header", "1:i32 2:string 3:i32"},
    {"ST_OnePort_Request_Info", "1:string 2:string 3:byte"},
    {"ST_Register_Request", "1:ST_Package_Request_Header 2:string 3:string 4:string 5:set 6:i16 7:string 8:string "
                            "9:string 10:string"},
    {"ST_UnRegister_Request", "1:ST_Package_Request_Header 2:string 3:string 4:string"},
    {"ST_HandShake_Request", "1:ST_Package_Request_Header 2:string"},
    {"ST_ReConnectSingle_Request", "1:ST_Package_Request_Header 2:string"},
    {"ST_ReConnectAll_Request", "1:ST_Package_Request_Header"},
    {"ST_ProtolData_Request", "1:ST_Package_Request_Header 2:ST_OnePort_Request_Info "
                              "3:ST_ProtoData_ThirdGenerationComm 4:bool"},
    {"ST_ProtolDataFile_Request", "1:ST_Package_Request_Header 2:ST_OnePort_Request_Info "
                                  "3:ST_ProtoData_ThirdGenerationComm 4:string 5:bool 6:bool"},
    {"ST_ProtolDataStartOrEnd_Request", "1:ST_Package_Request_Header 2:string 3:i32 4:byte 5:i32 6:bool"},
    {"ST_ModifyDeviceIP_Request", "1:ST_Package_Request_Header 2:ST_OnePort_Request_Info "
                                  "3:ST_ProtoData_ThirdGenerationComm 4:string"},
    {"ST_CancelOnePortMsg_Request", "1:ST_Package_Request_Header 2:string"},
    {"ST_CancelAllPortMsg_Request", "1:ST_Package_Request_Header"},
    {"ST_CombinationPackage_Request", "1:ST_Package_Request_Header 2:list"},
    {"ST_ModifyComBaudRate_Request", "1:ST_Package_Request_Header 2:string 3:i32"},
    {"ST_MakeDeviceExclusive_Request", "1:ST_Package_Request_Header 2:string 3:bool"},
    {"ST_EnabledLocalServerHLHT", "1:ST_Package_Request_Header 2:bool"},
    {"ST_ExitZelServer", "1:string"},

    {"ST_Package_Response_Header", "1:i32 2:string 3:i16 4:i16 5:i16"},
    {"ST_OnePort_Response_Info", "1:string 2:string 3:byte"},
    {"ST_Device_List", "1:list"},
    {"ST_Register_Response", "1:ST_Package_Response_Header 2:string 3:string 4:string"},
    {"ST_UnRegister_Response", "1:ST_Package_Response_Header 2:string"},
    {"ST_HandShake_Response", "1:ST_Package_Response_Header 2:string"},
    {"ST_ReconnectSingleDeviceBegin_Response", "1:ST_Package_Response_Header 2:string"},
    {"ST_ReconnectSingleDeviceComplete_Response",
     "1:ST_Package_Response_Header 2:string 3:ST_OneDeviceInfoPort_Data"},
    {"ST_ReconnectAllDevicesBegin_Response", "1:ST_Package_Response_Header"},
    {"ST_ReconnectAllDevicesComplete_Response", "1:ST_Package_Response_Header 2:ST_Device_List"},
    {"ST_AutoReportAllDevicesComplete_Response", "1:ST_Package_Response_Header 2:ST_Device_List"},
    {"ST_ProtolDataDoing_Response", "1:ST_Package_Response_Header 2:ST_OnePort_Response_Info 3:byte 4?byte"},
    {"ST_ProtolData_Response", "1:ST_Package_Response_Header 2:ST_OnePort_Response_Info "
                               "3:ST_ProtoData_ThirdGenerationComm 4?byte"},
    {"ST_ProtolDataFileDoing_Response",
     "1:ST_Package_Response_Header 2:ST_OnePort_Response_Info 3:string 4:byte 5?byte"},
    {"ST_ProtolDataFile_Response", "1:ST_Package_Response_Header 2:ST_OnePort_Response_Info 3:string "
                                   "4:ST_ProtoData_ThirdGenerationComm 5?byte"},
    {"ST_ProtolDataStartOrEnd_Response", "1:ST_Package_Response_Header 2:string 3:i32 4:byte"},
    {"ST_ModifyDeviceIp_Response", "1:ST_Package_Response_Header 2:ST_OnePort_Response_Info 3:string "
                                   "4:ST_ProtoData_ThirdGenerationComm"},
    {"ST_DeviceAutoReport_Response",
     "1:ST_Package_Response_Header 2:ST_OnePort_Response_Info 3:ST_ProtoData_ThirdGenerationComm"},
    {"ST_CombinationPackage_Response", "1:ST_Package_Response_Header 2:list"},
    {"ST_MakeDeviceExclusive_Response", "1:ST_Package_Response_Header"},
    {"ST_EnableLocalServerHLHT_Response", "1:ST_Package_Response_Header 2:bool"},
    {"ST_ServerConnectStatus_Response", "1:string 2:string 3:string 4:string 5:bool"},
    {"ST_ModifyComBaudRate_Response", "1:ST_Package_Response_Header 2:ST_OnePort_Response_Info"},
};

// The bytes a default-constructed record of `layout` must produce: every field always
// written with its zero or empty value, optional fields left out.
std::string freshHex(const std::string& name)
{
    static const std::map<std::string, std::string> scalars = {
        {"bool", "02|00"},    {"byte", "03|00"},          {"i16", "06|0000"},
        {"i32", "08|00000000"}, {"enum", "08|00000000"},  {"string", "0b|00000000"},
        {"binary", "0b|00000000"}, {"list", "0f|0c00000000"}, {"set", "0e|0b00000000"}};
    std::istringstream fields(recordLayouts.at(name));
    std::string hex, field;
    char id[8];
    while (fields >> field) {
        const std::size_t mark = field.find_first_of(":?");
        if (field[mark] == '?')
            continue;
        std::snprintf(id, sizeof id, "%04x", std::stoi(field.substr(0, mark)));
        const std::string type = field.substr(mark + 1);
        const auto scalar = scalars.find(type);
        if (scalar != scalars.end())
            hex += scalar->second.substr(0, 2) + id + scalar->second.substr(3) + " ";
        else
            hex += "0c" + std::string(id) + freshHex(type) + " ";
    }
    return hex + "00";
}

#define RECORD_ROW(Record) {#Record, [] { return wireBytes(Record{}); }}

} // namespace

TEST(RpcRecords, FreshRecordsWriteTheirFieldsInIdOrder)
{
    const std::vector<std::pair<std::string, std::function<std::string()>>> records = {
        RECORD_ROW(ST_ProtoData_ThirdGenerationComm), RECORD_ROW(ST_LanAdditionalInfo),
        RECORD_ROW(ST_UsbAdditionalInfo), RECORD_ROW(ST_ComAdditionalInfo), RECORD_ROW(ST_IPCAdditionalInfo),
        RECORD_ROW(ST_Cascade_Data), RECORD_ROW(ST_OneDeviceInfoPort_Data),
        RECORD_ROW(ST_Package_Request_Header), RECORD_ROW(ST_OnePort_Request_Info),
        RECORD_ROW(ST_Register_Request), RECORD_ROW(ST_UnRegister_Request), RECORD_ROW(ST_HandShake_Request),
        RECORD_ROW(ST_ReConnectSingle_Request), RECORD_ROW(ST_ReConnectAll_Request),
        RECORD_ROW(ST_ProtolData_Request), RECORD_ROW(ST_ProtolDataFile_Request),
        RECORD_ROW(ST_ProtolDataStartOrEnd_Request), RECORD_ROW(ST_ModifyDeviceIP_Request),
        RECORD_ROW(ST_CancelOnePortMsg_Request), RECORD_ROW(ST_CancelAllPortMsg_Request),
        RECORD_ROW(ST_CombinationPackage_Request), RECORD_ROW(ST_ModifyComBaudRate_Request),
        RECORD_ROW(ST_MakeDeviceExclusive_Request), RECORD_ROW(ST_EnabledLocalServerHLHT),
        RECORD_ROW(ST_ExitZelServer),
        RECORD_ROW(ST_Package_Response_Header), RECORD_ROW(ST_OnePort_Response_Info), RECORD_ROW(ST_Device_List),
        RECORD_ROW(ST_Register_Response), RECORD_ROW(ST_UnRegister_Response), RECORD_ROW(ST_HandShake_Response),
        RECORD_ROW(ST_ReconnectSingleDeviceBegin_Response), RECORD_ROW(ST_ReconnectSingleDeviceComplete_Response),
        RECORD_ROW(ST_ReconnectAllDevicesBegin_Response), RECORD_ROW(ST_ReconnectAllDevicesComplete_Response),
        RECORD_ROW(ST_AutoReportAllDevicesComplete_Response), RECORD_ROW(ST_ProtolDataDoing_Response),
        RECORD_ROW(ST_ProtolData_Response), RECORD_ROW(ST_ProtolDataFileDoing_Response),
        RECORD_ROW(ST_ProtolDataFile_Response), RECORD_ROW(ST_ProtolDataStartOrEnd_Response),
        RECORD_ROW(ST_ModifyDeviceIp_Response), RECORD_ROW(ST_DeviceAutoReport_Response),
        RECORD_ROW(ST_CombinationPackage_Response), RECORD_ROW(ST_MakeDeviceExclusive_Response),
        RECORD_ROW(ST_EnableLocalServerHLHT_Response), RECORD_ROW(ST_ServerConnectStatus_Response),
        RECORD_ROW(ST_ModifyComBaudRate_Response),
    };
    for (const auto& [name, write] : records) {
        SCOPED_TRACE(name);
        EXPECT_EQ(hexFromBytes(write()), hexFromBytes(bytesFromHex(freshHex(name))));
    }
}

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

TEST(RpcRecords, SetReadFromTheWireCollapsesEqualElements)
{
    const ST_Register_Request login =
        readRecord<ST_Register_Request>(bytesFromHex("0e0005 0b 00000003 00000001 62 00000001 61 00000001 62  00"));
    EXPECT_EQ(login.m_client_ipSet, (std::set<std::string>{"a", "b"}));
    EXPECT_NE(hexFromBytes(wireBytes(login)).find(hexFromBytes(bytesFromHex("0e0005 0b 00000002 00000001 61 00000001 62"))),
              std::string::npos);
}

// A combination declaring the most records a list may have, of which two arrive before
// the peer stops: only what arrived was made, not room for the count it declared.
TEST(RpcRecords, ACombinationMakesOnlyTheRecordsThatArrived)
{
    const std::string bytes = bytesFromHex("0f0002 0c 000186a0 00 00");
    auto buffer = std::make_shared<TMemoryBuffer>(
        reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.data())), static_cast<uint32_t>(bytes.size()),
        TMemoryBuffer::COPY);
    auto protocol = VY::Service::createBinaryProtocol(buffer);
    ST_CombinationPackage_Request combination;
    EXPECT_THROW(combination.read(protocol.get()), apache::thrift::transport::TTransportException);
    // The third record was begun when the bytes ran out.
    EXPECT_LE(combination.m_list_requestData.size(), 3u);
    EXPECT_LT(combination.m_list_requestData.capacity(), 100u);
}

TEST(RpcRecords, NestingBeyondTheDepthLimitIsRefused)
{
    // The record is level 1; each unknown struct under id 9 inside it is one more.
    const auto nested = [](int levels) {
        std::string hex;
        for (int i = 0; i < levels; ++i)
            hex += "0c0009 ";
        for (int i = 0; i <= levels; ++i)
            hex += "00 ";
        return bytesFromHex(hex);
    };
    EXPECT_EQ(readRecord<ST_ExitZelServer>(nested(63)).m_clientKey, "");
    try {
        readRecord<ST_ExitZelServer>(nested(64));
        ADD_FAILURE() << "65 levels were read";
    } catch (const apache::thrift::protocol::TProtocolException& e) {
        EXPECT_EQ(e.getType(), apache::thrift::protocol::TProtocolException::DEPTH_LIMIT);
    }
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
