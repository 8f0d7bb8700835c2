/*
 * Sends bytes to one peer and retires its descriptor exactly once. write, close and reset share
 * m_writeMutex, so the descriptor is not closed under a running write, and an m_fd of -1 turns
 * later writes away. requestClose touches only a flag and needs no lock.
 */
#include "session.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devemu {
namespace internal {

namespace {
// A peer that takes no byte for this long is treated as gone for this write.
constexpr int kStallLimitMs = 3000;
constexpr int kPollSliceMs = 20;
} // namespace

Session::Session(int fd, Kind kind)
    : m_fd(fd)
    , m_kind(kind)
{
}

Session::~Session()
{
    close();
}

bool Session::write(const std::uint8_t *bytes, std::size_t size, const std::atomic<bool> &stopping)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    std::size_t done = 0;
    auto lastProgress = std::chrono::steady_clock::now();
    while (done < size) {
        const int fd = m_fd.load();
        if (fd < 0 || stopping.load())
            return false;
        ssize_t n;
        // MSG_NOSIGNAL turns a vanished peer into an error instead of SIGPIPE; MSG_DONTWAIT keeps
        // the stall and stop checks running.
        if (m_kind == Kind::Tcp)
            n = ::send(fd, bytes + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        else
            n = ::write(fd, bytes + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            // Any progress restarts the stall limit, so a slow reader is not cut off.
            lastProgress = std::chrono::steady_clock::now();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        if (std::chrono::steady_clock::now() - lastProgress > std::chrono::milliseconds(kStallLimitMs))
            return false;
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, kPollSliceMs);
    }
    return true;
}

void Session::close()
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    const int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

void Session::reset()
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    // The exchange makes a second close or reset find -1 and do nothing.
    const int fd = m_fd.exchange(-1);
    if (fd < 0)
        return;
    if (m_kind == Kind::Tcp) {
        // A zero linger time makes close() send RST instead of FIN.
        linger l{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    }
    ::close(fd);
}

void Session::requestClose(bool reset)
{
    int expected = 0;
    // The first request wins: a reset asked for after a close is ignored.
    m_closeRequest.compare_exchange_strong(expected, reset ? 2 : 1);
}

} // namespace internal
} // namespace devemu
