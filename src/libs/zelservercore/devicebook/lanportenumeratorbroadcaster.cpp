/*
 * Sends the discovery request from one network card and collects the replies to it. init opens the
 * socket and then starts the receiving thread; sendUdpData is called from outside for each
 * request, while recvUdpData filters what arrives through isDeviceReply and reports new ports
 * through PortEvents. m_devIpList, under m_listMutex, remembers the reported ports. unInit raises
 * m_stop, joins the thread and only then closes the socket.
 */
#include "lanportenumeratorbroadcaster.h"

#include "devicechangemsgdata.h"
#include "portevents.h"
#include "servercfg.h"
#include "zel_tools.h"
#include "zellog.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

namespace {
// poll returns after about 50 ms at the latest, so the thread soon sees m_stop and the join in
// unInit stays short.
constexpr int kReceiveWaitMs = 50;
constexpr int kNoReplyPauseMs = 10;
constexpr int kNoSocketPauseMs = 100;

std::mutex g_overrideMutex;
// Callers hold g_overrideMutex while they use the reference. The string is never freed, so a
// thread still sending at process exit finds it alive.
std::string &destinationOverride()
{
    static auto *text = new std::string;
    return *text;
}

// Gives the address in host byte order, so that masks can be applied to it as a plain number;
// value is untouched when the text is no IPv4 address.
bool parseIpv4(const std::string &text, uint32_t &value)
{
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1)
        return false;
    value = ntohl(address.s_addr);
    return true;
}

std::string ipv4Text(uint32_t value)
{
    in_addr address{};
    address.s_addr = htonl(value);
    char text[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &address, text, sizeof(text));
    return text;
}
} // namespace

LanPortEnumeratorBroadcaster::LanPortEnumeratorBroadcaster(const LocalNetCardInfo &card)
    : m_strNetCardIp(card.ip), m_strMask(card.mask), m_strGateway(card.gateway)
{
}

LanPortEnumeratorBroadcaster::~LanPortEnumeratorBroadcaster()
{
    unInit();
}

void LanPortEnumeratorBroadcaster::setDestinationOverride(const std::string &ip)
{
    std::lock_guard<std::mutex> lock(g_overrideMutex);
    destinationOverride() = ip;
}

std::string LanPortEnumeratorBroadcaster::broadcastAddress(const std::string &ip, const std::string &mask)
{
    uint32_t address = 0;
    uint32_t netmask = 0;
    // The empty result makes sendUdpData return false, and the enumerator then drops this
    // broadcaster.
    if (!parseIpv4(ip, address) || !parseIpv4(mask, netmask))
        return {};
    // Setting every host bit gives the subnet's broadcast address. With a last mask byte of 192
    // the inverted byte is 63, so a last address byte of 70 becomes 70 | 63 = 127.
    return ipv4Text(address | ~netmask);
}

bool LanPortEnumeratorBroadcaster::isOrinDeviceUdpRsp(const char *text)
{
    return text && std::strstr(text, kReplyText) != nullptr;
}

bool LanPortEnumeratorBroadcaster::isDeviceReply(const char *bytes, std::size_t length, const std::string &senderIp,
                                                 const std::string &cardIp, const std::string &mask)
{
    // The text ends at the first zero byte or at the end of what arrived.
    const std::string text(bytes, strnlen(bytes, length));
    if (text.find(kReplyText) == std::string::npos)
        return false;
    if (!ZEL_TOOLS::isVaildIpAddr(senderIp.c_str()))
        return false;
    uint32_t sender = 0;
    uint32_t card = 0;
    uint32_t netmask = 0;
    // All three must parse before the subnets are compared. With a last mask byte of 192 and a
    // card ending in 70, both 70 and 100 mask to 64, so a sender ending in 100 passes if the other
    // bytes agree; one ending in 130 masks to 128 and fails.
    if (!parseIpv4(senderIp, sender) || !parseIpv4(cardIp, card) || !parseIpv4(mask, netmask))
        return false;
    // Only a device on the card's own subnet is taken: anything else would make the
    // server open links to wherever a datagram claims to come from.
    return (sender & netmask) == (card & netmask);
}

bool LanPortEnumeratorBroadcaster::init()
{
    if (initLocalSocket() != 0)
        return false;
    m_thread = std::thread(&LanPortEnumeratorBroadcaster::recvUdpData, this);
    return true;
}

bool LanPortEnumeratorBroadcaster::unInit()
{
    // m_stop is raised before the set is emptied. The receiving thread tests it again under
    // m_listMutex, so after clearPortList nothing more can be added. The socket is closed last,
    // because the thread may poll the descriptor until it is joined.
    m_stop = true;
    clearPortList();
    if (m_thread.joinable())
        m_thread.join();
    closeLocalSocket();
    ZEL_LOG_INFO("LanPortEnumeratorBroadcaster unInit ok!\n");
    return true;
}

