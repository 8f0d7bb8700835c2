// Where the data bytes of a packet land in each record family. Data byte i of a
// fixture is i mod 251 unless a case sets it; spans name which data bytes a record
// byte holds, every other byte must read 0xFF.
#include "packettesthelpers.h"

using namespace ReplyParseTest;
using namespace ReplyParse;

namespace {

struct RecordCase
{
    const char *name;
    uint32_t addr;
    int length;
    std::vector<std::pair<int, uint8_t>> sets; // data bytes the case gives a value of its own
    en_data_type_t type;
    std::optional<int64_t> scalar; // nblock_count, uccurrent_clone_count or uctype
    int count;
    bool hasList;
    std::vector<Span> spans;
    std::vector<Fixed> fixed;
};

const RecordCase kCases[] = {
    // Window table: 16-byte head at 0x13020000, 48-byte windows from 0x13020010.
    {"window head only", 0x13020000, 16, {}, EN_DATA_TYPE_WINDOW, {}, 0, false, {{kHead, 0, 0, 16}}, {}},
    {"window head and two windows", 0x13020000, 16 + 2 * 48, {}, EN_DATA_TYPE_WINDOW, {}, 2, true,
     {{kHead, 0, 0, 16}, {0, 0, 16, 48}, {1, 0, 64, 48}}, {}},
    {"window from inside the head", 0x13020008, 8 + 48, {}, EN_DATA_TYPE_WINDOW, {}, 1, true,
     {{kHead, 8, 0, 8}, {0, 0, 8, 48}}, {}},
    {"window 3 start", 0x13020010 + 3 * 48, 20, {}, EN_DATA_TYPE_WINDOW, {}, 1, true, {{0, 0, 0, 20}}, {}},
    {"window 3 from byte 10", 0x13020010 + 3 * 48 + 10, 20, {}, EN_DATA_TYPE_WINDOW, {}, 1, true,
     {{0, 10, 0, 20}}, {{0, 1, 3}}},
    // Starting inside a window, the data reach into the next one: both are kept.
    {"window tail spills into the next", 0x13020010 + 10, 48, {}, EN_DATA_TYPE_WINDOW, {}, 2, true,
     {{0, 10, 0, 38}, {1, 0, 38, 10}}, {{0, 1, 0}}},

    // Window extensions: 128 bytes from 0x13022000, byte 127 always the index.
    {"window extension 5", 0x13022000 + 5 * 128, 100, {}, EN_DATA_TYPE_WINDOW_EX, {}, 1, true, {{0, 0, 0, 100}},
     {{0, 127, 5}}},
    {"window extensions 0 and 1", 0x13022000, 256, {}, EN_DATA_TYPE_WINDOW_EX, {}, 2, true,
     {{0, 0, 0, 128}, {1, 0, 128, 128}}, {{0, 127, 0}, {1, 127, 1}}},
    {"window extension tail spills", 0x13022000 + 5 * 128 + 5, 130, {}, EN_DATA_TYPE_WINDOW_EX, {}, 2, true,
     {{0, 5, 0, 123}, {1, 0, 123, 7}}, {{0, 127, 5}, {1, 127, 6}}},

    // Colour: 20-byte items; input items from 0x13050000 (byte 11 the index),
    // output and window items after a count register (window byte 0 the index).
    {"input colours 0 and 1", 0x13050000, 40, {}, EN_DATA_TYPE_INPUT_COLOR, {}, 2, true,
     {{0, 0, 0, 20}, {1, 0, 20, 20}}, {}},
    {"input colour 1 partly", 0x13050014, 5, {}, EN_DATA_TYPE_INPUT_COLOR, {}, 1, true, {{0, 0, 0, 5}},
     {{0, 11, 1}}},
    {"input colour from byte 5", 0x13050005, 40, {}, EN_DATA_TYPE_INPUT_COLOR, {}, 3, true,
     {{0, 5, 0, 15}, {1, 0, 15, 20}, {2, 0, 35, 5}}, {{2, 11, 2}}},
    {"window colours by device count", 0x13050400, 41, {{0, 2}}, EN_DATA_TYPE_WINDOW_COLOR, {}, 2, true,
     {{0, 0, 1, 20}, {1, 0, 21, 20}}, {}},
    {"window colour count alone", 0x13050400, 1, {{0, 3}}, EN_DATA_TYPE_WINDOW_COLOR, {}, 3, true, {}, {}},
    {"window colour 1", 0x13050415, 10, {}, EN_DATA_TYPE_WINDOW_COLOR, {}, 1, true, {{0, 0, 0, 10}}, {}},
    {"window colour 2 from byte 3", 0x13050401 + 2 * 20 + 3, 4, {}, EN_DATA_TYPE_WINDOW_COLOR, {}, 1, true,
     {{0, 3, 0, 4}}, {{0, 0, 2}}},
    {"device count beyond the data", 0x13050200, 21, {{0, 3}}, EN_DATA_TYPE_OUTPUT_COLOR, {}, 3, true,
     {{0, 0, 1, 20}}, {}},
    {"device count below the data", 0x13050200, 41, {{0, 1}}, EN_DATA_TYPE_OUTPUT_COLOR, {}, 1, true,
     {{0, 0, 1, 20}}, {}},
    {"output colour count 0", 0x13050200, 1, {{0, 0}}, EN_DATA_TYPE_OUTPUT_COLOR, {}, 0, false, {}, {}},
    {"output colour without index byte", 0x13050201 + 6, 5, {}, EN_DATA_TYPE_OUTPUT_COLOR, {}, 1, true,
     {{0, 6, 0, 5}}, {}},

    // OSD: text items of 48 bytes, picture items of 64, the last byte the index.
    {"OSD text items", 0x13414000, 96, {}, EN_DATA_TYPE_OSD_CONTROL, 1, 2, true, {{0, 0, 0, 48}, {1, 0, 48, 48}},
     {{0, 47, 0}, {1, 47, 1}}},
    {"OSD picture item 1", 0x13411040, 64, {}, EN_DATA_TYPE_OSD_CONTROL, 0, 1, true, {{0, 0, 0, 64}},
     {{0, 63, 1}}},
    {"OSD kind 4 with one byte more", 0x13419000, 65, {}, EN_DATA_TYPE_OSD_CONTROL, 4, 2, true,
     {{0, 0, 0, 64}, {1, 0, 64, 1}}, {{0, 63, 0}, {1, 63, 1}}},
    {"OSD kind 3 inside item 0", 0x13416020, 10, {}, EN_DATA_TYPE_OSD_CONTROL, 3, 1, true, {{0, 32, 0, 10}},
     {{0, 63, 0}}},

    // Input information: count register 0x13010000, 32-byte items (byte 21 the index).
    {"input information with count", 0x13010000, 65, {{0, 0x80}}, EN_DATA_TYPE_INPUT_INFO, -128, 2, true,
     {{0, 0, 1, 32}, {1, 0, 33, 32}}, {}},
    {"input information item 1", 0x13010021, 21, {}, EN_DATA_TYPE_INPUT_INFO, -1, 1, true, {{0, 0, 0, 21}},
     {{0, 21, 1}}},
    {"input information count alone", 0x13010000, 1, {{0, 4}}, EN_DATA_TYPE_INPUT_INFO, 4, 0, false, {}, {}},

    // Window clones: count register 0x13021000, 32-byte items, no index byte.
    {"window clone with count", 0x13021000, 33, {{0, 5}}, EN_DATA_TYPE_WINDOW_CLONE, 5, 1, true,
     {{0, 0, 1, 32}}, {}},
    {"window clone 1", 0x13021021, 32, {}, EN_DATA_TYPE_WINDOW_CLONE, 0, 1, true, {{0, 0, 0, 32}}, {}},

    // Screen: 16-byte head, then outputs of 12 registers stored in 13 bytes (the last the index).
    {"screen head and two outputs", 0x13030000, 40, {}, EN_DATA_TYPE_SCREEN, {}, 2, true,
     {{kHead, 0, 0, 16}, {0, 0, 16, 12}, {1, 0, 28, 12}}, {{0, 12, 0}, {1, 12, 1}}},
    {"screen map ids", 0x13030004, 4, {}, EN_DATA_TYPE_SCREEN, {}, 0, false, {{kHead, 4, 0, 4}}, {}},
    {"screen output 1", 0x1303001C, 12, {}, EN_DATA_TYPE_SCREEN, {}, 1, true, {{0, 0, 0, 12}}, {{0, 12, 1}}},

    // Multiview: 33-byte head (byte 31 the count), 47-byte windows (byte 46 the index).
    {"multiview head and one window", 0x13042000, 80, {}, EN_DATA_TYPE_MVR_PARAM, {}, 1, true,
     {{kHead, 0, 0, 33}, {0, 0, 33, 47}}, {{kHead, 31, 1}}},
    {"multiview head part", 0x13042000, 20, {}, EN_DATA_TYPE_MVR_PARAM, {}, 0, false, {{kHead, 0, 0, 20}},
     {{kHead, 31, 0}}},
    {"multiview window 1", 0x13042050, 10, {}, EN_DATA_TYPE_MVR_PARAM, {}, 1, true, {{0, 0, 0, 10}},
     {{kHead, 31, 1}, {0, 46, 1}}},

    // AUX: 16-byte head (byte 15 the count), 48-byte layers.
    {"AUX head and two layers", 0x13600000, 112, {}, EN_DATA_TYPE_AUX, {}, 2, true,
     {{kHead, 0, 0, 16}, {0, 0, 16, 48}, {1, 0, 64, 48}}, {{kHead, 15, 2}}},
    {"AUX layer 1", 0x13600040, 5, {}, EN_DATA_TYPE_AUX, {}, 1, true, {{0, 0, 0, 5}}, {{kHead, 15, 1}}},
    // The count byte always matches the list, even where the packet carried the device's count.
    {"AUX count byte alone", 0x1360000F, 1, {{0, 7}}, EN_DATA_TYPE_AUX, {}, 0, false, {}, {{kHead, 15, 0}}},
    {"multiview head with count", 0x13042000, 33, {{31, 4}}, EN_DATA_TYPE_MVR_PARAM, {}, 0, false,
     {{kHead, 0, 0, 33}}, {{kHead, 31, 0}}},

    // Register images: byte N is the register at the block's base plus N.
    {"global whole", 0x13000000, 150, {}, EN_DATA_TYPE_GLOBAL, {}, 0, false, {{kHead, 0, 0, 150}}, {}},
    {"global bytes 82 to 85", 0x13000052, 4, {}, EN_DATA_TYPE_GLOBAL, {}, 0, false, {{kHead, 82, 0, 4}}, {}},
    {"global beyond the record", 0x13000100, 4, {}, EN_DATA_TYPE_GLOBAL, {}, 0, false, {}, {}},
    {"global reaching past its end", 0x13000090, 20, {}, EN_DATA_TYPE_GLOBAL, {}, 0, false, {{kHead, 144, 0, 6}},
     {}},
    {"input resolution bytes 6 and 7", 0x13014206, 8, {}, EN_DATA_TYPE_INPUT_RESOLUTION, {}, 0, false,
     {{kHead, 6, 0, 2}}, {}},
    {"output resolution width", 0x13040003, 2, {}, EN_DATA_TYPE_OUTPUT_RESOLUTION, {}, 0, false,
     {{kHead, 3, 0, 2}}, {}},
    {"output resolution beyond the record", 0x13041000, 4, {}, EN_DATA_TYPE_OUTPUT_RESOLUTION, {}, 0, false, {},
     {}},
    {"preset control with extra data", 0x13510100, 10, {}, EN_DATA_TYPE_PRESET_CONTROL, {}, 0, false,
     {{kHead, 0, 0, 6}}, {}},
    {"old preset control clear bytes", 0x13109010, 5, {}, EN_DATA_TYPE_PRESET_CONTROL1_1, {}, 0, false,
     {{kHead, 16, 0, 3}}, {}},
    {"window 5 valid", 0x1302FFF5, 1, {{0, 1}}, EN_DATA_TYPE_WINDOW_VALID, {}, 0, false, {},
     {{kHead, 0, 5}, {kHead, 1, 1}}},
    {"window valid reads one flag", 0x1302FFF0, 16, {{0, 9}}, EN_DATA_TYPE_WINDOW_VALID, {}, 0, false, {},
     {{kHead, 0, 0}, {kHead, 1, 9}}},
};

} // namespace

