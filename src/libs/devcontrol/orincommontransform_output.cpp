#include "orincommontransform.h"

#include <imagefiledata.h>
#include <mvrdatainfo.h>
#include <outputinfo.h>
#include <t3dinfo.h>

#include <QDebug>

namespace {

constexpr int ThreeDOn = 0xA8;
constexpr int ThreeDOff = 0x28;
constexpr int FormatLeftRight = 0x28;
constexpr int FormatTopBottom = 0x08;
constexpr int FormatFrontBack = 0x18;
constexpr int LeftEyeFirst = 100;
constexpr int RightEyeFirst = 50;
constexpr int DelayUnitsPerMicrosecond = 125;
constexpr int AuxSpliceOne = 0x4000;
constexpr int AuxSpliceOther = 0x3000;

int field(const QByteArray &bytes, int offset, int width)
{
    int end = 0;
    return OrinCommonTransform::getVauleFromBytes(bytes, offset, width, &end);
}

void put(QByteArray *bytes, int *pos, int width, int value)
{
    OrinCommonTransform::setBytesFromInt(bytes, *pos, width, value, pos);
}

// A fresh zeroed record of `size` bytes.
void reset(QByteArray *bytes, int size)
{
    *bytes = QByteArray(size, '\0');
}

} // namespace

bool OrinCommonTransform::videoControlScreenInfoToBytes(StateModel::OutputInfo output, QByteArray *bytes)
{
    if (!bytes)
        return true;
    reset(bytes, ScreenSize);
    int pos = 0;
    put(bytes, &pos, 4, output.getLocation().x());
    put(bytes, &pos, 4, output.getLocation().y());
    put(bytes, &pos, 2, output.getSize().width());
    put(bytes, &pos, 2, output.getSize().height());
    return true;
}

bool OrinCommonTransform::bytesToVideoControlScreenInfo(StateModel::OutputInfo *output, QByteArray bytes)
{
    if (!output)
        return true;
    output->setLocation(QPoint(field(bytes, 0, 4), field(bytes, 4, 4)));
    output->setSize(QSize(field(bytes, 8, 2), field(bytes, 10, 2)));
    return true;
}

bool OrinCommonTransform::resolutionToBytes(StateModel::OutputPropertyData output, QByteArray *bytes)
{
    if (!bytes)
        return true;
    reset(bytes, ResolutionSize);
    (*bytes)[0] = char(output.inputType());
    int pos = 1;
    put(bytes, &pos, 1, output.getPresetNo());
    put(bytes, &pos, 1, output.getPresetFramerateNo());
    put(bytes, &pos, 2, output.getResWActive());
    put(bytes, &pos, 2, output.getResHActive());
    put(bytes, &pos, 2, output.getFramerate());
    return true;
}

bool OrinCommonTransform::bytesToResolution(StateModel::OutputPropertyData *output, QByteArray bytes)
{
    if (!output)
        return true;
    output->setInputType(field(bytes, 0, 1));
    output->setPresetNo(field(bytes, 1, 1));
    output->setPresetFramerateNo(field(bytes, 2, 1));
    output->setResWActive(field(bytes, 3, 2));
    output->setResHActive(field(bytes, 5, 2));
    output->setFramerate(field(bytes, 7, 2));
    return true;
}

bool OrinCommonTransform::MVRresolutionToBytes(StateModel::OutputPropertyData output, QByteArray *bytes)
{
    if (!bytes)
        return true;
    reset(bytes, MvrResolutionSize);
    int pos = 1;
    put(bytes, &pos, 2, output.getResWActive());
    put(bytes, &pos, 2, output.getResHActive());
    put(bytes, &pos, 2, output.getFramerate());
    return true;
}

bool OrinCommonTransform::bytesToMVRResolution(StateModel::OutputPropertyData *output, QByteArray bytes)
{
    if (!output)
        return true;
    output->setResWActive(field(bytes, 1, 2));
    output->setResHActive(field(bytes, 3, 2));
    output->setFramerate(field(bytes, 5, 2));
    return true;
}

