// Field primitives, source codes and BCD: the rules every device payload rests on.

#include <orincommontransform.h>

#include <gtest/gtest.h>

using OCT = OrinCommonTransform;

// The arguments are buffer, offset, field length, value and the offset after the field. 258 is
// 0x0102, so its low byte 02 comes first.
TEST(CodecPrimitives, IntegerFieldsAreLittleEndianAndBounded)
{
    QByteArray bytes(4, '\0');
    int end = -1;
    EXPECT_TRUE(OCT::setBytesFromInt(&bytes, 0, 4, 258, &end));
    EXPECT_EQ(bytes, QByteArray::fromHex("02010000"));
    EXPECT_EQ(end, 4);

    EXPECT_TRUE(OCT::setBytesFromInt(&bytes, 4, 1, 7, &end)); // appends the byte just past the end
    EXPECT_EQ(bytes, QByteArray::fromHex("0201000007"));
    // Offset 5 is the end of the buffer, but two bytes do not fit there: only a single byte was
    // appended above. The write is refused and the size stays 5, yet the end offset still moves on
    // to 5 + 2 = 7.
    EXPECT_FALSE(OCT::setBytesFromInt(&bytes, 5, 2, 7, &end));
    EXPECT_EQ(end, 7);
    EXPECT_EQ(bytes.size(), 5);
    EXPECT_FALSE(OCT::setBytesFromInt(&bytes, 3, 0, 7, &end));
    EXPECT_EQ(end, 3);
    EXPECT_FALSE(OCT::setBytesFromInt(&bytes, -1, 1, 7, &end));

    QByteArray two(2, '\0');
    OCT::setBytesFromInt(&two, 0, 2, -1, &end);
    EXPECT_EQ(two, QByteArray::fromHex("ffff"));

    EXPECT_EQ(OCT::getVauleFromBytes(QByteArray::fromHex("02010000"), 0, 4, &end), 258);
    EXPECT_EQ(OCT::getVauleFromBytes(QByteArray::fromHex("ffffffff"), 0, 4, &end), -1);
    // A two-byte field is not sign-extended: ffff reads as 65535, while four bytes of ff give -1.
    // A caller that needs a signed short must convert it itself.
    EXPECT_EQ(OCT::getVauleFromBytes(QByteArray::fromHex("ffff"), 0, 2, &end), 0xFFFF);
    // A field that is cut short reads as 0 as a whole, not as the three bytes present. The end
    // offset still advances, so the fields after it keep their places.
    EXPECT_EQ(OCT::getVauleFromBytes(QByteArray::fromHex("010203"), 0, 4, &end), 0);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(OCT::getVauleFromBytes(QByteArray::fromHex("010203"), -1, 1, &end), 0);
    // The 0x80 sits in byte 4, so it counts as 0x80 << 32 = 2^39, which an int could not hold.
    EXPECT_EQ(OCT::getLonglongVauleFromBytes(QByteArray::fromHex("0100000080000000"), 0, 8, &end),
              (1LL << 39) | 1LL);
}

TEST(CodecPrimitives, BitListsAndCopies)
{
    QByteArray bytes(2, '\0');
    int end = 0;
    // The first list entry is bit 0: true, false, true gives 1 + 4 = 5.
    EXPECT_TRUE(OCT::setBytesFromQList(&bytes, 0, 2, {true, false, true}, &end));
    EXPECT_EQ(bytes, QByteArray::fromHex("0500"));
    QList<bool> seventeen;
    for (int i = 0; i < 17; ++i)
        seventeen << (i == 0 || i == 16);
    // Two bytes hold sixteen flags. Entry 16 is dropped without growing the buffer, and only entry
    // 0 is left.
    OCT::setBytesFromQList(&bytes, 0, 2, seventeen, &end);
    EXPECT_EQ(bytes, QByteArray::fromHex("0100"));

    EXPECT_EQ(OCT::getListFromBytes(QByteArray::fromHex("0600"), 0, 2, &end), (QList<bool>{false, true, true}));
    // An empty input still gives three entries, all false.
    EXPECT_EQ(OCT::getListFromBytes(QByteArray(), 0, 2, &end), (QList<bool>{false, false, false}));

    QByteArray dest = "xy";
    EXPECT_FALSE(OCT::arrayCopy(QByteArray("abc"), 0, &dest, 0, 4));
    EXPECT_EQ(dest, "xy");
    EXPECT_TRUE(OCT::arrayCopy(QByteArray("abc"), 0, &dest, 0, 0));
    // Copies "bc" over the "y" and one place beyond it, so the destination grows to three bytes.
    EXPECT_TRUE(OCT::arrayCopy(QByteArray("abc"), 1, &dest, 1, 2));
    EXPECT_EQ(dest, "xbc");
}

