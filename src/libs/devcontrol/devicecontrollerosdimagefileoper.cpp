/*
 * Supplies the picture-file base class with the OSD pictures that the desktop caches for a device.
 * The list methods look up the device's cached control data and then read, extend or clear its OSD
 * pictures, while the two limit methods ask the device book instead. Nothing is kept here between
 * calls, so a result reflects the cache at the moment of the call.
 */
#include "devicecontrollerosdimagefileoper.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"

namespace {
// Null when no control data is found for the device, so callers test the pointer before using it.
StateModel::DeviceControlData *controlData(const StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}
} // namespace

DeviceControllerOsdImageFileOper::DeviceControllerOsdImageFileOper() : DeviceControllerImageFileOPer(CommonType::SYSMDL_DATA_OSD_IMAGE_FILE) {}

DeviceControllerOsdImageFileOper::DeviceControllerOsdImageFileOper(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerImageFileOPer(CommonType::SYSMDL_DATA_OSD_IMAGE_FILE, proxy, protocolVersion)
{
}

StateModel::ImageFileData DeviceControllerOsdImageFileOper::getImageFileDataByIndex(StateModel::DeviceBaseInfo device, int index)
{
    StateModel::DeviceControlData *data = controlData(device);
    // Without control data the caller gets a default-constructed entry, not an error.
    return data ? data->getOsdImageInfoById(index) : StateModel::ImageFileData();
}

QList<StateModel::ImageFileData> DeviceControllerOsdImageFileOper::getImageFileDataList(StateModel::DeviceBaseInfo device)
{
    StateModel::DeviceControlData *data = controlData(device);
    return data ? data->getOsdImageList() : QList<StateModel::ImageFileData>();
}

void DeviceControllerOsdImageFileOper::addImageFileData(StateModel::DeviceBaseInfo device, StateModel::ImageFileData file)
{
    if (StateModel::DeviceControlData *data = controlData(device))
        data->updateOsdCaptureImage(file, true);
}

void DeviceControllerOsdImageFileOper::clearImageFileData(StateModel::DeviceBaseInfo device)
{
    if (StateModel::DeviceControlData *data = controlData(device))
        data->clearOsdCaptureImage();
}

int DeviceControllerOsdImageFileOper::getImageFileLimit(StateModel::DeviceBaseInfo device)
{
    return StateModel::DeviceBookModel::getInstance()->isSupportOsdListMaxNum(device);
}

int DeviceControllerOsdImageFileOper::getImageMaxPixel(StateModel::DeviceBaseInfo device)
{
    return StateModel::DeviceBookModel::getInstance()->getOsdImageMaxPixel(device);
}
