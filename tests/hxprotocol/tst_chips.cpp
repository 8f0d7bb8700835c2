// Driver-chip gain registers: the factory, the register images both ways and the gain
// step tables.
#include "chipregistorconfigs.h"
#include "gaincaculatoraccessor.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <typeinfo>

using Chip = OrinEnum::OrinEnumDefine;

namespace {

// The factory returns a bare pointer and the unique_ptr takes it over, so each call gives the test
// an object of its own to delete. This holds only while the object has no parent that would delete
// it too, and ChipFactory checks that parent() is null.
std::unique_ptr<ChipRegistorConfigBase> make(int type)
{
    // The number is cast with no range check, so values such as 255 reach the factory as they are.
    return std::unique_ptr<ChipRegistorConfigBase>(
        GainCaculatorAccessor::CreateRegistorConfig(OrinEnum::ChipType(type)));
}

// Expected dynamic class for one chip number. std::type_index is used because, unlike
// std::type_info, it can be stored, copied and assigned.
struct FactoryCase
{
    int type;
    std::type_index cls;
};

} // namespace

// Walks a range of chip numbers and compares the dynamic class of each created object with the
// table. A number without a row must still give a usable object of the base class, not null. A
// chip class added to the factory needs a row here, or its number is expected to give the base.
TEST(ChipFactory, EveryChipTypeGetsItsOwnClassOrTheBase)
{
    const std::type_index base = typeid(ChipRegistorConfigBase);
    const FactoryCase own[] = {
        {2, typeid(ChipMBI5030RegistorConfig)},   {3, typeid(ChipMBI5036RegistorConfig)},
        {4, typeid(ChipMBI5040RegistorConfig)},   {5, typeid(ChipMBI5042RegistorConfig)},
        {6, typeid(ChipMBI5050RegistorConfig)},   {8, typeid(ChipDM13HRegistorConfig)},
        {11, typeid(ChipP2510RegistorConfig)},    {12, typeid(ChipRFT3630RegistorConfig)},
        {13, typeid(ChipMBI5034RegistorConfig)},  {14, typeid(ChipSUM2018RegistorConfig)},
        {15, typeid(ChipSUM2030RegistorConfig)},  {16, typeid(ChipMBI5037RegistorConfig)},
        {17, typeid(ChipMBI5039RegistorConfig)},  {18, typeid(ChipMY9268RegistorConfig)},
        {19, typeid(ChipSCL8060RegistorConfig)},  {20, typeid(ChipMBI5224RegistorConfig)},
        {21, typeid(ChipMBI5051RegistorConfig)},  {22, typeid(ChipMBI5052RegistorConfig)},
        {23, typeid(ChipMBI5053RegistorConfig)},  {24, typeid(ChipMY9266RegistorConfig)},
        {25, typeid(ChipMY9269RegistorConfig)},   {26, typeid(ChipMBI5042BRegistorConfig)},
        {27, typeid(ChipMBI5045RegistorConfig)},  {28, typeid(ChipSUM2032RegistorConfig)},
        {29, typeid(ChipMBI5152RegistorConfig)},  {32, typeid(ChipMBI5151RegistorConfig)},
        {33, typeid(ChipMBI5153RegistorConfig)},  {34, typeid(ChipMY9163RegistorConfig)},
        {37, typeid(ChipMY9262RegistorConfig)},   {38, typeid(ChipSM16136RegistorConfig)},
        {40, typeid(ChipSUM2028RegistorConfig)},  {43, typeid(ChipSM16158RegistorConfig)},
        {44, typeid(ChipTLC5929RegistorConfig)},  {46, typeid(ChipMBI5155RegistorConfig)},
        {50, typeid(ChipMY9366RegistorConfig)},   {51, typeid(ChipMBI5252RegistorConfig)},
        {52, typeid(ChipMBI5043RegistorConfig)},  {53, typeid(ChipMBIA043RegistorConfig)},
        {54, typeid(ChipMY9862RegistorConfig)},   {55, typeid(ChipMBI5041BRegistorConfig)},
        {57, typeid(ChipMBI5038RegistorConfig)},  {60, typeid(ChipSM16027RegistorConfig)},
        {61, typeid(ChipSM16159RegistorConfig)},  {67, typeid(ChipSUM2017TRegistorConfig)},
        {68, typeid(ChipSUM2033RegistorConfig)},  {70, typeid(ChipSUM2130RegistorConfig)},
        {71, typeid(ChipSUM2131RegistorConfig)},  {73, typeid(ChipMY9862ARegistorConfig)},
        {82, typeid(ChipMY9373RegistorConfig)},
    };
    // The run from 0 to 83 takes in the gaps between the table's numbers, such as 7, 9 and 10, as
    // well as the rows themselves. The three larger numbers check the fallback far beyond the last
    // row.
    QList<int> all;
    for (int t = 0; t <= 83; ++t)
        all << t;
    all << 107 << 255 << 200;

    int ownSeen = 0;
    for (int type : all) {
        SCOPED_TRACE(type);
        auto config = make(type);
        ASSERT_NE(config, nullptr);
        ASSERT_NE(config->chipInfo, nullptr);
        // The requested number is kept even when the object is only the base class, so chipType
        // alone does not tell whether a chip has a class of its own.
        EXPECT_EQ(int(config->chipInfo->chipType), type);
        EXPECT_EQ(config->chipInfo->paramByte, 16);
        EXPECT_TRUE(config->chipInfo->chipName.isEmpty());
        EXPECT_EQ(config->parent(), nullptr);
        // Starts as the base and changes only if a row matches, so numbers without a row need no
        // entry of their own.
        std::type_index expected = base;
        for (const FactoryCase &c : own) {
            if (c.type == type)
                expected = c.cls;
        }
        // typeid applied to a reference to a polymorphic object yields its dynamic class; applied
        // to the pointer it would yield just the pointer type.
        const ChipRegistorConfigBase &ref = *config;
        EXPECT_EQ(std::type_index(typeid(ref)), expected);
        // gainSupported follows the class and not the step table: MBI5037 has a class and so
        // reports true, although its stepCount is 0.
        EXPECT_EQ(config->chipInfo->gainSupported, expected != base);
        if (expected == base) {
            EXPECT_EQ(config->chipInfo->gainSteps.stepCount, 0);
            // The base answers -1 here, while 0 is a value a chip class can return, as MBI5037
            // does.
            EXPECT_EQ(config->getDefaultGainValue(), -1);
            // The base has no image format: toBytes must leave existing bytes alone instead of
            // clearing them, and fromBytes must refuse them.
            config->registerData = QByteArray::fromHex("0102");
            config->toBytes();
            EXPECT_EQ(config->registerData, QByteArray::fromHex("0102"));
            EXPECT_FALSE(config->fromBytes());
        } else {
            ++ownSeen;
        }
    }
    // Catches mistakes in the table itself. A row whose number is not in `all` would never be
    // compared, and two rows with the same number would count once; either makes ownSeen smaller
    // than the row count.
    EXPECT_EQ(ownSeen, int(sizeof(own) / sizeof(own[0])));
}

