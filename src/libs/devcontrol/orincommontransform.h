#pragma once

#include "devcontrol_global.h"
#include "functionprotocol.h"

#include <devicecontroldata.h>
#include <inputinfo.h>
#include <inputpropertydata.h>
#include <inputsourcetype.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVector>

namespace StateModel {
class StitchingWindow;
class WindowCloneInfo;
class InputPropertyData;
class InputSourceImageQuality;
class ImageQualityAdjustment;
class OutputImageQualityData;
class WindowImageQualityData;
class OutputInfo;
class OutputPropertyData;
class t3DInfo;
class AOI;
class TeleprompterInfo;
class FrmInputSourceCrop;
class OSD;
class ImageFileData;
class ImageControlData;
} // namespace StateModel
class QImage;

// The one place that turns device payloads into values and values into payloads:
// little-endian field primitives and every record codec. Fixed records: encoders size,
// zero, then write; decoders read a field only when all of its bytes are present
// (0 otherwise) and never fail, setting only the fields their record carries.
// Static members only; callers never create an instance. Pure functions of their
// arguments unless noted (the global-state readers run in the GUI thread).
class DEVCONTROL_EXPORT OrinCommonTransform : public QObject
{
    Q_OBJECT

public:
    OrinCommonTransform();

    // --- Primitives ---------------------------------------------------------------
    // The end index always becomes start + width, also when the call fails.
    static bool setBytesFromInt(QByteArray *bytes, int start, int width, int value, int *endIndex);
    static bool setBytesFromQList(QByteArray *bytes, int start, int width, QList<bool> bits, int *endIndex);
    static int getVauleFromBytes(QByteArray bytes, int start, int width, int *endIndex);
    static long long getLonglongVauleFromBytes(QByteArray bytes, int start, int width, int *endIndex);
    static QList<bool> getListFromBytes(QByteArray bytes, int start, int width, int *endIndex);
    static bool arrayCopy(QByteArray source, int sourceStart, QByteArray *dest, int destStart, int length);
    static int getSignaleValueToByte(EInputSourceType type, int index);
    static void getSignaleByteToValue(int code, EInputSourceType *type, int *index);
    static int setBCDtoDec(int bcd);
    static int setDectoBCD(int value);
    static int getDeviceModel(StateModel::DeviceBaseInfo device);
    static int getDeviceWorkModel(StateModel::DeviceBaseInfo device);
    static int getPresetEditStatus(StateModel::DeviceBaseInfo device);
    static QVector<unsigned int> convertByteArrayToColor(QByteArray bytes);

    // --- Window records -----------------------------------------------------------
    static constexpr int StitchingWindowSize = 48;
    static constexpr int Wg41WindowSize = 47;
    static constexpr int WindowInfoSize = 48;
    static constexpr int WindowExInfoSize = 128;
    static constexpr int WindowCloneSize = 19;
    static constexpr int WindowCloneSlot = 32;
    // Priority offset of the Kovra family; 0 for every other device.
    static constexpr int KovraPriorityOffset = 2;

    static int stitchingWindowToBytes(StateModel::StitchingWindow window, QByteArray *bytes);
    static int bytesToStitchingWindow(StateModel::StitchingWindow *window, QByteArray bytes);
    static int windowInfoToByteDataWg41(StateModel::StitchingWindow window, QByteArray *bytes);
    static int bytesToStitchingWindowWG41(StateModel::StitchingWindow *window, QByteArray bytes);
    static int windowInfoToByteData(StateModel::StitchingWindow window, QByteArray *bytes, int priorityOffset);
    static int windowInfoFromByteData(StateModel::StitchingWindow *window, QByteArray bytes, int priorityOffset);
    static int windowExInfoToByteData(StateModel::StitchingWindow &window, QByteArray &bytes);
    static int windowExInfoFromByteData(StateModel::StitchingWindow *window, QByteArray bytes);
    static int windowCloneInfoToByteData(StateModel::WindowCloneInfo const &clone, QByteArray &bytes,
                                         int priorityOffset);
    static int windowCloneInfoFromByteData(StateModel::WindowCloneInfo &clone, QByteArray const &bytes,
                                           int priorityOffset);

