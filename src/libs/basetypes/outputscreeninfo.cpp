#include "outputscreeninfo.h"

#include "internal/resolutionname.h"

OutputScreenInfo::OutputScreenInfo() = default;

OutputScreenInfo::OutputScreenInfo(int w, int h, bool customSet)
    : width(w)
    , height(h)
    , isCustomSet(customSet)
{
}

OutputScreenInfo::OutputScreenInfo(int w, int h, int f, EquipFreType type, bool customSet, int preset,
                                   int presetFramerate)
    : width(w)
    , height(h)
    , frequency(f)
    , isCustomSet(customSet)
    , customType(type)
    , presetNo(preset)
    , presetFramerateNo(presetFramerate)
{
}

int OutputScreenInfo::WValue() const { return width; }
void OutputScreenInfo::setWValue(int w) { width = w; }
int OutputScreenInfo::HValue() const { return height; }
void OutputScreenInfo::setHValue(int h) { height = h; }
int OutputScreenInfo::FrequencyValue() const { return int(frequency); }
void OutputScreenInfo::setFrequencyValue(int f) { frequency = f; }
bool OutputScreenInfo::IsCustomSet() const { return isCustomSet; }
void OutputScreenInfo::setIsCustomSet(bool customSet) { isCustomSet = customSet; }
EquipFreType OutputScreenInfo::CustomType() const { return customType; }
void OutputScreenInfo::setCustomType(const EquipFreType &type) { customType = type; }
int OutputScreenInfo::getPresetNo() const { return presetNo; }
void OutputScreenInfo::setPresetNo(int preset) { presetNo = preset; }
int OutputScreenInfo::getPresetFramerateNo() const { return presetFramerateNo; }
void OutputScreenInfo::setPresetFramerateNo(int presetFramerate) { presetFramerateNo = presetFramerate; }
bool OutputScreenInfo::getIsSignalLink() const { return isSignalLink; }
void OutputScreenInfo::setIsSignalLink(bool singleLink) { isSignalLink = singleLink; }
void OutputScreenInfo::setName(const QString &n) { name = n; }

QString OutputScreenInfo::Name() const
{
    return BaseTypes::Internal::resolutionName(width, height, frequency);
}
