/*
 * Connects the device tree to the plug-in framework and passes messages between it and the other
 * modes. Initialization builds the mode and the widget manager, which supplies the mode's widget;
 * the controls follow in extensionsInitialized. Incoming refresh messages become a signal that the
 * widget manager receives, while outgoing ones go straight to the other modes.
 */
#include "navigationplugin.h"

#include "navigationframe.h"
#include "navigationmsg.h"
#include "navigationwidgetmanager.h"

#include <iconfigure.h>
#include <pluginmanager.h>

#include <QDebug>

namespace Navigation {

// The cast is unchecked, so kind and sub type must be tested first.
void DeviceTreeMode::notifyMessage(PluginMsgBase *msg)
{
    qDebug() << "DeviceTreeMode::notifyMessage";
    if (!msg || !m_pPlugin || msg->kind != 10 || msg->subType != 1)
        return;
    emit m_pPlugin->signal_IsRefreshDeviceTreeUI(static_cast<ToolDeskToNavigationMsg *>(msg)->isRefresh);
}

NavigationPlugin::NavigationPlugin() = default;

NavigationPlugin::~NavigationPlugin() = default;

bool NavigationPlugin::initialize(const QStringList &, QString *)
{
    qDebug() << "NavigationPlugin::initialize";
    m_pMode = new DeviceTreeMode;
    m_pMode->m_pPlugin = this;
    m_pMode->setId(Bx::Utils::Id("DeviceTree"));
    m_pMode->setContext(Bx::Utils::Context{Bx::Utils::Id("Lumeo.DeviceTree")});
    m_pMode->setContextHelpId(QString());
    m_pWidgetManager = new NavigationWidgetManager(this, nullptr);
    installTranslator(IConfigure::trPath(), QStringLiteral("navigation"), IConfigure::overrideLanguage());
    // Without a configuration object the plug-in still starts, but does not follow language
    // changes.
    if (IConfigure *configure = IConfigure::instance()) {
        connect(configure, &IConfigure::signal_ChangeLanguage, this, &NavigationPlugin::slot_ChangeLanguage);
        connect(configure, &IConfigure::signal_effectIsFinish, m_pWidgetManager,
                &NavigationWidgetManager::slot_effectIsFinish);
    }
    connect(this, &NavigationPlugin::signal_IsRefreshDeviceTreeUI, m_pWidgetManager,
            &NavigationWidgetManager::slot_IsRefreshDeviceTreeUI);
    m_pMode->setWidget(m_pWidgetManager->getWidget());
    // Handed over last, once id, context and widget are set.
    addAutoReleasedObject(m_pMode);
    return true;
}

void NavigationPlugin::extensionsInitialized()
{
    if (m_pWidgetManager)
        m_pWidgetManager->initControls();
}

void NavigationPlugin::slot_ChangeLanguage()
{
    installTranslator(IConfigure::trPath(), QStringLiteral("navigation"), IConfigure::overrideLanguage());
}

// Calls the receivers one after another with the same pointer and does not delete it. Modes
// implementing IDeviceTreeMode are skipped.
void NavigationPlugin::sendMsg(PluginMsgBase *msg)
{
    // The list is taken under the pool's lock, which is released before delivery, so
    // a receiver may send a message of its own.
    const QList<LumeoCore::ILumeoMode *> modes =
        Bx::ExtensionSystem::PluginManager::getObjects<LumeoCore::ILumeoMode>();
    for (LumeoCore::ILumeoMode *mode : modes) {
        if (qobject_cast<LumeoCore::IDeviceTreeMode *>(mode))
            continue;
        mode->notifyMessage(msg);
    }
}

// Raises the same signal as DeviceTreeMode::notifyMessage; the parameter type stands in for the
// kind check.
void NavigationPlugin::msgpump_ToolToNavigation(ToolDeskToNavigationMsg *msg)
{
    if (!msg || msg->subType != 1)
        return;
    emit signal_IsRefreshDeviceTreeUI(msg->isRefresh);
}

} // namespace Navigation
