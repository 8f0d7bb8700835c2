// The shell's timed work: the preset playback table armed on a set clock, the wait for
// restarted devices to answer their model-id read, the sync after a preset import, and
// the theme chooser.
#include "statemodelfixture.h"

#include <iconfigure.h>
#include <mainwindow.h>
#include <shellcontrol.h>
#include <themechooser.h>

#include <devicecontroldata.h>
#include <edidata.h>
#include <netparamter.h>
#include <modalanswer.h>
#include <pluginmanager.h>
#include <qtwait.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using LumeoCore::Internal::MainWindow;
using StateModel::DeviceBaseInfo;
using namespace StateModelTest;

namespace {

// Records what the shell asks of the main controller; a test decides the answers.
class RecordingControl : public LumeoCore::ShellControl
{
public:
    bool read(const DeviceCommandMap &devices) override
    {
        // Recorded before the callback runs, so inside onRead the size of `reads` is the number of
        // the current read, counted from 1.
        reads.append(devices);
        if (onRead)
            onRead(devices);
        return true;
    }
    // Records nothing, so `refreshes` holds data refreshes alone.
    bool refreshDeviceProtocolVersion(QList<DeviceBaseInfo> &) override { return false; }
    bool refreshDeviceData(QList<DeviceBaseInfo> &devices) override
    {
        // Appends a copy of the list, so later changes by the caller do not alter what was
        // recorded.
        refreshes.append(devices);
        return true;
    }
    QList<DeviceCommandMap> reads;
    QList<QList<DeviceBaseInfo>> refreshes;
    // Left empty, it plays silent devices: the read is recorded and nothing comes back.
    std::function<void(const DeviceCommandMap &)> onRead;
};

// Plays a device's reply by emitting the result model's signal after a delay. The lambda copies
// its values because it runs after this function has returned, and it needs a running event loop
// to fire.
void answer(const DeviceBaseInfo &device, int type, bool success, int delayMs)
{
    QTimer::singleShot(delayMs, [device, type, success] {
        StateModel::st_ResultData r;
        r.dataType = type;
        r.success = success;
        r.device = device;
        emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(success, {r});
    });
}

// Builds a capability whose preset-switch waits are given in milliseconds, while both
// factory-reset waits are fixed at 0. That leaves one kind of wait to tune and one that ends at
// once.
Capability withWaits(int model, int initialWait, int timeOut)
{
    return Capability{QStringLiteral("2.0"),
                      model,
                      QStringLiteral("WF7L"),
                      2,
                      {{QStringLiteral("SystemProperty"),
                        {{QStringLiteral("PresetSwitchInitialWaitTime"), QString::number(initialWait)},
                         {QStringLiteral("PresetSwitchTimeOut"), QString::number(timeOut)},
                         {QStringLiteral("FactoryResetInitialWaitTime"), QStringLiteral("0")},
                         {QStringLiteral("FactoryResetTimeOut"), QStringLiteral("0")}}}}};
}

class ShellTiming : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The signal names its argument type without the namespace, so the list is registered
        // under that spelling for Qt to handle it by name.
        qRegisterMetaType<QList<StateModel::ST_ResultData>>("QList<ST_ResultData>");
        // Default waits for the fixture; tests that need other times, or a device without them,
        // call resetModels again.
        resetModels({withWaits(0x6202, 300, 3000)});
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        // The shell now talks to the recording object, a member of this fixture, which is why
        // TearDown has to take the pointer back.
        LumeoCore::ShellControl::setInstance(&control);
        MainWindow::setPlaySettingsPath(m_dir.filePath("playsettings.ini"));
    }
    void TearDown() override
    {
        // The control, the settings path and the clock are static and outlive the fixture. Left
        // set, the first would point to a destroyed member and the second into a removed
        // directory.
        LumeoCore::ShellControl::setInstance(nullptr);
        MainWindow::setPlaySettingsPath(QString());
        MainWindow::setPlaybackClock({});
    }
    // Enters the device in the device book and in the control data, where the tests later look up
    // its time table. The returned copy serves as the key for that lookup.
    DeviceBaseInfo addDevice(const QString &port, const QString &name)
    {
        DeviceBaseInfo d = device(0x6202, port);
        d.setDeviceName(name);
        d.setIsOnlineState(true);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, StateModel::DeviceControlData());
        return d;
    }
    // The first device founds the group and the others join it, so the list must not be empty.
    // Tests that need no selection set a default DeviceDataInfo themselves.
    void select(const QList<DeviceBaseInfo> &devices)
    {
        StateModel::DeviceDataInfo group(devices.first());
        for (const DeviceBaseInfo &d : devices.mid(1))
            group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    }
    // The table the settings page stores for a device.
    void writeTable(const QString &name, bool enabled, const QList<QPair<int, QDateTime>> &entries)
    {
        QSettings file(MainWindow::playSettingsPath(), QSettings::IniFormat);
        // Drops the device's old entries first, so a shorter table keeps none of them. The enable
        // key lies in the same group and is therefore written afterwards.
        file.remove(name);
        file.setValue(name + "/enable", enabled);
        file.beginWriteArray(name);
        for (int i = 0; i < entries.size(); ++i) {
            file.setArrayIndex(i);
            file.setValue("presetNo", entries.at(i).first);
            file.setValue("persetTime", entries.at(i).second);
        }
        // Writes the array's size, which a reader needs to know the number of entries. The
        // QSettings destructor then brings the file to disk.
        file.endArray();
    }
    static void setClock(const QTime &time)
    {
        // The clock stands still at the given time until it is set again, so expected delays can
        // be exact.
        MainWindow::setPlaybackClock([time] { return time; });
    }
    static QDateTime today(int h, int m = 0) { return QDateTime(QDate::currentDate(), QTime(h, m)); }

    QTemporaryDir m_dir;
    RecordingControl control;
};

} // namespace

