/*
 * Runs a modal dialog for 3D output settings that edits one record, m_info, and sends the whole of
 * it after each user change. The change slots write their field into m_info and call send, which
 * emits a copy tagged with the kind of change. In the other direction setReadBackData replaces
 * m_info and shows it in the controls, with the change handlers detached so that nothing is sent
 * back. allConnect and allDisConnect switch those handlers as a group, guarded by m_connected.
 */
#include "t3dsetting.h"

#include "checkboxex.h"
#include "radiobuttonex.h"
#include "sliderwithspinwidget.h"
#include "titlebar.h"

#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

t3DSetting::t3DSetting(QWidget *parent, QString title)
    : FramelessDialog(parent)
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    setFixedSize(600, 390);
    setWindowTitle(title);

    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;
    setDialogResizable(true);
    setDialogtMovable(true);
    m_titleBar->titleButton(4)->setToolTip(tr("Close"));
    m_titleBar->setFixedHeight(30);
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/window/res/window/btn_close_hover@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);

    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    m_bottomWidget->setFixedHeight(50);
    m_btnOk->setFixedSize(75, 30);
    m_btnOk->setProperty("isLumeo", true);
    m_btnOk->setProperty("isActiveButton", true);
    m_btnOk->setText(tr("Close"));
    // The OK button acts as Close. It is connected apart from allConnect, so it works while the
    // change handlers are detached.
    connect(m_btnOk, &QPushButton::clicked, this, &t3DSetting::slot_pushButton_cancel_clicked);
    setCancelButtonVisible(false);
    setApplyButtonVisible(false);

    setHorizontalLineHeight(1);
    setAttribute(Qt::WA_ShowModal, true);
    setFocus(Qt::OtherFocusReason);

    setUpMappingUI();
    allConnect();
}

t3DSetting::~t3DSetting() = default;

// The widths passed in keep the controls in one column: 30 spacing + 135 for the radio rows and 15
// + 150 for the emitter row both make 165, the label length set in sliderRow.
QLabel *t3DSetting::caption(int width)
{
    auto *label = new QLabel(this);
    label->setFixedSize(width, 30);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    return label;
}

// Adds a slider running from 0 to max. The range is set before the value, so that a start such as
// 7000 already lies within it.
SliderWithSpinWidget *t3DSetting::sliderRow(QVBoxLayout *layout, int max, int value)
{
    auto *row = new QHBoxLayout;
    row->setMargin(0);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 30, 0);
    auto *slider = new SliderWithSpinWidget(this);
    slider->setSliderProperty("isAll");
    slider->setSpinBoxFixWIdth(62);
    slider->setLabelCurentLength(165);
    slider->setSliderRange(0, max);
    slider->setSpinBoxRange(0, max);
    slider->setSpinBoxValue(value);
    row->addWidget(slider);
    layout->addLayout(row);
    return slider;
}

