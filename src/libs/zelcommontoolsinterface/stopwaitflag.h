#pragma once

#include "zelcommontoolsinterface_global.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

// A flag one thread waits on and another sets, e.g. "the reply has arrived".
// Waiting blocks on a condition variable; every call is thread-safe.
class ZELCOMMONTOOLSINTERFACE_EXPORT StopWaitFlag
{
public:
    StopWaitFlag() = default;
    StopWaitFlag(const StopWaitFlag &) = delete;
    StopWaitFlag &operator=(const StopWaitFlag &) = delete;

    void set();
    void reset();
    bool isSet() const;
    // True when the flag is set before the deadline passes.
    bool waitUntil(std::chrono::steady_clock::time_point deadline) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_set = false;
};
