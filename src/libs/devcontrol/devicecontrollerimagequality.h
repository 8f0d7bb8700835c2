#pragma once

#include "devicecontrollerbase.h"

#include <edidata.h>
#include <inputpropertydata.h>

// Data type 32 for protocols 1.1 to 3.0: the image-quality records of a device's
// inputs (register 0x13050000, 20 bytes each). A read replaces the device's input
// colour list; a write sends the one record of the input marked as changed.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerImagequality : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int RecordSize = 20;
    static constexpr int DefaultRecordCount = 8;

    DeviceControllerImagequality(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    bool ImageQualityAdjustmentToBytes(StateModel::ImageQualityAdjustment quality, QByteArray *out);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);

private:
    const QString m_readTag;
    const QString m_writeTag;
};
