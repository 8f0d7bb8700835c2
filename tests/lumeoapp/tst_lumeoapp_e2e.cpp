// The operator's view of the desktop program: the real Lumeo from a copy of the program
// tree, the server it starts itself and an emulated device on a pseudo-terminal, all in
// PID and network namespaces of their own, on an Xvfb display.

#include <ownxvfb.h>
#include <processtools.h>
#include <qtwait.h>

#include <gtest/gtest.h>

#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QMultiMap>
#include <QProcess>
#include <QSaveFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <csignal>
#include <string>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kInside[] = "LUMEO_APP_E2E_INSIDE";
const char kNoNamespace[] = "LUMEO_APP_E2E_NO_NAMESPACE";
const char kOnDisplay[] = "LUMEO_APP_E2E_ON_DISPLAY";
const QString kTitle = QStringLiteral("Lumeo V3.2.0");
#ifdef __SANITIZE_ADDRESS__
// Lumeo's start and first sync: a whole close case took 21-34 s at load 30-40 and 86 s
// beside four builds at load 70-80, where the start alone ran past 90 s (plain: 11 s).
constexpr int kStartBoundMs = 240000;
#else
constexpr int kStartBoundMs = 90000;
#endif
#ifdef __SANITIZE_ADDRESS__
// The slow unwinder the X children need under AddressSanitizer makes every allocation of
// a whole start dear.
constexpr int kExitBoundMs = 100000;
constexpr int kSurveyBoundMs = 700000;
// One operator step of a whole session: a dialog's open took 10 s on a quiet machine and
// 45 s beside a loaded one (plain: half a second).
constexpr int kStepBoundMs = 120000;
#else
constexpr int kExitBoundMs = 30000;
constexpr int kSurveyBoundMs = 300000;
constexpr int kStepBoundMs = 30000;
#endif

QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A copy of the program tree (hard links), with the demo's loopback, serial-only server
// configuration, its own data, settings and temporary folders.
// Under AddressSanitizer the X and D-Bus libraries' allocations need the slow unwinder to
// meet the Qt and system suppressions, and libxkbcommon trips the strict string check; the
// same relaxation the other X tests give their children.
void relaxSanitizerForX(QProcessEnvironment &env)
{
    QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    asan.replace(QStringLiteral("strict_string_checks=1"), QStringLiteral("strict_string_checks=0"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               asan + (asan.isEmpty() ? QString() : QStringLiteral(":")) + QStringLiteral("fast_unwind_on_malloc=0"));
}

class Installation
{
public:
    explicit Installation(bool withServer, int serverPort = 15200)
    {
        // A name of its own: test processes in PID namespaces of their own share pids, and
        // started side by side they also share the millisecond.
        QDir().mkpath(QStringLiteral(TEST_WORK_DIR));
        QByteArray name = QFile::encodeName(QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/run-XXXXXX"));
        EXPECT_NE(::mkdtemp(name.data()), nullptr);
        ::chmod(name.constData(), 0755); // as mkpath made it: a test's other user reads the tree
        m_root = QFile::decodeName(name);
        for (const char *sub : {"serial", "data", "config", "tmp"})
            QDir().mkpath(m_root + QLatin1Char('/') + QLatin1String(sub));
        QFile::setPermissions(m_root + QStringLiteral("/tmp"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        int code = -1;
        run(QStringLiteral("cp"), {QStringLiteral("-al"), QStringLiteral(LUMEO_TREE), m_root + QStringLiteral("/Lumeo.app")}, &code);
        EXPECT_EQ(code, 0);
        const QString serverDir = appDir() + QStringLiteral("/ZelServer");
        if (!withServer) {
            QDir(serverDir).removeRecursively();
            return;
        }
        const QString ini = serverDir + QStringLiteral("/ZelServerMaster.app/Contents/MacOS/zelserver.ini");
        QString text = readFile(ini);
        const QList<QPair<QString, QString>> keys = {
            {"ListenPort", QString::number(serverPort)},
            {"ListenAddress", "127.0.0.1"},
            {"SupportLinkMode", "2"},
            {"SerialDeviceFolder", m_root + "/serial"},
            {"SerialDeviceNamePattern", "tty.SLAB*"},
            {"IsSharedDeviceInfo", "false"},
            {"AutoReportAccepter", "false"}};
        for (const auto &kv : keys)
            text.replace(QRegularExpression(QStringLiteral("(?m)^") + kv.first + QStringLiteral("=.*$")), kv.first + QLatin1Char('=') + kv.second);
        // The copy is a hard link: write a new file instead of changing the built one.
        QFile::remove(ini);
        QFile out(ini);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }
    ~Installation()
    {
        if (!::testing::Test::HasFailure())
            QDir(m_root).removeRecursively();
    }

    QString root() const { return m_root; }
    QString appDir() const { return m_root + QStringLiteral("/Lumeo.app/Contents/MacOS"); }
    QString lumeo() const { return appDir() + QStringLiteral("/Lumeo"); }
    QString log() const { return readFile(m_root + QStringLiteral("/data/Orinfield/Lumeo/log/Lumeo.log")); }
    QString userSettings() const { return readFile(m_root + QStringLiteral("/config/Orinfield/Lumeo.ini")); }
    QString serverExecutable() const
    {
        return appDir() + QStringLiteral("/ZelServer/ZelServerMaster.app/Contents/MacOS/ZelServerMaster");
    }
    // The server's instance lock of this tree and user, in this installation's TMPDIR.
    QString serverLockFile(uint uid) const
    {
        const QByteArray tree = QFileInfo(QFileInfo(serverExecutable()).canonicalFilePath()).absolutePath().toUtf8();
        return m_root + QStringLiteral("/tmp/ZelServer-")
               + QString::fromLatin1(QCryptographicHash::hash(tree, QCryptographicHash::Sha1).toHex().left(8))
               + QLatin1Char('-') + QString::number(uid) + QStringLiteral(".lock");
    }
    // This tree's server started by itself (as `runAs` when given: "uid:gid"), as the
    // server of another program tree or user that happens to run on the machine; with
    // the folders of `folders` when given (the same user's temporary folder is shared).
    void startServer(QProcess &p, const QString &runAs = QString(), const Installation *folders = nullptr) const
    {
        QProcessEnvironment env = folders ? folders->environment() : environment();
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setStandardOutputFile(m_root + QStringLiteral("/server.out"));
        p.setWorkingDirectory(QFileInfo(serverExecutable()).absolutePath());
        if (runAs.isEmpty()) {
            p.start(serverExecutable(), QStringList());
        } else {
            const QString uid = runAs.section(QLatin1Char(':'), 0, 0), gid = runAs.section(QLatin1Char(':'), 1, 1);
            for (const char *sub : {"serial", "data", "config", "tmp"})
                run(QStringLiteral("chown"), {QStringLiteral("-R"), runAs, m_root + QLatin1Char('/') + QLatin1String(sub)});
            p.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=") + uid, QStringLiteral("--regid=") + gid,
                                                QStringLiteral("--clear-groups"), serverExecutable()});
        }
        ASSERT_TRUE(p.waitForStarted(10000));
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
        env.insert(QStringLiteral("TMPDIR"), m_root + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root + QStringLiteral("/tmp"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the Xvfb display
        relaxSanitizerForX(env);
        return env;
    }

    // Lumeo with its standard input open, as from a terminal.
    void start(QProcess &p, const QStringList &args = {}) const
    {
        p.setProcessEnvironment(environment());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setStandardOutputFile(m_root + QStringLiteral("/lumeo-") + QString::number(++m_starts) + QStringLiteral(".out"));
        p.start(lumeo(), args);
        ASSERT_TRUE(p.waitForStarted(10000));
    }

private:
    QString m_root;
    mutable int m_starts = 0;
};

// The top-level window of that title: its X id, or empty.
QString windowId(const QString &title)
{
    const QString tree = run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    for (const QString &line : tree.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1Char('"') + title + QLatin1Char('"')))
            return line.trimmed().section(QLatin1Char(' '), 0, 0);
    }
    return {};
}

QImage screenshot(const QString &path)
{
    run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    return QImage(path);
}

int coloursIn(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// The screen taken again and again until it shows what is awaited: a window paints some
// time after it is mapped or told something, on a busy machine or under a sanitizer seconds
// later. `missing` says what the shot still lacks, or nothing once it shows it all. The
// shot is kept at `path`; `failure` is empty when it came in time, else what was awaited
// and what the last shot showed.
struct Screen
{
    QImage shot;
    std::string failure;
};
Screen screenShowing(const QString &path, const char *awaited, const std::function<QString(const QImage &)> &missing,
                     int timeoutMs = 60000)
{
    Screen screen;
    QString lacking;
    if (LumeoTest::waitUntil([&] {
            screen.shot = screenshot(path);
            lacking = screen.shot.isNull() ? QStringLiteral("no screenshot could be taken") : missing(screen.shot);
            return lacking.isEmpty();
        }, timeoutMs))
        return screen;
    screen.failure = "awaited " + std::string(awaited) + " for " + std::to_string(timeoutMs / 1000) + " s; the last shot ("
                     + path.toStdString() + ") shows " + lacking.toStdString();
    return screen;
}

// "" when the area shows more than `fewest` colours, else what it shows.
QString colourful(const QImage &shot, const QRect &area, int fewest, const char *what)
{
    const int seen = coloursIn(shot, area);
    return seen > fewest ? QString() : QStringLiteral("%1 colours in %2; ").arg(seen).arg(QLatin1String(what));
}

// Where the probe says a styled control sits on the screen, by role.
QMultiMap<QString, QRect> placesSaid(const QString &output)
{
    QMultiMap<QString, QRect> places;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QStringList f = line.trimmed().split(QLatin1Char(' '));
        if (f.size() == 6 && f.at(0) == QLatin1String("rect"))
            places.insert(f.at(1), QRect(f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt(), f.at(5).toInt()));
    }
    return places;
}

double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of the area shows.
QColor backgroundOf(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best)
            best = it.value(), most = it.key();
    return QColor(most);
}

// How far the strongest pixel of the area (a glyph, a picture's stroke) stands out from
// the area's background: 1 for one flat colour, 21 for black on white.
double strongestContrast(const QImage &image, const QRect &area)
{
    const QColor background = backgroundOf(image, area);
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrast(background, image.pixelColor(x, y)));
    return best;
}

// What the operator must be able to read, by the roles the probe reports: each picture
// button and picture label draws a picture that stands out from its face; each tab's
// caption and each tree name contrasts with its background; the pressed tab's face
// differs from the others; the tree is dark like the rest of the theme.
void expectReadableLooks(const QImage &shot, const QMultiMap<QString, QRect> &places, const QStringList &roles)
{
    for (const QString &role : roles)
        EXPECT_TRUE(places.contains(role)) << "no " << role.toStdString() << " reported";
    const QRect screen = shot.rect();
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        if (!roles.contains(it.key()) || !screen.contains(it.value()))
            continue;
        const QRect face = it.value().adjusted(3, 3, -3, -3);
        const double seen = strongestContrast(shot, face);
        const std::string where = it.key().toStdString() + " at " + std::to_string(face.x()) + "," + std::to_string(face.y());
        const bool picture = it.key() == QLatin1String("toolbar") || it.key() == QLatin1String("stripicon");
        EXPECT_GE(seen, picture ? 3.0 : 3.5) << (picture ? "no picture on the " : "unreadable text on the ") << where;
        if (it.key() == QLatin1String("treetext")) {
            EXPECT_LT(luminance(backgroundOf(shot, face)), 0.2) << "a light tree behind the " << where;
        }
    }
    if (!roles.contains(QStringLiteral("tab")))
        return;
    for (const QRect &pressed : places.values(QStringLiteral("tab-pressed"))) {
        const QColor face = backgroundOf(shot, pressed.adjusted(3, 3, -3, -3));
        for (const QRect &other : places.values(QStringLiteral("tab"))) {
            if (std::abs(other.y() - pressed.y()) > pressed.height())
                continue; // another row of tabs
            EXPECT_GE(contrast(face, backgroundOf(shot, other.adjusted(3, 3, -3, -3))), 1.5)
                << "the pressed tab at " << pressed.x() << "," << pressed.y() << " looks like the one at " << other.x();
        }
    }
}

// The demo's model, answering as its capability file describes it (versions and board
// type included), for the tests that need a device and no model in particular.
const QString kDemoModel = QStringLiteral("YH3_V2.0");

class Emulator
{
public:
    // A model name (with its version) or a bare protocol version, which picks that
    // protocol's generic register image (2.6: a KovraKi, filled as a populated device's).
    explicit Emulator(const Installation &inst, bool commands = false, const QString &profile = kDemoModel)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{"--pty-dir", inst.root() + "/serial", "--pty-link", "tty.SLABe2e0", "--no-tcp", "--no-discovery"};
        // A model name (with its version) takes the model's own profile from its capability file.
        if (profile.contains(QLatin1Char('_')))
            args << "--model" << profile << "--devices-dir" << inst.appDir() + "/Devices";
        else
            args << "--profile" << profile;
        if (commands)
            args << "--commands";
        m_process.start(QStringLiteral(DEVEMU_PROGRAM), args);
        m_ready = LumeoTest::waitUntil([this] {
            m_output += QString::fromLocal8Bit(m_process.readAll());
            return m_output.contains(QStringLiteral("\nready")) || m_output.startsWith(QStringLiteral("ready"));
        }, 20000);
    }
    ~Emulator()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    bool ready() const { return m_ready; }
    // What the device's front panel does to its registers.
    bool poke(const QString &address, const QString &hex)
    {
        m_output.clear();
        m_process.write(QStringLiteral("poke %1 %2\n").arg(address, hex).toLatin1());
        return LumeoTest::waitUntil([this] {
            m_output += QString::fromLocal8Bit(m_process.readAll());
            return m_output.contains(QStringLiteral("poked"));
        }, 10000);
    }

private:
    QProcess m_process;
    QString m_output;
    bool m_ready = false;
};

void stopServer()
{
    int code = -1;
    run(QStringLiteral(SERVERCTL_PROGRAM), {QStringLiteral("--port"), QStringLiteral("15200"), QStringLiteral("exit")}, &code);
    LumeoTest::waitUntil([] { return LumeoProcess::findProcessesByName(QStringLiteral("ZelServerMaster")).isEmpty(); }, 15000);
}

// A program that is no device-access server holding a loopback port: it takes
// connections and never answers.
class ForeignListener
{
public:
    ~ForeignListener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool listen(quint16 port)
    {
        // Not inherited: the programs the test starts are not the one holding the port.
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(port);
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::bind(m_fd, reinterpret_cast<sockaddr *>(&at), sizeof at) == 0 && ::listen(m_fd, 16) == 0;
    }

private:
    int m_fd = -1;
};

class LumeoE2E : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet(kNoNamespace)) {
            if (qEnvironmentVariableIsSet("CI"))
                FAIL() << "no PID and network namespace and Xvfb could be made";
            GTEST_SKIP() << "needs PID and network namespaces (unshare) and Xvfb";
        }
    }
};

} // namespace

TEST_F(LumeoE2E, StartsShowsTheDeviceOneCopyOnlyFollowsTheLanguageAndLeavesTheServerRunning)
{
    Installation inst(true);
    Emulator emulator(inst);
    ASSERT_TRUE(emulator.ready());

    QProcess lumeo;
    inst.start(lumeo);
    // The window comes up, titled with the product and version, maximised.
    QString id;
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !(id = windowId(kTitle)).isEmpty(); }, kStartBoundMs)) << inst.log().right(3000).toStdString();
    // The title can be up before the window is shown maximised: wait for the state.
    QString state;
    EXPECT_TRUE(LumeoTest::waitUntil(
        [&] {
            state = run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")});
            return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"))
                   && state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
        },
        kStartBoundMs))
        << state.toStdString();

    // The emulated device, found by the server Lumeo started, is listed.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("device list: 1 devices, 1 online")); }, kStartBoundMs))
        << inst.log().right(3000).toStdString();
    EXPECT_TRUE(inst.log().contains(QStringLiteral("loadXmlConfig")));
    EXPECT_FALSE(inst.log().contains(QStringLiteral("DeviceCapabilityCollection: skipped")));
    // The device's data is synchronised once its protocol version is known.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("status: Refresh Data ")); }, 30000));
    EXPECT_TRUE(inst.log().contains(QStringLiteral("status: Refresh Data Successful!"))) << inst.log().right(3000).toStdString();
    EXPECT_FALSE(LumeoProcess::findProcessesByName(QStringLiteral("ZelServerMaster")).isEmpty());
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("pushed-data sync started")); }, 10000));

    // What the operator sees: the top bar, the device list at the left with its row
    // drawn, the centre, in the theme's colours; not one flat colour.
    const Screen screen = screenShowing(
        QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/lumeo-e2e-screenshot.png"),
        "the window painted with the device's row, its settings below the tool buttons and the property panel's title",
        [](const QImage &s) {
            const QColor bar = s.pixelColor(600, 138);
            return colourful(s, QRect(0, 0, 1200, 780), 8, "the window") + colourful(s, QRect(2, 150, 200, 22), 2, "the device row")
                   + colourful(s, QRect(960, 152, 300, 22), 2, "the property panel's title")
                   + (bar == QColor(0x26, 0x29, 0x2f) ? QString() : QStringLiteral("%1 below the tool buttons").arg(bar.name()));
        });
    ASSERT_EQ(screen.failure, "");
    const QImage &shot = screen.shot;
    EXPECT_GT(coloursIn(shot, QRect(0, 0, 1200, 780)), 8);
    // Below the tool buttons: a described device fills the bar's rows with its settings.
    const QColor top = shot.pixelColor(600, 138);
    const QColor left = shot.pixelColor(130, 500);
    // The centre's canvas fills its middle, the property panel with its title sits at
    // its right.
    const QColor centre = shot.pixelColor(1100, 400);
    EXPECT_EQ(top, QColor(0x26, 0x29, 0x2f));
    EXPECT_NE(left, centre) << "the navigation panel stands apart from the centre";
    EXPECT_GT(coloursIn(shot, QRect(960, 152, 300, 22)), 2) << "the property panel has no title";
    EXPECT_GT(coloursIn(shot, QRect(2, 150, 200, 22)), 2) << "the device row has no text";

    // A second copy hands over to the first and ends with 0; the first is unchanged.
    QProcess second;
    inst.start(second);
    ASSERT_TRUE(second.waitForFinished(kExitBoundMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(lumeo.state(), QProcess::Running);
    EXPECT_EQ(windowId(kTitle), id);

    // "0" typed on the standard input: Chinese is stored as the override language.
    lumeo.write("0\n");
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.userSettings().contains(QStringLiteral("OverrideLanguage=zh_CN")); }, 15000))
        << inst.userSettings().toStdString();

    // Lumeo ends; the server keeps running for the next start.
    lumeo.terminate();
    ASSERT_TRUE(lumeo.waitForFinished(kExitBoundMs));
    EXPECT_FALSE(LumeoProcess::findProcessesByName(QStringLiteral("ZelServerMaster")).isEmpty());
    stopServer();
}

// The first synchronisation after the start reads every model the demo and the tests
// emulate completely: the operator sees "Refresh Data Successful!", never the failure.
TEST_F(LumeoE2E, TheFirstSyncSucceedsForEveryEmulatedModel)
{
    // The demo's WF7L at protocol 2.0 and the tests' KovraKi at 2.6.
    for (const char *profile : {"2.0", "2.6"}) {
        SCOPED_TRACE(profile);
        Installation inst(true);
        Emulator emulator(inst, false, QString::fromLatin1(profile));
        ASSERT_TRUE(emulator.ready());
        QProcess lumeo;
        inst.start(lumeo);
        // The sync's outcome as the status bar shows it.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("status: Refresh Data ")); }, kStartBoundMs))
            << inst.log().right(3000).toStdString();
        const QString log = inst.log();
        EXPECT_TRUE(log.contains(QStringLiteral("status: Refresh Data Successful!"))) << log.right(3000).toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("status: Refresh Data fail!")));
        EXPECT_FALSE(log.contains(QStringLiteral("refreshData failed")));
        ASSERT_EQ(lumeo.state(), QProcess::Running)
            << "ended by itself: exit code " << lumeo.exitCode() << (lumeo.exitStatus() == QProcess::CrashExit ? " (crash)" : "")
            << "\n" << readFile(inst.root() + QStringLiteral("/lumeo-1.out")).right(2000).toStdString() << log.right(2000).toStdString();
        lumeo.terminate();
        ASSERT_TRUE(lumeo.waitForFinished(kExitBoundMs));
        stopServer();
    }
}

// A preset changed on the device's front panel: the device's change flags tell Lumeo at
// its next poll, the operator is asked to synchronise and, agreeing, gets a sync.
TEST_F(LumeoE2E, APresetChangedOnTheDeviceLeadsToTheSyncQuestionThenASync)
{
    Installation inst(true);
    Emulator emulator(inst, true);
    ASSERT_TRUE(emulator.ready());
    const QString probe = inst.appDir() + "/lumeo-runapp-probe";
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROBE_PROGRAM), probe));
    QProcessEnvironment env = inst.environment();
    env.insert("LUMEO_PROBE_STAY", "ok");
    QProcess lumeo;
    lumeo.setProcessEnvironment(env);
    lumeo.setProcessChannelMode(QProcess::MergedChannels);
    lumeo.start(probe, QStringList());
    ASSERT_TRUE(lumeo.waitForStarted(10000));
    QString out;
    auto output = [&] { return out += QString::fromLocal8Bit(lumeo.readAll()); };
    const QString synced = QStringLiteral("MainWindow::slot_syncDeviceDataCompleted");
    // The first sync ends; polling runs from then on.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(synced); }, kStartBoundMs))
        << inst.log().right(3000).toStdString();
    EXPECT_FALSE(output().contains("question: "));

    // The front panel loads another preset: more than the inputs changed.
    ASSERT_TRUE(emulator.poke("13001004", "01000001000000000000"));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return output().contains("question: "); }, 30000)) << out.toStdString();
    EXPECT_TRUE(out.contains("Software and hardware data are not synchronized, please sync data!")) << out.toStdString();
    ASSERT_TRUE(emulator.poke("13001004", "00000000000000000000"));
    // The probe pressed "ok": the devices are synchronised again.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.log().count(synced) >= 2; }, kStartBoundMs))
        << inst.log().right(3000).toStdString();
    EXPECT_EQ(out.count("question: "), 1) << out.toStdString();

    lumeo.terminate();
    ASSERT_TRUE(lumeo.waitForFinished(kExitBoundMs));
    stopServer();
}

// Lumeo crashes: the crash layer leaves the dump and the seven-line text file, which names
// the program's version, and the crash goes on to end the process by its signal.
TEST_F(LumeoE2E, ACrashLeavesTheDumpAndTheTextFileWithTheVersion)
{
    Installation inst(false);
    QProcess lumeo;
    QProcessEnvironment env = inst.environment();
    // Under AddressSanitizer the fault is left to the crash layer.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS"))
                                                   + QStringLiteral(":allow_user_segv_handler=1:handle_segv=0"));
    lumeo.setProcessEnvironment(env);
    lumeo.setProcessChannelMode(QProcess::MergedChannels);
    lumeo.start(inst.lumeo(), QStringList());
    ASSERT_TRUE(lumeo.waitForStarted(10000));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !windowId(kTitle).isEmpty(); }, kStartBoundMs));
    ::kill(pid_t(lumeo.processId()), SIGSEGV);
    ASSERT_TRUE(lumeo.waitForFinished(kExitBoundMs));
    EXPECT_EQ(lumeo.exitStatus(), QProcess::CrashExit);

    const QDir dumps(inst.root() + QStringLiteral("/data/Orinfield/Lumeo/dump"));
    const QStringList dmp = dumps.entryList({QStringLiteral("*.dmp")}, QDir::Files);
    const QStringList txt = dumps.entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_EQ(dmp.size(), 1) << dumps.path().toStdString();
    ASSERT_EQ(txt.size(), 1);
    EXPECT_EQ(QFileInfo(txt.first()).completeBaseName(), QFileInfo(dmp.first()).completeBaseName());
    const QStringList lines = readFile(dumps.filePath(txt.first())).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8) << "seven lines, each ending in a line feed";
    EXPECT_EQ(lines.at(0), dumps.filePath(dmp.first()));
    EXPECT_EQ(lines.at(1), QStringLiteral("Orinfield"));
    EXPECT_EQ(lines.at(2), QStringLiteral("Lumeo"));
    EXPECT_EQ(lines.at(3), QStringLiteral("3.2.0")) << "the version is read before the handler is installed";
    EXPECT_TRUE(lines.at(5).startsWith(QStringLiteral("StartTime:")));
    EXPECT_TRUE(lines.at(6).startsWith(QStringLiteral("CurrentTime:")));
}

