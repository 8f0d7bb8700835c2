// The desktop's device manager and the program's relay client against the real server,
// when a call to the server fails: the client drops its connections, and the device
// manager brings the server up again, logs in and lists the devices, at a bounded pace,
// and not while the program closes.
#include "backend.h"
#include "devicemanager.h"
#include "specialpackagerequest.h"

#include "vyproxytools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;

namespace {

constexpr quint32 kRegister = 0x13000100;
constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 15000;
// What calls being read may hold together on this server: a register write of twice
// that is over its limits, and the server closes the connection it came on.
constexpr int kCallBudget = 1024 * 1024;

class RelayRecovery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        device = startSerialDevice(bundle, 0);
        ASSERT_TRUE(device) << "no pseudo-terminal";
        key = deviceKey(identity(0));
        bundle.writeIni({{"ClientCommunicationCFG/MaxPendingCallBytes", QString::number(kCallBudget)}});
        server = startServer(bundle);
        ASSERT_TRUE(server) << bundle.logLines().join('\n').toStdString();
    }

    void TearDown() override
    {
        DeviceBook::getInstance()->disconnetServer();
        DeviceBook::deleteInstance();
        packages.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }

    bool listed() const { return relay && relay->isConnectedServer() && relay->equipmentTable().contains(key); }

    // A register write the server refuses by closing the connection: the send fails.
    PackageRequestWriteData *dropByATooLargeCall()
    {
        auto *tooLarge = static_cast<PackageRequestWriteData *>(
            writePackage(*packages, key, kRegister, pattern(2 * kCallBudget, 7), 10000));
        EXPECT_FALSE(relay->SendRequestWriteData(tooLarge));
        return tooLarge;
    }

    void failOneCall()
    {
        PackageRequestWriteData *tooLarge = dropByATooLargeCall();
        EXPECT_EQ(relay->getErrorCode(), 4002);
        // Dropped at once, before any event of the device manager ran.
        EXPECT_FALSE(relay->isConnectedServer());
        EXPECT_TRUE(relay->equipmentTable().isEmpty());
        ASSERT_TRUE(packages->waitFor(tooLarge, kReplyMs));
        const Completion failed = packages->last(tooLarge);
        EXPECT_EQ(failed.comm, int(OrinEnum::CommResults::forcedCancel)) << failed;
        EXPECT_EQ(failed.pack, 9) << failed;
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> device;
    QString key;
    QProcess *server = nullptr;
    ZelServerMessageProxy *relay = nullptr;
    std::unique_ptr<Packages> packages = std::make_unique<Packages>();
};

// Whether every thread of `pid` has stopped: a stop signal is only queued when kill()
// returns, and a thread running on another core may still answer a call meanwhile.
bool allThreadsStopped(pid_t pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (ids.isEmpty())
        return false;
    for (const QString &id : ids) {
        QFile stat(tasks.filePath(id + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const int end = line.lastIndexOf(')');
        if (end < 0 || end + 2 >= line.size() || (line[end + 2] != 'T' && line[end + 2] != 't'))
            return false;
    }
    return true;
}

// The server process stopped from construction on (every thread of it) and let go `ms`
// later on a thread of its own, whatever the test thread is blocked in; the destruction
// waits for that.
class ServerStall
{
public:
    ServerStall(pid_t pid, int ms)
        : m_stopped(::kill(pid, SIGSTOP) == 0 && waitUntil([pid] { return allThreadsStopped(pid); }, 10000)),
          m_thread([pid, ms] {
              std::this_thread::sleep_for(std::chrono::milliseconds(ms));
              ::kill(pid, SIGCONT);
          })
    {
        m_clock.start();
    }
    ~ServerStall() { m_thread.join(); }
    bool stopped() const { return m_stopped; }
    qint64 elapsed() const { return m_clock.elapsed(); }
    void sleepUntil(qint64 ms) const
    {
        QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, ms - m_clock.elapsed())));
    }

private:
    const bool m_stopped;
    QElapsedTimer m_clock;
    std::thread m_thread;
};

// A server stall several call time-outs long, a write sent as it starts and reads sent
// during it (each at its time, or once the call before has returned).
struct StallCase
{
    const char *name;
    int stallMs;
    std::vector<int> readsAtMs;
};

void PrintTo(const StallCase &c, std::ostream *out)
{
    *out << c.name;
}

class RelayStall : public RelayRecovery, public ::testing::WithParamInterface<StallCase>
{
};

} // namespace

