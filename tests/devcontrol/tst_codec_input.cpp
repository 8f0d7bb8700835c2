// Input resolution records: frame-rate rules, names, groups and the colour block.

#include <edidata.h>
#include <inputpropertydata.h>
#include <orincommontransform.h>

#include <gtest/gtest.h>

using OCT = OrinCommonTransform;

namespace {

// A 32-byte record: source code, scan, timing, size, frame period, group.
QByteArray record(int code, int period, int group = 0, int width = 1920, int height = 1080, int scan = 0,
                  int timing = 1)
{
    // Offsets not set below stay zero, which the decoders read as real values. Bytes 9 and 19
    // carry the horizontal total 2200 and the vertical back porch 36 that a later test reads back.
    QByteArray r(32, '\0');
    int end = 0;
    r[0] = char(code);
    r[1] = char(scan);
    r[2] = char(timing);
    OCT::setBytesFromInt(&r, 3, 2, width, &end);
    OCT::setBytesFromInt(&r, 5, 2, height, &end);
    OCT::setBytesFromInt(&r, 7, 2, period, &end);
    OCT::setBytesFromInt(&r, 9, 2, 2200, &end);
    OCT::setBytesFromInt(&r, 19, 2, 36, &end);
    r[21] = char(group);
    return r;
}

// One bit for each bool argument of bytesToInputResolution, in the order that decode passes them.
enum Flags { P11 = 1, Whole = 2, TwoDec = 4, Extern = 8, Extended = 16 };

// Starts from fresh data on each call, so no field can leak from one case to the next. The return
// code of the codec is stored only if the caller passes a pointer.
StateModel::InputPropertyData decode(const QByteArray &bytes, int flags, int *result = nullptr)
{
    StateModel::InputPropertyData data;
    const int r = OCT::bytesToInputResolution(&data, bytes, flags & P11, flags & Whole, flags & TwoDec,
                                              flags & Extern, flags & Extended);
    if (result)
        *result = r;
    return data;
}

// The count is in hundredths of a frame per second: 5994 means 59.94.
int rate(const StateModel::InputPropertyData &d) { return d.getEDIDData().getframerateCount(); }

} // namespace

