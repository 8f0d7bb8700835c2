// Register rows of the video processor's own functions.

#include "builderrows.h"

namespace BuilderTables {

// Returns its rows by value; tst_builders.cpp passes the table through named() and runs one test
// per row. The calls here use FULL, so kFull is spelled out in each row: leaving it off would fall
// back to kShort and expect port 0 and card 0. A builder that appears several times gets numbered
// names, for example Set_SencesTestSelf, Set_SencesTestSelf_2 and Set_SencesTestSelf_3, and the
// list of known mismatches is keyed by those names, so adding or moving such rows can change a
// key.
std::vector<BuilderRow> globalCommandRows()
{
    // BUILD supplies two arguments, the name and the lambda, so the register comes next. The
    // values separate likely mix-ups. Picture 27 must give byte 0x27, where plain binary would
    // give 0x1b; 5 looks the same either way. Set_SavaSencesData is called with both orders of
    // true and false, which shows that the first flag is the broadcast and the second the payload
    // byte. Scene numbers are cut to their low byte: 0x10A becomes 0a, and deleting 0 or 256 gives
    // ff, since 0 - 1 wraps and 256 - 1 is 255.
    return {
        wr(BUILD(Set_ReturnFactoryValuesData, FULL, true), 0x01000002, hex("01"), kFull, true),
        wr(BUILD(Set_ReturnFactoryValuesData, FULL, true, data5()), 0x01000002, data5(), kFull, true),
        wr(BUILD(Set_DHCPsetValuesData, FULL, true, data5()), 0x1300001A, data5(), kFull, true),
        wr(BUILD(Set_DrawFrameSetValuesData, FULL, true, data5()), 0x1300001B, data5(), kFull, true),
        // self-test picture number in two-digit BCD, no broadcast argument
        wr(BUILD(Set_SencesTestSelf, FULL, 27), 0x13000005, hex("27"), kFull, false),
        wr(BUILD(Set_SencesTestSelf, FULL, 5), 0x13000005, hex("05"), kFull, false),
        wr(BUILD(Set_SencesTestSelf, FULL, 19), 0x13000005, hex("19"), kFull, false),
        wr(BUILD(Set_SavaSencesData, FULL, true, false), 0x13109000, hex("00"), kFull, true),
        wr(BUILD(Set_SavaSencesData, FULL, false, true), 0x13109000, hex("01"), kFull, false),
        wr(BUILD(Set_SavaCurrentSencesData, FULL, true), 0x13109001, hex("01"), kFull, true),
        wr(BUILD(Set_CreateNewSencesData, FULL, true), 0x13109002, hex("01"), kFull, true),
        // the delete command sends the scene number less one
        wr(BUILD(Set_DeleteSencesData, FULL, true, 7), 0x13109011, hex("06"), kFull, true),
        wr(BUILD(Set_DeleteSencesData, FULL, true, 0), 0x13109011, hex("ff"), kFull, true),
        wr(BUILD(Set_DeleteSencesData, FULL, true, 256), 0x13109011, hex("ff"), kFull, true),
        wr(BUILD(Set_LoadingSencesData, FULL, true, 0x10A), 0x13510100, hex("0a"), kFull, true),
        wr(BUILD(Set_LoadingPGMEditSencesData, FULL, true, 0x0B), 0x13510101, hex("0b"), kFull, true),
        wr(BUILD(Set_SaveAsOtherSencesData, FULL, true, 0x20C), 0x13510102, hex("0c"), kFull, true),
        wr(BUILD(Set_SavePGMEditAsOtherSencesData, FULL, true, 0x0D), 0x13510103, hex("0d"), kFull, true),
        wr(BUILD(Set_ClearCurrentSencesData, FULL, true), 0x13510104, hex("01"), kFull, true),
        wr("Set_ClearSencesData",
            []() -> PackageBase * {
                // A named, modifiable array is passed here instead of the temporary that data5()
                // returns. Because it is static it is filled on the first call and outlives the
                // lambda, so its bytes still exist once the package has been returned; a change
                // made to it would carry over into a later call. The two statements do not fit
                // BUILD, which wraps a single call, so the row name above is typed by hand and
                // must be kept equal to the builder's name.
                static QByteArray data = data5();
                return HXProtocolParser::Set_ClearSencesData(FULL, true, data);
            },
            0x13510104, data5(), kFull, true),
        rd(BUILD(Read_VideoControlPresetData, FULL), 0x13020010, 2, kFull),
        wr(BUILD(Set_VideoControlPresetData, FULL, true, data5()), 0x1300003E, data5(), kFull, true),
        rd(BUILD(Read_VideoControlSwitchOSDData, FULL), 0x1300001F, 1, kFull),
        wr(BUILD(Set_VideoControlSwitchOSDData, FULL, true, data5()), 0x1300001F, data5(), kFull, true),
        rd(BUILD(Read_VideoControlSwitchLogoData, FULL), 0x13000040, 1, kFull),
        wr(BUILD(Set_VideoControlSwitchLogoData, FULL, true, data5()), 0x13000040, data5(), kFull, true),
        rd(BUILD(Read_VideoControlSwitchBkgData, FULL), 0x13000041, 1, kFull),
        wr(BUILD(Set_VideoControlSwitchBkgData, FULL, true, data5()), 0x13000041, data5(), kFull, true),
        rd(BUILD(Read_VideoControlCommunicationData, FULL), 0x13000006, 24, kFull),
        wr(BUILD(Set_VideoControlCommunicationData, FULL, true, data5()), 0x13000006, data5(), kFull, true),
        // an empty payload is a write of length 0
        wr(BUILD(Set_VideoControlCommunicationData, FULL, false, QByteArray()), 0x13000006, QByteArray(), kFull, false),
    };
}

// Covers blocks that start with a fixed part and continue with a run of equal records, where the
// builder turns a record count into a reply length. Three windows must ask for 3 x 48 = 144 bytes,
// three crops for 3 x 16 = 48 and three screens for 3 x 12 = 36. A count of 0 still has to produce
// a read package, with length 0, and not a null pointer; that case would be written with none().
std::vector<BuilderRow> layoutRows()
{
    // The window header takes 16 bytes at 0x13020000, so the window records begin at 0x13020010;
    // the crop blocks at 0x13024000 follow the same layout. pattern(112) is the size of one header
    // and two windows, 16 + 2 x 48. Both sides of that row call pattern() separately, which works
    // because equal lengths give equal bytes. Some writes aim inside a larger block: 0x13040007 is
    // the eighth byte of the 256 read from 0x13040000. The OSD read appears twice to check its
    // default length of 48 and an explicit 100.
    return {
        rd(BUILD(Read_VideoControlFrmTotalData, FULL), 0x13020000, 16, kFull),
        wr(BUILD(Set_VideoControlFrmTotalData, FULL, true, pattern(112)), 0x13020000, pattern(112), kFull, true),
        rd(BUILD(Read_VideoControlFrmData, FULL, 3), 0x13020010, 144, kFull),
        rd(BUILD(Read_VideoControlFrmData, FULL, 0), 0x13020010, 0, kFull),
        wr(BUILD(Set_VideoControlFrmData, FULL, true, data5()), 0x13020010, data5(), kFull, true),
        wr(BUILD(Set_VideoControlWindowCloneData, FULL, true, data5()), 0x13021000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlFrmInputSourceCropTotalData, FULL), 0x13024000, 16, kFull),
        wr(BUILD(Set_VideoControlFrmInputSourceCropTotalData, FULL, true, data5()), 0x13024000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlFrmInputSourceCropData, FULL, 3), 0x13024010, 48, kFull),
        wr(BUILD(Set_VideoControlFrmInputSourceCropData, FULL, true, data5()), 0x13024010, data5(), kFull, true),
        rd(BUILD(Read_VideoControlScreenTotalData, FULL), 0x13030000, 256, kFull),
        wr(BUILD(Set_VideoControlScreenTotalData, FULL, true, data5()), 0x13030000, data5(), kFull, true),
        wr(BUILD(Set_OutputMapSetValuesData, FULL, true, data5()), 0x13030003, data5(), kFull, true),
        wr(BUILD(Set_VideoControlScreenPosData, FULL, true, data5()), 0x13030010, data5(), kFull, true),
        rd(BUILD(Read_VideoControlScreenData, FULL, 3), 0x13030010, 36, kFull),
        wr(BUILD(Set_VideoControlScreenData, FULL, true, data5()), 0x13030010, data5(), kFull, true),
        wr(BUILD(Set_VideoControlScreenSpliceData, FULL, true, data5()), 0x13032000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlOSDCropData, FULL, 64), 0x13420000, 64, kFull),
        rd(BUILD(Read_VideoControlLOGOCropData, FULL, 65), 0x13421000, 65, kFull),
        rd(BUILD(Read_VideoControlBKGCropData, FULL, 66), 0x13422000, 66, kFull),
        rd(BUILD(Read_VideoControlResolutionData, FULL), 0x13040000, 256, kFull),
        wr(BUILD(Set_VideoControlResolutionData, FULL, true, data5()), 0x13040000, data5(), kFull, true),
        wr(BUILD(Set_VideoControlRateData, FULL, true, data5()), 0x13040007, data5(), kFull, true),
        rd(BUILD(Read_VideoControlOSDData, FULL), 0x13070000, 48, kFull),
        rd(BUILD(Read_VideoControlOSDData, FULL, 100), 0x13070000, 100, kFull),
        wr(BUILD(Set_VideoControlOSDData, FULL, true, data5()), 0x13070000, data5(), kFull, true),
    };
}

