#include "localserverinfosender.h"

#include "hlhtnotifiertool.h"
#include "internal/udpsocketoptions.h"
#include "zel_tools.h"
#include "zellog.h"

#include <algorithm>
#include <chrono>

using boost::asio::ip::udp;

namespace {

std::vector<std::string> systemAddresses()
{
    std::string hostName;
    std::vector<std::string> addresses;
    ZEL_TOOLS::getLocalPCInfo(hostName, addresses);
    return addresses;
}

} // namespace

LocalServerInfoSender::LocalServerInfoSender(std::weak_ptr<HLHTNotifierTool> notifier, const LocalNetCardInfo &card,
                                             unsigned short port, LocalAddresses localAddresses)
    : m_notifier(std::move(notifier)),
      m_localIp(card.ip),
      m_mask(card.mask),
      m_port(port),
      m_localAddresses(localAddresses ? std::move(localAddresses) : LocalAddresses(systemAddresses))
{
}

LocalServerInfoSender::~LocalServerInfoSender()
{
    ZEL_LOG_INFO("~LocalServerInfoSender!-localIp:%s\n", m_localIp.c_str());
    m_alive->store(false);
    if ((m_sendThread && m_sendThread->joinable()) || (m_recvThread && m_recvThread->joinable()))
        unInit();
}

bool LocalServerInfoSender::init()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_sendStop = false;
        m_recvStop = false;
    }
    return open();
}

bool LocalServerInfoSender::open()
{
    try {
        const auto address = boost::asio::ip::make_address_v4(m_localIp);
        const auto mask = boost::asio::ip::make_address_v4(m_mask);
        m_broadcast = udp::endpoint(boost::asio::ip::address_v4(address.to_uint() | ~mask.to_uint()), m_port);
        m_socket = std::make_unique<udp::socket>(m_io);
        PeerLinkSocket::openAndBind(*m_socket, udp::endpoint(address, m_port), true);
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("notifyLocalServerInfo error msg:%s,,localIp:%s!", e.what(), m_localIp.c_str());
        // An opened but unbound socket would send from another address.
        if (m_socket) {
            boost::system::error_code ignored;
            m_socket->close(ignored);
        }
        return false;
    }
    if (!m_socket->is_open()) {
        ZEL_LOG_ERROR("the new m_pSendDevDataUdpSocket isn't open ,localIp:%s!", m_localIp.c_str());
        return false;
    }
    if (!m_sendThread || !m_sendThread->joinable())
        m_sendThread = std::make_shared<std::thread>(&LocalServerInfoSender::sendUDPDataThreadFunc, this);
    if (!m_recvThread || !m_recvThread->joinable())
        m_recvThread = std::make_shared<std::thread>(&LocalServerInfoSender::recvDataThreadFunc, this);
    ZEL_LOG_INFO("LocalServerInfoSender start ok! , localIp:%s!", m_localIp.c_str());
    return true;
}

void LocalServerInfoSender::addSendList(const std::string &data)
{
    addSendList(data, m_broadcast);
}

void LocalServerInfoSender::addSendList(const std::string &data, const std::string &ip)
{
    if (ip.empty())
        addSendList(data, m_broadcast);
    else
        addSendList(data, udp::endpoint(boost::asio::ip::make_address_v4(ip), m_port));
}

void LocalServerInfoSender::addSendList(const std::string &data, const udp::endpoint &to)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_disabled) {
            ZEL_LOG_WARN("addSendListEx ..this sender is disabled! -localIp:%s", m_localIp.c_str());
            return;
        }
        if (data.empty()) {
            ZEL_LOG_WARN("addSendListEx ...strData is empty! -localIp:%s", m_localIp.c_str());
            return;
        }
        m_queue.emplace_back(data, to);
    }
    m_sendCondition.notify_one();
}

void LocalServerInfoSender::disabledAddSendList()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_disabled = true;
}

