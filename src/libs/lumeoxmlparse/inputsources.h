/*
 * Holds the plain data objects that capability values are stored in. IInputSource carries all
 * input fields with their defaults and accessors but declares no Qt property itself; each derived
 * class adds a Q_PROPERTY list that decides which accessors can be reached by name. Code holding
 * only a QObject pointer can thus write values by property name, and readers can use the typed
 * getters through an IInputSource pointer. Setters store what they get, without range check,
 * signal or lock, so writing has to be finished before other threads read. Property names are
 * matched exactly, including case and unusual spellings.
 */
#pragma once

// The input-source descriptions of a device capability, one class per input kind, and
// the resolution parameters of inputs and outputs. Every class is a Qt object whose
// Qt properties are keys of the capability files; fields a class does not expose keep
// their defaults. Objects are created parentless, then owned by their
// DeviceCapability; built on the GUI thread and only read afterwards.

#include "lumeoxmlparse_global.h"

#include <QObject>
#include <QString>

// Every field of an input description; the derived classes choose which of them the
// capability files may set.
class LUMEOXMLPARSE_EXPORT IInputSource : public QObject
{
    Q_OBJECT

public:
    // The explicit keyword keeps a plain QObject pointer from being converted into an input source
    // unnoticed. The derived constructors take no parent and pass null here, so ownership has to
    // be arranged after creation.
    explicit IInputSource(QObject *parent = nullptr);

    // Copies every field.
    void copyFrom(const IInputSource &other);