void t3DSetting::setUpMappingUI()
{
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setSpacing(8);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addStretch();

    auto *enableRow = new QHBoxLayout;
    enableRow->setMargin(0);
    enableRow->setSpacing(0);
    enableRow->setContentsMargins(30, 16, 50, 0);
    m_checkEnable = new CheckBoxEx(this);
    m_checkEnable->setFixedSize(70, 20);
    m_checkEnable->setFontColor(QColor(210, 210, 210, 255));
    enableRow->addWidget(m_checkEnable);
    enableRow->addStretch();
    m_mainLayout->addLayout(enableRow);

    // Builds one row and hands the label and group back through references to members. The buttons
    // share one parent, so Qt would treat all five as a single exclusive set; a separate group for
    // each row lets a source and an eye be checked at the same time.
    auto radioRow = [this](QLabel *&label, QList<RadioButtonEx *> buttons, QButtonGroup *&group) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addSpacing(30);
        label = caption(135);
        row->addWidget(label);
        row->addSpacing(8);
        group = new QButtonGroup(this);
        group->setExclusive(true);
        for (int i = 0; i < buttons.size(); ++i) {
            buttons[i]->setFixedHeight(30);
            group->addButton(buttons[i]);
            row->addWidget(buttons[i]);
            if (i + 1 < buttons.size())
                row->addSpacing(8);
        }
        row->addStretch();
        m_mainLayout->addLayout(row);
    };
    m_radioLeftRight = new RadioButtonEx(this);
    m_radioTopBottom = new RadioButtonEx(this);
    m_radioFrontBack = new RadioButtonEx(this);
    radioRow(m_labelSource, {m_radioLeftRight, m_radioTopBottom, m_radioFrontBack}, m_sourceGroup);
    // This choice, like the right eye and the slider values 960 and 7000 below, goes into the
    // controls only; m_info is not changed here.
    m_radioLeftRight->setChecked(true);
    m_radioLeftEye = new RadioButtonEx(this);
    m_radioRightEye = new RadioButtonEx(this);
    radioRow(m_labelEye, {m_radioLeftEye, m_radioRightEye}, m_eyeGroup);
    m_radioRightEye->setChecked(true);

    m_sliderPosition = sliderRow(m_mainLayout, 8192, 960);
    m_sliderDelay = sliderRow(m_mainLayout, 20000, 7000);

    auto *emitterRow = new QHBoxLayout;
    emitterRow->setContentsMargins(0, 0, 0, 0);
    emitterRow->setSpacing(0);
    emitterRow->addSpacing(15);
    m_labelEmitter = caption(150);
    emitterRow->addWidget(m_labelEmitter);
    emitterRow->addSpacing(8);
    m_checkEmitter = new CheckBoxEx(this);
    m_checkEmitter->setFixedHeight(30);
    emitterRow->addWidget(m_checkEmitter);
    emitterRow->addStretch();
    m_mainLayout->addLayout(emitterRow);

    auto *tipRow = new QHBoxLayout;
    tipRow->setMargin(0);
    tipRow->setSpacing(0);
    tipRow->setContentsMargins(30, 0, 20, 16);
    m_labelTip = new QLabel(this);
    m_labelTip->setFixedHeight(60);
    m_labelTip->setWordWrap(true);
    m_labelTip->setProperty("isLumeo", true);
    m_labelTip->setProperty("isHdrWarning", true);
    tipRow->addWidget(m_labelTip);
    m_mainLayout->addLayout(tipRow);
    m_mainLayout->addStretch();
    setLayout(m_mainLayout);

    m_checkEnable->setText(tr("Enable"));
    m_labelSource->setText(tr("SourceType"));
    m_radioLeftRight->setText(tr("LeftRight"));
    m_radioTopBottom->setText(tr("TopBottom"));
    m_radioFrontBack->setText(tr("FrontBack"));
    m_labelEye->setText(tr("EyeFirst"));
    m_radioLeftEye->setText(tr("LeftEye"));
    m_radioRightEye->setText(tr("RightEye"));
    m_sliderPosition->setLabelName(tr("rightEye Position"));
    m_sliderDelay->setLabelName(tr("signal Delay Time(us)"));
    m_labelEmitter->setText(tr("SwitchThirdEmitter"));
    m_labelTip->setText(tr("After open 3D, Device ouput bandwitch will decrease, please attention screen line type "
                           "and only mainWindow has 3D effect!"));
}

// Looks the texts up again in the translation in force at the call. It needs the controls from
// setUpMappingUI and leaves their values and m_info alone.
void t3DSetting::reTranslateUI()
{
    m_checkEnable->setText(tr("Enable"));
    m_labelSource->setText(tr("SourceType"));
    m_radioLeftRight->setText(tr("LeftRight"));
    m_radioTopBottom->setText(tr("TopBottom"));
    m_radioFrontBack->setText(tr("FrontBack"));
    m_labelEye->setText(tr("EyeFirst"));
    m_radioLeftEye->setText(tr("LeftEye"));
    m_radioRightEye->setText(tr("RightEye"));
    m_sliderPosition->setLabelName(tr("rightEye Position"));
    m_sliderDelay->setLabelName(tr("signal Delay Time(us)"));
    m_labelEmitter->setText(tr("SwitchThirdEmitter"));
    m_labelTip->setText(tr("Tips:After open 3D, Device ouput bandwitch will decrease, please attention screen line "
                           "type and only mainWindow has 3D effect!"));
}

