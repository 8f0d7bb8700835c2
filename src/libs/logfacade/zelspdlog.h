#pragma once

#include "logfacade_global.h"

#include <atomic>
#include <cstdarg>
#include <string>

// Only declared here: this header is included by every server source file, and
// neither Qt's nor spdlog's headers belong in all of them.
class QString;
struct LOG_CONFIG_INFO;

// Level of one entry. Values above LOGLEVEL_ERROR are never logged.
enum em_LOG_LEVEL : int {
    LOGLEVEL_DEBUG = 0,
    LOGLEVEL_INFO = 1,
    LOGLEVEL_WARN = 2,
    LOGLEVEL_ERROR = 3,
};

// The one logger of the server process. It reads its settings from the "LogCFG"
// section of the server's ini file, writes to a console sink and a size-rotating file
// sink through the logger set-up layer, and routes Qt's messages of the whole process
// into the same log.
// One object, created on first getLoger() and kept for the process. Set-up runs once
// on the main thread before other threads start; afterwards entries may be written
// from any thread without locks. Entries written before a successful set-up are
// dropped. Other objects may be made, for tests; they share the process's sinks.
class LOGFACADE_EXPORT ZelSpdLog
{
public:
    static constexpr int kMaxRowLogLen = 16384;

    ZelSpdLog();
    ~ZelSpdLog();
    ZelSpdLog(const ZelSpdLog &) = delete;
    ZelSpdLog &operator=(const ZelSpdLog &) = delete;

    // Never null.
    static ZelSpdLog *getLoger();
    static void deleteInstance();
    static void flush_log();
    static void releaseApplicationLog();

    // Whether the process's logger writes entries of this level. The macros ask first,
    // so a dropped entry costs neither its arguments nor its text.
    static bool isLevelOn(em_LOG_LEVEL level)
    {
        return level <= LOGLEVEL_ERROR && level >= s_lowestWritten.load(std::memory_order_relaxed);
    }

    bool initAppLogConfig(const std::string &cfgFilePath, const std::string &programName,
                          const std::string &logFileName, const std::string &companyName);
    bool initLogInfo(const LOG_CONFIG_INFO &info, const QString &programName, const QString &logFileName,
                     const QString &companyName);

    void addLogtoZelSpdLog(em_LOG_LEVEL level, const char *function, int line, const char *format, ...)
        __attribute__((format(printf, 5, 6)));
    // As addLogtoZelSpdLog, for an entry about `subject` (a user name, a peer): when its
    // site writes no more lines this second, the count of those left out names the
    // subjects they were about.
    void addSubjectLogtoZelSpdLog(em_LOG_LEVEL level, const char *function, int line, const std::string &subject,
                                  const char *format, ...) __attribute__((format(printf, 6, 7)));
    void add16StrLogtoList(em_LOG_LEVEL level, const char *function, int line, const std::string &bytes);
    void add16StrLogtoList(em_LOG_LEVEL level, const char *function, int line, const char *data, int length);
    void printfJson(em_LOG_LEVEL level, const char *function, int line, const std::string &text);

    void getLogPath(std::string &path) const;
    QString getUserDocumentPath() const;

    // The steps of the set-up.
    bool getLogCfg(const char *cfgFilePath);
    bool checkLogCfgCheck() const;
    QString getCfgLogFullPath(const QString &logPath) const;
    void initSpdlogApp();

    // `text` with its control characters written as \n, \r, \t or \xNN, and the UTF-8 of C1
    // controls, line and paragraph separators and bidirectional controls as \uNNNN.
    static std::string escapeControls(const char *text, std::size_t length);

    // The settings as they stand (logFolder holds the log path).
    LOG_CONFIG_INFO logConfigInfo() const;

private:
    // Formats into `shortBuffer` (kShortEntryLen bytes) when the entry fits, else into
    // `longer`; `text` then points at the entry, cut to the row length less one.
    static constexpr std::size_t kShortEntryLen = 1024;
    bool formatEntry(em_LOG_LEVEL level, char *shortBuffer, std::string &longer, const char *format, va_list args,
                     const char *&text, std::size_t &length);
    void writeEntry(em_LOG_LEVEL level, const char *function, int line, const char *message, std::size_t length,
                    const std::string *subject = nullptr);

    struct Private;
    Private *d;

    // The lowest level the process's logger writes; above LOGLEVEL_ERROR until its
    // set-up has succeeded.
    static std::atomic<int> s_lowestWritten;
};
