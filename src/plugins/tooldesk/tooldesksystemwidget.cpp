/*
 * Builds the row of system tool buttons and carries out what they ask of the selected devices. A
 * setting is changed first in the stored record, then written by command key, and a ResultWaiter
 * callback reports the outcome and puts refused values back. Values that were read or pushed
 * travel the other way, from the record into whichever dialog is open. Backup, restore and logs go
 * through the controller's web service calls instead, where a pending path or flag marks that an
 * answer is expected. initControls has to run before the buttons exist, and the first selected
 * device stands for the group wherever one dialog can show just one set of values.
 */
#include "tooldesksystemwidget.h"

#include "tooldesksetwidget.h"
#include "tooldeskwait.h"
#include "tooldeskwidgetmanager.h"

#include <centretoolmsg.h>
#include <commandkeys.h>
#include <custommegbox.h>
#include <customtoolbutton.h>
#include <devicebook.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldatamodel.h>
#include <dispatch/controladapterbase.h>
#include <dispatch/maincontroller.h>
#include <iconfigure.h>
#include <resultmodel.h>
#include <systempages/diagnosticsmainframe.h>
#include <systempages/frmipsettings.h>
#include <systempages/frmtestscreen.h>
#include <systempages/helpabout.h>
#include <systempages/languageselect.h>
#include <systempages/restoresaveip.h>
#include <systempages/systembackup.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QPointer>

#include <memory>

namespace Tooldesk {

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceControlDataModel;

namespace {

// These untranslated texts serve as object names, as map keys and as translation sources, so
// changing one also means changing the literals in updateControlsVisible and the translation
// files. QT_TRANSLATE_NOOP only marks them for extraction; the translation is looked up in
// reTranslateUI.
const char *const Keys[] = {QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Self-Test"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Language"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Network"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Work Mode"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Play"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Restore factory"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Diagnostic"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Backup"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Restore"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Logs"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "Upgrade"),
                            QT_TRANSLATE_NOOP("Tooldesk::TooldeskSystemWidget", "About")};

// The picture of each button, in the order of Keys (the style sheet draws them).
const char *const StyleKeys[] = {"isToolDeskTabSystem_selftest", "isToolDeskTabSystem_language",
                                 "isToolDeskTabSystem_network",  "isToolDeskTabSystem_workmode",
                                 "isToolDeskTabSystem_play",     "isToolDeskTabSystem_factory",
                                 "isToolDeskTabSystem_diagnostic", "isToolDeskTabSystem_backup",
                                 "isToolDeskTabSystem_restore",  "isToolDeskTabSystem_logs",
                                 "isToolDeskTabSystem_upgrade",  "isToolDeskTabSystem_about"};
// Both arrays hold pointers of the same size, so equal byte sizes mean equal counts. The order is
// not checked, nor is the handlers table in initControls, which has to be kept in step by hand.
static_assert(sizeof(StyleKeys) == sizeof(Keys), "one picture per button");

} // namespace

// Gives a copy of the current group's devices, or an empty list when no group is selected. Callers
// test for empty before they use first(), which they take as the device the dialogs show.
QList<DeviceBaseInfo> TooldeskSystemWidget::selectedDevices()
{
    // The pointer is null while nothing is selected, so it is tested before the group's data is
    // touched.
    StateModel::DeviceDataInfo *group = DeviceBookModel::getInstance()->getCurSelDevice();
    return group ? group->getDeviceData().values() : QList<DeviceBaseInfo>();
}

// Only the manager is stored here; the buttons come with initControls. Until then m_order is
// empty, and the methods that look up buttons rely on that to do nothing.
TooldeskSystemWidget::TooldeskSystemWidget(TooldeskWidgetManager *manager) : m_manager(manager)
{
    setObjectName(QStringLiteral("TooldeskSystemWidget"));
}

TooldeskSystemWidget::~TooldeskSystemWidget() = default;


QString TooldeskSystemWidget::getWigetName()
{
    return tr("System");
}

// Creates one button, wires it to its slot and records it under its untranslated key. The caller
// must have installed a QHBoxLayout on this widget first. The host belongs to this widget and the
// face to the host, so neither is deleted by hand. The caption is left to reTranslateUI.
QPushButton *TooldeskSystemWidget::addButton(const QString &key, const char *styleKey,
                                             void (TooldeskSystemWidget::*slot)(bool))
{
    // The settings page's look: a flat host with a picture above the caption; the face
    // forwards its clicks to the host.
    auto *button = new QPushButton(this);
    button->setFlat(true);
    button->setObjectName(key);
    button->setFixedHeight(70);
    button->setProperty("isLumeo", true);
    button->setProperty("CustomToolButton", true);
    auto *face = new CustomToolButton(button);
    face->setButtonProperty("isLumeo");
    face->setButtonProperty(styleKey);
    m_faces.insert(key, face);
    connect(button, &QPushButton::clicked, this, slot);
    // The cast is unchecked: it holds because initControls installs a QHBoxLayout before the first
    // call. With no layout set, layout() would be null here.
    static_cast<QHBoxLayout *>(layout())->addWidget(button);
    m_buttons.insert(key, button);
    // m_order keeps the order of creation, and its being non-empty is also what tells the other
    // methods that the controls exist.
    m_order.append(key);
    return button;
}

// Builds the row once and subscribes to the result model. A second call finds m_order filled and
// returns, which also keeps the connections below from being made twice.
void TooldeskSystemWidget::initControls()
{
    if (!m_order.isEmpty())
        return;
    // Passing this as the parent installs the layout on the widget, which addButton depends on
    // when it asks for layout().
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(30, 6, 0, 6);
    row->setSpacing(16);
    // The index ties the three tables together. For i = 5 the key is "Restore factory", the
    // picture is isToolDeskTabSystem_factory and the slot is slot_OnBtnReset. A new button needs
    // an entry at the same position in each table.
    void (TooldeskSystemWidget::*const handlers[])(bool) = {
        &TooldeskSystemWidget::slot_OnBtnSelfTest,   &TooldeskSystemWidget::slot_OnBtnLanguage,
        &TooldeskSystemWidget::slot_OnBtnNetwork,    &TooldeskSystemWidget::slot_OnBtnWorkMode,
        &TooldeskSystemWidget::slot_OnBtnPlay,       &TooldeskSystemWidget::slot_OnBtnReset,
        &TooldeskSystemWidget::slot_OnBtnDiagnostics, &TooldeskSystemWidget::slot_OnBtnBackup,
        &TooldeskSystemWidget::slot_OnBtnRestore,    &TooldeskSystemWidget::slot_OnBtnLogs,
        &TooldeskSystemWidget::slot_OnBtnUpgrade,    &TooldeskSystemWidget::slot_OnBtnAbout};
    for (int i = 0; i < int(sizeof(Keys) / sizeof(Keys[0])); ++i)
        addButton(QString::fromLatin1(Keys[i]), StyleKeys[i], handlers[i]);
    // The stretch comes after the last button, so spare width collects on the right and the
    // buttons stay together at the left.
    row->addStretch();
    connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
            &TooldeskSystemWidget::slot_OnDeviceResults);
    // Values the device pushed reach the model without a read result.
    connect(StateModel::ResultModel::getInstance(), QOverload<int, int>::of(&StateModel::ResultModel::signal_autoSyncModelData_Changed),
            this, [this](int dataType, int) {
                // A pushed global block refreshes both dialogs, because it carries the network
                // settings too: it gives (true, true). A pushed network block gives (false, true)
                // and leaves the self-test dialog alone.
                if (dataType == CommonType::SYSMDL_DATA_GLOBAL_INFO || dataType == CommonType::SYSMDL_DATA_NETWORK)
                    showDeviceValues(dataType == CommonType::SYSMDL_DATA_GLOBAL_INFO, true);
            });
    // The faces have no text until this call, so it has to follow the loop that creates them.
    reTranslateUI();
}

