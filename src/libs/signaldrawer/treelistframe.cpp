/*
 * Keeps a list of drawers, one per root of the signal tree, and shows them in a vertical layout
 * inside a scroll area. The list order decides: the layout is refilled from it and the drawers
 * take their numbers from it. Items are addressed by a path, {root} or {root, child}, and clicks
 * in a drawer are passed on as this frame's own signals. A drag comes in two steps, first the two
 * paths, then the completion that uses them. initControls must run before items are added, because
 * addItem does nothing without the container.
 */
#include "treelistframe.h"

#include "drawercontrol.h"

#include <scrollbarex.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TreeListFrame::TreeListFrame(QWidget *parent) : CLanguageTranslateFrame(parent)
{
    setObjectName(QStringLiteral("TreeListFrame"));
}

TreeListFrame::~TreeListFrame()
{
    qDebug() << "[Lumeo]::TreeListFrame::~TreeListFrame()";
    // The layout still exists here, since child objects are deleted later by the base class
    // destructors, so clearItems can refill it.
    clearItems();
    qDebug() << "[Lumeo]::TreeListFrame::~TreeListFrame() end";
}

void TreeListFrame::initControls()
{
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setSpacing(16);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pDrawerContainer = new CLanguageTranslateFrame(this);
    m_pDrawerContainer->setObjectName(QStringLiteral("DrawerContainer"));
    m_pDrawerLayout = new QVBoxLayout(m_pDrawerContainer);
    m_pDrawerLayout->setSpacing(16);
    m_pDrawerLayout->setContentsMargins(0, 0, 0, 0);
    // Made without a parent; adding it to the main layout below gives it to this frame.
    m_pScrollArea = new QScrollArea();
    ScrollBarEx(m_pScrollArea->verticalScrollBar(), true).setTreeVerticalStyle();
    ScrollBarEx(m_pScrollArea->horizontalScrollBar(), true).setTreeHorizontalStyle();
    m_pScrollArea->setContentsMargins(10, 0, 0, 0);
    m_pScrollArea->setWidgetResizable(true);
    // Qt wants the container's layout in place before this call, which also makes the scroll area
    // the container's owner.
    m_pScrollArea->setWidget(m_pDrawerContainer);
    m_pMainLayout->addWidget(m_pScrollArea);
}

void TreeListFrame::rebuildLayout()
{
    // Deleting a layout item leaves its widget alive, so the drawers survive and only their places
    // are dropped. The old stretch goes the same way and is added again last, below the drawers.
    while (QLayoutItem *item = m_pDrawerLayout->takeAt(0))
        delete item;
    for (DrawerControl *drawer : qAsConst(m_lstDrawerControls))
        m_pDrawerLayout->addWidget(drawer);
    m_pDrawerLayout->addStretch(0);
}

void TreeListFrame::addItem(st_NodeInfoSignal node, QList<st_NodeInfoSignal> children, int index)
{
    if (!m_pDrawerContainer)
        return;
    // Clamps to the places an insert can use: with three drawers, 7 becomes 3 and appends, while
    // -1 becomes 0.
    index = qBound(0, index, m_lstDrawerControls.size());
    auto *drawer = new DrawerControl(m_pDrawerContainer);
    drawer->initControls(node.iType == 0 ? em_SingleRootControl : em_GroupRootControl, index);
    drawer->setIsDrag(m_bIsDrag);
    drawer->updateRootData(node);
    // Without children the drawer ends up as a single root, even when iType asked for a group
    // above.
    if (!children.isEmpty())
        drawer->addSecond(children);
    else
        drawer->setRootControlType(em_SingleRootControl);
    m_lstDrawerControls.insert(index, drawer);
    connect(drawer, &DrawerControl::signal_OnCurrentItemClicked, this, &TreeListFrame::signal_OnCurrentItemClicked);
    connect(drawer, &DrawerControl::signal_OnItemsIsDraged, this, &TreeListFrame::slot_OnItemsIsDraged);
    // Queued, so the drop is handled from the event loop after the drawer has finished emitting.
    // The paths come through the direct connection above and are stored by then, provided the
    // drawer emits them first.
    connect(drawer, &DrawerControl::signal_OnCompleteDraged, this, &TreeListFrame::slot_OnCompleteDraged,
            Qt::QueuedConnection);
    connect(drawer, &DrawerControl::signal_OnCaptureBtnClicked, this, &TreeListFrame::signal_OnCaptureBtnClicked);
    connect(drawer, &DrawerControl::signal_OnEditBtnClicked, this, &TreeListFrame::signal_OnEditBtnClicked);
    connect(drawer, &DrawerControl::signal_OnDeleteBtnClicked, this, &TreeListFrame::signal_OnDeleteBtnClicked);
    rebuildLayout();
    // An insert in the middle moves the drawers behind it: with a new one placed at 1 of three,
    // the old 1 and 2 become 2 and 3.
    updateControlOrder();
}

