// The WG41 sending-card program, receiving-card, output/EDID and port-table commands.
#include "hxprotocolparserwg41.h"

#include "internal/wg41frame_p.h"

#include <QDebug>

using namespace WG41Frame;

namespace {

constexpr quint32 Reset = 0x04080000;
constexpr quint32 McuArea = 0x04000000;
constexpr quint32 FpgaArea = 0x04500000;
constexpr quint32 ImageArea = 0x06000000;
constexpr quint32 ImageTailEdition = 0x067FF000;
constexpr quint32 EditionOffset = 4;
constexpr quint32 RemarksOffset = 8;
constexpr int InfoLength = 256;
constexpr int EditionLength = 4;
constexpr int RemarksLength = 248;
constexpr quint32 AllFilesLength = 0x01F00000;
constexpr quint32 CurrentFileLength = 0x01F00004;
constexpr quint32 InputBackup = 0x13120000;
constexpr quint32 InputNames = 0x13300000;
constexpr int InputNameRecord = 128;

constexpr quint32 CardGamma = 0x02000000;
constexpr quint32 CardGlobalBrightness = 0x02000001;
constexpr quint32 CardRedBrightness = 0x02000002;
constexpr quint32 CardGreenBrightness = 0x02000003;
constexpr quint32 CardBlueBrightness = 0x02000004;
constexpr quint32 CardRedGain = 0x0200005D;
constexpr quint32 CardGreenGain = 0x0200005E;
constexpr quint32 CardBlueGain = 0x0200005F;
constexpr quint32 CardSelfTest = 0x02000101;
constexpr quint32 CardRedGammaTable = 0x05000000;
constexpr int RedGammaTableLength = 1024;

constexpr quint32 DisplayMode = 0x03100101;
constexpr quint32 DviMode = 0x02000022;
constexpr quint32 DviSelect = 0x02000023;
constexpr quint32 RealDviWidth = 0x02000024;
constexpr quint32 State3D = 0x02000039;
constexpr quint32 Spacing3D = 0x02000041;
constexpr quint32 EdidInterlaced = 0x0200004B;
constexpr quint32 PortRecords = 0x02000050;
constexpr int PortRecordLength = 9;
constexpr unsigned short LastPortRecord = 15;
constexpr quint32 ChannelDvi = 0x02000178;
constexpr quint32 Dvi1 = 0x0200017C;
constexpr quint32 Dvi2 = 0x02000186;
constexpr quint32 ScalingMode = 0x02200000;
constexpr quint32 ScreenOffset = 0x02200001;
constexpr quint32 InputCut = 0x02200005;
constexpr quint32 WindowRect = 0x0220000D;
constexpr quint32 HDEnable = 0x03100109;
constexpr quint32 EdidSpace = 0x08000000;
constexpr int EdidLength = 256;
constexpr quint32 OutputMapping = 0x13000021;
constexpr quint32 InputEdid = 0x13014000;
constexpr quint32 InputEdidCmd = 0x13014200;
constexpr unsigned char DviModeOnByte = 0x5A;
constexpr unsigned char DviModeOffByte = 0xFF;

constexpr quint32 PortTables = 0x04000000;
constexpr quint32 PortTableLength = 4096;
constexpr int LastPortTable = 7;         // the card counts start behind port 7's table
constexpr unsigned int LastPortEntry = 1023;
constexpr quint32 DistCountsLow = 0x04008000;
constexpr quint32 DistCountsHigh = 0x04009000;
constexpr quint32 SendCountsLow = 0x03100000;
constexpr quint32 SendCountsHigh = 0x03100200;
constexpr int LastCountPort = 15;
constexpr int LastCardType = 15;

PackageRequestWriteData *programBlock(quint32 area, const QString &key, unsigned char des, int timeout,
                                      const QString &tag, bool bBroadcast, unsigned int offset,
                                      const QByteArray &data)
{
    return write(cardWide(key, des, timeout, tag), area + offset, bBroadcast, data);
}

bool isPortTable(long long portNumber) { return portNumber >= 0 && portNumber <= LastPortTable; }

bool isCountCell(int portNumber, CardType type)
{
    if (portNumber < 0 || portNumber > LastCountPort || int(type) < 0 || int(type) > LastCardType) {
        qWarning() << "WG41 card count refused: port" << portNumber << "card type" << int(type);
        return false;
    }
    return true;
}

quint32 distributionCount(int portNumber, CardType type)
{
    const int p = portNumber % 8;
    return p < 4 ? DistCountsLow + 32u * quint32(p) + 2u * quint32(type)
                 : DistCountsHigh + 32u * quint32(p - 4) + 2u * quint32(type);
}

quint32 sendingCount(int portNumber, CardType type)
{
    return portNumber <= 7 ? SendCountsLow + 32u * quint32(portNumber) + 2u * quint32(type)
                           : SendCountsHigh + 32u * quint32(portNumber - 8) + 2u * quint32(type);
}

} // namespace

