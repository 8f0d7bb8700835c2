#pragma once

#include "datatypes.h"

// Records of the multiview (MVR) and auxiliary-output (AUX) blocks: a head image and
// the items the packet carried. Packed, little-endian, 0xFF where not carried.

namespace ReplyParse {

#pragma pack(push, 1)

// One multiview window, 47 registers from 0x13042021 + 47 * index.
struct mvr_window_t
{
    uint8_t uc_interface_code;
    uint8_t uc_subcard_no;
    uint8_t uc_slot_no;
    uint8_t ucreserved1[12];
    uint32_t un_start_x;
    uint32_t un_start_y;
    uint32_t un_width;
    uint32_t un_height;
    uint8_t ucreserved2[15];
    uint8_t uc_mvr_window_no; // the item's index in the table where the packet did not carry it
};

// Multiview parameters (type 17): the 33-byte head at 0x13042000 and the windows.
struct mvr_param_t
{
    uint8_t uc_mvr_mode_set;
    uint8_t uc_interface_code;
    uint8_t uc_sub_card_no;
    uint8_t uc_slot_no;
    uint8_t uc_select_mark_object;
    uint8_t uc_mark_object_type;
    uint8_t uc_mark_object_id;
    uint8_t ucreserved1[9];
    uint8_t uc_mvr_valid_window_count;
    uint8_t ucreserved2[14];
    uint8_t uc_mvr_window_count; // number of items in the list
    uint8_t uc_mvr_window_type;
    mvr_window_t *pitem_list; // or null
};

// One auxiliary output layer, 48 registers from 0x13600010 + 48 * index.
struct aux_param_t
{
    uint8_t uc_switch;
    uint8_t uc_aux_id;
    uint8_t uc_group_no;
    uint8_t uc_priority;
    uint8_t ucinput_no : 4;
    uint8_t ucinput_type : 4;
    uint32_t uc_start_x; // 32 bits, despite the prefix
    uint32_t uc_start_y;
    uint32_t uc_width;
    uint32_t uc_height;
    uint8_t ucreserved[27];
};

// Auxiliary outputs (type 18): the 16-byte head at 0x13600000 and the layers.
struct auxs_param_t
{
    uint8_t uc_total_count;
    uint8_t uc_valid_count;
    uint8_t ucreserved[13];
    uint8_t uc_aux_count;    // number of items in the list
    aux_param_t *pitem_list; // or null
};

#pragma pack(pop)

static_assert(sizeof(mvr_window_t) == 47, "multiview window item is 47 bytes");
static_assert(sizeof(aux_param_t) == 48, "AUX item is 48 bytes");

} // namespace ReplyParse
