// The real server's bounds on connections that have not logged in, its connection cap,
// and reconnect-all requests asked in a burst: raw sockets on 127.0.0.1 against the
// server of a bundle with its own configuration and emulated serial devices.
#include "backend.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritefile.h"
#include "processtools.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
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

// The most the server's resident set has been since it started, in bytes; 0 when it
// cannot be read.
qint64 peakResidentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Thrift's strict binary encoding, as much of it as a login call needs.
class Wire
{
public:
    enum Type : char { Bool = 2, Byte = 3, I16 = 6, I32 = 8, String = 11, Struct = 12, Set = 14, List = 15 };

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

// The start of a call of `method` up to its record's first field after the request
// header with `key`.
Wire callStart(const QByteArray &method, const QByteArray &key, qint32 timeoutMs = 10000, qint32 label = 7)
{
    Wire w;
    w.call(method).field(Wire::Struct, 1);
    w.field(Wire::Struct, 1).field(Wire::I32, 1).i32(label).field(Wire::String, 2).str(key);
    w.field(Wire::I32, 3).i32(timeoutMs).stop();
    return w;
}

// A write call of `length` data bytes to `deviceKey` (its frame saying `declaredLength`)
// up to its data (which the caller sends), and what follows the data.
QByteArray writeCallHead(const QByteArray &key, const QByteArray &deviceKey, qint32 length, qint32 timeoutMs,
                         qint32 declaredLength)
{
    Wire w = callStart("send_ProtoData_Request", key, timeoutMs);
    w.field(Wire::Struct, 2).field(Wire::String, 1).str(deviceKey).field(Wire::String, 2).str("3rd-proto");
    w.field(Wire::Byte, 3).i8(1).stop();
    w.field(Wire::Struct, 3);
    for (qint16 id = 1; id <= 4; ++id)
        w.field(Wire::Byte, id).i8(0);
    w.field(Wire::String, 5).str(QByteArray(2, '\0')).field(Wire::Byte, 6).i8(1).field(Wire::Byte, 7).i8(0);
    w.field(Wire::String, 8).str(QByteArray::fromHex("00010013")).field(Wire::I32, 9).i32(declaredLength);
    w.field(Wire::String, 10).i32(length);
    return w.bytes();
}
QByteArray writeCallTail()
{
    Wire w;
    w.stop().field(Wire::Bool, 4).i8(1).stop().stop();
    return w.bytes();
}

// The result of the boolean reply at the start of `bytes`: 1 or 0, -1 while incomplete.
int boolReply(const QByteArray &bytes)
{
    auto i32At = [&](int at) {
        return qint32(quint32(quint8(bytes[at])) << 24 | quint32(quint8(bytes[at + 1])) << 16
                      | quint32(quint8(bytes[at + 2])) << 8 | quint8(bytes[at + 3]));
    };
    if (bytes.size() < 8)
        return -1;
    const int nameEnd = 8 + i32At(4);
    // seqid, then field 0 (bool): type, id, value.
    if (bytes.size() < nameEnd + 4 + 4)
        return -1;
    return bytes[nameEnd + 4] == Wire::Bool ? int(bytes[nameEnd + 7]) : -1;
}

// The start of a login call up to its user name: the request header and its key.
Wire loginStart(const QByteArray &key = "raw-client-key")
{
    return callStart("send_Login_Request", key);
}

// A whole login call of `user` with the given password, whose callback service is
// `callbackPort`.
QByteArray login(const QByteArray &password, quint16 callbackPort, const QByteArray &key = "raw-client-key",
                 const QByteArray &user = "")
{
    Wire w = loginStart(key);
    w.field(Wire::String, 2).str(user).field(Wire::String, 3).str(password);
    w.field(Wire::String, 4).str("raw-connection-key");
    w.field(Wire::Set, 5).i8(Wire::String).i32(1).str("127.0.0.1");
    w.field(Wire::I16, 6).i16(qint16(callbackPort));
    w.field(Wire::String, 7).str("raw").field(Wire::String, 8).str("1").field(Wire::String, 9).str("");
    w.field(Wire::String, 10).str("Linux").stop().stop();
    return w.bytes();
}

// A logged-in call that declares a 60 MiB field and sends only its first `sent` bytes.
QByteArray declaringCall(const QByteArray &key, int sent = 900)
{
    Wire w = callStart("send_HandShake_Request", key);
    w.field(Wire::String, 2).i32(60 * 1024 * 1024).raw(QByteArray(sent, 'x'));
    return w.bytes();
}

// A logout call of `key`.
QByteArray logout(const QByteArray &key)
{
    Wire w = callStart("send_Logout_Request", key);
    w.field(Wire::String, 2).str("").field(Wire::String, 3).str("").field(Wire::String, 4).str("raw-connection-key");
    w.stop().stop();
    return w.bytes();
}

// What a connect or a send of the test's own waits at most: a server that stops
// accepting or reading fails the test instead of holding it.
constexpr int kSocketWaitMs = 60000;

// Binds `fd` to a free port of 127.0.0.1 and listens there; the port, or 0 when it could not.
quint16 listenOnLoopback(int fd, int backlog)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0 && ::listen(fd, backlog) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        return ntohs(address.sin_port);
    return 0;
}

// One TCP connection of the test's own to the server, from 127.0.0.1 or the loopback
// address `from`. Connecting and sending wait at most kSocketWaitMs; a connection that
// could not be made is not open.
class RawConnection
{
public:
    explicit RawConnection(quint16 port, const char *from = nullptr)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_clock.start();
        if (m_fd >= 0 && from) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            if (::inet_pton(AF_INET, from, &source.sin_addr) != 1
                || ::bind(m_fd, reinterpret_cast<sockaddr *>(&source), sizeof source) != 0) {
                ::close(m_fd);
                m_fd = -1;
            }
        }
        if (m_fd >= 0 && !connectWithin(address, kSocketWaitMs)) {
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

    // False when the server closed the connection, or took not all of `bytes` within
    // kSocketWaitMs (then timedOut() says so).
    bool send(const QByteArray &bytes)
    {
        QElapsedTimer waited;
        waited.start();
        qint64 sent = 0;
        while (m_fd >= 0 && sent < bytes.size()) {
            const ssize_t put = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent),
                                       MSG_NOSIGNAL | MSG_DONTWAIT);
            if (put > 0) {
                sent += put;
                continue;
            }
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                return false;
            const qint64 left = kSocketWaitMs - waited.elapsed();
            if (left <= 0) {
                m_timedOut = true;
                return false;
            }
            pollfd p{m_fd, POLLOUT, 0};
            ::poll(&p, 1, int(std::min<qint64>(left, 100)));
        }
        return m_fd >= 0;
    }
    // A send that gave up because the server stopped reading.
    bool timedOut() const { return m_timedOut; }
    // Reads and keeps what has arrived, without waiting: a peer that never reads its
    // answers would make the server stop reading its calls.
    void drain()
    {
        char buffer[65536];
        ssize_t got;
        while (m_fd >= 0 && (got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
            m_received.append(buffer, int(got));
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
    // Waits up to `timeoutMs` for the first bytes of an answer; false when the
    // connection closed or nothing came.
    bool waitAnswer(int timeoutMs)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        char buffer[4096];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        m_received.append(buffer, int(got));
        return true;
    }
    // True when the server has closed its side by now (nothing else waiting to be read).
    bool closedByPeer()
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0)
            return false;
        char buffer[4096];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            m_received.append(buffer, int(got));
            return closedByPeer();
        }
        return got == 0 || (errno != EAGAIN && errno != EINTR);
    }
    qint64 closedAfterMs() const { return m_closedAfterMs; }
    bool closedNow()
    {
        m_closedAfterMs = m_clock.elapsed();
        return true;
    }
    const QByteArray &received() const { return m_received; }

private:
    bool connectWithin(const sockaddr_in &address, int timeoutMs)
    {
        const int flags = ::fcntl(m_fd, F_GETFL);
        if (flags < 0 || ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK) != 0)
            return false;
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            if (errno != EINPROGRESS)
                return false;
            pollfd p{m_fd, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof error;
            if (::poll(&p, 1, timeoutMs) != 1 || ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0
                || error != 0)
                return false;
        }
        return ::fcntl(m_fd, F_SETFL, flags) == 0;
    }

    int m_fd = -1;
    QElapsedTimer m_clock;
    qint64 m_closedAfterMs = -1;
    bool m_timedOut = false;
    QByteArray m_received;
};

// A listening socket on 127.0.0.1 that counts who connects to it.
class CallbackListener
{
public:
    CallbackListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        m_port = listenOnLoopback(m_fd, 4);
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

// Reads the calls a callback service is sent, in Thrift's binary encoding, from one
// connection; every read gives up once `stop` is set or the connection closed.
class CallReader
{
public:
    CallReader(int fd, const std::atomic<bool> &stop) : m_fd(fd), m_stop(stop) {}

    // The next whole call: its method (without the service name), version and sequence
    // number, and its length in bytes.
    bool next(QByteArray &method, qint32 &version, qint32 &seqid, qint64 &bytes)
    {
        const qint64 before = m_read;
        qint32 length = 0;
        if (!i32(version) || !i32(length) || length < 0 || length > 4096)
            return false;
        QByteArray name(length, Qt::Uninitialized);
        if (!readAll(name.data(), size_t(length)) || !i32(seqid) || !skip(12))
            return false;
        const int colon = name.indexOf(':');
        method = colon < 0 ? name : name.mid(colon + 1);
        bytes = m_read - before;
        return true;
    }

private:
    // Reads exactly `length` bytes, or returns false once stopped or closed.
    bool readAll(char *into, size_t length)
    {
        while (length > 0) {
            pollfd p{m_fd, POLLIN, 0};
            if (m_stop)
                return false;
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const ssize_t got = ::recv(m_fd, into, length, 0);
            if (got <= 0)
                return false;
            into += got;
            length -= size_t(got);
            m_read += got;
        }
        return true;
    }
    bool i32(qint32 &value)
    {
        unsigned char b[4];
        if (!readAll(reinterpret_cast<char *>(b), 4))
            return false;
        value = qint32(quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3]);
        return true;
    }
    bool skipBytes(qint64 length)
    {
        char buffer[4096];
        while (length > 0) {
            const size_t part = size_t(std::min<qint64>(length, sizeof buffer));
            if (!readAll(buffer, part))
                return false;
            length -= qint64(part);
        }
        return true;
    }
    // Skips one value of Thrift binary type `type`.
    bool skip(int type)
    {
        char t = 0;
        qint32 n = 0;
        switch (type) {
        case 2: case 3: return skipBytes(1);
        case 6: return skipBytes(2);
        case 8: return skipBytes(4);
        case 4: case 10: return skipBytes(8);
        case 11: return i32(n) && n >= 0 && skipBytes(n);
        case 12:
            for (;;) {
                if (!readAll(&t, 1))
                    return false;
                if (t == 0)
                    return true;
                if (!skipBytes(2) || !skip(t))
                    return false;
            }
        case 13: {
            char kv[2];
            if (!readAll(kv, 2) || !i32(n))
                return false;
            for (qint32 i = 0; i < n; ++i) {
                if (!skip(kv[0]) || !skip(kv[1]))
                    return false;
            }
            return true;
        }
        case 14: case 15:
            if (!readAll(&t, 1) || !i32(n))
                return false;
            for (qint32 i = 0; i < n; ++i) {
                if (!skip(t))
                    return false;
            }
            return true;
        default: return false;
        }
    }

    int m_fd;
    const std::atomic<bool> &m_stop;
    qint64 m_read = 0;
};

// The reply true to a call of `method`.
QByteArray trueReply(const QByteArray &method, qint32 seqid)
{
    Wire reply;
    reply.i32(qint32(0x80010002)).str(method).i32(seqid).field(Wire::Bool, 0).i8(1).stop();
    return reply.bytes();
}

// A callback service on 127.0.0.1 that answers every call with true, so that logins
// made on raw connections stay logged in; it counts the logins it was told of.
class CallbackAnswerer
{
public:
    CallbackAnswerer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        m_port = listenOnLoopback(m_fd, 256);
        m_acceptor = std::thread([this] { acceptAll(); });
    }
    ~CallbackAnswerer()
    {
        m_stop = true;
        m_acceptor.join();
        for (auto &thread : m_connections)
            thread.join();
        ::close(m_fd);
    }
    quint16 port() const { return m_port; }
    int logins() const { return m_logins; }
    // The answers to device reads it was sent.
    int dataAnswers() const { return m_dataAnswers; }
    // Closes every connection open to it now, as a client that lets an idle one go.
    void closeAll()
    {
        std::lock_guard<std::mutex> lock(m_fdMutex);
        for (const int fd : m_open)
            ::shutdown(fd, SHUT_RDWR);
    }

private:
    void serve(int fd)
    {
        {
            std::lock_guard<std::mutex> lock(m_fdMutex);
            m_open.insert(fd);
        }
        CallReader reader(fd, m_stop);
        QByteArray method;
        qint32 version = 0, seqid = 0;
        qint64 bytes = 0;
        while (reader.next(method, version, seqid, bytes)) {
            if (method == "send_Login_Response")
                ++m_logins;
            if (method == "send_ProtoData_Response")
                ++m_dataAnswers;
            if ((version & 0xff) != 1)
                continue; // one-way
            const QByteArray reply = trueReply(method, seqid);
            if (::send(fd, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL) != reply.size())
                break;
        }
        {
            std::lock_guard<std::mutex> lock(m_fdMutex);
            m_open.erase(fd);
        }
        ::close(fd);
    }
    void acceptAll()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int fd = ::accept(m_fd, nullptr, nullptr);
            if (fd >= 0)
                m_connections.emplace_back([this, fd] { serve(fd); });
        }
    }

    int m_fd = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_logins{0};
    std::atomic<int> m_dataAnswers{0};
    std::mutex m_fdMutex;
    std::set<int> m_open;
    std::thread m_acceptor;
    std::vector<std::thread> m_connections;
};

// Lines of the server's console holding `text` (the log file is written in blocks).
int consoleLines(serverbundle::ServerBundle &bundle, QProcess *server, const char *text)
{
    int count = 0;
    for (const QByteArray &line : bundle.output(server).split('\n'))
        count += line.contains(text) ? 1 : 0;
    return count;
}

