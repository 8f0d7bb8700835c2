// Loading, saving, clearing and copying presets from the preset dialog.
#include "presetdialog.h"

#include "busywait.h"
#include "centreselection.h"
#include "commonfuncdef.h"
#include "operationdialog.h"
#include "presetdataframe.h"
#include "sendwritemsgtocontroller.h"
#include "windowwrite.h"

#include <commandkeys.h>
#include <custommegbox.h>
#include <doublespinboxex.h>
#include <iconfigure.h>

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// Takes the place of a preset id when a call means every preset. saveInto and clearAllOf hand it
// to the model, and clearPresetData tests for it, so a preset whose real id was 254 would make
// that method wipe them all.
constexpr int kAllPresets = 254;

QWidget *mainWindow()
{
    return CentreSelection::mainWindow();
}

// The answers to a clear of stored presets (protocol 2.0 on): the model and the tiles are
// cleared before the devices answer, so a device that refuses the clear, still storing the
// presets, gets them back in its records and the tiles show what the devices store. A device
// silent past the window write's deadline is read again and its tiles show what the read
// brings; one whose read fails too is taken to keep what it held.
//
// Not a window transaction of the canvas: the clear leaves the scene on show as it is, so
// the canvases take edits while it is awaited.
class PresetClearWait : public QObject
{
public:
    // One preset as it was before the clear, held by value. The mode and id are what giveBack
    // needs to find the same slot in the model again.
    struct Kept
    {
        CommonType::em_DEVICEMODEL mode;
        int id;
        StateModel::DeviceScenesData scene;
    };
    using KeptMap = QMap<StateModel::DeviceBaseInfo, QList<Kept>>;

    // The presets `ids` (all when empty) of each device that hold data, before they are cleared.
    static KeptMap keep(const QList<StateModel::DeviceBaseInfo> &devices, const QList<int> &ids)
    {
        // Must run before the records are cleared, since presets without data are left out. Both
        // mode maps are walked, so a preset number with data in both gives two entries. A device
        // that held nothing gets no key, and giving it back later does nothing.
        KeptMap kept;
        StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
        for (const StateModel::DeviceBaseInfo &device : devices)
            for (CommonType::em_DEVICEMODEL mode : {CommonType::DEVICEMODEL_NORMAL, CommonType::DEVICEMODEL_SPLICE})
                if (const auto *presets = scenes->getPVWDeviceScenesData(mode, device))
                    for (auto it = presets->cbegin(); it != presets->cend(); ++it)
                        if ((ids.isEmpty() || ids.contains(it.key())) && it.value().getHasVaildData())
                            kept[device].append(Kept{mode, it.key(), it.value()});
        return kept;
    }

    // `first` to `last` is the range of batches the clear went out as. Nobody keeps a pointer to
    // the object: it deletes itself once every device is settled or the last deadline has passed,
    // and as a child of `owner` it goes with the dialog if that closes first.
    PresetClearWait(QObject *owner, const QList<StateModel::DeviceBaseInfo> &devices, KeptMap kept, quint64 first,
                    quint64 last, std::function<void(const QList<int> &ids)> refresh)
        : QObject(owner), m_waiting(devices), m_kept(std::move(kept)), m_first(first), m_last(last),
          m_refresh(std::move(refresh))
    {
        connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                &PresetClearWait::onResult);
        // One shot per phase; deadlinePassed starts the timer a second time itself when it sends
        // the read.
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, &PresetClearWait::deadlinePassed);
        m_deadline.start(WindowWrite::waitMs);
    }

private:
    // The overall flag of the batch is ignored because devices are judged one by one: in a batch
    // where one device cleared and another refused, only the second gets its presets back.
    void onResult(bool, const QList<StateModel::ST_ResultData> &results)
    {
        QList<int> given;
        for (const StateModel::ST_ResultData &entry : results) {
            // Answers to other sends are skipped, and so is a device that is already settled.
            // Since a device leaves m_waiting with its first matching answer, a repeated answer
            // cannot restore its presets twice.
            if (!entry.batch || !entry.answersSend(m_first, m_last) || !m_waiting.contains(entry.device))
                continue;
            // One handler serves both phases. The clear is answered by a write (1) of the global
            // info, the read by a read (0) of the preset data.
            const bool answer = m_reading ? entry.operationType == 0 && entry.dataType == CommonType::SYSMDL_DATA_PRESET
                                          : entry.operationType == 1
                                                && entry.dataType == CommonType::SYSMDL_DATA_GLOBAL_INFO;
            if (!answer)
                continue;
            m_waiting.removeAll(entry.device);
            // A clear taken, or a read that brought what the device holds: the records are
            // the device's.
            if (entry.success) {
                // The read has already put the device's presets in the records, but the tiles were
                // painted empty when the clear was sent. Only the ids are collected, so that the
                // tiles are drawn again.
                if (m_reading)
                    takeIds(entry.device, given);
                continue;
            }
            // Reached by a refused clear as well as by a failed read; in both cases the copy taken
            // before the clear is the best knowledge of what the device holds.
            giveBack(entry.device, given);
        }
        // After every other listener of this batch: a clear's own answer clears the model
        // once more.
        if (!given.isEmpty())
            QTimer::singleShot(0, parent(), [refresh = m_refresh, given] { refresh(given); });
        // Deletion is deferred because this runs inside a signal sent to this object. Should the
        // deadline fire before the object is gone, deadlinePassed finds nobody waiting and
        // restores nothing.
        if (m_waiting.isEmpty())
            deleteLater();
    }

    // Past the deadline: the devices still silent are read again; past the read's own
    // deadline, those that still did not answer keep what they held.
    void deadlinePassed()
    {
        // Ends the wait. It comes here when the read's deadline has passed, when the read could
        // not be sent, or when the timer fired just after the last answer; in that last case the
        // list is empty and no tile is refreshed.
        if (m_reading || m_waiting.isEmpty()) {
            QList<int> given;
            for (const StateModel::DeviceBaseInfo &device : qAsConst(m_waiting))
                giveBack(device, given);
            // Called directly, not queued as in onResult, since no result batch is being handed
            // round at this point.
            if (!given.isEmpty())
                m_refresh(given);
            deleteLater();
            return;
        }
        // Set before the send, so that onResult looks for read answers and a failed send takes the
        // ending branch above. This also limits the wait to a single read.
        m_reading = true;
        StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
        // The batch number before and after the send brackets the batches it used: 7 before and 9
        // after gives the range 8 to 9. Moving the start also shuts out late answers to the clear.
        m_first = results->lastBatch() + 1;
        if (!SendWriteMsgToController::sendReadMsgToController(
                m_waiting, CommandKeys::key(CommonType::SYSMDL_DATA_PRESET, CommandKeys::Preset::Read))) {
            // The second call ends the wait at once, because m_reading is now true, and gives the
            // silent devices their presets back.
            deadlinePassed();
            return;
        }
        m_last = results->lastBatch();
        // The read goes behind the clear still on its way, which may take as long as the
        // server's own wait for a reply.
        m_deadline.start(std::max(WindowWrite::waitMs, WindowWrite::readWaitMs));
    }

    // Writes the kept copies back and adds their ids to `given`, each once. The slot is looked up
    // anew, not remembered by pointer, as the model may have changed since the clear; a slot that
    // no longer exists is skipped, yet its tile is still refreshed.
    void giveBack(const StateModel::DeviceBaseInfo &device, QList<int> &given)
    {
        StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
        for (const Kept &kept : m_kept.value(device)) {
            if (StateModel::DeviceScenesData *preset = scenes->getPVWDeviceScenesData(kept.mode, device, kept.id))
                *preset = kept.scene;
            if (!given.contains(kept.id))
                given.append(kept.id);
        }
    }
    // Like giveBack but leaves the records alone, for a device whose records were just read. Only
    // presets that held data before the clear are named, as theirs are the tiles that were
    // emptied.
    void takeIds(const StateModel::DeviceBaseInfo &device, QList<int> &given) const
    {
        for (const Kept &kept : m_kept.value(device))
            if (!given.contains(kept.id))
                given.append(kept.id);
    }

    // Devices that still owe an answer. The same list is the target of the read, so a device that
    // answered the clear is not read again.
    QList<StateModel::DeviceBaseInfo> m_waiting;
    KeptMap m_kept;
    // Range of batches whose answers count now; first that of the clear, then that of the read.
    quint64 m_first, m_last;
    // onResult copies this into its queued call and uses the dialog as context, so the refresh
    // still runs when this object has been deleted by then.
    std::function<void(const QList<int> &ids)> m_refresh;
    QTimer m_deadline;
    // False while the clear is awaited, true once the read is; it never goes back.
    bool m_reading = false;
};

