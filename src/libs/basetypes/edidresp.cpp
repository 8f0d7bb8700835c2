/*
 * Writes a requested resolution into an EDID base block and converts detailed timings between
 * their 18 bytes, a field structure and two modeline forms. Input_SetRes gets its timing from the
 * DMT table or, failing that, from CVT, checks that it fits the bit fields, packs it as the first
 * descriptor and renews the checksum. packTiming is shared with edid_create_dtd, and
 * edid_parse_dtd reads the same layout back. The methods keep no state between calls; the raw byte
 * pointers carry no length, so the caller answers for their size.
 */
#include "edidresp.h"

#include "cvt12.h"
#include "dmttiming.h"

#include <cmath>
#include <cstring>
#include <numeric>

namespace {

constexpr int kFirstDescriptor = 54;
constexpr int kDescriptorSize = 18;
constexpr uint8_t kDigitalSeparateSyncNegative = 0x18;

constexpr uint32_t kMax12 = 0xFFF;
constexpr uint32_t kMax10 = 0x3FF;
constexpr uint32_t kMax6 = 0x3F;
constexpr uint64_t kMaxClockUnits = 0xFFFF; // 10 kHz units

// Built byte by byte, so neither the host's byte order nor the alignment of p matters.
uint16_t le16(const uint8_t *p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

struct Timing
{
    uint64_t pixelClock = 0; // Hz
    uint32_t hActive = 0, hBlank = 0, hFrontPorch = 0, hSync = 0;
    uint32_t vActive = 0, vBlank = 0, vFrontPorch = 0, vSync = 0;
};

// packTiming masks each value to its field width, so anything too large would be cut silently;
// this test has to come first. The clock is rounded as in the packing, and the 16-bit field ends
// at 655.35 MHz.
bool fitsDescriptor(const Timing &t)
{
    return t.pixelClock > 0 && (t.pixelClock + 5000) / 10000 <= kMaxClockUnits && t.hActive <= kMax12
        && t.hBlank <= kMax12 && t.vActive <= kMax12 && t.vBlank <= kMax12 && t.hFrontPorch <= kMax10
        && t.hSync <= kMax10 && t.vFrontPorch <= kMax6 && t.vSync <= kMax6;
}

// The E-EDID packing of the timing fields, bytes 0 to 11 of a descriptor.
void packTiming(uint8_t *d, uint64_t pixelClock, uint32_t hActive, uint32_t hBlank, uint32_t vActive,
                uint32_t vBlank, uint32_t hFrontPorch, uint32_t hSync, uint32_t vFrontPorch, uint32_t vSync)
{
    // Rounds to the nearest 10 kHz: 148500000 Hz becomes 14850, or 0x3A02, stored as 0x02 then
    // 0x3A.
    const uint32_t clock = uint32_t((pixelClock + 5000) / 10000);
    d[0] = uint8_t(clock & 0xFF);
    d[1] = uint8_t((clock >> 8) & 0xFF);
    d[2] = uint8_t(hActive & 0xFF);
    d[3] = uint8_t(hBlank & 0xFF);
    // The low bytes stand alone and the upper four bits of each pair share one byte. Active 1920
    // (0x780) with blanking 160 (0x0A0) gives 0x80, 0xA0 and then 0x70.
    d[4] = uint8_t(((hActive >> 8) & 0xF) << 4 | ((hBlank >> 8) & 0xF));
    d[5] = uint8_t(vActive & 0xFF);
    d[6] = uint8_t(vBlank & 0xFF);
    d[7] = uint8_t(((vActive >> 8) & 0xF) << 4 | ((vBlank >> 8) & 0xF));
    d[8] = uint8_t(hFrontPorch & 0xFF);
    d[9] = uint8_t(hSync & 0xFF);
    d[10] = uint8_t((vFrontPorch & 0xF) << 4 | (vSync & 0xF));
    // The vertical porch and sync have six bits each: four here, the upper two in the next byte. A
    // front porch of 23 and a sync of 5 give 0x75 here and add 0x04 to byte 11.
    d[11] = uint8_t(((hFrontPorch >> 8) & 0x3) << 6 | ((hSync >> 8) & 0x3) << 4 | ((vFrontPorch >> 4) & 0x3) << 2
                    | ((vSync >> 4) & 0x3));
}

bool timingFor(const _resolution_t &res, Timing *t)
{
    mode_table_t row;
    // res.refresh counts hundredths of a hertz and the table tenths, hence the division: 5994 is
    // looked up as 599.
    if (GetDmtTiming(res.width, res.height, uint16_t(res.refresh / 10), &row)) {
        // The listed blanking leaves out the borders of the few modes that have them;
        // the active size is the requested one and the borders count as blanking, so
        // the porches grow by one border each.
        t->pixelClock = uint64_t(row.hTotal) * row.vTotal * res.refresh / 100;
        // The clock above follows the requested rate, not the listed one: totals of 2200 by 1125
        // at 6000 give 148500000 Hz, at 5994 they give 148351500 Hz. The 64-bit cast is needed, as
        // the product before the division passes 32 bits.
        t->hActive = res.width;
        t->hBlank = uint32_t(row.hTotal) - res.width;
        // Half of what the computed blanking has beyond the listed one is the border on each side.
        // With a total of 800, a width of 640 and a listed blanking of 144, that is (160 - 144) /
        // 2 = 8 pixels.
        const uint32_t hBorder = (t->hBlank - row.hBlank) / 2;
        t->hFrontPorch = uint32_t(row.hBlank - row.hSyncBackPorch) + hBorder;
        t->hSync = row.hSync;
        t->vActive = res.height;
        t->vBlank = uint32_t(row.vTotal) - res.height;
        const uint32_t vBorder = (t->vBlank - row.vBlank) / 2;
        t->vFrontPorch = uint32_t(row.vBlank - row.vSyncBackPorch) + vBorder;
        t->vSync = row.vSync;
        return true;
    }
    __mode mode;
    // Sizes the table lacks are computed as progressive, with reduced blanking and no margins.
    if (!CVT12::vert_refresh(res.width, res.height, float(res.refresh / 100.0), 0, 1, 0, 0, &mode))
        return false;
    const float hz = mode.pixelClock * 1000000.0f;
    // Bounds the float before it is turned into an integer; the negated comparison also stops NaN.
    if (!(hz > 0) || hz > 4.0e9f)
        return false;
    t->pixelClock = uint64_t(hz);
    t->hActive = uint32_t(mode.hActive);
    t->hBlank = uint32_t(mode.hTotal - mode.hActive);
    t->hFrontPorch = uint32_t(mode.hSyncStart - mode.hActive);
    t->hSync = uint32_t(mode.hSyncEnd - mode.hSyncStart);
    t->vActive = uint32_t(mode.vActive);
    t->vBlank = uint32_t(mode.vTotal - mode.vActive);
    t->vFrontPorch = uint32_t(mode.vSyncStart - mode.vActive);
    t->vSync = uint32_t(mode.vSyncEnd - mode.vSyncStart);
    return true;
}

} // namespace

// Needs 128 writable bytes. Nothing is written until the timing has been found and fits, so a
// false return leaves the EDID unchanged.
bool EDIDRESP::Input_SetRes(uint8_t *edid, const _resolution_t *resolution)
{
    if (!edid || !resolution || resolution->width == 0 || resolution->height == 0 || resolution->refresh == 0)
        return false;
    Timing t;
    if (!timingFor(*resolution, &t) || !fitsDescriptor(t))
        return false;
    uint8_t *d = edid + kFirstDescriptor;
    packTiming(d, t.pixelClock, t.hActive, t.hBlank, t.vActive, t.vBlank, t.hFrontPorch, t.hSync, t.vFrontPorch,
               t.vSync);
    // Clears image size and borders, bytes 12 to 16, so that no values of the previous descriptor
    // remain beside the new timing.
    std::memset(d + 12, 0, 5);
    // Read back by edid_parse_dtd, this is sync type 3 with detail 0, which the modeline
    // converters turn into negative polarity for both syncs.
    d[17] = kDigitalSeparateSyncNegative;
    unsigned sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += edid[i];
    // Brings the sum of all 128 bytes to a multiple of 256. A sum of 1000 leaves 232, so 24 is
    // stored; a remainder of 0 stores 0. It must follow the descriptor writes, which change the
    // sum.
    edid[127] = uint8_t((256 - sum % 256) % 256);
    return true;
}

bool EDIDRESP::Input_SetRes(QByteArray *edid, const _resolution_t *resolution)
{
    if (!edid || edid->size() < 128)
        return false;
    // The non-const data() detaches the array, so other QByteArray copies sharing the buffer keep
    // their old content.
    return Input_SetRes(reinterpret_cast<uint8_t *>(edid->data()), resolution);
}

// Reads 128 bytes and fills the block even when the header or the checksum is wrong; false then
// tells the caller not to rely on the fields.
bool EDIDRESP::edid_parse_block0(const uint8_t *b, edid_EDIDBlock0 *block)
{
    if (!b || !block)
        return false;
    std::memcpy(block->header, b, 8);
    // Unlike the other two-byte values this one is big-endian, with three letters of five bits
    // where 1 stands for A. 0x0443 splits into 1, 2, 3 and reads "ABC".
    const uint16_t id = uint16_t((b[8] << 8) | b[9]);
    block->manufacturerId[0] = char(((id >> 10) & 0x1F) + 0x40);
    block->manufacturerId[1] = char(((id >> 5) & 0x1F) + 0x40);
    block->manufacturerId[2] = char((id & 0x1F) + 0x40);
    block->manufacturerId[3] = 0;
    block->productCode = le16(b + 10);
    block->serialNumber = le32(b + 12);
    block->week = b[16];
    block->year = block->week != 0 ? uint32_t(b[17]) + 1990 : 0;
    block->version = b[18];
    block->revision = b[19];
    block->videoInput = b[20];
    // The EDID gives centimetres; the factor makes them millimetres, so 52 becomes 520.
    block->maxHImageSize = uint32_t(b[21]) * 10;
    block->maxVImageSize = uint32_t(b[22]) * 10;
    block->gamma = b[23];
    block->features = b[24];
    const uint8_t lowRG = b[25];
    const uint8_t lowBW = b[26];
    // Each coordinate has ten bits: eight in its own byte and the lowest two in a byte shared by
    // four coordinates. 163 with low bits 2 gives 654, in units of 1/1024.
    block->redX = (uint32_t(b[27]) << 2) | ((lowRG >> 6) & 3);
    block->redY = (uint32_t(b[28]) << 2) | ((lowRG >> 4) & 3);
    block->greenX = (uint32_t(b[29]) << 2) | ((lowRG >> 2) & 3);
    block->greenY = (uint32_t(b[30]) << 2) | (lowRG & 3);
    block->blueX = (uint32_t(b[31]) << 2) | ((lowBW >> 6) & 3);
    block->blueY = (uint32_t(b[32]) << 2) | ((lowBW >> 4) & 3);
    block->whiteX = (uint32_t(b[33]) << 2) | ((lowBW >> 2) & 3);
    block->whiteY = (uint32_t(b[34]) << 2) | (lowBW & 3);
    block->establishedTimings = le16(b + 35);
    block->manufacturerTimings = b[37];
    for (int i = 0; i < 8; ++i)
        block->standardTimings[i] = le16(b + 38 + 2 * i);
    for (int i = 0; i < 4; ++i)
        std::memcpy(block->descriptors[i], b + kFirstDescriptor + kDescriptorSize * i, kDescriptorSize);
    block->extensionCount = b[126];
    block->checksum = b[127];

    static const uint8_t kHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    unsigned sum = 0;
    for (int i = 0; i < 128; ++i)
        sum += b[i];
    return std::memcmp(b, kHeader, 8) == 0 && sum % 256 == 0;
}

// Reads 18 bytes. The result is cleared first, so a zero clock, which marks a descriptor that
// holds no timing, leaves it all zero. A timing that fails the plausibility test at the end is
// still filled in.
bool EDIDRESP::edid_parse_dtd(const uint8_t *b, edid_CEA861DetailedTimingDescriptor *r)
{
    if (!b || !r)
        return false;
    std::memset(r, 0, sizeof(*r));
    uint32_t clock = uint32_t(le16(b)) * 10000u;
    if (clock == 0)
        return false;
    struct Snap
    {
        uint32_t from, to, value;
    };
    // Pulls clocks near a common video rate onto its nominal value: 74180000 Hz becomes 74250000
    // Hz. The ranges do not overlap, so their order has no effect.
    static const Snap snaps[] = {
        {25100000, 25300000, 25200000},    {26500000, 27500000, 27000000},   {53500000, 54500000, 54000000},
        {59000000, 59800000, 59400000},    {107500000, 108500000, 108000000}, {74000000, 74500000, 74250000},
        {148000000, 149000000, 148500000}, {296000000, 298000000, 297000000},
    };
    for (const Snap &s : snaps) {
        if (clock >= s.from && clock <= s.to) {
            clock = s.value;
            break;
        }
    }
    r->pixelClock = clock;
    r->hActive = uint16_t(b[2] | ((b[4] >> 4) & 0xF) << 8);
    r->hBlank = uint16_t(b[3] | (b[4] & 0xF) << 8);
    r->vActive = uint16_t(b[5] | ((b[7] >> 4) & 0xF) << 8);
    r->vBlank = uint16_t(b[6] | (b[7] & 0xF) << 8);
    r->hFrontPorch = uint16_t(b[8] | ((b[11] >> 6) & 0x3) << 8);
    r->hSyncWidth = uint16_t(b[9] | ((b[11] >> 4) & 0x3) << 8);
    r->vFrontPorch = uint16_t(((b[10] >> 4) & 0xF) | ((b[11] >> 2) & 0x3) << 4);
    r->vSyncWidth = uint16_t((b[10] & 0xF) | (b[11] & 0x3) << 4);
    r->hImageSize = uint16_t(b[12] | ((b[14] >> 4) & 0xF) << 8);
    r->vImageSize = uint16_t(b[13] | (b[14] & 0xF) << 8);
    r->hBorder = b[15];
    r->vBorder = b[16];
    const uint8_t flags = b[17];
    r->interlaced = (flags & 0x80) ? 1 : 0;
    // Gathers the split stereo bits: flag bit 0 stays lowest, and bits 5 and 6 move next to it.
    // edid_create_dtd spreads them out again in the same way.
    r->stereo = uint8_t((flags & 0x01) | ((flags >> 5) & 0x3) << 1);
    r->syncType = uint8_t((flags >> 3) & 0x3);
    r->syncDetail = uint8_t((flags >> 1) & 0x3);

    // Rejects sizes and blankings too small for a real mode, and a porch or sync as long as its
    // whole blanking.
    return r->hBlank >= 8 && r->hActive >= 160 && r->hFrontPorch < r->hBlank && r->hSyncWidth < r->hBlank
        && r->vActive >= 120 && r->vBlank >= 5 && r->vFrontPorch < r->vBlank && r->vSyncWidth < r->vBlank;
}

// Returns the interlaced flag, not success: 0 comes back for a progressive timing as well as for a
// null argument. Vertical values are passed on as the descriptor has them, without doubling for
// interlace.
uint8_t EDIDRESP::edid_dtd2modeline_convert(const edid_CEA861DetailedTimingDescriptor *r, _dig_vid_modeline_t *m)
{
    if (!r || !m)
        return 0;
    m->pixelClock = r->pixelClock;
    m->hActive = r->hActive;
    m->hSyncStart = uint16_t(r->hActive + r->hFrontPorch);
    m->hSyncEnd = uint16_t(m->hSyncStart + r->hSyncWidth);
    m->hTotal = uint16_t(r->hActive + r->hBlank);
    m->vActive = r->vActive;
    m->vSyncStart = uint16_t(r->vActive + r->vFrontPorch);
    m->vSyncEnd = uint16_t(m->vSyncStart + r->vSyncWidth);
    m->vTotal = uint16_t(r->vActive + r->vBlank);
    // Only separate digital sync, type 3, carries a polarity for both directions. Type 2 has the
    // horizontal one alone, and for the other types both are reported as negative.
    if (r->syncType == 3) {
        m->hSyncPositive = r->syncDetail & 1;
        m->vSyncPositive = (r->syncDetail >> 1) & 1;
    } else if (r->syncType == 2) {
        m->hSyncPositive = r->syncDetail & 1;
        m->vSyncPositive = 0;
    } else {
        m->hSyncPositive = 0;
        m->vSyncPositive = 0;
    }
    m->interlaced = r->interlaced;
    return r->interlaced;
}

uint8_t EDIDRESP::edid_dtd2modeline2_convert(const edid_CEA861DetailedTimingDescriptor *r, _dig_vid_modeline2_t *m)
{
    if (!r || !m)
        return 0;
    const uint32_t hTotal = uint32_t(r->hActive) + r->hBlank;
    const uint32_t fieldTotal = uint32_t(r->vActive) + r->vBlank;
    m->pixelClock = r->pixelClock;
    m->hActive = r->hActive;
    m->hTotal = uint16_t(hTotal);
    // Whole hertz, rounded down, and the field rate when interlaced: 74250000 / (2200 * 562) gives
    // 60. Zero totals give 0 instead of a division by zero.
    m->refreshRate = (hTotal == 0 || fieldTotal == 0) ? 0 : uint32_t(uint64_t(r->pixelClock) / (uint64_t(hTotal) * fieldTotal));
    if (r->interlaced) {
        m->vActive = uint16_t(r->vActive * 2);
        // Two fields normally share one extra line, so a field total of 562 makes 1125. This one
        // timing has an even frame total of 1250, which the general formula would turn into 1251.
        if (r->pixelClock == 72000000 && hTotal == 2304 && fieldTotal == 625)
            m->vTotal = 1250;
        else
            m->vTotal = uint16_t(fieldTotal * 2 + 1);
    } else {
        m->vActive = r->vActive;
        m->vTotal = uint16_t(fieldTotal);
    }
    m->hFrontPorch = r->hFrontPorch;
    m->hSyncWidth = r->hSyncWidth;
    m->hBackPorch = uint16_t(r->hBlank - r->hFrontPorch - r->hSyncWidth);
    m->vFrontPorch = r->vFrontPorch;
    m->vSyncWidth = r->vSyncWidth;
    m->vBackPorch = uint16_t(r->vBlank - r->vFrontPorch - r->vSyncWidth);
    m->hSyncPositive = (r->syncType == 2 || r->syncType == 3) ? (r->syncDetail & 1) : 0;
    m->vSyncPositive = r->syncType == 3 ? ((r->syncDetail >> 1) & 1) : 0;
    m->interlaced = r->interlaced;

    // The aspect ratio prefers the physical size and falls back to pixels, for each direction
    // separately.
    uint32_t h = r->hImageSize != 0 ? r->hImageSize : r->hActive;
    uint32_t v = r->vImageSize != 0 ? r->vImageSize : m->vActive;
    if (h != 0 && v != 0) {
        const uint32_t g = std::gcd(h, v);
        h /= g;
        v /= g;
        const uint32_t larger = std::max(h, v);
        if (larger > 80) {
            // Rounding the divisor up brings the larger side to 80 or less. 527 by 296 has no
            // common factor, so the divisor is 606 / 80 = 7 and the ratio becomes 75:42. A very
            // narrow shape can drop to 0 here, which the next checks raise to 1.
            const uint32_t div = (larger + 79) / 80;
            h /= div;
            v /= div;
        }
        if (h == 0)
            h = 1;
        if (v == 0)
            v = 1;
    }
    m->aspectH = uint8_t(std::min<uint32_t>(h, 255));
    m->aspectV = uint8_t(std::min<uint32_t>(v, 255));
    return r->interlaced;
}

// The reverse of edid_parse_dtd, apart from clocks that it moved to a nominal value. bytes needs
// room for 18 and stays untouched when a field is too large for its bits.
bool EDIDRESP::edid_create_dtd(const edid_CEA861DetailedTimingDescriptor *r, uint8_t *bytes)
{
    if (!r || !bytes)
        return false;
    if ((uint64_t(r->pixelClock) + 5000) / 10000 > kMaxClockUnits || r->hActive > kMax12 || r->hBlank > kMax12
        || r->vActive > kMax12 || r->vBlank > kMax12 || r->hFrontPorch > kMax10 || r->hSyncWidth > kMax10
        || r->vFrontPorch > kMax6 || r->vSyncWidth > kMax6 || r->hImageSize > kMax12 || r->vImageSize > kMax12)
        return false;
    packTiming(bytes, r->pixelClock, r->hActive, r->hBlank, r->vActive, r->vBlank, r->hFrontPorch, r->hSyncWidth,
               r->vFrontPorch, r->vSyncWidth);
    bytes[12] = uint8_t(r->hImageSize & 0xFF);
    bytes[13] = uint8_t(r->vImageSize & 0xFF);
    bytes[14] = uint8_t(((r->hImageSize >> 8) & 0xF) << 4 | ((r->vImageSize >> 8) & 0xF));
    bytes[15] = r->hBorder;
    bytes[16] = r->vBorder;
    // Interlaced with sync type 3, detail 3 and no stereo gives 0x80 + 0x18 + 0x06 = 0x9E.
    bytes[17] = uint8_t((r->interlaced ? 0x80 : 0) | (r->stereo & 1) | ((r->stereo >> 1) & 0x3) << 5
                        | (r->syncType & 0x3) << 3 | (r->syncDetail & 0x3) << 1);
    return true;
}
