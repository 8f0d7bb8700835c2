// Inputs, EDID and outputs of the settings page.
#include "tooldesksetwidget.h"

#include "ediddatafile.h"
#include "tooldeskinputwiget.h"
#include <inputresolutionframe.h>
#include <outputresolutionframe.h>
#include <inputsetzw38.h>
#include "tooldeskoutputwidget.h"
#include "tooldeskwait.h"
#include "tooldeskwidgetmanager.h"

#include <commandkeys.h>
#include <custommegbox.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <inputsources.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <izelserverbaseproxy.h>
#include <dispatch/maincontroller.h>
#include <iconfigure.h>
#include <scenesdatamodel.h>

#include <QDebug>
#include <QSignalBlocker>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <QMetaProperty>

namespace Tooldesk {

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceControlDataModel;

namespace {

// Gives each device in the list the same command, type and sub-key, ready for the write and read
// helpers. With `withDataOnly` set, a device without a cached record is left out. The callers here
// pass false, so such a device stays in the batch and its lack of an answer shows up in the
// outcome instead of it dropping out unnoticed.
TooldeskSetWidget::CommandMap keyForAll(const QList<DeviceBaseInfo> &devices, int type, int sub, bool withDataOnly = true)
{
    TooldeskSetWidget::CommandMap map;
    for (const DeviceBaseInfo &device : devices) {
        if (withDataOnly && !DeviceControlDataModel::getInstance()->findDeviceControlData(device))
            continue;
        map.insert(device, CommonType::ST_CmdType{CommonType::em_SYSMDL_DATA_TYPE(type), sub});
    }
    return map;
}

// Whether the device's inputs were read (a failed read leaves its list empty). Settings that
// name its inputs (hot-backup groups, the input combination) would be made up without them.
bool inputsRead(const StateModel::DeviceControlData &data)
{
    QList<StateModel::InputPropertyData> inputs;
    data.getInputResolution(inputs);
    return !inputs.isEmpty();
}

// Mosaic and optical inputs have no quality of their own; DP1.2 on a BY5 neither.
bool qualityKeeps(const DeviceBaseInfo &device, const StateModel::InputInfo &info)
{
    const int type = info.inputType();
    if (type == INPUT_DVI_MOSAIC || type == INPUT_OPT)
        return false;
    return !(type == INPUT_DP12 && DeviceBookModel::getInstance()->isDeviceBY5(device));
}

// Decides whether an input appears on the Advanced tab. The tests go by the first selected device,
// because the tab is built from that device's inputs. An input that is not in effect is dropped
// before any model rule is looked at.
bool advancedKeeps(const DeviceBaseInfo &first, const StateModel::InputInfo &info)
{
    if (!info.IsEffictiveInput())
        return false;
    DeviceBookModel *book = DeviceBookModel::getInstance();
    const int type = info.inputType();
    // The two capability rules exclude each other and drop different types. A device limited to
    // the RGB colour range loses INPUT_DDVI, INPUT_SDI, INPUT_OPT and INPUT_OPT_MOSAIC but keeps
    // INPUT_DVI_MOSAIC. Any other device without input radio support loses INPUT_OPT and
    // INPUT_DVI_MOSAIC. A device with radio support that is not RGB-limited passes both branches
    // untouched.
    if (book->isOnlySupportInputRGBColorRange(first)) {
        if (type == INPUT_DDVI || type == INPUT_SDI || type == INPUT_OPT || type == INPUT_OPT_MOSAIC)
            return false;
    } else if (!book->isSupportInputRadio(first) && (type == INPUT_OPT || type == INPUT_DVI_MOSAIC)) {
        return false;
    }
    // This runs after either branch above, so plain DVI goes missing on these three models
    // whatever their colour-range or radio support says. They are also the models whose inputs are
    // shown on the DVI page.
    if (type == INPUT_DVI && (book->isDeviceZW38(first) || book->isDeviceKovraKi(first) || book->isDeviceWF32L(first)))
        return false;
    return true;
}
} // namespace

// Reports a result by message index instead of by sentence. The manager gets the number, and the
// signal carries the same number as text, so a listener of signal_statusReported must expect both
// bare numbers from here and full sentences from reportFailure and reportSuccess.
void TooldeskSetWidget::reportStatus(int index, bool success)
{
    const QColor colour = success ? successColour() : failureColour();
    if (m_manager)
        m_manager->sendMessageInfo(index, colour);
    // Sent even when there is no manager, so listeners of the page still learn the result.
    emit signal_statusReported(QString::number(index), colour);
}

// Wraps writeReportingTo with the usual way of telling a result. A negative index switches that
// message off: with okIndex below zero a success stays silent, and with failIndex below zero a
// failure is told as a sentence without a message to the manager.
void TooldeskSetWidget::writeReporting(CommandMap map, QList<DeviceBaseInfo> left, int dataType,
                                       const QString &failure, int okIndex, int failIndex)
{
    // The closure copies the indices and the text because the answer comes back after this method
    // has returned.
    auto report = [this, okIndex, failIndex, failure](const WaitOutcome &r) {
        if (r.ok) {
            if (okIndex >= 0)
                reportStatus(okIndex, true);
            return;
        }
        // The index goes straight to the manager and not through reportStatus, which would also
        // emit the bare number. The sentence that follows is then the one thing
        // signal_statusReported carries for this failure.
        if (failIndex >= 0 && m_manager)
            m_manager->sendMessageInfo(failIndex, failureColour());
        reportFailure(r.describe(failure));
    };
    writeReportingTo(std::move(map), std::move(left), dataType, report);
}

// Sorts the batch before it is sent and joins the sorted-out devices to the answer. Virtual
// devices are dropped without a word, offline ones move to `left`, and the rest are written. For
// example, with one virtual, one offline and one online device, one write goes out and `done`
// receives its answer with the offline device added to it.
void TooldeskSetWidget::writeReportingTo(CommandMap map, QList<DeviceBaseInfo> left, int dataType, WaitDone done)
{
    // The loop has no increment of its own because erase already returns the next entry. Only the
    // branch that keeps a device steps forward; an increment in the header would skip the device
    // after each erased one.
    for (auto it = map.begin(); it != map.end();) {
        DeviceBaseInfo device = it.key();
        // The key was copied when the selection was made and may carry an old online state, so a
        // copy is refreshed from the device book. The map lookups and `left` go on using the
        // original key.
        DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
        if (device.getIsVirtualDevice()) {
            it = map.erase(it);
        } else if (!device.getIsOnlineState() || !isOnlineDevice(it.key())) {
            // Gone since it was selected: its write would be dropped or lost unseen.
            if (!left.contains(it.key()))
                left.append(it.key());
            it = map.erase(it);
        } else {
            ++it;
        }
    }
    // With nothing to send, `done` still runs if devices were sorted out, so that they are named.
    // If the batch held only virtual devices, or was empty from the start, `left` is empty too and
    // `done` is not called; a caller must not count on it for clean-up.
    if (map.isEmpty()) {
        if (!left.isEmpty())
            done(WaitOutcome().leaving(left));
        return;
    }
    // The empty progress text means that no dialog is put up for this write, so small changes such
    // as a quality slider do not block the screen. The answer is widened by `left` before it
    // reaches the caller.
    writeAndWait(map, QString(), dataType, CommonType::SYSMDL_OPERATE_WRITE, -1,
                 [done, left](const WaitOutcome &answer) { done(answer.leaving(left)); });
}

// Sends one sentence to two places, the status bar of the main window and the listeners of this
// page. The text must be complete, since neither place adds the device names or the reason.
void TooldeskSetWidget::reportFailure(const QString &text)
{
    IConfigure::setStatusBarMsg(text, failureColour());
    emit signal_statusReported(text, failureColour());
}

// Names devices that could not take part in an operation. An empty list says nothing, so callers
// can pass whatever they collected without testing it first.
void TooldeskSetWidget::reportGone(const QList<DeviceBaseInfo> &gone, const QString &failure)
{
    if (!gone.isEmpty())
        reportFailure(WaitOutcome().leaving(gone).describe(failure));
}

void TooldeskSetWidget::reportSuccess(const QString &text)
{
    IConfigure::setStatusBarMsg(text, successColour());
    emit signal_statusReported(text, successColour());
}

// The usual way to send a batch: the answer is recognised by data type, operation and notify type.
// Callers here pass -1 where they name no particular notify type. The result tells whether
// anything was sent, not whether a device accepted it; that comes later through `done`.
bool TooldeskSetWidget::writeAndWait(const CommandMap &map, const QString &progressText, int dataType,
                                     int operationType, int notifyType, WaitDone done, bool read)
{
    return writeAndWaitFor(map, progressText, ResultWaiter::byDataType(dataType, operationType, notifyType),
                           std::move(done), read);
}

// Sends the batch and hands its answer to `done`. False means that nothing is awaited, and callers
// that need to tell the operator something then do it themselves. `match` picks the results that
// belong to this batch, which lets the EDID export use a wider rule than the plain data type.
bool TooldeskSetWidget::writeAndWaitFor(const CommandMap &map, const QString &progressText, ResultWaiter::Match match,
                                        WaitDone done, bool read)
{
    SYSTEM_CONTROL::MainController *main = SYSTEM_CONTROL::MainController::getInstance();
    // An empty batch ends here without a dialog and without calling `done`. Several callers rely
    // on this, for example the combination read-back when none of its devices is still selected.
    if (map.isEmpty())
        return false;
    // The closures that start the command and open the dialog capture by reference, so they may
    // run only while this call lasts. The completion outlives the call and therefore copies `done`
    // and the text.
    return ResultWaiter::around(
        this, map.keys(), [&] { return read ? main->read(map) : main->write(map); }, std::move(match),
        [done, progressText](const WaitOutcome &outcome) {
            if (outcome.timedOut)
                qWarning() << "TooldeskSetWidget: no answer for" << progressText;
            // The dialog closes before `done` runs. finishInputResolution opens a progress dialog
            // of its own from `done`; with the order turned round, that new dialog would be the
            // one closed here.
            if (!progressText.isEmpty())
                IConfigure::stopProcessDialog();
            // A caller may send without wanting the answer, so an empty function is allowed and
            // must be tested: calling an empty std::function throws.
            if (done)
                done(outcome);
        },
        [&] {
            // Nothing is awaited from an offline device: no dialog to leave up.
            if (!progressText.isEmpty() && isOnlineDevice(map.firstKey()))
                IConfigure::showProcessDialog(progressText, false);
        });
}

// --- following the selection -----------------------------------------------

namespace {
// Title of the tab in front, or an empty string when there is no dialog, no tab widget or no
// current tab. QTabWidget gives an empty title for an index out of range, so the value -1 needs no
// test of its own.
QString currentTabText(const TooldeskTabDialog *dialog)
{
    const QTabWidget *tabs = dialog ? dialog->tabWidget() : nullptr;
    return tabs ? tabs->tabText(tabs->currentIndex()) : QString();
}

// Brings the tab with this title to the front. When the newly shown device has no such tab, the
// loop finds no match and the tab chosen by the refill stays. Titles are used instead of positions
// because different devices can have different tabs.
void chooseTab(TooldeskTabDialog *dialog, const QString &text)
{
    QTabWidget *tabs = dialog ? dialog->tabWidget() : nullptr;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        if (tabs->tabText(i) == text)
            tabs->setCurrentIndex(i);
}
} // namespace

// Brings open dialogs in line with a changed selection. A hidden dialog, or one already showing
// these devices, is left alone; with nothing selected the dialog is hidden. Otherwise it is filled
// again through the same slot as the button, and its tab and place on the screen are put back
// afterwards.
void TooldeskSetWidget::followSelection()
{
    // A dialog keeps the page of the devices it was filled from, and its pages store their
    // edits into the selected devices' records before they write: left on one device while
    // another is selected, it would write the first device's page into the second.
    const QList<DeviceBaseInfo> devices = selectedDevices();
    // The list comparison takes order into account. The same two devices selected in the other
    // order also cause a refill, which is needed because the pages show the values of the first
    // one.
    if (m_pInputWidget && m_pInputWidget->isVisible() && devices != m_inputShownFor) {
        if (devices.isEmpty()) {
            m_pInputWidget->setVisbleWindow(false);
        } else {
            // Tab and position are read before the slot runs, since refilling can change the tabs
            // and shows the window again.
            const QString tab = currentTabText(m_pInputWidget);
            const QPoint at = m_pInputWidget->pos();
            slot_OnBtnInputResolutionClick(false);
            chooseTab(m_pInputWidget, tab);
            m_pInputWidget->move(at);
        }
    }
    if (m_pOutputWidget && m_pOutputWidget->isVisible() && devices != m_outputShownFor) {
        if (devices.isEmpty()) {
            m_pOutputWidget->setVisbleWindow(false);
        } else {
            // Unlike the input dialog, the output dialog is replaced by a new object in the slot
            // below. What must survive has to be taken from the old one first.
            const QString tab = currentTabText(m_pOutputWidget);
            const QPoint at = m_pOutputWidget->pos();
            slot_OnBtnOutputResolutionClick(false);
            // The pointer now refers to the dialog the slot created, so it is tested afresh before
            // the old tab and place are given to it.
            if (m_pOutputWidget) {
                chooseTab(m_pOutputWidget, tab);
                m_pOutputWidget->move(at);
            }
        }
    }
}

// Gate in front of every Apply of both dialogs, installed through setApplyGuard. It lets the write
// go on when the dialog still shows the selected devices and none of them is marked as unread. One
// unread member stops the write for the whole group, and each refusal tells its own reason.
bool TooldeskSetWidget::showsSelection(const QList<DeviceBaseInfo> &shown)
{
    if (selectedDevices() != shown) {
        reportFailure(tr("The page showed other devices than those selected: nothing was written."));
        // Later, not inside the button's own click: the output dialog is made anew.
        QTimer::singleShot(0, this, &TooldeskSetWidget::followSelection);
        return false;
    }
    // A page of a device that was not read shows made-up values: writing them would put
    // them into the device.
    const QList<DeviceBaseInfo> unread = unreadOf(shown);
    if (unread.isEmpty())
        return true;
    reportFailure(WaitOutcome().leaving(unread).describe(tr("The device was not read: nothing was written.")));
    return false;
}

// Picks the devices whose record says that reading failed, in the order given. A device without
// any record is not among them; the write paths test for that separately.
QList<DeviceBaseInfo> TooldeskSetWidget::unreadOf(const QList<DeviceBaseInfo> &devices)
{
    QList<DeviceBaseInfo> unread;
    for (const DeviceBaseInfo &device : devices) {
        const StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (data && data->getReadFailed())
            unread << device;
    }
    return unread;
}

// Sets the notice line of a dialog after each fill. The text is also set when it is empty, because
// the input dialog is reused and would otherwise keep the warning of the devices shown before.
void TooldeskSetWidget::noteUnread(TooldeskTabDialog *dialog, const QList<DeviceBaseInfo> &devices)
{
    if (!dialog)
        return;
    const QList<DeviceBaseInfo> unread = unreadOf(devices);
    dialog->setNotice(unread.isEmpty() ? QString()
                                       : WaitOutcome().leaving(unread).describe(
                                             tr("Not read from the device: its settings are not known and nothing is "
                                                "written. Select it in the device tree to read it again.")));
}

// Tries to read unread devices of the selection once more. Offline ones are skipped, since they
// cannot answer. The work is put off to the event loop, judged by the records afterwards, told to
// the operator, and followed by a refresh of the dialogs.
void TooldeskSetWidget::readAgainIfUnread()
{
    // A read in progress runs event loops, so further clicks can arrive here in the middle of it.
    // They are ignored instead of queuing another read of the same devices.
    if (m_bReadingUnread)
        return;
    QList<DeviceBaseInfo> unread;
    for (const DeviceBaseInfo &device : unreadOf(selectedDevices()))
        if (isOnlineDevice(device))
            unread << device;
    if (unread.isEmpty())
        return;
    // After the click: the read runs its own event loops, and the tree it rebuilds is the
    // one whose click is being handled.
    QTimer::singleShot(0, this, [this, unread] {
        // Two clicks may each have queued this closure before either one ran. When the second is
        // delivered inside the event loops of the first, the flag is already set and it stops
        // here.
        if (m_bReadingUnread)
            return;
        // Another read under way takes these devices' turn: nothing was tried, nothing is told.
        if (StateModel::ResultModel::getInstance()->getIsRuning())
            return;
        m_bReadingUnread = true;
        // The call works on a copy, so `unread` stays the list against which the result is
        // measured below.
        QList<DeviceBaseInfo> list = unread;
        SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(list);
        m_bReadingUnread = false;
        // Success is judged by the read mark in the records and not by the call itself. With two
        // devices of which one still fails, the list holds that one and the message names it.
        const QList<DeviceBaseInfo> still = unreadOf(unread);
        if (still.isEmpty())
            reportSuccess(tr("The device was read again."));
        else
            reportFailure(WaitOutcome().leaving(still).describe(tr("The device could not be read again.")));
        // Dialogs open on these devices show what was read now.
        showDialogsAgain();
    });
}

// Fills the open dialogs again with the current records, for the same selection. A dialog that
// shows other devices is skipped; followSelection takes care of that case.
void TooldeskSetWidget::showDialogsAgain()
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (m_pInputWidget && m_pInputWidget->isVisible() && devices == m_inputShownFor)
        showInputsAgain();
    if (m_pOutputWidget && m_pOutputWidget->isVisible() && devices == m_outputShownFor) {
        // By its tab's place: a new language renames the tabs.
        const int tab = m_pOutputWidget->tabWidget() ? m_pOutputWidget->tabWidget()->currentIndex() : 0;
        const QPoint at = m_pOutputWidget->pos();
        slot_OnBtnOutputResolutionClick(false);
        if (m_pOutputWidget) {
            // If the refilled dialog has fewer tabs than before, the remembered position may not
            // exist. In that case the tab it opened on stays in front.
            if (QTabWidget *tabs = m_pOutputWidget->tabWidget(); tabs && tab < tabs->count())
                tabs->setCurrentIndex(tab);
            m_pOutputWidget->move(at);
        }
    }
}

