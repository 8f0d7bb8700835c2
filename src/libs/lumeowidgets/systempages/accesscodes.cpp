#include "accesscodes.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

namespace {

struct Entry {
    const char *key;
    const char *shipped;
};

const Entry kEntries[] = {
    {"About", "tevqo"},
    {"UpgradeAdvancedType1", "jydpu"},
    {"UpgradeAdvancedType1Alt", "730914"},
    {"UpgradeAdvancedType0", "582036"},
    {"UpgradeReveal", "qarz"},
};

QMutex g_mutex;
QString g_file;

} // namespace

QString AccessCodes::shippedCode(Code which)
{
    return QString::fromLatin1(kEntries[which].shipped);
}

void AccessCodes::setSettingsFile(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    g_file = path;
}

QString AccessCodes::settingsFile()
{
    QMutexLocker lock(&g_mutex);
    if (!g_file.isEmpty())
        return g_file;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Orinfield/LumeoAccess.ini");
}

QString AccessCodes::code(Code which)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    const QString value =
        settings.value(QStringLiteral("AccessCodes/") + QLatin1String(kEntries[which].key)).toString().trimmed();
    return value.isEmpty() ? shippedCode(which) : value;
}