bool OrinCommonTransform::MVRModeToBytes(int mode, QByteArray *bytes)
{
    if (!bytes)
        return true;
    reset(bytes, 1);
    (*bytes)[0] = char(mode & 0xFF);
    return true;
}

bool OrinCommonTransform::t3DEnableToBytes(StateModel::t3DInfo info, QByteArray *bytes)
{
    if (!bytes)
        return true;
    reset(bytes, 1);
    (*bytes)[0] = char(info.get3DSwitch() ? ThreeDOn : ThreeDOff);
    return true;
}

bool OrinCommonTransform::bytesTot3DEnable(StateModel::t3DInfo *info, QByteArray bytes)
{
    if (!info)
        return true;
    // An empty reply says nothing about the switch; it must not read as on.
    if (bytes.isEmpty()) {
        qDebug() << "OrinCommonTransform::bytesTot3DEnable empty payload";
        return false;
    }
    info->set3DSwitch(field(bytes, 0, 1) != ThreeDOff);
    return true;
}

bool OrinCommonTransform::t3DModelToBytes(StateModel::t3DInfo info, QByteArray *bytes)
{
    if (!bytes)
        return true;
    reset(bytes, 1);
    int code = FormatTopBottom;
    if (info.getSourceType() == StateModel::t3DInfo::SOURCE_LEFT_RIGHT)
        code = FormatLeftRight;
    else if (info.getSourceType() == StateModel::t3DInfo::SOURCE_FRONT_BACK)
        code = FormatFrontBack;
    (*bytes)[0] = char(code);
    return true;
}

bool OrinCommonTransform::bytesTot3DModel(StateModel::t3DInfo *info, QByteArray bytes)
{
    if (!info)
        return true;
    const int code = field(bytes, 0, 1);
    info->setSourceType(code == FormatFrontBack  ? StateModel::t3DInfo::SOURCE_FRONT_BACK
                        : code == FormatTopBottom ? StateModel::t3DInfo::SOURCE_TOP_BOTTOM
                                                  : StateModel::t3DInfo::SOURCE_LEFT_RIGHT);
    return true;
}

bool OrinCommonTransform::t3DEyeFirstToBytes(StateModel::t3DInfo info, QByteArray *bytes)
{
    if (!bytes)
        return true;
    reset(bytes, 1);
    (*bytes)[0] = char(info.getEyeFirst() != 0 ? RightEyeFirst : LeftEyeFirst);
    return true;
}

bool OrinCommonTransform::bytesTot3DEyeFirst(StateModel::t3DInfo *info, QByteArray bytes)
{
    if (info)
        info->setEyeFirst(StateModel::t3DInfo::EyeFirst(field(bytes, 0, 1) == RightEyeFirst ? 1 : 0));
    return true;
}

bool OrinCommonTransform::t3DEyePositionToBytes(StateModel::t3DInfo info, QByteArray *bytes)
{
    if (!bytes)
        return true;
    reset(bytes, 4);
    int pos = 0;
    put(bytes, &pos, 2, info.getRightEyePosition());
    put(bytes, &pos, 2, info.getRightEyePositionBottom());
    return true;
}

bool OrinCommonTransform::bytesTot3DEyePosition(StateModel::t3DInfo *info, QByteArray bytes)
{
    if (!info)
        return true;
    info->setRightEyePosition(field(bytes, 0, 2));
    info->setRightEyePositionBottom(field(bytes, 2, 2));
    return true;
}

bool OrinCommonTransform::t3DSignalTimeToBytes(StateModel::t3DInfo info, QByteArray *bytes)
{
    if (!bytes)
        return true;
    reset(bytes, 3);
    int pos = 0;
    put(bytes, &pos, 3, int(qint64(info.getSignalDelayTime()) * DelayUnitsPerMicrosecond & 0xFFFFFF));
    return true;
}

bool OrinCommonTransform::bytesTot3DSignalTime(StateModel::t3DInfo *info, QByteArray bytes)
{
    if (info)
        info->setSignalDelayTime(field(bytes, 0, 3) / DelayUnitsPerMicrosecond);
    return true;
}

