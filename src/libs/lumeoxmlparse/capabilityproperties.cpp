/*
 * Builds and assigns the capability group objects and holds the little logic they have. Most of
 * the code is hand-written assignment: each operator= copies the data members one by one and
 * leaves the target's QObject side, such as its parent and connections, as it was. In sendProperty
 * a count setter stores the value and emits its signal, a directly connected slot recomputes the
 * port flag, and the setter returns with both in step. ProgramProperty works in two stages: the
 * text is set first, then initData cuts it into units and adds them to the stored list.
 */
#include "capabilityproperties.h"

// Wires the object to itself: each count's signal drives the slot that recomputes that medium's
// flag. The wiring must exist before the first setter call, so it belongs in the constructor. No
// first refresh is needed, because the counts start at -1 and the flags at false, which already
// agree.
sendProperty::sendProperty()
    : QObject(nullptr)
{
    // A direct connection runs the slot inside the emit, on the calling thread. With a queued one
    // the flag would keep its old value until the event loop ran, so setNetCount(4) followed at
    // once by hasNetPort() would still give false.
    connect(this, &sendProperty::NetCountChanged, this, &sendProperty::slotNetCount, Qt::DirectConnection);
    connect(this, &sendProperty::CoaxialCountChanged, this, &sendProperty::slotCoaxialCount, Qt::DirectConnection);
    connect(this, &sendProperty::FibreCountChanged, this, &sendProperty::slotFibreCount, Qt::DirectConnection);
}

// QObject deletes its copy assignment, so none can be generated for this class and the fields are
// copied by hand. A field added to the class but not to this list would silently keep the target's
// old value. The counts go straight to the members, so no change signal fires on the target.
sendProperty &sendProperty::operator=(const sendProperty &other)
{
    // Assigning an object to itself returns at once. The copies below would change nothing in that
    // case, so the test only saves work.
    if (this == &other)
        return *this;
    m_SupportScreen = other.m_SupportScreen;
    m_CoaxialCount = other.m_CoaxialCount;
    m_FibreCount = other.m_FibreCount;
    m_NetPortCount = other.m_NetPortCount;
    m_Rotate = other.m_Rotate;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_SendScreenAndSave = other.m_SendScreenAndSave;
    m_VideoSourceSync = other.m_VideoSourceSync;
    m_IsSupportDeviceSplice = other.m_IsSupportDeviceSplice;
    m_IsSupportTakeMode = other.m_IsSupportTakeMode;
    m_IsSupportInputSync = other.m_IsSupportInputSync;
    m_IsSupportXR = other.m_IsSupportXR;
    m_IsSupportLog = other.m_IsSupportLog;
    m_IsSupportOSD = other.m_IsSupportOSD;
    m_IsSupportTakeEffect = other.m_IsSupportTakeEffect;
    m_IsSupportBlackTime = other.m_IsSupportBlackTime;
    m_IsSupportModeSwitch = other.m_IsSupportModeSwitch;
    m_IsSupportTakeControlManually = other.m_IsSupportTakeControlManually;
    m_IsSupportTakeControlSuspend = other.m_IsSupportTakeControlSuspend;
    m_IsCutInputEffect = other.m_IsCutInputEffect;
    m_IsSupportCutControl = other.m_IsSupportCutControl;
    m_SupportTakeEffectType = other.m_SupportTakeEffectType;
    m_SupportInputEffectType = other.m_SupportInputEffectType;
    m_SupportFirewareItems = other.m_SupportFirewareItems;
    m_TypeOSDImageToBytes = other.m_TypeOSDImageToBytes;
    m_TypeLogoImageToBytes = other.m_TypeLogoImageToBytes;
    m_TypeBKGImageToBytes = other.m_TypeBKGImageToBytes;
    m_IsSupport3D = other.m_IsSupport3D;
    m_IsSupportHeavyLoad = other.m_IsSupportHeavyLoad;
    m_IsSupportShadowPreferred = other.m_IsSupportShadowPreferred;
    m_IsSupportCustom = other.m_IsSupportCustom;
    m_CustomLogoSize = other.m_CustomLogoSize;
    m_IsSupportSaveIP = other.m_IsSupportSaveIP;
    // The counts above were copied without a signal, so the slots have not run and the three flags
    // must be copied too. Without these lines, assigning a source with 4 network ports to a fresh
    // object would give a count of 4 but hasNetPort() false.
    m_bHasNetPort = other.m_bHasNetPort;
    m_bHasCoaxialPort = other.m_bHasCoaxialPort;
    m_bHasFibrePort = other.m_bHasFibrePort;
    return *this;
}

