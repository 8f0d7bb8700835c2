#pragma once

#include "devcontrol_global.h"
#include "devicecontrollerbase.h"

#include <scenesnamedata.h>

// The preset names of 1.x devices (data type 23): a name record of 4096 bytes per
// preset (text and its one-bit picture) at 0x13201000 + n * 0x1000, committed with
// 0xC5 at 0x13200FFF; the state block at 0x13200000 marks the named presets.
class DEVCONTROL_EXPORT DeviceControllerReNameScenes : public DeviceControllerBase
{
    Q_OBJECT

public:
    static constexpr int RecordLength = 4096;

    DeviceControllerReNameScenes(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;

    // Whether names of this device travel in GB2312 (the character-library models).
    static bool hasCharacterLibrary(const StateModel::DeviceBaseInfo &device);
    // The 4096-byte record: [L, text, zeros to 255, u16 height, u16 width, picture].
    // The text is cut on a character boundary to 255 bytes; an empty name is L = 0.
    static bool videoControlReNameScenesToBytes(const StateModel::DeviceBaseInfo &device,
                                                StateModel::ScenesNameData &name, QByteArray *out);
    static bool bytesToVideoControlReNameScenes(const StateModel::DeviceBaseInfo &device,
                                                StateModel::ScenesNameData *name, QByteArray data);

    void ReadReNameScenesDontHaveCharacterLibrary(TampInfo *token);
    void setEndTypeInfo(TampInfo *token);

public slots:
    void slot_CompletedOperDataForHW(void *sender, PackageBase *e);
    void CompletedReadReNameScenesInfos(void *sender, PackageBase *e);
    void slot_CompletedWrite(void *sender, PackageBase *e);

private:
    void finishRead(TampInfo *token);

    QString m_stateTag = QStringLiteral("Read_VideoControlCommunicationData");
    QString m_recordTag = QStringLiteral("Read_VideoControlCharacterLibrary");
    QString m_writeTag = QStringLiteral("Set_VideoControlCommunicationData");
    QString m_endTag = QStringLiteral("Set_endType");
};
