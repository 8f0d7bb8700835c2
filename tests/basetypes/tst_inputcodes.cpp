// Input-source names and byte codes, card types, per-model limits, frame rates and
// preset resolutions.
#include "orincurrencycommonforlumeo.h"

#include <gtest/gtest.h>

using H = OrinCurrencyCommonForLumeo;

namespace {

// Casting from int lets the tests walk the types by number and pass values outside the list, such
// as 19, 255 and -1.
EInputSourceType type(int t)
{
    return static_cast<EInputSourceType>(t);
}

OrinEnum::OFCardType card(int c)
{
    return static_cast<OrinEnum::OFCardType>(c);
}

} // namespace

TEST(InputCodes, DisplayNames)
{
    // The position in the array is the type's number. Entry 15 is "N/A", the same text that
    // numbers outside the list get, so the name alone does not tell the two apart.
    const char *names[] = {"DVI",     "HDMI",  "VGA",     "SDI",        "CVBS", "DDVI",         "HDMI1.4",
                           "DP",      "DP1.2", "HDMI2.0", "USB-DRIVE",  "EXT",  "6G-SDI",       "12G-SDI",
                           "DVI MOSAIC", "N/A", "DVI(HDMI1.4)", "OPT", "OPT MOSAIC"};
    for (int t = 0; t < 19; ++t) {
        EXPECT_EQ(H::GetSignaleName(type(t), 0), QString::fromLatin1(names[t])) << t;
        // The second argument must not influence the name, so 0 and 7 are expected to give the
        // same text.
        EXPECT_EQ(H::GetSignaleName(type(t), 7), QString::fromLatin1(names[t])) << t;
    }
    for (int t : {19, 255, -1})
        EXPECT_EQ(H::GetSignaleName(type(t), 0), "N/A") << t;
}

TEST(InputCodes, SourceBytes)
{
    // The high nibble carries the source type and the low nibble the index: type 1, index 2 is
    // 0x12. Types above 15 do not fit, so they borrow a nibble: 18 shares E with 14 and yields the
    // same byte, while 17 and 16 use E and 6 with bit 3 set, giving 0xEA and 0x6A for index 2.
    const std::tuple<int, int, int> toByte[] = {
        {0, 0, 0x00}, {1, 2, 0x12}, {14, 2, 0xE2}, {18, 2, 0xE2}, {17, 2, 0xEA}, {16, 2, 0x6A}, {6, 2, 0x62}, {9, 1, 0x91},
    };
    for (auto [t, index, expected] : toByte)
        EXPECT_EQ(H::getSignaleValueToByte(type(t), index), expected) << t << " " << index;

    // The index is the low three bits, so it ranges from 0 to 7. Bit 3 selects type 17 over 14 and
    // 16 over 6; for type 1 it is dropped, so 0x1A is index 2. Decoding cannot bring back type 18,
    // because 0xE2 reads as 14.
    const std::tuple<int, int, int> fromByte[] = {
        {0xE2, 14, 2}, {0xEA, 17, 2}, {0x6A, 16, 2}, {0x62, 6, 2}, {0x1A, 1, 2}, {0x00, 0, 0}, {0x97, 9, 7},
    };
    for (auto [b, t, index] : fromByte) {
        EInputSourceType decodedType = INPUT_NA;
        // No case expects -1, so an index that is left unwritten fails the check.
        int decodedIndex = -1;
        H::getSignaleByteToValue(b, &decodedType, &decodedIndex);
        EXPECT_EQ(decodedType, t) << b;
        EXPECT_EQ(decodedIndex, index) << b;
    }
}

