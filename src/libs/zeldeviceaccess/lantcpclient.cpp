#include "lantcpclient.h"

#include "lancontroller.h"
#include "zel_tools.h"
#include "zellog.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool validSocket(int fd)
{
    return fd >= 0;
}

void pause2ms()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace

LanTcpClient::LanTcpClient(std::weak_ptr<LanController> owner)
    : m_pLanController(std::move(owner))
{
}

LanTcpClient::~LanTcpClient()
{
    ZEL_LOG_DEBUG("LanTcpClient ~LanTcpClient devIp:%s", m_strDevIpAddr.c_str());
    // The owner's close() normally stopped the thread; never leave one joinable.
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_recvThread && m_recvThread->joinable()) {
        m_bIsThreadExitCmd = true;
        if (m_recvThread->get_id() == std::this_thread::get_id())
            m_recvThread->detach();
        else
            m_recvThread->join();
    }
    std::lock_guard<std::mutex> socketLock(m_socketMutex);
    closeSocketLocked();
}

bool LanTcpClient::setIp(const std::string &ip)
{
    m_strDevIpAddr = ip;
    in_addr address{};
    if (::inet_pton(AF_INET, ip.c_str(), &address) == 1)
        m_nRemoteNetIp = address.s_addr;
    if (m_nRemoteNetIp == 0) {
        ZEL_LOG_ERROR("setNewIp,m_nRemoteNetIp = [%u], m_nRemoteNetPort = [%u].", m_nRemoteNetIp, m_nRemoteNetPort);
        return false;
    }
    return true;
}

void LanTcpClient::setPort(uint16_t port)
{
    m_nPort = port;
}

bool LanTcpClient::init()
{
    in_addr address{};
    if (::inet_pton(AF_INET, m_strDevIpAddr.c_str(), &address) == 1)
        m_nRemoteNetIp = address.s_addr;
    m_nRemoteNetPort = htons(m_nPort);
    if (m_nRemoteNetIp == 0 || m_nRemoteNetPort == 0) {
        ZEL_LOG_ERROR("m_nRemoteNetIp = [%u], m_nRemoteNetPort = [%u].", m_nRemoteNetIp, m_nRemoteNetPort);
        return false;
    }
    const int result = createSocket();
    if (result != 0) {
        ZEL_LOG_ERROR("create socket failed! result :%d", result);
        closeTcpSocket();
        return false;
    }
    return true;
}

int LanTcpClient::createSocket()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    closeSocketLocked();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        ZEL_LOG_ERROR("create socket failed, error = %d", errno);
        return 60;
    }
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        ZEL_LOG_ERROR("set socket unblock failed, socket = %d, error = %d", fd, errno);
        ::close(fd);
        return 60;
    }
    m_socket = fd;
    setSocketOption();
    ZEL_LOG_INFO("createSocket ok!,socket:%d,devIpAddr:%s", fd, m_strDevIpAddr.c_str());
    return 0;
}

void LanTcpClient::setSocketOption()
{
    // The connection works without them, so a refusal is only logged.
    const int fd = m_socket;
    if (m_nRecvBufSize != 0 && ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &m_nRecvBufSize, sizeof(m_nRecvBufSize)) != 0)
        ZEL_LOG_WARN("SO_RCVBUF refused, errno = %d", errno);
    if (m_nSendBufSize != 0 && ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &m_nSendBufSize, sizeof(m_nSendBufSize)) != 0)
        ZEL_LOG_WARN("SO_SNDBUF refused, errno = %d", errno);
}

