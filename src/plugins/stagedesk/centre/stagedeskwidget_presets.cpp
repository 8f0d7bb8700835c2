// Preset commands of the centre widget, device results and the transfer progress.
#include "stagedeskwidget.h"

#include "centertoolwidget.h"
#include "centreselection.h"
#include "containerwidget.h"
#include "graphicsscene.h"
#include "presetdataframe.h"
#include "presetdialog.h"
#include "programplugin.h"
#include "busywait.h"
#include "operationdialog.h"
#include "sendwritemsgtocontroller.h"
#include "takelevelslider.h"
#include "windowitemmanager.h"

#include <commandkeys.h>
#include <custommegbox.h>
#include <dialog_processing.h>
#include <iconfigure.h>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <checkboxex.h>
#include <scenesdatamodel.h>

// Turns operator preset commands into calls on the preset dialog and the pvw and pgm canvases, and
// turns device answers back into dialog, canvas and status changes. Answers arrive batch by batch
// in slot_ResultModel_Changed(), which settles awaited loads and saves through the dialog and
// hands refusals to reportFailedWrite(). A refusal that comes while a save is still awaited is
// parked in m_saveRefusalHeld and m_heldSaveRefusal until the save settles or its deadline passes.
// Picture transfers start in startSendOsdProcess() and end in endTransfer() or
// slot_cancelSendOsdData(), on a processing dialog shared with the take wait.
void StageDeskWidget::showPresetDialog(bool manage)
{
    presetDialog *dialog = getPresetDialog();
    if (!dialog)
        return;
    // One dialog serves both uses, so the title and the save-only flag are set on every call;
    // without that the dialog would keep the mode of its previous opening.
    if (manage) {
        dialog->setDialogName(QCoreApplication::translate("presetDialog", "presetNew"));
        dialog->setIsOnlySupportSave(false);
    } else {
        dialog->setDialogName(QCoreApplication::translate("CenterToolWidget", "Save Preset"));
        dialog->setIsOnlySupportSave(true);
    }
    if (!dialog->isVisible())
        dialog->show();
    if (QWidget *host = parentWidget()) {
        const int x = (host->width() - dialog->width()) / 2;
        // A dialog taller than its host would get a negative top: host 600 and dialog 700 give
        // -50, which is raised to 0 so that the title end stays in view.
        const int y = qMax(0, (host->height() - dialog->height()) / 2);
        dialog->move(x, y);
    }
}

void StageDeskWidget::loadPreset(int presetNo)
{
    // While windowWriteWaits() holds, the load ends here and the dialog is never asked; this
    // method does not try again later.
    if (windowWriteWaits())
        return;
    if (presetDialog *dialog = getPresetDialog())
        dialog->loadPreset(presetNo);
}

void StageDeskWidget::refreshPresetDataStatus(int presetNo, bool hasData)
{
    if (presetDialog *dialog = getPresetDialog())
        dialog->refreshPresetDataStatus(presetNo, hasData);
}

void StageDeskWidget::refreshPresetDataStatus(bool hasData)
{
    if (presetDialog *dialog = getPresetDialog())
        dialog->refreshPresetDataStatus(hasData);
}

// Bulk form of the single-preset refresh: the dialog is looked up once for the whole list, and an
// empty list changes nothing.
void StageDeskWidget::slot_refreshPresetDataStatus(QList<int> presetNos, bool hasData)
{
    presetDialog *dialog = getPresetDialog();
    if (!dialog)
        return;
    for (int presetNo : qAsConst(presetNos))
        dialog->refreshPresetDataStatus(presetNo, hasData);
}

void StageDeskWidget::slot_refreshPresetStatus(bool bHasData)
{
    if (presetDialog *dialog = getPresetDialog())
        dialog->refreshPresetDataStatus(bHasData);
}

void StageDeskWidget::slot_setPresetDataIsEmpty(bool empty)
{
    if (presetDialog *dialog = getPresetDialog())
        dialog->setPresetDataIsEmpty(empty);
}

// The button's checked state plays no part. Passing false opens the dialog in its save-only mode.
void StageDeskWidget::slot_savePreset(bool)
{
    if (windowWriteWaits())
        return;
    showPresetDialog(false);
}

QString StageDeskWidget::getDefaultPresetName(int presetNo) const
{
    // Preset numbers count from 0 inside and from 1 on screen, so presetNo 0 reads "Preset 1" when
    // the text is untranslated. The result follows the current language, which slot_renamePreset()
    // depends on when it compares.
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("StageDeskTranslate", "Preset")).arg(presetNo + 1);
}

QString StageDeskWidget::getPresetName(int presetNo) const
{
    return getDefaultPresetName(presetNo);
}

QString StageDeskWidget::getPresetName(int presetNo, QString const &name) const
{
    // An empty name, which for QString includes a null one, means the preset has no name of its
    // own and gets the numbered default.
    return name.isEmpty() ? getDefaultPresetName(presetNo) : name;
}