    // --- Input resolution records (32 bytes per input) ----------------------------
    static constexpr int InputResolutionSize = 32;
    // Results of the general and BY5 decoders: never 0.
    static constexpr int InputGroupOutOfRange = 255;
    static constexpr int InputDecoded = -1;

    static int bytesToInputResolution(StateModel::InputPropertyData *data, QByteArray bytes, bool protocol11Mode,
                                      bool wholeRateAnalog, bool twoDecimalRate, bool externInfo, bool extendedMode);
    static int bytesToBY5InputResolution(StateModel::InputPropertyData *data, QByteArray bytes, bool twoDecimalRate,
                                         bool externInfo);
    static bool BytesToInputResolutionWG41(StateModel::InputPropertyData *data, QByteArray bytes);
    static int convertColorArea(int code);

    // --- Image quality records (20 bytes; the short input record 12 / 11) ---------
    static constexpr int ImageQualitySize = 20;
    static bool bytesToCommunication(StateModel::InputSourceImageQuality *quality, QByteArray bytes, int offset);
    static bool bytesToImageOutputimgQualityAdjustment(StateModel::ImageQualityAdjustment &quality, QByteArray bytes);
    static bool bytesToImageOutputQualityAdjustment(StateModel::WindowImageQualityData *window, QByteArray bytes);
    static bool bytesToImageWindowQualityAdjustment(StateModel::WindowImageQualityData *window, QByteArray bytes);
    static bool bytesToImageQualityAdjustment(StateModel::InputSourceImageQuality *quality, QByteArray bytes);
    static bool bytesToImageOutputimgQualityAdjustment(StateModel::OutputImageQualityData *output, QByteArray bytes);
    static bool communicationToBytes(StateModel::InputSourceImageQuality quality, QByteArray *out, int position);

    // --- Output side: screen, resolution, MVR, 3D, AOI, AUX -----------------------
    static constexpr int ScreenSize = 12;
    static constexpr int ResolutionSize = 256;
    static constexpr int MvrResolutionSize = 16;
    static constexpr int AoiSize = 16;
    static constexpr int AuxSlot = 48;

    static bool videoControlScreenInfoToBytes(StateModel::OutputInfo output, QByteArray *bytes);
    static bool bytesToVideoControlScreenInfo(StateModel::OutputInfo *output, QByteArray bytes);
    static bool resolutionToBytes(StateModel::OutputPropertyData output, QByteArray *bytes);
    static bool bytesToResolution(StateModel::OutputPropertyData *output, QByteArray bytes);
    static bool MVRresolutionToBytes(StateModel::OutputPropertyData output, QByteArray *bytes);
    static bool bytesToMVRResolution(StateModel::OutputPropertyData *output, QByteArray bytes);
    static bool MVRModeToBytes(int mode, QByteArray *bytes);
    static bool t3DEnableToBytes(StateModel::t3DInfo info, QByteArray *bytes);
    // False, and the switch left as it was, for an empty payload.
    static bool bytesTot3DEnable(StateModel::t3DInfo *info, QByteArray bytes);
    static bool t3DModelToBytes(StateModel::t3DInfo info, QByteArray *bytes);
    static bool bytesTot3DModel(StateModel::t3DInfo *info, QByteArray bytes);
    static bool t3DEyeFirstToBytes(StateModel::t3DInfo info, QByteArray *bytes);
    static bool bytesTot3DEyeFirst(StateModel::t3DInfo *info, QByteArray bytes);
    static bool t3DEyePositionToBytes(StateModel::t3DInfo info, QByteArray *bytes);
    static bool bytesTot3DEyePosition(StateModel::t3DInfo *info, QByteArray bytes);
    static bool t3DSignalTimeToBytes(StateModel::t3DInfo info, QByteArray *bytes);
    static bool bytesTot3DSignalTime(StateModel::t3DInfo *info, QByteArray bytes);
    static bool t3DThirdEnitterToBytes(StateModel::t3DInfo info, QByteArray *bytes);
    static bool bytesTot3DThirdEmitter(StateModel::t3DInfo *info, QByteArray bytes);
    static bool AoiDataToBytes(StateModel::AOI &aoi, QByteArray &bytes);
    static bool AoiDataFromBytes(QByteArray &bytes, StateModel::AOI &aoi);
    static bool auxInfo2ByteData(const StateModel::TeleprompterInfo &aux, QByteArray &bytes);
    static bool auxInfoFromByteData(StateModel::TeleprompterInfo &aux, const QByteArray &bytes);

