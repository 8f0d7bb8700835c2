// How the centre widget follows the navigation tree, the selected group's members and
// the devices that come and go.
#include "stagedeskwidget.h"

#include "centertoolwidget.h"
#include "centreselection.h"
#include "containerwidget.h"
#include "graphicsscene.h"
#include "presetdialog.h"
#include "programplugin.h"
#include "sendwritemsgtocontroller.h"
#include "windowitemmanager.h"

#include <commandkeys.h>
#include <doublespinboxex.h>
#include <navigationmsg.h>
#include <scenesdatamodel.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QThread>

// Works in two stages: the current devices type first locks or unlocks the centre, then
// msg->subType picks what is refreshed. Type 2 returns before the switch, so no subtype is handled
// while it is current. For the other types, 0 follows a new selection, 1 a change of tab, 2 starts
// a joined group and 4 touches the preview alone. Whatever the subtype, the widget scale is worked
// out again at the end.
void StageDeskWidget::slot_deviceTreeActiveStatusChanged(NavigationTreeStatusChanged *msg)
{
    if (!msg)
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (book->getCurrentDevicesType() == 2) {
        QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
        // The flag is used up here, so the speed reset and setPGMStatus() run once and later
        // messages skip them. The slot is called by hand because setting a spin box value from
        // code does not emit editingFinished.
        if (m_oneControlOver) {
            if (m_speedField) {
                m_speedField->setValue(1.0);
                slot_editSpeed_editingFinished();
            }
            setPGMStatus();
            m_oneControlOver = false;
        }
        if (m_toolWidget) {
            // With nothing selected, or no control data for the first device, the method ends
            // here, and the controls below keep the enabled state they had.
            if (selection.isEmpty())
                return;
            StateModel::DeviceControlData *data = CentreSelection::controlData(selection.first());
            if (!data)
                return;
            StateModel::GlobalInfo global;
            data->getGlobalInfo(global);
            updatePgmDisplayMode(global.getPgmpvwStatus());
            m_toolWidget->syncPgmDisplayMode(global.getPgmpvwStatus());
            m_toolWidget->setPvwPgmButtonShow(book->isSupportPgmPvwFerrze(selection.first()));
        }
        if (m_plugin)
            m_plugin->enableProperty(false);
        if (m_pgm)
            m_pgm->setEnabled(false);
        if (m_pvw)
            m_pvw->setEnabled(false);
        m_toolWidget->enableOneControlOverCenterToolWidget(false);
        if (presetDialog *dialog = getPresetDialog()) {
            dialog->enableOneControlOverPresetWidget(false);
            dialog->initOneControlOverPresetFrame(selection);
        }
        return;
    }

    // Reached for every devices type but 2, and before the subtype is looked at, so leaving type 2
    // needs no message of its own: the next one of any subtype lifts the lock.
    if (m_plugin)
        m_plugin->enableProperty(true);
    if (m_pgm)
        m_pgm->setEnabled(true);
    if (m_pvw)
        m_pvw->setEnabled(true);
    m_toolWidget->enableOneControlOverCenterToolWidget(true);
    if (presetDialog *dialog = getPresetDialog())
        dialog->enableOneControlOverPresetWidget(true);

    switch (msg->subType) {
    case 0: {
        if (m_pgm) {
            m_pgm->isShowPgmView(true);
            // Integer division gives both views the same height: 701 pixels become 350 each, with
            // one left over. The preview is halved just when there is a program view to share
            // with.
            const int half = viewsHeight() / 2;
            m_pgm->setFixedHeight(half);
            if (m_pvw)
                m_pvw->setFixedHeight(half);
            m_pgmExpanded = true;
        }
        // Must come before the preview's devices are read below: it may rebuild or shrink what the
        // views show, and changedObject() has to be given a device that is still there afterwards.
        currentDeviceChanged();
        updateControlVisiable();
        if (m_pvw) {
            QList<StateModel::DeviceBaseInfo> shown = m_pvw->getCurrentDevices();
            if (!shown.isEmpty())
                m_pvw->changedObject(shown.first());
        }
        // currentDeviceChanged() can end without a full refresh, for example when the same devices
        // stay selected. This call makes the refresh happen in every case.
        slot_refreshAllDevice(false);
        break;
    }
    case 1: {
        const signed char tab = static_cast<signed char>(msg->status);
        // A repeat of the current tab changes nothing in the views. The break leaves just the
        // switch, so the scale is still worked out below.
        if (tab == m_activeTab)
            break;
        m_activeTab = tab;
        // Stays true when there is no preset dialog. Otherwise the dialog answers, and preset data
        // held by the program view overrides it: a dialog reporting all empty beside a program
        // view with data gives false.
        bool allEmpty = true;
        if (presetDialog *dialog = getPresetDialog()) {
            allEmpty = dialog->isAllPresetIsEmpty();
            if (m_pgm && m_pgm->IsHasPresetData())
                allEmpty = false;
        }
        const bool pgmHidden = m_pvw && m_pgm && m_pgm->isHidden();
        if (m_pvw)
            m_pvw->setDeviceTreeActiveStatus(tab, allEmpty, pgmHidden);
        if (getPGMPVWEditStatus() == 1 && m_pgm)
            m_pgm->setDeviceTreeActiveStatus(tab, true, false);
        m_toolWidget->setDeviceTreeActiveStatus(tab);
        if (tab == 1) {
            if (m_plugin)
                m_plugin->updatePropertySignalUI();
            if (m_toolWidget->isFrozen())
                m_toolWidget->FreezeBlackButtonEnableStatus(false);
        } else if (m_plugin) {
            m_plugin->updatePropertyDeviceUI();
        }
        break;
    }
    case 2: {
        // Without the dialog the group is not started, and the first-combination flag below is
        // left as it is.
        if (!getPresetDialog())
            break;
        QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
        GraphicsScene *scene = m_pvw ? m_pvw->getScene() : nullptr;
        WindowItemManager *preview = scene ? scene->getWindowItemManger() : nullptr;
        if (preview && preview->isWindowWriteAwaited()) {
            // A write the join started (the members' windows settled onto the new group) is
            // still awaited: the group starts empty once it has ended, from what it left.
            disconnect(m_joinAfterWrite);
            // One connection is kept: a second join during the same wait has replaced the first,
            // whose selection is then never started. The lambda holds the selection by value, so
            // the group starts with the devices chosen when the message came, even if the tree has
            // moved on.
            m_joinAfterWrite = connect(preview, &WindowItemManager::signal_windowWriteAwaited, this,
                                       [this, selection](bool awaited) {
                                           if (awaited)
                                               return;
                                           // Dropped before the group starts, because
                                           // startJoinedGroup() makes a write of its own on this
                                           // preview. Left connected, the end of that write could
                                           // bring the lambda back and empty the group again.
                                           disconnect(m_joinAfterWrite);
                                           m_joinAfterWrite = {};
                                           startJoinedGroup(selection);
                                       });
        } else {
            startJoinedGroup(selection);
        }
        // The navigation leaves the flag at 0 right after forming a group: that is the
        // first combination, whose outputs are normalised once.
        if (selection.size() >= 2 && book->getIsFirstCombine() == StateModel::COMBINE_FLAG_COMBINED) {
            StateModel::DeviceControlDataModel::getInstance()->resetOutputInfo(selection);
            book->setIsFirstCombine(StateModel::COMBINE_FLAG_NONE);
        }
        break;
    }
    case 4:
        if (m_pvw) {
            m_pvw->openMainAndClosePIP(true, true);
            m_pvw->setDeviceTreeActiveStatus(m_activeTab, true, false);
        }
        break;
    default:
        break;
    }
    initWidgetScaleSize();
}

