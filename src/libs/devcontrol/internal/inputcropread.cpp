/*
 * Turns the bytes of a crop read into one crop value per 16-byte record, and looks up the scene
 * data that belongs to a device.
 */
#include "inputcropread.h"

#include "devicecontrollerbase.h"
#include "orincommontransform.h"

#include <devicebookmodel.h>
#include <scenesdatamodel.h>

namespace DevControlInternal {

QList<StateModel::FrmInputSourceCrop> decodeCropRecords(const QByteArray &bytes, int count)
{
    QList<StateModel::FrmInputSourceCrop> list;
    for (int i = 0; i < count; ++i) {
        StateModel::FrmInputSourceCrop crop;
        crop.setSignalCount(1);
        // A slice past the end of the bytes comes back short or empty and its fields decode as 0,
        // so the list still gets count entries.
        OrinCommonTransform::bytesToFrmInputSourceCrop(&crop, bytes.mid(i * 16, 16), {}, VERSION_0);
        list.append(crop);
    }
    return list;
}

StateModel::DeviceScenesData *cropScene(StateModel::DeviceBaseInfo device)
{
    const auto mode = CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(device));
    const auto status = PresetEditStatusType(OrinCommonTransform::getPresetEditStatus(device));
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    // The preset edit status picks the data only from protocol 2.0 on.
    if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
        return scenes->getPVWDevicePresetData(mode, device);
    return scenes->getEditPresetDataPtr(mode, device, status);
}

} // namespace DevControlInternal