// Translates from the source keys rather than from the shown captions, so it can be repeated after
// each language change. Before initControls the order list is empty and nothing happens.
void TooldeskSystemWidget::reTranslateUI()
{
    for (const QString &key : qAsConst(m_order))
        m_faces.value(key)->Init(tr(key.toLatin1().constData()));
}

// Shows or hides the buttons that depend on the device's abilities. The first device decides for
// the whole group, so in a mixed selection the others' abilities are not asked.
void TooldeskSystemWidget::updateControlsVisible()
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    // With no selection the buttons keep the visibility they had. The second test matters before
    // initControls: the map lookups below would give null pointers.
    if (devices.isEmpty() || m_order.isEmpty())
        return;
    DeviceBookModel *book = DeviceBookModel::getInstance();
    m_buttons.value(QStringLiteral("Restore factory"))->setVisible(true);
    m_buttons.value(QStringLiteral("Work Mode"))->setVisible(book->isSupportModeSwitch(devices.first()));
    m_buttons.value(QStringLiteral("Play"))->setVisible(book->isSupportPresetPlay(devices.first()));
    m_buttons.value(QStringLiteral("Diagnostic"))->setVisible(canDiagnose(devices.first()));
}

// Picks the adapter by the control version made from the device and asks whether diagnostics is
// among the data types it has controllers for. A version with no adapter counts as unable to
// diagnose.
bool TooldeskSystemWidget::canDiagnose(const DeviceBaseInfo &device)
{
    // Only some protocol families read a self-diagnosis; elsewhere the button could
    // only ever fail.
    const SYSTEM_CONTROL::ControlAdapterBase *adapter =
        SYSTEM_CONTROL::MainController::getInstance()->adapter(SYSTEM_CONTROL::ST_ControlVersion::fromDevice(device));
    return adapter && adapter->controllers().contains(CommonType::SYSMDL_DATA_DIAGNOSTICS);
}

void TooldeskSystemWidget::updateAllData()
{
    updateControlsVisible();
}

// Tries three ways, from the most thorough to the plainest, and stops at the first that starts:
// taking in the listed devices, then the full sync when no device type is set, then a plain
// re-read of the known devices. The reconnect message goes out beforehand whichever way is taken.
void TooldeskSystemWidget::reconnectAllDevices()
{
    if (m_manager)
        m_manager->sendReconnect();
    // The devices the server lists now are taken in: one that appeared or came back since
    // the last list is registered, its version and data read as at the start.
    if (m_manager && m_manager->reconnectDevices())
        return;
    // The scene data is gone until the devices have been read again: the main window's
    // sync keeps its "please wait" over the canvases meanwhile, so that no edit lands on
    // the emptied data and no drag is cut off by the tree the read rebuilds.
    if (m_manager && !DeviceBookModel::getInstance()->getDeviceType() && m_manager->syncDeviceData())
        return;
    // Reached without a manager too, so a reconnect at least reads the known devices again.
    QList<DeviceBaseInfo> devices = DeviceBookModel::getInstance()->getAllDeviceBaseList();
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(devices);
}

// Sets one field of the global block on the selected devices. The map handed to write holds
// command keys and no values, so the record is changed before the write starts. "change" puts the
// new value in, and "restore" copies the old one back for a device that refused. True means that a
// write was started, not that it succeeded; the outcome arrives later in the report.
bool TooldeskSystemWidget::writeGlobal(CommandKeys::GlobalInfo::Sub sub,
                                       const std::function<void(StateModel::GlobalInfo &)> &change,
                                       const std::function<void(const StateModel::GlobalInfo &, StateModel::GlobalInfo &)> &restore)
{
    // A device without records (its block would be made up) or one that dropped out of the
    // device manager's list is sent nothing, keeps its record and is named.
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    // Holds each device's global block as it was before the change. Devices that were skipped have
    // no entry, which is how the report knows that their record was not touched.
    QMap<DeviceBaseInfo, StateModel::GlobalInfo> before;
    QList<DeviceBaseInfo> gone;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data || TooldeskSetWidget::isGone(device)) {
            gone << device;
            continue;
        }
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        // The snapshot has to come before change(global), or the undo would bring back the new
        // value.
        before.insert(device, global);
        change(global);
        data->setGlobalInfo(global);
        map.insert(device, CommandKeys::globalInfo(sub));
    }
    // A newer write of the global block (a slider dragged on) starts a new batch of the same
    // controller, which drops this one's answers: the newer one tells the outcome.
    const int turn = ++m_globalTurn;
    // The report runs when the answers are in, after this function has returned, so it captures
    // its lists by value. The turn is its own copy too: if this write got turn 4 and another has
    // since raised m_globalTurn to 5, it returns without reporting or undoing anything.
    const auto report = [this, gone, before, restore, turn](const WaitOutcome &answer) {
        if (m_globalTurn != turn)
            return;
        const WaitOutcome r = answer.leaving(gone);
        if (r.ok)
            return;
        // A device that refused gets its previous value back in its record.
        bool undone = false;
        for (const DeviceBaseInfo &device : r.verdict.failed) {
            StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
            // Needed because the failed list may also hold devices that were sent nothing: there
            // is no snapshot for them and nothing to undo.
            if (!data || !before.contains(device))
                continue;
            // The record is read afresh and one field is put back into it. Writing the whole
            // snapshot back would also undo other fields that changed while the answer was
            // awaited.
            StateModel::GlobalInfo now;
            data->getGlobalInfo(now);
            restore(before.value(device), now);
            data->setGlobalInfo(now);
            undone = true;
        }
        if (undone)
            showDeviceValues(true, false);
        reportStatus(r.describe(tr("Set self-test fail!")), false);
    };
    // An empty map starts no wait. The write lambda captures the local map by reference and is
    // therefore valid only while this function runs, unlike the report, which has to outlive it.
    // The filter limits the wait to write results for the global block.
    const bool sent = !map.isEmpty() && ResultWaiter::around(
        this, map.keys(), [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
        ResultWaiter::byDataType(CommonType::SYSMDL_DATA_GLOBAL_INFO, CommonType::SYSMDL_OPERATE_WRITE), report);
    // When every selected device had dropped out there is no answer to wait for, so the report is
    // called directly to name them.
    if (!sent && !gone.isEmpty())
        report(WaitOutcome());
    return sent;
}

