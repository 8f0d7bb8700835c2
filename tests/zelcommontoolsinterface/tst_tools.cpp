#include "logcapture.h"
#include "zelspdlog.h"
#include "snowflake_id.h"
#include "zel_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Strings = std::vector<std::string>;
using Numbers = std::vector<uint64_t>;

TEST(Tools, Split)
{
    const struct
    {
        const char *text;
        const char *delimiter;
        Strings pieces;
    } cases[] = {
        {"a,,b,", ",", {"a", "b"}},
        {"", ",", {}},
        {"", "", {}},
        {"abc", "-", {"abc"}},
        {"0|1|2", "|", {"0", "1", "2"}},
        {"x::y::", "::", {"x", "y"}},
        {" 0 | 1 ", "|", {" 0 ", " 1 "}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZEL_TOOLS::split(c.text, c.delimiter), c.pieces) << c.text;
}

TEST(Tools, SplitToNumber)
{
    const struct
    {
        const char *text;
        Numbers numbers;
    } cases[] = {
        {"1,x2,03,-4", {1, 3}},
        {"", {}},
        {" 1, 2", {}},
        {"2147483647,2147483648,99999999999", {2147483647}},
        {"10,,20,", {10, 20}},
        {"00000000001,000000000002147483647,00000000002147483648", {1, 2147483647}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZEL_TOOLS::split_to_number(c.text, ","), c.numbers) << c.text;
}

TEST(Tools, IPv4Check)
{
    for (const char *accepted : {"1.0.0.1", "10.0.0.1", "192.168.255.254", "127.0.0.1", "254.255.0.254", "9.99.199.9"})
        EXPECT_TRUE(ZEL_TOOLS::isVaildIpAddr(accepted)) << accepted;
    for (const char *refused :
         {"0.1.2.3", "10.0.0.255", "010.1.1.1", "255.1.1.1", "1.1.1.255", "1.2.3", "1.2.3.4 ", " 1.2.3.4", "1.256.1.1",
          "1.2.3.4.5", "", "a.b.c.d", "1.01.1.1", "1.2.3.0"})
        EXPECT_FALSE(ZEL_TOOLS::isVaildIpAddr(refused)) << refused;
    EXPECT_FALSE(ZEL_TOOLS::isVaildIpAddr(nullptr));
}

TEST(Tools, GatewayIsTheNetworkAddress)
{
    const struct
    {
        const char *ip;
        const char *mask;
        const char *gateway;
    } cases[] = {
        {"192.168.1.77", "255.255.255.0", "192.168.1.0"},
        {"10.1.2.3", "255.255.0", ""},
        {"172.16.200.9", "255.255.240.0", "172.16.192.0"},
        {"10.1.2.3", "255.0.0.0", "10.0.0.0"},
        {"10.x.2.3", "255.0.0.0", ""},
        {"", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZEL_TOOLS::getGatewayIP(c.ip, c.mask), c.gateway) << c.ip << " " << c.mask;
}

TEST(Tools, TimeText)
{
    std::tm day{};
    day.tm_year = 2024 - 1900;
    day.tm_mon = 0;
    day.tm_mday = 2;
    day.tm_hour = 9;
    day.tm_min = 5;
    day.tm_sec = 3;
    EXPECT_EQ(ZEL_TOOLS::formatTimeText(0, day, 7), "20240102");
    EXPECT_EQ(ZEL_TOOLS::formatTimeText(1, day, 7), "09:05:03.007");
    EXPECT_EQ(ZEL_TOOLS::formatTimeText(2, day, 7), "");
    EXPECT_THAT(ZEL_TOOLS::getTime(0), testing::MatchesRegex("20[0-9]{6}"));
    EXPECT_THAT(ZEL_TOOLS::getTime(1), testing::MatchesRegex(R"([0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3})"));
    EXPECT_EQ(ZEL_TOOLS::getTime(3), "");
}

TEST(Tools, SnowflakeLayout)
{
    snowflake_id id;
    EXPECT_EQ(id.epoch, 0);
    EXPECT_EQ(id.machineId, 0);
    EXPECT_EQ(id.sequence, 0);

    const int64_t now = 1700000000123LL;
    id.sequence = 4095;
    EXPECT_EQ(id.generateAt(now), (now << 22) | 4095);
    EXPECT_EQ(id.sequence, 0);
    EXPECT_EQ(id.generateAt(now), now << 22);
    EXPECT_EQ(id.sequence, 1);

    id.machineId = 1024; // only the low 10 bits count
    EXPECT_EQ(id.generateAt(now) & 0x3FFFFF, 1);
    id.machineId = 0x3FF;
    id.epoch = 1367505795100LL;
    id.sequence = 5;
    EXPECT_EQ(id.generateAt(now), ((now - 1367505795100LL) << 22) | (0x3FFLL << 12) | 5);

    snowflake_id live;
    const int64_t before = snowflake_id::get_time();
    const int64_t generated = live.generate();
    EXPECT_GE(generated >> 22, before);
    EXPECT_LE(generated >> 22, snowflake_id::get_time());
}

TEST(Tools, SocketAndSelectResults)
{
    EXPECT_TRUE(ZEL_TOOLS::isValidSocket(0));
    EXPECT_TRUE(ZEL_TOOLS::isValidSocket(7));
    EXPECT_FALSE(ZEL_TOOLS::isValidSocket(-1));
    EXPECT_TRUE(ZEL_TOOLS::isSelectError(-1));
    EXPECT_FALSE(ZEL_TOOLS::isSelectError(0));
    EXPECT_TRUE(ZEL_TOOLS::isSelectTimeOut(0));
    EXPECT_FALSE(ZEL_TOOLS::isSelectTimeOut(1));
    const struct
    {
        int error;
        int result;
        bool normal;
    } cases[] = {{EINTR, -1, true}, {EAGAIN, -1, true}, {EINPROGRESS, -1, true}, {ECONNRESET, -1, false},
                 {EAGAIN, 0, false}};
    for (const auto &c : cases) {
        errno = c.error;
        EXPECT_EQ(ZEL_TOOLS::isNetUnBlockNormalErrCode(c.result), c.normal) << c.error;
    }
    errno = EISCONN;
    EXPECT_TRUE(ZEL_TOOLS::isAlreadyConnected());
    errno = ECONNRESET;
    EXPECT_TRUE(ZEL_TOOLS::isConnectionRest());
    EXPECT_FALSE(ZEL_TOOLS::isAlreadyConnected());
}

TEST(Tools, TextBeforeTheLastSeparator)
{
    logcapture::TempHome home;
    const std::string ini = home.writeFile("z.ini", "[LogCFG]\nLogName=t\nLogPath=l\nIsPrintScreen=false\nLogLevel=DEBUG\n");
    ASSERT_TRUE(ZelSpdLog::getLoger()->initAppLogConfig(ini, "tools", "tools.log", "c"));
    const struct
    {
        const char *full;
        const char *separators;
        const char *result;
        bool warned;
    } cases[] = {
        {"192.168.0.10:5200@Mac_h_206", "@", "192.168.0.10:5200", false},
        {"a@b@c", "@", "a@b", false},
        {"@abc", "@", "", false},
        {"a:b@c", ":@", "a:b", false},
        {"abc", "@", "abc", true},
        {"abc", "", "abc", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZEL_TOOLS::getFirstValueOfSplitString(c.full, c.separators), c.result) << c.full;
    int warnings = 0;
    for (const std::string &line : logcapture::logLines())
        warnings += line.find("[WARN ]") != std::string::npos &&
                    line.find("fullString:abc is error without Separator:") != std::string::npos;
    EXPECT_EQ(warnings, 2);
    ZelSpdLog::releaseApplicationLog();
}

namespace {
int twoCardsAndNoise(std::vector<NetInterfaceAddress> &addresses)
{
    addresses = {{"lo", "127.0.0.1", "255.0.0.0"},
                 {"eth0", "192.168.1.77", "255.255.255.0"},
                 {"", "10.0.0.9", "255.0.0.0"},
                 {"dummy", "0.0.0.0", "0.0.0.0"},
                 {"wlan0", "172.16.200.9", "255.255.240.0"}};
    return 0;
}

int failingList(std::vector<NetInterfaceAddress> &)
{
    return -1;
}
} // namespace

TEST(Tools, LocalCardsSkipLoopbackAnyAndNamelessEntries)
{
    ZEL_TOOLS::setNetInterfaceLister(twoCardsAndNoise);
    std::string host;
    Strings addresses{"kept"};
    std::vector<LocalNetCardInfo> cards;
    EXPECT_EQ(ZEL_TOOLS::getLocalPCInfo(host, addresses, cards), 0);
    EXPECT_FALSE(host.empty());
    EXPECT_EQ(addresses, (Strings{"kept", "192.168.1.77", "172.16.200.9"}));
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].ip, "192.168.1.77");
    EXPECT_EQ(cards[0].mask, "255.255.255.0");
    EXPECT_EQ(cards[0].gateway, "192.168.1.0");
    EXPECT_EQ(cards[1].gateway, "172.16.192.0");

    ZEL_TOOLS::setNetInterfaceLister(failingList);
    Strings none;
    host.clear();
    EXPECT_EQ(ZEL_TOOLS::getLocalPCInfo(host, none), -1);
    EXPECT_FALSE(host.empty());
    EXPECT_TRUE(none.empty());

    // The system's own list never holds the loopback address.
    ZEL_TOOLS::setNetInterfaceLister(nullptr);
    Strings real;
    EXPECT_EQ(ZEL_TOOLS::getLocalPCInfo(host, real), 0);
    for (const std::string &address : real) {
        EXPECT_NE(address, "127.0.0.1");
        EXPECT_NE(address, "0.0.0.0");
    }
}

TEST(Tools, CarrierOfAnInterfaceNameThatLeavesItsFolderIsFalse)
{
    EXPECT_FALSE(ZEL_TOOLS::checkNetWorkInterfaceVaild("../../../etc/passwd"));
    EXPECT_FALSE(ZEL_TOOLS::checkNetWorkInterfaceVaild(""));
    EXPECT_FALSE(ZEL_TOOLS::checkNetWorkInterfaceVaild("no-such-interface-x"));
    EXPECT_TRUE(ZEL_TOOLS::pingIpAddr("127.0.0.1", 100));
}

TEST(Tools, TrimRemovesBlanksOnly)
{
    std::string text = "  a b \t ";
    ZEL_TOOLS::trim(text);
    EXPECT_EQ(text, "a b \t");
    std::string blank = "   ";
    ZEL_TOOLS::trim(blank);
    EXPECT_EQ(blank, "");
}