// Compares the selection with what the preview shows and takes the smallest update that fits: none
// for equal groups, changedObject() for one unchanged device, removal when devices only left, a
// full refresh otherwise. With A, B and C shown, selecting A and C removes B, while selecting A
// and D refreshes everything because D is new.
void StageDeskWidget::currentDeviceChanged()
{
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    const QList<StateModel::DeviceBaseInfo> shown = getCurrentDevices();
    if (m_pvw)
        m_pvw->updateSceneSize();
    if (m_pgm)
        m_pgm->updateSceneSize();
    if (!shown.isEmpty() && !selection.isEmpty()) {
        if (StateModel::DeviceControlData *data = CentreSelection::controlData(selection.first())) {
            StateModel::GlobalInfo global;
            data->getGlobalInfo(global);
            isShowStretchUpDown(int(global.getWorkMode()));
        }
    }
    // Also the way taken without a preview, since getCurrentDevices() then returns an empty list.
    if (shown.isEmpty()) {
        m_toolWidget->refreshButtonStatus();
        slot_refreshAllDevice(false);
        return;
    }
    if (m_plugin)
        m_plugin->updatePropertyUI();
    if (selection.size() == 1 && shown.size() == 1) {
        if (shown.contains(selection.first())) {
            StateModel::DeviceBaseInfo device = selection.first();
            if (m_pvw)
                m_pvw->changedObject(device);
        } else {
            m_toolWidget->refreshButtonStatus();
            slot_refreshAllDevice(false);
        }
        return;
    }
    // Fewer devices are selected than shown. If all of them are already drawn, the views just lose
    // the others; one newcomer forces the full refresh. An empty selection passes the first loop
    // untouched, so every shown device ends up in the list of those gone.
    if (selection.size() < shown.size()) {
        m_toolWidget->refreshButtonStatus();
        for (const StateModel::DeviceBaseInfo &device : selection) {
            if (!shown.contains(device)) {
                slot_refreshAllDevice(false);
                return;
            }
        }
        QList<StateModel::DeviceBaseInfo> gone;
        for (const StateModel::DeviceBaseInfo &device : shown) {
            if (!selection.contains(device))
                gone.append(device);
        }
        if (!gone.isEmpty()) {
            if (m_pvw)
                m_pvw->refreshDelDeviceData(gone);
            if (m_pgm)
                m_pgm->refreshDelDeviceData(gone);
        }
        return;
    }
    // The selection is now at least as long as the shown list, and both directions are checked.
    // Shown A, B against selected B, C stops here at A; shown A, B against selected A, B, C passes
    // this loop and stops at C in the next. Passing both means the same devices, in whatever
    // order, and nothing is refreshed.
    for (const StateModel::DeviceBaseInfo &device : shown) {
        if (!selection.contains(device)) {
            m_toolWidget->refreshButtonStatus();
            slot_refreshAllDevice(false);
            return;
        }
    }
    for (const StateModel::DeviceBaseInfo &device : selection) {
        if (!shown.contains(device)) {
            m_toolWidget->refreshButtonStatus();
            slot_refreshAllDevice(false);
            return;
        }
    }
}

