#pragma once

#include "lumeocore_global.h"

#include <id.h>

#include <QList>
#include <QString>

namespace LUMEO {
namespace Utils {
class Theme;
}
} // namespace LUMEO

namespace Core {
namespace Constants {
inline const char SETTINGS_THEME[] = "Core/lumeotheme";
inline const char DEFAULT_THEME[] = "dark";
} // namespace Constants

class LUMEOCORE_EXPORT ThemeEntry
{
public:
    ThemeEntry() = default;
    ThemeEntry(Bx::Utils::Id id, const QString &filePath);

    Bx::Utils::Id id() const { return m_id; }
    QString filePath() const { return m_filePath; }
    QString displayName() const;

    // The installed themes ("dark" first), then the user's.
    static QList<ThemeEntry> availableThemes();
    static Bx::Utils::Id themeSetting();
    // Null for a null or unlisted id; the caller owns the result.
    static LUMEO::Utils::Theme *lumeoTheme(Bx::Utils::Id id);
    // The theme to start with: the asked one, the stored one, "dark", then the first
    // listed one. Null only when no theme is installed.
    static LUMEO::Utils::Theme *startTheme(Bx::Utils::Id asked);

private:
    Bx::Utils::Id m_id;
    QString m_filePath;
    mutable QString m_displayName;
};

LUMEOCORE_EXPORT void addThemesFromPath(const QString &path, QList<ThemeEntry> *themes);

} // namespace Core
