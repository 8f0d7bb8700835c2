#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

// The names of a 2.x device's stored presets (data type 23): the status of 32 presets
// at 0x13200000 and one 256-byte name record per preset at 0x13201000 + n * 0x1000.
class DEVCONTROL_EXPORT DevicePresetRename : public DeviceControllerBase
{
    Q_OBJECT

public:
    DevicePresetRename();
    DevicePresetRename(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    void readPresetRenameStatus(TampInfo *token);
    void readPresetRenameData(TampInfo *token);
    void sendPresetRename(TampInfo *token);

public slots:
    void slot_CompletedOperDataFromHW(void *sender, PackageBase *e);
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

private:
    void failRead(TampInfo *token, PackageBase *e);

    QString m_statusTag = QStringLiteral("Read_VideoControlPresetRenameStatus");
    QString m_readTag = QStringLiteral("Read_VideoControlPresetRenameData");
    QString m_writeTag = QStringLiteral("Set_VideoControlPresetRenameData");
};