// --- inputs ----------------------------------------------------------------

void TooldeskSetWidget::slot_OnBtnInputResolutionClick(bool)
{
    // Opens the input dialog or refills it if it already exists. The dialog object is created once
    // and kept; each call decides anew, from the first selected device, which page and which tabs
    // it has. followSelection and showInputsAgain come through here as well, so this path must
    // work on a dialog that is already visible.
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // These connections do not depend on the device and are made together with the dialog. Making
    // them on each opening would deliver every change several times, since plain connections add
    // up.
    if (!m_pInputWidget) {
        m_pInputWidget = new TooldeskInputWiget(TooldeskWidgetManager::getMainWindow(), tr("Input Setting"));
        m_pInputWidget->initControls();
        connect(m_pInputWidget, &TooldeskInputWiget::signal_ValueChanged, this,
                &TooldeskSetWidget::slot_CompleteInputResolution);
        connect(m_pInputWidget, &TooldeskInputWiget::signal_ResolutionChanged, this,
                &TooldeskSetWidget::slot_CompleteInputZW38Resolution);
        connect(m_pInputWidget, &TooldeskInputWiget::signal_set_input_combine, this,
                &TooldeskSetWidget::slot_input_setzw38);
        connect(m_pInputWidget, &TooldeskInputWiget::signal_ChangeCutMaxPoint, this,
                &TooldeskSetWidget::slot_ChangeCutMaxPoint);
        connect(m_pInputWidget, &TooldeskInputWiget::signal_edidResetBtnClicked, this,
                &TooldeskSetWidget::slot_edidResetBtnClicked);
        connect(m_pInputWidget, &TooldeskInputWiget::signal_edidImportBtnClicked, this,
                &TooldeskSetWidget::slot_edidImportBtnClicked);
        connect(m_pInputWidget, &TooldeskInputWiget::signal_edidExportBtnClicked, this,
                &TooldeskSetWidget::slot_edidExportBtnClicked);
        connect(m_pInputWidget, &TooldeskInputWiget::signal_OnInputHDCPChange, this,
                &TooldeskSetWidget::slot_OnInputHDCPChange);
        connect(m_pInputWidget, &TooldeskInputWiget::signal_OnInputHDRChange, this,
                &TooldeskSetWidget::slot_OnInputHDRChange);
        connect(m_pInputWidget, &TooldeskInputWiget::signal_OnInputAudioChange, this,
                &TooldeskSetWidget::slot_OnInputAudioChange);
        connect(this, &TooldeskSetWidget::signal_edidFileAviable, m_pInputWidget,
                &TooldeskInputWiget::signal_edidFileAviable);
        // The guard reads m_inputShownFor when Apply is pressed, not when it is installed. One
        // installation therefore serves all later fills of the reused dialog.
        m_pInputWidget->setApplyGuard([this] { return showsSelection(m_inputShownFor); });
    }
    // Recorded with each fill. The Apply guard, followSelection and the refresh after a failed
    // write all compare this list with the selection to decide whether the page still belongs to
    // it.
    m_inputShownFor = devices;
    // The quality and hot-backup changes are wired by the tab set-ups below, each only when
    // its tab was filled: a set-up that stops leaves its changes unsent.
    disconnect(m_pInputWidget, &TooldeskInputWiget::signal_OnImageQualityChange, this,
               &TooldeskSetWidget::slot_ImageQualityParamChanged);
    disconnect(m_pInputWidget, &TooldeskInputWiget::signal_OnConfigInputSourceBackupEvent, this,
               &TooldeskSetWidget::slot_CompleteInputBackup);
    m_pInputWidget->setInputWindowTitle(tr("Input Setting"));
    m_pInputWidget->setVisbleWindow(true);
    const DeviceBaseInfo first = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    // The dialog opens on the input picked in the signal tree, when it is one of this device's.
    StateModel::DeviceControlDataModel *selection = DeviceControlDataModel::getInstance();
    const QList<DeviceBaseInfo> picked = selection->getSigCurSelDevice();
    // The pick in the signal tree counts when the selection holds that kind of pick and its device
    // has the same port name and connect ID as the first device shown. If the pick is on another
    // device, the dialog opens on its own choice, because an input of that device would mean
    // nothing here.
    const bool pickedHere = selection->getEmSigEffectiveType() == CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0)
                            && !picked.isEmpty() && picked.first().getCommPortName() == first.getCommPortName()
                            && picked.first().getConnectID() == first.getConnectID();
    // These three models get the DVI page; all others get the resolution page. The two pages
    // report through different signals and end in applyInputResolution with a different flag,
    // which also decides whether the inputs are read back.
    if (book->isDeviceZW38(first) || book->isDeviceWF32L(first) || book->isDeviceKovraKi(first)) {
        m_pInputWidget->initZW38InputResData(tr("Input"));
        if (InputSetZW38 *inputs = m_pInputWidget->dviPage(); inputs && pickedHere)
            inputs->chooseInput(selection->getCurSelSiganl());
    } else {
        initInputResData(m_pInputWidget);
        if (InputResolutionFrame *inputs = m_pInputWidget->inputResolutionPage(); inputs && pickedHere)
            inputs->chooseInput(selection->getCurSelSiganl());
    }
    // The last argument of these three calls means "remove the tab", hence the negations. Their
    // order matters: the quality set-up disconnects signal_OnImageQualityChange, and the Advanced
    // set-up connects it again. Run the other way round, a device with an Advanced tab but no
    // Quality tab would lose the changes made on Advanced.
    initInputImageQualityData(m_pInputWidget, !book->isSupportInputImageQuality(first));
    initInputBackupData(m_pInputWidget, !book->isSupportInputSourceHotback(first));
    initInputAdvanced(m_pInputWidget, !book->isSupportInputAdvanced(first));
    noteUnread(m_pInputWidget, devices);
    slot_setPgmStatus(IConfigure::getPvwPgmValue());
}

// Fills the resolution page with the refresh rates from the first device's description and selects
// that device in it.
void TooldeskSetWidget::initInputResData(TooldeskInputWiget *dialog)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (!dialog || devices.isEmpty())
        return;
    // The dialog's connections are made once, when it is created.
    QStringList rates;
    // The rates come as one text separated by bars: "50|60" becomes two entries. Without a
    // description the list stays empty. An empty text, by contrast, gives a list with one empty
    // entry, as QString::split does.
    if (DeviceCapability *capability = DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(devices.first()))
        if (ResolutionParam *param = capability->getResolutionParam())
            rates = param->getRefresRate().split(QLatin1Char('|'));
    dialog->initInputResWidget(tr("Input"), rates);
    dialog->setCurrentSelectedIndex(devices.first());
}

namespace {
// Devices that take a while to settle new input resolutions before they can be read back;
// their preview scene also holds the input quality the Quality tab shows.
bool isInputReadBackFamily(const DeviceBaseInfo &device)
{
    DeviceBookModel *book = DeviceBookModel::getInstance();
    return book->isDeviceW2270(device) || book->isDeviceWB21(device) || book->isDeviceW2170m(device)
           || book->isDeviceWF900(device) || book->isDeviceWF500(device) || book->isDeviceWF300(device)
           || book->isDeviceBQF500(device) || book->isDeviceBQF300(device);
}

// Finds the quality record of an input by type, source number and signal group together; a match
// in two of them is another input. The pointer leads into the caller's list, so it holds only as
// long as that list exists and is not changed. Null means that the input has no record.
const StateModel::InputSourceImageQuality *findQuality(const QList<StateModel::InputSourceImageQuality> &colours,
                                                       const StateModel::InputInfo &info)
{
    for (const StateModel::InputSourceImageQuality &record : colours) {
        if (record.inputType() == info.inputType() && record.getSourceNo() == info.getInputSourceNo()
            && record.getSignalGroupNo() == info.getGroupNo())
            return &record;
    }
    return nullptr;
}
} // namespace

// Builds a row of ones and zeros telling which quality inputs have a signal, combined over all
// selected devices. Inputs are filtered per device, and the rows are then joined by position. With
// no selection the caller's list is left as it came.
void TooldeskSetWidget::getDevImageQualitySignalListIsHaveSignal(QList<int> &hasSignal) const
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    hasSignal.clear();
    // Decided once from the first device and applied to the whole group.
    const bool isVirtual = devices.first().getIsVirtualDevice();
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        QList<StateModel::InputPropertyData> inputs;
        data->getInputResolution(inputs);
        // Signals are judged against the cached colour list, whichever list the tab shows.
        const QList<StateModel::InputSourceImageQuality> colours = data->getInputColorList();
        QList<int> deviceSignals;
        for (const StateModel::InputPropertyData &input : qAsConst(inputs)) {
            const StateModel::InputInfo info = input.getInputInfo();
            if (!qualityKeeps(device, info))
                continue;
            // A real device contributes an input when there is a quality record for it; type 255
            // is passed over without a search. A virtual device has no records read from hardware,
            // so this test is waived for it.
            if (!isVirtual && (info.inputType() == 255 || !findQuality(colours, info)))
                continue;
            // Reduced to exactly 1 or 0, so that the rows of several devices can be joined with a
            // logical "and".
            deviceSignals.append(info.getTimingState() == 1 ? 1 : 0);
        }
        // Every device must have a signal for the input to count as having one.
        if (hasSignal.isEmpty()) {
            // The first device that contributes anything sets the row. One with no fitting input
            // leaves it empty, so the next device starts it instead of clearing everything.
            hasSignal = deviceSignals;
        } else {
            // Joined up to the shorter of the two rows. With 1,0,1 from the first device and 1,1
            // from the second, the result is 1,0,1: the third place has no counterpart and keeps
            // the first device's value.
            for (int k = 0; k < qMin(hasSignal.size(), deviceSignals.size()); ++k)
                hasSignal[k] = hasSignal.at(k) && deviceSignals.at(k);
        }
    }
}

// Collects the names and values for the Quality tab. Both lists grow together, so entry i of one
// belongs to entry i of the other. The result is false with no selection or as soon as one
// selected device has no record.
bool TooldeskSetWidget::inputQualityLists(QList<QString> &names, QList<StateModel::ImageQualityAdjustment> &adjustments) const
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return false;
    for (int i = 0; i < devices.size(); ++i) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(i));
        if (!data)
            return false;
        // Only the first device supplies rows; the rounds for the others are there to confirm that
        // each of them has a record.
        if (i != 0)
            continue;
        const DeviceBaseInfo &device = devices.at(i);
        QList<StateModel::InputPropertyData> inputs;
        data->getInputResolution(inputs);
        QList<StateModel::InputSourceImageQuality> colours = data->getInputColorList();
        // For these families the values shown come from the preview scene when there is one, else
        // from the cached colour list. slot_ImageQualityParamChanged chooses its comparison values
        // in the same way; the two must stay alike, or values nobody touched would look changed.
        if (isInputReadBackFamily(device)) {
            if (StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
                    CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW))
                colours = scene->getInputQuality();
        }
        const bool isVirtual = device.getIsVirtualDevice();
        for (const StateModel::InputPropertyData &input : qAsConst(inputs)) {
            const StateModel::InputInfo info = input.getInputInfo();
            if (!qualityKeeps(device, info))
                continue;
            StateModel::ImageQualityAdjustment adjustment;
            // A virtual device is shown with default values. For a real one an input without a
            // record is skipped before anything is appended, which keeps the names and values in
            // step.
            if (!isVirtual) {
                const StateModel::InputSourceImageQuality *match =
                    info.inputType() == 255 ? nullptr : findQuality(colours, info);
                if (!match)
                    continue;
                match->getImageQuality(adjustment);
            }
            names.append(info.getName());
            adjustments.append(adjustment);
        }
    }
    return true;
}

// Builds or removes the Quality tab. The change signal is cut first and connected last, so setting
// the values below cannot be taken for an edit by the operator and sent to the devices.
void TooldeskSetWidget::initInputImageQualityData(TooldeskInputWiget *dialog, bool remove)
{
    if (!dialog)
        return;
    disconnect(dialog, &TooldeskInputWiget::signal_OnImageQualityChange, this,
               &TooldeskSetWidget::slot_ImageQualityParamChanged);
    if (selectedDevices().isEmpty())
        return;
    if (remove) {
        dialog->removeTabImageQuality();
        return;
    }
    QList<int> hasSignal;
    getDevImageQualitySignalListIsHaveSignal(hasSignal);
    QList<QString> names;
    QList<StateModel::ImageQualityAdjustment> adjustments;
    // Leaving here keeps the signal cut: a tab that could not be filled does not send.
    if (!inputQualityLists(names, adjustments))
        return;
    dialog->initImageQualityWidget(tr("Quality"), names, hasSignal);
    dialog->setImageQualityList(adjustments);
    connect(dialog, &TooldeskInputWiget::signal_OnImageQualityChange, this,
            &TooldeskSetWidget::slot_ImageQualityParamChanged);
}

// Entry for data that arrives without being asked for. Input resolutions and names reach the
// auxiliary dialog and the input dialog, prompter data the auxiliary dialog, and output data the
// mosaic shown in the output dialog. Any other type passes through without effect.
void TooldeskSetWidget::slot_autoSyncModelData_Changed(int dataType, int)
{
    // Data a device pushed: the open dialogs follow it without losing their choices.
    const bool inputs = dataType == CommonType::SYSMDL_DATA_INPUT_RESOLUTION || dataType == CommonType::SYSMDL_DATA_INPUT_NAME;
    if (inputs || dataType == CommonType::SYSMDL_DATA_PROMPTER)
        showAuxDialog(true);
    // The page shows the first device, so its record is the one used, whichever device the data
    // came from.
    if (dataType == CommonType::SYSMDL_DATA_OUTPUT && m_pOutputWidget && !selectedDevices().isEmpty()) {
        if (StateModel::DeviceControlData *data =
                DeviceControlDataModel::getInstance()->findDeviceControlData(selectedDevices().first())) {
            StateModel::OutputMosaicInfo mosaic;
            data->getOutputMosaicInfo(mosaic);
            m_pOutputWidget->autoSyncOutputMosaic(mosaic);
        }
    }
    // From here on it concerns the input dialog and input data; output and prompter data end at
    // this point.
    if (!m_pInputWidget || !inputs)
        return;
    QList<QString> names;
    QList<StateModel::ImageQualityAdjustment> adjustments;
    inputQualityLists(names, adjustments);
    m_pInputWidget->autoSyncInputData(names, adjustments);
}

// Builds or removes the hot-backup tab from the first device's record. The change signal is
// connected after the page is filled. Since the tab can be filled again on the same dialog, the
// connection is a unique one.
void TooldeskSetWidget::initInputBackupData(TooldeskInputWiget *dialog, bool remove)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (!dialog || devices.isEmpty())
        return;
    if (remove) {
        dialog->removeTabBackUp();
        return;
    }
    dialog->initBackupWidget(tr("HotBackup"));
    StateModel::DeviceControlData *first = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (first)
        dialog->setBackupInfo(first->getInputSourceBackupInfo());
    // The page shows the first device's pairs; a member holding others (one refused a
    // write, say) is named.
    StateModel::BatchVerdict others;
    // Starts at the second device, as the first is the measure for the others. Without a record of
    // the first there is nothing to compare with and the loop does not run. A member without a
    // record is not named here.
    for (int i = 1; first && i < devices.size(); ++i) {
        const StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(i));
        if (data && !(data->getInputSourceBackupInfo() == first->getInputSourceBackupInfo()))
            others.failed << devices.at(i);
    }
    // The note is set in both cases; the empty text removes a note left from an earlier group on
    // the reused dialog.
    dialog->setBackupMembersNote(others.failed.isEmpty() ? QString()
                                                         : tr("The devices of the group hold different hot backups; the "
                                                              "page shows the first one's. Others: %1")
                                                               .arg(others.failedNames()));
    connect(dialog, &TooldeskInputWiget::signal_OnConfigInputSourceBackupEvent, this,
            &TooldeskSetWidget::slot_CompleteInputBackup, Qt::UniqueConnection);
}

// Builds or removes the Advanced tab from the first device: the inputs that pass advancedKeeps,
// and the quality values found for them. The two lists can differ in length, since an input
// without a quality record is still listed.
void TooldeskSetWidget::initInputAdvanced(TooldeskInputWiget *dialog, bool remove)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (!dialog || devices.isEmpty())
        return;
    if (remove) {
        dialog->removeTabAdvanced();
        return;
    }
    const DeviceBaseInfo first = devices.first();
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    if (!data)
        return;
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    // A working copy: records are taken out of it while matching, and the device's cached list
    // must keep them.
    QList<StateModel::InputSourceImageQuality> colours = data->getInputColorList();
    QList<StateModel::InputInfo> listed;
    QList<StateModel::ImageQualityAdjustment> adjustments;
    for (const StateModel::InputPropertyData &input : qAsConst(inputs)) {
        const StateModel::InputInfo info = input.getInputInfo();
        if (!advancedKeeps(first, info))
            continue;
        listed.append(info);
        for (int k = 0; k < colours.size(); ++k) {
            const StateModel::InputSourceImageQuality &record = colours.at(k);
            if (record.inputType() != info.inputType() || record.getSourceNo() != info.getInputSourceNo()
                || record.getSignalGroupNo() != info.getGroupNo())
                continue;
            StateModel::ImageQualityAdjustment adjustment;
            record.getImageQuality(adjustment);
            // Type, number and group are written into the values because the lists do not run in
            // step. The dialog can tell from them which input the values belong to, and sameKey
            // needs them when the values come back as a change.
            adjustment.setInputSourceNo(info.getInputSourceNo());
            adjustment.setInputType(info.inputType());
            adjustment.setSignalGroupNo(info.getGroupNo());
            adjustments.append(adjustment);
            // A later input must not match the same record.
            colours.removeAt(k);
            // The removal has shifted the list and ended the life of `record`, so the search must
            // stop here and not go on with the old index.
            break;
        }
    }
    // A virtual device gets one default set of values for each listed input. Whatever was matched
    // above is thrown away first, or an input could appear twice.
    if (first.getIsVirtualDevice()) {
        adjustments.clear();
        for (const StateModel::InputInfo &info : qAsConst(listed)) {
            StateModel::ImageQualityAdjustment adjustment;
            adjustment.setSignalGroupNo(info.getGroupNo());
            adjustment.setInputSourceNo(info.getInputSourceNo());
            adjustment.setInputType(info.inputType());
            adjustments.append(adjustment);
        }
    }
    DeviceBookModel *book = DeviceBookModel::getInstance();
    dialog->initAdvancedWidget(tr("Advanced"), listed, false, book->isSupportInputRGBColorRange(first),
                               book->isSupportNewHDRsetting(first), adjustments);
    // The Quality tab may already have connected this same signal to this same slot. The unique
    // connection keeps one change from being handled and written twice.
    connect(dialog, &TooldeskInputWiget::signal_OnImageQualityChange, this,
            &TooldeskSetWidget::slot_ImageQualityParamChanged, Qt::UniqueConnection);
}

