#pragma once

#include <QList>
#include <QString>

// Process look-up and killing for the companion guard, without a shell: processes are
// found through /proc by the exact name of their executable (never a substring of a
// command line) and killed with kill(2). No state; callable from any thread.
class ProcessUtils
{
public:
    // Fills `pids` with the live processes whose executable is named exactly `name`
    // (the last element of /proc/<pid>/exe, or of argv[0] where exe cannot be read);
    // true when there is at least one.
    bool checkProcessRunning(const QString &name, QList<qint64> &pids) const;
    // The executable of a process; empty when it has ended or cannot be read.
    QString getProcessFullPath(qint64 pid) const;
    // SIGKILL to exactly this process; true when the signal was delivered.
    bool killProcess(qint64 pid) const;
};
