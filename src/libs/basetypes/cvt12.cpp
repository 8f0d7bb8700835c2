/*
 * Computes a display timing from a size and a refresh rate with the CVT formulas, in single
 * precision. The work runs from the vertical sync width, picked by aspect ratio, through an
 * estimated line period to the blanking, the totals and the pixel clock, from which the real rates
 * are derived. Normal and reduced blanking differ in that middle part alone. The result is written
 * after the last check, so a refused request leaves the caller's structure as it was.
 */
#include "cvt12.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kClockStep = 0.001f;        // MHz
constexpr float kCellGranularity = 1.0f;    // pixels
constexpr float kMinVBackPorch = 3.0f;      // lines, normal blanking
constexpr float kMinVFrontPorch = 3.0f;     // lines, normal blanking
constexpr float kMinVSyncBackPorchUs = 550.0f;
constexpr float kRbVFrontPorch = 23.0f;     // lines
constexpr float kRbMinVBlankUs = 460.0f;
constexpr float kRbMinVBackPorch = 6.0f;    // lines
constexpr float kRbHBlank = 160.0f;         // pixels
constexpr float kRbHSync = 32.0f;           // pixels
constexpr float kHSyncShare = 8.0f;         // percent of the total pixels
constexpr float kMarginShare = 1.8f;        // percent

float verticalSyncByAspect(float active, int lines)
{
    struct Ratio
    {
        float num, den, vsync;
    };
    const Ratio ratios[] = {{4, 3, 4}, {16, 9, 5}, {16, 10, 6}, {5, 4, 7}, {15, 9, 7}};
    for (const Ratio &r : ratios) {
        // The width must equal the floored product exactly. 1080 lines at 16:9 give 1920, so 1920
        // wide gets 5 sync lines; 768 lines give 1365, so 1366 wide matches no ratio and gets 10.
        const float expected = std::floor(float(lines) * r.num / r.den / kCellGranularity) * kCellGranularity;
        if (active == expected)
            return r.vsync;
    }
    return 10;
}

} // namespace

bool CVT12::vert_refresh(int width, int lines, float rate, int interlaced, int reducedBlanking, int margins,
                         int videoOptimized, __mode *out)
{
    // Writing the test as !(rate > 0) also turns away NaN, which a plain rate <= 0 would let
    // through.
    if (!out || width <= 0 || lines <= 0 || !(rate > 0) || !std::isfinite(rate))
        return false;

    const float active = std::floor(float(width) / kCellGranularity) * kCellGranularity;
    const float vSync = verticalSyncByAspect(active, lines);
    const float fieldLines = interlaced ? std::floor(float(lines) / 2.0f) : float(lines);
    const float interlaceTerm = interlaced ? 0.5f : 0.0f;
    const float sideMargin =
        margins ? std::floor(active * kMarginShare / 100.0f / kCellGranularity) * kCellGranularity : 0.0f;
    const float topMargin = margins ? std::floor(fieldLines * kMarginShare / 100.0f) : 0.0f;
    const float totalActive = active + 2.0f * sideMargin;

    float totalLines, totalPixels, pixelClock, hBlank, hSync, vFrontPorch;
    if (!reducedBlanking) {
        // Time left after the minimum blanking, shared among the lines. For 1920x1080 at 60 Hz it
        // is about 14.88 us, which makes 37 lines of sync and back porch and 1120 in total. From
        // roughly 1818 Hz upward nothing is left and the request is refused.
        const float linePeriod = ((1.0f / rate - kMinVSyncBackPorchUs / 1000000.0f)
                                  / (fieldLines + 2.0f * topMargin + kMinVFrontPorch + interlaceTerm))
            * 1000000.0f;
        if (!(linePeriod > 0))
            return false;
        const float syncBackPorch = std::max(kMinVBackPorch + vSync, std::floor(kMinVSyncBackPorchUs / linePeriod) + 1.0f);
        totalLines = fieldLines + 2.0f * topMargin + syncBackPorch + interlaceTerm + kMinVFrontPorch;
        const float duty = std::max(20.0f, 30.0f - 300.0f * linePeriod / 1000.0f);
        // Flooring in steps of two cells keeps the blanking even, so its half, used for
        // hSyncStart, is whole. In the example a duty of 25.54 percent gives 658 pixels.
        hBlank = std::floor(totalActive * duty / (100.0f - duty) / (2.0f * kCellGranularity)) * 2.0f
            * kCellGranularity;
        totalPixels = totalActive + hBlank;
        pixelClock = std::floor(totalPixels / linePeriod / kClockStep) * kClockStep;
        hSync = std::floor(totalPixels * kHSyncShare / 100.0f / kCellGranularity) * kCellGranularity;
        vFrontPorch = kMinVFrontPorch;
    } else {
        const float linePeriod = (1000000.0f / rate - kRbMinVBlankUs) / (fieldLines + 2.0f * topMargin);
        if (!(linePeriod > 0))
            return false;
        // For 1920x1080 at 60 Hz the estimate asks for 31 lines, but 23 + 5 + 6 = 34 is the
        // minimum and wins; 1114 lines of 2080 pixels then give 139.027 MHz.
        const float blankLines =
            std::max(kRbVFrontPorch + vSync + kRbMinVBackPorch, std::floor(kRbMinVBlankUs / linePeriod) + 1.0f);
        totalLines = blankLines + fieldLines + 2.0f * topMargin + interlaceTerm;
        hBlank = kRbHBlank;
        totalPixels = totalActive + kRbHBlank;
        pixelClock = std::floor(totalLines * rate * totalPixels / 1000000.0f / kClockStep) * kClockStep;
        // Slows the clock by 1000/1001, which turns 60 Hz into about 59.94 Hz; normal blanking
        // ignores this option.
        if (videoOptimized == 1)
            pixelClock = pixelClock * 1000.0f / 1001.0f;
        hSync = kRbHSync;
        vFrontPorch = kRbVFrontPorch;
    }

    const float hFreq = pixelClock * 1000.0f / totalPixels;
    const float fieldRate = hFreq * 1000.0f / totalLines;
    // Every value must stay a sane integer before it is truncated into the result.
    constexpr float kLimit = 1.0e8f;
    for (float v : {totalPixels, totalLines, hBlank, hSync, pixelClock}) {
        if (!std::isfinite(v) || v < 0 || v > kLimit)
            return false;
    }

    out->hActive = int(active);
    out->hSyncStart = int(active + hBlank - hBlank / 2.0f - hSync);
    out->hSyncEnd = out->hSyncStart + int(hSync);
    out->hTotal = int(totalPixels);
    out->vActive = lines;
    out->vSyncStart = lines + int(vFrontPorch);
    out->vSyncEnd = out->vSyncStart + int(vSync);
    // Swaps the lines of one field for the full line count, since totalLines was built from half
    // the lines when interlaced.
    out->vTotal = int(totalLines - fieldLines + float(lines));
    out->pixelClock = pixelClock;
    out->hFreq = hFreq;
    out->requestedRate = rate;
    out->fieldRate = fieldRate;
    out->reducedBlanking = reducedBlanking;
    out->interlaced = interlaced;
    return true;
}
