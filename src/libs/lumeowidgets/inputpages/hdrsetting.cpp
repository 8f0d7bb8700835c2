/*
 * Builds the HDR dialog in one of two layouts and turns edits into the signal that Apply or OK
 * emits. In the conversion layout, setNewHdrData copies a record into m_hdrInfo, which the control
 * slots edit through editSet, and into m_loadedHdrInfo, the baseline that a mode switch goes back
 * to. setUIEnable decides which controls the current mode shows and setUIValue fills them, with
 * the control connections cut meanwhile so that filling does not count as editing. Apply makes the
 * edited record the new baseline before it emits. The mapping layout keeps no record: its widgets
 * hold the values and are read when Apply is clicked.
 */
#include "hdrsetting.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "scrollbarex.h"
#include "sliderwithspinwidget.h"
#include "sliderwithspinwidgetfloat.h"
#include "titlebar.h"

#include <devicebookmodel.h>

#include <QAbstractItemView>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Numbers of the record's dynamic range: the switches below compare them with the stored value as
// int, and the combo slot casts them to INPUT_DYNAMICRANGEFORMAT, so they must stay in step with
// that enum. With four items in the mode combo they equal the item indexes; without the shadow
// item, highlight sits at index 2 but is still mode 3.
enum Mode { ModeClose = 0, ModeAuto = 1, ModeShadow = 2, ModeHighlight = 3 };

} // namespace

// Sets up the frame and buttons shared by both layouts, then builds the one newHdr asks for. Only
// OK, Cancel and Apply are connected here; the conversion controls stay unconnected until
// setNewHdrData brings a record, so their starting values are not written into m_hdrInfo.
HDRsetting::HDRsetting(QWidget *parent, QString title, bool newHdr)
    : FramelessDialog(parent)
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    setObjectName(QStringLiteral("HDRsetting"));

    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;
    setDialogResizable(true);
    setDialogtMovable(true);
    m_titleBar->titleButton(4)->setToolTip(tr("close"));
    m_titleBar->setFixedHeight(30);
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/window/res/window/btn_close_hover@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);

    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    m_bottomWidget->setFixedHeight(50);
    m_btnOk->setText(tr("OK"));
    m_btnOk->setFixedSize(75, 30);
    m_btnOk->setProperty("isLumeo", true);
    m_btnOk->setProperty("isActiveButton", true);
    m_btnCancel->setText(tr("Cancel"));
    m_btnCancel->setFixedSize(75, 30);
    m_btnCancel->setProperty("isLumeo", true);
    m_btnCancel->setProperty("isNormalButton", true);
    m_btnApply->setText(tr("Apply"));
    m_btnApply->setFixedSize(75, 30);
    m_btnApply->setProperty("isLumeo", true);
    m_btnApply->setProperty("isNormalButton", true);
    setApplyButtonVisible(true);

    connect(m_btnOk, &QPushButton::clicked, this, &HDRsetting::slot_pushButton_ok_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &HDRsetting::slot_pushButton_cancel_clicked);
    connect(m_btnApply, &QPushButton::clicked, this, &HDRsetting::slot_pushButton_apply_clicked);
    setHorizontalLineHeight(1);
    // Makes a plain show() modal, so the dialog blocks other windows without needing exec().
    setAttribute(Qt::WA_ShowModal, true);
    setFocus(Qt::OtherFocusReason);

    // Set before building because it tells the other methods which widgets exist; it does not
    // change afterwards.
    m_newHdr = newHdr;
    if (m_newHdr) {
        setUpHDR();
        setFixedSize(500, 525);
    } else {
        setUpMappingUI();
        setFixedSize(500, 295);
    }
    setWindowTitle(title);
}

HDRsetting::~HDRsetting() = default;

StateModel::hdrAllPara HDRsetting::defaultSet()
{
    return StateModel::hdrAllPara();
}

// Turns a mode combo index into a mode number. Indexes 0 and 1 mean the same with or without the
// shadow item. Without it the combo reads Close, Automatic, Highlight, so index 2 has to become
// mode 3; with it, index 2 stays mode 2 and index 3 stays mode 3.
int HDRsetting::modeOfIndex(int index) const
{
    if (m_isShadowPreferred || index < 2)
        return index;
    return index == 2 ? ModeHighlight : index;
}

