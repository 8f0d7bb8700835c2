#pragma once

#include "devicecontrollerbase.h"

namespace SYSTEM_CONTROL {

// Reads each listed device's control-protocol version (register 4: major, minor) and
// lets the registry re-key the device under it when it is valid and has changed.
// Ownership and threads as DeviceControllerBase.
class DEVCONTROL_EXPORT DeviceControllerVersion : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceControllerVersion();
    DeviceControllerVersion(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // The version a reply names: major + minor / 10, both bytes unsigned, minor 0 to
    // 9 and 1 < version < 10; -1 for anything else.
    static double versionOf(const QByteArray &reply);

public slots:
    void slot_CompletedReaddata(void *sender, PackageBase *e);

protected:
    // Re-keys the device in the registry (a seam for tests).
    virtual void applyProtocolVersion(StateModel::DeviceBaseInfo &device, double version);

    QString m_tag = QStringLiteral("Read_VideoControlProtocolVersionData");
};

} // namespace SYSTEM_CONTROL