// Devices for which loadPreset may wait until the input resolutions have been read back before it
// fills the records.
bool inListA(const StateModel::DeviceBaseInfo &d)
{
    StateModel::DeviceBookModel *b = StateModel::DeviceBookModel::getInstance();
    return b->isDeviceZW38(d) || b->isDeviceWF32L(d) || b->isDeviceW2370(d) || b->isDeviceW3570(d) ||
           b->isDeviceW2370m(d) || b->isDevice4KQuarn(d) || b->isDeviceKovraKi(d);
}

// Devices for which loadSelected pauses after the load and asks for a refresh, where others have
// the stored preset copied into their records. The list overlaps with inListA but is not the same:
// isDevice4KQuarn counts only there, isDeviceWF900 only here.
bool inListB(const StateModel::DeviceBaseInfo &d)
{
    StateModel::DeviceBookModel *b = StateModel::DeviceBookModel::getInstance();
    return b->isDeviceZW38(d) || b->isDeviceWF32L(d) || b->isDeviceW2370(d) || b->isDeviceW3570(d) ||
           b->isDeviceW2370m(d) || b->isDeviceWF900(d) || b->isDeviceWF500(d) || b->isDeviceWF300(d) ||
           b->isDeviceBQF500(d) || b->isDeviceBQF300(d) || b->isDeviceW2270(d) || b->isDeviceWB21(d) ||
           b->isDeviceKovraKi(d);
}

// An empty list passes as well, so callers check for an empty selection separately before they use
// the first device.
bool everyMemberHasARecord(const QList<StateModel::DeviceBaseInfo> &devices)
{
    return std::all_of(devices.begin(), devices.end(),
                       [](const StateModel::DeviceBaseInfo &d) { return CentreSelection::controlData(d) != nullptr; });
}

// A save or copy on a member never read (or gone) would be one of default data.
void tellNotRead()
{
    IConfigure::showInformationMessageBox(
        QCoreApplication::translate("presetDialog", "Tip"),
        QCoreApplication::translate("presetDialog", "Software and hardware data are not synchronized, please sync data!"),
        QCoreApplication::translate("presetDialog", "OK"));
}

// Each device loads into its own edit target, as each is told to on the device.
void loadIntoEach(const QList<StateModel::DeviceBaseInfo> &devices, int id)
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    for (const StateModel::DeviceBaseInfo &device : devices) {
        // Used when the device has no record; editStatusOf falls back to the same value. Reading
        // the status per device matters in a mixed group: with statuses 0 and 1, one preset goes
        // into a different edit scene on each device.
        int status = 0;
        if (StateModel::DeviceControlData *data = CentreSelection::controlData(device)) {
            StateModel::GlobalInfo global;
            data->getGlobalInfo(global);
            status = int(global.getIPvwPgmEditStatus());
        }
        scenes->loadPresetData(device, id, PresetEditStatusType(status));
    }
}

// The two numbers move together: refused loads reselect the tile of the current one, while
// getLoadPresetId and loadPVWPresetData read the loading one. awaitLoad has to run first, or the
// old numbers are lost for settleLoad.
void setScenesNo(const QList<StateModel::DeviceBaseInfo> &devices, int id)
{
    for (const StateModel::DeviceBaseInfo &device : devices) {
        if (StateModel::DeviceControlData *data = CentreSelection::controlData(device)) {
            data->setCurrentScenesNo(id);
            data->setILoadingScenesNo(id);
        }
    }
}

} // namespace

// A device's save-as answers within seconds; the package's own limit is far longer.
int presetDialog::saveWaitMs = 60000;

// Returns the model's own map, so a change made through it changes the records. The result is null
// for a split mode other than 0 or 1, and callers have to check for that.
StateModel::ScenesDataModel::PresetMap *presetDialog::getPvwPresetData(StateModel::DeviceBaseInfo &device)
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    const int mode = int(StateModel::DeviceControlDataModel::getInstance()->getDeviceSplitMode(device));
    if (mode == 0)
        return scenes->getItemSplicePVWDeviceScenesMap(device);
    if (mode == 1)
        return scenes->getItemNormalPVWDeviceScenesMap(device);
    return nullptr;
}

// The first selected device speaks for the group. No selection and no record both give kNoPreset,
// so the caller has one case to test.
int presetDialog::getLoadPresetId() const
{
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return kNoPreset;
    StateModel::DeviceControlData *data = CentreSelection::controlData(device);
    return data ? data->getILoadingScenesNo() : kNoPreset;
}