// --- self test ---------------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnSelfTest(bool)
{
    // Opens a new self-test dialog filled from the first device, then sends the devices their own
    // stored values, and last the pattern. The order counts: a write started while another is
    // awaited would cut off its answers.
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // The dialog is rebuilt at each opening, so settings made for an earlier device, such as the
    // reset list below, do not carry over. Deleting a null pointer does nothing on the first
    // opening.
    delete m_pTestScreen;
    m_pTestScreen = new FrmTestScreen(TooldeskWidgetManager::getMainWindow(), tr("Self-Test"));
    connect(m_pTestScreen, &FrmTestScreen::signal_OnCurSelSelfTestItem, this,
            &TooldeskSystemWidget::slot_OnCurSelSelfTestItem);
    connect(m_pTestScreen, &FrmTestScreen::signal_onTestLightChange, this, &TooldeskSystemWidget::slot_onTestLightChange);
    connect(m_pTestScreen, &FrmTestScreen::signal_onTestSpanChange, this, &TooldeskSystemWidget::slot_onTestSpanChange);
    connect(m_pTestScreen, &FrmTestScreen::signal_onTestSpeedChange, this, &TooldeskSystemWidget::slot_onTestSpeedChange);
    const DeviceBaseInfo first = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    if (book->isDeviceWG41(first))
        m_pTestScreen->setSelfTestListReset();
    // These values stand when the first device has no record. Light, span and speed match the
    // defaults in the stored table below (3, 5, 3).
    int light = 3, span = 5, speed = 3, mode = 3, pattern = 0;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first)) {
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        light = global.getTestLight();
        span = global.getTestSpace();
        speed = global.getTestSpeed();
        mode = global.getTestModel().kind;
        pattern = global.getTestModel().number;
    }
    // The sliders show the first device's values without writing them: each device is sent
    // its own stored values (those off the dialog's defaults), never the first device's.
    if (!book->isProtocol1_1(first) && !book->isProtocol1_0(first)) {
        // Protocols 1.0 and 1.1 skip this branch: their sliders are not set and no stored values
        // are sent, only the pattern. showDeviceValues makes the same distinction, so keep the two
        // conditions alike.
        m_pTestScreen->setDefaultLight(light, false);
        m_pTestScreen->setDefaultSpan(span, false);
        m_pTestScreen->setDefaultSpeed(speed, false);
        // Pairs each field's command key with the getter that reads it and the value the dialog
        // starts with, so that one loop serves the three fields.
        const struct
        {
            CommandKeys::GlobalInfo::Sub sub;
            int (StateModel::GlobalInfo::*value)() const;
            int shownByDefault;
        } stored[] = {{CommandKeys::GlobalInfo::TestLight, &StateModel::GlobalInfo::getTestLight, 3},
                      {CommandKeys::GlobalInfo::TestSpan, &StateModel::GlobalInfo::getTestSpace, 5},
                      {CommandKeys::GlobalInfo::TestSpeed, &StateModel::GlobalInfo::getTestSpeed, 3}};
        // One field after the other, each awaited: a write started while another waits
        // would cut off its answers. A device that dropped out is sent nothing and named.
        QList<GlobalWrite> steps;
        // Shared by the three field loops, so a device that dropped out is collected once however
        // many of its values differ.
        QList<DeviceBaseInfo> gone;
        // Builds one write per field. Say device A holds light 3, span 5, speed 4 and device B
        // holds light 6, span 5, speed 3. Light then goes to B and speed to A, while the span map
        // stays empty and is not queued, which leaves two steps.
        for (const auto &field : stored) {
            GlobalWrite map;
            for (const DeviceBaseInfo &device : devices) {
                StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
                if (!data)
                    continue;
                StateModel::GlobalInfo global;
                data->getGlobalInfo(global);
                // A value equal to the dialog's default is not sent. This test comes before the
                // one for dropped devices, so a device with nothing to send is not named as
                // failed.
                if ((global.*field.value)() == field.shownByDefault)
                    continue;
                if (TooldeskSetWidget::isGone(device)) {
                    if (!gone.contains(device))
                        gone << device;
                    continue;
                }
                map.insert(device, CommandKeys::globalInfo(field.sub));
            }
            if (!map.isEmpty())
                steps << map;
        }
        m_pTestScreen->setDefaultPattern(mode, pattern, true);
        // The pattern goes once the stored values were answered: sent meanwhile, it would
        // cut their answers off.
        const QPointer<FrmTestScreen> screen = m_pTestScreen;
        // The user may close the dialog or open another while the steps are awaited. The QPointer
        // then turns null and the pattern is not sent. With no steps the continuation runs at
        // once.
        writeInTurn(steps, gone, [screen] {
            if (screen)
                QMetaObject::invokeMethod(screen, "on_comboBox_testInfo_currentIndexChanged", Qt::DirectConnection,
                                          Q_ARG(QString, QString()));
        });
    } else {
        m_pTestScreen->setDefaultPattern(mode, pattern, true);
        // The slot is called by its name, so the compiler does not notice when it is renamed in
        // the dialog. With no stored values queued in this branch, the pattern can go straight
        // away.
        QMetaObject::invokeMethod(m_pTestScreen, "on_comboBox_testInfo_currentIndexChanged", Qt::DirectConnection,
                                  Q_ARG(QString, QString()));
    }
    // Shown after the values are filled in; writes queued above may still be waiting for their
    // answers at this point.
    m_pTestScreen->setVisbleWindow(true);
}

// Sends the writes one at a time by calling itself from each answer with the rest of the list. The
// parameters are passed by value because they carry the whole state from one answer to the next.
// Example: with steps [light, speed] and failed [A], if B refuses the light, the next call gets
// [speed] and [A, B].
void TooldeskSystemWidget::writeInTurn(QList<GlobalWrite> steps, QList<DeviceBaseInfo> failed,
                                       std::function<void()> then)
{
    // End of the chain: failures from every step are told in one message, then the continuation
    // runs, even when some devices failed.
    if (steps.isEmpty()) {
        if (!failed.isEmpty())
            reportStatus(WaitOutcome().leaving(failed).describe(tr("Set self-test fail!")), false);
        if (then)
            then();
        return;
    }
    // takeFirst shortens the list, so the steps captured by the answer below are those still to be
    // sent.
    const GlobalWrite map = steps.takeFirst();
    const bool sent = ResultWaiter::around(
        this, map.keys(), [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
        ResultWaiter::byDataType(CommonType::SYSMDL_DATA_GLOBAL_INFO, CommonType::SYSMDL_OPERATE_WRITE),
        [this, steps, failed, then](const WaitOutcome &r) {
            // The captured list is const inside the lambda, so the failures of this step are added
            // to a copy. The contains test keeps a device that fails in two steps from being named
            // twice.
            QList<DeviceBaseInfo> now = failed;
            for (const DeviceBaseInfo &device : r.verdict.failed)
                if (!now.contains(device))
                    now << device;
            writeInTurn(steps, now, then);
        });
    // A step that could not be started counts as failed for each of its devices, and the chain
    // goes on, or the continuation would never run. This relies on the answer callback not being
    // called when around returns false: otherwise the remaining steps would run twice.
    if (!sent) {
        for (const DeviceBaseInfo &device : map.keys())
            if (!failed.contains(device))
                failed << device;
        writeInTurn(steps, failed, then);
    }
}

// Turns a batch of results into at most one refresh of the open dialogs. Write results are passed
// over: the writes started here have their own reports.
void TooldeskSystemWidget::slot_OnDeviceResults(bool, QList<StateModel::st_ResultData> results)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // The flags gather over the whole batch, so ten results for the same block still set the
    // dialog's fields once.
    bool global = false, network = false;
    for (const StateModel::st_ResultData &r : qAsConst(results)) {
        // Only successful reads of the first selected device count, as that is the device whose
        // values the dialogs show.
        if (!r.success || r.operationType != CommonType::SYSMDL_OPERATE_READ || !(r.device == devices.first()))
            continue;
        global = global || r.dataType == CommonType::SYSMDL_DATA_GLOBAL_INFO;
        network = network || r.dataType == CommonType::SYSMDL_DATA_NETWORK;
    }
    // The global block carries the network settings too.
    showDeviceValues(global, network || global);
}

