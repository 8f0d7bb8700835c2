// Receiving cards (device type 1) and card-level sending-card registers: mirror and
// colour temperature, coefficients, cabinet data, backup, identity, brightness, gains,
// gamma tables, status, mapping, board size, modes and card settings.
#include "hxprotocolparser.h"

#include "internal/builders_p.h"

#include <QDebug>
#include <QFileInfo>

#include <cstdlib>

using namespace HXProtocol::Internal;

// The target macros pick up key, des, port, card, timeout and tag by name from the enclosing
// function, so a builder can use them only if its parameters carry exactly those names. In return
// the order of the parameters is free: ReadAllStatus declares timeout ahead of port and card and
// still expands correctly.
#define T_FULL full(key, des, port, card, timeout, tag)
#define T_FULL_DEV(d) full(key, des, port, card, timeout, tag, d)
// Carries no port or card. The target matters as much as the address: 0x02000017 sent through
// T_FULL_DEV(kDevScanner) is the board size in readScanBoardSize, while the same number sent
// through T_SHORT is the signal byte in readsenderIsHasDVISignal.
#define T_SHORT brief(key, des, timeout, tag)
// Expands to the same call as T_FULL_DEV(kDevScanner), so the two spellings below are
// interchangeable.
#define T_SCANNER full(key, des, port, card, timeout, tag, kDevScanner)

namespace {
constexpr unsigned char kZeroFrameDelayOn = 0x78;
// Both table sizes are qint64 so that they compare directly with QFileInfo::size(); the request
// builders cast them back to int.
constexpr qint64 kRedGammaTableSize = 1024;
constexpr qint64 kSenderGammaTableSize = 8192;
// On value for the 18-bit and Glassmere switches; they send 00 for off.
constexpr unsigned char kCardModeOn = 0x05;

// Cuts an int setting down to its low byte. There is no range check: 255 gives FF, but 300 gives
// 2C (44) and -1 gives FF, so the caller has to bring the value into 0 to 255 beforehand.
QByteArray valueByte(int value)
{
    QByteArray payload;
    HXProtocolParser::PatchDataWithoutUnLockCodes(&payload, 1, value);
    return payload;
}

// A received file is trusted only when its package came back complete and the file
// has the table's size; a stale file from an earlier read must not pass.
bool receivedFile(PackageRequestReadFile* package, qint64 size, QString* path)
{
    if (!package || !package->isPackageSuccess())
        return false;
    const QString name = package->fileNameWithPath();
    const QFileInfo info(name);
    // isFile() is false for a missing path and for a directory, so neither gets as far as the size
    // test. The size has to match exactly: 1023 bytes fail for the red table just as 0 bytes do.
    // On failure path keeps what the caller had in it.
    if (!info.isFile() || info.size() != size)
        return false;
    *path = name;
    return true;
}
} // namespace

// ---- Sending-card mirror, zero frame delay, signal and OPT state ----

PackageRequestReadData* HXProtocolParser::readMirrorFlip1_3(HXP_SHORT)
{
    // The 1_3 and 4_6 mirror bytes sit at 0x0200003A and 0x02000087, which are not adjacent, so a
    // caller that needs both has to send two requests.
    return readReq(T_SHORT, 0x0200003A, 1);
}

bool HXProtocolParser::parseMirrorFlip1_3(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytesKeep(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::writeMirrorFlip1_3(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x0200003A, bBroadcast, data, 1, "writeMirrorFlip1_3");
}

PackageRequestReadData* HXProtocolParser::readMirrorFlip4_6(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000087, 1);
}

bool HXProtocolParser::parseMirrorFlip4_6(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytesKeep(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::writeMirrorFlip4_6(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x02000087, bBroadcast, data, 1, "writeMirrorFlip4_6");
}

PackageRequestReadData* HXProtocolParser::readZeroFrameDelay(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02000074, 1);
}

PackageRequestWriteData* HXProtocolParser::writeZeroFrameDelay(HXP_SHORTW)
{
    // The caller supplies the raw byte. It has to be 0x78 if parseZeroFrameDelay is to report the
    // setting as on later; a 01 would read back as off.
    return writeFixed(T_SHORT, 0x02000074, bBroadcast, data, 1, "writeZeroFrameDelay");
}

