/*
 * Tests the fake proxy that other tests rely on: a package handed to a Send* call is recorded,
 * given a scripted or default reply, and completed later through CompleteRequestEvent. Replies,
 * refusals and holding are set up before the send they are meant for. Completions come either from
 * a worker thread or as events posted to the caller's thread, depending on the mode. Tests either
 * collect them with the shared recorder, which also deletes the packages, or spy on a package and
 * delete it themselves. Refused, cancelled and shut-down packages must complete as well, once for
 * each send.
 */
#include "fakezelserverproxy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <mutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using LumeoTest::FakeZelServerProxy;
using C = OrinEnum::CommResults;
using P = OrinEnum::PackageResults;
using Mode = FakeZelServerProxy::CompletionMode;
using Reply = FakeZelServerProxy::Reply;

namespace {

// Makes a read request on the heap; whoever handles its completion deletes it. The low address
// doubles as an identifier in the recorded results, and together with 0x1302 it forms the register
// address, so low 5 gives 0x13020005.
PackageRequestReadData *newRead(const QString &key, ushort low, int length)
{
    return new PackageRequestReadData(key, 0xFE, 0, 0, 0, 0, 0x1302, low, 0, 1000, QString(), length);
}

// Counts completions per package and notes whether one ran inside a Send* call.
struct Completions
{
    // Raised by a test around its Send* calls. It is atomic because a completion may look at it
    // from another thread.
    std::atomic<bool> insideSend{false};
    std::atomic<int> ranInsideSend{0};
    // Guards the list, which is filled by completions and read by the test.
    std::mutex mutex;
    QList<QString> seen;

    // Must be called before the package is sent, or the completion could be missed. The context
    // object decides the thread: Qt runs the handler directly if the signal is emitted on the
    // context's thread and queues it there otherwise.
    void watch(PackageBase *package, QObject *context)
    {
        QObject::connect(package, &PackageBase::CompleteRequestEvent, context,
                         [this](void *, PackageBase *p) {
                             if (insideSend)
                                 ++ranInsideSend;
                             std::lock_guard<std::mutex> locker(mutex);
                             // The form is low address, communication result, package result,
                             // acknowledge code, data in hex. For example, "5:1/0/3:" is low
                             // address 5 with results 1 and 0, code 3 and no data.
                             seen << QStringLiteral("%1:%2/%3/%4:%5")
                                         .arg(p->getLowAddr())
                                         .arg(int(p->getCommResult()))
                                         .arg(int(p->getPackResult()))
                                         .arg(p->getAckCode())
                                         .arg(QString::fromLatin1(p->data().toHex()));
                             // The recorder owns the package from here on, so everything needed is
                             // read first. A test must not touch a watched package once it may
                             // have completed.
                             delete p;
                         });
    }
    QList<QString> list()
    {
        // Returns a copy made under the lock, so the caller can compare it while completions still
        // arrive.
        std::lock_guard<std::mutex> locker(mutex);
        return seen;
    }
};

} // namespace

// The receiver lives in a third thread, neither the test's nor the one that emits, so the
// completion has to be queued across to it.
TEST(FakeProxy, WorkerCompletionReachesAReceiverInAnotherThread)
{
    FakeZelServerProxy proxy;
    proxy.scriptReply(Reply::success(QByteArray::fromHex("01020304")));
    QThread receiverThread;
    receiverThread.start();
    QObject receiver;
    receiver.moveToThread(&receiverThread);

    std::atomic<QThread *> ranOn{nullptr};
    std::atomic<bool> done{false};
    // Needs no lock: it is written before done is set and read only after the receiver thread has
    // been waited for.
    QByteArray data;
    auto *read = newRead(QStringLiteral("dev"), 0x10, 4);
    // The handler deletes the package on the receiver thread, and a QObject should be deleted in
    // the thread it belongs to.
    read->moveToThread(&receiverThread);
    QObject::connect(read, &PackageBase::CompleteRequestEvent, &receiver,
                     [&](void *sender, PackageBase *p) {
                         ranOn = QThread::currentThread();
                         EXPECT_EQ(sender, &proxy);
                         EXPECT_TRUE(p->isPackageSuccess());
                         data = p->data();
                         delete p;
                         done = true;
                     });
    EXPECT_TRUE(proxy.SendRequestReadData(read));
    // Polls with a deadline, so a completion that never arrives fails the test instead of hanging
    // it.
    QDeadlineTimer deadline(5000);
    while (!done && !deadline.hasExpired())
        QThread::msleep(2);
    // Stops the thread before the assertion. ASSERT_TRUE returns on failure, and destroying a
    // QThread that is still running aborts the program.
    receiverThread.quit();
    receiverThread.wait();
    ASSERT_TRUE(done);
    EXPECT_EQ(ranOn.load(), &receiverThread);
    EXPECT_EQ(data.toHex(), QByteArray("01020304"));
    EXPECT_EQ(proxy.completedCount(), 1);
}

