#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"
#include "presetcontainer.h"

#include <devicescenesdata.h>

#include <QByteArray>
#include <QList>
#include <QMap>

// Applies preset containers to the selected group's first device: decoded into the
// scenes model while the device is offline, downloaded unchanged into its preset memory
// (index write, then the container in chunks of at most 2048 bytes, one request at a
// time) while it is online.
class DEVCONTROL_EXPORT ImportPresets : public DeviceControllerBase
{
    Q_OBJECT

public:
    // The result type of a finished (or failed) download.
    static constexpr CommonType::em_SYSMDL_DATA_TYPE PresetImportType = CommonType::em_SYSMDL_DATA_TYPE(65);
    static constexpr int DefaultTimeoutMs = 40000;

    static ImportPresets *getInstance();

    ImportPresets();

    // False when nothing was started: no device, a download already running, every
    // container refused, or (online) one made for another model or protocol, when none of
    // the set is sent (each refusal is announced by signal_presetRejected).
    bool release_Default_ScenceData(const QMap<int, QByteArray> &containers);
    bool analyticalData(const QByteArray &container, int number);
    void setBeginToSend(const QByteArray &container, int number, int kind);
    void sendPresetData2hw(TampInfo *token);
    void getDeviceInfo();

    bool isDownloading() const { return m_downloading; }
    int chunkSize() const { return m_chunkSize; }

    bool analyticalDataPreset(const QByteArray &body, int number);
    bool analyticalDataPvw(const QByteArray &body, int number);
    bool analyticalDataPgm(const QByteArray &body, int number);
    bool analyticalDataPresetData(const QByteArray &body, StateModel::DeviceScenesData &scene);

    void analyticalPresetNameData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                                  const FUNC_DESC_INFO_TI &entry);
    void analyticalWindowData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                              const FUNC_DESC_INFO_TI &entry);
    void analyticalCropData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                            const FUNC_DESC_INFO_TI &entry);
    void analyticalColorData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                             const FUNC_DESC_INFO_TI &entry);
    void analyticalOsdData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                           const FUNC_DESC_INFO_TI &entry);
    void analyticalTextData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                            const FUNC_DESC_INFO_TI &entry);
    void analyticalLogoData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                            const FUNC_DESC_INFO_TI &entry);
    void analyticalBkgData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                           const FUNC_DESC_INFO_TI &entry);
    void analyticalAuxData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                           const FUNC_DESC_INFO_TI &entry);
    void analyticalWindowExtData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                                 const FUNC_DESC_INFO_TI &entry);
    void analyticalWindowCloneData(const QByteArray &body, StateModel::DeviceScenesData &scene,
                                   const FUNC_DESC_INFO_TI &entry);

signals:
    // A container left out of an import, with the reason.
    void signal_presetRejected(int number, const QString &reason);
    // The download has ended, well or not; sent before its result is published.
    void signal_downloadEnded();

public slots:
    void slot_CompletedWriteOperEvent(void *sender, PackageBase *request);

private:
    bool takeTargetDevice(bool refresh);
    void failDownload(TampInfo *token, PackageBase *request);
    void endDownload();
    void reject(int number, PresetContainer::Reject reason);

    StateModel::DeviceBaseInfo m_device;
    QList<FUNC_DESC_INFO_TI> m_funcDescList;
    QString m_indexTag = QStringLiteral("Set_VideoControlPresetIndex");
    QString m_dataTag = QStringLiteral("Set_VideoControlSendPresetData");
    QMap<int, QByteArray> m_pendingPresets;
    int m_onlineFlag = 0;
    int m_chunkSize = 2048;
    bool m_downloading = false;
};