void LocalServerInfoSender::sendUDPDataThreadFunc()
{
    for (;;) {
        std::deque<std::pair<std::string, udp::endpoint>> taken;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            if (m_sendStop)
                break;
            taken.swap(m_queue);
            if (taken.empty()) {
                if (!m_sendCondition.wait_for(lock, std::chrono::milliseconds(60000),
                                              [this] { return m_sendStop || !m_queue.empty(); }))
                    ZEL_LOG_WARN(" m_sendcondition.wait_for time ,localIpAddr:%s !", m_localIp.c_str());
                continue;
            }
        }
        for (const auto &message : taken)
            sendData(message.first, message.second);
    }
    ZEL_LOG_INFO("LocalServerInfoSender sendUDPDataThreadFunc...exit!,localIp:%s", m_localIp.c_str());
}

int LocalServerInfoSender::sendData(const std::string &data, const udp::endpoint &to)
{
    if (!m_socket) {
        ZEL_LOG_ERROR("m_pSendDevDataUdpSocket is nullptr");
        return kNoSocket;
    }
    if (!m_socket->is_open()) {
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (m_sendStop)
                return kReopenFailed; // stopping: the message is dropped
        }
        // While the threads run only unInit() closes the socket, after both have ended; so
        // a closed socket here is one whose start failed, and no thread uses it.
        m_socket.reset();
        if (!open())
            return kReopenFailed;
    }
    try {
        const std::size_t sent = m_socket->send_to(boost::asio::buffer(data), to);
        const int result = sent == data.size() ? kSendOk : kSendFailed;
        ZEL_LOG_INFO("LocalServerInfoSender sendData localNetCardIp = %s, dataLen =%d, nRet:%d , nSend =%d",
                     getUDPSocketInfoLog().c_str(), static_cast<int>(data.size()), result, static_cast<int>(sent));
        ZEL_LOG_HEX(LOGLEVEL_DEBUG, data);
        return result;
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("notifyLocalServerInfo error msg:%s,localNetCardIp = %s", e.what(), getUDPSocketInfoLog().c_str());
        return kSendFailed;
    }
}

