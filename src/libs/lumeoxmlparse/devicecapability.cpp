/*
 * Keeps a capability's slot objects, input table and video-source table in step while groups are
 * stored, replaced, copied or destroyed. A group enters through setSlotObject(),
 * InsertInputSource() can then list it by type, and initDataForVideoSourceInput() turns the stored
 * input descriptions into named, numbered entries. The slots own the objects and the input table
 * only points to them, so each path that deletes a slot object first removes the pointers to it.
 */
#include "devicecapability.h"

#include "internal/capabilityslots.h"

#include <QtDebug>

using LumeoXmlParse::Internal::slotInfo;

namespace {

// Each kind's base numbers are 16 apart: more inputs than that would overwrite the
// next kind's entries.
constexpr int kMaxNumberedInputs = 15;

} // namespace

// Starts without a parent: the loader moves the record to another thread, and Qt refuses to move
// an object that has a parent.
DeviceCapability::DeviceCapability()
    : QObject(nullptr)
{
}

DeviceCapability::~DeviceCapability()
{
    m_inputSources.clear();
    // Taken by reference so the slot itself becomes null. A deleted object also leaves the Qt
    // child list, so ~QObject() afterwards only destroys children that sit in no slot.
    for (QObject *&object : m_slots) {
        delete object;
        object = nullptr;
    }
}

DeviceCapability &DeviceCapability::operator=(const DeviceCapability &other)
{
    // Without this check, self-assignment would delete the slot objects before they are copied.
    if (this == &other)
        return *this;
    m_Version = other.m_Version;
    m_Name = other.m_Name;
    m_ModelID = other.m_ModelID;
    m_DeviceType = other.m_DeviceType;
    m_Country = other.m_Country;
    m_RestoreFactoryTime = other.m_RestoreFactoryTime;
    m_IsSupportNameSetting = other.m_IsSupportNameSetting;
    m_IsSupportSetLanguage = other.m_IsSupportSetLanguage;
    m_IsSupport0220Address = other.m_IsSupport0220Address;
    m_IsSupportUSBAddress = other.m_IsSupportUSBAddress;
    m_IsSupportBackupAlone = other.m_IsSupportBackupAlone;
    m_IsSupport1300Address = other.m_IsSupport1300Address;
    m_SupportDeviceCombine = other.m_SupportDeviceCombine;
    m_IsSupportGenLock = other.m_IsSupportGenLock;
    m_IsSupportDecimalFrame = other.m_IsSupportDecimalFrame;
    m_SupportDeviceOneControlOver = other.m_SupportDeviceOneControlOver;

    m_inputSources.clear();
    for (int i = 0; i < SlotCount; ++i) {
        delete m_slots[i];
        m_slots[i] = nullptr;
        if (const QObject *source = other.m_slots[i]) {
            const auto &info = slotInfo(Slot(i));
            QObject *copy = info.create();
            info.assign(copy, source);
            copy->setObjectName(source->objectName());
            copy->setParent(this);
            m_slots[i] = copy;
        }
    }
    m_videoSources = other.m_videoSources;

    // The copy's table refers to the copy's own sources, under the numbers the
    // source's table used.
    for (auto it = other.m_inputSources.cbegin(); it != other.m_inputSources.cend(); ++it) {
        // Translates a pointer by slot position: an entry for the other record's object in slot 26
        // (HDMIInput) is entered here with this record's object in slot 26. An entry whose object
        // is in no slot is left out.
        for (int i = 0; i < SlotCount; ++i) {
            if (other.m_slots[i] == it.value()) {
                m_inputSources.insert(it.key(), qobject_cast<IInputSource *>(m_slots[i]));
                break;
            }
        }
    }
    return *this;
}

// A null object empties the slot. An object refused for a bad slot or a wrong class is not taken
// over and stays the caller's to delete.
void DeviceCapability::setSlotObject(Slot slot, QObject *object)
{
    if (slot < 0 || slot >= SlotCount)
        return;
    QObject *old = m_slots[slot];
    // Storing the same object again must stop here, or the delete below would destroy it.
    if (old == object)
        return;
    // Subclasses pass too. The typed getters cast without a check and rely on this one.
    if (object && !slotInfo(slot).metaObject->cast(object)) {
        qWarning() << "DeviceCapability::setSlotObject: object of the wrong class for" << slotElementName(slot);
        return;
    }
    for (auto it = m_inputSources.begin(); it != m_inputSources.end();) {
        if (it.value() == old)
            it = m_inputSources.erase(it);
        else
            ++it;
    }
    delete old;
    m_slots[slot] = object;
    // A group found deeper in the tree moves directly under the capability; otherwise it would die
    // with its former parent while the slot still pointed to it.
    if (object && object->parent() != this)
        object->setParent(this);
}