// Reads the input resolutions of all selected devices back after a write. It runs from the timer
// in finishInputResolution, when the devices have had time to apply the change, and ends in
// slot_CompleteReadInputSourceResult.
void TooldeskSetWidget::syncInputSourceResolutionData()
{
    const CommandMap map = keyForAll(selectedDevices(),
                                     CommonType::SYSMDL_DATA_INPUT_RESOLUTION, CommandKeys::All, false);
    writeAndWait(map, tr("Set the input data,Please waite..."), CommonType::SYSMDL_DATA_INPUT_RESOLUTION,
                 CommonType::SYSMDL_OPERATE_READ, -1,
                 [this](const WaitOutcome &r) { slot_CompleteReadInputSourceResult(r); }, true);
}

void TooldeskSetWidget::slot_CompleteReadInputSourceResult(const WaitOutcome &outcome)
{
    // The wait closed the progress dialog before it came here.
    qDebug() << "TooldeskSetWidget::slot_CompleteReadInputSourceResult enter";
    qDebug() << "TooldeskSetWidget::slot_CompleteReadInputSourceResult after IConfigure::stopProcessDialog";
    // A good read is silent, because the success of the write was told before the wait. After a
    // failed read the method still goes on and draws the link from the record as it is.
    if (!outcome.ok)
        reportFailure(outcome.describe(tr("Read input resolution fail!")));
    // The centre panel draws the current source as single or dual link.
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (data && m_manager)
        m_manager->sendDulinkMessage(data->getCurrenSourcePropety().getInputInfo().getISingleDuilnk() != 0);
}

void TooldeskSetWidget::slot_CompleteInputResolution()
{
    applyInputResolution(false);
}

void TooldeskSetWidget::slot_CompleteInputZW38Resolution()
{
    applyInputResolution(true);
}

// Sends the input setting of both input pages. The first device must be online or nothing happens
// at all; the others are sorted one by one into those written and those left out. The write stands
// on records the page has already filled, so this method chooses the targets and does not touch
// the values.
void TooldeskSetWidget::applyInputResolution(bool dviPage)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    DeviceBaseInfo first = devices.first();
    DeviceBookModel::getInstance()->getDeviceBaseInfo(first);
    // Tested before any sorting: the page shows this device, so with it offline the whole Apply is
    // refused with its own message.
    if (!isOnlineDevice(first)) {
        reportFailure(tr("The device is offline, can not run this operation!"));
        return;
    }
    // A device whose inputs were not read (its list is empty) is not written: it would get
    // whatever its cache held as the current input.
    StateModel::BatchVerdict left;
    CommandMap map;
    // Nor is one gone offline or without a record: it takes nothing and is named.
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        QList<StateModel::InputPropertyData> inputs;
        if (data)
            data->getInputResolution(inputs);
        // Either reason is enough to leave the device out. It goes into `left`, which makes the
        // final result a failure naming it even when all the others accept.
        if (inputs.isEmpty() || !isOnlineDevice(device)) {
            left.failed.append(device);
            continue;
        }
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_INPUT_RESOLUTION, CommandKeys::All});
    }
    // All devices were sorted out. There will be no answer to wait for, so the refusal is told
    // right away.
    if (map.isEmpty()) {
        reportFailure(left.describe(tr("Set input resolution fail!")));
        return;
    }
    const bool sent = writeAndWait(map, tr("Set the input data,Please waite..."), CommonType::SYSMDL_DATA_INPUT_RESOLUTION,
                 CommonType::SYSMDL_OPERATE_WRITE, -1, [this, dviPage, left](const WaitOutcome &answer) {
                     // Devices left out of the write failed too.
                     const WaitOutcome r = answer.leaving(left.failed);
                     if (dviPage)
                         slot_CompleteInputZW38Result(r);
                     else
                         slot_CompleteInputResult(r);
                 });
    // When nothing was sent the completion does not run, and this is the one place left to tell
    // the operator.
    if (!sent)
        reportFailure(tr("Set input resolution fail!"));
}

void TooldeskSetWidget::slot_CompleteInputResult(const WaitOutcome &outcome)
{
    finishInputResolution(outcome, false);
}

void TooldeskSetWidget::slot_CompleteInputZW38Result(const WaitOutcome &outcome)
{
    qDebug() << "TooldeskSetWidget::slot_CompleteInputZW38Result after IConfigure::stopProcessDialog";
    finishInputResolution(outcome, true);
}

// Ends an input Apply in a fixed order: tell the result, give refused devices their old values
// back, wait, then read back. The wait and the read also follow a failed write, since some devices
// of the batch may have accepted it.
void TooldeskSetWidget::finishInputResolution(const WaitOutcome &outcome, bool dviPage)
{
    if (outcome.ok)
        reportSuccess(tr("Set input resolution successful!"));
    else
        reportFailure(outcome.describe(tr("Set input resolution fail!")));
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // The page stored the new timing into every record before the write: a device that did
    // not take it still holds its old one, and so must its record and the page.
    if (!outcome.ok && !dviPage && m_pInputWidget) {
        // A failure that names nobody, such as a missing answer, counts against every selected
        // device. When two of three accepted, the list holds the third alone and the other two
        // keep their new values.
        const QList<DeviceBaseInfo> back = outcome.verdict.failed.isEmpty() ? devices : outcome.verdict.failed;
        m_pInputWidget->giveBackLastApply(back);
    }
    // The DVI page always reads back; the resolution page only on devices that need time to
    // settle. The read waits while the device applies the change.
    if (!dviPage && !isInputReadBackFamily(devices.first()))
        return;
    // The regular device check is held while a DVI input settles. The timer below switches it on
    // again, so each way out of this method after this line has to pass through that timer.
    if (dviPage)
        IConfigure::changeCheckDeviceThreadStat(false);
    const int waitMs = dviPage ? TooldeskWaits::dviInputWaitMs : TooldeskWaits::inputWaitMs;
    IConfigure::showProcessDialog(tr("Set the input data,Please waite..."), false);
    // The timer belongs to this widget: if the widget is destroyed during the wait, Qt drops the
    // call.
    QTimer::singleShot(waitMs, this, [this, dviPage] {
        // The dialog of the wait is closed before the read starts, because the read puts up its
        // own with the same text.
        IConfigure::stopProcessDialog();
        syncInputSourceResolutionData();
        // Taken up again once the call that starts the read has returned, without waiting for the
        // devices' answer to it.
        if (dviPage)
            IConfigure::changeCheckDeviceThreadStat(true);
        else
            IConfigure::stopProcessDialog(); // the resolution page's read-back runs without one
    });
}

// Writes the input combination to the selected devices whose inputs are known. Devices left out
// are added to the outcome, so a batch in which all written devices accept still ends as a failure
// naming the others.
void TooldeskSetWidget::slot_input_setzw38()
{
    qDebug() << "TooldeskSetWidget::slot_input_setzw38() begin";
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // A device whose inputs were never read holds no combination the operator could have
    // set from what it has: it is sent nothing. (One gone stays in and fails.)
    QList<DeviceBaseInfo> read, unread;
    for (const DeviceBaseInfo &device : devices) {
        const StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // A device with a record but no inputs is unread. One without any record falls into the
        // other branch and stays in the batch, where it is counted by its answer.
        if (data && !inputsRead(*data))
            unread.append(device);
        else
            read.append(device);
    }
    const QString failure = tr("Set input combination fail!");
    if (read.isEmpty()) {
        // The sentence names the devices twice for different purposes: as failed, and in the added
        // line as the ones whose inputs were not read.
        reportFailure(WaitOutcome().leaving(unread).describe(failure) + inputsNotRead(unread));
        return;
    }
    const CommandMap map = keyForAll(read, CommonType::SYSMDL_DATA_INPUT_COMBINE, CommandKeys::All, false);
    const QString progress = tr("Set the input data,Please waite...");
    writeAndWait(map, progress, CommonType::SYSMDL_DATA_INPUT_COMBINE, CommonType::SYSMDL_OPERATE_WRITE, -1,
                 [this, read, unread](const WaitOutcome &r) {
                     slot_CompleteInputSourceCombineResult(r.leaving(unread), CommonType::SYSMDL_OPERATE_WRITE, read,
                                                           unread);
                 });
    qDebug() << "TooldeskSetWidget::slot_input_setzw38() end";
}

// Serves both halves of the combination change, told apart by `operationType`. After the write it
// reports and arranges the read; after the read it refreshes the page and stops. That early end
// keeps the read from arranging another read.
void TooldeskSetWidget::slot_CompleteInputSourceCombineResult(const WaitOutcome &outcome, int operationType,
                                                              const QList<DeviceBaseInfo> &devices,
                                                              const QList<DeviceBaseInfo> &unread)
{
    qDebug() << "TooldeskSetWidget::slot_CompleteInputSourceCombineResult after IConfigure::stopProcessDialog";
    if (operationType == CommonType::SYSMDL_OPERATE_READ) {
        if (m_pInputWidget)
            m_pInputWidget->updateInputResolutionModelData();
        return;
    }
    // Only a failure is told; after a success the refreshed page shows the result.
    if (!outcome.ok)
        reportFailure(outcome.describe(tr("Set input combination fail!")) + inputsNotRead(unread));
    if (devices.isEmpty())
        return;
    // Read the written combinations back once the devices applied them, whatever the write
    // said; one read for the whole batch.
    const QString progress = tr("Set the input data,Please waite...");
    IConfigure::showProcessDialog(progress, false);
    QTimer::singleShot(TooldeskWaits::combinationWaitMs, this, [this, progress, devices] {
        IConfigure::stopProcessDialog();
        // The selection may have changed during the wait. Devices no longer selected are not read,
        // and if none remains the batch is empty and writeAndWait does nothing.
        const QList<DeviceBaseInfo> selected = selectedDevices();
        QList<DeviceBaseInfo> still;
        for (const DeviceBaseInfo &device : devices)
            if (selected.contains(device))
                still.append(device);
        const CommandMap map = keyForAll(still, CommonType::SYSMDL_DATA_INPUT_COMBINE, CommandKeys::All, false);
        writeAndWait(map, progress, CommonType::SYSMDL_DATA_INPUT_COMBINE, CommonType::SYSMDL_OPERATE_READ, -1,
                     [this](const WaitOutcome &r) {
                         slot_CompleteInputSourceCombineResult(r, CommonType::SYSMDL_OPERATE_READ);
                     },
                     true);
    });
}

// Follows results that change what the input dialog lists. A batch of results may mix many types;
// one fitting entry is enough to refresh, and the refresh happens once for the batch.
void TooldeskSetWidget::slot_OnInputSourceChanged(bool, QList<StateModel::st_ResultData> results)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || !m_pInputWidget)
        return;
    DeviceBaseInfo first = devices.first();
    // Input numbers, names and resolutions all change what the open dialog lists.
    const bool inputsChanged = std::any_of(results.cbegin(), results.cend(), [](const StateModel::st_ResultData &r) {
        return r.dataType == 8 || r.dataType == CommonType::SYSMDL_DATA_INPUT_NAME
               || r.dataType == CommonType::SYSMDL_DATA_INPUT_RESOLUTION;
    });
    if (!inputsChanged)
        return;
    // Every device's resolution page follows its inputs; only the Quality tab needs the capability.
    m_pInputWidget->updateInputResolutionModelData();
    // The Quality tab is rebuilt only where the first device has one; on other devices this call
    // would add a tab that was removed on opening.
    if (DeviceBookModel::getInstance()->isSupportInputImageQuality(first))
        initInputImageQualityData(m_pInputWidget, false);
}

namespace {

// The same three-part comparison as findQuality, but against values that carry their own type,
// number and group.
bool sameKey(const StateModel::InputSourceImageQuality &record, const StateModel::ImageQualityAdjustment &adjustment)
{
    return record.inputType() == adjustment.inputType() && record.getSourceNo() == adjustment.getInputSourceNo()
           && record.getSignalGroupNo() == adjustment.getSignalGroupNo();
}

// The same kind of source: type and number.
bool sameSource(const StateModel::InputInfo &a, const StateModel::InputInfo &b)
{
    return a.getInputSourceType() == b.getInputSourceType() && a.getInputSourceNo() == b.getInputSourceNo();
}

// An input is known by its signal group, type and number: two groups may each hold an HDMI 1.
bool sameInput(const StateModel::InputInfo &a, const StateModel::InputInfo &b)
{
    return a.getGroupNo() == b.getGroupNo() && sameSource(a, b);
}

// `own` with the values in which `incoming` differs from `shown` (what the page showed, the
// first device's): the operator's change, each device keeping its other values.
StateModel::ImageQualityAdjustment withChanges(StateModel::ImageQualityAdjustment own,
                                               const StateModel::ImageQualityAdjustment &shown,
                                               const StateModel::ImageQualityAdjustment &incoming)
{
    // The values are compared through Qt's property system, so a value must be declared as a
    // property to be carried over. Starting at the property offset leaves out those inherited from
    // base classes. Example: the page showed brightness 50 and contrast 50, the operator sets
    // brightness 60, and a device holding 40 and 30 ends with 60 and 30.
    const QMetaObject *meta = incoming.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QByteArray name = property.name();
        // These three properties say which input the values belong to and are no setting. Copying
        // them would hand one device's input identity to another's record. The match is by exact
        // spelling, capitals included.
        if (name == "inputSourceType" || name == "InputSourceNo" || name == "SignalGroupNo")
            continue;
        const QVariant value = property.read(&incoming);
        if (value != property.read(&shown))
            property.write(&own, value);
    }
    return own;
}

// The preview scene a device is being edited in. It can be null, and the callers test for that
// before using it.
StateModel::DeviceScenesData *editScene(const DeviceBaseInfo &device)
{
    return StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device,
                                                                            PRESET_EDIT_PVW);
}

} // namespace

// Takes a change from the Quality or the Advanced tab and applies it to each selected device in
// turn. It first finds what the page had shown, then puts the difference into every device's own
// record, stores it in the cache and the preview scene, and sends one write for all.
void TooldeskSetWidget::slot_ImageQualityParamChanged(StateModel::ImageQualityAdjustment adjustment, bool limitedOnly)
{
    qDebug() << "TooldeskSetWidget::slot_ImageQualityParamChanged";
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // What the Quality tab showed for the input: the first device's record of it.
    StateModel::ImageQualityAdjustment shown = adjustment;
    bool hasShown = false;
    // The comparison values come from the same list the tab was filled from. If another list were
    // used, values that the operator did not touch could differ from it and be pushed onto every
    // device.
    if (StateModel::DeviceControlData *first = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first())) {
        QList<StateModel::InputSourceImageQuality> colours = first->getInputColorList();
        if (isInputReadBackFamily(devices.first()))
            if (StateModel::DeviceScenesData *scene = editScene(devices.first()))
                colours = scene->getInputQuality();
        for (const StateModel::InputSourceImageQuality &record : qAsConst(colours))
            if (sameKey(record, adjustment)) {
                record.getImageQuality(shown);
                hasShown = true;
                break;
            }
    }
    CommandMap map;
    QList<DeviceBaseInfo> unread;
    bool keyed = false;
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // Nothing of this device has been changed yet, so being left out costs it nothing: its
        // record stays as it was, and the outcome names it.
        if (!data || isGone(device)) {
            unread << device;
            continue;
        }
        QList<StateModel::InputSourceImageQuality> colours = data->getInputColorList();
        StateModel::InputSourceImageQuality changed;
        bool matched = false;
        for (StateModel::InputSourceImageQuality &record : colours) {
            if (!sameKey(record, adjustment))
                continue;
            StateModel::ImageQualityAdjustment current;
            record.getImageQuality(current);
            // Three ways to take the change over. With `limitedOnly` set, the limit-to-full choice
            // is the single value that changes. Otherwise, when the shown values are known, the
            // difference to them is applied. Without them the whole set is taken, except
            // limit-to-full, which stays the device's own.
            if (limitedOnly) {
                current.setLimitToFull(adjustment.getIsLimitToFull());
                record.setImageQuality(current);
            } else if (hasShown) {
                // The full set is not copied, since it holds the first device's other values. If
                // the operator moved saturation alone, a second device keeps its own brightness
                // and contrast.
                record.setImageQuality(withChanges(current, shown, adjustment));
            } else {
                StateModel::ImageQualityAdjustment incoming = adjustment;
                incoming.setLimitToFull(current.getIsLimitToFull());
                record.setImageQuality(incoming);
            }
            // A copy is kept because it is needed after the loop, to name the input for the write.
            changed = record;
            matched = true;
            break;
        }
        if (!matched) {
            // Its list lacks the input (its read failed): nothing is made up or sent for it.
            unread << device;
            continue;
        }
        // The list goes back into the record before the command is sent, as the write takes its
        // values from there.
        data->setInputColorList(colours);
        // Each device keeps the list in its own preview scene.
        if (StateModel::DeviceScenesData *scene = editScene(device))
            scene->setInputQuality(colours);
        // The flag names the input each device writes from its own list; a device whose
        // list lacks the input (its read failed) must not make it a default one, which
        // would fail or misdirect the others' writes. That device fails on its own.
        if (matched && !keyed) {
            DeviceControlDataModel::getInstance()->setInputColorChangedFlag(changed);
            keyed = true;
        }
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_INPUT_IMAGE_QUALITY, CommandKeys::All});
    }
    // No device holds the input: the flag still names it, never an earlier change's input.
    if (!keyed) {
        StateModel::InputSourceImageQuality named(EInputSourceType(adjustment.inputType()),
                                                  adjustment.getInputSourceNo(), adjustment.getSignalGroupNo(),
                                                  adjustment);
        DeviceControlDataModel::getInstance()->setInputColorChangedFlag(named);
    }
    // The batch may be empty here. writeReportingTo then names the devices in `unread` without
    // sending anything.
    writeReportingTo(map, unread, CommonType::SYSMDL_DATA_INPUT_IMAGE_QUALITY,
                     [this](const WaitOutcome &r) { slot_CompleteQualityResult(r); });
}