void StageDeskWidget::slot_renamePreset(int presetNo, QString name)
{
    // The default is computed rather than stored, so typing it is no rename: preset 2 given the
    // name "Preset 3" stops here. The comparison uses the current language, so a default typed in
    // another language counts as a custom name.
    if (name == getDefaultPresetName(presetNo))
        return;
    if (m_pgm)
        m_pgm->renamePreset(presetNo, name);
}

void StageDeskWidget::refreshBY5PresetData(StateModel::DeviceBaseInfo const &device)
{
    // The cached presets go before the read is sent; clearing afterwards could wipe an answer that
    // had already arrived.
    StateModel::ScenesDataModel::getInstance()->clearAllPresetData(device);
    SendWriteMsgToController::CommandMap map;
    map.insert(device, CommandKeys::key(CommonType::SYSMDL_DATA_PRESET, CommandKeys::All));
    SendWriteMsgToController::sendReadMsgToController(map);
}

void StageDeskWidget::slot_refreshStageDeskData()
{
    const QList<StateModel::DeviceBaseInfo> devices =
        StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (devices.isEmpty())
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    // In work mode 0 a device with the splice preset effect gets only the effect on the pgm
    // canvas; every other case redraws canvases or reads the presets again.
    if (m_workMode == 0 && book->isSupportSplicePresetEffect(devices.first())) {
        if (m_pgm)
            m_pgm->presetEffect();
    } else {
        // The list is const and the book fills in the details through its argument, so a copy of
        // the first device is used for the checks that follow.
        StateModel::DeviceBaseInfo d = devices.first();
        book->getDeviceBaseInfo(d);
        // A BY5 device on this protocol is asked for its presets only when it is online; offline
        // there is nobody to answer, so the canvases are redrawn from the data already held.
        if (book->isDeviceBY5(d) && book->isProtocol2_3(d)) {
            if (d.getIsOnlineState()) {
                refreshBY5PresetData(devices.first());
            } else {
                if (m_pgm)
                    m_pgm->refreshAllDevice();
                if (m_pvw)
                    m_pvw->refreshAllDevice();
            }
        } else {
            if (m_pvw)
                m_pvw->refreshAllDevice();
            if (m_pgm)
                m_pgm->refreshAllDevice();
        }
    }
    if (devices.first().getIsOnlineState()) {
        // The device reloads the preset: wait until it answers its model id again, with
        // the device-change check paused meanwhile.
        IConfigure::showProcessDialog(
            QCoreApplication::translate("StageDeskTranslate", "Switch Preseting,Please wait..."), false);
        IConfigure::changeCheckDeviceThreadStat(false);
        // Only the wait itself depends on the instance. The pause above and the resume below must
        // stay paired on every path, since an early return between them would leave the
        // device-change check switched off.
        if (IConfigure *configure = IConfigure::instance())
            configure->startReadModleId(IConfigure::WAIT_PRESET_SWITCH);
        IConfigure::stopProcessDialog();
        hideProcessingDialog();
        IConfigure::changeCheckDeviceThreadStat(true);
    }
}

void StageDeskWidget::slot_clearEditingAreaData()
{
    if (windowWriteWaits())
        return;
    qDebug() << "StageDeskWidget::slot_clearEditingAreaData begin";
    if (m_plugin)
        m_plugin->clearPropertySelectItem();
    presetDialog *dialog = getPresetDialog();
    StateModel::DeviceBaseInfo first;
    // The && order matters: CentreSelection::first() fills the device that isPGMEditInSwitchMode()
    // then examines. With nothing selected, or no pgm editing in switch mode, the pvw canvas is
    // the one cleared.
    ContainerWidget *target = CentreSelection::first(first) && isPGMEditInSwitchMode(first) ? m_pgm : m_pvw;
    // An area without preset data ends here, before the question, so the operator is not asked to
    // confirm clearing nothing.
    if (!dialog || !target || !target->IsHasPresetData()) {
        qDebug() << "StageDeskWidget::slot_clearEditingAreaData end";
        return;
    }
    const int answer = CustomMegBox::questionMessageBox(
        CentreSelection::mainWindow(), QCoreApplication::translate("StageDeskTranslate", "Tip"),
        QCoreApplication::translate("StageDeskTranslate", "Whether to clear this preset?"),
        QCoreApplication::translate("StageDeskTranslate", "Yes"), QCoreApplication::translate("StageDeskTranslate", "No"));
    // Only answer 1 goes on; any other value leaves the canvas and the devices as they are.
    if (answer != 1)
        return;
    // The devices drop what the canvas drops: every window and every OSD, logo and
    // background layer is closed through the window manager, which writes the closes.
    if (target->getScene()) {
        if (WindowItemManager *windows = target->getScene()->getWindowItemManger()) {
            windows->slot_closeAllWindow();
            windows->slot_closeAllOsdItem(0);
            windows->slot_closeAllOsdItem(3);
            windows->slot_closeAllOsdItem(4);
        }
    }
    // This comes after the closes above, which need the windows and layers still on the canvas.
    // The dialog follows last, so its own state is reset once the canvas is empty.
    target->clearEditingArea();
    dialog->clearEditingAreaDataByBtn();
    qDebug() << "StageDeskWidget::slot_clearEditingAreaData end";
}

