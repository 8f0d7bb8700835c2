#include "zelservermessageoldproxy.h"

#include "internal/msgsocketclient.h"
#include "internal/myevent.h"
#include "msgthread.h"
#include "notifystruct.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

constexpr char ZelServerMessageOldProxy::ServerProcessName[];

namespace {

// Records whose package completes as soon as its message is written: the server sends
// no reply that names them.
constexpr int CompleteOnSend = 1;

template <typename T>
void deleteArgs(void *args)
{
    delete static_cast<T *>(args);
}

} // namespace

ZelServerMessageOldProxy::ZelServerMessageOldProxy(const QString &serverName)
    : m_serverName(serverName)
{
    qDebug() << "ZelServerMessageOldProxy m_binit" << (m_binit.load() ? "true" : "false");
}

ZelServerMessageOldProxy::~ZelServerMessageOldProxy()
{
    Terminate();
    delete m_socketClient;
}

void ZelServerMessageOldProxy::creatMsgClient()
{
    if (m_socketClient)
        return;
    m_socketClient = new MsgSocketClient(m_serverName);
    connect(m_socketClient, &MsgSocketClient::receivedInfos, this,
            &ZelServerMessageOldProxy::OnReceiveMessage);
}

void ZelServerMessageOldProxy::Initalize()
{
    if (m_binit.load()) {
        qDebug() << "ZelServerMessageOldProxy::Initalize has init!";
        return;
    }
    m_binit.store(true);
    creatMsgClient();

    m_notifyStop.store(false);
    if (!m_notifyTicker) {
        m_notifyTicker = new MsgThread(TickIntervalMs);
        connect(m_notifyTicker, &MsgThread::doInfo, this,
                &ZelServerMessageOldProxy::NotifyThreadFun, Qt::QueuedConnection);
    }
    if (!m_notifyTicker->isRunning())
        m_notifyTicker->start(QThread::InheritPriority);

    m_sendStop.store(false);
    if (!m_sendTicker) {
        m_sendTicker = new MsgThread(TickIntervalMs);
        connect(m_sendTicker, &MsgThread::doInfo, this, &ZelServerMessageOldProxy::SendThreadFun,
                Qt::QueuedConnection);
    }
    if (!m_sendTicker->isRunning())
        m_sendTicker->start(QThread::InheritPriority);
}

void ZelServerMessageOldProxy::stopTicker(MsgThread *&ticker, QMutex &mutex,
                                          QWaitCondition &condition)
{
    if (!ticker)
        return;
    ticker->setStop(true);
    {
        QMutexLocker locker(&mutex);
        condition.wakeAll();
    }
    // A ticker sleeps one interval at most; waiting for it lets it be deleted at once
    // rather than left to an event loop that may never run again.
    ticker->waitForEnd();
    delete ticker;
    ticker = nullptr;
}

void ZelServerMessageOldProxy::Terminate()
{
    m_notifyStop.store(true);
    m_sendStop.store(true);
    stopTicker(m_notifyTicker, m_notifyMutex, m_notifyCondition);
    stopTicker(m_sendTicker, m_sendMutex, m_sendCondition);

    QList<Pending> pending;
    {
        QMutexLocker locker(&m_pendingMutex);
        pending.swap(m_pending);
    }
    QList<NotifyStruct *> notifyQueue;
    {
        QMutexLocker locker(&m_notifyMutex);
        notifyQueue.swap(m_notifyQueue);
    }
    QList<NotifyStruct *> sendQueue;
    {
        QMutexLocker locker(&m_sendMutex);
        sendQueue.swap(m_sendQueue);
    }
    qDeleteAll(notifyQueue);
    // Packages still waiting, sent or not, belong to their senders: each hears of the
    // cancel once, after the locks are released.
    QList<PackageBase *> cancelled;
    for (const Pending &p : qAsConst(pending))
        cancelled << p.package;
    for (NotifyStruct *record : qAsConst(sendQueue)) {
        if (record && record->packe())
            cancelled << record->packe();
        delete record;
    }
    for (PackageBase *package : qAsConst(cancelled))
        completeWith(package, OrinEnum::CommResults::forcedCancel, OrinEnum::PackageResults::cancel);

    clearEquipmentTable();
    m_binit.store(false);
}

