#pragma once

#include "tooldesk_global.h"
#include "tooldeskmsg.h"

#include <resultmodel.h>

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>

class QHBoxLayout;
class QStackedWidget;
class ToolBtnCombinationWidget;
class ToolButtonCombine;

namespace Tooldesk {

class TooldeskPlugin;
class TooldeskTablePageInterface;
class TooldeskSetWidget;
class ToolDeskOSDWidget;
class TooldeskSystemWidget;

// The tool strip: a row of tab buttons over the stacked system, settings and OSD pages. It
// carries the pages' forwards to the other plug-ins as plug-in messages (none without the
// plug-in object) and calls the pages' refreshers on selection and data changes. Owned by
// the tool mode's frame; GUI thread only.
class TOOLDESK_EXPORT TooldeskWidgetManager : public QFrame
{
    Q_OBJECT
public:
    TooldeskWidgetManager(TooldeskPlugin *plugin, QWidget *parent);
    ~TooldeskWidgetManager() override;

    void initAllControls();
    static QWidget *getMainWindow();

    TooldeskSetWidget *setWidget() const { return m_pSetWidget; }
    ToolDeskOSDWidget *osdWidget() const { return m_pOSDWidget; }
    TooldeskSystemWidget *systemWidget() const { return m_pSystemWidget; }
    QList<TooldeskTablePageInterface *> pages() const { return m_pages; }
    QList<ToolButtonCombine *> tabButtons() const { return m_tabButtons; }
    ToolBtnCombinationWidget *tabRow() const { return m_pTabRow; }
    int currentPage() const;
    void setCurrentPage(int index);
    // The Setting tab is disabled while the selected device runs in heavy-load mode.
    void updateHeavyLoadTab();

    // Plug-in messages of kinds 6, 8 and 9.
    void handleMessage(PluginMsgBase *msg);

    // Kind 5 to the centre panel.
    // A restore the centre makes a write of its canvases (it sets msg.taken).
    void sendDeviceRestore(ToolToStageDeskMsg &msg) { sendToStageDesk(msg); }
    void sendLayoutSetting(int value);
    // `took`: the devices that took the change; empty, every selected device did.
    void sendOutputResolutionSetting(int value, const QList<StateModel::DeviceBaseInfo> &took = {});
    // Sub type 2: the OSD page's change as one record; each sender sets its message type
    // (text 0, picture 1, logo 4, background 7; state and delete codes otherwise).
    void sendOSDTextSetting(OSDChanged change);
    void sendOSDImageSetting(OSDChanged change);
    void sendLogoSetting(OSDChanged change);
    void sendBGSetting(OSDChanged change);
    void sendOSDSetting(const OSDChanged &change);
    void sendOSDStateChanged(bool on);
    void deleteCurrentImage(int kind, int changed);
    void sendTakeSetting(int value);
    void sendEffectSetting(int effect);
    void sendEffectSpeedSetting(float speed);
    void sendLanguageExchange(int language);
    void sendWorkModeSetting(int workMode);
    void sendOneControlOverWorkModeSetting(int workMode);
    void sendRecoveryMsg();
    void sendRecoveryCompleteMsg();
    void sendSync();
    void sendDulinkMessage(bool on);
    void sendShowPresetDialog();
    void sendCutMaxPoint();
    void clearPrestoredScene();
    void sendReconnect();
    void sendIsOPTMOSIACSyncSource(bool on);
    void sendOpen3D(bool on);
    void sendDeviceModeToCenter(int mode);
    void sendHeavyLoadToCenter(bool on);
    // Kind 11 to the main window's status line.
    void sendMessageInfo(int index, QColor colour);
    // Kind 10 to the navigation: whether a refresh may rebuild the device tree.
    void sendRefreshDeviceTree(bool refresh);

    void changedOsdSwtich(bool on);
    void updateOSDVisable();
    void updateAllData();
    void updateAllUI();
    // Synchronises the device data of the whole program (the main window's sync).
    // Has the main window read every device again behind its "please wait"; false when
    // there is no main window to do so.
    bool syncDeviceData();
    // Has every device the server lists taken in anew and read (the main window's
    // reconnect); false when there is no main window or the server could not be asked.
    bool reconnectDevices();
    bool oneControlOverFlag() const { return m_bOneControlOver; }

signals:
    // The OSD page's OSD state (false: switched, true: closed).
    void signal_OSDStatusChanged(bool closed);

public slots:
    void slot_reconectDevice();
    void slot__UpdateOneControlOverStatus();
    void slot_OnControlDataChanged(bool success, QList<StateModel::st_ResultData> results);
    void OnAllDataChanged(bool success);
    void slot_OnNaviagetionDevSelChanged();
    void slot_OnSetBtnOnTableVisiable(int index, bool visible);

protected:
    // A language switch renames the tab buttons: each shows its page's name anew.
    void changeEvent(QEvent *event) override;

private:
    void addMenuItemAndContent(TooldeskTablePageInterface *page);
    void sendToStageDesk(ToolToStageDeskMsg &msg);
    // The strip marks the layout the first selected device's record holds.
    void markHeldLayout();

    // The strip can outlive the plug-in object (its top-frame parent deletes it later).
    QPointer<TooldeskPlugin> m_pPlugin;
    QHBoxLayout *m_pTabLayout = nullptr;
    ToolBtnCombinationWidget *m_pTabRow = nullptr;
    QStackedWidget *m_pStack = nullptr;
    QList<ToolButtonCombine *> m_tabButtons;
    QList<TooldeskTablePageInterface *> m_pages;
    TooldeskSystemWidget *m_pSystemWidget = nullptr;
    TooldeskSetWidget *m_pSetWidget = nullptr;
    ToolDeskOSDWidget *m_pOSDWidget = nullptr;
    bool m_bOneControlOver = true;
};

} // namespace Tooldesk
