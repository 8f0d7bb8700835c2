/*
 * Finds the theme files, tells which theme is stored and loads a theme by its id. Each call of
 * availableThemes() scans the folders again, and lumeoTheme() searches that list. startTheme()
 * tries several ids through lumeoTheme() until one loads.
 */
#include "themeentry.h"

#include "iconfigure.h"

#include <theme.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace Core {

ThemeEntry::ThemeEntry(Bx::Utils::Id id, const QString &filePath) : m_id(id), m_filePath(filePath) {}

QString ThemeEntry::displayName() const
{
    // The file is opened at the first request for the name, and the name is then kept. An entry
    // without a path has an empty name.
    if (m_displayName.isEmpty() && !m_filePath.isEmpty()) {
        QSettings file(m_filePath, QSettings::IniFormat);
        m_displayName = file.value(QStringLiteral("ThemeName"), QCoreApplication::translate("Core::ThemeEntry", "unnamed")).toString();
    }
    return m_displayName;
}

void addThemesFromPath(const QString &path, QList<ThemeEntry> *themes)
{
    // The id is the file name without its last suffix: "my.blue.lumeoTheme" gives "my.blue".
    const QDir dir(path, QStringLiteral("*.lumeoTheme"), QDir::Name | QDir::IgnoreCase, QDir::Files);
    for (const QFileInfo &info : dir.entryInfoList())
        themes->append(ThemeEntry(Bx::Utils::Id::fromString(info.completeBaseName()), info.absoluteFilePath()));
}

QList<ThemeEntry> ThemeEntry::availableThemes()
{
    // Both folders are fixed at the first call, so the resource paths must be settled before it.
    static const QString installFolder = IConfigure::resourcePath() + QStringLiteral("/themes");
    static const QString userFolder = IConfigure::userResourcePath() + QStringLiteral("/themes");
    QList<ThemeEntry> themes;
    addThemesFromPath(installFolder, &themes);
    if (themes.isEmpty())
        qWarning() << "Warning: No themes found in installation: " << QDir::toNativeSeparators(installFolder);
    // Starts at 1 because an entry at 0 is in place already. It runs before the user's themes are
    // added, so a user theme with the default id is not moved to the front.
    for (int i = 1; i < themes.size(); ++i) {
        if (themes.at(i).id() == Bx::Utils::Id(Constants::DEFAULT_THEME)) {
            themes.move(i, 0);
            break;
        }
    }
    addThemesFromPath(userFolder, &themes);
    return themes;
}

Bx::Utils::Id ThemeEntry::themeSetting()
{
    QSettings *s = IConfigure::settings();
    const QVariant value = s ? s->value(QLatin1String(Constants::SETTINGS_THEME)) : QVariant();
    return value.isValid() ? Bx::Utils::Id::fromSetting(value) : Bx::Utils::Id(Constants::DEFAULT_THEME);
}

LUMEO::Utils::Theme *ThemeEntry::lumeoTheme(Bx::Utils::Id id)
{
    if (!id.isValid())
        return nullptr;
    // The first match wins. Installed themes are listed before the user's, so an installed theme
    // hides a user theme with the same id.
    for (const ThemeEntry &entry : availableThemes()) {
        if (entry.id() == id) {
            QSettings file(entry.filePath(), QSettings::IniFormat);
            auto *theme = new LUMEO::Utils::Theme(id.toString());
            theme->readSettings(file);
            return theme;
        }
    }
    return nullptr;
}

LUMEO::Utils::Theme *ThemeEntry::startTheme(Bx::Utils::Id asked)
{
    // A stored theme that no longer exists falls back to the default rather than to none.
    for (const Bx::Utils::Id &id : {asked, themeSetting(), Bx::Utils::Id(Constants::DEFAULT_THEME)}) {
        if (LUMEO::Utils::Theme *theme = lumeoTheme(id))
            return theme;
    }
    // Reached when not even the default loads, for example when the only file present is
    // "light.lumeoTheme".
    const QList<ThemeEntry> themes = availableThemes();
    return themes.isEmpty() ? nullptr : lumeoTheme(themes.first().id());
}

} // namespace Core
