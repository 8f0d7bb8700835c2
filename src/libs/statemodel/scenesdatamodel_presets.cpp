// Whole-scene operations of the scenes model: copy, take, switch, clear, save, load
// and the tests the preset panels draw their tiles with.
#include "scenesdatamodel.h"

#include "devicebookmodel.h"
#include "devicecontroldatamodel.h"

namespace StateModel {

namespace {

// Null for a device without an entry. Using this instead of operator[] keeps the clear and query
// methods from adding empty entries as a side effect.
DeviceScenesData *lookupScene(ScenesDataModel::SceneMap &map, const DeviceBaseInfo &device)
{
    auto it = map.find(device);
    return it == map.end() ? nullptr : &it.value();
}

ScenesDataModel::PresetMap *lookupPresets(ScenesDataModel::PresetMaps &map, const DeviceBaseInfo &device)
{
    auto it = map.find(device);
    return it == map.end() ? nullptr : &it.value();
}

// Accepts the null that lookupPresets gives for an unknown device, so the two calls can be nested
// and tested once at the end.
DeviceScenesData *lookupPreset(ScenesDataModel::PresetMap *presets, int n)
{
    if (!presets)
        return nullptr;
    auto it = presets->find(n);
    return it == presets->end() ? nullptr : &it.value();
}

} // namespace

// Both presets must exist already, otherwise nothing happens. The other overloads with two numbers
// end up here.
void ScenesDataModel::copyPresetData(PresetMap &presets, int a, int b)
{
    if (!presets.contains(a) || !presets.contains(b))
        return;
    // A full copy is taken before the map is indexed for writing, so the source does not depend on
    // a reference into the map being changed.
    const DeviceScenesData source = presets.value(a);
    presets[b].assignScene(source);
    // Set after the assignment so that the scene's own number agrees with its key whatever was
    // assigned: copying 2 over 5 leaves a preset stored under 5 and numbered 5.
    presets[b].setScenesNo(b);
}

void ScenesDataModel::copyPresetData(DeviceBaseInfo &device, CommonType::em_DEVICEMODEL mode, int a, int b)
{
    // A mode other than splice works on the normal presets here, unlike the overload with a target
    // list, which does nothing for an unknown mode.
    PresetMaps &maps = mode == CommonType::DEVICEMODEL_SPLICE ? m_splicePvw : m_normalPvw;
    if (PresetMap *presets = lookupPresets(maps, device))
        copyPresetData(*presets, a, b);
}

void ScenesDataModel::copyPresetData(QList<DeviceBaseInfo> &devices, CommonType::em_DEVICEMODEL mode, int a, int b)
{
    for (DeviceBaseInfo &device : devices)
        copyPresetData(device, mode, a, b);
}

// Copies the preset the device is currently on to each target. The source is the stored preset and
// not the edit copy, so unsaved edits are not included.
void ScenesDataModel::copyPresetData(DeviceBaseInfo &device, CommonType::em_DEVICEMODEL mode, QList<int> &targets)
{
    PresetMaps *maps = pvwMaps(mode);
    if (!maps)
        return;
    PresetMap *presets = lookupPresets(*maps, device);
    DeviceScenesData *current = getCurrentPVWPresetDataPtr(mode, device);
    if (!presets || !current)
        return;
    // Copied by value because the current preset may itself be among the targets; writing to it
    // must not disturb the source for the targets that follow.
    DeviceScenesData source = *current;
    // Indexing creates a target the device did not have, whereas the overload with two numbers
    // refuses to do so.
    for (int target : targets)
        (*presets)[target].copyPresetData(source);
}

// Clears the lock of windows, OSD layers, logo layers and OSD records. Each list is a local copy,
// so it has to be set back after the loop; without that step the scene would keep its locks.
void ScenesDataModel::unlockScene(DeviceScenesData &scene)
{
    QList<StitchingWindow> windows;
    scene.getWindowsList(windows);
    for (StitchingWindow &window : windows)
        window.setLock(false);
    scene.setWindowsList(windows);
    QList<ImageControlData> osd = scene.getOsdControlDataList();
    for (ImageControlData &layer : osd)
        layer.setLocked(false);
    scene.setOsdControlDataList(osd);
    QList<ImageControlData> logo = scene.getLogoControlDataList();
    for (ImageControlData &layer : logo)
        layer.setLocked(false);
    scene.setLogoControlDataList(logo);
    QList<OSD> records;
    scene.getOSDInfoList(records);
    for (OSD &record : records)
        record.setLocked(false);
    scene.setOSDInfoList(records);
}

// Control locks belong to editing and are taken off the PGM copy alone; the source scene keeps its
// own. A null scene leaves PGM unchanged and creates no entry.
void ScenesDataModel::takePresetData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo &device, DeviceScenesData *scene)
{
    if (!scene)
        return;
    // A mode other than normal selects the spliced map here.
    SceneMap &pgm = mode == CommonType::DEVICEMODEL_NORMAL ? m_normalPgm : m_splicePgm;
    // Indexing creates the PGM entry for a device that has none, so the first take succeeds
    // without preparation.
    DeviceScenesData &target = pgm[device];
    target.assignScene(*scene);
    unlockScene(target);
}

