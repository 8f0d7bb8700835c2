#pragma once

#include "devicecontrollerbase.h"

#include <QString>

// Writes the opacity of one window. The command carries the window number in its high
// 16 bits and the value in its low 16 bits.
class DEVCONTROL_EXPORT DeviceControllerTransparent : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceControllerTransparent();
    DeviceControllerTransparent(IZelServerBaseProxy *proxy, double protocolVersion);

    void writeDeviceInfo(int command) override;

public slots:
    void slot_CompletedWriteTransparentData(void *sender, PackageBase *e);

private:
    void finish(TampInfo *token, bool ok, PackageBase *e = nullptr);

    QString m_transparentTag;
};