// Below the Device and Signal tabs: the first row of the tree.
const QRect kFirstTreeRow(40, 212, 200, 30);

TEST_F(LumeoE2E, WithoutAServerBundleTheWindowShowsTheVirtualDevices)
{
    Installation inst(false);
    QProcess lumeo;
    inst.start(lumeo, {QStringLiteral("1")});
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !windowId(kTitle).isEmpty(); }, kStartBoundMs)) << inst.log().right(3000).toStdString();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QRegularExpression(QStringLiteral("device list: [1-9][0-9]* devices, 0 online"))); }, 15000));
    EXPECT_TRUE(inst.userSettings().contains(QStringLiteral("OverrideLanguage=en")));
    // The offline devices' rows, as the tree draws them.
    const Screen screen = screenShowing(QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/lumeo-e2e-offline-devices.png"),
                                        "an offline device's row in the tree", [](const QImage &s) {
                                            return colourful(s, QRect(0, 0, 1200, 780), 8, "the window")
                                                   + colourful(s, kFirstTreeRow, 2, "the tree's first row");
                                        });
    EXPECT_EQ(screen.failure, "") << "no offline device row";
    lumeo.terminate();
    ASSERT_TRUE(lumeo.waitForFinished(kExitBoundMs));
}

// A model the English interface does not show (Country "0": Chinese only) is the only
// device: once the server lists it, the offline devices of the start are gone and no row
// takes their place.
TEST_F(LumeoE2E, ADeviceShownOnlyInTheOtherLanguageEndsTheOfflineDevicesOfTheStart)
{
    Installation inst(true);
    Emulator emulator(inst, false, QStringLiteral("W3570_V2.4_0x6212"));
    ASSERT_TRUE(emulator.ready());
    QProcess lumeo;
    inst.start(lumeo, {QStringLiteral("1")});
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !windowId(kTitle).isEmpty(); }, kStartBoundMs)) << inst.log().right(3000).toStdString();
    const QString listed = QStringLiteral("devices listed for other languages only");
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(listed); }, kStartBoundMs)) << inst.log().right(3000).toStdString();
    auto lastList = [&] {
        const QString log = inst.log();
        const int at = log.lastIndexOf(QStringLiteral("device list: "));
        return at < 0 ? QString() : log.mid(at, log.indexOf(QLatin1Char('\n'), at) - at);
    };
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.log().indexOf(QStringLiteral("device list: "), inst.log().indexOf(listed)) > 0; }, 15000));
    EXPECT_EQ(lastList(), QStringLiteral("device list: 0 devices, 0 online"));
    // The start's offline rows go once the list is in: the painted window, its first tree row bare.
    const Screen screen = screenShowing(QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/lumeo-e2e-other-language-device.png"),
                                        "the window painted with no row in the tree", [](const QImage &s) {
                                            const int row = coloursIn(s, kFirstTreeRow);
                                            return colourful(s, QRect(0, 0, 1200, 780), 8, "the window")
                                                   + (row <= 2 ? QString() : QStringLiteral("a row in the tree (%1 colours)").arg(row));
                                        });
    EXPECT_EQ(screen.failure, "") << "a row is drawn in the tree";
    lumeo.terminate();
    ASSERT_TRUE(lumeo.waitForFinished(kExitBoundMs));
    stopServer();
}

TEST_F(LumeoE2E, WithoutTheCorePluginTheStartFailsWithOneAndSaysSo)
{
    Installation inst(false);
    ASSERT_TRUE(QFile::remove(inst.root() + "/Lumeo.app/Contents/PlugIns/Lumeo/liblumeocore.so"));
    const QString probe = inst.appDir() + "/lumeo-runapp-probe";
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROBE_PROGRAM), probe));
    QProcess p;
    p.setProcessEnvironment(inst.environment());
    p.start(probe, QStringList());
    ASSERT_TRUE(p.waitForFinished(kExitBoundMs));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(out.contains("box: ") && out.contains("cann't find core plugin!")) << out.toStdString();
    EXPECT_TRUE(inst.log().contains("cann't find core plugin!"));
    EXPECT_TRUE(windowId(kTitle).isEmpty());
}

// The tool plug-in beside the core and the navigation: its strip fills the top frame with
// its three tabs and the settings page's row.
TEST_F(LumeoE2E, TheToolStripFillsTheTopFrameWithItsPages)
{
    Installation inst(false);
    if (!QFile::exists(inst.root() + "/Lumeo.app/Contents/PlugIns/Lumeo/libtooldesk.so"))
        GTEST_SKIP() << "the tool plug-in is not built";
    // Lumeo behind the centre probe, which reports where the strip's controls sit.
    const QString probe = inst.appDir() + "/lumeo-centre-probe";
    ASSERT_TRUE(QFile::copy(QStringLiteral(CENTRE_PROBE_PROGRAM), probe));
    QProcessEnvironment env = inst.environment();
    env.insert("LUMEO_PROBE_DIR", inst.root());
    QProcess lumeo;
    lumeo.setProcessEnvironment(env);
    lumeo.setProcessChannelMode(QProcess::MergedChannels);
    lumeo.start(probe, {QStringLiteral("1")});
    ASSERT_TRUE(lumeo.waitForStarted(10000));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !windowId(kTitle).isEmpty(); }, kStartBoundMs)) << inst.log().right(3000).toStdString();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("TooldeskPlugin::initialize")); }, 15000));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QRegularExpression(QStringLiteral("device list: [1-9][0-9]* devices"))); }, 15000));
    // The strip's tabs and row: many colours in the top frame (the centre below it holds
    // the canvases, checked by the centre's own case). The strip is drawn some time after
    // the device list, under a sanitizer seconds later: the screen is looked at until it
    // shows the strip.
    QImage shot;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        shot = screenshot(QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/lumeo-e2e-toolstrip.png"));
        return !shot.isNull() && coloursIn(shot, QRect(0, 0, 700, 140)) > 12;
    }, 60000)) << "the top frame shows no strip";
    // The tabs are readable, the pressed one stands apart, the row's buttons show pictures.
    QFile looks(inst.root() + "/do-looks");
    ASSERT_TRUE(looks.open(QIODevice::WriteOnly));
    looks.close();
    QString out;
    ASSERT_TRUE(LumeoTest::waitUntil([&] {
        out += QString::fromLocal8Bit(lumeo.readAll());
        return out.contains(QStringLiteral("done looks"));
    }, 20000)) << out.toStdString();
    const QImage looksShot = screenshot(QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/lumeo-toolstrip-looks.png"));
    expectReadableLooks(looksShot, placesSaid(out), {QStringLiteral("tab"), QStringLiteral("tab-pressed"), QStringLiteral("stripicon")});
    // The dark strip holds no light field (an unstyled box behind the floating boxes' rows).
    int light = 0;
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 700; ++x)
            light += luminance(looksShot.pixelColor(x, y)) > 0.8;
    EXPECT_LT(light, 3000) << "a light field in the tool strip";
    lumeo.terminate();
    ASSERT_TRUE(lumeo.waitForFinished(kExitBoundMs));
}

// A companion provider is running: Cancel ends the start with 0 and leaves it alone;
// OK ends it and the start goes on.
TEST_F(LumeoE2E, ARunningCompanionIsEndedOnlyWhenTheOperatorAgrees)
{
    Installation inst(false);
    const QString probe = inst.appDir() + "/lumeo-runapp-probe";
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROBE_PROGRAM), probe));
    const QString companion = inst.root() + "/Corvane";
    ASSERT_TRUE(QFile::copy("/bin/sleep", companion));
    QProcess corvane;
    corvane.start(companion, {"300"});
    ASSERT_TRUE(corvane.waitForStarted(5000));

    for (const char *button : {"Cancel", "OK"}) {
        QProcessEnvironment env = inst.environment();
        env.insert("LUMEO_PROBE_ANSWER", button);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(probe, QStringList());
        ASSERT_TRUE(p.waitForFinished(kExitBoundMs)) << button;
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << button;
        EXPECT_TRUE(out.contains("channel is occupied. acquire the channel exclusive permission")) << out.toStdString();
        if (QByteArray(button) == "Cancel") {
            EXPECT_FALSE(out.contains("\nrunning")) << "no plug-in may load after Cancel: " << out.toStdString();
            EXPECT_EQ(corvane.state(), QProcess::Running);
        } else {
            EXPECT_TRUE(out.contains("running")) << out.toStdString();
            EXPECT_TRUE(corvane.waitForFinished(10000));
            EXPECT_FALSE(inst.log().contains("kill Corvane fail"));
        }
    }
}

namespace {

// The demo's device: a WF7L with the 2.0 register image; the lines "mem ADDR BYTE" tell
// what the device holds at the watched registers.
class WatchedEmulator
{
public:
    WatchedEmulator(const Installation &inst, const QStringList &watched)
    {
        QStringList args = {"--profile", "2.0", "--pty-dir", inst.root() + "/serial", "--pty-link", "tty.SLABe2e0",
                            "--no-tcp", "--no-discovery"};
        for (const QString &address : watched)
            args << "--watch" << address;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(DEVEMU_PROGRAM), args);
        m_ready = waitFor(QStringLiteral("ready"), 20000);
    }
    ~WatchedEmulator()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    bool ready() const { return m_ready; }
    bool waitFor(const QString &line, int ms)
    {
        return LumeoTest::waitUntil([&] {
            m_output += QString::fromLocal8Bit(m_process.readAll());
            return m_output.split(QLatin1Char('\n')).contains(line);
        }, ms);
    }
    // Forgets what was printed so far, so a later value is a new one.
    void mark() { m_output += QString::fromLocal8Bit(m_process.readAll()); m_output.clear(); }
    QString output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
    bool m_ready = false;
};

int pixelsOf(const QImage &image, const QRect &area, const QColor &colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

// The centre panel in the real program: the canvas shows the emulated device, and TAKE,
// CUT, the effect speed and freeze reach the device's registers.
TEST_F(LumeoE2E, TheCentreShowsTheDeviceAndItsTakeCutSpeedAndFreezeReachTheDevice)
{
    Installation inst(true);
    WatchedEmulator emulator(inst, {"0x1300002D", "0x13000004", "0x13000002", "0x13000003"});
    ASSERT_TRUE(emulator.ready());
    const QString probe = inst.appDir() + "/lumeo-centre-probe";
    ASSERT_TRUE(QFile::copy(QStringLiteral(CENTRE_PROBE_PROGRAM), probe));
    QProcessEnvironment env = inst.environment();
    env.insert("LUMEO_PROBE_DIR", inst.root());
    QProcess lumeo;
    lumeo.setProcessEnvironment(env);
    lumeo.setProcessChannelMode(QProcess::MergedChannels);
    lumeo.start(probe, QStringList());
    ASSERT_TRUE(lumeo.waitForStarted(10000));
    QString out;
    auto said = [&](const QString &line) {
        out += QString::fromLocal8Bit(lumeo.readAll());
        return out.contains(line);
    };
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !windowId(kTitle).isEmpty(); }, kStartBoundMs)) << inst.log().right(3000).toStdString();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("MainWindow::slot_syncDeviceDataCompleted")); }, kStartBoundMs))
        << inst.log().right(3000).toStdString();
    EXPECT_TRUE(inst.log().contains(QStringLiteral("StageDeskWidget::splittingModeChanged")));

    // What the operator sees: the PVW canvas (its green frame) in the centre, the
    // property panel's place at the right, the tool bar above.
    // The window fills the screen: the canvas frame starts where the tree ends.
    const auto centreOf = [](const QImage &s) { return QRect(260, 150, s.width() - 260 - 320, s.height() - 200); };
    const Screen screen = screenShowing(QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/lumeo-centre-screenshot.png"),
                                        "the PVW canvas's frame in the centre", [&](const QImage &s) {
                                            const int frame = pixelsOf(s, centreOf(s), QColor(40, 150, 21));
                                            return frame > 200 ? colourful(s, centreOf(s), 4, "the centre")
                                                               : QStringLiteral("%1 pixels of the frame").arg(frame);
                                        });
    ASSERT_EQ(screen.failure, "");
    const QImage &shot = screen.shot;
    const QRect centre = centreOf(shot);
    EXPECT_GT(pixelsOf(shot, centre, QColor(40, 150, 21)), 200) << "no PVW canvas frame in the centre";
    EXPECT_GT(coloursIn(shot, centre), 4);

    // The tool bar's buttons carry pictures; the tabs and the navigation tree are readable.
    QFile looks(inst.root() + "/do-looks");
    ASSERT_TRUE(looks.open(QIODevice::WriteOnly));
    looks.close();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return said("done looks"); }, 20000)) << out.toStdString();
    expectReadableLooks(screenshot(QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/lumeo-centre-looks.png")), placesSaid(out),
                        {QStringLiteral("toolbar"), QStringLiteral("tab"), QStringLiteral("tab-pressed"), QStringLiteral("treetext")});

    // CUT, then TAKE: the take register holds 02, then 00.
    const QList<QPair<QString, QString>> steps = {{"cut", "mem 0x1300002D 02"}, {"take", "mem 0x1300002D 00"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.first.toStdString());
        emulator.mark();
        QFile trigger(inst.root() + "/do-" + step.first);
        ASSERT_TRUE(trigger.open(QIODevice::WriteOnly));
        trigger.close();
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return said("done " + step.first); }, 20000)) << out.toStdString();
        EXPECT_TRUE(emulator.waitFor(step.second, 20000)) << emulator.output().toStdString();
    }

    // The effect speed (splice mode): 1.2 s, then 0.3 s, which shows and is written as
    // 0.5 s: 50 hundredths in the spacing-time register.
    for (const QString &tenths : {QStringLiteral("12"), QStringLiteral("3")}) {
        emulator.mark();
        QFile trigger(inst.root() + "/do-speed-" + tenths);
        ASSERT_TRUE(trigger.open(QIODevice::WriteOnly));
        trigger.close();
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return said("done speed-" + tenths); }, 20000)) << out.toStdString();
    }
    EXPECT_TRUE(said("done speed-3 0.5")) << out.toStdString();
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        return emulator.waitFor("mem 0x13000002 32", 100) || emulator.waitFor("mem 0x13000003 32", 100);
    }, 20000)) << emulator.output().toStdString();

    // Freeze: the PGM status register holds 04.
    emulator.mark();
    QFile freeze(inst.root() + "/do-freeze");
    ASSERT_TRUE(freeze.open(QIODevice::WriteOnly));
    freeze.close();
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return said("done freeze"); }, 20000)) << out.toStdString();
    EXPECT_TRUE(emulator.waitFor("mem 0x13000004 04", 20000)) << emulator.output().toStdString();

    lumeo.terminate();
    ASSERT_TRUE(lumeo.waitForFinished(kExitBoundMs));
    stopServer();
}

// All four plug-ins with the emulated device listed: the operator opens each tool page
// in turn; each shows its own controls in the strip, while the centre's canvas and the
// navigation tree stay drawn.
TEST_F(LumeoE2E, EachToolPageShowsItsOwnStripBesideTheCentreAndTheTree)
{
    Installation inst(true);
    for (const char *plugin : {"liblumeocore.so", "libnavigation.so", "libstagedesk.so", "libtooldesk.so"})
        ASSERT_TRUE(QFile::exists(inst.root() + "/Lumeo.app/Contents/PlugIns/Lumeo/" + plugin)) << plugin;
    Emulator emulator(inst); // the demo's YH3: its OSD, logo and background lists are supported
    ASSERT_TRUE(emulator.ready());
    const QString probe = inst.appDir() + "/lumeo-centre-probe";
    ASSERT_TRUE(QFile::copy(QStringLiteral(CENTRE_PROBE_PROGRAM), probe));
    QProcessEnvironment env = inst.environment();
    env.insert("LUMEO_PROBE_DIR", inst.root());
    QProcess lumeo;
    lumeo.setProcessEnvironment(env);
    lumeo.setProcessChannelMode(QProcess::MergedChannels);
    lumeo.start(probe, {QStringLiteral("1")});
    ASSERT_TRUE(lumeo.waitForStarted(10000));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !windowId(kTitle).isEmpty(); }, kStartBoundMs)) << inst.log().right(3000).toStdString();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("device list: 1 devices, 1 online")); }, kStartBoundMs))
        << inst.log().right(3000).toStdString();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("MainWindow::slot_syncDeviceDataCompleted")); }, kStartBoundMs))
        << inst.log().right(3000).toStdString();
    EXPECT_TRUE(inst.log().contains(QStringLiteral("TooldeskPlugin::initialize")));
    EXPECT_TRUE(inst.log().contains(QStringLiteral("StageDeskWidget::splittingModeChanged")));

    // The OSD page's buttons follow the device's capabilities; the emulated models declare
    // no OSD, logo or background lists, so that page stays empty under its tabs.
    // The program starts on the setting page: it goes first, so that each later page's shot
    // can be told from the page before it (a shot taken before the click painted would
    // otherwise pass for the first page).
    struct Page { const char *tab; const char *name; bool controls; };
    const QList<Page> pages = {{"tab_1", "setting", true}, {"tab_0", "system", true}, {"tab_2", "osd", false}};
    QList<QImage> strips;
    for (const Page &page : pages) {
        SCOPED_TRACE(page.name);
        QFile trigger(inst.root() + "/do-tab-" + page.tab);
        ASSERT_TRUE(trigger.open(QIODevice::WriteOnly));
        trigger.close();
        QString out;
        const QString done = QStringLiteral("done tab-") + page.tab + QStringLiteral(" checked");
        ASSERT_TRUE(LumeoTest::waitUntil([&] {
            out += QString::fromLocal8Bit(lumeo.readAll());
            return out.contains(done);
        }, 20000)) << out.toStdString();
        const QMultiMap<QString, QRect> places = placesSaid(out);
        ASSERT_TRUE(places.contains("strip") && places.contains("page") && places.contains("tree")) << out.toStdString();
        // The page painted: unlike the pages before it, its controls (if it has any) shown,
        // the strip, the centre's canvas and the tree as they stay.
        const auto centreOf = [](const QImage &s) { return QRect(280, 150, s.width() - 280 - 320, s.height() - 200); };
        const Screen screen = screenShowing(
            QStringLiteral(TEST_WORK_DIR) + "/lumeo-e2e-toolpage-" + page.name + ".png", "the page painted",
            [&](const QImage &s) {
                const QRect area = places.value("page").intersected(s.rect());
                const int frame = pixelsOf(s, centreOf(s), QColor(40, 150, 21));
                return (area.isEmpty() ? QStringLiteral("no page area; ") : QString())
                       + (strips.contains(s.copy(area)) ? QStringLiteral("the page before; ") : QString())
                       + (page.controls ? colourful(s, area, 8, "the page") : QString())
                       + colourful(s, places.value("strip").intersected(s.rect()), 8, "the strip")
                       + (frame > 200 ? QString() : QStringLiteral("%1 pixels of the PVW frame; ").arg(frame))
                       + colourful(s, centreOf(s), 4, "the centre")
                       + colourful(s, places.value("tree").intersected(s.rect()), 4, "the tree");
            });
        EXPECT_EQ(screen.failure, "");
        const QImage &shot = screen.shot;
        const QRect pageArea = places.value("page").intersected(shot.rect());
        ASSERT_FALSE(pageArea.isEmpty());
        EXPECT_GT(coloursIn(shot, places.value("strip").intersected(shot.rect())), 8) << "the strip shows one flat colour";
        if (page.controls) {
            EXPECT_GT(coloursIn(shot, pageArea), 8) << "the page shows none of its controls";
        }
        strips.append(shot.copy(pageArea));
        // The centre keeps its PVW canvas, the navigation its tree.
        const QRect centre(280, 150, shot.width() - 280 - 320, shot.height() - 200);
        EXPECT_GT(pixelsOf(shot, centre, QColor(40, 150, 21)), 200) << "no PVW canvas frame in the centre";
        EXPECT_GT(coloursIn(shot, centre), 4);
        EXPECT_GT(coloursIn(shot, places.value("tree").intersected(shot.rect())), 4) << "the navigation tree is flat";
    }
    ASSERT_EQ(strips.size(), 3);
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            EXPECT_NE(strips.at(a), strips.at(b)) << pages.at(a).name << " and " << pages.at(b).name << " look the same";
    lumeo.terminate();
    ASSERT_TRUE(lumeo.waitForFinished(kExitBoundMs));
    stopServer();
}

// Another program tree's server of this user and another user's server run on the
// machine, and a lock left by a killed server lies in our folder: Lumeo leaves the two
// alone, starts its own server beside them and shows the emulated device. SIGTERM then
// closes it as the close button does, without the question.
TEST_F(LumeoE2E, OtherServersAreLeftAloneAStaleLockBlocksNothingAndSigtermClosesInOrder)
{
    Installation inst(true);
    Installation otherTree(true, 15300);
    Installation otherUser(true, 15400);
    Emulator emulator(inst);
    ASSERT_TRUE(emulator.ready());
    QProcess foreign;
    QProcess foreignUser;
    otherTree.startServer(foreign, QString(), &inst);
    otherUser.startServer(foreignUser, QStringLiteral("65534:65534"));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return LumeoProcess::listensOnTcpPort(foreign.processId(), 15300); }, 30000))
        << readFile(otherTree.root() + "/server.out").toStdString();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return LumeoProcess::listensOnTcpPort(foreignUser.processId(), 15400); }, 30000))
        << readFile(otherUser.root() + "/server.out").toStdString();
    // Written when the machine had another name: a lock of that form was never taken
    // for stale, so the server refused to start.
    {
        QFile lock(inst.serverLockFile(::getuid()));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("4242\nZelServerMaster\nanother-host\n");
    }

    QProcess lumeo;
    inst.start(lumeo);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("device list: 1 devices, 1 online")); }, kStartBoundMs))
        << inst.log().right(3000).toStdString();
    const QVector<qint64> own = LumeoProcess::findOwnProcessesOf(inst.serverExecutable());
    ASSERT_EQ(own.size(), 1);
    EXPECT_TRUE(LumeoProcess::listensOnTcpPort(own.first(), 15200));
    EXPECT_TRUE(LumeoProcess::isAlive(foreign.processId()));
    EXPECT_TRUE(LumeoProcess::isAlive(foreignUser.processId()));
    EXPECT_TRUE(inst.log().contains(QStringLiteral("a server of another user or program tree runs, not used")));
    // All devices are asked for once at start: the reconnect once the plug-ins are loaded
    // joins the ask of the server's start, whose answer brings them the list.
    EXPECT_EQ(inst.log().count(QStringLiteral("[ZelServerMessageProxy] ConnectController, ProxyLabelNo:")), 1);

    lumeo.terminate();
    ASSERT_TRUE(lumeo.waitForFinished(kExitBoundMs));
    EXPECT_EQ(lumeo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lumeo.exitCode(), 0);
    const QString log = inst.log();
    EXPECT_TRUE(log.contains(QStringLiteral("Lumeo: closing on SIGTERM"))) << log.right(2000).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("MainWindow: closing without the question")));
    EXPECT_TRUE(log.contains(QStringLiteral("Lumeo: closed, exit code 0")));
    EXPECT_TRUE(inst.userSettings().contains(QStringLiteral("OverrideLanguage=")));

    for (QProcess *p : {&foreign, &foreignUser}) {
        p->terminate();
        if (!p->waitForFinished(10000))
            p->kill();
    }
    stopServer();
}

