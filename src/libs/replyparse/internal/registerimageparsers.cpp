/*
 * Turns packets from small register blocks into flat records and prints or frees them. Most
 * parsers hand the packet and their base address to registerImage, which lays the data bytes over
 * a record prefilled with 0xFF, so a partial packet still gives a full record. InputResolutionData
 * first narrows the accepted addresses, and WindowValidData builds its record by hand from the
 * address and one data byte. The records are single allocations without lists, so releaseImage can
 * free each of them once the cast has restored its type.
 */
#include "internal/registerimageparsers.h"

#include "internal/fieldline.h"
#include "internal/itemwalk.h"

namespace ReplyParse {

using namespace Internal;

namespace {

// A record of T that is the image of the registers from `base`: the packet's bytes at
// their offsets, cut at the record's end; 0xFF elsewhere.
template<class T>
T *registerImage(const PacketData &d, uint32_t base)
{
    // Testing the address first keeps the unsigned subtraction below from wrapping. The length
    // test matters too, as d.bytes is null when d.len is 0.
    if (!d.len || d.addr < base)
        return nullptr;
    auto *record = new T;
    // A field the packet does not reach keeps all its bits set, so it cannot be told from one the
    // device really sent as all ones.
    std::memset(static_cast<void *>(record), 0xFF, sizeof(T));
    const uint64_t offset = d.addr - base;
    // An address past the record still yields a record, with 0xFF throughout, not null. The test
    // also keeps the subtraction in the next step from wrapping.
    if (offset < sizeof(T)) {
        // Copies up to the end of the packet or of the record, whichever comes first. For the
        // eight-byte input resolution record, four bytes sent to 0x13014206 have offset 6, so n =
        // min(4, 8 - 6) = 2 and the last two are dropped.
        const size_t n = std::min<size_t>(d.len, sizeof(T) - size_t(offset));
        std::memcpy(bytesOf(record) + offset, d.bytes, n);
    }
    return record;
}

// T must be the type that run allocated, since delete works from the static type. Deleting null
// does nothing, so no test is needed.
template<class T>
void releaseImage(void *data)
{
    delete static_cast<T *>(data);
}

constexpr uint32_t kInputResolutionBase = 0x13014200;

} // namespace

void *InputResolutionData::run(const packet_header_t *header, QByteArray packet)
{
    // A packet too short for its header leaves addr at 0, which the range test below rejects as
    // well. Without the upper bound, registerImage would answer other addresses of the block with
    // a record of nothing but 0xFF.
    const PacketData d = packetData(header, packet);
    // The block holds more than this record; only its eight registers are read.
    if (d.addr < kInputResolutionBase || d.addr >= kInputResolutionBase + sizeof(input_resolution_data_t))
        return nullptr;
    return registerImage<input_resolution_data_t>(d, kInputResolutionBase);
}

void InputResolutionData::releaseData(void *data) { releaseImage<input_resolution_data_t>(data); }

void InputResolutionData::showData(input_resolution_data_t *data)
{
    if (!data)
        return;
    FieldLine("InputResolutionData::showData")("ucintput_type", data->ucintput_type)(
        "ucintput_no", data->ucintput_no)("uccard_no", data->uccard_no)(
        "ushori_width", data->ushori_width)("usvert_width", data->usvert_width)(
        "usframe_count", data->usframe_count);
}

void *OutputResolutionData::run(const packet_header_t *header, QByteArray packet)
{
    // There is no upper bound here: an address beyond the record but inside the block gives a
    // record of 0xFF bytes, not null.
    return registerImage<output_resolution_data_t>(packetData(header, packet), 0x13040000);
}

void OutputResolutionData::releaseData(void *data) { releaseImage<output_resolution_data_t>(data); }

void OutputResolutionData::showData(output_resolution_data_t *data)
{
    if (!data)
        return;
    FieldLine("OutputResolutionData::showData")("ucresolution_type", data->ucresolution_type)(
        "ucresolution_no", data->ucresolution_no)("ucframe_no", data->ucframe_no)(
        "ushori_width", data->ushori_width)("usvert_width", data->usvert_width)(
        "usframe_count", data->usframe_count);
}

void *PresetControlData::run(const packet_header_t *header, QByteArray packet)
{
    // A packet may carry a single register, so a reader of the record finds 0xFF in the registers
    // that were not part of it.
    return registerImage<preset_control_data_t>(packetData(header, packet), 0x13510100);
}

void PresetControlData::releaseData(void *data) { releaseImage<preset_control_data_t>(data); }

void PresetControlData::showData(preset_control_data_t *data)
{
    if (!data)
        return;
    FieldLine("PresetControlData::showData")("ucpvw_load_id", data->ucpvw_load_id)(
        "ucpgm_load_id", data->ucpgm_load_id)("ucpvw_save_id", data->ucpvw_save_id)(
        "ucpgm_save_id", data->ucpgm_save_id)("ucclear_type", data->ucclear_type)(
        "ucclear_id", data->ucclear_id);
}

void *PresetControlData1_1::run(const packet_header_t *header, QByteArray packet)
{
    return registerImage<preset_control_data1_1_t>(packetData(header, packet), 0x13109000);
}

void PresetControlData1_1::releaseData(void *data) { releaseImage<preset_control_data1_1_t>(data); }

void PresetControlData1_1::showData(preset_control_data1_1_t *data)
{
    if (!data)
        return;
    FieldLine("PresetControlData1_1::showData")("ucpvw_load_id", data->ucpvw_load_id)(
        "ucpgm_load_id", data->ucpgm_load_id)("ucpvw_save_id", data->ucpvw_save_id)(
        "ucpgm_save_id", data->ucpgm_save_id)("ucclear_type", data->ucclear_type)(
        "ucclear_id", data->ucclear_id)("byte18", data->ucreserved2);
}

void *GlobalData::run(const packet_header_t *header, QByteArray packet)
{
    // The record can be filled from any register onwards. A packet that starts in the middle
    // leaves the fields before it at 0xFF, and a field it enters halfway is mixed.
    return registerImage<global_data_t>(packetData(header, packet), 0x13000000);
}

void GlobalData::releaseData(void *data) { releaseImage<global_data_t>(data); }

void GlobalData::showData(global_data_t *data)
{
    if (!data)
        return;
    // The name goes out with its size because register bytes need not end in a zero.
    FieldLine("GlobalData::showData")("ucfpga_state", data->ucfpga_state)(
        "ucchannel_effect", data->ucchannel_effect)("uschannel_switch_time", data->uschannel_switch_time)(
        "ucdisplay_mode", data->ucdisplay_mode)("uctest_pattern", data->uctest_pattern)(
        "usip1", data->usip1)("usip2", data->usip2)("usip3", data->usip3)("usip4", data->usip4)(
        "usmask1", data->usmask1)("usmask2", data->usmask2)("usmask3", data->usmask3)(
        "usmask4", data->usmask4)("usgateway1", data->usgateway1)("usgateway2", data->usgateway2)(
        "usgateway3", data->usgateway3)("usgateway4", data->usgateway4)(
        "ucinput_logon", data->ucinput_logon)("ucosd_switch", data->ucosd_switch)(
        "uccurrent_preset_id", data->uccurrent_preset_id)("ucsync_switch", data->ucsync_switch)(
        "ucsync_signal", data->ucsync_signal)("ucsystem_mode", data->ucsystem_mode)(
        "uctake_cmd", data->uctake_cmd)("ucmanual_take_level", data->ucmanual_take_level)(
        "uctake_effect", data->uctake_effect)("ustake_switch_time", data->ustake_switch_time)(
        "uctest_bright", data->uctest_bright)("uctest_space", data->uctest_space)(
        "uctest_speed", data->uctest_speed)("ucedit_preset_flag", data->ucedit_preset_flag)(
        "ucoutput_band_width_mode", data->ucoutput_band_width_mode)("ucSwapEnable", data->ucSwapEnable)(
        "ucdevice_splicing_mode", data->ucdevice_splicing_mode)
        .bytes("arsplicing_name", data->arsplicing_name, int(sizeof(data->arsplicing_name)));
}

void *WindowValidData::run(const packet_header_t *header, QByteArray packet)
{
    const PacketData d = packetData(header, packet);
    // d.bytes is null for an empty packet, and its first byte is read below.
    if (!d.len)
        return nullptr;
    // No 0xFF fill here, as the two fields come from the address and the first data byte. For
    // 0x1302FFF3 the low byte 0xF3 plus 16 is 0x103, which the cast cuts to window 3. This holds
    // for addresses from 0x1302FFF0 to below 0x13030000, a range the caller has to ensure.
    auto *record = new widow_valid_t;
    // 0x1302FFF0 + n has the low byte 0xF0 + n, which plus 16 wraps to n.
    record->ucwindow_no = uint8_t((d.addr & 0xFF) + 16);
    // Just the state of the addressed window is taken; further data bytes are ignored.
    record->ucvalid_window = d.bytes[0];
    return record;
}

void WindowValidData::releaseData(void *data) { releaseImage<widow_valid_t>(data); }

void WindowValidData::showData(widow_valid_t *data)
{
    if (!data)
        return;
    FieldLine("WindowValidData::showData")("ucwindow_no", data->ucwindow_no)(
        "ucvalid_window", data->ucvalid_window);
}

} // namespace ReplyParse
