#pragma once

#include "datatypes.h"

// Records of the window, window extension and window crop tables. Every structure is
// packed and keeps the device's byte layout (little-endian, unaligned); a byte the
// packet did not carry reads 0xFF. A record and everything hanging from it belong to
// the read-back result that carries it.

namespace ReplyParse {

#pragma pack(push, 1)

// One window of the window table, 48 registers from 0x13020010 + 48 * index.
struct window_data_t
{
    uint8_t switch_; // the device's "switch" byte; the keyword cannot be a field name
    uint8_t window_no;
    uint8_t card_no;
    uint8_t priority;
    uint8_t ucintput_no : 4;
    uint8_t ucintput_type : 4;
    uint32_t start_x;
    uint32_t start_y;
    uint32_t width;
    uint32_t height;
    uint8_t change_source_window;
    uint8_t border_switch;
    uint16_t border_width;
    uint16_t border_height;
    uint8_t border_color;
    uint8_t window_flip;
    uint8_t window_scale;
    uint8_t mask_switch;
    uint32_t mask_top;
    uint32_t mask_bottom;
    uint32_t mask_left;
    uint32_t mask_right;
    uint8_t transparency_level;
};

// Window table (type 0): the 16-byte head at 0x13020000 and the windows the packet carried.
struct windows_data_t
{
    uint8_t ucwindow_max_count;
    uint8_t ucvalid_window_max_no;
    uint8_t ucmixed_source;
    uint8_t ucreserved[13];
    uint8_t ucwindow_count;
    window_data_t *windows; // ucwindow_count records, or null
};

// One window extension, 128 registers from 0x13022000 + 128 * index.
struct windowex_data_t
{
    uint8_t ucdisplay_mode;
    uint8_t ucreserved1[3];
    uint8_t ucshape_switch;
    uint8_t ucshape_id;
    uint8_t ucreserved2[16];
    uint8_t ucshadow_switch;
    uint32_t unshadow_start_x;
    uint32_t unshadow_start_y;
    uint32_t unshadow_width;
    uint32_t unshadow_height;
    uint8_t ucshadow_alpha;
    uint8_t ucshadow_red;
    uint8_t ucshadow_green;
    uint8_t ucshadow_blue;
    uint8_t ucshadow_edge_with;
    uint8_t ucreserved3[83];
    uint8_t ucwindow_no; // always the record's index in the table
};

// Window extension table (type 2).
struct windowexs_data_t
{
    uint8_t ucwindow_count;
    windowex_data_t *windowexs; // ucwindow_count records, or null
};

// One input's crop inside a window crop record.
struct input_crop_t
{
    uint8_t ucintput_no : 4;
    uint8_t ucintput_type : 4;
    uint8_t uccard_no;
    uint8_t uccrop_switch;
    uint16_t usstart_x;
    uint16_t usstart_y;
    uint16_t uswidth;
    uint16_t usheight;
    uint8_t ucreserved[5];
};

// The crops of one window: a 4-byte head and the input crop entries the packet carried.
struct window_crop_data_t
{
    uint8_t uccrop_switch;
    uint8_t ucwindow_no;
    uint8_t ucintput_no : 4;
    uint8_t ucintput_type : 4;
    uint8_t uccard_no;
    uint8_t uccrop_count;
    input_crop_t *input_crops; // uccrop_count entries, or null
};

// Window crop table (type 3). Of the 16-byte head only bytes 0 and 1 are kept;
// ucinput_max_count holds the number of input entries per window that was used.
struct windows_crop_data_t
{
    uint8_t ucwindow_max_count;
    uint8_t ucinput_max_count;
    uint8_t ucwindow_count;
    window_crop_data_t *crops; // ucwindow_count records, or null
};

#pragma pack(pop)

static_assert(sizeof(window_data_t) == 48, "window record is 48 bytes");
static_assert(sizeof(windowex_data_t) == 128, "window extension record is 128 bytes");
static_assert(sizeof(input_crop_t) == 16, "input crop entry is 16 bytes");

} // namespace ReplyParse
