// The real server's bounds on connections that have not logged in, its connection cap,
// and reconnect-all requests asked in a burst: raw sockets on 127.0.0.1 against the
// server of a bundle with its own configuration and emulated serial devices.
#include "backend.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;

namespace {

constexpr quint32 kRegister = 0x13000100;
constexpr int kDiscoveryMs = 30000;
// Long enough for a real client's login under a sanitizer on a loaded machine.
constexpr int kLoginTimeoutMs = 8000;
// Generous: the closing must come from the server's time-out, however loaded the machine.
constexpr int kCloseWithinMs = kLoginTimeoutMs + 20000;

int identityReads(const EmulatedDevice &device)
{
    int count = 0;
    for (const auto &request : device.requests()) {
        if (request.head.code == 0 && request.head.address == 0 && request.head.length == 68)
            ++count;
    }
    return count;
}

// The server's resident set in bytes, 0 when it cannot be read.
qint64 residentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Thrift's strict binary encoding, as much of it as a login call needs.
class Wire
{
public:
    enum Type : char { Bool = 2, I16 = 6, I32 = 8, String = 11, Struct = 12, Set = 14 };

    Wire &i8(char v) { m_bytes.append(v); return *this; }
    Wire &i16(qint16 v) { return i8(char(v >> 8)).i8(char(v)); }
    Wire &i32(qint32 v) { return i16(qint16(v >> 16)).i16(qint16(v)); }
    Wire &str(const QByteArray &s) { i32(s.size()); m_bytes.append(s); return *this; }
    Wire &field(Type type, qint16 id) { return i8(type).i16(id); }
    Wire &stop() { return i8(0); }
    Wire &call(const QByteArray &method) { return i32(qint32(0x80010001)).str("MonitorServer:" + method).i32(1); }
    Wire &raw(const QByteArray &bytes) { m_bytes.append(bytes); return *this; }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The start of a login call up to its user name: the request header and its key.
Wire loginStart()
{
    Wire w;
    w.call("send_Login_Request").field(Wire::Struct, 1);
    w.field(Wire::Struct, 1).field(Wire::I32, 1).i32(7).field(Wire::String, 2).str("raw-client-key");
    w.field(Wire::I32, 3).i32(10000).stop();
    return w;
}

// A whole login call with the given password, whose callback service is `callbackPort`.
QByteArray login(const QByteArray &password, quint16 callbackPort)
{
    Wire w = loginStart();
    w.field(Wire::String, 2).str("").field(Wire::String, 3).str(password);
    w.field(Wire::String, 4).str("raw-connection-key");
    w.field(Wire::Set, 5).i8(Wire::String).i32(1).str("127.0.0.1");
    w.field(Wire::I16, 6).i16(qint16(callbackPort));
    w.field(Wire::String, 7).str("raw").field(Wire::String, 8).str("1").field(Wire::String, 9).str("");
    w.field(Wire::String, 10).str("Linux").stop().stop();
    return w.bytes();
}

// One TCP connection of the test's own to the server.
class RawConnection
{
public:
    explicit RawConnection(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_clock.start();
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RawConnection()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }

    bool send(const QByteArray &bytes) const
    {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    // Waits up to `timeoutMs` for the server to close its side; what it sent meanwhile
    // is collected. True when it closed. A reset is not always reported to a reader that
    // only waits: with `probe`, a quiet connection is sent one byte now and then (only
    // where a stray byte cannot complete a call).
    bool waitClosed(int timeoutMs, bool probe = false)
    {
        QElapsedTimer waited;
        waited.start();
        qint64 quietSince = 0;
        while (waited.elapsed() < timeoutMs) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) {
                if (probe && waited.elapsed() - quietSince >= 500) {
                    quietSince = waited.elapsed();
                    if (::send(m_fd, "\0", 1, MSG_NOSIGNAL) != 1)
                        return closedNow();
                }
                continue;
            }
            char buffer[4096];
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (got > 0) {
                m_received.append(buffer, int(got));
                continue;
            }
            if (got == 0 || errno != EINTR)
                return closedNow();
        }
        return false;
    }
    qint64 closedAfterMs() const { return m_closedAfterMs; }
    bool closedNow()
    {
        m_closedAfterMs = m_clock.elapsed();
        return true;
    }
    const QByteArray &received() const { return m_received; }

private:
    int m_fd = -1;
    QElapsedTimer m_clock;
    qint64 m_closedAfterMs = -1;
    QByteArray m_received;
};

// A listening socket on 127.0.0.1 that counts who connects to it.
class CallbackListener
{
public:
    CallbackListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), length) == 0 && ::listen(m_fd, 4) == 0
            && ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~CallbackListener() { ::close(m_fd); }
    quint16 port() const { return m_port; }
    bool anyoneConnected() const
    {
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

// Lines of the server's console holding `text` (the log file is written in blocks).
int consoleLines(serverbundle::ServerBundle &bundle, QProcess *server, const char *text)
{
    int count = 0;
    for (const QByteArray &line : bundle.output(server).split('\n'))
        count += line.contains(text) ? 1 : 0;
    return count;
}

class ServerLimits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
    }

    void TearDown() override
    {
        client.reset();
        packages.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }

    // `count` devices, and the server with the given connection settings, its
    // discovery under way.
    void startWith(int count, const serverbundle::IniValues &settings)
    {
        for (int i = 0; i < count; ++i) {
            devices.push_back(startSerialDevice(bundle, i));
            ASSERT_TRUE(devices.back()) << "no pseudo-terminal";
            keys << deviceKey(identity(i));
        }
        bundle.writeIni(settings);
        server = startServer(bundle);
        ASSERT_TRUE(server) << bundle.logLines().join('\n').toStdString();
        ASSERT_TRUE(waitUntil(
            [&] {
                for (const auto &device : devices) {
                    if (identityReads(*device) == 0)
                        return false;
                }
                return true;
            },
            kDiscoveryMs));
    }

    void connectClient()
    {
        client = std::make_unique<Client>(bundle.listenPort());
        ASSERT_TRUE(client->connect(serverApp(bundle)));
        ASSERT_TRUE(client->waitForDevices(keys, kDiscoveryMs));
    }

    Completion readOnce(const QByteArray &expected)
    {
        devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(expected));
        PackageBase *package = readPackage(*packages, keys[0], kRegister, expected.size());
        EXPECT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(package)));
        EXPECT_TRUE(packages->waitFor(package, 15000));
        return packages->last(package);
    }

    serverbundle::ServerBundle bundle;
    std::vector<std::unique_ptr<EmulatedDevice>> devices;
    QStringList keys;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    std::unique_ptr<Packages> packages = std::make_unique<Packages>();
};

} // namespace

TEST_F(ServerLimits, ConnectionsThatDoNotLogInCostLittleAndAreClosedByTheLoginTimeOut)
{
    startWith(1, {{"ClientCommunicationCFG/LoginTimeOut", QString::number(kLoginTimeoutMs)},
                  {"ClientCommunicationCFG/MaxClientConnections", "40"}});
    if (HasFatalFailure())
        return;
    const qint64 pid = server->processId();
    // Settled: the first identity pass is over before the idle figure is taken.
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("find is done"), kDiscoveryMs));
    const qint64 idle = residentBytes(pid);
    ASSERT_GT(idle, 0);

    // The first KiB of a login whose user name declares 60 MiB.
    Wire declaring = loginStart();
    declaring.field(Wire::String, 2).i32(60 * 1024 * 1024).raw(QByteArray(900, 'x'));
    ASSERT_LT(declaring.bytes().size(), 1100);
    std::vector<std::unique_ptr<RawConnection>> hostile;
    for (int i = 0; i < 16; ++i) {
        hostile.push_back(std::make_unique<RawConnection>(bundle.listenPort()));
        ASSERT_TRUE(hostile.back()->isOpen());
        ASSERT_TRUE(hostile.back()->send(declaring.bytes()));
    }
    // Logins that stop half way, and a whole login with a wrong password.
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int i = 0; i < 4; ++i) {
        stalled.push_back(std::make_unique<RawConnection>(bundle.listenPort()));
        ASSERT_TRUE(stalled.back()->send(loginStart().bytes()));
    }
    CallbackListener callback;
    ASSERT_NE(callback.port(), 0);
    RawConnection wrongPassword(bundle.listenPort());
    ASSERT_TRUE(wrongPassword.send(login("wrong", callback.port())));

    // Meanwhile a real client logs in and reads.
    qint64 peak = residentBytes(pid);
    connectClient();
    if (HasFatalFailure())
        return;
    const QByteArray stored = pattern(64, 5);
    const Completion got = readOnce(stored);
    EXPECT_TRUE(isOk(got)) << got;
    EXPECT_EQ(got.data, stored);
    peak = std::max(peak, residentBytes(pid));

    for (auto &connection : hostile) {
        EXPECT_TRUE(connection->waitClosed(kCloseWithinMs, true));
        peak = std::max(peak, residentBytes(pid));
    }
    for (auto &connection : stalled) {
        ASSERT_TRUE(connection->waitClosed(kCloseWithinMs));
        EXPECT_GE(connection->closedAfterMs(), kLoginTimeoutMs - 200) << "closed by the time-out, not before";
        peak = std::max(peak, residentBytes(pid));
    }
    ASSERT_TRUE(wrongPassword.waitClosed(kCloseWithinMs));
    EXPECT_GE(wrongPassword.closedAfterMs(), kLoginTimeoutMs - 200);
    EXPECT_FALSE(callback.anyoneConnected()) << "a refused login is not answered";
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    // A sanitizer's shadow memory of the connection threads is not the server's own.
    std::cout << "memory bound not checked under a sanitizer" << std::endl;