// Returns 0 on success and 60 on any failure. m_socket is set only at the very end, so each
// failure path after the socket was created closes fd itself.
int LanPortEnumeratorBroadcaster::initLocalSocket()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        ZEL_LOG_ERROR("create socket failed,errno = %d", errno);
        return 60;
    }
    const int on = 1;
    // Without SO_BROADCAST the kernel refuses a send to a broadcast address.
    if (setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0) {
        ZEL_LOG_ERROR("setsockopt SO_BROADCAST failed,m_socket = %d,errno = %d", fd, errno);
        ::close(fd);
        return 60;
    }
    if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0) {
        ZEL_LOG_ERROR("setsockopt SO_REUSEADDR failed,m_socket = %d,errno = %d", fd, errno);
        ::close(fd);
        return 60;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    if (inet_pton(AF_INET, m_strNetCardIp.c_str(), &local.sin_addr) != 1) {
        ZEL_LOG_ERROR("bind failed,m_socket:%d,nBindIndex:%d,result:%d, errno = %d", fd, 0, -1, EINVAL);
        ::close(fd);
        return 60;
    }
    const int basePort = ServerCfg::instance()->getBroadcastPort();
    int extra = 0;
    // Starts as a failure, so a basePort above 65535, for which the loop tries nothing, ends in
    // the error branch.
    int result = -1;
    for (; extra <= kMaxExtraBindPorts && basePort + extra <= 65535; ++extra) {
        local.sin_port = htons(static_cast<uint16_t>(basePort + extra));
        result = ::bind(fd, reinterpret_cast<const sockaddr *>(&local), sizeof(local));
        // Only a port in use is worth another try; any other error ends the search. The break
        // skips ++extra, so after a success extra belongs to the bound port: with 6000 taken and
        // 6001 free it is 1.
        if (result == 0 || errno != EADDRINUSE)
            break;
    }
    if (result != 0) {
        ZEL_LOG_ERROR("bind failed,m_socket:%d,nBindIndex:%d,result:%d, errno = %d", fd, extra, result, errno);
        ::close(fd);
        return 60;
    }
    ZEL_LOG_DEBUG("bind ok!,m_socket:%d,nBindIndex:%d", fd, extra);
    m_boundPort = static_cast<uint16_t>(basePort + extra);
    // poll can announce a datagram that the kernel then discards, for instance for a bad checksum.
    // On a blocking socket recvfrom could then hang, and with it the join in unInit.
    const int flags = fcntl(fd, F_GETFL, 0);
    const int set = flags < 0 ? -1 : fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    if (set < 0) {
        ZEL_LOG_ERROR("ioctlsocket/fcntl failed,m_socket: %d,result: %d, errno = %d", fd, set, errno);
        ::close(fd);
        return 60;
    }
    m_socket = fd;
    ZEL_LOG_INFO("create localudp socket ok, localNetCardIp:%s,socket:%d.", m_strNetCardIp.c_str(), fd);
    return 0;
}

void LanPortEnumeratorBroadcaster::closeLocalSocket()
{
    // The exchange hands the descriptor to one caller only, so a second unInit, such as the
    // destructor's, does not close a number that may belong to another file by then.
    const int fd = m_socket.exchange(-1);
    if (fd < 0)
        return;
    const int shut = ::shutdown(fd, SHUT_RDWR);
    const int closed = ::close(fd);
    ZEL_LOG_DEBUG("shutdown result:%d, close result:%d", shut, closed);
}

bool LanPortEnumeratorBroadcaster::sendUdpData(const char *data, std::size_t length)
{
    const uint16_t port = ServerCfg::instance()->getBroadcastPort();
    std::string destination;
    {
        std::lock_guard<std::mutex> lock(g_overrideMutex);
        destination = destinationOverride();
    }
    if (destination.empty())
        destination = broadcastAddress(m_strNetCardIp, m_strMask);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(port);
    const int fd = m_socket;
    if (destination.empty() || inet_pton(AF_INET, destination.c_str(), &remote.sin_addr) != 1 || fd < 0) {
        ZEL_LOG_WARN("sendUdpData error, networkcardIp:[%s],REMOTE_PORT :[%d],ret =[%d],error = [%d]",
                     m_strNetCardIp.c_str(), port, -1, EINVAL);
        return false;
    }
    const ssize_t sent = ::sendto(fd, data, length, MSG_NOSIGNAL, reinterpret_cast<const sockaddr *>(&remote),
                                  sizeof(remote));
    if (sent >= 0 || ZEL_TOOLS::isNetUnBlockNormalErrCode(static_cast<int>(sent))) {
        ZEL_LOG_DEBUG("sendto udp package result:%d- ip:%s,socket=%d", static_cast<int>(sent), destination.c_str(), fd);
        return true;
    }
    ZEL_LOG_WARN("sendUdpData error, networkcardIp:[%s],REMOTE_PORT :[%d],ret =[%d],error = [%d]",
                 m_strNetCardIp.c_str(), port, static_cast<int>(sent), errno);
    return false;
}

