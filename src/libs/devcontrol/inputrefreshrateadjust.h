#pragma once

#include "devcontrol_global.h"

#include <inputpropertydata.h>
#include <inputinfo.h>

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>

// Orders sizes by width, then height; lookups with it are exact.
struct DEVCONTROL_EXPORT ComByKeyQSize
{
    bool operator()(const QSize &a, const QSize &b) const
    {
        return a.width() < b.width() || (a.width() == b.width() && a.height() < b.height());
    }
};

// Keeps the frame rates the desktop stores for a device's inputs within what the
// device description allows. Stateless: every call reads the capability map afresh.
// GUI thread (or any thread, as it only reads the capability records).
class DEVCONTROL_EXPORT InputRefreshRateAdjust
{
public:
    using TextMap = std::map<QString, QStringList>;
    using SizeMap = std::map<QSize, QList<int>, ComByKeyQSize>;

    InputRefreshRateAdjust() = default;

    // A copy of the list; entries with frame rate 0 are copied unchanged.
    QList<StateModel::InputPropertyData> frameCountAdjust(const QList<StateModel::InputPropertyData> &inputs,
                                                          const StateModel::DeviceBaseInfo &device);
    StateModel::InputPropertyData frameCountAdjust(const StateModel::InputPropertyData &input,
                                                   const StateModel::DeviceBaseInfo &device);

    // The element nearest to value (the first of equally near ones); 6000 for an empty list.
    int findNearestValue(QList<int> values, int value);
    TextMap getResolutionAndRreshRateMap_Str(const QString &text);
    SizeMap getResolutionAndRreshRateMap_Int(const TextMap &textMap);
    SizeMap getResolutionAndRreshRateMap_Int(const QString &text);
    QList<int> getCustomRefreshRates(const QString &text);
};
