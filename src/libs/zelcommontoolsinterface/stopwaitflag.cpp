#include "stopwaitflag.h"

void StopWaitFlag::set()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_set = true;
    }
    m_changed.notify_all();
}

void StopWaitFlag::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_set = false;
}

bool StopWaitFlag::isSet() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_set;
}

bool StopWaitFlag::waitUntil(std::chrono::steady_clock::time_point deadline) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_until(lock, deadline, [this] { return m_set; });
}
