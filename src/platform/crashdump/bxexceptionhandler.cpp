#include "bxexceptionhandler.h"

#include "internal/signalsafewriter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QUuid>
#include <QtDebug>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>
#include <vector>

namespace {

using CrashDump::FixedText;

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr std::size_t kPathCapacity = 4096;
constexpr std::size_t kTextCapacity = 5 * kPathCapacity + 256;
constexpr std::size_t kAltStackSize = 128 * 1024;
constexpr int kMaxFrames = 64;

// Everything the signal handler reads. Filled by the constructor before the handlers
// are installed and left alone while they are.
struct CrashSettings
{
    char dumpPath[kPathCapacity] = {};
    char textPath[kPathCapacity] = {};
    // Lines 1 and 2 of the text file, then (after the application name) lines 4 to 6;
    // "CurrentTime:" is added at the crash.
    char textHead[kTextCapacity] = {};
    std::size_t textHeadLength = 0;
    char textTail[kTextCapacity] = {};
    std::size_t textTailLength = 0;
    int64_t utcOffsetSeconds = 0;
    bool reporterOn = false;
    std::string reporterProgram;
    QStringList arguments; // the reporter's five, as prepared; only the name changes later
    BxExceptionHandler::LastMomentCallback callback = nullptr;
    struct sigaction previous[kSignalCount] = {};
    stack_t previousStack = {};
    bool stackInstalled = false;
};

CrashSettings g_settings;

// What changes with the application's name after the start: the text file's third line
// and the reporter's arguments. Two copies, so that the handler reads a whole one while
// the GUI thread prepares the other.
struct CrashNames
{
    char appName[kPathCapacity] = {};
    std::size_t appNameLength = 0;
    std::vector<std::string> reporterArgs;
    std::vector<char *> reporterArgv;
};
CrashNames g_names[2];
std::atomic<int> g_nameSlot{0};

std::atomic<bool> g_installed{false};
QDateTime g_startTime;
std::atomic<int> g_crashing{0};
alignas(16) char g_altStack[kAltStackSize];

int64_t currentUtcOffset()
{
    const time_t now = ::time(nullptr);
    struct tm local = {};
    ::localtime_r(&now, &local);
    return local.tm_gmtoff;
}

bool copyPath(char *target, const QByteArray &source)
{
    if (static_cast<std::size_t>(source.size()) + 1 > kPathCapacity)
        return false;
    std::memcpy(target, source.constData(), static_cast<std::size_t>(source.size()));
    target[source.size()] = '\0';
    return true;
}

void writeDumpBody(int fd, int signalNumber, const siginfo_t *info, const void *context)
{
    char buffer[512];
    FixedText out(buffer, sizeof buffer);
    auto flush = [&] {
        CrashDump::writeAll(fd, out.data(), out.size());
        out.clear();
    };

    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    out.text("LUMEO-CRASH-DUMP 1\n");
    out.text("signal ").decimal(signalNumber).ch('\n');
    if (info) {
        out.text("code ").decimal(info->si_code).ch('\n');
        out.text("address ").hex(reinterpret_cast<uintptr_t>(info->si_addr)).ch('\n');
    }
    out.text("pid ").decimal(::getpid()).ch('\n');
    out.text("thread ").decimal(static_cast<int64_t>(::syscall(SYS_gettid))).ch('\n');
    out.text("time ").decimal(now.tv_sec).ch('\n');
    flush();

#if defined(__x86_64__)
    if (context) {
        const auto *uc = static_cast<const ucontext_t *>(context);
        out.text("registers\n");
        flush();
        for (int i = 0; i < NGREG; ++i) {
            out.text("  r").decimal(i).ch(' ').hex(static_cast<uint64_t>(uc->uc_mcontext.gregs[i])).ch('\n');
            flush();
        }
    }
#else
    (void)context;
#endif

    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    out.text("backtrace\n");
    flush();
    for (int i = 0; i < count; ++i) {
        out.text("  ").hex(reinterpret_cast<uintptr_t>(frames[i])).ch('\n');
        flush();
    }

    // The memory map makes the addresses above resolvable against the binaries.
    out.text("maps\n");
    flush();
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(maps, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            CrashDump::writeAll(fd, chunk, static_cast<std::size_t>(n));
        }
        ::close(maps);
    }
}

