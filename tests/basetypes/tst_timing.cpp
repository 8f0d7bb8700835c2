// CVT 1.2 with this system's constants, the DMT table (checked against edid-decode),
// the bandwidth searches and the output resolution record.
#include "cvt12.h"
#include "dmttiming.h"
#include "edidoracle.h"
#include "outputscreeninfo.h"
#include "timingconstraint.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The check is an EXPECT because ASSERT macros return without a value and so do not compile in a
// function that returns something.
__mode cvt(int w, int h, float rate, bool reduced)
{
    __mode m;
    EXPECT_TRUE(CVT12::vert_refresh(w, h, rate, 0, reduced ? 1 : 0, 0, 0, &m)) << w << "x" << h << "@" << rate;
    return m;
}

// Gives pixels per second with reduced blanking, or -1 when there is no timing. The totals are
// multiplied in 64 bits, and the fraction is dropped after applying the rate. For 1920 x 1080 at
// 60 Hz this is 2080 x 1114 x 60 = 139,027,200.
qint64 reducedPixelRate(int w, int h, double rate)
{
    __mode m;
    if (!CVT12::vert_refresh(w, h, float(rate), 0, 1, 0, 0, &m))
        return -1;
    return qint64(double(qint64(m.vTotal) * m.hTotal) * rate);
}

class TimingConstraintTest : public testing::Test
{
protected:
    // setTimes changes a static setting that outlives the test. TearDown also runs after a failed
    // ASSERT, so the next test starts from 2 refinement levels either way.
    void TearDown() override { TimingConstraint::setTimes(2); }
};

} // namespace

TEST(Cvt12, ReducedBlanking1080p60)
{
    // Horizontal blanking is a fixed 160 pixels: 48 before the sync, 32 for the sync and 80 after
    // it, so the total is 2080. Vertically 23 + 5 + 6 = 34 lines are added to 1080, which gives
    // 1114.
    const __mode m = cvt(1920, 1080, 60.0f, true);
    EXPECT_EQ(m.hActive, 1920);
    EXPECT_EQ(m.hSyncStart, 1968);
    EXPECT_EQ(m.hSyncEnd, 2000);
    EXPECT_EQ(m.hTotal, 2080);
    EXPECT_EQ(m.vActive, 1080);
    EXPECT_EQ(m.vSyncStart, 1103);
    EXPECT_EQ(m.vSyncEnd, 1108);
    EXPECT_EQ(m.vTotal, 1114);
    // 2080 x 1114 x 60 is 139.0272 MHz; the tolerance covers a clock kept to three decimals.
    EXPECT_NEAR(m.pixelClock, 139.027f, 0.0005f);
    EXPECT_NEAR(m.fieldRate, 60.0f, 0.01f);
    EXPECT_EQ(m.reducedBlanking, 1);
    EXPECT_EQ(m.interlaced, 0);
}

TEST(Cvt12, VerticalSyncByAspect)
{
    struct Case
    {
        int w, h, vsync;
    };
    // The sync height encodes the aspect ratio: 4 for 4:3, 5 for 16:9, 6 for 16:10, 7 for 5:4 and
    // 15:9, and 10 for the rest. 1366 x 768 is close to 16:9 but does not match it, so it gets 10.
    const Case cases[] = {{1024, 768, 4}, {1920, 1080, 5}, {1920, 1200, 6}, {1280, 1024, 7},
                          {1280, 768, 7}, {1366, 768, 10}, {1000, 1000, 10}};
    for (const Case &c : cases) {
        const __mode m = cvt(c.w, c.h, 60.0f, true);
        EXPECT_EQ(m.vSyncEnd - m.vSyncStart, c.vsync) << c.w << "x" << c.h;
        EXPECT_EQ(m.vSyncStart - m.vActive, 23) << c.w << "x" << c.h; // this system's RB front porch
    }
}