// The way back from mode number to combo index, used when a record is loaded: without the shadow
// item, highlight mode 3 selects index 2. It has to follow the same item order as setUpHDR and
// modeOfIndex.
int HDRsetting::indexOfMode(int mode) const
{
    if (m_isShadowPreferred || mode < 2)
        return mode;
    return mode - 1;
}

// Creates a right-aligned label and a combo box and hands both back through the reference
// parameters, so the caller's members are set by the call. The widgets belong to the dialog, while
// the returned row has no parent until the caller adds it to a layout.
QHBoxLayout *HDRsetting::comboRow(QLabel *&label, ComboBoxEx *&combo)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 30, 0);
    row->setSpacing(0);
    label = new QLabel(this);
    label->setFixedSize(195, 24);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    combo = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    combo->setFixedSize(170, 24);
    {
        // The style object is only needed while it sets up the popup's scroll bar, hence the block
        // that ends its life at once.
        ScrollBarEx style(combo->view()->verticalScrollBar(), true);
        style.setVerticalStyle();
    }
    row->addWidget(label);
    row->addWidget(combo);
    return row;
}

// Adds one slider row to the layout and returns the slider, owned by the dialog. The same range
// goes to the slider and its spin box, and it goes in before the value, so that the starting value
// is judged against the new limits and not the widget's own defaults.
SliderWithSpinWidget *HDRsetting::sliderRow(QVBoxLayout *layout, int min, int max, int value, int labelLength,
                                            int spinWidth, int rightMargin)
{
    auto *row = new QHBoxLayout;
    row->setMargin(0);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, rightMargin, 0);
    auto *slider = new SliderWithSpinWidget(this);
    slider->setSliderProperty("isAll");
    slider->setSpinBoxFixWIdth(spinWidth);
    slider->setLabelCurentLength(labelLength);
    slider->setSliderRange(min, max);
    slider->setSpinBoxRange(min, max);
    slider->setSpinBoxValue(value);
    row->addWidget(slider);
    layout->addLayout(row);
    return slider;
}

