// Work mode, AUX, sync, play table, framing, mapping, HDR, 3D and presets of the settings page.
#include "tooldesksetwidget.h"

#include "playsettingsfile.h"
#include "tooldeskwait.h"
#include "tooldeskwidgetmanager.h"

#include <commandkeys.h>
#include <custommegbox.h>
#include <dialog_processing.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <inputsources.h>
#include <devicecontroldatamodel.h>
#include <dispatch/maincontroller.h>
#include <drawframe.h>
#include <iconfigure.h>
#include <orincurrencycommonforlumeo.h>
#include <outputmapping.h>
#include <presetfile/exportpresets.h>
#include <presetfile/importpresets.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>
#include <sourcesys.h>
#include <suspensionboxcomponent.h>
#include <systempages/playscene.h>
#include <systempages/workmodesetting.h>
#include <auxwidget.h>
#include <teleprompterframe.h>

#include <QDebug>
#include <QSignalBlocker>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace Tooldesk {

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceControlDataModel;

namespace {
// While this holds a path, presetFolder() returns it for both export and import and no folder
// dialog opens. It is one value for the whole process, so it stays in force until
// setPresetFolderForTests() sets it back to an empty string.
QString g_presetFolder;
} // namespace

// --- work mode -------------------------------------------------------------

namespace {

// True for the families that switch by GlobalInfo's device model instead of its work mode. The
// answer steers three places: which button the mode dialog marks, whether
// slot_CompleteWorkModeSet() hands over to applyDeviceMode(), and which loading capacity the 3D
// check uses. A family added here changes all three.
bool isDeviceModeFamily(const DeviceBaseInfo &dev)
{
    DeviceBookModel *book = DeviceBookModel::getInstance();
    return book->isDeviceWF900(dev) || book->isDeviceWF500(dev) || book->isDeviceWF300(dev) || book->isDeviceBQF500(dev)
           || book->isDeviceBQF300(dev);
}

} // namespace

// Opens the mode dialog with the button marked that matches the first selected device's record.
// The dialog changes nothing itself: the operator's choice comes back through
// signal_WorkModeChange to slot_CompleteWorkModeSet(). If the first device has no record, the
// dialog still opens, with its buttons as they were.
void TooldeskSetWidget::slot_OnBtnModelExchangeClick(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty()) {
        qDebug() << "TooldeskSetWidget::slot_OnBtnModelExchangeClick current device is empty";
        return;
    }
    // The dialog is built once and then reused, and its signal is connected only in the building
    // branch. Connecting on each click would run slot_CompleteWorkModeSet() several times for one
    // choice. A reused dialog only has its texts translated again.
    if (m_pWorkModeSetting) {
        m_pWorkModeSetting->updateTranslateUI();
    } else {
        m_pWorkModeSetting = new WorkModeSetting(TooldeskWidgetManager::getMainWindow(), tr("SwitchMode"));
        // A work mode switch builds the canvases anew: it waits for a window write.
        m_pWorkModeSetting->setProperty(IConfigure::WaitsForWindowWrites, true);
        connect(m_pWorkModeSetting, &WorkModeSetting::signal_WorkModeChange, this,
                &TooldeskSetWidget::slot_CompleteWorkModeSet);
    }
    const DeviceBaseInfo first = devices.first();
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first)) {
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        DeviceBookModel *book = DeviceBookModel::getInstance();
        // The button number comes from a different field per kind of device. For devices with a
        // splitting PGM edit it is the inverse of the edit status: status 0 marks button 1, any
        // other status marks button 0. slot_CompleteWorkModeSet() stores the status by the same
        // inversion, so the two must be changed together.
        if (isDeviceModeFamily(first))
            m_pWorkModeSetting->updateBtnUI(int(global.getDeviceModel()));
        else if (book->isSupportSplittingPGMEdit(first))
            m_pWorkModeSetting->updateBtnUI(int(global.getIPvwPgmEditStatus()) == 0 ? 1 : 0);
        else
            m_pWorkModeSetting->updateBtnUI(int(global.getWorkMode()));
    }
    m_pWorkModeSetting->show();
}

// Asks the operator to sync, and ties the box's answer to one of two actions: with reconnect set
// and a manager present the devices are reconnected through the manager, otherwise
// slot_updateData() runs. applyDeviceMode() asks for the reconnect when it switched a group; a
// timed out work mode switch asks for the plain update.
void TooldeskSetWidget::showNotSynchronizedBox(bool reconnect)
{
    auto *box = new CustomMegBox;
    if (reconnect && m_manager)
        connect(box, &CustomMegBox::signal_doThings, m_manager, [this](int) {
            if (m_manager)
                m_manager->slot_reconectDevice();
        });
    else
        connect(box, &CustomMegBox::signal_doThings, this, &TooldeskSetWidget::slot_updateData);
    // The box has no other owner here, so it removes itself once it is answered. deleteLater()
    // waits for the event loop, so the box is not destroyed while it is still emitting the signal
    // that the action above is connected to as well.
    connect(box, &CustomMegBox::signal_doThings, box, &QObject::deleteLater);
    box->questionMessageBox(TooldeskWidgetManager::getMainWindow(), tr("tip"),
                            tr("Software and hardware data are not synchronized, please sync data!"), tr("ok"));
}

// Null until showSwitchProgress(true) has run for the first time; after that the same dialog is
// returned whether it is shown or hidden.
Dialog_Processing *TooldeskSetWidget::switchProcessing() const
{
    return m_pSwitchProcessing;
}

// Shows or hides the one progress dialog of a mode switch. It is built on the first show and kept,
// so hiding before any show does nothing, and a repeated show just sets the text and raises the
// same dialog.
void TooldeskSetWidget::showSwitchProgress(bool shown)
{
    if (!shown) {
        if (m_pSwitchProcessing)
            m_pSwitchProcessing->hide();
        return;
    }
    if (!m_pSwitchProcessing) {
        m_pSwitchProcessing = new Dialog_Processing(TooldeskWidgetManager::getMainWindow());
        m_pSwitchProcessing->setObjectName(QStringLiteral("SwitchProgress"));
        // Qt applies this attribute when the widget is shown, so it has to be set before
        // showNormal(). It keeps the operator from using the other windows while the device
        // restarts.
        m_pSwitchProcessing->setAttribute(Qt::WA_ShowModal);
    }
    m_pSwitchProcessing->setTextLabelValue(tr("System Switching,Please waite..."), false);
    m_pSwitchProcessing->showNormal();
    m_pSwitchProcessing->raise();
}

// The command map names the device and the field but carries no value, so the new edit status has
// to be in the device's record before this is called. slot_CompleteWorkModeSet() keeps that order.
// The result of the write is not passed back.
void TooldeskSetWidget::sendPresetEditStatusToHW(DeviceBaseInfo &device)
{
    CommandMap edit;
    edit.insert(device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::EditTarget));
    SYSTEM_CONTROL::MainController::getInstance()->write(edit);
}

// Returns the preset being edited for PVW from the scenes model: devices with a protocol before
// 2.0 keep it under the PVW presets, later ones under the edit presets. The pointer leads into the
// model's own data, so a change through it changes what the other methods read.
StateModel::DeviceScenesData *TooldeskSetWidget::getCurrentPresetData(CommonType::em_DEVICEMODEL model,
                                                                      DeviceBaseInfo &device)
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
        return scenes->getPVWDevicePresetData(model, device);
    return scenes->getEditPresetDataPtr(model, device, PRESET_EDIT_PVW);
}

