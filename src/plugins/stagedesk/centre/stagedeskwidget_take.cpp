// The take panel: TAKE, CUT, SWAP, the (hidden) T-bar and the locking while a
// transition runs.
#include "stagedeskwidget.h"

#include "centertoolwidget.h"
#include "centreselection.h"
#include "containerwidget.h"
#include "graphicsscene.h"
#include "presetdialog.h"
#include "sendwritemsgtocontroller.h"
#include "takelevelslider.h"
#include "operationdialog.h"
#include "windowitemmanager.h"

#include <checkboxex.h>
#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicescenesdata.h>
#include <dispatch/maincontroller.h>
#include <scenesdatamodel.h>
#include <dialog_processing.h>
#include <doublespinboxex.h>
#include <iconfigure.h>

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

namespace G = CommandKeys::GlobalInfo;

// The row is returned without a parent. The caller has to add it to another layout, which then
// owns it and gives the widget its parent.
QHBoxLayout *centredRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

// Changes the local record and sends nothing. The whole global block is read, one field is set and
// the block is stored back, so the other fields keep their values. Callers pass 0 for TAKE, 2 for
// CUT and 1 for either of them with SWAP ticked. A device without control data is passed over.
void storeTakeType(const StateModel::DeviceBaseInfo &device, int type)
{
    StateModel::DeviceControlData *data = CentreSelection::controlData(device);
    if (!data)
        return;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    global.setTakeCmdType(TakeCmdType(type));
    data->setGlobalInfo(global);
}

} // namespace

