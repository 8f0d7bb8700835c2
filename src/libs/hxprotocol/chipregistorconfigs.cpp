/*
 * Drives the chip classes from one table, Rules, whose rows hold the step formulas, mask word,
 * channel coding, default gain and image layout of a chip. A class key fixed at construction
 * selects the row, while the type given to CreateChipInfo goes into the description and from there
 * into byte 0 of the image. CreateChipInfo must run first: without a description toBytes writes
 * nothing and fromBytes fails. toBytes then codes the four gains into registerData, and fromBytes
 * checks the image and decodes them again, usually rounded down to the start of their step.
 */
#include "chipregistorconfigs.h"

#include <cmath>

// The step currents are single-precision values that the device tools compare exactly,
// so every formula below is evaluated in float, left to right, with the double steps
// only where noted. This file is compiled without floating-point contraction.

using Chip = OrinEnum::OrinEnumDefine;

namespace {

constexpr unsigned char DescriptionParamByte = 16;
// One type byte followed by eight two-byte words.
constexpr int Scl8060ImageLength = 17;

// --- Step currents --------------------------------------------------------------------

float stepS1(int i) // = G2
{
    // Two straight lines meet between steps 31 and 32: step 31 gives 125/256, about 0.488, and
    // step 32 gives 33/65, about 0.508.
    return i <= 31 ? float(3 * i + 32) * 0.00390625f : float(3 * i - 63) / 65.0f;
}

float stepS2(int i) { return float(i) / 32.0f; }

float stepS3(int i)
{
    // Has four entries, so it fits only a rule with a stepCount of 4; a larger index would read
    // past the array.
    static const float currents[] = {0.125f, 0.25f, 0.375f, 1.0f};
    return currents[i];
}

float stepG1(int i)
{
    // The low six bits are a fine setting from 1 to 64, bit 6 doubles the current and bit 7
    // triples it. Step 192 has m = 1, a = 1 and b = 1: 2 * 1.015625 * 1 * 0.5 = 1.015625.
    const int m = (i % 64) + 1;
    const int a = (i >> 6) & 1;
    const int b = (i >> 7) & 1;
    const float p = float(a + 1) * (float(m) * 0.015625f + 1.0f);
    // The power and the halving run in double and are rounded to float once, at the end; doing
    // them in float could change the last bit of the result.
    return float(double(p) * std::pow(3.0, double(b - 1)) * 0.5);
}

float stepG3(int i) { return i <= 31 ? float(11 * i) / 84.0f : float(i - 21) / 21.0f; }
// The upper line reaches 1.0 at step 42, and the lower one ends at 42/84 = 0.5 on step 31.
float stepG4(int i) { return i <= 31 ? float(i + 11) / 84.0f : float(i - 21) / 21.0f; }
float stepG5(int i) { return float(i) * 0.03125f; }
float stepG6(int i) { return float(i + 1) * 0.015625f; }
float stepG7(int i) { return float(8 * i + 8) * 0.00390625f; }

float stepG8(int i)
{
    return i <= 31 ? (float(i) * 6.975f + 6.82f) / 31.0f
                   : (float(i - 32) * 48.205f + 13.795f) / 31.0f;
}

float stepG9(int i)
{
    // Bits 3 and 4 choose a factor of 1/8, 1/4, 1/2 or 1, and the low three bits add eighths. Step
    // 10 gives (1 + 2 * 0.125) * 0.25 = 0.3125.
    const float power = float(std::pow(2.0, double(((i >> 3) % 4) - 3)));
    return (1.0f + float(i % 8) * 0.125f) * power;
}

float stepG10(int i)
{
    // The low three bits read as a signed 3-bit number, taken modulo 16.
    static const int m[] = {0, 1, 2, 3, 12, 13, 14, 15};
    // Here bits 4 and 5 choose the factor from 1/8 to 1. Step 20 has low bits 4, so m is 12, and
    // gives (1 + 0.75) * 0.25 = 0.4375.
    const float power = float(std::pow(2.0, double(((i >> 4) % 4) - 3)));
    return (1.0f + float(m[i % 8]) * 0.0625f) * power;
}

float stepG11(int i) { return float(i + 9) / 40.0f; }

float stepG12(int i)
{
    // The lower half is the same line scaled by a quarter. Keep the order of the factors, since
    // regrouping them can change the float result.
    return i <= 31 ? (float(i) * 0.0294f + 0.31f) * 1.626f * 0.25f
                   : (float(i - 32) * 0.0294f + 0.31f) * 1.626f;
}

float stepG13(int i) { return float(i + 21) / 84.0f; }
float stepG14(int i) { return float(i) * 0.8f / 100.0f; }

// Gives a gain near the middle of a step that is 4 wide: step 10 becomes 42, and 42 / 4 leads back
// to step 10. register8 does the same for steps 8 wide, where step 4 becomes 36.
unsigned short register4(int i) { return (unsigned short)((4 * i + 2) & 0xFF); }
unsigned short register8(int i) { return (unsigned short)((8 * i + 4) & 0xFF); }
unsigned short register1(int i) { return (unsigned short)(i & 0xFF); }
unsigned short registerS3(int i)
{
    // These gains are coded by encW4 as 0, 1, 2 and 3 in turn, so a change here must be matched
    // against its limits.
    static const unsigned short values[] = {31, 63, 95, 255};
    return values[i];
}

// --- Channel words (low byte | high byte << 8) from a gain ----------------------------

unsigned short word(unsigned low, unsigned high) { return (unsigned short)((low & 0xFF) | ((high & 0xFF) << 8)); }

// Places gain bits 2 to 7 in word bits 4 to 9. Gain 200 becomes 0x0320, which decD1 turns back
// into 200; gain 43 becomes 0x00A0 and returns as 40, because its two lowest bits are dropped.
unsigned short encW1(unsigned g) { return word((g * 4) & 0xF0, g >> 6); }
// Adds constant bits to the high byte. decD1 shifts them above bit 7, where its mask removes them,
// so they never reach the gain.
unsigned short encW1a(unsigned g) { return word((g * 4) & 0xF0, (g >> 6) | 0x84); }
unsigned short encW1b(unsigned g) { return word((g * 4) & 0xF0, (g >> 6) | 0x04); }
// Keeps the upper six bits in the low byte: gain 43 becomes 10, and decD2 returns 40.
unsigned short encW2(unsigned g) { return word(g >> 2, 0); }
// Leaves bit 0 of the word clear under a constant high byte. Gain 43 becomes 0xC414, and decD3,
// which looks at the low byte alone, returns 40.
unsigned short encW3(unsigned g) { return word((g >> 1) & 0x7E, 0xC4); }
unsigned short encW4(unsigned g)
{
    // Gains 0 to 33 keep code 0, 34 to 63 give 1, 64 to 95 give 2, and 96 upwards give 3.
    unsigned code = 0;
    if (g >= 34 && g <= 63)
        code = 1;
    else if ((g >> 5) == 2)
        code = 2;
    else if (g > 95)
        code = 3;
    return word(code, 0);
}
unsigned short encW5(unsigned) { return 0; }
unsigned short encLow(unsigned g) { return word(g, 0); }                           // MY9163
unsigned short encMY9262(unsigned g) { return word((g << 2) & 0xF0, 4 + (g >> 6)); }
unsigned short encLowFC(unsigned g) { return word(g & 0xFC, 0); }                  // MY9268
// Keeps the upper five gain bits, in word bits 1 to 5: gain 43 becomes 10, which decMY9373 returns
// as 40.
unsigned short encMY9373(unsigned g) { return word((g >> 2) & 0x3E, 0); }
unsigned short encSM16027(unsigned g) { return word(0, g >> 6); }
// The five upper gain bits straddle the two bytes, at word bits 4 to 8. Gain 200 becomes 0x0190,
// and decSUM2028 returns 200.
unsigned short encSUM2028(unsigned g) { return word((g << 1) & 0xF0, g >> 7); }
unsigned short encLow7F(unsigned g) { return word(g & 0x7F, 0); }                  // TLC5929

// --- Gains from a channel word --------------------------------------------------------

unsigned char decD1(unsigned w) { return (unsigned char)((w >> 2) & 0xFC); }
unsigned char decD2(unsigned w) { return (unsigned char)(((w & 0xFF) * 4) & 0xFF); }
unsigned char decD3(unsigned w) { return (unsigned char)(((w & 0xFF) * 2) & 0xFC); }
unsigned char decLowFF(unsigned w) { return (unsigned char)(w & 0xFF); }
unsigned char decLowFC(unsigned w) { return (unsigned char)(w & 0xFC); }
unsigned char decMY9373(unsigned w) { return (unsigned char)((w << 2) & 0xF8); }
unsigned char decSUM2028(unsigned w) { return (unsigned char)((w >> 1) & 0xF8); }
unsigned char decLow7F(unsigned w) { return (unsigned char)(w & 0x7F); }

// Standard is type, mask and one word per channel; Scl8060 is the longer layout built in toBytes;
// None means that toBytes writes no image.
enum class Image { Standard, Scl8060, None };

// One row per chip class. The members are filled by position in Rules, so their order must not
// change without changing each row.
struct ChipRule
{
    Chip::ChipType key;
    int stepCount;
    // Null together with registerValue only where stepCount is 0, since the step loop calls both
    // without a check.
    float (*current)(int);
    unsigned short (*registerValue)(int);
    bool flagA;
    bool flagC;
    // Written to bytes 1 and 2 of a standard image; fromBytes does not compare it.
    unsigned short mask;
    // May be null only with Image::None, because toBytes calls it unchecked for a standard image.
    unsigned short (*encode)(unsigned);
    unsigned char (*decode)(unsigned); // null: the image is checked, no gain changes
    int defaultGain;
    Image image;
};

// Reading a row by the example of MBI5034: gain 43 is coded by encW2 as 10, so the image holds the
// type byte, the mask as 3F 00 and the channel as 0A 00, and decD2 reads back 40. The encoder and
// decoder of a row belong together, and stepCount must suit the step formulas beside it.
const ChipRule Rules[] = {
    // DM13H and MBI series.
    {Chip::Chip_DM13H, 64, stepS2, register4, true, true, 0x03F4, encW1, decD1, 32, Image::Standard},
    {Chip::Chip_MBI5030, 64, stepS1, register4, false, true, 0x03F0, encW1, decD1, 42, Image::Standard},
    {Chip::Chip_MBI5034, 64, stepS1, register4, true, true, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5036, 64, stepS1, register4, true, true, 0xC03F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5037, 0, nullptr, nullptr, true, true, 0xC000, encW5, nullptr, 0, Image::Standard},
    {Chip::Chip_MBI5038, 64, stepS1, register4, true, true, 0x3C3F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5039, 64, stepS1, register4, true, true, 0xC03F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5040, 64, stepS2, register4, false, true, 0x037E, encW3, decD3, 32, Image::Standard},
    {Chip::Chip_MBI5041B, 64, stepS1, register4, false, false, 0x03F0, encW1, decD1, 43, Image::Standard},
    {Chip::Chip_MBI5042B, 64, stepS1, register4, false, false, 0x03F0, encW1a, decD1, 43, Image::Standard},
    {Chip::Chip_MBI5042, 64, stepS1, register4, false, false, 0x03F0, encW1b, decD1, 43, Image::Standard},
    {Chip::Chip_MBI5043, 64, stepS1, register4, false, false, 0x03F0, encW1, decD1, 43, Image::Standard},
    {Chip::Chip_MBI5045, 64, stepS1, register4, false, true, 0x03F0, encW1a, decD1, 43, Image::Standard},
    {Chip::Chip_MBI5050, 64, stepS1, register4, false, false, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5051, 64, stepS1, register4, false, true, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5052, 64, stepS1, register4, false, true, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5053, 64, stepS1, register4, false, true, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5151, 64, stepS1, register4, false, true, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5152, 64, stepS1, register4, false, true, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5153, 64, stepS1, register4, false, true, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5155, 64, stepS1, register4, false, true, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBI5224, 4, stepS3, registerS3, true, false, 0x0003, encW4, decD2, 3, Image::Standard},
    {Chip::Chip_MBI5252, 64, stepS1, register4, false, true, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_MBIA043, 64, stepS1, register4, false, false, 0x03F0, encW1, decD1, 43, Image::Standard},
    // MY, P, RFT, SCL, SM, SUM and TLC chips.
    {Chip::Chip_MY9163, 256, stepG1, register1, true, true, 0x03FF, encLow, decLowFF, 192, Image::Standard},
    {Chip::Chip_MY9262, 64, stepS1, register4, false, false, 0x03F0, encMY9262, decD1, 43, Image::Standard},
    {Chip::Chip_MY9266, 64, stepG3, register4, false, false, 0x003F, encW2, decD2, 42, Image::Standard},
    {Chip::Chip_MY9268, 64, stepG5, register4, false, false, 0x00FC, encLowFC, decLowFC, 32, Image::Standard},
    {Chip::Chip_MY9269, 64, stepG4, register4, false, false, 0x003F, encW2, decD2, 42, Image::Standard},
    {Chip::Chip_MY9366, 64, stepG6, register4, false, false, 0x003F, encW2, decD2, 63, Image::Standard},
    {Chip::Chip_MY9373, 32, stepG7, register8, false, true, 0x003E, encMY9373, decMY9373, 32, Image::Standard},
    {Chip::Chip_MY9862, 64, stepG6, register4, true, true, 0x013F, encW2, decD2, 32, Image::Standard},
    {Chip::Chip_MY9862A, 64, stepG6, register4, true, true, 0x013F, encW2, decD2, 32, Image::Standard},
    {Chip::Chip_P2510, 64, stepG5, register4, true, false, 0x003F, encW2, decD2, 32, Image::Standard},
    {Chip::Chip_RFT3630, 64, stepG8, register4, false, true, 0x03F0, encW1, decD1, 42, Image::Standard},
    {Chip::Chip_SCL8060, 64, stepG5, register4, false, false, 0x00FC, encLowFC, decLowFC, 32, Image::Scl8060},
    {Chip::Chip_SM16027, 32, stepG9, register8, true, false, 0x1F00, encSM16027, decD1, 31, Image::Standard},
    {Chip::Chip_SM16136, 64, stepS1, register4, false, false, 0x03F0, encMY9262, decD1, 63, Image::Standard},
    {Chip::Chip_SM16158, 64, stepS1, register4, false, false, 0x003F, encW2, decD2, 63, Image::Standard},
    {Chip::Chip_SM16159, 64, stepG10, register4, false, false, 0x003F, encW2, decD2, 63, Image::Standard},
    {Chip::Chip_SUM2017T, 32, stepG11, register8, true, false, 0x0000, nullptr, nullptr, 31, Image::None},
    {Chip::Chip_SUM2018, 64, stepG12, register4, true, false, 0x003F, encW2, decD2, 42, Image::Standard},
    {Chip::Chip_SUM2028, 32, stepG11, register8, false, false, 0x01F0, encSUM2028, decSUM2028, 11, Image::Standard},
    {Chip::Chip_SUM2030, 64, stepG12, register4, false, false, 0x003F, encW2, decD2, 42, Image::Standard},
    {Chip::Chip_SUM2032, 64, stepG12, register4, false, false, 0x003F, encW2, decD2, 42, Image::Standard},
    {Chip::Chip_SUM2033, 64, stepG13, register4, false, false, 0x003F, encW2, decD2, 63, Image::Standard},
    {Chip::Chip_SUM2130, 64, stepG12, register4, false, false, 0x003F, encW2, decD2, 43, Image::Standard},
    {Chip::Chip_SUM2131, 64, stepG13, register4, false, false, 0x003F, encW2, decD2, 63, Image::Standard},
    {Chip::Chip_TLC5929, 128, stepG14, register1, true, true, 0xFFFF, encLow7F, decLow7F, 127, Image::Standard},
};

// Linear search in which the first match wins, so a second row with the same key would have no
// effect. Callers must handle null, which means that the class has no row.
const ChipRule *ruleOf(Chip::ChipType key)
{
    for (const ChipRule &rule : Rules) {
        if (rule.key == key)
            return &rule;
    }
    return nullptr;
}

// Writes the low byte first. The caller sizes the array beforehand so that both bytes lie inside
// it.
void putWord(QByteArray &bytes, int at, unsigned short w)
{
    bytes[at] = char(w & 0xFF);
    bytes[at + 1] = char((w >> 8) & 0xFF);
}

// Reads a byte past the end as 0, so a channel that a short image does not hold decodes from a
// zero word instead of reading out of bounds.
unsigned char byteAt(const QByteArray &bytes, int at)
{
    return at < bytes.size() ? (unsigned char)bytes.at(at) : 0;
}

} // namespace

