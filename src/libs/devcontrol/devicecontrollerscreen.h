#pragma once

#include "devicecontrollerbase.h"

#include <QString>

// Writes a device's screen structure (outputs, rows, columns, mapping and the
// rectangle of every output) from its PVW output mosaic and reads it back into both
// the PVW and the PGM mosaic. A write's results carry its sub-command as their
// notification type.
class DEVCONTROL_EXPORT DeviceControllerScreen : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int ReadTimeoutMs = 400000;

    DeviceControllerScreen();
    DeviceControllerScreen(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

protected:
    // The family differences: what bytes 3 to 7 carry and whether the output model
    // doubles the record stride.
    virtual void fillHeader(QByteArray &block, const StateModel::DeviceBaseInfo &device, bool mapping) const;
    virtual bool usesOutputModel() const { return true; }

private slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);
    void slot_CompletedReadOperateDataFromHW(void *sender, PackageBase *e);

private:
    void record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e, NOTIFY_TYPE notify);

    QString m_writeTag;
    QString m_readTag;
    int m_subCmd = -1;
};
