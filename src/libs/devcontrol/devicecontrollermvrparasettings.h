#pragma once

#include "devicecontrollerbase.h"

#include <QString>

namespace StateModel {
class MVRDataInfo;
}

// Reads a device's multiview parameter block and then its line settings, and writes
// the parameters (1), the full-screen window (2), the highlighted layer item (3) or
// the lines (4).
class DEVCONTROL_EXPORT DeviceControllerMVRParaSettings : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int ParameterBlockSize = 2048;
    static constexpr int LineBlockSize = 16;

    DeviceControllerMVRParaSettings();
    DeviceControllerMVRParaSettings(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // Reads the line block of one device (the one whose parameters just arrived).
    void readMVRLine(TampInfo *token);

    static void setMvrMainInfo(StateModel::MVRDataInfo const &info, QByteArray *out);
    static void setLineInfo(StateModel::MVRDataInfo const &info, QByteArray *out);
    void setCmdToChecked(TampInfo *token, QByteArray const &payload);
    void setCmdToFullScreen(TampInfo *token, int const &windowNo);
    void setHighLightIterm(TampInfo *token, int const &type, int number);
    void setLineChange(TampInfo *token, QByteArray const &payload);

    // Decode into the record; false when the block's window count does not fit it.
    static bool getMvrDataInfo(QByteArray const &block, StateModel::MVRDataInfo &info);
    static void getMvrLineDataInfo(QByteArray const &block, StateModel::MVRDataInfo &info, bool withPosition);

private slots:
    void slot_CompletedOperWindowEexpandInfo(void *sender, PackageBase *e);

private:
    void record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr);
    void sendWrite(TampInfo *token, PackageRequestWriteData *package);
    void onParameters(TampInfo *token, PackageBase *e);
    void onLines(TampInfo *token, PackageBase *e);

    QString m_readParaTag;
    QString m_readLineTag;
    QString m_checkedTag;
    QString m_fullScreenTag;
    QString m_lineTag;
};
