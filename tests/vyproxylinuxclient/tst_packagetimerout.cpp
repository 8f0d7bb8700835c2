#include "func.h"
#include "packagetimerout.h"
#include "slots.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <qtwait.h>
#include <gtest/gtest.h>

#include <atomic>

using VYPROXY_LINUX_CLIENT::Func;
using VYPROXY_LINUX_CLIENT::PackageTimerOut;

namespace {

struct Counter
{
    std::atomic<int> hits{0};
    std::atomic<PackageTimerOut *> last{nullptr};
    void hit(PackageTimerOut *timer)
    {
        last.store(timer);
        ++hits;
    }
    void tick(bool) { ++hits; }
};

bool waitFor(const std::function<bool()> &pred, int ms = 3000)
{
    QDeadlineTimer deadline(ms);
    while (!pred() && !deadline.hasExpired())
        QThread::msleep(2);
    return pred();
}

PackageTimerOut *newTimer(Counter &counter, int interval)
{
    auto *timer = new PackageTimerOut();
    timer->setInterval(interval);
    timer->setCallback(new Func<Counter>(&counter, &Counter::hit, timer));
    return timer;
}

TEST(PackageTimerOut, RunningOutCallsBackExactlyOnce)
{
    for (int interval : {0, 30}) {
        SCOPED_TRACE(interval);
        Counter counter;
        PackageTimerOut *timer = newTimer(counter, interval);
        ASSERT_TRUE(timer->start());
        ASSERT_TRUE(waitFor([&]() { return counter.hits.load() == 1; }));
        EXPECT_TRUE(LumeoTest::holdsFor([&] { return counter.hits.load() == 1; }, 60))
            << "fired once; fired " << counter.hits.load() << " times";
        EXPECT_EQ(counter.last.load(), timer);
        delete timer;
    }
}

TEST(PackageTimerOut, StoppingOrDestroyingBeforeTheIntervalPreventsTheCallback)
{
    Counter counter;
    PackageTimerOut *stopped = newTimer(counter, 10000);
    ASSERT_TRUE(stopped->start());
    QThread::msleep(20);
    QElapsedTimer clock;
    clock.start();
    stopped->stop();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(stopped->isRunning());
    delete stopped;

    PackageTimerOut *destroyed = newTimer(counter, 10000);
    ASSERT_TRUE(destroyed->start());
    QThread::msleep(20);
    clock.restart();
    delete destroyed;
    EXPECT_LT(clock.elapsed(), 1000);

    // A negative interval waits for stop only; a stop before start still wins.
    PackageTimerOut *unbounded = newTimer(counter, -1);
    ASSERT_TRUE(unbounded->start());
    QThread::msleep(50);
    delete unbounded;
    PackageTimerOut *early = newTimer(counter, 0);
    early->stop();
    delete early;

    EXPECT_EQ(counter.hits.load(), 0);
}

TEST(BoundCallables, EqualWhenBoundToTheSameFunctionAndObject)
{
    Counter a;
    Counter b;
    Slots<Counter> first(&a, &Counter::tick);
    Slots<Counter> same(&a, &Counter::tick);
    Slots<Counter> other(&b, &Counter::tick);
    EXPECT_TRUE(first == same);
    EXPECT_FALSE(first == other);
    first();
    EXPECT_EQ(a.hits.load(), 1);

    Func<Counter> f1(&a, &Counter::hit, nullptr);
    Func<Counter> f2(&a, &Counter::hit, nullptr);
    Func<Counter> f3(&a, &Counter::hit, reinterpret_cast<PackageTimerOut *>(&b));
    EXPECT_TRUE(f1 == f2);
    EXPECT_FALSE(f1 == f3);
}

} // namespace