// The refusals the server's console reports in lines holding `text`: each line counts
// those since the line before.
int refusalsReported(serverbundle::ServerBundle &bundle, QProcess *server, const char *text, int *lines = nullptr)
{
    int count = 0;
    int found = 0;
    const QByteArray marker(" since the last such line)");
    for (const QByteArray &line : bundle.output(server).split('\n')) {
        if (!line.contains(text))
            continue;
        ++found;
        const int end = line.indexOf(marker);
        const int open = end < 0 ? -1 : line.lastIndexOf('(', end);
        // "(<count> refused|closed since the last such line)"
        count += open < 0 ? 1 : line.mid(open + 1, end - open - 1).split(' ').value(0).toInt();
    }
    if (lines)
        *lines = found;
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
        // A package handed to the client is its until its completion: a write still being
        // sent when the client goes is completed from the client's closing thread, so it
        // is freed only after that.
        if (!unwaited.empty()) {
            EXPECT_TRUE(packages->waitForAll(unwaited, 30000));
        }
        packages.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }

    // `count` devices, and the server with the given connection settings, its
    // discovery under way; leading a session of its own with `ownSession`, as when a
    // service manager starts it.
    void startWith(int count, const serverbundle::IniValues &settings, bool ownSession = false)
    {
        for (int i = 0; i < count; ++i) {
            devices.push_back(startSerialDevice(bundle, i));
            ASSERT_TRUE(devices.back()) << "no pseudo-terminal";
            keys << deviceKey(identity(i));
        }
        bundle.writeIni(settings);
        server = bundle.start(QString(), ownSession);
        if (!bundle.waitForLog(QStringLiteral("startServer ok!"), 30000))
            server = nullptr;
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

    // Through `port` in place of the server's own.
    void connectClient(quint16 port = 0)
    {
        client = std::make_unique<Client>(port != 0 ? port : bundle.listenPort());
        ASSERT_TRUE(client->connect(serverApp(bundle)));
        ASSERT_TRUE(client->waitForDevices(keys, kDiscoveryMs));
    }

    Completion writeOnce(const QByteArray &data)
    {
        PackageBase *package = writePackage(*packages, keys[0], kRegister, data);
        EXPECT_TRUE((*client)->SendRequestWriteData(static_cast<PackageRequestWriteData *>(package)));
        EXPECT_TRUE(packages->waitFor(package, 15000));
        return packages->last(package);
    }

    // A 16 MiB write to the second device, as the desktop sends one: the server takes
    // the call (it is not refused and the connection stays logged in), and a read of the
    // first device on the same connection is still answered. Writing 16 MiB whole takes
    // the serial link minutes under a sanitizer, behind the earlier cases' writes; with
    // `completes`, a 2 MiB write to the first device (on its own link, and far above what
    // a held budget leaves) is then waited for and must succeed.
    void honestLargeWriteIsTaken(const char *during, bool completes = false)
    {
        SCOPED_TRACE(during);
        QElapsedTimer clock;
        clock.start();
        PackageBase *package = writePackage(*packages, keys[1], kRegister, pattern(16 * 1024 * 1024, 3), 120000);
        EXPECT_TRUE((*client)->SendRequestWriteData(static_cast<PackageRequestWriteData *>(package)));
        unwaited.push_back(package);
        const qint64 sendMs = clock.elapsed();
        // Refused, it completes at once as a failed send; taken, it is still being
        // written or has been written whole.
        if (packages->waitFor(package, 300)) {
            EXPECT_TRUE(isOk(packages->last(package))) << packages->last(package);
        }
        const Completion got = readOnce(pattern(64, 9));
        EXPECT_TRUE(isOk(got)) << got;
        std::cout << "honest 16 MiB write during " << during << ": taken in " << sendMs << " ms";
        if (completes) {
            clock.restart();
            PackageBase *whole = writePackage(*packages, keys[0], kRegister, pattern(2 * 1024 * 1024, 5), 240000);
            EXPECT_TRUE((*client)->SendRequestWriteData(static_cast<PackageRequestWriteData *>(whole)));
            EXPECT_TRUE(packages->waitFor(whole, 240000));
            EXPECT_TRUE(isOk(packages->last(whole))) << packages->last(whole);
            std::cout << "; a 2 MiB write to the first device completed in " << clock.elapsed() << " ms";
        }
        std::cout << std::endl;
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
    std::vector<PackageBase *> unwaited;
};

} // namespace

TEST_F(ServerLimits, ConnectionsThatDoNotLogInCostLittleAndAreClosedByTheLoginTimeOut)
{
    // All from 127.0.0.1 here: that address may hold them all.
    startWith(1, {{"ClientCommunicationCFG/LoginTimeOut", QString::number(kLoginTimeoutMs)},
                  {"ClientCommunicationCFG/MaxClientConnections", "40"},
                  {"ClientCommunicationCFG/MaxPreLoginConnectionsPerPeer", "40"},
                  {"ClientCommunicationCFG/MaxPreLoginConnections", "39"}});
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

    EXPECT_TRUE(waitUntil([&] { return refusalsReported(bundle, server, "did not log in within") >= 5; }, 20000));
    EXPECT_EQ(consoleLines(bundle, server, "connections are open, the most this server serves"), 0);
}

TEST_F(ServerLimits, PastTheCapOfLoggedInConnectionsNewOnesAreRefusedAndLoggedUntilOneLeaves)
{
    constexpr int kCap = 6;
    startWith(1, {{"ClientCommunicationCFG/LoginTimeOut", "120000"},
                  {"ClientCommunicationCFG/MaxClientConnections", QString::number(kCap)}});
    if (HasFatalFailure())
        return;
    // Every slot logged in: nothing can be made room for.
    CallbackAnswerer answerer;
    std::vector<std::unique_ptr<RawConnection>> open;
    for (int i = 0; i < kCap; ++i) {
        open.push_back(std::make_unique<RawConnection>(bundle.listenPort()));
        ASSERT_TRUE(open.back()->isOpen());
        ASSERT_TRUE(open.back()->send(login("", answerer.port(), "capped-" + QByteArray::number(i))));
        ASSERT_TRUE(waitUntil([&] { return answerer.logins() >= i + 1; }, 30000)) << i;
    }
    std::vector<std::unique_ptr<RawConnection>> past;
    for (int i = 0; i < 4; ++i) {
        past.push_back(std::make_unique<RawConnection>(bundle.listenPort()));
        ASSERT_TRUE(past.back()->isOpen());
    }
    EXPECT_TRUE(waitUntil(
        [&] { return refusalsReported(bundle, server, "connections are open, the most this server serves") >= 4; },
        30000));
    int refused = 0;
    for (auto &connection : past)
        refused += connection->waitClosed(2000, true) ? 1 : 0;
    EXPECT_EQ(refused, 4);
    for (auto &connection : open)
        EXPECT_FALSE(connection->closedByPeer());
    // Each refusal counted once, in at most a line a second.
    EXPECT_TRUE(waitUntil(
        [&] { return refusalsReported(bundle, server, "connections are open, the most this server serves") == 4; },
        5000))
        << refusalsReported(bundle, server, "connections are open, the most this server serves");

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

TEST_F(ServerLimits, CallsStillBeingReadShareOneBudgetWhateverTheLogin)
{
    // The shipped empty login; room for every hostile connection beside the client.
    startWith(1, {{"ClientCommunicationCFG/LoginTimeOut", QString::number(kLoginTimeoutMs)},
                  {"ClientCommunicationCFG/MaxClientConnections", "100"},
                  {"ClientCommunicationCFG/MaxPreLoginConnectionsPerPeer", "100"},
                  {"ClientCommunicationCFG/MaxPreLoginConnections", "99"}});
    if (HasFatalFailure())
        return;
    const qint64 pid = server->processId();
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("find is done"), kDiscoveryMs));
    connectClient();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(isOk(readOnce(pattern(64, 1))));
    const qint64 idle = residentBytes(pid);
    ASSERT_GT(idle, 0);
    std::cout << "server resident memory idle, client logged in: " << idle / 1024 << " KiB" << std::endl;
    QElapsedTimer took;
    took.start();
    CallbackAnswerer answerer;
    ASSERT_NE(answerer.port(), 0);

    // What a call declares costs nothing until it arrives: each sends 8 MiB of the 60 it
    // declares, so the budget holds the first few and refuses the rest.
    constexpr int kSent = 8 * 1024 * 1024;
    const int holders = int(64 * 1024 * 1024 / (kSent - 256 * 1024));
    for (const int count : {16, 64}) {
        // `count` connections log in with the empty login, then each declares 60 MiB in a
        // call it never finishes.
        std::vector<std::unique_ptr<RawConnection>> hostile;
        const int before = answerer.logins();
        for (int i = 0; i < count; ++i) {
            const QByteArray key = "hostile-" + QByteArray::number(count) + "-" + QByteArray::number(i);
            hostile.push_back(std::make_unique<RawConnection>(bundle.listenPort()));
            ASSERT_TRUE(hostile.back()->isOpen());
            ASSERT_TRUE(hostile.back()->send(login("", answerer.port(), key)));
        }
        ASSERT_TRUE(waitUntil([&] { return answerer.logins() >= before + count; }, 60000))
            << answerer.logins() - before << " of " << count << " logged in";
        for (int i = 0; i < count; ++i) {
            const QByteArray key = "hostile-" + QByteArray::number(count) + "-" + QByteArray::number(i);
            hostile[size_t(i)]->send(declaringCall(key, kSent));
        }
        qint64 peak = residentBytes(pid);
        int closed = 0;
        waitUntil(
            [&] {
                peak = std::max(peak, residentBytes(pid));
                closed = 0;
                for (auto &connection : hostile)
                    closed += connection->closedByPeer() ? 1 : 0;
                return closed >= count - holders;
            },
            15000);
        // The budget holds a few such calls; every other one is refused and closed.
        EXPECT_GE(closed, count - holders);
        // The call the budget admitted has its 60 MiB by now.
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            peak = std::max(peak, residentBytes(pid));
        }

        // Meanwhile the client reads and writes.
        const QByteArray stored = pattern(4096, count);
        const Completion got = readOnce(stored);
        EXPECT_TRUE(isOk(got)) << got;
        EXPECT_EQ(got.data, stored);
        const Completion written = writeOnce(pattern(256, count + 1));
        EXPECT_TRUE(isOk(written)) << written;
        EXPECT_EQ(devices[0]->readMemory(RegisterSpace{}, kRegister, 256), bytesOf(pattern(256, count + 1)));
        peak = std::max(peak, residentBytes(pid));
        std::cout << "server resident memory with " << count << " logged-in connections declaring 60 MiB: peak "
                  << peak / 1024 << " KiB (idle " << idle / 1024 << " KiB); " << closed << " refused and closed"
                  << std::endl;
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
        std::cout << "memory bound not checked under a sanitizer" << std::endl;
#else
        ASSERT_LT(peak, idle + 128 * 1000 * 1000) << count << " connections: idle " << idle << " peak " << peak;
#endif
        hostile.clear();
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
        // A sanitizer's allocator keeps what was freed: give the budget a moment to return.
        waitUntil([] { return false; }, 1000);
#else
        // The call that held the budget has given it back once its memory is free.
        EXPECT_TRUE(waitUntil([&] { return residentBytes(pid) < idle + 16 * 1024 * 1024; }, 10000));
#endif
    }
    // Closes are counted, a line a second at most for each cause. On a slow run a holder
    // may reach its stall time-out and hand its share to a call that was waiting: that
    // call is then admitted where it would have been refused, and the holder's close is
    // counted instead.
    int refusalLines = 0;
    int stallLines = 0;
    int refusals = 0;
    int stalls = 0;
    // Until the counted lines of every close are out (a count waits for its second).
    EXPECT_TRUE(waitUntil(
        [&] {
            refusals = refusalsReported(bundle, server, "is refused and its connection closed", &refusalLines);
            stalls = refusalsReported(bundle, server, "of the call budget is closed", &stallLines);
            return refusals + stalls >= 16 - holders + 64 - holders;
        },
        30000))
        << "awaited " << 16 - holders + 64 - holders << " closes counted; counted " << refusals << " refused and "
        << stalls << " stalled";
    const int seconds = int(took.elapsed() / 1000) + 2;
    EXPECT_LE(refusalLines, seconds);
    EXPECT_LE(stallLines, seconds);
    EXPECT_TRUE(isOk(readOnce(pattern(64, 2))));
}

TEST_F(ServerLimits, AfterALogoutTheNextCallIsReadAsOneBeforeLogin)
{
    startWith(1, {{"ClientCommunicationCFG/LoginTimeOut", QString::number(kLoginTimeoutMs)}});
    if (HasFatalFailure())
        return;
    const qint64 pid = server->processId();
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("find is done"), kDiscoveryMs));
    CallbackAnswerer answerer;
    ASSERT_NE(answerer.port(), 0);
    RawConnection leaving(bundle.listenPort());
    ASSERT_TRUE(leaving.send(login("", answerer.port(), "leaving")));
    ASSERT_TRUE(waitUntil([&] { return answerer.logins() >= 1; }, 30000));
    ASSERT_TRUE(leaving.waitAnswer(10000)) << "the login call is answered";
    const qint64 idle = residentBytes(pid);

    // The logout and, right behind it, a call declaring 60 MiB.
    ASSERT_TRUE(leaving.send(logout("leaving") + declaringCall("leaving")));
    qint64 peak = idle;
    const bool closed = waitUntil(
        [&] {
            peak = std::max(peak, residentBytes(pid));
            return leaving.closedByPeer();
        },
        kLoginTimeoutMs / 2);
    EXPECT_TRUE(closed) << "the declaring call is refused at once, not held until the login time-out";
    std::cout << "server resident memory around a 60 MiB call after a logout: idle " << idle / 1024
              << " KiB, peak " << peak / 1024 << " KiB" << std::endl;
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(peak, idle + 16 * 1024 * 1024);
#endif
}

TEST_F(ServerLimits, OnePeerThatNeverLogsInCannotLockOthersOut)
{
    constexpr int kTries = 3;
    startWith(1, {{"ClientCommunicationCFG/LoginTimeOut", "3000"}});
    if (HasFatalFailure())
        return;
    // A peer at 127.0.0.2 keeps opening connections that never log in, one every 10 ms,
    // holding every one the server leaves open.
    std::atomic<bool> stop{false};
    std::atomic<int> opened{0};
    std::atomic<int> held{0};
    std::thread hostile([&] {
        std::vector<std::unique_ptr<RawConnection>> open;
        while (!stop) {
            open.erase(std::remove_if(open.begin(), open.end(),
                                      [](const std::unique_ptr<RawConnection> &c) { return c->closedByPeer(); }),
                       open.end());
            if (open.size() < 128) {
                auto connection = std::make_unique<RawConnection>(bundle.listenPort(), "127.0.0.2");
                if (connection->isOpen()) {
                    ++opened;
                    open.push_back(std::move(connection));
                }
            }
            held = int(open.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    QElapsedTimer clock;
    clock.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));

    // Clients from 127.0.0.1 still get in and read.
    int succeeded = 0;
    for (int i = 0; i < kTries; ++i) {
        ClientProcess other(bundle.listenPort());
        if (!other.connect(serverApp(bundle)))
            continue;
        if (!waitUntil([&] { return other.devices().contains(keys[0]); }, kDiscoveryMs))
            continue;
        const QByteArray stored = pattern(32, 10 + i);
        devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));
        other.read(QStringLiteral("r"), keys[0], kRegister, stored.size());
        const Completion got = other.waitDone(QStringLiteral("r"));
        succeeded += isOk(got) && got.data == stored ? 1 : 0;
    }
    stop = true;
    hostile.join();
    const qint64 seconds = clock.elapsed() / 1000 + 1;
    EXPECT_EQ(succeeded, kTries);

    // Refusals and connections closed to make room, of whatever kind, are written at most
    // once a second each, with a count.
    waitUntil([] { return false; }, 1500);
    int lines = 0;
    int roomLines = 0;
    const int refusals = refusalsReported(bundle, server, "refused: ", &lines)
                         + refusalsReported(bundle, server, "to make room for", &roomLines);
    lines += roomLines;
    std::cout << "real clients logged in " << succeeded << " of " << kTries << " in " << seconds
              << " s while a peer kept " << held << " connections open or waiting to be accepted (" << opened << " opened); " << refusals
              << " refusals in " << lines << " log lines" << std::endl;
    EXPECT_LE(lines, 3 * (seconds + 2));
    EXPECT_GT(refusals, 0);
}

