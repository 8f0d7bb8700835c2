#pragma once

#include "devicecontrollerbase.h"

#include <QString>

// Writes the table of window clones (copies and mirror images) of a device's scene.
class DEVCONTROL_EXPORT DeviceControllerWindowCloneInfo : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceControllerWindowCloneInfo();
    DeviceControllerWindowCloneInfo(IZelServerBaseProxy *proxy, double protocolVersion);

    void writeDeviceInfo(int subCmd) override;

public slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

private:
    void finish(TampInfo *token, bool ok, PackageBase *e = nullptr);

    QString m_cloneTag;
};