bool writeDump(int signalNumber, const siginfo_t *info, const void *context)
{
    const int fd = ::open(g_settings.dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    writeDumpBody(fd, signalNumber, info, context);
    return ::close(fd) == 0;
}

void writeTextFile()
{
    const int fd = ::open(g_settings.textPath, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const CrashNames &names = g_names[g_nameSlot.load()];
    CrashDump::writeAll(fd, g_settings.textHead, g_settings.textHeadLength);
    CrashDump::writeAll(fd, names.appName, names.appNameLength);
    CrashDump::writeAll(fd, "\n", 1);
    CrashDump::writeAll(fd, g_settings.textTail, g_settings.textTailLength);
    char buffer[64];
    FixedText line(buffer, sizeof buffer);
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    line.text("CurrentTime:");
    CrashDump::appendLocalTime(line, now.tv_sec, g_settings.utcOffsetSeconds);
    line.ch('\n');
    CrashDump::writeAll(fd, line.data(), line.size());
    ::close(fd);
}

// Whether the reporter took the crash: it ran and exited with 0.
bool runReporter()
{
    if (g_settings.reporterProgram.empty())
        return false;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // _Fork runs no atfork handlers, which is what makes it safe here.
    const pid_t child = ::_Fork();
#else
    const pid_t child = ::fork();
#endif
    if (child < 0)
        return false;
    if (child == 0) {
        ::execv(g_settings.reporterProgram.c_str(), g_names[g_nameSlot.load()].reporterArgv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void restoreSignalActions()
{
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &g_settings.previous[i], nullptr);
}

void onCrash(int signalNumber, siginfo_t *info, void *context)
{
    // A second crashing thread waits for the first one to end the process.
    if (g_crashing.exchange(1) != 0) {
        for (;;)
            ::pause();
    }
    const int savedErrno = errno;

    bool handled = false;
    if (writeDump(signalNumber, info, context)) {
        writeTextFile();
        if (g_settings.callback)
            g_settings.callback();
        handled = g_settings.reporterOn ? runReporter() : true;
    }

    if (handled)
        ::_exit(EXIT_FAILURE);

    // Not handled: the system's own handling (core file, death by the signal) follows.
    // The signal is blocked while this handler runs, so it is delivered right after
    // the return, by then with the default action.
    restoreSignalActions();
    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signalNumber, &defaultAction, nullptr);
    ::raise(signalNumber);
    errno = savedErrno;
}

QString applicationName()
{
    if (QCoreApplication::instance() || !QCoreApplication::applicationName().isEmpty())
        return QCoreApplication::applicationName();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
}

QString applicationFilePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

// Fills the unused copy of the names for `name` and makes it the current one.
bool prepareNames(const QString &name)
{
    const int next = 1 - g_nameSlot.load();
    CrashNames &names = g_names[next];
    const QByteArray bytes = name.toUtf8();
    if (static_cast<std::size_t>(bytes.size()) + 1 > kPathCapacity)
        return false;
    std::memcpy(names.appName, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    names.appNameLength = static_cast<std::size_t>(bytes.size());
    QStringList arguments = g_settings.arguments;
    if (arguments.size() > 2)
        arguments[2] = name;
    names.reporterArgs.clear();
    names.reporterArgs.push_back(g_settings.reporterProgram);
    for (const QString &argument : arguments)
        names.reporterArgs.push_back(argument.toLocal8Bit().toStdString());
    names.reporterArgv.clear();
    for (std::string &argument : names.reporterArgs)
        names.reporterArgv.push_back(argument.data());
    names.reporterArgv.push_back(nullptr);
    g_nameSlot.store(next);
    return true;
}

// The text file names the application as the application object reports it at the
// crash: a later setApplicationName (the main window sets "Lumeo") is followed.
void followApplicationName()
{
    static QCoreApplication *followed = nullptr;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app == followed)
        return;
    followed = app;
    QObject::connect(app, &QCoreApplication::applicationNameChanged, app, [] {
        if (g_installed.load())
            prepareNames(QCoreApplication::applicationName());
    });
}

} // namespace

void BxExceptionHandler::writeApplicationInfo(const QString &path, const QStringList &lines)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text | QIODevice::Truncate))
        return;
    QByteArray text;
    for (const QString &line : lines)
        text += line.toUtf8() + '\n';
    text += QStringLiteral("StartTime:%1\n").arg(startTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))).toUtf8();
    text += QStringLiteral("CurrentTime:%1\n")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                .toUtf8();
    file.write(text);
    file.close();
}

QDateTime BxExceptionHandler::startTime()
{
    return g_startTime;
}