namespace {

// One chip's gains, the image they must produce, and the gains that image must give back. The last
// two differ wherever the chip stores fewer than eight bits.
struct ImageCase
{
    int type;
    unsigned char gains[4]; // red, green, blue, fourth
    const char *image;      // toBytes
    // Often the gain with its low bits cleared: with two bits lost, 50 becomes 48 and 255 becomes
    // 252; chip 40 loses three, so 100 becomes 96. Chip 44 drops the top bit instead, turning 200
    // into 72. Chip 20 works with four levels: 33, 34, 95 and 96 come back as 0, 4, 8 and 12, so
    // its inputs sit on both sides of two level boundaries.
    unsigned char decoded[4];
    // Read from a new object before any gain is set, so it belongs to the chip and not to the
    // gains in the row.
    int defaultGain;
    bool flagA;
    bool flagC;
};

// Gains 200, 100, 50, 255 through each class (and the examples the chip rules give).
const ImageCase Images[] = {
    {8, {200, 100, 50, 255}, "08f4032003900 1c000f003", {200, 100, 48, 252}, 32, true, true},
    {2, {200, 100, 50, 0}, "02f003200390 01c000000 0", {200, 100, 48, 0}, 42, false, true},
    {2, {252, 255, 0, 0}, "02f003f003f003000000 00", {252, 252, 0, 0}, 42, false, true},
    {13, {200, 100, 50, 255}, "0d3f0032001900 0c003f00", {200, 100, 48, 252}, 43, true, true},
    {3, {200, 100, 50, 255}, "033fc032001900 0c003f00", {200, 100, 48, 252}, 43, true, true},
    {57, {200, 100, 50, 255}, "393f3c32001900 0c003f00", {200, 100, 48, 252}, 43, true, true},
    {17, {200, 100, 50, 255}, "113fc032001900 0c003f00", {200, 100, 48, 252}, 43, true, true},
    {4, {200, 100, 50, 255}, "047e0364c432c4 18c47ec4", {200, 100, 48, 252}, 32, false, true},
    {55, {200, 100, 50, 255}, "37f0032003900 1c000f003", {200, 100, 48, 252}, 43, false, false},
    {26, {200, 100, 50, 255}, "1af0032087908 5c084f087", {200, 100, 48, 252}, 43, false, false},
    {5, {200, 100, 50, 255}, "05f0032007900 5c004f007", {200, 100, 48, 252}, 43, false, false},
    {52, {200, 100, 50, 255}, "34f0032003900 1c000f003", {200, 100, 48, 252}, 43, false, false},
    {27, {200, 100, 50, 255}, "1bf0032087908 5c084f087", {200, 100, 48, 252}, 43, false, true},
    {6, {200, 100, 50, 255}, "063f0032001900 0c003f00", {200, 100, 48, 252}, 43, false, false},
    {21, {200, 100, 50, 255}, "153f0032001900 0c003f00", {200, 100, 48, 252}, 43, false, true},
    {22, {200, 100, 50, 255}, "163f0032001900 0c003f00", {200, 100, 48, 252}, 43, false, true},
    {23, {200, 100, 50, 255}, "173f0032001900 0c003f00", {200, 100, 48, 252}, 43, false, true},
    {32, {200, 100, 50, 255}, "203f0032001900 0c003f00", {200, 100, 48, 252}, 43, false, true},
    {29, {200, 100, 50, 255}, "1d3f0032001900 0c003f00", {200, 100, 48, 252}, 43, false, true},
    {33, {200, 100, 50, 255}, "213f0032001900 0c003f00", {200, 100, 48, 252}, 43, false, true},
    {46, {200, 100, 50, 255}, "2e3f0032001900 0c003f00", {200, 100, 48, 252}, 43, false, true},
    {20, {33, 34, 95, 96}, "1403000000010 002000300", {0, 4, 8, 12}, 3, true, false},
    {51, {200, 100, 50, 255}, "333f0032001900 0c003f00", {200, 100, 48, 252}, 43, false, true},
    {53, {200, 100, 50, 255}, "35f0032003900 1c000f003", {200, 100, 48, 252}, 43, false, false},
    {34, {200, 100, 50, 255}, "22ff03c8006400 3200ff00", {200, 100, 50, 255}, 192, true, true},
    {37, {0xFE, 0x82, 0x02, 0}, "25f003f007000 600040004", {0xFC, 0x80, 0, 0}, 43, false, false},
    {38, {200, 100, 50, 255}, "26f0032007900 5c004f007", {200, 100, 48, 252}, 63, false, false},
    {24, {200, 100, 50, 255}, "183f0032001900 0c003f00", {200, 100, 48, 252}, 42, false, false},
    {18, {200, 100, 50, 255}, "12fc00c8006400 3000fc00", {200, 100, 48, 252}, 32, false, false},
    {25, {200, 100, 50, 255}, "193f0032001900 0c003f00", {200, 100, 48, 252}, 42, false, false},
    {50, {200, 100, 50, 255}, "323f0032001900 0c003f00", {200, 100, 48, 252}, 63, false, false},
    {82, {200, 100, 50, 255}, "523e0032001800 0c003e00", {200, 96, 48, 248}, 32, false, true},
    {54, {200, 100, 50, 255}, "363f0132001900 0c003f00", {200, 100, 48, 252}, 32, true, true},
    {73, {200, 100, 50, 255}, "493f0132001900 0c003f00", {200, 100, 48, 252}, 32, true, true},
    {11, {200, 100, 50, 255}, "0b3f0032001900 0c003f00", {200, 100, 48, 252}, 32, true, false},
    {12, {200, 100, 50, 255}, "0cf0032003900 1c000f003", {200, 100, 48, 252}, 42, false, true},
    {60, {200, 100, 50, 255}, "3c001f00030001 00000003", {192, 64, 0, 192}, 31, true, false},
    {43, {200, 100, 50, 255}, "2b3f0032001900 0c003f00", {200, 100, 48, 252}, 63, false, false},
    {61, {200, 100, 50, 255}, "3d3f0032001900 0c003f00", {200, 100, 48, 252}, 63, false, false},
    {14, {200, 100, 50, 255}, "0e3f0032001900 0c003f00", {200, 100, 48, 252}, 42, true, false},
    {40, {200, 100, 50, 255}, "28f0019001c000 6000f001", {200, 96, 48, 248}, 11, false, false},
    {15, {200, 100, 50, 255}, "0f3f0032001900 0c003f00", {200, 100, 48, 252}, 42, false, false},
    {28, {200, 100, 50, 255}, "1c3f0032001900 0c003f00", {200, 100, 48, 252}, 42, false, false},
    {68, {200, 100, 50, 255}, "443f0032001900 0c003f00", {200, 100, 48, 252}, 63, false, false},
    {70, {200, 100, 50, 255}, "463f0032001900 0c003f00", {200, 100, 48, 252}, 43, false, false},
    {71, {200, 100, 50, 255}, "473f0032001900 0c003f00", {200, 100, 48, 252}, 63, false, false},
    {44, {200, 100, 50, 255}, "2cffff48006400 32007f00", {72, 100, 50, 127}, 127, true, true},
};

} // namespace