#define WG41_SHORT_TARGET brief(key, des, timeout, tag)
#define WG41_CARD_TARGET full(key, des, port, card, timeout, tag, ReceivingCard)
#define WG41_DIST_TARGET full(key, des, port, card, timeout, tag, DistributionUnit)

// --- Programs, backup and input names -------------------------------------------------

PackageRequestWriteData *HXProtocolParserWG41::SetSender_Reset(QString key, int timeout, QString tag)
{
    return write(cardWide(key, 255, timeout, tag), Reset, false, QByteArray(1, '\0'));
}

#define WG41_SENDER_BLOCK(Name, Reg, Length)                                                      \
    PackageRequestReadData *HXProtocolParserWG41::ReadSender_##Name(QString key, unsigned char des, \
                                                                    int timeout, QString tag)       \
    {                                                                                               \
        return read(WG41_SHORT_TARGET, Reg, Length);                                                \
    }                                                                                               \
    bool HXProtocolParserWG41::ParseSender_##Name(PackageRequestReadData *package, QByteArray *out, \
                                                  int *)                                            \
    {                                                                                               \
        return parseFixed(package, Length, out);                                                    \
    }

WG41_SENDER_BLOCK(McuProgramInfo, McuArea, InfoLength)
WG41_SENDER_BLOCK(McuProgramEdition, McuArea + EditionOffset, EditionLength)
WG41_SENDER_BLOCK(McuProgramRemarks, McuArea + RemarksOffset, RemarksLength)
WG41_SENDER_BLOCK(FPGA_3917ProgramInfo, FpgaArea, InfoLength)
WG41_SENDER_BLOCK(FPGA_3917ProgramEdition, FpgaArea + EditionOffset, EditionLength)
WG41_SENDER_BLOCK(FPGA_3917ProgramRemarks, FpgaArea + RemarksOffset, RemarksLength)
WG41_SENDER_BLOCK(ImageProgramInfo, ImageArea, InfoLength)
WG41_SENDER_BLOCK(ImageProgramEdition, ImageArea + EditionOffset, EditionLength)
WG41_SENDER_BLOCK(ImageProgramTailEdition, ImageTailEdition, EditionLength)
WG41_SENDER_BLOCK(InputBackupInfo, InputBackup, InfoLength)

PackageRequestWriteData *HXProtocolParserWG41::SetSender_Mcu(QString key, unsigned char des, int timeout,
    QString tag, bool bBroadcast, unsigned int offset, QByteArray data)
{
    return programBlock(McuArea, key, des, timeout, tag, bBroadcast, offset, data);
}

PackageRequestWriteData *HXProtocolParserWG41::SetSender3917_FPGA(QString key, unsigned char des, int timeout,
    QString tag, bool bBroadcast, unsigned int offset, QByteArray data)
{
    return programBlock(FpgaArea, key, des, timeout, tag, bBroadcast, offset, data);
}

PackageRequestWriteData *HXProtocolParserWG41::SetSender_ImageFileData(QString key, unsigned char des,
    int timeout, QString tag, bool bBroadcast, unsigned int offset, QByteArray data)
{
    return programBlock(ImageArea, key, des, timeout, tag, bBroadcast, offset, data);
}

PackageRequestWriteData *HXProtocolParserWG41::SetSender_AllFileProgramLength(QString key, unsigned char des,
    int timeout, QString tag, unsigned int length)
{
    return writeValue(cardWide(key, des, timeout, tag), AllFilesLength, false, int(length), 4);
}

PackageRequestWriteData *HXProtocolParserWG41::SetSender_CurrentFileProgramLength(QString key,
    unsigned char des, int timeout, QString tag, unsigned int length)
{
    return writeValue(cardWide(key, des, timeout, tag), CurrentFileLength, false, int(length), 4);
}

