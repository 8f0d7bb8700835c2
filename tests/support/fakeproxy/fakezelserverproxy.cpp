#include "fakezelserverproxy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace LumeoTest {

namespace {

constexpr uint SelfEndedAck = 255; // ack of a request the sender ended itself

FakeZelServerProxy::Reply cancelReply()
{
    return FakeZelServerProxy::Reply::failure(OrinEnum::CommResults::forcedCancel,
                                              OrinEnum::PackageResults::cancel, SelfEndedAck);
}

} // namespace

FakeZelServerProxy::Reply FakeZelServerProxy::Reply::success(const QByteArray &bytes)
{
    Reply reply;
    if (!bytes.isEmpty())
        reply.data = bytes;
    return reply;
}

FakeZelServerProxy::Reply FakeZelServerProxy::Reply::failure(OrinEnum::CommResults comm,
                                                             OrinEnum::PackageResults pack,
                                                             uint ack)
{
    Reply reply;
    reply.commResult = comm;
    reply.packResult = pack;
    reply.ackCode = ack;
    return reply;
}

FakeZelServerProxy::Reply FakeZelServerProxy::Reply::refused()
{
    Reply reply = failure(OrinEnum::CommResults::forcedCancel, OrinEnum::PackageResults::sendError,
                          SelfEndedAck);
    reply.refuse = true;
    return reply;
}

FakeZelServerProxy::FakeZelServerProxy(CompletionMode mode)
    : m_mode(mode)
{
    m_workerThread = new QThread;
    m_workerThread->setObjectName(QStringLiteral("FakeZelServerProxy worker"));
    m_worker = new QObject;
    m_worker->moveToThread(m_workerThread);
    m_workerThread->start();
}

FakeZelServerProxy::~FakeZelServerProxy()
{
    m_workerThread->quit();
    m_workerThread->wait();
    delete m_worker;
    delete m_workerThread;
    // Shutdown ends what is still pending, like the real sender does.
    cancelWhere([](const PackageBase &) { return true; });
}

void FakeZelServerProxy::setCompletionMode(CompletionMode mode) { m_mode = mode; }
FakeZelServerProxy::CompletionMode FakeZelServerProxy::completionMode() const { return m_mode; }

void FakeZelServerProxy::setDefaultReply(const Reply &reply)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_defaultReply = reply;
}

void FakeZelServerProxy::scriptReply(const Reply &reply)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_scripted.append(reply);
}

void FakeZelServerProxy::scriptReplyFor(quint32 registerAddress, const Reply &reply)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_byRegister.insert(registerAddress, reply);
}

void FakeZelServerProxy::setResponder(std::function<Reply(const PackageBase &)> responder)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_responder = std::move(responder);
}

void FakeZelServerProxy::refuseNextSends(int count)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_refuseCount += count;
}

void FakeZelServerProxy::setHoldCompletions(bool hold)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_hold = hold;
}

int FakeZelServerProxy::releaseHeld()
{
    QList<quint64> held;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        held.swap(m_held);
    }
    for (quint64 ticket : qAsConst(held)) {
        PackageBase *package = nullptr;
        int delay = 0;
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            const auto it = m_pending.constFind(ticket);
            if (it == m_pending.constEnd())
                continue;
            package = it->package;
            delay = it->reply.delayMs;
        }
        schedule(ticket, package, delay);
    }
    return held.size();
}

void FakeZelServerProxy::setScriptedEquipment(const QList<EquipmentInfo> &equipment)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_equipment = equipment;
}

void FakeZelServerProxy::setServerVersion(const QString &version)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_serverVersion = version;
}

void FakeZelServerProxy::setRegisterResult(bool accepted)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_registerResult = accepted;
}