    // The getters are not virtual and work the same through an IInputSource pointer for every
    // kind. A field that the kind does not expose as a property reads as its default unless code
    // called the setter directly.
    int getNumber() const { return m_Number; }
    // Like the other setters, this is a bare assignment: zero and negative numbers are accepted,
    // and no changed signal tells a reader about the new value.
    void setNumber(int value) { m_Number = value; }
    int getType() const { return m_Type; }
    // Independent of setInputType: this field starts at 0 and that one at -1, and writing one does
    // not alter the other.
    void setType(int value) { m_Type = value; }
    // Hands back the stored text whole, with no splitting into entries. Returning a QString by
    // value is cheap, because Qt shares the characters until one of the copies is modified.
    QString getResolutionRefresRate() const { return m_ResolutionRefresRate; }
    // Replaces the complete text; a second call does not append to what the first one stored.
    void setResolutionRefresRate(const QString &value) { m_ResolutionRefresRate = value; }
    // An untouched object reports 0, which cannot be told apart from a 0 that was set on purpose.
    int getMaxBandwidth() const { return m_MaxBandwidth; }
    void setMaxBandwidth(int value) { m_MaxBandwidth = value; }
    QString getDefaultPresetResolution() const { return m_DefaultPresetResolution; }
    // Not compared with m_ResolutionRefresRate, so the two texts can be set in either order, and
    // neither is corrected to fit the other.
    void setDefaultPresetResolution(const QString &value) { m_DefaultPresetResolution = value; }
    // Returns int where the other getIsSupport getters return bool, so a stored 2 comes back as 2
    // and is not reduced to true.
    int getIsSupportResolutionRefix() const { return m_IsSupportResolutionRefix; }
    void setIsSupportResolutionRefix(int value) { m_IsSupportResolutionRefix = value; }
    // The accessor has a capital M but the property in the derived classes is called
    // minWidthResolution; access by name needs the property's spelling.
    int getMinWidthResolution() const { return m_minWidthResolution; }
    // Not compared with the maximum. A minimum of 1920 is accepted while the maximum is still 0,
    // which lets the limits arrive in any order; whoever uses the range has to cope with a minimum
    // above the maximum.
    void setMinWidthResolution(int value) { m_minWidthResolution = value; }
    int getMinHeightResolution() const { return m_minHeightResolution; }
    void setMinHeightResolution(int value) { m_minHeightResolution = value; }
    int getMaxWidthResolution() const { return m_maxWidthResolution; }
    // When the value arrives as text through QObject::setProperty, Qt converts it to int first;
    // text that is not a number makes setProperty return false, and this setter is not called, so
    // the old limit stays.
    void setMaxWidthResolution(int value) { m_maxWidthResolution = value; }
    int getMaxHeightResolution() const { return m_maxHeightResolution; }
    // Width and height limits are four separate numbers, and changing this one leaves the other
    // three alone.
    void setMaxHeightResolution(int value) { m_maxHeightResolution = value; }
    int getMaxWidthResolutionCutModel() const { return m_maxWidthResolutionCutModel; }
    // DVIInput and HDMIInput are the only kinds that expose this as a property. On the others the
    // value stays 0 unless code calls this setter itself or copies from an object that has it set.
    void setMaxWidthResolutionCutModel(int value) { m_maxWidthResolutionCutModel = value; }
    int getInputType() const { return m_InputType; }
    // Replaces the initial -1. Nothing ties the number to the C++ class, so a mismatching one is
    // stored as well, and copyFrom carries it over to another kind.
    void setInputType(int value) { m_InputType = value; }
    // False on a fresh object of every kind except NA, whose constructor sets it to true.
    bool getIsSupportSourceSynchronization() const { return m_IsSupportSourceSynchronization; }
    // Text written through the property follows QVariant's rule for bool: an empty string, "0" and
    // "false" give false, and other text gives true.
    void setIsSupportSourceSynchronization(bool value) { m_IsSupportSourceSynchronization = value; }
    // The fields with the DL prefix are held beside the ones without it, with no fallback between
    // them. If maxWidthResolution is 1920 and no DL value was set, getDLmaxWidthResolution() still
    // returns 0.
    QString getDLResolutionRefresRate() const { return m_DLResolutionRefresRate; }
    // The seven DL properties starting with this one exist on DVIMOSICInput, OPTInput and
    // OPTMOSIACInput; the other input kinds can only be given these values by direct calls or
    // copyFrom.
    void setDLResolutionRefresRate(const QString &value) { m_DLResolutionRefresRate = value; }
    int getDLMaxBandwidth() const { return m_DLMaxBandwidth; }
    // Has no effect on m_MaxBandwidth, so a device description that needs both has to set both.
    void setDLMaxBandwidth(int value) { m_DLMaxBandwidth = value; }
    QString getDLDefaultPresetResolution() const { return m_DLDefaultPresetResolution; }
    // Stored apart from the unprefixed preset; an empty text here is not replaced by that one.
    void setDLDefaultPresetResolution(const QString &value) { m_DLDefaultPresetResolution = value; }
    // Spelled with a small m after DL, just as in the property name, whereas the unprefixed getter
    // is getMinWidthResolution. Keep both spellings, as callers and the property declarations
    // depend on them.
    int getDLminWidthResolution() const { return m_DLminWidthResolution; }
    void setDLminWidthResolution(int value) { m_DLminWidthResolution = value; }
    int getDLminHeightResolution() const { return m_DLminHeightResolution; }
    // Accepts a value above the DL maximum, for the same reason as the unprefixed limits: the
    // order in which they are written is left open.
    void setDLminHeightResolution(int value) { m_DLminHeightResolution = value; }
    int getDLmaxWidthResolution() const { return m_DLmaxWidthResolution; }
    void setDLmaxWidthResolution(int value) { m_DLmaxWidthResolution = value; }
    int getDLmaxHeightResolution() const { return m_DLmaxHeightResolution; }
    // The last of the DL limits; after setting only this one to 2400 the DL range reads as minimum
    // 0 by 0 and maximum 0 by 2400, so a reader has to treat 0 as possibly not set.
    void setDLmaxHeightResolution(int value) { m_DLmaxHeightResolution = value; }
    // Starts at 64 in DVIMOSICInput, OPTInput and OPTMOSIACInput and at 0 elsewhere. The same word
    // is spelled DVIMOSCIAC here, DVIMOSIC in the total limit and DVIMOSCIA in the range flag;
    // property access depends on each spelling staying as it is.
    int getDVIMOSCIACMinWidth() const { return m_DVIMOSCIACMinWidth; }
    void setDVIMOSCIACMinWidth(int value) { m_DVIMOSCIACMinWidth = value; }
    int getDVIMOSCIACMinHeight() const { return m_DVIMOSCIACMinHeight; }
    // Changes the lower height limit only; the width limit keeps its constructor value, so after
    // setting 128 on a fresh OPTInput the minimum is 64 wide and 128 high.
    void setDVIMOSCIACMinHeight(int value) { m_DVIMOSCIACMinHeight = value; }
    int getDVIMOSCIACMaxWidth() const { return m_DVIMOSCIACMaxWidth; }
    // Replaces the constructor's 8192 where there is one. The total limit text is not recalculated
    // to match the new width.
    void setDVIMOSCIACMaxWidth(int value) { m_DVIMOSCIACMaxWidth = value; }
    int getDVIMOSCIACMaxHeight() const { return m_DVIMOSCIACMaxHeight; }
    void setDVIMOSCIACMaxHeight(int value) { m_DVIMOSCIACMaxHeight = value; }
    // Returns text such as "8192*1080", the starting value in the three classes that fill it in. A
    // caller that needs the two numbers has to split the string itself and be ready for an empty
    // one from the other kinds.
    QString getDVIMOSICTotalLimit() const { return m_DVIMOSICTotalLimit; }
    // The format is not checked, so any text is kept until a reader tries to interpret it.
    void setDVIMOSICTotalLimit(const QString &value) { m_DVIMOSICTotalLimit = value; }
    QString getCustomRefresRate() const { return m_CustomRefresRate; }
    // Each derived input class exposes this as a property. It is kept apart from
    // m_ResolutionRefresRate, and setting one does not extend or restrict the other.
    void setCustomRefresRate(const QString &value) { m_CustomRefresRate = value; }
    // Gives true on an untouched object, because the field starts as true. For a kind without the
    // property, such as VGAInput, a true result therefore does not show that anything was
    // configured.
    bool getIsSupportDualDVI() const { return m_IsSupportDualDVI; }
    // Writing false does not clear the DL fields; they keep their values, and the reader has to
    // look at the flag as well.
    void setIsSupportDualDVI(bool value) { m_IsSupportDualDVI = value; }
    bool getIsConstantDVIMOSCIARange() const { return m_IsConstantDVIMOSCIARange; }
    // Only records the flag. It does not make the DVIMOSCIAC setters refuse or adjust a new limit.
    void setIsConstantDVIMOSCIARange(bool value) { m_IsConstantDVIMOSCIARange = value; }
    // Starts at 0 even in the classes whose constructors fill in the overall DVIMOSCIAC limits, so
    // 0 has to be expected until a value has been set.
    int getDVIMOSCIACSLUnitMaxWidth() const { return m_DVIMOSCIACSLUnitMaxWidth; }
    void setDVIMOSCIACSLUnitMaxWidth(int value) { m_DVIMOSCIACSLUnitMaxWidth = value; }
    int getDVIMOSCIACSLUnitMaxHeight() const { return m_DVIMOSCIACSLUnitMaxHeight; }
    // The unit limits are not compared with the overall DVIMOSCIAC limits; a unit height above the
    // overall maximum height is stored unchanged.
    void setDVIMOSCIACSLUnitMaxHeight(int value) { m_DVIMOSCIACSLUnitMaxHeight = value; }
    // The SL and DL unit limits are two independent pairs, and neither supplies a value for the
    // other when it is 0.
    int getDVIMOSCIACDLUnitMaxWidth() const { return m_DVIMOSCIACDLUnitMaxWidth; }
    void setDVIMOSCIACDLUnitMaxWidth(int value) { m_DVIMOSCIACDLUnitMaxWidth = value; }
    int getDVIMOSCIACDLUnitMaxHeight() const { return m_DVIMOSCIACDLUnitMaxHeight; }
    // Completes the DL unit pair; writing the height alone leaves the width at its previous value,
    // which is 0 on a fresh object.
    void setDVIMOSCIACDLUnitMaxHeight(int value) { m_DVIMOSCIACDLUnitMaxHeight = value; }
    // Inputs start with a width step of 2, while OutResolutionParam starts its own width step at
    // 1; do not assume the same default on both sides.
    int getWidthStep() const { return m_widthStep; }
    // Zero and negative steps are accepted, so code that divides by the step or takes a remainder
    // has to rule them out itself.
    void setWidthStep(int value) { m_widthStep = value; }
    int getHeightStep() const { return m_heightStep; }
    // Stores the height step without rounding the existing height limits to a multiple of it.
    void setHeightStep(int value) { m_heightStep = value; }
    int getTotalPoints() const { return m_TotalPoints; }
    // This number is not worked out from the width and height limits. It stays 0 until set, even
    // when all limits are filled in, and does not follow later changes to them.
    void setTotalPoints(int value) { m_TotalPoints = value; }

protected:
    // These initialisers run before the body of a derived constructor, which is why a body can
    // replace them. The fields are protected so that those bodies can assign them directly. A new
    // field also needs a line in copyFrom, and a Q_PROPERTY in each class where it is to be set by
    // name.
    int m_Number = 0;
    int m_Type = 0;
    // The QString fields need no initialiser: they begin as null strings, for which isEmpty() is
    // true.
    QString m_ResolutionRefresRate;
    int m_MaxBandwidth = 0;
    QString m_DefaultPresetResolution;
    // An int despite its yes-or-no name; switching it to bool would change the property type and
    // fold values above 1 into true.
    int m_IsSupportResolutionRefix = 0;
    // The input limits begin at 0, unlike those of ResolutionParam and OutResolutionParam, which
    // begin with real ranges. Code that checks a size against untouched input limits would find
    // nothing larger than 0 by 0 allowed.
    int m_minWidthResolution = 0;
    int m_minHeightResolution = 0;
    int m_maxWidthResolution = 0;
    int m_maxHeightResolution = 0;
    int m_maxWidthResolutionCutModel = 0;
    // Starting at -1 keeps an object whose number was set to 0 distinct from one that was not
    // given a number.
    int m_InputType = -1;
    bool m_IsSupportSourceSynchronization = false;
    QString m_DLResolutionRefresRate;
    int m_DLMaxBandwidth = 0;
    QString m_DLDefaultPresetResolution;
    int m_DLminWidthResolution = 0;
    int m_DLminHeightResolution = 0;
    int m_DLmaxWidthResolution = 0;
    int m_DLmaxHeightResolution = 0;
    // The zeros of this group last only until the constructor body of DVIMOSICInput, OPTInput or
    // OPTMOSIACInput runs; other kinds keep them.
    int m_DVIMOSCIACMinWidth = 0;
    int m_DVIMOSCIACMinHeight = 0;
    int m_DVIMOSCIACMaxWidth = 0;
    int m_DVIMOSCIACMaxHeight = 0;
    QString m_DVIMOSICTotalLimit;
    QString m_CustomRefresRate;
    // The one flag of this class that starts as true. Kinds without an IsSupportDualDVI property
    // keep that value, so changing the default here changes what their getter reports too.
    bool m_IsSupportDualDVI = true;
    bool m_IsConstantDVIMOSCIARange = false;
    int m_DVIMOSCIACSLUnitMaxWidth = 0;
    int m_DVIMOSCIACSLUnitMaxHeight = 0;
    int m_DVIMOSCIACDLUnitMaxWidth = 0;
    int m_DVIMOSCIACDLUnitMaxHeight = 0;
    // The steps start above zero, unlike the limits, so a description that leaves them out still
    // yields a step of 2 in width and 1 in height.
    int m_widthStep = 2;
    int m_heightStep = 1;
    // Zero until set; readers need to decide what an absent total means, since it is not filled in
    // from the limits.
    int m_TotalPoints = 0;
};

