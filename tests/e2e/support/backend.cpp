/*
 * Runs the server, emulated serial devices and relay clients for the end-to-end tests, and
 * collects what comes back. startServerAndClient fixes the order: configuration, server, login,
 * then polling until the wanted devices are listed. Inside the process, Client drives a proxy and
 * Packages records completions under a mutex, on whichever thread emits them. ClientProcess does
 * the same work in a child process through text lines on its standard input and output, where a
 * tag ties each answer to its request. Waits are bounded, and failure comes back as false, null, a
 * default result or an error text.
 */
#include "backend.h"

#include "checkserverconnection.h"
#include "equipmentinfo.h"
#include "eventargs.h"
#include "instancelinuxserver.h"
#include "packagerequestreaddata.h"
#include "packagerequestwritedata.h"
#include "pidnamespace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <string>

namespace e2e {

namespace {

bool g_isolated = false;
const char kIsolatedVariable[] = "LUMEO_E2E_PIDNS";

} // namespace

bool isolated()
{
    return g_isolated;
}

void setIsolated(bool isolated)
{
    g_isolated = isolated;
}

void isolateProcess(int argc, char **argv)
{
    // isolated() stays false until this has run, so a main that leaves it out makes
    // E2E_REQUIRE_ISOLATION skip its tests, or fail them on CI.
    setIsolated(LumeoTest::runInOwnPidNamespace(kIsolatedVariable, argc, argv));
}

devemu::DeviceIdentity identity(int index)
{
    devemu::DeviceIdentity id;
    // Index 0 gives 0x01 and index 1 gives 0x02 in both fields. The cast keeps eight bits, so
    // index 256 would repeat the identity of index 0.
    id.firstSenderSn[7] = std::uint8_t(0x01 + index);
    id.mac[5] = std::uint8_t(0x01 + index);
    return id;
}

QString deviceKey(const devemu::DeviceIdentity &identity)
{
    // The model id goes in high byte first, so 0x6204 starts the key with "6204"; serial number
    // and MAC address follow in array order. The key is upper case, and lookups by key depend on
    // the same spelling.
    QByteArray raw;
    raw.append(char(identity.modelId >> 8)).append(char(identity.modelId & 0xFF));
    for (std::uint8_t b : identity.firstSenderSn)
        raw.append(char(b));
    for (std::uint8_t b : identity.mac)
        raw.append(char(b));
    return QString::fromLatin1(raw.toHex().toUpper());
}

std::string serialName(int index)
{
    return "tty.SLABe2e" + std::to_string(index);
}

std::unique_ptr<devemu::EmulatedDevice> startSerialDevice(const serverbundle::ServerBundle &bundle, int index)
{
    devemu::DeviceConfig config;
    config.identity = identity(index);
    // The server's cascade search ends at the first index that refuses, not after a
    // full time-out.
    config.nakAbsentDevices = true;
    auto device = std::make_unique<devemu::EmulatedDevice>(config);
    // Null means that the pseudo-terminal could not be set up. Otherwise the caller owns the
    // device and has to keep the pointer for as long as the server should see it.
    if (!device->startPty(bundle.serialFolder().toStdString(), serialName(index)))
        return nullptr;
    return device;
}

QString serverApp(const serverbundle::ServerBundle &bundle)
{
    return bundle.root() + QStringLiteral("/Lumeo.app/Contents/MacOS/ZelServer/ZelServerMaster.app");
}

void printLogTail(const serverbundle::ServerBundle &bundle, int lines)
{
    const QStringList log = bundle.logLines();
    // The whole log, when someone looks into a failure by hand.
    const QString dump = qEnvironmentVariable("LUMEO_E2E_LOG_DUMP");
    // The file is truncated on each call, so it holds the log of the last failure only. If it
    // cannot be opened, the tail is still printed.
    if (!dump.isEmpty()) {
        QFile file(dump);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(log.join(QLatin1Char('\n')).toUtf8());
    }
    std::printf("---- the last %d lines of the server log\n", lines);
    // With 400 log lines and a limit of 150 the loop starts at 250; with 40 lines the max keeps it
    // at 0.
    for (int i = std::max(0, int(log.size()) - lines); i < log.size(); ++i)
        std::printf("%s\n", log[i].toLocal8Bit().constData());
    std::fflush(stdout);
}

QStringList sanitizerReports(const serverbundle::ServerBundle &bundle)
{
    QStringList reports;
    const QDir dir(bundle.root());
    for (const QString &name : dir.entryList({QStringLiteral("console-*.txt")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // One report can give several entries, as a sanitizer names itself in both its heading and
        // its summary line. "runtime error:" is the wording of the undefined-behaviour sanitizer.
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.contains("ThreadSanitizer:") || line.contains("AddressSanitizer:")
                || line.contains("LeakSanitizer:") || line.contains("runtime error:"))
                reports << name + QLatin1String(": ") + QString::fromUtf8(line);
        }
    }
    return reports;
}

QProcess *startServer(serverbundle::ServerBundle &bundle, int timeoutMs)
{
    QProcess *server = bundle.start();
    // The log line decides whether the server counts as started, not the existence of the process.
    // Null therefore also covers a server that runs but did not write the line in time.
    if (!bundle.waitForLog(QStringLiteral("startServer ok!"), timeoutMs))
        return nullptr;
    return server;
}

bool isOk(const Completion &c)
{
    return c.comm == int(OrinEnum::CommResults::ok) && c.pack == int(OrinEnum::PackageResults::ok) && c.ack == 0;
}

std::ostream &operator<<(std::ostream &out, const Completion &c)
{
    return out << "(comm " << c.comm << ", package " << c.pack << ", ack " << c.ack << ", " << c.data.size()
               << " bytes)";
}

Packages::~Packages()
{
    // Completions still posted to this thread would reach deleted packages.
    QCoreApplication::processEvents();
    // Taken only after processEvents, because a completion delivered there locks the same
    // non-recursive mutex on this thread. The disconnects are needed because the maps are
    // destroyed before m_owned: a package emitting during its own destruction would write into a
    // dead map.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto &package : m_owned)
        QObject::disconnect(package.get(), nullptr, nullptr, nullptr);
}

// Direct connections run the lambdas on the emitting thread, so results and data are copied at the
// moment of the signal, before the package can change. Each emission is appended, so a package
// that completes twice shows a count of 2.
void Packages::watch(PackageBase *package)
{
    QObject::connect(
        package, &PackageBase::CompleteRequestEvent, package,
        [this](void *, PackageBase *p) {
            Completion c;
            c.comm = int(p->getCommResult());
            c.pack = int(p->getPackResult());
            c.ack = p->getAckCode();
            c.data = p->data();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_completions[p].push_back(c);
        },
        Qt::DirectConnection);
    QObject::connect(
        package, &PackageBase::requestProcessEvent, package,
        [this](void *, PackageBase *p) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_progress[p].push_back(p->getCurPartIndex());
        },
        Qt::DirectConnection);
}

