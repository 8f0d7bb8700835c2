/*
 * Holds device capabilities as plain value objects that can be filled by property name and read
 * through typed getters. Each Qt property is tied by its READ and WRITE entries to one getter and
 * one setter, which touch one private field and nothing else. No setter checks a range, emits a
 * signal or adjusts a second field, so any consistency between flags, counts and limits has to
 * come from whoever fills the object. Groups are copied with their assignment operators, which
 * replace the values and leave parent and connections alone.
 */
#pragma once

// The smaller property groups of a device capability: test screens, effects, the multiviewer, picture layers, cloning and upgrade.
// Each class is a Qt object whose Qt properties are keys of the capability files,
// spelled exactly as the files spell them; a value a file leaves out keeps the default
// given here. Objects are created parentless, then owned by their DeviceCapability;
// built on the GUI thread and only read afterwards.

#include "lumeoxmlparse_global.h"

#include <QList>
#include <QObject>
#include <QString>


// The built-in test screens and their parameters (element "SelfTestScreen").
class LUMEOXMLPARSE_EXPORT SelfTestCfg : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportTestProperty READ getIsSupportTestProperty WRITE setIsSupportTestProperty)
    Q_PROPERTY(int Spacing READ getSpacing WRITE setSpacing)
    Q_PROPERTY(int Brightness READ getBrightness WRITE setBrightness)
    Q_PROPERTY(int Speed READ getSpeed WRITE setSpeed)
    Q_PROPERTY(bool IsSupportSpacing READ getIsSupportSpacing WRITE setIsSupportSpacing)
    Q_PROPERTY(bool IsSupportBrighting READ getIsSupportBrighting WRITE setIsSupportBrighting)
    Q_PROPERTY(bool IsSupportSpeed READ getIsSupportSpeed WRITE setIsSupportSpeed)
    Q_PROPERTY(bool IsSupportBlack READ getIsSupportBlack WRITE setIsSupportBlack)
    Q_PROPERTY(bool IsSupportRed READ getIsSupportRed WRITE setIsSupportRed)
    Q_PROPERTY(bool IsSupportGreen READ getIsSupportGreen WRITE setIsSupportGreen)
    Q_PROPERTY(bool IsSupportBlue READ getIsSupportBlue WRITE setIsSupportBlue)
    Q_PROPERTY(bool IsSupportWhite READ getIsSupportWhite WRITE setIsSupportWhite)
    Q_PROPERTY(bool IsSupportMorecolor_H READ getIsSupportMorecolor_H WRITE setIsSupportMorecolor_H)
    Q_PROPERTY(bool IsSupportMorecolor_V READ getIsSupportMorecolor_V WRITE setIsSupportMorecolor_V)
    Q_PROPERTY(bool IsSupportBlack_white READ getIsSupportBlack_white WRITE setIsSupportBlack_white)
    Q_PROPERTY(bool IsSupportRedgradient_H READ getIsSupportRedgradient_H WRITE setIsSupportRedgradient_H)
    Q_PROPERTY(bool IsSupportGreengradient_H READ getIsSupportGreengradient_H WRITE setIsSupportGreengradient_H)
    Q_PROPERTY(bool IsSupportBluegradient_H READ getIsSupportBluegradient_H WRITE setIsSupportBluegradient_H)
    Q_PROPERTY(bool IsSupportWhitegradient_H READ getIsSupportWhitegradient_H WRITE setIsSupportWhitegradient_H)
    Q_PROPERTY(bool IsSupportRedgradient_V READ getIsSupportRedgradient_V WRITE setIsSupportRedgradient_V)
    Q_PROPERTY(bool IsSupportGreengradient_V READ getIsSupportGreengradient_V WRITE setIsSupportGreengradient_V)
    Q_PROPERTY(bool IsSupportBluegradient_V READ getIsSupportBluegradient_V WRITE setIsSupportBluegradient_V)
    Q_PROPERTY(bool IsSupportWhitegradient_V READ getIsSupportWhitegradient_V WRITE setIsSupportWhitegradient_V)
    Q_PROPERTY(bool IsSupportLine_H READ getIsSupportLine_H WRITE setIsSupportLine_H)
    Q_PROPERTY(bool IsSupportLine_V READ getIsSupportLine_V WRITE setIsSupportLine_V)
    Q_PROPERTY(bool IsSupportSlash_L READ getIsSupportSlash_L WRITE setIsSupportSlash_L)
    Q_PROPERTY(bool IsSupportSlash_R READ getIsSupportSlash_R WRITE setIsSupportSlash_R)
    Q_PROPERTY(bool IsSupportGrid READ getIsSupportGrid WRITE setIsSupportGrid)
    Q_PROPERTY(bool IsSupportGridoblique READ getIsSupportGridoblique WRITE setIsSupportGridoblique)
    Q_PROPERTY(bool IsSupportlock READ getIsSupportlock WRITE setIsSupportlock)