TEST_F(RelayRecovery, AfterAFailedCallTheDeviceManagerBringsTheClientBackAtABoundedPaceAndNotWhileClosing)
{
    DeviceBook *book = setUpDeviceManager(bundle, relay);
    QSignalSpy status(book, &DeviceBook::signals_serverStatusChanged);
    ASSERT_TRUE(book->initProcess());
    ASSERT_TRUE(waitUntil([&] { return listed(); }, kDiscoveryMs));
    const qint64 serverPid = server->processId();

    failOneCall();
    if (HasFatalFailure())
        return;
    // Back by itself: the same server found running, a login, the device listed again.
    ASSERT_TRUE(waitUntil([&] { return listed() && book->getAllConnectedDevices().size() == 1; }, kDiscoveryMs));
    QElapsedTimer sinceRecovery;
    sinceRecovery.start();
    ASSERT_GE(status.size(), 2);
    EXPECT_EQ(status.at(status.size() - 2).at(0).toInt(), int(DeviceBook::ServerStopped));
    EXPECT_EQ(status.last().at(0).toInt(), int(DeviceBook::NoProblem));
    EXPECT_EQ(server->processId(), serverPid) << "the running server was used, not started again";

    // The next requests go through: a write the device holds, and its read-back.
    const QByteArray stored = pattern(256, 3);
    auto *write = writePackage(*packages, key, kRegister, stored);
    ASSERT_TRUE(relay->SendRequestWriteData(static_cast<PackageRequestWriteData *>(write)));
    ASSERT_TRUE(packages->waitFor(write, kReplyMs));
    EXPECT_TRUE(isOk(packages->last(write))) << packages->last(write);
    EXPECT_EQ(device->readMemory(RegisterSpace{}, kRegister, stored.size()), bytesOf(stored));
    auto *read = readPackage(*packages, key, kRegister, stored.size());
    ASSERT_TRUE(relay->SendRequestReadData(static_cast<PackageRequestReadData *>(read)));
    ASSERT_TRUE(packages->waitFor(read, kReplyMs));
    EXPECT_TRUE(isOk(packages->last(read))) << packages->last(read);
    EXPECT_EQ(packages->last(read).data, stored);

    // A second failure soon after: no storm of drops and starts. The next start waits
    // for the rest of the pace period, and then the client is back again.
    failOneCall();
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(waitUntil([&] { return relay->isConnectedServer(); }, 2000)) << "started again at once";
    ASSERT_LT(sinceRecovery.elapsed(), DeviceBook::RecoveryPaceMs) << "too slow a machine to see the pace";
    ASSERT_TRUE(waitUntil([&] { return listed(); }, DeviceBook::RecoveryPaceMs + kDiscoveryMs));
    EXPECT_GE(sinceRecovery.elapsed(), DeviceBook::RecoveryPaceMs - 1000);

    // A drop while the program closes starts nothing: the client stays down and the
    // server, stopped by the close, stays stopped.
    QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
    failOneCall();
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(waitUntil([&] { return relay->isConnectedServer(); }, DeviceBook::RecoveryPaceMs + 1000));
    book->closeServer();
    ASSERT_TRUE(serverbundle::ServerBundle::waitForExit(server));
    EXPECT_FALSE(waitUntil([&] { return relay->isConnectedServer(); }, 1000));
    unsigned long long pid = 0;
    EXPECT_FALSE(VyProxyTools::checkOwnServerRunning(serverApp(bundle), pid)) << pid;
}

// A reconnect asked for while the drop's own event still waits behind it (the program
// busy loading its plug-ins after the start): the device manager connects again and logs
// in, instead of taking the dropped connection for a refused login that nothing mends.
TEST_F(RelayRecovery, AReconnectAskedBeforeADropIsHandledConnectsAgainAndLogsIn)
{
    DeviceBook *book = setUpDeviceManager(bundle, relay);
    QSignalSpy status(book, &DeviceBook::signals_serverStatusChanged);
    ASSERT_TRUE(book->initProcess());
    ASSERT_TRUE(waitUntil([&] { return listed(); }, kDiscoveryMs));
    const qint64 serverPid = server->processId();
    status.clear();

    // Dropped with no event run after it: the reconnect comes first.
    dropByATooLargeCall();
    ASSERT_FALSE(relay->isConnectedServer());
    EXPECT_TRUE(book->reconnectdev());
    EXPECT_TRUE(relay->isConnectedServer());
    EXPECT_EQ(book->serverProblem(), DeviceBook::NoProblem);

    // The drop's event, handled now, finds the connection made again: nothing is stopped
    // or started, and no problem is told.
    ASSERT_TRUE(waitUntil([&] { return listed() && book->getAllConnectedDevices().size() == 1; }, kDiscoveryMs));
    EXPECT_FALSE(waitUntil([&] { return !status.isEmpty(); }, 2000))
        << "told: " << status.first().at(0).toInt();
    EXPECT_TRUE(relay->isConnectedServer());
    EXPECT_EQ(server->processId(), serverPid);
}