void ZelServerMessageOldProxy::completeWith(PackageBase *package, OrinEnum::CommResults comm,
                                            OrinEnum::PackageResults pack)
{
    package->setCommResult(comm);
    package->setPackResult(pack);
    package->emitCompleteRequest(this);
}

void ZelServerMessageOldProxy::refuse(PackageBase *package, const char *reason)
{
    if (!package)
        return;
    qDebug() << reason;
    package->setCommResult(OrinEnum::CommResults::forcedCancel);
    package->setPackResult(OrinEnum::PackageResults::sendError);
    // Posted to the package's thread, so that no slot runs inside the Send* call and the
    // completion is dropped with the package if its owner deletes it first.
    void *sender = this;
    QMetaObject::invokeMethod(
        package, [package, sender]() { package->emitCompleteRequest(sender); },
        Qt::QueuedConnection);
}

bool ZelServerMessageOldProxy::queueRecord(NotifyStruct *record)
{
    QMutexLocker locker(&m_sendMutex);
    m_sendQueue.append(record);
    m_sendCondition.wakeAll();
    return true;
}

bool ZelServerMessageOldProxy::SendCommand(OrinEnum::MessageIDs id, QString text)
{
    auto *record = new NotifyStruct();
    record->setSendID(id);
    record->setInfo(text);
    record->setByteArrayInfo(text.toUtf8());
    return queueRecord(record);
}

bool ZelServerMessageOldProxy::SendPackageMessage(PackageBase *package)
{
    OrinEnum::MessageIDs id = OrinEnum::MessageIDs::CancelSend;
    QString text;
    if (m_packageType == OrinEnum::PackageType::Text)
        ParseSendPackageInfo(package, &id, &text);
    auto *record = new NotifyStruct();
    record->setSendID(id);
    record->setInfo(text);
    record->setByteArrayInfo(text.toUtf8());
    record->setPacke(package);
    return queueRecord(record);
}

bool ZelServerMessageOldProxy::ConnectController()
{
    if (!isRegisted())
        return false;
    return SendCommand(OrinEnum::MessageIDs::ConnectAllController, QString());
}

bool ZelServerMessageOldProxy::ConnectController(const QString &deviceKey)
{
    if (!isRegisted() || deviceKey.isEmpty())
        return false;
    return SendCommand(OrinEnum::MessageIDs::ConnectOneController, deviceKey);
}

bool ZelServerMessageOldProxy::SendRequestReadData(PackageRequestReadData *package)
{
    if (!package)
        return false;
    if (!isRegisted() || package->getReplyDataLength() < 1) {
        refuse(package, "ZelServerMessageOldProxy::SendRequestReadData refused");
        return false;
    }
    return SendPackageMessage(package);
}

bool ZelServerMessageOldProxy::SendRequestReadFile(PackageRequestReadFile *package)
{
    qCritical() << "ZelServerMessageOldProxy::SendRequestReadFile not support";
    refuse(package, "ZelServerMessageOldProxy::SendRequestReadFile refused");
    return false;
}

bool ZelServerMessageOldProxy::SendRequestReadMemData(PackageRequestReadMemData *package)
{
    qCritical() << "ZelServerMessageOldProxy::SendRequestReadMemData not support";
    refuse(package, "ZelServerMessageOldProxy::SendRequestReadMemData refused");
    return false;
}

bool ZelServerMessageOldProxy::SendRequestWriteData(PackageRequestWriteData *package)
{
    if (!package)
        return false;
    if (!isRegisted() || package->getDataLength() < 0) {
        refuse(package, "ZelServerMessageOldProxy::SendRequestWriteData refused");
        return false;
    }
    return SendPackageMessage(package);
}

bool ZelServerMessageOldProxy::SendRequestWriteFile(PackageRequestWriteFile *package)
{
    qCritical() << "ZelServerMessageOldProxy::SendRequestWriteFile not support";
    refuse(package, "ZelServerMessageOldProxy::SendRequestWriteFile refused");
    return false;
}

