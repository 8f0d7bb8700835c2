#pragma once

#include "bxutils_global.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace Bx {
namespace Utils {

// A value identifier made from text; the default is the null id.
class BXUTILS_EXPORT Id
{
public:
    Id() = default;
    Id(const char *name) : m_name(name) {}

    static Id fromString(const QString &name);
    static Id fromSetting(const QVariant &variant);

    QString toString() const { return QString::fromUtf8(m_name); }
    QVariant toSetting() const { return toString(); }
    bool isValid() const { return !m_name.isEmpty(); }
    QByteArray name() const { return m_name; }

    bool operator==(const Id &other) const { return m_name == other.m_name; }
    bool operator!=(const Id &other) const { return m_name != other.m_name; }
    bool operator<(const Id &other) const { return m_name < other.m_name; }

private:
    QByteArray m_name;
};

using Context = QList<Id>;

} // namespace Utils
} // namespace Bx

Q_DECLARE_METATYPE(Bx::Utils::Id)
