/*
 * Builds one member row of a group and turns mouse actions into signals. A node record sets the
 * label, the online dot and the flags that say which buttons may show; those flags take effect
 * when the pointer next enters the row. The pressed state outlives hovering and decides the look
 * the row falls back to. Looks are dynamic properties, so each change is followed by a repolish.
 * The controls exist only after initControls, and methods that touch them check for null first.
 */
#include "seconditem.h"

#include "internal/looks.h"
#include "rootitem.h"

#include <custommegbox.h>
#include <lumeowidgets.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

using namespace DeviceDrawerLooks;

namespace {
// The property name passed in is set to true on the button, which lets a style sheet pick out its
// icon. The parent owns the button.
QToolButton *makeButton(QWidget *parent, const char *property)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(20, 20);
    button->setProperty("isLumeo", true);
    button->setProperty(property, true);
    return button;
}
} // namespace

SecondItem::SecondItem(QWidget *parent) : CLanguageTranslateFrame(parent)
{
    setObjectName(QStringLiteral("SecondItem"));
    setProperty("isLumeo", true);
    setProperty("isSecondItem", "normal");
    setFixedHeight(30);
}

// Call once for each row, before setNodeInfo: a widget holds one layout, and a record set earlier
// would find no label or dot to update.
void SecondItem::initControls(int rootIndex, int childIndex)
{
    m_iRootIndex = rootIndex;
    m_iChildIndex = childIndex;
    auto *layout = new QHBoxLayout(this);
    layout->setMargin(0);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pOnlineBtn = makeButton(this, "isOnlineBtn");
    // Replaces the 20 by 20 size from makeButton, since this button serves as a small status dot.
    m_pOnlineBtn->setFixedSize(8, 8);
    m_qlName = new QLabel(this);
    m_pEditBtn = makeButton(this, "isEditBtn");
    m_pMoveOutBtn = makeButton(this, "isMoveoutBtn");
    m_pRemoveBtn = makeButton(this, "isRemoveBtn");
    // Sets the tooltips, so it has to come after the buttons are made.
    reTranslateUI();
    layout->addSpacing(21);
    layout->addWidget(m_pOnlineBtn);
    layout->addWidget(m_qlName);
    layout->addStretch();
    layout->addWidget(m_pEditBtn);
    layout->addWidget(m_pMoveOutBtn);
    layout->addWidget(m_pRemoveBtn);
    connect(m_pEditBtn, &QToolButton::clicked, this, &SecondItem::slot_OnEditBtnClicked);
    connect(m_pMoveOutBtn, &QToolButton::clicked, this, &SecondItem::slot_OnDeleteBtnClicked);
    connect(m_pRemoveBtn, &QToolButton::clicked, this, &SecondItem::slot_OnRemoveBtnClicked);
    m_pEditBtn->hide();
    m_pMoveOutBtn->hide();
    m_pRemoveBtn->hide();
}

void SecondItem::setNodeInfo(st_NodeInfoDevice &node)
{
    // The caller may pass the row's own record back in to refresh the display; the copy is then
    // skipped.
    if (&node != &m_stNode)
        m_stNode = node;
    // The label shows the first of one or two names. With any other count the earlier text stays,
    // while the tooltip, dot and button flags below are still updated.
    if ((m_stNode.strNodeName.size() == 1 || m_stNode.strNodeName.size() == 2) && m_qlName)
        m_qlName->setText(m_stNode.isNotRead ? tr("%1 (not read)").arg(m_stNode.strNodeName.at(0))
                                             : m_stNode.strNodeName.at(0));
    setToolTip(m_stNode.isNotRead ? RootItem::notReadTip() : QString());
    setIsOnline(m_stNode.isOnline);
    updateOperateBtnVisible(m_stNode.showOpBtn);
}

void SecondItem::setName(QString name)
{
    if (m_qlName)
        m_qlName->setText(name);
}

QString SecondItem::name() const
{
    return m_qlName ? m_qlName->text() : QString();
}

