#include "runapp.h"

#include "lumeocommon.h"
#include "startup.h"

#include <bxexceptionhandler.h>
#include <custommegbox.h>
#include <devicebookmodel.h>
#include <lumeoresource.h>
#include <dispatch/maincontroller.h>
#include <pluginmanager.h>
#include <pluginspec.h>
#include <processutils.h>
#include <qtsingleapplication.h>
#include <stopsignals.h>
#include <systemconfigconst.h>

#include <QApplication>
#include <QDebug>
#include <QWidget>
#include <QLocale>
#include <QPixmap>
#include <QSettings>
#include <QSystemSemaphore>
#include <QTextCodec>
#include <QTranslator>

#include <csignal>
#include <functional>

// Translation context of the start-up's own texts.
class AppTranslate : public QObject
{
    Q_OBJECT
};

namespace {

const char kAppId[] = "Lumeo";
const char kRaiseMessage[] = "raise_window_noop";
const int kRaiseTimeoutMs = 5000;
const char kPluginIid[] = "Orinfield.LumeoPlugin";
const char kCorePlugin[] = "lumeocore";
const char kCompanion[] = "Corvane";

QString getServerPath()
{
    return LumeoCommon::getApplicationPath() + QStringLiteral("/ZelServer/ZelServerMaster.app");
}

// The crash files carry the version, so it is read before the handler is installed
// (the application object learns it only when the main window exists).
QString configuredVersion(const QString &programDir)
{
    QSettings ini(programDir + QStringLiteral("/shared/config.ini"), QSettings::IniFormat);
    return QStringLiteral("%1.%2.%3")
        .arg(ini.value(QStringLiteral("/Lumeo/version_major")).toString(),
             ini.value(QStringLiteral("/Lumeo/version_minor")).toString(),
             ini.value(QStringLiteral("/Lumeo/version_release")).toString());
}

// False when the user declined: the start ends.
bool settleCompanion(QSplashScreen &splash)
{
    QList<quint64> pids;
    if (!Bx::Utils::ProcessUtils::checkProcessRunning(QString::fromLatin1(kCompanion), pids))
        return true;
    splash.hide();
    const int answer = CustomMegBox::questionMessageBox(
        nullptr, AppTranslate::tr("Tips"), AppTranslate::tr("channel is occupied. acquire the channel exclusive permission"),
        AppTranslate::tr("OK"), AppTranslate::tr("Cancel"), QSize(650, 200), true);
    if (answer != 1) {
        qApp->quit();
        return false;
    }
    bool failed = false;
    for (quint64 pid : pids) {
        if (!Bx::Utils::ProcessUtils::killProcess(pid)) {
            qDebug() << "kill Corvane fail";
            failed = true;
        }
    }
    if (failed)
        CustomMegBox::criticalMessageBox(nullptr, AppTranslate::tr("Tips"), AppTranslate::tr("kill Corvane fail"),
                                         AppTranslate::tr("OK"));
    return true;
}

} // namespace

