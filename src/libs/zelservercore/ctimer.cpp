#include "ctimer.h"

#include "spdlogapplication.h"
#include "zel_tools.h"
#include "zellog.h"

#include <cstring>

#include <unistd.h>

CTimeValue CTimeValue::plusMilliseconds(uint32_t ms) const
{
    CTimeValue result;
    result.sec = sec + ms / 1000;
    result.usec = usec + static_cast<int64_t>(ms % 1000) * 1000;
    if (result.usec >= 1000000) {
        result.sec += 1;
        result.usec -= 1000000;
    }
    return result;
}

bool CTimeValue::isLaterThan(const CTimeValue &other) const
{
    return sec > other.sec || (sec == other.sec && usec > other.usec);
}

std::chrono::steady_clock::time_point CTimeValue::toTimePoint() const
{
    return std::chrono::steady_clock::time_point(std::chrono::seconds(sec) + std::chrono::microseconds(usec));
}

void GetTimeOfDay(CTimeValue &value)
{
    const auto since = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    value.sec = since.count() / 1000000;
    value.usec = since.count() % 1000000;
}

CMutexThreadBase::CMutexThreadBase(bool recursive)
{
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, recursive ? PTHREAD_MUTEX_RECURSIVE : PTHREAD_MUTEX_NORMAL);
    pthread_mutex_init(&m_mutex, &attr);
    pthread_mutexattr_destroy(&attr);
}

CMutexThreadBase::~CMutexThreadBase()
{
    pthread_mutex_destroy(&m_mutex);
}

int CMutexThreadBase::Lock()
{
    return pthread_mutex_lock(&m_mutex) == 0 ? 0 : -1;
}

int CMutexThreadBase::UnLock()
{
    return pthread_mutex_unlock(&m_mutex) == 0 ? 0 : -1;
}

int CMutexThreadBase::TryLock()
{
    return pthread_mutex_trylock(&m_mutex) == 0 ? 0 : -1;
}

namespace {
class QueueLock
{
public:
    explicit QueueLock(CMutexThreadBase &mutex) : m_mutex(mutex), m_locked(mutex.Lock() == 0) {}
    ~QueueLock()
    {
        if (m_locked)
            m_mutex.UnLock();
    }

private:
    CMutexThreadBase &m_mutex;
    bool m_locked;
};

// The console takes these lines only as far as it can at once: a console nobody reads
// must not hold up a stop that joins the timer (nor the exit that would flush them).
void consoleLine(const char *text)
{
    TZ::writeIfTaken(STDOUT_FILENO, text, std::strlen(text));
}
} // namespace

void CTimerNode::Set(int id, uint32_t intervalMs, int times, TimerCallback callback, void *userData)
{
    m_id = id;
    m_intervalMs = intervalMs;
    m_times = times;
    m_callback = callback;
    m_userData = userData;
}

CTimerQueue::CTimerQueue(int capacity)
    : m_capacity(capacity < 2 ? 2 : capacity)
    , m_heap(new CTimerNode *[m_capacity]())
    , m_idTable(new int[m_capacity])
{
    for (int i = 0; i < m_capacity; ++i)
        m_idTable[i] = -(i + 1);
}

CTimerQueue::~CTimerQueue()
{
    for (int i = 0; i < m_curSize; ++i)
        delete m_heap[i];
    delete[] m_heap;
    delete[] m_idTable;
}

int CTimerQueue::takeId()
{
    // The free list runs through the table; its end points at the capacity, which the
    // growth turns into the first new id.
    if (m_curSize + 2 >= m_capacity || m_nextFree >= m_capacity)
        GrowHeap();
    const int id = m_nextFree;
    m_nextFree = -m_idTable[id];
    return id;
}

void CTimerQueue::freeId(int id)
{
    m_idTable[id] = -m_nextFree;
    m_nextFree = id;
}

int CTimerQueue::Schedule(uint32_t intervalMs, int times, TimerCallback callback, void *userData)
{
    CTimeValue now;
    GetTimeOfDay(now);
    return ScheduleAt(now.plusMilliseconds(intervalMs), intervalMs, times, callback, userData);
}