// Switches the selected devices to the chosen mode. The order matters: checks that can stop the
// switch come first, then the records take the new mode with an undo kept per device, then the
// write goes out, and the answer decides who keeps the new mode. Device mode families leave early
// for applyDeviceMode(), which has its own sequence.
void TooldeskSetWidget::slot_CompleteWorkModeSet(int mode)
{
    QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty()) {
        qWarning() << "TooldeskSetWidget::slot_CompleteWorkModeSet current device is empty";
        return;
    }
    if (!m_manager) {
        qWarning() << "TooldeskSetWidget::slot_CompleteWorkModeSet m_manager is empty";
        return;
    }
    DeviceBookModel *book = DeviceBookModel::getInstance();
    const DeviceBaseInfo first = devices.first();
    if (isDeviceModeFamily(first)) {
        applyDeviceMode(mode);
        return;
    }
    // A group whose members do not all hold the mode is switched: the member that refused
    // the last switch is given it now.
    const bool splittingEdit = book->isSupportSplittingPGMEdit(first);
    // Splitting devices are compared with the page's own mode, the others with the mode in each
    // record. A device without a record counts as holding the mode, so it cannot force a switch by
    // itself. With records at 1 and 0 and mode 1 requested, the group is not held and the switch
    // goes on.
    const bool held = splittingEdit ? mode == m_EmWorkMode : std::all_of(devices.cbegin(), devices.cend(), [mode](const DeviceBaseInfo &device) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        StateModel::GlobalInfo global;
        if (data)
            data->getGlobalInfo(global);
        return !data || int(global.getWorkMode()) == mode;
    });
    if (held) {
        qWarning() << "TooldeskSetWidget::slot_CompleteWorkModeSet m_EmWorkMode == " << m_EmWorkMode;
        return;
    }
    // The requested mode is kept apart from m_EmWorkMode, which is the mode the page takes as
    // current. For an awaited switch m_EmWorkMode moves only after the first device confirmed, so
    // a refusal leaves it at the old mode.
    m_nRequestedWorkMode = mode;
    qDebug() << "{Lumeo::[TooldeskSetWidget::slot_CompleteWorkModeSet]}      m_EmWorkMode After:" << m_EmWorkMode;
    // One input wider than 2048 on one of these families stops the switch for the whole group,
    // before a record has changed. The limit itself is allowed: an active width of 1920 or 2048
    // passes, 3840 is refused. Devices without a record are not checked.
    if (mode == 1) {
        for (const DeviceBaseInfo &device : devices) {
            if (!book->isDeviceWF7L(device) && !book->isDeviceWF8L(device) && !book->isDeviceZW2L(device))
                continue;
            StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
            if (!data)
                continue;
            QList<StateModel::InputPropertyData> inputs;
            data->getInputResolution(inputs);
            for (const StateModel::InputPropertyData &input : qAsConst(inputs)) {
                if (input.getEDIDData().getActiveWidth() > 2048) {
                    CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tips"),
                                                   tr("Input source resolution greater than 2048, mode switching is prohibited!"),
                                                   tr("OK"));
                    return;
                }
            }
        }
    }
    const bool splitting = book->isSupportSplittingPGMEdit(first);
    const bool pgmEdit = book->isSupportPGMEdit(first);
    StateModel::DeviceControlData *firstData = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    // A virtual device falls back to a single output: a 2 x 2 mosaic at 1920 x 1080 becomes one
    // row, one column and one output of 1920 x 1080, for the normal and the PGM mosaic alike. Its
    // presets are cleared at once, since they were laid out for the old mosaic.
    if (first.getIsVirtualDevice() && !splitting) {
        if (!firstData)
            return;
        StateModel::OutputMosaicInfo mosaic;
        firstData->getOutputMosaicInfo(mosaic);
        mosaic.setRow(1);
        mosaic.setColumn(1);
        StateModel::OutputInfo single;
        single.setSize(QSize(mosaic.getOutputResolution().getResWActive(), mosaic.getOutputResolution().getResHActive()));
        mosaic.setOutputInfoList({single});
        firstData->setOutputMosaicInfo(mosaic);
        firstData->setOutputMosaicInfoPGM(mosaic);
        StateModel::ScenesDataModel::getInstance()->clearAllPresetData(first);
    }
    CommandMap map;
    Undo undo;
    // Splitting devices keep the work mode in their records; for them the switch is carried by the
    // edit status set further down. Their undo map therefore stays empty.
    if (!splitting) {
        const DeviceWorksModeType workMode = DeviceWorksModeType(mode);
        changeGlobalUndoable(
            CommandKeys::GlobalInfo::WorkMode, [workMode](StateModel::GlobalInfo &g) { g.setWorkMode(workMode); },
            [](const StateModel::GlobalInfo &before, StateModel::GlobalInfo &now) {
                // The undo sets back just these two fields in the record as it is at that time, so
                // other settings changed while the answer was awaited survive. The edit status
                // belongs here because the first device's status is overwritten below, after this
                // undo was taken.
                now.setWorkMode(before.getWorkMode());
                now.setIPvwPgmEditStatus(before.getIPvwPgmEditStatus());
            },
            undo);
    }
    // A copy is refreshed from the device book and used for the online test. `first` stays
    // untouched, as it is the key for the records, for the undo map and for the comparison with
    // the devices written to.
    DeviceBaseInfo current = first;
    book->getDeviceBaseInfo(current);
    // Where the switch is written and awaited, the centre learns the mode the group's first
    // device holds once the devices answered; until then the canvas stays as it is.
    const bool awaited = isOnlineDevice(current) && !splitting;
    if (!splitting && !pgmEdit) {
        if (!awaited)
            m_manager->sendWorkModeSetting(mode);
    } else {
        // Only the first device's record takes the new edit status: 0 for a mode other than 0, and
        // 1 for mode 0. It has to be stored before sendPresetEditStatusToHW() below, whose command
        // names the field without a value.
        if (firstData) {
            StateModel::GlobalInfo global;
            firstData->getGlobalInfo(global);
            global.setIPvwPgmEditStatus(PresetEditStatusType(m_nRequestedWorkMode != 0 ? 0 : 1));
            firstData->setGlobalInfo(global);
        }
        // For splitting devices the centre is told 1 whatever mode was chosen, and the page takes
        // the requested mode right away instead of after the answer. The chosen mode itself
        // travels as the edit status.
        if (splitting) {
            DeviceBaseInfo target = first;
            sendPresetEditStatusToHW(target);
            m_EmWorkMode = m_nRequestedWorkMode;
            m_manager->sendWorkModeSetting(1);
        } else if (!awaited) {
            m_manager->sendWorkModeSetting(mode);
        }
    }
    m_manager->updateOSDVisable();

    bool written = false;
    if (isOnlineDevice(current)) {
        // A device the device manager no longer lists kept its record above: it is sent
        // nothing and named.
        QList<DeviceBaseInfo> gone;
        // The loop takes a copy of the device because the book refreshes it in place. The check
        // for a dropped device comes before that refresh, and a device that fails it gets no entry
        // in the map.
        for (DeviceBaseInfo device : devices) {
            if (isGone(device)) {
                gone << device;
                continue;
            }
            book->getDeviceBaseInfo(device);
            map.insert(device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::WorkMode));
        }
        m_bWaitWorkMode = true;
        // The list of devices written to is fixed here for the answer. Without it the callback
        // could not tell a first device that switched from one that was left out because it had
        // dropped out: neither needs to be among the failed ones.
        const QList<DeviceBaseInfo> sentTo = map.keys();
        // The write is handed over as a function for the waiter to run, and `written` tells below
        // whether it went out. The answer callback holds copies of the lists and undos, because
        // this method's locals may be gone when the devices answer.
        written = ResultWaiter::around(
            this, sentTo, [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
                ResultWaiter::byDataType(CommonType::SYSMDL_DATA_GLOBAL_INFO, CommonType::SYSMDL_OPERATE_WRITE, 10),
                [this, first, gone, undo, sentTo, awaited](const WaitOutcome &answer) {
                    const WaitOutcome r = answer.leaving(gone);
                    m_bWaitWorkMode = false;
                    showSwitchProgress(false);
                    if (r.timedOut)
                        showNotSynchronizedBox(false);
                    // A device that did not take the switch keeps the mode it holds, in its
                    // record too; the page and the canvas follow the group's first device.
                    for (const DeviceBaseInfo &device : r.verdict.failed)
                        if (const std::function<void()> back = undo.value(device))
                            back();
                    // A failure that names no device, such as a timeout without a verdict, says
                    // nothing about who switched. All records then go back to what they held,
                    // rather than leaving some at a mode nobody confirmed.
                    if (!r.ok && r.verdict.failed.isEmpty())
                        for (const std::function<void()> &back : undo)
                            back();
                    // Says whether the outcome can be read device by device. With A and B written
                    // and B failed, B's record goes back, anySwitched is true, and firstSwitched
                    // is true if A is the first device. With no names and no success, both are
                    // false and the callback ends before the restart is awaited.
                    const bool named = r.ok || !r.verdict.failed.isEmpty();
                    const bool firstSwitched = named && sentTo.contains(first) && !r.verdict.failed.contains(first);
                    if (firstSwitched)
                        m_EmWorkMode = m_nRequestedWorkMode;
                    // For a switch that was not awaited the centre has already been told, so
                    // telling it again is limited to the awaited case. The manager is checked once
                    // more because it may have gone while the answer was pending.
                    if (awaited && firstSwitched && m_manager)
                        m_manager->sendWorkModeSetting(m_nRequestedWorkMode);
                    const bool anySwitched = named && std::any_of(sentTo.cbegin(), sentTo.cend(), [&r](const DeviceBaseInfo &d) {
                        return !r.verdict.failed.contains(d);
                    });
                    if (!r.ok)
                        reportFailure(r.describe(tr("Swtich work mode fail!")));
                    // If nobody switched there is no restart to wait for and nothing new to read,
                    // so the canvases and presets stay as they are.
                    if (!anySwitched)
                        return;
                    if (r.ok) {
                        qDebug() << "TooldeskSetWidget::slot_CompleteChangeModel switch work mode success";
                        // Reported only now: the device confirmed the switch.
                        reportStatus(14, true);
                    }
                    // A device that switched restarts its processing: wait until it answers again.
                    IConfigure::changeCheckDeviceThreadStat(false);
                    // The device check is switched off around this wait, while the device is
                    // expected not to answer. A missing IConfigure instance counts as no answer.
                    const bool answered = IConfigure::instance() &&
                                          IConfigure::instance()->startReadModleId(IConfigure::WAIT_STATE_MODEL_SWITCH);
                    // The check is switched on again before the result is looked at, so that the
                    // early return below cannot leave it off.
                    IConfigure::changeCheckDeviceThreadStat(true);
                    if (!answered)
                        return;
                    // Presets are dropped only once the device answers again and only if the first
                    // device really switched. If it refused while another member switched, its
                    // presets still fit the mode it holds.
                    if (firstSwitched)
                        StateModel::ScenesDataModel::getInstance()->clearAllPresetData(first);
                    if (m_manager) {
                        m_manager->updateAllData();
                        // The canvases still show the windows whose scene data was just
                        // cleared; the next edit would write a window table holding only the
                        // edited window. Read the devices again, so the canvases and their
                        // data are what the device holds in its new mode.
                        // The read tells its own progress on the status line: a refusal is
                        // told again after it, or the operator never sees it. The read may end
                        // inside the call, so the wait for it starts first.
                        auto *results = StateModel::ResultModel::getInstance();
                        // The handler has to end its own connection, but connect() returns the
                        // handle only after the lambda has been built. The shared pointer gives
                        // the lambda a place where the handle will be by the time the signal
                        // comes, so the failure is repeated once and not after later reads too.
                        auto done = std::make_shared<QMetaObject::Connection>();
                        if (!r.ok) {
                            const QString failure = r.describe(tr("Swtich work mode fail!"));
                            *done = connect(results, &StateModel::ResultModel::signal_refreshAllDeviceCompleted, this,
                                            [this, done, failure](bool) {
                                                disconnect(*done);
                                                reportFailure(failure);
                                            },
                                            // After the main window's own word on the read.
                                            Qt::QueuedConnection);
                        }
                        // If no read started, the handler is removed, as it would otherwise answer
                        // the next read of someone else with this old failure. After a successful
                        // switch the handle is empty and disconnecting it has no effect.
                        if (!m_manager->syncDeviceData())
                            disconnect(*done);
                    }
                },
                [this] { showSwitchProgress(true); }, TooldeskWaits::workModeWaitMs);
        // From here the answer callback finishes the switch, including the page's mode. The code
        // below is for a switch that did not go out.
        if (written)
            return;
        if (awaited) {
            // Nothing went out: every record goes back, and the operator is told.
            for (const std::function<void()> &back : undo)
                back();
            reportFailure(WaitOutcome().leaving(devices).describe(tr("Swtich work mode fail!")));
            return;
        }
    } else {
        qWarning() << "TooldeskSetWidget::slot_CompleteWorkModeSet device is offline";
    }
    // Reached when the first device is offline, or when a splitting device's write did not go out.
    // No answer will come, so the page is drawn from the first device's record as it now stands.
    if (firstData) {
        StateModel::GlobalInfo global;
        firstData->getGlobalInfo(global);
        const double t = global.getChannelSwitchTime();
        // Turns the switch time into the slider's value, a hundred times the time: 0.5 gives 50
        // and 0.29 gives 29. The small addition keeps a product that lands just under a whole
        // number from being cut down by the conversion to int. A time of 0 or less falls back to
        // 50.
        const int speed = t * 10 > 0 ? int((t * 10 + 0.0001) * 10) : 50;
        const int workMode = int(global.getWorkMode());
        // Mode 0 and mode 1 each have their own stored effect. For other modes -1 is passed, as
        // neither field applies.
        const int effect = workMode == 0 ? global.getChannelEffect() : workMode == 1 ? global.getTakeEffect() : -1;
        updateAllUI(global.getWorkMode(), speed, 1, 1, effect);
    }
    // The requested mode becomes current without a confirmation here, because none is awaited on
    // this path.
    m_EmWorkMode = m_nRequestedWorkMode;
}

