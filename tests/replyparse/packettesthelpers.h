#pragma once

// Builds read-back packets and collects what the parser hands out, and compares
// record bytes against spans of the packet's data written out by each test.

#include "prasedatamanager.h"
#include "replyparserecords.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ReplyParseTest {

using ReplyParse::PraseDataManager;
using ReplyParse::result_data;
using ResultPtr = std::unique_ptr<result_data>;

// Data bytes used by the fixtures: byte i is i mod 251, so never 0xFF (the value of a
// byte the packet did not carry) and every shift of a copy shows.
inline QByteArray patternData(int count, const std::vector<std::pair<int, uint8_t>> &sets = {})
{
    QByteArray data(count, '\0');
    for (int i = 0; i < count; ++i)
        data[i] = char(i % 251);
    for (const auto &[at, value] : sets)
        data[at] = char(value);
    return data;
}

// A packet as devices send it: a 12-byte frame head, the register address, the data
// length, the data and `trailing` bytes (the frame's checksum) that are not data.
inline QByteArray makePacket(uint32_t addr, const QByteArray &data, int declaredLength = -1, int trailing = 2)
{
    const uint16_t len = uint16_t(declaredLength < 0 ? data.size() : declaredLength);
    QByteArray packet("\xAA\x55\x00\x01\xFE\x00\x00\x00\x00\x00\x00\x00", 12);
    for (int i = 0; i < 4; ++i)
        packet.append(char((addr >> (8 * i)) & 0xFF));
    packet.append(char(len & 0xFF));
    packet.append(char(len >> 8));
    packet.append(data);
    packet.append(QByteArray(trailing, char(0xA5)));
    return packet;
}

// Runs one packet through the parser; the caller owns every result it emitted.
inline std::vector<ResultPtr> parsePacket(const QByteArray &packet)
{
    QSignalSpy spy(PraseDataManager::Instance(), &PraseDataManager::signal_praseDataCompleted);
    PraseDataManager::Instance()->prasePacket(packet);
    std::vector<ResultPtr> results;
    for (const QList<QVariant> &args : spy)
        results.emplace_back(qvariant_cast<result_data *>(args.at(0)));
    return results;
}

// The parts of a record that the byte checks look at.
struct RecordView
{
    const uint8_t *head = nullptr; // fixed bytes before the list (a head image or a whole register image)
    int headSize = 0;
    std::optional<int64_t> scalar; // nblock_count, uccurrent_clone_count or uctype
    int count = 0;
    const uint8_t *items = nullptr;
    int stride = 0;
};

inline const uint8_t *bytes(const void *p) { return static_cast<const uint8_t *>(p); }

