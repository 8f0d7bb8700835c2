// Window items rebuilt from the scene data, and the full canvas rebuild.
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"

#include "windowitem.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <igraphicsscene.h>

#include <QDebug>
#include <QUndoStack>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;
using namespace WindowItemManagerSync;

// Hides the old items instead of removing them, as refreshWindowData does, and walks the current
// selection, not currentGroup(). The preset number is read from the first device alone and must be
// set before the loop, since initOneDeviceWindowData looks up the scene record by m_presetIndex.
// With nothing selected the items stay hidden and the preset number keeps its old value.
void WindowItemManager::initWindowData()
{
    hideItemByType(kWindowKind);
    hideItemByType(kCopyCloneKind);
    hideItemByType(kMirrorCloneKind);
    const QList<DeviceBaseInfo> devices = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (devices.isEmpty())
        return;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    for (const DeviceBaseInfo &device : devices)
        initOneDeviceWindowData(device);
}

void WindowItemManager::refreshWindowData()
{
    removeItemFromListByType(kWindowKind);
    removeItemFromListByType(kCopyCloneKind);
    removeItemFromListByType(kMirrorCloneKind);
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    for (const DeviceBaseInfo &device : devices)
        initOneDeviceWindowData(device);
}

// Works on a local copy of the record, because the two per-window functions take it by non-const
// reference. A missing record, or an empty selection, ends the call without adding a window.
void WindowItemManager::initOneDeviceWindowData(DeviceBaseInfo device)
{
    // Without a scene the mode falls back to 0, so the availability check below still applies.
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *stored = getCurDeviceSceneData(device, m_presetIndex, mode);
    if (!stored)
        return;
    DeviceScenesData snapshot = *stored;
    // The PGM canvas shows a record even when it is not available.
    if (!snapshot.getIsAvailable() && mode != 2)
        return;
    const QList<DeviceBaseInfo> selection = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (selection.isEmpty())
        return;
    QList<StateModel::StitchingWindow> windows;
    snapshot.getWindowsList(windows);
    for (StateModel::StitchingWindow &window : windows) {
        // With several devices selected, a window is also told its device's place: the second of
        // three devices passes index 1 and size 3. The device must be in the selection, as indexOf
        // gives -1 otherwise.
        if (selection.size() == 1)
            InitOneWindowData(device, window, snapshot);
        else
            InitOneCombineWindowData(device, window, snapshot, selection.indexOf(device), selection.size());
    }
}

// The resets come before the empty-group return, so an empty group also ends with no copied
// window, no counts and no undo history.
void WindowItemManager::refreshWindow()
{
    m_layerPicture = QImage();
    m_copyWindow = nullptr;
    m_windowCount.clear();
    m_undoStack->clear();
    emit signal_updateUndoStatus(false, false);
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    // initWindowData sets this again from the selection; the value set here stands when that
    // selection is empty.
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    m_anyPosition = isSupportAnyPositionWindow();
    initWindowData();
    initOsdData();
    initLogoData();
    initBGData();
    getIsPresetEmptyAndSignal();
    emit signal_lockedWindowsChanged();
}

void WindowItemManager::changeDevice()
{
    refreshWindow();
}

// Repaints the existing items without rebuilding them. The support check is made afresh here, and
// the stored m_anyPosition is neither read nor changed.
void WindowItemManager::updateWindowItem()
{
    const bool anyPosition = isSupportAnyPositionWindow();
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        if (anyPosition)
            static_cast<WindowItem *>(item)->updateValidReginPoly();
        item->update();
    }
}

// A device without control data counts as DEVICEMODEL_NORMAL, so callers need no separate error
// value.
int WindowItemManager::getDeviceMode(const DeviceBaseInfo &device) const
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    return control ? int(control->getDeviceSplitMode()) : int(CommonType::DEVICEMODEL_NORMAL);
}

void WindowItemManager::InitOneWindowData(DeviceBaseInfo &, StateModel::StitchingWindow &, DeviceScenesData &) {}
void WindowItemManager::InitOneCombineWindowData(DeviceBaseInfo &, StateModel::StitchingWindow &, DeviceScenesData &,
                                                 int, int)
{
}

Programming::IItemManager::ItemList WindowItemManager::getPVWWindowItemList()
{
    return {};
}
