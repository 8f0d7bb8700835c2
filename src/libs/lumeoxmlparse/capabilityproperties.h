/*
 * Holds the capabilities of one device model as plain values, grouped by area. Values enter
 * through the setters, called directly or by property name through Qt, and leave through const
 * getters that hand back copies. Two classes do more than store: sendProperty keeps port flags in
 * step with its counts by listening to its own signals, and ProgramProperty turns its text into
 * units when initData is called after setContent. Assignment copies the members and not the
 * QObject part, so a new field needs a default here and a line in the matching operator=.
 */
#pragma once

// The main property groups of a device capability.
// Each class is a Qt object whose Qt properties are keys of the capability files,
// spelled exactly as the files spell them; a value a file leaves out keeps the default
// given here. Objects are created parentless, then owned by their DeviceCapability;
// built on the GUI thread and only read afterwards.

#include "lumeoxmlparse_global.h"

#include <QList>
#include <QObject>
#include <QString>

// One program unit: the parts before and after the "#".
struct ST_ProgramUnit
{
    // Holds the text before the "#". It can be empty: the item "#b" gives an empty first part and
    // "b" as the second.
    QString first;
    // Holds the text after the "#", and is empty for the item "a#". A part that comes from
    // initData contains neither "#" nor "|", since the text is cut at both.
    QString second;

    // Both parts must match exactly, letter case included, so "a#b" and "A#b" are different units.
    // QList uses this operator when it searches for a unit or compares two lists of them.
    bool operator==(const ST_ProgramUnit &other) const { return first == other.first && second == other.second; }
};

// The sending side and general functions of a model. The three port counts notify, and each notification refreshes its medium's port flag.
class LUMEOXMLPARSE_EXPORT sendProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool SupportScreen READ getSupportScreen WRITE setSupportScreen)
    Q_PROPERTY(int CoaxialCount READ getCoaxialCount WRITE setCoaxialCount NOTIFY CoaxialCountChanged)
    Q_PROPERTY(int FibreCount READ getFibreCount WRITE setFibreCount NOTIFY FibreCountChanged)
    Q_PROPERTY(int NetPortCount READ getNetCount WRITE setNetCount NOTIFY NetCountChanged)
    Q_PROPERTY(bool Rotate READ getRotate WRITE setRotate)
    Q_PROPERTY(int Width READ getWidth WRITE setWidth)
    Q_PROPERTY(int Height READ getHeight WRITE setHeight)
    Q_PROPERTY(bool SendScreenAndSave READ getSendScreenAndSave WRITE setSendScreenAndSave)
    Q_PROPERTY(bool VideoSourceSync READ getVideoSourceSync WRITE setVideoSourceSync)
    Q_PROPERTY(bool IsSupportDeviceSplice READ getIsSupportDeviceSplice WRITE setIsSupportDeviceSplice)
    Q_PROPERTY(bool IsSupportTakeMode READ getIsSupportTakeMode WRITE setIsSupportTakeMode)
    Q_PROPERTY(bool IsSupportInputSync READ getIsSupportInputSync WRITE setIsSupportInputSync)
    Q_PROPERTY(bool IsSupportXR READ getIsSupportXR WRITE setIsSupportXR)
    Q_PROPERTY(bool IsSupportLog READ getIsSupportLog WRITE setIsSupportLog)
    Q_PROPERTY(bool IsSupportOSD READ getIsSupportOSD WRITE setIsSupportOSD)
    Q_PROPERTY(bool IsSupportTakeEffect READ getIsSupportTakeEffect WRITE setIsSupportTakeEffect)
    Q_PROPERTY(bool IsSupportBlackTime READ getIsSupportBlackTime WRITE setIsSupportBlackTime)
    Q_PROPERTY(bool IsSupportModeSwitch READ getIsSupportModeSwitch WRITE setIsSupportModeSwitch)
    Q_PROPERTY(bool IsSupportTakeControlManually READ getIsSupportTakeControlManually WRITE setIsSupportTakeControlManually)
    Q_PROPERTY(bool IsSupportTakeControlSuspend READ getIsSupportTakeControlSuspend WRITE setIsSupportTakeControlSuspend)
    Q_PROPERTY(bool IsCutInputEffect READ getIsCutInputEffect WRITE setIsCutInputEffect)
    Q_PROPERTY(bool IsSupportCutControl READ getIsSupportCutControl WRITE setIsSupportCutControl)
    Q_PROPERTY(QString SupportTakeEffectType READ getSupportTakeEffectType WRITE setSupportTakeEffectType)
    Q_PROPERTY(QString SupportInputEffectType READ getSupportInputEffectType WRITE setSupportInputEffectType)
    Q_PROPERTY(QString SupportFirewareItems READ getSupportFirewareItems WRITE setSupportFirewareItems)
    Q_PROPERTY(int TypeOSDImageToBytes READ getTypeOSDImageToBytes WRITE setTypeOSDImageToBytes)
    Q_PROPERTY(int TypeLogoImageToBytes READ getTypeLogoImageToBytes WRITE setTypeLogoImageToBytes)
    Q_PROPERTY(int TypeBKGImageToBytes READ getTypeBKGImageToBytes WRITE setTypeBKGImageToBytes)
    Q_PROPERTY(bool IsSupport3D READ getIsSupport3D WRITE setIsSupport3D)
    Q_PROPERTY(bool IsSupportHeavyLoad READ getIsSupportHeavyLoad WRITE setIsSupportHeavyLoad)
    Q_PROPERTY(bool IsSupportShadowPreferred READ getIsSupportShadowPreferred WRITE setIsSupportShadowPreferred)
    Q_PROPERTY(bool IsSupportCustom READ getIsSupportCustom WRITE setIsSupportCustom)
    Q_PROPERTY(QString CustomLogoSize READ getCustomLogoSize WRITE setCustomLogoSize)
    Q_PROPERTY(bool IsSupportSaveIP READ getIsSupportSaveIP WRITE setIsSupportSaveIP)

public:
    // Besides taking the defaults below, construction connects each count signal to its own slot.
    // The object listens to itself, so nothing outside has to be set up before the count setters
    // work.
    sendProperty();
    // Copies counts and flags in one go and emits nothing, so a listener on the target is not told
    // that a count was replaced. There is no copy constructor, because QObject's is deleted: to
    // duplicate an object, create a new one and assign to it.
    sendProperty &operator=(const sendProperty &other);

    bool getSupportScreen() const { return m_SupportScreen; }
    // Stores the value and does nothing else, like the other inline setters of this class. Their
    // properties have no NOTIFY signal, so a reader learns of a new value only by asking again.
    void setSupportScreen(bool value) { m_SupportScreen = value; }
    int getCoaxialCount() const { return m_CoaxialCount; }
    // Defined outside the class body because it also emits. It is the WRITE function of the
    // property too, so setProperty("CoaxialCount", 2) takes the same path and leaves
    // hasCoaxialPort() true.
    void setCoaxialCount(int value);
    int getFibreCount() const { return m_FibreCount; }
    // When the call returns, the flag is already refreshed, so a caller may set the count and read
    // hasFibrePort() in the next statement.
    void setFibreCount(int value);
    // Reads the property named NetPortCount; only the accessors and the signal say NetCount. Code
    // that goes by name must use "NetPortCount", because QObject::setProperty with "NetCount"
    // would create a dynamic property and leave this value alone.
    int getNetCount() const { return m_NetPortCount; }
    void setNetCount(int value);
    bool getRotate() const { return m_Rotate; }
    // When a text is written by property name, Qt converts it first: an empty text, "0" and
    // "false" become false, and other texts become true. Writing "no" would therefore turn the
    // switch on. The same holds for the other bool properties.
    void setRotate(bool value) { m_Rotate = value; }
    int getWidth() const { return m_Width; }
    // Takes the number as given, without a range check. Width and height are set by two separate
    // calls, so a reader in between would pair the new width with the old height.
    void setWidth(int value) { m_Width = value; }
    int getHeight() const { return m_Height; }
    // A text that is not a number cannot be converted when written by property name: setProperty
    // returns false and the earlier height remains. The same holds for the other int properties.
    void setHeight(int value) { m_Height = value; }
    bool getSendScreenAndSave() const { return m_SendScreenAndSave; }
    void setSendScreenAndSave(bool value) { m_SendScreenAndSave = value; }
    bool getVideoSourceSync() const { return m_VideoSourceSync; }
    void setVideoSourceSync(bool value) { m_VideoSourceSync = value; }
    bool getIsSupportDeviceSplice() const { return m_IsSupportDeviceSplice; }
    void setIsSupportDeviceSplice(bool value) { m_IsSupportDeviceSplice = value; }
    bool getIsSupportTakeMode() const { return m_IsSupportTakeMode; }
    void setIsSupportTakeMode(bool value) { m_IsSupportTakeMode = value; }
    bool getIsSupportInputSync() const { return m_IsSupportInputSync; }
    void setIsSupportInputSync(bool value) { m_IsSupportInputSync = value; }
    bool getIsSupportXR() const { return m_IsSupportXR; }
    void setIsSupportXR(bool value) { m_IsSupportXR = value; }
    bool getIsSupportLog() const { return m_IsSupportLog; }
    void setIsSupportLog(bool value) { m_IsSupportLog = value; }
    // Stands apart from the Osdproperty class. Neither class reads the other, so this switch may
    // be false while picture limits are set there, and the reader has to combine the two.
    bool getIsSupportOSD() const { return m_IsSupportOSD; }
    void setIsSupportOSD(bool value) { m_IsSupportOSD = value; }
    bool getIsSupportTakeEffect() const { return m_IsSupportTakeEffect; }
    void setIsSupportTakeEffect(bool value) { m_IsSupportTakeEffect = value; }
    bool getIsSupportBlackTime() const { return m_IsSupportBlackTime; }
    void setIsSupportBlackTime(bool value) { m_IsSupportBlackTime = value; }
    bool getIsSupportModeSwitch() const { return m_IsSupportModeSwitch; }
    void setIsSupportModeSwitch(bool value) { m_IsSupportModeSwitch = value; }
    // Independent of the suspend switch that follows: both may be true, and setting one does not
    // clear the other.
    bool getIsSupportTakeControlManually() const { return m_IsSupportTakeControlManually; }
    void setIsSupportTakeControlManually(bool value) { m_IsSupportTakeControlManually = value; }
    bool getIsSupportTakeControlSuspend() const { return m_IsSupportTakeControlSuspend; }
    void setIsSupportTakeControlSuspend(bool value) { m_IsSupportTakeControlSuspend = value; }
    bool getIsCutInputEffect() const { return m_IsCutInputEffect; }
    void setIsCutInputEffect(bool value) { m_IsCutInputEffect = value; }
    bool getIsSupportCutControl() const { return m_IsSupportCutControl; }
    void setIsSupportCutControl(bool value) { m_IsSupportCutControl = value; }
    // Returns a copy, which QString makes cheap by sharing its buffer until one side changes.
    // Editing the result never alters the stored text.
    QString getSupportTakeEffectType() const { return m_SupportTakeEffectType; }
    // Kept as raw text. It is neither split nor checked here, so the code that reads it has to
    // know the format and cope with an empty text.
    void setSupportTakeEffectType(const QString &value) { m_SupportTakeEffectType = value; }
    QString getSupportInputEffectType() const { return m_SupportInputEffectType; }
    void setSupportInputEffectType(const QString &value) { m_SupportInputEffectType = value; }
    // The property name has to match the key letter for letter. A write under another spelling
    // would reach no declared property, and this text would stay empty.
    QString getSupportFirewareItems() const { return m_SupportFirewareItems; }
    void setSupportFirewareItems(const QString &value) { m_SupportFirewareItems = value; }
    // OSD, logo and BKG pictures each have a value of their own. All three start at 2 but can be
    // set apart, so code for one kind of picture must not borrow the value of another.
    int getTypeOSDImageToBytes() const { return m_TypeOSDImageToBytes; }
    void setTypeOSDImageToBytes(int value) { m_TypeOSDImageToBytes = value; }
    int getTypeLogoImageToBytes() const { return m_TypeLogoImageToBytes; }
    void setTypeLogoImageToBytes(int value) { m_TypeLogoImageToBytes = value; }
    int getTypeBKGImageToBytes() const { return m_TypeBKGImageToBytes; }
    void setTypeBKGImageToBytes(int value) { m_TypeBKGImageToBytes = value; }
    bool getIsSupport3D() const { return m_IsSupport3D; }
    void setIsSupport3D(bool value) { m_IsSupport3D = value; }
    bool getIsSupportHeavyLoad() const { return m_IsSupportHeavyLoad; }
    void setIsSupportHeavyLoad(bool value) { m_IsSupportHeavyLoad = value; }
    bool getIsSupportShadowPreferred() const { return m_IsSupportShadowPreferred; }
    void setIsSupportShadowPreferred(bool value) { m_IsSupportShadowPreferred = value; }
    bool getIsSupportCustom() const { return m_IsSupportCustom; }
    void setIsSupportCustom(bool value) { m_IsSupportCustom = value; }
    // A text and not a pair of numbers, so it has to be parsed before any arithmetic. It is empty
    // until set, even when IsSupportCustom is true, because nothing links the two.
    QString getCustomLogoSize() const { return m_CustomLogoSize; }
    void setCustomLogoSize(const QString &value) { m_CustomLogoSize = value; }
    bool getIsSupportSaveIP() const { return m_IsSupportSaveIP; }
    void setIsSupportSaveIP(bool value) { m_IsSupportSaveIP = value; }

    // Whether the model has ports of each medium (a count of -1 means none).
    bool hasNetPort() const { return m_bHasNetPort; }
    // Answers from the stored flag and not from the count itself. That is right as long as the
    // count changes only through its setter or by assigning a whole object.
    bool hasCoaxialPort() const { return m_bHasCoaxialPort; }
    // There is no setter for the flag: to change the answer, change the count.
    bool hasFibrePort() const { return m_bHasFibrePort; }

