/*
 * Offers process-wide state through static calls: settings, language, version, controller flags,
 * and the main window's dialogs and status bar. The constructor sets the instance and window
 * pointers that these calls use; without a window, the calls meant for it do nothing or return a
 * default. Two replaceable functions, set through their setters, decide how callers wait for
 * window writes and make awaited writes. startReadModleId() runs a nested event loop in which
 * slot_CompleteReadModleIdResult() reports back through two member flags.
 */
#include "iconfigure.h"

#include "mainwindow.h"
#include "shellcontrol.h"

#include <capabilityproperties.h>
#include <commandkeys.h>
#include <devicebook.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <httpclientproxy.h>

#include <lumeowidgets.h>
#include <startup.h>
#include <pluginmanager.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>
#include <QStandardPaths>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

using LumeoCore::Internal::MainWindow;

namespace {
// Both pointers are null before the constructor and after the destructor, so whoever takes them
// from instance() or mainWindow() has to test them.
IConfigure *g_instance = nullptr;
MainWindow *g_window = nullptr;
IConfigure::ControllerStat_Type g_controllerStat = IConfigure::CONTROLLER_IDLE;
int g_pvwPgm = 51;
bool g_taking = false;
VersionInfo g_version;

} // namespace

IConfigure::IConfigure(MainWindow *window)
{
    g_instance = this;
    g_window = window;
    if (window)
        Lumeowidgets::getInstance()->setMainWindow(window);
}

IConfigure::~IConfigure()
{
    // Only the object that is still current resets the pointers; destroying an older one leaves
    // those of its successor in place.
    if (g_instance == this) {
        g_instance = nullptr;
        g_window = nullptr;
    }
}

IConfigure *IConfigure::instance() { return g_instance; }
MainWindow *IConfigure::mainWindow() { return g_window; }

QString IConfigure::trPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/shared/translations"));
}

QString IConfigure::resourcePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

// Uses the folder "Lumeo" beside the user's settings file, or below the standard configuration
// location while there are no settings. With settings in /a/b/app.ini the result is /a/b/Lumeo. If
// the folder cannot be made, that is only logged and the path is returned all the same.
QString IConfigure::userResourcePath()
{
    QSettings *s = settings();
    const QString base = s ? QFileInfo(s->fileName()).path() : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString path = base + QDir::separator() + QStringLiteral("Lumeo");
    if (!QFileInfo::exists(path + QLatin1Char('/')) && !QDir().mkpath(path))
        qWarning() << "could not create" << path;
    return path;
}

// Null as long as there is no plug-in manager, so callers need a fallback.
QSettings *IConfigure::settings()
{
    auto *manager = Bx::ExtensionSystem::PluginManager::instance();
    return manager ? manager->settings() : nullptr;
}

QSettings *IConfigure::settings(QSettings::Scope scope)
{
    auto *manager = Bx::ExtensionSystem::PluginManager::instance();
    if (!manager)
        return nullptr;
    // Every scope other than UserScope gets the global settings.
    return scope == QSettings::UserScope ? manager->settings() : manager->globalSettings();
}

QString IConfigure::overrideLanguage()
{
    QSettings *s = settings();
    return s ? s->value(QLatin1String(Core::Constants::SETTING_OVERRIDELANGUAGE)).toString() : QString();
}

void IConfigure::setOverrideLanguage(const QString &language)
{
    // The user settings and the application belong to the GUI thread: a call from the
    // language input thread is carried over there.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        // The language is captured by value, since the queued call runs after this one has
        // returned. The calling thread may therefore still read the old setting for a while.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [language]() { setOverrideLanguage(language); },
                                  Qt::QueuedConnection);
        return;
    }
    // Read before the write below, because the comparison at the end needs the old value.
    const QString current = overrideLanguage();
    if (QSettings *s = settings()) {
        // An empty language removes the key instead of storing an empty value, so no override
        // remains.
        if (!language.isEmpty())
            s->setValue(QLatin1String(Core::Constants::SETTING_OVERRIDELANGUAGE), language);
        else
            s->remove(QLatin1String(Core::Constants::SETTING_OVERRIDELANGUAGE));
    }
    qDebug() << "IConfigure::setOverrideLanguage";
    qDebug() << "strCurrentLanguage===========================" << current;
    qDebug() << "locale===========================" << language;
    // Listeners hear of real changes only: setting "en" over "en" emits nothing.
    if (current != language && g_instance)
        emit g_instance->signal_ChangeLanguage();
}