// With statuses 0 and 1 the result is 0 when the first device decides and 1 when the last one
// does. In the latter case a device without a record leaves the status found so far in place.
int presetDialog::editStatusOf(const QList<StateModel::DeviceBaseInfo> &devices, bool lastDecides) const
{
    int status = 0;
    for (const StateModel::DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = CentreSelection::controlData(device);
        if (data) {
            StateModel::GlobalInfo global;
            data->getGlobalInfo(global);
            status = int(global.getIPvwPgmEditStatus());
        }
        if (!lastDecides)
            break;
    }
    return status;
}

// Fits the buttons to one device; the caller chooses which one stands for the group.
void presetDialog::updataFuncButtonStat(StateModel::DeviceBaseInfo device)
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    m_isSupportLoadPreset = book->isSupportLoadPreset(device);
    m_saveContainer->hide();
    m_clearContainer->setVisible(book->isProtocolBefore2_0(device));
    m_clearAllContainer->setVisible(!book->isDeviceWG41(device));
    const bool play = book->isSupportPresetPlay(device);
    m_playContainer->setVisible(play);
    m_line2->setVisible(play);
    // isHidden tells whether the field itself was hidden. isVisible would also be false while the
    // dialog is not on screen yet, and the line would then be hidden wrongly.
    m_line3->setVisible(!m_speedField->isHidden());
}

void presetDialog::slot_presetSelectedChanged(PresetDataFrame *frame)
{
    // A tile's signal may arrive without the tile as argument, and then the sender is taken. The
    // cast gives null when the sender is something else or the slot was called directly, and the
    // call ends below.
    if (!frame)
        frame = qobject_cast<PresetDataFrame *>(sender());
    StateModel::DeviceBaseInfo device;
    if (!frame || !CentreSelection::first(device))
        return;
    changePresetSelected(frame);
    announceSelected(frame->getPresetId());
}

void presetDialog::refreshPresetLoadStatus(int presetId)
{
    // The loading mark sits on one tile at a time, which is why each loop stops at its first hit.
    // Going from preset 3 to 5, the first loop unmarks 3 and the second marks 5; an id without a
    // tile only removes the old mark.
    changeTiles([this, presetId] {
        for (PresetDataFrame *tile : qAsConst(m_presetFrameList)) {
            if (tile->isLoading() && tile->getPresetId() != presetId) {
                tile->setLoading(false);
                break;
            }
        }
        for (PresetDataFrame *tile : qAsConst(m_presetFrameList)) {
            if (tile->getPresetId() == presetId && !tile->isLoading()) {
                tile->setLoading(true);
                break;
            }
        }
    });
}

// Handles a click on a tile. Normally this is just a load, but with m_isOnlySupportSave the edited
// scene is first saved into the clicked preset, and the load may then have to wait for the devices
// to answer.
void presetDialog::slot_loadPresetData()
{
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    // Every way out goes through this, otherwise m_isClickEvent would stay set after the click has
    // been dealt with.
    auto finish = [this] { m_isClickEvent = false; };
    // A click that arrives inside a running wait is dropped.
    if (devices.isEmpty() || BusyWait::isWaiting())
        return finish();
    StateModel::DeviceBaseInfo first = devices.first();
    StateModel::DeviceControlData *firstData = CentreSelection::controlData(first);
    int id = getSelectedPresetId();
    if (id == kNoPreset)
        return finish();
    PresetDataFrame *tile = getPresetDataFrameById(id);
    // Puts the selection back on the preset the first device has on record, for the cases where
    // the click is refused.
    auto reselectCurrent = [this, firstData] {
        if (!firstData)
            return;
        if (PresetDataFrame *current = getPresetDataFrameById(firstData->getCurrentScenesNo()))
            current->setSelected(true, false);
    };
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    if (m_isOnlySupportSave) {
        const int target = isPGMEditInSwitchMode(first) ? 1 : 0;
        // Checked before the save because slot_saveRightKeyPresetData does not report an empty
        // edit scene through its refusal flag; the click would go on to the load.
        if (!scenes->getEditPresetIsHasData(devices, PresetEditStatusType(target))) {
            CustomMegBox::waringMessageBox(this, tr("Tip"), tr("preset is empty is not save"), tr("Yes"));
            if (tile)
                tile->setSelected(false, !isPresetDataEmpty() ? true : false);
            reselectCurrent();
            return finish();
        }
        // Only the refusal of the save just run counts.
        m_isRightKeySaveRefused = false;
        m_isButtonSaveRefused = false;
        // The question box inside is answered before this returns, so the refusal flag can be read
        // straight after. The devices' answers are a different matter and may come much later.
        slot_saveRightKeyPresetData(id);
        if (m_isRightKeySaveRefused) {
            m_isRightKeySaveRefused = false;
            if (firstData) {
                if (tile)
                    tile->setSelected(false, true);
                reselectCurrent();
            }
            return finish();
        }
        // saveInto starts a wait only if the first device is real and online. Without one there is
        // nothing to wait for, and the load follows below.
        if (saveAwaited()) {
            // The load goes out once every device answered the save: the same controller
            // sends both, and a load sent at once would cut the save's answers off. A preset
            // some device did not save is not loaded.
            m_loadAfterSave = id;
            // The click ends here; settleSave picks up the stored id and calls loadSelected, or
            // drops it if the save failed.
            return finish();
        }
        if (tile)
            tile->setPresetDataStatus(true);
    }
    loadSelected(id, tile);
    finish();
}