QList<StateModel::DeviceBaseInfo> StageDeskWidget::getCurrentDevices()
{
    return m_pvw ? m_pvw->getCurrentDevices() : QList<StateModel::DeviceBaseInfo>();
}

// The argument is not used. The plugin is handed an empty item selection first, so it has let go
// of the selected items before the splitting mode and the view status are applied again.
void StageDeskWidget::slot_refreshAllDevice(bool)
{
    qDebug() << "StageDeskWidget::slot_refreshAllDevice" << QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    if (m_plugin)
        m_plugin->selectItemChanged({});
    splittingModeChanged(static_cast<signed char>(StateModel::DeviceControlDataModel::getInstance()->getCurrentSpiltMode()));
    fefreshPgmPvwStatus();
    initWidgetScaleSize();
}

// The two lists go different ways: a non-empty online list triggers warnningHWChanged(), while the
// views are given the offline list alone, even when it is empty.
void StageDeskWidget::slot_deviceConnectStatusChanged(QList<StateModel::DeviceBaseInfo> &online,
                                                      QList<StateModel::DeviceBaseInfo> &offline)
{
    if (!online.isEmpty())
        warnningHWChanged();
    if (m_pvw)
        m_pvw->deviceConnectStatusChanged(offline);
    if (m_pgm)
        m_pgm->deviceConnectStatusChanged(offline);
}

