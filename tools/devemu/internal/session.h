#pragma once

#include "frame.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace devemu {
namespace internal {

// One byte stream of a device: an accepted TCP connection or a pseudo-terminal
// master. The link thread that owns it reads from it and is the only one that
// closes its descriptor; other threads may write (report pushes) and ask for a close
// or a reset, which the link thread carries out.
class Session
{
public:
    enum class Kind { Tcp, Pty };

    Session(int fd, Kind kind);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    Kind kind() const { return m_kind; }
    int fd() const { return m_fd.load(); }
    bool isOpen() const { return m_fd.load() >= 0; }

    // Writes every byte or gives up after the stall limit (a peer that does not read)
    // or when `stopping` turns true. Thread-safe.
    bool write(const std::uint8_t *bytes, std::size_t size, const std::atomic<bool> &stopping);

    // Owner thread only.
    void close();
    void reset();

    // Any thread: asks the owner to close or reset at its next turn.
    void requestClose(bool reset);
    bool closeRequested() const { return m_closeRequest.load() != 0; }
    bool resetRequested() const { return m_closeRequest.load() == 2; }

    Bytes receiveBuffer; // owner thread only

private:
    std::mutex m_writeMutex;
    std::atomic<int> m_fd;
    const Kind m_kind;
    std::atomic<int> m_closeRequest{0};
};

} // namespace internal
} // namespace devemu
