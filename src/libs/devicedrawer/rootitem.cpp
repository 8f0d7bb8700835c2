#include "rootitem.h"

#include "internal/looks.h"

#include <custommegbox.h>
#include <lumeowidgets.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DeviceDrawerLooks;

RootItem::RootItem(QWidget *parent) : CLanguageTranslateFrame(parent)
{
    setObjectName(QStringLiteral("RootItem"));
    setProperty("isLumeo", true);
    setProperty("isRootItem", "normal");
    setProperty("isWin", false);
    applyMacStyle(this);
    setFixedHeight(45);
    setAcceptDrops(true);
}

void RootItem::initControls(DeviceTreeRootItemType type, int index)
{
    m_eType = type;
    m_iIndex = index;
    auto *outer = new QHBoxLayout(this);
    outer->setMargin(0);
    outer->setSpacing(16);
    outer->setContentsMargins(0, 0, 10, 0);
    auto *inner = new QVBoxLayout();
    inner->setMargin(0);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 2, 0, 2);

    m_pCheckBox = new QCheckBox(this);
    m_pOnlineBtn = new QToolButton(this);
    m_pOnlineBtn->setFixedSize(8, 8);
    m_pOnlineBtn->setProperty("isLumeo", true);
    m_pOnlineBtn->setProperty("isOnlineBtn", true);
    m_qlUpper = new QLabel(this);
    m_qlUpper->setObjectName(QStringLiteral("m_qlUpper"));
    m_qlUpper->setProperty("isLumeo", true);
    m_qlUpper->setProperty("isUpOnline", false);
    m_qlUpper->setFixedSize(110, 15);
    m_qlDown = new QLabel(this);
    m_qlDown->setObjectName(QStringLiteral("m_qlDown"));
    m_pEditBtn = new QToolButton(this);
    m_pEditBtn->setFixedSize(20, 20);
    m_pEditBtn->setProperty("isLumeo", true);
    m_pEditBtn->setProperty("isEditBtn", true);
    m_pDeleteBtn = new QToolButton(this);
    m_pDeleteBtn->setFixedSize(20, 20);
    m_pDeleteBtn->setProperty("isLumeo", true);
    m_pDeleteBtn->setProperty("isDelBtn", true);

    inner->addWidget(m_qlUpper);
    inner->addWidget(m_qlDown);
    outer->addSpacing(18);
    outer->addWidget(m_pCheckBox);
    outer->addWidget(m_pOnlineBtn);
    outer->addLayout(inner);
    outer->addStretch();
    outer->addWidget(m_pEditBtn);
    outer->addWidget(m_pDeleteBtn);

    setControlType(type);
    connect(m_pCheckBox, &QCheckBox::clicked, this, &RootItem::slot_OnCheckBoxClicked);
    connect(m_pEditBtn, &QToolButton::clicked, this, &RootItem::slot_OnEditBtnClicked);
    connect(m_pDeleteBtn, &QToolButton::clicked, this, &RootItem::slot_OnDeleteBtnClicked);
}

void RootItem::setControlType(DeviceTreeRootItemType type)
{
    m_eType = type;
    if (!m_pCheckBox)
        return;
    const bool single = type == DeviceRootItem;
    m_pCheckBox->setVisible(!single);
    m_pOnlineBtn->setVisible(single);
    m_qlUpper->show();
    m_qlDown->setVisible(single);
    m_pEditBtn->hide();
    m_pDeleteBtn->hide();
}

void RootItem::setNodeInfo(st_NodeInfoDevice &node)
{
    if (&node != &m_stNode)
        m_stNode = node;
    if (m_stNode.strNodeName.size() == 2) {
        setUpperName(m_stNode.strNodeName.at(0));
        setDownName(m_stNode.strNodeName.at(1));
    } else if (m_stNode.strNodeName.size() == 1) {
        setUpperName(m_stNode.strNodeName.at(0));
    }
    if (m_stNode.isNotRead && m_qlDown) {
        const QString line = m_stNode.strNodeName.value(1);
        setDownName(line.isEmpty() ? tr("Not read") : tr("Not read: %1").arg(line));
    }
    setToolTip(m_stNode.isNotRead ? notReadTip() : QString());
    setIsOnline(m_stNode.isOnline);
    updateOperateBtnVisible(m_stNode.showOpBtn);
}

QString RootItem::notReadTip()
{
    return tr("Not read from the device: what it holds is not known. Select it to read it again.");
}

void RootItem::setUpperName(QString name)
{
    if (!m_qlUpper)
        return;
    m_qlUpper->setToolTip(name);
    m_qlUpper->setText(QFontMetrics(m_qlUpper->font()).elidedText(name, Qt::ElideRight, 110));
}

void RootItem::setDownName(QString name)
{
    if (!m_qlDown)
        return;
    m_qlDown->setToolTip(name);
    m_qlDown->setText(QFontMetrics(m_qlDown->font()).elidedText(name, Qt::ElideRight, 170));
}

