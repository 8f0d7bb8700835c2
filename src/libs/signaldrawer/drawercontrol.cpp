#include "drawercontrol.h"

#include "rootitem.h"
#include "seconditem.h"

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

template class DrawerShared::DrawerRows<st_NodeInfoSignal, em_SignalDrawerControlType, RootItem, SecondItem>;

DrawerControl::DrawerControl(QWidget *parent) : CLanguageTranslateFrame(parent)
{
    setAcceptDrops(false);
}

DrawerControl::~DrawerControl()
{
    qDebug() << "[Lumeo]::DrawerControl::~DrawerControl()";
    // A drag object that outlives us must not call back into a freed drawer.
    if (m_pDrag)
        disconnect(m_pDrag, nullptr, this, nullptr);
    m_pDrag = nullptr;
}

void DrawerControl::initControls(em_SignalDrawerControlType type, int index)
{
    m_iIndex = index;
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setMargin(0);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(10, 0, 10, 0);
    m_pRootItem = new RootItem(this);
    m_pRootItem->initControls(type, index);
    m_pChildContainer = new QFrame(this);
    m_pChildContainer->setObjectName(QStringLiteral("DrawerContainer"));
    m_pChildContainer->setAcceptDrops(true);
    m_pChildLayout = new QVBoxLayout(m_pChildContainer);
    m_pChildLayout->setMargin(0);
    m_pChildLayout->setSpacing(8);
    m_pChildLayout->setContentsMargins(24, 0, 0, 0);
    m_pMainLayout->addWidget(m_pRootItem);
    m_pMainLayout->addWidget(m_pChildContainer);
    connect(m_pRootItem, &RootItem::signal_OnIsShowChildItems, this, &DrawerControl::slot_OnIsShowChildItems);
    connect(m_pRootItem, &RootItem::signal_OnSelectRootItem, this, &DrawerControl::slot_OnRootItemClicked);
    connect(m_pRootItem, &RootItem::signal_OnEditBtnClicked, this, &DrawerControl::slot_OnEditBtnClicked);
    connect(m_pRootItem, &RootItem::signal_OnDeleteBtnClicked, this, &DrawerControl::slot_OnDeleteBtnClicked);
}

void DrawerControl::setIsShowChildItem(bool show)
{
    if (m_pRootItem)
        m_pRootItem->setIsShowChildItem(show);
}

void DrawerControl::connectRow(SecondItem *row)
{
    connect(row, &SecondItem::signal_OnItemClicked, this, &DrawerControl::slot_OnSecondItemClicked);
    connect(row, &SecondItem::signal_OnCaptureBtnClicked, this, &DrawerControl::slot_OnSecondItemCaptureBtnClicked);
    connect(row, &SecondItem::signal_OnEditBtnClicked, this, &DrawerControl::slot_OnEditBtnClicked);
    connect(row, &SecondItem::signal_OnDeleteBtnClicked, this, &DrawerControl::slot_OnDeleteBtnClicked);
}

void DrawerControl::setRowTip(SecondItem *row, const st_NodeInfoSignal &node, bool onUpdate)
{
    const st_NodeInfoSignal root = getRootInfo();
    if (onUpdate) {
        if (root.iType != 0)
            row->setToolTip(node.strSourceName);
        else
            row->setFrameTip(true);
        return;
    }
    if (root.iType == 1)
        row->setToolTip(root.strNodeName.value(0));
    else if (root.iType == 0)
        row->setToolTip(node.strSourceName);
}

void DrawerControl::rebuildChildLayout()
{
    while (QLayoutItem *item = m_pChildLayout->takeAt(0))
        delete item;
    m_pChildLayout->addSpacing(8);
    for (SecondItem *row : qAsConst(m_lstSecondItems))
        m_pChildLayout->addWidget(row);
}