// DVI inputs.
class LUMEOXMLPARSE_EXPORT DVIInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxWidthResolutionCutModel READ getMaxWidthResolutionCutModel WRITE setMaxWidthResolutionCutModel)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // Runs on base defaults alone. With maxWidthResolutionCutModel added, the list above has 17
    // properties, one more than the 16 that most of the other kinds declare.
    DVIInput();
    // Returns a reference, so assignments can be chained. Declaring it does not bring back the
    // copy constructor: passing or returning a DVIInput by value does not compile, and containers
    // have to hold pointers.
    DVIInput &operator=(const DVIInput &other);
};

// HDMI inputs.
class LUMEOXMLPARSE_EXPORT HDMIInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int maxWidthResolutionCutModel READ getMaxWidthResolutionCutModel WRITE setMaxWidthResolutionCutModel)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // Declares the same properties as DVIInput in a slightly different order. Access by name does
    // not notice, but property indexes differ between the two classes, so an index found on one
    // must not be used on the other.
    HDMIInput();
    // Accepts an HDMIInput but not a sibling kind such as DVIInput; to take values across kinds,
    // call copyFrom, which works on the common base.
    HDMIInput &operator=(const HDMIInput &other);
};

// VGA inputs.
class LUMEOXMLPARSE_EXPORT VGAInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // There is no maxWidthResolutionCutModel in the list above. Calling setProperty with that name
    // on a VGAInput returns false and attaches a dynamic property to the object, while the field
    // behind the getter stays 0.
    VGAInput();
    // Dynamic properties attached through setProperty belong to the QObject part and are not
    // carried over by this assignment.
    VGAInput &operator=(const VGAInput &other);
};