// Checks each direction against the written-out image rather than against the other direction. A
// mistake made the same way in toBytes and fromBytes would survive a plain round trip, but not
// this.
TEST(ChipRegisterImage, GoldenImagesAndTheirDecodes)
{
    for (const ImageCase &c : Images) {
        SCOPED_TRACE(c.type);
        auto config = make(c.type);
        // The default and the flags are compared before the gains are assigned, so they reflect
        // construction alone.
        EXPECT_EQ(config->getDefaultGainValue(), c.defaultGain);
        EXPECT_EQ(config->chipInfo->flagA, c.flagA);
        EXPECT_EQ(config->chipInfo->flagC, c.flagC);
        config->redGain = c.gains[0];
        config->greenGain = c.gains[1];
        config->blueGain = c.gains[2];
        config->fourthGain = c.gains[3];
        // Twenty bytes are more than the image needs, so toBytes must also shorten the array and
        // not just overwrite its front.
        config->registerData = QByteArray(20, '\x55'); // earlier content must not matter
        config->toBytes();
        // The spaces in the table strings do not follow byte borders, so they are removed before
        // the hex is read. The size check then stops a row with a missing or extra byte from being
        // used.
        const QByteArray expected = QByteArray::fromHex(QByteArray(c.image).replace(' ', ""));
        ASSERT_EQ(expected.size(), 11);
        EXPECT_EQ(config->registerData.toHex(' '), expected.toHex(' '));

        // A second object is needed because the first already holds the input gains; here the
        // values can come only from the image.
        auto reader = make(c.type);
        reader->registerData = expected;
        // A refused image leaves the gains as they were, so comparing them after a failure would
        // say nothing.
        ASSERT_TRUE(reader->fromBytes());
        EXPECT_EQ(reader->redGain, c.decoded[0]);
        EXPECT_EQ(reader->greenGain, c.decoded[1]);
        EXPECT_EQ(reader->blueGain, c.decoded[2]);
        EXPECT_EQ(reader->fourthGain, c.decoded[3]);
    }
}

