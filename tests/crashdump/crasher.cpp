// Loads a server configuration, installs the crash handler as the server program does,
// then crashes in the way the first argument names, after the delay of the second.
//   crashdump_crasher <zelserver.ini> segv|abort|fpe|thread|renamed <delay ms>
// ("renamed" names the application "Renamed" after the handler is installed, then
// crashes as segv does.)
#include "servercfg.h"
#include "servercrashhandler.h"
#include "zellog.h"
#include "zelspdlog.h"

#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <thread>

namespace {

volatile int g_zero = 0;
volatile int g_seven = 7;
int *volatile g_null = nullptr;

// Real faults, not the sanitizers' reports of them.
__attribute__((noinline, no_sanitize("undefined"))) void storeToNull()
{
    *g_null = 1;
}

__attribute__((noinline, no_sanitize("undefined"))) void divideByZero()
{
    std::printf("%d\n", g_seven / g_zero);
}

[[noreturn]] void crash(const std::string &kind)
{
    if (kind == "abort")
        std::abort();
    if (kind == "fpe")
        divideByZero();
    if (kind == "thread")
        std::thread(storeToNull).join();
    if (kind == "renamed")
        QCoreApplication::setApplicationName(QStringLiteral("Renamed"));
    storeToNull();
    std::abort();
}

} // namespace

int main(int argc, char *argv[])
{
    // The system's own handling after ours should not leave core files in the build tree.
    const struct rlimit noCore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);

    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    if (!ServerCfg::instance()->loadCfg(argv[1]))
        return 3;
    ZEL_LOG_INFO("crasher ready");
    ZelSpdLog::flush_log();
    auto handler = installServerCrashHandler();
    std::fputs(handler && handler->isInstalled() ? "installed\n" : "not installed\n", stdout);
    std::fflush(stdout);
    QThread::msleep(static_cast<unsigned long>(std::atoi(argv[3])));
    crash(argv[2]);
}