TEST_F(ShellTiming, ThePlaybackArmsTheNextPresetOfTheDayThenTheFirstOfTomorrow)
{
    const DeviceBaseInfo wall = addDevice("COM1", "Wall");
    select({wall});
    writeTable("Wall", true, {{8, today(8)}, {20, today(20)}});
    MainWindow window(nullptr, nullptr);
    QSignalSpy loads(&window, &MainWindow::signal_loadPreset);

    // At 12:00 the next entry is 20:00, 8 hours ahead. At 21:00 none is left today, so 08:00
    // tomorrow is armed: 3 hours to midnight plus 8. In the last row 07:59:59 counts without its
    // 999 ms, so a full second remains.
    const struct
    {
        QTime now;
        int preset;
        qint64 delayMs;
    } rows[] = {
        {QTime(12, 0), 20, 8 * 3600000LL},
        {QTime(21, 0), 8, 11 * 3600000LL},
        {QTime(8, 0, 0, 500), 20, 12 * 3600000LL}, // 08:00:00 has passed by half a second
        {QTime(7, 59, 59, 999), 8, 1000},                  // milliseconds dropped on both sides
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.now.toString("HH:mm:ss.zzz").toStdString());
        // Set before checkPlayScene, which works out the delay from this clock.
        setClock(row.now);
        window.checkPlayScene();
        ASSERT_NE(window.playSceneTimer(), nullptr);
        EXPECT_TRUE(window.playSceneTimer()->isActive());
        EXPECT_TRUE(window.playSceneTimer()->isSingleShot());
        EXPECT_EQ(window.playSceneTimer()->timerType(), Qt::PreciseTimer);
        EXPECT_EQ(window.playSceneNo(), row.preset);
        EXPECT_EQ(window.playSceneTimer()->interval(), row.delayMs);
    }

    // The 20:00 preset is due: it is loaded and the next morning's is armed.
    setClock(QTime(12, 0));
    // Arms the 20:00 preset again, because the last row left preset 8 armed.
    window.checkPlayScene();
    setClock(QTime(20, 0, 0, 10));
    // Called by hand in place of the timer, which would need 8 hours. It loads the armed preset,
    // 20, and then arms the next one. As the clock has just passed 20:00, that is 08:00, 12 hours
    // ahead with the 10 ms dropped.
    window.slot_loadPreset();
    ASSERT_EQ(loads.count(), 1);
    EXPECT_EQ(loads.at(0).at(0).toInt(), 20);
    EXPECT_EQ(window.playSceneNo(), 8);
    EXPECT_EQ(window.playSceneTimer()->interval(), 12 * 3600000LL);

    // The table is also what the device's control data holds now.
    StateModel::TimeTableOfScenes stored;
    // Checking the play scene also copies the table read from the file into the control data; it
    // comes back through the reference argument.
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(wall)->getTimeTableOfScenes(stored);
    QList<StateModel::PlayTimeOfScenes> entries;
    stored.getListPlayTimeOfScenes(entries);
    EXPECT_TRUE(stored.getIsEnableTimeTable());
    EXPECT_EQ(entries.size(), 2);
}