void LanPortEnumeratorBroadcaster::recvUdpData()
{
    ZEL_LOG_INFO("LanPortEnumeratorBroadcaster recvUdpData thread is started!-%s", m_strNetCardIp.c_str());
    const uint16_t devicePort = ServerCfg::instance()->getConnectToDevicePort();
    while (!m_stop) {
        const int fd = m_socket;
        if (!ZEL_TOOLS::isValidSocket(fd)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kNoSocketPauseMs));
            continue;
        }
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, kReceiveWaitMs);
        if (ready < 0) {
            if (errno != EINTR) {
                ZEL_LOG_ERROR("recvUdpData,select failed, error = %d", errno);
                std::this_thread::sleep_for(std::chrono::milliseconds(kNoSocketPauseMs));
            }
            continue;
        }
        if (ready == 0 || !(waiting.revents & POLLIN))
            continue;
        if (m_stop)
            break;
        char buffer[kReceiveBufferSize] = {0};
        sockaddr_in sender{};
        socklen_t senderLength = sizeof(sender);
        // One byte fewer than the buffer, so the text always ends inside it.
        const ssize_t got = ::recvfrom(fd, buffer, sizeof(buffer) - 1, 0, reinterpret_cast<sockaddr *>(&sender),
                                       &senderLength);
        // Covers an empty datagram as well as an error; neither is a reply.
        if (got <= 0)
            continue;
        char senderText[INET_ADDRSTRLEN] = {0};
        inet_ntop(AF_INET, &sender.sin_addr, senderText, sizeof(senderText));
        if (!isDeviceReply(buffer, static_cast<std::size_t>(got), senderText, m_strNetCardIp, m_strMask)) {
            ZEL_LOG_DEBUG("datagram from %s is no device reply", senderText);
            std::this_thread::sleep_for(std::chrono::milliseconds(kNoReplyPauseMs));
            continue;
        }
        // The key joins the sender's address to the configured device port; the port the datagram
        // came from plays no part.
        const std::string port = std::string(senderText) + ":" + std::to_string(devicePort);
        std::lock_guard<std::mutex> lock(m_listMutex);
        // A device that answers request after request is still reported once. It is reported again
        // only after its port was taken out of the set, by earsePort for example.
        if (!m_devIpList.count(port) && !m_stop) {
            ZEL_LOG_INFO("pc_netcard_ip-%s recvUdpData a new lan device is %s !", m_strNetCardIp.c_str(), port.c_str());
            m_devIpList.insert(port);
            addLanDevice(port);
        }
    }
    ZEL_LOG_INFO("LanPortEnumeratorBroadcaster thread exit!-networkcardIp:%s,m_socket:%d", m_strNetCardIp.c_str(),
                 m_socket.load());
}

// Runs with m_listMutex held by recvUdpData, so it must not lock it again.
void LanPortEnumeratorBroadcaster::addLanDevice(const std::string &port)
{
    auto event = std::make_shared<LanDeviceChangeMsgData>();
    event->setUniqueLinkPortDesc(port);
    event->m_emLinkType = INTER_ST::LinkType_LAN;
    event->m_emDevPortChangeType = ADDONE;
    event->netCardIp = m_strNetCardIp;
    PortEvents::report(event);
}

void LanPortEnumeratorBroadcaster::removeLocalNetworkCardPortList()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const std::string &port : m_devIpList) {
        auto event = std::make_shared<LanDeviceChangeMsgData>();
        event->setUniqueLinkPortDesc(port);
        event->m_emLinkType = INTER_ST::LinkType_LAN;
        event->m_emDevPortChangeType = REMOVEONE;
        event->netCardIp = m_strNetCardIp;
        PortEvents::report(event);
    }
    m_devIpList.clear();
}

bool LanPortEnumeratorBroadcaster::isExist(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    return m_devIpList.count(port) != 0;
}

void LanPortEnumeratorBroadcaster::earsePort(const std::string &port)
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    // No event goes out for this; the next reply from the device is then reported as a new port.
    m_devIpList.erase(port);
}

std::size_t LanPortEnumeratorBroadcaster::getPortListSize()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    return m_devIpList.size();
}

void LanPortEnumeratorBroadcaster::clearPortList()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_devIpList.clear();
}

std::string LanPortEnumeratorBroadcaster::getPortListString()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    std::string text;
    // A bar follows each port, the last one too: ports a and b give "a|b|", and an empty set gives
    // an empty text.
    for (const std::string &port : m_devIpList)
        text += port + "|";
    return text;
}
