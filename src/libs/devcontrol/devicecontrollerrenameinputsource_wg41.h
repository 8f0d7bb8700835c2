#pragma once

#include "devicecontrollerinputnametable.h"

// Data type 13 for the WG41 family: the same name table in its own record layout
// (type * 16 + number, UTF-8, no group); a write sends the whole table.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerRenameinputsourceWG41 : public DeviceControllerInputNameTable
{
    Q_OBJECT
public:
    DeviceControllerRenameinputsourceWG41(IZelServerBaseProxy *proxy, double protocolVersion);

    void writeDeviceInfo(int subCmd) override;

    bool CommunicationToBytes(const StateModel::InputInfo &input, QByteArray *out);
    bool BytesToCommunication(StateModel::InputSourceNameData *out, StateModel::DeviceBaseInfo &device,
                              const QByteArray &record);

protected:
    void decodeRecord(StateModel::InputSourceNameData *out, StateModel::DeviceBaseInfo &device,
                      const QByteArray &record) override;
    bool recordNamesGroup() const override { return false; }
};