// Runs directly from the click or queued from settleSave. The selection is therefore read afresh
// and checked again, as it can have changed or emptied while the save was awaited.
void presetDialog::loadSelected(int id, PresetDataFrame *tile)
{
    if (!m_isSupportLoadPreset)
        return;
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceBaseInfo first = devices.first();
    StateModel::DeviceControlData *firstData = CentreSelection::controlData(first);
    auto reselectCurrent = [this, firstData] {
        if (!firstData)
            return;
        if (PresetDataFrame *current = getPresetDataFrameById(firstData->getCurrentScenesNo()))
            current->setSelected(true, false);
    };
    // A member without a record would be sent the preset number of a default one.
    if (!everyMemberHasARecord(devices)) {
        if (tile)
            tile->setSelected(false, false);
        reselectCurrent();
        return;
    }
    const int type = StateModel::DeviceBookModel::getInstance()->getCurrentDevicesType();
    auto refuseEmpty = [&] {
        if (tile)
            tile->setSelected(false, false);
        reselectCurrent();
        IConfigure::showInformationMessageBox(tr("Tip"), tr("empty preset not support load"), tr("OK"));
    };
    // For this type the records are filled before the write goes out. The other types send first,
    // and then fill the records or ask for a refresh.
    if (type == 2) {
        if (isPresetDataEmpty()) {
            refuseEmpty();
            return;
        }
        refreshPresetLoadStatus(id);
        // Has to come before the two calls below, which overwrite the scene numbers and edit
        // scenes it copies. settleLoad needs those copies for a device that refuses the load.
        awaitLoad(devices);
        setScenesNo(devices, id);
        loadIntoEach(devices, id);
        SendWriteMsgToController::sendWriteMsgToController(devices,
                                                           CommandKeys::globalInfo(CommandKeys::GlobalInfo::LoadScene));
        return;
    }
    id = getSelectedPresetId();
    if (id == kNoPreset)
        return;
    if (isPresetDataEmpty()) {
        refuseEmpty();
        return;
    }
    refreshPresetLoadStatus(id);
    // The same order as above: keep the old state first, then change the numbers.
    awaitLoad(devices);
    setScenesNo(devices, id);
    SendWriteMsgToController::sendWriteMsgToController(devices,
                                                       CommandKeys::globalInfo(CommandKeys::GlobalInfo::LoadScene));
    if (!m_isOnlySupportSave && inListB(first)) {
        // The condition is never true, so this is a plain pause of kListBPauseMs. Clicks that
        // arrive during it are dropped by the isWaiting checks in the load methods.
        BusyWait::waitUntil([] { return false; }, kListBPauseMs, kReadBackStepMs);
        // Takes the place of loadIntoEach for these devices; their records are not filled from the
        // stored preset here.
        emit signal_refreshDeviceData(0);
        return;
    }
    loadIntoEach(devices, id);
    if (!m_isOnlySupportSave)
        emit signal_loadPresetChanged();
}

// Loads a preset by number, without a click on its tile. Unlike loadSelected it shows no message
// when the preset is missing, unavailable or already current: with preset 4 current, asking for 4
// does nothing.
void presetDialog::loadPreset(int id)
{
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (id == kNoPreset || devices.isEmpty() || BusyWait::isWaiting())
        return;
    StateModel::DeviceBaseInfo first = devices.first();
    StateModel::DeviceControlData *firstData = CentreSelection::controlData(first);
    if (!firstData || !everyMemberHasARecord(devices))
        return;
    StateModel::ScenesDataModel::PresetMap *presets = getPvwPresetData(first);
    if (!presets)
        return;
    const StateModel::DeviceScenesData *scene = nullptr;
    for (auto it = presets->cbegin(); it != presets->cend(); ++it) {
        // The scene's own number is compared, not the key of the map, hence the walk through the
        // entries.
        if (it.value().getScenesNo() == id) {
            scene = &it.value();
            break;
        }
    }
    if (!scene || !scene->getIsAvailable() || id == firstData->getCurrentScenesNo())
        return;
    // Picking the tile tells the canvas, as a click would.
    makePendingTiles();
    refreshPresetLoadStatus(id);
    for (PresetDataFrame *tile : qAsConst(m_presetFrameList))
        tile->setSelected(tile->getPresetId() == id, true);
    awaitLoad(devices);
    setScenesNo(devices, id);
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // A separate copy, so that the book can fill in the virtual and online state while `first`
    // stays as the selection gave it.
    StateModel::DeviceBaseInfo registered = first;
    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(registered);
    // updateInputRelution is only called for devices in inListA, because the checks stop at the
    // first false one. A virtual or offline device would not answer the read, and the wait would
    // run to its full limit.
    const bool readBack = inListA(first) && scenes->updateInputRelution(devices, id) &&
                          !registered.getIsVirtualDevice() && registered.getIsOnlineState();
    if (!readBack) {
        // With no read to wait for, the stored preset goes into the records at once.
        loadIntoEach(devices, id);
        SendWriteMsgToController::sendWriteMsgToController(devices,
                                                           CommandKeys::globalInfo(CommandKeys::GlobalInfo::LoadScene));
        emit signal_loadPresetChanged();
        return;
    }
    SendWriteMsgToController::sendWriteMsgToController(devices,
                                                       CommandKeys::globalInfo(CommandKeys::GlobalInfo::LoadScene));
    // Set before the wait, which polls it every kReadBackStepMs; slot_OnInputInfoReadFinished
    // clears it. The records are not filled here on this path, since that slot does it when the
    // answer arrives.
    m_isWaitingInputRead = true;
    IConfigure::showProcessDialog(QCoreApplication::translate("StageDeskTranslate", "preset change, hold on..."), false);
    // The unique connection keeps a second load from attaching the slot twice, which would fill
    // the records twice for one answer.
    connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
            &presetDialog::slot_OnInputInfoReadFinished, Qt::UniqueConnection);
    const bool answered = BusyWait::waitUntil([this] { return !m_isWaitingInputRead; }, kReadBackLimitMs,
                                              kReadBackStepMs);
    // The slot has already filled the records and told the canvas, so nothing is left to do.
    if (answered)
        return;
    IConfigure::stopProcessDialog();
    // An answer arriving after the limit must not load the preset into the records any more, as
    // the user is now being asked to sync.
    disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
               &presetDialog::slot_OnInputInfoReadFinished);
    auto *box = new CustomMegBox;
    connect(box, &CustomMegBox::signal_doThings, this, &presetDialog::signal_refreshDeviceData);
    // The box is created without a parent and has to free itself. The deletion is deferred, so the
    // refresh signal connected to the same click still goes out.
    connect(box, &CustomMegBox::signal_doThings, box, &QObject::deleteLater);
    box->questionMessageBox(mainWindow(), tr("tip"),
                            tr("Software and hardware data are not synchronized, please sync data!"), tr("ok"));
}

void presetDialog::slot_OnInputInfoReadFinished(bool, QList<StateModel::ST_ResultData> result)
{
    for (const StateModel::ST_ResultData &entry : result) {
        // Results of other reads and writes pass through here while the wait runs. They are
        // skipped and leave the connection in place.
        if (entry.operationType != 0 || entry.dataType != CommonType::SYSMDL_DATA_INPUT_RESOLUTION)
            continue;
        // Cut before the records are filled, so that a later resolution read, not caused by a
        // load, does not load the preset again.
        disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                   &presetDialog::slot_OnInputInfoReadFinished);
        // Released before the selection is checked; otherwise an empty selection would keep
        // loadPreset waiting until its limit.
        m_isWaitingInputRead = false;
        const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
        if (devices.isEmpty())
            return;
        const int id = getSelectedPresetId();
        loadIntoEach(devices, id);
        emit signal_loadPresetChanged();
        return;
    }
}

