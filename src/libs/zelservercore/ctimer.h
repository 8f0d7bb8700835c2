#pragma once

#include "zelservercore_global.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// The core's timer component: one thread per CTimer fires the callbacks of expired
// timers, which wait in a binary min-heap with an id table (start, re-arm and cancel
// are logarithmic).
// Times come from the steady clock: a step of the wall clock must not stall or fire the
// reply timers of every port.

// Seconds and microseconds of the steady clock.
struct ZELSERVERCORE_EXPORT CTimeValue
{
    int64_t sec = 0;
    int64_t usec = 0;

    // This time plus a number of milliseconds, normalised.
    CTimeValue plusMilliseconds(uint32_t ms) const;
    bool isLaterThan(const CTimeValue &other) const;
    std::chrono::steady_clock::time_point toTimePoint() const;
};

ZELSERVERCORE_EXPORT void GetTimeOfDay(CTimeValue &value);

using TimerCallback = void (*)(int timerId, void *userData);

// Lock wrappers over a system mutex.
class ZELSERVERCORE_EXPORT CMutexThreadBase
{
public:
    virtual ~CMutexThreadBase();
    CMutexThreadBase(const CMutexThreadBase &) = delete;
    CMutexThreadBase &operator=(const CMutexThreadBase &) = delete;

    int Lock();
    int UnLock();
    int TryLock();

protected:
    explicit CMutexThreadBase(bool recursive);

private:
    pthread_mutex_t m_mutex;
};

class ZELSERVERCORE_EXPORT CMutexThread : public CMutexThreadBase
{
public:
    CMutexThread() : CMutexThreadBase(false) {}
};

class ZELSERVERCORE_EXPORT CMutexThreadRecursive : public CMutexThreadBase
{
public:
    CMutexThreadRecursive() : CMutexThreadBase(true) {}
};

// One scheduled timer; owned by its queue.
class ZELSERVERCORE_EXPORT CTimerNode
{
public:
    void Set(int id, uint32_t intervalMs, int times, TimerCallback callback, void *userData);
    int GetTimerId() const { return m_id; }
    int GetTimes() const { return m_times; }

    int m_id = 0;
    int m_times = 0; // -1 repeats for ever, anything else fires once
    CTimeValue m_expiry;
    uint32_t m_intervalMs = 0;
    TimerCallback m_callback = nullptr;
    void *m_userData = nullptr;
};

// What the timer thread calls, copied out of the queue under its lock so that no node
// is touched while a callback runs.
struct ZELSERVERCORE_EXPORT CTimerFire
{
    int id = 0;
    bool repeating = false;
    TimerCallback callback = nullptr;
    void *userData = nullptr;
};

// The heap of pending timers. Id 0 is never handed out and means "no timer" to callers.
// Thread-safe: every operation takes the queue's recursive lock.
class ZELSERVERCORE_EXPORT CTimerQueue
{
public:
    explicit CTimerQueue(int capacity = 64);
    ~CTimerQueue();
    CTimerQueue(const CTimerQueue &) = delete;
    CTimerQueue &operator=(const CTimerQueue &) = delete;

    int Schedule(uint32_t intervalMs, int times, TimerCallback callback, void *userData);
    // Starts a timer whose expiry is given (for tests of the ordering).
    int ScheduleAt(const CTimeValue &expiry, uint32_t intervalMs, int times, TimerCallback callback,
                   void *userData);
    bool Cancel(int id);
    int ReSchedule(CTimerNode *node);
    CTimerNode *Get(int position);
    int GetCurSize();
    int GetCapacity();

    // The expiry of the earliest timer; false when none is pending.
    bool NextExpiry(CTimeValue &expiry);
    // Takes the earliest timer when it has expired at `now`: a one-shot timer leaves the
    // heap (its id stays reserved until ReleaseFired), a repeating one is re-armed.
    bool PopExpired(const CTimeValue &now, CTimerFire &fire);
    // Frees the id of a one-shot timer whose callback has returned. Keeping the id until
    // then means a timer started during the callback never gets the firing timer's id,
    // so a callback comparing ids cannot mistake itself for the new timer.
    void ReleaseFired(const CTimerFire &fire);

private:
    int takeId();
    void freeId(int id);
    void insert(CTimerNode *node);
    CTimerNode *removeAt(int position);
    void ReHeapUp(CTimerNode *node, int position);
    void ReHeapDown(CTimerNode *node, int position);
    void GrowHeap();

    static constexpr int kInFlight = -0x7fffffff;

    int m_capacity;
    int m_curSize = 0;
    CTimerNode **m_heap;
    int *m_idTable;
    int m_nextFree = 1;
    CMutexThreadRecursive m_lock;
};

// One timer thread with its queue. Init starts the thread, Uninit stops and joins it;
// callbacks run on that thread with no timer lock held, one after another, and may
// start or cancel timers of the same CTimer.
class ZELSERVERCORE_EXPORT CTimer
{
public:
    CTimer();
    ~CTimer();
    CTimer(const CTimer &) = delete;
    CTimer &operator=(const CTimer &) = delete;

    bool Init();
    void Uninit();
    int SetTimer(uint32_t intervalMs, int times, TimerCallback callback, void *userData);
    int CancelTimer(int id);
    int pendingCount() { return m_queue.GetCurSize(); }

private:
    void Run();

    CTimerQueue m_queue{64};
    std::thread m_thread;
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeCond;
    bool m_changed = false;
    bool m_exit = false;
    // What the thread waits for, guarded by the wake mutex.
    bool m_waiting = false;
    bool m_waitForever = false;
    CTimeValue m_waitUntil;
    std::mutex m_lifeMutex;
};
