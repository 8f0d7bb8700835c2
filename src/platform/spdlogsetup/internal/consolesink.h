#pragma once

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <thread>

namespace TZ {
namespace Internal {

struct ConsoleQueue;

// The console sink: lines for standard output, written there by a thread of its own.
// A console that takes nothing (a pipe whose reader stopped reading, a held terminal)
// must not stop the thread that logs, the GUI thread or a device link's least of all:
// past kMaxQueuedBytes the lines are left out and counted, and the count is written
// once the console takes lines again. The file sink beside it keeps them all.
// Any thread may log; the writer is started by the first line and, when the sink goes,
// given the lines still queued for as long as the console takes them.
class ConsoleSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    static constexpr std::size_t kMaxQueuedBytes = 256 * 1024;
    // How long the end waits for a console that takes no more of its last lines.
    static constexpr int kStallMs = 250;

    ConsoleSink();
    ~ConsoleSink() override;
    ConsoleSink(const ConsoleSink &) = delete;
    ConsoleSink &operator=(const ConsoleSink &) = delete;

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override;
    void flush_() override;

private:
    std::shared_ptr<ConsoleQueue> m_queue;
    std::thread m_writer;
};

} // namespace Internal
} // namespace TZ
