/*
 * Builds a small modal question and checks the typed text against the code list that belongs to
 * the dialog's type. The constructor fills both lists from the settings, lays out the field and
 * buttons, and puts the dialog into a framed window. A click on OK and the Return key in the field
 * both end in on_pushButto_ok_clicked. A refused entry leaves the dialog open with m_accepted
 * false, while a match sets it and closes.
 */
#include "dialogpasswordex.h"

#include "customwindowbase.h"
#include "custommegbox.h"
#include "lineeditex.h"
#include "mytitlebar.h"
#include "systempages/accesscodes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogPasswordEx::DialogPasswordEx(QWidget *parent, EPasswordType type)
    : QDialog(parent)
    , m_type(type)
    , m_parent(parent)
{
    setAttribute(Qt::WA_ShowModal);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFixedSize(398, 206);
    setObjectName("passwordex");
    m_advancedCodes << AccessCodes::code(AccessCodes::UpgradeAdvancedType1)
                    << AccessCodes::code(AccessCodes::UpgradeAdvancedType1Alt);
    m_normalCodes << AccessCodes::code(AccessCodes::UpgradeAdvancedType0);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 10, 0, 10);
    main->addStretch();
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    m_label = new QLabel(tr("Password:"), this);
    m_label->setObjectName("m_pLabelPassWd");
    m_label->setFixedHeight(16);
    row->addWidget(m_label);
    row->addSpacing(17);
    m_edit = new LineEditEx(this, LineEditEx::LineEdit_Normal);
    m_edit->setObjectName("m_Ecc_PassWord");
    m_edit->setProperty("isLumeo", true);
    m_edit->setProperty("isUpgragePassWord", true);
    m_edit->setFixedSize(213, 28);
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setEnabled(true);
    m_edit->setContextMenuPolicy(Qt::NoContextMenu);
    // Lets eventFilter see the field's key presses before the field or the dialog acts on them.
    m_edit->installEventFilter(this);
    row->addWidget(m_edit);
    row->addSpacing(72);
    main->addLayout(row);
    main->addSpacing(46);
    auto *line = new QLabel(this);
    line->setProperty("isLumeo", true);
    line->setProperty("isMidCutLine", true);
    line->setProperty("isPassword", true);
    line->setAlignment(Qt::AlignVCenter);
    line->setFixedHeight(1);
    main->addWidget(line);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 10, 20, 10);
    buttons->addStretch();
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName("m_pushButto_ok");
    m_ok->setFixedSize(68, 28);
    m_ok->setProperty("isLumeo", true);
    m_ok->setProperty("isActiveButton", true);
    buttons->addWidget(m_ok);
    buttons->addSpacing(20);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName("m_pushButton_cancel");
    m_cancel->setFixedSize(68, 28);
    m_cancel->setProperty("isLumeo", true);
    m_cancel->setProperty("isNormalButton", true);
    buttons->addWidget(m_cancel);
    m_ok->raise();
    m_cancel->raise();
    main->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &DialogPasswordEx::on_pushButto_ok_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &DialogPasswordEx::on_pushButton_cancel_clicked);

    m_window = CustomWindow::CreateCustomWindow(nullptr, this, tr("Please input the password!"), QString(), false);
    if (m_window) {
        m_window->m_titleBar->setWindowTitleIsMid(true);
        m_window->updataUiLayout();
        // The frame's own close button ends the question like Cancel.
        connect(m_window, &CustomWindowBase::signal_closeWindow, this, [this] {
            // Only a dialog still on screen is rejected, so a close signal that arrives after OK
            // or Cancel has hidden it does nothing.
            if (isVisible())
                reject();
        });
        m_window->showNormal();
    }
    m_edit->setFocus();
}

DialogPasswordEx::~DialogPasswordEx()
{
    // The frame holds this dialog; it goes once the dialog has left it.
    if (m_window)
        m_window->deleteLater();
}

// The dialog stays open behind the message, so the user can try again.
void DialogPasswordEx::refuse(const QString &text)
{
    CustomMegBox::informationMessageBox(m_parent, tr("Tip"), text, tr("OK"));
}

// Each attempt starts as not accepted, so an earlier result cannot carry over. The empty entry is
// refused before the lists are searched, so a code left empty in the settings never matches.
void DialogPasswordEx::on_pushButto_ok_clicked()
{
    m_accepted = false;
    const QString entry = m_edit->text().trimmed();
    if (entry.isEmpty()) {
        refuse(tr("Password error, please repeat!"));
        return;
    }
    if (m_type == ePasswordTypeError) {
        refuse(tr("Password's type error!"));
        return;
    }
    // A type outside the two known ones gets an empty list and so matches nothing. The conditional
    // yields a temporary, which the const reference keeps alive to the end of the method.
    const QStringList &codes = m_type == ePasswordAdvanced ? m_advancedCodes
        : m_type == ePasswordNormal                        ? m_normalCodes
                                                           : QStringList();
    if (!codes.contains(entry, Qt::CaseSensitive)) {
        refuse(tr("Password error, please repeat!"));
        return;
    }
    // Set before close(), so the result is ready when exec() returns to the caller.
    m_accepted = true;
    close();
}

void DialogPasswordEx::on_pushButton_cancel_clicked()
{
    m_accepted = false;
    close();
}

void DialogPasswordEx::on_lineEdit_password_returnPressed()
{
    on_pushButto_ok_clicked();
}

// Return and Enter run the check here and are consumed, otherwise QDialog could also press its
// default button and check twice. Escape in the field is swallowed, as QDialog would reject on it.
bool DialogPasswordEx::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            on_lineEdit_password_returnPressed();
            return true;
        }
        if (key == Qt::Key_Escape)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
