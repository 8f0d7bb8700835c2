#pragma once

#include "datatypes.h"

// Records of the OSD control tables: picture items (kinds 0, 3 and 4) and text items
// (kind 1). Packed, little-endian, 0xFF where not carried.

namespace ReplyParse {

#pragma pack(push, 1)

// One picture OSD item, 64 registers.
struct osd_control_data_t
{
    uint8_t ucswitch;
    uint8_t ucpriority;
    uint8_t ucimage_source;
    uint8_t ucimage_id;
    uint8_t ucblue_bri;
    uint8_t ucgreen_bri;
    uint8_t ucred_bri;
    uint8_t ucreserved1[2];
    uint8_t uckeymode;
    uint16_t usblue_min;
    uint16_t usblue_max;
    uint16_t usgreen_min;
    uint16_t usgreen_max;
    uint16_t usred_min;
    uint16_t usred_max;
    uint8_t ucscroll_type;
    uint8_t ucscroll_speed;
    uint8_t ucreserved2[8];
    uint32_t undisplay_x;
    uint32_t undisplay_y;
    uint8_t ucreserved3[8];
    uint8_t uccrop_switch;
    uint16_t uscrop_x;
    uint16_t uscrop_y;
    uint16_t uscrop_width;
    uint16_t uscrop_height;
    uint8_t ucreserved4[6];
    uint8_t ucosd_no; // always the item's number in its table
};

// One text OSD item, 48 registers.
struct text_control_data_t
{
    uint8_t ucswitch;
    uint8_t ucpriority;
    uint8_t uctext_source;
    uint8_t uctext_id;
    uint8_t ucscroll_type;
    uint8_t ucscroll_speed;
    uint8_t ucreserved1[10];
    uint32_t undisplay_x;
    uint32_t undisplay_y;
    uint8_t ucreserved2[23];
    uint8_t ucosd_no; // always the item's number in its table
};

// OSD control (type 14): the kind of the packet's table and its items.
struct osds_control_data_t
{
    uint8_t uctype;   // 0, 1, 3 or 4
    uint8_t uccount;  // number of items in the list
    void *pitem_list; // text_control_data_t items when uctype is 1, else osd_control_data_t; or null
};

#pragma pack(pop)

static_assert(sizeof(osd_control_data_t) == 64, "picture OSD item is 64 bytes");
static_assert(sizeof(text_control_data_t) == 48, "text OSD item is 48 bytes");

} // namespace ReplyParse