TEST(ReplyParseRecords, DataBytesLandAtTheirRegisterOffsets)
{
    for (const RecordCase &c : kCases) {
        SCOPED_TRACE(c.name);
        const QByteArray data = patternData(c.length, c.sets);
        const auto results = parsePacket(makePacket(c.addr, data));
        ASSERT_EQ(results.size(), 1u);
        ASSERT_EQ(results[0]->type, c.type);
        ASSERT_NE(results[0]->data, nullptr);
        const RecordView v = viewOf(*results[0]);
        EXPECT_EQ(v.scalar, c.scalar);
        EXPECT_EQ(v.count, c.count);
        EXPECT_EQ(v.items != nullptr, c.hasList);
        RecordView checked = v;
        if (!v.items)
            checked.count = 0;
        expectRecordBytes(checked, data, c.spans, c.fixed);
    }
}

TEST(ReplyParseRecords, InputResolutionOutsideItsEightRegistersGivesNoRecord)
{
    const auto results = parsePacket(makePacket(0x13014000, patternData(8)));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->type, EN_DATA_TYPE_INPUT_RESOLUTION);
    EXPECT_EQ(results[0]->data, nullptr);
}

// More items than an 8-bit count can hold keep the first 255 instead of wrapping.
TEST(ReplyParseRecords, ItemCountStopsAt255)
{
    const QByteArray data = patternData(300 * 20);
    const auto results = parsePacket(makePacket(0x13050401, data));
    ASSERT_EQ(results.size(), 1u);
    const auto *colors = static_cast<const windows_color_t *>(results[0]->data);
    ASSERT_NE(colors, nullptr);
    ASSERT_EQ(colors->ucwindow_max_count, 255);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&colors->pitem_list[254]), 20), data.mid(254 * 20, 20));
}

