#pragma once

#include "devicecontrollerscreen.h"

// The screen controller of the protocol-1.0 family: bytes 3 to 7 carry the output map
// switch and map of the global information; no output model.
class DEVCONTROL_EXPORT DeviceControllerScreenWG41 : public DeviceControllerScreen
{
    Q_OBJECT
public:
    DeviceControllerScreenWG41();
    DeviceControllerScreenWG41(IZelServerBaseProxy *proxy, double protocolVersion);

protected:
    void fillHeader(QByteArray &block, const StateModel::DeviceBaseInfo &device, bool mapping) const override;
    bool usesOutputModel() const override { return false; }
};