void ScenesDataModel::switchPresetData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo &device,
                                       DeviceScenesData *scene)
{
    if (!scene)
        return;
    SceneMap &pgm = mode == CommonType::DEVICEMODEL_NORMAL ? m_normalPgm : m_splicePgm;
    DeviceScenesData &target = pgm[device];
    // The scene is overwritten by the next line, so its contents have to be kept aside first. With
    // X in the scene and Y in PGM, the scene receives Y from PGM and PGM then receives X from this
    // copy. Without the copy both would end up as Y.
    const DeviceScenesData kept(*scene);
    scene->assignScene(target);
    target.assignScene(kept);
    // Only the scene that arrives in PGM is unlocked; the one handed back is left as it came out
    // of PGM.
    unlockScene(target);
}

// Removes the keys as well as the scenes, so pointers obtained before this call are dangling
// afterwards.
void ScenesDataModel::clearSceneData()
{
    m_normalPvw.clear();
    m_normalPgm.clear();
    m_normalEdit.clear();
    m_splicePvw.clear();
    m_splicePgm.clear();
    m_spliceEdit.clear();
}

void ScenesDataModel::clearAllPresetData()
{
    for (PresetMaps *maps : {&m_normalPvw, &m_splicePvw}) {
        // Iterating a QMap this way yields the values by reference, so the scenes are emptied in
        // place and the keys survive.
        for (PresetMap &presets : *maps) {
            for (DeviceScenesData &scene : presets)
                scene.clearAllData();
        }
    }
    for (SceneMap *maps : {&m_normalPgm, &m_normalEdit, &m_splicePgm, &m_spliceEdit}) {
        for (DeviceScenesData &scene : *maps)
            scene.clearAllData();
    }
}

// Covers the stored presets and PGM of all devices; the two edit maps are left out, so a scene
// being edited keeps its contents.
void ScenesDataModel::clearAllPresetDataWithOutEditPreset()
{
    for (PresetMaps *maps : {&m_normalPvw, &m_splicePvw}) {
        for (PresetMap &presets : *maps) {
            for (DeviceScenesData &scene : presets)
                scene.clearAllData();
        }
    }
    for (SceneMap *maps : {&m_normalPgm, &m_splicePgm}) {
        for (DeviceScenesData &scene : *maps)
            scene.clearAllData();
    }
}

// Empties the device's scenes in all six maps. The look-ups make a map without this device a plain
// skip, so the call is harmless for a device known in some maps only.
void ScenesDataModel::clearAllPresetData(DeviceBaseInfo device)
{
    auto clearPresets = [&](PresetMaps &maps) {
        if (PresetMap *presets = lookupPresets(maps, device)) {
            for (DeviceScenesData &scene : *presets)
                scene.clearAllData();
        }
    };
    auto clearScene = [&](SceneMap &map) {
        if (DeviceScenesData *scene = lookupScene(map, device))
            scene->clearAllData();
    };
    clearPresets(m_normalPvw);
    clearScene(m_normalPgm);
    clearScene(m_normalEdit);
    clearPresets(m_splicePvw);
    clearScene(m_splicePgm);
    clearScene(m_spliceEdit);
}

void ScenesDataModel::clearAllPresetData(QList<DeviceBaseInfo> devices)
{
    for (const DeviceBaseInfo &device : devices)
        clearAllPresetData(device);
}

