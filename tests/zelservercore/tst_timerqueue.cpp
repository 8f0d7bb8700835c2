// The timer queue: ids, heap order, growth, expiry sums, and the timer thread with
// callbacks that start and cancel timers.
#include "ctimer.h"
#include "msgsendthread.h"

#include <threadwait.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

void noop(int, void *) {}

CTimeValue at(int64_t sec, int64_t usec)
{
    CTimeValue value;
    value.sec = sec;
    value.usec = usec;
    return value;
}

// Records the ids that fire, in order, and lets the test wait for them.
struct FireLog
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> fired;

    static void record(int id, void *self)
    {
        auto *log = static_cast<FireLog *>(self);
        {
            std::lock_guard<std::mutex> lock(log->mutex);
            log->fired.push_back(id);
        }
        log->changed.notify_all();
    }
    bool waitFor(std::size_t count, std::chrono::milliseconds limit = std::chrono::milliseconds(3000))
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, limit, [&] { return fired.size() >= count; });
    }
    std::vector<int> ids()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return fired;
    }
};

} // namespace

TEST(TimerQueue, IdsStartAtOneAndACancelledIdIsHandedOutNext)
{
    CTimerQueue queue(64);
    EXPECT_EQ(queue.Schedule(1000, 0, noop, nullptr), 1);
    EXPECT_EQ(queue.Schedule(1000, 0, noop, nullptr), 2);
    EXPECT_EQ(queue.Schedule(1000, 0, noop, nullptr), 3);
    EXPECT_TRUE(queue.Cancel(2));
    EXPECT_FALSE(queue.Cancel(2));
    EXPECT_EQ(queue.Schedule(1000, 0, noop, nullptr), 2);
    EXPECT_EQ(queue.Schedule(1000, 0, noop, nullptr), 4);
    EXPECT_FALSE(queue.Cancel(0));
    EXPECT_FALSE(queue.Cancel(99));
}

TEST(TimerQueue, TheSixtyThirdPendingTimerGrowsTheHeapAndIdsStayUnique)
{
    CTimerQueue queue(64);
    std::vector<int> ids;
    for (int i = 0; i < 62; ++i)
        ids.push_back(queue.Schedule(1000, 0, noop, nullptr));
    EXPECT_EQ(queue.GetCapacity(), 64);
    ids.push_back(queue.Schedule(1000, 0, noop, nullptr));
    EXPECT_EQ(queue.GetCapacity(), 128);
    for (int i = 0; i < 10; ++i)
        ids.push_back(queue.Schedule(1000, 0, noop, nullptr));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 73);
    EXPECT_EQ(queue.GetCurSize(), 73);
}

TEST(TimerQueue, ExpiryIsStartPlusIntervalWithTheSecondCarried)
{
    struct Case
    {
        CTimeValue start;
        uint32_t intervalMs;
        CTimeValue expected;
    };
    const Case cases[] = {
        {at(10, 900000), 1500, at(12, 400000)},
        {at(10, 800000), 300, at(11, 100000)},
        {at(10, 0), 0, at(10, 0)},
        {at(0, 999999), 1, at(1, 999)},
    };
    for (const auto &c : cases) {
        const CTimeValue result = c.start.plusMilliseconds(c.intervalMs);
        EXPECT_EQ(result.sec, c.expected.sec) << c.intervalMs;
        EXPECT_EQ(result.usec, c.expected.usec) << c.intervalMs;
    }
}

TEST(TimerQueue, PopsInExpiryOrderAndEqualExpiriesFireAtTheSameTick)
{
    CTimerQueue queue(64);
    const int late = queue.ScheduleAt(at(20, 0), 0, 0, noop, nullptr);
    const int early = queue.ScheduleAt(at(10, 500), 0, 0, noop, nullptr);
    const int sameA = queue.ScheduleAt(at(15, 0), 0, 0, noop, nullptr);
    const int sameB = queue.ScheduleAt(at(15, 0), 0, 0, noop, nullptr);
    const int middle = queue.ScheduleAt(at(12, 0), 0, 0, noop, nullptr);

    std::vector<int> order;
    CTimerFire fire;
    while (queue.PopExpired(at(15, 0), fire)) {
        order.push_back(fire.id);
        queue.ReleaseFired(fire);
    }
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], early);
    EXPECT_EQ(order[1], middle);
    EXPECT_TRUE((order[2] == sameA && order[3] == sameB) || (order[2] == sameB && order[3] == sameA));
    EXPECT_EQ(queue.GetCurSize(), 1);
    ASSERT_TRUE(queue.PopExpired(at(20, 0), fire));
    EXPECT_EQ(fire.id, late);
}

TEST(TimerQueue, AFiringTimersIdIsNotReusedUntilItsCallbackReturned)
{
    CTimerQueue queue(64);
    const int fired = queue.ScheduleAt(at(1, 0), 0, 0, noop, nullptr);
    CTimerFire fire;
    ASSERT_TRUE(queue.PopExpired(at(1, 0), fire));
    // A timer started while the callback runs must not look like the firing one.
    const int during = queue.Schedule(1000, 0, noop, nullptr);
    EXPECT_NE(during, fired);
    EXPECT_FALSE(queue.Cancel(fired));
    queue.ReleaseFired(fire);
    EXPECT_EQ(queue.Schedule(1000, 0, noop, nullptr), fired);
}

TEST(Timer, CancelTimerOfZeroIsRefused)
{
    CTimer timer;
    EXPECT_EQ(timer.CancelTimer(0), -1);
    EXPECT_EQ(timer.CancelTimer(7), 0);
}

