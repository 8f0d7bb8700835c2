#pragma once

#include "devicecontrollerbase.h"

// Reads each listed device's model number (register 2, 2 bytes, 3 s) and keeps the last
// one read in the device registry. Ownership and threads as DeviceControllerBase.
class DEVCONTROL_EXPORT DeviceControllerModleId : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int ModelIdTimeoutMs = 3000;

    DeviceControllerModleId();
    DeviceControllerModleId(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;

public slots:
    void slot_CompletedOperDataForModleid(void *sender, PackageBase *e);

protected:
    QString m_tag = QStringLiteral("Read_VideoControlReadModleIdInfo");
};