// Creates the widgets first and arranges them at the end. m_takePanel must exist already, and the
// slots that enable or disable these controls use several of them without a check, so this has to
// run before any transition.
void StageDeskWidget::initTakeWiget()
{
    // A click on a bare part of the panel takes the focus. The speed field thereby loses it and
    // emits editingFinished, so a typed value is applied without Enter.
    m_takePanel->setFocusPolicy(Qt::ClickFocus);
    auto *outer = new QVBoxLayout(m_takePanel);
    outer->setContentsMargins(0, 5, 0, 10);
    outer->setAlignment(Qt::AlignHCenter);
    auto *content = new QWidget(m_takePanel);
    auto *column = new QVBoxLayout(content);
    column->setAlignment(Qt::AlignHCenter);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    outer->addWidget(content);
    outer->addStretch();

    m_swapCheckBox = new CheckBoxEx(m_takePanel);
    m_swapCheckBox->setFixedSize(80, 20);
    m_swapCheckBox->setText(QStringLiteral("SWAP"));
    m_swapCheckBox->setFontColor(QColor(210, 210, 210, 255));
    connect(m_swapCheckBox, &CheckBoxEx::clicked, this, &StageDeskWidget::slot_swapCheckBoxSendCmd);

    m_middleLine = new QLabel(m_takePanel);
    m_middleLine->setAlignment(Qt::AlignVCenter);
    m_middleLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_middleLine->setFixedHeight(1);
    m_middleLine->setProperty("isLumeo", true);
    m_middleLine->setProperty("isMidCutLine", true);

    m_takeSlider = new takeLevelSlider(12, 244, 64);
    m_takeSlider->setProperty(IConfigure::WaitsForWindowWrites, true);
    m_takeSlider->hide();
    // Queued, so the slot runs from the event loop after the slider has finished emitting. The
    // slot calls back into the slider through forgetSample() and must not do so in the middle of
    // its own signal.
    connect(m_takeSlider, &takeLevelSlider::signal_getLightSliderValue, this, &StageDeskWidget::slot_takeSliderSendCmd,
            Qt::QueuedConnection);

    m_effectButton = new QToolButton(m_takePanel);
    m_effectButton->setFixedSize(80, 73);
    m_effectButton->setIconSize(QSize(35, 35));
    m_effectButton->setProperty("programToolbutton", true);
    m_effectButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_effectButton->setMenu(new QMenu(m_effectButton));
    // With DelayedPopup a plain click emits clicked and reaches the slot, while holding the button
    // down opens the menu. The menu has no entries at this point.
    m_effectButton->setPopupMode(QToolButton::DelayedPopup);
    connect(m_effectButton, &QToolButton::clicked, this, &StageDeskWidget::slot_buttonEffect_clicked);

    m_speedField = new DoubleSpinBoxEx(m_takePanel);
    m_speedField->setFixedSize(88, 30);
    m_speedField->setProperty("isLumeo", true);
    m_speedField->setProperty("isCenter", true);
    m_speedField->setSuffix(QStringLiteral(" s"));
    m_speedField->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_speedField->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_speedField->setRange(0, kMaximumEffectSpeed);
    // Connected to editingFinished, not to a change of value, so typing 12 applies 12 once and not
    // 1 first. Code that sets the value itself has to call the slot as well.
    connect(m_speedField, &DoubleSpinBoxEx::editingFinished, this, &StageDeskWidget::slot_editSpeed_editingFinished);
    m_decrButton = new QToolButton(m_takePanel);
    m_decrButton->setFixedSize(43, 30);
    m_decrButton->setIconSize(QSize(16, 16));
    m_decrButton->setProperty("SliderLineEditLineSubtract", true);
    m_incrButton = new QToolButton(m_takePanel);
    m_incrButton->setFixedSize(43, 30);
    m_incrButton->setIconSize(QSize(16, 16));
    m_incrButton->setProperty("SliderLineEditLinePlus", true);
    connect(m_decrButton, &QToolButton::clicked, this, &StageDeskWidget::slot_buttonDecr_clicked);
    connect(m_incrButton, &QToolButton::clicked, this, &StageDeskWidget::slot_buttonIncr_clicked);

    m_takeButton = new QToolButton(m_takePanel);
    m_takeButton->setIcon(QIcon(QStringLiteral(":/takewidget/resource/Images/takewidget/btn_pgm_take_normal.png")));
    m_takeButton->setIconSize(QSize(25, 25));
    m_takeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_takeButton->setProperty("isLumeo", true);
    m_takeButton->setProperty("isTAKEOrCUT", true);
    m_takeButton->setFixedSize(88, 36);
    connect(m_takeButton, &QToolButton::clicked, this, &StageDeskWidget::slot_takeButtonSendCmd);
    m_cutButton = new QToolButton(m_takePanel);
    m_cutButton->setIcon(QIcon(QStringLiteral(":/takewidget/resource/Images/takewidget/btn_pgm_cut_normal.png")));
    m_cutButton->setIconSize(QSize(25, 25));
    m_cutButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_cutButton->setProperty("isLumeo", true);
    m_cutButton->setProperty("isTAKEOrCUT", true);
    m_cutButton->setFixedSize(88, 36);
    connect(m_cutButton, &QToolButton::clicked, this, &StageDeskWidget::slot_cutButtonSendCmd);

    m_pvwPgmHolder = new QWidget;
    auto *holderLayout = new QVBoxLayout(m_pvwPgmHolder);
    holderLayout->setAlignment(Qt::AlignHCenter);
    holderLayout->setContentsMargins(10, 8, 10, 5);
    holderLayout->setSpacing(12);
    // The loop runs over the addresses of the two members, so each new button lands in its own
    // field. Both start with the property value that togglePress() gives to the button of a shown
    // view.
    for (QPushButton **button : {&m_pvwButton, &m_pgmButton}) {
        *button = new QPushButton(m_pvwPgmHolder);
        (*button)->hide();
        (*button)->setFixedSize(78, 36);
        (*button)->setProperty("isLumeo", true);
        (*button)->setProperty("isPVWButton", QStringLiteral("press"));
        holderLayout->addWidget(*button);
    }
    m_pvwButton->setText(tr("PVW"));
    m_pgmButton->setText(tr("PGM"));
    connect(m_pvwButton, &QPushButton::clicked, this, &StageDeskWidget::slot_pvwButtonPress);
    connect(m_pgmButton, &QPushButton::clicked, this, &StageDeskWidget::slot_pgmButtonPress);

    auto *swapRow = centredRow(m_swapCheckBox);
    swapRow->setContentsMargins(0, 8, 0, 0);
    column->addLayout(swapRow);
    column->addWidget(m_middleLine);
    column->addLayout(centredRow(m_effectButton));
    // A nested column without spacing keeps the field and its step buttons 5 pixels apart, where
    // the outer column would put 10 between them.
    auto *speedBlock = new QVBoxLayout;
    speedBlock->setContentsMargins(0, 0, 0, 0);
    speedBlock->setSpacing(0);
    speedBlock->addLayout(centredRow(m_speedField));
    speedBlock->addSpacing(5);
    auto *steps = new QHBoxLayout;
    steps->setContentsMargins(10, 0, 10, 0);
    steps->setSpacing(0);
    steps->addStretch();
    steps->addWidget(m_decrButton);
    steps->addWidget(m_incrButton);
    steps->addStretch();
    speedBlock->addLayout(steps);
    column->addLayout(speedBlock);
    column->addLayout(centredRow(m_takeButton));
    column->addLayout(centredRow(m_cutButton));
    m_takeButton->setText(tr("TAKE"));
    m_cutButton->setText(tr("CUT"));
}

