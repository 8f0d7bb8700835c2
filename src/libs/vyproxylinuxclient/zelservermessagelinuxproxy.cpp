/*
 * Queues request frames for a transport and pairs the device's replies with the requests that wait
 * for them. A send call appends to m_sendQueue; the send loop lists the request in m_pending, then
 * hands its frame over and starts a timer. Arriving frames pass through m_receiveQueue to the
 * notify loop, which parses and matches them. Reply, time-out, send failure and release compete
 * for a pending request, and the one that takes it off m_pending under m_pendingMutex completes
 * it. m_timers decides in the same way who deletes a timer. Initalize starts both loops; Terminate
 * joins them before it cancels what is left.
 */
#include "zelservermessagelinuxproxy.h"

#include "func.h"
#include "linux_rapidclient.h"
#include "msgthread.h"
#include "notifystruct.h"
#include "packagetimerout.h"
#include "slots.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>

#include <memory>

namespace VYPROXY_LINUX_CLIENT {

// Before C++17 a static constexpr array needs this definition, because passing it to fromLatin1
// uses its address.
constexpr char ZelServerMessageLinuxProxy::LocalDeviceKey[];

namespace {

void registerTimerMetaType()
{
    // A queued signal stores copies of its arguments in an event, which needs their type
    // registered.
    qRegisterMetaType<PackageTimerOut *>("VYPROXY_LINUX_CLIENT::PackageTimerOut*");
}

MsgThread *newLoopThread(ZelServerMessageLinuxProxy *client,
                         void (ZelServerMessageLinuxProxy::*loop)(bool))
{
    // The lambda shares ownership of the bound call, which therefore lives as long as the thread's
    // body. The client inside it is merely borrowed, so the thread must be joined before the
    // client goes away.
    auto body = std::make_shared<Slots<ZelServerMessageLinuxProxy>>(client, loop);
    return new MsgThread(ZelServerMessageLinuxProxy::ThreadIntervalMs,
                         new ThreadRunBase([body]() { (*body)(); }));
}

// Copies what a device reply says into the request it answers.
void takeReply(PackageBase *request, const PackageBase &reply)
{
    request->setCommResult(reply.getCommResult());
    request->setPackResult(reply.getPackResult());
    request->setAckCode(reply.getAckCode());
    // A write keeps its own data; a read takes over the payload of the reply.
    if (request->getReadWriteCode() == OrinEnum::ReadWriteCode::read)
        request->setData(reply.data());
}

} // namespace

// Runs during static initialisation, so the type is known before Initalize makes the queued
// connection.
Q_CONSTRUCTOR_FUNCTION(registerTimerMetaType)

ZelServerMessageLinuxProxy::ZelServerMessageLinuxProxy(Linux_RapidClient *transport)
    : m_transport(transport)
{
}

ZelServerMessageLinuxProxy::~ZelServerMessageLinuxProxy()
{
    // The send loop uses m_transport, so it has to be joined before the transport is deleted. A
    // transport passed to the constructor is owned here as well.
    Terminate();
    delete m_transport;
}

void ZelServerMessageLinuxProxy::Initalize()
{
    // The atomic exchange lets one of several simultaneous callers through; the others return
    // without touching the threads.
    if (m_initialised.exchange(true))
        return;
    // Cleared before the start, since notifyThreadFun returns at once when it finds the flag set.
    m_notifyStop.store(false);
    if (!m_notifyThread)
        m_notifyThread = newLoopThread(this, &ZelServerMessageLinuxProxy::notifyThreadFun);
    if (!m_notifyThread->isRunning())
        m_notifyThread->start(QThread::InheritPriority);
    m_sendStop.store(false);
    // The transport must exist before the send thread starts: sendThreadFun leaves its loop when
    // m_transport is null.
    on_beginSendThreadRun();
    if (!m_sendThread) {
        // The signal is emitted on the expired timer's own thread, where deleting the timer would
        // make that thread wait for itself. The queued connection moves the deletion to the thread
        // this object lives on.
        connect(this, &ZelServerMessageLinuxProxy::signal_deletePackageTimerOut, this,
                &ZelServerMessageLinuxProxy::slot_deletePackageTimerOut, Qt::QueuedConnection);
        m_sendThread = newLoopThread(this, &ZelServerMessageLinuxProxy::sendThreadFun);
        if (!m_sendThread->isRunning())
            m_sendThread->start(QThread::InheritPriority);
    }
}

void ZelServerMessageLinuxProxy::on_beginSendThreadRun()
{
    // A second pass would repeat the connects below, and each received frame would then be queued
    // twice.
    if (m_transportReady)
        return;
    m_transportReady = true;
    if (!m_transport)
        m_transport = new Linux_RapidClient();
    m_transport->Initialize();
    // The signals are connected before connectServer, so that whatever it emits while connecting
    // is already handled.
    connect(m_transport, &Linux_RapidClient::receivedInfos, this,
            &ZelServerMessageLinuxProxy::slot_receiveMessage);
    connect(m_transport, &Linux_RapidClient::signal_socketStateChanged, this,
            &ZelServerMessageLinuxProxy::slot_socketStateChanged);
    connect(m_transport, &Linux_RapidClient::signal_receivedDispatchMsg, this,
            &ZelServerMessageLinuxProxy::slot_receivedDispatchMsg);
    // Without a connection the client counts as unregistered, and later requests are refused
    // instead of queued.
    if (!m_transport->connectServer()) {
        qWarning() << "m_pMsgSocketClient->connectServer() failed!";
        setRegisted(false);
    }
}

// Takes the pointer by reference and leaves it null, which makes a second call for the same thread
// do nothing. The caller must have set the loop's own stop flag first, as the loop goes back to
// waiting if it wakes without it.
void ZelServerMessageLinuxProxy::stopThread(MsgThread *&thread, QMutex &mutex,
                                            QWaitCondition &condition)
{
    if (!thread)
        return;
    thread->setStop(true);
    {
        // The loop tests its stop flag and begins to wait under this same mutex. Waking under it
        // means the wake cannot fall between the test and the wait and be lost.
        QMutexLocker locker(&mutex);
        condition.wakeAll();
    }
    // Its loop ends as soon as it is woken; deleting it before that would pull the
    // object from under a running body.
    thread->waitForEnd();
    delete thread;
    thread = nullptr;
}

void ZelServerMessageLinuxProxy::Terminate()
{
    m_notifyStop.store(true);
    m_sendStop.store(true);
    // Both loops are joined before releaseSource runs, so neither can take a record or add a
    // pending request while the lists are emptied.
    stopThread(m_notifyThread, m_receiveMutex, m_receiveCondition);
    stopThread(m_sendThread, m_sendMutex, m_sendCondition);
    releaseSource();
}

void ZelServerMessageLinuxProxy::releaseSource()
{
    // Each list is swapped into a local one under its own lock and worked through with no lock
    // held. Completing a package runs handlers that may call back into this object, and deleting a
    // timer may wait for a callback that needs m_pendingMutex.
    QList<NotifyStruct *> receiveQueue;
    {
        QMutexLocker locker(&m_receiveMutex);
        receiveQueue.swap(m_receiveQueue);
    }
    QList<NotifyStruct *> sendQueue;
    {
        QMutexLocker locker(&m_sendMutex);
        sendQueue.swap(m_sendQueue);
    }
    QList<Pending> pending;
    {
        QMutexLocker locker(&m_pendingMutex);
        pending.swap(m_pending);
    }
    qDeleteAll(receiveQueue);
    QList<PackageBase *> cancelled;
    for (NotifyStruct *record : qAsConst(sendQueue)) {
        // Records made by sendPacketData carry no package, so there is nothing to cancel for them.
        if (record && record->packe())
            cancelled << record->packe();
        delete record;
    }
    for (const Pending &p : qAsConst(pending)) {
        // m_pending is already empty, so a timer that fires now finds no entry in slot_timeout and
        // leaves its package to the cancel below. A request whose timer was not yet attached has
        // null here.
        destroyTimer(p.timer);
        cancelled << p.package;
    }
    // Timers that expired and wait for their queued deletion.
    QSet<PackageTimerOut *> timers;
    {
        QMutexLocker locker(&m_timersMutex);
        // A copy is walked because destroyTimer removes entries from m_timers and locks the same
        // mutex.
        timers = m_timers;
    }
    for (PackageTimerOut *timer : qAsConst(timers))
        destroyTimer(timer);
    // Completion comes last, when no timer can refer to these packages any more, and it is the
    // last use of each one because its handler may delete it.
    for (PackageBase *package : qAsConst(cancelled)) {
        package->setTimeOutTimer(nullptr);
        package->setCommResult(OrinEnum::CommResults::forcedCancel);
        package->setPackResult(OrinEnum::PackageResults::cancel);
        package->emitCompleteRequest(this);
    }
}

// Deletes a timer once, however many paths ask for it. Must not run on that timer's own thread,
// since the destructor joins it.
void ZelServerMessageLinuxProxy::destroyTimer(PackageTimerOut *timer)
{
    if (!timer)
        return;
    {
        QMutexLocker locker(&m_timersMutex);
        // The pointer is looked up without being followed, so a timer that another path has
        // deleted is simply not found.
        if (!m_timers.remove(timer))
            return;
    }
    // Deleted after the lock is released: the destructor can wait for a running callback, and
    // other timers must stay usable meanwhile.
    delete timer;
}

// Ends a request that will not be sent. The results are set now, but the completion is delivered
// later through the event loop of the package's thread, so the caller must keep the package alive
// even though its send call returned false.
void ZelServerMessageLinuxProxy::refuse(PackageBase *package, const char *reason)
{
    if (!package)
        return;
    qDebug() << reason;
    package->setCommResult(OrinEnum::CommResults::forcedCancel);
    package->setPackResult(OrinEnum::PackageResults::sendError);
    void *sender = this;
    // Queued so that a handler which deletes the package runs after the send call is done with it.
    // With the package as context object, Qt drops the call if the package is destroyed first.
    QMetaObject::invokeMethod(
        package, [package, sender]() { package->emitCompleteRequest(sender); },
        Qt::QueuedConnection);
}

void ZelServerMessageLinuxProxy::SendPackageMessage_Linux(const QByteArray &frame, int pId,
                                                         PackageBase *package)
{
    // The record belongs to the send queue from the append on; the send loop or releaseSource
    // deletes it. The package is borrowed, and null for a bare frame.
    auto *record = new NotifyStruct();
    record->setByteArrayInfo(frame);
    record->setPId(pId);
    record->setPacke(package);
    QMutexLocker locker(&m_sendMutex);
    m_sendQueue.append(record);
    m_sendCondition.wakeAll();
}

void ZelServerMessageLinuxProxy::sendPacketData(const QByteArray &frame, int pId)
{
    // With no package the frame gets no pending entry, timer or completion, and registration is
    // not checked.
    SendPackageMessage_Linux(frame, pId, nullptr);
}

bool ZelServerMessageLinuxProxy::ConnectController()
{
    qDebug() << "-----ConnectController_Linux [Proxy -> Server]----- Reconnect All Equipment";
    if (!isRegisted())
        return false;
    // True means that the identity read was requested. Its outcome comes later with
    // CompleteConnectAllController.
    InitLocalKovraDevice_Linux();
    return true;
}

bool ZelServerMessageLinuxProxy::ConnectController(const QString &deviceKey)
{
    // The key is tested for being empty and logged, but does not choose a device: any other key
    // leads to the same identity read.
    if (!isRegisted() || deviceKey.isEmpty())
        return false;
    qDebug() << "-----[Proxy -> Server]----- Reconnect " << deviceKey << " Equipment!";
    InitLocalKovraDevice_Linux();
    return true;
}

// Checks the package, builds its frame and queues it. False for a non-null package still brings a
// completion, through refuse, so callers should clean up in the completion handler and not on the
// return value.
bool ZelServerMessageLinuxProxy::SendRequestReadData(PackageRequestReadData *package)
{
    if (!package) {
        qDebug() << "ZelServerMessageLinuxProxy::SendRequestReadData pack is null";
        return false;
    }
    if (!isRegisted()) {
        refuse(package, "SendRequestReadData_Linux return m_bRegisted:");
        return false;
    }
    // A read must expect some reply data; a length of 0 or less is refused before a frame is
    // built.
    if (package->getReplyDataLength() <= 0) {
        refuse(package, "SendRequestReadData_Linux return pack->getReplyDataLength ()<= 0:");
        return false;
    }
    const QByteArray frame = package->ParseSendRequest_Linux();
    if (frame.isEmpty()) {
        refuse(package, "SendRequestReadData_Linux no frame for the package");
        return false;
    }
    // From here the send loop may complete the package at any moment and its owner may delete it,
    // so it is not touched again.
    SendPackageMessage_Linux(frame, 0, package);
    return true;
}

bool ZelServerMessageLinuxProxy::SendRequestReadFile(PackageRequestReadFile *package)
{
    // File and memory transfers are not carried here. Refusing still completes the package as
    // cancelled, so a caller that waits for the completion is not left waiting.
    refuse(package, "ZelServerMessageLinuxProxy::SendRequestReadFile not sent");
    return false;
}

bool ZelServerMessageLinuxProxy::SendRequestReadMemData(PackageRequestReadMemData *package)
{
    refuse(package, "ZelServerMessageLinuxProxy::SendRequestReadMemData not sent");
    return false;
}

bool ZelServerMessageLinuxProxy::SendRequestWriteData(PackageRequestWriteData *package)
{
    qDebug() << "SendRequestWriteData tag :" << (package ? package->getTag() : QString()) << "]";
    if (!package) {
        qDebug() << "ZelServerMessageLinuxProxy::SendRequestWriteData pack is null";
        return false;
    }
    if (!isRegisted()) {
        refuse(package, "SendRequestWriteData return isRegisted");
        return false;
    }
    if (package->getDataLength() < 0) {
        refuse(package, "SendRequestWriteData return pack->getDataLength()<= 0");
        return false;
    }
    // An empty frame means that the package could not be turned into bytes; queuing it would list
    // a request that no reply can match.
    const QByteArray frame = package->ParseSendRequest_Linux();
    if (frame.isEmpty()) {
        refuse(package, "SendRequestWriteData no frame for the package");
        return false;
    }
    SendPackageMessage_Linux(frame, 0, package);
    return true;
}

bool ZelServerMessageLinuxProxy::SendRequestWriteFile(PackageRequestWriteFile *package)
{
    refuse(package, "ZelServerMessageLinuxProxy::SendRequestWriteFile not sent");
    return false;
}

bool ZelServerMessageLinuxProxy::SendRequestWriteMemData(PackageRequestWriteMemData)
{
    // Works on a copy, which never completes.
    return false;
}

bool ZelServerMessageLinuxProxy::SendCombinationRequest(PackageRequestCombination combination)
{
    const QList<PackageBase *> packages = combination.packageList();
    // Each package in the list gets its own cancelled completion; refuse skips null entries.
    for (PackageBase *package : packages)
        refuse(package, "ZelServerMessageLinuxProxy::SendCombinationRequest not sent");
    return false;
}

bool ZelServerMessageLinuxProxy::CancelServerAllSend()
{
    // Nothing is withdrawn by either cancel call: queued and pending requests run on to a reply, a
    // time-out, a send failure or Terminate.
    return false;
}

bool ZelServerMessageLinuxProxy::CancelServerSend(const QString &)
{
    return false;
}

bool ZelServerMessageLinuxProxy::SendStartRequestSpecialPacke(SpecialPackageRequest *package,
                                                              int *result)
{
    // This way out leaves *result as it was; 1 is written once the registration check has passed.
    if (!isRegisted()) {
        refuse(package, "SendStartRequestSpecialPacke not registered");
        return false;
    }
    qDebug() << "no support SpecialPacke ";
    if (result)
        *result = 1;
    refuse(package, "SendStartRequestSpecialPacke not sent");
    return false;
}

bool ZelServerMessageLinuxProxy::SendEndRequestSpecialPacke(SpecialPackageRequest *package,
                                                            int *result)
{
    if (!isRegisted()) {
        refuse(package, "SendEndRequestSpecialPacke not registered");
        return false;
    }
    qDebug() << "no support SpecialPacke ";
    if (result)
        *result = 1;
    refuse(package, "SendEndRequestSpecialPacke not sent");
    return false;
}

bool ZelServerMessageLinuxProxy::Register(const QString &, QString *, const QString &)
{
    // Registration is a local flag that opens the send calls. No device is contacted, and the
    // output string is left unchanged.
    setRegisted(true);
    qDebug() << "================Linux Register return==============";
    return true;
}

bool ZelServerMessageLinuxProxy::UnRegister()
{
    // Closes the gate for new requests; those already queued or pending are still processed, as
    // the loops do not look at the flag.
    setRegisted(false);
    qDebug() << "================Linux UnRegister return==============";
    return true;
}

bool ZelServerMessageLinuxProxy::startServer(const QString &)
{
    return true;
}

bool ZelServerMessageLinuxProxy::exitZelServer()
{
    qCritical() << "Not Supported";
    return true;
}

bool ZelServerMessageLinuxProxy::makeDeviceExclusive(const QString &, const int &, bool &)
{
    // The flag argument is left as the caller set it.
    return false;
}

bool ZelServerMessageLinuxProxy::changebaudRate(const QString &, const unsigned long &)
{
    return true;
}

bool ZelServerMessageLinuxProxy::isServerProcessRunning()
{
    return false;
}

int ZelServerMessageLinuxProxy::getErrorCode()
{
    qCritical() << "Not Supported";
    return 4000;
}

int ZelServerMessageLinuxProxy::pendingCount() const
{
    QMutexLocker locker(&m_pendingMutex);
    // Counts requests the send loop has taken up and not yet settled; those still in m_sendQueue
    // are not included.
    return m_pending.size();
}

int ZelServerMessageLinuxProxy::liveTimerCount() const
{
    QMutexLocker locker(&m_timersMutex);
    // Includes timers that have expired and still wait for their queued deletion.
    return m_timers.size();
}

// Body of the send thread. It settles one record at a time: list the package as pending, send the
// frame, then start the time-out or report the failure. It ends when m_sendStop is set, leaving
// unsent records to releaseSource.
void ZelServerMessageLinuxProxy::sendThreadFun(bool)
{
    if (m_sendStop.load())
        return;
    while (m_transport && !m_sendStop.load()) {
        NotifyStruct *record = nullptr;
        {
            QMutexLocker locker(&m_sendMutex);
            // The conditions are tested again after each wake, because a wait may end without a
            // new record.
            while (m_sendQueue.isEmpty() && !m_sendStop.load())
                m_sendCondition.wait(&m_sendMutex);
            if (m_sendStop.load())
                break;
            record = m_sendQueue.takeFirst();
        }
        if (!record)
            continue;
        PackageBase *package = record->packe();
        const QByteArray frame = record->getByteArrayInfo();
        // Once pending, its reply or a cancel may complete it and its owner delete it.
        qDebug() << "-----[Proxy -> Server]----- Send data tag"
                 << (package ? package->getTag() : QString());
        // Listed before the send because the reply can reach the notify thread before SendData
        // returns, and it would find no request to match.
        if (package) {
            Pending pending;
            pending.package = package;
            // The fourth byte is what MatchRequest compares with the low byte of a reply's serial
            // number. A frame 55 AA 10 2C gives 0x2C, which fits a reply numbered 0x012C; a frame
            // of three bytes or fewer gives 0.
            pending.label = frame.size() > 3 ? quint8(frame.at(3)) : 0;
            QMutexLocker locker(&m_pendingMutex);
            m_pending.append(pending);
        }
        if (m_transport->SendData(frame, record->getPId())) {
            // The time-out starts after the hand-over, so time spent in the queue does not count
            // towards it.
            slot_startTimeoutTimer(record);
            delete record;
            continue;
        }
        if (!package) {
            qDebug() << "-----[Proxy -> Server]-----temNfs->packe() is null";
            delete record;
            continue;
        }
        // The package may have been completed elsewhere while SendData ran. It is completed here
        // only if this thread took it off the list; otherwise it may already be deleted.
        bool mine = false;
        {
            QMutexLocker locker(&m_pendingMutex);
            for (int i = 0; i < m_pending.size(); ++i) {
                // Compares addresses without following them, which holds even for a package that
                // no longer exists.
                if (m_pending.at(i).package == package) {
                    m_pending.removeAt(i);
                    mine = true;
                    break;
                }
            }
        }
        delete record;
        if (mine) {
            qDebug() << "-----[Proxy -> Server]----- Send data error" << package->getTag();
            package->setCommResult(OrinEnum::CommResults::portErr);
            package->setPackResult(OrinEnum::PackageResults::sendError);
            package->emitCompleteRequest(this);
        }
    }
}

// Gives a request that was just sent its time-out. The reply may already have been handled, so the
// package is not followed until it is found in m_pending.
void ZelServerMessageLinuxProxy::slot_startTimeoutTimer(NotifyStruct *record)
{
    qDebug() << "ZelServerMessageLinuxProxy::slot_startTimeoutTimer";
    if (!record || !record->packe()) {
        qDebug() << "ZelServerMessageLinuxProxy::slot_startTimeoutTimer temNfs is null or "
                    "temNfs->packe() is null";
        return;
    }
    PackageBase *package = record->packe();
    auto *timer = new PackageTimerOut();
    timer->setPackage(package);
    timer->setCallback(new Func<ZelServerMessageLinuxProxy>(
        this, &ZelServerMessageLinuxProxy::slot_timeout, timer));
    {
        // Entered in m_timers before it is attached: a reply that comes right after the attachment
        // deletes the timer through destroyTimer, which ignores timers missing from the set.
        QMutexLocker locker(&m_timersMutex);
        m_timers.insert(timer);
    }
    bool attached = false;
    bool started = false;
    {
        // The package and the timer are touched only while the package is pending: its
        // reply, its time-out and the cancels take it off the list under this lock before
        // they complete it (whose owner may then delete it) or destroy its timer.
        QMutexLocker locker(&m_pendingMutex);
        for (Pending &pending : m_pending) {
            if (pending.package == package) {
                // A time-out of 500 completes the request about 500 ms after the start; a negative
                // one makes the timer wait for a stop alone.
                timer->setInterval(package->getTimeout());
                pending.timer = timer;
                package->setTimeOutTimer(timer);
                attached = true;
                qDebug() << "ZelServerMessageLinuxProxy::slot_startTimeoutTimer sn="
                         << package->getSerialNum() << package->getTimeout();
                // Started while the lock is held, so that no reply can destroy the timer between
                // attachment and start. A timer that expires at once waits in slot_timeout for the
                // lock.
                started = timer->start();
                break;
            }
        }
    }
    if (!attached) {
        // Its reply came first (or it was cancelled): nothing left to watch.
        destroyTimer(timer);
        return;
    }
    if (!started) {
        qWarning() << "thread start fail";
        // With no thread to wait on, the request times out immediately. The lock is released by
        // now, which slot_timeout needs, and that call merely compares the timer pointer.
        slot_timeout(timer);
    }
}

// Runs on the timer's own thread, or on the send thread when the timer could not start. It
// completes the request if no reply or cancel has claimed it.
void ZelServerMessageLinuxProxy::slot_timeout(PackageTimerOut *pPackageTimerOut)
{
    if (!pPackageTimerOut) {
        qDebug() << "ZelServerMessageLinuxProxy::slot_timeout nullptr == pPackageTimerOut";
        return;
    }
    PackageBase *package = nullptr;
    {
        QMutexLocker locker(&m_pendingMutex);
        for (int i = 0; i < m_pending.size(); ++i) {
            // Searched by timer and not through the timer's stored package, because that package
            // may have been completed and deleted already.
            if (m_pending.at(i).timer == pPackageTimerOut) {
                package = m_pending.takeAt(i).package;
                break;
            }
        }
    }
    // Whoever took the entry off the list also destroys the timer, so no deletion is requested
    // here.
    if (!package)
        return;
    qDebug() << "ZelServerMessageLinuxProxy::slot_timeout sn=" << package->getSerialNum();
    doTimeOutPackage(package);
    // The timer is still executing this callback, so its deletion is handed to the queued slot.
    emit signal_deletePackageTimerOut(pPackageTimerOut);
}

void ZelServerMessageLinuxProxy::doTimeOutPackage(PackageBase *package)
{
    package->setTimeOutTimer(nullptr);
    package->setCommResult(OrinEnum::CommResults::timeout);
    package->setPackResult(OrinEnum::PackageResults::timeOut);
    package->emitCompleteRequest(this);
}

void ZelServerMessageLinuxProxy::slot_stopTimeoutTimer(PackageTimerOut *timer)
{
    // Null is accepted: a reply can be matched before a timer is attached. When the timer's
    // callback is under way, this blocks until it ends.
    destroyTimer(timer);
}

void ZelServerMessageLinuxProxy::slot_deletePackageTimerOut(PackageTimerOut *timer)
{
    // releaseSource may have deleted the timer while this call was queued; destroyTimer then finds
    // nothing to remove.
    destroyTimer(timer);
}

bool ZelServerMessageLinuxProxy::unPackageReplyType(const QByteArray &frame)
{
    return PackageBase::ReviseOk(frame, 0, frame.size());
}

int ZelServerMessageLinuxProxy::unPackageReplyType_Linux(const QByteArray &frame)
{
    // Byte 10 is read as signed, so 0xFF gives -1. A frame too short to hold it gives 0, the same
    // value as a read reply, so callers check the length first.
    return frame.size() > 10 ? int(qint8(frame.at(10))) : 0;
}

void ZelServerMessageLinuxProxy::slot_receiveMessage(QByteArray datagram)
{
    // Each datagram has to be one whole frame; pieces are not joined, and one that fails the check
    // is dropped before it reaches the queue.
    if (!unPackageReplyType(datagram)) {
        qDebug() << "unPackageReplyType false";
        return;
    }
    auto *record = new NotifyStruct();
    record->setByteArrayInfo(datagram);
    QMutexLocker locker(&m_receiveMutex);
    m_receiveQueue.append(record);
    m_receiveCondition.wakeAll();
}

// Turns a received frame into a new package that the caller owns, or null when the frame is
// malformed or of another type. The record stays with the caller.
PackageBase *ZelServerMessageLinuxProxy::parseCompleteReply_Linux(NotifyStruct *record)
{
    if (!record)
        return nullptr;
    const QByteArray frame = record->getByteArrayInfo();
    // Keeps the fixed positions read below, up to byte 10, inside the frame.
    if (frame.size() < 20) {
        qDebug() << "parseCompleteReply_Linux invalid data len" << frame.size();
        return nullptr;
    }
    const uchar first = uchar(frame.at(0));
    const uchar second = uchar(frame.at(1));
    // The two marker bytes are accepted in either order.
    if (!((first == 0x55 && second == 0xAA) || (first == 0xAA && second == 0x55))) {
        qDebug() << "parseCompleteReply_Linux invalid data flag" << first << second;
        return nullptr;
    }
    if (!unPackageReplyType(frame)) {
        qDebug() << "parseCompleteReply_Linux unPackageReplyType failed!";
        return nullptr;
    }
    PackageBase *package = nullptr;
    // 1 selects a write reply and 0 a read reply; any other value, such as -1 from 0xFF, drops the
    // frame.
    switch (unPackageReplyType_Linux(frame)) {
    case 1: {
        auto *write = new PackageRequestWriteData();
        if (!write->unPackageReply_Linux(frame)) {
            delete write;
            return nullptr;
        }
        package = write;
        break;
    }
    case 0: {
        auto *read = new PackageRequestReadData();
        if (!read->unPackageReply_Linux(frame)) {
            delete read;
            return nullptr;
        }
        package = read;
        break;
    }
    default:
        return nullptr;
    }
    qDebug() << "parseCompleteReply_Linux  completed!";
    return package;
}

// Finds the request a reply belongs to and takes it off the pending list, which gives the caller
// the sole right to complete it. Null means that the frame answers no pending request.
PackageBase *ZelServerMessageLinuxProxy::MatchRequest(PackageBase *reply)
{
    Pending match;
    bool found = false;
    {
        QMutexLocker locker(&m_pendingMutex);
        for (int i = 0; i < m_pending.size(); ++i) {
            const Pending &p = m_pending.at(i);
            // The label holds just eight bits, so serial numbers 0x0103 and 0x0203 both give 0x03;
            // the two address parts must agree as well. If several entries still fit, the one sent
            // first is taken, as the list is in sending order.
            if (p.label == quint8(reply->getSerialNum() & 0xFF)
                && p.package->getHighAddr() == reply->getHighAddr()
                && p.package->getLowAddr() == reply->getLowAddr()) {
                match = m_pending.takeAt(i);
                found = true;
                break;
            }
        }
    }
    if (!found) {
        qDebug() << "ZelServerMessageLinuxProxy::MatchRequest not match sn="
                 << reply->getSerialNum();
        return nullptr;
    }
    // Outside the pending lock: a timer firing right now waits for that lock in its
    // callback, and deleting the timer waits for the callback.
    match.package->setTimeOutTimer(nullptr);
    // The timer is null if the reply overtook slot_startTimeoutTimer, which then finds no entry
    // and destroys the timer it made.
    slot_stopTimeoutTimer(match.timer);
    return match.package;
}

// Body of the notify thread. It parses one frame at a time and either completes the matching
// request, passes the frame on as data the device sent by itself, or drops it.
void ZelServerMessageLinuxProxy::notifyThreadFun(bool)
{
    if (m_notifyStop.load())
        return;
    while (!m_notifyStop.load()) {
        NotifyStruct *record = nullptr;
        {
            QMutexLocker locker(&m_receiveMutex);
            while (m_receiveQueue.isEmpty() && !m_notifyStop.load())
                m_receiveCondition.wait(&m_receiveMutex);
            // Frames still queued at a stop are left for releaseSource to delete.
            if (m_notifyStop.load())
                break;
            record = m_receiveQueue.takeFirst();
        }
        if (!record) {
            qDebug() << "temNotify is nullptr";
            continue;
        }
        PackageBase *reply = parseCompleteReply_Linux(record);
        if (!reply) {
            delete record;
            continue;
        }
        PackageBase *request = MatchRequest(reply);
        if (request) {
            // The caller's own package is completed, not the parsed one, so the results are copied
            // over and the reply can be deleted before the handlers run.
            takeReply(request, *reply);
            qDebug() << "ZelServerMessageProxy::NotifyThreadFun Proxy Recv tag : "
                     << request->getTag();
            delete reply;
            {
                QMutexLocker locker(&m_completionMutex);
                request->emitCompleteRequest(this);
            }
            qDebug() << "ZelServerMessageProxy::NotifyThreadFun CompleteRequestEvent end";
        } else if (reply->getHighAddr() != 0 || reply->getLowAddr() != 0) {
            // A frame that answers no request but names a register, for instance high 0 and low 5,
            // is passed on as raw bytes. With both parts 0 it goes to the branch below.
            qDebug() << "ZelServerMessageProxy::NotifyThreadFun auto pack";
            {
                QMutexLocker locker(&m_completionMutex);
                emit signal_autoSyncDataPacketFromDev(record->getByteArrayInfo());
            }
            PackageBase::clear(reply);
            qDebug() << "ZelServerMessageProxy::NotifyThreadFun auto pack end";
        } else {
            qDebug() << "ZelServerMessageProxy::NotifyThreadFun device info";
            // Only the identity read asks for register 0, and it is paired like every
            // request; a stray frame must not overwrite the device's entry.
            delete reply;
            qDebug() << "ZelServerMessageProxy::NotifyThreadFun device info end";
        }
        delete record;
    }
}

PackageBase *ZelServerMessageLinuxProxy::makeReadDevBaseInfoPackage()
{
    // The caller owns the package. Both address parts are 0, which is what MatchRequest compares
    // with the identity reply.
    return new PackageRequestReadData(QString(), 0, IdentityDestination, 0, 0, 0, 0, 0, 0,
                                      IdentityTimeoutMs, QStringLiteral("readDeviceBaseInfo"),
                                      IdentityReplyLength);
}

void ZelServerMessageLinuxProxy::InitLocalKovraDevice_Linux()
{
    qDebug() << "ZelServerMessageLinuxProxy::InitLocalKovraDevice_Linux";
    auto *package = static_cast<PackageRequestReadData *>(makeReadDevBaseInfoPackage());
    // Connected before sending, because a refusal also ends in this signal. The slot deletes the
    // package, so it is freed whether the read succeeds, fails or is refused.
    connect(package, &PackageBase::CompleteRequestEvent, this,
            &ZelServerMessageLinuxProxy::slot_readDeviceBaseInfoCompleted);
    SendRequestReadData(package);
}

// Rebuilds the equipment table from the identity reply and announces the result. It owns the
// package and deletes it on both paths.
void ZelServerMessageLinuxProxy::slot_readDeviceBaseInfoCompleted(void *, PackageBase *package)
{
    qDebug() << "ZelServerMessageLinuxProxy::slot_readDeviceBaseInfoCompleted";
    if (!package || !package->isPackageSuccess()) {
        // A failed read empties the table, so that no device from an earlier read still looks
        // connected. The same signal follows as on success, and listeners tell the two apart by
        // the table.
        clearEquipmentTable();
        delete package;
        emit CompleteConnectAllController(this, EventArgs(EventArgs::DefaultKind));
        return;
    }
    qDebug() << "identity reply" << package->data().toHex(' ');
    // The fields are read from the first 68 bytes; those a shorter reply lacks read as 0xFF,
    // so no field is read past what arrived.
    QByteArray data(IdentityReplyLength, char(0xFF));
    // A longer reply is cut to the buffer's size and a shorter one overwrites just the front, so
    // data keeps its length. After a 20-byte reply, bytes 20 to 67 still hold the filler.
    const QByteArray arrived = package->data().left(IdentityReplyLength);
    data.replace(0, arrived.size(), arrived);
    const auto byteAt = [&data](int i) { return uchar(data.at(i)); };
    // Low byte first: 0x34 followed by 0x12 gives 0x1234. The packet size below is joined the same
    // way, so 0x00 and 0x01 give 256.
    const ushort moduleId = ushort(byteAt(2) | (byteAt(3) << 8));
    const int maxPackageSize = byteAt(7) | (byteAt(8) << 8);
    // A reported count of 0 is taken as one device, the one that answered.
    const int deviceCount = byteAt(11) == 0 ? 1 : byteAt(11);
    QString identity;
    // Eight bytes are written as decimal numbers with no padding or separator: 1, 2, 30 would
    // begin the text with "1230".
    for (int i = 22; i < 30; ++i)
        identity += QString::number(byteAt(i));
    {
        std::lock_guard<std::recursive_mutex> locker(m_tableMutex);
        // The table describes the one local device, so the old entry is dropped and its
        // replacement added under the same lock; readers that take the lock do not see it empty in
        // between.
        m_equipmentTable.clear();
        qDebug() << "ucDeviceIndex = " << byteAt(10) << "ucDeviceCount = " << byteAt(11)
                 << "usModuleId=" << moduleId;
        EquipmentInfo info;
        info.setModuleID(moduleId);
        info.setFirstSenderSN(identity);
        info.setDeviceKey(QString::fromLatin1(LocalDeviceKey));
        info.setLinkPortDesc(QString::fromLatin1(LocalDeviceKey));
        info.setDeviceCount(quint64(deviceCount));
        info.setMaxHugePacketLen(maxPackageSize);
        m_equipmentTable.insert(QString::fromLatin1(LocalDeviceKey), info);
    }
    // Emitted after the table lock is released, so handlers on other threads can read the new
    // entry.
    emit CompleteConnectAllController(this, EventArgs(EventArgs::DefaultKind));
    delete package;
}

void ZelServerMessageLinuxProxy::slot_socketStateChanged(QTcpSocket::SocketState state)
{
    // Compared as a number so that values beyond ClosingState are reported too. Unconnected, host
    // lookup and closing raise the error event; connecting, connected, bound and listening do not.
    const int value = int(state);
    if (value == QAbstractSocket::UnconnectedState || value == QAbstractSocket::HostLookupState
        || value == QAbstractSocket::ClosingState || value > QAbstractSocket::ClosingState)
        emit NotifyRegisterErrEvent(sender(), NotifyRegisterErrorEventArgs(QString()));
}

void ZelServerMessageLinuxProxy::slot_receivedDispatchMsg(QString name)
{
    qDebug() << "slot_receivedDispatchMsg" << name;
    emit signal_receivedDispatchMsg(name);
}

} // namespace VYPROXY_LINUX_CLIENT