signals:
    // Carries no value, so a receiver has to call getNetCount() for the number. It is emitted on
    // each setNetCount call, which means that receiving it does not prove a change.
    void NetCountChanged();
    // The own slot is connected in the constructor, before any outside receiver can be. Qt runs
    // slots in the order of connection, so a directly connected outside receiver already finds
    // hasCoaxialPort() up to date.
    void CoaxialCountChanged();
    // Removing the connection to slotFibreCount would not stop the count from being stored, but
    // hasFibrePort() would then stay at its last value.
    void FibreCountChanged();

public slots:
    // Can also be called directly. It takes no argument and only recomputes the flag from the
    // current count, so repeating it gives the same result.
    void slotNetCount();
    void slotCoaxialCount();
    // Writes the fibre flag only. Each medium has its own slot, so a change of one count costs one
    // comparison and not three.
    void slotFibreCount();

private:
    bool m_SupportScreen = false;
    // The mark is -1 and not 0, because the slots test for exactly that value. It agrees with the
    // false flags at the end of the list, so a fresh object is consistent before any signal has
    // been sent.
    int m_CoaxialCount = -1;
    int m_FibreCount = -1;
    int m_NetPortCount = -1;
    bool m_Rotate = false;
    // Width and height start at 0, so code that divides by them, for an aspect ratio for example,
    // has to test for 0 first.
    int m_Width = 0;
    int m_Height = 0;
    bool m_SendScreenAndSave = false;
    bool m_VideoSourceSync = false;
    bool m_IsSupportDeviceSplice = false;
    bool m_IsSupportTakeMode = false;
    bool m_IsSupportInputSync = false;
    bool m_IsSupportXR = false;
    bool m_IsSupportLog = false;
    bool m_IsSupportOSD = false;
    bool m_IsSupportTakeEffect = false;
    bool m_IsSupportBlackTime = false;
    bool m_IsSupportModeSwitch = false;
    bool m_IsSupportTakeControlManually = false;
    bool m_IsSupportTakeControlSuspend = false;
    bool m_IsCutInputEffect = false;
    // Starts true, unlike the switches above it: cut control counts as present until it is set to
    // false.
    bool m_IsSupportCutControl = true;
    QString m_SupportTakeEffectType;
    QString m_SupportInputEffectType;
    QString m_SupportFirewareItems;
    // Starts at 2 and not 0, so a model that gives no value still has a non-zero one to calculate
    // with.
    int m_TypeOSDImageToBytes = 2;
    int m_TypeLogoImageToBytes = 2;
    int m_TypeBKGImageToBytes = 2;
    bool m_IsSupport3D = false;
    bool m_IsSupportHeavyLoad = false;
    // Starts true, so testing this switch on an object nobody has filled in gives yes, while
    // IsSupportHeavyLoad beside it gives no.
    bool m_IsSupportShadowPreferred = true;
    bool m_IsSupportCustom = false;
    QString m_CustomLogoSize;
    // Starts true, so a model without this function needs an explicit false. SystemProperty keeps
    // a separate switch, RestoreFactorySaveIP, which starts false.
    bool m_IsSupportSaveIP = true;
    // Derived from the count and never set from outside. Code that writes m_NetPortCount without
    // emitting its signal has to write this flag as well, as operator= does.
    bool m_bHasNetPort = false;
    bool m_bHasCoaxialPort = false;
    bool m_bHasFibrePort = false;
};

// Input-side functions.
class LUMEOXMLPARSE_EXPORT inputProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupportEDIDMore READ getIsSupportEDIDMore WRITE setIsSupportEDIDMore)
    Q_PROPERTY(bool IsSupportHotBack READ getIsSupportHotBack WRITE setIsSupportHotBack)
    Q_PROPERTY(bool AutoSwitchInput READ getAutoSwitchInput WRITE setAutoSwitchInput)
    Q_PROPERTY(bool ManualSwitchInput READ getManualSwitchInput WRITE setManualSwitchInput)
    Q_PROPERTY(bool SetInput READ getSetInput WRITE setSetInput)
    Q_PROPERTY(bool Databit8 READ getDatabit8 WRITE setDatabit8)
    Q_PROPERTY(bool Databit12 READ getDatabit12 WRITE setDatabit12)
    Q_PROPERTY(bool SupportInputSwitch READ getSupportInputSwitch WRITE setSupportInputSwitch)
    Q_PROPERTY(bool IsSupportImageQuality READ getIsSupportImageQuality WRITE setIsSupportImageQuality)
    Q_PROPERTY(bool SupportSignalCombine READ getSupportSignalCombine WRITE setSupportSignalCombine)
    Q_PROPERTY(bool IsSupportContrastRGB READ getIsSupportContrastRGB WRITE setIsSupportContrastRGB)
    Q_PROPERTY(bool IsSupportBrightRGB READ getIsSupportBrightRGB WRITE setIsSupportBrightRGB)
    Q_PROPERTY(bool IsSupportGamma READ getIsSupportGamma WRITE setIsSupportGamma)
    Q_PROPERTY(bool SupportRename READ getSupportRename WRITE setSupportRename)
    Q_PROPERTY(bool NotSupportHue READ getNotSupportHue WRITE setNotSupportHue)
    Q_PROPERTY(bool IsSupportExternSource READ getIsSupportExternSource WRITE setIsSupportExternSource)
    Q_PROPERTY(bool IsSupportCVT12 READ getIsSupportCVT12 WRITE setIsSupportCVT12)
    Q_PROPERTY(bool SupportNewCodeRename READ getSupportNewCodeRename WRITE setSupportNewCodeRename)
    Q_PROPERTY(bool SupportChinese READ getSupportChinese WRITE setSupportChinese)
    Q_PROPERTY(bool IsSupportAdlumeoced READ getIsSupportAdlumeoced WRITE setIsSupportAdlumeoced)
    Q_PROPERTY(bool IsSupportRGBColorRange READ getIsSupportRGBColorRange WRITE setIsSupportRGBColorRange)
    Q_PROPERTY(bool IsOnlySupportRGBColorRange READ getIsOnlySupportRGBColorRange WRITE setIsOnlySupportRGBColorRange)
    Q_PROPERTY(bool SupportInputTotalPointLimit READ getSupportInputTotalPointLimit WRITE setSupportInputTotalPointLimit)
    Q_PROPERTY(bool IsSupportInputRadio READ getIsSupportInputRadio WRITE setIsSupportInputRadio)
    Q_PROPERTY(bool IsSupportDVICombine READ getIsSupportDVICombine WRITE setIsSupportDVICombine)
    Q_PROPERTY(bool IsSupportEDIDExportImport READ getIsSupportEDIDExportImport WRITE setIsSupportEDIDExportImport)

public:
    // Six of the 26 switches start true and the others false, so a fresh object does not mean that
    // nothing is supported.
    inputProperty();
    // Overwrites each switch, also with values the source left at their defaults. Changes meant
    // for one model have to be made after the assignment, or they are lost.
    inputProperty &operator=(const inputProperty &other);

    bool getIsSupportEDIDMore() const { return m_IsSupportEDIDMore; }
    void setIsSupportEDIDMore(bool value) { m_IsSupportEDIDMore = value; }
    bool getIsSupportHotBack() const { return m_IsSupportHotBack; }
    void setIsSupportHotBack(bool value) { m_IsSupportHotBack = value; }
    bool getAutoSwitchInput() const { return m_AutoSwitchInput; }
    // Automatic and manual switching are two switches and not the two ends of one. Both may be
    // true, and both are false at the start.
    void setAutoSwitchInput(bool value) { m_AutoSwitchInput = value; }
    bool getManualSwitchInput() const { return m_ManualSwitchInput; }
    void setManualSwitchInput(bool value) { m_ManualSwitchInput = value; }
    bool getSetInput() const { return m_SetInput; }
    // The property is called SetInput, which gives the setter its doubled name. The call records a
    // capability and selects no input.
    void setSetInput(bool value) { m_SetInput = value; }
    // Databit8 and Databit12 are stored separately, so a model can have both. Reading false here
    // does not mean that the other one is true.
    bool getDatabit8() const { return m_Databit8; }
    void setDatabit8(bool value) { m_Databit8 = value; }
    bool getDatabit12() const { return m_Databit12; }
    void setDatabit12(bool value) { m_Databit12 = value; }
    bool getSupportInputSwitch() const { return m_SupportInputSwitch; }
    // Starts true, in contrast to AutoSwitchInput and ManualSwitchInput. The three are stored side
    // by side, and turning this one off leaves the others unchanged.
    void setSupportInputSwitch(bool value) { m_SupportInputSwitch = value; }
    bool getIsSupportImageQuality() const { return m_IsSupportImageQuality; }
    // outputProperty has a property of the same name that starts false, while this one starts
    // true. They are separate values, so it matters to which of the two objects the key is
    // written.
    void setIsSupportImageQuality(bool value) { m_IsSupportImageQuality = value; }
    bool getSupportSignalCombine() const { return m_SupportSignalCombine; }
    void setSupportSignalCombine(bool value) { m_SupportSignalCombine = value; }
    bool getIsSupportContrastRGB() const { return m_IsSupportContrastRGB; }
    void setIsSupportContrastRGB(bool value) { m_IsSupportContrastRGB = value; }
    bool getIsSupportBrightRGB() const { return m_IsSupportBrightRGB; }
    // One of three properties of this name: outputProperty and windowProperty have their own, and
    // both of those start false where this one starts true.
    void setIsSupportBrightRGB(bool value) { m_IsSupportBrightRGB = value; }
    bool getIsSupportGamma() const { return m_IsSupportGamma; }
    void setIsSupportGamma(bool value) { m_IsSupportGamma = value; }
    // Input, output and window groups each have a SupportRename of their own, so allowing names
    // for inputs says nothing about outputs or windows.
    bool getSupportRename() const { return m_SupportRename; }
    void setSupportRename(bool value) { m_SupportRename = value; }
    // The sense is reversed: true says that the function is absent. The default false therefore
    // leaves hue available, and a caller has to negate the value before combining it with the
    // other switches.
    bool getNotSupportHue() const { return m_NotSupportHue; }
    void setNotSupportHue(bool value) { m_NotSupportHue = value; }
    bool getIsSupportExternSource() const { return m_IsSupportExternSource; }
    void setIsSupportExternSource(bool value) { m_IsSupportExternSource = value; }
    bool getIsSupportCVT12() const { return m_IsSupportCVT12; }
    void setIsSupportCVT12(bool value) { m_IsSupportCVT12 = value; }
    // Set apart from SupportRename: turning this on does not turn SupportRename on, so a reader
    // interested in both has to ask for both.
    bool getSupportNewCodeRename() const { return m_SupportNewCodeRename; }
    void setSupportNewCodeRename(bool value) { m_SupportNewCodeRename = value; }
    bool getSupportChinese() const { return m_SupportChinese; }
    void setSupportChinese(bool value) { m_SupportChinese = value; }
    bool getIsSupportAdlumeoced() const { return m_IsSupportAdlumeoced; }
    void setIsSupportAdlumeoced(bool value) { m_IsSupportAdlumeoced = value; }
    bool getIsSupportRGBColorRange() const { return m_IsSupportRGBColorRange; }
    void setIsSupportRGBColorRange(bool value) { m_IsSupportRGBColorRange = value; }
    // Starts true while IsSupportRGBColorRange starts false. This value alone therefore does not
    // show that the color range is supported, and a reader should test the other one as well.
    bool getIsOnlySupportRGBColorRange() const { return m_IsOnlySupportRGBColorRange; }
    void setIsOnlySupportRGBColorRange(bool value) { m_IsOnlySupportRGBColorRange = value; }
    // Only a yes or no. The class holds no number for the limit, so the figure has to come from
    // elsewhere.
    bool getSupportInputTotalPointLimit() const { return m_SupportInputTotalPointLimit; }
    void setSupportInputTotalPointLimit(bool value) { m_SupportInputTotalPointLimit = value; }
    bool getIsSupportInputRadio() const { return m_IsSupportInputRadio; }
    void setIsSupportInputRadio(bool value) { m_IsSupportInputRadio = value; }
    bool getIsSupportDVICombine() const { return m_IsSupportDVICombine; }
    void setIsSupportDVICombine(bool value) { m_IsSupportDVICombine = value; }
    // One switch covers export and import together, so the two cannot be told apart here.
    // outputProperty has a switch for export alone, and the two are not linked.
    bool getIsSupportEDIDExportImport() const { return m_IsSupportEDIDExportImport; }
    void setIsSupportEDIDExportImport(bool value) { m_IsSupportEDIDExportImport = value; }

