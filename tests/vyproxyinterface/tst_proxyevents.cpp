#include "fakezelserverproxy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <mutex>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using LumeoTest::FakeZelServerProxy;

namespace {

// A receiver living in a thread of its own that records what reaches it.
class ThreadedReceiver
{
public:
    ThreadedReceiver()
    {
        m_thread.start();
        m_object.moveToThread(&m_thread);
    }
    ~ThreadedReceiver()
    {
        m_thread.quit();
        m_thread.wait();
    }
    QObject *context() { return &m_object; }
    QThread *thread() { return &m_thread; }

    void record(const QString &what)
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_seen << what;
        if (QThread::currentThread() != &m_thread)
            m_seen << QStringLiteral("WRONG THREAD");
    }
    QStringList seen() const
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        return m_seen;
    }
    bool waitFor(int count, int timeoutMs = 5000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (seen().size() < count && !deadline.hasExpired())
            QThread::msleep(2);
        return seen().size() >= count;
    }

private:
    QThread m_thread;
    QObject m_object;
    mutable std::mutex m_mutex;
    QStringList m_seen;
};

} // namespace

TEST(ProxyEvents, EventArgumentDefaults)
{
    EXPECT_EQ(EventArgs().getKind(), 15);
    const EventArgs eleven = 11;
    EXPECT_EQ(eleven.getKind(), 11);
    EXPECT_EQ(NotifyRegisterEventArgs(QStringLiteral("why")).ErrInfo(), QStringLiteral("why"));
    CompletePackageRequestEventArgs args;
    EXPECT_EQ(args.Request(), nullptr);
}

TEST(ProxyEvents, ReadPackageByValueArrivesIntactInAnotherThread)
{
    FakeZelServerProxy proxy;
    ThreadedReceiver receiver;
    QObject::connect(&proxy, &IZelServerBaseProxy::signal_deviceAutoReport, receiver.context(),
                     [&receiver](void *, PackageRequestReadData pack) {
                         receiver.record(QStringLiteral("%1 %2 %3 %4 %5")
                                             .arg(pack.getSerialNum())
                                             .arg(pack.getDeviceKey())
                                             .arg(pack.registerAddress(), 8, 16, QLatin1Char('0'))
                                             .arg(pack.getReplyDataLength())
                                             .arg(QString::fromLatin1(pack.data().toHex())));
                     });
    {
        PackageRequestReadData report(QStringLiteral("192.168.0.10:5200"), 0, 0xFE, 0, 0, 0,
                                      0x1800, 0x0004, 0, 0, QString(), 0);
        report.setSerialNum(321);
        report.setData(QByteArray::fromHex("0a0b0c"));
        proxy.deviceAutoReportEvent(&proxy, report);
    } // the emitter's copy is gone before the receiver runs
    ASSERT_TRUE(receiver.waitFor(1));
    EXPECT_EQ(receiver.seen(), QStringList{QStringLiteral("321 192.168.0.10:5200 18000004 3 0a0b0c")});
}

