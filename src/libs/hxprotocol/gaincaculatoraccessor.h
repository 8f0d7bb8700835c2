#pragma once

#include "chipregistorconfigbase.h"
#include "hxprotocol_global.h"
#include "orinenumdefine.h"

// Picks the register configuration class of a driver chip.
class HXPROTOCOL_EXPORT GainCaculatorAccessor
{
public:
    // A new configuration without a parent, owned by the caller: the chip's own class,
    // or the base (gainSupported false) for a chip without one and for values that
    // have no key. Never null.
    static ChipRegistorConfigBase *CreateRegistorConfig(OrinEnum::ChipType type);
};