void StageDeskWidget::slot_changePreset(int presetNo)
{
    if (windowWriteWaits())
        return;
    if (CentreSelection::devices().isEmpty()) {
        qDebug() << "StageDeskWidget::slot_changePreset: no device";
        return;
    }
    StateModel::DeviceBaseInfo first;
    CentreSelection::first(first);
    // The flag is worked out once because it is used twice: changePreset() is told whether an
    // effect follows, and the same value decides whether presetEffect() runs. In work mode 1, for
    // example, it is false and only the plain change is made.
    const bool effect =
        m_workMode == 0 && StateModel::DeviceBookModel::getInstance()->isSupportSplicePresetEffect(first);
    if (!m_pvw)
        return;
    m_pvw->changePreset(presetNo, true, effect);
    if (effect)
        m_pvw->presetEffect();
}

void StageDeskWidget::slot_clearPreset(int presetNo)
{
    if (m_pvw)
        m_pvw->clearPreset(presetNo);
}

void StageDeskWidget::slot_clearAllPreset()
{
    if (m_pvw)
        m_pvw->clearAllPreset();
}

void StageDeskWidget::slot_changePresetName(int presetNo, QString name)
{
    if (!m_pvw)
        return;
    // A device that did not take the name: the tile shows the name it still holds.
    QPointer<StageDeskWidget> self(this);
    m_pvw->renamePreset(presetNo, name, [self, presetNo](const QString &oldName) {
        // The callback can run after the widget is gone; QPointer is then null and the chain of
        // checks ends without touching anything. The dialog and the tile are looked up at that
        // moment, not captured, because either may be absent by then.
        presetDialog *dialog = self ? self->getPresetDialog() : nullptr;
        if (PresetDataFrame *tile = dialog ? dialog->getPresetDataFrameById(presetNo) : nullptr)
            tile->setPresetName(oldName);
    });
}

void StageDeskWidget::slot_onButtonSenceInput()
{
    if (m_plugin)
        m_plugin->sendSenceInputOperMsg();
}

void StageDeskWidget::slot_onButtonSenceOutput()
{
    if (m_plugin)
        m_plugin->sendSenceOutputOperMsg();
}

void StageDeskWidget::slot_onButtonSencePlay()
{
    if (m_plugin)
        m_plugin->sendSencePlayOperMsg();
}

void StageDeskWidget::slot_refreshDeviceData(int)
{
    if (m_plugin)
        m_plugin->sendRefreshDeviceDataMsg();
}

// Results, pushed data and the transfer display.

namespace {

// The two operationType values that slot_ResultModel_Changed() handles; entries with any other
// value are skipped.
constexpr int kRead = 0;
constexpr int kWrite = 1;

} // namespace

Dialog_Processing *StageDeskWidget::processingDialogCreated()
{
    // One dialog for the take wait and the picture transfers, owned by the main window.
    if (!m_processDialog) {
        m_processDialog = new Dialog_Processing(CentreSelection::mainWindow());
        // Qt reads this attribute when the widget is shown, so it is set at creation, before any
        // caller can show the dialog.
        m_processDialog->setAttribute(Qt::WA_ShowModal);
    }
    // The turn rises on every request, also when the dialog already exists, so a number noted
    // earlier shows whether the dialog has been handed out again since.
    ++m_processDialogTurn;
    return m_processDialog;
}

// Only hides: the dialog object and any transfer connections stay. Use endTransfer() when a
// picture transfer is over. Before the first request there is no dialog and nothing happens.
void StageDeskWidget::hideProcessingDialog()
{
    if (m_processDialog)
        m_processDialog->hide();
}

void StageDeskWidget::endTransfer()
{
    if (!m_processDialog)
        return;
    // Progress is disconnected before hiding, because slot_showPercentage() shows a hidden dialog
    // again and one late progress signal would bring it back.
    disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_Processing_Changed, this,
               &StageDeskWidget::slot_showPercentage);
    // The dialog is shared, so a Cancel pressed in a later wait must no longer reach the picture
    // transfer's cancel slot.
    disconnect(m_processDialog, &Dialog_Processing::cancelClicked, this, &StageDeskWidget::slot_cancelSendOsdData);
    m_processDialog->hide();
}