// Mixes both argument shapes, so the frame has to follow the call: FULL rows name kFull, while
// SHORT rows can leave it to the default kShort. The broadcast flag comes after the frame in wr(),
// which is why SHORT rows with a broadcast argument still spell out kShort. Without it, the true
// would not reach the broadcast parameter.
std::vector<BuilderRow> imageQualityRows()
{
    // Record sizes differ by variant: three entries are 60 bytes in the general read but 48 in the
    // WG41 one. The output read for 2 expects 41 bytes, one leading byte and 2 x 20, and the
    // matching write starts one register later at 0x13050201. Index 4000 forces a carry: 4000 x 20
    // is 0x13880, and 0x13050401 plus that is 0x13063C81, so adding to the low word alone would
    // leave 0x1305 in the high word. Contrast, saturation and hue have fixed lengths, so longer
    // input is cut: 327f is sent as 32.
    return {
        rd(BUILD(Read_VideoControlImageQualityAdjustmentData, FULL, 3), 0x13050000, 60, kFull),
        wr(BUILD(Set_VideoControlImageQualityAdjustmentData, FULL, true, data5()), 0x13050000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlImageQualityAdjustmentData_WG41, FULL, 3), 0x13050000, 48, kFull),
        wr(BUILD(Set_VideoControlImageQualityAdjustmentData_WG41, FULL, true, data5()), 0x13050000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlImageQualityTotal, kKey, kDst, 0x13050200u, kTimeout, kTag), 0x13050200, 1),
        rd(BUILD(Read_VideoControlImageQualityTotal, kKey, kDst, 0x1305ABCDu, kTimeout, kTag), 0x1305ABCD, 1),
        rd(BUILD(Read_VideoControlOutputImageQualityData, SHORT, 2), 0x13050200, 41),
        wr(BUILD(Set_VideoControlOutputImageQualityData, SHORT, data5()), 0x13050201, data5()),
        rd(BUILD(Read_VideoControlWinodowImageQualityData, SHORT, 2), 0x13050401, 41),
        // window image quality at 0x13050401 + 20 x index, split after the 32-bit sum
        wr(BUILD(Set_VideoControlWinodowImageQualityData, SHORT, data5(), 0), 0x13050401, data5()),
        wr(BUILD(Set_VideoControlWinodowImageQualityData, SHORT, data5(), 1), 0x13050415, data5()),
        wr(BUILD(Set_VideoControlWinodowImageQualityData, SHORT, data5(), 3), 0x1305043D, data5()),
        wr(BUILD(Set_VideoControlWinodowImageQualityData, SHORT, data5(), 4000), 0x13063C81, data5()),
        rd(BUILD(Read_VideoControlInputResolutionData, FULL, 4), 0x13010001, 128, kFull),
        wr(BUILD(Set_VideoControlInputResolutionData, FULL, true, data5()), 0x13010001, data5(), kFull, true),
        rd(BUILD(Read_VideoControlInputOperationData, FULL, 3), 0x13019001, 48, kFull),
        rd(BUILD(Read_VideoContrastData, SHORT), 0x13050002, 1),
        wr(BUILD(Set_VideoContrastData, SHORT, true, hex("327f")), 0x13050002, hex("32"), kShort, true),
        rd(BUILD(Read_VideoAllData, SHORT), 0x13050002, 32),
        rd(BUILD(Read_VideoSaturationData, SHORT), 0x13050004, 1),
        wr(BUILD(Set_VideoSaturationData, SHORT, true, data5()), 0x13050004, hex("a1"), kShort, true),
        rd(BUILD(Read_VideoHueData, SHORT), 0x13050005, 2),
        wr(BUILD(Set_VideoHueData, SHORT, true, data5()), 0x13050005, hex("a1b2"), kShort, true),
        // short fixed-length data is padded with zeros
        wr(BUILD(Set_VideoHueData, SHORT, false, hex("7f")), 0x13050005, hex("7f00"), kShort, false),
    };
}

