#pragma once

#include <cstdint>
#include <string>

namespace LumeoTest {

// A TCP port on 127.0.0.1 for a program the test starts, which binds it itself: a port
// below the kernel's ephemeral range, so that no client's own port can take it, that
// no other test holds (a lock file per port, shared by every test process on this
// computer and let go by the kernel should a test die) and that nothing listens on when
// leased. Owned by the test for as long as the program may listen on it.
class PortLease
{
public:
    PortLease();
    ~PortLease();
    PortLease(const PortLease &) = delete;
    PortLease &operator=(const PortLease &) = delete;

    // 0 when no port could be leased.
    std::uint16_t port() const { return m_port; }

private:
    int m_lockFd = -1;
    std::uint16_t m_port = 0;
    std::string m_path;
};

} // namespace LumeoTest
