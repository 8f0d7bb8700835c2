#pragma once

#include "devicecontrollerbase.h"

#include <QString>

namespace StateModel {
class ImageQualityAdjustment;
}

// Reads (count, then records; the first record is used) and writes the image quality
// of a device's output, kept in the PVW mosaic's output resolution record.
class DEVCONTROL_EXPORT DeviceControllerOutputImgQuality : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int RecordSize = 20;
    // The count byte is signed: a count of 128 or more names no records to read.
    static constexpr int MaxRecords = 127;

    DeviceControllerOutputImgQuality();
    DeviceControllerOutputImgQuality(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    void readImageQualityAdjustmentData(TampInfo *token, int count);
    static void imageQualityAdjustmentToBytes(StateModel::ImageQualityAdjustment adjustment, QByteArray *out);

private slots:
    void slot_CompletedReadOutputImageCount(void *sender, PackageBase *e);
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

private:
    void record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr);

    QString m_countTag;
    QString m_writeTag;
    QString m_recordsTag;
};
