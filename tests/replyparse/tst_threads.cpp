// The parser's singleton and its results across threads.
#include "packettesthelpers.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <thread>

using namespace ReplyParseTest;
using namespace ReplyParse;

TEST(ReplyParseThreads, InstanceFromTwoThreadsIsOneObject)
{
    std::atomic<bool> go{false};
    PraseDataManager *seen[2] = {nullptr, nullptr};
    std::thread a([&] { while (!go) {} seen[0] = PraseDataManager::Instance(); });
    std::thread b([&] { while (!go) {} seen[1] = PraseDataManager::Instance(); });
    go = true;
    a.join();
    b.join();
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], PraseDataManager::Instance());
}

namespace {

// Receives results in its own thread and owns them, as the desktop's sync worker does.
class Receiver : public QObject
{
    Q_OBJECT
public:
    std::atomic<int> received{0};
    std::atomic<int> lastType{-1};
    std::atomic<bool> onOwnThread{false};

public slots:
    void take(ReplyParse::result_data *result)
    {
        onOwnThread = QThread::currentThread() == thread();
        lastType = result->type;
        delete result;
        ++received;
    }
};

} // namespace

TEST(ReplyParseThreads, ResultsCrossToAReceiverOnAnotherThread)
{
    QThread worker;
    Receiver receiver;
    receiver.moveToThread(&worker);
    worker.start();
    QObject::connect(PraseDataManager::Instance(), &PraseDataManager::signal_praseDataCompleted, &receiver,
                     &Receiver::take, Qt::QueuedConnection);

    std::thread producer([] {
        for (int i = 0; i < 50; ++i)
            PraseDataManager::Instance()->prasePacket(makePacket(0x13411000 + uint32_t(i), patternData(80)));
    });
    producer.join();
    for (int i = 0; i < 500 && receiver.received < 50; ++i)
        QThread::msleep(10);

    QObject::disconnect(PraseDataManager::Instance(), nullptr, &receiver, nullptr);
    worker.quit();
    worker.wait();
    EXPECT_EQ(receiver.received, 50);
    EXPECT_EQ(receiver.lastType, EN_DATA_TYPE_OSD_CONTROL);
    EXPECT_TRUE(receiver.onOwnThread);
}

#include "tst_threads.moc"