bool ZelServerMessageOldProxy::SendRequestWriteMemData(PackageRequestWriteMemData)
{
    // Works on a copy, which never completes.
    qCritical() << "ZelServerMessageOldProxy::SendRequestWriteMemData not support";
    return false;
}

bool ZelServerMessageOldProxy::SendCombinationRequest(PackageRequestCombination combination)
{
    qCritical() << "ZelServerMessageOldProxy::SendCombinationRequest not support";
    const QList<PackageBase *> packages = combination.packageList();
    for (PackageBase *package : packages)
        refuse(package, "ZelServerMessageOldProxy::SendCombinationRequest refused");
    return false;
}

bool ZelServerMessageOldProxy::CancelServerAllSend()
{
    if (!isRegisted())
        return false;
    return SendCommand(OrinEnum::MessageIDs::CancelAllSend, QString());
}

bool ZelServerMessageOldProxy::CancelServerSend(const QString &deviceKey)
{
    if (!isRegisted())
        return false;
    return SendCommand(OrinEnum::MessageIDs::CancelSend, deviceKey);
}

qint64 ZelServerMessageOldProxy::specialPackageNumber(const SpecialPackageRequest &package)
{
    return qint64(package.specialFlagEndTimeOut()) + qint64(package.id() & 0xFF) * 65536;
}

namespace {

NotifyStruct *completeOnSendRecord(OrinEnum::MessageIDs id, const QString &text,
                                   PackageBase *package)
{
    auto *record = new NotifyStruct();
    record->setSendID(id);
    record->setInfo(text);
    record->setByteArrayInfo(text.toUtf8());
    record->setPacke(package);
    record->setReplyType(CompleteOnSend);
    return record;
}

} // namespace

bool ZelServerMessageOldProxy::SendStartRequestSpecialPacke(SpecialPackageRequest *package,
                                                            int *result)
{
    if (!package)
        return false;
    if (!isRegisted()) {
        refuse(package, "ZelServerMessageOldProxy::SendStartRequestSpecialPacke refused");
        return false;
    }
    queueRecord(completeOnSendRecord(OrinEnum::MessageIDs::StartSpecialPackage,
                                     QString::number(specialPackageNumber(*package)), package));
    if (result)
        *result = 1;
    return true;
}

bool ZelServerMessageOldProxy::SendEndRequestSpecialPacke(SpecialPackageRequest *package,
                                                          int *result)
{
    if (!package)
        return false;
    if (!isRegisted()) {
        refuse(package, "ZelServerMessageOldProxy::SendEndRequestSpecialPacke refused");
        return false;
    }
    queueRecord(completeOnSendRecord(OrinEnum::MessageIDs::EndSpecialPackage,
                                     QString::number(specialPackageNumber(*package)), package));
    if (result)
        *result = 1;
    return true;
}

bool ZelServerMessageOldProxy::SendRequestOrder(SpecialPackageRequest *package)
{
    if (!package)
        return false;
    if (!isRegisted()) {
        refuse(package, "ZelServerMessageOldProxy::SendRequestOrder refused");
        return false;
    }
    const QByteArray form = package->MackPackageRequest();
    const int end = form.indexOf('\0');
    const QString text = QString::fromLatin1(end < 0 ? form : form.left(end));
    return queueRecord(completeOnSendRecord(OrinEnum::MessageIDs::RequestOrder, text, package));
}

bool ZelServerMessageOldProxy::SetAutoConnectSwitch(bool on)
{
    if (!isRegisted())
        return false;
    return SendCommand(OrinEnum::MessageIDs::AutoConnectSwitch,
                       on ? QStringLiteral("True") : QStringLiteral("False"));
}

