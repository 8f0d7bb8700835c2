#pragma once

#include "datatypes.h"

// Records of the colour (image quality) blocks: a count and the 20-byte items the
// packet carried, in packet order. Packed, little-endian, 0xFF where not carried.

namespace ReplyParse {

#pragma pack(push, 1)

// Colour of one input, 20 registers from 0x13050000 + 20 * index.
struct input_color_t
{
    uint8_t ucintput_no : 4;
    uint8_t ucintput_type : 4;
    uint8_t ucbright;
    uint8_t uccontrast;
    uint8_t ucshape;
    uint8_t ucsaturation;
    int16_t ushue;
    uint8_t ucgamma;
    uint8_t ucbright_red;
    uint8_t ucbright_green;
    uint8_t ucbright_blue;
    uint8_t uccard_no; // the item's index in the block where the packet did not carry it
    uint16_t ustemperature;
    uint8_t uccontrast_red;
    uint8_t uccontrast_green;
    uint8_t uccontrast_blue;
    uint16_t usgamma;
    uint8_t ucreserved;
};

// Colour of one output, 20 registers from 0x13050201 + 20 * index.
struct output_color_t
{
    uint8_t ucoutput_no;
    uint8_t ucbright;
    uint8_t uccontrast;
    uint8_t ucshape;
    uint8_t ucsaturation;
    int16_t ushue;
    uint8_t ucgamma;
    uint8_t ucbright_red;
    uint8_t ucbright_green;
    uint8_t ucbright_blue;
    uint8_t uccard_no;
    uint16_t ustemperature;
    uint8_t uccontrast_red;
    uint8_t uccontrast_green;
    uint8_t uccontrast_blue;
    uint16_t usgamma;
    uint8_t ucreserved;
};

// Colour of one window, 20 registers from 0x13050401 + 20 * index.
struct window_color_t
{
    uint8_t ucwindow_no; // the item's index in the block where the packet did not carry it
    uint8_t ucbright;
    uint8_t uccontrast;
    uint8_t ucshape;
    uint8_t ucsaturation;
    int16_t ushue;
    uint8_t ucgamma;
    uint8_t ucbright_red;
    uint8_t ucbright_green;
    uint8_t ucbright_blue;
    uint16_t ustemperature;
    uint8_t uccontrast_red;
    uint8_t uccontrast_green;
    uint8_t uccontrast_blue;
    uint8_t ucmonochroma_switch;
    uint8_t uccolorInvert_switch;
    uint16_t usgamma;
};

// Input colour block (type 10).
struct inputs_color_t
{
    uint8_t ucwindow_max_count; // number of items in the list
    input_color_t *pitem_list;  // or null
};

// Output colour block (type 11).
struct outputs_color_t
{
    uint8_t ucwindow_max_count;
    output_color_t *pitem_list;
};

// Window colour block (type 12).
struct windows_color_t
{
    uint8_t ucwindow_max_count;
    window_color_t *pitem_list;
};

#pragma pack(pop)

static_assert(sizeof(input_color_t) == 20, "input colour item is 20 bytes");
static_assert(sizeof(output_color_t) == 20, "output colour item is 20 bytes");
static_assert(sizeof(window_color_t) == 20, "window colour item is 20 bytes");

} // namespace ReplyParse