void StageDeskWidget::reportFailedWrite(const StateModel::ST_ResultData &result,
                                        const QList<StateModel::DeviceBaseInfo> &refused)
{
    // The canvases and tiles already show the change the device refused: say so and
    // read the device's own state back.
    qWarning() << "StageDeskWidget: a device refused a write of data type" << result.dataType;
    // An empty list of refusing devices means the caller could not narrow it down, so the whole
    // current selection is read back.
    const QList<StateModel::DeviceBaseInfo> selection = refused.isEmpty() ? CentreSelection::devices() : refused;
    // The operation that paused the device-change check may end with this refusal and never reach
    // its own resume, so the check is switched on here.
    IConfigure::changeCheckDeviceThreadStat(true);
    // A refused preset write is answered with a preset read; a refusal of any other data type
    // reads the global info instead.
    const int type = result.dataType == CommonType::SYSMDL_DATA_PRESET ? CommonType::SYSMDL_DATA_PRESET
                                                                       : CommonType::SYSMDL_DATA_GLOBAL_INFO;
    // The box waits for the operator in a loop of its own: shown from inside the result's
    // delivery, it would hold the batch back from every later listener, and one waiting
    // for it with a deadline (the work-mode switch) would take its own devices for silent.
    QTimer::singleShot(0, this, [selection, type] {
        // This runs on a later turn of the event loop, when the result entry may be gone; that is
        // why the device list and the type are captured by value. With the widget as the timer's
        // context, Qt drops the call if the widget is destroyed first.
        IConfigure::showWaringMessageBox(
            QCoreApplication::translate("StageDeskTranslate", "Tip"),
            QCoreApplication::translate("StageDeskTranslate", "The device did not take the change; its data are read again."),
            QCoreApplication::translate("StageDeskTranslate", "OK"));
        // The read starts only after the operator closes the box, and an empty selection leaves no
        // device to ask.
        if (!selection.isEmpty())
            SendWriteMsgToController::sendReadMsgToController(
                selection, CommandKeys::key(CommonType::em_SYSMDL_DATA_TYPE(type), CommandKeys::All));
    });
}

// The dialog must not be null, as it is used unchecked. Both callers ensure that: the deadline
// slot returns without one, and the result slot gets here only after the dialog itself took the
// answer.
void StageDeskWidget::tellSaved(presetDialog *dialog, const StateModel::BatchVerdict &saved,
                                const QList<StateModel::DeviceBaseInfo> &silent)
{
    // The save's outcome, as a copy's is told, once every model's batch came: every device
    // saved, or the failure names those that did not.
    IConfigure::setStatusBarMsg(
        saved.ok ? QCoreApplication::translate("PresetTextTranslate", "Save Preset Successful!")
                 : saved.describe(QCoreApplication::translate("PresetTextTranslate", "Save Preset Fail!")),
        saved.ok ? QColor(34, 134, 13) : QColor(Qt::red));
    // The dialog settles after the status bar has its text, and learns separately which devices
    // stayed silent, as opposed to those that answered with a refusal.
    dialog->settleSave(saved, silent);
}

void StageDeskWidget::slot_saveDeadlinePassed()
{
    presetDialog *dialog = getPresetDialog();
    StateModel::BatchVerdict saved;
    QList<StateModel::DeviceBaseInfo> silent;
    // When the dialog has no save left to expire, the deadline means nothing and no message is
    // shown.
    if (!dialog || !dialog->expireSave(saved, silent))
        return;
    qWarning() << "StageDeskWidget: a preset save was not answered in time by" << silent.size() << "device(s)";
    if (OperationDialog::isOpen())
        OperationDialog::close();
    IConfigure::stopProcessDialog();
    tellSaved(dialog, saved, silent);
    // A refusal that came meanwhile is told now, with the read-back it asks for.
    if (m_saveRefusalHeld) {
        // The flag is cleared before the report, so the same refusal cannot be told a second time
        // by a later batch.
        m_saveRefusalHeld = false;
        reportFailedWrite(m_heldSaveRefusal);
    }
}

