#pragma once

// What both halves of the ZW38 page share: input types, pictures, the splice layouts and
// the parsing of resolution texts.
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <inputsources.h>
#include <orincurrencycommonforlumeo.h>

#include <QDir>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace InputSetZW38Internal {

constexpr int kDVI = 0;
constexpr int kSDI = 3;
constexpr int kCVBS = 4;
constexpr int kDDVI = 5;
constexpr int kUSB = 10;
constexpr int kMosaic = 14;
constexpr int kOPT = 17;
constexpr int kOPTMosaic = 18;
constexpr int kNone = 255;

constexpr const char *kTriangle = ":/Resource/Images/inputSettingIcon/triangle.png";
constexpr const char *kTrianglePackUp = ":/Resource/Images/inputSettingIcon/trianglepackup.png";

struct SpliceLayout
{
    int rows;
    int columns;
    // Unit positions in units of (w, h), in list order.
    QList<QPoint> cells;
};

inline const SpliceLayout &layoutOf(int model)
{
    static const SpliceLayout layouts[8] = {
        {1, 1, {{0, 0}}},
        {1, 2, {{0, 0}, {1, 0}}},
        {2, 1, {{0, 0}, {0, 1}}},
        {1, 3, {{0, 0}, {1, 0}, {2, 0}}},
        {3, 1, {{0, 0}, {0, 1}, {0, 2}}},
        {1, 4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {4, 1, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {2, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    };
    return layouts[model];
}

inline QList<StateModel::DeviceBaseInfo> selection()
{
    return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
}

// W*H (a trailing "i" dropped) into width and height; false unless exactly two parts.
inline bool parseResolution(QString text, int &width, int &height)
{
    if (text.contains(QLatin1Char('i')))
        text.chop(1);
    const QStringList parts = text.split(QLatin1Char('*'));
    if (parts.size() != 2)
        return false;
    width = parts.at(0).toInt();
    height = parts.at(1).toInt();
    return true;
}

// W*H@R into width and height; false unless both splits give exactly two parts.
inline bool parsePreset(const QString &text, int &width, int &height)
{
    const QStringList parts = text.split(QLatin1Char('@'));
    if (parts.size() != 2)
        return false;
    const QStringList size = parts.at(0).split(QLatin1Char('*'));
    if (size.size() != 2)
        return false;
    width = size.at(0).toInt();
    height = size.at(1).toInt();
    return true;
}

inline int toRate(const QString &text)
{
    return OrinCurrencyCommonForLumeo::QStringToInt(text, 2);
}

inline DVIMOSICInput *mosaicCapability(const StateModel::DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    return capability ? dynamic_cast<DVIMOSICInput *>(capability->getInputSource(EInputSourceType(kMosaic))) : nullptr;
}

// The last path separator of a chosen file name, "/" before the platform's own.
inline int cutOf(const QString &name)
{
    int cut = name.lastIndexOf(QLatin1Char('/'));
    if (cut < 0 && QDir::separator() != QLatin1Char('/'))
        cut = name.lastIndexOf(QDir::separator());
    return cut;
}

} // namespace InputSetZW38Internal
