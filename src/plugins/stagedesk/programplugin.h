#pragma once

#include "stagedesk_global.h"

#include <ilumeomode.h>
#include <iplugin.h>

#include <QGraphicsItem>
#include <QList>
#include <QMetaObject>
#include <QSize>

class QFrame;
class QSplitter;
class QWidget;
class ProgramPlugin;
class PropertyFrame;
class StageDeskWidget;
struct NavigationTreeStatusChanged;
struct ToolToStageDeskMsg;
struct CorePluginToStageDeskMsg;

// The centre area's mode: its widget is the splitter of the centre widget and the
// property panel. Owned by the plug-in manager (auto-released).
class STAGEDESK_EXPORT StageDeskMode : public LumeoCore::IStageDeskMode
{
    Q_OBJECT
public:
    explicit StageDeskMode(ProgramPlugin *plugin, QObject *parent = nullptr);
    void notifyMessage(PluginMsgBase *msg) override;
    ProgramPlugin *plugin() const { return m_plugin; }
    void setReceiving(bool receiving) { m_receiving = receiving; }

private:
    ProgramPlugin *m_plugin = nullptr;
    bool m_receiving = true;
};

class ProgramPluginPrivate;

// The centre-operate plug-in object: builds the centre area, routes the other plug-ins'
// messages to it, sends its own (kind 9) and offers the canvas, the property panel and
// the centre widget forwarders so they never hold each other. GUI thread only.
class STAGEDESK_EXPORT ProgramPlugin : public Bx::ExtensionSystem::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Orinfield.LumeoPlugin" FILE "stagedesk.json")
public:
    static constexpr int kPropertyWidth = 310;

    ProgramPlugin();
    ~ProgramPlugin() override;

    bool initialize(const QStringList &arguments, QString *errorString) override;
    void extensionsInitialized() override;
    ShutdownFlag aboutToShutdown() override;

    Q_INVOKABLE QSplitter *getSplitter() const;
    QWidget *getMainWindow() const;
    StageDeskWidget *stageDeskWidget() const;
    PropertyFrame *propertyPanel() const;
    StageDeskMode *mode() const;
    bool isInitialised() const;

    // Hands the message to every other mode and returns when all have handled it; the
    // message stays the caller's.
    void sendMsg(PluginMsgBase *msg);
    void sendReconnectDeviceMsg();
    void changeOsdSwitch();
    void sendSenceInputOperMsg();
    void sendSenceOutputOperMsg();
    void sendSencePlayOperMsg();
    void closeOsd();
    void sendRefreshDeviceDataMsg();
    void enableSwitchSourceEffect(bool enable);
    void hasDVIMosasicWindow(bool has);

    // Forwarders to the centre widget.
    void presetDataStatusChanged(int presetNo, bool hasData);
    void lockedWindowsStatusChanged(bool locked);
    void updateUndoStatus(bool canUndo, bool canRedo);
    void startSendOsdData(bool write, int pictureKind);
    void startSendDataProcess(bool withPercent);
    void refreshPvwWindows();

    // Forwarders to the property panel.
    void selectItemChanged(QList<QGraphicsItem *> items);
    void changeCutMaxPoint();
    void updatePropertyUI();
    void updatePropertyDeviceUI();
    void updatePropertySignalUI();
    void clearPropertySelectItem();
    void enableProperty(bool enable);

    // The message branches without the mode.
    void deviceChanged(NavigationTreeStatusChanged *msg);
    void praseToolMsg(ToolToStageDeskMsg *msg);
    void coreToCenter(CorePluginToStageDeskMsg *msg);

    // Selection hand-overs the property panel received (until the panel is built here).
    int propertySelectionCount() const;

signals:
    void signal_deviceTreeActiveStatusChanged(NavigationTreeStatusChanged *msg);
    void signal_toolToStageDeskMsg(ToolToStageDeskMsg *msg);
    void signal_UpdateOneControlOverStatus();

public slots:
    void slot_OnResizePropertyFrame(QSize size);
    void slot_ChangeLanguage();
    void slot_effectIsFinish(bool bIsFinished);
    void slot_toolToStageDeskMsg(ToolToStageDeskMsg *msg);
    void slot_pgmStatueChange();

private:
    void arrangeSplitter();
    void connectModels();
    void installShellHooks();
    void removeShellHooks();

    ProgramPluginPrivate *d;
};