private:
    bool m_IsSupportEDIDMore = false;
    bool m_IsSupportHotBack = false;
    bool m_AutoSwitchInput = false;
    bool m_ManualSwitchInput = false;
    bool m_SetInput = false;
    bool m_Databit8 = false;
    bool m_Databit12 = false;
    // Starts true: switching inputs is taken as given, and a model that lacks it has to be set to
    // false.
    bool m_SupportInputSwitch = true;
    bool m_IsSupportImageQuality = true;
    bool m_SupportSignalCombine = false;
    bool m_IsSupportContrastRGB = false;
    // Brightness per color and gamma, just below, both start true here, while IsSupportContrastRGB
    // above starts false.
    bool m_IsSupportBrightRGB = true;
    bool m_IsSupportGamma = true;
    bool m_SupportRename = false;
    bool m_NotSupportHue = false;
    bool m_IsSupportExternSource = false;
    bool m_IsSupportCVT12 = false;
    bool m_SupportNewCodeRename = false;
    // Starts true, so Chinese text counts as allowed until the switch is turned off.
    bool m_SupportChinese = true;
    bool m_IsSupportAdlumeoced = false;
    bool m_IsSupportRGBColorRange = false;
    // Its default is the opposite of the switch above it, so the pair has to be read together and
    // not one value for the other.
    bool m_IsOnlySupportRGBColorRange = true;
    bool m_SupportInputTotalPointLimit = false;
    bool m_IsSupportInputRadio = false;
    bool m_IsSupportDVICombine = false;
    bool m_IsSupportEDIDExportImport = false;
};

// Outputs, output resolution bounds and output functions. The four *ModleIterms texts are lists separated by "|".
class LUMEOXMLPARSE_EXPORT outputProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int OutputCount READ getOutputCount WRITE setOutputCount)
    Q_PROPERTY(int DualDVICount READ getDualDVICount WRITE setDualDVICount)
    Q_PROPERTY(bool IsSupportDualDVI READ getIsSupportDualDVI WRITE setIsSupportDualDVI)
    Q_PROPERTY(bool IsSupportImageQuality READ getIsSupportImageQuality WRITE setIsSupportImageQuality)
    Q_PROPERTY(bool IsSupportOutputAudio READ getIsSupportOutputAudio WRITE setIsSupportOutputAudio)
    Q_PROPERTY(bool SyncAdjustResolution READ getSyncAdjustResolution WRITE setSyncAdjustResolution)
    Q_PROPERTY(bool OutputSwitch READ getOutputSwitch WRITE setOutputSwitch)
    Q_PROPERTY(bool supportAoi READ getSupportAoi WRITE setSupportAoi)
    Q_PROPERTY(bool SupportOutputValidAreaSet READ getSupportOutputValidAreaSet WRITE setSupportOutputValidAreaSet)
    Q_PROPERTY(bool ClearPresetData READ getClearPresetData WRITE setClearPresetData)
    Q_PROPERTY(bool IsSupportPgmPvwFreeze READ getIsSupportPgmPvwFreeze WRITE setIsSupportPgmPvwFreeze)
    Q_PROPERTY(int defaultWorkMode READ getDefaultWorkMode WRITE setDefaultWorkMode)
    Q_PROPERTY(int isPgmPvwEdit READ getIsPgmPvwEdit WRITE setIsPgmPvwEdit)
    Q_PROPERTY(bool IsChangeWithScreenSize READ getIsChangeWithScreenSize WRITE setIsChangeWithScreenSize)
    Q_PROPERTY(int MaxWidthValueResolution READ getMaxWidthValueResolution WRITE setMaxWidthValueResolution)
    Q_PROPERTY(int MinWidthValueResolution READ getMinWidthValueResolution WRITE setMinWidthValueResolution)
    Q_PROPERTY(int MaxHeigthValueResolution READ getMaxHeigthValueResolution WRITE setMaxHeigthValueResolution)
    Q_PROPERTY(int MinHeigthValueResolution READ getMinHeigthValueResolution WRITE setMinHeigthValueResolution)
    Q_PROPERTY(bool IsSupportOutputScreenShow READ getIsSupportOutputScreenShow WRITE setIsSupportOutputScreenShow)
    Q_PROPERTY(bool IsSupportOutputResolutionSet READ getIsSupportOutputResolutionSet WRITE setIsSupportOutputResolutionSet)
    Q_PROPERTY(bool IsSupportOutputPresetCustom READ getIsSupportOutputPresetCustom WRITE setIsSupportOutputPresetCustom)
    Q_PROPERTY(bool IsOnlySupportOutputRate READ getIsOnlySupportOutputRate WRITE setIsOnlySupportOutputRate)
    Q_PROPERTY(bool IsSupportPresetOutputRate READ getIsSupportPresetOutputRate WRITE setIsSupportPresetOutputRate)
    Q_PROPERTY(bool SupportRename READ getSupportRename WRITE setSupportRename)
    Q_PROPERTY(bool IsSupportBrightRGB READ getIsSupportBrightRGB WRITE setIsSupportBrightRGB)
    Q_PROPERTY(bool IsSupportGamma READ getIsSupportGamma WRITE setIsSupportGamma)
    Q_PROPERTY(bool SupportTimingSettings READ getSupportTimingSettings WRITE setSupportTimingSettings)
    Q_PROPERTY(bool SupportDrawFrame READ getSupportDrawFrame WRITE setSupportDrawFrame)
    Q_PROPERTY(bool SupportOutMapping READ getSupportOutMapping WRITE setSupportOutMapping)
    Q_PROPERTY(bool IsSupportSingleDoubleModel READ getIsSupportSingleDoubleModel WRITE setIsSupportSingleDoubleModel)
    Q_PROPERTY(bool SupportScreenStructSettings READ getSupportScreenStructSettings WRITE setSupportScreenStructSettings)
    Q_PROPERTY(QString singleLinkSpliceModleIterms READ getSingleLinkSpliceModleIterms WRITE setSingleLinkSpliceModleIterms)
    Q_PROPERTY(QString singleLinkTakeModleIterms READ getSingleLinkTakeModleIterms WRITE setSingleLinkTakeModleIterms)
    Q_PROPERTY(QString dualLinkSpliceModleIterms READ getDualLinkSpliceModleIterms WRITE setDualLinkSpliceModleIterms)
    Q_PROPERTY(QString dualLinkTakeModleIterms READ getDualLinkTakeModleIterms WRITE setDualLinkTakeModleIterms)
    Q_PROPERTY(bool SupportHDRsetting READ getSupportHDRsetting WRITE setSupportHDRsetting)
    Q_PROPERTY(bool SupportNewHDRsetting READ getSupportNewHDRsetting WRITE setSupportNewHDRsetting)
    Q_PROPERTY(bool IsOutputSupportCVT12 READ getIsOutputSupportCVT12 WRITE setIsOutputSupportCVT12)
    Q_PROPERTY(bool IsOutputSupportDLCVT12 READ getIsOutputSupportDLCVT12 WRITE setIsOutputSupportDLCVT12)
    Q_PROPERTY(bool SupportOutputTotalPointLimit READ getSupportOutputTotalPointLimit WRITE setSupportOutputTotalPointLimit)
    Q_PROPERTY(bool IsSupportEDIDExport READ getIsSupportEDIDExport WRITE setIsSupportEDIDExport)
    Q_PROPERTY(bool IsOutputSupportAudioWindow READ getIsOutputSupportAudioWindow WRITE setIsOutputSupportAudioWindow)

public:
    // Starts with widths from 800 to 3840 and heights from 600 to 2160, but with no outputs.
    // OutputCount has to be set before a loop over the outputs does anything.
    outputProperty();
    // Takes over the resolution bounds together with the switches. For a model that differs in one
    // bound only, assign first and then change that bound.
    outputProperty &operator=(const outputProperty &other);

    int getOutputCount() const { return m_OutputCount; }
    // Stores the number without a check. Code that sizes a list by it relies on the value not
    // being negative.
    void setOutputCount(int value) { m_OutputCount = value; }
    int getDualDVICount() const { return m_DualDVICount; }
    // Kept apart from IsSupportDualDVI: a count of 2 does not turn the switch on, and turning the
    // switch on does not raise the count from 0. Both have to be written.
    void setDualDVICount(int value) { m_DualDVICount = value; }
    bool getIsSupportDualDVI() const { return m_IsSupportDualDVI; }
    void setIsSupportDualDVI(bool value) { m_IsSupportDualDVI = value; }
    bool getIsSupportImageQuality() const { return m_IsSupportImageQuality; }
    void setIsSupportImageQuality(bool value) { m_IsSupportImageQuality = value; }
    bool getIsSupportOutputAudio() const { return m_IsSupportOutputAudio; }
    void setIsSupportOutputAudio(bool value) { m_IsSupportOutputAudio = value; }
    bool getSyncAdjustResolution() const { return m_SyncAdjustResolution; }
    void setSyncAdjustResolution(bool value) { m_SyncAdjustResolution = value; }
    bool getOutputSwitch() const { return m_OutputSwitch; }
    void setOutputSwitch(bool value) { m_OutputSwitch = value; }
    bool getSupportAoi() const { return m_supportAoi; }
    // The property itself is named supportAoi, with a small first letter. Property names are case
    // sensitive in Qt, so "SupportAoi" would not reach this setter through setProperty.
    void setSupportAoi(bool value) { m_supportAoi = value; }
    bool getSupportOutputValidAreaSet() const { return m_SupportOutputValidAreaSet; }
    void setSupportOutputValidAreaSet(bool value) { m_SupportOutputValidAreaSet = value; }
    bool getClearPresetData() const { return m_ClearPresetData; }
    // Records whether the function applies and clears nothing itself. It starts true, so it takes
    // an explicit false to turn it off.
    void setClearPresetData(bool value) { m_ClearPresetData = value; }
    bool getIsSupportPgmPvwFreeze() const { return m_IsSupportPgmPvwFreeze; }
    void setIsSupportPgmPvwFreeze(bool value) { m_IsSupportPgmPvwFreeze = value; }
    int getDefaultWorkMode() const { return m_defaultWorkMode; }
    // A number and not a switch, starting at 1. No value is refused, so code that branches on it
    // needs a path for numbers it does not know.
    void setDefaultWorkMode(int value) { m_defaultWorkMode = value; }
    // Returns an int, although the name reads like a yes or no. When written by name, "1" is
    // converted, but "true" is not a number and would be refused, which leaves the value at 0.
    int getIsPgmPvwEdit() const { return m_isPgmPvwEdit; }
    void setIsPgmPvwEdit(int value) { m_isPgmPvwEdit = value; }
    bool getIsChangeWithScreenSize() const { return m_IsChangeWithScreenSize; }
    void setIsChangeWithScreenSize(bool value) { m_IsChangeWithScreenSize = value; }
    int getMaxWidthValueResolution() const { return m_MaxWidthValueResolution; }
    // Not compared with the minimum. After a call with 640 while the minimum is still 800, no
    // width fits until the minimum is lowered too.
    void setMaxWidthValueResolution(int value) { m_MaxWidthValueResolution = value; }
    int getMinWidthValueResolution() const { return m_MinWidthValueResolution; }
    // The two width bounds are set by separate calls, in either order. Between the calls the range
    // can be wrong for a moment, so finish both before reading them.
    void setMinWidthValueResolution(int value) { m_MinWidthValueResolution = value; }
    int getMaxHeigthValueResolution() const { return m_MaxHeigthValueResolution; }
    // The accessor keeps the spelling of the property, which in turn is the key. Property name and
    // key have to be changed together or not at all.
    void setMaxHeigthValueResolution(int value) { m_MaxHeigthValueResolution = value; }
    int getMinHeigthValueResolution() const { return m_MinHeigthValueResolution; }
    // Height has its own pair of bounds. A resolution of 1024 by 500 passes the default width
    // range but fails the default minimum height of 600.
    void setMinHeigthValueResolution(int value) { m_MinHeigthValueResolution = value; }
    bool getIsSupportOutputScreenShow() const { return m_IsSupportOutputScreenShow; }
    void setIsSupportOutputScreenShow(bool value) { m_IsSupportOutputScreenShow = value; }
    bool getIsSupportOutputResolutionSet() const { return m_IsSupportOutputResolutionSet; }
    void setIsSupportOutputResolutionSet(bool value) { m_IsSupportOutputResolutionSet = value; }
    bool getIsSupportOutputPresetCustom() const { return m_IsSupportOutputPresetCustom; }
    void setIsSupportOutputPresetCustom(bool value) { m_IsSupportOutputPresetCustom = value; }
    // Does not change IsSupportOutputResolutionSet, which starts true and stays true when this is
    // turned on. A reader that gives one of them priority has to do so itself.
    bool getIsOnlySupportOutputRate() const { return m_IsOnlySupportOutputRate; }
    void setIsOnlySupportOutputRate(bool value) { m_IsOnlySupportOutputRate = value; }
    // Separate from the switch before it. Both start false, and no rule here keeps them from being
    // true together.
    bool getIsSupportPresetOutputRate() const { return m_IsSupportPresetOutputRate; }
    void setIsSupportPresetOutputRate(bool value) { m_IsSupportPresetOutputRate = value; }
    bool getSupportRename() const { return m_SupportRename; }
    void setSupportRename(bool value) { m_SupportRename = value; }
    bool getIsSupportBrightRGB() const { return m_IsSupportBrightRGB; }
    void setIsSupportBrightRGB(bool value) { m_IsSupportBrightRGB = value; }
    bool getIsSupportGamma() const { return m_IsSupportGamma; }
    void setIsSupportGamma(bool value) { m_IsSupportGamma = value; }
    bool getSupportTimingSettings() const { return m_SupportTimingSettings; }
    void setSupportTimingSettings(bool value) { m_SupportTimingSettings = value; }
    bool getSupportDrawFrame() const { return m_SupportDrawFrame; }
    void setSupportDrawFrame(bool value) { m_SupportDrawFrame = value; }
    bool getSupportOutMapping() const { return m_SupportOutMapping; }
    void setSupportOutMapping(bool value) { m_SupportOutMapping = value; }
    bool getIsSupportSingleDoubleModel() const { return m_IsSupportSingleDoubleModel; }
    void setIsSupportSingleDoubleModel(bool value) { m_IsSupportSingleDoubleModel = value; }
    bool getSupportScreenStructSettings() const { return m_SupportScreenStructSettings; }
    void setSupportScreenStructSettings(bool value) { m_SupportScreenStructSettings = value; }
    // One text with its items still joined. Splitting an empty text in Qt's keep-empty mode gives
    // one empty item, so test for an empty text before counting the items.
    QString getSingleLinkSpliceModleIterms() const { return m_singleLinkSpliceModleIterms; }
    void setSingleLinkSpliceModleIterms(const QString &value) { m_singleLinkSpliceModleIterms = value; }
    // Splice and take each have their own list for single link, and an empty take list is not
    // filled from the splice list.
    QString getSingleLinkTakeModleIterms() const { return m_singleLinkTakeModleIterms; }
    void setSingleLinkTakeModleIterms(const QString &value) { m_singleLinkTakeModleIterms = value; }
    QString getDualLinkSpliceModleIterms() const { return m_dualLinkSpliceModleIterms; }
    // Replaces the whole list. Nothing is appended to the earlier items and no item is checked.
    void setDualLinkSpliceModleIterms(const QString &value) { m_dualLinkSpliceModleIterms = value; }
    // The dual-link lists are stored apart from the single-link ones, so the reader first picks
    // the link type and then the mode to reach the right one of the four texts.
    QString getDualLinkTakeModleIterms() const { return m_dualLinkTakeModleIterms; }
    void setDualLinkTakeModleIterms(const QString &value) { m_dualLinkTakeModleIterms = value; }
    bool getSupportHDRsetting() const { return m_SupportHDRsetting; }
    void setSupportHDRsetting(bool value) { m_SupportHDRsetting = value; }
    // Turning this on leaves SupportHDRsetting as it is. A reader that handles both kinds has to
    // decide which one to look at first.
    bool getSupportNewHDRsetting() const { return m_SupportNewHDRsetting; }
    void setSupportNewHDRsetting(bool value) { m_SupportNewHDRsetting = value; }
    bool getIsOutputSupportCVT12() const { return m_IsOutputSupportCVT12; }
    void setIsOutputSupportCVT12(bool value) { m_IsOutputSupportCVT12 = value; }
    // Starts true while IsOutputSupportCVT12 starts false, so the two defaults differ and one
    // cannot stand in for the other.
    bool getIsOutputSupportDLCVT12() const { return m_IsOutputSupportDLCVT12; }
    void setIsOutputSupportDLCVT12(bool value) { m_IsOutputSupportDLCVT12 = value; }
    // Like SupportInputTotalPointLimit on the input side, this only says whether a limit applies.
    // The width and height bounds above are separate and hold with or without it.
    bool getSupportOutputTotalPointLimit() const { return m_SupportOutputTotalPointLimit; }
    void setSupportOutputTotalPointLimit(bool value) { m_SupportOutputTotalPointLimit = value; }
    bool getIsSupportEDIDExport() const { return m_IsSupportEDIDExport; }
    void setIsSupportEDIDExport(bool value) { m_IsSupportEDIDExport = value; }
    // Independent of IsSupportOutputAudio, which may be false while this is true, since setting
    // either one leaves the other alone.
    bool getIsOutputSupportAudioWindow() const { return m_IsOutputSupportAudioWindow; }
    void setIsOutputSupportAudioWindow(bool value) { m_IsOutputSupportAudioWindow = value; }

