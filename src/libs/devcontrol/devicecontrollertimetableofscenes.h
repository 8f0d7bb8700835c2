#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

#include <edidata.h>
#include <netparamter.h>

// The scene time table (data type 30): switch, clock and up to 32 timed scenes in one
// 160-byte block at 0x13110000, BCD clock fields.
class DEVCONTROL_EXPORT DeviceControllerTimeTableOfScenes : public DeviceControllerBase
{
    Q_OBJECT

public:
    static constexpr int MaxEntries = 32;

    DeviceControllerTimeTableOfScenes(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // The whole 160-byte block of a table; entries past the 32nd are not sent.
    static QByteArray tableToBytes(const StateModel::TimeTableOfScenes &table);
    // Every BCD byte is read as high nibble x 10 + low nibble, unchecked; always true.
    static bool bytesToTable(const QByteArray &data, StateModel::TimeTableOfScenes *table);

    static bool videoControlTimeTableOfScenesToBytes(QList<StateModel::PlayTimeOfScenes> entries, QByteArray *out);
    static bool bytesToVideoControlTimeTableOfScenes(QList<StateModel::PlayTimeOfScenes> &entries, QByteArray data);

public slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);

private:
    QString m_readTag = QStringLiteral("Read_VideoControlCommunicationData");
    QString m_writeTag = QStringLiteral("Set_VideoControlCommunicationData");
};
