// Presets on the canvas: switching, clearing, renaming and the window-write completion.
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"

#include "graphicsscene.h"
#include "sendwritemsgtocontroller.h"
#include "windowitem.h"
#include "windowwrite.h"

#include <commandkeys.h>
#include <iconfigure.h>
#include <devicebook.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <scenesdatamodel.h>

#include <igraphicsscene.h>

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <utility>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;
using namespace WindowItemManagerSync;

namespace {

// The item kinds removeAllItems() walks. A kind missing here would stay on the canvas after every
// clear that goes through that method.
constexpr int kWindowKinds[] = {WindowItemManager::kWindowKind, WindowItemManager::kOsdKind,
                                WindowItemManager::kLogoKind,   WindowItemManager::kBkgKind,
                                WindowItemManager::kCopyCloneKind, WindowItemManager::kMirrorCloneKind};

} // namespace

DeviceScenesData *WindowItemManager::presetSceneData(DeviceBaseInfo &device, int presetIndex)
{
    // Without a scene the mode falls back to 0; the other methods here that look up a record by
    // mode do the same.
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    // Second-generation devices edit the preset on show in one edit copy: a preset that
    // is not on show is reached through its stored record, or the shown one would be hit.
    if (presetIndex != m_presetIndex && !StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
        return getDevicePresetDataById(device, presetIndex);
    return getCurDeviceSceneData(device, presetIndex, mode);
}

// Touches only windows whose clone is enabled. Callers that must not have the closing written to
// the devices raise m_takingBack around the call; this method leaves the flag alone.
void WindowItemManager::closeClones()
{
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        auto *window = static_cast<WindowItem *>(item);
        if (window->getCloneWindowEnable())
            window->setCloneWindowType(3);
    }
}

// Takes the items off kind by kind but does not touch the undo stack. Undo steps name these items,
// so callers drop the steps before they call this.
void WindowItemManager::removeAllItems()
{
    for (int kind : kWindowKinds)
        hideItemByType(kind);
}

// Moves the canvas to another preset. Asking for the preset already on show does nothing at all:
// no message, no reload, and the undo steps survive.
void WindowItemManager::changePreset(int presetIndex, bool send, bool keepItems)
{
    if (presetIndex == m_presetIndex)
        return;
    // The copied window, the counts and the undo steps belong to the preset being left, so they go
    // before the index changes.
    m_copyWindowItem = nullptr;
    m_windowCountMap.clear();
    m_undoStack->clear();
    emit signal_updateUndoStatus(false, false);
    m_presetIndex = presetIndex;

    const QList<DeviceBaseInfo> devices = currentGroup();
    // With no device selected the new index is kept, but nothing is sent or loaded and the
    // locked-windows signal is not emitted.
    if (devices.isEmpty())
        return;
    DeviceBaseInfo first = devices.first();
    // The number is recorded on the first device's control data, which is where takeWindowItem()
    // later reads the shown preset back from.
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(first))
        control->setCurrentScenesNo(presetIndex);
    // The short circuit matters: with send false no message goes out, and sent stays false, so the
    // data process below is not announced either.
    const bool sent =
        send && SendWriteMsgToController::sendWriteMsgToController(
            first, CommandKeys::globalInfo(CommandKeys::GlobalInfo::SwitchScene));
    if (sent && DeviceBook::IsConnectHW())
        emit signal_startSendDataProcess(false);
    m_hasPresetData = false;
    // With keepItems the canvas keeps its present items and only the index and the per-preset
    // state change; otherwise the four kinds of content are loaded for the new index.
    if (!keepItems) {
        initWindowData();
        initOsdData();
        initLogoData();
        initBGData();
    }
    emit signal_lockedWindowsChanged();
}

