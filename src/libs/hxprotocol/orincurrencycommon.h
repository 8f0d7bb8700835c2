#pragma once

#include "hxprotocol_global.h"
#include "orinenumdefine.h"

#include <QString>

// Static helpers of the protocol library; holds no state. The card-type mapping and
// the per-model limits live here beside the other conversion helpers.
class HXPROTOCOL_EXPORT OrinCurrencyCommon
{
public:
    OrinCurrencyCommon();

    // Only the low 16 bits of the model id count; unknown ids give ZOFTA600.
    static OrinEnum::OFCardType modelIdToOFCarType(int modelId);
    static bool IsWGCardType(int modelId);
    static bool isSupportInputSource(OrinEnum::OFCardType cardType);
    static int getWGCInputSourceCount(OrinEnum::OFCardType cardType);
    static int getWGCMaxWindowsCount(OrinEnum::OFCardType cardType);
    static int getWGCMaxOuputCount(OrinEnum::OFCardType cardType);
    static int getWGCMaxScreenCount(OrinEnum::OFCardType cardType);
    static QString getWGCOupputNameByIndex(int index);
    static bool IsSupportLoadProgram(OrinEnum::OFCardType cardType, OrinEnum::ProgramType programType);
};
