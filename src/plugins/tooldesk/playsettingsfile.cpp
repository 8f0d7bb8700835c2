/*
 * Saves a device's timed presets as one group of a shared ini file. store copies the present file
 * to a temporary one, replaces the device's group there through QSettings, and renames the result
 * over the target, so a failure before the rename leaves the old file as it was. The target comes
 * from path(), which is worked out on each call.
 */
#include "playsettingsfile.h"

#include <netparamter.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>

namespace Tooldesk {
namespace PlaySettingsFile {

namespace {
QString g_testPath;
}

QString pathIn(const QString &folder)
{
    return folder + (folder.endsWith(QLatin1Char('/')) ? QStringLiteral("playsettings.ini")
                                                         : QStringLiteral("/playsettings.ini"));
}

QString defaultPath()
{
    return pathIn(QCoreApplication::applicationDirPath());
}

void setPathForTests(const QString &p)
{
    g_testPath = p;
}

QString path()
{
    return g_testPath.isEmpty() ? defaultPath() : g_testPath;
}

QString groupName(const QString &deviceName)
{
    // Only the group separators are replaced (as percent-encoding writes them); the
    // settings class keeps every other character of the name itself.
    QString group = deviceName;
    group.replace(QLatin1Char('/'), QLatin1String("%2F"));
    group.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return group;
}

bool store(const QString &deviceName, const StateModel::TimeTableOfScenes &table)
{
    if (deviceName.trimmed().isEmpty()) {
        qWarning() << "playsettings: a device without name is not stored";
        return false;
    }
    const QString target = path();
    const QFileInfo info(target);
    // The temporary file sits in the target's own folder because rename cannot move a file between
    // file systems.
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/playsettings.XXXXXX.ini"));
    temp.setAutoRemove(true);
    if (!temp.open())
        return false;
    if (QFile::exists(target)) {
        QFile old(target);
        if (!old.open(QIODevice::ReadOnly) || temp.write(old.readAll()) < 0)
            return false;
    }
    // Closing flushes the copied bytes before QSettings opens the file by name; the file itself
    // stays on disk.
    temp.close();
    {
        QSettings settings(temp.fileName(), QSettings::IniFormat);
        const QString group = groupName(deviceName);
        // Without this a shorter table would leave old entries behind: going from five presets to
        // three would keep the keys of entries 4 and 5.
        settings.remove(group);
        QList<StateModel::PlayTimeOfScenes> list;
        table.getListPlayTimeOfScenes(list);
        settings.beginWriteArray(group);
        // Set before the first setArrayIndex, so it belongs to the group itself and not to an
        // entry. Entries are numbered from 1 in the file, so i = 0 is stored under "1".
        settings.setValue(QStringLiteral("enable"), table.getIsEnableTimeTable());
        for (int i = 0; i < list.size(); ++i) {
            settings.setArrayIndex(i);
            QDateTime when;
            list.at(i).getPlayTime(when);
            settings.setValue(QStringLiteral("presetNo"), list.at(i).getSceneNo());
            settings.setValue(QStringLiteral("persetTime"), when);
        }
        settings.endArray();
        // QSettings delays its writes, so the status tells of a failed write only after sync.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            qWarning() << "playsettings: write failed" << settings.status();
            return false;
        }
    }
    // rename(2) replaces the old file in one step.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    temp.setAutoRemove(false);
    return true;
}

} // namespace PlaySettingsFile
} // namespace Tooldesk