private:
    // 0 until set, the same value a model without outputs would have, so the two cases cannot be
    // told apart from this number.
    int m_OutputCount = 0;
    int m_DualDVICount = 0;
    bool m_IsSupportDualDVI = false;
    bool m_IsSupportImageQuality = false;
    bool m_IsSupportOutputAudio = false;
    bool m_SyncAdjustResolution = false;
    bool m_OutputSwitch = false;
    bool m_supportAoi = false;
    // This switch and the next start true, unlike the ones before them, so turning them off takes
    // a setter call or an assignment.
    bool m_SupportOutputValidAreaSet = true;
    bool m_ClearPresetData = true;
    bool m_IsSupportPgmPvwFreeze = false;
    // Starts at 1 and not at 0, so comparing it with 0 is not a test for whether a mode was set.
    int m_defaultWorkMode = 1;
    int m_isPgmPvwEdit = 0;
    bool m_IsChangeWithScreenSize = false;
    // The four bounds default to 800 by 600 at the low end and 3840 by 2160 at the high end. 1920
    // by 1080 lies inside, while 7680 by 4320 needs both maximum values raised.
    int m_MaxWidthValueResolution = 3840;
    int m_MinWidthValueResolution = 800;
    int m_MaxHeigthValueResolution = 2160;
    int m_MinHeigthValueResolution = 600;
    // Showing the screen, setting the resolution and custom presets start true together, so a
    // model that lacks one of them has to have just that one turned off.
    bool m_IsSupportOutputScreenShow = true;
    bool m_IsSupportOutputResolutionSet = true;
    bool m_IsSupportOutputPresetCustom = true;
    bool m_IsOnlySupportOutputRate = false;
    bool m_IsSupportPresetOutputRate = false;
    bool m_SupportRename = false;
    bool m_IsSupportBrightRGB = false;
    bool m_IsSupportGamma = false;
    bool m_SupportTimingSettings = false;
    bool m_SupportDrawFrame = false;
    bool m_SupportOutMapping = false;
    bool m_IsSupportSingleDoubleModel = false;
    bool m_SupportScreenStructSettings = false;
    // The four list texts start empty, which means that no mode is listed, not that all are
    // allowed.
    QString m_singleLinkSpliceModleIterms;
    QString m_singleLinkTakeModleIterms;
    QString m_dualLinkSpliceModleIterms;
    QString m_dualLinkTakeModleIterms;
    bool m_SupportHDRsetting = false;
    bool m_SupportNewHDRsetting = false;
    bool m_IsOutputSupportCVT12 = false;
    // The only one of the CVT12 switches in the input and output groups that starts true.
    bool m_IsOutputSupportDLCVT12 = true;
    bool m_SupportOutputTotalPointLimit = false;
    bool m_IsSupportEDIDExport = false;
    bool m_IsOutputSupportAudioWindow = false;
};

// Presets and preset effects. IsSupportPresetFunctions is a list separated by "|".
class LUMEOXMLPARSE_EXPORT presetProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int PresetCount READ getPresetCount WRITE setPresetCount)
    Q_PROPERTY(bool IsSupportOutputSplice READ getIsSupportOutputSplice WRITE setIsSupportOutputSplice)
    Q_PROPERTY(bool IsSupportAutoPlay READ getIsSupportAutoPlay WRITE setIsSupportAutoPlay)
    Q_PROPERTY(bool SupportLoadPreset READ getSupportLoadPreset WRITE setSupportLoadPreset)
    Q_PROPERTY(bool SupportSavePreset READ getSupportSavePreset WRITE setSupportSavePreset)
    Q_PROPERTY(bool SupportItermHighLight READ getSupportItermHighLight WRITE setSupportItermHighLight)
    Q_PROPERTY(bool IsSupportPgmEdit READ getIsSupportPgmEdit WRITE setIsSupportPgmEdit)
    Q_PROPERTY(bool IsSupportSplittingPgmEdit READ getIsSupportSplittingPgmEdit WRITE setIsSupportSplittingPgmEdit)
    Q_PROPERTY(bool IsSupportSenceName READ getIsSupportSenceName WRITE setIsSupportSenceName)
    Q_PROPERTY(bool SupportCopyPreset READ getSupportCopyPreset WRITE setSupportCopyPreset)
    Q_PROPERTY(bool IsSupportSplicePresetEffect READ getIsSupportSplicePresetEffect WRITE setIsSupportSplicePresetEffect)
    Q_PROPERTY(bool IsSupportPVWPresetEffect READ getIsSupportPVWPresetEffect WRITE setIsSupportPVWPresetEffect)
    Q_PROPERTY(bool IsSupportPGMPresetEffect READ getIsSupportPGMPresetEffect WRITE setIsSupportPGMPresetEffect)
    Q_PROPERTY(QString SupportSplicePresetEffectType READ getSupportSplicePresetEffectType WRITE setSupportSplicePresetEffectType)
    Q_PROPERTY(int SupportSplicePresetEffectSLWindowLimit READ getSupportSplicePresetEffectSLWindowLimit WRITE setSupportSplicePresetEffectSLWindowLimit)
    Q_PROPERTY(int SupportSplicePresetEffectDLWindowLimit READ getSupportSplicePresetEffectDLWindowLimit WRITE setSupportSplicePresetEffectDLWindowLimit)
    Q_PROPERTY(int SupportSplicePresetEffectBKGLimit READ getSupportSplicePresetEffectBKGLimit WRITE setSupportSplicePresetEffectBKGLimit)
    Q_PROPERTY(bool IsSupportPresetImport READ getIsSupportPresetImport WRITE setIsSupportPresetImport)
    Q_PROPERTY(bool IsSupportPresetExport READ getIsSupportPresetExport WRITE setIsSupportPresetExport)
    Q_PROPERTY(QString IsSupportPresetFunctions READ getIsSupportPresetFunctions WRITE setIsSupportPresetFunctions)

public:
    // Starts with no presets, all 14 switches false, two empty texts and the three limits at -1,
    // so each function has to be turned on explicitly.
    presetProperty();
    // The two texts are copied with the switches, so the target's list of functions is replaced
    // and not joined with the source's.
    presetProperty &operator=(const presetProperty &other);

    int getPresetCount() const { return m_PresetCount; }
    // Only the number is stored. No presets are created and the limits below are left alone.
    void setPresetCount(int value) { m_PresetCount = value; }
    bool getIsSupportOutputSplice() const { return m_IsSupportOutputSplice; }
    void setIsSupportOutputSplice(bool value) { m_IsSupportOutputSplice = value; }
    bool getIsSupportAutoPlay() const { return m_IsSupportAutoPlay; }
    void setIsSupportAutoPlay(bool value) { m_IsSupportAutoPlay = value; }
    bool getSupportLoadPreset() const { return m_SupportLoadPreset; }
    // Loading and saving are separate switches, so a model may load presets without being able to
    // save them. Code that offers both has to test both.
    void setSupportLoadPreset(bool value) { m_SupportLoadPreset = value; }
    bool getSupportSavePreset() const { return m_SupportSavePreset; }
    void setSupportSavePreset(bool value) { m_SupportSavePreset = value; }
    bool getSupportItermHighLight() const { return m_SupportItermHighLight; }
    void setSupportItermHighLight(bool value) { m_SupportItermHighLight = value; }
    bool getIsSupportPgmEdit() const { return m_IsSupportPgmEdit; }
    void setIsSupportPgmEdit(bool value) { m_IsSupportPgmEdit = value; }
    // Does not include IsSupportPgmEdit, nor the other way round: both are plain stored values,
    // and turning on one leaves the other false.
    bool getIsSupportSplittingPgmEdit() const { return m_IsSupportSplittingPgmEdit; }
    void setIsSupportSplittingPgmEdit(bool value) { m_IsSupportSplittingPgmEdit = value; }
    bool getIsSupportSenceName() const { return m_IsSupportSenceName; }
    void setIsSupportSenceName(bool value) { m_IsSupportSenceName = value; }
    bool getSupportCopyPreset() const { return m_SupportCopyPreset; }
    void setSupportCopyPreset(bool value) { m_SupportCopyPreset = value; }
    // Splice, PVW and PGM each have their own effect switch. The effect type and the three limits
    // below carry the word splice, so testing the PVW or PGM switch is not enough before using
    // them.
    bool getIsSupportSplicePresetEffect() const { return m_IsSupportSplicePresetEffect; }
    void setIsSupportSplicePresetEffect(bool value) { m_IsSupportSplicePresetEffect = value; }
    bool getIsSupportPVWPresetEffect() const { return m_IsSupportPVWPresetEffect; }
    void setIsSupportPVWPresetEffect(bool value) { m_IsSupportPVWPresetEffect = value; }
    bool getIsSupportPGMPresetEffect() const { return m_IsSupportPGMPresetEffect; }
    void setIsSupportPGMPresetEffect(bool value) { m_IsSupportPGMPresetEffect = value; }
    // A text and not a number. It can be empty while IsSupportSplicePresetEffect is true, because
    // the setters do not look at each other.
    QString getSupportSplicePresetEffectType() const { return m_SupportSplicePresetEffectType; }
    void setSupportSplicePresetEffectType(const QString &value) { m_SupportSplicePresetEffectType = value; }
    // Gives -1 when no limit was set. Comparing a window count directly with it would put even 0
    // windows above the limit, so test for -1 first.
    int getSupportSplicePresetEffectSLWindowLimit() const { return m_SupportSplicePresetEffectSLWindowLimit; }
    void setSupportSplicePresetEffectSLWindowLimit(int value) { m_SupportSplicePresetEffectSLWindowLimit = value; }
    // A limit of its own beside the SL one. Setting the SL limit to 4 leaves this at -1.
    int getSupportSplicePresetEffectDLWindowLimit() const { return m_SupportSplicePresetEffectDLWindowLimit; }
    void setSupportSplicePresetEffectDLWindowLimit(int value) { m_SupportSplicePresetEffectDLWindowLimit = value; }
    int getSupportSplicePresetEffectBKGLimit() const { return m_SupportSplicePresetEffectBKGLimit; }
    // Accepts any int. Setting -1 again brings back the starting state.
    void setSupportSplicePresetEffectBKGLimit(int value) { m_SupportSplicePresetEffectBKGLimit = value; }
    // Import and export are stored separately, unlike the single switch for EDID data in
    // inputProperty, so a model may allow one direction only.
    bool getIsSupportPresetImport() const { return m_IsSupportPresetImport; }
    void setIsSupportPresetImport(bool value) { m_IsSupportPresetImport = value; }
    bool getIsSupportPresetExport() const { return m_IsSupportPresetExport; }
    void setIsSupportPresetExport(bool value) { m_IsSupportPresetExport = value; }
    // Returns a text, although the name reads like a yes or no. To learn whether any function is
    // listed, use isEmpty() on the result.
    QString getIsSupportPresetFunctions() const { return m_IsSupportPresetFunctions; }
    // Takes the complete list. To add one function, read the text, join the new item to it with
    // "|" and set the result.
    void setIsSupportPresetFunctions(const QString &value) { m_IsSupportPresetFunctions = value; }

