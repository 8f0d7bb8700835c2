#pragma once

#include "devcontrol_global.h"

#include <inputinfo.h>

#include <QByteArray>
#include <QObject>
#include <QScopedPointer>

#include <optional>

class IZelServerBaseProxy;
class PackageRequestReadData;

namespace ReplyParse {
class result_data;
}

namespace DevController {

class ApplyDataBase;
class SyncDevDataThreadControllerPrivate;
class SyncDevDataThreadPrivate;

// The sync worker: lives in the sync thread, has each pushed packet parsed there and
// hands the typed record back to the controller's thread for applying.
class DEVCONTROL_EXPORT SyncDevDataThread : public QObject
{
    Q_OBJECT

public:
    SyncDevDataThread();
    ~SyncDevDataThread() override;

signals:
    // A parsed record and the device that pushed it (none for a direct-link datagram);
    // the receiver owns the result.
    void signal_recordReady(ReplyParse::result_data *result, std::optional<StateModel::DeviceBaseInfo> sender);

public slots:
    void prasePacket(QByteArray pdata);
    void praseSenderPacket(QByteArray pdata, StateModel::DeviceBaseInfo sender);
    void slot_praseDataCompleted(ReplyParse::result_data *result);

private:
    QScopedPointer<SyncDevDataThreadPrivate> d;
};

// Brings the blocks devices push into the models: packets from the proxy are parsed in
// a thread of its own and applied on this object's thread (the GUI thread), to the
// device that sent them.
class DEVCONTROL_EXPORT SyncDevDataThreadController : public QObject
{
    Q_OBJECT

public:
    explicit SyncDevDataThreadController(QObject *parent = nullptr);
    // Stops the sync first.
    ~SyncDevDataThreadController() override;

    // The longest a stop waits for the sync thread to finish its parse.
    static constexpr unsigned long StopWaitMs = 1000;

    void startSyncDevData();
    // Nothing reaches the parser afterwards and no later result is applied. Returns once
    // the sync thread has finished, or after StopWaitMs, leaving a thread that is still
    // parsing to finish on its own.
    void stopSyncDevData();
    bool isRunning() const;

    // The applier of a parser result type, or null (15, 16, 17 and unknown types).
    static ApplyDataBase *createApplyDataInstance(int type);
    // Applies one result to `sender` (or to the first selected device) and frees it.
    static void applyData(ReplyParse::result_data *result, const std::optional<StateModel::DeviceBaseInfo> &sender);

signals:
    void signal_packetReady(QByteArray data);
    void signal_senderPacketReady(QByteArray data, StateModel::DeviceBaseInfo sender);

private slots:
    void slot_deviceAutoReport(void *sender, PackageRequestReadData pack);

private:
    QScopedPointer<SyncDevDataThreadControllerPrivate> d;
};

} // namespace DevController

Q_DECLARE_METATYPE(std::optional<StateModel::DeviceBaseInfo>)
