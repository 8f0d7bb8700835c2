/*
 * Declares the scene store and, inline, its plain setters and getters. A preset is loaded into the
 * edit copy, changed there, and saved back to one or more stored presets; take and switch bring a
 * scene into PGM. Scenes are reached either by pointer, which changes the store in place and
 * signals nothing, or by value, which leaves the store alone. Only the add and delete calls for
 * scenes announce a change, so code that writes by another route has to make sure that views learn
 * of it.
 */
#pragma once

#include "devicescenesdata.h"

#include <QPair>

namespace StateModel {

// The in-memory store of every device's scene data: PVW presets, the PGM scene and the
// PVW edit copy, each held for the device working alone (normal) and as a member of a
// spliced group, plus the layer-item priorities and some user-interface state. One
// instance, created on first use, never destroyed; GUI thread only; takes no lock.
// Pointer accessors look up and never insert; a returned pointer points into a map
// and is used at once, never kept.
class STATEMODEL_EXPORT ScenesDataModel : public QObject
{
    Q_OBJECT

public:
    using PresetMap = QMap<int, DeviceScenesData>;
    using PresetMaps = QMap<DeviceBaseInfo, PresetMap>;
    using SceneMap = QMap<DeviceBaseInfo, DeviceScenesData>;
    using PriorityMaps = QMap<DeviceBaseInfo, QMap<int, int>>;

    static ScenesDataModel *getInstance();

    // Has to run, or the scenes be entered by other calls, before the pointer accessors can find
    // the device. Running it again for a known device discards its scenes.
    void initSceneDataByXMLData(DeviceBaseInfo &device, int presetCount);

