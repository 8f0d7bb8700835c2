#pragma once

#include "bxutils_global.h"

#include <QByteArray>
#include <QString>

namespace Bx {
namespace Utils {

class BXUTILS_EXPORT FileName
{
public:
    static FileName fromString(const QString &path);
    // The last path component (pathComponents only 0 is used).
    QString fileName(int pathComponents = 0) const;
    QString toString() const { return m_path; }

private:
    QString m_path;
};

class BXUTILS_EXPORT FileReader
{
public:
    // The bytes of a compiled resource (":/..."); empty when it is missing.
    static QByteArray fetchQrc(const QString &path);
};

} // namespace Utils
} // namespace Bx