// takeNow() changes the canvases and fills the plan; this slot sends it. False from takeNow()
// means nothing is left to send: either the type 2 command has already gone out or a member has no
// control data.
void StageDeskWidget::slot_takeButtonSendCmd()
{
    // A click during an awaited write is dropped, not queued, so it cannot change the canvases the
    // write still depends on.
    if (windowWriteWaits())
        return;
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    if (selection.isEmpty())
        return;
    WindowWrite::Plan plan;
    if (!takeNow(selection, plan))
        return;
    GraphicsScene *scene = m_pvw ? m_pvw->getScene() : nullptr;
    WindowItemManager *preview = scene ? scene->getWindowItemManger() : nullptr;
    // Without a preview there is no transaction, and the key of the plan's single send goes
    // straight to the controller, without the plan's handling of refusals.
    if (preview)
        preview->writeWindows(std::move(plan));
    else
        SendWriteMsgToController::sendWriteMsgToController(selection, plan.sends.value(0).key);
    // Comes after the take has been handed over, so what the preview held back for the swap is
    // written behind it. Without a held swap this does nothing.
    releaseSwapSettle();
}

// Shared by the TAKE button and by the second step of startJoinedGroup(). The selection must not
// be empty once the devices type is other than 2, since its first device is asked for. The plan is
// filled just when the result is true; on false it is left as it came.
bool StageDeskWidget::takeNow(const QList<StateModel::DeviceBaseInfo> &selection, WindowWrite::Plan &plan)
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const bool swap = m_swapCheckBox && m_swapCheckBox->isChecked();
    // For type 2 the canvases stay as they are and no transaction is made: the type is stored, the
    // command is sent directly, and false tells the caller not to send again.
    if (book->getCurrentDevicesType() == 2) {
        for (const StateModel::DeviceBaseInfo &device : selection)
            storeTakeType(device, swap ? 1 : 0);
        SendWriteMsgToController::sendWriteMsgToController(selection, CommandKeys::globalInfo(G::Take));
        return false;
    }
    // The first device answers for the whole group: its support decides whether all members get
    // TakeByRecord or Take.
    const bool suspend = book->isSupportTakeControlSuspend(selection.first());
    // As for CUT: a member without a record would take with a type nobody chose.
    for (const StateModel::DeviceBaseInfo &device : selection) {
        // All members are checked before the canvases are touched, so stopping here leaves the
        // views and the stored take types unchanged.
        if (!CentreSelection::controlData(device))
            return false;
    }
    // The devices exchange the scenes they show: what the preview's build for the swap
    // writes (windows put on the devices they now cover) follows the swap, not precedes it.
    WindowItemManager *preview = m_pvw && m_pvw->getScene() ? m_pvw->getScene()->getWindowItemManger() : nullptr;
    if (swap && preview) {
        // Has to precede switchPvwAndPgwData(), whose rebuild of the preview is what produces the
        // writes to be held. The flag records that a hold is open for releaseSwapSettle().
        preview->holdSettleForSwap();
        m_swapSettleHeld = true;
    }
    // The canvases change before any device has answered. If one refuses later, the plan has it
    // read again and the views are built from what it holds.
    if (swap)
        switchPvwAndPgwData(false);
    else
        takePvwToPgwData();
    // Every member takes with the type of this take, not with one it stored earlier.
    for (const StateModel::DeviceBaseInfo &device : selection)
        storeTakeType(device, swap ? 1 : 0);
    plan = takePlan(selection, CommandKeys::globalInfo(suspend ? G::TakeByRecord : G::Take));
    return true;
}