// Empties the stored presets of the device, normal and spliced. Its PGM scenes are not touched by
// this overload, nor are the edit copies.
void ScenesDataModel::clearAllPresetDataWithOutEditPreset(DeviceBaseInfo device)
{
    for (PresetMaps *maps : {&m_normalPvw, &m_splicePvw}) {
        if (PresetMap *presets = lookupPresets(*maps, device)) {
            for (DeviceScenesData &scene : *presets)
                scene.clearAllData();
        }
    }
}

void ScenesDataModel::clearAllPresetDataWithOutEditPreset(QList<DeviceBaseInfo> devices)
{
    for (const DeviceBaseInfo &device : devices)
        clearAllPresetDataWithOutEditPreset(device);
}

void ScenesDataModel::clearPresetData(DeviceBaseInfo device, QList<int> ids)
{
    // May be null for an unknown device; lookupPreset then answers null for each number and the
    // loop has no effect.
    PresetMap *presets = lookupPresets(m_normalPvw, device);
    for (int id : ids) {
        if (DeviceScenesData *scene = lookupPreset(presets, id))
            scene->clearAllData();
    }
}

void ScenesDataModel::clearPresetData(DeviceBaseInfo device, int n)
{
    clearPresetData(device, QList<int>{n});
}

void ScenesDataModel::clearPresetData(QList<DeviceBaseInfo> devices, QList<int> ids)
{
    for (const DeviceBaseInfo &device : devices)
        clearPresetData(device, ids);
}

void ScenesDataModel::clearPresetData(QList<DeviceBaseInfo> devices, int n)
{
    for (const DeviceBaseInfo &device : devices)
        clearPresetData(device, n);
}

void ScenesDataModel::clearEditingPreset(DeviceBaseInfo device, PresetEditStatusType status)
{
    // Here a status other than PGM means the edit copy. Both choices are normal maps, so the
    // spliced scenes stay as they are.
    SceneMap &map = status == PRESET_EDIT_PGM ? m_normalPgm : m_normalEdit;
    if (DeviceScenesData *scene = lookupScene(map, device))
        scene->clearAllData();
}

void ScenesDataModel::clearEditingPreset(QList<DeviceBaseInfo> devices, PresetEditStatusType status)
{
    for (const DeviceBaseInfo &device : devices)
        clearEditingPreset(device, status);
}

// Selects the scene just as clearEditingPreset does, but empties it through clearAllDataByBtn, so
// the two must not be swapped for one another.
void ScenesDataModel::clearEditingPresetByBtn(DeviceBaseInfo device, PresetEditStatusType status)
{
    SceneMap &map = status == PRESET_EDIT_PGM ? m_normalPgm : m_normalEdit;
    if (DeviceScenesData *scene = lookupScene(map, device))
        scene->clearAllDataByBtn();
}

void ScenesDataModel::clearEditingPresetByBtn(QList<DeviceBaseInfo> devices, PresetEditStatusType status)
{
    for (const DeviceBaseInfo &device : devices)
        clearEditingPresetByBtn(device, status);
}

// Leaves at once for a device without normal presets, before the source map is indexed, so no
// empty source entry is created for it.
void ScenesDataModel::saveasPresetData(DeviceBaseInfo device, QList<int> ids, PresetEditStatusType status)
{
    PresetMap *presets = lookupPresets(m_normalPvw, device);
    if (!presets)
        return;
    SceneMap &sources = status == PRESET_EDIT_PGM ? m_normalPgm : m_normalEdit;
    for (int id : ids) {
        // If the device has no source scene, the indexing creates an empty one and the target is
        // overwritten with that.
        if (DeviceScenesData *target = lookupPreset(presets, id))
            target->copyPresetData(sources[device]);
    }
}

void ScenesDataModel::saveasPresetData(QList<DeviceBaseInfo> devices, QList<int> ids, PresetEditStatusType status)
{
    for (const DeviceBaseInfo &device : devices)
        saveasPresetData(device, ids, status);
}

void ScenesDataModel::saveasPresetData(DeviceBaseInfo device, int n)
{
    // Indexed before the target is looked up, so the device has an edit copy after this call even
    // if preset n does not exist.
    DeviceScenesData &source = m_normalEdit[device];
    if (DeviceScenesData *target = lookupPreset(lookupPresets(m_normalPvw, device), n))
        target->copyPresetData(source);
}