// A refusal is reported twice, by the false return value and by a completion, and the second must
// not come before the call has returned. Both delivery modes have to keep to this.
TEST(FakeProxy, RefusedSendCompletesOnceAfterSendReturned)
{
    for (Mode mode : {Mode::WorkerThread, Mode::PostedToCaller}) {
        FakeZelServerProxy proxy(mode);
        QObject receiver;
        Completions completions;
        // Only the first send is refused, so the second shows that the proxy goes back to normal.
        proxy.refuseNextSends(1);
        auto *refused = newRead(QStringLiteral("dev"), 1, 4);
        auto *accepted = newRead(QStringLiteral("dev"), 2, 4);
        completions.watch(refused, &receiver);
        completions.watch(accepted, &receiver);

        completions.insideSend = true;
        EXPECT_FALSE(proxy.SendRequestReadData(refused));
        EXPECT_TRUE(proxy.SendRequestReadData(accepted));
        // Nothing can have been delivered yet on this thread: no event loop ran.
        EXPECT_TRUE(completions.list().isEmpty());
        completions.insideSend = false;

        // The refused package counts as completed too, hence two.
        ASSERT_TRUE(proxy.waitForCompleted(2));
        QCoreApplication::processEvents();
        EXPECT_EQ(completions.ranInsideSend.load(), 0);
        // The refused read carries 7/9/255 and no data. The accepted one gets the default success,
        // with as many zero bytes as were asked for, here four.
        EXPECT_EQ(completions.list(),
                  (QList<QString>{QStringLiteral("1:7/9/255:"), QStringLiteral("2:1/0/0:00000000")}));
        EXPECT_EQ(proxy.pendingCount(), 0);
        // A refused send is still recorded as sent.
        EXPECT_EQ(proxy.sentCount(), 2);
    }
}

TEST(FakeProxy, PostedCompletionRunsOnTheCallersThread)
{
    FakeZelServerProxy proxy(Mode::PostedToCaller);
    auto *write = new PackageRequestWriteData(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0x1302, 0, 0,
                                              1000, QString(), false, QByteArray(2, '\1'), 2);
    // The spy watches the package itself, so no handler may delete it; the test does so at the
    // end.
    QSignalSpy spy(write, &PackageBase::CompleteRequestEvent);
    QThread *ranOn = nullptr;
    QObject::connect(write, &PackageBase::CompleteRequestEvent, write,
                     [&ranOn](void *, PackageBase *) { ranOn = QThread::currentThread(); });
    EXPECT_TRUE(proxy.SendRequestWriteData(write));
    // Still zero straight after the send, since a posted completion needs the event loop, which
    // spy.wait() runs.
    EXPECT_EQ(spy.count(), 0);
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(ranOn, QThread::currentThread());
    EXPECT_EQ(spy.count(), 1);
    delete write;
}

