// Video processor: global settings and identity, scenes and their names, EDID areas,
// raw register access, input registers, processor state, pictures, presets and logs.
#include "hxprotocolparser.h"

#include "internal/builders_p.h"

#include <QDebug>

using namespace HXProtocol::Internal;

#define T_FULL full(key, des, port, card, timeout, tag)
#define T_SHORT brief(key, des, timeout, tag)

namespace {
constexpr quint32 kSceneNameBase = 0x13201000;
constexpr int kSceneNameShift = 12; // 4096 bytes per scene name record
constexpr int kSceneNameRecord = 256;
constexpr unsigned char kSceneRenameEnd = 0xC5;
constexpr quint32 kEdidDviBase = 0x13014000;
constexpr quint32 kEdidHdmiBase = 0x13015000;
constexpr quint32 kEdidVgaBase = 0x13016000;
constexpr quint32 kEdidStride = 256;
constexpr quint32 kInputNameBase = 0x13300000;
constexpr quint32 kInputNameSize = 128;
constexpr quint32 kTransparencyBase = 0x1302003F;
constexpr quint32 kWindowRecordSize = 48;
constexpr int kLogEntrySize = 256;

Target allPortsShort(const QString& key, unsigned char des, int timeout, const QString& tag)
{
    return full(key, des, kAllPorts, kAllCards, timeout, tag);
}
} // namespace

// ---- Global settings, commands, times and identity ----

PackageRequestReadData* HXProtocolParser::Read_VideoControlFPGAStatusData(HXP_FULL)
{
    return readReq(T_FULL, 0x13000000, 1);
}

bool HXProtocolParser::Parse_VideoControlFPGAStatusData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlFPGAStatusData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlEffectData(HXP_FULL)
{
    return readReq(T_FULL, 0x13000001, 1);
}

bool HXProtocolParser::Parse_VideoControlEffectData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlEffectData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000001, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSpcingTimeData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000002, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlTestPatternData(HXP_FULL)
{
    return readReq(T_FULL, 0x13000004, 2);
}

bool HXProtocolParser::Parse_VideoControlTestPatternData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 2, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlTestPatternData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000004, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlDisplayModeData(HXP_FULL)
{
    return readReq(T_FULL, 0x13000004, 1);
}