private:
    int m_PresetCount = 0;
    bool m_IsSupportOutputSplice = false;
    bool m_IsSupportAutoPlay = false;
    bool m_SupportLoadPreset = false;
    bool m_SupportSavePreset = false;
    bool m_SupportItermHighLight = false;
    bool m_IsSupportPgmEdit = false;
    bool m_IsSupportSplittingPgmEdit = false;
    bool m_IsSupportSenceName = false;
    bool m_SupportCopyPreset = false;
    bool m_IsSupportSplicePresetEffect = false;
    bool m_IsSupportPVWPresetEffect = false;
    bool m_IsSupportPGMPresetEffect = false;
    QString m_SupportSplicePresetEffectType;
    // The limits start at -1, which a real number of windows cannot be. That keeps a limit never
    // set apart from a limit of 0, which would allow none.
    int m_SupportSplicePresetEffectSLWindowLimit = -1;
    int m_SupportSplicePresetEffectDLWindowLimit = -1;
    int m_SupportSplicePresetEffectBKGLimit = -1;
    bool m_IsSupportPresetImport = false;
    bool m_IsSupportPresetExport = false;
    // Written by name, the value "true" would be stored here as four letters of text and not as a
    // switch.
    QString m_IsSupportPresetFunctions;
};

// Windows (layers): counts, geometry bounds and defaults, window functions.
class LUMEOXMLPARSE_EXPORT windowProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int WindowCount READ getWindowCount WRITE setWindowCount)
    Q_PROPERTY(bool IsImageQuality READ getIsImageQuality WRITE setIsImageQuality)
    Q_PROPERTY(bool IsRotation READ getIsRotation WRITE setIsRotation)
    Q_PROPERTY(bool IsTransparent READ getIsTransparent WRITE setIsTransparent)
    Q_PROPERTY(bool IsOnlyTransparent READ getIsOnlyTransparent WRITE setIsOnlyTransparent)
    Q_PROPERTY(bool IsLockSync READ getIsLockSync WRITE setIsLockSync)
    Q_PROPERTY(int IsWindowCountOfDP READ getIsWindowCountOfDP WRITE setIsWindowCountOfDP)
    Q_PROPERTY(bool IsInputSwitch READ getIsInputSwitch WRITE setIsInputSwitch)
    Q_PROPERTY(bool IsInputCut READ getIsInputCut WRITE setIsInputCut)
    Q_PROPERTY(int InputCutXStep READ getInputCutXStep WRITE setInputCutXStep)
    Q_PROPERTY(int InputCutYStep READ getInputCutYStep WRITE setInputCutYStep)
    Q_PROPERTY(bool IsBorder READ getIsBorder WRITE setIsBorder)
    Q_PROPERTY(bool SpecialShaped READ getSpecialShaped WRITE setSpecialShaped)
    Q_PROPERTY(bool windowMask READ getWindowMask WRITE setWindowMask)
    Q_PROPERTY(bool AnyPositionWindow READ getAnyPositionWindow WRITE setAnyPositionWindow)
    Q_PROPERTY(bool IsAdvance READ getIsAdvance WRITE setIsAdvance)
    Q_PROPERTY(bool IsRadio READ getIsRadio WRITE setIsRadio)
    Q_PROPERTY(bool imgCut READ getImgCut WRITE setImgCut)
    Q_PROPERTY(bool IsShadow READ getIsShadow WRITE setIsShadow)
    Q_PROPERTY(bool IsNeedRestrictAInputWindows READ getIsNeedRestrictAInputWindows WRITE setIsNeedRestrictAInputWindows)
    Q_PROPERTY(bool IsRestrictAInputWindowCounts READ getIsRestrictAInputWindowCounts WRITE setIsRestrictAInputWindowCounts)
    Q_PROPERTY(int IsSupportAInputWindows READ getIsSupportAInputWindows WRITE setIsSupportAInputWindows)
    Q_PROPERTY(int WindowCountOf4K READ getWindowCountOf4K WRITE setWindowCountOf4K)
    Q_PROPERTY(bool IsBKGEnable READ getIsBKGEnable WRITE setIsBKGEnable)
    Q_PROPERTY(bool IsMonochromaInvertColor READ getIsMonochromaInvertColor WRITE setIsMonochromaInvertColor)
    Q_PROPERTY(bool IsClone READ getIsClone WRITE setIsClone)
    Q_PROPERTY(bool IsLeftMirror READ getIsLeftMirror WRITE setIsLeftMirror)
    Q_PROPERTY(bool IsRightMirror READ getIsRightMirror WRITE setIsRightMirror)
    Q_PROPERTY(int windowCountOfClone READ getWindowCountOfClone WRITE setWindowCountOfClone)
    Q_PROPERTY(int WindowMinWidth READ getWindowMinWidth WRITE setWindowMinWidth)
    Q_PROPERTY(int WindowMinHeight READ getWindowMinHeight WRITE setWindowMinHeight)
    Q_PROPERTY(int WindowMaxWidth READ getWindowMaxWidth WRITE setWindowMaxWidth)
    Q_PROPERTY(int WindowMaxHeight READ getWindowMaxHeight WRITE setWindowMaxHeight)
    Q_PROPERTY(int WindowLeftX READ getWindowLeftX WRITE setWindowLeftX)
    Q_PROPERTY(int WindowRightX READ getWindowRightX WRITE setWindowRightX)
    Q_PROPERTY(int WindowUpY READ getWindowUpY WRITE setWindowUpY)
    Q_PROPERTY(int WindowDownY READ getWindowDownY WRITE setWindowDownY)
    Q_PROPERTY(int WindowDefaultWidth READ getWindowDefaultWidth WRITE setWindowDefaultWidth)
    Q_PROPERTY(int WindowDefaultHeight READ getWindowDefaultHeight WRITE setWindowDefaultHeight)
    Q_PROPERTY(bool IsFlipHorizontalVertical READ getIsFlipHorizontalVertical WRITE setIsFlipHorizontalVertical)
    Q_PROPERTY(bool SupportRename READ getSupportRename WRITE setSupportRename)
    Q_PROPERTY(bool IsSupportBrightRGB READ getIsSupportBrightRGB WRITE setIsSupportBrightRGB)
    Q_PROPERTY(bool IsSupportGamma READ getIsSupportGamma WRITE setIsSupportGamma)
    Q_PROPERTY(bool IsSupportWindowSwap READ getIsSupportWindowSwap WRITE setIsSupportWindowSwap)
    Q_PROPERTY(bool isSupportSendSwitchSignal READ getIsSupportSendSwitchSignal WRITE setIsSupportSendSwitchSignal)
    Q_PROPERTY(bool IsSupportInputCutWindowMinWidth READ getIsSupportInputCutWindowMinWidth WRITE setIsSupportInputCutWindowMinWidth)

public:
    // Starts with no windows, a minimum of 64 by 64, a default size of 800 by 600 and cut steps of
    // 1. The other numbers are 0, and of the switches only IsRadio is true.
    windowProperty();
    // Copies 46 values, the most of any class here, so a new field is most easily forgotten in
    // this one. It would compile, and the target would simply keep its old value.
    windowProperty &operator=(const windowProperty &other);

    int getWindowCount() const { return m_WindowCount; }
    // Independent of the special counts for DP, 4K and clone windows. None of them is reduced when
    // this number becomes smaller.
    void setWindowCount(int value) { m_WindowCount = value; }
    bool getIsImageQuality() const { return m_IsImageQuality; }
    void setIsImageQuality(bool value) { m_IsImageQuality = value; }
    bool getIsRotation() const { return m_IsRotation; }
    void setIsRotation(bool value) { m_IsRotation = value; }
    bool getIsTransparent() const { return m_IsTransparent; }
    void setIsTransparent(bool value) { m_IsTransparent = value; }
    // Does not turn IsTransparent on. With this true and IsTransparent false, a reader that tests
    // only IsTransparent would take the model as having no transparency.
    bool getIsOnlyTransparent() const { return m_IsOnlyTransparent; }
    void setIsOnlyTransparent(bool value) { m_IsOnlyTransparent = value; }
    bool getIsLockSync() const { return m_IsLockSync; }
    void setIsLockSync(bool value) { m_IsLockSync = value; }
    // Returns a number, although the name begins with "Is". Any value other than 0 would pass as
    // true in a condition, so compare it with a count where the count matters.
    int getIsWindowCountOfDP() const { return m_IsWindowCountOfDP; }
    void setIsWindowCountOfDP(int value) { m_IsWindowCountOfDP = value; }
    bool getIsInputSwitch() const { return m_IsInputSwitch; }
    void setIsInputSwitch(bool value) { m_IsInputSwitch = value; }
    // Says whether cutting is available. The steps below keep their values either way, so a step
    // of 1 does not show that it is.
    bool getIsInputCut() const { return m_IsInputCut; }
    void setIsInputCut(bool value) { m_IsInputCut = value; }
    int getInputCutXStep() const { return m_InputCutXStep; }
    // A step of 0 is not refused. Code that divides by the step, or moves on by it in a loop,
    // relies on a value of at least 1, which is what the default gives.
    void setInputCutXStep(int value) { m_InputCutXStep = value; }
    // Horizontal and vertical steps are separate, so a model can ask for 4 across and 2 down. Code
    // that rounds a position has to use the step of the same direction.
    int getInputCutYStep() const { return m_InputCutYStep; }
    void setInputCutYStep(int value) { m_InputCutYStep = value; }
    bool getIsBorder() const { return m_IsBorder; }
    void setIsBorder(bool value) { m_IsBorder = value; }
    bool getSpecialShaped() const { return m_SpecialShaped; }
    void setSpecialShaped(bool value) { m_SpecialShaped = value; }
    bool getWindowMask() const { return m_windowMask; }
    // The property is named windowMask, with a small first letter, although the accessors write it
    // with a capital. The name given to setProperty has to follow the property.
    void setWindowMask(bool value) { m_windowMask = value; }
    bool getAnyPositionWindow() const { return m_AnyPositionWindow; }
    void setAnyPositionWindow(bool value) { m_AnyPositionWindow = value; }
    bool getIsAdvance() const { return m_IsAdvance; }
    void setIsAdvance(bool value) { m_IsAdvance = value; }
    bool getIsRadio() const { return m_IsRadio; }
    void setIsRadio(bool value) { m_IsRadio = value; }
    // Separate from IsInputCut, so both have to be asked where both matter. The property name
    // again begins with a small letter.
    bool getImgCut() const { return m_imgCut; }
    void setImgCut(bool value) { m_imgCut = value; }
    bool getIsShadow() const { return m_IsShadow; }
    void setIsShadow(bool value) { m_IsShadow = value; }
    // This switch, the one after it and the number IsSupportAInputWindows are three separate
    // values. No setter derives one from another, so turning a restriction on without giving the
    // number leaves that number at 0.
    bool getIsNeedRestrictAInputWindows() const { return m_IsNeedRestrictAInputWindows; }
    void setIsNeedRestrictAInputWindows(bool value) { m_IsNeedRestrictAInputWindows = value; }
    bool getIsRestrictAInputWindowCounts() const { return m_IsRestrictAInputWindowCounts; }
    void setIsRestrictAInputWindowCounts(bool value) { m_IsRestrictAInputWindowCounts = value; }
    // An int among switches with similar names. 0 is the starting value, and nothing here says
    // whether it was set on purpose.
    int getIsSupportAInputWindows() const { return m_IsSupportAInputWindows; }
    void setIsSupportAInputWindows(int value) { m_IsSupportAInputWindows = value; }
    // Counted apart from WindowCount and never compared with it, so a 4K count above the total
    // would be stored without complaint.
    int getWindowCountOf4K() const { return m_WindowCountOf4K; }
    void setWindowCountOf4K(int value) { m_WindowCountOf4K = value; }
    bool getIsBKGEnable() const { return m_IsBKGEnable; }
    void setIsBKGEnable(bool value) { m_IsBKGEnable = value; }
    bool getIsMonochromaInvertColor() const { return m_IsMonochromaInvertColor; }
    void setIsMonochromaInvertColor(bool value) { m_IsMonochromaInvertColor = value; }
    bool getIsClone() const { return m_IsClone; }
    // Turning cloning on does not set a number of clones: windowCountOfClone stays 0 until it is
    // written too.
    void setIsClone(bool value) { m_IsClone = value; }
    // Left and right mirroring are separate switches, and neither is tied to
    // IsFlipHorizontalVertical, which has a value of its own.
    bool getIsLeftMirror() const { return m_IsLeftMirror; }
    void setIsLeftMirror(bool value) { m_IsLeftMirror = value; }
    bool getIsRightMirror() const { return m_IsRightMirror; }
    void setIsRightMirror(bool value) { m_IsRightMirror = value; }
    int getWindowCountOfClone() const { return m_windowCountOfClone; }
    void setWindowCountOfClone(int value) { m_windowCountOfClone = value; }
    int getWindowMinWidth() const { return m_WindowMinWidth; }
    // The minimum and maximum are not compared with each other. Raising the minimum does not raise
    // the default size either: after a call with 1000, the default width is still 800.
    void setWindowMinWidth(int value) { m_WindowMinWidth = value; }
    int getWindowMinHeight() const { return m_WindowMinHeight; }
    void setWindowMinHeight(int value) { m_WindowMinHeight = value; }
    // Gives 0 until a maximum is set. Clamping to a range from 64 to 0 makes no sense, so a caller
    // has to deal with 0 before using the pair as a range.
    int getWindowMaxWidth() const { return m_WindowMaxWidth; }
    void setWindowMaxWidth(int value) { m_WindowMaxWidth = value; }
    int getWindowMaxHeight() const { return m_WindowMaxHeight; }
    void setWindowMaxHeight(int value) { m_WindowMaxHeight = value; }
    // The left, right, up and down values start at 0 and may be negative, since they are plain
    // ints without a check.
    int getWindowLeftX() const { return m_WindowLeftX; }
    void setWindowLeftX(int value) { m_WindowLeftX = value; }
    int getWindowRightX() const { return m_WindowRightX; }
    // Not compared with the left value, so setting the right one first is fine, and so is any
    // order among the four.
    void setWindowRightX(int value) { m_WindowRightX = value; }
    int getWindowUpY() const { return m_WindowUpY; }
    void setWindowUpY(int value) { m_WindowUpY = value; }
    int getWindowDownY() const { return m_WindowDownY; }
    void setWindowDownY(int value) { m_WindowDownY = value; }
    // A proposal for new windows that is stored on its own. It is not fitted to the minimum or
    // maximum here, so the caller has to do that if the bounds were changed.
    int getWindowDefaultWidth() const { return m_WindowDefaultWidth; }
    void setWindowDefaultWidth(int value) { m_WindowDefaultWidth = value; }
    int getWindowDefaultHeight() const { return m_WindowDefaultHeight; }
    void setWindowDefaultHeight(int value) { m_WindowDefaultHeight = value; }
    // One switch stands for both directions, so a model that can flip in only one of them cannot
    // be described with it.
    bool getIsFlipHorizontalVertical() const { return m_IsFlipHorizontalVertical; }
    void setIsFlipHorizontalVertical(bool value) { m_IsFlipHorizontalVertical = value; }
    bool getSupportRename() const { return m_SupportRename; }
    void setSupportRename(bool value) { m_SupportRename = value; }
    bool getIsSupportBrightRGB() const { return m_IsSupportBrightRGB; }
    void setIsSupportBrightRGB(bool value) { m_IsSupportBrightRGB = value; }
    bool getIsSupportGamma() const { return m_IsSupportGamma; }
    void setIsSupportGamma(bool value) { m_IsSupportGamma = value; }
    bool getIsSupportWindowSwap() const { return m_IsSupportWindowSwap; }
    void setIsSupportWindowSwap(bool value) { m_IsSupportWindowSwap = value; }
    // The property name begins with a small "is", while the accessors have a capital "Is" after
    // get and set. Access by name needs the small form.
    bool getIsSupportSendSwitchSignal() const { return m_isSupportSendSwitchSignal; }
    void setIsSupportSendSwitchSignal(bool value) { m_isSupportSendSwitchSignal = value; }
    // A switch, although the name ends in MinWidth. The width in pixels is the separate number
    // WindowMinWidth.
    bool getIsSupportInputCutWindowMinWidth() const { return m_IsSupportInputCutWindowMinWidth; }
    void setIsSupportInputCutWindowMinWidth(bool value) { m_IsSupportInputCutWindowMinWidth = value; }

