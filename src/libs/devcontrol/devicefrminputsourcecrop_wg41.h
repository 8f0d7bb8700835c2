#pragma once

#include "devicefrminputsourcecrop.h"

#include <outputmosaicinfo.h>

// Data type 9 for the WG41 family: reads through the first family; a write sends one
// request of 1 + 175 bytes per window record (at most 17 sources each).
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceFrmInputSourceCropWG41 : public DeviceFrmInputSourceCrop
{
    Q_OBJECT
public:
    static constexpr int RecordSize = 175;
    static constexpr int SourceSize = 10;
    static constexpr int MaxSources = 17;

    DeviceFrmInputSourceCropWG41(IZelServerBaseProxy *proxy, double protocolVersion);

    void writeDeviceInfo(int subCmd) override;

    bool frmInputSourceCropToBytes(const StateModel::FrmInputSourceCrop &crop, QByteArray *out);

private slots:
    void slot_CompletedWritedata(void *sender, PackageBase *package);
};