// Must be called before the records are emptied: it reads what each device holds now, and that is
// what a refusal is measured against.
WindowWrite::Plan WindowItemManager::presetClearPlan(const QList<DeviceBaseInfo> &devices, int presetIndex)
{
    // The clear is a window transaction of the canvas: while it is awaited the canvas takes
    // no edit, and a device that refuses it (or stays silent) is read again and drawn as it
    // holds, the preset on show included.
    WindowWrite::Plan plan;
    plan.sends.append({devices, CommandKeys::key(CommonType::SYSMDL_DATA_PRESET, CommandKeys::Any), false, true});
    // The plan carries the preset on show, not the one being cleared. Clearing preset 5 while 2 is
    // on show gives presetIndex 2 and refusalRebuildsWriter false; clearing 2 gives true.
    plan.presetIndex = m_presetIndex;
    plan.mode = canvasMode();
    // A device without a record for the shown preset gets no entry in held.
    for (DeviceBaseInfo device : devices)
        if (const DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, plan.mode))
            plan.held.insert(device, HeldScene::of(*data));
    plan.failText = QCoreApplication::translate("StageDeskTranslate", "Clear preset fail!");
    plan.refusalRebuildsWriter = presetIndex == m_presetIndex;
    return plan;
}

// True means the caller must return before it changes any record: the user has been told to wait,
// and nothing of the request is kept for later.
bool WindowItemManager::presetClearWaits() const
{
    // A clear made while the next step of a transaction is made (a group's start) is part
    // of that step; any other waits for the transaction's end as an edit does.
    if (!isWindowWriteAwaited() || m_write->composesNextStep())
        return false;
    WindowWrite::tellWaiting();
    return true;
}

// Relies on presetClearWaits() having returned false, so a write still awaited here is one
// composing its next step. Of the plan only the sends join that step; the rest is used only when a
// transaction of its own is started.
void WindowItemManager::startPresetClear(WindowWrite::Plan plan)
{
    if (m_write->isAwaited()) {
        for (const WindowWrite::Send &send : qAsConst(plan.sends))
            m_write->joinNextStep(send);
        return;
    }
    m_write->start(std::move(plan));
}

// Clears one preset, shown or not, on the whole group. The order is fixed: check for a running
// write, name the preset, take the plan from the full records, empty them, then start the
// transaction.
void WindowItemManager::clearPreset(int presetIndex)
{
    if (presetClearWaits())
        return;
    // Names the preset for the devices, which erase what the clear list holds, so it has to be set
    // before the plan is started.
    StateModel::ScenesDataModel::getInstance()->setClearPresetId(presetIndex);
    const QList<DeviceBaseInfo> devices = currentGroup();
    WindowWrite::Plan plan = presetClearPlan(devices, presetIndex);
    for (const DeviceBaseInfo &device : devices) {
        clearOneDeviceWindowData(device, presetIndex);
        clearOneDeviceOsdData(device, presetIndex);
        clearOneDeviceLogodData(device, presetIndex);
        clearOneDeviceBkgData(device, presetIndex);
    }
    // The flag speaks of the shown preset only; clearing another one leaves it as it was.
    if (presetIndex == m_presetIndex)
        m_hasPresetData = false;
    startPresetClear(std::move(plan));
}

void WindowItemManager::clearPreset()
{
    clearPreset(m_presetIndex);
}

// Empties the windows of one device's preset. For a preset not on show only the record changes;
// for the shown one the canvas items, undo steps, copied window and window count go as well. A
// device without a record is left alone.
void WindowItemManager::clearOneDeviceWindowData(DeviceBaseInfo device, int presetIndex)
{
    DeviceScenesData *scene = presetSceneData(device, presetIndex);
    if (!scene)
        return;
    scene->clearWindowsList();
    if (presetIndex != m_presetIndex) {
        // The preset's clones and window numbers name its windows: they go with them, or
        // a later load shows clones and numbers of windows the device no longer holds.
        scene->setWindowCloneInfoList({});
        scene->clearWindowNumList();
        return;
    }
    m_windowCountMap[device] = 0;
    // The clear empties the preset on the devices, its clones with it: closing the clone
    // items is no edit and writes nothing of its own.
    const bool wasTakingBack = std::exchange(m_takingBack, true);
    // The loop takes the window items of the whole canvas, not just this device's. In a group the
    // first device's pass therefore takes them off the scene for the others too.
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        auto *window = static_cast<WindowItem *>(item);
        if (window->getCloneWindowEnable())
            window->setCloneWindowType(3);
        if (item->scene())
            item->scene()->removeItem(item);
    }
    m_takingBack = wasTakingBack;
    // Undo steps name the items about to go, the clones' remove steps just made too:
    // they go before the items.
    m_undoStack->clear();
    // The copied window may be one of the items removed next, so the pointer is dropped first.
    m_copyWindowItem = nullptr;
    hideItemByType(kWindowKind);
    scene->setWindowCloneInfoList({});
    scene->clearWindowNumList();
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
    emit signal_isShowWindowSwap(false);
}