TEST(ReplyParseRecords, NamedFieldsSitAtTheirBytes)
{
    {
        const QByteArray data("\x21\x03\x80\x07\x38\x04\x3C\x00", 8);
        auto r = parsePacket(makePacket(0x13014200, data));
        ASSERT_EQ(r.size(), 1u);
        const auto *res = static_cast<const input_resolution_data_t *>(r[0]->data);
        ASSERT_NE(res, nullptr);
        EXPECT_EQ(+res->ucintput_type, 2);
        EXPECT_EQ(+res->ucintput_no, 1);
        EXPECT_EQ(+res->uccard_no, 3);
        EXPECT_EQ(+res->ushori_width, 1920);
        EXPECT_EQ(+res->usvert_width, 1080);
        EXPECT_EQ(+res->usframe_count, 60);
    }
    {
        auto r = parsePacket(makePacket(0x13000000, patternData(150)));
        ASSERT_EQ(r.size(), 1u);
        const auto *g = static_cast<const global_data_t *>(r[0]->data);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(+g->uschannel_switch_time, 0x0302);
        EXPECT_EQ(+g->usip1, 0x0706);
        EXPECT_EQ(+g->usip4, 0x0D0C);
        EXPECT_EQ(+g->usmask4, 0x1514);
        EXPECT_EQ(+g->usgateway1, 22);
        EXPECT_EQ(+g->usgateway4, 25);
        EXPECT_EQ(+g->ucinput_logon, 30);
        EXPECT_EQ(+g->uccurrent_preset_id, 32);
        EXPECT_EQ(+g->ucsync_switch, 42);
        EXPECT_EQ(+g->ustake_switch_time, 0x3130);
        EXPECT_EQ(+g->uctest_bright, 68);
        EXPECT_EQ(+g->uctest_speed, 70);
        EXPECT_EQ(+g->ucedit_preset_flag, 82);
        EXPECT_EQ(+g->ucdevice_splicing_mode, 85);
        EXPECT_EQ(+g->arsplicing_name[0], 86);
        EXPECT_EQ(+g->arsplicing_name[63], 149);
    }
    {
        auto r = parsePacket(makePacket(0x13020010, patternData(48, {{4, 0x21}})));
        ASSERT_EQ(r.size(), 1u);
        const auto *w = static_cast<const windows_data_t *>(r[0]->data);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->ucwindow_count, 1);
        const window_data_t &win = w->windows[0];
        EXPECT_EQ(+win.window_no, 1);
        EXPECT_EQ(+win.ucintput_type, 2);
        EXPECT_EQ(+win.ucintput_no, 1);
        EXPECT_EQ(+win.start_x, 0x08070605u);
        EXPECT_EQ(+win.height, 0x14131211u);
        EXPECT_EQ(+win.border_width, 0x1817);
        EXPECT_EQ(+win.window_scale, 29);
        EXPECT_EQ(+win.mask_right, 0x2E2D2C2Bu);
        EXPECT_EQ(+win.transparency_level, 47);
    }
    {
        auto r = parsePacket(makePacket(0x13030010, patternData(12)));
        ASSERT_EQ(r.size(), 1u);
        const auto *s = static_cast<const screen_data_t *>(r[0]->data);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->ucoutput_count, 1);
        EXPECT_EQ(+s->pitem_list[0].unoutput_y, 0x07060504u);
        EXPECT_EQ(+s->pitem_list[0].unoutput_width, 0x0908);
        EXPECT_EQ(+s->pitem_list[0].unoutput_height, 0x0B0A);
    }
    {
        auto r = parsePacket(makePacket(0x13600010, patternData(48, {{4, 0x21}})));
        ASSERT_EQ(r.size(), 1u);
        const auto *a = static_cast<const auxs_param_t *>(r[0]->data);
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->uc_aux_count, 1);
        EXPECT_EQ(+a->pitem_list[0].ucinput_type, 2);
        EXPECT_EQ(+a->pitem_list[0].ucinput_no, 1);
        EXPECT_EQ(+a->pitem_list[0].uc_start_x, 0x08070605u);
    }
    {
        auto r = parsePacket(makePacket(0x13050401, patternData(20, {{5, 0x00}, {6, 0x80}})));
        ASSERT_EQ(r.size(), 1u);
        const auto *c = static_cast<const windows_color_t *>(r[0]->data);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(+c->pitem_list[0].ushue, -32768);
        EXPECT_EQ(+c->pitem_list[0].ustemperature, 0x0C0B);
        EXPECT_EQ(+c->pitem_list[0].usgamma, 0x1312);
    }
}