// The file groups devices by their plain names: a name with "#", "+", ":" or letters
// outside ASCII is found as written.
TEST_F(ShellTiming, ATableIsFoundUnderTheDevicesPlainName)
{
    const QString name = QStringLiteral("B\u00fchne #1+A:B");
    const DeviceBaseInfo wall = addDevice("COM1", name);
    select({wall});
    // The name is used as a settings group, so it must not contain a slash, which QSettings takes
    // as a separator between groups.
    writeTable(name, true, {{15, today(15)}});
    MainWindow window(nullptr, nullptr);
    setClock(QTime(13, 0));
    window.checkPlayScene();
    ASSERT_NE(window.playSceneTimer(), nullptr);
    EXPECT_EQ(window.playSceneNo(), 15);
    // From 13:00 to 15:00 are 2 hours, so the entry was found and its time read correctly.
    EXPECT_EQ(window.playSceneTimer()->interval(), 2 * 3600000LL);
}

TEST_F(ShellTiming, EntriesSavedOnOtherDaysCountByTheirTimeOfDay)
{
    const DeviceBaseInfo wall = addDevice("COM1", "Wall");
    select({wall});
    // As full date and time the first entry is the earlier one, and it also stands first in the
    // file. By time of day 14:00 comes before 15:00, so from 13:00 the delay is one hour.
    writeTable("Wall", true, {{15, today(15).addDays(-1)}, {14, today(14)}});
    MainWindow window(nullptr, nullptr);
    setClock(QTime(13, 0));
    window.checkPlayScene();
    ASSERT_NE(window.playSceneTimer(), nullptr);
    EXPECT_EQ(window.playSceneNo(), 14) << "14:00 comes first by the clock";
    EXPECT_EQ(window.playSceneTimer()->interval(), 3600000);
}

TEST_F(ShellTiming, ASwitchedOffTableOrNoSelectionArmsNothing)
{
    const DeviceBaseInfo wall = addDevice("COM1", "Wall");
    select({wall});
    // A table with scene 3 is put into the control data beforehand, so it can be seen later which
    // table ended up there.
    StateModel::TimeTableOfScenes kept;
    kept.setIsEnableTimeTable(true);
    kept.setListPlayTimeOfScenes({StateModel::PlayTimeOfScenes(3, today(9))});
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(wall)->setTimeTableOfScenes(kept);
    setClock(QTime(12, 0));
    MainWindow window(nullptr, nullptr);

    // An enabled table first, so a running timer exists for the switched-off table to stop.
    writeTable("Wall", true, {{20, today(20)}});
    window.checkPlayScene();
    ASSERT_TRUE(window.playSceneTimer() && window.playSceneTimer()->isActive());

    writeTable("Wall", false, {{20, today(20)}});
    window.checkPlayScene();
    EXPECT_FALSE(window.playSceneTimer()->isActive()) << "switched off: the armed timer stops";
    StateModel::TimeTableOfScenes stored;
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(wall)->getTimeTableOfScenes(stored);
    QList<StateModel::PlayTimeOfScenes> entries;
    stored.getListPlayTimeOfScenes(entries);
    ASSERT_EQ(entries.size(), 1) << "and the stored table is left as it was";
    // Scene 20 comes from the enabled table read earlier: that check replaced the seeded scene 3,
    // and the switched-off check did not empty the list.
    EXPECT_EQ(entries.at(0).getSceneNo(), 20);

    writeTable("Wall", true, {{20, today(20)}});
    // Arms the timer once more, so that the next stop can be put down to the missing selection.
    window.checkPlayScene();
    ASSERT_TRUE(window.playSceneTimer()->isActive());
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    // Goes through the static facade instead of the window's own method, and has to reach the
    // window's timer.
    IConfigure::refreshPlaySceneTimer();
    EXPECT_FALSE(window.playSceneTimer()->isActive());

    // No file at all: off.
    QFile::remove(MainWindow::playSettingsPath());
    select({wall});
    // A device is selected again here, so the missing file is the reason why nothing is armed.
    window.checkPlayScene();
    EXPECT_FALSE(window.playSceneTimer()->isActive());
}