TEST(Cvt12, NormalBlankingWorkedByHand)
{
    // Line period (1/60 - 550 us) / (1080 + 3) = 14.88 us; sync + back porch
    // max(3 + 5, floor(550 / 14.88) + 1 = 37) = 37; duty 30 - 300 x 14.88 / 1000 =
    // 25.54 %, blanking floor(1920 x 25.54 / 74.46 / 2) x 2 = 658; sync 8 % of 2578.
    const __mode m = cvt(1920, 1080, 60.0f, false);
    EXPECT_EQ(m.hTotal, 2578);
    EXPECT_EQ(m.hSyncEnd - m.hSyncStart, 206);
    // The back porch is half of the blanking, 329 pixels, so the sync ends at 2578 - 329 = 2249
    // and starts 206 pixels earlier, at 2043.
    EXPECT_EQ(m.hSyncStart, 1920 + 658 - 329 - 206);
    // 1080 active lines, 3 lines of front porch and 37 lines of sync and back porch.
    EXPECT_EQ(m.vTotal, 1120);
    EXPECT_EQ(m.vSyncStart, 1083);
}

TEST(Cvt12, NormalBlankingVerticalTotalsMatchTheStandard)
{
    REQUIRE_EDID_DECODE();
    struct Case
    {
        int w, h, fps;
    };
    const Case cases[] = {{1920, 1080, 60}, {1280, 1024, 60}, {1024, 768, 75}, {800, 600, 60}, {1920, 1200, 50}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "@" << c.fps);
        const QString text = EdidOracle::run(
            {QStringLiteral("--cvt"), QStringLiteral("w=%1,h=%2,fps=%3").arg(c.w).arg(c.h).arg(c.fps)});
        const int vfront = EdidOracle::field(text, "Vfront");
        const int vsync = EdidOracle::field(text, "Vsync");
        const int vback = EdidOracle::field(text, "Vback");
        // Stops with the tool's text in the message when it holds no usable front porch, before
        // the fields are used as reference values.
        ASSERT_GT(vfront, 0) << text.toStdString();
        const __mode m = cvt(c.w, c.h, float(c.fps), false);
        // The reference total is put together from the tool's separate fields, while the next two
        // checks make sure that the parts also match one by one.
        EXPECT_EQ(m.vTotal, c.h + vfront + vsync + vback);
        EXPECT_EQ(m.vSyncStart - m.vActive, vfront);
        EXPECT_EQ(m.vSyncEnd - m.vSyncStart, vsync);
        EXPECT_NEAR(m.fieldRate, c.fps, 0.1);
    }
}

TEST(Cvt12, RefusesRequestsWithoutATiming)
{
    __mode m;
    // A marker value: a refused request must leave the caller's structure alone. A null output
    // pointer is refused in the same way and not written through.
    m.hTotal = 77;
    EXPECT_FALSE(CVT12::vert_refresh(1920, 0, 60.0f, 0, 1, 0, 0, &m));
    EXPECT_FALSE(CVT12::vert_refresh(0, 1080, 60.0f, 0, 1, 0, 0, &m));
    EXPECT_FALSE(CVT12::vert_refresh(1920, 1080, 0.0f, 0, 0, 0, 0, &m));
    EXPECT_FALSE(CVT12::vert_refresh(1920, 1080, -5.0f, 0, 1, 0, 0, &m));
    EXPECT_FALSE(CVT12::vert_refresh(1920, 1080, 60.0f, 0, 1, 0, 0, nullptr));
    EXPECT_EQ(m.hTotal, 77);
}

