#include "aoiwidget.h"

#include "checkboxex.h"
#include "interceptwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void Ui_AOIWidget::setupUi(QWidget *widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("AOIWidget"));
    widget->resize(400, 450);
    retranslateUi(widget);
}

void Ui_AOIWidget::retranslateUi(QWidget *widget)
{
    widget->setWindowTitle(QCoreApplication::translate("AOIWidget", "Form"));
}

AOIWidget::AOIWidget(QWidget *parent)
    : CLanguageTranslateFrame(parent)
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    ui.setupUi(this);
    setObjectName(QStringLiteral("AOIWidget"));

    m_checkCut = new CheckBoxEx(this);
    m_checkCut->setFixedSize(80, 30);
    m_checkCut->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    m_btnReset = new QPushButton(this);
    m_btnReset->setProperty("isLumeo", true);
    m_btnReset->setProperty("isNormalButton", true);
    m_btnReset->setFixedSize(80, 30);
    m_editor = new InterceptWidget(this, 16);
    m_editor->initControls(0);
    // Its caption first: hiding the caption shows the header again while its own check box
    // and button are not hidden, and the page has its own Cut box and Reback button. The
    // page edits the four values alone: no aspect lock beside them.
    m_editor->setLabelVisible(false);
    m_editor->setResetFrameVisible(false);
    m_editor->setCombineButtonVisible(false);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(20, 20, 0, 0);
    m_mainLayout->setSpacing(16);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(80, 0, 70, 0);
    row->addWidget(m_checkCut);
    row->addStretch();
    row->addWidget(m_btnReset);
    m_mainLayout->addLayout(row);
    m_mainLayout->addWidget(m_editor);
    m_mainLayout->addStretch();

    connect(m_btnReset, &QPushButton::clicked, this, &AOIWidget::slot_OnResetButtonClicked);
    connect(m_editor, &InterceptWidget::signal_OnRectValueChanged, this, &AOIWidget::slot_OnRectValueChanged);
    connect(m_checkCut, &QCheckBox::clicked, this, &AOIWidget::slot_OnCheckBoxValueChanged);
    reTranslateUI();
}

void AOIWidget::reTranslateUI()
{
    m_btnReset->setText(QCoreApplication::translate("AOIWidget", "Reback"));
    m_checkCut->setText(QCoreApplication::translate("AOIWidget", "Cut"));
}

void AOIWidget::setAOIData(bool cut, QRect rect)
{
    m_editor->setDefaultRect(rect, true);
    m_checkCut->setChecked(cut);
}

// The start may run as far as the largest size: X follows the width maximum and Y the
// height maximum, so a stored start beyond 100 is not clipped.
void AOIWidget::setWidthAOIRange(int min, int max)
{
    m_editor->setWidthValueRange(min, max);
    m_editor->setXValueRange(0, max);
}

void AOIWidget::setHeigthAOIRange(int min, int max)
{
    m_editor->setHeightValueRange(min, max);
    m_editor->setYValueRange(0, max);
}

void AOIWidget::slot_OnRectValueChanged(QRect rt)
{
    emit signal_sendChangedData(m_checkCut->isChecked(), rt);
}

void AOIWidget::slot_OnCheckBoxValueChanged(bool bValue)
{
    emit signal_sendChangedData(bValue, m_editor->getCurRect());
}

void AOIWidget::sendCurrent()
{
    emit signal_sendChangedData(m_checkCut->isChecked(), m_editor->getCurRect());
}

void AOIWidget::slot_OnResetButtonClicked(bool)
{
    m_editor->setDefaultRect(QRect(50, 50, 50, 50), false);
}