// The flag is cleared in the same step as it is read, so one hold is released once, however often
// this is called. It is cleared even when the preview has gone in the meantime.
void StageDeskWidget::releaseSwapSettle()
{
    if (!std::exchange(m_swapSettleHeld, false))
        return;
    if (WindowItemManager *preview = m_pvw && m_pvw->getScene() ? m_pvw->getScene()->getWindowItemManger() : nullptr)
        preview->releaseSettleAfterSwap();
}

// Builds the plan without sending it, so callers can still adapt it, as the slider does with
// holdsSteps and ended. Without a preview the preset index and mode keep their defaults.
WindowWrite::Plan StageDeskWidget::takePlan(const QList<StateModel::DeviceBaseInfo> &selection,
                                            CommonType::ST_CmdType key)
{
    // A TAKE or CUT changes what both canvases draw: it is a write of the preview's window
    // transaction. While it is awaited the canvases take no edit; a device that refuses it,
    // or stays silent, is read again once the transition has played, and both canvases are
    // built from what it holds.
    WindowWrite::Plan plan;
    plan.sends.append({selection, key, false, true});
    GraphicsScene *scene = m_pvw ? m_pvw->getScene() : nullptr;
    if (WindowItemManager *preview = scene ? scene->getWindowItemManger() : nullptr) {
        plan.presetIndex = preview->getPresetIndex();
        plan.mode = scene->getCurMode();
    }
    plan.failText = QCoreApplication::translate("StageDeskTranslate", "Take fail!");
    plan.refusalRebuildsWriter = false;
    QPointer<StageDeskWidget> self(this);
    // Asked while the plan runs, not fixed now: it is true between the locking and the unlocking
    // of the controls for a transition. Once the widget is gone it gives false, so the plan is not
    // held back for good.
    plan.holdsSteps = [self] { return self && self->m_transitionPlaying; };
    // An empty list means every device took the command and nothing needs repair. Otherwise
    // storeTakeType() has already changed the local records, which are ahead of the refusing
    // devices until the read below is answered.
    plan.ended = [self, selection](const QList<StateModel::DeviceBaseInfo> &refused) {
        if (refused.isEmpty() || !self)
            return;
        qWarning() << "StageDeskWidget:" << refused.size() << "of" << selection.size() << "devices refused the take";
        IConfigure::stopProcessDialog();
        self->hideProcessingDialog();
        // The take type and the rest of the global block as the refusing devices hold them.
        SendWriteMsgToController::sendReadMsgToController(
            refused, CommandKeys::key(CommonType::SYSMDL_DATA_GLOBAL_INFO, CommandKeys::All));
    };
    return plan;
}

// Sends the key through the preview's transaction when there is a preview, and directly to the
// controller otherwise. In the second case nothing is awaited and no refusal is handled.
bool StageDeskWidget::writeTake(const QList<StateModel::DeviceBaseInfo> &selection, CommonType::ST_CmdType key)
{
    GraphicsScene *scene = m_pvw ? m_pvw->getScene() : nullptr;
    WindowItemManager *preview = scene ? scene->getWindowItemManger() : nullptr;
    if (!preview)
        return SendWriteMsgToController::sendWriteMsgToController(selection, key);
    return preview->writeWindows(takePlan(selection, key));
}

