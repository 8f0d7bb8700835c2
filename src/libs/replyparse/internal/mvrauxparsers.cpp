/*
 * Turns reply packets from two register blocks into heap records made of a fixed head and a
 * counted item array, and prints or frees those records. Both run methods go through
 * parseHeadTable, which a constant HeadTable steers with the block's base address, sizes and index
 * position. A non-null result is an untyped pointer that has to go back to releaseData of the same
 * class, where the cast restores its type. showData walks the items by the count stored in the
 * head, so that count and the array length must stay equal.
 */
#include "internal/mvrauxparsers.h"

#include "internal/fieldline.h"
#include "internal/itemwalk.h"

#include <cstddef>

namespace ReplyParse {

using namespace Internal;

namespace {

// A block of a head image followed by a table, whose head holds the item count.
struct HeadTable
{
    uint32_t base;
    uint32_t headSize;
    // Offset of the count within the head, not a count itself; a single byte is written there.
    uint32_t countByte;
    uint32_t itemSize;
    IndexByte index;
};

// The head ends at the offset of pitem_list, so filling or placing head bytes stays clear of the
// pointer.
constexpr HeadTable kMvr{0x13042000, offsetof(mvr_param_t, pitem_list), offsetof(mvr_param_t, uc_mvr_window_count),
                         sizeof(mvr_window_t), {IndexByte::BeforeCopy, offsetof(mvr_window_t, uc_mvr_window_no)}};
constexpr HeadTable kAux{0x13600000, offsetof(auxs_param_t, pitem_list), offsetof(auxs_param_t, uc_aux_count),
                         sizeof(aux_param_t), {}};

template<class Record, class Item>
Record *parseHeadTable(const PacketData &d, const HeadTable &block, const char *who)
{
    // An address below the base has no offset in the block, and the unsigned difference would wrap
    // to a huge value.
    if (!d.len || d.addr < block.base)
        return nullptr;
    auto *record = new Record;
    uint8_t *head = bytesOf(record);
    // Head registers that the packet does not carry read as 0xFF. The count and the pointer are
    // set after the fill, because 0xFF would be a false count.
    std::memset(head, 0xFF, block.headSize);
    head[block.countByte] = 0;
    record->pitem_list = nullptr;

    // The count byte always says how many items the list holds, so receivers can walk
    // the list by it: a packet that ends in the head has none, whatever the device's
    // byte there says.
    const WalkStart start = placeHead(head, block.headSize, block.base, d);
    if (start.endsInHead) {
        head[block.countByte] = 0;
        return record;
    }
    // The count is narrowed to 8 bits once, and that same value sizes the array, bounds the walk
    // and goes into the head.
    const uint8_t count = toCount8(itemsTouched(d.len, start.p, start.r, block.itemSize), who);
    head[block.countByte] = count;
    record->pitem_list = allocItems<Item>(count);
    const ItemLayout layout{block.itemSize, block.itemSize, block.index};
    walkItems(bytesOf(record->pitem_list), layout, d.bytes, d.len, start.p, start.r, count);
    return record;
}

// Record must be the type the parser allocated, since the void pointer carries none. The list goes
// first because its pointer lives in the record; null is accepted.
template<class Record>
void releaseList(void *data)
{
    auto *record = static_cast<Record *>(data);
    if (!record)
        return;
    delete[] record->pitem_list;
    delete record;
}

} // namespace

void *MvrParamData::run(const packet_header_t *header, QByteArray packet)
{
    return parseHeadTable<mvr_param_t, mvr_window_t>(packetData(header, packet), kMvr, "MvrParamData");
}

void MvrParamData::releaseData(void *data) { releaseList<mvr_param_t>(data); }

void MvrParamData::showData(mvr_param_t *data)
{
    if (!data)
        return;
    FieldLine("MvrParamData::showData")("uc_mvr_mode_set", data->uc_mvr_mode_set)(
        "uc_interface_code", data->uc_interface_code)("uc_sub_card_no", data->uc_sub_card_no)(
        "uc_slot_no", data->uc_slot_no)("uc_select_mark_object", data->uc_select_mark_object)(
        "uc_mark_object_type", data->uc_mark_object_type)("uc_mark_object_id", data->uc_mark_object_id)(
        "ucwindow_valid_count", data->uc_mvr_valid_window_count)(
        "uc_mvr_valid_window_count", data->uc_mvr_valid_window_count)(
        "uc_mvr_window_count", data->uc_mvr_window_count)("uc_mvr_window_type", data->uc_mvr_window_type);
    // A record that ended in its head has a null pitem_list but also a zero count, so the list is
    // not touched.
    for (int i = 0; i < data->uc_mvr_window_count; ++i) {
        const mvr_window_t &w = data->pitem_list[i];
        FieldLine("MvrParamData::showData window")("uc_interface_code", w.uc_interface_code)(
            "uc_subcard_no", w.uc_subcard_no)("uc_slot_no", w.uc_slot_no)("un_start_x", w.un_start_x)(
            "un_start_y", w.un_start_y)("un_width", w.un_width)("un_height", w.un_height)(
            "uc_mvr_window_no", w.uc_mvr_window_no);
    }
}

void *AuxData::run(const packet_header_t *header, QByteArray packet)
{
    return parseHeadTable<auxs_param_t, aux_param_t>(packetData(header, packet), kAux, "AuxData");
}

void AuxData::releaseData(void *data) { releaseList<auxs_param_t>(data); }

void AuxData::showData(auxs_param_t *data)
{
    if (!data)
        return;
    FieldLine("AuxData::showData")("uc_total_count", data->uc_total_count)(
        "uc_valid_count", data->uc_valid_count)("uc_aux_count", data->uc_aux_count);
    for (int i = 0; i < data->uc_aux_count; ++i) {
        const aux_param_t &a = data->pitem_list[i];
        FieldLine("AuxData::showData item")("uc_switch", a.uc_switch)("uc_aux_id", a.uc_aux_id)(
            "uc_group_no", a.uc_group_no)("uc_priority", a.uc_priority)("ucinput_no", a.ucinput_no)(
            "ucinput_type", a.ucinput_type)("uc_start_x", a.uc_start_x)("uc_start_y", a.uc_start_y)(
            "uc_width", a.uc_width)("uc_height", a.uc_height);
    }
}

} // namespace ReplyParse