private:
    int m_WindowCount = 0;
    bool m_IsImageQuality = false;
    bool m_IsRotation = false;
    bool m_IsTransparent = false;
    bool m_IsOnlyTransparent = false;
    bool m_IsLockSync = false;
    int m_IsWindowCountOfDP = 0;
    bool m_IsInputSwitch = false;
    bool m_IsInputCut = false;
    // Starts at 1 and not at 0 like most numbers here. A step of 1 allows each whole position,
    // while 0 could not be divided by.
    int m_InputCutXStep = 1;
    int m_InputCutYStep = 1;
    bool m_IsBorder = false;
    bool m_SpecialShaped = false;
    bool m_windowMask = false;
    bool m_AnyPositionWindow = false;
    bool m_IsAdvance = false;
    // The only switch of this class that starts true. It has to be set to false for a model
    // without the function, while the others have to be set to true.
    bool m_IsRadio = true;
    bool m_imgCut = false;
    bool m_IsShadow = false;
    bool m_IsNeedRestrictAInputWindows = false;
    bool m_IsRestrictAInputWindowCounts = false;
    int m_IsSupportAInputWindows = 0;
    int m_WindowCountOf4K = 0;
    bool m_IsBKGEnable = false;
    bool m_IsMonochromaInvertColor = false;
    bool m_IsClone = false;
    bool m_IsLeftMirror = false;
    bool m_IsRightMirror = false;
    int m_windowCountOfClone = 0;
    // Smallest width and height are both 64 by default, so 0 is no valid size even before the
    // capabilities are filled in.
    int m_WindowMinWidth = 64;
    int m_WindowMinHeight = 64;
    // 0 here is smaller than the minimum of 64 and so cannot be a real upper bound. It marks a
    // maximum that was not given.
    int m_WindowMaxWidth = 0;
    int m_WindowMaxHeight = 0;
    int m_WindowLeftX = 0;
    int m_WindowRightX = 0;
    int m_WindowUpY = 0;
    int m_WindowDownY = 0;
    // 800 by 600 fits the default minimum of 64 by 64. A model with a maximum below that needs a
    // smaller default size set as well.
    int m_WindowDefaultWidth = 800;
    int m_WindowDefaultHeight = 600;
    bool m_IsFlipHorizontalVertical = false;
    bool m_SupportRename = false;
    bool m_IsSupportBrightRGB = false;
    bool m_IsSupportGamma = false;
    bool m_IsSupportWindowSwap = false;
    bool m_isSupportSendSwitchSignal = false;
    bool m_IsSupportInputCutWindowMinWidth = false;
};

// On-screen display picture layers (element "OSDProperty").
class LUMEOXMLPARSE_EXPORT Osdproperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int OSDTotalCount READ getOSDTotalCount WRITE setOSDTotalCount)
    Q_PROPERTY(bool IsSupportEditAgainOfText READ getIsSupportEditAgainOfText WRITE setIsSupportEditAgainOfText)
    Q_PROPERTY(bool SupportOsdList READ getSupportOsdList WRITE setSupportOsdList)
    Q_PROPERTY(int osdMaxNum READ getOsdMaxNum WRITE setOsdMaxNum)
    Q_PROPERTY(bool isSupportImgeEdit READ getIsSupportImgeEdit WRITE setIsSupportImgeEdit)
    Q_PROPERTY(bool SuppotyOSD READ getSuppotyOSD WRITE setSuppotyOSD)
    Q_PROPERTY(bool SupportNewOSD READ getSupportNewOSD WRITE setSupportNewOSD)
    Q_PROPERTY(bool IsSupportCrop READ getIsSupportCrop WRITE setIsSupportCrop)
    Q_PROPERTY(bool SupportOSDARGBtext READ getSupportOSDARGBtext WRITE setSupportOSDARGBtext)
    Q_PROPERTY(int ImageMaxHeight READ getImageMaxHeight WRITE setImageMaxHeight)
    Q_PROPERTY(int ImageMinHeight READ getImageMinHeight WRITE setImageMinHeight)
    Q_PROPERTY(int ImageMaxWidth READ getImageMaxWidth WRITE setImageMaxWidth)
    Q_PROPERTY(int ImageMinWidth READ getImageMinWidth WRITE setImageMinWidth)
    Q_PROPERTY(int ImageMaxPixel READ getImageMaxPixel WRITE setImageMaxPixel)
    Q_PROPERTY(int ImageCutMaxPixel READ getImageCutMaxPixel WRITE setImageCutMaxPixel)
    Q_PROPERTY(int ImageMaxPosY READ getImageMaxPosY WRITE setImageMaxPosY)

public:
    // Starts with all counts and picture limits at 0 and all switches false, so the limits must be
    // set before a picture is tested against them.
    Osdproperty();
    // Copies the picture limits as one set, so a lowest width of one model is not left beside a
    // highest width of another.
    Osdproperty &operator=(const Osdproperty &other);

    // Separate from osdMaxNum, which is a second number with its own key. Setting one does not
    // change the other, so a reader has to know which of them it needs.
    int getOSDTotalCount() const { return m_OSDTotalCount; }
    void setOSDTotalCount(int value) { m_OSDTotalCount = value; }
    bool getIsSupportEditAgainOfText() const { return m_IsSupportEditAgainOfText; }
    void setIsSupportEditAgainOfText(bool value) { m_IsSupportEditAgainOfText = value; }
    bool getSupportOsdList() const { return m_SupportOsdList; }
    void setSupportOsdList(bool value) { m_SupportOsdList = value; }
    // The key begins with a small "osd", unlike OSDTotalCount. Matching by name is case sensitive,
    // so "OsdMaxNum" would not find this property.
    int getOsdMaxNum() const { return m_osdMaxNum; }
    void setOsdMaxNum(int value) { m_osdMaxNum = value; }
    bool getIsSupportImgeEdit() const { return m_isSupportImgeEdit; }
    // Editing pictures and editing text again are two switches, and allowing one does not allow
    // the other.
    void setIsSupportImgeEdit(bool value) { m_isSupportImgeEdit = value; }
    bool getSuppotyOSD() const { return m_SuppotyOSD; }
    void setSuppotyOSD(bool value) { m_SuppotyOSD = value; }
    // Kept beside SuppotyOSD and not in place of it. A model can have both true, and turning this
    // on does not turn the other on.
    bool getSupportNewOSD() const { return m_SupportNewOSD; }
    void setSupportNewOSD(bool value) { m_SupportNewOSD = value; }
    // Does not depend on ImageCutMaxPixel. With this true and that number still 0, cropping is
    // reported as available but no pixel limit is given.
    bool getIsSupportCrop() const { return m_IsSupportCrop; }
    void setIsSupportCrop(bool value) { m_IsSupportCrop = value; }
    bool getSupportOSDARGBtext() const { return m_SupportOSDARGBtext; }
    void setSupportOSDARGBtext(bool value) { m_SupportOSDARGBtext = value; }
    int getImageMaxHeight() const { return m_ImageMaxHeight; }
    // The highest and lowest heights are stored without being compared, so the caller that fills
    // them in has to keep the lowest from exceeding the highest.
    void setImageMaxHeight(int value) { m_ImageMaxHeight = value; }
    int getImageMinHeight() const { return m_ImageMinHeight; }
    void setImageMinHeight(int value) { m_ImageMinHeight = value; }
    int getImageMaxWidth() const { return m_ImageMaxWidth; }
    // Width has its own pair of limits. A picture has to be held against the width pair and the
    // height pair, and passing one says nothing about the other.
    void setImageMaxWidth(int value) { m_ImageMaxWidth = value; }
    int getImageMinWidth() const { return m_ImageMinWidth; }
    void setImageMinWidth(int value) { m_ImageMinWidth = value; }
    // A limit besides the width and height ones and not calculated from them. Setting a largest
    // width of 100 and height of 50 leaves this at 0 and does not make it 5000.
    int getImageMaxPixel() const { return m_ImageMaxPixel; }
    void setImageMaxPixel(int value) { m_ImageMaxPixel = value; }
    // Stored apart from ImageMaxPixel, so a cut picture can have a limit that differs from that of
    // a whole one.
    int getImageCutMaxPixel() const { return m_ImageCutMaxPixel; }
    void setImageCutMaxPixel(int value) { m_ImageCutMaxPixel = value; }
    // There is a largest vertical position but no matching horizontal one in this class, so
    // nothing here limits the X position.
    int getImageMaxPosY() const { return m_ImageMaxPosY; }
    void setImageMaxPosY(int value) { m_ImageMaxPosY = value; }

private:
    int m_OSDTotalCount = 0;
    bool m_IsSupportEditAgainOfText = false;
    bool m_SupportOsdList = false;
    int m_osdMaxNum = 0;
    bool m_isSupportImgeEdit = false;
    bool m_SuppotyOSD = false;
    bool m_SupportNewOSD = false;
    bool m_IsSupportCrop = false;
    bool m_SupportOSDARGBtext = false;
    // All seven picture limits start at 0. Taken literally, a highest value of 0 would refuse a
    // picture of one pixel, so 0 has to be read as not given.
    int m_ImageMaxHeight = 0;
    int m_ImageMinHeight = 0;
    int m_ImageMaxWidth = 0;
    int m_ImageMinWidth = 0;
    int m_ImageMaxPixel = 0;
    int m_ImageCutMaxPixel = 0;
    int m_ImageMaxPosY = 0;
};

