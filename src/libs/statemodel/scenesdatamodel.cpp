/*
 * Builds a device's empty scenes and holds the look-ups, replacements and removals on the six
 * scene maps. A call that takes a mode picks a map through pvwMaps, pgmMaps or editMaps, finds the
 * device in it and, for a PVW preset, the preset number; a miss at one step travels on as null to
 * the result. The accessors that return a scene by value turn that null into an empty scene. The
 * add calls create what is absent and then signal, whereas the delete calls signal only if
 * something was removed.
 */
#include "scenesdatamodel.h"

#include "devicecontroldatamodel.h"

namespace StateModel {

ScenesDataModel *ScenesDataModel::getInstance()
{
    // The static is a pointer, so no destructor of the model runs at program exit, when other
    // static objects may already be gone.
    static ScenesDataModel *instance = new ScenesDataModel;
    return instance;
}

// A mode that is neither normal nor splice gives null. lookup accepts that null, so the callers
// pass the result on without a test of their own.
ScenesDataModel::PresetMaps *ScenesDataModel::pvwMaps(CommonType::em_DEVICEMODEL mode)
{
    if (mode == CommonType::DEVICEMODEL_NORMAL)
        return &m_normalPvw;
    if (mode == CommonType::DEVICEMODEL_SPLICE)
        return &m_splicePvw;
    return nullptr;
}

ScenesDataModel::SceneMap *ScenesDataModel::pgmMaps(CommonType::em_DEVICEMODEL mode)
{
    if (mode == CommonType::DEVICEMODEL_NORMAL)
        return &m_normalPgm;
    if (mode == CommonType::DEVICEMODEL_SPLICE)
        return &m_splicePgm;
    return nullptr;
}

ScenesDataModel::SceneMap *ScenesDataModel::editMaps(CommonType::em_DEVICEMODEL mode)
{
    if (mode == CommonType::DEVICEMODEL_NORMAL)
        return &m_normalEdit;
    if (mode == CommonType::DEVICEMODEL_SPLICE)
        return &m_spliceEdit;
    return nullptr;
}

namespace {

// Finds without inserting, which operator[] would do, so asking for an unknown device leaves the
// map as it was. The casts give each return the same type, as the deduced return type demands; a
// bare nullptr would not compile here.
template <typename Map>
auto *lookup(Map *map, const DeviceBaseInfo &device)
{
    using Value = typename Map::mapped_type;
    if (!map)
        return static_cast<Value *>(nullptr);
    auto it = map->find(device);
    return it == map->end() ? static_cast<Value *>(nullptr) : &it.value();
}

// Takes the result of lookup directly: null for an unknown device passes through, and a known
// device without preset n gives null as well.
DeviceScenesData *lookupPreset(ScenesDataModel::PresetMap *presets, int n)
{
    if (!presets)
        return nullptr;
    auto it = presets->find(n);
    return it == presets->end() ? nullptr : &it.value();
}

} // namespace

// Replaces whatever the device held in all six maps and emits no signal. Presets are numbered from
// 0: a presetCount of 3 makes presets 0, 1 and 2. A count of zero or less still enters the device,
// with an empty preset map.
void ScenesDataModel::initSceneDataByXMLData(DeviceBaseInfo &device, int presetCount)
{
    PresetMap presets;
    for (int k = 0; k < presetCount; ++k) {
        DeviceScenesData scene;
        scene.setScenesNo(k);
        presets.insert(k, scene);
    }
    m_normalPgm[device] = DeviceScenesData();
    m_normalPvw[device] = presets;
    m_normalEdit[device] = DeviceScenesData();
    m_splicePgm[device] = DeviceScenesData();
    // Both PVW maps start from the same presets yet stay independent, since QMap shares its data
    // only until one of the copies is written to.
    m_splicePvw[device] = presets;
    m_spliceEdit[device] = DeviceScenesData();
}

// For PRESET_EDIT_PVW the pointer leads to the edit copy, not to a stored preset. A status other
// than PVW or PGM gives null, while the by-value getters below take it as the edit copy.
DeviceScenesData *ScenesDataModel::getEditPresetDataPtr(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device,
                                                        PresetEditStatusType status)
{
    if (status == PRESET_EDIT_PVW)
        return lookup(editMaps(mode), device);
    if (status == PRESET_EDIT_PGM)
        return lookup(pgmMaps(mode), device);
    return nullptr;
}

DeviceScenesData *ScenesDataModel::getPVWDeviceScenesData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo device,
                                                          int n)
{
    return lookupPreset(lookup(pvwMaps(mode), device), n);
}

ScenesDataModel::PresetMap *ScenesDataModel::getPVWDeviceScenesData(CommonType::em_DEVICEMODEL mode,
                                                                    DeviceBaseInfo device)
{
    return lookup(pvwMaps(mode), device);
}

DeviceScenesData *ScenesDataModel::getPGMDeviceScenesData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo device)
{
    return lookup(pgmMaps(mode), device);
}

// A device without control data is taken to be on preset 0. The result is still null if the device
// has no preset of that number.
DeviceScenesData *ScenesDataModel::getCurrentPVWPresetDataPtr(CommonType::em_DEVICEMODEL mode,
                                                              DeviceBaseInfo const &device)
{
    DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    const int n = data ? data->getCurrentScenesNo() : 0;
    return getPVWDeviceScenesData(mode, device, n);
}

DeviceScenesData *ScenesDataModel::getPVWDevicePresetData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo device)
{
    return getCurrentPVWPresetDataPtr(mode, device);
}

