#pragma once

#include "zelservercfg_global.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// The device-access server's configuration and identity, read from "zelserver.ini"
// beside the server program. One object per process through instance(); the server
// program loads it once on its main thread before any other server thread starts,
// after which every thread reads it without locks. The sharing switch is the only
// setting that changes later (setHLHTEnabled), and it is atomic. Other objects may be
// made for tests.
class ZELSERVERCFG_EXPORT ServerCfg
{
public:
    static constexpr int kInterServerVersion = 206;
    static constexpr const char *kExternalServerVersion = "V4.2.0.6";

    ServerCfg();
    ServerCfg(const ServerCfg &) = delete;
    ServerCfg &operator=(const ServerCfg &) = delete;

    // Never null.
    static ServerCfg *instance();

    // Reads the file, sets up the log, makes the identity and validates; true when the
    // server may start. The path is in the local 8-bit encoding.
    bool loadCfg(const char *path);
    bool setServerVersion(int interVersion, const std::string &externalVersion);
    bool checkValueVaild();
    void prinftMemberLog() const;
    // Writes the switch into the file (the other lines stay as they are) and changes
    // it in memory only when the file was written; the result says which happened.
    bool setHLHTEnabled(bool on);
    // Why the last loadCfg() or setHLHTEnabled() failed; empty after a success.
    std::string lastError() const;

    std::string getProgramName() const { return m_strProgramName; }
    std::string getCompanyName() const { return m_strCompanyName; }
    bool isStartPellServerGuard() const { return m_bIsStartPellServerGuard; }
    std::string getServerCopyright() const { return m_strCopyright; }
    std::string getWebSite() const { return m_strWebSite; }
    std::string getSupportInfo() const { return m_strSupport; }

    uint16_t getListenPort() const { return static_cast<uint16_t>(m_nListenPort); }
    std::string getListenAddress() const { return m_strListenAddress; }
    std::string getLoginUser() const { return m_strLoginUser; }
    std::string getLoginPasswordHash() const { return m_strLoginPasswordHash; }
    std::string getLoginPasswordSalt() const { return m_strLoginPasswordSalt; }
    // The most bytes one file request of a client may move.
    uint64_t getMaxTransferBytes() const { return m_nMaxTransferBytes; }
    // The most client connections served at once; more are refused.
    uint64_t getMaxClientConnections() const { return m_nMaxClientConnections; }
    // How long, in ms, a client connection may stay open without logging in.
    uint64_t getLoginTimeOut() const { return m_nLoginTimeOut; }
    // The most connections not yet logged in that one peer address may hold.
    uint64_t getMaxPreLoginConnectionsPerPeer() const { return m_nMaxPreLoginConnectionsPerPeer; }
    // The most bytes the calls still being read may declare together, beyond a small
    // allowance each call has.
    uint64_t getMaxPendingCallBytes() const { return m_nMaxPendingCallBytes; }
    // The most connections not yet logged in, from all peers together; held below
    // getMaxClientConnections().
    uint64_t getMaxPreLoginConnections() const { return m_nMaxPreLoginConnections; }
    // Bytes a second a call holding part of the call budget must arrive at, on average.
    uint64_t getMinCallReceiveRate() const { return m_nMinCallReceiveRate; }
    // The most bytes of requests one client connection, and all together, may have
    // waiting for the devices.
    uint64_t getMaxQueuedBytesPerClient() const { return m_nMaxQueuedBytesPerClient; }
    uint64_t getMaxQueuedBytes() const { return m_nMaxQueuedBytes; }

    bool isCheckDeviceConnection() const { return m_bIsConnectCheckAliveOn; }
    uint64_t getDevConnectCheckCount() const { return m_nTryCheckConnectCount; }
    uint64_t getDevOnLineCheckInterval() const { return m_nOnLineCheckInterval; }
    bool isConnectCheckClientAliveOn() const { return m_bIsConnectCheckClientAliveOn; }
    uint64_t getCheckClientConnectCount() const { return m_nTryCheckClientConnectCount; }
    uint64_t getOnLineCheckClientInterval() const { return m_nOnLineCheckClientInterval; }

    std::vector<uint64_t> getSupportLinkModeVector() const { return m_vecSupportLinkMode; }
    std::vector<uint64_t> reconnectDeiviceFaildTimoutVector() const { return m_vecReconnectDeviceTimeOut; }
    uint64_t getLAN_PortPoll_InterVal() const { return m_nLANPortPollInterVal; }
    uint64_t getUSB_PortPoll_InterVal() const { return m_nUSBPortPollInterVal; }
    uint64_t getCOM_PortPoll_InterVal() const { return m_nCOMPortPollInterVal; }
    uint64_t waitRemoteServerBroadcastMaxTime() const { return m_nWaitRemoteServerBroadcastMaxTime; }

    std::vector<uint16_t> getSupportFuncCardModelIdVector() const { return m_vecFuncCardModelId; }
    uint16_t getFuncCardMaxDataLength() const { return m_nFuncCardMaxDataLength; }
    std::vector<uint64_t> getNeedReadDeviceNameModelIdTypeArray() const { return m_vecReadDeviceNameModelId; }

    bool isSupportDeviceAutoReport() const { return m_bAutoReportAccepter; }
    uint16_t getDeviceAutoReportPort() const { return m_nDeviceAutoReportPort; }

