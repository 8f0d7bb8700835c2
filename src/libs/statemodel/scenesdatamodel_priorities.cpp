// Layer-item priorities, window priority renumbering and the picture and layer
// queries of the scenes model.
#include "scenesdatamodel.h"

#include "devicecontroldatamodel.h"

#include <vector>

namespace StateModel {

// Indexing creates the device's inner map on first use, and a second call for the same window
// replaces the earlier priority.
void ScenesDataModel::addPVWDeviceItemPriority(DeviceBaseInfo device, int window, int priority)
{
    m_pvwPriority[device][window] = priority;
}

void ScenesDataModel::addPGMDeviceItemPriority(DeviceBaseInfo device, int window, int priority)
{
    m_pgmPriority[device][window] = priority;
}

// Looks up with find instead of indexing, so asking about an unknown device adds no entry. The
// result is -1 both for an unknown device and for a known device without that window, and a caller
// cannot tell the two apart.
int ScenesDataModel::getPVWDeviceItemPriority(DeviceBaseInfo device, int window) const
{
    auto it = m_pvwPriority.find(device);
    return it == m_pvwPriority.end() ? -1 : it.value().value(window, -1);
}

int ScenesDataModel::getPGMDeviceItemPriority(DeviceBaseInfo device, int window) const
{
    auto it = m_pgmPriority.find(device);
    return it == m_pgmPriority.end() ? -1 : it.value().value(window, -1);
}

// Drops a device's whole window map, after which getPVWDeviceItemPriority gives -1 for all its
// windows. A device without an entry is skipped without effect.
void ScenesDataModel::clearPVWDeviceItemPriority(QList<DeviceBaseInfo> devices)
{
    for (const DeviceBaseInfo &device : devices)
        m_pvwPriority.remove(device);
}

void ScenesDataModel::clearPGMDeviceItemPriority(QList<DeviceBaseInfo> devices)
{
    for (const DeviceBaseInfo &device : devices)
        m_pgmPriority.remove(device);
}

// Both sides are reached by indexing, so a device held on one side only gets an empty map on the
// other before the swap. A device listed twice is swapped back to where it started.
void ScenesDataModel::switchPVWTOPGMPriority(QList<DeviceBaseInfo> devices)
{
    for (const DeviceBaseInfo &device : devices)
        std::swap(m_pvwPriority[device], m_pgmPriority[device]);
}

// Copies instead of swapping: PVW keeps its priorities, and the PGM map is replaced as a whole,
// not merged window by window.
void ScenesDataModel::takePVWTOPGMPriority(QList<DeviceBaseInfo> devices)
{
    for (const DeviceBaseInfo &device : devices) {
        // A device with no PVW entry yields an empty map here, so the take also empties its PGM
        // priorities.
        const QMap<int, int> pvw = m_pvwPriority[device];
        m_pgmPriority[device] = pvw;
    }
}

// Moves switched-off windows off the priorities held by switched-on ones, whose own priorities are
// not changed. With three windows, one on at 0 and two off at 0 and 1, slot 0 is reserved; the
// first closed window goes to 1 and reserves it, and the second then finds 1 taken and goes to 2.
void ScenesDataModel::updateWindowPriority(DeviceScenesData &scene)
{
    QList<StitchingWindow> windows;
    scene.getWindowsList(windows);
    const int count = windows.size();
    std::vector<bool> reserved(size_t(count), false);
    QList<QPair<int, int>> closed;
    for (const StitchingWindow &window : windows) {
        const int p = window.getWindowPriority();
        if (window.getSwitch()) {
            // An open window whose priority lies outside 0 to count - 1 reserves nothing; the test
            // also keeps the index inside the vector.
            if (p >= 0 && p < count)
                reserved[size_t(p)] = true;
        } else {
            closed.append(qMakePair(window.getWindowNum(), p));
        }
    }
    // Captures reserved by reference, so each search sees the slots handed out to earlier closed
    // windows. The order of the candidate list decides which free slot wins.
    auto firstFree = [&](QList<int> order) {
        for (int candidate : order) {
            if (!reserved[size_t(candidate)])
                return candidate;
        }
        return -1;
    };
    for (QPair<int, int> &entry : closed) {
        const int p = entry.second;
        QList<int> order;
        if (p >= 0 && p < count) {
            if (!reserved[size_t(p)])
                continue;
            // The search goes upward first and then wraps to the slots below: with p = 2 and count
            // = 4 the order is 3, 0, 1.
            for (int q = p + 1; q < count; ++q)
                order.append(q);
            for (int q = 0; q < p; ++q)
                order.append(q);
        } else {
            // A priority outside the range has no starting slot, so the search begins at 1 and
            // tries slot 0 last.
            for (int q = 1; q < count; ++q)
                order.append(q);
            if (count > 0)
                order.append(0);
        }
        // A slot is free at this point: every reserved one belongs to some other window, so at
        // most count - 1 are taken.
        const int chosen = firstFree(order);
        if (chosen >= 0) {
            entry.second = chosen;
            reserved[size_t(chosen)] = true;
        }
    }
    // Results are matched back by window number and go to the first window carrying it, so numbers
    // have to be unique within the scene.
    for (const QPair<int, int> &entry : closed) {
        for (StitchingWindow &window : windows) {
            if (window.getWindowNum() == entry.first) {
                window.setWindowPriority(entry.second);
                break;
            }
        }
    }
    // The loops above worked on the local list; this call hands the new priorities to the scene.
    scene.setWindowsList(windows);
}

// Covers only the scene in m_normalEdit. An unknown device is left alone rather than created, and
// the integer argument has no influence.
void ScenesDataModel::updateWindowPriority(DeviceBaseInfo const &device, int)
{
    auto it = m_normalEdit.find(device);
    if (it != m_normalEdit.end())
        updateWindowPriority(it.value());
}

void ScenesDataModel::updateWindowPriority(QList<DeviceBaseInfo> const &devices, int unused)
{
    for (const DeviceBaseInfo &device : devices)
        updateWindowPriority(device, unused);
}

namespace {

// The first layer stands for the whole list, and -1 means there is none.
int firstImageNo(const QList<ImageControlData> &layers)
{
    return layers.isEmpty() ? -1 : layers.first().imageNo();
}

} // namespace

// The number is returned whether or not the layer is switched on, unlike in the background queries
// below. A missing scene and an empty layer list both give -1.
int ScenesDataModel::getUsedOsdImageId(DeviceBaseInfo const &device, CommonType::em_DEVICEMODEL mode,
                                       PresetEditStatusType status)
{
    DeviceScenesData *scene = getEditPresetDataPtr(mode, device, status);
    return scene ? firstImageNo(scene->getOsdControlDataList()) : -1;
}

int ScenesDataModel::getUsedLogoImageId(DeviceBaseInfo const &device, CommonType::em_DEVICEMODEL mode,
                                        PresetEditStatusType status)
{
    DeviceScenesData *scene = getEditPresetDataPtr(mode, device, status);
    return scene ? firstImageNo(scene->getLogoControlDataList()) : -1;
}

int ScenesDataModel::getUsedTextImageId(DeviceBaseInfo const &device, CommonType::em_DEVICEMODEL mode,
                                        PresetEditStatusType status)
{
    DeviceScenesData *scene = getEditPresetDataPtr(mode, device, status);
    return scene ? firstImageNo(scene->getTextControlDataList()) : -1;
}

int ScenesDataModel::getUsedBkgImageSource(DeviceBaseInfo const &device, CommonType::em_DEVICEMODEL mode,
                                           PresetEditStatusType status)
{
    DeviceScenesData *scene = getEditPresetDataPtr(mode, device, status);
    if (!scene)
        return -1;
    const QList<ImageControlData> layers = scene->getBkgControlDataList();
    // A background layer that is switched off counts as no background.
    if (layers.isEmpty() || !layers.first().osdSwitch())
        return -1;
    return layers.first().imageSource();
}

int ScenesDataModel::getUsedBkgImageId(DeviceBaseInfo const &device, CommonType::em_DEVICEMODEL mode,
                                       PresetEditStatusType status)
{
    DeviceScenesData *scene = getEditPresetDataPtr(mode, device, status);
    if (!scene)
        return -1;
    const QList<ImageControlData> layers = scene->getBkgControlDataList();
    if (layers.isEmpty())
        return -1;
    // The scene only names a picture number; the device's own picture list decides whether that
    // picture can be used.
    DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return -1;
    bool available = false;
    for (const ImageFileData &picture : data->getBkgImageList()) {
        // The first entry with the matching index settles the answer, and a number missing from
        // the list leaves available false, giving -1.
        if (picture.imageIndex() == layers.first().imageNo()) {
            available = picture.bIsAvailable();
            break;
        }
    }
    return available && layers.first().osdSwitch() ? layers.first().imageNo() : -1;
}

// The PGM scene is reached by indexing: an absent device is given a default one, which
// has nothing on it.
bool ScenesDataModel::isPgmHasOsdLogoBkgData(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device)
{
    SceneMap &map = mode == CommonType::DEVICEMODEL_NORMAL ? m_normalPgm : m_splicePgm;
    QList<OSD> records;
    map[device].getOSDInfoList(records);
    return !records.isEmpty() && records.first().getIsAvailable();
}

// Each flag is written only if its layer list has an entry, so the caller must set all three
// beforehand. As in isPgmHasOsdLogoBkgData, looking up an absent device adds a default scene.
void ScenesDataModel::isPgmHasOsdLogoBkgData2_0(CommonType::em_DEVICEMODEL mode, DeviceBaseInfo const &device,
                                                bool &osd, bool &logo, bool &bkg)
{
    SceneMap &map = mode == CommonType::DEVICEMODEL_NORMAL ? m_normalPgm : m_splicePgm;
    const DeviceScenesData &scene = map[device];
    const QList<ImageControlData> osdLayers = scene.getOsdControlDataList();
    const QList<ImageControlData> logoLayers = scene.getLogoControlDataList();
    const QList<ImageControlData> bkgLayers = scene.getBkgControlDataList();
    if (!osdLayers.isEmpty())
        osd = osdLayers.first().osdSwitch();
    if (!logoLayers.isEmpty())
        logo = logoLayers.first().osdSwitch();
    if (!bkgLayers.isEmpty())
        bkg = bkgLayers.first().osdSwitch();
}

// A device has several PVW scenes per map but a single PGM scene, hence the two loops. Devices
// absent from a map are skipped, and the scenes in m_normalEdit are not touched.
void ScenesDataModel::clearAllPresetCloneInfo(DeviceBaseInfo device)
{
    for (PresetMaps *maps : {&m_normalPvw, &m_splicePvw}) {
        auto it = maps->find(device);
        if (it == maps->end())
            continue;
        for (DeviceScenesData &scene : it.value())
            scene.clearAllCloneInfo();
    }
    for (SceneMap *map : {&m_normalPgm, &m_splicePgm}) {
        auto it = map->find(device);
        if (it != map->end())
            it.value().clearAllCloneInfo();
    }
}

void ScenesDataModel::clearAllPresetCloneInfo(QList<DeviceBaseInfo> devices)
{
    for (const DeviceBaseInfo &device : devices)
        clearAllPresetCloneInfo(device);
}

// Looks at the normal edit scene only; a shaped window that is switched off does not count.
bool ScenesDataModel::getCurrentDevIsHaveShapeWindow(DeviceBaseInfo const &device)
{
    auto it = m_normalEdit.find(device);
    if (it == m_normalEdit.end())
        return false;
    for (const StitchingWindow &window : it.value().getValidWindowsList()) {
        if (window.getSwitch() && window.getIsShapedWindowEnable())
            return true;
    }
    return false;
}

} // namespace StateModel
