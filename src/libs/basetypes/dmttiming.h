#pragma once

#include "basetypes_global.h"

#include <cstdint>

// One VESA Display Monitor Timing, blanking without borders as the standard lists it.
struct mode_table_t
{
    int32_t resolutionIndex;   // into g_resolution
    uint16_t hFreq;            // 0.1 kHz
    uint16_t refresh;          // 0.1 Hz
    uint16_t hTotal;
    uint16_t vTotal;
    uint16_t hBlank;
    uint16_t hSync;
    uint16_t hSyncBackPorch;   // sync width plus back porch
    uint16_t vBlank;
    uint16_t vSync;
    uint16_t vSyncBackPorch;
    uint16_t reserved[2];
};

struct dmt_resolution_t
{
    uint16_t width;
    uint16_t height;
};

constexpr int kDmtResolutionCount = 21;
constexpr int kDmtTimingCount = 52;

BASETYPES_EXPORT extern const dmt_resolution_t g_resolution[kDmtResolutionCount];
BASETYPES_EXPORT extern const mode_table_t g_timing_table[kDmtTimingCount];

// The first listed timing of width x height whose refresh (0.1 Hz) lies within 0.5 Hz
// of the requested one, copied into out; false when none is listed.
BASETYPES_EXPORT bool GetDmtTiming(uint16_t width, uint16_t height, uint16_t refresh, mode_table_t *out);