int CTimerQueue::ScheduleAt(const CTimeValue &expiry, uint32_t intervalMs, int times, TimerCallback callback,
                            void *userData)
{
    QueueLock lock(m_lock);
    const int id = takeId();
    auto *node = new CTimerNode;
    node->Set(id, intervalMs, times, callback, userData);
    node->m_expiry = expiry;
    insert(node);
    return id;
}

void CTimerQueue::insert(CTimerNode *node)
{
    if (m_curSize + 2 >= m_capacity)
        GrowHeap();
    ReHeapUp(node, m_curSize);
    ++m_curSize;
}

void CTimerQueue::ReHeapUp(CTimerNode *node, int position)
{
    while (position > 0) {
        const int parent = (position - 1) / 2;
        if (!m_heap[parent]->m_expiry.isLaterThan(node->m_expiry))
            break;
        m_heap[position] = m_heap[parent];
        m_idTable[m_heap[position]->m_id] = position;
        position = parent;
    }
    m_heap[position] = node;
    m_idTable[node->m_id] = position;
}

void CTimerQueue::ReHeapDown(CTimerNode *node, int position)
{
    int child = 2 * position + 1;
    while (child < m_curSize) {
        if (child + 1 < m_curSize && m_heap[child]->m_expiry.isLaterThan(m_heap[child + 1]->m_expiry))
            ++child;
        if (!node->m_expiry.isLaterThan(m_heap[child]->m_expiry))
            break;
        m_heap[position] = m_heap[child];
        m_idTable[m_heap[position]->m_id] = position;
        position = child;
        child = 2 * position + 1;
    }
    m_heap[position] = node;
    m_idTable[node->m_id] = position;
}

CTimerNode *CTimerQueue::removeAt(int position)
{
    CTimerNode *removed = m_heap[position];
    --m_curSize;
    if (position != m_curSize) {
        CTimerNode *last = m_heap[m_curSize];
        m_heap[m_curSize] = nullptr;
        const int parent = (position - 1) / 2;
        if (position == 0 || !m_heap[parent]->m_expiry.isLaterThan(last->m_expiry))
            ReHeapDown(last, position);
        else
            ReHeapUp(last, position);
    } else {
        m_heap[position] = nullptr;
    }
    return removed;
}

void CTimerQueue::GrowHeap()
{
    const int oldCapacity = m_capacity;
    const int newCapacity = oldCapacity + 64;
    auto *heap = new CTimerNode *[newCapacity]();
    auto *table = new int[newCapacity];
    for (int i = 0; i < oldCapacity; ++i) {
        heap[i] = m_heap[i];
        table[i] = m_idTable[i];
    }
    for (int i = oldCapacity; i < newCapacity; ++i)
        table[i] = -(i + 1);
    delete[] m_heap;
    delete[] m_idTable;
    m_heap = heap;
    m_idTable = table;
    m_capacity = newCapacity;
}

bool CTimerQueue::Cancel(int id)
{
    QueueLock lock(m_lock);
    if (id < 1 || id >= m_capacity)
        return false;
    const int position = m_idTable[id];
    if (position < 0 || position >= m_curSize || m_heap[position]->m_id != id)
        return false;
    CTimerNode *node = removeAt(position);
    freeId(id);
    delete node;
    return true;
}

int CTimerQueue::ReSchedule(CTimerNode *node)
{
    QueueLock lock(m_lock);
    if (!node || node->m_id < 1 || node->m_id >= m_capacity)
        return 0;
    const int position = m_idTable[node->m_id];
    if (position < 0 || position >= m_curSize || m_heap[position] != node)
        return 0;
    removeAt(position);
    insert(node);
    return node->m_id;
}

CTimerNode *CTimerQueue::Get(int position)
{
    QueueLock lock(m_lock);
    if (position < 0 || position >= m_curSize)
        return nullptr;
    return m_heap[position];
}

int CTimerQueue::GetCurSize()
{
    QueueLock lock(m_lock);
    return m_curSize;
}