// Builds the conversion layout. Whether the device offers shadow-preferred mode is settled first,
// because it decides the items of the mode combo, and the index translation and setUIEnable rely
// on the same flag later.
void HDRsetting::setUpHDR()
{
    // No selected device: keep the shadow-preferred item rather than guess.
    const auto devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (!devices.isEmpty())
        m_isShadowPreferred = StateModel::DeviceBookModel::getInstance()->isSupportShadowPreferred(devices.first());

    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setSpacing(16);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addSpacing(24);

    m_mainLayout->addLayout(comboRow(m_labelDynamicRange, m_comboDynamicRange));
    m_labelDynamicRange->setText(tr("Dynamic Range Conversion"));
    m_comboDynamicRange->addItem(tr("Close"));
    m_comboDynamicRange->addItem(tr("Automatic"));
    // This item sits between Automatic and Highlight, which moves highlight from index 2 to 3.
    // Another item added here, or a different order, needs matching changes in modeOfIndex and
    // indexOfMode.
    if (m_isShadowPreferred)
        m_comboDynamicRange->addItem(tr("Shadow Preferred"));
    m_comboDynamicRange->addItem(tr("Highlight Preferred"));
    m_comboDynamicRange->setCurrentIndex(0);

    auto *lineRow = new QHBoxLayout;
    lineRow->setContentsMargins(16, 0, 16, 0);
    m_line = new QLabel(this);
    m_line->setProperty("isLumeo", true);
    m_line->setProperty("isArial", true);
    m_line->setProperty("isMidCutLine", true);
    m_line->setAlignment(Qt::AlignVCenter);
    m_line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_line->setFixedHeight(1);
    lineRow->addWidget(m_line);
    m_mainLayout->addLayout(lineRow);

    m_mainLayout->addLayout(comboRow(m_labelColorArea, m_comboColorArea));
    m_labelColorArea->setText(tr("Color Gamut"));
    // The item index is stored in the record as colorArea without translation: 0 is AUTO, 1
    // BT.601, 2 BT.709, 3 BT.2020 and 4 DCI-P3. Reordering the items would change the meaning of
    // stored records and of the numbers in slot_OnReSetHDR.
    m_comboColorArea->addItem(tr("AUTO"));
    for (const char *name : {"BT.601", "BT.709", "BT.2020", "DCI-P3"})
        m_comboColorArea->addItem(QString::fromLatin1(name));
    m_comboColorArea->setCurrentIndex(0);

    auto *gammaRow = new QHBoxLayout;
    gammaRow->setContentsMargins(0, 0, 52, 0);
    gammaRow->setSpacing(0);
    m_sliderEOTF = new SliderWithSpinWidgetFloat(this);
    m_sliderEOTF->setSliderProperty("isAll");
    m_sliderEOTF->setLabelName(tr("Gamma Coefficient"));
    m_sliderEOTF->setLabelWidgetMaxLength(205);
    m_sliderEOTF->setSliderTrueLength(115);
    m_sliderEOTF->setSpinBoxFixWIdth(60);
    m_sliderEOTF->setSliderRange(1.0, 4.0);
    m_sliderEOTF->setSpinBoxRange(1.0, 4.0);
    m_sliderEOTF->setSpinBoxValue(2.2);
    gammaRow->addWidget(m_sliderEOTF);
    m_mainLayout->addLayout(gammaRow);

    m_mainLayout->addLayout(comboRow(m_labelPQ, m_comboPQ));
    m_labelPQ->setText(tr("PQ Mode"));
    // The index is stored as pqMode. Index 0 goes with the peak brightness slider and index 1 with
    // the MAX CLL slider, as slot_OnPQIndexChanged and setUIEnable arrange it.
    m_comboPQ->addItem(QStringLiteral("ST2048(PQ)"));
    m_comboPQ->addItem(tr("ST2086(Linear Mapping)"));
    m_comboPQ->setCurrentIndex(0);

    // The values given to these rows are placeholders until setUIValue fills in the record's own.
    // The ranges stay as set here on devices with shadow-preferred mode; on others setUIEnable
    // changes three of them by mode.
    m_sliderMAXCLL = sliderRow(m_mainLayout, 0, 10000, 1000, 220, 60, 48);
    m_sliderMAXCLL->setLabelName(tr("MAX CLL"));
    m_sliderScreen = sliderRow(m_mainLayout, 100, 5000, 1000, 220, 60, 48);
    m_sliderScreen->setLabelName(tr("Peak Screen Brightness"));
    m_sliderEnv = sliderRow(m_mainLayout, 0, 80, 30, 220, 60, 48);
    m_sliderEnv->setLabelName(tr("Ambilight Compensation"));
    m_sliderLowGraw = sliderRow(m_mainLayout, 0, 100, 15, 220, 60, 48);
    m_sliderLowGraw->setLabelName(tr("Shadow Compensation"));
    m_sliderHighLight = sliderRow(m_mainLayout, 0, 100, 0, 220, 60, 48);
    m_sliderHighLight->setLabelName(tr("Highlight Suppression"));

    auto *resetRow = new QHBoxLayout;
    resetRow->setContentsMargins(288, 10, 0, 0);
    m_btnReset = new QPushButton(tr("Reset"), this);
    m_btnReset->setFixedSize(80, 30);
    m_btnReset->setProperty("isLumeo", true);
    m_btnReset->setProperty("isNormalButton", true);
    resetRow->addWidget(m_btnReset);
    resetRow->addStretch();
    m_mainLayout->addLayout(resetRow);
    m_mainLayout->addStretch();
    setLayout(m_mainLayout);
}