// Switches the device mode families: records first, then the splice status of a group, then the
// mode itself, then the page and the centre. Unlike the work mode switch it keeps no undo and
// waits a fixed time instead of for the answer, after which the operator is asked to sync.
void TooldeskSetWidget::applyDeviceMode(int mode)
{
    // A device that dropped out is switched nothing, keeps its record and is named.
    QList<DeviceBaseInfo> gone;
    // listedOf() splits the selection: the devices still listed are returned and the others land
    // in `gone`. From here on `devices` holds only those that can be written to, and reportGone()
    // names the rest.
    const QList<DeviceBaseInfo> devices = listedOf(selectedDevices(), gone);
    // A device already in the mode stops the switch before any record changes.
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        StateModel::GlobalInfo global;
        if (data)
            data->getGlobalInfo(global);
        if (data && int(global.getDeviceModel()) == mode)
            return;
    }
    reportGone(gone, tr("Swtich work mode fail!"));
    if (devices.isEmpty())
        return;
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        global.setDeviceModel(DeviceMode(mode));
        data->setGlobalInfo(global);
    }
    CommandMap splice;
    CommandMap deviceMode;
    DeviceBookModel *book = DeviceBookModel::getInstance();
    // Dropped devices count for the size of the group: with two selected and one gone, the
    // remaining device is still part of a splice and has to be released. Counting the listed
    // devices alone would leave its splice status set.
    if (devices.size() + gone.size() >= 2) {
        // The splice status is cleared in the current selection and in each listed device's group
        // entry before the write, since the command names the field and carries no value. It is
        // written ahead of the device mode.
        book->getCurSelDevice()->setSplicetatus(false);
        for (const DeviceBaseInfo &device : devices) {
            if (StateModel::DeviceDataInfo *group = book->getDeviceBaseKeyDeviceDataInfo().value(device))
                group->setSplicetatus(false);
            qDebug() << "device:"
                     << "deviceName:" << device.getDeviceName() << ";"
                     << "ModelID:" << device.getDevModelID() << ";"
                     << "CommPortName:" << device.getCommPortName() << ";"
                     << "LinkPortDescName:" << device.getLinkPortDescName() << ";"
                     << "ConnectID:" << int(device.getConnectID());
            splice.insert(device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::SpliceStatusAndName));
        }
        SYSTEM_CONTROL::MainController::getInstance()->write(splice);
    }
    for (const DeviceBaseInfo &device : devices)
        deviceMode.insert(device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::DeviceMode));
    // The page and the centre follow the new mode whether or not this write went out, as the
    // records already hold it. Only the progress dialog and the request to sync depend on the
    // result.
    const bool written = SYSTEM_CONTROL::MainController::getInstance()->write(deviceMode);
    updateUIWhenSwitchMode(mode);
    if (m_manager)
        m_manager->sendDeviceModeToCenter(mode);
    if (!written)
        return;
    // The device restarts its processing; its answer is not awaited, the operator syncs after.
    showSwitchProgress(true);
    // Worked out now and copied into the timer's function, since the selection may be another one
    // when the time is up. For a group the box then reconnects the devices, for a single device it
    // updates the data.
    const bool group = devices.size() + gone.size() >= 2;
    // The page is the timer's context object, so the function does not run if the page is
    // destroyed before the time is up.
    QTimer::singleShot(TooldeskWaits::deviceModeWaitMs, this, [this, group] {
        showSwitchProgress(false);
        showNotSynchronizedBox(group);
    });
}

// Brings the page and the first device's records in line with a device mode. Mode 0 releases the
// controls. Mode 1 locks them and stores the fixed audio, output and genlock values of bypass.
// Other modes change nothing. No device command is written here; the changes stay in the records
// and go to the manager.
void TooldeskSetWidget::updateUIWhenSwitchMode(int mode)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    if (mode == 0) {
        setHostEnabled(QStringLiteral("PresetNew"), true);
        // The effect box is released only as far as m_bSwitchSourceEffect allows. The same value
        // is kept in m_bEffectEnabledByMode, so the flag and the box agree about whether the mode
        // permits effects.
        m_bEffectEnabledByMode = m_bSwitchSourceEffect;
        if (m_pEffectBox)
            m_pEffectBox->setEnabled(m_bSwitchSourceEffect);
        if (m_pSpeedBox)
            m_pSpeedBox->setEnabled(true);
        setHostEnabled(QStringLiteral("3D"), true);
        return;
    }
    if (mode != 1)
        return;
    const DeviceBaseInfo first = devices.first();
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    if (!data)
        return;
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    for (StateModel::InputPropertyData &input : inputs) {
        // The input info is a copy, so the change has to travel back in two steps: into the list's
        // entry here, and with the whole list into the record after the loop. Leaving out either
        // one loses the audio setting.
        StateModel::InputInfo info = input.getInputInfo();
        if (!info.IsEffictiveInput())
            continue;
        info.setInputAudio(INPUT_AUDIO_SET(0));
        input.setInputInfo(info);
    }
    data->setInputResolution(inputs);
    if (StateModel::DeviceScenesData *scene =
            StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, first, PRESET_EDIT_PVW)) {
        StateModel::audioInfo audio = scene->getAudio();
        audio.setOutputAudio(1);
        scene->setAudio(audio);
    }
    // Bypass passes a 1920 x 1080 picture through: 1920 wide, 1080 high.
    StateModel::OutputMosaicInfo mosaic;
    data->getOutputMosaicInfo(mosaic);
    // The size is stored in two places that have to agree: the mosaic's active resolution and the
    // size of each output in its list. Both are set before the mosaic goes back to the record, and
    // the centre is told after that.
    StateModel::OutputPropertyData resolution = mosaic.getOutputResolution();
    resolution.setResWActive(1920);
    resolution.setResHActive(1080);
    mosaic.setOutputResolution(resolution);
    QList<StateModel::OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    for (StateModel::OutputInfo &out : outputs)
        out.setSize(QSize(1920, 1080));
    mosaic.setOutputInfoList(outputs);
    data->setOutputMosaicInfo(mosaic);
    if (m_manager)
        m_manager->sendOutputResolutionSetting(0);
    setHostEnabled(QStringLiteral("PresetNew"), false);
    if (m_pEffectBox) {
        m_pEffectBox->setEnabled(false);
        m_pEffectBox->setCheckedButton(0);
    }
    m_bEffectEnabledByMode = false;
    if (m_pSpeedBox)
        m_pSpeedBox->setEnabled(false);
    setHostEnabled(QStringLiteral("3D"), false);
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    // With the sync controls out of use in this mode, genlock is stored as off with source 0, so
    // that the sync dialog does not show an earlier choice as active.
    global.setIsEnableGenLock(false);
    global.setSeletedSource(0);
    data->setGlobalInfo(global);
}

// Forces take mode on the selected devices for one control over several. The page's mode is set
// before the selection is looked at, so it holds even with nothing selected. Each listed device
// with a record stores take mode, but only the ones that really need the switch are written to.
void TooldeskSetWidget::switchStateModelSwitchboard()
{
    m_EmWorkMode = 1;
    m_nRequestedWorkMode = 1;
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty()) {
        qWarning() << "TooldeskSetWidget::switchStateModelSwitchboard current device is empty";
        return;
    }
    DeviceBookModel *book = DeviceBookModel::getInstance();
    CommandMap map;
    Undo undo;
    QList<DeviceBaseInfo> gone;
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        // A device that dropped out keeps what it last held and is named.
        if (isGone(device)) {
            gone << device;
            continue;
        }
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        // Read before the record is overwritten, because it serves twice: a device that was
        // already at 1 is not written to again, and a device that refuses gets exactly this mode
        // back.
        const int before = int(global.getWorkMode());
        global.setWorkMode(DEVICE_WORK_MODE_TAKE);
        data->setGlobalInfo(global);
        DeviceBaseInfo current = device;
        book->getDeviceBaseInfo(current);
        if (before != 1 && book->isSupportDeviceOneControlOver(current) && isOnlineDevice(current)) {
            map.insert(current, CommandKeys::globalInfo(CommandKeys::GlobalInfo::WorkMode));
            // The undo is filed under the same refreshed device as the command, so a device named
            // in the verdict finds it. It looks the record up again when it runs and sets back the
            // work mode alone, leaving other fields as they are by then.
            undo.insert(current, [device, before] {
                StateModel::DeviceControlData *own = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
                if (!own)
                    return;
                StateModel::GlobalInfo now;
                own->getGlobalInfo(now);
                now.setWorkMode(DeviceWorksModeType(before));
                own->setGlobalInfo(now);
            });
        }
    }
    if (m_manager)
        m_manager->sendOneControlOverWorkModeSetting(1);
    // A device that refuses the forced take mode gets its own mode back in its record.
    writeReportingTo(map, gone, CommonType::SYSMDL_DATA_GLOBAL_INFO, [this, undo](const WaitOutcome &r) {
        if (r.ok)
            return;
        for (const DeviceBaseInfo &device : r.verdict.failed)
            if (const std::function<void()> back = undo.value(device))
                back();
        reportFailure(r.describe(tr("Swtich work mode fail!")));
    });
}

// --- AUX -------------------------------------------------------------------

