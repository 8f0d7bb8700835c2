/*
 * Starts the core of the application and passes messages between the plug-ins and the main window.
 * initialize() insists on a theme, then styles the application, installs the translations and
 * builds the window; the later start-up and shutdown calls are handed on to that window. Messages
 * for the window come in through CoreMode and leave as signals, while sendMsg() goes the other
 * way, to the other modes in the pool. A language change takes two steps: the new language is
 * stored, and the texts are redone once IConfigure announces it.
 */
#include "lumeocoreplugin.h"
#include "iconfigure.h"
#include "mainwindow.h"
#include "themeentry.h"

#include <devicebookmodel.h>
#include <fileutils.h>
#include <lumeoresource.h>
#include <pluginmanager.h>
#include <pluginspec.h>
#include <resultmodel.h>
#include <systemconfigmodel.h>
#include <theme.h>

#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QScreen>

void CoreMode::notifyMessage(PluginMsgBase *message)
{
    qDebug() << "CoreMode::notifyMessage";
    // The static_cast checks nothing at run time, so the kind test must come before it: 11 is the
    // one kind taken to be a ToMainWindowStatueMsg.
    if (message && m_plugin && message->kind == 11)
        m_plugin->msgpump_MainWindowStatuesMessage(static_cast<ToMainWindowStatueMsg *>(message));
}

LumeoCorePlugin::LumeoCorePlugin()
{
    qRegisterMetaType<Bx::Utils::Id>("Bx::Utils::Id");
}

LumeoCorePlugin::~LumeoCorePlugin()
{
    delete m_mainWindow;
}

QString LumeoCorePlugin::fontSizeFor(int screenWidth)
{
    // The limit itself belongs to the small size: 3000 gives 12px and 3840 gives 16px. A width of
    // 0, passed when there is no primary screen, also gives 12px.
    return screenWidth > 3000 ? QStringLiteral("16px") : QStringLiteral("12px");
}

CoreArguments LumeoCorePlugin::parseArguments(const QStringList &arguments)
{
    CoreArguments record;
    // Taking a value moves i on to it, and the tests further down then look at that value. With
    // "-color red -theme dark", i goes from 0 to 1 for "red", and the next round finds "-theme" at
    // 2 and takes "dark" at 3.
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-color") && i + 1 < arguments.size())
            record.overrideColor = QColor(arguments.at(++i));
        if (arguments.at(i) == QLatin1String("-presentationMode"))
            record.presentationMode = true;
        if (arguments.at(i) == QLatin1String("-theme") && i + 1 < arguments.size())
            record.themeId = Bx::Utils::Id::fromString(arguments.at(++i));
    }
    return record;
}

Bx::Utils::Id LumeoCorePlugin::themeArgument(const QStringList &arguments)
{
    return parseArguments(arguments).themeId;
}

namespace {

// The core's and every library's catalogue in the override language; the program and the
// plug-ins install their own.
void installTranslations(Bx::ExtensionSystem::IPlugin *core)
{
    const QString language = IConfigure::overrideLanguage();
    core->installTranslator(IConfigure::trPath(), QStringLiteral("lumeocore"), language);
    // The names handed over as having their own catalogue. Without a plug-in manager the list
    // holds just the program's name.
    QStringList own{QStringLiteral("Lumeo")};
    if (Bx::ExtensionSystem::PluginManager *manager = Bx::ExtensionSystem::PluginManager::instance()) {
        for (const Bx::ExtensionSystem::PluginSpec *spec : manager->plugins())
            own.append(spec->name());
    }
    LumeoResource::installLibraryTranslations(IConfigure::trPath(), language, own);
    LumeoResource::installQtTranslation(language);
}

} // namespace

bool LumeoCorePlugin::initialize(const QStringList &arguments, QString *errorString)
{
    qDebug() << "CorePlugin::initialize";
    initLumeoResource();
    if (Core::ThemeEntry::availableThemes().isEmpty()) {
        if (errorString)
            *errorString = tr("No themes found in installation.");
        return false;
    }
    // Called before any theme palette is set on the application; the theme's palette below is
    // built on what this function returns.
    LUMEO::Utils::Theme::initialPalette();
    LUMEO::Utils::Theme::setLumeoTheme(Core::ThemeEntry::startTheme(parseArguments(arguments).themeId));
    if (const LUMEO::Utils::Theme *theme = LUMEO::Utils::Theme::instance())
        QApplication::setPalette(theme->palette(LUMEO::Utils::Theme::initialPalette()));

    QString css = QString::fromUtf8(Bx::Utils::FileReader::fetchQrc(QStringLiteral(":/stylefiles/lumeo.css")));
    css += QString::fromUtf8(Bx::Utils::FileReader::fetchQrc(QStringLiteral(":/stylefiles/macfont.css")));
    // Colours are replaced first and images second. The place marker for the font size stays in
    // css, because arg() returns a new string, so the same text can be filled in for the
    // application and again for the window.
    css = LUMEO::Utils::Theming::replaceCssImages(LUMEO::Utils::Theming::replaceCssColors(css));
    const int width = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry().width() : 0;
    // The widget library's own rules first, the core's after them.
    qApp->setStyleSheet(LumeoResource::applicationStyleSheet() + css.arg(fontSizeFor(width)));

    if (!m_mainWindow) {
        // The translators must be in place before the window exists, since its constructor already
        // produces translated texts.
        installTranslations(this);
        auto *config = StateModel::SystemConfigModel::instance();
        m_mainWindow = new LumeoCore::Internal::MainWindow(this, config->getParentWidget());
        m_mainWindow->setStyleSheet(css.arg(fontSizeFor(width)));
        m_mainWindow->initialize();
        connect(this, SIGNAL(signal_SetDevConnectInfo(bool, QString, QString)), m_mainWindow,
                SLOT(slot_SetDevConnectInfo(bool, QString, QString)));
        connect(this, SIGNAL(signal_SetMessageInfo(int, QColor)), m_mainWindow, SLOT(slot_SetMessageInfo(int, QColor)));
        connect(m_mainWindow, &LumeoCore::Internal::MainWindow::signal_OnMainWindowSizeChanged, this,
                &LumeoCorePlugin::slot_sendMainWindowSizeChange);
        connect(m_mainWindow, &LumeoCore::Internal::MainWindow::signal_loadPreset, this, &LumeoCorePlugin::slot_loadPreset);
        connect(config, &StateModel::SystemConfigModel::signal_currentLanguageChanged, this,
                &LumeoCorePlugin::slot_changeCurrentLanague);
        connect(config, &StateModel::SystemConfigModel::signal_activeModeChanged, this,
                &LumeoCorePlugin::slot_activeModeChanged);
        connect(config, &StateModel::SystemConfigModel::signal_syncDevData, this, &LumeoCorePlugin::slot_syncDevData);
    }
    qDebug() << "override language" << IConfigure::overrideLanguage();
    // The window's constructor has made the IConfigure by now. The unique connection keeps a
    // repeated initialize() from running the language slot twice per change.
    connect(IConfigure::instance(), &IConfigure::signal_ChangeLanguage, this, &LumeoCorePlugin::slot_ChangeLanguage,
            Qt::UniqueConnection);
    m_coreMode = new CoreMode(this);
    addAutoReleasedObject(m_coreMode);
    return true;
}