// Differs from TAKE in that it locks the controls itself and frees them by a timer. It also stores
// the types before the canvases change and, when swapping, holds back no preview writes.
void StageDeskWidget::slot_cutButtonSendCmd()
{
    if (windowWriteWaits())
        return;
    qDebug() << "StageDeskWidget::slot_cutButtonSendCmd";
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    if (selection.isEmpty())
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const bool swap = m_swapCheckBox && m_swapCheckBox->isChecked();
    const int type = swap ? 1 : 2;
    if (book->getCurrentDevicesType() == 2) {
        for (const StateModel::DeviceBaseInfo &device : selection)
            storeTakeType(device, type);
        SendWriteMsgToController::sendWriteMsgToController(selection, CommandKeys::globalInfo(G::Cut));
        return;
    }
    // Every device is checked before anything changes, so an early stop leaves neither
    // a half-applied cut on the canvases nor locked controls.
    for (const StateModel::DeviceBaseInfo &device : selection) {
        if (!CentreSelection::controlData(device))
            return;
    }
    // The book fills in the current state of a local copy of the first device, and that device
    // alone decides on the lock. Locking also sets m_transitionPlaying, which holds the plan's
    // steps until the timer below clears it.
    StateModel::DeviceBaseInfo first = selection.first();
    book->getDeviceBaseInfo(first);
    if (first.getIsOnlineState())
        slot_setEnablePVWWhenTAKE(false);
    const bool suspend = book->isSupportTakeControlSuspend(selection.first());
    for (const StateModel::DeviceBaseInfo &device : selection)
        storeTakeType(device, type);
    if (swap) {
        switchPvwAndPgwData(true);
    } else {
        cutPvmToPgwData();
    }
    writeTake(selection, CommandKeys::globalInfo(suspend ? G::TakeByRecord : G::Cut));
    // Frees the controls after a fixed time whether or not the devices have answered; otherwise a
    // silent device would keep them locked. With this as its context, the timer does not fire once
    // the widget is destroyed.
    QTimer::singleShot(m_cutUnlockMs, this, &StageDeskWidget::slot_enableCutEnableTrue);
}

void StageDeskWidget::slot_enableCutEnableTrue()
{
    slot_setEnablePVWWhenTAKE(true);
}

// The canvas half of a take without SWAP; nothing is sent from here. Window priorities are
// refreshed first, and just for groups of two or more. The preview goes before the program view,
// and the zoom comes last so that it fits the program's new contents.
void StageDeskWidget::takePvwToPgwData()
{
    if (!m_pvw || !m_pgm)
        return;
    if (CentreSelection::devices().size() > 1) {
        m_pvw->refreshWindowPriority();
        m_pgm->refreshWindowPriority();
    }
    m_pvw->takePresetData();
    m_pgm->takePVWToPGMData();
    m_pgm->zoomTofit();
}

// The canvas half of a swap. CUT passes true and has the program view refreshed from its data,
// while TAKE passes false and goes through takePVWToPGMData(). In both cases the preview goes
// first, and the tab states are set again afterwards: the active tab for the preview, always 2 for
// the program.
void StageDeskWidget::switchPvwAndPgwData(bool reloadOnly)
{
    if (!m_pvw || !m_pgm)
        return;
    if (CentreSelection::devices().size() > 1) {
        m_pvw->refreshWindowPriority();
        m_pgm->refreshWindowPriority();
    }
    m_pvw->switchPresetData();
    m_pvw->setDeviceTreeActiveStatus(m_activeTab, true, false);
    if (reloadOnly)
        m_pgm->refreshAllDevice();
    else
        m_pgm->takePVWToPGMData();
    m_pgm->setDeviceTreeActiveStatus(2, true, false);
    initWidgetScaleSize();
}

// As for a take, but the program view is refreshed directly instead of through takePVWToPGMData(),
// and window priorities are left alone.
void StageDeskWidget::cutPvmToPgwData()
{
    if (!m_pvw || !m_pgm)
        return;
    m_pvw->takePresetData();
    m_pgm->refreshAllDevice();
    m_pgm->zoomTofit();
}