PackageRequestWriteData *HXProtocolParserWG41::SetSender_InputBackupInfo(QString key, unsigned char des,
    int timeout, QString tag, QByteArray data)
{
    return write(cardWide(key, des, timeout, tag), InputBackup, false, data);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlReNameInputSourceData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, int first, int count)
{
    if (first < 0)
        return nullptr;
    return read(full(key, des, port, card, timeout, tag), InputNames + InputNameRecord * quint32(first),
                InputNameRecord * count);
}

bool HXProtocolParserWG41::Parse_VideoControlReNameInputSourceData(PackageRequestReadData *package,
                                                                   QByteArray *out, int *length, int count)
{
    if (!parseFixed(package, InputNameRecord * count, out, char(0xFF)))
        return false;
    if (length)
        *length = package->getReplyDataLength();
    return true;
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlReNameInputSourceData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast,
    QByteArray data)
{
    return write(full(key, des, port, card, timeout, tag), InputNames, bBroadcast, data);
}

// --- Receiving-card registers -----------------------------------------------------------

#define WG41_CARD_VALUE(Name, Reg)                                                               \
    PackageRequestReadData *HXProtocolParserWG41::read##Name(QString key, unsigned char des,      \
        unsigned char port, unsigned char card, int timeout, QString tag)                         \
    {                                                                                             \
        return read(WG41_CARD_TARGET, Reg, 1);                                                    \
    }                                                                                             \
    bool HXProtocolParserWG41::parse##Name(PackageRequestReadData *package, int *value)          \
    {                                                                                             \
        return parseValue(package, 1, value);                                                    \
    }                                                                                             \
    PackageRequestWriteData *HXProtocolParserWG41::write##Name(QString key, unsigned char des,    \
        unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast,        \
        int value)                                                                                \
    {                                                                                             \
        return writeValue(WG41_CARD_TARGET, Reg, bBroadcast, value, 1);                           \
    }

WG41_CARD_VALUE(Gamma, CardGamma)
WG41_CARD_VALUE(GlobalBrightness, CardGlobalBrightness)
WG41_CARD_VALUE(RedBrightness, CardRedBrightness)
WG41_CARD_VALUE(GreenBrightness, CardGreenBrightness)
WG41_CARD_VALUE(BlueBrightness, CardBlueBrightness)
WG41_CARD_VALUE(Rgain, CardRedGain)
WG41_CARD_VALUE(Ggain, CardGreenGain)
WG41_CARD_VALUE(Bgain, CardBlueGain)

PackageRequestReadData *HXProtocolParserWG41::readSelfTestMode(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(WG41_CARD_TARGET, CardSelfTest, 1);
}

bool HXProtocolParserWG41::parseSelfTestMode(PackageRequestReadData *package, TestMode &mode)
{
    if (!IsPackageIntegrated(package, 1)) {
        mode = TestModeOff;
        return false;
    }
    int value = 0;
    ParseData(package, &value);
    // A byte that names no mode leaves the caller's mode; 0 is self-test off, told as false.
    const bool known = (value >= 0 && value <= 10) || value == 16 || value == 32 || value == 64;
    if (known)
        mode = TestMode(value);
    return mode != TestModeOff;
}

PackageRequestWriteData *HXProtocolParserWG41::writeSelfTestMode(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, TestMode &mode)
{
    return writeValue(WG41_CARD_TARGET, CardSelfTest, bBroadcast, int(mode), 1);
}

PackageRequestReadFile *HXProtocolParserWG41::readRedGammaTable(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, QString fileNameWithPath)
{
    return readFile(WG41_CARD_TARGET, CardRedGammaTable, RedGammaTableLength, fileNameWithPath);
}

bool HXProtocolParserWG41::parseRedGammaTable(PackageRequestReadFile *package, QString &fileNameWithPath)
{
    fileNameWithPath.clear();
    // A file left by an earlier read must not pass for this one's table.
    if (!package || !package->isPackageSuccess())
        return false;
    if (!fileHasSize(package->fileNameWithPath(), RedGammaTableLength))
        return false;
    fileNameWithPath = package->fileNameWithPath();
    return true;
}

PackageRequestWriteFile *HXProtocolParserWG41::writeRedGammaTable(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QString fileNameWithPath,
    int offset)
{
    return writeFile(WG41_CARD_TARGET, CardRedGammaTable, bBroadcast, fileNameWithPath, offset);
}

