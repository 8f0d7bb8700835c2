#pragma once

#include "chipinfo.h"
#include "hxprotocol_global.h"
#include "orinenumdefine.h"

#include <QByteArray>
#include <QObject>

// Translates the four channel gains (0 to 255 each) of a receiving card's LED driver
// chip to and from the chip's configuration register image: byte 0 the chip type,
// bytes 1-2 the chip's mask word, then one 16-bit little-endian word per channel (red,
// green, blue, fourth). This base stands for a chip without gain registers: its
// description says gainSupported false, toBytes leaves the image alone and fromBytes
// refuses it. The chip classes (chipregistorconfigs.h) fill in the rules.
//
// Ownership: made by GainCaculatorAccessor::CreateRegistorConfig without a parent and
// released by its user; owns its chip description. One thread at a time.
class HXPROTOCOL_EXPORT ChipRegistorConfigBase : public QObject
{
public:
    static constexpr int DefaultRegisterDataLength = 11;

    ChipRegistorConfigBase();
    explicit ChipRegistorConfigBase(OrinEnum::ChipType type);
    // Takes the gains and the image; the description is duplicated so that each
    // configuration owns exactly one.
    ChipRegistorConfigBase(const ChipRegistorConfigBase &other);
    ChipRegistorConfigBase &operator=(const ChipRegistorConfigBase &other);
    ~ChipRegistorConfigBase() override;

    virtual void toBytes();
    virtual bool fromBytes();
    virtual int getDefaultGainValue();
    // Step index and current gain of a gain value. Without a description or a step
    // table the result is step 0 with gain 0.0; a step outside the table gives 0.0.
    virtual void getStepCurrentGain(int gain, int *step, float *currentGain);
    virtual void CreateChipInfo(OrinEnum::ChipType type);

    unsigned char redGain = 0;
    unsigned char greenGain = 0;
    unsigned char blueGain = 0;
    unsigned char fourthGain = 0;
    ChipInfo *chipInfo = nullptr; // owned
    QByteArray registerData;
    int registerDataLength = DefaultRegisterDataLength;

protected:
    // Replaces the description (deleting the previous one).
    void setChipInfo(ChipInfo *info);
};