public:
    // Sets no parent, so an object that is not given one later has to be deleted by its creator.
    // The values come from the initialisers at the fields below.
    SelfTestCfg();
    // Declared by hand because the QObject base rules out a generated one. It copies the field
    // values only; the target keeps its own parent, object name and connections.
    SelfTestCfg &operator=(const SelfTestCfg &other);

    // True in a new object, unlike the other flags of this class, so a source that does not
    // mention the property leaves it supported.
    bool getIsSupportTestProperty() const { return m_IsSupportTestProperty; }
    void setIsSupportTestProperty(bool value) { m_IsSupportTestProperty = value; }
    // Returns the stored number without looking at getIsSupportSpacing(). A new object answers 4
    // here and false there, so a caller that cares about support has to read both.
    int getSpacing() const { return m_Spacing; }
    // Stores any int, zero and negative values included; it does not switch the support flag on.
    void setSpacing(int value) { m_Spacing = value; }
    int getBrightness() const { return m_Brightness; }
    // Sets the value only. The matching flag has the differently spelled name IsSupportBrighting,
    // and the two are independent: setBrightness(5) leaves getIsSupportBrighting() false in a new
    // object.
    void setBrightness(int value) { m_Brightness = value; }
    int getSpeed() const { return m_Speed; }
    // The new speed is kept even while getIsSupportSpeed() is false, and it is there unchanged if
    // the flag is set later. The order of the two calls does not matter.
    void setSpeed(int value) { m_Speed = value; }
    bool getIsSupportSpacing() const { return m_IsSupportSpacing; }
    void setIsSupportSpacing(bool value) { m_IsSupportSpacing = value; }
    // The spelling differs from Brightness, but it is the property name and therefore the key.
    // Correcting it here would stop lookups by the existing name from finding the property.
    bool getIsSupportBrighting() const { return m_IsSupportBrighting; }
    void setIsSupportBrighting(bool value) { m_IsSupportBrighting = value; }
    bool getIsSupportSpeed() const { return m_IsSupportSpeed; }
    void setIsSupportSpeed(bool value) { m_IsSupportSpeed = value; }
    // From here on each test screen has a flag of its own. They are not exclusive, so several can
    // be true at once, and none of them is derived from another.
    bool getIsSupportBlack() const { return m_IsSupportBlack; }
    void setIsSupportBlack(bool value) { m_IsSupportBlack = value; }
    bool getIsSupportRed() const { return m_IsSupportRed; }
    void setIsSupportRed(bool value) { m_IsSupportRed = value; }
    bool getIsSupportGreen() const { return m_IsSupportGreen; }
    void setIsSupportGreen(bool value) { m_IsSupportGreen = value; }
    bool getIsSupportBlue() const { return m_IsSupportBlue; }
    void setIsSupportBlue(bool value) { m_IsSupportBlue = value; }
    bool getIsSupportWhite() const { return m_IsSupportWhite; }
    void setIsSupportWhite(bool value) { m_IsSupportWhite = value; }
    // The suffixes _H and _V mark two separate properties. Setting one leaves the other as it was,
    // so a device with both variants needs both keys.
    bool getIsSupportMorecolor_H() const { return m_IsSupportMorecolor_H; }
    void setIsSupportMorecolor_H(bool value) { m_IsSupportMorecolor_H = value; }
    bool getIsSupportMorecolor_V() const { return m_IsSupportMorecolor_V; }
    void setIsSupportMorecolor_V(bool value) { m_IsSupportMorecolor_V = value; }
    // Separate from the plain black and white flags: with those two true and this one untouched,
    // the answer here is still false.
    bool getIsSupportBlack_white() const { return m_IsSupportBlack_white; }
    void setIsSupportBlack_white(bool value) { m_IsSupportBlack_white = value; }
    // The gradient flags are independent of the solid colours, so a true getIsSupportRed() says
    // nothing about the red gradients. Each colour has one flag with _H and one with _V, eight in
    // all.
    bool getIsSupportRedgradient_H() const { return m_IsSupportRedgradient_H; }
    void setIsSupportRedgradient_H(bool value) { m_IsSupportRedgradient_H = value; }
    bool getIsSupportGreengradient_H() const { return m_IsSupportGreengradient_H; }
    void setIsSupportGreengradient_H(bool value) { m_IsSupportGreengradient_H = value; }
    bool getIsSupportBluegradient_H() const { return m_IsSupportBluegradient_H; }
    void setIsSupportBluegradient_H(bool value) { m_IsSupportBluegradient_H = value; }
    bool getIsSupportWhitegradient_H() const { return m_IsSupportWhitegradient_H; }
    void setIsSupportWhitegradient_H(bool value) { m_IsSupportWhitegradient_H = value; }
    bool getIsSupportRedgradient_V() const { return m_IsSupportRedgradient_V; }
    void setIsSupportRedgradient_V(bool value) { m_IsSupportRedgradient_V = value; }
    bool getIsSupportGreengradient_V() const { return m_IsSupportGreengradient_V; }
    void setIsSupportGreengradient_V(bool value) { m_IsSupportGreengradient_V = value; }
    bool getIsSupportBluegradient_V() const { return m_IsSupportBluegradient_V; }
    void setIsSupportBluegradient_V(bool value) { m_IsSupportBluegradient_V = value; }
    bool getIsSupportWhitegradient_V() const { return m_IsSupportWhitegradient_V; }
    void setIsSupportWhitegradient_V(bool value) { m_IsSupportWhitegradient_V = value; }
    bool getIsSupportLine_H() const { return m_IsSupportLine_H; }
    void setIsSupportLine_H(bool value) { m_IsSupportLine_H = value; }
    bool getIsSupportLine_V() const { return m_IsSupportLine_V; }
    void setIsSupportLine_V(bool value) { m_IsSupportLine_V = value; }
    // The _L and _R flags are as independent as the _H and _V pairs: setIsSupportSlash_L(true)
    // leaves getIsSupportSlash_R() unchanged.
    bool getIsSupportSlash_L() const { return m_IsSupportSlash_L; }
    void setIsSupportSlash_L(bool value) { m_IsSupportSlash_L = value; }
    bool getIsSupportSlash_R() const { return m_IsSupportSlash_R; }
    void setIsSupportSlash_R(bool value) { m_IsSupportSlash_R = value; }
    bool getIsSupportGrid() const { return m_IsSupportGrid; }
    void setIsSupportGrid(bool value) { m_IsSupportGrid = value; }
    // Not a refinement of IsSupportGrid; either flag can be true without the other.
    bool getIsSupportGridoblique() const { return m_IsSupportGridoblique; }
    void setIsSupportGridoblique(bool value) { m_IsSupportGridoblique = value; }
    // The lower case l after IsSupport is part of the property name. Property lookup is case
    // sensitive, so IsSupportLock would not reach this value.
    bool getIsSupportlock() const { return m_IsSupportlock; }
    void setIsSupportlock(bool value) { m_IsSupportlock = value; }

