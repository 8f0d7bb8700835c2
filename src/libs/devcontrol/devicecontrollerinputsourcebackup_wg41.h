#pragma once

#include "devicecontrollerbase.h"

#include <netparamter.h>

// Data type 15 for the WG41 family: the hot-backup table with one byte per group
// (the backup input of main input j), 256 bytes read.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerInputsourcebackupWG41 : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int TableSize = 256;

    DeviceControllerInputsourcebackupWG41(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    static QByteArray encode(const StateModel::InputSourceBackupInfo &settings);
    static StateModel::InputSourceBackupInfo decode(const QByteArray &table);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);

private:
    const QString m_readTag;
    const QString m_writeTag;
};
