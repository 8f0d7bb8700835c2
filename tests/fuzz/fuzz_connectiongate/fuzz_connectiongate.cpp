// The connection gate as its peers meet it: up to four connections to a gated listener on
// 127.0.0.1, each logged in or not (and switched at any point), that are sent the input's
// bytes in pieces split anywhere and interleaved, each served by the endpoint's processor
// on a thread of its own. Once every connection has ended, the gate must hold nothing:
// no call budget, no open connection, no queued bytes.
//
// Input: a byte for the number of connections (1 + b % 4), a byte of their login flags,
// then steps: a byte naming the connection (its low two bits) and the action (the rest):
// 0..61 send the next (action + 1)^2 bytes, 62 switch its login, 63 end its sending.
#include "connectiongate.h"
#include "endpointstate.h"
#include "fuzzsupport.h"
#include "multiplexedprocessor.h"
#include "rpcprotocols.h"
#include "vyproxyserverprocessor.h"
#include "vyproxyserverrequesthandler.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TServerSocket.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TTransport;

std::shared_ptr<VY::Proxy::Comm::Interface::MultiplexedProcessor> g_processor;
std::shared_ptr<VY::Service::ConnectionGate> g_gate;
std::shared_ptr<apache::thrift::transport::TServerTransport> g_listener;
int g_port = 0;

// What the server sends is read and dropped, so that it never stops reading for want of
// room to answer.
void drain(int fd)
{
    char buffer[4096];
    while (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
}

// Sends all of `bytes` unless the server closed the connection; waits at most a second.
void sendAll(int fd, const std::string &bytes)
{
    std::size_t sent = 0;
    for (int rounds = 0; sent < bytes.size() && rounds < 100; ++rounds) {
        const ssize_t put = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put > 0) {
            sent += std::size_t(put);
            rounds = 0;
            continue;
        }
        if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return;
        drain(fd);
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, 10);
    }
}

// Connects to the listener. A blocking connect that a signal interrupts (libFuzzer's timer
// raises one every few seconds) goes on in the background, so its outcome is waited for;
// a loopback port still held from an earlier run is tried again.
bool connectToListener(int fd)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(g_port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            return true;
        if (errno == EINTR || errno == EINPROGRESS || errno == EALREADY) {
            pollfd p{fd, POLLOUT, 0};
            for (int waits = 0; waits < 500 && ::poll(&p, 1, 10) == 0; ++waits) {
            }
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0
                && (p.revents & POLLOUT))
                return true;
            std::fprintf(stderr, "connect to 127.0.0.1:%d did not complete: %s\n", g_port,
                         std::strerror(error ? error : ETIMEDOUT));
            return false;
        }
        if (errno != EADDRNOTAVAIL && errno != EAGAIN) {
            std::fprintf(stderr, "connect to 127.0.0.1:%d failed: %s\n", g_port, std::strerror(errno));
            return false;
        }
        ::usleep(10000);
    }
    std::fprintf(stderr, "connect to 127.0.0.1:%d: no local port came free\n", g_port);
    return false;
}

struct Connection
{
    int fd = -1;
    bool ended = false;
    std::shared_ptr<VY::Service::GatedConnection> gated;
    std::thread server;
};