// isSuccessful speaks for the whole batch, while each entry carries its own success. Load and save
// verdicts are built from both; the other cases look at their entry alone.
void StageDeskWidget::slot_ResultModel_Changed(bool isSuccessful, QList<StateModel::ST_ResultData> result)
{
    QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    // A TAKE's or another awaited canvas write's refusal is told by its transaction, which
    // builds the canvases from what the devices hold.
    if (WindowWrite::refusalIsAwaited(isSuccessful, result)) {
        IConfigure::stopProcessDialog();
        hideProcessingDialog();
        return;
    }
    // These two outlive a single entry: the flag lets a batch count as one save answer however
    // many devices it lists, and the list remembers which devices' load refusals were already
    // reported.
    bool saveBatchTaken = false;
    QList<StateModel::DeviceBaseInfo> loadRefused;
    // Inside the cases, continue moves on to the next entry while return drops the rest of the
    // batch, so swapping one for the other changes whether later devices are looked at.
    for (const StateModel::ST_ResultData &entry : result) {
        if (entry.operationType == kWrite) {
            switch (entry.dataType) {
            case CommonType::SYSMDL_DATA_INPUT_NAME:
            case CommonType::SYSMDL_DATA_INPUT_RESOLUTION:
                if (selection.isEmpty())
                    return;
                // A failed entry is only passed over here; the other entries of the batch can
                // still update the canvases.
                if (!entry.success)
                    continue;
                if (m_pvw)
                    m_pvw->updataInputResolution();
                if (m_pgm && isPGMEditInSwitchMode(selection.first()))
                    m_pgm->updataInputResolution();
                continue;
            case CommonType::SYSMDL_DATA_GLOBAL_INFO: {
                // Every dialog an operation opened ends with its first answer; a wait the
                // dialog shares (the WG41 screen reset) ends with its own read only.
                if (OperationDialog::isOpen())
                    OperationDialog::close();
                // A failed save comes without its notification type: the dialog knows
                // it waits for one.
                presetDialog *dialog = getPresetDialog();
                // The write batch after a load is its answer: the whole batch tells which
                // devices loaded, before its first entry ends the handling here.
                if (dialog && dialog->loadAwaited()) {
                    // The verdict covers all entries, not just the current one. Judged entry by
                    // entry, a success at the front would settle the load before a refusal further
                    // back was seen.
                    const StateModel::BatchVerdict loaded = StateModel::BatchVerdict::of(isSuccessful, result);
                    if (!loaded.ok)
                        IConfigure::setStatusBarMsg(
                            loaded.describe(QCoreApplication::translate("PresetTextTranslate", "Load preset fail!")),
                            QColor(Qt::red));
                    // A refusing device's windows are drawn again as it holds them.
                    if (dialog->settleLoad(loaded) && m_pvw)
                        m_pvw->refreshWindows();
                    // Only the refusing devices are read back, whatever order the batch
                    // came in: a device that loaded holds the preset it was told.
                    if (!loaded.ok) {
                        // Remembered so that these devices' own entries are skipped below. With A
                        // refusing, B loading and C refusing, the first entry reports A and C
                        // together; later A and C are passed over and only B is handled as a
                        // normal answer.
                        loadRefused = loaded.failed;
                        IConfigure::stopProcessDialog();
                        hideProcessingDialog();
                        reportFailedWrite(entry, loadRefused);
                    }
                }
                StateModel::BatchVerdict saved;
                bool allAnswered = false;
                // One answer per batch, whatever number of its devices report.
                if ((entry.notifyType == 8 || !entry.success) && dialog && !saveBatchTaken) {
                    saveBatchTaken = true;
                    // A true return means the last outstanding batch of the save has come and the
                    // verdict is filled in; until then it is false and nothing is told.
                    allAnswered =
                        dialog->takeSaveAnswer(StateModel::BatchVerdict::of(isSuccessful, result), result, saved);
                }
                if (allAnswered)
                    tellSaved(dialog, saved);
                // The held flag is copied before it is cleared. It then stands for a refusal from
                // an earlier batch whose report waited for the save that has just settled.
                const bool refusalHeld = allAnswered && m_saveRefusalHeld;
                if (allAnswered)
                    m_saveRefusalHeld = false;
                if (!entry.success) {
                    IConfigure::stopProcessDialog();
                    hideProcessingDialog();
                    if (loadRefused.contains(entry.device))
                        continue;
                    // The save still waits for other batches, so the refusal is parked instead of
                    // putting up a box in the middle of it. There is one slot: a second refusal
                    // replaces the first. It is released by the batch that completes the save or
                    // by slot_saveDeadlinePassed().
                    if (dialog && dialog->saveAwaited()) {
                        m_saveRefusalHeld = true;
                        m_heldSaveRefusal = entry;
                        return;
                    }
                    reportFailedWrite(entry);
                    return;
                }
                // Example: one batch is refused and parked, then the next succeeds and completes
                // the save. tellSaved() has just given the outcome, and the parked refusal now
                // gets its message and read-back.
                if (refusalHeld) {
                    IConfigure::stopProcessDialog();
                    hideProcessingDialog();
                    reportFailedWrite(m_heldSaveRefusal);
                    return;
                }
                // The notification type decides which dialogs close: -1 hides only the widget's
                // own and ends the batch, 2 leaves both alone, 8 stops only the IConfigure one,
                // and unlisted types close both.
                switch (entry.notifyType) {
                case -1:
                    hideProcessingDialog();
                    return;
                case 0:
                    // The selection is taken afresh because an earlier entry's switch may have
                    // waited for a device in between, and the selection can have changed
                    // meanwhile.
                    selection = CentreSelection::devices();
                    if (selection.isEmpty())
                        return;
                    // Each device of a group answers its own switch: the batch goes on.
                    if (!afterSceneSwitch(selection.first()))
                        return;
                    continue;
                case 2:
                    continue;
                case 8:
                    IConfigure::stopProcessDialog();
                    continue;
                default:
                    IConfigure::stopProcessDialog();
                    hideProcessingDialog();
                    continue;
                }
            }
            case CommonType::SYSMDL_DATA_PRESET:
                // A copy's dialog ends with the copy's answer, either way.
                if (OperationDialog::isOpen())
                    OperationDialog::close();
                // The first refused entry is reported and ends the batch, so several refusing
                // devices cause one message box rather than one each.
                if (!entry.success) {
                    reportFailedWrite(entry);
                    return;
                }
                continue;
            case CommonType::SYSMDL_DATA_OSD:
            case CommonType::SYSMDL_DATA_OSD_IMAGE_FILE:
                // Runs for success and failure alike, so the progress dialog never outlives the
                // answer; the canvas learns the outcome afterwards.
                endTransfer();
                // A picture file is a layer of the second generation: the first generation's
                // completion would make a text layer a picture layer.
                if (m_pvw && entry.dataType == CommonType::SYSMDL_DATA_OSD_IMAGE_FILE)
                    m_pvw->writeOsdImageCompleted2_0(entry.success);
                else if (m_pvw)
                    m_pvw->writeOsdImageCompleted(entry.success);
                return;
            case CommonType::SYSMDL_DATA_WINDOW: {
                StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
                // Only a WG41 whose open-window flag is set needs the pause and the new preset
                // read; other window answers require nothing here.
                if (selection.isEmpty() || !book->isDeviceWG41(selection.first()) || !scenes->getIsOpenWindow())
                    continue;
                // The flag goes first, so a result arriving inside the wait starts no second one.
                scenes->setIsOpenWindow(false);
                scenes->clearAllPresetData(selection);
                IConfigure::showProcessDialog(
                    QCoreApplication::translate("StageDeskTranslate", "Hardware data processing,please wait..."), false);
                // The condition is always false, so this waits out the full kWg41WindowWaitMs: it
                // is a fixed pause, not a wait for an event.
                BusyWait::waitUntil([] { return false; }, kWg41WindowWaitMs, 50);
                // When the read goes out, the dialog stays open and its answer closes it, in the
                // read branch below. When it cannot be sent no answer will come, so the dialog is
                // stopped here.
                if (!SendWriteMsgToController::sendReadMsgToController(
                        selection, CommandKeys::key(CommonType::SYSMDL_DATA_PRESET, CommandKeys::Preset::Read)))
                    IConfigure::stopProcessDialog();
                continue;
            }
            default:
                continue;
            }
        }
        if (entry.operationType != kRead)
            continue;
        if (!entry.success) {
            // A failed read still ends the wait of the operation that asked for it.
            if (entry.dataType == CommonType::SYSMDL_DATA_PRESET && entry.notifyType == 7)
                IConfigure::stopProcessDialog();
            continue;
        }
        switch (entry.dataType) {
        case CommonType::SYSMDL_DATA_PRESET: {
            if (selection.isEmpty())
                return;
            StateModel::DeviceBaseInfo first = selection.first();
            book->getDeviceBaseInfo(first);
            // For an offline first device the canvases are redrawn and the dialog's preset frame
            // is built again from local data.
            if (!first.getIsOnlineState()) {
                if (m_pvw)
                    m_pvw->refreshWindows();
                if (m_pgm)
                    m_pgm->refreshWindows();
                // Read again after the redraws, so the frame is built for the device selected now
                // and not for the one selected when the batch arrived.
                selection = CentreSelection::devices();
                if (selection.isEmpty())
                    return;
                if (presetDialog *dialog = getPresetDialog()) {
                    StateModel::DeviceBaseInfo device = selection.first();
                    dialog->initPresetFrame(m_workMode, device);
                }
            } else {
                if (book->isDeviceWG41(first) && !first.getIsVirtualDevice()) {
                    if (m_pvw)
                        m_pvw->refreshWindows();
                    // Ends the wait begun in the window write case above. A failed read with the
                    // same notification type ends it too, so the dialog cannot be left standing.
                    if (entry.notifyType == 7)
                        IConfigure::stopProcessDialog();
                }
                if (book->isDeviceBY5(first) && book->isProtocol2_3(first)) {
                    if (m_pvw)
                        m_pvw->refreshAllDevice();
                    if (m_pgm)
                        m_pgm->refreshAllDevice();
                }
            }
            continue;
        }
        case CommonType::SYSMDL_DATA_INPUT_NAME:
        case CommonType::SYSMDL_DATA_INPUT_RESOLUTION:
        // Here 8 is a data type, handled like the input name and resolution; it is unrelated to
        // the notification type 8 that marks a save in the write branch.
        case 8: {
            if (selection.isEmpty())
                return;
            StateModel::DeviceBaseInfo first = selection.first();
            if (m_pvw)
                m_pvw->updataInputResolution();
            // The pgm canvas follows the inputs only when it is being edited in switch mode,
            // whereas the pvw canvas is updated whenever it exists.
            if (m_pgm && isPGMEditInSwitchMode(first))
                m_pgm->updataInputResolution();
            if (book->isDeviceWG41(first) && m_pvw)
                m_pvw->slot_selectItemChanged();
            if (book->isDeviceBY5(first) && book->isProtocol2_3(first)) {
                // The window lists get their new input sources first; refreshing the canvases
                // before that would draw the old ones.
                updateWindowListInfo();
                if (m_pvw)
                    m_pvw->refreshAllDevice();
                if (m_pgm)
                    m_pgm->refreshAllDevice();
            }
            continue;
        }
        case CommonType::SYSMDL_DATA_OSD:
        case CommonType::SYSMDL_DATA_OSD_IMAGE_FILE:
        case CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE:
        case CommonType::SYSMDL_DATA_BKG_IMAGE_FILE:
            // The dialog is kept once created, so this also runs when no transfer is in progress;
            // disconnecting something not connected does nothing in Qt.
            if (m_processDialog) {
                endTransfer();
                IConfigure::changeCheckDeviceThreadStat(true);
            }
            if (m_pvw)
                m_pvw->readBackOsdImageCompleted(entry.dataType);
            if (m_pgm)
                m_pgm->readBackOsdImageCompleted(entry.dataType);
            // One read-back entry refreshes both canvases for its data type, and the remaining
            // entries of the batch are not examined.
            return;
        default:
            continue;
        }
    }
}