bool ZelServerMessageOldProxy::Register(const QString &, QString *serverVersion, const QString &)
{
    if (!m_socketClient)
        return false;
    // The wait below runs the caller's events; a second Register from one of them would
    // nest waits without end.
    if (m_inRegister.exchange(true)) {
        qWarning() << "ZelServerMessageOldProxy::Register already waiting";
        return false;
    }
    if (!m_socketClient->connectServer()) {
        m_serverStarted = false;
        setRegisted(false);
        m_inRegister.store(false);
        return false;
    }
    m_serverStarted = true;
    SendCommand(OrinEnum::MessageIDs::Register, QString());
    for (int pass = 0; pass < RegisterWaitPasses; ++pass) {
        QCoreApplication::processEvents();
        if (isRegisted())
            break;
        QThread::msleep(RegisterWaitStepMs);
    }
    if (serverVersion)
        *serverVersion = ServerVer();
    m_inRegister.store(false);
    return isRegisted();
}

bool ZelServerMessageOldProxy::UnRegister()
{
    if (!isRegisted())
        return true;
    if (!m_socketClient)
        return false;
    setRegisted(false);
    clearEquipmentTable();
    m_serverStarted = false;
    return true;
}

bool ZelServerMessageOldProxy::exitZelServer()
{
    return true;
}

void ZelServerMessageOldProxy::sendPacketData(const QByteArray &, int)
{
    qCritical() << "ZelServerMessageOldProxy::sendPacketData not support";
}

bool ZelServerMessageOldProxy::makeDeviceExclusive(const QString &, const int &, bool &flag)
{
    SetAutoConnectSwitch(flag);
    return true;
}

bool ZelServerMessageOldProxy::changebaudRate(const QString &, const unsigned long &)
{
    qCritical() << "ZelServerMessageOldProxy::changebaudRate not support";
    return true;
}

bool ZelServerMessageOldProxy::isServerProcessRunning()
{
    if (!m_socketClient)
        return false;
    qCritical() << "ZelServerMessageOldProxy::isServerProcessRunning not support";
    return false;
}

int ZelServerMessageOldProxy::getErrorCode()
{
    return 4000;
}

QString ZelServerMessageOldProxy::ServerVer() const
{
    QMutexLocker locker(&m_versionMutex);
    return m_serverVersion;
}

int ZelServerMessageOldProxy::pendingCount() const
{
    QMutexLocker locker(&m_pendingMutex);
    return m_pending.size();
}

void ZelServerMessageOldProxy::TimeOut()
{
    qCritical() << "ZelServerMessageOldProxy::TimeOut not support";
}

void ZelServerMessageOldProxy::SendThreadFun(bool)
{
    if (m_sendStop.load() || !m_socketClient)
        return;
    NotifyStruct *record = nullptr;
    {
        QMutexLocker locker(&m_sendMutex);
        if (m_sendQueue.isEmpty())
            return;
        record = m_sendQueue.takeFirst();
    }
    if (!record)
        return;
    PackageBase *package = record->packe();
    const bool completeOnSend = record->replyType() == CompleteOnSend;
    if (package && !completeOnSend) {
        // Listed before the write, so that an early reply finds it.
        Pending pending;
        pending.package = package;
        pending.deadline = QDeadlineTimer(qMax(0, package->getTimeout()) + DeadlineMarginMs);
        QMutexLocker locker(&m_pendingMutex);
        m_pending.append(pending);
    }
    QByteArray message;
    message.append(char(int(record->sendID()) & 0xFF));
    message.append(record->strinfo().toLatin1());
    const bool sent = m_socketClient->SendData(message);
    if (package) {
        if (completeOnSend) {
            completeWith(package, sent ? OrinEnum::CommResults::ok : OrinEnum::CommResults::portErr,
                         sent ? OrinEnum::PackageResults::ok : OrinEnum::PackageResults::sendError);
        } else if (!sent) {
            bool mine = false;
            {
                QMutexLocker locker(&m_pendingMutex);
                for (int i = 0; i < m_pending.size(); ++i) {
                    if (m_pending.at(i).package == package) {
                        m_pending.removeAt(i);
                        mine = true;
                        break;
                    }
                }
            }
            if (mine)
                completeWith(package, OrinEnum::CommResults::portErr,
                             OrinEnum::PackageResults::sendError);
        }
    }
    delete record;
}