// The records emptied here are those of the preset on show, whatever the clear list says. The list
// decides what the devices themselves erase.
void WindowItemManager::clearAllPreset()
{
    constexpr int kAllPresetsCleared = 254;
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    if (presetClearWaits())
        return;
    // Lowered only once the clear is certain to go ahead; the two returns above leave it
    // untouched.
    m_hasPresetData = false;
    // The devices erase the presets of the clear list: it must name the preset emptied here,
    // unless it names every preset (the preset dialog's ClearAll empties them all).
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // A list holding just 254 is left as it is. A list of {3} with preset 1 on show leads to
    // setClearPresetId(1), so the devices and the records emptied below agree.
    if (scenes->getClearPresetIdList() != QList<int>{kAllPresetsCleared})
        scenes->setClearPresetId(m_presetIndex);
    WindowWrite::Plan plan = presetClearPlan(devices, m_presetIndex);
    // The tiles were emptied before the answers: where a device did not take the clear,
    // each tile shows again what the read brought back.
    plan.ended = [this, devices](const QList<DeviceBaseInfo> &refused) {
        // The tile update exists on GraphicsScene, not on the pointer getScene() gives. With
        // another kind of scene, or none, the cast yields null and the tiles are left alone.
        auto *scene = dynamic_cast<GraphicsScene *>(getScene());
        if (refused.isEmpty() || !scene)
            return;
        StateModel::ScenesDataModel *models = StateModel::ScenesDataModel::getInstance();
        // The first device's limit stands for the group. A limit of 16 refreshes tiles 0 to 15,
        // each with the state the models hold after the read.
        const int limit = StateModel::DeviceBookModel::getInstance()->getPresetLimit(devices.first());
        for (int n = 0; n < limit; ++n)
            scene->presetDataStatusChanged(n, models->getPresetIsHasData(CommonType::em_DEVICEMODEL(canvasMode()), devices, n));
    };
    for (const DeviceBaseInfo &device : devices) {
        clearOneDeviceWindowData(device, m_presetIndex);
        clearOneDeviceOsdData(device, m_presetIndex);
        clearOneDeviceLogodData(device, m_presetIndex);
        clearOneDeviceBkgData(device, m_presetIndex);
    }
    // Comes last, when the records are already empty; the plan taken above still has what they
    // held.
    startPresetClear(std::move(plan));
}

namespace {

// The wait for a rename's answers: the main controller writes the devices of each model and
// protocol as one batch, each answered once; devices of a batch that never came count as
// not renamed.
class PresetRenameWait : public QObject
{
public:
    using Done = std::function<void(const StateModel::BatchVerdict &verdict)>;