PackageRequestReadData* HXProtocolParser::readSourceSingalState(HXP_SHORT)
{
    // The same byte also arrives at offset 45 of the 46-byte block from
    // readsenderSourceInfoAndScreenInfo (0x02000020 + 45 = 0x0200004D), where its bits are split
    // into one flag per source.
    return readReq(T_SHORT, 0x0200004D, 1);
}

bool HXProtocolParser::parseSourceState(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytesKeep(package, 1, out);
}

PackageRequestReadData* HXProtocolParser::readOPTPortStatus(HXP_SHORT)
{
    return readReq(T_SHORT, 0x020001D7, 1);
}

bool HXProtocolParser::parseOPTPortStatus(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytesKeep(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::setCorrectionOn(HXP_FULL, QByteArray data)
{
    // Register 0x02000051 is shared with writeCorrectiOn and writeCorrectionType. The three build
    // the same one-byte request and differ only in the name they pass on, so a write through one
    // replaces the value set through another. readCorrectionType reads it back.
    return writeFixed(T_FULL_DEV(kDevScanner), 0x02000051, false, data, 1, "setCorrectionOn");
}

PackageRequestReadData* HXProtocolParser::readAverMatrix(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000110, 32);
}

PackageRequestReadData* HXProtocolParser::readBrigntnessModeParameters(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000171, 1);
}

PackageRequestWriteData* HXProtocolParser::writeBrigntnessModeParameters(HXP_FULLW)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x02000171, bBroadcast, data, 1, "writeBrigntnessModeParameters");
}

PackageRequestWriteData* HXProtocolParser::saveCoefficientToSpiFlash(HXP_FULL, QByteArray data)
{
    // Sends to 0x01000004 just as setCoefficientStore2SpiFlash does, so a change of register or
    // length has to be made in both.
    return writeFixed(T_FULL_DEV(kDevScanner), 0x01000004, false, data, 1, "saveCoefficientToSpiFlash");
}

PackageRequestWriteData* HXProtocolParser::setCoefficientStore2SpiFlash(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x01000004, false, data, 1, "setCoefficientStore2SpiFlash");
}

PackageRequestWriteData* HXProtocolParser::setCoefficientReloadFromSpiFlash(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x01000006, false, data, 1, "setCoefficientReloadFromSpiFlash");
}

PackageRequestWriteData* HXProtocolParser::setCoefficientInSpiFlashErase(HXP_FULL, QByteArray data)
{
    // The two erase commands sit on neighbouring registers, 0x01000008 here and 0x01000009 for
    // SetCoefficientInIIcFlashErase, so one wrong digit addresses the other store.
    return writeFixed(T_FULL_DEV(kDevScanner), 0x01000008, false, data, 1, "setCoefficientInSpiFlashErase");
}

PackageRequestWriteData* HXProtocolParser::SetCoefficientInIIcFlashErase(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x01000009, false, data, 1, "SetCoefficientInIIcFlashErase");
}

PackageRequestWriteData* HXProtocolParser::setAreaCoefsOperate(HXP_FULL, QByteArray data)
{
    // Takes 41 bytes, where the store, reload and erase commands above take a single one.
    return writeFixed(T_FULL_DEV(kDevScanner), 0x01000024, false, data, 41, "setAreaCoefsOperate");
}

PackageRequestReadData* HXProtocolParser::readScannerCabinetID(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x03000680, 57);
}

PackageRequestWriteData* HXProtocolParser::setScannerCabinetID(HXP_FULL, QByteArray data)
{
    // Address and length match readScannerCabinetID, so the 57 bytes of a good reply can be edited
    // in place and sent back as they are. The location size pair below works the same way with 20
    // bytes.
    return writeFixed(T_FULL_DEV(kDevScanner), 0x03000680, false, data, 57, "setScannerCabinetID");
}

PackageRequestReadData* HXProtocolParser::readCabinetCorrectLocationSize(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x030006E0, 20);
}

PackageRequestWriteData* HXProtocolParser::setCabinetCorrectLocationSize(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x030006E0, false, data, 20, "setCabinetCorrectLocationSize");
}

PackageRequestWriteData* HXProtocolParser::writeBackupStartEn(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x1A000000, bBroadcast, data, 1, "writeBackupStartEn");
}

PackageRequestReadData* HXProtocolParser::readBackupFinishFlag(HXP_SHORT)
{
    // The backup and restore flags are four successive one-byte registers: start at 0x1A000000,
    // backup finish here, restore finish at 0x1A000002 and restore wait at 0x1A000003. Each has a
    // request of its own.
    return readReq(T_SHORT, 0x1A000001, 1);
}