void StageDeskWidget::refreshAddDeviceData(QList<StateModel::DeviceBaseInfo> &devices)
{
    if (m_pvw)
        m_pvw->refreshAddDeviceData(devices);
    if (m_pgm)
        m_pgm->refreshAddDeviceData(devices);
}

void StageDeskWidget::refreshDelDeviceData(QList<StateModel::DeviceBaseInfo> &devices)
{
    if (m_pvw)
        m_pvw->refreshDelDeviceData(devices);
    if (m_pgm)
        m_pgm->refreshDelDeviceData(devices);
}

void StageDeskWidget::slot_screenDataChanged()
{
    if (m_pvw)
        m_pvw->refreshScreenForeground();
    if (m_pgm)
        m_pgm->refreshScreenForeground();
}

void StageDeskWidget::refreshPvwWindows()
{
    if (m_pvw)
        m_pvw->switchPresetData();
    if (m_pgm)
        m_pgm->refreshAllDevice();
}

// The program view is brought back before the heights are set, since the isHidden() tests decide
// how the height is shared: of 800 pixels, two views get 400 each and a lone one gets all 800.
// isHidden() reports a widget's own hidden state, so the split also works while the window around
// it is not on screen.
void StageDeskWidget::clearSceneData()
{
    const int h = viewsHeight();
    if (m_pgm)
        m_pgm->isShowPgmView(true);
    m_pgmExpanded = true;
    if (m_pvw && m_pgm) {
        if (!m_pvw->isHidden() && !m_pgm->isHidden()) {
            m_pgm->setFixedHeight(h / 2);
            m_pvw->setFixedHeight(h / 2);
        } else if (m_pvw->isHidden()) {
            m_pgm->setFixedHeight(h);
        } else if (m_pgm->isHidden()) {
            m_pvw->setFixedHeight(h);
        }
    }
    StateModel::ScenesDataModel::getInstance()->clearAllPresetData();
}

void StageDeskWidget::clearSceneData(QList<StateModel::DeviceBaseInfo> devices)
{
    // An empty list ends the call before the program view is brought back or any height is
    // changed.
    if (devices.isEmpty())
        return;
    const int h = viewsHeight();
    if (m_pgm)
        m_pgm->isShowPgmView(true);
    m_pgmExpanded = true;
    if (m_pvw && m_pgm) {
        if (!m_pvw->isHidden() && !m_pgm->isHidden()) {
            m_pgm->setFixedHeight(h / 2);
            m_pvw->setFixedHeight(h / 2);
        } else if (m_pvw->isHidden()) {
            m_pgm->setFixedHeight(h);
        } else if (m_pgm->isHidden()) {
            m_pvw->setFixedHeight(h);
        }
    }
    StateModel::ScenesDataModel::getInstance()->clearAllPresetData(devices);
}

// Returns 0 for a device without control data, which a caller cannot tell from a work mode whose
// value is 0.
int StageDeskWidget::getDeviceSpliceMode(StateModel::DeviceBaseInfo const &device)
{
    StateModel::DeviceControlData *data = CentreSelection::controlData(device);
    if (!data)
        return 0;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    return int(global.getWorkMode());
}

void StageDeskWidget::slot_lockAllWindow(bool lock)
{
    StateModel::DeviceBaseInfo device;
    // The program view is chosen when the first selected device is being edited there in switch
    // mode. Everything else, an empty selection included, goes to the preview.
    ContainerWidget *edited = CentreSelection::first(device) && isPGMEditInSwitchMode(device) ? m_pgm : m_pvw;
    if (edited)
        edited->lockAllWindow(lock);
}

void StageDeskWidget::slot_undo(bool undo)
{
    // An undo is an edit of the canvas, and the canvases take none while a window write is
    // awaited. The request is dropped, not kept for later.
    if (windowWriteWaits())
        return;
    StateModel::DeviceBaseInfo device;
    ContainerWidget *edited = CentreSelection::first(device) && isPGMEditInSwitchMode(device) ? m_pgm : m_pvw;
    if (edited)
        edited->undo(undo);
}

