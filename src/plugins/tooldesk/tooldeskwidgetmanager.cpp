/*
 * Runs the tool strip: a row of tab buttons over a stack of three pages, standing between those
 * pages and the rest of the program. Incoming plug-in messages, refresh signals and result batches
 * end in calls on the pages, mostly on the settings page, with values read from the record of the
 * first selected device. Outgoing changes are packed into a message on the stack and passed to the
 * plug-in object; without that object they are dropped. initAllControls has to run before anything
 * reaches a page, since the constructor builds only the empty frame. Button list, page list and
 * page stack share one index, on which tab switching, renaming and the heavy-load lock depend.
 */
#include "tooldeskwidgetmanager.h"

#include "tooldeskosdwidget.h"
#include "tooldeskplugin.h"
#include "tooldesksetwidget.h"
#include "tooldesksystemwidget.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <iconfigure.h>
#include <mainwindow.h>

#include <toolbtncombinationwidget.h>
#include <toolbuttoncombine.h>

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Tooldesk {

namespace {

// Empty when no device group is selected. The callers here let the first entry speak for the whole
// selection, so each has to test for an empty list before it calls first().
QList<StateModel::DeviceBaseInfo> selectedDevices()
{
    StateModel::DeviceDataInfo *group = StateModel::DeviceBookModel::getInstance()->getCurSelDevice();
    return group ? group->getDeviceData().values() : QList<StateModel::DeviceBaseInfo>();
}

// The tab's picture key, by its place in the row; the style sheet draws each key's looks.
QString tabIconKey(int index)
{
    // The keys stand in the order in which initAllControls adds the pages, so index 1 gives
    // "Setup". An index outside 0 to 2 gives a null string; a further page needs a key here and a
    // higher bound below.
    static const char *const keys[] = {"System", "Setup", "OSD"};
    return index >= 0 && index < 3 ? QLatin1String(keys[index]) : QString();
}

constexpr int kTabIconSize = 16;
constexpr int kTabHeight = 28;
constexpr int kTabMinWidth = 80;
constexpr int kTabMaxWidth = 160;
// The getDeviceModel() value that updateHeavyLoadTab takes as heavy load.
constexpr int kHeavyLoadMode = 2;

} // namespace

// Leaves the stack without pages and the page pointers null until initAllControls runs. Methods
// that forward to a page therefore test its pointer first, and setCurrentPage ignores every index
// until then.
TooldeskWidgetManager::TooldeskWidgetManager(TooldeskPlugin *plugin, QWidget *parent)
    : QFrame(parent), m_pPlugin(plugin)
{
    setObjectName(QStringLiteral("TooldeskWidgetManager"));
    setProperty("isLumeo", true);
    setProperty("isToolDesk", true);
    // Layouts, output models and work modes redraw the canvases: they wait for a window write.
    setProperty(IConfigure::WaitsForWindowWrites, true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pTabLayout = new QHBoxLayout;
    m_pTabLayout->setContentsMargins(30, 0, 0, 0);
    m_pTabLayout->setSpacing(0);
    m_pTabRow = new ToolBtnCombinationWidget(this);
    m_pTabRow->setObjectName(QStringLiteral("ToolDeskTabRow"));
    m_pTabLayout->addWidget(m_pTabRow, 1);
    layout->addLayout(m_pTabLayout);
    m_pStack = new QStackedWidget(this);
    layout->addWidget(m_pStack, 1);
    // The index of the clicked button is used unchanged as the page index, so buttons have to
    // enter the row in the order in which pages enter the stack.
    connect(m_pTabRow, &ToolBtnCombinationWidget::signal_btnIndexClicked, this,
            &TooldeskWidgetManager::setCurrentPage);
}

TooldeskWidgetManager::~TooldeskWidgetManager() = default;

QWidget *TooldeskWidgetManager::getMainWindow()
{
    return IConfigure::mainWindow();
}

void TooldeskWidgetManager::initAllControls()
{
    // A repeated call ends here. Without this test the pages, tabs and connections would be
    // doubled, and each result batch would be handled twice.
    if (!m_pages.isEmpty())
        return;
    // The order of these three additions fixes the indices: system 0, settings 1, OSD 2.
    // tabIconKey, updateHeavyLoadTab and the setCurrentPage(1) below rely on it.
    m_pSystemWidget = new TooldeskSystemWidget(this);
    addMenuItemAndContent(m_pSystemWidget);
    m_pSetWidget = new TooldeskSetWidget(this);
    addMenuItemAndContent(m_pSetWidget);
    m_pOSDWidget = new ToolDeskOSDWidget(this);
    addMenuItemAndContent(m_pOSDWidget);
    connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
            &TooldeskWidgetManager::slot_OnControlDataChanged);
    // The centre panel's OSD switch and closing reach the OSD page's own switch.
    connect(this, &TooldeskWidgetManager::signal_OSDStatusChanged, this, [this](bool closed) { changedOsdSwtich(!closed); });
    // Tried only once, because the test at the top stops later calls: IConfigure has to exist by
    // now for a completed refresh to reach OnAllDataChanged.
    if (IConfigure *configure = IConfigure::instance())
        connect(configure, &IConfigure::signal_refreshAllDeviceCompleted, this,
                &TooldeskWidgetManager::OnAllDataChanged);
    // QStackedWidget shows the first page added, here the system page, so the settings page has to
    // be chosen explicitly. The call also presses its tab, as every button starts unpressed.
    setCurrentPage(1);
}

// Adds one page and its tab at the same index in the stack, the button row and both lists. Adding
// to only one of them would make later clicks, renames and visibility changes hit the wrong tab.
void TooldeskWidgetManager::addMenuItemAndContent(TooldeskTablePageInterface *page)
{
    // Built in its place: a page filled first and put into the stack afterwards would be
    // styled twice, once on its own and once again in the window.
    const int index = m_pStack->addWidget(page);
    // The page learns its index and is connected only after its controls are built, so a
    // visibility signal sent from within initControls does not reach the strip.
    page->initControls();
    page->setWidgetIndex(index);
    connect(page, &TooldeskTablePageInterface::signal_OnSetBtnOnTableVisiable, this,
            &TooldeskWidgetManager::slot_OnSetBtnOnTableVisiable);
    auto *button = new ToolButtonCombine(m_pTabRow, ToolButtonCombine::ImageInLeft, kTabIconSize);
    button->setObjectName(QStringLiteral("tab_") + QString::number(index));
    button->setProperty("isLumeo", true);
    button->setProperty("isToolDeskTab", true);
    // Checked mirrors the pressed look, so the style sheet can draw the whole face.
    button->setCheckable(true);
    const QString key = tabIconKey(index);
    button->setNormalImageStr(key);
    button->setHoverImageStr(key);
    button->setPressedImageStr(key);
    button->setFixedHeight(kTabHeight);
    button->setMinimumWidth(kTabMinWidth);
    button->setMaximumWidth(kTabMaxWidth);
    button->setText(page->getWigetName());
    m_pTabRow->addWidget(button);
    button->setIsPressed(false);
    m_tabButtons.append(button);
    m_pages.append(page);
}

void TooldeskWidgetManager::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The names are asked of the
    // pages again, so getWigetName has to translate at the time of the call for the tabs to change
    // language.
    if (event->type() == QEvent::LanguageChange)
        for (int i = 0; i < m_tabButtons.size() && i < m_pages.size(); ++i)
            m_tabButtons.at(i)->setText(m_pages.at(i)->getWigetName());
    QFrame::changeEvent(event);
}

