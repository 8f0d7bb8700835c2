#include "msgthread.h"
#include "notifystruct.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUuid>

#include <qtwait.h>
#include <gtest/gtest.h>

#include <atomic>

namespace {

TEST(MsgThread, ATickerTicksUntilStoppedAndARunObjectNeverTicks)
{
    std::atomic<int> ticks{0};
    MsgThread ticker(10);
    QObject::connect(&ticker, &MsgThread::doInfo, [&](bool deleteThread) {
        EXPECT_FALSE(deleteThread);
        ++ticks;
    });
    ticker.start();
    QDeadlineTimer deadline(5000);
    while (ticks.load() < 3 && !deadline.hasExpired())
        QThread::msleep(5);
    ticker.setStop(true);
    ASSERT_TRUE(ticker.wait(2000));
    EXPECT_GE(ticks.load(), 3);
    const int stoppedAt = ticks.load();
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return ticks.load() == stoppedAt; }, 50))
        << "no tick after the stop; " << ticks.load() - stoppedAt << " came";

    std::atomic<int> calls{0};
    std::atomic<int> runTicks{0};
    MsgThread *runner = nullptr;
    runner = new MsgThread(10, new ThreadRunBase([&]() {
        if (++calls >= 5)
            runner->setStop(true);
    }));
    QObject::connect(runner, &MsgThread::doInfo, [&]() { ++runTicks; });
    runner->start();
    ASSERT_TRUE(runner->wait(2000));
    EXPECT_EQ(calls.load(), 5);
    EXPECT_EQ(runTicks.load(), 0);
    delete runner;
}

TEST(NotifyStruct, StartsWithAFreshIdAndNothingElse)
{
    NotifyStruct a;
    NotifyStruct b;
    EXPECT_FALSE(QUuid::fromString(a.getId()).isNull());
    EXPECT_NE(a.getId(), b.getId());
    EXPECT_TRUE(a.strinfo().isEmpty());
    EXPECT_TRUE(a.getByteArrayInfo().isEmpty());
    EXPECT_EQ(a.packe(), nullptr);
    EXPECT_EQ(a.reply(), nullptr);
    EXPECT_EQ(a.info(), nullptr);
    EXPECT_EQ(int(a.notify()), 0);
    EXPECT_EQ(int(a.sendID()), 0);
    EXPECT_EQ(a.replyType(), 0);
    EXPECT_EQ(a.wndHandle(), 0);
    EXPECT_EQ(a.getPId(), 0);
}

} // namespace
