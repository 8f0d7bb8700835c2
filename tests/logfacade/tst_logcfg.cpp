// Reading and checking the "LogCFG" section.
#include "logcapture.h"
#include "logconfiginfo.h"
#include "zelspdlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// One row of the table: a section's text and what a read of it must leave behind. The value fields
// are checked on rejected rows too, so they need filling in even where accepted is false.
struct LogCfgCase
{
    const char *name;
    const char *section; // the lines of the section; nullptr: no file at all
    bool accepted;
    // Matched as a part of the captured text, so a row may give just the start of a message. With
    // nullptr, silence is demanded only if the row is accepted and both switches stay on;
    // otherwise messages go unchecked.
    const char *message; // a Qt message that must be given, or nullptr
    // 0 is DEBUG, 1 INFO, 2 WARN and 3 ERR.
    int level;
    int sizeMB;
    int rowLen;
    int retentionDays;
    int fileCount;
    bool writeLog;
    bool printScreen;
};

// Each number and the level differ from the value used without a key (3 against 10 MiB, 100
// against 4096), so a key that is not read shows up. The two switches equal theirs; later rows
// turn them off.
const char *const kComplete = "LogName=server\nLogPath=log\nIsWriteLog=true\nIsPrintScreen=true\n"
                              "LogLevel=WARN\nOneLogMaxSizeMB=3\nRowLogMaxLen=100\nRetentionLogDays=9\n"
                              "MaxLogFileCount=4\n";

// Values without a key: level INFO, 10 MiB, rows of 4096, 7 days, 5 files, writing
// and printing on.
const LogCfgCase kCases[] = {
    {"complete", kComplete, true, nullptr, 2, 3, 100, 9, 4, true, true},
    {"no file", nullptr, false, "get log's cfgfile path failed!,path:", 1, 10, 4096, 7, 5, true, true},
    {"empty LogName", "LogName=\nLogPath=log\n", false, "program filename is empty!", 1, 10, 4096, 7, 5, true, true},
    {"empty LogPath", "LogName=server\nLogPath=\n", false, "program LogPath is empty!", 1, 10, 4096, 7, 5, true,
     true},
    {"only the names: the values without key", "LogName=server\nLogPath=log\n", true, nullptr, 1, 10, 4096, 7, 5,
     true, true},
    {"lower-case level is ignored", "LogName=server\nLogPath=log\nLogLevel=warn\n", true, nullptr, 1, 10, 4096, 7, 5,
     true, true},
    {"ERR", "LogName=server\nLogPath=log\nLogLevel=ERR\n", true, nullptr, 3, 10, 4096, 7, 5, true, true},
    {"DEBUG", "LogName=server\nLogPath=log\nLogLevel=DEBUG\n", true, nullptr, 0, 10, 4096, 7, 5, true, true},
    {"row length over 16384", "LogName=server\nLogPath=log\nRowLogMaxLen=16385\n", false,
     "logger one RowLogMaxLen can't > 16384", 1, 10, 16385, 7, 5, true, true},
    {"row length 16384", "LogName=server\nLogPath=log\nRowLogMaxLen=16384\n", true, nullptr, 1, 10, 16384, 7, 5,
     true, true},
    {"zero, negative and text numbers are ignored",
     "LogName=server\nLogPath=log\nOneLogMaxSizeMB=0\nRowLogMaxLen=-5\nRetentionLogDays=abc\nMaxLogFileCount=4294967295\n",
     true, nullptr, 1, 10, 4096, 7, 5, true, true},
    {"IsWriteLog false in any case", "LogName=server\nLogPath=log\nIsWriteLog=FALSE\n", true,
     "logger will not write log!", 1, 10, 4096, 7, 5, false, true},
    {"IsPrintScreen 0", "LogName=server\nLogPath=log\nIsPrintScreen=0\n", true, "logger will not print in terminal !",
     1, 10, 4096, 7, 5, true, false},
    {"any other text is true", "LogName=server\nLogPath=log\nIsWriteLog=no\nIsPrintScreen=\n", true, nullptr, 1, 10,
     4096, 7, 5, true, true},
};