#else
    EXPECT_LT(peak, idle + 16 * 1024 * 1024) << "idle " << idle << " peak " << peak;
#endif
    std::cout << "server resident memory: idle " << idle / 1024 << " KiB, peak with 16 hostile logins "
              << peak / 1024 << " KiB" << std::endl;

    // The logged-in client has no time-out and its normal limits: a 64 KiB read.
    const QByteArray large = pattern(64 * 1024, 6);
    const Completion big = readOnce(large);
    EXPECT_TRUE(isOk(big)) << big;
    EXPECT_EQ(big.data, large);

    EXPECT_TRUE(waitUntil([&] { return consoleLines(bundle, server, "did not log in within") >= 5; }, 20000));
    EXPECT_EQ(consoleLines(bundle, server, "connections are open, the most this server serves"), 0);
}

TEST_F(ServerLimits, PastTheCapNewConnectionsAreRefusedAndLoggedUntilOneLeaves)
{
    constexpr int kCap = 6;
    startWith(1, {{"ClientCommunicationCFG/LoginTimeOut", "120000"},
                  {"ClientCommunicationCFG/MaxClientConnections", QString::number(kCap)}});
    if (HasFatalFailure())
        return;
    std::vector<std::unique_ptr<RawConnection>> open;
    for (int i = 0; i < kCap + 4; ++i) {
        open.push_back(std::make_unique<RawConnection>(bundle.listenPort()));
        ASSERT_TRUE(open.back()->isOpen());
    }
    // The ones past the cap are closed at once (which ones is the system's choice); the
    // others stay.
    EXPECT_TRUE(waitUntil(
        [&] { return consoleLines(bundle, server, "connections are open, the most this server serves") >= 4; },
        30000));
    int refused = 0;
    for (auto it = open.begin(); it != open.end();) {
        if ((*it)->waitClosed(2000, true)) {
            ++refused;
            it = open.erase(it);
        } else {
            ++it;
        }
    }
    EXPECT_EQ(refused, 4);
    EXPECT_EQ(int(open.size()), kCap);
    EXPECT_EQ(consoleLines(bundle, server, "connections are open, the most this server serves"), 4)
        << "each refusal logged once";

    // One leaves: a real client gets in and reads.
    open.pop_back();
    ClientProcess other(bundle.listenPort());
    ASSERT_TRUE(other.connect(serverApp(bundle)));
    ASSERT_TRUE(waitUntil([&] { return other.devices().contains(keys[0]); }, kDiscoveryMs));
    const QByteArray stored = pattern(32, 7);
    devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));
    other.read(QStringLiteral("r"), keys[0], kRegister, stored.size());
    const Completion got = other.waitDone(QStringLiteral("r"));
    EXPECT_TRUE(isOk(got)) << got;
    EXPECT_EQ(got.data, stored);
}

TEST_F(ServerLimits, AHundredReconnectAllRequestsAreEachAnsweredAfterAPassThatBeganAfterThem)
{
    startWith(2, {});
    if (HasFatalFailure())
        return;
    connectClient();
    if (HasFatalFailure())
        return;
    const int answers = client->reconnectAllReplies();
    const int before0 = identityReads(*devices[0]);
    const int before1 = identityReads(*devices[1]);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE((*client)->ConnectController()) << i;
    EXPECT_TRUE(waitUntil([&] { return client->reconnectAllReplies() >= answers + 100; }, 120000))
        << client->reconnectAllReplies() - answers << " of 100 answered";
    const int passes0 = identityReads(*devices[0]) - before0;
    const int passes1 = identityReads(*devices[1]) - before1;
    EXPECT_GE(passes0, 1);
    EXPECT_GE(passes1, 1);
    // Requests that come during a pass share the next one: never a pass per request.
    EXPECT_LE(passes0, 101);
    EXPECT_LE(passes1, 101);
    std::cout << "100 reconnect-all requests: " << client->reconnectAllReplies() - answers << " answers, "
              << passes0 << " and " << passes1 << " identity passes" << std::endl;
    EXPECT_TRUE(client->hasDevice(keys[0]));
    EXPECT_TRUE(client->hasDevice(keys[1]));
}