// Everything a server started with that installation's folders wrote to its log.
QString serverLogOf(const Installation &inst)
{
    QString text;
    QDirIterator it(inst.root() + QStringLiteral("/data/Orinfield/ZelServerMaster/log"), {QStringLiteral("*.log*")}, QDir::Files);
    while (it.hasNext())
        text += readFile(it.next());
    return text;
}

namespace {

// Lumeo driven one operator step at a time (see sessionprobe.cpp): each step is written
// into the probe's "do" file and answered by a line "done <step> ...".
class SessionProbe
{
public:
    explicit SessionProbe(const Installation &inst) : m_inst(inst)
    {
        m_syncsBefore = inst.log().count(QStringLiteral("MainWindow::slot_syncDeviceDataCompleted"));
        const QString probe = inst.appDir() + "/lumeo-session-probe";
        if (!QFileInfo::exists(probe)) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(SESSION_PROBE_PROGRAM), probe));
        }
        QProcessEnvironment env = inst.environment();
        env.insert("LUMEO_PROBE_DIR", inst.root());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(probe, QStringList());
    }
    ~SessionProbe()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    QProcess &process() { return m_process; }
    // Until the window shows the device after this start's first sync (the log is kept
    // across starts).
    bool synced()
    {
        return m_process.waitForStarted(10000) && LumeoTest::waitUntil([&] {
            return m_inst.log().count(QStringLiteral("MainWindow::slot_syncDeviceDataCompleted")) > m_syncsBefore;
        }, kStartBoundMs);
    }
    // The step's answer line ("done <step> ..."), or empty when none came in time.
    QString step(const QString &step, int ms = kStepBoundMs)
    {
        const QString path = m_inst.root() + QStringLiteral("/do");
        if (!LumeoTest::waitUntil([&] { return !QFile::exists(path); }, ms))
            return {};
        // Put in place whole: the probe polls for the file and must never read it between
        // its creation and its write (an empty step, answered as unknown, and this one lost).
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(step.toUtf8());
        if (!file.commit())
            return {};
        const QString done = QStringLiteral("done ") + step.section(QLatin1Char(' '), 0, 0);
        QString line;
        LumeoTest::waitUntil([&] {
            m_output += QString::fromLocal8Bit(m_process.readAll());
            const int at = m_output.indexOf(done, m_read);
            if (at < 0)
                return false;
            const int end = m_output.indexOf(QLatin1Char('\n'), at);
            if (end < 0)
                return false;
            line = m_output.mid(at, end - at);
            m_read = end;
            return true;
        }, ms);
        return line;
    }
    QString output()
    {
        m_output += QString::fromLocal8Bit(m_process.readAll());
        return m_output;
    }
    // For a failed wait: whether the probe still runs, what it printed, where its threads
    // wait and the end of the log.
    QString report()
    {
        return QStringLiteral("the probe is %1 (exit code %2), printed:\n%3\nwaiting in:\n%4%5")
            .arg(m_process.state() == QProcess::NotRunning ? QStringLiteral("ended") : QStringLiteral("running"))
            .arg(m_process.exitCode())
            .arg(output().right(3000), waits(), m_inst.log().right(1500));
    }
    // Where each thread of a running probe waits: its name, the kernel's wait channel and
    // the system call it is in (its number first), so a start that blocks shows where.
    QString waits() const
    {
        const QString task = QStringLiteral("/proc/%1/task").arg(m_process.processId());
        QString out;
        for (const QString &tid : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            auto read = [&](const char *name) {
                QFile f(task + QLatin1Char('/') + tid + QLatin1Char('/') + QLatin1String(name));
                return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).simplified() : QString();
            };
            out += QStringLiteral("%1 %2: %3, syscall %4\n")
                       .arg(tid, read("comm"), read("wchan"), read("syscall").section(QLatin1Char(' '), 0, 0));
        }
        return out;
    }

private:
    const Installation &m_inst;
    QProcess m_process;
    QString m_output;
    int m_read = 0;
    int m_syncsBefore = 0;
};

QStringList dumpFiles(const Installation &inst)
{
    return QDir(inst.root() + QStringLiteral("/data/Orinfield/Lumeo/dump")).entryList(QDir::Files);
}

// One step of the probe, its answer printed; a step unanswered or answered "no" fails.
QString loggedStep(SessionProbe &probe, const QString &step, int ms)
{
    const QString answer = probe.step(step, ms);
    EXPECT_FALSE(answer.isEmpty()) << step.toStdString() << ": no answer\n"
                                   << probe.output().simplified().right(600).toStdString();
    EXPECT_FALSE(answer.contains(QStringLiteral(" no")) || answer.contains(QStringLiteral("unknown")))
        << answer.toStdString();
    std::printf("  %-40s %s\n", step.toUtf8().constData(), answer.toUtf8().constData());
    std::fflush(stdout);
    return answer;
}

struct CloseCase
{
    const char *name;
    QStringList steps; // the last one closes the program
    const char *closingLine; // the stop's own line in the log, besides the end's
};

void PrintTo(const CloseCase &row, std::ostream *out)
{
    *out << row.name;
}

class LumeoClose : public LumeoE2E, public ::testing::WithParamInterface<CloseCase>
{
};

} // namespace

namespace {

const QString kServerStoppedLine = QStringLiteral("status: The device-access server has stopped; it is being started again.");
const QString kServerBackLine = QStringLiteral("status: The device-access server runs again.");

// The rows of the probe's "tree" answer, as "name:on" or "name:off".
QStringList treeRows(const QString &tree)
{
    return tree.startsWith(QStringLiteral("done tree ")) ? tree.mid(QStringLiteral("done tree ").size()).split(QStringLiteral("; "))
                                                         : QStringList();
}

// Whether the probe's "tree" answer shows one row, online: the device of the emulator.
bool deviceOnlineAlone(const QString &tree)
{
    const QStringList rows = tree.mid(QStringLiteral("done tree ").size()).split(QStringLiteral("; "));
    return tree.startsWith(QStringLiteral("done tree ")) && rows.size() == 1 && rows.first().endsWith(QStringLiteral(":on"));
}

// Whether the program's latest device list, made after the server's stop was told, is `online`.
bool backOnline(const QString &log, const QString &online)
{
    const int latest = log.lastIndexOf(QStringLiteral("device list: "));
    return log.contains(kServerStoppedLine) && latest > log.lastIndexOf(kServerStoppedLine)
           && log.mid(latest, online.size()) == online;
}

} // namespace

// Another copy of the server, under a name of its own, already holds the port when the
// program starts: the program's own server, started beside it, cannot bind, and the program
// logs in to the copy, which has no device. When the copy ends, the program takes it as
// it takes the loss of its own server: the status bar says so, it logs in to its own
// server (which binds now) and says that it runs again, and the device's row is online.
TEST_F(LumeoE2E, TheLossOfAServerTheProgramDidNotStartIsToldAndItsOwnTakesOver)
{
    Installation inst(true);
    Installation otherTree(true, 15200);
    Emulator emulator(inst);
    ASSERT_TRUE(emulator.ready());
    const QString copyPath = QFileInfo(otherTree.serverExecutable()).absolutePath() + QStringLiteral("/ZelCopy");
    ASSERT_TRUE(QFile::copy(otherTree.serverExecutable(), copyPath));
    QProcess copy;
    copy.setProcessEnvironment(otherTree.environment());
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.setStandardOutputFile(otherTree.root() + QStringLiteral("/server.out"));
    copy.setWorkingDirectory(QFileInfo(copyPath).absolutePath());
    copy.start(copyPath, QStringList());
    ASSERT_TRUE(copy.waitForStarted(10000));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return LumeoProcess::listensOnTcpPort(copy.processId(), 15200); }, 30000))
        << readFile(otherTree.root() + "/server.out").toStdString();

    SessionProbe lumeo(inst);
    // The copy has no device: the tree holds the offline devices of the start.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QRegularExpression(QStringLiteral("device list: \\d+ devices, 0 online"))); }, kStartBoundMs))
        << inst.log().right(3000).toStdString();
    QVector<qint64> own;
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return (own = LumeoProcess::findOwnProcessesOf(inst.serverExecutable())).size() == 1; }, 30000));
    EXPECT_FALSE(LumeoProcess::listensOnTcpPort(own.first(), 15200)) << "the copy holds the port";
    EXPECT_FALSE(deviceOnlineAlone(lumeo.step(QStringLiteral("tree"))));

    copy.terminate();
    ASSERT_TRUE(copy.waitForFinished(10000));
    // The relay's and the device manager's lines of the whole run: what connected, logged
    // in or dropped the connection before the copy ended.
    auto relayLines = [&] {
        const QStringList lines = inst.log().split(QLatin1Char('\n'));
        return lines.filter(QRegularExpression(QStringLiteral("ZelServerMessageProxy|ServerConnectionManager|DeviceBook:|status")))
            .join(QLatin1Char('\n'));
    };
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(kServerStoppedLine); }, 30000))
        << "the loss is told: " << relayLines().toStdString();
    const QString online = QStringLiteral("device list: 1 devices, 1 online");
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return backOnline(inst.log(), online); }, 60000)) << inst.log().right(3000).toStdString();
    EXPECT_TRUE(LumeoProcess::listensOnTcpPort(own.first(), 15200)) << "the program's own server took the port";
    EXPECT_EQ(LumeoProcess::findOwnProcessesOf(inst.serverExecutable()), own) << "the same server, not another one";
    const QString status = lumeo.step(QStringLiteral("status"));
    EXPECT_FALSE(status.contains(QStringLiteral("has stopped"))) << status.toStdString();
    EXPECT_GT(inst.log().indexOf(kServerBackLine), inst.log().indexOf(kServerStoppedLine)) << inst.log().right(3000).toStdString();
    QString shown;
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return deviceOnlineAlone(shown = lumeo.step(QStringLiteral("tree"))); }, 30000))
        << "the device's row is online: " << shown.toStdString();

    ASSERT_EQ(::kill(pid_t(lumeo.process().processId()), SIGTERM), 0);
    ASSERT_TRUE(lumeo.process().waitForFinished(kExitBoundMs));
    stopServer();
}

// A model the English interface does not show (Country "0": Chinese only) is the only
// device: the status text says where it is shown, also past its ten seconds.
TEST_F(LumeoE2E, ADeviceShownOnlyInChineseIsToldInTheEnglishStatusTextWhileItHolds)
{
    Installation inst(true);
    Emulator emulator(inst, false, QStringLiteral("W3570_V2.4_0x6212"));
    ASSERT_TRUE(emulator.ready());
    SessionProbe lumeo(inst);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("devices listed for other languages only")); },
                                     kStartBoundMs))
        << inst.log().right(3000).toStdString();
    EXPECT_TRUE(inst.userSettings().contains(QStringLiteral("OverrideLanguage=en"))) << inst.userSettings().toStdString();
    const QString hint = QStringLiteral("A connected device is shown only in the Chinese interface (System > Language).");
    QString status;
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return (status = lumeo.step(QStringLiteral("status"))).contains(hint); }, 15000))
        << status.toStdString();
    // Past the status text's ten seconds the hint still stands.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return (status = lumeo.step(QStringLiteral("status"))).contains(hint); }, 11000))
        << "the hint went: " << status.toStdString();
    // Beside it, the link the device is connected through.
    status = lumeo.step(QStringLiteral("status"));
    EXPECT_TRUE(status.endsWith(QLatin1Char('|') + hint)) << status.toStdString();
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR "/ADeviceShownOnlyInChinese");
    QDir().mkpath(shots);
    EXPECT_FALSE(screenshot(shots + QStringLiteral("/english-after-10s.png")).isNull());
    ASSERT_EQ(::kill(pid_t(lumeo.process().processId()), SIGTERM), 0);
    ASSERT_TRUE(lumeo.process().waitForFinished(kExitBoundMs));
    stopServer();
}

// The same device, and the operator switches to Chinese (typed into the terminal Lumeo was
// started from): the hint goes, and the device is listed, drawn in the tree and online,
// without a restart.
TEST_F(LumeoE2E, ADeviceShownOnlyInChineseComesAndItsHintGoesOnTheSwitchToChinese)
{
    Installation inst(true);
    Emulator emulator(inst, false, QStringLiteral("Kovra_V2.0_0x7504"));
    ASSERT_TRUE(emulator.ready());
    SessionProbe lumeo(inst);
    const QString hint = QStringLiteral("A connected device is shown only in the Chinese interface (System > Language).");
    const QString hintInChinese = QStringLiteral("已连接的设备只在中文界面中显示");
    QString status;
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return (status = lumeo.step(QStringLiteral("status"))).contains(hint); }, kStartBoundMs))
        << status.toStdString() << inst.log().right(3000).toStdString();
    const int switched = inst.log().size();
    lumeo.process().write(QByteArray("0\n"));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.userSettings().contains(QStringLiteral("OverrideLanguage=zh_CN")); }, kStepBoundMs))
        << inst.userSettings().toStdString();
    // Listed once the list of the new language is in.
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        return inst.log().mid(switched).contains(QStringLiteral("device list: 1 devices, 1 online"));
    }, kStartBoundMs)) << inst.log().mid(switched).right(3000).toStdString();
    QString tree;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        tree = lumeo.step(QStringLiteral("tree"));
        return tree.count(QStringLiteral(":on")) == 1;
    }, 30000)) << "the tree shows the device online: " << tree.toStdString();
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        status = lumeo.step(QStringLiteral("status"));
        return !status.contains(hint) && !status.contains(hintInChinese);
    }, 30000)) << "the hint stays: " << status.toStdString();
    // Past the status text's ten seconds it stays gone.
    EXPECT_TRUE(LumeoTest::holdsFor([&] {
        status = lumeo.step(QStringLiteral("status"));
        return !status.contains(hint) && !status.contains(hintInChinese);
    }, 11000)) << "the hint came back: " << status.toStdString();
    ASSERT_EQ(::kill(pid_t(lumeo.process().processId()), SIGTERM), 0);
    ASSERT_TRUE(lumeo.process().waitForFinished(kExitBoundMs));
    stopServer();
}

// Another program tree's server already talks to the device on the same serial port: the
// server Lumeo starts is refused the port (the first holds it exclusively), says so in its
// log, and the operator reads why the refresh failed in the status text for as long as
// the port is held; once the other server lets it go, the device comes.
TEST_F(LumeoE2E, ASerialPortAnotherServerHoldsIsRefusedAndToldInTheStatusText)
{
    Installation inst(true);
    Installation otherTree(true, 15300);
    Emulator emulator(inst);
    ASSERT_TRUE(emulator.ready());
    const QString link = QStringLiteral("/serial/tty.SLABe2e0");
    const QString pty = QFileInfo(inst.root() + link).canonicalFilePath();
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(QFile::link(pty, otherTree.root() + link));
    QProcess foreign;
    otherTree.startServer(foreign);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return serverLogOf(otherTree).contains(QStringLiteral("received response data form device")); }, 60000))
        << readFile(otherTree.root() + "/server.out").toStdString() << serverLogOf(otherTree).right(3000).toStdString();

    SessionProbe lumeo(inst);
    const QString told = QStringLiteral("status: Refresh Data fail! A serial port is held by another program");
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(told); }, kStartBoundMs))
        << inst.log().right(3000).toStdString() << serverLogOf(inst).right(3000).toStdString();
    EXPECT_TRUE(serverLogOf(inst).contains(QStringLiteral("is held by another program (lock:")))
        << serverLogOf(inst).right(3000).toStdString();
    EXPECT_FALSE(inst.log().contains(QStringLiteral("device list: 1 devices, 1 online")));
    // The first server keeps the device.
    EXPECT_FALSE(serverLogOf(otherTree).contains(QStringLiteral("is held by another program")));
    // Past the status text's ten seconds the reason still stands, and no offline device
    // of the start is listed as if it were the device behind the port.
    const QString reason = QStringLiteral("Device is offline!|Refresh Data fail! A serial port is held by another program "
                                          "(another device-access server?); its devices cannot be reached.");
    EXPECT_EQ(lumeo.step(QStringLiteral("status")), QStringLiteral("done status ") + reason);
    QString shown;
    EXPECT_TRUE(LumeoTest::holdsFor(
        [&] { return (shown = lumeo.step(QStringLiteral("status"))) == QStringLiteral("done status ") + reason; }, 11000))
        << "the reason holds; shown: " << shown.toStdString();
    const QString log = inst.log();
    const int lastList = log.lastIndexOf(QStringLiteral("device list: "));
    EXPECT_EQ(log.mid(lastList, log.indexOf(QLatin1Char('\n'), lastList) - lastList), QStringLiteral("device list: 0 devices, 0 online"));
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR "/ASerialPortAnotherServerHolds");
    QDir().mkpath(shots);
    const Screen screen = screenShowing(shots + QStringLiteral("/port-held-after-10s.png"),
                                        "the window painted with no row in the tree", [](const QImage &s) {
                                            const int row = coloursIn(s, kFirstTreeRow);
                                            return colourful(s, QRect(0, 0, 1200, 780), 8, "the window")
                                                   + (row <= 2 ? QString() : QStringLiteral("a row in the tree (%1 colours)").arg(row));
                                        });
    EXPECT_EQ(screen.failure, "") << "a row is drawn in the tree";

    // The other server lets the port go: the device comes, and the reason goes.
    foreign.terminate();
    ASSERT_TRUE(foreign.waitForFinished(10000));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.log().indexOf(QStringLiteral("device list: 1 devices, 1 online"), lastList) > 0; }, 60000))
        << inst.log().mid(lastList).right(4000).toStdString();
    const QString after = lumeo.step(QStringLiteral("status"));
    EXPECT_FALSE(after.contains(QStringLiteral("held by another program"))) << after.toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("Device is offline!"))) << after.toStdString();

    ASSERT_EQ(::kill(pid_t(lumeo.process().processId()), SIGTERM), 0);
    ASSERT_TRUE(lumeo.process().waitForFinished(kExitBoundMs));
    stopServer();
}


// Whatever the operator has selected, running or open, every way of closing ends the
// program with 0, the closing lines in the log and no crash dump.
TEST_P(LumeoClose, EndsWithZeroAndNoDump)
{
    const CloseCase &row = GetParam();
    Installation inst(true);
    Emulator emulator(inst);
    ASSERT_TRUE(emulator.ready());
    SessionProbe probe(inst);
    ASSERT_TRUE(probe.synced()) << inst.log().right(3000).toStdString();
    for (const QString &step : row.steps) {
        const QString answer = probe.step(step);
        ASSERT_FALSE(answer.isEmpty()) << step.toStdString() << ": no answer; " << probe.report().toStdString();
        EXPECT_FALSE(answer.contains(QStringLiteral(" no")) || answer.contains(QStringLiteral("unknown")))
            << answer.toStdString();
        if (step == QLatin1String("select")) {
            EXPECT_EQ(answer, QStringLiteral("done select 1"));
        }
    }
    ASSERT_TRUE(probe.process().waitForFinished(kExitBoundMs)) << probe.output().toStdString();
    EXPECT_EQ(probe.process().exitStatus(), QProcess::NormalExit) << probe.output().toStdString();
    EXPECT_EQ(probe.process().exitCode(), 0) << probe.output().toStdString() << inst.log().right(3000).toStdString();
    const QString log = inst.log();
    EXPECT_TRUE(log.contains(QLatin1String(row.closingLine))) << log.right(3000).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Lumeo: closed, exit code 0"))) << log.right(3000).toStdString();
    if (row.steps.contains(QStringLiteral("close-yes"))) {
        EXPECT_TRUE(probe.output().contains(QStringLiteral("answered Yes"))) << "the close asked nothing";
    }
    EXPECT_EQ(dumpFiles(inst), QStringList());
    stopServer();
}

INSTANTIATE_TEST_SUITE_P(
    Closes, LumeoClose,
    ::testing::Values(CloseCase{"SigtermWithAWindowSelected", {"select", "signal 15"}, "Lumeo: closing on SIGTERM"},
                      CloseCase{"SigintWithAWindowSelected", {"select", "signal 2"}, "Lumeo: closing on SIGINT"},
                      CloseCase{"SigtermDuringATake", {"select", "take-signal 15"}, "Lumeo: closing on SIGTERM"},
                      CloseCase{"SigintDuringATake", {"take-signal 2"}, "Lumeo: closing on SIGINT"},
                      CloseCase{"SigtermWithADialogOpen", {"select", "dialog Input", "signal 15"}, "Lumeo: closing on SIGTERM"},
                      CloseCase{"SigintWithADialogOpen", {"dialog Output", "signal 2"}, "Lumeo: closing on SIGINT"},
                      CloseCase{"CloseAnsweredYesWithAWindowSelected", {"select", "close-yes"}, "Lumeo: closed, exit code 0"}),
    [](const ::testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

// Its console is a pipe nobody reads (a launcher that stopped reading, a held terminal),
// shared with the server it starts: the start logs more than the pipe holds, yet the
// program syncs, keeps polling the device and closes with 0, waiting for no reader.
TEST_F(LumeoE2E, RunsAndClosesWhileNobodyReadsItsConsole)
{
    Installation inst(true);
    Emulator emulator(inst);
    ASSERT_TRUE(emulator.ready());
    const QByteArray fifo = QFile::encodeName(inst.root() + QStringLiteral("/console"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const int unread = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); // held open, never read
    ASSERT_GE(unread, 0);
    QProcess lumeo;
    lumeo.setProcessEnvironment(inst.environment());
    lumeo.setProcessChannelMode(QProcess::MergedChannels);
    lumeo.setStandardOutputFile(QFile::decodeName(fifo));
    lumeo.start(inst.lumeo(), QStringList());
    ASSERT_TRUE(lumeo.waitForStarted(10000));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(QStringLiteral("MainWindow::slot_syncDeviceDataCompleted")); },
                                     kStartBoundMs))
        << inst.log().right(3000).toStdString();
    // The console fills until it takes no more: a writer of the test's own then finds no
    // room in it either (how many bytes that is depends on how the lines fell into its
    // pages). The device is still polled after that.
    const int probe = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    const auto full = [&] {
        pollfd room{probe, POLLOUT, 0};
        return ::poll(&room, 1, 0) == 0;
    };
    int held = 0;
    EXPECT_TRUE(LumeoTest::waitUntil(full, kStartBoundMs))
        << "the console never filled; it holds " << (::ioctl(unread, FIONREAD, &held) == 0 ? held : -1) << " bytes";
    ::close(probe);
    const int polls = inst.log().count(QStringLiteral("SendRequestReadData"));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.log().count(QStringLiteral("SendRequestReadData")) > polls + 1; },
                                     LumeoTest::scaledMs(30000)))
        << inst.log().right(3000).toStdString();
    ASSERT_EQ(::kill(pid_t(lumeo.processId()), SIGTERM), 0);
    const bool ended = lumeo.waitForFinished(kExitBoundMs);
    ::close(unread);
    ASSERT_TRUE(ended) << "still running " << kExitBoundMs << " ms after SIGTERM; " << inst.log().right(3000).toStdString();
    EXPECT_EQ(lumeo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lumeo.exitCode(), 0);
    EXPECT_TRUE(inst.log().contains(QStringLiteral("Lumeo: closed, exit code 0"))) << inst.log().right(3000).toStdString();
    stopServer();
}

namespace {

// What answers slowly while the program closes: its server (stopped by SIGSTOP), or the
// device, gone silent while the server's heartbeat checks it.
struct SlowPeerCase
{
    const char *name;
    bool serverStopped;
};

void PrintTo(const SlowPeerCase &row, std::ostream *out)
{
    *out << row.name;
}

class LumeoCloseBesideASlowPeer : public LumeoE2E, public ::testing::WithParamInterface<SlowPeerCase>
{
};

} // namespace