void FakeZelServerProxy::deliver(std::function<void()> fn, int delayMs)
{
    QObject *context = m_mode == CompletionMode::WorkerThread ? m_worker : this;
    if (delayMs <= 0) {
        QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
        return;
    }
    // The timer has to start on the context's thread.
    QMetaObject::invokeMethod(
        context, [context, delayMs, fn = std::move(fn)]() { QTimer::singleShot(delayMs, context, fn); },
        Qt::QueuedConnection);
}

QList<FakeZelServerProxy::SentRecord> FakeZelServerProxy::sentPackages() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_sent;
}

int FakeZelServerProxy::sentCount() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_sent.size();
}

void FakeZelServerProxy::clearSent()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_sent.clear();
}

int FakeZelServerProxy::completedCount() const { return m_completed.load(); }

int FakeZelServerProxy::pendingCount() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_pending.size();
}

int FakeZelServerProxy::heldCount() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_held.size();
}

QList<QByteArray> FakeZelServerProxy::rawPackets() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_rawPackets;
}

bool FakeZelServerProxy::waitForCompleted(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_completed.load() < count) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    // Completions emitted elsewhere were queued before the count moved on.
    QCoreApplication::processEvents();
    return true;
}

FakeZelServerProxy::SentRecord FakeZelServerProxy::recordOf(const PackageBase &package,
                                                            const QString &kind)
{
    SentRecord record;
    record.kind = kind;
    record.package = &package;
    record.serialNum = package.getSerialNum();
    record.deviceKey = package.getDeviceKey();
    record.registerAddress = package.registerAddress();
    record.deviceType = package.getDeviceType();
    record.srcAddr = package.getScrAddr();
    record.desAddr = package.getDesAddr();
    record.portAddr = package.getPortAddr();
    record.scanBoardAddr = package.getScanBoardAddr();
    record.timeout = package.getTimeout();
    record.dataLength = package.getDataLength();
    record.data = package.data();
    if (auto *readFile = qobject_cast<const PackageRequestReadFile *>(&package))
        record.fileNameWithPath = readFile->fileNameWithPath();
    if (auto *writeFile = qobject_cast<const PackageRequestWriteFile *>(&package))
        record.fileNameWithPath = writeFile->fileNameWithPath();
    return record;
}

FakeZelServerProxy::Reply FakeZelServerProxy::replyFor(const PackageBase &package)
{
    // Called with m_mutex held.
    if (m_refuseCount > 0) {
        --m_refuseCount;
        return Reply::refused();
    }
    if (m_responder)
        return m_responder(package);
    if (!m_scripted.isEmpty())
        return m_scripted.takeFirst();
    const auto it = m_byRegister.constFind(package.registerAddress());
    if (it != m_byRegister.constEnd())
        return it.value();
    return m_defaultReply;
}

bool FakeZelServerProxy::accept(PackageBase *package, const QString &kind, bool inCombination,
                                bool refuse)
{
    if (!package)
        return false;
    quint64 ticket = 0;
    Reply reply;
    bool hold = false;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        SentRecord record = recordOf(*package, kind);
        record.inCombination = inCombination;
        m_sent.append(record);
        reply = refuse ? Reply::refused() : replyFor(*package);
        ticket = m_nextTicket++;
        m_pending.insert(ticket, Pending{package, reply});
        hold = (m_hold || reply.hold) && !reply.refuse;
        if (hold)
            m_held.append(ticket);
    }
    if (!hold)
        schedule(ticket, package, reply.delayMs);
    return !reply.refuse;
}

