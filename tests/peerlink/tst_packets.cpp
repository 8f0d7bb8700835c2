/*
 * Checks the notifier's packets byte by byte, together with the JSON codec that reads and writes
 * their bodies. The encode methods turn a record or a key into a head of six bytes, a JSON body
 * and a four-byte sum, and the results are compared with texts spelled out here. The datagram
 * check and the decoders are then fed complete, altered and malformed input and judged by their
 * result codes. A test that needs other settings changes a copy of the fixture's config and builds
 * its own notifier from it.
 */
#include "hlhtnotifiertool.h"
#include "hlhtpackets.h"
#include "ajsonprotoprocess.h"
#include "internal/ajsonbodies.h"
#include "peerlinkconfig.h"
#include "peerlinktestsupport.h"
#include "remoteserverinfomanager.h"

#include <gtest/gtest.h>

#include <functional>

using namespace peerlinktest;

namespace {

// The encoders are compared with this text byte for byte, so the order of the keys, the missing
// spaces and the boolean written as 1 are all part of the expectation.
const std::string kServerBody =
    R"({"interVersion":206,"externalServerVersion":"V4.2.0.6","ipAddresses":["127.0.0.2"],"hostName":"host",)"
    R"("serverKey":"key-A","isConnectDeviceOfRemoteZelServer":1,"netCards":[{"localIP":"127.0.0.2",)"
    R"("localIPMask":"255.0.0.0","localIPGateway":"127.0.0.0"}]})";
// Serves as the expected body of two encoders and as input for the decoders. The usb, com and ipc
// blocks are written even though their fields hold only empty texts and zeros.
const std::string kDeviceBody =
    R"({"deviceKey":"dev-1","linkPortDesc":"10.0.0.9:5200@desc","linkType":0,"serverKey":"key-A","cascadeDatas":[)"
    R"({"linkPortDesc":"10.0.0.9:5200@desc","cascadeDeviceKey":"dev-1-0","moduleId":4660,"firstSenderSN":"SN1",)"
    R"("maxHugePacketLen":512,"deviceProductName":"P","communicationProtocol":3.5,"deviceMacAddr":"00:11",)"
    R"("linkType":0,"lanAdditional":{"communicationIp":"10.0.0.9","communicationPort":5200,)"
    R"("subnetMask":"255.255.255.0","netGateway":"10.0.0.1","localNetCardIp":"127.0.0.2",)"
    R"("deviceNetCardInterfaceName":"eth0"},"usbAdditional":{"usbCommunicationName":""},)"
    R"("comAdditional":{"comName":"","baudRate":0},"ipcAdditional":{"communicationIp":"","communicationPort":0}}]})";

// The notifier gets an empty weak pointer to the stub, so these tests cover only work that gets by
// without one: building packets and reading bodies.
class PacketTest : public ::testing::Test
{
protected:
    std::shared_ptr<HLHTNotifierTool> makeTool(const PeerLinkConfig &config)
    {
        // The config is copied into a shared object, so assigning to the caller's config
        // afterwards does not reach a notifier that is already built.
        return std::make_shared<HLHTNotifierTool>(std::weak_ptr<PeerLink_Stub>(),
                                                  std::make_shared<const PeerLinkConfig>(config));
    }