// The body is empty because no field here is worked out from another; the starting values come
// from the initializers in the class.
inputProperty::inputProperty()
    : QObject(nullptr)
{
}

// The copies run in the same order as the fields in the class, 26 of each, so a forgotten one
// shows up when the two lists are held side by side.
inputProperty &inputProperty::operator=(const inputProperty &other)
{
    if (this == &other)
        return *this;
    m_IsSupportEDIDMore = other.m_IsSupportEDIDMore;
    m_IsSupportHotBack = other.m_IsSupportHotBack;
    m_AutoSwitchInput = other.m_AutoSwitchInput;
    m_ManualSwitchInput = other.m_ManualSwitchInput;
    m_SetInput = other.m_SetInput;
    m_Databit8 = other.m_Databit8;
    m_Databit12 = other.m_Databit12;
    m_SupportInputSwitch = other.m_SupportInputSwitch;
    m_IsSupportImageQuality = other.m_IsSupportImageQuality;
    m_SupportSignalCombine = other.m_SupportSignalCombine;
    m_IsSupportContrastRGB = other.m_IsSupportContrastRGB;
    m_IsSupportBrightRGB = other.m_IsSupportBrightRGB;
    m_IsSupportGamma = other.m_IsSupportGamma;
    m_SupportRename = other.m_SupportRename;
    m_NotSupportHue = other.m_NotSupportHue;
    m_IsSupportExternSource = other.m_IsSupportExternSource;
    m_IsSupportCVT12 = other.m_IsSupportCVT12;
    m_SupportNewCodeRename = other.m_SupportNewCodeRename;
    m_SupportChinese = other.m_SupportChinese;
    m_IsSupportAdlumeoced = other.m_IsSupportAdlumeoced;
    m_IsSupportRGBColorRange = other.m_IsSupportRGBColorRange;
    m_IsOnlySupportRGBColorRange = other.m_IsOnlySupportRGBColorRange;
    m_SupportInputTotalPointLimit = other.m_SupportInputTotalPointLimit;
    m_IsSupportInputRadio = other.m_IsSupportInputRadio;
    m_IsSupportDVICombine = other.m_IsSupportDVICombine;
    m_IsSupportEDIDExportImport = other.m_IsSupportEDIDExportImport;
    return *this;
}

outputProperty::outputProperty()
    : QObject(nullptr)
{
}

// A full overwrite and not a merge: values the source never changed are copied as well. A target
// with an OutputCount of 4 goes back to 0 when a fresh object is assigned to it.
outputProperty &outputProperty::operator=(const outputProperty &other)
{
    if (this == &other)
        return *this;
    m_OutputCount = other.m_OutputCount;
    m_DualDVICount = other.m_DualDVICount;
    m_IsSupportDualDVI = other.m_IsSupportDualDVI;
    m_IsSupportImageQuality = other.m_IsSupportImageQuality;
    m_IsSupportOutputAudio = other.m_IsSupportOutputAudio;
    m_SyncAdjustResolution = other.m_SyncAdjustResolution;
    m_OutputSwitch = other.m_OutputSwitch;
    m_supportAoi = other.m_supportAoi;
    m_SupportOutputValidAreaSet = other.m_SupportOutputValidAreaSet;
    m_ClearPresetData = other.m_ClearPresetData;
    m_IsSupportPgmPvwFreeze = other.m_IsSupportPgmPvwFreeze;
    m_defaultWorkMode = other.m_defaultWorkMode;
    m_isPgmPvwEdit = other.m_isPgmPvwEdit;
    m_IsChangeWithScreenSize = other.m_IsChangeWithScreenSize;
    m_MaxWidthValueResolution = other.m_MaxWidthValueResolution;
    m_MinWidthValueResolution = other.m_MinWidthValueResolution;
    m_MaxHeigthValueResolution = other.m_MaxHeigthValueResolution;
    m_MinHeigthValueResolution = other.m_MinHeigthValueResolution;
    m_IsSupportOutputScreenShow = other.m_IsSupportOutputScreenShow;
    m_IsSupportOutputResolutionSet = other.m_IsSupportOutputResolutionSet;
    m_IsSupportOutputPresetCustom = other.m_IsSupportOutputPresetCustom;
    m_IsOnlySupportOutputRate = other.m_IsOnlySupportOutputRate;
    m_IsSupportPresetOutputRate = other.m_IsSupportPresetOutputRate;
    m_SupportRename = other.m_SupportRename;
    m_IsSupportBrightRGB = other.m_IsSupportBrightRGB;
    m_IsSupportGamma = other.m_IsSupportGamma;
    m_SupportTimingSettings = other.m_SupportTimingSettings;
    m_SupportDrawFrame = other.m_SupportDrawFrame;
    m_SupportOutMapping = other.m_SupportOutMapping;
    m_IsSupportSingleDoubleModel = other.m_IsSupportSingleDoubleModel;
    m_SupportScreenStructSettings = other.m_SupportScreenStructSettings;
    // The four list texts are copied unsplit. QString shares its buffer until one side is changed,
    // so these copies cost little even for long lists.
    m_singleLinkSpliceModleIterms = other.m_singleLinkSpliceModleIterms;
    m_singleLinkTakeModleIterms = other.m_singleLinkTakeModleIterms;
    m_dualLinkSpliceModleIterms = other.m_dualLinkSpliceModleIterms;
    m_dualLinkTakeModleIterms = other.m_dualLinkTakeModleIterms;
    m_SupportHDRsetting = other.m_SupportHDRsetting;
    m_SupportNewHDRsetting = other.m_SupportNewHDRsetting;
    m_IsOutputSupportCVT12 = other.m_IsOutputSupportCVT12;
    m_IsOutputSupportDLCVT12 = other.m_IsOutputSupportDLCVT12;
    m_SupportOutputTotalPointLimit = other.m_SupportOutputTotalPointLimit;
    m_IsSupportEDIDExport = other.m_IsSupportEDIDExport;
    m_IsOutputSupportAudioWindow = other.m_IsOutputSupportAudioWindow;
    return *this;
}

