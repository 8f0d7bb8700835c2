/*
 * Implements construction and assignment for the capability groups. QObject cannot be copied, so
 * no assignment operator would be generated for these classes; each one copies its own fields by
 * hand. The QObject part, such as the object name, the parent and the connections, stays with the
 * target. A field added to a class has to be added to its operator here as well, or assignment
 * silently leaves the old value in the target.
 */
#include "capabilitygroups.h"

SelfTestCfg::SelfTestCfg()
    : QObject(nullptr)
{
}

// Copies the values into an existing object. There is no copy constructor to go with it, since
// QObject forbids one, so a duplicate is made by default construction followed by assignment.
SelfTestCfg &SelfTestCfg::operator=(const SelfTestCfg &other)
{
    // Assigning an object to itself returns early and changes nothing.
    if (this == &other)
        return *this;
    m_IsSupportTestProperty = other.m_IsSupportTestProperty;
    // The three numbers are copied whether or not their support flags are set, so the target
    // matches the source even for unsupported parameters.
    m_Spacing = other.m_Spacing;
    m_Brightness = other.m_Brightness;
    m_Speed = other.m_Speed;
    m_IsSupportSpacing = other.m_IsSupportSpacing;
    m_IsSupportBrighting = other.m_IsSupportBrighting;
    m_IsSupportSpeed = other.m_IsSupportSpeed;
    m_IsSupportBlack = other.m_IsSupportBlack;
    m_IsSupportRed = other.m_IsSupportRed;
    m_IsSupportGreen = other.m_IsSupportGreen;
    m_IsSupportBlue = other.m_IsSupportBlue;
    m_IsSupportWhite = other.m_IsSupportWhite;
    m_IsSupportMorecolor_H = other.m_IsSupportMorecolor_H;
    m_IsSupportMorecolor_V = other.m_IsSupportMorecolor_V;
    m_IsSupportBlack_white = other.m_IsSupportBlack_white;
    m_IsSupportRedgradient_H = other.m_IsSupportRedgradient_H;
    m_IsSupportGreengradient_H = other.m_IsSupportGreengradient_H;
    m_IsSupportBluegradient_H = other.m_IsSupportBluegradient_H;
    m_IsSupportWhitegradient_H = other.m_IsSupportWhitegradient_H;
    m_IsSupportRedgradient_V = other.m_IsSupportRedgradient_V;
    m_IsSupportGreengradient_V = other.m_IsSupportGreengradient_V;
    m_IsSupportBluegradient_V = other.m_IsSupportBluegradient_V;
    m_IsSupportWhitegradient_V = other.m_IsSupportWhitegradient_V;
    m_IsSupportLine_H = other.m_IsSupportLine_H;
    m_IsSupportLine_V = other.m_IsSupportLine_V;
    m_IsSupportSlash_L = other.m_IsSupportSlash_L;
    m_IsSupportSlash_R = other.m_IsSupportSlash_R;
    m_IsSupportGrid = other.m_IsSupportGrid;
    m_IsSupportGridoblique = other.m_IsSupportGridoblique;
    m_IsSupportlock = other.m_IsSupportlock;
    return *this;
}

// The effect values are set to 0 by the initialisers in the header; only the null parent is passed
// here.
EffectType::EffectType()
    : QObject(nullptr)
{
}

// Overwrites all the effect values, zeros included: a target holding 5 for an effect that is 0 in
// the source ends with 0. It is a replacement and not a merge.
EffectType &EffectType::operator=(const EffectType &other)
{
    if (this == &other)
        return *this;
    m_FadeInFadeOut = other.m_FadeInFadeOut;
    m_UpperLeftFlyIn = other.m_UpperLeftFlyIn;
    m_LeftFlyIn = other.m_LeftFlyIn;
    m_DownLeftFlyIn = other.m_DownLeftFlyIn;
    m_BottomFlyIn = other.m_BottomFlyIn;
    m_TopFlyIn = other.m_TopFlyIn;
    m_DownRightFlyIn = other.m_DownRightFlyIn;
    m_UpperRightFlyIn = other.m_UpperRightFlyIn;
    m_RightFlyIn = other.m_RightFlyIn;
    m_LeftRightExtension = other.m_LeftRightExtension;
    m_UpDownExtension = other.m_UpDownExtension;
    m_ZoomIn = other.m_ZoomIn;
    m_UpperLeftCutIn = other.m_UpperLeftCutIn;
    m_LeftCutIn = other.m_LeftCutIn;
    m_DownLeftCutIn = other.m_DownLeftCutIn;
    m_BottomCutIn = other.m_BottomCutIn;
    m_TopCutIn = other.m_TopCutIn;
    m_DownRightCutIn = other.m_DownRightCutIn;
    m_UpperRightCutIn = other.m_UpperRightCutIn;
    m_RightCutIn = other.m_RightCutIn;
    m_CutIn = other.m_CutIn;
    m_ZoomInRectangle = other.m_ZoomInRectangle;
    m_ZoomOutRectangle = other.m_ZoomOutRectangle;
    m_ZoomInCircle = other.m_ZoomInCircle;
    m_ZoomOutCircle = other.m_ZoomOutCircle;
    m_ZoomInDiamond = other.m_ZoomInDiamond;
    m_ZoomOutDiamond = other.m_ZoomOutDiamond;
    m_windowShade = other.m_windowShade;
    return *this;
}

ChannelSwitchEffect::ChannelSwitchEffect()
    : QObject(nullptr)
{
}

