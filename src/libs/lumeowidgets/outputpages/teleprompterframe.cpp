/*
 * Builds a modal dialog with one combo box per AUX row and reports the operator's picks as a
 * source index, a row number and an on flag. The constructor creates the rows; after that
 * setAuxGroupIdList stores the current names and switches, and setAuxDataInfo fills the combos and
 * preselects from that stored state, so the two must run in that order. Both slots end in the same
 * signal, which a refresh of the combos does not raise.
 */
#include "teleprompterframe.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "titlebar.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A flag other than 0 or 1 gives a null icon, so the entry shows text alone.
QIcon onlineIcon(int flag)
{
    if (flag == 0)
        return QIcon(QStringLiteral(":/Resource/Images/sourceIcon/unonline.png"));
    if (flag == 1)
        return QIcon(QStringLiteral(":/Resource/Images/sourceIcon/online.png"));
    return QIcon();
}
} // namespace

TeleprompterFrame::TeleprompterFrame(QWidget *parent, QString title, int auxCount, bool withEnable)
    : FramelessDialog(parent)
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    setObjectName(QStringLiteral("TeleprompterFrame"));
    setFixedSize(365, auxCount == 2 ? 240 : 280);
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    m_titleBar->setFixedHeight(30);
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_titleBar->titleButton(4)->setToolTip(tr("close"));
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/window/res/window/btn_close_hover@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;
    setDialogResizable(true);
    setDialogtMovable(true);
    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    m_bottomWidget->setFixedHeight(50);
    m_btnOk->setFixedSize(75, 30);
    m_btnOk->setProperty("isLumeo", true);
    m_btnOk->setProperty("isActiveButton", true);
    m_btnCancel->setFixedSize(75, 30);
    m_btnCancel->setProperty("isLumeo", true);
    m_btnCancel->setProperty("isNormalButton", true);
    // With Cancel hidden, the OK button is the one left to dismiss the dialog, and reTranslateUI
    // labels it Close.
    m_btnCancel->hide();
    setHorizontalLineHeight(1);
    setAttribute(Qt::WA_ShowModal, true);
    setFocus(Qt::OtherFocusReason);
    setUpAXUui(auxCount, withEnable);
    setWindowTitle(title);
    reTranslateUI();
}

void TeleprompterFrame::setUpAXUui(int auxCount, bool withEnable)
{
    m_layout = new QVBoxLayout;
    m_layout->setSpacing(20);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addStretch();
    // Guards the later uses of m_enable, which stays null when no check box is built.
    m_hasEnable = withEnable;
    if (withEnable) {
        m_enable = new CheckBoxEx(this);
        m_enable->setFixedSize(70, 20);
        m_enable->setText(tr("Enable"));
        m_enable->setFontColor(QColor(210, 210, 210, 255));
        connect(m_enable, &QCheckBox::clicked, this, &TeleprompterFrame::slot_enableAUXfunction);
        auto *row = new QHBoxLayout;
        row->setSpacing(13);
        row->setContentsMargins(50, 0, 50, 0);
        row->addWidget(m_enable, 0, Qt::AlignLeft);
        m_layout->addLayout(row);
    }
    m_combos.clear();
    for (int m = 1; m <= auxCount; ++m) {
        auto *frame = new QFrame(this);
        auto *label = new QLabel(frame);
        label->setProperty("isLumeo", true);
        label->setProperty("isArial", true);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setText(auxCount == 1 ? QStringLiteral("AUX") : tr("AUX%1").arg(m));
        auto *combo = new ComboBoxEx(frame, QString(), QString(), QString(), false, false);
        combo->setFixedSize(190, 30);
        auto *row = new QHBoxLayout(frame);
        row->setSpacing(10);
        row->setContentsMargins(30, 0, 58, 0);
        row->addWidget(label);
        row->addWidget(combo);
        m_layout->addWidget(frame);
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &TeleprompterFrame::slot_currentComboxChanged);
        // The position in m_combos is the AUX number the slots emit, counted from 0: the row
        // labelled AUX2 is reported as 1.
        m_combos << combo;
    }
    setLayout(m_layout);
    m_layout->addStretch();
}