// A success is told by message index alone. A failure sends an index to the manager and a sentence
// naming the devices to the status line.
void TooldeskSetWidget::slot_CompleteQualityResult(const WaitOutcome &outcome)
{
    if (outcome.ok) {
        reportStatus(9, true);
        return;
    }
    if (m_manager)
        m_manager->sendMessageInfo(22, failureColour());
    reportFailure(outcome.describe(tr("Set input image quality fail!")));
}

// Shared body of the HDCP, HDR and audio changes. For each device it finds the device's own entry
// of the input, prepares an undo, lets `change` edit the entries, and makes the edited one current
// for the write. `change` returns whether it altered the entry it was given, and `firstMatchOnly`
// ends the search at the first one altered.
void TooldeskSetWidget::changeInputs(const char *handler, const StateModel::InputInfo &changedInput,
                                     const std::function<bool(StateModel::InputInfo &)> &change, bool firstMatchOnly)
{
    qDebug() << (QByteArray("TooldeskSetWidget::") + handler).constData();
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // The handler's name is more than a log text: it switches on the handling of the scene's audio
    // list. The text passed by slot_OnInputAudioChange and the one here must be changed together.
    const bool audio = QByteArray(handler) == "slot_OnInputAudioChange";
    CommandMap map;
    Undo undo;
    QList<DeviceBaseInfo> unread;
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        QList<StateModel::InputPropertyData> inputs;
        if (data)
            data->getInputResolution(inputs);
        // The controller writes the current input: each device's own record of the changed
        // input, never the first device's; a device that does not list it is not written.
        int own = -1;
        // Looks for the first entry in effect with the same group, type and number. The index
        // found is used again below to choose the current input, so the list must not be reordered
        // in between.
        for (int i = 0; i < inputs.size() && own < 0; ++i)
            if (inputs[i].getInputInfo().IsEffictiveInput() && sameInput(inputs[i].getInputInfo(), changedInput))
                own = i;
        // A device that dropped out is named and its record kept as it was.
        if (own < 0 || isGone(device)) {
            unread << device;
            continue;
        }
        // A device that refuses keeps its own inputs: its record gets them back.
        const StateModel::InputPropertyData current = data->getCurrenSourcePropety();
        const StateModel::DeviceScenesData *scene = editScene(device);
        const bool withScene = audio && scene;
        const StateModel::audioInfo sceneAudio = withScene ? scene->getAudio() : StateModel::audioInfo();
        // The undo takes its copies now, before the loop below edits `inputs`; captured later, it
        // would restore the new values. It looks the device's record up again when it runs,
        // because the answer comes later and the record may be gone by then.
        undo.insert(device, [device, inputs, current, withScene, sceneAudio] {
            StateModel::DeviceControlData *own = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
            if (!own)
                return;
            own->setInputResolution(inputs);
            own->setCurrenSourcePropety(current);
            if (StateModel::DeviceScenesData *shown = withScene ? editScene(device) : nullptr)
                shown->setAudio(sceneAudio);
        });
        for (int i = 0; i < inputs.size(); ++i) {
            StateModel::InputInfo info = inputs[i].getInputInfo();
            // What counts as a match is left to `change`. The HDCP handler accepts each input in
            // effect, so the switch goes to all of them, while the HDR and audio handlers refuse
            // every input but the one changed.
            if (!info.IsEffictiveInput() || !change(info))
                continue;
            inputs[i].setInputInfo(info);
            if (audio) {
                // The device's own preview scene follows its audio choice.
                if (StateModel::DeviceScenesData *scene = editScene(device)) {
                    StateModel::audioInfo audioInfo = scene->getAudio();
                    QList<int> list = audioInfo.getInputAudio();
                    // The scene keeps its audio choices by input position. A scene list shorter
                    // than the device's input list has no place for this one, and is left as it
                    // is.
                    if (i < list.size()) {
                        list[i] = int(changedInput.getInputAudio());
                        audioInfo.setInputAudio(list);
                        scene->setAudio(audioInfo);
                    }
                }
            }
            // Each device's own first match, whatever the devices before it held.
            if (firstMatchOnly)
                break;
        }
        data->setInputResolution(inputs);
        // Taken from the list after the edit, so the current input carries the new values. The
        // undo above holds the current input from before.
        data->setCurrenSourcePropety(inputs.at(own));
        map.insert(device,
                   CommandKeys::key(CommonType::SYSMDL_DATA_INPUT_RESOLUTION, CommandKeys::InputResolution::Operation));
    }
    // Each device's own link and state decide whether it is written, not the first device's.
    writeOrUndo(CommonType::SYSMDL_DATA_INPUT_RESOLUTION, map, tr("Set input fail!"), undo, [this] { showInputsAgain(); });
}

// Refills the visible input dialog, mostly after a refused change has put the old records back. It
// does nothing if the dialog is closed or shows other devices, so it cannot bring up a window the
// operator has shut.
void TooldeskSetWidget::showInputsAgain()
{
    if (!m_pInputWidget || !m_pInputWidget->isVisible() || selectedDevices() != m_inputShownFor)
        return;
    // The tab widget found here is still valid after the refill, because the input dialog is
    // reused and not made anew. The output dialog needs its tab widget looked up again.
    QTabWidget *tabs = m_pInputWidget->tabWidget();
    const int tab = tabs ? tabs->currentIndex() : 0;
    slot_OnBtnInputResolutionClick(false);
    if (tabs && tab < tabs->count())
        tabs->setCurrentIndex(tab);
}

// Puts the HDCP switch of the changed input onto each input in effect of the device. The closure
// accepts every input it is given and no first-match limit is set.
void TooldeskSetWidget::slot_OnInputHDCPChange(StateModel::InputInfo info)
{
    changeInputs("slot_OnInputHDCPChange", info, [&](StateModel::InputInfo &input) {
        input.setHDCPSwitch(info.getHDCPSwitch());
        return true;
    });
}

// Changes the colour area, dynamic range and MAXCLL settings of one input. Other inputs are
// refused by returning false, which leaves their entries untouched, and the search ends once the
// entry is found.
void TooldeskSetWidget::slot_OnInputHDRChange(StateModel::InputInfo info)
{
    changeInputs(
        "slot_OnInputHDRChange", info,
        [&](StateModel::InputInfo &input) {
            if (!sameInput(input, info))
                return false;
            input.setInputColorArea(info.getInputColorArea());
            input.setDynamicRange(info.getDynamicRange());
            input.setMAXCLLSelect(info.getMAXCLLSelect());
            input.setMAXCLLValue(info.getMAXCLLValue());
            return true;
        },
        true);
}

// Changes the audio choice of one input. Besides the input record, changeInputs also updates the
// audio list of each device's preview scene for this handler.
void TooldeskSetWidget::slot_OnInputAudioChange(StateModel::InputInfo info)
{
    changeInputs(
        "slot_OnInputAudioChange", info,
        [&](StateModel::InputInfo &input) {
            if (!sameInput(input, info))
                return false;
            input.setInputAudio(info.getInputAudio());
            return true;
        },
        true);
}

// Gives every fitting device the whole set of hot-backup pairs from the page, not just the
// difference. A device without a record, with unread inputs or no longer present is not touched.
void TooldeskSetWidget::slot_CompleteInputBackup(StateModel::InputSourceBackupInfo info)
{
    QList<DeviceBaseInfo> unfit;
    CommandMap fit;
    Undo undo;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data || !inputsRead(*data) || isGone(device)) {
            unfit << device;
            continue;
        }
        const StateModel::InputSourceBackupInfo was = data->getInputSourceBackupInfo();
        // Each device gets an undo of its own holding its earlier pairs, so a refusal by one
        // device can be taken back without disturbing those that accepted.
        undo.insert(device, [device, was] {
            if (StateModel::DeviceControlData *own = DeviceControlDataModel::getInstance()->findDeviceControlData(device))
                own->setInputSourceBackupInfo(was);
        });
        data->setInputSourceBackupInfo(info);
        fit.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_INPUT_BACKUP, CommandKeys::All});
    }
    writeOrUndo(CommonType::SYSMDL_DATA_INPUT_BACKUP, fit, tr("Set hot backup fail!"), undo, [this] { showInputsAgain(); });
}

// --- EDID ------------------------------------------------------------------

bool TooldeskSetWidget::edidStart(const char *noData, DeviceBaseInfo &first)
{
    // Common start of the EDID actions. When it returns true, `first` has been refreshed from the
    // device book and has a cached record, which is why the callers use that record without
    // testing it. An offline device gets a message box; a missing record is logged with the text
    // in `noData`.
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return false;
    first = devices.first();
    if (!isOnlineDevice(first)) {
        CustomMegBox::informationMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"),
                                            tr("The device is offline, can not run this operation!"), tr("OK"));
        return false;
    }
    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(first);
    if (!DeviceControlDataModel::getInstance()->findDeviceControlData(first)) {
        qWarning() << noData;
        return false;
    }
    return true;
}

namespace {
// The input's EDID record of every selected device marked as (not) holding an EDID of the operator's.
void storeEdidAvailable(const QList<DeviceBaseInfo> &devices, bool available)
{
    // Marks the current input of each device. The nested records are edited as local copies, so
    // each level has to be set back into the one above it, or the change would be lost. It relies
    // on edidTargets having made the picked input the current one.
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        StateModel::InputPropertyData source = data->getCurrenSourcePropety();
        StateModel::EDIDData record = source.getEDIDData();
        record.setEdidAviable(available);
        source.setEDIDData(record);
        data->setCurrenSourcePropety(source);
    }
}

// The selected devices that list the input the operator picked (the first device's current
// one), each with that input made its current one and `change` applied; the others are
// added to `left`: a device's own current input may be another one, and one whose inputs
// were not read has none to take it.
TooldeskSetWidget::CommandMap edidTargets(const QList<DeviceBaseInfo> &devices, int sub, QList<DeviceBaseInfo> &left,
                                          const std::function<void(StateModel::InputPropertyData &)> &change = {})
{
    TooldeskSetWidget::CommandMap map;
    DeviceControlDataModel *model = DeviceControlDataModel::getInstance();
    StateModel::DeviceControlData *firstData = devices.isEmpty() ? nullptr : model->findDeviceControlData(devices.first());
    // If the first device has no record there is no picked input to look for. `shown` is then a
    // default value, and the test below sends every device to `left`.
    const StateModel::InputPropertyData shown = firstData ? firstData->getCurrenSourcePropety() : StateModel::InputPropertyData();
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = model->findDeviceControlData(device);
        QList<StateModel::InputPropertyData> inputs;
        if (data)
            data->getInputResolution(inputs);
        const auto listed = std::find_if(inputs.cbegin(), inputs.cend(), [&](const StateModel::InputPropertyData &input) {
            // The resolution page keeps the shown input by type and number only (its record
            // takes them over the one shown before), and each device groups its inputs itself.
            return sameSource(input.getInputInfo(), shown.getInputInfo());
        });
        // A device reaches the lines below this test only with a record and a listed input, so
        // neither needs testing again there.
        if (!data || !firstData || listed == inputs.cend() || TooldeskSetWidget::isGone(device)) {
            left.append(device);
            continue;
        }
        // The first device's record carries the operator's file choice.
        StateModel::InputPropertyData current = device == devices.first() ? shown : *listed;
        // The reset and the input export pass no change: for them it is enough to make the input
        // the current one.
        if (change)
            change(current);
        // Stored before the command goes out, because the write works on the device's current
        // input.
        data->setCurrenSourcePropety(current);
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_INPUT_RESOLUTION, sub});
    }
    return map;
}

// The devices of `map` the outcome knows to have succeeded.
QList<DeviceBaseInfo> tookIt(const TooldeskSetWidget::CommandMap &map, const WaitOutcome &r)
{
    // Sorts the answer by device. For a batch of A and B: a success gives both, a failure naming B
    // gives A, and a failure that names nobody gives none, since it is not known who accepted.
    QList<DeviceBaseInfo> took;
    if (!r.ok && r.verdict.failed.isEmpty())
        return took;
    for (const DeviceBaseInfo &device : map.keys())
        if (!r.verdict.failed.contains(device))
            took.append(device);
    return took;
}

// A path that does not exist is no directory either and is refused by the same test.
bool folderTakesFiles(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}
} // namespace

// Resets the EDID of the picked input on all selected devices that list it. The answer first
// updates the records of those that accepted, then slot_CompleteOutputResult tells the result; the
// number 22 marks this action in both places.
void TooldeskSetWidget::slot_edidResetBtnClicked()
{
    DeviceBaseInfo first;
    if (!edidStart("TooldeskSetWidget::slot_edidResetBtnClicked device is empty", first))
        return;
    QList<DeviceBaseInfo> left;
    const CommandMap map = edidTargets(selectedDevices(), CommandKeys::InputResolution::ResetEdid, left);
    const bool sent = writeAndWait(map, tr("reset the inputEdid data,Please waite..."),
                                   CommonType::SYSMDL_DATA_INPUT_RESOLUTION, CommonType::SYSMDL_OPERATE_WRITE,
                               22, [this, left, map](const WaitOutcome &r) {
                                   // Each device that took it keeps it, whoever else failed.
                                   storeEdidAvailable(tookIt(map, r), false);
                                   slot_CompleteOutputResult(r.leaving(left), CommonType::SYSMDL_DATA_INPUT_RESOLUTION, 22);
                               });
    // No device could be asked. The message names those left out, as no answer will arrive to do
    // so.
    if (!sent)
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tips"),
                                       WaitOutcome().leaving(left).describe(tr("input edid file reset failed")), tr("OK"));
}

// A null pointer counts as no valid EDID and does not reach the check itself.
bool TooldeskSetWidget::ResT_verify_EDID(unsigned char *p)
{
    return p && EdidTextFile::verify(p);
}

// Sends an EDID file chosen on the page to the picked input of all selected devices that list it.
// The file is read, parsed and checked before any record is changed, so a bad file leaves the
// cache as it was.
void TooldeskSetWidget::slot_edidImportBtnClicked()
{
    DeviceBaseInfo first;
    if (!edidStart("TooldeskSetWidget::slot_edidImportBtnClicked device is empty", first))
        return;
    StateModel::DeviceControlData *firstData = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    StateModel::InputPropertyData source = firstData->getCurrenSourcePropety();
    StateModel::EDIDData edid = source.getEDIDData();
    // Folder and file name come from the first device's record, where the page keeps the
    // operator's choice.
    QFile file(edid.getImportPath() + QLatin1Char('/') + edid.getFilename());
    if (!file.open(QIODevice::ReadOnly)) {
        // Sending would write whatever the cache held before as if it were the file.
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tips"),
                                       tr("input edid file import failed"), tr("OK"));
        return;
    }
    // At most 65536 bytes are read, so choosing a huge file by mistake does not load it into
    // memory. What lies beyond that is not looked at.
    QByteArray buffer = EdidTextFile::parse(file.read(64 * 1024));
    file.close();
    if (!ResT_verify_EDID(reinterpret_cast<unsigned char *>(buffer.data()))) {
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tips"), tr("Parse failed"),
                                       tr("OK"));
        return;
    }
    // Every selected device listing the operator's input receives the file into it.
    QList<DeviceBaseInfo> left;
    // The closure refers to `buffer` directly, which is fine because edidTargets calls it before
    // returning. The size is stored along with the bytes so that the two stay in step in each
    // record.
    const CommandMap map = edidTargets(selectedDevices(), CommandKeys::InputResolution::ImportEdid, left,
                                       [&buffer](StateModel::InputPropertyData &current) {
                                           StateModel::EDIDData record = current.getEDIDData();
                                           record.setEDIDData(buffer);
                                           record.setFileSize(buffer.size());
                                           current.setEDIDData(record);
                                       });
    const bool sent = writeAndWait(map, tr("import the inputEdid data,Please waite..."),
                                   CommonType::SYSMDL_DATA_INPUT_RESOLUTION, CommonType::SYSMDL_OPERATE_WRITE,
                               21, [this, left, map](const WaitOutcome &r) {
                                   // Each device that took it keeps it, whoever else failed.
                                   storeEdidAvailable(tookIt(map, r), true);
                                   slot_CompleteOutputResult(r.leaving(left), CommonType::SYSMDL_DATA_INPUT_RESOLUTION, 21);
                               });
    // Without a batch to send, this box takes the place of the answer's message.
    if (!sent)
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tips"),
                                       WaitOutcome().leaving(left).describe(tr("input edid file import failed")), tr("OK"));
}

namespace {
// When this is not empty, both EDID exports use it and show no folder dialog. It lives as long as
// the program, so a folder set once applies to each later export until it is emptied.
QString g_exportFolder;
// Returns the folder to export into. An empty string means that the operator cancelled, and the
// callers then stop without a message.
QString exportFolder(QWidget *parent, const QString &caption)
{
    if (!g_exportFolder.isEmpty())
        return g_exportFolder;
    return QFileDialog::getExistingDirectory(parent, caption, QString(), QFileDialog::ShowDirsOnly);
}
} // namespace