class LogCfgTable : public ::testing::TestWithParam<LogCfgCase>
{
};

} // namespace

TEST_P(LogCfgTable, ReadsChecksAndReports)
{
    // Runs once for each row of kCases.
    const LogCfgCase &c = GetParam();
    logcapture::TempHome home;
    const std::string path = c.section ? home.writeFile("zelserver.ini", std::string("[LogCFG]\n") + c.section)
                                       : (home.path() + "/missing.ini").toStdString();
    // Set up before the logger exists, so that whatever the read reports is caught.
    logcapture::QtMessageCapture capture;
    // An object of its own rather than the shared getLoger() one, which would carry values over
    // from an earlier row.
    ZelSpdLog log;
    EXPECT_EQ(log.getLogCfg(path.c_str()), c.accepted);

    const QString messages = capture.messages().join('\n');
    if (c.message) {
        EXPECT_TRUE(messages.contains(QString::fromUtf8(c.message))) << messages.toStdString();
    } else if (c.accepted && c.writeLog && c.printScreen) {
        EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
    }

    // Rejection does not undo what was read: the row with RowLogMaxLen=16385 fails, yet 16385 is
    // expected here.
    const LOG_CONFIG_INFO info = log.logConfigInfo();
    EXPECT_EQ(info.logLevel, c.level);
    EXPECT_EQ(info.oneLogMaxSizeMB, c.sizeMB);
    EXPECT_EQ(info.rowLogMaxLen, c.rowLen);
    EXPECT_EQ(info.retentionLogDays, c.retentionDays);
    // 4294967295 does not fit a 32-bit int and must count as ignored, leaving 5.
    EXPECT_EQ(info.maxLogFileCount, c.fileCount);
    // "FALSE" switches writing off, while "no" leaves it on.
    EXPECT_EQ(info.isWriteLog, c.writeLog);
    EXPECT_EQ(info.isPrintScreen, c.printScreen);
}

INSTANTIATE_TEST_SUITE_P(LogCfg, LogCfgTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LogCfgCase> &info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique: "no file" becomes "no_file". Two
                             // rows differing only in punctuation would clash. The cast keeps a
                             // negative char away from std::isalnum.
                             for (const char *p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Unlike the file reader, initLogInfo reports nothing through Qt when it refuses a record.
TEST(LogCfg, RecordFormFailsSilentlyOnALevelOutOfRangeOrAZeroNumber)
{
    logcapture::QtMessageCapture capture;
    LOG_CONFIG_INFO info;
    info.logName = "server";
    info.isWriteLog = true;
    info.isPrintScreen = true;
    info.oneLogMaxSizeMB = 1;
    info.rowLogMaxLen = 100;
    info.retentionLogDays = 1;
    info.maxLogFileCount = 1;
    // The only value out of range in the first call; the levels end at 3.
    info.logLevel = 4;
    ZelSpdLog log;
    EXPECT_FALSE(log.initLogInfo(info, "prog", "prog.log", "company"));
    // Made valid again, so that the second refusal can come only from the zero days.
    info.logLevel = 0;
    info.retentionLogDays = 0;
    EXPECT_FALSE(log.initLogInfo(info, "prog", "prog.log", "company"));
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST(LogCfg, LogPathPlaceholders)
{
    ZelSpdLog log;
    const QString run = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    const QString temp = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    const QString home = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    // A placeholder counts only at the start, with case and inner spaces ignored; an unknown one
    // is dropped and the rest goes under the program's folder. A value without one is also
    // relative to that folder. Results end in a slash, except for the empty value.
    const struct
    {
        QString value;
        QString expected;
    } cases[] = {
        {"", run},
        {"  logs  ", run + "/logs/"},
        {"{run}logs", run + "/logs/"},
        {"{ TEMP }/x", temp + "/x/"},
        {"{home}", home + "/"},
        {"{unknown}y", run + "/y/"},
        {"a{temp}b", run + "/a{temp}b/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(log.getCfgLogFullPath(c.value), c.expected) << c.value.toStdString();
}