void IConfigure::getConfigLanguage(QByteArray &language)
{
    // One reader of the language file for the start and the plug-ins.
    language = LumeoStartup::readLanguageFile().toLatin1();
    // Without a language in the file the system's first interface language decides, but only two
    // are mapped: zh_CN stays as it is and en_US becomes "en". With de_DE, for example, the result
    // stays empty and the caller has to choose.
    if (language.isEmpty()) {
        const QStringList ui = QLocale::system().uiLanguages();
        const QString name = QLocale(ui.isEmpty() ? QString() : ui.first()).name();
        if (name == QLatin1String("zh_CN"))
            language = "zh_CN";
        else if (name == QLatin1String("en_US"))
            language = "en";
    }
}

// Without an override, or with one other than zh_CN, the answer is Helvetica.
QString IConfigure::getFontFamily()
{
    return overrideLanguage() == QLatin1String("zh_CN") ? QStringLiteral("PingFangSC-Regular")
                                                       : QStringLiteral("Helvetica");
}

// Has to run before the version getters below, which return empty parts until then. A missing key
// also leaves its part empty.
void IConfigure::readConfigureFile()
{
    QSettings ini(QCoreApplication::applicationDirPath() + QStringLiteral("/shared/config.ini"), QSettings::IniFormat);
    auto read = [&ini](const char *key) { return ini.value(QLatin1String(key)).toString(); };
    g_version.major = read("/Lumeo/version_major");
    g_version.minor = read("/Lumeo/version_minor");
    g_version.release = read("/Lumeo/version_release");
    g_version.suffix = read("/Lumeo/version_suffix");
    g_version.productCompany = read("/Lumeo/product_company");
    g_version.productName = read("/Lumeo/product_name");
    g_version.supportMail = read("/Lumeo/support_mail");
    g_version.copyRight = read("/Lumeo/copyRight");
    // The devices' web service (backup, logs, restore, web upgrade) listens on this port.
    bool ok = false;
    const int port = ini.value(QStringLiteral("/Device/web_service_port")).toInt(&ok);
    // A missing or non-numeric entry leaves ok false, and the proxy keeps the port it has. The
    // range check comes before the narrowing cast, which would turn 65537 into port 1.
    if (ok && port > 0 && port < 65536)
        HttpClientProxy::getinstance()->setDevicePort(quint16(port));
}

VersionInfo IConfigure::getProductInfo() { return g_version; }

QString IConfigure::getTitleVersion()
{
    return g_version.major + QLatin1Char('.') + g_version.minor;
}

// Passing all parts to one arg() call replaces the markers in a single pass, so a "%2" inside a
// part would not be taken for a marker.
QString IConfigure::getApplicationVersion()
{
    return QStringLiteral("%1.%2.%3").arg(g_version.major, g_version.minor, g_version.release);
}

// With parts 3, 2, 1 and suffix "b4" this gives "3.2.1.b4"; without a suffix, "3.2.1".
QString IConfigure::getCompleteVersion()
{
    if (g_version.suffix.isEmpty())
        return getApplicationVersion();
    return QStringLiteral("%1.%2").arg(getApplicationVersion(), g_version.suffix);
}

void IConfigure::showProcessDialog(QString text, bool showCancel)
{
    if (g_window)
        g_window->showProcessDialog(text, showCancel);
}

void IConfigure::stopProcessDialog()
{
    if (g_window)
        g_window->stopProcessDialog();
}

void IConfigure::setRefreshDeviceTree(bool refresh)
{
    if (g_window)
        g_window->setRefreshDeviceTree(refresh);
}

bool IConfigure::getRefreshDeviceTree()
{
    return g_window ? g_window->getRefreshDeviceTree() : false;
}

namespace {
// Held in a function so that it is built on the first call, whatever the order in which static
// objects are initialised.
IConfigure::WindowWriteWaiter &windowWriteWaiter()
{
    static IConfigure::WindowWriteWaiter waiter;
    return waiter;
}
} // namespace

// Setting an empty function takes the waiter away again; afterWindowWrites() then runs its steps
// directly.
void IConfigure::setWindowWriteWaiter(WindowWriteWaiter waiter)
{
    windowWriteWaiter() = std::move(waiter);
}

// With a waiter set, the waiter receives the step and decides when it runs. Without one, the step
// runs before this call returns, or is dropped if the context is null.
void IConfigure::afterWindowWrites(QObject *context, std::function<void()> step)
{
    if (windowWriteWaiter())
        windowWriteWaiter()(context, std::move(step));
    else if (context)
        step();
}

namespace {
IConfigure::AwaitedWriter &awaitedWriter()
{
    static IConfigure::AwaitedWriter writer;
    return writer;
}
} // namespace

