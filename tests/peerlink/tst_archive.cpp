/*
 * Pins down the text archive that carries device data between servers, for writing and for
 * reading. HLHTNotifierTool must produce the fixed texts exactly, and UdpProtoAnalyze must read
 * them back, returning 0 for success and 151 for a text it refuses. The refusal tests mostly alter
 * one piece of a good text by search and replace, so a change to the constants must keep those
 * pieces in place.
 */
#include "hlhtnotifiertool.h"
#include "internal/archivereader.h"
#include "peerlinkconfig.h"
#include "peerlinktestsupport.h"
#include "remoteserverinfomanager.h"
#include "udpprotoanalyze.h"

#include <gtest/gtest.h>

using namespace peerlinktest;

namespace {

// The server record of key-A on 127.0.0.2 as the older form writes it: library
// version 15 in the header; class version 206 on every record, 0 on the containers.
const std::string kServerPart = "22 serialization::archive 15 0 206 0 206 206 8 V4.2.0.6 0 0 1 0 9 127.0.0.2 4 host "
                                "0 5 key-A 1 0 0 1 206 0 206 9 127.0.0.2 9 255.0.0.0 9 127.0.0.0";

// After the server part come the empty device map (tracking 0, version 0, count 0, item version
// 0), the command 4, and the request details with the key "dev-1" and the result -1. Strings are
// preceded by their length, hence "5 dev-1".
const std::string kReconnectRequest = kServerPart + " 0 0 0 0 4 0 206 5 dev-1 -1\n";

// The double spaces matter: an empty string is written as length 0 followed by no characters,
// which leaves two separators side by side. The third number after the server part is the device
// count, here 1, and the command near the end is 3.
const std::string kUpdateWithOneDevice =
    kServerPart +
    " 0 0 1 0 0 0 5 dev-1 0 206 0 0  0 0 0  0 0  0 0 206 0 5 dev-1 18 10.0.0.9:5200@desc 0 0 0 1 206 0 206 "
    "18 10.0.0.9:5200@desc 7 dev-1-0 4660 3 SN1 512 1 P 3.50000000000000000e+00 5 00:11 0 0 206 8 10.0.0.9 5200 "
    "13 255.255.255.0 8 10.0.0.1 9 127.0.0.2 0 206 0  0 206 0  0 0 206 0  0 0  3 0 206 0  -1\n";

class ArchiveTest : public ::testing::Test
{
protected:
    // Declared before tool because the configuration holds its address: members are built in this
    // order and destroyed in reverse, so the registry outlives the tool.
    RemoteServerInfoManager registry;
    std::shared_ptr<HLHTNotifierTool> tool = std::make_shared<HLHTNotifierTool>(
        std::weak_ptr<PeerLink_Stub>(),
        std::make_shared<const PeerLinkConfig>(loopbackConfig("key-A", "127.0.0.2", 9999, &registry)));
};

TEST_F(ArchiveTest, ReconnectRequestIsTheOlderFormText)
{
    UdpDataInfo info;
    info.deviceKey = "dev-1";
    std::string text;
    ASSERT_EQ(tool->packageZelDeviceData(text, {}, info, server_singlePortReconnectRequest, "127.0.0.2"), 0);
    EXPECT_EQ(text, kReconnectRequest);
}

TEST_F(ArchiveTest, DeviceListIsTheOlderFormText)
{
    INTER_ST::DeviceDataMap devices{{"dev-1", device("dev-1", "key-A", "127.0.0.2")}};
    std::string text;
    // The default UdpDataInfo supplies the end of the expected text: an empty key and the result
    // -1.
    ASSERT_EQ(tool->packageZelDeviceData(text, devices, UdpDataInfo(), server_updateData, "127.0.0.2"), 0);
    EXPECT_EQ(text, kUpdateWithOneDevice);
}

TEST_F(ArchiveTest, IncompleteServerRecordIsNotPackaged)
{
    std::string text = "unchanged";
    EXPECT_EQ(tool->packageZelDeviceData(text, {}, UdpDataInfo(), server_onLine, "127.0.0.9"), 59);
    EXPECT_EQ(text, "unchanged");
}

TEST(ArchiveRead, OlderFormTextsReadBackEveryMember)
{
    ZelDeviceData record;
    ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(kUpdateWithOneDevice, record), 0);
    EXPECT_TRUE(record.m_serverInfo == serverRecord("key-A", "127.0.0.2"));
    EXPECT_EQ(record.m_remoteServerCmdType, server_updateData);
    EXPECT_EQ(record.m_udpDataInfo.requestResultType, -1);
    ASSERT_EQ(record.m_devMap.size(), 1u);
    const INTER_ST::DevicePortData &port = record.m_devMap.at("dev-1");
    // Not in the archive: the owner's key and the card's interface name.
    INTER_ST::DevicePortData expected = device("dev-1", "", "127.0.0.2");
    expected.cascadeDatas.at(0).lanAdditional.deviceNetCardInterfaceName.clear();
    EXPECT_TRUE(port == expected);
    EXPECT_EQ(port.serverKey, "");
    EXPECT_EQ(port.cascadeDatas.at(0).communicationProtocol, 3.5);

    ZelDeviceData request;
    ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(kReconnectRequest, request), 0);
    EXPECT_EQ(request.m_remoteServerCmdType, server_singlePortReconnectRequest);
    EXPECT_TRUE(request.m_devMap.empty());
    EXPECT_EQ(request.m_udpDataInfo.deviceKey, "dev-1");
    EXPECT_EQ(request.m_udpDataInfo.requestResultType, -1);
}

