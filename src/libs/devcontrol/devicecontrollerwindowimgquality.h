/*
 * Declares a controller that encodes one window's picture settings per device, sends them and
 * reports the reply.
 */
#pragma once

#include "devicecontrollerbase.h"

#include <QString>

namespace StateModel {
class ImageQualityAdjustment;
}

// Writes the image-quality record of the window being edited.
class DEVCONTROL_EXPORT DeviceControllerWindowImgQuality : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceControllerWindowImgQuality();
    DeviceControllerWindowImgQuality(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // Needs no controller instance. The caller owns *out, which must not be null and ends up
    // holding exactly 20 bytes.
    static int imageOutputQualityAdjustmentToBytes(StateModel::ImageQualityAdjustment adjustment, QByteArray *out,
                                                   int const &windowNo);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

private:
    void finish(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr);

    QString m_readTag;
    QString m_writeTag;
};
