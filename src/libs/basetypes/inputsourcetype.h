#pragma once

// Input kinds of the capability model and of every input record, stored as 32-bit
// integers. Values outside 0..18 occur (255 marks an input of unknown type).
enum EInputSourceType : int {
    INPUT_DVI = 0,
    INPUT_HDMI = 1,
    INPUT_VGA = 2,
    INPUT_SDI = 3,
    INPUT_CVBS = 4,
    INPUT_DDVI = 5,
    INPUT_HDMI14 = 6,
    INPUT_DP = 7,
    INPUT_DP12 = 8,
    INPUT_HDMI20 = 9,
    INPUT_USB = 10,
    INPUT_EXT = 11,
    INPUT_SDI6G = 12,
    INPUT_SDI12G = 13,
    INPUT_DVI_MOSAIC = 14,
    INPUT_NA = 15,
    INPUT_DVI_HDMI14 = 16,
    INPUT_OPT = 17,
    INPUT_OPT_MOSAIC = 18,
    INPUT_UNKNOWN = 255
};

// The standard frame rates of the desktop side.
enum EquipFreType : int {
    FRE_24 = 0,
    FRE_25 = 1,
    FRE_30 = 2,
    FRE_48 = 3,
    FRE_50 = 4,
    FRE_60 = 5,
    FRE_72 = 6,
    FRE_75 = 7,
    FRE_85 = 8,
    FRE_100 = 9,
    FRE_120 = 10
};
