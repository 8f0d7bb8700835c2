/*
 * Looks up capability values along a chain: the device book singleton gives the device's
 * description, the description gives its window, preset, output or OSD part, and the key is read
 * from that part as a Qt property. A null link ends the chain in a default instead of a crash.
 * Nothing is cached here, so every call walks the chain again.
 */
#include "propertycapability.h"

#include <capabilityproperties.h>
#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>

namespace PropertyCapability {

using StateModel::DeviceBaseInfo;

// No selected group and a group without devices both give an empty list, so callers need only one
// check.
QList<DeviceBaseInfo> currentDevices()
{
    StateModel::DeviceDataInfo *group = StateModel::DeviceBookModel::getInstance()->getCurSelDevice();
    return group ? group->getDeviceData().values() : QList<DeviceBaseInfo>();
}

bool hasCurrentDevice()
{
    return !currentDevices().isEmpty();
}

static DeviceCapability *capabilityOf(const DeviceBaseInfo &device)
{
    return StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
}

// An invalid QVariant means either that the window part is absent or that it has no property of
// that name. A misspelt key therefore compiles and simply reads as false or 0.
QVariant windowValue(const DeviceBaseInfo &device, const char *key)
{
    DeviceCapability *capability = capabilityOf(device);
    windowProperty *window = capability ? capability->getWindowProperty() : nullptr;
    return window ? window->property(key) : QVariant();
}

bool windowFlag(const DeviceBaseInfo &device, const char *key)
{
    return windowValue(device, key).toBool();
}

// A missing value gives 0, the same as a stored 0.
int windowInt(const DeviceBaseInfo &device, const char *key)
{
    return windowValue(device, key).toInt();
}

bool presetFlag(const DeviceBaseInfo &device, const char *key)
{
    DeviceCapability *capability = capabilityOf(device);
    presetProperty *preset = capability ? capability->getPresetProperty() : nullptr;
    return preset && preset->property(key).toBool();
}

bool outputFlag(const DeviceBaseInfo &device, const char *key)
{
    DeviceCapability *capability = capabilityOf(device);
    outputProperty *output = capability ? capability->getOutputProperty() : nullptr;
    return output && output->property(key).toBool();
}

bool osdFlag(const DeviceBaseInfo &device, const char *key, bool fallback)
{
    DeviceCapability *capability = capabilityOf(device);
    Osdproperty *osd = capability ? capability->getOSDProperty() : nullptr;
    if (!osd)
        return fallback;
    const QVariant value = osd->property(key);
    // The validity test keeps the fallback alive, since an invalid QVariant converts to false.
    // With fallback true, a missing key gives true and a stored false still gives false.
    return value.isValid() ? value.toBool() : fallback;
}

} // namespace PropertyCapability
