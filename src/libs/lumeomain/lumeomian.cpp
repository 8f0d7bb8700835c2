#include "lumeomian.h"

#include "lumeocommon.h"
#include "startup.h"

#include <devicebookmodel.h>
#include <dispatch/maincontroller.h>
#include <pluginmanager.h>
#include <systemconfigconst.h>
#include <systemconfigmodel.h>
#include <systemstatusbarmsgmodel.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTextCodec>
#include <QTranslator>

namespace {
bool g_firstActivationDone = false;
}

LumeoMian::LumeoMian() = default;
LumeoMian::~LumeoMian() = default;

int LumeoMian::startup(int, char **)
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    SYSTEM_CONTROL::MainController::getInstance();
    book->loadXmlConfig(LumeoCommon::getApplicationPath() + SYS_CONFIG_DEVICES_PATH + QStringLiteral("/Lumeo"));
    book->createVirtualDevice(QString());
    book->initServerNoConnected();

    connect(StateModel::SystemStatusBarMsgModel::instance(), SIGNAL(signal_statusBarMsg(QString, int)), this,
            SLOT(slot_statusBarMsg(QString, int)));
    connect(StateModel::SystemStatusBarMsgModel::instance(), SIGNAL(signal_statusBarMsg(QString, QColor)), this,
            SLOT(slot_statusBarMsg(QString, QColor)));
    connect(StateModel::SystemConfigModel::instance(), &StateModel::SystemConfigModel::signal_refreshScreenData, this,
            &LumeoMian::signal_refreshScreenData);

    auto *manager = Bx::ExtensionSystem::PluginManager::instance();
    if (manager && !manager->globalSettings())
        manager->setGlobalSettings(new QSettings(QSettings::IniFormat, QSettings::SystemScope,
                                                QStringLiteral("Orinfield"), QStringLiteral("Lumeo")));
    const QString language = qApp ? qApp->property("language_locale").toString() : QString();
    if (manager && !manager->settings()) {
        QSettings *settings = LumeoStartup::createUserSettings();
        LumeoStartup::prepareUserSettings(settings, false);
        manager->setSettings(settings);
        if (!language.isEmpty())
            settings->setValue(QStringLiteral("General/OverrideLanguage"), language);
    }
    static QTranslator translator; // the library's, installed for the rest of the process
    LumeoStartup::loadTranslation(translator, {language}, language,
                                  LumeoCommon::getApplicationPath() + QStringLiteral("/../Resources/translations"));
    return 1;
}

int LumeoMian::shutdown(int, char **)
{
    return shutdown();
}

int LumeoMian::shutdown()
{
    StateModel::DeviceBookModel::getInstance()->slot_shutdown();
    return 0;
}

QWidget *LumeoMian::getWidget()
{
    return StateModel::SystemConfigModel::instance()->getMainWidget();
}

void LumeoMian::setParentWidget(QWidget *parent)
{
    StateModel::SystemConfigModel::instance()->setParentWidget(parent);
}

void LumeoMian::active(bool on)
{
    auto *config = StateModel::SystemConfigModel::instance();
    emit config->signal_activeModeChanged(on);
    if (on && !g_firstActivationDone) {
        g_firstActivationDone = true;
        emit config->signal_adapterCenterView();
    }
}

void LumeoMian::activeLumeo(bool on)
{
    emit StateModel::SystemConfigModel::instance()->signal_activeModeChanged(on);
}

void LumeoMian::adapterCenterView()
{
    emit StateModel::SystemConfigModel::instance()->signal_adapterCenterView();
}

void LumeoMian::syncDevData()
{
    emit StateModel::SystemConfigModel::instance()->signal_syncDevData();
}

void LumeoMian::changeCurrentLanguage(QString language)
{
    emit StateModel::SystemConfigModel::instance()->signal_currentLanguageChanged(language);
}

void LumeoMian::slot_statusBarMsg(QString text, int level)
{
    emit signal_statusBarMsg(text, level);
}

void LumeoMian::slot_statusBarMsg(QString text, QColor color)
{
    emit signal_statusBarMsg(text, color);
}