presetProperty::presetProperty()
    : QObject(nullptr)
{
}

// Limits of -1 are copied like any other number, so a limit that was never set in the source is
// also unset in the target afterwards.
presetProperty &presetProperty::operator=(const presetProperty &other)
{
    if (this == &other)
        return *this;
    m_PresetCount = other.m_PresetCount;
    m_IsSupportOutputSplice = other.m_IsSupportOutputSplice;
    m_IsSupportAutoPlay = other.m_IsSupportAutoPlay;
    m_SupportLoadPreset = other.m_SupportLoadPreset;
    m_SupportSavePreset = other.m_SupportSavePreset;
    m_SupportItermHighLight = other.m_SupportItermHighLight;
    m_IsSupportPgmEdit = other.m_IsSupportPgmEdit;
    m_IsSupportSplittingPgmEdit = other.m_IsSupportSplittingPgmEdit;
    m_IsSupportSenceName = other.m_IsSupportSenceName;
    m_SupportCopyPreset = other.m_SupportCopyPreset;
    m_IsSupportSplicePresetEffect = other.m_IsSupportSplicePresetEffect;
    m_IsSupportPVWPresetEffect = other.m_IsSupportPVWPresetEffect;
    m_IsSupportPGMPresetEffect = other.m_IsSupportPGMPresetEffect;
    m_SupportSplicePresetEffectType = other.m_SupportSplicePresetEffectType;
    m_SupportSplicePresetEffectSLWindowLimit = other.m_SupportSplicePresetEffectSLWindowLimit;
    m_SupportSplicePresetEffectDLWindowLimit = other.m_SupportSplicePresetEffectDLWindowLimit;
    m_SupportSplicePresetEffectBKGLimit = other.m_SupportSplicePresetEffectBKGLimit;
    m_IsSupportPresetImport = other.m_IsSupportPresetImport;
    m_IsSupportPresetExport = other.m_IsSupportPresetExport;
    m_IsSupportPresetFunctions = other.m_IsSupportPresetFunctions;
    return *this;
}

windowProperty::windowProperty()
    : QObject(nullptr)
{
}