TEST(CodecPrimitives, SourceCodesBothWays)
{
    struct Case
    {
        EInputSourceType type;
        int index;
        int code;
    };
    const Case encode[] = {{INPUT_HDMI, 3, 0x13}, {INPUT_DVI_HDMI14, 2, 0x6A}, {INPUT_OPT, 1, 0xE9},
                           {INPUT_OPT_MOSAIC, 1, 0xE1}, {INPUT_DVI_MOSAIC, 0, 0xE0}, {INPUT_NA, 2, 0xF2}};
    for (const Case &c : encode)
        EXPECT_EQ(OCT::getSignaleValueToByte(c.type, c.index), c.code) << c.type;
    // The index sits in the low three bits. 0x19 therefore decodes to HDMI 1, and bit 3 separates
    // 0x67 (HDMI14, 7) from 0x6A (DVI_HDMI14, 2).
    const Case decode[] = {{INPUT_OPT_MOSAIC, 1, 0xE1}, {INPUT_DVI_MOSAIC, 0, 0xE0}, {INPUT_HDMI14, 7, 0x67},
                           {INPUT_HDMI, 1, 0x19},        {INPUT_DVI_HDMI14, 2, 0x6A}, {INPUT_OPT, 1, 0xE9}};
    for (const Case &c : decode) {
        // Neither start value occurs in the table, so a result that was not written shows up.
        EInputSourceType type = INPUT_DVI;
        int index = -1;
        OCT::getSignaleByteToValue(c.code, &type, &index);
        EXPECT_EQ(type, c.type) << c.code;
        EXPECT_EQ(index, c.index) << c.code;
    }
}

TEST(CodecPrimitives, BcdAndColours)
{
    EXPECT_EQ(OCT::setDectoBCD(59), 0x59);
    EXPECT_EQ(OCT::setDectoBCD(99), 0x99);
    // Two decimal digits fill the byte, so 100 gives -1.
    EXPECT_EQ(OCT::setDectoBCD(100), -1);
    EXPECT_EQ(OCT::setBCDtoDec(0x59), 59);
    // Three bytes make one opaque colour. The lone fourth byte still adds an entry, but as black:
    // its 0x40 is not used.
    EXPECT_EQ(OCT::convertByteArrayToColor(QByteArray::fromHex("10203040")),
              (QVector<unsigned int>{0xFF102030u, 0xFF000000u}));
    EXPECT_EQ(OCT::convertByteArrayToColor(QByteArray::fromHex("102030")), (QVector<unsigned int>{0xFF102030u}));
    EXPECT_TRUE(OCT::convertByteArrayToColor(QByteArray()).isEmpty());
}

TEST(CodecPrimitives, DevicesWithoutControlDataGiveTheGlobalDefaults)
{
    StateModel::DeviceBaseInfo unknown;
    unknown.setCommPortName("nowhere");
    EXPECT_EQ(OCT::getDeviceModel(unknown), 1);
    EXPECT_EQ(OCT::getDeviceWorkModel(unknown), 0);
    EXPECT_EQ(OCT::getPresetEditStatus(unknown), 0);
}
