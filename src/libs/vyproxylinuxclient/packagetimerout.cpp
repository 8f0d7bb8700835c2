#include "packagetimerout.h"

#include "func.h"
#include "msgthread.h"
#include "slots.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

namespace VYPROXY_LINUX_CLIENT {

PackageTimerOut::PackageTimerOut()
    : m_mutex(new QMutex())
    , m_condition(new QWaitCondition())
{
    auto body = std::make_shared<Slots<PackageTimerOut>>(this, &PackageTimerOut::timeoutFunc);
    m_timerThread = new MsgThread(ThreadIntervalMs, new ThreadRunBase([body]() { (*body)(); }));
}

PackageTimerOut::~PackageTimerOut()
{
    // Stopping first wakes a body that still waits; stop() then joins the thread, which
    // also lets a callback already under way finish.
    if (m_timerThread)
        stop();
    while (m_running.load())
        QThread::msleep(10);
    delete m_mutex;
    delete m_condition;
    delete m_callback;
    m_running.store(false);
}

void PackageTimerOut::setCallback(FuncBase *callback)
{
    if (callback == m_callback)
        return;
    delete m_callback;
    m_callback = callback;
}

bool PackageTimerOut::start()
{
    qDebug() << "PackageTimerOut::start";
    if (!m_timerThread) {
        qDebug() << "PackageTimerOut::start m_timerThread is null";
        return false;
    }
    if (!m_timerThread->isRunning())
        m_timerThread->start(QThread::InheritPriority);
    return true;
}

void PackageTimerOut::stop()
{
    qDebug() << "PackageTimerOut::stop";
    if (m_timerThread)
        m_timerThread->setStop(true);
    {
        QMutexLocker locker(m_mutex);
        // Remembered, so that a stop before the wait has begun still wins.
        m_stopped = true;
        m_condition->wakeAll();
    }
    // The body ends right after the wake (or after a callback already under way); a
    // thread cannot wait for itself.
    if (m_timerThread && QThread::currentThread() != m_timerThread) {
        m_timerThread->waitForEnd();
        delete m_timerThread;
        m_timerThread = nullptr;
    }
    qDebug() << "PackageTimerOut::stop end";
}

void PackageTimerOut::timeoutFunc(bool)
{
    m_running.store(true);
    qDebug() << "PackageTimerOut::timeoutFunc";
    bool expired = false;
    {
        QMutexLocker locker(m_mutex);
        const int interval = m_interval.load();
        QDeadlineTimer deadline =
            interval < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(interval);
        while (!m_stopped) {
            if (!m_condition->wait(m_mutex, deadline))
                break;
        }
        expired = !m_stopped;
    }
    // Called without the timer's lock, so that stop() from the callback's own targets
    // never waits on it.
    if (expired && m_callback) {
        qDebug() << "PackageTimerOut::timeoutFunc call func";
        (*m_callback)();
        qDebug() << "PackageTimerOut::timeoutFunc call func end";
    }
    if (m_timerThread)
        m_timerThread->setStop(true);
    qDebug() << "PackageTimerOut::timeoutFunc end";
    m_running.store(false);
}

} // namespace VYPROXY_LINUX_CLIENT