void ZelServerMessageOldProxy::expireDeadlines()
{
    QList<PackageBase *> expired;
    {
        QMutexLocker locker(&m_pendingMutex);
        for (int i = m_pending.size() - 1; i >= 0; --i) {
            if (m_pending.at(i).deadline.hasExpired()) {
                expired.prepend(m_pending.at(i).package);
                m_pending.removeAt(i);
            }
        }
    }
    for (PackageBase *package : qAsConst(expired)) {
        qDebug() << "ZelServerMessageOldProxy: no reply, serial" << package->getSerialNum();
        completeWith(package, OrinEnum::CommResults::timeout, OrinEnum::PackageResults::timeOut);
    }
}

void ZelServerMessageOldProxy::NotifyThreadFun(bool)
{
    if (m_notifyStop.load())
        return;
    expireDeadlines();
    while (!m_notifyStop.load()) {
        NotifyStruct *record = nullptr;
        {
            QMutexLocker locker(&m_notifyMutex);
            if (m_notifyQueue.isEmpty() || m_notifyStop.load())
                return;
            record = m_notifyQueue.takeFirst();
        }
        if (!record)
            continue;
        handleNotifyRecord(record);
        delete record;
    }
}

namespace {

// Copies what a reply says into the request it answers.
void takeReply(PackageBase *request, const PackageBase &reply)
{
    request->setCommResult(reply.getCommResult());
    request->setPackResult(reply.getPackResult());
    request->setAckCode(reply.getAckCode());
    if (request->getReadWriteCode() == OrinEnum::ReadWriteCode::read)
        request->setData(reply.data());
}

} // namespace

void ZelServerMessageOldProxy::handleNotifyRecord(NotifyStruct *record)
{
    const int type = int(record->notify());
    if (type >= int(OrinEnum::NotifyTypes::ReadDataReply)
        && type <= int(OrinEnum::NotifyTypes::WriteMemDataReply)) {
        if (m_packageType == OrinEnum::PackageType::Binary) {
            delete ParseCompleteRequest(record->getByteArrayInfo(), record->notify());
            return;
        }
        PackageBase *reply = newReplyPackage(record->notify());
        if (!reply->unPackageReply(record->strinfo())) {
            // An unreadable reply has no serial of its own; matching it could complete
            // an unrelated request.
            qWarning() << "ZelServerMessageOldProxy: unreadable reply of type" << type;
            delete reply;
            return;
        }
        PackageBase *request = nullptr;
        {
            QMutexLocker locker(&m_pendingMutex);
            for (int i = m_pending.size() - 1; i >= 0; --i) {
                if (m_pending.at(i).package->getSerialNum() == reply->getSerialNum()) {
                    request = m_pending.takeAt(i).package;
                    break;
                }
            }
        }
        if (request) {
            takeReply(request, *reply);
            request->emitCompleteRequest(this);
        }
        delete reply;
        return;
    }
    if (type == int(OrinEnum::NotifyTypes::BroadcastReply)) {
        if (m_packageType == OrinEnum::PackageType::Binary) {
            const QByteArray bytes = record->getByteArrayInfo();
            const int comma = bytes.lastIndexOf(',');
            if (comma >= 0)
                delete ParseCompleteRequest(bytes.left(comma),
                                            OrinEnum::NotifyTypes(bytes.mid(comma + 1).toInt()));
            return;
        }
        const QString text = record->strinfo();
        const int comma = text.lastIndexOf(QLatin1Char(','));
        if (comma < 0)
            return;
        PackageBase *reply = ParseCompleteRequest(
            text.left(comma), OrinEnum::NotifyTypes(text.mid(comma + 1).toInt()));
        CompletePackageRequestEventArgs args;
        args.setRequest(reply);
        CallBackBroadcastRecvedReplyEvent(this, args);
        reply->deleteLater();
    }
}

void ZelServerMessageOldProxy::OnReceiveMessage(QByteArray infos)
{
    if (infos.isEmpty())
        return;
    const int type = qint8(infos.at(0));
    const QByteArray body = infos.mid(1);
    if (m_packageType == OrinEnum::PackageType::Binary && type >= 10 && type <= 18)
        ReceivedMessage(type, QString(), body);
    else
        ReceivedMessage(type, QString::fromLatin1(body), QByteArray());
}