// The flag keeps a second call from connecting twice, which would send each change twice. Check
// boxes and radio buttons are watched through clicked, which setChecked does not raise.
void t3DSetting::allConnect()
{
    if (m_connected)
        return;
    m_connected = true;
    connect(m_checkEnable, &QCheckBox::clicked, this, &t3DSetting::slot_enable3Dfunction);
    for (RadioButtonEx *b : {m_radioLeftRight, m_radioTopBottom, m_radioFrontBack, m_radioLeftEye, m_radioRightEye})
        connect(b, &QAbstractButton::clicked, this, &t3DSetting::slot_radioButton_clicked);
    connect(m_sliderPosition, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &t3DSetting::slot_rightEyePositionChange);
    connect(m_sliderDelay, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &t3DSetting::slot_signalDelayTimeChange);
    connect(m_checkEmitter, &QCheckBox::clicked, this, &t3DSetting::slot_enableThirdEmitter);
}

void t3DSetting::allDisConnect()
{
    if (!m_connected)
        return;
    m_connected = false;
    disconnect(m_checkEnable, &QCheckBox::clicked, this, &t3DSetting::slot_enable3Dfunction);
    for (RadioButtonEx *b : {m_radioLeftRight, m_radioTopBottom, m_radioFrontBack, m_radioLeftEye, m_radioRightEye})
        disconnect(b, &QAbstractButton::clicked, this, &t3DSetting::slot_radioButton_clicked);
    disconnect(m_sliderPosition, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &t3DSetting::slot_rightEyePositionChange);
    disconnect(m_sliderDelay, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &t3DSetting::slot_signalDelayTimeChange);
    disconnect(m_checkEmitter, &QCheckBox::clicked, this, &t3DSetting::slot_enableThirdEmitter);
}

// The slot must have updated m_info before this call. Receivers get a copy, so one that answers by
// calling setReadBackData does not alter the record the others are still being given.
void t3DSetting::send(Kind kind)
{
    const StateModel::t3DInfo copy(m_info);
    emit signal_OnSend3DValue(copy, NOTIFY_TYPE(kind));
}

void t3DSetting::slot_enable3Dfunction(bool checked)
{
    m_info.set3DSwitch(checked);
    send(KindSwitch);
}

void t3DSetting::slot_enableThirdEmitter(bool checked)
{
    m_info.setThirdEmitter(checked);
    send(KindEmitter);
}

void t3DSetting::slot_signalDelayTimeChange(int value)
{
    m_info.setSignalDelayTime(value);
    send(KindDelay);
}

// The record holds separate positions for left/right and top/bottom, and the checked button picks
// which one the slider edits. With 960 stored for left/right, entering 540 under top/bottom leaves
// the 960 in place for the switch back.
void t3DSetting::slot_rightEyePositionChange(int value)
{
    if (m_radioLeftRight->isChecked())
        m_info.setRightEyePosition(value);
    else
        m_info.setRightEyePositionBottom(value);
    send(KindPosition);
}

