#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

#include <mvrdatainfo.h>

// The AUX (prompter) windows of the edited scene (data type 47): 48 bytes per window
// written to 0x13600010. Write only.
class DEVCONTROL_EXPORT DeviceControllerPrompter : public DeviceControllerBase
{
    Q_OBJECT

public:
    DeviceControllerPrompter(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int) override {}
    void writeDeviceInfo(int subCmd) override;

    static QByteArray auxRecords(const QList<StateModel::TeleprompterInfo> &windows);

public slots:
    void slot_CompletedOperWindowEexpandInfo(void *sender, PackageBase *e);

private:
    QString m_tag = QStringLiteral("write_Prompter");
};