// Copies the first device's record into the dialogs that are open. It is reached after reads,
// after pushed values and after a refused write was undone. The flags say which blocks changed; a
// dialog that is closed or hidden is left alone, since it is filled again when opened.
void TooldeskSystemWidget::showDeviceValues(bool global, bool network)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!data)
        return;
    // Shown without being written back: the device already holds them.
    if (global && m_pTestScreen && m_pTestScreen->isVisible()) {
        StateModel::GlobalInfo info;
        data->getGlobalInfo(info);
        if (!DeviceBookModel::getInstance()->isProtocol1_1(devices.first())
            && !DeviceBookModel::getInstance()->isProtocol1_0(devices.first())) {
            m_pTestScreen->setDefaultLight(info.getTestLight(), false);
            m_pTestScreen->setDefaultSpan(info.getTestSpace(), false);
            m_pTestScreen->setDefaultSpeed(info.getTestSpeed(), false);
        }
        // The pattern is set for every protocol, outside the condition above, which concerns the
        // three sliders alone.
        m_pTestScreen->setDefaultPattern(info.getTestModel().kind, info.getTestModel().number, false);
    }
    if (network && m_pIpSettings && m_pIpSettings->isVisible()) {
        StateModel::NetParamter net;
        data->getNetParamter(net);
        // Each field is compared first and set only when it differs, so a refresh with unchanged
        // settings does not touch the input fields.
        if (net.getIP().toString() != m_pIpSettings->ip())
            m_pIpSettings->setIp(net.getIP().toString());
        if (net.getMask().toString() != m_pIpSettings->subnet())
            m_pIpSettings->setSubnet(net.getMask().toString());
        if (net.getGateway().toString() != m_pIpSettings->gateway())
            m_pIpSettings->setGateway(net.getGateway().toString());
    }
}

// The dialog's mode becomes the pattern's kind and testNo its number. The undo copies the whole
// pattern back, so kind and number cannot end up from two different choices.
void TooldeskSystemWidget::slot_OnCurSelSelfTestItem(int mode, int testNo)
{
    writeGlobal(CommandKeys::GlobalInfo::TestPattern, [=](StateModel::GlobalInfo &g) {
        StateModel::TestPattern pattern;
        pattern.number = testNo;
        pattern.kind = mode;
        g.setTestModel(pattern);
    }, [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) { g.setTestModel(was.getTestModel()); });
}

void TooldeskSystemWidget::slot_onTestSpeedChange(int value)
{
    writeGlobal(CommandKeys::GlobalInfo::TestSpeed, [=](StateModel::GlobalInfo &g) { g.setTestSpeed(value); },
                [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) { g.setTestSpeed(was.getTestSpeed()); });
}

void TooldeskSystemWidget::slot_onTestLightChange(int value)
{
    writeGlobal(CommandKeys::GlobalInfo::TestLight, [=](StateModel::GlobalInfo &g) { g.setTestLight(value); },
                [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) { g.setTestLight(was.getTestLight()); });
}

// The dialog and the command key say "span" where the record says "space"; both mean the same
// field.
void TooldeskSystemWidget::slot_onTestSpanChange(int value)
{
    writeGlobal(CommandKeys::GlobalInfo::TestSpan, [=](StateModel::GlobalInfo &g) { g.setTestSpace(value); },
                [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) { g.setTestSpace(was.getTestSpace()); });
}

// --- language ----------------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnLanguage(bool)
{
    // Unlike the other dialogs this one is kept and reused, so its signal is connected once. On
    // reuse the title is set again, because the language may have changed since it was created.
    if (!m_pLanguage) {
        m_pLanguage = new LanguageSelect(TooldeskWidgetManager::getMainWindow(), tr("Language"));
        connect(m_pLanguage, &LanguageSelect::signal_LanguageChanged, this, &TooldeskSystemWidget::slot_LanguageChanged);
    } else {
        m_pLanguage->setLanguageSelectWindowTitle(tr("Language"));
        m_pLanguage->setVisbleWindow(true);
    }
    m_pLanguage->setCompareStr(IConfigure::overrideLanguage());
    // The list is built from the translation files found on disk, so a language is offered once
    // its file lies in the translation folder.
    QStringList names;
    const QStringList files = QDir(IConfigure::trPath()).entryList({QStringLiteral("Lumeo_*.qm")}, QDir::Files);
    // "Lumeo_" has six characters and ".qm" three: "Lumeo_de.qm" becomes "de.qm" after mid(6) and
    // "de" after chopped(3). The name filter guarantees both parts. If the prefix changes, the 6
    // has to change with it.
    for (const QString &file : files)
        names.append(LanguageSelect::displayNameOfCode(file.mid(6).chopped(3)));
    m_pLanguage->setLanguages(names);
    m_pLanguage->show();
}

// Stores the chosen code only. The captions of this page change when reTranslateUI is called.
void TooldeskSystemWidget::slot_LanguageChanged(QString code)
{
    IConfigure::setOverrideLanguage(code);
}

// --- network -----------------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnNetwork(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    // The dialog is built anew because its constructor takes abilities of the selected device.
    // Disconnecting first keeps signals sent during its destruction from reaching this widget.
    if (m_pIpSettings) {
        m_pIpSettings->disconnect(this);
        delete m_pIpSettings;
    }
    StateModel::NetParamter net;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    // Without a record, net stays as it was constructed and the dialog still opens.
    if (data)
        data->getNetParamter(net);
    DeviceBaseInfo first = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    m_pIpSettings = new FrmIpSettings(TooldeskWidgetManager::getMainWindow(), tr("Network"), book->isDeviceWG41(first),
                                      book->isSupportNewNetWorkSet(first));
    connect(m_pIpSettings, &FrmIpSettings::signal_setIPInfo, this, &TooldeskSystemWidget::slot_setIPInfo);
    // The recorded addresses are shown only for a real device that is online. For an offline or
    // virtual one the dialog's own reset slot fills the fields, called by name, so a rename there
    // would go unnoticed by the compiler.
    if (devices.first().getIsOnlineState() && !devices.first().getIsVirtualDevice())
        m_pIpSettings->setDefaultIP({net.getIP().toString(), net.getMask().toString(), net.getGateway().toString()},
                                    net.getIsDhcp());
    else
        QMetaObject::invokeMethod(m_pIpSettings, "on_pushButton_reset_clicked", Qt::DirectConnection);
    m_pIpSettings->setVisbleWindow(true);
}