void ScenesDataModel::saveasPresetData(QList<DeviceBaseInfo> devices, int n)
{
    for (const DeviceBaseInfo &device : devices)
        saveasPresetData(device, n);
}

// A missing preset leaves the edit copy and PGM as they were. Only normal presets are read and
// only normal scenes are written.
void ScenesDataModel::loadPresetData(DeviceBaseInfo device, int n, PresetEditStatusType status)
{
    DeviceScenesData *preset = lookupPreset(lookupPresets(m_normalPvw, device), n);
    if (!preset)
        return;
    // Loading into PGM takes the preset as a whole; the AUX handling below is for the edit copy
    // alone.
    if (status == PRESET_EDIT_PGM) {
        DeviceScenesData source = *preset;
        m_normalPgm[device].copyPresetData(source);
        return;
    }
    // The AUX list is changed on this copy, so the stored preset keeps its own.
    DeviceScenesData copy = *preset;
    if (DeviceBookModel::getInstance()->isSupportNewAUX(device)) {
        DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // Without control data the follow settings are unknown, so nothing is loaded and the edit
        // copy stays as it was.
        if (!data)
            return;
        GlobalInfo global;
        data->getGlobalInfo(global);
        const QList<bool> follow = global.getFollowScene();
        // value() yields a default scene for a device that has no edit copy and does not insert
        // one, so this list may stem from an empty scene.
        const QList<TeleprompterInfo> editAux = m_normalEdit.value(device).getAuxInfoList();
        const QList<TeleprompterInfo> presetAux = copy.getAuxInfoList();
        // The lists are merged by position, which needs equal lengths. If they differ, the
        // preset's AUX list is loaded unchanged.
        if (editAux.size() == presetAux.size()) {
            QList<TeleprompterInfo> merged;
            // An AUX output that follows the scene takes the preset's entry, any other keeps what
            // is being edited. With follow flags true and false, preset entries P0 and P1 and edit
            // entries E0 and E1, the merged list is P0, E1. A position beyond the end of the
            // follow list counts as not following, and the size test keeps at() within range.
            for (int i = 0; i < presetAux.size(); ++i)
                merged.append(i < follow.size() && follow.at(i) ? presetAux.at(i) : editAux.at(i));
            copy.setAuxInfoList(merged);
        }
    } else {
        // Without the new AUX support, loading a preset does not change the AUX entries: the
        // present ones are put into the copy before it overwrites the edit copy.
        copy.setAuxInfoList(m_normalEdit.value(device).getAuxInfoList());
    }
    // Comes last because the steps above still read the AUX list of the edit copy that is replaced
    // here.
    m_normalEdit[device].copyPresetData(copy);
}

void ScenesDataModel::loadPresetData(QList<DeviceBaseInfo> devices, int n, PresetEditStatusType status)
{
    for (const DeviceBaseInfo &device : devices)
        loadPresetData(device, n, status);
}

// Scene data counts only when it is switched on: one active window or one active OSD, logo or
// background layer on any of the devices is enough. A status other than PVW or PGM gives false.
bool ScenesDataModel::getEditPresetIsHasData(QList<DeviceBaseInfo> devices, PresetEditStatusType status)
{
    SceneMap *map = status == PRESET_EDIT_PVW ? &m_normalEdit : status == PRESET_EDIT_PGM ? &m_normalPgm : nullptr;
    if (!map)
        return false;
    for (const DeviceBaseInfo &device : devices) {
        DeviceScenesData *scene = lookupScene(*map, device);
        // A device without a scene does not settle the answer; the remaining devices are still
        // looked at.
        if (!scene)
            continue;
        QList<StitchingWindow> windows;
        scene->getWindowsList(windows);
        for (const StitchingWindow &window : windows) {
            if (window.getSwitch())
                return true;
        }
        for (const QList<ImageControlData> &layers :
             {scene->getOsdControlDataList(), scene->getLogoControlDataList(), scene->getBkgControlDataList()}) {
            for (const ImageControlData &layer : layers) {
                if (layer.osdSwitch())
                    return true;
            }
        }
    }
    return false;
}