// Brings the windows of both edit scenes in line with the device's current inputs, matching them
// by group number. Only the first selected device is handled, and nothing changes unless both
// scenes and its control data are found.
void StageDeskWidget::updateWindowListInfo()
{
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    if (selection.isEmpty())
        return;
    const StateModel::DeviceBaseInfo device = selection.first();
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    const CommonType::em_DEVICEMODEL single = CommonType::em_DEVICEMODEL(1);
    StateModel::DeviceScenesData *pvw = scenes->getEditPresetDataPtr(single, device, PRESET_EDIT_PVW);
    StateModel::DeviceScenesData *pgm = scenes->getEditPresetDataPtr(single, device, PRESET_EDIT_PGM);
    StateModel::DeviceControlData *data = CentreSelection::controlData(device);
    if (!pvw || !pgm || !data)
        return;
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    for (StateModel::DeviceScenesData *scene : {pvw, pgm}) {
        QList<StateModel::StitchingWindow> windows;
        scene->getWindowsList(windows);
        for (StateModel::StitchingWindow &window : windows) {
            for (const StateModel::InputPropertyData &input : inputs) {
                const StateModel::InputInfo info = input.getInputInfo();
                // A window with hard group 3 takes the source type and number of the first input
                // whose group is 3, and the break keeps later inputs of that group from overriding
                // it. A window without a match keeps its source.
                if (info.getGroupNo() == window.getHardGroupNo()) {
                    window.setInputSourceType(info.getInputSourceType());
                    window.setInputSourceNo(info.getInputSourceNo());
                    window.setHardGroupNo(info.getGroupNo());
                    break;
                }
            }
        }
        // The loop edits a local list, so without this call the scene would keep its old sources.
        scene->setWindowsList(windows);
    }
}