void TreeListFrame::addRootItem(st_NodeInfoSignal &node)
{
    addItem(node, {}, m_lstDrawerControls.size());
    updateControlOrder();
}

void TreeListFrame::addRootItem(st_NodeInfoSignal &node, QList<st_NodeInfoSignal> children)
{
    addItem(node, children, m_lstDrawerControls.size());
}

void TreeListFrame::addSecondItem(int root, QList<st_NodeInfoSignal> children)
{
    // QList::value gives null for an index out of range, so an unknown root is skipped without a
    // range check.
    if (DrawerControl *drawer = m_lstDrawerControls.value(root))
        drawer->addSecond(children);
    updateControlOrder();
}

void TreeListFrame::deleteItem(int root)
{
    if (root >= 0 && root < m_lstDrawerControls.size()) {
        // Taken out of the list before the release, so that lookups and the renumbering no longer
        // meet it. Deleting 1 of four turns 2 and 3 into 1 and 2.
        DrawerControl *drawer = m_lstDrawerControls.takeAt(root);
        disconnect(drawer, &DrawerControl::signal_OnCurrentItemClicked, this,
                   &TreeListFrame::signal_OnCurrentItemClicked);
        // A hidden widget takes no room in a layout, so the gap closes without a rebuild.
        drawer->hide();
        drawer->releaseSelf();
    }
    updateControlOrder();
}

void TreeListFrame::deleteSecondItem(int root, int child)
{
    if (DrawerControl *drawer = m_lstDrawerControls.value(root))
        drawer->deleteSecondItem(child);
    updateControlOrder();
}

void TreeListFrame::clearItems()
{
    for (DrawerControl *drawer : qAsConst(m_lstDrawerControls)) {
        disconnect(drawer, &DrawerControl::signal_OnCurrentItemClicked, this,
                   &TreeListFrame::signal_OnCurrentItemClicked);
        // Cleared drawers leave the layout at once, though their deletion waits.
        drawer->hide();
        drawer->releaseSelf();
    }
    // Emptied before the rebuild, which would otherwise put the released drawers back into the
    // layout.
    m_lstDrawerControls.clear();
    // Null when initControls never ran, which the destructor can meet too.
    if (m_pDrawerLayout)
        rebuildLayout();
}

void TreeListFrame::modifyItemData(QList<int> path, st_NodeInfoSignal &node)
{
    // One entry names a root, two name a root and its child; a path of another length changes
    // nothing.
    if (path.isEmpty() || path.size() > 2)
        return;
    DrawerControl *drawer = m_lstDrawerControls.value(path.at(0));
    if (!drawer)
        return;
    if (path.size() == 1)
        drawer->updateRootData(node);
    else
        drawer->updateSecondData(path.at(1), node);
}

// On a bad path or an unknown root, out keeps what the caller put in. getItemSignalNode also tells
// whether the item was found.
void TreeListFrame::getItemInfo(QList<int> path, st_NodeInfoSignal &out) const
{
    if (path.isEmpty() || path.size() > 2)
        return;
    DrawerControl *drawer = m_lstDrawerControls.value(path.at(0));
    if (!drawer)
        return;
    if (path.size() == 1)
        out = drawer->getRootInfo();
    else
        drawer->getSecondInfo(path.at(1), out);
}

QPair<bool, st_NodeInfoSignal> TreeListFrame::getItemSignalNode(const QList<int> &path) const
{
    st_NodeInfoSignal node;
    if (path.isEmpty() || path.size() > 2)
        return {false, node};
    DrawerControl *drawer = m_lstDrawerControls.value(path.at(0));
    if (!drawer)
        return {false, node};
    // A missing row is not found, so a caller can tell it apart from a default row.
    if (path.size() == 2 && (path.at(1) < 0 || path.at(1) >= drawer->secondItemCount()))
        return {false, node};
    getItemInfo(path, node);
    return {true, node};
}

void TreeListFrame::setIsDrag(bool drag)
{
    // Kept as well as passed on, because addItem gives it to drawers made later.
    m_bIsDrag = drag;
    for (DrawerControl *drawer : qAsConst(m_lstDrawerControls))
        drawer->setIsDrag(drag);
}