void TooldeskSetWidget::setExportFolderForTests(const QString &folder)
{
    g_exportFolder = folder;
}

// Exports the EDID of the first device's current input. Nothing is written to disk here: the
// folder is stored in the record, the device is asked for its data, and slot_CompleteOutputResult
// writes the file when the answer has come.
void TooldeskSetWidget::slot_edidExportBtnClicked()
{
    DeviceBaseInfo first;
    if (!edidStart("TooldeskSetWidget::slot_edidExportBtnClicked device is empty", first))
        return;
    const QString folder = exportFolder(this, tr("Export File"));
    if (folder.isEmpty())
        return;
    // The box says why: the operator can only mend what is named.
    auto failed = [](const QString &reason) {
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tips"),
                                       tr("input edid file export failed") + QLatin1Char('\n') + reason, tr("OK"));
    };
    // A folder that takes no file is known before the device is asked.
    if (!folderTakesFiles(folder)) {
        qWarning() << "write eidi fail";
        failed(tr("The folder %1 cannot be written.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    StateModel::InputPropertyData source = data->getCurrenSourcePropety();
    StateModel::EDIDData edid = source.getEDIDData();
    edid.setExportPath(folder);
    source.setEDIDData(edid);
    // The folder must be in the record before edidTargets runs. That function takes the first
    // device's current input from the record and stores it again, and the completion later reads
    // the folder from there.
    data->setCurrenSourcePropety(source);
    // The device check rests during the export. It is taken up again in slot_CompleteOutputResult,
    // or below when nothing could be sent; each new way out after this line needs the same.
    IConfigure::changeCheckDeviceThreadStat(false);
    // The file is the shown device's EDID: only that device is asked for it. Its failed
    // header or chunk read ends the export too (it comes as a read).
    QList<DeviceBaseInfo> left;
    const CommandMap map = edidTargets({first}, CommandKeys::InputResolution::ExportEdid, left);
    const bool sent = writeAndWaitFor(map, tr("export the inputEdid data,Please waite..."),
             ResultWaiter::byDataTypeOrFailedRead(CommonType::SYSMDL_DATA_INPUT_RESOLUTION, CommonType::SYSMDL_OPERATE_WRITE, 20),
             [this](const WaitOutcome &outcome) {
                 slot_CompleteOutputResult(outcome, CommonType::SYSMDL_DATA_INPUT_RESOLUTION, 20);
             });
    // The completion will not run, so both of its duties are done here: the device check goes on
    // again, and the operator is told why.
    if (!sent) {
        IConfigure::changeCheckDeviceThreadStat(true);
        failed(WaitOutcome().leaving(left).describe(tr("The device could not be asked.")));
    }
}

// Exports the EDID of the first device's output. As with the input, the folder is kept in the
// record, here inside the output resolution, and the file is written when the answer arrives. The
// device check is not stopped for this one.
void TooldeskSetWidget::slot_outputEdidExport()
{
    DeviceBaseInfo first;
    if (!edidStart("TooldeskSetWidget::slot_outputEdidExport device is empty", first))
        return;
    const QString folder = exportFolder(this, tr("Export File"));
    if (folder.isEmpty())
        return;
    if (!folderTakesFiles(folder)) {
        qWarning() << "write eidi fail";
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tips"),
                                       tr("output edid file export failed"), tr("OK"));
        return;
    }
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    StateModel::OutputMosaicInfo mosaic;
    data->getOutputMosaicInfo(mosaic);
    StateModel::OutputPropertyData resolution = mosaic.getOutputResolution();
    resolution.setExportEdidPath(folder);
    mosaic.setOutputResolution(resolution);
    // Resolution and mosaic were edited as local copies; storing them back makes the folder
    // available to the completion.
    data->setOutputMosaicInfo(mosaic);
    // The file is the shown device's output EDID: only that device is asked for it.
    CommandMap map;
    map.insert(first, CommandKeys::key(CommonType::SYSMDL_DATA_OUTPUT, CommandKeys::Output::ExportEdid));
    const bool sent = writeAndWait(map, tr("export the outputEdid data,Please waite..."), CommonType::SYSMDL_DATA_OUTPUT,
                                   CommonType::SYSMDL_OPERATE_WRITE, 19, [this](const WaitOutcome &outcome) {
                                       slot_CompleteOutputResult(outcome, CommonType::SYSMDL_DATA_OUTPUT, 19);
                                   });
    if (!sent)
        CustomMegBox::waringMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tips"),
                                       tr("output edid file export failed"), tr("OK"));
}

// Common end of the EDID actions and of the output Apply. Data type and notify type tell them
// apart: for input data 22 is a reset, 21 an import and 20 an export; for output data 19 is an
// export. Screen data with 3, or any other output result, ends an output Apply.
void TooldeskSetWidget::slot_CompleteOutputResult(const WaitOutcome &outcome, int dataType, int notifyType)
{
    QWidget *window = TooldeskWidgetManager::getMainWindow();
    // Worked out first because the device check has to be resumed even if the selection is empty
    // by now and the method leaves early.
    const bool inputExport = dataType == CommonType::SYSMDL_DATA_INPUT_RESOLUTION && notifyType == 20;
    // The export stopped the device check; it runs again whatever follows.
    if (inputExport)
        IConfigure::changeCheckDeviceThreadStat(true);
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo first = devices.first();
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    // Both actions end alike and differ in their texts and in the flag sent to the dialog: an
    // import makes an EDID file available, a reset takes it away.
    if (dataType == CommonType::SYSMDL_DATA_INPUT_RESOLUTION && (notifyType == 22 || notifyType == 21)) {
        const bool reset = notifyType == 22;
        if (!outcome.ok) {
            CustomMegBox::waringMessageBox(window, tr("Tips"),
                                           outcome.describe(reset ? tr("input edid file reset failed")
                                                                  : tr("input edid file import failed")),
                                           tr("OK"));
            return;
        }
        // The devices that took it were marked when the answer came.
        emit signal_edidFileAviable(!reset);
        CustomMegBox::informationMessageBox(window, tr("Tips"),
                                            reset ? tr("Reset edid file success") : tr("Import edid file success"),
                                            tr("OK"));
        return;
    }
    if (inputExport) {
        // The box says why: the operator can only mend what is named.
        auto failed = [window](const QString &reason) {
            CustomMegBox::waringMessageBox(window, tr("Tips"),
                                           tr("input edid file export failed") + QLatin1Char('\n') + reason, tr("OK"));
        };
        // Without a record, a default one stands in and its name goes through the same tests as a
        // real one. The name and the data are read now and not before the request, since the
        // answer brings them.
        const StateModel::EDIDData record = data ? data->getCurrenSourcePropety().getEDIDData() : StateModel::EDIDData();
        const QString name = record.getFilename();
        if (!outcome.ok) {
            failed(outcome.describe(tr("The device did not send the input's EDID.")));
            return;
        }
        // The name is about to be joined to the chosen folder, so it has to be a plain file name
        // before a path is built from it.
        if (!EdidTextFile::isPlainFileName(name)) {
            failed(tr("The device names the file \"%1\", which cannot be used as a file name.").arg(name));
            return;
        }
        const QString path = record.getExportPath() + QDir::separator() + name;
        if (!EdidTextFile::write(path, record.getEDIDData())) {
            failed(tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
            return;
        }
        CustomMegBox::informationMessageBox(window, tr("Tips"), tr("Export edid file success"), tr("OK"));
        return;
    }
    if (dataType == CommonType::SYSMDL_DATA_OUTPUT && notifyType == 19) {
        StateModel::OutputMosaicInfo m;
        if (data)
            data->getOutputMosaicInfo(m);
        const StateModel::OutputPropertyData r = m.getOutputResolution();
        // A device that gives no name gets a fixed one, so the export does not fail for that
        // reason.
        const QString name = r.getEdidFileName().isEmpty() ? QStringLiteral("EDID_HDMIOUT.dat") : r.getEdidFileName();
        // The order of the tests matters. The file is written as part of the condition, and
        // because evaluation stops at the first failure, no file is touched after a bad answer or
        // an unusable name.
        if (!outcome.ok || !EdidTextFile::isPlainFileName(name)
            || !EdidTextFile::write(r.getExportEdidPath() + QDir::separator() + name, r.getEdidData())) {
            CustomMegBox::waringMessageBox(window, tr("Tips"), outcome.describe(tr("output edid file export failed")),
                                           tr("OK"));
            return;
        }
        CustomMegBox::informationMessageBox(window, tr("Tips"), tr("Export edid file success"), tr("OK"));
        return;
    }
    // slot_CompleteOutputSet passes the pair "screen data, 3" when a screen structure was part of
    // the Apply. Results of other kinds end here without a message.
    const bool screens = dataType == CommonType::SYSMDL_DATA_SCREEN && notifyType == 3;
    if (!screens && dataType != CommonType::SYSMDL_DATA_OUTPUT)
        return;
    // The output apply: its last write, the screen structure when one was written.
    if (!outcome.ok) {
        reportFailure(outcome.describe(tr("Set output fail!")));
        return;
    }
    reportSuccess(tr("Set output successful!"));
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (book->isDevice4KDurn(first) && m_manager)
        m_manager->updateAllData();
    // The restart handling follows only when a screen structure was written. The change kind was
    // set by slot_CompleteOutputSet at the start of the Apply, where -1 means that nothing was to
    // be changed.
    if (screens && book->isDeviceWG41(first) && m_manager && m_nOutputChangeKind != -1)
        refreshAfterWG41Restart(first, tr("Set the output data,Please waite..."));
}

// --- outputs ---------------------------------------------------------------

void TooldeskSetWidget::slot_OnBtnOutputResolutionClick(bool)
{
    // Opens the output dialog, as a new object each time, unlike the input dialog. With a fresh
    // object no tabs or connections of an earlier device remain; each optional tab is added if the
    // first device supports it.
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // Later, not now: the dialog made anew may replace one whose own Apply is still on the
    // stack (a question over it, a new selection or language meanwhile).
    if (m_pOutputWidget) {
        // The old dialog vanishes at once, and cutting its signals keeps it from sending anything
        // to this page during the time until Qt deletes it.
        m_pOutputWidget->hide();
        m_pOutputWidget->disconnect(this);
        m_pOutputWidget->deleteLater();
    }
    m_pOutputWidget = new TooldeskOutputWidget(TooldeskWidgetManager::getMainWindow(), tr("Output Setting"));
    m_pOutputWidget->initControls();
    // Noted for the Apply guard on the next line and for followSelection, which both compare it
    // with the selection.
    m_outputShownFor = devices;
    m_pOutputWidget->setApplyGuard([this] { return showsSelection(m_outputShownFor); });
    m_pOutputWidget->setOutputWindowTitle(tr("Output Setting"));
    m_pOutputWidget->setVisbleWindow(true);
    initOutputResData(m_pOutputWidget);
    const DeviceBaseInfo first = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    if (book->isSupportAoi(first))
        initAOIData(m_pOutputWidget);
    if (book->isSupportOutputImgQuality(first))
        initOutputImageQulityData(m_pOutputWidget);
    if (book->isSupportOutputTimingSettings(first))
        initOutputInterface(m_pOutputWidget);
    if (book->isSupportOutputAudio(first))
        initOutputAudio(m_pOutputWidget);
    noteUnread(m_pOutputWidget, devices);
    slot_setPgmStatus(IConfigure::getPvwPgmValue());
}

namespace {
// Copies the output limits, presets and steps of a device's description into the form the dialog
// takes. A device without a description, or without an output part in it, yields the default
// values.
InputSourceXMLInfo outputDescription(const DeviceBaseInfo &device)
{
    InputSourceXMLInfo info;
    DeviceCapability *capability = DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    OutResolutionParam *p = capability ? capability->getOutResolutionParam() : nullptr;
    if (!p)
        return info;
    info.Resolution = p->getResolution();
    info.MaxBandwidth = p->getMaxBandwidth();
    info.DualMaxBandwidth = p->getDualMaxBandwidth();
    info.DefaultPresetResolution = p->getDefaultPresetResolution();
    info.minWidthResolution = p->getMinWidthResolution();
    info.minHeightResolution = p->getMinHeightResolution();
    info.maxWidthResolution = p->getMaxWidthResolution();
    info.maxHeightResolution = p->getMaxHeightResolution();
    info.DLResolution = p->getDLResolution();
    info.DLDefaultPresetResolution = p->getDLDefaultPresetResolution();
    info.DLminWidthResolution = p->getDLminWidthResolution();
    info.DLminHeightResolution = p->getDLminHeightResolution();
    info.DLmaxWidthResolution = p->getDLmaxWidthResolution();
    info.DLmaxHeightResolution = p->getDLmaxHeightResolution();
    info.RefresRate = p->getRefresRate();
    info.widthStep = p->getWidthStep();
    info.heightStep = p->getHeightStep();
    info.dlWidthStep = p->getDlWidthStep();
    info.dlheightStep = p->getDlheightStep();
    return info;
}
} // namespace

namespace {
// Two outputs count as equal when width, height, frame rate and source type agree. Other parts of
// the record, such as the cut area, the quality or the export folder, do not make a difference, so
// changing those is no change of resolution for outputChangeKind.
bool sameResolution(const StateModel::OutputPropertyData &a, const StateModel::OutputPropertyData &b)
{
    return a.getResHActive() == b.getResHActive() && a.getResWActive() == b.getResWActive()
           && a.getFramerate() == b.getFramerate() && a.getInputSourceType() == b.getInputSourceType();
}

} // namespace

// Fills the first page of the output dialog from the first device and connects its Apply signals.
// Without a record, the page gets default values. The connections come after the fill, so setting
// the values cannot start a write.
void TooldeskSetWidget::initOutputResData(TooldeskOutputWidget *dialog)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (!dialog || devices.isEmpty())
        return;
    StateModel::OutputMosaicInfo mosaic;
    StateModel::OutputTimingData timing;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first())) {
        data->getOutputMosaicInfo(mosaic);
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        // The link mode is kept in the global record and not in the mosaic, so it is copied in for
        // the page. On Apply, outputChangeKind compares the mode that comes back with the device's
        // global record.
        mosaic.setOutputModel(global.getEmOutputModel());
        timing = data->getOutputTimingData();
    }
    dialog->initOutputResolutionControl(tr("Output"));
    dialog->setOutPutXMLInfo(outputDescription(devices.first()));
    dialog->setOutupRelustionValue(mosaic);
    dialog->setOutPutTimingSettings(timing);
    // The page shows the first device's resolution; a member holding another (one refused a
    // write, say) is named. One not read is named by the page's own notice.
    StateModel::BatchVerdict others;
    for (int i = 1; i < devices.size(); ++i) {
        const StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(i));
        // A device whose outputs are unknown is not compared: its record does not tell what it
        // holds, and it would be listed as different without reason.
        if (!data || data->getReadFailed() || data->getOutputReadFailed())
            continue;
        StateModel::OutputMosaicInfo own;
        data->getOutputMosaicInfo(own);
        if (!sameResolution(own.getOutputResolution(), mosaic.getOutputResolution()))
            others.failed << devices.at(i);
    }
    if (OutputResolutionFrame *page = dialog->resolutionPage())
        page->setMembersNote(others.failed.isEmpty() ? QString()
                                                     : tr("The devices of the group hold different resolutions; the "
                                                          "page shows the first one's. Others: %1")
                                                           .arg(others.failedNames()));
    connect(dialog, &TooldeskOutputWidget::signal_sendOutupRelustionValue, this, &TooldeskSetWidget::slot_CompleteOutputSet,
            Qt::UniqueConnection);
    connect(dialog, &TooldeskOutputWidget::signal_sendOutputModel, this, &TooldeskSetWidget::slot_outputModelApply,
            Qt::UniqueConnection);
    connect(dialog, &TooldeskOutputWidget::signal_SendApplyTimingSettings, this,
            &TooldeskSetWidget::slot_OnApplySendTimingSettings, Qt::UniqueConnection);
    connect(dialog, &TooldeskOutputWidget::signal_outputEdidExport, this, &TooldeskSetWidget::slot_outputEdidExport,
            Qt::UniqueConnection);
}

// Adds the tab for the cut area and gives it the limits and the held area of the first device.
void TooldeskSetWidget::initAOIData(TooldeskOutputWidget *dialog)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (!dialog || devices.isEmpty())
        return;
    dialog->initAOIControl(tr("AOI"));
    connect(dialog, &TooldeskOutputWidget::signal_sendChangedData, this, &TooldeskSetWidget::slot_CompleteAOIDataSet,
            Qt::UniqueConnection);
    StateModel::OutputMosaicInfo mosaic;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        data->getOutputMosaicInfo(mosaic);
    const StateModel::OutputPropertyData resolution = mosaic.getOutputResolution();
    const StateModel::AOI aoi = resolution.getAOIData();
    // The area may span the whole mosaic, not one output. With 2 columns of 1920 and 1 row of 1080
    // the ranges are 0 to 3840 and 0 to 1080. slot_CompleteAOIDataSet works out the same rectangle
    // for each device when the area is applied.
    dialog->setWidthAOIRange(0, mosaic.getColumn() * resolution.getResWActive());
    dialog->setHeigthAOIRange(0, mosaic.getRow() * resolution.getResHActive());
    dialog->setAOIData(aoi.getIsEnable(), QRect(aoi.getStartX(), aoi.getStartY(), aoi.getWidthValue(), aoi.getHeightValue()));
}