// Fills the records only and sends nothing. The first device's loading number is used for the
// whole group, and the target is the PVW edit scene for each device, whatever its own edit status
// says.
void presetDialog::loadPVWPresetData()
{
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *data = CentreSelection::controlData(devices.first());
    if (!data || data->getILoadingScenesNo() == kNoPreset)
        return;
    const int id = data->getILoadingScenesNo();
    refreshPresetLoadStatus(id);
    StateModel::ScenesDataModel::getInstance()->loadPresetData(devices, id, PRESET_EDIT_PVW);
}

// Counts the answers a save will bring and starts its deadline. Two devices of one model at
// protocol 2.0 and a third of that model at 2.1 make two batches, so two answers are awaited.
void presetDialog::awaitSave(const QList<StateModel::DeviceBaseInfo> &devices)
{
    // The main controller writes the devices of each model and protocol as one batch.
    QList<QPair<int, double>> kinds;
    for (StateModel::DeviceBaseInfo device : devices) {
        StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
        // These do not answer; a batch counted for them would keep the save open until the
        // deadline.
        if (device.getIsVirtualDevice() || !device.getIsOnlineState())
            continue;
        bool known = false;
        // Protocol versions are floating-point numbers and so are compared with a tolerance: 2.0
        // and 2.0005 count as one version, 2.0 and 2.1 as two.
        for (const auto &kind : qAsConst(kinds))
            known = known || (kind.first == device.getDevModelID() && qAbs(kind.second - device.getProtolVersion()) <= 0.001);
        if (!known)
            kinds.append({device.getDevModelID(), device.getProtolVersion()});
    }
    // Never below 1, because expireSave reads 0 as no save being awaited.
    m_saveAwaited = qMax(1, kinds.size());
    m_saveAnswers = 0;
    m_saveVerdict = StateModel::BatchVerdict();
    m_saveSilent.clear();
    // Starts with every device able to answer. Those still listed when the deadline passes are the
    // silent ones that expireSave reports.
    for (StateModel::DeviceBaseInfo device : devices) {
        StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
        if (!device.getIsVirtualDevice() && device.getIsOnlineState())
            m_saveSilent.append(device);
    }
    // Created on first use and then kept. Starting it while it runs begins the time anew, so a new
    // save gets the whole of saveWaitMs.
    if (!m_saveDeadline) {
        m_saveDeadline = new QTimer(this);
        m_saveDeadline->setSingleShot(true);
        connect(m_saveDeadline, &QTimer::timeout, this, &presetDialog::signal_saveDeadlinePassed);
    }
    m_saveDeadline->start(saveWaitMs);
}

// Stops the waiting but settles nothing: m_savedOver stays, because settleSave still needs it to
// put back what a device refused to overwrite.
void presetDialog::endSaveWait()
{
    m_saveAwaited = 0;
    m_saveSilent.clear();
    if (m_saveDeadline)
        m_saveDeadline->stop();
}

// Closes a save whose deadline has passed. It returns false, with both output arguments untouched,
// when no save is awaited any more, for example because the last answer came just before.
bool presetDialog::expireSave(StateModel::BatchVerdict &all, QList<StateModel::DeviceBaseInfo> &silent)
{
    if (m_saveAwaited <= 0)
        return false;
    all = m_saveAnswers > 0 ? m_saveVerdict : StateModel::BatchVerdict();
    // Copied before endSaveWait empties the list. settleSave needs these devices apart from the
    // others, as silence is not treated like a refusal.
    silent = m_saveSilent;
    for (const StateModel::DeviceBaseInfo &device : qAsConst(m_saveSilent))
        if (!all.failed.contains(device))
            all.failed.append(device);
    // Reaching the deadline means at least one answer is outstanding, so the result is a failure
    // even if the answers so far were good.
    all.ok = false;
    endSaveWait();
    return true;
}

// Common end of the menu and button saves. The records get the new contents at once, and
// settleSave later takes them back for the devices that refused. Both the selection and `ids` must
// hold at least one entry, since the first of each is used.
void presetDialog::saveInto(const QList<int> &ids, bool fromMenu)
{
    QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    // A member without a record would be told to save the edit scene of a default one.
    if (!everyMemberHasARecord(devices)) {
        (fromMenu ? m_isRightKeySaveRefused : m_isButtonSaveRefused) = true;
        tellNotRead();
        return;
    }
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // Only the counts are compared: with 16 presets in the dialog, a list of 16 ids is taken as
    // all of them. This relies on the ids being distinct and coming from the dialog's own list.
    if (ids.size() == getAllPresetIdList().size())
        scenes->setSaveAsPresetId(kAllPresets);
    else
        scenes->setSaveAsPresetIdList(ids);
    // Each device saves its own edit target, as each is told to on the device.
    m_savedOver.clear();
    for (StateModel::DeviceBaseInfo device : devices) {
        // The old contents must be copied before saveasPresetData writes over them a few lines
        // down.
        for (int id : ids)
            if (StateModel::DeviceScenesData *held =
                    scenes->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, device, id))
                m_savedOver[device].insert(id, *held);
        scenes->saveasPresetData(device, ids, PresetEditStatusType(editStatusOf({device}, false)));
    }
    StateModel::DeviceBaseInfo first = devices.first();
    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(first);
    // A virtual first device is refused by the main controller: no answer comes.
    const bool toDevices = !first.getIsVirtualDevice() && first.getIsOnlineState();
    // The button sends in either case but waits only if an answer can come. The menu leaves the
    // change in the records when the first device is virtual or offline. In both paths awaitSave
    // runs before the send, so the count is ready for the first answer.
    if (!fromMenu) {
        endSaveWait();
        if (toDevices)
            awaitSave(devices);
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::globalInfo(CommandKeys::GlobalInfo::SaveSceneAs));
    } else if (toDevices) {
        awaitSave(devices);
        OperationDialog::open(QCoreApplication::translate("PresetTextTranslate", "saving Preset..."));
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::globalInfo(CommandKeys::GlobalInfo::SaveSceneAs));
    }
    const CommonType::em_DEVICEMODEL mode = CommonType::em_DEVICEMODEL(CommonFuncDef().getDeviceSplitMode(devices));
    // One look at the first id is enough, because each device has just stored the same edit scene
    // under every id in the list.
    refreshPresetDataStatus(ids, scenes->getPresetIsHasData(mode, devices, ids.first()));
}