// SDI inputs.
class LUMEOXMLPARSE_EXPORT SDIInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // A property left unset keeps the base value, so an SDIInput given only Number and Type
    // reports width step 2, height step 1, input type -1 and limits of 0.
    SDIInput();
    // Overwrites all base fields, including those an SDIInput does not expose as properties, so
    // values set through direct calls are copied too.
    SDIInput &operator=(const SDIInput &other);
};

// Composite video inputs.
class LUMEOXMLPARSE_EXPORT CVBSInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // The property list has to be complete in itself: the base declares none, so removing a line
    // above takes that name away from this kind although the accessor still exists.
    CVBSInput();
    // The target's address and parent do not change, so pointers already handed out stay valid and
    // see the new values.
    CVBSInput &operator=(const CVBSInput &other);
};

// Dual-link DVI inputs.
class LUMEOXMLPARSE_EXPORT DualDVIInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // In spite of the class name, neither IsSupportDualDVI nor the DL names are in the list above.
    // The limits of this kind are set by name through the unprefixed properties, and
    // getIsSupportDualDVI() returns the base default of true.
    DualDVIInput();
    // Differs from DVIInput's assignment only in the type it accepts; the two classes are
    // siblings, so neither can be assigned to the other with this operator.
    DualDVIInput &operator=(const DualDVIInput &other);
};

// HDMI 1.4 inputs.
class LUMEOXMLPARSE_EXPORT HDMI14Input : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // Derives from IInputSource and not from HDMIInput. A qobject_cast to HDMIInput gives null for
    // this object, and a property added to HDMIInput does not appear here.
    HDMI14Input();
    // Input type and number are copied with everything else, so a copy that is to stand for a
    // different input has to be given its own values after the assignment.
    HDMI14Input &operator=(const HDMI14Input &other);
};

// DisplayPort inputs.
class LUMEOXMLPARSE_EXPORT DPInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // Each property in the list reads and writes through base accessors, so a value written by
    // name is immediately visible through an IInputSource pointer.
    DPInput();
    // The QString fields share their characters with the source after assignment, and Qt separates
    // them when either side is changed, so later edits do not affect the other object.
    DPInput &operator=(const DPInput &other);
};

// DisplayPort 1.2 inputs.
class LUMEOXMLPARSE_EXPORT DP12Input : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // A sibling of DPInput with its own property list; code that is to treat both alike has to
    // test for both classes or work on IInputSource.
    DP12Input();
    // Takes a const reference and leaves the source untouched; there is no separate move version,
    // so assigning from a temporary copies as well.
    DP12Input &operator=(const DP12Input &other);
};

// HDMI 2.0 inputs.
class LUMEOXMLPARSE_EXPORT HDMI20Input : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // Shares no class with HDMIInput or HDMI14Input except the base. A change meant for all HDMI
    // kinds has to be made in each of their property lists.
    HDMI20Input();
    // Emits nothing when values change, so anything that cached the old values has to read them
    // again.
    HDMI20Input &operator=(const HDMI20Input &other);
};

// USB inputs.
class LUMEOXMLPARSE_EXPORT USBInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // Leaves the object without a parent, so it has to be deleted by its owner; deleting through
    // an IInputSource or QObject pointer works, because QObject's destructor is virtual.
    USBInput();
    // Gives the target the full state of the source in one call, but without a lock; no other
    // thread may read the target meanwhile.
    USBInput &operator=(const USBInput &other);
};

// External (HBase) inputs.
class LUMEOXMLPARSE_EXPORT HBaseInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // Q_OBJECT gives this class its own meta-object, so metaObject()->className() yields
    // "HBaseInput" even through a base pointer, and the properties above are found the same way.
    HBaseInput();
    // Safeguarding against self-assignment is left to copyFrom, which returns at once when both
    // sides are the same object.
    HBaseInput &operator=(const HBaseInput &other);
};

// 12G-SDI inputs (element "SDI12GInput").
class LUMEOXMLPARSE_EXPORT SDI_12GInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // The class name has an underscore that the element name lacks: className() gives
    // "SDI_12GInput", not "SDI12GInput". Code that goes from one to the other needs an explicit
    // mapping.
    SDI_12GInput();
    // Works on an existing object only, as the element-to-class choice has already been made by
    // the time an SDI_12GInput is there to be assigned to.
    SDI_12GInput &operator=(const SDI_12GInput &other);
};

// DVI mosaic inputs.
class LUMEOXMLPARSE_EXPORT DVIMOSICInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString DLResolutionRefresRate READ getDLResolutionRefresRate WRITE setDLResolutionRefresRate)
    Q_PROPERTY(int DLMaxBandwidth READ getDLMaxBandwidth WRITE setDLMaxBandwidth)
    Q_PROPERTY(QString DLDefaultPresetResolution READ getDLDefaultPresetResolution WRITE setDLDefaultPresetResolution)
    Q_PROPERTY(int DLminWidthResolution READ getDLminWidthResolution WRITE setDLminWidthResolution)
    Q_PROPERTY(int DLminHeightResolution READ getDLminHeightResolution WRITE setDLminHeightResolution)
    Q_PROPERTY(int DLmaxWidthResolution READ getDLmaxWidthResolution WRITE setDLmaxWidthResolution)
    Q_PROPERTY(int DLmaxHeightResolution READ getDLmaxHeightResolution WRITE setDLmaxHeightResolution)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(bool IsSupportDualDVI READ getIsSupportDualDVI WRITE setIsSupportDualDVI)
    Q_PROPERTY(bool IsConstantDVIMOSCIARange READ getIsConstantDVIMOSCIARange WRITE setIsConstantDVIMOSCIARange)
    Q_PROPERTY(int DVIMOSCIACMinWidth READ getDVIMOSCIACMinWidth WRITE setDVIMOSCIACMinWidth)
    Q_PROPERTY(int DVIMOSCIACMinHeight READ getDVIMOSCIACMinHeight WRITE setDVIMOSCIACMinHeight)
    Q_PROPERTY(int DVIMOSCIACMaxWidth READ getDVIMOSCIACMaxWidth WRITE setDVIMOSCIACMaxWidth)
    Q_PROPERTY(int DVIMOSCIACMaxHeight READ getDVIMOSCIACMaxHeight WRITE setDVIMOSCIACMaxHeight)
    Q_PROPERTY(QString DVIMOSICTotalLimit READ getDVIMOSICTotalLimit WRITE setDVIMOSICTotalLimit)
    Q_PROPERTY(int DVIMOSCIACSLUnitMaxWidth READ getDVIMOSCIACSLUnitMaxWidth WRITE setDVIMOSCIACSLUnitMaxWidth)
    Q_PROPERTY(int DVIMOSCIACSLUnitMaxHeight READ getDVIMOSCIACSLUnitMaxHeight WRITE setDVIMOSCIACSLUnitMaxHeight)
    Q_PROPERTY(int DVIMOSCIACDLUnitMaxWidth READ getDVIMOSCIACDLUnitMaxWidth WRITE setDVIMOSCIACDLUnitMaxWidth)
    Q_PROPERTY(int DVIMOSCIACDLUnitMaxHeight READ getDVIMOSCIACDLUnitMaxHeight WRITE setDVIMOSCIACDLUnitMaxHeight)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // Fills in the DVIMOSCIAC range, the total limit and the range flag, so a description without
    // those keys still has them. The 34 properties above cover every base field but
    // m_maxWidthResolutionCutModel.
    DVIMOSICInput();
    // Replaces the constructor's starting limits with those of the source, even where the source
    // holds 0 or an empty total limit.
    DVIMOSICInput &operator=(const DVIMOSICInput &other);
};

