// Card types by model id, the per-model limits of the WGC family and the enumerations'
// meta-object names.
#include "orincurrencycommon.h"
#include "orinenumdefine.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

using OrinEnum::OrinEnumDefine;

namespace {

// Both numbers are plain ints, so ids with no enumerator of their own can stand in the same table.
struct CardCase
{
    int modelId;
    int cardType;
};

} // namespace

TEST(OrinCurrencyCommon, ModelIdMapsToCardTypeByLow16Bits)
{
    // Listed ids map to themselves. The mask turns 0x17102 into 0x7102, while -1 becomes 0xFFFF,
    // which has no mapping and so ends at 0x0001.
    const CardCase cases[] = {
        {0x0001, 0x0001}, {0x0101, 0x0101}, {0x1101, 0x1101}, {0x2101, 0x2101},
        {0x3101, 0x3101}, {0x4101, 0x4101}, {0x6101, 0x6101}, {0x6102, 0x6102},
        {0x6103, 0x6103}, {0x6104, 0x6104}, {0x6105, 0x6105}, {0x6106, 0x6106},
        {0x6107, 0x6107}, {0x6108, 0x6108}, {0x6110, 0x6110}, {0x6116, 0x6116},
        {0x6117, 0x6117}, {0x6118, 0x6118}, {0x6119, 0x6119}, {0x7102, 0x7102},
        {0x7103, 0x7103}, {0x8101, 0x8101}, {0x9101, 0x9101},
        // Declared card types that the mapping leaves out fall back to ZOFTA600.
        {0x7101, 0x0001}, {0x6109, 0x0001}, {0x1102, 0x0001}, {0x00FF, 0x0001},
        {0x6112, 0x0001}, {0x7104, 0x0001}, {0x7201, 0x0001}, {0, 0x0001},
        // Only the low 16 bits count.
        {0x17102, 0x7102}, {0x26101, 0x6101}, {-1, 0x0001},
    };
    for (const CardCase &c : cases)
        EXPECT_EQ(OrinCurrencyCommon::modelIdToOFCarType(c.modelId), c.cardType) << std::hex << c.modelId;
}

TEST(OrinCurrencyCommon, WgcFamilyLimits)
{
    // The rows below are filled by position, so the order of these fields must match them.
    // Swapping two of the ints would still compile and check the wrong limits.
    struct Limits
    {
        int card;
        bool inputSource;
        int inputs, windows, outputs, screens;
    };
    // WG3 and WG5 have limits of their own, differing in outputs and screens. The other three rows
    // share one set of defaults, so a card the functions do not single out still gets usable
    // numbers.
    const Limits cases[] = {
        {OrinEnumDefine::WG3, true, 8, 3, 2, 2},
        {OrinEnumDefine::WG5, true, 8, 3, 3, 3},
        {OrinEnumDefine::WG2, false, 0, 10000, 4, 225},
        {OrinEnumDefine::Unknown, false, 0, 10000, 4, 225},
        {0x7104, false, 0, 10000, 4, 225},
    };
    for (const Limits &c : cases) {
        const auto card = static_cast<OrinEnum::OFCardType>(c.card);
        // The trace shows the card in decimal, so a failure for WG5, 0x7103, is reported as 28931.
        SCOPED_TRACE(c.card);
        EXPECT_EQ(OrinCurrencyCommon::isSupportInputSource(card), c.inputSource);
        EXPECT_EQ(OrinCurrencyCommon::getWGCInputSourceCount(card), c.inputs);
        EXPECT_EQ(OrinCurrencyCommon::getWGCMaxWindowsCount(card), c.windows);
        EXPECT_EQ(OrinCurrencyCommon::getWGCMaxOuputCount(card), c.outputs);
        EXPECT_EQ(OrinCurrencyCommon::getWGCMaxScreenCount(card), c.screens);
    }
    // An index without a name gives an empty string, so callers need to be ready for a blank
    // label.
    EXPECT_TRUE(OrinCurrencyCommon::getWGCOupputNameByIndex(0).isEmpty());
    EXPECT_TRUE(OrinCurrencyCommon::getWGCOupputNameByIndex(3).isEmpty());
}

