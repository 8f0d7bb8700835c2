#pragma once

#include "stagedesk_global.h"

#include <inputinfo.h>

#include <QList>

// Small stateless answers about the selected devices that several preset and effect
// operations share.
class STAGEDESK_EXPORT CommonFuncDef
{
public:
    CommonFuncDef() = default;

    // 0 spliced group, 1 single device (also without control data or devices).
    int getDeviceSplitMode(const StateModel::DeviceBaseInfo &device) const;
    int getDeviceSplitMode(const QList<StateModel::DeviceBaseInfo> &devices) const;
    // Decimals of the effect speed for the first selected device: 1 or 2.
    int getEffectSpeedDecimalDigits() const;
};
