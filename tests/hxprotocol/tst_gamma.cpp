// The 256-entry gamma curve, the low-grey lift, the point curves of both modes and the
// packing of curves into gamma-table bytes.

#include "orincurrencycommon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
using Curve = std::vector<int>;

// Adopts an array the library made with new[], since unique_ptr<int[]> releases it with delete[].
// Ownership is taken before the copy, so the array is freed even if building the vector throws.
// The count must not exceed the array's length.
Curve take(int* values, int count)
{
    std::unique_ptr<int[]> owned(values);
    return Curve(values, values + count);
}

// The defaults stand for the plain curve. The count check does not stop the test, so a wrong count
// is reported and the copy still uses it.
Curve curve(double gamma, int bits, double ratio, bool refine = false, bool blend = false, int cap = 0)
{
    int count = 0;
    int* values = OrinCurrencyCommon::CountGammaCurve(&count, gamma, bits, ratio, refine, blend, cap);
    EXPECT_EQ(count, 256);
    return take(values, count);
}

// Leaves refine and blend off, the ratio at 1.0 and the cap at 0, the same values curve() uses by
// default, so both results can be compared entry by entry.
Curve lifted(double gamma, int bits, int mode, int realize)
{
    int count = 0;
    int* values = OrinCurrencyCommon::CountGammaCurve(&count, gamma, bits, 1.0, false, false,
                                                      static_cast<OrinEnum::LowGrayQueryMode>(mode),
                                                      static_cast<OrinEnum::GrayRealizeType>(realize), 0);
    return take(values, count);
}

Curve points(int x0, int y0, double power, unsigned char mode, int* count)
{
    int* values = OrinCurrencyCommon::GetGammaValue(x0, y0, power, mode, count);
    // The count is only known once GetGammaValue has filled it, so this has to stay a separate
    // statement after the call.
    return take(values, *count);
}
} // namespace

TEST(GammaCurve, GammaOneIsTheIdentityAtEveryDepth)
{
    // 65535 / 255 is exactly 257, so at gamma 1 entry i is 257 * i with no rounding.
    const Curve full = curve(1.0, 16, 1.0);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(full[i], 257 * i) << i;

    // At 10 bits the levels move in steps of 64: 257 drops to 256, 514 to 512, 771 to 768 and
    // 65535 to 65472.
    const Curve tenBit = curve(1.0, 10, 1.0);
    EXPECT_EQ(tenBit[1], 256);
    EXPECT_EQ(tenBit[2], 512);
    EXPECT_EQ(tenBit[3], 768);
    EXPECT_EQ(tenBit[255], 65472) << "the low 6 bits are cleared";
}

TEST(GammaCurve, OutOfRangeParametersAreReplaced)
{
    // The reference doubles as the list of fallbacks: gamma 2.8, 16 bits and ratio 1.0.
    const Curve reference = curve(2.8, 16, 1.0);
    EXPECT_EQ(curve(0.5, 16, 1.0), reference);
    EXPECT_EQ(curve(5.0, 16, 1.0), reference);
    EXPECT_EQ(curve(2.8, 16, 1.5), reference);
    EXPECT_EQ(curve(2.8, 16, -0.2), reference);
    EXPECT_EQ(curve(2.8, 24, 1.0), reference);
    // Depths the 16-bit levels cannot hold are clamped instead of shifting by a negative count.
    EXPECT_EQ(curve(2.8, 18, 1.0), reference);
    EXPECT_EQ(curve(2.2, 0, 1.0), curve(2.2, 1, 1.0));
}

TEST(GammaCurve, ShapeCapAndRatio)
{
    for (bool refine : {false, true}) {
        for (bool blend : {false, true}) {
            SCOPED_TRACE(testing::Message() << "refine " << refine << " blend " << blend);
            const Curve c = curve(2.2, 16, 1.0, refine, blend);
            EXPECT_EQ(c[0], 0);
            EXPECT_EQ(c[255], 65535);
            EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
            // The helper's cap of 0 means no cap, as the curve above reaches 65535. With 30000 the
            // peak must land exactly on the cap, not merely below it.
            const Curve capped = curve(2.2, 16, 1.0, refine, blend, 30000);
            EXPECT_EQ(*std::max_element(capped.begin(), capped.end()), 30000);
        }
    }
    const Curve half = curve(1.0, 16, 0.5);
    // 65535 * 0.5 is 32767.5, and the fraction is dropped.
    EXPECT_EQ(half[255], 32767);
}

