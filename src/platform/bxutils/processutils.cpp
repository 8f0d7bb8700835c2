#include "processutils.h"

#include <processtools.h>

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <sys/stat.h>
#include <unistd.h>

namespace Bx {
namespace Utils {

namespace {

QMutex g_mutex;
QHash<quint64, QString> g_names; // the name each pid was found under

bool ownedByMe(quint64 pid)
{
    struct stat st {};
    const QByteArray path = QByteArray("/proc/") + QByteArray::number(pid);
    return ::stat(path.constData(), &st) == 0 && st.st_uid == ::getuid();
}

QString nameOf(quint64 pid)
{
    return QFileInfo(LumeoProcess::executablePath(static_cast<qint64>(pid))).fileName();
}

} // namespace

bool ProcessUtils::checkProcessRunning(const QString &name, QList<quint64> &pids)
{
    pids.clear();
    const QVector<qint64> found = LumeoProcess::findProcessesByName(name);
    QMutexLocker locker(&g_mutex);
    for (qint64 pid : found) {
        const auto id = static_cast<quint64>(pid);
        if (pid <= 0 || pid == ::getpid() || !ownedByMe(id))
            continue;
        pids << id;
        g_names.insert(id, name);
    }
    return !pids.isEmpty();
}

bool ProcessUtils::killProcess(const quint64 &pid)
{
    QString expected;
    {
        QMutexLocker locker(&g_mutex);
        expected = g_names.take(pid);
    }
    if (expected.isEmpty() || pid == 0 || pid == static_cast<quint64>(::getpid()))
        return false;
    if (!LumeoProcess::isAlive(static_cast<qint64>(pid)))
        return true;
    const QString now = nameOf(pid);
    if (now != expected || !ownedByMe(pid))
        return false;
    return LumeoProcess::terminateProcess(static_cast<qint64>(pid), KillGraceMs);
}

} // namespace Utils
} // namespace Bx