// Normal and splice each ask their own map; for another mode neither test applies and the answer
// is false.
bool ScenesDataModel::getPresetIsHasData(CommonType::em_DEVICEMODEL mode, QList<DeviceBaseInfo> devices, int n)
{
    for (const DeviceBaseInfo &device : devices) {
        if (mode == CommonType::DEVICEMODEL_NORMAL && getUnspliceingPresetIsHasData(device, n))
            return true;
        if (mode == CommonType::DEVICEMODEL_SPLICE && getSpliceingPresetIsHasData(device, n))
            return true;
    }
    return false;
}

// A preset the device lacks holds no data; the query does not create it.
bool ScenesDataModel::getUnspliceingPresetIsHasData(DeviceBaseInfo const &device, int n)
{
    DeviceScenesData *preset = lookupPreset(lookupPresets(m_normalPvw, device), n);
    return preset && preset->getHasVaildData();
}

bool ScenesDataModel::getSpliceingPresetIsHasData(DeviceBaseInfo const &device, int n)
{
    DeviceScenesData *preset = lookupPreset(lookupPresets(m_splicePvw, device), n);
    return preset && preset->getHasVaildData();
}

bool ScenesDataModel::getPresetInvalidStatus(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device, int n)
{
    if (mode == CommonType::DEVICEMODEL_NORMAL)
        return getUnspliceingPresetInvalidStatus(device, n);
    if (mode == CommonType::DEVICEMODEL_SPLICE)
        return getSpliceingPresetInvalidStatus(device, n);
    return false;
}

bool ScenesDataModel::getUnspliceingPresetInvalidStatus(DeviceBaseInfo const &device, int n)
{
    DeviceScenesData *preset = lookupPreset(lookupPresets(m_normalPvw, device), n);
    return preset && preset->getIsAvailable();
}

bool ScenesDataModel::getSpliceingPresetInvalidStatus(DeviceBaseInfo const &device, int n)
{
    DeviceScenesData *preset = lookupPreset(lookupPresets(m_splicePvw, device), n);
    return preset && preset->getIsAvailable();
}

// Tells whether preset n disagrees with the inputs of at least one device in the use of
// INPUT_DDVI, or has an active INPUT_DVI_MOSAIC window. Only normal presets are examined, and an
// empty device list gives false.
bool ScenesDataModel::updateInputRelution(QList<DeviceBaseInfo> devices, int n)
{
    bool result = false;
    for (const DeviceBaseInfo &device : devices) {
        DeviceScenesData *preset = lookupPreset(lookupPresets(m_normalPvw, device), n);
        // A device without the preset has nothing to compare and does not affect the result.
        if (!preset)
            continue;
        // Each device is judged by its own inputs.
        DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // With no control data there are no inputs to compare against, so the answer is true at
        // once and later devices are not examined.
        if (!data)
            return true;
        QList<InputPropertyData> inputs;
        data->getInputResolution(inputs);
        // One input of this type is enough, whatever its position and whether or not a window uses
        // it.
        bool inputDual = false;
        for (const InputPropertyData &input : inputs) {
            if (input.getInputInfo().getInputSourceType() == INPUT_DDVI) {
                inputDual = true;
                break;
            }
        }
        bool windowDual = false;
        QList<StitchingWindow> windows;
        preset->getWindowsList(windows);
        for (const StitchingWindow &window : windows) {
            // Windows that are switched off are ignored, so a source left over in one of them
            // cannot cause a mismatch.
            if (!window.getSwitch())
                continue;
            if (window.getInputSourceType() == INPUT_DDVI) {
                windowDual = true;
                break;
            }
            if (window.getInputSourceType() == INPUT_DVI_MOSAIC) {
                // Leaving the loop here may miss a later INPUT_DDVI window, but the outcome is
                // settled: result is never set back to false, so each way out from here returns
                // true.
                result = true;
                break;
            }
        }
        // A mismatch counts in both directions. An INPUT_DDVI input with no active window of that
        // type gives true, and so does such a window with no such input; both present or both
        // absent lets the next device be examined.
        if (windowDual != inputDual)
            return true;
    }
    // Reached when no device had a mismatch; true then means that an active INPUT_DVI_MOSAIC
    // window was met on the way.
    return result;
}

} // namespace StateModel