// One slot serves all five buttons and tells them apart by sender(), which is null when the slot
// is called directly and not by a signal; nothing happens then.
void t3DSetting::slot_radioButton_clicked()
{
    QObject *button = sender();
    if (!button)
        return;
    if (button == m_radioLeftRight) {
        m_sliderPosition->setEnabled(true);
        // The type is stored before the slider is set, so a position message caused by the slider
        // would already carry the new type. As clicked arrives after the check state has changed,
        // slot_rightEyePositionChange would put the value back in the field it came from.
        m_info.setSourceType(StateModel::t3DInfo::SOURCE_LEFT_RIGHT);
        m_sliderPosition->setSpinBoxValue(m_info.getRightEyePosition());
        send(KindSource);
    } else if (button == m_radioTopBottom) {
        m_sliderPosition->setEnabled(true);
        m_info.setSourceType(StateModel::t3DInfo::SOURCE_TOP_BOTTOM);
        m_sliderPosition->setSpinBoxValue(m_info.getRightEyePositionBottom());
        send(KindSource);
    } else if (button == m_radioFrontBack) {
        // For front/back the slider is locked and keeps its last value; both stored positions stay
        // as they are.
        m_sliderPosition->setEnabled(false);
        m_info.setSourceType(StateModel::t3DInfo::SOURCE_FRONT_BACK);
        send(KindSource);
    } else if (button == m_radioLeftEye) {
        // The left eye maps to EYE_FIRST_OTHER and the right eye to EYE_FIRST_DEFAULT;
        // setReadBackData relies on the same pairing.
        m_info.setEyeFirst(StateModel::t3DInfo::EYE_FIRST_OTHER);
        send(KindEye);
    } else if (button == m_radioRightEye) {
        m_info.setEyeFirst(StateModel::t3DInfo::EYE_FIRST_DEFAULT);
        send(KindEye);
    }
}

// Closes without undoing anything, since changes were already sent when they were made.
void t3DSetting::slot_pushButton_cancel_clicked()
{
    close();
}

// The handlers are off while the controls are filled, because setting a slider could otherwise run
// its slot, which writes to m_info and sends the value out again. They are attached at the end
// even if they were detached before the call.
void t3DSetting::setReadBackData(StateModel::t3DInfo record)
{
    allDisConnect();
    m_info = record;
    m_checkEnable->setChecked(m_info.get3DSwitch());
    m_sliderDelay->setSpinBoxValue(m_info.getSignalDelayTime());
    m_checkEmitter->setChecked(m_info.getThirdEmitter());
    // The exclusive group unchecks the other buttons by itself. An unknown source type leaves the
    // checked button and the slider position as they were, while m_info keeps the value received.
    switch (int(m_info.getSourceType())) {
    case StateModel::t3DInfo::SOURCE_FRONT_BACK:
        m_radioFrontBack->setChecked(true);
        m_sliderPosition->setSpinBoxValue(m_info.getRightEyePosition());
        break;
    case StateModel::t3DInfo::SOURCE_TOP_BOTTOM:
        m_radioTopBottom->setChecked(true);
        m_sliderPosition->setSpinBoxValue(m_info.getRightEyePositionBottom());
        break;
    case StateModel::t3DInfo::SOURCE_LEFT_RIGHT:
        m_radioLeftRight->setChecked(true);
        m_sliderPosition->setSpinBoxValue(m_info.getRightEyePosition());
        break;
    default:
        break;
    }
    if (int(m_info.getEyeFirst()) == StateModel::t3DInfo::EYE_FIRST_DEFAULT)
        m_radioRightEye->setChecked(true);
    else if (int(m_info.getEyeFirst()) == StateModel::t3DInfo::EYE_FIRST_OTHER)
        m_radioLeftEye->setChecked(true);
    // Goes by the button and not by the record, so with an unknown type the slider still matches
    // what is shown.
    m_sliderPosition->setEnabled(!m_radioFrontBack->isChecked());
    allConnect();
}

// Only allows or bars use of the check box; its checked state and m_info stay as they are, and
// nothing is sent.
void t3DSetting::enable3DSwitch(bool on)
{
    m_checkEnable->setEnabled(on);
}

// Swallows the keys that reach the dialog itself. The base handler is not called, so a default
// such as QDialog's closing on Escape does not take place.
void t3DSetting::keyPressEvent(QKeyEvent *)
{
    qDebug() << "t3DSetting::keyPressEvent";
}