    // Works out who can answer. Virtual and offline devices are left out; the others are grouped
    // by model and protocol, since one answer comes per group. Two devices of model 7 at 3.0 and
    // one at 2.0 give two kinds, so two answers are awaited.
    PresetRenameWait(QObject *owner, const QList<DeviceBaseInfo> &devices, Done done)
        : QObject(owner), m_done(std::move(done))
    {
        for (DeviceBaseInfo device : devices) {
            // The book gets the copy first because the virtual, online, model and protocol values
            // are read from it right after.
            StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
            if (device.getIsVirtualDevice() || !device.getIsOnlineState())
                continue;
            m_waiting.append(device);
            bool known = false;
            // Protocol versions are floating-point numbers, so they are compared with a tolerance:
            // 3.0 and 3.0004 count as one kind, 3.0 and 3.1 as two.
            for (const auto &kind : qAsConst(m_kinds))
                known = known || (kind.first == device.getDevModelID()
                                  && qAbs(kind.second - device.getProtolVersion()) <= 0.001);
            if (!known)
                m_kinds.append({device.getDevModelID(), device.getProtolVersion()});
        }
        // Starts true and is only ever lowered, by a failed batch or by a device left in
        // m_failed's counterpart of the verdict.
        m_verdict.ok = true;
        // Listens from construction on, so the object has to exist before the rename is sent.
        // Being the receiver, it is disconnected by Qt when it is deleted.
        connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                &PresetRenameWait::onResult);
        // Bounds the wait. The timer is tied to this object, so it does not fire once the object
        // is gone; if it fires after the last answer, finish() returns at once.
        QTimer::singleShot(WindowItemManager::kRenameWaitMs, this, [this] { finish(); });
    }
    // False when no device of the group can answer. The timer would then be the only thing to end
    // the wait, so renamePreset() deletes the object instead.
    bool awaitsAnswer() const { return !m_kinds.isEmpty(); }
    // Ends the wait: the devices not yet answered did not take the name.
    void finish()
    {
        // The last answer, the timer and an unsent message can each lead here, and the object
        // lives on until the event loop deletes it. The flag makes the callback run once.
        if (m_finished)
            return;
        m_finished = true;
        for (const DeviceBaseInfo &device : qAsConst(m_waiting))
            if (!m_verdict.failed.contains(device))
                m_verdict.failed.append(device);
        m_verdict.ok = m_verdict.ok && m_verdict.failed.isEmpty();
        if (m_done)
            m_done(m_verdict);
        // finish() can run inside this object's own slot or timer call, so deletion is put off
        // until control is back in the event loop.
        deleteLater();
    }

private:
    // Called for every result the model reports, so anything but a preset-name write is passed
    // over; counting a foreign result would end the wait too early.
    void onResult(bool success, QList<StateModel::ST_ResultData> results)
    {
        const bool ours = std::any_of(results.cbegin(), results.cend(), [](const StateModel::ST_ResultData &r) {
            return r.dataType == CommonType::SYSMDL_DATA_PRESET_NAME && r.operationType == 1;
        });
        if (!ours)
            return;
        const StateModel::BatchVerdict batch = StateModel::BatchVerdict::of(success, results);
        m_verdict.ok = m_verdict.ok && batch.ok;
        for (const DeviceBaseInfo &device : batch.failed)
            if (!m_verdict.failed.contains(device))
                m_verdict.failed.append(device);
        // Every device the batch names has answered, whether it took the name or not. Those that
        // failed are already in the verdict, so finish() adds only the silent ones.
        for (const StateModel::ST_ResultData &r : results)
            m_waiting.removeAll(r.device);
        // One batch is one answer. With two kinds the first batch brings the count to 1 and the
        // wait goes on; the second brings it to 2 and ends it.
        if (++m_answers >= m_kinds.size())
            finish();
    }

    Done m_done;
    // Distinct model and protocol pairs; its size is the number of answers awaited.
    QList<QPair<int, double>> m_kinds;
    // Devices that have not answered yet. What remains here at the end counts as failed.
    QList<DeviceBaseInfo> m_waiting;
    StateModel::BatchVerdict m_verdict;
    int m_answers = 0;
    bool m_finished = false;
};

} // namespace

// Writes the new name into the records first, sends it, and takes it back for the devices that
// fail. The refused callback may be empty; it runs only after a failure, and later than this call
// unless the send itself fails.
void WindowItemManager::renamePreset(int presetIndex, QString name, std::function<void(const QString &)> refused)
{
    const QList<DeviceBaseInfo> devices = currentGroup();
    QMap<DeviceBaseInfo, QString> before;
    // The loop copies each device because getDevicePresetDataById() takes a non-const reference
    // and the list is const.
    for (DeviceBaseInfo device : devices) {
        if (DeviceScenesData *scene = getDevicePresetDataById(device, presetIndex)) {
            // The old name must be read before setRename() below overwrites it; it is the only
            // copy the rollback has.
            before.insert(device, scene->getRenameScenes().getRename());
            scene->getRenameScenes().setScenesNo(presetIndex);
            scene->getRenameScenes().setRename(name);
        }
    }
    StateModel::ScenesDataModel::getInstance()->setIRenamePresetNo(presetIndex);
    QPointer<WindowItemManager> self(this);
    // Created before the message is sent, so that an answer arriving during the send is still
    // counted. The manager owns it as parent, and it deletes itself when done.
    auto *wait = new PresetRenameWait(this, devices, [self, presetIndex, before, refused](
                                                         const StateModel::BatchVerdict &verdict) {
        if (verdict.ok || !self)
            return;
        // A device that did not take the name keeps the one it holds, and so does its record.
        QString oldName;
        for (DeviceBaseInfo device : verdict.failed) {
            // A device that had no record when the rename began has no old name to restore.
            if (!before.contains(device))
                continue;
            // The caller gets one name for the whole group: the first non-empty old name among the
            // failed devices, even where the devices held different ones.
            if (oldName.isEmpty())
                oldName = before.value(device);
            if (DeviceScenesData *scene = self->getDevicePresetDataById(device, presetIndex))
                scene->getRenameScenes().setRename(before.value(device));
        }
        IConfigure::setStatusBarMsg(
            verdict.describe(QCoreApplication::translate("PresetTextTranslate", "Rename preset fail!")),
            QColor(Qt::red));
        if (refused)
            refused(oldName);
    });
    const bool sent = SendWriteMsgToController::sendWriteMsgToController(
        devices, CommandKeys::key(CommonType::SYSMDL_DATA_PRESET_NAME, CommandKeys::Any));
    // Nobody can answer, so the wait is dropped without its callback: the new name stays in the
    // records and no failure is shown.
    if (!wait->awaitsAnswer())
        delete wait;
    else if (!sent)
        wait->finish();
}

