/*
 * Builds a modal dialog that shows a name and passes on the text typed to replace it. The
 * constructor dresses the title bar and buttons inherited from the base class, then adds two
 * caption rows and an editor. OK and the Return key both end in slot_OnButtonOkClicked(), which
 * emits the text and leaves closing to the receiver, while Cancel closes without a signal. The
 * validator is optional: until setRenameQRegExpValidator() is called, this class sets no limit on
 * the text.
 */
#include "renameframe.h"

#include <QVariant>

#include "lineeditex.h"
#include "titlebar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>
#include <QToolButton>
#include <QVBoxLayout>

RenameFrame::RenameFrame(QWidget *parent, QString title, QString currentName)
    : FramelessDialog(parent, Qt::WindowFlags())
    , m_defaultName(currentName)
{
    // The title bar, bottom strip and both buttons must already exist when the base constructor
    // returns; they are adjusted in place, not replaced.
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(10, 0, 0, 0);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;
    setWindowTitle(title);
    setDialogResizable(true);
    setDialogtMovable(true);
    m_titleBar->titleButton(4)->setToolTip(tr("关闭"));
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/window/res/window/btn_close_hover@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);
    // These names mean nothing to Qt itself. They are dynamic properties for style sheet selectors
    // to match, so a misspelt one fails silently.
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    m_bottomWidget->setFixedHeight(50);
    m_btnOk->setText(tr("确定"));
    m_btnOk->setFixedSize(75, 30);
    m_btnOk->setProperty("isLumeo", true);
    m_btnOk->setProperty("isActiveButton", true);
    m_btnCancel->setText(tr("取消"));
    m_btnCancel->setFixedSize(75, 30);
    m_btnCancel->setProperty("isLumeo", true);
    m_btnCancel->setProperty("isNormalButton", true);
    connect(m_btnOk, &QPushButton::clicked, this, &RenameFrame::slot_OnButtonOkClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &RenameFrame::slot_OnButtonCancelClicked);
    setHorizontalLineHeight(1);
    setAttribute(Qt::WA_ShowModal);

    setObjectName(QStringLiteral("RenameFrame"));
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);

    m_currentCaption = new QLabel(tr("CurrentName:"), this);
    m_currentCaption->setFixedWidth(100);
    m_currentCaption->setAlignment(Qt::AlignRight);
    m_currentNameLabel = new QLabel(this);
    m_currentNameLabel->setAlignment(Qt::AlignLeft);
    m_currentNameLabel->setFocusPolicy(Qt::NoFocus);
    m_currentNameLabel->setFixedWidth(220);
    m_currentNameLabel->setWordWrap(true);
    m_newCaption = new QLabel(tr("New name："), this);
    m_newCaption->setFixedWidth(100);
    m_newCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_newCaption->setFocusPolicy(Qt::NoFocus);
    m_editor = new LineEditEx(this, LineEditEx::LineEdit_Rename);
    m_editor->setEnabled(true);
    m_editor->setFixedSize(220, 30);
    m_editor->setProperty("isLumeo", true);
    m_editor->setProperty("isNormalLineEdit", true);
    // Lets the dialog see key presses before the line edit does, which eventFilter() relies on.
    m_editor->installEventFilter(this);

    // The rows start without a parent and pass to m_mainLayout through addLayout(). Each takes 100
    // + 220 + 30 = 350 pixels before spacing, out of the fixed width of 380.
    m_firstRow = new QHBoxLayout;
    m_firstRow->setContentsMargins(0, 0, 30, 0);
    m_firstRow->addWidget(m_currentCaption);
    m_firstRow->addWidget(m_currentNameLabel);
    m_secondRow = new QHBoxLayout;
    m_secondRow->setContentsMargins(0, 0, 30, 0);
    m_secondRow->addWidget(m_newCaption);
    m_secondRow->addWidget(m_editor);
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(10);
    m_mainLayout->addStretch();
    m_mainLayout->addLayout(m_firstRow);
    m_mainLayout->addLayout(m_secondRow);
    m_mainLayout->addStretch();
    setLayout(m_mainLayout);

    showCurrentName(currentName);
    setFixedSize(380, 200);
    m_editor->setFocus();
}

// Word wrap breaks only at word boundaries, so a long name without spaces needs a forced break. A
// name of 32 characters stays whole, while one of 40 is split into 31 and 9. The break goes into a
// copy, and m_defaultName keeps the name as given.
void RenameFrame::showCurrentName(const QString &name)
{
    QString shown = name;
    if (shown.size() > 32)
        shown.insert(kLineBreakAfter, QLatin1Char('\n'));
    m_currentNameLabel->setText(shown);
}

void RenameFrame::setRenameQRegExpValidator(bool allowChinese)
{
    if (!m_editor)
        return;
    // The argument only adds the range 一-龥 to letters, digits, underscore and hyphen; the limit is
    // 18 either way. An empty editor counts as unfinished, not invalid, so the user can still
    // clear it.
    const QString pattern = allowChinese ? QStringLiteral("^[一-龥_a-zA-Z0-9-]{1,18}$")
                                         : QStringLiteral("^[_a-zA-Z0-9-]{1,18}$");
    // Switching the rule repeatedly would otherwise pile up old validators among the dialog's
    // children. On the first call the pointer is null and delete does nothing.
    delete m_validator;
    m_validator = new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), this);
    m_editor->setValidator(m_validator);
    m_editor->setStrToolTips(allowChinese ? tr("only can support number char")
                                          : tr("only can support number char underline strikethrough"));
}

// Changes the stored name and the label together; text already typed in the editor is left alone.
void RenameFrame::setDefaltName(const QString &name)
{
    m_defaultName = name;
    m_currentNameLabel->setText(name);
}

void RenameFrame::CloseWidget()
{
    close();
}

void RenameFrame::setControlFocus()
{
    m_editor->setFocus(Qt::OtherFocusReason);
}

void RenameFrame::slot_OnButtonCancelClicked()
{
    close();
}

void RenameFrame::slot_OnButtonOkClicked()
{
    // The text is neither trimmed nor checked against the validator first.
    emit signal_getRenamedName(m_editor->text());
}

bool RenameFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the keypad one. Since the line edit does not
        // see them, its own check, which holds back returnPressed() on unfinished input, plays no
        // part.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            slot_OnButtonOkClicked();
            // Ends the event here, so the key cannot travel on to a parent and set off a second
            // action.
            return true;
        }
    }
    return FramelessDialog::eventFilter(watched, event);
}
