/*
 * Parses three register tables, for inputs, window clones and screen outputs, into records with a
 * counted pitem_list, and prints or frees them. Each run works out two positions: p, the first
 * data byte that belongs to an item, and r, that byte's offset from the start of item 0. From
 * these it sizes the list, allocates it and lets walkItems spread the bytes over the items. The
 * input and clone tables start with one count register that run handles itself, while the screen
 * table has a 16-byte head that goes through placeHead. The stored count is the length of the
 * list, which showData relies on.
 */
#include "internal/tableparsers.h"

#include "internal/fieldline.h"
#include "internal/itemwalk.h"

namespace ReplyParse {

using namespace Internal;

namespace {

constexpr uint32_t kInputInfoBase = 0x13010000;
constexpr uint32_t kInputInfoSize = sizeof(input_info_t);

constexpr uint32_t kCloneBase = 0x13021000;
constexpr uint32_t kCloneSize = sizeof(windoclone_data_t);

constexpr uint32_t kScreenBase = 0x13030000;
// Bytes of screen_data_t that are filled and placed as the head image.
constexpr uint32_t kScreenHeadSize = 16;
// Registers per output in the packet; output_info_t is larger, since it also holds the output
// number behind them.
constexpr uint32_t kOutputRegisters = 12;

// Frees the list before the record that points to it. A null list is fine for delete[], so records
// without items need no special case.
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

void *InputInfoData::run(const packet_header_t *header, QByteArray packet)
{
    qDebug() << "InputInfoData::run";
    const PacketData d = packetData(header, packet);
    if (!d.len || d.addr < kInputInfoBase)
        return nullptr;

    auto *record = new input_info_data_t;
    // -1 stands for a count register that was not in the packet.
    record->nblock_count = -1;
    record->uncount = 0;
    record->pitem_list = nullptr;

    // A packet that starts on the count register has its first item byte at p = 1, and r = 0.
    // Otherwise all its bytes are item bytes and r skips the count register: 0x13010021 gives r =
    // 0x21 - 1 = 32, the first register of input 1.
    uint32_t p = 0;
    uint64_t r = 0;
    if (d.addr == kInputInfoBase) {
        // The byte is read as signed, so 0xFF also shows as -1 and values from 0x80 up are
        // negative.
        record->nblock_count = int8_t(d.bytes[0]);
        p = 1;
    } else {
        r = d.addr - kInputInfoBase - 1;
    }
    qDebug() << "InputInfoData::run pheader->usdata_len" << d.len << "input_data_len" << kInputInfoSize;

    // The count is kept at full width here, without the narrowing to 8 bits that the clone and
    // screen parsers apply.
    record->uncount = itemsTouched(d.len, p, r, kInputInfoSize);
    record->pitem_list = allocItems<input_info_t>(record->uncount);
    // A packet with nothing but the count register has no item bytes left to walk.
    if (p >= d.len)
        return record;
    const ItemLayout layout{kInputInfoSize, kInputInfoSize, {IndexByte::BeforeCopy, 21}};
    walkItems(bytesOf(record->pitem_list), layout, d.bytes, d.len, p, r, record->uncount);
    return record;
}

void InputInfoData::releaseData(void *data)
{
    qDebug() << "InputInfoData::releaseData";
    // Tested here although releaseList accepts null, so the closing message appears only after a
    // real release.
    if (!data)
        return;
    releaseList<input_info_data_t>(data);
    qDebug() << "InputInfoData::releaseData end";
}

void InputInfoData::showData(input_info_data_t *data)
{
    if (!data)
        return;
    FieldLine("InputInfoData::showData")("nblock_count", data->nblock_count)(
        "InputInfoData::showData uncount", data->uncount);
    for (uint32_t i = 0; i < data->uncount; ++i) {
        const input_info_t &in = data->pitem_list[i];
        FieldLine("InputInfoData::showData item")("ucintput_type", in.ucintput_type)(
            "ucintput_no", in.ucintput_no)("ucsource_interlaced", in.ucsource_interlaced)(
            "ucsource_timing_stat", in.ucsource_timing_stat)("usactive_width", in.usactive_width)(
            "usactive_height", in.usactive_height)("usframerate_count", in.usframerate_count)(
            "usH_total", in.usH_total)("usV_total", in.usV_total)("usH_sync_pulse", in.usH_sync_pulse)(
            "usV_sync_pulse", in.usV_sync_pulse)("usH_back_proch", in.usH_back_proch)(
            "usV_back_proch", in.usV_back_proch)("uccard_no", in.uccard_no);
    }
}

void *WindowCloneData::run(const packet_header_t *header, QByteArray packet)
{
    const PacketData d = packetData(header, packet);
    if (!d.len || d.addr < kCloneBase)
        return nullptr;

    auto *record = new windowclones_data_t;
    record->ucwindow_count = 0;
    // Stays 0 when the packet starts behind the count register, so 0 can mean either no clones or
    // not sent.
    record->uccurrent_clone_count = 0;
    record->pitem_list = nullptr;

    uint32_t p = 0;
    uint64_t r = 0;
    // Same split as for the inputs: 0x13021000 carries the count in byte 0, while 0x13021001 is
    // already the first register of clone 0, with r = 0.
    if (d.addr == kCloneBase) {
        record->uccurrent_clone_count = d.bytes[0];
        p = 1;
    } else {
        r = d.addr - kCloneBase - 1;
    }
    // This is the length of the list, taken from the packet's extent. The device's own count stays
    // apart in uccurrent_clone_count, and the two can differ.
    record->ucwindow_count = toCount8(itemsTouched(d.len, p, r, kCloneSize), "WindowCloneData");
    record->pitem_list = allocItems<windoclone_data_t>(record->ucwindow_count);
    const ItemLayout layout{kCloneSize, kCloneSize, {}};
    walkItems(bytesOf(record->pitem_list), layout, d.bytes, d.len, p, r, record->ucwindow_count);
    return record;
}

void WindowCloneData::releaseData(void *data) { releaseList<windowclones_data_t>(data); }

void WindowCloneData::showData(windowclones_data_t *data)
{
    if (!data)
        return;
    FieldLine("WindowCloneData::showData")("ucwindow_count", data->ucwindow_count)(
        "uccurrent_clone_count", data->uccurrent_clone_count);
    for (int i = 0; i < data->ucwindow_count; ++i) {
        const windoclone_data_t &c = data->pitem_list[i];
        FieldLine("WindowCloneData::showData item")("ucclone_window_no", c.ucclone_window_no)(
            "ucclone_window_model", c.ucclone_window_model)("ucclone_window_priority", c.ucclone_window_priority)(
            "uiwindow_start_x", c.uiwindow_start_x)("uiwindow_start_y", c.uiwindow_start_y)(
            "unwindow_width", c.unwindow_width)("unwindow_height", c.unwindow_height);
    }
}

void *ScreenData::run(const packet_header_t *header, QByteArray packet)
{
    qDebug() << "ScreenData::run";
    const PacketData d = packetData(header, packet);
    if (!d.len || d.addr < kScreenBase)
        return nullptr;

    auto *record = new screen_data_t;
    // The count and the pointer are assigned after the fill so that it cannot overwrite them.
    std::memset(static_cast<void *>(record), 0xFF, kScreenHeadSize);
    record->ucoutput_count = 0;
    record->pitem_list = nullptr;

    const WalkStart start = placeHead(bytesOf(record), kScreenHeadSize, kScreenBase, d);
    // The packet held head registers only, so the record goes out with a zero count and a null
    // list.
    if (start.endsInHead)
        return record;
    // Items are counted in steps of 12 registers, as the packet lays them out, but stored in steps
    // of sizeof(output_info_t). Data from 0x13030010 with 24 bytes covers outputs 0 and 1.
    record->ucoutput_count = toCount8(itemsTouched(d.len, start.p, start.r, kOutputRegisters), "ScreenData");
    record->pitem_list = allocItems<output_info_t>(record->ucoutput_count);
    // The output number sits after the 12 copied registers, so it always holds the index.
    const ItemLayout layout{kOutputRegisters, sizeof(output_info_t), {IndexByte::BeforeCopy, kOutputRegisters}};
    walkItems(bytesOf(record->pitem_list), layout, d.bytes, d.len, start.p, start.r, record->ucoutput_count);
    return record;
}

void ScreenData::releaseData(void *data) { releaseList<screen_data_t>(data); }

void ScreenData::showData(screen_data_t *data)
{
    if (!data)
        return;
    FieldLine("ScreenData::showData")("ucscreen_row", data->ucscreen_row)("ucscreen_col", data->ucscreen_col)(
        "ucscreen_map_switch", data->ucscreen_map_switch)("ucscreen1_map_id", data->ucscreen1_map_id)(
        "ucscreen2_map_id", data->ucscreen2_map_id)("ucscreen3_map_id", data->ucscreen3_map_id)(
        "ucscreen4_map_id", data->ucscreen4_map_id)("ucoutput_count", data->ucoutput_count);
    // unIndex is the position in the list, while ucoutput_no is the number stored in the item.
    for (int i = 0; i < data->ucoutput_count; ++i) {
        const output_info_t &o = data->pitem_list[i];
        FieldLine("ScreenData::showData item")("unIndex", i)("unoutput_x", o.unoutput_x)(
            "unoutput_y", o.unoutput_y)("unoutput_width", o.unoutput_width)(
            "unoutput_height", o.unoutput_height)("ucoutput_no", o.ucoutput_no);
    }
}

} // namespace ReplyParse
