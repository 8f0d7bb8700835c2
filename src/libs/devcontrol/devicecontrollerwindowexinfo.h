#pragma once

#include "devicecontrollerbase.h"

#include <QString>

namespace StateModel {
class DeviceScenesData;
}

// Reads and writes the 128-byte extended records of a device's windows (display mode,
// shaped window, shadow, cut, keying, borders), or the shadow and cut of the window
// being edited.
class DEVCONTROL_EXPORT DeviceControllerWindowExInfo : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceControllerWindowExInfo();
    DeviceControllerWindowExInfo(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    void sendWindowShapeInfo(TampInfo *token, StateModel::DeviceScenesData *scene);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);
    void slot_CompletedReadDataForHW(void *sender, PackageBase *e);

private:
    StateModel::DeviceScenesData *sceneOf(TampInfo *token);
    void finish(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr);

    QString m_frmTotalTag;
    QString m_windowExTag;
    QString m_normalTag;
    QString m_readTag;
};
