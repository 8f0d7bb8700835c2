#include "fileutils.h"

#include <QFile>

namespace Bx {
namespace Utils {

FileName FileName::fromString(const QString &path)
{
    FileName name;
    name.m_path = path;
    return name;
}

QString FileName::fileName(int pathComponents) const
{
    QString path = m_path;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    int cut = path.size();
    for (int i = 0; i <= pathComponents; ++i) {
        cut = path.lastIndexOf(QLatin1Char('/'), cut - 1);
        if (cut < 0)
            return path;
    }
    return path.mid(cut + 1);
}

QByteArray FileReader::fetchQrc(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace Utils
} // namespace Bx