// A package that has not completed, or was never adopted, counts as 0. find() is used because
// operator[] would add an entry and cannot be called on a const map.
int Packages::completions(const PackageBase *package) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_completions.find(package);
    return it == m_completions.end() ? 0 : int(it->second.size());
}

std::vector<int> Packages::progress(const PackageBase *package) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_progress.find(package);
    return it == m_progress.end() ? std::vector<int>() : it->second;
}

// Without a completion the default one is returned, with comm and pack at -1.
Completion Packages::last(const PackageBase *package) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_completions.find(package);
    return it == m_completions.end() || it->second.empty() ? Completion() : it->second.back();
}

bool Packages::waitFor(const PackageBase *package, int timeoutMs) const
{
    // The lock is taken afresh inside completions() at each check and not held over the wait;
    // otherwise the emitting thread could never record the completion.
    return waitUntil([&] { return completions(package) > 0; }, timeoutMs);
}

// The timeout covers the whole list, not each package. An empty list is satisfied at once.
bool Packages::waitForAll(const std::vector<PackageBase *> &packages, int timeoutMs) const
{
    return waitUntil(
        [&] {
            for (const PackageBase *p : packages) {
                if (completions(p) == 0)
                    return false;
            }
            return true;
        },
        timeoutMs);
}

// Repeated completions of one package are all counted, so a total above the number of packages
// sent reveals duplicates.
int Packages::totalCompletions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int total = 0;
    for (const auto &entry : m_completions)
        total += int(entry.second.size());
    return total;
}

namespace {

// Splits the 32-bit register address into two 16-bit halves: 0x12345678 becomes high 0x1234 and
// low 0x5678.
void address(PackageBase *package, const QString &deviceKey, quint32 registerAddress, int timeoutMs)
{
    package->setDeviceKey(deviceKey);
    package->setHighAddr(ushort(registerAddress >> 16));
    package->setLowAddr(ushort(registerAddress & 0xFFFF));
    package->setTimeout(timeoutMs);
}

} // namespace

