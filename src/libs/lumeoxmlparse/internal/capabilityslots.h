#pragma once

#include "devicecapability.h"

class QObject;
struct QMetaObject;

namespace LumeoXmlParse {
namespace Internal {

// How each slot of a capability is made, copied, and named in the files.
struct SlotInfo
{
    const char *element;
    const QMetaObject *metaObject;
    QObject *(*create)();
    void (*assign)(QObject *target, const QObject *source);
    int inputType;      // -1: not entered in the input-source table
    bool neverLoaded;   // the clone group has no element of its own
};

const SlotInfo &slotInfo(DeviceCapability::Slot slot);

// The creators of the loader's object factory: a new, parentless record with its defaults.
QObject *createSendProperty();
QObject *createInputProperty();
QObject *createOutputProperty();
QObject *createPresetProperty();
QObject *createWindowProperty();
QObject *createOSDProperty();
QObject *createProtocolProperty();
QObject *createSettingProperty();
QObject *createAudioInputProperty();
QObject *createTemplateProperty();
QObject *createMonitorProperty();
QObject *createSLCDProperty();
QObject *createVideoProcessProperty();
QObject *createProgramProperty();
QObject *createSelfTestCfg();
QObject *createEffectType();
QObject *createChannelSwitchEffect();
QObject *createMvrProperty();
QObject *createSvlProperty();
QObject *createTextProperty();
QObject *createLogoProperty();
QObject *createBkgProperty();
QObject *createUpgradeProperty();
QObject *createSDVIInput();
QObject *createCVBSInput();
QObject *createHDMIInput();
QObject *createSDIInput();
QObject *createSDI12GInput();
QObject *createNA();
QObject *createHDMI14DVIInput();
QObject *createOPTInput();
QObject *createOPTMOSAICInput();
QObject *createDVIMOSICInput();
QObject *createVGAInput();
QObject *createDualDVIInput();
QObject *createDPInput();
QObject *createDP12Input();
QObject *createHDMI14Input();
QObject *createHDMI20Input();
QObject *createYPbPrInput();
QObject *createUSBInput();
QObject *createHBaseInput();
QObject *createResolutionParam();
QObject *createOutResolutionParam();

} // namespace Internal
} // namespace LumeoXmlParse
