/*
 * Orders resolution texts by their numbers, and implements how the function descriptions of a
 * device are compared, filtered, copied and released. CmpByKeyInt sorts the tables inside
 * DeviceFunctionInputSource, whose setter removes keys that the ordering cannot read.
 * DeviceFunctionProtocolVersiondata holds the descriptions as raw pointers it owns: copying goes
 * through the virtual clone(), comparing through the virtual equals(), and replacing or clearing
 * deletes. A pointer fetched from it is therefore valid only until its entry is replaced or
 * cleared, or the container is destroyed.
 */
#include "inputsourcecombine.h"

#include <QDebug>
#include <QList>

namespace {

// "width*height": both parts as decimal integers, a part that is no number reading 0 (so
// an interlaced "1920*1080i" is 1920 by 0 and comes first within its width).
bool splitResolution(const QByteArray &text, int &width, int &height)
{
    const QList<QByteArray> parts = text.split('*');
    // Exactly one '*' is required: "1920" gives one part and "1920*1080*60" three, so both are
    // refused.
    if (parts.size() != 2)
        return false;
    width = parts.at(0).toInt();
    height = parts.at(1).toInt();
    return true;
}

} // namespace

bool CmpByKeyInt::operator()(const QByteArray &a, const QByteArray &b) const
{
    int aw = 0, ah = 0, bw = 0, bh = 0;
    // An unreadable text yields false in both directions, which a std::map takes as "same key";
    // such texts must stay out of the table.
    if (!splitResolution(a, aw, ah) || !splitResolution(b, bw, bh))
        return false;
    // Comparing numbers puts "720*576" before "1920*1080"; as plain text, '7' would sort after
    // '1'.
    if (aw != bw)
        return aw < bw;
    if (ah != bh)
        return ah < bh;
    // Equal as numbers ("1920*1080i" and "1920*540i" both read 1920 by 0): the texts
    // decide, so that one table never loses the other's rates.
    return a < b;
}

bool CmpByKeyInt::isWellFormed(const QByteArray &text)
{
    int w = 0, h = 0;
    return splitResolution(text, w, h);
}