void IConfigure::setAwaitedWriter(AwaitedWriter writer)
{
    awaitedWriter() = std::move(writer);
}

// False without a writer, and `ended` is then never called, so the caller must test the result and
// not just wait for the callback. The test before the call also matters because calling an empty
// std::function throws.
bool IConfigure::writeAwaited(QObject *context, const AwaitedWrites &writes, CommonType::ST_CmdType key,
                              const QString &failText,
                              std::function<void(const QList<StateModel::DeviceBaseInfo> &refused)> ended)
{
    return awaitedWriter() && awaitedWriter()(context, writes, key, failText, std::move(ended));
}

void IConfigure::setStatusBarMsg(QString text, QColor colour)
{
    if (g_window)
        g_window->setStatusBarMsg(text, colour);
}

void IConfigure::setLastingStatusBarMsg(QString text, QColor colour)
{
    if (g_window)
        g_window->setStatusBarMsg(text, colour, true);
}

QString IConfigure::statusBarMsg()
{
    return g_window ? g_window->statusBarMsg() : QString();
}

QColor IConfigure::statusBarColour()
{
    return g_window ? g_window->statusBarColour() : QColor();
}

void IConfigure::SetStatusBarMsg(QString text, int level)
{
    if (g_window)
        g_window->setStatusBarMsg(text, static_cast<unsigned int>(level));
}

void IConfigure::SetStatusBarMsg(int index, QColor colour)
{
    if (g_window)
        g_window->setStatusBarMsg(index, colour, true);
}

// NoWindowAnswer means that no box was shown, so callers must handle it besides the buttons, here
// and in the message boxes below.
int IConfigure::showQuestionMessageBox(QString title, QString text, bool withThird, QString yes, QString no,
                                       QString third)
{
    return g_window ? g_window->showQuestionMessageBox(title, text, withThird, yes, no, third) : NoWindowAnswer;
}

int IConfigure::showQuestionMessageBox(QString title, QString text, QString yes, QString no)
{
    return g_window ? g_window->showQuestionMessageBox(title, text, yes, no) : NoWindowAnswer;
}

int IConfigure::showInformationMessageBox(QString title, QString text, QString button)
{
    return g_window ? g_window->showInformationMessageBox(title, text, button) : NoWindowAnswer;
}

int IConfigure::showWaringMessageBox(QString title, QString text, QString button)
{
    return g_window ? g_window->showWaringMessageBox(title, text, button) : NoWindowAnswer;
}

int IConfigure::showCriticalMessageBox(QString title, QString text, QString button)
{
    return g_window ? g_window->showCriticalMessageBox(title, text, button) : NoWindowAnswer;
}

void IConfigure::changeCheckDeviceThreadStat(bool on)
{
    if (!g_window)
        return;
    if (on)
        g_window->startCheckHWDataChanged();
    else
        g_window->stopCheckHWDAtaChangedTimer();
}

IConfigure::ControllerStat_Type IConfigure::getControllerStat() { return g_controllerStat; }
void IConfigure::setControllerStat(ControllerStat_Type state) { g_controllerStat = state; }
// True only in CONTROLLER_IDLE, which is also the state at start.
bool IConfigure::canReadDevChangedFlag() { return g_controllerStat == CONTROLLER_IDLE; }
int IConfigure::getPvwPgmValue() { return g_pvwPgm; }
void IConfigure::setPvwPgmValue(const int &value) { g_pvwPgm = value; }
bool IConfigure::getIsTaking() { return g_taking; }
void IConfigure::setIsTaking(bool taking) { g_taking = taking; }

// Reaches listeners only through the current instance's signal; without an instance the change
// goes unannounced.
void IConfigure::setOsdBkgLogoSwitch(SwitchType type, SwitchState state)
{
    if (g_instance)
        emit g_instance->signal_ChangeOsdBkgLogoSwitch(type, state);
}

void IConfigure::refreshPlaySceneTimer()
{
    if (g_window)
        g_window->checkPlayScene();
}

void IConfigure::syncDevData()
{
    if (!g_window)
        return;
    const QList<StateModel::DeviceBaseInfo> devices =
        StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    // With no device selected the window is not asked to sync.
    if (!devices.isEmpty())
        g_window->syncCurrentDevData(devices);
}