namespace {

// Sends a whole write call of `length` bytes of data in 1 MiB pieces; false once the
// server has closed the connection.
bool sendWriteCall(RawConnection &connection, const QByteArray &key, const QByteArray &deviceKey, qint32 length,
                   qint32 timeoutMs)
{
    if (!connection.send(writeCallHead(key, deviceKey, length, timeoutMs, length)))
        return false;
    const QByteArray piece(1024 * 1024, 'w');
    for (qint32 left = length; left > 0; left -= piece.size()) {
        if (!connection.send(left >= piece.size() ? piece : piece.left(left)))
            return false;
    }
    return connection.send(writeCallTail());
}

// A login call whose record holds, before its fields, `fields` unknown fields of a list
// of 64 lists of 64 empty records each, and stops there.
QByteArray loginFullOfSkippedRecords(int fields)
{
    Wire w = loginStart();
    for (int f = 0; f < fields; ++f) {
        w.field(Wire::List, qint16(100 + f)).i8(Wire::List).i32(64);
        for (int i = 0; i < 64; ++i) {
            w.i8(Wire::Struct).i32(64);
            for (int j = 0; j < 64; ++j)
                w.stop();
        }
    }
    return w.bytes();
}

} // namespace

// Who holds the call budget: a logged-in call that declares nearly the whole budget and
// sends a byte a second holds only what arrived, a login whose unknown fields are lists
// of thousands of empty records gets nothing beyond its own allowance (it is refused and
// closed), and a logged-in call declaring a list of records that would fill the budget
// holds only the records that arrived: an honest 16 MiB write meanwhile is taken (and,
// beside the list, completes).
TEST_F(ServerLimits, NeitherATricklingCallNorRecordsDeclaredBeforeLoginHoldTheBudgetFromAnHonestWrite)
{
    startWith(2, {{"ClientCommunicationCFG/LoginTimeOut", "30000"}});
    if (HasFatalFailure())
        return;
    connectClient();
    if (HasFatalFailure())
        return;
    CallbackAnswerer answerer;
    ASSERT_NE(answerer.port(), 0);

    // Logged in, a call declaring 64 MiB less the free 256 KiB, its first bytes sent.
    RawConnection trickling(bundle.listenPort());
    ASSERT_TRUE(trickling.send(login("", answerer.port(), "trickler")));
    ASSERT_TRUE(waitUntil([&] { return answerer.logins() >= 1; }, 30000));
    ASSERT_TRUE(trickling.waitAnswer(10000));
    Wire declaring = callStart("send_HandShake_Request", "trickler");
    declaring.field(Wire::String, 2).i32(64 * 1024 * 1024 - 256 * 1024).raw(QByteArray(100, 'x'));
    ASSERT_TRUE(trickling.send(declaring.bytes()));
    // A byte a second keeps the stall time-out from ending it.
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        while (!stop) {
            trickling.send("x");
            for (int i = 0; i < 10 && !stop; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    honestLargeWriteIsTaken("a trickling call that declared 64 MiB - 256 KiB");
    stop = true;
    trickle.join();

    // Before login: eight unknown fields of 64 x 64 empty records each, some 35 KB sent.
    const QByteArray skipped = loginFullOfSkippedRecords(8);
    ASSERT_LT(skipped.size(), 40000);
    std::vector<std::unique_ptr<RawConnection>> skipping;
    for (int i = 0; i < 4; ++i) {
        skipping.push_back(std::make_unique<RawConnection>(bundle.listenPort()));
        ASSERT_TRUE(skipping.back()->send(skipped));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    honestLargeWriteIsTaken("four logins of 8 x 64 x 64 skipped records");
    for (auto &connection : skipping)
        EXPECT_TRUE(connection->waitClosed(5000, true));
    EXPECT_TRUE(waitUntil([&] { return refusalsReported(bundle, server, "before logging in is refused") >= 4; }, 5000));
    EXPECT_EQ(consoleLines(bundle, server, "they may hold together"), 0) << "the shared budget refused nobody";

    // Logged in, an unknown field declaring 32,632 records, at 2 KiB each nearly the whole
    // budget beyond the free share; then one empty record a second.
    const int loginsBefore = answerer.logins();
    RawConnection listing(bundle.listenPort());
    ASSERT_TRUE(listing.send(login("", answerer.port(), "lister")));
    ASSERT_TRUE(waitUntil([&] { return answerer.logins() > loginsBefore; }, 30000));
    ASSERT_TRUE(listing.waitAnswer(10000));
    Wire records = callStart("send_HandShake_Request", "lister");
    records.field(Wire::List, 100).i8(Wire::Struct).i32(32632);
    ASSERT_TRUE(listing.send(records.bytes()));
    stop = false;
    std::thread recordEachSecond([&] {
        while (!stop) {
            listing.send(QByteArray(1, '\0'));
            for (int i = 0; i < 10 && !stop; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    honestLargeWriteIsTaken("a call declaring a list of 32,632 records, one sent a second", true);
    stop = true;
    recordEachSecond.join();
    EXPECT_FALSE(listing.closedByPeer()) << "the list's call is held to the rules of what arrived, not refused";
    EXPECT_EQ(consoleLines(bundle, server, "they may hold together"), 0) << "the shared budget refused nobody";
}

// Complete write calls are read whole, but what they carry waits for the device: the
// connections may have only so much waiting, and are told so by the calls being refused.
TEST_F(ServerLimits, WritesWaitingForADeviceAreBoundedAndThoseBeyondAreRefused)
{
    startWith(2, {});
    if (HasFatalFailure())
        return;
    const qint64 pid = server->processId();
    connectClient();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(isOk(readOnce(pattern(64, 1))));
    const qint64 idle = residentBytes(pid);
    // The first device no longer answers: what is sent to it waits.
    devices[0]->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::silence());
    CallbackAnswerer answerer;
    constexpr int kWriters = 5;
    std::vector<std::unique_ptr<RawConnection>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(std::make_unique<RawConnection>(bundle.listenPort()));
        ASSERT_TRUE(writers.back()->send(login("", answerer.port(), "writer-" + QByteArray::number(w))));
        ASSERT_TRUE(waitUntil([&] { return answerer.logins() >= w + 1; }, 30000));
        ASSERT_TRUE(writers.back()->waitAnswer(10000));
    }

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    // Enough to pass the bound; a sanitizer's copies of 60 MiB are slow.
    constexpr int kCalls = 4;
#else
    constexpr int kCalls = 20;
#endif
    constexpr qint32 kLength = 60 * 1024 * 1024;
    int taken = 0;
    int refused = 0;
    qint64 peak = residentBytes(pid);
    for (int i = 0; i < kCalls; ++i) {
        RawConnection &writer = *writers[i % kWriters];
        const int before = writer.received().size();
        ASSERT_TRUE(sendWriteCall(writer, "writer-" + QByteArray::number(i % kWriters), keys[0].toUtf8(), kLength,
                                  120000))
            << "call " << i;
        int result = -1;
        ASSERT_TRUE(waitUntil(
            [&] {
                writer.waitAnswer(50);
                result = boolReply(writer.received().mid(before));
                return result >= 0;
            },
            60000))
            << "call " << i << " answered";
        (result ? taken : refused) += 1;
        peak = std::max(peak, residentBytes(pid));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const qint64 held = residentBytes(pid);
    peak = std::max({peak, held, peakResidentBytes(pid)});
    // What the bound counts of the writes taken: data, the port's frame being sent, 1 KiB.
    const qint64 counted = qint64(taken) * (kLength + 160 * 1024 + 1024);
    std::cout << "server resident memory with " << kCalls << " complete 60 MiB writes over " << kWriters
              << " connections to a silent device: idle " << idle / 1024 << " KiB, peak " << peak / 1024
              << " KiB, held " << held / 1024 << " KiB; " << taken << " taken (" << counted / 1024
              << " KiB counted), " << refused << " refused" << std::endl;
    EXPECT_LE(taken, 3);
    EXPECT_EQ(taken + refused, kCalls);
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
    // The server holds what it counts; at its peak, also the one call it was reading.
    EXPECT_LT(held - idle, counted + 16 * 1024 * 1024) << "idle " << idle << " held " << held;
    EXPECT_LT(peak - idle, counted + kLength + 16 * 1024 * 1024) << "idle " << idle << " peak " << peak;
#endif
    // The refusals are logged, a line a second at most, and the client is still served.
    EXPECT_TRUE(waitUntil([&] { return refusalsReported(bundle, server, "waiting for the devices") >= refused; },
                          5000));
    const QByteArray stored = pattern(256, 4);
    devices[1]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));
    PackageBase *package = readPackage(*packages, keys[1], kRegister, stored.size());
    ASSERT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(package)));
    ASSERT_TRUE(packages->waitFor(package, 15000));
    EXPECT_EQ(packages->last(package).data, stored);
}

namespace {

// A whole read call of `length` bytes from `deviceKey`.
QByteArray readCall(const QByteArray &key, const QByteArray &deviceKey, qint32 length, qint32 timeoutMs,
                    qint32 label = 7)
{
    Wire w = callStart("send_ProtoData_Request", key, timeoutMs, label);
    w.field(Wire::Struct, 2).field(Wire::String, 1).str(deviceKey).field(Wire::String, 2).str("3rd-proto");
    w.field(Wire::Byte, 3).i8(0).stop();
    w.field(Wire::Struct, 3);
    for (qint16 id = 1; id <= 4; ++id)
        w.field(Wire::Byte, id).i8(0);
    w.field(Wire::String, 5).str(QByteArray(2, '\0')).field(Wire::Byte, 6).i8(0).field(Wire::Byte, 7).i8(0);
    w.field(Wire::String, 8).str(QByteArray::fromHex("00010013")).field(Wire::I32, 9).i32(length);
    w.field(Wire::String, 10).str(QByteArray());
    w.stop().field(Wire::Bool, 4).i8(1).stop().stop();
    return w.bytes();
}

// A whole call writing the file at `path` to `deviceKey`.
QByteArray fileWriteCall(const QByteArray &key, const QByteArray &deviceKey, const QByteArray &path, qint32 timeoutMs,
                         qint32 label = 7)
{
    Wire w = callStart("send_ProtoDataFile_Request", key, timeoutMs, label);
    w.field(Wire::Struct, 2).field(Wire::String, 1).str(deviceKey).field(Wire::String, 2).str("3rd-proto");
    w.field(Wire::Byte, 3).i8(1).stop();
    w.field(Wire::Struct, 3);
    for (qint16 id = 1; id <= 4; ++id)
        w.field(Wire::Byte, id).i8(0);
    w.field(Wire::String, 5).str(QByteArray(2, '\0')).field(Wire::Byte, 6).i8(1).field(Wire::Byte, 7).i8(0);
    w.field(Wire::String, 8).str(QByteArray::fromHex("00000014")).field(Wire::I32, 9).i32(0);
    w.field(Wire::String, 10).str(QByteArray());
    w.stop().field(Wire::String, 4).str(path).field(Wire::Bool, 5).i8(0).field(Wire::Bool, 6).i8(1).stop().stop();
    return w.bytes();
}

// Sends one whole call and waits for its boolean reply: 1 taken, 0 refused, -1 when no
// reply came within `timeoutMs`.
int callAnswer(RawConnection &connection, const QByteArray &call, int timeoutMs = 60000)
{
    const int before = connection.received().size();
    if (!connection.send(call))
        return -1;
    int result = -1;
    waitUntil(
        [&] {
            connection.waitAnswer(50);
            result = boolReply(connection.received().mid(before));
            return result >= 0;
        },
        timeoutMs);
    return result;
}

// Calls of `make(i)` until one is refused, at most `most`: how many were taken, or -1
// when one went unanswered.
template <typename Make>
int takenUntilRefused(RawConnection &connection, int most, Make make)
{
    for (int i = 0; i < most; ++i) {
        const int result = callAnswer(connection, make(i));
        if (result < 0)
            return -1;
        if (result == 0)
            return i;
    }
    return most;
}

} // namespace

// Requests whose call carries little of what they hold are charged what they hold: a
// write from a file what its port holds of it as it is sent (the file is read frame by
// frame, never whole), a read the data it gathers. A connection's bound holds them as it
// holds data writes: past it they are refused.
TEST_F(ServerLimits, FileWritesAndReadsCountWhatTheyHoldAgainstTheBound)
{
    startWith(1, {{"ClientCommunicationCFG/MaxQueuedBytesPerClient", "1048576"}});
    if (HasFatalFailure())
        return;
    devices[0]->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::silence());
    // A 64 MiB firmware file, sparse: it takes no room on disk.
    QTemporaryDir files(QDir::current().filePath(QStringLiteral("firmware-XXXXXX")));
    ASSERT_TRUE(files.isValid());
    QString path = files.filePath(QStringLiteral("firmware.bin"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(64 * 1024 * 1024));
    }
    path = QFileInfo(path).canonicalFilePath();
    CallbackAnswerer answerer;
    const qint64 pid = server->processId();
    const qint64 idle = residentBytes(pid);
    const QByteArray device = keys[0].toUtf8();
    const struct
    {
        const char *name;
        QByteArray key;
        QByteArray call;
    } cases[] = {
        {"writes of a 64 MiB file", "file-writer",
         fileWriteCall("file-writer", device, QFile::encodeName(path), 120000)},
        {"reads of 256 KiB", "reader", readCall("reader", device, 256 * 1024, 120000)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each on a connection of its own, with the whole bound to itself.
        RawConnection connection(bundle.listenPort());
        const int logins = answerer.logins();
        ASSERT_TRUE(connection.send(login("", answerer.port(), c.key)));
        ASSERT_TRUE(waitUntil([&] { return answerer.logins() > logins; }, 30000));
        ASSERT_TRUE(connection.waitAnswer(10000));
        constexpr int kCalls = 20;
        const int taken = takenUntilRefused(connection, kCalls, [&](int) { return c.call; });
        std::cout << c.name << " to a silent device with 1 MiB a connection may have waiting: " << taken
                  << " taken before one was refused" << std::endl;
        ASSERT_GE(taken, 0) << "every call is answered";
        EXPECT_GE(taken, 1);
        EXPECT_LT(taken, kCalls) << "held to the bound";
    }
    // The first file write is being sent to the silent device all this time: its port
    // holds a frame of it, not the file.
    const qint64 peak = std::max(residentBytes(pid), peakResidentBytes(pid));
    std::cout << "server resident memory while a 64 MiB file is written: idle " << idle / 1024 << " KiB, peak "
              << peak / 1024 << " KiB" << std::endl;
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(peak - idle, 16 * 1024 * 1024) << "idle " << idle << " peak " << peak;
#endif
    EXPECT_TRUE(waitUntil([&] { return refusalsReported(bundle, server, "bytes waiting for the devices") >= 2; },
                          5000));
}

// A client whose callback service takes no answers cannot have the server gather more
// for it than its bound: a read's data stay counted until its answer has gone.
TEST_F(ServerLimits, ReadsWhoseAnswersAClientDoesNotTakeStayCounted)
{
    startWith(2, {{"ClientCommunicationCFG/MaxQueuedBytesPerClient", "1048576"}});
    if (HasFatalFailure())
        return;
    // A callback service that is connected to but never reads nor answers: the first
    // answer sent to it waits for good, those after it wait behind it.
    const int stalled = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(stalled, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(stalled, reinterpret_cast<sockaddr *>(&address), length), 0);
    ASSERT_EQ(::listen(stalled, 16), 0);
    ASSERT_EQ(::getsockname(stalled, reinterpret_cast<sockaddr *>(&address), &length), 0);
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{stalled};
    RawConnection reader(bundle.listenPort());
    ASSERT_TRUE(reader.send(login("", ntohs(address.sin_port), "reader")));
    ASSERT_TRUE(reader.waitAnswer(10000)) << "the login call is answered";
    const QByteArray device = keys[1].toUtf8();
    constexpr int kCalls = 10;
    int taken = 0;
    int refused = 0;
    for (int i = 0; i < kCalls && refused == 0; ++i) {
        const int result = callAnswer(reader, readCall("reader", device, 128 * 1024, 10000));
        ASSERT_GE(result, 0) << "call " << i << " answered";
        (result ? taken : refused) += 1;
        // Time for the device to answer the read: only its answer is left waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::cout << "reads of 128 KiB answered by the device for a client that takes no answers, with 1 MiB a "
                 "connection may have waiting: "
              << taken << " taken before one was refused" << std::endl;
    EXPECT_GE(taken, 1);
    EXPECT_EQ(refused, 1) << "held to the bound";
}

// Connections that keep the total full with bulk writes to one device never refuse
// another connection's small read of another device: the total keeps room for each
// connection's small requests.
TEST_F(ServerLimits, AFullQueueStillTakesAnotherClientsSmallRead)
{
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    // Small bounds: few calls fill them, also under a sanitizer.
    startWith(2, {{"ClientCommunicationCFG/MaxQueuedBytes", "4194304"},
                  {"ClientCommunicationCFG/MaxQueuedBytesPerClient", "2097152"}});
    const qint32 lengths[] = {512 * 1024, 64 * 1024, 8 * 1024};
#else
    // The shipped bounds.
    startWith(2, {});
    const qint32 lengths[] = {8 * 1024 * 1024, 512 * 1024, 64 * 1024, 8 * 1024};
#endif
    if (HasFatalFailure())
        return;
    connectClient();
    if (HasFatalFailure())
        return;
    devices[0]->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::silence());
    CallbackAnswerer answerer;
    std::vector<std::unique_ptr<RawConnection>> writers;
    for (int i = 0; i < 3; ++i) {
        const QByteArray key = "writer-" + QByteArray::number(i);
        writers.push_back(std::make_unique<RawConnection>(bundle.listenPort()));
        ASSERT_TRUE(writers.back()->send(login("", answerer.port(), key)));
        ASSERT_TRUE(waitUntil([&] { return answerer.logins() >= i + 1; }, 30000));
        ASSERT_TRUE(writers.back()->waitAnswer(10000));
    }
    // Each writer queues writes of falling sizes, then reads, for the silent device until
    // each is refused: the total is left without room for one more read.
    const QByteArray silent = keys[0].toUtf8();
    int queued = 0;
    for (int i = 0; i < 3; ++i) {
        RawConnection &writer = *writers[i];
        const QByteArray key = "writer-" + QByteArray::number(i);
        for (const qint32 length : lengths) {
            const int taken = takenUntilRefused(writer, 64, [&](int) {
                QByteArray call = writeCallHead(key, silent, length, 120000, length);
                return call + QByteArray(length, 'w') + writeCallTail();
            });
            ASSERT_GE(taken, 0) << "writer " << i << ", writes of " << length;
            queued += taken;
        }
        const int reads = takenUntilRefused(writer, 200, [&](int) { return readCall(key, silent, 8, 120000); });
        ASSERT_GE(reads, 0) << "writer " << i << ", reads";
        queued += reads;
    }
    EXPECT_GT(refusalsReported(bundle, server, "bytes waiting for the devices"), 0);
    constexpr int kReads = 10;
    int refused = 0;
    for (int i = 0; i < kReads; ++i) {
        const QByteArray stored = pattern(8, 6 + i);
        devices[1]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));
        PackageBase *package = readPackage(*packages, keys[1], kRegister, stored.size());
        if (!(*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(package))) {
            ++refused;
            continue;
        }
        ASSERT_TRUE(packages->waitFor(package, 15000)) << "read " << i << " completed";
        const Completion got = packages->last(package);
        EXPECT_TRUE(isOk(got)) << "read " << i << ": " << got;
        EXPECT_EQ(got.data, stored) << "read " << i;
    }
    std::cout << "8-byte reads of another device while " << queued << " requests keep the total full: " << refused
              << " of " << kReads << " refused" << std::endl;
    EXPECT_EQ(refused, 0) << "the server refused the reads";
}

