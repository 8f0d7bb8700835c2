// Entries as they reach the log file.
#include "logcapture.h"
#include "zellog.h"

#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class LogEntries : public ::testing::Test
{
protected:
    // Sets the process's log up with these "LogCFG" lines over a complete baseline (the
    // process's logger keeps what a file leaves out), with the console off.
    bool setUp(const std::string &lines, const std::string &program = "prog")
    {
        std::string section = "LogName=" + program + "\nLogPath={run}log\nIsPrintScreen=false\n" + lines;
        for (const char *baseline : {"IsWriteLog=true", "LogLevel=INFO", "RowLogMaxLen=4096", "OneLogMaxSizeMB=10",
                                     "MaxLogFileCount=5", "RetentionLogDays=7"}) {
            const std::string key = std::string(baseline).substr(0, std::string(baseline).find('=') + 1);
            if (lines.find(key) == std::string::npos)
                section += std::string(baseline) + "\n";
        }
        // A fresh name each time: Qt caches an ini file whose size and time look unchanged.
        const std::string ini = m_home.writeFile(QString("zelserver-%1.ini").arg(++m_files), "[LogCFG]\n" + section);
        return ZelSpdLog::getLoger()->initAppLogConfig(ini, program, program + ".log", "company");
    }

    void TearDown() override { ZelSpdLog::releaseApplicationLog(); }

    static std::vector<std::string> linesContaining(const std::string &marker)
    {
        std::vector<std::string> found;
        for (const std::string &line : logcapture::logLines())
            if (line.find(marker) != std::string::npos)
                found.push_back(line);
        return found;
    }

    static bool endsWith(const std::string &text, const std::string &end)
    {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    logcapture::TempHome m_home;
    int m_files = 0;
};

} // namespace

TEST_F(LogEntries, LineAndFunctionDecorationAndHexDumps)
{
    ASSERT_TRUE(setUp("LogLevel=DEBUG\nRowLogMaxLen=4096\n"));
    ZelSpdLog *log = ZelSpdLog::getLoger();
    log->addLogtoZelSpdLog(LOGLEVEL_INFO,
                           "static int ZEL_TOOLS::getLocalPCInfo(std::string &, std::vector<std::string> &, "
                           "std::vector<LocalNetCardInfo> &)",
                           7, "cards:%d", 2);
    log->addLogtoZelSpdLog(LOGLEVEL_DEBUG, "plainName", 12345, "%s", "{braces} {} 100%");
    log->addLogtoZelSpdLog(LOGLEVEL_ERROR, "bool ServerCfg::checkValueVaild()", 42, "x");
    log->add16StrLogtoList(LOGLEVEL_WARN, "f()", 1, std::string("\x00\xab\x10", 3));
    log->add16StrLogtoList(LOGLEVEL_WARN, "big()", 1, std::string(8192, '\x11'));
    log->add16StrLogtoList(LOGLEVEL_WARN, "almost()", 1, std::string(8191, '\x22'));
    log->add16StrLogtoList(LOGLEVEL_WARN, "none()", 1, nullptr, 4);
    const int macroLine = __LINE__ + 1;
    ZEL_LOG_WARN("macro %s", "works");

    const std::vector<std::string> lines = logcapture::logLines();
    ASSERT_EQ(lines.size(), 6u);
    const char *const prefix = R"([0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3} \[[0-9]+] \[(DEBUG|INFO |WARN |ERROR)] .*)";
    for (const std::string &line : lines)
        EXPECT_THAT(line, testing::MatchesRegex(prefix));
    EXPECT_TRUE(endsWith(lines[0], "[INFO ] [7   ]  [ZEL_TOOLS::getLocalPCInfo]   [cards:2]")) << lines[0];
    EXPECT_TRUE(endsWith(lines[1], "[DEBUG] [12345]  [plainName]   [{braces} {} 100%]")) << lines[1];
    EXPECT_TRUE(endsWith(lines[2], "[ERROR] [42  ]  [ServerCfg::checkValueVaild]   [x]")) << lines[2];
    EXPECT_TRUE(endsWith(lines[3], "[WARN ] [1   ]  [f]   [00ab10]")) << lines[3];
    // 8191 bytes are dumped, cut to the row length less one.
    EXPECT_TRUE(endsWith(lines[4], "[WARN ] [1   ]  [almost]   [" + std::string(4095, '2') + "]")) << lines[4].substr(0, 80);
    EXPECT_TRUE(endsWith(lines[5], "[" + std::to_string(macroLine) + "  ]  [LogEntries_LineAndFunctionDecorationAndHexDumps_Test::TestBody]   [macro works]"))
        << lines[5];

    std::string path;
    log->getLogPath(path);
    EXPECT_EQ(path, (m_home.path() + "/company/prog/log/prog.log").toStdString());
}

