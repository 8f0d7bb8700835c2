#pragma once

#include "zelservercore_global.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class PollWaiter;

// The device heartbeat: every cycle it looks at each device on the server's own links;
// one silent for longer than its time-out gets a connection check, and one still silent
// after the configured number of checks is removed (its port is then found again by
// the enumerators when it comes back). The per-device fields live in the registry.
// One per process through instance(), never destroyed; tests make their own with short
// periods. One thread; init/unInit come from the core start and stop.
class ZELSERVERCORE_EXPORT CheckDeviceConnection
{
public:
    static constexpr uint64_t kCyclePeriodMs = 3000;
    static constexpr uint64_t kPauseAfterTimedOutMs = 1000;

    explicit CheckDeviceConnection(uint64_t cyclePeriodMs = kCyclePeriodMs,
                                   uint64_t pauseAfterTimedOutMs = kPauseAfterTimedOutMs);
    ~CheckDeviceConnection();
    CheckDeviceConnection(const CheckDeviceConnection &) = delete;
    CheckDeviceConnection &operator=(const CheckDeviceConnection &) = delete;

    static CheckDeviceConnection *instance();

    bool init();
    void unInit();
    // One cycle over the registry.
    void subRun();

private:
    void CheckDevConnectionFunc();

    const uint64_t m_cyclePeriodMs;
    const uint64_t m_pauseMs;
    std::atomic<uint64_t> m_maxCheckCount{1};
    std::atomic<uint64_t> m_onlineIntervalMs{10000};
    std::unique_ptr<PollWaiter> m_waiter;
    std::mutex m_threadMutex;
    std::thread m_thread;
};
