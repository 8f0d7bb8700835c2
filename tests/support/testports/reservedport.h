#pragma once

#include <cstdint>

namespace LumeoTest {

// A TCP port on 127.0.0.1 that nobody answers on while this object lives: the socket is
// bound but never listens, so connects are refused and neither another test's listener
// nor a client's own ephemeral port can take it. A port merely found free and closed
// again can be handed out to anyone before the test uses it.
// Owned by the test; port() may be read from any thread.
class ReservedPort
{
public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort &) = delete;
    ReservedPort &operator=(const ReservedPort &) = delete;

    // 0 when no socket could be bound.
    std::uint16_t port() const { return m_port; }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

} // namespace LumeoTest