// Acts in work mode 1 alone. Kind 1 swaps and kind 0 takes; any other value just shows the dialog.
// No command is sent from here.
void StageDeskWidget::switchTwoViewData(int kind)
{
    if (m_workMode != 1)
        return;
    Dialog_Processing *dialog = processingDialogCreated();
    dialog->setTextLabelValue(
        QCoreApplication::translate("StageDeskTranslate", "doing data, hold on..."));
    dialog->showNormal();
    dialog->raise();
    // Set just around the canvas change, so code that runs inside it can tell a take is under way.
    // It has to be reset before the early return below.
    IConfigure::setIsTaking(true);
    if (kind == 1)
        switchPvwAndPgwData(false);
    else if (kind == 0)
        takePvwToPgwData();
    IConfigure::setIsTaking(false);
    if (StateModel::DeviceBookModel::getInstance()->getDeviceType()) {
        dialog->hide();
        return;
    }
    // The devices' first answer hides it; without one the deadline does, unless a later
    // operation (a picture transfer with its progress and Cancel) has taken the dialog.
    QPointer<Dialog_Processing> guarded(dialog);
    // The turn tells whether the dialog still belongs to this call. With 7 kept here and 8 in the
    // member when the timer fires, a later operation owns the dialog and it stays up.
    const quint64 turn = m_processDialogTurn;
    QTimer::singleShot(OperationDialog::kDefaultDeadlineMs * OperationDialog::deadlineScale(), this,
                       [this, guarded, turn] {
                           if (guarded && turn == m_processDialogTurn)
                               guarded->hide();
                       });
}

// Four fields carry a stroke: m_takeLevelPending is the newest position not yet sent, or -1 for
// none; m_takeSliderStood is the bar's value at the latest send; m_takeSliderTaken and
// m_takeLevelTaken are the bar value and level the devices last accepted, to which a refusal
// returns.
void StageDeskWidget::slot_takeSliderSendCmd(int position)
{
    // A position reported while a window write is awaited (a stroke going on while its
    // earlier position is answered late) is not sent now: the latest one is sent once the
    // awaited writes end, so the stroke ends where the bar stands and the devices with it.
    if (windowWriteWaits()) {
        m_takeSlider->forgetSample();
        // The exchange stores the newest position and gives back the one before, so just the first
        // of a wait registers the callback. If 40, 55 and 70 arrive during one wait, it returns
        // -1, 40 and 55: one callback is registered, and it sends 70.
        if (std::exchange(m_takeLevelPending, position) < 0) {
            QPointer<StageDeskWidget> self(this);
            WindowWrite::afterAwaited(this, [self] {
                // The position is taken out before it is sent again. Should the slot meet yet
                // another wait, it finds -1 in the field and registers a new callback.
                const int next = self ? std::exchange(self->m_takeLevelPending, -1) : -1;
                if (next >= 0)
                    self->slot_takeSliderSendCmd(next);
            });
        }
        return;
    }
    // A position going out now replaces any older one that was waiting. A callback still
    // registered then finds -1 and sends nothing.
    m_takeLevelPending = -1;
    // The bar's own value is kept beside the position, because undoing a refused stroke needs
    // both: this one for setValue(), the position for the program canvas.
    m_takeSliderStood = m_takeSlider->slider()->value();
    if (m_pgm)
        m_pgm->takeSliderValueChanged(position, m_swapCheckBox && m_swapCheckBox->isChecked());
    StateModel::DeviceBaseInfo device;
    if (CentreSelection::first(device)) {
        if (StateModel::DeviceControlData *data = CentreSelection::controlData(device)) {
            StateModel::GlobalInfo global;
            data->getGlobalInfo(global);
            global.setTakeLevel(position);
            data->setGlobalInfo(global);
        }
    }
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    const CommonType::ST_CmdType key{CommonType::SYSMDL_DATA_TAKE_LEVEL, position};
    GraphicsScene *scene = m_pvw ? m_pvw->getScene() : nullptr;
    WindowItemManager *preview = scene ? scene->getWindowItemManger() : nullptr;
    // Sent directly, with no answer awaited: the accepted values stay as they were, and a refusal
    // does not move the bar back.
    if (selection.isEmpty() || !preview) {
        SendWriteMsgToController::sendWriteMsgToController(selection, key);
        return;
    }
    // A position changes what the program canvas draws, as a take does: a write of the
    // preview's transaction, not held by the stroke that makes it.
    WindowWrite::Plan plan = takePlan(selection, key);
    plan.holdsSteps = nullptr;
    // Once the devices answered: a position they took is where the bar stands for them; one
    // refused, with no later one to come, puts the bar and the program canvas back where the
    // devices still are.
    QPointer<StageDeskWidget> self(this);
    // Copied for the callback, so the answer is credited to the position it belongs to, whatever
    // the member holds by then.
    const int shown = m_takeSliderStood;
    // The callback from takePlan() is wrapped, not lost: a refusal is still logged, the dialogs
    // are closed and the devices' global block is read before the bar is dealt with.
    const auto ended = plan.ended;
    plan.ended = [self, ended, shown, position](const QList<StateModel::DeviceBaseInfo> &refused) {
        if (ended)
            ended(refused);
        if (!self || !self->m_takeSlider)
            return;
        if (refused.isEmpty()) {
            self->m_takeSliderTaken = shown;
            self->m_takeLevelTaken = position;
            return;
        }
        // No return while a newer position waits, as its own answer will settle where the bar
        // belongs, or while the user holds the handle, which would jump under the hand.
        if (self->m_takeLevelPending >= 0 || self->m_takeSlider->slider()->isSliderDown())
            return;
        // With bar value 30 last accepted and 50 refused, the bar goes back to 30 and the program
        // canvas to the level accepted along with it.
        self->m_takeSlider->slider()->setValue(self->m_takeSliderTaken);
        self->m_takeSliderStood = self->m_takeSliderTaken;
        self->m_takeSlider->forgetSample();
        if (self->m_pgm)
            self->m_pgm->takeSliderValueChanged(self->m_takeLevelTaken,
                                                self->m_swapCheckBox && self->m_swapCheckBox->isChecked());
    };
    preview->writeWindows(std::move(plan));
}

