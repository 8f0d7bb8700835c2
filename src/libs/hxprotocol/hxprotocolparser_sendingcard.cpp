// Sending card: link mode, gamma tables and device name, HDR and 3D, program
// information and firmware, video window and screen offset, audio, base information,
// DVI offsets, backup and U-disk playback.
#include "hxprotocolparser.h"

#include "internal/builders_p.h"

#include <QDebug>

using namespace HXProtocol::Internal;

#define T_FULL full(key, des, port, card, timeout, tag)
#define T_FULL_DEV(d) full(key, des, port, card, timeout, tag, d)
#define T_SHORT brief(key, des, timeout, tag)

namespace {
constexpr quint32 kGamma10BitBase[] = {0x0E002000, 0x0E102000, 0x0E202000};
constexpr quint32 kGamma12BitBase[] = {0x0E000000, 0x0E100000, 0x0E200000};
constexpr quint32 kMcuProgramBase = 0x04000000;
constexpr quint32 kFpga3917ProgramBase = 0x04500000;
constexpr quint32 kImageProgramBase = 0x06000000;
constexpr int kProgramRecordSize = 256;
constexpr int kEditionOffset = 4;
constexpr int kRemarksOffset = 8;
constexpr unsigned char k3DOn = 0xA8;
constexpr unsigned char kLeftFirst = 0x32;

bool gammaBase(const quint32 (&bases)[3], SenderGamma colour, const char* builder, quint32* base)
{
    const int index = static_cast<int>(colour);
    if (index < 0 || index > 2) {
        qWarning() << builder << ": no gamma table for colour" << index;
        return false;
    }
    *base = bases[index];
    return true;
}

Target allCards(const QString& key, unsigned char des, int timeout, const QString& tag)
{
    return full(key, des, kAllPorts, kAllCards, timeout, tag);
}
} // namespace

// ---- Link mode, gamma tables and device name ----

PackageRequestReadData* HXProtocolParser::Read_fiberWorkMode(HXP_FULL)
{
    return readReq(T_FULL, 0x020001DA, 1);
}

