/*
 * Turns packets of the input, output and window colour registers into heap records, and prints
 * such records for debugging. Each run() hands its block's base address, count layout and index
 * rule to parseColor, which sizes the list, fills it with 0xFF and lets walkItems copy the carried
 * registers over it. The caller owns the result and must pass it to releaseData of the same class,
 * since the void pointer no longer tells its type.
 */
#include "internal/colorparsers.h"

#include "internal/fieldline.h"
#include "internal/itemwalk.h"

namespace ReplyParse {

using namespace Internal;

namespace {

constexpr uint32_t kColorItemSize = 20;

// The colour blocks share one record shape: a count and a list of 20-byte items.
// `counted` blocks hold the device's item count at their first register.
template<class Record, class Item>
Record *parseColor(const PacketData &d, uint32_t base, bool counted, IndexByte index, const char *who)
{
    // An address below the base would wrap in the unsigned subtraction further down.
    if (!d.len || d.addr < base)
        return nullptr;
    auto *record = new Record;
    record->ucwindow_max_count = 0;
    record->pitem_list = nullptr;

    uint32_t p = 0;
    uint64_t r = 0;
    uint8_t count = 0;
    // Only a packet that starts at the count register gives the device's own count. It is kept
    // even when fewer items follow: the rest stay 0xFF, and a count of 0 leaves the list null.
    if (counted && d.addr == base) {
        count = d.bytes[0];
        p = 1;
    } else {
        // Without the count, the list starts at the first item touched, not at item 0. A 20-byte
        // window packet at 0x1305042E gives r = 46 - 1 = 45, byte 5 of item 2; 5 + 20 bytes reach
        // into two items, so count is 2 and list entry 0 holds item 2.
        r = d.addr - base - (counted ? 1 : 0);
        count = toCount8(itemsTouched(d.len, p, r, kColorItemSize), who);
    }
    record->ucwindow_max_count = count;
    record->pitem_list = allocItems<Item>(count);
    // The packet held nothing but the count register, so there is nothing to copy.
    if (p >= d.len)
        return record;
    // The stride has to match sizeof(Item), which the asserts beside the records hold at 20.
    const ItemLayout layout{kColorItemSize, kColorItemSize, index};
    walkItems(bytesOf(record->pitem_list), layout, d.bytes, d.len, p, r, count);
    return record;
}

template<class Record>
void releaseColor(void *data)
{
    auto *record = static_cast<Record *>(data);
    if (!record)
        return;
    delete[] record->pitem_list;
    delete record;
}

} // namespace

void *InputColorData::run(const packet_header_t *header, QByteArray packet)
{
    // Offset 11 is uccard_no: the index goes in first, and a byte carried by the packet replaces
    // it.
    return parseColor<inputs_color_t, input_color_t>(packetData(header, packet), 0x13050000, false,
                                                     {IndexByte::BeforeCopy, 11}, "InputColorData");
}

void InputColorData::releaseData(void *data) { releaseColor<inputs_color_t>(data); }

void InputColorData::showData(inputs_color_t *data)
{
    if (!data)
        return;
    FieldLine("InputColorData::showData")("ucwindow_max_count", data->ucwindow_max_count);
    for (int i = 0; i < data->ucwindow_max_count; ++i) {
        const input_color_t &c = data->pitem_list[i];
        // Fields that were not carried print as their 0xFF fill: 15 for the 4-bit ones, 255 for
        // bytes, 65535 for unsigned words and -1 for the signed hue.
        FieldLine("InputColorData::showData item")("ucintput_type", c.ucintput_type)(
            "ucintput_no", c.ucintput_no)("ucbright", c.ucbright)("uccontrast", c.uccontrast)(
            "ucshape", c.ucshape)("ucsaturation", c.ucsaturation)("ushue", c.ushue)("ucgamma", c.ucgamma)(
            "ucbright_red", c.ucbright_red)("ucbright_green", c.ucbright_green)(
            "ucbright_blue", c.ucbright_blue)("uccard_no", c.uccard_no)("ustemperature", c.ustemperature)(
            "uccontrast_red", c.uccontrast_red)("uccontrast_green", c.uccontrast_green)(
            "uccontrast_blue", c.uccontrast_blue)("usgamma", c.usgamma);
    }
}

void *OutputColorData::run(const packet_header_t *header, QByteArray packet)
{
    // No index is written here, so ucoutput_no stays 0xFF in an item whose first byte was not
    // carried.
    return parseColor<outputs_color_t, output_color_t>(packetData(header, packet), 0x13050200, true, {},
                                                       "OutputColorData");
}

void OutputColorData::releaseData(void *data) { releaseColor<outputs_color_t>(data); }

void OutputColorData::showData(outputs_color_t *data)
{
    if (!data)
        return;
    FieldLine("OutputColorData::showData")("ucwindow_max_count", data->ucwindow_max_count);
    for (int i = 0; i < data->ucwindow_max_count; ++i) {
        const output_color_t &c = data->pitem_list[i];
        FieldLine("OutputColorData::showData item")("ucoutput_no", c.ucoutput_no)("ucbright", c.ucbright)(
            "uccontrast", c.uccontrast)("ucshape", c.ucshape)("ucsaturation", c.ucsaturation)(
            "ushue", c.ushue)("ucgamma", c.ucgamma)("ucbright_red", c.ucbright_red)(
            "ucbright_green", c.ucbright_green)("ucbright_blue", c.ucbright_blue)("uccard_no", c.uccard_no)(
            "ustemperature", c.ustemperature)("uccontrast_red", c.uccontrast_red)(
            "uccontrast_green", c.uccontrast_green)("uccontrast_blue", c.uccontrast_blue)(
            "usgamma", c.usgamma);
    }
}

void *WindowColorData::run(const packet_header_t *header, QByteArray packet)
{
    return parseColor<windows_color_t, window_color_t>(packetData(header, packet), 0x13050400, true,
                                                       {IndexByte::BeforeCopy, 0}, "WindowColorData");
}

void WindowColorData::releaseData(void *data) { releaseColor<windows_color_t>(data); }

void WindowColorData::showData(windows_color_t *data)
{
    if (!data)
        return;
    FieldLine("WindowColorData::showData")("ucwindow_max_count", data->ucwindow_max_count);
    // The list is null only when the count is 0, and then the loop body never runs.
    for (int i = 0; i < data->ucwindow_max_count; ++i) {
        const window_color_t &c = data->pitem_list[i];
        FieldLine("WindowColorData::showData item")("ucwindow_no", c.ucwindow_no)("ucbright", c.ucbright)(
            "uccontrast", c.uccontrast)("ucshape", c.ucshape)("ucsaturation", c.ucsaturation)(
            "ushue", c.ushue)("ucgamma", c.ucgamma)("ucbright_red", c.ucbright_red)(
            "ucbright_green", c.ucbright_green)("ucbright_blue", c.ucbright_blue)(
            "ustemperature", c.ustemperature)("uccontrast_red", c.uccontrast_red)(
            "uccontrast_green", c.uccontrast_green)("uccontrast_blue", c.uccontrast_blue)(
            "ucmonochroma_switch", c.ucmonochroma_switch)("uccolorInvert_switch", c.uccolorInvert_switch)(
            "usgamma", c.usgamma);
    }
}

} // namespace ReplyParse
