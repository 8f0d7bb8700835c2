/*
 * Builds the centre panel's button bar and keeps its look, visibility and enabled state in step
 * with the selected device. Undo, redo, zoom, fit, clear, swap, flyback and save clicks simply
 * become signals for other code to act on. Lock, freeze and black also hold a flag here, which a
 * style method turns into a property and tooltip. Freeze and black exclude each other and have two
 * paths: clicks and slots emit signals and write to the device record, while the update and sync
 * methods change only flags and look.
 */
#include "centertoolwidget.h"

#include "centreselection.h"
#include "sendwritemsgtocontroller.h"

#include <commandkeys.h>
#include <scenesdatamodel.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// The context is fixed here instead of coming from tr(), so keys are shared under one name.
// Callers wrap each literal in QT_TRANSLATE_NOOP because the extraction tool cannot see a key
// passed as a variable.
QString windowTr(const char *key)
{
    return QCoreApplication::translate("WindowWidgetTranslate", key);
}

// Qt does not re-evaluate style sheet rules when a dynamic property changes, so without this the
// button would keep its old look.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

CenterToolWidget::CenterToolWidget(QWidget *parent) : CLanguageTranslateFrame(parent)
{
    setObjectName(QStringLiteral("CenterToolWidget"));
    setContentsMargins(0, 0, 0, 0);
    setMinimumHeight(34);
    // Must exist before the first makeButton() call, which appends to it. From here on, the order
    // of the calls is the order of the buttons in the bar.
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(16, 0, 16, 0);
    m_layout->setSpacing(16);

    m_undo = makeButton("isToolwidgetAD");
    m_redo = makeButton("isToolwidgetADredo");
    // Names for tests that drive the program from outside, as an operator would.
    m_undo->setObjectName(QStringLiteral("UndoButton"));
    m_redo->setObjectName(QStringLiteral("RedoButton"));
    m_layout->addWidget(makeDivider());
    m_lock = makeButton("isLockMac");
    m_clear = makeButton("isToolwidgetADclear");
    m_layout->addWidget(makeDivider());
    m_zoomFirst = makeButton("isToolwidgetADzoomout");
    m_zoomSecond = makeButton("isToolwidgetADzoomin");
    m_fit = makeButton("isToolwidgetADautozoom");
    m_swap = makeButton("isToolwidgetADswapwindow");
    m_flyback = makeButton("isToolwidgetADflyback");
    m_freezeDivider = makeDivider();
    m_layout->addWidget(m_freezeDivider);
    m_freezeButton = makeButton("isFreezeMac");
    m_blackButton = makeButton("isBlackMac");
    m_layout->addStretch();
    m_savePreset = new QPushButton(this);
    m_savePreset->setProperty("isLumeo", true);
    m_savePreset->setProperty("isNormalButton", true);
    m_savePreset->setText(tr("Save Preset"));
    m_layout->addWidget(m_savePreset);

    // With auto-repeat, a held button keeps sending clicked(), so holding it continues the zoom
    // one signal at a time.
    for (QPushButton *zoom : {m_zoomFirst, m_zoomSecond}) {
        zoom->setAutoRepeat(true);
        zoom->setAutoRepeatDelay(kAutoRepeatDelayMs);
        zoom->setAutoRepeatInterval(kAutoRepeatIntervalMs);
    }
    // Hidden until refreshButtonStatus(), setPvwPgmButtonShow() or
    // slot_setWindowSwapButtonVisible() shows them.
    m_swap->hide();
    m_flyback->hide();
    m_freezeDivider->hide();
    m_freezeButton->hide();
    m_blackButton->hide();

    m_undo->setEnabled(m_undoEnabled);
    m_redo->setEnabled(m_redoEnabled);
    m_lock->setEnabled(false);
    styleLock();
    // Both calls do more than set the initial look: if a device is already selected, they also run
    // the enabling pass, which can re-enable the lock button, and write to that device's global
    // info.
    slot_setPgmButtonStatus(false);
    slot_setPgmButtonBlankScreenStatus(false);

    connect(m_undo, &QPushButton::clicked, this, &CenterToolWidget::slot_undo);
    connect(m_redo, &QPushButton::clicked, this, &CenterToolWidget::slot_redo);
    connect(m_lock, &QPushButton::clicked, this, &CenterToolWidget::slot_lockWindow);
    connect(m_clear, &QPushButton::clicked, this, &CenterToolWidget::slot_clearPresetData);
    // The first button makes the view larger although its name says "zoom out".
    connect(m_zoomFirst, &QPushButton::clicked, this, &CenterToolWidget::slot_zoomIn);
    connect(m_zoomSecond, &QPushButton::clicked, this, &CenterToolWidget::slot_zoomOut);
    connect(m_fit, &QPushButton::clicked, this, &CenterToolWidget::slot_adapterZoom);
    connect(m_freezeButton, &QPushButton::clicked, this, &CenterToolWidget::freezeClicked);
    connect(m_blackButton, &QPushButton::clicked, this, &CenterToolWidget::blackClicked);
    connect(m_swap, &QPushButton::clicked, this, &CenterToolWidget::signal_swapwindow);
    connect(m_flyback, &QPushButton::clicked, this, &CenterToolWidget::signal_flybackWindow);
    connect(m_savePreset, &QPushButton::clicked, this, &CenterToolWidget::signal_savePreset);
}