PackageRequestReadData* HXProtocolParser::readRestoreFinishFlag(HXP_SHORT)
{
    return readReq(T_SHORT, 0x1A000002, 1);
}

PackageRequestWriteData* HXProtocolParser::writeRestoreFinishFlag(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x1A000002, bBroadcast, data, 1, "writeRestoreFinishFlag");
}

PackageRequestReadData* HXProtocolParser::readRestoreWaitFinish(HXP_SHORT)
{
    return readReq(T_SHORT, 0x1A000003, 1);
}

PackageRequestReadData* HXProtocolParser::readBackupFileHeader(HXP_SHORT)
{
    return readReq(T_SHORT, 0x1A000100, 256);
}

PackageRequestWriteData* HXProtocolParser::writeBackupFileHeader(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x1A000100, bBroadcast, data, 256, "writeBackupFileHeader");
}

// Turns the register byte into the enum. Only 0x78 means on; any other byte, including 01, is
// taken as off. If the reply fails the check, value is left as it was, so the caller must look at
// the result before using it.
bool HXProtocolParser::parseZeroFrameDelay(PackageRequestReadData* package, ZeroFrameDelay& value)
{
    if (!IsPackageIntegrated(package, 1))
        return false;
    value = byteAt(package->data(), 0) == kZeroFrameDelayOn ? ZeroFrameDelayOn : ZeroFrameDelayOff;
    return true;
}

PackageRequestReadData* HXProtocolParser::readThresholdValue381VEX(HXP_SHORT, unsigned int reg, int length)
{
    // Register and length both come from the caller. Nothing here remembers them, so the same
    // length has to be given again to parseThresholdValue381VEX.
    return readReq(T_SHORT, reg, length);
}

bool HXProtocolParser::parseThresholdValue381VEX(PackageRequestReadData* package, QByteArray* out, int length)
{
    return parseBytesKeep(package, length, out);
}

PackageRequestWriteData* HXProtocolParser::writeColorTempRedValue(HXP_FULL, bool bBroadcast, int value)
{
    // Colour temperature and brightness share their registers: this builds the same request as
    // writeRedBrightness, so whichever is sent last sets the value. Green and blue pair up the
    // same way at 0x02000003 and 0x02000004.
    return writeReq(T_SCANNER, 0x02000002, bBroadcast, valueByte(value));
}

PackageRequestWriteData* HXProtocolParser::writeColorTempGreenValue(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_SCANNER, 0x02000003, bBroadcast, valueByte(value));
}

PackageRequestWriteData* HXProtocolParser::writeColorTempBlueValue(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_SCANNER, 0x02000004, bBroadcast, valueByte(value));
}

PackageRequestWriteData* HXProtocolParser::writeColorTempVRedValue(HXP_FULL, bool bBroadcast, int value)
{
    // Virtual red follows blue at 0x02000005. writeRGBBrightness does not reach it, while
    // writeColorTempRGBValue does.
    return writeReq(T_SCANNER, 0x02000005, bBroadcast, valueByte(value));
}

// Sets four successive registers from 0x02000002 in one request. Red 200, green 180 and blue 160
// give the payload C8 B4 A0 C8. Position alone decides which register a byte lands in, so the
// order must not change.
PackageRequestWriteData* HXProtocolParser::writeColorTempRGBValue(HXP_FULL, bool bBroadcast, unsigned char red,
                                                                  unsigned char green, unsigned char blue)
{
    // Red twice: the fourth byte lands in the virtual-red register.
    return writeReq(T_SCANNER, 0x02000002, bBroadcast, byte1(red) + byte1(green) + byte1(blue) + byte1(red));
}

PackageRequestReadData* HXProtocolParser::readBackupFile(HXP_SHORT, int length)
{
    // The length is the caller's, since the file, unlike its 256-byte header, has no fixed size
    // here. The register is the header's plus one, not the header's plus 256.
    return readReq(T_SHORT, 0x1A000101, length);
}

PackageRequestWriteData* HXProtocolParser::writeBackupFile(HXP_SHORTW, int length)
{
    return writeFixed(T_SHORT, 0x1A000101, bBroadcast, data, length, "writeBackupFile");
}

// ---- Receiving-card identity, base parameters and commands ----

