// The desktop program's start, run by hand: from the start of Lumeo (a copy of the
// program tree, its loopback serial-only server already running with 8 emulated
// devices) to its main window shown, beside a bare Qt widget program's start to its
// first window on the same display in the same run; then how long after the window the
// server's device list is shown; then both programs' memory. Runs itself again in
// PID and network namespaces of its own on an Xvfb display.
//
// The bench asks the display and the log nothing while a program starts: it hears the
// X server's notices of mapped windows and their titles, and the file system's notices
// of the log's growth, so that it does not compete with what it times.

#include <processtools.h>
#include <qtwait.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <cstring>
#include <set>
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

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The moment a top-level window of one title is mapped, from the X server's notices:
// the root's structure events tell each map and unmap, and a mapped window's property
// events tell a title set after its map.
class WindowWatch
{
public:
    explicit WindowWatch(std::function<void()> changed) : m_changed(std::move(changed))
    {
        m_conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_conn))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        m_netWmName = atom("_NET_WM_NAME");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
        // A round trip: the mask holds before any program is started.
        free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
        m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_conn), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
        m_ok = true;
    }
    ~WindowWatch()
    {
        m_notifier.reset();
        if (m_conn)
            xcb_disconnect(m_conn);
    }
    WindowWatch(const WindowWatch &) = delete;
    WindowWatch &operator=(const WindowWatch &) = delete;

    bool ok() const { return m_ok; }
    // The next window of this title to be mapped is waited for; window ids come back to
    // later programs, so only notices from here on count.
    void expect(const QString &title)
    {
        drain();
        m_title = title.toUtf8();
        m_shownNs = 0;
    }
    // When it was shown (steady clock), 0 while it is not.
    qint64 shownNs() const { return m_shownNs; }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }

    QByteArray property(xcb_window_t w, xcb_atom_t a)
    {
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, w, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        QByteArray value;
        if (r)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        free(r);
        return value;
    }

    void check(xcb_window_t w)
    {
        if (m_shownNs != 0 || m_title.isEmpty())
            return;
        if (property(w, XCB_ATOM_WM_NAME) == m_title || property(w, m_netWmName) == m_title) {
            m_shownNs = nowNs();
            m_changed();
        }
    }

    void drain()
    {
        if (!m_ok)
            return;
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_conn)) {
            switch (e->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
                m_mapped.insert(w);
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(m_conn, w, XCB_CW_EVENT_MASK, &mask);
                check(w);
                break;
            }
            case XCB_UNMAP_NOTIFY:
                m_mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t *>(e)->window);
                break;
            case XCB_DESTROY_NOTIFY:
                m_mapped.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(e)->window);
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto *p = reinterpret_cast<xcb_property_notify_event_t *>(e);
                if ((p->atom == XCB_ATOM_WM_NAME || p->atom == m_netWmName) && m_mapped.count(p->window))
                    check(p->window);
                break;
            }
            default:
                break;
            }
            free(e);
        }
        xcb_flush(m_conn);
    }

    std::function<void()> m_changed;
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::set<xcb_window_t> m_mapped;
    QByteArray m_title;
    qint64 m_shownNs = 0;
    bool m_ok = false;
};

// What a log file holds, read on as the file system tells that it grew.
class LogWatch
{
public:
    LogWatch(const QString &path, std::function<void()> changed) : m_path(path), m_changed(std::move(changed))
    {
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, [this] { readOn(); });
        QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, [this] { readOn(); });
    }
    // A new log: the old one is removed, and what the next program writes is watched.
    void restart()
    {
        if (!m_watcher.files().isEmpty())
            m_watcher.removePaths(m_watcher.files());
        QFile::remove(m_path);
        const QString folder = QFileInfo(m_path).absolutePath();
        QDir().mkpath(folder);
        if (m_watcher.directories().isEmpty())
            m_watcher.addPath(folder);
        m_text.clear();
        m_offset = 0;
    }
    const QString &text()
    {
        readOn();
        return m_text;
    }

private:
    void readOn()
    {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        if (m_watcher.files().isEmpty())
            m_watcher.addPath(m_path);
        if (f.size() < m_offset)
            m_offset = 0;
        f.seek(m_offset);
        const QByteArray more = f.readAll();
        if (more.isEmpty())
            return;
        m_offset += more.size();
        m_text += QString::fromUtf8(more);
        m_changed();
    }

    QString m_path;
    std::function<void()> m_changed;
    QFileSystemWatcher m_watcher;
    QString m_text;
    qint64 m_offset = 0;
};