void LumeoCorePlugin::extensionsInitialized()
{
    if (m_mainWindow)
        m_mainWindow->extensionsInitialized();
}

bool LumeoCorePlugin::delayedInitialize()
{
    qDebug() << "CorePlugin::delayedInitialize";
    if (m_mainWindow)
        m_mainWindow->delayedInitialize();
    return true;
}

Bx::ExtensionSystem::IPlugin::ShutdownFlag LumeoCorePlugin::aboutToShutdown()
{
    if (m_mainWindow)
        m_mainWindow->aboutToShutdown();
    return SynchronousShutdown;
}

void LumeoCorePlugin::sendMsg(PluginMsgBase *message)
{
    // The pool lock is held only while the modes are collected: receivers may send too.
    const QList<LumeoCore::ILumeoMode *> modes =
        Bx::ExtensionSystem::PluginManager::getObjects<LumeoCore::ILumeoMode>();
    for (LumeoCore::ILumeoMode *mode : modes) {
        // The core's own mode is the window's inbox and is passed over, so a message sent from
        // here does not come back to the core.
        if (qobject_cast<CoreMode *>(mode))
            continue;
        mode->notifyMessage(message);
    }
}

// Turns a message into one of the two signals that initialize() wired to the window: sub-type 0
// carries the connection, 1 a status text index with its colour. Other sub-types are dropped.
void LumeoCorePlugin::msgpump_MainWindowStatuesMessage(ToMainWindowStatueMsg *message)
{
    if (!message)
        return;
    if (message->subType == 0)
        emit signal_SetDevConnectInfo(message->connected, message->portName, message->linkPortDescName);
    else if (message->subType == 1)
        emit signal_SetMessageInfo(message->messageIndex, message->color);
}

void LumeoCorePlugin::slot_sendMainWindowSizeChange()
{
    // A stack object is enough because sendMsg() calls the receivers directly and returns after
    // the last one.
    CorePluginToToolsPluginMsg msg;
    msg.subType = 2;
    sendMsg(&msg);
}

void LumeoCorePlugin::slot_loadPreset(int presetNo)
{
    CorePluginToStageDeskMsg msg;
    msg.subType = 0;
    msg.presetNo = presetNo;
    sendMsg(&msg);
}

// Only stores the language. The texts are redone in slot_ChangeLanguage(), which waits for
// IConfigure's signal.
void LumeoCorePlugin::slot_changeCurrentLanague(QString strLanguage)
{
    IConfigure::setOverrideLanguage(strLanguage);
}

void LumeoCorePlugin::slot_ChangeLanguage()
{
    // New translators first: the window rebuilds its device list with tr() right after, and would
    // otherwise fetch the old language again.
    installTranslations(this);
    if (m_mainWindow)
        m_mainWindow->ChangeLanguage();
    auto *book = StateModel::DeviceBookModel::getInstance();
    book->changeLanguageModifyAttribute();
    // Only a list of virtual devices (or none) is rebuilt in the new language: real
    // devices, online or not, stay registered.
    if (book->getAllDeviceBaseList().isEmpty() || book->getDeviceType()) {
        book->createVirtualDevice(IConfigure::overrideLanguage());
        // The window listens to this signal to redraw its device list, so the rebuilt virtual
        // devices show up at once.
        emit StateModel::ResultModel::getInstance()->signal_refreshAllDeviceCompleted(true);
    }
}

void LumeoCorePlugin::slot_activeModeChanged(bool bActived)
{
    if (!m_mainWindow)
        return;
    if (bActived)
        m_mainWindow->activeMainWindow();
    else
        m_mainWindow->inactiveMainWindow();
}

void LumeoCorePlugin::slot_syncDevData()
{
    if (m_mainWindow)
        m_mainWindow->syncProtocolVersionAndDevData();
}