void FakeZelServerProxy::schedule(quint64 ticket, PackageBase *package, int delayMs)
{
    // The guard drops completions a posted call brings after the fake is gone.
    QPointer<FakeZelServerProxy> self(this);
    auto run = [self, ticket]() {
        if (self)
            self->complete(ticket);
    };
    if (m_mode == CompletionMode::WorkerThread) {
        deliver(run, delayMs);
        return;
    }
    // Posted to the package's own thread: dropped with the package if it goes first.
    if (delayMs <= 0)
        QMetaObject::invokeMethod(package, run, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(
            package, [package, delayMs, run]() { QTimer::singleShot(delayMs, package, run); },
            Qt::QueuedConnection);
}

void FakeZelServerProxy::complete(quint64 ticket)
{
    Pending pending;
    {
        // Only whoever takes the package off the list completes it.
        std::lock_guard<std::mutex> locker(m_mutex);
        const auto it = m_pending.find(ticket);
        if (it == m_pending.end())
            return;
        pending = it.value();
        m_pending.erase(it);
    }
    completeNow(pending.package, pending.reply);
}

void FakeZelServerProxy::completeNow(PackageBase *package, const Reply &reply)
{
    package->setCommResult(reply.commResult);
    package->setPackResult(reply.packResult);
    package->setAckCode(reply.ackCode);
    const bool ok = reply.commResult == OrinEnum::CommResults::ok
        && reply.packResult == OrinEnum::PackageResults::ok && reply.ackCode == 0;
    if (auto *read = qobject_cast<PackageRequestReadData *>(package)) {
        if (reply.data)
            read->setData(*reply.data);
        else if (ok)
            read->setData(QByteArray(qMax(0, read->getReplyDataLength()), '\0'));
    } else if (auto *readFile = qobject_cast<PackageRequestReadFile *>(package)) {
        if (reply.data) {
            QFile file(readFile->fileNameWithPath());
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(*reply.data);
        }
    }
    package->emitCompleteRequest(this);
    ++m_completed;
}

void FakeZelServerProxy::cancelWhere(const std::function<bool(const PackageBase &)> &match)
{
    QList<PackageBase *> cancelled;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (match(*it->package)) {
                cancelled.append(it->package);
                m_held.removeAll(it.key());
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Emitted after the lock is released: a slot may send again.
    for (PackageBase *package : qAsConst(cancelled))
        completeNow(package, cancelReply());
}

void FakeZelServerProxy::Initalize()
{
    cancelWhere([](const PackageBase &) { return true; });
}

void FakeZelServerProxy::Terminate() {}

bool FakeZelServerProxy::ConnectController()
{
    QList<EquipmentInfo> equipment;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        equipment = m_equipment;
    }
    deliver([this, equipment]() {
        CallBackBeginConnectAllController(this, EventArgs());
        QMap<QString, EquipmentInfo> table;
        for (const EquipmentInfo &info : equipment) {
            if (info.getDeviceCount() != 0)
                table.insert(info.getDeviceKey(), info);
        }
        setEquipmentTable(table);
        CallBackCompleteConnectAllController(this, EventArgs(11));
    });
    return true;
}

bool FakeZelServerProxy::ConnectController(const QString &deviceKey)
{
    std::optional<EquipmentInfo> entry;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        for (const EquipmentInfo &info : qAsConst(m_equipment)) {
            if (info.getDeviceKey() == deviceKey)
                entry = info;
        }
    }
    deliver([this, deviceKey, entry]() {
        CallBackBeginConnectEquipment(this, ConnectEquipmentEventArgs(deviceKey));
        if (entry)
            updateEquipmentTableValue(*entry);
        CallBackCompleteConnectEquipment(this, ConnectEquipmentEventArgs(deviceKey));
    });
    return true;
}

bool FakeZelServerProxy::SendRequestReadData(PackageRequestReadData *package)
{
    return accept(package, QStringLiteral("ReadData"));
}

bool FakeZelServerProxy::SendRequestReadFile(PackageRequestReadFile *package)
{
    return accept(package, QStringLiteral("ReadFile"));
}

bool FakeZelServerProxy::SendRequestReadMemData(PackageRequestReadMemData *package)
{
    // Memory reads are never delivered: a failed send, completed like one.
    accept(package, QStringLiteral("ReadMemData"), false, true);
    return false;
}

bool FakeZelServerProxy::SendRequestWriteData(PackageRequestWriteData *package)
{
    return accept(package, QStringLiteral("WriteData"));
}

