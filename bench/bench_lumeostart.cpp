// The desktop program's start, run by hand: from the start of Lumeo (a copy of the
// program tree, its loopback serial-only server already running with 8 emulated
// devices) to its main window shown, beside a bare Qt widget program's start to its
// first window on the same display in the same run; then how long after the window the
// server's device list is shown; then both programs' memory. Runs itself again in
// PID and network namespaces of its own on an Xvfb display.

#include <processtools.h>
#include <qtwait.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

const char kInside[] = "LUMEO_BENCH_START_INSIDE";
const QString kTitle = QStringLiteral("Lumeo V3.2.0");
const QString kBareTitle = QStringLiteral("lumeo-bare-window");
constexpr int kDevices = 8;
constexpr int kBoundMs = 120000;
constexpr double kTargetRatio = 3.0;
constexpr double kTargetListAfterWindowMs = 1000.0;

double g_bareMs = 0;
double g_lumeoMs = 0;
double g_lumeoWindowMs = 0;
double g_listAfterWindowMs = 0;
int g_reconnectAlls = 0;
long g_bareKb = 0;
long g_lumeoKb = 0;
int g_capabilityFiles = 0;
int g_skippedFiles = 0;

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool windowShown(const QString &title)
{
    return run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
        .contains(QLatin1Char('"') + title + QLatin1Char('"'));
}

long residentKb(qint64 pid)
{
    const QString status = readFile(QStringLiteral("/proc/%1/status").arg(pid));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+) kB")).match(status);
    return m.hasMatch() ? m.captured(1).toLong() : 0;
}

// A copy of the program tree (hard links) whose server listens on loopback only and
// looks for serial devices in the copy's own folder; data, settings and locks stay in it.
class Installation
{
public:
    Installation()
    {
        m_root = QDir::tempPath() + QStringLiteral("/lumeo-bench-start-") + QString::number(::getpid());
        QDir(m_root).removeRecursively();
        for (const char *sub : {"serial", "data", "config", "tmp"})
            QDir().mkpath(m_root + QLatin1Char('/') + QLatin1String(sub));
        run(QStringLiteral("cp"), {QStringLiteral("-al"), QStringLiteral(LUMEO_TREE), m_root + QStringLiteral("/Lumeo.app")});
        const QString ini = appDir() + QStringLiteral("/ZelServer/ZelServerMaster.app/Contents/MacOS/zelserver.ini");
        QString text = readFile(ini);
        const QList<QPair<QString, QString>> keys = {{"ListenPort", "15200"},
                                                     {"ListenAddress", "127.0.0.1"},
                                                     {"SupportLinkMode", "2"},
                                                     {"SerialDeviceFolder", m_root + "/serial"},
                                                     {"SerialDeviceNamePattern", "tty.SLAB*"},
                                                     {"IsSharedDeviceInfo", "false"},
                                                     {"AutoReportAccepter", "false"}};
        for (const auto &kv : keys)
            text.replace(QRegularExpression(QStringLiteral("(?m)^") + kv.first + QStringLiteral("=.*$")),
                         kv.first + QLatin1Char('=') + kv.second);
        QFile::remove(ini); // a hard link: write a new file
        QFile out(ini);
        if (out.open(QIODevice::WriteOnly))
            out.write(text.toUtf8());
    }
    ~Installation() { QDir(m_root).removeRecursively(); }

    QString root() const { return m_root; }
    QString appDir() const { return m_root + QStringLiteral("/Lumeo.app/Contents/MacOS"); }
    QString logPath() const { return m_root + QStringLiteral("/data/Orinfield/Lumeo/log/Lumeo.log"); }

    void start(QProcess &p, const QString &program) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
        env.insert(QStringLiteral("TMPDIR"), m_root + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root + QStringLiteral("/tmp"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, QStringList());
        p.waitForStarted(10000);
    }

private:
    QString m_root;
};

class Emulators
{
public:
    explicit Emulators(const Installation &inst)
    {
        for (int i = 0; i < kDevices; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::MergedChannels);
            // KovraKi at protocol 2.6 (a model with a shipped capability file), populated.
            p->start(QStringLiteral(DEVEMU_PROGRAM),
                     {"--pty-dir", inst.root() + "/serial", "--pty-link", QStringLiteral("tty.SLABbench%1").arg(i),
                      "--no-tcp", "--no-discovery", "--profile", "2.6", "--sn",
                      QStringLiteral("00000000000000%1").arg(i + 1, 2, 16, QLatin1Char('0')), "--mac",
                      QStringLiteral("0200000000%1").arg(i + 1, 2, 16, QLatin1Char('0'))});
            m_processes.push_back(std::move(p));
        }
        for (auto &p : m_processes) {
            QString output;
            m_ready = m_ready && LumeoTest::waitUntil([&] {
                output += QString::fromLocal8Bit(p->readAll());
                return output.contains(QStringLiteral("ready"));
            }, 20000);
        }
    }
    ~Emulators()
    {
        for (auto &p : m_processes) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
        }
    }
    bool ready() const { return m_ready; }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
    bool m_ready = true;
};

Installation *g_inst = nullptr;

void stop(QProcess &p)
{
    p.terminate();
    if (!p.waitForFinished(30000))
        p.kill();
    p.waitForFinished(5000);
}

// Lumeo is up: its window is shown and the server's whole device list arrived.
bool lumeoReady(const QString &log)
{
    return windowShown(kTitle) && log.contains(QStringLiteral("device list: %1 devices, %1 online").arg(kDevices));
}