// Reaches a preset by its number, whichever one is on show. The device's split mode selects the
// record; a device without control data is looked up as DEVICEMODEL_NORMAL.
DeviceScenesData *WindowItemManager::getDevicePresetDataById(DeviceBaseInfo &device, int presetIndex)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    const CommonType::em_DEVICEMODEL split = control ? control->getDeviceSplitMode() : CommonType::DEVICEMODEL_NORMAL;
    return StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(split, device, presetIndex);
}

// Empties the records of the whole group and the canvas. It sends nothing itself; the write
// belongs to the caller.
void WindowItemManager::clearAllPresetData()
{
    // Every preset is emptied on the devices, clones included (a layout, an emptying output
    // change): closing the clone items writes nothing of its own, which would hold back the
    // write that empties them.
    const bool wasTakingBack = std::exchange(m_takingBack, true);
    closeClones();
    m_takingBack = wasTakingBack;
    for (const DeviceBaseInfo &device : currentGroup())
        StateModel::ScenesDataModel::getInstance()->clearAllPresetData(device);
    // The stack is cleared after the clones are closed, so steps made by the closing go too, and
    // before the items those steps name are removed.
    m_undoStack->clear();
    removeAllItems();
    m_windowCountMap.clear();
    m_copyWindowItem = nullptr;
    emit signal_updateUndoStatus(false, false);
    m_hasPresetData = false;
    emit signal_isShowWindowSwap(false);
}

// Empties the canvas only: the preset records are not cleared here. The selection is dropped
// first, while the selected items are still there.
void WindowItemManager::clearSceneData()
{
    if (getScene())
        getScene()->clearSelection();
    // Undo steps would bring back items deleted here: they go with them.
    dropUndoSteps();
    removeAllItems();
    m_windowCountMap.clear();
    m_copyWindowItem = nullptr;
    m_hasPresetData = false;
    emit signal_isShowWindowSwap(false);
}

// The canvas half of clearAllPresetData(): items, undo steps, counts and the copied window go,
// while clones are not closed and the records are not cleared.
void WindowItemManager::clearAllPresetItem()
{
    m_undoStack->clear();
    removeAllItems();
    m_windowCountMap.clear();
    m_copyWindowItem = nullptr;
    emit signal_updateUndoStatus(false, false);
    m_hasPresetData = false;
    emit signal_isShowWindowSwap(false);
}

// Closes clones and switches window shadows off before the items go. Unlike clearAllPresetData()
// it does not raise m_takingBack, so the closing runs as an ordinary one.
void WindowItemManager::clearEditingArea()
{
    m_copyWindowItem = nullptr;
    m_windowCountMap.clear();
    closeClones();
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        auto *window = static_cast<WindowItem *>(item);
        if (window->getIsShowShadow())
            window->setIsShowShadow(false, true);
    }
    // Comes after the clones and shadows, so that steps made by switching them off are dropped as
    // well.
    m_undoStack->clear();
    removeAllItems();
    // The other canvas clears set m_hasPresetData to false; here the state is worked out anew, as
    // this method does not clear the records itself.
    getIsPresetEmptyAndSignal();
    emit signal_updateUndoStatus(false, false);
    emit signal_isShowWindowSwap(false);
}