    DeviceScenesData *getEditPresetDataPtr(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device,
                                           PresetEditStatusType status);
    // Null if the mode, the device or the preset number is unknown, so the result has to be tested
    // before use.
    DeviceScenesData *getPVWDeviceScenesData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo device, int n);
    // Differs from the overload above in the missing number only: it gives the whole preset map of
    // the device, which may be present and empty.
    PresetMap *getPVWDeviceScenesData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo device);
    DeviceScenesData *getPGMDeviceScenesData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo device);
    DeviceScenesData *getCurrentPVWPresetDataPtr(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device);
    // Same result as getCurrentPVWPresetDataPtr: the stored preset the device is on, not the edit
    // copy.
    DeviceScenesData *getPVWDevicePresetData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo device);
    PresetMap *getItemNormalPVWDeviceScenesMap(DeviceBaseInfo device);
    PresetMap *getItemSplicePVWDeviceScenesMap(DeviceBaseInfo device);
    DeviceScenesData *getItemNormalPGMDeviceScenesMap(DeviceBaseInfo device);
    DeviceScenesData *getItemSplicePGMDeviceScenesMap(DeviceBaseInfo device);
    DeviceScenesData *getItemNormalPVWDeviceScenesData(DeviceBaseInfo device, int n);
    DeviceScenesData *getItemSplicePVWDeviceScenesData(DeviceBaseInfo device, int n);

    // Returns a copy. An unknown mode or device yields a default scene, which the caller cannot
    // tell from a stored scene that is empty.
    DeviceScenesData getEditPresetData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device,
                                       PresetEditStatusType status);
    DeviceScenesData getUnspliceingEditPresetData(DeviceBaseInfo const &device, PresetEditStatusType status);
    DeviceScenesData getSpliceingEditPresetData(DeviceBaseInfo const &device, PresetEditStatusType status);
    // Hands out a copy of the whole map; it is cheap while unchanged because QMap shares its data,
    // and changing it does not touch the store.
    PresetMaps getNormalPVWScenes() const { return m_normalPvw; }
    // Overwrites what the caller's map held before; nothing is merged.
    void getNormalPGMScenes(SceneMap &out) const { out = m_normalPgm; }
    void getSplicePVWScenes(PresetMaps &out) const { out = m_splicePvw; }
    void getSplicePGMScenes(SceneMap &out) const { out = m_splicePgm; }

    // Replaces the map for all devices, so a device absent from the new map loses its entry and
    // pointers taken earlier must not be used again. No signal is emitted.
    void setNormalPVWScenes(PresetMaps v) { m_normalPvw = v; }
    void setNormalPGMScenes(SceneMap v) { m_normalPgm = v; }
    void setSplicePVWScenes(PresetMaps v) { m_splicePvw = v; }
    void setSplicePGMScenes(SceneMap v) { m_splicePgm = v; }
    // Replaces all presets of the device and then signals; presets that are absent from the given
    // map are gone afterwards.
    void addNormalPVWDeviceScenesData(DeviceBaseInfo device, PresetMap presets);
    void addNormalPGMDeviceScenesData(DeviceBaseInfo device, DeviceScenesData scene);
    void addSplicePVWDeviceScenesData(DeviceBaseInfo device, PresetMap presets);
    void addSplicePGMDeviceScenesData(DeviceBaseInfo device, DeviceScenesData scene);
    // Replaces or creates one preset and leaves the device's other presets alone. The scene is
    // stored under n as given: its own scene number is not adjusted to match.
    void addNormalPVWDeviceScenesData(DeviceBaseInfo device, int n, DeviceScenesData scene);
    void addSplicePVWDeviceScenesData(DeviceBaseInfo device, int n, DeviceScenesData scene);
    // Removes the entry itself. To empty the scenes but keep the device known, use the clear
    // calls, after which look-ups still succeed.
    void deleteNormalPVWDeviceScenesData(DeviceBaseInfo device);
    void deleteNormalPGMDeviceScenesData(DeviceBaseInfo device);
    void deleteSplicePVWDeviceScenesData(DeviceBaseInfo device);
    void deleteSplicePGMDeviceScenesData(DeviceBaseInfo device);
    void deleteNormalPVWDeviceScenesData(DeviceBaseInfo device, int n);
    void deleteSplicePVWDeviceScenesData(DeviceBaseInfo device, int n);
    // Stores the same way as the add call for a whole device but without the signal, which suits a
    // run of changes that is announced once by other means. The reference parameter is only read.
    void updateNormalPVWScenes(DeviceBaseInfo const &device, PresetMap &presets) { m_normalPvw[device] = presets; }
    void updateNormalPGMScenes(DeviceBaseInfo const &device, DeviceScenesData &scene) { m_normalPgm[device] = scene; }
    void updateSplicePVWScenes(DeviceBaseInfo const &device, PresetMap &presets) { m_splicePvw[device] = presets; }
    void updateSplicePGMScenes(DeviceBaseInfo const &device, DeviceScenesData &scene) { m_splicePgm[device] = scene; }

    int getDeleteScenesNo() const { return m_deleteNo; }
    void setDeleteScenesNo(int v) { m_deleteNo = v; }
    QList<int> getClearPresetIdList() const { return m_clearIds; }
    void setClearPresetIdList(QList<int> v) { m_clearIds = v; }
    // 255 means that no preset is chosen. With a list of 7 and 9 the answer is 7, so a caller that
    // must handle several presets has to read the list.
    int getClearPresetId() const { return m_clearIds.isEmpty() ? 255 : m_clearIds.first(); }
    // Replaces the list: after setting 4 over a list of 7 and 9, the list holds 4 alone.
    void setClearPresetId(int n) { m_clearIds = {n}; }
    QList<int> getSaveAsPresetIdList() const { return m_saveAsIds; }
    void setSaveAsPresetIdList(QList<int> v) { m_saveAsIds = v; }
    // Follows the same rule as getClearPresetId: the first number of the list, or 255 for an empty
    // one.
    int getSaveAsPresetId() const { return m_saveAsIds.isEmpty() ? 255 : m_saveAsIds.first(); }
    void setSaveAsPresetId(int n) { m_saveAsIds = {n}; }
    int getIRenamePresetNo() const { return m_renameNo; }
    void setIRenamePresetNo(int v) { m_renameNo = v; }
    e_SenceType getESenceType() const { return m_sceneType; }
    void setESenceType(e_SenceType const &v) { m_sceneType = v; }
    OSD_TYPE getHighLightselectItermType() const { return m_highlightType; }
    void setHighLightselectItermType(OSD_TYPE v) { m_highlightType = v; }
    int getHighLightselectItermId() const { return m_highlightId; }
    // One number for every device; forgets the numbers of each device's own.
    void setHighLightselectItermId(int v)
    {
        m_highlightId = v;
        m_highlightIds.clear();
    }
    // A window spliced over several devices has a number on each of them: each device is
    // told its own; a device without one is told the common number.
    int getHighLightselectItermId(const DeviceBaseInfo &device) const { return m_highlightIds.value(device, m_highlightId); }
    // Leaves the common number as it is, since it remains the fallback. With a common number of 3
    // and the entry 5 for one device, that device is told 5 and the others 3. Setting a new common
    // number afterwards drops the 5.
    void setHighLightselectItermIds(const QMap<DeviceBaseInfo, int> &numbers) { m_highlightIds = numbers; }
    int getSendFileCurrentIndex() const { return m_sendFileIndex; }
    void setSendFileCurrentIndex(int v) { m_sendFileIndex = v; }
    QPair<int, int> getCopyPresetId() const { return m_copyPair; }
    void setCopyPresetId(const QPair<int, int> &v) { m_copyPair = v; }
    bool getIsOpenWindow() const { return m_openWindow; }
    void setIsOpenWindow(bool v) { m_openWindow = v; }

    // Preset operations.
    void copyPresetData(DeviceBaseInfo &device, CommonType::em_DEVICEMODEL mode, QList<int> &targets);
    // Copies preset a over preset b on each device; a device that lacks either of them is passed
    // over while the others are still copied.
    void copyPresetData(QList<DeviceBaseInfo> &devices, CommonType::em_DEVICEMODEL mode, int a, int b);
    void copyPresetData(DeviceBaseInfo &device, CommonType::em_DEVICEMODEL mode, int a, int b);
    void copyPresetData(PresetMap &presets, int a, int b);
    // Copies the scene into PGM and leaves the source as it was. The device and the mode choose
    // the PGM entry, which is created if absent; the scene may come from anywhere.
    void takePresetData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo &device, DeviceScenesData *scene);
    // Exchanges the scene with PGM, so the object behind the pointer is changed too and holds the
    // former PGM scene afterwards.
    void switchPresetData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo &device, DeviceScenesData *scene);
    // Forgets the devices' entries in all six maps, so look-ups give null until the scenes are
    // entered again. Priorities, chosen preset numbers and highlight state stay.
    void clearSceneData();
    // Empties the scenes in place and keeps devices and preset numbers, so look-ups still find
    // them.
    void clearAllPresetData();
    void clearAllPresetDataWithOutEditPreset();
    void clearAllPresetData(DeviceBaseInfo device);
    void clearAllPresetData(QList<DeviceBaseInfo> devices);
    void clearAllPresetDataWithOutEditPreset(DeviceBaseInfo device);
    void clearAllPresetDataWithOutEditPreset(QList<DeviceBaseInfo> devices);
    // Acts on the normal presets alone; numbers the device does not have are ignored.
    void clearPresetData(DeviceBaseInfo device, QList<int> ids);
    void clearPresetData(DeviceBaseInfo device, int n);
    void clearPresetData(QList<DeviceBaseInfo> devices, QList<int> ids);
    void clearPresetData(QList<DeviceBaseInfo> devices, int n);
    void clearEditingPreset(DeviceBaseInfo device, PresetEditStatusType status);
    void clearEditingPreset(QList<DeviceBaseInfo> devices, PresetEditStatusType status);
    void clearEditingPresetByBtn(DeviceBaseInfo device, PresetEditStatusType status);
    void clearEditingPresetByBtn(QList<DeviceBaseInfo> devices, PresetEditStatusType status);
    // Writes the edit copy, or the PGM scene for PRESET_EDIT_PGM, to each listed preset. It does
    // not create presets: a number the device lacks is skipped.
    void saveasPresetData(DeviceBaseInfo device, QList<int> ids, PresetEditStatusType status);
    void saveasPresetData(QList<DeviceBaseInfo> devices, QList<int> ids, PresetEditStatusType status);
    // The source is the edit copy here, whatever the caller is working on, because there is no
    // status to choose PGM.
    void saveasPresetData(DeviceBaseInfo device, int n);
    void saveasPresetData(QList<DeviceBaseInfo> devices, int n);
    // Overwrites the edit copy or PGM with a stored normal preset. For the edit copy the AUX
    // entries get separate treatment, so the result is not always a plain copy.
    void loadPresetData(DeviceBaseInfo device, int n, PresetEditStatusType status);
    void loadPresetData(QList<DeviceBaseInfo> devices, int n, PresetEditStatusType status);
    bool getEditPresetIsHasData(QList<DeviceBaseInfo> devices, PresetEditStatusType status);
    // True as soon as one of the devices has data in preset n; an empty device list gives false.
    bool getPresetIsHasData(CommonType::em_DEVICEMODEL mode, QList<DeviceBaseInfo> devices, int n);
    bool getUnspliceingPresetIsHasData(DeviceBaseInfo const &device, int n);
    bool getSpliceingPresetIsHasData(DeviceBaseInfo const &device, int n);
    bool getPresetInvalidStatus(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device, int n);
    bool getUnspliceingPresetInvalidStatus(DeviceBaseInfo const &device, int n);
    bool getSpliceingPresetInvalidStatus(DeviceBaseInfo const &device, int n);
    bool updateInputRelution(QList<DeviceBaseInfo> devices, int n);

    // Layer priorities and used pictures.
    void addPVWDeviceItemPriority(DeviceBaseInfo device, int window, int priority);
    void addPGMDeviceItemPriority(DeviceBaseInfo device, int window, int priority);
    // Replaces the device's whole window-to-priority map; entries of the former map are not kept.
    void addPVWDeviceItemPriority(DeviceBaseInfo device, QMap<int, int> map) { m_pvwPriority[device] = map; }
    void addPGMDeviceItemPriority(DeviceBaseInfo device, QMap<int, int> map) { m_pgmPriority[device] = map; }
    int getPVWDeviceItemPriority(DeviceBaseInfo device, int window) const;
    int getPGMDeviceItemPriority(DeviceBaseInfo device, int window) const;
    // By indexing: an absent device is given an empty entry, which is answered.
    QMap<int, int> getPVWDeviceItemPriority(DeviceBaseInfo device) { return m_pvwPriority[device]; }
    QMap<int, int> getPGMDeviceItemPriority(DeviceBaseInfo device) { return m_pgmPriority[device]; }
    // The devices that have an entry in the PGM or the PVW priority map (a seam for tests).
    QList<DeviceBaseInfo> itemPriorityDevices(bool pgm) const { return pgm ? m_pgmPriority.keys() : m_pvwPriority.keys(); }
    void clearPVWDeviceItemPriority(QList<DeviceBaseInfo> devices);
    void clearPGMDeviceItemPriority(QList<DeviceBaseInfo> devices);
    void switchPVWTOPGMPriority(QList<DeviceBaseInfo> devices);
    void takePVWTOPGMPriority(QList<DeviceBaseInfo> devices);
    void updateWindowPriority(DeviceScenesData &scene);
    void updateWindowPriority(DeviceBaseInfo const &device, int unused);
    void updateWindowPriority(QList<DeviceBaseInfo> const &devices, int unused);
    int getUsedOsdImageId(DeviceBaseInfo const &device, CommonType::em_DEVICEMODEL mode, PresetEditStatusType status);
    int getUsedLogoImageId(DeviceBaseInfo const &device, CommonType::em_DEVICEMODEL mode, PresetEditStatusType status);
    int getUsedTextImageId(DeviceBaseInfo const &device, CommonType::em_DEVICEMODEL mode, PresetEditStatusType status);
    int getUsedBkgImageId(DeviceBaseInfo const &device, CommonType::em_DEVICEMODEL mode, PresetEditStatusType status);
    int getUsedBkgImageSource(DeviceBaseInfo const &device, CommonType::em_DEVICEMODEL mode,
                              PresetEditStatusType status);
    bool isPgmHasOsdLogoBkgData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device);
    void isPgmHasOsdLogoBkgData2_0(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device, bool &osd,
                                   bool &logo, bool &bkg);
    void clearAllPresetCloneInfo(DeviceBaseInfo device);
    void clearAllPresetCloneInfo(QList<DeviceBaseInfo> devices);
    bool getCurrentDevIsHaveShapeWindow(DeviceBaseInfo const &device);

