#pragma once

#include "izelserverbaseproxy.h"

#include <QHash>
#include <QList>
#include <QVector>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

class QThread;

namespace LumeoTest {

// A threaded stand-in for the device-access server proxy, for the tests of every
// library that sends request packages. It keeps the package contract of the real
// relay client:
// - each package handed to a Send* call is recorded and completed exactly once
//   (CompleteRequestEvent, sender = this fake), never inside the Send* call;
// - completions come from the fake's own worker thread (CompletionMode::WorkerThread,
//   the default, like the relay client's reply thread) or are posted to the package's
//   thread (CompletionMode::PostedToCaller);
// - a refused send returns false and still completes, later, with communication
//   result 7, package result 9 (sendError) and ack 255;
// - the by-value calls work on copies that never complete; the packages a
//   combination lists complete one by one;
// - Initalize(), CancelServerAllSend(), CancelServerSend(key) and the destructor
//   complete what is still pending (7 / 253 "cancel") directly on the calling thread.
//
// Scripting a reply (first match wins):
//   setResponder(fn)            fn(package) decides every reply;
//   scriptReply(reply)          queue: the next send takes the front reply;
//   scriptReplyFor(addr, reply) every send to that 32-bit register address;
//   setDefaultReply(reply)      everything else (default: success).
// A Reply carries the three results, optional data (a read-data package takes it with
// setData; a read-file package writes it to its file; without data a successful read
// gets replyDataLength zero bytes), a delay and a refuse flag. refuseNextSends(n)
// refuses the next n sends whatever the script says.
// setHoldCompletions(true) keeps packages pending until releaseHeld() or a cancel; a
// Reply with hold set does so for itself alone.
//
// Equipment and events: setScriptedEquipment(list) is what ConnectController()
// publishes: BeginConnectAllController (kind 15), the table replaced, then
// CompleteConnectAllController (kind 11). ConnectController(key) emits
// BeginConnectEquipment / CompleteConnectEquipment around updating that key's entry.
// Register() sets the registered flag and version and emits NotifyRegisterEvent;
// makeDeviceExclusive() answers with signal_makeDeviceExclusive. These events are
// delivered like completions (worker thread or posted). deliver(fn) runs any code the
// same way, e.g. deliver([&]{ fake.deviceAutoReportEvent(&fake, pack); }).
//
// Threads: create, script and send from one thread (the test's); the inspection
// calls (sentPackages, completedCount, ...) may be used from any thread. In the worker
// mode signals are emitted on the worker thread: receive them through objects of the
// test's thread (queued) and waitForCompleted(); QSignalSpy, which is not thread-safe,
// belongs with the posted mode.
class FakeZelServerProxy : public IZelServerBaseProxy
{
    Q_OBJECT
public:
    enum class CompletionMode { WorkerThread, PostedToCaller };

    struct Reply
    {
        OrinEnum::CommResults commResult = OrinEnum::CommResults::ok;
        OrinEnum::PackageResults packResult = OrinEnum::PackageResults::ok;
        uint ackCode = 0;
        std::optional<QByteArray> data;
        int delayMs = 0;
        bool refuse = false;
        bool hold = false; // kept pending like setHoldCompletions(true), for this reply only

        static Reply success(const QByteArray &bytes = QByteArray());
        static Reply failure(OrinEnum::CommResults comm, OrinEnum::PackageResults pack,
                             uint ack = 0);
        static Reply refused();
    };

    // A snapshot of one package as it was handed over; `package` identifies it but must
    // not be used once it has completed.
    struct SentRecord
    {
        QString kind; // "ReadData", "ReadFile", "ReadMemData", "WriteData", "WriteFile",
                      // "WriteMemData", "Special", "SpecialEnd"
        const PackageBase *package = nullptr;
        quint64 serialNum = 0;
        QString deviceKey;
        quint32 registerAddress = 0;
        int deviceType = 0;
        int srcAddr = 0;
        int desAddr = 0;
        int portAddr = 0;
        int scanBoardAddr = 0;
        int timeout = 0;
        int dataLength = 0; // getDataLength()
        QByteArray data;
        QString fileNameWithPath;
        bool inCombination = false;
    };

    explicit FakeZelServerProxy(CompletionMode mode = CompletionMode::WorkerThread);
    ~FakeZelServerProxy() override;

