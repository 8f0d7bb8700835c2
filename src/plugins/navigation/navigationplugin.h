#pragma once

#include "navigation_global.h"

#include <ilumeomode.h>
#include <iplugin.h>

struct ToolDeskToNavigationMsg;

namespace Navigation {

class NavigationPlugin;
class NavigationWidgetManager;

// The left area of the main window: its widget is the navigation frame.
class NAVIGATION_EXPORT DeviceTreeMode : public LumeoCore::IDeviceTreeMode
{
    Q_OBJECT
public:
    explicit DeviceTreeMode(QObject *parent = nullptr) : LumeoCore::IDeviceTreeMode(parent) {}
    void notifyMessage(PluginMsgBase *msg) override;
    NavigationPlugin *m_pPlugin = nullptr;
};

class NAVIGATION_EXPORT NavigationPlugin : public Bx::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orinfield.LumeoPlugin" FILE "navigation.json")
public:
    NavigationPlugin();
    ~NavigationPlugin() override;

    bool initialize(const QStringList &arguments, QString *errorString) override;
    void extensionsInitialized() override;

    // Hands the message to every other mode and returns when all have handled it.
    void sendMsg(PluginMsgBase *msg);
    void msgpump_ToolToNavigation(ToolDeskToNavigationMsg *msg);
    NavigationWidgetManager *widgetManager() const { return m_pWidgetManager; }
    DeviceTreeMode *mode() const { return m_pMode; }

signals:
    void signal_IsRefreshDeviceTreeUI(bool isRefresh);

public slots:
    void slot_ChangeLanguage();

private:
    NavigationWidgetManager *m_pWidgetManager = nullptr;
    DeviceTreeMode *m_pMode = nullptr;
};

} // namespace Navigation
