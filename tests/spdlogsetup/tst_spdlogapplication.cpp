/*
 * Drives the process-wide logger through its life cycle: sinks are appended, setupLogger() makes
 * the logger, and shutdownLogger() takes it away again. The file tests read the log back after the
 * shutdown. The console test forks a child that logs into a pipe while the parent plays a reader
 * that stalls, and the parent's waits have time limits, so a child that hangs shows as a failure.
 * The tests share one instance, so each shuts the logger down before it ends.
 */
#include "spdlogapplication.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty list, just as an empty file does.
std::vector<std::string> lines(const std::string &path)
{
    std::vector<std::string> result;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        result.push_back(line);
    return result;
}

// Until the child ends or `ms` pass: its exit status, or -1 while it still runs.
int waitForChild(pid_t child, int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child runs. The call that finds it ended also reaps
    // it, so the pid must not be waited for again.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal gives 128 plus the signal number: SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Takes what the pipe holds now without waiting: poll with a zero timeout comes before each read.
// After the writer has gone, read gives 0 and ends the loop.
std::string readAvailable(int fd)
{
    std::string text;
    char buffer[65536];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0)
            return text;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return text;
        text.append(buffer, std::size_t(n));
    }
}

} // namespace

TEST(SpdlogApplication, LoggerWritesToTheAppendedSinksWithFixedWidthLevelNames)
{
    QTemporaryDir dir;
    const std::string file = (dir.path() + "/out.log").toStdString();
    TZ::SpdlogBase *base = TZ::SpdlogApplication::instance();
    ASSERT_EQ(base, TZ::SpdlogApplication::instance());
    base->shutdownLogger();
    EXPECT_EQ(base->logger(), nullptr);

    // Sink level 1 (debug): trace entries are filtered by the sink.
    base->appendRotatingFileSink(1, "[%l] %v", file, 1024 * 1024, 2);
    base->setupLogger();
    auto logger = base->logger();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(spdlog::get(TZ::SpdlogBase::loggerName()), logger);
    // The values run from trace (0) to critical (5). The text is an argument to "{}", so its own
    // braces are copied and not parsed as a placeholder.
    for (int level = 0; level <= 5; ++level)
        logger->log(static_cast<spdlog::level::level_enum>(level), "{}", "entry {x}");
    base->shutdownLogger();
    EXPECT_EQ(base->logger(), nullptr);
    EXPECT_EQ(spdlog::get(TZ::SpdlogBase::loggerName()), nullptr);

    const std::vector<std::string> expected{"[DEBUG] entry {x}", "[INFO ] entry {x}", "[WARN ] entry {x}",
                                            "[ERROR] entry {x}", "[FATAL] entry {x}"};
    EXPECT_EQ(lines(file), expected);
}

TEST(SpdlogApplication, SinkAtLevelOffCreatesTheFileButWritesNothing)
{
    QTemporaryDir dir;
    const std::string file = (dir.path() + "/off.log").toStdString();
    TZ::SpdlogBase *base = TZ::SpdlogApplication::instance();
    // Level 6 is spdlog's off, above critical (5), so even the highest entry is dropped.
    base->appendRotatingFileSink(6, "%v", file, 1024, 1);
    base->setupLogger();
    base->logger()->log(spdlog::level::critical, "{}", "dropped");
    base->shutdownLogger();
    // lines() is empty for a missing file too, so this check is what shows that the file was
    // created.
    std::ifstream in(file);
    ASSERT_TRUE(in.good());
    EXPECT_TRUE(lines(file).empty());
}

TEST(SpdlogApplication, AFileThatCannotBeOpenedThrowsAndAppendsNothing)
{
    TZ::SpdlogBase *base = TZ::SpdlogApplication::instance();
    // No folder can be made under /proc, not even by root, so the open fails whoever runs the
    // test.
    EXPECT_ANY_THROW(base->appendRotatingFileSink(2, "%v", "/proc/no/such/folder/x.log", 1024, 1));
    base->setupLogger();
    ASSERT_NE(base->logger(), nullptr);
    EXPECT_TRUE(base->logger()->sinks().empty());
    base->shutdownLogger();
}

// Standard output is a pipe whose reader has stopped reading (a launcher that no longer
// reads, a held terminal): far more than the pipe holds is logged and the logger shut
// down, and neither waits for the reader. Once it reads again it gets the first lines
// whole and in order, then the count of those left out.
TEST(SpdlogApplication, AConsoleThatTakesNothingHoldsUpNeitherTheLoggingNorTheShutDown)
{
    int console[2];
    // Carries a single byte, by which the child tells that its logging calls have returned.
    int logged[2];
    ASSERT_EQ(::pipe(console), 0);
    ASSERT_EQ(::pipe(logged), 0);
    const int lineCount = 5000; // about 1 MB: many times what a pipe holds
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(console[1], STDOUT_FILENO);
        ::close(console[0]);
        ::close(console[1]);
        ::close(logged[0]);
        TZ::SpdlogBase *base = TZ::SpdlogApplication::instance();
        base->appendConsoleSink(0, "%v");
        base->setupLogger();
        const std::string padding(200, 'x');
        for (int i = 0; i < lineCount; ++i)
            base->logger()->info("line {} {}", i, padding);
        // Sent before the shutdown, so the parent can tell logging that stalls from a shutdown
        // that does.
        const bool told = ::write(logged[1], "L", 1) == 1;
        base->shutdownLogger();
        ::_exit(told ? 0 : 3);
    }
    ::close(console[1]);
    ::close(logged[1]);
    // A child that dies early also wakes this poll, by the hang-up; its exit status then fails the
    // test further down.
    pollfd heard{logged[0], POLLIN, 0};
    const bool allLogged = ::poll(&heard, 1, 30000) == 1;
    EXPECT_TRUE(allLogged) << "the logging thread still waits for the console after 30 s";
    // The reader is back: it reads up to the child's end.
    std::string text;
    int status = -1;
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         allLogged && status < 0 && std::chrono::steady_clock::now() < until;) {
        text += readAvailable(console[0]);
        status = waitForChild(child, 10);
    }
    // What the child wrote between the last read and its end is still in the pipe.
    text += readAvailable(console[0]);
    if (status < 0) {
        ::kill(child, SIGKILL);
        waitForChild(child, 10000);
    }
    ::close(console[0]);
    ::close(logged[0]);
    if (!allLogged)
        return;
    EXPECT_EQ(status, 0) << "the shut-down did not end";
    int written = 0;
    std::size_t at = 0;
    for (; text.compare(at, 5, "line ") == 0; at = text.find('\n', at) + 1, ++written)
        ASSERT_EQ(text.compare(at, 6 + std::to_string(written).size(), "line " + std::to_string(written) + " "), 0)
            << text.substr(at, 80);
    EXPECT_GT(written, 0);
    // If 300 lines came through, the rest must be exactly the note for 4700, with no torn line
    // before it.
    EXPECT_EQ(text.substr(at), "(" + std::to_string(lineCount - written)
                                   + " log lines left out of the console here: it took nothing while they came)\n");
}