// Stores the choice in the first device's record and sends the command to the whole selection. The
// canvases do not change here: TAKE and CUT read the check box itself when they run.
void StageDeskWidget::slot_swapCheckBoxSendCmd(bool swapType)
{
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    if (selection.isEmpty())
        return;
    if (StateModel::DeviceControlData *data = CentreSelection::controlData(selection.first())) {
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        global.setSwapCmdData(swapType ? 1 : 0);
        data->setGlobalInfo(global);
    }
    SendWriteMsgToController::sendWriteMsgToController(selection, CommandKeys::globalInfo(G::Swap));
}

// False locks the controls for a transition and true frees them. m_transitionPlaying is the
// inverse and is set first, since takePlan() reads it to hold back its steps. The signal carries
// the inverse too: listeners receive true on locking and false on unlocking.
void StageDeskWidget::slot_setEnablePVWWhenTAKE(bool bIsEnable)
{
    m_transitionPlaying = !bIsEnable;
    if (m_pvw)
        m_pvw->setSceneEnableWhenTAKE(bIsEnable);
    if (m_pgm)
        m_pgm->setSceneEnableWhenTAKE(bIsEnable);
    m_takeButton->setEnabled(bIsEnable);
    m_cutButton->setEnabled(bIsEnable);
    m_takeSlider->setEnabled(bIsEnable);
    m_swapCheckBox->setEnabled(bIsEnable);
    m_toolWidget->setEnabled(bIsEnable);
    m_pgmButton->setEnabled(bIsEnable);
    if (presetDialog *dialog = getPresetDialog())
        dialog->setEnableContent(bIsEnable);
    if (IConfigure *configure = IConfigure::instance())
        emit configure->signal_effectIsFinish(!bIsEnable);
}

