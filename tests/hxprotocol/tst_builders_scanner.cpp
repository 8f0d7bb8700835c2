// Register rows of the receiving cards (device type 1, addressed by the port and card
// given) and the card settings that sit beside them.

#include "builderrows.h"

namespace BuilderTables {

std::vector<BuilderRow> colourTemperatureRows()
{
    using uc = unsigned char;
    return {
        // value form: the broadcast flag, then an int whose low byte is sent
        wr(BUILD(writeColorTempRedValue, FULL, true, 0x1234), 0x02000002, hex("34"), kFull, true, 1),
        wr(BUILD(writeColorTempGreenValue, FULL, false, 0x56), 0x02000003, hex("56"), kFull, false, 1),
        wr(BUILD(writeColorTempBlueValue, FULL, true, -1), 0x02000004, hex("ff"), kFull, true, 1),
        wr(BUILD(writeColorTempVRedValue, FULL, true, 0x180), 0x02000005, hex("80"), kFull, true, 1),
        // red, green, blue and red again for the virtual-red register
        wr(BUILD(writeColorTempRGBValue, FULL, true, uc(0x10), uc(0x20), uc(0x30)), 0x02000002, hex("10203010"),
           kFull, true, 1),
        // receiving-card writes without a broadcast argument send the flag false
        wr(BUILD(setCorrectionOn, FULL, data5()), 0x02000051, hex("a1"), kFull, false, 1),
        rd(BUILD(readAverMatrix, FULL), 0x02000110, 32, kFull, 1),
        rd(BUILD(readBrigntnessModeParameters, FULL), 0x02000171, 1, kFull, 1),
        wr(BUILD(writeBrigntnessModeParameters, FULL, true, data5()), 0x02000171, hex("a1"), kFull, true, 1),
        wr(BUILD(saveCoefficientToSpiFlash, FULL, data5()), 0x01000004, hex("a1"), kFull, false, 1),
        wr(BUILD(setCoefficientStore2SpiFlash, FULL, data5()), 0x01000004, hex("a1"), kFull, false, 1),
        wr(BUILD(setCoefficientReloadFromSpiFlash, FULL, data5()), 0x01000006, hex("a1"), kFull, false, 1),
        wr(BUILD(setCoefficientInSpiFlashErase, FULL, data5()), 0x01000008, hex("a1"), kFull, false, 1),
        wr(BUILD(SetCoefficientInIIcFlashErase, FULL, data5()), 0x01000009, hex("a1"), kFull, false, 1),
        wr(BUILD(setAreaCoefsOperate, FULL, pattern(60)), 0x01000024, pattern(41), kFull, false, 1),
        rd(BUILD(readScannerCabinetID, FULL), 0x03000680, 57, kFull, 1),
        wr(BUILD(setScannerCabinetID, FULL, pattern(59)), 0x03000680, pattern(57), kFull, false, 1),
        rd(BUILD(readCabinetCorrectLocationSize, FULL), 0x030006E0, 20, kFull, 1),
        wr(BUILD(setCabinetCorrectLocationSize, FULL, pattern(22)), 0x030006E0, pattern(20), kFull, false, 1),
    };
}

std::vector<BuilderRow> scannerIdentityRows()
{
    return {
        rd(BUILD(readScannerBase, FULL), 0x02000000, 512, kFull, 1),
        wr(BUILD(writeScannerBase, FULL, true, pattern(512)), 0x02000000, pattern(512), kFull, true, 1),
        rd(BUILD(readScannerModeID, FULL), 0x00000000, 2, kFull, 1),
        rd(BUILD(readScannerSerialNumber, FULL), 0x0200008B, 2, kFull, 1),
        rd(BUILD(readColorRestoreSwitch, FULL), 0x02000130, 1, kFull, 1),
        rd(BUILD(readColorRestoreInfo, FULL), 0x12009000, 256, kFull, 1),
        rd(BUILD(readScannerSmartLedEnable, FULL), 0x020000F3, 1, kFull, 1),
        rd(BUILD(readScannerSmartLedNumber, FULL), 0x03002000, 5, kFull, 1),
        // the length comes before the timeout
        rd(BUILD(readScannerSmartLedSerialNumber, kKey, kDst, kPort, kCard, 64, kTimeout, kTag), 0x16000000, 64, kFull,
           1),
        rd(BUILD(readScannerBoardAngle, FULL), 0x0200009B, 1, kFull, 1),
        wr(BUILD(writeScannerBoardAngle, FULL, true, data5()), 0x0200009B, hex("a1"), kFull, true, 1),
        wr(BUILD(writeScannerBoardRecalculateCmd, FULL), 0x01000012, hex("00"), kFull, false, 1),
        wr(BUILD(writeScannerMoudleOperCmd, FULL, true, pattern(12)), 0x01000079, pattern(11), kFull, true, 1),
        rd(BUILD(readScannerMCUinfo, FULL), 0x09000000, 256, kFull, 1),
        rd(BUILD(readScannerFPGAInfo, FULL), 0x08000000, 256, kFull, 1),
    };
}

std::vector<BuilderRow> scannerBrightnessRows()
{
    using uc = unsigned char;
    return {
        rd(BUILD(readGamma, FULL), 0x02000000, 1, kFull, 1),
        wr(BUILD(writeGamma, FULL, true, 0x1FF), 0x02000000, hex("ff"), kFull, true, 1),
        rd(BUILD(readGlobalBrightness, FULL), 0x02000001, 1, kFull, 1),
        wr(BUILD(writeGlobalBrightness, FULL, true, 0x80), 0x02000001, hex("80"), kFull, true, 1),
        wr(BUILD(writeRealBrightness, FULL, false, 0x17F), 0x0200014E, hex("7f"), kFull, false, 1),
        rd(BUILD(readRedBrightness, FULL), 0x02000002, 1, kFull, 1),
        wr(BUILD(writeRedBrightness, FULL, true, 0x21), 0x02000002, hex("21"), kFull, true, 1),
        rd(BUILD(readGreenBrightness, FULL), 0x02000003, 1, kFull, 1),
        wr(BUILD(writeGreenBrightness, FULL, true, 0x22), 0x02000003, hex("22"), kFull, true, 1),
        rd(BUILD(readBlueBrightness, FULL), 0x02000004, 1, kFull, 1),
        wr(BUILD(writeBlueBrightness, FULL, true, 0x23), 0x02000004, hex("23"), kFull, true, 1),
        wr(BUILD(writeRGBBrightness, FULL, true, uc(200), uc(100), uc(50)), 0x02000002, hex("c86432"), kFull, true, 1),
        rd(BUILD(readRgain, FULL), 0x0200005D, 1, kFull, 1),
        wr(BUILD(writeRgain, FULL, true, 0x31), 0x0200005D, hex("31"), kFull, true, 1),
        rd(BUILD(readGgain, FULL), 0x0200005E, 1, kFull, 1),
        wr(BUILD(writeGgain, FULL, true, 0x32), 0x0200005E, hex("32"), kFull, true, 1),
        rd(BUILD(readBgain, FULL), 0x0200005F, 1, kFull, 1),
        wr(BUILD(writeBgain, FULL, false, 0x133), 0x0200005F, hex("33"), kFull, false, 1),
        rdFile(BUILD(readRedGammaTable, FULL, readFilePath()), 0x05000000, 1024, kFull, 1),
        rd(BUILD(readRedGammaTable, FULL), 0x05000000, 1024, kFull, 1),
        wrFile(BUILD(writeRedGammaTable, FULL, true, writeFilePath(), kWriteFileSize), 0x05000000, kFull, true, 1),
        wr(BUILD(writeRedGammaTable, FULL, true, pattern(1024)), 0x05000000, pattern(1024), kFull, true, 1),
        wr(BUILD(writeRedGammaTableData, FULL, true, pattern(512), 512), 0x05000200, pattern(512), kFull, true, 1),
        wr(BUILD(writeRedGammaTableData, FULL, false, data5(), 0), 0x05000000, data5(), kFull, false, 1),
    };
}

std::vector<BuilderRow> scannerStatusRows()
{
    using uc = unsigned char;
    using us = unsigned short;
    // status shape: key, destination, timeout, port, card, tag
    return {
        rd(BUILD(ReadOnePackageSBParameters, kKey, kDst, kTimeout, kPort, kCard, kTag, 0x100), 0x02000000, 256, kFull,
           1),
        rd(BUILD(ReadOnePackageSBParameters, kKey, kDst, kTimeout, uc(7), us(0x0304), kTag, 33), 0x02000000, 33,
           Frame{7, 0x0304}, 1),
        rd(BUILD(ReadAllStatus, kKey, kDst, kTimeout, kPort, kCard, kTag), 0x0A000000, 82, kFull, 1),
        rd(BUILD(ReadDoubleVoltageStatus, kKey, kDst, kTimeout, kPort, kCard, kTag), 0x14000420, 4, kFull, 1),
        rd(BUILD(ReadBitErrorRateData, kKey, kDst, kTimeout, kPort, kCard, kTag), 0x0200014B, 2, kFull, 1),
        wr(BUILD(WriteBitErrorRateClearData, FULL, data5()), 0x01000076, hex("a1"), kFull, false, 1),
        wr(BUILD(writeScanner18BitEnable, FULL, true), 0x0200019C, hex("05"), kFull, false, 1),
        wr(BUILD(writeScanner18BitEnable, FULL, false), 0x0200019C, hex("00"), kFull, false, 1),
        // switch, first value, second value in sign and magnitude
        wr(BUILD(setGlassmereInfo, FULL, true, 3, -5), 0x0200019D, hex("050385"), kFull, false, 1),
        wr(BUILD(setGlassmereInfo, FULL, false, 0x1FF, 127), 0x0200019D, hex("00ff7f"), kFull, false, 1),
        rd(BUILD(readConfigRegister, FULL), 0x01000019, 11, kFull, 1),
        wr(BUILD(writeConfigRegister, FULL, true, pattern(11)), 0x01000019, pattern(11), kFull, true, 1),
        rdFile(BUILD(readSender_RedGammaTable, FULL, readFilePath()), 0x0E000000, 8192, kFull, 1),
        wrFile(BUILD(writeSender_RedGammaTable, FULL, true, writeFilePath(), kWriteFileSize), 0x0E000000, kFull, true,
               1),
        wr(BUILD(writeSender_RedGammaTableData, FULL, true, pattern(512), 0x200), 0x0E000200, pattern(512), kFull,
           true, 1),
    };
}

std::vector<BuilderRow> scannerMappingRows()
{
    using us = unsigned short;
    return {
        wr(BUILD(WriteMappingFrontToScaner, FULL, true, pattern(100), us(64)), 0x19000000, pattern(64), kFull, true, 1),
        wr(BUILD(WriteMappingFrontToScaner, FULL, false, data5(), us(3)), 0x19000000, hex("a1b2c3"), kFull, false, 1),
        wr(BUILD(WriteScanerMapping, FULL, true, true), 0x01000088, hex("05"), kFull, true, 1),
        wr(BUILD(WriteScanerMapping, FULL, true, false), 0x01000088, hex("01"), kFull, true, 1),
        wr(BUILD(SaveScannerFontLibToFlash, FULL, true), 0x01000079, hex("05"), kFull, true, 1),
        rd(BUILD(readScanBoardSize, FULL), 0x02000017, 4, kFull, 1),
        wr(BUILD(writeScanBoardSize, FULL, true, us(384), us(192)), 0x02000017, hex("8001 c000"), kFull, true, 1),
        wr(BUILD(writeSaveScanBoardParameters, FULL, false), 0x01000011, hex("00"), kFull, false, 1),
        wr(BUILD(writeSetLockMode, FULL, true, data5()), 0x02000102, hex("a1"), kFull, true, 1),
        wr(BUILD(writeSetKillMode, FULL, true, data5()), 0x02000100, hex("a1"), kFull, true, 1),
        rd(BUILD(readSelfTestMode, FULL), 0x02000101, 1, kFull, 1),
        wr(BUILD(writeSelfTestMode, FULL, true, data5()), 0x02000101, hex("a1"), kFull, true, 1),
    };
}

std::vector<BuilderRow> cardSettingRows()
{
    // receiving-card form: full shape, device type 1, then the data; short form: device 0
    return {
        wr(BUILD(writeBeaconStatus, FULL, hex("010203")), 0x0100009B, hex("01"), kFull, false, 1),
        wr(BUILD(sendSetColorRestoreMatrixAndEnable, FULL, pattern(12)), 0x02000130, pattern(10), kFull, false, 1),
        wr(BUILD(sendSetColorRestoreInfo, FULL, pattern(258)), 0x12009000, pattern(256), kFull, false, 1),
        // short fixed-length data is padded with zeros
        wr(BUILD(sendSetColorRestoreInfo, FULL, data5()), 0x12009000, padded(data5(), 256), kFull, false, 1),
        wr(BUILD(writeRotateTpFlag, SHORT, true), 0x020001DB, hex("5800")),
        wr(BUILD(writeRotateTpFlag, SHORT, false), 0x020001DB, hex("0000")),
        wr(BUILD(writeCabinetBaseInfoFlagWhileRead, FULL), 0x0100009D, hex("a5"), kFull, false, 1),
        wr(BUILD(writeCabinetBaseInfoFlag, FULL, data5()), 0x0100009D, hex("a1"), kFull, false, 1),
        rd(BUILD(readCabinetBaseInfo, FULL), 0x16000000, 28, kFull, 1),
        wr(BUILD(writeCabinetBaseInfo, FULL, pattern(30)), 0x16000000, pattern(28), kFull, false, 1),
        wr(BUILD(writeCorrectiOn, FULL, data5()), 0x02000051, hex("a1"), kFull, false, 1),
        wr(BUILD(writeCorrectionType, FULL, hex("02")), 0x02000051, hex("02"), kFull, false, 1),
        rd(BUILD(readCorrectionType, FULL), 0x02000051, 1, kFull, 1),
        rd(BUILD(Read_coaxialportHWStateData, SHORT), 0x02200116, 1),
        wr(BUILD(setSelfTestMode, FULL, data5()), 0x02000101, hex("a1"), kFull, false, 1),
        rd(BUILD(readHDEnablePrestore, SHORT), 0x03100109, 1),
        wr(BUILD(setHDEnable, SHORT, data5()), 0x03100109, hex("a1")),
        wr(BUILD(setStoreStartingLogoImage, FULL, data5()), 0x01000015, hex("a1"), kFull, false, 1),
        wr(BUILD(setHoldTime, SHORT, data5()), 0x02000021, hex("a1")),
        wr(BUILD(setDisplayModeWhenNoSignal, FULL, data5()), 0x02000053, hex("a1"), kFull, false, 1),
        wr(BUILD(setSaveSendCardsParameters, SHORT, data5()), 0x01000001, hex("a1")),
        wr(BUILD(setParameterStore2SpiFlash, FULL, data5()), 0x01000011, hex("a1"), kFull, false, 1),
    };
}

} // namespace BuilderTables