void TooldeskSetWidget::initOutputImageQulityData(TooldeskOutputWidget *dialog)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (!dialog || devices.isEmpty())
        return;
    dialog->initOutputImageQualityControl(tr("OutQuality"));
    // Filling the page must send nothing.
    disconnect(dialog, &TooldeskOutputWidget::signal_SendOnImageQualityChange, this, &TooldeskSetWidget::solt_SetOutputImgQuality);
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first())) {
        StateModel::OutputMosaicInfo mosaic;
        data->getOutputMosaicInfo(mosaic);
        const StateModel::ImageQualityAdjustment q = mosaic.getOutputResolution().getOutputImageQualityData();
        dialog->setDefaultValueOfImgQuality(q.getBright(), q.getContrast(), q.getSaturation(), q.getHue(), q.getRedBright(),
                                            q.getGreenBright(), q.getBlueBright(), q.getGamma());
    }
    // A plain connection is enough here, as the one disconnected above cannot still be there. It
    // is made whether or not there was a record to fill from.
    connect(dialog, &TooldeskOutputWidget::signal_SendOnImageQualityChange, this, &TooldeskSetWidget::solt_SetOutputImgQuality);
}

// Adds the interface tab and fills it twice: at once from the cache, so something is shown, and
// again when the timing data asked for below has arrived. An offline device keeps the first fill.
void TooldeskSetWidget::initOutputInterface(TooldeskOutputWidget *dialog)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (!dialog || devices.isEmpty())
        return;
    dialog->initOutputInterfaceContral(tr("OutInterface"));
    disconnect(dialog, &TooldeskOutputWidget::signal_sendTimingOutPut, this, &TooldeskSetWidget::slot_sendTimingOutPut);
    const DeviceBaseInfo first = devices.first();
    // The closure holds the device and not its data. It looks the record up at each call, so the
    // second fill shows what the read has brought in.
    auto fill = [first](TooldeskOutputWidget *shown) {
        if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first)) {
            QList<StateModel::EveryTimingData> list = data->getOutputTimingData().getTiningDataList();
            shown->setOutPutInterfaceData(list);
        }
    };
    fill(dialog);
    connect(dialog, &TooldeskOutputWidget::signal_sendTimingOutPut, this, &TooldeskSetWidget::slot_sendTimingOutPut);
    connect(dialog, &TooldeskOutputWidget::signal_interfaceNotRead, this, &TooldeskSetWidget::slot_outputInterfaceNotRead,
            Qt::UniqueConnection);
    // No sync reads the outputs' timing block, so without this read the page would list
    // no output at all; the page is filled again once the device's block has arrived.
    if (!isOnlineDevice(first))
        return;
    CommandMap map;
    map.insert(first, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_OUTPUT_TIMING, 0});
    // The dialog may have been replaced or deleted by the time the answer arrives. The guarded
    // pointer is then null, and the answer is dropped instead of filling a dead dialog.
    QPointer<TooldeskOutputWidget> shown(dialog);
    writeAndWait(map, QString(), CommonType::SYSMDL_DATA_OUTPUT_TIMING, CommonType::SYSMDL_OPERATE_READ, -1,
                 [shown, fill](const WaitOutcome &r) {
                     if (r.ok && shown)
                         fill(shown);
                 },
                 true);
}

// Adds the audio tab and fills it from the first device's preview scene. It also runs after a
// refused audio change, to show the values put back, so the signals are cut before the fill and
// connected after it.
void TooldeskSetWidget::initOutputAudio(TooldeskOutputWidget *dialog)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (!dialog || devices.isEmpty())
        return;
    dialog->initOutputAudio(tr("OutAudio"));
    disconnect(dialog, &TooldeskOutputWidget::signal_audioSelectChange, this, &TooldeskSetWidget::slot_sendOutputAudioSelect);
    disconnect(dialog, &TooldeskOutputWidget::signal_audioVolumeChange, this, &TooldeskSetWidget::slot_sendOutputAudioVolume);
    const DeviceBaseInfo first = devices.first();
    if (StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
            CommonType::DEVICEMODEL_NORMAL, first, PRESET_EDIT_PVW)) {
        DeviceBookModel *book = DeviceBookModel::getInstance();
        // False for the four models listed and true for all others; the dialog receives it along
        // with the audio choice and the volume.
        const bool audioIn =
            !(book->isDeviceWF500(first) || book->isDeviceBQF500(first) || book->isDeviceWF900(first) || book->isDeviceWF300(first));
        const StateModel::audioInfo audio = scene->getAudio();
        dialog->setOutPutAudioData(audio.getOutPutAudio(), audio.getOutPutAudioVolume(), audioIn);
    }
    connect(dialog, &TooldeskOutputWidget::signal_audioSelectChange, this, &TooldeskSetWidget::slot_sendOutputAudioSelect);
    connect(dialog, &TooldeskOutputWidget::signal_audioVolumeChange, this, &TooldeskSetWidget::slot_sendOutputAudioVolume);
}

// Handles the separate Apply of the link mode. The question comes first, and the change goes ahead
// only on the answer 1; any other answer ends here with nothing stored.
void TooldeskSetWidget::slot_outputModelApply(int model)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // Ask before any record changes: No leaves every cache as it was.
    if (IConfigure::showQuestionMessageBox(tr("Tip"), tr("will clear currnt preset data, yes or no?"), tr("Yes"),
                                           tr("No"))
        != 1)
        return;
    applyOutputModel(model);
}

namespace {
// The device's data when its outputs were read. A device that left, or whose outputs were
// not read (its record may be the default one), goes to `left` (and to `unread` when it has
// data) and is not written: the dialog's values would replace what it really holds.
StateModel::DeviceControlData *outputsReadOf(const DeviceBaseInfo &device, QList<DeviceBaseInfo> &left,
                                             QList<DeviceBaseInfo> &unread)
{
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    const bool gone = TooldeskSetWidget::isGone(device);
    if (data && !data->getOutputReadFailed() && !gone)
        return data;
    // `left` receives every refused device and `unread` only those that have a record and are
    // still present. The first list makes the result a failure, and the second explains which of
    // them failed for lack of data.
    left.append(device);
    if (data && !gone)
        unread.append(device);
    return nullptr;
}

} // namespace

// Gives all selected devices with known outputs the same link mode. It stores the mode in the
// global records, then sends three batches one after the other: the mode, the whole output, the
// screen structure. A device that fails one of them is left out of the rest by runChain.
void TooldeskSetWidget::applyOutputModel(int model)
{
    CommandMap models, outputs, screens;
    QList<DeviceBaseInfo> left, unread;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = outputsReadOf(device, left, unread);
        if (!data)
            continue;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        global.setEmOutputModel(em_OutputModel(model));
        data->setGlobalInfo(global);
        models.insert(device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::OutputLinkMode));
        outputs.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_OUTPUT, CommandKeys::All});
        screens.insert(device, CommandKeys::key(CommonType::SYSMDL_DATA_SCREEN, CommandKeys::Screen::Structure));
    }
    // Used in three places: when nothing can be written, when a step failed, and when all written
    // devices accepted but others had been left out. In each case it adds the left-out devices and
    // the note on unread ones.
    const auto failure = [this, left, unread](const WaitOutcome &r) {
        reportFailure(r.leaving(left).describe(tr("Set output model fail!")) + outputsNotRead(unread));
    };
    if (models.isEmpty()) {
        failure(WaitOutcome());
        return;
    }
    // Every device gets the link mode, then its whole output and then its screens.
    runChain({{models, CommonType::SYSMDL_DATA_GLOBAL_INFO, 2},
              {outputs, CommonType::SYSMDL_DATA_OUTPUT, -1},
              {screens, CommonType::SYSMDL_DATA_SCREEN, -1}},
             tr("Setting the output,Please waite..."), [this, model, left, failure, written = models.keys()](const WaitOutcome &r) {
                 if (!r.ok) {
                     failure(r);
                     return;
                 }
                 // Every device written took the model; those left out keep their records.
                 takeOutputModel(model, written);
                 // The 3 is the same code outputChangeKind gives to a change of link mode. Only
                 // the devices written are passed on, so the scenes of those left out are not
                 // touched.
                 if (m_manager)
                     m_manager->sendOutputResolutionSetting(3, written);
                 // All written devices accepted, but the operator's order was not carried out in
                 // full. It is therefore still told as a failure that names the rest.
                 if (!left.isEmpty())
                     failure(r);
             });
}

namespace {
// `sentence` naming `unread` on a line of its own; nothing when there are none.
QString notReadNote(const QList<DeviceBaseInfo> &unread, const QString &sentence)
{
    if (unread.isEmpty())
        return QString();
    // The verdict type is used here just for its way of joining device names into a text; no
    // command stands behind it.
    StateModel::BatchVerdict named;
    named.failed = unread;
    return QLatin1Char('\n') + sentence.arg(named.failedNames());
}
} // namespace

QString TooldeskSetWidget::outputsNotRead(const QList<DeviceBaseInfo> &unread)
{
    return notReadNote(unread, tr("The outputs of %1 were not read: nothing was sent to them."));
}

QString TooldeskSetWidget::inputsNotRead(const QList<DeviceBaseInfo> &unread)
{
    return notReadNote(unread, tr("The inputs of %1 were not read: nothing was sent to them."));
}

namespace {

// Smallest rectangle around all screens. It starts from a null rectangle, which Qt ignores in a
// union, so an empty list gives a null rectangle. Two screens of 1920 by 1080 side by side give
// 3840 by 1080.
QRect areaOf(const QList<StateModel::OutputInfo> &screens)
{
    QRect area;
    for (const StateModel::OutputInfo &screen : screens)
        area |= QRect(screen.getLocation(), screen.getSize());
    return area;
}

// Compares place and size, screen by screen in list order. The same screens in another order count
// as different. isSameData looks at sizes alone; the two answer different questions and cannot be
// exchanged.
bool sameScreens(const QList<StateModel::OutputInfo> &a, const QList<StateModel::OutputInfo> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a.at(i).getSize() != b.at(i).getSize() || a.at(i).getLocation() != b.at(i).getLocation())
            return false;
    return true;
}

// A device's screens given another output size: each keeps its column and row among the
// others and takes the whole output, as the dialog lays out the screens it shows.
QList<StateModel::OutputInfo> screensOfSize(QList<StateModel::OutputInfo> screens, QSize size)
{
    // An empty size would shrink all screens onto one point, so the list is returned as it came.
    // Otherwise the grid is rebuilt: screens at x 0 and 1920 given the size 1280 by 720 end at x 0
    // and 1280.
    if (screens.isEmpty() || size.isEmpty())
        return screens;
    QList<int> xs, ys;
    for (const StateModel::OutputInfo &screen : qAsConst(screens)) {
        if (!xs.contains(screen.getLocation().x()))
            xs.append(screen.getLocation().x());
        if (!ys.contains(screen.getLocation().y()))
            ys.append(screen.getLocation().y());
    }
    // A screen's column is the rank of its left edge among the different left edges, and its row
    // likewise. A gap between screens closes in this way: left edges 0 and 4000 become columns 0
    // and 1.
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // Taken before the loop, which moves the screens. The top-left corner of the device stays
    // where it was, so only the grid inside it changes.
    const QPoint origin = areaOf(screens).topLeft();
    for (StateModel::OutputInfo &screen : screens) {
        const int column = int(xs.indexOf(screen.getLocation().x()));
        const int row = int(ys.indexOf(screen.getLocation().y()));
        screen.setLocation(origin + QPoint(column * size.width(), row * size.height()));
        screen.setSize(size);
    }
    return screens;
}

// Where the members of a group stand once their areas changed size: in the rows they stood
// in (by their top edges), each right where the ones before it in its row end, and each row
// below the tallest member of the row above. `before` are the members' areas as they were,
// `sizes` their sizes now; the result is each member's new top-left corner.
QList<QPoint> sideBySide(const QList<QRect> &before, const QList<QSize> &sizes)
{
    // Works on positions in the two lists, which must have the same length and order. Example: two
    // members of 1920 by 1080 stand at x 0 and 1920, and the first shrinks to 1280 by 720. The
    // first stays at 0 and the second moves to 1280, in the same row.
    QList<int> order;
    for (int i = 0; i < before.size(); ++i)
        order.append(i);
    // A stable sort, so members with the same top edge stay in the order of the selection and the
    // result does not vary between runs.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return before.at(a).y() < before.at(b).y(); });
    QList<QList<int>> rows;
    for (int i : qAsConst(order)) {
        // A member belongs to the row whose top lies within half its own height of its top.
        if (!rows.isEmpty()) {
            const QRect &first = before.at(rows.last().first());
            // The member is compared with the first of the row and not with the last one added, so
            // a staircase of small offsets cannot pull a row further and further down. With two
            // heights of 1080 the limit is 540: a top edge 500 lower joins the row, one 540 lower
            // starts a new one.
            if (qAbs(before.at(i).y() - first.y()) < qMin(first.height(), before.at(i).height()) / 2) {
                rows.last().append(i);
                continue;
            }
        }
        rows.append({i});
    }
    // Filled with the old corners so that each index exists for the assignment below. Every member
    // is in exactly one row, so all of them are replaced.
    QList<QPoint> places;
    for (const QRect &area : before)
        places.append(area.topLeft());
    int y = rows.isEmpty() ? 0 : before.at(rows.first().first()).y();
    for (QList<int> &row : rows) {
        // The row was collected by top edge; now it is put in order from left to right by the old
        // left edges, again keeping the order of equal ones.
        std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return before.at(a).x() < before.at(b).x(); });
        // The row starts at the old left edge of its leftmost member. Every other member follows
        // directly after the one before it, so overlaps and gaps within a row disappear.
        int x = before.at(row.first()).x();
        int tallest = 0;
        for (int i : qAsConst(row)) {
            places[i] = QPoint(x, y);
            x += sizes.at(i).width();
            tallest = qMax(tallest, sizes.at(i).height());
        }
        // The next row begins under the tallest member at its new size. In a row of heights 720
        // and 1080 that starts at 0, the next one starts at 1080.
        y += tallest;
    }
    return places;
}

} // namespace

// Compares the number of screens and their sizes, and leaves their places out. Screens that were
// just moved therefore count as the same, and slot_CompleteOutputSet tests for that case with
// sameScreens.
bool TooldeskSetWidget::isSameData(const QList<StateModel::OutputInfo> &a, const QList<StateModel::OutputInfo> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a.at(i).getSize() != b.at(i).getSize())
            return false;
    return true;
}

// Sorts a change into one of five codes: -1 nothing, 0 resolution, 1 screen sizes, 2 both, 3 link
// mode. The code decides what is sent and whether the operator is asked: 0, 2 and 3 write the
// output and call for the question, while 1 writes the screen structure alone.
int TooldeskSetWidget::outputChangeKind(const StateModel::OutputMosaicInfo &current, const StateModel::OutputMosaicInfo &next,
                                        int deviceOutputModel)
{
    QList<StateModel::OutputInfo> a, b;
    current.getOutputInfoList(a);
    next.getOutputInfoList(b);
    const bool resolution = sameResolution(current.getOutputResolution(), next.getOutputResolution());
    const bool rectangles = isSameData(a, b);
    // Example: going from 1920 by 1080 to 1280 by 720 with screens resized to match gives 2; the
    // same resolution with a resized screen gives 1.
    int kind = resolution ? (rectangles ? -1 : 1) : (rectangles ? 0 : 2);
    // A different link mode outweighs the rest. Even if the resolution has changed too, the result
    // is 3, and that code sends the whole output along with the mode.
    if (deviceOutputModel != int(next.getOutputModel()))
        kind = 3;
    return kind;
}

// Runs the steps one after another, calling itself from each answer with what remains. `failed`
// gathers the devices that dropped out. Example: the first step goes to A, the second to A and B;
// if A refuses the first, the second goes to B alone, and `done` is told that A failed.
void TooldeskSetWidget::runChain(QList<ChainStep> steps, const QString &progress, WaitDone done,
                                 QList<DeviceBaseInfo> failed)
{
    // A device that failed a step is left out of the later ones; the others carry on, so
    // one device's refusal does not leave the rest half set.
    for (ChainStep &step : steps)
        for (const DeviceBaseInfo &device : qAsConst(failed))
            step.map.remove(device);
    // Steps that are empty, from the start or because their devices failed earlier, are passed
    // over without waiting for an answer. Only the front is cleared; later ones are looked at when
    // their turn comes.
    while (!steps.isEmpty() && steps.first().map.isEmpty())
        steps.removeFirst();
    if (steps.isEmpty()) {
        IConfigure::stopProcessDialog();
        if (done) {
            // The result starts as a success and is then given the failed devices. With none of
            // them it stays one.
            WaitOutcome all;
            all.ok = true;
            all.verdict.ok = true;
            done(all.leaving(failed));
        }
        return;
    }
    // Taken off the list before the closure below copies it, so that closure carries only the
    // steps still to come.
    const ChainStep step = steps.takeFirst();
    const QList<DeviceBaseInfo> devices = step.map.keys();
    const auto refused = step.refused;
    const bool sent = writeAndWait(step.map, progress, step.dataType, CommonType::SYSMDL_OPERATE_WRITE, step.notifyType,
                                   [this, steps, progress, done, failed, devices, refused](const WaitOutcome &r) {
                                       QList<DeviceBaseInfo> now = failed;
                                       // A failure naming nobody counts for every device of the step.
                                       const QList<DeviceBaseInfo> named =
                                           r.ok ? QList<DeviceBaseInfo>()
                                                : r.verdict.failed.isEmpty() ? devices : r.verdict.failed;
                                       // The handler of the step runs before the next step is
                                       // sent. Records of refusing devices are thus back in place
                                       // before any later command reads from the cache.
                                       if (refused && !named.isEmpty())
                                           refused(named);
                                       for (const DeviceBaseInfo &device : named)
                                           if (!now.contains(device))
                                               now.append(device);
                                       runChain(steps, progress, done, now);
                                   });
    // Nothing was sent, so no answer will carry the chain on. All devices of the step count as
    // failed, their records are put back, and the chain continues from here.
    if (!sent) {
        if (refused)
            refused(devices);
        QList<DeviceBaseInfo> now = failed;
        for (const DeviceBaseInfo &device : devices)
            if (!now.contains(device))
                now.append(device);
        runChain(steps, progress, done, now);
    }
}