TEST(OrinCurrencyCommon, WgCardTypeAndProgramSupport)
{
    EXPECT_TRUE(OrinCurrencyCommon::IsWGCardType(0x7102));
    EXPECT_TRUE(OrinCurrencyCommon::IsWGCardType(0x7103));
    // The high half is ignored here too: 0x27103 counts as 0x7103. The two refusals below sit just
    // outside the accepted ids.
    EXPECT_TRUE(OrinCurrencyCommon::IsWGCardType(0x27103));
    EXPECT_FALSE(OrinCurrencyCommon::IsWGCardType(0x7101));
    EXPECT_FALSE(OrinCurrencyCommon::IsWGCardType(0x7104));

    const auto program = [](int p) { return static_cast<OrinEnum::ProgramType>(p); };
    for (int p : {0, 2, 6})
        EXPECT_TRUE(OrinCurrencyCommon::IsSupportLoadProgram(OrinEnumDefine::WG3, program(p))) << p;
    for (int p : {1, 3, 10})
        EXPECT_FALSE(OrinCurrencyCommon::IsSupportLoadProgram(OrinEnumDefine::WG3, program(p))) << p;
    // Being a WG card is not enough: WG5 passes IsWGCardType but is refused program 0, which WG3
    // accepts. The answer depends on card and program together.
    EXPECT_FALSE(OrinCurrencyCommon::IsSupportLoadProgram(OrinEnumDefine::WG5, program(0)));
    EXPECT_FALSE(OrinCurrencyCommon::IsSupportLoadProgram(OrinEnumDefine::ZOFTA600, program(6)));
}

TEST(OrinEnumDefine, MetaObjectListsKeysInDeclarationOrder)
{
    const QMetaEnum cards = QMetaEnum::fromType<OrinEnumDefine::OFCardType>();
    // Keys are compared by position, so an enumerator added in the middle of the declaration
    // shifts every later entry and has to be inserted at the same place here.
    const char *expected[] = {"ZOFTA600", "ZOFTA800", "HDMICard", "Scanner", "TVCard", "FunctionCard",
                              "VirtualSender", "OrinProHD", "WY400", "W400", "W600", "WF3", "WF6", "WF6L",
                              "W300", "Orin3DHD", "HDMICard6P", "AB750", "WF7", "ZOFTA4K", "ZW7", "ZW7L",
                              "WZ65", "WG2", "WG3", "WG5", "TVSender", "F_FW63", "WY400T", "ZOFTAW8",
                              "WF6T", "WF3T", "ZW9T", "ZW7T", "Unknown"};
    // Must stop the test on a mismatch, because the loop below indexes the expected names by
    // keyCount().
    ASSERT_EQ(cards.keyCount(), int(std::size(expected)));
    for (int i = 0; i < cards.keyCount(); ++i)
        EXPECT_STREQ(cards.key(i), expected[i]);
    // The loop above checks names only. These lookups go by value, so they catch an enumerator
    // that kept its place but changed its number.
    EXPECT_STREQ(cards.valueToKey(0x7103), "WG5");
    EXPECT_STREQ(cards.valueToKey(0x6101), "OrinProHD");

    const QMetaEnum chips = QMetaEnum::fromType<OrinEnumDefine::ChipType>();
    // There are 86 keys but values run up to 107 and 255, so the numbering has gaps and a key's
    // index cannot stand in for its value.
    EXPECT_EQ(chips.keyCount(), 86);
    EXPECT_EQ(chips.keyToValue("Chip_SM16017S"), 83);
    EXPECT_EQ(chips.keyToValue("Chip_ICND2055"), 107);
    // keyToValue() gives -1 for a name it does not find, so a renamed key fails these checks as
    // surely as a renumbered one.
    EXPECT_EQ(chips.keyToValue("UnknownChip"), 255);
    EXPECT_EQ(chips.keyToValue("Chip_MBI5028"), 1);

    const QMetaEnum links = QMetaEnum::fromType<OrinEnumDefine::EquipmentCommunicationType>();
    EXPECT_EQ(links.keyToValue("UsbDevice"), 3);
    EXPECT_EQ(links.keyToValue("COMPort"), 0);
}