void TooldeskSetWidget::initAuxSourceData(const QList<StateModel::InputPropertyData> &inputs)
{
    // The source lists built here are read by position, so they must be filled together. The
    // frame's names and m_auxFrameSources share one order, and m_auxSourceSignal follows
    // m_auxWidgetSourceNames, without an entry for the closing MVR.
    const QList<DeviceBaseInfo> devices = selectedDevices();
    const bool by5 = !devices.isEmpty() && DeviceBookModel::getInstance()->isDeviceBY5(devices.first());
    m_auxSourceNames = QStringList{tr("Close"), QStringLiteral("PVW"), QStringLiteral("PGM")};
    m_auxWidgetSourceNames.clear();
    m_auxSourceSignal.clear();
    m_auxSourceInfos.clear();
    m_auxFrameSources.clear();
    m_auxWidgetSourceInfos.clear();
    m_auxExternalInfos.clear();
    m_auxWidgetExternalInfos.clear();
    // Pseudo-sources are of the N/A type, so their source codes are 240 + number (255 Close).
    auto pseudo = [](int number, const QString &name) {
        StateModel::InputInfo info;
        info.setGroupNo(0);
        info.setInputSourceType(INPUT_NA);
        info.setInputSourceNo(number);
        info.setName(name);
        return info;
    };
    const StateModel::InputInfo close = pseudo(15, tr("Close"));
    const StateModel::InputInfo pvw = pseudo(0, QStringLiteral("PVW"));
    const StateModel::InputInfo pgm = pseudo(1, QStringLiteral("PGM"));
    const StateModel::InputInfo mvr = pseudo(2, QStringLiteral("MVR"));
    // The frame reports a choice as an index, which slot_CompleteTeleprompter() looks up in this
    // list. With two inputs A and B, where B is external, the names are Close, PVW, PGM, A, B, MVR
    // and this list holds the same six, while the external list holds Close, B, MVR.
    m_auxFrameSources = {close, pvw, pgm};
    if (by5) {
        m_auxWidgetSourceNames = QStringList{QStringLiteral("PVW"), QStringLiteral("PGM")};
        m_auxSourceSignal = {1, 1};
        m_auxSourceInfos = {close, pvw, pgm};
        m_auxWidgetSourceInfos = {pvw, pgm};
    }
    m_auxExternalInfos = {close};
    for (const StateModel::InputPropertyData &input : inputs) {
        const StateModel::InputInfo info = input.getInputInfo();
        // An input with group -1 is left out of all lists at once. Skipping it in one list only
        // would shift the indexes, and a choice would then send a different source.
        if (info.getGroupNo() == -1)
            continue;
        m_auxSourceNames << info.getName();
        m_auxWidgetSourceNames << info.getName();
        m_auxSourceInfos << info;
        m_auxFrameSources << info;
        m_auxWidgetSourceInfos << info;
        if (info.getIsExternalSource()) {
            m_auxExternalInfos << info;
            m_auxWidgetExternalInfos << info;
        }
        m_auxSourceSignal << (int(info.getTimingState()) == 1 ? 1 : 0);
    }
    // MVR comes after the inputs in the names and in the frame and external lists, so its index
    // depends on how many inputs were added.
    m_auxSourceNames << QStringLiteral("MVR");
    m_auxWidgetSourceNames << QStringLiteral("MVR");
    m_auxFrameSources << mvr;
    m_auxExternalInfos << mvr;
    m_auxWidgetExternalInfos << mvr;
}

void TooldeskSetWidget::slot_OnBtnTeleprompter(bool)
{
    showAuxDialog(false);
}

// Fills the AUX dialog from the first device's record and edited scene. Devices with the newer
// scheme get an auxWidget, the others a TeleprompterFrame. A refresh never builds a dialog: it
// runs after a refused write to show the restored values in a frame that is still open.
void TooldeskSetWidget::showAuxDialog(bool refreshOpen)
{
    // A refresh only re-fills the open frame of the older scheme with what the device pushed.
    if (refreshOpen && !(m_pTeleprompter && m_pTeleprompter->isVisible()))
        return;
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo first = devices.first();
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    if (!data)
        return;
    DeviceBookModel *book = DeviceBookModel::getInstance();
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    QList<StateModel::TeleprompterInfo> auxList =
        scenes->getEditPresetData(global.getEmSplitMode(), first, global.getIPvwPgmEditStatus()).getAuxInfoList();
    const QList<StateModel::TeleprompterInfo> pgmAux =
        scenes->getEditPresetData(global.getEmSplitMode(), first, PRESET_EDIT_PGM).getAuxInfoList();
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    initAuxSourceData(inputs);
    const bool newScheme = book->isSupportNewAUX(first);
    // The newer scheme shows as many AUX as the scene lists, or as the device supports if the list
    // is empty. The older one shows 2, or 3 with more than 13 source names. Close, PVW, PGM and
    // MVR are four of those, so nine inputs (13 names) give 2 and ten inputs (14 names) give 3.
    int count = auxList.isEmpty() ? book->getSupportAuxCount(first) : auxList.size();
    if (!newScheme)
        count = m_auxSourceNames.size() > 13 ? 3 : 2;
    const QList<bool> followScene = global.getFollowScene();
    const QList<bool> followBlack = global.getFollowScreenBlack();
    m_followSceneFlags.clear();
    m_followBlackFlags.clear();
    // The flags are kept only if both lists cover all AUX shown. Otherwise they stay empty, which
    // withChangedFlags() later reads as nothing shown, so that the dialog's flags are then taken
    // over whole.
    if (newScheme && count > 0 && followScene.size() >= count && followBlack.size() >= count) {
        m_followSceneFlags = followScene.mid(0, count);
        m_followBlackFlags = followBlack.mid(0, count);
        if (book->isProtocol2_0(first) && (book->isDeviceYH3(first) || book->isDeviceBY2(first))) {
            qDebug() << "BY2 YH3 2.0 AUX jian rong";
        } else if (!auxList.isEmpty() && pgmAux.size() == auxList.size() && m_followSceneFlags.size() >= auxList.size()) {
            // An AUX that does not follow the scene shows what the program has, not what the
            // edited scene has. With flags {true, false} entry 0 stays and entry 1 comes from the
            // PGM list. The two lists must be equally long, since entries are paired by position.
            for (int i = 0; i < auxList.size(); ++i)
                if (!m_followSceneFlags.at(i))
                    auxList[i] = pgmAux.at(i);
        }
    }
    for (StateModel::TeleprompterInfo &aux : auxList) {
        // The codes 240, 241 and 242 are the pseudo-sources PVW, PGM and MVR, 240 plus their
        // number. They have no input to take a name from. For the others the name is read afresh
        // from the input whose group is the AUX's card number, so a renamed input shows its
        // present name.
        const int code = aux.getiInputSourceCode();
        if (code == 240 || code == 241 || code == 242 || (code == 255 && !newScheme))
            continue;
        for (const StateModel::InputPropertyData &input : qAsConst(inputs)) {
            const StateModel::InputInfo info = input.getInputInfo();
            if (info.getGroupNo() != -1 && info.getGroupNo() == aux.getiCardNo()) {
                aux.setInputSourceName(info.getName());
                break;
            }
        }
    }
    if (refreshOpen && newScheme)
        return;
    if (!refreshOpen) {
        // Both dialogs go, not just the one about to be built, because the device selected now may
        // use the other scheme than the one the last dialog was opened for.
        delete m_pTeleprompter;
        delete m_pAuxWidget;
    }
    if (newScheme) {
        // Keeps what the dialog is about to show. slot_CompleteAuxDataInfo() compares the dialog's
        // next list with this one to find what the operator changed.
        m_auxShown = auxList;
        m_pAuxWidget = new auxWidget(auxList, TooldeskWidgetManager::getMainWindow(), tr("AUX"), count, m_followSceneFlags,
                                     m_followBlackFlags);
        m_pAuxWidget->setIsSupportBlackScreen(book->isSupportNewAUXSupportBlackScreen(first));
        m_pAuxWidget->setIsSupportZoomScaling(book->isSupportNewAUXSupportZoomScaling(first));
        m_pAuxWidget->updateAuxVisable();
        m_pAuxWidget->show();
        m_pAuxWidget->setSourceDataInfo(m_auxWidgetSourceNames, m_auxSourceSignal, m_auxWidgetSourceInfos,
                                        m_auxWidgetExternalInfos);
        m_pAuxWidget->setSpliceInfo();
        // Connected after the dialog has been filled, so a signal raised by the filling cannot
        // come back as an operator's change and be written to the devices.
        connect(m_pAuxWidget, &auxWidget::signal_OnChangeAuxDataInfo, this, &TooldeskSetWidget::slot_CompleteAuxDataInfo);
        connect(m_pAuxWidget, &auxWidget::signal_OnChangeFollowScene, this, &TooldeskSetWidget::slot_CompleteFollowScene);
        connect(m_pAuxWidget, &auxWidget::signal_OnChangeFollowScreenBlack, this,
                &TooldeskSetWidget::slot_CompleteFollowScreenBlack);
        return;
    }
    if (!refreshOpen) {
        m_pTeleprompter = new TeleprompterFrame(TooldeskWidgetManager::getMainWindow(), tr("AUX"), count,
                                                book->isSupportAuxEnabel(first));
        m_pTeleprompter->show();
        connect(m_pTeleprompter, &TeleprompterFrame::signal_OnTeleprompterValueToValue, this,
                &TooldeskSetWidget::slot_CompleteTeleprompter);
    }
    QList<int> codes, cards;
    QList<bool> switches;
    QStringList names;
    for (const StateModel::TeleprompterInfo &aux : qAsConst(auxList)) {
        // The four lists are read side by side, one entry per AUX in the scene's order, so each
        // AUX must add to all of them.
        codes << aux.getiInputSourceCode();
        cards << aux.getiCardNo();
        switches << aux.getbIsSwitch();
        names << aux.getInputSourceName();
    }
    m_pTeleprompter->setAuxGroupIdList(codes, cards, switches, names);
    m_pTeleprompter->setAuxDataInfo(m_auxSourceNames, m_auxSourceSignal);
}