// The close waits for nothing the server or the device link has to answer: with either
// one silent it ends as promptly as ever, with 0.
TEST_P(LumeoCloseBesideASlowPeer, EndsWithZeroWithoutWaitingForIt)
{
    const SlowPeerCase &row = GetParam();
    Installation inst(true);
    Emulator emulator(inst);
    ASSERT_TRUE(emulator.ready());
    SessionProbe probe(inst);
    ASSERT_TRUE(probe.synced()) << inst.log().right(3000).toStdString();
    const QVector<qint64> servers = LumeoProcess::findOwnProcessesOf(inst.serverExecutable());
    ASSERT_EQ(servers.size(), 1);
    const QVector<qint64> emulators = LumeoProcess::findProcessesByName(QFileInfo(QStringLiteral(DEVEMU_PROGRAM)).fileName());
    ASSERT_EQ(emulators.size(), 1);
    const qint64 stopped = row.serverStopped ? servers.first() : emulators.first();
    // The server Lumeo started writes its console where Lumeo's goes.
    const QString check = QStringLiteral("recvData timeout, check One Port Availability");
    const int checksBefore = probe.output().count(check);
    ASSERT_EQ(::kill(pid_t(stopped), SIGSTOP), 0);
    if (!row.serverStopped) {
        // The server's heartbeat finds the device silent and checks it.
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return probe.output().count(check) > checksBefore; }, 90000))
            << probe.output().right(3000).toStdString();
    }
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(::kill(pid_t(probe.process().processId()), SIGTERM), 0);
    const bool ended = probe.process().waitForFinished(kExitBoundMs);
    ::kill(pid_t(stopped), SIGCONT);
    ASSERT_TRUE(ended) << "still closing after " << clock.elapsed() << " ms; " << inst.log().right(3000).toStdString();
    EXPECT_EQ(probe.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.process().exitCode(), 0) << inst.log().right(3000).toStdString();
    const QString log = inst.log();
    const int closing = log.lastIndexOf(QStringLiteral("Lumeo: closing on SIGTERM"));
    ASSERT_GE(closing, 0) << log.right(3000).toStdString();
    EXPECT_GT(log.indexOf(QStringLiteral("Lumeo: closed, exit code 0"), closing), closing) << log.mid(closing).toStdString();
    std::printf("%s: closed %lld ms after SIGTERM\n", row.name, static_cast<long long>(clock.elapsed()));
    stopServer();
}

INSTANTIATE_TEST_SUITE_P(Closes, LumeoCloseBesideASlowPeer,
                         ::testing::Values(SlowPeerCase{"ServerStopped", true}, SlowPeerCase{"DeviceSilent", false}),
                         [](const ::testing::TestParamInfo<SlowPeerCase> &info) { return std::string(info.param.name); });

namespace {

// The PVW window table of the device: a 16-byte head, then one 48-byte record a window.
constexpr quint32 kWindowTable = 0x13020000;
constexpr int kWindowRecords = 8;
constexpr quint32 kTakeRegister = 0x1300002D;
constexpr quint32 kWorkModeRegister = 0x1300002C;
// The PGM status: 04 frozen.
constexpr quint32 kPgmStatusRegister = 0x13000004;
// The take effect and its time in hundredths of a second (low byte first).
constexpr quint32 kTakeEffectRegister = 0x1300002F;
constexpr quint32 kEffectTimeRegister = 0x13000030;
// The input name records: a 5-byte head, then the name (18 bytes, zero-ended).
constexpr quint32 kNameTable = 0x13300000;

qint32 field(const QByteArray &bytes, int at)
{
    quint32 v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | quint8(bytes.at(at + k));
    return qint32(v);
}

// The windows the device holds, switched on, as "x,y,w,h", sorted.
QStringList heldWindows(const QByteArray &table)
{
    QStringList out;
    const int count = table.isEmpty() ? 0 : quint8(table.at(0));
    for (int i = 0; i < count && i < kWindowRecords && 16 + 48 * (i + 1) <= table.size(); ++i) {
        const QByteArray r = table.mid(16 + 48 * i, 48);
        if (r.at(0) != 1)
            continue;
        out << QStringLiteral("%1,%2,%3,%4").arg(field(r, 5)).arg(field(r, 9)).arg(field(r, 13)).arg(field(r, 17));
    }
    out.sort();
    return out;
}

// The windows a canvas shows, from the probe's "canvas <name> <n> x,y,w,h[*] ..." line, sorted.
QStringList shownWindows(const QString &line)
{
    QStringList out = line.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(3);
    for (QString &w : out)
        w.remove(QLatin1Char('*'));
    out.sort();
    return out;
}

// The emulated demo device with its commands: what it holds is read back by "peek" and
// "scene". It keeps its memory and stores in the installation's state file, so a new
// one started after it holds what it held, as a device switched off and on again does.
class PeekedEmulator
{
public:
    // A second one (`index` 1) is another device on a link of its own, of the same model
    // unless `model` names another; `extra` are more of the emulator's options.
    explicit PeekedEmulator(const Installation &inst, int index = 0, const QString &model = kDemoModel,
                            const QStringList &extra = {})
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{"--model", model, "--devices-dir", inst.appDir() + "/Devices", "--pty-dir", inst.root() + "/serial",
                         "--pty-link", QStringLiteral("tty.SLABe2e%1").arg(index), "--no-tcp", "--no-discovery", "--commands",
                         "--state", inst.root() + (index == 0 ? QStringLiteral("/device.state")
                                                              : QStringLiteral("/device%1.state").arg(index))};
        if (index > 0)
            args << "--sn" << QStringLiteral("00000000000000%1").arg(index + 10, 2, 10, QLatin1Char('0')) << "--mac"
                 << QStringLiteral("0000000000%1").arg(index + 10, 2, 10, QLatin1Char('0'));
        args << extra;
        m_process.start(QStringLiteral(DEVEMU_PROGRAM), args);
        m_ready = LumeoTest::waitUntil([this] {
            m_output += QString::fromLocal8Bit(m_process.readAll());
            return m_output.split(QLatin1Char('\n')).contains(QStringLiteral("ready"));
        }, 20000);
    }
    ~PeekedEmulator() { stop(); }
    // Switched off: it writes what it holds into the state file as it stops.
    bool stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
            return false;
        }
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    bool ready() const { return m_ready; }
    QByteArray peek(quint32 address, int length)
    {
        return ask(QStringLiteral("peek %1 %2").arg(QString::number(address, 16).toUpper()).arg(length),
                   QStringLiteral("peeked "));
    }
    int byteAt(quint32 address) { const QByteArray b = peek(address, 1); return b.isEmpty() ? -1 : quint8(b.at(0)); }
    // Where the device's first screen starts, in its screen structure.
    int screensStartX()
    {
        const QByteArray b = peek(0x13030000, 16 + 12);
        return b.size() < 20 ? -1 : field(b, 16);
    }
    // The PVW window table.
    QStringList windows() { return heldWindows(peek(kWindowTable, 16 + 48 * kWindowRecords)); }
    // The current scenes the device shows (and a program reads back at its start).
    QStringList pvwScene() { return heldWindows(ask(QStringLiteral("scene 1 2"), QStringLiteral("scene 1 2 "))); }
    QStringList pgmScene() { return heldWindows(ask(QStringLiteral("scene 1 3"), QStringLiteral("scene 1 3 "))); }
    // The stored presets the device lists (kind 0), by number.
    QList<int> storedPresets()
    {
        const QByteArray list = ask(QStringLiteral("scenes"), QStringLiteral("scenes"));
        QList<int> out;
        for (int k = 0; k < (list.isEmpty() ? 0 : quint8(list.at(0))) && 2 + 2 * k < list.size(); ++k)
            if (list.at(2 + 2 * k) == 0)
                out << quint8(list.at(1 + 2 * k));
        std::sort(out.begin(), out.end());
        return out;
    }
    // The open windows of stored preset n (none when the device holds no preset n).
    QStringList presetWindows(int n)
    {
        return heldWindows(ask(QStringLiteral("scene %1 0").arg(n), QStringLiteral("scene %1 0 ").arg(n)));
    }
    // From now on the device refuses every request naming `address`, until accept().
    bool refuse(quint32 address)
    {
        const QString at = QString::number(address, 16).toUpper();
        return tell(QStringLiteral("refuse ") + at, QStringLiteral("refusing ") + at);
    }
    bool accept() { return tell(QStringLiteral("accept"), QStringLiteral("accepting")); }
    // From now on a file restored through the device's web service makes it hold `bytes` at
    // `address`, in its memory and its current scenes.
    bool restores(quint32 address, const QByteArray &bytes)
    {
        const QString at = QString::number(address, 16).toUpper();
        return tell(QStringLiteral("restores %1 %2").arg(at, QString::fromLatin1(bytes.toHex())), QStringLiteral("restoring ") + at);
    }
    // The screens the device lays its output out on, as "x,y,w,h".
    QStringList screens()
    {
        const QByteArray block = peek(0x13030000, 16 + 12 * 8);
        QStringList out;
        for (int i = 0; !block.isEmpty() && i < qMin(int(quint8(block.at(0))), 8) && 16 + 12 * (i + 1) <= block.size(); ++i) {
            const QByteArray r = block.mid(16 + 12 * i, 12);
            out << QStringLiteral("%1,%2,%3,%4").arg(field(r, 0)).arg(field(r, 4))
                       .arg(quint8(r.at(8)) | quint8(r.at(9)) << 8).arg(quint8(r.at(10)) | quint8(r.at(11)) << 8);
        }
        return out;
    }
    // What the device's front panel does to its registers.
    bool poke(quint32 address, const QByteArray &bytes)
    {
        return tell(QStringLiteral("poke %1 %2").arg(QString::number(address, 16).toUpper(), QString::fromLatin1(bytes.toHex())),
                    QStringLiteral("poked"));
    }
    // The device answers the next request naming `address` `ms` late.
    bool delay(quint32 address, int ms)
    {
        const QString at = QString::number(address, 16).toUpper();
        return tell(QStringLiteral("delay %1 %2").arg(at).arg(ms), QStringLiteral("delaying ") + at);
    }

private:
    // True once the device answered `command` with the line `answer`.
    bool tell(const QString &command, const QString &answer)
    {
        m_output += QString::fromLocal8Bit(m_process.readAll());
        m_output.clear();
        m_process.write((command + QLatin1Char('\n')).toLatin1());
        return LumeoTest::waitUntil([&] {
            m_output += QString::fromLocal8Bit(m_process.readAll());
            return m_output.split(QLatin1Char('\n')).mid(0, m_output.count(QLatin1Char('\n'))).contains(answer);
        }, 10000);
    }
    // The bytes of the answer line that starts with `head`, after its third word.
    QByteArray ask(const QString &command, const QString &head)
    {
        m_output += QString::fromLocal8Bit(m_process.readAll());
        m_output.clear();
        m_process.write((command + QLatin1Char('\n')).toLatin1());
        QByteArray bytes;
        LumeoTest::waitUntil([&] {
            m_output += QString::fromLocal8Bit(m_process.readAll());
            for (const QString &line : m_output.split(QLatin1Char('\n'))) {
                if (line.startsWith(head) && m_output.contains(line + QLatin1Char('\n'))) {
                    bytes = QByteArray::fromHex(line.mid(head.size()).section(QLatin1Char(' '), -1).toLatin1());
                    return true;
                }
            }
            return false;
        }, 10000);
        return bytes;
    }

    QProcess m_process;
    QString m_output;
    bool m_ready = false;
};

// What both canvases show, as the probe's "state" step reads them: the windows of each
// ("x,y,w,h", sorted) and the status of each device drawn on them (2: lost).
struct CanvasesShown
{
    QStringList pvw, pgm, devices;
    std::string text() const
    {
        return ("PVW " + pvw.join(' ') + " | PGM " + pgm.join(' ') + " | devices " + devices.join(' ')).toStdString();
    }
};

CanvasesShown canvasesShown(SessionProbe &probe)
{
    probe.step(QStringLiteral("state"));
    const QString out = probe.output();
    auto last = [&out](const QString &head) { return head + out.section(head, -1).section(QLatin1Char('\n'), 0, 0); };
    CanvasesShown shown;
    shown.pvw = shownWindows(last(QStringLiteral("canvas pvw ")));
    shown.pgm = shownWindows(last(QStringLiteral("canvas pgm ")));
    for (const char *canvas : {"pvw", "pgm"})
        shown.devices += last(QStringLiteral("devices %1 ").arg(QLatin1String(canvas)))
                             .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                             .mid(2);
    return shown;
}

// Whether both canvases draw the device, not lost, with the windows the device holds.
bool drawnAsHeld(const CanvasesShown &shown, PeekedEmulator &device)
{
    return shown.devices.size() >= 2 && !shown.devices.contains(QStringLiteral("2")) && shown.pvw == device.pvwScene()
           && shown.pgm == device.pgmScene();
}

} // namespace

// The server is killed while the program runs: the status bar says so, the server is
// started again, the status bar says it is back and the device's row is online again,
// without the operator opening anything. The canvases then take the way they take when
// the device itself comes back: the "Device changed" bar, whose click draws the device
// again with the windows it holds. SIGINT then closes the program with 0.
TEST_F(LumeoE2E, AKilledServerIsToldStartedAgainAndTheDeviceComesBack)
{
    Installation inst(true);
    PeekedEmulator emulator(inst);
    ASSERT_TRUE(emulator.ready());
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR) + QStringLiteral("/AKilledServer");
    QDir(shots).removeRecursively();
    qputenv("LUMEO_PROBE_SHOTS", shots.toLocal8Bit());
    SessionProbe lumeo(inst);
    qunsetenv("LUMEO_PROBE_SHOTS");
    const QString online = QStringLiteral("device list: 1 devices, 1 online");
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(online); }, kStartBoundMs))
        << inst.log().right(3000).toStdString();
    ASSERT_TRUE(lumeo.synced()) << lumeo.report().toStdString();
    // The canvases draw the device with the windows it holds (the demo device has some).
    CanvasesShown canvases;
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return drawnAsHeld(canvases = canvasesShown(lumeo), emulator); }, 30000))
        << canvases.text() << "; the device holds PVW " << emulator.pvwScene().join(' ').toStdString()
        << " PGM " << emulator.pgmScene().join(' ').toStdString();
    ASSERT_FALSE(canvases.pvw.isEmpty());
    const CanvasesShown drawn = canvases;
    // The device tree shows the emulated device, online, as its one row.
    QString shown;
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return deviceOnlineAlone(shown = lumeo.step(QStringLiteral("tree"))); }, 30000))
        << shown.toStdString();
    // Back to the signal tree, where the PVW canvas shows its windows (the device tree's
    // tab shows the devices' outputs only).
    ASSERT_EQ(lumeo.step(QStringLiteral("click-name m_Btn_Sig")), QStringLiteral("done click-name m_Btn_Sig"));
    const QVector<qint64> before = LumeoProcess::findOwnProcessesOf(inst.serverExecutable());
    ASSERT_EQ(before.size(), 1);

    ASSERT_EQ(::kill(pid_t(before.first()), SIGKILL), 0);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return inst.log().contains(kServerStoppedLine); }, 30000))
        << inst.log().right(3000).toStdString();
    // Back within the server start limit: a new server runs, and the program's latest device
    // list, made after the death was told, has the device online (a list made from the
    // program's own table right after the death may still say online before the new
    // server answers).
    QVector<qint64> after;
    ASSERT_TRUE(LumeoTest::waitUntil([&] {
        after = LumeoProcess::findOwnProcessesOf(inst.serverExecutable());
        return after.size() == 1 && after.first() != before.first() && backOnline(inst.log(), online);
    }, 60000)) << inst.log().right(3000).toStdString();
    std::printf("the device was back %lld ms after the server was killed\n", static_cast<long long>(clock.elapsed()));
    // The status bar says so as soon as the server is back; the stop's message, which
    // stands ten seconds, does not outstay it.
    const QString status = lumeo.step(QStringLiteral("status"));
    EXPECT_FALSE(status.contains(QStringLiteral("has stopped"))) << status.toStdString();
    EXPECT_GT(inst.log().indexOf(kServerBackLine), inst.log().indexOf(kServerStoppedLine)) << inst.log().right(3000).toStdString();
    QString again;
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return (again = lumeo.step(QStringLiteral("tree"))) == shown; }, 30000))
        << "the device's row is online again: " << again.toStdString();
    EXPECT_EQ(lumeo.step(QStringLiteral("click-name m_Btn_Sig")), QStringLiteral("done click-name m_Btn_Sig"));
    // The device was out of reach while no server ran: the canvases wait on "Lose device"
    // under the "Device changed" bar; its click reconnects, and both canvases draw the
    // device, not lost, with the windows it holds.
    lumeo.step(QStringLiteral("shot server-back"));
    EXPECT_EQ(lumeo.step(QStringLiteral("warnbar"), 120000), QStringLiteral("done warnbar"));
    const bool redrawn = LumeoTest::waitUntil([&] { return drawnAsHeld(canvases = canvasesShown(lumeo), emulator); }, 30000);
    lumeo.step(QStringLiteral("shot reconnected"));
    EXPECT_TRUE(redrawn) << canvases.text() << "; the device holds PVW " << emulator.pvwScene().join(' ').toStdString()
                         << " PGM " << emulator.pgmScene().join(' ').toStdString();
    EXPECT_EQ(canvases.pvw, drawn.pvw);
    EXPECT_EQ(canvases.pgm, drawn.pgm);

    ASSERT_EQ(::kill(pid_t(lumeo.process().processId()), SIGINT), 0);
    ASSERT_TRUE(lumeo.process().waitForFinished(kExitBoundMs));
    EXPECT_EQ(lumeo.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lumeo.process().exitCode(), 0);
    EXPECT_TRUE(inst.log().contains(QStringLiteral("Lumeo: closing on SIGINT")));
    stopServer();
}