int LanTcpClient::connectLanDevice(int timeoutMs)
{
    const int fd = m_socket;
    if (!validSocket(fd)) {
        ZEL_LOG_WARN("m_socket is invalid!, %s", getCommunicationParameterLog().c_str());
        return 56;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = m_nRemoteNetIp;
    address.sin_port = m_nRemoteNetPort;
    int result = 0;
    const int rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address));
    if (rc != 0 && errno != EISCONN) {
        const int error = errno;
        if (error == EINPROGRESS || error == EINTR || error == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            const int ready = ::poll(&p, 1, timeoutMs);
            if (ready < 0) {
                ZEL_LOG_ERROR("connect select result :%d, socket = %d,timeOut :%d, errcode = %d,ip = %s", ready, fd,
                              timeoutMs, errno, m_strDevIpAddr.c_str());
                result = 53;
            } else if (ready == 0) {
                ZEL_LOG_ERROR("connect select timeout,result :%d, socket = %d,timeOut :%d,error = %d,ip = %s", ready, fd,
                              timeoutMs, error, m_strDevIpAddr.c_str());
                result = 53;
            } else {
                // Writable also means "failed": the pending error tells which.
                int pending = 0;
                socklen_t size = sizeof(pending);
                if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size) != 0 || pending != 0) {
                    ZEL_LOG_ERROR("connect failed, socket = %d, result = %d, errno = %d,ip = %s", fd, ready, pending,
                                  m_strDevIpAddr.c_str());
                    result = 51;
                }
            }
        } else {
            ZEL_LOG_ERROR("connect failed, socket = %d, result = %d, errno = %d,ip = %s", fd, rc, error,
                          m_strDevIpAddr.c_str());
            result = 51;
        }
    }
    if (result != 0) {
        closeTcpSocket();
        return result;
    }
    ZEL_LOG_INFO("connect to device [%s:%u] ,m_socket [%d],ok!", m_strDevIpAddr.c_str(), m_nPort, fd);
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_recvThread && m_recvThread->joinable()) {
        // A thread that ended after a lost connection: collect it before the new one.
        m_bIsThreadExitCmd = true;
        m_recvThread->join();
    }
    m_bIsThreadExitCmd = false;
    ZEL_LOG_INFO("device [%s:%u] ,m_socket [%d],startRecvThread...", m_strDevIpAddr.c_str(), m_nPort, fd);
    auto self = shared_from_this();
    m_recvThread = std::make_shared<std::thread>([self] { self->recvDataThreadFunc(); });
    return 0;
}

unsigned LanTcpClient::recvDataThreadFunc()
{
    std::string buffer(kReceiveChunk, '\0');
    while (!m_bIsThreadExitCmd) {
        const int fd = m_socket;
        if (!validSocket(fd)) {
            pause2ms();
            continue;
        }
        if (m_bIsThreadExitCmd)
            break;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, kSelectTimeoutMs);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            ZEL_LOG_ERROR("isSelectError, errno = %d", errno);
            pause2ms();
            releaseSocketResource();
            continue;
        }
        if (ready == 0) {
            pause2ms();
            continue;
        }
        if (m_bIsThreadExitCmd)
            break;
        while (validSocket(m_socket) && !m_bIsThreadExitCmd) {
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n == 0) {
                ZEL_LOG_WARN(" ************ recvsocket close, devIp:%s,socket:%d,nRecvLen=%zd,errno = %d",
                             m_strDevIpAddr.c_str(), fd, n, errno);
                releaseSocketResource();
                break;
            }
            if (n < 0) {
                const int error = errno;
                if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR)
                    break;
                // A reset, and every other failure, ends the connection: retrying would
                // meet the same error at once on every turn.
                ZEL_LOG_WARN(" ************ recv RESET, devIp:%s,socket=%d,nRecvLen=%zd,errno = %d,",
                             m_strDevIpAddr.c_str(), fd, n, error);
                releaseSocketResource();
                break;
            }
            const std::string bytes = buffer.substr(0, static_cast<std::size_t>(n));
            ZEL_LOG_DEBUG(" ************ recvDataThreadFunc devIp:%s,socket:%d,curRecvLen:[%zd]", m_strDevIpAddr.c_str(),
                          fd, n);
            ZEL_LOG_HEX(LOGLEVEL_DEBUG, bytes);
            if (auto owner = m_pLanController.lock()) {
                const int result = owner->onAnalyze_recvDeviceData(bytes);
                ZEL_LOG_DEBUG("m_pLanController.lock()->onAnalyze_recvDeviceData,nAnalyzeRet:[%d]", result);
            } else {
                ZEL_LOG_ERROR("m_pLanController is null!");
            }
        }
    }
    ZEL_LOG_INFO("LanTcpClient::recvDataThreadFunc exit! ");
    return 0;
}