// Compares the number each object reports, not its slot, and does not consult the input table. If
// two objects report the same number, the earlier one in the order wins.
IInputSource *DeviceCapability::getInputSource(EInputSourceType type) const
{
    static const Slot order[] = {Slot_DVIInput,     Slot_CVBSInput,      Slot_HDMIInput,    Slot_SDIInput,
                                 Slot_VGAInput,     Slot_DualDVIInput,   Slot_DPInput,      Slot_HDMI14Input,
                                 Slot_HDMI20Input,  Slot_YPbPrInput,     Slot_DP12Input,    Slot_USBInput,
                                 Slot_HBaseInput,   Slot_DVIMOSICInput,  Slot_SDI12GInput,  Slot_NA,
                                 Slot_HDMI14DVIInput, Slot_OPTInput,     Slot_OPTMOSIACInput};
    for (Slot slot : order) {
        auto *source = static_cast<IInputSource *>(m_slots[slot]);
        if (source && source->getInputType() == static_cast<int>(type))
            return source;
    }
    return nullptr;
}

void DeviceCapability::InsertInputSource(EInputSourceType type, IInputSource *source)
{
    m_inputSources.insert(type, source);
}

void DeviceCapability::initDataForVideoSourceInput()
{
    struct Kind
    {
        Slot slot;
        VideoSouceDealer::enumVideoSource base;
        const char *name;
    };
    static const Kind kinds[] = {
        {Slot_DVIInput, VideoSouceDealer::DVI, "DVI"},       {Slot_CVBSInput, VideoSouceDealer::CVBS, "CVBS"},
        {Slot_HDMIInput, VideoSouceDealer::HDMI, "HDMI"},    {Slot_SDIInput, VideoSouceDealer::SDI, "SDI"},
        {Slot_VGAInput, VideoSouceDealer::VGA, "VGA"},       {Slot_DualDVIInput, VideoSouceDealer::DualDVI, "DualDVI"},
        {Slot_DPInput, VideoSouceDealer::DP, "DP"},          {Slot_DP12Input, VideoSouceDealer::DP12, "DP1.2"},
        {Slot_HDMI14Input, VideoSouceDealer::HDMI14, "HDMI1.4"}, {Slot_HDMI20Input, VideoSouceDealer::HDMI20, "HDMI2.0"},
        {Slot_YPbPrInput, VideoSouceDealer::YPbPr, "YPbPr"}, {Slot_USBInput, VideoSouceDealer::USB, "USB"},
        {Slot_HBaseInput, VideoSouceDealer::HBase, "HBase"},
    };
    for (const Kind &kind : kinds) {
        const auto *source = static_cast<const IInputSource *>(m_slots[kind.slot]);
        if (!source)
            continue;
        const int n = source->getNumber();
        const int t = source->getType();
        const QString name = QString::fromLatin1(kind.name);
        // One entry under the base number: four HDMI inputs of type 1 become key 160, name HDMI,
        // count 4. A single input comes here whatever its type.
        if (n == 1 || t == 1) {
            m_videoSources.insert(kind.base, ST_DeviceUnit{name, n, t});
        } else if (n >= 2 && t == 0) {
            int count = n;
            if (count > kMaxNumberedInputs) {
                qWarning() << "DeviceCapability::initDataForVideoSourceInput:" << name << "has" << n
                           << "inputs; only" << kMaxNumberedInputs << "are numbered";
                count = kMaxNumberedInputs;
            }
            // Four HDMI inputs of type 0 become keys 161 to 164, named HDMI1 to HDMI4, and key 160
            // stays unused. With 20 inputs the last key is 175, just below USB at 176.
            for (int i = 1; i <= count; ++i)
                m_videoSources.insert(VideoSouceDealer::enumVideoSource(kind.base + i),
                                      ST_DeviceUnit{name + QString::number(i), 1, t});
        }
    }
}

const char *DeviceCapability::slotElementName(Slot slot)
{
    return slot >= 0 && slot < SlotCount ? slotInfo(slot).element : "";
}
