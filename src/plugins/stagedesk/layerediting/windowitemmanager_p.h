#pragma once

// Helpers shared by the scene-sync sources of WindowItemManager.
#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <capabilityproperties.h>
#include <devicescenesdata.h>

#include <QList>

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

// The window, crop and quality records of each device as they were before an edit, so
// a write the devices refuse leaves each record holding what its device still holds.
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
        m_held.append(held);
    }
    void restore() const
    {
        for (const Held &held : m_held) {
            held.data->setWindowsList(held.windows);
            held.data->setInputSourceCrop(held.crops);
            held.data->setWindowsQuality(held.quality);
        }
    }

private:
    struct Held
    {
        StateModel::DeviceScenesData *data = nullptr;
        QList<StateModel::StitchingWindow> windows;
        QList<StateModel::FrmInputSourceCrop> crops;
        QList<StateModel::WindowImageQualityData> quality;
    };
    QList<Held> m_held;
};