// Device type matters in this table. It is the last argument of rd() and wr() and stays 0 unless
// given, and in wr() it can only be reached by also giving the frame and the broadcast flag. The
// emitter rows use registers 0x02000001 and 0x02000002, in the same range as the other 3D rows, so
// a builder that forgot to set type 4 would still show a plausible address and only the device
// type would differ.
std::vector<BuilderRow> hdr3dRows()
{
    // The HDR block is 25 bytes from 0x02200117, and the single-value writes land inside it: the
    // switch at offset 0, peak light at 1, ambient light at 3 and low grey at 0x12E - 0x117 = 23,
    // whose two bytes end exactly at the block's end. The payload e803 is expected in the same
    // byte order as given, so the builder must not swap it. BUILD both calls and prints the name,
    // so a name such as Read_VideoContro3DEnableData has to be spelled as HXProtocolParser
    // declares it.
    return {
        rd(BUILD(Read_VideoControlHDRData, FULL), 0x02200117, 25, kFull),
        wr(BUILD(Set_VideoControlHDRData, FULL, true, pattern(25)), 0x02200117, pattern(25), kFull, true),
        wr(BUILD(Set_VideoControlHDRSwitchData, FULL, true, hex("01")), 0x02200117, hex("01"), kFull, true),
        wr(BUILD(Set_VideoControlHDRScreenPeakLightData, FULL, true, hex("e803")), 0x02200118, hex("e803"), kFull, true),
        wr(BUILD(Set_VideoControlHDRAmbientLightData, FULL, true, data5()), 0x0220011A, data5(), kFull, true),
        wr(BUILD(Set_VideoControlHDRLowGrayValueData, FULL, true, hex("1020")), 0x0220012E, hex("1020"), kFull, true),
        rd(BUILD(Read_VideoControlNewHDRData, FULL), 0x1305F000, 256, kFull),
        wr(BUILD(Set_VideoControlNewHDRData, FULL, true, data5()), 0x1305F000, data5(), kFull, true),
        rd(BUILD(Read_VideoContro3DEnableData, FULL), 0x02000039, 1, kFull),
        wr(BUILD(Set_VideoControl3DEnableData, FULL, true, data5()), 0x02000039, data5(), kFull, true),
        rd(BUILD(Read_VideoContro3DModelData, FULL), 0x02000042, 1, kFull),
        wr(BUILD(Set_VideoControl3DModelData, FULL, true, data5()), 0x02000042, data5(), kFull, true),
        rd(BUILD(Read_VideoContro3DEyeFirstData, FULL), 0x02000041, 1, kFull),
        wr(BUILD(Set_VideoControl3DEyeFirstData, FULL, true, data5()), 0x02000041, data5(), kFull, true),
        rd(BUILD(Read_VideoContro3DEyePositionData, FULL), 0x02000089, 4, kFull),
        wr(BUILD(Set_VideoControl3DEyePositionData, FULL, true, data5()), 0x02000089, data5(), kFull, true),
        // the 3D emitter is device type 4
        rd(BUILD(Read_VideoContro3DSignalTimeData, FULL), 0x02000002, 3, kFull, 4),
        wr(BUILD(Set_VideoControl3DSignalTimeData, FULL, true, data5()), 0x02000002, data5(), kFull, true, 4),
        rd(BUILD(Read_VideoContro3DThridEmitterData, FULL), 0x02000001, 1, kFull, 4),
        wr(BUILD(Set_VideoControl3DThridEmitterData, FULL, true, data5()), 0x02000001, data5(), kFull, true, 4),
    };
}