void DrawerControl::addSecond(QList<st_NodeInfoSignal> nodes)
{
    if (!m_pChildContainer)
        return;
    int c = m_lstChildNodes.size();
    m_lstChildNodes.append(nodes);
    const int r = m_pRootItem->getItemIndex().toInt();
    for (int i = 0; i < nodes.size(); ++i) {
        st_NodeInfoSignal node = nodes.at(i);
        auto *row = new SecondItem(m_pChildContainer);
        row->initControls(r, c);
        row->setNodeInfo(node);
        setRowTip(row, node, false);
        m_lstSecondItems.append(row);
        connectRow(row);
        row->setIsPressed(i == 0);
        ++c;
    }
    rebuildChildLayout();
    if (!m_bMultySelect)
        for (int j = 0; j < m_lstSecondItems.size(); ++j)
            m_lstSecondItems.at(j)->setIsPressed(j == m_lstSecondItems.size() - 1);
    m_pChildContainer->setVisible(m_bShowChildren);
}

void DrawerControl::addSecondItem(st_NodeInfoSignal node, int rootIndex, int childIndex)
{
    if (!m_pChildContainer)
        return;
    auto *row = new SecondItem(m_pChildContainer);
    row->initControls(rootIndex, childIndex);
    row->setNodeInfo(node);
    m_pChildLayout->addWidget(row);
    m_lstSecondItems.append(row);
    connectRow(row);
    if (!m_bMultySelect)
        for (int j = 0; j < m_lstSecondItems.size(); ++j)
            m_lstSecondItems.at(j)->setIsPressed(j == m_lstSecondItems.size() - 1);
    m_iSelChild = m_lstSecondItems.size() - 1;
}

void DrawerControl::updateSecondData(int childIndex, st_NodeInfoSignal &node)
{
    SecondItem *row = m_lstSecondItems.value(childIndex);
    if (!row)
        return;
    row->setNodeInfo(node);
    setRowTip(row, node, true);
}

void DrawerControl::setSecondItemSelected(int childIndex)
{
    for (int j = 0; j < m_lstSecondItems.size(); ++j)
        m_lstSecondItems.at(j)->setIsPressed(j == childIndex);
    m_iSelChild = childIndex;
    m_lstSelPath = {m_iIndex, childIndex};
    emit signal_OnCurrentItemClicked(m_lstSelPath);
}

void DrawerControl::reTranslateUI()
{
    if (m_pRootItem)
        m_pRootItem->reTranslateUI();
    for (SecondItem *row : qAsConst(m_lstSecondItems))
        row->reTranslateUI();
}

void DrawerControl::releaseSelf()
{
    qDebug() << "[Lumeo]::DrawerControl::releaseSelf";
    if (m_pDrag) {
        setParent(nullptr);
        hide();
        return;
    }
    deleteLater();
    qDebug() << "[Lumeo]::DrawerControl::releaseSelf delete";
}

void DrawerControl::slot_OnRootItemClicked()
{
    m_bDragRoot = true;
    m_stSelNodeInfo = getRootInfo();
    m_lstSelPath = {m_iIndex};
}

void DrawerControl::slot_OnSecondItemClicked()
{
    const int i = m_lstSecondItems.indexOf(qobject_cast<SecondItem *>(sender()));
    if (i >= 0) {
        m_bDragRoot = false;
        if (!m_bMultySelect)
            for (int j = 0; j < m_lstSecondItems.size(); ++j)
                m_lstSecondItems.at(j)->setIsPressed(j == i);
        m_iSelChild = i;
        m_stSelNodeInfo = m_lstSecondItems.at(i)->getNodeInfo();
    }
    m_lstSelPath = {m_iIndex, m_iSelChild};
    emit signal_OnCurrentItemClicked(m_lstSelPath);
}

void DrawerControl::slot_OnIsShowChildItems(bool bIsShow)
{
    m_bShowChildren = bIsShow;
    if (m_pChildContainer)
        m_pChildContainer->setVisible(bIsShow);
}

void DrawerControl::slot_OnEditBtnClicked()
{
    emit signal_OnEditBtnClicked(m_lstSelPath);
}

void DrawerControl::slot_OnDeleteBtnClicked()
{
    emit signal_OnDeleteBtnClicked(m_lstSelPath);
}

