// The tool plug-in's messages to the centre widget.
#include "stagedeskwidget.h"

#include "busywait.h"
#include "centertoolwidget.h"
#include "centreselection.h"
#include "containerwidget.h"
#include "deviceitemmanager.h"
#include "graphicsscene.h"
#include "presetdialog.h"
#include "programplugin.h"
#include "sendwritemsgtocontroller.h"
#include "stagedeskmsg.h"
#include "windowitemmanager.h"
#include "windowwrite.h"

#include <commandkeys.h>
#include <iconfigure.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// This has to match the frozen value that the PGM code puts into IConfigure, since the tests here
// compare against it.
constexpr int kFrozen = 4;

constexpr int kWg41ResetMs = 8000;
constexpr int kWg41ResetStepMs = 50;

} // namespace

// Gives what the canvas's scene holds for each selected device. A missing canvas or scene gives an
// empty map, so callers need no check of their own.
QMap<StateModel::DeviceBaseInfo, HeldScene> StageDeskWidget::canvasRecords(ContainerWidget *canvas) const
{
    GraphicsScene *scene = canvas ? canvas->getScene() : nullptr;
    return scene ? scene->heldRecords(CentreSelection::devices()) : QMap<StateModel::DeviceBaseInfo, HeldScene>();
}

// The preview's scene makes the write and is handed the program's scene, or null when there is no
// program canvas. Without a preview scene nothing is written.
void StageDeskWidget::writeEmptiedCanvases(const QList<StateModel::DeviceBaseInfo> &took,
                                           const QMap<StateModel::DeviceBaseInfo, HeldScene> &held,
                                           const QMap<StateModel::DeviceBaseInfo, HeldScene> &heldProgram)
{
    if (GraphicsScene *scene = m_pvw ? m_pvw->getScene() : nullptr)
        scene->writeEmptiedCanvases(took, held, heldProgram, m_pgm ? m_pgm->getScene() : nullptr);
}

// The caller must have checked m_pvw. With a window item manager the scene writes the layout for
// both canvases and is given the dialog's clean-up as a callback. Without one, the canvases are
// emptied and changed directly and the clean-up runs at once.
void StageDeskWidget::writeLayout(int layout)
{
    GraphicsScene *scene = m_pvw->getScene();
    const auto cleared = [this] {
        if (presetDialog *dialog = getPresetDialog())
            dialog->clearPresetDataStatus();
    };
    if (scene && scene->getWindowItemManger()) {
        scene->writeLayout(layout, CentreSelection::devices(), m_pgm ? m_pgm->getScene() : nullptr, cleared);
        m_pvw->zoomTofit();
    } else {
        m_pvw->clearAllPresetData();
        cleared();
        m_pvw->outputSplitModeChanged(layout);
        if (m_pgm) {
            // The emptied preview is taken over before the program canvas refreshes, and the
            // layout hold is set before that refresh too, so keep these three steps in order.
            m_pvw->takePresetData();
            m_pgm->getScene()->getDeviceItemManager()->holdLayoutUntilAnswered();
            m_pgm->refreshAllDevice();
        }
    }
    if (m_pgm)
        m_pgm->zoomTofit();
}

