#include "logcapture.h"
#include "realtimezelserverinfo.h"
#include "servercfg.h"
#include "zel_tools.h"
#include "zelspdlog.h"

#include "deviceportdata.h"

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>

using Numbers = std::vector<uint64_t>;

namespace {

// A valid file as a list of sections and their lines, which each case edits.
using Ini = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

Ini validIni()
{
    return {
        {"GeneralCFG",
         {{"ProgramName", "ZelTest"}, {"CompanyName", "TestCo"}, {"Copyright", "c"}, {"WebSite", "w"}, {"Support", "s"}}},
        {"DumpCFG", {{"RetentionDumpDays", "30"}}},
        {"ClientCommunicationCFG", {{"ListenPort", "15200"}}},
        {"LocalDeviceHeartBeatCFG", {{"TryCheckConnectCount", "3"}, {"OnLineCheckInterval", "5000"}}},
        {"LocalClientHeartBeatCFG", {}},
        {"LinkDeviceModeCFG", {{"SupportLinkMode", "0|1|2"}, {"ReconnnectDeviceTimeOut", "3000|5000|8000|10000"}}},
        {"FunctionCardCFG", {}},
        {"DeviceAutoReport", {}},
        {"InterConnect_InterWorkCFG", {{"BoradCastInterval", "10000"}}},
        {"DeviceCommunicationPort", {}},
        {"LogCFG", {{"LogName", "ZelTest"}, {"LogPath", "{run}log"}, {"IsPrintScreen", "false"}, {"LogLevel", "DEBUG"}}},
    };
}

std::string text(const Ini &ini)
{
    std::string out;
    for (const auto &section : ini) {
        out += "[" + section.first + "]\n";
        for (const auto &key : section.second)
            out += key.first + "=" + key.second + "\n";
    }
    return out;
}

// Sets (or, with nullptr, removes) one key.
std::function<void(Ini &)> set(const std::string &section, const std::string &key, const char *value)
{
    return [=](Ini &ini) {
        for (auto &s : ini) {
            if (s.first != section)
                continue;
            auto &keys = s.second;
            for (auto it = keys.begin(); it != keys.end(); ++it) {
                if (it->first == key) {
                    if (value)
                        it->second = value;
                    else
                        keys.erase(it);
                    return;
                }
            }
            if (value)
                keys.emplace_back(key, value);
        }
    };
}

std::function<void(Ini &)> dropSection(const std::string &section)
{
    return [=](Ini &ini) {
        for (auto it = ini.begin(); it != ini.end(); ++it)
            if (it->first == section) {
                ini.erase(it);
                return;
            }
    };
}

const char *const kInt = "cfg file int item has error!";
const char *const kString = "cfg file string item has error!";
const char *const kSharing = "cfg file int item has error-InterConnect_InterWorkCFG!";

struct CfgCase
{
    const char *name;
    std::vector<std::function<void(Ini &)>> edits;
    const char *error; // nullptr: loads; else the start of the reported error
    std::function<void(const ServerCfg &)> check;
};

class ServerCfgFiles : public ::testing::Test
{
protected:
    void TearDown() override { ZelSpdLog::releaseApplicationLog(); }

    logcapture::TempHome m_home;
};

} // namespace

