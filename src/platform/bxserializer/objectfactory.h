#pragma once

#include "bxserializer_global.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace Bx {
namespace Serializer {

// Key (element name) -> creator of a new parentless object. Registering a key again
// replaces its creator, so double registration is harmless.
class BXSERIALIZER_EXPORT ObjectFactory
{
public:
    using Creator = std::function<QObject *()>;

    void registerCreator(const QString &key, Creator creator);
    template <typename T>
    void registerType(const QString &key)
    {
        registerCreator(key, [] { return static_cast<QObject *>(new T); });
    }

    bool contains(const QString &key) const;
    // A new object for `key`, or null when the key is unknown or its creator gives none.
    QObject *create(const QString &key) const;
    QStringList keys() const;

private:
    QHash<QString, Creator> m_creators;
};

} // namespace Serializer
} // namespace Bx
