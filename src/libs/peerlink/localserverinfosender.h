#pragma once

#include "localnetcardinfo.h"
#include "peerlink_global.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class HLHTNotifierTool;

// Sends and receives the interconnection messages of this server on one local network
// card: a socket bound to the card's address and the interconnection port with
// broadcasting allowed, a send thread that empties a queue of (message, destination)
// pairs, and a receive thread that hands what other computers send to this card to
// the notifier. Owned by the notifier through a shared pointer; addSendList may be
// called from any thread; init() and unInit() from the notifier's callers. A stopped
// sender is not used again.
class PEERLINK_EXPORT LocalServerInfoSender : public std::enable_shared_from_this<LocalServerInfoSender>
{
public:
    static constexpr std::size_t kReceiveBufferSize = 65536;
    static constexpr int kSendOk = 0;
    static constexpr int kNoSocket = 1;
    // The socket was closed and could not be opened again (or a stop was requested).
    static constexpr int kReopenFailed = 51;
    static constexpr int kSendFailed = 54;

    // The addresses of this computer, to drop what it sent itself.
    using LocalAddresses = std::function<std::vector<std::string>()>;

    LocalServerInfoSender(std::weak_ptr<HLHTNotifierTool> notifier, const LocalNetCardInfo &card,
                          unsigned short port, LocalAddresses localAddresses = LocalAddresses());
    ~LocalServerInfoSender();
    LocalServerInfoSender(const LocalServerInfoSender &) = delete;
    LocalServerInfoSender &operator=(const LocalServerInfoSender &) = delete;

    bool init();
    // Lets the queue drain for up to a second, then stops both threads and closes the
    // socket; never waits for traffic. On the receive thread itself (from inside a
    // receive callback) that thread is let go instead of joined: it ends by itself as
    // soon as the callback returns, and touches nothing of the sender once the sender
    // has been destroyed.
    void unInit();

    // To the card's broadcast address.
    void addSendList(const std::string &data);
    // To ip and the interconnection port; an empty ip means the broadcast address. A
    // text that is not an IPv4 address throws.
    void addSendList(const std::string &data, const std::string &ip);
    void addSendList(const std::string &data, const boost::asio::ip::udp::endpoint &to);
    void disabledAddSendList();
    // Called by the send thread only. A closed socket is opened again unless a stop was
    // requested.
    int sendData(const std::string &data, const boost::asio::ip::udp::endpoint &to);
    std::string getUDPSocketInfoLog() const;

    const std::string &localIp() const { return m_localIp; }
    boost::asio::ip::udp::endpoint broadcastEndpoint() const { return m_broadcast; }

private:
    // Opens and binds a new socket and starts the threads that do not run; leaves the
    // stop flags as they are.
    bool open();
    void sendUDPDataThreadFunc();
    void recvDataThreadFunc();

    std::weak_ptr<HLHTNotifierTool> m_notifier;
    const std::string m_localIp;
    const std::string m_mask;
    const unsigned short m_port;
    LocalAddresses m_localAddresses;
    boost::asio::ip::udp::endpoint m_broadcast;
    boost::asio::io_context m_io;
    std::unique_ptr<boost::asio::ip::udp::socket> m_socket;

    std::mutex m_queueMutex;
    std::condition_variable m_sendCondition;
    std::deque<std::pair<std::string, boost::asio::ip::udp::endpoint>> m_queue;
    bool m_disabled = false;
    bool m_sendStop = false;
    // Set under the queue mutex too; atomic because the receive thread reads it unlocked.
    std::atomic<bool> m_recvStop{false};
    // Cleared by the destructor. The receive thread keeps its own reference, so it can
    // tell after a callback whether the callback (or the notifier it held) released
    // this sender on that very thread.
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);

    std::shared_ptr<std::thread> m_sendThread;
    std::shared_ptr<std::thread> m_recvThread;
};
