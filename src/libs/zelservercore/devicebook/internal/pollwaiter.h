#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// The pause of a polling thread between two cycles: waiting ends early, for good, once
// stop() was called. Thread-safe.
class PollWaiter
{
public:
    // False when stopping has begun (before or during the wait).
    bool waitFor(uint64_t milliseconds)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_stopped.load(); });
        return !m_stopped;
    }
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_cond.notify_all();
    }
    bool isStopped() const { return m_stopped; }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::atomic<bool> m_stopped{false};
};