    // Members are initialised in this order: the config takes the registry's address, and the
    // notifier is made from the config.
    RemoteServerInfoManager registry;
    PeerLinkConfig config = loopbackConfig("key-A", "127.0.0.2", 9999, &registry);
    std::shared_ptr<HLHTNotifierTool> tool = makeTool(config);
};

// Online and survive differ only in their type, 1 and 3, and share the sum 0xE40A; device online
// and device changed likewise share 0x16AC0. That holds only because the head is not summed.
TEST_F(PacketTest, EveryTypeHasItsHeadBodyAndSum)
{
    using Build = std::function<int(HLHTNotifierTool &, std::vector<uint8_t> &)>;
    const INTER_ST::DevicePortData port = device("dev-1", "key-A", "127.0.0.2");
    const std::string offline = R"({"serverKey":"key-A"})";
    const std::string deviceKeys = R"({"serverKey":"key-A","deviceKey":"dev-1"})";
    const std::string response = R"({"serverKey":"key-B","deviceKey":"dev-1","deviceOnlineStatus":-1})";
    struct Case
    {
        const char *name;
        Build build;
        const char *head;
        std::string body;
        const char *sum;
    };
    // Bytes 2 and 3 of the head hold the type, high byte first. Bytes 4 and 5 hold 0x00CE, which
    // is 206, the same number as interVersion in the server body. The sum needs its four bytes:
    // 0x16AC0 would not fit in two.
    const Case cases[] = {
        {"online", [](auto &t, auto &out) { return t.encodeZelServerOnline(out, "127.0.0.2"); }, "97 1C 00 01 00 CE",
         kServerBody, "00 00 E4 0A"},
        {"offline", [](auto &t, auto &out) { return t.encodeZelServerOffline(out); }, "97 1C 00 02 00 CE", offline,
         "00 00 9D 7E"},
        {"survive", [](auto &t, auto &out) { return t.encodeZelServerSurvive(out, "127.0.0.2"); }, "97 1C 00 03 00 CE",
         kServerBody, "00 00 E4 0A"},
        {"device online", [&](auto &t, auto &out) { return t.encodeDeviceOnline(out, port); }, "97 1C 00 04 00 CE",
         kDeviceBody, "00 01 6A C0"},
        {"device offline", [&](auto &t, auto &out) { return t.encodeDeviceOffline(out, port); }, "97 1C 00 05 00 CE",
         deviceKeys, "00 00 A3 A2"},
        {"device changed", [&](auto &t, auto &out) { return t.encodeDeviceChanged(out, port); }, "97 1C 00 06 00 CE",
         kDeviceBody, "00 01 6A C0"},
        {"reconnect request", [](auto &t, auto &out) { return t.encodeReconnectSingleDeviceRequest(out, "dev-1"); },
         "97 1C 00 07 00 CE", deviceKeys, "00 00 A3 A2"},
        {"reconnect response",
         [](auto &t, auto &out) { return t.encodeReconnectSingleDeviceResponse(out, "key-B", "dev-1", -1); },
         "97 1C 00 08 00 CE", response, "00 00 AC 04"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The leftover byte shows that an encoder starts the packet afresh; if it appended
        // instead, the text would begin with FF.
        std::vector<uint8_t> packet{0xFF};
        ASSERT_EQ(c.build(*tool, packet), 0);
        EXPECT_EQ(hex(bytes(packet)), std::string(c.head) + " " + hex(c.body) + " " + c.sum);
    }
}

// The body has 19 bytes, and 6 + 19 + 4 gives 29. Its characters add up to 0x06A0, which on top of
// 0x964D gives 0x9CED.
TEST_F(PacketTest, OfflinePacketOfKeyAbcIsTheKnownTwentyNineBytes)
{
    PeerLinkConfig abc = config;
    abc.serverKey = "abc";
    std::vector<uint8_t> packet;
    ASSERT_EQ(makeTool(abc)->encodeZelServerOffline(packet), 0);
    EXPECT_EQ(hex(bytes(packet)), "97 1C 00 02 00 CE 7B 22 73 65 72 76 65 72 4B 65 79 22 3A 22 61 62 63 22 7D "
                                  "00 00 9C ED");
}

TEST_F(PacketTest, TailSumsTheBodyOnlyAndNeedsOne)
{
    std::vector<uint8_t> packet;
    ASSERT_EQ(tool->encodePackageHead(packet, ZelServerOffline), 0);
    // A packet without a body gets no tail and keeps its six bytes. The result 38477 is 0x964D,
    // the value the sum starts from.
    EXPECT_EQ(tool->encodePackageTail(packet), 38477);
    EXPECT_EQ(packet.size(), 6u);

    // The two braces add 0x7B + 0x7D = 0xF8 to 0x964D, which gives 0x9745.
    packet.push_back('{');
    packet.push_back('}');
    ASSERT_EQ(tool->encodePackageTail(packet), 0);
    EXPECT_EQ(hex(bytes(packet)), "97 1C 00 02 00 CE 7B 7D 00 00 97 45");
}

// Each case empties one part of an otherwise complete record, so the result 59 can be put down to
// that part alone. The gateway is the exception: a record without it is still sent.
TEST_F(PacketTest, IncompleteServerRecordIsNotSent)
{
    using Spoil = std::function<void(INTER_ST::ZelServerInfo &)>;
    const std::pair<const char *, Spoil> cases[] = {
        {"no card", [](auto &i) { i.netCards.clear(); }},
        {"card without mask", [](auto &i) { i.netCards[0].localIPMask.clear(); }},
        {"card without address", [](auto &i) { i.netCards[0].localIP.clear(); }},
        {"no address", [](auto &i) { i.ipAddresses.clear(); }},
        {"no host name", [](auto &i) { i.hostName.clear(); }},
        {"no key", [](auto &i) { i.serverKey.clear(); }},
        {"no version text", [](auto &i) { i.externalServerVersion.clear(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        PeerLinkConfig spoiled = config;
        const Spoil spoil = c.second;
        // The encoder obtains the server record through this callback, so replacing it is enough
        // to hand over a spoiled one. The lambda holds its own copy of the spoiling function.
        spoiled.localServerInfo = [spoil](INTER_ST::ZelServerInfo &info, const std::string &) {
            info = serverRecord("key-A", "127.0.0.2");
            spoil(info);
        };
        std::vector<uint8_t> packet;
        EXPECT_EQ(makeTool(spoiled)->encodeZelServerOnline(packet, "127.0.0.2"), 59);
    }

    PeerLinkConfig noGateway = config;
    noGateway.localServerInfo = [](INTER_ST::ZelServerInfo &info, const std::string &) {
        info = serverRecord("key-A", "127.0.0.2");
        info.netCards[0].localIPGateway.clear();
    };
    std::vector<uint8_t> packet;
    EXPECT_EQ(makeTool(noGateway)->encodeZelServerSurvive(packet, "127.0.0.2"), 0);
}

// The shortest datagram accepted has 11 bytes: 6 of head, 1 of body and 4 of sum. The sum does not
// cover bytes 4 and 5, so changing them leaves it valid.
TEST(PacketCheck, LengthHeadAndSumAreCheckedBeforeTheBody)
{
    // One-byte body "x": sum 0x964D + 0x78 = 0x96C5.
    const std::string good("\x97\x1C\x00\x05\x00\xCE" "x" "\x00\x00\x96\xC5", 11);
    struct Case
    {
        const char *name;
        std::string datagram;
        HLHTPacket::CheckResult result;
    };
    // Index 10 is the last byte of the sum, so 0x96C5 becomes 0x96C6.
    std::string wrongSum = good;
    wrongSum[10] = '\xC6';
    std::string otherVersion = good;
    otherVersion[4] = '\x12';
    otherVersion[5] = '\x34';
    // It is longer than ten bytes but starts with the text 22 instead of 0x97 0x1C, so it is
    // reported as the older form and not as a bad sum.
    std::string archiveLike = "22 serialization::archive 15 0 206";
    const Case cases[] = {
        {"ten bytes", good.substr(0, 10), HLHTPacket::CheckResult::TooSmall},
        {"empty", std::string(), HLHTPacket::CheckResult::TooSmall},
        {"one-byte body", good, HLHTPacket::CheckResult::Ok},
        {"wrong sum", wrongSum, HLHTPacket::CheckResult::BadSum},
        {"bytes 4 and 5 not checked", otherVersion, HLHTPacket::CheckResult::Ok},
        {"older form", archiveLike, HLHTPacket::CheckResult::OlderForm},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HLHTPacket::Checked checked;
        EXPECT_EQ(HLHTPacket::check(c.datagram, checked), c.result);
        if (c.result == HLHTPacket::CheckResult::Ok) {
            EXPECT_EQ(checked.type, 5);
            EXPECT_EQ(checked.body, "x");
        }
    }
    // After a bad sum both values are filled in, so a caller can report what arrived next to what
    // was computed.
    HLHTPacket::Checked checked;
    ASSERT_EQ(HLHTPacket::check(wrongSum, checked), HLHTPacket::CheckResult::BadSum);
    EXPECT_EQ(checked.receivedSum, 0x96C6u);
    EXPECT_EQ(checked.computedSum, 0x96C5u);
}

TEST(JsonBodies, ServerRecordReadsBooleansOfEitherFormKeysInAnyOrderAndDefaults)
{
    const std::pair<const char *, bool> cases[] = {
        {R"({"isConnectDeviceOfRemoteZelServer":1})", true},
        {R"({"isConnectDeviceOfRemoteZelServer":0})", false},
        {R"({"isConnectDeviceOfRemoteZelServer":true})", true},
        {R"({"isConnectDeviceOfRemoteZelServer":false})", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        INTER_ST::ZelServerInfo info;
        // Starting from the opposite value makes a decoder that leaves the field alone fail.
        info.isConnectDeviceOfRemoteZelServer = !c.second;
        std::string error;
        ASSERT_TRUE(AjsonProtoProcess().decode(c.first, info, error)) << error;
        EXPECT_EQ(info.isConnectDeviceOfRemoteZelServer, c.second);
    }

    INTER_ST::ZelServerInfo info;
    std::string error;
    // The unknown key holds an array with an object inside, which must be skipped whole for the
    // keys after it to be read. Fields missing from the text keep the values of a fresh record.
    ASSERT_TRUE(AjsonProtoProcess().decode(
        R"({"serverKey":"k","unknown":[1,{"a":2}],"interVersion":199,"netCards":[{"localIPMask":"255.0.0.0"}]})", info,
        error))
        << error;
    EXPECT_EQ(info.serverKey, "k");
    EXPECT_EQ(info.interVersion, 199);
    ASSERT_EQ(info.netCards.size(), 1u);
    EXPECT_EQ(info.netCards[0].localIPMask, "255.0.0.0");
    EXPECT_EQ(info.netCards[0].localIP, "");
    EXPECT_EQ(info.hostName, "");
    EXPECT_EQ(info.lastRemoteServerBroadcastTime, 0u);
}

TEST(JsonBodies, TheCodecReadsThePacketBodiesItWrites)
{
    AjsonProtoProcess codec;
    std::string text;
    std::string error;
    s_ReconnectSingleDeviceResponse answer;
    answer.serverKey = "key-B";
    answer.deviceKey = "dev-1";
    answer.deviceOnlineStatus = -1;
    ASSERT_TRUE(codec.encode(text, answer, error));
    s_ReconnectSingleDeviceResponse read;
    ASSERT_TRUE(codec.decode(text, read, error)) << error;
    EXPECT_EQ(read.serverKey, "key-B");
    EXPECT_EQ(read.deviceKey, "dev-1");
    EXPECT_EQ(read.deviceOnlineStatus, -1);
    s_DeviceOffline offline;
    // An empty body is an error and not a record full of defaults.
    EXPECT_FALSE(codec.decode(std::string(), offline, error)) << "an empty text fails";
    EXPECT_FALSE(error.empty());
}

TEST(JsonBodies, DeviceBodyReadsBackTheRecordItWasWrittenFrom)
{
    INTER_ST::DevicePortData port;
    std::string error;
    ASSERT_TRUE(AjsonProtoProcess().decode(kDeviceBody, port, error)) << error;
    // The same helper call feeds the encoders above, so writing and reading are checked against
    // one text.
    INTER_ST::DevicePortData expected = device("dev-1", "key-A", "127.0.0.2");
    // Not part of the JSON form.
    expected.devChangeType = -1;
    EXPECT_TRUE(port == expected);
    EXPECT_EQ(port.cascadeDatas.at(0).lanAdditional.deviceNetCardInterfaceName, "eth0");
    EXPECT_EQ(port.cascadeDatas.at(0).communicationProtocol, 3.5);
}

// 2147483648 is one more than a signed 32-bit integer can hold, and 65536 one more than an
// unsigned 16-bit one. Both must fail instead of wrapping: 65536 cut to 16 bits would read as
// module 0.
TEST(JsonBodies, WrongKindsRangesAndMalformedTextFail)
{
    const char *serverCases[] = {
        "",
        "{",
        "[]",
        R"({"serverKey":5})",
        R"({"interVersion":"206"})",
        R"({"interVersion":2147483648})",
        R"({"interVersion":1.5})",
        R"({"ipAddresses":"127.0.0.2"})",
        R"({"ipAddresses":[1]})",
        R"({"netCards":[5]})",
        R"({"isConnectDeviceOfRemoteZelServer":"1"})",
        R"({"serverKey":"k"} trailing)",
    };
    for (const char *text : serverCases) {
        SCOPED_TRACE(text);
        INTER_ST::ZelServerInfo info;
        std::string error;
        EXPECT_FALSE(AjsonProtoProcess().decode(text, info, error));
        EXPECT_FALSE(error.empty());
    }
    const char *deviceCases[] = {
        R"({"cascadeDatas":[{"moduleId":-1}]})",
        R"({"cascadeDatas":[{"moduleId":65536}]})",
        R"({"cascadeDatas":[{"lanAdditional":{"communicationPort":-5}}]})",
        R"({"cascadeDatas":[{"communicationProtocol":"3.5"}]})",
        R"({"cascadeDatas":[{"usbAdditional":[]}]})",
        R"({"linkType":"LAN"})",
    };
    for (const char *text : deviceCases) {
        SCOPED_TRACE(text);
        INTER_ST::DevicePortData port;
        std::string error;
        EXPECT_FALSE(AjsonProtoProcess().decode(text, port, error));
    }
    // Values under unknown keys are skipped only to a limited depth; 5000 nested arrays make the
    // whole decode fail.
    std::string deep = R"({"unknown":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    INTER_ST::ZelServerInfo info;
    std::string error;
    EXPECT_FALSE(AjsonProtoProcess().decode(deep, info, error));
}

// An unreadable body gives 219 from the server decoder and 221 from the device decoder. The second
// text is valid JSON with an array where a string belongs. The record of the failed call is then
// reused for a good body.
TEST_F(PacketTest, UnreadableBodiesGiveTheirResults)
{
    INTER_ST::ZelServerInfo info;
    EXPECT_EQ(tool->decodeZelServerInfo(R"({"serverKey":)", info), 219);
    INTER_ST::DevicePortData port;
    EXPECT_EQ(tool->decodeDevice(R"({"deviceKey":[]})", port), 221);
    EXPECT_EQ(tool->decodeDevice(kDeviceBody, port), 0);
}

} // namespace