int TooldeskWidgetManager::currentPage() const
{
    // Gives -1 while the stack has no pages.
    return m_pStack->currentIndex();
}

void TooldeskWidgetManager::setCurrentPage(int index)
{
    if (index < 0 || index >= m_pStack->count())
        return;
    m_pStack->setCurrentIndex(index);
    // Every button is written, not just the old and the new one, so pressed and checked agree on
    // all tabs even when the index is already the current one.
    for (int i = 0; i < m_tabButtons.size(); ++i) {
        ToolButtonCombine *button = m_tabButtons.at(i);
        button->setIsPressed(i == index);
        button->setChecked(i == index);
    }
}

void TooldeskWidgetManager::slot_OnSetBtnOnTableVisiable(int index, bool visible)
{
    // Changes the tab row only; the stack is left alone, so this does not switch away from a page
    // whose tab gets hidden.
    m_pTabRow->setToolBtnVisiable(index, visible);
}

void TooldeskWidgetManager::updateHeavyLoadTab()
{
    // Stays false when nothing is selected or the first device has no record, so the tab is then
    // treated as in normal operation.
    bool heavyLoad = false;
    const QList<StateModel::DeviceBaseInfo> devices = selectedDevices();
    if (!devices.isEmpty()) {
        if (StateModel::DeviceControlData *data =
                StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first())) {
            StateModel::GlobalInfo global;
            data->getGlobalInfo(global);
            heavyLoad = int(global.getDeviceModel()) == kHeavyLoadMode;
        }
    }
    m_pTabRow->setToolBtnEnable(1, heavyLoad);
    // Enabling shows the normal look; the current tab takes its pressed look back.
    if (!heavyLoad && currentPage() == 1 && m_tabButtons.size() > 1)
        m_tabButtons.at(1)->setIsPressed(true);
}

