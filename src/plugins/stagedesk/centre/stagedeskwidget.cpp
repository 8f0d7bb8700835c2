/*
 * Arranges the two canvases, PGM above PVW, between a tool bar on top and a take panel on the
 * right, and routes signals among them, the preset dialog and the configuration. The constructor
 * builds the frame, and initWidget later creates the canvases and passes the current work mode to
 * splittingModeChanged. That method decides which canvases show and how high they are, then
 * updates the take panel. The later resize and collapse handlers rely on m_workMode, m_pgmExpanded
 * and the hidden state of the canvases. A separate warning bar at the top offers to reconnect a
 * changed device.
 */
#include "stagedeskwidget.h"

#include "centertoolwidget.h"
#include "centreselection.h"
#include "commonfuncdef.h"
#include "containerwidget.h"
#include "presetdialog.h"
#include "programplugin.h"
#include "takelevelslider.h"

#include <checkboxex.h>
#include <iconfigure.h>
#include <popupwindow.h>
#include <shapewidgetcontent.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>

class StageDeskWidgetPrivate
{
public:
    explicit StageDeskWidgetPrivate(StageDeskWidget *widget)
        : q(widget), dialog(new presetDialog(CentreSelection::mainWindow(), QString()))
    {
    }
    ~StageDeskWidgetPrivate()
    {
        // The dialog belongs to the main window; without one it is ours.
        if (dialog && !dialog->parent())
            delete dialog;
    }

    StageDeskWidget *q;
    // The main window can delete the dialog first, in which case the pointer turns null; it is
    // tested before each use in connectSignals and splittingModeChanged.
    QPointer<presetDialog> dialog;
    CommonFuncDef commonFuncDef;
};