void LocalServerInfoSender::recvDataThreadFunc()
{
    // Copies: a callback may destroy this sender on this thread, and the loop must then
    // leave without reading a member.
    const std::shared_ptr<std::atomic<bool>> alive = m_alive;
    const std::string localIp = m_localIp;
    ZEL_LOG_INFO("LocalServerInfoSender::recvDataThreadFunc begin running... ,localIp:%s ", localIp.c_str());
    std::vector<char> buffer(kReceiveBufferSize);
    while (!m_recvStop) {
        try {
            if (!m_socket) {
                ZEL_LOG_ERROR("m_pSendDevDataUdpSocket is nullptr, localIp:%s \n", getUDPSocketInfoLog().c_str());
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            if (!m_socket->is_open()) {
                ZEL_LOG_ERROR("m_pSendDevDataUdpSocket is not open ,localIp:%s\n", getUDPSocketInfoLog().c_str());
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            if (!PeerLinkSocket::waitReadable(*m_socket))
                continue;
            udp::endpoint from;
            const std::size_t length = m_socket->receive_from(boost::asio::buffer(buffer), from);
            const std::string remoteIp = from.address().to_string();
            if (m_recvStop)
                break;
            const std::vector<std::string> own = m_localAddresses();
            if (std::find(own.begin(), own.end(), remoteIp) != own.end()) {
                ZEL_LOG_DEBUG("ignored!, recv self 's udp data, revIP:%s\n!!!", remoteIp.c_str());
                continue;
            }
            if (length == 0)
                continue;
            const std::string data(buffer.data(), length);
            ZEL_LOG_HEX(LOGLEVEL_DEBUG, data);
            ZEL_LOG_INFO("recv from revIP: %s, revPort :%d, nRecvLen =%d\n", remoteIp.c_str(),
                         static_cast<int>(from.port()), static_cast<int>(length));
            bool stopped = false;
            {
                // Held across the callback: the callback may stop this sender (the thread is
                // then let go, not joined) or drop the last other reference to it.
                const std::shared_ptr<LocalServerInfoSender> self = weak_from_this().lock();
                if (self) {
                    std::shared_ptr<HLHTNotifierTool> notifier = m_notifier.lock();
                    if (notifier && !m_recvStop)
                        notifier->recv_remoteServerData_CallBack(data, from, self);
                    // Dropping the notifier may destroy it; self keeps this sender.
                    notifier.reset();
                }
                // Without self the sender is being destroyed elsewhere and waits for this
                // thread, so its members are still there.
                stopped = m_recvStop;
                // Dropping self may destroy this sender, here on its own receive thread.
            }
            if (!alive->load()) {
                ZEL_LOG_INFO("LocalServerInfoSender released by its own receive callback, localIp=%s", localIp.c_str());
                return;
            }
            // A stopped sender holds this thread no longer (or is being destroyed while it
            // waits for it): leave without reading another member.
            if (stopped)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } catch (const std::exception &e) {
            ZEL_LOG_ERROR("LocalServerInfoSender recv data has exception,errorMsg=[%s],localIp=[%s]", e.what(),
                          localIp.c_str());
            if (!alive->load())
                return;
            if (m_recvStop)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ZEL_LOG_INFO("LocalServerInfoSender recvDataThreadFunc...exit!,localIp=%s", localIp.c_str());
}

void LocalServerInfoSender::unInit()
{
    ZEL_LOG_INFO("LocalServerInfoSender  unInit begin..., localIp:%s!", m_localIp.c_str());
    disabledAddSendList();
    int pauses = 0;
    for (; pauses < 200; ++pauses) {
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (m_queue.empty())
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ZEL_LOG_INFO("unInit... nTryIndex :%d", pauses);
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_sendStop = true;
        m_recvStop = true;
    }
    m_sendCondition.notify_all();
    const auto join = [this](std::shared_ptr<std::thread> &thread, const char *name) {
        if (!thread)
            return;
        ZEL_LOG_DEBUG("LocalServerInfoSender %s runningStatus:%d, localIp:%s ", name, thread->joinable() ? 1 : 0,
                      m_localIp.c_str());
        try {
            if (!thread->joinable())
                return;
            // From inside a receive callback: this thread cannot wait for itself. It sees
            // the stop flag when the callback returns and ends on its own.
            if (thread->get_id() == std::this_thread::get_id())
                thread->detach();
            else
                thread->join();
        } catch (const std::exception &e) {
            ZEL_LOG_ERROR("wait %s stop error!,errMsg:%s, localIp:%s", name, e.what(), m_localIp.c_str());
        }
    };
    join(m_sendThread, "m_pSendThread");
    join(m_recvThread, "m_pRecvThread");
    if (m_socket) {
        boost::system::error_code shutdownError;
        ZEL_LOG_INFO("closesocket-shutdown,localIp:%s", m_localIp.c_str());
        m_socket->shutdown(udp::socket::shutdown_both, shutdownError);
        if (shutdownError)
            ZEL_LOG_ERROR("m_pSendDevDataUdpSocket release error!,errMsg:%s, localIp:%s",
                          shutdownError.message().c_str(), m_localIp.c_str());
        boost::system::error_code closeError;
        ZEL_LOG_INFO("udpsocket-close,localIp:%s", m_localIp.c_str());
        m_socket->close(closeError);
        if (closeError)
            ZEL_LOG_ERROR("m_pSendDevDataUdpSocket release error!,errMsg:%s, localIp:%s", closeError.message().c_str(),
                          m_localIp.c_str());
        ZEL_LOG_INFO("closesocket-udpsocket,localIp:%s", m_localIp.c_str());
        ZEL_LOG_INFO("m_pSendDevDataUdpSocket release OK!,localIp:%s", m_localIp.c_str());
    }
    m_socket.reset();
    ZEL_LOG_INFO("LocalServerInfoSender unInit ok! localIp:%s,m_pSendThread-use_count:%d,m_pRecvThread- use_count : %d",
                 m_localIp.c_str(), static_cast<int>(m_sendThread.use_count()),
                 static_cast<int>(m_recvThread.use_count()));
}

std::string LocalServerInfoSender::getUDPSocketInfoLog() const
{
    return m_localIp + ":" + std::to_string(m_port);
}
