// Sets the log up and installs the crash handler as the desktop program's start does,
// logs one line, then crashes in the way the first argument names.
//   desktop_crasher segv|abort|thread
#include "startup.h"

#include <bxexceptionhandler.h>

#include <QCoreApplication>
#include <QDebug>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <thread>

namespace {

int *volatile g_null = nullptr;

__attribute__((noinline, no_sanitize("undefined"))) void storeToNull()
{
    *g_null = 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const struct rlimit noCore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QCoreApplication::setApplicationName(QStringLiteral("Lumeo"));
    LumeoStartup::initSpdlogApp();
    BxExceptionHandler handler(BxExceptionHandler::getDumpDirDefault(QStringLiteral("Lumeo"), QStringLiteral("Orinfield")),
                               QString(), true, QStringLiteral("1.0"), QStringLiteral("Orinfield"),
                               &LumeoStartup::crashCallback);
    qInfo() << "crasher ready";
    std::fputs(handler.isInstalled() ? "installed\n" : "not installed\n", stderr);
    const std::string kind = argv[1];
    if (kind == "abort")
        std::abort();
    if (kind == "thread")
        std::thread(storeToNull).join();
    storeToNull();
    std::abort();
}
