/*
 * Sets up the shared model singletons for tests that export and import preset files. A test loads
 * capabilities first, then selects a device, which also creates its scenes, and can then reach the
 * presets in the model directly. Everything lives in singletons, so the selection and scenes have
 * to be cleared after a test.
 */
#pragma once

// Models and a selected device for the preset container tests.

#include "../devcontroltestsupport.h"
#include "../../statemodel/statemodelfixture.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <orincommontransform.h>
#include <presetfile/exportpresets.h>
#include <presetfile/importpresets.h>
#include <presetfile/presetcontainer.h>
#include <scenesdatamodel.h>

#include <initializer_list>

namespace PresetFileTest {

// Takes ints so that values above 0x7F can be written in braces without narrowing errors; just the
// low eight bits are kept.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

// A capability entry listing the preset functions, the window limit and preset count.
inline StateModelTest::Capability capability(const QString &version, int model, const QString &functions,
                                             int windowLimit = 8, int presets = 16)
{
    return StateModelTest::Capability{
        version, model, QStringLiteral("T%1").arg(model, 0, 16), 2,
        {{QStringLiteral("presetProperty"),
          {{QStringLiteral("IsSupportPresetFunctions"), functions},
           {QStringLiteral("PresetCount"), QString::number(presets)}}},
         {QStringLiteral("windowProperty"), {{QStringLiteral("WindowCount"), QString::number(windowLimit)}}}}};
}

// The online state is set before the device is copied into the group. Scenes are created last,
// with room for the given number of presets.
inline StateModel::DeviceBaseInfo selectDevice(int model, double version, bool online, int presets = 4)
{
    StateModel::DeviceBaseInfo dev = StateModelTest::device(model, QStringLiteral("COM1"), 2, version);
    dev.setIsOnlineState(online);
    StateModel::DeviceBookModel::getInstance()->addDevice(dev);
    StateModel::DeviceDataInfo group;
    group.addDevice(dev);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(dev, presets);
    return dev;
}

// The pointer leads into the model itself, so changes made through it are what an export sees.
inline StateModel::ScenesDataModel::PresetMap *presetsOf(const StateModel::DeviceBaseInfo &dev)
{
    return StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(
        CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(dev)), dev);
}

inline void clearModels()
{
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    StateModel::ScenesDataModel::getInstance()->clearSceneData();
}

} // namespace PresetFileTest