int runApp(int argc, char **argv, const LumeoRunHooks &hooks)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    QSystemSemaphore semaphore(QtSingleApplication::getApplicationKey(QString::fromLatin1(kAppId)), 1,
                               QSystemSemaphore::Open);
    semaphore.acquire();
    QtSingleApplication app(QString::fromLatin1(kAppId), argc, argv);
    semaphore.release();

    if (app.isRunning()) {
        app.sendMessage(QString::fromLatin1(kRaiseMessage), kRaiseTimeoutMs);
        return LumeoExit::Ok;
    }
    if (hooks.onApplication)
        hooks.onApplication(app);

    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    LumeoStartup::initSpdlogApp();

    // A stop asked from outside closes the program as its close button does, without the
    // question; it quits whatever event loop runs, and the start checks for it between
    // its long steps.
    int stopSignal = 0;
    const bool stopSignals = installStopSignals(&app, [&stopSignal](int sig) {
        if (stopSignal)
            return;
        stopSignal = sig;
        qInfo() << "Lumeo: closing on" << (sig == SIGTERM ? "SIGTERM" : "SIGINT");
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->inherits("LumeoCore::Internal::MainWindow"))
                QMetaObject::invokeMethod(window, "closeWithoutQuestion", Qt::DirectConnection);
        }
        QCoreApplication::quit();
    });
    if (!stopSignals)
        qWarning() << "Lumeo: SIGTERM and SIGINT keep their default action (no socket pair)";

    const QString programDir = LumeoCommon::getApplicationPath();
    BxExceptionHandler crashHandler(BxExceptionHandler::getDumpDirDefault(QStringLiteral("Lumeo"), QStringLiteral("Orinfield")),
                                    QString(), true, configuredVersion(programDir), QStringLiteral("Orinfield"),
                                    &LumeoStartup::crashCallback);

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QPixmap pixmap(programDir + QStringLiteral("/loading/empty.png"));
    CustonSplashScreen splash(pixmap);
    app.processEvents();
    splash.showMessage(LumeoStartup::splashMessage(programDir), Qt::AlignBottom, QColor(210, 210, 210, 255));
    splash.show();

    QStringList uiLanguages = QLocale::system().uiLanguages();
    QSettings *userSettings = LumeoStartup::createUserSettings();
    LumeoStartup::prepareUserSettings(userSettings, true);
    const QString language = LumeoStartup::chooseLanguage(argc, argv, userSettings, uiLanguages);

    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    SYSTEM_CONTROL::MainController::getInstance();
    book->loadXmlConfig(programDir + SYS_CONFIG_DEVICES_PATH);
    book->createVirtualDevice(language);

    QTranslator translator;
    const QString translationFolder = programDir + QStringLiteral("/../Resources/translations");
    LumeoStartup::loadTranslation(translator, uiLanguages, language, translationFolder);
    // The libraries' texts are shown from the start on (the companion question, message
    // boxes); the core plug-in takes the set over once the plug-ins are known.
    LumeoResource::installLibraryTranslations(translationFolder, language, {QStringLiteral("Lumeo")});

    if (!settleCompanion(splash) || stopSignal) {
        LumeoStartup::shutdownLog();
        return LumeoExit::Ok;
    }

    book->setProxyServerPath(getServerPath());
    book->initServer();

    auto *systemSettings = new QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Orinfield"),
                                         QStringLiteral("Lumeo"));
    Bx::ExtensionSystem::PluginManager pluginManager;
    pluginManager.setPluginIID(QString::fromLatin1(kPluginIid));
    pluginManager.setGlobalSettings(systemSettings);
    pluginManager.setSettings(userSettings);
    pluginManager.setPluginPaths({programDir + QStringLiteral("/../PlugIns/Lumeo")});
    const QList<Bx::ExtensionSystem::PluginSpec *> specs = pluginManager.plugins();
    pluginManager.loadPlugins();

    Bx::ExtensionSystem::PluginSpec *core = nullptr;
    for (Bx::ExtensionSystem::PluginSpec *spec : specs) {
        if (spec->name() == QLatin1String(kCorePlugin)) {
            core = spec;
            break;
        }
    }
    if (!core || !core->plugin()) {
        qCritical() << "cann't find core plugin!";
        if (core)
            qCritical() << core->errorString();
        splash.close();
        // A failed start is told to the user and to the caller.
        CustomMegBox::criticalMessageBox(nullptr, AppTranslate::tr("Tips"), AppTranslate::tr("cann't find core plugin!"),
                                         AppTranslate::tr("OK"));
        LumeoStartup::shutdownLog();
        return LumeoExit::NoCorePlugin;
    }

    // With the plug-ins loaded the device list is wanted again (the rebuild is armed, the
    // server checked and logged in to); the start's own ask, not answered yet, brings it
    // to them, and the server is asked again only when that answer came already.
    book->reconnectDevice(true);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &pluginManager,
                     &Bx::ExtensionSystem::PluginManager::shutdown);
    splash.close();
    if (hooks.beforeExec)
        hooks.beforeExec(app);
    int code = LumeoExit::Ok;
    if (stopSignal)
        pluginManager.shutdown(); // asked to stop during the start: no event loop to quit
    else
        code = app.exec();
    // What the close leaves behind is on disk before the process ends.
    userSettings->sync();
    systemSettings->sync();
    if (stopSignal)
        code = LumeoExit::Ok;
    qInfo() << "Lumeo: closed, exit code" << code;
    LumeoStartup::shutdownLog();
    return code;
}

#include "runapp.moc"
