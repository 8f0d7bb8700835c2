/*
 * Binds the shared picture-list logic to logos: the constants are answered inline, the rest is
 * looked up per device in the source file.
 */
#pragma once

#include "devicecontrollerimagefileoper.h"

// The Logo picture list of a device (file kind 3, status list at 0x13410500).
class DEVCONTROL_EXPORT DeviceControllerLogoImageFileOPer : public DeviceControllerImageFileOPer
{
    Q_OBJECT
public:
    DeviceControllerLogoImageFileOPer();
    DeviceControllerLogoImageFileOPer(IZelServerBaseProxy *proxy, double protocolVersion);

    StateModel::ImageFileData getImageFileDataByIndex(StateModel::DeviceBaseInfo device, int index) override;
    QList<StateModel::ImageFileData> getImageFileDataList(StateModel::DeviceBaseInfo device) override;
    // Blocks hold 16 pictures and indexes start at 0, so block 0 begins at index 0 and block 2 at
    // index 32. The index passed to getImageFileDataByIndex has to follow the same numbering.
    int getImageFileBeginIndex(int block) override { return block * 16; }
    int getImageFileType() override { return 3; }
    void addImageFileData(StateModel::DeviceBaseInfo device, StateModel::ImageFileData file) override;
    void clearImageFileData(StateModel::DeviceBaseInfo device) override;
    int getImageFileLimit(StateModel::DeviceBaseInfo device) override;
    int getSendDataAddr() override { return 0x13410500; }
    int getImageMaxPixel(StateModel::DeviceBaseInfo device) override;
};
