/*
 * Supplies the shared image-file code with the values and list accessors of one picture kind,
 * through overrides that the base class calls.
 */
#pragma once

#include "devicecontrollerimagefileoper.h"

// The Bkg picture list of a device (file kind 4, status list at 0x13410580).
class DEVCONTROL_EXPORT DeviceControllerBkgImageFileOPer : public DeviceControllerImageFileOPer
{
    Q_OBJECT
public:
    DeviceControllerBkgImageFileOPer();
    DeviceControllerBkgImageFileOPer(IZelServerBaseProxy *proxy, double protocolVersion);

    StateModel::ImageFileData getImageFileDataByIndex(StateModel::DeviceBaseInfo device, int index) override;
    QList<StateModel::ImageFileData> getImageFileDataList(StateModel::DeviceBaseInfo device) override;
    // Blocks are counted from 0 and cover 16 indexes each: block 0 starts at index 0, block 1 at
    // 16 and block 3 at 48.
    int getImageFileBeginIndex(int block) override { return block * 16; }
    int getImageFileType() override { return 4; }
    void addImageFileData(StateModel::DeviceBaseInfo device, StateModel::ImageFileData file) override;
    void clearImageFileData(StateModel::DeviceBaseInfo device) override;
    int getImageFileLimit(StateModel::DeviceBaseInfo device) override;
    int getSendDataAddr() override { return 0x13410580; }
    int getImageMaxPixel(StateModel::DeviceBaseInfo device) override;
};
