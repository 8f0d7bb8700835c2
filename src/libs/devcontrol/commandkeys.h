#pragma once

#include <inputinfo.h>

// The sub-commands of the main controller's command keys, by data type. The data type
// (CommonType::em_SYSMDL_DATA_TYPE) picks the controller; the sub-command says which of
// its commands runs. The callers and the controllers' switches use these names; the
// numbers are what travels in the key. A controller that has one command ignores the
// sub-command: its callers pass Any (or All where the whole record is meant).
namespace CommandKeys {

// The controller's one command; it reads no sub-command.
constexpr qint32 Any = 0;
// Every part of the record (a read or write of the whole).
constexpr qint32 All = qint32(0xFFFFFFFF);

// SYSMDL_DATA_GLOBAL_INFO: the device-wide settings and commands. The values a command
// sends come from the device's records, never from the key.
namespace GlobalInfo {
enum Sub : qint32 {
    GenLock = 1,
    TransitionEffect = 2,
    WorkMode = 3,
    // TAKE with the take command type of the device's record.
    TakeByRecord = 4,
    SceneAutoSave = 5,
    SaveScene = 6,
    NewScene = 7,
    ClearScene = 8,
    LoadScene = 9,
    DeleteScene = 10,
    SaveSceneAs = 11,
    FactoryReset = 12,
    // With the record's recover type (the WG41 family: network settings not kept).
    FactoryResetWithRecoverType = 13,
    // The WG41 family only.
    FactoryResetKeepNetwork = 14,
    TestPattern = 15,
    TestSpeed = 16,
    TestLight = 17,
    TestSpan = 18,
    SwitchScene = 19,
    EffectTime = 20,
    SolidifyScene = 21,
    OsdSwitch = 22,
    // TAKE with type 0 and with type 2.
    Take = 23,
    Cut = 24,
    TakeLevel = 25,
    Swap = 28,
    PgmPvwStatus = 29,
    EditTarget = 30,
    Dhcp = 34,
    DrawFrame = 35,
    SpliceStatusAndName = 36,
    // The WG41 family only.
    OutputMapping = 37,
    OutputLinkMode = 38,
    PresetEffect = 39,
    PresetEffectTime = 40,
    FadeToBlackTime = 41,
    AuxFollowScene = 42,
    AuxFollowScreenBlack = 43,
    OutputAudioSource = 44,
    OutputAudioVolume = 45,
    DeviceMode = 46,
    DeviceStatus = 47
};
// The first and last number a global-info controller knows.
constexpr qint32 First = GenLock;
constexpr qint32 Last = DeviceStatus;
} // namespace GlobalInfo

// SYSMDL_DATA_PRESET: the preset data reader.
namespace Preset {
enum Sub : qint32 {
    // The reader reads the whole preset state whatever the number; callers pass this.
    Read = 7,
    // Copy a preset on the device from the scenes model's copy pair.
    Copy = 9
};
} // namespace Preset

// SYSMDL_DATA_INPUT_RESOLUTION: input timing and EDID.
namespace InputResolution {
enum Sub : qint32 {
    ExportEdid = 2,
    ImportEdid = 3,
    ResetEdid = 4,
    // The input's operation settings alone.
    Operation = 12
};
} // namespace InputResolution

// SYSMDL_DATA_SCREEN: the screens.
namespace Screen {
enum Sub : qint32 {
    OutputLayout = 0,
    // The screen structure; its result carries notification type 3.
    Structure = 3
};
} // namespace Screen

// SYSMDL_DATA_OUTPUT: the outputs.
namespace Output {
enum Sub : qint32 { Whole = 0, FrameRate = 1, ExportEdid = 2 };
} // namespace Output

// SYSMDL_DATA_OUTPUT_TIMING
namespace OutputTiming {
enum Sub : qint32 { Timing = 1, Polarity = 2 };
} // namespace OutputTiming

// SYSMDL_DATA_OSD: the OSD layers of protocol 1.x.
namespace Osd {
enum Sub : qint32 { Parameters = 2, ParametersAndPicture = 3 };
} // namespace Osd

// SYSMDL_DATA_WINDOW: the windows (layers) of the current scene.
namespace Window {
enum Sub : qint32 {
    // Anything not named below writes the whole window table.
    Table = 0,
    Switch = 1,
    Background = 2,
    Source = 4,
    SwitchThenBackground = 16,
    Mask = 32,
    Rotation = 512,
    // The whole table after a window was added, closed or restored.
    TableAfterEdit = 0x1000
};
} // namespace Window

// SYSMDL_DATA_WINDOW_EX_INFO
namespace WindowExInfo {
enum Sub : qint32 { Whole = 0, ShadowAndCut = 8 };
} // namespace WindowExInfo

// SYSMDL_DATA_MVR_PARAS: the multi-view parameters.
namespace MvrParas {
enum Sub : qint32 { CheckedWindows = 1, FullScreen = 2, HighlightItem = 3, Lines = 4 };
} // namespace MvrParas

// SYSMDL_DATA_OSD_IMAGE_FILE, _LOGO_IMAGE_FILE, _BKG_IMAGE_FILE, _SHAPE_IMAGE_FILE.
namespace ImageFile {
enum Sub : qint32 {
    SendOsd = 0,
    ReadBytes = 1,
    SendLogo = 3,
    SendBackground = 4,
    Capture = 7,
    CapturedHeader = 9
};
} // namespace ImageFile

// SYSMDL_DATA_IMAGE_CONTROL_DATA: which layer's picture control data.
namespace ImageControlData {
enum Sub : qint32 { Osd = 0, Logo = 1, Background = 2 };
} // namespace ImageControlData

// SYSMDL_DATA_UDISK_PARAS
namespace UdiskParas {
enum Sub : qint32 { PlayControl = 0, VolumeState = 1, PlayRoundMode = 2, FrontInterface = 3 };
} // namespace UdiskParas

// SYSMDL_DATA_DEVICE_VERSION
namespace DeviceVersion {
enum Sub : qint32 { BoardType = 4, FirmwareItems = 5, Version = 6 };
} // namespace DeviceVersion

inline CommonType::ST_CmdType key(CommonType::em_SYSMDL_DATA_TYPE type, qint32 sub)
{
    return CommonType::ST_CmdType{type, sub};
}

inline CommonType::ST_CmdType globalInfo(GlobalInfo::Sub sub)
{
    return CommonType::ST_CmdType{CommonType::SYSMDL_DATA_GLOBAL_INFO, sub};
}

} // namespace CommandKeys