PackageBase *readPackage(Packages &packages, const QString &deviceKey, quint32 registerAddress, int length,
                         int timeoutMs)
{
    // adopt() gives the serial number and connects the recorders before the caller can send the
    // package, so no completion is missed. The returned pointer is valid only while `packages`
    // lives.
    auto *read = packages.adopt(new PackageRequestReadData());
    address(read, deviceKey, registerAddress, timeoutMs);
    read->setReplyDataLength(length);
    return read;
}

PackageBase *writePackage(Packages &packages, const QString &deviceKey, quint32 registerAddress,
                          const QByteArray &data, int timeoutMs)
{
    auto *write = packages.adopt(new PackageRequestWriteData());
    address(write, deviceKey, registerAddress, timeoutMs);
    write->setReadWriteCode(OrinEnum::ReadWriteCode::write);
    write->setPackageDataLength(data.size());
    write->setData(data);
    return write;
}

Client::Client(std::uint16_t serverPort)
    : Client(std::make_shared<ZelServerMessageProxy>())
{
    // The delegated constructor has already run, so listen address, time limits and signal
    // connections are in place before initHandle().
    m_proxy->setServerPort(serverPort);
    m_proxy->initHandle();
}

// The shared_ptr over an empty owner stores the raw pointer without a reference count, so
// resetting it in the destructor frees nothing. initHandle() is not called on this path.
std::unique_ptr<Client> Client::ofProgram(std::uint16_t serverPort)
{
    auto *proxy = static_cast<ZelServerMessageProxy *>(VYPROXY_LINUX_CLIENT::InstanceLinuxServer::getInstance());
    proxy->setServerPort(serverPort);
    // Not owned: the factory frees it when the device manager lets the server go.
    return std::unique_ptr<Client>(new Client(std::shared_ptr<ZelServerMessageProxy>(std::shared_ptr<void>(), proxy)));
}

Client::Client(std::shared_ptr<ZelServerMessageProxy> proxy)
    : m_proxy(std::move(proxy))
{
    m_proxy->setCallbackListenAddress("127.0.0.1");
    m_proxy->setCallTimeout(5000);
    m_proxy->setLoginWaitTimeout(10000);
    m_proxy->setStartLimit(10000);
    // The lambdas hold their own reference to the counters, so a callback still running on another
    // thread while the Client goes away counts into live memory.
    const std::shared_ptr<Counts> counts = m_counts;
    m_connections << QObject::connect(
        m_proxy.get(), &IZelServerBaseProxy::CompleteConnectAllController, m_proxy.get(),
        [counts](void *, EventArgs e) {
            // Each emission moves completeAll, and kind 11 also moves the second counter.
            // reconnectAllAnswers() returns the first, reconnectAllReplies() the second.
            ++counts->completeAll;
            if (e.getKind() == 11)
                ++counts->reconnectAllAnswers;
        },
        Qt::DirectConnection);
    m_connections << QObject::connect(
        m_proxy.get(), &IZelServerBaseProxy::EquipmentChangeEvent, m_proxy.get(),
        [counts](void *, EventArgs) { ++counts->changes; }, Qt::DirectConnection);
}

Client::~Client()
{
    // Completions already posted (a write's next part) still go through the proxy: they
    // run while it lives.
    QCoreApplication::processEvents();
    // The connections have the proxy as context, and the factory's proxy lives on after this
    // object, so they must be cut by hand.
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        QObject::disconnect(connection);
    // The heartbeat stops before the logout, so it does not work on a connection that is being
    // closed. Only a Client whose init succeeded stops the shared instance.
    if (m_heartbeat)
        CheckServerConnection::instance()->unInit();
    m_proxy->UnRegister();
    m_proxy.reset();
    // Runs what the logout and the release of the proxy have posted to this thread, so that it
    // does not surface in the next test.
    QCoreApplication::processEvents();
}

void Client::startHeartbeat()
{
    m_heartbeat = CheckServerConnection::instance()->init(m_proxy);
}

bool Client::connect(const QString &app)
{
    // Each step needs the one before: no login without a server, no device request without a
    // login. The first failure ends the sequence with false.
    if (!m_proxy->startServer(app))
        return false;
    QString version;
    return m_proxy->Register(QString(), &version, QStringLiteral("e2e")) && reconnectAll();
}

bool Client::reconnectAll(int timeoutMs)
{
    // Read before the request goes out, because the answer may arrive on a callback thread before
    // the wait begins. With 3 counted before, the wait ends at 4.
    const int before = m_counts->completeAll;
    return m_proxy->ConnectController() && waitUntil([&] { return m_counts->completeAll > before; }, timeoutMs);
}