// Sets only the key; chipInfo stays null until CreateChipInfo is called.
ChipTableRegistorConfig::ChipTableRegistorConfig(OrinEnum::ChipType classKey)
    : ChipRegistorConfigBase(), m_classKey(classKey)
{
}

ChipTableRegistorConfig::ChipTableRegistorConfig(const ChipTableRegistorConfig &other)
    : ChipRegistorConfigBase(), m_classKey(other.m_classKey)
{
}

ChipTableRegistorConfig &ChipTableRegistorConfig::operator=(const ChipTableRegistorConfig &)
{
    return *this;
}

ChipTableRegistorConfig::~ChipTableRegistorConfig() = default;

void ChipTableRegistorConfig::CreateChipInfo(OrinEnum::ChipType type)
{
    // The row comes from the class key, not from the argument, so another type changes the
    // description's chipType but not the formulas.
    const ChipRule *rule = ruleOf(m_classKey);
    if (!rule) {
        // Without a row the base description is used, which reports gainSupported as false.
        ChipRegistorConfigBase::CreateChipInfo(type);
        return;
    }
    // A chip without a step table still reports gain support, but its empty table makes
    // getStepCurrentGain answer step 0 with gain 0.0.
    if (rule->stepCount == 0) {
        setChipInfo(new ChipInfo(type, QString(), rule->flagA, true, rule->flagC, DescriptionParamByte));
        return;
    }
    CurrentGainStepInfo steps;
    steps.stepCount = rule->stepCount;
    // Fills every index from 0 to stepCount - 1, so the step that getStepCurrentGain computes is
    // found in the map.
    for (int i = 0; i < rule->stepCount; ++i)
        steps.steps.insert(i, RegistorGainMapping(rule->current(i), rule->registerValue(i)));
    setChipInfo(new ChipInfo(type, QString(), rule->flagA, true, rule->flagC, DescriptionParamByte, steps));
}