signals:
    // Emitted after the map has been changed, so a directly connected slot already reads the new
    // scenes. Changes to the edit copies go without a signal.
    void signal_PVWScenesDataMode_Changed();
    void signal_PGMScenesDataMode_Changed();
    void signal_MosaicScenesDataMode_Changed();
    void signal_OutputMosaicMode_Changed();

private:
    // Private, so code outside the class cannot make a second store beside the one from
    // getInstance.
    ScenesDataModel() = default;

    // The three selectors return pointers so that null can stand for an unknown mode, and the maps
    // stay writable through them.
    PresetMaps *pvwMaps(CommonType::em_DEVICEMODEL mode);
    SceneMap *pgmMaps(CommonType::em_DEVICEMODEL mode);
    SceneMap *editMaps(CommonType::em_DEVICEMODEL mode);
    // Static because it works on the given scene alone and reads nothing from the store.
    static void unlockScene(DeviceScenesData &scene);

    // The six maps are separate: a device present in one need not be in another, except right
    // after initSceneDataByXMLData, which enters it in all of them. Code that needs two of them
    // has to test both look-ups.
    PresetMaps m_normalPvw;
    SceneMap m_normalPgm;
    // Working copy of one scene for each device. Changes made here reach a stored preset only
    // through a save-as call, and loading a preset overwrites them.
    SceneMap m_normalEdit;
    PresetMaps m_splicePvw;
    SceneMap m_splicePgm;
    SceneMap m_spliceEdit;
    int m_deleteNo = -1;
    // May be empty; the single-number getter then answers 255, so an index into the list needs a
    // test first.
    QList<int> m_clearIds;
    QList<int> m_saveAsIds;
    int m_renameNo = -1;
    e_SenceType m_sceneType = SCENE_TYPE_DEFAULT;
    OSD_TYPE m_highlightType = OSD_TYPE(16);
    int m_highlightId = 0;
    // Holds entries only for devices with a number of their own; the others fall back to
    // m_highlightId.
    QMap<DeviceBaseInfo, int> m_highlightIds;
    int m_sendFileIndex = 0;
    QPair<int, int> m_copyPair = qMakePair(0, 0);
    // Kept apart from the scenes, so clearing or removing scenes in the six maps leaves the
    // priorities as they are.
    PriorityMaps m_pgmPriority;
    PriorityMaps m_pvwPriority;
    bool m_openWindow = false;
};

} // namespace StateModel
