#pragma once

#include "devicecontrollerbase.h"

// The hardware-state readers: which kinds of device data changed on the device, so the
// desktop knows what to read again. One class per register layout: protocol 1.1
// (0x13001000, 5 bytes), the protocol-1.0 family (0x13001000, 2 bytes) and
// protocols 2.x and 3.0 (0x13001004, 10 bytes). What they read goes into the device's
// HWDataChangeInfo. Ownership and threads as DeviceControllerBase.
class DEVCONTROL_EXPORT DeviceControllerHWState : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceControllerHWState();
    DeviceControllerHWState(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;

public slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

protected:
    QString m_tag = QStringLiteral("Read_VideoControlHWOperStateData");
};

class DEVCONTROL_EXPORT DeviceControllerHWStateWG41 : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceControllerHWStateWG41();
    DeviceControllerHWStateWG41(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;

public slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

protected:
    QString m_tag = QStringLiteral("Read_VideoControlHWOperStateData");
};

class DEVCONTROL_EXPORT DeviceControllerHWState2_0 : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceControllerHWState2_0();
    DeviceControllerHWState2_0(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;

public slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

protected:
    QString m_tag = QStringLiteral("Read_VideoControlHWOperStateData");
};
