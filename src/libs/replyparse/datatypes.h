#pragma once

#include <QtGlobal>

#include <cstdint>
#include <cstring>

// The read-back records are byte images of the device's little-endian register blocks
// and are read in place by their receivers.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "read-back records assume a little-endian host");

namespace ReplyParse {

// The kind of record a read-back result carries; receivers pick their handler by it.
enum en_data_type_t : int32_t {
    EN_DATA_TYPE_WINDOW = 0,
    EN_DATA_TYPE_WINDOW_CLONE = 1,
    EN_DATA_TYPE_WINDOW_EX = 2,
    EN_DATA_TYPE_WINDOW_CROP = 3,
    EN_DATA_TYPE_INPUT_RESOLUTION = 4,
    EN_DATA_TYPE_INPUT_INFO = 5,
    EN_DATA_TYPE_OUTPUT_RESOLUTION = 6,
    EN_DATA_TYPE_SCREEN = 7,
    EN_DATA_TYPE_PRESET_CONTROL = 8,
    EN_DATA_TYPE_PRESET_CONTROL1_1 = 9,
    EN_DATA_TYPE_INPUT_COLOR = 10,
    EN_DATA_TYPE_OUTPUT_COLOR = 11,
    EN_DATA_TYPE_WINDOW_COLOR = 12,
    EN_DATA_TYPE_GLOBAL = 13,
    EN_DATA_TYPE_OSD_CONTROL = 14,
    EN_DATA_TYPE_NONE = 15,
    EN_DATA_TYPE_WINDOW_VALID = 16,
    EN_DATA_TYPE_MVR_PARAM = 17,
    EN_DATA_TYPE_AUX = 18,
};

// The 10-byte data-changed block that devices of protocols 2.x and 3.0 report at
// register 0x13001004: byte 0 is 1 when any data changed, the others flag the kinds.
struct DEVICE_DATA_CHANGED_T
{
    static constexpr int kSize = 10;
    uint8_t bytes[kSize] = {};

    bool operator==(const DEVICE_DATA_CHANGED_T &other) const
    {
        return std::memcmp(bytes, other.bytes, kSize) == 0;
    }
    bool operator!=(const DEVICE_DATA_CHANGED_T &other) const { return !(*this == other); }
};
static_assert(sizeof(DEVICE_DATA_CHANGED_T) == 10, "the data-changed block is 10 bytes");

} // namespace ReplyParse
