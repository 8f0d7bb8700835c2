/*
 * Chooses the stored scene record that an edit changes, going by the device's protocol, split
 * mode, work mode and the canvas mode, and keeps the undo stack and some state about the canvas
 * items. Device state is looked up in the shared models on each call, so a changed split or work
 * mode takes effect at the next lookup.
 */
#include "windowitemmanager.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <capabilityproperties.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <scenesdatamodel.h>

#include <QUndoStack>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

namespace {

// Split mode of a device; without control data it counts as not spliced (1).
CommonType::em_DEVICEMODEL splitModeOf(const DeviceBaseInfo &device)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    return control ? control->getDeviceSplitMode() : CommonType::DEVICEMODEL_NORMAL;
}

// Also true without control data, so such a device follows the canvas mode in the scene lookup
// instead of the splice branch.
bool inTakeOrNoControlData(const DeviceBaseInfo &device)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    return !control || control->getDeviceWorkModeType() != DEVICE_WORK_MODE_SPLICE;
}

// The PGM record is found by device alone; no preset index takes part.
DeviceScenesData *pgmScene(const DeviceBaseInfo &device)
{
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    return splitModeOf(device) != CommonType::DEVICEMODEL_NORMAL ? scenes->getItemSplicePGMDeviceScenesMap(device)
                                                                  : scenes->getItemNormalPGMDeviceScenesMap(device);
}

} // namespace

WindowItemManager::WindowItemManager(Programming::IGraphicsScene *scene, QObject *parent)
    : Programming::IWindowItemManager(scene, parent)
    , m_lastOsdSize(-1, -1)
{
    // Created without a parent, so the destructor has to delete it. The limit is set straight away
    // because QUndoStack accepts one only while it is empty.
    m_undoStack = new QUndoStack;
    m_undoStack->setUndoLimit(kUndoLimit);
}

WindowItemManager::~WindowItemManager()
{
    delete m_undoStack;
}

DeviceScenesData *WindowItemManager::getCurDeviceSceneData(DeviceBaseInfo &device, int presetIndex, signed char mode)
{
    // From protocol 2.0 on, the preset index plays no part in the choice.
    if (!StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
        return getCurDeviceSceneData2_0(device, mode);
    // A negative mode wraps, -1 becoming 255, and ends at the null return like other values above
    // 2.
    const quint8 m = quint8(mode);
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const bool spliced = splitModeOf(device) != CommonType::DEVICEMODEL_NORMAL;
    if (m == 0 || m == 1)
        return spliced ? scenes->getItemSplicePVWDeviceScenesData(device, presetIndex)
                       : scenes->getItemNormalPVWDeviceScenesData(device, presetIndex);
    if (m == 2)
        return pgmScene(device);
    return nullptr;
}

DeviceScenesData *WindowItemManager::getCurDeviceSceneData2_0(DeviceBaseInfo &device, signed char mode)
{
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const CommonType::em_DEVICEMODEL split = splitModeOf(device);
    // In splice work mode the canvas mode is ignored: the capability alone decides between the PGM
    // and PVW edit records.
    if (!inTakeOrNoControlData(device))
        return scenes->getEditPresetDataPtr(split, device, getIsSupportPGMEdit(device) ? PRESET_EDIT_PGM : PRESET_EDIT_PVW);
    const quint8 m = quint8(mode);
    if (m == 0 || m == 1)
        return scenes->getEditPresetDataPtr(split, device, PRESET_EDIT_PVW);
    if (m == 2)
        return pgmScene(device);
    return nullptr;
}

bool WindowItemManager::getIsSupportPGMEdit(const DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    if (!capability || !capability->getPresetProperty())
        return false;
    presetProperty *preset = capability->getPresetProperty();
    // Two separate capability flags apply, one for splice work mode and one for everything else,
    // missing control data included.
    return inTakeOrNoControlData(device) ? preset->getIsSupportSplittingPgmEdit() : preset->getIsSupportPgmEdit();
}

bool WindowItemManager::ishasBkgData(const DeviceScenesData *data) const
{
    if (!data)
        return false;
    // One layer that is switched on is enough; layers that exist but are off do not count.
    for (const StateModel::ImageControlData &layer : data->getBkgControlDataList())
        if (layer.osdSwitch())
            return true;
    return false;
}

int WindowItemManager::getDeviceWorkModeType(const DeviceBaseInfo &device) const
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    // A result of 0 also covers a device without control data.
    return control ? int(control->getDeviceWorkModeType()) : 0;
}

bool WindowItemManager::isSupportAnyPositionWindow() const
{
    auto *book = StateModel::DeviceBookModel::getInstance();
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return false;
    // The first device answers for the whole selection.
    DeviceCapability *capability = book->getDeviceXmlConfigInfo(devices.first());
    return capability && capability->getWindowProperty() && capability->getWindowProperty()->getAnyPositionWindow();
}

// The signal carries true when something is present, not when the preset is empty. The flag is
// stored before the emit, so a slot that runs inside it already reads the new value.
void WindowItemManager::getIsPresetEmptyAndSignal()
{
    bool hasData = false;
    for (int kind : {kWindowKind, kOsdKind, kLogoKind, kBkgKind}) {
        if (!getItemListByType(kind).empty()) {
            hasData = true;
            break;
        }
    }
    m_hasPresetData = hasData;
    emit signal_presetDataIsEmpty(hasData);
}

void WindowItemManager::setIsHasOPTMOSIC(bool value)
{
    // Passing false clears only the source-sync flag: after true and then false,
    // getIsHasOPTMOSIC() still returns true.
    m_optMosaicBySourceSync = value;
    if (value)
        m_optMosaic = true;
}

void WindowItemManager::clearDoUndoStack()
{
    m_undoStack->clear();
    // Sent after the clear, so both values are false and listeners can disable undo and redo.
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
}

// Until the first call the size is (-1, -1), which QSize treats as invalid.
void WindowItemManager::slot_setosdLastSize(QSize size, QPointF pos)
{
    m_lastOsdSize = size;
    m_lastOsdPos = pos;
}