PackageRequestReadData* HXProtocolParser::readScannerBase(HXP_FULL)
{
    // 512 bytes from 0x02000000 reach up to 0x020001FF, so one reply also holds values that have
    // readers of their own: gamma at offset 0, global brightness at 1, red, green and blue at 2 to
    // 4, and the three gains at 0x5D to 0x5F.
    return readReq(T_FULL_DEV(kDevScanner), 0x02000000, 512);
}

bool HXProtocolParser::parseScannerBase(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytesKeep(package, 512, out);
}

PackageRequestWriteData* HXProtocolParser::writeScannerBase(HXP_FULLW)
{
    // Passes data on at whatever length it has. The first byte lands on gamma and the second on
    // global brightness, so a payload meant to change a later setting has to carry valid values
    // for the ones before it.
    return writeReq(T_FULL_DEV(kDevScanner), 0x02000000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::readScannerModeID(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x00000000, 2);
}

PackageRequestReadData* HXProtocolParser::readScannerSerialNumber(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x0200008B, 2);
}

PackageRequestReadData* HXProtocolParser::readColorRestoreSwitch(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000130, 1);
}

PackageRequestReadData* HXProtocolParser::readColorRestoreInfo(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x12009000, 256);
}

PackageRequestReadData* HXProtocolParser::readScannerSmartLedEnable(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x020000F3, 1);
}

PackageRequestReadData* HXProtocolParser::readScannerSmartLedNumber(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x03002000, 5);
}

PackageRequestReadData* HXProtocolParser::readScannerBoardAngle(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x0200009B, 1);
}

PackageRequestWriteData* HXProtocolParser::writeScannerBoardAngle(HXP_FULLW)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x0200009B, bBroadcast, data, 1, "writeScannerBoardAngle");
}

PackageRequestWriteData* HXProtocolParser::writeScannerMoudleOperCmd(HXP_FULLW)
{
    // Shares register 0x01000079 with SaveScannerFontLibToFlash, which sends a single 05 there
    // instead of an 11-byte command.
    return writeFixed(T_FULL_DEV(kDevScanner), 0x01000079, bBroadcast, data, 11, "writeScannerMoudleOperCmd");
}

PackageRequestReadData* HXProtocolParser::readScannerMCUinfo(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x09000000, 256);
}

PackageRequestReadData* HXProtocolParser::readScannerFPGAInfo(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x08000000, 256);
}

// length and timeout are neighbouring ints, and length comes first here. Swapped arguments compile
// without complaint and would request as many bytes as the timeout says.
PackageRequestReadData* HXProtocolParser::readScannerSmartLedSerialNumber(QString key, unsigned char des,
                                                                          unsigned char port, unsigned short card,
                                                                          int length, int timeout, QString tag)
{
    return readReq(T_SCANNER, 0x16000000, length);
}

PackageRequestWriteData* HXProtocolParser::writeScannerBoardRecalculateCmd(HXP_FULL)
{
    // The caller has nothing to supply: the payload is a fixed 00 byte, and broadcast is off, so
    // each card needs its own request.
    return writeReq(T_SCANNER, 0x01000012, false, byte1(0x00));
}

// ---- Receiving-card brightness, gains and gamma ----

PackageRequestReadData* HXProtocolParser::readGamma(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000000, 1);
}

bool HXProtocolParser::parseGamma(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

PackageRequestReadData* HXProtocolParser::readGlobalBrightness(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000001, 1);
}

bool HXProtocolParser::parseGlobalBrightness(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

PackageRequestReadData* HXProtocolParser::readRedBrightness(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000002, 1);
}

bool HXProtocolParser::parseRedBrightness(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

PackageRequestReadData* HXProtocolParser::readGreenBrightness(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000003, 1);
}

bool HXProtocolParser::parseGreenBrightness(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

PackageRequestReadData* HXProtocolParser::readBlueBrightness(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000004, 1);
}

bool HXProtocolParser::parseBlueBrightness(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

PackageRequestReadData* HXProtocolParser::readRgain(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x0200005D, 1);
}

bool HXProtocolParser::parseRgain(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

PackageRequestReadData* HXProtocolParser::readGgain(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x0200005E, 1);
}

bool HXProtocolParser::parseGgain(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

PackageRequestReadData* HXProtocolParser::readBgain(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x0200005F, 1);
}

bool HXProtocolParser::parseBgain(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 1, value);
}

PackageRequestReadData* HXProtocolParser::readRedGammaTable(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x05000000, 1024);
}