// Sorts by kind first and sub type second, since sub type numbers repeat between kinds: 1 under
// kind 6 synchronises the devices, 1 under kind 8 sets the one-control-over flag. Unknown
// combinations are ignored.
void TooldeskWidgetManager::handleMessage(PluginMsgBase *msg)
{
    if (!msg)
        return;
    switch (msg->kind) {
    case 6:
        if (msg->subType == 1)
            syncDeviceData();
        // Sub type 2 (window resized) repositions the take window, which this strip has not.
        break;
    case 8:
        switch (msg->subType) {
        case 0:
            slot_OnNaviagetionDevSelChanged();
            break;
        case 1:
            slot__UpdateOneControlOverStatus();
            break;
        case 2:
            syncDeviceData();
            break;
        default:
            break;
        }
        break;
    case 9: {
        // The cast is unchecked and rests on the kind alone, so whoever sends kind 9 has to pass a
        // StageDeskToToolMsg.
        auto *m = static_cast<StageDeskToToolMsg *>(msg);
        switch (msg->subType) {
        case StageDeskToToolMsg::ReconnectDevice:
            slot_reconectDevice();
            break;
        case StageDeskToToolMsg::OsdSwitchChanged:
            // The signal carries "closed", the page's switch "on", and the lambda in
            // initAllControls inverts between them: false here ends as setOsdSwitch(true), while
            // OsdClosed emits true and ends as setOsdSwitch(false).
            emit signal_OSDStatusChanged(false);
            break;
        case StageDeskToToolMsg::SceneInput:
            if (m_pSetWidget)
                m_pSetWidget->slot_OnBtnPresetIn(false);
            break;
        case StageDeskToToolMsg::SceneOutput:
            if (m_pSetWidget)
                m_pSetWidget->slot_OnBtnPresetOut(false);
            break;
        case StageDeskToToolMsg::ScenePlay:
            if (m_pSetWidget)
                m_pSetWidget->slot_OnBtnPlayClick(false);
            break;
        case StageDeskToToolMsg::OsdClosed:
            emit signal_OSDStatusChanged(true);
            break;
        case StageDeskToToolMsg::RefreshDeviceData:
            syncDeviceData();
            break;
        case StageDeskToToolMsg::SwitchSourceEffect:
            if (m_pSetWidget)
                m_pSetWidget->enableSwitchSourceEffect(m->switchSourceEffect);
            break;
        case StageDeskToToolMsg::DVIMosaicWindow:
            if (m_pSetWidget)
                m_pSetWidget->enableSyncSourceOPTMosic(m->hasDVIMosaicWindow);
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

bool TooldeskWidgetManager::syncDeviceData()
{
    LumeoCore::Internal::MainWindow *window = IConfigure::mainWindow();
    if (window)
        window->syncDevData();
    // True says only that there was a main window to ask, not that the synchronisation succeeded.
    return window != nullptr;
}

bool TooldeskWidgetManager::reconnectDevices()
{
    LumeoCore::Internal::MainWindow *window = IConfigure::mainWindow();
    // Unlike syncDeviceData, this passes on the main window's own answer as well.
    return window && window->reconnectAndSyncDevData();
}

// The message is taken by non-const reference because a receiver may write an answer into it, as
// with a device restore. It usually lives on the sender's stack, so the pointer must not be kept
// beyond that sender's call.
void TooldeskWidgetManager::sendToStageDesk(ToolToStageDeskMsg &msg)
{
    if (m_pPlugin)
        m_pPlugin->sendMsg(&msg);
}

// Sets exactly one field besides the sub type. The value is evaluated inside the block, where msg
// already means the new message, so an argument called msg would refer to the wrong object. The
// do-while makes the expansion one statement, usable in an unbraced if.
#define TOOLDESK_SEND(sub, field, value) \
    do { \
        ToolToStageDeskMsg msg; \
        msg.subType = (sub); \
        msg.field = (value); \
        sendToStageDesk(msg); \
    } while (0)

// For messages whose sub type says everything; the other fields keep their defaults.
#define TOOLDESK_SEND_EMPTY(sub) \
    do { \
        ToolToStageDeskMsg msg; \
        msg.subType = (sub); \
        sendToStageDesk(msg); \
    } while (0)

void TooldeskWidgetManager::sendLayoutSetting(int value)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_LayoutSetting, layoutValue, value);
}

void TooldeskWidgetManager::sendOutputResolutionSetting(int value, const QList<StateModel::DeviceBaseInfo> &took)
{
    // Written out because two fields travel together, the value and the devices that took it, and
    // TOOLDESK_SEND sets only one.
    ToolToStageDeskMsg msg;
    msg.subType = ToolToStageDeskMsg::MsgType_OutputResolutionChanged;
    msg.outputResolutionValue = value;
    msg.devices = took;
    sendToStageDesk(msg);
}

// Translates the picture kind and the changed flag into a message code; the rest of the record
// stays at its defaults. Kind 3 with changed 1 sends 10, and with any other value 16. Kinds other
// than 1, 3 and 4 share the default pair 11 and 14.
void TooldeskWidgetManager::deleteCurrentImage(int kind, int changed)
{
    int code = 0;
    switch (kind) {
    case 4:
        code = changed == 1 ? 12 : 17;
        break;
    case 3:
        code = changed == 1 ? 10 : 16;
        break;
    case 1:
        code = changed == 1 ? 0 : 15;
        break;
    default:
        code = changed == 1 ? 11 : 14;
        break;
    }
    OSDChanged change;
    change.msgType = OSDChanged::MsgType(code);
    sendOSDSetting(change);
}

// The record comes by value, so setting the type here leaves the caller's copy as it was. The
// picture, logo and background senders below work the same way, and each overrides whatever type
// the caller had set.
void TooldeskWidgetManager::sendOSDTextSetting(OSDChanged change)
{
    change.msgType = OSDChanged::Text;
    sendOSDSetting(change);
}

void TooldeskWidgetManager::sendOSDImageSetting(OSDChanged change)
{
    change.msgType = OSDChanged::Picture;
    sendOSDSetting(change);
}

void TooldeskWidgetManager::sendLogoSetting(OSDChanged change)
{
    change.msgType = OSDChanged::Logo;
    sendOSDSetting(change);
}

void TooldeskWidgetManager::sendBGSetting(OSDChanged change)
{
    change.msgType = OSDChanged::Background;
    sendOSDSetting(change);
}

void TooldeskWidgetManager::sendOSDStateChanged(bool on)
{
    // Only the type is set, so the receiver gets default values in the record's other fields and
    // has to act on the type alone.
    OSDChanged change;
    change.msgType = on ? OSDChanged::OsdOn : OSDChanged::OsdOff;
    sendOSDSetting(change);
}

// The record travels whole; the override code stays unset, so its own type holds.
void TooldeskWidgetManager::sendOSDSetting(const OSDChanged &change)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_OSDChanged, osdChanged, change);
}

