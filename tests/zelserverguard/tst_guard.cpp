// The companion guard keeps exactly its own copy of the companion running. The
// companion is a stand-in copied under a name unique to this test run, so nothing
// else on the machine can match it.
#include "pellserverguardthread.h"
#include "processutils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {

bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

class CompanionGuard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_name = QStringLiteral("cvstand%1x%2").arg(::getpid()).arg(++counter);
        ASSERT_TRUE(QDir().mkpath(ownFolder()));
        ASSERT_TRUE(QDir().mkpath(otherFolder()));
        for (const QString &path : {ownPath(), otherPath(), otherFolder() + "/" + m_name + "x"}) {
            ASSERT_TRUE(QFile::copy(STANDIN_PROGRAM, path));
            ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(STANDIN_PROGRAM)));
        }
    }

    void TearDown() override
    {
        for (qint64 pid : pids())
            m_utils.killProcess(pid);
        for (auto &process : m_processes)
            process->waitForFinished(5000);
    }

    QString ownFolder() const { return m_dir.path() + "/own"; }
    QString otherFolder() const { return m_dir.path() + "/other"; }
    QString ownPath() const { return ownFolder() + "/" + m_name; }
    QString otherPath() const { return otherFolder() + "/" + m_name; }

    QProcess *startCopy(const QString &path, const QStringList &arguments = {})
    {
        m_processes.push_back(std::make_unique<QProcess>());
        QProcess *process = m_processes.back().get();
        process->start(path, arguments);
        process->waitForStarted(5000);
        return process;
    }

    QList<qint64> pids() const
    {
        QList<qint64> found;
        m_utils.checkProcessRunning(m_name, found);
        return found;
    }

    QStringList paths() const
    {
        QStringList result;
        for (qint64 pid : pids())
            result << m_utils.getProcessFullPath(pid);
        return result;
    }

    QTemporaryDir m_dir;
    QString m_name;
    ProcessUtils m_utils;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace

TEST_F(CompanionGuard, LooksProcessesUpByTheExactExecutableName)
{
    QProcess *own = startCopy(ownPath());
    // A longer name that contains the name, started with the name as its argument.
    startCopy(otherFolder() + "/" + m_name + "x", {m_name});

    ASSERT_TRUE(waitUntil([&] { return !pids().isEmpty(); }));
    EXPECT_EQ(pids(), QList<qint64>{own->processId()});
    EXPECT_EQ(m_utils.getProcessFullPath(own->processId()), ownPath());

    EXPECT_TRUE(m_utils.killProcess(own->processId()));
    ASSERT_TRUE(own->waitForFinished(5000));
    EXPECT_EQ(own->exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(pids().isEmpty());
    EXPECT_TRUE(m_utils.getProcessFullPath(own->processId()).isEmpty());
    // Never a process group or "every process".
    EXPECT_FALSE(m_utils.killProcess(0));
    EXPECT_FALSE(m_utils.killProcess(-1));
}

struct CheckCase
{
    const char *name;
    bool ownRunning;
    bool otherRunning;
};

void PrintTo(const CheckCase &check, std::ostream *out)
{
    *out << check.name;
}

class CompanionCheck : public CompanionGuard, public ::testing::WithParamInterface<CheckCase>
{
};

TEST_P(CompanionCheck, KillsCopiesFromElsewhereAndKeepsOrStartsTheOwnOne)
{
    QProcess *own = GetParam().ownRunning ? startCopy(ownPath()) : nullptr;
    QProcess *other = GetParam().otherRunning ? startCopy(otherPath()) : nullptr;
    const int running = (own ? 1 : 0) + (other ? 1 : 0);
    ASSERT_TRUE(waitUntil([&] { return pids().size() == running; }));

    PellServerGuardThread guard(m_name, ownFolder());
    EXPECT_EQ(guard.expectedExecutable(), ownPath());
    guard.startPellCorvane();

    if (other) {
        ASSERT_TRUE(other->waitForFinished(5000));
        EXPECT_EQ(other->exitStatus(), QProcess::CrashExit);
    }
    ASSERT_TRUE(waitUntil([&] { return paths() == QStringList{ownPath()}; }));
    if (own) {
        EXPECT_EQ(pids(), QList<qint64>{own->processId()}); // kept, nothing new started
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CompanionCheck,
                         ::testing::Values(CheckCase{"OwnAndOther", true, true}, CheckCase{"None", false, false},
                                           CheckCase{"OtherOnly", false, true}),
                         [](const ::testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

TEST_F(CompanionGuard, StopDuringTheWaitEndsAtOnceAndKillsTheCompanion)
{
    QProcess *other = startCopy(otherPath());
    ASSERT_TRUE(waitUntil([&] { return pids().size() == 1; }));

    PellServerGuardThread guard(m_name, ownFolder());
    guard.startMonitor();
    ASSERT_TRUE(other->waitForFinished(5000));
    ASSERT_TRUE(waitUntil([&] { return paths() == QStringList{ownPath()}; }));

    // The guard now sits in its 10-second wait.
    QElapsedTimer stopping;
    stopping.start();
    guard.stopMonitor();
    EXPECT_LT(stopping.elapsed(), 5000);
    EXPECT_FALSE(guard.isRunning());
    EXPECT_TRUE(waitUntil([&] { return pids().isEmpty(); }, 5000));
}