// The first flag picks the window or the OSD table, the second the key: TableAfterEdit when a
// completion is wanted, Table otherwise.
void WindowItemManager::sendSavePresetDataMsg(const QList<DeviceBaseInfo> &devices, bool window, bool completion)
{
    const auto type = window ? CommonType::SYSMDL_DATA_WINDOW : CommonType::SYSMDL_DATA_OSD;
    // Connected before the send, so an answer that comes quickly is not missed.
    if (completion)
        connectWindowWriteCompletion();
    SendWriteMsgToController::sendWriteMsgToController(
        devices, CommandKeys::key(type, completion ? CommandKeys::Window::TableAfterEdit : CommandKeys::Window::Table));
}

// Several saves may go out before the first answer. The stored handle keeps them on one
// connection; without the check the slot would run once per save for a single result.
void WindowItemManager::connectWindowWriteCompletion()
{
    if (!m_writeSwitchConnection)
        m_writeSwitchConnection =
            connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                    &WindowItemManager::slot_ComplteteWriteSwitchSignal);
}

void WindowItemManager::slot_ComplteteWriteSwitchSignal(bool, QList<StateModel::st_ResultData> result)
{
    // Serves the first window write (data type 28) that reports back, whatever its outcome.
    bool awaited = false;
    for (const StateModel::st_ResultData &entry : result) {
        if (entry.dataType == CommonType::SYSMDL_DATA_WINDOW && entry.operationType == 1) {
            awaited = true;
            break;
        }
    }
    if (!awaited)
        return;
    // The connection serves one write. It is cut before the follow-up below is sent, and the
    // emptied handle lets the next save connect again.
    disconnect(m_writeSwitchConnection);
    m_writeSwitchConnection = {};
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    auto *book = StateModel::DeviceBookModel::getInstance();
    // The first device decides for the whole group whether the line parameters are written after
    // the windows.
    if (book->isDeviceBY5(devices.first()) && book->isProtocol3_0(devices.first()))
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_MVR_PARAS, CommandKeys::MvrParas::Lines));
}

// ---- Take and switch -------------------------------------------------------------------

namespace {

// Holds the one query shared by all managers. It is returned by reference so that
// setIsTakingQuery() can replace it, and is created empty on first use.
std::function<bool()> &takingQuery()
{
    static std::function<bool()> query;
    return query;
}

// Without a query the answer is false; the first test also keeps an empty std::function from being
// called, which would throw.
bool isTaking()
{
    return takingQuery() && takingQuery()();
}

// Same fallback as getDevicePresetDataById(): no control data means DEVICEMODEL_NORMAL.
CommonType::em_DEVICEMODEL splitOf(const DeviceBaseInfo &device)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    return control ? control->getDeviceSplitMode() : CommonType::DEVICEMODEL_NORMAL;
}

} // namespace

// Replaces the former query for every manager; an empty function makes takingNow() false again.
void WindowItemManager::setIsTakingQuery(std::function<bool()> query)
{
    takingQuery() = std::move(query);
}

bool WindowItemManager::takingNow()
{
    return isTaking();
}

// Hands each device's shown record, in the canvas mode, to the scenes model. The canvas is not
// redrawn here; takeWindowItem() does that.
void WindowItemManager::takePresetData()
{
    QList<DeviceBaseInfo> devices = currentGroup();
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    // The group call comes before the per-device ones and needs both conditions: a single device,
    // or a group with no take running, goes straight to the loop.
    if (devices.size() >= 2 && isTaking())
        scenes->takePVWTOPGMPriority(devices);
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo &device : devices)
        scenes->takePresetData(splitOf(device), device, getCurDeviceSceneData(device, m_presetIndex, mode));
}

// Like takePresetData(), but the source is fixed to mode 1 whatever mode the canvas is in, and
// there is no group call first.
void WindowItemManager::copyPvw2Pgm()
{
    QList<DeviceBaseInfo> devices = currentGroup();
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    for (DeviceBaseInfo &device : devices)
        scenes->takePresetData(splitOf(device), device, getCurDeviceSceneData(device, m_presetIndex, 1));
}

