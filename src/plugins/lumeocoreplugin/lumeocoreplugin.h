#pragma once

#include "ilumeomode.h"
#include "lumeocore_global.h"
#include "pluginmsg.h"

#include <id.h>
#include <iplugin.h>

#include <QColor>

namespace LumeoCore {
namespace Internal {
class MainWindow;
}
} // namespace LumeoCore

class LumeoCorePlugin;

class LUMEOCORE_EXPORT CoreMode : public LumeoCore::ILumeoMode
{
    Q_OBJECT
public:
    explicit CoreMode(LumeoCorePlugin *plugin) : m_plugin(plugin) {}
    void notifyMessage(PluginMsgBase *message) override;

private:
    LumeoCorePlugin *m_plugin;
};

class LUMEOCORE_EXPORT CoreTranslate : public QObject
{
    Q_OBJECT
};

class LUMEOCORE_EXPORT CorePluginTranslate : public QObject
{
    Q_OBJECT
};

// The core plug-in's arguments; only the theme id is used.
struct CoreArguments
{
    QColor overrideColor;
    Bx::Utils::Id themeId;
    bool presentationMode = false;
};

// The plug-in that builds the main window; the other plug-ins depend on it.
class LUMEOCORE_EXPORT LumeoCorePlugin : public Bx::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orinfield.LumeoPlugin" FILE "lumeocore.json")
public:
    LumeoCorePlugin();
    ~LumeoCorePlugin() override;

    bool initialize(const QStringList &arguments, QString *errorString) override;
    void extensionsInitialized() override;
    bool delayedInitialize() override;
    ShutdownFlag aboutToShutdown() override;
    using Bx::ExtensionSystem::IPlugin::installTranslator;

    static void sendMsg(PluginMsgBase *message);
    void msgpump_MainWindowStatuesMessage(ToMainWindowStatueMsg *message);

    LumeoCore::Internal::MainWindow *mainWindow() const { return m_mainWindow; }
    // The font size the style sheet gets for a screen of this width.
    static QString fontSizeFor(int screenWidth);
    // From the first argument on: "-color" takes the next one as a colour name; then, at
    // the position reached, "-presentationMode" sets the flag and "-theme" takes the
    // next one as the theme id. An option that needs a value is ignored in last place.
    static CoreArguments parseArguments(const QStringList &arguments);
    // What "-theme" asked for (null when absent or without a value).
    static Bx::Utils::Id themeArgument(const QStringList &arguments);

signals:
    void signal_SetDevConnectInfo(bool, QString, QString);
    void signal_SetMessageInfo(int, QColor);

public slots:
    void fileOpenRequest(QString) {}
    void slot_sendMainWindowSizeChange();
    void slot_ChangeLanguage();
    void slot_changeCurrentLanague(QString strLanguage);
    void slot_activeModeChanged(bool bActived);
    void slot_syncDevData();
    void slot_loadPreset(int presetNo);

private:
    LumeoCore::Internal::MainWindow *m_mainWindow = nullptr;
    CoreMode *m_coreMode = nullptr;
};