// Combines passed-through payloads, reply lengths computed from a count and registers computed
// from an index. Counts scale differently: an output mode takes 1 byte, so 3 gives 3, while MVR
// output, AUX output and combination records take 16, so 2 gives 32 and 3 gives 48.
// Set_VideoControlCloneWindows takes a number and keeps its low byte, 0x1FF becoming ff;
// layoutRows() has another builder that writes caller-supplied bytes to the same register,
// 0x13021000.
std::vector<BuilderRow> multiviewerRows()
{
    // Index 2 moves the polarity register by 2 x 64 = 0x80 to 0x13040181. Index 5 moves it by
    // 0x140 to 0x13040241, so it also catches an offset that is added to the lowest byte only. The
    // second input combination repeats the first one's layout 0x50 further on: 16 bytes of base
    // data at 0x13060050, then records from 0x13060060. The presenter read starts at 0x13600000
    // but the write starts 16 bytes in, so the two addresses must not be made equal.
    return {
        rd(BUILD(Read_VideoControlWindowExpandInfo, FULL), 0x13022000, 896, kFull),
        wr(BUILD(Set_VideoControlWindowExpandInfo, FULL, true, data5()), 0x13022000, data5(), kFull, true),
        wr(BUILD(Set_VideoControlCloneWindows, FULL, true, 0x1FF), 0x13021000, hex("ff"), kFull, true),
        wr(BUILD(Set_VideoControlCloneWindows, FULL, false, 2), 0x13021000, hex("02"), kFull, false),
        rd(BUILD(readDeviceWindowInvalid, FULL, 40), 0x1302FFF0, 40, kFull),
        rd(BUILD(Read_VideoControlMVRParaSettings, FULL), 0x13042000, 2048, kFull),
        wr(BUILD(Set_VideoControlMVRParaSettings, FULL, true, data5()), 0x13042000, data5(), kFull, true),
        wr(BUILD(Set_VideoControlMVRSelectSettings, FULL, true, data5()), 0x13042004, data5(), kFull, true),
        rd(BUILD(Read_VideoControlMVROutputModeInfo, FULL, 3), 0x13042007, 3, kFull),
        wr(BUILD(Set_VideoControlMVROutputModeInfo, FULL, true, data5()), 0x13042007, data5(), kFull, true),
        rd(BUILD(Read_VideoControlMVRLineSettings, FULL), 0x13042F00, 16, kFull),
        wr(BUILD(Set_VideoControlMVRLineSettings, FULL, true, data5()), 0x13042F00, data5(), kFull, true),
        rd(BUILD(Read_VideoControlMVROutputInfo, FULL, 2), 0x13041400, 32, kFull),
        wr(BUILD(Set_VideoControlMVROutputInfo, FULL, true, data5()), 0x13041400, data5(), kFull, true),
        rd(BUILD(Read_VideoControlAUXOutputInfo, FULL, 3), 0x13041100, 48, kFull),
        wr(BUILD(Set_VideoControlAUXOutput, FULL, true, data5()), 0x13041100, data5(), kFull, true),
        rd(BUILD(Read_VideoControlOutputTimingData, FULL), 0x13040100, 321, kFull),
        wr(BUILD(Set_VideoControlOutputTimingData, FULL, true, data5()), 0x13040121, data5(), kFull, true),
        // polarity at 0x13040101 + 64 x output index
        wr(BUILD(Set_VideoControlOutputPolarityData, FULL, true, data5(), 0), 0x13040101, data5(), kFull, true),
        wr(BUILD(Set_VideoControlOutputPolarityData, FULL, true, data5(), 2), 0x13040181, data5(), kFull, true),
        wr(BUILD(Set_VideoControlOutputPolarityData, FULL, true, data5(), 5), 0x13040241, data5(), kFull, true),
        rd(BUILD(Read_VideoControlInputSourceCombineBaseData, FULL), 0x13060000, 16, kFull),
        rd(BUILD(Read_VideoControlSecondInputSourceCombineBaseData, FULL), 0x13060050, 16, kFull),
        rd(BUILD(Read_VideoControlInputSourceCombineBodyData, FULL, 3), 0x13060010, 48, kFull),
        rd(BUILD(Read_VideoControlSecondInputSourceCombineBodyData, FULL, 2), 0x13060060, 32, kFull),
        wr(BUILD(Set_VideoControlInputSourceCombineData, FULL, true, data5()), 0x13060000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlPresenter, FULL), 0x13600000, 1024, kFull),
        wr(BUILD(Set_VideoControlPresenter, FULL, true, data5()), 0x13600010, data5(), kFull, true),
    };
}

