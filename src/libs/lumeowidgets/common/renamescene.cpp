/*
 * Runs a modal dialog that gives a numbered scene a new name. The constructor builds the rows and
 * the validator, and reTranslateUI() then fills in the captions, which are empty until that point.
 * OK checks the text and either shows a message and stays open, or emits renamePreset() and
 * closes. Cancel and the close button in the title bar skip the signal. These ways out all empty
 * the editor, so a dialog object shown again starts blank.
 */
#include "renamescene.h"

#include <QVariant>

#include "custommegbox.h"
#include "lineeditex.h"
#include "titlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char kCloseIcon[] = ":/window/res/window/btn_close_hover@2x.png";
}

RenameScene::RenameScene(QWidget *parent, int sceneIndex, bool shortNames)
    : FramelessDialog(parent, Qt::WindowFlags())
    , m_sceneIndex(sceneIndex)
{
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;
    setWindowTitle(tr("场景重命名"));
    setDialogResizable(true);
    setDialogtMovable(true);
    m_titleBar->titleButton(4)->setToolTip(tr("关闭"));
    m_titleBar->setTitleButtonIcon(4, QIcon(QString::fromLatin1(kCloseIcon)));
    m_titleBar->setTitleButtonVisible(0, false);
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
    connect(m_btnOk, &QPushButton::clicked, this, &RenameScene::slot_pushButton_ok_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &RenameScene::slot_pushButton_cancel_clicked);
    setHorizontalLineHeight(1);
    setAttribute(Qt::WA_ShowModal);

    m_currentCaption = new QLabel(this);
    m_currentCaption->setAlignment(Qt::AlignRight);
    m_currentCaption->setFixedWidth(100);
    m_currentNameLabel = new QLabel(this);
    m_currentNameLabel->setAlignment(Qt::AlignLeft);
    m_newCaption = new QLabel(this);
    m_newCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_newCaption->setFixedWidth(100);
    for (QLabel *label : {m_currentCaption, m_currentNameLabel, m_newCaption}) {
        label->setProperty("isLumeo", true);
        label->setProperty("isWhiteLabel", true);
    }
    m_editor = new LineEditEx(this, LineEditEx::LineEdit_Normal);
    m_editor->setFixedSize(220, 30);
    m_editor->setProperty("isLumeo", true);
    m_editor->setProperty("isNormalLineEdit", true);
    // shortNames lowers the limit from 18 to 10 characters and leaves the allowed set alone.
    // Spaces are not in that set, so they cannot be typed.
    const QString pattern = shortNames ? QStringLiteral("^[一-龥_a-zA-Z0-9-]{1,10}$")
                                       : QStringLiteral("^[一-龥_a-zA-Z0-9-]{1,18}$");
    m_validator = new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), this);
    m_editor->setValidator(m_validator);
    m_editor->setStrToolTips(tr("only can support number char"));

    auto *first = new QHBoxLayout;
    first->setContentsMargins(0, 0, 30, 0);
    first->addWidget(m_currentCaption);
    first->addWidget(m_currentNameLabel);
    // The name label has no fixed width, so the stretch takes up the spare room and keeps the name
    // next to its caption.
    first->addStretch();
    auto *second = new QHBoxLayout;
    second->setContentsMargins(0, 0, 30, 0);
    second->addWidget(m_newCaption);
    second->addWidget(m_editor);
    auto *content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(10);
    content->addStretch();
    content->addLayout(first);
    content->addLayout(second);
    content->addStretch();
    setLayout(content);

    setFixedSize(380, 200);
    m_editor->setFocus();
    // Leaving through the title bar has to clear the editor just as Cancel does.
    connect(m_titleBar->titleButton(4), &QToolButton::clicked, this, &RenameScene::slot_onButtonCloseClicked);
    // Comes last because it writes to both buttons and both captions, which must exist by then.
    // Called from a constructor, the virtual method resolves to this class's version, even for a
    // derived object.
    reTranslateUI();
}

void RenameScene::setCurrentName(const QString &name)
{
    m_currentName = name;
    // A null name is stored but leaves the label's text as it was; an empty, non-null name blanks
    // the label.
    if (!name.isNull())
        m_currentNameLabel->setText(name);
}

// Can be called again after a language change, as tr() looks each text up anew. The captions must
// get their texts before the measuring below.
void RenameScene::reTranslateUI()
{
    m_btnOk->setText(tr("确定"));
    m_btnCancel->setText(tr("取消"));
    m_currentCaption->setText(tr("当前场景名称:"));
    m_newCaption->setText(tr("修改后的名称:"));
    // Both captions as wide as the longer one, 100 at least: the English ones need more.
    int width = 100;
    // Text advances of 90 and 130 give 100 after the first caption and 134 after the second, so
    // both become 134 wide. Each call starts from 100 again, which lets the captions shrink for a
    // shorter language.
    for (QLabel *caption : {m_currentCaption, m_newCaption})
        width = qMax(width, caption->fontMetrics().horizontalAdvance(caption->text()) + 4);
    m_currentCaption->setFixedWidth(width);
    m_newCaption->setFixedWidth(width);
}

void RenameScene::slot_pushButton_ok_clicked()
{
    // Copied up front, since the editor is cleared before the signal goes out.
    const QString text = m_editor->text();
    // Trimming serves this test only; an accepted text is passed on untrimmed. A refused one stays
    // in the editor for the user to correct.
    if (text.trimmed().isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("输入名字不能为空！"), tr("确定"));
        return;
    }
    // 20 characters pass and 21 do not. The validator already holds typed text to 10 or 18, so
    // this bound matters for text put in from code.
    if (text.size() > kMaxNameLength) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("输入名字长度不得超过20！"), tr("确定"));
        return;
    }
    m_editor->clear();
    // Directly connected receivers run here, while the dialog is still open and its editor already
    // empty.
    emit renamePreset(m_sceneIndex, text);
    close();
}

void RenameScene::slot_pushButton_cancel_clicked()
{
    m_editor->clear();
    close();
}

void RenameScene::slot_onButtonCloseClicked()
{
    m_editor->clear();
    close();
}