// The layout and all buttons and dividers are children of this widget, so Qt deletes them.
CenterToolWidget::~CenterToolWidget() = default;

// Sets the given name as a dynamic property with value true and places the button at the end of
// m_layout.
QPushButton *CenterToolWidget::makeButton(const char *property)
{
    auto *button = new QPushButton(this);
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setProperty("isLumeo", true);
    button->setProperty(property, true);
    m_layout->addWidget(button);
    return button;
}

// Returned without being placed: unlike makeButton(), the caller has to add it to m_layout.
QLabel *CenterToolWidget::makeDivider()
{
    auto *divider = new QLabel(this);
    divider->setFixedSize(1, 28);
    divider->setProperty("isLumeo", true);
    divider->setProperty("isDivideLine2", true);
    return divider;
}

// The lock, freeze and black tips name what the next click would do, so they depend on the flags.
// The same texts are set in styleLock(), styleFreeze() and styleBlack(); change both places
// together.
void CenterToolWidget::setTips()
{
    m_undo->setToolTip(windowTr(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Undo")));
    m_redo->setToolTip(windowTr(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Redo")));
    m_lock->setToolTip(windowTr(m_locked ? QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Unlock Layer")
                                         : QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Lock Layer")));
    m_clear->setToolTip(windowTr(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "ClearEditingArea")));
    m_zoomFirst->setToolTip(windowTr(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "ZoomOut")));
    m_zoomSecond->setToolTip(windowTr(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "ZoomIn")));
    m_fit->setToolTip(windowTr(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "AdapterZoom")));
    m_swap->setToolTip(windowTr(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "WindowSwap")));
    m_flyback->setToolTip(windowTr(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "FlyBackWindows")));
    m_freezeButton->setToolTip(windowTr(m_freeze ? QT_TRANSLATE_NOOP("WindowWidgetTranslate", "pgmNoFreeze")
                                                 : QT_TRANSLATE_NOOP("WindowWidgetTranslate", "pgmFreeze")));
    m_blackButton->setToolTip(windowTr(m_black ? QT_TRANSLATE_NOOP("WindowWidgetTranslate", "disableBlackScreen")
                                               : QT_TRANSLATE_NOOP("WindowWidgetTranslate", "blackScreen")));
}

void CenterToolWidget::initWidget()
{
    setTips();
    refreshButtonStatus();
}

void CenterToolWidget::reTranslateUI()
{
    setTips();
    m_savePreset->setText(tr("Save Preset"));
}

// Support is asked of the first selected device alone; the rest of the selection counts only
// through its size. With an empty selection the bar stays as it was.
void CenterToolWidget::refreshButtonStatus()
{
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    if (selection.isEmpty())
        return;
    const StateModel::DeviceBaseInfo &device = selection.first();
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const bool clearShown = book->isSupportLoadPreset(device);
    // isVisibleTo() tells whether the button would show if this bar were shown, so the comparison
    // also holds while the bar itself is hidden.
    if (m_clear->isVisibleTo(this) != clearShown)
        m_clear->setVisible(clearShown);
    const bool freezeShown = book->isSupportPgmPvwFerrze(device);
    m_freezeDivider->setVisible(freezeShown);
    m_freezeButton->setVisible(freezeShown);
    m_blackButton->setVisible(freezeShown);
    const bool single = selection.size() == 1;
    m_flyback->setVisible(book->isSupportAnyPositionWindow(device) && single);
    m_undo->setVisible(single);
    m_redo->setVisible(single);
    // Disables the buttons without touching m_undoEnabled and m_redoEnabled, which later enabling
    // passes read again.
    if (single) {
        m_undo->setEnabled(false);
        m_redo->setEnabled(false);
    }
    m_savePreset->setVisible(!book->isDeviceWG3(device) && !book->isDeviceWG5(device));
}