// Applies changes announced by data type and subtype to the canvases, the dialog and the tool
// controls. Types not listed are logged and otherwise ignored.
void StageDeskWidget::slot_autoSyncModelData_Changed(int dataType, int subType)
{
    qDebug() << "StageDeskWidget::slot_autoSyncModelData_Changed" << dataType << subType;
    switch (dataType) {
    case 27:
    case CommonType::SYSMDL_DATA_WINDOW:
    case CommonType::SYSMDL_DATA_WINDOW_EX_INFO:
    case CommonType::SYSMDL_DATA_WINDOW_IMAGE_QUALITY:
    case CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA:
    case CommonType::SYSMDL_DATA_WINDOW_CLONE:
        if (m_pvw)
            m_pvw->refreshAllDevice();
        break;
    case CommonType::SYSMDL_DATA_SCREEN:
        if (m_pvw)
            m_pvw->refreshAllDevice();
        if (m_pgm)
            m_pgm->refreshAllDevice();
        break;
    case 54:
        doPresetControlDataChanged(subType);
        break;
    case CommonType::SYSMDL_DATA_GLOBAL_INFO:
        // Subtype 4 is a take: with the swap box checked the two sides change places, otherwise,
        // or when there is no box, pvw is taken to pgm.
        if (subType == 4) {
            if (m_swapCheckBox && m_swapCheckBox->isChecked())
                switchPvwAndPgwData(false);
            else
                takePvwToPgwData();
        } else {
            doGlobalDataChanged(subType);
        }
        break;
    case CommonType::SYSMDL_DATA_INPUT_RESOLUTION:
        if (m_pvw)
            m_pvw->updataInputResolution();
        break;
    default:
        break;
    }
}

void StageDeskWidget::doPresetControlDataChanged(int subType)
{
    presetDialog *dialog = getPresetDialog();
    switch (subType) {
    case 0:
        if (dialog)
            dialog->loadPVWPresetData();
        if (m_pvw)
            m_pvw->refreshAllDevice();
        break;
    // These two subtypes are known and need no action; listing them keeps them out of the log line
    // for unexpected ones.
    case 1:
    case 3:
        break;
    case 2:
        if (dialog)
            dialog->savePVWPresetData();
        break;
    case 4: {
        // What is cleared depends on the scene type held by the model, not on the subtype: 0 the
        // dialog's presets, 2 the pvw canvas, 3 the pgm canvas. Unlike
        // slot_clearEditingAreaData(), this path asks nothing and closes no windows through the
        // window manager.
        const int type = int(StateModel::ScenesDataModel::getInstance()->getESenceType());
        if (type == 0) {
            if (dialog)
                dialog->clearPresetData();
        } else if (type == 2) {
            if (m_pvw)
                m_pvw->clearEditingArea();
        } else if (type == 3) {
            if (m_pgm)
                m_pgm->clearEditingArea();
        } else {
            qDebug() << "clear preset type invaild!";
        }
        break;
    }
    default:
        qDebug() << "StageDeskWidget: preset control" << subType;
        break;
    }
}

void StageDeskWidget::doGlobalDataChanged(int subType)
{
    StateModel::GlobalInfo global;
    // Without global info for the first selected device there is no state to show, so the controls
    // stay as they are.
    if (!CentreSelection::firstGlobal(global))
        return;
    if (subType == 29) {
        if (m_toolWidget)
            updatePgmDisplayMode(global.getPgmpvwStatus());
    } else if (subType == 28) {
        // Only the value 1 checks the box; every other value unchecks it.
        if (m_swapCheckBox)
            m_swapCheckBox->setChecked(global.getSwapCmdData() == 1);
    }
}