void TooldeskWidgetManager::sendTakeSetting(int value)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_TakeSetting, takeSetting, value);
}

void TooldeskWidgetManager::sendEffectSetting(int effect)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_ChangedEffect, effect, effect);
}

void TooldeskWidgetManager::sendEffectSpeedSetting(float speed)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_ChangedEffectSpeed, effectSpeed, speed);
}

void TooldeskWidgetManager::sendLanguageExchange(int language)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_LanguageExchange, language, language);
}

void TooldeskWidgetManager::sendWorkModeSetting(int workMode)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_WorkModeSetting, workMode, workMode);
}

void TooldeskWidgetManager::sendOneControlOverWorkModeSetting(int workMode)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_OneControlOverWorkMode, workMode, workMode);
}

void TooldeskWidgetManager::sendRecoveryMsg()
{
    TOOLDESK_SEND_EMPTY(ToolToStageDeskMsg::MsgType_Recovery);
}

void TooldeskWidgetManager::sendRecoveryCompleteMsg()
{
    TOOLDESK_SEND_EMPTY(ToolToStageDeskMsg::MsgType_RecoveryComplete);
}

void TooldeskWidgetManager::sendSync()
{
    TOOLDESK_SEND_EMPTY(ToolToStageDeskMsg::MsgType_Sync);
}