// A local program may log in naming another client's callback service (one service may
// serve several logins): its answers then reach that client, under labels of its own.
// One that names another device never completes the client's request of the same label:
// the client's read ends with what its own device holds.
TEST_F(ServerLimits, AnAnswerNamingAnotherDeviceNeverCompletesTheRequestOfTheSameLabel)
{
    startWith(2, {});
    if (HasFatalFailure())
        return;
    connectClient();
    if (HasFatalFailure())
        return;
    const QByteArray mine = pattern(16, 21);
    const QByteArray theirs = pattern(16, 22);
    devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(mine));
    devices[1]->writeMemory(RegisterSpace{}, kRegister, bytesOf(theirs));
    // The client's read waits at its device while the other answer comes.
    devices[0]->injectFaultAtAddress(kRegister, devemu::Fault::delay(3000));
    PackageBase *read = readPackage(*packages, keys[0], kRegister, mine.size(), 20000);
    ASSERT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(read)));

    RawConnection other(bundle.listenPort());
    ASSERT_TRUE(other.send(login("", (*client)->callbackPort(), "other-key")));
    ASSERT_TRUE(other.waitAnswer(10000)) << "the login call was not answered";
    ASSERT_TRUE(other.send(readCall("other-key", keys[1].toUtf8(), qint32(theirs.size()), 10000,
                                    qint32(read->getSerialNum()))));
    ASSERT_TRUE(packages->waitFor(read, 30000));
    EXPECT_EQ(packages->completions(read), 1);
    EXPECT_TRUE(isOk(packages->last(read))) << packages->last(read);
    EXPECT_EQ(packages->last(read).data, mine) << "completed by the answer about the other device";
    EXPECT_EQ(devices[1]->readMemory(RegisterSpace{}, kRegister, theirs.size()), bytesOf(theirs));
}

namespace {

// A whole address-change call for `deviceKey` with an empty protocol tag, which the server
// refuses by a callback naming the device.
QByteArray refusedAddressChangeCall(const QByteArray &key, const QByteArray &deviceKey, qint32 label)
{
    Wire w = callStart("send_ModifyDeviceIp_Request", key, 10000, label);
    w.field(Wire::Struct, 2).field(Wire::String, 1).str(deviceKey).field(Wire::String, 2).str("");
    w.field(Wire::Byte, 3).i8(1).stop();
    w.field(Wire::Struct, 3);
    for (qint16 id = 1; id <= 4; ++id)
        w.field(Wire::Byte, id).i8(0);
    w.field(Wire::String, 5).str(QByteArray(2, '\0')).field(Wire::Byte, 6).i8(1).field(Wire::Byte, 7).i8(0);
    w.field(Wire::String, 8).str(QByteArray::fromHex("00010013")).field(Wire::I32, 9).i32(4);
    w.field(Wire::String, 10).str(QByteArray(4, '\x01'));
    w.stop().field(Wire::String, 4).str("127.0.0.99").stop().stop();
    return w.bytes();
}

// Another program's call whose answer, under the client's label, the client must not take.
struct ForeignAnswerCase
{
    const char *name;
    std::function<QByteArray(const QStringList &keys, qint32 label)> call;
};

void PrintTo(const ForeignAnswerCase &c, std::ostream *out)
{
    *out << c.name;
}

class ForeignAnswers : public ServerLimits, public ::testing::WithParamInterface<ForeignAnswerCase>
{
};

} // namespace

// Answers of another login on the client's callback service that name no device (a read
// naming none, refused) or that answer another kind of request (an address change of
// another device) never complete the client's read of the same label.
TEST_P(ForeignAnswers, NeverCompleteTheClientsReadOfTheSameLabel)
{
    startWith(2, {});
    if (HasFatalFailure())
        return;
    connectClient();
    if (HasFatalFailure())
        return;
    const QByteArray mine = pattern(16, 23);
    devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(mine));
    devices[0]->injectFaultAtAddress(kRegister, devemu::Fault::delay(4000));
    PackageBase *read = readPackage(*packages, keys[0], kRegister, mine.size(), 20000);
    ASSERT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(read)));

    RawConnection other(bundle.listenPort());
    ASSERT_TRUE(other.send(login("", (*client)->callbackPort(), "other-key")));
    ASSERT_TRUE(other.waitAnswer(10000)) << "the login call was not answered";
    ASSERT_TRUE(other.send(GetParam().call(keys, qint32(read->getSerialNum()))));
    ASSERT_TRUE(packages->waitFor(read, 30000));
    EXPECT_EQ(packages->completions(read), 1);
    EXPECT_TRUE(isOk(packages->last(read))) << packages->last(read);
    EXPECT_EQ(packages->last(read).data, mine) << "completed by the other program's answer";
}

INSTANTIATE_TEST_SUITE_P(
    OnASharedCallbackService, ForeignAnswers,
    ::testing::Values(ForeignAnswerCase{"ARefusalNamingNoDevice",
                                        [](const QStringList &, qint32 label) {
                                            return readCall("other-key", "", 16, 10000, label);
                                        }},
                      ForeignAnswerCase{"AnAddressChangeOfAnotherDevice",
                                        [](const QStringList &keys, qint32 label) {
                                            return refusedAddressChangeCall("other-key", keys[1].toUtf8(), label);
                                        }}),
    [](const ::testing::TestParamInfo<ForeignAnswerCase> &info) { return std::string(info.param.name); });

namespace {

// The length of the whole message of Thrift's strict binary encoding at the start of
// `bytes` and its name; 0 while it is incomplete, -1 for what is no such message.
class MessageScan
{
public:
    explicit MessageScan(const QByteArray &bytes) : m_bytes(bytes) {}

    int length(QByteArray *name)
    {
        const qint32 version = i32();
        if (m_short)
            return 0;
        if ((quint32(version) & 0xffff0000u) != 0x80010000u)
            return -1;
        const qint32 nameLength = i32();
        if (!take(nameLength))
            return m_short ? 0 : -1;
        *name = m_bytes.mid(m_at - nameLength, nameLength);
        i32();
        if (!value(Wire::Struct, 0))
            return m_short ? 0 : -1;
        return m_at;
    }

private:
    bool take(qint64 count)
    {
        if (count < 0)
            return false;
        if (m_at + count > m_bytes.size()) {
            m_short = true;
            return false;
        }
        m_at += int(count);
        return true;
    }
    qint32 i32()
    {
        if (!take(4))
            return 0;
        const auto *p = reinterpret_cast<const quint8 *>(m_bytes.constData() + m_at - 4);
        return qint32(quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]);
    }
    qint8 i8() { return take(1) ? qint8(m_bytes[m_at - 1]) : 0; }
    bool value(int type, int depth)
    {
        if (depth > 32)
            return false;
        switch (type) {
        case Wire::Bool:
        case Wire::Byte:
            return take(1);
        case Wire::I16:
            return take(2);
        case Wire::I32:
            return take(4);
        case 4:  // double
        case 10: // i64
            return take(8);
        case Wire::String:
            return take(i32()) && !m_short;
        case Wire::Struct:
            for (;;) {
                const qint8 field = i8();
                if (m_short)
                    return false;
                if (field == 0)
                    return true;
                if (!take(2) || !value(field, depth + 1))
                    return false;
            }
        case 13: { // map
            const qint8 key = i8();
            const qint8 item = i8();
            const qint32 count = i32();
            for (qint32 i = 0; !m_short && i < count; ++i) {
                if (!value(key, depth + 1) || !value(item, depth + 1))
                    return false;
            }
            return !m_short && count >= 0;
        }
        case Wire::Set:
        case Wire::List: {
            const qint8 item = i8();
            const qint32 count = i32();
            for (qint32 i = 0; !m_short && i < count; ++i) {
                if (!value(item, depth + 1))
                    return false;
            }
            return !m_short && count >= 0;
        }
        default:
            return false;
        }
    }

    const QByteArray &m_bytes;
    int m_at = 0;
    bool m_short = false;
};

// A man in the middle on 127.0.0.1 between clients and the server's port: calls pass as
// they come, replies pass whole, and one reply of a method named beforehand can be sent
// twice, held back until the next reply has passed, or dropped.
class ReplyTamperer
{
public:
    enum class Fault { Repeat, Swap, Drop };

    explicit ReplyTamperer(quint16 upstream) : m_upstream(upstream)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        m_port = m_listener >= 0 ? listenOnLoopback(m_listener, 16) : 0;
        if (m_port != 0)
            m_accepting = std::thread([this] { acceptLoop(); });
    }
    ~ReplyTamperer()
    {
        m_stop = true;
        if (m_accepting.joinable())
            m_accepting.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    quint16 port() const { return m_port; }
    void arm(Fault fault, const QByteArray &method)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fault = fault;
        m_method = method;
        m_armed = true;
    }
    // Whether the armed fault has met its reply (a held one is sent by now).
    bool struck() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_armed && m_held.isEmpty();
    }

private:
    void acceptLoop()
    {
        std::vector<std::thread> pumps;
        while (!m_stop) {
            pollfd p{m_listener, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(m_upstream);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (server < 0 || ::connect(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
                if (server >= 0)
                    ::close(server);
                ::close(client);
                continue;
            }
            pumps.emplace_back([this, client, server] { pump(client, server); });
        }
        for (std::thread &pump : pumps)
            pump.join();
    }
    static bool sendAll(int fd, const QByteArray &bytes)
    {
        qint64 sent = 0;
        while (sent < bytes.size()) {
            const ssize_t put = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            sent += put;
        }
        return true;
    }
    // The bytes to send the client for one whole reply.
    QByteArray tamper(const QByteArray &reply, const QByteArray &name)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_held.isEmpty()) {
            const QByteArray swapped = reply + m_held;
            m_held.clear();
            return swapped;
        }
        if (!m_armed || !name.endsWith(m_method))
            return reply;
        m_armed = false;
        switch (m_fault) {
        case Fault::Repeat:
            return reply + reply;
        case Fault::Swap:
            m_held = reply;
            return QByteArray();
        case Fault::Drop:
            return QByteArray();
        }
        return reply;
    }
    void pump(int client, int server)
    {
        QByteArray replies;
        char buffer[65536];
        bool open = true;
        while (open && !m_stop) {
            pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(p, 2, 100) <= 0)
                continue;
            if (p[0].revents) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                open = got > 0 && sendAll(server, QByteArray::fromRawData(buffer, int(got)));
            }
            if (open && p[1].revents) {
                const ssize_t got = ::recv(server, buffer, sizeof buffer, 0);
                open = got > 0;
                if (open)
                    replies.append(buffer, int(got));
                for (;;) {
                    QByteArray name;
                    const int length = MessageScan(replies).length(&name);
                    if (length < 0) {
                        open = sendAll(client, replies);
                        replies.clear();
                    }
                    if (length <= 0)
                        break;
                    open = open && sendAll(client, tamper(replies.left(length), name));
                    replies.remove(0, length);
                }
            }
        }
        ::close(client);
        ::close(server);
    }

    const quint16 m_upstream;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_accepting;
    mutable std::mutex m_mutex;
    Fault m_fault = Fault::Repeat;
    QByteArray m_method;
    bool m_armed = false;
    QByteArray m_held;
};

