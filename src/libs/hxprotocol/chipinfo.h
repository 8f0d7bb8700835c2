#pragma once

#include "hxprotocol_global.h"
#include "orinenumdefine.h"

#include <QMap>
#include <QObject>
#include <QString>

// One gain step of a driver chip: its relative output current and the gain value (0 to
// 255) that stands for it.
struct HXPROTOCOL_EXPORT RegistorGainMapping
{
    RegistorGainMapping() = default;
    RegistorGainMapping(float gain, unsigned short value) : currentGain(gain), registerValue(value) {}

    float currentGain = 0.0f;
    unsigned short registerValue = 0;
};

// The gain step table of a driver chip, keyed by step index 0 .. stepCount - 1.
// A value record: copies take both fields; the QObject part is never copied.
class HXPROTOCOL_EXPORT CurrentGainStepInfo : public QObject
{
public:
    CurrentGainStepInfo();
    CurrentGainStepInfo(const CurrentGainStepInfo &other);
    CurrentGainStepInfo &operator=(const CurrentGainStepInfo &other);
    ~CurrentGainStepInfo() override;

    int stepCount = 0;
    QMap<int, RegistorGainMapping> steps;
};

// The description of one driver chip: its type, three fixed flags (only gainSupported
// is ever read: the card accessors touch gain registers only when it is set), a
// parameter byte and the gain step table. A value record like CurrentGainStepInfo.
class HXPROTOCOL_EXPORT ChipInfo : public QObject
{
public:
    ChipInfo();
    ChipInfo(OrinEnum::ChipType type, const QString &name, bool a, bool gainSupport, bool c,
             unsigned char param);
    ChipInfo(OrinEnum::ChipType type, const QString &name, bool a, bool gainSupport, bool c,
             unsigned char param, const CurrentGainStepInfo &stepInfo);
    ChipInfo(const ChipInfo &other);
    ChipInfo &operator=(const ChipInfo &other);
    ~ChipInfo() override;

    OrinEnum::ChipType chipType = OrinEnum::OrinEnumDefine::Chip_CommonBase;
    QString chipName;
    bool flagA = true;
    bool gainSupported = false;
    bool flagC = false;
    unsigned char paramByte = 0;
    CurrentGainStepInfo gainSteps;
};
