#include "capabilityslots.h"

namespace LumeoXmlParse {
namespace Internal {

namespace {

const SlotInfo kSlots[DeviceCapability::SlotCount] = {
    {"sendProperty", &sendProperty::staticMetaObject, [] { return static_cast<QObject *>(new sendProperty); }, [](QObject *d, const QObject *s) { *static_cast<sendProperty *>(d) = *static_cast<const sendProperty *>(s); }, -1, false},
    {"inputProperty", &inputProperty::staticMetaObject, [] { return static_cast<QObject *>(new inputProperty); }, [](QObject *d, const QObject *s) { *static_cast<inputProperty *>(d) = *static_cast<const inputProperty *>(s); }, -1, false},
    {"outputProperty", &outputProperty::staticMetaObject, [] { return static_cast<QObject *>(new outputProperty); }, [](QObject *d, const QObject *s) { *static_cast<outputProperty *>(d) = *static_cast<const outputProperty *>(s); }, -1, false},
    {"presetProperty", &presetProperty::staticMetaObject, [] { return static_cast<QObject *>(new presetProperty); }, [](QObject *d, const QObject *s) { *static_cast<presetProperty *>(d) = *static_cast<const presetProperty *>(s); }, -1, false},
    {"windowProperty", &windowProperty::staticMetaObject, [] { return static_cast<QObject *>(new windowProperty); }, [](QObject *d, const QObject *s) { *static_cast<windowProperty *>(d) = *static_cast<const windowProperty *>(s); }, -1, false},
    {"OSDProperty", &Osdproperty::staticMetaObject, [] { return static_cast<QObject *>(new Osdproperty); }, [](QObject *d, const QObject *s) { *static_cast<Osdproperty *>(d) = *static_cast<const Osdproperty *>(s); }, -1, false},
    {"protocolProperty", &protocolProperty::staticMetaObject, [] { return static_cast<QObject *>(new protocolProperty); }, [](QObject *d, const QObject *s) { *static_cast<protocolProperty *>(d) = *static_cast<const protocolProperty *>(s); }, -1, false},
    {"SystemProperty", &SystemProperty::staticMetaObject, [] { return static_cast<QObject *>(new SystemProperty); }, [](QObject *d, const QObject *s) { *static_cast<SystemProperty *>(d) = *static_cast<const SystemProperty *>(s); }, -1, false},
    {"audioInputProperty", &audioInputProperty::staticMetaObject, [] { return static_cast<QObject *>(new audioInputProperty); }, [](QObject *d, const QObject *s) { *static_cast<audioInputProperty *>(d) = *static_cast<const audioInputProperty *>(s); }, -1, false},
    {"TemplateProperty", &TemplateProperty::staticMetaObject, [] { return static_cast<QObject *>(new TemplateProperty); }, [](QObject *d, const QObject *s) { *static_cast<TemplateProperty *>(d) = *static_cast<const TemplateProperty *>(s); }, -1, false},
    {"MonitorProperty", &MonitorProperty::staticMetaObject, [] { return static_cast<QObject *>(new MonitorProperty); }, [](QObject *d, const QObject *s) { *static_cast<MonitorProperty *>(d) = *static_cast<const MonitorProperty *>(s); }, -1, false},
    {"LCDProperty", &LCDProperty::staticMetaObject, [] { return static_cast<QObject *>(new LCDProperty); }, [](QObject *d, const QObject *s) { *static_cast<LCDProperty *>(d) = *static_cast<const LCDProperty *>(s); }, -1, false},
    {"VideoProcessProperty", &VideoProcessProperty::staticMetaObject, [] { return static_cast<QObject *>(new VideoProcessProperty); }, [](QObject *d, const QObject *s) { *static_cast<VideoProcessProperty *>(d) = *static_cast<const VideoProcessProperty *>(s); }, -1, false},
    {"ProgramProperty", &ProgramProperty::staticMetaObject, [] { return static_cast<QObject *>(new ProgramProperty); }, [](QObject *d, const QObject *s) { *static_cast<ProgramProperty *>(d) = *static_cast<const ProgramProperty *>(s); }, -1, false},
    {"SelfTestScreen", &SelfTestCfg::staticMetaObject, [] { return static_cast<QObject *>(new SelfTestCfg); }, [](QObject *d, const QObject *s) { *static_cast<SelfTestCfg *>(d) = *static_cast<const SelfTestCfg *>(s); }, -1, false},
    {"EffectType", &EffectType::staticMetaObject, [] { return static_cast<QObject *>(new EffectType); }, [](QObject *d, const QObject *s) { *static_cast<EffectType *>(d) = *static_cast<const EffectType *>(s); }, -1, false},
    {"SwitchEffect", &ChannelSwitchEffect::staticMetaObject, [] { return static_cast<QObject *>(new ChannelSwitchEffect); }, [](QObject *d, const QObject *s) { *static_cast<ChannelSwitchEffect *>(d) = *static_cast<const ChannelSwitchEffect *>(s); }, -1, false},
    {"MvrProperty", &MvrProperty::staticMetaObject, [] { return static_cast<QObject *>(new MvrProperty); }, [](QObject *d, const QObject *s) { *static_cast<MvrProperty *>(d) = *static_cast<const MvrProperty *>(s); }, -1, false},
    {"SvlProperty", &SvlProperty::staticMetaObject, [] { return static_cast<QObject *>(new SvlProperty); }, [](QObject *d, const QObject *s) { *static_cast<SvlProperty *>(d) = *static_cast<const SvlProperty *>(s); }, -1, false},
    {"TextProperty", &TextProperty::staticMetaObject, [] { return static_cast<QObject *>(new TextProperty); }, [](QObject *d, const QObject *s) { *static_cast<TextProperty *>(d) = *static_cast<const TextProperty *>(s); }, -1, false},
    {"LogoProperty", &LogoProperty::staticMetaObject, [] { return static_cast<QObject *>(new LogoProperty); }, [](QObject *d, const QObject *s) { *static_cast<LogoProperty *>(d) = *static_cast<const LogoProperty *>(s); }, -1, false},
    {"BkgProperty", &BkgProperty::staticMetaObject, [] { return static_cast<QObject *>(new BkgProperty); }, [](QObject *d, const QObject *s) { *static_cast<BkgProperty *>(d) = *static_cast<const BkgProperty *>(s); }, -1, false},
    {"CloneProperty", &CloneProperty::staticMetaObject, [] { return static_cast<QObject *>(new CloneProperty); }, [](QObject *d, const QObject *s) { *static_cast<CloneProperty *>(d) = *static_cast<const CloneProperty *>(s); }, -1, true},
    {"UpgradeProperty", &UpgradeProperty::staticMetaObject, [] { return static_cast<QObject *>(new UpgradeProperty); }, [](QObject *d, const QObject *s) { *static_cast<UpgradeProperty *>(d) = *static_cast<const UpgradeProperty *>(s); }, -1, false},
    {"DVIInput", &DVIInput::staticMetaObject, [] { return static_cast<QObject *>(new DVIInput); }, [](QObject *d, const QObject *s) { *static_cast<DVIInput *>(d) = *static_cast<const DVIInput *>(s); }, 0, false},
    {"CVBSInput", &CVBSInput::staticMetaObject, [] { return static_cast<QObject *>(new CVBSInput); }, [](QObject *d, const QObject *s) { *static_cast<CVBSInput *>(d) = *static_cast<const CVBSInput *>(s); }, 4, false},
    {"HDMIInput", &HDMIInput::staticMetaObject, [] { return static_cast<QObject *>(new HDMIInput); }, [](QObject *d, const QObject *s) { *static_cast<HDMIInput *>(d) = *static_cast<const HDMIInput *>(s); }, 1, false},
    {"SDIInput", &SDIInput::staticMetaObject, [] { return static_cast<QObject *>(new SDIInput); }, [](QObject *d, const QObject *s) { *static_cast<SDIInput *>(d) = *static_cast<const SDIInput *>(s); }, 3, false},
    {"SDI12GInput", &SDI_12GInput::staticMetaObject, [] { return static_cast<QObject *>(new SDI_12GInput); }, [](QObject *d, const QObject *s) { *static_cast<SDI_12GInput *>(d) = *static_cast<const SDI_12GInput *>(s); }, 13, false},
    {"NA", &NA::staticMetaObject, [] { return static_cast<QObject *>(new NA); }, [](QObject *d, const QObject *s) { *static_cast<NA *>(d) = *static_cast<const NA *>(s); }, 15, false},
    {"HDMI14DVIInput", &HDMI14_DVIInput::staticMetaObject, [] { return static_cast<QObject *>(new HDMI14_DVIInput); }, [](QObject *d, const QObject *s) { *static_cast<HDMI14_DVIInput *>(d) = *static_cast<const HDMI14_DVIInput *>(s); }, 16, false},
    {"OPTInput", &OPTInput::staticMetaObject, [] { return static_cast<QObject *>(new OPTInput); }, [](QObject *d, const QObject *s) { *static_cast<OPTInput *>(d) = *static_cast<const OPTInput *>(s); }, 17, false},
    {"OPTMOSIACInput", &OPTMOSIACInput::staticMetaObject, [] { return static_cast<QObject *>(new OPTMOSIACInput); }, [](QObject *d, const QObject *s) { *static_cast<OPTMOSIACInput *>(d) = *static_cast<const OPTMOSIACInput *>(s); }, 18, false},
    {"DVIMOSICInput", &DVIMOSICInput::staticMetaObject, [] { return static_cast<QObject *>(new DVIMOSICInput); }, [](QObject *d, const QObject *s) { *static_cast<DVIMOSICInput *>(d) = *static_cast<const DVIMOSICInput *>(s); }, 14, false},
    {"VGAInput", &VGAInput::staticMetaObject, [] { return static_cast<QObject *>(new VGAInput); }, [](QObject *d, const QObject *s) { *static_cast<VGAInput *>(d) = *static_cast<const VGAInput *>(s); }, 2, false},
    {"DualDVIInput", &DualDVIInput::staticMetaObject, [] { return static_cast<QObject *>(new DualDVIInput); }, [](QObject *d, const QObject *s) { *static_cast<DualDVIInput *>(d) = *static_cast<const DualDVIInput *>(s); }, 5, false},
    {"DPInput", &DPInput::staticMetaObject, [] { return static_cast<QObject *>(new DPInput); }, [](QObject *d, const QObject *s) { *static_cast<DPInput *>(d) = *static_cast<const DPInput *>(s); }, 7, false},
    {"DP12Input", &DP12Input::staticMetaObject, [] { return static_cast<QObject *>(new DP12Input); }, [](QObject *d, const QObject *s) { *static_cast<DP12Input *>(d) = *static_cast<const DP12Input *>(s); }, 8, false},
    {"HDMI14Input", &HDMI14Input::staticMetaObject, [] { return static_cast<QObject *>(new HDMI14Input); }, [](QObject *d, const QObject *s) { *static_cast<HDMI14Input *>(d) = *static_cast<const HDMI14Input *>(s); }, 6, false},
    {"HDMI20Input", &HDMI20Input::staticMetaObject, [] { return static_cast<QObject *>(new HDMI20Input); }, [](QObject *d, const QObject *s) { *static_cast<HDMI20Input *>(d) = *static_cast<const HDMI20Input *>(s); }, 9, false},
    {"YPbPrInput", &YPbPrInput::staticMetaObject, [] { return static_cast<QObject *>(new YPbPrInput); }, [](QObject *d, const QObject *s) { *static_cast<YPbPrInput *>(d) = *static_cast<const YPbPrInput *>(s); }, -1, false},
    {"USBInput", &USBInput::staticMetaObject, [] { return static_cast<QObject *>(new USBInput); }, [](QObject *d, const QObject *s) { *static_cast<USBInput *>(d) = *static_cast<const USBInput *>(s); }, 10, false},
    {"HBaseInput", &HBaseInput::staticMetaObject, [] { return static_cast<QObject *>(new HBaseInput); }, [](QObject *d, const QObject *s) { *static_cast<HBaseInput *>(d) = *static_cast<const HBaseInput *>(s); }, 11, false},
    {"ResolutionParam", &ResolutionParam::staticMetaObject, [] { return static_cast<QObject *>(new ResolutionParam); }, [](QObject *d, const QObject *s) { *static_cast<ResolutionParam *>(d) = *static_cast<const ResolutionParam *>(s); }, -1, false},
    {"OutResolutionParam", &OutResolutionParam::staticMetaObject, [] { return static_cast<QObject *>(new OutResolutionParam); }, [](QObject *d, const QObject *s) { *static_cast<OutResolutionParam *>(d) = *static_cast<const OutResolutionParam *>(s); }, -1, false},
};

} // namespace

const SlotInfo &slotInfo(DeviceCapability::Slot slot)
{
    return kSlots[slot];
}

} // namespace Internal
} // namespace LumeoXmlParse