namespace {

RecordView viewOfCrop(const window_crop_data_t &crop)
{
    RecordView v;
    v.head = bytes(&crop);
    v.headSize = 4;
    v.count = crop.uccrop_count;
    v.items = bytes(crop.input_crops);
    v.stride = sizeof(input_crop_t);
    return v;
}

struct CropRecordExpectation
{
    int entries;
    std::vector<Span> spans; // kHead: the 4-byte record head
    std::vector<Fixed> fixed;
};

struct CropCase
{
    const char *name;
    uint32_t addr;
    int length;
    std::vector<std::pair<int, uint8_t>> sets;
    int windowMaxCount;
    int inputMaxCount;
    std::vector<CropRecordExpectation> records;
};

// Crop table: 16-byte head at 0x13024000 (bytes 0 and 1 kept), then per window a
// 4-byte head and one 16-byte entry per input, 12 inputs unless the head says.
const CropCase kCropCases[] = {
    {"four inputs per window", 0x13024000, 16 + 2 * 68, {{0, 2}, {1, 4}}, 2, 4,
     {{4, {{kHead, 0, 16, 4}, {0, 0, 20, 16}, {1, 0, 36, 16}, {2, 0, 52, 16}, {3, 0, 68, 16}}, {}},
      {4, {{kHead, 0, 84, 4}, {0, 0, 88, 16}, {1, 0, 104, 16}, {2, 0, 120, 16}, {3, 0, 136, 16}}, {}}}},
    {"head without input count", 0x13024000, 16 + 196, {{1, 0xFF}}, 0, 12,
     {{12,
       {{kHead, 0, 16, 4}, {0, 0, 20, 16}, {1, 0, 36, 16}, {2, 0, 52, 16}, {3, 0, 68, 16}, {4, 0, 84, 16},
        {5, 0, 100, 16}, {6, 0, 116, 16}, {7, 0, 132, 16}, {8, 0, 148, 16}, {9, 0, 164, 16}, {10, 0, 180, 16},
        {11, 0, 196, 16}},
       {}}}},
    {"no head", 0x13024010, 4 + 20, {}, 0xFF, 12, {{2, {{kHead, 0, 0, 4}, {0, 0, 4, 16}, {1, 0, 20, 4}}, {}}}},
    {"ends inside the head", 0x13024000, 10, {}, 0, 1, {}},
    {"window 1 from inside its first entry", 0x13024010 + 196 + 10, 20, {}, 0xFF, 12,
     {{2, {{0, 6, 0, 10}, {1, 0, 10, 10}}, {{kHead, 1, 1}}}}},
};

} // namespace