bool FakeZelServerProxy::SendRequestWriteFile(PackageRequestWriteFile *package)
{
    return accept(package, QStringLiteral("WriteFile"));
}

bool FakeZelServerProxy::SendRequestWriteMemData(PackageRequestWriteMemData package)
{
    // Only recorded: the copy never completes and nothing is sent.
    std::lock_guard<std::mutex> locker(m_mutex);
    SentRecord record = recordOf(package, QStringLiteral("WriteMemData"));
    record.package = nullptr;
    m_sent.append(record);
    return false;
}

bool FakeZelServerProxy::SendCombinationRequest(PackageRequestCombination combination)
{
    const QList<PackageBase *> packages = combination.packageList();
    bool refuse = packages.isEmpty();
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        if (!refuse && m_refuseCount > 0) {
            --m_refuseCount;
            refuse = true;
        }
    }
    for (PackageBase *package : packages) {
        const QString kind = package->getReadWriteCode() == OrinEnum::ReadWriteCode::read
            ? (package->getClientPackageType() == OrinEnum::ClientPackageType::file
                   ? QStringLiteral("ReadFile")
                   : QStringLiteral("ReadData"))
            : (package->getClientPackageType() == OrinEnum::ClientPackageType::file
                   ? QStringLiteral("WriteFile")
                   : QStringLiteral("WriteData"));
        accept(package, kind, true, refuse);
    }
    return !refuse;
}

bool FakeZelServerProxy::CancelServerAllSend()
{
    cancelWhere([](const PackageBase &) { return true; });
    return true;
}

bool FakeZelServerProxy::CancelServerSend(const QString &deviceKey)
{
    cancelWhere([&deviceKey](const PackageBase &p) { return p.getDeviceKey() == deviceKey; });
    return true;
}

bool FakeZelServerProxy::SendStartRequestSpecialPacke(SpecialPackageRequest *package, int *result)
{
    const bool sent = accept(package, QStringLiteral("Special"));
    if (result)
        *result = sent ? 1 : 0;
    return sent;
}

bool FakeZelServerProxy::SendEndRequestSpecialPacke(SpecialPackageRequest *package, int *result)
{
    const bool sent = accept(package, QStringLiteral("SpecialEnd"));
    if (result)
        *result = sent ? 1 : 0;
    return sent;
}

bool FakeZelServerProxy::Register(const QString &, QString *serverVersion, const QString &)
{
    QString version;
    bool accepted = false;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        version = m_serverVersion;
        accepted = m_registerResult;
    }
    if (!accepted) {
        deliver([this]() {
            CallBackNotifyRegisterErrEvent(this, NotifyRegisterErrorEventArgs(QStringLiteral("refused")));
        });
        return false;
    }
    setRegisted(true);
    setServerVer(version);
    if (serverVersion)
        *serverVersion = version;
    deliver([this]() { CallBackNotifyRegisterEvent(this, NotifyRegisterEventArgs()); });
    return true;
}

bool FakeZelServerProxy::UnRegister()
{
    setRegisted(false);
    deliver([this]() { CallBackNotifyUnRegisterEvent(this, NotifyRegisterEventArgs()); });
    return true;
}

bool FakeZelServerProxy::startServer(const QString &) { return true; }
bool FakeZelServerProxy::exitZelServer() { return true; }

void FakeZelServerProxy::sendPacketData(const QByteArray &data, int length)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_rawPackets.append(length >= 0 ? data.left(length) : data);
}

bool FakeZelServerProxy::makeDeviceExclusive(const QString &, const int &, bool &exclusive)
{
    const bool answer = exclusive;
    deliver([this, answer]() { makeDeviceExclusiveEvent(this, answer); });
    return true;
}

bool FakeZelServerProxy::changebaudRate(const QString &, const unsigned long &) { return true; }
bool FakeZelServerProxy::isServerProcessRunning() { return true; }
int FakeZelServerProxy::getErrorCode() { return NoError; }

} // namespace LumeoTest
