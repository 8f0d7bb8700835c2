/*
 * Receives UDP datagrams on a thread of its own and passes them to the notifier. init() binds the
 * socket before it starts the thread; the loop then waits for data, receives one datagram, hands
 * it over and pauses. The socket is shared, since sendData() sends on the one the loop receives
 * on. unInit() raises the atomic stop flag, joins the thread and only then closes the socket. The
 * notifier is held weakly, so the listener does not keep it alive.
 */
#include "remoteserverinforecipient.h"

#include "hlhtnotifiertool.h"
#include "internal/logexcerpt.h"
#include "internal/udpsocketoptions.h"
#include "zellog.h"

#include <chrono>
#include <cstring>
#include <vector>

using boost::asio::ip::udp;

RemoteServerInfoRecipient::RemoteServerInfoRecipient(std::weak_ptr<HLHTNotifierTool> notifier, unsigned int port)
    : m_notifier(std::move(notifier)), m_port(port)
{
}

RemoteServerInfoRecipient::~RemoteServerInfoRecipient()
{
    ZEL_LOG_INFO("~RemoteServerInfoRecipient!\n");
    // An owner that forgot unInit() must not destroy a joinable thread.
    if (m_thread && m_thread->joinable())
        unInit();
}

bool RemoteServerInfoRecipient::init()
{
    m_stop = false;
    try {
        // The socket refers to m_io, which is declared before m_socket and is therefore destroyed
        // after it.
        m_socket = std::make_unique<udp::socket>(m_io);
        PeerLinkSocket::openAndBind(*m_socket, udp::endpoint(udp::v4(), static_cast<unsigned short>(m_port)), false);
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("create socket failed, exception msg =[%s]", e.what());
        return false;
    }
    if (!m_socket->is_open()) {
        ZEL_LOG_ERROR("RemoteServerInfoRecipient-m_pSocket isn't open!,LocalIpAddr:%s!", "");
        return false;
    }
    // Started last because the loop uses m_socket without a lock. A failed init() leaves no new
    // thread behind, so a following unInit() has none to join.
    m_thread = std::make_shared<std::thread>(&RemoteServerInfoRecipient::recvDataThreadFunc, this);
    ZEL_LOG_INFO("RemoteServerInfoRecipient  init ok!");
    return true;
}

void RemoteServerInfoRecipient::recvDataThreadFunc()
{
    ZEL_LOG_INFO("RemoteServerInfoRecipient recvDataThreadFunc...running...!");
    // An IPv4 UDP payload is at most 65507 bytes (65535 less 20 for the IP header and 8 for the
    // UDP header), so a datagram is never cut off here.
    std::vector<char> buffer(kReceiveBufferSize);
    while (!m_stop) {
        try {
            if (!m_socket) {
                ZEL_LOG_ERROR("m_pSendDevDataUdpSocket is nullptr");
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            if (!m_socket->is_open()) {
                ZEL_LOG_ERROR("RemoteServerInfoRecipient's m_pSocket is nullptr,will reOpen!");
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            // Waiting here instead of blocking in receive_from brings the loop back to its stop
            // test even when no traffic arrives.
            if (!PeerLinkSocket::waitReadable(*m_socket))
                continue;
            udp::endpoint from;
            const std::size_t length = m_socket->receive_from(boost::asio::buffer(buffer), from);
            // The flag may have been raised during the receive; that datagram is dropped so the
            // notifier gets no new work while stopping.
            if (m_stop)
                break;
            if (length == 0)
                continue;
            const std::string data(buffer.data(), length);
            // The throw ends in the catch below, so it costs this one datagram and not the loop.
            if (!from.address().is_v4())
                throw std::runtime_error("sender address is not IPv4");
            // lock() gives null once the notifier is gone, and the datagram is then only logged.
            // Otherwise the shared pointer keeps the notifier alive for the whole call.
            if (auto notifier = m_notifier.lock())
                notifier->recv_remoteServerData_CallBack_Recv(data, from, weak_from_this());
            ZEL_LOG_HEX(LOGLEVEL_DEBUG, data);
            ZEL_LOG_INFO("recv from revIP: %s, nRecvLen =%d\n", from.address().to_string().c_str(),
                         static_cast<int>(length));
            // The pause holds the loop to about 100 datagrams a second (1000 ms / 10 ms); further
            // ones wait in the socket's own receive buffer.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } catch (const std::exception &e) {
            ZEL_LOG_ERROR("socket.receive_from opreator has exception errMsg=[%s]", e.what());
            if (m_stop)
                break;
            // Keeps a socket error that repeats at once from turning the loop into a busy spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ZEL_LOG_INFO("RemoteServerInfoRecipient recvDataThreadFunc...exit!");
}

std::size_t RemoteServerInfoRecipient::sendData(std::string data, udp::endpoint to)
{
    if (!m_socket)
        return 0;
    // This overload throws on failure, so the log line below is reached only after a successful
    // send.
    const std::size_t sent = m_socket->send_to(boost::asio::buffer(data), to);
    ZEL_LOG_INFO("RemoteServerInfoRecipient sendData localNetCardIp = %s, data= %s, dataLen =%d, nSend =%d",
                 to.address().to_string().c_str(), PeerLinkLog::excerpt(data).c_str(), static_cast<int>(data.size()),
                 static_cast<int>(sent));
    return sent;
}

void RemoteServerInfoRecipient::unInit()
{
    ZEL_LOG_INFO("RemoteServerInfoRecipient unInit begin... ");
    m_stop = true;
    // The receive thread looks at the stop flag at least every receive wait, so it is
    // joined before the socket closes under it.
    if (m_thread) {
        ZEL_LOG_DEBUG("RemoteServerInfoRecipient Thread runningStatus:%d ", m_thread->joinable() ? 1 : 0);
        // A thread cannot join itself, so the join is skipped when this runs on the receive
        // thread. After a join the thread is no longer joinable, which lets unInit() be called
        // again.
        try {
            if (m_thread->joinable() && m_thread->get_id() != std::this_thread::get_id())
                m_thread->join();
        } catch (const std::exception &e) {
            ZEL_LOG_ERROR("RemoteServerInfoRecipient unInit exception :%s", e.what());
        }
    }
    if (m_socket && m_socket->is_open()) {
        boost::system::error_code shutdownError;
        ZEL_LOG_INFO("closesocket-shutdown");
        // The error-code overloads do not throw, so a failed shutdown is logged and the close
        // still runs.
        m_socket->shutdown(udp::socket::shutdown_both, shutdownError);
        if (shutdownError)
            ZEL_LOG_ERROR("m_pSendDevDataUdpSocket->close() error!,errMsg:%s", shutdownError.message().c_str());
        boost::system::error_code closeError;
        ZEL_LOG_INFO("udpsocket-close");
        m_socket->close(closeError);
        if (closeError)
            ZEL_LOG_ERROR("m_pSendDevDataUdpSocket->close() error!,errMsg:%s", closeError.message().c_str());
        ZEL_LOG_INFO("closesocket-udpsocket");
        ZEL_LOG_INFO("m_pSendDevDataUdpSocket release OK!");
    }
    ZEL_LOG_INFO("RemoteServerInfoRecipient unInit end!");
}
