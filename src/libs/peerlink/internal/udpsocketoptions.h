#pragma once

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/socket_base.hpp>

#include <poll.h>
#include <sys/socket.h>

namespace PeerLinkSocket {

// Datagram sockets on Linux need the port-reuse option as well, so that the listener
// and every card's sender can bind the same port.
using ReusePort = boost::asio::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;

// Receives wait at most this long before they look at the stop flag again, so that
// stopping never waits for traffic.
constexpr int kReceiveWaitMs = 100;

// Throws boost::system::system_error.
inline void openAndBind(boost::asio::ip::udp::socket &socket, const boost::asio::ip::udp::endpoint &at,
                        bool broadcast)
{
    socket.open(boost::asio::ip::udp::v4());
    socket.set_option(boost::asio::socket_base::reuse_address(true));
    socket.set_option(ReusePort(true));
    if (broadcast)
        socket.set_option(boost::asio::socket_base::broadcast(true));
    socket.bind(at);
}

// True when a datagram is waiting.
inline bool waitReadable(boost::asio::ip::udp::socket &socket)
{
    pollfd entry{socket.native_handle(), POLLIN, 0};
    return ::poll(&entry, 1, kReceiveWaitMs) > 0 && (entry.revents & POLLIN) != 0;
}

} // namespace PeerLinkSocket