TEST_F(ServerCfgFiles, FixtureTable)
{
    const CfgCase cases[] = {
        {"valid file; absent keys take their values",
         {},
         nullptr,
         [](const ServerCfg &c) {
             EXPECT_EQ(c.getProgramName(), "ZelTest");
             EXPECT_EQ(c.getCompanyName(), "TestCo");
             EXPECT_FALSE(c.isStartPellServerGuard());
             EXPECT_EQ(c.getListenPort(), 15200);
             EXPECT_TRUE(c.isCheckDeviceConnection());
             EXPECT_EQ(c.getDevConnectCheckCount(), 3u);
             EXPECT_EQ(c.getDevOnLineCheckInterval(), 5000u);
             EXPECT_TRUE(c.isConnectCheckClientAliveOn());
             EXPECT_EQ(c.getCheckClientConnectCount(), 1u);
             EXPECT_EQ(c.getOnLineCheckClientInterval(), 20000u);
             EXPECT_EQ(c.getSupportLinkModeVector(), (Numbers{0, 1, 2}));
             EXPECT_EQ(c.reconnectDeiviceFaildTimoutVector(), (Numbers{3000, 5000, 8000, 10000}));
             EXPECT_EQ(c.getLAN_PortPoll_InterVal(), 6000u);
             EXPECT_EQ(c.getUSB_PortPoll_InterVal(), 5000u);
             EXPECT_EQ(c.getCOM_PortPoll_InterVal(), 7000u);
             EXPECT_EQ(c.waitRemoteServerBroadcastMaxTime(), 5000u);
             EXPECT_TRUE(c.getSupportFuncCardModelIdVector().empty());
             EXPECT_EQ(c.getFuncCardMaxDataLength(), 256);
             EXPECT_TRUE(c.getNeedReadDeviceNameModelIdTypeArray().empty());
             EXPECT_FALSE(c.isSupportDeviceAutoReport());
             EXPECT_EQ(c.getDeviceAutoReportPort(), 5300);
             EXPECT_FALSE(c.isSharedDeviceInfo());
             EXPECT_FALSE(c.isConnectDeviceOfRemoteZelServer());
             EXPECT_FALSE(c.isBoradCastDeviceList());
             EXPECT_EQ(c.getBoradCastInterval(), 10000u);
             EXPECT_EQ(c.getBoradCastLocalServerInfoType(), 1u);
             EXPECT_EQ(c.getRemoteDeviceOverTimeInterval(), 5000u);
             EXPECT_FALSE(c.isCheckRemoteServerConnection());
             EXPECT_EQ(c.getBroadCastLocalServerInfoPort(), 9999);
             EXPECT_TRUE(c.getSupportLinkModeVector_HLHT().empty());
             EXPECT_EQ(c.getBroadcastPort(), 3800);
             EXPECT_EQ(c.getConnectToDevicePort(), 5200);
             EXPECT_EQ(c.getListenAddress(), "");
             EXPECT_EQ(c.getLoginUser(), "");
             EXPECT_EQ(c.getLoginPasswordHash(), "");
             EXPECT_EQ(c.getLoginPasswordSalt(), "");
             EXPECT_EQ(c.getMaxTransferBytes(), 1073741824u);
             EXPECT_EQ(c.getMaxClientConnections(), 64u);
             EXPECT_EQ(c.getLoginTimeOut(), 10000u);
             EXPECT_EQ(c.getMaxPreLoginConnectionsPerPeer(), 8u);
             EXPECT_EQ(c.getMaxPendingCallBytes(), 67108864u);
             EXPECT_EQ(c.getMaxPreLoginConnections(), 16u);
             EXPECT_EQ(c.getMinCallReceiveRate(), 1048576u);
             EXPECT_EQ(c.getMaxQueuedBytesPerClient(), 134217728u);
             EXPECT_EQ(c.getMaxQueuedBytes(), 268435456u);
             EXPECT_EQ(c.getSerialDeviceFolder(), "/dev");
             EXPECT_EQ(c.getSerialDeviceNamePattern(), "tty.SLAB*");
             EXPECT_EQ(c.interServerVersion(), 206);
             EXPECT_EQ(c.externalServerVersion(), "V4.2.0.6");
         }},
        {"the added keys set",
         {set("ClientCommunicationCFG", "ListenAddress", "127.0.0.2"),
          set("ClientCommunicationCFG", "LoginUser", "op"),
          set("ClientCommunicationCFG", "LoginPasswordHash", "9f86d081884c7d65"),
          set("ClientCommunicationCFG", "LoginPasswordSalt", "NaCl"),
          set("ClientCommunicationCFG", "MaxTransferBytes", "4096"),
          set("ClientCommunicationCFG", "MaxClientConnections", "3"),
          set("ClientCommunicationCFG", "LoginTimeOut", "750"),
          set("ClientCommunicationCFG", "MaxPreLoginConnectionsPerPeer", "2"),
          set("ClientCommunicationCFG", "MaxPendingCallBytes", "1048576"),
          set("ClientCommunicationCFG", "MaxPreLoginConnections", "5"),
          set("ClientCommunicationCFG", "MinCallReceiveRate", "2048"),
          set("ClientCommunicationCFG", "MaxQueuedBytesPerClient", "4096"),
          set("ClientCommunicationCFG", "MaxQueuedBytes", "8192"),
          set("DeviceCommunicationPort", "SerialDeviceFolder", "/tmp/ptys"),
          set("DeviceCommunicationPort", "SerialDeviceNamePattern", "ttyUSB*")},
         nullptr,
         [](const ServerCfg &c) {
             EXPECT_EQ(c.getListenAddress(), "127.0.0.2");
             EXPECT_EQ(c.getLoginUser(), "op");
             EXPECT_EQ(c.getLoginPasswordHash(), "9f86d081884c7d65");
             EXPECT_EQ(c.getLoginPasswordSalt(), "NaCl");
             EXPECT_EQ(c.getMaxTransferBytes(), 4096u);
             EXPECT_EQ(c.getMaxClientConnections(), 3u);
             EXPECT_EQ(c.getLoginTimeOut(), 750u);
             EXPECT_EQ(c.getMaxPreLoginConnectionsPerPeer(), 2u);
             EXPECT_EQ(c.getMaxPendingCallBytes(), 1048576u);
             EXPECT_EQ(c.getMaxPreLoginConnections(), 5u);
             EXPECT_EQ(c.getMinCallReceiveRate(), 2048u);
             EXPECT_EQ(c.getMaxQueuedBytesPerClient(), 4096u);
             EXPECT_EQ(c.getMaxQueuedBytes(), 8192u);
             EXPECT_EQ(c.getSerialDeviceFolder(), "/tmp/ptys");
             EXPECT_EQ(c.getSerialDeviceNamePattern(), "ttyUSB*");
         }},
        {"program and company absent", {set("GeneralCFG", "ProgramName", nullptr), set("GeneralCFG", "CompanyName", nullptr)},
         nullptr,
         [](const ServerCfg &c) {
             EXPECT_EQ(c.getProgramName(), "MyProgram");
             EXPECT_EQ(c.getCompanyName(), "Orinfield");
         }},
        {"no DumpCFG", {dropSection("DumpCFG")}, "load cfg file error -", nullptr},
        {"no DeviceCommunicationPort", {dropSection("DeviceCommunicationPort")}, "load cfg file error -", nullptr},
        {"no ListenPort", {set("ClientCommunicationCFG", "ListenPort", nullptr)}, kInt, nullptr},
        {"ListenPort not a number", {set("ClientCommunicationCFG", "ListenPort", "port")}, kInt, nullptr},
        {"ListenPort 65536", {set("ClientCommunicationCFG", "ListenPort", "65536")}, kInt, nullptr},
        {"ListenPort 65535", {set("ClientCommunicationCFG", "ListenPort", "65535")}, nullptr,
         [](const ServerCfg &c) { EXPECT_EQ(c.getListenPort(), 65535); }},
        {"ListenPort negative", {set("ClientCommunicationCFG", "ListenPort", "-1")},
         "cfg file int item has error-negative value:ClientCommunicationCFG.ListenPort!", nullptr},
        {"negative interval", {set("LocalDeviceHeartBeatCFG", "OnLineCheckInterval", "-5000")},
         "cfg file int item has error-negative value:LocalDeviceHeartBeatCFG.OnLineCheckInterval!", nullptr},
        {"no BoradCastInterval with sharing off", {set("InterConnect_InterWorkCFG", "BoradCastInterval", nullptr)}, kInt,
         nullptr},
        {"TryCheckConnectCount absent is 1", {set("LocalDeviceHeartBeatCFG", "TryCheckConnectCount", nullptr)}, nullptr,
         [](const ServerCfg &c) { EXPECT_EQ(c.getDevConnectCheckCount(), 1u); }},
        {"TryCheckConnectCount 0", {set("LocalDeviceHeartBeatCFG", "TryCheckConnectCount", "0")}, kInt, nullptr},
        {"RetentionDumpDays 0", {set("DumpCFG", "RetentionDumpDays", "0")}, kInt, nullptr},
        {"BroadCastPort 0", {set("DeviceCommunicationPort", "BroadCastPort", "0")}, kInt, nullptr},
        {"ConnectToDevicePort 70000 is unreadable", {set("DeviceCommunicationPort", "ConnectToDevicePort", "70000")},
         nullptr, [](const ServerCfg &c) { EXPECT_EQ(c.getConnectToDevicePort(), 5200); }},
        {"ConnectToDevicePort 0", {set("DeviceCommunicationPort", "ConnectToDevicePort", "0")}, kInt, nullptr},
        {"no Copyright", {set("GeneralCFG", "Copyright", nullptr)}, kString, nullptr},
        {"empty Support", {set("GeneralCFG", "Support", "")}, kString, nullptr},
        {"three time-outs", {set("LinkDeviceModeCFG", "ReconnnectDeviceTimeOut", "1|2|3")}, kString, nullptr},
        {"five time-outs", {set("LinkDeviceModeCFG", "ReconnnectDeviceTimeOut", "1|2|3|4|5")}, kString, nullptr},
        {"a piece with letters is dropped before counting",
         {set("LinkDeviceModeCFG", "ReconnnectDeviceTimeOut", "1|2|3x|4")}, kString, nullptr},
        {"blanks around the separators", {set("LinkDeviceModeCFG", "SupportLinkMode", "0 | 1")}, kString, nullptr},
        {"two poll intervals leave the three", {set("LinkDeviceModeCFG", "Poll_Port_InterVal", "9000|9000")}, nullptr,
         [](const ServerCfg &c) {
             EXPECT_EQ(c.getLAN_PortPoll_InterVal(), 6000u);
             EXPECT_EQ(c.getUSB_PortPoll_InterVal(), 5000u);
             EXPECT_EQ(c.getCOM_PortPoll_InterVal(), 7000u);
         }},
        {"four poll intervals: the first three", {set("LinkDeviceModeCFG", "Poll_Port_InterVal", "3000|4000|5000|1")},
         nullptr,
         [](const ServerCfg &c) {
             EXPECT_EQ(c.getLAN_PortPoll_InterVal(), 3000u);
             EXPECT_EQ(c.getUSB_PortPoll_InterVal(), 4000u);
             EXPECT_EQ(c.getCOM_PortPoll_InterVal(), 5000u);
         }},
        {"poll interval below 3000", {set("LinkDeviceModeCFG", "Poll_Port_InterVal", "6000|2999|7000")},
         "cfg file  Poll_Port_InterVal has error\xEF\xBC\x8CportPollInterVal is less 3000ms!", nullptr},
        {"broadcast wait below 3000", {set("LinkDeviceModeCFG", "WaitRemoteServerBroadcastMaxTime", "2999")},
         "cfg file  waitRemoteServerBroadcastMaxTime has error\xEF\xBC\x8Cm_nWaitRemoteServerBroadcastMaxTime is less "
         "3000ms!",
         nullptr},
        {"card list in hexadecimal", {set("FunctionCardCFG", "FunctionCardModelId", "1a|20|1FFFF")}, nullptr,
         [](const ServerCfg &c) {
             EXPECT_EQ(c.getSupportFuncCardModelIdVector(), (std::vector<uint16_t>{26, 32, 0xFFFF}));
         }},
        {"card list with a piece that is not hexadecimal", {set("FunctionCardCFG", "FunctionCardModelId", "1a|zz")},
         "load cfg file error -", nullptr},
        {"name-read list", {set("FunctionCardCFG", "ReadDeviceNameModelIdTypeArray", "5|x|7")}, nullptr,
         [](const ServerCfg &c) { EXPECT_EQ(c.getNeedReadDeviceNameModelIdTypeArray(), (Numbers{5, 7})); }},
        {"unreadable switches take their values",
         {set("LocalDeviceHeartBeatCFG", "IsConnectCheckAliveOn", "yes"),
          set("GeneralCFG", "IsStartPellServerGuard", "1")},
         nullptr,
         [](const ServerCfg &c) {
             EXPECT_TRUE(c.isCheckDeviceConnection());
             EXPECT_TRUE(c.isStartPellServerGuard());
         }},
        {"auto reports on without a port", {set("DeviceAutoReport", "AutoReportAccepter", "true"),
                                            set("DeviceAutoReport", "DeviceAutoReportPort", "0")},
         "cfg file int item has error-DeviceAutoReport!", nullptr},
        {"sharing off hides the sharing switches and rules",
         {set("InterConnect_InterWorkCFG", "IsBoradCastDeviceList", "true"),
          set("InterConnect_InterWorkCFG", "IsConnectDeviceOfRemoteZelServer", "true"),
          set("InterConnect_InterWorkCFG", "IsCheckRemoteServerConnection", "true"),
          set("InterConnect_InterWorkCFG", "BroadCastLocalServerInfoPort", "0")},
         nullptr,
         [](const ServerCfg &c) {
             EXPECT_FALSE(c.isBoradCastDeviceList());
             EXPECT_FALSE(c.isConnectDeviceOfRemoteZelServer());
             EXPECT_FALSE(c.isCheckRemoteServerConnection());
         }},
        {"information port above 65535 even with sharing off",
         {set("InterConnect_InterWorkCFG", "BroadCastLocalServerInfoPort", "65536")}, kSharing, nullptr},
        {"sharing on without shared link modes", {set("InterConnect_InterWorkCFG", "IsSharedDeviceInfo", "true")},
         kSharing, nullptr},
        {"sharing on with port 0",
         {set("InterConnect_InterWorkCFG", "IsSharedDeviceInfo", "true"),
          set("InterConnect_InterWorkCFG", "SupportLinkMode_HLHT", "0"),
          set("InterConnect_InterWorkCFG", "BroadCastLocalServerInfoPort", "0")},
         kSharing, nullptr},
        {"sharing on, broadcast form 2",
         {set("InterConnect_InterWorkCFG", "IsSharedDeviceInfo", "true"),
          set("InterConnect_InterWorkCFG", "SupportLinkMode_HLHT", "0"),
          set("InterConnect_InterWorkCFG", "IsBoradCastDeviceList", "true"),
          set("InterConnect_InterWorkCFG", "nBoradCastLocalServerInfoType", "2")},
         "cfg file int item has error-m_nBoradCastLocalServerInfoType isn't 0 and isn't 1!", nullptr},
        {"sharing on, silence shorter than the broadcast interval",
         {set("InterConnect_InterWorkCFG", "IsSharedDeviceInfo", "true"),
          set("InterConnect_InterWorkCFG", "SupportLinkMode_HLHT", "0"),
          set("InterConnect_InterWorkCFG", "IsCheckRemoteServerConnection", "true"),
          set("InterConnect_InterWorkCFG", "RemoteDeviceOverTimeInterval", "9999")},
         "cfg file int item has error-InterConnect_InterWorkCFG::CheckRemoteServerConnection!", nullptr},
        {"sharing on and complete",
         {set("InterConnect_InterWorkCFG", "IsSharedDeviceInfo", "1"),
          set("InterConnect_InterWorkCFG", "SupportLinkMode_HLHT", "0|1"),
          set("InterConnect_InterWorkCFG", "IsBoradCastDeviceList", "true"),
          set("InterConnect_InterWorkCFG", "nBoradCastLocalServerInfoType", "0"),
          set("InterConnect_InterWorkCFG", "IsConnectDeviceOfRemoteZelServer", "true"),
          set("InterConnect_InterWorkCFG", "IsCheckRemoteServerConnection", "true"),
          set("InterConnect_InterWorkCFG", "RemoteDeviceOverTimeInterval", "10000"),
          set("InterConnect_InterWorkCFG", "BroadCastLocalServerInfoPort", "19999")},
         nullptr,
         [](const ServerCfg &c) {
             EXPECT_TRUE(c.isSharedDeviceInfo());
             EXPECT_TRUE(c.isBoradCastDeviceList());
             EXPECT_TRUE(c.isConnectDeviceOfRemoteZelServer());
             EXPECT_TRUE(c.isCheckRemoteServerConnection());
             EXPECT_EQ(c.getBroadCastLocalServerInfoPort(), 19999);
             EXPECT_EQ(c.getSupportLinkModeVector_HLHT(), (Numbers{0, 1}));
         }},
    };

    for (const CfgCase &c : cases) {
        Ini ini = validIni();
        for (const auto &edit : c.edits)
            edit(ini);
        const std::string path = m_home.writeFile("zelserver.ini", text(ini));
        ServerCfg cfg;
        const bool loaded = cfg.loadCfg(path.c_str());
        if (c.error) {
            EXPECT_FALSE(loaded) << c.name;
            EXPECT_EQ(cfg.lastError().rfind(c.error, 0), 0u) << c.name << ": " << cfg.lastError();
        } else {
            EXPECT_TRUE(loaded) << c.name << ": " << cfg.lastError();
        }
        if (c.check)
            c.check(cfg);
    }
}