// Called with the final result of a save. It restores the records of devices that refused, redraws
// the tiles concerned and then runs or drops the load that was waiting for the save.
void presetDialog::settleSave(const StateModel::BatchVerdict &saved, const QList<StateModel::DeviceBaseInfo> &silent)
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    QList<int> ids;
    for (StateModel::DeviceBaseInfo device : saved.failed) {
        // A refusal tells that the old preset is still on the device. A silent device may have
        // saved, so its records keep the new contents.
        if (silent.contains(device))
            continue;
        const QMap<int, StateModel::DeviceScenesData> held = m_savedOver.value(device);
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            if (StateModel::DeviceScenesData *preset =
                    scenes->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, device, it.key()))
                *preset = it.value();
        }
    }
    // The ids of all devices are gathered, not only of those that failed, and each tile is asked
    // for separately below: after a partial failure one preset may hold data and the next one not.
    for (auto it = m_savedOver.cbegin(); it != m_savedOver.cend(); ++it)
        for (int id : it.value().keys())
            if (!ids.contains(id))
                ids.append(id);
    m_savedOver.clear();
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (!ids.isEmpty() && !devices.isEmpty()) {
        const CommonType::em_DEVICEMODEL mode =
            CommonType::em_DEVICEMODEL(CommonFuncDef().getDeviceSplitMode(devices));
        for (int id : qAsConst(ids))
            refreshPresetDataStatus(QList<int>{id}, scenes->getPresetIsHasData(mode, devices, id));
    }
    // Taken and reset before the result is judged, so a click waiting for the save leads to one
    // load at most, and a failed save does not leave it behind for the next.
    const int load = m_loadAfterSave;
    m_loadAfterSave = kNoPreset;
    if (load == kNoPreset)
        return;
    if (!saved.ok) {
        // Nothing is loaded: the tiles go back to the preset the devices hold.
        StateModel::DeviceControlData *first = devices.isEmpty() ? nullptr : CentreSelection::controlData(devices.first());
        const int held = first ? first->getCurrentScenesNo() : kNoPreset;
        for (PresetDataFrame *tile : tiles())
            tile->setSelected(tile->getPresetId() == held, true);
        return;
    }
    // After the result handling that settled the save has run: the load's own answer must
    // not be taken for the rest of the save's batch.
    QTimer::singleShot(0, this, [this, load] { loadSelected(load, getPresetDataFrameById(load)); });
}

// Keeps what a load is about to overwrite: the scene numbers and both edit scenes of each device.
// The call has to come before setScenesNo and loadIntoEach.
void presetDialog::awaitLoad(const QList<StateModel::DeviceBaseInfo> &devices)
{
    // Emptied even if the method returns early below, so that a failed load is never undone with
    // the state from an earlier one.
    m_loadedBefore.clear();
    m_editBefore.clear();
    // value(0) gives a default device for an empty list, where first() would not be allowed.
    StateModel::DeviceBaseInfo first = devices.value(0);
    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(first);
    // A virtual first device is refused by the main controller: no answer comes.
    if (first.getIsVirtualDevice() || !first.getIsOnlineState())
        return;
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    for (const StateModel::DeviceBaseInfo &device : devices) {
        // The order is current, then loading; settleLoad reads the pair back the same way.
        if (StateModel::DeviceControlData *data = CentreSelection::controlData(device))
            m_loadedBefore.insert(device, {data->getCurrentScenesNo(), data->getILoadingScenesNo()});
        StateModel::DeviceScenesData *pvw = scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW);
        StateModel::DeviceScenesData *pgm = scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PGM);
        // Kept only when both scenes exist, as settleLoad restores the two together.
        if (pvw && pgm)
            m_editBefore.insert(device, {*pvw, *pgm});
    }
}

// Undoes the load for the devices that refused it. The result is true only if edit scenes were put
// back; restoring the scene numbers alone does not count.
bool presetDialog::settleLoad(const StateModel::BatchVerdict &loaded)
{
    const QMap<StateModel::DeviceBaseInfo, QPair<int, int>> before = m_loadedBefore;
    const auto editBefore = m_editBefore;
    // The copies are used up by the first result. A second call finds nothing to restore and
    // cannot overwrite edits made since.
    m_loadedBefore.clear();
    m_editBefore.clear();
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    bool restored = false;
    for (const StateModel::DeviceBaseInfo &device : loaded.failed) {
        // A device that awaitLoad did not record is passed over; its old numbers are not known.
        StateModel::DeviceControlData *data = before.contains(device) ? CentreSelection::controlData(device) : nullptr;
        if (!data)
            continue;
        data->setCurrentScenesNo(before.value(device).first);
        data->setILoadingScenesNo(before.value(device).second);
        // The device kept the windows it showed: the preset's do not stay in its records,
        // where the next write would give them to it.
        const auto held = editBefore.constFind(device);
        StateModel::DeviceScenesData *pvw = scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW);
        StateModel::DeviceScenesData *pgm = scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PGM);
        if (held != editBefore.cend() && pvw && pgm) {
            *pvw = held->first;
            *pgm = held->second;
            restored = true;
        }
    }
    // The tiles show the group's preset as its first device holds it.
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    StateModel::DeviceControlData *first = devices.isEmpty() ? nullptr : CentreSelection::controlData(devices.first());
    if (!first || loaded.failed.isEmpty())
        return restored;
    // Read after the restore above. If the first device refused, this is its old preset and the
    // tiles go back; if only the second refused, it is the new preset and the tiles stay on it.
    const int held = first->getILoadingScenesNo();
    refreshPresetLoadStatus(held);
    for (PresetDataFrame *tile : qAsConst(m_presetFrameList))
        tile->setSelected(tile->getPresetId() == held, true);
    return restored;
}

void presetDialog::slot_saveRightKeyPresetData(int presetId)
{
    QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (devices.isEmpty())
        return;
    const QList<int> ids{presetId};
    StateModel::DeviceBaseInfo first = devices.first();
    const int target = isPGMEditInSwitchMode(first) ? 1 : 0;
    if (!StateModel::ScenesDataModel::getInstance()->getEditPresetIsHasData(devices,
                                                                           PresetEditStatusType(target))) {
        CustomMegBox::waringMessageBox(this, tr("Tip"), tr("preset is empty is not save"), tr("Yes"));
        return;
    }
    // The question is about overwriting, so an empty preset is saved without asking.
    if (getPresetsDataStat(ids)) {
        const int answer = CustomMegBox::questionMessageBox(
            this, tr("Tip"), tr("Whether to save preset ") + getPresetName(ids) + QStringLiteral("?"), tr("Yes"),
            tr("No"));
        // 1 is the answer that goes ahead. Anything else is reported through the flag, which
        // slot_loadPresetData reads to give up its load as well.
        if (answer != 1) {
            m_isRightKeySaveRefused = true;
            return;
        }
    }
    saveInto(ids, true);
}

