#pragma once

#include "devicecontrollerinputnametable.h"

// Data type 13 for protocols 1.1 to 3.0: the device's input-name table (register
// 0x13300000, 128 bytes per input) and the names of the desktop's input list. A write
// sends the one record of the current source, which names its input itself.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerRenameinputsource : public DeviceControllerInputNameTable
{
    Q_OBJECT
public:
    DeviceControllerRenameinputsource(IZelServerBaseProxy *proxy, double protocolVersion);

    void writeDeviceInfo(int subCmd) override;

    bool CommunicationToBytes(const StateModel::InputInfo &input, QByteArray *out, bool gb2312);
    bool BytesToCommunication(StateModel::InputSourceNameData *out, StateModel::DeviceBaseInfo &device,
                              const QByteArray &record, bool gb2312);

protected:
    void decodeRecord(StateModel::InputSourceNameData *out, StateModel::DeviceBaseInfo &device,
                      const QByteArray &record) override;
    bool recordNamesGroup() const override { return true; }
};