void StageDeskWidget::slot_flybackAllWindows()
{
    if (windowWriteWaits())
        return;
    // The view is chosen by the edit status here, not by the first selected device as for undo and
    // lock. The zoom follows the flyback so that it fits the windows where they have ended up.
    ContainerWidget *edited = getPGMPVWEditStatus() == 1 ? m_pgm : m_pvw;
    if (!edited)
        return;
    edited->flybackAllWindows();
    edited->zoomTofit();
}

void StageDeskWidget::lockedWindowsStatusChanged(bool locked)
{
    if (m_toolWidget)
        m_toolWidget->lockedWindowsStatusChanged(locked);
}

void StageDeskWidget::updateUndoStatus(bool canUndo, bool canRedo)
{
    if (m_toolWidget)
        m_toolWidget->updateUndoStatus(canUndo, canRedo);
}

// Clears the group's presets at once, then empties the devices in two steps of one transaction:
// the emptied window tables, and a take built in plan.then once the devices have answered. The
// caller must see to it that no preview write is awaited, as the subtype 2 branch does.
void StageDeskWidget::startJoinedGroup(const QList<StateModel::DeviceBaseInfo> &selection)
{
    presetDialog *dialog = getPresetDialog();
    if (!dialog)
        return;
    GraphicsScene *scene = m_pvw ? m_pvw->getScene() : nullptr;
    WindowItemManager *preview = scene ? scene->getWindowItemManger() : nullptr;
    // Read before the clears below, so the plan holds the records the canvas had when the group
    // was formed.
    const QMap<StateModel::DeviceBaseInfo, HeldScene> held = canvasRecords(m_pvw);
    StateModel::ScenesDataModel::getInstance()->clearAllPresetData(selection);
    dialog->isClearNormalPreset(true, selection);
    dialog->clearEditingAreaData();
    // Without a preview there is no transaction to wait for, so the remaining presets are cleared
    // now and the take goes out through the button's own slot.
    if (!preview) {
        dialog->clearAllPresetDataNoCombox();
        slot_takeButtonSendCmd();
        return;
    }
    // The group starts empty on the devices as on the canvases: the editing area's clear
    // leaves a device's windows on its screens, so each member is given its emptied window
    // table, and the emptied preview is taken to the program: one window transaction of the
    // preview, its take the second step. A member that refuses the table is told and read
    // again, and drawn as it holds its windows.
    WindowWrite::Plan plan;
    plan.sends.append({selection, CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Table), true});
    for (const StateModel::DeviceBaseInfo &device : selection)
        plan.windows.insert(device, CommandKeys::Window::Table);
    plan.held = held;
    plan.presetIndex = preview->getPresetIndex();
    plan.mode = scene->getCurMode();
    // The step runs after the devices have answered, when the widget may already be gone. The
    // guarded pointer is then null and an empty plan is returned.
    QPointer<StageDeskWidget> self(this);
    plan.then = [self, selection](const QList<StateModel::DeviceBaseInfo> &,
                                  const QList<StateModel::DeviceBaseInfo> &refused) {
        WindowWrite::Plan next;
        if (!self)
            return next;
        // Presets are cleared and the preview refreshed before takeNow(), which moves what the
        // preview holds to the program; in the other order the old windows would be taken.
        if (presetDialog *dialog = self->getPresetDialog())
            dialog->clearAllPresetDataNoCombox();
        if (self->m_pvw)
            self->m_pvw->refreshAllDevice();
        // False means there is no take left to send. The plan is still returned, because it
        // carries the devices that refused the table and have to be read again.
        if (!self->takeNow(selection, next))
            next = WindowWrite::Plan();
        // Those that did not take the emptied table are read with the take's end.
        next.readAlways = refused;
        // The swap's settling follows the take, which goes out once this returns.
        QTimer::singleShot(0, self, [self] {
            if (self)
                self->releaseSwapSettle();
        });
        return next;
    };
    preview->writeWindows(std::move(plan));
}
