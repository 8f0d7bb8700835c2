#include "spdlogapplication.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(const std::string &path)
{
    std::vector<std::string> result;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        result.push_back(line);
    return result;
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
    base->appendRotatingFileSink(6, "%v", file, 1024, 1);
    base->setupLogger();
    base->logger()->log(spdlog::level::critical, "{}", "dropped");
    base->shutdownLogger();
    std::ifstream in(file);
    ASSERT_TRUE(in.good());
    EXPECT_TRUE(lines(file).empty());
}

TEST(SpdlogApplication, AFileThatCannotBeOpenedThrowsAndAppendsNothing)
{
    TZ::SpdlogBase *base = TZ::SpdlogApplication::instance();
    EXPECT_ANY_THROW(base->appendRotatingFileSink(2, "%v", "/proc/no/such/folder/x.log", 1024, 1));
    base->setupLogger();
    ASSERT_NE(base->logger(), nullptr);
    EXPECT_TRUE(base->logger()->sinks().empty());
    base->shutdownLogger();
}
