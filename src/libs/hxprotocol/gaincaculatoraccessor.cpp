/*
 * Turns a chip type into a newly allocated register configuration through one switch whose cases a
 * macro generates. A type with a case gets its own class and another value falls through to the
 * common base, so the caller works with a base pointer either way and must delete it or give it a
 * parent.
 */
#include "gaincaculatoraccessor.h"

#include "chipregistorconfigs.h"

using Chip = OrinEnum::OrinEnumDefine;

ChipRegistorConfigBase *GainCaculatorAccessor::CreateRegistorConfig(OrinEnum::ChipType type)
{
// Name is pasted into both the enum value and the class name: HXP_CHIP_CASE(P2510) gives case
// Chip::Chip_P2510 and new ChipP2510RegistorConfig(type). A chip added here needs both names
// spelled alike.
#define HXP_CHIP_CASE(Name)                                                                     \
    case Chip::Chip_##Name:                                                                      \
        return new Chip##Name##RegistorConfig(type);

    switch (type) {
        HXP_CHIP_CASE(MBI5030)
        HXP_CHIP_CASE(MBI5036)
        HXP_CHIP_CASE(MBI5040)
        HXP_CHIP_CASE(MBI5042)
        HXP_CHIP_CASE(MBI5050)
        HXP_CHIP_CASE(DM13H)
        HXP_CHIP_CASE(MBI5034)
        HXP_CHIP_CASE(MBI5037)
        HXP_CHIP_CASE(MBI5039)
        HXP_CHIP_CASE(MBI5224)
        HXP_CHIP_CASE(MBI5051)
        HXP_CHIP_CASE(MBI5052)
        HXP_CHIP_CASE(MBI5053)
        HXP_CHIP_CASE(MBI5042B)
        HXP_CHIP_CASE(MBI5045)
        HXP_CHIP_CASE(MBI5152)
        HXP_CHIP_CASE(MBI5151)
        HXP_CHIP_CASE(MBI5153)
        HXP_CHIP_CASE(MBI5155)
        HXP_CHIP_CASE(MBI5252)
        HXP_CHIP_CASE(MBI5043)
        HXP_CHIP_CASE(MBIA043)
        HXP_CHIP_CASE(MBI5041B)
        HXP_CHIP_CASE(MBI5038)
        HXP_CHIP_CASE(P2510)
        HXP_CHIP_CASE(RFT3630)
        HXP_CHIP_CASE(SUM2018)
        HXP_CHIP_CASE(SUM2030)
        HXP_CHIP_CASE(MY9268)
        HXP_CHIP_CASE(SCL8060)
        HXP_CHIP_CASE(MY9266)
        HXP_CHIP_CASE(MY9269)
        HXP_CHIP_CASE(SUM2032)
        HXP_CHIP_CASE(MY9163)
        HXP_CHIP_CASE(MY9262)
        HXP_CHIP_CASE(SM16136)
        HXP_CHIP_CASE(SUM2028)
        HXP_CHIP_CASE(SM16158)
        HXP_CHIP_CASE(TLC5929)
        HXP_CHIP_CASE(MY9366)
        HXP_CHIP_CASE(MY9862)
        HXP_CHIP_CASE(SM16027)
        HXP_CHIP_CASE(SM16159)
        HXP_CHIP_CASE(SUM2017T)
        HXP_CHIP_CASE(SUM2033)
        HXP_CHIP_CASE(SUM2130)
        HXP_CHIP_CASE(SUM2131)
        HXP_CHIP_CASE(MY9862A)
        HXP_CHIP_CASE(MY9373)
    default:
        break;
    }
#undef HXP_CHIP_CASE
    // Reached through default alone, since each case returns. The type is still passed on, so the
    // base constructor receives the chip that was asked for.
    return new ChipRegistorConfigBase(type);
}
