#pragma once

#include "tooldesk_global.h"

#include <ilumeomode.h>
#include <iplugin.h>

namespace Tooldesk {

class TooldeskPlugin;
class TooldeskWidgetManager;

// The top frame of the main window: its widget is the tool strip.
class TOOLDESK_EXPORT ToolMode : public LumeoCore::IToolMode
{
    Q_OBJECT
public:
    explicit ToolMode(QObject *parent = nullptr) : LumeoCore::IToolMode(parent) {}
    void notifyMessage(PluginMsgBase *msg) override;
    TooldeskPlugin *m_pPlugin = nullptr;
};

class TOOLDESK_EXPORT TooldeskPlugin : public Bx::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orinfield.LumeoPlugin" FILE "tooldesk.json")
public:
    // Height of the top frame's strip.
    static constexpr int StripHeight = 148;

    TooldeskPlugin();
    ~TooldeskPlugin() override;

    bool initialize(const QStringList &arguments, QString *errorString) override;
    void extensionsInitialized() override;

    // Hands the message to every mode but the tool modes; returns when all have handled it.
    void sendMsg(PluginMsgBase *msg);
    TooldeskWidgetManager *widgetManager() const { return m_pWidgetManager; }
    ToolMode *mode() const { return m_pMode; }

public slots:
    void slot_ChangeLanguage();

private:
    TooldeskWidgetManager *m_pWidgetManager = nullptr;
    ToolMode *m_pMode = nullptr;
};

} // namespace Tooldesk