TEST(FakeProxy, ScriptedRepliesTakeTheirTurn)
{
    FakeZelServerProxy proxy;
    QObject receiver;
    Completions completions;
    proxy.setDefaultReply(Reply::failure(C::timeout, P::ok));
    // Applies only to high address 0x1302 with low address 5. It outlasts the first send to that
    // register, because the queued reply below is used up first.
    proxy.scriptReplyFor(0x13020005, Reply::success(QByteArray::fromHex("55")));
    proxy.scriptReply(Reply::failure(C::ok, P::ok, 3));
    const ushort lows[] = {5, 5, 6};
    for (ushort low : lows) {
        auto *read = newRead(QStringLiteral("dev"), low, 1);
        completions.watch(read, &receiver);
        proxy.SendRequestReadData(read);
    }
    ASSERT_TRUE(proxy.waitForCompleted(3));
    QList<QString> seen = completions.list();
    // Sorted so that the comparison does not depend on the order of delivery. The expected list is
    // therefore not in send order: the second send, "5:1/0/0:55", comes before the first,
    // "5:1/0/3:".
    std::sort(seen.begin(), seen.end());
    // The queued reply went to the first send, the register reply to the second, the
    // default to the rest; a failed reply without data leaves the data alone.
    EXPECT_EQ(seen, (QList<QString>{QStringLiteral("5:1/0/0:55"), QStringLiteral("5:1/0/3:"),
                                    QStringLiteral("6:5/0/0:")}));
    // These records keep the order of sending and can be read even though the watched packages are
    // deleted on completion.
    const QList<FakeZelServerProxy::SentRecord> sent = proxy.sentPackages();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent.at(0).kind, QStringLiteral("ReadData"));
    EXPECT_EQ(sent.at(0).registerAddress, 0x13020005u);
    EXPECT_EQ(sent.at(0).srcAddr, 0xFE);
    EXPECT_EQ(sent.at(0).dataLength, 1);
}

// Three held packages leave by two different ways, cancelling and releasing, and none may complete
// a second time when everything is cancelled at the end.
TEST(FakeProxy, HeldPackagesCompleteExactlyOnce)
{
    FakeZelServerProxy proxy;
    QObject receiver;
    Completions completions;
    // Set before the sends, so all three stay pending instead of being answered.
    proxy.setHoldCompletions(true);
    auto *a1 = newRead(QStringLiteral("A"), 1, 1);
    auto *a2 = newRead(QStringLiteral("A"), 2, 1);
    auto *b = newRead(QStringLiteral("B"), 3, 1);
    for (PackageBase *p : {static_cast<PackageBase *>(a1), static_cast<PackageBase *>(a2),
                           static_cast<PackageBase *>(b)}) {
        completions.watch(p, &receiver);
    }
    proxy.SendRequestReadData(a1);
    proxy.SendRequestReadData(a2);
    proxy.SendRequestReadData(b);
    EXPECT_EQ(proxy.pendingCount(), 3);

    EXPECT_TRUE(proxy.CancelServerSend(QStringLiteral("A"))); // direct, outside Send*
    // Cancelling device A completes its two packages before the call returns, in send order, and
    // leaves the one for device B pending.
    EXPECT_EQ(completions.list(), (QList<QString>{QStringLiteral("1:7/253/255:"),
                                                  QStringLiteral("2:7/253/255:")}));
    // Returns how many were released: only the package for B is left.
    EXPECT_EQ(proxy.releaseHeld(), 1);
    // The count covers the whole life of the proxy, so the two cancelled packages are included.
    ASSERT_TRUE(proxy.waitForCompleted(3));
    EXPECT_TRUE(proxy.CancelServerAllSend()); // nothing left to cancel
    QCoreApplication::processEvents();
    EXPECT_EQ(completions.list().size(), 3);
    EXPECT_EQ(completions.list().last(), QStringLiteral("3:1/0/0:00"));
    EXPECT_EQ(proxy.completedCount(), 3);
}

