#pragma once

// Devices with a scene and control data, for the window, output and picture
// controller tests.
#include "devcontroltestsupport.h"
#include "statemodelfixture.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <qtwait.h>
#include <scenesdatamodel.h>
#include <tampinfo.h>

namespace Sub16Test {

using LumeoTest::ImageKey;
using StateModel::DeviceBaseInfo;

// Model numbers the registry knows by number.
constexpr int ModelWG3 = 0x7102;  // protocol 1.0 family
constexpr int ModelWF7L = 0x6202; // a plain 1.1/2.x device
constexpr int ModelKovra = 0x7504;
constexpr int ModelWF900 = 0x620C; // reads the compact output record

inline void resetAll(const QList<StateModelTest::Capability> &capabilities = {})
{
    StateModelTest::resetModels(capabilities);
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
}

// A device with control data (single-device mode, PVW editing) and, unless told not
// to, an empty edit scene.
inline DeviceBaseInfo addDevice(const QString &port, int connectId, int model = ModelWF7L, double version = 2.0,
                                bool withScene = true)
{
    DeviceBaseInfo device = DevControlTest::makeDevice(port, connectId, model, version);
    StateModel::DeviceControlData data;
    data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
    data.setCurrentScenesNo(0);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
    if (withScene)
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 1);
    return device;
}

// The scene the controllers work on: the current PVW preset before protocol 2.0, the
// PVW edit copy from 2.0 on.
inline StateModel::DeviceScenesData *editScene(const DeviceBaseInfo &device)
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    if (device.getProtolVersion() < 2.0)
        return scenes->getPVWDevicePresetData(CommonType::DEVICEMODEL_NORMAL, device);
    return scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW);
}

inline StateModel::DeviceControlData *controlData(const DeviceBaseInfo &device)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}

inline ImageKey keyOf(const DeviceBaseInfo &device)
{
    return ImageKey{device.getCommPortName(), quint8(device.getConnectID()), 0, 0};
}

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The one report of an operation, once it came.
inline bool waitForReport(const DevControlTest::Reports &reports)
{
    return LumeoTest::waitUntil([&] { return reports.count() >= 1; });
}

} // namespace Sub16Test