PackageRequestWriteData* HXProtocolParser::writeRedGammaTable(HXP_FULLW)
{
    // Writes from the start of the table. To send the table in pieces, use writeRedGammaTableData,
    // which adds an offset to the same base.
    return writeReq(T_FULL_DEV(kDevScanner), 0x05000000, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::writeGamma(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_SCANNER, 0x02000000, bBroadcast, valueByte(value));
}

PackageRequestWriteData* HXProtocolParser::writeGlobalBrightness(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_SCANNER, 0x02000001, bBroadcast, valueByte(value));
}

PackageRequestWriteData* HXProtocolParser::writeRealBrightness(const QString& key, unsigned char des,
                                                               unsigned char port, unsigned short card, int timeout,
                                                               const QString& tag, bool bBroadcast, int value)
{
    // Real brightness has its own register, 0x0200014E, so this does not touch the global
    // brightness at 0x02000001 or the base block offset that readGlobalBrightness uses.
    return writeReq(T_SCANNER, 0x0200014E, bBroadcast, byte1(value));
}

PackageRequestWriteData* HXProtocolParser::writeRedBrightness(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_SCANNER, 0x02000002, bBroadcast, valueByte(value));
}

PackageRequestWriteData* HXProtocolParser::writeGreenBrightness(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_SCANNER, 0x02000003, bBroadcast, valueByte(value));
}

PackageRequestWriteData* HXProtocolParser::writeBlueBrightness(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_SCANNER, 0x02000004, bBroadcast, valueByte(value));
}

PackageRequestWriteData* HXProtocolParser::writeRGBBrightness(HXP_FULL, bool bBroadcast, unsigned char red,
                                                              unsigned char green, unsigned char blue)
{
    // Three bytes cover 0x02000002 to 0x02000004 and stop there. The virtual-red register keeps
    // its old value, which is the difference from writeColorTempRGBValue.
    return writeReq(T_SCANNER, 0x02000002, bBroadcast, byte1(red) + byte1(green) + byte1(blue));
}

PackageRequestWriteData* HXProtocolParser::writeRgain(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_SCANNER, 0x0200005D, bBroadcast, valueByte(value));
}

PackageRequestWriteData* HXProtocolParser::writeGgain(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_SCANNER, 0x0200005E, bBroadcast, valueByte(value));
}

PackageRequestWriteData* HXProtocolParser::writeBgain(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_SCANNER, 0x0200005F, bBroadcast, valueByte(value));
}

PackageRequestReadFile* HXProtocolParser::readRedGammaTable(HXP_FULL, QString filePath)
{
    // The last argument picks the overload: with a file path the reply goes through a file request
    // and is checked by the PackageRequestReadFile parser, without one the bytes stay in a data
    // package.
    return readFileReq(T_SCANNER, 0x05000000, int(kRedGammaTableSize), filePath);
}

bool HXProtocolParser::parseRedGammaTable(PackageRequestReadFile* package, QString& filePath)
{
    // Cleared before the check, so after a failure the caller holds an empty path and not the one
    // from an earlier read.
    filePath.clear();
    return receivedFile(package, kRedGammaTableSize, &filePath);
}

// Only confirms that a complete 1024-byte table arrived. Nothing is copied out; the caller takes
// the bytes from the package itself.
bool HXProtocolParser::parseRedGammaTable(PackageRequestReadData* package)
{
    return IsPackageIntegrated(package, int(kRedGammaTableSize));
}

PackageRequestWriteFile* HXProtocolParser::writeRedGammaTable(HXP_FULL, bool bBroadcast, QString filePath, int length)
{
    // The length comes from the caller here and is not tied to kRedGammaTableSize, which is used
    // for the reads.
    return writeFileReq(T_SCANNER, 0x05000000, bBroadcast, filePath, length);
}

PackageRequestWriteData* HXProtocolParser::writeRedGammaTableData(HXP_FULLW, int offset)
{
    // offset counts bytes from the start of the table: 256 addresses 0x05000100. It is converted
    // to unsigned before the addition, so the caller must pass zero or more and keep offset plus
    // data.size() within the 1024 bytes that a read fetches.
    return writeReq(T_SCANNER, 0x05000000 + quint32(offset), bBroadcast, data);
}

// ---- Receiving-card parameters, status, test and gamma ----