const char *faultName(ReplyTamperer::Fault fault)
{
    switch (fault) {
    case ReplyTamperer::Fault::Repeat: return "OneSentTwice";
    case ReplyTamperer::Fault::Swap: return "TwoSwapped";
    case ReplyTamperer::Fault::Drop: return "OneNeverSent";
    }
    return "";
}

void PrintTo(ReplyTamperer::Fault fault, std::ostream *out)
{
    *out << faultName(fault);
}

class TamperedReplies : public ServerLimits, public ::testing::WithParamInterface<ReplyTamperer::Fault>
{
};

} // namespace

// One direct reply sent twice, two swapped, or one never sent, between the relay client
// and the server: every later call still ends with its own reply. A write the device
// takes is told taken, a refused read is told refused at once, and the client keeps the
// connection and the login on it.
TEST_P(TamperedReplies, EveryLaterCallEndsWithItsOwnReply)
{
    startWith(1, {});
    if (HasFatalFailure())
        return;
    ReplyTamperer tamperer(bundle.listenPort());
    ASSERT_NE(tamperer.port(), 0);
    connectClient(tamperer.port());
    if (HasFatalFailure())
        return;
    ZelServerMessageProxy *relay = client->get();
    // The server refuses a read of a negative length in its reply.
    const auto refusedRead = [&] {
        PackageBase *read = readPackage(*packages, keys[0], kRegister, -1, 8000);
        const bool sent = relay->SendRequestReadData(static_cast<PackageRequestReadData *>(read));
        EXPECT_TRUE(packages->waitFor(read, 30000));
        return sent;
    };

    tamperer.arm(GetParam(), "send_ProtoData_Request");
    refusedRead();
    const QByteArray stored = pattern(64, 31);
    PackageBase *write = writePackage(*packages, keys[0], kRegister, stored, 10000);
    EXPECT_TRUE(relay->SendRequestWriteData(static_cast<PackageRequestWriteData *>(write)))
        << "the write was told refused";
    ASSERT_TRUE(packages->waitFor(write, 30000));
    EXPECT_TRUE(isOk(packages->last(write))) << packages->last(write);
    EXPECT_EQ(devices[0]->readMemory(RegisterSpace{}, kRegister, stored.size()), bytesOf(stored));
    EXPECT_TRUE(tamperer.struck());

    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(refusedRead()) << "refused read " << i << " did not end with its own reply";
    PackageBase *read = readPackage(*packages, keys[0], kRegister, stored.size(), 10000);
    EXPECT_TRUE(relay->SendRequestReadData(static_cast<PackageRequestReadData *>(read)));
    ASSERT_TRUE(packages->waitFor(read, 30000));
    EXPECT_TRUE(isOk(packages->last(read))) << packages->last(read);
    EXPECT_EQ(packages->last(read).data, stored);
    EXPECT_TRUE(relay->isCurrentConnServerRegister(relay->localConnectionKey())) << "the login was dropped";
    EXPECT_FALSE(bundle.waitForLog(QStringLiteral("Invalid Unregister request, remove connection"), 0))
        << "the server took the client for gone";
    // Its logout still goes through the man in the middle.
    client.reset();
}

INSTANTIATE_TEST_SUITE_P(OnTheCallConnection, TamperedReplies,
                         ::testing::Values(ReplyTamperer::Fault::Repeat, ReplyTamperer::Fault::Swap,
                                           ReplyTamperer::Fault::Drop),
                         [](const ::testing::TestParamInfo<ReplyTamperer::Fault> &info) {
                             return std::string(faultName(info.param));
                         });

