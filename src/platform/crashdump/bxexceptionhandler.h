#pragma once

#include "crashdump_global.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Leaves a dump ("<id>.dmp") and a text file ("<id>.txt") in a dump folder when the
// process crashes (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT), then lets the crash go on
// to the system's own handling unless a reporter program took it.
//
// Everything the crash needs is prepared by the constructor: the dump identifier, the
// paths, the first six lines of the text file, the reporter's argument list. The signal
// handler itself only calls async-signal-safe functions (open, write, clock_gettime,
// fork, execv, waitpid), so a crash inside malloc, a logger or Qt cannot deadlock it.
//
// The owner (one per process, on the main thread) keeps the object for as long as
// dumps are wanted; the destructor puts the previous signal actions back. The settings
// are process-wide, as a signal handler cannot reach an object. The alternate signal
// stack (for stack overflows) belongs to the constructing thread.
class CRASHDUMP_EXPORT BxExceptionHandler
{
public:
    // Called on the crashing thread inside the signal handler after both files are
    // written: it must restrict itself to async-signal-safe calls.
    using LastMomentCallback = void (*)();

    // The per-user application-data base folder, then companyName, appName and "dump";
    // the folder is created with its parents when missing.
    static QString getDumpDirDefault(const QString &appName, const QString &companyName);

    BxExceptionHandler(const QString &dumpDir, const QString &reporterProgram, bool reporterOn,
                       const QString &appVersion, const QString &extraText,
                       LastMomentCallback callback);
    ~BxExceptionHandler();

    // Records the start time, then installs the handlers; a second call on an object that
    // installed them, or an unusable dump folder, only logs "BxExceptionHandler
    // initialization failed!".
    void init(const QString &dumpDir, const QString &appVersion, const QString &reporterProgram, bool reporterOn,
              const QString &extraText, LastMomentCallback callback);

    // The text file's form outside a crash: each line and a line feed, then the start and
    // the current time. Nothing when the path is empty or the file cannot be opened.
    static void writeApplicationInfo(const QString &path, const QStringList &lines);
    // The local time of the last init.
    static QDateTime startTime();

    BxExceptionHandler(const BxExceptionHandler &) = delete;
    BxExceptionHandler &operator=(const BxExceptionHandler &) = delete;

    // Whether this object installed the handlers.
    bool isInstalled() const { return m_installed; }

private:
    bool m_installed = false;
};