TEST(ProxyEvents, EveryForwardingEventCrossesThreads)
{
    FakeZelServerProxy proxy;
    ThreadedReceiver receiver;
    QObject *ctx = receiver.context();
    auto *r = &receiver;
    PackageRequestWriteData package;
    const auto q = Qt::QueuedConnection;
    using I = IZelServerBaseProxy;
    QObject::connect(&proxy, &I::BroadcastBeginRequestEvent, ctx, [r, &package](void *, BeginPackageRequestEventArgs e) {
        r->record(e.Request() == &package ? QStringLiteral("begin") : QStringLiteral("begin?"));
    }, q);
    QObject::connect(&proxy, &I::BroadcastRecvedReplyEvent, ctx, [r, &package](void *, CompletePackageRequestEventArgs e) {
        r->record(e.Request() == &package ? QStringLiteral("reply") : QStringLiteral("reply?"));
    }, q);
    QObject::connect(&proxy, &I::NotifyRegisterEvent, ctx, [r](void *, NotifyRegisterEventArgs e) { r->record(QStringLiteral("register ") + e.ErrInfo()); }, q);
    QObject::connect(&proxy, &I::NotifyRegisterErrEvent, ctx, [r](void *, NotifyRegisterErrorEventArgs e) { r->record(QStringLiteral("registerErr ") + e.ErrInfo()); }, q);
    QObject::connect(&proxy, &I::NotifyUnRegisterEvent, ctx, [r](void *, NotifyRegisterEventArgs e) { r->record(QStringLiteral("unregister ") + e.ErrInfo()); }, q);
    QObject::connect(&proxy, &I::BeginConnectEquipment, ctx, [r](void *, ConnectEquipmentEventArgs e) { r->record(QStringLiteral("beginOne ") + e.PortNam()); }, q);
    QObject::connect(&proxy, &I::CompleteConnectEquipment, ctx, [r](void *, ConnectEquipmentEventArgs e) { r->record(QStringLiteral("completeOne ") + e.PortNam()); }, q);
    QObject::connect(&proxy, &I::BeginConnectAllController, ctx, [r](void *, EventArgs e) { r->record(QStringLiteral("beginAll %1").arg(e.getKind())); }, q);
    QObject::connect(&proxy, &I::CompleteConnectAllController, ctx, [r](void *, EventArgs e) { r->record(QStringLiteral("completeAll %1").arg(e.getKind())); }, q);
    QObject::connect(&proxy, &I::EquipmentChangeEvent, ctx, [r](void *, EventArgs e) { r->record(QStringLiteral("change %1").arg(e.getKind())); }, q);
    QObject::connect(&proxy, &I::subcribeHardwareChangeEvent, ctx, [r](void *, EventArgs e) { r->record(QStringLiteral("subscribe %1").arg(e.getKind())); }, q);
    QObject::connect(&proxy, &I::signal_autoReportAllEquipment, ctx, [r](void *, EventArgs e) { r->record(QStringLiteral("autoReport %1").arg(e.getKind())); }, q);
    QObject::connect(&proxy, &I::signal_makeDeviceExclusive, ctx, [r](void *, bool b) { r->record(QStringLiteral("exclusive %1").arg(b)); }, q);
    QObject::connect(&proxy, &I::signal_enableLocalServerHLHT, ctx, [r](void *, bool b) { r->record(QStringLiteral("hlht %1").arg(b)); }, q);

    BeginPackageRequestEventArgs begin;
    begin.setRequest(&package);
    CompletePackageRequestEventArgs reply;
    reply.setRequest(&package);
    proxy.CallBackBroadcastBeginRequestEvent(&proxy, begin);
    proxy.CallBackBroadcastRecvedReplyEvent(&proxy, reply);
    proxy.CallBackNotifyRegisterEvent(&proxy, NotifyRegisterEventArgs(QStringLiteral("text")));
    proxy.CallBackNotifyRegisterErrEvent(&proxy, NotifyRegisterErrorEventArgs(QStringLiteral("bad")));
    proxy.CallBackNotifyUnRegisterEvent(&proxy, NotifyRegisterEventArgs(QStringLiteral("bye")));
    proxy.CallBackBeginConnectEquipment(&proxy, ConnectEquipmentEventArgs(QStringLiteral("p1")));
    proxy.CallBackCompleteConnectEquipment(&proxy, ConnectEquipmentEventArgs(QStringLiteral("p1")));
    proxy.CallBackBeginConnectAllController(&proxy, EventArgs());
    proxy.CallBackCompleteConnectAllController(&proxy, 11);
    proxy.CallBackEquipmentChangeEvent(&proxy, 13);
    proxy.CallBackSubcribeHardwareChangeEvent(&proxy, 4);
    proxy.autoReportAllEquipmentEvent(&proxy, 13);
    proxy.makeDeviceExclusiveEvent(&proxy, true);
    proxy.enableLocalServerHLHTEvent(&proxy, false);

    ASSERT_TRUE(receiver.waitFor(14));
    const QStringList expected = {
        QStringLiteral("begin"),          QStringLiteral("reply"),
        QStringLiteral("register text"),  QStringLiteral("registerErr bad"),
        QStringLiteral("unregister bye"), QStringLiteral("beginOne p1"),
        QStringLiteral("completeOne p1"), QStringLiteral("beginAll 15"),
        QStringLiteral("completeAll 11"), QStringLiteral("change 13"),
        QStringLiteral("subscribe 4"),    QStringLiteral("autoReport 13"),
        QStringLiteral("exclusive 1"),    QStringLiteral("hlht 0"),
    };
    EXPECT_EQ(receiver.seen(), expected);
}

TEST(ProxyEvents, PackageThroughAQueuedConnectionKeepsItsFields)
{
    // A completion carries the package pointer; the receiver in another thread reads what
    // the sender wrote before emitting.
    ThreadedReceiver receiver;
    auto *package = new PackageRequestReadData(QStringLiteral("k"), 0, 0, 0, 0, 0, 0x1302, 0, 0,
                                               1000, QStringLiteral("tag"), 2);
    package->moveToThread(receiver.thread()); // deleted where it lives
    QObject::connect(package, &PackageBase::CompleteRequestEvent, receiver.context(),
                     [&receiver](void *, PackageBase *p) {
                         receiver.record(QStringLiteral("%1 %2 %3").arg(p->getTag())
                                             .arg(QString::fromLatin1(p->data().toHex()))
                                             .arg(int(p->getCommResult())));
                         delete p;
                     });
    std::thread sender([package] {
        package->setData(QByteArray::fromHex("beef"));
        package->setCommResult(OrinEnum::CommResults::timeout);
        emit package->CompleteRequestEvent(nullptr, package);
    });
    sender.join();
    ASSERT_TRUE(receiver.waitFor(1));
    EXPECT_EQ(receiver.seen(), QStringList{QStringLiteral("tag beef 5")});
}