// As for a read, so for a file write: the progress notices and the end of another login's file
// write to another device, under the label of the client's file write, reach neither it
// nor what it tells; the client's write ends with its own device's answer to its last frame.
TEST_F(ServerLimits, AFileWritesProgressAndEndNamingAnotherDeviceNeverReachTheWriteOfTheSameLabel)
{
    startWith(2, {});
    if (HasFatalFailure())
        return;
    connectClient();
    if (HasFatalFailure())
        return;
    constexpr quint32 kBase = 0x14000000;
    constexpr int kFrames = 4;
    QTemporaryDir files(QDir::current().filePath(QStringLiteral("misrouted-XXXXXX")));
    ASSERT_TRUE(files.isValid());
    const QByteArray mine = pattern(kFrames * 1024, 25);
    const QByteArray theirs = pattern(kFrames * 1024, 26);
    QString paths[2];
    for (int i = 0; i < 2; ++i) {
        QFile file(files.filePath(QStringLiteral("file%1.bin").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(i == 0 ? mine : theirs);
        file.close();
        paths[i] = QFileInfo(file).canonicalFilePath();
    }
    // The client's write waits at its device's first frame while the other write runs.
    devices[0]->injectFaultAtAddress(kBase, devemu::Fault::delay(4000));
    auto *write = packages->adopt(new PackageRequestWriteFile());
    write->setDeviceKey(keys[0]);
    write->setHighAddr(quint16(kBase >> 16));
    write->setTimeout(30000);
    write->setReadWriteCode(OrinEnum::ReadWriteCode::write);
    write->setFileNameWithPaht(paths[0]);
    // The device each progress notice of the client's write names, and the frames its
    // device had been sent when the write was told ended.
    struct Seen
    {
        std::mutex mutex;
        QStringList progressDevices;
        std::uint64_t framesAtEnd = 0;
    };
    const auto seen = std::make_shared<Seen>();
    const std::uint64_t framesBefore = devices[0]->requestCount();
    EmulatedDevice *own = devices[0].get();
    QObject::connect(
        write, &PackageBase::requestProcessEvent, write,
        [seen](void *, PackageBase *p) {
            std::lock_guard<std::mutex> lock(seen->mutex);
            seen->progressDevices << p->getDeviceKey();
        },
        Qt::DirectConnection);
    QObject::connect(
        write, &PackageBase::CompleteRequestEvent, write,
        [seen, own, framesBefore](void *, PackageBase *) {
            std::lock_guard<std::mutex> lock(seen->mutex);
            seen->framesAtEnd = own->requestCount() - framesBefore;
        },
        Qt::DirectConnection);
    ASSERT_TRUE((*client)->SendRequestWriteFile(write));

    RawConnection other(bundle.listenPort());
    ASSERT_TRUE(other.send(login("", (*client)->callbackPort(), "other-key")));
    ASSERT_TRUE(other.waitAnswer(10000)) << "the login call was not answered";
    ASSERT_EQ(callAnswer(other, fileWriteCall("other-key", keys[1].toUtf8(), QFile::encodeName(paths[1]), 10000,
                                              qint32(write->getSerialNum()))),
              1)
        << "the other write was not taken";
    EXPECT_TRUE(waitUntil([&] { return arrayOf(devices[1]->readMemory(RegisterSpace{}, kBase, theirs.size())) == theirs; },
                          30000))
        << "the other device never held the other write";
    ASSERT_TRUE(packages->waitFor(write, 60000));
    EXPECT_EQ(packages->completions(write), 1);
    EXPECT_TRUE(isOk(packages->last(write))) << packages->last(write);
    std::lock_guard<std::mutex> lock(seen->mutex);
    EXPECT_GE(seen->framesAtEnd, std::uint64_t(kFrames)) << "told ended before its own device had its frames";
    EXPECT_FALSE(seen->progressDevices.isEmpty());
    EXPECT_EQ(seen->progressDevices.count(keys[0]), seen->progressDevices.size())
        << "progress notices of the other device's write reached the client's write: "
        << seen->progressDevices.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(arrayOf(devices[0]->readMemory(RegisterSpace{}, kBase, mine.size())), mine);
}

// Connections that never log in, from one address or from many, never keep a real
// client out: each new connection past a bound closes the oldest one not logged in.
TEST_F(ServerLimits, HalfSentLoginsFromAnyAddressesLeaveRoomForARealClient)
{
    startWith(1, {{"ClientCommunicationCFG/LoginTimeOut", "60000"}});
    if (HasFatalFailure())
        return;
    // Half-sent logins from 127.0.0.1 and eight more addresses, each reopened as soon as
    // the server closes it.
    std::atomic<bool> stop{false};
    std::atomic<int> opened{0};
    std::thread hostile([&] {
        std::vector<std::unique_ptr<RawConnection>> open;
        const char *addresses[] = {"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5",
                                   "127.0.0.6", "127.0.0.7", "127.0.0.8", "127.0.0.9"};
        while (!stop) {
            open.erase(std::remove_if(open.begin(), open.end(),
                                      [](const std::unique_ptr<RawConnection> &c) { return c->closedByPeer(); }),
                       open.end());
            for (const char *from : addresses) {
                if (open.size() >= 9 * 8 || stop)
                    break;
                auto connection = std::make_unique<RawConnection>(bundle.listenPort(), from);
                if (connection->isOpen() && connection->send(loginStart().bytes())) {
                    ++opened;
                    open.push_back(std::move(connection));
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    ASSERT_TRUE(waitUntil([&] { return opened >= 9 * 8; }, 20000));

    constexpr int kTries = 3;
    int succeeded = 0;
    QElapsedTimer clock;
    qint64 slowestMs = 0;
    for (int i = 0; i < kTries; ++i) {
        clock.start();
        ClientProcess other(bundle.listenPort());
        if (!other.connect(serverApp(bundle)))
            continue;
        if (!waitUntil([&] { return other.devices().contains(keys[0]); }, kDiscoveryMs))
            continue;
        slowestMs = std::max(slowestMs, clock.elapsed());
        const QByteArray stored = pattern(32, 20 + i);
        devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));
        other.read(QStringLiteral("r"), keys[0], kRegister, stored.size());
        const Completion got = other.waitDone(QStringLiteral("r"));
        succeeded += isOk(got) && got.data == stored ? 1 : 0;
    }
    stop = true;
    hostile.join();
    std::cout << "real clients logged in and read " << succeeded << " of " << kTries
              << " times while half-sent logins from 9 addresses were reopened (" << opened
              << " opened); slowest login " << slowestMs << " ms" << std::endl;
    EXPECT_EQ(succeeded, kTries);
    EXPECT_GT(refusalsReported(bundle, server, "to make room for"), 0);
}

// A peer that repeats what the server logs (connect, a bad call, close; refused frames
// when logged in; pings) gets a few lines a second, not one per repetition.
TEST_F(ServerLimits, RepeatedCausesWriteAFewLinesASecondWithTheirCount)
{
    // The shipped level: debug lines are all written, as the operator then asked.
    startWith(1, {{"LogCFG/LogLevel", "INFO"}});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("find is done"), kDiscoveryMs));
    CallbackAnswerer answerer;
    RawConnection loggedIn(bundle.listenPort());
    ASSERT_TRUE(loggedIn.send(login("", answerer.port(), "repeater")));
    ASSERT_TRUE(waitUntil([&] { return answerer.logins() >= 1; }, 30000));
    ASSERT_TRUE(loggedIn.waitAnswer(10000));
    const int linesBefore = int(bundle.output(server).count('\n'));

    QElapsedTimer clock;
    clock.start();
    int connects = 0;
    int refusedFrames = 0;
    int pings = 0;
    Wire ping;
    ping.i32(qint32(0x80010001)).str("MonitorServer:ping").i32(1).stop();
    // At least two seconds of it: a count is written with the first line of the next second.
    // The answers are read as they come: a peer that reads none would fill its socket and
    // the server's, and the server would then stop reading its calls.
    bool loggedInTook = true;
    while (loggedInTook && clock.elapsed() < 3000 && (connects < 3000 || clock.elapsed() < 2000)) {
        // A bad call on a fresh connection.
        RawConnection bad(bundle.listenPort());
        ASSERT_TRUE(bad.isOpen()) << "the server accepted no connection within " << kSocketWaitMs << " ms";
        bad.send(QByteArray("\x80\x01\x00\x01\x00\x00\x00\x05hello", 13));
        ++connects;
        // Negative data lengths, logged in.
        for (int i = 0; i < 10 && loggedInTook; ++i) {
            loggedInTook = loggedIn.send(writeCallHead("repeater", keys[0].toUtf8(), 0, 1000, -1) + writeCallTail());
            ++refusedFrames;
        }
        loggedInTook = loggedInTook && loggedIn.send(ping.bytes());
        ++pings;
        loggedIn.drain();
    }
    EXPECT_TRUE(loggedInTook) << (loggedIn.timedOut() ? "the server stopped reading the logged-in connection"
                                                      : "the server closed the logged-in connection");
    const double seconds = clock.elapsed() / 1000.0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const QByteArray console = bundle.output(server);
    const int lines = int(console.count('\n')) - linesBefore;
    int pingLines = 0;
    for (const QByteArray &line : console.split('\n'))
        pingLines += line.startsWith("ping") ? 1 : 0;
    std::cout << connects << " bad connections, " << refusedFrames << " refused frames and " << pings
              << " pings in " << seconds << " s wrote " << lines << " log lines (" << lines / (seconds + 1.5)
              << " a second), " << pingLines << " of them for pings; the logged-in connection's answers: "
              << loggedIn.received().size() << " bytes" << std::endl;
    EXPECT_LT(lines / (seconds + 1.5), 200.0);
    EXPECT_LE(pingLines, int(seconds) + 3);
    EXPECT_GE(pingLines, 1);
    // The counts say how many were left out.
    EXPECT_GT(consoleLines(bundle, server, "more such lines left out"), 0);
}

// What a peer sends is logged with its control characters escaped: a user name with a
// line break (of ASCII, C1 or Unicode, or a lone byte 0x85, NEL in Latin-1) cannot
// begin a line of its own, nor a bidirectional override or isolate reorder the rest of
// its line.
TEST_F(ServerLimits, ARefusedLoginCannotForgeALogLine)
{
    startWith(1, {});
    if (HasFatalFailure())
        return;
    CallbackListener callback;
    const QByteArray forged = "12-30 00:00:00.000 [1] [ERROR] forged by the peer";
    Wire w = loginStart("forger");
    // NEL, line and paragraph separators, a right-to-left override, an isolate and its end.
    const QByteArray layout = "\xc2\x85|\xe2\x80\xa8|\xe2\x80\xa9|\xe2\x80\xae|\xe2\x81\xa7|\xe2\x81\xa9|\x85|";
    w.field(Wire::String, 2).str("someone\n" + forged + "\r\n\x1b[2J" + layout).field(Wire::String, 3).str("");
    w.field(Wire::String, 4).str("raw-connection-key");
    w.field(Wire::Set, 5).i8(Wire::String).i32(1).str("127.0.0.1");
    w.field(Wire::I16, 6).i16(qint16(callback.port()));
    w.field(Wire::String, 7).str("raw").field(Wire::String, 8).str("1").field(Wire::String, 9).str("");
    w.field(Wire::String, 10).str("Linux").stop().stop();
    RawConnection forger(bundle.listenPort());
    ASSERT_TRUE(forger.send(w.bytes()));
    ASSERT_TRUE(waitUntil([&] { return consoleLines(bundle, server, "forged by the peer") > 0; }, 20000));
    // Into the file as well.
    waitUntil([&] { return bundle.logLines().join('\n').contains(QStringLiteral("forged by the peer")); }, 10000);
    const QList<QByteArray> console = bundle.output(server).split('\n');
    QStringList file = bundle.logLines();
    int escaped = 0;
    for (const QByteArray &line : console) {
        EXPECT_FALSE(line.startsWith(forged)) << line.constData();
        EXPECT_FALSE(line.contains('\x1b')) << line.constData();
        for (const char *raw : {"\x85", "\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xae", "\xe2\x81\xa7", "\xe2\x81\xa9"})
            EXPECT_FALSE(line.contains(raw)) << line.toHex().constData();
        escaped += line.contains("someone\\n12-30 00:00:00.000 [1] [ERROR] forged by the peer\\r\\n\\x1b[2J"
                                 "\\u0085|\\u2028|\\u2029|\\u202e|\\u2067|\\u2069|\\x85|")
                       ? 1
                       : 0;
    }
    for (const QString &line : file) {
        EXPECT_FALSE(line.startsWith(QString::fromUtf8(forged))) << line.toStdString();
        EXPECT_FALSE(line.contains(QChar::ReplacementCharacter)) << "every byte of the file is well-formed UTF-8";
        for (const QChar c : {QChar(0x85), QChar(0x2028), QChar(0x2029), QChar(0x202e), QChar(0x2067), QChar(0x2069)})
            EXPECT_FALSE(line.contains(c)) << line.toStdString();
    }
    EXPECT_GE(escaped, 1);
    EXPECT_FALSE(callback.anyoneConnected());
}

// Stopping a server busy writing to its devices and starting the next one at once, as
// the desktop does: the stop waits until the old process has really ended, so the new
// one never finds the old one's single-instance lock and gives up.
TEST_F(ServerLimits, AServerStoppedUnderLoadLeavesRoomForTheNextOneStartedAtOnce)
{
    startWith(2, {});
    if (HasFatalFailure())
        return;
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        connectClient();
        if (HasFatalFailure())
            return;
        // Heavy write queues on both devices, and another client's 60 MiB writes, as many
        // as the server takes: a large process takes a while to end.
        for (int i = 0; i < 4; ++i) {
            PackageBase *package =
                writePackage(*packages, keys[size_t(i % 2)], kRegister, pattern(8 * 1024 * 1024, i), 120000);
            EXPECT_TRUE((*client)->SendRequestWriteData(static_cast<PackageRequestWriteData *>(package)));
        }
        CallbackAnswerer answerer;
        RawConnection writer(bundle.listenPort());
        ASSERT_TRUE(writer.send(login("", answerer.port(), "loader")));
        ASSERT_TRUE(waitUntil([&] { return answerer.logins() >= 1; }, 30000));
        ASSERT_TRUE(writer.waitAnswer(10000));
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
        constexpr int kLargeWrites = 2;
#else
        constexpr int kLargeWrites = 10;
#endif
        for (int i = 0; i < kLargeWrites; ++i) {
            const int before = writer.received().size();
            ASSERT_TRUE(sendWriteCall(writer, "loader", keys[size_t(i % 2)].toUtf8(), 60 * 1024 * 1024, 120000));
            ASSERT_TRUE(waitUntil(
                [&] {
                    writer.waitAnswer(50);
                    return boolReply(writer.received().mid(before)) >= 0;
                },
                60000));
        }
        const qint64 pid = server->processId();
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(LumeoProcess::terminateProcess(pid, 5000));
        const qint64 stopMs = clock.elapsed();
        client.reset();
        packages = std::make_unique<Packages>();
        QProcess *next = bundle.start();
        ASSERT_TRUE(next);
        // The new one keeps running and serves: it did not find the old one still there.
        EXPECT_TRUE(waitUntil([&] { return next->state() == QProcess::NotRunning || bundle.output(next).contains("startServer ok!"); }, kDiscoveryMs));
        EXPECT_EQ(next->state(), QProcess::Running) << bundle.output(next).right(2000).constData();
        EXPECT_FALSE(bundle.output(next).contains("there is already a zelserver running"));
        std::cout << "round " << round << ": stopped in " << stopMs << " ms, the next one runs: "
                  << (next->state() == QProcess::Running) << std::endl;
        server = next;
        if (next->state() != QProcess::Running)
            return;
    }
}

// A logged-in peer that sends a call's whole budget at once and then trickles, and that
// does so again at once whenever it is closed, holds the budget only until another call
// needs it: honest 1 MiB writes meanwhile are taken. The same with a list's empty
// records (each charged 2 KiB), trickling fields of the last one.
TEST_F(ServerLimits, APeerClosedForItsRateCannotTakeTheWholeBudgetAgainAtOnce)
{
    // A small budget: the rate rule closes a holder of all of it after 20 + 4 s.
    constexpr qint32 kBudget = 4 * 1024 * 1024;
    constexpr qint32 kFree = 256 * 1024;
    startWith(1, {{"ClientCommunicationCFG/MaxPendingCallBytes", QString::number(kBudget)}});
    if (HasFatalFailure())
        return;
    // Writes wait for the device: their calls are answered once queued.
    devices[0]->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::silence());
    CallbackAnswerer answerer;
    ASSERT_NE(answerer.port(), 0);
    const QByteArray device = keys[0].toUtf8();

    struct Form
    {
        const char *name;
        bool records;
    };
    for (const Form form : {Form{"a string", false}, Form{"a list of empty records", true}}) {
        SCOPED_TRACE(form.name);
        std::atomic<bool> stop{false};
        std::atomic<int> held{0};
        std::atomic<int> closed{0};
        std::thread holder([&] {
            for (int round = 0; !stop; ++round) {
                const QByteArray key = QByteArray("holder-") + (form.records ? "r" : "s") + QByteArray::number(round);
                RawConnection connection(bundle.listenPort());
                if (!connection.send(login("", answerer.port(), key)) || !connection.waitAnswer(10000))
                    continue;
                Wire call = callStart("send_HandShake_Request", key);
                if (form.records) {
                    // Every record charged (the call's other fields are too: a few less
                    // than all), the last one begun.
                    const qint32 count = (kBudget + kFree - 4096) / 2048;
                    call.field(Wire::List, 100).i8(Wire::Struct).i32(count);
                    call.raw(QByteArray(count - 1, '\0'));
                } else {
                    // All but the last bytes: the last piece is charged as it begins.
                    // The call's other fields are charged too: a little less than all.
                    call.field(Wire::String, 100).i32(kBudget + kFree - 4096).raw(QByteArray(kBudget + kFree - 8192, 'x'));
                }
                if (!connection.send(call.bytes()))
                    continue;
                ++held;
                // A field of the last record, or a byte of the string, twice a second.
                Wire field;
                field.field(Wire::I32, 1).i32(0);
                const QByteArray trickle = form.records ? field.bytes() : QByteArray(1, 'x');
                while (!stop && !connection.closedByPeer()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    connection.send(trickle);
                }
                ++closed;
            }
        });
        // The rate rule closes the first holder; the next takes its place at once.
        const bool rateClosed = waitUntil([&] { return closed >= 1 && held >= 2; }, 120000);
        EXPECT_TRUE(rateClosed) << held << " calls held the budget, " << closed << " closed";
        constexpr int kWrites = 4;
        int taken = 0;
        for (int i = 0; rateClosed && i < kWrites; ++i) {
            // Well past the advance a holder's burst earns it.
            std::this_thread::sleep_for(std::chrono::milliseconds(4000));
            RawConnection honest(bundle.listenPort());
            const QByteArray key = QByteArray("honest-") + QByteArray::number(i);
            ASSERT_TRUE(honest.send(login("", answerer.port(), key)));
            ASSERT_TRUE(honest.waitAnswer(10000)) << "the honest login is answered";
            const int before = honest.received().size();
            int result = -1;
            if (sendWriteCall(honest, key, device, 1024 * 1024, 120000)) {
                waitUntil(
                    [&] {
                        honest.waitAnswer(50);
                        result = boolReply(honest.received().mid(before));
                        return result >= 0 || honest.closedByPeer();
                    },
                    30000);
            }
            taken += result == 1 ? 1 : 0;
        }
        stop = true;
        holder.join();
        std::cout << "honest 1 MiB writes while a peer that sent " << form.name
                  << " worth the whole budget and trickled took it again at once whenever it was closed: "
                  << taken << " of " << kWrites << " taken, " << kWrites - taken << " refused (" << held
                  << " holding calls, " << closed << " of them closed)" << std::endl;
        EXPECT_GE(taken, kWrites / 2);
    }
    EXPECT_GT(refusalsReported(bundle, server, "of the call budget is closed: it arrived slower than"), 0);
}

// Beside a peer that sends the shipped budget's worth at once, trickles, and does so
// again at once whenever it is closed, the desktop's 16 MiB writes sent one after the
// other are all taken: a call that needs budget held by calls behind their pace has it
// handed over as far as its data declare it, and waits for one still in pace to fall
// behind instead of being refused.
TEST_F(ServerLimits, HonestLargeWritesGetThroughBesideAPeerThatTakesTheBudgetAgainAtOnce)
{
    constexpr qint32 kBudget = 64 * 1024 * 1024;
    constexpr qint32 kFree = 256 * 1024;
    startWith(1, {});
    if (HasFatalFailure())
        return;
    // Writes wait for the device: their calls are answered once queued.
    devices[0]->injectFault(EmulatedDevice::kEveryFrame, devemu::Fault::silence());
    CallbackAnswerer answerer;
    ASSERT_NE(answerer.port(), 0);
    const QByteArray device = keys[0].toUtf8();
    std::atomic<bool> stop{false};
    std::atomic<int> held{0};
    std::atomic<int> sent{0};
    std::thread holder([&] {
        // Two fields, each within what one string may hold: the first whole, the second
        // all but its last bytes.
        const QByteArray half(kBudget / 2, 'x');
        const QByteArray rest(kBudget / 2 + kFree - 8192, 'x');
        for (int round = 0; !stop; ++round) {
            const QByteArray key = "holder-" + QByteArray::number(round);
            RawConnection connection(bundle.listenPort());
            if (!connection.send(login("", answerer.port(), key)) || !connection.waitAnswer(10000))
                continue;
            Wire call = callStart("send_HandShake_Request", key);
            call.field(Wire::String, 100).str(half).field(Wire::String, 101).i32(kBudget / 2 + kFree - 4096);
            // Counted as it begins: under a sanitizer the burst itself takes a while.
            ++held;
            if (!connection.send(call.bytes() + rest))
                continue;
            ++sent;
            while (!stop && !connection.closedByPeer()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                connection.send(QByteArray(1, 'x'));
            }
        }
    });
    struct Stop
    {
        std::atomic<bool> &stop;
        std::thread &holder;
        ~Stop()
        {
            stop = true;
            holder.join();
        }
    } stopping{stop, holder};
    ASSERT_TRUE(waitUntil([&] { return sent >= 1; }, 60000)) << "the peer holds the budget";

    RawConnection honest(bundle.listenPort());
    ASSERT_TRUE(honest.send(login("", answerer.port(), "desktop")));
    ASSERT_TRUE(honest.waitAnswer(10000)) << "the honest login is answered";
    constexpr int kWrites = 5;
    int taken = 0;
    qint64 slowestMs = 0;
    QElapsedTimer clock;
    for (int i = 0; i < kWrites; ++i) {
        clock.restart();
        const int before = honest.received().size();
        int result = -1;
        if (sendWriteCall(honest, "desktop", device, 16 * 1024 * 1024, 1000)) {
            waitUntil(
                [&] {
                    honest.waitAnswer(50);
                    result = boolReply(honest.received().mid(before));
                    return result >= 0 || honest.closedByPeer();
                },
                30000);
        }
        slowestMs = std::max(slowestMs, clock.elapsed());
        if (result != 1)
            break;
        ++taken;
    }
    std::cout << "honest 16 MiB writes one after the other beside a peer that takes the whole budget again at once "
                 "whenever it is closed: "
              << taken << " of " << kWrites << " taken, the slowest answered in " << slowestMs << " ms (" << held
              << " holding calls)" << std::endl;
    EXPECT_EQ(taken, kWrites);
    EXPECT_GE(held, 2) << "the peer took the budget again";
}

// A local program's flood of refused logins leaves another user's one refused login in
// the log: the count of the lines left out is written when their second is over, and
// names the user names it covers, the rarest first.
TEST_F(ServerLimits, AFloodOfRefusedLoginsLeavesAnotherUsersOneMistypedPasswordInTheLog)
{
    startWith(1, {{"ClientCommunicationCFG/LoginUser", "operator"}});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(bundle.waitForLog(QStringLiteral("find is done"), kDiscoveryMs));
    CallbackListener callback;
    ASSERT_NE(callback.port(), 0);
    // Fifty wrong logins a connection, connections one after the other.
    QByteArray fifty;
    for (int i = 0; i < 50; ++i)
        fifty += login("guess-" + QByteArray::number(i), callback.port(), "intruder-key", "intruder");
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread flood([&] {
        while (!stop) {
            RawConnection connection(bundle.listenPort());
            if (connection.send(fifty))
                sent += 50;
            connection.waitClosed(20);
        }
    });
    QElapsedTimer clock;
    clock.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    RawConnection honest(bundle.listenPort());
    ASSERT_TRUE(honest.send(login("typo", callback.port(), "operator-key", "operator")));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    stop = true;
    flood.join();
    const double seconds = clock.elapsed() / 1000.0;
    // Then one burst of another user name: its lines beyond those written are counted, and
    // the count is written although no line of that kind follows.
    RawConnection last(bundle.listenPort());
    QByteArray burst;
    for (int i = 0; i < 40; ++i)
        burst += login("last-" + QByteArray::number(i), callback.port(), "finale-key", "finale");
    ASSERT_TRUE(last.send(burst));
    const char *const site = "user or password does not match";
    const QByteArray counted = " more such lines left out since the last such line";
    auto siteLines = [&] {
        QList<QByteArray> found;
        for (const QByteArray &line : bundle.output(server).split('\n')) {
            if (line.contains(site))
                found << line;
        }
        return found;
    };
    // The refusals of `user` the log holds: its lines written (a count's own line among
    // them), and those a count names.
    auto refusalsOf = [&](const QList<QByteArray> &lines, const QByteArray &user) {
        int found = 0;
        const QByteArray named = "\"" + user + "\" ";
        for (const QByteArray &line : lines) {
            const int at = line.indexOf(counted);
            const int name = at < 0 ? -1 : line.indexOf(named, at);
            if (name >= 0)
                found += line.mid(name + named.size()).split(')').value(0).split(',').value(0).toInt();
            if (line.left(at < 0 ? line.size() : at).contains("(user:" + user + ")"))
                ++found;
        }
        return found;
    };
    EXPECT_TRUE(waitUntil([&] { return refusalsOf(siteLines(), "finale") >= 40; }, 20000))
        << refusalsOf(siteLines(), "finale") << " of the burst's 40 refused logins are in the log";
    const QList<QByteArray> lines = siteLines();
    int countLines = 0;
    int refusals = 0;
    for (const QByteArray &line : lines) {
        const int at = line.indexOf(counted);
        refusals += 1;
        if (at < 0)
            continue;
        ++countLines;
        const int open = line.lastIndexOf('(', at);
        const int count = line.mid(open + 1, at - open - 1).toInt();
        refusals += count;
        // The names' counts cover the lines left out, the count's own line not among them.
        const QString subjects = QString::fromUtf8(line.mid(at + counted.size()));
        int named = 0;
        QRegularExpressionMatchIterator each =
            QRegularExpression(QStringLiteral("(?:\" |of others )(\\d+)")).globalMatch(subjects);
        while (each.hasNext())
            named += each.next().captured(1).toInt();
        EXPECT_EQ(named, count) << line.constData();
    }
    const int operatorRefusals = refusalsOf(lines, "operator");
    std::cout << sent << " refused logins sent in " << seconds << " s (" << int(sent / seconds)
              << " a second) and a burst of 40 of another user: the log holds " << refusals << " refusals in "
              << lines.size() << " lines, " << countLines << " of them counts; the burst's 40 are all there ("
              << refusalsOf(lines, "finale") << "), and the other user's one refused login " << operatorRefusals
              << " time(s)" << std::endl;
    EXPECT_EQ(refusalsOf(lines, "finale"), 40);
    EXPECT_EQ(operatorRefusals, 1) << "the other user's one refused login is in the log once";
    EXPECT_GT(countLines, 0);
    EXPECT_LE(lines.size(), 12 * (int(seconds) + 6));
}

namespace {

// The device register a file request reads or writes, and the one whose read holds the
// port meanwhile.
constexpr quint32 kFileRegister = 0x14000000;
constexpr quint32 kHoldRegister = 0x13000200;
// How long the device holds the port before the file request: the swap comes well within.
constexpr int kHoldMs = 800;
constexpr int kFileReplyMs = 20000;

bool writeFileAt(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts what `make` makes at `path` in place of what is there, in one rename.
bool replaceWith(const QString &path, const std::function<bool(const QByteArray &)> &make)
{
    const QByteArray aside = QFile::encodeName(path + QStringLiteral(".new"));
    return make(aside) && ::rename(aside.constData(), QFile::encodeName(path).constData()) == 0;
}

bool isSymlink(const QString &path)
{
    struct stat status{};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// The server process is there and not a zombie.
bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close > 0 && line.size() > close + 2 && line[close + 2] != 'Z';
}

class FileRequestsAfterTheirCall : public ServerLimits
{
protected:
    // A read the device answers late: the next request on its port waits behind it.
    void holdPort()
    {
        devices[0]->injectFaultAtAddress(kHoldRegister, devemu::Fault::delay(kHoldMs));
        PackageBase *hold = readPackage(*packages, keys[0], kHoldRegister, 4, 10000);
        EXPECT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(hold)));
    }
    PackageRequestWriteFile *writeFile(const QString &source)
    {
        auto *write = packages->adopt(new PackageRequestWriteFile());
        write->setDeviceKey(keys[0]);
        write->setHighAddr(quint16(kFileRegister >> 16));
        write->setTimeout(10000);
        write->setReadWriteCode(OrinEnum::ReadWriteCode::write);
        write->setFileNameWithPaht(source);
        return write;
    }
    PackageRequestReadFile *readFile(const QString &target, int length, quint32 address = kFileRegister,
                                     int timeoutMs = 10000)
    {
        auto *read = packages->adopt(new PackageRequestReadFile());
        read->setDeviceKey(keys[0]);
        read->setHighAddr(quint16(address >> 16));
        read->setLowAddr(quint16(address & 0xFFFF));
        read->setTimeout(timeoutMs);
        read->setReplyDataLength(length);
        read->setFileNameWithPath(target);
        return read;
    }
    // The other device is served while the first one's port is busy with the file.
    void otherDeviceIsServed(const char *when)
    {
        const QByteArray stored = pattern(16, 41);
        devices[1]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));
        PackageBase *read = readPackage(*packages, keys[1], kRegister, stored.size());
        EXPECT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(read)));
        EXPECT_TRUE(packages->waitFor(read, 15000)) << when;
        EXPECT_EQ(packages->last(read).data, stored) << when;
    }
};

} // namespace

