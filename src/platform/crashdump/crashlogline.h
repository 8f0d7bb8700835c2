#pragma once

#include "crashdump_global.h"

#include <QString>

namespace CrashDump {

// One last line for the program's log, written from inside a crash signal handler in
// the log's own form: "yyyy-MM-dd HH:mm:ss.zzz [thread] [level] [logger] text" to the
// log file and "HH:mm:ss.zzz [thread] [level] [logger] text" to standard output.
//
// prepare() does everything that allocates or locks: it opens the file for appending,
// keeps its path, the fixed parts of the line and the local time's offset from UTC.
// writeAndClose() then only reads the clock, formats into fixed buffers and calls
// open, write, fdatasync and close, all async-signal-safe.
class CRASHDUMP_EXPORT CrashLogLine
{
public:
    // A second call replaces the first. False when the file cannot be opened (the line
    // then still goes to standard output).
    static bool prepare(const QString &logFile, const char *level, const char *logger, const char *text);
    // Async-signal-safe. Appends the line once; later calls write nothing. The file is
    // reopened by its path (a rotated log has a new file under it), else the descriptor
    // opened beforehand takes the line; it is synced and closed.
    static void writeAndClose();
    // Outside a crash: closes the descriptor without writing.
    static void release();
};

} // namespace CrashDump
