#include "portlease.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>

namespace LumeoTest {

namespace {

constexpr std::uint16_t kFirstPort = 20000;
constexpr std::uint16_t kPortCount = 12000; // up to 31999, below the ephemeral range
constexpr const char *kLockFolder = "/tmp/lumeo-test-ports";

bool bindable(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool free = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return free;
}

} // namespace

PortLease::PortLease()
{
    ::mkdir(kLockFolder, 01777);
    std::random_device seed;
    const std::uint16_t start = static_cast<std::uint16_t>(seed() % kPortCount);
    for (std::uint16_t i = 0; i < kPortCount; ++i) {
        const std::uint16_t port = static_cast<std::uint16_t>(kFirstPort + (start + i) % kPortCount);
        const std::string path = std::string(kLockFolder) + "/" + std::to_string(port) + ".lock";
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        // The holder before us removes its file when it lets go: a lock on a file that
        // is no longer under the name guards nothing.
        struct stat held {};
        struct stat named {};
        const bool current = ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0
                             && held.st_ino == named.st_ino && held.st_dev == named.st_dev;
        if (!current || !bindable(port)) {
            ::close(fd);
            continue;
        }
        m_lockFd = fd;
        m_port = port;
        m_path = path;
        return;
    }
}

PortLease::~PortLease()
{
    if (m_lockFd < 0)
        return;
    ::unlink(m_path.c_str()); // still holding the lock, so nobody took this file meanwhile
    ::close(m_lockFd);        // the lock goes with the descriptor
}

} // namespace LumeoTest
