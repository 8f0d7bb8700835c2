#pragma once

#include "devicecontrollerbase.h"

#include <netparamter.h>

// Data type 15 for protocols 1.1 to 3.0: the input hot-backup table (register
// 0x13120000, 4096 bytes read): a switch, the group count and one 4-byte entry per
// group. Five models carry inputs as source codes, the others as type and number.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerInputsourcebackup : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int TableSize = 4096;
    static constexpr int EntrySize = 4;

    DeviceControllerInputsourcebackup(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // The main input type of the first group whose main input number is `number`;
    // 255 when there is none.
    static int getSourveType(StateModel::InputSourceBackupInfo settings, int number);

    static QByteArray encode(const StateModel::InputSourceBackupInfo &settings, bool sourceCodes);
    static StateModel::InputSourceBackupInfo decode(const QByteArray &table, bool sourceCodes);
    static bool usesSourceCodes(const StateModel::DeviceBaseInfo &device);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);

private:
    const QString m_readTag;
    const QString m_writeTag;
};