namespace {
// `own` with the AUX positions in which `next` differs from `shown` (the dialog's flags, the
// first device's): the operator's switch, each device keeping its other flags. Positions the
// dialog did not show are not the operator's; with nothing shown, all of `next` is.
QList<bool> withChangedFlags(QList<bool> own, const QList<bool> &shown, const QList<bool> &next)
{
    // Example: a device holds {false, true}, the dialog showed {true, true} and now gives {true,
    // false}. Position 0 is unchanged in the dialog, so the device keeps its false; position 1
    // differs and becomes false. The result is {false, false}.
    for (int i = 0; i < next.size(); ++i) {
        if (!shown.isEmpty() && (i >= shown.size() || shown.at(i) == next.at(i)))
            continue;
        // A device's list may be shorter than the position that changed. It is then extended from
        // the dialog's flags up to that position, so that the assignment below stays within the
        // list.
        while (own.size() <= i)
            own << next.at(own.size());
        own[i] = next.at(i);
    }
    return own;
}
} // namespace

void TooldeskSetWidget::slot_CompleteAuxDataInfo(QList<StateModel::TeleprompterInfo> full)
{
    // The dialog hands on every AUX as the first device showed it: only the ones the
    // operator changed go to each device, the others stay each device's own.
    QList<StateModel::TeleprompterInfo> list;
    QList<int> positions; // in the dialog's list, which the follow-scene flags follow
    bool namesInput = false;
    for (int at = 0; at < full.size(); ++at) {
        const StateModel::TeleprompterInfo &aux = full.at(at);
        bool same = false;
        // An AUX is matched by window number, not by position. One whose number was not shown
        // before finds no match, so it counts as changed and goes out.
        for (const StateModel::TeleprompterInfo &shown : qAsConst(m_auxShown))
            if (shown.getiWindowNumber() == aux.getiWindowNumber())
                same = shown == aux;
        if (same)
            continue;
        list << aux;
        positions << at;
        const int code = aux.getiInputSourceCode();
        namesInput = namesInput || !(code == 240 || code == 241 || code == 242 || code == 255);
    }
    // The dialog's list becomes the new baseline even if nothing changed, so the next signal is
    // compared with what the dialog shows now.
    m_auxShown = full;
    if (list.isEmpty())
        return;
    CommandMap map;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // One that dropped out keeps its record; writeToEach names it.
        if (!data || isGone(device))
            continue;
        QList<StateModel::InputPropertyData> inputs;
        data->getInputResolution(inputs);
        // An input for a device whose inputs were not read would be made up.
        if (namesInput && inputs.isEmpty())
            continue;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        const QList<bool> follow = global.getFollowScene();
        StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
        StateModel::DeviceScenesData *edit =
            scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, global.getIPvwPgmEditStatus());
        StateModel::DeviceScenesData *pgm = scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PGM);
        for (int i = 0; i < list.size(); ++i) {
            if (edit)
                edit->updateAuxInfo(list.at(i));
            const int at = positions.at(i);
            // The change also reaches the program scene if that is the one being edited, or if
            // this AUX does not follow the scene. With flags {true, false} a change to AUX 1 goes
            // to both scenes and a change to AUX 0 only to the edited one. A position past the end
            // of the flags counts as following.
            if (pgm && (int(global.getIPvwPgmEditStatus()) == 1 || (at < follow.size() && !follow.at(at))))
                pgm->updateAuxInfo(list.at(i));
        }
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_PROMPTER, CommandKeys::All});
    }
    writeToEach(CommonType::SYSMDL_DATA_PROMPTER, map, tr("Set AUX fail!"));
}

// Turns the frame's source index into a full AUX entry, stores it in each device's edited scene
// and writes it. If a device refuses, its earlier entry goes back and the open frame is filled
// again. The index is only meaningful against the lists that initAuxSourceData() built for this
// frame.
void TooldeskSetWidget::slot_CompleteTeleprompter(int sourceIndex, int auxIndex, bool on)
{
    // The frame's first two AUX list the names one to one (Close, PVW, PGM, the inputs; BY5
    // or not); the third offers Close, the external inputs and MVR.
    const QList<StateModel::InputInfo> &sources = auxIndex > 1 ? m_auxExternalInfos : m_auxFrameSources;
    // The range is checked against the list chosen for this AUX. Index 3 is the first input for
    // the first two AUX, if there is one; for the third AUX the first external input is index 1,
    // since only Close stands before it.
    if (sourceIndex < 0 || sourceIndex >= sources.size()) {
        qWarning() << "TooldeskSetWidget::slot_CompleteTeleprompter no source" << sourceIndex << auxIndex;
        return;
    }
    const StateModel::InputInfo &info = sources.at(sourceIndex);
    StateModel::TeleprompterInfo aux;
    aux.setBIsSwitch(on);
    aux.setIWindowNumber(auxIndex);
    aux.setIWindowPriority(1);
    aux.setICardNo(info.getGroupNo());
    aux.setIInputSourceCode(
        OrinCurrencyCommonForLumeo::getSignaleValueToByte(info.getInputSourceType(), info.getInputSourceNo()));
    aux.setEInputSourceType(info.getInputSourceType());
    aux.setInputSourceName(info.getName());
    Undo undo;
    const CommandMap map = changeEach(
        CommonType::SYSMDL_DATA_PROMPTER, CommandKeys::All, [&](const DeviceBaseInfo &device,
                                                                StateModel::DeviceControlData &data) {
            StateModel::GlobalInfo global;
            data.getGlobalInfo(global);
            // The edit status is copied into the undo, so the old entry returns to the scene it
            // was taken from even if the operator has changed over to the other scene in the
            // meantime.
            const PresetEditStatusType edited = global.getIPvwPgmEditStatus();
            StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::DEVICEMODEL_NORMAL, device, edited);
            if (!scene)
                return;
            for (const StateModel::TeleprompterInfo &was : scene->getAuxInfoList()) {
                if (was.getiWindowNumber() != auxIndex)
                    continue;
                undo.insert(device, [device, edited, was] {
                    if (StateModel::DeviceScenesData *own = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                            CommonType::DEVICEMODEL_NORMAL, device, edited))
                        own->updateAuxInfo(was);
                });
            }
            scene->updateAuxInfo(aux);
        });
    writeOrUndo(CommonType::SYSMDL_DATA_PROMPTER, map, tr("Set AUX fail!"), undo, [this] {
        // Filling the frame again must not raise its change signal, or the restored value would be
        // written to the devices as a new choice. QSignalBlocker accepts a null pointer, so a
        // frame that no longer exists needs no check of its own.
        const QSignalBlocker quiet(m_pTeleprompter.data());
        showAuxDialog(true);
    });
}

// Stores the follow-scene flags per device, then brings the edited scene in line: an AUX that does
// not follow takes over what the program holds. BY2 and YH3 with protocol 2.0 skip the second
// step, matching showAuxDialog(), which does not mix in the program's entries for them.
void TooldeskSetWidget::slot_CompleteFollowScene(QList<bool> flags)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    DeviceBookModel *book = DeviceBookModel::getInstance();
    const DeviceBaseInfo first = devices.first();
    const bool keepScenes = book->isProtocol2_0(first) && (book->isDeviceYH3(first) || book->isDeviceBY2(first));
    if (keepScenes)
        qDebug() << "BY2 YH3 2.0 AUX jian rong";
    // Each device keeps its own flags but for the AUX the operator switched.
    QMap<DeviceBaseInfo, QList<bool>> own;
    const CommandMap map = changeEach(
        CommonType::SYSMDL_DATA_GLOBAL_INFO, CommandKeys::GlobalInfo::AuxFollowScene,
        [&](const DeviceBaseInfo &device, StateModel::DeviceControlData &data) {
            StateModel::GlobalInfo g;
            data.getGlobalInfo(g);
            g.setFollowScene(withChangedFlags(g.getFollowScene(), m_followSceneFlags, flags));
            data.setGlobalInfo(g);
            // The merged flags are kept per device, because the copying below needs each device's
            // own result and not the dialog's flags. A device without an entry gets an empty list,
            // and nothing is copied for it.
            own.insert(device, g.getFollowScene());
        });
    // Moved on only after the records were merged, since the merge compares the dialog's new flags
    // with the old ones. It is cut to the number of AUX that were shown.
    if (!m_followSceneFlags.isEmpty())
        m_followSceneFlags = flags.mid(0, m_followSceneFlags.size());
    if (!keepScenes) {
        for (const DeviceBaseInfo &device : devices) {
            StateModel::DeviceScenesData *edit = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW);
            StateModel::DeviceScenesData *pgm = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PGM);
            if (!edit || !pgm)
                continue;
            // An AUX that no longer follows the scene keeps what the program shows.
            const QList<StateModel::TeleprompterInfo> pgmAux = pgm->getAuxInfoList();
            const QList<bool> follows = own.value(device);
            bool copied = false;
            for (int i = 0; i < pgmAux.size() && i < follows.size(); ++i) {
                if (!follows.at(i)) {
                    edit->updateAuxInfo(pgmAux.at(i));
                    copied = true;
                }
            }
            // The open dialog shows what the edited scene now holds.
            if (copied && m_pAuxWidget && device == first) {
                m_pAuxWidget->updateAUX(edit->getAuxInfoList());
                // The baseline follows the dialog, so the entries just copied from the program are
                // not taken for changes by the operator when the dialog next reports its list.
                m_auxShown = edit->getAuxInfoList();
            }
        }
    }
    writeToEach(CommonType::SYSMDL_DATA_GLOBAL_INFO, map, tr("Set AUX fail!"));
}

// Works like the follow-scene flags: each device changes only the positions the operator switched,
// and the baseline moves on after the merge. The scenes are not touched, since these flags live in
// the global record alone.
void TooldeskSetWidget::slot_CompleteFollowScreenBlack(QList<bool> flags)
{
    const CommandMap map = changeGlobal(CommandKeys::GlobalInfo::AuxFollowScreenBlack, [&](StateModel::GlobalInfo &g) {
        g.setFollowScreenBlack(withChangedFlags(g.getFollowScreenBlack(), m_followBlackFlags, flags));
    });
    if (!m_followBlackFlags.isEmpty())
        m_followBlackFlags = flags.mid(0, m_followBlackFlags.size());
    writeToEach(CommonType::SYSMDL_DATA_GLOBAL_INFO, map, tr("Set AUX fail!"));
}

// --- sync ------------------------------------------------------------------