// Remembers the state as well as applying it, so that a pass which disables the bar can later
// restore undo and redo to what was last reported here.
void CenterToolWidget::updateUndoStatus(bool canUndo, bool canRedo)
{
    m_undoEnabled = canUndo;
    m_redoEnabled = canRedo;
    m_undo->setEnabled(canUndo);
    m_redo->setEnabled(canRedo);
}

// Takes over a lock state from outside without emitting signal_lockAllWindow, so a report cannot
// echo back as a new command.
void CenterToolWidget::lockedWindowsStatusChanged(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    styleLock();
}

void CenterToolWidget::slot_changedLockedStatus(bool bLocked)
{
    m_locked = bLocked;
    styleLock();
}

// The property is the inverse of the flag: isLockMac is true while unlocked. styleFreeze() and
// styleBlack() follow the same pattern.
void CenterToolWidget::styleLock()
{
    m_lock->setProperty("isLockMac", !m_locked);
    m_lock->setToolTip(windowTr(m_locked ? QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Unlock Layer")
                                         : QT_TRANSLATE_NOOP("WindowWidgetTranslate", "Lock Layer")));
    repolish(m_lock);
}

void CenterToolWidget::styleFreeze()
{
    m_freezeButton->setProperty("isFreezeMac", !m_freeze);
    m_freezeButton->setToolTip(windowTr(m_freeze ? QT_TRANSLATE_NOOP("WindowWidgetTranslate", "pgmNoFreeze")
                                                 : QT_TRANSLATE_NOOP("WindowWidgetTranslate", "pgmFreeze")));
    repolish(m_freezeButton);
}

void CenterToolWidget::styleBlack()
{
    m_blackButton->setProperty("isBlackMac", !m_black);
    m_blackButton->setToolTip(windowTr(m_black ? QT_TRANSLATE_NOOP("WindowWidgetTranslate", "disableBlackScreen")
                                               : QT_TRANSLATE_NOOP("WindowWidgetTranslate", "blackScreen")));
    repolish(m_blackButton);
}

// Returns 0 when no global info is found. Callers compare with 1, so a missing device leads to no
// extra disabling.
int CenterToolWidget::getDeviceMode()
{
    StateModel::GlobalInfo global;
    if (!CentreSelection::firstGlobal(global))
        return 0;
    return int(global.getDeviceModel());
}

// Callers pass the negated freeze or black flag, so freezing disables the editing buttons. Nothing
// changes without global info or in work mode 1.
void CenterToolWidget::FreezeBlackButtonEnableStatus(bool enable)
{
    StateModel::GlobalInfo global;
    if (!CentreSelection::firstGlobal(global) || int(global.getWorkMode()) == 1)
        return;
    // Black overrides the argument: when blackClicked() switches black on it passes false, which
    // becomes true here, so the buttons stay usable.
    if (m_black)
        enable = true;
    m_undo->setEnabled(enable && m_undoEnabled);
    m_redo->setEnabled(enable && m_redoEnabled);
    for (QPushButton *button : {m_lock, m_clear, m_zoomFirst, m_zoomSecond, m_fit, m_swap, m_flyback})
        button->setEnabled(enable);
    // Has to follow the loop, which has just set these two buttons to the general state.
    if (int(global.getDeviceModel()) == 1) {
        m_clear->setEnabled(false);
        m_flyback->setEnabled(false);
    }
}

// Any non-zero status, negative ones included, counts as active. The zoom, fit and save buttons
// are left alone.
void CenterToolWidget::setDeviceTreeActiveStatus(signed char status)
{
    const bool enable = status != 0;
    for (QPushButton *button : {m_lock, m_clear, m_flyback, m_swap, m_freezeButton, m_blackButton})
        button->setEnabled(enable);
    m_undo->setEnabled(enable && m_undoEnabled);
    m_redo->setEnabled(enable && m_redoEnabled);
    if (getDeviceMode() == 1) {
        m_clear->setEnabled(false);
        m_flyback->setEnabled(false);
    }
}

