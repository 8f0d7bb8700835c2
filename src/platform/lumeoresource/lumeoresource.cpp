#include "lumeoresource.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

bool initLumeoResource()
{
    return QDir(QStringLiteral(":/Resource")).exists();
}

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

QStringList catalogueNames(const QString &folder, const QString &language)
{
    QStringList names;
    if (language.isEmpty())
        return names;
    const QString suffix = QLatin1Char('_') + language + QStringLiteral(".qm");
    const QStringList files = QDir(folder).entryList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString name = file.chopped(suffix.size());
        // "Lumeo_zh_CN.qm" must not pass as a catalogue "Lumeo_zh" of language "CN".
        if (!name.isEmpty() && !name.contains(QLatin1Char('_')))
            names.append(name);
    }
    return names;
}

bool installQtTranslation(const QString &language)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language.isEmpty() || language == QLatin1String("en"))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

QStringList installLibraryTranslations(const QString &folder, const QString &language, const QStringList &skip)
{
    // Process-wide: the start and every later language switch share one set.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    for (const auto &translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    QStringList names;
    for (const QString &name : catalogueNames(folder, language)) {
        if (skip.contains(name))
            continue;
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QDir(folder).filePath(name + QLatin1Char('_') + language + QStringLiteral(".qm"))))
            continue;
        QCoreApplication::installTranslator(translator.get());
        installed.push_back(std::move(translator));
        names.append(name);
    }
    return names;
}

} // namespace LumeoResource