// Builds the mapping layout. It reuses the screen, ambient, highlight and low-ash slider members
// with other ranges and leaves the combos, gamma, MAX CLL and reset members null.
void HDRsetting::setUpMappingUI()
{
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setSpacing(16);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addStretch();

    auto *checkRow = new QHBoxLayout;
    checkRow->setMargin(0);
    checkRow->setSpacing(0);
    checkRow->setContentsMargins(60, 10, 50, 0);
    m_checkEnable = new CheckBoxEx(this);
    m_checkEnable->setFixedSize(70, 20);
    m_checkEnable->setText(tr("Enable"));
    m_checkEnable->setFontColor(QColor(210, 210, 210, 255));
    checkRow->addWidget(m_checkEnable);
    checkRow->addStretch();
    m_mainLayout->addLayout(checkRow);

    m_sliderScreen = sliderRow(m_mainLayout, 100, 10000, 1000, 205, 62, 50);
    m_sliderScreen->setLabelName(tr("Screen Light"));
    m_sliderEnv = sliderRow(m_mainLayout, 0, 200, 30, 205, 62, 50);
    m_sliderEnv->setLabelName(tr("Ambient Light"));
    m_sliderHighLight = sliderRow(m_mainLayout, 0, 200, 140, 205, 62, 50);
    m_sliderHighLight->setLabelName(tr("Highlight"));
    // Hidden from the user but still in use: it keeps the value from setReadBackData, or 140 if
    // none came, and Apply sends that along with the rest.
    m_sliderHighLight->setVisible(false);
    m_sliderLowGraw = sliderRow(m_mainLayout, 0, 50, 15, 205, 62, 50);
    m_sliderLowGraw->setLabelName(tr("LowAsh"));

    auto *tipRow = new QHBoxLayout;
    tipRow->setMargin(0);
    tipRow->setSpacing(0);
    tipRow->setContentsMargins(80, 0, 60, 8);
    m_labelTip = new QLabel(tr("Tip: Only HDR10 video source is supported."), this);
    m_labelTip->setWordWrap(true);
    m_labelTip->setProperty("isLumeo", true);
    m_labelTip->setProperty("isHdrWarning", true);
    tipRow->addWidget(m_labelTip);
    m_mainLayout->addLayout(tipRow);
    m_mainLayout->addStretch();
    setLayout(m_mainLayout);
}

// Picks a parameter set out of the given record, but by the mode of m_hdrInfo, not by the mode
// stored in that record. With m_hdrInfo in highlight mode, a record marked automatic still yields
// its highlight set. Close has no set of its own and gets the defaults.
StateModel::hdrAllPara HDRsetting::getParaHdr(StateModel::hdrInfo record) const
{
    switch (int(m_hdrInfo.getDynamicRange())) {
    case ModeAuto:
        return record.getAutoPara();
    case ModeShadow:
        return record.getLowGrawPara();
    case ModeHighlight:
        return record.getHighLightPara();
    default:
        return defaultSet();
    }
}

// Writes the set into the slot of the working record's current mode and leaves the other modes'
// sets alone. In Close mode the set is dropped, as there is nowhere to keep it.
void HDRsetting::setParaHdr(StateModel::hdrAllPara set)
{
    switch (int(m_hdrInfo.getDynamicRange())) {
    case ModeAuto:
        m_hdrInfo.setAutoPara(set);
        break;
    case ModeShadow:
        m_hdrInfo.setLowGrawPara(set);
        break;
    case ModeHighlight:
        m_hdrInfo.setHighLightPara(set);
        break;
    default:
        break;
    }
}

// Connects the conversion controls to their slots. Qt runs a slot once for each connection made,
// so m_connected keeps a second call from doubling every edit. The mapping layout has nothing to
// connect here.
void HDRsetting::createConnections()
{
    if (!m_newHdr || m_connected)
        return;
    m_connected = true;
    connect(m_comboDynamicRange, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HDRsetting::slot_OnDynamicRangeIndexChanged);
    connect(m_comboColorArea, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HDRsetting::slot_OnColorAreaIndexChanged);
    connect(m_comboPQ, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &HDRsetting::slot_OnPQIndexChanged);
    connect(m_sliderEOTF, &SliderWithSpinWidgetFloat::signal_spinboxValueChanged, this,
            &HDRsetting::slot_OnEOTFValueChanged);
    connect(m_sliderMAXCLL, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &HDRsetting::slot_OnMAXCLLValueChanged);
    connect(m_sliderScreen, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &HDRsetting::slot_OnScreenValueChanged);
    connect(m_sliderEnv, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &HDRsetting::slot_OnEnvValueChanged);
    connect(m_sliderLowGraw, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &HDRsetting::slot_OnLowGrawValueChanged);
    connect(m_sliderHighLight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &HDRsetting::slot_OnHighLightValueChanged);
    connect(m_btnReset, &QPushButton::clicked, this, &HDRsetting::slot_OnReSetHDR);
}

