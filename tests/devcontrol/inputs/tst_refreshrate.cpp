/*
 * Feeds made-up inputs through the refresh rate adjustment and checks which rate comes back. The
 * suite first loads one capability entry per version, all under one model, so the version given to
 * a test device picks the description its input is matched against. Rates on inputs are hundredths
 * of a hertz while the capability texts hold plain hertz, so 59.94 in a text is 5994 on an input.
 */
#include "inputstestsupport.h"

#include <inputrefreshrateadjust.h>

#include <gtest/gtest.h>

using namespace InputsTest;
using DevControlTest::makeDevice;

namespace {

constexpr int Model = 0x6202;

// One described device per version: the HDMI entry's resolution rates and custom rates.
struct Described
{
    double version;
    const char *rates;
    const char *custom;
};
const Described Descriptions[] = {
    {5.1, "1920*1080@60/50", ""},
    {5.2, "1920*1080@50/25", ""},
    {5.3, "1280*720@60", "24|25|30|50|60"},
    {5.4, "", "24|25|30|50|60"},
    {5.5, "1920*1080@60|1920*1080@50", ""},
    {5.6, "1920*1080@60//50|1920x1200@30", ""},
};

class RefreshRateTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // A static local outlives this function, so the entries still exist while the tests run.
        // They are all added before the single load().
        static Capabilities caps;
        for (const Described &d : Descriptions)
            caps.add(d.version, Model,
                     QByteArray("<HDMIInput Number=\"2\" InputType=\"1\" ResolutionRefresRate=\"") + d.rates
                         + "\" CustomRefresRate=\"" + d.custom + "\"/>");
        caps.load();
    }
    int adjusted(double version, int rate, EInputSourceType type = INPUT_HDMI, int width = 1920, int height = 1080)
    {
        const auto out = adjust.frameCountAdjust(makeInput(type, 0, 0, {}, width, height, rate),
                                                 makeDevice("COM1", 1, Model, version));
        return out.getEDIDData().getframerateCount();
    }
    InputRefreshRateAdjust adjust;
};

} // namespace

TEST_F(RefreshRateTest, ListedRatesStayAndOthersMoveToTheNearestTheInputOffers)
{
    struct Row
    {
        double version;
        int rate;
        int expected;
    };
    // On version 5.1, 5994 is 6 away from 6000 and 994 from 5000, so it moves to 6000.
    const Row rows[] = {
        {5.1, 5000, 5000}, // listed for the size
        {5.1, 5994, 6000}, // nearest of the size list
        {5.2, 2400, 2500}, // only the size list offers rates: never an unlisted 6000
        {5.3, 5994, 6000}, // size not listed: nearest custom rate
        {5.3, 2450, 2400}, // equally near 2400 and 2500: the earlier wins
        {5.3, 3000, 3000}, // a custom rate stays
        {5.4, 2450, 2450}, // no resolution text: left as it is, whatever the custom rates
        {7.0, 2450, 2450}, // no description
    };
    for (const Row &r : rows)
        EXPECT_EQ(adjusted(r.version, r.rate), r.expected) << r.version << " " << r.rate;
    EXPECT_EQ(adjusted(5.1, 2450, INPUT_DVI), 2450) << "type not described";
}

TEST_F(RefreshRateTest, ListFormCopiesZeroRatesWithoutLookingThemUp)
{
    const QList<StateModel::InputPropertyData> in{makeInput(INPUT_HDMI, 0, 0, {}, 1920, 1080, 0),
                                                 makeInput(INPUT_HDMI, 1, 0, {}, 1920, 1080, 5994)};
    // A lookup would turn the 0 into 5000, the nearer of the two listed rates.
    const auto out = adjust.frameCountAdjust(in, makeDevice("COM1", 1, Model, 5.1));
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].getEDIDData().getframerateCount(), 0);
    EXPECT_EQ(out[1].getEDIDData().getframerateCount(), 6000);
}

TEST_F(RefreshRateTest, RateTextsParseWithTwoDecimalsAndTheFirstKeyWins)
{
    // Digits past the second decimal are cut, not rounded: 23.976 gives 2397. Equal rates are both
    // kept.
    EXPECT_EQ(adjust.getCustomRefreshRates("59.94|59.940|23.976|60"), (QList<int>{5994, 5994, 2397, 6000}));
    EXPECT_TRUE(adjust.getCustomRefreshRates("").isEmpty());
    auto sizes = adjust.getResolutionAndRreshRateMap_Int(QStringLiteral("1920*1080@60|1920*1080@50"));
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes.at(QSize(1920, 1080)), (QList<int>{6000}));
    sizes = adjust.getResolutionAndRreshRateMap_Int(QStringLiteral("1920*1080@60//50|1920x1200@30|bad"));
    ASSERT_EQ(sizes.size(), 1u) << "the x key does not split into two pieces";
    // The empty piece between the slashes becomes 0 and keeps its place in the list.
    EXPECT_EQ(sizes.at(QSize(1920, 1080)), (QList<int>{6000, 0, 5000}));
    // With no rates to choose from the answer is 6000, whatever value was asked for.
    EXPECT_EQ(adjust.findNearestValue({}, 1234), 6000);
}
