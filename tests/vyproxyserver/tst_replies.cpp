// Every reply of the core reaches its client's callback method as its record.
#include "endpointtestsupport.h"

#include "responsemessages.h"

#include <threadwait.h>
#include <gtest/gtest.h>

#include <thread>

using namespace endpointtest;

namespace {

constexpr const char Key[] = "K1";

template <typename Message>
std::shared_ptr<Message> reply(std::uint64_t label, INTER_ST::Zel_ErrorCode results = {0, 1, 0, {}})
{
    auto message = std::make_shared<Message>();
    message->packagekey_ = Key;
    message->proxyLabelNo = label;
    message->errorCode = results;
    return message;
}

Rpc::ST_Package_Response_Header rspHeader(std::int32_t label, std::int16_t package, std::int16_t comm,
                                          std::int16_t ack, const std::string& key = std::string())
{
    Rpc::ST_Package_Response_Header h;
    h.m_label = label;
    h.m_strClientKey = key;
    h.m_packageResult = package;
    h.m_commResult = comm;
    h.m_ackResult = ack;
    return h;
}

Rpc::ST_OnePort_Response_Info rspPort(std::int8_t readWrite)
{
    Rpc::ST_OnePort_Response_Info info;
    info.m_strDeviceKey = "dev-1";
    info.m_strProtocalTag = "3rd-proto";
    info.m_nPackageRWType = readWrite;
    return info;
}

INTER_ST::ThirdGenerationCommResponse_Data deviceReply()
{
    INTER_ST::ThirdGenerationCommResponse_Data data;
    data.ack = 0;
    data.labels = 9;
    data.sourceAddress = 0xFE;
    data.destinationAddress = 0;
    data.deviceType = 0x80;
    data.boardAddress = std::string("\x01\x00", 2);
    data.portAddress = 2;
    data.code = 0;
    data.registerUnitAddress = std::string("\x00\x00\x00\x02", 4);
    data.validDataLength = 2;
    data.data = std::string("\x12\x34", 2);
    data.extraData = "not carried";
    data.reserved = 0x30;
    return data;
}

// deviceReply() as the client receives it: acknowledge and label are not carried.
Rpc::ST_ProtoData_ThirdGenerationComm deviceReplyRecord()
{
    Rpc::ST_ProtoData_ThirdGenerationComm frame;
    frame.m_sourceAddress = -2;
    frame.m_destinationAddress = 0;
    frame.m_deviceType = -128;
    frame.m_portAddress = 2;
    frame.m_boardAddress = std::string("\x01\x00", 2);
    frame.m_code = 0;
    frame.m_reserved = 0x30;
    frame.m_registerUnitAddress = std::string("\x00\x00\x00\x02", 4);
    frame.m_validDataLength = 2;
    frame.m_data = std::string("\x12\x34", 2);
    return frame;
}

template <typename Message>
void fillPort(Message& message, std::uint8_t readWrite)
{
    message.deviceKey = "dev-1";
    message.protocolVersion = "3rd-proto";
    message.packageReadWriteCode = readWrite;
}

std::vector<INTER_ST::DevicePortData> devicePorts()
{
    INTER_ST::DevicePortData lanPort;
    lanPort.deviceKey = "10.0.0.9:5200";
    lanPort.linkPortDesc = "10.0.0.9:5200@srv";
    lanPort.linkType = INTER_ST::LinkType_LAN;
    lanPort.devChangeType = 0;
    lanPort.serverInfo.netCards = {{"10.0.0.5", "255.255.255.0", ""},
                                   {"10.0.0.5", "255.255.255.0", ""},
                                   {"192.168.1.5", "255.255.255.0", ""}};
    INTER_ST::CascadeData lan;
    lan.linkPortDesc = "10.0.0.9:5200@srv";
    lan.cascadeDeviceKey = "c1";
    lan.moduleId = 0xFFFF;
    lan.firstSenderSN = "SN1";
    lan.maxHugePacketLen = 40000;
    lan.deviceProductName = "not carried";
    lan.communicationProtocol = 3.9;
    lan.deviceMacAddr = "00:11:22:33:44:55";
    lan.linkType = INTER_ST::LinkType_LAN;
    lan.lanAdditional = {"10.0.0.9", 50000, "255.255.255.0", "10.0.0.1", "10.0.0.5", "eth0"};
    INTER_ST::CascadeData usb;
    usb.linkPortDesc = "USB.Port.1.Hub.2@srv";
    usb.cascadeDeviceKey = "c2";
    usb.moduleId = 7;
    usb.communicationProtocol = 2.0;
    usb.linkType = INTER_ST::LinkType_USB;
    usb.usbAdditional.usbCommunicationName = "usb0";
    usb.lanAdditional.communicationIp = "not carried";
    INTER_ST::CascadeData serial;
    serial.cascadeDeviceKey = "c3";
    serial.moduleId = 8;
    serial.linkType = INTER_ST::LinkType_COM;
    serial.comAdditional = {"/dev/ttyS0", 115200};
    // A link type no record knows: carried without link details (and logged).
    INTER_ST::CascadeData unknown;
    unknown.cascadeDeviceKey = "c4";
    unknown.moduleId = 9;
    unknown.linkType = static_cast<INTER_ST::emLinkType>(7);
    unknown.lanAdditional.communicationIp = "not carried";
    lanPort.cascadeDatas = {lan, usb, serial, unknown};
    INTER_ST::DevicePortData emptyPort;
    emptyPort.deviceKey = "/dev/ttyS0";
    emptyPort.linkPortDesc = "/dev/ttyS0@srv";
    return {lanPort, emptyPort};
}

std::vector<Rpc::ST_OneDeviceInfoPort_Data> devicePortRecords()
{
    Rpc::ST_OneDeviceInfoPort_Data lanPort;
    lanPort.m_strDeviceKey = "10.0.0.9:5200";
    lanPort.m_strLinkPortDesc = "10.0.0.9:5200@srv";
    lanPort.m_netCardList = {"10.0.0.5", "192.168.1.5"};
    lanPort.m_deviceTypeCount = 4;
    Rpc::ST_Cascade_Data lan;
    lan.m_strLinkPortDesc = "10.0.0.9:5200@srv";
    lan.m_strCascadeDevKey = "c1";
    lan.m_moduleID = -1;
    lan.m_firstSenderSN = "SN1";
    lan.m_nMaxHugePacketLen = 40000;
    lan.m_deviceMAC = "00:11:22:33:44:55";
    lan.m_linkType = Rpc::emLinkType::LAN;
    lan.__set_m_communicationProtocol(3);
    lan.m_lanAdditionalInfo.m_strCommunicationIp = "10.0.0.9";
    lan.m_lanAdditionalInfo.m_nCommunicationPort = static_cast<std::int16_t>(50000);
    lan.m_lanAdditionalInfo.m_strSubnetMask = "255.255.255.0";
    lan.m_lanAdditionalInfo.m_strNetGateway = "10.0.0.1";
    lan.m_lanAdditionalInfo.__set_m_strDeviceNetCardIp("10.0.0.5");
    lan.m_lanAdditionalInfo.__set_m_strDeviceNetCardInterfaceName("eth0");
    Rpc::ST_Cascade_Data usb;
    usb.m_strLinkPortDesc = "USB.Port.1.Hub.2@srv";
    usb.m_strCascadeDevKey = "c2";
    usb.m_moduleID = 7;
    usb.m_nMaxHugePacketLen = 512;
    usb.m_linkType = Rpc::emLinkType::USB;
    usb.__set_m_communicationProtocol(2);
    Rpc::ST_Cascade_Data serial;
    serial.m_strCascadeDevKey = "c3";
    serial.m_moduleID = 8;
    serial.m_nMaxHugePacketLen = 512;
    serial.m_linkType = Rpc::emLinkType::COM;
    serial.__set_m_communicationProtocol(0);
    Rpc::ST_Cascade_Data unknown;
    unknown.m_strCascadeDevKey = "c4";
    unknown.m_moduleID = 9;
    unknown.m_nMaxHugePacketLen = 512;
    unknown.m_linkType = static_cast<Rpc::emLinkType::type>(7);
    unknown.__set_m_communicationProtocol(0);
    lanPort.m_cascadelist = {lan, usb, serial, unknown};
    Rpc::ST_OneDeviceInfoPort_Data emptyPort;
    emptyPort.m_strDeviceKey = "/dev/ttyS0";
    emptyPort.m_strLinkPortDesc = "/dev/ttyS0@srv";
    emptyPort.m_deviceTypeCount = 0;
    return {lanPort, emptyPort};
}

struct ReplyRow
{
    const char* name;
    std::shared_ptr<INTER_ST::InterProtocolBase> message;
    const char* method;
    std::string expectedBytes;
};

std::vector<ReplyRow> replyRows()
{
    std::vector<ReplyRow> rows;
    {
        auto m = reply<INTER_ST::Register_Response>(0x100000005ull);
        m->connectionKey = "127.0.0.1_15200";
        m->serverName = "ZelServerMaster_key";
        m->serverVersion = "V4.2.0.6";
        Rpc::ST_Register_Response r;
        r.m_rspHeader = rspHeader(5, 0, 1, 0);
        r.m_strConnectionKey = "127.0.0.1_15200";
        r.m_strServerVersion = "V4.2.0.6";
        rows.push_back({"login (label cut to 32 bits, no server name)", m, "send_Login_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::Handshake_Response>(6, {50, 4, 255, {}});
        m->handshake = "hello";
        Rpc::ST_HandShake_Response r;
        r.m_rspHeader = rspHeader(6, 0, 0, 0);
        r.m_server_HandShake = "hello";
        rows.push_back({"handshake (results stay 0)", m, "send_HandShake_Response", bytesOf(r)});
    }
    {
        auto m = std::make_shared<INTER_ST::ServerConnectStatus_Response>();
        m->clientKey = Key;
        m->connectionKey = "127.0.0.1_15200";
        m->serverName = "ZelServerMaster_key";
        m->serverVersion = "V4.2.0.6";
        m->serverStatus = true;
        Rpc::ST_ServerConnectStatus_Response r;
        r.m_clientKey = Key;
        r.m_connectionKey = "127.0.0.1_15200";
        r.m_serverName = "ZelServerMaster_key";
        r.m_serverVersion = "V4.2.0.6";
        r.m_serverStatus = true;
        rows.push_back({"server status (routed by its client key)", m, "send_ServerConnectStatus_Response",
                        bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::ReconnectAllDeviceBegin_Response>(7, {0, 1, 255, {}});
        Rpc::ST_ReconnectAllDevicesBegin_Response r;
        r.m_rspHeader = rspHeader(7, 0, 1, 255);
        rows.push_back({"reconnect all begins (ack widened unsigned)", m, "send_Reconnect_AllDevicesBegin_Response",
                        bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::ReconnectAllEquipmentComplete_Response>(8);
        m->deviceList = devicePorts();
        Rpc::ST_ReconnectAllDevicesComplete_Response r;
        r.m_rspHeader = rspHeader(8, 0, 1, 0);
        r.m_deviceDataList.m_list_deviceData = devicePortRecords();
        rows.push_back({"reconnect all complete (device lists)", m, "send_Reconnect_AllDevicesComplete_Response",
                        bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::Single_ReconnectDeviceBegin_Response>(9);
        m->deviceKey = "dev-1";
        Rpc::ST_ReconnectSingleDeviceBegin_Response r;
        r.m_rspHeader = rspHeader(9, 0, 1, 0);
        rows.push_back({"reconnect one begins (no device key)", m, "send_Reconnect_SingleDeviceBegin_Response",
                        bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::Single_ReconnectDeviceComplete_Response>(10, {245, 1, 255, {}});
        m->deviceKey = "10.0.0.9:5200";
        m->portData = devicePorts().front();
        Rpc::ST_ReconnectSingleDeviceComplete_Response r;
        r.m_rspHeader = rspHeader(10, 245, 1, 255);
        r.m_strDeviceKey = "10.0.0.9:5200";
        r.m_deviceData = devicePortRecords().front();
        rows.push_back({"reconnect one complete", m, "send_Reconnect_SingleDeviceComplete_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::AutoPushChangeDeviceList_Response>(0);
        m->deviceList = devicePorts();
        Rpc::ST_AutoReportAllDevicesComplete_Response r;
        r.m_rspHeader = rspHeader(0, 0, 1, 0);
        r.m_deviceDataList.m_list_deviceData = devicePortRecords();
        rows.push_back({"device list pushed", m, "send_AutoReportAllDevices_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::ProtolDataDoing_Response>(11);
        fillPort(*m, 1);
        m->process = 200;
        Rpc::ST_ProtolDataDoing_Response r;
        r.m_rspHeader = rspHeader(11, 0, 1, 0);
        r.m_onePort_RspInfo = rspPort(1);
        r.m_process = static_cast<std::int8_t>(200);
        r.__set_m_bIsSubPackageOfCombination(0);
        rows.push_back({"data progress (combination flag set even when false)", m, "send_ProtoDataDoing_Response",
                        bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::ProtolData_Response>(0xFFFFFFFFull, {3, 2, 1, {}});
        fillPort(*m, 0);
        m->thirdGenResponse = deviceReply();
        m->bIsSubPackageOfCombination = true;
        Rpc::ST_ProtolData_Response r;
        r.m_rspHeader = rspHeader(-1, 3, 2, 1);
        r.m_onePort_RspInfo = rspPort(0);
        r.m_hxcrd = deviceReplyRecord();
        r.__set_m_bIsSubPackageOfCombination(1);
        rows.push_back({"data reply", m, "send_ProtoData_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::ProtolDataFileDoing_Response>(12);
        fillPort(*m, 0);
        m->filePath = "/tmp/x.bin";
        m->process = 50;
        Rpc::ST_ProtolDataFileDoing_Response r;
        r.m_rspHeader = rspHeader(12, 0, 1, 0);
        r.m_onePort_RspInfo = rspPort(0);
        r.m_filePath = "/tmp/x.bin";
        r.m_process = 50;
        r.__set_m_bIsSubPackageOfCombination(0);
        rows.push_back({"file progress", m, "send_ProtoDataFileDoing_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::ProtolDataFile_Response>(13);
        fillPort(*m, 1);
        m->filePath = "/tmp/x.bin";
        m->thirdGenResponse = deviceReply();
        Rpc::ST_ProtolDataFile_Response r;
        r.m_rspHeader = rspHeader(13, 0, 1, 0);
        r.m_onePort_RspInfo = rspPort(1);
        r.m_filePath = "/tmp/x.bin";
        r.__set_m_bIsSubPackageOfCombination(0);
        rows.push_back({"file reply (no frame)", m, "send_ProtoDataFile_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::SpecialProtolDataStartOrEnd_Response>(14);
        m->deviceKey = "dev-1";
        Rpc::ST_ProtolDataStartOrEnd_Response r;
        r.m_rspHeader = rspHeader(14, 0, 1, 0);
        r.m_strDeviceKey = "dev-1";
        rows.push_back({"special start or end", m, "send_SpecialProtoDataStarOrEnd_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::ModifyDeviceIp_Response>(15);
        fillPort(*m, 1);
        m->newIpAddr = "192.168.0.20";
        m->thirdGenResponse = deviceReply();
        Rpc::ST_ModifyDeviceIp_Response r;
        r.m_rspHeader = rspHeader(15, 0, 1, 0);
        r.m_onePort_RspInfo = rspPort(1);
        r.m_strNewIpAddr = "192.168.0.20";
        r.m_hxcrd = deviceReplyRecord();
        rows.push_back({"device address changed", m, "send_ModifyDeviceIp_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::DeviceAutoReport_Response>(0);
        fillPort(*m, 2);
        m->thirdGenResponse = deviceReply();
        Rpc::ST_DeviceAutoReport_Response r;
        r.m_rspHeader = rspHeader(0, 0, 1, 0);
        r.m_onePort_RspInfo = rspPort(2);
        r.m_hxcrd = deviceReplyRecord();
        rows.push_back({"device report", m, "send_DeviceAutoReport_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::CombinationPackage_Response>(16);
        m->bIsSubPackageOfCombination = true;
        for (std::uint64_t label : {17, 18, 19}) {
            INTER_ST::ProtolData_Response element;
            element.proxyLabelNo = label;
            element.errorCode = {0, 1, 0, {}};
            element.bIsSubPackageOfCombination = false;
            fillPort(element, 0);
            element.thirdGenResponse = deviceReply();
            m->dataResponses.push_back(element);
        }
        Rpc::ST_CombinationPackage_Response r;
        for (std::int32_t label : {17, 18, 19}) {
            Rpc::ST_ProtolData_Response element;
            element.m_rspHeader = rspHeader(label, 0, 1, 0);
            element.m_onePort_RspInfo = rspPort(0);
            element.m_hxcrd = deviceReplyRecord();
            element.__set_m_bIsSubPackageOfCombination(1);
            r.m_protoDataRsp_List.push_back(element);
        }
        rows.push_back({"combination of three (own header empty, the combination's flag)", m,
                        "send_CombinationPackage_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::ExclusiveDevice_Response>(20, {216, 1, 255, {}});
        Rpc::ST_MakeDeviceExclusive_Response r;
        r.m_rspHeader = rspHeader(20, 216, 1, 255, Key);
        rows.push_back({"device exclusive (header carries the key)", m, "send_MakeDeviceExclusive_Response",
                        bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::EnabledLocalServerHLHTResponse>(21);
        Rpc::ST_EnableLocalServerHLHT_Response r;
        r.m_rspHeader = rspHeader(21, 0, 1, 0, Key);
        rows.push_back({"interconnection switch", m, "send_EnableLocalServerHLHT_Response", bytesOf(r)});
    }
    {
        auto m = reply<INTER_ST::UNRegister_Response>(22);
        m->connectionKey = Key;
        Rpc::ST_UnRegister_Response r;
        r.m_rspHeader = rspHeader(22, 0, 1, 0);
        r.m_strConnectionKey = Key;
        rows.push_back({"logout (last: it removes the client)", m, "send_Logout_Response", bytesOf(r)});
    }
    return rows;
}

} // namespace

TEST(ReplyDelivery, EveryReplyReachesItsCallbackAsItsRecord)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop desktop(Loopback, endpoint.port());
    ASSERT_TRUE(desktop.login(Key));

    std::size_t received = desktop.recorder().calls().size();
    for (const auto& row : replyRows()) {
        SCOPED_TRACE(row.name);
        endpoint.reply(row.message);
        ASSERT_TRUE(desktop.recorder().waitForCalls(received + 1));
        const auto call = desktop.recorder().calls()[received++];
        EXPECT_EQ(call.method, row.method);
        EXPECT_EQ(call.bytes, row.expectedBytes);
    }
    // The logout reply went out, then the client was removed.
    for (int i = 0; i < 100 && endpoint.handler->getClientCount() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(endpoint.handler->getClientCount(), 0);
}

TEST(ReplyDelivery, CancelAnswersAndUnknownTypesSendNothing)
{
    Endpoint endpoint;
    ASSERT_TRUE(endpoint.start());
    TestDesktop desktop(Loopback, endpoint.port());
    ASSERT_TRUE(desktop.login(Key));
    const std::size_t before = desktop.recorder().calls().size();

    endpoint.reply(reply<INTER_ST::CancelClientAllRequest_Response>(1));
    endpoint.reply(reply<INTER_ST::CancelClientRequestByPort_Response>(2));
    auto unknown = reply<INTER_ST::Zel_Response>(3);
    unknown->msgtype_ = INTER_ST::MSG_Reserved_5002;
    endpoint.reply(unknown);
    endpoint.reply(nullptr);
    auto marker = reply<INTER_ST::Handshake_Response>(4);
    marker->handshake = "marker";
    endpoint.reply(marker);

    ASSERT_TRUE(desktop.recorder().waitForCalls(before + 1));
    EXPECT_TRUE(LumeoTest::Threads::holdsFor([&] { return desktop.recorder().calls().size() == before + 1; }, 100))
        << "only the marker reaches the client";
    const auto calls = desktop.recorder().calls();
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().method, "send_HandShake_Response");
}