void TreeListFrame::setCurSelItem(QList<int> path)
{
    if (path.size() == 1) {
        for (int k = 0; k < m_lstDrawerControls.size(); ++k) {
            if (k == path.at(0)) {
                m_lstDrawerControls.at(k)->setRootItemIsSelected(true);
                return;
            }
            m_lstDrawerControls.at(k)->setRootItemIsSelected(false);
        }
    } else if (path.size() == 2) {
        if (DrawerControl *drawer = m_lstDrawerControls.value(path.at(0)))
            drawer->setSecondItemSelected(path.at(1));
    }
}

void TreeListFrame::setIsShowChildItem(int root, bool show)
{
    if (DrawerControl *drawer = m_lstDrawerControls.value(root))
        drawer->setIsShowChildItem(show);
}

QStringList TreeListFrame::getNewDrawerItemName() const
{
    QList<QStringList> names;
    for (DrawerControl *drawer : m_lstDrawerControls)
        names.append(drawer->getRootInfo().strNodeName);
    // Takes the lowest free number: with 1 and 3 in use, the new name ends in 2.
    for (int n = 1;; ++n) {
        const QString candidate = SignalDrawerOtherVariable::strNewDeviceCombineName + QString::number(n);
        bool taken = false;
        for (const QStringList &list : qAsConst(names))
            taken = taken || list.contains(candidate);
        if (!taken)
            return {candidate};
    }
}

st_NodeInfoSignal TreeListFrame::getNewDrawerInfo()
{
    // Emitted first, so that a directly connected receiver can call setNewRootName before the name
    // is read below. Without an answer the generated name is used.
    emit signal_OnGetNewRootName();
    st_NodeInfoSignal node;
    node.strNodeName = m_lstNewRootName.isEmpty() ? getNewDrawerItemName() : m_lstNewRootName;
    return node;
}

void TreeListFrame::updateControlOrder()
{
    for (int k = 0; k < m_lstDrawerControls.size(); ++k)
        m_lstDrawerControls.at(k)->updateControlIndex(k);
}

void TreeListFrame::reTranslateUI()
{
    for (DrawerControl *drawer : qAsConst(m_lstDrawerControls))
        drawer->reTranslateUI();
}

void TreeListFrame::slot_OnItemsIsDraged(QList<int> lstSrc, QList<int> lstDst)
{
    // Only stored here; completeDragedDeal reads them when the queued completion runs.
    m_lstSourceIndex = lstSrc;
    m_lstDestinationIndex = lstDst;
}

void TreeListFrame::slot_OnCompleteDraged()
{
    completeDragedDeal();
    updateControlOrder();
}

void TreeListFrame::completeDragedDeal()
{
    st_NodeInfoSignal srcNode;
    st_NodeInfoSignal dstNode;
    getItemInfo(m_lstSourceIndex, srcNode);
    getItemInfo(m_lstDestinationIndex, dstNode);
    // Also catches a completion with no stored paths: both nodes are then still default ones with
    // the same source name.
    if (srcNode.strSourceName == dstNode.strSourceName)
        return;
    // A drop on a child row makes a new root drawer holding both nodes. It is appended, so the
    // existing drawers keep their indexes and the two stored paths stay valid for the signals
    // below.
    if (m_lstDestinationIndex.size() == 2) {
        st_NodeInfoSignal newNode = getNewDrawerInfo();
        addItem(newNode, {srcNode, dstNode}, m_lstDrawerControls.size());
        // Used up, so that the next new drawer does not get the same name.
        m_lstNewRootName.clear();
        // The new drawer is the last one: with four before, the size is now 5 and k is 4.
        const int k = m_lstDrawerControls.size() - 1;
        emit signal_OnAddRootItem(newNode.strNodeName.value(0));
        emit signal_OnAddSecondItems(m_lstSourceIndex, {k});
        emit signal_OnAddSecondItems(m_lstDestinationIndex, {k});
    } else if (m_lstDestinationIndex.size() == 1) {
        if (dstNode.iType == 0)
            return;
        if (dstNode.iType == 1) {
            addSecondItem(m_lstDestinationIndex.at(0), {srcNode});
            emit signal_OnAddSecondItems(m_lstSourceIndex, m_lstDestinationIndex);
        }
    }
    m_lstSourceIndex.clear();
    m_lstDestinationIndex.clear();
}

// True means the root was passed to the target; removing the dragged drawer is not part of this
// method.
bool ItemChangeControllor::changeDrawerControl(QFrame *, DrawerControl *dragged, DrawerControl *target)
{
    if (!dragged || !target || !dragged->getIsDargedItem())
        return false;
    target->addSecondItem(dragged->getRootInfo(), 0, 0);
    return true;
}