TEST(Timer, FiresInOrderOfExpiry)
{
    FireLog log;
    CTimer timer;
    ASSERT_TRUE(timer.Init());
    const int third = timer.SetTimer(90, 0, &FireLog::record, &log);
    const int first = timer.SetTimer(10, 0, &FireLog::record, &log);
    const int second = timer.SetTimer(50, 0, &FireLog::record, &log);
    ASSERT_TRUE(log.waitFor(3));
    EXPECT_EQ(log.ids(), (std::vector<int>{first, second, third}));
    EXPECT_EQ(timer.pendingCount(), 0);
    timer.Uninit();
}

namespace {
struct Chained
{
    CTimer *timer = nullptr;
    FireLog log;
    int startedInside = 0;
    int cancelTarget = 0;
    bool cancelled = false;

    static void startShorter(int id, void *self)
    {
        auto *chained = static_cast<Chained *>(self);
        chained->startedInside = chained->timer->SetTimer(5, 0, &FireLog::record, &chained->log);
        FireLog::record(id, &chained->log);
    }
    static void cancelOther(int id, void *self)
    {
        auto *chained = static_cast<Chained *>(self);
        chained->cancelled = chained->timer->CancelTimer(chained->cancelTarget) == 1;
        FireLog::record(id, &chained->log);
    }
};
} // namespace

TEST(Timer, ATimerStartedInACallbackWithAShorterIntervalFiresFirst)
{
    CTimer timer;
    Chained chained;
    chained.timer = &timer;
    ASSERT_TRUE(timer.Init());
    const int opener = timer.SetTimer(10, 0, &Chained::startShorter, &chained);
    const int longer = timer.SetTimer(300, 0, &FireLog::record, &chained.log);
    ASSERT_TRUE(chained.log.waitFor(3));
    EXPECT_EQ(chained.log.ids(), (std::vector<int>{opener, chained.startedInside, longer}));
    timer.Uninit();
}

TEST(Timer, ATimerCancelledDuringACallbackNeverFires)
{
    CTimer timer;
    Chained chained;
    chained.timer = &timer;
    ASSERT_TRUE(timer.Init());
    chained.cancelTarget = timer.SetTimer(60, 0, &FireLog::record, &chained.log);
    const int canceller = timer.SetTimer(10, 0, &Chained::cancelOther, &chained);
    const int witness = timer.SetTimer(120, 0, &FireLog::record, &chained.log);
    ASSERT_TRUE(chained.log.waitFor(2));
    EXPECT_TRUE(chained.cancelled);
    EXPECT_EQ(chained.log.ids(), (std::vector<int>{canceller, witness}));
    timer.Uninit();
}

// A reply timer is cancelled when its reply comes; the witness, due later, shows that
// the thread went past the cancelled timer's expiry without firing it.
TEST(Timer, ACancelledTimerNeverFiresAndASoonerOneStillWakesTheThread)
{
    FireLog log;
    CTimer timer;
    ASSERT_TRUE(timer.Init());
    const int witness = timer.SetTimer(150, 0, &FireLog::record, &log);
    const int cancelled = timer.SetTimer(40, 0, &FireLog::record, &log);
    EXPECT_EQ(timer.CancelTimer(cancelled), 1);
    // Started while the thread waits for the witness, and due before it.
    const int sooner = timer.SetTimer(20, 0, &FireLog::record, &log);
    ASSERT_TRUE(log.waitFor(2));
    EXPECT_EQ(log.ids(), (std::vector<int>{sooner, witness}));
    EXPECT_EQ(timer.pendingCount(), 0);
    timer.Uninit();
}

TEST(Timer, ConcurrentCancelsAndExpiriesNeitherLoseNorDoubleFire)
{
    FireLog log;
    CTimer timer;
    ASSERT_TRUE(timer.Init());
    std::vector<int> kept;
    std::atomic<int> cancelledCount{0};
    std::thread canceller;
    {
        std::vector<int> toCancel;
        for (int i = 0; i < 200; ++i) {
            const int id = timer.SetTimer(static_cast<uint32_t>(50 + i % 20), 0, &FireLog::record, &log);
            (i % 2 == 0 ? kept : toCancel).push_back(id);
        }
        canceller = std::thread([&timer, toCancel, &cancelledCount] {
            for (int id : toCancel)
                if (timer.CancelTimer(id) == 1)
                    ++cancelledCount;
        });
    }
    canceller.join();
    const std::size_t expected = 200 - static_cast<std::size_t>(cancelledCount.load());
    ASSERT_TRUE(log.waitFor(expected));
    EXPECT_TRUE(LumeoTest::Threads::holdsFor([&] { return log.ids().size() == expected; }, 50))
        << "no cancelled timer fires";
    auto ids = log.ids();
    EXPECT_EQ(ids.size(), expected);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    for (int id : kept)
        EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << id;
    timer.Uninit();
}

TEST(Timer, UninitReturnsWithTimersPending)
{
    FireLog log;
    CTimer timer;
    ASSERT_TRUE(timer.Init());
    timer.SetTimer(60000, 0, &FireLog::record, &log);
    timer.SetTimer(60000, -1, &FireLog::record, &log);
    const auto before = std::chrono::steady_clock::now();
    timer.Uninit();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_TRUE(log.ids().empty());
}

TEST(QueueSerialNumbers, TheFirstRecordGetsTwoAndTheNumbersWrapAfterOneMillion)
{
    // This process queues nothing else, so the counter is fresh.
    EXPECT_EQ(MsgSendThread::getMsgid(), 2u);
    uint64_t last = 2;
    uint64_t next = 0;
    while ((next = MsgSendThread::getMsgid()) != 1) {
        ASSERT_EQ(next, last + 1);
        last = next;
    }
    EXPECT_EQ(last, 1000001u);
    EXPECT_EQ(MsgSendThread::getMsgid(), 2u);
}
