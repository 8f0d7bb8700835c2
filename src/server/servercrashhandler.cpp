#include "servercrashhandler.h"

#include "servercfg.h"
#include "zelspdlog.h"

#include <QCoreApplication>
#include <QString>

#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr const char kCrashLine[] = "happend error !\n";
char g_logFilePath[4096] = {};

void writeText(int fd, const char *text, std::size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, text, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

} // namespace

void releaseAppLog()
{
    const std::size_t length = sizeof kCrashLine - 1;
    if (g_logFilePath[0] != '\0') {
        const int fd = ::open(g_logFilePath, O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd >= 0) {
            writeText(fd, kCrashLine, length);
            ::close(fd);
        }
    }
    writeText(STDERR_FILENO, kCrashLine, length);
}

std::unique_ptr<BxExceptionHandler> installServerCrashHandler()
{
    std::string logFile;
    ZelSpdLog::getLoger()->getLogPath(logFile);
    if (logFile.size() < sizeof g_logFilePath)
        std::memcpy(g_logFilePath, logFile.c_str(), logFile.size() + 1);

    const QString dumpDir = BxExceptionHandler::getDumpDirDefault(
        QStringLiteral("ZelServer"), QString::fromStdString(ServerCfg::instance()->getCompanyName()));
    // The reporter switch is on with no reporter program: the crash is left to the
    // system's own handling once the files are written.
    return std::make_unique<BxExceptionHandler>(dumpDir, QString(), true, QCoreApplication::applicationVersion(),
                                                QStringLiteral("Orinfield"), &releaseAppLog);
}