bool HXProtocolParser::Parse_VideoControlDisplayModeData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlDisplayModeData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000004, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlLocalNetworkSetting(HXP_FULL)
{
    return readReq(T_FULL, 0x13000006, 21);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlLocalNetworkSetting(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000006, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlLocalNetworkDHCPMode(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300001A, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlCutLogoData(HXP_FULL)
{
    return readReq(T_FULL, 0x1300001E, 1);
}

bool HXProtocolParser::Parse_VideoControlCutLogoData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlCutLogoData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300001E, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlDeviceModeData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300002C, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlTakeLevel(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300002E, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlSwitchTimeData(HXP_FULL)
{
    return readReq(T_FULL, 0x13000030, 2);
}

bool HXProtocolParser::Parse_VideoControlSwitchTimeData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 2, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSwitchTimeData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000030, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlBlackTimeData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000033, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSwitchPresetTimeData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000097, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlAUXLockSwitchData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000099, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlAUXFollowScreenBlackData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300009B, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlOutputAudioSelectData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300009E, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlOutputAudioVolumeData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300009F, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlLoadLogoData(HXP_FULL)
{
    return readReq(T_FULL, 0x13070000, 32);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlLoadLogoData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13070000, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlDeviceStatusData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x18200000, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlUpdateFileLength(HXP_FULLW)
{
    return writeReq(T_FULL, 0x18201000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlProtocolVersionData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x00000004, 2);
}

PackageRequestReadData* HXProtocolParser::readHWVersionFlag(HXP_SHORT)
{
    return readReq(T_SHORT, 0x00000044, 1);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlPgmPvwData(HXP_FULLW)
{
    logPayload("Set_VideoControlPgmPvwData pgmpvw data = ", data);
    return writeReq(T_FULL, 0x13000004, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlTestLightData(HXP_FULLW)
{
    logPayload("########################", data);
    return writeReq(T_FULL, 0x13000042, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlTestSpanData(HXP_FULLW)
{
    logPayload("########################", data);
    return writeReq(T_FULL, 0x13000043, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlTestSpeedData(HXP_FULLW)
{
    logPayload("########################", data);
    return writeReq(T_FULL, 0x13000044, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlDeviceSpliceStatusAndNameData(HXP_FULLW)
{
    logPayload("Set_VideoControlDeviceSpliceStatusAndNameData device splice data = ", data);
    return writeReq(T_FULL, 0x13000053, bBroadcast, data);
}

bool HXProtocolParser::Parse_VideoControlLoadLogoData(PackageRequestReadData package, QByteArray* out, int* length)
{
    return parseReceived(&package, out, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlLoadLogoData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13070000, length);
}

bool HXProtocolParser::Parse_VideoControlLoadLogoData(PackageRequestReadData* package, QByteArray* out, int length,
                                                      int* replyLength)
{
    return parseBytes(package, length, out, replyLength);
}

// ---- Scenes, scene names, time table and EDID ----

PackageRequestReadData* HXProtocolParser::Read_VideoControlScenesStateData(HXP_FULL)
{
    return readReq(T_FULL, 0x13100000, 32);
}

bool HXProtocolParser::Parse_VideoControlScenesStateData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 32, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlScenesStateData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13100000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlSolidifyScenesData(HXP_FULL)
{
    return readReq(T_FULL, 0x13100000, 1);
}

bool HXProtocolParser::Parse_VideoControlSolidifyScenesData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSolidifyScenesData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13100000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlScenesData(HXP_FULL)
{
    return readReq(T_FULL, 0x13100020, 255);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlScenesData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13100020, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlTimeTableOfScenesData(HXP_FULL)
{
    return readReq(T_FULL, 0x13110000, 160);
}

bool HXProtocolParser::Parse_VideoControlTimeTableOfScenesData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 160, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlTimeTableOfScenesData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13110000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlSwitchScenesData(HXP_FULL)
{
    return readReq(T_FULL, 0x13000020, 1);
}

bool HXProtocolParser::Parse_VideoControlSwitchScenesData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlReNameScenesStateData(HXP_FULL)
{
    return readReq(T_FULL, 0x13200000, 32);
}

bool HXProtocolParser::Parse_VideoControlReNameScenesStateData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 32, out, length);
}

bool HXProtocolParser::Parse_VideoControlScenesData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseReceived(package, out, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlScenesData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13100020, length);
}

bool HXProtocolParser::Parse_VideoControlScenesData(PackageRequestReadData* package, QByteArray* out, int length,
                                                    int* replyLength)
{
    return parseBytes(package, length, out, replyLength);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlTakeScenesData(QString key, unsigned char des,
                                                                          unsigned char port, unsigned char card,
                                                                          int timeout, QString tag, int length)
{
    return readReq(T_FULL, 0x13090000, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSwitchScenesData(HXP_FULL, bool bBroadcast, int scene)
{
    return writeReq(T_FULL, 0x13000020, bBroadcast, byte1(scene));
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlPvwPgmEditStatus(HXP_FULL, bool bBroadcast, int status)
{
    return writeReq(T_FULL, 0x13000050, bBroadcast, byte1(status));
}

namespace {
bool sceneNameRegister(int index, const char* builder, quint32* reg)
{
    if (index < 0) {
        qWarning() << builder << ": no scene" << index;
        return false;
    }
    *reg = kSceneNameBase + (quint32(index) << kSceneNameShift);
    return true;
}
} // namespace

PackageRequestReadData* HXProtocolParser::Read_VideoControlReNameScenesData(HXP_FULL, int index, int length)
{
    quint32 reg = 0;
    if (!sceneNameRegister(index, "Read_VideoControlReNameScenesData", &reg))
        return nullptr;
    return readReq(T_FULL, reg, length);
}

bool HXProtocolParser::Parse_VideoControlPresetReNameData(PackageRequestReadData* package, QByteArray* out,
                                                          int* length)
{
    return parseBytes(package, kSceneNameRecord, out, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(HXP_FULL,
                                                                                                   int index)
{
    quint32 reg = 0;
    if (!sceneNameRegister(index, "Read_VideoControlReNameScenesDontHaveCharacterLibraryData", &reg))
        return nullptr;
    return readReq(T_FULL, reg, kSceneNameRecord);
}

bool HXProtocolParser::Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(PackageRequestReadData* package,
                                                                                  QByteArray* out)
{
    return parseBytes(package, kSceneNameRecord, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlReNameScenesData(HXP_FULL, bool bBroadcast, int index,
                                                                            QByteArray data)
{
    quint32 reg = 0;
    if (!sceneNameRegister(index, "Set_VideoControlReNameScenesData", &reg))
        return nullptr;
    return writeReq(T_FULL, reg, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlReNameScenesEndData(HXP_FULL, bool bBroadcast)
{
    return writeReq(T_FULL, 0x13200FFF, bBroadcast, byte1(kSceneRenameEnd));
}

int HXProtocolParser::GetEdidAddress(QString type, int index)
{
    if (index < 0)
        return InvalidEdidAddress;
    quint32 base = 0;
    // The input type names are exact; any other text (a different case included)
    // names no EDID area rather than the DVI input's.
    if (type == QLatin1String("DVI"))
        base = kEdidDviBase;
    else if (type == QLatin1String("HDMI"))
        base = kEdidHdmiBase;
    else if (type == QLatin1String("VGA"))
        base = kEdidVgaBase;
    else
        return InvalidEdidAddress;
    // Each input type has 16 EDID areas of 256 bytes before the next type's base.
    if (index >= 16)
        return InvalidEdidAddress;
    return static_cast<int>(base + kEdidStride * quint32(index));
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlEDIDData(HXP_FULL, QString type, int index)
{
    const int reg = GetEdidAddress(type, index);
    if (reg == InvalidEdidAddress) {
        qWarning() << "Read_VideoControlEDIDData: no EDID area for" << type << index;
        return nullptr;
    }
    return readReq(T_FULL, quint32(reg), int(kEdidStride) * (index + 1));
}

bool HXProtocolParser::Parse_VideoControlEDIDData(PackageRequestReadData* package, QByteArray* out, int count)
{
    return parseBytes(package, int(kEdidStride) * count, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlEDIDData(HXP_FULLW, QString type, int index)
{
    const int reg = GetEdidAddress(type, index);
    if (reg == InvalidEdidAddress) {
        qWarning() << "Set_VideoControlEDIDData: no EDID area for" << type << index;
        return nullptr;
    }
    return writeReq(T_FULL, quint32(reg), bBroadcast, data);
}

// ---- Raw register access, global, command and input registers ----

PackageRequestWriteData* HXProtocolParser::Set_VideoControlData2RegisterAddr(HXP_FULLW, unsigned int reg)
{
    return writeReq(T_FULL, reg, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlDataFromRegisterAddr(HXP_FULL, int length,
                                                                                unsigned int reg)
{
    return readReq(T_FULL, reg, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlFunctionProtocolVersionData(HXP_SHORT, int length)
{
    return readReq(T_SHORT, 0x13700000, length);
}

bool HXProtocolParser::Parse_VideoFunctionProtocolVersionData(PackageRequestReadData* package, QByteArray* out,
                                                              int length, int* replyLength)
{
    return parseBytes(package, length, out, replyLength);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlFunctionProtocolData(HXP_SHORT, int length)
{
    return readReq(T_SHORT, 0x13700080, length);
}

bool HXProtocolParser::Parse_VideoFunctionProtocolFileInfoData(PackageRequestReadData* package, QByteArray* out,
                                                               int length)
{
    return parseBytes(package, length, out);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlGlobalData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13000000, 256);
}

bool HXProtocolParser::Parse_VideoControlGlobalData(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 256, out);
}

PackageRequestReadData* HXProtocolParser::Read_VideoDeviceStatusData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x18200001, 256);
}

bool HXProtocolParser::Parse_VideoDeviceStatusData(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 256, out);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlLoadPresetData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13510100, 1);
}

bool HXProtocolParser::Parse_VideoControlLoadPresetData(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 1, out);
}

PackageRequestReadData* HXProtocolParser::readVideoDateTimeAndTimeZoneData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13000300, 9);
}

PackageRequestWriteData* HXProtocolParser::setVideoDateTimeData(HXP_SHORTW)
{
    return writeReq(T_SHORT, 0x13000300, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::setVideoTimeZoneData(HXP_SHORTW)
{
    return writeReq(T_SHORT, 0x13000307, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlGenLockData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13000026, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlGenLockXRData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13000026, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSyncData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x1300002A, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlWorkModeData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x1300002C, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlTakeCmd(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x1300002D, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlTakeEffectData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x1300002F, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlOutputDulinkSignleLinkCmd(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13000051, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSwapCmd(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13000052, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlPresetEffectData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13000096, false, data);
}

PackageRequestReadData* HXProtocolParser::ReadSender_InputBackupInfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13120000, 4096);
}

bool HXProtocolParser::ParseSender_InputBackupInfo(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 4096, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_InputBackupInfoWF900(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13120000, 28);
}

PackageRequestReadData* HXProtocolParser::ReadSender_InputBackupInfoWG41(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13120000, 256);
}

bool HXProtocolParser::ParseSender_InputBackupInfoWG41(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 256, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlReNameInputSourceData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13300000, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::SetSender_InputBackupInfo(HXP_SHORT, QByteArray data)
{
    return writeReq(allPortsShort(key, des, timeout, tag), 0x13120000, false, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlReNameInputSourceData(HXP_FULL, int first, int count)
{
    if (first < 0) {
        qWarning() << "Read_VideoControlReNameInputSourceData: no input" << first;
        return nullptr;
    }
    return readReq(T_FULL, kInputNameBase + kInputNameSize * quint32(first), int(kInputNameSize) * count);
}

bool HXProtocolParser::Parse_VideoControlReNameInputSourceData(PackageRequestReadData* package, QByteArray* out,
                                                               int* length, int count)
{
    return parseBytes(package, int(kInputNameSize) * count, out, length);
}

// ---- Processor state, output mapping and input EDID ----

PackageRequestReadData* HXProtocolParser::Read_VideoControlGloballyOutputResolutionMappingData(
    QString key, unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag)
{
    return readReq(T_FULL, 0x13000021, 5);
}

bool HXProtocolParser::Parse_VideoControlGloballyOutputResolutionMappingData(PackageRequestReadData* package,
                                                                             QByteArray* out, int* unused)
{
    Q_UNUSED(unused)
    return parseBytes(package, 5, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlGloballyOutputResolutionMappingData(
    QString key, unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag,
    bool bBroadcast, QByteArray data)
{
    return writeReq(T_FULL, 0x13000021, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlHWOperStateData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13001000, 5);
}

bool HXProtocolParser::Parse_VideoControlHWOperStateData(PackageRequestReadData* package, QByteArray* out,
                                                         int* length)
{
    return parseBytes(package, 5, out, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlHWOperStateDataWG41(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13001000, 2);
}

bool HXProtocolParser::Parse_VideoControlHWOperStateDataWG41(PackageRequestReadData* package, QByteArray* out,
                                                             int* length)
{
    return parseBytes(package, 2, out, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoCtrlInputResolutionTotal(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13010000, 1);
}

bool HXProtocolParser::Parse_VideoCtrlInputResolutionTotal(PackageRequestReadData* package, int* value)
{
    if (value)
        *value = 0;
    return parseInt(package, 1, value);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlDeviceOperStateDataInfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13001004, 10);
}

PackageRequestReadData* HXProtocolParser::ReadSender_InputEDIDInfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13014000, 256);
}

bool HXProtocolParser::ParseSender_InputEDIDInfo(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 256, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_InputEDIDCmdInfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13014200, 2);
}

bool HXProtocolParser::ParseSender_InputEDIDCmdInfo(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 2, out, length);
}

PackageRequestWriteData* HXProtocolParser::SetSender_InputEDIDInfo(HXP_SHORT, QByteArray data)
{
    return writeReq(allPortsShort(key, des, timeout, tag), 0x13014000, false, data);
}

PackageRequestWriteData* HXProtocolParser::SetSender_InputEDIDCmdInfo(HXP_SHORT, QByteArray data)
{
    return writeReq(allPortsShort(key, des, timeout, tag), 0x13014200, false, data);
}

PackageRequestWriteData* HXProtocolParser::SetSender_InputResolutionInfo(HXP_SHORT, QByteArray data)
{
    return writeReq(allPortsShort(key, des, timeout, tag), 0x13014200, false, data);
}

PackageRequestWriteData* HXProtocolParser::SetSender_InputSpecialDualLinkInfo(HXP_SHORT, QByteArray data)
{
    return writeReq(allPortsShort(key, des, timeout, tag), 0x13014208, false, data);
}

PackageRequestWriteData* HXProtocolParser::SetSender_InputHDCPSwitchInfo(HXP_SHORT, QByteArray data)
{
    return writeReq(allPortsShort(key, des, timeout, tag), 0x13019001, false, data);
}

// ---- Pictures, capture, OSD, AOI, transparency, presets, version and logs ----

PackageRequestWriteData* HXProtocolParser::Set_VideoControlFileIndexData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13410000, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlImageControlData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13400000, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlImageData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13400000, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlCaptureCommand(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13410200, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSaveCaptureData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13410206, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlAoiData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13034000, false, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlPresetIndexData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13510000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlModidData(HXP_FULL)
{
    return readReq(T_FULL, 0x00000002, 2);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlMVRMode(HXP_FULL)
{
    return readReq(T_FULL, 0x13042007, 1);
}

PackageRequestReadData* HXProtocolParser::readDeviceVersion(HXP_SHORT)
{
    return readReq(T_SHORT, 0x18201000, 256);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlImageControlData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13400000, length);
}

bool HXProtocolParser::Parse_VideoControlImageControlData(PackageRequestReadData* package, QByteArray* out,
                                                          int length, int* replyLength)
{
    return parseBytes(package, length, out, replyLength);
}

bool HXProtocolParser::Parse_VideoControlImageControlData(PackageRequestReadData* package, QByteArray* out,
                                                          int* replyLength)
{
    return parseReceived(package, out, replyLength);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlOutPutEdidControlData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13400000, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlTextContentData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13400000, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlEdidData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13400000, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlImageData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13400000, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoImageStatusInfo(HXP_FULL, unsigned int reg, int length)
{
    return readReq(T_FULL, reg, length);
}

bool HXProtocolParser::Parse_VideoControlImageStatusData(PackageRequestReadData* package, QByteArray* out)
{
    return parseReceived(package, out, nullptr);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlOsdControlData(HXP_SHORT, QByteArray data,
                                                                          unsigned int reg)
{
    return writeReq(T_SHORT, reg, false, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlOsdControlData(HXP_FULL, int length, unsigned int reg)
{
    return readReq(T_FULL, reg, length);
}

bool HXProtocolParser::Parse_VideoControlOSDControlData(PackageRequestReadData* package, QByteArray* out, int length,
                                                        int& replyLength)
{
    return parseBytes(package, length, out, &replyLength);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlAoiData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13034000, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlTransparentData(HXP_SHORT, QByteArray data, int window)
{
    if (window < 0) {
        qWarning() << "Set_VideoControlTransparentData: no window" << window;
        return nullptr;
    }
    const quint32 reg = kTransparencyBase + kWindowRecordSize * quint32(window);
    qDebug() << "Set_VideoControlTransparentData sendDataAddr = " << reg;
    return writeReq(T_SHORT, reg, false, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlPresetStateData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13511000, length);
}

bool HXProtocolParser::Parse_VideoControlPresetStateData(PackageRequestReadData* package, int length,
                                                         QByteArray* out, int* replyLength)
{
    return parseBytes(package, length, out, replyLength);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlPresetData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13500000, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSendPresetData2hw(HXP_SHORT, QByteArray data)
{
    return writeReq(allPortsShort(key, des, timeout, tag), 0x13500000, false, data);
}

PackageRequestReadData* HXProtocolParser::readDeviceBoardType(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x00000044, length);
}

PackageRequestWriteData* HXProtocolParser::WriteupdateStartspecialpack(HXP_SHORT, bool bBroadcast, unsigned int reg,
                                                                       QByteArray data)
{
    return writeReq(T_SHORT, reg, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::WriteupdateStartspecialpack(QString key, unsigned char des,
                                                                       DeviceTypes deviceType, unsigned char port,
                                                                       unsigned short card, int timeout, QString tag,
                                                                       bool bBroadcast, unsigned int reg,
                                                                       QByteArray data)
{
    return writeReq(full(key, des, port, card, timeout, tag, static_cast<unsigned char>(deviceType)), reg,
                    bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::readspecialpack(QString key, unsigned char des, unsigned char port,
                                                          unsigned short card, DeviceTypes deviceType, int timeout,
                                                          QString tag, unsigned int reg, int length)
{
    return readReq(full(key, des, port, card, timeout, tag, static_cast<unsigned char>(deviceType)), reg, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlLogSizeData(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13900100, kLogEntrySize * count);
}

bool HXProtocolParser::Parse_VideoControlLogSizeAndNameData(PackageRequestReadData* package, QByteArray* out,
                                                            int* replyLength, int count)
{
    if (out)
        out->clear();
    const int length = kLogEntrySize * count;
    if (!IsPackageIntegrated(package, length))
        return false;
    if (out) {
        // Entries the reply does not fill read as 0xFF, the device's empty marker.
        *out = QByteArray(length, '\xFF');
        const QByteArray bytes = package->data();
        for (int i = 0; i < qMin(length, bytes.size()); ++i)
            (*out)[i] = bytes.at(i);
    }
    if (replyLength)
        *replyLength = length;
    return true;
}

bool HXProtocolParser::Parse_VideoCtrlLogCount(PackageRequestReadData* package, int* count)
{
    if (count)
        *count = 0;
    return parseInt(package, 2, count);
}