// Stores the new settings in the records and writes them. DHCP goes out as a key of the global
// block, a static address as the network block. On a static address info holds the IP, the mask
// and the gateway, in that order.
void TooldeskSystemWidget::slot_setIPInfo(QStringList info, bool dhcp)
{
    // One static address on several devices is an address conflict: it goes to the device
    // the dialog shows (the first); handing the addresses out by DHCP suits them all.
    QList<DeviceBaseInfo> targets = selectedDevices();
    // Example: with three devices selected, a static address goes to the first alone, while DHCP
    // goes to all three.
    if (!dhcp && targets.size() > 1)
        targets = targets.mid(0, 1);
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    // A device without its records would be sent a made-up network block: it is left out
    // and named, and its record is not touched.
    QList<DeviceBaseInfo> left;
    // What each device held: the record is changed before the write, and one that refuses
    // keeps its own settings, which the dialog shows when opened again.
    QMap<DeviceBaseInfo, StateModel::NetParamter> held;
    for (const DeviceBaseInfo &device : qAsConst(targets)) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // One that dropped out of the device manager's list is sent nothing either.
        if (!data || TooldeskSetWidget::isGone(device)) {
            left << device;
            continue;
        }
        StateModel::NetParamter net;
        data->getNetParamter(net);
        // Taken before net is changed, so that it holds the settings the device had before this
        // call.
        held.insert(device, net);
        net.setIsDhcp(dhcp);
        // With DHCP the recorded addresses stay as they are and just the flag changes. A static
        // list with fewer than three entries is not used, as at(2) needs the third.
        if (!dhcp && info.size() >= 3) {
            net.setIP(QHostAddress(info.at(0)));
            net.setMask(QHostAddress(info.at(1)));
            net.setGateway(QHostAddress(info.at(2)));
        }
        data->setNetParamter(net);
        map.insert(device, dhcp ? CommandKeys::globalInfo(CommandKeys::GlobalInfo::Dhcp)
                                : CommandKeys::key(CommonType::SYSMDL_DATA_NETWORK, CommandKeys::All));
    }
    // left and held are copied into the lambda because the answer comes after this function has
    // returned.
    const auto report = [this, left, held](const WaitOutcome &r) {
        IConfigure::stopProcessDialog();
        const WaitOutcome all = r.leaving(left);
        if (all.ok)
            return;
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            if (!r.verdict.failed.isEmpty() && !r.verdict.failed.contains(it.key()))
                continue;
            if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(it.key()))
                data->setNetParamter(it.value());
        }
        reportStatus(all.describe(tr("Set network fail!")), false);
    };
    // The awaited data type has to follow the key chosen above: a DHCP write is answered as global
    // info, a static one as network. The last argument opens the progress dialog, which the report
    // closes first thing.
    const bool sent = !map.isEmpty() && ResultWaiter::around(
        this, map.keys(), [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
        ResultWaiter::byDataType(dhcp ? CommonType::SYSMDL_DATA_GLOBAL_INFO : CommonType::SYSMDL_DATA_NETWORK,
                                 CommonType::SYSMDL_OPERATE_WRITE),
        report, [] { IConfigure::showProcessDialog(tr("Setting the network,Please waite..."), false); });
    // When no device could be sent anything, the report is called directly so that the skipped
    // ones are still named.
    if (!sent && !left.isEmpty())
        report(WaitOutcome());
}

// --- work mode and play table live on the settings page ---------------------

void TooldeskSystemWidget::slot_OnBtnWorkMode(bool checked)
{
    // The settings page does the work. Its slot is found by name at run time, so renaming it there
    // breaks this button without a compile error. The direct connection means the slot has
    // finished when this call returns.
    if (m_manager && m_manager->setWidget())
        QMetaObject::invokeMethod(reinterpret_cast<QObject *>(m_manager->setWidget()), "slot_OnBtnModelExchangeClick",
                                  Qt::DirectConnection, Q_ARG(bool, checked));
}

void TooldeskSystemWidget::slot_OnBtnPlay(bool checked)
{
    if (m_manager && m_manager->setWidget())
        QMetaObject::invokeMethod(reinterpret_cast<QObject *>(m_manager->setWidget()), "slot_OnBtnPlayClick",
                                  Qt::DirectConnection, Q_ARG(bool, checked));
}

// --- factory reset -----------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnReset(bool)
{
    // Chooses between two ways to reset. An online device that can keep its IP gets a dialog,
    // whose choice comes back through slot_setSaveIp; any other gets a plain yes/no question. The
    // first device decides for the whole selection.
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo first = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    if (first.getIsOnlineState() && book->isRestoreFactorySaveIP(first)) {
        delete m_pRestore;
        m_pRestore = new RestoreSaveIp(TooldeskWidgetManager::getMainWindow(), tr("Restore factory"));
        connect(m_pRestore, &RestoreSaveIp::signal_setSaveIp, this, &TooldeskSystemWidget::slot_setSaveIp);
        // The capability may be null, which the next line treats as false.
        DeviceCapability *capability = book->getDeviceXmlConfigInfo(first);
        m_pRestore->updateLanguageTips(capability && capability->getCountry() == 2);
        m_pRestore->show();
        return;
    }
    // A return value of 1 stands for the first button, "Yes". Any other value leaves the devices
    // untouched.
    if (IConfigure::showQuestionMessageBox(tr("Tip"), tr("Restore factory settings, yes or no?"), tr("Yes"), tr("No")) != 1)
        return;
    // A plain reset has no value to store, so the change does nothing.
    restoreFactory(CommandKeys::GlobalInfo::FactoryReset, [](StateModel::GlobalInfo &) {});
}

// The choice is written into the record first, and the key sent with it names the reset variant
// that uses the record's recover type.
void TooldeskSystemWidget::slot_setSaveIp(int type)
{
    restoreFactory(CommandKeys::GlobalInfo::FactoryResetWithRecoverType, [type](StateModel::GlobalInfo &g) { g.setRecoverType(type); });
}

// Sends the reset, waits for the answers, then reads the devices that took it and tells the result
// last. "change" is applied to the records that exist before the write starts.
void TooldeskSystemWidget::restoreFactory(CommandKeys::GlobalInfo::Sub sub, const std::function<void(StateModel::GlobalInfo &)> &change)
{
    // A reset needs no record: every selected device is sent it, one whose records were
    // never read too. The choice kept beside a reset rides in the record: a device without
    // one fails in the controller and is named.
    // A device that dropped out of the device manager's list is sent nothing: named.
    QList<DeviceBaseInfo> devices, gone;
    // The conditional picks the list the device is appended to: gone for one that dropped out,
    // devices for the rest.
    for (const DeviceBaseInfo &device : selectedDevices())
        (TooldeskSetWidget::isGone(device) ? gone : devices) << device;
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    for (const DeviceBaseInfo &device : qAsConst(devices)) {
        // The record is optional here: without one the device still goes into the map below.
        if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
            StateModel::GlobalInfo global;
            data->getGlobalInfo(global);
            change(global);
            data->setGlobalInfo(global);
        }
        map.insert(device, CommandKeys::globalInfo(sub));
    }
    // The wait covers exactly the devices in the map, as both were filled from the same list.
    const bool sent = !map.isEmpty() && ResultWaiter::around(
        this, devices, [&] { return SYSTEM_CONTROL::MainController::getInstance()->write(map); },
        ResultWaiter::byDataType(CommonType::SYSMDL_DATA_GLOBAL_INFO, CommonType::SYSMDL_OPERATE_WRITE),
        [this, devices, gone](const WaitOutcome &answer) {
            IConfigure::stopProcessDialog();
            const WaitOutcome r = answer.leaving(gone);
            // The message is composed now, because it is shown only after the re-read, when this
            // outcome is no longer at hand.
            const QString told =
                r.ok ? tr("Restore factory settings successful!") : r.describe(tr("Restore factory settings fail!"));
            // The devices that took the reset now hold their factory data, also when another
            // refused it: they are read, so every page and the canvas show what each holds.
            QList<DeviceBaseInfo> reread;
            // Example: A takes the reset and B refuses it. r.ok is false, A has answered and is
            // not among the failed, so A is read again; B is left out because its data did not
            // change.
            for (const DeviceBaseInfo &device : devices)
                if (!r.verdict.failed.contains(device) && (r.ok || answer.answered.contains(device)))
                    reread << device;
            // With nothing to read there is no completion signal to wait for, so the result is
            // told at once.
            if (reread.isEmpty()) {
                reportStatus(told, r.ok);
                return;
            }
            // The read puts each record's report on the status line; the reset's result
            // comes after them, or the operator never sees it.
            auto *results = StateModel::ResultModel::getInstance();
            // The slot has to disconnect itself, but its connection is known only once connect has
            // returned. The shared pointer lets the lambda see the value assigned afterwards and
            // keeps it alive until the signal comes.
            auto done = std::make_shared<QMetaObject::Connection>();
            *done = connect(results, &StateModel::ResultModel::signal_refreshAllDeviceCompleted, this,
                            [this, done, told, ok = r.ok](bool) {
                                // Disconnected before reporting, so that later refreshes started
                                // elsewhere do not repeat this message.
                                disconnect(*done);
                                reportStatus(told, ok);
                            });
            // If no read started, the signal may not come and the result is told here. The test of
            // *done covers a completion that arrived during the call: the lambda has then reported
            // and disconnected already, and a second message is avoided.
            if (!SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(reread) && *done) {
                disconnect(*done);
                reportStatus(told, r.ok);
            }
        },
        [] { IConfigure::showProcessDialog(tr("Recoverying,Please waite..."), false); });
    // Reached when no wait was started, so the callback above does not report and the failure is
    // told here.
    if (!sent)
        reportStatus(WaitOutcome().leaving(gone).describe(tr("Restore factory settings fail!")), false);
}