PackageRequestReadData* HXProtocolParser::ReadOnePackageSBParameters(QString key, unsigned char des, int timeout,
                                                                     unsigned char port, unsigned short card,
                                                                     QString tag, int length)
{
    // Starts where readScannerBase does but with a length chosen by the caller: a length of 5
    // fetches gamma, global brightness and the three colour values in one reply.
    return readReq(T_SCANNER, 0x02000000, length);
}

PackageRequestReadData* HXProtocolParser::ReadAllStatus(QString key, unsigned char des, int timeout,
                                                        unsigned char port, unsigned short card, QString tag)
{
    return readReq(T_SCANNER, 0x0A000000, 82);
}

PackageRequestReadData* HXProtocolParser::ReadDoubleVoltageStatus(QString key, unsigned char des, int timeout,
                                                                  unsigned char port, unsigned short card,
                                                                  QString tag)
{
    return readReq(T_SCANNER, 0x14000420, 4);
}

PackageRequestReadData* HXProtocolParser::ReadBitErrorRateData(QString key, unsigned char des, int timeout,
                                                               unsigned char port, unsigned short card, QString tag)
{
    return readReq(T_SCANNER, 0x0200014B, 2);
}

bool HXProtocolParser::ParseBitErrorRateData(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 2, out);
}

PackageRequestWriteData* HXProtocolParser::writeScanner18BitEnable(HXP_FULL, bool enable)
{
    // On is sent as 05, not as 01, so a bool must not be passed straight through.
    return writeReq(T_SCANNER, 0x0200019C, false, byte1(enable ? kCardModeOn : 0x00));
}

// Packs the switch and two values into three bytes. With enable true, first 10 and second -3 the
// payload is 05 0A 83; in two's complement the last byte would have been FD instead.
PackageRequestWriteData* HXProtocolParser::setGlassmereInfo(HXP_FULL, bool enable, int first, int second)
{
    // Sign and magnitude: bit 7 carries the sign of the second value.
    const unsigned magnitude = second < 0 ? 0u - unsigned(second) : unsigned(second);
    // The magnitude comes from unsigned arithmetic, because negating the smallest int as an int
    // would overflow. The sign bit is then added on top of the low byte.
    const int signedByte = int(magnitude & 0xFF) | (second < 0 ? 0x80 : 0x00);
    const QByteArray payload = byte1(enable ? kCardModeOn : 0x00) + byte1(first) + byte1(signedByte);
    return writeReq(T_SCANNER, 0x0200019D, false, payload);
}

PackageRequestReadData* HXProtocolParser::readConfigRegister(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x01000019, 11);
}

bool HXProtocolParser::parseConfigRegister(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 11, out);
}