// Returns the first wait and the time-out, both counted from the start of the wait. The pair -1,
// -1 tells startReadModleId() that the device has no system property to take them from.
QPair<int, int> IConfigure::modelIdWaitTimes(const StateModel::DeviceBaseInfo &device, SOFRWARE_WAIT_TYPE type)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    SystemProperty *system = capability ? capability->getSystemProperty() : nullptr;
    if (!system)
        return {-1, -1};
    switch (type) {
    case WAIT_FACTORY_RESET:
        return {system->getFactoryResetInitialWaitTime(), system->getFactoryResetTimeOut()};
    case WAIT_BKG_SWITCH:
        return {system->getBKGSwitchInitialWaitTime(), system->getBKGSwitchTimeOut()};
    case WAIT_PRESET_SWITCH:
        return {system->getPresetSwitchInitialWaitTime(), system->getPresetSwitchTimeOut()};
    case WAIT_CAPTURE:
        return {system->getCaptureInitialWaitTime(), system->getCaptureTimeOut()};
    case WAIT_STATE_MODEL_SWITCH:
        return {system->getStateModelSwitchInitialWaitTime(), system->getStateModelSwitchTimeOut()};
    }
    // For a type not listed, startReadModleId() makes one step, finds the time-out of 0 exceeded
    // and ends without sending a read.
    return {0, 0};
}

// Holds the caller until a model id arrives or the time is up, and returns true in both cases.
// False means that no device is selected or the first one has no wait times.
bool IConfigure::startReadModleId(SOFRWARE_WAIT_TYPE type)
{
    m_needReadModleId = true;
    const QList<StateModel::DeviceBaseInfo> devices =
        StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return false;
    // The first device's times apply to the whole selection.
    const QPair<int, int> times = modelIdWaitTimes(devices.first(), type);
    if (times.first < 0)
        return false;
    const int initialWait = times.first;
    const int timeOut = times.second;
    StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
    // The unique connection keeps a call re-entered from the nested event loop from connecting the
    // slot twice.
    connect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
            &IConfigure::slot_CompleteReadModleIdResult, Qt::UniqueConnection);
    int elapsed = 0;
    // Waits in an event loop instead of sleeping, so that the result signal can still be
    // delivered. Other events run meanwhile too, so state may change between steps. Elapsed time
    // is counted in nominal steps, not measured.
    auto step = [&elapsed] {
        QEventLoop loop;
        QTimer::singleShot(ModelIdStepMs, &loop, &QEventLoop::quit);
        loop.exec();
        elapsed += ModelIdStepMs;
    };
    // Takes at least one step, and whole steps only: if a step were 500 ms, a first wait of 1200
    // would end with elapsed at 1500.
    do {
        step();
    } while (elapsed < initialWait);
    for (;;) {
        qDebug() << "init wait time === " << elapsed;
        // Tested before sending, so an answer that came during the first wait saves the read. In
        // the same example a time-out of 3000 allows reads at 1500, 2000, 2500 and 3000; the loop
        // ends at 3500.
        if (elapsed > timeOut || m_readModleIdIsSuccess)
            break;
        // A restarting device may drop a read unanswered: it is sent on every step until a
        // model id comes back.
        if (m_needReadModleId) {
            LumeoCore::ShellControl::DeviceCommandMap map;
            for (const StateModel::DeviceBaseInfo &device : devices)
                map.insert(device, CommandKeys::key(CommonType::SYSMDL_DATA_MODEL_ID, CommandKeys::Any));
            LumeoCore::ShellControl::instance()->read(map);
        }
        step();
    }
    // Results that arrive after this point must not set the flags for a later wait.
    disconnect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
               &IConfigure::slot_CompleteReadModleIdResult);
    // Left true, the success flag would end the next call before its first read.
    m_readModleIdIsSuccess = false;
    m_needReadModleId = false;
    return true;
}

// Passes the outcome to the loop in startReadModleId(): a success ends it, a failure has the read
// sent again at the next step. With several devices selected, one success is enough.
void IConfigure::slot_CompleteReadModleIdResult(bool, QList<StateModel::st_ResultData> result)
{
    for (const StateModel::st_ResultData &r : qAsConst(result)) {
        // Only the first entry of this type counts; a list without one leaves both flags alone.
        if (r.dataType != 63)
            continue;
        if (r.success) {
            m_readModleIdIsSuccess = true;
            m_needReadModleId = false;
        } else {
            m_needReadModleId = true;
        }
        return;
    }
}

void IConfigure::slot_NoConnectFinish(bool isSuccess)
{
    // Disconnects itself first, so it runs once for each time it is connected.
    disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_NoConnectFinish, this,
               &IConfigure::slot_NoConnectFinish);
    qDebug() << "IConfigure::slot_NoConnectFinish is === " << (isSuccess ? "true" : "false");
    // Done whatever the outcome; isSuccess is only logged.
    DeviceBook::getInstance()->setServerSignalSlotConnect(true);
}
