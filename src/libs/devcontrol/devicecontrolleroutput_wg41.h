#pragma once

#include "devicecontrollerbase.h"

#include <QString>

namespace StateModel {
class OutputPropertyData;
}

// The output controller of the protocol-1.0 family: the 256-byte resolution record
// only, in its own layout. The device needs a pause after a resolution change before
// it answers reliably, so each write's result is recorded after WritePauseMs.
class DEVCONTROL_EXPORT DeviceControllerOutputWG41 : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int WritePauseMs = 1500;

    DeviceControllerOutputWG41();
    DeviceControllerOutputWG41(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    static void resolutionToBytes(StateModel::OutputPropertyData resolution, QByteArray *out);
    static void bytesToResolution(StateModel::OutputPropertyData *resolution, QByteArray bytes);

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

private:
    void record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr);

    QString m_resolutionWriteTag;
    QString m_resolutionReadTag;
};
