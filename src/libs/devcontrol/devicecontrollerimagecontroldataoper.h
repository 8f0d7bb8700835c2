#pragma once

#include "devicecontrollerbase.h"

#include <memory>

class DeviceControllerImageControlDataOPerPrivate;

// Writes and reads the control records of a device's picture layers (which stored
// picture an OSD, logo or background layer shows, and where and how). The sub-command
// is the layer kind: 0 OSD (text layers included), 1 logo, 2 background.
class DEVCONTROL_EXPORT DeviceControllerImageControlDataOPer : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int ReadLength = 2048;

    DeviceControllerImageControlDataOPer();
    DeviceControllerImageControlDataOPer(IZelServerBaseProxy *proxy, double protocolVersion);
    ~DeviceControllerImageControlDataOPer() override;

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // Writes record token->m_index of the layer list; false when there is nothing to send.
    bool writeOsdControlData(TampInfo *token);
    void readOsdControlDataInfo(TampInfo *token);

private slots:
    void slot_CompletedWriteData(void *sender, PackageBase *e);
    void slot_CompletedReadData(void *sender, PackageBase *e);

private:
    void record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr);

    std::unique_ptr<DeviceControllerImageControlDataOPerPrivate> d;
};
