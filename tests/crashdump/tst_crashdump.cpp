// The crash layer as the server installs it: a child program crashes and leaves the
// dump and the seven-line text file; the dump folder under the per-user data folder.
#include "bxexceptionhandler.h"
#include "serverbundle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <csignal>

namespace {

// The child runs at UTC+05:30, so a crash time written in UTC (or with the offset
// applied the wrong way) shows.
constexpr const char *kChildTimeZone = "XYZ-05:30";
constexpr qint64 kChildOffsetSeconds = 5 * 3600 + 30 * 60;

QDateTime childNow()
{
    const QDateTime utc = QDateTime::currentDateTimeUtc().addSecs(kChildOffsetSeconds);
    return QDateTime(utc.date(), QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
}

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
}

struct Crasher
{
    QTemporaryDir dir;
    QProcess process;

    QString dataHome() const { return dir.path() + "/data"; }
    QString dumpDir() const { return dataHome() + "/Orinfield/ZelServer/dump"; }
    QString logFile() const { return dataHome() + "/Orinfield/ZelServerMaster/log/ZelServerMaster.log"; }

    bool run(const QString &kind, int delayMs)
    {
        const QString ini = dir.path() + "/zelserver.ini";
        QFile file(ini);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(serverbundle::testIni(15200, dir.path()));
        file.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dataHome());
        env.insert("HOME", dir.path());
        env.insert("TMPDIR", dir.path());
        env.insert("TZ", kChildTimeZone);
        // Under AddressSanitizer the child's faults are left to the crash layer.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS")
                                       + ":allow_user_segv_handler=1:handle_segv=0:handle_sigbus=0"
                                         ":handle_sigfpe=0:handle_sigill=0:handle_abort=0");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(CRASHER_PROGRAM, {ini, kind, QString::number(delayMs)});
        return process.waitForFinished(60000);
    }
};

struct CrashCase
{
    const char *kind;
    int signal;
};

void PrintTo(const CrashCase &crash, std::ostream *out)
{
    *out << crash.kind;
}

class CrashDumpFiles : public ::testing::TestWithParam<CrashCase>
{
};

} // namespace

TEST_P(CrashDumpFiles, CrashLeavesTheDumpAndTheSevenLineTextFile)
{
    Crasher crasher;
    const QDateTime before = childNow();
    ASSERT_TRUE(crasher.run(GetParam().kind, 1100));
    const QDateTime after = childNow();

    // Not handled: the crash went on to the system's handling, ending the process by its signal.
    EXPECT_EQ(crasher.process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(crasher.process.exitCode(), GetParam().signal);
    EXPECT_TRUE(crasher.process.readAllStandardOutput().contains("installed\n"));

    const QDir dumps(crasher.dumpDir());
    const QStringList dmp = dumps.entryList({"*.dmp"}, QDir::Files);
    const QStringList txt = dumps.entryList({"*.txt"}, QDir::Files);
    ASSERT_EQ(dmp.size(), 1);
    ASSERT_EQ(txt.size(), 1);
    const QString id = QFileInfo(dmp.first()).completeBaseName();
    EXPECT_EQ(txt.first(), id + ".txt");
    EXPECT_FALSE(QUuid(id).isNull()) << id.toStdString();

    const QStringList lines = fileLines(dumps.filePath(txt.first()));
    ASSERT_EQ(lines.size(), 8); // seven lines, each ending in a line feed
    EXPECT_EQ(lines[0], crasher.dumpDir() + "/" + id + ".dmp");
    EXPECT_EQ(lines[1], "Orinfield");
    EXPECT_EQ(lines[2], "crashdump_crasher");
    EXPECT_EQ(lines[3], ""); // no application version is set
    EXPECT_EQ(lines[4], QFileInfo(CRASHER_PROGRAM).canonicalFilePath());
    EXPECT_EQ(lines[7], "");

    const QRegularExpression startLine("^StartTime:(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)$");
    const QRegularExpression crashLine("^CurrentTime:(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)$");
    const auto startMatch = startLine.match(lines[5]);
    const auto crashMatch = crashLine.match(lines[6]);
    ASSERT_TRUE(startMatch.hasMatch()) << lines[5].toStdString();
    ASSERT_TRUE(crashMatch.hasMatch()) << lines[6].toStdString();
    const QDateTime started = QDateTime::fromString(startMatch.captured(1), "yyyy-MM-dd HH:mm:ss");
    const QDateTime crashed = QDateTime::fromString(crashMatch.captured(1), "yyyy-MM-dd HH:mm:ss");
    EXPECT_GE(started, before);
    EXPECT_LE(started, after);
    EXPECT_GE(crashed, started.addSecs(1)); // 1.1 s passed between installing and crashing
    EXPECT_LE(crashed, after);

    QFile dump(dumps.filePath(dmp.first()));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dump.readAll().startsWith("LUMEO-CRASH-DUMP 1\nsignal " + QByteArray::number(GetParam().signal) + "\n"));

    const QStringList log = fileLines(crasher.logFile());
    const int ready = log.indexOf(QRegularExpression(".*crasher ready.*"));
    ASSERT_GE(ready, 0);
    EXPECT_GT(log.indexOf("happend error !"), ready);
}

