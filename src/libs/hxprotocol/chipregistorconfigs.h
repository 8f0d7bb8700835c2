#pragma once

#include "chipregistorconfigbase.h"
#include "hxprotocol_global.h"

// The driver chips with gain registers. Each class differs only in its row of the rule
// table in chipregistorconfigs.cpp: the gain step table, the three description flags,
// the mask word, how a gain becomes its channel word and back, and the default gain.
// ChipTableRegistorConfig carries the common code; the named classes fix the row.
//
// Copying a chip class yields a configuration as its default constructor makes it
// (nothing is taken from the source), and copy assignment changes nothing.
// Ownership and threads as ChipRegistorConfigBase.
class HXPROTOCOL_EXPORT ChipTableRegistorConfig : public ChipRegistorConfigBase
{
public:
    ChipTableRegistorConfig(const ChipTableRegistorConfig &other);
    ChipTableRegistorConfig &operator=(const ChipTableRegistorConfig &other);
    ~ChipTableRegistorConfig() override;

    void toBytes() override;
    bool fromBytes() override;
    int getDefaultGainValue() override;
    void CreateChipInfo(OrinEnum::ChipType type) override;

protected:
    // classKey names the row of the class; it is not the description's chip type.
    explicit ChipTableRegistorConfig(OrinEnum::ChipType classKey);

private:
    OrinEnum::ChipType m_classKey;
};

#define HXP_DECLARE_CHIP_REGISTOR_CONFIG(Name)                                                  \
    class HXPROTOCOL_EXPORT Chip##Name##RegistorConfig : public ChipTableRegistorConfig          \
    {                                                                                            \
    public:                                                                                      \
        Chip##Name##RegistorConfig();                                                            \
        explicit Chip##Name##RegistorConfig(OrinEnum::ChipType type);                            \
    };

// DM13H and the MBI series.
HXP_DECLARE_CHIP_REGISTOR_CONFIG(DM13H)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5030)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5034)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5036)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5037)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5038)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5039)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5040)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5041B)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5042B)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5042)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5043)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5045)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5050)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5051)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5052)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5053)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5151)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5152)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5153)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5155)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5224)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBI5252)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MBIA043)

// MY, P, RFT, SCL, SM, SUM and TLC chips.
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MY9163)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MY9262)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MY9266)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MY9268)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MY9269)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MY9366)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MY9373)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MY9862)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(MY9862A)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(P2510)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(RFT3630)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SCL8060)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SM16027)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SM16136)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SM16158)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SM16159)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SUM2017T)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SUM2018)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SUM2028)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SUM2030)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SUM2032)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SUM2033)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SUM2130)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(SUM2131)
HXP_DECLARE_CHIP_REGISTOR_CONFIG(TLC5929)

#undef HXP_DECLARE_CHIP_REGISTOR_CONFIG