// One operator's whole session in one run of the program, on the emulated demo device
// through the real server, on the Xvfb display: each step is the operator's, and after
// each the canvases are compared with what the device holds (its PVW and PGM scenes and,
// once written, its window table). The device is switched off and on again in the middle
// and keeps what it was given; a second run of the program starts from what the first left
// on the device.
TEST_F(LumeoE2E, AWholeOperatorSessionKeepsTheWindowAndTheDeviceInStepAndEndsClean)
{
    Installation inst(true);
    // The device's web service (backup, restore) at the port the program asks, on loopback.
    const QStringList webService{QStringLiteral("--web-port"), QStringLiteral("8080")};
    auto emulator = std::make_unique<PeekedEmulator>(inst, 0, kDemoModel, webService);
    ASSERT_TRUE(emulator->ready());
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR) + QStringLiteral("/AWholeOperatorSession");
    QDir(shots).removeRecursively();
    qputenv("LUMEO_PROBE_SHOTS", shots.toLocal8Bit());
    auto probe = std::make_unique<SessionProbe>(inst);
    ASSERT_TRUE(probe->synced()) << inst.log().right(3000).toStdString();
    std::printf("session steps and what each showed:\n");
    auto note = [](const QString &step, const QString &seen) {
        std::printf("  %-30s %s\n", step.toUtf8().constData(), seen.toUtf8().constData());
        std::fflush(stdout);
    };
    // Both canvases as the probe reads them, and the state of the devices drawn on them.
    QString pvw, pgm, devices;
    auto read = [&] {
        probe->step(QStringLiteral("state"));
        const QString out = probe->output();
        auto last = [&out](const QString &head) {
            return out.section(head, -1).section(QLatin1Char('\n'), 0, 0).prepend(head);
        };
        pvw = last(QStringLiteral("canvas pvw "));
        pgm = last(QStringLiteral("canvas pgm "));
        devices = last(QStringLiteral("devices pvw ")).mid(8) + QLatin1Char(' ') + last(QStringLiteral("devices pgm ")).mid(8);
    };
    // The device's side: its current PVW and PGM scenes and its window table.
    QStringList heldPvw, heldPgm, table;
    auto held = [&] {
        heldPvw = emulator->pvwScene();
        heldPgm = emulator->pgmScene();
        table = emulator->windows();
    };
    auto look = [&](const QString &step) {
        read();
        held();
        note(step, pvw.mid(7) + QStringLiteral(" | ") + pgm.mid(7) + QStringLiteral(" | device status ") + devices);
        note(QString(), QStringLiteral("device: PVW scene %1 | PGM scene %2 | window table %3")
                            .arg(heldPvw.join(QLatin1Char(' ')), heldPgm.join(QLatin1Char(' ')), table.join(QLatin1Char(' '))));
    };
    // The canvases agree with the device: PVW with its PVW scene (and with its window table
    // once a program wrote it), PGM with its PGM scene, and no device drawn lost.
    bool tableWritten = false;
    auto agree = [&](const QString &step) {
        SCOPED_TRACE(step.toStdString());
        // A write's reply comes a moment after the canvas shows it.
        const bool same = LumeoTest::waitUntil([&] {
            read();
            held();
            return shownWindows(pvw) == heldPvw && shownWindows(pgm) == heldPgm && (!tableWritten || table == heldPvw)
                   && !devices.contains(QLatin1Char('2'));
        }, kStepBoundMs);
        look(step);
        EXPECT_TRUE(same) << pvw.toStdString() << " / " << pgm.toStdString() << " / devices " << devices.toStdString()
                          << "; the device holds PVW " << heldPvw.join(' ').toStdString() << " PGM "
                          << heldPgm.join(' ').toStdString() << " table " << table.join(' ').toStdString();
        return same;
    };
    auto act = [&](const QString &step, int ms = kStepBoundMs) {
        const QString answer = probe->step(step, ms);
        EXPECT_FALSE(answer.isEmpty()) << step.toStdString() << ": no answer\n"
                                       << probe->output().simplified().right(600).toStdString();
        note(step, answer);
        EXPECT_FALSE(answer.contains(QStringLiteral(" no")) || answer.contains(QStringLiteral("unknown")))
            << answer.toStdString();
        return answer;
    };
    auto shoot = [&](const QString &name) { act(QStringLiteral("shot ") + name); };
    // The status bar's texts once they hold `text`, within `ms`.
    auto toldOnStatusBar = [&](const QString &text, int ms) {
        QString told;
        EXPECT_TRUE(LumeoTest::waitUntil([&] {
            told = probe->step(QStringLiteral("status"), kStepBoundMs);
            return told.contains(text);
        }, ms)) << "\"" << text.toStdString() << "\" not told on the status bar: " << told.toStdString();
        return told;
    };

    // The canvases show the scenes the device holds; its window table is written by the
    // first edit.
    agree(QStringLiteral("start"));
    ASSERT_FALSE(heldPvw.isEmpty()) << "the demo device shows windows of its own";
    shoot(QStringLiteral("01-start"));
    act(QStringLiteral("select-device"));
    agree(QStringLiteral("device selected"));

    // An input onto PVW opens a window the device holds. The demo model weighs a window of
    // its A-class input (DP-1) double against its six, and its own windows weigh three
    // already: the drags take a plain input, so that every one of them fits.
    const QString dragInput = QStringLiteral("drag-input SDI-2");
    const int before = shownWindows(pvw).size();
    act(dragInput);
    tableWritten = true;
    agree(QStringLiteral("input dragged onto PVW"));
    EXPECT_EQ(shownWindows(pvw).size(), before + 1);
    const QStringList dragged = shownWindows(pvw);
    shoot(QStringLiteral("02-dragged"));

    act(QStringLiteral("move 40 30"));
    agree(QStringLiteral("window moved"));
    const QStringList moved = shownWindows(pvw);
    EXPECT_NE(moved, dragged) << "the drag moved nothing";

    act(QStringLiteral("select"));
    act(QStringLiteral("panel-x 100"));
    agree(QStringLiteral("X edited in the panel"));
    EXPECT_NE(shownWindows(pvw), moved) << "the panel's X changed nothing";
    shoot(QStringLiteral("03-panel-x"));

    // The property panel collapsed with its arrow and expanded again is as wide as before,
    // its pages whole, without a scroll bar.
    const QString panelBefore = act(QStringLiteral("panel"));
    EXPECT_TRUE(panelBefore.endsWith(QStringLiteral(" 0"))) << panelBefore.toStdString();
    // Once its layout has settled after the click (on a busy machine a turn or two later).
    auto panelBackAsBefore = [&](const char *when) {
        QString panel;
        EXPECT_TRUE(LumeoTest::waitUntil([&] {
            panel = probe->step(QStringLiteral("panel"), kStepBoundMs);
            return panel == panelBefore;
        }, kStepBoundMs)) << when << ": " << panel.toStdString() << ", before the collapse " << panelBefore.toStdString();
        note(QStringLiteral("panel"), panel);
    };
    act(QStringLiteral("click-name PropertyCollapseButton"));
    shoot(QStringLiteral("03-panel-collapsed"));
    act(QStringLiteral("click-name PropertyExpandButton"));
    panelBackAsBefore("expanded again");
    shoot(QStringLiteral("03-panel-expanded"));

    // Undo: a value typed into the property panel is written but is no undo step, so the
    // tool bar's undo takes back the move before it, the window's whole place included.
    act(QStringLiteral("click-name UndoButton"));
    agree(QStringLiteral("undo"));
    EXPECT_EQ(shownWindows(pvw), dragged) << "the undo did not take the move back";
    shoot(QStringLiteral("04-undo"));

    // TAKE and CUT: the take register; the device's PGM and the PGM canvas hold PVW's windows.
    auto transition = [&](const QString &button, int command) {
        act(button);
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return emulator->byteAt(kTakeRegister) == command; }, kStepBoundMs))
            << button.toStdString() << " not written";
        agree(button.toUpper());
        EXPECT_EQ(shownWindows(pgm), shownWindows(pvw)) << button.toStdString() << " left PGM short of PVW";
    };
    transition(QStringLiteral("take"), 0x00);
    shoot(QStringLiteral("05-take"));
    // A window moved again, so the CUT has something new to carry.
    act(QStringLiteral("move 40 30"));
    agree(QStringLiteral("window moved again"));
    EXPECT_NE(shownWindows(pvw), shownWindows(pgm));
    transition(QStringLiteral("cut"), 0x02);

    // Mode Switch to Cut and back to Take: the device's work mode follows both ways, and
    // TAKE then carries PVW's windows again.
    const int takeMode = emulator->byteAt(kWorkModeRegister);
    // A switch the device confirmed is followed by a new read of the device.
    const QString synced = QStringLiteral("MainWindow::slot_syncDeviceDataCompleted");
    int syncs = inst.log().count(synced);
    auto readAgain = [&](const QString &step) {
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.log().count(synced) > syncs; }, kStartBoundMs))
            << step.toStdString() << ": the device was not read again";
        syncs = inst.log().count(synced);
    };
    QStringList modes = act(QStringLiteral("dialog ModeSwitch")).section(QStringLiteral("buttons: "), 1).split(QLatin1Char('|'));
    modes.removeAll(QString::fromUtf8("×")); // the close button
    ASSERT_GE(modes.size(), 2) << modes.join('|').toStdString();
    shoot(QStringLiteral("06-mode-switch"));
    act(QStringLiteral("click ") + modes.at(0));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return emulator->byteAt(kWorkModeRegister) != takeMode; }, kStepBoundMs))
        << "Cut mode not written";
    const int cutMode = emulator->byteAt(kWorkModeRegister);
    note(QStringLiteral("Mode Switch to ") + modes.at(0), QStringLiteral("work mode %1 -> %2").arg(takeMode).arg(cutMode));
    readAgain(QStringLiteral("cut mode"));
    look(QStringLiteral("in cut mode"));
    shoot(QStringLiteral("07-cut-mode"));
    // In Cut mode an input dragged onto the canvas is written like any edit: the device's
    // window table holds one window more, the one the canvas shows.
    const QStringList cutBefore = shownWindows(pvw);
    EXPECT_EQ(table, cutBefore) << "the device's window table after the read in Cut mode";
    act(dragInput);
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        read();
        held();
        return shownWindows(pvw).size() == cutBefore.size() + 1 && table == shownWindows(pvw);
    }, kStepBoundMs)) << "canvas " << pvw.toStdString() << "; the device's window table " << table.join(' ').toStdString();
    look(QStringLiteral("input dragged in cut mode"));
    EXPECT_EQ(table.size(), cutBefore.size() + 1) << "the window added in Cut mode is not on the device";
    shoot(QStringLiteral("07-cut-mode-dragged"));
    // Its undo takes it off the canvas and the device again (it covers the middle of the
    // canvas, where the later drags drop).
    act(QStringLiteral("click-name UndoButton"));
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        read();
        held();
        return shownWindows(pvw) == cutBefore && table == cutBefore;
    }, kStepBoundMs)) << "canvas " << pvw.toStdString() << "; the device's window table " << table.join(' ').toStdString();
    look(QStringLiteral("undo in cut mode"));

    // PGM frozen in Cut mode locks the Setting page's splicing tools; unfrozen, they are back.
    const QString tools = QStringLiteral("tools Input|Output|ModeSwitch|Sync mode|PresetNew");
    act(QStringLiteral("click-tip Freeze PGM"));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return emulator->byteAt(kPgmStatusRegister) == 4; }, kStepBoundMs))
        << "the freeze is not on the device: " << emulator->byteAt(kPgmStatusRegister);
    EXPECT_EQ(act(tools).toStdString(), "done tools Input:0 Output:0 ModeSwitch:0 Sync mode:0 PresetNew:0");
    act(QStringLiteral("click-tip Unfreeze PGM"));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return emulator->byteAt(kPgmStatusRegister) != 4; }, kStepBoundMs))
        << "the device stays frozen";
    EXPECT_EQ(act(tools).toStdString(), "done tools Input:1 Output:1 ModeSwitch:1 Sync mode:1 PresetNew:1");
    act(QStringLiteral("dialog ModeSwitch"));
    act(QStringLiteral("click ") + modes.at(1));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return emulator->byteAt(kWorkModeRegister) == takeMode; }, kStepBoundMs))
        << "Take mode not written after Cut mode";
    note(QStringLiteral("Mode Switch to ") + modes.at(1), QStringLiteral("work mode %1 -> %2").arg(cutMode).arg(emulator->byteAt(kWorkModeRegister)));
    readAgain(QStringLiteral("take mode"));
    agree(QStringLiteral("back in take mode"));
    act(QStringLiteral("move -40 -30"));
    agree(QStringLiteral("window moved in take mode"));
    EXPECT_NE(shownWindows(pvw), shownWindows(pgm));
    transition(QStringLiteral("take"), 0x00);
    shoot(QStringLiteral("08-take-again"));

    // A fade take that a rebuild cuts short (a device refresh ends while the fade plays):
    // the centre's controls come back, and PGM shows what the device took.
    act(QStringLiteral("effect Fade In and Out 1.5"));
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        return emulator->byteAt(kTakeEffectRegister) == 1 && emulator->byteAt(kEffectTimeRegister) == 150;
    }, kStepBoundMs)) << "the fade of 1.5 s is not on the device: effect " << emulator->byteAt(kTakeEffectRegister)
               << ", time " << emulator->byteAt(kEffectTimeRegister);
    act(QStringLiteral("move 40 30"));
    agree(QStringLiteral("window moved before the fade"));
    EXPECT_NE(shownWindows(pvw), shownWindows(pgm));
    const QStringList faded = shownWindows(pvw);
    const QStringList cutShort = act(QStringLiteral("take-rebuild 300")).split(QLatin1Char(' '));
    EXPECT_TRUE(cutShort.size() == 4 && cutShort.at(3) == QLatin1String("1") && cutShort.at(2).toInt() < 1500)
        << "the rebuild did not come while the fade played: " << cutShort.join(' ').toStdString();
    shoot(QStringLiteral("08-fade-rebuilt"));
    QString controls;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        controls = probe->step(QStringLiteral("controls"), kStepBoundMs);
        return controls == QLatin1String("done controls take 1 cut 1 tbar 1 tools 1 pgm 1 tree 1");
    }, kStepBoundMs)) << "TAKE, CUT, the T-bar, the tool bar, PGM and the tree enabled again after the rebuild; seen: " << controls.toStdString();
    note(QStringLiteral("after the rebuild"), controls);
    agree(QStringLiteral("fade take cut short by a rebuild"));
    EXPECT_EQ(shownWindows(pgm), faded) << "PGM after the rebuild is not what was taken";
    shoot(QStringLiteral("08-fade-unlocked"));

    // The top input renamed through the signal tree, the device answering the name write
    // 6 s late (within the write's own time-out): the operator is told it succeeded once the
    // device was read to hold the name, and the tree shows it.
    const QString inputsBefore = act(QStringLiteral("inputs"));
    const QString topInput = inputsBefore.section(QLatin1Char(' '), 2).section(QLatin1Char('/'), 0, 0);
    ASSERT_FALSE(topInput.isEmpty()) << inputsBefore.toStdString();
    ASSERT_TRUE(emulator->delay(kNameTable, 6000));
    QElapsedTimer renaming;
    renaming.start();
    act(QStringLiteral("rename ") + topInput + QStringLiteral(" Stage"));
    const QString renamed = probe->step(QStringLiteral("answer OK"), LumeoTest::scaledMs(60000));
    note(QStringLiteral("answer OK"), renamed + QStringLiteral(" (after %1 ms)").arg(renaming.elapsed()));
    EXPECT_TRUE(renamed.contains(QStringLiteral("Rename Successful!"))) << renamed.toStdString();
    EXPECT_GE(renaming.elapsed(), 5500) << "told before the device answered the name write";
    auto heldName = [&] {
        const QByteArray record = emulator->peek(kNameTable, 24).mid(5, 18);
        return QString::fromLatin1(record.left(record.indexOf('\0')));
    };
    EXPECT_EQ(heldName(), QStringLiteral("Stage")) << "the device's first input name record";
    QString inputs;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        inputs = probe->step(QStringLiteral("inputs"), kStepBoundMs);
        return inputs.section(QLatin1Char(' '), 2).startsWith(QStringLiteral("Stage/"));
    }, kStepBoundMs)) << "the signal tree's top row shows the new name; seen: " << inputs.toStdString();
    note(QStringLiteral("after the rename"), inputs);
    shoot(QStringLiteral("08-input-renamed"));

    // A move the device refuses: the operator is told which device refused, the window is
    // back where the device holds it, and the next edit the device takes (the panel's X)
    // does not carry the refused move along.
    const QStringList beforeRefusal = shownWindows(pvw);
    ASSERT_TRUE(emulator->refuse(kWindowTable));
    act(QStringLiteral("move 40 30"));
    const QString refusal = toldOnStatusBar(QStringLiteral("Set window fail!"), kStepBoundMs);
    note(QStringLiteral("move refused"), refusal);
    EXPECT_TRUE(refusal.contains(QStringLiteral("Set window fail! (")) && refusal.contains(QLatin1Char(')')))
        << "the refusing device is not named: " << refusal.toStdString();
    agree(QStringLiteral("move refused"));
    EXPECT_EQ(shownWindows(pvw), beforeRefusal) << "the refused move stayed on the canvas";
    shoot(QStringLiteral("08-move-refused"));
    ASSERT_TRUE(emulator->accept());
    act(QStringLiteral("select"));
    act(QStringLiteral("panel-x 100"));
    agree(QStringLiteral("X edited after the refusal"));
    const QStringList afterX = shownWindows(pvw);
    QStringList gone = beforeRefusal, added = afterX;
    for (const QString &w : beforeRefusal)
        added.removeOne(w);
    for (const QString &w : afterX)
        gone.removeOne(w);
    ASSERT_EQ(added.size(), 1) << "before " << beforeRefusal.join(' ').toStdString() << ", after " << afterX.join(' ').toStdString()
                               << "\n" << inst.log().right(8000).toStdString();
    ASSERT_EQ(gone.size(), 1);
    EXPECT_EQ(added.first().section(QLatin1Char(','), 1), gone.first().section(QLatin1Char(','), 1))
        << "the X edit carried the refused move: " << gone.first().toStdString() << " -> " << added.first().toStdString();

    // A move the device answers late: while it is on its way the status line says what is
    // awaited and the canvas takes nothing; then the device holds the move, and the take
    // that follows carries it.
    const QStringList beforeLate = shownWindows(pvw);
    ASSERT_TRUE(emulator->delay(kWindowTable, 3000));
    act(QStringLiteral("move 40 30"));
    const QString waiting = toldOnStatusBar(QStringLiteral("Waiting for "), kStepBoundMs);
    note(QStringLiteral("move answered late"), waiting);
    agree(QStringLiteral("move answered late"));
    EXPECT_NE(shownWindows(pvw), beforeLate) << "the late-answered move stands";
    // The device holds the move before its late answer arrives: the wait ends with the answer.
    QString afterLate;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        afterLate = probe->step(QStringLiteral("status"), kStepBoundMs);
        return !afterLate.contains(QStringLiteral("Waiting for "));
    }, kStepBoundMs)) << "the wait is still told: " << afterLate.toStdString();
    transition(QStringLiteral("take"), 0x00);

    // A TAKE the device answers late: while it is on its way the status line says what is
    // awaited and the canvases take nothing; then both canvases show what the device took.
    act(QStringLiteral("move 40 30"));
    agree(QStringLiteral("window moved before a late take"));
    ASSERT_TRUE(emulator->delay(kTakeRegister, 3000));
    act(QStringLiteral("take"));
    const QString takeWaits = toldOnStatusBar(QStringLiteral("Waiting for "), 10000);
    note(QStringLiteral("take answered late"), takeWaits);
    QString afterTake;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        afterTake = probe->step(QStringLiteral("status"), 10000);
        return !afterTake.contains(QStringLiteral("Waiting for "));
    }, kStepBoundMs)) << "the take's wait is still told: " << afterTake.toStdString();
    agree(QStringLiteral("TAKE answered late"));
    EXPECT_EQ(shownWindows(pgm), shownWindows(pvw)) << "the late take left PGM short of PVW";

    // A swap TAKE: the device's PVW and PGM change places, and so do the canvases. With
    // SWAP ticked off again a TAKE carries PVW's windows as before.
    act(QStringLiteral("move 40 30"));
    agree(QStringLiteral("window moved before a swap take"));
    const QStringList swapPvw = shownWindows(pvw), swapPgm = shownWindows(pgm);
    EXPECT_NE(swapPvw, swapPgm);
    act(QStringLiteral("click SWAP"));
    act(QStringLiteral("take"));
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        held();
        return heldPgm == swapPvw && heldPvw == swapPgm;
    }, kStepBoundMs)) << "the device did not swap: PVW " << heldPvw.join(' ').toStdString() << " PGM "
                      << heldPgm.join(' ').toStdString();
    // Once the swap's write ended (the device answered and the transition played), its wait
    // is told no more.
    QString awaited;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        awaited = probe->step(QStringLiteral("awaited"), kStepBoundMs);
        return awaited == QLatin1String("done awaited 0");
    }, kStepBoundMs)) << "the swap's write is still awaited: " << awaited.toStdString();
    const QString afterSwap = probe->step(QStringLiteral("status"), kStepBoundMs);
    EXPECT_FALSE(afterSwap.contains(QStringLiteral("Waiting for "))) << "the swap's wait is still told: " << afterSwap.toStdString();
    agree(QStringLiteral("swap TAKE"));
    EXPECT_EQ(shownWindows(pgm), swapPvw) << "PGM after the swap";
    EXPECT_EQ(shownWindows(pvw), swapPgm) << "PVW after the swap";
    shoot(QStringLiteral("09-swap-take"));
    act(QStringLiteral("click SWAP"));
    act(QStringLiteral("move 40 30"));
    agree(QStringLiteral("window moved after the swap"));
    transition(QStringLiteral("take"), 0x00);

    // The Input and Output dialogs open and close again.
    for (const QString &dialog : {QStringLiteral("Input"), QStringLiteral("Output")}) {
        act(QStringLiteral("dialog ") + dialog);
        shoot(QStringLiteral("09-dialog-") + dialog);
        act(QStringLiteral("close-dialog"));
    }
    agree(QStringLiteral("after the dialogs"));

    // An input timing the device refuses: the failure is told, and the Input dialog opened
    // again shows the timing the device still holds.
    {
        const quint32 timingSet = 0x13014200;
        // The list box of sizes ("1920*1080") and what it shows and offers.
        const auto sizes = [&](QString &current) {
            const QStringList boxes = act(QStringLiteral("lists")).section(QLatin1Char(' '), 2).split(QStringLiteral("; "));
            for (const QString &box : boxes) {
                current = box.section(QLatin1Char('='), 0, 0);
                if (QRegularExpression(QStringLiteral("^\\d+\\*\\d+$")).match(current).hasMatch())
                    return box.section(QLatin1Char('='), 1).split(QLatin1Char(','));
            }
            current.clear();
            return QStringList();
        };
        const QByteArray inputsBefore = emulator->peek(0x13010001, 32 * 4);
        act(QStringLiteral("dialog Input"));
        QString held;
        const QStringList offered = sizes(held);
        ASSERT_GE(offered.size(), 2) << "the Input page offers sizes; it shows " << held.toStdString();
        const QString other = offered.first() != held ? offered.first() : offered.at(1);
        ASSERT_TRUE(emulator->refuse(timingSet));
        EXPECT_EQ(act(QStringLiteral("choose ") + other).section(QLatin1Char(' '), 2), other);
        act(QStringLiteral("click Apply"));
        const QString refused = toldOnStatusBar(QStringLiteral("Set input resolution fail!"), 30000);
        note(QStringLiteral("input timing refused"), refused);
        act(QStringLiteral("close-dialog"));
        ASSERT_TRUE(emulator->accept());
        EXPECT_EQ(emulator->peek(0x13010001, 32 * 4), inputsBefore) << "the device keeps its inputs";
        act(QStringLiteral("dialog Input"));
        QString shown;
        sizes(shown);
        EXPECT_EQ(shown, held) << "the reopened page shows the timing the device holds, not the refused " << other.toStdString();
        shoot(QStringLiteral("09-input-after-refusal"));
        act(QStringLiteral("close-dialog"));
        agree(QStringLiteral("after the refused input timing"));
    }

    // The language both ways, typed into the terminal Lumeo was started from.
    for (const auto &language : {qMakePair(QByteArray("0\n"), QStringLiteral("zh_CN")), qMakePair(QByteArray("1\n"), QStringLiteral("en"))}) {
        probe->process().write(language.first);
        EXPECT_TRUE(LumeoTest::waitUntil([&] {
            return inst.userSettings().contains(QStringLiteral("OverrideLanguage=") + language.second);
        }, kStepBoundMs)) << language.second.toStdString();
        shoot(QStringLiteral("10-language-") + language.second);
        note(QStringLiteral("language ") + language.second, QStringLiteral("stored"));
        if (language.second == QLatin1String("zh_CN")) {
            act(QStringLiteral("click-name PropertyCollapseButton"));
            act(QStringLiteral("click-name PropertyExpandButton"));
            panelBackAsBefore("expanded again in Chinese");
            shoot(QStringLiteral("10-language-zh_CN-panel-expanded"));
        }
    }
    agree(QStringLiteral("after the language switches"));

    // The device is switched off and on again: it keeps what it was given. The canvases
    // wait on "Lose device" until the operator clicks the bar, then show what it holds.
    const QStringList pvwBefore = shownWindows(pvw), pgmBefore = shownWindows(pgm);
    const QString online = QStringLiteral("device list: 1 devices, 1 online");
    const int onlineBefore = inst.log().count(online);
    EXPECT_TRUE(emulator->stop()) << "the device did not keep what it holds";
    emulator = std::make_unique<PeekedEmulator>(inst, 0, kDemoModel, webService);
    ASSERT_TRUE(emulator->ready());
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.log().count(online) > onlineBefore; }, kStartBoundMs))
        << inst.log().right(3000).toStdString();
    look(QStringLiteral("device back"));
    EXPECT_EQ(heldPvw, pvwBefore) << "the device came back without its PVW";
    EXPECT_EQ(heldPgm, pgmBefore) << "the device came back without its PGM";
    shoot(QStringLiteral("11-device-back"));
    // Meanwhile a second device appeared: the bar's click takes it in beside the first, each
    // listed once; the session goes on with the first selected, and the second is switched
    // off again.
    auto newcomer = std::make_unique<PeekedEmulator>(inst, 1);
    ASSERT_TRUE(newcomer->ready());
    EXPECT_EQ(act(QStringLiteral("warnbar"), 120000), QStringLiteral("done warnbar"));
    QStringList rows;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        rows = treeRows(probe->step(QStringLiteral("tree full")));
        return rows.size() == 2 && rows.filter(QStringLiteral(":on")).size() == 2 && rows.at(0) != rows.at(1);
    }, LumeoTest::scaledMs(60000))) << "the tree shows " << rows.join(QStringLiteral("; ")).toStdString();
    QString firstRow;
    for (const QString &r : rows)
        if (r.contains(QRegularExpression(QStringLiteral("/tty\\.SLABe2e0(\\D|$)"))))
            firstRow = r.section(QLatin1Char('/'), 0, 0);
    EXPECT_FALSE(firstRow.isEmpty()) << rows.join(QStringLiteral("; ")).toStdString();
    act(QStringLiteral("select-row ") + firstRow);
    act(QStringLiteral("click-name m_Btn_Sig"));
    EXPECT_TRUE(newcomer->stop());
    QString tree;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        tree = probe->step(QStringLiteral("tree"));
        return treeRows(tree).filter(QStringLiteral(":off")).size() == 1;
    }, LumeoTest::scaledMs(60000))) << "the second device is not shown offline: " << tree.toStdString();
    act(QStringLiteral("click-name m_Btn_Sig"));
    agree(QStringLiteral("bar clicked, reconnected"));
    EXPECT_EQ(shownWindows(pvw), pvwBefore);
    EXPECT_EQ(shownWindows(pgm), pgmBefore);
    shoot(QStringLiteral("12-reconnected"));
    // The device takes edits again: an input dragged now is held beside the others.
    act(dragInput);
    agree(QStringLiteral("input dragged after the reconnect"));
    EXPECT_EQ(shownWindows(pvw).size(), pvwBefore.size() + 1);
    shoot(QStringLiteral("13-dragged-after-reconnect"));

    // Closed with a window selected: 0, the closing lines, no dump.
    const QStringList leftPvw = shownWindows(pvw), leftPgm = shownWindows(pgm);
    EXPECT_EQ(act(QStringLiteral("select")), QStringLiteral("done select 1"));
    act(QStringLiteral("close-yes"));
    ASSERT_TRUE(probe->process().waitForFinished(kExitBoundMs)) << probe->output().toStdString();
    EXPECT_EQ(probe->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe->process().exitCode(), 0) << inst.log().right(3000).toStdString();
    EXPECT_TRUE(probe->output().contains(QStringLiteral("answered Yes")));
    EXPECT_TRUE(inst.log().contains(QStringLiteral("Lumeo: closed, exit code 0")));
    EXPECT_EQ(dumpFiles(inst), QStringList());
    note(QStringLiteral("closed with a window selected"), QStringLiteral("exit code %1, dumps: %2")
                                                              .arg(probe->process().exitCode())
                                                              .arg(dumpFiles(inst).size()));

    // The second run shows what the first left on the device.
    probe = std::make_unique<SessionProbe>(inst);
    ASSERT_TRUE(probe->synced()) << "second start: " << probe->report().toStdString();
    agree(QStringLiteral("second run"));
    EXPECT_EQ(shownWindows(pvw), leftPvw);
    EXPECT_EQ(shownWindows(pgm), leftPgm);
    shoot(QStringLiteral("14-second-run"));

    // A new output resolution: the operator is told the scenes go; after Yes the device
    // holds the resolution and no window, and neither canvas shows one.
    ASSERT_FALSE(heldPvw.isEmpty());
    act(QStringLiteral("dialog Output"));
    EXPECT_EQ(act(QStringLiteral("choose 1920*1200")).section(QLatin1Char(' '), 2), QStringLiteral("1920*1200"));
    shoot(QStringLiteral("15-output-1920x1200"));
    act(QStringLiteral("click OK"));
    // (The question's own "yes or no?" would read as a failed step to act().)
    const QString asked = probe->step(QStringLiteral("answer Yes"), kStepBoundMs);
    note(QStringLiteral("answer Yes"), asked);
    EXPECT_TRUE(asked.contains(QStringLiteral("Output changed will clear currnt preset data"))) << asked.toStdString();
    auto heldSize = [&] {
        const QByteArray r = emulator->peek(0x13040000, 7);
        return r.size() < 7 ? QSize() : QSize(quint8(r[3]) | quint8(r[4]) << 8, quint8(r[5]) | quint8(r[6]) << 8);
    };
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return heldSize() == QSize(1920, 1200); }, kStepBoundMs)) << "the resolution is not written";
    EXPECT_TRUE(agree(QStringLiteral("output changed")));
    EXPECT_EQ(heldPvw, QStringList()) << "the device kept its PVW windows";
    EXPECT_EQ(heldPgm, QStringList()) << "the device kept its PGM windows";
    EXPECT_EQ(shownWindows(pvw), QStringList());
    shoot(QStringLiteral("16-output-changed"));

    // A layout picked in the Setting page's Stitching box, then the one it replaced: after
    // each the device lays its output out on those screens, and the canvases draw the
    // device over all of them.
    {
        const QStringList held = emulator->screens();
        QSet<QString> xs, ys;
        for (const QString &screen : held) {
            xs.insert(screen.section(QLatin1Char(','), 0, 0));
            ys.insert(screen.section(QLatin1Char(','), 1, 1));
        }
        ASSERT_FALSE(held.isEmpty());
        const auto shape = [](int rows, int columns) { return QStringLiteral("%1\u00D7%2").arg(rows).arg(columns); };
        const QString first = shape(ys.size(), xs.size()), other = first == shape(1, 2) ? shape(1, 1) : shape(1, 2);
        QString members;
        const auto drawnOver = [&] {
            probe->step(QStringLiteral("state"));
            const QString out = probe->output();
            members = out.section(QStringLiteral("members pvw "), -1).section(QLatin1Char('\n'), 0, 0);
            QRect all;
            for (const QString &screen : emulator->screens()) {
                const QStringList v = screen.split(QLatin1Char(','));
                all |= QRect(v.value(0).toInt(), v.value(1).toInt(), v.value(2).toInt(), v.value(3).toInt());
            }
            return members == QStringLiteral("%1,%2,%3,%4").arg(all.x()).arg(all.y()).arg(all.width()).arg(all.height());
        };
        for (const auto &layout : {qMakePair(other, other == shape(1, 2) ? 2 : 1), qMakePair(first, int(held.size()))}) {
            act(QStringLiteral("click-tip ") + layout.first);
            const QString question = probe->step(QStringLiteral("answer Yes"), kStepBoundMs);
            note(QStringLiteral("answer Yes"), question);
            EXPECT_TRUE(question.contains(QStringLiteral("preset data")) || question.contains(QStringLiteral("Splicing resetting")))
                << question.toStdString();
            QStringList screens;
            EXPECT_TRUE(LumeoTest::waitUntil([&] { return (screens = emulator->screens()).size() == layout.second; }, kStepBoundMs))
                << "layout " << layout.first.toStdString() << ": the device holds the screens " << screens.join(' ').toStdString();
            agree(QStringLiteral("layout ") + layout.first);
            EXPECT_TRUE(LumeoTest::waitUntil(drawnOver, kStepBoundMs))
                << "the canvas draws the device at " << members.toStdString() << ", its screens " << screens.join(' ').toStdString();
            note(QStringLiteral("device drawn at"), members + QStringLiteral(" over ") + screens.join(QLatin1Char(' ')));
            shoot(QStringLiteral("16-layout-") + QString::number(layout.second));
        }
        EXPECT_EQ(emulator->screens(), held) << "the layout changed back";
    }

    // A preset saved from an empty tile's menu on the preset dialog, then cleared from it:
    // the device lists it with the windows PVW shows, then no longer; the tile says so, and
    // the canvases keep what the device holds.
    {
        act(dragInput);
        agree(QStringLiteral("input dragged for a preset"));
        ASSERT_FALSE(heldPvw.isEmpty());
        ASSERT_TRUE(act(QStringLiteral("dialog PresetNew")).contains(QStringLiteral("presetDialog")));
        const auto tiles = [&] { return act(QStringLiteral("presets")).section(QLatin1Char(' '), 2).split(QLatin1Char(' ')); };
        const int tile = tiles().indexOf(QStringLiteral("0"));
        ASSERT_GE(tile, 0) << "an empty tile";
        ASSERT_FALSE(emulator->storedPresets().contains(tile));
        EXPECT_EQ(act(QStringLiteral("tile-menu %1 Save").arg(tile)), QStringLiteral("done tile-menu Save"));
        QStringList saved;
        EXPECT_TRUE(LumeoTest::waitUntil([&] {
            return emulator->storedPresets().contains(tile) && (saved = emulator->presetWindows(tile)) == heldPvw;
        }, kStepBoundMs)) << "preset " << tile << " holds " << saved.join(' ').toStdString() << ", PVW "
                          << heldPvw.join(' ').toStdString();
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return tiles().value(tile) == QLatin1String("1"); }, kStepBoundMs));
        shoot(QStringLiteral("16-preset-saved"));
        EXPECT_EQ(act(QStringLiteral("tile-menu %1 Clear").arg(tile)), QStringLiteral("done tile-menu Clear"));
        const QString sure = probe->step(QStringLiteral("answer Yes"), kStepBoundMs);
        note(QStringLiteral("answer Yes"), sure);
        EXPECT_TRUE(sure.contains(QStringLiteral("Whether to clear preset"))) << sure.toStdString();
        EXPECT_TRUE(LumeoTest::waitUntil([&] {
            return !emulator->storedPresets().contains(tile) && emulator->presetWindows(tile).isEmpty();
        }, kStepBoundMs)) << "the device keeps preset " << tile;
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return tiles().value(tile) == QLatin1String("0"); }, kStepBoundMs));
        shoot(QStringLiteral("16-preset-cleared"));
        act(QStringLiteral("close-dialog"));
        agree(QStringLiteral("preset cleared"));
        EXPECT_FALSE(shownWindows(pvw).isEmpty()) << "the clear of a stored preset took the windows on show";
    }

    // A backup file restored from the System page: the device takes it and holds the
    // windows it carries (each 100 right and 100 down of where PVW shows them); the operator
    // is told, and both canvases draw what the device then holds.
    {
        QByteArray restored = emulator->peek(kWindowTable, 16 + 48 * kWindowRecords);
        ASSERT_EQ(restored.size(), 16 + 48 * kWindowRecords);
        for (int i = 0; i < qMin(int(quint8(restored.at(0))), kWindowRecords); ++i) {
            for (int at : {16 + 48 * i + 5, 16 + 48 * i + 9}) {
                const qint32 v = field(restored, at) + 100;
                for (int k = 0; k < 4; ++k)
                    restored[at + k] = char(quint32(v) >> (8 * k));
            }
        }
        const QStringList carried = heldWindows(restored);
        ASSERT_NE(carried, heldPvw);
        ASSERT_TRUE(emulator->restores(kWindowTable, restored));
        // First another model's backup: the device refuses it and keeps what it holds,
        // and the operator is told.
        const QStringList before = heldPvw;
        const QString other = inst.root() + QStringLiteral("/other-model.bak");
        {
            QFile out(other);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("BACKUP WG9 V2.0 0x0A09\n");
            out.write(QByteArray(2048, 'w'));
        }
        act(QStringLiteral("click-name tab_0"));
        EXPECT_TRUE(act(QStringLiteral("dialog Restore")).contains(QStringLiteral("systemBackup")));
        act(QStringLiteral("click-name BxOkButton"));
        EXPECT_EQ(act(QStringLiteral("folder ") + other), QStringLiteral("done folder chosen"));
        const QString refused = toldOnStatusBar(QStringLiteral("Restore fail"), LumeoTest::scaledMs(60000));
        note(QStringLiteral("restore of another model's backup"), refused);
        agree(QStringLiteral("another model's backup refused"));
        EXPECT_EQ(heldPvw, before) << "the device took nothing of another model's backup";
        act(QStringLiteral("close-dialog"));

        const QString file = inst.root() + QStringLiteral("/device.bak");
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(2048, 'b'));
        }
        act(QStringLiteral("click-name tab_0"));
        EXPECT_TRUE(act(QStringLiteral("dialog Restore")).contains(QStringLiteral("systemBackup")));
        shoot(QStringLiteral("16-restore"));
        act(QStringLiteral("click-name BxOkButton"));
        EXPECT_EQ(act(QStringLiteral("folder ") + file), QStringLiteral("done folder chosen"));
        const QString told = toldOnStatusBar(QStringLiteral("Restore successful!"), LumeoTest::scaledMs(60000));
        note(QStringLiteral("restore"), told);
        agree(QStringLiteral("restored"));
        EXPECT_EQ(heldPvw, carried) << "the device holds what the file carried";
        EXPECT_EQ(shownWindows(pvw), carried);
        shoot(QStringLiteral("16-restored"));
        act(QStringLiteral("close-dialog"));
    }

    // Restore factory from the System page: the model asks how far to go, then whether the
    // operator is sure; after Yes the status bar tells the reset went through.
    act(QStringLiteral("click-name tab_0"));
    EXPECT_TRUE(act(QStringLiteral("dialog Restore factory")).contains(QStringLiteral("RestoreSaveIp")))
        << "the model asks how far the reset goes";
    shoot(QStringLiteral("17-restore-factory"));
    act(QStringLiteral("click-name BxOkButton"));
    const QString sure = probe->step(QStringLiteral("answer Yes"), LumeoTest::scaledMs(40000));
    note(QStringLiteral("answer Yes"), sure);
    EXPECT_TRUE(sure.startsWith(QStringLiteral("done answer")) && !sure.contains(QStringLiteral("no-box")))
        << "the operator is asked whether to reset: " << sure.toStdString();
    const QString told = toldOnStatusBar(QStringLiteral("Restore factory settings"), LumeoTest::scaledMs(60000));
    note(QStringLiteral("restore factory"), told);
    EXPECT_TRUE(told.contains(QStringLiteral("Restore factory settings successful!"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("settings fail!"))) << told.toStdString();
    shoot(QStringLiteral("18-restore-factory-done"));
    act(QStringLiteral("signal 15"));
    ASSERT_TRUE(probe->process().waitForFinished(kExitBoundMs));
    EXPECT_EQ(probe->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe->process().exitCode(), 0);
    EXPECT_EQ(dumpFiles(inst), QStringList());
    note(QStringLiteral("second run ended by SIGTERM"), QStringLiteral("exit code %1").arg(probe->process().exitCode()));
    qunsetenv("LUMEO_PROBE_SHOTS");
    stopServer();
}