// The same lock for a take made with the slider, which is left enabled on purpose: disabling it
// would cut off the stroke that is driving the transition. An overlay with a text tells the user
// why the rest does not respond.
void StageDeskWidget::slot_setEnablePVWWhenSliderTAKE(bool bIsEnable)
{
    m_transitionPlaying = !bIsEnable;
    if (m_pvw)
        m_pvw->setSceneEnableWhenTAKE(bIsEnable);
    if (m_pgm)
        m_pgm->setSceneEnableWhenTAKE(bIsEnable);
    m_takeButton->setEnabled(bIsEnable);
    m_cutButton->setEnabled(bIsEnable);
    m_swapCheckBox->setEnabled(bIsEnable);
    m_toolWidget->setEnabled(bIsEnable);
    m_pgmButton->setEnabled(bIsEnable);
    if (presetDialog *dialog = getPresetDialog())
        dialog->setEnableContent(bIsEnable);
    if (IConfigure *configure = IConfigure::instance())
        emit configure->signal_effectIsFinish(!bIsEnable);
    if (bIsEnable) {
        m_takeOverlay->hide();
    } else {
        m_overlayText->setText(
            QCoreApplication::translate("StageDeskTranslate", "Taking PVW to PGM... Other operations cannot be performed."));
        m_takeOverlay->show();
        // Showing alone keeps the old stacking order; raising puts the overlay above its sibling
        // widgets.
        m_takeOverlay->raise();
    }
}

// The casts give the braced list one element type, which the loop needs. Null entries are passed
// over. Unlike the two transition locks, this covers the speed and effect controls and leaves
// m_transitionPlaying alone.
void StageDeskWidget::setTakeWidgetEnable(bool enable)
{
    for (QWidget *w : {static_cast<QWidget *>(m_takeSlider), static_cast<QWidget *>(m_takeButton),
                       static_cast<QWidget *>(m_cutButton), static_cast<QWidget *>(m_swapCheckBox),
                       static_cast<QWidget *>(m_speedField), static_cast<QWidget *>(m_decrButton),
                       static_cast<QWidget *>(m_incrButton), static_cast<QWidget *>(m_effectButton)})
        if (w)
            w->setEnabled(enable);
}

void StageDeskWidget::slot_changePgmStatus(int)
{
    // The argument is not used; the lock is worked out afresh from the two modes on each call.
    // Leaving value 4 or work mode 0 therefore unlocks the views and the dialog on the next call.
    const bool lock = m_workMode == 0 && IConfigure::getPvwPgmValue() == 4;
    if (presetDialog *dialog = getPresetDialog())
        dialog->setEnableContent(!lock);
    if (m_pvw)
        m_pvw->setEnabled(!lock);
    if (m_pgm)
        m_pgm->setEnabled(!lock);
}

void StageDeskWidget::slot_swapWindows()
{
    if (windowWriteWaits())
        return;
    if (m_pvw)
        m_pvw->swapWindows();
}

namespace {

// shown refers to the caller's own flag. It is flipped first, and the button's look and the
// container's visibility both follow from the new value.
void togglePress(QPushButton *button, QWidget *container, bool &shown, QWidget *styled)
{
    shown = !shown;
    button->setProperty("isPVWButton", shown ? QStringLiteral("press") : QStringLiteral("normal"));
    container->setVisible(shown);
    // A style sheet rule that depends on a property is not applied again when the property
    // changes. Unpolish followed by polish makes the button take its new look.
    button->style()->unpolish(button);
    button->style()->polish(button);
    // Created once and shared by all later calls, because setStyle() does not take ownership and a
    // style made per click would pile up. Where Qt has no macintosh style the pointer is null and
    // the widget keeps its own.
    static QStyle *macStyle = QStyleFactory::create(QStringLiteral("macintosh"));
    if (macStyle)
        styled->setStyle(macStyle);
}

} // namespace

void StageDeskWidget::slot_pvwButtonPress()
{
    // Ignores the click that would hide the last visible view. With both shown the preview can be
    // hidden; the PGM button then does nothing until the preview is back, as its slot has the
    // mirrored test.
    if (!m_pvw || (m_pvwShown && !m_pgmShown))
        return;
    togglePress(m_pvwButton, m_pvw, m_pvwShown, this);
}

void StageDeskWidget::slot_pgmButtonPress()
{
    if (!m_pgm || (m_pgmShown && !m_pvwShown))
        return;
    togglePress(m_pgmButton, m_pgm, m_pgmShown, this);
}