PackageRequestWriteData* HXProtocolParser::Set_FiberWorkMode(HXP_FULLW)
{
    return writeReq(T_FULL, 0x020001DA, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_lowLatency(HXP_FULL)
{
    return readReq(T_FULL, 0x02000074, 1);
}

PackageRequestWriteData* HXProtocolParser::Set_LowLatency(HXP_FULLW)
{
    return writeReq(T_FULL, 0x02000074, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_optStatus(HXP_FULL)
{
    return readReq(T_FULL, 0x020001D7, 1);
}

PackageRequestReadData* HXProtocolParser::Read_screenFlag(HXP_FULL)
{
    return readReq(T_FULL, 0x02810000, 1);
}

PackageRequestWriteData* HXProtocolParser::setDeviceRenameData(HXP_SHORTW)
{
    return writeReq(T_SHORT, 0x0F800100, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::setDeviceRenameFilePseudoData(HXP_SHORTW)
{
    return writeReq(T_SHORT, 0x0F801000, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::setFileSendCompleted(HXP_SHORTW)
{
    return writeReq(T_SHORT, 0x0FF00001, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::ReadDeviceRenameData(HXP_FULL)
{
    return readReq(T_FULL, 0x0F800100, 64);
}

PackageRequestReadData* HXProtocolParser::ReadDeviceRenameData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0F800100, 64);
}

PackageRequestWriteData* HXProtocolParser::writeSender_10bitGammaTableData(HXP_FULLW, int offset, SenderGamma colour)
{
    quint32 base = 0;
    if (!gammaBase(kGamma10BitBase, colour, "writeSender_10bitGammaTableData", &base))
        return nullptr;
    return writeReq(T_FULL, base + quint32(offset), bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::writeSender_12bitGammaTableData(HXP_FULLW, int offset, SenderGamma colour)
{
    quint32 base = 0;
    if (!gammaBase(kGamma12BitBase, colour, "writeSender_12bitGammaTableData", &base))
        return nullptr;
    return writeReq(T_FULL, base + quint32(offset), bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::setEnabledDeviceRenameData(HXP_SHORT, bool bBroadcast, int value)
{
    QByteArray payload;
    PatchDataWithoutUnLockCodes(&payload, 1, value);
    return writeReq(T_SHORT, 0x0F800000, bBroadcast, payload);
}

PackageRequestWriteData* HXProtocolParser::setDeviceRenameFileNumberData(HXP_SHORT, bool bBroadcast, int value)
{
    QByteArray payload;
    PatchDataWithoutUnLockCodes(&payload, 1, value);
    return writeReq(T_SHORT, 0x0F800001, bBroadcast, payload);
}

// ---- HDR and 3D ----

PackageRequestReadData* HXProtocolParser::Read_VideoControlHDRData(HXP_FULL)
{
    return readReq(T_FULL, 0x02200117, 25);
}

bool HXProtocolParser::Parse_VideoControlHDRData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 25, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlHDRData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x02200117, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlNewHDRData(HXP_FULL)
{
    return readReq(T_FULL, 0x1305F000, 256);
}

bool HXProtocolParser::Parse_VideoControlNewHDRData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 256, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlNewHDRData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1305F000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoContro3DEnableData(HXP_FULL)
{
    return readReq(T_FULL, 0x02000039, 1);
}

bool HXProtocolParser::Parse_VideoControl3DEnableData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControl3DEnableData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x02000039, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoContro3DModelData(HXP_FULL)
{
    return readReq(T_FULL, 0x02000042, 1);
}

bool HXProtocolParser::Parse_VideoControl3DModelData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControl3DModelData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x02000042, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoContro3DEyeFirstData(HXP_FULL)
{
    return readReq(T_FULL, 0x02000041, 1);
}

bool HXProtocolParser::Parse_VideoControl3DEyeFirstData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControl3DEyeFirstData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x02000041, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoContro3DEyePositionData(HXP_FULL)
{
    return readReq(T_FULL, 0x02000089, 4);
}

bool HXProtocolParser::Parse_VideoControl3DEyePositionData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 4, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControl3DEyePositionData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x02000089, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoContro3DSignalTimeData(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDev3DEmitter), 0x02000002, 3);
}

bool HXProtocolParser::Parse_VideoControl3DSignalTimeData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 3, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControl3DSignalTimeData(HXP_FULLW)
{
    return writeReq(T_FULL_DEV(kDev3DEmitter), 0x02000002, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoContro3DThridEmitterData(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDev3DEmitter), 0x02000001, 1);
}

bool HXProtocolParser::Parse_VideoControl3DThridEmitterData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControl3DThridEmitterData(HXP_FULLW)
{
    return writeReq(T_FULL_DEV(kDev3DEmitter), 0x02000001, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlHDRSwitchData(HXP_FULLW)
{
    logPayload("########################", data);
    return writeReq(T_FULL, 0x02200117, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlHDRScreenPeakLightData(HXP_FULLW)
{
    logPayload("########################", data);
    return writeReq(T_FULL, 0x02200118, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlHDRAmbientLightData(HXP_FULLW)
{
    logPayload("########################", data);
    return writeReq(T_FULL, 0x0220011A, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlHDRLowGrayValueData(HXP_FULLW)
{
    logPayload("########################", data);
    return writeReq(T_FULL, 0x0220012E, bBroadcast, data);
}

// ---- Program information and firmware ----

PackageRequestWriteData* HXProtocolParser::SetSender_Reset(QString key, int timeout, QString tag)
{
    return writeReq(allCards(key, kAllDevices, timeout, tag), 0x04080000, false, byte1(0x00));
}

PackageRequestReadData* HXProtocolParser::ReadSender_McuProgramEdition(HXP_SHORT)
{
    return readReq(T_SHORT, 0x04000004, 4);
}

bool HXProtocolParser::ParseSender_McuProgramEdition(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 4, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_McuProgramRemarks(HXP_SHORT)
{
    return readReq(T_SHORT, 0x04000008, 248);
}

bool HXProtocolParser::ParseSender_McuProgramRemarks(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 248, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_McuProgramInfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x04000000, 256);
}

bool HXProtocolParser::ParseSender_McuProgramInfo(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 256, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_FPGA_3917ProgramEdition(HXP_SHORT)
{
    return readReq(T_SHORT, 0x04500004, 4);
}

bool HXProtocolParser::ParseSender_FPGA_3917ProgramEdition(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 4, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_FPGA_3917ProgramRemarks(HXP_SHORT)
{
    return readReq(T_SHORT, 0x04500008, 248);
}

bool HXProtocolParser::ParseSender_FPGA_3917ProgramRemarks(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 248, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_FPGA_3917ProgramInfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x04500000, 256);
}

bool HXProtocolParser::ParseSender_FPGA_3917ProgramInfo(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 256, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_ImageProgramEdition(HXP_SHORT)
{
    return readReq(T_SHORT, 0x06000004, 4);
}

bool HXProtocolParser::ParseSender_ImageProgramEdition(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 4, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_ImageProgramTailEdition(HXP_SHORT)
{
    return readReq(T_SHORT, 0x067FF000, 4);
}

bool HXProtocolParser::ParseSender_ImageProgramTailEdition(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 4, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_ImageProgramInfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x06000000, 256);
}

bool HXProtocolParser::ParseSender_ImageProgramInfo(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 256, out, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_FPGA_ProgramInfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x04100000, 256);
}

PackageRequestReadData* HXProtocolParser::readupdateItempack(HXP_SHORT)
{
    return readReq(T_SHORT, 0x18000000, 256);
}

bool HXProtocolParser::ParseSender_ItemProgramInfo(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 256, out, length);
}

PackageRequestReadData* HXProtocolParser::readupdateStartspecialpack(HXP_SHORT, unsigned int reg, int length)
{
    return readReq(T_SHORT, reg, length);
}

PackageRequestReadData* HXProtocolParser::ReadSender_ProgramInfo(unsigned int editionAddress, HXP_SHORT)
{
    if (editionAddress < unsigned(kEditionOffset)) {
        qWarning() << "ReadSender_ProgramInfo: no record before" << editionAddress;
        return nullptr;
    }
    return readReq(T_SHORT, editionAddress - kEditionOffset, kProgramRecordSize);
}

bool HXProtocolParser::ParseSender_ProgramInfo(PackageRequestReadData* package, QByteArray& edition, QString& remarks)
{
    if (!IsPackageIntegrated(package, kProgramRecordSize))
        return false;
    const QByteArray bytes = package->data();
    edition.resize(4);
    for (int k = 0; k < 4; ++k)
        edition[k] = static_cast<char>(byteAt(bytes, kEditionOffset + k));
    QByteArray text = bytes.mid(kRemarksOffset);
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    remarks.prepend(QString::fromUtf8(text));
    return true;
}

PackageRequestWriteData* HXProtocolParser::SetSender_Mcu(HXP_SHORT, bool bBroadcast, unsigned int offset,
                                                         QByteArray data)
{
    return writeReq(allCards(key, des, timeout, tag), kMcuProgramBase + offset, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::SetSender3917_FPGA(HXP_SHORT, bool bBroadcast, unsigned int offset,
                                                              QByteArray data)
{
    return writeReq(allCards(key, des, timeout, tag), kFpga3917ProgramBase + offset, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::SetSender_ImageFileData(HXP_SHORT, bool bBroadcast, unsigned int offset,
                                                                   QByteArray data)
{
    return writeReq(allCards(key, des, timeout, tag), kImageProgramBase + offset, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::SetSender_AllFileProgramLength(HXP_SHORT, unsigned int length)
{
    return writeReq(allCards(key, des, timeout, tag), 0x01F00000, false, le32(length));
}

PackageRequestWriteData* HXProtocolParser::SetSender_CurrentFileProgramLength(HXP_SHORT, unsigned int length)
{
    return writeReq(allCards(key, des, timeout, tag), 0x01F00004, false, le32(length));
}

// ---- Video window, screen offset and 3D ----

PackageRequestReadData* HXProtocolParser::readsenderVideoscalingmode(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02200000, 1);
}

bool HXProtocolParser::parsereadsenderVideoscalingmode(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 1, out);
}

PackageRequestReadData* HXProtocolParser::readsenderVideosValue(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02200000, 256);
}

bool HXProtocolParser::parsereadsenderVideosValue(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 256, out);
}

PackageRequestReadData* HXProtocolParser::readsenderVideoscreenoffset(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02200001, 4);
}

bool HXProtocolParser::parsereadsenderVideoscreenoffset(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 4, out);
}

PackageRequestWriteData* HXProtocolParser::writesenderVideoscreenoffset(HXP_SHORT, QByteArray data)
{
    return writeFixed(T_SHORT, 0x02200001, false, data, 4, "writesenderVideoscreenoffset");
}

PackageRequestReadData* HXProtocolParser::readsenderVideoinputcut(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02200005, 8);
}

bool HXProtocolParser::parsereadsenderVideoinputcut(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 8, out);
}

PackageRequestWriteData* HXProtocolParser::writesenderVideoinputcut(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x02200005, bBroadcast, data, 8, "writesenderVideoinputcut");
}

PackageRequestReadData* HXProtocolParser::readsenderVideowindowrect(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0220000D, 8);
}

bool HXProtocolParser::parsereadsenderVideowindowrect(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 8, out);
}

PackageRequestWriteData* HXProtocolParser::writesenderVideowindowrect(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x0220000D, bBroadcast, data, 8, "writesenderVideowindowrect");
}

PackageRequestReadData* HXProtocolParser::readSenderEnable3DStateSpace(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000039, 1);
}

PackageRequestReadData* HXProtocolParser::readSenderThreeDPerSpace(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000041, 2);
}

bool HXProtocolParser::parseSenderThreeDPerSpace(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 2, out);
}

PackageRequestWriteData* HXProtocolParser::writeSenderThreeDPerSpace(HXP_SHORTW)
{
    return writeReq(T_SHORT, 0x02000041, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::writesenderVideoscalingmode(HXP_SHORT, bool bBroadcast, unsigned char mode)
{
    return writeReq(T_SHORT, 0x02200000, bBroadcast, byte1(mode));
}

PackageRequestWriteData* HXProtocolParser::wf_writesenderVideoscreenoffsetX_Y(HXP_SHORT, short x, short y)
{
    return writeReq(T_SHORT, 0x02200001, false, le16(static_cast<unsigned short>(x)) + le16(static_cast<unsigned short>(y)));
}

bool HXProtocolParser::parseSenderEnable3DStateSpace(PackageRequestReadData* package, bool& enabled)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    enabled = byteAt(package->data(), 0) == k3DOn;
    return true;
}

PackageRequestWriteData* HXProtocolParser::writeSenderEnable3DStateSpace(HXP_SHORT, bool bBroadcast, bool enable)
{
    return writeReq(T_SHORT, 0x02000039, bBroadcast, byte1(enable ? k3DOn : 0x00));
}

namespace {
Model3D model3DFromByte(unsigned char byte)
{
    if (byte == 0x18)
        return Model3D24;
    if (byte == 0x08)
        return Model3D8;
    return Model3DNone;
}
} // namespace

bool HXProtocolParser::parseSenderThreeDPerSpaceOther(PackageRequestReadData* package, bool& leftFirst,
                                                      Model3D& model)
{
    if (!IsPackageIntegrated(package, 2))
        return false;
    const QByteArray bytes = package->data();
    leftFirst = byteAt(bytes, 0) == kLeftFirst;
    model = bytes.size() > 1 ? model3DFromByte(byteAt(bytes, 1)) : Model3DNone;
    return true;
}

// ---- Audio, base information, DVI offsets and backup ----

PackageRequestReadData* HXProtocolParser::Read_AudioControl(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200000B, 1);
}

bool HXProtocolParser::Parse_AudioControl(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::Set_AudioControl(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x0200000B, bBroadcast, data, 1, "Set_AudioControl");
}

PackageRequestReadData* HXProtocolParser::Read_ControllerBaseInfo(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000000, 512);
}

bool HXProtocolParser::Parse_ControllerBaseInfo(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 512, out);
}

PackageRequestReadData* HXProtocolParser::readDviOffsetX(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000028, 2);
}

bool HXProtocolParser::parseDviOffsetX(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytesKeep(package, 2, out);
}

PackageRequestWriteData* HXProtocolParser::writeDviOffsetX(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x02000028, bBroadcast, data, 2, "writeDviOffsetX");
}

PackageRequestReadData* HXProtocolParser::readDviOffsetY(HXP_SHORT)
{
    return readReq(T_SHORT, 0x0200002A, 2);
}

bool HXProtocolParser::parseDviOffsetY(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytesKeep(package, 2, out);
}

PackageRequestWriteData* HXProtocolParser::writeDviOffsetY(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x0200002A, bBroadcast, data, 2, "writeDviOffsetY");
}

PackageRequestReadData* HXProtocolParser::readDviOffset(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000028, 4);
}

PackageRequestWriteData* HXProtocolParser::SetSender_HardWareBackupInfos(HXP_SHORTW)
{
    return writeReq(T_SHORT, 0x02300000, bBroadcast, data);
}

bool HXProtocolParser::Parse_AudioControlOther(PackageRequestReadData* package, AudioControl& value)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    const unsigned char byte = byteAt(package->data(), 0);
    value = (byte == 0 || byte == 1) ? static_cast<AudioControl>(byte) : AudioControlUnknown;
    return true;
}

PackageRequestReadData* HXProtocolParser::readHotBackUpInfo(HXP_SHORT, int base, int offset, int length)
{
    return readReq(T_SHORT, quint32(base) + quint32(offset), length);
}

PackageRequestWriteData* HXProtocolParser::writeHotBackUpInfo(HXP_SHORT, bool bBroadcast, int base, int offset,
                                                              int length, QByteArray data)
{
    return writeFixed(T_SHORT, quint32(base) + quint32(offset), bBroadcast, data, length, "writeHotBackUpInfo");
}

PackageRequestWriteData* HXProtocolParser::writeSaveSendCardsParameters(HXP_SHORT, bool bBroadcast)
{
    qDebug().noquote() << "enter, portName:" << key << ", addr:" << int(des) << ", timeout:" << timeout
                       << ", tag:" << tag;
    return writeReq(T_SHORT, 0x01000001, bBroadcast, byte1(0x00));
}

// ---- U-disk playback ----

PackageRequestReadData* HXProtocolParser::readsenderReadAllParas(HXP_SHORT, int length)
{
    return readReq(T_SHORT, 0x02200000, length);
}

bool HXProtocolParser::parsereadsenderReadAllParas(PackageRequestReadData* package, QByteArray* out, int length)
{
    return parseBytesKeep(package, length, out);
}

PackageRequestReadData* HXProtocolParser::readsender_readUdiskDataControl(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02200040, 22);
}

bool HXProtocolParser::parsereadsenderReadUdiskData(PackageRequestReadData* package, QByteArray* out, int length)
{
    return parseBytesKeep(package, length, out);
}

PackageRequestWriteData* HXProtocolParser::writesender_UdiskPlayControl(HXP_SHORT, unsigned char value)
{
    return writeReq(T_SHORT, 0x02200100, false, byte1(value));
}

PackageRequestWriteData* HXProtocolParser::writesender_UDiskPlaySound(HXP_SHORT, bool on)
{
    return writeReq(T_SHORT, 0x02200110, false, byte1(on ? 0x01 : 0x00));
}

PackageRequestWriteData* HXProtocolParser::writesender_UDiskPlayVolume(HXP_SHORT, unsigned char value)
{
    return writeReq(T_SHORT, 0x02200111, false, byte1(value));
}

PackageRequestWriteData* HXProtocolParser::writesender_UDiskPlayRoundMode(HXP_SHORT, unsigned char value)
{
    return writeReq(T_SHORT, 0x02200114, false, byte1(value));
}

PackageRequestWriteData* HXProtocolParser::writesender_UDiskInterfaceChoose(HXP_SHORT, bool front)
{
    return writeReq(T_SHORT, 0x02200115, false, byte1(front ? 0x01 : 0x00));
}