// Mostly single settings in the 0x13000000 area. The writes send the five bytes of data5() even
// where the matching read asks for one byte, because these builders are expected to pass their
// payload through at whatever length it has. That differs from the fixed-length writes in
// imageQualityRows(), which cut or pad. The two reads at the end use SHORT and therefore leave the
// frame at its default.
std::vector<BuilderRow> globalSettingRows()
{
    // Several builders share a register and are told apart only by name and length: at 0x13000004
    // the test pattern read asks for 2 bytes and the display mode read for 1. The local network
    // read takes 21 bytes from 0x13000006, so its last byte is 0x1300001A, the register that the
    // DHCP mode write addresses; the communication read in globalCommandRows() starts at the same
    // place but takes 24. The logo read defaults to 32 bytes at 0x13070000, where the OSD read in
    // layoutRows() defaults to 48.
    return {
        rd(BUILD(Read_VideoControlFPGAStatusData, FULL), 0x13000000, 1, kFull),
        wr(BUILD(Set_VideoControlFPGAStatusData, FULL, true, data5()), 0x13000000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlEffectData, FULL), 0x13000001, 1, kFull),
        wr(BUILD(Set_VideoControlEffectData, FULL, true, data5()), 0x13000001, data5(), kFull, true),
        wr(BUILD(Set_VideoControlSpcingTimeData, FULL, true, data5()), 0x13000002, data5(), kFull, true),
        rd(BUILD(Read_VideoControlTestPatternData, FULL), 0x13000004, 2, kFull),
        wr(BUILD(Set_VideoControlTestPatternData, FULL, true, data5()), 0x13000004, data5(), kFull, true),
        rd(BUILD(Read_VideoControlDisplayModeData, FULL), 0x13000004, 1, kFull),
        wr(BUILD(Set_VideoControlDisplayModeData, FULL, true, data5()), 0x13000004, data5(), kFull, true),
        wr(BUILD(Set_VideoControlPgmPvwData, FULL, true, data5()), 0x13000004, data5(), kFull, true),
        rd(BUILD(Read_VideoControlLocalNetworkSetting, FULL), 0x13000006, 21, kFull),
        wr(BUILD(Set_VideoControlLocalNetworkSetting, FULL, true, data5()), 0x13000006, data5(), kFull, true),
        wr(BUILD(Set_VideoControlLocalNetworkDHCPMode, FULL, true, data5()), 0x1300001A, data5(), kFull, true),
        rd(BUILD(Read_VideoControlCutLogoData, FULL), 0x1300001E, 1, kFull),
        wr(BUILD(Set_VideoControlCutLogoData, FULL, true, data5()), 0x1300001E, data5(), kFull, true),
        wr(BUILD(Set_VideoControlDeviceModeData, FULL, true, data5()), 0x1300002C, data5(), kFull, true),
        wr(BUILD(Set_VideoControlTakeLevel, FULL, true, data5()), 0x1300002E, data5(), kFull, true),
        rd(BUILD(Read_VideoControlSwitchTimeData, FULL), 0x13000030, 2, kFull),
        wr(BUILD(Set_VideoControlSwitchTimeData, FULL, true, data5()), 0x13000030, data5(), kFull, true),
        wr(BUILD(Set_VideoControlBlackTimeData, FULL, true, data5()), 0x13000033, data5(), kFull, true),
        wr(BUILD(Set_VideoControlTestLightData, FULL, true, data5()), 0x13000042, data5(), kFull, true),
        wr(BUILD(Set_VideoControlTestSpanData, FULL, true, data5()), 0x13000043, data5(), kFull, true),
        wr(BUILD(Set_VideoControlTestSpeedData, FULL, true, data5()), 0x13000044, data5(), kFull, true),
        wr(BUILD(Set_VideoControlDeviceSpliceStatusAndNameData, FULL, true, data5()), 0x13000053, data5(), kFull, true),
        wr(BUILD(Set_VideoControlSwitchPresetTimeData, FULL, true, data5()), 0x13000097, data5(), kFull, true),
        wr(BUILD(Set_VideoControlAUXLockSwitchData, FULL, true, data5()), 0x13000099, data5(), kFull, true),
        wr(BUILD(Set_VideoControlAUXFollowScreenBlackData, FULL, true, data5()), 0x1300009B, data5(), kFull, true),
        wr(BUILD(Set_VideoControlOutputAudioSelectData, FULL, true, data5()), 0x1300009E, data5(), kFull, true),
        wr(BUILD(Set_VideoControlOutputAudioVolumeData, FULL, true, data5()), 0x1300009F, data5(), kFull, true),
        rd(BUILD(Read_VideoControlLoadLogoData, FULL), 0x13070000, 32, kFull),
        rd(BUILD(Read_VideoControlLoadLogoData, FULL, 64), 0x13070000, 64, kFull),
        wr(BUILD(Set_VideoControlLoadLogoData, FULL, true, data5()), 0x13070000, data5(), kFull, true),
        wr(BUILD(Set_VideoControlDeviceStatusData, FULL, true, data5()), 0x18200000, data5(), kFull, true),
        wr(BUILD(Set_VideoControlUpdateFileLength, FULL, true, data5()), 0x18201000, data5(), kFull, true),
        // identity reads: short shape, port 0 and card 0
        rd(BUILD(Read_VideoControlProtocolVersionData, SHORT), 0x00000004, 2),
        rd(BUILD(readHWVersionFlag, SHORT), 0x00000044, 1),
    };
}

