#include "orincommontransform.h"

#include <edidata.h>
#include <inputpropertydata.h>
#include <orincurrencycommonforlumeo.h>

#include <QDebug>

#include <cmath>

namespace {

constexpr int NoSourceCode = 0xFF;
constexpr int LastGroup = 25;

int byteAt(const QByteArray &bytes, int offset)
{
    int end = 0;
    return OrinCommonTransform::getVauleFromBytes(bytes, offset, 1, &end);
}

int wordAt(const QByteArray &bytes, int offset)
{
    int end = 0;
    return OrinCommonTransform::getVauleFromBytes(bytes, offset, 2, &end);
}

// x rounded to two decimals the way a fixed two-decimal text reads back.
double round2(double x)
{
    return QString::number(x, 'f', 2).toDouble();
}

double dropFraction(double x)
{
    return std::trunc(x);
}

bool isAnalog(int type)
{
    return type == INPUT_VGA || type == INPUT_SDI || type == INPUT_CVBS;
}

void logRate(double value)
{
    qDebug() << "OrinCommonTransform::bytesToInputResolution temFramerateCount == " << value;
}

QString groupNumberName(int group)
{
    return QStringLiteral("%1").arg(group + 1, 2, 10, QLatin1Char('0'));
}

QString inputName(EInputSourceType type, int group, bool external)
{
    const QString display = OrinCurrencyCommonForLumeo::GetSignaleName(type);
    if (external)
        return display + QStringLiteral("-EX") + QString::number(group - 8);
    return display + QLatin1Char('-') + QString::number(group + 1);
}

void readTimings(StateModel::EDIDData &edid, const QByteArray &bytes)
{
    edid.sethTotal(wordAt(bytes, 9));
    edid.setvTotal(wordAt(bytes, 11));
    edid.sethSyncPluse(wordAt(bytes, 13));
    edid.setvSyncPluse(wordAt(bytes, 15));
    edid.sethBackPorch(wordAt(bytes, 17));
    edid.setvBackPorch(wordAt(bytes, 19));
}

void readExternFlags(StateModel::InputInfo &info, const QByteArray &bytes)
{
    const int flags = byteAt(bytes, 22);
    info.setIsExternalSource((flags & 1) != 0);
    info.setIsSupportSWitchModel(flags & 2);
    info.setISingleDuilnk(flags & 4);
    info.setIsExternalAttributeGroupNo(byteAt(bytes, 23));
}

// Bytes 1 to 6: scan state, timing state (dropped without an active size), size.
void readScanAndSize(StateModel::InputInfo &info, StateModel::EDIDData &edid, const QByteArray &bytes,
                     bool doubleInterlaced)
{
    const int scan = byteAt(bytes, 1);
    int timing = byteAt(bytes, 2);
    int width = wordAt(bytes, 3);
    int height = wordAt(bytes, 5);
    if (timing == 1 && (width == 0 || height == 0))
        timing = 0;
    if (doubleInterlaced && scan == 1)
        height *= 2;
    info.setScanStatus(scan);
    info.setTimingStatus(timing);
    edid.setActiveSize(QSize(width, height));
}

} // namespace

int OrinCommonTransform::convertColorArea(int code)
{
    static const int table[] = {0, 1, 2, 1, 2, 1, 5, 3, 3, 4};
    if (code < 0 || code > 9)
        return 5;
    return table[code];
}

