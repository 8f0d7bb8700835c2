/*
 * Builds a small dialog with two stacked buttons, names them for the selected device and turns a
 * click into a mode number. The constructor creates the widgets first and then lets
 * reTranslateUI() fill in the texts. A click hides the dialog, stores the mode and emits it, but
 * leaves the highlight alone; that changes only through updateBtnUI().
 */
#include "workmodesetting.h"

#include "systemdialogdressing.h"
#include "titlebar.h"

#include <devicebookmodel.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

WorkModeSetting::WorkModeSetting(QWidget *parent, QString)
    : FramelessDialog(parent)
{
    // Registered by name so the type can travel as an argument of a queued signal.
    qRegisterMetaType<DeviceWorksModeType>("DeviceWorksModeType");
    SystemDialogDressing dressing;
    dressing.dressOk = false;
    dressing.dressCancel = false;
    dressing.dressBottom = false;
    dressing.apply(this, m_titleBar, m_bottomWidget, m_btnOk, m_btnCancel);
    m_bottomWidget->hide();
    // Fetched before reTranslateUI() runs below, because that method sets the tool tip through
    // this pointer.
    m_closeButton = m_titleBar->titleButton(Bx::Widgets::TitleBar::CloseButton);

    setFixedSize(348, 237);
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);

    m_firstButton = new QPushButton(this);
    m_secondButton = new QPushButton(this);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(25);
    layout->addStretch();
    // Equal stretches on both sides centre each button: over the full width of 348, a 240 wide
    // button leaves 108, so 54 on each side.
    for (QPushButton *button : {m_firstButton, m_secondButton}) {
        button->setFixedSize(240, 60);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        row->addWidget(button);
        row->addStretch();
        layout->addLayout(row);
    }
    layout->addStretch();
    setLayout(layout);

    connect(m_firstButton, &QPushButton::clicked, this, &WorkModeSetting::on_pushButton_Splise_clicked);
    connect(m_secondButton, &QPushButton::clicked, this, &WorkModeSetting::on_pushButton_Take_clicked);
    reTranslateUI();
}

void WorkModeSetting::reTranslateUI()
{
    m_closeButton->setToolTip(tr("Close"));
    setWindowTitle(tr("SwitchMode"));
    QString first = tr("Mode Splise");
    QString second = tr("Mode Take");
    auto *book = StateModel::DeviceBookModel::getInstance();
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (!devices.isEmpty()) {
        // Only the first selected device decides the names; with an empty list the Splise and Take
        // names stay.
        const StateModel::DeviceBaseInfo device = devices.first();
        if (book->isSupportSplittingPGMEdit(device))
            first = tr("Mode PGM-Edit");
        else if (book->isSupportSplittingCutMode(device))
            first = tr("Mode Cut");
        // Checked last, so it overrides the choice above: a WF900 that also supports PGM-Edit
        // shows Video Control and ByPass.
        if (book->isDeviceWF900(device) || book->isDeviceWF500(device) || book->isDeviceWF300(device)
            || book->isDeviceBQF500(device) || book->isDeviceBQF300(device)) {
            first = tr("Video Control");
            second = tr("ByPass");
        }
    }
    m_firstButton->setText(first);
    m_secondButton->setText(second);
}

void WorkModeSetting::updateTranslateUI()
{
    reTranslateUI();
}

void WorkModeSetting::updateBtnUI(int mode)
{
    // A mode other than 0 or 1 leaves the properties as they were; the buttons are still polished
    // again.
    if (mode == 0) {
        m_firstButton->setProperty("isLumeo", true);
        m_firstButton->setProperty("isSpliceMode", QStringLiteral("select"));
        m_secondButton->setProperty("isLumeo", true);
        m_secondButton->setProperty("isTakeMode", QStringLiteral("normal"));
    } else if (mode == 1) {
        m_firstButton->setProperty("isLumeo", true);
        m_firstButton->setProperty("isSpliceMode", QStringLiteral("normal"));
        m_secondButton->setProperty("isLumeo", true);
        m_secondButton->setProperty("isTakeMode", QStringLiteral("select"));
    }
    for (QPushButton *button : {m_firstButton, m_secondButton}) {
        // Style sheet rules that select on a property are not evaluated again when it changes, so
        // the style is taken off and reapplied.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

void WorkModeSetting::setVisbleWindow(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

void WorkModeSetting::on_pushButton_Splise_clicked()
{
    hide();
    // Stored before the signal, so a directly connected receiver already reads the new mode from
    // DeviceWorke().
    m_mode = DEVICE_WORK_MODE_SPLICE;
    emit signal_WorkModeChange(0);
}

void WorkModeSetting::on_pushButton_Take_clicked()
{
    hide();
    m_mode = DEVICE_WORK_MODE_TAKE;
    emit signal_WorkModeChange(1);
}

void WorkModeSetting::on_WorkModeSetting_destroyed()
{
    hide();
}

void WorkModeSetting::slot_OnDestoryWidget(QObject *)
{
    hide();
}
