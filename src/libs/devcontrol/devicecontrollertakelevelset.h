#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

// The manual take level (data type 53), the T-bar position, written as one byte to
// 0x1300002E of each device. Fire-and-forget: no result is recorded.
class DEVCONTROL_EXPORT DeviceControllerTakelevelset : public DeviceControllerBase
{
    Q_OBJECT

public:
    static constexpr int MaxTakeLevel = 64;

    DeviceControllerTakelevelset(IZelServerBaseProxy *proxy, double protocolVersion);

    // subCmd is the level.
    void writeDeviceInfo(int subCmd) override;
    void setTakeLevel(TampInfo *token, QString tag, int level);
    // The level clamped to 0..64, as one byte.
    static void VideoControlTakeLevelToBytes(int level, QByteArray *out);

public slots:
    void slot_CompletedWrite(void *sender, PackageBase *e);

private:
    QString m_tag = QStringLiteral("takeset");
};
