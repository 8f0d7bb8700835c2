#include "ajsonprotoprocess.h"
#include "deviceportdata.h"

#include <gtest/gtest.h>

using namespace INTER_ST;

namespace {

template <typename Record>
std::string encoded(const Record &record)
{
    std::string out = "old content";
    std::string error = "untouched";
    EXPECT_TRUE(AjsonProtoProcess().encode(out, record, error));
    EXPECT_EQ(error, "untouched");
    return out;
}

const char *const kDefaultCascade =
    "{\"linkPortDesc\":\"\",\"cascadeDeviceKey\":\"\",\"moduleId\":65535,\"firstSenderSN\":\"\","
    "\"maxHugePacketLen\":512,\"deviceProductName\":\"\",\"communicationProtocol\":0,\"deviceMacAddr\":\"\","
    "\"linkType\":-1,\"lanAdditional\":{\"communicationIp\":\"\",\"communicationPort\":0,\"subnetMask\":\"\","
    "\"netGateway\":\"\",\"localNetCardIp\":\"\",\"deviceNetCardInterfaceName\":\"\"},"
    "\"usbAdditional\":{\"usbCommunicationName\":\"\"},\"comAdditional\":{\"comName\":\"\",\"baudRate\":0},"
    "\"ipcAdditional\":{\"communicationIp\":\"\",\"communicationPort\":0}}";

} // namespace

TEST(InterStJson, DefaultCascadeRecordInKeyOrder)
{
    EXPECT_EQ(encoded(CascadeData()), kDefaultCascade);
    EXPECT_EQ(CascadeData().get_MemberVariableString(), kDefaultCascade);
}

TEST(InterStJson, DeviceLinkKeysDifferFromMemberOrder)
{
    DevicePortData port;
    port.serverInfo.hostName = "not written";
    port.devChangeType = 2;
    port.serverKey = "Mac_h_206_k";
    port.deviceKey = "0A01";
    port.linkPortDesc = "10.0.0.5:5200@Mac_h_206";
    port.linkType = LinkType_LAN;
    port.receiveLocalIp = "not written";
    EXPECT_EQ(encoded(port), "{\"deviceKey\":\"0A01\",\"linkPortDesc\":\"10.0.0.5:5200@Mac_h_206\",\"linkType\":0,"
                             "\"serverKey\":\"Mac_h_206_k\",\"cascadeDatas\":[]}");
    port.cascadeDatas.resize(2);
    EXPECT_EQ(encoded(port), std::string("{\"deviceKey\":\"0A01\",\"linkPortDesc\":\"10.0.0.5:5200@Mac_h_206\","
                                         "\"linkType\":0,\"serverKey\":\"Mac_h_206_k\",\"cascadeDatas\":[") +
                                 kDefaultCascade + "," + kDefaultCascade + "]}");
}

TEST(InterStJson, ServerRecordWithBooleansAsDigits)
{
    ZelServerInfo info;
    info.interVersion = 206;
    info.externalServerVersion = "V4.2.0.6";
    info.ipAddresses = {"10.0.0.1", "10.0.0.2"};
    info.hostName = "studio";
    info.serverKey = "Mac_studio_206_x";
    info.lastRemoteServerBroadcastTime = 99;
    info.isConnectDeviceOfRemoteZelServer = true;
    info.netCards = {{"10.0.0.1", "255.0.0.0", "10.0.0.0"}};
    info.remoteNetCardIp = "not written";
    EXPECT_EQ(encoded(info),
              "{\"interVersion\":206,\"externalServerVersion\":\"V4.2.0.6\",\"ipAddresses\":[\"10.0.0.1\",\"10.0.0.2\"],"
              "\"hostName\":\"studio\",\"serverKey\":\"Mac_studio_206_x\",\"isConnectDeviceOfRemoteZelServer\":1,"
              "\"netCards\":[{\"localIP\":\"10.0.0.1\",\"localIPMask\":\"255.0.0.0\",\"localIPGateway\":\"10.0.0.0\"}]}");
    info.isConnectDeviceOfRemoteZelServer = false;
    info.ipAddresses.clear();
    EXPECT_NE(encoded(info).find("\"ipAddresses\":[],\"hostName\""), std::string::npos);
    EXPECT_NE(encoded(info).find("\"isConnectDeviceOfRemoteZelServer\":0,"), std::string::npos);
}

TEST(InterStJson, TextEscapesAndNumbers)
{
    const struct
    {
        std::string text;
        const char *json;
    } texts[] = {
        {"a\tb\"c", "\"a\\tb\\\"c\""},
        {"\x01", "\"\\u0001\""},
        {"\x1f\x7f", "\"\\u001F\x7f\""},
        {"\b\f\n\r\\/", "\"\\b\\f\\n\\r\\\\/\""},
        {std::string("cut\0after", 9), "\"cut\""},
        {"\xe4\xb8\xad\xff", "\"\xe4\xb8\xad\xff\""},
    };
    for (const auto &t : texts) {
        CascadeData record;
        record.deviceProductName = t.text;
        const std::string json = encoded(record);
        EXPECT_NE(json.find(std::string("\"deviceProductName\":") + t.json + ","), std::string::npos) << json;
    }

    const struct
    {
        double value;
        const char *json;
    } doubles[] = {
        {3.0, "3"},
        {2.0, "2"},
        {0.5, "0.5"},
        {1.1, "1.100000000000000088817841970012523233890533447265625"},
        {-4.25, "-4.25"},
    };
    for (const auto &d : doubles) {
        CascadeData record;
        record.communicationProtocol = d.value;
        const std::string json = encoded(record);
        EXPECT_NE(json.find(std::string("\"communicationProtocol\":") + d.json + ","), std::string::npos) << json;
    }

    CascadeData record;
    record.comAdditional.baudRate = -115200;
    record.moduleId = 0;
    EXPECT_NE(encoded(record).find("\"baudRate\":-115200}"), std::string::npos);
    EXPECT_NE(encoded(record).find("\"moduleId\":0,"), std::string::npos);
}