// Serves one accepted connection as the endpoint's threaded server does.
void serve(std::shared_ptr<TTransport> socket, std::shared_ptr<VY::Service::GatedConnection> gated)
{
    auto transport = std::make_shared<TBufferedTransport>(socket);
    auto in = g_gate->protocolFactory()->getProtocol(transport);
    auto out = VY::Service::createBinaryProtocol(transport);
    for (int call = 0; call < 64; ++call) {
        gated->callEnded();
        VY::Service::GatedConnection::applyLimits(*in, gated->loggedIn());
        try {
            if (!g_processor->process(in, out, nullptr))
                break;
        } catch (const std::exception &) {
            break;
        }
    }
    try {
        socket->close();
    } catch (const std::exception &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    VY::Service::ConnectionLimits limits;
    // Small enough that the inputs reach the budget and the bounds.
    limits.maxPendingCallBytes = 512 * 1024;
    limits.maxQueuedBytesPerConnection = 256 * 1024;
    limits.maxQueuedBytes = 512 * 1024;
    g_gate = VY::Service::ConnectionGate::create(limits, [](auto, const std::string &) {});
    auto state = std::make_shared<VY::Proxy::Server::EndpointState>();
    auto handler = std::make_shared<VYProxyServerRequestHandler>(state);
    g_processor = std::make_shared<VY::Proxy::Comm::Interface::MultiplexedProcessor>();
    g_processor->registerProcessor(VY::Constants::MonitorServiceName,
                                   std::make_shared<VY::Proxy::Server::Processor>(handler));
    auto listener = std::dynamic_pointer_cast<apache::thrift::transport::TServerSocket>(
        g_gate->makeServerSocket("127.0.0.1", 0));
    listener->listen();
    // The listener defers a connection until its first bytes; here each is accepted
    // before it sends anything.
    const int off = 0;
    ::setsockopt(listener->getSocketFD(), IPPROTO_TCP, TCP_DEFER_ACCEPT, &off, sizeof off);
    g_port = listener->getPort();
    g_listener = listener;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Input input(data, size);
    const int count = 1 + input.byte() % 4;
    const std::uint8_t loggedIn = input.byte();
    std::vector<Connection> connections(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Connection &connection = connections[std::size_t(i)];
        connection.fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (connection.fd < 0 || !connectToListener(connection.fd))
            std::abort();
        std::shared_ptr<TTransport> accepted = g_listener->accept();
        connection.gated = VY::Service::GatedConnection::of(
            std::make_shared<apache::thrift::protocol::TBinaryProtocol>(accepted));
        if (!connection.gated)
            std::abort();
        connection.gated->setLoggedIn((loggedIn >> i) & 1);
        connection.server = std::thread(serve, std::move(accepted), connection.gated);
    }
    while (input.remaining() > 0) {
        const std::uint8_t step = input.byte();
        Connection &connection = connections[std::size_t((step & 3) % count)];
        const int action = step >> 2;
        if (action == 62) {
            connection.gated->setLoggedIn(!connection.gated->loggedIn());
        } else if (action == 63) {
            if (!connection.ended)
                ::shutdown(connection.fd, SHUT_WR);
            connection.ended = true;
        } else if (!connection.ended) {
            sendAll(connection.fd, input.bytes(std::size_t(action + 1) * std::size_t(action + 1)));
        }
        drain(connection.fd);
    }
    for (Connection &connection : connections) {
        if (!connection.ended)
            ::shutdown(connection.fd, SHUT_WR);
    }
    for (Connection &connection : connections) {
        // The server ends the connection once it has read all there is.
        for (int rounds = 0; rounds < 1000; ++rounds) {
            pollfd p{connection.fd, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                char buffer[4096];
                if (::recv(connection.fd, buffer, sizeof buffer, MSG_DONTWAIT) <= 0)
                    break;
            }
        }
        connection.server.join();
        // Closed with a reset: the server is done with it, and thousands of runs would
        // otherwise leave as many loopback ports waiting out their close.
        const linger reset{1, 0};
        ::setsockopt(connection.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(connection.fd);
    }
    const std::int64_t open = g_gate->openConnections();
    const std::uint64_t pending = g_gate->pendingCallBytes();
    const std::uint64_t queued = g_gate->queuedBytes();
    connections.clear();
    // Everything each connection held went back when it ended.
    if (open != 0 || pending != 0 || queued != 0) {
        std::fprintf(stderr, "the gate still holds %lld connections, %llu call bytes, %llu queued bytes\n",
                     static_cast<long long>(open), static_cast<unsigned long long>(pending),
                     static_cast<unsigned long long>(queued));
        std::abort();
    }
    return 0;
}