inline RecordView viewOf(const result_data &r)
{
    using namespace ReplyParse;
    RecordView v;
    const void *d = r.data;
    switch (r.type) {
    case EN_DATA_TYPE_WINDOW: {
        auto *w = static_cast<const windows_data_t *>(d);
        v.head = bytes(w);
        v.headSize = 16;
        v.count = w->ucwindow_count;
        v.items = bytes(w->windows);
        v.stride = sizeof(window_data_t);
        break;
    }
    case EN_DATA_TYPE_WINDOW_EX: {
        auto *w = static_cast<const windowexs_data_t *>(d);
        v.count = w->ucwindow_count;
        v.items = bytes(w->windowexs);
        v.stride = sizeof(windowex_data_t);
        break;
    }
    case EN_DATA_TYPE_WINDOW_CLONE: {
        auto *c = static_cast<const windowclones_data_t *>(d);
        v.scalar = c->uccurrent_clone_count;
        v.count = c->ucwindow_count;
        v.items = bytes(c->pitem_list);
        v.stride = sizeof(windoclone_data_t);
        break;
    }
    case EN_DATA_TYPE_INPUT_INFO: {
        auto *in = static_cast<const input_info_data_t *>(d);
        v.scalar = in->nblock_count;
        v.count = int(in->uncount);
        v.items = bytes(in->pitem_list);
        v.stride = sizeof(input_info_t);
        break;
    }
    case EN_DATA_TYPE_SCREEN: {
        auto *s = static_cast<const screen_data_t *>(d);
        v.head = bytes(s);
        v.headSize = 16;
        v.count = s->ucoutput_count;
        v.items = bytes(s->pitem_list);
        v.stride = sizeof(output_info_t);
        break;
    }
    case EN_DATA_TYPE_INPUT_COLOR: {
        auto *c = static_cast<const inputs_color_t *>(d);
        v.count = c->ucwindow_max_count;
        v.items = bytes(c->pitem_list);
        v.stride = sizeof(input_color_t);
        break;
    }
    case EN_DATA_TYPE_OUTPUT_COLOR: {
        auto *c = static_cast<const outputs_color_t *>(d);
        v.count = c->ucwindow_max_count;
        v.items = bytes(c->pitem_list);
        v.stride = sizeof(output_color_t);
        break;
    }
    case EN_DATA_TYPE_WINDOW_COLOR: {
        auto *c = static_cast<const windows_color_t *>(d);
        v.count = c->ucwindow_max_count;
        v.items = bytes(c->pitem_list);
        v.stride = sizeof(window_color_t);
        break;
    }
    case EN_DATA_TYPE_OSD_CONTROL: {
        auto *o = static_cast<const osds_control_data_t *>(d);
        v.scalar = o->uctype;
        v.count = o->uccount;
        v.items = bytes(o->pitem_list);
        v.stride = o->uctype == 1 ? int(sizeof(text_control_data_t)) : int(sizeof(osd_control_data_t));
        break;
    }
    case EN_DATA_TYPE_MVR_PARAM: {
        auto *m = static_cast<const mvr_param_t *>(d);
        v.head = bytes(m);
        v.headSize = 33;
        v.count = m->uc_mvr_window_count;
        v.items = bytes(m->pitem_list);
        v.stride = sizeof(mvr_window_t);
        break;
    }
    case EN_DATA_TYPE_AUX: {
        auto *a = static_cast<const auxs_param_t *>(d);
        v.head = bytes(a);
        v.headSize = 16;
        v.count = a->uc_aux_count;
        v.items = bytes(a->pitem_list);
        v.stride = sizeof(aux_param_t);
        break;
    }
    case EN_DATA_TYPE_INPUT_RESOLUTION: v.head = bytes(d); v.headSize = sizeof(input_resolution_data_t); break;
    case EN_DATA_TYPE_OUTPUT_RESOLUTION: v.head = bytes(d); v.headSize = sizeof(output_resolution_data_t); break;
    case EN_DATA_TYPE_PRESET_CONTROL: v.head = bytes(d); v.headSize = sizeof(preset_control_data_t); break;
    case EN_DATA_TYPE_PRESET_CONTROL1_1: v.head = bytes(d); v.headSize = sizeof(preset_control_data1_1_t); break;
    case EN_DATA_TYPE_GLOBAL: v.head = bytes(d); v.headSize = sizeof(global_data_t); break;
    case EN_DATA_TYPE_WINDOW_VALID: v.head = bytes(d); v.headSize = sizeof(widow_valid_t); break;
    default: break;
    }
    return v;
}

constexpr int kHead = -1;

// Bytes [at, at + count) of item `item` (or of the head, kHead) hold the data bytes from `from` on.
struct Span
{
    int item;
    int at;
    int from;
    int count;
};

// One byte of an item (or the head) with a value the parser sets itself.
struct Fixed
{
    int item;
    int at;
    uint8_t value;
};

// Every byte of the head and of each item is either covered by a span, set by a
// fixed byte, or 0xFF.
inline void expectRecordBytes(const RecordView &v, const QByteArray &data, const std::vector<Span> &spans,
                              const std::vector<Fixed> &fixed)
{
    auto expectedAt = [&](int item, int at) -> int {
        for (const Fixed &f : fixed)
            if (f.item == item && f.at == at)
                return f.value;
        for (const Span &s : spans)
            if (s.item == item && at >= s.at && at < s.at + s.count)
                return uint8_t(data.at(s.from + at - s.at));
        return 0xFF;
    };
    for (int at = 0; at < v.headSize; ++at)
        EXPECT_EQ(int(v.head[at]), expectedAt(kHead, at)) << "head byte " << at;
    for (int item = 0; item < v.count; ++item)
        for (int at = 0; at < v.stride; ++at)
            EXPECT_EQ(int(v.items[item * v.stride + at]), expectedAt(item, at))
                << "item " << item << " byte " << at;
}

} // namespace ReplyParseTest