// Cuts every connection from each control to this dialog, whatever the signal; connections from
// the controls to other receivers stay. It must cover each control that createConnections
// connects, or reconnecting would leave that one connected twice.
void HDRsetting::disConnections()
{
    if (!m_newHdr || !m_connected)
        return;
    m_connected = false;
    disconnect(m_comboDynamicRange, nullptr, this, nullptr);
    disconnect(m_comboColorArea, nullptr, this, nullptr);
    disconnect(m_comboPQ, nullptr, this, nullptr);
    disconnect(m_sliderEOTF, nullptr, this, nullptr);
    disconnect(m_sliderMAXCLL, nullptr, this, nullptr);
    disconnect(m_sliderScreen, nullptr, this, nullptr);
    disconnect(m_sliderEnv, nullptr, this, nullptr);
    disconnect(m_sliderLowGraw, nullptr, this, nullptr);
    disconnect(m_sliderHighLight, nullptr, this, nullptr);
    disconnect(m_btnReset, nullptr, this, nullptr);
}

// Shows the current mode's set in the controls. The connections are cut first, since otherwise
// each setter would run a slot that writes the widget's value back into the record, and the PQ
// slot would also switch the visibility of two sliders that setUIEnable has just arranged.
void HDRsetting::setUIValue()
{
    if (!m_newHdr)
        return;
    const bool wasConnected = m_connected;
    disConnections();
    const StateModel::hdrAllPara set = getParaHdr(m_hdrInfo);
    m_comboColorArea->setCurrentIndex(set.colorArea);
    m_sliderEOTF->setSpinBoxValue(double(set.eotfValue));
    m_comboPQ->setCurrentIndex(set.pqMode);
    m_sliderMAXCLL->setSpinBoxValue(set.maxCllValue);
    m_sliderScreen->setSpinBoxValue(set.screenValue);
    m_sliderEnv->setSpinBoxValue(set.envValue);
    m_sliderLowGraw->setSpinBoxValue(set.lowGrawValue);
    m_sliderHighLight->setSpinBoxValue(set.highLightValue);
    // Restores the earlier state only, so that calling this before a record is loaded does not
    // switch editing on.
    if (wasConnected)
        createConnections();
}

// Slider and spin box show one value, so their limits have to move together.
void HDRsetting::setSliderRange(SliderWithSpinWidget *slider, int min, int max)
{
    slider->setSliderRange(min, max);
    slider->setSpinBoxRange(min, max);
}

