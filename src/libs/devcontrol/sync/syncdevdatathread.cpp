#include "sync/syncdevdatathread.h"

#include "devicecontrolproxy.h"
#include "sync/applycontroldata.h"
#include "sync/applyscenedata.h"

#include <devicebookmodel.h>
#include <izelserverbaseproxy.h>
#include <packagerequestreaddata.h>
#include <prasedatamanager.h>
#include <result_data.h>

#include <QDebug>
#include <QMap>
#include <QPointer>
#include <QThread>
#include <QtEndian>

#include <utility>

namespace DevController {

namespace {

void registerTypes()
{
    static const bool done = [] {
        qRegisterMetaType<ReplyParse::result_data *>("ReplyParse::result_data*");
        qRegisterMetaType<std::optional<StateModel::DeviceBaseInfo>>();
        qRegisterMetaType<StateModel::DeviceBaseInfo>("StateModel::DeviceBaseInfo");
        qRegisterMetaType<PackageRequestReadData>("PackageRequestReadData");
        return true;
    }();
    Q_UNUSED(done);
}

// The registered device a relay report came from: its link and source connect ID.
std::optional<StateModel::DeviceBaseInfo> registeredSender(const QString &commPort, int connectId)
{
    for (const StateModel::DeviceBaseInfo &device : StateModel::DeviceBookModel::getInstance()->getAllDeviceBaseList())
        if (device.getCommPortName() == commPort && int(quint8(device.getConnectID())) == connectId)
            return device;
    return std::nullopt;
}

// The worker whose prasePacket runs on this thread: the parser's results during it are
// that worker's, even while a stopped worker's thread is still finishing beside a new one.
thread_local SyncDevDataThread *t_parsingWorker = nullptr;

} // namespace

class SyncDevDataThreadPrivate
{
public:
    std::optional<StateModel::DeviceBaseInfo> sender;
};

SyncDevDataThread::SyncDevDataThread() : d(new SyncDevDataThreadPrivate)
{
    registerTypes();
    // Direct: the parser emits on the calling (sync) thread inside prasePacket, so the
    // record is matched with the packet's sender.
    connect(ReplyParse::PraseDataManager::Instance(), &ReplyParse::PraseDataManager::signal_praseDataCompleted, this,
            &SyncDevDataThread::slot_praseDataCompleted, Qt::DirectConnection);
}

SyncDevDataThread::~SyncDevDataThread()
{
    disconnect(ReplyParse::PraseDataManager::Instance(), nullptr, this, nullptr);
}

void SyncDevDataThread::prasePacket(QByteArray pdata)
{
    qDebug() << "[lumeo]SyncDevDataThread::prasePacket";
    d->sender.reset();
    t_parsingWorker = this;
    ReplyParse::PraseDataManager::Instance()->prasePacket(pdata);
    t_parsingWorker = nullptr;
}

void SyncDevDataThread::praseSenderPacket(QByteArray pdata, StateModel::DeviceBaseInfo sender)
{
    qDebug() << "[lumeo]SyncDevDataThread::prasePacket";
    d->sender = sender;
    t_parsingWorker = this;
    ReplyParse::PraseDataManager::Instance()->prasePacket(pdata);
    t_parsingWorker = nullptr;
    d->sender.reset();
}

void SyncDevDataThread::slot_praseDataCompleted(ReplyParse::result_data *result)
{
    // Another worker's parse (or another caller's): the one that parsed owns the result.
    if (!result || t_parsingWorker != this)
        return;
    emit signal_recordReady(result, d->sender);
}

class SyncDevDataThreadControllerPrivate
{
public:
    // The running sync thread; each start makes its own, so a restart never meets a
    // thread that is still finishing.
    QThread *thread = nullptr;
    QPointer<SyncDevDataThread> worker;
    IZelServerBaseProxy *proxy = nullptr;
    quint64 generation = 0;
};

SyncDevDataThreadController::SyncDevDataThreadController(QObject *parent)
    : QObject(parent), d(new SyncDevDataThreadControllerPrivate)
{
    registerTypes();
}

SyncDevDataThreadController::~SyncDevDataThreadController()
{
    stopSyncDevData();
}

bool SyncDevDataThreadController::isRunning() const
{
    return !d->worker.isNull();
}

void SyncDevDataThreadController::startSyncDevData()
{
    qDebug() << "[lumeo]::SyncDevDataThreadController::startSyncDevData";
    if (d->worker)
        return;
    auto *worker = new SyncDevDataThread();
    d->worker = worker;
    const quint64 generation = ++d->generation;
    d->thread = new QThread;
    worker->moveToThread(d->thread);
    connect(d->thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &SyncDevDataThreadController::signal_packetReady, worker, &SyncDevDataThread::prasePacket);
    connect(this, &SyncDevDataThreadController::signal_senderPacketReady, worker,
            &SyncDevDataThread::praseSenderPacket);
    // Parsed in the sync thread, applied here: the models belong to the GUI thread.
    connect(worker, &SyncDevDataThread::signal_recordReady, this,
            [this, generation](ReplyParse::result_data *result, std::optional<StateModel::DeviceBaseInfo> sender) {
                if (generation == d->generation && d->worker)
                    applyData(result, sender);
                else
                    delete result;
            },
            Qt::QueuedConnection);
    d->thread->start(QThread::InheritPriority);

    d->proxy = DevControl::serverProxy();
    if (d->proxy) {
        connect(d->proxy, &IZelServerBaseProxy::signal_autoSyncDataPacketFromDev, this,
                &SyncDevDataThreadController::signal_packetReady, Qt::QueuedConnection);
        connect(d->proxy, &IZelServerBaseProxy::signal_deviceAutoReport, this,
                &SyncDevDataThreadController::slot_deviceAutoReport, Qt::QueuedConnection);
    }
}

void SyncDevDataThreadController::stopSyncDevData()
{
    qDebug() << "[lumeo]::SyncDevDataThreadController::stopSyncDevData";
    if (!d->worker)
        return;
    if (d->proxy) {
        disconnect(d->proxy, &IZelServerBaseProxy::signal_autoSyncDataPacketFromDev, this,
                   &SyncDevDataThreadController::signal_packetReady);
        disconnect(d->proxy, &IZelServerBaseProxy::signal_deviceAutoReport, this,
                   &SyncDevDataThreadController::slot_deviceAutoReport);
        d->proxy = nullptr;
    }
    disconnect(this, &SyncDevDataThreadController::signal_packetReady, d->worker, nullptr);
    disconnect(this, &SyncDevDataThreadController::signal_senderPacketReady, d->worker, nullptr);
    ++d->generation;
    d->worker = nullptr;
    QThread *thread = std::exchange(d->thread, nullptr);
    thread->quit();
    if (thread->wait(StopWaitMs)) {
        delete thread;
        return;
    }
    // Still in a parse: it ends on its own and takes its worker with it; its results
    // belong to an old generation and are dropped.
    qWarning() << "SyncDevDataThreadController: the sync thread did not stop within" << StopWaitMs
               << "ms; it finishes on its own";
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->wait(0)) // it finished before the connection was made
        delete thread;
}