// One call slower than the call time-out (the server stopped across it): the write counts
// as sent and ends with the server's answer, the connection and the login on it stay, and
// the next requests go through at once, with the device still listed.
TEST_F(RelayRecovery, ACallSlowerThanTheCallTimeOutKeepsTheLoginAndItsWriteEndsWithTheAnswer)
{
    DeviceBook *book = setUpDeviceManager(bundle, relay);
    relay->setCallTimeout(3000);
    ASSERT_TRUE(book->initProcess());
    ASSERT_TRUE(waitUntil([&] { return listed(); }, kDiscoveryMs));

    const QByteArray stored = pattern(256, 5);
    auto *write = static_cast<PackageRequestWriteData *>(writePackage(*packages, key, kRegister, stored, 10000));
    bool sent = false;
    qint64 callMs = 0;
    {
        ServerStall stalled(pid_t(server->processId()), 6000);
        ASSERT_TRUE(stalled.stopped());
        sent = relay->SendRequestWriteData(write);
        callMs = stalled.elapsed();
    }
    EXPECT_TRUE(sent) << "a call that timed out counts as sent";
    EXPECT_GE(callMs, 2500) << "the call did not wait for its answer";

    ASSERT_TRUE(packages->waitFor(write, kReplyMs)) << "the write did not end";
    EXPECT_TRUE(isOk(packages->last(write))) << packages->last(write);
    EXPECT_EQ(packages->completions(write), 1);
    EXPECT_EQ(device->readMemory(RegisterSpace{}, kRegister, stored.size()), bytesOf(stored));
    EXPECT_TRUE(listed()) << "the device list was emptied";
    EXPECT_TRUE(relay->isCurrentConnServerRegister(relay->localConnectionKey())) << "the login was dropped";

    auto *read = readPackage(*packages, key, kRegister, stored.size());
    ASSERT_TRUE(relay->SendRequestReadData(static_cast<PackageRequestReadData *>(read)));
    ASSERT_TRUE(packages->waitFor(read, kReplyMs));
    EXPECT_TRUE(isOk(packages->last(read))) << packages->last(read);
    EXPECT_EQ(packages->last(read).data, stored);
    EXPECT_FALSE(bundle.waitForLog(QStringLiteral("Invalid Unregister request, remove connection"), 0))
        << "the server took the client for gone";
    EXPECT_EQ(book->serverProblem(), DeviceBook::NoProblem);
}

// Calls that time out one after the other while the server stands still, the later ones
// sent while the answers of the earlier are still owed: the relay client keeps the
// connection the login is on, so the server, going on, neither takes the client for gone
// nor drops its callbacks; the write the device takes and the reads end with the server's
// answers, and the device stays listed.
TEST_P(RelayStall, CallsSentDuringAStallLongerThanTheirTimeOutsKeepTheLoginAndEndWithTheServersAnswers)
{
    const StallCase &stall = GetParam();
    constexpr int kCallTimeoutMs = 5000;
    DeviceBook *book = setUpDeviceManager(bundle, relay);
    relay->setCallTimeout(kCallTimeoutMs);
    ASSERT_TRUE(book->initProcess());
    ASSERT_TRUE(waitUntil([&] { return listed(); }, kDiscoveryMs));
    // Local deadlines beyond the stall: every end comes from the server.
    const int packageTimeoutMs = stall.stallMs + 10000;
    const QByteArray stored = pattern(256, 11);
    auto *write = static_cast<PackageRequestWriteData *>(writePackage(*packages, key, kRegister, stored, packageTimeoutMs));
    std::vector<PackageBase *> reads;
    {
        ServerStall stalled(pid_t(server->processId()), stall.stallMs);
        ASSERT_TRUE(stalled.stopped());
        // Each call waits its time-out and returns while the server still stands.
        const auto sendWithin = [&](const std::function<bool()> &send) {
            const qint64 start = stalled.elapsed();
            EXPECT_TRUE(send()) << "a call that timed out counts as sent";
            EXPECT_GE(stalled.elapsed() - start, kCallTimeoutMs / 2) << "answered during the stall";
            EXPECT_LT(stalled.elapsed(), stall.stallMs) << "the call did not end at its time-out";
        };
        sendWithin([&] { return relay->SendRequestWriteData(write); });
        for (const int at : stall.readsAtMs) {
            stalled.sleepUntil(at);
            PackageBase *read = readPackage(*packages, key, kRegister, stored.size(), packageTimeoutMs);
            reads.push_back(read);
            sendWithin([&] { return relay->SendRequestReadData(static_cast<PackageRequestReadData *>(read)); });
        }
    }

    ASSERT_TRUE(packages->waitFor(write, packageTimeoutMs)) << "the write did not end";
    EXPECT_TRUE(isOk(packages->last(write))) << packages->last(write);
    EXPECT_EQ(packages->completions(write), 1);
    EXPECT_EQ(device->readMemory(RegisterSpace{}, kRegister, stored.size()), bytesOf(stored));
    ASSERT_TRUE(packages->waitForAll(reads, packageTimeoutMs)) << "a read did not end";
    for (PackageBase *read : reads) {
        EXPECT_TRUE(isOk(packages->last(read))) << packages->last(read);
        EXPECT_EQ(packages->last(read).data, stored);
        EXPECT_EQ(packages->completions(read), 1);
    }
    EXPECT_TRUE(listed()) << "the device list was emptied";
    EXPECT_TRUE(relay->isCurrentConnServerRegister(relay->localConnectionKey())) << "the login was dropped";
    EXPECT_FALSE(bundle.waitForLog(QStringLiteral("Invalid Unregister request, remove connection"), 0))
        << "the server took the client for gone";

    // The next requests go through on the same login at once.
    const QByteArray next = pattern(64, 12);
    auto *again = writePackage(*packages, key, kRegister, next);
    ASSERT_TRUE(relay->SendRequestWriteData(static_cast<PackageRequestWriteData *>(again)));
    ASSERT_TRUE(packages->waitFor(again, kReplyMs));
    EXPECT_TRUE(isOk(packages->last(again))) << packages->last(again);
    auto *readBack = readPackage(*packages, key, kRegister, next.size());
    ASSERT_TRUE(relay->SendRequestReadData(static_cast<PackageRequestReadData *>(readBack)));
    ASSERT_TRUE(packages->waitFor(readBack, kReplyMs));
    EXPECT_EQ(packages->last(readBack).data, next);
    EXPECT_EQ(book->serverProblem(), DeviceBook::NoProblem);
}