PackageRequestWriteData *HXProtocolParserWG41::writeRedGammaTableData(QString key, unsigned char des,
    unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_CARD_TARGET, CardRedGammaTable, bBroadcast, data);
}

// --- Sending-part output and EDID -------------------------------------------------------

PackageRequestReadData *HXProtocolParserWG41::readDisplayMode(QString key, unsigned char des, int timeout,
                                                              QString tag)
{
    return read(WG41_SHORT_TARGET, DisplayMode, 1);
}

bool HXProtocolParserWG41::parseDisplayMode(PackageRequestReadData *package, int *value)
{
    return parseValue(package, 1, value);
}

PackageRequestReadData *HXProtocolParserWG41::readDviMode(QString key, unsigned char des, int timeout,
                                                          QString tag)
{
    return read(WG41_SHORT_TARGET, DviMode, 1);
}

bool HXProtocolParserWG41::parseDviMode(PackageRequestReadData *package, int *value)
{
    return parseValue(package, 1, value);
}

bool HXProtocolParserWG41::parseDviMode(PackageRequestReadData *package, VedioSelectMode &mode)
{
    mode = VedioSelectModeOff;
    int value = 0;
    if (!parseValue(package, 1, &value))
        return false;
    if (value == DviModeOnByte)
        mode = VedioSelectModeOn;
    return true;
}

PackageRequestWriteData *HXProtocolParserWG41::writeDviMode(QString key, unsigned char des, int timeout,
                                                            QString tag, bool bBroadcast, int value)
{
    return writeValue(WG41_SHORT_TARGET, DviMode, bBroadcast, value, 1);
}

PackageRequestWriteData *HXProtocolParserWG41::writeDviMode(QString key, unsigned char des, int timeout,
                                                            QString tag, bool bBroadcast, VedioSelectMode mode)
{
    const int byte = mode == VedioSelectModeOn ? DviModeOnByte : DviModeOffByte;
    return writeValue(WG41_SHORT_TARGET, DviMode, bBroadcast, byte, 1);
}

PackageRequestReadData *HXProtocolParserWG41::readDviSelect(QString key, unsigned char des, int timeout,
                                                            QString tag)
{
    return read(WG41_SHORT_TARGET, DviSelect, 1);
}

bool HXProtocolParserWG41::parseDviSelect(PackageRequestReadData *package, int *value)
{
    return parseValue(package, 1, value);
}

bool HXProtocolParserWG41::parseDviSelect(PackageRequestReadData *package, DviSelectMode &mode)
{
    mode = DviSelectMode(88);
    int value = 0;
    if (!parseValue(package, 1, &value))
        return false;
    mode = DviSelectMode((value == 1 || value == 88 || value == 95) ? value : 5);
    return true;
}

PackageRequestWriteData *HXProtocolParserWG41::writeDviSelect(QString key, unsigned char des, int timeout,
                                                              QString tag, bool bBroadcast, int value)
{
    return writeValue(WG41_SHORT_TARGET, DviSelect, bBroadcast, value, 1);
}

PackageRequestWriteData *HXProtocolParserWG41::writeDviSelect(QString key, unsigned char des, int timeout,
                                                              QString tag, bool bBroadcast, DviSelectMode mode)
{
    return writeValue(WG41_SHORT_TARGET, DviSelect, bBroadcast, int(mode), 1);
}

PackageRequestReadData *HXProtocolParserWG41::readRealDviWidth(QString key, unsigned char des, int timeout,
                                                               QString tag)
{
    return read(WG41_SHORT_TARGET, RealDviWidth, 4);
}

bool HXProtocolParserWG41::pareseRealDviWidth(PackageRequestReadData *package, QByteArray *out)
{
    return parseEmptiedCopy(package, 4, out);
}

PackageRequestWriteData *HXProtocolParserWG41::writeRealDviWidth(QString key, unsigned char des, int timeout,
    QString tag, bool bBroadcast, unsigned int first, unsigned int, unsigned int, unsigned int fourth)
{
    // Groups of 8 pixels, rounded up: a width that is a multiple of 8 keeps its value.
    const unsigned int groups = fourth / 8 + (fourth % 8 ? 1 : 0);
    QByteArray bytes(4, '\0');
    bytes[0] = char((groups >> 8) & 0xFF);
    bytes[1] = char(groups & 0xFF);
    bytes[2] = char((first >> 8) & 0xFF);
    bytes[3] = char(first & 0xFF);
    return write(WG41_SHORT_TARGET, RealDviWidth, bBroadcast, bytes);
}

