/*
 * Answers questions about processes by reading /proc afresh on each call, so a result is a
 * snapshot and the process may end right after it. isAlive() is the base: name search, path lookup
 * and termination go through it and so agree on what counts as gone. findOwnProcessesOf() narrows
 * the name search by user and then by canonical path. The bundle functions turn a folder into an
 * executable path through its Info.plist, and the port functions match socket inodes from the TCP
 * tables with a process's descriptors.
 */
#include "processtools.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace LumeoProcess {

namespace {

QString procPath(qint64 pid, const char *entry)
{
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

// The state letter of /proc/<pid>/stat; the name in parentheses may hold blanks and
// parentheses itself, so the state follows the last ')'.
char processState(qint64 pid)
{
    QFile stat(procPath(pid, "stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.read(4096);
    const int close = text.lastIndexOf(')');
    // In "42 (a) b) S 1" the last ')' is at index 8, so the state 'S' is at 10. A result of 0
    // means that no state could be read.
    if (close < 0 || close + 2 >= text.size())
        return 0;
    return text.at(close + 2);
}

// Returns the link's text unresolved, which callers depend on: targets such as "socket:[123]" or a
// path ending in " (deleted)" name no file.
QString readLink(const QString &path)
{
    QByteArray buffer(4096, '\0');
    const QByteArray native = QFile::encodeName(path);
    // readlink(2) adds no terminator, so the returned count is the only length there is.
    const ssize_t n = ::readlink(native.constData(), buffer.data(), size_t(buffer.size() - 1));
    if (n <= 0)
        return QString();
    buffer.truncate(int(n));
    return QFile::decodeName(buffer);
}

QString argv0Name(qint64 pid)
{
    QFile cmdline(procPath(pid, "cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray text = cmdline.read(4096);
    // Arguments are separated by null bytes. A kernel thread has an empty command line and so an
    // empty name, which no search matches.
    const int end = text.indexOf('\0');
    const QByteArray first = end < 0 ? text : text.left(end);
    return QFileInfo(QFile::decodeName(first)).fileName();
}

QString plistValue(const QString &plistPath, const QString &wantedKey)
{
    QFileInfo info(plistPath);
    if (!info.isFile())
        return QString();
    QFile file(plistPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    QDomDocument doc;
    if (!doc.setContent(text))
        return QString();
    const QDomElement root = doc.documentElement();
    if (root.tagName().compare(QLatin1String("plist"), Qt::CaseInsensitive) != 0)
        return QString();
    const QDomElement dict = root.firstChildElement(QStringLiteral("dict"));
    if (dict.isNull())
        return QString();
    for (QDomNode node = dict.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        if (element.tagName().compare(QLatin1String("key"), Qt::CaseInsensitive) == 0
            && element.text().compare(wantedKey, Qt::CaseInsensitive) == 0) {
            // Keys and values are siblings in a plist dict, so the value is found by position
            // alone. The first matching key decides, and a comment between the two gives an empty
            // result.
            const QDomElement next = node.nextSibling().toElement();
            return next.isNull() ? QString() : next.text();
        }
    }
    return QString();
}

} // namespace

bool isAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    const char state = processState(pid);
    if (state == 0 || state == 'X')
        return false;
    if (state != 'Z')
        return true;
    // A main thread that has ended shows as a zombie while other threads still run and
    // hold the process's files (its single-instance lock, its port): it is gone only
    // when no thread is left.
    const QStringList tasks =
        QDir(procPath(pid, "task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // One running thread is enough. A thread that ends between the listing and the open is skipped
    // as gone.
    for (const QString &task : tasks) {
        QFile stat(procPath(pid, "task/") + task + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.read(4096);
        const int close = text.lastIndexOf(')');
        if (close < 0 || close + 2 >= text.size())
            continue;
        const char taskState = text.at(close + 2);
        if (taskState != 'Z' && taskState != 'X')
            return true;
    }
    return false;
}

QVector<qint64> findProcessesByName(const QString &name)
{
    QVector<qint64> pids;
    if (name.isEmpty())
        return pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        // /proc also holds folders that are no processes, such as "net"; the number test leaves
        // them out.
        if (!numeric || pid <= 0 || !isAlive(pid))
            continue;
        QString exe = readLink(procPath(pid, "exe"));
        QString exeName;
        if (!exe.isEmpty()) {
            // The kernel appends this ten-character mark when the file was removed or replaced.
            // Without the chop, a program updated while it runs would not be found by its name.
            if (exe.endsWith(QLatin1String(" (deleted)")))
                exe.chop(10);
            exeName = QFileInfo(exe).fileName();
        } else {
            exeName = argv0Name(pid);
        }
        if (exeName == name)
            pids.append(pid);
    }
    // The folder listing is in text order, where "10" comes before "9"; findProcess() relies on
    // the first pid being the lowest.
    std::sort(pids.begin(), pids.end());
    return pids;
}

bool findProcess(const QString &name, qint64 *pid)
{
    const QVector<qint64> pids = findProcessesByName(name);
    if (pids.isEmpty())
        return false;
    if (pid)
        *pid = pids.first();
    return true;
}

QString executablePath(qint64 pid)
{
    if (!isAlive(pid))
        return QString();
    const QString exe = readLink(procPath(pid, "exe"));
    // The name search strips this mark, but here the path no longer leads to the running file. A
    // replaced program is therefore found by name and yet not by findOwnProcessesOf().
    if (exe.endsWith(QLatin1String(" (deleted)")))
        return QString();
    return exe;
}

QString bundleExecutable(const QString &bundlePath)
{
    const QFileInfo direct(bundlePath);
    if (direct.isFile())
        return direct.isExecutable() ? direct.absoluteFilePath() : QString();
    if (!direct.isDir())
        return QString();
    const QDir contents(direct.absoluteFilePath() + QStringLiteral("/Contents"));
    QString name = plistValue(contents.filePath(QStringLiteral("Info.plist")),
                              QStringLiteral("CFBundleExecutable"));
    // The name comes from a file: never let it leave the MacOS folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..")) {
        // "Foo.app" gives "Foo".
        name = direct.fileName();
        if (name.endsWith(QLatin1String(".app")))
            name.chop(4);
    }
    // A name of "." passes the check above but leads to a folder, which isFile() rejects.
    const QFileInfo exe(contents.filePath(QStringLiteral("MacOS/") + name));
    if (!exe.isFile() || !exe.isExecutable())
        return QString();
    return exe.absoluteFilePath();
}

bool startBundle(const QString &bundlePath, qint64 *pid)
{
    const QString exe = bundleExecutable(bundlePath);
    if (exe.isEmpty())
        return false;
    qint64 started = 0;
    // The pid goes into a local first, so the caller's variable is untouched on failure. Success
    // means launched, not that the program keeps running.
    if (!QProcess::startDetached(exe, {}, QFileInfo(exe).absolutePath(), &started))
        return false;
    if (pid)
        *pid = started;
    return true;
}

QString bundleVersion(const QString &executablePath)
{
    // For "X.app/Contents/MacOS/x" the folder is MacOS and one step up is Contents.
    QDir contents = QFileInfo(executablePath).absoluteDir();
    if (!contents.cdUp())
        return QString();
    return plistValue(contents.filePath(QStringLiteral("Info.plist")),
                      QStringLiteral("CFBundleVersion"));
}

bool terminateProcess(qint64 pid, int graceMs)
{
    // kill(2) takes 0 and negative numbers as process groups or as everything it may signal, so
    // they must not get through.
    if (pid <= 0 || pid == qint64(::getpid()))
        return false;
    if (!isAlive(pid))
        return true;
    // ESRCH means that it ended since the check. After any other error, such as a missing
    // permission, the waits still run and the last isAlive() decides the result.
    if (::kill(pid_t(pid), SIGTERM) != 0 && errno == ESRCH)
        return true;
    QElapsedTimer timer;
    timer.start();
    // With graceMs of 0 or less this loop is skipped and SIGKILL follows at once.
    while (timer.elapsed() < graceMs) {
        if (!isAlive(pid))
            return true;
        QThread::msleep(20);
    }
    ::kill(pid_t(pid), SIGKILL);
    // Allows about one second (100 times 10 ms) for the kernel to clear the process away. A child
    // not yet reaped is a zombie, counts as gone and does not hold up the loop.
    for (int i = 0; i < 100; ++i) {
        if (!isAlive(pid))
            return true;
        QThread::msleep(10);
    }
    return !isAlive(pid);
}

qint64 processUid(qint64 pid)
{
    QFile status(procPath(pid, "status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (int i = 0; i < 64; ++i) {
        const QByteArray line = status.readLine(512);
        if (line.isEmpty())
            break;
        if (line.startsWith("Uid:")) {
            // The line lists real, effective, saved and file system ids: "Uid: 1000 0 0 0" gives
            // 1000.
            const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
            bool ok = false;
            const qint64 uid = fields.value(0).toLongLong(&ok);
            return ok ? uid : -1;
        }
    }
    return -1;
}

QVector<qint64> findOwnProcessesOf(const QString &executable)
{
    QVector<qint64> pids;
    // Links are resolved before the name is taken, because /proc shows the resolved file: for a
    // link "app" to "app-2" the search must be for "app-2". A file that does not exist gives an
    // empty path and no pids.
    const QString wanted = QFileInfo(executable).canonicalFilePath();
    if (wanted.isEmpty())
        return pids;
    const qint64 me = qint64(::getuid());
    for (qint64 pid : findProcessesByName(QFileInfo(wanted).fileName())) {
        // An unreadable user id is -1, which never equals the own id, so such a process is left
        // out.
        if (processUid(pid) != me)
            continue;
        const QString exe = executablePath(pid);
        if (!exe.isEmpty() && QFileInfo(exe).canonicalFilePath() == wanted)
            pids.append(pid);
    }
    return pids;
}

namespace {

// Inodes of the sockets listening on `port` in this network namespace, from /proc/net:
// "sl local rem st ... inode".
QSet<QByteArray> listeningInodes(quint16 port)
{
    QSet<QByteArray> inodes;
    // The tables write ports as four upper-case hex digits: 8080 is "1F90" and 80 is "0050".
    const QByteArray hexPort = QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(4096); // the heading
        for (int i = 0; i < 100000; ++i) {
            const QByteArray line = file.readLine(4096);
            if (line.isEmpty())
                break;
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() < 10 || f.at(3) != "0A")
                continue;
            // Field 1 is address and port, as in "0100007F:1F90"; the part after the last colon is
            // the port in both tables.
            if (f.at(1).mid(f.at(1).lastIndexOf(':') + 1) == hexPort)
                inodes.insert(f.at(9));
        }
    }
    return inodes;
}

} // namespace

// Needs no access to the owner's descriptors, so it also sees listeners of processes whose fd
// folder this user cannot read.
bool hasTcpListener(quint16 port)
{
    return !listeningInodes(port).isEmpty();
}

bool listensOnTcpPort(qint64 pid, quint16 port)
{
    const QSet<QByteArray> inodes = listeningInodes(port);
    if (inodes.isEmpty())
        return false;
    const QString fdDir = procPath(pid, "fd");
    // Descriptors of sockets are links to no regular file; QDir lists them only with the System
    // filter.
    for (const QString &fd : QDir(fdDir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = readLink(fdDir + QLatin1Char('/') + fd);
        // "socket:[12345]" has 14 characters: skipping 8 and taking 14 - 9 = 5 leaves "12345".
        if (target.startsWith(QLatin1String("socket:[")) && target.endsWith(QLatin1Char(']'))
            && inodes.contains(target.mid(8, target.size() - 9).toLatin1()))
            return true;
    }
    return false;
}

} // namespace LumeoProcess
