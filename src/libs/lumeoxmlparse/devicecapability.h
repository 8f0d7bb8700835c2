/*
 * Defines the record of one device's capabilities: scalar settings, an array of property groups
 * indexed by Slot, and two tables about the inputs. Groups go in through setSlotObject(), which
 * checks their class, and come out through typed getters that cast without checking. The input
 * table maps a type to an object that a slot owns, while the video-source table holds independent
 * values computed from the input groups. The input groups therefore have to be in their slots
 * before initDataForVideoSourceInput() runs. Pointers handed out live only as long as the slot
 * keeps its object.
 */
#pragma once

#include "lumeoxmlparse_global.h"
#include "capabilitygroups.h"
#include "capabilityproperties.h"
#include "inputsources.h"

#include <inputsourcetype.h>

#include <QMap>
#include <QObject>
#include <QString>

// The keys of the video-source table: a kind's base number plus an input index.
class VideoSouceDealer
{
public:
    // The base number itself is the key of an entry for the whole kind, and base + 1 to base + 15
    // are its numbered inputs: 16 is DVI, 17 is DVI1, 31 is DVI15. The fixed underlying type makes
    // sums such as 17 valid values although no enumerator names them.
    enum enumVideoSource : int {
        // Zero is a real key, so a zero-initialised variable means VGA and cannot serve as a mark
        // for no source.
        VGA = 0,
        DVI = 16,
        // The table is a QMap sorted by these numbers, so iterating it gives VGA, DVI, HDMI20 and
        // so on, not the order in which the kinds are filled in.
        HDMI20 = 32,
        DP12 = 48,
        SDI = 64,
        DualDVI = 80,
        HDMI14 = 96,
        CVBS = 112,
        YPbPr = 128,
        DP = 144,
        HDMI = 160,
        USB = 176,
        // The highest block, with numbered inputs from 193 to 207. A further kind would start at
        // 208 to keep the spacing of 16.
        HBase = 192
    };
};

// One entry of the video-source table.
struct ST_DeviceUnit
{
    // The kind's name alone for a whole-kind entry, otherwise with the index appended without a
    // separator: the second DP1.2 input is named DP1.22.
    QString name;
    // The number of inputs the entry stands for: the source's full number in a whole-kind entry, 1
    // in a numbered one.
    int count = 0;
    // Taken over from the source's getType(). Numbered entries have 0 here; a whole-kind entry
    // with a count of 2 or more has 1.
    int type = 0;

    bool operator==(const ST_DeviceUnit &other) const
    {
        return name == other.name && count == other.count && type == other.type;
    }
};

// What one device model, in one protocol version, can do and within which limits. The
// root of a capability file: its Qt properties are the file's root keys, and one slot
// per element of the file holds that element's property group (null when the file has
// none). The capability owns every object in its slots (each is also its Qt child).
// Created and filled on the GUI thread by the loader; read-only afterwards, so any
// thread may read it.
class LUMEOXMLPARSE_EXPORT DeviceCapability : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Version READ getVersion WRITE setVersion)
    Q_PROPERTY(QString Name READ getName WRITE setName)
    Q_PROPERTY(int ModelID READ getModelID WRITE setModelID)
    Q_PROPERTY(int DeviceType READ getDeviceType WRITE setDeviceType)
    Q_PROPERTY(int Country READ getCountry WRITE setCountry)
    Q_PROPERTY(int RestoreFactoryTime READ getRestoreFactoryTime WRITE setRestoreFactoryTime)
    Q_PROPERTY(bool IsSupportNameSetting READ getIsSupportNameSetting WRITE setIsSupportNameSetting)
    Q_PROPERTY(bool IsSupportSetLanguage READ getIsSupportSetLanguage WRITE setIsSupportSetLanguage)
    Q_PROPERTY(bool IsSupport0220Address READ getIsSupport0220Address WRITE setIsSupport0220Address)
    Q_PROPERTY(bool IsSupportUSBAddress READ getIsSupportUSBAddress WRITE setIsSupportUSBAddress)
    Q_PROPERTY(bool IsSupportBackupAlone READ getIsSupportBackupAlone WRITE setIsSupportBackupAlone)
    Q_PROPERTY(bool IsSupport1300Address READ getIsSupport1300Address WRITE setIsSupport1300Address)
    Q_PROPERTY(bool SupportDeviceCombine READ getSupportDeviceCombine WRITE setSupportDeviceCombine)
    Q_PROPERTY(bool IsSupportGenLock READ getIsSupportGenLock WRITE setIsSupportGenLock)
    Q_PROPERTY(bool IsSupportDecimalFrame READ getIsSupportDecimalFrame WRITE setIsSupportDecimalFrame)
    Q_PROPERTY(bool SupportDeviceOneControlOver READ getSupportDeviceOneControlOver WRITE setSupportDeviceOneControlOver)