void ChipTableRegistorConfig::toBytes()
{
    const ChipRule *rule = ruleOf(m_classKey);
    // This also keeps the null encoder of an Image::None row from being called; registerData then
    // stays as it was.
    if (!rule || !chipInfo || rule->image == Image::None)
        return;
    const unsigned char gains[] = {redGain, greenGain, blueGain, fourthGain};
    if (rule->image == Image::Scl8060) {
        // Its own 17-byte image: three fixed words, a copy of the mask, the three colour
        // pairs with fixed high bytes, and the red pair again.
        registerDataLength = Scl8060ImageLength;
        // No clearing is needed here, because the lines below assign all 17 bytes. The length
        // field is changed as well, since fromBytes compares it with the size of the image.
        registerData.resize(Scl8060ImageLength);
        registerData[0] = char(chipInfo->chipType & 0xFF);
        putWord(registerData, 1, 0x00FC);
        putWord(registerData, 3, 0xC0FC);
        putWord(registerData, 5, 0x00FC);
        registerData[7] = registerData[1];
        registerData[8] = registerData[2];
        // Indexed like gains: red, green, blue.
        static const unsigned char high[] = {0x20, 0x0C, 0x90};
        for (int c = 0; c < 3; ++c) {
            registerData[9 + 2 * c] = char(gains[c] & 0xFC);
            registerData[10 + 2 * c] = char(high[c]);
        }
        // fourthGain is not written to this image. fromBytes takes the fourth gain from byte 15,
        // so it comes back equal to red.
        registerData[15] = registerData[9];
        registerData[16] = registerData[10];
        return;
    }
    registerData.resize(registerDataLength);
    // resize keeps old bytes and leaves added ones undefined, so clearing gives the same image for
    // the same gains and zeros any bytes after the channel words.
    registerData.fill(0);
    registerData[0] = char(chipInfo->chipType & 0xFF);
    putWord(registerData, 1, rule->mask);
    // Stops before a word whose high byte would fall outside the image. With the default 11 bytes
    // all four fit, the last in bytes 9 and 10; with 9 bytes the fourth channel is left out.
    for (int c = 0; c < 4 && 4 + 2 * c < registerData.size(); ++c)
        putWord(registerData, 3 + 2 * c, rule->encode(gains[c]));
}