private:
    // The only support flag of this class that starts true. Changing the default alters the result
    // for every source that leaves the key out.
    bool m_IsSupportTestProperty = true;
    // This and the next two numbers start above zero, so reading a value without its key gives 4,
    // 2 and 2, not 0.
    int m_Spacing = 4;
    int m_Brightness = 2;
    int m_Speed = 2;
    // The flags from here down start false: a feature counts as supported only after something has
    // set its flag.
    bool m_IsSupportSpacing = false;
    bool m_IsSupportBrighting = false;
    bool m_IsSupportSpeed = false;
    bool m_IsSupportBlack = false;
    bool m_IsSupportRed = false;
    bool m_IsSupportGreen = false;
    bool m_IsSupportBlue = false;
    bool m_IsSupportWhite = false;
    bool m_IsSupportMorecolor_H = false;
    bool m_IsSupportMorecolor_V = false;
    bool m_IsSupportBlack_white = false;
    bool m_IsSupportRedgradient_H = false;
    bool m_IsSupportGreengradient_H = false;
    bool m_IsSupportBluegradient_H = false;
    bool m_IsSupportWhitegradient_H = false;
    bool m_IsSupportRedgradient_V = false;
    bool m_IsSupportGreengradient_V = false;
    bool m_IsSupportBluegradient_V = false;
    bool m_IsSupportWhitegradient_V = false;
    bool m_IsSupportLine_H = false;
    bool m_IsSupportLine_V = false;
    bool m_IsSupportSlash_L = false;
    bool m_IsSupportSlash_R = false;
    bool m_IsSupportGrid = false;
    bool m_IsSupportGridoblique = false;
    bool m_IsSupportlock = false;
};

// One value per transition effect kind.
class LUMEOXMLPARSE_EXPORT EffectType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int FadeInFadeOut READ getFadeInFadeOut WRITE setFadeInFadeOut)
    Q_PROPERTY(int UpperLeftFlyIn READ getUpperLeftFlyIn WRITE setUpperLeftFlyIn)
    Q_PROPERTY(int LeftFlyIn READ getLeftFlyIn WRITE setLeftFlyIn)
    Q_PROPERTY(int DownLeftFlyIn READ getDownLeftFlyIn WRITE setDownLeftFlyIn)
    Q_PROPERTY(int BottomFlyIn READ getBottomFlyIn WRITE setBottomFlyIn)
    Q_PROPERTY(int TopFlyIn READ getTopFlyIn WRITE setTopFlyIn)
    Q_PROPERTY(int DownRightFlyIn READ getDownRightFlyIn WRITE setDownRightFlyIn)
    Q_PROPERTY(int UpperRightFlyIn READ getUpperRightFlyIn WRITE setUpperRightFlyIn)
    Q_PROPERTY(int RightFlyIn READ getRightFlyIn WRITE setRightFlyIn)
    Q_PROPERTY(int LeftRightExtension READ getLeftRightExtension WRITE setLeftRightExtension)
    Q_PROPERTY(int UpDownExtension READ getUpDownExtension WRITE setUpDownExtension)
    Q_PROPERTY(int ZoomIn READ getZoomIn WRITE setZoomIn)
    Q_PROPERTY(int UpperLeftCutIn READ getUpperLeftCutIn WRITE setUpperLeftCutIn)
    Q_PROPERTY(int LeftCutIn READ getLeftCutIn WRITE setLeftCutIn)
    Q_PROPERTY(int DownLeftCutIn READ getDownLeftCutIn WRITE setDownLeftCutIn)
    Q_PROPERTY(int BottomCutIn READ getBottomCutIn WRITE setBottomCutIn)
    Q_PROPERTY(int TopCutIn READ getTopCutIn WRITE setTopCutIn)
    Q_PROPERTY(int DownRightCutIn READ getDownRightCutIn WRITE setDownRightCutIn)
    Q_PROPERTY(int UpperRightCutIn READ getUpperRightCutIn WRITE setUpperRightCutIn)
    Q_PROPERTY(int RightCutIn READ getRightCutIn WRITE setRightCutIn)
    Q_PROPERTY(int CutIn READ getCutIn WRITE setCutIn)
    Q_PROPERTY(int ZoomInRectangle READ getZoomInRectangle WRITE setZoomInRectangle)
    Q_PROPERTY(int ZoomOutRectangle READ getZoomOutRectangle WRITE setZoomOutRectangle)
    Q_PROPERTY(int ZoomInCircle READ getZoomInCircle WRITE setZoomInCircle)
    Q_PROPERTY(int ZoomOutCircle READ getZoomOutCircle WRITE setZoomOutCircle)
    Q_PROPERTY(int ZoomInDiamond READ getZoomInDiamond WRITE setZoomInDiamond)
    Q_PROPERTY(int ZoomOutDiamond READ getZoomOutDiamond WRITE setZoomOutDiamond)
    Q_PROPERTY(int windowShade READ getWindowShade WRITE setWindowShade)