QString StageDeskWidget::getShowWarinInfoText(int dataType, bool sending) const
{
    // The literals are only marked for translation here and translated once at the end, so both
    // places must name the same context. Data types without a text return an empty string before
    // that point.
    const char *text = nullptr;
    switch (dataType) {
    case CommonType::SYSMDL_DATA_OSD:
    case CommonType::SYSMDL_DATA_OSD_IMAGE_FILE:
        text = sending ? QT_TRANSLATE_NOOP("StageDeskWidget", "The OSD data is sending")
                       : QT_TRANSLATE_NOOP("StageDeskWidget", "The OSD data is reading");
        break;
    case CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE:
        text = sending ? QT_TRANSLATE_NOOP("StageDeskWidget", "The LOGO data is sending")
                       : QT_TRANSLATE_NOOP("StageDeskWidget", "The LOGO data is reading");
        break;
    case CommonType::SYSMDL_DATA_BKG_IMAGE_FILE:
        text = sending ? QT_TRANSLATE_NOOP("StageDeskWidget", "The BKG data is sending")
                       : QT_TRANSLATE_NOOP("StageDeskWidget", "The BKG data is reading");
        break;
    default:
        return QString();
    }
    return QCoreApplication::translate("StageDeskWidget", text);
}

void StageDeskWidget::startSendOsdProcess(bool sending, int dataType)
{
    // Both values are kept for later calls: the direction tells the canvas what to cancel, and the
    // data type selects the text each progress update shows.
    m_sendingOsd = sending;
    m_transferDataType = dataType;
    Dialog_Processing *dialog = processingDialogCreated();
    // The dialog is reused, so a second transfer may connect while an earlier connection still
    // stands; the unique connection keeps one click from cancelling twice.
    connect(dialog, &Dialog_Processing::cancelClicked, this, &StageDeskWidget::slot_cancelSendOsdData,
            Qt::UniqueConnection);
    dialog->setCancelButtonText(QCoreApplication::translate("StageDeskWidget", "cancel"));
    // The dialog's flag shows its Cancel: a picture transfer can always be cancelled.
    dialog->setProcessValue(0, getShowWarinInfoText(dataType, sending), true);
    dialog->show();
    dialog->raise();
    connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_Processing_Changed, this,
            &StageDeskWidget::slot_showPercentage, Qt::UniqueConnection);
}

void StageDeskWidget::slot_showPercentage(QList<StateModel::ST_ProcessData> progress)
{
    if (!m_processDialog || progress.isEmpty())
        return;
    // Only the first entry of the list drives the dialog, even when several are reported.
    const StateModel::ST_ProcessData &first = progress.first();
    QString text;
    if (first.processType == 1)
        text = getShowWarinInfoText(m_transferDataType, true);
    else if (first.processType == 0)
        text = getShowWarinInfoText(m_transferDataType, false);
    // Progress is a fraction turned into whole percent by cutting off: 0.5 shows 50 and 0.999
    // shows 99, so 100 appears only at the full value.
    m_processDialog->setProcessValue(int(first.progress * 100), text, true);
    if (m_processDialog->isHidden()) {
        m_processDialog->show();
        m_processDialog->raise();
    }
}

void StageDeskWidget::slot_cancelSendOsdData()
{
    // The canvas is told the direction before the flag is reset at the end; resetting it first
    // would make a cancelled sending look like a reading.
    if (m_pvw)
        m_pvw->cancelSendOsdData(m_sendingOsd);
    // Disconnected before hiding, for the same reason as in endTransfer(): a late progress signal
    // would show the dialog again.
    disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_Processing_Changed, this,
               &StageDeskWidget::slot_showPercentage);
    hideProcessingDialog();
    m_sendingOsd = false;
}

void StageDeskWidget::startSendDataProcess(bool)
{
    IConfigure::showProcessDialog(QCoreApplication::translate("StageDeskTranslate", "preset change, hold on..."), false);
}

bool StageDeskWidget::afterSceneSwitch(StateModel::DeviceBaseInfo first)
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (book->isProtocolBefore2_0(first) && !book->isDeviceWG41(first)) {
        IConfigure::stopProcessDialog();
        hideProcessingDialog();
        return false;
    }
    book->getDeviceBaseInfo(first);
    if (!first.getIsOnlineState()) {
        // Nothing to wait for: the dialogs the switch opened close with its answer.
        IConfigure::stopProcessDialog();
        hideProcessingDialog();
        return true;
    }
    // The device reloads its scene: wait until it answers its model id again.
    IConfigure::changeCheckDeviceThreadStat(false);
    if (IConfigure *configure = IConfigure::instance())
        configure->startReadModleId(IConfigure::WAIT_PRESET_SWITCH);
    IConfigure::stopProcessDialog();
    hideProcessingDialog();
    // Resumed last, after the wait and after both dialogs are closed, so the check does not act on
    // the device while it is still reloading.
    IConfigure::changeCheckDeviceThreadStat(true);
    return true;
}
