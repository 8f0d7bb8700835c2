#pragma once

#include "devicecontrollerbase.h"

// Reads each listed device's self-diagnosis text (2048 bytes at 0x13800000) and keeps
// its rows (";") of fields (":") in the device's diagnostics record. The rows are the
// device's own texts: show them as plain text. Ownership and threads as
// DeviceControllerBase.
class DEVCONTROL_EXPORT DeviceControllerDiagnostics : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr quint32 DiagnosticsRegister = 0x13800000;
    static constexpr int DiagnosticsLength = 2048;

    DeviceControllerDiagnostics();
    DeviceControllerDiagnostics(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // Rows of fields of a diagnostics block: the text ends at the first zero byte;
    // empty rows are dropped, empty fields kept.
    static QList<QStringList> rowsOf(const QByteArray &block);

public slots:
    void slot_ReadDataCompleted(void *sender, PackageBase *e);

protected:
    QString m_tag = QStringLiteral("VIDEO_ReadDiagnosticsInfo");
};