public:
    // Creates a parentless object in which every effect value is 0.
    EffectType();
    // Replaces all values at once, so values set earlier on the target are lost, also where the
    // source still has its default 0.
    EffectType &operator=(const EffectType &other);

    // The effects are ints, not bools as in the other groups, and the number is handed back as
    // stored. The class attaches no meaning to it beyond the default of 0.
    int getFadeInFadeOut() const { return m_FadeInFadeOut; }
    // Accepts any int and changes this effect only, so filling the group takes one write for each
    // effect that differs from 0.
    void setFadeInFadeOut(int value) { m_FadeInFadeOut = value; }
    int getUpperLeftFlyIn() const { return m_UpperLeftFlyIn; }
    void setUpperLeftFlyIn(int value) { m_UpperLeftFlyIn = value; }
    int getLeftFlyIn() const { return m_LeftFlyIn; }
    void setLeftFlyIn(int value) { m_LeftFlyIn = value; }
    int getDownLeftFlyIn() const { return m_DownLeftFlyIn; }
    void setDownLeftFlyIn(int value) { m_DownLeftFlyIn = value; }
    int getBottomFlyIn() const { return m_BottomFlyIn; }
    void setBottomFlyIn(int value) { m_BottomFlyIn = value; }
    int getTopFlyIn() const { return m_TopFlyIn; }
    void setTopFlyIn(int value) { m_TopFlyIn = value; }
    int getDownRightFlyIn() const { return m_DownRightFlyIn; }
    void setDownRightFlyIn(int value) { m_DownRightFlyIn = value; }
    int getUpperRightFlyIn() const { return m_UpperRightFlyIn; }
    void setUpperRightFlyIn(int value) { m_UpperRightFlyIn = value; }
    int getRightFlyIn() const { return m_RightFlyIn; }
    void setRightFlyIn(int value) { m_RightFlyIn = value; }
    // One value covers the left and right extension together, unlike the fly-in effects, which
    // have one value per direction.
    int getLeftRightExtension() const { return m_LeftRightExtension; }
    void setLeftRightExtension(int value) { m_LeftRightExtension = value; }
    int getUpDownExtension() const { return m_UpDownExtension; }
    void setUpDownExtension(int value) { m_UpDownExtension = value; }
    int getZoomIn() const { return m_ZoomIn; }
    void setZoomIn(int value) { m_ZoomIn = value; }
    // The CutIn values repeat the eight directions of the FlyIn values in separate fields. When
    // adding or renaming one, take care not to cross the two families, since the types match and
    // the compiler would not notice.
    int getUpperLeftCutIn() const { return m_UpperLeftCutIn; }
    void setUpperLeftCutIn(int value) { m_UpperLeftCutIn = value; }
    int getLeftCutIn() const { return m_LeftCutIn; }
    void setLeftCutIn(int value) { m_LeftCutIn = value; }
    int getDownLeftCutIn() const { return m_DownLeftCutIn; }
    void setDownLeftCutIn(int value) { m_DownLeftCutIn = value; }
    int getBottomCutIn() const { return m_BottomCutIn; }
    void setBottomCutIn(int value) { m_BottomCutIn = value; }
    int getTopCutIn() const { return m_TopCutIn; }
    void setTopCutIn(int value) { m_TopCutIn = value; }
    int getDownRightCutIn() const { return m_DownRightCutIn; }
    void setDownRightCutIn(int value) { m_DownRightCutIn = value; }
    int getUpperRightCutIn() const { return m_UpperRightCutIn; }
    void setUpperRightCutIn(int value) { m_UpperRightCutIn = value; }
    int getRightCutIn() const { return m_RightCutIn; }
    void setRightCutIn(int value) { m_RightCutIn = value; }
    // A value of its own beside the eight directional ones. It is neither their sum nor their
    // default: setCutIn(3) leaves getLeftCutIn() at 0.
    int getCutIn() const { return m_CutIn; }
    void setCutIn(int value) { m_CutIn = value; }
    // The shaped zooms come in pairs of in and out for rectangle, circle and diamond. They are
    // separate from the plain ZoomIn value, which has no out counterpart here.
    int getZoomInRectangle() const { return m_ZoomInRectangle; }
    void setZoomInRectangle(int value) { m_ZoomInRectangle = value; }
    int getZoomOutRectangle() const { return m_ZoomOutRectangle; }
    void setZoomOutRectangle(int value) { m_ZoomOutRectangle = value; }
    int getZoomInCircle() const { return m_ZoomInCircle; }
    void setZoomInCircle(int value) { m_ZoomInCircle = value; }
    int getZoomOutCircle() const { return m_ZoomOutCircle; }
    void setZoomOutCircle(int value) { m_ZoomOutCircle = value; }
    int getZoomInDiamond() const { return m_ZoomInDiamond; }
    void setZoomInDiamond(int value) { m_ZoomInDiamond = value; }
    int getZoomOutDiamond() const { return m_ZoomOutDiamond; }
    void setZoomOutDiamond(int value) { m_ZoomOutDiamond = value; }
    // The property is named windowShade with a small w, while the accessors use a capital one.
    // Code that goes by property name has to use the small letter.
    int getWindowShade() const { return m_windowShade; }
    void setWindowShade(int value) { m_windowShade = value; }