QString BxExceptionHandler::getDumpDirDefault(const QString &appName, const QString &companyName)
{
    const QString dataDir = QDir::cleanPath(
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    QChar separator = QLatin1Char('/');
    QStringList parts = dataDir.split(separator);
    if (parts.size() <= 1) {
        separator = QLatin1Char('\\');
        parts = dataDir.split(separator);
    }
    // The writable location ends in the organisation and application folders; the
    // dump folder sits under the per-user base above them.
    if (!QCoreApplication::applicationName().isEmpty() && !parts.isEmpty())
        parts.removeLast();
    if (!QCoreApplication::organizationName().isEmpty() && !parts.isEmpty())
        parts.removeLast();

    QString base = QDir::cleanPath(parts.join(separator));
    if (!base.endsWith(QDir::separator()))
        base += QDir::separator();
    const QString dumpDir = base + companyName + QDir::separator() + appName + QDir::separator()
                            + QStringLiteral("dump");
    if (!QDir(dumpDir).exists())
        QDir().mkpath(dumpDir);
    return dumpDir;
}

BxExceptionHandler::BxExceptionHandler(const QString &dumpDir, const QString &reporterProgram, bool reporterOn,
                                       const QString &appVersion, const QString &extraText,
                                       LastMomentCallback callback)
{
    init(dumpDir, appVersion, reporterProgram, reporterOn, extraText, callback);
}

void BxExceptionHandler::init(const QString &dumpDir, const QString &appVersion, const QString &reporterProgram,
                              bool reporterOn, const QString &extraText, LastMomentCallback callback)
{
    g_startTime = QDateTime::currentDateTime();
    const QString startTime = g_startTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (m_installed || dumpDir.isEmpty() || (!QDir(dumpDir).exists() && !QDir().mkdir(dumpDir))) {
        qDebug("BxExceptionHandler initialization failed!");
        return;
    }
    if (g_installed.load()) {
        qDebug("BxExceptionHandler: a crash handler is already installed in this process");
        return;
    }

    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString dumpPath = dumpDir + QLatin1Char('/') + id + QStringLiteral(".dmp");
    const QString textPath = dumpDir + QLatin1Char('/') + id + QStringLiteral(".txt");
    if (!copyPath(g_settings.dumpPath, dumpPath.toLocal8Bit())
        || !copyPath(g_settings.textPath, textPath.toLocal8Bit())) {
        qDebug("BxExceptionHandler initialization failed!");
        return;
    }

    const QStringList arguments = {dumpPath, extraText, applicationName(), appVersion, applicationFilePath()};
    const QByteArray head = arguments[0].toUtf8() + '\n' + arguments[1].toUtf8() + '\n';
    const QByteArray tail = arguments[3].toUtf8() + '\n' + arguments[4].toUtf8() + '\n'
                            + QStringLiteral("StartTime:%1\n").arg(startTime).toUtf8();
    if (static_cast<std::size_t>(head.size()) > kTextCapacity || static_cast<std::size_t>(tail.size()) > kTextCapacity) {
        qDebug("BxExceptionHandler initialization failed!");
        return;
    }
    std::memcpy(g_settings.textHead, head.constData(), static_cast<std::size_t>(head.size()));
    g_settings.textHeadLength = static_cast<std::size_t>(head.size());
    std::memcpy(g_settings.textTail, tail.constData(), static_cast<std::size_t>(tail.size()));
    g_settings.textTailLength = static_cast<std::size_t>(tail.size());
    g_settings.utcOffsetSeconds = currentUtcOffset();

    g_settings.reporterOn = reporterOn;
    g_settings.reporterProgram = reporterProgram.toLocal8Bit().toStdString();
    g_settings.arguments = arguments;
    if (!prepareNames(arguments[2])) {
        qDebug("BxExceptionHandler initialization failed!");
        return;
    }
    followApplicationName();
    g_settings.callback = callback;

    // The first call loads the unwinder, which allocates; later calls in the handler do not.
    void *frames[4];
    ::backtrace(frames, 4);

    stack_t stack = {};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    g_settings.stackInstalled = ::sigaltstack(&stack, &g_settings.previousStack) == 0;

    struct sigaction action = {};
    action.sa_sigaction = onCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kSignals)
        sigaddset(&action.sa_mask, signalNumber);
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &action, &g_settings.previous[i]);

    g_installed.store(true);
    m_installed = true;
}

BxExceptionHandler::~BxExceptionHandler()
{
    if (!m_installed)
        return;
    restoreSignalActions();
    if (g_settings.stackInstalled)
        ::sigaltstack(&g_settings.previousStack, nullptr);
    g_settings.stackInstalled = false;
    g_installed.store(false);
}
