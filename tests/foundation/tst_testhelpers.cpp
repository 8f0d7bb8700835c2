/*
 * Checks that the tests run inside a Qt application on the offscreen platform and that signals can
 * be observed within one thread and across two. Ticker is the emitter in both signal tests: a spy
 * records a direct emission at once, while a queued one arrives when the test thread processes its
 * events. No application object is created here, so one must exist before these tests start.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QSignalSpy>
#include <QThread>

#include <atomic>

namespace {

class Ticker : public QObject
{
    Q_OBJECT
public:
    void tick(int n) { emit ticked(n); }
signals:
    void ticked(int n);
};

} // namespace

TEST(TestHelpers, RunsInsideAQtApplication)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
}

TEST(TestHelpers, SignalSpyRecordsDirectEmissions)
{
    Ticker ticker;
    QSignalSpy spy(&ticker, &Ticker::ticked);
    ticker.tick(3);
    ticker.tick(5);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 5);
}

TEST(TestHelpers, QueuedSignalFromAnotherThreadReachesTheTestThread)
{
    Ticker ticker;
    QObject receiver;
    std::atomic<int> received{0};
    QObject::connect(&ticker, &Ticker::ticked, &receiver,
                     [&](int n) {
                         EXPECT_EQ(QThread::currentThread(), receiver.thread());
                         received = n;
                     },
                     Qt::QueuedConnection);
    // The spy records in the emitting thread, so its count is settled once the worker has been
    // waited for, unlike the queued delivery to the receiver.
    QSignalSpy spy(&ticker, &Ticker::ticked);

    QThread *worker = QThread::create([&] { ticker.tick(42); });
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    delete worker;
    // The emission may be over before any wait starts, so poll the queued delivery
    // instead of waiting for a new emission.
    for (int i = 0; i < 500 && received.load() == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(received.load(), 42);
}

#include "tst_testhelpers.moc"