PackageRequestReadData *HXProtocolParserWG41::readsenderEdidinterlacedflag(QString key, unsigned char des,
                                                                           int timeout, QString tag)
{
    return read(WG41_SHORT_TARGET, EdidInterlaced, 1);
}

bool HXProtocolParserWG41::parsesenderEdidinterlacedflag(PackageRequestReadData *package, bool &interlaced)
{
    interlaced = false;
    int value = 0;
    if (!parseValue(package, 1, &value))
        return false;
    interlaced = value == 1;
    return true;
}

PackageRequestReadData *HXProtocolParserWG41::readsenderPortData(QString key, unsigned char des, int timeout,
                                                                 unsigned short portNumber, QString tag)
{
    if (portNumber > LastPortRecord)
        return nullptr;
    return read(WG41_SHORT_TARGET, PortRecords + PortRecordLength * quint32(portNumber), PortRecordLength);
}

bool HXProtocolParserWG41::parsesenderPortData(PackageRequestReadData *package, QByteArray *out, unsigned short)
{
    return parseEmptiedCopy(package, PortRecordLength, out);
}

PackageRequestWriteData *HXProtocolParserWG41::writesenderPortData(QString key, unsigned char des, int timeout,
    QString tag, bool bBroadcast, unsigned short portNumber, QByteArray data)
{
    if (portNumber > LastPortRecord)
        return nullptr;
    return writeFixed(WG41_SHORT_TARGET, PortRecords + PortRecordLength * quint32(portNumber), bBroadcast, data,
                      PortRecordLength);
}

#define WG41_SENDER_COPY(Name, ParseName, Reg, Length)                                           \
    PackageRequestReadData *HXProtocolParserWG41::read##Name(QString key, unsigned char des,      \
                                                             int timeout, QString tag)            \
    {                                                                                             \
        return read(WG41_SHORT_TARGET, Reg, Length);                                              \
    }                                                                                             \
    bool HXProtocolParserWG41::ParseName(PackageRequestReadData *package, QByteArray *out)       \
    {                                                                                             \
        return parseCopy(package, Length, out);                                                   \
    }                                                                                             \
    PackageRequestWriteData *HXProtocolParserWG41::write##Name(QString key, unsigned char des,    \
        int timeout, QString tag, bool bBroadcast, QByteArray data)                               \
    {                                                                                             \
        return writeFixed(WG41_SHORT_TARGET, Reg, bBroadcast, data, Length);                      \
    }

WG41_SENDER_COPY(senderChannelDVI, parsesenderChannelDVI, ChannelDvi, 4)
WG41_SENDER_COPY(senderDVI1, parsesenderDVI1, Dvi1, 10)
WG41_SENDER_COPY(senderDVI2, parsesenderDVI2, Dvi2, 10)
WG41_SENDER_COPY(senderVideoscreenoffset, parsereadsenderVideoscreenoffset, ScreenOffset, 4)
WG41_SENDER_COPY(senderVideoinputcut, parsereadsenderVideoinputcut, InputCut, 8)
WG41_SENDER_COPY(senderVideowindowrect, parsereadsenderVideowindowrect, WindowRect, 8)

PackageRequestReadData *HXProtocolParserWG41::readHDEnable(QString key, unsigned char des, int timeout,
                                                           QString tag)
{
    return read(WG41_SHORT_TARGET, HDEnable, 1);
}

bool HXProtocolParserWG41::parseHDEnable(PackageRequestReadData *package, HDEnableMode &mode)
{
    mode = HDEnableModeOff;
    int value = 0;
    if (!parseValue(package, 1, &value))
        return false;
    mode = value == HDEnableModeOn ? HDEnableModeOn : HDEnableModeOff;
    return true;
}

PackageRequestWriteData *HXProtocolParserWG41::writeHDEnable(QString key, unsigned char des, int timeout,
                                                             QString tag, bool bBroadcast, HDEnableMode mode)
{
    return writeValue(WG41_SHORT_TARGET, HDEnable, bBroadcast, int(mode), 1);
}

