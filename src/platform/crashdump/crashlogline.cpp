#include "crashlogline.h"

#include "internal/signalsafewriter.h"

#include <QByteArray>
#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace CrashDump {

namespace {

// Written by prepare() on the main thread before any crash can be handled; read only by
// writeAndClose(), which takes the descriptor with an exchange so the line goes once.
std::atomic<int> g_fd{-1};
std::atomic<bool> g_armed{false};
char g_path[4096] = {};
char g_level[64] = {};
char g_logger[64] = {};
char g_text[256] = {};
int64_t g_utcOffset = 0;

void copyCut(char *target, std::size_t capacity, const char *source)
{
    const std::size_t n = source ? std::min(std::strlen(source), capacity - 1) : 0;
    if (n)
        std::memcpy(target, source, n);
    target[n] = '\0';
}

// " [thread] [level] [logger] text\n" after the time.
void appendTail(FixedText &line, long thread)
{
    line.text(" [").decimal(thread).text("] [").text(g_level).text("] [").text(g_logger).text("] ")
        .text(g_text).ch('\n');
}

} // namespace

bool CrashLogLine::prepare(const QString &logFile, const char *level, const char *logger, const char *text)
{
    g_armed.store(false);
    const int previous = g_fd.exchange(-1);
    if (previous >= 0)
        ::close(previous);
    const QByteArray path = logFile.toLocal8Bit();
    copyCut(g_path, sizeof g_path, path.size() < int(sizeof g_path) ? path.constData() : "");
    copyCut(g_level, sizeof g_level, level);
    copyCut(g_logger, sizeof g_logger, logger);
    copyCut(g_text, sizeof g_text, text);
    g_utcOffset = QDateTime::currentDateTime().offsetFromUtc();
    const int fd = g_path[0] ? ::open(g_path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : -1;
    g_fd.store(fd);
    g_armed.store(true);
    return fd >= 0;
}

void CrashLogLine::writeAndClose()
{
    if (!g_armed.exchange(false))
        return;
    const int prepared = g_fd.exchange(-1);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long thread = static_cast<long>(::syscall(SYS_gettid));
    const uint64_t millis = static_cast<uint64_t>(now.tv_nsec / 1000000);

    char fileBuffer[512];
    FixedText fileLine(fileBuffer, sizeof fileBuffer);
    appendLocalTime(fileLine, now.tv_sec, g_utcOffset);
    fileLine.ch('.').padded(millis, 3);
    appendTail(fileLine, thread);

    int fd = g_path[0] ? ::open(g_path, O_WRONLY | O_APPEND | O_CLOEXEC) : -1;
    if (fd < 0)
        fd = prepared;
    if (fd >= 0) {
        writeAll(fd, fileLine.data(), fileLine.size());
        ::fdatasync(fd);
    }
    if (fd >= 0 && fd != prepared)
        ::close(fd);
    if (prepared >= 0)
        ::close(prepared);

    // The console form: the time of day only.
    char consoleBuffer[512];
    FixedText consoleLine(consoleBuffer, sizeof consoleBuffer);
    const std::size_t dateLength = 11; // "yyyy-MM-dd "
    if (fileLine.size() > dateLength)
        consoleLine.bytes(fileLine.data() + dateLength, fileLine.size() - dateLength);
    writeAll(STDOUT_FILENO, consoleLine.data(), consoleLine.size());
}

void CrashLogLine::release()
{
    g_armed.store(false);
    const int fd = g_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

} // namespace CrashDump