// The "no input" kind.
class LUMEOXMLPARSE_EXPORT NA : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // Differs from the base defaults in one point: source synchronisation starts as true. It is
    // still an ordinary description with limits of 0 and input type -1, so code has to recognise
    // this kind by its class or a stored number.
    NA();
    // Copies the synchronisation flag like the rest, so an NA assigned from one where it was
    // switched off ends up with false.
    NA &operator=(const NA &other);
};

// DVI over HDMI 1.4 inputs (element "HDMI14DVIInput").
class LUMEOXMLPARSE_EXPORT HDMI14_DVIInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // As with SDI_12GInput, the class name contains an underscore that the element
    // "HDMI14DVIInput" does not, so the two cannot be compared directly.
    HDMI14_DVIInput();
    // The target remains an HDMI14_DVIInput whatever the copied input type says, since assignment
    // does not change an object's class.
    HDMI14_DVIInput &operator=(const HDMI14_DVIInput &other);
};

// Optical inputs.
class LUMEOXMLPARSE_EXPORT OPTInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString DLResolutionRefresRate READ getDLResolutionRefresRate WRITE setDLResolutionRefresRate)
    Q_PROPERTY(int DLMaxBandwidth READ getDLMaxBandwidth WRITE setDLMaxBandwidth)
    Q_PROPERTY(QString DLDefaultPresetResolution READ getDLDefaultPresetResolution WRITE setDLDefaultPresetResolution)
    Q_PROPERTY(int DLminWidthResolution READ getDLminWidthResolution WRITE setDLminWidthResolution)
    Q_PROPERTY(int DLminHeightResolution READ getDLminHeightResolution WRITE setDLminHeightResolution)
    Q_PROPERTY(int DLmaxWidthResolution READ getDLmaxWidthResolution WRITE setDLmaxWidthResolution)
    Q_PROPERTY(int DLmaxHeightResolution READ getDLmaxHeightResolution WRITE setDLmaxHeightResolution)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(bool IsSupportDualDVI READ getIsSupportDualDVI WRITE setIsSupportDualDVI)
    Q_PROPERTY(bool IsConstantDVIMOSCIARange READ getIsConstantDVIMOSCIARange WRITE setIsConstantDVIMOSCIARange)
    Q_PROPERTY(int DVIMOSCIACMinWidth READ getDVIMOSCIACMinWidth WRITE setDVIMOSCIACMinWidth)
    Q_PROPERTY(int DVIMOSCIACMinHeight READ getDVIMOSCIACMinHeight WRITE setDVIMOSCIACMinHeight)
    Q_PROPERTY(int DVIMOSCIACMaxWidth READ getDVIMOSCIACMaxWidth WRITE setDVIMOSCIACMaxWidth)
    Q_PROPERTY(int DVIMOSCIACMaxHeight READ getDVIMOSCIACMaxHeight WRITE setDVIMOSCIACMaxHeight)
    Q_PROPERTY(QString DVIMOSICTotalLimit READ getDVIMOSICTotalLimit WRITE setDVIMOSICTotalLimit)
    Q_PROPERTY(int DVIMOSCIACSLUnitMaxWidth READ getDVIMOSCIACSLUnitMaxWidth WRITE setDVIMOSCIACSLUnitMaxWidth)
    Q_PROPERTY(int DVIMOSCIACSLUnitMaxHeight READ getDVIMOSCIACSLUnitMaxHeight WRITE setDVIMOSCIACSLUnitMaxHeight)
    Q_PROPERTY(int DVIMOSCIACDLUnitMaxWidth READ getDVIMOSCIACDLUnitMaxWidth WRITE setDVIMOSCIACDLUnitMaxWidth)
    Q_PROPERTY(int DVIMOSCIACDLUnitMaxHeight READ getDVIMOSCIACDLUnitMaxHeight WRITE setDVIMOSCIACDLUnitMaxHeight)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // Starts with the same DVIMOSCIAC range, total limit and flag as DVIMOSICInput although
    // neither derives from the other. The property names keep their DVI prefix on this kind too.
    OPTInput();
    // Carries the DL and unit limits along with the plain ones, so no second step is needed for
    // the properties that this kind has beyond the common 16.
    OPTInput &operator=(const OPTInput &other);
};

