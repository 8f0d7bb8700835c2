/*
 * Puts the tool strip into the main window and passes messages between it and the other modes.
 * initialize makes the mode and the widget manager, and extensionsInitialized has the manager
 * build its controls afterwards. Incoming messages go through ToolMode to the manager, outgoing
 * ones through sendMsg.
 */
#include "tooldeskplugin.h"

#include "tooldeskwidgetmanager.h"

#include <iconfigure.h>
#include <pluginmanager.h>

#include <QDebug>

namespace Tooldesk {

void ToolMode::notifyMessage(PluginMsgBase *msg)
{
    if (!msg || !m_pPlugin || !m_pPlugin->widgetManager())
        return;
    m_pPlugin->widgetManager()->handleMessage(msg);
}

TooldeskPlugin::TooldeskPlugin() = default;

TooldeskPlugin::~TooldeskPlugin() = default;

bool TooldeskPlugin::initialize(const QStringList &, QString *)
{
    qDebug() << "TooldeskPlugin::initialize";
    m_pMode = new ToolMode;
    m_pMode->m_pPlugin = this;
    m_pMode->setId(Bx::Utils::Id("Tooldesk"));
    m_pMode->setContext(Bx::Utils::Context{Bx::Utils::Id("Lumeo.TooldeskMode")});
    m_pMode->setContextHelpId(QString());
    m_pWidgetManager = new TooldeskWidgetManager(this, nullptr);
    m_pWidgetManager->setFixedHeight(StripHeight);
    installTranslator(IConfigure::trPath(), QStringLiteral("tooldesk"), IConfigure::overrideLanguage());
    if (IConfigure *configure = IConfigure::instance())
        connect(configure, &IConfigure::signal_ChangeLanguage, this, &TooldeskPlugin::slot_ChangeLanguage);
    m_pMode->setWidget(m_pWidgetManager);
    // The mode enters the object pool last, when its plugin pointer and widget are set, because
    // from here on a lookup through the pool can find it and send it messages.
    addAutoReleasedObject(m_pMode);
    return true;
}

void TooldeskPlugin::extensionsInitialized()
{
    if (m_pWidgetManager)
        m_pWidgetManager->initAllControls();
}

void TooldeskPlugin::slot_ChangeLanguage()
{
    installTranslator(IConfigure::trPath(), QStringLiteral("tooldesk"), IConfigure::overrideLanguage());
}

void TooldeskPlugin::sendMsg(PluginMsgBase *msg)
{
    // The list is copied under the pool's lock, which is released before delivery, so a
    // receiver may send a message of its own.
    const QList<LumeoCore::ILumeoMode *> modes =
        Bx::ExtensionSystem::PluginManager::getObjects<LumeoCore::ILumeoMode>();
    for (LumeoCore::ILumeoMode *mode : modes) {
        // Tool modes are skipped, this plugin's own among them, so a message never comes back to
        // the strip through here.
        if (qobject_cast<LumeoCore::IToolMode *>(mode))
            continue;
        mode->notifyMessage(msg);
    }
}

} // namespace Tooldesk
