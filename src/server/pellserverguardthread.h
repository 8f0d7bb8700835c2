#pragma once

#include "processutils.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// Keeps the companion program running from the server's own folder: kills copies
// started from elsewhere, starts the own copy when none runs, looks again every 10 s
// and kills the companion when it stops. The server program does not start it.
// Owned by whoever made it; startMonitor and stopMonitor are called from one other
// thread, the loop runs on the guard's own thread.
class PellServerGuardThread : public QThread
{
    Q_OBJECT
public:
    static constexpr const char *kCompanionName = "Corvane";
    static constexpr unsigned long kCheckIntervalMs = 10000;

    // An empty folder means the server program's own folder.
    explicit PellServerGuardThread(const QString &companionName = QLatin1String(kCompanionName),
                                   const QString &companionFolder = QString(), QObject *parent = nullptr);
    ~PellServerGuardThread() override;

    void startMonitor();
    void stopMonitor();

    // One check: kills the copies from elsewhere, starts the own one when it is missing.
    void startPellCorvane();
    // Kills every copy of the companion, wherever it was started from.
    void killRunningPellCorvane();
    QString expectedExecutable() const;

protected:
    void run() override;

private:
    const QString m_companionName;
    const QString m_companionFolder;
    std::atomic<bool> m_bStop{false};
    // Written last by the loop and read after QThread::wait, so that everything the loop
    // did is ordered before whatever follows the stop (QThread's own hand-over is not
    // visible to the thread sanitizer).
    std::atomic<bool> m_bLoopDone{false};
    QWaitCondition m_waitCondition;
    QMutex m_mutex;
    ProcessUtils m_processUtils;
};