bool Client::hasDevice(const QString &key) const
{
    EquipmentInfo info;
    return m_proxy->equipmentTableValue(key, info);
}

bool Client::waitForDevices(const QStringList &deviceKeys, int timeoutMs)
{
    bool answering = true;
    const bool all = waitUntil(
        [&] {
            for (const QString &key : deviceKeys) {
                if (!hasDevice(key)) {
                    // One missing key triggers a new request, and the table is checked again on
                    // the next poll. If the request fails, the predicate returns true to end the
                    // wait early, and `answering` turns the result into false. Each request has
                    // its own 30 second limit besides timeoutMs.
                    answering = reconnectAll();
                    return !answering;
                }
            }
            return true;
        },
        timeoutMs);
    return all && answering;
}

ClientProcess::ClientProcess(std::uint16_t serverPort)
{
    // The child's errors appear in the test's own error output, while its standard output stays
    // free for the line protocol. This has to be set before start().
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(RELAYCLIENT_PROGRAM), {QStringLiteral("--port"), QString::number(serverPort)});
    // The result is not checked here: if the program did not start, waitLine() finds it not
    // running and the first connect() returns false.
    m_process.waitForStarted(10000);
}

ClientProcess::~ClientProcess()
{
    close();
}

void ClientProcess::close()
{
    // Makes a second close harmless, so the destructor can follow an explicit close() or kill().
    if (m_process.state() == QProcess::NotRunning)
        return;
    command(QStringLiteral("quit"));
    if (!m_process.waitForFinished(15000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void ClientProcess::command(const QString &line)
{
    m_process.write((line + QLatin1Char('\n')).toUtf8());
    // Pushes the line out without an event loop; the callers block in waitLine() rather than
    // return to one.
    m_process.waitForBytesWritten(5000);
}

QString ClientProcess::waitLine(const QString &prefix, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // Lines kept from earlier reads are searched first, oldest first. Lines that do not match
        // stay in the list, so answers for different tags may arrive in any order.
        for (int i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].startsWith(prefix))
                return m_lines.takeAt(i);
        }
        // Checked after the search, so a timeout of 0 still finds a line that was already read.
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0 || m_process.state() == QProcess::NotRunning)
            return QString();
        // Waits in slices of at most 100 ms, so the end of the process is noticed long before a
        // long timeout runs out.
        m_process.waitForReadyRead(int(std::min<qint64>(left, 100)));
        m_buffer += m_process.readAllStandardOutput();
        int end;
        // Only complete lines are taken; a piece without its newline stays in m_buffer until the
        // rest arrives.
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_buffer.left(end));
            m_buffer.remove(0, end + 1);
            m_lines << line;
            // Completions are also copied to m_done without the five characters of "done ", so
            // doneLines() still has them after waitDone() took the line. The list grows only while
            // some call is waiting for a line.
            if (line.startsWith(QLatin1String("done ")))
                m_done << line.mid(5);
        }
    }
}

bool ClientProcess::connect(const QString &app)
{
    command(QStringLiteral("connect ") + app);
    return waitLine(QStringLiteral("connected "), 60000) == QLatin1String("connected 1");
}

QStringList ClientProcess::devices()
{
    command(QStringLiteral("devices"));
    // The prefix has no trailing space, so an answer with no devices matches too. mid(8) drops
    // "devices ", and "devices K1,K2" gives K1 and K2. A timeout also gives an empty list.
    return waitLine(QStringLiteral("devices"), 15000).mid(8).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void ClientProcess::read(const QString &tag, const QString &key, quint32 address, int length, int timeoutMs)
{
    // The address is sent in hex without a prefix: tag r1, key K, address 0x100 and length 4
    // become "read r1 K 100 4 3000". The call does not wait; waitDone() with the same tag fetches
    // the result.
    command(QStringLiteral("read %1 %2 %3 %4 %5").arg(tag, key).arg(address, 0, 16).arg(length).arg(timeoutMs));
}

void ClientProcess::write(const QString &tag, const QString &key, quint32 address, const QByteArray &data,
                          int timeoutMs)
{
    // The data travels as hex text, bytes 01 FF as "01ff", because a raw newline or space would
    // break the line protocol.
    command(QStringLiteral("write %1 %2 %3 %4 %5")
                .arg(tag, key)
                .arg(address, 0, 16)
                .arg(QString::fromLatin1(data.toHex()))
                .arg(timeoutMs));
}

void ClientProcess::special(const QString &tag, bool start, const QString &key, int endTimeoutMs)
{
    command(QStringLiteral("special %1 %2 %3 %4")
                .arg(tag, start ? QStringLiteral("start") : QStringLiteral("end"), key)
                .arg(endTimeoutMs));
}

bool ClientProcess::exclusive(const QString &tag, const QString &key, bool take, int timeoutMs)
{
    command(QStringLiteral("exclusive %1 %2 %3").arg(tag, key).arg(take ? 1 : 0));
    // Here 0 means accepted, unlike the 1 of connect and logout. A timeout gives a null string,
    // which does not match and so counts as refused.
    return waitLine(QStringLiteral("exclusive %1 ").arg(tag), timeoutMs) == QStringLiteral("exclusive %1 0").arg(tag);
}

bool ClientProcess::logout()
{
    command(QStringLiteral("logout"));
    return waitLine(QStringLiteral("loggedout "), 15000) == QLatin1String("loggedout 1");
}

void ClientProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(15000);
}