INSTANTIATE_TEST_SUITE_P(ServerStopped, RelayStall,
                         ::testing::Values(StallCase{"TwelveSecondsReadAtSix", 12000, {6000}},
                                           StallCase{"TwentySecondsReadsAtTwoAndEleven", 20000, {2000, 11000}}),
                         [](const ::testing::TestParamInfo<StallCase> &info) { return std::string(info.param.name); });

// A special-mode start sent while the server stands still longer than the start's own
// deadline is told timed out; when the server goes on it takes the start, yet the mode
// does not stay: the client, told it failed, would never end it, and every other client
// would be kept off the device for as long as it stays logged in.
TEST_F(RelayRecovery, ASpecialStartToldTimedOutDuringAStallNeverHoldsTheDevice)
{
    DeviceBook *book = setUpDeviceManager(bundle, relay);
    relay->setCallTimeout(5000);
    ASSERT_TRUE(book->initProcess());
    ASSERT_TRUE(waitUntil([&] { return listed(); }, kDiscoveryMs));
    ClientProcess other(bundle.listenPort());
    ASSERT_TRUE(other.connect(serverApp(bundle)));
    int tags = 0;
    const auto otherRead = [&] {
        const QString tag = QString::number(++tags);
        other.read(tag, key, kRegister, 4);
        return other.waitDone(tag);
    };
    ASSERT_TRUE(isOk(otherRead()));

    // No end time-out: the mode would last until its holder ends it.
    auto *start = packages->adopt(new SpecialPackageRequest(1, 0, key));
    {
        ServerStall stalled(pid_t(server->processId()), 12000);
        ASSERT_TRUE(stalled.stopped());
        int result = 0;
        EXPECT_TRUE(relay->SendStartRequestSpecialPacke(start, &result));
        ASSERT_TRUE(packages->waitFor(start, 11000)) << "the start was not given up at its deadline";
        EXPECT_LT(stalled.elapsed(), 12000) << "the start ended after the stall";
    }
    const Completion told = packages->last(start);
    EXPECT_EQ(told.comm, 7) << told;
    EXPECT_EQ(told.pack, 255) << told;

    ASSERT_TRUE(waitUntil([&] { return bundle.output(server).contains("setSpecialFlagStart -strClientKey:"); }, 30000))
        << "the server never took the start";
    EXPECT_TRUE(waitUntil([&] { return isOk(otherRead()); }, 30000))
        << "the start told timed out holds the device";
    EXPECT_EQ(packages->completions(start), 1);
    EXPECT_TRUE(relay->isCurrentConnServerRegister(relay->localConnectionKey())) << "the login was dropped";
    auto *read = readPackage(*packages, key, kRegister, 4);
    ASSERT_TRUE(relay->SendRequestReadData(static_cast<PackageRequestReadData *>(read)));
    ASSERT_TRUE(packages->waitFor(read, kReplyMs));
    EXPECT_TRUE(isOk(packages->last(read))) << packages->last(read);
}