// The file a request names is opened when its call is checked; what the client does
// with the name while the request waits behind another on the same port changes nothing.
// Written from: a FIFO, a terminal or a file past the transfer limit put in its place;
// the request sends the file it named, the other device is served all along, and a
// server that leads its own session lives on when that terminal closes. Read into: a
// folder swapped for a link to another folder, a link put in place of the file; the
// data never reach the other folder's file nor replace the link, and a read that times
// out leaves nothing in the folder.
TEST_F(FileRequestsAfterTheirCall, ChangeNothingOfWhatTheyReadOrWrite)
{
    startWith(2, {{"ClientCommunicationCFG/MaxTransferBytes", "65536"}}, true);
    if (HasFatalFailure())
        return;
    connectClient();
    if (HasFatalFailure())
        return;
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("swaps-XXXXXX")));
    ASSERT_TRUE(dir.isValid());
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const qint64 pid = server->processId();
    int fifoWriter = -1;
    int terminal = -1;
    struct Closer
    {
        int &fd;
        ~Closer()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } closeFifo{fifoWriter}, closeTerminal{terminal};

    const struct
    {
        const char *name;
        std::function<bool(const QByteArray &)> make;
    } sources[] = {
        {"a FIFO", [](const QByteArray &at) { return ::mkfifo(at.constData(), 0644) == 0; }},
        {"a terminal",
         [&](const QByteArray &at) {
             terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
             if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0)
                 return false;
             const QString slave = QString::fromLatin1(::ptsname(terminal));
             return ::symlink(slave.toLatin1().constData(), at.constData()) == 0;
         }},
        {"a file past the transfer limit", [](const QByteArray &at) { return writeFileAt(at, pattern(8 << 20, 7)); }},
    };
    int seed = 50;
    for (const auto &swap : sources) {
        SCOPED_TRACE(swap.name);
        const QString source = root + QStringLiteral("/source-%1.bin").arg(seed);
        const QByteArray content = pattern(3000, seed++);
        ASSERT_TRUE(writeFileAt(source, content));
        const devemu::Bytes after = devices[0]->readMemory(RegisterSpace{}, kFileRegister + 3000, 256);
        holdPort();
        PackageRequestWriteFile *write = writeFile(source);
        ASSERT_TRUE((*client)->SendRequestWriteFile(write));
        ASSERT_TRUE(replaceWith(source, swap.make));
        otherDeviceIsServed("the first device's port holds the file request");
        const bool done = packages->waitFor(write, kFileReplyMs);
        // A server that opened the FIFO by its name waits for a writer: one comes, so the
        // cases after this one find the port free.
        if (!done && QString::fromLatin1(swap.name) == QLatin1String("a FIFO"))
            fifoWriter = ::open(QFile::encodeName(source).constData(), O_WRONLY | O_NONBLOCK);
        ASSERT_TRUE(done) << "the write from the file ended";
        EXPECT_TRUE(isOk(packages->last(write))) << packages->last(write);
        EXPECT_EQ(arrayOf(devices[0]->readMemory(RegisterSpace{}, kFileRegister, 3000)), content);
        EXPECT_EQ(devices[0]->readMemory(RegisterSpace{}, kFileRegister + 3000, 256), after) << "no byte more";
    }
    ASSERT_GE(terminal, 0);
    ::close(terminal);
    terminal = -1;
    otherDeviceIsServed("the terminal put in the file's place was closed");
    EXPECT_TRUE(alive(pid)) << "the server lives on after the terminal closed";

    const QByteArray data = pattern(600, 60);
    devices[0]->writeMemory(RegisterSpace{}, kFileRegister, bytesOf(data));
    // A folder swapped for a link to another folder, whose file of that name stays.
    const QString in = root + QStringLiteral("/in");
    const QString outside = root + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkdir(in) && QDir().mkdir(outside));
    ASSERT_TRUE(writeFileAt(outside + QStringLiteral("/out.bin"), "not the device's"));
    holdPort();
    PackageRequestReadFile *intoFolder = readFile(in + QStringLiteral("/out.bin"), data.size());
    ASSERT_TRUE((*client)->SendRequestReadFile(intoFolder));
    ASSERT_EQ(::rename(QFile::encodeName(in).constData(), QFile::encodeName(in + QStringLiteral(".was")).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(in).constData()), 0);
    ASSERT_TRUE(packages->waitFor(intoFolder, kFileReplyMs));
    EXPECT_TRUE(isOk(packages->last(intoFolder))) << packages->last(intoFolder);
    EXPECT_EQ(contentOf(outside + QStringLiteral("/out.bin")), QByteArray("not the device's"));
    EXPECT_EQ(contentOf(in + QStringLiteral(".was/out.bin")), data) << "the data went to the folder named in the call";

    // A link put in place of the file read into: neither the link nor its file change.
    const QString target = root + QStringLiteral("/in.was/out.bin");
    const QString victim = root + QStringLiteral("/victim.bin");
    ASSERT_TRUE(writeFileAt(victim, "not the device's"));
    holdPort();
    PackageRequestReadFile *intoLink = readFile(target, data.size());
    ASSERT_TRUE((*client)->SendRequestReadFile(intoLink));
    ASSERT_TRUE(replaceWith(target, [&](const QByteArray &at) {
        return ::symlink(QFile::encodeName(victim).constData(), at.constData()) == 0;
    }));
    ASSERT_TRUE(packages->waitFor(intoLink, kFileReplyMs));
    EXPECT_FALSE(isOk(packages->last(intoLink))) << "a read whose file became a link fails";
    EXPECT_TRUE(isSymlink(target));
    EXPECT_EQ(contentOf(victim), QByteArray("not the device's"));

    // A read the device never answers leaves nothing in its folder once it has timed out.
    const QString quiet = root + QStringLiteral("/quiet");
    ASSERT_TRUE(QDir().mkdir(quiet));
    devices[0]->injectFaultAtAddress(kFileRegister + 0x100, devemu::Fault::silence());
    PackageRequestReadFile *timedOut = readFile(quiet + QStringLiteral("/out.bin"), 16, kFileRegister + 0x100, 500);
    ASSERT_TRUE((*client)->SendRequestReadFile(timedOut));
    ASSERT_TRUE(packages->waitFor(timedOut, kFileReplyMs));
    EXPECT_FALSE(isOk(packages->last(timedOut)));
    EXPECT_EQ(QDir(quiet).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_TRUE(alive(pid));
}


namespace {

// A callback service's listening socket on loopback, its port in `port`: its receive
// buffer and announced segment size are small, so that the server's side of a connection
// to it holds little and few answers fill it.
int smallCallbackListener(quint16 &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    const int segment = 536;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    ::setsockopt(fd, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    port = listenOnLoopback(fd, 16);
    return fd;
}

// Answers each call on `fd` up to and with the first read's answer; the length of that
// answer on the wire, 0 when the connection ended first.
qint64 answerTheLoginAndTheFirstAnswer(int fd, CallReader &reader)
{
    QByteArray method;
    qint32 version = 0, seqid = 0;
    qint64 bytes = 0;
    while (reader.next(method, version, seqid, bytes)) {
        const QByteArray reply = trueReply(method, seqid);
        if (::send(fd, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL) != reply.size())
            return 0;
        if (method == "send_ProtoData_Response")
            return bytes;
    }
    return 0;
}

// A callback service that answers the login call and the first answer of a read, then
// replies to each answer as soon as it is on its way, before reading it, and reads no
// more: a reply read by the server says nothing about room in the connection. Its
// receive buffer and announced segment size are small, so that the server's side of
// the connection holds little and few answers fill it.
class AheadAnswerer
{
public:
    AheadAnswerer()
    {
        m_fd = smallCallbackListener(m_port);
        m_thread = std::thread([this] { run(); });
    }
    ~AheadAnswerer()
    {
        m_stop = true;
        m_thread.join();
        for (const int fd : m_connections)
            ::close(fd);
        ::close(m_fd);
    }
    quint16 port() const { return m_port; }
    // The length of one read's answer on the wire, once the first one was read.
    qint64 answerBytes() const { return m_answerBytes; }
    // The answers replied to unread.
    qint64 replied() const { return m_replied; }

    // What the connections to it hold: the bytes sent to it that it has not read (in the
    // server's sockets, unsent or unacknowledged, and in its own), and its replies the
    // server has not read.
    struct InFlight
    {
        qint64 toIt = 0;
        qint64 repliesUnread = 0;
    };
    InFlight inFlight() const { return inFlightTo(m_port); }
    // The same for the connections to the callback service on `port`.
    static InFlight inFlightTo(quint16 port)
    {
        InFlight flight;
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly))
            return flight;
        const QByteArray own = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 5 || fields[3] == "0A")
                continue;
            const QList<QByteArray> queues = fields[4].split(':');
            if (fields[2].endsWith(own)) { // the server's side
                flight.toIt += queues.value(0).toLongLong(nullptr, 16);
                flight.repliesUnread += queues.value(1).toLongLong(nullptr, 16);
            } else if (fields[1].endsWith(own)) {
                flight.toIt += queues.value(1).toLongLong(nullptr, 16);
            }
        }
        return flight;
    }

private:
    void run()
    {
        int fd = -1;
        while (!m_stop && fd < 0)
            fd = acceptOne();
        if (fd < 0)
            return;
        CallReader reader(fd, m_stop);
        m_answerBytes = answerTheLoginAndTheFirstAnswer(fd, reader);
        if (m_answerBytes == 0)
            return;
        // From now on a reply for each answer on its way, unread; later connections are
        // held open and never read either.
        const QByteArray reply = trueReply("send_ProtoData_Response", 0);
        while (!m_stop) {
            const qint64 arrived = inFlight().toIt / m_answerBytes;
            while (m_replied < arrived
                   && ::send(fd, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL | MSG_DONTWAIT) == reply.size())
                ++m_replied;
            acceptOne(1);
        }
    }
    // Takes a connection waiting for it and keeps it; -1 when none came.
    int acceptOne(int waitMs = 100)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, waitMs) <= 0)
            return -1;
        const int fd = ::accept(m_fd, nullptr, nullptr);
        if (fd >= 0)
            m_connections.push_back(fd);
        return fd;
    }

    int m_fd = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_answerBytes{0};
    std::atomic<qint64> m_replied{0};
    std::thread m_thread;
    std::vector<int> m_connections;
};

