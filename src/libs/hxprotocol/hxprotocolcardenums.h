#pragma once

#include <QMetaType>

// Values of the WG41 card registers and of the sending-card gamma tables. Each is held
// as a 32-bit value and may carry any byte a device reports, so each has a fixed
// underlying type; the names are the values the protocol gives a meaning.

// Self-test mode of a receiving card: 0 (off), 1 to 10, 16, 32 and 64.
enum TestMode : int {
    TestModeOff = 0
};

// DVI mode in its enumerated form: 1 travels as 0x5A, anything else as 0xFF.
enum VedioSelectMode : int {
    VedioSelectModeOff = 0,
    VedioSelectModeOn = 1
};

// HD-enable mode: 120 or 5.
enum HDEnableMode : int {
    HDEnableModeOff = 5,
    HDEnableModeOn = 120
};

namespace OrinEnum {

// Data depth of a sending-card gamma table: 'Z' a 10-bit table of 1024 entries, 'x' a
// 12-bit table of 4096 entries.
enum enumDataBit : int {
    DataBit10 = 90,
    DataBit12 = 120
};

} // namespace OrinEnum