// The demo device's presets go out to a folder (Scene Out), are all cleared (Clear All) and
// come back from the folder (Scene In), empty ones too. The device then holds the presets
// it held, each with its windows, and none it did not; the next start reads them all: the
// preset dialog marks the same tiles used, and each loads its windows onto the canvas.
TEST_F(LumeoE2E, PresetsSentOutClearedAndTakenBackInAreWhatTheDeviceHeldAtTheNextStart)
{
    Installation inst(true);
    PeekedEmulator emulator(inst);
    ASSERT_TRUE(emulator.ready());
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR) + QStringLiteral("/PresetsOutAndIn");
    QDir(shots).removeRecursively();
    qputenv("LUMEO_PROBE_SHOTS", shots.toLocal8Bit());
    auto probe = std::make_unique<SessionProbe>(inst);
    ASSERT_TRUE(probe->synced()) << inst.log().right(3000).toStdString();
    auto act = [&](const QString &step, int ms = kStepBoundMs) {
        const QString answer = probe->step(step, ms);
        EXPECT_FALSE(answer.isEmpty()) << step.toStdString() << ": no answer\n"
                                       << probe->output().simplified().right(600).toStdString();
        EXPECT_FALSE(answer.contains(QStringLiteral(" no-")) || answer.contains(QStringLiteral("unknown")))
            << answer.toStdString();
        return answer;
    };
    auto tiles = [&] { return act(QStringLiteral("presets")).section(QLatin1Char(' '), 2).split(QLatin1Char(' ')); };
    ASSERT_TRUE(act(QStringLiteral("dialog PresetNew")).contains(QStringLiteral("presetDialog")));
    const QStringList shown = tiles();
    ASSERT_GE(shown.size(), 2);
    // What the device holds, preset by preset: its open windows.
    auto held = [&] {
        QList<QStringList> out;
        for (int n = 0; n < shown.size(); ++n)
            out << emulator.presetWindows(n);
        return out;
    };
    // The presets the device lists are those with windows: none it cannot give back.
    auto listedAsHeld = [&](const QList<QStringList> &presets) {
        QList<int> withWindows;
        for (int n = 0; n < presets.size(); ++n)
            if (!presets.at(n).isEmpty())
                withWindows << n;
        return emulator.storedPresets() == withWindows;
    };
    auto used = [](const QList<QStringList> &presets) {
        QStringList marks;
        for (const QStringList &windows : presets)
            marks << (windows.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        return marks;
    };
    const QList<QStringList> before = held();
    ASSERT_TRUE(used(before).contains(QStringLiteral("1"))) << "the demo device holds presets";
    ASSERT_TRUE(used(before).contains(QStringLiteral("0"))) << "and has empty ones";
    ASSERT_TRUE(listedAsHeld(before));
    EXPECT_EQ(shown, used(before));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    act(QStringLiteral("preset-button Scene Out"));
    EXPECT_EQ(act(QStringLiteral("folder ") + folder.path()), QStringLiteral("done folder chosen"));
    ASSERT_TRUE(LumeoTest::waitUntil([&] {
        return QDir(folder.path()).entryList({QStringLiteral("*.scn")}, QDir::Files).size() == shown.size();
    }, 30000)) << QDir(folder.path()).entryList().join(' ').toStdString();
    act(QStringLiteral("shot 01-scene-out"));

    act(QStringLiteral("preset-button Clear All"));
    EXPECT_TRUE(act(QStringLiteral("answer Yes")).contains(QStringLiteral("Whether to clear all preset?")));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return !used(held()).contains(QStringLiteral("1")); }, 30000))
        << "the device keeps presets after Clear All";
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return !tiles().contains(QStringLiteral("1")); }, 30000));

    // The device takes the first preset's index late: the download is still running when
    // the operator looks.
    ASSERT_TRUE(emulator.delay(0x13510000, LumeoTest::scaledMs(3000)));
    act(QStringLiteral("preset-button Scene In"));
    EXPECT_TRUE(act(QStringLiteral("answer OK")).contains(QStringLiteral("All scenes will be covered.")));
    EXPECT_EQ(act(QStringLiteral("folder ") + folder.path()), QStringLiteral("done folder chosen"));
    // The window says the download runs, then that the device is read again after it: the
    // operator waits for both to end before the next import.
    QString waiting = act(QStringLiteral("progress"));
    EXPECT_TRUE(waiting.contains(QStringLiteral("Import preset"))) << waiting.toStdString();
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return (waiting = act(QStringLiteral("progress"))) == QStringLiteral("done progress none"); },
                                     LumeoTest::scaledMs(60000)))
        << waiting.toStdString();
    QList<QStringList> after;
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return (after = held()) == before && listedAsHeld(after); }, 60000))
        << "the device holds " << used(after).join(' ').toStdString() << ", held " << used(before).join(' ').toStdString()
        << "; it lists " << emulator.storedPresets().size() << " presets";
    act(QStringLiteral("shot 02-scene-in"));

    // A folder made on another model: the empty preset in it would clear a preset the
    // device holds. Nothing of it is written, and the operator is told which file and why.
    QTemporaryDir foreign;
    ASSERT_TRUE(foreign.isValid());
    int kept = -1, other = -1;
    for (int n = 0; n < before.size(); ++n)
        (before.at(n).isEmpty() ? other : kept) = n;
    ASSERT_TRUE(kept >= 0 && other >= 0);
    {
        QFile empty(QDir(foreign.path()).filePath(QStringLiteral("%1.scn").arg(kept + 1)));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.write(QByteArray(256, '\0'));
        QFile made(QDir(folder.path()).filePath(QStringLiteral("%1.scn").arg(kept + 1)));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        QByteArray container = made.readAll();
        ASSERT_GT(container.size(), 256);
        container[13] = char(quint8(container.at(13)) ^ 0x5A); // another model's id
        QFile alien(QDir(foreign.path()).filePath(QStringLiteral("%1.scn").arg(other + 1)));
        ASSERT_TRUE(alien.open(QIODevice::WriteOnly));
        alien.write(container);
    }
    act(QStringLiteral("preset-button Scene In"));
    act(QStringLiteral("answer OK"));
    EXPECT_EQ(act(QStringLiteral("folder ") + foreign.path()), QStringLiteral("done folder chosen"));
    QString told;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        told = probe->step(QStringLiteral("status"), 10000);
        return told.contains(QStringLiteral("Import preset fail!"));
    }, 30000)) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("%1.scn: made for another device model").arg(other + 1))) << told.toStdString();
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return held() == before && listedAsHeld(before); }, 3000))
        << "the device lost presets";

    // The next start reads every preset: no failed read, the same tiles used, and each
    // preset loaded shows its windows.
    act(QStringLiteral("close-yes"));
    ASSERT_TRUE(probe->process().waitForFinished(kExitBoundMs)) << probe->output().toStdString();
    const int failedBefore = inst.log().count(QStringLiteral("refreshData failed"));
    probe = std::make_unique<SessionProbe>(inst);
    ASSERT_TRUE(probe->synced()) << "second start: " << probe->report().toStdString();
    EXPECT_EQ(inst.log().count(QStringLiteral("refreshData failed")), failedBefore) << inst.log().right(3000).toStdString();
    ASSERT_TRUE(act(QStringLiteral("dialog PresetNew")).contains(QStringLiteral("presetDialog")));
    EXPECT_EQ(tiles(), used(before));
    for (int n = 0; n < before.size(); ++n) {
        if (before.at(n).isEmpty())
            continue;
        SCOPED_TRACE(n);
        act(QStringLiteral("tile %1").arg(n));
        QStringList pvw;
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return (pvw = canvasesShown(*probe).pvw) == before.at(n); }, 30000))
            << "PVW shows " << pvw.join(' ').toStdString() << "; preset " << n << " holds "
            << before.at(n).join(' ').toStdString();
    }
    act(QStringLiteral("shot 03-next-start"));
    act(QStringLiteral("signal 15"));
    ASSERT_TRUE(probe->process().waitForFinished(kExitBoundMs));
    EXPECT_EQ(probe->process().exitCode(), 0);
    qunsetenv("LUMEO_PROBE_SHOTS");
    stopServer();
}

// Two emulated demo devices on two links, joined into a spliced group in the device tree of
// the running program: a window dropped on the second member, moved onto the first and back,
// and the program started again. After each step every member holds exactly the windows the
// preview canvas draws on it, at the places it draws them.
TEST_F(LumeoE2E, ASplicedPairHoldsEachWindowWhereTheCanvasDrawsItThroughMovesAndARestart)
{
    Installation inst(true);
    auto first = std::make_unique<PeekedEmulator>(inst, 0);
    auto second = std::make_unique<PeekedEmulator>(inst, 1);
    ASSERT_TRUE(first->ready() && second->ready());
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR) + QStringLiteral("/ASplicedPair");
    QDir(shots).removeRecursively();
    qputenv("LUMEO_PROBE_SHOTS", shots.toLocal8Bit());
    auto probe = std::make_unique<SessionProbe>(inst);
    ASSERT_TRUE(probe->synced()) << inst.log().right(3000).toStdString();
    auto act = [&](const QString &step, int ms = 30000) {
        const QString answer = probe->step(step, ms);
        EXPECT_FALSE(answer.isEmpty()) << step.toStdString() << ": no answer\n"
                                       << probe->output().simplified().right(600).toStdString();
        EXPECT_FALSE(answer.contains(QStringLiteral(" no")) || answer.contains(QStringLiteral("unknown")))
            << answer.toStdString();
        std::printf("  %-40s %s\n", step.toUtf8().constData(), answer.toUtf8().constData());
        std::fflush(stdout);
        return answer;
    };
    // The preview canvas's windows and members as the probe reads them.
    QStringList windows;
    QList<QRect> members;
    auto read = [&] {
        probe->step(QStringLiteral("state"));
        const QString out = probe->output();
        windows = shownWindows(out.section(QStringLiteral("canvas pvw "), -1).section(QLatin1Char('\n'), 0, 0)
                                   .prepend(QStringLiteral("canvas pvw ")));
        members.clear();
        for (const QString &r : out.section(QStringLiteral("members pvw "), -1).section(QLatin1Char('\n'), 0, 0)
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList v = r.split(QLatin1Char(','));
            if (v.size() == 4)
                members << QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        }
    };
    const auto rectOf = [](const QString &w) {
        const QStringList v = w.split(QLatin1Char(','));
        return v.size() == 4 ? QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()) : QRect();
    };
    // What is wrong between the canvas and the members, empty when nothing.
    auto wrong = [&] {
        read();
        if (members.size() != 2)
            return QStringLiteral("the canvas shows %1 devices").arg(members.size());
        QStringList out;
        // The members left first, as their screen structures place them.
        PeekedEmulator *devices[] = {first.get(), second.get()};
        if (devices[0]->screensStartX() > devices[1]->screensStartX())
            std::swap(devices[0], devices[1]);
        for (int i = 0; i < 2; ++i) {
            QStringList drawn;
            for (const QString &w : windows) {
                const QRect over = rectOf(w) & members.at(i);
                if (over.width() > 0 && over.height() > 0)
                    drawn << w;
            }
            drawn.sort();
            const QStringList held = devices[i]->windows();
            if (held != drawn)
                out << QStringLiteral("member %1 holds [%2], the canvas draws [%3] on it")
                           .arg(i + 1).arg(held.join(QLatin1Char(' ')), drawn.join(QLatin1Char(' ')));
        }
        return out.join(QStringLiteral("; "));
    };
    auto agree = [&](const QString &step) {
        SCOPED_TRACE(step.toStdString());
        QString seen;
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return (seen = wrong()).isEmpty(); }, 20000)) << seen.toStdString();
        std::printf("  %-40s %s\n", step.toUtf8().constData(), windows.join(QLatin1Char(' ')).toUtf8().constData());
    };

    act(QStringLiteral("join"), 60000);
    // The group's word that its members run in step once sync mode is on.
    const QString told = probe->step(QStringLiteral("answer OK"), 30000);
    std::printf("  %-40s %s\n", "answer OK", told.toUtf8().constData());
    EXPECT_TRUE(told.contains(QStringLiteral("Please open sync mode!"))) << told.toStdString();
    agree(QStringLiteral("joined"));
    act(QStringLiteral("shot 01-joined"));
    ASSERT_EQ(members.size(), 2);
    ASSERT_GT(members.at(1).x(), 0) << "the second member lies beside the first";

    const QPoint second0 = members.at(1).topLeft();
    act(QStringLiteral("select-row Stitching1"));
    act(QStringLiteral("click-name m_Btn_Sig"));
    act(QStringLiteral("drop-input SDI-2 %1 %2").arg(second0.x() + 240).arg(second0.y() + 160));
    agree(QStringLiteral("dropped on the second member"));
    ASSERT_EQ(windows.size(), 1) << windows.join(' ').toStdString();
    const QRect dropped = rectOf(windows.first());
    EXPECT_TRUE(members.at(1).contains(dropped)) << "it opens on the second member";
    act(QStringLiteral("shot 02-dropped"));

    const QPoint grip = dropped.center();
    const QPoint onFirst(members.at(0).x() + 600 + dropped.width() / 2, members.at(0).y() + 400 + dropped.height() / 2);
    act(QStringLiteral("drag-from %1 %2 %3 %4").arg(grip.x()).arg(grip.y()).arg(onFirst.x()).arg(onFirst.y()));
    agree(QStringLiteral("moved onto the first member"));
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(members.at(0).contains(rectOf(windows.first()))) << windows.first().toStdString();
    act(QStringLiteral("shot 03-moved-to-first"));

    const QPoint back = rectOf(windows.first()).center();
    act(QStringLiteral("drag-from %1 %2 %3 %4").arg(back.x()).arg(back.y()).arg(grip.x()).arg(grip.y()));
    agree(QStringLiteral("moved back onto the second member"));
    ASSERT_EQ(windows.size(), 1);
    const QString left = windows.first();
    EXPECT_TRUE(members.at(1).contains(rectOf(left))) << left.toStdString();
    act(QStringLiteral("shot 04-moved-back"));

    act(QStringLiteral("close-yes"));
    ASSERT_TRUE(probe->process().waitForFinished(kExitBoundMs)) << probe->output().toStdString();
    EXPECT_EQ(probe->process().exitCode(), 0);
    probe = std::make_unique<SessionProbe>(inst);
    ASSERT_TRUE(probe->synced()) << "second start: " << probe->report().toStdString();
    act(QStringLiteral("click-name m_Btn_Dev"));
    act(QStringLiteral("select-row Stitching1"));
    act(QStringLiteral("click-name m_Btn_Sig"));
    agree(QStringLiteral("second run"));
    EXPECT_EQ(windows, QStringList{left}) << "drawn where it was, on the second member";
    act(QStringLiteral("shot 05-second-run"));
    act(QStringLiteral("signal 15"));
    ASSERT_TRUE(probe->process().waitForFinished(kExitBoundMs));
    EXPECT_EQ(probe->process().exitCode(), 0);
    EXPECT_EQ(dumpFiles(inst), QStringList());
    qunsetenv("LUMEO_PROBE_SHOTS");
    stopServer();
}