public:
    // The values index m_slots and are passed to slotInfo(), so they run from 0 without gaps. A
    // new slot goes before SlotCount and needs its own slotInfo() data, because copying and
    // loading walk through every number.
    enum Slot : int {
        Slot_sendProperty,
        Slot_inputProperty,
        Slot_outputProperty,
        Slot_presetProperty,
        Slot_windowProperty,
        Slot_OSDProperty,
        Slot_protocolProperty,
        Slot_SystemProperty,
        Slot_audioInputProperty,
        Slot_TemplateProperty,
        Slot_MonitorProperty,
        Slot_LCDProperty,
        Slot_VideoProcessProperty,
        Slot_ProgramProperty,
        Slot_SelfTestScreen,
        Slot_EffectType,
        Slot_SwitchEffect,
        Slot_MvrProperty,
        Slot_SvlProperty,
        Slot_TextProperty,
        Slot_LogoProperty,
        Slot_BkgProperty,
        Slot_CloneProperty,
        Slot_UpgradeProperty,
        // From here to Slot_HBaseInput the objects are read as IInputSource. getInputSource()
        // lists these slots by hand, so a new input slot has to be added there too, and to the
        // kinds in initDataForVideoSourceInput() if it is to have video-source keys.
        Slot_DVIInput,
        Slot_CVBSInput,
        Slot_HDMIInput,
        Slot_SDIInput,
        Slot_SDI12GInput,
        Slot_NA,
        Slot_HDMI14DVIInput,
        Slot_OPTInput,
        Slot_OPTMOSIACInput,
        Slot_DVIMOSICInput,
        Slot_VGAInput,
        Slot_DualDVIInput,
        Slot_DPInput,
        Slot_DP12Input,
        Slot_HDMI14Input,
        Slot_HDMI20Input,
        Slot_YPbPrInput,
        Slot_USBInput,
        Slot_HBaseInput,
        // This slot and the next hold no input description and must stay out of code that casts
        // slot objects to IInputSource.
        Slot_ResolutionParam,
        Slot_OutResolutionParam,
        // The size of the array, 45, not a slot: the range checks reject it.
        SlotCount
    };

    // Every slot starts null and both tables start empty; the scalar members keep the defaults
    // given below until a setter changes them.
    DeviceCapability();
    ~DeviceCapability() override;
    // Deep copy: the copy owns sub-objects of its own.
    DeviceCapability &operator=(const DeviceCapability &other);

    // Returned as it was set. Rounding takes place only when the loader builds the map key, so two
    // records with slightly different versions can still share a key.
    double getVersion() const { return m_Version; }
    void setVersion(double value) { m_Version = value; }
    QString getName() const { return m_Name; }
    void setName(const QString &value) { m_Name = value; }
    // Held in 16 unsigned bits: a written value keeps its low 16 bits.
    int getModelID() const { return m_ModelID; }
    // 65537 is stored as 1 and -1 as 65535. The loader builds its key from the stored number, so
    // ids that differ by a multiple of 65536 count as the same model.
    void setModelID(int value) { m_ModelID = quint16(value); }
    int getDeviceType() const { return m_DeviceType; }
    void setDeviceType(int value) { m_DeviceType = value; }
    int getCountry() const { return m_Country; }
    void setCountry(int value) { m_Country = value; }
    int getRestoreFactoryTime() const { return m_RestoreFactoryTime; }
    void setRestoreFactoryTime(int value) { m_RestoreFactoryTime = value; }
    bool getIsSupportNameSetting() const { return m_IsSupportNameSetting; }
    void setIsSupportNameSetting(bool value) { m_IsSupportNameSetting = value; }
    bool getIsSupportSetLanguage() const { return m_IsSupportSetLanguage; }
    void setIsSupportSetLanguage(bool value) { m_IsSupportSetLanguage = value; }
    bool getIsSupport0220Address() const { return m_IsSupport0220Address; }
    void setIsSupport0220Address(bool value) { m_IsSupport0220Address = value; }
    bool getIsSupportUSBAddress() const { return m_IsSupportUSBAddress; }
    void setIsSupportUSBAddress(bool value) { m_IsSupportUSBAddress = value; }
    bool getIsSupportBackupAlone() const { return m_IsSupportBackupAlone; }
    void setIsSupportBackupAlone(bool value) { m_IsSupportBackupAlone = value; }
    bool getIsSupport1300Address() const { return m_IsSupport1300Address; }
    void setIsSupport1300Address(bool value) { m_IsSupport1300Address = value; }
    bool getSupportDeviceCombine() const { return m_SupportDeviceCombine; }
    void setSupportDeviceCombine(bool value) { m_SupportDeviceCombine = value; }
    bool getIsSupportGenLock() const { return m_IsSupportGenLock; }
    void setIsSupportGenLock(bool value) { m_IsSupportGenLock = value; }
    bool getIsSupportDecimalFrame() const { return m_IsSupportDecimalFrame; }
    void setIsSupportDecimalFrame(bool value) { m_IsSupportDecimalFrame = value; }
    bool getSupportDeviceOneControlOver() const { return m_SupportDeviceOneControlOver; }
    void setSupportDeviceOneControlOver(bool value) { m_SupportDeviceOneControlOver = value; }

    // The sub-object of a slot, or null.
    sendProperty *getSendProperty() const { return static_cast<sendProperty *>(m_slots[Slot_sendProperty]); }
    // The cast is unchecked in all these getters: setSlotObject() lets only the slot's class in,
    // and a null slot gives a null result, which callers have to test for.
    inputProperty *getInputProperty() const { return static_cast<inputProperty *>(m_slots[Slot_inputProperty]); }
    outputProperty *getOutputProperty() const { return static_cast<outputProperty *>(m_slots[Slot_outputProperty]); }
    presetProperty *getPresetProperty() const { return static_cast<presetProperty *>(m_slots[Slot_presetProperty]); }
    windowProperty *getWindowProperty() const { return static_cast<windowProperty *>(m_slots[Slot_windowProperty]); }
    // Slot and class names do not always match: this slot holds an Osdproperty, SelfTestScreen a
    // SelfTestCfg and SwitchEffect a ChannelSwitchEffect. The class in the cast has to be the one
    // slotInfo() gives for the slot.
    Osdproperty *getOSDProperty() const { return static_cast<Osdproperty *>(m_slots[Slot_OSDProperty]); }
    protocolProperty *getProtocolProperty() const { return static_cast<protocolProperty *>(m_slots[Slot_protocolProperty]); }
    SystemProperty *getSystemProperty() const { return static_cast<SystemProperty *>(m_slots[Slot_SystemProperty]); }
    audioInputProperty *getAudioInputProperty() const { return static_cast<audioInputProperty *>(m_slots[Slot_audioInputProperty]); }
    TemplateProperty *getTemplateProperty() const { return static_cast<TemplateProperty *>(m_slots[Slot_TemplateProperty]); }
    MonitorProperty *getMonitorProperty() const { return static_cast<MonitorProperty *>(m_slots[Slot_MonitorProperty]); }
    LCDProperty *getLCDProperty() const { return static_cast<LCDProperty *>(m_slots[Slot_LCDProperty]); }
    VideoProcessProperty *getVideoProcessProperty() const { return static_cast<VideoProcessProperty *>(m_slots[Slot_VideoProcessProperty]); }
    ProgramProperty *getProgramProperty() const { return static_cast<ProgramProperty *>(m_slots[Slot_ProgramProperty]); }
    SelfTestCfg *getSelfTestScreen() const { return static_cast<SelfTestCfg *>(m_slots[Slot_SelfTestScreen]); }
    EffectType *getEffectType() const { return static_cast<EffectType *>(m_slots[Slot_EffectType]); }
    ChannelSwitchEffect *getSwitchEffect() const { return static_cast<ChannelSwitchEffect *>(m_slots[Slot_SwitchEffect]); }
    MvrProperty *getMvrProperty() const { return static_cast<MvrProperty *>(m_slots[Slot_MvrProperty]); }
    SvlProperty *getSvlProperty() const { return static_cast<SvlProperty *>(m_slots[Slot_SvlProperty]); }
    TextProperty *getTextProperty() const { return static_cast<TextProperty *>(m_slots[Slot_TextProperty]); }
    LogoProperty *getLogoProperty() const { return static_cast<LogoProperty *>(m_slots[Slot_LogoProperty]); }
    BkgProperty *getBkgProperty() const { return static_cast<BkgProperty *>(m_slots[Slot_BkgProperty]); }
    CloneProperty *getCloneProperty() const { return static_cast<CloneProperty *>(m_slots[Slot_CloneProperty]); }
    UpgradeProperty *getUpgradeProperty() const { return static_cast<UpgradeProperty *>(m_slots[Slot_UpgradeProperty]); }
    // The input getters return the concrete class of one fixed slot; use getInputSource() when
    // only the type number is known.
    DVIInput *getDVIInput() const { return static_cast<DVIInput *>(m_slots[Slot_DVIInput]); }
    CVBSInput *getCVBSInput() const { return static_cast<CVBSInput *>(m_slots[Slot_CVBSInput]); }
    HDMIInput *getHDMIInput() const { return static_cast<HDMIInput *>(m_slots[Slot_HDMIInput]); }
    SDIInput *getSDIInput() const { return static_cast<SDIInput *>(m_slots[Slot_SDIInput]); }
    SDI_12GInput *getSDI12GInput() const { return static_cast<SDI_12GInput *>(m_slots[Slot_SDI12GInput]); }
    NA *getNA() const { return static_cast<NA *>(m_slots[Slot_NA]); }
    HDMI14_DVIInput *getHDMI14DVIInput() const { return static_cast<HDMI14_DVIInput *>(m_slots[Slot_HDMI14DVIInput]); }
    OPTInput *getOPTInput() const { return static_cast<OPTInput *>(m_slots[Slot_OPTInput]); }
    OPTMOSIACInput *getOPTMOSIACInput() const { return static_cast<OPTMOSIACInput *>(m_slots[Slot_OPTMOSIACInput]); }
    DVIMOSICInput *getDVIMOSICInput() const { return static_cast<DVIMOSICInput *>(m_slots[Slot_DVIMOSICInput]); }
    VGAInput *getVGAInput() const { return static_cast<VGAInput *>(m_slots[Slot_VGAInput]); }
    DualDVIInput *getDualDVIInput() const { return static_cast<DualDVIInput *>(m_slots[Slot_DualDVIInput]); }
    DPInput *getDPInput() const { return static_cast<DPInput *>(m_slots[Slot_DPInput]); }
    DP12Input *getDP12Input() const { return static_cast<DP12Input *>(m_slots[Slot_DP12Input]); }
    HDMI14Input *getHDMI14Input() const { return static_cast<HDMI14Input *>(m_slots[Slot_HDMI14Input]); }
    HDMI20Input *getHDMI20Input() const { return static_cast<HDMI20Input *>(m_slots[Slot_HDMI20Input]); }
    YPbPrInput *getYPbPrInput() const { return static_cast<YPbPrInput *>(m_slots[Slot_YPbPrInput]); }
    USBInput *getUSBInput() const { return static_cast<USBInput *>(m_slots[Slot_USBInput]); }
    HBaseInput *getHBaseInput() const { return static_cast<HBaseInput *>(m_slots[Slot_HBaseInput]); }
    ResolutionParam *getResolutionParam() const { return static_cast<ResolutionParam *>(m_slots[Slot_ResolutionParam]); }
    OutResolutionParam *getOutResolutionParam() const { return static_cast<OutResolutionParam *>(m_slots[Slot_OutResolutionParam]); }
    // Checks the range because the slot may be a converted int, while the typed getters use
    // constants. An invalid slot and an empty one both give null.
    QObject *getSlotObject(Slot slot) const { return slot >= 0 && slot < SlotCount ? m_slots[slot] : nullptr; }

    // Takes ownership of object (of the slot's class) for the slot, destroying what
    // the slot held before.
    void setSlotObject(Slot slot, QObject *object);

    // The input description whose InputType equals type, looking at the input slots
    // in a fixed order; null when none matches.
    IInputSource *getInputSource(EInputSourceType type) const;
    // Enters source (one of this capability's own sub-objects, not owned through the
    // table) under type, replacing an entry of that type.
    void InsertInputSource(EInputSourceType type, IInputSource *source);
    // The map is a copy, but its pointers lead to this capability's own objects. They end when the
    // slot is replaced, or when the capability is assigned to or destroyed.
    QMap<EInputSourceType, IInputSource *> getInputSourceTable() const { return m_inputSources; }

    // Fills the video-source table from the input descriptions.
    void initDataForVideoSourceInput();
    // The entries are plain values, so the returned copy stays usable after the capability is
    // gone. The table is empty until it has been filled by initDataForVideoSourceInput() or copied
    // from a filled record.
    QMap<VideoSouceDealer::enumVideoSource, ST_DeviceUnit> getVideoSourceTable() const { return m_videoSources; }

    // The element name of a slot, as the capability files spell it.
    static const char *slotElementName(Slot slot);

