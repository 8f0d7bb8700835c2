/*
 * Holds the active HDR conversion of a device together with three parameter sets that are kept
 * side by side. Changing the conversion leaves the sets as they are, so a caller can switch back
 * and find the earlier numbers. The sets are passed by value: fetch one, edit it and store it
 * again.
 */
#pragma once

#include "inputinfo.h"

namespace StateModel {

// One HDR parameter set.
struct hdrAllPara
{
    int colorArea = 0;
    float eotfValue = 2.2f;
    int pqMode = 0;
    int screenValue = 1000;
    int maxCllValue = 0;
    int envValue = 30;
    int lowGrawValue = 15;
    int highLightValue = 0;

    bool operator==(const hdrAllPara &o) const
    {
        // The float is compared exactly, so 2.2f and 2.21f make two sets different.
        return colorArea == o.colorArea && eotfValue == o.eotfValue && pqMode == o.pqMode
               && screenValue == o.screenValue && maxCllValue == o.maxCllValue && envValue == o.envValue
               && lowGrawValue == o.lowGrawValue && highLightValue == o.highLightValue;
    }
};

// The HDR conversion of a device; equal when the active conversion is.
class STATEMODEL_EXPORT hdrInfo : public StateModelInterface
{
    Q_OBJECT

public:
    STATEMODEL_RECORD(hdrInfo, 59)

    INPUT_DYNAMICRANGEFORMAT getDynamicRange() const { return INPUT_DYNAMICRANGEFORMAT(d.range); }
    void setDynamicRange(INPUT_DYNAMICRANGEFORMAT v) { d.range = v; }
    hdrAllPara getAutoPara() const { return d.autoSet; }
    void setAutoPara(hdrAllPara v) { d.autoSet = v; }
    hdrAllPara getLowGrawPara() const { return d.lowSet; }
    void setLowGrawPara(hdrAllPara v) { d.lowSet = v; }
    hdrAllPara getHighLightPara() const { return d.highSet; }
    void setHighLightPara(hdrAllPara v) { d.highSet = v; }

    // Two records with the same range are equal even if envValue is 30 in one and 40 in the other.
    // To notice an edited parameter, compare the sets themselves.
    bool operator==(const hdrInfo &o) const { return d.range == o.d.range; }
    bool operator!=(const hdrInfo &o) const { return !(*this == o); }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int range = 0;
        hdrAllPara autoSet;
        hdrAllPara lowSet;
        hdrAllPara highSet;
    } d;
};

} // namespace StateModel