TEST_F(ServerCfgFiles, UnreadableFilesAndTheLoggedValidationMessage)
{
    ServerCfg cfg;
    const std::string missing = (m_home.path() + "/none.ini").toStdString();
    EXPECT_FALSE(cfg.loadCfg(missing.c_str()));
    EXPECT_EQ(cfg.lastError().rfind("boost read ini file error !!!  errMsg: ", 0), 0u);
    const std::string broken = m_home.writeFile("broken.ini", "[GeneralCFG]\nProgramName\n");
    EXPECT_FALSE(cfg.loadCfg(broken.c_str()));
    EXPECT_EQ(cfg.lastError().rfind("boost read ini file error !!!  errMsg: ", 0), 0u);
    const std::string twice = m_home.writeFile("twice.ini", text(validIni()) + "[DumpCFG]\nRetentionDumpDays=1\n");
    EXPECT_FALSE(cfg.loadCfg(twice.c_str()));
    EXPECT_FALSE(QFileInfo::exists(m_home.path() + "/none.ini"));

    Ini noLog = validIni();
    noLog.pop_back();
    const std::string withoutLog = m_home.writeFile("nolog.ini", text(noLog) + "[LogCFG]\nLogName=\n");
    EXPECT_FALSE(cfg.loadCfg(withoutLog.c_str()));
    EXPECT_EQ(cfg.lastError(), "init log fail");

    Ini ini = validIni();
    set("ClientCommunicationCFG", "ListenPort", nullptr)(ini);
    const std::string path = m_home.writeFile("zelserver.ini", text(ini));
    EXPECT_FALSE(cfg.loadCfg(path.c_str()));
    bool logged = false;
    bool memberLine = false;
    for (const std::string &line : logcapture::logLines()) {
        logged |= line.find("[ERROR]") != std::string::npos &&
                  line.find("[ServerCfg::checkValueVaild]   [cfg file int item has error!]") != std::string::npos;
        memberLine |= line.find("[INFO ]") != std::string::npos &&
                      line.find("[m_strServerKey:" + cfg.getZelServerKey() +
                                ", m_strDevicePortServerDesc:" + cfg.getDevicePortServerDesc() +
                                ", m_strServerVersion:V4.2.0.6, m_nLANPortPollInterVal:6000") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_TRUE(memberLine);
    EXPECT_EQ(cfg.getLogPath(), (m_home.path() + "/TestCo/ZelTest/log/ZelTest.log").toStdString());
}

TEST_F(ServerCfgFiles, ShippedFilePassesValidation)
{
    ServerCfg cfg;
    EXPECT_TRUE(cfg.loadCfg(SHIPPED_SERVER_INI)) << cfg.lastError();
    EXPECT_EQ(cfg.getListenPort(), 15200);
    EXPECT_EQ(cfg.reconnectDeiviceFaildTimoutVector().size(), 4u);
    EXPECT_FALSE(cfg.isSharedDeviceInfo());
    EXPECT_EQ(cfg.getSerialDeviceFolder(), "/dev");
    EXPECT_EQ(cfg.getSerialDeviceNamePattern(), "tty.SLAB*");
}

TEST_F(ServerCfgFiles, EveryLoadMakesANewKeyWithTheSameDescription)
{
    const std::string path = m_home.writeFile("zelserver.ini", text(validIni()));
    ServerCfg first;
    ServerCfg second;
    ASSERT_TRUE(first.loadCfg(path.c_str()));
    ASSERT_TRUE(second.loadCfg(path.c_str()));
    char host[256] = {0};
    gethostname(host, 255);
    EXPECT_EQ(first.getDevicePortServerDesc(), std::string("Mac_") + host + "_206");
    EXPECT_EQ(second.getDevicePortServerDesc(), first.getDevicePortServerDesc());
    EXPECT_NE(first.getZelServerKey(), second.getZelServerKey());
    EXPECT_THAT(first.getZelServerKey(),
                testing::MatchesRegex("Mac_.*_206_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(first.getZelServerKey().rfind(first.getDevicePortServerDesc() + "_", 0), 0u);
}

TEST_F(ServerCfgFiles, SwitchWriteBackChangesOnlyItsLine)
{
    const std::string original = "; comment kept\n" + text(validIni()) + "# trailing comment\n";
    std::string content = original;
    const std::string marker = "[InterConnect_InterWorkCFG]\n";
    content.insert(content.find(marker) + marker.size(), "IsSharedDeviceInfo =  false\nSupportLinkMode_HLHT=0\n");
    const std::string path = m_home.writeFile("zelserver.ini", content);
    ServerCfg cfg;
    ASSERT_TRUE(cfg.loadCfg(path.c_str())) << cfg.lastError();
    ASSERT_FALSE(cfg.isSharedDeviceInfo());

    chmod(path.c_str(), 0640);
    EXPECT_TRUE(cfg.setHLHTEnabled(true));
    EXPECT_TRUE(cfg.isSharedDeviceInfo());
    {
        std::string edited = content;
        const std::string from = "IsSharedDeviceInfo =  false";
        edited.replace(edited.find(from), from.size(), "IsSharedDeviceInfo =  true");
        EXPECT_EQ(logcapture::readFile(path), edited);
    }
    ServerCfg reread;
    ASSERT_TRUE(reread.loadCfg(path.c_str())) << reread.lastError();
    EXPECT_TRUE(reread.isSharedDeviceInfo());

    EXPECT_TRUE(cfg.setHLHTEnabled(false));
    EXPECT_FALSE(cfg.isSharedDeviceInfo());
    EXPECT_EQ(logcapture::readFile(path), content);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // A file without the key gets it right after the section's header.
    const std::string noKey = m_home.writeFile("nokey.ini", text(validIni()));
    ServerCfg other;
    ASSERT_TRUE(other.loadCfg(noKey.c_str()));
    EXPECT_TRUE(other.setHLHTEnabled(false));
    EXPECT_NE(logcapture::readFile(noKey).find("[InterConnect_InterWorkCFG]\nIsSharedDeviceInfo=false\nBoradCastInterval"),
              std::string::npos);
    bool logged = false;
    for (const std::string &line : logcapture::logLines())
        logged |= line.find("[DEBUG]") != std::string::npos &&
                  line.find("cur InterConnect_InterWorkCFG: [BoradCastInterval=10000],") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ServerCfgFiles, FailedWriteLeavesFileAndSwitchAsTheyWere)
{
    const std::string folder = (m_home.path() + "/ro").toStdString();
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string path = folder + "/zelserver.ini";
    {
        std::ofstream file(path);
        file << text(validIni());
    }
    ServerCfg cfg;
    ASSERT_TRUE(cfg.loadCfg(path.c_str())) << cfg.lastError();
    const std::string content = logcapture::readFile(path);

    // A read-only folder stops an ordinary user; the superuser (CI) is stopped by a
    // file size limit instead.
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
        EXPECT_FALSE(cfg.setHLHTEnabled(true));
        chmod(folder.c_str(), 0755);
    } else {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit small = old;
        small.rlim_cur = 16;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = cfg.setHLHTEnabled(true);
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_FALSE(written);
    }
    EXPECT_FALSE(cfg.isSharedDeviceInfo());
    EXPECT_EQ(cfg.lastError().rfind("boost write ini file error !!!  errMsg: ", 0), 0u) << cfg.lastError();
    EXPECT_EQ(logcapture::readFile(path), content);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files).size(), 1);

    unlink(path.c_str());
    EXPECT_FALSE(cfg.setHLHTEnabled(true));
    EXPECT_FALSE(cfg.isSharedDeviceInfo());
}

