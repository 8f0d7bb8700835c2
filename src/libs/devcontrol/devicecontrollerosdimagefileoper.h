/*
 * Specialises the shared picture-file controller for OSD pictures by fixing its file kind, address
 * and index scheme in overrides; the pictures themselves are kept in the device's cached control
 * data.
 */
#pragma once

#include "devicecontrollerimagefileoper.h"

// The OSD picture list of a device (file kind 0, status list at 0x13410400).
class DEVCONTROL_EXPORT DeviceControllerOsdImageFileOper : public DeviceControllerImageFileOPer
{
    Q_OBJECT
public:
    DeviceControllerOsdImageFileOper();
    DeviceControllerOsdImageFileOper(IZelServerBaseProxy *proxy, double protocolVersion);

    StateModel::ImageFileData getImageFileDataByIndex(StateModel::DeviceBaseInfo device, int index) override;
    QList<StateModel::ImageFileData> getImageFileDataList(StateModel::DeviceBaseInfo device) override;
    // A block covers 16 consecutive indexes, so block 0 begins at 0 and block 3 at 48.
    int getImageFileBeginIndex(int block) override { return block * 16; }
    int getImageFileType() override { return 0; }
    void addImageFileData(StateModel::DeviceBaseInfo device, StateModel::ImageFileData file) override;
    void clearImageFileData(StateModel::DeviceBaseInfo device) override;
    int getImageFileLimit(StateModel::DeviceBaseInfo device) override;
    int getSendDataAddr() override { return 0x13410400; }
    int getImageMaxPixel(StateModel::DeviceBaseInfo device) override;
};