// Applies the output page to the whole group in four stages: plan each device's change without
// storing anything, move the members of a group whose sizes changed, ask the operator, then store
// the records and send link mode, outputs and screens as a chain. Leaving during the first three
// stages changes no record.
void TooldeskSetWidget::slot_CompleteOutputSet(StateModel::OutputMosaicInfo next)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const DeviceBaseInfo first = devices.first();
    // Both capabilities are taken from the first device and shape the plans of the whole group.
    // When the commands are chosen further down, the frame-rate capability is asked again for each
    // device.
    const bool rateOnlyFirst = book->isSupportOutputOutputRateSet(first);
    const bool perPreset = book->isSupportPresetOutputRateSet(first);
    // Decide every device's change before touching any record: No must leave them all.
    struct Plan
    {
        DeviceBaseInfo device;
        // One of the codes of outputChangeKind; a plan left at -1 is neither stored nor sent.
        int kind = -1;
        StateModel::OutputMosaicInfo mosaic;
        // The mosaic the device holds now, kept beside the wanted one because the kind is worked
        // out again after members have been moved.
        StateModel::OutputMosaicInfo current;
        int outputModel = 0;
    };
    QList<Plan> plans;
    QList<DeviceBaseInfo> left, unread;
    bool ask = false;
    // Cleared before each Apply. The member outlives the call and is read again when the screens
    // were written, so a value from an earlier Apply must not remain.
    m_nOutputChangeKind = -1;
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = outputsReadOf(device, left, unread);
        if (!data)
            continue;
        StateModel::OutputMosaicInfo current;
        data->getOutputMosaicInfo(current);
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        // Starts as a copy of what the page sent: resolution and other output values apply to
        // every device, while the screens below are replaced for all but the first.
        StateModel::OutputMosaicInfo wanted = next;
        if (!(device == first)) {
            // The dialog shows the first device's screens; every other device keeps its own,
            // its own grid of them and with them its place in the group.
            QList<StateModel::OutputInfo> own;
            current.getOutputInfoList(own);
            wanted.setOutputInfoList(own);
            wanted.setScreenCount(current.getScreenCount());
            wanted.setRow(current.getRow());
            wanted.setColumn(current.getColumn());
            wanted.setIsMapping(current.getIsMapping());
        }
        Plan plan{device, outputChangeKind(current, wanted, int(global.getEmOutputModel())), wanted, current,
                  int(global.getEmOutputModel())};
        // These devices can change the frame rate but not the size. Width, height and screens are
        // set back to the held ones, so the new rate is taken without storing a size the device
        // will not have.
        if (rateOnlyFirst) {
            StateModel::OutputPropertyData r = plan.mosaic.getOutputResolution();
            r.setResWActive(current.getOutputResolution().getResWActive());
            r.setResHActive(current.getOutputResolution().getResHActive());
            plan.mosaic.setOutputResolution(r);
            QList<StateModel::OutputInfo> rects;
            current.getOutputInfoList(rects);
            plan.mosaic.setOutputInfoList(rects);
        }
        if (perPreset) {
            // Devices with a rate per preset are written on every Apply, whether or not the
            // comparison found a change. Code 0 sends the output and calls for the question.
            plan.kind = 0;
            QList<StateModel::OutputInfo> rects;
            plan.mosaic.getOutputInfoList(rects);
            // Each screen takes the full output size and keeps its place.
            for (StateModel::OutputInfo &rect : rects)
                rect.setSize(QSize(plan.mosaic.getOutputResolution().getResWActive(),
                                   plan.mosaic.getOutputResolution().getResHActive()));
            plan.mosaic.setOutputInfoList(rects);
        }
        // A video output mode switches the edited scene's 3D off; without that scene nothing goes.
        if (perPreset && int(plan.mosaic.getMode()) == 1 && !editScene(first)) {
            qWarning() << "TooldeskSetWidget::slot_CompleteOutputSet no edit scene for the video output mode";
            return;
        }
        plans.append(plan);
    }
    // A group whose members' outputs change size stands side by side again: every other
    // member's screens take the new output size, and each member goes where the ones before
    // it end. Screens resized on an output that keeps its size leave the others where they
    // are; without the screens written (rate only, per preset) nothing moves.
    if (plans.size() > 1 && !rateOnlyFirst && !perPreset) {
        QList<QRect> before;
        QList<QSize> sizes;
        bool resized = false;
        for (Plan &plan : plans) {
            QList<StateModel::OutputInfo> was, now;
            plan.current.getOutputInfoList(was);
            plan.mosaic.getOutputInfoList(now);
            const StateModel::OutputPropertyData from = plan.current.getOutputResolution(),
                                                 to = plan.mosaic.getOutputResolution();
            // The size wanted now. It is compared with the size in the held resolution, and
            // separately with the sizes of the held screens.
            const QSize size(to.getResWActive(), to.getResHActive());
            const bool otherSize = QSize(from.getResWActive(), from.getResHActive()) != size;
            // A member that took a resolution but refused its screens holds screens of the
            // size before: it no longer stands beside the others, a change to write even
            // when the resolution is the one it holds.
            const QSize held(from.getResWActive(), from.getResHActive());
            // Example: a device holds the resolution 1280 by 720 but its screens are still 1920 by
            // 1080. The resolution comparison alone would find nothing to do. The first device is
            // exempt because the dialog shows its screens, and the operator may have given them
            // any size.
            const bool staleScreens = !(plan.device == first)
                                      && std::any_of(was.cbegin(), was.cend(), [held](const StateModel::OutputInfo &screen) {
                                             return screen.getSize() != held;
                                         });
            // The first device is left out, as its screens are taken exactly as the page laid them
            // out.
            if (!(plan.device == first) && (otherSize || staleScreens)) {
                now = screensOfSize(now, size);
                plan.mosaic.setOutputInfoList(now);
            }
            // `before` takes the area from the held screens and `sizes` from the wanted ones.
            // sideBySide needs both: the old places tell who stands next to whom, the new sizes
            // how much room each member needs.
            before.append(areaOf(was));
            sizes.append(areaOf(now).size());
            resized = resized || otherSize || staleScreens;
        }
        // When no member changed its size the list of places stays empty, the loop below does not
        // run, and every plan keeps the place and kind it had.
        const QList<QPoint> places = resized ? sideBySide(before, sizes) : QList<QPoint>();
        for (int i = 0; i < places.size(); ++i) {
            Plan &plan = plans[i];
            QList<StateModel::OutputInfo> now;
            plan.mosaic.getOutputInfoList(now);
            // The whole device moves by one offset, which keeps its screens in place relative to
            // each other. An area at x 1920 whose new place is 1280 shifts all its screens by
            // -640.
            const QPoint shift = places.at(i) - areaOf(now).topLeft();
            for (StateModel::OutputInfo &screen : now)
                screen.setLocation(screen.getLocation() + shift);
            plan.mosaic.setOutputInfoList(now);
            QList<StateModel::OutputInfo> was;
            plan.current.getOutputInfoList(was);
            // The first result was worked out before the screens were resized and moved, so it has
            // to be found again from the final mosaic.
            plan.kind = outputChangeKind(plan.current, plan.mosaic, plan.outputModel);
            // Screens that only moved are a change of their own.
            if (plan.kind == -1 && !sameScreens(was, now))
                plan.kind = 1;
        }
    }
    for (const Plan &plan : qAsConst(plans)) {
        // A change of screen sizes or places alone, code 1, does not call for the question. One
        // member with any other change is enough to ask for the whole group.
        ask = ask || plan.kind == 0 || plan.kind == 2 || plan.kind == 3;
        // Any device with a change is written: one that already holds the setting must not
        // decide for the others.
        if (m_nOutputChangeKind == -1)
            m_nOutputChangeKind = plan.kind;
    }
    const QString failure = tr("Set output fail!");
    // Nothing is to be written, for one of three reasons, each with its own message: devices were
    // left out, no device could be planned, or all of them already hold the setting.
    if (m_nOutputChangeKind == -1) {
        if (!left.isEmpty())
            reportFailure(WaitOutcome().leaving(left).describe(failure) + outputsNotRead(unread));
        else
            reportFailure(plans.isEmpty() ? tr("The device is offline, can not run this operation!")
                                          : tr("The output settings are unchanged, nothing was written."));
        return;
    }
    // Devices that support windows at any position, and the 4KDurn model, are not asked. The
    // answer 0 ends the Apply here, where no record has been changed yet.
    if (ask && !book->isSupportAnyPositionWindow(first) && !book->isDevice4KDurn(first)
        && IConfigure::showQuestionMessageBox(tr("Tip"), tr("Output changed will clear currnt preset data, yes or no?"),
                                              tr("Yes"), tr("No"))
               == 0)
        return;
    CommandMap models, outputs, screens;
    // What each device held before; a device that refuses a step gets that step's records
    // back, so its record stays what the device holds and the same setting can be sent again.
    struct Held
    {
        StateModel::GlobalInfo global;
        // Preview and program mosaics are kept apart, since both are overwritten below and either
        // may have differed from the other.
        StateModel::OutputMosaicInfo pvw, pgm;
        bool threeD = false;
    };
    // Shared among the refusal handlers, which run from later answers when this method has long
    // returned. A local map would be gone by then.
    auto held = std::make_shared<QMap<DeviceBaseInfo, Held>>();
    for (const Plan &plan : qAsConst(plans)) {
        if (plan.kind == -1)
            continue;
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(plan.device);
        // Creates the entry of this device and fills it through the reference. This has to stay
        // ahead of the lines that store new values, or the old state would be lost.
        Held &was = (*held)[plan.device];
        data->getGlobalInfo(was.global);
        data->getOutputMosaicInfo(was.pvw);
        data->getOutputMosaicInfoPGM(was.pgm);
        if (StateModel::DeviceScenesData *scene = editScene(plan.device))
            was.threeD = scene->get3DInfo().get3DSwitch();
        // The link mode lives in the global record, so it is stored there and sent as a command of
        // its own, ahead of the outputs.
        if (plan.kind == 3) {
            StateModel::GlobalInfo global;
            data->getGlobalInfo(global);
            global.setEmOutputModel(plan.mosaic.getOutputModel());
            data->setGlobalInfo(global);
            models.insert(plan.device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::OutputLinkMode));
        }
        // Mode 1 is the video output mode here. It sets the flag in the global record and disables
        // the "3D" control of the host; any other mode clears the flag and enables the control.
        if (perPreset) {
            StateModel::GlobalInfo global;
            data->getGlobalInfo(global);
            global.setIsVideoOutputMode(int(plan.mosaic.getMode()) == 1);
            data->setGlobalInfo(global);
            setHostEnabled(QStringLiteral("3D"), int(plan.mosaic.getMode()) != 1);
            if (int(plan.mosaic.getMode()) == 1) {
                // Each device's own edited scene.
                if (StateModel::DeviceScenesData *scene = editScene(plan.device)) {
                    StateModel::t3DInfo threeD = scene->get3DInfo();
                    threeD.set3DSwitch(false);
                    scene->set3DInfo(threeD);
                }
            }
        }
        // Preview and program get the same mosaic. If just one were set, the two records would
        // describe different outputs for one device.
        data->setOutputMosaicInfo(plan.mosaic);
        data->setOutputMosaicInfoPGM(plan.mosaic);
        // Asked per device, because a group can mix models. It decides between sending the frame
        // rate alone and sending the whole output; a change of link mode outweighs both and sends
        // everything.
        const bool rateOnly = book->isSupportOutputOutputRateSet(plan.device);
        // Each device by its own change; the screens follow the outputs for every device.
        if (plan.kind == 0 || plan.kind == 2 || plan.kind == 3)
            outputs.insert(plan.device, CommandKeys::key(CommonType::SYSMDL_DATA_OUTPUT,
                                                         plan.kind == 3 ? CommandKeys::All
                                                         : rateOnly     ? CommandKeys::Output::FrameRate
                                                                        : CommandKeys::Output::Whole));
        // The screen structure goes to the first device, which the dialog shows, and to every
        // other one whose screens or place in the group change with it.
        QList<StateModel::OutputInfo> heldScreens, newScreens;
        // The old screens come from the saved state, because the device's record already holds the
        // new ones at this point.
        was.pvw.getOutputInfoList(heldScreens);
        plan.mosaic.getOutputInfoList(newScreens);
        if ((plan.device == first || !sameScreens(heldScreens, newScreens))
            && (plan.kind == 1 || (!rateOnly && !perPreset && !book->isDevice4KDurn(plan.device))))
            screens.insert(plan.device,
                           CommandKeys::key(CommonType::SYSMDL_DATA_SCREEN, CommandKeys::Screen::Structure));
    }
    // The canvas follows the outputs once a device took them: a refused change leaves it
    // as the devices hold it.
    const int changeKind = m_nOutputChangeKind;
    // With the frame rate alone changing on the first device, the output keeps its size and the
    // canvas has nothing to follow.
    const bool tellCanvas = m_manager && !rateOnlyFirst;
    // Noted now, since the batches go into the chain. It decides at the end whether the result is
    // reported as a screen result or as an output result, and so whether a WG41 is taken through
    // its restart.
    const bool screensWritten = !screens.isEmpty();
    const auto recordsOf = [](const DeviceBaseInfo &device) {
        return DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    };
    // Takes back the link mode and nothing else. The global record is read again first, so other
    // global values that changed since the Apply are kept.
    const auto modelRefused = [held, recordsOf](const QList<DeviceBaseInfo> &devices) {
        for (const DeviceBaseInfo &device : devices)
            if (StateModel::DeviceControlData *data = held->contains(device) ? recordsOf(device) : nullptr) {
                StateModel::GlobalInfo global;
                data->getGlobalInfo(global);
                global.setEmOutputModel(held->value(device).global.getEmOutputModel());
                data->setGlobalInfo(global);
            }
    };
    // Takes back both mosaics. For devices with a rate per preset, the video mode flag and the
    // scene's 3D switch are restored too, since they were stored along with the outputs.
    const auto outputsRefused = [held, recordsOf, perPreset](const QList<DeviceBaseInfo> &devices) {
        for (const DeviceBaseInfo &device : devices) {
            StateModel::DeviceControlData *data = held->contains(device) ? recordsOf(device) : nullptr;
            if (!data)
                continue;
            // A copy of the saved state, so the entry in the shared map stays whole for a later
            // step's handler.
            const Held was = held->value(device);
            data->setOutputMosaicInfo(was.pvw);
            data->setOutputMosaicInfoPGM(was.pgm);
            if (perPreset) {
                StateModel::GlobalInfo global;
                data->getGlobalInfo(global);
                global.setIsVideoOutputMode(was.global.getIsVideoOutputMode());
                data->setGlobalInfo(global);
                if (StateModel::DeviceScenesData *scene = editScene(device)) {
                    StateModel::t3DInfo threeD = scene->get3DInfo();
                    threeD.set3DSwitch(was.threeD);
                    scene->set3DInfo(threeD);
                }
            }
        }
    };
    // A device that took the outputs but not the screens holds the new resolution on its
    // old screens.
    const auto screensRefused = [held, recordsOf](const QList<DeviceBaseInfo> &devices) {
        // Keeps the mosaic as it is now, with the accepted resolution, and replaces only the
        // screens by the earlier ones. On the next Apply, screens of another size than the
        // resolution are recognised and written again.
        for (const DeviceBaseInfo &device : devices) {
            StateModel::DeviceControlData *data = held->contains(device) ? recordsOf(device) : nullptr;
            if (!data)
                continue;
            QList<StateModel::OutputInfo> own;
            held->value(device).pvw.getOutputInfoList(own);
            StateModel::OutputMosaicInfo pvw, pgm;
            data->getOutputMosaicInfo(pvw);
            data->getOutputMosaicInfoPGM(pgm);
            pvw.setOutputInfoList(own);
            held->value(device).pgm.getOutputInfoList(own);
            pgm.setOutputInfoList(own);
            data->setOutputMosaicInfo(pvw);
            data->setOutputMosaicInfoPGM(pgm);
        }
    };
    // Which step each device first failed at: a device that took an earlier step holds
    // part of the change.
    auto failedAt = std::make_shared<QMap<DeviceBaseInfo, int>>();
    // Wraps a refusal handler so that the step number is noted before the records are put back.
    // The first number noted for a device stays, even if another refusal were to follow.
    const auto noting = [failedAt](int step, std::function<void(const QList<DeviceBaseInfo> &)> refused) {
        return [failedAt, step, refused](const QList<DeviceBaseInfo> &devices) {
            for (const DeviceBaseInfo &device : devices)
                if (!failedAt->contains(device))
                    failedAt->insert(device, step);
            refused(devices);
        };
    };
    // The first step each device takes part in. The steps are walked from last to first, and a
    // later insert replaces an earlier one, so the lowest number remains: a device in steps 1 and
    // 2 ends with 1.
    QMap<DeviceBaseInfo, int> firstStep;
    const QList<CommandMap> stepMaps{models, outputs, screens};
    for (int step = int(stepMaps.size()) - 1; step >= 0; --step)
        for (const DeviceBaseInfo &device : stepMaps.at(step).keys())
            firstStep.insert(device, step);
    runChain({{models, CommonType::SYSMDL_DATA_GLOBAL_INFO, 2, noting(0, modelRefused)},
              {outputs, CommonType::SYSMDL_DATA_OUTPUT, -1, noting(1, outputsRefused)},
              {screens, CommonType::SYSMDL_DATA_SCREEN, -1, noting(2, screensRefused)}},
             tr("Set the output data,Please waite..."),
             [this, screensWritten, left, unread, failure, changeKind, tellCanvas, failedAt,
              firstStep](const WaitOutcome &answer) {
                 const WaitOutcome r = answer.leaving(left);
                 QList<DeviceBaseInfo> took;
                 // A device took something if it failed nowhere, or failed after its first step.
                 // First step 1 and failure at 2 counts as taken, because the outputs were
                 // accepted; failure at 1 does not.
                 for (auto it = firstStep.cbegin(); it != firstStep.cend(); ++it)
                     if (!failedAt->contains(it.key()) || failedAt->value(it.key()) > it.value())
                         took.append(it.key());
                 const bool anyTook = !took.isEmpty();
                 // Told before the result is looked at, so devices that accepted are followed on
                 // the canvas even when others refused.
                 if (tellCanvas && anyTook && m_manager)
                     m_manager->sendOutputResolutionSetting(changeKind, took);
                 if (!r.ok) {
                     const QString told = r.describe(failure) + outputsNotRead(unread);
                     reportFailure(told);
                     // The canvas cleared the scenes of every member, those that kept
                     // theirs too: the devices are read again, so it shows what each holds.
                     // The read tells its own progress on the status line: the refusal is
                     // told again after it. The read may end inside the call.
                     if (anyTook && m_manager) {
                         // The connection has to remove itself when it fires, but its handle
                         // exists only after connect has returned. Holding it in shared memory
                         // lets the closure find it later.
                         auto done = std::make_shared<QMetaObject::Connection>();
                         *done = connect(StateModel::ResultModel::getInstance(),
                                         &StateModel::ResultModel::signal_refreshAllDeviceCompleted, this,
                                         [this, done, told](bool) {
                                             // Cut on first use: otherwise each later refresh of
                                             // the devices would repeat this old refusal.
                                             disconnect(*done);
                                             reportFailure(told);
                                         },
                                         // After the main window's own word on the read.
                                         Qt::QueuedConnection);
                         // If the read was not started there is no end of it to wait for, and the
                         // connection would sit there and catch the end of some unrelated read.
                         if (!m_manager->syncDeviceData())
                             disconnect(*done);
                     }
                     return;
                 }
                 // Both calls end in the same success branch. The screen variant adds the WG41
                 // restart, which must follow when a screen structure was really sent.
                 if (screensWritten)
                     slot_CompleteOutputResult(r, CommonType::SYSMDL_DATA_SCREEN, 3);
                 else
                     slot_CompleteOutputResult(r, CommonType::SYSMDL_DATA_OUTPUT, -1);
             });
}

