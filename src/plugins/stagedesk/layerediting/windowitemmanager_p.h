#pragma once

// Helpers shared by the scene-sync sources of WindowItemManager.
#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <capabilityproperties.h>
#include <devicescenesdata.h>

#include <QList>
#include <QMap>
#include <QStringList>

#include <algorithm>

namespace WindowItemManagerSync {

// Pixel budget of a layer when the device has no capability entry.
constexpr int kDefaultOsdMaxPixel = 8847360;

// The current device group, in key order.
inline QList<StateModel::DeviceBaseInfo> currentGroup()
{
    return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
}

inline Osdproperty *osdProperty(const StateModel::DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    return capability ? capability->getOSDProperty() : nullptr;
}

// Second-generation OSD scheme; a device without a capability entry counts as using it.
inline bool isThisDevIsSupportNewOSD(const StateModel::DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    if (!capability)
        return true;
    return capability->getOSDProperty() && capability->getOSDProperty()->getSupportNewOSD();
}

inline int getOsdImageMaxPixel(const StateModel::DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    if (!capability)
        return kDefaultOsdMaxPixel;
    return capability->getOSDProperty() ? capability->getOSDProperty()->getImageMaxPixel() : kDefaultOsdMaxPixel;
}

} // namespace WindowItemManagerSync

// A scene's window, crop, quality, clone and number records, copied: what a device held
// before an edit, put back where it refuses the edit's write.
struct HeldScene
{
    QList<StateModel::StitchingWindow> windows;
    QList<StateModel::FrmInputSourceCrop> crops;
    QList<StateModel::WindowImageQualityData> quality;
    QList<StateModel::WindowCloneInfo> clones;
    QMap<int, int> numbers;
    bool available = false;

    static HeldScene of(const StateModel::DeviceScenesData &data)
    {
        HeldScene held;
        data.getWindowsList(held.windows);
        data.getInputSourceCrop(held.crops);
        data.getWindowsQuality(held.quality);
        held.clones = data.getWindowCloneInfoList();
        held.numbers = data.getWindowPresetNums();
        held.available = data.getIsAvailable();
        return held;
    }
    // What a canvas draws from these records, in an order of its own.
    QStringList drawn() const
    {
        QStringList out;
        for (const StateModel::StitchingWindow &w : windows)
            if (w.getSwitch())
                out << QStringLiteral("%1 %2,%3 %4x%5 %6.%7.%8 p%9")
                           .arg(w.getWindowNum()).arg(w.getLocation().x()).arg(w.getLocation().y())
                           .arg(w.getSize().width()).arg(w.getSize().height()).arg(w.getHardGroupNo())
                           .arg(int(w.getInputSourceType())).arg(w.getInputSourceNo()).arg(w.getWindowPriority());
        for (const StateModel::WindowCloneInfo &c : clones)
            out << QStringLiteral("clone %1 %2 %3,%4 %5x%6")
                       .arg(c.orgWindowId()).arg(c.cloneType()).arg(c.startX()).arg(c.startY()).arg(c.width()).arg(c.height());
        out.sort();
        return out;
    }
    void restoreInto(StateModel::DeviceScenesData &data) const
    {
        data.setWindowsList(windows);
        data.setInputSourceCrop(crops);
        data.setWindowsQuality(quality);
        data.setWindowCloneInfoList(clones);
        data.setWindowPresetNums(numbers);
        data.setIsAvailable(available);
    }
};

// The held records of scenes an edit changes within one call, for a write the devices
// refuse at once. Points into the scenes model: never kept past the call.
class HeldRecords
{
public:
    void keep(StateModel::DeviceScenesData *data)
    {
        if (data)
            m_held.append({data, HeldScene::of(*data)});
    }
    void restore() const
    {
        for (const auto &held : m_held)
            held.second.restoreInto(*held.first);
    }
    // The same for the one scene given, when it was kept.
    void restore(const StateModel::DeviceScenesData *data) const
    {
        for (const auto &held : m_held)
            if (held.first == data)
                held.second.restoreInto(*held.first);
    }
    bool holds(const StateModel::DeviceScenesData *data) const
    {
        return std::any_of(m_held.cbegin(), m_held.cend(), [data](const auto &held) { return held.first == data; });
    }

private:
    QList<QPair<StateModel::DeviceScenesData *, HeldScene>> m_held;
};