QString RootItem::getUpperName() const
{
    return m_qlUpper ? m_qlUpper->text() : QString();
}

QString RootItem::getDownName() const
{
    return m_qlDown ? m_qlDown->text() : QString();
}

void RootItem::setIsOnline(bool online)
{
    if (!m_pOnlineBtn)
        return;
    m_bIsOnline = online;
    m_pOnlineBtn->setProperty("isOnlineBtn", online);
    repolish(m_pOnlineBtn);
    applyMacStyle(this);
}

void RootItem::updateOperateBtnVisible(QList<bool> flags)
{
    if (flags.size() == 2) {
        m_bShowEdit = flags.at(0);
        m_bShowDelete = flags.at(1);
    } else if (flags.size() == 1) {
        m_bShowEdit = flags.at(0);
    }
}

void RootItem::setIsShowChildItem(bool show)
{
    if (!m_pCheckBox)
        return;
    m_pCheckBox->setChecked(show);
    slot_OnCheckBoxClicked(show);
}

void RootItem::setLook(Look look)
{
    setProperty("isLumeo", true);
    setProperty("isRootItem", look == Look::Pressed ? "press" : (look == Look::Hover ? "hover" : "normal"));
    if (m_qlUpper) {
        m_qlUpper->setProperty("isLumeo", true);
        m_qlUpper->setProperty("isUpOnline", look == Look::Pressed);
    }
    repolish(this);
    repolish(m_qlUpper);
    applyMacStyle(this);
}

void RootItem::setRootItemIsSelected(bool selected)
{
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    if (selected) {
        setProperty("isLumeo", true);
        setProperty("isRootItem", "press");
        if (m_qlUpper)
            m_qlUpper->setProperty("isUpOnline", true);
        emit signal_OnSelectRootItem();
        repolish(this);
        repolish(m_qlUpper);
        applyMacStyle(this);
    } else {
        setLook(Look::Normal);
    }
}

void RootItem::slot_OnCheckBoxClicked(bool bIsShow)
{
    m_bSelected = true;
    setLook(Look::Pressed);
    emit signal_OnIsShowChildItems(bIsShow);
}

void RootItem::mousePressEvent(QMouseEvent *)
{
    m_bSelected = true;
    setLook(Look::Pressed);
    emit signal_OnSelectRootItem();
}

void RootItem::mouseDoubleClickEvent(QMouseEvent *)
{
    m_bSelected = true;
    setLook(Look::Pressed);
    if (!m_pCheckBox)
        return;
    m_pCheckBox->setChecked(!m_pCheckBox->isChecked());
    slot_OnCheckBoxClicked(m_pCheckBox->isChecked());
}

QString RootItem::deleteTip() const
{
    switch (m_eType) {
    case DeviceRootItem:
        return tr("Delete the current device!");
    case OneControlOverRootItem:
        return tr("Break up the current control group!");
    default:
        return tr("Break up the current combine!");
    }
}

QString RootItem::deleteQuestion() const
{
    switch (m_eType) {
    case CombineRootItem:
        return tr("Do you want to break up this combine?");
    case OneControlOverRootItem:
        return tr("Do you want to break up this multi control?");
    default:
        return tr("Do you want to delete this offline device really?");
    }
}

void RootItem::enterEvent(QEvent *)
{
    if (m_pEditBtn) {
        m_pEditBtn->setVisible(m_bShowEdit);
        m_pDeleteBtn->setVisible(m_bShowDelete);
        m_pDeleteBtn->setToolTip(deleteTip());
    }
    if (!m_bSelected)
        setLook(Look::Hover);
}

void RootItem::leaveEvent(QEvent *)
{
    if (m_pEditBtn) {
        m_pEditBtn->hide();
        m_pDeleteBtn->hide();
    }
    if (!m_bSelected)
        setLook(Look::Normal);
}

void RootItem::slot_OnEditBtnClicked()
{
    m_bSelected = true;
    setProperty("isRootItem", "press");
    repolish(this);
    emit signal_OnSelectRootItem();
    emit signal_OnEditBtnClicked();
}

void RootItem::slot_OnDeleteBtnClicked()
{
    // The box runs an event loop: a sync ending meanwhile may rebuild the tree and free this row.
    const QPointer<RootItem> self(this);
    if (!m_bIsOnline
        && (CustomMegBox::questionMessageBox(getMainWindow(), tr("tips"), deleteQuestion(), tr("Yes"), tr("No")) == 0
            || !self))
        return;
    m_bSelected = true;
    setProperty("isRootItem", "press");
    repolish(this);
    emit signal_OnSelectRootItem();
    emit signal_OnDeleteBtnClicked();
}

QWidget *RootItem::getMainWindow()
{
    return Lumeowidgets::getInstance()->getMainWindow();
}

void RootItem::reTranslateUI()
{
    if (m_pDeleteBtn)
        m_pDeleteBtn->setToolTip(deleteTip());
}