namespace {

QString stageTr(const char *key)
{
    // The key arrives in a variable, where the translation tools cannot find it, so callers wrap
    // their literals in QT_TRANSLATE_NOOP.
    return QCoreApplication::translate("StageDeskTranslate", key);
}

// One style object is created on first use and shared by the widgets passed in. QWidget::setStyle
// takes no ownership, so it must outlive them, which the static pointer provides.
void restyleMacintosh(QWidget *widget)
{
    // Null where the platform lacks the style: the application style stays.
    static QStyle *macStyle = QStyleFactory::create(QStringLiteral("macintosh"));
    if (macStyle)
        widget->setStyle(macStyle);
}

void repolish(QWidget *widget)
{
    // A style sheet does not look again at dynamic properties when they change; dropping and
    // redoing the polish makes the new values count.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

HWChangedWarnWidget::HWChangedWarnWidget(QWidget *parent) : CLanguageTranslateFrame(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(16, 0, 16, 0);
    m_layout->setSpacing(0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(16, 16);
    m_textLabel = new QLabel(this);
    m_textLabel->setFixedHeight(22);
    m_closeButton = new QToolButton(this);
    m_closeButton->setFixedSize(8, 8);
    m_layout->addWidget(m_iconLabel);
    m_layout->addSpacing(8);
    m_layout->addWidget(m_textLabel);
    m_layout->addSpacing(8);
    m_layout->addWidget(m_closeButton, 0, Qt::AlignRight);
    // These properties are for style sheet selectors, so they are set before the repolish loop
    // below.
    m_iconLabel->setProperty("isLumeo", true);
    m_iconLabel->setProperty("isImage", true);
    m_textLabel->setProperty("isLumeo", true);
    m_textLabel->setProperty("isBlackLabel", true);
    m_closeButton->setProperty("isLumeo", true);
    m_closeButton->setProperty("isCloseBtn", true);
    for (QWidget *w : {static_cast<QWidget *>(m_iconLabel), static_cast<QWidget *>(m_textLabel),
                       static_cast<QWidget *>(m_closeButton)})
        repolish(w);
    restyle("normal");
    // The whole bar is the reconnect link; the cross beside it only closes it.
    setCursor(Qt::PointingHandCursor);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setIconSize(QSize(8, 8));
    connect(m_closeButton, &QToolButton::clicked, this, &HWChangedWarnWidget::slot_closeWidget);
    // The bar filters its own events, which is why eventFilter compares the watched object with
    // this.
    installEventFilter(this);
    reTranslateUI();
}

void HWChangedWarnWidget::restyle(const char *state)
{
    setProperty("isLumeo", true);
    // The state text, "normal" or "hover", is the value a style sheet can match on; it has to be
    // set before the repolish.
    setProperty("isCenterWarn", QString::fromLatin1(state));
    repolish(this);
    // The labels' look follows the bar's state.
    if (m_textLabel)
        repolish(m_textLabel);
    restyleMacintosh(this);
}

void HWChangedWarnWidget::reTranslateUI()
{
    m_textLabel->setText(stageTr(QT_TRANSLATE_NOOP("StageDeskTranslate", "Device changed, reconnect.")));
}

// True means closed without reconnecting: StageDeskWidget::slot_connectDevices then just takes the
// bar away. A click elsewhere on the bar sends false instead.
void HWChangedWarnWidget::slot_closeWidget()
{
    emit signal_connectDevices(true);
}

// Reacts to enter, leave and release on the bar itself and then passes the event to the base
// class, so normal handling goes on. A release travels as a queued signal to
// slot_connectDevices(false), which removes the bar and asks the plugin to reconnect.
bool HWChangedWarnWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Leave:
        if (watched == this)
            restyle("normal");
        break;
    case QEvent::Enter:
        if (watched == this)
            restyle("hover");
        break;
    case QEvent::MouseButtonRelease:
        // The close button takes its own clicks; a release anywhere else on the bar
        // (its labels pass their mouse events on) asks to reconnect.
        // Emitted once this event is done: the reconnect it starts removes the bar, and the
        // event still runs through the bar's filter list.
        if (watched == this)
            QMetaObject::invokeMethod(this, [this] { emit signal_connectDevices(false); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return CLanguageTranslateFrame::eventFilter(watched, event);
}

StageDeskWidget::StageDeskWidget(ProgramPlugin *plugin, QWidget *parent)
    : CLanguageTranslateWidget(parent), m_plugin(plugin)
{
    setObjectName(QStringLiteral("StageDeskWidget"));
    setProperty(IConfigure::WaitsForWindowWrites, true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setContentsMargins(0, 0, 0, 0);

    // Must exist before connectSignals, which takes the preset dialog from it; the same goes for
    // the tool widget below.
    d = new StageDeskWidgetPrivate(this);
    m_toolWidget = new CenterToolWidget(this);
    m_viewsArea = new CLanguageTranslateWidget(this);
    m_viewsArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_viewsArea->setContentsMargins(0, 0, 0, 0);
    // The canvases get fixed heights cut from the area's height; an explicit minimum
    // (both title bars and the divider) keeps those heights from pushing the area, and
    // with it the window, taller at every arrangement.
    m_viewsArea->setMinimumHeight(2 * kCollapsedPgmHeight + 2);
    m_takePanel = new CLanguageTranslateWidget(this);
    m_takePanel->setObjectName(QStringLiteral("takeWidget"));
    m_takePanel->setFixedWidth(kTakePanelWidth);
    m_takePanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_takePanel->setContentsMargins(0, 0, 0, 0);
    initTakeWiget();

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    m_viewsLayout = new QVBoxLayout(m_viewsArea);
    m_viewsLayout->setContentsMargins(0, 0, 0, 0);
    m_viewsLayout->setSpacing(0);

    // Created after the views area under the same parent, so it is stacked above it and covers the
    // canvases when shown.
    m_takeOverlay = new CLanguageTranslateFrame(this);
    m_takeOverlay->setProperty("isVan", true);
    m_takeOverlay->setProperty("isForidden", true);
    m_takeOverlay->hide();
    m_overlayIcon = new QLabel(m_takeOverlay);
    m_overlayIcon->setPixmap(QPixmap(QStringLiteral(":/takewidget/resource/Images/takewidget/forbiddenicon.png")));
    m_overlayText = new QLabel(m_takeOverlay);
    m_overlayText->setText(
        stageTr(QT_TRANSLATE_NOOP("StageDeskTranslate", "Taking PVW to PGM... Other operations cannot be performed.")));
    QFont overlayFont = m_overlayText->font();
    overlayFont.setPixelSize(25);
    overlayFont.setWeight(75);
    m_overlayText->setFont(overlayFont);
    m_overlayIcon->setAlignment(Qt::AlignCenter);
    m_overlayText->setAlignment(Qt::AlignCenter);
    auto *overlayLayout = new QVBoxLayout(m_takeOverlay);
    overlayLayout->setContentsMargins(0, 0, 0, 0);
    overlayLayout->setAlignment(Qt::AlignCenter);
    overlayLayout->setSpacing(40);
    overlayLayout->addStretch();
    overlayLayout->addWidget(m_overlayIcon);
    overlayLayout->addWidget(m_overlayText);
    // The extra space below the text lifts the icon and the message a little above the exact
    // centre.
    overlayLayout->addSpacing(60);
    overlayLayout->addStretch();

    auto *grid = new QGridLayout;
    grid->setAlignment(Qt::AlignCenter);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_viewsArea, 0, 0);
    // Shares cell 0, 0 with the views area so that both get the same rectangle.
    grid->addWidget(m_takeOverlay, 0, 0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid);
    row->addWidget(m_takePanel);
    m_mainLayout->addWidget(m_toolWidget);
    m_mainLayout->addLayout(row);

    setProperty("isLumeo", true);
    setProperty("isStageDeskWidget", true);

    // Comes last because it connects members created above.
    connectSignals();
}

void StageDeskWidget::connectSignals()
{
    connect(m_toolWidget, &CenterToolWidget::signal_zoomview, this, &StageDeskWidget::slot_zoomView);
    connect(m_toolWidget, &CenterToolWidget::signal_adapterZoomView, this, &StageDeskWidget::slot_adapterZoomView);
    connect(m_toolWidget, &CenterToolWidget::signal_lockAllWindow, this, &StageDeskWidget::slot_lockAllWindow);
    connect(m_toolWidget, &CenterToolWidget::signal_undo, this, &StageDeskWidget::slot_undo);
    // Queued, so the code that emits this signal finishes first and the refresh runs when control
    // is back in the event loop.
    connect(this, &StageDeskWidget::signal_refreshPresetStatus, this, &StageDeskWidget::slot_refreshPresetStatus,
            Qt::QueuedConnection);
    // Without a dialog these connections are skipped and the rest of the widget is still wired up.
    if (presetDialog *dialog = d->dialog) {
        connect(dialog, &presetDialog::signal_loadPresetChanged, this, &StageDeskWidget::slot_refreshStageDeskData);
        connect(dialog, &presetDialog::signal_changePreset, this, &StageDeskWidget::slot_changePreset);
        connect(dialog, &presetDialog::signal_clearPresetData, this, &StageDeskWidget::slot_clearPreset);
        connect(dialog, &presetDialog::signal_clearAllPresetData, this, &StageDeskWidget::slot_clearAllPreset);
        connect(dialog, &presetDialog::signal_changePresetName, this, &StageDeskWidget::slot_changePresetName);
        connect(dialog, &presetDialog::signal_OnBtnPresetSencein, this, &StageDeskWidget::slot_onButtonSenceInput);
        connect(dialog, &presetDialog::signal_OnBtnPresetsenceout, this, &StageDeskWidget::slot_onButtonSenceOutput);
        connect(dialog, &presetDialog::signal_OnBtnPresetPlay, this, &StageDeskWidget::slot_onButtonSencePlay);
        connect(dialog, &presetDialog::signal_refreshDeviceData, this, &StageDeskWidget::slot_refreshDeviceData);
        connect(dialog, &presetDialog::signal_saveDeadlinePassed, this, &StageDeskWidget::slot_saveDeadlinePassed);
    }
    connect(m_toolWidget, &CenterToolWidget::signal_clearEditingArea, this,
            &StageDeskWidget::slot_clearEditingAreaData);
    connect(m_toolWidget, &CenterToolWidget::signal_setPgmStatus, this, &StageDeskWidget::slot_setPgmStatus);
    connect(m_toolWidget, &CenterToolWidget::signal_setPgmBlankScreen, this,
            &StageDeskWidget::slot_setPgmBlankScreenStatus);
    connect(m_toolWidget, &CenterToolWidget::signal_swapwindow, this, &StageDeskWidget::slot_swapWindows);
    connect(m_toolWidget, &CenterToolWidget::signal_flybackWindow, this, &StageDeskWidget::slot_flybackAllWindows);
    connect(m_toolWidget, &CenterToolWidget::signal_savePreset, this, &StageDeskWidget::slot_savePreset);
    if (IConfigure *configure = IConfigure::instance())
        connect(configure, &IConfigure::signal_setPgmStatus, this, &StageDeskWidget::slot_changePgmStatus);
    // The cast gives null when there is no application object or it is not a GUI one, and the
    // screen signals are then left unconnected.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        auto count = [this] { onScreenCountChanged(QGuiApplication::screens().size()); };
        connect(app, &QGuiApplication::screenAdded, this, count);
        connect(app, &QGuiApplication::screenRemoved, this, count);
        connect(app, &QGuiApplication::primaryScreenChanged, this, &StageDeskWidget::onPrimaryScreenChanged);
    }
    // The device tree's group writes are the preview's window writes.
    QPointer<StageDeskWidget> self(this);
    // The writer is handed to IConfigure and could be called at a time this widget does not
    // control. It therefore holds a QPointer and returns false once the widget is gone.
    IConfigure::setAwaitedWriter([self](QObject *context, const IConfigure::AwaitedWrites &writes,
                                        CommonType::ST_CmdType key, const QString &failText,
                                        std::function<void(const QList<StateModel::DeviceBaseInfo> &)> ended) {
        return self && self->writeAwaited(context, writes, key, failText, std::move(ended));
    });
}

StageDeskWidget::~StageDeskWidget()
{
    // Done before anything is deleted: the QPointer inside the writer is still set while this
    // destructor runs, so a call now would reach a partly dismantled widget.
    IConfigure::setAwaitedWriter({});
    // The T-bar and the PVW/PGM holder have no parent.
    delete m_takeSlider;
    delete m_pvwPgmHolder;
    if (m_effectPopup)
        m_effectPopup->deleteLater();
    if (m_effectContent)
        m_effectContent->deleteLater();
    // Also deletes the preset dialog if it has no parent. Child widgets are destroyed after this,
    // in the base class destructor, so their teardown must not use d.
    delete d;
}

presetDialog *StageDeskWidget::getPresetDialog() const
{
    // Null once the dialog has been destroyed, so callers have to check.
    return d->dialog;
}

CommonFuncDef *StageDeskWidget::commonFuncDef() const
{
    // Points into the private object, so it is valid just as long as this widget.
    return &d->commonFuncDef;
}

int StageDeskWidget::viewsHeight() const
{
    // Measures the canvas area and not the whole widget, since the tool bar and the warning bar
    // take their share of the height.
    return m_viewsArea->height();
}

// Creates each canvas and the divider on the first call alone, so a later call neither builds them
// again nor doubles their connections. The mode comes from the device model and is applied once
// the canvases are in the layout.
void StageDeskWidget::initWidget()
{
    m_workMode = static_cast<signed char>(StateModel::DeviceControlDataModel::getInstance()->getCurrentSpiltMode());
    if (!m_pvw) {
        m_pvw = new ContainerWidget(m_plugin, ContainerWidget::PvwCanvas, m_viewsArea);
        m_pvw->initWidget();
        connect(m_pvw, &ContainerWidget::signal_presetDataIsEmpty, this, &StageDeskWidget::slot_setPresetDataIsEmpty);
        // Goes straight from the PVW canvas to the tool bar, without passing through this widget.
        connect(m_pvw, &ContainerWidget::signal_IsShowSwapWindow, m_toolWidget,
                &CenterToolWidget::slot_setWindowSwapButtonVisible);
    }
    if (!m_pgm) {
        m_pgm = new ContainerWidget(m_plugin, ContainerWidget::PgmCanvas, m_viewsArea);
        m_pgm->initWidget();
        connect(m_pgm, &ContainerWidget::signal_presetDataIsEmpty, this, &StageDeskWidget::slot_setPresetDataIsEmpty);
        connect(m_pgm, &ContainerWidget::signals_EnablePVWWhenTAKE, this, &StageDeskWidget::slot_setEnablePVWWhenTAKE);
        connect(m_pgm, &ContainerWidget::signals_EnablePVMWhenSliderTAKE, this,
                &StageDeskWidget::slot_setEnablePVWWhenSliderTAKE);
        connect(m_pgm, &ContainerWidget::signal_IsShowPgm, this, &StageDeskWidget::slot_IsShowPgm);
    }
    if (!m_divider) {
        m_divider = new QLabel(m_viewsArea);
        m_divider->setFixedHeight(2);
        m_divider->setProperty("isLumeo", true);
        m_divider->setProperty("isDiviLine", true);
    }
    // The order of these calls puts PGM on top, the divider in the middle and PVW below.
    m_viewsLayout->addWidget(m_pgm, 1);
    m_viewsLayout->addWidget(m_divider);
    m_viewsLayout->addWidget(m_pvw, 1);
    splittingModeChanged(m_workMode);
    m_toolWidget->initWidget();
}

// Applies one of three arrangements: PGM alone when PGM is the edit target and the device supports
// that, both canvases for other non-zero modes, PVW alone for mode 0. A negative mode changes
// nothing.
void StageDeskWidget::splittingModeChanged(signed char mode)
{
    qDebug() << "StageDeskWidget::splittingModeChanged" << int(mode);
    if (mode < 0)
        return;
    // Stored before the selection is checked, so the mode is kept even with no device selected;
    // isPGMEditInSwitchMode below reads it.
    m_workMode = mode;
    QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    if (selection.isEmpty())
        return;
    // The first selected device speaks for the whole selection: its data decides the arrangement,
    // the preset dialog's setup and the swap box.
    StateModel::DeviceBaseInfo first = selection.first();
    if (presetDialog *dialog = d->dialog)
        dialog->initPresetFrame(mode, first);
    const int h = viewsHeight();
    if (m_pvw && m_pgm) {
        // PGM takes the full height here. The PVW canvas is switched to split mode 1 and refreshed
        // although it ends up hidden.
        if (isPGMEditInSwitchMode(first)) {
            m_pvw->setSplitMode(1);
            m_pvw->clearSceneData();
            m_pvw->refreshAllDevice();
            m_pgm->isShowStretchUpDown(false);
            m_pgm->clearSceneData();
            m_pgm->setSplitMode(2);
            m_pgm->setDeviceTreeActiveStatus(m_activeTab, true, false);
            m_pgm->refreshAllDevice();
            m_pgm->setFixedHeight(h);
            if (m_pgm->isHidden())
                m_pgm->show();
            if (!m_pvw->isHidden())
                m_pvw->hide();
            m_divider->hide();
        } else if (mode != 0) {
            m_pgm->setSplitMode(2);
            m_pgm->refreshAllDevice();
            m_pgm->setDeviceTreeActiveStatus(2, true, false);
            m_pvw->setSplitMode(1);
            m_pvw->refreshAllDevice();
            m_pvw->setDeviceTreeActiveStatus(m_activeTab, true, false);
            StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
            // The navigation leaves 0 after forming a group; the first arrangement of
            // the group marks the normalisation as done.
            if (selection.size() >= 2 && book->getIsFirstCombine() == StateModel::COMBINE_FLAG_COMBINED)
                book->setIsFirstCombine(StateModel::COMBINE_FLAG_NONE);
            // Entering this arrangement undoes an earlier collapse, so later resizes split the
            // height evenly again.
            m_pgmExpanded = true;
            // Integer division: an area 701 high gives each canvas 350.
            m_pgm->setFixedHeight(h / 2);
            m_pvw->setFixedHeight(h / 2);
            m_pgm->isShowStretchUpDown(true);
            m_pgm->show();
            m_pvw->show();
            m_divider->show();
        } else {
            // PVW alone at full height; its scene is cleared now and filled by refreshAllDevice
            // further down, after the new height is set.
            m_pvw->setSplitMode(0);
            m_pvw->clearSceneData();
            if (m_pvw->isHidden())
                m_pvw->show();
            m_pgm->isShowStretchUpDown(false);
            m_pgm->clearSceneData();
            m_pgm->setSplitMode(2);
            m_pgm->setDeviceTreeActiveStatus(2, true, false);
            m_pvw->setFixedHeight(h);
            if (!m_pgm->isHidden())
                m_pgm->hide();
            m_pvw->refreshAllDevice();
            m_divider->hide();
        }
    }
    // Runs after the canvases are arranged and for each mode, as the take panel depends on the
    // device as well as the mode.
    updateControlVisiable();
    if (StateModel::DeviceControlData *data = CentreSelection::controlData(first)) {
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        // The swap box may not have been created yet, hence the test.
        if (m_swapCheckBox)
            m_swapCheckBox->setChecked(global.getSwapCmdData() == 1);
        showCurrentEffect();
    }
}

// Chooses whether the take panel and cut button show, from the first device's abilities, work mode
// and edit target. Each path, including the one without a device, ends in initEffectControls.
void StageDeskWidget::updateControlVisiable()
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    StateModel::DeviceBaseInfo device;
    if (!book || !CentreSelection::first(device)) {
        m_takePanel->hide();
        initEffectControls();
        return;
    }
    // Used when the device has no control data: work mode 1 and edit target 0, so the abilities
    // alone decide below.
    int workMode = 1;
    int editTarget = 0;
    if (StateModel::DeviceControlData *data = CentreSelection::controlData(device)) {
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        workMode = int(global.getWorkMode());
        editTarget = int(global.getIPvwPgmEditStatus());
    }
    // Saved before initEffectControls runs.
    m_effectWorkMode = workMode;
    if (book->isDeviceBY5(device)) {
        // For these devices the edit target and manual take support decide, and the work mode is
        // not looked at. With edit target 1 the panel is hidden even if manual take is supported.
        if (editTarget == 1 || !book->isSupportTakeControlManually(device)) {
            m_takePanel->hide();
            m_cutButton->hide();
        } else {
            m_takePanel->show();
        }
    } else if (workMode != 1) {
        m_takePanel->hide();
    } else if (book->isSupportTakeControlManually(device) || book->isSupportTakeControlSuspend(device)) {
        m_takePanel->show();
        // The cut button follows its own ability, so the panel can show without it.
        m_cutButton->setVisible(book->isSupportCutControl(device));
    } else {
        m_takePanel->hide();
    }
    initEffectControls();
}

// Tells whether PGM is the edit target and the device allows that in the stored mode. Modes 1 and
// 0 ask about different abilities: with mode 0 and target 1 the answer is isSupportPGMEdit. Other
// modes, or a device without control data, give false.
bool StageDeskWidget::isPGMEditInSwitchMode(StateModel::DeviceBaseInfo &device)
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    StateModel::DeviceControlData *data = CentreSelection::controlData(device);
    if (!data)
        return false;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    const bool pgmTarget = int(global.getIPvwPgmEditStatus()) == 1;
    if (m_workMode == 1)
        return book->isSupportSplittingPGMEdit(device) && pgmTarget;
    if (m_workMode == 0)
        return book->isSupportPGMEdit(device) && pgmTarget;
    return false;
}

// Returns 0 both for an edit status of 0 and when there is no global data, so the result cannot
// tell the two apart.
int StageDeskWidget::getPGMPVWEditStatus()
{
    StateModel::GlobalInfo global;
    if (!CentreSelection::firstGlobal(global))
        return 0;
    return int(global.getIPvwPgmEditStatus());
}

// Adjusts just the PGM canvas: full height without the stretch control, or half height with it.
// Work modes other than 0 and 1 do nothing unless PGM editing is active.
void StageDeskWidget::isShowStretchUpDown(int workMode)
{
    StateModel::DeviceBaseInfo device;
    if (!m_pgm || !CentreSelection::first(device))
        return;
    const int h = viewsHeight();
    if (isPGMEditInSwitchMode(device) || workMode == 0) {
        m_pgm->isShowStretchUpDown(false);
        // The full height is set just for a canvas that supports PGM editing; otherwise the height
        // stays as it was.
        if (m_pgm->getIsSupportPGMEdit())
            m_pgm->setFixedHeight(h);
    } else if (workMode == 1) {
        m_pgm->isShowStretchUpDown(true);
        m_pgm->isShowPgmView(true);
        m_pgm->setFixedHeight(h / 2);
    }
}

void StageDeskWidget::slot_IsShowPgm(bool isVisable)
{
    if (!m_pvw || !m_pgm)
        return;
    const int h = viewsHeight();
    // Expanding gives both canvases half the height; collapsing shrinks PGM to its title bar and
    // gives PVW the rest. The choice is kept in m_pgmExpanded so that applyHeights repeats it on a
    // resize.
    if (isVisable) {
        m_pgm->setFixedHeight(h / 2);
        m_pvw->setFixedHeight(h / 2);
        m_pgmExpanded = true;
    } else {
        m_pgm->setFixedHeight(kCollapsedPgmHeight);
        m_pvw->setFixedHeight(h - kCollapsedPgmHeight);
        m_pgmExpanded = false;
    }
}

void StageDeskWidget::applyHeights()
{
    if (!m_pvw || !m_pgm)
        return;
    const int h = viewsHeight();
    // isHidden reports an explicit hide, unlike isVisible, which is also false while the window is
    // not yet shown. The heights thus come out right before the first show.
    const bool pvwHidden = m_pvw->isHidden();
    const bool pgmHidden = m_pgm->isHidden();
    if (!pvwHidden && !pgmHidden) {
        if (m_pgmExpanded) {
            m_pgm->setFixedHeight(h / 2);
            m_pvw->setFixedHeight(h / 2);
        } else {
            m_pgm->setFixedHeight(kCollapsedPgmHeight);
            m_pvw->setFixedHeight(h - kCollapsedPgmHeight);
        }
    } else if (!pgmHidden && pvwHidden) {
        m_pgm->setFixedHeight(h);
    } else if (pgmHidden) {
        // Covers PVW alone and also both hidden, so PVW has its full height ready when it is shown
        // again.
        m_pvw->setFixedHeight(h);
    }
}

void StageDeskWidget::initWidgetScaleSize()
{
    qDebug() << "StageDeskWidget::initWidgetScaleSize";
    if (m_pvw) {
        m_pvw->zoomTofit();
        if (m_pgm)
            m_pgm->zoomTofit();
    }
    applyHeights();
}

void StageDeskWidget::resizeEvent(QResizeEvent *event)
{
    // Qt has already laid out the children for the new size at this point, so the views area
    // reports its new height.
    applyHeights();
    CLanguageTranslateWidget::resizeEvent(event);
}

void StageDeskWidget::paintEvent(QPaintEvent *event)
{
    CLanguageTranslateWidget::paintEvent(event);
}

void StageDeskWidget::slot_zoomView(bool bZoomOut)
{
    if (!m_pvw || !m_pgm)
        return;
    // The views' zoom is a level (scale e^(level / 50)); the view itself bounds it.
    const double base = m_pvw->isHidden() ? m_pgm->getViewScaleRatio() : m_pvw->getViewScaleRatio();
    // Both canvases get the same level, based on the one in view. Zooming in from level 0 sends 1,
    // a scale of e^(1/50), about 1.02; zooming out sends -1.
    const double ratio = bZoomOut ? base - 1.0 : base + 1.0;
    m_pvw->Slot_recvOtherViewScaleChanged(ratio);
    m_pgm->Slot_recvOtherViewScaleChanged(ratio);
}

void StageDeskWidget::slot_adapterZoomView()
{
    initWidgetScaleSize();
}

// The count is ignored: a screen added or removed just triggers a redraw. Repaint draws at once
// instead of waiting for the event loop.
void StageDeskWidget::onScreenCountChanged(int)
{
    if (isHidden())
        return;
    const QRect r(0, 0, width(), height());
    repaint(r);
    if (m_pgm)
        m_pgm->repaint(r);
    if (m_pvw)
        m_pvw->repaint(r);
}

void StageDeskWidget::onPrimaryScreenChanged()
{
    // Any number would do here, as the count is not used.
    onScreenCountChanged(0);
}

void StageDeskWidget::fefreshPgmPvwStatus()
{
    StateModel::GlobalInfo global;
    if (!CentreSelection::firstGlobal(global))
        return;
    const int value = global.getPgmpvwStatus();
    IConfigure::setPvwPgmValue(value);
    // Enabled first in each case, so leaving status 4 frees the take panel again; the branch for 4
    // then switches it off.
    setTakeWidgetEnable(true);
    if (value == 5) {
        mirrorPgmBlankScreenStatus(true);
    } else if (value == 4) {
        mirrorPgmStatus(true);
        setTakeWidgetEnable(false);
    } else {
        // Any value but 4 and 5 clears both mirrored states.
        mirrorPgmStatus(false);
        mirrorPgmBlankScreenStatus(false);
    }
}

void StageDeskWidget::setZW38WindowRestrict(bool restrict)
{
    if (m_pvw)
        m_pvw->setIsHasOPTMOSIC(restrict);
}

// The canvases may not exist yet when this is called, while the tool bar is made in the
// constructor and needs no test.
void StageDeskWidget::enableCentreWidgets(bool enable)
{
    if (m_pvw)
        m_pvw->setEnabled(enable);
    if (m_pgm)
        m_pgm->setEnabled(enable);
    m_toolWidget->enableOneControlOverCenterToolWidget(enable);
}

void StageDeskWidget::slot_UpdateOneControlOverStatus()
{
    m_oneControlOver = true;
}

void StageDeskWidget::warnningHWChanged()
{
    // At most one bar is shown; repeated warnings while it is up are logged and dropped.
    if (m_warnWidget) {
        qDebug() << "warnningHWChanged is not null";
        return;
    }
    m_warnWidget = new HWChangedWarnWidget(this);
    m_warnWidget->setFixedHeight(22);
    connect(m_warnWidget, &HWChangedWarnWidget::signal_connectDevices, this, &StageDeskWidget::slot_connectDevices,
            Qt::UniqueConnection);
    // Index 0 puts the bar above the tool bar.
    m_mainLayout->insertWidget(0, m_warnWidget);
}

void StageDeskWidget::hideHWChangedWarnWidget()
{
    if (!m_warnWidget)
        return;
    disconnect(m_warnWidget, &HWChangedWarnWidget::signal_connectDevices, this, &StageDeskWidget::slot_connectDevices);
    m_mainLayout->removeWidget(m_warnWidget);
    // Hidden right away because the deletion below waits for the event loop.
    m_warnWidget->hide();
    // The cross emits its signal directly, so this can run inside the click of the bar's own
    // button; deleting at once would destroy the button in the middle of its signal.
    m_warnWidget->deleteLater();
    // Cleared now, so the next warning can create a new bar even before the old one is deleted.
    m_warnWidget = nullptr;
    update();
}

void StageDeskWidget::slot_connectDevices(bool bColsed)
{
    if (!m_warnWidget)
        return;
    // The bar goes before the message is sent, so a warning raised during the reconnect is not
    // dropped as a repeat.
    hideHWChangedWarnWidget();
    if (!bColsed && m_plugin)
        m_plugin->sendReconnectDeviceMsg();
}

void StageDeskWidget::reTranslateUI()
{
    // Uses the same key as the constructor; the two literals must stay equal or the message would
    // change with the first language switch.
    if (m_overlayText)
        m_overlayText->setText(stageTr(
            QT_TRANSLATE_NOOP("StageDeskTranslate", "Taking PVW to PGM... Other operations cannot be performed.")));
    updateEffectControlsLangue();
}
