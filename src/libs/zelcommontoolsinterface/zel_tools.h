#pragma once

#include "zelcommontoolsinterface_global.h"

#include "localnetcardinfo.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

class StopWaitFlag;

// One IPv4 address of a network interface as the system lists it.
struct NetInterfaceAddress
{
    std::string interfaceName;
    std::string address;
    std::string mask;
};

// Small helpers of every server library. Stateless and re-entrant; callable from any
// thread.
class ZELCOMMONTOOLSINTERFACE_EXPORT ZEL_TOOLS
{
public:
    // The system's IPv4 interface list; returns 0 or the failing call's result.
    using NetInterfaceLister = int (*)(std::vector<NetInterfaceAddress> &addresses);

    // Selector 0: "YYYYMMDD" of the local date; 1: "HH:MM:SS.mmm" of the local time;
    // others: empty.
    static std::string getTime(const unsigned short &selector);
    static std::string formatTimeText(unsigned short selector, const std::tm &localTime, int milliseconds);
    static void trim(std::string &text);
    static std::vector<std::string> split(std::string text, std::string delimiter);
    static std::vector<uint64_t> split_to_number(std::string text, std::string delimiter);
    // Milliseconds of the monotonic clock; only differences mean anything.
    static uint64_t getCurMillisecond();
    static bool isVaildIpAddr(const char *text);
    static bool isNetUnBlockNormalErrCode(const int &result);
    static bool isValidSocket(const int &descriptor);
    static bool isAlreadyConnected();
    static bool isConnectionRest();
    static bool isSelectError(const int &result);
    static bool isSelectTimeOut(const int &result);
    static std::string getGatewayIP(const std::string &ip, const std::string &mask);
    static int getLocalPCInfo(std::string &hostName, std::vector<std::string> &ipAddresses,
                              std::vector<LocalNetCardInfo> &netCards);
    static int getLocalPCInfo(std::string &hostName, std::vector<std::string> &ipAddresses);
    static bool checkNetWorkInterfaceVaild(const std::string &interfaceName);
    static bool pingIpAddr(const std::string &ip, uint64_t timeoutMs);
    static std::string getFirstValueOfSplitString(const std::string &fullString, const std::string &separators);
    // True when the flag is set before the time-out passes; blocks without spinning.
    static bool waitTimeOut(const uint64_t &timeoutMs, const StopWaitFlag &stopWait);

    // The one text form of a thread id, used wherever threads are looked up by text.
    static std::string getThreadIdOfString(const std::thread::id &id);
    static std::string getCurrentThreadIdOfString();

    // Replaces the system's interface list (tests); nullptr restores it.
    static void setNetInterfaceLister(NetInterfaceLister lister);
};