Completion ClientProcess::waitDone(const QString &tag, int timeoutMs)
{
    Completion c;
    // The space after the tag keeps r1 from matching a line for r10. The words are "done", tag,
    // comm, pack, ack and optional hex data; a timeout splits into a single empty word and leaves
    // the default result.
    const QStringList words = waitLine(QStringLiteral("done %1 ").arg(tag), timeoutMs).split(QLatin1Char(' '));
    if (words.size() < 5)
        return c;
    c.comm = words[2].toInt();
    c.pack = words[3].toInt();
    c.ack = words[4].toUInt();
    c.data = words.size() > 5 ? QByteArray::fromHex(words[5].toLatin1()) : QByteArray();
    return c;
}

void ClientProcess::startBurst(const QString &tag, int count, int inFlight, int timeoutMs, quint32 address,
                               const QList<QPair<QString, QByteArray>> &devices)
{
    QStringList entries;
    // Each device becomes key=hex, joined by commas, for example "K1=0102,K2=0304", so the whole
    // list is one word of the command.
    for (const auto &device : devices)
        entries << device.first + QLatin1Char('=') + QString::fromLatin1(device.second.toHex());
    command(QStringLiteral("burst %1 %2 %3 %4 %5 %6")
                .arg(tag)
                .arg(count)
                .arg(inFlight)
                .arg(timeoutMs)
                .arg(address, 0, 16)
                .arg(entries.join(QLatin1Char(','))));
}

ClientProcess::BurstResult ClientProcess::waitBurst(const QString &tag, int timeoutMs)
{
    BurstResult result;
    const QStringList words = waitLine(QStringLiteral("burst %1 ").arg(tag), timeoutMs).split(QLatin1Char(' '));
    // A missing or short answer leaves `ended` at -1, which tells it from a burst that ended 0
    // reads.
    if (words.size() < 6)
        return result;
    result.ended = words[2].toLongLong();
    result.failed = words[3].toLongLong();
    result.microseconds = words[4].toLongLong();
    result.sendMicroseconds = words[5].toLongLong();
    return result;
}

QByteArray pattern(int length, int seed)
{
    QByteArray out(length, Qt::Uninitialized);
    // With seed 1 the data starts 31, 38, 45. Since 7 * 256 is 0 modulo 256, the first terms
    // repeat every 256 bytes; i >> 8 shifts each block by one, so byte 256 is 32 and not 31 again.
    for (int i = 0; i < length; ++i)
        out[i] = char((i * 7 + seed * 31 + (i >> 8)) & 0xFF);
    return out;
}

devemu::Bytes bytesOf(const QByteArray &data)
{
    return devemu::Bytes(data.begin(), data.end());
}

QByteArray arrayOf(const devemu::Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

std::string startServerAndClient(serverbundle::ServerBundle &bundle, const QStringList &deviceKeys, int discoveryMs,
                                 QProcess *&server, std::unique_ptr<Client> &client,
                                 const serverbundle::IniValues &overrides)
{
    // Written before the start, so the server comes up with these values. On a later failure
    // `server` and `client` keep what was already created, and the caller still has to wind it
    // down.
    bundle.writeIni(overrides);
    server = startServer(bundle);
    if (!server)
        return "the server did not start:\n" + bundle.logLines().join('\n').toStdString();
    client = std::make_unique<Client>(bundle.listenPort());
    if (!client->connect(serverApp(bundle)))
        return "the relay client did not log in; the server logged:\n" + bundle.logLines().join('\n').toStdString();
    if (!client->waitForDevices(deviceKeys, discoveryMs))
        return "the server did not list the devices " + deviceKeys.join(' ').toStdString();
    return std::string();
}

} // namespace e2e
