#pragma once

// The whole back end on one machine, for the end-to-end tests and the benchmarks: the
// server from a temporary bundle, emulated devices on pseudo-terminals in the bundle's
// serial folder, and relay clients logged in to it.

#include "emulateddevice.h"
#include "qtwait.h"
#include "serverbundle.h"
#include "zelservermessageproxy.h"

#include "packagebase.h"
#include "packagerequestreaddata.h"
#include "packagerequestwritedata.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>
#include <ostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace e2e {

// True when this process runs as pid 1 of a PID namespace its main made: the server
// processes it starts are then the only ones the relay client can find by name.
bool isolated();
void setIsolated(bool isolated);
// The main of the tests and benchmarks: starts the program again under
// `unshare --pid --fork --mount-proc` when that works.
void isolateProcess(int argc, char **argv);

#define E2E_REQUIRE_ISOLATION()                                                                  \
    do {                                                                                         \
        if (!e2e::isolated()) {                                                                  \
            if (qEnvironmentVariableIsSet("CI"))                                                 \
                FAIL() << "no PID namespace for the end-to-end tests";                           \
            GTEST_SKIP() << "no PID namespace (unshare --pid) here: end-to-end tests skipped";   \
        }                                                                                        \
    } while (false)

using LumeoTest::waitUntil;

// The identity of emulated device `index`: its own serial number and MAC address.
devemu::DeviceIdentity identity(int index);
// The key the server gives the device: model id, serial number and MAC address in hex.
QString deviceKey(const devemu::DeviceIdentity &identity);
// The link name of serial device `index` in the bundle's serial folder.
std::string serialName(int index);

// A device on a pseudo-terminal in the bundle's serial folder.
std::unique_ptr<devemu::EmulatedDevice> startSerialDevice(const serverbundle::ServerBundle &bundle, int index);

// The server application bundle inside the temporary program tree.
QString serverApp(const serverbundle::ServerBundle &bundle);
// The last lines of the server's log on standard output, for a failed test.
void printLogTail(const serverbundle::ServerBundle &bundle, int lines = 150);
// Lines in which a sanitizer of an instrumented build reported on one of the bundle's
// servers (their consoles are files in the bundle folder); empty in a plain build.
QStringList sanitizerReports(const serverbundle::ServerBundle &bundle);
// Starts the server and waits until its core runs.
QProcess *startServer(serverbundle::ServerBundle &bundle, int timeoutMs = 30000);

struct Completion
{
    int comm = -1;
    int pack = -1;
    unsigned ack = 0;
    QByteArray data;
};

// Communication and package results ok, ACK 0.
bool isOk(const Completion &completion);
std::ostream &operator<<(std::ostream &out, const Completion &completion);

// Records the completions and progress reports of the packages it owns, on the
// thread that emits them.
class Packages
{
public:
    ~Packages();
    template <class T>
    T *adopt(T *package)
    {
        package->setSerialNum(PackageBase::makeSerialNum());
        watch(package);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_owned.emplace_back(package);
        return package;
    }
    int completions(const PackageBase *package) const;
    std::vector<int> progress(const PackageBase *package) const;
    Completion last(const PackageBase *package) const;
    bool waitFor(const PackageBase *package, int timeoutMs) const;
    bool waitForAll(const std::vector<PackageBase *> &packages, int timeoutMs) const;
    int totalCompletions() const;

private:
    void watch(PackageBase *package);

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<PackageBase>> m_owned;
    std::map<const PackageBase *, std::vector<Completion>> m_completions;
    std::map<const PackageBase *, std::vector<int>> m_progress;
};

// Packages of the kinds the tests send.
PackageBase *readPackage(Packages &packages, const QString &deviceKey, quint32 address, int length,
                         int timeoutMs = 3000);
PackageBase *writePackage(Packages &packages, const QString &deviceKey, quint32 address, const QByteArray &data,
                          int timeoutMs = 3000);