// Bounds, steps, positions and default sizes are copied together and without checks, so the target
// ends up with exactly the source's geometry, even where a bound is still 0.
windowProperty &windowProperty::operator=(const windowProperty &other)
{
    if (this == &other)
        return *this;
    m_WindowCount = other.m_WindowCount;
    m_IsImageQuality = other.m_IsImageQuality;
    m_IsRotation = other.m_IsRotation;
    m_IsTransparent = other.m_IsTransparent;
    m_IsOnlyTransparent = other.m_IsOnlyTransparent;
    m_IsLockSync = other.m_IsLockSync;
    m_IsWindowCountOfDP = other.m_IsWindowCountOfDP;
    m_IsInputSwitch = other.m_IsInputSwitch;
    m_IsInputCut = other.m_IsInputCut;
    m_InputCutXStep = other.m_InputCutXStep;
    m_InputCutYStep = other.m_InputCutYStep;
    m_IsBorder = other.m_IsBorder;
    m_SpecialShaped = other.m_SpecialShaped;
    m_windowMask = other.m_windowMask;
    m_AnyPositionWindow = other.m_AnyPositionWindow;
    m_IsAdvance = other.m_IsAdvance;
    m_IsRadio = other.m_IsRadio;
    m_imgCut = other.m_imgCut;
    m_IsShadow = other.m_IsShadow;
    m_IsNeedRestrictAInputWindows = other.m_IsNeedRestrictAInputWindows;
    m_IsRestrictAInputWindowCounts = other.m_IsRestrictAInputWindowCounts;
    m_IsSupportAInputWindows = other.m_IsSupportAInputWindows;
    m_WindowCountOf4K = other.m_WindowCountOf4K;
    m_IsBKGEnable = other.m_IsBKGEnable;
    m_IsMonochromaInvertColor = other.m_IsMonochromaInvertColor;
    m_IsClone = other.m_IsClone;
    m_IsLeftMirror = other.m_IsLeftMirror;
    m_IsRightMirror = other.m_IsRightMirror;
    m_windowCountOfClone = other.m_windowCountOfClone;
    m_WindowMinWidth = other.m_WindowMinWidth;
    m_WindowMinHeight = other.m_WindowMinHeight;
    m_WindowMaxWidth = other.m_WindowMaxWidth;
    m_WindowMaxHeight = other.m_WindowMaxHeight;
    m_WindowLeftX = other.m_WindowLeftX;
    m_WindowRightX = other.m_WindowRightX;
    m_WindowUpY = other.m_WindowUpY;
    m_WindowDownY = other.m_WindowDownY;
    m_WindowDefaultWidth = other.m_WindowDefaultWidth;
    m_WindowDefaultHeight = other.m_WindowDefaultHeight;
    m_IsFlipHorizontalVertical = other.m_IsFlipHorizontalVertical;
    m_SupportRename = other.m_SupportRename;
    m_IsSupportBrightRGB = other.m_IsSupportBrightRGB;
    m_IsSupportGamma = other.m_IsSupportGamma;
    m_IsSupportWindowSwap = other.m_IsSupportWindowSwap;
    m_isSupportSendSwitchSignal = other.m_isSupportSendSwitchSignal;
    m_IsSupportInputCutWindowMinWidth = other.m_IsSupportInputCutWindowMinWidth;
    return *this;
}

Osdproperty::Osdproperty()
    : QObject(nullptr)
{
}

// Returns the target by reference, as built-in assignment does, which lets assignments be chained.
Osdproperty &Osdproperty::operator=(const Osdproperty &other)
{
    if (this == &other)
        return *this;
    m_OSDTotalCount = other.m_OSDTotalCount;
    m_IsSupportEditAgainOfText = other.m_IsSupportEditAgainOfText;
    m_SupportOsdList = other.m_SupportOsdList;
    m_osdMaxNum = other.m_osdMaxNum;
    m_isSupportImgeEdit = other.m_isSupportImgeEdit;
    m_SuppotyOSD = other.m_SuppotyOSD;
    m_SupportNewOSD = other.m_SupportNewOSD;
    m_IsSupportCrop = other.m_IsSupportCrop;
    m_SupportOSDARGBtext = other.m_SupportOSDARGBtext;
    m_ImageMaxHeight = other.m_ImageMaxHeight;
    m_ImageMinHeight = other.m_ImageMinHeight;
    m_ImageMaxWidth = other.m_ImageMaxWidth;
    m_ImageMinWidth = other.m_ImageMinWidth;
    m_ImageMaxPixel = other.m_ImageMaxPixel;
    m_ImageCutMaxPixel = other.m_ImageCutMaxPixel;
    m_ImageMaxPosY = other.m_ImageMaxPosY;
    return *this;
}

protocolProperty::protocolProperty()
    : QObject(nullptr)
{
}