bool ZelServerMessageOldProxy::ReceivedMessage(int type, const QString &text,
                                               const QByteArray &bytes)
{
    switch (type) {
    case 0: {
        const int comma = text.lastIndexOf(QLatin1Char(','));
        {
            QMutexLocker locker(&m_versionMutex);
            m_serverVersion = comma < 0 ? QString() : text.mid(comma + 1);
        }
        setRegisted(true);
        ParseEquipmentTable(comma < 0 ? text : text.left(comma));
        return true;
    }
    case 1:
    case 2:
    case 3:
        setRegisted(false);
        {
            QMutexLocker locker(&m_versionMutex);
            m_serverVersion.clear();
        }
        clearEquipmentTable();
        if (type == 3)
            OnNotifyRegisterErr(this, new NotifyRegisterErrorEventArgs(QStringLiteral("3")));
        return true;
    case 4:
    case 6:
    case 22:
        return true;
    case 5: {
        ConnectEquipmentEventArgs args;
        args.setPortNam(text);
        OnBeginConnectEquipment(this, &args);
        return true;
    }
    case 7:
        postEvent(MyEvent::m_BeginConnectAllController, this, new int(EventArgs::DefaultKind));
        return true;
    case 8:
        ParseEquipmentTable(text);
        postEvent(MyEvent::m_CompleteConnectAllController, this, new int(EventArgs::DefaultKind));
        return true;
    case 9: {
        ParseEquipmentTable(text);
        EventArgs args(EventArgs::DefaultKind);
        OnEquipmentChangeEvent(this, &args);
        return true;
    }
    default:
        break;
    }
    if (type >= 10 && type <= 18) {
        auto *record = new NotifyStruct();
        record->setNotify(OrinEnum::NotifyTypes(type));
        record->setInfo(text);
        record->setByteArrayInfo(bytes);
        QMutexLocker locker(&m_notifyMutex);
        m_notifyQueue.append(record);
        m_notifyCondition.wakeAll();
        return true;
    }
    return false;
}

void ZelServerMessageOldProxy::postEvent(int kind, void *sender, void *args)
{
    MyEvent::ArgsDeleter deleter = nullptr;
    if (kind == MyEvent::m_NotifyRegisterErrEvent)
        deleter = &deleteArgs<NotifyRegisterErrorEventArgs>;
    else if (kind == MyEvent::m_CompleteConnectEquipment || kind == MyEvent::m_BeginConnectEquipment)
        deleter = &deleteArgs<ConnectEquipmentEventArgs>;
    else
        deleter = &deleteArgs<int>;
    QCoreApplication::postEvent(this, new MyEvent(QEvent::Type(kind), this, sender, args, deleter),
                                Qt::HighEventPriority);
}

void ZelServerMessageOldProxy::OnBeginConnectEquipment(void *sender, ConnectEquipmentEventArgs *args)
{
    if (args)
        emit BeginConnectEquipment(sender, *args);
}

void ZelServerMessageOldProxy::OnEquipmentChangeEvent(void *sender, EventArgs *args)
{
    if (args)
        emit EquipmentChangeEvent(sender, *args);
}

void ZelServerMessageOldProxy::OnNotifyRegisterErr(void *sender, NotifyRegisterErrorEventArgs *args)
{
    postEvent(MyEvent::m_NotifyRegisterErrEvent, sender, args);
}

void ZelServerMessageOldProxy::OnBeginConnectAllController(void *sender, EventArgs *args)
{
    postEvent(MyEvent::m_BeginConnectAllController, sender, new int(args ? args->getKind() : 15));
    delete args;
}

void ZelServerMessageOldProxy::OnCompleteConnectAllControllerr(void *sender, EventArgs *args)
{
    postEvent(MyEvent::m_CompleteConnectAllController, sender,
              new int(args ? args->getKind() : 15));
    delete args;
}

void ZelServerMessageOldProxy::OnCompleteConnectEquipment(void *sender, QString port)
{
    // Only a port name that was set, even to an empty text, is announced.
    if (port.isNull() || !port.isEmpty())
        return;
    postEvent(MyEvent::m_CompleteConnectEquipment, sender, new ConnectEquipmentEventArgs(port));
}