// Covers the three chips that have a class in the factory table but no row in Images, because
// their write and read sides do not fit its pattern.
TEST(ChipRegisterImage, ChipsWithTheirOwnImageRules)
{
    // MBI5037 writes zero words and decodes nothing.
    auto mbi5037 = make(Chip::Chip_MBI5037);
    // Nonzero gains make the zeros in the image meaningful: they show that the gains are not
    // written at all.
    mbi5037->redGain = 200;
    mbi5037->greenGain = 100;
    mbi5037->toBytes();
    EXPECT_EQ(mbi5037->registerData, QByteArray::fromHex("1000c00000000000000000"));
    EXPECT_EQ(mbi5037->chipInfo->gainSteps.stepCount, 0);
    EXPECT_EQ(mbi5037->getDefaultGainValue(), 0);
    // The bytes behind the header are now all ones, so any decoding would change 200 and 100. The
    // call still returns true, which means true here says only that the image was accepted.
    mbi5037->registerData = QByteArray::fromHex("1000c0ffffffffffffffff");
    EXPECT_TRUE(mbi5037->fromBytes());
    EXPECT_EQ(mbi5037->redGain, 200);
    EXPECT_EQ(mbi5037->greenGain, 100);

    // SCL8060: a 17-byte image, after which the same object refuses 11 bytes; a new
    // object reads only the red gain out of an 11-byte image.
    auto scl = make(Chip::Chip_SCL8060);
    // These gains have low bits set on purpose: 0x7F, 0x42 and 0x81 must come back as 0x7C, 0x40
    // and 0x80 with the low two bits cleared.
    scl->redGain = 0x7F;
    scl->greenGain = 0x42;
    scl->blueGain = 0x81;
    scl->toBytes();
    EXPECT_EQ(scl->registerData.toHex(' '),
              QByteArray::fromHex("13FC00FCC0FC00FC007C20400C80907C20").toHex(' '));
    // toBytes changes the length this object expects from then on. The length is state of the
    // object, so what fromBytes accepts depends on whether toBytes ran before it.
    EXPECT_EQ(scl->registerDataLength, 17);
    auto sclReader = make(Chip::Chip_SCL8060);
    sclReader->registerData = scl->registerData;
    // A new object still expects the short length and refuses the very bytes that its sibling has
    // just written.
    EXPECT_FALSE(sclReader->fromBytes());
    sclReader->registerData = QByteArray::fromHex("13FC00000000000000C920");
    ASSERT_TRUE(sclReader->fromBytes());
    // 0xC9 in the image gives 0xC8, again without the low two bits. Green stays at its initial 0.
    EXPECT_EQ(sclReader->redGain, 0xC8);
    EXPECT_EQ(sclReader->greenGain, 0);
    scl->registerData = QByteArray::fromHex("13FC00FCC0FC00FC007C20400C80907C20");
    ASSERT_TRUE(scl->fromBytes());
    EXPECT_EQ(scl->redGain, 0x7C);
    EXPECT_EQ(scl->greenGain, 0x40);
    EXPECT_EQ(scl->blueGain, 0x80);
    // fourthGain was never set, yet it reads back as 0x7C, the same value as red.
    EXPECT_EQ(scl->fourthGain, 0x7C);

    // SUM2017T builds no image and only checks one.
    auto sum = make(Chip::Chip_SUM2017T);
    sum->redGain = 9;
    sum->toBytes();
    EXPECT_TRUE(sum->registerData.isEmpty());
    // The image starts with 0x43, which is 67, the chip's own number. It is accepted, and the red
    // gain of 9 must outlive both calls.
    sum->registerData = QByteArray::fromHex("4300000000000000000000");
    EXPECT_TRUE(sum->fromBytes());
    EXPECT_EQ(sum->redGain, 9);
}

