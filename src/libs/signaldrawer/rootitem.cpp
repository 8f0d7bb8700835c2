#include "rootitem.h"

#include "internal/looks.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SignalDrawerLooks;

RootItem::RootItem(QWidget *parent) : CLanguageTranslateFrame(parent)
{
    setObjectName(QStringLiteral("RootItem"));
    setProperty("isLumeo", true);
    setProperty("isRootItem", "normal");
    setProperty("isWin", false);
    repolish(this);
    applyMacStyle(this);
    setFixedHeight(45);
    setAcceptDrops(true);
}

void RootItem::initControls(em_SignalDrawerControlType type, int index)
{
    m_eType = type;
    m_iIndex = index;
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setMargin(0);
    m_pMainLayout->setSpacing(16);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabelLayout = new QVBoxLayout();
    m_pLabelLayout->setMargin(0);
    m_pLabelLayout->setSpacing(0);
    m_pLabelLayout->setContentsMargins(0, 0, 0, 0);

    m_pCheckBox = new QCheckBox(this);
    m_pCheckBox->setFixedSize(16, 16);
    m_pOnlineBtn = new QToolButton(this);
    m_pOnlineBtn->setFixedSize(8, 8);
    m_pOnlineBtn->setProperty("isLumeo", true);
    m_pOnlineBtn->setProperty("isOnlineBtn", true);
    m_qlUpper = new QLabel(this);
    m_qlUpper->setObjectName(QStringLiteral("m_qlUpper"));
    m_qlUpper->setFixedSize(150, 15);
    m_qlDown = new QLabel(this);
    m_qlDown->setObjectName(QStringLiteral("m_qlDown"));
    m_pDivider = new QLabel(this);
    m_pDivider->setFixedHeight(2);
    m_pDivider->setProperty("isLumeo", true);
    m_pDivider->setProperty("isMainproperty", true);
    m_pEditBtn = new QToolButton(this);
    m_pEditBtn->setFixedSize(20, 20);
    m_pEditBtn->setProperty("isLumeo", true);
    m_pEditBtn->setProperty("isEditBtn", true);
    m_pDeleteBtn = new QToolButton(this);
    m_pDeleteBtn->setFixedSize(20, 20);
    m_pDeleteBtn->setProperty("isLumeo", true);
    m_pDeleteBtn->setProperty("isDelBtn", true);

    m_pLabelLayout->addWidget(m_qlUpper);
    m_pLabelLayout->addWidget(m_qlDown);
    m_pMainLayout->addSpacing(18);
    m_pMainLayout->addWidget(m_pCheckBox);
    m_pMainLayout->addWidget(m_pOnlineBtn);
    m_pMainLayout->addLayout(m_pLabelLayout);
    m_pMainLayout->addStretch();
    m_pMainLayout->addWidget(m_pDivider);
    m_pMainLayout->addWidget(m_pEditBtn);
    m_pMainLayout->addWidget(m_pDeleteBtn);
    m_pMainLayout->addSpacing(18);

    setControlType(type);
    connect(m_pCheckBox, &QCheckBox::clicked, this, &RootItem::slot_OnCheckBoxClicked);
    connect(m_pEditBtn, &QToolButton::clicked, this, &RootItem::signal_OnEditBtnClicked);
    connect(m_pDeleteBtn, &QToolButton::clicked, this, &RootItem::signal_OnDeleteBtnClicked);
    m_pEditBtn->setVisible(m_bShowEdit);
    m_pDeleteBtn->setVisible(m_bShowDelete);
    m_qlUpper->setProperty("isLumeo", true);
    m_qlUpper->setProperty("isUpOnline", false);
    m_pDivider->hide();
}

void RootItem::setControlType(em_SignalDrawerControlType type)
{
    m_eType = type;
    if (!m_pCheckBox)
        return;
    m_pCheckBox->show();
    m_pOnlineBtn->hide();
    m_qlUpper->show();
    m_qlDown->hide();
    m_pEditBtn->hide();
    m_pDeleteBtn->hide();
}

void RootItem::setNodeInfo(st_NodeInfoSignal &node)
{
    if (&node != &m_stNode)
        m_stNode = node;
    if (m_stNode.strNodeName.size() == 2) {
        setUpperName(m_stNode.strNodeName.at(0));
        setDownName(m_stNode.strNodeName.at(1));
    } else if (m_stNode.strNodeName.size() == 1) {
        setUpperName(m_stNode.strNodeName.at(0));
    }
    setIsOnline(m_stNode.isOnline);
    updateOperateBtnVisible(m_stNode.showOpBtn);
}

void RootItem::setUpperName(QString name)
{
    if (!m_qlUpper)
        return;
    m_qlUpper->setText(QFontMetrics(m_qlUpper->font()).elidedText(name, Qt::ElideRight, 150));
}

void RootItem::setDownName(QString name)
{
    if (m_qlDown)
        m_qlDown->setText(name);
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
    if (m_pOnlineBtn) {
        m_bIsOnline = online;
        m_pOnlineBtn->setProperty("isOnlineBtn", online);
    }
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
    refreshLook();
}

void RootItem::refreshLook()
{
    repolish(this);
    repolish(m_qlUpper);
    applyMacStyle(this);
}

void RootItem::setRootItemIsSelected(bool selected)
{
    if (m_pCheckBox)
        m_pCheckBox->setChecked(selected);
    slot_OnCheckBoxClicked(selected);
    m_bSelected = selected;
    if (!selected)
        setProperty("isRootItem", "normal");
    if (m_qlUpper)
        m_qlUpper->setProperty("isUpOnline", selected);
    emit signal_OnSelectRootItem();
    refreshLook();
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
    if (m_pCheckBox)
        m_pCheckBox->setChecked(!m_pCheckBox->isChecked());
    setLook(Look::Pressed);
    if (m_pCheckBox)
        slot_OnCheckBoxClicked(m_pCheckBox->isChecked());
}

void RootItem::enterEvent(QEvent *)
{
    if (m_pEditBtn) {
        m_pEditBtn->setVisible(m_bShowEdit);
        m_pDeleteBtn->setVisible(m_bShowDelete);
    }
    if (!m_bSelected)
        setLook(Look::Hover);
    else
        refreshLook();
}

void RootItem::leaveEvent(QEvent *)
{
    if (m_pEditBtn) {
        m_pEditBtn->hide();
        m_pDeleteBtn->hide();
    }
    if (!m_bSelected)
        setLook(Look::Normal);
    else
        refreshLook();
}
