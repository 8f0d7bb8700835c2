#include "processutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/types.h>

namespace {

QString procPath(qint64 pid, const char *entry)
{
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

bool isZombie(qint64 pid)
{
    QFile stat(procPath(pid, "stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // "pid (comm) S ...": the state follows the last ')', as comm may hold anything.
    const QByteArray line = stat.read(4096);
    const int close = line.lastIndexOf(')');
    return close < 0 || line.size() < close + 3 || line.at(close + 2) == 'Z' || line.at(close + 2) == 'X';
}

QString argvZeroName(qint64 pid)
{
    QFile cmdline(procPath(pid, "cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray data = cmdline.read(4096);
    const int end = data.indexOf('\0');
    return QFileInfo(QString::fromLocal8Bit(end < 0 ? data : data.left(end))).fileName();
}

} // namespace

bool ProcessUtils::checkProcessRunning(const QString &name, QList<qint64> &pids) const
{
    pids.clear();
    if (name.isEmpty())
        return false;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber || pid <= 0 || isZombie(pid))
            continue;
        const QString exe = getProcessFullPath(pid);
        const QString exeName = exe.isEmpty() ? argvZeroName(pid) : QFileInfo(exe).fileName();
        if (exeName == name)
            pids.append(pid);
    }
    return !pids.isEmpty();
}

QString ProcessUtils::getProcessFullPath(qint64 pid) const
{
    const QString target = QFile::symLinkTarget(procPath(pid, "exe"));
    // A replaced or removed executable reads "<path> (deleted)": not a usable path.
    if (target.endsWith(QLatin1String(" (deleted)")))
        return QString();
    return target;
}

bool ProcessUtils::killProcess(qint64 pid) const
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
}