// Control protocols.
class LUMEOXMLPARSE_EXPORT protocolProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool DMX READ getDMX WRITE setDMX)
    Q_PROPERTY(bool ArtNet READ getArtNet WRITE setArtNet)
    Q_PROPERTY(bool IPSetting READ getIPSetting WRITE setIPSetting)

public:
    // All three protocol switches start false, so a model without any settings of this kind
    // reports no protocol.
    protocolProperty();
    // Replaces all three switches. A protocol turned on in the target before the assignment is off
    // afterwards if the source has it off.
    protocolProperty &operator=(const protocolProperty &other);

    bool getDMX() const { return m_DMX; }
    // Records that the model can use the protocol. It opens no port and starts no communication.
    void setDMX(bool value) { m_DMX = value; }
    bool getArtNet() const { return m_ArtNet; }
    // DMX and ArtNet are set separately, and turning on ArtNet does not turn on DMX.
    void setArtNet(bool value) { m_ArtNet = value; }
    // Only says whether the IP setting is offered. No address is stored in this class.
    bool getIPSetting() const { return m_IPSetting; }
    void setIPSetting(bool value) { m_IPSetting = value; }

private:
    bool m_DMX = false;
    bool m_ArtNet = false;
    bool m_IPSetting = false;
};

// System functions and the wait times of five slow operations.
class LUMEOXMLPARSE_EXPORT SystemProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool GenLock READ getGenLock WRITE setGenLock)
    Q_PROPERTY(bool SmartGrey READ getSmartGrey WRITE setSmartGrey)
    Q_PROPERTY(bool DeInterlace READ getDeInterlace WRITE setDeInterlace)
    Q_PROPERTY(bool Denoise3D READ getDenoise3D WRITE setDenoise3D)
    Q_PROPERTY(bool ADCAuto READ getADCAuto WRITE setADCAuto)
    Q_PROPERTY(bool VGAAuto READ getVGAAuto WRITE setVGAAuto)
    Q_PROPERTY(bool Display3D READ getDisplay3D WRITE setDisplay3D)
    Q_PROPERTY(bool LeftFirst3D READ getLeftFirst3D WRITE setLeftFirst3D)
    Q_PROPERTY(bool IsRestorFactoryNeedRestart READ getIsRestorFactoryNeedRestart WRITE setIsRestorFactoryNeedRestart)
    Q_PROPERTY(bool RestoreFactorySaveIP READ getRestoreFactorySaveIP WRITE setRestoreFactorySaveIP)
    Q_PROPERTY(bool supportSplittingCutMode READ getSupportSplittingCutMode WRITE setSupportSplittingCutMode)
    Q_PROPERTY(int FactoryResetInitialWaitTime READ getFactoryResetInitialWaitTime WRITE setFactoryResetInitialWaitTime)
    Q_PROPERTY(int FactoryResetTimeOut READ getFactoryResetTimeOut WRITE setFactoryResetTimeOut)
    Q_PROPERTY(int FactoryIntervaoTime READ getFactoryIntervaoTime WRITE setFactoryIntervaoTime)
    Q_PROPERTY(int StateModelSwitchInitialWaitTime READ getStateModelSwitchInitialWaitTime WRITE setStateModelSwitchInitialWaitTime)
    Q_PROPERTY(int StateModelSwitchTimeOut READ getStateModelSwitchTimeOut WRITE setStateModelSwitchTimeOut)
    Q_PROPERTY(int StateModelSwitchIntervaoTime READ getStateModelSwitchIntervaoTime WRITE setStateModelSwitchIntervaoTime)
    Q_PROPERTY(int BKGSwitchInitialWaitTime READ getBKGSwitchInitialWaitTime WRITE setBKGSwitchInitialWaitTime)
    Q_PROPERTY(int BKGSwitchTimeOut READ getBKGSwitchTimeOut WRITE setBKGSwitchTimeOut)
    Q_PROPERTY(int BKGSwitchIntervaoTime READ getBKGSwitchIntervaoTime WRITE setBKGSwitchIntervaoTime)
    Q_PROPERTY(int PresetSwitchInitialWaitTime READ getPresetSwitchInitialWaitTime WRITE setPresetSwitchInitialWaitTime)
    Q_PROPERTY(int PresetSwitchTimeOut READ getPresetSwitchTimeOut WRITE setPresetSwitchTimeOut)
    Q_PROPERTY(int PresetSwitchIntervaoTime READ getPresetSwitchIntervaoTime WRITE setPresetSwitchIntervaoTime)
    Q_PROPERTY(int CaptureInitialWaitTime READ getCaptureInitialWaitTime WRITE setCaptureInitialWaitTime)
    Q_PROPERTY(int CaptureTimeOut READ getCaptureTimeOut WRITE setCaptureTimeOut)
    Q_PROPERTY(int CaptureIntervaoTime READ getCaptureIntervaoTime WRITE setCaptureIntervaoTime)
    Q_PROPERTY(bool SupportFactoryReset READ getSupportFactoryReset WRITE setSupportFactoryReset)
    Q_PROPERTY(bool SupportNetWorkSet READ getSupportNetWorkSet WRITE setSupportNetWorkSet)
    Q_PROPERTY(bool SupportNewNetWorkSet READ getSupportNewNetWorkSet WRITE setSupportNewNetWorkSet)
    Q_PROPERTY(bool SupportDeviceCkeck READ getSupportDeviceCkeck WRITE setSupportDeviceCkeck)
    Q_PROPERTY(bool SupportByPass READ getSupportByPass WRITE setSupportByPass)
    Q_PROPERTY(bool SupportDeviceBackUp READ getSupportDeviceBackUp WRITE setSupportDeviceBackUp)

public:
    // Starts with the 15 wait times at 0 and two switches on, SupportFactoryReset and
    // SupportNetWorkSet. The other 15 switches are false.
    SystemProperty();
    // Takes over the wait times and the switches that go with them together, so the two stay
    // matched after the assignment.
    SystemProperty &operator=(const SystemProperty &other);

    bool getGenLock() const { return m_GenLock; }
    void setGenLock(bool value) { m_GenLock = value; }
    bool getSmartGrey() const { return m_SmartGrey; }
    void setSmartGrey(bool value) { m_SmartGrey = value; }
    bool getDeInterlace() const { return m_DeInterlace; }
    void setDeInterlace(bool value) { m_DeInterlace = value; }
    bool getDenoise3D() const { return m_Denoise3D; }
    void setDenoise3D(bool value) { m_Denoise3D = value; }
    bool getADCAuto() const { return m_ADCAuto; }
    void setADCAuto(bool value) { m_ADCAuto = value; }
    bool getVGAAuto() const { return m_VGAAuto; }
    void setVGAAuto(bool value) { m_VGAAuto = value; }
    bool getDisplay3D() const { return m_Display3D; }
    void setDisplay3D(bool value) { m_Display3D = value; }
    bool getLeftFirst3D() const { return m_LeftFirst3D; }
    // Can be true while Display3D is false, since nothing ties them. The order of the eyes matters
    // only where Display3D is true as well.
    void setLeftFirst3D(bool value) { m_LeftFirst3D = value; }
    // Keeps the key's spelling, which differs from RestoreFactorySaveIP below. The two names do
    // not begin alike, so one cannot be built from the other.
    bool getIsRestorFactoryNeedRestart() const { return m_IsRestorFactoryNeedRestart; }
    void setIsRestorFactoryNeedRestart(bool value) { m_IsRestorFactoryNeedRestart = value; }
    // Its default false is the opposite of IsSupportSaveIP in sendProperty. The two are stored in
    // different objects and are never brought into line here.
    bool getRestoreFactorySaveIP() const { return m_RestoreFactorySaveIP; }
    void setRestoreFactorySaveIP(bool value) { m_RestoreFactorySaveIP = value; }
    bool getSupportSplittingCutMode() const { return m_supportSplittingCutMode; }
    // The property begins with a small "support", so access by name needs
    // "supportSplittingCutMode".
    void setSupportSplittingCutMode(bool value) { m_supportSplittingCutMode = value; }
    // First of three times for one operation: wait once, then look again at an interval until the
    // time-out. The class only stores the numbers; the waiting is done by the code that reads
    // them.
    int getFactoryResetInitialWaitTime() const { return m_FactoryResetInitialWaitTime; }
    void setFactoryResetInitialWaitTime(int value) { m_FactoryResetInitialWaitTime = value; }
    int getFactoryResetTimeOut() const { return m_FactoryResetTimeOut; }
    // Not compared with the initial wait or the interval. If it is smaller than the initial wait,
    // it is up to the reader which of them wins.
    void setFactoryResetTimeOut(int value) { m_FactoryResetTimeOut = value; }
    // The interval that belongs to the factory reset, although its name lacks the word Reset that
    // the other two times have. Code that builds the names from a common prefix would miss it.
    int getFactoryIntervaoTime() const { return m_FactoryIntervaoTime; }
    void setFactoryIntervaoTime(int value) { m_FactoryIntervaoTime = value; }
    // The switch of the state model has its own three times, so raising the factory reset times
    // for a slow model does not slow this operation down.
    int getStateModelSwitchInitialWaitTime() const { return m_StateModelSwitchInitialWaitTime; }
    void setStateModelSwitchInitialWaitTime(int value) { m_StateModelSwitchInitialWaitTime = value; }
    int getStateModelSwitchTimeOut() const { return m_StateModelSwitchTimeOut; }
    void setStateModelSwitchTimeOut(int value) { m_StateModelSwitchTimeOut = value; }
    int getStateModelSwitchIntervaoTime() const { return m_StateModelSwitchIntervaoTime; }
    void setStateModelSwitchIntervaoTime(int value) { m_StateModelSwitchIntervaoTime = value; }
    int getBKGSwitchInitialWaitTime() const { return m_BKGSwitchInitialWaitTime; }
    // No negative value is refused. Code that passes the number on to a timer relies on it being 0
    // or more.
    void setBKGSwitchInitialWaitTime(int value) { m_BKGSwitchInitialWaitTime = value; }
    int getBKGSwitchTimeOut() const { return m_BKGSwitchTimeOut; }
    void setBKGSwitchTimeOut(int value) { m_BKGSwitchTimeOut = value; }
    int getBKGSwitchIntervaoTime() const { return m_BKGSwitchIntervaoTime; }
    void setBKGSwitchIntervaoTime(int value) { m_BKGSwitchIntervaoTime = value; }
    // A preset switch is timed apart from a BKG switch. A model that is slow in one of them needs
    // only that group of three changed.
    int getPresetSwitchInitialWaitTime() const { return m_PresetSwitchInitialWaitTime; }
    void setPresetSwitchInitialWaitTime(int value) { m_PresetSwitchInitialWaitTime = value; }
    int getPresetSwitchTimeOut() const { return m_PresetSwitchTimeOut; }
    void setPresetSwitchTimeOut(int value) { m_PresetSwitchTimeOut = value; }
    int getPresetSwitchIntervaoTime() const { return m_PresetSwitchIntervaoTime; }
    void setPresetSwitchIntervaoTime(int value) { m_PresetSwitchIntervaoTime = value; }
    int getCaptureInitialWaitTime() const { return m_CaptureInitialWaitTime; }
    void setCaptureInitialWaitTime(int value) { m_CaptureInitialWaitTime = value; }
    int getCaptureTimeOut() const { return m_CaptureTimeOut; }
    void setCaptureTimeOut(int value) { m_CaptureTimeOut = value; }
    // An interval of 0, the default, would make a polling loop run without a pause, so a reader
    // has to test for 0 before using it.
    int getCaptureIntervaoTime() const { return m_CaptureIntervaoTime; }
    void setCaptureIntervaoTime(int value) { m_CaptureIntervaoTime = value; }
    // Starts true and is separate from the factory reset times, which stay at 0 until set. A reset
    // may therefore be offered without any wait time being given.
    bool getSupportFactoryReset() const { return m_SupportFactoryReset; }
    void setSupportFactoryReset(bool value) { m_SupportFactoryReset = value; }
    bool getSupportNetWorkSet() const { return m_SupportNetWorkSet; }
    void setSupportNetWorkSet(bool value) { m_SupportNetWorkSet = value; }
    // Starts false while SupportNetWorkSet starts true. Turning this on does not turn that one
    // off, so a reader has to decide which of the two comes first.
    bool getSupportNewNetWorkSet() const { return m_SupportNewNetWorkSet; }
    void setSupportNewNetWorkSet(bool value) { m_SupportNewNetWorkSet = value; }
    // Keeps the key's spelling in property and accessor alike. A lookup under any other spelling
    // would return an invalid QVariant, which reads as false.
    bool getSupportDeviceCkeck() const { return m_SupportDeviceCkeck; }
    void setSupportDeviceCkeck(bool value) { m_SupportDeviceCkeck = value; }
    bool getSupportByPass() const { return m_SupportByPass; }
    void setSupportByPass(bool value) { m_SupportByPass = value; }
    // Backup of the device is a switch of its own and does not follow from SupportFactoryReset or
    // SupportByPass.
    bool getSupportDeviceBackUp() const { return m_SupportDeviceBackUp; }
    void setSupportDeviceBackUp(bool value) { m_SupportDeviceBackUp = value; }

