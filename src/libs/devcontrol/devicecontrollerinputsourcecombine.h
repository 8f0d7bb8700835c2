#pragma once

#include "devicecontrollerbase.h"

#include <inputsourcecombine.h>

// Data type 61: the first input combination of a device (base record at 0x13060000,
// up to four 16-byte region records from 0x13060010), read into the device's control
// data and its PVW edit scene, and written from the control data.
// Lives as long as its control adapter; GUI thread only.
class DEVCONTROL_EXPORT DeviceControllerInputSourceCombine : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int RecordSize = 16;
    static constexpr int MaxRegions = 4;

    DeviceControllerInputSourceCombine(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    bool getInPutSourceBaseInfo(const QByteArray &bytes, StateModel::InputSourceCombine &combine);
    bool getInPutSourceRegionInfo(const QByteArray &bytes, StateModel::InputSourceCombine &combine);
    static QByteArray encode(const StateModel::InputSourceCombine &combine);

private slots:
    void slot_CompletedOperWindowEexpandInfo(void *sender, PackageBase *package);

private:
    void setCmdToInputSourceCombine(TampInfo *token, const StateModel::InputSourceCombine &combine);
    void readInputSourceData(TampInfo *token, StateModel::DeviceBaseInfo device, int count);
    void storeInScene(const StateModel::DeviceBaseInfo &device, const StateModel::InputSourceCombine &combine);

    const QString m_readTotalTag;
    const QString m_readBodyTag;
    const QString m_writeTag;
};
