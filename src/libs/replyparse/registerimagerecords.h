#pragma once

#include "datatypes.h"

// Fixed-size records that are byte images of small register blocks: byte N of a
// structure is the register at the block's base plus N (0xFF where the packet did not
// reach). Packed, little-endian, read in place.

namespace ReplyParse {

#pragma pack(push, 1)

// Resolution of one input (type 4), registers 0x13014200 to 0x13014207.
struct input_resolution_data_t
{
    uint8_t ucintput_no : 4;
    uint8_t ucintput_type : 4;
    uint8_t uccard_no;
    uint16_t ushori_width;
    uint16_t usvert_width;
    uint16_t usframe_count;
};

// Output resolution (type 6), registers from 0x13040000.
struct output_resolution_data_t
{
    uint8_t ucresolution_type;
    uint8_t ucresolution_no;
    uint8_t ucframe_no;
    uint16_t ushori_width;
    uint16_t usvert_width;
    uint16_t usframe_count;
};

// Preset load, save and clear state of the preview and program buses (type 8),
// registers from 0x13510100.
struct preset_control_data_t
{
    uint8_t ucpvw_load_id;
    uint8_t ucpgm_load_id;
    uint8_t ucpvw_save_id;
    uint8_t ucpgm_save_id;
    uint8_t ucclear_type;
    uint8_t ucclear_id;
};

// The older form of the preset control state (type 9), registers from 0x13109000.
struct preset_control_data1_1_t
{
    uint8_t ucpvw_load_id;
    uint8_t ucpgm_load_id;
    uint8_t ucpvw_save_id;
    uint8_t ucpgm_save_id;
    uint8_t ucreserved1[12];
    uint8_t ucclear_type;
    uint8_t ucclear_id;
    uint8_t ucreserved2;
};

// Device-wide state (type 13), the 150 registers from 0x13000000.
struct global_data_t
{
    uint8_t ucfpga_state;
    uint8_t ucchannel_effect;
    uint16_t uschannel_switch_time;
    uint8_t ucdisplay_mode;
    uint8_t uctest_pattern;
    uint16_t usip1;
    uint16_t usip2;
    uint16_t usip3;
    uint16_t usip4;
    uint16_t usmask1;
    uint16_t usmask2;
    uint16_t usmask3;
    uint16_t usmask4;
    uint8_t usgateway1; // one byte each, despite the prefix
    uint8_t usgateway2;
    uint8_t usgateway3;
    uint8_t usgateway4;
    uint8_t ucreserved1[4];
    uint8_t ucinput_logon;
    uint8_t ucosd_switch;
    uint8_t uccurrent_preset_id;
    uint8_t ucreserved2[9];
    uint8_t ucsync_switch;
    uint8_t ucsync_signal;
    uint8_t ucsystem_mode;
    uint8_t uctake_cmd;
    uint8_t ucmanual_take_level;
    uint8_t uctake_effect;
    uint16_t ustake_switch_time;
    uint8_t ucreserved3[18];
    uint8_t uctest_bright;
    uint8_t uctest_space;
    uint8_t uctest_speed;
    uint8_t ucreserved4[11];
    uint8_t ucedit_preset_flag;
    uint8_t ucoutput_band_width_mode;
    uint8_t ucSwapEnable;
    uint8_t ucdevice_splicing_mode;
    uint8_t arsplicing_name[64]; // as the device stores it
};

// Validity flag of one window (type 16).
struct widow_valid_t
{
    uint8_t ucwindow_no; // 0 to 15, counted from register 0x1302FFF0
    uint8_t ucvalid_window;
};

#pragma pack(pop)

static_assert(sizeof(input_resolution_data_t) == 8, "input resolution image is 8 bytes");
static_assert(sizeof(output_resolution_data_t) == 9, "output resolution image is 9 bytes");
static_assert(sizeof(preset_control_data_t) == 6, "preset control image is 6 bytes");
static_assert(sizeof(preset_control_data1_1_t) == 19, "old preset control image is 19 bytes");
static_assert(sizeof(global_data_t) == 150, "global image is 150 bytes");
static_assert(sizeof(widow_valid_t) == 2, "window validity record is 2 bytes");

} // namespace ReplyParse