void BM_BareWindowStart(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess bare;
        QElapsedTimer clock;
        clock.start();
        g_inst->start(bare, QStringLiteral(BARE_PROGRAM));
        if (!LumeoTest::waitUntil([] { return windowShown(kBareTitle); }, kBoundMs)) {
            state.SkipWithError("the bare window never showed");
            stop(bare);
            return;
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        g_bareMs = g_bareMs == 0 ? ms : std::min(g_bareMs, ms);
        g_bareKb = residentKb(bare.processId());
        stop(bare);
    }
}

void BM_LumeoStart(benchmark::State &state)
{
    for (auto _ : state) {
        QFile::remove(g_inst->logPath());
        QProcess lumeo;
        QElapsedTimer clock;
        clock.start();
        g_inst->start(lumeo, g_inst->appDir() + QStringLiteral("/Lumeo"));
        double windowMs = 0;
        if (!LumeoTest::waitUntil([&] {
                if (windowMs == 0 && windowShown(kTitle))
                    windowMs = double(clock.nsecsElapsed()) / 1e6;
                return lumeoReady(readFile(g_inst->logPath()));
            }, kBoundMs)) {
            state.SkipWithError("Lumeo never showed its window with the device list");
            stop(lumeo);
            return;
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        if (windowMs == 0)
            windowMs = ms;
        g_lumeoMs = g_lumeoMs == 0 ? ms : std::min(g_lumeoMs, ms);
        g_lumeoWindowMs = g_lumeoWindowMs == 0 ? windowMs : std::min(g_lumeoWindowMs, windowMs);
        const double after = std::max(0.0, ms - windowMs);
        g_listAfterWindowMs = g_listAfterWindowMs == 0 ? after : std::min(g_listAfterWindowMs, after);
        g_reconnectAlls = readFile(g_inst->logPath()).count(QStringLiteral("ConnectController, ProxyLabelNo:"));
        g_lumeoKb = residentKb(lumeo.processId());
        // Every capability file of the program tree was read, none skipped.
        g_capabilityFiles = QDir(QStringLiteral(LUMEO_DEVICES_IN_TREE)).entryList({QStringLiteral("*.xml")}, QDir::Files).size();
        g_skippedFiles = readFile(g_inst->logPath()).count(QStringLiteral("DeviceCapabilityCollection: skipped"));
        stop(lumeo);
    }
}

void reexecInNamespaces(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kInside))
        return;
    qputenv(kInside, "1");
    std::vector<QByteArray> storage = {"unshare", "--pid", "--net", "--fork", "--mount-proc", "sh", "-c",
                                       "ip link set lo up && xvfb-run -a -s '-screen 0 1600x1000x24' \"$0\" \"$@\""};
    for (int i = 0; i < argc; ++i)
        storage.push_back(argv[i]);
    std::vector<char *> raw;
    for (QByteArray &b : storage)
        raw.push_back(b.data());
    raw.push_back(nullptr);
    ::execvp("unshare", raw.data());
    std::fprintf(stderr, "needs unshare (PID and network namespaces) and xvfb-run\n");
    std::exit(2);
}

} // namespace

BENCHMARK(BM_BareWindowStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LumeoStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    reexecInNamespaces(argc, argv);
    QCoreApplication app(argc, argv);
    Installation inst;
    g_inst = &inst;
    Emulators emulators(inst);
    if (!emulators.ready()) {
        std::fprintf(stderr, "the emulated devices did not start\n");
        return 1;
    }
    // A first start brings the server up; it keeps running for the measured starts.
    {
        QFile::remove(inst.logPath());
        QProcess first;
        inst.start(first, inst.appDir() + QStringLiteral("/Lumeo"));
        const bool up = LumeoTest::waitUntil([&] { return lumeoReady(readFile(inst.logPath())); }, kBoundMs);
        stop(first);
        if (!up) {
            std::fprintf(stderr, "Lumeo did not list the %d emulated devices\n", kDevices);
            return 1;
        }
    }
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    if (g_bareMs > 0 && g_lumeoMs > 0) {
        const double ratio = g_lumeoWindowMs / g_bareMs;
        std::printf("\nstart to window (best of 3): Lumeo %.0f ms, bare Qt %.0f ms: ratio %.2fx (target <= %.0fx) %s\n",
                    g_lumeoWindowMs, g_bareMs, ratio, kTargetRatio, ratio <= kTargetRatio ? "met" : "MISSED");
        std::printf("device list of %d devices (best of 3): %.0f ms after the window, %.0f ms after the start "
                    "(%.2fx the bare start) (target <= %.0f ms after the window) %s\n",
                    kDevices, g_listAfterWindowMs, g_lumeoMs, g_lumeoMs / g_bareMs, kTargetListAfterWindowMs,
                    g_listAfterWindowMs <= kTargetListAfterWindowMs ? "met" : "MISSED");
        std::printf("reconnects of all devices asked at one start: %d (target 1)\n", g_reconnectAlls);
        std::printf("capability files at start: %d, skipped: %d\n", g_capabilityFiles, g_skippedFiles);
        std::printf("memory (resident) with %d emulated devices: Lumeo %ld kB, bare Qt %ld kB (%.1fx)\n", kDevices,
                    g_lumeoKb, g_bareKb, g_bareKb > 0 ? double(g_lumeoKb) / double(g_bareKb) : 0.0);
    }
    // The server was started by Lumeo: ask it to go.
    run(QStringLiteral(SERVERCTL_PROGRAM), {QStringLiteral("--port"), QStringLiteral("15200"), QStringLiteral("exit")});
    LumeoTest::waitUntil([] { return LumeoProcess::findProcessesByName(QStringLiteral("ZelServerMaster")).isEmpty(); },
                         15000);
    return 0;
}
