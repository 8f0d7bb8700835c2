// Every register builder of HXProtocolParserWG41 against its row: package kind,
// device type, port, card, register words and reply length or payload bytes.

#include "wg41rows.h"

#include <gtest/gtest.h>

namespace BuilderTables {

// The tables in this file are plain vectors that the ROWS lines at the end turn into one test per
// row. rd() rows state register and reply length, wr() rows register and payload bytes, and none()
// rows expect no package. The bool at the end of a wr() row repeats the flag given to the builder.
// Here, builders called with FULL41 are expected at kFull8 and those called with SHORT41 at
// kShort, so a new row has to pair them the same way.
std::vector<BuilderRow> wg41ProcessorRows()
{
    // Record sizes follow from length and count: 141 / 3 = 47 for frames, 350 / 2 = 175 for crops,
    // 48 / 4 = 12 for screens, 80 / 5 = 16 for image quality and 256 / 8 = 32 for input
    // resolutions. A count of 0 still builds a package, with length 0. Records begin after their
    // header: screen data at 0x13030010 follows the 16 bytes at 0x13030000. Writes take their
    // length from the payload, so 94 bytes are two frame records.
    return {
        rd(BUILD41(Read_VideoControlFrmTotalData, FULL41), 0x13020000, 1, kFull8),
        wr(BUILD41(Set_VideoControlFrmTotalData, FULL41, true, data5()), 0x13020000, data5(), kFull8, true),
        // record tables: count times the record size, always from the first record
        rd(BUILD41(Read_VideoControlFrmData, FULL41, 3), 0x13020001, 141, kFull8),
        rd(BUILD41(Read_VideoControlFrmData, FULL41, 0), 0x13020001, 0, kFull8),
        wr(BUILD41(Set_VideoControlFrmData, FULL41, false, pattern(94)), 0x13020001, pattern(94), kFull8, false),
        rd(BUILD41(Read_VideoControlFrmInputSourceCropTotalData, FULL41), 0x13024000, 1, kFull8),
        wr(BUILD41(Set_VideoControlFrmInputSourceCropTotalData, FULL41, true, hex("02")), 0x13024000, hex("02"),
           kFull8, true),
        rd(BUILD41(Read_VideoControlFrmInputSourceCropData, FULL41, 2), 0x13024001, 350, kFull8),
        wr(BUILD41(Set_VideoControlFrmInputSourceCropData, FULL41, true, pattern(175)), 0x13024001, pattern(175),
           kFull8, true),
        rd(BUILD41(Read_VideoControlScreenTotalData, FULL41), 0x13030000, 16, kFull8),
        wr(BUILD41(Set_VideoControlScreenTotalData, FULL41, true, pattern(16)), 0x13030000, pattern(16), kFull8,
           true),
        rd(BUILD41(Read_VideoControlScreenData, FULL41, 4), 0x13030010, 48, kFull8),
        wr(BUILD41(Set_VideoControlScreenData, FULL41, false, pattern(24)), 0x13030010, pattern(24), kFull8, false),
        rd(BUILD41(Read_VideoControlResolutionData, FULL41), 0x13040000, 256, kFull8),
        wr(BUILD41(Set_VideoControlResolutionData, FULL41, true, data5()), 0x13040000, data5(), kFull8, true),
        rd(BUILD41(Read_VideoControlImageQualityAdjustmentData, FULL41, 5), 0x13050000, 80, kFull8),
        wr(BUILD41(Set_VideoControlImageQualityAdjustmentData, FULL41, true, pattern(32)), 0x13050000, pattern(32),
           kFull8, true),
        rd(BUILD41(Read_VideoControlHWOperStateData, SHORT41), 0x13001000, 2, kShort),
        rd(BUILD41(Read_VideoCtrlInputResolutionTotal, SHORT41), 0x13010000, 1, kShort),
        rd(BUILD41(Read_VideoControlInputResolutionData, FULL41, 8), 0x13010001, 256, kFull8),
        wr(BUILD41(Set_VideoControlInputResolutionData, FULL41, true, pattern(32)), 0x13010001, pattern(32), kFull8,
           true),
        rd(BUILD41(Read_VideoControlSwitchOSDData, FULL41), 0x1300001F, 1, kFull8),
        wr(BUILD41(Set_VideoControlSwitchOSDData, FULL41, true, hex("01")), 0x1300001F, hex("01"), kFull8, true),
        // OSD and logo data share one register; the length tells them apart
        rd(BUILD41(Read_VideoControlOSDData, FULL41), 0x13070000, 48, kFull8),
        rd(BUILD41(Read_VideoControlOSDData, FULL41, 100), 0x13070000, 100, kFull8),
        wr(BUILD41(Set_VideoControlOSDData, FULL41, true, pattern(48)), 0x13070000, pattern(48), kFull8, true),
        rd(BUILD41(Read_VideoControlLoadLogoData, FULL41), 0x13070000, 32, kFull8),
        rd(BUILD41(Read_VideoControlLoadLogoData, FULL41, 640), 0x13070000, 640, kFull8),
        wr(BUILD41(Set_VideoControlLoadLogoData, FULL41, false, pattern(40)), 0x13070000, pattern(40), kFull8, false),
        rd(BUILD41(Read_VideoControlCommunicationData, FULL41), 0x13000006, 24, kFull8),
        wr(BUILD41(Set_VideoControlCommunicationData, FULL41, true, pattern(24)), 0x13000006, pattern(24), kFull8,
           true),
        rd(BUILD41(Read_VideoControlEffectData, FULL41), 0x13000001, 1, kFull8),
        wr(BUILD41(Set_VideoControlEffectData, FULL41, true, hex("03")), 0x13000001, hex("03"), kFull8, true),
        rd(BUILD41(Read_VideoControlSwitchTimeData, FULL41), 0x13000002, 2, kFull8),
        wr(BUILD41(Set_VideoControlSwitchTimeData, FULL41, true, hex("e803")), 0x13000002, hex("e803"), kFull8, true),
        // test pattern and display mode share one register
        rd(BUILD41(Read_VideoControlTestPatternData, FULL41), 0x13000004, 1, kFull8),
        wr(BUILD41(Set_VideoControlTestPatternData, FULL41, true, hex("07")), 0x13000004, hex("07"), kFull8, true),
        rd(BUILD41(Read_VideoControlDisplayModeData, FULL41), 0x13000004, 1, kFull8),
        wr(BUILD41(Set_VideoControlDisplayModeData, FULL41, false, hex("02")), 0x13000004, hex("02"), kFull8, false),
        rd(BUILD41(Read_VideoControlCutLogoData, FULL41), 0x1300001E, 1, kFull8),
        wr(BUILD41(Set_VideoControlCutLogoData, FULL41, true, hex("01")), 0x1300001E, hex("01"), kFull8, true),
        rd(BUILD41(Read_VideoControlFPGAStatusData, FULL41), 0x13000000, 1, kFull8),
        wr(BUILD41(Set_VideoControlFPGAStatusData, FULL41, true, hex("01")), 0x13000000, hex("01"), kFull8, true),
        // EDID areas: DVI, HDMI, VGA bases; block n reads (n + 1) x 256 bytes from base + n x 256
        rd(BUILD41(Read_VideoControlEDIDData, FULL41, QStringLiteral("VGA"), 0), 0x13016000, 256, kFull8),
        rd(BUILD41(Read_VideoControlEDIDData, FULL41, QStringLiteral("HDMI"), 2), 0x13015200, 768, kFull8),
        rd(BUILD41(Read_VideoControlEDIDData, FULL41, QStringLiteral("DVI"), 1), 0x13014100, 512, kFull8),
        rd(BUILD41(Read_VideoControlEDIDData, FULL41, QStringLiteral("DVI"), 15), 0x13014F00, 4096, kFull8),
        wr(BUILD41(Set_VideoControlEDIDData, FULL41, true, pattern(128), QStringLiteral("VGA"), 1), 0x13016100,
           pattern(128), kFull8, true),
        wr(BUILD41(Set_VideoControlEDIDData, FULL41, false, pattern(256), QStringLiteral("HDMI"), 0), 0x13015000,
           pattern(256), kFull8, false),
        // an input the device does not have, a negative block and a block past the
        // DVI area (the HDMI base) would address another input's registers
        none(BUILD41(Read_VideoControlEDIDData, FULL41, QStringLiteral("SDI"), 1)),
        none(BUILD41(Read_VideoControlEDIDData, FULL41, QStringLiteral("hdmi"), 0)),
        none(BUILD41(Read_VideoControlEDIDData, FULL41, QStringLiteral("DVI"), -1)),
        none(BUILD41(Read_VideoControlEDIDData, FULL41, QStringLiteral("DVI"), 16)),
        none(BUILD41(Set_VideoControlEDIDData, FULL41, true, pattern(128), QStringLiteral("SDI"), 0)),
        none(BUILD41(Set_VideoControlEDIDData, FULL41, true, pattern(128), QStringLiteral("HDMI"), -1)),
        // factory reset: the builder supplies the byte
        wr(BUILD41(Set_ReturnFactoryValuesData, FULL41, true), 0x01000002, hex("01"), kFull8, true),
    };
}

// Several areas here lie directly behind each other, so a wrong length or base reaches into a
// neighbour. The scene state takes 32 registers from 0x13100000 and the scene data starts right
// after it at 0x13100020. The scene copy at 0x13000026 follows the five registers of the output
// resolution mapping, which wg41OutputRows places at 0x13000021.
std::vector<BuilderRow> wg41SceneRows()
{
    // Scene n has its name at 0x13201000 + n x 0x1000, so scene 2 is at 0x13203000 and scene 254
    // at 0x132FF000. A name read asks for 256 bytes of that page, while a write sends the payload
    // at its own length. The end marker goes to 0x13200FFF, the last register before the first
    // name page, and its byte c5 comes from the builder, not from the caller. Scene data reads 255
    // bytes unless a length is given, yet a write of 300 bytes is carried whole.
    return {
        // the preset is read from the window table register and written elsewhere
        rd(BUILD41(Read_VideoControlPresetData, FULL41), 0x13020001, 2, kFull8),
        wr(BUILD41(Set_VideoControlPresetData, FULL41, true, hex("0102")), 0x1300003E, hex("0102"), kFull8, true),
        rd(BUILD41(Read_VideoCtrlSceneDataCopy, SHORT41), 0x13000026, 4, kShort),
        wr(BUILD41(Set_VideoCtrlSceneDataCopy, SHORT41, true, hex("01020304")), 0x13000026, hex("01020304"), kShort,
           true),
        rd(BUILD41(Read_VideoControlScenesData, FULL41), 0x13100020, 255, kFull8),
        rd(BUILD41(Read_VideoControlScenesData, FULL41, 100), 0x13100020, 100, kFull8),
        wr(BUILD41(Set_VideoControlScenesData, FULL41, false, pattern(300)), 0x13100020, pattern(300), kFull8, false),
        // solidify command and scene state: one register, two lengths
        rd(BUILD41(Read_VideoControlSolidifyScenesData, FULL41), 0x13100000, 1, kFull8),
        wr(BUILD41(Set_VideoControlSolidifyScenesData, FULL41, true, hex("01")), 0x13100000, hex("01"), kFull8, true),
        rd(BUILD41(Read_VideoControlScenesStateData, FULL41), 0x13100000, 32, kFull8),
        wr(BUILD41(Set_VideoControlScenesStateData, FULL41, true, pattern(32)), 0x13100000, pattern(32), kFull8,
           true),
        rd(BUILD41(Read_VideoControlSwitchScenesData, FULL41), 0x13000020, 1, kFull8),
        wr(BUILD41(Set_VideoControlSwitchScenesData, FULL41, true, hex("04")), 0x13000020, hex("04"), kFull8, true),
        rd(BUILD41(Read_VideoControlTimeTableOfScenesData, FULL41), 0x13110000, 128, kFull8),
        wr(BUILD41(Set_VideoControlTimeTableOfScenesData, FULL41, false, pattern(128)), 0x13110000, pattern(128),
           kFull8, false),
        rd(BUILD41(Read_VideoControlReNameScenesStateData, FULL41), 0x13200000, 32, kFull8),
        // one 4096-byte name page per scene after the state page, up to the input-source names
        rd(BUILD41(Read_VideoControlReNameScenesDontHaveCharacterLibraryData, FULL41, 0), 0x13201000, 256, kFull8),
        rd(BUILD41(Read_VideoControlReNameScenesDontHaveCharacterLibraryData, FULL41, 2), 0x13203000, 256, kFull8),
        rd(BUILD41(Read_VideoControlReNameScenesDontHaveCharacterLibraryData, FULL41, 5), 0x13206000, 256, kFull8),
        rd(BUILD41(Read_VideoControlReNameScenesDontHaveCharacterLibraryData, FULL41, 254), 0x132FF000, 256, kFull8),
        none(BUILD41(Read_VideoControlReNameScenesDontHaveCharacterLibraryData, FULL41, 255)),
        none(BUILD41(Read_VideoControlReNameScenesDontHaveCharacterLibraryData, FULL41, -1)),
        wr(BUILD41(Set_VideoControlReNameScenesData, FULL41, true, 2, data5()), 0x13203000, data5(), kFull8, true),
        wr(BUILD41(Set_VideoControlReNameScenesData, FULL41, false, 0, pattern(64)), 0x13201000, pattern(64), kFull8,
           false),
        none(BUILD41(Set_VideoControlReNameScenesData, FULL41, true, 255, data5())),
        none(BUILD41(Set_VideoControlReNameScenesData, FULL41, true, -1, data5())),
        wr(BUILD41(Set_VideoControlReNameScenesEndData, FULL41, true), 0x13200FFF, hex("c5"), kFull8, true),
    };
}

// Reads in this table are expected at kShort and program writes at kAll, although both are called
// with SHORT41: the builder itself widens a write to all ports and cards. Only the two name reads
// and the name write use FULL41 and keep the caller's port and card. Builders that take no flag,
// such as the file length and backup ones, are expected with false.
std::vector<BuilderRow> wg41ProgramRows()
{
    // An information block is 256 bytes: the edition is the four bytes at offset 4 and the remarks
    // are the rest from offset 8, since 8 + 248 = 256. Offsets are added to the full 32-bit base,
    // so 0x04500000 + 0x00020010 gives 0x04520010. Adding to the low word alone would send the MCU
    // block at 0x00010000 back to 0x04000000, over the first one. An empty block still makes a
    // package. The two file lengths are four registers apart, one 32-bit value each.
    return {
        // the reset always goes to destination 255, every port and card
        wr(BUILD41(SetSender_Reset, kKey, kTimeout, kTag), 0x04080000, hex("00"), kAll, false).dest(255),
        rd(BUILD41(ReadSender_McuProgramInfo, SHORT41), 0x04000000, 256, kShort),
        rd(BUILD41(ReadSender_McuProgramEdition, SHORT41), 0x04000004, 4, kShort),
        rd(BUILD41(ReadSender_McuProgramRemarks, SHORT41), 0x04000008, 248, kShort),
        // program blocks: area base plus offset, the carry reaching the high word
        wr(BUILD41(SetSender_Mcu, SHORT41, true, 0u, data5()), 0x04000000, data5(), kAll, true),
        wr(BUILD41(SetSender_Mcu, SHORT41, false, 0x0000FFFFu, data5()), 0x0400FFFF, data5(), kAll, false),
        wr(BUILD41(SetSender_Mcu, SHORT41, true, 0x00010000u, pattern(256)), 0x04010000, pattern(256), kAll, true),
        wr(BUILD41(SetSender_Mcu, SHORT41, true, 0x00012345u, QByteArray()), 0x04012345, QByteArray(), kAll, true),
        rd(BUILD41(ReadSender_FPGA_3917ProgramInfo, SHORT41), 0x04500000, 256, kShort),
        rd(BUILD41(ReadSender_FPGA_3917ProgramEdition, SHORT41), 0x04500004, 4, kShort),
        rd(BUILD41(ReadSender_FPGA_3917ProgramRemarks, SHORT41), 0x04500008, 248, kShort),
        wr(BUILD41(SetSender3917_FPGA, SHORT41, true, 0x00020010u, data5()), 0x04520010, data5(), kAll, true),
        rd(BUILD41(ReadSender_ImageProgramInfo, SHORT41), 0x06000000, 256, kShort),
        rd(BUILD41(ReadSender_ImageProgramEdition, SHORT41), 0x06000004, 4, kShort),
        rd(BUILD41(ReadSender_ImageProgramTailEdition, SHORT41), 0x067FF000, 4, kShort),
        wr(BUILD41(SetSender_ImageFileData, SHORT41, false, 0x00100000u, pattern(20)), 0x06100000, pattern(20), kAll,
           false),
        // file lengths, least significant byte first
        wr(BUILD41(SetSender_AllFileProgramLength, SHORT41, 0x12345678u), 0x01F00000, hex("78563412"), kAll, false),
        wr(BUILD41(SetSender_CurrentFileProgramLength, SHORT41, 0x000A0B0Cu), 0x01F00004, hex("0c0b0a00"), kAll,
           false),
        rd(BUILD41(ReadSender_InputBackupInfo, SHORT41), 0x13120000, 256, kShort),
        wr(BUILD41(SetSender_InputBackupInfo, SHORT41, pattern(256)), 0x13120000, pattern(256), kAll, false),
        // input-source names: 128 bytes per entry
        rd(BUILD41(Read_VideoControlReNameInputSourceData, FULL41, 3, 2), 0x13300180, 256, kFull8),
        rd(BUILD41(Read_VideoControlReNameInputSourceData, FULL41, 0, 1), 0x13300000, 128, kFull8),
        none(BUILD41(Read_VideoControlReNameInputSourceData, FULL41, -1, 1)),
        wr(BUILD41(Set_VideoControlReNameInputSourceData, FULL41, true, pattern(384)), 0x13300000, pattern(384),
           kFull8, true),
    };
}

// Integer arguments are cut to their low byte; they are neither refused nor limited to 255. The
// blue brightness row shows the difference: 0x123 must give 23, where limiting would give ff. In
// the same way 0x1FF and -1 both become ff.
std::vector<BuilderRow> wg41ScannerRows()
{
    // Passed as the last argument of each row here. The device type is part of the address:
    // 0x02000022 and its neighbours in wg41OutputRows share the 0x0200 high word with these
    // registers but carry no receiving card type.
    const int rc = 1; // receiving card
    // The gamma table is 1024 bytes in either form. The file rows check the path and, for the
    // write, the offset of 16, while the block row carries the bytes in the package itself. A
    // reply that comes through a file is accepted by parseRedGammaTable only when the file has
    // exactly these 1024 bytes.
    return {
        rd(BUILD41(readGamma, FULL41), 0x02000000, 1, kFull8, rc),
        wr(BUILD41(writeGamma, FULL41, true, 0x1FF), 0x02000000, hex("ff"), kFull8, true, rc),
        rd(BUILD41(readGlobalBrightness, FULL41), 0x02000001, 1, kFull8, rc),
        wr(BUILD41(writeGlobalBrightness, FULL41, false, 200), 0x02000001, hex("c8"), kFull8, false, rc),
        rd(BUILD41(readRedBrightness, FULL41), 0x02000002, 1, kFull8, rc),
        wr(BUILD41(writeRedBrightness, FULL41, true, 0x1FF), 0x02000002, hex("ff"), kFull8, true, rc),
        rd(BUILD41(readGreenBrightness, FULL41), 0x02000003, 1, kFull8, rc),
        wr(BUILD41(writeGreenBrightness, FULL41, true, 0x22), 0x02000003, hex("22"), kFull8, true, rc),
        rd(BUILD41(readBlueBrightness, FULL41), 0x02000004, 1, kFull8, rc),
        wr(BUILD41(writeBlueBrightness, FULL41, true, 0x123), 0x02000004, hex("23"), kFull8, true, rc),
        rd(BUILD41(readRgain, FULL41), 0x0200005D, 1, kFull8, rc),
        wr(BUILD41(writeRgain, FULL41, true, 0x31), 0x0200005D, hex("31"), kFull8, true, rc),
        rd(BUILD41(readGgain, FULL41), 0x0200005E, 1, kFull8, rc),
        wr(BUILD41(writeGgain, FULL41, false, 0x32), 0x0200005E, hex("32"), kFull8, false, rc),
        rd(BUILD41(readBgain, FULL41), 0x0200005F, 1, kFull8, rc),
        wr(BUILD41(writeBgain, FULL41, true, -1), 0x0200005F, hex("ff"), kFull8, true, rc),
        rd(BUILD41(readSelfTestMode, FULL41), 0x02000101, 1, kFull8, rc),
        wr("writeSelfTestMode",
           []() -> PackageBase * {
               // A named variable, since a builder parameter that is a non-const reference could
               // not bind to the temporary E{32}. This is why the row spells out its lambda and
               // its name instead of using BUILD41.
               TestMode mode = E{32};
               // The mode goes out as its own number in one byte, 32 = 0x20, the same byte that
               // parseSelfTestMode turns back into 32.
               return HXProtocolParserWG41::writeSelfTestMode(FULL41, true, mode);
           },
           0x02000101, hex("20"), kFull8, true, rc),
        // the red gamma table travels through a file, or as a block
        rdFile(BUILD41(readRedGammaTable, FULL41, readFilePath()), 0x05000000, 1024, kFull8, rc),
        withOffset(wrFile(BUILD41(writeRedGammaTable, FULL41, true, writeFilePath(), 16), 0x05000000, kFull8, true,
                          rc),
                   16),
        wr(BUILD41(writeRedGammaTableData, FULL41, false, pattern(1024)), 0x05000000, pattern(1024), kFull8, false,
           rc),
    };
}

// Some builders have an integer and an enumerated overload, and the argument type picks one. An
// int such as 0x15A keeps its low byte, 5a. E{...} selects the enumerated form, which for
// writeDviMode yields only two bytes but for writeDviSelect passes the number through, 95 as 5f. A
// row with the wrong argument type would therefore test the other overload. The casts uc(...) and
// us(...) give the remaining arguments their exact type.
std::vector<BuilderRow> wg41OutputRows()
{
    using uc = unsigned char;
    using us = unsigned short;
    // Fixed-size records are cut or zero-filled because they touch: port p starts at 0x02000050 +
    // 9 p, so port 2 is at 0x62 and port 15 at 0xD7. Channel DVI, DVI1 and DVI2 follow one another
    // at 0x178, 0x17C and 0x186 with 4, 10 and 10 bytes, and uncut data would run into the next.
    // The 3D space, the resolution mapping and the input EDID writes are different: they send the
    // payload as given, seven bytes for a mapping that is read as five. Of the four width
    // arguments only the first and last reach the payload.
    return {
        rd(BUILD41(readDisplayMode, SHORT41), 0x03100101, 1),
        rd(BUILD41(readDviMode, SHORT41), 0x02000022, 1),
        wr(BUILD41(writeDviMode, SHORT41, true, 0x15A), 0x02000022, hex("5a"), kShort, true),
        // the enumerated form: on as 0x5A, anything else as 0xFF
        wr(BUILD41(writeDviMode, SHORT41, true, E{1}), 0x02000022, hex("5a"), kShort, true),
        wr(BUILD41(writeDviMode, SHORT41, false, E{0}), 0x02000022, hex("ff"), kShort, false),
        wr(BUILD41(writeDviMode, SHORT41, true, E{7}), 0x02000022, hex("ff"), kShort, true),
        rd(BUILD41(readDviSelect, SHORT41), 0x02000023, 1),
        wr(BUILD41(writeDviSelect, SHORT41, true, 0x105), 0x02000023, hex("05"), kShort, true),
        wr(BUILD41(writeDviSelect, SHORT41, true, E{95}), 0x02000023, hex("5f"), kShort, true),
        wr(BUILD41(writeDviSelect, SHORT41, false, E{88}), 0x02000023, hex("58"), kShort, false),
        // width units (rounded up to whole groups of 8) and the first value, each high byte first
        rd(BUILD41(readRealDviWidth, SHORT41), 0x02000024, 4),
        wr(BUILD41(writeRealDviWidth, SHORT41, true, 1920u, 1080u, 7u, 1921u), 0x02000024, hex("00f10780"), kShort,
           true),
        wr(BUILD41(writeRealDviWidth, SHORT41, false, 1920u, 1080u, 0u, 1920u), 0x02000024, hex("00f00780"), kShort,
           false),
        wr(BUILD41(writeRealDviWidth, SHORT41, true, 1280u, 720u, 0u, 1280u), 0x02000024, hex("00a00500"), kShort,
           true),
        wr(BUILD41(writeRealDviWidth, SHORT41, true, 3840u, 2160u, 0u, 3840u), 0x02000024, hex("01e00f00"), kShort,
           true),
        rd(BUILD41(readsenderEdidinterlacedflag, SHORT41), 0x0200004B, 1),
        // port records: 9 bytes per port, always 9 bytes written
        rd(BUILD41(readsenderPortData, kKey, kDst, kTimeout, us(0), kTag), 0x02000050, 9),
        rd(BUILD41(readsenderPortData, kKey, kDst, kTimeout, us(2), kTag), 0x02000062, 9),
        rd(BUILD41(readsenderPortData, kKey, kDst, kTimeout, us(15), kTag), 0x020000D7, 9),
        wr(BUILD41(writesenderPortData, SHORT41, true, us(1), pattern(12)), 0x02000059, pattern(9), kShort, true),
        wr(BUILD41(writesenderPortData, SHORT41, false, us(0), hex("0102")), 0x02000050, padded(hex("0102"), 9),
           kShort, false),
        rd(BUILD41(readsenderChannelDVI, SHORT41), 0x02000178, 4),
        wr(BUILD41(writesenderChannelDVI, SHORT41, true, pattern(6)), 0x02000178, pattern(4), kShort, true),
        wr(BUILD41(writesenderChannelDVI, SHORT41, true, hex("aa")), 0x02000178, padded(hex("aa"), 4), kShort, true),
        rd(BUILD41(readsenderDVI1, SHORT41), 0x0200017C, 10),
        wr(BUILD41(writesenderDVI1, SHORT41, false, pattern(10)), 0x0200017C, pattern(10), kShort, false),
        rd(BUILD41(readsenderDVI2, SHORT41), 0x02000186, 10),
        wr(BUILD41(writesenderDVI2, SHORT41, true, pattern(11)), 0x02000186, pattern(10), kShort, true),
        wr(BUILD41(writesenderDVI2, SHORT41, true, data5()), 0x02000186, padded(data5(), 10), kShort, true),
        rd(BUILD41(readHDEnable, SHORT41), 0x03100109, 1),
        wr(BUILD41(writeHDEnable, SHORT41, true, E{120}), 0x03100109, hex("78"), kShort, true),
        wr(BUILD41(writeHDEnable, SHORT41, false, E{5}), 0x03100109, hex("05"), kShort, false),
        rd(BUILD41(readSenderEnable3DStateSpace, SHORT41), 0x02000039, 1),
        wr(BUILD41(writeSenderEnable3DStateSpace, SHORT41, true, uc(0xAB)), 0x02000039, hex("ab"), kShort, true),
        rd(BUILD41(readSenderThreeDPerSpace, SHORT41), 0x02000041, 3),
        wr(BUILD41(writeSenderThreeDPerSpace, SHORT41, true, data5()), 0x02000041, data5(), kShort, true),
        rd(BUILD41(readsenderVideoscalingmode, SHORT41), 0x02200000, 1),
        wr(BUILD41(writesenderVideoscalingmode, SHORT41, false, uc(3)), 0x02200000, hex("03"), kShort, false),
        rd(BUILD41(readsenderVideoscreenoffset, SHORT41), 0x02200001, 4),
        wr(BUILD41(writesenderVideoscreenoffset, SHORT41, true, data5()), 0x02200001, hex("a1b2c3d4"), kShort, true),
        rd(BUILD41(readsenderVideoinputcut, SHORT41), 0x02200005, 8),
        wr(BUILD41(writesenderVideoinputcut, SHORT41, true, pattern(8)), 0x02200005, pattern(8), kShort, true),
        wr(BUILD41(writesenderVideoinputcut, SHORT41, true, data5()), 0x02200005, padded(data5(), 8), kShort, true),
        rd(BUILD41(readsenderVideowindowrect, SHORT41), 0x0220000D, 8),
        wr(BUILD41(writesenderVideowindowrect, SHORT41, false, pattern(12)), 0x0220000D, pattern(8), kShort, false),
        // the EDID space is read at port 0 / card 0 but written with the caller's port and 16-bit card
        rd(BUILD41(readSenderEDIDSpace, SHORT41), 0x08000000, 256),
        wr(BUILD41(writeSenderEDIDSpace, kKey, kDst, kPort, kCard, kTimeout, kTag, true, pattern(300)), 0x08000000,
           pattern(256), kFull, true),
        wr(BUILD41(writeSenderEDIDSpace, kKey, kDst, kPort, kCard, kTimeout, kTag, false, pattern(128)), 0x08000000,
           padded(pattern(128), 256), kFull, false),
        rd(BUILD41(Read_VideoControlGloballyOutputResolutionMappingData, FULL41), 0x13000021, 5, kFull8),
        wr(BUILD41(Set_VideoControlGloballyOutputResolutionMappingData, FULL41, true, pattern(7)), 0x13000021,
           pattern(7), kFull8, true),
        // the input EDID and its command: read at port 0 / card 0, written to every port and card
        rd(BUILD41(ReadSender_InputEDIDInfo, SHORT41), 0x13014000, 256),
        wr(BUILD41(SetSender_InputEDIDInfo, SHORT41, pattern(256)), 0x13014000, pattern(256), kAll, false),
        rd(BUILD41(ReadSender_InputEDIDCmdInfo, SHORT41), 0x13014200, 1),
        wr(BUILD41(SetSender_InputEDIDCmdInfo, SHORT41, hex("0302")), 0x13014200, hex("0302"), kAll, false),
    };
}

// Covers two layouts that count cards per port, one in the distribution unit and one in the
// sending part, and the table of X and Y values per port. Coordinates and counts are two bytes,
// least significant first, so 0x1234 is sent as 3412. Indices outside a layout must give no
// package, because the plain address formula would land on registers that belong to something
// else.
std::vector<BuilderRow> wg41PortTableRows()
{
    // Needed to tell these registers from those in wg41ProgramRows: 0x04000008 is the Y value of
    // entry 1 here and the start of the MCU remarks there, and only the device type separates the
    // two.
    const int du = 3; // distribution unit
    // X and Y have different last entries: X of 1023 is at 0xFFE, still inside the port's 4096
    // registers, but Y of 1023 would be at 0x1000, so 1022 is its last. Distribution counts lie at
    // 0x04008000 + 32 p + 2 t for ports 0 to 3 and at 0x04009000 + 32 (p - 4) + 2 t for 4 to 7;
    // port 4, type 1 gives 0x04009002. In the sending part, ports 8 to 15 have registers of their
    // own from 0x03100200, so port 9 gives 0x03100220 and does not fold back to port 1.
    return {
        // X of entry e of port p: 0x04000000 + 4096 p + 4 e + 2; Y: + 4
        rd(BUILD41(readDistributeEthernetPortScannerX, DIST41, 1u, 3u), 0x0400100E, 2, kFull, du),
        rd(BUILD41(readDistributeEthernetPortScannerX, DIST41, 0u, 1023u), 0x04000FFE, 2, kFull, du),
        rd(BUILD41(readDistributeEthernetPortScannerX, DIST41, 7u, 0u), 0x04007002, 2, kFull, du),
        wr(BUILD41(writeDistributeEthernetPortScannerX, DIST41, true, 1u, 3u, 0x1234), 0x0400100E, hex("3412"), kFull,
           true, du),
        rd(BUILD41(readDistributeEthernetPortScannerY, DIST41, 0u, 1u), 0x04000008, 2, kFull, du),
        rd(BUILD41(readDistributeEthernetPortScannerY, DIST41, 0u, 1022u), 0x04000FFC, 2, kFull, du),
        wr(BUILD41(writeDistributeEthernetPortScannerY, DIST41, false, 2u, 5u, 0x1234), 0x04002018, hex("3412"), kFull,
           false, du),
        // past the last entry or port: the next port's table or the card counts
        none(BUILD41(readDistributeEthernetPortScannerY, DIST41, 0u, 1023u)),
        none(BUILD41(readDistributeEthernetPortScannerX, DIST41, 0u, 1024u)),
        none(BUILD41(readDistributeEthernetPortScannerX, DIST41, 8u, 0u)),
        none(BUILD41(writeDistributeEthernetPortScannerY, DIST41, true, 8u, 0u, 1)),
        // a port's whole table through a file
        rdFile(BUILD41(readDistributeEthernetPortScannerXY, DIST41, 2, readFilePath()), 0x04002000, 4096, kFull, du),
        withOffset(wrFile(BUILD41(writeDistributeEthernetPortScannerXY, DIST41, true, 2, writeFilePath(), 8),
                          0x04002000, kFull, true, du),
                   8),
        none(BUILD41(readDistributeEthernetPortScannerXY, DIST41, 8, readFilePath())),
        none(BUILD41(readDistributeEthernetPortScannerXY, DIST41, -1, readFilePath())),
        // card counts of the distribution unit: ports 8 to 15 share the registers of 0 to 7
        rd(BUILD41(readDistributeNumberOfCardOrScanBoardInPort, DIST41, 5, E{3}), 0x04009026, 2, kFull, du),
        rd(BUILD41(readDistributeNumberOfCardOrScanBoardInPort, DIST41, 13, E{3}), 0x04009026, 2, kFull, du),
        rd(BUILD41(readDistributeNumberOfCardOrScanBoardInPort, DIST41, 2, E{15}), 0x0400805E, 2, kFull, du),
        rd(BUILD41(readDistributeNumberOfCardOrScanBoardInPort, DIST41, 0, E{0}), 0x04008000, 2, kFull, du),
        wr(BUILD41(writeDistributeNumberOfCardOrScanBoardInPort, DIST41, true, 4, E{1}, 0x0203), 0x04009002,
           hex("0302"), kFull, true, du),
        none(BUILD41(readDistributeNumberOfCardOrScanBoardInPort, DIST41, 0, E{16})),
        none(BUILD41(readDistributeNumberOfCardOrScanBoardInPort, DIST41, -1, E{0})),
        // card counts of the sending part
        rd(BUILD41(readNumberOfCardOrScanBoardInPort, SHORT41, 9, E{0}), 0x03100220, 2),
        rd(BUILD41(readNumberOfCardOrScanBoardInPort, SHORT41, 3, E{2}), 0x03100064, 2),
        rd(BUILD41(readNumberOfCardOrScanBoardInPort, SHORT41, 7, E{15}), 0x031000FE, 2),
        wr(BUILD41(writeNumberOfCardOrScanBoardInPort, SHORT41, false, 8, E{1}, 0x1234), 0x03100202, hex("3412"),
           kShort, false),
        none(BUILD41(readNumberOfCardOrScanBoardInPort, SHORT41, 0, E{16})),
        none(BUILD41(readNumberOfCardOrScanBoardInPort, SHORT41, -1, E{0})),
    };
}

namespace {

// Googletest puts this text into the test name, so it must be non-empty, unique within a group and
// made of letters, digits and underscores. The builder name alone would not be enough, as
// writeDviMode for example has four rows in one table.
std::string rowName(const testing::TestParamInfo<BuilderRow> &info)
{
    return info.param.name;
}

// Has no state of its own; it only gives the test access to its row through GetParam(). Rows
// therefore cannot influence each other through the fixture.
class WG41BuilderRows : public testing::TestWithParam<BuilderRow>
{
};

// Runs once per row, so a single row can be picked with a test filter and a failing row does not
// stop the others.
TEST_P(WG41BuilderRows, PackageMatchesRow)
{
    const BuilderRow &row = GetParam();
    // differences() returns one text per mismatch and an empty list means that the row holds.
    // ADD_FAILURE does not end the test, so a package with both a wrong register and a wrong
    // length reports both. The text is converted because a QString has no standard stream output.
    for (const QString &d : differences(row))
        ADD_FAILURE() << row.name << ": " << d.toStdString();
}

// The table function is called while googletest registers the tests, before any test body runs, so
// builders must not be called at that stage but wrapped, as in the lambda of writeSelfTestMode.
// The group becomes the prefix of the test name, as in
// Processor/WG41BuilderRows.PackageMatchesRow, and has to be different for each use with this
// fixture.
#define ROWS(group, table) \
    INSTANTIATE_TEST_SUITE_P(group, WG41BuilderRows, testing::ValuesIn(named(table())), rowName)

// A table function has no effect until it is listed here, so a new one needs its own line. The
// lines have to stay in the namespace of the fixture they instantiate.
ROWS(Processor, wg41ProcessorRows);
ROWS(Scene, wg41SceneRows);
ROWS(Program, wg41ProgramRows);
ROWS(Scanner, wg41ScannerRows);
ROWS(Output, wg41OutputRows);
ROWS(PortTable, wg41PortTableRows);

// GetEdidAddress is a plain number: the input's base plus 256 per block.
TEST(WG41EdidAddress, BasePlusBlock)
{
    struct Case
    {
        const char *input;
        int block;
        // Unsigned like the expected literals in the other test, which avoids comparing signed
        // with unsigned values.
        unsigned int address;
    };
    // The second line holds inputs that the EDID builders refuse but this function still answers.
    // A negative block counts as block 0, and an unknown name uses the DVI base, so SDI block 1
    // gives 0x13014100. Names are case-sensitive, which makes hdmi an unknown name as well. A
    // caller cannot detect a bad input from the number and has to rely on the null package of the
    // builders.
    const Case cases[] = {
        {"DVI", 0, 0x13014000}, {"HDMI", 2, 0x13015200}, {"VGA", 1, 0x13016100},
        {"DVI", -1, 0x13014000}, {"SDI", 1, 0x13014100}, {"hdmi", 0, 0x13014000},
    };
    // Input and block are added to the message because all cases share this one check and the
    // address alone would be ambiguous: two of them expect 0x13014000 from a bad input and one
    // from a good one.
    for (const Case &c : cases)
        EXPECT_EQ(HXProtocolParserWG41::GetEdidAddress(QString::fromLatin1(c.input), c.block), c.address)
            << c.input << " block " << c.block;
}

} // namespace

} // namespace BuilderTables