bool ChipTableRegistorConfig::fromBytes()
{
    const ChipRule *rule = ruleOf(m_classKey);
    if (!rule || !chipInfo)
        return false;
    // A standard image has registerDataLength bytes. An Scl8060 object expects 17 only after
    // toBytes has run or the field has been set to that.
    if (registerData.size() != registerDataLength)
        return false;
    // An image made for another chip type is refused before any gain is touched.
    if ((unsigned char)registerData.at(0) != (unsigned)chipInfo->chipType)
        return false;
    // Success here means only that length and type match; the four gains keep their values.
    if (!rule->decode)
        return true;
    // Decoded into a local array and assigned together after all checks, so a refused image leaves
    // the gains unchanged.
    unsigned char decoded[4];
    for (int c = 0; c < 4; ++c) {
        if (rule->image == Image::Scl8060) {
            // The colour value is the low byte of each pair, at 9, 11, 13 and 15; the constant
            // high bytes are ignored.
            decoded[c] = rule->decode(byteAt(registerData, 9 + 2 * c));
        } else {
            // Rebuilds the little-endian word that putWord stored: bytes 20 03 give 0x0320.
            const unsigned w = byteAt(registerData, 3 + 2 * c) + 256u * byteAt(registerData, 4 + 2 * c);
            decoded[c] = rule->decode(w);
        }
    }
    redGain = decoded[0];
    greenGain = decoded[1];
    blueGain = decoded[2];
    fourthGain = decoded[3];
    return true;
}

