/*
 * Builds an application-modal dialog whose check box and rate control feed one signal. That signal
 * carries both values, so each slot takes the changed value from its argument and reads the other
 * from its control. setFirstValue() loads stored settings into the same controls.
 */
#include "drawframe.h"

#include "checkboxex.h"
#include "sliderwithspinwidget.h"
#include "titlebar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *const kCloseIcon = ":/window/res/window/btn_close_hover@2x.png";
}

DrawFrame::DrawFrame(QWidget *parent, QString)
    : FramelessDialog(parent)
{
    setFixedSize(390, 200);
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;
    setDialogtMovable(true);
    setDialogResizable(true);
    m_titleBar->titleButton(4)->setToolTip(tr("close"));
    m_titleBar->setTitleButtonIcon(4, QIcon(QString::fromLatin1(kCloseIcon)));
    m_titleBar->setFixedHeight(30);
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_titleBar->setTitleButtonVisible(0, false);
    m_bottomWidget->setFixedHeight(50);
    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    // Changes go out as they are made, so there is nothing to confirm and the cancel button alone
    // stays.
    m_btnOk->hide();
    m_btnCancel->setFixedSize(75, 30);
    m_btnCancel->setProperty("isLumeo", true);
    m_btnCancel->setProperty("isNormalButton", true);
    setHorizontalLineHeight(1);
    setWindowModality(Qt::ApplicationModal);
    connect(m_btnCancel, &QPushButton::clicked, this, &DrawFrame::on_pushButton_close_clicked);
    // Must come before reTranslateUI(), which writes texts into the widgets created here.
    initui();
    reTranslateUI();
}

void DrawFrame::initui()
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    m_container = new QFrame(this);
    m_container->setProperty("isLumeo", true);
    m_container->setProperty("isMainBackground", true);
    m_rate = new SliderWithSpinWidget(m_container);
    m_rate->setSliderProperty("isAll");
    m_rate->setSliderRange(2, 100);
    m_rate->setSpinBoxRange(2, 100);
    // The starting value is set before the signals are connected below, so building the dialog
    // sends nothing.
    m_rate->setSpinBoxValue(2);
    m_checkBox = new CheckBoxEx(m_container);
    m_checkBox->setFontColor(QColor(210, 210, 210));
    m_checkBox->setChecked(false);
    auto *boxRow = new QHBoxLayout;
    boxRow->setContentsMargins(0, 0, 0, 0);
    boxRow->setSpacing(0);
    boxRow->addWidget(m_checkBox);
    boxRow->addStretch();
    auto *column = new QVBoxLayout(m_container);
    column->setContentsMargins(60, 0, 50, 0);
    column->setSpacing(15);
    column->addLayout(boxRow);
    column->addWidget(m_rate);
    column->addStretch();
    auto *content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    // Equal stretches above and below keep the controls centred vertically.
    content->addStretch();
    content->addWidget(m_container);
    content->addStretch();
    setLayout(content);
    // The clicked signal reports user clicks but not setChecked(), so loading a stored state does
    // not send through this connection.
    connect(m_checkBox, &QCheckBox::clicked, this, &DrawFrame::slot_checkBoxClicked);
    connect(m_rate, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &DrawFrame::slot_spinboxValueChanged);
}

// The check box goes first because a rate change is sent together with the box's current state.
// For (true, 30) that gives true and 30; in the reverse order the rate would go out with the old
// state.
void DrawFrame::setFirstValue(bool enable, int frame)
{
    m_checkBox->setChecked(enable);
    m_rate->setSpinBoxValue(frame);
}

void DrawFrame::reTranslateUI()
{
    m_rate->setLabelName(tr("FrameRate"));
    m_checkBox->setText(tr("Enable"));
    m_btnCancel->setText(tr("Cancel"));
    setWindowTitle(tr("Framing Display"));
}

void DrawFrame::slot_checkBoxClicked(bool checked)
{
    emit signal_drawFrameSend(checked, m_rate->getSpinBoxValue());
}

void DrawFrame::slot_spinboxValueChanged(int iValue)
{
    emit signal_drawFrameSend(m_checkBox->isChecked(), iValue);
}

void DrawFrame::on_pushButton_close_clicked()
{
    // Closes the dialog without taking back values that were already sent.
    close();
}