void WindowItemManager::switchPresetData()
{
    QList<DeviceBaseInfo> devices = currentGroup();
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    if (devices.size() >= 2 && isTaking())
        scenes->switchPVWTOPGMPriority(devices);
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo &device : devices)
        scenes->switchPresetData(splitOf(device), device, getCurDeviceSceneData(device, m_presetIndex, mode));
    // The records have just been exchanged, so the canvas is redrawn from them last.
    refreshWindow();
}

// Brings the canvas in line with the records after they changed underneath it. Old undo steps and
// counts describe the former content and are dropped first.
void WindowItemManager::takeWindowItem()
{
    m_osdImage = QImage();
    m_copyWindowItem = nullptr;
    m_windowCountMap.clear();
    m_undoStack->clear();
    emit signal_updateUndoStatus(false, false);
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    // The index is taken from the first device's control data, and before the refreshes below, so
    // that they work on the right preset. Without control data the present index stays.
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    refreshWindowData();
    refreshOSDData();
    refreshLogoData();
    refreshBKGData();
    getIsPresetEmptyAndSignal();
}

// Points the windows of the shown preset at the inputs as they are now, matching by group number.
// It works on the first selected device only and changes a local window list until the very end,
// so each early return leaves the record as it was.
void WindowItemManager::SwitchWindowSource(bool)
{
    const QList<DeviceBaseInfo> devices = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (devices.isEmpty())
        return;
    DeviceBaseInfo first = devices.first();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *stored = getCurDeviceSceneData(first, m_presetIndex, mode);
    if (!stored)
        return;
    const DeviceScenesData copy = *stored;
    // An unavailable record is normally skipped; mode 2 is the exception and goes on.
    if (!copy.getIsAvailable() && mode != 2)
        return;
    QList<StateModel::StitchingWindow> windows;
    copy.getWindowsList(windows);
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    if (!control)
        return;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    auto *book = StateModel::DeviceBookModel::getInstance();
    if (!book->isDeviceZW38(first) && !book->isDevice4KQuarn(first) && !book->isDeviceKovraKi(first))
        return;
    QMap<int, StateModel::InputInfo> byGroup;
    QMap<int, StateModel::InputInfo> byExternalGroup;
    bool dual = false;
    for (StateModel::InputPropertyData &input : inputs) {
        StateModel::InputInfo info = input.getInputInfo();
        // Inputs sharing a group number overwrite each other here: the last one in the list wins.
        byGroup.insert(info.getGroupNo(), info);
        dual = dual || info.getISingleDuilnk() != 0;
    }
    // The external map is filled only when at least one input reports a non-zero dual-link value;
    // otherwise it stays empty and only the group map applies.
    if (dual) {
        for (StateModel::InputPropertyData &input : inputs) {
            StateModel::InputInfo info = input.getInputInfo();
            if (info.getIsExternalSource())
                byExternalGroup.insert(info.getIsExternalAttributeGroupNo(), info);
        }
    }
    const auto rebind = [](StateModel::StitchingWindow &window, const StateModel::InputInfo &info) {
        window.setHardGroupNo(info.getGroupNo());
        window.setInputSourceType(info.getInputSourceType());
        window.setInputSourceNo(info.getInputSourceNo());
    };
    // The second lookup uses the number the first may have changed. A window in group 5 with an
    // external entry 5 leading to group 9 is moved to 9, then bound to the input listed for 9.
    // Without an external entry it is bound to the input of group 5; with no match at all it keeps
    // its source.
    for (StateModel::StitchingWindow &window : windows) {
        if (byExternalGroup.contains(window.getHardGroupNo()))
            rebind(window, byExternalGroup.value(window.getHardGroupNo()));
        if (byGroup.contains(window.getHardGroupNo()))
            rebind(window, byGroup.value(window.getHardGroupNo()));
    }
    stored->setWindowsList(windows);
}