// Each message is handled by its subType, and the first selected device usually decides how. The
// message belongs to the sender, so work that may run after this call has to copy what it needs.
// Nothing follows the switch, so a return and a break end the call alike.
void StageDeskWidget::slot_toolToStageDeskMsg(ToolToStageDeskMsg *msg)
{
    if (!msg)
        return;
    switch (msg->subType) {
    case 0: {
        if (!m_pvw)
            return;
        if (IConfigure::getPvwPgmValue() == kFrozen)
            m_toolWidget->clearPGMStatus();
        const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
        if (selection.isEmpty())
            return;
        StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
        const StateModel::DeviceBaseInfo &first = selection.first();
        // The first device decides for the whole selection. If presets are cleared in software,
        // the layout goes through writeLayout and the preset status is refreshed; otherwise both
        // canvases just take the new split mode and their presets stay.
        if (book->isClearPresetDataOnSoft(first)) {
            // One canvas write at a time: the layout waits as the tool strip's input does.
            if (windowWriteWaits())
                return;
            writeLayout(msg->layoutValue);
            emit signal_refreshPresetStatus(false);
        } else {
            m_pvw->outputSplitModeChanged(msg->layoutValue);
            if (m_pgm)
                m_pgm->outputSplitModeChanged(msg->layoutValue);
        }
        // Only a real device that is online restarts its screen, so a virtual or offline one skips
        // the dialog and the wait. The reference into the selection stays valid throughout,
        // because the list is a local copy.
        if (first.getIsOnlineState() && !first.getIsVirtualDevice() && book->isDeviceWG41(first)) {
            IConfigure::showProcessDialog(QCoreApplication::translate("StageDeskTranslate", "Reset screen,Please wait..."),
                                          false);
            // The condition is never true, so the wait runs its full 8000 ms before the record is
            // read.
            BusyWait::waitUntil([] { return false; }, kWg41ResetMs, kWg41ResetStepMs);
            SendWriteMsgToController::CommandMap map;
            map.insert(first, CommandKeys::key(CommonType::SYSMDL_DATA_GLOBAL_INFO, CommandKeys::All));
            // Connected before the read is sent, so that an early answer is not missed. The unique
            // connection keeps a second layout change from hooking up the slot twice while an
            // answer is still due.
            connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                    &StageDeskWidget::slot_OnGlobalInfoOutChanged, Qt::UniqueConnection);
            // A refused read never answers: the dialog must not wait for it.
            if (!SendWriteMsgToController::sendReadMsgToController(map)) {
                disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed,
                           this, &StageDeskWidget::slot_OnGlobalInfoOutChanged);
                IConfigure::stopProcessDialog();
            }
        }
        break;
    }
    case 1: {
        // The devices took the change: what the canvases write for it (the emptied tables, a
        // refit) is a transaction of its own once an awaited write has ended, never one
        // dropped beside it.
        if (WindowWrite::anyAwaited()) {
            // The change is copied because the sender's message may be gone when the deferred call
            // runs. That call enters this same case again with the copy, so it checks for an
            // awaited write afresh and may be put off once more. The guarded pointer covers a
            // widget that was destroyed in the meantime.
            ToolToStageDeskMsg change = *msg;
            QPointer<StageDeskWidget> self(this);
            WindowWrite::afterAwaited(this, [self, change]() mutable {
                if (self)
                    self->slot_toolToStageDeskMsg(&change);
            });
            break;
        }
        if (IConfigure::getPvwPgmValue() == kFrozen)
            m_toolWidget->clearPGMStatus();
        const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
        if (selection.isEmpty())
            return;
        const bool clearOnSoft =
            StateModel::DeviceBookModel::getInstance()->isClearPresetDataOnSoft(selection.first());
        const int value = msg->outputResolutionValue;
        OutputResolutionChanged record = msg->outputResolution;
        presetDialog *dialog = getPresetDialog();
        // The value 1 keeps the presets on every device. Another value, say 2, clears them only if
        // the first device has its presets cleared in software.
        const bool clears = value != 1 && clearOnSoft;
        // Both records have to be taken before the canvases are emptied below; afterwards the
        // earlier contents could no longer be handed to writeEmptiedCanvases.
        const QMap<StateModel::DeviceBaseInfo, HeldScene> held = clears ? canvasRecords(m_pvw)
                                                                         : QMap<StateModel::DeviceBaseInfo, HeldScene>();
        const QMap<StateModel::DeviceBaseInfo, HeldScene> heldProgram =
            clears ? canvasRecords(m_pgm) : QMap<StateModel::DeviceBaseInfo, HeldScene>();
        if (clears) {
            if (m_pvw)
                m_pvw->clearAllPresetData();
            if (dialog)
                dialog->clearAllPresetData();
            emit signal_refreshPresetStatus(false);
        } else {
            presetDialog::clearAllPresetCloneInfo();
        }
        if (m_pvw)
            m_pvw->outputResolutionChanged(record, value);
        // The program canvas follows one of three ways: it takes the change itself when the value
        // is 1 or when no presets are cleared, and after a clearing it is refreshed once the
        // emptied preview has been taken over.
        if (m_pgm) {
            if (value == 1) {
                m_pgm->outputResolutionChanged(record, 1);
            } else if (clearOnSoft) {
                if (m_pvw)
                    m_pvw->takePresetData();
                m_pgm->refreshAllDevice();
                m_pgm->zoomTofit();
            } else {
                m_pgm->outputResolutionChanged(record, value);
            }
        }
        // The emptied canvases are what the devices that took the change hold from now on.
        if (clears) {
            QList<StateModel::DeviceBaseInfo> took;
            // A message that names no devices stands for the whole selection. Whether a device is
            // virtual is asked of a copy filled in from the device book, while the entry passed on
            // is the one from the list. Virtual devices are left out of the write.
            for (const StateModel::DeviceBaseInfo &device : msg->devices.isEmpty() ? selection : msg->devices) {
                StateModel::DeviceBaseInfo registered = device;
                StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(registered);
                if (!registered.getIsVirtualDevice())
                    took.append(device);
            }
            writeEmptiedCanvases(took, held, heldProgram);
        }
        break;
    }
    case 2:
        updateOSDStatus(msg->osdChange());
        break;
    case 3:
        switchTwoViewData(msg->takeSetting);
        break;
    case 4:
        break;
    case 5:
        qDebug() << "ToolToStageDeskMsg::MsgType_ChangedEffectSpeed";
        break;
    // Unlike message 8, this one ends a freeze first, while 8 sets the widget scale again between
    // the two mode steps.
    case 7:
        if (IConfigure::getPvwPgmValue() == kFrozen)
            m_toolWidget->clearPGMStatus();
        splittingModeChanged(static_cast<signed char>(msg->workMode));
        isShowStretchUpDown(msg->workMode);
        break;
    case 8:
        splittingModeChanged(static_cast<signed char>(msg->workMode));
        initWidgetScaleSize();
        isShowStretchUpDown(msg->workMode);
        break;
    case 10:
        for (ContainerWidget *container : {m_pvw, m_pgm}) {
            if (container) {
                container->clearAllPresetData();
                container->changePreset(0, false, false);
            }
        }
        break;
    case 11:
        hideHWChangedWarnWidget();
        break;
    case 14:
    case 15:
        // Both canvases switch their source before either is refreshed. Message 14 passes true and
        // 15 passes false.
        for (ContainerWidget *container : {m_pvw, m_pgm}) {
            if (container)
                container->SwitchWindowSource(msg->subType == 14);
        }
        if (m_pvw)
            m_pvw->refreshAllDevice();
        if (m_pgm)
            m_pgm->refreshAllDevice();
        break;
    case 16:
        showPresetDialog(true);
        break;
    // Without a preset dialog nothing at all is cleared, not even the stored scenes. With one, the
    // stored scenes go first, then the dialog's data, and the canvases refresh last, when both are
    // already empty.
    case 17: {
        presetDialog *dialog = getPresetDialog();
        if (!dialog)
            break;
        StateModel::ScenesDataModel::getInstance()->clearAllPresetData(CentreSelection::devices());
        dialog->clearEditingAreaData();
        dialog->clearAllPresetDataNoCombox();
        if (m_pvw) {
            m_pvw->refreshAllDevice();
            m_pvw->takePresetData();
        }
        if (m_pgm) {
            m_pgm->refreshAllDevice();
            m_pgm->zoomTofit();
        }
        break;
    }
    case 18:
        if (m_plugin)
            m_plugin->changeCutMaxPoint();
        break;
    case 19:
        if (presetDialog *dialog = getPresetDialog())
            dialog->clearAllPresetDataNoCombox();
        break;
    // The undo steps of the preview are dropped after a change of device mode, so none recorded
    // under the former mode can be replayed.
    case 23:
        m_toolWidget->changeDeviceMode(msg->deviceMode);
        if (m_pvw) {
            m_pvw->slot_selectItemChanged();
            m_pvw->clearDoUndoStack();
        }
        break;
    case 22:
        if (m_pvw) {
            m_pvw->openMainAndClosePIP(msg->is3D, false);
            m_pvw->setDeviceTreeActiveStatus(m_activeTab, true, false);
        }
        break;
    case 21:
        setZW38WindowRestrict(msg->isOPTMOSIACSyncSource);
        break;
    // Only the start of a heavy load acts, and only on the preview; when the load ends, the
    // removed backgrounds and OSDs are not put back here.
    case 24:
        if (msg->isHeavyLoad && m_pvw) {
            m_pvw->removeAllBKG();
            m_pvw->removeAllOSD();
        }
        break;
    case 25: {
        // A restore changes the devices' scenes: it is a write of the preview's transaction,
        // made once an awaited write has ended.
        msg->taken = true;
        // The restore may start long after this call has returned, so the devices and both
        // functions are copied out of the message. The taken mark is set before that, during the
        // call, where the sender can read it straight away.
        QPointer<StageDeskWidget> self(this);
        const QList<StateModel::DeviceBaseInfo> devices = msg->devices;
        const auto restore = msg->restore;
        const auto ended = msg->restoreEnded;
        WindowWrite::afterAwaited(this, [self, devices, restore, ended] {
            if (self)
                self->restoreDevices(devices, restore, ended);
        });
        break;
    }
    default:
        qDebug() << "not find" << msg->subType;
        break;
    }
}

