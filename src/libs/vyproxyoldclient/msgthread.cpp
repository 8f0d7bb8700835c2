#include "msgthread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

ThreadRunBase::ThreadRunBase(std::function<void()> callable)
    : m_callable(std::move(callable))
{
}

ThreadRunBase::~ThreadRunBase() = default;

void ThreadRunBase::operator()()
{
    if (m_callable)
        m_callable();
}

MsgThread::MsgThread(int interval, ThreadRunBase *run)
    : m_interval(interval)
    , m_run(run)
{
}

MsgThread::~MsgThread()
{
    // A body still running would call into the run object being deleted.
    m_stop.store(true);
    waitForEnd();
    delete m_run;
}

bool MsgThread::waitForEnd(unsigned long ms)
{
    if (!wait(ms))
        return false;
    std::lock_guard<std::mutex> ended(m_endMutex);
    return true;
}

void MsgThread::run()
{
    std::lock_guard<std::mutex> running(m_endMutex);
    emit begionRunEvent();
    while (!m_stop.load()) {
        if (m_run) {
            (*m_run)();
            continue;
        }
        emit doInfo(false);
        if (m_stop.load())
            break;
        msleep(ulong(qMax(0, m_interval.load())));
        QCoreApplication::processEvents();
    }
    emit endRunEvent();
}