QList<StateModel::InputInfo> TooldeskSetWidget::syncCandidates(const DeviceBaseInfo &device,
                                                               const DeviceBaseInfo &first, bool log)
{
    // Collects the device's inputs that can serve as sync source, in the order of its record. That
    // order matters, as the signal flags are matched to the sources by position. Without a
    // capability description or a record the list is empty. The family is judged by the group's
    // first device.
    QList<StateModel::InputInfo> out;
    DeviceBookModel *book = DeviceBookModel::getInstance();
    DeviceCapability *capability = book->getDeviceXmlConfigInfo(device);
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!capability || !data)
        return out;
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    const bool dualFamily = book->isDeviceZW38(first) || book->isDevice4KQuarn(first) || book->isDeviceKovraKi(first);
    bool anyDual = false;
    QList<int> externalGroups;
    // The inputs are gone through twice, because the filter below needs to know of all external
    // groups and of a dual link on any input before it judges the first one.
    for (const StateModel::InputPropertyData &input : qAsConst(inputs)) {
        anyDual = anyDual || input.getInputInfo().getISingleDuilnk() != 0;
        if (input.getInputInfo().getIsExternalSource())
            externalGroups << input.getInputInfo().getIsExternalAttributeGroupNo();
    }
    for (const StateModel::InputPropertyData &input : qAsConst(inputs)) {
        const StateModel::InputInfo info = input.getInputInfo();
        const int type = int(info.getInputSourceType());
        IInputSource *source = capability->getInputSource(info.getInputSourceType());
        if (!source || !source->getIsSupportSourceSynchronization()) {
            if (log)
                qDebug() << "IInputSource is empty or isSupportSourceSynchronization = false";
            continue;
        }
        if (type == 255 || type == INPUT_DVI_MOSAIC || type == INPUT_USB)
            continue;
        // Applies only in these families and only if some input reports a dual link: an input is
        // then dropped if its own group is one that an external source names.
        if (dualFamily && anyDual && externalGroups.contains(info.getGroupNo()))
            continue;
        out << info;
    }
    return out;
}

// Gives one flag per sync source, 1 only where the devices that list this position all have a
// signal there. {1, 1, 1} with {1, 0} gives {1, 0, 1}: a shorter list leaves the positions beyond
// its end unchanged.
void TooldeskSetWidget::getDevSignalListIsHaveSignal(const QList<DeviceBaseInfo> &devices, QList<int> &out)
{
    out.clear();
    if (devices.isEmpty())
        return;
    for (const DeviceBaseInfo &device : devices) {
        QList<int> own;
        for (const StateModel::InputInfo &info : syncCandidates(device, devices.first(), false))
            own << (int(info.getTimingState()) == 1 ? 1 : 0);
        // The first list that is not empty sets the length and the starting values. A device
        // without candidates adds nothing, so it neither clears the flags nor shortens them.
        if (out.isEmpty()) {
            out = own;
            continue;
        }
        for (int i = 0; i < out.size() && i < own.size(); ++i)
            out[i] = out.at(i) == 1 && own.at(i) == 1 ? 1 : 0;
    }
}

// Opens the sync dialog, built once and connected at that time, and fills it from the first
// device. The sources offered are the first device's, while the signal flags take the whole
// selection into account.
void TooldeskSetWidget::slot_OnBtnSynClick(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    if (m_pSourceSys) {
        m_pSourceSys->setVisbleWindow(true);
    } else {
        m_pSourceSys = new SourceSys(TooldeskWidgetManager::getMainWindow(), tr("Sync mode"));
        connect(m_pSourceSys, &SourceSys::notify_SelectedChanged, this, &TooldeskSetWidget::slot_CompleteSourceSyncSet);
        m_pSourceSys->setVisbleWindow(true);
    }
    DeviceBookModel *book = DeviceBookModel::getInstance();
    const DeviceBaseInfo first = devices.first();
    m_pSourceSys->updateVisiable(book->isSupportXR(first));
    QList<int> hasSignal;
    getDevSignalListIsHaveSignal(devices, hasSignal);
    DeviceCapability *capability = book->getDeviceXmlConfigInfo(first);
    if (!capability) {
        qDebug() << "TooldeskSetWidget::slot_OnBtnSynClick current device is empty";
        return;
    }
    StateModel::GlobalInfo global;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first))
        data->getGlobalInfo(global);
    // The flags and the source list below both come from syncCandidates(), so flag n belongs to
    // source n. A filter added to one of them alone would mark the wrong sources as having a
    // signal.
    m_pSourceSys->setSignalListDisplay(hasSignal);
    m_pSourceSys->setEInputSourceList(capability->getIsSupportGenLock(), syncCandidates(first, first, true),
                                      m_bSyncSourceOptMosaic);
    m_pSourceSys->setCurrentSelectedValue(global.getIsEnableGenLock(), global.getSeletedSource(), global.getSyncOffset());
}

void TooldeskSetWidget::slot_CompleteSourceSyncSet(bool enable, int index, EInputSourceType type, int offset)
{
    // Type and number share one value: type 9 with index 1 gives 9 * 16 + 1 = 145. The index has
    // to stay below 16, or it would run into the next type.
    const int code = int(type) * 16 + index;
    Undo undo;
    const CommandMap map = changeGlobalUndoable(
        CommandKeys::GlobalInfo::GenLock,
        [=](StateModel::GlobalInfo &g) {
            g.setIsEnableGenLock(enable);
            // Stored as a signed byte, so codes from 128 up become negative: 145 is held as -111.
            // Code that compares the stored source with a type and number has to turn it back into
            // an unsigned byte first.
            g.setSeletedSource(static_cast<signed char>(code));
            g.setSyncOffset(offset);
        },
        [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) {
            g.setIsEnableGenLock(was.getIsEnableGenLock());
            g.setSeletedSource(was.getSeletedSource());
            g.setSyncOffset(was.getSyncOffset());
        },
        undo);
    writeOrUndo(CommonType::SYSMDL_DATA_GLOBAL_INFO, map, tr("Set sync mode fail!"), undo, [this] {
        // The open dialog shows what the first device holds again.
        const QList<DeviceBaseInfo> devices = selectedDevices();
        StateModel::DeviceControlData *data =
            devices.isEmpty() ? nullptr : DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
        if (!data || !m_pSourceSys)
            return;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        // Shown, not written again.
        const QSignalBlocker quiet(m_pSourceSys.data());
        m_pSourceSys->setCurrentSelectedValue(global.getIsEnableGenLock(), global.getSeletedSource(), global.getSyncOffset());
    });
}

// --- play table ------------------------------------------------------------

void TooldeskSetWidget::slot_OnBtnPlayClick(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // The dialog is built anew on each click, so it starts from the first device's present scenes
    // and time table instead of what an earlier selection left in it.
    delete m_pPlayScene;
    m_pPlayScene = new PlayScene(TooldeskWidgetManager::getMainWindow(), tr("Play"));
    const DeviceBaseInfo device = devices.first();
    if (auto *scenes = StateModel::ScenesDataModel::getInstance()->getItemNormalPVWDeviceScenesMap(device)) {
        m_pPlayScene->initSceneTimeTable(scenes);
        QList<bool> available;
        // The flags are gathered in the order of the same map that filled the time table, so they
        // match its rows by position.
        for (auto it = scenes->cbegin(); it != scenes->cend(); ++it)
            available.append(it.value().getIsAvailable());
        m_pPlayScene->setScenesIsExit(available);
    }
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
        StateModel::TimeTableOfScenes table;
        data->getTimeTableOfScenes(table);
        m_pPlayScene->setPlayScenesTime(table);
        // Connected after the table has been filled, and only if the device has a record, since
        // the stored table is read from there.
        connect(m_pPlayScene, &PlayScene::signal_completeScenesTime, this, &TooldeskSetWidget::slot_CompletePlaySceneSet);
        connect(m_pPlayScene, &PlayScene::signal_readHardwareTime, this, &TooldeskSetWidget::slot_OnReadHWCurrentTime);
    }
}

// Saves the play table in the first device's record and in the settings file under the device's
// name. Nothing is written to the device here: the timed playback reads the file.
void TooldeskSetWidget::slot_CompletePlaySceneSet(StateModel::TimeTableOfScenes table)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo device = devices.first();
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        data->setTimeTableOfScenes(table);
    // If the file cannot be stored, the timer is not refreshed and no success is reported, so
    // playback goes on with the table it last read.
    if (!PlaySettingsFile::store(device.getDeviceName(), table)) {
        reportFailure(tr("Save the play time table fail!"));
        return;
    }
    // The main window reads the file again and restarts the timed playback.
    IConfigure::refreshPlaySceneTimer();
    emit signal_statusReported(QStringLiteral("playsettings.ini"), successColour());
}

void TooldeskSetWidget::slot_OnReadHWCurrentTime()
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo device = devices.first();
    CommandMap map;
    map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_PRESET_TIME_TABLE, CommandKeys::All});
    // The box and the table follow the device's answer, not the old cache.
    writeAndWait(map, QString(), CommonType::SYSMDL_DATA_PRESET_TIME_TABLE, CommonType::SYSMDL_OPERATE_READ, -1,
                 [this, device](const WaitOutcome &r) {
                     // The record is looked up again when the answer comes, because the device may
                     // have left the model while it was awaited. A missing record is reported like
                     // a failed read, since there is no table to show.
                     StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
                     if (!r.ok || !data) {
                         reportFailure(tr("Read Time fail!"));
                         return;
                     }
                     StateModel::TimeTableOfScenes table;
                     data->getTimeTableOfScenes(table);
                     if (m_pPlayScene)
                         m_pPlayScene->setPlayScenesTime(table);
                     CustomMegBox::informationMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"),
                                                         tr("Read Time Successfully!"), tr("Yes"));
                 },
                 true);
}

// --- draw frame, mapping, HDR, 3D ------------------------------------------

void TooldeskSetWidget::slot_OnBtnDrawframe(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    // Built anew on each click. If the first device has no record, the old dialog is gone and the
    // new one is not shown.
    delete m_pDrawFrame;
    m_pDrawFrame = new DrawFrame(TooldeskWidgetManager::getMainWindow(), tr("Draw Frame"));
    connect(m_pDrawFrame, &DrawFrame::signal_drawFrameSend, this, &TooldeskSetWidget::slot_CompleteDrawFrameSet);
    // Without the device's records there is nothing true to show.
    StateModel::DeviceControlData *data =
        devices.isEmpty() ? nullptr : DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!data)
        return;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    {
        // Showing the stored values writes nothing: written back they would go from the
        // first device to every other one selected.
        const QSignalBlocker quiet(m_pDrawFrame.data());
        m_pDrawFrame->setFirstValue(global.getDrawFrameEnable(), global.getDrawFrameValue());
    }
    m_pDrawFrame->show();
}

