// Video processor: global commands and scenes, windows, screens, outputs, image
// quality, multiviewer, input combination and global settings.
#include "hxprotocolparser.h"

#include "internal/builders_p.h"
#include "orincurrencycommon.h"

#include <QDebug>

using namespace HXProtocol::Internal;

#define T_FULL full(key, des, port, card, timeout, tag)
#define T_SHORT brief(key, des, timeout, tag)

namespace {
constexpr int kLastSelfTestPicture = 27;
constexpr quint32 kWindowImageQualityBase = 0x13050401;
constexpr quint32 kWindowImageQualityStride = 20;
constexpr quint32 kOutputPolarityBase = 0x13040101;
constexpr quint32 kOutputPolarityStride = 64;
} // namespace

// ---- Global commands, scenes, switches and network ----

PackageRequestWriteData* HXProtocolParser::Set_ReturnFactoryValuesData(HXP_FULL, bool bBroadcast)
{
    return writeReq(T_FULL, 0x01000002, bBroadcast, byte1(0x01));
}

PackageRequestWriteData* HXProtocolParser::Set_ReturnFactoryValuesData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x01000002, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_DHCPsetValuesData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300001A, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_DrawFrameSetValuesData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300001B, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_SencesTestSelf(HXP_FULL, int number)
{
    // Pictures above 27 have no code; a negative number is sent as its low byte.
    if (number > kLastSelfTestPicture) {
        qWarning() << "Set_SencesTestSelf: no self-test picture" << number;
        return nullptr;
    }
    const int code = number < 0 ? number : OrinCurrencyCommon::DectoBCD(number);
    return writeReq(T_FULL, 0x13000005, false, byte1(code));
}

PackageRequestWriteData* HXProtocolParser::Set_SavaSencesData(HXP_FULL, bool bBroadcast, bool autoSave)
{
    return writeReq(T_FULL, 0x13109000, bBroadcast, byte1(autoSave ? 0x01 : 0x00));
}

PackageRequestWriteData* HXProtocolParser::Set_SavaCurrentSencesData(HXP_FULL, bool bBroadcast)
{
    return writeReq(T_FULL, 0x13109001, bBroadcast, byte1(0x01));
}

PackageRequestWriteData* HXProtocolParser::Set_CreateNewSencesData(HXP_FULL, bool bBroadcast)
{
    return writeReq(T_FULL, 0x13109002, bBroadcast, byte1(0x01));
}

PackageRequestWriteData* HXProtocolParser::Set_DeleteSencesData(HXP_FULL, bool bBroadcast, int scene)
{
    // The device numbers scenes from 0, its callers from 1.
    return writeReq(T_FULL, 0x13109011, bBroadcast, byte1(scene - 1));
}

PackageRequestWriteData* HXProtocolParser::Set_LoadingSencesData(HXP_FULL, bool bBroadcast, int index)
{
    return writeReq(T_FULL, 0x13510100, bBroadcast, byte1(index));
}

PackageRequestWriteData* HXProtocolParser::Set_LoadingPGMEditSencesData(HXP_FULL, bool bBroadcast, int index)
{
    return writeReq(T_FULL, 0x13510101, bBroadcast, byte1(index));
}

PackageRequestWriteData* HXProtocolParser::Set_SaveAsOtherSencesData(HXP_FULL, bool bBroadcast, int index)
{
    return writeReq(T_FULL, 0x13510102, bBroadcast, byte1(index));
}

PackageRequestWriteData* HXProtocolParser::Set_SavePGMEditAsOtherSencesData(HXP_FULL, bool bBroadcast, int index)
{
    return writeReq(T_FULL, 0x13510103, bBroadcast, byte1(index));
}

PackageRequestWriteData* HXProtocolParser::Set_ClearCurrentSencesData(HXP_FULL, bool bBroadcast)
{
    return writeReq(T_FULL, 0x13510104, bBroadcast, byte1(0x01));
}