// Devices that appear, or leave and come back, while the program runs are taken in at the
// operator's reconnect: the "Device changed" bar's text and the Backup dialog's Reconnect.
// Beside two YH3 2.0 a YH3 3.0 appears: after the bar's click the tree lists the three,
// each once and online, and the new device, selected, is drawn on both canvases with the
// windows it holds and its Output page reads it. One of the first two is switched off and
// on again while a fourth device appears: Backup's Reconnect takes both in. A device whose
// version no capability file describes is named on the status bar. The next start lists
// what the reconnects did.
TEST_F(LumeoE2E, DevicesThatAppearOrComeBackAreTakenInAtTheReconnectAndAtTheNextStart)
{
    Installation inst(true);
    std::vector<std::unique_ptr<PeekedEmulator>> devices;
    devices.push_back(std::make_unique<PeekedEmulator>(inst, 0));
    devices.push_back(std::make_unique<PeekedEmulator>(inst, 1));
    ASSERT_TRUE(devices[0]->ready() && devices[1]->ready());
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR) + QStringLiteral("/DevicesThatAppear");
    QDir(shots).removeRecursively();
    qputenv("LUMEO_PROBE_SHOTS", shots.toLocal8Bit());
    auto probe = std::make_unique<SessionProbe>(inst);
    ASSERT_TRUE(probe->synced()) << probe->report().toStdString();
    auto act = [&](const QString &step, int ms = kStepBoundMs) { return loggedStep(*probe, step, ms); };
    // Until the tree lists `count` devices, each once and online, each under a name of its
    // own (a row left with an old copy of its device repeats another's name).
    QStringList rows;
    auto listed = [&](int count, const char *when) {
        SCOPED_TRACE(when);
        const bool shown = LumeoTest::waitUntil([&] {
            rows = treeRows(probe->step(QStringLiteral("tree full")));
            QSet<QString> names;
            for (const QString &r : rows)
                names.insert(r.section(QLatin1Char('/'), 0, 0).section(QLatin1Char(':'), 0, 0));
            return rows.size() == count && rows.filter(QStringLiteral(":on")).size() == count
                   && QSet<QString>(rows.begin(), rows.end()).size() == count && names.size() == count;
        }, LumeoTest::scaledMs(60000));
        EXPECT_TRUE(shown) << "the tree shows " << rows.join(QStringLiteral("; ")).toStdString() << "\n"
                           << inst.log().right(2000).toStdString();
        std::printf("  %-40s %s\n", when, rows.join(QStringLiteral("; ")).toUtf8().constData());
        return shown;
    };
    ASSERT_TRUE(listed(2, "start"));

    // A YH3 3.0 appears; the bar says the devices changed, and its click takes it in.
    devices.push_back(std::make_unique<PeekedEmulator>(inst, 2, QStringLiteral("YH3_V3.0")));
    ASSERT_TRUE(devices[2]->ready());
    act(QStringLiteral("shot 01-appeared"));
    EXPECT_EQ(act(QStringLiteral("warnbar"), LumeoTest::scaledMs(120000)), QStringLiteral("done warnbar"));
    const bool takenIn = listed(3, "after the bar's click");
    act(QStringLiteral("shot 02-taken-in"));
    ASSERT_TRUE(takenIn);
    // The row of the device on the link it came on (its number follows the server's list).
    auto rowOn = [&](int index) {
        const QRegularExpression link(QStringLiteral("/tty\\.SLABe2e%1(\\D|$)").arg(index));
        for (const QString &r : rows)
            if (r.contains(link))
                return r.section(QLatin1Char('/'), 0, 0);
        return QString();
    };
    const QString newcomer = rowOn(2);
    ASSERT_FALSE(newcomer.isEmpty()) << rows.join(QStringLiteral("; ")).toStdString();
    act(QStringLiteral("select-row ") + newcomer);
    act(QStringLiteral("click-name m_Btn_Sig"));
    CanvasesShown canvases;
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return drawnAsHeld(canvases = canvasesShown(*probe), *devices[2]); }, 30000))
        << canvases.text() << "; the device holds PVW " << devices[2]->pvwScene().join(' ').toStdString() << " PGM "
        << devices[2]->pgmScene().join(' ').toStdString();
    act(QStringLiteral("shot 03-newcomer-drawn"));
    act(QStringLiteral("dialog Output"));
    const QString lists = act(QStringLiteral("lists"));
    EXPECT_TRUE(lists.contains(QStringLiteral("1920*1080="))) << lists.toStdString();
    act(QStringLiteral("close-dialog"));

    // The second device is switched off and on again, and a fourth YH3 2.0 appears:
    // Backup's Reconnect takes both in, and the dialog lists the four devices it found.
    ASSERT_TRUE(devices[1]->stop());
    QString tree;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        tree = probe->step(QStringLiteral("tree full"));
        return treeRows(tree).filter(QStringLiteral(":off")).size() == 1;
    }, LumeoTest::scaledMs(60000))) << "the device that left is not shown offline: " << tree.toStdString();
    devices[1] = std::make_unique<PeekedEmulator>(inst, 1);
    devices.push_back(std::make_unique<PeekedEmulator>(inst, 3));
    ASSERT_TRUE(devices[1]->ready() && devices[3]->ready());
    act(QStringLiteral("click-name tab_0"));
    EXPECT_TRUE(act(QStringLiteral("dialog Backup")).contains(QStringLiteral("systemBackup")));
    act(QStringLiteral("click Reconnect"));
    // The link ports the dialog offers, as its box lists them.
    QString found;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        found = probe->step(QStringLiteral("lists"));
        return found.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts).size() == 4;
    }, LumeoTest::scaledMs(60000))) << found.toStdString();
    act(QStringLiteral("shot 04-backup-reconnected"));
    act(QStringLiteral("close-dialog"));
    ASSERT_TRUE(listed(4, "after Backup's Reconnect"));
    for (int index : {1, 3}) {
        act(QStringLiteral("select-row ") + rowOn(index));
        act(QStringLiteral("click-name m_Btn_Sig"));
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return drawnAsHeld(canvases = canvasesShown(*probe), *devices[index]); }, 30000))
            << "the device on link " << index << ": " << canvases.text();
        act(QStringLiteral("click-name m_Btn_Dev"));
    }

    // A device whose version read names a version no device description has is named on
    // the status bar, and nothing else of it is shown.
    devices.push_back(std::make_unique<PeekedEmulator>(inst, 4));
    ASSERT_TRUE(devices[4]->ready());
    ASSERT_TRUE(devices[4]->poke(0x4, QByteArray::fromHex("0205")));
    EXPECT_EQ(act(QStringLiteral("warnbar"), LumeoTest::scaledMs(120000)), QStringLiteral("done warnbar"));
    // Its link named on the left of the note too, not the link of the last message.
    const auto namesTheUnknown = [](const QString &status) {
        return status.section(QLatin1Char('|'), 0, 0).contains(QStringLiteral("tty.SLABe2e4"))
               && status.section(QLatin1Char('|'), 1).contains(QStringLiteral("tty.SLABe2e4"))
               && status.contains(QStringLiteral("2.5"));
    };
    QString status;
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return namesTheUnknown(status = probe->step(QStringLiteral("status"))); },
                                     LumeoTest::scaledMs(60000)))
        << status.toStdString();
    act(QStringLiteral("shot 05-unknown-version-named"));
    ASSERT_TRUE(listed(4, "beside the unknown version"));
    // Backup's Reconnect, once its refresh has ended, lists the devices the program shows,
    // not the one it leaves out.
    const int refreshes = inst.log().count(QStringLiteral("status: Refresh Data Successful!"));
    act(QStringLiteral("click-name tab_0"));
    EXPECT_TRUE(act(QStringLiteral("dialog Backup")).contains(QStringLiteral("systemBackup")));
    act(QStringLiteral("click Reconnect"));
    EXPECT_TRUE(LumeoTest::waitUntil(
        [&] { return inst.log().count(QStringLiteral("status: Refresh Data Successful!")) > refreshes; },
        LumeoTest::scaledMs(60000)))
        << "the reconnect's refresh ends";
    found = probe->step(QStringLiteral("lists"));
    EXPECT_EQ(found.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts).size(), 4)
        << found.toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("tty.SLABe2e4"))) << found.toStdString();
    act(QStringLiteral("close-dialog"));
    ASSERT_TRUE(listed(4, "after Backup's Reconnect beside the unknown version"));
    const QStringList beforeRestart = rows;

    // The next start reads the same: the same rows, and the same word about the unknown one.
    act(QStringLiteral("close-yes"));
    ASSERT_TRUE(probe->process().waitForFinished(kExitBoundMs)) << probe->output().toStdString();
    EXPECT_EQ(probe->process().exitCode(), 0);
    probe = std::make_unique<SessionProbe>(inst);
    ASSERT_TRUE(probe->synced()) << "second start: " << probe->report().toStdString();
    ASSERT_TRUE(listed(4, "next start"));
    QStringList sortedRows = rows, sortedBefore = beforeRestart;
    sortedRows.sort();
    sortedBefore.sort();
    EXPECT_EQ(sortedRows, sortedBefore);
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return namesTheUnknown(status = probe->step(QStringLiteral("status"))); },
                                     LumeoTest::scaledMs(60000)))
        << status.toStdString();
    act(QStringLiteral("select-row ") + rowOn(2));
    act(QStringLiteral("click-name m_Btn_Sig"));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return drawnAsHeld(canvases = canvasesShown(*probe), *devices[2]); }, 30000))
        << canvases.text();
    act(QStringLiteral("shot 06-next-start"));

    act(QStringLiteral("signal 15"));
    ASSERT_TRUE(probe->process().waitForFinished(kExitBoundMs));
    EXPECT_EQ(probe->process().exitCode(), 0);
    EXPECT_EQ(dumpFiles(inst), QStringList());
    qunsetenv("LUMEO_PROBE_SHOTS");
    stopServer();
}

// A spliced pair with a window on its second member; the first member leaves. It comes back
// answering a protocol version no device description knows, and the bar's click
// reconnects; later, back with its own version and joined again, it leaves once more and
// Backup's Reconnect runs while it is gone. Each time the tree, the selection and both
// canvases show what the registry holds: the second member alone, with the windows it
// holds, and a drop and a TAKE on it reach it.
TEST_F(LumeoE2E, AMemberThatLeavesAtAReconnectLeavesItsGroupShownAsWhatRemains)
{
    Installation inst(true);
    std::vector<std::unique_ptr<PeekedEmulator>> devices;
    devices.push_back(std::make_unique<PeekedEmulator>(inst, 0));
    devices.push_back(std::make_unique<PeekedEmulator>(inst, 1));
    ASSERT_TRUE(devices[0]->ready() && devices[1]->ready());
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR) + QStringLiteral("/AMemberThatLeaves");
    QDir(shots).removeRecursively();
    qputenv("LUMEO_PROBE_SHOTS", shots.toLocal8Bit());
    auto probe = std::make_unique<SessionProbe>(inst);
    ASSERT_TRUE(probe->synced()) << probe->report().toStdString();
    auto act = [&](const QString &step, int ms = kStepBoundMs) { return loggedStep(*probe, step, ms); };
    // The pair joined, the group selected, a window dropped on the second member.
    auto joinAndDrop = [&](const char *when) {
        SCOPED_TRACE(when);
        act(QStringLiteral("join"), 60000);
        const QString told = probe->step(QStringLiteral("answer OK"), 30000);
        EXPECT_TRUE(told.contains(QStringLiteral("Please open sync mode!"))) << told.toStdString();
        act(QStringLiteral("select-row Stitching1"));
        act(QStringLiteral("click-name m_Btn_Sig"));
        probe->step(QStringLiteral("state"));
        const QString out = probe->output();
        const QStringList members = out.section(QStringLiteral("members pvw "), -1).section(QLatin1Char('\n'), 0, 0)
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(members.size(), 2) << out.right(600).toStdString();
        // On the member that stays, wherever the join put it.
        const int stays = members.at(1).section(QLatin1Char(','), 0, 0).toInt() == devices[1]->screensStartX() ? 1 : 0;
        const QStringList second = members.at(stays).split(QLatin1Char(','));
        act(QStringLiteral("drop-input SDI-2 %1 %2").arg(second.value(0).toInt() + 240).arg(second.value(1).toInt() + 160));
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return devices[1]->windows().size() == 1; }, 30000))
            << "the second member holds the window dropped on it: " << devices[1]->windows().join(' ').toStdString();
    };
    // Once the tree shows the second member alone, online, and both canvases draw it as it
    // holds, with the selection on it; then a drop and a TAKE reach it.
    auto shownAlone = [&](const char *when) {
        SCOPED_TRACE(when);
        QStringList rows;
        EXPECT_TRUE(LumeoTest::waitUntil([&] {
            rows = treeRows(probe->step(QStringLiteral("tree full")));
            return rows.size() == 1 && rows.first().contains(QStringLiteral("tty.SLABe2e1"))
                   && rows.first().endsWith(QStringLiteral(":on"));
        }, LumeoTest::scaledMs(60000))) << "the tree shows " << rows.join(QStringLiteral("; ")).toStdString();
        act(QStringLiteral("click-name m_Btn_Sig"));
        // Drawn once on each canvas, not lost, with the windows its table holds.
        CanvasesShown canvases;
        const auto asHeld = [&] {
            canvases = canvasesShown(*probe);
            return canvases.devices == QStringList{QStringLiteral("0"), QStringLiteral("0")}
                   && canvases.pvw == devices[1]->windows();
        };
        EXPECT_TRUE(LumeoTest::waitUntil(asHeld, 30000))
            << canvases.text() << "; the device holds " << devices[1]->windows().join(' ').toStdString();
        const int held = devices[1]->windows().size();
        probe->step(QStringLiteral("state"));
        const QString out = probe->output();
        const QStringList member = out.section(QStringLiteral("members pvw "), -1).section(QLatin1Char('\n'), 0, 0)
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0).split(QLatin1Char(','));
        act(QStringLiteral("drop-input SDI-2 %1 %2").arg(member.value(0).toInt() + 1800).arg(member.value(1).toInt() + 900));
        act(QStringLiteral("take"));
        EXPECT_TRUE(LumeoTest::waitUntil([&] {
            return asHeld() && devices[1]->windows().size() == held + 1 && canvases.pgm == canvases.pvw;
        }, 30000)) << "after the drop and the TAKE: " << canvases.text() << "; the device holds "
                   << devices[1]->windows().join(' ').toStdString();
    };

    joinAndDrop("joined");
    act(QStringLiteral("shot 01-joined"));
    // The first member comes back answering an unknown protocol version: the bar's click.
    ASSERT_TRUE(devices[0]->stop());
    CanvasesShown lost;
    QString tree;
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return (lost = canvasesShown(*probe)).devices.contains(QStringLiteral("2")); },
                                     LumeoTest::scaledMs(60000)))
        << "the member that left is not shown lost: " << lost.text();
    devices[0] = std::make_unique<PeekedEmulator>(inst, 0);
    ASSERT_TRUE(devices[0]->ready());
    ASSERT_TRUE(devices[0]->poke(0x4, QByteArray::fromHex("0205")));
    EXPECT_EQ(act(QStringLiteral("warnbar"), LumeoTest::scaledMs(120000)), QStringLiteral("done warnbar"));
    QString status;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        status = probe->step(QStringLiteral("status"));
        return status.contains(QStringLiteral("tty.SLABe2e0")) && status.contains(QStringLiteral("2.5"));
    }, LumeoTest::scaledMs(60000))) << status.toStdString();
    shownAlone("the first member left out for its version");
    act(QStringLiteral("shot 02-left-out"));

    // Back with its own version it is taken in at the bar's click, in the group both still
    // hold; it leaves again, and Backup's Reconnect runs while it is gone.
    ASSERT_TRUE(devices[0]->poke(0x4, QByteArray::fromHex("0200")));
    ASSERT_TRUE(devices[0]->stop());
    devices[0] = std::make_unique<PeekedEmulator>(inst, 0);
    ASSERT_TRUE(devices[0]->ready());
    EXPECT_EQ(act(QStringLiteral("warnbar"), LumeoTest::scaledMs(120000)), QStringLiteral("done warnbar"));
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        const QStringList rows = treeRows(tree = probe->step(QStringLiteral("tree full")));
        return rows.size() == 1 && rows.first().startsWith(QStringLiteral("Stitching1"));
    }, LumeoTest::scaledMs(60000))) << tree.toStdString();
    act(QStringLiteral("select-row Stitching1"));
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return canvasesShown(*probe).devices.size() == 4; }, 30000))
        << "the group is drawn: " << canvasesShown(*probe).text();
    ASSERT_TRUE(devices[0]->stop());
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return (lost = canvasesShown(*probe)).devices.contains(QStringLiteral("2")); },
                                     LumeoTest::scaledMs(60000)))
        << "the member that left is not shown lost: " << lost.text();
    act(QStringLiteral("click-name tab_0"));
    EXPECT_TRUE(act(QStringLiteral("dialog Backup")).contains(QStringLiteral("systemBackup")));
    act(QStringLiteral("click Reconnect"));
    QString found;
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        found = probe->step(QStringLiteral("lists"));
        return found.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts).size() == 1;
    }, LumeoTest::scaledMs(60000))) << found.toStdString();
    act(QStringLiteral("close-dialog"));
    shownAlone("Backup's Reconnect while the first member is gone");
    act(QStringLiteral("shot 03-gone-at-backup-reconnect"));

    // A version read the device refuses at the next reconnect is told with its name.
    ASSERT_TRUE(devices[1]->refuse(0x4));
    act(QStringLiteral("click-name tab_0"));
    EXPECT_TRUE(act(QStringLiteral("dialog Backup")).contains(QStringLiteral("systemBackup")));
    act(QStringLiteral("click Reconnect"));
    EXPECT_TRUE(LumeoTest::waitUntil([&] {
        status = probe->step(QStringLiteral("status"));
        return status.contains(QStringLiteral("Refresh Data fail!"));
    }, LumeoTest::scaledMs(60000))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("Refresh Data fail! (YH3-"))) << status.toStdString();
    act(QStringLiteral("close-dialog"));
    ASSERT_TRUE(devices[1]->accept());

    act(QStringLiteral("signal 15"));
    ASSERT_TRUE(probe->process().waitForFinished(kExitBoundMs));
    EXPECT_EQ(probe->process().exitCode(), 0);
    EXPECT_EQ(dumpFiles(inst), QStringList());
    qunsetenv("LUMEO_PROBE_SHOTS");
    stopServer();
}

// Where no server can be had, the window comes up at once and the operator is told
// which step failed, instead of a silent wait and a made-up device.
TEST_F(LumeoE2E, WithoutAUsableServerTheOperatorIsToldWhichStepFailed)
{
    struct Case
    {
        const char *name;
        bool withServer;
        const char *version; // written into the bundle's Info.plist when not null
        QString told;
        bool portHeld = false; // another program listens on the server's port
    };
    const Case cases[] = {
        {"bundle missing", false, nullptr, QStringLiteral("The device-access server program is missing: ")},
        {"too old", true, "4.1.42.0", QStringLiteral("The running device-access server is too old or has no version.")},
        {"port held", true, nullptr,
         QStringLiteral("Another program holds the device-access server's port 15200; the server cannot be used."), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Installation inst(c.withServer);
        ForeignListener foreign;
        if (c.portHeld) {
            ASSERT_TRUE(foreign.listen(15200)) << "a listener of the test's own on 127.0.0.1:15200";
        }
        QProcess oldServer;
        if (c.version) {
            const QString plist = inst.appDir() + "/ZelServer/ZelServerMaster.app/Contents/Info.plist";
            QString text = readFile(plist);
            text.replace(QStringLiteral("<string>4.1.43.0</string>"), QStringLiteral("<string>%1</string>").arg(c.version));
            QFile::remove(plist); // a hard link: write a new file
            QFile out(plist);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
            out.close();
            inst.startServer(oldServer);
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return LumeoProcess::listensOnTcpPort(oldServer.processId(), 15200); }, 30000));
        }
        const QString probe = inst.appDir() + "/lumeo-runapp-probe";
        ASSERT_TRUE(QFile::copy(QStringLiteral(PROBE_PROGRAM), probe));
        QProcess p;
        QProcessEnvironment env = inst.environment();
        env.insert(QStringLiteral("LUMEO_PROBE_STAY"), QStringLiteral("OK"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        p.start(probe, QStringList());
        QString out;
        ASSERT_TRUE(LumeoTest::waitUntil([&] {
            out += QString::fromLocal8Bit(p.readAll());
            return out.contains(c.told); // the box's texts, as the probe prints them
        }, kStartBoundMs)) << out.right(3000).toStdString();
#ifndef __SANITIZE_ADDRESS__
        // Far from the start limit of 60 s; under AddressSanitizer a whole start alone
        // takes about half of that, so only the plain build judges the time.
        // A login at a held port waits out its send and answer time-outs (10 s each) first.
        EXPECT_LT(clock.elapsed(), c.portHeld ? 45000 : 30000);
#endif
        EXPECT_TRUE(inst.log().contains(QStringLiteral("status: ") + c.told)) << inst.log().right(2000).toStdString();
        p.terminate();
        ASSERT_TRUE(p.waitForFinished(kExitBoundMs));
        EXPECT_EQ(p.exitCode(), 0);
        if (c.version) {
            oldServer.terminate();
            oldServer.waitForFinished(10000);
        }
        if (c.portHeld) {
            // The server Lumeo started waits for the port; it is not left to the next row.
            for (qint64 pid : LumeoProcess::findProcessesByName(QStringLiteral("ZelServerMaster")))
                EXPECT_TRUE(LumeoProcess::terminateProcess(pid)) << "the server " << pid << " ends";
        }
    }
}


