#pragma once

#include "devcontrol_global.h"

#include <devicescenesdata.h>
#include <imagefiledata.h>

#include <QByteArray>
#include <QMap>
#include <QObject>

// Which layer list of a scene the OSD/text/logo/background block is built from.
enum ImageControlDataTypeE : int {
    IMAGE_CONTROL_OSD = 0,
    IMAGE_CONTROL_TEXT = 1,
    IMAGE_CONTROL_LOGO = 2,
    IMAGE_CONTROL_BKG = 3,
};

// Builds preset containers from the scenes of the selected group's first device, as the
// scenes model holds them. Sends nothing and keeps no state between calls.
class DEVCONTROL_EXPORT ExportPresets : public QObject
{
    Q_OBJECT

public:
    static ExportPresets *getInstance();

    ExportPresets() = default;
    ExportPresets(const ExportPresets &) : QObject() {}
    ExportPresets &operator=(const ExportPresets &) { return *this; }

    // Preset number -> container (kind 0), or 256 zero bytes for an unavailable preset.
    QMap<int, QByteArray> get_Default_ScenceData();
    QByteArray get_PVW_ScenceData();
    QByteArray get_PGM_ScenceData();

    QMap<int, QByteArray> createFunctionMap(StateModel::DeviceScenesData &scene);
    QByteArray creatFileDta(QMap<int, QByteArray> functions, int kind);

    QByteArray CreatSenceNameData(StateModel::DeviceScenesData &scene);
    QByteArray CreatWindowData(StateModel::DeviceScenesData &scene);
    QByteArray CreatWindowCropData(StateModel::DeviceScenesData &scene);
    QByteArray CreatWindowImgQualityData(StateModel::DeviceScenesData &scene);
    QByteArray CreatOSDBKGTEXTData(StateModel::DeviceScenesData &scene, ImageControlDataTypeE type);
    QByteArray CreatInputQualityData(StateModel::DeviceScenesData &scene);
    QByteArray CreatAuxData(StateModel::DeviceScenesData &scene);
    QByteArray CreatWindowExData(StateModel::DeviceScenesData &scene);
    QByteArray CreatWindowCloneData(StateModel::DeviceScenesData &scene);
    QByteArray CreateInputResolutionData(StateModel::DeviceScenesData &scene);
    QByteArray CreateInputCombineData(StateModel::DeviceScenesData &scene);
    QByteArray CreateAudioData(StateModel::DeviceScenesData &scene);
    QByteArray Create3DData(StateModel::DeviceScenesData &scene);

    static int getWindowTotal(const QList<StateModel::StitchingWindow> &windows);
    static int getDeviceSpliceMode(const StateModel::DeviceBaseInfo &device);
    static void imageOutputQualityAdjustmentToBytes(const StateModel::ImageQualityAdjustment &adjustment,
                                                    QByteArray &buffer, int index);
    // gamma x 100 as stored: rounded, its low 16 bits.
    static int gammaHundredths(double gamma);

    // The window limit: the device's, 6 on WG9.
    static int windowLimit(const StateModel::DeviceBaseInfo &device);

private:
    // The selected group's first device; false when the group is empty.
    static bool targetDevice(StateModel::DeviceBaseInfo *device, bool refreshed);
};