// A callback service that, as AheadAnswerer, replies to each answer as soon as it is on
// its way and lets its connection fill, but that reads every answer too, whole: once an
// answer went out only in part (the connection is full) it reads one answer after another,
// slowly, so that the connection stays full and later answers go out in parts as well.
class SlowWholeReader
{
public:
    SlowWholeReader()
    {
        m_fd = smallCallbackListener(m_port);
        m_thread = std::thread([this] { run(); });
    }
    ~SlowWholeReader()
    {
        m_stop = true;
        m_thread.join();
        if (m_connection >= 0)
            ::close(m_connection);
        ::close(m_fd);
    }
    quint16 port() const { return m_port; }
    qint64 answerBytes() const { return m_answerBytes; }
    // The answers after the first one: replied to, and read whole.
    qint64 replied() const { return m_replied; }
    qint64 read() const { return m_read; }
    // Whether it reads: an answer went out in part.
    bool reading() const { return m_reading; }
    // The answers after the first one that exist (their reads were taken), the most it
    // replies to: the connections' queues count bytes received and not yet acknowledged
    // twice, so what they show on its way may be an answer more for a moment.
    void expect(qint64 answers) { m_due = answers; }
    // What was not an answer whole, empty while each was.
    std::string fault() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fault;
    }

private:
    void run()
    {
        while (!m_stop && m_connection < 0) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0)
                m_connection = ::accept(m_fd, nullptr, nullptr);
        }
        if (m_connection < 0)
            return;
        const int fd = m_connection;
        CallReader reader(fd, m_stop);
        m_answerBytes = answerTheLoginAndTheFirstAnswer(fd, reader);
        QByteArray method;
        qint32 version = 0, seqid = 0;
        qint64 bytes = 0;
        const qint64 answer = m_answerBytes;
        if (answer == 0)
            return;
        const QByteArray reply = trueReply("send_ProtoData_Response", 0);
        qint64 taken = 0; // bytes read since the first answer
        // Part of an answer on its way, the same for a while: the rest waits for room. Whole
        // answers on their way, the same for longer: the next one did not get in at all.
        qint64 last = -1;
        QElapsedTimer lastSince;
        while (!m_stop) {
            const qint64 onTheirWay = taken + AheadAnswerer::inFlightTo(m_port).toIt;
            if (onTheirWay != last) {
                last = onTheirWay;
                lastSince.start();
            } else if (lastSince.elapsed() >= (onTheirWay % answer != 0 ? 300 : 2000)) {
                m_reading = true;
            }
            while (m_replied < std::min(onTheirWay / answer, m_due.load())
                   && ::send(fd, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL | MSG_DONTWAIT) == reply.size())
                ++m_replied;
            pollfd p{fd, POLLIN, 0};
            if (!m_reading || ::poll(&p, 1, 1) <= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            const qint64 number = m_read + 2;
            if (!reader.next(method, version, seqid, bytes)) {
                if (!m_stop)
                    fail("the connection ended within answer " + std::to_string(number));
                return;
            }
            if (version != qint32(0x80010001) || method != "send_ProtoData_Response" || bytes != answer) {
                fail("answer " + std::to_string(number) + " read as a call of \"" + method.toStdString() + "\", "
                     + std::to_string(bytes) + " bytes (an answer has " + std::to_string(answer) + ")");
                return;
            }
            taken += bytes;
            ++m_read;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    void fail(const std::string &what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fault = what;
    }

    int m_fd = -1;
    int m_connection = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_reading{false};
    std::atomic<qint64> m_answerBytes{0};
    std::atomic<qint64> m_replied{0};
    std::atomic<qint64> m_read{0};
    std::atomic<qint64> m_due{0};
    mutable std::mutex m_mutex;
    std::string m_fault;
    std::thread m_thread;
};

// callAnswer for a thread without an event loop.
int callAnswerOnThisThread(RawConnection &connection, const QByteArray &call, int timeoutMs)
{
    const int before = connection.received().size();
    if (!connection.send(call))
        return -1;
    for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired();) {
        connection.waitAnswer(50);
        const int result = boolReply(connection.received().mid(before));
        if (result >= 0)
            return result;
    }
    return -1;
}

// Polls `condition` on a thread without an event loop; false when `timeoutMs` passed.
bool pollUntil(const std::function<bool()> &condition, int timeoutMs)
{
    for (QDeadlineTimer deadline(timeoutMs); !condition();) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

class CallbacksAheadOfReading : public ServerLimits, public ::testing::WithParamInterface<int>
{
};

} // namespace

// A client that replies to its callbacks before it reads them and then reads no more,
// reading a device fast: its answers fill its connection, and the device goes on
// serving another client's reads beside it.
TEST_P(CallbacksAheadOfReading, NeverHoldUpAnotherClientsReadsOfTheSameDevice)
{
    const int length = GetParam();
    // The device is read by the two clients alone (no heartbeat), so that what it served
    // the first one is told by its count of frames.
    startWith(1, {{"LocalDeviceHeartBeatCFG/IsConnectCheckAliveOn", "false"}});
    if (HasFatalFailure())
        return;
    connectClient();
    if (HasFatalFailure())
        return;
    AheadAnswerer ahead;
    ASSERT_NE(ahead.port(), 0);
    RawConnection stalling(bundle.listenPort());
    ASSERT_TRUE(stalling.send(login("", ahead.port(), "ahead")));
    ASSERT_TRUE(stalling.waitAnswer(30000)) << "the login call is answered";

    const std::uint64_t framesBefore = devices[0]->requestCount();
    std::atomic<qint64> honestFrames{0};
    std::atomic<int> ended{-1};
    std::atomic<bool> full{false};
    std::atomic<bool> stop{false};
    auto servedStalling = [&] { return qint64(devices[0]->requestCount() - framesBefore) - honestFrames; };
    // The stalling client reads one at a time while its connection takes the answers: the
    // next read a moment after the answer of the last one is on its way, replied to, and
    // the server has read the reply, so that the server's callback to it is idle when the
    // answer that does not fit comes. Once one does not go out, it keeps a few reads
    // waiting at all times.
    std::thread pump([&] {
        const QByteArray call = readCall("ahead", keys[0].toUtf8(), length, 10000);
        qint64 taken = 0;
        while (!stop) {
            if (full && taken - servedStalling() >= 8) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            const int result = callAnswerOnThisThread(stalling, call, 60000);
            if (result != 1) {
                ended = result;
                return;
            }
            ++taken;
            if (full)
                continue;
            const bool sent = pollUntil(
                [&] {
                    if (stop)
                        return true;
                    const qint64 answer = ahead.answerBytes();
                    if (answer == 0)
                        return false;
                    // Its answer is out, replied to, and the reply read.
                    return ahead.replied() >= taken - 1 && ahead.inFlight().repliesUnread == 0;
                },
                10000);
            full = !sent;
            // About 300 reads a second, well within what the device serves.
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
    struct Joiner
    {
        std::atomic<bool> &stop;
        std::thread &thread;
        ~Joiner()
        {
            stop = true;
            thread.join();
        }
    } joiner{stop, pump};

    // The honest client's reads, each answered within its time-out, until an answer of
    // the stalling client did not go out (its connection is full), and for a while after.
    constexpr int kReadsAfterFull = 20;
    constexpr int kAnswerWithinMs = 3000 + 30000;
    QElapsedTimer clock;
    clock.start();
    int reads = 0;
    int readsAfterFull = 0;
    qint64 onTheirWay = 0;
    while (readsAfterFull < kReadsAfterFull) {
        ASSERT_LT(clock.elapsed(), 240000) << "the stalling client was served " << servedStalling()
                                           << " answers of " << ahead.answerBytes() << " bytes; "
                                           << ahead.inFlight().toIt << " bytes are on their way to it";
        ASSERT_EQ(ended.load(), -1) << "the stalling client's read was " << (ended == 0 ? "refused" : "not answered");
        const QByteArray stored = pattern(length, reads % 200);
        devices[0]->writeMemory(RegisterSpace{}, kRegister, bytesOf(stored));
        PackageBase *package = readPackage(*packages, keys[0], kRegister, length);
        ++honestFrames;
        ASSERT_TRUE((*client)->SendRequestReadData(static_cast<PackageRequestReadData *>(package)));
        ASSERT_TRUE(packages->waitFor(package, kAnswerWithinMs))
            << "read " << reads << " of the honest client unanswered; the stalling client was served "
            << servedStalling() << " answers";
        const Completion got = packages->last(package);
        ASSERT_TRUE(isOk(got)) << "read " << reads << " of the honest client: " << got
                               << "; the stalling client was served " << servedStalling() << " answers";
        EXPECT_EQ(got.data, stored) << "read " << reads;
        ++reads;
        onTheirWay = ahead.inFlight().toIt;
        if (full)
            ++readsAfterFull;
    }
    std::cout << "reads of " << length << " bytes: " << reads << " of the honest client answered while the stalling "
              << "client was served " << servedStalling() << " answers of " << ahead.answerBytes() << " bytes, "
              << onTheirWay << " bytes of them on their way" << std::endl;
}

// A client that replies to its callbacks before it reads them, as above, but reads each
// of them whole, slowly: answers written ahead into its full connection go out in parts,
// and it reads every one whole, in order, on the one connection.
TEST_P(CallbacksAheadOfReading, ThatAreReadSlowlyArriveEachWhole)
{
    const int length = GetParam();
    startWith(1, {{"LocalDeviceHeartBeatCFG/IsConnectCheckAliveOn", "false"}});
    if (HasFatalFailure())
        return;
    SlowWholeReader reader;
    ASSERT_NE(reader.port(), 0);
    RawConnection connection(bundle.listenPort());
    ASSERT_TRUE(connection.send(login("", reader.port(), "slow")));
    ASSERT_TRUE(connection.waitAnswer(30000)) << "the login call is answered";
    const QByteArray call = readCall("slow", keys[0].toUtf8(), length, 10000);
    // One read at a time, the next once the answer of the last is on its way and replied
    // to, and the reply read: the server's callback is idle, and writes the next answer
    // ahead into what room the connection has.
    constexpr qint64 kMostReads = 20000;
    constexpr int kReadsWhileReading = 200;
    qint64 reads = 0;
    int readsWhileReading = 0;
    while (readsWhileReading < kReadsWhileReading) {
        ASSERT_LT(reads, kMostReads) << "the connection never filled: " << reader.replied() << " answers replied to";
        ASSERT_EQ(callAnswerOnThisThread(connection, call, 60000), 1) << "read " << reads << " not taken";
        ++reads;
        reader.expect(reads - 1);
        const bool onItsWay = pollUntil(
            [&] {
                return !reader.fault().empty()
                       || (reader.answerBytes() > 0 && reader.replied() >= reads - 1
                           && AheadAnswerer::inFlightTo(reader.port()).repliesUnread == 0);
            },
            60000);
        ASSERT_TRUE(onItsWay) << "the answer of read " << reads << " never went out: " << reader.replied()
                              << " answers replied to, " << reader.read() << " read, "
                              << AheadAnswerer::inFlightTo(reader.port()).toIt << " bytes on their way, "
                              << AheadAnswerer::inFlightTo(reader.port()).repliesUnread << " of replies unread; "
                              << "an answer has " << reader.answerBytes() << " bytes";
        ASSERT_EQ(reader.fault(), "");
        if (reader.reading())
            ++readsWhileReading;
    }
    EXPECT_TRUE(pollUntil([&] { return !reader.fault().empty() || reader.read() >= reads - 1; }, 120000))
        << reader.read() << " answers after the first read of " << reads - 1;
    EXPECT_EQ(reader.fault(), "");
    EXPECT_EQ(reader.read(), reads - 1);
    std::cout << "answers of " << length << "-byte reads: " << reads << " read whole, "
              << reads - kReadsWhileReading << " of them before the connection was full" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(ReadsOf, CallbacksAheadOfReading, ::testing::Values(8, 1000),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "Bytes";
                         });

namespace {

// Whether the server holds a connection to the callback service at `port` that is still
// established (its peer has not closed it).
bool serverHoldsOpenCallback(quint16 port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray peer = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 4 && fields[2].endsWith(peer) && fields[3] == "01")
            return true;
    }
    return false;
}

} // namespace

// A client that closes its idle callback connection, and one that logs in again on its
// connection with a new callback service while answers still wait for its old one, gets
// those answers: the server calls the first over a fresh connection, and hands what was
// queued for the second to its new service.
TEST_F(ServerLimits, AnswersReachAClientThatClosedItsIdleCallbackConnectionOrMovedItsCallbackService)
{
    startWith(1, {{"LocalDeviceHeartBeatCFG/IsConnectCheckAliveOn", "false"}});
    if (HasFatalFailure())
        return;
    const QByteArray read = readCall("raw-client-key", keys[0].toUtf8(), 4, 10000);
    {
        SCOPED_TRACE("idle callback connection closed");
        CallbackAnswerer service;
        RawConnection connection(bundle.listenPort());
        ASSERT_EQ(callAnswerOnThisThread(connection, login("", service.port()), 30000), 1);
        ASSERT_TRUE(pollUntil([&] { return service.logins() == 1; }, 30000)) << "the login was not told";
        ASSERT_TRUE(pollUntil([&] { return serverHoldsOpenCallback(service.port()); }, 30000));
        service.closeAll();
        ASSERT_TRUE(pollUntil([&] { return !serverHoldsOpenCallback(service.port()); }, 30000))
            << "the server never saw the close";
        ASSERT_EQ(callAnswerOnThisThread(connection, read, 30000), 1);
        EXPECT_TRUE(pollUntil([&] { return service.dataAnswers() == 1; }, 30000))
            << "the first answer after the close was lost";
    }
    {
        SCOPED_TRACE("callback service moved by a second login");
        // The first service takes its connection and reads nothing: the login's answer to
        // it waits, and the answers behind it queue.
        CallbackListener stalled;
        CallbackAnswerer moved;
        RawConnection connection(bundle.listenPort());
        ASSERT_EQ(callAnswerOnThisThread(connection, login("", stalled.port(), "moving-key"), 30000), 1);
        constexpr int kReads = 5;
        const QByteArray movingRead = readCall("moving-key", keys[0].toUtf8(), 4, 10000);
        const std::uint64_t before = devices[0]->requestCount();
        for (int i = 0; i < kReads; ++i)
            ASSERT_EQ(callAnswerOnThisThread(connection, movingRead, 30000), 1) << "read " << i;
        ASSERT_TRUE(pollUntil([&] { return devices[0]->requestCount() - before >= std::uint64_t(kReads); }, 30000));
        ASSERT_EQ(callAnswerOnThisThread(connection, login("", moved.port(), "moving-key"), 30000), 1);
        EXPECT_TRUE(pollUntil([&] { return moved.dataAnswers() == kReads; }, 30000))
            << moved.dataAnswers() << " of the " << kReads << " answers reached the new callback service";
        EXPECT_TRUE(pollUntil([&] { return moved.logins() == 1; }, 30000)) << "the second login was not told";
    }
}
