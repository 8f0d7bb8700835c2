#pragma once

#include "devicecontrollerbase.h"

#include <inputpropertydata.h>

// Data type 13 for the WG41 family: the same name table in its own record layout
// (type * 16 + number, UTF-8, no group); a write sends the whole table.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerRenameinputsourceWG41 : public DeviceControllerBase
{
    Q_OBJECT
public:
    DeviceControllerRenameinputsourceWG41(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    bool CommunicationToBytes(const StateModel::InputInfo &input, QByteArray *out);
    bool BytesToCommunication(StateModel::InputSourceNameData *out, StateModel::DeviceBaseInfo &device,
                              const QByteArray &record);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);

private:
    const QString m_readTag;
    const QString m_writeTag;
};