// Leads a WG41 through its restart in a fixed order: give up exclusive use, wait behind a progress
// dialog, read all data, take exclusive use again, close the dialog.
void TooldeskSetWidget::refreshAfterWG41Restart(const StateModel::DeviceBaseInfo &device, const QString &progress)
{
    // A WG41 restarts its outputs after a new screen structure: let go of the device while
    // it does, read everything again, then hold it once more.
    const QString port = device.getCommPortName();
    bool exclusive = false;
    // There may be no proxy. The release is then skipped, and the wait and the reading still take
    // place.
    if (IZelServerBaseProxy *proxy = DevControl::serverProxy())
        proxy->makeDeviceExclusive(port, 3000, exclusive);
    IConfigure::showProcessDialog(progress, false);
    // The port name is copied into the closure, because the device reference belongs to the caller
    // and need not exist when the timer fires.
    QTimer::singleShot(TooldeskWaits::wg41RestartWaitMs, this, [this, port] {
        if (m_manager)
            m_manager->updateAllData();
        // A variable of its own, as the one used for the release belongs to a call that has ended
        // by now.
        bool hold = true;
        if (IZelServerBaseProxy *proxy = DevControl::serverProxy())
            proxy->makeDeviceExclusive(port, 3000, hold);
        IConfigure::stopProcessDialog();
    });
}

// Applies the timing values of the page to every output of each selected device. The values are
// taken from the first entry sent by the page. The first device must be online, while each other
// device is judged on its own.
void TooldeskSetWidget::slot_OnApplySendTimingSettings(StateModel::OutputTimingData timing)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    if (!isOnlineDevice(devices.first())) {
        CustomMegBox::informationMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"),
                                            tr("The device is offline, can not run this operation!"), tr("OK"));
        return;
    }
    // The dialog's records are the first device's: every device keeps its own outputs and
    // takes only the eight timing values the operator set.
    const QList<StateModel::EveryTimingData> shown = timing.getTiningDataList();
    if (shown.isEmpty())
        return;
    const StateModel::EveryTimingData &values = shown.first();
    CommandMap map;
    QList<DeviceBaseInfo> unread;
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // Without a record this is a default value with no outputs, so the test on the empty list
        // also covers the missing record, and `data` can be used below without another test.
        StateModel::OutputTimingData own = data ? data->getOutputTimingData() : StateModel::OutputTimingData();
        QList<StateModel::EveryTimingData> list = own.getTiningDataList();
        if (list.isEmpty() || isGone(device)) {
            // Its outputs were never read, or it left: no record is made up or changed, nothing is written.
            unread.append(device);
            continue;
        }
        // All outputs of the device get the same eight values. Each entry keeps its output number
        // and whatever else it holds, which is why the entries are not replaced as a whole.
        for (StateModel::EveryTimingData &t : list) {
            t.setITimingHtotal(values.getITimingHtotal());
            t.setIVTotal(values.getIVTotal());
            t.setIHFrontPorch(values.getIHFrontPorch());
            t.setIVFrontPorch(values.getIVFrontPorch());
            t.setITimingHActive(values.getITimingHActive());
            t.setIVActive(values.getIVActive());
            t.setIHSync(values.getIHSync());
            t.setIVSync(values.getIVSync());
        }
        own.setTiningDataList(list);
        data->setOutputTimingData(own);
        map.insert(device, CommandKeys::key(CommonType::SYSMDL_DATA_OUTPUT_TIMING, CommandKeys::OutputTiming::Timing));
    }
    writeOutputTiming(map, unread);
}

// Writes the interface settings of one output. Unlike the timing Apply, the matching entry is
// replaced as a whole, and entries of other outputs on the same device stay as they are.
void TooldeskSetWidget::slot_sendTimingOutPut(StateModel::EveryTimingData entry)
{
    // Only a device that lists the output gets it; the others are named, never written:
    // their own record of another output would be overwritten.
    CommandMap map;
    QList<DeviceBaseInfo> unread;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data || isGone(device)) {
            unread.append(device);
            continue;
        }
        StateModel::OutputTimingData timing = data->getOutputTimingData();
        QList<StateModel::EveryTimingData> list = timing.getTiningDataList();
        bool listed = false;
        for (StateModel::EveryTimingData &e : list) {
            if (e.getiOutputNo() == entry.getiOutputNo()) {
                e = entry;
                listed = true;
                break;
            }
        }
        if (!listed) {
            unread.append(device);
            continue;
        }
        // Stored once for all devices in the shared model, naming the output this write is about.
        // It is set only after a device was found to list the output.
        DeviceControlDataModel::getInstance()->setOutputInterfaceSelectNo(entry.getiOutputNo());
        timing.setTiningDataList(list);
        data->setOutputTimingData(timing);
        map.insert(device,
                   CommandKeys::key(CommonType::SYSMDL_DATA_OUTPUT_TIMING, CommandKeys::OutputTiming::Polarity));
    }
    writeOutputTiming(map, unread);
}

void TooldeskSetWidget::slot_outputInterfaceNotRead()
{
    reportFailure(tr("The outputs' interface settings were not read from the device: nothing was sent."));
}

// Common end of both timing changes. With no device to write, the failure is told at once;
// otherwise the answer is widened by the devices left out, and success is reported only when none
// were.
void TooldeskSetWidget::writeOutputTiming(const CommandMap &map, const QList<DeviceBaseInfo> &unread)
{
    const QString failure = tr("Set output timing fail!");
    if (map.isEmpty()) {
        reportFailure(WaitOutcome().leaving(unread).describe(failure));
        return;
    }
    // The status follows the devices' answer, not the click.
    writeAndWait(map, QString(), CommonType::SYSMDL_DATA_OUTPUT_TIMING, CommonType::SYSMDL_OPERATE_WRITE, -1,
                 [this, unread, failure](const WaitOutcome &answer) {
                     const WaitOutcome r = answer.leaving(unread);
                     if (r.ok)
                         reportStatus(11, true);
                     else
                         reportFailure(r.describe(failure));
                 });
}

// Handles a change on the output quality page. The difference between the shown and the new values
// is put into each device's own record, so a group with different settings is not levelled to the
// first device's.
void TooldeskSetWidget::solt_SetOutputImgQuality(StateModel::ImageQualityAdjustment adjustment)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // The page shows the first device's values: only what the operator changed goes to
    // each device, the rest of its quality stays its own.
    StateModel::ImageQualityAdjustment shown = adjustment;
    // If the first device has no record, `shown` stays equal to the incoming values. No difference
    // is then found and the method ends without writing.
    if (StateModel::DeviceControlData *first = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first())) {
        StateModel::OutputMosaicInfo mosaic;
        first->getOutputMosaicInfo(mosaic);
        shown = mosaic.getOutputResolution().getOutputImageQualityData();
    }
    // One move of a control can report the same values twice (a row and the rectangle it
    // belongs to): what the first device's record already holds is not written again.
    if (withChanges(shown, shown, adjustment) == shown)
        return;
    // The closure works out the values per device from that device's own quality. The map that
    // comes back holds the devices that will be written.
    const CommandMap map = changeOutputResolution(
        CommonType::SYSMDL_DATA_OUTPUT_IMAGE_QUALITY, [&](StateModel::OutputPropertyData &r) {
            r.setOutputImageQualityData(withChanges(r.getOutputImageQualityData(), shown, adjustment));
        });
    // Selected devices missing from the map were not changed. They are handed on as left out, so
    // that the result names them.
    QList<DeviceBaseInfo> left;
    for (const DeviceBaseInfo &device : devices)
        if (!map.contains(device))
            left << device;
    writeReporting(map, left, CommonType::SYSMDL_DATA_OUTPUT_IMAGE_QUALITY, tr("Set output image quality fail!"));
}

// Stores and sends the cut area for each device whose output can hold it. Refused devices are
// sorted by reason into four lists, the reasons are turned into sentences, and these are told
// together with the answer of the devices written.
void TooldeskSetWidget::slot_CompleteAOIDataSet(bool enable, QRect rect)
{
    const StateModel::AOI aoi(enable, rect.x(), rect.y(), rect.width(), rect.height());
    // The area must lie in each device's own output; a device whose output was not read
    // (no size) or is smaller than the one the page shows is not sent it. Each refusal
    // says why.
    CommandMap map;
    QList<DeviceBaseInfo> empty, outside, unread, gone;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        StateModel::OutputMosaicInfo mosaic;
        if (data)
            data->getOutputMosaicInfo(mosaic);
        StateModel::OutputPropertyData r = mosaic.getOutputResolution();
        // The device's whole output, all columns and rows together. For 2 by 1 outputs of 1920 by
        // 1080 it is 3840 by 1080: an area at x 3000 with width 1000 ends at 4000 and is refused.
        const QRect output(0, 0, mosaic.getColumn() * r.getResWActive(), mosaic.getRow() * r.getResHActive());
        // The order of the tests decides which reason is told. A device that has left is named as
        // such, even if the area would also have been wrong.
        if (isGone(device)) {
            gone << device;
            continue;
        }
        // Cut switched off takes no area: the device keeps the one it holds, switched off.
        if (enable && (rect.isEmpty() || rect.x() < 0 || rect.y() < 0)) {
            empty << device;
            continue;
        }
        // An output without width or height is taken as not read. This holds for switching off as
        // well, since there is no known area the device could keep.
        if (!data || output.isEmpty()) {
            unread << device;
            continue;
        }
        if (enable && !output.contains(rect)) {
            outside << device;
            continue;
        }
        // Cut off keeps the operator's area for the next time it is switched on; one that
        // is no area in this output leaves the held one standing, switched off.
        StateModel::AOI written = aoi;
        // Switching off with a usable area stores that area; with an unusable one the device's
        // held area is written back with the switch off. Either way the command that goes out
        // turns the cut off.
        if (!enable && (rect.isEmpty() || rect.x() < 0 || rect.y() < 0 || !output.contains(rect))) {
            written = r.getAOIData();
            written.setIsEnable(false);
        }
        r.setAOIData(written);
        mosaic.setOutputResolution(r);
        data->setOutputMosaicInfo(mosaic);
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_AOI, CommandKeys::All});
    }
    QStringList reasons;
    // Adds one sentence per reason that has devices. An empty list adds nothing, so `reasons`
    // being empty means that no device was refused.
    const auto refused = [&reasons](const QList<DeviceBaseInfo> &devices, const QString &reason) {
        if (!devices.isEmpty())
            reasons << WaitOutcome().leaving(devices).describe(tr("Set AOI fail!")) + QLatin1Char(' ') + reason;
    };
    refused(empty, tr("The area has no width or height: nothing was sent."));
    refused(outside, tr("The area does not lie within the output: nothing was sent."));
    refused(unread, tr("The output was not read from the device: nothing was sent."));
    refused(gone, tr("The device is not connected: nothing was sent."));
    // No device can take the area. The reasons gathered are the whole message; with nothing
    // selected there are none, and the method ends silently.
    if (map.isEmpty()) {
        if (!reasons.isEmpty())
            reportFailure(reasons.join(QLatin1Char(' ')));
        return;
    }
    // The refused devices are not passed along as left out, because `reasons` already names them
    // and they would be told twice.
    writeReportingTo(map, {}, CommonType::SYSMDL_DATA_AOI, [this, reasons](const WaitOutcome &r) {
        // A copy, so the answer's own failure can be put in front of the reasons. Success is
        // reported only if there is neither a failure nor a refused device.
        QStringList told = reasons;
        if (!r.ok)
            told.prepend(r.describe(tr("Set AOI fail!")));
        if (told.isEmpty())
            reportSuccess(tr("Set AOI successful!"));
        else
            reportFailure(told.join(QLatin1Char(' ')));
    });
}

void TooldeskSetWidget::slot_CompleteAOIResult(const WaitOutcome &outcome)
{
    if (!outcome.ok)
        reportFailure(outcome.describe(tr("Set AOI fail!")));
    else
        reportSuccess(tr("Set AOI successful!"));
}

namespace {

// Each written device's own preview scene keeps the output audio choice, and a refusal
// takes it back with the device's record.
void keepAudioInScenes(const QMap<DeviceBaseInfo, CommonType::ST_CmdType> &map,
                       QMap<DeviceBaseInfo, std::function<void()>> &undo,
                       const std::function<void(StateModel::audioInfo &)> &change,
                       const std::function<void(const StateModel::audioInfo &, StateModel::audioInfo &)> &restore)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        StateModel::DeviceScenesData *scene = editScene(it.key());
        if (!scene)
            continue;
        // `audio` is changed and stored, while `was` keeps the earlier state for the undo.
        StateModel::audioInfo audio = scene->getAudio();
        const StateModel::audioInfo was = audio;
        change(audio);
        scene->setAudio(audio);
        // The undo already noted for this device is wrapped and not replaced. It runs first and
        // takes back the record, then the scene follows. A device without one yields an empty
        // function, hence the test before the call.
        const std::function<void()> global = undo.value(it.key());
        undo.insert(it.key(), [global, device = it.key(), was, restore] {
            if (global)
                global();
            // The scene is looked up and read again at the time of the undo. `restore` then puts
            // back its one value, so other audio choices made in the meantime are kept.
            if (StateModel::DeviceScenesData *own = editScene(device)) {
                StateModel::audioInfo now = own->getAudio();
                restore(was, now);
                own->setAudio(now);
            }
        });
    }
}

} // namespace

// Sets the output audio source on all selected devices. The global records are changed first,
// which fills `map` and `undo`; the scenes follow for the devices in that map, and the write comes
// last. The order matters because keepAudioInScenes extends the undo entries made before it.
void TooldeskSetWidget::slot_sendOutputAudioSelect(int value)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    Undo undo;
    const CommandMap map = changeGlobalUndoable(
        CommandKeys::GlobalInfo::OutputAudioSource, [value](StateModel::GlobalInfo &g) { g.setOutPutAudioSelect(value); },
        [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) { g.setOutPutAudioSelect(was.getOutPutAudioSelect()); }, undo);
    keepAudioInScenes(map, undo, [value](StateModel::audioInfo &audio) { audio.setOutputAudio(value); },
                      [](const StateModel::audioInfo &was, StateModel::audioInfo &audio) { audio.setOutputAudio(was.getOutPutAudio()); });
    writeOrUndo(CommonType::SYSMDL_DATA_GLOBAL_INFO, map, tr("Set output audio fail!"), undo, [this] {
        if (!m_pOutputWidget)
            return;
        // Rebuilding the page sets its controls. With the dialog's signals blocked, the values put
        // back cannot be sent out again as a new change.
        const QSignalBlocker quiet(m_pOutputWidget.data());
        initOutputAudio(m_pOutputWidget);
    });
}

// Works like the audio source change, with the volume in its place. Each of the two undoes its own
// value only, so a refused volume does not take back a source that was accepted.
void TooldeskSetWidget::slot_sendOutputAudioVolume(int value)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    Undo undo;
    const CommandMap map = changeGlobalUndoable(
        CommandKeys::GlobalInfo::OutputAudioVolume, [value](StateModel::GlobalInfo &g) { g.setOutputAudioVolume(value); },
        [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) { g.setOutputAudioVolume(was.getOutputAudioVolume()); }, undo);
    keepAudioInScenes(map, undo, [value](StateModel::audioInfo &audio) { audio.setOutputAudioVolume(value); },
                      [](const StateModel::audioInfo &was, StateModel::audioInfo &audio) {
                          audio.setOutputAudioVolume(was.getOutPutAudioVolume());
                      });
    writeOrUndo(CommonType::SYSMDL_DATA_GLOBAL_INFO, map, tr("Set output audio volume fail!"), undo, [this] {
        if (!m_pOutputWidget)
            return;
        // As above, the controls are set to the restored volume without reporting it as an edit.
        const QSignalBlocker quiet(m_pOutputWidget.data());
        initOutputAudio(m_pOutputWidget);
    });
}

} // namespace Tooldesk
