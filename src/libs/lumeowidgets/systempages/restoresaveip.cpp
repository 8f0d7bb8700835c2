/*
 * Lets the operator pick one of three reset scopes and turns the pick into a number for whoever
 * listens. The constructor dresses the frame, builds the widgets through InitUI, settles which
 * choice is preselected and then fills in the texts. OK maps the checked button to a recover type,
 * asks for confirmation and emits signal_setSaveIp only after a yes. The reset itself is left to
 * the receiver of that signal.
 */
#include "restoresaveip.h"

#include "internal/widgetsupport.h"

#include "custommegbox.h"
#include "radiobuttonex.h"
#include "systemdialogdressing.h"
#include "titlebar.h"

#include <devicebookmodel.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

RestoreSaveIp::RestoreSaveIp(QWidget *parent, QString title)
    : FramelessDialog(parent)
{
    setWindowTitle(title);
    SystemDialogDressing dressing;
    dressing.closeToolTip = tr("Close");
    dressing.apply(this, m_titleBar, m_bottomWidget, m_btnOk, m_btnCancel);
    // Kept as a member because reTranslateUI renews its tool tip on a language change.
    m_closeButton = m_titleBar->titleButton(Bx::Widgets::TitleBar::CloseButton);
    connect(m_btnOk, &QPushButton::clicked, this, &RestoreSaveIp::on_pushButton_ok_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &RestoreSaveIp::on_pushButton_cancel_clicked);
    InitUI();

    // Runs after InitUI because it changes the radio buttons created there. Only the first entry
    // of the current device's data is asked about support, and an empty list leaves the save-IP
    // choice on offer.
    auto *book = StateModel::DeviceBookModel::getInstance();
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (!devices.isEmpty() && !book->isSupportSaveIP(devices.first())) {
        m_saveIp->hide();
        m_saveIp->setChecked(false);
        // InitUI preselects the save-IP button, so hiding it is not enough: OK would still act on
        // a choice the operator cannot see. The selection moves to the partial reset instead.
        m_savePart->setChecked(true);
    }
    // InitUI leaves the labels and buttons without text, so this has to follow it.
    reTranslateUI();
}

void RestoreSaveIp::InitUI()
{
    setFixedSize(550, 450);
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);

    auto makeRadio = [this](int width) {
        // All three buttons get the dialog as parent, and the rows below are plain layouts, so
        // they stay siblings. Qt groups auto-exclusive radio buttons by parent; separate container
        // widgets would allow several to be checked at once.
        auto *button = new RadioButtonEx(this);
        LumeoWidgetsInternal::setLeastSize(button, width, 20);
        // Its own width, wider only when a translation needs the room; the row's rest stays free.
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setFontColor(QColor(210, 210, 210));
        return button;
    };
    m_saveIp = makeRadio(90);
    m_savePart = makeRadio(120);
    m_allReset = makeRadio(90);
    m_saveIp->setChecked(true);

    auto makeLabel = [this]() {
        auto *label = new QLabel(this);
        label->setProperty("isLumeo", true);
        label->setProperty("isArial", true);
        return label;
    };
    m_heading = makeLabel();
    m_hint = makeLabel();
    m_networkTip = makeLabel();
    m_fnTip = makeLabel();
    m_importTip = makeLabel();
    m_languageTip = makeLabel();
    m_nameTip = makeLabel();

    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(48, 0, 48, 0);
    inner->setSpacing(16);
    inner->addWidget(m_heading);
    // The margins bound the space a button may grow into. Of the 550 pixels, 454 remain inside the
    // side margins of 48; the save-IP row then loses 20 and 250, which leaves 184 for a button of
    // at least 90 and the stretch.
    auto radioRow = [inner](QWidget *button, int right) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(20, 0, right, 0);
        row->addWidget(button);
        row->addStretch();
        inner->addLayout(row);
    };
    radioRow(m_saveIp, 250);
    radioRow(m_savePart, 220);
    radioRow(m_allReset, 250);
    inner->addSpacing(20);
    for (QLabel *label : {m_hint, m_networkTip, m_fnTip, m_importTip, m_languageTip, m_nameTip})
        inner->addWidget(label);

    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 10);
    outer->setSpacing(10);
    outer->addStretch();
    outer->addLayout(inner);
    outer->addStretch();
    setLayout(outer);
}

void RestoreSaveIp::reTranslateUI()
{
    setWindowTitle(tr("restore"));
    m_closeButton->setToolTip(tr("Close"));
    m_allReset->setText(tr("allReset"));
    m_saveIp->setText(tr("saveIp"));
    m_savePart->setText(tr("savePart"));
    m_heading->setText(tr("recoverParaSelct"));
    m_hint->setText(tr("tips,save the following settings when not checked:"));
    m_networkTip->setText(tr("network;"));
    m_fnTip->setText(tr("Fn Setting;"));
    m_importTip->setText(tr("import file;"));
    m_languageTip->setText(tr("Language Setting;"));
    m_nameTip->setText(tr("device Name;"));
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
}

// Only visibility changes. The label keeps its text and is still retranslated while hidden, and
// the layout closes the gap.
void RestoreSaveIp::updateLanguageTips(bool visible)
{
    m_languageTip->setVisible(visible);
}

void RestoreSaveIp::on_pushButton_ok_clicked()
{
    close();
    // This start value never reaches the signal, since the last branch returns when no button is
    // checked.
    int type = -1;
    QString title;
    QString text;
    if (m_allReset->isChecked()) {
        type = kAllReset;
        title = tr("Tip");
        text = tr("All setting data will be deleted after do it, do you want continue?");
    } else if (m_saveIp->isChecked()) {
        type = kSaveIp;
        title = tr("Warning");
        text = tr("The action will clear all the parameters, except ip. Continue?");
    } else if (m_savePart->isChecked()) {
        type = kSavePart;
        title = tr("Warning");
        text = tr("The action will clear some parameters, Continue?");
    } else {
        return;
    }
    // Zero counts as a refusal and emits nothing; other results send the type chosen above.
    if (CustomMegBox::questionMessageBox(this, title, text, tr("Yes"), tr("No")) != 0)
        emit signal_setSaveIp(type);
    else
        close();
}

void RestoreSaveIp::on_pushButton_cancel_clicked()
{
    close();
}