namespace StateModel {

DeviceFunctionBase::~DeviceFunctionBase() = default;

bool DeviceFunctionBase::equals(const DeviceFunctionBase &other) const
{
    // DeviceFunctionCut adds no fields and uses this version as it is; the other descriptions call
    // it first and then compare their own fields.
    return m_tag == other.m_tag && m_version == other.m_version;
}

bool DeviceFunctionGlobalInfo::equals(const DeviceFunctionBase &other) const
{
    // The pointer form of dynamic_cast gives null for another class, so a different kind of
    // description is unequal rather than an error.
    const auto *o = dynamic_cast<const DeviceFunctionGlobalInfo *>(&other);
    return o && DeviceFunctionBase::equals(other) && m_InputEffectEn == o->m_InputEffectEn
           && m_InputEffectType == o->m_InputEffectType && m_InputEffectLimit == o->m_InputEffectLimit
           && m_InputEffectRemark == o->m_InputEffectRemark && m_PresetEffectEn == o->m_PresetEffectEn
           && m_PresetEffectType == o->m_PresetEffectType && m_PresetEffectLimit == o->m_PresetEffectLimit
           && m_PresetEffectRemark == o->m_PresetEffectRemark && m_TakeEffectEn == o->m_TakeEffectEn
           && m_TakeEffectType == o->m_TakeEffectType && m_TakeEffectLimit == o->m_TakeEffectLimit
           && m_TakeEffectRemark == o->m_TakeEffectRemark && m_PresetEffectSplice == o->m_PresetEffectSplice
           && m_PresetEffectSwitchPVW == o->m_PresetEffectSwitchPVW
           && m_PresetEffectSwitchPGM == o->m_PresetEffectSwitchPGM;
}

bool DeviceFunctionInputSource::equals(const DeviceFunctionBase &other) const
{
    const auto *o = dynamic_cast<const DeviceFunctionInputSource *>(&other);
    // The tables are compared key by key with ==, so the rate texts must also agree in order.
    return o && DeviceFunctionBase::equals(other) && m_table == o->m_table;
}

void DeviceFunctionInputSource::setMapResolutionRate(QMap<int, ResolutionTable> table)
{
    for (auto it = table.begin(); it != table.end(); ++it) {
        // The step is made inside the body because erase() invalidates the current iterator and
        // returns the next one. An input type whose entries all go keeps an empty table.
        for (auto entry = it->begin(); entry != it->end();) {
            if (CmpByKeyInt::isWellFormed(entry->first)) {
                ++entry;
            } else {
                qDebug() << "DeviceFunctionInputSource::setMapResolutionRate dropped resolution" << entry->first;
                entry = it->erase(entry);
            }
        }
    }
    m_table = table;
}

bool DeviceFunctionWindow::equals(const DeviceFunctionBase &other) const
{
    const auto *o = dynamic_cast<const DeviceFunctionWindow *>(&other);
    if (!o || !DeviceFunctionBase::equals(other))
        return false;
    // The bound must match the size of m_flags.
    for (int i = 0; i < 12; ++i) {
        if (m_flags[i] != o->m_flags[i])
            return false;
    }
    return m_WinNum == o->m_WinNum && m_SLNum == o->m_SLNum && m_SLMosaicEn == o->m_SLMosaicEn
           && m_DLNum == o->m_DLNum && m_DLMosaicEn == o->m_DLMosaicEn && m_4KNum == o->m_4KNum
           && m_4KMosaicEn == o->m_4KMosaicEn;
}

DeviceFunctionProtocolVersiondata::DeviceFunctionProtocolVersiondata()
    : StateModelInterface(64)
{
}

DeviceFunctionProtocolVersiondata::DeviceFunctionProtocolVersiondata(const DeviceFunctionProtocolVersiondata &other)
    : StateModelInterface(other.getDataType())
    , m_master(other.m_master)
{
    // Each copy needs its own descriptions, since both containers delete theirs; clone() keeps the
    // concrete class.
    for (auto it = other.m_functions.cbegin(); it != other.m_functions.cend(); ++it)
        m_functions.insert(it.key(), it.value()->clone());
}

DeviceFunctionProtocolVersiondata &DeviceFunctionProtocolVersiondata::operator=(
    const DeviceFunctionProtocolVersiondata &other)
{
    if (this == &other)
        return *this;
    // Frees the old descriptions first; without the self-check above, this would destroy the very
    // entries about to be cloned.
    clearFuntionProtocolVersionData();
    m_master = other.m_master;
    for (auto it = other.m_functions.cbegin(); it != other.m_functions.cend(); ++it)
        m_functions.insert(it.key(), it.value()->clone());
    return *this;
}

DeviceFunctionProtocolVersiondata::~DeviceFunctionProtocolVersiondata()
{
    clearFuntionProtocolVersionData();
}

void DeviceFunctionProtocolVersiondata::addFuntionProtocolVersionData(DeviceFunctionBase *function)
{
    if (!function)
        return;
    // Adding the pointer already stored under its code must not delete it, hence the comparison;
    // take() returns null for a free code, and deleting null does nothing.
    DeviceFunctionBase *old = m_functions.take(function->iTag());
    if (old != function)
        delete old;
    m_functions.insert(function->iTag(), function);
}

void DeviceFunctionProtocolVersiondata::setMapFuntionProtocolVersionData(QMap<int, DeviceFunctionBase *> map)
{
    for (auto it = m_functions.begin(); it != m_functions.end(); ++it) {
        // Pointers found in both maps survive, so a map obtained from
        // mapFuntionProtocolVersionData() can be edited and handed back.
        if (!map.values().contains(it.value()))
            delete it.value();
    }
    m_functions = map;
}

void DeviceFunctionProtocolVersiondata::clearFuntionProtocolVersionData()
{
    qDeleteAll(m_functions);
    m_functions.clear();
}

bool DeviceFunctionProtocolVersiondata::operator==(const DeviceFunctionProtocolVersiondata &o) const
{
    if (m_master != o.m_master || m_functions.size() != o.m_functions.size())
        return false;
    for (auto it = m_functions.cbegin(); it != m_functions.cend(); ++it) {
        // With equal sizes, finding every key of this map in the other one proves that both hold
        // the same codes.
        DeviceFunctionBase *other = o.m_functions.value(it.key(), nullptr);
        if (!other || !it.value()->equals(*other))
            return false;
    }
    return true;
}

} // namespace StateModel