int OrinCommonTransform::bytesToInputResolution(StateModel::InputPropertyData *data, QByteArray bytes,
                                                bool protocol11Mode, bool wholeRateAnalog, bool twoDecimalRate,
                                                bool externInfo, bool extendedMode)
{
    if (!data)
        return InputDecoded;
    StateModel::InputInfo info = data->getInputInfo();
    StateModel::EDIDData edid = data->getEDIDData();
    int result = InputDecoded;

    const int code = byteAt(bytes, 0);
    EInputSourceType type = INPUT_DVI;
    int number = 0;
    if (code == NoSourceCode)
        type = INPUT_UNKNOWN;
    else
        getSignaleByteToValue(code, &type, &number);
    info.setInputSourceType(type);
    info.setInputSourceNo(number);
    readScanAndSize(info, edid, bytes, protocol11Mode);

    const int period = wordAt(bytes, 7);
    double rate = 60.0;
    if (period != 0) {
        const double v = 1000000.0 / period;
        if (protocol11Mode) {
            const double r = round2(v * 1.00596 + 0.5);
            logRate(r);
            rate = dropFraction(r);
        } else if (twoDecimalRate) {
            rate = round2(v);
            logRate(rate);
        } else if (isAnalog(type) && wholeRateAnalog) {
            rate = dropFraction(round2(v) + 0.5);
        } else {
            const double r = round2(v);
            logRate(r);
            rate = dropFraction(r);
        }
    }
    const int count = (isAnalog(type) && !extendedMode) ? int(dropFraction(rate)) * 100 : int(dropFraction(rate * 100));
    edid.setframerateCount(count);
    readTimings(edid, bytes);

    const int group = byteAt(bytes, 21);
    if (group <= LastGroup) {
        info.setGroupNo(group);
        info.setGroupName(groupNumberName(group));
    } else {
        info.setGroupNo(-1);
        info.setGroupName(QStringLiteral("unknown"));
        info.setInputSourceType(INPUT_UNKNOWN);
        result = InputGroupOutOfRange;
    }
    if (externInfo)
        readExternFlags(info, bytes);
    info.setName(inputName(type, group, extendedMode && info.getIsExternalSource()));

    const int p = externInfo ? 26 : 24;
    QString space = QStringLiteral("N/A");
    if (info.getTimingState() == 1) {
        switch (byteAt(bytes, p)) {
        case 0: space = QStringLiteral("RGB 4:4:4"); break;
        case 1: space = QStringLiteral("YCbCr 4:2:2"); break;
        case 2: space = QStringLiteral("YCbCr 4:4:4"); break;
        default: break;
        }
    }
    info.setColorSpace(space);
    switch (byteAt(bytes, p + 1)) {
    case 1: info.setBitDepth(8); break;
    case 2: info.setBitDepth(10); break;
    case 3: info.setBitDepth(12); break;
    default: info.setBitDepth(-1); break;
    }
    info.setInputColorAreaTrue(INPUT_COLORAREA(convertColorArea(byteAt(bytes, p + 2))));
    info.setDynamicRangeTrue(INPUT_DYNAMICRANGETRUE(byteAt(bytes, p + 3)));
    info.setMAXCLLValueTrue(wordAt(bytes, p + 4));

    data->setInputInfo(info);
    data->setEDIDData(edid);
    return result;
}

int OrinCommonTransform::bytesToBY5InputResolution(StateModel::InputPropertyData *data, QByteArray bytes,
                                                   bool twoDecimalRate, bool externInfo)
{
    if (!data)
        return InputDecoded;
    StateModel::InputInfo info = data->getInputInfo();
    StateModel::EDIDData edid = data->getEDIDData();
    int result = InputDecoded;

    EInputSourceType type = INPUT_DVI;
    int number = 0;
    getSignaleByteToValue(byteAt(bytes, 0), &type, &number);
    info.setInputSourceType(type);
    info.setInputSourceNo(number);
    readScanAndSize(info, edid, bytes, false);

    const int period = wordAt(bytes, 7);
    double rate = 60.0;
    if (period != 0) {
        const double r = round2(1000000.0 / period);
        logRate(r);
        rate = twoDecimalRate ? r : dropFraction(r);
    }
    edid.setframerateCount(int(dropFraction(rate * 100)));
    readTimings(edid, bytes);

    const int group = byteAt(bytes, 21);
    if (group <= LastGroup) {
        info.setGroupNo(group);
        info.setGroupName(groupNumberName(group));
    } else {
        info.setGroupNo(-1);
        info.setGroupName(QStringLiteral("unknown"));
        info.setInputSourceType(INPUT_UNKNOWN);
        result = InputGroupOutOfRange;
    }
    if (externInfo)
        readExternFlags(info, bytes);
    info.setName(inputName(type, group, info.getIsExternalSource()));

    data->setInputInfo(info);
    data->setEDIDData(edid);
    return result;
}

bool OrinCommonTransform::BytesToInputResolutionWG41(StateModel::InputPropertyData *data, QByteArray bytes)
{
    if (!data)
        return true;
    StateModel::InputInfo info = data->getInputInfo();
    StateModel::EDIDData edid = data->getEDIDData();

    EInputSourceType type = INPUT_DVI;
    int number = 0;
    getSignaleByteToValue(byteAt(bytes, 0), &type, &number);
    info.setInputSourceType(type);
    info.setInputSourceNo(number);
    readScanAndSize(info, edid, bytes, false);

    const int period = wordAt(bytes, 7);
    int count = 6000;
    if (period != 0) {
        const double r = round2(1000000.0 / period);
        if (type == INPUT_VGA || type == INPUT_CVBS)
            count = int(dropFraction(r + 0.5)) * 100;
        else
            count = int(dropFraction(r * 100));
    }
    edid.setframerateCount(count);
    readTimings(edid, bytes);

    const int group = byteAt(bytes, 21);
    if (group <= LastGroup) {
        info.setGroupNo(group);
        info.setGroupName(QString(QChar('A' + group)));
    } else {
        info.setGroupNo(-1);
        info.setGroupName(QStringLiteral("unknown"));
    }
    info.setName(inputName(type, group, false));

    data->setInputInfo(info);
    data->setEDIDData(edid);
    return true;
}