void presetDialog::slot_savePresetData()
{
    const QList<int> ids = getSelectedPresetIdList();
    // Cleared first, so that a return for lack of ids or data is not mistaken for a refusal left
    // over from an earlier save.
    m_isButtonSaveRefused = false;
    if (ids.isEmpty() || !m_editAreaHasData)
        return;
    if (getPresetsDataStat(ids)) {
        const int answer = IConfigure::showQuestionMessageBox(
            tr("Tip"), tr("Whether to save preset ") + getPresetName(ids) + QStringLiteral("?"), tr("Yes"), tr("No"));
        if (answer != 1) {
            m_isButtonSaveRefused = true;
            return;
        }
    }
    // saveInto takes the first device of the selection without checking, so an empty one has to
    // stop here.
    if (CentreSelection::devices().isEmpty())
        return;
    saveInto(ids, false);
}

// Applies a save to the records alone: the id is the save-as id the model already holds, and no
// write goes out.
void presetDialog::savePVWPresetData()
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    const int id = scenes->getSaveAsPresetId();
    QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (devices.isEmpty())
        return;
    scenes->saveasPresetData(devices, id);
    const CommonType::em_DEVICEMODEL mode = CommonType::em_DEVICEMODEL(CommonFuncDef().getDeviceSplitMode(devices));
    refreshPresetDataStatus(QList<int>{id}, scenes->getPresetIsHasData(mode, devices, id));
}

// Clearing.

void presetDialog::slot_clearPresetData()
{
    const QList<int> ids = getSelectedPresetIdList();
    if (ids.isEmpty())
        return;
    // One preset per click: with 3 and 5 selected, in that order, only 3 is cleared.
    slot_clearRightKeyPresetData(ids.first());
}

void presetDialog::slot_clearRightKeyPresetData(int presetId)
{
    const QList<int> ids{presetId};
    // With a single id this is true only when the dialog has just one preset; clearing it is then
    // handled as clearing them all.
    if (ids.size() == getAllPresetIdList().size()) {
        slot_clearAllPresetData();
        return;
    }
    if (!getPresetsDataStat(ids)) {
        IConfigure::showInformationMessageBox(tr("Tip"), getPresetName(ids) + tr(" is empty."), tr("OK"));
        return;
    }
    if (IConfigure::showQuestionMessageBox(
            tr("Tip"), tr("Whether to clear preset ") + getPresetName(ids) + QStringLiteral("?"), tr("Yes"), tr("No"))
        != 1)
        return;
    QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (devices.isEmpty())
        return;
    // The first device's protocol decides for the group. Before 2.0 the clear is passed on by
    // signal and not followed up here; the tile simply turns empty.
    if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(devices.first())) {
        emit signal_clearPresetData(ids.first());
        refreshPresetDataStatus(ids, false);
        return;
    }
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // The block captures by reference, which is fine because clearOnDevices runs it before it
    // returns and does not keep it.
    clearOnDevices(devices, ids, [&] {
        scenes->setClearPresetIdList(QList<int>{ids.first()});
        scenes->clearPresetData(devices, ids);
        scenes->setESenceType(e_SenceType(0));
    });
    // Shows the preset as empty before any device has answered. If one refuses, PresetClearWait
    // refreshes the tile again.
    refreshPresetDataStatus(ids, false);
}

// The order matters: copy the presets, clear the records, send, then wait. An empty `ids` means
// every preset. `clearRecords` also sets the model's clear id and type, so it has to run before
// the write.
void presetDialog::clearOnDevices(const QList<StateModel::DeviceBaseInfo> &devices, const QList<int> &ids,
                                  const std::function<void()> &clearRecords)
{
    PresetClearWait::KeptMap kept = PresetClearWait::keep(devices, ids);
    clearRecords();
    StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
    // Together with the number read after the send, this marks out the batches of this clear, so
    // answers to other global-info writes are not counted as its own.
    const quint64 first = results->lastBatch() + 1;
    if (!SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::globalInfo(CommandKeys::GlobalInfo::ClearScene)))
        return;
    new PresetClearWait(this, devices, std::move(kept), first, results->lastBatch(), [this](const QList<int> &ids) {
        // The tiles show the devices selected now, which need not be the ones that were cleared,
        // so the selection is read when the refresh runs.
        const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
        if (selection.isEmpty())
            return;
        const CommonType::em_DEVICEMODEL mode =
            CommonType::em_DEVICEMODEL(CommonFuncDef().getDeviceSplitMode(selection));
        StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
        for (int id : ids)
            refreshPresetDataStatus(QList<int>{id}, scenes->getPresetIsHasData(mode, selection, id));
    });
}

void presetDialog::slot_clearAllPresetData()
{
    if (getPresetsDataStat(getAllPresetIdList())) {
        if (IConfigure::showQuestionMessageBox(tr("Tip"), tr("Whether to clear all preset?"), tr("Yes"), tr("No")) == 1)
            clearAllPreset();
    } else {
        IConfigure::showInformationMessageBox(tr("Tip"), tr("All presets is empty."), tr("OK"));
    }
}

// The list must not be empty, as the first device's protocol decides how the whole group is
// cleared; each caller checks that. No question is asked here.
void presetDialog::clearAllOf(const QList<StateModel::DeviceBaseInfo> &devices)
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    const auto clearRecords = [&] {
        scenes->setClearPresetId(kAllPresets);
        scenes->clearAllPresetDataWithOutEditPreset(devices);
        scenes->setESenceType(e_SenceType(0));
    };
    if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(devices.first())) {
        clearRecords();
        emit signal_clearAllPresetData();
    } else {
        // The empty list makes PresetClearWait keep every preset that holds data, so a refused
        // clear can be undone in full.
        clearOnDevices(devices, {}, clearRecords);
    }
    refreshPresetDataStatus(false);
}

// Clears without asking and without looking whether there is data; slot_clearAllPresetData has
// done both by the time it calls this.
void presetDialog::clearAllPreset()
{
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (!devices.isEmpty())
        clearAllOf(devices);
}

void presetDialog::clearAllPresetDataNoCombox()
{
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (getPresetsDataStat(getAllPresetIdList()) && !devices.isEmpty())
        clearAllOf(devices);
}

// Takes the devices from the caller because it follows an earlier clear that was sent to them; the
// selection may be a different one by now.
void presetDialog::clearAllPresetDataNoComboxWhenSplice(QList<StateModel::DeviceBaseInfo> devices)
{
    if (getPresetsDataStat(getAllPresetIdList()) && !devices.isEmpty())
        clearAllOf(devices);
}

// Changes the records and tiles only. To clear the devices as well, clearAllOf is the one to use.
void presetDialog::clearAllPresetData()
{
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (devices.isEmpty())
        return;
    StateModel::ScenesDataModel::getInstance()->clearAllPresetDataWithOutEditPreset(devices);
    refreshPresetDataStatus(false);
}

void presetDialog::clearPresetDataStatus()
{
    clearAllPresetData();
}

