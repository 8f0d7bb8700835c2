/*
 * Builds the application's logger in two steps and hands out shared pointers to it. The append
 * calls collect configured sinks in a pending list; setupLogger() turns that list into a new
 * logger, swaps it in and registers it with spdlog under one fixed name. A mutex guards the list
 * and the current logger, while flushing is done through a local pointer after the mutex is
 * released. writeIfTaken() stands apart and uses none of this state.
 */
#include "spdlogapplication.h"

#include "internal/consolesink.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>

#include <poll.h>
#include <unistd.h>

namespace TZ {

namespace {

// spdlog's own level names are compiled into Debian's library; the log format wants
// fixed five-character names, so "%l" is served by this flag instead.
class FixedWidthLevelFlag final : public spdlog::custom_flag_formatter
{
public:
    void format(const spdlog::details::log_msg &msg, const std::tm &, spdlog::memory_buf_t &dest) override
    {
        // The order must follow spdlog's level values, from trace at 0 to off at 6. Each name
        // needs exactly five characters, because format() copies five without measuring.
        static constexpr std::array<const char *, 7> names{"TRACE", "DEBUG", "INFO ", "WARN ",
                                                           "ERROR", "FATAL", "OFF  "};
        const auto index = static_cast<std::size_t>(msg.level);
        const char *name = index < names.size() ? names[index] : "OFF  ";
        dest.append(name, name + 5);
    }

    std::unique_ptr<custom_flag_formatter> clone() const override
    {
        return std::make_unique<FixedWidthLevelFlag>();
    }
};

std::unique_ptr<spdlog::formatter> makeFormatter(const std::string &pattern)
{
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    // The flag must be added before the pattern is set: the pattern is compiled there, and "%l"
    // would otherwise get spdlog's own names.
    formatter->add_flag<FixedWidthLevelFlag>('l').set_pattern(pattern);
    return formatter;
}

spdlog::level::level_enum toLevel(int level)
{
    // A number outside the range silences the sink: -1 and 7 both become off.
    if (level < spdlog::level::trace || level > spdlog::level::off)
        return spdlog::level::off;
    return static_cast<spdlog::level::level_enum>(level);
}

} // namespace

SpdlogBase::SpdlogBase() = default;

SpdlogBase::~SpdlogBase() = default;

void SpdlogBase::appendConsoleSink(int level, const std::string &pattern)
{
    auto sink = std::make_shared<Internal::ConsoleSink>();
    sink->set_level(toLevel(level));
    sink->set_formatter(makeFormatter(pattern));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pendingSinks.push_back(std::move(sink));
}

void SpdlogBase::appendRotatingFileSink(int level, const std::string &pattern, const std::string &fileName,
                                        std::size_t maxFileSize, std::size_t maxFiles)
{
    // The sink opens its file here and throws when it cannot; the pending list is then unchanged.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(fileName, maxFileSize, maxFiles);
    sink->set_level(toLevel(level));
    sink->set_formatter(makeFormatter(pattern));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pendingSinks.push_back(std::move(sink));
}

void SpdlogBase::setupLogger()
{
    std::shared_ptr<spdlog::logger> previous;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto logger = std::make_shared<spdlog::logger>(loggerName(), m_pendingSinks.begin(),
                                                       m_pendingSinks.end());
        // The sinks now belong to the new logger alone, so each later set-up needs its own append
        // calls.
        m_pendingSinks.clear();
        // The sinks filter by their own levels.
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::err);
        previous = std::move(m_logger);
        m_logger = logger;
        // register_logger() throws when the name is taken, so the earlier logger has to be dropped
        // first.
        spdlog::drop(loggerName());
        spdlog::register_logger(logger);
    }
    if (previous)
        previous->flush();
}

std::shared_ptr<spdlog::logger> SpdlogBase::logger() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Null before setupLogger() and after shutdownLogger(). A caller that keeps the pointer goes
    // on using that logger even after a newer one is set up.
    return m_logger;
}

void SpdlogBase::shutdownLogger()
{
    std::shared_ptr<spdlog::logger> logger;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        logger = std::move(m_logger);
        m_logger.reset();
        m_pendingSinks.clear();
    }
    if (logger)
        logger->flush();
    spdlog::drop(loggerName());
}

const char *SpdlogBase::loggerName()
{
    return "application";
}

SpdlogBase *SpdlogApplication::instance()
{
    // Deliberately never destroyed: entries may still arrive from other threads while
    // static objects are torn down at exit.
    static SpdlogBase *const base = new SpdlogBase;
    return base;
}

// Never waits for room, as poll() gets a timeout of 0. False can come after part of the text was
// written: of 10000 bytes, with a PIPE_BUF of 4096, the first 4096 may be out already.
bool writeIfTaken(int fd, const char *text, std::size_t size)
{
    while (size > 0) {
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, 0) != 1 || !(ready.revents & POLLOUT))
            return false;
        // A pipe that shows room takes this much without waiting.
        const ssize_t n = ::write(fd, text, std::min<std::size_t>(size, PIPE_BUF));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace TZ
