#pragma once

#include "spdlogsetup_global.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Kept out of this header on purpose: spdlog.h costs seconds per translation unit.
namespace spdlog {
class logger;
namespace sinks {
class sink;
}
} // namespace spdlog

namespace TZ {

// The process's logger set-up. Users append sinks, then call setupLogger(); from then
// on logger() returns one spdlog logger writing to exactly those sinks, until
// shutdownLogger() (or the next setupLogger()) replaces it.
// One object per process, reached through SpdlogApplication::instance(). Every call is
// thread-safe; the logger and its sinks accept entries from any thread.
// Levels are spdlog's numbers: trace 0, debug 1, info 2, warn 3, err 4, critical 5, off 6.
// The "%l" flag prints the five-character names "TRACE", "DEBUG", "INFO ", "WARN ",
// "ERROR", "FATAL", "OFF  ".
class SPDLOGSETUP_EXPORT SpdlogBase
{
public:
    SpdlogBase();
    ~SpdlogBase();
    SpdlogBase(const SpdlogBase &) = delete;
    SpdlogBase &operator=(const SpdlogBase &) = delete;

    // Both throw spdlog::spdlog_ex (or a standard exception) when the sink cannot be
    // made, e.g. a log file that cannot be opened; nothing is appended then.
    void appendConsoleSink(int level, const std::string &pattern);
    void appendRotatingFileSink(int level, const std::string &pattern, const std::string &fileName,
                                std::size_t maxFileSize, std::size_t maxFiles);

    // Makes the logger from the sinks appended since the last set-up and registers it
    // in spdlog's registry under loggerName().
    void setupLogger();
    std::shared_ptr<spdlog::logger> logger() const;
    // Flushes and releases the logger; logger() returns null afterwards.
    void shutdownLogger();

    static const char *loggerName();

private:
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<spdlog::sinks::sink>> m_pendingSinks;
    std::shared_ptr<spdlog::logger> m_logger;
};

class SPDLOGSETUP_EXPORT SpdlogApplication
{
public:
    // Never null; created on first use and kept for the whole process.
    static SpdlogBase *instance();
};

// For lines written to the console beside the logger (before it is set up, after it is
// shut down, from a library without it): writes `size` bytes to `fd` only as far as it
// takes them at once, so that a full pipe or a held terminal keeps no caller waiting,
// least of all a thread that a close joins. False when something was left out.
SPDLOGSETUP_EXPORT bool writeIfTaken(int fd, const char *text, std::size_t size);

} // namespace TZ
