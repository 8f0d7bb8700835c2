#pragma once

#include "devicecontrollerbase.h"

#include <QString>

// Reads and writes a device's output resolution and frame rate (with the output mode
// and the compact record on devices with a per-preset output rate), and exports the
// device's output EDID into its PVW output record.
class DEVCONTROL_EXPORT DeviceControllerOutput : public DeviceControllerBase
{
    Q_OBJECT
public:
    // Largest output EDID taken from a device.
    static constexpr int MaxEdidLength = 32 * 1024;
    static constexpr int EdidChunkLength = 1024;

    DeviceControllerOutput();
    DeviceControllerOutput(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    void readOutputMode(StateModel::DeviceBaseInfo device);
    void writeOutputMode(StateModel::DeviceBaseInfo device);
    void writeOutputResolution(StateModel::DeviceBaseInfo device);
    void writeFileIndex(TampInfo *token);
    void readOutputEdidControlData(TampInfo *token);
    void readEdidExportData(TampInfo *token);

    // The file name an exported EDID is saved under: the device's own name when it is
    // a plain file name, else "EDID_HDMIOUT.dat".
    static QString exportFileName(const QString &deviceName);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

private:
    static bool usesCompactRead(const StateModel::DeviceBaseInfo &device);
    void record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr,
                NOTIFY_TYPE notify = NotifyNone);
    void onResolutionRead(TampInfo *token, PackageBase *e);
    void onModeRead(TampInfo *token, PackageBase *e);
    void onEdidHeader(TampInfo *token, PackageBase *e);
    void onEdidChunk(TampInfo *token, PackageBase *e);

    QString m_resolutionWriteTag;
    QString m_resolutionReadTag;
    QString m_modeWriteTag;
    QString m_modeReadTag;
    QString m_fileIndexTag;
    QString m_edidControlTag;
    QString m_edidDataTag;
};
