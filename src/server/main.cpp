// ZelServerMaster: the device-access server. One copy per user and program tree; configuration from
// "zelserver.ini" beside the executable; runs the server core until a client's exit
// request, SIGTERM or SIGINT ends the event loop after the ordered stop. Reads no
// arguments and no environment variables.

#include "qtsinglecoreapplication.h"
#include "servercfg.h"
#include "servercrashhandler.h"
#include "stopsignals.h"
#include "zel_tools.h"
#include "zellog.h"
#include "zelserverstub.h"
#include "zelspdlog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <cstdlib>
#include <memory>

#include <malloc.h>
#include <pthread.h>

namespace {

QString configurationPath()
{
    QString path = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path + QStringLiteral("zelserver.ini");
}

// One server per user and program tree: a copy of the program elsewhere, or another
// user's, runs its own server beside this one (each on its own configured port).
QString instanceKey()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QByteArray tree = QFileInfo(exe).absolutePath().toUtf8();
    return QStringLiteral("ZelServer-")
           + QString::fromLatin1(QCryptographicHash::hash(tree, QCryptographicHash::Sha1).toHex().left(8));
}

// The server runs several threads per device link. Left to their defaults, each thread
// that allocates gets an allocator arena of its own (up to eight per core, about 130
// KiB each once touched) and an 8 MiB stack of which it uses a few KiB.
void boundPerThreadCost()
{
    // Allocations are small and short; a few arenas serve every thread.
    mallopt(M_ARENA_MAX, 4);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // No thread of the server recurses or keeps large buffers on its stack (the deepest
    // use seen is under 32 KiB). The sanitizers' own frames need the default.
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        if (pthread_attr_setstacksize(&attributes, 512 * 1024) == 0)
            pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    boundPerThreadCost();
    QtSingleCoreApplication app(instanceKey(), argc, argv);
    if (app.isRunning()) {
        qWarning("there is already a zelserver running in the pc !");
        return -1;
    }

    ServerCfg *cfg = ServerCfg::instance();
    if (!cfg->loadCfg(configurationPath().toLocal8Bit().constData())) {
        qCritical("ZelServer configuration file has error!");
        return -1;
    }

    std::string logPath;
    ZelSpdLog::getLoger()->getLogPath(logPath);
    ZEL_LOG_INFO("will startServer-release , version:%s, interVersion:%d, ServerKey:%s, runPath:%s,logpath:%s, "
                 "curTimePoint:%llu_ver20190731_2250",
                 cfg->externalServerVersion().c_str(), cfg->interServerVersion(), cfg->getZelServerKey().c_str(),
                 QCoreApplication::applicationDirPath().toLocal8Bit().constData(), logPath.c_str(),
                 static_cast<unsigned long long>(ZEL_TOOLS::getCurMillisecond()));
    ZelSpdLog::flush_log();

    std::unique_ptr<BxExceptionHandler> crashHandler = installServerCrashHandler();

    int result = -1;
    {
        auto stub = std::make_shared<ZelServerStub>();
        // A stop asked from outside takes the road of a client's exit request; a signal
        // during the start is handled once the event loop runs.
        const std::weak_ptr<ZelServerStub> weakStub = stub;
        if (!installStopSignals(&app, [weakStub](int sig) {
                ZEL_LOG_INFO("ZelServer stopping on %s", sig == SIGTERM ? "SIGTERM" : "SIGINT");
                if (const auto running = weakStub.lock())
                    running->exitServer();
            }))
            ZEL_LOG_WARN("SIGTERM and SIGINT keep their default action (no socket pair)");
        if (!stub->startServer()) {
            ZEL_LOG_ERROR("ZelServer startServer failed!!");
            // The components that did start keep their threads (there is no roll-back);
            // leaving without running static destructors keeps them from being torn
            // down under those threads.
            ZelSpdLog::flush_log();
            std::_Exit(-1);
        }
        ZEL_LOG_INFO("curTimePoint:%llu", static_cast<unsigned long long>(ZEL_TOOLS::getCurMillisecond()));
        result = app.exec();
        ZelSpdLog::releaseApplicationLog();
    }
    crashHandler.reset();
    return result;
}