PackageRequestWriteData* HXProtocolParser::writeConfigRegister(HXP_FULLW)
{
    return writeReq(T_FULL_DEV(kDevScanner), 0x01000019, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::WriteBitErrorRateClearData(HXP_FULL, QByteArray data)
{
    // The clear command has its own register, 0x01000076; the counter bytes themselves are read
    // from 0x0200014B by ReadBitErrorRateData.
    return writeFixed(T_FULL_DEV(kDevScanner), 0x01000076, false, data, 1, "WriteBitErrorRateClearData");
}

PackageRequestReadFile* HXProtocolParser::readSender_RedGammaTable(HXP_FULL, QString filePath)
{
    // Despite the name, the request is addressed to device type kDevScanner with a port and card,
    // like the red table above. The base is 0x0E000000 and the table is 8192 bytes, eight times as
    // large.
    return readFileReq(T_SCANNER, 0x0E000000, int(kSenderGammaTableSize), filePath);
}

bool HXProtocolParser::parseSender_RedGammaTable(PackageRequestReadFile* package, QString& filePath)
{
    filePath.clear();
    // Checks against 8192 bytes, so a file left by the 1024-byte red table read is refused here
    // even though it exists.
    return receivedFile(package, kSenderGammaTableSize, &filePath);
}

PackageRequestWriteFile* HXProtocolParser::writeSender_RedGammaTable(HXP_FULL, bool bBroadcast, QString filePath,
                                                                     int length)
{
    return writeFileReq(T_SCANNER, 0x0E000000, bBroadcast, filePath, length);
}

PackageRequestWriteData* HXProtocolParser::writeSender_RedGammaTableData(HXP_FULLW, int offset)
{
    // Works like writeRedGammaTableData on the other base: offset 1024 addresses 0x0E000400. The
    // caller keeps offset and data within the 8192-byte table.
    return writeReq(T_SCANNER, 0x0E000000 + quint32(offset), bBroadcast, data);
}

// Appends value to out, lowest byte first: 0x1234 with count 2 adds 34 12. What out already holds
// stays in front, so fields can be chained into one payload; PatchDataWithoutUnLockCodes by
// contrast overwrites its target.
bool HXProtocolParser::ConvertInt32ToByte(QByteArray* out, unsigned int value, unsigned char count)
{
    if (!out)
        return false;
    // Past the fourth byte zeros are appended, since shifting a 32-bit value by 32 or more is
    // undefined. A count of 6 therefore ends in two 00 bytes, and a count of 0 adds nothing but
    // still returns true.
    for (int i = 0; i < count; ++i)
        out->append(static_cast<char>(i < 4 ? (value >> (8 * i)) & 0xFF : 0));
    return true;
}

// ---- Receiving-card mapping, board size, store and test modes ----

PackageRequestWriteData* HXProtocolParser::WriteMappingFrontToScaner(HXP_FULLW, unsigned short length)
{
    return writeFixed(T_SCANNER, 0x19000000, bBroadcast, data, length, "WriteMappingFrontToScaner");
}

PackageRequestWriteData* HXProtocolParser::WriteScanerMapping(HXP_FULL, bool bBroadcast, bool enable)
{
    // Off is sent as 01 here, not as 00 like the switches that use kCardModeOn.
    return writeReq(T_SCANNER, 0x01000088, bBroadcast, byte1(enable ? 0x05 : 0x01));
}

PackageRequestWriteData* HXProtocolParser::SaveScannerFontLibToFlash(HXP_FULL, bool bBroadcast)
{
    // Uses the register of writeScannerMoudleOperCmd, with one fixed byte in place of the 11-byte
    // command.
    return writeReq(T_SCANNER, 0x01000079, bBroadcast, byte1(0x05));
}

PackageRequestReadData* HXProtocolParser::readScanBoardSize(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000017, 4);
}

PackageRequestWriteData* HXProtocolParser::writeSetLockMode(HXP_FULLW)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x02000102, bBroadcast, data, 1, "writeSetLockMode");
}

PackageRequestWriteData* HXProtocolParser::writeSetKillMode(HXP_FULLW)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x02000100, bBroadcast, data, 1, "writeSetKillMode");
}

PackageRequestReadData* HXProtocolParser::readSelfTestMode(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000101, 1);
}

bool HXProtocolParser::parseSelfTestMode(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytesKeep(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::writeSelfTestMode(HXP_FULLW)
{
    // Same register and length as setSelfTestMode further down; this one lets the caller choose
    // broadcast, the other has it switched off.
    return writeFixed(T_FULL_DEV(kDevScanner), 0x02000101, bBroadcast, data, 1, "writeSelfTestMode");
}

// Reads width first and height second, the order in which writeScanBoardSize sends them. Both
// references are left alone when the reply is not exactly four good bytes.
bool HXProtocolParser::parseScanBoardSize(PackageRequestReadData* package, unsigned short& width,
                                          unsigned short& height)
{
    if (!IsPackageIntegrated(package, 4))
        return false;
    const QByteArray bytes = package->data();
    width = u16At(bytes, 0);
    height = u16At(bytes, 2);
    return true;
}

PackageRequestWriteData* HXProtocolParser::writeScanBoardSize(HXP_FULL, bool bBroadcast, unsigned short width,
                                                              unsigned short height)
{
    // Each side takes two bytes, low byte first: a board of 128 by 256 goes out as 80 00 00 01.
    return writeReq(T_SCANNER, 0x02000017, bBroadcast, le16(width) + le16(height));
}

PackageRequestWriteData* HXProtocolParser::writeSaveScanBoardParameters(HXP_FULL, bool bBroadcast)
{
    // Same register as setParameterStore2SpiFlash, which lets the caller choose the byte; here it
    // is fixed to 00.
    return writeReq(T_SCANNER, 0x01000011, bBroadcast, byte1(0x00));
}

// ---- Sending-card and receiving-card settings ----

PackageRequestWriteData* HXProtocolParser::writeBeaconStatus(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x0100009B, false, data, 1, "writeBeaconStatus");
}

PackageRequestWriteData* HXProtocolParser::sendSetColorRestoreMatrixAndEnable(HXP_FULL, QByteArray data)
{
    // Ten bytes from 0x02000130, the address that readColorRestoreSwitch reads as a single byte.
    // The first payload byte is therefore the switch, and the matrix can't be sent through this
    // call without also setting it.
    return writeFixed(T_FULL_DEV(kDevScanner), 0x02000130, false, data, 10, "sendSetColorRestoreMatrixAndEnable");
}

PackageRequestWriteData* HXProtocolParser::sendSetColorRestoreInfo(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x12009000, false, data, 256, "sendSetColorRestoreInfo");
}