// fromBytes has to check the length and the first byte before it stores anything; a partial decode
// would leave a mix of old and new gains.
TEST(ChipRegisterImage, WrongLengthOrChipByteLeavesTheGains)
{
    // Each entry is a valid MBI5030 image spoiled in one way only, so each refusal has a single
    // cause.
    const QByteArray images[] = {
        QByteArray::fromHex("02f00320039001c00000"),     // 10 bytes
        QByteArray::fromHex("02f00320039001c0000000aa"), // 12 bytes
        QByteArray::fromHex("03f00320039001c0000000"),   // another chip
    };
    for (const QByteArray &image : images) {
        auto config = make(Chip::Chip_MBI5030);
        // Four different small values, none of which the images would decode to. Even a masking of
        // the stored gains would show, since 1, 2 and 3 would become 0.
        config->redGain = 1;
        config->greenGain = 2;
        config->blueGain = 3;
        config->fourthGain = 4;
        config->registerData = image;
        EXPECT_FALSE(config->fromBytes());
        EXPECT_EQ(config->redGain, 1);
        EXPECT_EQ(config->greenGain, 2);
        EXPECT_EQ(config->blueGain, 3);
        EXPECT_EQ(config->fourthGain, 4);
    }
}

namespace {

// One sample point of a chip's step table, looked up by step number.
struct StepCase
{
    int type;
    int step;
    float current;
    // Zero is a genuine expectation, as in MY9163 step 0, so the marker for an unchecked value has
    // to be negative.
    int registerValue; // -1: not checked
};

// The samples sit at the ends of a table and where its formula changes. For MBI5030 they fit (32 +
// 3 * step) / 256 up to step 31, so step 31 gives 125/256 = 0.48828125, and (33 + 3 * (step - 32))
// / 65 from step 32 on. Current need not rise with the step: MY9266 falls from about 4.06 at step
// 31 to 0.52 at step 32, so a search that assumes sorted currents would fail.
const StepCase Steps[] = {
    {Chip::Chip_MBI5030, 0, 0.125f, 2},         {Chip::Chip_MBI5030, 31, 0.48828125f, 126},
    {Chip::Chip_MBI5030, 32, 33.0f / 65.0f, 130}, {Chip::Chip_MBI5030, 63, 126.0f / 65.0f, 254},
    {Chip::Chip_MBI5224, 0, 0.125f, 31},        {Chip::Chip_MBI5224, 3, 1.0f, 255},
    {Chip::Chip_MY9163, 0, 0.16927083f, 0},     {Chip::Chip_MY9163, 63, 0.33333334f, 63},
    {Chip::Chip_MY9163, 64, 0.33854166f, 64},   {Chip::Chip_MY9163, 127, 0.6666667f, 127},
    {Chip::Chip_MY9163, 128, 0.5078125f, 128},  {Chip::Chip_MY9163, 255, 2.0f, 255},
    {Chip::Chip_MY9262, 31, 0.48828125f, 0x7E}, {Chip::Chip_MY9262, 32, 0.50769234f, 0x82},
    {Chip::Chip_MY9262, 63, 1.9384615f, 0xFE},  {Chip::Chip_SM16136, 32, 0.50769234f, 0x82},
    {Chip::Chip_SM16158, 63, 1.9384615f, 0xFE},
    {Chip::Chip_MY9266, 0, 0.0f, 2},            {Chip::Chip_MY9266, 31, 4.0595236f, -1},
    {Chip::Chip_MY9266, 32, 0.52380955f, -1},   {Chip::Chip_MY9266, 63, 2.0f, -1},
    {Chip::Chip_MY9269, 0, 0.13095239f, -1},    {Chip::Chip_MY9269, 31, 0.5f, -1},
    {Chip::Chip_MY9269, 32, 0.52380955f, -1},   {Chip::Chip_MY9269, 63, 2.0f, -1},
    {Chip::Chip_RFT3630, 0, 0.22f, -1},         {Chip::Chip_RFT3630, 31, 7.195f, -1},
    {Chip::Chip_RFT3630, 32, 0.445f, -1},       {Chip::Chip_RFT3630, 63, 48.650005f, -1},
    {Chip::Chip_SM16027, 7, 0.234375f, 60},     {Chip::Chip_SM16027, 8, 0.25f, -1},
    {Chip::Chip_SM16027, 31, 1.875f, 252},
    {Chip::Chip_SM16159, 3, 0.1484375f, -1},    {Chip::Chip_SM16159, 4, 0.21875f, -1},
    {Chip::Chip_SM16159, 8, 0.125f, -1},        {Chip::Chip_SM16159, 16, 0.25f, -1},
    {Chip::Chip_SM16159, 63, 1.9375f, -1},
    {Chip::Chip_SUM2018, 0, 0.12601501f, -1},     {Chip::Chip_SUM2030, 31, 0.49649912f, -1},
    {Chip::Chip_SUM2032, 32, 0.50406003f, -1},  {Chip::Chip_SUM2130, 63, 1.9859965f, -1},
    {Chip::Chip_SUM2017T, 0, 0.225f, 4},        {Chip::Chip_SUM2028, 31, 1.0f, 252},
    {Chip::Chip_SUM2033, 0, 0.25f, -1},         {Chip::Chip_SUM2131, 63, 1.0f, -1},
    {Chip::Chip_TLC5929, 1, 0.008f, 1},         {Chip::Chip_TLC5929, 127, 1.016f, 127},
    {Chip::Chip_DM13H, 32, 1.0f, 130},          {Chip::Chip_MBI5040, 63, 1.96875f, 254},
};

} // namespace

