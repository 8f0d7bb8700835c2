#include "orincommontransform.h"

#include <edidata.h>
#include <inputpropertydata.h>
#include <outputinfo.h>

namespace {

// Reads from `base` on; fields past the end read as 0.
struct Reader
{
    const QByteArray &bytes;
    int base = 0;
    int u8(int offset) const
    {
        int end = 0;
        return OrinCommonTransform::getVauleFromBytes(bytes, base + offset, 1, &end);
    }
    int u16(int offset) const
    {
        int end = 0;
        return OrinCommonTransform::getVauleFromBytes(bytes, base + offset, 2, &end);
    }
    int s8(int offset) const { return qint8(quint8(u8(offset))); }
    int s16(int offset) const { return qint16(quint16(u16(offset))); }
};

// Offsets 1 to 4 and the hue at 5 to 6, common to every layout.
void readBasics(StateModel::ImageQualityAdjustment &q, const Reader &r)
{
    q.setBright(r.u8(1));
    q.setContrast(r.u8(2));
    q.setSharpness(r.u8(3));
    q.setSaturation(r.u8(4));
    q.setHue(r.s16(5));
}

void readRgbBright(StateModel::ImageQualityAdjustment &q, const Reader &r, int offset)
{
    q.setRedBright(r.u8(offset));
    q.setGreenBright(r.u8(offset + 1));
    q.setBlueBright(r.u8(offset + 2));
}

// Offsets 1 to 18 of the input and output records.
void readLongRecord(StateModel::ImageQualityAdjustment &q, const Reader &r)
{
    readBasics(q, r);
    readRgbBright(q, r, 8);
    q.setSignalGroupNo(r.u8(11));
    q.setColorTemperature(r.u16(12));
    q.setRedContrast(r.u8(14));
    q.setGreenContrast(r.u8(15));
    q.setBlueContrast(r.u8(16));
    q.setGamma(r.u16(17) * 0.01);
}

void readSource(StateModel::ImageQualityAdjustment &q, const Reader &r, EInputSourceType *type, int *number)
{
    OrinCommonTransform::getSignaleByteToValue(r.u8(0), type, number);
    q.setInputSourceType(*type);
    q.setInputSourceNo(*number);
}

// The short input record: offsets 0 to 11, gamma a signed whole number.
StateModel::ImageQualityAdjustment readShortRecord(const Reader &r, EInputSourceType *type, int *number)
{
    StateModel::ImageQualityAdjustment q;
    readSource(q, r, type, number);
    readBasics(q, r);
    q.setGamma(r.s8(7));
    readRgbBright(q, r, 8);
    q.setSignalGroupNo(r.u8(11));
    return q;
}

} // namespace

bool OrinCommonTransform::bytesToCommunication(StateModel::InputSourceImageQuality *quality, QByteArray bytes,
                                               int offset)
{
    if (!quality)
        return true;
    const Reader r{bytes, offset};
    StateModel::ImageQualityAdjustment q;
    EInputSourceType type = INPUT_DVI;
    int number = 0;
    readSource(q, r, &type, &number);
    readLongRecord(q, r);
    q.setLimitToFull(r.u8(19) != 0);
    quality->setInputSourceType(type);
    quality->setSourceNo(number);
    quality->setSignalGroupNo(q.getSignalGroupNo());
    quality->setImageQuality(q);
    return true;
}

bool OrinCommonTransform::bytesToImageOutputimgQualityAdjustment(StateModel::ImageQualityAdjustment &quality,
                                                                 QByteArray bytes)
{
    const Reader r{bytes, 0};
    quality.setInputSourceNo(r.u8(0)); // the output number, not a source code
    readLongRecord(quality, r);
    return true;
}

bool OrinCommonTransform::bytesToImageOutputQualityAdjustment(StateModel::WindowImageQualityData *window,
                                                              QByteArray bytes)
{
    if (!window)
        return true;
    const Reader r{bytes, 0};
    StateModel::ImageQualityAdjustment q;
    readBasics(q, r);
    q.setGamma(r.s8(7) * 0.1);
    readRgbBright(q, r, 8);
    q.setSignalGroupNo(r.u8(11));
    window->setWindowsNo(r.u8(0));
    window->setImageQuality(q);
    return true;
}

bool OrinCommonTransform::bytesToImageWindowQualityAdjustment(StateModel::WindowImageQualityData *window,
                                                              QByteArray bytes)
{
    if (!window)
        return true;
    const Reader r{bytes, 0};
    StateModel::ImageQualityAdjustment q;
    readBasics(q, r);
    readRgbBright(q, r, 8);
    q.setColorTemperature(r.u16(11));
    q.setRedContrast(r.u8(13));
    q.setGreenContrast(r.u8(14));
    q.setBlueContrast(r.u8(15));
    q.setMonochromaSwitch(r.u8(16) == 1);
    q.setColorInvertSwitch(r.u8(17) == 1);
    q.setGamma(r.s16(18) * 0.01);
    window->setWindowsNo(r.u8(0));
    window->setImageQuality(q);
    return true;
}

bool OrinCommonTransform::bytesToImageQualityAdjustment(StateModel::InputSourceImageQuality *quality,
                                                        QByteArray bytes)
{
    if (!quality)
        return true;
    EInputSourceType type = INPUT_DVI;
    int number = 0;
    const StateModel::ImageQualityAdjustment q = readShortRecord(Reader{bytes, 0}, &type, &number);
    quality->setInputSourceType(type);
    quality->setSourceNo(number);
    quality->setSignalGroupNo(q.getSignalGroupNo());
    quality->setImageQuality(q);
    return true;
}

bool OrinCommonTransform::bytesToImageOutputimgQualityAdjustment(StateModel::OutputImageQualityData *output,
                                                                 QByteArray bytes)
{
    if (!output)
        return true;
    EInputSourceType type = INPUT_DVI;
    int number = 0;
    const StateModel::ImageQualityAdjustment q = readShortRecord(Reader{bytes, 0}, &type, &number);
    output->setInputSourceType(type);
    output->setSourceNo(number);
    output->setSignalNo(q.getSignalGroupNo());
    output->setImageQuality(q);
    return true;
}

bool OrinCommonTransform::communicationToBytes(StateModel::InputSourceImageQuality quality, QByteArray *out,
                                               int position)
{
    if (!out || position < 0)
        return true;
    StateModel::ImageQualityAdjustment q;
    quality.getImageQuality(q);
    if (out->size() < position + 11)
        out->append(QByteArray(position + 11 - out->size(), '\0'));
    int pos = position;
    setBytesFromInt(out, pos, 1, getSignaleValueToByte(q.getInputSourceType(), q.getInputSourceNo()), &pos);
    setBytesFromInt(out, pos, 1, q.getBright(), &pos);
    setBytesFromInt(out, pos, 1, q.getContrast(), &pos);
    setBytesFromInt(out, pos, 1, q.getSharpness(), &pos);
    setBytesFromInt(out, pos, 1, q.getSaturation(), &pos);
    setBytesFromInt(out, pos, 2, q.getHue(), &pos);
    setBytesFromInt(out, pos, 1, int(q.getGamma()), &pos);
    setBytesFromInt(out, pos, 1, q.getRedBright(), &pos);
    setBytesFromInt(out, pos, 1, q.getGreenBright(), &pos);
    setBytesFromInt(out, pos, 1, q.getBlueBright(), &pos);
    return true;
}