TEST_F(ShellTiming, APresetImportSyncsTheSelectedGroupAgain)
{
    const DeviceBaseInfo a = addDevice("COM1", "A");
    const DeviceBaseInfo b = addDevice("COM2", "B");
    // Registered but not selected: it makes a refresh of the group, with two devices,
    // distinguishable from one of all devices, with three.
    addDevice("COM3", "C");
    MainWindow window(nullptr, nullptr);
    StateModel::st_ResultData imported;
    imported.dataType = 65;
    imported.operationType = 1;
    imported.success = true;
    StateModel::st_ResultData version;
    version.dataType = 60;
    version.operationType = 1;
    // Both results travel in one list, so a single call has to serve the import and the version
    // result.
    const QList<StateModel::st_ResultData> list{imported, version};

    // Nothing selected: the list is not handled further (no full refresh either).
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    // The slot is called by name, so the argument types must be spelt as in its declaration, or Qt
    // finds no match and calls nothing. Within one thread the call is direct, so its effect can be
    // checked on the next line.
    QMetaObject::invokeMethod(&window, "slot_ResultModel_Changed", Q_ARG(bool, true),
                              Q_ARG(QList<StateModel::st_ResultData>, list));
    EXPECT_TRUE(control.refreshes.isEmpty());

    select({a, b});
    QMetaObject::invokeMethod(&window, "slot_ResultModel_Changed", Q_ARG(bool, true),
                              Q_ARG(QList<StateModel::st_ResultData>, list));
    ASSERT_EQ(control.refreshes.size(), 2) << "the group, then all devices for the version result";
    // The import refreshes exactly the selection, in its order; the version result then leads to
    // the refresh of all three devices.
    EXPECT_EQ(control.refreshes.at(0), (QList<DeviceBaseInfo>{a, b}));
    EXPECT_EQ(control.refreshes.at(1).size(), 3);
    // The recording control accepts the refresh but signals no end for it, so the sync stays open.
    EXPECT_FALSE(window.isSyncFinished());
}

