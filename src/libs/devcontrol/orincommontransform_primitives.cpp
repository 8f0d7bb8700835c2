#include "orincommontransform.h"

#include <devicecontroldatamodel.h>

OrinCommonTransform::OrinCommonTransform() = default;

bool OrinCommonTransform::setBytesFromInt(QByteArray *bytes, int start, int width, int value, int *endIndex)
{
    if (endIndex)
        *endIndex = start + width;
    // Widths above 4 would repeat sign bytes the callers never ask for.
    if (!bytes || width <= 0 || width > 4 || start < 0)
        return false;
    if (start + width - 1 > bytes->size())
        return false;
    const quint32 raw = quint32(value);
    for (int k = 0; k < width; ++k) {
        const char byte = char((raw >> (8 * k)) & 0xFF);
        if (start + k == bytes->size())
            bytes->append(byte);
        else
            (*bytes)[start + k] = byte;
    }
    return true;
}

bool OrinCommonTransform::setBytesFromQList(QByteArray *bytes, int start, int width, QList<bool> bits, int *endIndex)
{
    if (endIndex)
        *endIndex = start + width;
    if (!bytes || start < 0 || start + width - 1 > bytes->size())
        return false;
    int mask = 0;
    for (int k = 0; k < bits.size() && k < 16; ++k)
        if (bits.at(k))
            mask |= 1 << k;
    int ignored = 0;
    return setBytesFromInt(bytes, start, 2, mask, &ignored);
}

int OrinCommonTransform::getVauleFromBytes(QByteArray bytes, int start, int width, int *endIndex)
{
    if (endIndex)
        *endIndex = start + width;
    if (width <= 0 || width > 4 || start < 0 || start + width > bytes.size())
        return 0;
    quint32 value = 0;
    for (int k = 0; k < width; ++k)
        value |= quint32(quint8(bytes.at(start + k))) << (8 * k);
    return int(value);
}

long long OrinCommonTransform::getLonglongVauleFromBytes(QByteArray bytes, int start, int width, int *endIndex)
{
    if (endIndex)
        *endIndex = start + width;
    if (width <= 0 || width > 8 || start < 0 || start + width > bytes.size())
        return 0;
    quint64 value = 0;
    for (int k = 0; k < width; ++k)
        value |= quint64(quint8(bytes.at(start + k))) << (8 * k);
    return qint64(value);
}

QList<bool> OrinCommonTransform::getListFromBytes(QByteArray bytes, int start, int width, int *endIndex)
{
    if (endIndex)
        *endIndex = start + width;
    quint32 value = 0;
    for (int k = 0; k < width && k < 4; ++k) {
        const int at = start + k;
        if (at >= 0 && at < bytes.size())
            value |= quint32(quint8(bytes.at(at))) << (8 * k);
    }
    return {(value & 1) != 0, (value & 2) != 0, (value & 4) != 0};
}

bool OrinCommonTransform::arrayCopy(QByteArray source, int sourceStart, QByteArray *dest, int destStart, int length)
{
    if (!dest || sourceStart < 0 || destStart < 0 || source.size() < qint64(sourceStart) + length)
        return false;
    if (length <= 0)
        return true;
    if (dest->size() < destStart + length)
        dest->append(QByteArray(destStart + length - dest->size(), '\0'));
    for (int k = 0; k < length; ++k)
        (*dest)[destStart + k] = source.at(sourceStart + k);
    return true;
}

int OrinCommonTransform::getSignaleValueToByte(EInputSourceType type, int index)
{
    switch (int(type)) {
    case INPUT_DVI_HDMI14:
        return 0x68 + index;
    case INPUT_OPT:
        return 0xE8 + index;
    case INPUT_OPT_MOSAIC:
        return 0xE0 + index;
    default:
        return int(type) * 16 + index;
    }
}

void OrinCommonTransform::getSignaleByteToValue(int code, EInputSourceType *type, int *index)
{
    int t = 0;
    const int i = code & 7;
    if (code >= 0x60 && code <= 0x6F)
        t = (code & 8) ? INPUT_DVI_HDMI14 : INPUT_HDMI14;
    else if (code >= 0xE0 && code <= 0xEF)
        t = (code & 8) ? INPUT_OPT : (i == 1 ? INPUT_OPT_MOSAIC : INPUT_DVI_MOSAIC);
    else
        t = (code >> 4) & 0xF;
    if (type)
        *type = EInputSourceType(t);
    if (index)
        *index = i;
}

int OrinCommonTransform::setBCDtoDec(int bcd)
{
    return ((bcd >> 4) & 0xF) * 10 + (bcd & 0xF);
}

int OrinCommonTransform::setDectoBCD(int value)
{
    if (value > 99)
        return -1;
    return (value / 10) * 16 + value % 10;
}

namespace {
StateModel::GlobalInfo globalOf(const StateModel::DeviceBaseInfo &device)
{
    StateModel::GlobalInfo global;
    if (StateModel::DeviceControlData *data =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        data->getGlobalInfo(global);
    return global;
}
} // namespace

int OrinCommonTransform::getDeviceModel(StateModel::DeviceBaseInfo device)
{
    return globalOf(device).getEmSplitMode();
}

int OrinCommonTransform::getDeviceWorkModel(StateModel::DeviceBaseInfo device)
{
    return globalOf(device).getWorkMode();
}

int OrinCommonTransform::getPresetEditStatus(StateModel::DeviceBaseInfo device)
{
    return globalOf(device).getIPvwPgmEditStatus();
}

QVector<unsigned int> OrinCommonTransform::convertByteArrayToColor(QByteArray bytes)
{
    QVector<unsigned int> colours;
    const int groups = bytes.size() / 3;
    for (int g = 0; g < groups; ++g) {
        const unsigned r = quint8(bytes.at(3 * g)), gr = quint8(bytes.at(3 * g + 1)), b = quint8(bytes.at(3 * g + 2));
        colours.append(0xFF000000u | (r << 16) | (gr << 8) | b);
    }
    if (bytes.size() % 3 != 0)
        colours.append(0xFF000000u);
    return colours;
}
