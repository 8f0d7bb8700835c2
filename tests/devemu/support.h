/*
 * Turns hand-written hex text into frames and gives the tests a plain loopback client to exchange
 * them with a server. `hex` makes the bytes, operator+ joins pieces into one chunk, and TcpClient
 * sends the chunk and collects what comes back. A failed connect throws nothing and shows in
 * connected(). Both ways of reading go through receiveOnce, which receive repeats until it has
 * enough bytes.
 */
#pragma once

#include "frame.h"

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace devemutest {

using devemu::Bytes;

// "55 AA 00 13" -> bytes; spaces are ignored.
inline Bytes hex(const std::string &text)
{
    Bytes out;
    std::string digits;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    // Digits are taken in pairs, so "55 A" gives the single byte 0x55: an odd last digit is
    // dropped. The 0 of a 0x prefix would count as a digit.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return out;
}

inline Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A blocking TCP client on loopback, the way a server's device link talks to a device.
class TcpClient
{
public:
    TcpClient(const std::string &host, std::uint16_t port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        ::inet_pton(AF_INET, host.c_str(), &a.sin_addr);
        if (::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        const int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~TcpClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool connected() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // MSG_NOSIGNAL makes a write to a closed connection return false; without it SIGPIPE would end
    // the test process. A partial write is false too.
    bool send(const Bytes &b) { return ::send(m_fd, b.data(), b.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(b.size()); }

    // One recv within the time-out: the bytes, empty on time-out; `status` tells
    // 1 data, 0 time-out, -1 orderly close, -2 error (errno kept in lastErrno).
    Bytes receiveOnce(int timeoutMs, int *status = nullptr)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) {
            if (status)
                *status = 0;
            return {};
        }
        Bytes b(65536);
        const ssize_t n = ::recv(m_fd, b.data(), b.size(), 0);
        if (n <= 0) {
            // errno has meaning here only after a recv error; an orderly close (n == 0) does not
            // set it.
            lastErrno = errno;
            if (status)
                *status = n == 0 ? -1 : -2;
            return {};
        }
        b.resize(static_cast<std::size_t>(n));
        if (status)
            *status = 1;
        return b;
    }

    // Collects bytes until `size` have arrived or the time-out passes.
    Bytes receive(std::size_t size, int timeoutMs = 2000)
    {
        Bytes out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // One recv may bring more than is missing, so the result can be longer than `size`. A
        // close or an error returns what came so far, and a `size` of 0 returns at once.
        while (out.size() < size) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                break;
            int status = 0;
            const Bytes b = receiveOnce(static_cast<int>(left), &status);
            if (status < 0)
                break;
            out.insert(out.end(), b.begin(), b.end());
        }
        return out;
    }

    int lastErrno = 0;

private:
    int m_fd = -1;
};

} // namespace devemutest