PackageRequestReadData *HXProtocolParserWG41::readSenderEnable3DStateSpace(QString key, unsigned char des,
                                                                           int timeout, QString tag)
{
    return read(WG41_SHORT_TARGET, State3D, 1);
}

bool HXProtocolParserWG41::parseSenderEnable3DStateSpace(PackageRequestReadData *package, unsigned char &value)
{
    value = 0;
    if (!IsPackageIntegrated(package, 1))
        return false;
    value = (unsigned char)package->data().at(0);
    return true;
}

PackageRequestWriteData *HXProtocolParserWG41::writeSenderEnable3DStateSpace(QString key, unsigned char des,
    int timeout, QString tag, bool bBroadcast, unsigned char value)
{
    return write(WG41_SHORT_TARGET, State3D, bBroadcast, QByteArray(1, char(value)));
}

PackageRequestReadData *HXProtocolParserWG41::readSenderThreeDPerSpace(QString key, unsigned char des,
                                                                       int timeout, QString tag)
{
    return read(WG41_SHORT_TARGET, Spacing3D, 3);
}

bool HXProtocolParserWG41::parseSenderThreeDPerSpace(PackageRequestReadData *package, QByteArray *out)
{
    return parseCopy(package, 3, out);
}

PackageRequestWriteData *HXProtocolParserWG41::writeSenderThreeDPerSpace(QString key, unsigned char des,
    int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return write(WG41_SHORT_TARGET, Spacing3D, bBroadcast, data);
}

PackageRequestReadData *HXProtocolParserWG41::readsenderVideoscalingmode(QString key, unsigned char des,
                                                                         int timeout, QString tag)
{
    return read(WG41_SHORT_TARGET, ScalingMode, 1);
}

bool HXProtocolParserWG41::parsereadsenderVideoscalingmode(PackageRequestReadData *package, int *value)
{
    return parseValue(package, 1, value);
}

PackageRequestWriteData *HXProtocolParserWG41::writesenderVideoscalingmode(QString key, unsigned char des,
    int timeout, QString tag, bool bBroadcast, unsigned char value)
{
    return write(WG41_SHORT_TARGET, ScalingMode, bBroadcast, QByteArray(1, char(value)));
}

PackageRequestReadData *HXProtocolParserWG41::readSenderEDIDSpace(QString key, unsigned char des, int timeout,
                                                                  QString tag)
{
    return read(WG41_SHORT_TARGET, EdidSpace, EdidLength);
}

bool HXProtocolParserWG41::parseSenderEDIDSpace(PackageRequestReadData *package, QByteArray *out)
{
    return parseCopy(package, EdidLength, out);
}

PackageRequestWriteData *HXProtocolParserWG41::writeSenderEDIDSpace(QString key, unsigned char des,
    unsigned char port, unsigned short card, int timeout, QString tag, bool bBroadcast, QByteArray data)
{
    return writeFixed(full(key, des, port, card, timeout, tag), EdidSpace, bBroadcast, data, EdidLength);
}

PackageRequestReadData *HXProtocolParserWG41::Read_VideoControlGloballyOutputResolutionMappingData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag)
{
    return read(full(key, des, port, card, timeout, tag), OutputMapping, 5);
}

bool HXProtocolParserWG41::Parse_VideoControlGloballyOutputResolutionMappingData(PackageRequestReadData *package,
                                                                                 QByteArray *out, int *)
{
    return parseFixed(package, 5, out);
}

PackageRequestWriteData *HXProtocolParserWG41::Set_VideoControlGloballyOutputResolutionMappingData(QString key,
    unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag, bool bBroadcast,
    QByteArray data)
{
    return write(full(key, des, port, card, timeout, tag), OutputMapping, bBroadcast, data);
}

PackageRequestReadData *HXProtocolParserWG41::ReadSender_InputEDIDInfo(QString key, unsigned char des,
                                                                       int timeout, QString tag)
{
    return read(WG41_SHORT_TARGET, InputEdid, EdidLength);
}

bool HXProtocolParserWG41::ParseSender_InputEDIDInfo(PackageRequestReadData *package, QByteArray *out, int *)
{
    return parseFixed(package, EdidLength, out);
}

PackageRequestWriteData *HXProtocolParserWG41::SetSender_InputEDIDInfo(QString key, unsigned char des,
                                                                       int timeout, QString tag, QByteArray data)
{
    return write(cardWide(key, des, timeout, tag), InputEdid, false, data);
}