void DrawerControl::slot_OnSecondItemCaptureBtnClicked()
{
    emit signal_OnCaptureBtnClicked(m_lstSelPath);
}

void DrawerControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_ptDragStart = event->pos();
    CLanguageTranslateFrame::mousePressEvent(event);
}

void DrawerControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_pRootItem)
        m_pRootItem->setIsShowChildItem(!m_bShowChildren);
    CLanguageTranslateFrame::mouseDoubleClickEvent(event);
}

void DrawerControl::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_bDragEnabled
        && (event->pos() - m_ptDragStart).manhattanLength() >= QApplication::startDragDistance()
        && getDragedInWhichSecondItem(event->globalPos()) != -1)
        performDrag();
    CLanguageTranslateFrame::mouseMoveEvent(event);
}

void DrawerControl::setIsDrag(bool enable)
{
    m_bDragEnabled = enable;
    setAcceptDrops(enable);
}

bool DrawerControl::isCanBeDragged() const
{
    return !m_bDragRoot;
}

QPixmap DrawerControl::dragPixmap() const
{
    QPixmap pixmap(SignalDrawerControlBackImagePath::strDragImagePath);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Arial"), 12, 50, false);
    painter.setFont(font);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawText(QRect(25, 7, 100, 18), dragLabel());
    return pixmap;
}

void DrawerControl::performDrag()
{
    if (!isCanBeDragged())
        return;
    if (m_stSelNodeInfo.strNodeName.isEmpty()) {
        const st_NodeInfoSignal &n = m_stSelNodeInfo;
        qDebug() << "m_stSelNodeInfo.strNodeName.isEmpty" << ", strSourceName:" << n.strSourceName
                 << ", isOnline:" << n.isOnline << ", iType:" << n.iType << ", eInputSourceType:" << int(n.eInputSourceType)
                 << ", showOpBtn:" << n.showOpBtn << ", iInputSourceNo:" << n.iInputSourceNo
                 << ", iSignalGroupNo:" << n.iSignalGroupNo;
        return;
    }
    auto *mime = new QMimeData;
    mime->setText(dragPayload());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    m_pDrag = drag;
    drag->setPixmap(dragPixmap());
    connect(drag, &QObject::destroyed, this, &DrawerControl::slot_releaseDrag);
    drag->exec(Qt::MoveAction);
    // This variant reports no completed drag: the signal tree's drop completion is
    // reachable only by a direct call.
}

void DrawerControl::slot_releaseDrag()
{
    qDebug() << "[Lumeo]::DrawerControl::slot_releaseDrag";
    m_pDrag = nullptr;
    if (!parent()) {
        qDebug() << "[Lumeo]::DrawerControl::slot_releaseDrag deleteLater";
        deleteLater();
        qDebug() << "[Lumeo]::DrawerControl::slot_releaseDrag deleteLater end";
    }
    qDebug() << "[Lumeo]::DrawerControl::slot_releaseDrag end";
}

bool DrawerControl::acceptsSource(QObject *source) const
{
    auto *drawer = qobject_cast<DrawerControl *>(source);
    return drawer && drawer != this;
}

void DrawerControl::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsSource(event->source())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void DrawerControl::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptsSource(event->source())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void DrawerControl::handleDrop(QObject *source, const QString &payload, QPoint pos)
{
    if (!acceptsSource(source))
        return;
    QList<int> src;
    for (const QString &part : payload.split(QLatin1Char(',')))
        src.append(part.toInt());
    QList<int> dst{m_iIndex};
    const int row = getDragedInWhichSecondItem(mapToGlobal(pos));
    if (row != -1)
        dst.append(row);
    emit signal_OnItemsIsDraged(src, dst);
}

void DrawerControl::dropEvent(QDropEvent *event)
{
    if (!acceptsSource(event->source()))
        return;
    event->setDropAction(Qt::MoveAction);
    event->accept();
    handleDrop(event->source(), event->mimeData()->text(), event->pos());
}
