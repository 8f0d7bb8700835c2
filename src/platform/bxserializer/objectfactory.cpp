/*
 * Keeps a hash of creator functions by key and calls the matching one on demand; an empty creator
 * is dropped at registration, so create can call whatever it finds.
 */
#include "objectfactory.h"

namespace Bx {
namespace Serializer {

void ObjectFactory::registerCreator(const QString &key, Creator creator)
{
    if (creator)
        m_creators.insert(key, std::move(creator));
}

bool ObjectFactory::contains(const QString &key) const
{
    return m_creators.contains(key);
}

QObject *ObjectFactory::create(const QString &key) const
{
    const auto it = m_creators.constFind(key);
    return it == m_creators.constEnd() ? nullptr : (*it)();
}

QStringList ObjectFactory::keys() const
{
    return m_creators.keys();
}

} // namespace Serializer
} // namespace Bx