bool ZelServerMessageOldProxy::event(QEvent *e)
{
    if (!e)
        return false;
    const int kind = e->type();
    const bool ours = kind == MyEvent::m_NotifyRegisterErrEvent
                      || kind == MyEvent::m_BeginConnectEquipment
                      || kind == MyEvent::m_CompleteConnectEquipment
                      || kind == MyEvent::m_BeginConnectAllController
                      || kind == MyEvent::m_CompleteConnectAllController
                      || kind == MyEvent::m_EquipmentChangeEvent
                      || kind == MyEvent::m_BeginRequestEvent
                      || kind == MyEvent::m_CompleteRequestEvent;
    if (!ours)
        return IZelServerBaseProxy::event(e);
    auto *myEvent = static_cast<MyEvent *>(e);
    if (!myEvent->target())
        return true;
    void *sender = myEvent->sender();
    void *args = myEvent->args();
    if (kind == MyEvent::m_NotifyRegisterErrEvent) {
        if (args)
            emit NotifyRegisterErrEvent(sender, *static_cast<NotifyRegisterErrorEventArgs *>(args));
    } else if (kind == MyEvent::m_BeginConnectEquipment && args) {
        emit BeginConnectEquipment(sender, *static_cast<ConnectEquipmentEventArgs *>(args));
    } else if (kind == MyEvent::m_CompleteConnectEquipment && args) {
        emit CompleteConnectEquipment(sender, *static_cast<ConnectEquipmentEventArgs *>(args));
    } else if (kind == MyEvent::m_BeginConnectAllController && args) {
        emit BeginConnectAllController(sender, EventArgs(*static_cast<int *>(args)));
    } else if (kind == MyEvent::m_CompleteConnectAllController) {
        emit CompleteConnectAllController(sender, EventArgs(EventArgs::DefaultKind));
    } else if (kind == MyEvent::m_EquipmentChangeEvent && args) {
        emit EquipmentChangeEvent(sender, EventArgs(*static_cast<int *>(args)));
    }
    return true;
}

PackageBase *ZelServerMessageOldProxy::MatchRequest(unsigned int serial)
{
    QMutexLocker locker(&m_pendingMutex);
    for (const Pending &pending : qAsConst(m_pending)) {
        if (pending.package->getSerialNum() == serial)
            return pending.package;
    }
    return nullptr;
}

void ZelServerMessageOldProxy::FillReplyDataToPackage(PackageBase *reply, PackageBase *request)
{
    if (!reply || !request)
        return;
    if (auto *read = qobject_cast<PackageRequestReadData *>(request)) {
        read->setReplyDataLength(reply->getDataLength());
        read->setData(reply->data());
    }
    reply->setHighAddr(request->getHighAddr());
    reply->setLowAddr(request->getLowAddr());
    reply->setDesAddr(request->getDesAddr());
    reply->setDeviceType(request->getDeviceType());
    reply->setPortAddr(request->getPortAddr());
    reply->setServerConnectionKey(request->getSeverConnectionKey());
    reply->setReserved2(request->getReserved2());
    reply->setScanBoardAddr(request->getScanBoardAddr());
    reply->setScrAddr(request->getScrAddr());
    reply->setTag(request->getTag());
    reply->setTimeout(request->getTimeout());
    reply->setUserToken(request->getUserToken());
}

void ZelServerMessageOldProxy::sendThreadProc(bool)
{
    while (!m_sendStop.load()) {
        {
            QMutexLocker locker(&m_sendMutex);
            while (m_sendQueue.isEmpty() && !m_sendStop.load())
                m_sendCondition.wait(&m_sendMutex);
        }
        SendThreadFun(false);
    }
}

void ZelServerMessageOldProxy::notifyThreadProc(bool)
{
    while (!m_notifyStop.load()) {
        {
            QMutexLocker locker(&m_notifyMutex);
            while (m_notifyQueue.isEmpty() && !m_notifyStop.load())
                m_notifyCondition.wait(&m_notifyMutex);
        }
        NotifyThreadFun(false);
    }
}