// Ends the wait begun by a layout change. The slot takes itself off as soon as a matching entry is
// found, so later global reads do not close a dialog opened for something else.
void StageDeskWidget::slot_OnGlobalInfoOutChanged(bool, QList<StateModel::ST_ResultData> result)
{
    // The wait ends with the global record read after the reset (operation 0); a
    // global-info write answering something else in the meantime does not end it.
    constexpr int kRead = 0;
    for (const StateModel::ST_ResultData &entry : result) {
        if (entry.dataType == CommonType::SYSMDL_DATA_GLOBAL_INFO && entry.operationType == kRead) {
            disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                       &StageDeskWidget::slot_OnGlobalInfoOutChanged);
            IConfigure::stopProcessDialog();
            return;
        }
    }
}

// True means that the caller has to give up its action. The operator is told, but nothing is
// queued, unlike the resolution change, which runs by itself later.
bool StageDeskWidget::windowWriteWaits()
{
    if (!WindowWrite::anyAwaited())
        return false;
    WindowWrite::tellWaiting();
    return true;
}

// An empty selection counts as normal; otherwise the first device decides.
bool StageDeskWidget::isNormalAddOSDMode()
{
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    return selection.isEmpty() || !StateModel::DeviceBookModel::getInstance()->isDeviceBY5(selection.first());
}