// This table also holds refusals. A none() row carries only a name and a call, with no register or
// length, because the builder is expected to return a null pointer. Integer arguments that go out
// as one byte are given values above 255 to show the cut: 258 is sent as 02 and 0x1FE as fe. The
// scenes read of 300 bytes likewise shows a length that was squeezed into one byte.
std::vector<BuilderRow> sceneRows()
{
    // Name index 3 adds 3 x 0x1000 to 0x13201000 and gives 0x13204000; reads and writes must agree
    // on this. The end command takes no data: it sends the fixed byte c5 to 0x13200FFF, just below
    // the first name. The take-scenes row uses kCardByte because kCard, 0x0102, would be cut to
    // 0x02 in a one-byte argument. For EDID, HDMI with index 1 starts at 0x13015100 and asks for
    // 512 bytes, while a write uses the same address rule but takes its length from the payload.
    return {
        rd(BUILD(Read_VideoControlScenesStateData, FULL), 0x13100000, 32, kFull),
        wr(BUILD(Set_VideoControlScenesStateData, FULL, true, data5()), 0x13100000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlSolidifyScenesData, FULL), 0x13100000, 1, kFull),
        wr(BUILD(Set_VideoControlSolidifyScenesData, FULL, true, data5()), 0x13100000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlScenesData, FULL), 0x13100020, 255, kFull),
        rd(BUILD(Read_VideoControlScenesData, FULL, 300), 0x13100020, 300, kFull),
        wr(BUILD(Set_VideoControlScenesData, FULL, true, data5()), 0x13100020, data5(), kFull, true),
        // the card argument of the take-scenes read is one byte wide
        rd(BUILD(Read_VideoControlTakeScenesData, kKey, kDst, kPort, kCardByte, kTimeout, kTag, 12), 0x13090000, 12,
           kCardByteFrame),
        rd(BUILD(Read_VideoControlTimeTableOfScenesData, FULL), 0x13110000, 160, kFull),
        wr(BUILD(Set_VideoControlTimeTableOfScenesData, FULL, true, data5()), 0x13110000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlSwitchScenesData, FULL), 0x13000020, 1, kFull),
        wr(BUILD(Set_VideoControlSwitchScenesData, FULL, true, 258), 0x13000020, hex("02"), kFull, true),
        wr(BUILD(Set_VideoControlPvwPgmEditStatus, FULL, true, 0x1FE), 0x13000050, hex("fe"), kFull, true),
        rd(BUILD(Read_VideoControlReNameScenesStateData, FULL), 0x13200000, 32, kFull),
        // scene names at 0x13201000 + 4096 x index
        rd(BUILD(Read_VideoControlReNameScenesData, FULL, 3, 200), 0x13204000, 200, kFull),
        rd(BUILD(Read_VideoControlReNameScenesData, FULL, 0, 256), 0x13201000, 256, kFull),
        rd(BUILD(Read_VideoControlReNameScenesDontHaveCharacterLibraryData, FULL, 2), 0x13203000, 256, kFull),
        wr(BUILD(Set_VideoControlReNameScenesData, FULL, true, 3, data5()), 0x13204000, data5(), kFull, true),
        wr(BUILD(Set_VideoControlReNameScenesData, FULL, true, 0, data5()), 0x13201000, data5(), kFull, true),
        wr(BUILD(Set_VideoControlReNameScenesEndData, FULL, true), 0x13200FFF, hex("c5"), kFull, true),
        // EDID areas: DVI 0x13014000, HDMI 0x13015000, VGA 0x13016000, + 256 x index;
        // the read asks for 256 x (index + 1) bytes
        rd(BUILD(Read_VideoControlEDIDData, FULL, QStringLiteral("HDMI"), 1), 0x13015100, 512, kFull),
        rd(BUILD(Read_VideoControlEDIDData, FULL, QStringLiteral("VGA"), 0), 0x13016000, 256, kFull),
        rd(BUILD(Read_VideoControlEDIDData, FULL, QStringLiteral("DVI"), 2), 0x13014200, 768, kFull),
        // input types compare case-sensitively; unknown ones are refused
        rd(BUILD(Read_VideoControlEDIDData, FULL, QStringLiteral("HDMI"), 0), 0x13015000, 256, kFull),
        none(BUILD(Read_VideoControlEDIDData, FULL, QStringLiteral("hdmi"), 0)),
        none(BUILD(Read_VideoControlEDIDData, FULL, QStringLiteral("DP"), 2)),
        wr(BUILD(Set_VideoControlEDIDData, FULL, true, data5(), QStringLiteral("VGA"), 1), 0x13016100, data5(), kFull, true),
        wr(BUILD(Set_VideoControlEDIDData, FULL, true, data5(), QStringLiteral("DVI"), 0), 0x13014000, data5(), kFull, true),
        none(BUILD(Set_VideoControlEDIDData, FULL, true, data5(), QStringLiteral("DP"), 0)),
    };
}

