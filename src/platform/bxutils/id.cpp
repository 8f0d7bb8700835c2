#include "id.h"

namespace Bx {
namespace Utils {

namespace {
const int g_idType = qRegisterMetaType<Id>("Bx::Utils::Id");
}

Id Id::fromString(const QString &name)
{
    Id id;
    id.m_name = name.toUtf8();
    return id;
}

Id Id::fromSetting(const QVariant &variant)
{
    (void)g_idType;
    return fromString(variant.toString());
}

} // namespace Utils
} // namespace Bx