TEST(InputResolutionCodec, FrameRateRows)
{
    struct Case
    {
        int code;
        int period;
        int flags;
        int count;
    };
    // The period is in microseconds, so 16683 is 1000000 / 16683 = 59.94 frames. With no flags the
    // fraction is cut (5900), TwoDec keeps two decimals (5994) and P11 rounds up (6000). The
    // period 8333 gives 120.005, which is why P11 yields 12100 there. A period of 0 must give 6000
    // and not a division by zero.
    const Case cases[] = {
        {0x10, 16683, 0, 5900},        {0x10, 16683, TwoDec, 5994},   {0x10, 16683, P11, 6000},
        {0x20, 16683, Whole, 6000},    {0x30, 16683, Extended, 5900}, {0x10, 33367, 0, 2900},
        {0x10, 33367, TwoDec, 2997},   {0x10, 8333, P11, 12100},      {0x10, 8333, 0, 12000},
        {0x10, 0, 0, 6000},            {0x20, 0, Whole | TwoDec, 6000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rate(decode(record(c.code, c.period), c.flags)), c.count) << c.period << " flags " << c.flags;

    // The WG41 rule depends on the source code: the same period gives 2997 for 0x10 but 3000 for
    // 0x40.
    StateModel::InputPropertyData wg41;
    OCT::BytesToInputResolutionWG41(&wg41, record(0x10, 33367));
    EXPECT_EQ(rate(wg41), 2997);
    OCT::BytesToInputResolutionWG41(&wg41, record(0x40, 33367));
    EXPECT_EQ(rate(wg41), 3000);
    StateModel::InputPropertyData by5;
    OCT::bytesToBY5InputResolution(&by5, record(0x10, 0), false, false);
    EXPECT_EQ(rate(by5), 6000);
    // With the third argument true, BY5 keeps the two decimals; the zero period above again falls
    // back to 6000.
    OCT::bytesToBY5InputResolution(&by5, record(0x10, 16683), true, false);
    EXPECT_EQ(rate(by5), 5994);
}

TEST(InputResolutionCodec, TimingScanAndSize)
{
    // A height of 0 counts as no signal: the timing state becomes 0 although the timing byte is 1,
    // and the colour space is not decoded.
    const auto noHeight = decode(record(0x10, 16683, 0, 1920, 0), 0);
    EXPECT_EQ(noHeight.getInputInfo().getTimingState(), 0);
    EXPECT_EQ(noHeight.getInputInfo().getColorSpace(), "N/A");
    // Scan 1 carries the height of one field. P11 doubles it, 2 * 540 = 1080, while the other
    // layout keeps 540.
    EXPECT_EQ(decode(record(0x10, 16683, 0, 1920, 540, 1), P11).getEDIDData().getActiveHeight(), 1080);
    EXPECT_EQ(decode(record(0x10, 16683, 0, 1920, 540, 1), 0).getEDIDData().getActiveHeight(), 540);
    const auto full = decode(record(0x10, 16683), 0);
    EXPECT_EQ(full.getEDIDData().gethTotal(), 2200);
    EXPECT_EQ(full.getEDIDData().getvBackPorch(), 36);
    EXPECT_EQ(full.getInputInfo().getColorSpace(), "RGB 4:4:4");
}

TEST(InputResolutionCodec, NamesAndGroups)
{
    // The number in a name is the group plus one, so group 1 gives N/A-2 even when the source is
    // unknown.
    const auto none = decode(record(0xFF, 0, 1), 0);
    EXPECT_EQ(none.getInputInfo().getInputSourceType(), INPUT_UNKNOWN);
    EXPECT_EQ(none.getInputInfo().getName(), "N/A-2");
    StateModel::InputPropertyData by5;
    OCT::bytesToBY5InputResolution(&by5, record(0xFF, 0), false, false);
    // BY5 maps the same code 0xFF to INPUT_NA, not INPUT_UNKNOWN, so a check for an absent source
    // has to know which decoder ran.
    EXPECT_EQ(by5.getInputInfo().getInputSourceType(), INPUT_NA);
    EXPECT_EQ(by5.getInputInfo().getInputSourceNo(), 7);

    int result = 0;
    // Group 30 is out of range: the call returns 255, and group and source type are set to
    // unknown. The name is still built from the raw bytes, 30 + 1 = 31. An accepted group returns
    // -1, so here -1 is not the error value.
    const auto far = decode(record(0x10, 0, 30), 0, &result);
    EXPECT_EQ(result, 255);
    EXPECT_EQ(far.getInputInfo().getGroupNo(), -1);
    EXPECT_EQ(far.getInputInfo().getGroupName(), "unknown");
    EXPECT_EQ(far.getInputInfo().getInputSourceType(), INPUT_UNKNOWN);
    EXPECT_EQ(far.getInputInfo().getName(), "HDMI-31");
    decode(record(0x10, 0, 3), 0, &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(decode(record(0x10, 0, 3), 0).getInputInfo().getGroupName(), "04");

    StateModel::InputPropertyData wg41;
    OCT::BytesToInputResolutionWG41(&wg41, record(0x10, 0, 2));
    // WG41 names groups by letter, so index 2 is C, where the common decoder would count from one
    // with two digits, as in 04 for index 3.
    EXPECT_EQ(wg41.getInputInfo().getGroupName(), "C");
    EXPECT_EQ(wg41.getInputInfo().getName(), "HDMI-3");

    // Byte 23 holds the external attribute group. The EX name needs the external argument in BY5,
    // but both Extern and Extended in the common decoder; Extern alone gives the plain number 10 +
    // 1 = 11.
    QByteArray external = record(0x10, 0, 10);
    external[22] = char(0x07);
    external[23] = char(5);
    StateModel::InputPropertyData ex;
    OCT::bytesToBY5InputResolution(&ex, external, false, true);
    EXPECT_EQ(ex.getInputInfo().getName(), "HDMI-EX2");
    EXPECT_EQ(ex.getInputInfo().getISingleDuilnk(), 4);
    EXPECT_EQ(ex.getInputInfo().getIsExternalAttributeGroupNo(), 5);
    EXPECT_EQ(decode(external, Extern | Extended).getInputInfo().getName(), "HDMI-EX2");
    EXPECT_EQ(decode(external, Extern).getInputInfo().getName(), "HDMI-11");
}

TEST(InputResolutionCodec, ColourBlockMovesWithTheExternLayout)
{
    // The colour block starts at byte 24 in the plain layout and at byte 26 with Extern. The bytes
    // are chosen so that the two readings differ in each compared field, and a wrong offset shows
    // at once. MAXCLL is 0x03E8 = 1000, low byte first.
    QByteArray r = record(0x10, 16683);
    r[24] = 1;
    r[25] = 2;
    r[26] = 2;
    r[27] = 3;
    r[28] = 9;
    r[29] = 3;
    r[30] = char(0xE8);
    r[31] = 0x03;
    const auto plain = decode(r, 0);
    EXPECT_EQ(plain.getInputInfo().getColorSpace(), "YCbCr 4:2:2");
    EXPECT_EQ(plain.getInputInfo().getBitDepth(), 10);
    EXPECT_EQ(plain.getInputInfo().getInputColorAreaTrue(), 2);
    const auto ext = decode(r, Extern);
    EXPECT_EQ(ext.getInputInfo().getColorSpace(), "YCbCr 4:4:4");
    EXPECT_EQ(ext.getInputInfo().getBitDepth(), 12);
    EXPECT_EQ(ext.getInputInfo().getInputColorAreaTrue(), 4);
    EXPECT_EQ(ext.getInputInfo().getDynamicRangeTrue(), 3);
    EXPECT_EQ(ext.getInputInfo().getMAXCLLValueTrue(), 1000);

    // Area 9 maps to 4, which explains the Extern result for byte 28. Values outside the table on
    // either side, -1 and 10, must give 5 and not index past its ends.
    EXPECT_EQ(OCT::convertColorArea(6), 5);
    EXPECT_EQ(OCT::convertColorArea(9), 4);
    EXPECT_EQ(OCT::convertColorArea(-1), 5);
    EXPECT_EQ(OCT::convertColorArea(10), 5);
}

TEST(InputResolutionCodec, EmptySliceDecodesAsFarAsItGoes)
{
    // An empty slice gives what zero bytes would for group (01) and period (6000). The decoder has
    // to start from the info already stored; building a new one would lose the HDCP switch.
    StateModel::InputPropertyData data;
    StateModel::InputInfo before;
    before.setHDCPSwitch(true);
    data.setInputInfo(before);
    OCT::bytesToInputResolution(&data, QByteArray(), false, false, false, false, false);
    EXPECT_EQ(data.getInputInfo().getName(), "DVI-1");
    EXPECT_EQ(data.getInputInfo().getGroupName(), "01");
    EXPECT_EQ(data.getEDIDData().getframerateCount(), 6000);
    EXPECT_TRUE(data.getInputInfo().getHDCPSwitch()) << "fields the record does not carry stay";
}
