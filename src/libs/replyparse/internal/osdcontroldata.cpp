/*
 * Parses packets of the OSD control tables into one record that holds either text items or picture
 * items, and prints or frees it. run picks the table from the packet's address and stores its kind
 * in uctype. Because pitem_list is untyped, releaseData and showData read uctype to learn which
 * item type the array has. uctype and uccount must therefore stay as run set them for as long as
 * the record lives.
 */
#include "internal/osdcontroldata.h"

#include "internal/fieldline.h"
#include "internal/itemwalk.h"

namespace ReplyParse {

using namespace Internal;

namespace {

// Decides the item type when allocating, freeing and printing; the other kinds share
// osd_control_data_t.
constexpr uint8_t kTextKind = 1;

struct OsdTable
{
    // Lowest address of the table; the table ends where the next higher one starts.
    uint32_t first;
    uint8_t kind;
};

// Tested from the highest start down.
constexpr OsdTable kOsdTables[] = {
    {0x13419000, 4},
    {0x13416000, 3},
    {0x13414000, kTextKind},
    {0x13411000, 0},
};

} // namespace

void *OsdControlData::run(const packet_header_t *header, QByteArray packet)
{
    const PacketData d = packetData(header, packet);
    if (!d.len)
        return nullptr;
    const OsdTable *table = nullptr;
    // The first match wins, so the descending order matters. Address 0x13414020 fails 0x13419000
    // and 0x13416000, then matches 0x13414000: kind 1, with r = 0x20 below. In ascending order
    // 0x13411000 would take it.
    for (const OsdTable &t : kOsdTables) {
        if (d.addr >= t.first) {
            table = &t;
            break;
        }
    }
    // Only an address below 0x13411000 gets here without a table.
    if (!table)
        return nullptr;

    auto *record = new osds_control_data_t;
    record->uctype = table->kind;
    const bool text = table->kind == kTextKind;
    const uint32_t size = text ? sizeof(text_control_data_t) : sizeof(osd_control_data_t);
    // These tables have no head, so the offset from the table start is also the offset from item
    // 0.
    const uint64_t r = d.addr - table->first;
    record->uccount = toCount8(itemsTouched(d.len, 0, r, size), "OsdControlData");
    if (text)
        record->pitem_list = allocItems<text_control_data_t>(record->uccount);
    else
        record->pitem_list = allocItems<osd_control_data_t>(record->uccount);
    // The index position is the last byte of an item, whichever of the two sizes applies.
    const ItemLayout layout{size, size, {IndexByte::AfterCopy, size - 1}};
    walkItems(bytesOf(record->pitem_list), layout, d.bytes, d.len, 0, r, record->uccount);
    return record;
}

void OsdControlData::releaseData(void *data)
{
    auto *record = static_cast<osds_control_data_t *>(data);
    if (!record)
        return;
    // delete[] needs the type the array was created with; on a void pointer it is undefined.
    if (record->uctype == kTextKind)
        delete[] static_cast<text_control_data_t *>(record->pitem_list);
    else
        delete[] static_cast<osd_control_data_t *>(record->pitem_list);
    delete record;
}

void OsdControlData::showData(osds_control_data_t *data)
{
    if (!data)
        return;
    FieldLine("OsdControlData::showData")("uccount", data->uccount)("uctype", data->uctype);
    for (int i = 0; i < data->uccount; ++i) {
        // The cast comes before adding i, because the step from item to item depends on the item
        // type.
        if (data->uctype == kTextKind)
            showData(static_cast<text_control_data_t *>(data->pitem_list) + i);
        else
            showData(static_cast<osd_control_data_t *>(data->pitem_list) + i);
    }
}

void OsdControlData::showData(text_control_data_t *data)
{
    if (!data)
        return;
    FieldLine("OsdControlData::showData text")("ucosd_no", data->ucosd_no)("ucswitch", data->ucswitch)(
        "ucpriority", data->ucpriority)("uctext_source", data->uctext_source)("uctext_id", data->uctext_id)(
        "ucscroll_type", data->ucscroll_type)("ucscroll_speed", data->ucscroll_speed)(
        "undisplay_x", data->undisplay_x)("undisplay_y", data->undisplay_y);
}

void OsdControlData::showData(osd_control_data_t *data)
{
    if (!data)
        return;
    FieldLine("OsdControlData::showData osd")("ucosd_no", data->ucosd_no)("ucswitch", data->ucswitch)(
        "ucpriority", data->ucpriority)("ucimage_source", data->ucimage_source)(
        "ucimage_id", data->ucimage_id)("ucblue_bri", data->ucblue_bri)("ucgreen_bri", data->ucgreen_bri)(
        "ucred_bri", data->ucred_bri)("uckeymode", data->uckeymode)("usblue_min", data->usblue_min)(
        "usblue_max", data->usblue_max)("usgreen_min", data->usgreen_min)("usgreen_max", data->usgreen_max)(
        "usred_min", data->usred_min)("usred_max", data->usred_max)("ucscroll_type", data->ucscroll_type)(
        "ucscroll_speed", data->ucscroll_speed)("undisplay_x", data->undisplay_x)(
        "undisplay_y", data->undisplay_y)("uccrop_switch", data->uccrop_switch)("uscrop_x", data->uscrop_x)(
        "uscrop_y", data->uscrop_y)("uscrop_width", data->uscrop_width)("uscrop_height", data->uscrop_height);
}

} // namespace ReplyParse