TEST(ArchiveRead, HeaderLibraryVersionsOutsideTheReadableRangeAreRefused)
{
    // Versions 4 and 18 are the ends of the readable range, and 3 and 19 the first values beyond
    // them.
    const std::pair<const char *, bool> cases[] = {{"4", true}, {"15", true}, {"18", true}, {"3", false}, {"19", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        std::string text = kReconnectRequest;
        // Replaces four characters, the number with both its spaces, so that only the whole number
        // 15 in the header can match.
        text.replace(text.find(" 15 "), 4, std::string(" ") + c.first + " ");
        ZelDeviceData record;
        EXPECT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(text, record) == 0, c.second);
    }
}

TEST(ArchiveRead, ClassVersionsNewerThanTheFormsAreRefusedOlderOnesRead)
{
    // The end of kReconnectRequest, after the server part. The device map case replaces all of it,
    // as a few zeros alone could match an earlier place.
    const std::string tail = " 0 0 0 0 4 0 206 5 dev-1 -1\n";
    struct Case
    {
        const char *name;
        std::string from;
        std::string to;
        int result;
    };
    // In " 15 0 206 0 206 206" the header version is followed by tracking flag and class version
    // of the device data, then the same pair for the server record; the last 206 is already a
    // stored value. Records are refused from 207 on, while 205 and even 0 are read. Containers
    // have version 0, so 1 is too new for them.
    const Case cases[] = {
        {"device data 207", " 15 0 206 0 206 206", " 15 0 207 0 206 206", 151},
        {"server record 207", " 15 0 206 0 206 206", " 15 0 206 0 207 206", 151},
        {"card 207", "1 206 0 206 9", "1 206 0 207 9", 151},
        {"reconnect details 207", "4 0 206 5 dev-1", "4 0 207 5 dev-1", 151},
        {"address list 1", "V4.2.0.6 0 0 1 0", "V4.2.0.6 0 1 1 0", 151},
        {"device map 1", tail, " 0 1 0 0 4 0 206 5 dev-1 -1\n", 151},
        {"device data 205", " 15 0 206 0 206 206", " 15 0 205 0 206 206", 0},
        {"server record 0", " 15 0 206 0 206 206", " 15 0 206 0 0 206", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = kReconnectRequest;
        const std::size_t at = text.find(c.from);
        // Stops the case if the piece is not found; otherwise replace() would throw on npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        ZelDeviceData record;
        EXPECT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(text, record), c.result);
    }
}

TEST(ArchiveRead, GarbageAndEveryTruncationAreRefused)
{
    // Covers empty text, plain text, a signature one letter short of its stated 22, a header
    // without a version number, and binary bytes.
    const char *garbage[] = {"", "hello", "22 serialization::archiv 15 0 206", "22 serialization::archive x",
                             "\x97\x1C\x00\x01\x00\xCE{}"};
    for (const char *text : garbage) {
        ZelDeviceData record;
        EXPECT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(text, record), 151) << text;
    }
    // Everything up to the final "-1" is needed.
    for (std::size_t length = 0; length + 2 < kUpdateWithOneDevice.size(); ++length) {
        // The longest cut tried leaves out the last three characters, "-1" and the newline. The
        // assertion ends the test at the first cut that is accepted and prints its length.
        ZelDeviceData record;
        ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(kUpdateWithOneDevice.substr(0, length), record), 151)
            << length;
    }
}

TEST(ArchiveRead, HugeCountsAndLengthsAreRefusedBeforeAnyAllocation)
{
    const std::string prefix = "22 serialization::archive 15 0 206 0 206 206 ";
    // Each text announces far more than the few bytes that follow. The string length is the
    // largest 64-bit number, so adding it to a read position would wrap round. The card case cuts
    // the server part just before its card count of 1 and puts 99999999 there.
    const std::pair<const char *, std::string> cases[] = {
        {"string length", prefix + "18446744073709551615 V4.2.0.6"},
        {"address count", prefix + "8 V4.2.0.6 0 0 4000000000000 0 9 127.0.0.2"},
        {"card count", kServerPart.substr(0, kServerPart.find("1 206 0 206")) + "99999999 206 0 206"},
        {"device count", kServerPart + " 0 0 1000000000 0 0 0 5 dev-1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        ZelDeviceData record;
        std::string error;
        // Calls the reader directly to get its error text. "beyond the text" shows that the count
        // itself was refused, not that reading ran out of input later.
        EXPECT_FALSE(PeerLinkArchive::readDeviceData(c.second, record, error));
        EXPECT_NE(error.find("beyond the text"), std::string::npos) << error;
    }
}

TEST(ArchiveRead, TrackedObjectsAndOutOfRangeNumbersAreRefused)
{
    std::string tracked = kReconnectRequest;
    // Sets the tracking flag of the device data from 0 to 1.
    tracked.replace(tracked.find(" 15 0 206"), 9, " 15 1 206");
    std::string resultOutOfRange = kReconnectRequest;
    // The last "-1" is the request result; -129 is one below the smallest signed 8-bit number.
    resultOutOfRange.replace(resultOutOfRange.rfind("-1"), 2, "-129");
    std::string negativeVersion = kReconnectRequest;
    // The counterpart to the refusals: this 206 is the stored interVersion, not a class version,
    // so a negative number is valid and must be read as -206.
    negativeVersion.replace(negativeVersion.find("206 8 V4"), 3, "-206");
    for (const std::string &text : {tracked, resultOutOfRange}) {
        ZelDeviceData record;
        EXPECT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(text, record), 151) << text;
    }
    ZelDeviceData record;
    ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(negativeVersion, record), 0);
    EXPECT_EQ(record.m_serverInfo.interVersion, -206);
}

} // namespace