private:
    // Counts as the version of a record whose setter was never called; its key is then 4400
    // thousandths.
    double m_Version = 4.4;
    QString m_Name;
    // Holds 0 to 65535; the getter widens it to int, so a negative id never comes back.
    quint16 m_ModelID = 0;
    int m_DeviceType = 0;
    int m_Country = 0;
    int m_RestoreFactoryTime = 6;
    // Name setting, language setting and backup alone start as supported, the other flags as
    // unsupported. A record that never has them set reports exactly that.
    bool m_IsSupportNameSetting = true;
    bool m_IsSupportSetLanguage = true;
    bool m_IsSupport0220Address = false;
    bool m_IsSupportUSBAddress = false;
    bool m_IsSupportBackupAlone = true;
    bool m_IsSupport1300Address = false;
    bool m_SupportDeviceCombine = false;
    bool m_IsSupportGenLock = false;
    bool m_IsSupportDecimalFrame = false;
    bool m_SupportDeviceOneControlOver = false;

    // Owning pointers. The null initialisation matters: setSlotObject() and the assignment delete
    // whatever the slot held before, and null is harmless there.
    QObject *m_slots[SlotCount] = {};
    // Pointers without ownership, meant to lead to objects in m_slots. Remove an entry before its
    // object is deleted, as setSlotObject() does.
    QMap<EInputSourceType, IInputSource *> m_inputSources;
    // Holds copies of names and numbers, so setSlotObject() can replace a group without touching
    // this table.
    QMap<VideoSouceDealer::enumVideoSource, ST_DeviceUnit> m_videoSources;
};
