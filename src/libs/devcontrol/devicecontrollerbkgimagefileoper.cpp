#include "devicecontrollerbkgimagefileoper.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"

namespace {
StateModel::DeviceControlData *controlData(const StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}
} // namespace

DeviceControllerBkgImageFileOPer::DeviceControllerBkgImageFileOPer() : DeviceControllerImageFileOPer(CommonType::SYSMDL_DATA_BKG_IMAGE_FILE) {}

DeviceControllerBkgImageFileOPer::DeviceControllerBkgImageFileOPer(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerImageFileOPer(CommonType::SYSMDL_DATA_BKG_IMAGE_FILE, proxy, protocolVersion)
{
}

StateModel::ImageFileData DeviceControllerBkgImageFileOPer::getImageFileDataByIndex(StateModel::DeviceBaseInfo device, int index)
{
    StateModel::DeviceControlData *data = controlData(device);
    return data ? data->getBkgImageInfoById(index) : StateModel::ImageFileData();
}

QList<StateModel::ImageFileData> DeviceControllerBkgImageFileOPer::getImageFileDataList(StateModel::DeviceBaseInfo device)
{
    StateModel::DeviceControlData *data = controlData(device);
    return data ? data->getBkgImageList() : QList<StateModel::ImageFileData>();
}

void DeviceControllerBkgImageFileOPer::addImageFileData(StateModel::DeviceBaseInfo device, StateModel::ImageFileData file)
{
    if (StateModel::DeviceControlData *data = controlData(device))
        data->updateBkgCaptureImage(file, true);
}

void DeviceControllerBkgImageFileOPer::clearImageFileData(StateModel::DeviceBaseInfo device)
{
    if (StateModel::DeviceControlData *data = controlData(device))
        data->clearBkgCaptureImage();
}

int DeviceControllerBkgImageFileOPer::getImageFileLimit(StateModel::DeviceBaseInfo device)
{
    return StateModel::DeviceBookModel::getInstance()->isSupportBkgListMaxNum(device);
}

int DeviceControllerBkgImageFileOPer::getImageMaxPixel(StateModel::DeviceBaseInfo device)
{
    return StateModel::DeviceBookModel::getInstance()->getBkgImageMaxPixel(device);
}