// Every tool page and every window its tool buttons open, as a new operator sees them:
// no text cut, unreadable or an identifier, no tool button without a picture. The grabs
// stay under Testing/screenshots/ of the build tree.
// The real Lumeo behind the survey probe, with the test's data folders; `arguments` as
// typed after the program's name ("0": Chinese).
class SurveyedLumeo
{
public:
    SurveyedLumeo(const Installation &inst, const QString &shots, const QStringList &arguments = {},
                  const QString &only = QString(), const QSize &window = QSize(1920, 1050), bool english = false)
        : m_inst(inst)
    {
        const QString probe = inst.appDir() + "/lumeo-survey-probe";
        if (!QFileInfo::exists(probe)) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(SURVEY_PROBE_PROGRAM), probe));
        }
        QProcessEnvironment env = inst.environment();
        env.insert("LUMEO_PROBE_DIR", inst.root());
        env.insert("LUMEO_PROBE_SHOTS", shots);
        // Maximised on the screen (1920 x 1080 unless told otherwise).
        env.insert("LUMEO_PROBE_WIDTH", QString::number(window.width()));
        env.insert("LUMEO_PROBE_HEIGHT", QString::number(window.height()));
        if (!only.isEmpty())
            env.insert("LUMEO_PROBE_ONLY", only);
        // "1": English, in which no Chinese text may show.
        if (english || arguments == QStringList{QStringLiteral("1")})
            env.insert("LUMEO_PROBE_LANGUAGE", "en");
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(probe, arguments);
        // The log is kept across starts: this start's first sync is one more than before
        // (counted from nothing once the log has been rotated).
        const QString marker = QStringLiteral("MainWindow::slot_syncDeviceDataCompleted");
        QString log = inst.log();
        int before = log.count(marker);
        m_started = m_process.waitForStarted(10000) && LumeoTest::waitUntil([&] {
            const QString now = inst.log();
            if (now.size() < log.size())
                before = 0;
            log = now;
            return now.count(marker) > before;
        }, kStartBoundMs);
    }
    ~SurveyedLumeo()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(kExitBoundMs))
            m_process.kill();
    }
    bool started() const { return m_started; }
    QProcess &process() { return m_process; }

    // Drops the trigger file (with its content) and collects the output up to `done`.
    QString ask(const QString &trigger, const QByteArray &content, const QString &done, int boundMs)
    {
        // Put in place whole, as the probe reads what it finds (an empty language means none).
        QSaveFile file(m_inst.root() + QLatin1Char('/') + trigger);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        EXPECT_TRUE(file.commit()) << trigger.toStdString();
        QString out;
        const bool finished = LumeoTest::waitUntil([&] {
            out += QString::fromUtf8(m_process.readAll());
            return out.contains(done);
        }, boundMs);
        EXPECT_TRUE(finished) << out.right(4000).toStdString();
        return out;
    }
    // The texts the probe read in the window after choosing `displayName` (or nothing).
    QMap<QString, QString> texts(const QString &displayName = {})
    {
        QMap<QString, QString> said;
        const QString out = ask(QStringLiteral("do-language"), displayName.toUtf8(), QStringLiteral("done language"), 60000);
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("said ")))
                said.insert(line.section(QLatin1Char(' '), 1, 1), line.section(QLatin1Char(' '), 2));
            if (line.startsWith(QStringLiteral("fault ")))
                ADD_FAILURE() << line.toStdString();
        }
        return said;
    }

private:
    const Installation &m_inst;
    QProcess m_process;
    bool m_started = false;
};

// Every tool page and each window its buttons open, in the language `arguments` choose:
// grabbed, nothing clipped, readable, every tool button with a picture.
// With `only`, just the windows that tool button opens.
void surveyEveryPage(const QString &shotsName, const QStringList &arguments, const QString &profile = kDemoModel,
                     const QString &only = QString(), const QSize &window = QSize(1920, 1050))
{
    Installation inst(true);
    Emulator emulator(inst, true, profile);
    ASSERT_TRUE(emulator.ready());
    // Something to report, so that Diagnostic opens its dialog.
    const QByteArray diagnosis("Test Item:Test Result:title;Temperature:71C:warning;Fan:0rpm:error;Power:12.1V:normal;");
    ASSERT_TRUE(emulator.poke(QStringLiteral("13800000"), QString::fromLatin1(diagnosis.toHex() + "00")));
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR "/") + shotsName;
    QDir(shots).removeRecursively();
    {
        SurveyedLumeo lumeo(inst, shots, arguments, only, window);
        ASSERT_TRUE(lumeo.started()) << inst.log().right(3000).toStdString();
        const QString out = lumeo.ask(QStringLiteral("do-survey"), {}, QStringLiteral("done survey"), kSurveyBoundMs);
        QStringList faults, grabs;
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("fault ")))
                faults << line;
            if (line.startsWith(QStringLiteral("shot ")))
                grabs << line;
            if (line.startsWith(QStringLiteral("note ")))
                std::printf("%s\n", line.toUtf8().constData()); // for the catalogues
        }
        EXPECT_GE(grabs.size(), only.isEmpty() ? 15 : 1) << "the pages and the windows of their buttons were grabbed";
        EXPECT_EQ(faults, QStringList()) << faults.join(QLatin1Char('\n')).toStdString();
    }
    stopServer();
}

TEST_F(LumeoE2E, EveryToolPageAndItsWindowsAreReadableAndDrawn)
{
    surveyEveryPage(QStringLiteral("EveryToolPageAndItsWindowsAreReadableAndDrawn"), {QStringLiteral("1")});
}

TEST_F(LumeoE2E, EveryToolPageAndItsWindowsAreReadableAndDrawnInChinese)
{
#ifdef __SANITIZE_ADDRESS__
    // The same windows as in English with other texts: the English survey covers the
    // memory checks, and a second whole survey would double the sanitizer run's time.
    GTEST_SKIP() << "run in the plain build";
#endif
    surveyEveryPage(QStringLiteral("EveryToolPageAndItsWindowsAreReadableAndDrawnInChinese"), {QStringLiteral("0")});
}

// The tool strip on a 1366 x 768 screen (the window maximised below a 30-pixel panel):
// every page's buttons within the strip, none reached only by scrolling, every caption
// whole, in both languages.
TEST_F(LumeoE2E, EveryToolPageFitsAndReadsOnA1366By768Screen)
{
    for (const char *language : {"1", "0"})
        surveyEveryPage(QStringLiteral("EveryToolPageFitsOnA1366By768Screen-") + QLatin1String(language[0] == '0' ? "zh_CN" : "en"),
                        {QLatin1String(language)}, kDemoModel, QStringLiteral("none"), QSize(1366, 738));
}

// Diagnostic's dialog, on a protocol-2.4 model (its controllers include the device's
// self-diagnosis) that has something to report.
TEST_F(LumeoE2E, DiagnosticsDialogIsReadableInBothLanguages)
{
    for (const char *language : {"1", "0"})
        surveyEveryPage(QStringLiteral("DiagnosticsDialogIsReadable-") + QLatin1String(language[0] == '0' ? "zh_CN" : "en"),
                        {QLatin1String(language)}, QStringLiteral("W3570_V2.4_0x621A"), QStringLiteral("Diagnostic"));
}

// The Output and Input dialogs and the canvases of models with outputs to switch, in both
// languages: the preview canvas names its outputs as the program canvas does (the probe
// reports a difference as a fault), and the grabs are there to be looked at.
TEST_F(LumeoE2E, OutputAndInputDialogsAndTheCanvasesOfOutputSwitchingModelsReadInBothLanguages)
{
#ifdef __SANITIZE_ADDRESS__
    // Six whole programs outlast the test's time under the sanitizer: English covers the
    // memory checks, the plain build both languages.
    const std::vector<const char *> languages{"1"};
#else
    const std::vector<const char *> languages{"1", "0"};
#endif
    for (const char *model : {"YH3_V2.0_0x7104", "KovraKi_V2.6_0x6205", "W3570_V2.4_0x621A"})
        for (const char *language : languages) {
            const QString name =
                QStringLiteral("%1-%2").arg(QLatin1String(model), QLatin1String(language[0] == '0' ? "zh_CN" : "en"));
            SCOPED_TRACE(name.toStdString());
            surveyEveryPage(QStringLiteral("OutputAndInputDialogs/") + name, {QLatin1String(language)},
                            QLatin1String(model), QStringLiteral("Output|Input"));
        }
}

// The tool strip's tabs, the System page's captions and Qt's own file dialog as the
// probe read them, all in one language, without a restart.
void expectStripIn(const QMap<QString, QString> &said, bool chinese)
{
    const QStringList tabs{said.value("tab_0"), said.value("tab_1"), said.value("tab_2")};
    EXPECT_EQ(tabs, chinese ? QStringList({QString::fromUtf8("系统"), QString::fromUtf8("设置"), QStringLiteral("OSD")})
                            : QStringList({"System", "Setting", "OSD"}));
    const struct { const char *name, *english, *chinese; } captions[] = {
        {"system-Self-Test", "Self-Test", "自检"},         {"system-Language", "Language", "语言"},
        {"system-Restore_factory", "Restore factory", "恢复出厂"}, {"system-Backup", "Backup", "备份"},
        {"system-Logs", "Logs", "日志"},                   {"system-About", "About", "关于"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(said.value(QLatin1String(c.name)), chinese ? QString::fromUtf8(c.chinese) : QLatin1String(c.english))
            << c.name;
    const QString files = said.value("filedialog");
    EXPECT_TRUE(chinese ? files.contains(QString::fromUtf8("保存")) : files.contains(QStringLiteral("Save")))
        << files.toStdString();
    // The preset dialog, opened by the Setting page's PresetNew after the switch.
    EXPECT_EQ(said.value("preset-title"), chinese ? QString::fromUtf8("新建预设") : QStringLiteral("New Preset"));
    const QMap<QString, QString> functions{{"Save", "保存"},   {"Scene In", "场景入"}, {"Scene Out", "场景出"},
                                           {"Clear", "清除"},  {"Clear All", "全部清除"}, {"Play", "播放"}};
    const QStringList shown = said.value("preset-buttons").split(QLatin1Char('|'));
    EXPECT_TRUE(shown.contains(chinese ? QString::fromUtf8("全部清除") : QStringLiteral("Clear All"))) << shown.join(' ').toStdString();
    for (const QString &caption : shown)
        EXPECT_TRUE(chinese ? functions.values().contains(caption) : functions.contains(caption)) << caption.toStdString();
    EXPECT_EQ(said.value("preset-ok"), chinese ? QString::fromUtf8("确定") : QStringLiteral("OK"));
    EXPECT_EQ(said.value("preset-cancel"), chinese ? QString::fromUtf8("取消") : QStringLiteral("Cancel"));
    EXPECT_EQ(said.value("preset-tiles"), chinese ? QString::fromUtf8("场景1|场景2") : QStringLiteral("Preset1|Preset2"));
}

// The operator changes the language in the Language dialog and by a line typed in the
// terminal, both ways; the window follows at once and the next start keeps the choice.
TEST_F(LumeoE2E, TheLanguageDialogAndTheTerminalSwitchBothWaysAndTheNextStartKeepsIt)
{
    Installation inst(true);
    Emulator emulator(inst);
    ASSERT_TRUE(emulator.ready());
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR "/TheLanguageDialogAndTheTerminalSwitchBothWays");
    const QString device = QStringLiteral("m_Btn_Dev");
    {
        SurveyedLumeo lumeo(inst, shots);
        ASSERT_TRUE(lumeo.started()) << inst.log().right(3000).toStdString();
        EXPECT_TRUE(inst.userSettings().contains(QStringLiteral("OverrideLanguage=en"))) << inst.userSettings().toStdString();
        EXPECT_EQ(lumeo.texts().value(device), QStringLiteral("Device"));

        const QMap<QString, QString> english = lumeo.texts();
        expectStripIn(english, false);
        const QMap<QString, QString> chinese = lumeo.texts(QString::fromUtf8("中文(zh-cn)"));
        EXPECT_EQ(chinese.value(device), QString::fromUtf8("设备"));
        expectStripIn(chinese, true);
        EXPECT_EQ(chinese.value(QStringLiteral("dialog-open")), QStringLiteral("0"));
        EXPECT_TRUE(inst.userSettings().contains(QStringLiteral("OverrideLanguage=zh_CN"))) << inst.userSettings().toStdString();
    }
    {
        SurveyedLumeo lumeo(inst, shots);
        ASSERT_TRUE(lumeo.started()) << inst.log().right(3000).toStdString();
        const QMap<QString, QString> started = lumeo.texts();
        EXPECT_EQ(started.value(device), QString::fromUtf8("设备")) << "the next start keeps Chinese";
        expectStripIn(started, true);

        // Any line but "0" typed in the terminal: English; "0": Chinese again.
        lumeo.process().write("1\n");
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.userSettings().contains(QStringLiteral("OverrideLanguage=en")); }, 15000));
        const QMap<QString, QString> typedEnglish = lumeo.texts();
        EXPECT_EQ(typedEnglish.value(device), QStringLiteral("Device"));
        expectStripIn(typedEnglish, false);
        lumeo.process().write("0\n");
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return inst.userSettings().contains(QStringLiteral("OverrideLanguage=zh_CN")); }, 15000));
        const QMap<QString, QString> typedChinese = lumeo.texts();
        EXPECT_EQ(typedChinese.value(device), QString::fromUtf8("设备"));
        expectStripIn(typedChinese, true);

        // Back to English in the dialog, which now reads in Chinese.
        const QMap<QString, QString> back = lumeo.texts(QStringLiteral("English(en)"));
        EXPECT_EQ(back.value(device), QStringLiteral("Device"));
        expectStripIn(back, false);
        EXPECT_TRUE(inst.userSettings().contains(QStringLiteral("OverrideLanguage=en")));
    }
    {
        SurveyedLumeo lumeo(inst, shots);
        ASSERT_TRUE(lumeo.started());
        EXPECT_EQ(lumeo.texts().value(device), QStringLiteral("Device")) << "the next start keeps English";
    }
    stopServer();
}

// Started in Chinese and switched to English in the Language dialog: every tool page and
// each window its buttons open read in English, without a restart.
TEST_F(LumeoE2E, AfterASwitchToEnglishEveryToolPageAndItsWindowsReadInEnglish)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "a whole survey more; the English survey covers the memory checks";
#endif
    Installation inst(true);
    Emulator emulator(inst);
    ASSERT_TRUE(emulator.ready());
    const QString shots = QStringLiteral(LUMEO_SCREENSHOT_DIR "/AfterASwitchToEnglishEveryToolPage");
    QDir(shots).removeRecursively();
    SurveyedLumeo lumeo(inst, shots, {QStringLiteral("0")}, QString(), QSize(1920, 1050), true);
    ASSERT_TRUE(lumeo.started()) << inst.log().right(3000).toStdString();
    expectStripIn(lumeo.texts(QStringLiteral("English(en)")), false);
    // The whole survey after the switch, on a loaded machine: a generous bound.
    const QString out = lumeo.ask(QStringLiteral("do-survey"), {}, QStringLiteral("done survey"), 2 * kSurveyBoundMs);
    QStringList faults;
    for (const QString &line : out.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("fault ")))
            faults << line;
    EXPECT_EQ(faults, QStringList()) << faults.join(QLatin1Char('\n')).toStdString();
    stopServer();
}

// The demo runs a program that crashes (a dump left, killed by SIGSEGV: exit code 139):
// the script passes the code on and says that the program crashed and where its dump lies.
TEST_F(LumeoE2E, TheDemoPassesACrashedProgramsExitCodeOnAndNamesTheCrash)
{
    const QString folder = QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/demo-crash-") + QString::number(::getpid());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString crasher = QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/crasher-") + QString::number(::getpid()) + QStringLiteral(".sh");
    {
        QFile script(crasher);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "mkdir -p \"$XDG_DATA_HOME/Orinfield/Lumeo/dump\"\n"
                     "echo dump > \"$XDG_DATA_HOME/Orinfield/Lumeo/dump/lumeo-crash.dmp\"\n"
                     "kill -SEGV $$\n");
    }
    QFile::setPermissions(crasher, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMEO_DEMO_DIR"), folder);
    env.insert(QStringLiteral("LUMEO_DEMO_PROGRAM"), crasher);
    demo.setProcessEnvironment(env);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(QStringLiteral("bash"), {QStringLiteral(LUMEO_SOURCE_DIR "/scripts/demo.sh"), QStringLiteral(LUMEO_BUILD_DIR),
                                        QStringLiteral("0")});
    ASSERT_TRUE(demo.waitForFinished(kExitBoundMs + 30000));
    const QString out = QString::fromLocal8Bit(demo.readAll());
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 139) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("demo: Lumeo crashed: exit code 139 (signal SEGV); the crash dump is in ") + folder
                             + QStringLiteral("/data/Orinfield/Lumeo/dump")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("lumeo-crash.dmp"))) << out.toStdString();
    if (!HasFailure()) {
        QDir(folder).removeRecursively();
        QFile::remove(crasher);
    }
}

// The demo as the README offers it: "0" and Enter typed in its terminal switch Lumeo to
// Chinese, and the next demo starts in Chinese.
TEST_F(LumeoE2E, ZeroTypedInTheDemoTerminalSwitchesToChineseAndTheNextDemoKeepsIt)
{
    const QString folder = QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/demo-") + QString::number(::getpid());
    QDir(folder).removeRecursively();
    const QString settings = folder + QStringLiteral("/config/Orinfield/Lumeo.ini");
    const QString log = folder + QStringLiteral("/data/Orinfield/Lumeo/log/Lumeo.log");
    const QString startLine = QString::fromUtf8("程序启动，配置文件语言类型");
    for (int start = 0; start < 2; ++start) {
        QProcess demo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUMEO_DEMO_DIR"), folder);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        relaxSanitizerForX(env);
        demo.setProcessEnvironment(env);
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.start(QStringLiteral("bash"), {QStringLiteral(LUMEO_SOURCE_DIR "/scripts/demo.sh"), QStringLiteral(LUMEO_BUILD_DIR),
                                            QStringLiteral("0")});
        ASSERT_TRUE(demo.waitForStarted(10000));
        QString out;
        ASSERT_TRUE(LumeoTest::waitUntil([&] {
            out += QString::fromLocal8Bit(demo.readAll());
            return out.contains(QStringLiteral("demo: Lumeo shows the device"));
        }, kStartBoundMs)) << out.toStdString() << readFile(log).right(3000).toStdString();
        // Said once the window draws the device: its first read has ended.
        EXPECT_TRUE(readFile(log).contains(QStringLiteral("MainWindow::slot_syncDeviceDataCompleted"))) << readFile(log).right(3000).toStdString();
        if (start == 0) {
            EXPECT_TRUE(readFile(log).contains(startLine + QStringLiteral("en")));
            demo.write("0\n");
            EXPECT_TRUE(LumeoTest::waitUntil([&] { return readFile(settings).contains(QStringLiteral("OverrideLanguage=zh_CN")); }, 15000))
                << readFile(settings).toStdString();
            EXPECT_TRUE(LumeoTest::waitUntil([&] { return readFile(log).contains(QStringLiteral("input=========================== \"0\"")); }, 5000))
                << readFile(log).right(2000).toStdString();
        } else {
            EXPECT_TRUE(readFile(log).contains(startLine + QStringLiteral("zh_CN"))) << readFile(log).left(3000).toStdString();
        }
        // The demo's stop, as on Ctrl-C in its terminal: Lumeo closes, the server is asked to
        // exit. (SIGTERM takes the same way; a test started in the background ignores SIGINT.)
        ::kill(static_cast<pid_t>(demo.processId()), SIGTERM);
        const bool ended = demo.waitForFinished(kExitBoundMs + 30000);
        out += QString::fromLocal8Bit(demo.readAll());
        ASSERT_TRUE(ended) << "the demo ends after its stop; it printed: " << out.toStdString()
                           << "\nLumeo's log ends: " << readFile(log).right(3000).toStdString();
        EXPECT_EQ(demo.exitCode(), 0) << out.toStdString();
    }
    if (!HasFailure())
        QDir(folder).removeRecursively();
}

// Ctrl-C as soon as the demo has started, before Lumeo could take a stop (on the user's
// display and under the demo's own Xvfb): Lumeo still closes cleanly and the demo ends.
TEST_F(LumeoE2E, TheDemoStoppedAsSoonAsItStartsClosesLumeoCleanlyAndEnds)
{
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "under the demo's Xvfb" : "on the display");
        const QString folder = QStringLiteral(TEST_WORK_DIR) + QStringLiteral("/demo-early-") + QString::number(::getpid());
        QDir(folder).removeRecursively();
        const QString log = folder + QStringLiteral("/data/Orinfield/Lumeo/log/Lumeo.log");
        QProcess demo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUMEO_DEMO_DIR"), folder);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (headless) {
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        relaxSanitizerForX(env);
        demo.setProcessEnvironment(env);
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.start(QStringLiteral("bash"), {QStringLiteral(LUMEO_SOURCE_DIR "/scripts/demo.sh"), QStringLiteral(LUMEO_BUILD_DIR),
                                            QStringLiteral("0")});
        ASSERT_TRUE(demo.waitForStarted(10000));
        QString out;
        ASSERT_TRUE(LumeoTest::waitUntil([&] {
            out += QString::fromLocal8Bit(demo.readAll());
            return out.contains(QStringLiteral("demo: press Ctrl-C"));
        }, kStartBoundMs)) << out.toStdString();
        ::kill(static_cast<pid_t>(demo.processId()), SIGTERM);
        const bool ended = demo.waitForFinished(kExitBoundMs + 30000);
        out += QString::fromLocal8Bit(demo.readAll());
        ASSERT_TRUE(ended) << "the demo ends after its stop; it printed: " << out.toStdString()
                           << "\nLumeo's log ends: " << readFile(log).right(3000).toStdString();
        EXPECT_EQ(demo.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("demo: Lumeo ended (exit code 0)"))) << out.toStdString();
        EXPECT_TRUE(readFile(log).contains(QStringLiteral("Lumeo: closing on SIGTERM"))) << readFile(log).right(3000).toStdString();
        if (!HasFailure())
            QDir(folder).removeRecursively();
    }
}

int main(int argc, char **argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || QByteArray(argv[i]).startsWith("--gtest_list_tests");
    if (!listing && !qEnvironmentVariableIsSet(kInside) && !qEnvironmentVariableIsSet(kNoNamespace)) {
        // Again, as pid 1 of a PID namespace with network and IPC namespaces of its own, on
        // Xvfb: the program's start semaphore is a machine-wide key, which another test's
        // program holding it must not make this one wait for. Every such Xvfb is display 0,
        // so the X socket folder and the keymap folder (server-0.xkm, made exclusively) are
        // its own too: tests started side by side lost their X server to each other.
        qputenv(kInside, "1");
        QStringList args = {"--pid", "--net", "--ipc", "--fork", "--mount-proc", "sh", "-c",
                            "ip link set lo up && mkdir -p -m 1777 /tmp/.X11-unix"
                            " && mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix"
                            " && { [ ! -d /var/lib/xkb ] || mount -t tmpfs tmpfs /var/lib/xkb; }"
                            " && exec \"$0\" \"$@\"",
                            QString::fromLocal8Bit(argv[0])};
        for (int i = 1; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        if (QProcess::execute(QStringLiteral("unshare"), {"--pid", "--net", "--ipc", "--fork", "--mount-proc", "true"}) == 0) {
            std::vector<QByteArray> storage;
            storage.push_back("unshare");
            for (const QString &a : args)
                storage.push_back(a.toLocal8Bit());
            std::vector<char *> raw;
            for (QByteArray &b : storage)
                raw.push_back(b.data());
            raw.push_back(nullptr);
            ::execvp("unshare", raw.data());
        }
        qunsetenv(kInside);
        qputenv(kNoNamespace, "1");
    }
    // Inside: on an Xvfb display of its own.
    if (!listing && qEnvironmentVariableIsSet(kInside) && !LumeoTest::runOnOwnXvfb(kOnDisplay, "-screen 0 1600x1000x24", argc, argv))
        qputenv(kNoNamespace, "1");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