void CenterToolWidget::setPvwPgmButtonShow(bool show)
{
    m_freezeDivider->setVisible(show);
    m_freezeButton->setVisible(show);
    m_blackButton->setVisible(show);
}

// Switching freeze on clears black, flag and look together; switching it off leaves black as it
// is. Nothing is emitted, which lets updatePgmButtonStatus() use this for reported states.
void CenterToolWidget::applyFreeze(bool frozen)
{
    m_freeze = frozen;
    if (m_freeze) {
        styleFreeze();
        if (m_blackButton) {
            m_black = false;
            styleBlack();
        }
    } else {
        styleFreeze();
    }
}

void CenterToolWidget::applyBlack(bool black)
{
    m_black = black;
    if (m_black) {
        styleBlack();
        if (m_freezeButton) {
            m_freeze = false;
            styleFreeze();
        }
    } else {
        styleBlack();
    }
}

void CenterToolWidget::freezeClicked()
{
    const bool frozen = !m_freeze;
    // Black is ended through its own click path, so listeners get signal_setPgmBlankScreen(false)
    // before signal_setPgmStatus(true). The nested call is switching off, so its own check fails
    // and the two methods do not call each other endlessly.
    if (frozen && m_black)
        blackClicked();
    applyFreeze(frozen);
    FreezeBlackButtonEnableStatus(!m_freeze);
    emit signal_setPgmStatus(m_freeze);
    updateSelfTestIsNormal();
}

// Mirror of freezeClicked(): with freeze on, signal_setPgmStatus(false) goes out first, then
// signal_setPgmBlankScreen(true).
void CenterToolWidget::blackClicked()
{
    const bool black = !m_black;
    if (black && m_freeze)
        freezeClicked();
    applyBlack(black);
    FreezeBlackButtonEnableStatus(!m_black);
    emit signal_setPgmBlankScreen(m_black);
    updateSelfTestIsNormal();
}

// Sets the given state instead of toggling, and emits even if it is unchanged. If this clears
// black, no blank screen signal is sent for it.
void CenterToolWidget::slot_setPgmButtonStatus(bool click)
{
    applyFreeze(click);
    FreezeBlackButtonEnableStatus(!m_freeze);
    emit signal_setPgmStatus(m_freeze);
    updateSelfTestIsNormal();
}

void CenterToolWidget::slot_setPgmButtonBlankScreenStatus(bool click)
{
    applyBlack(click);
    FreezeBlackButtonEnableStatus(!m_black);
    emit signal_setPgmBlankScreen(m_black);
    updateSelfTestIsNormal();
}

// Silent path for a state reported from elsewhere: no signal, no enabling pass and no write to the
// device record.
void CenterToolWidget::updatePgmButtonStatus(bool frozen)
{
    if (frozen != m_freeze)
        applyFreeze(frozen);
}

void CenterToolWidget::updatePgmButtonBlankScreenStatus(bool black)
{
    if (black != m_black)
        applyBlack(black);
}

// Mode 4 means frozen, 5 means black, and any other value clears both. One call per mode is
// enough: mode 5 while frozen reaches applyBlack(true), which also drops m_freeze.
void CenterToolWidget::syncPgmDisplayMode(int mode)
{
    if (mode == 4) {
        if (!m_freeze)
            updatePgmButtonStatus(true);
    } else if (mode == 5) {
        if (!m_black)
            updatePgmButtonBlankScreenStatus(true);
    } else {
        if (m_freeze)
            updatePgmButtonStatus(false);
        if (m_black)
            updatePgmButtonBlankScreenStatus(false);
    }
}

void CenterToolWidget::clearPGMStatus()
{
    // A simulated click runs the whole of freezeClicked(), signal included. Qt ignores click() on
    // a disabled button, in which case m_freeze stays set.
    if (m_freeze)
        m_freezeButton->click();
}

void CenterToolWidget::changeDeviceMode(int mode)
{
    const bool enable = mode != 1;
    m_clear->setEnabled(enable);
    m_flyback->setEnabled(enable);
    m_savePreset->setEnabled(enable);
    // Off in every mode, until a later call such as updateUndoStatus() enables them again.
    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
}

