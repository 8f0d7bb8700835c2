#pragma once

#include "devicecontrollerbase.h"

#include <inputpropertydata.h>
#include <inputsourcecombine.h>

#include <QHash>

// Data type 14 for protocols 2.0 to 3.0: the inputs of a device. A read is a chain per
// device: the second input combination (on a token of its own, beside the rest), the
// input count, the resolution records, the name records, the operation records of
// some models and the EDID of every input (one file-store chain per input, in turn).
// Each device ends with one result for data type 14, after both chains; a read
// started while another runs supersedes it (its chains end at their next reply); a
// write, or a read started while a write waits, leaves the other its own answers.
// Writes set one input's resolution, all inputs' operation settings, or export,
// import or reset the current input's EDID (notify types 20, 21, 22).
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerInputResolution2_0 : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int EdidChunkSize = 1024;
    static constexpr int EdidHeaderSize = 256;
    static constexpr int MaxEdidLength = 32 * 1024;
    static constexpr int EdidFileKind = 7;

    DeviceControllerInputResolution2_0();
    DeviceControllerInputResolution2_0(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // The combination last decoded from any device (kept for inspection only).
    StateModel::InputSourceCombine lastInputCombine() const { return m_inputCombine; }

    bool getInPutSourceBaseInfo(const QByteArray &bytes, StateModel::InputSourceCombine &combine);
    bool getInPutSourceRegionInfo(const QByteArray &bytes, StateModel::InputSourceCombine &combine);
    bool analyseInputSourceName(StateModel::InputSourceNameData *out, const QByteArray &record, bool gb2312);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);
    void slot_CompletedWriteEDIDDataForHW(void *sender, PackageBase *package);
    void slot_CompletedEdidDataForHW(void *sender, PackageBase *package);

private:
    // One device's read: its two chains report into it; the device's result is
    // recorded when both have ended.
    struct ReadJoin
    {
        int pending = 2;
        bool ok = true;
        // A failed file selection of the EDID step fails the read as a write.
        CommonType::em_SYSMDL_OPERATE_TYPE operation = CommonType::SYSMDL_OPERATE_READ;
    };

    void initTags();
    void readSecondCombineInfo(TampInfo *token);
    void readSecondCombineBodyInfo(TampInfo *token, int regionCount);
    void ReadData(TampInfo *token);
    void readInputSourceName(TampInfo *token);
    void ReadOperationData(TampInfo *token);
    void writeInputResolution(TampInfo *token, const StateModel::InputPropertyData &input);
    void writeInputHDCPSwitchData(TampInfo *token, const QString &tag, const StateModel::InputInfo &unused);

    void onCount(TampInfo *token, PackageBase *package);
    void onRecords(TampInfo *token, PackageBase *package);
    void onNames(TampInfo *token, PackageBase *package);
    void onOperation(TampInfo *token, PackageBase *package);
    void onCombineBase(TampInfo *token, PackageBase *package);
    void onCombineBody(TampInfo *token, PackageBase *package);
    // After the names or operation records: the EDIDs, or the end of the chain.
    void continueAfterInputs(TampInfo *token, PackageBase *package);
    // Ends one chain of a device's read; the last of the two records the result.
    void finishReadPart(TampInfo *token, bool ok, PackageBase *package,
                        CommonType::em_SYSMDL_OPERATE_TYPE failedAs = CommonType::SYSMDL_OPERATE_READ);

    // EDID transfers.
    void readAllEdidData(const StateModel::DeviceBaseInfo &device, qint64 readId, int position);
    void SetFileIndex(TampInfo *token, const StateModel::InputPropertyData &input, const QString &tag);
    void ReadEdidControlData(TampInfo *token, const QString &tag);
    void ReadEdidEXportData(TampInfo *token, const QString &tag);
    void setEdidControlData(TampInfo *token);
    void setEdidResetControlData(TampInfo *token);
    void setEdidFileData(TampInfo *token);
    void startEdidWrite(const StateModel::DeviceBaseInfo &device, int subCmd);
    void endEdidChain(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE operation, PackageBase *package,
                      NOTIFY_TYPE notify);
    void onAllEdidIndex(TampInfo *token, PackageBase *package);
    void onAllEdidControl(TampInfo *token, PackageBase *package);
    void onAllEdidChunk(TampInfo *token, PackageBase *package);
    void onExportControl(TampInfo *token, PackageBase *package);
    void onExportChunk(TampInfo *token, PackageBase *package);
    // Appends a chunk reply to the token's bytes; false for a failed or short reply.
    bool takeChunk(TampInfo *token, PackageBase *package);
    void allEdidNextInput(TampInfo *token);

    QString m_ReadTotalInfo;
    QString m_ReadResolutionInfo;
    QString m_WriteInputInfo;
    QString m_ReadSourceName;
    QString m_WriteInputHDCP;
    QString m_ReadOperationData;
    QString m_ReadCombineTotal;
    QString m_ReadCombineBody;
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

    StateModel::InputSourceCombine m_inputCombine;
    int m_allEdidIndex = 0; // kept for the interface; chains keep their position in their token
    QHash<qint64, ReadJoin> m_reads;
    qint64 m_nextReadId = 0;
};
