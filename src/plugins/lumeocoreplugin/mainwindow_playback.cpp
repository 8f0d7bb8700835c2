// Timed preset playback and the synchronisation of the selected devices.
#include "mainwindow.h"

#include "iconfigure.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <edidata.h>
#include <netparamter.h>

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace LumeoCore {
namespace Internal {

namespace {
// An empty path means the default place beside the program. Both values belong to the process, not
// to one window, so a change reaches each MainWindow at its next look at the table.
QString g_playSettingsPath;
MainWindow::Clock g_clock;

QTime now()
{
    return g_clock ? g_clock() : QTime::currentTime();
}

// Whole seconds of the time of day, milliseconds dropped.
int secondsOfDay(const QTime &time)
{
    // 08:30:15 gives 8 * 3600 + 30 * 60 + 15 = 30615.
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}
} // namespace

QString MainWindow::playSettingsPath()
{
    if (!g_playSettingsPath.isEmpty())
        return g_playSettingsPath;
    const QString dir = QCoreApplication::applicationDirPath();
    // The slash is added only where the directory lacks one, as a root directory does not: "/"
    // gives "/playsettings.ini" and not "//playsettings.ini".
    return dir + (dir.endsWith(QLatin1Char('/')) ? QStringLiteral("playsettings.ini") : QStringLiteral("/playsettings.ini"));
}

// An empty path brings the default back.
void MainWindow::setPlaySettingsPath(const QString &path)
{
    g_playSettingsPath = path;
}

// An empty clock brings the system time back, since now() tests it before the call.
void MainWindow::setPlaybackClock(Clock clock)
{
    g_clock = std::move(clock);
}

void MainWindow::checkPlayScene()
{
    // Stopped before the early returns, so that with no device selected, or with a table that is
    // switched off or empty, no preset of the former selection comes due.
    if (m_playSceneTimer)
        m_playSceneTimer->stop();
    const QList<StateModel::DeviceBaseInfo> devices =
        StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return;
    const StateModel::DeviceBaseInfo &first = devices.first();
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    // The settings page stores each device under its name, with "/" and "\" written as
    // "%2F" and "%5C" so that they cannot nest groups; read it back the same way.
    QString group = first.getDeviceName();
    group.replace(QLatin1Char('/'), QLatin1String("%2F"));
    group.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    QSettings file(playSettingsPath(), QSettings::IniFormat);
    // Read before beginReadArray, which puts its own prefix before the keys that follow.
    const bool enabled = file.value(group + QStringLiteral("/enable"), false).toBool();
    StateModel::TimeTableOfScenes table;
    table.setIsEnableTimeTable(enabled);
    QList<StateModel::PlayTimeOfScenes> entries;
    // The array is opened even when the switch is off, so that endArray below has its match.
    const int count = file.beginReadArray(group);
    if (enabled) {
        for (int i = 0; i < count; ++i) {
            file.setArrayIndex(i);
            StateModel::PlayTimeOfScenes entry;
            entry.setSceneNo(file.value(QStringLiteral("presetNo")).toInt());
            entry.setPlayTime(file.value(QStringLiteral("persetTime")).toDateTime());
            entries.append(entry);
        }
    }
    file.endArray();
    if (enabled) {
        table.setListPlayTimeOfScenes(entries);
        if (control)
            control->setTimeTableOfScenes(table);
    }
    openPlaySceneTimer(entries);
}

void MainWindow::openPlaySceneTimer(QList<StateModel::PlayTimeOfScenes> entries)
{
    // An empty list arms nothing, and the timer stopped in checkPlayScene stays stopped.
    if (entries.isEmpty())
        return;
    // Only the time of day counts: entries saved on other days keep their clock order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const StateModel::PlayTimeOfScenes &a, const StateModel::PlayTimeOfScenes &b) {
                         return a.playTime().time() < b.playTime().time();
                     });
    const QTime current = now();
    qint64 delayMs = -1;
    for (const StateModel::PlayTimeOfScenes &entry : qAsConst(entries)) {
        const QTime at = entry.playTime().time();
        if (at >= current) {
            m_playSceneNo = entry.getSceneNo();
            // Dropping the milliseconds of the current time makes the timer late by less than a
            // second rather than early: at 07:59:58.900 an entry for 08:00:00 gets 2000 ms and
            // fires near 08:00:00.900. The search that follows then passes that entry and takes
            // the next.
            delayMs = qint64(secondsOfDay(at) - secondsOfDay(current)) * 1000;
            break;
        }
    }
    if (delayMs < 0) {
        // Nothing left today: the first entry is due tomorrow.
        m_playSceneNo = entries.first().getSceneNo();
        // At 23:00:00 with a first entry at 07:00:00 this is (25200 - 82800) * 1000 + 86400000 =
        // 28800000 ms, eight hours. The largest result, one whole day, still fits an int.
        delayMs = qint64(secondsOfDay(entries.first().playTime().time()) - secondsOfDay(current)) * 1000 + 86400000;
    }
    delete m_playSceneTimer;
    m_playSceneTimer = new QTimer(this);
    m_playSceneTimer->setSingleShot(true);
    m_playSceneTimer->setTimerType(Qt::PreciseTimer);
    connect(m_playSceneTimer, &QTimer::timeout, this, &MainWindow::slot_loadPreset);
    m_playSceneTimer->start(int(delayMs));
}

void MainWindow::slot_loadPreset()
{
    // Sent before the next search, which overwrites m_playSceneNo with the preset that follows.
    emit signal_loadPreset(m_playSceneNo);
    checkPlayScene();
}

void MainWindow::syncCurrentDevData(QList<StateModel::DeviceBaseInfo> devices)
{
    IConfigure::showProcessDialog(tr("Sync data,Please waite..."), false);
    slot_syncDeviceData(devices);
}

void MainWindow::syncCurrentDevData()
{
    // Any device type other than zero leaves the devices unread.
    if (StateModel::DeviceBookModel::getInstance()->getDeviceType())
        return;
    slot_syncDeviceData(StateModel::DeviceBookModel::getInstance()->getAllDeviceBaseList());
}

} // namespace Internal
} // namespace LumeoCore
