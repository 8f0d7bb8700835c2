#include "zel_tools.h"

#include "stopwaitflag.h"
#include "zellog.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

int systemNetInterfaces(std::vector<NetInterfaceAddress> &addresses)
{
    struct ifaddrs *list = nullptr;
    const int result = getifaddrs(&list);
    if (result != 0)
        return result;
    for (struct ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        NetInterfaceAddress address;
        if (entry->ifa_name)
            address.interfaceName = entry->ifa_name;
        char text[INET_ADDRSTRLEN] = {0};
        const auto *in = reinterpret_cast<const struct sockaddr_in *>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text))
            address.address = text;
        if (entry->ifa_netmask) {
            char mask[INET_ADDRSTRLEN] = {0};
            const auto *m = reinterpret_cast<const struct sockaddr_in *>(entry->ifa_netmask);
            if (inet_ntop(AF_INET, &m->sin_addr, mask, sizeof mask))
                address.mask = mask;
        }
        addresses.push_back(std::move(address));
    }
    freeifaddrs(list);
    return 0;
}

std::atomic<ZEL_TOOLS::NetInterfaceLister> g_lister{nullptr};

std::vector<std::string> splitPieces(std::string text, const std::string &delimiter)
{
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        if (!text.empty())
            pieces.push_back(text);
        return pieces;
    }
    text += delimiter;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t next = text.find(delimiter, position);
        if (next == std::string::npos)
            break;
        if (next > position)
            pieces.push_back(text.substr(position, next - position));
        position = next + delimiter.size();
    }
    return pieces;
}

// Decimal digits only, within a signed 32-bit number.
bool parseOctet(const std::string &text, int &value)
{
    // Any number of digits, leading zeros included; a value beyond a signed 32-bit
    // number does not fit and is refused.
    if (text.empty())
        return false;
    long long number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        if (number <= INT_MAX)
            number = number * 10 + (c - '0');
    }
    if (number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

const std::string kWaitLineEnd(60, '=');

} // namespace

std::string ZEL_TOOLS::getTime(const unsigned short &selector)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return formatTimeText(selector, local, static_cast<int>(millis));
}

std::string ZEL_TOOLS::formatTimeText(unsigned short selector, const std::tm &localTime, int milliseconds)
{
    char text[64] = {0};
    if (selector == 0)
        std::snprintf(text, sizeof text, "%02d%02d%02d", localTime.tm_year + 1900, localTime.tm_mon + 1,
                      localTime.tm_mday);
    else if (selector == 1)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", localTime.tm_hour, localTime.tm_min,
                      localTime.tm_sec, milliseconds);
    return text;
}

void ZEL_TOOLS::trim(std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    const std::size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
}

std::vector<std::string> ZEL_TOOLS::split(std::string text, std::string delimiter)
{
    return splitPieces(std::move(text), delimiter);
}

std::vector<uint64_t> ZEL_TOOLS::split_to_number(std::string text, std::string delimiter)
{
    std::vector<uint64_t> numbers;
    for (const std::string &piece : splitPieces(std::move(text), delimiter)) {
        int value = 0;
        // Pieces beyond a signed 32-bit number are skipped like other non-numbers.
        if (parseOctet(piece, value))
            numbers.push_back(static_cast<uint64_t>(value));
    }
    return numbers;
}

uint64_t ZEL_TOOLS::getCurMillisecond()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

bool ZEL_TOOLS::isVaildIpAddr(const char *text)
{
    // The whole text, as the pattern
    // (25[0-4]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[1-9])[.](25[0-5]|...|[0-9])[.](...)[.](25[0-4]|...|[1-9])
    // would match it: four decimal octets without leading zeros, the first and the
    // last 1-254, the middle two 0-255.
    if (!text)
        return false;
    const std::string address(text);
    std::size_t position = 0;
    for (int octet = 0; octet < 4; ++octet) {
        const std::size_t end = octet < 3 ? address.find('.', position) : address.size();
        if (end == std::string::npos || end == position || end - position > 3)
            return false;
        const std::string digits = address.substr(position, end - position);
        if (digits.size() > 1 && digits[0] == '0')
            return false;
        int value = 0;
        if (!parseOctet(digits, value))
            return false;
        const bool outer = octet == 0 || octet == 3;
        if (value > (outer ? 254 : 255) || (outer && value == 0))
            return false;
        position = end + 1;
    }
    return true;
}

bool ZEL_TOOLS::isNetUnBlockNormalErrCode(const int &result)
{
    const int error = errno;
    return result < 0 && (error == EINTR || error == EAGAIN || error == EWOULDBLOCK || error == EINPROGRESS);
}

bool ZEL_TOOLS::isValidSocket(const int &descriptor)
{
    // 0 is a valid descriptor, e.g. in a process whose standard input was closed.
    return descriptor >= 0;
}

bool ZEL_TOOLS::isAlreadyConnected()
{
    return errno == EISCONN;
}

bool ZEL_TOOLS::isConnectionRest()
{
    return errno == ECONNRESET;
}

bool ZEL_TOOLS::isSelectError(const int &result)
{
    return result == -1;
}