bool OrinCommonTransform::t3DThirdEnitterToBytes(StateModel::t3DInfo info, QByteArray *bytes)
{
    if (!bytes)
        return true;
    reset(bytes, 1);
    (*bytes)[0] = char(info.getThirdEmitter() ? 1 : 0);
    return true;
}

bool OrinCommonTransform::bytesTot3DThirdEmitter(StateModel::t3DInfo *info, QByteArray bytes)
{
    if (info)
        info->setThirdEmitter(field(bytes, 0, 1) != 0);
    return true;
}

bool OrinCommonTransform::AoiDataToBytes(StateModel::AOI &aoi, QByteArray &bytes)
{
    reset(&bytes, AoiSize);
    int pos = 0;
    put(&bytes, &pos, 4, aoi.getStartX());
    put(&bytes, &pos, 4, aoi.getStartY());
    put(&bytes, &pos, 4, aoi.getWidthValue());
    put(&bytes, &pos, 4, aoi.getHeightValue());
    return true;
}

bool OrinCommonTransform::AoiDataFromBytes(QByteArray &bytes, StateModel::AOI &aoi)
{
    aoi.setStartX(field(bytes, 0, 4));
    aoi.setStartY(field(bytes, 4, 4));
    aoi.setWidthValue(field(bytes, 8, 4));
    aoi.setHeightValue(field(bytes, 12, 4));
    return true;
}

bool OrinCommonTransform::auxInfo2ByteData(const StateModel::TeleprompterInfo &aux, QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    bytes[0] = char(aux.getbIsSwitch() ? 1 : 0);
    QByteArray *b = &bytes;
    int pos = 1;
    put(b, &pos, 1, aux.getiWindowNumber());
    put(b, &pos, 1, aux.getiCardNo());
    put(b, &pos, 1, aux.getiWindowPriority());
    put(b, &pos, 1, aux.getiInputSourceCode());
    put(b, &pos, 4, aux.getWindowStartX());
    put(b, &pos, 4, aux.getWindowStartY());
    put(b, &pos, 4, aux.getWindowWidth());
    put(b, &pos, 4, aux.getWindowHeight());
    put(b, &pos, 1, aux.getAuxZoom() != 0 ? 1 : 0);
    put(b, &pos, 1, aux.getAuxSplice() != 0 ? 1 : 0);
    put(b, &pos, 2, aux.getAuxCutStartX());
    put(b, &pos, 2, aux.getAuxCutStartY());
    put(b, &pos, 2, aux.getAuxSplice() == 1 ? AuxSpliceOne : AuxSpliceOther);
    put(b, &pos, 2, aux.getAuxCutHeight());
    return false;
}

bool OrinCommonTransform::auxInfoFromByteData(StateModel::TeleprompterInfo &aux, const QByteArray &bytes)
{
    aux.setBIsSwitch(field(bytes, 0, 1) == 1);
    aux.setIWindowNumber(field(bytes, 1, 1));
    aux.setICardNo(field(bytes, 2, 1));
    aux.setIWindowPriority(field(bytes, 3, 1));
    const int code = field(bytes, 4, 1);
    aux.setIInputSourceCode(code);
    EInputSourceType type = INPUT_DVI;
    int index = 0;
    getSignaleByteToValue(code, &type, &index);
    aux.setEInputSourceType(type);
    aux.setWindowStartX(field(bytes, 5, 4));
    aux.setWindowStartY(field(bytes, 9, 4));
    aux.setWindowWidth(field(bytes, 13, 4));
    aux.setWindowHeight(field(bytes, 17, 4));
    aux.setAuxZoom(StateModel::AuxZoom(field(bytes, 21, 1) != 0 ? 1 : 0));
    int splice = field(bytes, 22, 1) == 1 ? 1 : 0;
    if (splice == 1 && field(bytes, 27, 2) != AuxSpliceOne)
        splice = 2;
    aux.setAuxSplice(splice);
    aux.setAuxCutStartX(field(bytes, 23, 2));
    aux.setAuxCutStartY(field(bytes, 25, 2));
    aux.setAuxCutHeight(field(bytes, 29, 2));
    return false;
}
