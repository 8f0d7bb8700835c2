/*
 * Keeps one constant table that tells, for each slot of a DeviceCapability, the XML element name,
 * how to make the record, how to copy one record onto another and which input-source number it
 * has. Callers reach a row through slotInfo with a slot number. The XML reader walks the slots
 * until a row's element name equals the tag, then calls that row's creator. The creators are plain
 * functions so that the table can hold their addresses. Row order has to follow the Slot
 * enumeration, because the slot number is used directly as the index.
 */
#include "capabilityslots.h"

namespace LumeoXmlParse {
namespace Internal {

// The creators of the loader's object factory, one per element.
QObject *createSendProperty() { return new sendProperty; }
// The creators return the base pointer so that they share one function type and SlotInfo::create
// can point to any of them. The object keeps its real class, which the reader queries through
// metaObject() to match attributes to keys. Nothing owns the object until the caller gives it a
// parent.
QObject *createInputProperty() { return new inputProperty; }
QObject *createOutputProperty() { return new outputProperty; }
QObject *createPresetProperty() { return new presetProperty; }
QObject *createWindowProperty() { return new windowProperty; }
// The class is spelled Osdproperty but the element is OSDProperty. Tags are compared with the
// table's string, case included, so the class name has no bearing on what a file must contain.
QObject *createOSDProperty() { return new Osdproperty; }
QObject *createProtocolProperty() { return new protocolProperty; }
// Creator and record differ in name: this makes a SystemProperty, and the element is called
// SystemProperty as well.
QObject *createSettingProperty() { return new SystemProperty; }
QObject *createAudioInputProperty() { return new audioInputProperty; }
QObject *createTemplateProperty() { return new TemplateProperty; }
QObject *createMonitorProperty() { return new MonitorProperty; }
QObject *createSLCDProperty() { return new LCDProperty; }
QObject *createVideoProcessProperty() { return new VideoProcessProperty; }
QObject *createProgramProperty() { return new ProgramProperty; }
// The row for this record has the element name SelfTestScreen, so a tag named SelfTestCfg matches
// no row and the reader skips it with a warning.
QObject *createSelfTestCfg() { return new SelfTestCfg; }
QObject *createEffectType() { return new EffectType; }
// In files this record is the element SwitchEffect, not the class name.
QObject *createChannelSwitchEffect() { return new ChannelSwitchEffect; }
QObject *createMvrProperty() { return new MvrProperty; }
QObject *createSvlProperty() { return new SvlProperty; }
QObject *createTextProperty() { return new TextProperty; }
QObject *createLogoProperty() { return new LogoProperty; }
QObject *createBkgProperty() { return new BkgProperty; }
// The table has a CloneProperty row just before this record's row; its creator is a lambda written
// in the table instead of a function here.
QObject *createUpgradeProperty() { return new UpgradeProperty; }
// From here to createHBaseInput the records are input kinds. Their rows carry an input-source
// number, except YPbPrInput, which has -1. This one makes a DVIInput, whose number is 0, so a test
// for "has a number" must compare with -1 and not treat 0 as missing.
QObject *createSDVIInput() { return new DVIInput; }
QObject *createCVBSInput() { return new CVBSInput; }
QObject *createHDMIInput() { return new HDMIInput; }
QObject *createSDIInput() { return new SDIInput; }
// The underscore is in the class name only: the element is SDI12GInput. The same holds for
// HDMI14_DVIInput, whose element is HDMI14DVIInput.
QObject *createSDI12GInput() { return new SDI_12GInput; }
QObject *createNA() { return new NA; }
QObject *createHDMI14DVIInput() { return new HDMI14_DVIInput; }
QObject *createOPTInput() { return new OPTInput; }
// The function says MOSAIC, while the class and the element both say OPTMOSIACInput. Files have to
// use the table's spelling. If that string changed, elements written the present way would become
// unknown and be skipped with everything inside them.
QObject *createOPTMOSAICInput() { return new OPTMOSIACInput; }
QObject *createDVIMOSICInput() { return new DVIMOSICInput; }
QObject *createVGAInput() { return new VGAInput; }
QObject *createDualDVIInput() { return new DualDVIInput; }
QObject *createDPInput() { return new DPInput; }
QObject *createDP12Input() { return new DP12Input; }
QObject *createHDMI14Input() { return new HDMI14Input; }
QObject *createHDMI20Input() { return new HDMI20Input; }
QObject *createYPbPrInput() { return new YPbPrInput; }
QObject *createUSBInput() { return new USBInput; }
QObject *createHBaseInput() { return new HBaseInput; }
// The two resolution records have ordinary rows with -1 as input number. The reader attaches them,
// like the other groups, to whichever element encloses them.
QObject *createResolutionParam() { return new ResolutionParam; }
QObject *createOutResolutionParam() { return new OutResolutionParam; }


namespace {

// Row i describes the slot with value i, so a new slot needs its row at the same position. A
// surplus row does not compile, but a missing one does: the rows left at the end are then zeroed,
// with null pointers. The casts in the assign lambdas are unchecked, so both objects must be of
// the row's class. The CloneProperty creator casts to QObject * because a lambda returning
// CloneProperty * would not convert to the type of create. Input numbers run from 0 to 18 without
// 12, and none occurs twice.
const SlotInfo kSlots[DeviceCapability::SlotCount] = {
    {"sendProperty", &sendProperty::staticMetaObject, &createSendProperty, [](QObject *d, const QObject *s) { *static_cast<sendProperty *>(d) = *static_cast<const sendProperty *>(s); }, -1, false},
    {"inputProperty", &inputProperty::staticMetaObject, &createInputProperty, [](QObject *d, const QObject *s) { *static_cast<inputProperty *>(d) = *static_cast<const inputProperty *>(s); }, -1, false},
    {"outputProperty", &outputProperty::staticMetaObject, &createOutputProperty, [](QObject *d, const QObject *s) { *static_cast<outputProperty *>(d) = *static_cast<const outputProperty *>(s); }, -1, false},
    {"presetProperty", &presetProperty::staticMetaObject, &createPresetProperty, [](QObject *d, const QObject *s) { *static_cast<presetProperty *>(d) = *static_cast<const presetProperty *>(s); }, -1, false},
    {"windowProperty", &windowProperty::staticMetaObject, &createWindowProperty, [](QObject *d, const QObject *s) { *static_cast<windowProperty *>(d) = *static_cast<const windowProperty *>(s); }, -1, false},
    {"OSDProperty", &Osdproperty::staticMetaObject, &createOSDProperty, [](QObject *d, const QObject *s) { *static_cast<Osdproperty *>(d) = *static_cast<const Osdproperty *>(s); }, -1, false},
    {"protocolProperty", &protocolProperty::staticMetaObject, &createProtocolProperty, [](QObject *d, const QObject *s) { *static_cast<protocolProperty *>(d) = *static_cast<const protocolProperty *>(s); }, -1, false},
    {"SystemProperty", &SystemProperty::staticMetaObject, &createSettingProperty, [](QObject *d, const QObject *s) { *static_cast<SystemProperty *>(d) = *static_cast<const SystemProperty *>(s); }, -1, false},
    {"audioInputProperty", &audioInputProperty::staticMetaObject, &createAudioInputProperty, [](QObject *d, const QObject *s) { *static_cast<audioInputProperty *>(d) = *static_cast<const audioInputProperty *>(s); }, -1, false},
    {"TemplateProperty", &TemplateProperty::staticMetaObject, &createTemplateProperty, [](QObject *d, const QObject *s) { *static_cast<TemplateProperty *>(d) = *static_cast<const TemplateProperty *>(s); }, -1, false},
    {"MonitorProperty", &MonitorProperty::staticMetaObject, &createMonitorProperty, [](QObject *d, const QObject *s) { *static_cast<MonitorProperty *>(d) = *static_cast<const MonitorProperty *>(s); }, -1, false},
    {"LCDProperty", &LCDProperty::staticMetaObject, &createSLCDProperty, [](QObject *d, const QObject *s) { *static_cast<LCDProperty *>(d) = *static_cast<const LCDProperty *>(s); }, -1, false},
    {"VideoProcessProperty", &VideoProcessProperty::staticMetaObject, &createVideoProcessProperty, [](QObject *d, const QObject *s) { *static_cast<VideoProcessProperty *>(d) = *static_cast<const VideoProcessProperty *>(s); }, -1, false},
    {"ProgramProperty", &ProgramProperty::staticMetaObject, &createProgramProperty, [](QObject *d, const QObject *s) { *static_cast<ProgramProperty *>(d) = *static_cast<const ProgramProperty *>(s); }, -1, false},
    {"SelfTestScreen", &SelfTestCfg::staticMetaObject, &createSelfTestCfg, [](QObject *d, const QObject *s) { *static_cast<SelfTestCfg *>(d) = *static_cast<const SelfTestCfg *>(s); }, -1, false},
    {"EffectType", &EffectType::staticMetaObject, &createEffectType, [](QObject *d, const QObject *s) { *static_cast<EffectType *>(d) = *static_cast<const EffectType *>(s); }, -1, false},
    {"SwitchEffect", &ChannelSwitchEffect::staticMetaObject, &createChannelSwitchEffect, [](QObject *d, const QObject *s) { *static_cast<ChannelSwitchEffect *>(d) = *static_cast<const ChannelSwitchEffect *>(s); }, -1, false},
    {"MvrProperty", &MvrProperty::staticMetaObject, &createMvrProperty, [](QObject *d, const QObject *s) { *static_cast<MvrProperty *>(d) = *static_cast<const MvrProperty *>(s); }, -1, false},
    {"SvlProperty", &SvlProperty::staticMetaObject, &createSvlProperty, [](QObject *d, const QObject *s) { *static_cast<SvlProperty *>(d) = *static_cast<const SvlProperty *>(s); }, -1, false},
    {"TextProperty", &TextProperty::staticMetaObject, &createTextProperty, [](QObject *d, const QObject *s) { *static_cast<TextProperty *>(d) = *static_cast<const TextProperty *>(s); }, -1, false},
    {"LogoProperty", &LogoProperty::staticMetaObject, &createLogoProperty, [](QObject *d, const QObject *s) { *static_cast<LogoProperty *>(d) = *static_cast<const LogoProperty *>(s); }, -1, false},
    {"BkgProperty", &BkgProperty::staticMetaObject, &createBkgProperty, [](QObject *d, const QObject *s) { *static_cast<BkgProperty *>(d) = *static_cast<const BkgProperty *>(s); }, -1, false},
    {"CloneProperty", &CloneProperty::staticMetaObject, [] { return static_cast<QObject *>(new CloneProperty); }, [](QObject *d, const QObject *s) { *static_cast<CloneProperty *>(d) = *static_cast<const CloneProperty *>(s); }, -1, true},
    {"UpgradeProperty", &UpgradeProperty::staticMetaObject, &createUpgradeProperty, [](QObject *d, const QObject *s) { *static_cast<UpgradeProperty *>(d) = *static_cast<const UpgradeProperty *>(s); }, -1, false},
    {"DVIInput", &DVIInput::staticMetaObject, &createSDVIInput, [](QObject *d, const QObject *s) { *static_cast<DVIInput *>(d) = *static_cast<const DVIInput *>(s); }, 0, false},
    {"CVBSInput", &CVBSInput::staticMetaObject, &createCVBSInput, [](QObject *d, const QObject *s) { *static_cast<CVBSInput *>(d) = *static_cast<const CVBSInput *>(s); }, 4, false},
    {"HDMIInput", &HDMIInput::staticMetaObject, &createHDMIInput, [](QObject *d, const QObject *s) { *static_cast<HDMIInput *>(d) = *static_cast<const HDMIInput *>(s); }, 1, false},
    {"SDIInput", &SDIInput::staticMetaObject, &createSDIInput, [](QObject *d, const QObject *s) { *static_cast<SDIInput *>(d) = *static_cast<const SDIInput *>(s); }, 3, false},
    {"SDI12GInput", &SDI_12GInput::staticMetaObject, &createSDI12GInput, [](QObject *d, const QObject *s) { *static_cast<SDI_12GInput *>(d) = *static_cast<const SDI_12GInput *>(s); }, 13, false},
    {"NA", &NA::staticMetaObject, &createNA, [](QObject *d, const QObject *s) { *static_cast<NA *>(d) = *static_cast<const NA *>(s); }, 15, false},
    {"HDMI14DVIInput", &HDMI14_DVIInput::staticMetaObject, &createHDMI14DVIInput, [](QObject *d, const QObject *s) { *static_cast<HDMI14_DVIInput *>(d) = *static_cast<const HDMI14_DVIInput *>(s); }, 16, false},
    {"OPTInput", &OPTInput::staticMetaObject, &createOPTInput, [](QObject *d, const QObject *s) { *static_cast<OPTInput *>(d) = *static_cast<const OPTInput *>(s); }, 17, false},
    {"OPTMOSIACInput", &OPTMOSIACInput::staticMetaObject, &createOPTMOSAICInput, [](QObject *d, const QObject *s) { *static_cast<OPTMOSIACInput *>(d) = *static_cast<const OPTMOSIACInput *>(s); }, 18, false},
    {"DVIMOSICInput", &DVIMOSICInput::staticMetaObject, &createDVIMOSICInput, [](QObject *d, const QObject *s) { *static_cast<DVIMOSICInput *>(d) = *static_cast<const DVIMOSICInput *>(s); }, 14, false},
    {"VGAInput", &VGAInput::staticMetaObject, &createVGAInput, [](QObject *d, const QObject *s) { *static_cast<VGAInput *>(d) = *static_cast<const VGAInput *>(s); }, 2, false},
    {"DualDVIInput", &DualDVIInput::staticMetaObject, &createDualDVIInput, [](QObject *d, const QObject *s) { *static_cast<DualDVIInput *>(d) = *static_cast<const DualDVIInput *>(s); }, 5, false},
    {"DPInput", &DPInput::staticMetaObject, &createDPInput, [](QObject *d, const QObject *s) { *static_cast<DPInput *>(d) = *static_cast<const DPInput *>(s); }, 7, false},
    {"DP12Input", &DP12Input::staticMetaObject, &createDP12Input, [](QObject *d, const QObject *s) { *static_cast<DP12Input *>(d) = *static_cast<const DP12Input *>(s); }, 8, false},
    {"HDMI14Input", &HDMI14Input::staticMetaObject, &createHDMI14Input, [](QObject *d, const QObject *s) { *static_cast<HDMI14Input *>(d) = *static_cast<const HDMI14Input *>(s); }, 6, false},
    {"HDMI20Input", &HDMI20Input::staticMetaObject, &createHDMI20Input, [](QObject *d, const QObject *s) { *static_cast<HDMI20Input *>(d) = *static_cast<const HDMI20Input *>(s); }, 9, false},
    {"YPbPrInput", &YPbPrInput::staticMetaObject, &createYPbPrInput, [](QObject *d, const QObject *s) { *static_cast<YPbPrInput *>(d) = *static_cast<const YPbPrInput *>(s); }, -1, false},
    {"USBInput", &USBInput::staticMetaObject, &createUSBInput, [](QObject *d, const QObject *s) { *static_cast<USBInput *>(d) = *static_cast<const USBInput *>(s); }, 10, false},
    {"HBaseInput", &HBaseInput::staticMetaObject, &createHBaseInput, [](QObject *d, const QObject *s) { *static_cast<HBaseInput *>(d) = *static_cast<const HBaseInput *>(s); }, 11, false},
    {"ResolutionParam", &ResolutionParam::staticMetaObject, &createResolutionParam, [](QObject *d, const QObject *s) { *static_cast<ResolutionParam *>(d) = *static_cast<const ResolutionParam *>(s); }, -1, false},
    {"OutResolutionParam", &OutResolutionParam::staticMetaObject, &createOutResolutionParam, [](QObject *d, const QObject *s) { *static_cast<OutResolutionParam *>(d) = *static_cast<const OutResolutionParam *>(s); }, -1, false},
};

} // namespace

// Hands out the row itself, not a copy. It has static storage, so a caller may keep its address,
// as groupOfElement does, and must not free it.
const SlotInfo &slotInfo(DeviceCapability::Slot slot)
{
    // There is no range test: slot must be at least 0 and below SlotCount. SlotCount is the number
    // of rows and not a row, so loops have to stop before it.
    return kSlots[slot];
}

} // namespace Internal
} // namespace LumeoXmlParse