private:
    bool m_GenLock = false;
    bool m_SmartGrey = false;
    bool m_DeInterlace = false;
    bool m_Denoise3D = false;
    bool m_ADCAuto = false;
    bool m_VGAAuto = false;
    bool m_Display3D = false;
    bool m_LeftFirst3D = false;
    bool m_IsRestorFactoryNeedRestart = false;
    // Starts false: the IP address does not count as kept across a factory reset until a model
    // says so.
    bool m_RestoreFactorySaveIP = false;
    bool m_supportSplittingCutMode = false;
    // From here on come five groups of three times, all 0 at the start. As a time-out, 0 would
    // mean giving up at once, so it has to be read as not given.
    int m_FactoryResetInitialWaitTime = 0;
    int m_FactoryResetTimeOut = 0;
    int m_FactoryIntervaoTime = 0;
    int m_StateModelSwitchInitialWaitTime = 0;
    int m_StateModelSwitchTimeOut = 0;
    int m_StateModelSwitchIntervaoTime = 0;
    int m_BKGSwitchInitialWaitTime = 0;
    int m_BKGSwitchTimeOut = 0;
    int m_BKGSwitchIntervaoTime = 0;
    int m_PresetSwitchInitialWaitTime = 0;
    int m_PresetSwitchTimeOut = 0;
    int m_PresetSwitchIntervaoTime = 0;
    // The last of the five groups. A sixth operation would need three fields here, three
    // properties and three lines in operator=.
    int m_CaptureInitialWaitTime = 0;
    int m_CaptureTimeOut = 0;
    int m_CaptureIntervaoTime = 0;
    // This switch and the next start true, so both have to be set to false for a model that offers
    // neither.
    bool m_SupportFactoryReset = true;
    bool m_SupportNetWorkSet = true;
    bool m_SupportNewNetWorkSet = false;
    bool m_SupportDeviceCkeck = false;
    bool m_SupportByPass = false;
    bool m_SupportDeviceBackUp = false;
};

// Audio input.
class LUMEOXMLPARSE_EXPORT audioInputProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool AudioInput READ getAudioInput WRITE setAudioInput)
    Q_PROPERTY(bool HDMIAudio READ getHDMIAudio WRITE setHDMIAudio)
    Q_PROPERTY(bool OutlineAudio READ getOutlineAudio WRITE setOutlineAudio)
    Q_PROPERTY(bool EnableDisable READ getEnableDisable WRITE setEnableDisable)
    Q_PROPERTY(bool Volume READ getVolume WRITE setVolume)

public:
    // All five switches start false, so no audio is reported until it is turned on.
    audioInputProperty();
    // Copies the switches without looking at AudioInput, so details such as HDMIAudio are carried
    // over even when AudioInput is false.
    audioInputProperty &operator=(const audioInputProperty &other);

    bool getAudioInput() const { return m_AudioInput; }
    // Turning this off does not clear the four switches below. A reader interested in HDMI sound,
    // for example, has to test both values.
    void setAudioInput(bool value) { m_AudioInput = value; }
    bool getHDMIAudio() const { return m_HDMIAudio; }
    void setHDMIAudio(bool value) { m_HDMIAudio = value; }
    bool getOutlineAudio() const { return m_OutlineAudio; }
    // Separate from HDMIAudio, so a model may take sound from both sources, from one of them or
    // from none.
    void setOutlineAudio(bool value) { m_OutlineAudio = value; }
    // Says whether sound can be turned on and off. It does not say whether sound is on at the
    // moment.
    bool getEnableDisable() const { return m_EnableDisable; }
    void setEnableDisable(bool value) { m_EnableDisable = value; }
    // A switch and not a level: true means that the volume can be set. Written by name, "50" would
    // be converted to true and the number would be lost.
    bool getVolume() const { return m_Volume; }
    void setVolume(bool value) { m_Volume = value; }

private:
    bool m_AudioInput = false;
    bool m_HDMIAudio = false;
    bool m_OutlineAudio = false;
    bool m_EnableDisable = false;
    bool m_Volume = false;
};

// Templates and auxiliary outputs.
class LUMEOXMLPARSE_EXPORT TemplateProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsSupport READ getIsSupport WRITE setIsSupport)
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(bool BY5specialFunction READ getBY5specialFunction WRITE setBY5specialFunction)
    Q_PROPERTY(bool SupportAUXenable READ getSupportAUXenable WRITE setSupportAUXenable)
    Q_PROPERTY(bool SupportNewAUX READ getSupportNewAUX WRITE setSupportNewAUX)
    Q_PROPERTY(bool SupportBlackScreen READ getSupportBlackScreen WRITE setSupportBlackScreen)
    Q_PROPERTY(bool SupportZoomScaling READ getSupportZoomScaling WRITE setSupportZoomScaling)

public:
    // Starts with IsSupport false and Number 0, yet with SupportBlackScreen and SupportZoomScaling
    // true, so those two are not covered by IsSupport.
    TemplateProperty();
    // The two switches that start true are copied like the rest, so a false in the source turns
    // them off in the target.
    TemplateProperty &operator=(const TemplateProperty &other);

    bool getIsSupport() const { return m_IsSupport; }
    // Leaves Number alone. Turning support off keeps the old number, so a reader has to test this
    // switch before using the number.
    void setIsSupport(bool value) { m_IsSupport = value; }
    int getNumber() const { return m_Number; }
    // Stores the number without checking it against IsSupport or a highest value.
    void setNumber(int value) { m_Number = value; }
    bool getBY5specialFunction() const { return m_BY5specialFunction; }
    void setBY5specialFunction(bool value) { m_BY5specialFunction = value; }
    // Separate from SupportNewAUX just below. Each has its own key, and setting one never sets the
    // other.
    bool getSupportAUXenable() const { return m_SupportAUXenable; }
    void setSupportAUXenable(bool value) { m_SupportAUXenable = value; }
    bool getSupportNewAUX() const { return m_SupportNewAUX; }
    // Turning this on does not turn SupportAUXenable on, so a model with both functions needs both
    // written.
    void setSupportNewAUX(bool value) { m_SupportNewAUX = value; }
    bool getSupportBlackScreen() const { return m_SupportBlackScreen; }
    void setSupportBlackScreen(bool value) { m_SupportBlackScreen = value; }
    bool getSupportZoomScaling() const { return m_SupportZoomScaling; }
    // Stores the switch only; no scale factor is kept in this class.
    void setSupportZoomScaling(bool value) { m_SupportZoomScaling = value; }

private:
    bool m_IsSupport = false;
    int m_Number = 0;
    bool m_BY5specialFunction = false;
    bool m_SupportAUXenable = false;
    bool m_SupportNewAUX = false;
    // Black screen and zoom scaling start true and the other switches of this class false. A model
    // that lacks either of the two has to be set to false.
    bool m_SupportBlackScreen = true;
    bool m_SupportZoomScaling = true;
};

// Hardware monitoring.
class LUMEOXMLPARSE_EXPORT MonitorProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Temperature READ getTemperature WRITE setTemperature)
    Q_PROPERTY(bool Voltage READ getVoltage WRITE setVoltage)

public:
    // Both switches start false, so a model reports no monitoring until a value is set.
    MonitorProperty();
    // Each class needs its own hand-written assignment, even one with two fields, because a
    // generated one would try to use QObject's deleted one.
    MonitorProperty &operator=(const MonitorProperty &other);

    // A switch and not a reading: true says that the temperature can be monitored. The measured
    // value is not kept here.
    bool getTemperature() const { return m_Temperature; }
    void setTemperature(bool value) { m_Temperature = value; }
    bool getVoltage() const { return m_Voltage; }
    // Set apart from Temperature, so a model may report one of the two without the other.
    void setVoltage(bool value) { m_Voltage = value; }

private:
    bool m_Temperature = false;
    bool m_Voltage = false;
};

// The front-panel display.
class LUMEOXMLPARSE_EXPORT LCDProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool BrightnessAdjust READ getBrightnessAdjust WRITE setBrightnessAdjust)
    Q_PROPERTY(bool Lock READ getLock WRITE setLock)
    Q_PROPERTY(bool ReturnTime READ getReturnTime WRITE setReturnTime)

public:
    // All three switches start false: a display counts as having none of these functions until
    // told otherwise.
    LCDProperty();
    // The parent stays as it was, so an object owned by another keeps its owner after its values
    // are replaced.
    LCDProperty &operator=(const LCDProperty &other);

    bool getBrightnessAdjust() const { return m_BrightnessAdjust; }
    void setBrightnessAdjust(bool value) { m_BrightnessAdjust = value; }
    // Says whether the model has a lock function, not whether the panel is locked now.
    bool getLock() const { return m_Lock; }
    void setLock(bool value) { m_Lock = value; }
    // A switch, although the name suggests a time. Written by name, "30" would become true and the
    // 30 would be lost.
    bool getReturnTime() const { return m_ReturnTime; }
    void setReturnTime(bool value) { m_ReturnTime = value; }

private:
    bool m_BrightnessAdjust = false;
    bool m_Lock = false;
    bool m_ReturnTime = false;
};

// Video processing functions.
class LUMEOXMLPARSE_EXPORT VideoProcessProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool AChannel READ getAChannel WRITE setAChannel)
    Q_PROPERTY(bool ApplyMainSetToAllInput READ getApplyMainSetToAllInput WRITE setApplyMainSetToAllInput)
    Q_PROPERTY(bool BChannel READ getBChannel WRITE setBChannel)
    Q_PROPERTY(bool ABLayout READ getABLayout WRITE setABLayout)
    Q_PROPERTY(bool ABSwap READ getABSwap WRITE setABSwap)
    Q_PROPERTY(bool ChannelBOpacity READ getChannelBOpacity WRITE setChannelBOpacity)
    Q_PROPERTY(bool Mosaic READ getMosaic WRITE setMosaic)
    Q_PROPERTY(bool ChannelSwitchEffect READ getChannelSwitchEffect WRITE setChannelSwitchEffect)
    Q_PROPERTY(bool AverageMosaic READ getAverageMosaic WRITE setAverageMosaic)

public:
    // All nine switches start false, the two channels included, so a fresh object describes a
    // model without A or B channel functions.
    VideoProcessProperty();
    // Copies the switches one for one, so a combination such as ABSwap without BChannel is passed
    // on unchanged.
    VideoProcessProperty &operator=(const VideoProcessProperty &other);

    // Channel A and channel B have a switch each, and neither is taken for granted.
    bool getAChannel() const { return m_AChannel; }
    void setAChannel(bool value) { m_AChannel = value; }
    // Records that the function exists. Calling the setter applies nothing to any input.
    bool getApplyMainSetToAllInput() const { return m_ApplyMainSetToAllInput; }
    void setApplyMainSetToAllInput(bool value) { m_ApplyMainSetToAllInput = value; }
    bool getBChannel() const { return m_BChannel; }
    void setBChannel(bool value) { m_BChannel = value; }
    bool getABLayout() const { return m_ABLayout; }
    void setABLayout(bool value) { m_ABLayout = value; }
    bool getABSwap() const { return m_ABSwap; }
    // Does not check that both channels are present. Code that offers the swap should read
    // AChannel and BChannel too if it depends on them.
    void setABSwap(bool value) { m_ABSwap = value; }
    // Tells whether the opacity of channel B can be changed. The opacity itself is not stored, so
    // there is no percentage to read here.
    bool getChannelBOpacity() const { return m_ChannelBOpacity; }
    void setChannelBOpacity(bool value) { m_ChannelBOpacity = value; }
    bool getMosaic() const { return m_Mosaic; }
    void setMosaic(bool value) { m_Mosaic = value; }
    // A yes or no for the effect as a whole. This class keeps no list of effect types, unlike
    // sendProperty with its effect texts.
    bool getChannelSwitchEffect() const { return m_ChannelSwitchEffect; }
    void setChannelSwitchEffect(bool value) { m_ChannelSwitchEffect = value; }
    bool getAverageMosaic() const { return m_AverageMosaic; }
    // Stored apart from Mosaic: turning this on leaves Mosaic false, so both have to be written
    // where both apply.
    void setAverageMosaic(bool value) { m_AverageMosaic = value; }

private:
    bool m_AChannel = false;
    bool m_ApplyMainSetToAllInput = false;
    bool m_BChannel = false;
    bool m_ABLayout = false;
    bool m_ABSwap = false;
    bool m_ChannelBOpacity = false;
    bool m_Mosaic = false;
    bool m_ChannelSwitchEffect = false;
    bool m_AverageMosaic = false;
};

// A list of program units read from Content ("first#second|...").
class LUMEOXMLPARSE_EXPORT ProgramProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Content READ getContent WRITE setContent)

public:
    // Starts with an empty text and an empty list. An initData call at this point changes nothing.
    ProgramProperty();
    // Takes the text and the finished units together. Calling initData on the target afterwards
    // would add the same units a second time.
    ProgramProperty &operator=(const ProgramProperty &other);

    // Gives the text as it was set, including items that initData skips, so it can hold more items
    // than there are units.
    QString getContent() const { return m_Content; }
    // Only replaces the text. The units keep their old state until initData runs, and since that
    // call adds to the list, one object is meant for one text.
    void setContent(const QString &value) { m_Content = value; }

    // Appends the units of Content: items split at "|", each with exactly one "#".
    void initData();
    // Returns a copy of the list, which Qt shares until one side changes, so a caller may edit it
    // without touching the object. It is empty before initData has run. Order and duplicates are
    // those of the text.
    QList<ST_ProgramUnit> getProgramUnits() const { return m_programUnits; }

private:
    // The source text for the units. It is kept after parsing, so assignment can pass it on along
    // with the list.
    QString m_Content;
    // Filled by initData and replaced by operator=, and changed nowhere else. For the text
    // "a#b|c#d" it holds two units, (a, b) and (c, d).
    QList<ST_ProgramUnit> m_programUnits;
};
