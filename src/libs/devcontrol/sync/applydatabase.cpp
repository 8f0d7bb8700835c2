/*
 * Resolves where a pushed record is written and announces the change afterwards. An applier takes
 * a device from getCurrentDevices, passes it to getCurrentPresetDataPtr for the scene to edit, and
 * ends with notify, which emits through the shared ResultModel. The models are looked up on every
 * call, so only the sender is held here.
 */
#include "sync/applydatabase.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>

namespace DevController {

ApplyDataBase::ApplyDataBase(QObject *parent) : QObject(parent) {}

ApplyDataBase::~ApplyDataBase() = default;

QList<StateModel::DeviceBaseInfo> ApplyDataBase::getCurrentDevices() const
{
    if (m_sender)
        return {*m_sender};
    return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
}

CommonType::em_DEVICEMODEL ApplyDataBase::getDeviceSplitMode() const
{
    return StateModel::DeviceControlDataModel::getInstance()->getDeviceSplitMode();
}

CommonType::em_DEVICEMODEL ApplyDataBase::getDeviceSplitMode(const StateModel::DeviceBaseInfo &device) const
{
    return StateModel::DeviceControlDataModel::getInstance()->getDeviceSplitMode(device);
}

StateModel::DeviceScenesData *ApplyDataBase::getCurrentPresetDataPtr(const StateModel::DeviceBaseInfo &device) const
{
    const CommonType::em_DEVICEMODEL mode = getDeviceSplitMode(device);
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // Where preset loading is supported, the edit preset for PVW is the target; otherwise it is
    // the current PVW preset.
    if (StateModel::DeviceBookModel::getInstance()->isSupportLoadPreset(device))
        return scenes->getEditPresetDataPtr(mode, device, PRESET_EDIT_PVW);
    return scenes->getCurrentPVWPresetDataPtr(mode, device);
}

void ApplyDataBase::notify(int dataType, int subType)
{
    emit StateModel::ResultModel::getInstance()->signal_autoSyncModelData_Changed(dataType, subType);
}

} // namespace DevController