// Optical mosaic inputs.
class LUMEOXMLPARSE_EXPORT OPTMOSIACInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString DLResolutionRefresRate READ getDLResolutionRefresRate WRITE setDLResolutionRefresRate)
    Q_PROPERTY(int DLMaxBandwidth READ getDLMaxBandwidth WRITE setDLMaxBandwidth)
    Q_PROPERTY(QString DLDefaultPresetResolution READ getDLDefaultPresetResolution WRITE setDLDefaultPresetResolution)
    Q_PROPERTY(int DLminWidthResolution READ getDLminWidthResolution WRITE setDLminWidthResolution)
    Q_PROPERTY(int DLminHeightResolution READ getDLminHeightResolution WRITE setDLminHeightResolution)
    Q_PROPERTY(int DLmaxWidthResolution READ getDLmaxWidthResolution WRITE setDLmaxWidthResolution)
    Q_PROPERTY(int DLmaxHeightResolution READ getDLmaxHeightResolution WRITE setDLmaxHeightResolution)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(bool IsSupportDualDVI READ getIsSupportDualDVI WRITE setIsSupportDualDVI)
    Q_PROPERTY(bool IsConstantDVIMOSCIARange READ getIsConstantDVIMOSCIARange WRITE setIsConstantDVIMOSCIARange)
    Q_PROPERTY(int DVIMOSCIACMinWidth READ getDVIMOSCIACMinWidth WRITE setDVIMOSCIACMinWidth)
    Q_PROPERTY(int DVIMOSCIACMinHeight READ getDVIMOSCIACMinHeight WRITE setDVIMOSCIACMinHeight)
    Q_PROPERTY(int DVIMOSCIACMaxWidth READ getDVIMOSCIACMaxWidth WRITE setDVIMOSCIACMaxWidth)
    Q_PROPERTY(int DVIMOSCIACMaxHeight READ getDVIMOSCIACMaxHeight WRITE setDVIMOSCIACMaxHeight)
    Q_PROPERTY(QString DVIMOSICTotalLimit READ getDVIMOSICTotalLimit WRITE setDVIMOSICTotalLimit)
    Q_PROPERTY(int DVIMOSCIACSLUnitMaxWidth READ getDVIMOSCIACSLUnitMaxWidth WRITE setDVIMOSCIACSLUnitMaxWidth)
    Q_PROPERTY(int DVIMOSCIACSLUnitMaxHeight READ getDVIMOSCIACSLUnitMaxHeight WRITE setDVIMOSCIACSLUnitMaxHeight)
    Q_PROPERTY(int DVIMOSCIACDLUnitMaxWidth READ getDVIMOSCIACDLUnitMaxWidth WRITE setDVIMOSCIACDLUnitMaxWidth)
    Q_PROPERTY(int DVIMOSCIACDLUnitMaxHeight READ getDVIMOSCIACDLUnitMaxHeight WRITE setDVIMOSCIACDLUnitMaxHeight)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // The class name is spelled OPTMOSIAC while the DVI counterpart is DVIMOSIC; a lookup by class
    // name has to use each spelling exactly. Starting values are the same as in OPTInput.
    OPTMOSIACInput();
    // Accepts an OPTMOSIACInput only; values from an OPTInput can be taken with copyFrom, as both
    // keep them in the same base fields.
    OPTMOSIACInput &operator=(const OPTMOSIACInput &other);
};

// Component video inputs; they have no input type number.
class LUMEOXMLPARSE_EXPORT YPbPrInput : public IInputSource
{
    Q_OBJECT
    Q_PROPERTY(int Number READ getNumber WRITE setNumber)
    Q_PROPERTY(int Type READ getType WRITE setType)
    Q_PROPERTY(QString ResolutionRefresRate READ getResolutionRefresRate WRITE setResolutionRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(int IsSupportResolutionRefix READ getIsSupportResolutionRefix WRITE setIsSupportResolutionRefix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(int InputType READ getInputType WRITE setInputType)
    Q_PROPERTY(bool IsSupportSourceSynchronization READ getIsSupportSourceSynchronization WRITE setIsSupportSourceSynchronization)
    Q_PROPERTY(QString CustomRefresRate READ getCustomRefresRate WRITE setCustomRefresRate)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int TotalPoints READ getTotalPoints WRITE setTotalPoints)

public:
    // InputType is still among the properties, so the number stays at -1 only as long as nothing
    // writes it. Lookups by input type have to allow for that negative value.
    YPbPrInput();
    // Since copyFrom includes m_InputType, assigning from an object still at -1 puts the target
    // back to -1 as well.
    YPbPrInput &operator=(const YPbPrInput &other);
};

// Resolution parameters of the inputs.
class LUMEOXMLPARSE_EXPORT ResolutionParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Resolution READ getResolution WRITE setResolution)
    Q_PROPERTY(QString RefresRate READ getRefresRate WRITE setRefresRate)
    Q_PROPERTY(int hBlankPix READ getHBlankPix WRITE setHBlankPix)
    Q_PROPERTY(int vBlankPix READ getVBlankPix WRITE setVBlankPix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)