// Shows the controls that the current mode uses and adjusts slider ranges. It reads mode and PQ
// choice from m_hdrInfo, so the record must be up to date before the call. Close leaves every flag
// false and hides all but the mode row.
void HDRsetting::setUIEnable()
{
    if (!m_newHdr)
        return;
    const int mode = int(m_hdrInfo.getDynamicRange());
    const bool flag = m_isShadowPreferred;
    const bool pqZero = getParaHdr(m_hdrInfo).pqMode == 0;
    bool gamut = false, gamma = false, pq = false, maxCll = false, screen = false, env = false, high = false,
         low = false, reset = false;
    switch (mode) {
    case ModeAuto:
        // In automatic mode these three controls depend on the device offering shadow-preferred
        // mode.
        gamma = pq = high = flag;
        // Peak brightness and MAX CLL take turns: pqMode 0 shows the screen slider and hides MAX
        // CLL, any other value does the reverse.
        maxCll = !pqZero;
        screen = pqZero;
        env = low = reset = true;
        break;
    case ModeShadow:
        gamut = gamma = pq = env = high = low = reset = true;
        maxCll = !pqZero;
        screen = pqZero;
        break;
    case ModeHighlight:
        // Highlight mode has no PQ choice, so the screen slider is shown whatever pqMode the set
        // holds.
        gamut = gamma = screen = env = reset = true;
        break;
    default:
        break;
    }
    m_labelColorArea->setVisible(gamut);
    m_comboColorArea->setVisible(gamut);
    m_sliderEOTF->setVisible(gamma);
    m_labelPQ->setVisible(pq);
    m_comboPQ->setVisible(pq);
    m_sliderMAXCLL->setVisible(maxCll);
    m_sliderScreen->setVisible(screen);
    m_sliderEnv->setVisible(env);
    m_sliderHighLight->setVisible(high);
    m_sliderLowGraw->setVisible(low);
    m_btnReset->setVisible(reset);
    // The separator divides the mode row from the controls below, so it goes wherever Reset goes:
    // shown in every mode but Close.
    m_line->setVisible(reset);

    // Without shadow-preferred mode, automatic uses wider screen and ambient ranges and a narrower
    // shadow range than setUpHDR gave. Screen, for example, goes up to 10000 in automatic and
    // returns to 5000 in highlight. Close changes no range, since its sliders are hidden.
    if (!flag) {
        if (mode == ModeAuto) {
            setSliderRange(m_sliderScreen, 100, 10000);
            setSliderRange(m_sliderEnv, 0, 200);
            setSliderRange(m_sliderLowGraw, 0, 50);
        } else if (mode == ModeHighlight) {
            setSliderRange(m_sliderScreen, 100, 5000);
            setSliderRange(m_sliderEnv, 0, 80);
            setSliderRange(m_sliderLowGraw, 0, 100);
        }
    }
}

// Switches mode and starts again from the loaded record, so edits not yet applied are lost in
// every mode. If automatic was loaded with screen 1000 and changed to 800, going to highlight and
// back shows 1000 again unless Apply came in between.
void HDRsetting::slot_OnDynamicRangeIndexChanged(int index)
{
    const auto mode = INPUT_DYNAMICRANGEFORMAT(modeOfIndex(index));
    m_hdrInfo.setDynamicRange(mode);
    // The baseline needs the new mode before it is copied, or the copy would bring the old mode
    // back.
    m_loadedHdrInfo.setDynamicRange(mode);
    m_hdrInfo = m_loadedHdrInfo;
    // Ranges first, so a value outside the previous mode's range is not clamped on the way.
    setUIEnable();
    setUIValue();
}

// Reads the current mode's whole set, lets the callable alter it and writes it back, so one
// control's edit keeps the other fields. The template is defined in this source file, so only code
// here can use it.
template <typename Change>
void HDRsetting::editSet(Change change)
{
    StateModel::hdrAllPara set = getParaHdr(m_hdrInfo);
    change(set);
    setParaHdr(set);
}

void HDRsetting::slot_OnColorAreaIndexChanged(int index)
{
    editSet([index](StateModel::hdrAllPara &s) { s.colorArea = index; });
}

void HDRsetting::slot_OnEOTFValueChanged(double value)
{
    editSet([value](StateModel::hdrAllPara &s) { s.eotfValue = float(value); });
}

// Besides storing the choice, swaps the two brightness sliders by the rule setUIEnable follows.
// That fits the modes in which the PQ combo is visible: shadow, and automatic on devices with
// shadow-preferred mode.
void HDRsetting::slot_OnPQIndexChanged(int index)
{
    editSet([index](StateModel::hdrAllPara &s) { s.pqMode = index; });
    m_sliderScreen->setVisible(index == 0);
    m_sliderMAXCLL->setVisible(index != 0);
}

void HDRsetting::slot_OnMAXCLLValueChanged(int value)
{
    editSet([value](StateModel::hdrAllPara &s) { s.maxCllValue = value; });
}

void HDRsetting::slot_OnScreenValueChanged(int value)
{
    editSet([value](StateModel::hdrAllPara &s) { s.screenValue = value; });
}

void HDRsetting::slot_OnEnvValueChanged(int value)
{
    editSet([value](StateModel::hdrAllPara &s) { s.envValue = value; });
}

