#pragma once

#include "peerlink_global.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

class HLHTNotifierTool;

// The listener: one UDP socket on the interconnection port of every local address. Its
// receive thread hands each datagram to the notifier, which may answer through
// sendData from that same thread. Always owned by a shared pointer (the notifier's);
// init() and unInit() come from the thread that starts and stops the module. A stopped
// listener is not started again.
class PEERLINK_EXPORT RemoteServerInfoRecipient : public std::enable_shared_from_this<RemoteServerInfoRecipient>
{
public:
    static constexpr std::size_t kReceiveBufferSize = 65536;

    RemoteServerInfoRecipient(std::weak_ptr<HLHTNotifierTool> notifier, unsigned int port);
    ~RemoteServerInfoRecipient();
    RemoteServerInfoRecipient(const RemoteServerInfoRecipient &) = delete;
    RemoteServerInfoRecipient &operator=(const RemoteServerInfoRecipient &) = delete;

    bool init();
    // Returns once the receive thread has ended; never waits for traffic.
    void unInit();
    // Bytes sent; 0 without a socket. A send error is thrown to the caller.
    std::size_t sendData(std::string data, boost::asio::ip::udp::endpoint to);

private:
    void recvDataThreadFunc();

    std::weak_ptr<HLHTNotifierTool> m_notifier;
    const unsigned int m_port;
    std::atomic<bool> m_stop{false};
    boost::asio::io_context m_io;
    std::unique_ptr<boost::asio::ip::udp::socket> m_socket;
    std::shared_ptr<std::thread> m_thread;
};
