#include "pellserverguardthread.h"

#include "zellog.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QProcess>

PellServerGuardThread::PellServerGuardThread(const QString &companionName, const QString &companionFolder,
                                             QObject *parent)
    : QThread(parent)
    , m_companionName(companionName)
    , m_companionFolder(companionFolder.isEmpty() ? QCoreApplication::applicationDirPath() : companionFolder)
{
}

PellServerGuardThread::~PellServerGuardThread()
{
    stopMonitor();
}

QString PellServerGuardThread::expectedExecutable() const
{
    return QDir::toNativeSeparators(m_companionFolder + QLatin1Char('/') + m_companionName);
}

void PellServerGuardThread::startMonitor()
{
    m_bLoopDone.store(false, std::memory_order_relaxed);
    start(QThread::InheritPriority);
}

void PellServerGuardThread::stopMonitor()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = true;
        m_waitCondition.wakeAll();
    }
    if (isRunning())
        wait();
    m_bLoopDone.load(std::memory_order_acquire);
    m_bStop = false;
}

void PellServerGuardThread::run()
{
    ZEL_LOG_INFO(" Start PellCorvane guard thread ");
    killRunningPellCorvane();
    while (!m_bStop) {
        startPellCorvane();
        QMutexLocker lock(&m_mutex);
        if (m_bStop)
            break;
        m_waitCondition.wait(&m_mutex, kCheckIntervalMs);
    }
    killRunningPellCorvane();
    ZEL_LOG_INFO(" Exit PellCorvane guard thread ");
    m_bLoopDone.store(true, std::memory_order_release);
}

void PellServerGuardThread::startPellCorvane()
{
    const QString expected = expectedExecutable();
    QList<qint64> pids;
    m_processUtils.checkProcessRunning(m_companionName, pids);
    bool ownRunning = false;
    for (qint64 pid : pids) {
        if (QDir::toNativeSeparators(m_processUtils.getProcessFullPath(pid)) == expected)
            ownRunning = true;
        else
            m_processUtils.killProcess(pid);
    }
    if (ownRunning)
        return;
    ZEL_LOG_INFO(" PellCorvane is not running . Start !!!  ");
    QProcess::startDetached(expected, QStringList(), m_companionFolder);
}

void PellServerGuardThread::killRunningPellCorvane()
{
    QList<qint64> pids;
    m_processUtils.checkProcessRunning(m_companionName, pids);
    for (qint64 pid : pids)
        m_processUtils.killProcess(pid);
}