TEST(InputCodes, LinkClassAndWindowReduction)
{
    // Both arrays are indexed by type number, and neither follows from the other: type 12 has link
    // class 0 but reduces the windows, while types 8 and 9 have class 2 and do not.
    const int linkClass[19] = {0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const bool decrease[19] = {false, false, false, false, false, true,  true,  true,  false, false,
                               false, false, true,  false, false, false, false, false, false};
    for (int t = 0; t < 19; ++t) {
        EXPECT_EQ(H::IsSLOrDLOr4KSourceType(type(t)), linkClass[t]) << t;
        EXPECT_EQ(H::IsNeedDecreaseWindowCount(type(t)), decrease[t]) << t;
    }
}

TEST(InputCodes, CardTypesAndWgcLimits)
{
    const int known[] = {1, 257, 4353, 8449, 12545, 16641, 24833, 24834, 24835, 24836,
                         24837, 24838, 24839, 24840, 24848, 28930, 28931, 28932, 33025, 37121};
    for (int c : known)
        EXPECT_EQ(H::modelIdToOFCarType(c), c) << c;
    // Bits above the low 16 are ignored: 0x16102 is read as 0x6102, which is 24834.
    EXPECT_EQ(H::modelIdToOFCarType(0x16102), 24834);
    // A number that is not in the list falls back to 1, even when it is next to a known one: 28929
    // is one below 28930.
    EXPECT_EQ(H::modelIdToOFCarType(28929), 1);
    EXPECT_EQ(H::modelIdToOFCarType(0x6204), 1);

    struct Limits
    {
        int card, inputs, windows, outputs, screens;
        bool family;
    };
    // The three family cards have their own limits. The other two rows share one set of defaults,
    // with no input sources and a window limit of 10000.
    const Limits cases[] = {
        {28930, 8, 3, 2, 2, true},
        {28931, 8, 3, 3, 3, true},
        {28932, 9, 6, 4, 4, true},
        {1, 0, 10000, 4, 225, false},
        {24834, 0, 10000, 4, 225, false},
    };
    for (const Limits &l : cases) {
        SCOPED_TRACE(l.card);
        EXPECT_EQ(H::getWGCInputSourceCount(card(l.card)), l.inputs);
        EXPECT_EQ(H::getWGCMaxWindowsCount(card(l.card)), l.windows);
        EXPECT_EQ(H::getWGCMaxOuputCount(card(l.card)), l.outputs);
        EXPECT_EQ(H::getWGCMaxScreenCount(card(l.card)), l.screens);
        EXPECT_EQ(H::isSupportInputSource(card(l.card)), l.family);
        EXPECT_EQ(H::IsWGCardType(l.card), l.family);
    }
    // The family check masks the number as well: the low 16 bits are 0x7104, which is 28932.
    EXPECT_TRUE(H::IsWGCardType(0x17104));
    EXPECT_TRUE(H::getWGCOupputNameByIndex(2).isEmpty());

    const auto program = [](int p) { return static_cast<OrinEnum::ProgramType>(p); };
    for (int c : {28930, 28931, 28932}) {
        for (int p : {0, 6, 10})
            EXPECT_TRUE(H::IsSupportLoadProgram(card(c), program(p))) << c << " " << p;
        for (int p : {1, 2, 12})
            EXPECT_FALSE(H::IsSupportLoadProgram(card(c), program(p))) << c << " " << p;
    }
    // Program 0 is accepted for the three cards above, so this refusal depends on the card type.
    EXPECT_FALSE(H::IsSupportLoadProgram(card(24834), program(0)));
}

TEST(InputCodes, FrameRates)
{
    // The position is the EquipFreType number, so one loop checks both directions of the
    // conversion.
    const double rates[] = {24, 25, 30, 48, 50, 60, 72, 75, 85, 100, 120};
    for (int i = 0; i < 11; ++i) {
        EXPECT_DOUBLE_EQ(H::GetInputFrequencyValue(static_cast<EquipFreType>(i)), rates[i]);
        bool ok = false;
        EXPECT_EQ(H::GetInputFrequencyEnum(int(rates[i]), &ok), i);
        EXPECT_TRUE(ok);
    }
    EXPECT_DOUBLE_EQ(H::GetInputFrequencyValue(static_cast<EquipFreType>(11)), -1.0);
    // Starts as true so that the call has to clear it. 59 is not a listed rate, and the fallback
    // FRE_60 is also a valid answer, so a caller must look at the flag to tell the two apart.
    bool ok = true;
    EXPECT_EQ(H::GetInputFrequencyEnum(59, &ok), FRE_60);
    EXPECT_FALSE(ok);
    EXPECT_EQ(H::getPresetValue(FRE_120), 2);
    EXPECT_EQ(H::getPresetValue(FRE_75), 1);
    EXPECT_EQ(H::getPresetValue(FRE_60), 0);
    // The preset does not grow with the rate: 85 Hz gets 0 although 75 Hz gets 1.
    EXPECT_EQ(H::getPresetValue(FRE_85), 0);
}

TEST(InputCodes, BandwidthTest)
{
    // (1920 + 160) x (1080 + 62) x 60 = 142,521,600 pixels per second.
    EXPECT_TRUE(H::IsSupportThisRelution(60.0, 1920, 1080, 160, 62, 142521600));
    // The limit is inclusive: a bandwidth equal to the product passes, and one less fails.
    EXPECT_FALSE(H::IsSupportThisRelution(60.0, 1920, 1080, 160, 62, 142521599));
    EXPECT_TRUE(H::IsSupportThisRelution(60.0, 160, 62, 1920, 1080, 142521600)); // either order
    // A negative size has to be refused explicitly; (-1920 + 160) x 1142 x 60 is negative and
    // would pass a plain comparison with the bandwidth.
    EXPECT_FALSE(H::IsSupportThisRelution(60.0, -1920, 1080, 160, 62, 600000000));
    // 65536 x 65536 wraps to 0 in 32 bits; the product is taken in 64 bits.
    EXPECT_FALSE(H::IsSupportThisRelution(1.0, 65536, 65536, 0, 0, std::numeric_limits<int>::max()));
}

TEST(InputCodes, PresetResolutions)
{
    // Each number is padded to six characters, so 800 x 600 at 60 reads "800   x 600    @ 60    ".
    // The padding is part of the name and takes part in the comparison.
    const auto name = [](const char *w, const char *h, const char *r) {
        return QString::fromLatin1(w).leftJustified(6) + "x " + QString::fromLatin1(h).leftJustified(6) + " @ "
            + QString::fromLatin1(r).leftJustified(6);
    };
    struct Case
    {
        unsigned index;
        int preset, width, height;
        double rate;
        QString name;
    };
    // An entry is found by index and preset together: index 11 exists for preset 0 but not for
    // preset 1. A pair without an entry gives 800 x 600 at 60 Hz, the same values as index 0 with
    // preset 0.
    const Case cases[] = {
        {11, 0, 1920, 1200, 60.0, name("1920", "1200", "60")},
        {0, 0, 800, 600, 60.0, name("800", "600", "60")},
        {6, 1, 1440, 900, 75.0, name("1440", "900", "75")},
        {4, 2, 1280, 800, 120.0, name("1280", "800", "120")},
        {11, 1, 800, 600, 60.0, name("800", "600", "60")}, // not listed: the default entry
        {0, 3, 800, 600, 60.0, name("800", "600", "60")},
        {5, 2, 800, 600, 60.0, name("800", "600", "60")},
    };
    for (const Case &c : cases) {
        const auto r = H::getResolutionByType(c.index, c.preset);
        SCOPED_TRACE(testing::Message() << c.index << "/" << c.preset);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
        EXPECT_DOUBLE_EQ(r.frameRate, c.rate);
        EXPECT_EQ(r.name, c.name);
    }
    // A found entry carries the index and preset it was looked up with.
    EXPECT_EQ(H::getResolutionByType(6, 1).index, 6);
    EXPECT_EQ(H::getResolutionByType(6, 1).presetValue, 1);
}