// Flags are replaced in both directions, so a true flag in the target becomes false when the
// source has it false.
ChannelSwitchEffect &ChannelSwitchEffect::operator=(const ChannelSwitchEffect &other)
{
    if (this == &other)
        return *this;
    m_IsSupportChannel_Off = other.m_IsSupportChannel_Off;
    m_IsSupportChannel_Cut = other.m_IsSupportChannel_Cut;
    m_IsSupportChannel_Fade = other.m_IsSupportChannel_Fade;
    m_IsSupportChannel_Popup = other.m_IsSupportChannel_Popup;
    m_IsSupportChannel_CenterMin = other.m_IsSupportChannel_CenterMin;
    m_IsSupportChannel_CenterMax = other.m_IsSupportChannel_CenterMax;
    m_IsSupportChannel_LeftMin = other.m_IsSupportChannel_LeftMin;
    m_IsSupportChannel_LeftMax = other.m_IsSupportChannel_LeftMax;
    return *this;
}

MvrProperty::MvrProperty()
    : QObject(nullptr)
{
}

MvrProperty &MvrProperty::operator=(const MvrProperty &other)
{
    if (this == &other)
        return *this;
    m_SupportMvr = other.m_SupportMvr;
    m_SupportPlay = other.m_SupportPlay;
    // QString is implicitly shared, so this copies no characters until one side is modified.
    m_PlayPath = other.m_PlayPath;
    return *this;
}

SvlProperty::SvlProperty()
    : QObject(nullptr)
{
}

// Written out even for a single flag, because the QObject base leaves the class without a
// generated operator.
SvlProperty &SvlProperty::operator=(const SvlProperty &other)
{
    if (this == &other)
        return *this;
    m_SupportSvl = other.m_SupportSvl;
    return *this;
}

TextProperty::TextProperty()
    : QObject(nullptr)
{
}

TextProperty &TextProperty::operator=(const TextProperty &other)
{
    if (this == &other)
        return *this;
    m_SuppotyText = other.m_SuppotyText;
    m_SupportTextList = other.m_SupportTextList;
    // The counts are taken over as they are, without being compared with each other or with the
    // flags.
    m_textTotalCount = other.m_textTotalCount;
    m_textListMaxNum = other.m_textListMaxNum;
    return *this;
}

LogoProperty::LogoProperty()
    : QObject(nullptr)
{
}

LogoProperty &LogoProperty::operator=(const LogoProperty &other)
{
    if (this == &other)
        return *this;
    m_SuppotyLogo = other.m_SuppotyLogo;
    m_SupportLogoList = other.m_SupportLogoList;
    m_logoTotalCount = other.m_logoTotalCount;
    m_logoListMaxNum = other.m_logoListMaxNum;
    // The picture limits travel together with the flags and counts, so a target never keeps limits
    // from its earlier state.
    m_ImageMaxHeight = other.m_ImageMaxHeight;
    m_ImageMinHeight = other.m_ImageMinHeight;
    m_ImageMaxWidth = other.m_ImageMaxWidth;
    m_ImageMinWidth = other.m_ImageMinWidth;
    m_ImageMaxPixel = other.m_ImageMaxPixel;
    return *this;
}

BkgProperty::BkgProperty()
    : QObject(nullptr)
{
}

BkgProperty &BkgProperty::operator=(const BkgProperty &other)
{
    if (this == &other)
        return *this;
    m_SuppotyBkg = other.m_SuppotyBkg;
    m_SupportbkgList = other.m_SupportbkgList;
    m_SupportBkgCapture = other.m_SupportBkgCapture;
    m_TotalCount = other.m_TotalCount;
    m_ListMaxNum = other.m_ListMaxNum;
    // The two PGM capture flags are separate fields from m_SupportBkgCapture and need their own
    // lines.
    m_SupportBkgPGMCapture = other.m_SupportBkgPGMCapture;
    m_SupportSplicingBkgPGMCapture = other.m_SupportSplicingBkgPGMCapture;
    m_ImageMaxHeight = other.m_ImageMaxHeight;
    m_ImageMinHeight = other.m_ImageMinHeight;
    m_ImageMaxWidth = other.m_ImageMaxWidth;
    m_ImageMinWidth = other.m_ImageMinWidth;
    m_ImageMaxPixel = other.m_ImageMaxPixel;
    return *this;
}

CloneProperty::CloneProperty()
    : QObject(nullptr)
{
}

// Copies the clone state as plain values; no link to the source remains, so later changes there do
// not reach the target.
CloneProperty &CloneProperty::operator=(const CloneProperty &other)
{
    if (this == &other)
        return *this;
    m_IsClone = other.m_IsClone;
    m_IsLeftMirror = other.m_IsLeftMirror;
    m_IsRightMirror = other.m_IsRightMirror;
    m_windowCountOfClone = other.m_windowCountOfClone;
    return *this;
}

UpgradeProperty::UpgradeProperty()
    : QObject(nullptr)
{
}

UpgradeProperty &UpgradeProperty::operator=(const UpgradeProperty &other)
{
    if (this == &other)
        return *this;
    // An empty text in the source clears the one in the target.
    m_HardWareUpdatePackageDescUrl = other.m_HardWareUpdatePackageDescUrl;
    m_IsSupportMultipleSelectionUpdate = other.m_IsSupportMultipleSelectionUpdate;
    // Has to be copied explicitly even when false, because a new object starts with true here.
    m_SupportUpgrade = other.m_SupportUpgrade;
    m_SupportArmUpgrade = other.m_SupportArmUpgrade;
    return *this;
}