TEST(ChipStepTable, SamplePointsAreExactFloats)
{
    for (const StepCase &c : Steps) {
        SCOPED_TRACE(testing::Message() << "chip " << c.type << " step " << c.step);
        auto config = make(c.type);
        // A reference into config's description, valid only while config lives.
        const CurrentGainStepInfo &table = config->chipInfo->gainSteps;
        // value() on a missing key returns a default entry, which would look like a wrong current,
        // so the key is checked first.
        ASSERT_TRUE(table.steps.contains(c.step));
        EXPECT_EQ(table.steps.value(c.step).currentGain, c.current); // exact, not near
        if (c.registerValue >= 0) {
            EXPECT_EQ(table.steps.value(c.step).registerValue, c.registerValue);
        }
        // Together with the key checks, this ties the number of entries to the count the table
        // announces.
        EXPECT_EQ(table.steps.size(), table.stepCount);
    }
}

// The expected steps fit an integer division of the gain: by 4 for MBI5030 (42 gives 10, 255 gives
// 63), by 64 for MBI5224 and by 2 for TLC5929. The division truncates toward zero, so -3 gives
// step 0 with a real current, while -5 gives -1. A step outside the table is still reported, with
// current 0, so callers must not use it as an index unchecked.
TEST(ChipStepTable, GainValueToStep)
{
    struct Case
    {
        int type;
        int gain;
        int step;
        float current;
    };
    const Case cases[] = {
        {Chip::Chip_MBI5030, 42, 10, 62.0f / 256.0f},
        {Chip::Chip_MBI5030, 255, 63, 126.0f / 65.0f},
        {Chip::Chip_MBI5030, 256, 64, 0.0f},
        {Chip::Chip_MBI5030, -5, -1, 0.0f},
        {Chip::Chip_MBI5030, -3, 0, 0.125f},
        {Chip::Chip_MBI5224, 255, 3, 1.0f},
        {Chip::Chip_MBI5224, 63, 0, 0.125f},
        {Chip::Chip_TLC5929, 127, 63, 0.504f},
        {Chip::Chip_MBI5037, 100, 0, 0.0f}, // no step table
        {Chip::Chip_MBI5028, 100, 0, 0.0f}, // base
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "chip " << c.type << " gain " << c.gain);
        auto config = make(c.type);
        // 99 is no expected result, so an output that is left unwritten cannot pass for a genuine
        // 0.
        int step = 99;
        float current = 99.0f;
        config->getStepCurrentGain(c.gain, &step, &current);
        EXPECT_EQ(step, c.step);
        EXPECT_FLOAT_EQ(current, c.current);
    }
}

