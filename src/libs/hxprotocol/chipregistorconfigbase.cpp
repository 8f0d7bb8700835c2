/*
 * Manages the gains, the register image and the owned chip description, and looks gains up in the
 * step table. Copying duplicates the description, so each object deletes its own; derived classes
 * replace the virtual conversions.
 */
#include "chipregistorconfigbase.h"

namespace {
constexpr unsigned char DescriptionParamByte = 16;
}

ChipRegistorConfigBase::ChipRegistorConfigBase() = default;

ChipRegistorConfigBase::ChipRegistorConfigBase(OrinEnum::ChipType type)
{
    // During construction this virtual call reaches this class's version, even when a derived
    // object is being built.
    CreateChipInfo(type);
}

ChipRegistorConfigBase::ChipRegistorConfigBase(const ChipRegistorConfigBase &other)
    : QObject(), redGain(other.redGain), greenGain(other.greenGain), blueGain(other.blueGain),
      fourthGain(other.fourthGain),
      chipInfo(other.chipInfo ? new ChipInfo(*other.chipInfo) : nullptr),
      registerData(other.registerData), registerDataLength(other.registerDataLength)
{
}

ChipRegistorConfigBase &ChipRegistorConfigBase::operator=(const ChipRegistorConfigBase &other)
{
    if (this == &other)
        return *this;
    redGain = other.redGain;
    greenGain = other.greenGain;
    blueGain = other.blueGain;
    fourthGain = other.fourthGain;
    setChipInfo(other.chipInfo ? new ChipInfo(*other.chipInfo) : nullptr);
    registerData = other.registerData;
    registerDataLength = other.registerDataLength;
    return *this;
}

ChipRegistorConfigBase::~ChipRegistorConfigBase()
{
    delete chipInfo;
}

void ChipRegistorConfigBase::toBytes()
{
}

bool ChipRegistorConfigBase::fromBytes()
{
    return false;
}

int ChipRegistorConfigBase::getDefaultGainValue()
{
    // Lies outside the gain range 0 to 255, so it cannot be mistaken for a gain.
    return -1;
}

void ChipRegistorConfigBase::getStepCurrentGain(int gain, int *step, float *currentGain)
{
    int index = 0;
    float value = 0.0f;
    const int stepCount = chipInfo ? chipInfo->gainSteps.stepCount : 0;
    // Steps share the 256 gain values equally: 64 steps give width 4, so gain 43 falls in step 10.
    // More than 256 steps give width 0, which ends as step 0.
    const int width = stepCount > 0 ? 256 / stepCount : 0;
    if (width > 0) {
        index = gain / width;
        value = chipInfo->gainSteps.steps.value(index).currentGain;
    }
    if (step)
        *step = index;
    if (currentGain)
        *currentGain = value;
}

void ChipRegistorConfigBase::CreateChipInfo(OrinEnum::ChipType type)
{
    setChipInfo(new ChipInfo(type, QString(), true, false, false, DescriptionParamByte));
}

void ChipRegistorConfigBase::setChipInfo(ChipInfo *info)
{
    // Passing the pointer already held must not free it.
    if (chipInfo != info)
        delete chipInfo;
    chipInfo = info;
}