ScenesDataModel::PresetMap *ScenesDataModel::getItemNormalPVWDeviceScenesMap(DeviceBaseInfo device)
{
    return lookup(&m_normalPvw, device);
}

ScenesDataModel::PresetMap *ScenesDataModel::getItemSplicePVWDeviceScenesMap(DeviceBaseInfo device)
{
    return lookup(&m_splicePvw, device);
}

DeviceScenesData *ScenesDataModel::getItemNormalPGMDeviceScenesMap(DeviceBaseInfo device)
{
    return lookup(&m_normalPgm, device);
}

DeviceScenesData *ScenesDataModel::getItemSplicePGMDeviceScenesMap(DeviceBaseInfo device)
{
    return lookup(&m_splicePgm, device);
}

DeviceScenesData *ScenesDataModel::getItemNormalPVWDeviceScenesData(DeviceBaseInfo device, int n)
{
    return lookupPreset(lookup(&m_normalPvw, device), n);
}

DeviceScenesData *ScenesDataModel::getItemSplicePVWDeviceScenesData(DeviceBaseInfo device, int n)
{
    return lookupPreset(lookup(&m_splicePvw, device), n);
}

DeviceScenesData ScenesDataModel::getEditPresetData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device,
                                                    PresetEditStatusType status)
{
    if (mode == CommonType::DEVICEMODEL_NORMAL)
        return getUnspliceingEditPresetData(device, status);
    if (mode == CommonType::DEVICEMODEL_SPLICE)
        return getSpliceingEditPresetData(device, status);
    return DeviceScenesData();
}

DeviceScenesData ScenesDataModel::getUnspliceingEditPresetData(DeviceBaseInfo const &device,
                                                               PresetEditStatusType status)
{
    DeviceScenesData *scene = status == PRESET_EDIT_PGM ? lookup(&m_normalPgm, device) : lookup(&m_normalEdit, device);
    return scene ? *scene : DeviceScenesData();
}

DeviceScenesData ScenesDataModel::getSpliceingEditPresetData(DeviceBaseInfo const &device,
                                                             PresetEditStatusType status)
{
    DeviceScenesData *scene = status == PRESET_EDIT_PGM ? lookup(&m_splicePgm, device) : lookup(&m_spliceEdit, device);
    return scene ? *scene : DeviceScenesData();
}

void ScenesDataModel::addNormalPVWDeviceScenesData(DeviceBaseInfo device, PresetMap presets)
{
    m_normalPvw[device] = presets;
    emit signal_PVWScenesDataMode_Changed();
}

void ScenesDataModel::addNormalPGMDeviceScenesData(DeviceBaseInfo device, DeviceScenesData scene)
{
    m_normalPgm[device] = scene;
    emit signal_PGMScenesDataMode_Changed();
}

// PVW and PGM changes of the spliced maps share one signal, so a receiver cannot tell from it
// which of the two changed.
void ScenesDataModel::addSplicePVWDeviceScenesData(DeviceBaseInfo device, PresetMap presets)
{
    m_splicePvw[device] = presets;
    emit signal_MosaicScenesDataMode_Changed();
}

void ScenesDataModel::addSplicePGMDeviceScenesData(DeviceBaseInfo device, DeviceScenesData scene)
{
    m_splicePgm[device] = scene;
    emit signal_MosaicScenesDataMode_Changed();
}

// The double indexing creates a missing device and a missing preset. A device first entered this
// way holds just preset n, so asking for another number gives null.
void ScenesDataModel::addNormalPVWDeviceScenesData(DeviceBaseInfo device, int n, DeviceScenesData scene)
{
    m_normalPvw[device][n] = scene;
    emit signal_PVWScenesDataMode_Changed();
}

void ScenesDataModel::addSplicePVWDeviceScenesData(DeviceBaseInfo device, int n, DeviceScenesData scene)
{
    m_splicePvw[device][n] = scene;
    emit signal_MosaicScenesDataMode_Changed();
}

void ScenesDataModel::deleteNormalPVWDeviceScenesData(DeviceBaseInfo device)
{
    if (m_normalPvw.remove(device) > 0)
        emit signal_PVWScenesDataMode_Changed();
}

void ScenesDataModel::deleteNormalPGMDeviceScenesData(DeviceBaseInfo device)
{
    if (m_normalPgm.remove(device) > 0)
        emit signal_PGMScenesDataMode_Changed();
}

void ScenesDataModel::deleteSplicePVWDeviceScenesData(DeviceBaseInfo device)
{
    if (m_splicePvw.remove(device) > 0)
        emit signal_MosaicScenesDataMode_Changed();
}

void ScenesDataModel::deleteSplicePGMDeviceScenesData(DeviceBaseInfo device)
{
    if (m_splicePgm.remove(device) > 0)
        emit signal_MosaicScenesDataMode_Changed();
}

// Removing the last preset leaves the device with an empty map, whereas the overload without a
// number drops the entry itself.
void ScenesDataModel::deleteNormalPVWDeviceScenesData(DeviceBaseInfo device, int n)
{
    PresetMap *presets = lookup(&m_normalPvw, device);
    if (presets && presets->remove(n) > 0)
        emit signal_PVWScenesDataMode_Changed();
}

void ScenesDataModel::deleteSplicePVWDeviceScenesData(DeviceBaseInfo device, int n)
{
    PresetMap *presets = lookup(&m_splicePvw, device);
    if (presets && presets->remove(n) > 0)
        emit signal_MosaicScenesDataMode_Changed();
}

} // namespace StateModel