TEST_F(ShellTiming, TheModelIdReadIsSentOnEveryStepUntilAModelIdComesBack)
{
    // Initial wait 300 ms, time-out 900 ms: reads at the steps ending 300, 450, ..., 900.
    resetModels({withWaits(0x6202, 300, 900)});
    const DeviceBaseInfo a = addDevice("COM1", "A");
    // A second device, so the cases can show that an answer from either one ends the wait for
    // both.
    const DeviceBaseInfo b = addDevice("COM2", "B");
    select({a, b});
    IConfigure configure(nullptr);
    auto result = [](const DeviceBaseInfo &d, int type, bool success) {
        StateModel::st_ResultData r;
        r.dataType = type;
        r.success = success;
        r.device = d;
        return r;
    };
    // What comes back after the read of the given number (from 1); nothing when empty.
    using Answers = std::function<QList<StateModel::st_ResultData>(int)>;
    struct Case
    {
        const char *name;
        Answers answers;
        int reads;
    };
    // Reads fall at 300, 450, 600, 750 and 900 ms, so 5 is the count when no success arrives. A
    // success after read n stops the wait at n reads. Within a list the first result of type 63
    // decides: a failure of A hides a success of B behind it.
    const Case cases[] = {
        {"silent devices: a read at every step up to the time-out", [](int) { return QList<StateModel::st_ResultData>(); },
         5},
        {"B answers the second read: no more reads",
         [&](int n) { return n == 2 ? QList<StateModel::st_ResultData>{result(b, 63, true)} : QList<StateModel::st_ResultData>(); },
         2},
        {"every answer failed: reads go on", [&](int) { return QList<StateModel::st_ResultData>{result(a, 63, false)}; }, 5},
        {"failed, then answered at the third read",
         [&](int n) { return QList<StateModel::st_ResultData>{result(a, 63, n == 3)}; }, 3},
        {"the first model-id result decides, a later one in the list is passed over",
         [&](int) { return QList<StateModel::st_ResultData>{result(a, 63, false), result(b, 63, true)}; }, 5},
        {"results of other data types are skipped",
         [&](int) { return QList<StateModel::st_ResultData>{result(a, 60, true), result(b, 63, true)}; }, 1},
        {"a success of another data type ends nothing",
         [&](int) { return QList<StateModel::st_ResultData>{result(a, 60, true)}; }, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        control.reads.clear();
        // Holds the current case by reference, so it is replaced for each case, and once more
        // after the loop before another read is made.
        control.onRead = [&](const LumeoCore::ShellControl::DeviceCommandMap &) {
            const QList<StateModel::st_ResultData> list = c.answers(control.reads.size());
            if (!list.isEmpty()) {
                // The answer comes 10 ms after the read, well before the next step 150 ms later.
                // The list is copied because the timer fires when this callback has already
                // returned.
                QTimer::singleShot(10, [list] {
                    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, list);
                });
            }
        };
        // The wait took place: true whether or not a model id came back.
        EXPECT_TRUE(configure.startReadModleId(IConfigure::WAIT_PRESET_SWITCH));
        ASSERT_EQ(control.reads.size(), c.reads);
        for (const auto &map : qAsConst(control.reads)) {
            EXPECT_EQ(map.keys(), (QList<DeviceBaseInfo>{a, b}));
            // Iterating a Qt map by range yields its values, here the commands. Their number 63 is
            // also the data type of the results that can end the wait.
            for (const CommonType::ST_CmdType &key : map)
                EXPECT_EQ(int(key.masterCmd), 63);
        }
    }

    // A result after a wait has ended reaches nothing: the next wait reads again.
    control.reads.clear();
    control.onRead = [&](const LumeoCore::ShellControl::DeviceCommandMap &) { answer(a, 63, true, 10); };
    // Emitted while no wait is running. If this success were kept, the next wait would end without
    // a read; the count of 1 shows that it was not.
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, {result(a, 63, true)});
    EXPECT_TRUE(configure.startReadModleId(IConfigure::WAIT_PRESET_SWITCH));
    EXPECT_EQ(control.reads.size(), 1);
    // A success set beforehand ends the wait after the initial wait, without a read; the
    // end of the wait clears it.
    control.reads.clear();
    // The flag is examined after the initial wait and before the first read, so this wait sends
    // none. The second call makes one read again, which shows that the flag was cleared.
    configure.setReadModleIdIsSuccess(true);
    EXPECT_TRUE(configure.startReadModleId(IConfigure::WAIT_PRESET_SWITCH));
    EXPECT_TRUE(control.reads.isEmpty());
    EXPECT_TRUE(configure.startReadModleId(IConfigure::WAIT_PRESET_SWITCH));
    EXPECT_EQ(control.reads.size(), 1);
}