private:
    // All effects start at 0, so a key that is left out and a key that is written as 0 cannot be
    // told apart afterwards.
    int m_FadeInFadeOut = 0;
    int m_UpperLeftFlyIn = 0;
    int m_LeftFlyIn = 0;
    int m_DownLeftFlyIn = 0;
    int m_BottomFlyIn = 0;
    int m_TopFlyIn = 0;
    int m_DownRightFlyIn = 0;
    int m_UpperRightFlyIn = 0;
    int m_RightFlyIn = 0;
    int m_LeftRightExtension = 0;
    int m_UpDownExtension = 0;
    int m_ZoomIn = 0;
    int m_UpperLeftCutIn = 0;
    int m_LeftCutIn = 0;
    int m_DownLeftCutIn = 0;
    int m_BottomCutIn = 0;
    int m_TopCutIn = 0;
    int m_DownRightCutIn = 0;
    int m_UpperRightCutIn = 0;
    int m_RightCutIn = 0;
    int m_CutIn = 0;
    int m_ZoomInRectangle = 0;
    int m_ZoomOutRectangle = 0;
    int m_ZoomInCircle = 0;
    int m_ZoomOutCircle = 0;
    int m_ZoomInDiamond = 0;
    int m_ZoomOutDiamond = 0;
    int m_windowShade = 0;
};

// The effects of a channel switch (element "SwitchEffect").
class LUMEOXMLPARSE_EXPORT ChannelSwitchEffect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportChannel_Off READ getIsSupportChannel_Off WRITE setIsSupportChannel_Off)
    Q_PROPERTY(bool IsSupportChannel_Cut READ getIsSupportChannel_Cut WRITE setIsSupportChannel_Cut)
    Q_PROPERTY(bool IsSupportChannel_Fade READ getIsSupportChannel_Fade WRITE setIsSupportChannel_Fade)
    Q_PROPERTY(bool IsSupportChannel_Popup READ getIsSupportChannel_Popup WRITE setIsSupportChannel_Popup)
    Q_PROPERTY(bool IsSupportChannel_CenterMin READ getIsSupportChannel_CenterMin WRITE setIsSupportChannel_CenterMin)
    Q_PROPERTY(bool IsSupportChannel_CenterMax READ getIsSupportChannel_CenterMax WRITE setIsSupportChannel_CenterMax)
    Q_PROPERTY(bool IsSupportChannel_LeftMin READ getIsSupportChannel_LeftMin WRITE setIsSupportChannel_LeftMin)
    Q_PROPERTY(bool IsSupportChannel_LeftMax READ getIsSupportChannel_LeftMax WRITE setIsSupportChannel_LeftMax)

public:
    // Starts with every effect unsupported and without a parent.
    ChannelSwitchEffect();
    // Copies the flags of all eight effects, so a false in the source also clears a true in the
    // target.
    ChannelSwitchEffect &operator=(const ChannelSwitchEffect &other);

    // Off is a flag like the others. Setting it does not clear the remaining effects, and having
    // none of them set does not make it true.
    bool getIsSupportChannel_Off() const { return m_IsSupportChannel_Off; }
    void setIsSupportChannel_Off(bool value) { m_IsSupportChannel_Off = value; }
    bool getIsSupportChannel_Cut() const { return m_IsSupportChannel_Cut; }
    void setIsSupportChannel_Cut(bool value) { m_IsSupportChannel_Cut = value; }
    bool getIsSupportChannel_Fade() const { return m_IsSupportChannel_Fade; }
    void setIsSupportChannel_Fade(bool value) { m_IsSupportChannel_Fade = value; }
    bool getIsSupportChannel_Popup() const { return m_IsSupportChannel_Popup; }
    void setIsSupportChannel_Popup(bool value) { m_IsSupportChannel_Popup = value; }
    // Min and Max are two effects with a flag each, not the ends of a range. The same holds for
    // the LeftMin and LeftMax pair below.
    bool getIsSupportChannel_CenterMin() const { return m_IsSupportChannel_CenterMin; }
    void setIsSupportChannel_CenterMin(bool value) { m_IsSupportChannel_CenterMin = value; }
    bool getIsSupportChannel_CenterMax() const { return m_IsSupportChannel_CenterMax; }
    void setIsSupportChannel_CenterMax(bool value) { m_IsSupportChannel_CenterMax = value; }
    bool getIsSupportChannel_LeftMin() const { return m_IsSupportChannel_LeftMin; }
    void setIsSupportChannel_LeftMin(bool value) { m_IsSupportChannel_LeftMin = value; }
    bool getIsSupportChannel_LeftMax() const { return m_IsSupportChannel_LeftMax; }
    void setIsSupportChannel_LeftMax(bool value) { m_IsSupportChannel_LeftMax = value; }

private:
    // Because nothing is supported by default, an object that was never filled reports no effect
    // at all, not even Off or Cut.
    bool m_IsSupportChannel_Off = false;
    bool m_IsSupportChannel_Cut = false;
    bool m_IsSupportChannel_Fade = false;
    bool m_IsSupportChannel_Popup = false;
    bool m_IsSupportChannel_CenterMin = false;
    bool m_IsSupportChannel_CenterMax = false;
    bool m_IsSupportChannel_LeftMin = false;
    bool m_IsSupportChannel_LeftMax = false;
};

// The multiviewer.
class LUMEOXMLPARSE_EXPORT MvrProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool SupportMvr READ getSupportMvr WRITE setSupportMvr)
    Q_PROPERTY(bool SupportPlay READ getSupportPlay WRITE setSupportPlay)
    Q_PROPERTY(QString PlayPath READ getPlayPath WRITE setPlayPath)