// A relay client of its own (not the factory's), pointed at the bundle's port with
// short waits. connect() finds the running server, logs in and asks for every device.
class Client
{
public:
    explicit Client(std::uint16_t serverPort);
    // The desktop program's own relay client (the proxy factory's), pointed at the
    // bundle's port; the program's device manager logs it in. It stays the factory's.
    static std::unique_ptr<Client> ofProgram(std::uint16_t serverPort);
    ~Client();
    ZelServerMessageProxy *operator->() const { return m_proxy.get(); }
    ZelServerMessageProxy *get() const { return m_proxy.get(); }
    bool connect(const QString &serverApp);
    // Asks the server for every device again and waits for the answer.
    bool reconnectAll(int timeoutMs = 30000);
    bool hasDevice(const QString &deviceKey) const;
    // Asks again until every key is in the table (a device found after an answer is
    // only listed by the next one); false on timeout or when the server stops answering.
    bool waitForDevices(const QStringList &deviceKeys, int timeoutMs = 60000);
    int reconnectAllAnswers() const { return m_counts->completeAll; }
    // Answers to reconnect-all requests only (not pushed lists).
    int reconnectAllReplies() const { return m_counts->reconnectAllAnswers; }
    // The heartbeat the desktop program runs beside its client: it drops a connection
    // whose server stopped answering, so that the next login is a real one.
    void startHeartbeat();
    int equipmentChanges() const { return m_counts->changes; }

private:
    explicit Client(std::shared_ptr<ZelServerMessageProxy> proxy);

    // The program's proxy outlives its Client, and its callbacks arrive on the server's
    // callback threads: they count into storage they share, not into the Client.
    struct Counts
    {
        std::atomic<int> completeAll{0};
        std::atomic<int> reconnectAllAnswers{0};
        std::atomic<int> changes{0};
    };

    std::shared_ptr<ZelServerMessageProxy> m_proxy;
    std::shared_ptr<Counts> m_counts = std::make_shared<Counts>();
    QList<QMetaObject::Connection> m_connections;
    bool m_heartbeat = false;
};

// The server started from `bundle`, its configuration written first (with `overrides`),
// and a relay client that lists every one of `deviceKeys`: how the tests with emulated
// devices begin. An empty text, or the step that failed (with the server's log where it
// did not start).
std::string startServerAndClient(serverbundle::ServerBundle &bundle, const QStringList &deviceKeys, int discoveryMs,
                                 QProcess *&server, std::unique_ptr<Client> &client,
                                 const serverbundle::IniValues &overrides = {});

// A second desktop client in a process of its own (lumeo-relayclient): the relay
// client is one per process, as in the desktop program.
class ClientProcess
{
public:
    explicit ClientProcess(std::uint16_t serverPort);
    ~ClientProcess();
    bool connect(const QString &serverApp);
    QStringList devices();
    void read(const QString &tag, const QString &deviceKey, quint32 address, int length, int timeoutMs = 3000);
    void write(const QString &tag, const QString &deviceKey, quint32 address, const QByteArray &data,
               int timeoutMs = 3000);
    // A special-mode start or end for the device (its completion under `tag`).
    void special(const QString &tag, bool start, const QString &deviceKey, int endTimeoutMs = 60000);
    // Takes (or gives back) the device for this client alone; true when the server
    // accepted, false when it refused or did not answer in time.
    bool exclusive(const QString &tag, const QString &deviceKey, bool take, int timeoutMs = 15000);
    // Logs out and stays running; true when the server took the logout.
    bool logout();
    // Ends the process as it ends by itself (it logs out first).
    void close();
    // Ends the process with SIGKILL: its connections are reset, with no logout.
    void kill();
    // The completion of the package sent under `tag`; comm -1 when none came in time.
    Completion waitDone(const QString &tag, int timeoutMs = 15000);
    // Every completion line so far, tag first.
    QStringList doneLines() const { return m_done; }

    // A burst of `count` reads round robin over the devices (key and the bytes each
    // must answer), at most `inFlight` open at once, carried out by the process alone.
    struct BurstResult
    {
        qint64 ended = -1; // -1: no result in time
        qint64 failed = 0;
        qint64 microseconds = 0;
        qint64 sendMicroseconds = 0; // inside the send calls
    };
    void startBurst(const QString &tag, int count, int inFlight, int timeoutMs, quint32 address,
                    const QList<QPair<QString, QByteArray>> &devices);
    BurstResult waitBurst(const QString &tag, int timeoutMs);

private:
    void command(const QString &line);
    // The first line starting with `prefix` (taken off the unread lines), or a null string.
    QString waitLine(const QString &prefix, int timeoutMs);

    QProcess m_process;
    QByteArray m_buffer;
    QStringList m_lines;
    QStringList m_done;
};

// Register data that tells one place from another.
QByteArray pattern(int length, int seed);
devemu::Bytes bytesOf(const QByteArray &data);
QByteArray arrayOf(const devemu::Bytes &bytes);

} // namespace e2e