INSTANTIATE_TEST_SUITE_P(Table, CrashDumpFiles,
                         ::testing::Values(CrashCase{"segv", SIGSEGV}, CrashCase{"abort", SIGABRT},
                                           CrashCase{"fpe", SIGFPE}, CrashCase{"thread", SIGSEGV}),
                         [](const ::testing::TestParamInfo<CrashCase> &info) { return std::string(info.param.kind); });

// The text file names the application as it is called at the crash, not at the start.
TEST(CrashDump, TheTextFileNamesTheApplicationAsItIsCalledAtTheCrash)
{
    Crasher crasher;
    ASSERT_TRUE(crasher.run("renamed", 0));
    const QStringList txt = QDir(crasher.dumpDir()).entryList({"*.txt"}, QDir::Files);
    ASSERT_EQ(txt.size(), 1);
    const QStringList lines = fileLines(QDir(crasher.dumpDir()).filePath(txt.first()));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[2], "Renamed");
    EXPECT_EQ(lines[1], "Orinfield");
}

// Outside a crash: a second init on the same object fails; writeApplicationInfo writes
// the lines, then the start and the current time, and nothing without a usable path.
TEST(CrashDump, ASecondInitFailsAndTheInformationFileHasItsSevenLines)
{
    QTemporaryDir dir;
    {
        BxExceptionHandler handler(dir.path() + "/dump", QString(), false, "1.2.3", "Orinfield", nullptr);
        ASSERT_TRUE(handler.isInstalled());
        const QDateTime started = BxExceptionHandler::startTime();
        handler.init(dir.path() + "/dump", "1.2.3", QString(), false, "Orinfield", nullptr);
        EXPECT_TRUE(handler.isInstalled()); // the first installation stays
        EXPECT_GE(BxExceptionHandler::startTime(), started);
    }
    const QString path = dir.path() + "/info.txt";
    BxExceptionHandler::writeApplicationInfo(path, {"a.dmp", "Orinfield", "Lumeo", "3.2.0", "/x/Lumeo"});
    const QStringList lines = fileLines(path);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.mid(0, 5), QStringList({"a.dmp", "Orinfield", "Lumeo", "3.2.0", "/x/Lumeo"}));
    EXPECT_TRUE(lines[5].startsWith("StartTime:")) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].startsWith("CurrentTime:")) << lines[6].toStdString();
    BxExceptionHandler::writeApplicationInfo(QString(), {"x"});
    BxExceptionHandler::writeApplicationInfo(dir.path() + "/missing/info.txt", {"x"});
    EXPECT_FALSE(QFile::exists(dir.path() + "/missing/info.txt"));
}

TEST(CrashDump, DumpFolderThatCannotBeMadeLeavesNoHandler)
{
    Crasher crasher;
    // A plain file where the folder "ZelServer" would go: nothing can be made below it,
    // whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(crasher.dataHome() + "/Orinfield"));
    QFile blocker(crasher.dataHome() + "/Orinfield/ZelServer");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ASSERT_TRUE(crasher.run("segv", 0));
    const QByteArray output = crasher.process.readAllStandardOutput();
    EXPECT_TRUE(output.contains("BxExceptionHandler initialization failed!")) << output.toStdString();
    EXPECT_TRUE(output.contains("not installed\n"));
    EXPECT_EQ(crasher.process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(crasher.process.exitCode(), SIGSEGV);
    EXPECT_FALSE(fileLines(crasher.logFile()).contains("happend error !"));
}

TEST(CrashDump, DumpFolderSitsUnderThePerUserDataFolder)
{
    QTemporaryDir home;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    const QString expected = home.path() + "/Orinfield/ZelServer/dump";

    // Application name only: one folder is dropped; with an organisation too: two.
    for (const char *organisation : {"", "Acme"}) {
        QCoreApplication::setOrganizationName(organisation);
        EXPECT_EQ(BxExceptionHandler::getDumpDirDefault("ZelServer", "Orinfield"), expected) << organisation;
        EXPECT_TRUE(QFileInfo(expected).isDir());
        QDir(home.path() + "/Orinfield").removeRecursively();
    }
    QCoreApplication::setOrganizationName(QString());
    qputenv("XDG_DATA_HOME", previous);
}
