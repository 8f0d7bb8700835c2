#pragma once

#include "devicecontrollerbase.h"

#include <outputmosaicinfo.h>

// Data type 9 for protocols 1.1 to 3.0: the input crop records of a device's windows
// (count block at 0x13024000, 16-byte records from 0x13024010), read into the edited
// scene and written from it in chunks of at most 2048 bytes, in pixels or, where the
// device announces it, in 32768ths of the input's active size.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceFrmInputSourceCrop : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int RecordSize = 16;
    static constexpr int MaxRecords = 255; // the write's count byte
    static constexpr int CropFunction = 0x400;

    DeviceFrmInputSourceCrop(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    void sendInputCropData(TampInfo *token);
    // The number of records the count block announces, from its low bytes (unsigned);
    // false for a count that cannot be a number of records.
    static bool cropCount(const QByteArray &block, int *count);

private slots:
    void slot_CompletedReaddata(void *sender, PackageBase *package);
    void slot_CompletedReadFrmInputSourceData(void *sender, PackageBase *package);
    void slot_CompletedWritedata(void *sender, PackageBase *package);

protected:
    // Whether an incomplete reply is reported with its package (a failed one always is).
    bool m_failureCarriesPackage = true;

private:
    StateModel::DeviceScenesData *sceneOf(StateModel::DeviceBaseInfo device);

    const QString m_readCountTag;
    const QString m_readRecordsTag;
    const QString m_writeTag;
    const int m_chunkSize = 2048;
};