public:
    // Unrelated to IInputSource, so equal names such as minWidthResolution refer to separate
    // fields. An untouched object already describes a range of 800 by 600 up to 3840 by 1920.
    ResolutionParam();
    // Required for the same reason as in the input classes: without it, assignment would be
    // deleted because of the QObject base.
    ResolutionParam &operator=(const ResolutionParam &other);

    QString getResolution() const { return m_Resolution; }
    // Keeps the text as given; it is not compared with the limits below, so a resolution outside
    // them is stored too.
    void setResolution(const QString &value) { m_Resolution = value; }
    QString getRefresRate() const { return m_RefresRate; }
    // The property is spelled RefresRate, and a write to "RefreshRate" would miss this setter and
    // leave the text empty.
    void setRefresRate(const QString &value) { m_RefresRate = value; }
    int getHBlankPix() const { return m_hBlankPix; }
    // Replaces the default of 100. Zero and negative values are accepted, and no total size is
    // worked out from it here.
    void setHBlankPix(int value) { m_hBlankPix = value; }
    int getVBlankPix() const { return m_vBlankPix; }
    // Independent of the horizontal value; setting only this one to 30 leaves the pair at 100 and
    // 30.
    void setVBlankPix(int value) { m_vBlankPix = value; }
    int getMinWidthResolution() const { return m_minWidthResolution; }
    // Changes one of four limits. With only the minimum width set to 1024, the range becomes 1024
    // by 600 up to 3840 by 1920.
    void setMinWidthResolution(int value) { m_minWidthResolution = value; }
    int getMinHeightResolution() const { return m_minHeightResolution; }
    void setMinHeightResolution(int value) { m_minHeightResolution = value; }
    int getMaxWidthResolution() const { return m_maxWidthResolution; }
    // May be set below the current minimum: 640 is stored although the minimum width is still 800,
    // so a reader must not count on the range being in order.
    void setMaxWidthResolution(int value) { m_maxWidthResolution = value; }
    int getMaxHeightResolution() const { return m_maxHeightResolution; }
    void setMaxHeightResolution(int value) { m_maxHeightResolution = value; }

private:
    // Null until set, so the numeric defaults below can be in place while there is no resolution
    // text at all.
    QString m_Resolution;
    QString m_RefresRate;
    // Both blanking values start above zero, so leaving out the keys does not mean zero blanking;
    // a description that wants zero has to say so.
    int m_hBlankPix = 100;
    int m_vBlankPix = 40;
    // These four defaults stay in force for every key that is left out. Changing one alters the
    // meaning of existing descriptions that rely on it.
    int m_minWidthResolution = 800;
    int m_minHeightResolution = 600;
    int m_maxWidthResolution = 3840;
    int m_maxHeightResolution = 1920;
};

// Resolution parameters of the outputs.
class LUMEOXMLPARSE_EXPORT OutResolutionParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Resolution READ getResolution WRITE setResolution)
    Q_PROPERTY(QString RefresRate READ getRefresRate WRITE setRefresRate)
    Q_PROPERTY(int MaxBandwidth READ getMaxBandwidth WRITE setMaxBandwidth)
    Q_PROPERTY(int DualMaxBandwidth READ getDualMaxBandwidth WRITE setDualMaxBandwidth)
    Q_PROPERTY(int hBlankPix READ getHBlankPix WRITE setHBlankPix)
    Q_PROPERTY(int vBlankPix READ getVBlankPix WRITE setVBlankPix)
    Q_PROPERTY(int minWidthResolution READ getMinWidthResolution WRITE setMinWidthResolution)
    Q_PROPERTY(int minHeightResolution READ getMinHeightResolution WRITE setMinHeightResolution)
    Q_PROPERTY(int maxWidthResolution READ getMaxWidthResolution WRITE setMaxWidthResolution)
    Q_PROPERTY(int maxHeightResolution READ getMaxHeightResolution WRITE setMaxHeightResolution)
    Q_PROPERTY(QString DefaultPresetResolution READ getDefaultPresetResolution WRITE setDefaultPresetResolution)
    Q_PROPERTY(QString DLResolution READ getDLResolution WRITE setDLResolution)
    Q_PROPERTY(QString DLDefaultPresetResolution READ getDLDefaultPresetResolution WRITE setDLDefaultPresetResolution)
    Q_PROPERTY(int DLminWidthResolution READ getDLminWidthResolution WRITE setDLminWidthResolution)
    Q_PROPERTY(int DLminHeightResolution READ getDLminHeightResolution WRITE setDLminHeightResolution)
    Q_PROPERTY(int DLmaxWidthResolution READ getDLmaxWidthResolution WRITE setDLmaxWidthResolution)
    Q_PROPERTY(int DLmaxHeightResolution READ getDLmaxHeightResolution WRITE setDLmaxHeightResolution)
    Q_PROPERTY(int widthStep READ getWidthStep WRITE setWidthStep)
    Q_PROPERTY(int heightStep READ getHeightStep WRITE setHeightStep)
    Q_PROPERTY(int dlWidthStep READ getDlWidthStep WRITE setDlWidthStep)
    Q_PROPERTY(int dlheightStep READ getDlheightStep WRITE setDlheightStep)
    Q_PROPERTY(int TotalPointsSL READ getTotalPointsSL WRITE setTotalPointsSL)
    Q_PROPERTY(int TotalPointsDL READ getTotalPointsDL WRITE setTotalPointsDL)