void TooldeskWidgetManager::sendDulinkMessage(bool on)
{
    // The state is carried by the choice of sub type, whereas sendOpen3D and sendHeavyLoadToCenter
    // use one sub type with a flag.
    TOOLDESK_SEND_EMPTY(on ? ToolToStageDeskMsg::MsgType_DulinkOn : ToolToStageDeskMsg::MsgType_DulinkOff);
}

void TooldeskWidgetManager::sendShowPresetDialog()
{
    TOOLDESK_SEND_EMPTY(ToolToStageDeskMsg::MsgType_ShowPresetDialog);
}

void TooldeskWidgetManager::sendCutMaxPoint()
{
    TOOLDESK_SEND_EMPTY(ToolToStageDeskMsg::MsgType_CutMaxPoint);
}

void TooldeskWidgetManager::clearPrestoredScene()
{
    TOOLDESK_SEND_EMPTY(ToolToStageDeskMsg::MsgType_ClearPrestoredScene);
}

void TooldeskWidgetManager::sendReconnect()
{
    TOOLDESK_SEND_EMPTY(ToolToStageDeskMsg::MsgType_Reconnect);
}

void TooldeskWidgetManager::sendIsOPTMOSIACSyncSource(bool on)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_OPTMosaicSyncSource, isOPTMOSIACSyncSource, on);
}

void TooldeskWidgetManager::sendOpen3D(bool on)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_Open3D, is3D, on);
}

void TooldeskWidgetManager::sendDeviceModeToCenter(int mode)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_DeviceMode, deviceMode, mode);
}

void TooldeskWidgetManager::sendHeavyLoadToCenter(bool on)
{
    TOOLDESK_SEND(ToolToStageDeskMsg::MsgType_HeavyLoad, isHeavyLoad, on);
}

#undef TOOLDESK_SEND
#undef TOOLDESK_SEND_EMPTY

