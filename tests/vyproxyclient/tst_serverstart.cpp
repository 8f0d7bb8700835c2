// Server start and version check with the stand-in server program in temporary bundles,
// inside the test's own PID namespace.
#include "relaytest.h"

#include "processtools.h"
#include "reservedport.h"

#include "logcapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTimer>

using namespace RelayTest;
using LumeoTest::FakeZelServer;

namespace {

// Builds a client that talks to loopback only and gives up on a call after one second. The start
// limit is left to the caller because the refusal cases want a short one (1500 ms) and the tests
// that expect a connection want a long one (10000 ms).
std::shared_ptr<ZelServerMessageProxy> newProxy(std::uint16_t serverPort, int startLimitMs)
{
    auto proxy = std::make_shared<ZelServerMessageProxy>();
    proxy->setServerPort(serverPort);
    proxy->setCallbackListenAddress("127.0.0.1");
    proxy->setCallTimeout(1000);
    proxy->setStartLimit(startLimitMs);
    proxy->initHandle();
    return proxy;
}

} // namespace

// Runs startServer() against a bundle that must be refused, once per table row, and compares the
// error code, the time taken and the version signal. The time window shows which step refused: an
// answer under 1500 ms cannot have sat through the launch pause or the start limit.
TEST(ServerStart, RefusesOldMissingAndSilentServersWithTheirCodes)
{
    // Processes are counted by name below, so a ZelServerMaster running elsewhere on the machine
    // would upset the result.
    RELAY_REQUIRE_ISOLATION();
    // Tells whether the test itself starts the bundle before the client looks for a server.
    enum class Setup { Running, NotRunning };
    struct Case
    {
        const char *name;
        QString version; // of the bundle; empty: no Info.plist
        Setup setup;
        bool missingPath;
        // The bundle's program is swapped for /bin/true, so a launch succeeds but leaves no
        // process to find.
        bool exitsAtOnce;
        int code;
        bool versionSignal;
        // The lower bound is inclusive and the upper one exclusive. For the server that never
        // listens, the lower bound equals the 1500 ms start limit given to newProxy().
        int minElapsedMs;
        int maxElapsedMs;
    };
    // A launch pauses 2 s before the first check; a missing bundle is never launched.
    const Case cases[] = {
        {"too old", QStringLiteral("4.1.42.0"), Setup::Running, false, false, 4006, true, 0, 1500},
        {"no version", QString(), Setup::Running, false, false, 4006, true, 0, 1500},
        {"missing bundle", QStringLiteral("4.1.43.0"), Setup::NotRunning, true, false, 4011, false, 0, 1500},
        {"never listening", QStringLiteral("4.1.43.0"), Setup::Running, false, false, 4008, false, 1500, 10000},
        {"started but never listed", QStringLiteral("4.1.43.0"), Setup::NotRunning, false, true, 4011, false,
         ZelServerMessageProxy::LaunchPauseMs, 10000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempBundle bundle(c.version);
        if (c.exitsAtOnce) {
            // QFile::copy() does not overwrite an existing file, so the old program has to go
            // first.
            QFile::remove(bundle.executable());
            ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), bundle.executable()));
        }
        // Stays 0 when the test starts nothing, which also skips the termination at the end of the
        // round.
        qint64 pid = 0;
        if (c.setup == Setup::Running) {
            pid = startAndWait(bundle.path());
            ASSERT_NE(pid, 0);
        }
        // Nothing in this test serves the port, so even a server with an accepted version cannot
        // become connected.
        const LumeoTest::ReservedPort silentPort;
        ASSERT_NE(silentPort.port(), 0);
        auto proxy = newProxy(silentPort.port(), 1500);
        // Filled by reference from the signal handler; the client is reset at the end of the
        // round, before this vector goes out of scope.
        std::vector<std::pair<QString, QString>> signalled;
        QObject::connect(proxy.get(), &IZelServerBaseProxy::signal_serverVersionCompareResult,
                         [&](QString running, QString minimum) { signalled.emplace_back(running, minimum); });
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(proxy->startServer(c.missingPath ? QStringLiteral("/nonexistent/ZelServerMaster.app") : bundle.path()));
        EXPECT_EQ(proxy->getErrorCode(), c.code);
        EXPECT_GE(clock.elapsed(), c.minElapsedMs);
        EXPECT_LT(clock.elapsed(), c.maxElapsedMs);
        EXPECT_FALSE(proxy->isConnectedServer());
        if (c.versionSignal) {
            // Must stop the test on a mismatch, because the next two lines index the first
            // element.
            ASSERT_EQ(signalled.size(), 1u);
            EXPECT_EQ(signalled[0].first, c.version);
            EXPECT_EQ(signalled[0].second, QStringLiteral("4.1.43.0"));
        } else {
            EXPECT_TRUE(signalled.empty());
        }
        // A refused server is never started a second time.
        EXPECT_LE(LumeoProcess::findProcessesByName(QStringLiteral("ZelServerMaster")).size(), 1);
        proxy.reset();
        if (pid)
            LumeoProcess::terminateProcess(pid, 2000);
    }
}

