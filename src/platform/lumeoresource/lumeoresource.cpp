#include "lumeoresource.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace LumeoResource {

QString readStyleResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

QString applicationStyleSheet()
{
    QDir folder(QString::fromLatin1(kStyleFolder));
    const QStringList names = folder.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
    QString sheet;
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            sheet += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return sheet;
}

void applyApplicationStyleSheet(QApplication *app)
{
    if (app)
        app->setStyleSheet(applicationStyleSheet());
}

} // namespace LumeoResource
