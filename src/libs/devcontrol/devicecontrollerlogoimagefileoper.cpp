/*
 * Answers the questions the base class asks about a picture list, here for logos. The picture
 * methods look up the device's control data on each call and forward to its logo list, while the
 * two limits come from the device registry. The class holds no state of its own, so a changed list
 * is seen by the next call.
 */
#include "devicecontrollerlogoimagefileoper.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"

namespace {
// May return null, so the callers below test the result before they use it.
StateModel::DeviceControlData *controlData(const StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}
} // namespace

DeviceControllerLogoImageFileOPer::DeviceControllerLogoImageFileOPer() : DeviceControllerImageFileOPer(CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE) {}

DeviceControllerLogoImageFileOPer::DeviceControllerLogoImageFileOPer(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerImageFileOPer(CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE, proxy, protocolVersion)
{
}

StateModel::ImageFileData DeviceControllerLogoImageFileOPer::getImageFileDataByIndex(StateModel::DeviceBaseInfo device, int index)
{
    StateModel::DeviceControlData *data = controlData(device);
    // A device without control data yields a default-constructed record, so the caller gets a
    // value rather than an error.
    return data ? data->getLogoImageInfoById(index) : StateModel::ImageFileData();
}

QList<StateModel::ImageFileData> DeviceControllerLogoImageFileOPer::getImageFileDataList(StateModel::DeviceBaseInfo device)
{
    StateModel::DeviceControlData *data = controlData(device);
    return data ? data->getLogoImageList() : QList<StateModel::ImageFileData>();
}

void DeviceControllerLogoImageFileOPer::addImageFileData(StateModel::DeviceBaseInfo device, StateModel::ImageFileData file)
{
    // Without control data the picture is dropped silently; clearImageFileData does nothing in the
    // same case.
    if (StateModel::DeviceControlData *data = controlData(device))
        data->updateLogoCaptureImage(file, true);
}

void DeviceControllerLogoImageFileOPer::clearImageFileData(StateModel::DeviceBaseInfo device)
{
    if (StateModel::DeviceControlData *data = controlData(device))
        data->clearLogoCaptureImage();
}

int DeviceControllerLogoImageFileOPer::getImageFileLimit(StateModel::DeviceBaseInfo device)
{
    return StateModel::DeviceBookModel::getInstance()->isSupportLogoListMaxNum(device);
}

int DeviceControllerLogoImageFileOPer::getImageMaxPixel(StateModel::DeviceBaseInfo device)
{
    return StateModel::DeviceBookModel::getInstance()->getLogoImageMaxPixel(device);
}