TEST_F(ShellTiming, TheModelIdWaitRefusesWhatItCannotWaitFor)
{
    IConfigure configure(nullptr);
    // Nothing selected.
    EXPECT_FALSE(configure.startReadModleId(IConfigure::WAIT_PRESET_SWITCH));
    // A device without the capability's system entry.
    resetModels({Capability{QStringLiteral("2.0"), 0x6202, QStringLiteral("WF7L"), 2, {}}});
    // The device is known and selected, but its capability gives no wait times, so the call
    // returns false instead of waiting with made-up ones.
    const DeviceBaseInfo a = addDevice("COM1", "A");
    select({a});
    EXPECT_FALSE(configure.startReadModleId(IConfigure::WAIT_PRESET_SWITCH));
    EXPECT_TRUE(control.reads.isEmpty());

    // A time-out of 0 with no initial wait: one step, no read, and the wait took place.
    resetModels({withWaits(0x6202, 300, 3000)});
    // The models were reset for the new capability, so the device is entered in the book again
    // before it is selected.
    StateModel::DeviceBookModel::getInstance()->addDevice(a);
    select({a});
    QElapsedTimer clock;
    clock.start();
    // Uses the two factory-reset times, both 0, and not the 300 and 3000 of the preset switch.
    EXPECT_TRUE(configure.startReadModleId(IConfigure::WAIT_FACTORY_RESET));
    // The 10 ms of tolerance allow for a timer that fires slightly early.
    EXPECT_GE(clock.elapsed(), IConfigure::ModelIdStepMs - 10);
    EXPECT_TRUE(control.reads.isEmpty());
}

TEST_F(ShellTiming, TheThemeChooserStoresAnotherThemeForTheNextStart)
{
    const QString themes = QCoreApplication::applicationDirPath() + "/themes";
    // Exactly two themes are expected below, so files left in the directory have to go first.
    QDir(themes).removeRecursively();
    QDir().mkpath(themes);
    for (const auto &theme : {qMakePair(QString("blue"), QString("Blue")), qMakePair(QString("dark"), QString("Dark"))}) {
        QFile f(themes + "/" + theme.first + ".lumeoTheme");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ThemeName=" + theme.second.toUtf8() + "\n");
    }
    QSettings settings(m_dir.filePath("user.ini"), QSettings::IniFormat);
    Bx::ExtensionSystem::PluginManager manager;
    // Set before a chooser is built, since the chooser takes its current item from these settings.
    manager.setSettings(&settings);

    Core::ThemeChooser chooser;
    QComboBox *combo = chooser.comboBox();
    ASSERT_EQ(combo->count(), 2);
    // Dark leads the list although the blue file was written first, so index 0 is dark and index 1
    // is blue below.
    EXPECT_EQ(combo->itemText(0), "Dark");
    EXPECT_EQ(combo->itemText(1), "Blue");
    EXPECT_EQ(combo->currentIndex(), 0) << "nothing stored: dark";
    EXPECT_TRUE(chooser.currentThemeLabel()->text().startsWith("Current theme: "));

    {
        // The same theme again: nothing asked, nothing stored.
        chooser.apply();
        // The theme shown without a stored value is a default; applying it leaves the key absent
        // instead of writing it.
        EXPECT_FALSE(settings.contains("Core/lumeotheme"));
    }
    combo->setCurrentIndex(1);
    {
        // Prepared before apply(), which blocks in the message box until OK is clicked.
        LumeoTest::ModalAnswer told(LumeoTest::ModalAction::click("OK"));
        chooser.apply();
        ASSERT_TRUE(told.allAnswered());
        EXPECT_EQ(told.windowTitle(0), "Restart Required");
        EXPECT_TRUE(told.texts(0).contains("The theme change will take effect after a restart of Lumeo."));
    }
    // Stored is the id taken from the file name, not the displayed name "Blue".
    EXPECT_EQ(settings.value("Core/lumeotheme").toString(), "blue");
    // A new chooser, so the selected item has to come from the settings and not from the first
    // combo box.
    Core::ThemeChooser again;
    EXPECT_EQ(again.comboBox()->currentIndex(), 1) << "the stored theme is the current item";
    // The settings object is local to this test, so the manager is shut down while it still
    // exists.
    manager.shutdown();
    QDir(themes).removeRecursively();
}