// The argument shape does not settle the frame here. SetSender_InputBackupInfo takes the SHORT
// arguments, yet its package must go to kAll, port 0xFF and card 0xFFFF, with the broadcast flag
// still false: addressing everything and broadcasting are separate fields. The other SHORT rows
// keep the default of port 0 and card 0.
std::vector<BuilderRow> rawGlobalInputRows()
{
    // The raw access builders take the register from the caller, and 0x1302ABCD has two different
    // halves, so swapped or lost address words show. An empty payload must still give a write
    // package. The time zone write goes to 0x13000307, the eighth of the nine bytes that the date
    // and time read covers. The three input backup reads differ only in length, 4096, 28 or 256.
    // For input names, first 3 and count 2 give 0x13300180 and 256 bytes; swapped, they would give
    // 0x13300100 and 384.
    return {
        wr(BUILD(Set_VideoControlData2RegisterAddr, FULL, true, data5(), 0x1302ABCDu), 0x1302ABCD, data5(), kFull, true),
        wr(BUILD(Set_VideoControlData2RegisterAddr, FULL, false, QByteArray(), 0x13000100u), 0x13000100, QByteArray(),
           kFull, false),
        rd(BUILD(Read_VideoControlDataFromRegisterAddr, FULL, 9, 0x13001234u), 0x13001234, 9, kFull),
        rd(BUILD(Read_VideoControlGlobalData, SHORT), 0x13000000, 256),
        rd(BUILD(Read_VideoDeviceStatusData, SHORT), 0x18200001, 256),
        rd(BUILD(Read_VideoControlFunctionProtocolVersionData, SHORT, 100), 0x13700000, 100),
        rd(BUILD(Read_VideoControlFunctionProtocolData, SHORT, 60), 0x13700080, 60),
        rd(BUILD(Read_VideoControlLoadPresetData, SHORT), 0x13510100, 1),
        rd(BUILD(readVideoDateTimeAndTimeZoneData, SHORT), 0x13000300, 9),
        wr(BUILD(setVideoDateTimeData, SHORT, true, data5()), 0x13000300, data5(), kShort, true),
        wr(BUILD(setVideoTimeZoneData, SHORT, true, hex("08")), 0x13000307, hex("08"), kShort, true),
        // command rows: (key, destination, timeout, tag, data), broadcast false
        wr(BUILD(Set_VideoControlGenLockData, SHORT, data5()), 0x13000026, data5()),
        wr(BUILD(Set_VideoControlGenLockXRData, SHORT, data5()), 0x13000026, data5()),
        wr(BUILD(Set_VideoControlSyncData, SHORT, data5()), 0x1300002A, data5()),
        wr(BUILD(Set_VideoControlWorkModeData, SHORT, data5()), 0x1300002C, data5()),
        wr(BUILD(Set_VideoControlTakeCmd, SHORT, data5()), 0x1300002D, data5()),
        wr(BUILD(Set_VideoControlTakeEffectData, SHORT, data5()), 0x1300002F, data5()),
        wr(BUILD(Set_VideoControlOutputDulinkSignleLinkCmd, SHORT, data5()), 0x13000051, data5()),
        wr(BUILD(Set_VideoControlSwapCmd, SHORT, data5()), 0x13000052, data5()),
        wr(BUILD(Set_VideoControlPresetEffectData, SHORT, data5()), 0x13000096, data5()),
        rd(BUILD(ReadSender_InputBackupInfo, SHORT), 0x13120000, 4096),
        rd(BUILD(ReadSender_InputBackupInfoWF900, SHORT), 0x13120000, 28),
        rd(BUILD(ReadSender_InputBackupInfoWG41, SHORT), 0x13120000, 256),
        wr(BUILD(SetSender_InputBackupInfo, SHORT, data5()), 0x13120000, data5(), kAll, false),
        // input names at 0x13300000 + 128 x first, 128 x count bytes
        rd(BUILD(Read_VideoControlReNameInputSourceData, FULL, 3, 2), 0x13300180, 256, kFull),
        rd(BUILD(Read_VideoControlReNameInputSourceData, FULL, 0, 1), 0x13300000, 128, kFull),
        wr(BUILD(Set_VideoControlReNameInputSourceData, FULL, true, pattern(512)), 0x13300000, pattern(512), kFull, true),
    };
}

// Three frames occur side by side. The mapping rows carry a one-byte card address and expect
// kCardByteFrame, the SHORT reads expect port 0 and card 0, and the SetSender writes expect every
// port and card although they take the same leading arguments as those reads. Check the frame
// separately when copying a row from a read to its write.
std::vector<BuilderRow> processorStateRows()
{
    // The two hardware state reads share 0x13001000 and differ in length, 5 bytes against 2 for
    // WG41, and the device state read starts four registers further on. Two SetSender builders
    // write to 0x13014200, so their rows differ only in name, and the dual-link write lies 8
    // registers above them. 0x13014000 is also the DVI area used in sceneRows(); a change to that
    // address in one table has to be checked against the other.
    return {
        // the output resolution mapping takes a one-byte card address
        rd(BUILD(Read_VideoControlGloballyOutputResolutionMappingData, kKey, kDst, kPort, kCardByte, kTimeout, kTag),
           0x13000021, 5, kCardByteFrame),
        wr(BUILD(Set_VideoControlGloballyOutputResolutionMappingData, kKey, kDst, kPort, kCardByte, kTimeout, kTag,
                 true, data5()),
           0x13000021, data5(), kCardByteFrame, true),
        rd(BUILD(Read_VideoControlHWOperStateData, SHORT), 0x13001000, 5),
        rd(BUILD(Read_VideoControlHWOperStateDataWG41, SHORT), 0x13001000, 2),
        rd(BUILD(Read_VideoControlDeviceOperStateDataInfo, SHORT), 0x13001004, 10),
        rd(BUILD(Read_VideoCtrlInputResolutionTotal, SHORT), 0x13010000, 1),
        rd(BUILD(ReadSender_InputEDIDInfo, SHORT), 0x13014000, 256),
        wr(BUILD(SetSender_InputEDIDInfo, SHORT, data5()), 0x13014000, data5(), kAll, false),
        rd(BUILD(ReadSender_InputEDIDCmdInfo, SHORT), 0x13014200, 2),
        wr(BUILD(SetSender_InputEDIDCmdInfo, SHORT, data5()), 0x13014200, data5(), kAll, false),
        wr(BUILD(SetSender_InputResolutionInfo, SHORT, data5()), 0x13014200, data5(), kAll, false),
        wr(BUILD(SetSender_InputSpecialDualLinkInfo, SHORT, data5()), 0x13014208, data5(), kAll, false),
        wr(BUILD(SetSender_InputHDCPSwitchInfo, SHORT, hex("010203")), 0x13019001, hex("010203"), kAll, false),
    };
}