PackageRequestReadData *HXProtocolParserWG41::ReadSender_InputEDIDCmdInfo(QString key, unsigned char des,
                                                                          int timeout, QString tag)
{
    return read(WG41_SHORT_TARGET, InputEdidCmd, 1);
}

bool HXProtocolParserWG41::ParseSender_InputEDIDCmdInfo(PackageRequestReadData *package, QByteArray *out, int *)
{
    return parseFixed(package, 1, out);
}

PackageRequestWriteData *HXProtocolParserWG41::SetSender_InputEDIDCmdInfo(QString key, unsigned char des,
                                                                          int timeout, QString tag,
                                                                          QByteArray data)
{
    return write(cardWide(key, des, timeout, tag), InputEdidCmd, false, data);
}

// --- Port distribution tables and card counts ---------------------------------------------

namespace {

quint32 portEntry(unsigned int portNumber, unsigned int entry, quint32 offset)
{
    return PortTables + PortTableLength * portNumber + 4u * entry + offset;
}

// The entry's two-byte value must end inside its own port's table: the Y value of the
// last entry would otherwise be the first word of the next port's table.
bool isPortEntry(unsigned int portNumber, unsigned int entry, quint32 offset)
{
    if (!isPortTable(portNumber) || entry > LastPortEntry || 4u * entry + offset + 2u > PortTableLength) {
        qWarning() << "WG41 port table entry refused: port" << portNumber << "entry" << entry;
        return false;
    }
    return true;
}

// The port and entry of an X (offset 2) or Y (offset 4) request, taken back from its
// register.
void entryOf(const PackageBase *package, quint32 offset, int &portNumber, int &entry)
{
    const quint32 r = registerOf(package) - PortTables - offset;
    portNumber = int(r / PortTableLength);
    entry = int((r % PortTableLength) / 4);
}

} // namespace

PackageRequestReadData *HXProtocolParserWG41::readDistributeEthernetPortScannerX(QString key, unsigned char des,
    unsigned char port, unsigned short card, int timeout, QString tag, unsigned int portNumber, unsigned int entry)
{
    if (!isPortEntry(portNumber, entry, 2))
        return nullptr;
    return read(WG41_DIST_TARGET, portEntry(portNumber, entry, 2), 2);
}

bool HXProtocolParserWG41::parseDistributeEthernetPortScannerX(PackageRequestReadData *package, int &portNumber,
                                                               int &entry, int *value)
{
    if (package)
        entryOf(package, 2, portNumber, entry);
    return parseValue(package, 2, value);
}

PackageRequestWriteData *HXProtocolParserWG41::writeDistributeEthernetPortScannerX(QString key,
    unsigned char des, unsigned char port, unsigned short card, int timeout, QString tag, bool bBroadcast,
    unsigned int portNumber, unsigned int entry, int value)
{
    if (!isPortEntry(portNumber, entry, 2))
        return nullptr;
    return writeValue(WG41_DIST_TARGET, portEntry(portNumber, entry, 2), bBroadcast, value, 2);
}

PackageRequestReadData *HXProtocolParserWG41::readDistributeEthernetPortScannerY(QString key, unsigned char des,
    unsigned char port, unsigned short card, int timeout, QString tag, unsigned int portNumber, unsigned int entry)
{
    if (!isPortEntry(portNumber, entry, 4))
        return nullptr;
    return read(WG41_DIST_TARGET, portEntry(portNumber, entry, 4), 2);
}

bool HXProtocolParserWG41::parseDistributeEthernetPortScannerY(PackageRequestReadData *package, int &portNumber,
                                                               int &entry, int *value)
{
    if (package)
        entryOf(package, 4, portNumber, entry);
    return parseValue(package, 2, value);
}

PackageRequestWriteData *HXProtocolParserWG41::writeDistributeEthernetPortScannerY(QString key,
    unsigned char des, unsigned char port, unsigned short card, int timeout, QString tag, bool bBroadcast,
    unsigned int portNumber, unsigned int entry, int value)
{
    if (!isPortEntry(portNumber, entry, 4))
        return nullptr;
    return writeValue(WG41_DIST_TARGET, portEntry(portNumber, entry, 4), bBroadcast, value, 2);
}

