#pragma once

#include "datatypes.h"

// Records of the input information, window clone and screen tables. Packed,
// little-endian, 0xFF where not carried.

namespace ReplyParse {

#pragma pack(push, 1)

// Timing of one input, 32 registers from 0x13010001 + 32 * index.
struct input_info_t
{
    uint8_t ucintput_no : 4;
    uint8_t ucintput_type : 4;
    uint8_t ucsource_interlaced;
    uint8_t ucsource_timing_stat;
    uint16_t usactive_width;
    uint16_t usactive_height;
    uint16_t usframerate_count;
    uint16_t usH_total;
    uint16_t usV_total;
    uint16_t usH_sync_pulse;
    uint16_t usV_sync_pulse;
    uint16_t usH_back_proch;
    uint16_t usV_back_proch;
    uint8_t uccard_no; // the item's index in the table where the packet did not carry it
    uint8_t ucreserved[10];
};

// Input information (type 5).
struct input_info_data_t
{
    int32_t nblock_count;     // the block's count byte, sign-widened, when the packet starts at it; else -1
    uint32_t uncount;         // number of items in the list
    input_info_t *pitem_list; // or null
};

// One window clone, 32 registers from 0x13021001 + 32 * index.
struct windoclone_data_t
{
    uint8_t ucclone_window_no;
    uint8_t ucclone_window_model;
    uint8_t ucclone_window_priority;
    int32_t uiwindow_start_x;
    int32_t uiwindow_start_y;
    uint32_t unwindow_width;
    uint32_t unwindow_height;
    uint8_t ucreserved[13];
};

// Window clones (type 1).
struct windowclones_data_t
{
    uint8_t ucwindow_count;        // number of items in the list
    uint8_t uccurrent_clone_count; // the block's count byte when the packet starts at it; else 0
    windoclone_data_t *pitem_list; // or null
};

// Placement of one output: its 12 registers from 0x13030010 + 12 * index and its number.
struct output_info_t
{
    uint32_t unoutput_x;
    uint32_t unoutput_y;
    uint16_t unoutput_width; // 16 bits, despite the prefix
    uint16_t unoutput_height;
    uint8_t ucoutput_no; // always the output's number in the table
};

// Screen (type 7): the 16-byte head at 0x13030000 and the outputs the packet carried.
struct screen_data_t
{
    uint8_t ucreserved1;
    uint8_t ucscreen_row;
    uint8_t ucscreen_col;
    uint8_t ucscreen_map_switch;
    uint8_t ucscreen1_map_id;
    uint8_t ucscreen2_map_id;
    uint8_t ucscreen3_map_id;
    uint8_t ucscreen4_map_id;
    uint8_t ucreserved2[8];
    uint8_t ucoutput_count;    // number of items in the list
    output_info_t *pitem_list; // or null
};

#pragma pack(pop)

static_assert(sizeof(input_info_t) == 32, "input information item is 32 bytes");
static_assert(sizeof(windoclone_data_t) == 32, "window clone item is 32 bytes");
static_assert(sizeof(output_info_t) == 13, "output item is 13 bytes");

} // namespace ReplyParse
