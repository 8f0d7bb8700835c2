#pragma once

#include "peerlink_global.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

// One worker thread that runs a cycle at once and then once every period after the
// end of the previous cycle, until stopped. The stop flag and the wait share one
// mutex, so stop() wakes a waiting thread at once and never falls between the
// thread's check and its wait. start() and stop() come from one controlling thread
// and alternate; the cycle runs on the worker thread.
class PEERLINK_EXPORT PeriodicWorker
{
public:
    PeriodicWorker(const PeriodicWorker &) = delete;
    PeriodicWorker &operator=(const PeriodicWorker &) = delete;

protected:
    explicit PeriodicWorker(uint64_t periodMs) : m_periodMs(periodMs) {}
    // Derived classes call stop() in their destructors, before their members go.
    virtual ~PeriodicWorker();

    void start(uint64_t periodMs);
    // True when a thread had been started; it has ended when this returns.
    bool stop(int &wasJoinable);
    uint64_t periodMs() const { return m_periodMs; }

    virtual void subRun() = 0;
    virtual void onThreadExit() = 0;

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_stop = false;
    uint64_t m_periodMs;
    std::shared_ptr<std::thread> m_thread;
};