// The object keeps its identity: code that holds a pointer to the target sees the new values at
// its next read, and no reconnecting or reparenting is needed.
protocolProperty &protocolProperty::operator=(const protocolProperty &other)
{
    if (this == &other)
        return *this;
    m_DMX = other.m_DMX;
    m_ArtNet = other.m_ArtNet;
    m_IPSetting = other.m_IPSetting;
    return *this;
}

SystemProperty::SystemProperty()
    : QObject(nullptr)
{
}

// After the copy all wait times come from one source, so an initial wait of one model is never
// paired with the time-out of another.
SystemProperty &SystemProperty::operator=(const SystemProperty &other)
{
    if (this == &other)
        return *this;
    m_GenLock = other.m_GenLock;
    m_SmartGrey = other.m_SmartGrey;
    m_DeInterlace = other.m_DeInterlace;
    m_Denoise3D = other.m_Denoise3D;
    m_ADCAuto = other.m_ADCAuto;
    m_VGAAuto = other.m_VGAAuto;
    m_Display3D = other.m_Display3D;
    m_LeftFirst3D = other.m_LeftFirst3D;
    m_IsRestorFactoryNeedRestart = other.m_IsRestorFactoryNeedRestart;
    m_RestoreFactorySaveIP = other.m_RestoreFactorySaveIP;
    m_supportSplittingCutMode = other.m_supportSplittingCutMode;
    // The 15 wait times from here on come in threes: initial wait, time-out and interval for one
    // operation, then the same for the next.
    m_FactoryResetInitialWaitTime = other.m_FactoryResetInitialWaitTime;
    m_FactoryResetTimeOut = other.m_FactoryResetTimeOut;
    m_FactoryIntervaoTime = other.m_FactoryIntervaoTime;
    m_StateModelSwitchInitialWaitTime = other.m_StateModelSwitchInitialWaitTime;
    m_StateModelSwitchTimeOut = other.m_StateModelSwitchTimeOut;
    m_StateModelSwitchIntervaoTime = other.m_StateModelSwitchIntervaoTime;
    m_BKGSwitchInitialWaitTime = other.m_BKGSwitchInitialWaitTime;
    m_BKGSwitchTimeOut = other.m_BKGSwitchTimeOut;
    m_BKGSwitchIntervaoTime = other.m_BKGSwitchIntervaoTime;
    m_PresetSwitchInitialWaitTime = other.m_PresetSwitchInitialWaitTime;
    m_PresetSwitchTimeOut = other.m_PresetSwitchTimeOut;
    m_PresetSwitchIntervaoTime = other.m_PresetSwitchIntervaoTime;
    m_CaptureInitialWaitTime = other.m_CaptureInitialWaitTime;
    m_CaptureTimeOut = other.m_CaptureTimeOut;
    m_CaptureIntervaoTime = other.m_CaptureIntervaoTime;
    m_SupportFactoryReset = other.m_SupportFactoryReset;
    m_SupportNetWorkSet = other.m_SupportNetWorkSet;
    m_SupportNewNetWorkSet = other.m_SupportNewNetWorkSet;
    m_SupportDeviceCkeck = other.m_SupportDeviceCkeck;
    m_SupportByPass = other.m_SupportByPass;
    m_SupportDeviceBackUp = other.m_SupportDeviceBackUp;
    return *this;
}

audioInputProperty::audioInputProperty()
    : QObject(nullptr)
{
}

// The five switches are copied as they are, with no rule tying one to another.
audioInputProperty &audioInputProperty::operator=(const audioInputProperty &other)
{
    if (this == &other)
        return *this;
    m_AudioInput = other.m_AudioInput;
    m_HDMIAudio = other.m_HDMIAudio;
    m_OutlineAudio = other.m_OutlineAudio;
    m_EnableDisable = other.m_EnableDisable;
    m_Volume = other.m_Volume;
    return *this;
}

TemplateProperty::TemplateProperty()
    : QObject(nullptr)
{
}

// The switch IsSupport and the count Number are copied together, so after the assignment both
// describe the same model.
TemplateProperty &TemplateProperty::operator=(const TemplateProperty &other)
{
    if (this == &other)
        return *this;
    m_IsSupport = other.m_IsSupport;
    m_Number = other.m_Number;
    m_BY5specialFunction = other.m_BY5specialFunction;
    m_SupportAUXenable = other.m_SupportAUXenable;
    m_SupportNewAUX = other.m_SupportNewAUX;
    m_SupportBlackScreen = other.m_SupportBlackScreen;
    m_SupportZoomScaling = other.m_SupportZoomScaling;
    return *this;
}

