#pragma once

#include "devicecontrollerbase.h"

#include <QString>

// Reads a device's one-byte multiview mode into its global record (video output mode
// on when the byte is not 0). The mode is written by the output controller.
class DEVCONTROL_EXPORT DeviceControllerMVRMode : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int ReadTimeoutMs = 3000;

    DeviceControllerMVRMode();
    DeviceControllerMVRMode(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;

private slots:
    void slot_CompletedOperDataForMVRMode(void *sender, PackageBase *e);

private:
    QString m_readTag;
};