public:
    // Leaves both flags false and the path a null string.
    MvrProperty();
    // Takes over the path together with the flags, so the three values always come from the same
    // source object.
    MvrProperty &operator=(const MvrProperty &other);

    // Independent of getSupportPlay(): the class lets playing be supported while this is false, so
    // a caller that needs both has to test both.
    bool getSupportMvr() const { return m_SupportMvr; }
    void setSupportMvr(bool value) { m_SupportMvr = value; }
    bool getSupportPlay() const { return m_SupportPlay; }
    void setSupportPlay(bool value) { m_SupportPlay = value; }
    // Returns a QString by value. The caller keeps its text even if setPlayPath() is called later,
    // and changing the returned string does not alter this object.
    QString getPlayPath() const { return m_PlayPath; }
    // Stores the text unchanged, without checking that the path exists. It does not touch
    // SupportPlay, so giving a path alone leaves getSupportPlay() false in a new object.
    void setPlayPath(const QString &value) { m_PlayPath = value; }

private:
    bool m_SupportMvr = false;
    bool m_SupportPlay = false;
    // Null until set; isEmpty() is true for a null string as well as for an empty one.
    QString m_PlayPath;
};

// Support of the SVL host tool.
class LUMEOXMLPARSE_EXPORT SvlProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool SupportSvl READ getSupportSvl WRITE setSupportSvl)

public:
    // Starts with the tool unsupported; the flag has to be set explicitly.
    SvlProperty();
    // Copies the single flag and leaves the identity of the target as a QObject untouched.
    SvlProperty &operator=(const SvlProperty &other);

    bool getSupportSvl() const { return m_SupportSvl; }
    void setSupportSvl(bool value) { m_SupportSvl = value; }

private:
    bool m_SupportSvl = false;
};

// Text layers.
class LUMEOXMLPARSE_EXPORT TextProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool SuppotyText READ getSuppotyText WRITE setSuppotyText)
    Q_PROPERTY(bool SupportTextList READ getSupportTextList WRITE setSupportTextList)
    Q_PROPERTY(int textTotalCount READ getTextTotalCount WRITE setTextTotalCount)
    Q_PROPERTY(int textListMaxNum READ getTextListMaxNum WRITE setTextListMaxNum)

public:
    // Starts with text layers and text lists unsupported and both counts at 0.
    TextProperty();
    // Copies flags and counts together, so the counts never stay behind from the target's earlier
    // state.
    TextProperty &operator=(const TextProperty &other);

    // The spelling Suppoty is the property name and has to match the key, while SupportTextList
    // next to it is spelled normally. Code that looks properties up by name must keep both forms.
    bool getSuppotyText() const { return m_SuppotyText; }
    void setSuppotyText(bool value) { m_SuppotyText = value; }
    // Separate from getSuppotyText(); setting the list flag does not turn text support on.
    bool getSupportTextList() const { return m_SupportTextList; }
    void setSupportTextList(bool value) { m_SupportTextList = value; }
    // The property is textTotalCount with a small t, while the accessor has a capital one.
    int getTextTotalCount() const { return m_textTotalCount; }
    void setTextTotalCount(int value) { m_textTotalCount = value; }
    int getTextListMaxNum() const { return m_textListMaxNum; }
    // Stores the limit without comparing it with the total count; a list limit above the total is
    // accepted as it is.
    void setTextListMaxNum(int value) { m_textListMaxNum = value; }

private:
    bool m_SuppotyText = false;
    bool m_SupportTextList = false;
    // A count of 0 may mean that the key was missing or that it was written as 0; the object does
    // not record which.
    int m_textTotalCount = 0;
    int m_textListMaxNum = 0;
};

// Logo pictures.
class LUMEOXMLPARSE_EXPORT LogoProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool SuppotyLogo READ getSuppotyLogo WRITE setSuppotyLogo)
    Q_PROPERTY(bool SupportLogoList READ getSupportLogoList WRITE setSupportLogoList)
    Q_PROPERTY(int logoTotalCount READ getLogoTotalCount WRITE setLogoTotalCount)
    Q_PROPERTY(int logoListMaxNum READ getLogoListMaxNum WRITE setLogoListMaxNum)
    Q_PROPERTY(int ImageMaxHeight READ getImageMaxHeight WRITE setImageMaxHeight)
    Q_PROPERTY(int ImageMinHeight READ getImageMinHeight WRITE setImageMinHeight)
    Q_PROPERTY(int ImageMaxWidth READ getImageMaxWidth WRITE setImageMaxWidth)
    Q_PROPERTY(int ImageMinWidth READ getImageMinWidth WRITE setImageMinWidth)
    Q_PROPERTY(int ImageMaxPixel READ getImageMaxPixel WRITE setImageMaxPixel)

