#pragma once

#include "basetypes_global.h"

// Result of one CVT computation.
struct __mode
{
    int hActive = 0;
    int hSyncStart = 0;
    int hSyncEnd = 0;
    int hTotal = 0;
    int vActive = 0;
    int vSyncStart = 0;
    int vSyncEnd = 0;
    int vTotal = 0;
    float pixelClock = 0; // MHz
    float hFreq = 0;      // kHz
    float requestedRate = 0;
    float fieldRate = 0;
    int reducedBlanking = 0;
    int interlaced = 0;
};

// VESA Coordinated Video Timings 1.2 with this system's constants (pixel clock step
// 0.001 MHz, granularity 1 pixel, vertical back porch 3 lines and a reduced-blanking
// vertical front porch of 23 lines). Single-precision arithmetic, as the devices
// compute it. Stateless.
class BASETYPES_EXPORT CVT12
{
public:
    // Fills out for width x lines at rate Hz. Returns false and leaves out untouched
    // when width, lines or rate is not positive or out is null.
    static bool vert_refresh(int width, int lines, float rate, int interlaced, int reducedBlanking, int margins,
                             int videoOptimized, __mode *out);
};
