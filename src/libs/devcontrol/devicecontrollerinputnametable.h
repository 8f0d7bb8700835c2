#pragma once

#include "devicecontrollerbase.h"

#include <inputpropertydata.h>

// Data type 13, what both families share: the read of the device's input-name table
// (one record per input of the desktop's list) and the completion of reads and writes.
// The families differ in the record layout, in whether a record names its input's
// group, and in what a write sends. Lives as long as its control adapter; GUI thread
// only.
class DEVCONTROL_EXPORT DeviceControllerInputNameTable : public DeviceControllerBase
{
    Q_OBJECT
public:
    void readDeviceInfo(int subCmd) override;

protected:
    DeviceControllerInputNameTable(IZelServerBaseProxy *proxy, double protocolVersion);

    // One record of the device's table, in the family's layout.
    virtual void decodeRecord(StateModel::InputSourceNameData *out, StateModel::DeviceBaseInfo &device,
                              const QByteArray &record) = 0;
    // Whether a record must name the input's group as well to rename it.
    virtual bool recordNamesGroup() const = 0;

    const QString m_readTag;
    const QString m_writeTag;

protected slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *package);
};