TEST(FakeProxy, ByValueCallsAndCombinations)
{
    FakeZelServerProxy proxy;
    QObject receiver;
    Completions completions;

    // Passed by value, so the proxy has no package object to complete. It returns false and is
    // recorded with a null package pointer.
    PackageRequestWriteMemData memory(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0x0E00, 0, 0, 1000,
                                      QString(), false, 8, 16);
    EXPECT_FALSE(proxy.SendRequestWriteMemData(memory));

    // This request and the write below are never sent themselves. Their text forms are joined with
    // "|" and parsed back into the packages of the combination.
    PackageRequestReadData read(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0x1302, 7, 0, 1000,
                                QString(), 2);
    PackageRequestWriteData write(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0x1302, 8, 0, 1000,
                                  QString(), false, QByteArray(2, '\1'), 2);
    PackageRequestCombination combination(2000, QStringLiteral("dev"));
    ASSERT_TRUE(combination.unCombinationPackageRequest(
        QStringLiteral("ReadData^") + read.makePackageRequest() + QStringLiteral("|writeData^")
        + write.makePackageRequest()));
    // The parsed packages are the ones that complete, so they are watched here before the
    // combination is sent.
    for (PackageBase *p : combination.packageList())
        completions.watch(p, &receiver);
    EXPECT_TRUE(proxy.SendCombinationRequest(combination));
    ASSERT_TRUE(proxy.waitForCompleted(2));
    QList<QString> seen = completions.list();
    std::sort(seen.begin(), seen.end());
    // The read of two bytes comes back as zeros, while the write keeps the payload it was created
    // with, 0101.
    EXPECT_EQ(seen, (QList<QString>{QStringLiteral("7:1/0/0:0000"), QStringLiteral("8:1/0/0:0101")}));

    auto *memRead = new PackageRequestReadMemData(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0x0E00, 9,
                                                  0, 1000, QString(), 4, 0);
    completions.watch(memRead, &receiver);
    // The memory read fails without any scripted refusal, and unlike the by-value write it still
    // completes, with the same 7/9/255 as a refused send.
    EXPECT_FALSE(proxy.SendRequestReadMemData(memRead));
    ASSERT_TRUE(proxy.waitForCompleted(3));
    EXPECT_EQ(completions.list().last(), QStringLiteral("9:7/9/255:"));

    const QList<FakeZelServerProxy::SentRecord> sent = proxy.sentPackages();
    // Four records: the memory write, the two parts of the combination at indexes 1 and 2, and the
    // memory read.
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent.at(0).kind, QStringLiteral("WriteMemData"));
    EXPECT_EQ(sent.at(0).package, nullptr);
    EXPECT_TRUE(sent.at(1).inCombination);
    EXPECT_EQ(sent.at(2).kind, QStringLiteral("WriteData"));
}

// QSignalSpy is not thread-safe: tests that spy use the posted mode, where everything
// arrives on the test's thread.
TEST(FakeProxy, SpecialRequestsWriteTheirResultAndComplete)
{
    FakeZelServerProxy proxy(Mode::PostedToCaller);
    auto *special = new SpecialPackageRequest(5, 60000, QStringLiteral("dev"));
    QSignalSpy spy(special, &PackageBase::CompleteRequestEvent);
    // Starts at a value that neither outcome writes, so a result left untouched would show.
    int result = -1;
    EXPECT_TRUE(proxy.SendStartRequestSpecialPacke(special, &result));
    // The result is there as soon as the call returns, before the completion is delivered.
    EXPECT_EQ(result, 1);
    ASSERT_TRUE(spy.wait(5000));
    proxy.refuseNextSends();
    // The same object can be sent again because nothing deletes it on completion. The first
    // completion has been waited for, so the second wait cannot pick it up.
    EXPECT_FALSE(proxy.SendEndRequestSpecialPacke(special, &result));
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(special->getPackResult(), P::sendError);
    delete special;
}

TEST(FakeProxy, ReadFileRepliesFillTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("gamma.bin"));
    FakeZelServerProxy proxy(Mode::PostedToCaller);
    proxy.scriptReply(Reply::success(QByteArray(1024, '\x2a')));
    auto *file = new PackageRequestReadFile(QStringLiteral("dev"), 0, 0, 1, 0, 0, 0x0E00, 0, 0,
                                            1000, QString(), 1024, path);
    QSignalSpy spy(file, &PackageBase::CompleteRequestEvent);
    EXPECT_TRUE(proxy.SendRequestReadFile(file));
    ASSERT_TRUE(spy.wait(5000));
    // Opened only after the completion, so the whole content must be on disk by the time the
    // signal arrives.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray(1024, '\x2a'));
    delete file;
}