public:
    // Starts with logos unsupported and with all counts and picture limits at 0.
    LogoProperty();
    // Copies the limits along with the flags, so a logo group can be replaced as a whole.
    LogoProperty &operator=(const LogoProperty &other);

    // Uses the same Suppoty spelling as the text and background groups; the list flag below does
    // not.
    bool getSuppotyLogo() const { return m_SuppotyLogo; }
    void setSuppotyLogo(bool value) { m_SuppotyLogo = value; }
    bool getSupportLogoList() const { return m_SupportLogoList; }
    void setSupportLogoList(bool value) { m_SupportLogoList = value; }
    int getLogoTotalCount() const { return m_logoTotalCount; }
    void setLogoTotalCount(int value) { m_logoTotalCount = value; }
    int getLogoListMaxNum() const { return m_logoListMaxNum; }
    void setLogoListMaxNum(int value) { m_logoListMaxNum = value; }
    // The limit is returned as stored, and 0 is also the default. Comparing a picture with it
    // unconditionally would reject every height above 0 when the key was missing.
    int getImageMaxHeight() const { return m_ImageMaxHeight; }
    void setImageMaxHeight(int value) { m_ImageMaxHeight = value; }
    int getImageMinHeight() const { return m_ImageMinHeight; }
    // Nothing compares the minimum with the maximum: setImageMinHeight(200) after
    // setImageMaxHeight(100) is kept, and then no height satisfies both.
    void setImageMinHeight(int value) { m_ImageMinHeight = value; }
    int getImageMaxWidth() const { return m_ImageMaxWidth; }
    void setImageMaxWidth(int value) { m_ImageMaxWidth = value; }
    int getImageMinWidth() const { return m_ImageMinWidth; }
    void setImageMinWidth(int value) { m_ImageMinWidth = value; }
    // A value of its own, not calculated from the width and height limits: with both maxima set to
    // 100, this still returns 0 until it is set.
    int getImageMaxPixel() const { return m_ImageMaxPixel; }
    void setImageMaxPixel(int value) { m_ImageMaxPixel = value; }

private:
    bool m_SuppotyLogo = false;
    bool m_SupportLogoList = false;
    int m_logoTotalCount = 0;
    int m_logoListMaxNum = 0;
    // The logo limits are separate from those of BkgProperty, although the property names are the
    // same; setting one group has no effect on the other.
    int m_ImageMaxHeight = 0;
    int m_ImageMinHeight = 0;
    int m_ImageMaxWidth = 0;
    int m_ImageMinWidth = 0;
    int m_ImageMaxPixel = 0;
};

// Background pictures.
class LUMEOXMLPARSE_EXPORT BkgProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool SuppotyBkg READ getSuppotyBkg WRITE setSuppotyBkg)
    Q_PROPERTY(bool SupportbkgList READ getSupportbkgList WRITE setSupportbkgList)
    Q_PROPERTY(bool SupportBkgCapture READ getSupportBkgCapture WRITE setSupportBkgCapture)
    Q_PROPERTY(int TotalCount READ getTotalCount WRITE setTotalCount)
    Q_PROPERTY(int ListMaxNum READ getListMaxNum WRITE setListMaxNum)
    Q_PROPERTY(bool SupportBkgPGMCapture READ getSupportBkgPGMCapture WRITE setSupportBkgPGMCapture)
    Q_PROPERTY(bool SupportSplicingBkgPGMCapture READ getSupportSplicingBkgPGMCapture WRITE setSupportSplicingBkgPGMCapture)
    Q_PROPERTY(int ImageMaxHeight READ getImageMaxHeight WRITE setImageMaxHeight)
    Q_PROPERTY(int ImageMinHeight READ getImageMinHeight WRITE setImageMinHeight)
    Q_PROPERTY(int ImageMaxWidth READ getImageMaxWidth WRITE setImageMaxWidth)
    Q_PROPERTY(int ImageMinWidth READ getImageMinWidth WRITE setImageMinWidth)
    Q_PROPERTY(int ImageMaxPixel READ getImageMaxPixel WRITE setImageMaxPixel)

public:
    // Starts with backgrounds, lists and all captures unsupported and the numbers at 0.
    BkgProperty();
    // Copies every flag, count and limit; a field added to this class needs its line in the
    // operator too.
    BkgProperty &operator=(const BkgProperty &other);

    bool getSuppotyBkg() const { return m_SuppotyBkg; }
    void setSuppotyBkg(bool value) { m_SuppotyBkg = value; }
    // The small b after Support belongs to the property name, in contrast to SupportBkgCapture
    // just below.
    bool getSupportbkgList() const { return m_SupportbkgList; }
    void setSupportbkgList(bool value) { m_SupportbkgList = value; }
    bool getSupportBkgCapture() const { return m_SupportBkgCapture; }
    void setSupportBkgCapture(bool value) { m_SupportBkgCapture = value; }
    // Named plainly TotalCount and ListMaxNum here, where the text and logo groups put their own
    // prefix in front. Code shared between the groups therefore cannot use one common name for the
    // counts.
    int getTotalCount() const { return m_TotalCount; }
    void setTotalCount(int value) { m_TotalCount = value; }
    int getListMaxNum() const { return m_ListMaxNum; }
    void setListMaxNum(int value) { m_ListMaxNum = value; }
    // Does not imply getSupportBkgCapture(); the flags are stored apart and can differ in either
    // direction.
    bool getSupportBkgPGMCapture() const { return m_SupportBkgPGMCapture; }
    void setSupportBkgPGMCapture(bool value) { m_SupportBkgPGMCapture = value; }
    // A third capture flag beside the two above. A caller that handles the splicing case has to
    // read this one, because setting SupportBkgPGMCapture does not change it.
    bool getSupportSplicingBkgPGMCapture() const { return m_SupportSplicingBkgPGMCapture; }
    void setSupportSplicingBkgPGMCapture(bool value) { m_SupportSplicingBkgPGMCapture = value; }
    int getImageMaxHeight() const { return m_ImageMaxHeight; }
    void setImageMaxHeight(int value) { m_ImageMaxHeight = value; }
    int getImageMinHeight() const { return m_ImageMinHeight; }
    void setImageMinHeight(int value) { m_ImageMinHeight = value; }
    int getImageMaxWidth() const { return m_ImageMaxWidth; }
    void setImageMaxWidth(int value) { m_ImageMaxWidth = value; }
    int getImageMinWidth() const { return m_ImageMinWidth; }
    void setImageMinWidth(int value) { m_ImageMinWidth = value; }
    // Independent of the width and height limits, as in the logo group, so a picture may pass
    // those and still exceed this number.
    int getImageMaxPixel() const { return m_ImageMaxPixel; }
    void setImageMaxPixel(int value) { m_ImageMaxPixel = value; }

