#pragma once

#include "lumeowidgets_global.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The first detailed timing descriptor of an EDID base block (bytes 54..71) and the
// block checksums. Shared by both input pages; no widget state.
namespace EdidTiming {

constexpr int kBlockSize = 128;
constexpr int kDtdOffset = 54;
constexpr int kDtdSize = 18;
constexpr int kMaxTemplateBytes = 32 * 1024;

struct LUMEOWIDGETS_EXPORT Timing
{
    int pixelClock10kHz = 0; // 16 bits, units of 10 kHz
    int hActive = 0;         // 12 bits
    int hBlank = 0;          // 12 bits
    int vActive = 0;         // 12 bits
    int vBlank = 0;          // 12 bits
    int hFrontPorch = 0;     // 10 bits
    int hSyncWidth = 0;      // 10 bits
    int vFrontPorch = 0;     // 6 bits
    int vSyncWidth = 0;      // 6 bits

    int hTotal() const { return hActive + hBlank; }
    int vTotal() const { return vActive + vBlank; }
    std::int64_t pixelClockHz() const { return std::int64_t(pixelClock10kHz) * 10000; }
};

// Reads the first descriptor; bytes past the end of edid count as 0.
LUMEOWIDGETS_EXPORT Timing decode(const QByteArray &edid);

// Why a timing cannot be written; empty when it can.
LUMEOWIDGETS_EXPORT QString validate(const Timing &t);

// Writes t into the first descriptor of edid (grown to one block when shorter) and
// fixes every whole block's checksum. False, and edid untouched, when t is invalid.
LUMEOWIDGETS_EXPORT bool encode(const Timing &t, QByteArray &edid);

// Sets the last byte of every whole 128-byte block so the block sums to 0 mod 256.
LUMEOWIDGETS_EXPORT void fixChecksums(QByteArray &edid);
LUMEOWIDGETS_EXPORT bool checksumsValid(const QByteArray &edid);

// The pixel clock (10 kHz units) of a timing at a rate in hundredths of a hertz,
// rounded to nearest; 64-bit throughout. -1 when it does not fit 16 bits.
LUMEOWIDGETS_EXPORT int pixelClockFor(int hTotal, int vTotal, int rateHundredths);

// The whole-hertz rate of t, rounded half up as the template box names it; 0 for zero totals.
LUMEOWIDGETS_EXPORT int rateHz(const Timing &t);

// "1920 x 1080 @60Hz": the name of a template.
LUMEOWIDGETS_EXPORT QString timingText(const QByteArray &edid);

// A basic EDID base block with the VESA header and t as its first descriptor.
LUMEOWIDGETS_EXPORT QByteArray makeBaseBlock(const Timing &t);

// A timing with conventional porches for an active size, totals and rate.
LUMEOWIDGETS_EXPORT Timing makeTiming(int hActive, int vActive, int hTotal, int vTotal, int rateHundredths);

} // namespace EdidTiming
