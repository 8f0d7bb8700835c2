#include "internal/consolesink.h"

#include <spdlog/details/log_msg.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <string>

#include <poll.h>
#include <unistd.h>

namespace TZ {
namespace Internal {

// Shared by the sink and its writer, which may outlive the sink while the console holds
// up its last write.
struct ConsoleQueue
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> lines;
    // Queued and being written: what the console has not taken yet.
    std::size_t bytes = 0;
    std::uint64_t leftOut = 0;
    std::uint64_t batchesWritten = 0;
    bool stopping = false;
    bool finished = false;

    // Put where the lines are missing.
    void queueLeftOutCount()
    {
        if (leftOut == 0)
            return;
        std::string notice = "(" + std::to_string(leftOut)
                             + " log lines left out of the console here: it took nothing while they came)\n";
        bytes += notice.size();
        lines.push_back(std::move(notice));
        leftOut = 0;
    }
};

namespace {

// What the console takes of `text` at once, without waiting.
std::size_t writeWhatIsTaken(const char *text, std::size_t size)
{
    std::size_t written = 0;
    while (written < size) {
        pollfd ready{STDOUT_FILENO, POLLOUT, 0};
        if (::poll(&ready, 1, 0) != 1 || !(ready.revents & POLLOUT))
            break;
        // A pipe that shows room takes this much without waiting.
        const ssize_t n = ::write(STDOUT_FILENO, text + written, std::min<std::size_t>(size - written, PIPE_BUF));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
    return written;
}

void writeAll(const std::string &text)
{
    const char *at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, at, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return; // no console to write to: the lines go nowhere, as on a closed terminal
        }
        at += n;
        left -= std::size_t(n);
    }
}

void writeLines(const std::shared_ptr<ConsoleQueue> &queue)
{
    std::unique_lock<std::mutex> lock(queue->mutex);
    for (;;) {
        queue->changed.wait(lock, [&] { return queue->stopping || !queue->lines.empty(); });
        if (queue->lines.empty())
            break;
        std::string text;
        for (const std::string &line : queue->lines)
            text += line;
        queue->lines.clear();
        lock.unlock();
        writeAll(text);
        lock.lock();
        queue->bytes -= text.size();
        ++queue->batchesWritten;
        queue->changed.notify_all();
    }
    queue->finished = true;
    queue->changed.notify_all();
}

} // namespace

ConsoleSink::ConsoleSink() : m_queue(std::make_shared<ConsoleQueue>()) {}

ConsoleSink::~ConsoleSink()
{
    std::unique_lock<std::mutex> lock(m_queue->mutex);
    m_queue->queueLeftOutCount();
    m_queue->stopping = true;
    m_queue->changed.notify_all();
    if (!m_writer.joinable())
        return;
    // The last lines go out while the console takes them; one that has stopped taking
    // them is left to the writer, which ends with the process.
    std::uint64_t seen = m_queue->batchesWritten;
    while (!m_queue->finished
           && m_queue->changed.wait_for(lock, std::chrono::milliseconds(kStallMs),
                                        [&] { return m_queue->finished || m_queue->batchesWritten != seen; }))
        seen = m_queue->batchesWritten;
    const bool finished = m_queue->finished;
    lock.unlock();
    if (finished)
        m_writer.join();
    else
        m_writer.detach();
}

void ConsoleSink::sink_it_(const spdlog::details::log_msg &msg)
{
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    std::lock_guard<std::mutex> lock(m_queue->mutex);
    // With nothing on its way, the line goes out at once as far as the console takes it
    // (so it is out before a crash that follows it); only the rest waits for the writer.
    std::size_t taken = 0;
    if (m_queue->bytes == 0 && m_queue->leftOut == 0)
        taken = writeWhatIsTaken(formatted.data(), formatted.size());
    if (taken == formatted.size())
        return;
    if (m_queue->bytes + formatted.size() - taken > kMaxQueuedBytes) {
        ++m_queue->leftOut;
        return;
    }
    m_queue->queueLeftOutCount();
    m_queue->lines.emplace_back(formatted.data() + taken, formatted.size() - taken);
    m_queue->bytes += formatted.size() - taken;
    if (!m_writer.joinable()) {
        std::shared_ptr<ConsoleQueue> queue = m_queue;
        m_writer = std::thread([queue] { writeLines(queue); });
    }
    m_queue->changed.notify_all();
}

void ConsoleSink::flush_()
{
    // Each line is written as soon as the console takes it; nothing is held back here.
}

} // namespace Internal
} // namespace TZ
