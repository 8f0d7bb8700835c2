/*
 * Converts between the packed bytes of the first detailed timing descriptor and a plain Timing,
 * and keeps the block checksums right. encode accepts a timing only if validate returns an empty
 * text, and finishes with fixChecksums, so a successful write leaves whole blocks consistent.
 * makeTiming and pixelClockFor compute a timing from sizes and rate, and makeBaseBlock wraps one
 * in a full block. The functions share no state.
 */
#include "edidtiming.h"

#include <QCoreApplication>

namespace EdidTiming {

namespace {

// The unsigned cast stops bytes from 0x80 up from turning negative and spoiling the OR and shift
// steps in decode.
int byteAt(const QByteArray &data, int index)
{
    return index < data.size() ? static_cast<unsigned char>(data.at(index)) : 0;
}

} // namespace

Timing decode(const QByteArray &edid)
{
    const int o = kDtdOffset;
    Timing t;
    t.pixelClock10kHz = byteAt(edid, o) | (byteAt(edid, o + 1) << 8);
    // Byte 4 carries the upper four bits of both widths. Bytes 2 to 4 of 0x80, 0x18, 0x71 give
    // 0x780 = 1920 active and 0x118 = 280 blank.
    t.hActive = byteAt(edid, o + 2) | ((byteAt(edid, o + 4) >> 4) << 8);
    t.hBlank = byteAt(edid, o + 3) | ((byteAt(edid, o + 4) & 0x0F) << 8);
    t.vActive = byteAt(edid, o + 5) | ((byteAt(edid, o + 7) >> 4) << 8);
    t.vBlank = byteAt(edid, o + 6) | ((byteAt(edid, o + 7) & 0x0F) << 8);
    const int low = byteAt(edid, o + 10);
    const int high = byteAt(edid, o + 11);
    t.hFrontPorch = byteAt(edid, o + 8) | (((high >> 6) & 0x03) << 8);
    t.hSyncWidth = byteAt(edid, o + 9) | (((high >> 4) & 0x03) << 8);
    t.vFrontPorch = ((low >> 4) & 0x0F) | (((high >> 2) & 0x03) << 4);
    t.vSyncWidth = (low & 0x0F) | ((high & 0x03) << 4);
    return t;
}

QString validate(const Timing &t)
{
    auto inBits = [](int v, int bits) { return v >= 0 && v < (1 << bits); };
    if (t.pixelClock10kHz <= 0 || !inBits(t.pixelClock10kHz, 16))
        return QStringLiteral("pixel clock out of range");
    if (t.hActive <= 0 || t.vActive <= 0 || !inBits(t.hActive, 12) || !inBits(t.vActive, 12))
        return QStringLiteral("active size out of range");
    if (t.hBlank <= 0 || t.vBlank <= 0 || !inBits(t.hBlank, 12) || !inBits(t.vBlank, 12))
        return QStringLiteral("total not above the active size");
    if (!inBits(t.hFrontPorch, 10) || !inBits(t.hSyncWidth, 10) || !inBits(t.vFrontPorch, 6)
        || !inBits(t.vSyncWidth, 6))
        return QStringLiteral("sync field out of range");
    // Front porch plus sync may use up the whole blanking, which leaves a back porch of 0, but not
    // go beyond it.
    if (t.hFrontPorch + t.hSyncWidth > t.hBlank || t.vFrontPorch + t.vSyncWidth > t.vBlank)
        return QStringLiteral("sync past the blanking");
    return QString();
}

bool encode(const Timing &t, QByteArray &edid)
{
    if (!validate(t).isEmpty())
        return false;
    if (edid.size() < kBlockSize)
        edid.append(QByteArray(kBlockSize - edid.size(), '\0'));
    const int o = kDtdOffset;
    // Stores the low 8 bits; the calls below put the bits above that into further bytes, some of
    // them shared, which is why validate has to bound the widths first.
    auto put = [&edid](int i, int v) { edid[i] = static_cast<char>(v & 0xFF); };
    put(o, t.pixelClock10kHz);
    put(o + 1, t.pixelClock10kHz >> 8);
    put(o + 2, t.hActive);
    put(o + 3, t.hBlank);
    put(o + 4, ((t.hActive >> 8) << 4) | ((t.hBlank >> 8) & 0x0F));
    put(o + 5, t.vActive);
    put(o + 6, t.vBlank);
    put(o + 7, ((t.vActive >> 8) << 4) | ((t.vBlank >> 8) & 0x0F));
    put(o + 8, t.hFrontPorch);
    put(o + 9, t.hSyncWidth);
    put(o + 10, ((t.vFrontPorch & 0x0F) << 4) | (t.vSyncWidth & 0x0F));
    put(o + 11, (((t.hFrontPorch >> 8) & 0x03) << 6) | (((t.hSyncWidth >> 8) & 0x03) << 4)
                    | (((t.vFrontPorch >> 4) & 0x03) << 2) | ((t.vSyncWidth >> 4) & 0x03));
    fixChecksums(edid);
    return true;
}

void fixChecksums(QByteArray &edid)
{
    for (int block = 0; block + kBlockSize <= edid.size(); block += kBlockSize) {
        unsigned sum = 0;
        for (int i = block; i < block + kBlockSize - 1; ++i)
            sum += static_cast<unsigned char>(edid.at(i));
        // A sum of 0x1F5 keeps 0xF5 = 245 and stores 11, since 245 + 11 = 256. The outer mask
        // turns 256 into 0 when the sum is already a multiple of 256.
        edid[block + kBlockSize - 1] = static_cast<char>((256 - (sum & 0xFF)) & 0xFF);
    }
}

bool checksumsValid(const QByteArray &edid)
{
    if (edid.size() < kBlockSize)
        return false;
    // Bytes after the last whole block are not checked.
    for (int block = 0; block + kBlockSize <= edid.size(); block += kBlockSize) {
        unsigned sum = 0;
        for (int i = block; i < block + kBlockSize; ++i)
            sum += static_cast<unsigned char>(edid.at(i));
        if (sum & 0xFF)
            return false;
    }
    return true;
}

int pixelClockFor(int hTotal, int vTotal, int rateHundredths)
{
    if (hTotal <= 0 || vTotal <= 0 || rateHundredths <= 0)
        return -1;
    // Hz x 100 / 10000 = 10 kHz units; round to nearest.
    const std::int64_t hundredthsPixels = std::int64_t(hTotal) * vTotal * rateHundredths;
    // Totals 2200 x 1125 at 6000 give 14,850,000,000, past 32 bits, and a clock of 14850, or 148.5
    // MHz. Results of 65536 and more, or 0, become -1, which validate rejects.
    const std::int64_t clock = (hundredthsPixels + 500000) / 1000000;
    return clock > 0 && clock < 65536 ? int(clock) : -1;
}

int rateHz(const Timing &t)
{
    const std::int64_t total = std::int64_t(t.hTotal()) * t.vTotal();
    if (total <= 0)
        return 0;
    // A clock of 14835 over 2200 x 1125 is about 59.94 Hz and comes out as 60.
    const float rate = float(double(t.pixelClockHz()) / double(total));
    return int(rate + 0.5f);
}

QString timingText(const QByteArray &edid)
{
    const Timing t = decode(edid);
    return QStringLiteral("%1 x %2 @%3Hz").arg(t.hActive).arg(t.vActive).arg(rateHz(t));
}

QByteArray makeBaseBlock(const Timing &t)
{
    QByteArray block(kBlockSize, '\0');
    const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    for (int i = 0; i < 8; ++i)
        block[i] = static_cast<char>(header[i]);
    // Maker "LUM", product 1, week 1 of 2020, EDID 1.3, digital input.
    block[8] = 0x32;
    block[9] = static_cast<char>(0xAD);
    block[10] = 0x01;
    block[16] = 0x01;
    block[17] = 30;
    block[18] = 0x01;
    block[19] = 0x03;
    block[20] = static_cast<char>(0x80);
    block[21] = 0x35;
    block[22] = 0x1E; // 53 x 30 cm
    block[23] = 0x78;
    block[24] = 0x0A; // RGB colour, preferred timing is the first descriptor
    for (int i = 38; i < 54; ++i)
        block[i] = 0x01; // no standard timings
    // Descriptor 2: range limits wide enough for every common timing; 3: the name; 4: a dummy.
    const unsigned char range[18] = {0, 0, 0, 0xFD, 0, 23, 121, 15, 160, 60, 0, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    const int rangeAt = kDtdOffset + kDtdSize;
    for (int i = 0; i < 18; ++i)
        block[rangeAt + i] = static_cast<char>(range[i]);
    const char name[] = "LUMEO EDID\n  ";
    const int nameAt = kDtdOffset + 2 * kDtdSize;
    block[nameAt + 3] = static_cast<char>(0xFC);
    for (int i = 0; i < 13; ++i)
        block[nameAt + 5 + i] = name[i];
    block[kDtdOffset + 3 * kDtdSize + 3] = 0x10;
    // Image size 531 x 299 mm (the 53 x 30 cm of the display size), digital separate sync, +/+.
    block[kDtdOffset + 12] = static_cast<char>(531 & 0xFF);
    block[kDtdOffset + 13] = static_cast<char>(299 & 0xFF);
    // 531 is 0x213 and 299 is 0x12B, so the high digits 2 and 1 share this byte as 0x21.
    block[kDtdOffset + 14] = static_cast<char>(((531 >> 8) << 4) | (299 >> 8));
    block[kDtdOffset + 17] = 0x1E;
    // encode writes bytes 0 to 11 of the descriptor, so the size and sync bytes above survive.
    // When it refuses t, the timing bytes stay 0 and the block still gets a checksum.
    if (!encode(t, block))
        fixChecksums(block);
    return block;
}

Timing makeTiming(int hActive, int vActive, int hTotal, int vTotal, int rateHundredths)
{
    Timing t;
    t.hActive = hActive;
    t.vActive = vActive;
    t.hBlank = hTotal - hActive;
    t.vBlank = vTotal - vActive;
    t.pixelClock10kHz = pixelClockFor(hTotal, vTotal, rateHundredths);
    // A quarter of the blanking caps each value, so porch and sync together fit. For 1920 of 2200
    // the blank is 280: porch min(88, 70) = 70, sync min(44, 70) = 44.
    t.hFrontPorch = qMin(88, t.hBlank / 4);
    t.hSyncWidth = qMin(44, t.hBlank / 4);
    t.vFrontPorch = qMin(4, t.vBlank / 4);
    t.vSyncWidth = qMin(5, t.vBlank / 4);
    return t;
}

} // namespace EdidTiming
