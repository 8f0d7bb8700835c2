#pragma once

#include "devicecontrollerbase.h"

#include <QString>

// Reads and writes a device's output AOI, the 16-byte rectangle kept in the PVW
// mosaic's output resolution record.
class DEVCONTROL_EXPORT DeviceControllerAoi : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int RecordSize = 16;

    DeviceControllerAoi();
    DeviceControllerAoi(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

private slots:
    void slot_CompletedReadAoiData(void *sender, PackageBase *e);
    void slot_CompletedWriteAoiData(void *sender, PackageBase *e);

private:
    void record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr);

    QString m_writeTag;
    QString m_readTag;
};