void SecondItem::setIsOnline(bool online)
{
    // Before initControls the state is not stored either, so m_bIsOnline stays false.
    if (!m_pOnlineBtn)
        return;
    m_bIsOnline = online;
    m_pOnlineBtn->setProperty("isLumeo", true);
    m_pOnlineBtn->setProperty("isOnlineBtn", online);
    // Qt does not re-evaluate style sheet rules when a dynamic property changes, so without this
    // the dot would keep its old colour.
    repolish(m_pOnlineBtn);
    applyMacStyle(this);
}

void SecondItem::setLook(const char *look)
{
    setProperty("isLumeo", true);
    setProperty("isSecondItem", look);
    repolish(this);
    applyMacStyle(this);
}

// Changes state and look without emitting a click, so an owner can select or clear a row without
// setting off the click handling.
void SecondItem::setIsPressed(bool pressed)
{
    m_bPressed = pressed;
    setLook(pressed ? "press" : "normal");
}

// The list is read by position: edit, move-out, remove. A shorter list leaves the later flags as
// they were: {true, false} allows edit, hides move-out and keeps the former remove flag. An empty
// list or one longer than three changes nothing.
void SecondItem::updateOperateBtnVisible(QList<bool> flags)
{
    if (flags.isEmpty() || flags.size() > 3)
        return;
    m_bShowEdit = flags.at(0);
    if (flags.size() >= 2)
        m_bShowMoveOut = flags.at(1);
    if (flags.size() == 3)
        m_bShowRemove = flags.at(2);
}

void SecondItem::enterEvent(QEvent *)
{
    // The buttons are created together in initControls, so one check covers all three.
    if (m_pEditBtn) {
        m_pEditBtn->setVisible(m_bShowEdit);
        m_pMoveOutBtn->setVisible(m_bShowMoveOut);
        m_pRemoveBtn->setVisible(m_bShowRemove);
    }
    setLook(m_bPressed ? "press" : "hover");
}

void SecondItem::leaveEvent(QEvent *)
{
    if (m_pEditBtn) {
        m_pEditBtn->hide();
        m_pMoveOutBtn->hide();
        m_pRemoveBtn->hide();
    }
    setLook(m_bPressed ? "press" : "normal");
}

// The base handler is not called, so the press stays accepted and does not travel on to the parent
// widget.
void SecondItem::mousePressEvent(QMouseEvent *)
{
    m_bPressed = true;
    setLook("press");
    emit signal_OnItemClicked();
}

// Selects the row before the edit is reported, so a listener already knows which row is meant.
void SecondItem::slot_OnEditBtnClicked()
{
    setIsPressed(true);
    emit signal_OnItemClicked();
    emit signal_OnEditBtnClicked();
}

void SecondItem::slot_OnDeleteBtnClicked()
{
    // The box runs an event loop: a sync ending meanwhile may rebuild the tree and free this row.
    const QPointer<SecondItem> self(this);
    // An online row skips the question and goes straight on. For an offline row the answer 0 stops
    // here, and self is tested after the box has closed, because only then can the row have gone.
    if (!m_bIsOnline
        && (CustomMegBox::questionMessageBox(getMainWindow(), tr("Tips"),
                                             tr("Do you want to remove this device from the current stitching?"),
                                             tr("Yes"), tr("No"))
                == 0
            || !self))
        return;
    setIsPressed(true);
    emit signal_OnItemClicked();
    emit signal_OnDeleteBtnClicked();
}

// Unlike the move-out slot, this one asks whatever the online state is.
void SecondItem::slot_OnRemoveBtnClicked()
{
    const QPointer<SecondItem> self(this);
    if (CustomMegBox::questionMessageBox(getMainWindow(), tr("Tips"),
                                         tr("Do you want to delete this offline device really?"), tr("Yes"),
                                         tr("No"))
            == 0
        || !self)
        return;
    setIsPressed(true);
    emit signal_OnItemClicked();
    emit signal_OnRemoveBtnClicked();
}

QWidget *SecondItem::getMainWindow()
{
    return Lumeowidgets::getInstance()->getMainWindow();
}

void SecondItem::reTranslateUI()
{
    // Null checks let a language change arrive before initControls.
    if (m_pMoveOutBtn)
        m_pMoveOutBtn->setToolTip(tr("Move-out the device from the current combine!"));
    if (m_pRemoveBtn)
        m_pRemoveBtn->setToolTip(tr("Delete the device from the tree list!"));
}