PackageRequestWriteData* HXProtocolParser::writeCabinetBaseInfoFlag(HXP_FULL, QByteArray data)
{
    // The caller chooses the flag byte. writeCabinetBaseInfoFlagWhileRead writes a fixed A5 to the
    // same register.
    return writeFixed(T_FULL_DEV(kDevScanner), 0x0100009D, false, data, 1, "writeCabinetBaseInfoFlag");
}

PackageRequestReadData* HXProtocolParser::readCabinetBaseInfo(HXP_FULL)
{
    // The address is also the one readScannerSmartLedSerialNumber reads with a free length, so
    // both see the same leading bytes; this one asks for the fixed 28 that writeCabinetBaseInfo
    // sends.
    return readReq(T_FULL_DEV(kDevScanner), 0x16000000, 28);
}

PackageRequestWriteData* HXProtocolParser::writeCabinetBaseInfo(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x16000000, false, data, 28, "writeCabinetBaseInfo");
}

PackageRequestWriteData* HXProtocolParser::writeCorrectiOn(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x02000051, false, data, 1, "writeCorrectiOn");
}

PackageRequestWriteData* HXProtocolParser::writeCorrectionType(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x02000051, false, data, 1, "writeCorrectionType");
}

PackageRequestReadData* HXProtocolParser::readCorrectionType(HXP_FULL)
{
    return readReq(T_FULL_DEV(kDevScanner), 0x02000051, 1);
}

PackageRequestReadData* HXProtocolParser::Read_coaxialportHWStateData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x02200116, 1);
}

bool HXProtocolParser::Parse_coaxialportHWStateData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::setSelfTestMode(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x02000101, false, data, 1, "setSelfTestMode");
}

PackageRequestReadData* HXProtocolParser::readHDEnablePrestore(HXP_SHORT)
{
    // Reads the same register of the same kind of target as readHDEnable. setHDEnable below
    // likewise matches writeHDEnable with broadcast off.
    return readReq(T_SHORT, 0x03100109, 1);
}

PackageRequestWriteData* HXProtocolParser::setHDEnable(HXP_SHORT, QByteArray data)
{
    return writeFixed(T_SHORT, 0x03100109, false, data, 1, "setHDEnable");
}

PackageRequestWriteData* HXProtocolParser::setStoreStartingLogoImage(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x01000015, false, data, 1, "setStoreStartingLogoImage");
}

PackageRequestWriteData* HXProtocolParser::setHoldTime(HXP_SHORT, QByteArray data)
{
    return writeFixed(T_SHORT, 0x02000021, false, data, 1, "setHoldTime");
}

PackageRequestWriteData* HXProtocolParser::setDisplayModeWhenNoSignal(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x02000053, false, data, 1, "setDisplayModeWhenNoSignal");
}

PackageRequestWriteData* HXProtocolParser::setSaveSendCardsParameters(HXP_SHORT, QByteArray data)
{
    return writeFixed(T_SHORT, 0x01000001, false, data, 1, "setSaveSendCardsParameters");
}

PackageRequestWriteData* HXProtocolParser::setParameterStore2SpiFlash(HXP_FULL, QByteArray data)
{
    return writeFixed(T_FULL_DEV(kDevScanner), 0x01000011, false, data, 1, "setParameterStore2SpiFlash");
}

PackageRequestWriteData* HXProtocolParser::writeRotateTpFlag(HXP_SHORT, bool flag)
{
    // On is 58 followed by 00, off is 00 00. The second byte is sent in both cases, so the write
    // also covers the byte after 0x020001DB.
    return writeReq(T_SHORT, 0x020001DB, false, byte1(flag ? 0x58 : 0x00) + byte1(0x00));
}

PackageRequestWriteData* HXProtocolParser::writeCabinetBaseInfoFlagWhileRead(HXP_FULL)
{
    // The flag value is built in, so a caller can't mistake it for the free byte of
    // writeCabinetBaseInfoFlag on the same register.
    return writeReq(T_SCANNER, 0x0100009D, false, byte1(0xA5));
}