// Copying differs between the classes. A copied chip class has no description and no gains, so it
// must be built from a chip number to be usable; a copied base keeps its data and gets a
// description of its own.
TEST(ChipRegisterConfig, CopiesOfChipClassesStartEmpty)
{
    ChipMBI5030RegistorConfig source(Chip::Chip_MBI5030);
    source.redGain = 200;
    ChipMBI5030RegistorConfig copy(source);
    EXPECT_EQ(copy.chipInfo, nullptr);
    EXPECT_EQ(copy.redGain, 0);
    // Assignment does not bring the description across either; chipInfo stays null.
    copy = source;
    EXPECT_EQ(copy.chipInfo, nullptr);

    ChipRegistorConfigBase base(Chip::Chip_MBI5028);
    base.redGain = 7;
    base.registerData = "ab";
    ChipRegistorConfigBase baseCopy(base);
    EXPECT_EQ(baseCopy.redGain, 7);
    EXPECT_EQ(baseCopy.registerData, QByteArray("ab"));
    ASSERT_NE(baseCopy.chipInfo, nullptr);
    EXPECT_NE(baseCopy.chipInfo, base.chipInfo); // each owns its description

    ChipRegistorConfigBase bare;
    // Both start nonzero, so the zeros below show that the outputs are written even without a
    // description.
    int step = 5;
    float current = 1.0f;
    bare.getStepCurrentGain(10, &step, &current); // no description: no crash
    EXPECT_EQ(step, 0);
    EXPECT_EQ(current, 0.0f);
}