TEST(DmtTiming, TellingRowsAndLookups)
{
    struct Row
    {
        int w, h, refresh;
        // Frequencies are in tenths, so 315 is 31.5 kHz and 599 is 59.9 Hz. The sync plus back
        // porch fields already include the sync: 192 for 1920 x 1080 is 44 + 148, which leaves 280
        // - 192 = 88 for the front porch.
        int values[10]; // hFreq, refresh, hTotal, vTotal, hBlank, hSync, hSync+BP, vBlank, vSync, vSync+BP
    };
    // In the first row active size plus blanking does not reach the total: 640 + 144 = 784, not
    // 800. The other 16 pixels are a border of 8 on each side, and 480 + 29 + 16 = 525 holds for
    // the lines.
    const Row rows[] = {
        {640, 480, 599, {315, 599, 800, 525, 144, 96, 136, 29, 2, 27}},
        {1280, 720, 600, {450, 600, 1650, 750, 370, 40, 260, 30, 5, 25}},
        {1920, 1080, 600, {675, 600, 2200, 1125, 280, 44, 192, 45, 5, 41}},
        {1920, 1200, 600, {740, 600, 2080, 1235, 160, 32, 112, 35, 6, 32}},
    };
    for (const Row &r : rows) {
        mode_table_t t;
        ASSERT_TRUE(GetDmtTiming(uint16_t(r.w), uint16_t(r.h), uint16_t(r.refresh), &t));
        // The order must match Row::values, because the loop compares the two arrays by position.
        const int got[10] = {t.hFreq, t.refresh, t.hTotal, t.vTotal, t.hBlank, t.hSync, t.hSyncBackPorch,
                             t.vBlank, t.vSync, t.vSyncBackPorch};
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(got[i], r.values[i]) << r.w << "x" << r.h << " field " << i;
    }

    mode_table_t t;
    ASSERT_TRUE(GetDmtTiming(1440, 900, 599, &t));
    EXPECT_EQ(t.hBlank, 160); // the reduced-blanking row comes first
    // A rate that is 0.1 Hz off still matches. The returned refresh is the row's own, 599, and not
    // the requested 600, so a caller can see which timing it got.
    ASSERT_TRUE(GetDmtTiming(1280, 768, 600, &t));
    EXPECT_EQ(t.refresh, 599);
    EXPECT_EQ(t.hTotal, 1664);
    ASSERT_TRUE(GetDmtTiming(1024, 768, 700, &t));
    EXPECT_EQ(t.refresh, 701);
    EXPECT_FALSE(GetDmtTiming(1024, 768, 650, &t));
    EXPECT_FALSE(GetDmtTiming(1024, 768, 695, &t)); // 0.5 Hz away is too far
    EXPECT_FALSE(GetDmtTiming(3840, 2160, 600, &t));
}

TEST(DmtTiming, EveryRowMatchesTheStandard)
{
    REQUIRE_EDID_DECODE();
    // The standard's DMT id of each table row, in table order.
    const int ids[kDmtTimingCount] = {0x02, 0x04, 0x05, 0x06, 0x07, 0x03, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e,
                                      0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x55, 0x17, 0x16, 0x18, 0x19, 0x1a, 0x1c,
                                      0x1b, 0x1d, 0x1e, 0x1f, 0x20, 0x21, 0x23, 0x24, 0x25, 0x27, 0x28, 0x51, 0x56,
                                      0x29, 0x2a, 0x2b, 0x2e, 0x2f, 0x30, 0x31, 0x33, 0x39, 0x3a, 0x52, 0x44, 0x54};
    // Captures width, height, refresh in Hz and line rate in kHz. The lazy .*? stops at the first
    // kHz value after the refresh.
    const QRegularExpression head(QStringLiteral("(\\d+)x(\\d+)\\s+([\\d.]+) Hz.*?([\\d.]+) kHz"));
    for (int i = 0; i < kDmtTimingCount; ++i) {
        const QString text = EdidOracle::run({QStringLiteral("--dmt"), QStringLiteral("0x%1").arg(ids[i], 2, 16, QLatin1Char('0'))});
        const auto m = head.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        const mode_table_t &row = g_timing_table[i];
        // A row does not hold its size; it points into the resolution table, so both tables have
        // to stay in step.
        const dmt_resolution_t &res = g_resolution[row.resolutionIndex];
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(res.width, m.captured(1).toInt());
        EXPECT_EQ(res.height, m.captured(2).toInt());
        // The tool prints more decimals than the table keeps, so its value is rounded to tenths:
        // 59.940 Hz becomes 599.
        EXPECT_EQ(row.refresh, std::lround(m.captured(3).toDouble() * 10));
        EXPECT_EQ(row.hFreq, std::lround(m.captured(4).toDouble() * 10));
        const int hfront = EdidOracle::field(text, "Hfront"), hsync = EdidOracle::field(text, "Hsync"),
                  hback = EdidOracle::field(text, "Hback");
        const int vfront = EdidOracle::field(text, "Vfront"), vsync = EdidOracle::field(text, "Vsync"),
                  vback = EdidOracle::field(text, "Vback");
        // A negative answer from the field lookup counts as no border.
        const int hborder = std::max(0, EdidOracle::field(text, "Hborder"));
        const int vborder = std::max(0, EdidOracle::field(text, "Vborder"));
        EXPECT_EQ(row.hBlank, hfront + hsync + hback);
        EXPECT_EQ(row.hSync, hsync);
        EXPECT_EQ(row.hSyncBackPorch, hsync + hback);
        // The border appears on both sides and belongs to the total but not to the blanking, so it
        // is added twice here and left out of the hBlank check above.
        EXPECT_EQ(row.hTotal, res.width + hfront + hsync + hback + 2 * hborder);
        EXPECT_EQ(row.vBlank, vfront + vsync + vback);
        EXPECT_EQ(row.vSync, vsync);
        EXPECT_EQ(row.vSyncBackPorch, vsync + vback);
        EXPECT_EQ(row.vTotal, res.height + vfront + vsync + vback + 2 * vborder);
    }
}