// --- diagnostics ---------------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnDiagnostics(bool)
{
    // The record holds nothing until the device was asked: every opening diagnoses anew.
    slot_OnDiagnosticButtonClicked(0);
}

// Asks every selected device for a diagnosis of the given type. The tool button passes 0, and the
// result dialog's own button comes back here with its type, so a diagnosis can be repeated from
// within the dialog.
void TooldeskSystemWidget::slot_OnDiagnosticButtonClicked(int type)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    // The type travels in the command as its second member, beside the diagnostics data type.
    for (const DeviceBaseInfo &device : devices)
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_DIAGNOSTICS, type});
    const bool sent = ResultWaiter::around(
        this, devices, [&] { return SYSTEM_CONTROL::MainController::getInstance()->read(map); },
        ResultWaiter::byDataType(CommonType::SYSMDL_DATA_DIAGNOSTICS),
        [this](const WaitOutcome &r) {
            IConfigure::stopProcessDialog();
            showDiagnosis(r);
        },
        [] { IConfigure::showProcessDialog(tr("Diagnosing,Please waite..."), false); });
    // When the read could not be started, a blank outcome takes the same path as an answer, so the
    // result is told in one place.
    if (!sent)
        showDiagnosis(WaitOutcome());
}

// The device's table starts with its heading ("Test Item:Test Result:title"): the
// dialog shows it above the items, but it says nothing about the device.
static bool isHeadingRow(const QStringList &row)
{
    // A row with a single cell cannot be a heading: it would have no column names before its
    // title.
    if (row.size() < 2)
        return false;
    // The last cell is the title and is not compared. {"Test Item", "Test Result", "Fans"} is a
    // heading, while {"Fans", "normal"} fails at its first cell.
    for (int i = 0; i < row.size() - 1; ++i)
        if (row.at(i) != QLatin1String("Test Item") && row.at(i) != QLatin1String("Test Result"))
            return false;
    return true;
}

// Shows the result for the first device, although the whole selection was asked. A failed outcome
// goes to the status line and leaves an open result dialog in place.
void TooldeskSystemWidget::showDiagnosis(const WaitOutcome &outcome)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    if (!outcome.ok) {
        reportStatus(outcome.describe(tr("Diagnose the device fail!")), false);
        return;
    }
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    QList<QStringList> rows = data ? data->getDiagnosticsInfo()->getDiagnosticsInfo() : QList<QStringList>();
    // The last cell of a row holds its result. {"Fans", "normal"} is no finding, {"Fans",
    // "stopped"} is one, and empty rows and headings are passed over. One finding is enough to
    // open the dialog.
    bool anything = false;
    for (const QStringList &row : qAsConst(rows))
        anything = anything || (!row.isEmpty() && row.last() != QLatin1String("normal") && !isHeadingRow(row));
    if (m_pDiagnostics) {
        // Possibly still in its own button's click: gone once that returned.
        m_pDiagnostics->disconnect(this);
        m_pDiagnostics->hide();
        m_pDiagnostics->deleteLater();
    }
    if (!anything) {
        CustomMegBox::informationMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"),
                                            tr("The device is normal, nothing to diagnose!"), tr("OK"));
        return;
    }
    m_pDiagnostics = new DiagnosticsMainFrame(TooldeskWidgetManager::getMainWindow(), tr("Diagnostic"));
    m_pDiagnostics->show();
    // The full list is handed over, with the heading and the normal rows, not just the findings.
    m_pDiagnostics->setDiagnosticsList(rows);
    connect(m_pDiagnostics, &DiagnosticsMainFrame::signal_OnDiagnosticButtonClicked, this,
            &TooldeskSystemWidget::slot_OnDiagnosticButtonClicked);
}

// --- backup, restore, logs: the device web service -------------------------

QString TooldeskSystemWidget::addressOf(const DeviceBaseInfo &device)
{
    // The address comes from the stored record; the device is not asked. Without a record the
    // string is empty, which callers take as "cannot be reached over the network".
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return QString();
    StateModel::NetParamter net;
    data->getNetParamter(net);
    return net.getIP().toString();
}

// Finds the first selected device that has a record and whose link port or comm port name matches;
// an empty name matches any. Its conditions mirror those of deviceAddress, so that a restore names
// the same device it uploads to. Change both together.
DeviceBaseInfo TooldeskSystemWidget::deviceOf(const QString &linkPort)
{
    for (const DeviceBaseInfo &device : selectedDevices())
        if ((linkPort.isEmpty() || device.getLinkPortDescName() == linkPort || device.getCommPortName() == linkPort)
            && DeviceControlDataModel::getInstance()->findDeviceControlData(device))
            return device;
    return DeviceBaseInfo();
}

// Looks the address up by the port name the dialog hands back. The first matching device with a
// record settles it: if its address is empty, that is returned and no further device is tried.
QString TooldeskSystemWidget::deviceAddress(const QString &linkPort) const
{
    for (const DeviceBaseInfo &device : selectedDevices()) {
        if (!linkPort.isEmpty() && device.getLinkPortDescName() != linkPort && device.getCommPortName() != linkPort)
            continue;
        if (!DeviceControlDataModel::getInstance()->findDeviceControlData(device))
            continue;
        return addressOf(device);
    }
    return QString();
}

// Puts the message on the main status bar and also emits it, so that listeners get the same text
// and colour.
void TooldeskSystemWidget::reportStatus(const QString &text, bool success)
{
    const QColor colour = success ? TooldeskSetWidget::successColour() : TooldeskSetWidget::failureColour();
    IConfigure::setStatusBarMsg(text, colour);
    emit signal_statusReported(text, colour);
}

void TooldeskSystemWidget::slot_OnBtnBackup(bool)
{
    openBackupDialog(tr("Backup"), true);
}

void TooldeskSystemWidget::slot_OnBtnRestore(bool)
{
    openBackupDialog(tr("Restore"), false);
}

// One dialog class serves both tasks; the flag sets its look and decides which slot its OK button
// reaches. An earlier dialog is replaced, so only one of the two is open at a time.
void TooldeskSystemWidget::openBackupDialog(const QString &title, bool backup)
{
    if (m_pBackup) {
        // Cut off first, so that nothing the old dialog emits while being deleted reaches this
        // widget.
        m_pBackup->disconnect(this);
        delete m_pBackup;
    }
    m_pBackup = new systemBackup(TooldeskWidgetManager::getMainWindow(), title, backup);
    // It stays open beside the canvases, and a restore changes what they draw: its buttons
    // wait while a canvas's write is awaited.
    m_pBackup->setProperty(IConfigure::WaitsForWindowWrites, true);
    connect(m_pBackup, &systemBackup::signal_btn_ok_clicked, this,
            backup ? &TooldeskSystemWidget::slot_backupDevice : &TooldeskSystemWidget::slot_restoreDevice);
    connect(m_pBackup, &systemBackup::signal_btn_reconnect_click, this, &TooldeskSystemWidget::slot_backupReconnect);
    // Both port names are given to the dialog, and deviceAddress accepts either one when the
    // choice comes back.
    QList<StateModel::UpgradeDevinfo> infos;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::UpgradeDevinfo info;
        info.commPortName = device.getCommPortName();
        info.linkPortDescName = device.getLinkPortDescName();
        infos.append(info);
    }
    m_pBackup->setAllDeviceInfo(infos);
    m_pBackup->show();
}

