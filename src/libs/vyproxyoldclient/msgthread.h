#pragma once

#include "vyproxyoldclient_global.h"

#include <QThread>

#include <atomic>
#include <climits>
#include <functional>
#include <mutex>

// The work a MsgThread runs instead of ticking: one bound callable without arguments.
class VYPROXYOLDCLIENT_EXPORT ThreadRunBase
{
public:
    explicit ThreadRunBase(std::function<void()> callable);
    virtual ~ThreadRunBase();
    virtual void operator()();

private:
    std::function<void()> m_callable;
};

// A thread that either ticks (emits doInfo(false) every interval) or, with a run
// object, calls it over and over until stopped; the run object does its own waiting.
// Owned by whoever creates it; it owns its run object. setStop may be called from any
// thread; the body finishes its current pass and then ends.
class VYPROXYOLDCLIENT_EXPORT MsgThread : public QThread
{
    Q_OBJECT
public:
    // Takes ownership of run (may be null).
    explicit MsgThread(int interval, ThreadRunBase *run = nullptr);
    ~MsgThread() override;

    void setStop(bool stop) { m_stop.store(stop); }
    bool stop() const { return m_stop.load(); }
    void setInterval(int interval) { m_interval.store(interval); }
    int interval() const { return m_interval.load(); }
    // QThread::wait, after which everything the body did is visible to the caller
    // (also to the thread checker, which does not see Qt's own join).
    bool waitForEnd(unsigned long ms = ULONG_MAX);

signals:
    void doInfo(bool deleteThread);
    void begionRunEvent();
    void endRunEvent();

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_interval;
    ThreadRunBase *m_run = nullptr;
    std::mutex m_endMutex; // released by the body after its last step
};
