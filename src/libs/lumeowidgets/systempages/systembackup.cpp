/*
 * Runs one dialog for both backup and restore; the flag given at construction changes the button
 * text and the note, not the flow. setAllDeviceInfo reduces the devices to distinct link ports for
 * the combo box and preselects the first. The current port is held in m_linkPort, which a pick in
 * the combo box updates and OK sends out.
 */
#include "systembackup.h"

#include "comboboxex.h"
#include "scrollbarex.h"
#include "systemdialogdressing.h"
#include "titlebar.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

// The title is set here once and reTranslateUI leaves it alone, so a language change keeps the
// text the caller passed in.
systemBackup::systemBackup(QWidget *parent, QString title, bool isBackup)
    : FramelessDialog(parent)
    , m_isBackup(isBackup)
{
    SystemDialogDressing dressing;
    dressing.closeToolTip = tr("Close");
    dressing.apply(this, m_titleBar, m_bottomWidget, m_btnOk, m_btnCancel);
    setWindowTitle(title);
    m_closeButton = m_titleBar->titleButton(Bx::Widgets::TitleBar::CloseButton);
    connect(m_btnOk, &QPushButton::clicked, this, &systemBackup::on_pushButton_ok_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &systemBackup::on_pushButton_close_clicked);

    setFixedSize(620, 210);
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);

    auto makeLabel = [this](Qt::Alignment alignment) {
        auto *label = new QLabel(this);
        label->setAlignment(alignment);
        label->setProperty("isLumeo", true);
        label->setProperty("isArial", true);
        return label;
    };
    m_caption = makeLabel(Qt::AlignRight | Qt::AlignVCenter);
    m_caption->setFixedHeight(28);
    m_caption->setMargin(0);
    m_combo = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    m_combo->setFixedSize(208, 28);
    m_combo->setEditable(false);
    ScrollBarEx(m_combo->view()->verticalScrollBar(), true).setVerticalStyle();
    // textActivated fires only when the user picks an entry, not when the list is filled by code.
    // setAllDeviceInfo therefore sets m_linkPort itself.
    connect(m_combo, &QComboBox::textActivated, this, &systemBackup::slot_commboxItemTextActived);
    m_countCaption = makeLabel(Qt::AlignLeft | Qt::AlignVCenter);
    m_count = makeLabel(Qt::AlignLeft | Qt::AlignVCenter);
    m_count->setFixedSize(15, 28);
    m_count->setText(QStringLiteral("0"));
    m_reconnect = new QPushButton(this);
    m_reconnect->setFixedSize(105, 30);
    m_reconnect->setProperty("isLumeo", true);
    m_reconnect->setProperty("isNormalButton", true);
    // Passed straight on as a signal; the dialog stays open and its list stays as it is until
    // setAllDeviceInfo is called again.
    connect(m_reconnect, &QPushButton::clicked, this, &systemBackup::signal_btn_reconnect_click);
    m_note = makeLabel(Qt::AlignLeft | Qt::AlignVCenter);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The margins leave 568 of the 620 pixels. Fixed widgets and gaps take 361 of them, so the two
    // translated captions have 207 to share before the row gets tight.
    row->addWidget(m_caption);
    row->addSpacing(13);
    row->addWidget(m_combo);
    row->addSpacing(12);
    row->addWidget(m_countCaption);
    row->addSpacing(8);
    row->addWidget(m_count);
    row->addStretch();
    row->addWidget(m_reconnect);
    auto *top = new QVBoxLayout;
    top->setContentsMargins(32, 0, 20, 0);
    top->setSpacing(0);
    top->addSpacing(22);
    top->addLayout(row);
    auto *noteRow = new QHBoxLayout;
    noteRow->setContentsMargins(32, 0, 20, 0);
    noteRow->setSpacing(0);
    noteRow->addWidget(m_note);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addLayout(noteRow);
    setLayout(layout);

    reTranslateUI();
}

void systemBackup::reTranslateUI()
{
    m_closeButton->setToolTip(tr("Close"));
    m_btnOk->setText(m_isBackup ? tr("export") : tr("import"));
    m_btnCancel->setText(tr("Cancel"));
    m_note->setText(m_isBackup ? tr("Note: The device does not support backup via USB drive.")
                               : tr("Note: The device does not support restore via USB drive."));
    m_caption->setText(tr("curselect_linkport"));
    m_countCaption->setText(tr("devcount"));
    m_reconnect->setText(tr("reconnect"));
}

// Replaces the whole list and drops an earlier pick. The count covers devices, the combo box
// ports: three devices on ports A, A and B give the entries A and B, a count of 3 and A as the
// chosen port.
void systemBackup::setAllDeviceInfo(const QList<StateModel::UpgradeDevinfo> &devices)
{
    m_combo->clear();
    m_count->clear();
    auto *model = new QStandardItemModel(m_combo);
    for (const StateModel::UpgradeDevinfo &device : devices) {
        const QString port = device.linkPortDescName;
        bool listed = false;
        // Compares the exact text against the rows gathered so far, so ports keep the order in
        // which they first appear.
        for (int i = 0; i < model->rowCount() && !listed; ++i)
            listed = model->item(i)->text() == port;
        if (listed)
            continue;
        auto *item = new QStandardItem(port);
        // The combo box has a fixed width, so the tool tip gives the full name when a long one is
        // cut off.
        item->setToolTip(port);
        model->appendRow(item);
    }
    // The combo deletes a model of its own when it gets the next one.
    m_combo->setModel(model);
    m_count->setText(QString::number(devices.size()));
    // Matches the first row, which the combo box selects when it gets the model. With no devices
    // the port becomes empty, so no port from an earlier list lingers.
    m_linkPort = model->rowCount() > 0 ? model->item(0)->text() : QString();
}

void systemBackup::on_pushButton_close_clicked()
{
    close();
}

void systemBackup::on_pushButton_ok_clicked()
{
    // An empty port (no device listed) goes out too: the page tells the operator.
    emit signal_btn_ok_clicked(m_linkPort);
    close();
}

void systemBackup::slot_commboxItemTextActived(QString text)
{
    m_linkPort = text;
}
