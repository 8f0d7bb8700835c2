// The relay client's static tools and the process layer: versions, keys, bundles and
// finding the server by the exact name of its executable.
#include "relaytest.h"

#include "checkserverconnection.h"
#include "localipaddrreader.h"
#include "logcapture.h"
#include "processtools.h"
#include "vyproxytools.h"

#include <logcapture.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <pthread.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace RelayTest;

TEST(ProxyTools, VersionsAreComparedFieldByFieldAsTextAndOnlyOlderFourFieldOnesRefused)
{
    struct Case
    {
        const char *version;
        int compared; // against 4.1.43.0
        bool accepted;
        const char *logged; // the start of the one line told
    };
    const char *same = " [VyProxyTools] the version is same! very good!";
    const char *newer = " [VyProxyTools] the running server's version is newer than required! very good!";
    const char *older = " [VyProxyTools] server is expired! may has error!";
    const char *size = " [VyProxyTools] server version size is invalid ";
    const Case cases[] = {
        {"4.1.43.0", 0, true, same},
        {"4.1.44.0", 1, true, newer},
        {"4.1.9.0", -1, false, older}, // the longer field is the greater: 43 > 9
        {"4.3.0.0", 1, true, newer},
        {"4.1.45.0", 1, true, newer},
        {"4.1.42.9", -1, false, older},
        {"4.1.43.00", 1, true, newer}, // no numbers: a leading zero makes a field longer
        {"4.1.043.0", 1, true, newer},
        {"4.1.4a.0", 1, true, newer}, // letters by their byte values
        {"4.1.4!.0", -1, false, older},
        {"4.1.43", 2, true, size}, // another number of fields is accepted, with a warning
        {"5.0", 2, true, size},
        {"10.0.0.0.1", 2, true, size},
        {"4.1", 2, true, size},
        {"4..1.43", -1, false, older}, // an empty field is kept: four fields, "" shorter than "1"
        {"4.1.43.0.", 2, true, size},
        {"", 2, false, " [VyProxyTools] access running server version failed ."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(VyProxyTools::compareVersion(c.version, "4.1.43.0"), c.compared);
        logcapture::QtMessageCapture log;
        EXPECT_EQ(VyProxyTools::isVaildServerVersion(QString::fromLatin1(c.version)), c.accepted);
        const QStringList lines = log.messages();
        ASSERT_EQ(lines.size(), 1) << lines.join('|').toStdString();
        EXPECT_TRUE(lines.first().startsWith(QString::fromLatin1(c.logged))) << lines.first().toStdString();
        EXPECT_EQ(log.warnings().size(), c.logged == same || c.logged == newer ? 0 : 1);
    }
    // Both ways round, and between fields of one length.
    EXPECT_EQ(VyProxyTools::compareVersion("01", "1"), 1);
    EXPECT_EQ(VyProxyTools::compareVersion("1", "01"), -1);
    EXPECT_EQ(VyProxyTools::compareVersion("1.2", "1.10"), -1);
    EXPECT_EQ(VyProxyTools::compareVersion("1.b", "1.a"), 1);
    EXPECT_EQ(VyProxyTools::compareVersion("", ""), 0);
    EXPECT_EQ(VyProxyTools::compareVersion("1.", "1"), 2);
}

TEST(ProxyTools, KeysAndFields)
{
    EXPECT_EQ(VyProxyTools::createServerConnectionKey("192.168.1.5", 15200), "192.168.1.5_15200");
    EXPECT_EQ(VyProxyTools::createServerConnectionKey("127.0.0.1", 0), "");
    EXPECT_EQ(VyProxyTools::createServerConnectionKey("", 15200), "");
    EXPECT_EQ(VyProxyTools::split("4.1.43.0", "."), (std::vector<std::string>{"4", "1", "43", "0"}));
    EXPECT_EQ(VyProxyTools::split("4..1", "."), (std::vector<std::string>{"4", "", "1"}));
    EXPECT_EQ(VyProxyTools::split("1.", "."), (std::vector<std::string>{"1", ""}));
    EXPECT_EQ(VyProxyTools::split("", "."), (std::vector<std::string>{""}));
    std::uint16_t port = 0;
    ASSERT_TRUE(VyProxyTools::getAvailableListenPort(port));
    EXPECT_NE(port, 0);
}

TEST(LocalAddressReader, WaitsForAFlagOfAnotherThreadUntilItsLimit)
{
    struct Case
    {
        const char *name;
        bool start; // waitThreadStartSuccess, else waitThreadExit
        bool flag;
        std::uint64_t limitMs;
        bool result; // of waitThreadStartSuccess
        const char *line;
        bool warned;
    };
    const Case cases[] = {
        {"start, already up", true, true, 0, true, "StartSuccess !", false},
        {"start, never up", true, false, 0, false, "timeout ! timeout:", true},
        {"exit, already gone", false, false, 0, false, "already exit!", false},
        {"exit, never gone", false, true, 0, false, "exit timeout ! timeout:", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::atomic<bool> flag{c.flag};
        logcapture::QtMessageCapture capture;
        QElapsedTimer clock;
        clock.start();
        if (c.start)
            EXPECT_EQ(LocalIpAddrReader::waitThreadStartSuccess("probe", flag, c.limitMs), c.result);
        else
            LocalIpAddrReader::waitThreadExit("probe", flag, c.limitMs);
        const QStringList lines = capture.messages().filter(QStringLiteral("probe"));
        EXPECT_EQ(lines.filter(QString::fromLatin1(c.line)).size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(!capture.warnings().filter(QStringLiteral("probe")).isEmpty(), c.warned);
        // A flag already in place is taken at once; a limit of 0 ends after one 10 ms poll.
        if (c.warned)
            EXPECT_GE(clock.elapsed(), 10);
        else
            EXPECT_LT(clock.elapsed(), 10);
    }
}

TEST(ProxyTools, BundleVersionIsReadTwoFoldersAboveTheExecutable)
{
    struct Case
    {
        const char *name;
        QByteArray plist;
        QString version;
    };
    const Case cases[] = {
        {"plain", TempBundle::plistWithVersion(QStringLiteral("4.1.50.2")), QStringLiteral("4.1.50.2")},
        {"key in lower case",
         "<plist><dict><key>cfbundleversion</key><string>4.2.0.0</string></dict></plist>", QStringLiteral("4.2.0.0")},
        {"no version key", "<plist><dict><key>CFBundleName</key><string>x</string></dict></plist>", QString()},
        {"malformed", "<plist><dict><key>CFBundleVersion</key><string>4.2", QString()},
        {"no dict", "<plist><array><key>CFBundleVersion</key><string>4.2.0.0</string></array></plist>", QString()},
        {"not a plist", "<html><dict><key>CFBundleVersion</key><string>4.2.0.0</string></dict></html>", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempBundle bundle(QString(), QStringLiteral("ZelServerMaster"), c.plist);
        EXPECT_EQ(VyProxyTools::getFileVertion(bundle.executable()), c.version);
    }
    TempBundle none{QString()};
    EXPECT_EQ(VyProxyTools::getFileVertion(none.executable()), QString());
    EXPECT_EQ(VyProxyTools::getFileVertion(QStringLiteral("/nonexistent/ZelServerMaster")), QString());
}

TEST(ProcessLayer, FindsTheServerByItsExactExecutableNameOnly)
{
    RELAY_REQUIRE_ISOLATION();
    unsigned long long pid = 0;
    EXPECT_FALSE(VyProxyTools::checkProcessRunning(QStringLiteral("ZelServerMaster"), pid));
    EXPECT_EQ(pid, 0u);

    // A process that only mentions the name, and one whose name merely starts with it.
    TempBundle other(QStringLiteral("4.1.43.0"), QStringLiteral("ZelServerMasterLog"));
    qint64 otherPid = 0;
    ASSERT_TRUE(QProcess::startDetached(other.executable(), {QStringLiteral("ZelServerMaster")}, QString(), &otherPid));
    ASSERT_TRUE(waitUntil([&] { return LumeoProcess::isAlive(otherPid); }));
    EXPECT_FALSE(VyProxyTools::checkProcessRunning(QStringLiteral("ZelServerMaster"), pid));

    TempBundle bundle(QStringLiteral("4.1.43.0"));
    const qint64 serverPid = startAndWait(bundle.path());
    ASSERT_NE(serverPid, 0);
    ASSERT_TRUE(VyProxyTools::checkProcessRunning(QStringLiteral("ZelServerMaster"), pid));
    EXPECT_EQ(qint64(pid), serverPid);
    EXPECT_EQ(VyProxyTools::getProcessFullPath(pid), bundle.executable());
    EXPECT_EQ(VyProxyTools::getFileVertion(VyProxyTools::getProcessFullPath(pid)), QStringLiteral("4.1.43.0"));

    // Stopping by pid ends that process and no other.
    EXPECT_TRUE(LumeoProcess::terminateProcess(serverPid, 2000));
    EXPECT_FALSE(LumeoProcess::isAlive(serverPid));
    EXPECT_TRUE(LumeoProcess::isAlive(otherPid));
    EXPECT_EQ(VyProxyTools::getProcessFullPath(static_cast<unsigned long long>(serverPid)), QString());
    LumeoProcess::terminateProcess(otherPid, 2000);
}

namespace {

void *sleepThenEnd(void *)
{
    ::usleep(1500 * 1000);
    ::_exit(0);
}

// The state letter of a process's main thread, 0 when it cannot be read.
char mainThreadState(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close < 0 || close + 2 >= text.size() ? 0 : text.at(close + 2);
}

} // namespace

// A busy server stopped by a signal shows its main thread as a zombie while another
// thread still ends and holds its files: it is not gone yet, or a new one started then
// finds the old one's lock and gives up.
TEST(ProcessLayer, AProcessWhoseMainThreadEndedIsAliveUntilItsLastThreadHasEnded)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        pthread_t thread;
        if (::pthread_create(&thread, nullptr, sleepThenEnd, nullptr) != 0)
            ::_exit(2);
        // Only this thread ends, without unwinding through the test framework.
        ::syscall(SYS_exit, 0);
    }
    QElapsedTimer clock;
    clock.start();
    while (mainThreadState(child) != 'Z' && clock.elapsed() < 1000)
        ::usleep(5000);
    ASSERT_EQ(mainThreadState(child), 'Z');
    const bool threadRunning = clock.elapsed() < 1200;
    if (threadRunning) {
        EXPECT_TRUE(LumeoProcess::isAlive(child)) << "its other thread still runs";
    }
    EXPECT_TRUE(waitUntil([&] { return !LumeoProcess::isAlive(child); }, 10000));
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(LumeoProcess::isAlive(child));
}

TEST(ServerHeartbeat, InitIsRefusedWhileItRunsAndAcceptedAgainAfterUnInit)
{
    CheckServerConnection *checker = CheckServerConnection::instance();
    const std::weak_ptr<ZelServerMessageProxy> none;
    EXPECT_TRUE(checker->init(none));
    EXPECT_FALSE(checker->init(none)) << "a second checker thread";
    checker->unInit();
    EXPECT_TRUE(checker->init(none));
    checker->unInit();
}
