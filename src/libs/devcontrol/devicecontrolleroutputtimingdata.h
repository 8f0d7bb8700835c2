#pragma once

#include "devicecontrollerbase.h"

#include <QString>

namespace StateModel {
class OutputTimingData;
}

// Reads the timing block of a device's outputs and writes the first output's timing
// (sub-command 1) or the interface settings and sync polarity of the output selected
// on the output interface page (sub-command 2).
class DEVCONTROL_EXPORT DeviceControllerOutputTimingData : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int BlockSize = 321;
    static constexpr int EntrySize = 64;

    DeviceControllerOutputTimingData();
    DeviceControllerOutputTimingData(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    void setCmdToTimingSeting(TampInfo *token, StateModel::OutputTimingData const &timing);
    void setCmdToPolaritySet(TampInfo *token, StateModel::OutputTimingData const &timing);
    // Decodes the entries its count names; fields beyond the block read as zero.
    static void getOutPutTimingDataInfo(QByteArray const &block, StateModel::OutputTimingData &timing);

private slots:
    void slot_CompletedOperWindowEexpandInfo(void *sender, PackageBase *e);

private:
    void record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr);

    QString m_readTag;
    QString m_writeTag;
};
