#pragma once

#include "fakezelserver.h"
#include "qtwait.h"
#include "zelservermessageproxy.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// Helpers of the relay client's tests: isolation, temporary server bundles with the
// stand-in server program, completion recording and the connected fixture.
namespace RelayTest {

void setIsolated(bool isolated);
bool isolated();

// Skips (fails under CI) a test that needs its own PID namespace when there is none.
#define RELAY_REQUIRE_ISOLATION()                                                                       \
    do {                                                                                                \
        if (!RelayTest::isolated()) {                                                                   \
            if (qEnvironmentVariableIsSet("CI"))                                                        \
                FAIL() << "no PID namespace for the server process tests";                              \
            GTEST_SKIP() << "no PID namespace (unshare --pid) here: the server process tests are skipped"; \
        }                                                                                               \
    } while (false)

// A temporary "<dir>/ZelServerMaster.app" bundle: Contents/Info.plist with the version
// (none when `plist` is empty) and Contents/MacOS/<exeName>, a copy of the stand-in.
class TempBundle
{
public:
    explicit TempBundle(const QString &version, const QString &exeName = QStringLiteral("ZelServerMaster"),
                        const QByteArray &plist = QByteArray());
    QString path() const { return m_path; }
    QString executable() const { return m_executable; }
    static QByteArray plistWithVersion(const QString &version);

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_executable;
};

// Starts a bundle's executable and waits until it is listed; its pid, or 0.
qint64 startAndWait(const QString &bundlePath, const QString &name = QStringLiteral("ZelServerMaster"));

using LumeoTest::waitUntil;

struct Completion
{
    int comm = -1;
    int pack = -1;
    unsigned ack = 0;
    QByteArray data;
    int replyLength = -1;
    QThread *thread = nullptr;
};

// Records every CompleteRequestEvent and requestProcessEvent of the packages it watches,
// on the thread that emits them.
class Recorder
{
public:
    void watch(PackageBase *package);
    int completions(const PackageBase *package) const;
    int progress(const PackageBase *package) const;
    Completion last(const PackageBase *package) const;
    bool waitFor(const PackageBase *package, int count = 1, int timeoutMs = 5000) const;

private:
    mutable std::mutex m_mutex;
    std::map<const PackageBase *, std::vector<Completion>> m_completions;
    std::map<const PackageBase *, int> m_progress;
};

// Counts a signal of the relay client and keeps the kind of its last EventArgs.
class EventCounter
{
public:
    std::atomic<int> count{0};
    std::atomic<int> lastKind{-1};
    std::atomic<int> lastCommResult{-1};
};

// A relay client started against a stand-in server process and a fake server on
// 127.0.0.1 (and, with remote(), one on 127.0.0.2 at the same port), logged in.
class RelayFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool withRemote() const { return false; }
    // Makes `bundle` and starts its stand-in server, which TearDown stops again: in one
    // process a stand-in left running would be the server the next test finds (with its
    // bundle gone, so its version cannot be read).
    void startStandIn();
    // A new relay client in `proxy`, started against the running stand-in and logged in.
    void startRelay();
    // Makes the local fake report these ports and waits for the device search to end.
    void loadDevices(LumeoTest::FakeZelServer &from, const std::vector<VY::Proxy::Comm::Interface::ST_OneDeviceInfoPort_Data> &ports);
    PackageRequestReadData *newRead(const QString &deviceKey, int length, int timeout = 1000);
    // Owns the package for the test, gives it a serial number of its own and records it.
    template <class T>
    T *adopt(T *package)
    {
        package->setSerialNum(PackageBase::makeSerialNum());
        packages.emplace_back(package);
        recorder.watch(package);
        return package;
    }

    LumeoTest::FakeZelServer server{"127.0.0.1"};
    LumeoTest::FakeZelServer remote{"127.0.0.2"};
    std::unique_ptr<TempBundle> bundle;
    qint64 standInPid = 0;
    std::shared_ptr<ZelServerMessageProxy> proxy;
    std::vector<std::unique_ptr<PackageBase>> packages;
    Recorder recorder;
    EventCounter completeAll;
};

} // namespace RelayTest
