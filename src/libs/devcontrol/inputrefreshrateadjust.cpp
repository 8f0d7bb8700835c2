#include "inputrefreshrateadjust.h"

#include <devicecapabilitycollection.h>
#include <inputsources.h>
#include <orincurrencycommonforlumeo.h>

#include <QDebug>

namespace {
constexpr int RateDecimals = 2;
constexpr int EmptyListRate = 6000;
} // namespace

QList<StateModel::InputPropertyData> InputRefreshRateAdjust::frameCountAdjust(
    const QList<StateModel::InputPropertyData> &inputs, const StateModel::DeviceBaseInfo &device)
{
    QList<StateModel::InputPropertyData> out;
    out.reserve(inputs.size());
    for (const StateModel::InputPropertyData &input : inputs) {
        if (input.getEDIDData().getframerateCount() == 0)
            out.append(input);
        else
            out.append(frameCountAdjust(input, device));
    }
    return out;
}

StateModel::InputPropertyData InputRefreshRateAdjust::frameCountAdjust(const StateModel::InputPropertyData &input,
                                                                       const StateModel::DeviceBaseInfo &device)
{
    const auto caps = DeviceCapabilityCollection::getInstance()->getDeviceCapMap();
    DeviceCapability *capability = caps.value(ST_DeviceCabiltyKey(device.getProtolVersion(), device.getDevModelID()));
    if (!capability)
        return input;

    StateModel::EDIDData edid = input.getEDIDData();
    const int rate = edid.getframerateCount();
    const QSize size(edid.getActiveWidth(), edid.getActiveHeight());
    IInputSource *source = capability->getInputSource(input.getInputInfo().getInputSourceType());
    if (!source) {
        qDebug() << "Error: inputSource is null";
        return input;
    }
    const QString resolutionRates = source->getResolutionRefresRate();
    qDebug() << "inputSource->resolutionRefresRate:" << resolutionRates;
    if (resolutionRates.isEmpty()) {
        qDebug() << "inputSource->resolutionRefresRate is empty";
        return input;
    }

    QList<int> sizeRates;
    const SizeMap sizeMap = getResolutionAndRreshRateMap_Int(resolutionRates);
    const auto found = sizeMap.find(size);
    if (found != sizeMap.end()) {
        sizeRates = found->second;
        qDebug() << "refreshRateIntList:" << sizeRates;
    }
    const QList<int> customRates = getCustomRefreshRates(source->getCustomRefresRate());
    qDebug() << "refreshRateCustomIntList:" << customRates;
    if (sizeRates.isEmpty() && customRates.isEmpty()) {
        qDebug() << "Error: refreshRateIntList is empty";
        return input;
    }
    if (sizeRates.contains(rate) || customRates.contains(rate)) {
        qDebug() << "refreshRateIntList.contains(sourceFrameCount)";
        return input;
    }
    // Nearest over both lists: an unlisted rate must never fall back to a rate the
    // device does not offer for this input (such as 6000 with custom rates absent).
    const int nearest = findNearestValue(sizeRates + customRates, rate);
    qDebug() << "newSourceFrameCount:" << nearest;
    StateModel::InputPropertyData out = input;
    edid.setframerateCount(nearest);
    out.setEDIDData(edid);
    return out;
}

int InputRefreshRateAdjust::findNearestValue(QList<int> values, int value)
{
    if (values.isEmpty()) {
        qDebug() << "InputRefreshRateAdjust::findNearestValue is empty";
        return EmptyListRate;
    }
    if (values.contains(value))
        return value;
    int best = values.first();
    qint64 bestDistance = qAbs(qint64(best) - value);
    for (int v : values) {
        const qint64 distance = qAbs(qint64(v) - value);
        if (distance < bestDistance) {
            best = v;
            bestDistance = distance;
        }
    }
    return best;
}

InputRefreshRateAdjust::TextMap InputRefreshRateAdjust::getResolutionAndRreshRateMap_Str(const QString &text)
{
    TextMap map;
    const QStringList parts = text.split(QLatin1Char('|'));
    for (const QString &part : parts) {
        const QStringList pieces = part.split(QLatin1Char('@'));
        if (pieces.size() != 2) {
            qDebug() << "Error: resAndRateSplitResult:" << pieces;
            continue;
        }
        map.emplace(pieces.at(0), pieces.at(1).split(QLatin1Char('/')));
    }
    return map;
}

InputRefreshRateAdjust::SizeMap InputRefreshRateAdjust::getResolutionAndRreshRateMap_Int(const TextMap &textMap)
{
    SizeMap map;
    for (const auto &entry : textMap) {
        const QStringList wh = entry.first.split(QLatin1Char('*'));
        if (wh.size() != 2)
            continue;
        QList<int> rates;
        for (const QString &rate : entry.second)
            rates.append(OrinCurrencyCommonForLumeo::QStringToInt(rate, RateDecimals));
        map.emplace(QSize(wh.at(0).toInt(), wh.at(1).toInt()), rates);
    }
    return map;
}

InputRefreshRateAdjust::SizeMap InputRefreshRateAdjust::getResolutionAndRreshRateMap_Int(const QString &text)
{
    return getResolutionAndRreshRateMap_Int(getResolutionAndRreshRateMap_Str(text));
}

QList<int> InputRefreshRateAdjust::getCustomRefreshRates(const QString &text)
{
    QList<int> rates;
    if (text.isEmpty())
        return rates;
    for (const QString &piece : text.split(QLatin1Char('|')))
        rates.append(OrinCurrencyCommonForLumeo::QStringToInt(piece, RateDecimals));
    return rates;
}