TEST_F(TimingConstraintTest, SizeSearchesFindTheEdgeOfTheBandwidth)
{
    const int bandwidth = 165000000;
    // The rate argument is in hundredths of a hertz, so 6000 matches the 60.0 given to
    // reducedPixelRate. The result is exact if this height fits the bandwidth and one line more
    // does not.
    const int height = TimingConstraint::_CVT_GetHeightMaxValue(bandwidth, 1920, 6000);
    // A result of 0 would make reducedPixelRate return -1, and that would pass the next check.
    ASSERT_GT(height, 1000);
    EXPECT_LE(reducedPixelRate(1920, height, 60.0), bandwidth);
    EXPECT_GT(reducedPixelRate(1920, height + 1, 60.0), bandwidth);

    const int width = TimingConstraint::_CVT_GetWidthMaxValue(bandwidth, 1080, 6000);
    ASSERT_GT(width, 1000);
    EXPECT_LE(reducedPixelRate(width, 1080, 60.0), bandwidth);
    EXPECT_GT(reducedPixelRate(width + 1, 1080, 60.0), bandwidth);

    const int floor = 25000000;
    // The minimum mirrors the maximum: it is the smallest size that reaches the floor, so one line
    // less must fall below it.
    const int minHeight = TimingConstraint::_CVT_GetHeightMinValue(floor, 1920, 6000);
    // Above 1, so that minHeight - 1 below is still a size with a timing.
    ASSERT_GT(minHeight, 1);
    EXPECT_GE(reducedPixelRate(1920, minHeight, 60.0), floor);
    EXPECT_LT(reducedPixelRate(1920, minHeight - 1, 60.0), floor);

    const int minWidth = TimingConstraint::_CVT_GetWidthMinValue(floor, 600, 6000);
    ASSERT_GT(minWidth, 1);
    EXPECT_GE(reducedPixelRate(minWidth, 600, 60.0), floor);
    EXPECT_LT(reducedPixelRate(minWidth - 1, 600, 60.0), floor);
}

TEST_F(TimingConstraintTest, FrameRateSearchesGiveWholeHertz)
{
    const int bandwidth = 165000000;
    // From two levels on, the search has refined to 0.1 Hz before it drops the fraction.
    for (int levels : {2, 4}) {
        TimingConstraint::setTimes(levels);
        // The result is in hundredths of a hertz but falls on whole hertz, so dividing by 100
        // gives the rate and adding 1.0 tests the next step.
        const int rate = TimingConstraint::_CVT_GetFrameRateMaxValue(bandwidth, 1920, 1080);
        SCOPED_TRACE(levels);
        EXPECT_EQ(rate % 100, 0);
        EXPECT_LE(reducedPixelRate(1920, 1080, rate / 100.0), bandwidth);
        EXPECT_GT(reducedPixelRate(1920, 1080, rate / 100.0 + 1.0), bandwidth);

        // The minimum loses its fraction too, so the returned rate itself can lie slightly under
        // the floor. That is why the check is made one whole hertz lower and nothing is claimed
        // about the rate itself.
        const int low = TimingConstraint::_CVT_GetFrameRateMinValue(25000000, 1920, 1080);
        EXPECT_EQ(low % 100, 0);
        EXPECT_GE(low, 1000);
        EXPECT_LT(low, 1500);
        EXPECT_LT(reducedPixelRate(1920, 1080, low / 100.0 - 1.0), 25000000);
    }
}

TEST_F(TimingConstraintTest, FrameRateMaximumChoosesItsDirectionOnTheTruncatedRate)
{
    // At the estimate (108.2 Hz) the pixel rate is 165081172.8: truncated, it just fits
    // this bandwidth, so the search goes up from 108.2 Hz and ends at 108 Hz, also with
    // a single refinement level.
    TimingConstraint::setTimes(1);
    EXPECT_EQ(TimingConstraint::_CVT_GetFrameRateMaxValue(165081172, 1048, 1200), 10800);
    EXPECT_LE(reducedPixelRate(1048, 1200, 108.0), 165081172);
    EXPECT_GT(reducedPixelRate(1048, 1200, 109.0), 165081172);
}