namespace {
int cards(std::vector<NetInterfaceAddress> &addresses)
{
    addresses = {{"lo", "127.0.0.1", "255.0.0.0"},
                 {"eth0", "192.168.1.77", "255.255.255.0"},
                 {"eth1", "10.20.30.40", "255.255.0.0"}};
    return 0;
}
} // namespace

TEST_F(ServerCfgFiles, RealTimeServerInformation)
{
    Ini ini = validIni();
    set("InterConnect_InterWorkCFG", "IsConnectDeviceOfRemoteZelServer", "true")(ini);
    const std::string path = m_home.writeFile("zelserver.ini", text(ini));
    ASSERT_TRUE(ServerCfg::instance()->loadCfg(path.c_str()));
    ZEL_TOOLS::setNetInterfaceLister(cards);

    INTER_ST::ZelServerInfo all;
    all.lastRemoteServerBroadcastTime = 77;
    all.remoteNetCardIp = "kept";
    RealTimeZelServerInfo::getServerInfo(all, "");
    EXPECT_EQ(all.ipAddresses, (std::vector<std::string>{"192.168.1.77", "10.20.30.40"}));
    ASSERT_EQ(all.netCards.size(), 2u);
    EXPECT_EQ(all.netCards[1].localIP, "10.20.30.40");
    EXPECT_EQ(all.netCards[1].localIPMask, "255.255.0.0");
    EXPECT_EQ(all.netCards[1].localIPGateway, "10.20.0.0");
    EXPECT_EQ(all.interVersion, 206);
    EXPECT_EQ(all.externalServerVersion, "V4.2.0.6");
    EXPECT_EQ(all.serverKey, ServerCfg::instance()->getZelServerKey());
    EXPECT_FALSE(all.hostName.empty());
    EXPECT_EQ(all.lastRemoteServerBroadcastTime, 0u);
    EXPECT_EQ(all.remoteNetCardIp, "kept");
    // Sharing is off, whatever the file says about remote devices.
    EXPECT_FALSE(all.isConnectDeviceOfRemoteZelServer);

    INTER_ST::ZelServerInfo one;
    RealTimeZelServerInfo::getServerInfo(one, "10.20.30.40");
    EXPECT_EQ(one.ipAddresses, std::vector<std::string>{"10.20.30.40"});
    ASSERT_EQ(one.netCards.size(), 1u);

    INTER_ST::ZelServerInfo none;
    RealTimeZelServerInfo::getServerInfo(none, "10.9.9.9");
    EXPECT_TRUE(none.ipAddresses.empty());
    EXPECT_TRUE(none.netCards.empty());
    EXPECT_FALSE(none.hostName.empty());
    EXPECT_EQ(none.serverKey, ServerCfg::instance()->getZelServerKey());
    EXPECT_EQ(none.interVersion, 206);

    ASSERT_TRUE(ServerCfg::instance()->setHLHTEnabled(true));
    INTER_ST::ZelServerInfo shared;
    RealTimeZelServerInfo::getServerInfo(shared, "");
    EXPECT_TRUE(shared.isConnectDeviceOfRemoteZelServer);
    ZEL_TOOLS::setNetInterfaceLister(nullptr);
}
