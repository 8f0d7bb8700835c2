#pragma once

#include "devicecontrollerbase.h"

#include <inputpropertydata.h>

// Data type 14 for protocol 1.1: the input count, resolution records and names of a
// device, then (on devices with EDID export and import) every input's EDID file in
// the background, one file-store chain per input, each into its own input. A write
// patches the current input's EDID for a new resolution, or exports, imports or
// resets its EDID file (notify types 20, 21, 22).
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerInputResolution : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int EdidChunkSize = 1024;
    static constexpr int EdidHeaderSize = 256;
    static constexpr int EdidSize = 256;
    static constexpr int MaxEdidLength = 32 * 1024;
    static constexpr int EdidFileKind = 7;

    DeviceControllerInputResolution();
    DeviceControllerInputResolution(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    bool analyseInputSourceName(StateModel::InputSourceNameData *out, const QByteArray &record);
    // Patches the device's EDID for the input record: operation type 0 writes a timing
    // for its size and rate, 1 takes the record's own EDID but keeps the serial number
    // (bytes 12-15). False, with edid unchanged, when the patch cannot be made safely.
    bool ReplaceNewValue(const StateModel::InputPropertyData &input, QByteArray &edid);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);
    void slot_CompletedWriteEDIDDataForHW(void *sender, PackageBase *package);
    void slot_CompletedEdidDataForHW(void *sender, PackageBase *package);

private:
    void initTags();
    void ReadData(TampInfo *token);
    void readInputSourceName(TampInfo *token);
    void SetOperCmd(TampInfo *token, const StateModel::InputPropertyData &input);
    void ReadEDIDValue(TampInfo *token);
    void SetEDIDValue(const QByteArray &edid, TampInfo *token);

    void readAllEdidData(const StateModel::DeviceBaseInfo &device);
    void SetFileIndex(TampInfo *token, const StateModel::InputPropertyData &input, const QString &tag);
    void ReadEdidControlData(TampInfo *token, const QString &tag);
    void ReadEdidEXportData(TampInfo *token, const QString &tag);
    void setEdidControlData(TampInfo *token);
    void setEdidResetControlData(TampInfo *token);
    void setEdidFileData(TampInfo *token);
    bool takeChunk(TampInfo *token, PackageBase *package);
    void endChain(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE operation, PackageBase *package,
                  NOTIFY_TYPE notify);
    void onExportControl(TampInfo *token, PackageBase *package);
    void onExportChunk(TampInfo *token, PackageBase *package);
    void onAllEdidControl(TampInfo *token, PackageBase *package);
    void onAllEdidChunk(TampInfo *token, PackageBase *package);

    QString m_ReadTotalInfo;
    QString m_ReadResolutionInfo;
    QString m_SetEdidCmdInfo;
    QString m_ReadEdidInfo;
    QString m_SetEdidInfo;
    QString m_ReadSourceName;
    QString m_SetEdidFileIndex;
    QString m_ReadEdidControl;
    QString m_ReadEdidFile;
    QString m_SetImportFileIndex;
    QString m_SetEdidControlInfo;
    QString m_SetEdidFileInfo;
    QString m_SetResetFileIndex;
    QString m_SetResetControlInfo;
    QString m_SetAllEdidFileIndex;
    QString m_ReadAllEdidControl;
    QString m_ReadAllEdidFile;
};
