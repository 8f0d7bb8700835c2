#pragma once

#include "lumeoprocess_global.h"

#include <QString>
#include <QVector>

// The process services the desktop side needs of the server program, without a shell:
// processes are found by the exact name of their executable through /proc, started
// detached with an argument list, and stopped by pid with kill(2). Stateless; every
// function may be called from any thread.
namespace LumeoProcess {

// Pids of the live (not zombie) processes whose executable is named exactly `name`
// (the last path element of /proc/<pid>/exe, or of argv[0] where exe is unreadable),
// in ascending order.
LUMEOPROCESS_EXPORT QVector<qint64> findProcessesByName(const QString &name);

// The lowest such pid into `pid`; false (pid untouched) when none runs.
LUMEOPROCESS_EXPORT bool findProcess(const QString &name, qint64 *pid);

// The executable path of a process; empty when it has ended, is a zombie, cannot be
// read or its file was deleted.
LUMEOPROCESS_EXPORT QString executablePath(qint64 pid);

// The executable a bundle path stands for: "<bundle>/Contents/MacOS/<name>", where name
// is CFBundleExecutable of the bundle's Info.plist or else the bundle's base name
// without ".app"; a path that is itself a regular executable file stands for itself.
// Empty when there is no such executable file.
LUMEOPROCESS_EXPORT QString bundleExecutable(const QString &bundlePath);

// Starts the executable of a bundle (see bundleExecutable) detached, without arguments,
// in the executable's own folder. True when it was started; the pid into `pid` if given.
LUMEOPROCESS_EXPORT bool startBundle(const QString &bundlePath, qint64 *pid = nullptr);

// CFBundleVersion of the Info.plist two folders above an executable (the bundle's
// Contents folder): root "plist", child "dict", a "key" CFBundleVersion (names compared
// without case) and the element right after it. Empty when anything is missing.
LUMEOPROCESS_EXPORT QString bundleVersion(const QString &executablePath);

// SIGTERM to `pid`, then SIGKILL when it is still there after `graceMs`. True when the
// process is gone at the end. Only the given pid is signalled.
LUMEOPROCESS_EXPORT bool terminateProcess(qint64 pid, int graceMs = 3000);

// The real user id of a process; -1 when it cannot be read.
LUMEOPROCESS_EXPORT qint64 processUid(qint64 pid);

// Pids of this user's live processes that run the file `executable` (both paths taken
// canonically, so a copy of the program tree elsewhere is another program), ascending.
LUMEOPROCESS_EXPORT QVector<qint64> findOwnProcessesOf(const QString &executable);

// Whether the process holds a TCP socket listening on `port` (IPv4 or IPv6), read from
// /proc/net and the process's descriptors; false when they cannot be read.
LUMEOPROCESS_EXPORT bool listensOnTcpPort(qint64 pid, quint16 port);

// Whether any process of this network namespace listens on TCP `port` (IPv4 or IPv6).
LUMEOPROCESS_EXPORT bool hasTcpListener(quint16 port);

// Whether a process with this pid exists and any of its threads is not a zombie.
LUMEOPROCESS_EXPORT bool isAlive(qint64 pid);

} // namespace LumeoProcess
