/*
 * Copies the gain step table and the chip description field by field, because QObject forbids
 * copying and the implicit versions would be deleted. ChipInfo copies its nested table through
 * CurrentGainStepInfo, so a field added to either class must also go into that class's copy
 * constructor and assignment.
 */
#include "chipinfo.h"

CurrentGainStepInfo::CurrentGainStepInfo() = default;

// Starts a fresh QObject: the parent, object name and connections of the source do not come along.
CurrentGainStepInfo::CurrentGainStepInfo(const CurrentGainStepInfo &other)
    : QObject(), stepCount(other.stepCount), steps(other.steps)
{
}

CurrentGainStepInfo &CurrentGainStepInfo::operator=(const CurrentGainStepInfo &other)
{
    if (this != &other) {
        stepCount = other.stepCount;
        steps = other.steps;
    }
    return *this;
}

CurrentGainStepInfo::~CurrentGainStepInfo() = default;

ChipInfo::ChipInfo() = default;

// Leaves gainSteps at its default, a stepCount of 0 with an empty map.
ChipInfo::ChipInfo(OrinEnum::ChipType type, const QString &name, bool a, bool gainSupport, bool c,
                   unsigned char param)
    : chipType(type), chipName(name), flagA(a), gainSupported(gainSupport), flagC(c), paramByte(param)
{
}

ChipInfo::ChipInfo(OrinEnum::ChipType type, const QString &name, bool a, bool gainSupport, bool c,
                   unsigned char param, const CurrentGainStepInfo &stepInfo)
    : chipType(type), chipName(name), flagA(a), gainSupported(gainSupport), flagC(c), paramByte(param),
      gainSteps(stepInfo)
{
}

ChipInfo::ChipInfo(const ChipInfo &other)
    : QObject(), chipType(other.chipType), chipName(other.chipName), flagA(other.flagA),
      gainSupported(other.gainSupported), flagC(other.flagC), paramByte(other.paramByte),
      gainSteps(other.gainSteps)
{
}

ChipInfo &ChipInfo::operator=(const ChipInfo &other)
{
    if (this != &other) {
        chipType = other.chipType;
        chipName = other.chipName;
        flagA = other.flagA;
        gainSupported = other.gainSupported;
        flagC = other.flagC;
        paramByte = other.paramByte;
        gainSteps = other.gainSteps;
    }
    return *this;
}

ChipInfo::~ChipInfo() = default;
