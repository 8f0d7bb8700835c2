#pragma once

#include "bxserializer_global.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

namespace Bx {
namespace Serialize {

// Flags that say how records become JSON values. PlainJson (32): a record is a plain
// JSON object of its properties, a list of records a plain JSON array of such objects.
using Attribute = int;
constexpr Attribute PlainJson = 32;

// Base of records that are written by their meta-object properties (Q_GADGET classes
// return their staticMetaObject). Embedded records and lists are handled in the
// record's serializeInternal / deserializeInternal with the pack helpers below.
class BXSERIALIZER_EXPORT Serializable
{
public:
    explicit Serializable(Serializable *parent = nullptr);
    Serializable(const Serializable &other, Serializable *parent = nullptr);
    Serializable &operator=(const Serializable &other);
    virtual const QMetaObject *metaObject() const = 0;
    virtual ~Serializable();
    virtual Serializable *clone() const = 0;
    virtual QVariantMap serializeInternal(Attribute attribute) const;
    virtual void deserializeInternal(const QVariantMap &map, Attribute attribute);

    QVariantMap serialize(Attribute attribute) const;
    void deserialize(const QVariantMap &map, Attribute attribute);
    Attribute attribute() const { return m_attribute; }
    Serializable *parent() const { return m_parent; }

    QVariant packListByAttribute(const QList<QVariant> &elements, const char *className) const;
    QList<QVariant> unpackListByAttribute(const QVariant &packed, const char *className) const;
    QVariant packObjByAttribute(const QVariantMap &map) const;
    QVariantMap unpackObjByAttribute(const QVariant &packed) const;

    // A vector of records E (Serializable Q_GADGETs) as one property value, packed in
    // this record's attribute flags under E's class name.
    template<typename E>
    QVariant serializeMemberV(const QVector<E> &elements) const
    {
        QList<QVariant> list;
        for (const E &e : elements)
            list << e.serialize(attribute());
        return packListByAttribute(list, E::staticMetaObject.className());
    }

    // Elements below the new length are reused, surplus ones dropped, missing ones
    // appended; a list longer than MaxMemberElements is cut.
    template<typename E>
    void deserializeMemberV(QVector<E> &elements, const QVariant &packed)
    {
        QList<QVariant> list = unpackListByAttribute(packed, E::staticMetaObject.className());
        if (list.size() > MaxMemberElements)
            list = list.mid(0, MaxMemberElements);
        elements.resize(list.size());
        for (int i = 0; i < list.size(); ++i)
            elements[i].deserialize(unpackObjByAttribute(list.at(i)), attribute());
    }

    static constexpr int MaxMemberElements = 100000;

protected:
    Serializable *m_parent = nullptr;
    Attribute m_attribute = PlainJson;
};

class BXSERIALIZER_EXPORT AbstractSerializer
{
public:
    virtual ~AbstractSerializer() = default;
    void setAttribute(Attribute attribute) { m_attribute = attribute; }
    Attribute attribute() const { return m_attribute; }

    virtual bool load(const QByteArray &data, Serializable *target, const QString &rootName) = 0;
    virtual bool load(const QString &filePath, Serializable *target, const QString &rootName) = 0;
    virtual bool save(const QString &filePath, const Serializable *source, const QString &rootName) = 0;

protected:
    Attribute m_attribute = PlainJson;
};

// JSON documents of records. An empty root name means the document is the record's
// object itself; otherwise the record sits under that key.
class BXSERIALIZER_EXPORT JsonSerializer : public AbstractSerializer
{
public:
    static constexpr qint64 MaxDocumentBytes = 16 * 1024 * 1024;

    bool load(const QByteArray &json, Serializable *target, const QString &rootName) override;
    bool load(const QString &filePath, Serializable *target, const QString &rootName) override;
    // Written through a temporary file that replaces the old one only when complete.
    bool save(const QString &filePath, const Serializable *source, const QString &rootName) override;
    QByteArray toJson(const Serializable *source, const QString &rootName) const;
};

} // namespace Serialize
} // namespace Bx
