#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

#include <devicescenesdata.h>

// One entry of a scene body's function table.
struct DEVCONTROL_EXPORT FUNC_DESC_INFO_T
{
    int functionId = 0;
    int blockOffset = 0;
    int blockLength = 0;
};

// Reads a 2.x device's preset store (data type 7): the list of valid scenes at
// 0x13511000, then per scene a select (0x13510000), a 256-byte header and the body in
// chunks of up to 1024 bytes from the stream at 0x13500000; the body's blocks are
// decoded into the scenes model. Sub-command 9 copies one preset onto another.
class DEVCONTROL_EXPORT DeviceControllerPresetData : public DeviceControllerBase
{
    Q_OBJECT

public:
    // Bodies beyond this are refused rather than read.
    static constexpr int MaxBodyLength = 1024 * 1024;
    static constexpr int ChunkLength = 1024;

    DeviceControllerPresetData();
    DeviceControllerPresetData(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    void readPresetState(TampInfo *token);
    void setPresetIndex(TampInfo *token);
    void readSelectePresetFuncDescData(TampInfo *token);
    void readSelectePresetData(TampInfo *token);
    void copyPresetData(TampInfo *token);

    // Header checks: false for an empty header or a wrong marker.
    bool analyticalFuncDescData(QByteArray header, TampInfo *token);
    bool analyticalData(TampInfo *token);
    bool analyticalDataPreset(TampInfo *token);
    bool analyticalDataPvw(TampInfo *token);
    bool analyticalDataPgm(TampInfo *token);
    bool analyticalDataFreezePgm(TampInfo *token);
    bool analyticalDataPresetData(TampInfo *token, StateModel::DeviceScenesData &target);

    // The block decoders, one per function number.
    void analyticalPresetNameData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalWindowData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalCropData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalColorData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalOsdData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalTextData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalLogoData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalBkgData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalInputColor(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalAuxData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalWindowExtData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalWindowCloneData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalInputReselutionData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalInputCombineData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analyticalAudioData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void analytical3DData(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);

    // The block of an entry, or empty when its range leaves the body.
    static QByteArray blockOf(const QByteArray &body, const FUNC_DESC_INFO_T &entry, bool *inside = nullptr);

public slots:
    void slot_CompletedReadOperEvent(void *sender, PackageBase *e);
    void slot_CompletedWriteOperEvent(void *sender, PackageBase *e);

private:
    void failRead(TampInfo *token, PackageBase *e);
    // Decodes the scene read (unless it could not be read) and goes on with the next.
    void nextScene(TampInfo *token, bool decode = true);
    // A listed scene whose header the device gives without the scene mark (or with a size
    // past every limit): named in the log and passed over, so the other scenes are still
    // read and the read succeeds.
    void passOverUnreadable(TampInfo *token);
    // The blocks whose records go through the payload codecs; false when not decoded.
    bool decodeCodecBlock(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);
    void layerBlock(TampInfo *token, StateModel::DeviceScenesData &target, FUNC_DESC_INFO_T &entry);

    QString m_stateTag = QStringLiteral("Read_VideoControlPresetStateData");
    QString m_indexTag = QStringLiteral("Set_VideoControlPresetIndex");
    QString m_dataTag = QStringLiteral("Read_VideoControlPresetData");
    QString m_headerTag = QStringLiteral("Read_VideoControlPresetFuncDescData");
    QString m_copyTag = QStringLiteral("Write_VideoControlPresetCopyData");
    QList<FUNC_DESC_INFO_T> m_funcDescList;
    int m_writeSubCmd = -1;
};