TEST_F(LogEntries, MessagesAreCutToTheRowLengthLessOne)
{
    ASSERT_TRUE(setUp("LogLevel=DEBUG\nRowLogMaxLen=10\n"));
    ZelSpdLog::getLoger()->addLogtoZelSpdLog(LOGLEVEL_INFO, "f()", 1, "%s", "abcdefghijkl");
    ZelSpdLog::getLoger()->add16StrLogtoList(LOGLEVEL_INFO, "g()", 1, std::string(8, '\xff'));
    const std::vector<std::string> lines = logcapture::logLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(endsWith(lines[0], "[f]   [abcdefghi]")) << lines[0];
    EXPECT_TRUE(endsWith(lines[1], "[g]   [fffffffff]")) << lines[1];
}

// Entries longer than a short line are formatted apart from the short ones: they too
// are written whole up to the row length less one, and cut there.
TEST_F(LogEntries, LongMessagesAreWrittenWholeUpToTheRowLengthLessOne)
{
    ASSERT_TRUE(setUp("LogLevel=DEBUG\nRowLogMaxLen=4096\n"));
    const std::string shortText(1021, 's');
    const std::string edgeText(1022, 'e');
    const std::string longText(3000, 'l');
    const std::string cutText(5000, 'c');
    for (const std::string *text : {&shortText, &edgeText, &longText, &cutText})
        ZelSpdLog::getLoger()->addLogtoZelSpdLog(LOGLEVEL_INFO, "f()", 1, "<%s>", text->c_str());
    const std::vector<std::string> lines = linesContaining("[f]   [<");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(endsWith(lines[0], "[<" + shortText + ">]"));
    EXPECT_TRUE(endsWith(lines[1], "[<" + edgeText + ">]"));
    EXPECT_TRUE(endsWith(lines[2], "[<" + longText + ">]"));
    EXPECT_TRUE(endsWith(lines[3], "[<" + cutText.substr(0, 4094) + "]"));
}

TEST_F(LogEntries, OnlyLevelsFromTheConfiguredOneUpToErrorAreWritten)
{
    struct LevelCase
    {
        const char *configured;
        std::vector<int> written;
    };
    const LevelCase cases[] = {
        {"DEBUG", {0, 1, 2, 3}},
        {"INFO", {1, 2, 3}},
        {"WARN", {2, 3}},
        {"ERR", {3}},
    };
    for (const LevelCase &c : cases) {
        ASSERT_TRUE(setUp(std::string("LogLevel=") + c.configured + "\n"));
        const std::string marker = std::string("level-") + c.configured + "-";
        for (int level = -1; level <= 5; ++level)
            ZelSpdLog::getLoger()->addLogtoZelSpdLog(static_cast<em_LOG_LEVEL>(level), "f()", 1, "%s%d",
                                                      marker.c_str(), level);
        // Each line ends with "<marker><level>]".
        std::vector<int> levels;
        std::string seen;
        for (const std::string &line : linesContaining(marker)) {
            levels.push_back(line[line.size() - 2] - '0');
            seen += line + "\n";
        }
        EXPECT_EQ(levels, c.written) << c.configured << "\n" << seen;
    }
}

// An entry below the level costs nothing: its arguments are not even evaluated.
TEST_F(LogEntries, MacrosBelowTheLevelEvaluateNoArgument)
{
    int evaluated = 0;
    const auto text = [&evaluated](const char *word) {
        ++evaluated;
        return word;
    };
    ASSERT_TRUE(setUp("LogLevel=INFO\n"));
    ZEL_LOG_DEBUG("dropped %s", text("debug"));
    ZEL_LOG_HEX(LOGLEVEL_DEBUG, std::string(text("hex")));
    EXPECT_EQ(evaluated, 0);
    ZEL_LOG_INFO("kept %s", text("info"));
    ZEL_LOG_ERROR("kept %s", text("error"));
    EXPECT_EQ(evaluated, 2);
    EXPECT_EQ(linesContaining("kept ").size(), 2u);
    EXPECT_TRUE(linesContaining("dropped").empty());

    ASSERT_TRUE(setUp("LogLevel=DEBUG\n"));
    ZEL_LOG_DEBUG("written %s", text("debug"));
    EXPECT_EQ(evaluated, 3);
    EXPECT_EQ(linesContaining("written debug").size(), 1u);
}

TEST_F(LogEntries, WithWritingOffTheFileExistsButStaysEmpty)
{
    ASSERT_TRUE(setUp("IsWriteLog=false\nLogLevel=DEBUG\n"));
    ZelSpdLog::getLoger()->addLogtoZelSpdLog(LOGLEVEL_ERROR, "f()", 1, "dropped");
    qCritical("also dropped");
    std::string path;
    ZelSpdLog::getLoger()->getLogPath(path);
    ZelSpdLog::flush_log();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_TRUE(logcapture::readFile(path).empty());
}

