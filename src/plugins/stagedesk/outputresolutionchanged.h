#pragma once

#include "stagedesk_global.h"

// The settings page's record of an output resolution change. The canvas passes it on
// without reading it: the new sizes are already in the devices' mosaics.
struct STAGEDESK_EXPORT OutputResolutionChanged
{
    int value = 0;
};