PackageRequestReadFile *HXProtocolParserWG41::readDistributeEthernetPortScannerXY(QString key, unsigned char des,
    unsigned char port, unsigned short card, int timeout, QString tag, int portNumber, QString fileNameWithPath)
{
    if (!isPortTable(portNumber))
        return nullptr;
    return readFile(WG41_DIST_TARGET, PortTables + PortTableLength * quint32(portNumber), int(PortTableLength),
                    fileNameWithPath);
}

bool HXProtocolParserWG41::parseDistributeEthernetPortScannerXY(PackageRequestReadFile *package, int &portNumber,
                                                                QString &fileNameWithPath)
{
    portNumber = 0;
    fileNameWithPath.clear();
    if (!package || !package->isPackageSuccess())
        return false;
    if (!fileHasSize(package->fileNameWithPath(), PortTableLength))
        return false;
    fileNameWithPath = package->fileNameWithPath();
    portNumber = int((registerOf(package) - PortTables) / PortTableLength);
    return true;
}

PackageRequestWriteFile *HXProtocolParserWG41::writeDistributeEthernetPortScannerXY(QString key,
    unsigned char des, unsigned char port, unsigned short card, int timeout, QString tag, bool bBroadcast,
    int portNumber, QString fileNameWithPath, int offset)
{
    if (!isPortTable(portNumber))
        return nullptr;
    return writeFile(WG41_DIST_TARGET, PortTables + PortTableLength * quint32(portNumber), bBroadcast,
                     fileNameWithPath, offset);
}

PackageRequestReadData *HXProtocolParserWG41::readDistributeNumberOfCardOrScanBoardInPort(QString key,
    unsigned char des, unsigned char port, unsigned short card, int timeout, QString tag, int portNumber,
    CardType type)
{
    if (!isCountCell(portNumber, type))
        return nullptr;
    return read(WG41_DIST_TARGET, distributionCount(portNumber, type), 2);
}

bool HXProtocolParserWG41::parseDistributeNumberOfCardOrScanBoardInPort(PackageRequestReadData *package,
                                                                        int &portNumber, CardType &type,
                                                                        int *count)
{
    portNumber = 0;
    type = CardType(0);
    if (!parseValue(package, 2, count))
        return false;
    const quint32 address = registerOf(package);
    const quint32 r = address - DistCountsLow;
    if (r < 128) {
        portNumber = int(r / 32);
        type = CardType((r % 32) / 2);
    } else {
        const quint32 r2 = address - DistCountsHigh;
        portNumber = int(r2 / 32 + 4);
        type = CardType((r2 % 32) / 2);
    }
    return true;
}

PackageRequestWriteData *HXProtocolParserWG41::writeDistributeNumberOfCardOrScanBoardInPort(QString key,
    unsigned char des, unsigned char port, unsigned short card, int timeout, QString tag, bool bBroadcast,
    int portNumber, CardType type, int count)
{
    if (!isCountCell(portNumber, type))
        return nullptr;
    return writeValue(WG41_DIST_TARGET, distributionCount(portNumber, type), bBroadcast, count, 2);
}

PackageRequestReadData *HXProtocolParserWG41::readNumberOfCardOrScanBoardInPort(QString key, unsigned char des,
    int timeout, QString tag, int portNumber, CardType type)
{
    if (!isCountCell(portNumber, type))
        return nullptr;
    return read(WG41_SHORT_TARGET, sendingCount(portNumber, type), 2);
}

bool HXProtocolParserWG41::parseNumberOfCardOrScanBoardInPort(PackageRequestReadData *package, int &portNumber,
                                                              CardType &type, int *count)
{
    portNumber = 0;
    type = CardType(0);
    if (!parseValue(package, 2, count))
        return false;
    const quint32 address = registerOf(package);
    const quint32 r = address - SendCountsLow;
    if (r < 256) {
        portNumber = int(r / 32);
        type = CardType((r % 32) / 2);
    } else {
        const quint32 r2 = address - SendCountsHigh;
        portNumber = int(r2 / 32 + 8);
        type = CardType((r2 % 32) / 2);
    }
    return true;
}

PackageRequestWriteData *HXProtocolParserWG41::writeNumberOfCardOrScanBoardInPort(QString key, unsigned char des,
    int timeout, QString tag, bool bBroadcast, int portNumber, CardType type, int count)
{
    if (!isCountCell(portNumber, type))
        return nullptr;
    return writeValue(WG41_SHORT_TARGET, sendingCount(portNumber, type), bBroadcast, count, 2);
}