void HDRsetting::slot_OnLowGrawValueChanged(int value)
{
    editSet([value](StateModel::hdrAllPara &s) { s.lowGrawValue = value; });
}

void HDRsetting::slot_OnHighLightValueChanged(int value)
{
    editSet([value](StateModel::hdrAllPara &s) { s.highLightValue = value; });
}

// Puts the current mode's set back to fixed defaults, in the working record only: nothing is sent
// until Apply, and a mode switch before that brings back the loaded values.
void HDRsetting::slot_OnReSetHDR()
{
    const int mode = int(m_hdrInfo.getDynamicRange());
    StateModel::hdrAllPara set;
    // Indexes of the color gamut combo: BT.709 for highlight, BT.2020 for shadow, AUTO otherwise.
    set.colorArea = mode == ModeHighlight ? 2 : mode == ModeShadow ? 3 : 0;
    set.eotfValue = 2.2f;
    set.pqMode = 0;
    set.screenValue = 1000;
    // The value from setInputMAXCLL, or 0 if it was never called.
    set.maxCllValue = m_inputMaxCll;
    set.envValue = 30;
    set.lowGrawValue = 15;
    set.highLightValue = 0;
    // Stored before the redraw, because setUIEnable and setUIValue both read the set back from the
    // record.
    setParaHdr(set);
    setUIEnable();
    setUIValue();
}

// Loads a record as both working copy and baseline and shows it. The first call is also what
// connects the controls.
void HDRsetting::setNewHdrData(StateModel::hdrInfo record)
{
    if (!m_newHdr)
        return;
    // Selecting the record's mode in the combo is not a user's choice, so the mode slot must not
    // run for it.
    disConnections();
    m_hdrInfo = record;
    m_loadedHdrInfo = record;
    m_comboDynamicRange->setCurrentIndex(indexOfMode(int(record.getDynamicRange())));
    createConnections();
    setUIEnable();
    setUIValue();
}

// Only remembers the value for the next reset; neither the slider nor the record changes.
void HDRsetting::setInputMAXCLL(int value)
{
    m_inputMaxCll = value;
}

// Fills the mapping widgets directly. Nothing is sent, as their changes are not connected to this
// dialog in this layout.
void HDRsetting::setReadBackData(bool enabled, int screenLight, int ambientLight, int lowAsh, int highlight)
{
    if (m_newHdr)
        return;
    m_checkEnable->setChecked(enabled);
    m_sliderScreen->setSpinBoxValue(screenLight);
    m_sliderEnv->setSpinBoxValue(ambientLight);
    m_sliderLowGraw->setSpinBoxValue(lowAsh);
    m_sliderHighLight->setSpinBoxValue(highlight);
}

// Greys the switch out or frees it without changing its checked state. The null test stands in for
// the layout test, since the check box exists only in the mapping layout.
void HDRsetting::enableHDRSwitch(bool on)
{
    if (m_checkEnable)
        m_checkEnable->setEnabled(on);
}

void HDRsetting::slot_pushButton_apply_clicked()
{
    if (m_newHdr) {
        // What the device was sent is what a later mode change starts again from.
        m_loadedHdrInfo = m_hdrInfo;
        emit signal_OnSendHDRValue(m_hdrInfo);
        return;
    }
    emit signal_OnSendMappingValue(m_checkEnable->isChecked(), m_sliderScreen->getSpinBoxValue(),
                                   m_sliderEnv->getSpinBoxValue(), m_sliderLowGraw->getSpinBoxValue(),
                                   m_sliderHighLight->getSpinBoxValue());
}

void HDRsetting::slot_pushButton_ok_clicked()
{
    slot_pushButton_apply_clicked();
    close();
}

// Emits nothing. Edits remain in the working record until a new record or a mode switch replaces
// them.
void HDRsetting::slot_pushButton_cancel_clicked()
{
    close();
}

// Logs and does not call the base class, so keys that reach the dialog itself have no other
// effect.
void HDRsetting::keyPressEvent(QKeyEvent *)
{
    qDebug() << "HDRsetting::keyPressEvent";
}
