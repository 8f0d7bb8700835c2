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
    ReplyParse::PraseDataManager::Instance()->prasePacket(pdata);
}

void SyncDevDataThread::praseSenderPacket(QByteArray pdata, StateModel::DeviceBaseInfo sender)
{
    qDebug() << "[lumeo]SyncDevDataThread::prasePacket";
    d->sender = sender;
    ReplyParse::PraseDataManager::Instance()->prasePacket(pdata);
    d->sender.reset();
}

void SyncDevDataThread::slot_praseDataCompleted(ReplyParse::result_data *result)
{
    if (!result)
        return;
    if (QThread::currentThread() != thread()) {
        // Another caller of the parser: not a pushed packet of ours, but the parser's
        // one receiver owns every result.
        delete result;
        return;
    }
    emit signal_recordReady(result, d->sender);
}

class SyncDevDataThreadControllerPrivate
{
public:
    QThread thread;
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
    worker->moveToThread(&d->thread);
    connect(&d->thread, &QThread::finished, worker, &QObject::deleteLater);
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
    d->thread.start(QThread::InheritPriority);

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
    // Wait for the thread: a quick restart must not hand its new worker to a thread
    // that is still finishing (the old worker is deleted as the thread finishes).
    if (d->thread.isRunning()) {
        d->thread.quit();
        d->thread.wait();
    }
    d->worker = nullptr;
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
