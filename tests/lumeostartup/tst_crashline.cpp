// A crash of the desktop program leaves its last line in the log: a child sets the log
// up and installs the crash handler as the start does, then crashes. Before, the crash
// callback did nothing and the log ended at the child's last message.
#include <crashlogline.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>

namespace {

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const QRegularExpression kCrashLine(
    QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[\\d+\\] \\[ERROR\\] \\[application\\] program crash !$"));

} // namespace

TEST(CrashLine, ACrashLeavesTheCrashLineAtTheEndOfTheLog)
{
    const struct
    {
        const char *kind;
        int signal;
    } rows[] = {{"segv", SIGSEGV}, {"abort", SIGABRT}, {"thread", SIGSEGV}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dir.path() + "/data");
        env.insert("HOME", dir.path());
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS")
                                       + ":allow_user_segv_handler=1:handle_segv=0:handle_sigbus=0"
                                         ":handle_sigfpe=0:handle_sigill=0:handle_abort=0");
        child.setProcessEnvironment(env);
        child.start(DESKTOP_CRASHER, {row.kind});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray err = child.readAllStandardError();
        const QByteArray out = child.readAllStandardOutput();
        ASSERT_TRUE(err.contains("installed\n") && !err.contains("not installed")) << err.toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(child.exitCode(), row.signal);

        // input: a crash | before: the log ended at "crasher ready" | now: the crash line follows it
        const QStringList log = fileLines(dir.path() + "/data/Orinfield/Lumeo/log/Lumeo.log");
        ASSERT_GE(log.size(), 2) << log.join('\n').toStdString();
        EXPECT_TRUE(log.at(log.size() - 2).endsWith(QStringLiteral("crasher ready"))) << log.join('\n').toStdString();
        EXPECT_TRUE(kCrashLine.match(log.last()).hasMatch()) << log.last().toStdString();
        // The console gets the line too, in its own form.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[\\d+\\] \\[ERROR\\] \\[application\\] program crash !\n"))
                        .match(QString::fromUtf8(out)).hasMatch())
            << out.toStdString();
    }
}

// Outside a crash: the line goes once, also when the file was rotated away; a released
// line writes nothing.
TEST(CrashLine, TheLineGoesOnceToTheFileUnderItsPath)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/app.log";
    ASSERT_TRUE(CrashDump::CrashLogLine::prepare(path, "ERROR", "application", "program crash !"));
    // Rotated: the prepared descriptor points at the old file, the path at a new one.
    ASSERT_TRUE(QFile::rename(path, dir.path() + "/app.1.log"));
    {
        QFile fresh(path);
        ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
        fresh.write("earlier\n");
    }
    CrashDump::CrashLogLine::writeAndClose();
    CrashDump::CrashLogLine::writeAndClose();
    QStringList lines = fileLines(path);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.first(), "earlier");
    EXPECT_TRUE(kCrashLine.match(lines.last()).hasMatch()) << lines.last().toStdString();
    EXPECT_TRUE(fileLines(dir.path() + "/app.1.log").isEmpty());

    ASSERT_TRUE(CrashDump::CrashLogLine::prepare(path, "ERROR", "application", "program crash !"));
    CrashDump::CrashLogLine::release();
    CrashDump::CrashLogLine::writeAndClose();
    EXPECT_EQ(fileLines(path).size(), 2);
}
