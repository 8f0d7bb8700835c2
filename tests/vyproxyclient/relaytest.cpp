#include "relaytest.h"

#include "processtools.h"
#include "packagerequestreaddata.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace RelayTest {

namespace {
bool g_isolated = false;
}

void setIsolated(bool isolated)
{
    g_isolated = isolated;
}

bool isolated()
{
    return g_isolated;
}

QByteArray TempBundle::plistWithVersion(const QString &version)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                          "  <key>CFBundleName</key>\n  <string>ZelServerMaster</string>\n"
                          "  <key>CFBundleVersion</key>\n  <string>%1</string>\n</dict>\n</plist>\n")
        .arg(version)
        .toUtf8();
}

TempBundle::TempBundle(const QString &version, const QString &exeName, const QByteArray &plist)
{
    m_path = m_dir.path() + QStringLiteral("/ZelServerMaster.app");
    QDir().mkpath(m_path + QStringLiteral("/Contents/MacOS"));
    const QByteArray text = plist.isEmpty() && !version.isEmpty() ? plistWithVersion(version) : plist;
    if (!text.isEmpty()) {
        QFile file(m_path + QStringLiteral("/Contents/Info.plist"));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    m_executable = m_path + QStringLiteral("/Contents/MacOS/") + exeName;
    // QFile::copy carries the permissions over, so the copy can be run like its source.
    QFile::copy(QStringLiteral(LUMEO_STANDIN_PATH), m_executable);
}

qint64 startAndWait(const QString &bundlePath, const QString &name)
{
    qint64 pid = 0;
    if (!LumeoProcess::startBundle(bundlePath, &pid))
        return 0;
    QElapsedTimer timer;
    timer.start();
    // The pid itself must be listed, so another process of the same name does not end the wait.
    // After about five seconds the result is 0.
    while (timer.elapsed() < 5000) {
        if (LumeoProcess::findProcessesByName(name).contains(pid))
            return pid;
        QThread::msleep(5);
    }
    return 0;
}

void Recorder::watch(PackageBase *package)
{
    QObject::connect(
        package, &PackageBase::CompleteRequestEvent, package,
        [this](void *, PackageBase *p) {
            // The package is read before the lock is taken; the mutex guards only the maps. For a
            // package that is no PackageRequestRead the reply length stays -1.
            Completion c;
            c.comm = int(p->getCommResult());
            c.pack = int(p->getPackResult());
            c.ack = p->getAckCode();
            c.data = p->data();
            if (auto *read = qobject_cast<PackageRequestRead *>(p))
                c.replyLength = read->getReplyDataLength();
            c.thread = QThread::currentThread();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_completions[p].push_back(c);
        },
        Qt::DirectConnection);
    QObject::connect(
        package, &PackageBase::requestProcessEvent, package,
        [this](void *, PackageBase *p) {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_progress[p];
        },
        Qt::DirectConnection);
}

int Recorder::completions(const PackageBase *package) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_completions.find(package);
    return it == m_completions.end() ? 0 : int(it->second.size());
}

int Recorder::progress(const PackageBase *package) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_progress.find(package);
    return it == m_progress.end() ? 0 : it->second;
}

Completion Recorder::last(const PackageBase *package) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_completions.find(package);
    return it == m_completions.end() || it->second.empty() ? Completion() : it->second.back();
}

bool Recorder::waitFor(const PackageBase *package, int count, int timeoutMs) const
{
    return waitUntil([&] { return completions(package) >= count; }, timeoutMs);
}

void RelayFixture::SetUp()
{
    RELAY_REQUIRE_ISOLATION();
    if (withRemote())
        ASSERT_TRUE(LumeoTest::FakeZelServer::startPair(server, remote));
    else
        ASSERT_TRUE(server.start());
    startStandIn();
    // A failed ASSERT inside startStandIn only returns from that function, so the failure has to
    // be asked for here.
    if (!HasFatalFailure())
        startRelay();
}

void RelayFixture::startStandIn()
{
    bundle = std::make_unique<TempBundle>(QStringLiteral("4.1.43.0"));
    standInPid = startAndWait(bundle->path());
    ASSERT_NE(standInPid, 0);
}

void RelayFixture::startRelay()
{
    proxy = std::make_shared<ZelServerMessageProxy>();
    proxy->setServerPort(server.port());
    proxy->setCallbackListenAddress("127.0.0.1");
    proxy->setCallTimeout(1000);
    proxy->setLoginWaitTimeout(2000);
    proxy->setStartLimit(3000);
    proxy->initHandle();
    QObject::connect(
        proxy.get(), &IZelServerBaseProxy::CompleteConnectAllController, proxy.get(),
        [this](void *, EventArgs e) {
            // The count goes up last, so whoever sees it rise finds the kind and result of that
            // event already stored.
            completeAll.lastKind = e.getKind();
            completeAll.lastCommResult = e.getCommResult();
            ++completeAll.count;
        },
        Qt::DirectConnection);
    ASSERT_TRUE(proxy->startServer(bundle->path()));
    QString version;
    ASSERT_TRUE(proxy->Register(QString(), &version, QString()));
}

// Google Test runs this after a skipped or failed SetUp too, so the proxy can be null and
// standInPid 0 here.
void RelayFixture::TearDown()
{
    proxy.reset();
    // Completions of packages that were still pending are posted or direct; let them run
    // before the packages go.
    QCoreApplication::processEvents();
    packages.clear();
    remote.stop();
    server.stop();
    if (standInPid > 0) {
        EXPECT_TRUE(LumeoProcess::terminateProcess(standInPid, 2000));
    }
    standInPid = 0;
}

void RelayFixture::loadDevices(LumeoTest::FakeZelServer &from,
                               const std::vector<VY::Proxy::Comm::Interface::ST_OneDeviceInfoPort_Data> &ports)
{
    VY::Proxy::Comm::Interface::ST_Device_List list;
    list.m_list_deviceData = ports;
    from.setDeviceList(list);
    // Taken before the call, since the answer can arrive before ConnectController returns.
    const int before = completeAll.count;
    ASSERT_TRUE(proxy->ConnectController());
    ASSERT_TRUE(waitUntil([&] { return completeAll.count > before; }));
}

PackageRequestReadData *RelayFixture::newRead(const QString &deviceKey, int length, int timeout)
{
    auto *package = adopt(new PackageRequestReadData());
    package->setDeviceKey(deviceKey);
    package->setReplyDataLength(length);
    package->setTimeout(timeout);
    return package;
}

} // namespace RelayTest