TEST_F(TimingConstraintTest, InputsWithoutATimingGiveZero)
{
    // A bandwidth of 0 (a capability file that leaves MaxBandwidth out) gives no
    // negative limit.
    EXPECT_EQ(TimingConstraint::_CVT_GetHeightMaxValue(0, 1920, 6000), 0);
    EXPECT_EQ(TimingConstraint::_CVT_GetWidthMaxValue(0, 1080, 6000), 0);
    EXPECT_EQ(TimingConstraint::_CVT_GetHeightMaxValue(165000000, 1920, 0), 0);
    EXPECT_EQ(TimingConstraint::_CVT_GetHeightMaxValue(165000000, 0, 6000), 0);
    // A floor of 0 gives 0, not a smallest size of 1.
    EXPECT_EQ(TimingConstraint::_CVT_GetHeightMinValue(0, 1920, 6000), 0);
    EXPECT_EQ(TimingConstraint::_CVT_GetFrameRateMaxValue(0, 1920, 1080), 0);
    EXPECT_EQ(TimingConstraint::_CVT_GetFrameRateMaxValue(165000000, 0, 1080), 0);
    EXPECT_EQ(TimingConstraint::_CVT_GetFrameRateMinValue(25000000, 1920, -1), 0);
    // One line of 1920 pixels is 2080 with blanking, which at 60 Hz is already 124,800 pixels per
    // second, far above 1000.
    EXPECT_EQ(TimingConstraint::_CVT_GetHeightMaxValue(1000, 1920, 6000), 0); // nothing fits
}

TEST_F(TimingConstraintTest, SetMaxWidthAgainKeepsTheLineTotalBelow4096)
{
    // The first argument is the number of lines and the second the width, as the cvt calls below
    // show. Without a timing, as with width 0 here, the line count comes back unchanged.
    EXPECT_EQ(TimingConstraint::setMaxWidthAgain(5000, 0, 6000), 5000);
    // 2000 lines plus blanking stay well below 4096, so nothing is reduced.
    EXPECT_EQ(TimingConstraint::setMaxWidthAgain(2000, 1920, 6000), 2000);
    EXPECT_EQ(TimingConstraint::setMaxWidthAgain(5000, 1920, 50), 5000); // below 1 Hz: no timing
    // 5000 lines are too many, so the count is lowered to the largest one whose total, blanking
    // included, is below 4096; one line more reaches the limit.
    const int lines = TimingConstraint::setMaxWidthAgain(5000, 1920, 6000);
    EXPECT_LT(cvt(1920, lines, 60.0f, true).vTotal, 4096);
    EXPECT_GE(cvt(1920, lines + 1, 60.0f, true).vTotal, 4096);
}

TEST(OutputScreenInfo, DefaultsAndName)
{
    const OutputScreenInfo info;
    EXPECT_EQ(info.WValue(), 1920);
    EXPECT_EQ(info.HValue(), 1080);
    EXPECT_EQ(info.FrequencyValue(), 60);
    EXPECT_FALSE(info.IsCustomSet());
    EXPECT_TRUE(info.getIsSignalLink());
    EXPECT_EQ(info.CustomType(), FRE_60);
    EXPECT_EQ(info.getPresetNo(), 0);
    EXPECT_EQ(info.getPresetFramerateNo(), 0);
    EXPECT_EQ(info.Name(), "1920  x 1080   @ 60    ");

    OutputScreenInfo custom(3840, 2160, 5994, FRE_60, true, 3, 1);
    custom.setName("ignored");
    // The frequency is stored as given, without scaling: the default is 60, and 5994 comes back
    // and is printed as 5994.
    EXPECT_EQ(custom.FrequencyValue(), 5994);
    EXPECT_TRUE(custom.IsCustomSet());
    EXPECT_EQ(custom.getPresetNo(), 3);
    EXPECT_EQ(custom.getPresetFramerateNo(), 1);
    // The name is built from width, height and frequency, each padded to six characters, so the
    // text passed to setName does not appear.
    EXPECT_EQ(custom.Name(), "3840  x 2160   @ 5994  ");

    // The third argument is the custom flag; the frequency keeps its default of 60.
    const OutputScreenInfo small(800, 600, true);
    EXPECT_EQ(small.FrequencyValue(), 60);
    EXPECT_TRUE(small.IsCustomSet());
}