TEST(GammaCurve, LowGreyLift)
{
    // A 10-bit level step is 64, so mode 2 lifts by 8 steps and mode 1 by 4. At 12 bits the step
    // is 16, and mode 1 again gives 4 steps, 64.
    EXPECT_EQ(OrinCurrencyCommon::GetGammaBaseParameters(10, OrinEnum::LowGrayMode2, OrinEnum::GrayRealizeDefault), 512);
    EXPECT_EQ(OrinCurrencyCommon::GetGammaBaseParameters(10, OrinEnum::LowGrayMode1, OrinEnum::GrayRealizeDefault), 256);
    EXPECT_EQ(OrinCurrencyCommon::GetGammaBaseParameters(10, OrinEnum::LowGrayNone, OrinEnum::GrayRealize3), 256);
    EXPECT_EQ(OrinCurrencyCommon::GetGammaBaseParameters(10, OrinEnum::LowGrayNone, OrinEnum::GrayRealizeDefault), 0);
    EXPECT_EQ(OrinCurrencyCommon::GetGammaBaseParameters(17, OrinEnum::LowGrayMode1, OrinEnum::GrayRealizeDefault), 0);
    EXPECT_EQ(OrinCurrencyCommon::GetGammaBaseParameters(12, OrinEnum::LowGrayMode1, OrinEnum::GrayRealizeDefault), 64);

    const Curve base = curve(2.8, 12, 1.0);
    const Curve lift = lifted(2.8, 12, 1, 0);
    const int first = int(std::find_if(base.begin(), base.end(), [](int v) { return v != 0; }) - base.begin());
    // Keeps first + 1 at 255 or below, so the lookups further down stay inside the 256 entries.
    ASSERT_LT(first, 255);
    for (int i = 0; i < first; ++i)
        EXPECT_EQ(lift[i], 0);
    EXPECT_EQ(lift[first], 64) << "the first non-zero entry becomes the lift step";
    EXPECT_EQ(lift[first + 1], base[first + 1] + 64);
    EXPECT_EQ(lift[255], base[255]) << "the lift stops once the curve rises past 512";

    EXPECT_EQ(lifted(2.8, 12, 0, 0), base) << "no low-grey mode, no lift";
    // The curve itself treats 20 bits as 16, but the lift step does not. The first non-zero entry
    // is replaced by the step, so here it drops to 0.
    const Curve noStep = lifted(2.8, 20, 1, 0);
    const Curve noStepBase = curve(2.8, 20, 1.0);
    const int firstNonZero =
        int(std::find_if(noStepBase.begin(), noStepBase.end(), [](int v) { return v != 0; }) - noStepBase.begin());
    EXPECT_EQ(noStep[firstNonZero], 0) << "outside 1 to 16 bits the lift step is 0";
}

TEST(GammaTable, PacksLevelsAsLittleEndian16Bits)
{
    // The second value needs 17 bits. Only its low 16 are packed, so 0x10056 becomes 56 00. The
    // old content of the output is replaced, not appended to.
    int values[] = {0x1234, 0x10056};
    QByteArray out = "stale";
    OrinCurrencyCommon::GetGammaTable(values, 2, &out);
    EXPECT_EQ(out, QByteArray::fromHex("34125600"));
    EXPECT_EQ(OrinCurrencyCommon::GetGammaTable(QByteArray::fromHex("05FF")), QByteArray::fromHex("0500FF00"));
}

TEST(PointCurve, BothModesAndTheModeStaysForLaterCalls)
{
    int count = 0;
    Curve ten = points(0, 0, 1.0, 'Z', &count);
    ASSERT_EQ(count, 1024);
    // Levels are 65535 * i / 1023 rounded to nearest: entry 512 is 32799.53, stored as 32800, and
    // entry 1022 is 65470.94, stored as 65471.
    EXPECT_EQ(ten[0], 0);
    EXPECT_EQ(ten[1], 64);
    EXPECT_EQ(ten[2], 128);
    EXPECT_EQ(ten[512], 32800);
    EXPECT_EQ(ten[1022], 65471);
    EXPECT_EQ(ten[1023], 65535);
    EXPECT_FALSE(Mc_MaxX.load());

    // A range that ends before it starts: the start level up to x1, then the end level.
    Curve flat = take(OrinCurrencyCommon::GetGammaValue(100, 50, 0, 1000, 1.0), 1024);
    // The form without a mode reports no count. Its 1024 entries follow from the 'Z' call above,
    // so the order of these calls matters.
    EXPECT_EQ(flat[49], 0);
    EXPECT_EQ(flat[50], 1000);
    EXPECT_EQ(flat[1023], 1000);

    Curve twelve = points(0, 0, 1.0, 'x', &count);
    ASSERT_EQ(count, 4096);
    EXPECT_EQ(twelve[1], 16);
    // 65535 * 2048 / 4095 is 32775.502, which rounds up to 32776.
    EXPECT_EQ(twelve[2048], 32776);
    EXPECT_EQ(twelve[4094], 65519);
    EXPECT_EQ(twelve[4095], 65535);

    // Any other character keeps the 12-bit mode, and so does the form without a mode.
    points(0, 0, 1.0, 'A', &count);
    EXPECT_EQ(count, 4096);
    Curve wide = take(OrinCurrencyCommon::GetGammaValue(100, 4000, 0, 1000, 1.0), 4096);
    EXPECT_EQ(wide[99], 0);
    // (3000 - 100) / 3900 * 1000 is 743.59, rounded to 744. Outside the range the curve holds the
    // nearer end level.
    EXPECT_EQ(wide[3000], 744);
    EXPECT_EQ(wide[4000], 1000);
    EXPECT_EQ(wide[4095], 1000);

    // Switches back to 1024 points, which is also the state later calls in this process will find.
    points(0, 0, 1.0, 'Z', &count);
    EXPECT_EQ(count, 1024);
}