// Stores the frame switch and value in the selected devices and writes them. The undo puts back
// these two fields alone. When a device refuses, the dialog is filled again from the first
// device's record, with its signals blocked so that the refill is not written as a new change.
void TooldeskSetWidget::slot_CompleteDrawFrameSet(bool bIsEnable, int iIndex)
{
    Undo undo;
    const CommandMap map = changeGlobalUndoable(
        CommandKeys::GlobalInfo::DrawFrame,
        [=](StateModel::GlobalInfo &g) {
            g.setDrawFrameEnable(bIsEnable);
            g.setDrawFrameValue(iIndex);
        },
        [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) {
            g.setDrawFrameEnable(was.getDrawFrameEnable());
            g.setDrawFrameValue(was.getDrawFrameValue());
        },
        undo);
    writeOrUndo(CommonType::SYSMDL_DATA_GLOBAL_INFO, map, tr("Set draw frame fail!"), undo, [this] {
        const QList<DeviceBaseInfo> devices = selectedDevices();
        StateModel::DeviceControlData *data =
            devices.isEmpty() ? nullptr : DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
        if (!data || !m_pDrawFrame)
            return;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        const QSignalBlocker quiet(m_pDrawFrame.data());
        m_pDrawFrame->setFirstValue(global.getDrawFrameEnable(), global.getDrawFrameValue());
    });
}

void TooldeskSetWidget::slot_OnBtnOutPutMapping(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    delete m_pOutputMapping;
    const DeviceBaseInfo first = devices.first();
    // The first device alone decides the form of the mapping dialog and, through its mosaic, the
    // number of screens in it. The mapping chosen there then goes to the whole selection.
    const OutMappingType type = DeviceBookModel::getInstance()->isDeviceWG5(first) ? OUT_MAPPING_THREE : OUT_MAPPING_TWO;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    if (!data)
        return;
    StateModel::GlobalInfo global;
    StateModel::OutputMosaicInfo mosaic;
    data->getGlobalInfo(global);
    data->getOutputMosaicInfo(mosaic);
    m_pOutputMapping = new OutputMapping(TooldeskWidgetManager::getMainWindow(), tr("OutPutMap"), type,
                                         mosaic.getScreenCount());
    // Filled before the signal is connected, so showing the stored mapping cannot write it to the
    // other selected devices.
    m_pOutputMapping->setReadBackData(global.getOutputMapSwitch(), global.getOutMapData());
    connect(m_pOutputMapping, &OutputMapping::signal_OnSendMappingValue, this,
            &TooldeskSetWidget::slot_CompleteOutputMappingSet);
    m_pOutputMapping->show();
}

// Switch and mapping are stored, undone and written as a pair. They share one command key, so
// restoring one without the other would leave the record with a mixture no device holds.
void TooldeskSetWidget::slot_CompleteOutputMappingSet(bool on, QList<int> mapping)
{
    Undo undo;
    const CommandMap map = changeGlobalUndoable(
        CommandKeys::GlobalInfo::OutputMapping,
        [=](StateModel::GlobalInfo &g) {
            g.setOutputMapSwitch(on);
            g.setOutMapData(mapping);
        },
        [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) {
            g.setOutputMapSwitch(was.getOutputMapSwitch());
            g.setOutMapData(was.getOutMapData());
        },
        undo);
    writeOrUndo(CommonType::SYSMDL_DATA_GLOBAL_INFO, map, tr("Set output mapping fail!"), undo, [this] {
        // The dialog shows what the first device holds again.
        const QList<DeviceBaseInfo> devices = selectedDevices();
        StateModel::DeviceControlData *data =
            devices.isEmpty() ? nullptr : DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
        if (!data || !m_pOutputMapping)
            return;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        m_pOutputMapping->setReadBackData(global.getOutputMapSwitch(), global.getOutMapData());
    });
}

// Finds the MaxCLL for the HDR dialog from the edited PVW scene: the first window that is switched
// on and shows an input of type 9 decides. The input is then matched by type and number. 0 stands
// for no such window, no such input or no data.
int TooldeskSetWidget::hdrInputMaxCll(const DeviceBaseInfo &device)
{
    constexpr int Hdmi20 = 9;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    StateModel::DeviceScenesData *scene =
        StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW);
    if (!data || !scene)
        return 0;
    QList<StateModel::StitchingWindow> windows;
    scene->getWindowsList(windows);
    for (const StateModel::StitchingWindow &window : qAsConst(windows)) {
        if (!window.getSwitch() || int(window.getInputSourceType()) != Hdmi20)
            continue;
        // The MaxCLL of the input this window shows.
        QList<StateModel::InputPropertyData> inputs;
        data->getInputResolution(inputs);
        for (const StateModel::InputPropertyData &input : qAsConst(inputs)) {
            const StateModel::InputInfo info = input.getInputInfo();
            if (int(info.getInputSourceType()) == Hdmi20 && info.getInputSourceNo() == window.getInputSourceNo())
                return info.getMAXCLLValueTrue();
        }
        // The first matching window ends the search even if its input is not found; later windows
        // are not tried.
        return 0;
    }
    return 0;
}

void TooldeskSetWidget::slot_OnBtnhdr(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo device = devices.first();
    delete m_pHdrSetting;
    const bool newHdr = DeviceBookModel::getInstance()->isSupportNewHDRsetting(device);
    m_pHdrSetting = new HDRsetting(TooldeskWidgetManager::getMainWindow(), tr("HDR"), newHdr);
    // Both signals are connected, as the same dialog class serves the older and the newer HDR
    // form. Each has its own slot, because the older form sends single values and the newer one a
    // complete hdrInfo.
    connect(m_pHdrSetting, &HDRsetting::signal_OnSendMappingValue, this, &TooldeskSetWidget::slot_CompleteHDRsettingSet);
    connect(m_pHdrSetting, &HDRsetting::signal_OnSendHDRValue, this, &TooldeskSetWidget::slot_CompleteNewHDRsettingSet);
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return;
    // HDR cannot be switched on while 3D is on. slot_Complete3DsettingSet() keeps the other half
    // of the rule by storing HDR as off when 3D is switched on.
    if (data->get3DInfo().get3DSwitch())
        m_pHdrSetting->enableHDRSwitch(false);
    if (newHdr) {
        m_pHdrSetting->setInputMAXCLL(hdrInputMaxCll(device));
        m_pHdrSetting->setNewHdrData(data->getHdrInfo());
    } else {
        m_pHdrSetting->setReadBackData(data->getIsHDRswitch(), data->getScreenPeakLight(), data->getAmbientLight(),
                                       data->getLowgrayAdjustmentValue(), data->getHighLightAdjustValue());
    }
    m_pHdrSetting->show();
}

// The two unnamed values are not stored, so the records keep their own peak light and ambient
// light. Only the switch, the low gray value and the highlight value are taken from the dialog.
void TooldeskSetWidget::slot_CompleteHDRsettingSet(bool on, int, int, int lowValue, int hifhtLight)
{
    writeToEach(CommonType::SYSMDL_DATA_HDR,
                changeEach(CommonType::SYSMDL_DATA_HDR, CommandKeys::All,
                           [&](const DeviceBaseInfo &, StateModel::DeviceControlData &data) {
                               data.setIsHDRswitch(on);
                               data.setLowgrayAdjustmentValue(lowValue);
                               data.setHighLightAdjustValue(hifhtLight);
                           }),
                tr("Set HDR fail!"));
}

// The complete hdrInfo replaces the one in each record, so settings that differed between the
// selected devices become the same.
void TooldeskSetWidget::slot_CompleteNewHDRsettingSet(StateModel::hdrInfo info)
{
    writeToEach(CommonType::SYSMDL_DATA_HDR,
                changeEach(CommonType::SYSMDL_DATA_HDR, CommandKeys::All,
                           [&](const DeviceBaseInfo &, StateModel::DeviceControlData &data) { data.setHdrInfo(info); }),
                tr("Set HDR fail!"));
}

// Compares the selection with the map to find who was left out. A caller therefore skips a device
// simply by not putting it in the map, and the device is still named in the report.
void TooldeskSetWidget::writeToEach(int dataType, const CommandMap &map, const QString &failure)
{
    // A selected device without a record took nothing: it is named, not passed over.
    QList<DeviceBaseInfo> left;
    for (const DeviceBaseInfo &device : selectedDevices())
        if (!map.contains(device))
            left << device;
    writeReporting(map, left, dataType, failure);
}

void TooldeskSetWidget::slot_OnBtn3D(bool)
{
    delete m_p3DSetting;
    m_p3DSetting = new t3DSetting(TooldeskWidgetManager::getMainWindow(), tr("3D"));
    // The 3D switch leaves only the main window: it waits for a window write.
    m_p3DSetting->setProperty(IConfigure::WaitsForWindowWrites, true);
    m_p3DSetting->show();
    connect(m_p3DSetting, &t3DSetting::signal_OnSend3DValue, this, &TooldeskSetWidget::slot_Complete3DsettingSet);
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo device = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    // These families keep their 3D settings in the control record, the others in the edited PVW
    // scene. slot_Complete3DsettingSet() stores into both places, so this choice matters just for
    // reading.
    const bool fromControlData = book->isDeviceW2370(device) || book->isDeviceZW38(device) || book->isDeviceKovraKi(device)
                                 || book->isDeviceWF32L(device) || book->isDeviceW2370m(device);
    if (fromControlData) {
        if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device))
            m_p3DSetting->setReadBackData(data->get3DInfo());
    } else if (StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                   CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW)) {
        m_p3DSetting->setReadBackData(scene->get3DInfo());
    }
}