private:
    bool m_SuppotyBkg = false;
    bool m_SupportbkgList = false;
    bool m_SupportBkgCapture = false;
    int m_TotalCount = 0;
    int m_ListMaxNum = 0;
    bool m_SupportBkgPGMCapture = false;
    bool m_SupportSplicingBkgPGMCapture = false;
    // The five limits start at 0 and are not marked as unset in any other way.
    int m_ImageMaxHeight = 0;
    int m_ImageMinHeight = 0;
    int m_ImageMaxWidth = 0;
    int m_ImageMinWidth = 0;
    int m_ImageMaxPixel = 0;
};

// Window cloning; never read from a file.
class LUMEOXMLPARSE_EXPORT CloneProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsClone READ getIsClone WRITE setIsClone)
    Q_PROPERTY(bool IsLeftMirror READ getIsLeftMirror WRITE setIsLeftMirror)
    Q_PROPERTY(bool IsRightMirror READ getIsRightMirror WRITE setIsRightMirror)
    Q_PROPERTY(int windowCountOfClone READ getWindowCountOfClone WRITE setWindowCountOfClone)

public:
    // Starts as not cloned, with no mirror and a window count of 0. With no file behind this
    // group, these values last until code calls a setter or assigns another object.
    CloneProperty();
    // Takes over the clone state as it is at that moment; later changes to the source are not
    // followed.
    CloneProperty &operator=(const CloneProperty &other);

    // Stored separately from the count, so it does not become true when the count rises above 0.
    bool getIsClone() const { return m_IsClone; }
    void setIsClone(bool value) { m_IsClone = value; }
    // Left and right mirror are two flags, not one choice. Both can be true, and setting either
    // one leaves IsClone as it was.
    bool getIsLeftMirror() const { return m_IsLeftMirror; }
    void setIsLeftMirror(bool value) { m_IsLeftMirror = value; }
    bool getIsRightMirror() const { return m_IsRightMirror; }
    void setIsRightMirror(bool value) { m_IsRightMirror = value; }
    int getWindowCountOfClone() const { return m_windowCountOfClone; }
    // Only stores the number. Setting it back to 0 does not clear IsClone or the mirror flags; a
    // full reset sets all four or assigns a new CloneProperty.
    void setWindowCountOfClone(int value) { m_windowCountOfClone = value; }

private:
    bool m_IsClone = false;
    bool m_IsLeftMirror = false;
    bool m_IsRightMirror = false;
    int m_windowCountOfClone = 0;
};

// Firmware upgrade.
class LUMEOXMLPARSE_EXPORT UpgradeProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString HardWareUpdatePackageDescUrl READ getHardWareUpdatePackageDescUrl WRITE setHardWareUpdatePackageDescUrl)
    Q_PROPERTY(bool IsSupportMultipleSelectionUpdate READ getIsSupportMultipleSelectionUpdate WRITE setIsSupportMultipleSelectionUpdate)
    Q_PROPERTY(bool SupportUpgrade READ getSupportUpgrade WRITE setSupportUpgrade)
    Q_PROPERTY(bool SupportArmUpgrade READ getSupportArmUpgrade WRITE setSupportArmUpgrade)

public:
    // Creates a group that supports the normal upgrade but neither the Arm upgrade nor multiple
    // selection.
    UpgradeProperty();
    // Matters for the true default of SupportUpgrade: assigning from a source with false switches
    // it off in the target.
    UpgradeProperty &operator=(const UpgradeProperty &other);

    QString getHardWareUpdatePackageDescUrl() const { return m_HardWareUpdatePackageDescUrl; }
    // Keeps the text as given, without parsing it or testing that it is a valid address.
    void setHardWareUpdatePackageDescUrl(const QString &value) { m_HardWareUpdatePackageDescUrl = value; }
    // Not tied to getSupportUpgrade(); it can be true while upgrading itself is marked
    // unsupported.
    bool getIsSupportMultipleSelectionUpdate() const { return m_IsSupportMultipleSelectionUpdate; }
    void setIsSupportMultipleSelectionUpdate(bool value) { m_IsSupportMultipleSelectionUpdate = value; }
    bool getSupportUpgrade() const { return m_SupportUpgrade; }
    void setSupportUpgrade(bool value) { m_SupportUpgrade = value; }
    // Answers for its own flag only. In a new object getSupportUpgrade() is true and this is
    // false, so neither can stand in for the other.
    bool getSupportArmUpgrade() const { return m_SupportArmUpgrade; }
    void setSupportArmUpgrade(bool value) { m_SupportArmUpgrade = value; }

private:
    QString m_HardWareUpdatePackageDescUrl;
    bool m_IsSupportMultipleSelectionUpdate = false;
    // The only flag of this group that starts true: a device has to state false to rule the
    // upgrade out, whereas the other two have to be switched on.
    bool m_SupportUpgrade = true;
    bool m_SupportArmUpgrade = false;
};
