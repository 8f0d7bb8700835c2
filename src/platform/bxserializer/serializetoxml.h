#pragma once

#include "bxserializer_global.h"
#include "objectfactory.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Bx {

// Writes a QObject tree as XML and rebuilds one from it. The syntax is written down in
// xmlsyntax.md beside this file.
class BXSERIALIZER_EXPORT SerializeToXML
{
public:
    // Inputs beyond these are refused before anything is built.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
    static constexpr int MaxDepth = 64;
    static constexpr int MaxElements = 1000000;

    SerializeToXML() = default;
    ~SerializeToXML() = default;

    // Writes `root` and its descendants to `path` through a temporary file that replaces
    // the old one only when complete. `excludedProperties` are left out of every element;
    // `compact` drops the indentation; `dynamicProperties` also writes each object's
    // dynamic properties. False (old file untouched) when the file cannot be written.
    bool saveXml(const QObject *root, const QString &path, const QStringList &excludedProperties, bool compact,
                 bool dynamicProperties);

    // Reads `path`: the root element's attributes go to `root`'s properties, every other
    // element becomes an object made by the factory under its name, named by it and
    // parented to the object of the enclosing element, in file order. Elements without a
    // creator are skipped with their subtree and logged. False, and `root` untouched, for
    // a missing, oversized or malformed file.
    bool loadXml(QObject *root, const QString &path, const Serializer::ObjectFactory &factory);

    // The same two steps on bytes in memory.
    QByteArray toXml(const QObject *root, const QStringList &excludedProperties, bool compact,
                     bool dynamicProperties) const;
    bool fromXml(QObject *root, const QByteArray &xml, const Serializer::ObjectFactory &factory);

    // The text of the last failure (empty after a success).
    QString errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace Bx