void SyncDevDataThreadController::slot_deviceAutoReport(void *, PackageRequestReadData pack)
{
    const std::optional<StateModel::DeviceBaseInfo> sender = registeredSender(pack.getDeviceKey(), pack.getScrAddr());
    if (!sender) {
        qDebug() << "[lumeo]::SyncDevDataThreadController report from an unknown device dropped" << pack.getDeviceKey()
                 << int(pack.getScrAddr());
        return;
    }
    // The parser's packet: register address at 12, data length at 16, data from 18.
    const QByteArray data = pack.data();
    if (data.size() > 0xFFFF)
        return;
    QByteArray packet(18, '\0');
    qToLittleEndian<quint32>(pack.registerAddress(), reinterpret_cast<uchar *>(packet.data()) + 12);
    qToLittleEndian<quint16>(quint16(data.size()), reinterpret_cast<uchar *>(packet.data()) + 16);
    packet.append(data);
    emit signal_senderPacketReady(packet, *sender);
}

ApplyDataBase *SyncDevDataThreadController::createApplyDataInstance(int type)
{
    static const QMap<int, ApplyDataBase *> appliers = {
        {0, new ApplyWindowData},          {1, new ApplyWindowCloneData},   {2, new ApplyWindowExData},
        {3, new ApplyWindowCropData},      {4, new ApplyInputResolutionData}, {5, new ApplyInputInfoData},
        {6, new ApplyOutputResolutionData}, {7, new ApplyScreenData},         {8, new ApplyPresetControlData},
        {9, new ApplyPresetControlData1_1}, {10, new ApplyInputColorData},    {11, new ApplyOutputColorData},
        {12, new ApplyWindowColorData},    {13, new ApplyGlobalData},        {14, new ApplyOsdData},
        {18, new ApplyAuxData},
    };
    return appliers.value(type, nullptr);
}

void SyncDevDataThreadController::applyData(ReplyParse::result_data *result,
                                            const std::optional<StateModel::DeviceBaseInfo> &sender)
{
    if (!result)
        return;
    qDebug() << "SyncDevDataThreadPrivate::applyData";
    if (ApplyDataBase *applier = createApplyDataInstance(result->type)) {
        applier->setSender(sender);
        applier->applyData(result->data);
        applier->setSender(std::nullopt);
    }
    delete result;
}

} // namespace DevController