// In work mode 0, or on a BY5 device, the edit status picks the canvas: with status 1 it is the
// program, or none if that cannot be edited, and otherwise the preview. In the remaining cases an
// editable program canvas comes first and the preview is the fallback.
void StageDeskWidget::updateOSDStatus(OSDChanged osd)
{
    ContainerWidget *target = nullptr;
    const bool pgmEditable = m_pgm && m_pgm->getIsSupportPGMEdit();
    if (m_workMode == 0 || !isNormalAddOSDMode()) {
        if (getPGMPVWEditStatus() == 1)
            target = pgmEditable ? m_pgm : nullptr;
        else
            target = m_pvw;
    } else {
        target = pgmEditable ? m_pgm : m_pvw;
    }
    if (target)
        target->addOsdInfo(osd);
    // Both canvases are told that the read is complete, even if neither took the OSD. A message
    // type other than text, logo or background is passed on as data type 0.
    int dataType = 0;
    switch (osd.msgType) {
    case OSDChanged::Text:
        dataType = CommonType::SYSMDL_DATA_OSD_IMAGE_FILE;
        break;
    case OSDChanged::Logo:
        dataType = CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE;
        break;
    case OSDChanged::Background:
        dataType = CommonType::SYSMDL_DATA_BKG_IMAGE_FILE;
        break;
    default:
        break;
    }
    if (m_pvw)
        m_pvw->readBackOsdImageCompleted(dataType);
    if (m_pgm)
        m_pgm->readBackOsdImageCompleted(dataType);
}