    bool isSharedDeviceInfo() const { return m_bIsSharedDeviceInfo.load(); }
    bool isConnectDeviceOfRemoteZelServer() const { return isSharedDeviceInfo() && m_bIsConnectDeviceOfRemoteZelServer; }
    bool isBoradCastDeviceList() const { return isSharedDeviceInfo() && m_bIsBoradCastDeviceList; }
    uint64_t getBoradCastInterval() const { return m_nBoradCastInterval; }
    uint64_t getBoradCastLocalServerInfoType() const { return m_nBoradCastLocalServerInfoType; }
    uint64_t getRemoteDeviceOverTimeInterval() const { return m_nRemoteServerOverTimeInterval; }
    bool isCheckRemoteServerConnection() const { return isSharedDeviceInfo() && m_bIsCheckRemoteServerConnection; }
    uint16_t getBroadCastLocalServerInfoPort() const { return static_cast<uint16_t>(m_nBoradCastLocalServerInfoPort); }
    std::vector<uint64_t> getSupportLinkModeVector_HLHT() const { return m_vecSupportLinkModeHLHT; }

    uint16_t getBroadcastPort() const { return m_nBroadCastPort; }
    uint16_t getConnectToDevicePort() const { return m_nConnectToDevicePort; }
    std::string getSerialDeviceFolder() const { return m_strSerialDeviceFolder; }
    std::string getSerialDeviceNamePattern() const { return m_strSerialDeviceNamePattern; }

    int interServerVersion() const { return m_nInterServerVersion; }
    std::string externalServerVersion() const { return m_strServerVersion; }
    std::string getDevicePortServerDesc() const { return m_strDevicePortServerDesc; }
    std::string getZelServerKey() const { return m_strServerKey; }
    std::string getLogPath() const;

private:
    void createServerKeyAndServerDesc();
    bool fail(const std::string &message);

    std::string m_strIniPath;
    int m_nInterServerVersion = kInterServerVersion;
    std::string m_strServerVersion = kExternalServerVersion;
    std::string m_strDevicePortServerDesc;
    std::string m_strServerKey;
    std::string m_strLastError;
    // Keys whose numbers were negative in the file; refused by the validation.
    std::vector<std::string> m_negativeKeys;

    std::string m_strProgramName;
    std::string m_strCompanyName;
    bool m_bIsStartPellServerGuard = false;
    std::string m_strCopyright;
    std::string m_strWebSite;
    std::string m_strSupport;
    uint64_t m_nRetentionDumpDays = 30;

    uint64_t m_nListenPort = 15200;
    std::string m_strListenAddress;
    std::string m_strLoginUser;
    std::string m_strLoginPasswordHash;
    std::string m_strLoginPasswordSalt;
    uint64_t m_nMaxTransferBytes = 1073741824;
    uint64_t m_nMaxClientConnections = 64;
    uint64_t m_nLoginTimeOut = 10000;
    uint64_t m_nMaxPreLoginConnectionsPerPeer = 8;
    uint64_t m_nMaxPendingCallBytes = 67108864;
    uint64_t m_nMaxPreLoginConnections = 16;
    uint64_t m_nMinCallReceiveRate = 1048576;
    uint64_t m_nMaxQueuedBytesPerClient = 134217728;
    uint64_t m_nMaxQueuedBytes = 268435456;

    bool m_bIsConnectCheckAliveOn = true;
    uint64_t m_nTryCheckConnectCount = 3;
    uint64_t m_nOnLineCheckInterval = 5000;
    bool m_bIsConnectCheckClientAliveOn = true;
    uint64_t m_nTryCheckClientConnectCount = 1;
    uint64_t m_nOnLineCheckClientInterval = 20000;

    std::vector<uint64_t> m_vecSupportLinkMode;
    std::vector<uint64_t> m_vecReconnectDeviceTimeOut;
    uint64_t m_nLANPortPollInterVal = 6000;
    uint64_t m_nUSBPortPollInterVal = 5000;
    uint64_t m_nCOMPortPollInterVal = 7000;
    uint64_t m_nWaitRemoteServerBroadcastMaxTime = 5000;

    std::vector<uint16_t> m_vecFuncCardModelId;
    uint16_t m_nFuncCardMaxDataLength = 256;
    std::vector<uint64_t> m_vecReadDeviceNameModelId;

    bool m_bAutoReportAccepter = false;
    uint16_t m_nDeviceAutoReportPort = 5300;

    std::atomic<bool> m_bIsSharedDeviceInfo{false};
    bool m_bIsConnectDeviceOfRemoteZelServer = false;
    bool m_bIsBoradCastDeviceList = false;
    uint64_t m_nBoradCastInterval = 10000;
    uint64_t m_nBoradCastLocalServerInfoType = 1;
    uint64_t m_nRemoteServerOverTimeInterval = 20000;
    bool m_bIsCheckRemoteServerConnection = false;
    uint64_t m_nBoradCastLocalServerInfoPort = 9999;
    std::vector<uint64_t> m_vecSupportLinkModeHLHT;

    uint16_t m_nBroadCastPort = 3800;
    uint16_t m_nConnectToDevicePort = 5200;
    std::string m_strSerialDeviceFolder = "/dev";
    std::string m_strSerialDeviceNamePattern = "tty.SLAB*";
};
