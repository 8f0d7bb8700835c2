/*
 * Keeps two kinds of device groups in maps keyed by device: one holds the devices themselves under
 * a shared name, the other pairs a device with an input and carries a signal group number. Both
 * are saved by building a tree of named child objects and loaded by searching a tree for those
 * names, so the names must match on both sides. Group numbers come from one table of counts for
 * the whole process. Copies of a combined input share one handle, and a number is free again when
 * its last holder is gone.
 */
#include "combinedevicedata.h"

#include "internal/objecttree.h"

#include <QDebug>

namespace StateModel {

DeviceDataInfo::DeviceDataInfo()
    : StateModelInterface(1)
{
}

DeviceDataInfo::DeviceDataInfo(const DeviceBaseInfo &device)
    : StateModelInterface(1)
{
    // Key and value start as the same device, but setSplicetatus changes the values alone, so the
    // keys and their order stay as they were.
    m_members.insert(device, device);
}

// A copy starts with no selected member; an assignment leaves the target's own.
DeviceDataInfo::DeviceDataInfo(const DeviceDataInfo &other)
    : StateModelInterface(1)
    , m_members(other.m_members)
    , m_combineName(other.m_combineName)
    , m_splice(other.m_splice)
{
}

DeviceDataInfo &DeviceDataInfo::operator=(const DeviceDataInfo &other)
{
    assignKeepingSelection(other);
    return *this;
}

void DeviceDataInfo::assignKeepingSelection(const DeviceDataInfo &other)
{
    if (this == &other)
        return;
    m_members = other.m_members;
    m_combineName = other.m_combineName;
    m_splice = other.m_splice;
}

void DeviceDataInfo::addDevice(DeviceBaseInfo device)
{
    // A device already present stays untouched, unlike in addCombineSignalData, which replaces it.
    if (!m_members.contains(device))
        m_members.insert(device, device);
}

void DeviceDataInfo::deleteDevice(DeviceBaseInfo device)
{
    QWriteLocker locker(&m_lock);
    m_members.remove(device);
}

void DeviceDataInfo::setCombinDevName(QString name)
{
    QWriteLocker locker(&m_lock);
    m_combineName = name;
}

void DeviceDataInfo::setSplicetatus(bool on)
{
    m_splice = on;
    for (auto it = m_members.begin(); it != m_members.end(); ++it)
        it.value().setDeviceSpliceStatus(on);
}

bool DeviceDataInfo::equal(const DeviceDataInfo &other) const
{
    if (m_combineName != other.m_combineName || m_splice != other.m_splice
        || m_members.size() != other.m_members.size())
        return false;
    // Both maps are sorted by key and, after the check above, of equal size, so walking them side
    // by side compares matching entries and b cannot run past its end. Keys must be equal in the
    // map's own order, neither less than the other; values are compared by ==.
    auto a = m_members.cbegin();
    auto b = other.m_members.cbegin();
    for (; a != m_members.cend(); ++a, ++b) {
        if (!(a.value() == b.value()) || a.key() < b.key() || b.key() < a.key())
            return false;
    }
    return true;
}

bool DeviceDataInfo::operator<(const DeviceDataInfo &other) const
{
    return m_combineName < other.m_combineName || m_members.size() < other.m_members.size();
}

bool DeviceDataInfo::operator<=(const DeviceDataInfo &other) const
{
    return !(other.m_combineName < m_combineName && m_members.size() > other.m_members.size());
}

// Builds one DeviceControlData that holds, per member, a DeviceDataList with a DeviceInfo inside;
// two members give two lists. The map's values are written, not its keys.
void DeviceDataInfo::serialize(QObject *parent)
{
    setParent(parent);
    QObject *container = Internal::makeContainer(this, "DeviceControlData");
    for (const DeviceBaseInfo &member : qAsConst(m_members)) {
        QObject *list = Internal::makeContainer(container, "DeviceDataList");
        QObject *info = Internal::makeContainer(list, "DeviceInfo");
        (new DeviceBaseInfo(member))->serialize(info);
    }
}

void DeviceDataInfo::deserialize(QObject *source)
{
    QList<QObject *> containers;
    Internal::allDescendants(source, QStringLiteral("DeviceControlData"), containers);
    // Checked before the clear, so a source without the container leaves the members as they are.
    if (containers.isEmpty() || !containers.first())
        return;
    m_members.clear();
    QList<QObject *> lists;
    Internal::allDescendants(containers.first(), QStringLiteral("DeviceDataList"), lists);
    for (QObject *list : lists) {
        QList<QObject *> infos;
        Internal::allDescendants(list, QStringLiteral("DeviceInfo"), infos);
        // The device is expected as the first child; an entry without one is skipped and the rest
        // still load.
        if (infos.isEmpty() || !infos.first() || infos.first()->children().isEmpty())
            continue;
        if (auto *device = qobject_cast<DeviceBaseInfo *>(infos.first()->children().first())) {
            // The device reads its own part of the tree before the insert, because the map stores
            // copies that a later read would not reach.
            device->deserialize(device);
            m_members.insert(*device, *device);
        }
    }
}

namespace Internal {

// Reference counts of the 320 signal group numbers: a number is in use while any
// holder reserves it.
static int g_signalgroupNoPool[320] = {};

// Number n is counted in slot n - 1, so 320 uses slot 319; 0, -1 and 321 are rejected.
static bool validNumber(int n)
{
    return n >= 1 && n <= 320;
}

// One reservation of a number, shared by the copies of one combined input.
class SignalGroupNumber
{
public:
    // Holds on construction and releases on destruction, so it has to stay behind a shared
    // pointer: a plain copy would release a number it never held.
    explicit SignalGroupNumber(int n)
        : m_number(n)
    {
        CombineSourceData::holdItemIndex(n);
    }
    ~SignalGroupNumber() { CombineSourceData::releaseSignalGroupNo(m_number); }
    int number() const { return m_number; }

private:
    int m_number;
};

} // namespace Internal

// A count rather than a flag lets several holders share a number: after two holds and one release
// it is still in use.
void CombineSourceData::holdItemIndex(int n)
{
    if (Internal::validNumber(n))
        ++Internal::g_signalgroupNoPool[n - 1];
}

void CombineSourceData::releaseSignalGroupNo(int n)
{
    // The second test keeps the count from going below zero when a number is released more often
    // than it was held.
    if (Internal::validNumber(n) && Internal::g_signalgroupNoPool[n - 1] > 0)
        --Internal::g_signalgroupNoPool[n - 1];
}

bool CombineSourceData::isSignalGroupNoUsed(int n)
{
    return Internal::validNumber(n) && Internal::g_signalgroupNoPool[n - 1] > 0;
}

// Returns the lowest free number already reserved, so the caller has to release it; with 1 and 3
// in use it gives 2. When all 320 are taken it returns -1 and reserves nothing.
int CombineSourceData::createSignalGroupNo()
{
    for (int n = 1; n <= 320; ++n) {
        if (Internal::g_signalgroupNoPool[n - 1] == 0) {
            holdItemIndex(n);
            return n;
        }
    }
    return -1;
}

CombineSourceData::CombineSourceData()
    : StateModelInterface(2)
{
    const int n = createSignalGroupNo();
    if (n > 0) {
        // The count goes from 0 to 1 in createSignalGroupNo, to 2 with the handle and back to 1
        // with the release, so the number is not free in between.
        m_number = QSharedPointer<Internal::SignalGroupNumber>::create(n);
        releaseSignalGroupNo(n); // the handle holds the reservation now
    }
}

// Shares the handle instead of taking a new number, so the table's count does not change.
CombineSourceData::CombineSourceData(const CombineSourceData &other)
    : StateModelInterface(other.getDataType())
    , m_members(other.m_members)
    , m_number(other.m_number)
    , m_name(other.m_name)
{
}

CombineSourceData &CombineSourceData::operator=(const CombineSourceData &other)
{
    if (this == &other)
        return *this;
    {
        QWriteLocker locker(&m_lock);
        m_members = other.m_members;
        // Replacing the handle frees the old number if no other copy holds it.
        m_number = other.m_number;
        m_name = other.m_name;
    }
    emit signal_SysMdl_Data_Changed();
    return *this;
}

CombineSourceData::~CombineSourceData() = default;

// Name and group number do not count here. With equal sizes, finding each key of one map in the
// other is enough.
bool CombineSourceData::equal(const CombineSourceData &other) const
{
    if (m_members.size() != other.m_members.size())
        return false;
    for (auto it = m_members.cbegin(); it != m_members.cend(); ++it) {
        auto found = other.m_members.constFind(it.key());
        if (found == other.m_members.cend() || !(found.value() == it.value()))
            return false;
    }
    return true;
}

bool CombineSourceData::setCombineSignalData(QMap<DeviceBaseInfo, InputInfo> members)
{
    QWriteLocker locker(&m_lock);
    m_members = members;
    return true;
}

void CombineSourceData::addCombineSignalData(DeviceBaseInfo device, InputInfo input)
{
    // QMap::insert on an existing key replaces the value but keeps the old key object; removing
    // first stores the new device as well.
    m_members.remove(device);
    m_members.insert(device, input);
}

void CombineSourceData::deleteCombineSignalData(DeviceBaseInfo device)
{
    QWriteLocker locker(&m_lock);
    m_members.remove(device);
}

// The pointer leads into the map, so it is valid only until that entry is removed or the map is
// replaced. Null means the device is not a member.
InputInfo *CombineSourceData::getItemCombineSignalData(DeviceBaseInfo device)
{
    auto it = m_members.find(device);
    return it == m_members.end() ? nullptr : &it.value();
}

// Matches by equal value, not by address: of two equal inputs, the device that sorts first is
// returned. Null or no match gives a default device.
DeviceBaseInfo CombineSourceData::getItemCombineDeviceBaseInfo(InputInfo *input) const
{
    if (input) {
        for (auto it = m_members.cbegin(); it != m_members.cend(); ++it) {
            if (it.value() == *input)
                return it.key();
        }
    }
    return DeviceBaseInfo();
}

int CombineSourceData::setInputName(QString name)
{
    {
        // The inner block unlocks before the signal, so that a directly connected slot can call
        // getInputName, which takes the same lock.
        QWriteLocker locker(&m_lock);
        m_name = name;
    }
    emit signal_SysMdl_Data_Changed();
    return 0;
}

QString CombineSourceData::getInputName()
{
    QReadLocker locker(&m_lock);
    return m_name;
}

int CombineSourceData::getSignalGroupNo() const
{
    return m_number ? m_number->number() : -1;
}

// Changes this object only: if it shares 5 with a copy and is set to 7, the copy keeps 5 reserved.
// A number in use elsewhere is accepted and its count goes up; one out of range drops the
// reservation, so getSignalGroupNo returns -1.
void CombineSourceData::setSignalGroupNo(int n)
{
    if (getSignalGroupNo() == n)
        return;
    if (Internal::validNumber(n))
        m_number = QSharedPointer<Internal::SignalGroupNumber>::create(n);
    else
        m_number.reset();
}

void CombineSourceData::serialize(QObject *parent)
{
    setParent(parent);
    QObject *list = Internal::makeContainer(this, "CombineSignalInputList");
    for (auto it = m_members.cbegin(); it != m_members.cend(); ++it) {
        // Device and input go under the same entry, which lets deserialize pair them again.
        QObject *entry = Internal::makeContainer(list, "CombineSignalInput");
        (new DeviceBaseInfo(it.key()))->serialize(entry);
        (new InputInfo(it.value()))->serialize(entry);
    }
}

void CombineSourceData::deserialize(QObject *source)
{
    // Cleared before the search, so a source without the list leaves the map empty.
    m_members.clear();
    if (!Internal::firstDescendant(source, QStringLiteral("CombineSignalInputList")))
        return;
    QList<QObject *> entries;
    Internal::allDescendants(source, QStringLiteral("CombineSignalInput"), entries);
    for (QObject *entry : entries) {
        auto *device = qobject_cast<DeviceBaseInfo *>(
            Internal::firstDescendant(entry, QStringLiteral("StateModel::DeviceBaseInfo")));
        auto *input =
            qobject_cast<InputInfo *>(Internal::firstDescendant(entry, QStringLiteral("StateModel::InputInfo")));
        if (!device || !input)
            continue;
        device->deserialize(device);
        input->deserialize(input);
        m_members.insert(*device, *input);
    }
}

} // namespace StateModel