// Holds block transfers, and the calls in which the caller chooses the register or the device
// type. The device type is passed as E{3} or E{1}, which converts to the enumeration the builder
// asks for, and the same number is repeated as the expected type at the end of the row.
// WriteupdateStartspecialpack is called in two forms: the one without a type expects type 0 and
// the short frame, the other type 3 and the full frame.
std::vector<BuilderRow> transferRows()
{
    // Five reads share 0x13400000, and their lengths run from 100 to 104 so that a fixed or
    // mixed-up length shows. The 300-byte image write would shrink to 44 if its length were held
    // in one byte. Window 2 moves the transparency register by 2 x 48 = 0x60, from 0x1302003F to
    // 0x1302009F; that register is the last byte of a 48-byte window record, as the records start
    // at 0x13020010. The log size read multiplies its count by 256, so 3 gives 768.
    return {
        wr(BUILD(Set_VideoControlFileIndexData, SHORT, data5()), 0x13410000, data5()),
        wr(BUILD(Set_VideoControlImageControlData, SHORT, data5()), 0x13400000, data5()),
        wr(BUILD(Set_VideoControlImageData, SHORT, pattern(300)), 0x13400000, pattern(300)),
        rd(BUILD(Read_VideoControlImageControlData, FULL, 100), 0x13400000, 100, kFull),
        rd(BUILD(Read_VideoControlOutPutEdidControlData, FULL, 101), 0x13400000, 101, kFull),
        rd(BUILD(Read_VideoControlTextContentData, FULL, 102), 0x13400000, 102, kFull),
        rd(BUILD(Read_VideoControlEdidData, FULL, 103), 0x13400000, 103, kFull),
        rd(BUILD(Read_VideoControlImageData, FULL, 104), 0x13400000, 104, kFull),
        rd(BUILD(Read_VideoImageStatusInfo, FULL, 0x13410300u, 5), 0x13410300, 5, kFull),
        wr(BUILD(Set_VideoControlCaptureCommand, SHORT, data5()), 0x13410200, data5()),
        wr(BUILD(Set_VideoControlSaveCaptureData, SHORT, data5()), 0x13410206, data5()),
        wr(BUILD(Set_VideoControlOsdControlData, SHORT, data5(), 0x13070100u), 0x13070100, data5()),
        rd(BUILD(Read_VideoControlOsdControlData, FULL, 40, 0x13070100u), 0x13070100, 40, kFull),
        rd(BUILD(Read_VideoControlAoiData, FULL, 64), 0x13034000, 64, kFull),
        wr(BUILD(Set_VideoControlAoiData, SHORT, data5()), 0x13034000, data5()),
        // transparency at 0x1302003F + 48 x window
        wr(BUILD(Set_VideoControlTransparentData, SHORT, data5(), 0), 0x1302003F, data5()),
        wr(BUILD(Set_VideoControlTransparentData, SHORT, data5(), 2), 0x1302009F, data5()),
        rd(BUILD(Read_VideoControlPresetStateData, FULL, 128), 0x13511000, 128, kFull),
        wr(BUILD(Set_VideoControlPresetIndexData, FULL, true, data5()), 0x13510000, data5(), kFull, true),
        rd(BUILD(Read_VideoControlPresetData, FULL, 512), 0x13500000, 512, kFull),
        wr(BUILD(Set_VideoControlSendPresetData2hw, SHORT, data5()), 0x13500000, data5(), kAll, false),
        rd(BUILD(Read_VideoControlModidData, FULL), 0x00000002, 2, kFull),
        rd(BUILD(Read_VideoControlMVRMode, FULL), 0x13042007, 1, kFull),
        rd(BUILD(readDeviceBoardType, FULL, 3), 0x00000044, 3, kFull),
        rd(BUILD(readDeviceVersion, SHORT), 0x18201000, 256),
        wr(BUILD(WriteupdateStartspecialpack, SHORT, true, 0x1801ABCDu, data5()), 0x1801ABCD, data5(), kShort, true),
        // the caller names the device type
        wr(BUILD(WriteupdateStartspecialpack, kKey, kDst, E{3}, kPort, kCard, kTimeout, kTag, true, 0x0400ABCDu, data5()),
           0x0400ABCD, data5(), kFull, true, 3),
        rd(BUILD(readspecialpack, kKey, kDst, kPort, kCard, E{1}, kTimeout, kTag, 0x18000010u, 17), 0x18000010, 17,
           kFull, 1),
        rd(BUILD(Read_VideoControlLogSizeData, FULL, 3), 0x13900100, 768, kFull),
    };
}

} // namespace BuilderTables