int CTimerQueue::GetCapacity()
{
    QueueLock lock(m_lock);
    return m_capacity;
}

bool CTimerQueue::NextExpiry(CTimeValue &expiry)
{
    QueueLock lock(m_lock);
    if (m_curSize == 0)
        return false;
    expiry = m_heap[0]->m_expiry;
    return true;
}

bool CTimerQueue::PopExpired(const CTimeValue &now, CTimerFire &fire)
{
    QueueLock lock(m_lock);
    if (m_curSize == 0 || m_heap[0]->m_expiry.isLaterThan(now))
        return false;
    CTimerNode *node = m_heap[0];
    fire.id = node->m_id;
    fire.callback = node->m_callback;
    fire.userData = node->m_userData;
    fire.repeating = node->m_times == -1;
    if (fire.repeating) {
        node->m_expiry = now.plusMilliseconds(node->m_intervalMs);
        removeAt(0);
        insert(node);
    } else {
        removeAt(0);
        m_idTable[node->m_id] = kInFlight;
        delete node;
    }
    return true;
}

void CTimerQueue::ReleaseFired(const CTimerFire &fire)
{
    QueueLock lock(m_lock);
    if (!fire.repeating && fire.id >= 1 && fire.id < m_capacity && m_idTable[fire.id] == kInFlight)
        freeId(fire.id);
}

CTimer::CTimer() = default;

CTimer::~CTimer()
{
    Uninit();
}

bool CTimer::Init()
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    if (m_thread.joinable())
        return true;
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_exit = false;
    }
    try {
        m_thread = std::thread(&CTimer::Run, this);
    } catch (const std::system_error &e) {
        ZEL_LOG_ERROR("CTimerSession::Open(), pthread_create() failed! err=%d,threadid:%s", e.code().value(),
                      ZEL_TOOLS::getCurrentThreadIdOfString().c_str());
        return false;
    }
    return true;
}

void CTimer::Uninit()
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_exit = true;
    }
    m_wakeCond.notify_all();
    consoleLine("wait m_hThr begin...\n");
    // Stopped from inside a callback: the loop ends by itself, the owner joins later.
    if (m_thread.get_id() == std::this_thread::get_id())
        return;
    m_thread.join();
    consoleLine("wait m_hThr emd...\n");
}

int CTimer::SetTimer(uint32_t intervalMs, int times, TimerCallback callback, void *userData)
{
    const int id = m_queue.Schedule(intervalMs, times, callback, userData);
    CTimeValue earliest;
    if (!m_queue.NextExpiry(earliest))
        return id;
    bool sooner = false;
    {
        // The thread looks at the queue again before it waits; while it waits, only a
        // timer due before its wake-up time needs it earlier (reply timers, started for
        // every frame and almost always cancelled, then never wake it).
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        sooner = m_waiting && (m_waitForever || m_waitUntil.isLaterThan(earliest));
        if (sooner)
            m_changed = true;
    }
    if (sooner)
        m_wakeCond.notify_all();
    return id;
}

int CTimer::CancelTimer(int id)
{
    if (id == 0)
        return -1;
    return m_queue.Cancel(id) ? 1 : 0;
}

void CTimer::Run()
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    while (!m_exit) {
        CTimeValue next;
        m_waiting = true;
        m_waitForever = !m_queue.NextExpiry(next);
        m_waitUntil = next;
        if (!m_waitForever)
            m_wakeCond.wait_until(lock, next.toTimePoint(), [this] { return m_exit || m_changed; });
        else
            m_wakeCond.wait(lock, [this] { return m_exit || m_changed; });
        m_waiting = false;
        m_changed = false;
        if (m_exit)
            break;
        lock.unlock();
        CTimeValue now;
        GetTimeOfDay(now);
        CTimerFire fire;
        while (m_queue.PopExpired(now, fire)) {
            if (fire.callback)
                fire.callback(fire.id, fire.userData);
            m_queue.ReleaseFired(fire);
            {
                std::lock_guard<std::mutex> check(m_wakeMutex);
                if (m_exit)
                    break;
            }
        }
        lock.lock();
    }
}