namespace {
QString g_chosenPath;
bool g_chosenPathSet = false;
} // namespace

// Makes both path choosers return this path without opening a file dialog. The values are shared
// by all instances and stay until changed. Setting an empty path acts like a cancelled dialog,
// since callers stop on an empty string.
void TooldeskSystemWidget::setChosenPathForTests(const QString &path, bool set)
{
    g_chosenPath = path;
    g_chosenPathSet = set;
}

// Returns an empty string when the user cancels, which callers must test before they start a
// request.
QString TooldeskSystemWidget::chooseSavePath(const QString &title, const QString &suggested)
{
    if (g_chosenPathSet)
        return g_chosenPath;
    return QFileDialog::getSaveFileName(TooldeskWidgetManager::getMainWindow(), title, suggested);
}

QString TooldeskSystemWidget::chooseOpenPath(const QString &title)
{
    if (g_chosenPathSet)
        return g_chosenPath;
    return QFileDialog::getOpenFileName(TooldeskWidgetManager::getMainWindow(), title);
}

// Connects the controller's web service answers once. The flag does the job that
// Qt::UniqueConnection cannot do for lambdas: without it, a second backup would add a second set
// of handlers. Each handler first checks whether this widget has a request of that kind pending
// and otherwise ignores the answer.
void TooldeskSystemWidget::connectWebServiceResults()
{
    if (m_webServiceConnected)
        return;
    m_webServiceConnected = true;
    SYSTEM_CONTROL::MainController *main = SYSTEM_CONTROL::MainController::getInstance();
    // m_backupPath is passed by reference, as saveDownload both reads it and clears it to mark the
    // request as answered.
    connect(main, &SYSTEM_CONTROL::MainController::sig_saveDeviceBackup, this,
            [this](QByteArray bytes) { saveDownload(m_backupPath, bytes, true); });
    connect(main, &SYSTEM_CONTROL::MainController::sig_replyDowloadBackup, this, [this](int) {
        if (m_backupPath.isEmpty())
            return;
        // Cleared before the report, so a further failure signal for the same request finds
        // nothing pending and stays silent.
        m_backupPath.clear();
        reportStatus(tr("Backup fail: the device did not give its backup file!"), false);
    });
    connect(main, &SYSTEM_CONTROL::MainController::sig_saveDevicelog, this,
            [this](QByteArray bytes) { saveDownload(m_logPath, bytes, false); });
    connect(main, &SYSTEM_CONTROL::MainController::sig_replyDowloadlog, this, [this](int) {
        if (m_logPath.isEmpty())
            return;
        m_logPath.clear();
        reportStatus(tr("Logs fail: the device did not give its log file!"), false);
    });
    connect(main, &SYSTEM_CONTROL::MainController::signal_replyUploadRestoreFinished, this, [this](int code) {
        if (!m_restorePending)
            return;
        // Both the flag and the callback are reset before the callback runs, so a restore started
        // from within it keeps its own state. A code of 0 means that the device took the file.
        m_restorePending = false;
        // A stored callback means that the restore was handed to the canvases' centre, which does
        // the telling, so the status report below is skipped. Without one, the restore went alone
        // and is reported here.
        if (const auto answered = std::exchange(m_restoreAnswered, nullptr)) {
            answered(code == 0);
            return;
        }
        reportStatus(code == 0 ? tr("Restore successful!") : tr("Restore fail: the device refused the file!"), code == 0);
    });
}

// Writes a downloaded backup or log to the path chosen earlier and reports it. An empty path means
// that no such download is pending here. The path is a reference to the member that marks the
// request.
void TooldeskSystemWidget::saveDownload(QString &path, const QByteArray &bytes, bool backup)
{
    if (path.isEmpty())
        return;
    // Copied before the clear, because path refers to the member and would otherwise be empty when
    // the file is opened.
    const QString target = path;
    path.clear();
    // Whole or not at all: an old file of that name stays when the write fails.
    QSaveFile file(target);
    // The conditions run in order: a failed open or a short write stops before commit. QSaveFile
    // replaces the target only on commit, so in those cases the old file stays.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (backup)
        reportStatus(ok ? tr("Backup saved to %1").arg(QDir::toNativeSeparators(target))
                        : tr("Backup fail: %1 cannot be written!").arg(QDir::toNativeSeparators(target)),
                     ok);
    else
        reportStatus(ok ? tr("Logs saved to %1").arg(QDir::toNativeSeparators(target))
                        : tr("Logs fail: %1 cannot be written!").arg(QDir::toNativeSeparators(target)),
                     ok);
}

void TooldeskSystemWidget::slot_backupReconnect()
{
    DeviceBook *book = DeviceBook::getInstance();
    // One answer per click: the dialog lists the devices the reconnection found.
    disconnect(m_backupReconnect);
    // Connected before the reconnection is asked for, so an answer that comes during that call is
    // not missed. The connection is kept in a member so that the next click can drop one still
    // waiting.
    m_backupReconnect = connect(book, &DeviceBook::signals_completeChangeDevice, this, [this](QList<STDevBaseInfo> devices) {
        disconnect(m_backupReconnect);
        // The dialog may have been closed while the devices were being looked for.
        if (!m_pBackup)
            return;
        QList<StateModel::UpgradeDevinfo> infos;
        for (STDevBaseInfo &d : devices) {
            StateModel::UpgradeDevinfo info;
            info.commPortName = d.getCommPortName();
            info.linkPortDescName = d.getLinkPortDescName();
            info.devIndex = QString::number(d.getDevIndex());
            info.devModelID = qint16(d.getDevModelID());
            infos.append(info);
        }
        // The full list is kept because showBackupDevices filters it again whenever the set of
        // devices with unknown version changes.
        m_backupFound = infos;
        showBackupDevices();
        // The version read that follows may leave some of them out.
        connect(StateModel::DeviceBookModel::getInstance(), &StateModel::DeviceBookModel::signal_unknownVersionDevicesChanged,
                this, &TooldeskSystemWidget::showBackupDevices, Qt::UniqueConnection);
    });
    // The reconnection takes in every device it finds, as the window's own reconnect does.
    const bool asked = m_manager ? m_manager->reconnectDevices() : book->reconnectdev();
    // No answer will follow, and a connection left behind would take a later, unrelated device
    // change for it.
    if (!asked)
        disconnect(m_backupReconnect);
}

// Shows the devices found by the last reconnection, less those whose version is unknown. It starts
// from the full list each time, so a device reappears once its version has been read.
void TooldeskSystemWidget::showBackupDevices()
{
    if (!m_pBackup)
        return;
    const auto leftOut = StateModel::DeviceBookModel::getInstance()->unknownVersionDevices();
    QList<StateModel::UpgradeDevinfo> shown;
    for (const StateModel::UpgradeDevinfo &info : qAsConst(m_backupFound)) {
        // Comm port and model must both match. The port name alone is not enough to leave a device
        // out.
        const bool left = std::any_of(leftOut.cbegin(), leftOut.cend(), [&info](const auto &device) {
            return device.first.getCommPortName() == info.commPortName
                   && device.first.getDevModelID() == info.devModelID;
        });
        if (!left)
            shown.append(info);
    }
    m_pBackup->setAllDeviceInfo(shown);
}

