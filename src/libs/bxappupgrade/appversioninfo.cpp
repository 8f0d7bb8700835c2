#include "appversioninfo.h"

namespace AppUpgrade {

namespace {

// Answers are capped like the package description's file list.
constexpr int MaxEntries = 100000;

template<typename E>
QVariant packList(const Bx::Serialize::Serializable &owner, const QVector<E> &elements)
{
    QList<QVariant> list;
    for (const E &e : elements)
        list << e.serialize(owner.attribute());
    return owner.packListByAttribute(list, E::staticMetaObject.className());
}

// Elements below the new length are reused, surplus ones dropped, missing ones appended.
template<typename E>
void unpackList(const Bx::Serialize::Serializable &owner, QVector<E> &elements, const QVariant &packed)
{
    QList<QVariant> list = owner.unpackListByAttribute(packed, E::staticMetaObject.className());
    if (list.size() > MaxEntries)
        list = list.mid(0, MaxEntries);
    elements.resize(list.size());
    for (int i = 0; i < list.size(); ++i)
        elements[i].deserialize(owner.unpackObjByAttribute(list.at(i)), owner.attribute());
}

} // namespace

QVariant AppVerionInfo::getFiles() const { return packList(*this, Files); }
void AppVerionInfo::setFiles(const QVariant &packed) { unpackList(*this, Files, packed); }
QVariant AppVersionInfoData::getData() const { return packList(*this, Data); }
void AppVersionInfoData::setData(const QVariant &packed) { unpackList(*this, Data, packed); }
QVariant CheckMultipleAppVersionPackage::getData() const { return packList(*this, Data); }
void CheckMultipleAppVersionPackage::setData(const QVariant &packed) { unpackList(*this, Data, packed); }

} // namespace AppUpgrade