// Covers the whole life of a launched server: start, connect, a repeated start and the shutdown.
// The bundle supplies the process to be found and stopped, while the fake server answers the calls
// and counts them.
TEST(ServerStart, LaunchesTheBundleOnceConnectsAndTerminateStopsOnlyTheServer)
{
    RELAY_REQUIRE_ISOLATION();
    FakeZelServer server;
    ASSERT_TRUE(server.start());
    TempBundle bundle(QStringLiteral("4.1.43.0"));
    // This name begins with the server's own name, so a lookup that matched by prefix would count
    // the bystander and Terminate() could stop it.
    TempBundle bystander(QStringLiteral("4.1.43.0"), QStringLiteral("ZelServerMasterLog"));
    qint64 bystanderPid = 0;
    // A detached process outlives the QProcess call, so its pid is kept to check it and to end it
    // later.
    ASSERT_TRUE(QProcess::startDetached(bystander.executable(), {}, QString(), &bystanderPid));

    auto proxy = newProxy(server.port(), 10000);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(proxy->startServer(bundle.path()));
    // The launch pauses before the server is looked for.
    EXPECT_GE(clock.elapsed(), ZelServerMessageProxy::LaunchPauseMs);
    EXPECT_EQ(proxy->getErrorCode(), 4000);
    EXPECT_TRUE(proxy->isConnectedServer());
    const QVector<qint64> servers = LumeoProcess::findProcessesByName(QStringLiteral("ZelServerMaster"));
    // Exactly one, although the bystander is running too. The assertion also protects the
    // servers[0] accesses that follow.
    ASSERT_EQ(servers.size(), 1);
    EXPECT_EQ(LumeoProcess::executablePath(servers[0]), bundle.executable());
    // Already connected: nothing is checked or started again.
    EXPECT_TRUE(proxy->startServer(QStringLiteral("/nonexistent/ZelServerMaster.app")));

    proxy->Terminate();
    // The request is counted at the fake server, and the next line looks at the launched process,
    // so both the call and the actual end of the process are checked.
    EXPECT_EQ(server.callCount("send_ExitZelServer_Request"), 1);
    EXPECT_FALSE(LumeoProcess::isAlive(servers[0]));
    EXPECT_TRUE(LumeoProcess::isAlive(bystanderPid));
    EXPECT_FALSE(proxy->isConnectedServer());
    LumeoProcess::terminateProcess(bystanderPid, 2000);
}

// A server of ours already running is used as it is: the path stays the one given (none
// here) since nothing is launched, and the process flag is left to the watch.
TEST(ServerStart, ARunningServerKeepsTheGivenPathAndLeavesTheProcessFlagToTheWatch)
{
    RELAY_REQUIRE_ISOLATION();
    FakeZelServer server;
    ASSERT_TRUE(server.start());
    TempBundle bundle(QStringLiteral("4.1.43.0"));
    const qint64 pid = startAndWait(bundle.path());
    ASSERT_NE(pid, 0);
    auto proxy = newProxy(server.port(), 10000);
    // The default path is set on purpose: the logged path must not contain it even though
    // startServer() gets an empty one.
    proxy->setDefaultServerPath(bundle.path());
    QStringList lines;
    {
        // The inner scope limits the capture to startServer(), and the messages are copied out
        // before the capture object is gone.
        logcapture::QtMessageCapture log;
        EXPECT_TRUE(proxy->startServer(QString()));
        lines = log.messages();
    }
    EXPECT_EQ(proxy->getErrorCode(), 4000);
    const QStringList running = lines.filter(QStringLiteral("server is running , running path : "));
    ASSERT_EQ(running.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(running.first().contains(bundle.path())) << running.first().toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("server path(from APP) is empty")).isEmpty());
    // The process does exist at this point, yet startServer() has not raised the flag.
    EXPECT_FALSE(proxy->isServerProcessRunning());
    proxy->Terminate();
    LumeoProcess::terminateProcess(pid, 2000);
}

namespace {

// Every repeating 10 s timer whose timeout reaches the application while it is installed.
class WatchTimers : public QObject
{
public:
    // The watches are internal to the client, so the test finds them by their timeout events. An
    // application-wide filter sees those without having to know the timers.
    WatchTimers() { QCoreApplication::instance()->installEventFilter(this); }
    ~WatchTimers() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Gives null for receivers that are not timers, which the condition below relies on.
        auto *timer = qobject_cast<QTimer *>(watched);
        if (event->type() == QEvent::Timer && timer && timer->interval() == 10000 && !timer->isSingleShot()) {
            bool known = false;
            // A repeating timer comes by here at every timeout, so it is recorded only the first
            // time.
            for (const QPointer<QTimer> &seen : timers)
                known = known || seen == timer;
            if (!known)
                timers.append(QPointer<QTimer>(timer));
        }
        // The event is only observed. Returning true would swallow the timeout and keep the watch
        // from running.
        return false;
    }
    // QPointer turns null when its timer is destroyed, so the test can ask about a timer after the
    // client is gone without touching freed memory.
    QList<QPointer<QTimer>> timers;
};

} // namespace

// Each call starts a process watch of its own, and the client lets all of them go.
TEST(ServerStart, EveryRunningWatchCallAddsAWatchAndAllGoWithTheClient)
{
    auto proxy = std::make_shared<ZelServerMessageProxy>();
    WatchTimers watch;
    proxy->checkServerRunningTimer();
    proxy->checkServerRunningTimer();
    // A 10 s timer first fires one interval after its start, so 20 s leaves a full interval to
    // spare.
    EXPECT_TRUE(waitUntil([&] { return watch.timers.size() >= 2; }, 20000))
        << "two watches firing, seen " << watch.timers.size();
    EXPECT_EQ(watch.timers.size(), 2);
    proxy.reset();
    for (const QPointer<QTimer> &timer : watch.timers)
        EXPECT_TRUE(timer.isNull()) << "a watch outlived its client";
}
