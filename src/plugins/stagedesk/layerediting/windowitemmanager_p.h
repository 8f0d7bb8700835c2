#pragma once

// Helpers shared by the scene-sync sources of WindowItemManager.
#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <capabilityproperties.h>
#include <devicescenesdata.h>

#include <QList>
#include <QMap>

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

// The window, crop, quality, clone and number records of each device as they were before
// an edit, so a write the devices refuse leaves each record holding what its device still
// holds.
class HeldRecords
{
public:
    void keep(StateModel::DeviceScenesData *data)
    {
        if (!data)
            return;
        Held held;
        held.data = data;
        data->getWindowsList(held.windows);
        data->getInputSourceCrop(held.crops);
        data->getWindowsQuality(held.quality);
        held.clones = data->getWindowCloneInfoList();
        held.numbers = data->getWindowPresetNums();
        held.available = data->getIsAvailable();
        m_held.append(held);
    }
    void restore() const
    {
        for (const Held &held : m_held) {
            held.data->setWindowsList(held.windows);
            held.data->setInputSourceCrop(held.crops);
            held.data->setWindowsQuality(held.quality);
            held.data->setWindowCloneInfoList(held.clones);
            held.data->setWindowPresetNums(held.numbers);
            held.data->setIsAvailable(held.available);
        }
    }
    // The same for the one scene given, when it was kept.
    void restore(const StateModel::DeviceScenesData *data) const
    {
        for (const Held &held : m_held)
            if (held.data == data) {
                HeldRecords one;
                one.m_held.append(held);
                one.restore();
            }
    }
    bool holds(const StateModel::DeviceScenesData *data) const
    {
        return std::any_of(m_held.cbegin(), m_held.cend(), [data](const Held &held) { return held.data == data; });
    }

private:
    struct Held
    {
        StateModel::DeviceScenesData *data = nullptr;
        QList<StateModel::StitchingWindow> windows;
        QList<StateModel::FrmInputSourceCrop> crops;
        QList<StateModel::WindowImageQualityData> quality;
        QList<StateModel::WindowCloneInfo> clones;
        QMap<int, int> numbers;
        bool available = false;
    };
    QList<Held> m_held;
};