void TooldeskWidgetManager::sendMessageInfo(int index, QColor colour)
{
    // m_pPlugin is a QPointer and turns null once the plug-in object is destroyed, so the test
    // also covers a strip that outlives it.
    if (!m_pPlugin)
        return;
    ToMainWindowStatueMsg msg;
    msg.subType = 1;
    msg.messageIndex = index;
    msg.color = colour;
    m_pPlugin->sendMsg(&msg);
}

void TooldeskWidgetManager::sendRefreshDeviceTree(bool refresh)
{
    if (!m_pPlugin)
        return;
    // Kind 10, sub type 1 (the navigation's record has the flag as its only field).
    struct : PluginMsgBase
    {
        bool isRefresh = false;
    } msg;
    msg.kind = 10;
    msg.subType = 1;
    msg.isRefresh = refresh;
    m_pPlugin->sendMsg(&msg);
}

void TooldeskWidgetManager::changedOsdSwtich(bool on)
{
    if (m_pOSDWidget)
        m_pOSDWidget->setOsdSwitch(on);
}

void TooldeskWidgetManager::updateOSDVisable()
{
    if (m_pOSDWidget)
        m_pOSDWidget->updateControlsVisible();
}

void TooldeskWidgetManager::updateAllData()
{
    // Reaches the system page only; the settings page is refreshed by updateAllUI.
    if (m_pSystemWidget)
        m_pSystemWidget->updateAllData();
}

void TooldeskWidgetManager::slot_reconectDevice()
{
    if (m_pSystemWidget)
        m_pSystemWidget->reconnectAllDevices();
}

void TooldeskWidgetManager::slot__UpdateOneControlOverStatus()
{
    // Arms a one-time step: the next selection of device type 2 applies the black speed again and
    // clears the flag. It starts out true, so the first such selection does so without a message.
    m_bOneControlOver = true;
}

// Fills the settings page from the first selected device's record. The tab lock is updated before
// the early returns, so it also follows an empty selection; the page itself then keeps what it
// showed.
void TooldeskWidgetManager::updateAllUI()
{
    updateHeavyLoadTab();
    const QList<StateModel::DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || !m_pSetWidget)
        return;
    StateModel::DeviceControlData *data =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!data)
        return;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    StateModel::OutputMosaicInfo mosaic;
    data->getOutputMosaicInfo(mosaic);
    const float tenths = float(global.getChannelSwitchTime()) * 10.0f;
    // The time is scaled by 100 in two steps, and the small addition keeps a product just below a
    // whole number from being cut to the one beneath. A time of 1.2 gives 12.0 tenths, then
    // 120.01, then 120. A zero or negative time falls back to 50, the same as a time of 0.5.
    const int speed = tenths > 0.0f ? int((tenths + 0.001f) * 10.0f) : 50;
    const int workMode = int(global.getWorkMode());
    // Work mode 0 shows the channel effect and mode 1 the take effect; any other mode passes -1 in
    // place of an effect.
    const int effect = workMode == 0 ? global.getChannelEffect() : workMode == 1 ? global.getTakeEffect() : -1;
    m_pSetWidget->updateAllUI(global.getWorkMode(), speed, mosaic.getRow(), mosaic.getColumn(), effect);
}

void TooldeskWidgetManager::OnAllDataChanged(bool success)
{
    // After a failed refresh the page keeps its present values rather than taking them from the
    // records.
    if (!success)
        return;
    updateAllUI();
    const QList<StateModel::DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || !m_pSetWidget)
        return;
    StateModel::DeviceControlData *data =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!data)
        return;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    StateModel::OutputMosaicInfo mosaic;
    data->getOutputMosaicInfo(mosaic);
    m_pSetWidget->updateSpiling(mosaic.getRow(), mosaic.getColumn());
    // Runs after updateAllUI and so has the last word on the effect. Work modes other than 1 pass
    // the channel effect here.
    m_pSetWidget->updateEffect(int(global.getWorkMode()) == 1 ? global.getTakeEffect() : global.getChannelEffect());
}

