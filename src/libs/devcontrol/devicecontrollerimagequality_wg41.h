#pragma once

#include "devicecontrollerbase.h"

#include <edidata.h>
#include <inputpropertydata.h>

// Data type 32 for the WG41 family: eight 16-byte image-quality records; a write
// sends the whole list with the changed input's record in its place.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerImagequality_WG41 : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int RecordSize = 16;
    static constexpr int RecordCount = 8;

    DeviceControllerImagequality_WG41(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    bool ImageQualityAdjustmentToBytes(StateModel::ImageQualityAdjustment quality, QByteArray *out);
    bool bytesToCommunication(StateModel::InputSourceImageQuality *out, QByteArray bytes, int offset);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);

private:
    const QString m_readTag;
    const QString m_writeTag;
};