public:
    // Keeps plain and DL values side by side, each with their own defaults. An untouched object
    // has a plain range of 600 by 600 up to 3840 by 1920 and a DL range with the same minimum up
    // to 7680 by 3840.
    OutResolutionParam();
    // The parameter type rules out a ResolutionParam; the two classes share names but no base with
    // fields, so values between them have to be moved one by one.
    OutResolutionParam &operator=(const OutResolutionParam &other);

    QString getResolution() const { return m_Resolution; }
    // Sets the plain text only. The DL counterpart is separate and stays empty until
    // setDLResolution is called.
    void setResolution(const QString &value) { m_Resolution = value; }
    QString getRefresRate() const { return m_RefresRate; }
    // There is one refresh text for the whole object; unlike the resolution it has no DL
    // counterpart.
    void setRefresRate(const QString &value) { m_RefresRate = value; }
    int getMaxBandwidth() const { return m_MaxBandwidth; }
    // Starts at 0 and is not linked to the dual value: setting one does not double, halve or
    // otherwise derive the other.
    void setMaxBandwidth(int value) { m_MaxBandwidth = value; }
    int getDualMaxBandwidth() const { return m_DualMaxBandwidth; }
    // The property name is DualMaxBandwidth, without the DL prefix used for most of the paired
    // fields, so names cannot be built by simply adding DL.
    void setDualMaxBandwidth(int value) { m_DualMaxBandwidth = value; }
    int getHBlankPix() const { return m_hBlankPix; }
    // The two blanking values exist once and have no DL version, so they are the same whichever
    // set of limits a reader uses.
    void setHBlankPix(int value) { m_hBlankPix = value; }
    int getVBlankPix() const { return m_vBlankPix; }
    void setVBlankPix(int value) { m_vBlankPix = value; }
    int getMinWidthResolution() const { return m_minWidthResolution; }
    // Affects the plain range only; the DL minimum is its own field, which also happens to start
    // at 600.
    void setMinWidthResolution(int value) { m_minWidthResolution = value; }
    int getMinHeightResolution() const { return m_minHeightResolution; }
    void setMinHeightResolution(int value) { m_minHeightResolution = value; }
    int getMaxWidthResolution() const { return m_maxWidthResolution; }
    void setMaxWidthResolution(int value) { m_maxWidthResolution = value; }
    int getMaxHeightResolution() const { return m_maxHeightResolution; }
    // Does not move the DL maximum, so raising this to 4320 puts it above the DL default of 3840
    // without any complaint.
    void setMaxHeightResolution(int value) { m_maxHeightResolution = value; }
    QString getDefaultPresetResolution() const { return m_DefaultPresetResolution; }
    // Not checked for being inside the plain range or part of the resolution text.
    void setDefaultPresetResolution(const QString &value) { m_DefaultPresetResolution = value; }
    // Returns an empty text when nothing was set; there is no fallback to m_Resolution, so a
    // caller that wants one has to add it.
    QString getDLResolution() const { return m_DLResolution; }
    void setDLResolution(const QString &value) { m_DLResolution = value; }
    QString getDLDefaultPresetResolution() const { return m_DLDefaultPresetResolution; }
    // Kept separately from the plain preset, so both have to be given if both are needed.
    void setDLDefaultPresetResolution(const QString &value) { m_DLDefaultPresetResolution = value; }
    int getDLminWidthResolution() const { return m_DLminWidthResolution; }
    // The DL limits can be written in any order, because a minimum above the current maximum is
    // accepted.
    void setDLminWidthResolution(int value) { m_DLminWidthResolution = value; }
    int getDLminHeightResolution() const { return m_DLminHeightResolution; }
    void setDLminHeightResolution(int value) { m_DLminHeightResolution = value; }
    int getDLmaxWidthResolution() const { return m_DLmaxWidthResolution; }
    void setDLmaxWidthResolution(int value) { m_DLmaxWidthResolution = value; }
    int getDLmaxHeightResolution() const { return m_DLmaxHeightResolution; }
    // Replaces 3840. Setting only this to 2160 gives a DL range of 600 by 600 up to 7680 by 2160.
    void setDLmaxHeightResolution(int value) { m_DLmaxHeightResolution = value; }
    int getWidthStep() const { return m_widthStep; }
    // As with inputs, a step of 0 is stored as it is, and code that divides by it needs its own
    // check.
    void setWidthStep(int value) { m_widthStep = value; }
    int getHeightStep() const { return m_heightStep; }
    void setHeightStep(int value) { m_heightStep = value; }
    int getDlWidthStep() const { return m_dlWidthStep; }
    // The property is dlWidthStep with a small dl, while the limits use a capital DL. Access by
    // name has to follow this difference.
    void setDlWidthStep(int value) { m_dlWidthStep = value; }
    // Here the h after dl is small, both in the accessor and in the property dlheightStep, unlike
    // dlWidthStep with its capital W.
    int getDlheightStep() const { return m_dlheightStep; }
    void setDlheightStep(int value) { m_dlheightStep = value; }
    int getTotalPointsSL() const { return m_TotalPointsSL; }
    // Stores a given total and does not compute one from the plain limits; 0 remains until a value
    // is written.
    void setTotalPointsSL(int value) { m_TotalPointsSL = value; }
    int getTotalPointsDL() const { return m_TotalPointsDL; }
    // Separate from the SL total, with no fallback: an object with only TotalPointsSL set still
    // returns 0 here.
    void setTotalPointsDL(int value) { m_TotalPointsDL = value; }

private:
    QString m_Resolution;
    QString m_RefresRate;
    // The bandwidth fields start at 0 although the limits below start with real values, so a
    // reader can find a complete range with no bandwidth to go with it.
    int m_MaxBandwidth = 0;
    int m_DualMaxBandwidth = 0;
    int m_hBlankPix = 100;
    int m_vBlankPix = 40;
    // The output minimum is 600 in both directions, whereas ResolutionParam starts at 800 by 600.
    // The two sets of defaults are independent and have to be changed separately.
    int m_minWidthResolution = 600;
    int m_minHeightResolution = 600;
    int m_maxWidthResolution = 3840;
    int m_maxHeightResolution = 1920;
    QString m_DefaultPresetResolution;
    QString m_DLResolution;
    QString m_DLDefaultPresetResolution;
    // The DL minimum equals the plain one, while the DL maximum is twice the plain maximum in each
    // direction: 2 x 3840 = 7680 and 2 x 1920 = 3840. The numbers are written out, so changing the
    // plain limits does not update these.
    int m_DLminWidthResolution = 600;
    int m_DLminHeightResolution = 600;
    int m_DLmaxWidthResolution = 7680;
    int m_DLmaxHeightResolution = 3840;
    // The plain steps are 1 by 1 and the DL steps 2 by 1. An odd width such as 1921 is thus a
    // multiple of the plain default step but not of the DL one.
    int m_widthStep = 1;
    int m_heightStep = 1;
    int m_dlWidthStep = 2;
    int m_dlheightStep = 1;
    // Both totals start at 0, so a reader has to tell an absent total from a real limit before
    // comparing anything with it.
    int m_TotalPointsSL = 0;
    int m_TotalPointsDL = 0;
};
