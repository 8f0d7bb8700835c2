#pragma once

#include "stagedesk_global.h"

#include <inputinfo.h>

#include <QVariant>

#include <QList>

// The capability answers the property pages ask of the first device of the current
// selection. Each reads one key of the device's capability description and gives the
// key's fallback when the device has no description.
namespace PropertyCapability {

// The devices of the current selection, in key order.
STAGEDESK_EXPORT QList<StateModel::DeviceBaseInfo> currentDevices();
STAGEDESK_EXPORT bool hasCurrentDevice();

// A key of the window, preset or OSD part of the description.
STAGEDESK_EXPORT QVariant windowValue(const StateModel::DeviceBaseInfo &device, const char *key);
STAGEDESK_EXPORT bool windowFlag(const StateModel::DeviceBaseInfo &device, const char *key);
STAGEDESK_EXPORT int windowInt(const StateModel::DeviceBaseInfo &device, const char *key);
STAGEDESK_EXPORT bool presetFlag(const StateModel::DeviceBaseInfo &device, const char *key);
STAGEDESK_EXPORT bool outputFlag(const StateModel::DeviceBaseInfo &device, const char *key);
STAGEDESK_EXPORT bool osdFlag(const StateModel::DeviceBaseInfo &device, const char *key, bool fallback);

inline bool isSupportWindowImgQuality(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsImageQuality"); }
inline bool isSupportWindowAdvance(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsAdvance"); }
inline bool isSupportWindowMask(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "windowMask"); }
inline bool isSupportWindowRadio(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsRadio"); }
inline bool isSupportTransparent(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsTransparent"); }
inline bool isOnlySupportTransparent(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsOnlyTransparent"); }
inline bool isSupportAnyPositionWindow(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "AnyPositionWindow"); }
inline bool isSupportWindowBorder(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsBorder"); }
inline bool isSupportSpecialWidow(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "SpecialShaped"); }
inline bool isSupportWindowImgCut(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "imgCut"); }
inline bool isSupportWindowShadow(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsShadow"); }
inline bool isSupportSetBkg(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsBKGEnable"); }
inline bool isSupportFlipHorizontalVertical(const StateModel::DeviceBaseInfo &d)
{
    return windowFlag(d, "IsFlipHorizontalVertical");
}
inline bool isSupportWindowClone(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsClone"); }
inline bool isSupportWindowLeftMirror(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsLeftMirror"); }
inline bool isSupportWindowRightMirror(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsRightMirror"); }
inline int getSupportCloneWindowCount(const StateModel::DeviceBaseInfo &d) { return windowInt(d, "windowCountOfClone"); }
// The capability files carry RGB contrast under the key "SupportRename".
inline bool isSupportWindowContrastRGB(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "SupportRename"); }
inline bool isSupportWindowBrightRGB(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsSupportBrightRGB"); }
inline bool isSupportReverseColor(const StateModel::DeviceBaseInfo &d) { return windowFlag(d, "IsMonochromaInvertColor"); }
inline bool isSupportPresetHighLight(const StateModel::DeviceBaseInfo &d) { return presetFlag(d, "SupportItermHighLight"); }
inline bool isThisDevIsSupportNewOSD(const StateModel::DeviceBaseInfo &d) { return osdFlag(d, "SupportNewOSD", true); }

} // namespace PropertyCapability