void TeleprompterFrame::setAuxGroupIdList(const QList<int> &sourceCodes, const QList<int> &cardNos,
                                          QList<bool> switches, const QList<QString> &names)
{
    qDebug() << "AUX 界面UI展示时获取到的个数为：" << cardNos.size();
    for (int card : cardNos)
        qDebug() << "AUX 单个iCardNo 为：" << card;
    m_sourceCodes = sourceCodes;
    m_cardNos = cardNos;
    m_switches = switches;
    m_currentNames = names;
    // The fallbacks replace only a list that is wholly empty; a list with one entry is kept as it
    // is. m_switches has none, so an empty one leaves the check box untouched in setAuxDataInfo.
    if (m_cardNos.isEmpty())
        m_cardNos = {0, 0};
    if (m_sourceCodes.isEmpty())
        m_sourceCodes = {255, 255};
    if (m_currentNames.isEmpty())
        m_currentNames = {QStringLiteral("Close"), QStringLiteral("Close")};
}

void TeleprompterFrame::setAuxDataInfo(QStringList names, QList<int> onlineFlags)
{
    m_names = names;
    const int n = names.size();
    // Flags cover the names between the first and the last, so names[i] pairs with onlineFlags[i -
    // 1]: 15 names need 13 flags. With another size no entry gets an icon, which keeps the lookups
    // below in range.
    const bool icons = onlineFlags.size() == n - 2;
    int k = 0;
    for (int r = 0; r < m_combos.size(); ++r) {
        ComboBoxEx *combo = m_combos.at(r);
        // Pairs with the connect after filling. Without it each refresh would add one more
        // connection, and a single choice would be emitted several times.
        disconnect(combo, QOverload<int>::of(&QComboBox::activated), this,
                   &TeleprompterFrame::slot_currentComboxChanged);
        combo->clear();
        // The first two rows list every name but the last. Later rows list the first name, names
        // 12 to n - 2 and then the last: with 15 names the third row shows names 0, 12, 13 and 14
        // at positions 0 to 3.
        if (r < 2) {
            for (int i = 0; i <= n - 2; ++i) {
                combo->addItem(names.at(i));
                if (icons && i >= 1)
                    combo->setItemIcon(i, onlineIcon(onlineFlags.at(i - 1)));
            }
        } else if (n > 0) {
            // Without names the row stays empty.
            combo->addItem(names.first());
            for (int i = 12; i <= n - 2; ++i) {
                combo->addItem(names.at(i));
                // names[12] lands at position 1, right after the first name, hence i - 11; its
                // flag is still onlineFlags[11].
                if (icons)
                    combo->setItemIcon(i - 11, onlineIcon(onlineFlags.at(i - 1)));
            }
            combo->addItem(names.last());
        }
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &TeleprompterFrame::slot_currentComboxChanged);
        // Rows beyond the stored names keep the selection that filling gave them. The search does
        // not stop at a match, so the last of several equal texts is selected.
        if (k < m_currentNames.size()) {
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i) == m_currentNames.at(k))
                    combo->setCurrentIndex(i);
            ++k;
        }
        // Only the first switch counts. setChecked does not raise clicked, so
        // slot_enableAUXfunction stays out of a refresh.
        if (m_hasEnable && !m_switches.isEmpty())
            m_enable->setChecked(m_switches.first());
    }
}

void TeleprompterFrame::reTranslateUI()
{
    m_btnOk->setText(tr("Close"));
}

void TeleprompterFrame::slot_currentComboxChanged(int)
{
    auto *combo = qobject_cast<ComboBoxEx *>(sender());
    // On a direct call sender() is null and is not found in the list, so the slot returns before
    // combo is used.
    const int aux = m_combos.indexOf(combo);
    if (aux < 0)
        return;
    const bool enabled = m_hasEnable ? m_enable->isChecked() : true;
    // An entry starting with N/A falls back to position 0: picking one in the second row emits (0,
    // 1, false). setCurrentIndex does not raise activated, so the slot is not entered again.
    if (combo->currentText().left(3) == QLatin1String("N/A"))
        combo->setCurrentIndex(0);
    const int index = combo->currentIndex();
    // The index is a position in this row's own list, so from the third row on 1 means names[12].
    // Position 0 is reported as off whatever the check box says.
    emit signal_OnTeleprompterValueToValue(index, aux, index != 0 && enabled);
}

void TeleprompterFrame::slot_enableAUXfunction(bool checked)
{
    if (m_combos.isEmpty())
        return;
    // The switch is reported for row 0 alone, with its present selection; other rows take the new
    // state into account at their next choice.
    emit signal_OnTeleprompterValueToValue(m_combos.first()->currentIndex(), 0, checked);
}