// Results only tell which kind of data changed. The values shown are read from the first selected
// device's record, whichever device the result belongs to.
void TooldeskWidgetManager::slot_OnControlDataChanged(bool success, QList<StateModel::st_ResultData> results)
{
    if (!m_pSetWidget)
        return;
    if (!success) {
        // A layout a device refused: its record is given back what it holds once the canvas's
        // write has ended, and the strip then marks that layout, not the refused one.
        const bool screens = std::any_of(results.cbegin(), results.cend(), [](const StateModel::st_ResultData &r) {
            return r.dataType == CommonType::SYSMDL_DATA_SCREEN;
        });
        // Marking at once could read the record before it has been given back its held layout. By
        // the time the callback runs the selection may have changed, which is why markHeldLayout
        // looks up the device itself.
        if (screens)
            IConfigure::afterWindowWrites(this, [this] { markHeldLayout(); });
        return;
    }
    for (const StateModel::st_ResultData &r : results) {
        if (r.dataType == CommonType::SYSMDL_DATA_GLOBAL_INFO) {
            updateHeavyLoadTab();
            continue;
        }
        if (r.dataType != CommonType::SYSMDL_DATA_SCREEN)
            continue;
        // One call is enough for a batch, since it reads the stored record and not the result;
        // further screen results would only repeat it.
        markHeldLayout();
        return;
    }
}

void TooldeskWidgetManager::markHeldLayout()
{
    if (!m_pSetWidget)
        return;
    const QList<StateModel::DeviceBaseInfo> devices = selectedDevices();
    StateModel::DeviceControlData *data = devices.isEmpty()
                                              ? nullptr
                                              : StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(
                                                  devices.first());
    // With no selection or no record the mark stays where it was.
    if (!data)
        return;
    StateModel::OutputMosaicInfo mosaic;
    data->getOutputMosaicInfo(mosaic);
    m_pSetWidget->updateSpiling(mosaic.getRow(), mosaic.getColumn());
}

// Brings the pages in line with a new selection. The settings page follows the selection first,
// then one of two paths runs: device type 2 gets the one-control-over controls, every other type
// the ordinary refresh of all pages.
void TooldeskWidgetManager::slot_OnNaviagetionDevSelChanged()
{
    if (!m_pSetWidget)
        return;
    m_pSetWidget->followSelection();
    m_pSetWidget->readAgainIfUnread();
    if (StateModel::DeviceBookModel::getInstance()->getCurrentDevicesType() == 2) {
        m_pSetWidget->enableOneControlOverSetWidget(false);
        m_pSetWidget->switchStateModelSwitchboard();
        m_pSetWidget->showOneControlOverSetWidget();
        // Done once per arming, so moving between devices of type 2 does not set the speed again
        // each time. The flag is rearmed by slot__UpdateOneControlOverStatus.
        if (m_bOneControlOver) {
            m_pSetWidget->slot_OnBlackSpeedChanged(1000);
            m_bOneControlOver = false;
        }
        const QList<StateModel::DeviceBaseInfo> devices = selectedDevices();
        if (!devices.isEmpty()) {
            if (StateModel::DeviceControlData *data =
                    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first())) {
                StateModel::GlobalInfo global;
                data->getGlobalInfo(global);
                // Comes after the one-time step above, so the value shown last is the one in the
                // record. It is scaled by 100 and cut to a whole number: 0.5 becomes 50.
                m_pSetWidget->updateBlackSpeed(int(global.getBlackTime() * 100));
            }
        }
        // The ordinary path below must not run for this type, as it would end by passing true to
        // enableOneControlOverSetWidget, where this branch passed false.
        return;
    }
    // qAsConst keeps the range loop from detaching, and so copying, the shared list.
    for (TooldeskTablePageInterface *page : qAsConst(m_pages))
        page->updateControlsVisible();
    updateAllUI();
    m_pSetWidget->enableOneControlOverSetWidget(true);
}

} // namespace Tooldesk