TEST_F(LogEntries, FilesRotateAtTheirSizeAndKeepTheirCount)
{
    ASSERT_TRUE(setUp("LogLevel=DEBUG\nRowLogMaxLen=16384\nOneLogMaxSizeMB=1\nMaxLogFileCount=2\n", "rot"));
    const std::string payload(16000, 'r');
    for (int i = 0; i < 250; ++i) // about 4 MiB
        ZelSpdLog::getLoger()->addLogtoZelSpdLog(LOGLEVEL_INFO, "f()", i, "%s", payload.c_str());
    ZelSpdLog::flush_log();
    const QString folder = m_home.path() + "/company/rot/log/";
    for (const char *name : {"rot.log", "rot.1.log", "rot.2.log"}) {
        const QFileInfo file(folder + name);
        EXPECT_TRUE(file.exists()) << name;
        EXPECT_LE(file.size(), 1024 * 1024) << name;
        EXPECT_GT(file.size(), 0) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(folder + "rot.3.log"));
}

TEST_F(LogEntries, QtMessagesAreLoggedUndecoratedAtTheirLevels)
{
    ASSERT_TRUE(setUp("LogLevel=DEBUG\n"));
    qDebug("qt-debug %d", 1);
    qInfo("qt-info");
    qWarning("qt-warning {}");
    qCritical("qt-critical");
    const std::vector<std::string> lines = linesContaining("qt-");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(endsWith(lines[0], "[DEBUG] qt-debug 1")) << lines[0];
    EXPECT_TRUE(endsWith(lines[1], "[INFO ] qt-info")) << lines[1];
    EXPECT_TRUE(endsWith(lines[2], "[WARN ] qt-warning {}")) << lines[2];
    EXPECT_TRUE(endsWith(lines[3], "[ERROR] qt-critical")) << lines[3];
}

// Beside ASCII controls, the UTF-8 of C1 controls, line and paragraph separators and
// bidirectional controls is escaped, and so is every byte that is not part of a
// well-formed UTF-8 character (a lone 0x85, in Latin-1 a line break); other text stays
// as it is.
TEST_F(LogEntries, ControlsThatViewersActOnAreEscaped)
{
    ASSERT_TRUE(setUp("LogLevel=INFO\n"));
    ZelSpdLog::getLoger()->addLogtoZelSpdLog(LOGLEVEL_INFO, "f()", 1, "%s",
                                             "a\n\x1b" "b\xc2\x85" "c\xe2\x80\xa8" "d\xe2\x80\xa9" "e\xe2\x80\xae"
                                             "f\xe2\x81\xa6" "g\xe2\x81\xa9" "h\xe2\x80\x8f" "\xc3\xa9\xe4\xb8\xad\xc2\xa0"
                                             "\xf0\x9f\x98\x80");
    // A lone NEL byte, a stray continuation byte, an overlong slash, a surrogate, a code
    // point past U+10FFFF, 0xFF, and a character cut short at the end.
    ZelSpdLog::getLoger()->addLogtoZelSpdLog(LOGLEVEL_INFO, "f()", 2, "%s",
                                             "i\x85j\xa0k\xc0\xafl\xed\xa0\x80m\xf4\x90\x80\x80n\xffo\xe2\x80");
    const std::vector<std::string> lines = logcapture::logLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(endsWith(lines[0], "[f]   [a\\n\\x1bb\\u0085c\\u2028d\\u2029e\\u202ef\\u2066g\\u2069h\\u200f"
                                   "\xc3\xa9\xe4\xb8\xad\xc2\xa0\xf0\x9f\x98\x80]"))
        << lines[0];
    EXPECT_TRUE(endsWith(lines[1], "[f]   [i\\x85j\\xa0k\\xc0\\xafl\\xed\\xa0\\x80m\\xf4\\x90\\x80\\x80n\\xffo\\xe2\\x80]"))
        << lines[1];
}

// One place's lines beyond ten a second are left out; once that second is over, the last
// of them is written with the count of the others and the subjects those others were
// about, the rarest first, although no other line of that place follows: the subjects'
// counts add up to the count.
TEST_F(LogEntries, LinesLeftOutAreCountedWhenTheirSecondIsOverWithTheirSubjects)
{
    ASSERT_TRUE(setUp("LogLevel=INFO\n"));
    for (int i = 0; i < 40; ++i) {
        ZelSpdLog::getLoger()->addSubjectLogtoZelSpdLog(LOGLEVEL_ERROR, "flood()", 1, i == 25 ? "other" : "intruder",
                                                        "refused %d", i);
    }
    std::vector<std::string> lines;
    for (int i = 0; i < 200 && (lines = linesContaining("refused")).size() < 11; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(lines.size(), 11u) << "the count is written within 10 s";
    EXPECT_TRUE(endsWith(lines[9], "[refused 9]")) << lines[9];
    EXPECT_TRUE(endsWith(lines[10], "[refused 39] (29 more such lines left out since the last such line, of "
                                    "\"other\" 1, \"intruder\" 28)"))
        << lines[10];
}