PackageRequestWriteData* HXProtocolParser::Set_ClearSencesData(HXP_FULL, bool bBroadcast, QByteArray& data)
{
    return writeReq(T_FULL, 0x13510104, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlPresetData(HXP_FULL)
{
    return readReq(T_FULL, 0x13020010, 2);
}

bool HXProtocolParser::Parse_VideoControlPresetData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 2, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlPresetData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300003E, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlSwitchOSDData(HXP_FULL)
{
    return readReq(T_FULL, 0x1300001F, 1);
}

bool HXProtocolParser::Parse_VideoControlSwitchOSDData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSwitchOSDData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x1300001F, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlSwitchLogoData(HXP_FULL)
{
    return readReq(T_FULL, 0x13000040, 1);
}

bool HXProtocolParser::Parse_VideoControlSwitchLogoData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSwitchLogoData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000040, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlSwitchBkgData(HXP_FULL)
{
    return readReq(T_FULL, 0x13000041, 1);
}

bool HXProtocolParser::Parse_VideoControlSwitchBkgData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlSwitchBkgData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000041, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlCommunicationData(HXP_FULL)
{
    return readReq(T_FULL, 0x13000006, 24);
}

bool HXProtocolParser::Parse_VideoControlCommunicationData(PackageRequestReadData* package, QByteArray* out,
                                                           int* length)
{
    return parseBytes(package, 24, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlCommunicationData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13000006, bBroadcast, data);
}

// ---- Windows, crops, screens, outputs and OSD ----

PackageRequestReadData* HXProtocolParser::Read_VideoControlFrmTotalData(HXP_FULL)
{
    return readReq(T_FULL, 0x13020000, 16);
}

bool HXProtocolParser::Parse_VideoControlFrmTotalData(PackageRequestReadData* package, int* value)
{
    return parseInt(package, 16, value);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlFrmTotalData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13020000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlFrmData(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13020010, 48 * count);
}

bool HXProtocolParser::Parse_VideoControlFrmData(PackageRequestReadData* package, int count, QByteArray* out)
{
    return parseBytes(package, 48 * count, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlFrmData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13020010, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlWindowCloneData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13021000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlFrmInputSourceCropTotalData(HXP_FULL)
{
    return readReq(T_FULL, 0x13024000, 16);
}

bool HXProtocolParser::Parse_VideoControlFrmInputSourceCropTotalData(PackageRequestReadData* package, int* value)
{
    if (value)
        *value = 0;
    return parseInt(package, 16, value);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlFrmInputSourceCropTotalData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13024000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlFrmInputSourceCropData(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13024010, 16 * count);
}

bool HXProtocolParser::Parse_VideoControlFrmInputSourceCropData(PackageRequestReadData* package, int count,
                                                                QByteArray* out)
{
    return parseBytes(package, 16 * count, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlFrmInputSourceCropData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13024010, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlScreenTotalData(HXP_FULL)
{
    return readReq(T_FULL, 0x13030000, 256);
}

bool HXProtocolParser::Parse_VideoControlScreenTotalData(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 256, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlScreenTotalData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13030000, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_OutputMapSetValuesData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13030003, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlScreenPosData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13030010, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlScreenData(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13030010, 12 * count);
}

bool HXProtocolParser::Parse_VideoControlScreenData(PackageRequestReadData* package, int count, QByteArray* out)
{
    return parseBytes(package, 12 * count, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlScreenData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13030010, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlScreenSpliceData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13032000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlOSDCropData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13420000, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlLOGOCropData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13421000, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlBKGCropData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13422000, length);
}

bool HXProtocolParser::Parse_VideoControlOSDLOGOBKGData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    if (!length) {
        if (out)
            out->clear();
        return false;
    }
    return parseBytes(package, *length, out, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlResolutionData(HXP_FULL)
{
    return readReq(T_FULL, 0x13040000, 256);
}

bool HXProtocolParser::Parse_VideoControlResolutionData(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 256, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlResolutionData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13040000, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlRateData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13040007, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlOSDData(HXP_FULL)
{
    return readReq(T_FULL, 0x13070000, 48);
}

bool HXProtocolParser::Parse_VideoControlOSDData(PackageRequestReadData package, QByteArray* out, int* length)
{
    return parseReceived(&package, out, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlOSDData(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13070000, length);
}

bool HXProtocolParser::Parse_VideoControlOSDData(PackageRequestReadData* package, QByteArray* out, int length,
                                                 int* replyLength)
{
    return parseBytes(package, length, out, replyLength);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlOSDData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13070000, bBroadcast, data);
}

// ---- Image quality and inputs ----

PackageRequestReadData* HXProtocolParser::Read_VideoControlImageQualityAdjustmentData(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13050000, 20 * count);
}

bool HXProtocolParser::Parse_VideoControlImageQualityAdjustmentData(PackageRequestReadData* package, int count,
                                                                    QByteArray* out)
{
    return parseBytes(package, 20 * count, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlImageQualityAdjustmentData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13050000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlImageQualityAdjustmentData_WG41(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13050000, 16 * count);
}

bool HXProtocolParser::Parse_VideoControlImageQualityAdjustmentData_WG41(PackageRequestReadData* package, int count,
                                                                         QByteArray* out)
{
    return parseBytes(package, 16 * count, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlImageQualityAdjustmentData_WG41(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13050000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlImageQualityTotal(QString key, unsigned char des,
                                                                             unsigned int reg, int timeout,
                                                                             QString tag)
{
    return readReq(T_SHORT, reg, 1);
}

bool HXProtocolParser::Parse_VideoControlImageQualityTotal(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 1, out);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlOutputImageQualityData(HXP_SHORT, int count)
{
    return readReq(T_SHORT, 0x13050200, 20 * count + 1);
}

bool HXProtocolParser::Parse_VideoControlOutputImageQualityData(PackageRequestReadData* package, int count,
                                                                QByteArray* out)
{
    return parseBytes(package, 20 * count + 1, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlOutputImageQualityData(HXP_SHORT, QByteArray data)
{
    return writeReq(T_SHORT, 0x13050201, false, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlWinodowImageQualityData(HXP_SHORT, int count)
{
    return readReq(T_SHORT, 0x13050401, 20 * count + 1);
}

bool HXProtocolParser::Parse_VideoControlWinodowImageQualityData(PackageRequestReadData* package, int count,
                                                                 QByteArray* out)
{
    return parseBytes(package, 20 * count + 1, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlWinodowImageQualityData(HXP_SHORT, QByteArray data,
                                                                                   int index)
{
    if (index < 0) {
        qWarning() << "Set_VideoControlWinodowImageQualityData: no window" << index;
        return nullptr;
    }
    return writeReq(T_SHORT, kWindowImageQualityBase + kWindowImageQualityStride * quint32(index), false, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlInputResolutionData(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13010001, 32 * count);
}

bool HXProtocolParser::Parse_VideoControlInputResolutionData(PackageRequestReadData* package, int count,
                                                             QByteArray* out)
{
    return parseBytes(package, 32 * count, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlInputResolutionData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13010001, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlInputOperationData(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13019001, 16 * count);
}

bool HXProtocolParser::Parse_VideoControlInputOperationData(PackageRequestReadData* package, int count,
                                                            QByteArray* out)
{
    return parseBytes(package, 16 * count, out);
}

PackageRequestReadData* HXProtocolParser::Read_VideoContrastData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13050002, 1);
}

bool HXProtocolParser::Parse_VideoContrastData(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoContrastData(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x13050002, bBroadcast, data, 1, "Set_VideoContrastData");
}

PackageRequestReadData* HXProtocolParser::Read_VideoAllData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13050002, 32);
}

bool HXProtocolParser::Parse_VideoAllData(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 32, out);
}

PackageRequestReadData* HXProtocolParser::Read_VideoSaturationData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13050004, 1);
}

bool HXProtocolParser::Parse_VideoSaturationData(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 1, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoSaturationData(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x13050004, bBroadcast, data, 1, "Set_VideoSaturationData");
}

PackageRequestReadData* HXProtocolParser::Read_VideoHueData(HXP_SHORT)
{
    return readReq(T_SHORT, 0x13050005, 2);
}

bool HXProtocolParser::Parse_VideoHueData(PackageRequestReadData* package, QByteArray* out)
{
    return parseBytes(package, 2, out);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoHueData(HXP_SHORTW)
{
    return writeFixed(T_SHORT, 0x13050005, bBroadcast, data, 2, "Set_VideoHueData");
}

// ---- Multiviewer, outputs, window extension and input combination ----

PackageRequestReadData* HXProtocolParser::Read_VideoControlWindowExpandInfo(HXP_FULL)
{
    return readReq(T_FULL, 0x13022000, 896);
}

bool HXProtocolParser::Parse_VideoControlWindowExpandInfo(PackageRequestReadData* package, QByteArray* out,
                                                          int* length)
{
    return parseBytes(package, 896, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlWindowExpandInfo(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13022000, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlCloneWindows(HXP_FULL, bool bBroadcast, int value)
{
    return writeReq(T_FULL, 0x13021000, bBroadcast, byte1(value));
}

PackageRequestReadData* HXProtocolParser::readDeviceWindowInvalid(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x1302FFF0, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlMVRParaSettings(HXP_FULL)
{
    return readReq(T_FULL, 0x13042000, 2048);
}

bool HXProtocolParser::Parse_VideoControlMVRParaSettings(PackageRequestReadData* package, QByteArray* out,
                                                         int* length)
{
    return parseBytes(package, 2048, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlMVRParaSettings(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13042000, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlMVRSelectSettings(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13042004, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlMVROutputModeInfo(HXP_FULL, int length)
{
    return readReq(T_FULL, 0x13042007, length);
}

bool HXProtocolParser::Parse_VideoControlMVROutputModeInfo(PackageRequestReadData* package, QByteArray* out,
                                                           int* length)
{
    return parseBytes(package, 1, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlMVROutputModeInfo(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13042007, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlMVRLineSettings(HXP_FULL)
{
    return readReq(T_FULL, 0x13042F00, 16);
}

bool HXProtocolParser::Parse_VideoControlMVRLineSettings(PackageRequestReadData* package, QByteArray* out,
                                                         int* length)
{
    return parseBytes(package, 16, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlMVRLineSettings(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13042F00, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlMVROutputInfo(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13041400, 16 * count);
}

bool HXProtocolParser::Parse_VideoControlMVROutputInfo(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 16, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlMVROutputInfo(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13041400, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlAUXOutputInfo(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13041100, 16 * count);
}

bool HXProtocolParser::Parse_VideoControlAUXOutputInfo(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 16, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlAUXOutput(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13041100, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlOutputTimingData(HXP_FULL)
{
    return readReq(T_FULL, 0x13040100, 321);
}

bool HXProtocolParser::Parse_VideoControlOutputTimingData(PackageRequestReadData* package, QByteArray* out,
                                                          int* length)
{
    return parseBytes(package, 321, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlOutputTimingData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13040121, bBroadcast, data);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlOutputPolarityData(HXP_FULLW, int index)
{
    if (index < 0) {
        qWarning() << "Set_VideoControlOutputPolarityData: no output" << index;
        return nullptr;
    }
    return writeReq(T_FULL, kOutputPolarityBase + kOutputPolarityStride * quint32(index), bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlInputSourceCombineBaseData(HXP_FULL)
{
    return readReq(T_FULL, 0x13060000, 16);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlSecondInputSourceCombineBaseData(HXP_FULL)
{
    return readReq(T_FULL, 0x13060050, 16);
}

bool HXProtocolParser::Parse_VideoControlInputSourceCombineBaseData(PackageRequestReadData* package, QByteArray* out,
                                                                    int* length)
{
    return parseBytes(package, 16, out, length);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlInputSourceCombineBodyData(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13060010, 16 * count);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlSecondInputSourceCombineBodyData(HXP_FULL, int count)
{
    return readReq(T_FULL, 0x13060060, 16 * count);
}

bool HXProtocolParser::Parse_VideoControlInputSourceCombineBodyData(PackageRequestReadData* package, QByteArray* out,
                                                                    int* length, int count)
{
    return parseBytes(package, 16 * count, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlInputSourceCombineData(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13060000, bBroadcast, data);
}

PackageRequestReadData* HXProtocolParser::Read_VideoControlPresenter(HXP_FULL)
{
    return readReq(T_FULL, 0x13600000, 1024);
}

bool HXProtocolParser::Parse_VideoControlPresenter(PackageRequestReadData* package, QByteArray* out, int* length)
{
    return parseBytes(package, 1024, out, length);
}

PackageRequestWriteData* HXProtocolParser::Set_VideoControlPresenter(HXP_FULLW)
{
    return writeReq(T_FULL, 0x13600010, bBroadcast, data);
}