// Switches 3D in three passes: a capacity check that changes no record, a snapshot of each device
// for the undo, and only then the storing and the write. Keeping the passes apart lets a refusal
// for the last device leave the first ones as they were.
void TooldeskSetWidget::slot_Complete3DsettingSet(StateModel::t3DInfo info, int type)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    if (!DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        return;
    const bool frontBack = info.getSourceType() == StateModel::t3DInfo::SOURCE_FRONT_BACK;
    // On a refusal the dialog keeps the operator's other choices and has just its switch set back
    // to off. Nothing has been stored by then, so no undo is needed.
    auto refuse = [&] {
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tips"), tr("Loading capacity exceeded."),
                                       tr("OK"));
        if (m_p3DSetting) {
            StateModel::t3DInfo off = info;
            off.set3DSwitch(false);
            m_p3DSetting->setReadBackData(off);
        }
        emit signal_3DRefused();
    };
    // Each device is checked against its own output and family: a second device with a
    // larger output than the first would be switched to 3D beyond its loading capacity.
    // The rates to lower are decided for all before any is stored, so a refusal stores nothing.
    bool skipOpen = false;
    QList<StateModel::DeviceControlData *> toSixty;
    if (info.get3DSwitch()) {
        for (const DeviceBaseInfo &device : devices) {
            StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
            if (!data)
                continue;
            StateModel::OutputMosaicInfo mosaic;
            data->getOutputMosaicInfo(mosaic);
            const StateModel::OutputPropertyData resolution = mosaic.getOutputResolution();
            const qint64 w = resolution.getResWActive();
            const qint64 h = resolution.getResHActive();
            // Rates are held in hundredths, 6000 for 60 Hz. Front-back sources count once, the
            // other kinds at double rate because two pictures share the output.
            const int f = frontBack ? resolution.getFramerate() : 2 * resolution.getFramerate();
            const bool group = isDeviceModeFamily(device);
            const qint64 capacity = group ? 403073280LL : 650073600LL;
            // The capacity divided by the picture with its margins gives frames per second, cut to
            // a whole number, then hundredths. 3840 x 2160 gives 650073600 / (3872 * 2180) = 77,
            // so 7700: front-back at 6000 fits, the doubled 12000 does not. For the device mode
            // families the limit is 47, so 4700, and 6000 is already too much.
            const double limit = double(capacity / ((w + 32) * (h + 20))) * 100.0;
            const bool exceeds = double(f) > limit;
            // Going over the limit is final for the device mode families and for type 13. For type
            // 14 the output rate is set to 6000 instead, unless the source is front-back. Other
            // types just set skipOpen.
            if (exceeds && (group || type == 13)) {
                refuse();
                return;
            }
            if (exceeds && type == 14) {
                if (!frontBack)
                    toSixty << data;
                skipOpen = true;
            } else if (exceeds) {
                skipOpen = true;
            } else if (!group && f >= 6001 && !frontBack) {
                toSixty << data;
            }
        }
    }
    // How each device was, for a device that refuses.
    Undo undo;
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data || isGone(device))
            continue;
        // The snapshot must be taken before the next loop, which stores the new rate in the
        // mosaic. Taken later, the undo would bring back the changed rate instead of the device's
        // own.
        StateModel::OutputMosaicInfo mosaic;
        data->getOutputMosaicInfo(mosaic);
        const StateModel::t3DInfo was = data->get3DInfo();
        const bool hdr = data->getIsHDRswitch();
        StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
            CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW);
        const StateModel::t3DInfo sceneWas = scene ? scene->get3DInfo() : StateModel::t3DInfo();
        undo.insert(device, [device, mosaic, was, hdr, sceneWas, hadScene = scene != nullptr] {
            if (StateModel::DeviceControlData *own = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
                own->set3DInfo(was);
                own->setIsHDRswitch(hdr);
                own->setOutputMosaicInfo(mosaic);
            }
            StateModel::DeviceScenesData *ownScene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW);
            // If there was no scene when the snapshot was taken, sceneWas is just a default value.
            // Writing it into a scene created since would wipe that scene's 3D settings.
            if (hadScene && ownScene)
                ownScene->set3DInfo(sceneWas);
        });
    }
    // Runs after the whole selection has passed the check. The mosaic and its resolution are
    // copies, so the new rate goes back through both before it reaches the record.
    for (StateModel::DeviceControlData *data : qAsConst(toSixty)) {
        StateModel::OutputMosaicInfo mosaic;
        data->getOutputMosaicInfo(mosaic);
        StateModel::OutputPropertyData r = mosaic.getOutputResolution();
        r.setFramerate(6000);
        mosaic.setOutputResolution(r);
        data->setOutputMosaicInfo(mosaic);
    }
    // The centre is told before the devices are written to, and only when type 13 switches 3D on.
    if (!skipOpen && type == 13 && info.get3DSwitch() && m_manager)
        m_manager->sendOpen3D(true);
    CommandMap map;
    for (const DeviceBaseInfo &device : devices) {
        // A device that dropped out is written nothing and keeps its record.
        if (isGone(device))
            continue;
        if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
            data->set3DInfo(info);
            // Switching 3D on stores HDR as off. Switching it off leaves HDR as it is, so HDR does
            // not come back by itself; only the undo of a refused write restores it.
            if (info.get3DSwitch())
                data->setIsHDRswitch(false);
        }
        if (StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW))
            scene->set3DInfo(info);
        // The dialog's type goes out unchanged as the key within the 3D data, so it decides which
        // part of the settings just stored is sent.
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_THREE_D, type});
    }
    writeOrUndo(CommonType::SYSMDL_DATA_THREE_D, map, tr("Set 3D fail!"), undo, [this] {
        // The open dialog shows what the first device holds again.
        const QList<DeviceBaseInfo> selected = selectedDevices();
        StateModel::DeviceControlData *data =
            selected.isEmpty() ? nullptr : DeviceControlDataModel::getInstance()->findDeviceControlData(selected.first());
        if (!data || !m_p3DSetting)
            return;
        const QSignalBlocker quiet(m_p3DSetting.data());
        m_p3DSetting->setReadBackData(data->get3DInfo());
    });
}

// --- presets ---------------------------------------------------------------

namespace {
// Returns the folder set in advance, or asks the operator. An empty result means the dialog was
// cancelled, and both callers then stop without a message.
QString presetFolder(QWidget *parent, const QString &caption)
{
    if (!g_presetFolder.isEmpty())
        return g_presetFolder;
    return QFileDialog::getExistingDirectory(parent, caption, QString(), QFileDialog::ShowDirsOnly);
}
} // namespace

void TooldeskSetWidget::slot_OnBtnPresetOut(bool)
{
    if (selectedDevices().isEmpty())
        return;
    const QString folder = presetFolder(this, tr("Export File"));
    if (folder.isEmpty())
        return;
    const QMap<int, QByteArray> containers = ExportPresets::getInstance()->get_Default_ScenceData();
    // No presets at all counts as a failed export, so the operator is not told of a success that
    // wrote no file.
    bool ok = !containers.isEmpty();
    for (auto it = containers.cbegin(); it != containers.cend(); ++it) {
        // File names count from 1 and the keys from 0: key 0 becomes 1.scn. The import subtracts
        // the 1 again. QSaveFile replaces an existing file only on commit(), so a write that
        // breaks off leaves the earlier export in place.
        QSaveFile file(QDir(folder).filePath(QString::number(it.key() + 1) + QStringLiteral(".scn")));
        // `ok` stands last in the chain so that the remaining files are still tried after one has
        // failed. Placed first, it would end the writing at the first failure.
        ok = file.open(QIODevice::WriteOnly) && file.write(it.value()) == it.value().size() && file.commit() && ok;
    }
    if (!ok)
        reportFailure(tr("Export preset fail!"));
    else
        reportSuccess(tr("Export preset successful!"));
}

// Reads the numbered files of a folder, hands them to the importer in one go and, if the device
// then has to download them, holds the operator behind a progress dialog until that ends.
void TooldeskSetWidget::slot_OnBtnPresetIn(bool)
{
    if (selectedDevices().isEmpty())
        return;
    const QString folder = presetFolder(this, tr("Import File"));
    if (folder.isEmpty())
        return;
    QMap<int, QByteArray> containers;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.scn")}, QDir::Files);
    for (const QString &name : names) {
        bool number = false;
        // The last four characters are the extension: 12.scn gives 12 and is stored under key 11.
        // Names that are not a number from 1 to 256 are passed over. If two names give the same
        // number, such as 07.scn and 7.scn, the one listed later replaces the other.
        const int n = name.chopped(4).toInt(&number);
        if (!number || n < 1 || n > 256)
            continue;
        QFile file(QDir(folder).filePath(name));
        // A file that cannot be opened or is larger than 16 MiB is left out before it is read into
        // memory; the other files are still imported.
        if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
            continue;
        containers.insert(n - 1, file.readAll());
    }
    // The file the device refused first, and why, to go with the failure.
    QString refused;
    const QMetaObject::Connection rejection = connect(
        ImportPresets::getInstance(), &ImportPresets::signal_presetRejected, this,
        [&refused](int key, const QString &reason) {
            // Only the first rejection is kept, with the key turned back into the file's number,
            // so the message names a file the operator can find in the folder.
            if (refused.isEmpty())
                refused = QStringLiteral(" %1.scn: %2").arg(key + 1).arg(reason);
        });
    ImportPresets *importer = ImportPresets::getInstance();
    const bool started = !containers.isEmpty() && importer->release_Default_ScenceData(containers);
    // The handler writes to the local `refused` by reference, so its connection has to end before
    // this method returns. It therefore catches just the rejections raised during the call above.
    disconnect(rejection);
    if (!started) {
        reportFailure(tr("Import preset fail!") + refused);
        return;
    }
    // With no download under way there is nothing to wait for, and a progress dialog opened here
    // would get no end signal to close it.
    if (!importer->isDownloading())
        return;
    // The device takes its presets one request at a time, and another import meanwhile is
    // refused: the operator waits for the download as for the sync that follows it.
    IConfigure::showProcessDialog(tr("Import preset,please wait..."), false);
    // Holds the handle of the connection so the handler can end it when it runs. Without that,
    // each import would leave another handler behind, and later downloads would run them all.
    auto ended = std::make_shared<QMetaObject::Connection>();
    *ended = connect(importer, &ImportPresets::signal_downloadEnded, this, [ended] {
        QObject::disconnect(*ended);
        IConfigure::stopProcessDialog();
    });
}

// Leaves the preset dialog to the manager; without a manager the click does nothing.
void TooldeskSetWidget::slot_OnBtnPresetNew(bool)
{
    if (m_manager)
        m_manager->sendShowPresetDialog();
}

} // namespace Tooldesk

namespace Tooldesk {
// Lets export and import run without the folder dialog. An empty string brings the dialog back.
void TooldeskSetWidget::setPresetFolderForTests(const QString &folder)
{
    g_presetFolder = folder;
}
} // namespace Tooldesk
