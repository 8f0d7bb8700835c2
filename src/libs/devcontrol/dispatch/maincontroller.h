#pragma once

#include "controlversion.h"
#include "devcontrol_global.h"

#include <inputinfo.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QScopedPointer>

class DeviceControllerFunctionalProtocolversion;

namespace SYSTEM_CONTROL {

class ControlAdapterBase;
class DeviceControllerVersion;
class MainControllerPrivate;

// The one way from the desktop to its devices' registers: requests are grouped by
// (protocol version, model id) and handed to the adapter of each group. Results come
// only through the result model. One instance per process, GUI thread.
class DEVCONTROL_EXPORT MainController : public QObject
{
    Q_OBJECT

public:
    using DeviceCommandMap = QMap<StateModel::DeviceBaseInfo, CommonType::ST_CmdType>;

    static MainController *getInstance();
    ~MainController() override;

    bool write(DeviceCommandMap devices);
    // The batches a write to `devices` reports: one per model and protocol among those it
    // sends to (online, real, served by an adapter).
    int writeBatchCount(const QList<StateModel::DeviceBaseInfo> &devices) const;
    bool read(DeviceCommandMap devices);
    bool refreshDeviceData(QList<StateModel::DeviceBaseInfo> &devices);
    bool refreshDeviceProtocolVersion(QList<StateModel::DeviceBaseInfo> &devices);
    bool refreshDeviceFunctionProtocolTLV(QList<StateModel::DeviceBaseInfo> &devices);
    void stopSendData(const QList<StateModel::DeviceBaseInfo> &devices, bool stop);
    bool writeDataToDevice(QList<StateModel::DeviceBaseInfo> &devices);
    void InitDeviceController(QList<StateModel::DeviceBaseInfo> &devices);

    void uploadHTTP(QString filePath, QString deviceIp, QByteArray config);
    void uploadCustom(QString deviceIp, QString name, QByteArray content);
    void dowlodeDeviceLog(QString deviceIp);
    void dowlodeDeviceBackup(QString deviceIp);
    void uplodeDeviceRestore(QString filePath, QString deviceIp);
    void startGetUpgradeRate();
    void stopGetUpgradeRate();

    // The adapter that serves a key, or null.
    ControlAdapterBase *adapter(const ST_ControlVersion &key) const;
    QList<ST_ControlVersion> adapterKeys() const;

signals:
    void signal_OnUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void sig_downloadDevicelogProgress(qint64 bytesSent, qint64 bytesTotal);
    void signal_replyUploadFinished(int nCode);
    void signal_replyUpdataFinished(int nCode);
    void signal_replyUpdataSchedule(QByteArray buffer);
    void sig_saveDevicelog(QByteArray buffer);
    void sig_replyDowloadlog(int nCode);
    void sig_downloadfinished();
    void sig_downloadBackupfinished();
    void sig_replyDowloadBackup(int nCode);
    void sig_saveDeviceBackup(QByteArray buffer);
    void sig_downloadDeviceBackupProgress(qint64 bytesSent, qint64 bytesTotal);
    void signal_OnUploadRestoreProgress(qint64 bytesSent, qint64 bytesTotal);
    void signal_replyUploadRestoreFinished(int nCode);
    void signal_replyUploadCustomFinished(bool);

public slots:
    void slot_initControl();

private:
    MainController();
    void InitControl(const QList<StateModel::DeviceBaseInfo> &devices, bool clear, bool fromTwoOnly);

    QScopedPointer<MainControllerPrivate> d;
};

} // namespace SYSTEM_CONTROL