bool ZEL_TOOLS::isSelectTimeOut(const int &result)
{
    return result == 0;
}

std::string ZEL_TOOLS::getGatewayIP(const std::string &ip, const std::string &mask)
{
    const std::vector<std::string> ipParts = split(ip, ".");
    const std::vector<std::string> maskParts = split(mask, ".");
    if (ipParts.size() != 4 || maskParts.size() != 4)
        return std::string();
    std::string result;
    for (std::size_t i = 0; i < 4; ++i) {
        int a = 0;
        int b = 0;
        if (!parseOctet(ipParts[i], a) || !parseOctet(maskParts[i], b))
            return std::string();
        if (i > 0)
            result += '.';
        result += std::to_string(a & b);
    }
    return result;
}

int ZEL_TOOLS::getLocalPCInfo(std::string &hostName, std::vector<std::string> &ipAddresses,
                              std::vector<LocalNetCardInfo> &netCards)
{
    char name[256] = {0};
    gethostname(name, 255);
    hostName = name;

    std::vector<NetInterfaceAddress> addresses;
    const NetInterfaceLister lister = g_lister.load();
    const int result = lister ? lister(addresses) : systemNetInterfaces(addresses);
    if (result != 0) {
        std::printf("getifaddrs failed, errno:%d\n", errno);
        return result;
    }
    for (const NetInterfaceAddress &entry : addresses) {
        if (entry.interfaceName.empty()) {
            ZEL_LOG_ERROR("invaild network interface ,interface name is emtpy!");
            continue;
        }
        const std::string ip = entry.address.substr(0, 15);
        if (ip.empty() || ip == "0.0.0.0" || ip == "127.0.0.1")
            continue;
        ipAddresses.push_back(ip);
        netCards.push_back(LocalNetCardInfo{ip, entry.mask, getGatewayIP(ip, entry.mask)});
    }
    return 0;
}

int ZEL_TOOLS::getLocalPCInfo(std::string &hostName, std::vector<std::string> &ipAddresses)
{
    std::vector<LocalNetCardInfo> cards;
    return getLocalPCInfo(hostName, ipAddresses, cards);
}

bool ZEL_TOOLS::checkNetWorkInterfaceVaild(const std::string &interfaceName)
{
    // The name becomes part of a path: it must stay one component.
    if (interfaceName.empty() || interfaceName.find('/') != std::string::npos || interfaceName == "." ||
        interfaceName == "..") {
        ZEL_LOG_ERROR("invalid network interface name:%s", interfaceName.c_str());
        return false;
    }
    std::ifstream file("/sys/class/net/" + interfaceName + "/carrier");
    if (!file.is_open()) {
        ZEL_LOG_ERROR("open carrier file failed, interface:%s", interfaceName.c_str());
        return false;
    }
    std::string line;
    std::getline(file, line);
    const bool up = !line.empty() && std::atoi(line.c_str()) == 1;
    ZEL_LOG_DEBUG("carrier:%s, result:%d, interface:%s", line.c_str(), up ? 1 : 0, interfaceName.c_str());
    return up;
}

bool ZEL_TOOLS::pingIpAddr(const std::string &, uint64_t)
{
    return true;
}

std::string ZEL_TOOLS::getFirstValueOfSplitString(const std::string &fullString, const std::string &separators)
{
    const std::size_t position = separators.empty() ? std::string::npos : fullString.find_last_of(separators);
    if (position == std::string::npos) {
        ZEL_LOG_WARN("fullString:%s is error without Separator:%s!", fullString.c_str(), separators.c_str());
        return fullString;
    }
    return fullString.substr(0, position);
}

bool ZEL_TOOLS::waitTimeOut(const uint64_t &timeoutMs, const StopWaitFlag &stopWait)
{
    const auto start = std::chrono::steady_clock::now();
    unsigned long long elapsedUs = 0;
    bool stopped = stopWait.isSet();
    if (!stopped) {
        stopped = stopWait.waitUntil(start + std::chrono::milliseconds(timeoutMs));
        elapsedUs = static_cast<unsigned long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    }
    if (!stopped) {
        ZEL_LOG_INFO("time out,stop the wait!,nInterValTmp:%llu, nTimeOutms:%llu%s", elapsedUs,
                     static_cast<unsigned long long>(timeoutMs), kWaitLineEnd.c_str());
        return false;
    }
    ZEL_LOG_INFO("bStopWait is true, stop the wait!,nInterValTmp:%llu, nTimeOutms:%llu%s", elapsedUs,
                 static_cast<unsigned long long>(timeoutMs), kWaitLineEnd.c_str());
    return true;
}

std::string ZEL_TOOLS::getThreadIdOfString(const std::thread::id &id)
{
    std::ostringstream text;
    text << id;
    return text.str();
}

std::string ZEL_TOOLS::getCurrentThreadIdOfString()
{
    return getThreadIdOfString(std::this_thread::get_id());
}

void ZEL_TOOLS::setNetInterfaceLister(NetInterfaceLister lister)
{
    g_lister.store(lister);
}