TEST(FakeProxy, EquipmentAndRegistrationEvents)
{
    FakeZelServerProxy proxy(Mode::PostedToCaller);
    EquipmentInfo lan;
    lan.setDeviceKey(QStringLiteral("192.168.0.10:5200"));
    lan.setDeviceCount(2);
    lan.setModuleID(0x7102);
    // Its device count is left at the default of zero, so connecting must not put it into the
    // table.
    EquipmentInfo gone;
    gone.setDeviceKey(QStringLiteral("gone"));
    proxy.setScriptedEquipment({lan, gone});

    QSignalSpy begin(&proxy, &IZelServerBaseProxy::BeginConnectAllController);
    QSignalSpy complete(&proxy, &IZelServerBaseProxy::CompleteConnectAllController);
    // Shows whether the handler ran at all, as a real count cannot be negative.
    int countAtCompletion = -1;
    // Takes the count inside the signal, which proves that the table is already filled when
    // completion is announced. Looking after the wait would not show that order.
    QObject::connect(&proxy, &IZelServerBaseProxy::CompleteConnectAllController, &proxy,
                     [&](void *, EventArgs) { countAtCompletion = proxy.getEquipmentCount(); });
    EXPECT_TRUE(proxy.ConnectController());
    ASSERT_TRUE(complete.wait(5000));
    QCoreApplication::processEvents();
    ASSERT_EQ(begin.count(), 1);
    // Index 0 of the recorded arguments is the sender and index 1 the event arguments.
    EXPECT_EQ(begin.at(0).at(1).value<EventArgs>().getKind(), 15);
    EXPECT_EQ(complete.at(0).at(1).value<EventArgs>().getKind(), 11);
    EXPECT_EQ(countAtCompletion, 1);
    EquipmentInfo out;
    ASSERT_TRUE(proxy.equipmentTableValue(QStringLiteral("192.168.0.10:5200"), out));
    EXPECT_EQ(out.getModuleID(), 0x7102);

    // Created before the call so that the notification cannot be missed. The version and the
    // registered flag are available on return, while the signal follows through the event loop.
    QSignalSpy registered(&proxy, &IZelServerBaseProxy::NotifyRegisterEvent);
    QString version;
    EXPECT_TRUE(proxy.Register(QString(), &version, QStringLiteral("Lumeo")));
    EXPECT_EQ(version, QStringLiteral("4.1.43.0"));
    EXPECT_TRUE(proxy.isRegisted());
    EXPECT_EQ(proxy.ServerVer(), QStringLiteral("4.1.43.0"));
    ASSERT_TRUE(registered.wait(5000));

    QSignalSpy exclusive(&proxy, &IZelServerBaseProxy::signal_makeDeviceExclusive);
    bool flag = true;
    EXPECT_TRUE(proxy.makeDeviceExclusive(QStringLiteral("192.168.0.10:5200"), 1000, flag));
    ASSERT_TRUE(exclusive.wait(5000));
    EXPECT_TRUE(exclusive.at(0).at(1).toBool());
}

TEST(FakeProxy, ShutdownCompletesWhatIsPending)
{
    // The receiver and the recorder are declared outside the inner scope because the proxy still
    // completes a package while it is being destroyed.
    QObject receiver;
    Completions completions;
    {
        FakeZelServerProxy proxy;
        proxy.setHoldCompletions(true);
        auto *read = newRead(QStringLiteral("dev"), 4, 1);
        completions.watch(read, &receiver);
        proxy.SendRequestReadData(read);
        // Completes the held package with the cancelled result 7/253/255 before returning.
        proxy.Initalize();
        EXPECT_EQ(completions.list(), QList<QString>{QStringLiteral("4:7/253/255:")});
        auto *second = newRead(QStringLiteral("dev"), 5, 1);
        completions.watch(second, &receiver);
        // Still pending when the scope ends, so it is the destructor that has to complete it.
        proxy.SendRequestReadData(second);
    }
    EXPECT_EQ(completions.list().size(), 2);
    EXPECT_EQ(completions.list().last(), QStringLiteral("5:7/253/255:"));
}
