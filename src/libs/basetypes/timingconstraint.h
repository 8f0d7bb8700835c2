#pragma once

#include "basetypes_global.h"

#include <QObject>

// The largest and smallest width, height and frame rate whose reduced-blanking CVT
// timing stays within (or reaches) a pixel bandwidth, for the limits of the resolution
// pages' edit fields. Rates are in hundredths of a Hz, bandwidths in pixels per second.
// The searches are static; the refinement level is one process-wide setting, changed
// and used from the GUI thread. Inputs that cannot make a timing (zero or negative
// sizes, rates or bandwidths) give 0.
class BASETYPES_EXPORT TimingConstraint : public QObject
{
    Q_OBJECT

public:
    TimingConstraint();

    static int _CVT_GetHeightMaxValue(int bandwidth, int width, int rate);
    static int _CVT_GetWidthMaxValue(int bandwidth, int height, int rate);
    static int _CVT_GetHeightMinValue(int bandwidthFloor, int width, int rate);
    static int _CVT_GetWidthMinValue(int bandwidthFloor, int height, int rate);
    static int _CVT_GetFrameRateMaxValue(int bandwidth, int width, int height);
    static int _CVT_GetFrameRateMinValue(int bandwidthFloor, int width, int height);
    static int setMaxWidthAgain(int lines, int width, int rate);
    // Number of refinement levels of the frame-rate searches, 1 to 4 (default 2).
    static void setTimes(int levels);
};
