/*
 * Builds a modal dialog with one switch and an output list for each DVI row, and turns them into
 * one signal on OK. The constructor prepares the frame and the buttons, then setUpMappingUI() adds
 * the rows, disabled at first; setReadBackData() later loads a reported state. Whether OK can be
 * pressed is worked out in updateOk(), which runs on each toggle of the switch and each change of
 * a row. Row indexes count outputs from 0, while the entry texts count from 1.
 */
#include "outputmapping.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "titlebar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OutputMapping::OutputMapping(QWidget *parent, QString title, OutMappingType type, int outputCount)
    : FramelessDialog(parent)
    , m_outputCount(outputCount)
{
    // The third row takes 30 pixels more.
    setFixedSize(365, type == OUT_MAPPING_THREE ? 300 : 270);
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;
    setDialogtMovable(true);
    setDialogResizable(true);
    m_titleBar->setFixedHeight(30);
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/window/res/window/btn_close_hover@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);
    m_bottomWidget->setFixedHeight(50);
    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    m_btnOk->setFixedSize(75, 30);
    m_btnOk->setProperty("isLumeo", true);
    m_btnOk->setProperty("isActiveButton", true);
    m_btnCancel->setFixedSize(75, 30);
    m_btnCancel->setProperty("isLumeo", true);
    m_btnCancel->setProperty("isNormalButton", true);
    setWindowTitle(title);
    setHorizontalLineHeight(1);
    setWindowModality(Qt::ApplicationModal);
    connect(m_btnOk, &QPushButton::clicked, this, &OutputMapping::slot_pushButton_ok_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &OutputMapping::slot_pushButton_cancel_clicked);
    setUpMappingUI(type);
}

void OutputMapping::setUpMappingUI(OutMappingType type)
{
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 16, 0, 0);
    m_layout->setSpacing(10);
    m_checkBox = new CheckBoxEx(this);
    m_checkBox->setFixedSize(70, 20);
    m_checkBox->setText(tr("Enable"));
    m_checkBox->setFontColor(QColor(210, 210, 210));
    m_checkBox->setChecked(false);
    auto *boxRow = new QHBoxLayout;
    boxRow->setContentsMargins(50, 0, 50, 0);
    boxRow->setSpacing(13);
    boxRow->addWidget(m_checkBox, 0, Qt::AlignLeft);
    m_layout->addLayout(boxRow);
    // clicked reports the operator's click and not setChecked(), so setReadBackData() has to
    // enable the rows itself. toggled follows both, so OK is re-evaluated in either case.
    connect(m_checkBox, &QCheckBox::clicked, this, &OutputMapping::slot_enableAUXfunction);
    connect(m_checkBox, &QCheckBox::toggled, this, &OutputMapping::updateOk);
    const int count = type == OUT_MAPPING_THREE ? 3 : 2;
    for (int r = 1; r <= count; ++r) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(50, 0, 0, 0);
        row->setSpacing(13);
        auto *label = new QLabel(tr("DVI%1").arg(r), this);
        label->setProperty("isLumeo", true);
        label->setProperty("isArial", true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *combo = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
        combo->setFixedSize(210, 30);
        // The first entry added becomes current, so with at least one output a new row starts on
        // output 1; with none it stays at -1. The row is connected after the filling, so
        // updateOk() does not run for these additions.
        for (int n = 1; n <= m_outputCount; ++n)
            combo->addItem(tr("Output-") + QString::number(n));
        combo->setEnabled(false);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &OutputMapping::updateOk);
        row->addWidget(label);
        row->addWidget(combo);
        row->addStretch();
        m_layout->addLayout(row);
        m_rows << combo;
    }
    m_layout->addSpacing(24);
    setLayout(m_layout);
    m_layout->addSpacing(6);
    updateOk();
}

QList<int> OutputMapping::mapping() const
{
    // A row without a choice keeps what the device reported for its connector, or the
    // connector's own output: never -1, which the device would take as output 256.
    QList<int> values;
    for (int i = 0; i < m_rows.size(); ++i) {
        const int chosen = m_rows.at(i)->currentIndex();
        // With a read-back of {2, 0}, an empty second row gives 0. With no read-back it gives its
        // own index, 1.
        values << (chosen >= 0 ? chosen : m_readBack.value(i, i));
    }
    return values;
}

bool OutputMapping::mappingComplete() const
{
    for (ComboBoxEx *row : qAsConst(m_rows))
        if (row->currentIndex() < 0)
            return false;
    return true;
}

void OutputMapping::updateOk()
{
    // A mapping switched on needs an output on every row; switching it off needs none.
    m_btnOk->setEnabled(!m_checkBox->isChecked() || mappingComplete());
}

void OutputMapping::setReadBackData(bool on, const QList<int> &list)
{
    // Stored before the size test, so mapping() can fall back on the list even when the widgets
    // are left alone.
    m_readBack = list;
    if (list.size() < 2 || list.size() > 4)
        return;
    m_checkBox->setChecked(on);
    for (ComboBoxEx *row : qAsConst(m_rows))
        row->setEnabled(on);
    // Rows and values are paired as far as both reach: a list of four fills two rows with its
    // first two values.
    const int n = std::min(m_rows.size(), list.size());
    for (int i = 0; i < n; ++i)
        m_rows.at(i)->setCurrentIndex(list.at(i));
    // Called directly because the signals fire on a real change alone; reading back the state
    // already shown would not re-evaluate OK.
    updateOk();
}

void OutputMapping::slot_enableAUXfunction(bool checked)
{
    for (ComboBoxEx *row : qAsConst(m_rows))
        row->setEnabled(checked);
}

void OutputMapping::slot_pushButton_ok_clicked()
{
    // The slot is public, so the condition that disables the button is tested here again for
    // direct calls.
    if (m_checkBox->isChecked() && !mappingComplete())
        return;
    // The row values go out with the switch off as well; the receiver gets the state in the first
    // argument.
    emit signal_OnSendMappingValue(m_checkBox->isChecked(), mapping());
    close();
}

void OutputMapping::slot_pushButton_cancel_clicked()
{
    close();
}
