/*
 * Implements the common record base, the identity and ordering of devices, and the description of
 * an input source. Copies take the values and not the place in the QObject tree. Devices serve as
 * map keys, so their operator< must be a strict order; it reads the text of orderingKey piece by
 * piece without building it. An input source yields a numeric code, from which its validity is
 * judged, while its signal test depends on the currently selected device.
 */
#include "inputinfo.h"

#include "devicebookmodel.h"

#include <cmath>
#include <cstdio>

// Records start without a parent and get one in serialize.
StateModelInterface::StateModelInterface(int dataType)
    : QObject(nullptr)
    , m_dataType(dataType)
{
}

StateModelInterface::~StateModelInterface() = default;

int StateModelInterface::getDataType() const
{
    return m_dataType;
}

namespace StateModel {

DeviceBaseInfo::DeviceBaseInfo()
    : StateModelInterface(3)
{
}

// QObject cannot be copied, so the base is built anew with the same type code and the values are
// copied. The copy has no parent, whatever the original has.
DeviceBaseInfo::DeviceBaseInfo(const DeviceBaseInfo &other)
    : StateModelInterface(other.getDataType())
    , d(other.d)
{
}

DeviceBaseInfo &DeviceBaseInfo::operator=(const DeviceBaseInfo &other)
{
    // Assignment replaces the values alone; the target keeps its parent and type code.
    if (this != &other)
        d = other.d;
    return *this;
}

QString DeviceBaseInfo::orderingKey() const
{
    return d.commPortName + d.linkPortDescName + QString::number(d.modelId) + QString::number(int(d.connectId))
           + QString::number(d.version, 'f', 3);
}

bool DeviceBaseInfo::operator==(const DeviceBaseInfo &other) const
{
    // Versions are doubles, so a small difference is tolerated: 1.00001 equals 1.00005. Map
    // lookups use operator< instead.
    return d.modelId == other.d.modelId && d.commPortName == other.d.commPortName
           && d.linkPortDescName == other.d.linkPortDescName && d.connectId == other.d.connectId
           && std::fabs(d.version - other.d.version) < 0.0001;
}

namespace {

// The ordering key read code unit by code unit without being built: the two names, then
// the model id, the connect id and the version to three decimals as digits. Maps keyed by
// devices compare often, and building two keys a comparison dominated the start.
class KeyReader
{
public:
    // Keeps a reference to the device, which must outlive the reader.
    explicit KeyReader(const DeviceBaseInfo &dev)
        : m_dev(dev)
        , m_names{dev.getCommPortName(), dev.getLinkPortDescName()}
    {
    }
    // The next code unit, or -1 at the end of the key.
    int next()
    {
        // A loop, so that an empty name is skipped and reading goes straight on to the next part.
        while (m_part < 2) {
            const QString &name = m_names[m_part];
            if (m_at < name.size())
                return name.at(m_at++).unicode();
            ++m_part;
            m_at = 0;
        }
        // Most comparisons end in the names; the digits are written only when they count.
        if (m_digitsLength < 0)
            m_digitsLength = std::snprintf(m_digits, sizeof m_digits, "%d%d%.3f", m_dev.getDevModelID(),
                                           int(m_dev.getConnectID()), m_dev.getProtolVersion());
        return m_at < m_digitsLength ? static_cast<unsigned char>(m_digits[m_at++]) : -1;
    }

private:
    const DeviceBaseInfo &m_dev;
    QString m_names[2];
    // Room for the worst case: a finite double needs at most 314 characters with three decimals,
    // two ints 22 more, plus the terminator.
    char m_digits[400];
    // Negative means the digits have not been written yet.
    int m_digitsLength = -1;
    int m_part = 0;
    int m_at = 0;
};

} // namespace

bool DeviceBaseInfo::operator<(const DeviceBaseInfo &other) const
{
    // printf's rounding and Qt's agree on finite values; anything else keeps the built keys.
    if (!std::isfinite(d.version) || !std::isfinite(other.d.version))
        return orderingKey() < other.orderingKey();
    KeyReader mine(*this);
    KeyReader theirs(other);
    for (;;) {
        const int a = mine.next();
        const int b = theirs.next();
        // The end marker -1 is below any code unit, so a key that is a prefix of the other sorts
        // first. Digits compare as text: model 10 comes before model 9.
        if (a != b)
            return a < b;
        // Both keys ended together, so neither is less, as a strict order requires.
        if (a < 0)
            return false;
    }
}

void DeviceBaseInfo::serialize(QObject *parent)
{
    setParent(parent);
}

void DeviceBaseInfo::deserialize(QObject *)
{
}

InputInfo::InputInfo()
    : StateModelInterface(13)
{
}

InputInfo::InputInfo(EInputSourceType type, int sourceNo, QString groupName, int groupNo, EScanState scanState,
                     ESourceTimingState timingState, QString name)
    : StateModelInterface(13)
{
    d.sourceType = type;
    d.sourceNo = sourceNo;
    d.groupName = groupName;
    d.groupNo = groupNo;
    d.scanState = scanState;
    d.timingState = timingState;
    d.name = name;
    d.colorSpace.clear();
}

InputInfo::InputInfo(const InputInfo &other)
    : StateModelInterface(other.getDataType())
    , d(other.d)
{
}

InputInfo &InputInfo::operator=(const InputInfo &other)
{
    if (this != &other)
        d = other.d;
    return *this;
}

// The name, the scan state and the timing state are left out, so a renamed or rescanned source
// still equals its earlier record.
bool InputInfo::operator==(const InputInfo &o) const
{
    return d.sourceType == o.d.sourceType && d.sourceNo == o.d.sourceNo && d.groupName == o.d.groupName
           && d.groupNo == o.d.groupNo && d.singleDual == o.d.singleDual && d.external == o.d.external
           && d.switchModel == o.d.switchModel && d.externalGroupNo == o.d.externalGroupNo
           && d.colorSpace == o.d.colorSpace && d.hdcp == o.d.hdcp && d.colorArea == o.d.colorArea
           && d.dynamicRange == o.d.dynamicRange && d.bitDepth == o.d.bitDepth && d.maxCllSelect == o.d.maxCllSelect
           && d.maxCllValue == o.d.maxCllValue && d.dynamicRangeTrue == o.d.dynamicRangeTrue
           && d.maxCllTrue == o.d.maxCllTrue && d.colorAreaTrue == o.d.colorAreaTrue && d.audio == o.d.audio;
}

int InputInfo::getSourceCode() const
{
    int type = d.sourceType;
    // Optical inputs share the code of the DVI mosaic type, and the DVI/HDMI 1.4 type shares that
    // of HDMI 1.4. The stored type is not changed.
    if (type == INPUT_OPT || type == INPUT_OPT_MOSAIC)
        type = INPUT_DVI_MOSAIC;
    else if (type == INPUT_DVI_HDMI14)
        type = INPUT_HDMI14;
    // The type sits above the low four bits: type 3 with number 2 gives 0x32, or 50. Numbers from
    // 0 to 15 stay clear of the type bits.
    return ((type * 16) & 0xFF0) | (d.sourceNo & 0xFF);
}

bool InputInfo::IsEffictiveInput() const
{
    // Type 15 with number 14 gives 254 and passes; number 15 gives 255 and fails.
    if (getSourceCode() > 254)
        return false;
    return d.externalGroupNo != -1;
}

bool InputInfo::bIsASignal()
{
    // Needs a selected device, as its data is read right away. The first member stands for the
    // whole group.
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    const QList<DeviceBaseInfo> members = registry->getCurSelDevice()->getDeviceData().values();
    if (members.isEmpty())
        return true;
    DeviceBaseInfo first = members.first();
    const int t = d.sourceType;
    const int n = d.groupNo;
    if (registry->isDeviceW2370(first))
        return n == 0;
    if (registry->isDeviceWF32L(first))
        return n == 0 || t == INPUT_DVI_MOSAIC;
    if (registry->isDeviceW3570(first) || registry->isDeviceW2370m(first))
        return t == INPUT_DP12 || t == INPUT_HDMI20;
    if (registry->isDeviceWF900(first) || registry->isDeviceWF500(first) || registry->isDeviceWF300(first)
        || registry->isDeviceBQF500(first) || registry->isDeviceBQF300(first))
        return t == INPUT_DVI_MOSAIC;
    // Devices that matched no model check above get this general rule.
    return n == 0 || t == INPUT_HDMI14 || t == INPUT_DP || t == INPUT_DP12;
}

void InputInfo::serialize(QObject *parent)
{
    setParent(parent);
}

void InputInfo::deserialize(QObject *)
{
}

} // namespace StateModel