MonitorProperty::MonitorProperty()
    : QObject(nullptr)
{
}

MonitorProperty &MonitorProperty::operator=(const MonitorProperty &other)
{
    if (this == &other)
        return *this;
    m_Temperature = other.m_Temperature;
    m_Voltage = other.m_Voltage;
    return *this;
}

LCDProperty::LCDProperty()
    : QObject(nullptr)
{
}

LCDProperty &LCDProperty::operator=(const LCDProperty &other)
{
    if (this == &other)
        return *this;
    m_BrightnessAdjust = other.m_BrightnessAdjust;
    m_Lock = other.m_Lock;
    m_ReturnTime = other.m_ReturnTime;
    return *this;
}

VideoProcessProperty::VideoProcessProperty()
    : QObject(nullptr)
{
}

// The members are read directly from the other object, which is allowed because access control
// works by class and not by object.
VideoProcessProperty &VideoProcessProperty::operator=(const VideoProcessProperty &other)
{
    if (this == &other)
        return *this;
    m_AChannel = other.m_AChannel;
    m_ApplyMainSetToAllInput = other.m_ApplyMainSetToAllInput;
    m_BChannel = other.m_BChannel;
    m_ABLayout = other.m_ABLayout;
    m_ABSwap = other.m_ABSwap;
    m_ChannelBOpacity = other.m_ChannelBOpacity;
    m_Mosaic = other.m_Mosaic;
    m_ChannelSwitchEffect = other.m_ChannelSwitchEffect;
    m_AverageMosaic = other.m_AverageMosaic;
    return *this;
}

ProgramProperty::ProgramProperty()
    : QObject(nullptr)
{
}

// Copies the raw text and the units already cut from it, so the target can be read without calling
// initData. If the source was not parsed yet, the target gets the text with an empty list and
// initData is still to be called on it.
ProgramProperty &ProgramProperty::operator=(const ProgramProperty &other)
{
    if (this == &other)
        return *this;
    m_Content = other.m_Content;
    m_programUnits = other.m_programUnits;
    return *this;
}

// Stores first and emits second, because the slot reads the member and gets no value from the
// signal. The other way round it would work out the flag from the old count. The signal goes out
// even when the value is the same as before.
void sendProperty::setNetCount(int value)
{
    m_NetPortCount = value;
    emit NetCountChanged();
}

// Touches this medium alone: setCoaxialCount(2) makes hasCoaxialPort() true and leaves the network
// and fibre flags as they were.
void sendProperty::setCoaxialCount(int value)
{
    m_CoaxialCount = value;
    emit CoaxialCountChanged();
}

// The flag can go both ways. After setFibreCount(1) it is true, and a later setFibreCount(-1)
// brings it back to false.
void sendProperty::setFibreCount(int value)
{
    m_FibreCount = value;
    emit FibreCountChanged();
}

// Compares with -1 and with nothing else, so a count of 4 gives true and -1 gives false. A count
// of 0 also gives true, since it differs from the mark.
void sendProperty::slotNetCount()
{
    m_bHasNetPort = m_NetPortCount != -1;
}

// The flag is worked out afresh from the current count and keeps no memory of earlier ones, so
// running the slot twice gives the same result.
void sendProperty::slotCoaxialCount()
{
    m_bHasCoaxialPort = m_CoaxialCount != -1;
}

void sendProperty::slotFibreCount()
{
    m_bHasFibrePort = m_FibreCount != -1;
}

// Must run after setContent, since it reads the stored text. New units go behind those already in
// the list, which is not cleared first: a second call with the same text stores each unit twice.
void ProgramProperty::initData()
{
    // With no text there is nothing to cut, and the list stays as it was.
    if (m_Content.isEmpty())
        return;
    // Empty parts are kept, so "a#b||c#d" gives three items: "a#b", an empty one and "c#d". The
    // empty item drops out at the size test below. Case sensitivity has no effect on a separator
    // that is not a letter.
    const QStringList items = m_Content.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString &item : items) {
        const QStringList pieces = item.split(QLatin1Char('#'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        // Exactly one "#" gives two pieces. "a" gives one piece and "a#b#c" gives three, and both
        // are skipped without a message. "a#" passes with an empty second part, because empty
        // pieces are kept and counted. The units keep the order of the text.
        if (pieces.size() == 2)
            m_programUnits.append(ST_ProgramUnit{pieces.at(0), pieces.at(1)});
    }
}
