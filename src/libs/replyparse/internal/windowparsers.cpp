/*
 * Parses the window, extended window and window crop tables into heap records, and prints or frees
 * them. WindowData has a head before its items and WindowExData has none, but both then size a
 * flat array and fill it with walkItems. WindowCropData is nested: its run cuts the packet into
 * one slice per window, and praseCropData splits each slice into a short record head and a list of
 * input crops. The size of a crop record depends on the maximum input count, so run has to settle
 * that number before it can place any byte behind the head. Each releaseData frees the inner
 * arrays before the record that points to them.
 */
#include "internal/windowparsers.h"

#include "internal/fieldline.h"
#include "internal/itemwalk.h"

namespace ReplyParse {

using namespace Internal;

namespace {

constexpr uint32_t kWindowBase = 0x13020000;
constexpr uint32_t kWindowHeadSize = 16;
constexpr uint32_t kWindowSize = sizeof(window_data_t);

constexpr uint32_t kWindowExBase = 0x13022000;
constexpr uint32_t kWindowExSize = sizeof(windowex_data_t);

constexpr uint32_t kCropBase = 0x13024000;
constexpr uint32_t kCropHeadSize = 16;
// Bytes at the start of each window's crop record that come before its input entries.
constexpr uint32_t kCropRecordHeadSize = 4;
constexpr uint32_t kCropEntrySize = sizeof(input_crop_t);

// Must run on each new crop record before praseCropData or releaseData sees it, since both call
// delete[] on input_crops and an unset pointer there would be undefined behaviour.
void resetCropRecord(window_crop_data_t *record)
{
    std::memset(static_cast<void *>(record), 0xFF, kCropRecordHeadSize);
    record->uccrop_count = 0;
    record->input_crops = nullptr;
}

} // namespace

void *WindowData::run(const packet_header_t *header, QByteArray packet)
{
    const PacketData d = packetData(header, packet);
    // Below the base the unsigned offset into the block would wrap.
    if (!d.len || d.addr < kWindowBase)
        return nullptr;

    auto *record = new windows_data_t;
    // Head registers missing from the packet read as 0xFF; the count and the pointer are then set
    // apart, as they must be valid even when the packet ends in the head.
    std::memset(static_cast<void *>(record), 0xFF, kWindowHeadSize);
    record->ucwindow_count = 0;
    record->windows = nullptr;

    const WalkStart start = placeHead(bytesOf(record), kWindowHeadSize, kWindowBase, d);
    if (start.endsInHead)
        return record;

    // One narrowed value serves as stored count, array length and walk limit, so a later loop by
    // ucwindow_count stays inside the array.
    const uint8_t count = toCount8(itemsTouched(d.len, start.p, start.r, kWindowSize), "WindowData");
    record->ucwindow_count = count;
    record->windows = allocItems<window_data_t>(count);
    const ItemLayout layout{kWindowSize, kWindowSize, {IndexByte::BeforeCopy, 1}};
    walkItems(bytesOf(record->windows), layout, d.bytes, d.len, start.p, start.r, count);
    return record;
}

void WindowData::releaseData(void *data)
{
    auto *record = static_cast<windows_data_t *>(data);
    if (!record)
        return;
    // windows is null when the packet ended in the head, which delete[] accepts.
    delete[] record->windows;
    delete record;
}

void WindowData::showData(windows_data_t *data)
{
    if (!data)
        return;
    FieldLine("WindowData::showData")("ucwindow_max_count", data->ucwindow_max_count)(
        "ucvalid_window_max_no", data->ucvalid_window_max_no)("ucmixed_source", data->ucmixed_source)(
        "ucwindow_count", data->ucwindow_count);
    for (int i = 0; i < data->ucwindow_count; ++i) {
        const window_data_t &w = data->windows[i];
        FieldLine("WindowData::showData window")("switch", w.switch_)("window_no", w.window_no)(
            "card_no", w.card_no)("priority", w.priority)("ucintput_type", w.ucintput_type)(
            "ucintput_no", w.ucintput_no)("start_x", w.start_x)("start_y", w.start_y)("width", w.width)(
            "height", w.height)("change_source_window", w.change_source_window)(
            "border_switch", w.border_switch)("border_width", w.border_width)(
            "border_height", w.border_height)("border_color", w.border_color)(
            "window_flip", w.window_flip)("window_scale", w.window_scale)("mask_switch", w.mask_switch)(
            "mask_top", w.mask_top)("mask_bottom", w.mask_bottom)("mask_left", w.mask_left)(
            "mask_right", w.mask_right)("transparency_level", w.transparency_level);
    }
}

void *WindowExData::run(const packet_header_t *header, QByteArray packet)
{
    const PacketData d = packetData(header, packet);
    if (!d.len || d.addr < kWindowExBase)
        return nullptr;

    // There is no head, so the address offset is the offset from window 0 and the walk starts at
    // data byte 0.
    const uint64_t r = d.addr - kWindowExBase;
    auto *record = new windowexs_data_t;
    record->ucwindow_count = toCount8(itemsTouched(d.len, 0, r, kWindowExSize), "WindowExData");
    record->windowexs = allocItems<windowex_data_t>(record->ucwindow_count);
    // The index position is the last byte of the item.
    const ItemLayout layout{kWindowExSize, kWindowExSize,
                            {IndexByte::AfterCopy, kWindowExSize - 1}};
    walkItems(bytesOf(record->windowexs), layout, d.bytes, d.len, 0, r, record->ucwindow_count);
    return record;
}

void WindowExData::releaseData(void *data)
{
    auto *record = static_cast<windowexs_data_t *>(data);
    if (!record)
        return;
    delete[] record->windowexs;
    delete record;
}

void WindowExData::showData(windowexs_data_t *data)
{
    if (!data)
        return;
    FieldLine("WindowExData::showData")("ucwindow_count", data->ucwindow_count);
    for (int i = 0; i < data->ucwindow_count; ++i) {
        const windowex_data_t &w = data->windowexs[i];
        FieldLine("WindowExData::showData window")("ucdisplay_mode", w.ucdisplay_mode)(
            "ucshape_switch", w.ucshape_switch)("ucshape_id", w.ucshape_id)(
            "ucshadow_switch", w.ucshadow_switch)("unshadow_start_x", w.unshadow_start_x)(
            "unshadow_start_y", w.unshadow_start_y)("unshadow_width", w.unshadow_width)(
            "unshadow_height", w.unshadow_height)("ucshadow_alpha", w.ucshadow_alpha)(
            "ucshadow_red", w.ucshadow_red)("ucshadow_green", w.ucshadow_green)(
            "ucshadow_blue", w.ucshadow_blue)("ucshadow_edge_with", w.ucshadow_edge_with)(
            "ucwindow_no", w.ucwindow_no);
    }
}

void *WindowCropData::run(const packet_header_t *header, QByteArray packet)
{
    const PacketData d = packetData(header, packet);
    if (!d.len || d.addr < kCropBase)
        return nullptr;

    auto *record = new windows_crop_data_t;
    // 0xFF marks a maximum that the packet did not carry.
    record->ucwindow_max_count = 0xFF;
    record->ucinput_max_count = 0xFF;
    record->ucwindow_count = 0;
    record->crops = nullptr;

    // consumed counts the data bytes already used, and t is the offset of the next one from the
    // start of window 0's crop record. From the record loop on they advance together.
    uint32_t consumed = 0;
    uint64_t t = 0;
    const uint32_t b = d.addr - kCropBase;
    if (b < kCropHeadSize) {
        // Only head bytes 0 and 1 are kept; the rest of the head is skipped.
        const uint32_t h = kCropHeadSize - b;
        // The head part may be cut short by the packet's end. For address 0x13024001 with 20
        // bytes, b = 1 and h = 15: byte 0 is register 1, the input maximum, and the 5 bytes after
        // the first 15 belong to window 0.
        const uint32_t inHead = std::min(h, d.len);
        for (uint32_t i = 0; i < inHead; ++i) {
            if (b + i == 0)
                record->ucwindow_max_count = d.bytes[i];
            else if (b + i == 1)
                record->ucinput_max_count = d.bytes[i];
        }
        // Nothing follows the head, so the record keeps a zero count, null crops and possibly a
        // maximum of 0xFF.
        if (h >= d.len)
            return record;
        consumed = h;
        // The layout cannot be worked out without the maximum, so 0xFF, whether unsent or sent as
        // such, is replaced by getInputMaxNum().
        if (record->ucinput_max_count == 0xFF)
            record->ucinput_max_count = uint8_t(getInputMaxNum());
    } else {
        // A packet that starts behind the head cannot carry the maximum, so it comes from
        // getInputMaxNum(). If that differs from what the device uses, the window boundaries below
        // shift.
        record->ucinput_max_count = uint8_t(getInputMaxNum());
        t = b - kCropHeadSize;
    }

    // The record head keeps this at 4 or more even for a maximum of 0, so the division and
    // remainder by it below are defined.
    const uint32_t recordSize = kCropEntrySize * record->ucinput_max_count + kCropRecordHeadSize;
    const uint8_t count = toCount8(itemsTouched(d.len, consumed, t, recordSize), "WindowCropData");
    record->ucwindow_count = count;
    if (count) {
        record->crops = new window_crop_data_t[count];
        for (uint32_t i = 0; i < count; ++i)
            resetCropRecord(&record->crops[i]);
    }
    // Each pass handles one window. Only the first can start inside a record, because n runs to
    // the record's end unless the packet stops earlier. With a recordSize of 100 and t = 250, the
    // first pass has window 2, pos 50 and at most 50 bytes; the next has t = 300, window 3, pos 0.
    for (uint32_t i = 0; i < count && consumed < d.len; ++i) {
        window_crop_data_t *crop = &record->crops[i];
        // crops[i] need not be window i: the slots fill up from the first window the packet
        // touches, so the number is derived from t.
        crop->ucwindow_no = uint8_t(t / recordSize);
        const uint32_t pos = uint32_t(t % recordSize);
        const uint32_t n = std::min(recordSize - pos, d.len - consumed);
        praseCropData(reinterpret_cast<const char *>(d.bytes + consumed), crop, pos, n);
        consumed += n;
        t += n;
    }
    return record;
}

// Fills one crop record from a slice of the packet. pos is where the slice starts within the
// record and count is its length, which must not reach past the record's end; run ensures that
// with its min. Null arguments leave everything as it was.
void WindowCropData::praseCropData(const char *source, window_crop_data_t *record, unsigned pos,
                                   unsigned count)
{
    if (!source || !record)
        return;
    const auto *src = reinterpret_cast<const uint8_t *>(source);
    uint32_t used = 0;
    uint64_t e = 0;
    if (pos < kCropRecordHeadSize) {
        const uint32_t h = kCropRecordHeadSize - pos;
        // The slice ends within the record head or exactly at its end, so there are no entries and
        // the list and its count stay untouched.
        if (h >= count) {
            std::memcpy(bytesOf(record) + pos, src, count);
            return;
        }
        // Copies only the rest of the head; used then marks the first entry byte in the slice, and
        // e stays 0 for entry 0.
        std::memcpy(bytesOf(record) + pos, src, h);
        used = h;
    } else {
        // The slice starts among the entries, so the head bytes keep their earlier values and e is
        // the offset from entry 0.
        e = pos - kCropRecordHeadSize;
    }
    // Drops a list from an earlier call on the same record before the pointer is replaced; for a
    // freshly reset record it is null and this does nothing.
    delete[] record->input_crops;
    record->uccrop_count = toCount8(itemsTouched(count, used, e, kCropEntrySize), "WindowCropData");
    record->input_crops = allocItems<input_crop_t>(record->uccrop_count);
    const ItemLayout layout{kCropEntrySize, kCropEntrySize, {}};
    walkItems(bytesOf(record->input_crops), layout, src, count, used, e, record->uccrop_count);
}

void WindowCropData::releaseData(void *data)
{
    auto *record = static_cast<windows_crop_data_t *>(data);
    if (!record)
        return;
    // The crop lists hang off the elements of crops, so they go before the array itself. The loop
    // needs ucwindow_count to equal the array length; with a count of 0 crops is null and is not
    // indexed.
    for (int i = 0; i < record->ucwindow_count; ++i)
        delete[] record->crops[i].input_crops;
    delete[] record->crops;
    delete record;
}

void WindowCropData::showData(windows_crop_data_t *data)
{
    if (!data)
        return;
    FieldLine("WindowCropData::showData")("ucwindow_max_count", data->ucwindow_max_count)(
        "ucinput_max_count", data->ucinput_max_count)("ucwindow_count", data->ucwindow_count);
    for (int i = 0; i < data->ucwindow_count; ++i) {
        const window_crop_data_t &c = data->crops[i];
        FieldLine("WindowCropData::showData window")("uccrop_switch", c.uccrop_switch)(
            "ucwindow_no", c.ucwindow_no)("ucintput_type", c.ucintput_type)(
            "ucintput_no", c.ucintput_no)("uccard_no", c.uccard_no)("uccrop_count", c.uccrop_count);
        // A window whose slice held head bytes only has a count of 0 and a null list, so nothing
        // is read.
        for (int j = 0; j < c.uccrop_count; ++j) {
            const input_crop_t &in = c.input_crops[j];
            FieldLine("WindowCropData::showData input")("ucintput_type", in.ucintput_type)(
                "ucintput_no", in.ucintput_no)("uccard_no", in.uccard_no)(
                "uccrop_switch", in.uccrop_switch)("usstart_x", in.usstart_x)(
                "usstart_y", in.usstart_y)("uswidth", in.uswidth)("usheight", in.usheight);
        }
    }
}

} // namespace ReplyParse