int ChipTableRegistorConfig::getDefaultGainValue()
{
    const ChipRule *rule = ruleOf(m_classKey);
    // Needs no description, as the value comes straight from the row; -1 marks a class without
    // one.
    return rule ? rule->defaultGain : -1;
}

// Defines both constructors of a chip class, pasting the name into the class name and its key.
// CreateChipInfo is called in this body because a call from the ChipRegistorConfigBase constructor
// would reach the base version and miss the table.
#define HXP_DEFINE_CHIP_REGISTOR_CONFIG(Name)                                                   \
    Chip##Name##RegistorConfig::Chip##Name##RegistorConfig()                                    \
        : ChipTableRegistorConfig(Chip::Chip_##Name)                                             \
    {                                                                                            \
    }                                                                                            \
    Chip##Name##RegistorConfig::Chip##Name##RegistorConfig(OrinEnum::ChipType type)             \
        : ChipTableRegistorConfig(Chip::Chip_##Name)                                             \
    {                                                                                            \
        CreateChipInfo(type);                                                                    \
    }

// The names match the rows of Rules one for one. A name added here without a row still compiles if
// its class and enumerator exist, but then acts as a chip without gain registers: toBytes does
// nothing, fromBytes returns false and the default gain is -1.
HXP_DEFINE_CHIP_REGISTOR_CONFIG(DM13H)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5030)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5034)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5036)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5037)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5038)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5039)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5040)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5041B)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5042B)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5042)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5043)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5045)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5050)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5051)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5052)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5053)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5151)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5152)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5153)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5155)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5224)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBI5252)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MBIA043)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MY9163)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MY9262)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MY9266)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MY9268)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MY9269)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MY9366)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MY9373)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MY9862)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(MY9862A)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(P2510)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(RFT3630)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SCL8060)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SM16027)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SM16136)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SM16158)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SM16159)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SUM2017T)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SUM2018)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SUM2028)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SUM2030)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SUM2032)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SUM2033)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SUM2130)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(SUM2131)
HXP_DEFINE_CHIP_REGISTOR_CONFIG(TLC5929)