int LanTcpClient::sendData(const char *data, uint64_t length)
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    const int fd = m_socket;
    if (!data || length == 0 || !validSocket(fd)) {
        ZEL_LOG_ERROR("sendData failed, data is empty , nlen is 0 or socket is invalid,socket:%d,nLength:%llu,devIp:%s,port:%u",
                      fd, static_cast<unsigned long long>(length), m_strDevIpAddr.c_str(), m_nPort);
        return 4;
    }
    ZEL_LOG_DEBUG("sendData nLength: %llu,m_socket=%d,ip:%s,port:%u", static_cast<unsigned long long>(length), fd,
                  m_strDevIpAddr.c_str(), m_nPort);
    // Half a frame would leave the device out of step: send it all or fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSendDeadlineMs);
    uint64_t sent = 0;
    while (sent < length) {
        const ssize_t n = ::send(fd, data + sent, length - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<uint64_t>(n);
            continue;
        }
        const int error = errno;
        if (n < 0 && error == EINTR)
            continue;
        if (n < 0 && (error == EAGAIN || error == EWOULDBLOCK)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() > 0) {
                pollfd p{fd, POLLOUT, 0};
                if (::poll(&p, 1, static_cast<int>(left.count())) > 0)
                    continue;
            }
        }
        if (n < 0)
            ZEL_LOG_ERROR("connectLanDevice failed!,reConnectLanDevice also failed,m_socket=%d,ip:%s,port:%u", fd,
                          m_strDevIpAddr.c_str(), m_nPort);
        else
            ZEL_LOG_ERROR("sendData failed, socket = %d, send'snRet = %zd,errCode=%d,ip:%s,port:%u", fd, n, error,
                          m_strDevIpAddr.c_str(), m_nPort);
        return 54;
    }
    return 0;
}

void LanTcpClient::closeSocketLocked()
{
    const int fd = m_socket.exchange(-1);
    if (!validSocket(fd))
        return;
    const int shutdownResult = ::shutdown(fd, SHUT_RDWR);
    const int closeResult = ::close(fd);
    ZEL_LOG_DEBUG("closeTcpSocket's nShutdownRet:%d- nClosesocketRet:%d,socket=%d", shutdownResult, closeResult, fd);
}

void LanTcpClient::closeTcpSocket()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    closeSocketLocked();
}

void LanTcpClient::abortConnection()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    const int fd = m_socket;
    if (validSocket(fd))
        ::shutdown(fd, SHUT_RDWR);
}

void LanTcpClient::releaseSocketResource()
{
    m_bIsThreadExitCmd = true;
    ZEL_LOG_WARN("will closeSocket, but recvDataThread is running...!");
    ZEL_LOG_WARN("LanTcpClient::releaseSocketResource() ,m_strDevIpAddr:%s,m_socket:%d,errCode=%d",
                 m_strDevIpAddr.c_str(), static_cast<int>(m_socket), errno);
    closeTcpSocket();
    if (auto owner = m_pLanController.lock())
        owner->tcpDisconnectCallBack();
}

void LanTcpClient::unInit()
{
    m_bIsThreadExitCmd = true;
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        if (m_recvThread) {
            ZEL_LOG_DEBUG("LanTcpClient thread, -runningStatus:%d ", m_recvThread->joinable() ? 1 : 0);
            if (m_recvThread->joinable()) {
                // The last reference to the link may go on the receive thread itself.
                if (m_recvThread->get_id() == std::this_thread::get_id())
                    m_recvThread->detach();
                else
                    m_recvThread->join();
            }
            m_recvThread.reset();
        }
    }
    closeTcpSocket();
    ZEL_LOG_DEBUG("LanTcpClient unInit ok! linkPortDesc:%s\n", m_strDevIpAddr.c_str());
}

std::string LanTcpClient::getCommunicationParameterLog() const
{
    return " m_strDevIpAddr: " + m_strDevIpAddr + ", port: " + std::to_string(m_nPort)
           + ", m_socket: " + std::to_string(m_socket.load());
}