// Follows the input read that slot_SwitchSceneCompleteResult() starts: once an input result is in,
// the presets are read. With no device selected it returns still connected.
void WindowItemManager::slot_SwitchSourceCompleteInputResult(bool, QList<StateModel::st_ResultData> result)
{
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    for (const StateModel::st_ResultData &entry : result) {
        if (entry.dataType != CommonType::SYSMDL_DATA_INPUT_RESOLUTION)
            continue;
        // Disconnected before the read is sent, so one scene switch leads to one preset read even
        // if more input results follow.
        disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                   &WindowItemManager::slot_SwitchSourceCompleteInputResult);
        SendWriteMsgToController::sendReadMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_PRESET, CommandKeys::Preset::Read));
        return;
    }
}

// First step after a scene switch: wait for the global-info result with notify type 0, let the
// devices settle, then ask for their inputs.
void WindowItemManager::slot_SwitchSceneCompleteResult(bool, QList<StateModel::st_ResultData> result)
{
    if (currentGroup().isEmpty())
        return;
    for (const StateModel::st_ResultData &entry : result) {
        if (entry.dataType != CommonType::SYSMDL_DATA_GLOBAL_INFO || entry.notifyType != 0)
            continue;
        disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                   &WindowItemManager::slot_SwitchSceneCompleteResult);
        // The devices need time to settle on the new scene before their inputs are read:
        // one guarded timer instead of a nested event loop, started at most once.
        if (m_sceneSwitchWaiting)
            return;
        m_sceneSwitchWaiting = true;
        // The shell's device-change check stays paused until the inputs are asked for.
        IConfigure::changeCheckDeviceThreadStat(false);
        QPointer<WindowItemManager> self(this);
        QTimer::singleShot(kSceneSwitchSettleMs, this, [self]() {
            if (!self)
                return;
            self->m_sceneSwitchWaiting = false;
            // The group is fetched again because the selection may have changed while the timer
            // ran.
            const QList<DeviceBaseInfo> devices = currentGroup();
            if (!devices.isEmpty())
                SendWriteMsgToController::sendReadMsgToController(
                    devices, CommandKeys::key(CommonType::SYSMDL_DATA_INPUT_RESOLUTION, CommandKeys::Any));
            // Runs even when no device is selected any more; otherwise the progress dialog would
            // stay open and the device check paused.
            IConfigure::stopProcessDialog();
            IConfigure::changeCheckDeviceThreadStat(true);
        });
        return;
    }
}

// First of two steps: when the extended window info has been written, it hands over to
// slot_CompleteReadTakeColor() and asks for the values back.
void WindowItemManager::slot_CompleteWrtieTakeColor(bool, QList<StateModel::st_ResultData> result)
{
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    for (const StateModel::st_ResultData &entry : result) {
        if (entry.dataType != CommonType::SYSMDL_DATA_WINDOW_EX_INFO)
            continue;
        auto *results = StateModel::ResultModel::getInstance();
        disconnect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
                   &WindowItemManager::slot_CompleteWrtieTakeColor);
        // The reading slot is connected before the read goes out, and uniquely, so a repeated
        // hand-over does not make it run twice per result.
        connect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
                &WindowItemManager::slot_CompleteReadTakeColor, Qt::UniqueConnection);
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_MVR_PARAS, CommandKeys::MvrParas::Lines));
        SendWriteMsgToController::sendReadMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW_EX_INFO, CommandKeys::WindowExInfo::ShadowAndCut));
        return;
    }
}

// Second step: takes the values read back from the first device's record for the shown preset and
// passes them to the canvas.
void WindowItemManager::slot_CompleteReadTakeColor(bool, QList<StateModel::st_ResultData> result)
{
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    for (const StateModel::st_ResultData &entry : result) {
        if (entry.dataType != CommonType::SYSMDL_DATA_WINDOW_EX_INFO)
            continue;
        disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                   &WindowItemManager::slot_CompleteReadTakeColor);
        DeviceBaseInfo first = devices.first();
        const signed char mode = getScene() ? getScene()->getCurMode() : 0;
        if (DeviceScenesData *record = getCurDeviceSceneData(first, m_presetIndex, mode)) {
            // The read-back matting values (key colour, thresholds) reach the window models.
            QList<StateModel::StitchingWindow> windows;
            record->getWindowsList(windows);
            updateCutInfo(windows);
            // Emitted after updateCutInfo(), so that whoever listens finds the new values already
            // in place.
            emit signal_updateCutUI();
            return;
        }
    }
}