void presetDialog::clearPresetData()
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // The model holds the id of the clear being applied. Nothing is sent here; this brings the
    // records and tiles into line with it.
    const int id = scenes->getClearPresetId();
    if (id == kAllPresets) {
        clearAllPresetData();
        return;
    }
    QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (devices.isEmpty())
        return;
    scenes->clearPresetData(devices, id);
    refreshPresetDataStatus(QList<int>{id}, false);
}

void presetDialog::clearAllPresetCloneInfo()
{
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (!devices.isEmpty())
        StateModel::ScenesDataModel::getInstance()->clearAllPresetCloneInfo(devices);
}

void presetDialog::clearEditingAreaDataByBtn()
{
    QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    StateModel::DeviceBaseInfo first;
    // With nothing selected the first operand is false, first() is not reached, and the target
    // falls to PVW.
    const bool pgm = !devices.isEmpty() && isPGMEditInSwitchMode(first = devices.first());
    StateModel::ScenesDataModel::getInstance()->clearEditingPresetByBtn(
        devices, pgm ? PRESET_EDIT_PGM : PRESET_EDIT_PVW);
}

// Clears nothing itself. It arms the next clearEditingAreaData, which then goes on to clear the
// stored presets of these devices once the edit area has been cleared.
void presetDialog::isClearNormalPreset(bool clear, QList<StateModel::DeviceBaseInfo> devices)
{
    m_isClearNormalPreset = clear;
    m_clearPresetDevices = devices;
}

void presetDialog::clearEditingAreaData()
{
    QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    StateModel::DeviceBaseInfo first;
    const bool pgm = !devices.isEmpty() && isPGMEditInSwitchMode(first = devices.first());
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    scenes->clearEditingPreset(devices, pgm ? PRESET_EDIT_PGM : PRESET_EDIT_PVW);
    // Names the scene to clear, 3 for PGM and 2 for PVW, and is set before the write goes out. The
    // preset clears in this file use 0.
    scenes->setESenceType(e_SenceType(pgm ? 3 : 2));
    scenes->setClearPresetIdList(QList<int>{0});
    if (m_isClearNormalPreset) {
        // One armed clear at a time; its own clear's first answer disarms it.
        m_clearArmed = true;
        connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                &presetDialog::slot_onClearEditPresetFinished, Qt::UniqueConnection);
    }
    // Good for one clear: the next clear of the edit area leaves the stored presets alone unless
    // isClearNormalPreset is called again.
    m_isClearNormalPreset = false;
    qDebug() << "-------------------------clearEditingAreaData-------------" << int(scenes->getESenceType());
    SendWriteMsgToController::sendWriteMsgToController(devices,
                                                       CommandKeys::globalInfo(CommandKeys::GlobalInfo::ClearScene));
}

void presetDialog::slot_onClearEditPresetFinished(bool isSuccessfull, QList<StateModel::ST_ResultData> result)
{
    for (const StateModel::ST_ResultData &entry : result) {
        // An empty device list accepts the answer of whichever device comes first.
        const bool ownClear = entry.operationType == 1 && entry.dataType == CommonType::SYSMDL_DATA_GLOBAL_INFO &&
                              (m_clearPresetDevices.isEmpty() || m_clearPresetDevices.contains(entry.device));
        if (!ownClear)
            continue;
        // A success counts only with notify type 11; others are passed over and the slot goes on
        // listening. A failure does not wait for that type and ends it at once.
        if (isSuccessfull && entry.success && entry.notifyType != 11)
            continue;
        // Must come before the preset clear below. That one sends a global-info write too, and its
        // answers would match the test above and start the clear again.
        disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
                   &presetDialog::slot_onClearEditPresetFinished);
        m_clearArmed = false;
        if (isSuccessfull && entry.success)
            clearAllPresetDataNoComboxWhenSplice(m_clearPresetDevices);
        else
            qWarning() << "presetDialog: the editing-area clear failed; presets are kept";
        return;
    }
}

// Copying.

void presetDialog::slot_copyPresetData(int srcPresetId, int dstPresetId)
{
    QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *data = CentreSelection::controlData(devices.first());
    if (!data || !m_editAreaHasData)
        return;
    // The check also guards the copy loop below, which uses each device's record without testing
    // it for null.
    if (!everyMemberHasARecord(devices)) {
        tellNotRead();
        return;
    }
    // Asked only when the target preset already has data that the copy would replace.
    if (getPresetsDataStat(QList<int>{dstPresetId})) {
        if (IConfigure::showQuestionMessageBox(
                tr("Tip"), tr("Whether to save preset ") + getPresetName(dstPresetId) + QStringLiteral("?"), tr("Yes"),
                tr("No"))
            != 1)
            return;
    }
    // A copy from the menu can be pasted once. The source id was passed by value, so resetting the
    // member does not affect this copy.
    m_copyPresetId = -1;
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // Each device copies in the preset map of its own split mode.
    for (StateModel::DeviceBaseInfo &device : devices)
        scenes->copyPresetData(device, CentreSelection::controlData(device)->getDeviceSplitMode(), srcPresetId,
                               dstPresetId);
    scenes->setCopyPresetId(qMakePair(srcPresetId, dstPresetId));
    StateModel::DeviceBaseInfo first = devices.first();
    for (PresetDataFrame *tile : tiles()) {
        if (tile->getPresetId() != dstPresetId)
            continue;
        // The tile is marked as filled without waiting for the devices; its name comes from the
        // first device's copy.
        tile->setPresetDataStatus(true);
        StateModel::ScenesDataModel::PresetMap *presets = getPvwPresetData(first);
        // The check comes first because the index operator of a map would add an empty preset
        // under a missing id.
        if (presets && presets->contains(dstPresetId))
            tile->setPresetName((*presets)[dstPresetId].getRenameScenes().getRename());
    }
    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(first);
    // For a virtual or offline first device the copy stays in the records, and no progress dialog
    // is opened that no answer would close.
    if (!first.getIsVirtualDevice() && first.getIsOnlineState()) {
        OperationDialog::open(QCoreApplication::translate("PresetTextTranslate", "coping Preset..."));
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_PRESET, CommandKeys::Preset::Copy));
    }
}

// Only remembers the source; the contents are taken at the time of pasting, so edits made to that
// preset in between are copied too. A negative id leaves the earlier choice in place.
void presetDialog::slot_copyMenuPresetData(int presetId)
{
    if (presetId >= 0)
        m_copyPresetId = presetId;
}

void presetDialog::slot_pasteMenuPresetData(int presetId)
{
    if (presetId >= 0)
        slot_copyPresetData(m_copyPresetId, presetId);
}
