/*
 * Turns records into maps of their readable properties and back, and moves those maps to and from
 * JSON text and files. Loading parses and checks the document, picks the map under the root name
 * and hands it to the record's deserialize; saving takes the same path backwards from serialize.
 * The serializer's m_attribute flags go along with the call, and deserialize stores them in the
 * record.
 */
#include "serializable.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSaveFile>

namespace Bx {
namespace Serialize {

Serializable::Serializable(Serializable *parent) : m_parent(parent)
{
    if (parent)
        m_attribute = parent->m_attribute;
}

Serializable::Serializable(const Serializable &other, Serializable *parent)
    : m_parent(parent), m_attribute(other.m_attribute)
{
}

// m_parent is left alone: an assigned record takes over the other's flags but keeps its own place
// in its tree.
Serializable &Serializable::operator=(const Serializable &other)
{
    m_attribute = other.m_attribute;
    return *this;
}

Serializable::~Serializable() = default;

QVariantMap Serializable::serializeInternal(Attribute) const
{
    QVariantMap map;
    const QMetaObject *mo = metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (p.isReadable())
            map.insert(QString::fromLatin1(p.name()), p.readOnGadget(this));
    }
    return map;
}

void Serializable::deserializeInternal(const QVariantMap &map, Attribute)
{
    const QMetaObject *mo = metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const auto it = map.constFind(QString::fromLatin1(p.name()));
        // A property missing from the map keeps its present value, so loading merges into the
        // record rather than resetting it.
        if (it == map.constEnd() || !p.isWritable())
            continue;
        // A copy, because convert changes the variant in place. For an int field the text "12" is
        // written as 12, while "abc" fails in convert and the field stays as it was.
        QVariant v = *it;
        if (p.userType() == QMetaType::QVariant) {
            // Embedded records and lists unpack the value themselves.
            p.writeOnGadget(this, v);
            continue;
        }
        // Values of another JSON type than the field's are left at the field's value.
        if (v.isValid() && !v.isNull() && v.canConvert(p.userType()) && v.convert(p.userType()))
            p.writeOnGadget(this, v);
    }
}

QVariantMap Serializable::serialize(Attribute attribute) const
{
    return serializeInternal(attribute);
}

void Serializable::deserialize(const QVariantMap &map, Attribute attribute)
{
    // Must be stored before the fields are read, since deserializeMemberV passes attribute() on to
    // the elements it fills.
    m_attribute = attribute;
    deserializeInternal(map, attribute);
}

QVariant Serializable::packListByAttribute(const QList<QVariant> &elements, const char *) const
{
    return QVariant(elements);
}

QList<QVariant> Serializable::unpackListByAttribute(const QVariant &packed, const char *) const
{
    return packed.type() == QVariant::List ? packed.toList() : QList<QVariant>();
}

QVariant Serializable::packObjByAttribute(const QVariantMap &map) const
{
    return QVariant(map);
}

QVariantMap Serializable::unpackObjByAttribute(const QVariant &packed) const
{
    // Any other type gives an empty map, for which the base deserializeInternal changes no
    // property.
    return packed.type() == QVariant::Map ? packed.toMap() : QVariantMap();
}

bool JsonSerializer::load(const QByteArray &json, Serializable *target, const QString &rootName)
{
    // Whenever this returns false the target has not been touched, because deserialize is the last
    // step.
    if (!target || json.size() > MaxDocumentBytes)
        return false;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qDebug() << "JsonSerializer: not a JSON object:" << error.errorString();
        return false;
    }
    QVariantMap map = doc.object().toVariantMap();
    if (!rootName.isEmpty()) {
        const QVariant inner = map.value(rootName);
        if (inner.type() != QVariant::Map)
            return false;
        map = inner.toMap();
    }
    target->deserialize(map, m_attribute);
    return true;
}

bool JsonSerializer::load(const QString &filePath, Serializable *target, const QString &rootName)
{
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxDocumentBytes)
        return false;
    return load(f.readAll(), target, rootName);
}

QByteArray JsonSerializer::toJson(const Serializable *source, const QString &rootName) const
{
    // The source must not be null here; save tests for that before it calls.
    QVariantMap map = source->serialize(m_attribute);
    if (!rootName.isEmpty())
        map = QVariantMap{{rootName, map}};
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Indented);
}

bool JsonSerializer::save(const QString &filePath, const Serializable *source, const QString &rootName)
{
    if (!source)
        return false;
    const QByteArray bytes = toJson(source, rootName);
    QSaveFile f(filePath);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

} // namespace Serialize
} // namespace Bx