// Checks the address before asking for a path, so the user does not choose a file for a device
// that cannot be reached. The download is only started here; its answer arrives through the
// handlers of connectWebServiceResults.
void TooldeskSystemWidget::slot_backupDevice(QString linkPort)
{
    const QString address = deviceAddress(linkPort);
    if (address.isEmpty()) {
        reportStatus(tr("The device has no network address: nothing can be exchanged with it!"), false);
        return;
    }
    const QString path = chooseSavePath(tr("Backup"), QStringLiteral("backup.bin"));
    if (path.isEmpty())
        return;
    connectWebServiceResults();
    // A non-empty path marks a backup as pending, so it is set before the request goes out.
    m_backupPath = path;
    SYSTEM_CONTROL::MainController::getInstance()->dowlodeDeviceBackup(address);
}

// Uploads a chosen file to the device, either through the canvases' centre or directly when
// msg.taken stays unset. In both cases the answer comes back through the upload handler in
// connectWebServiceResults.
void TooldeskSystemWidget::slot_restoreDevice(QString linkPort)
{
    const QString address = deviceAddress(linkPort);
    if (address.isEmpty()) {
        reportStatus(tr("The device has no network address: nothing can be exchanged with it!"), false);
        return;
    }
    const QString file = chooseOpenPath(tr("Restore"));
    if (file.isEmpty())
        return;
    // The check comes before the handlers are connected and the pending flag is set, so an
    // unusable path leaves no state behind.
    if (!QFileInfo(file).isFile()) {
        reportStatus(tr("Restore fail: %1 cannot be read!").arg(QDir::toNativeSeparators(file)), false);
        return;
    }
    connectWebServiceResults();
    // The restore changes the device's scenes: the centre makes it a write of its canvases
    // (it waits for one awaited, holds the canvases while the device answers, then reads the
    // device again); with no centre it goes alone.
    QPointer<TooldeskSystemWidget> self(this);
    ToolToStageDeskMsg msg;
    msg.subType = ToolToStageDeskMsg::MsgType_DeviceRestore;
    msg.devices = {deviceOf(linkPort)};
    // Called by the centre when the upload may start. It keeps the callback it is given, and the
    // upload handler later calls it with the device's verdict. File and address are copied, as the
    // call can come after this slot has returned.
    msg.restore = [self, file, address](std::function<void(bool)> answered) {
        // If this widget is gone the centre is told false at once, or it would go on waiting for
        // an answer.
        if (!self) {
            answered(false);
            return;
        }
        // Callback and flag are stored before the upload starts, so the handler finds both even if
        // the answer comes quickly.
        self->m_restoreAnswered = std::move(answered);
        self->m_restorePending = true;
        SYSTEM_CONTROL::MainController::getInstance()->uplodeDeviceRestore(file, address);
    };
    msg.restoreEnded = [self](bool took) {
        // A refusal is told by the canvases' write, naming the device.
        if (self && took)
            self->reportStatus(tr("Restore successful!"), true);
    };
    if (m_manager)
        m_manager->sendDeviceRestore(msg);
    // The centre has taken the restore over and starts the upload through msg.restore; going on
    // would send the file twice.
    if (msg.taken)
        return;
    // m_restoreAnswered is not set on this path, so the handler itself puts the result on the
    // status line.
    m_restorePending = true;
    SYSTEM_CONTROL::MainController::getInstance()->uplodeDeviceRestore(file, address);
}

void TooldeskSystemWidget::slot_OnBtnLogs(bool)
{
    // There is no device choice for logs: the empty name selects the first selected device that
    // has a record.
    const QString address = deviceAddress(QString());
    if (address.isEmpty()) {
        reportStatus(tr("The device has no network address: nothing can be exchanged with it!"), false);
        return;
    }
    const QString path = chooseSavePath(tr("Logs"), QStringLiteral("log.txt"));
    if (path.isEmpty())
        return;
    connectWebServiceResults();
    // As with the backup, the path marks the log request as pending and has to be set before the
    // request.
    m_logPath = path;
    SYSTEM_CONTROL::MainController::getInstance()->dowlodeDeviceLog(address);
}


// --- about -------------------------------------------------------------------

void TooldeskSystemWidget::slot_OnBtnAbout(bool)
{
    if (m_pAbout) {
        m_pAbout->disconnect(this);
        delete m_pAbout;
    }
    m_pAbout = new helpAbout(m_manager);
    m_pAbout->setCloseButtonIcon(QIcon(QStringLiteral(":/Resource/Images/Help/About/closeBtn.png")));
    // Modality takes effect when a window is shown, so the attribute has to be set before
    // showNormal.
    m_pAbout->setAttribute(Qt::WA_ShowModal);
    // Changing the window flags hides a widget in Qt, which is another reason to show the dialog
    // last.
    m_pAbout->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pAbout->setAppNameVersions(QStringLiteral("Lumeo"), QStringLiteral("V") + IConfigure::getCompleteVersion());
    m_pAbout->setContent(tr("Lumeo, the control program of the LED video processors."), tr("View the License Agreement"),
                         IConfigure::overrideLanguage(), QString());
    m_pAbout->showNormal();
    // The dialog is new each time, so a plain connection is enough here, while the controller
    // below needs a unique one.
    connect(m_pAbout, &helpAbout::signal_uploadCustomHelp, this, &TooldeskSystemWidget::slot_uploadCustom);
    // The controller outlives every about dialog: one report per upload, however often About opens.
    SYSTEM_CONTROL::MainController *main = SYSTEM_CONTROL::MainController::getInstance();
    connect(main, &SYSTEM_CONTROL::MainController::signal_replyUploadCustomFinished, this,
            &TooldeskSystemWidget::slot_uploadCustomFinished, Qt::UniqueConnection);
}

// Sends a custom picture and name to the first selected device. A virtual device, or one without
// an address, is only noted in the debug log; an unreadable picture is also told to the user. An
// empty imagePath skips the file check, so a name can be sent without a picture.
void TooldeskSystemWidget::slot_uploadCustom(QString imagePath, QByteArray modelName)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || devices.first().getIsVirtualDevice()) {
        qDebug() << "TooldeskSystemWidget: branding not sent, no real device selected";
        return;
    }
    const QString address = addressOf(devices.first());
    if (address.isEmpty()) {
        qDebug() << "TooldeskSystemWidget: branding not sent, no address for" << devices.first().getLinkPortDescName();
        return;
    }
    // The client sends nothing and reports nothing for a picture it cannot open.
    if (!imagePath.isEmpty() && !QFile(imagePath).open(QIODevice::ReadOnly)) {
        // Reported here because the upload would otherwise end without any signal, and
        // slot_uploadCustomFinished would never run.
        qDebug() << "TooldeskSystemWidget: branding picture unreadable:" << imagePath;
        reportStatus(tr("Upload custom content fail!"), false);
        return;
    }
    // The controller hands its second and third arguments on as the file and the name.
    SYSTEM_CONTROL::MainController::getInstance()->uploadCustom(address, imagePath, modelName);
}

void TooldeskSystemWidget::slot_uploadCustomFinished(bool ok)
{
    reportStatus(ok ? tr("Upload custom content successful!") : tr("Upload custom content fail!"), ok);
}

} // namespace Tooldesk