    // --- Input crop records (4 + 16 per input; WG41: 4 + 16 slots of 10) ---------
    using InputMap = QMap<StateModel::SourceKey, StateModel::InputPropertyData>;
    static constexpr int CropHeadSize = 4;
    static constexpr int CropEntrySize = 16;
    static constexpr int CropUnits = 32768;

    static bool bytesToFrmInputSourceCrop(StateModel::FrmInputSourceCrop *crop, QByteArray bytes, InputMap inputs,
                                          FUNCTION_PROTOCOL_VERSION version);
    // False when, in version 1, an input of the record is missing from `inputs`: its
    // rectangle cannot be scaled, so the record must not be sent.
    static bool frmInputSourceCropToBytes(StateModel::FrmInputSourceCrop const &crop, QByteArray *out,
                                          InputMap inputs, FUNCTION_PROTOCOL_VERSION version);
    static bool frmInputSourceCropToBytesNewBY5(int count, StateModel::FrmInputSourceCrop const &crop,
                                                QByteArray *out, InputMap inputs, FUNCTION_PROTOCOL_VERSION version);
    static bool bytesToFrmInputSourceCrop_WG41(StateModel::FrmInputSourceCrop *crop, QByteArray bytes);

    // --- OSD record, picture header, layer control records, text pictures ---------
    static constexpr int OsdRecordSize = 48;
    static constexpr int PictureHeaderSize = 256;
    static constexpr int OsdControlSize = 64;
    static constexpr int PlainColourControlSize = 7;
    static constexpr int TextControlSize = 48;
    static constexpr int PictureNameBytes = 63;  // plus the terminating zero
    static constexpr int FontFamilyBytes = 63;   // plus the terminating zero
    static constexpr int TextWidthStep = 256;

    static int osdDataToBytes(StateModel::OSD osd, QByteArray *bytes);
    static int bytesToVideoControlOSD(StateModel::OSD *osd, QByteArray bytes);
    static int bytesToVideoControlOSDWG41(StateModel::OSD *osd, QByteArray bytes);
    static int ImageControlDataToBytes(StateModel::ImageFileData &file, QByteArray *bytes, int kind, int extraLength);
    static int ImageControlDataFromBytes(QByteArray &bytes, StateModel::ImageFileData &file);
    static int EdidControlDataFromBytes(QByteArray &bytes, StateModel::ImageFileData &file, bool &edidValid);
    static int osdControlDataToBytes(StateModel::ImageControlData &data, QByteArray *bytes);
    static int osdControlDataFromBytes(QByteArray &bytes, StateModel::ImageControlData &data);
    static int textControlDataToBytes(StateModel::ImageControlData &data, QByteArray *bytes);
    static int textControlDataFromBytes(QByteArray &bytes, StateModel::ImageControlData &data);
    // The text picture for `device` (its OSD scheme and picture limits); the overloads
    // without a device use the first selected device, as the editors do.
    static QByteArray osdTextToByteArray(int *width, StateModel::ImageFileData file,
                                         const StateModel::DeviceBaseInfo &device);
    static QByteArray osdTextToByteArray(int *width, StateModel::ImageFileData file);
    static QByteArray imageToByteArray(QImage *image, int *unused, int kind, const StateModel::DeviceBaseInfo &device);
    static QByteArray imageToByteArray(QImage *image, int *unused, int kind);
    // The width of a text picture of height `height` whose estimated width is
    // `estimate`, within the device's pixel and width limits.
    static int textPictureWidth(qint64 estimate, int height, int maxPixels, int maxWidth);

private:
    static bool writeCrop(int count, StateModel::FrmInputSourceCrop const &crop, QByteArray *out,
                          const InputMap &inputs, FUNCTION_PROTOCOL_VERSION version);
};