void CenterToolWidget::enableOneControlOverCenterToolWidget(bool enable)
{
    for (QPushButton *button : {m_lock, m_clear, m_zoomFirst, m_zoomSecond, m_fit, m_swap, m_flyback, m_savePreset})
        button->setEnabled(enable);
    // Undo and redo offer only what the stack holds: a tree change after a layout emptied
    // it must not offer a step that is not there.
    m_undo->setEnabled(enable && m_undoEnabled);
    m_redo->setEnabled(enable && m_redoEnabled);
    // Comes after the loop because the loop has enabled these buttons along with the others.
    if (getDeviceMode() == 1) {
        m_clear->setEnabled(false);
        m_flyback->setEnabled(false);
        m_savePreset->setEnabled(false);
    }
    // Freeze and black stay usable even when the rest of the bar is being disabled.
    m_freezeButton->setEnabled(true);
    m_blackButton->setEnabled(true);
}

// Leaves the zoom, fit and save preset buttons in whatever state they have.
void CenterToolWidget::setToolButtonEnable(bool enable)
{
    for (QPushButton *button : {m_undo, m_redo, m_lock, m_clear, m_freezeButton, m_blackButton, m_flyback, m_swap})
        button->setEnabled(enable);
    if (getDeviceMode() == 1) {
        m_clear->setEnabled(false);
        m_flyback->setEnabled(false);
    }
}

// Affects the button only. m_undoEnabled is not updated, so the next pass that combines it with
// its own argument replaces this state.
void CenterToolWidget::on_enabledUndo(bool enable)
{
    m_undo->setEnabled(enable);
}

void CenterToolWidget::on_enabledRedo(bool enable)
{
    m_redo->setEnabled(enable);
}

// Ends each freeze or black change that emits a signal. It works on the first selected device and
// does nothing if that has no control data.
void CenterToolWidget::updateSelfTestIsNormal()
{
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return;
    StateModel::DeviceControlData *data = CentreSelection::controlData(device);
    if (!data)
        return;
    StateModel::GlobalInfo global;
    // Read, change, write back: the whole global info is fetched and stored again so that fields
    // other than the pattern kind keep their values.
    data->getGlobalInfo(global);
    StateModel::TestPattern pattern = global.getTestModel();
    pattern.kind = 3;
    global.setTestModel(pattern);
    data->setGlobalInfo(global);
}

// One signal serves both directions: true for undo, false for redo.
void CenterToolWidget::slot_undo()
{
    emit signal_undo(true);
}

void CenterToolWidget::slot_redo()
{
    emit signal_undo(false);
}

// True makes the view smaller and false makes it larger. The first zoom button is wired to
// slot_zoomIn() and therefore sends false.
void CenterToolWidget::slot_zoomOut()
{
    emit signal_zoomview(true);
}

void CenterToolWidget::slot_zoomIn()
{
    emit signal_zoomview(false);
}

void CenterToolWidget::slot_lockWindow()
{
    // The flag flips before the signal goes out, so a listener that answers through
    // lockedWindowsStatusChanged() with the same value meets its early return.
    m_locked = !m_locked;
    styleLock();
    emit signal_lockAllWindow(m_locked);
}

void CenterToolWidget::slot_adapterZoom()
{
    emit signal_adapterZoomView();
}

void CenterToolWidget::slot_clearPresetData()
{
    emit signal_clearEditingArea();
}

void CenterToolWidget::slot_setWindowSwapButtonVisible(bool bIsShow)
{
    m_swap->setVisible(bIsShow);
}

// Copies preset data for every selected device, then sends one save command for the whole
// selection. It is all or nothing at the start: a single member without control data ends the call
// before anything is copied, sent or emitted.
void CenterToolWidget::slot_ApplyDataToScene(QList<qint32> sceneIdList)
{
    QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    if (selection.isEmpty())
        return;
    // A member without a record would be told to save a default scene; each device copies
    // in the preset map of its own split mode.
    for (const StateModel::DeviceBaseInfo &device : selection)
        if (!CentreSelection::controlData(device))
            return;
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    QList<int> ids(sceneIdList.begin(), sceneIdList.end());
    for (StateModel::DeviceBaseInfo &device : selection)
        scenes->copyPresetData(device, CentreSelection::controlData(device)->getDeviceSplitMode(), ids);
    scenes->setSaveAsPresetIdList(ids);
    SendWriteMsgToController::sendWriteMsgToController(
        selection, CommandKeys::globalInfo(CommandKeys::GlobalInfo::SaveSceneAs));
    // Passes on the list as received; the early returns above skip this signal.
    emit signal_copyPresetNoList(sceneIdList, false);
}