// Runs the event loop until `condition` holds, checking it at each notice a watch
// gives, or until `timeoutMs` has passed; the condition's value at the end.
class Waiter
{
public:
    void notice()
    {
        if (m_loop && m_condition && m_condition())
            m_loop->quit();
    }
    bool waitFor(const std::function<bool()> &condition, int timeoutMs)
    {
        if (condition())
            return true;
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        deadline.start(timeoutMs);
        m_loop = &loop;
        m_condition = condition;
        loop.exec();
        m_loop = nullptr;
        m_condition = nullptr;
        return condition();
    }

private:
    QEventLoop *m_loop = nullptr;
    std::function<bool()> m_condition;
};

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

    // Lumeo, behind the command LUMEO_BENCH_WRAP names when set (a profiler, say:
    // "perf record -g -o /tmp/lumeo.perf --"); its id is then the wrapper's, and the
    // memory figure is the wrapper's too.
    void startLumeo(QProcess &p) const
    {
        const QString program = appDir() + QStringLiteral("/Lumeo");
        const QStringList wrap =
            QString::fromLocal8Bit(qgetenv("LUMEO_BENCH_WRAP")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (wrap.isEmpty()) {
            start(p, program);
            return;
        }
        start(p, wrap.first());
        p.close();
        p.setArguments(wrap.mid(1) << program);
        p.start();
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
WindowWatch *g_windows = nullptr;
LogWatch *g_log = nullptr;
Waiter g_waiter;

void stop(QProcess &p)
{
    p.terminate();
    if (!p.waitForFinished(30000))
        p.kill();
    p.waitForFinished(5000);
}

bool listShown(const QString &log)
{
    return log.contains(QStringLiteral("device list: %1 devices, %1 online").arg(kDevices));
}

// Lumeo is up: its window is shown and the server's whole device list arrived.
bool lumeoReady()
{
    return g_windows->shownNs() != 0 && listShown(g_log->text());
}

void BM_BareWindowStart(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess bare;
        g_windows->expect(kBareTitle);
        const qint64 startNs = nowNs();
        g_inst->start(bare, QStringLiteral(BARE_PROGRAM));
        if (!g_waiter.waitFor([] { return g_windows->shownNs() != 0; }, kBoundMs)) {
            state.SkipWithError("the bare window never showed");
            stop(bare);
            return;
        }
        const double ms = double(g_windows->shownNs() - startNs) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        g_bareMs = g_bareMs == 0 ? ms : std::min(g_bareMs, ms);
        g_bareKb = residentKb(bare.processId());
        stop(bare);
    }
}

void BM_LumeoStart(benchmark::State &state)
{
    for (auto _ : state) {
        g_log->restart();
        g_windows->expect(kTitle);
        QProcess lumeo;
        qint64 listNs = 0;
        const qint64 startNs = nowNs();
        g_inst->startLumeo(lumeo);
        if (!g_waiter.waitFor([&] {
                if (listNs == 0 && listShown(g_log->text()))
                    listNs = nowNs();
                return g_windows->shownNs() != 0 && listNs != 0;
            }, kBoundMs)) {
            state.SkipWithError("Lumeo never showed its window with the device list");
            stop(lumeo);
            return;
        }
        const double windowMs = double(g_windows->shownNs() - startNs) / 1e6;
        const double ms = double(std::max(listNs, g_windows->shownNs()) - startNs) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        g_lumeoMs = g_lumeoMs == 0 ? ms : std::min(g_lumeoMs, ms);
        g_lumeoWindowMs = g_lumeoWindowMs == 0 ? windowMs : std::min(g_lumeoWindowMs, windowMs);
        const double after = std::max(0.0, ms - windowMs);
        g_listAfterWindowMs = g_listAfterWindowMs == 0 ? after : std::min(g_listAfterWindowMs, after);
        const QString log = g_log->text();
        g_reconnectAlls = log.count(QStringLiteral("ConnectController, ProxyLabelNo:"));
        g_lumeoKb = residentKb(lumeo.processId());
        // Every capability file of the program tree was read, none skipped.
        g_capabilityFiles = QDir(QStringLiteral(LUMEO_DEVICES_IN_TREE)).entryList({QStringLiteral("*.xml")}, QDir::Files).size();
        g_skippedFiles = log.count(QStringLiteral("DeviceCapabilityCollection: skipped"));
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
    WindowWatch windows([] { g_waiter.notice(); });
    if (!windows.ok()) {
        std::fprintf(stderr, "no X display to watch\n");
        return 1;
    }
    g_windows = &windows;
    LogWatch log(inst.logPath(), [] { g_waiter.notice(); });
    g_log = &log;
    Emulators emulators(inst);
    if (!emulators.ready()) {
        std::fprintf(stderr, "the emulated devices did not start\n");
        return 1;
    }
    // A first start brings the server up; it keeps running for the measured starts.
    {
        log.restart();
        windows.expect(kTitle);
        QProcess first;
        inst.start(first, inst.appDir() + QStringLiteral("/Lumeo"));
        const bool up = g_waiter.waitFor(lumeoReady, kBoundMs);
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
