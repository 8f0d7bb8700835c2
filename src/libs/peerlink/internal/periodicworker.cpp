#include "periodicworker.h"

#include <chrono>

PeriodicWorker::~PeriodicWorker() = default;

void PeriodicWorker::start(uint64_t periodMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = false;
        m_periodMs = periodMs;
    }
    m_thread = std::make_shared<std::thread>(&PeriodicWorker::run, this);
}

bool PeriodicWorker::stop(int &wasJoinable)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_condition.notify_all();
    }
    if (!m_thread)
        return false;
    wasJoinable = m_thread->joinable() ? 1 : 0;
    if (m_thread->joinable())
        m_thread->join();
    return true;
}

void PeriodicWorker::run()
{
    uint64_t period = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        period = m_periodMs;
    }
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                break;
        }
        subRun();
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_stop)
            break;
        m_condition.wait_for(lock, std::chrono::milliseconds(period), [this] { return m_stop; });
    }
    onThreadExit();
}