TEST(ReplyParseRecords, CropRecordsFollowTheInputCount)
{
    for (const CropCase &c : kCropCases) {
        SCOPED_TRACE(c.name);
        const QByteArray data = patternData(c.length, c.sets);
        const auto results = parsePacket(makePacket(c.addr, data));
        ASSERT_EQ(results.size(), 1u);
        ASSERT_EQ(results[0]->type, EN_DATA_TYPE_WINDOW_CROP);
        const auto *crops = static_cast<const windows_crop_data_t *>(results[0]->data);
        ASSERT_NE(crops, nullptr);
        EXPECT_EQ(crops->ucwindow_max_count, c.windowMaxCount);
        EXPECT_EQ(crops->ucinput_max_count, c.inputMaxCount);
        ASSERT_EQ(crops->ucwindow_count, int(c.records.size()));
        EXPECT_EQ(crops->crops == nullptr, c.records.empty());
        for (size_t i = 0; i < c.records.size(); ++i) {
            SCOPED_TRACE("window record " + std::to_string(i));
            const CropRecordExpectation &e = c.records[i];
            const RecordView v = viewOfCrop(crops->crops[i]);
            EXPECT_EQ(v.count, e.entries);
            expectRecordBytes(v, data, e.spans, e.fixed);
        }
    }
}