    void setCompletionMode(CompletionMode mode);
    CompletionMode completionMode() const;

    void setDefaultReply(const Reply &reply);
    void scriptReply(const Reply &reply);
    void scriptReplyFor(quint32 registerAddress, const Reply &reply);
    void setResponder(std::function<Reply(const PackageBase &)> responder);
    void refuseNextSends(int count = 1);
    void setHoldCompletions(bool hold);
    int releaseHeld(); // number of packages released

    void setScriptedEquipment(const QList<EquipmentInfo> &equipment);
    void setServerVersion(const QString &version);
    void setRegisterResult(bool accepted);

    // Runs fn from the worker thread or posted to this object's thread, by the mode.
    void deliver(std::function<void()> fn, int delayMs = 0);

    QList<SentRecord> sentPackages() const;
    int sentCount() const;
    void clearSent();
    int completedCount() const;
    int pendingCount() const;
    int heldCount() const; // packages kept back by a hold
    QList<QByteArray> rawPackets() const; // what sendPacketData received
    // Spins the calling thread's event loop until `count` completions were emitted
    // (and delivered to receivers on this thread), or the time is up.
    bool waitForCompleted(int count, int timeoutMs = 5000);

    void Initalize() override;
    void Terminate() override;
    bool ConnectController() override;
    bool ConnectController(const QString &deviceKey) override;
    bool SendRequestReadData(PackageRequestReadData *package) override;
    bool SendRequestReadFile(PackageRequestReadFile *package) override;
    bool SendRequestReadMemData(PackageRequestReadMemData *package) override;
    bool SendRequestWriteData(PackageRequestWriteData *package) override;
    bool SendRequestWriteFile(PackageRequestWriteFile *package) override;
    bool SendRequestWriteMemData(PackageRequestWriteMemData package) override;
    bool SendCombinationRequest(PackageRequestCombination combination) override;
    bool CancelServerAllSend() override;
    bool CancelServerSend(const QString &deviceKey) override;
    bool SendStartRequestSpecialPacke(SpecialPackageRequest *package, int *result) override;
    bool SendEndRequestSpecialPacke(SpecialPackageRequest *package, int *result) override;
    bool Register(const QString &user, QString *serverVersion, const QString &clientName) override;
    bool UnRegister() override;
    bool startServer(const QString &serverPath) override;
    bool exitZelServer() override;
    void sendPacketData(const QByteArray &data, int length) override;
    bool makeDeviceExclusive(const QString &deviceKey, const int &timeout,
                             bool &exclusive) override;
    bool changebaudRate(const QString &deviceKey, const unsigned long &baudRate) override;
    bool isServerProcessRunning() override;
    int getErrorCode() override;

    static constexpr int NoError = 4000;

private:
    struct Pending
    {
        PackageBase *package = nullptr;
        Reply reply;
    };

    // Records the package, picks its reply and schedules its completion; false when
    // the send counts as refused.
    bool accept(PackageBase *package, const QString &kind, bool inCombination = false,
                bool refuse = false);
    Reply replyFor(const PackageBase &package);
    void schedule(quint64 ticket, PackageBase *package, int delayMs);
    void complete(quint64 ticket);
    void completeNow(PackageBase *package, const Reply &reply);
    void cancelWhere(const std::function<bool(const PackageBase &)> &match);
    static SentRecord recordOf(const PackageBase &package, const QString &kind);

    QThread *m_workerThread = nullptr;
    QObject *m_worker = nullptr; // lives in m_workerThread
    std::atomic<CompletionMode> m_mode;

    mutable std::mutex m_mutex; // guards everything below
    Reply m_defaultReply;
    QList<Reply> m_scripted;
    QHash<quint32, Reply> m_byRegister;
    std::function<Reply(const PackageBase &)> m_responder;
    int m_refuseCount = 0;
    bool m_hold = false;
    QList<quint64> m_held;
    quint64 m_nextTicket = 1;
    QMap<quint64, Pending> m_pending; // by ticket, so cancels go in send order
    QList<SentRecord> m_sent;
    QList<QByteArray> m_rawPackets;
    QList<EquipmentInfo> m_equipment;
    QString m_serverVersion = QStringLiteral("4.1.43.0");
    bool m_registerResult = true;
    std::atomic<int> m_completed{0};
};

} // namespace LumeoTest