void StageDeskWidget::restoreDevices(const QList<StateModel::DeviceBaseInfo> &devices,
                                     const std::function<void(std::function<void(bool)>)> &restore,
                                     const std::function<void(bool)> &ended)
{
    GraphicsScene *scene = m_pvw ? m_pvw->getScene() : nullptr;
    WindowItemManager *preview = scene ? scene->getWindowItemManger() : nullptr;
    if (!preview || !restore) {
        // Without a preview there is no window transaction to join, so the restore runs directly
        // and its result goes straight to the caller.
        if (restore)
            restore([ended](bool took) {
                if (ended)
                    ended(took);
            });
        return;
    }
    // Awaited as a window write: the canvases take no edit meanwhile. Its end reads the
    // devices again, whether they took it or not, and the canvases are built from the read.
    WindowWrite::Plan plan;
    // The entry names the devices and the preset read key, but the work itself is done by the
    // restore function set as outside.
    WindowWrite::Send send{devices, CommandKeys::key(CommonType::SYSMDL_DATA_PRESET, CommandKeys::Preset::Read)};
    send.awaited = true;
    send.outside = restore;
    plan.sends.append(send);
    plan.held = canvasRecords(m_pvw);
    plan.presetIndex = preview->getPresetIndex();
    plan.mode = scene->getCurMode();
    plan.readAlways = devices;
    plan.failText = QCoreApplication::translate("StageDeskTranslate", "Restore fail!");
    // A canvas is built again only where the read brings other scenes than it draws (its
    // undo steps then go with the items they named); a refused restore leaves them.
    plan.refusalRebuildsWriter = false;
    // The restore counts as successful only when no device refused: one refusal among three
    // devices reports false.
    plan.ended = [ended](const QList<StateModel::DeviceBaseInfo> &refused) {
        if (ended)
            ended(refused.isEmpty());
    };
    // If the plan is not accepted, its end callback cannot be relied on, so the failure is
    // reported here. The lambda above holds its own copy of ended, which leaves this one usable
    // after the plan was moved away.
    if (!preview->writeWindows(std::move(plan)) && ended)
        ended(false);
}

// Returns false at once if the preview cannot write at all. True means that the writes were taken
// on, not that they succeeded; the refusing devices arrive later through ended.
bool StageDeskWidget::writeAwaited(QObject *context, const QList<QList<StateModel::DeviceBaseInfo>> &writes,
                                   CommonType::ST_CmdType key, const QString &failText,
                                   std::function<void(const QList<StateModel::DeviceBaseInfo> &)> ended)
{
    GraphicsScene *scene = m_pvw ? m_pvw->getScene() : nullptr;
    if (!scene || !scene->getWindowItemManger())
        return false;
    QPointer<StageDeskWidget> self(this);
    QPointer<QObject> asker(context);
    // The canvas is looked up again because the wait may outlast it. If the preview or the asking
    // object is gone by then, nothing is written and ended is not called.
    WindowWrite::afterAwaited(this, [self, asker, writes, key, failText, ended] {
        GraphicsScene *scene = self && self->m_pvw ? self->m_pvw->getScene() : nullptr;
        WindowItemManager *preview = scene ? scene->getWindowItemManger() : nullptr;
        if (!preview || !asker)
            return;
        // A device that does not take them is told and read again, and the canvases are
        // built from the read where it brings other windows than they draw.
        WindowWrite::Plan plan;
        // Each inner list becomes a send of its own with the same key, so two lists give two sends
        // within one plan.
        for (const QList<StateModel::DeviceBaseInfo> &devices : writes) {
            WindowWrite::Send send{devices, key};
            send.awaited = true;
            plan.sends.append(send);
        }
        plan.held = self->canvasRecords(self->m_pvw);
        plan.presetIndex = preview->getPresetIndex();
        plan.mode = scene->getCurMode();
        plan.failText = failText;
        plan.refusalRebuildsWriter = false;
        // A refusal is handed on once told: the tree shows at once what the refusing member
        // is left as, while its read may still wait behind a late answer.
        auto handed = std::make_shared<bool>(false);
        // The flag is shared by this callback and the next, and outlives this function, which is
        // why it sits on the heap.
        plan.refusalTold = [asker, ended, handed](const QList<StateModel::DeviceBaseInfo> &refused) {
            *handed = true;
            if (asker && ended)
                ended(refused);
        };
        // The asker hears of the outcome once. After a told refusal the exchange returns true and
        // this call is skipped; without one it returns false and the list is handed on here.
        plan.ended = [asker, ended, handed](const QList<StateModel::DeviceBaseInfo> &refused) {
            if (asker && ended && !std::exchange(*handed, true))
                ended(refused);
        };
        if (!preview->writeWindows(std::move(plan)) && ended)
            ended({});
    });
    return true;
}
