/*
 * Keeps an ordered list of drawers in a scroll area and carries out drag and drop between them.
 * Rows are addressed by paths: {2} is the header of the third drawer, {2, 0} its first member.
 * Since paths are looked up by list position, drawers are renumbered after each insertion or
 * removal. A drag first stores its two paths; a queued slot then resolves them to devices, checks
 * that they may be joined, rearranges the drawers and tells listeners. Node records carry an
 * untyped token, and the kind of row decides what it is cast to.
 */
#include "treelistframe.h"

#include "drawercontrol.h"

#include <custommegbox.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <lumeowidgets.h>
#include <scrollbarex.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;

namespace {
// Shared by all frames in the process and read when a drag completes, so a new value affects later
// drags only.
int g_refreshDelayMs = 350;
}

int TreeListFrame::refreshDelayMs()
{
    return g_refreshDelayMs;
}

void TreeListFrame::setRefreshDelayMs(int ms)
{
    g_refreshDelayMs = ms;
}

TreeListFrame::TreeListFrame(QWidget *parent) : CLanguageTranslateFrame(parent)
{
    setObjectName(QStringLiteral("TreeListFrame"));
    setProperty("isLumeo", true);
    setProperty("isTreeListFrameYs", true);
}

TreeListFrame::~TreeListFrame() = default;

// Has to run before items are added: addItem returns without a word while there is no container.
void TreeListFrame::initControls()
{
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setSpacing(16);
    m_pMainLayout->setContentsMargins(18, 0, 0, 0);
    m_pDrawerContainer = new QFrame(this);
    m_pDrawerContainer->setObjectName(QStringLiteral("DrawerContainer"));
    m_pDrawerLayout = new QVBoxLayout(m_pDrawerContainer);
    m_pDrawerLayout->setSpacing(16);
    m_pDrawerLayout->setContentsMargins(0, 0, 10, 0);
    // Created without a parent; adding it to the main layout below gives it to this frame.
    m_pScrollArea = new QScrollArea();
    ScrollBarEx(m_pScrollArea->verticalScrollBar(), true).setTreeVerticalStyle();
    ScrollBarEx(m_pScrollArea->horizontalScrollBar(), true).setTreeHorizontalStyle();
    m_pScrollArea->setContentsMargins(10, 0, 0, 0);
    m_pScrollArea->setWidgetResizable(true);
    // The scroll area takes ownership of the container here, although it was created as a child of
    // the frame.
    m_pScrollArea->setWidget(m_pDrawerContainer);
    m_pMainLayout->addWidget(m_pScrollArea);
}

void TreeListFrame::rebuildLayout()
{
    // Deletes the layout items only. The drawers are widgets owned by the container and are put
    // back in list order below.
    while (QLayoutItem *item = m_pDrawerLayout->takeAt(0))
        delete item;
    for (DrawerControl *drawer : qAsConst(m_lstDrawerControls))
        m_pDrawerLayout->addWidget(drawer);
    m_pDrawerLayout->addStretch(0);
}

void TreeListFrame::addItem(st_NodeInfoDevice node, QList<st_NodeInfoDevice> children, int index)
{
    if (!m_pDrawerContainer)
        return;
    // Clamps the position: with three drawers, 7 becomes 3 and -1 becomes 0.
    index = qBound(0, index, m_lstDrawerControls.size());
    auto *drawer = new DrawerControl(m_pDrawerContainer);
    drawer->initControls(DeviceTreeRootItemType(node.iType), index);
    drawer->setIsDrag(m_bIsDrag);
    drawer->updateRootData(node);
    if (!children.isEmpty())
        drawer->addSecond(children);
    else
        drawer->setRootControlType(DeviceRootItem);
    m_lstDrawerControls.insert(index, drawer);
    // Qt runs connections in the order they were made, so outside listeners hear of the click
    // before slot_OnCurrentItemClicked clears the other drawers.
    connect(drawer, &DrawerControl::signal_OnCurrentItemClicked, this, &TreeListFrame::signal_OnCurrentItemClicked);
    connect(drawer, &DrawerControl::signal_OnCurrentItemClicked, this, &TreeListFrame::slot_OnCurrentItemClicked);
    connect(drawer, &DrawerControl::signal_OnItemsIsDraged, this, &TreeListFrame::slot_OnItemsIsDraged);
    // Queued because the handler may delete the very drawer that emits this signal; it runs from
    // the event loop instead of inside the emit.
    connect(drawer, &DrawerControl::signal_OnCompleteDraged, this, &TreeListFrame::slot_OnCompleteDraged,
            Qt::QueuedConnection);
    connect(drawer, &DrawerControl::signal_OnEditBtnClicked, this, &TreeListFrame::signal_OnEditBtnClicked);
    connect(drawer, &DrawerControl::signal_OnDeleteBtnClicked, this, &TreeListFrame::signal_OnDeleteBtnClicked);
    connect(drawer, &DrawerControl::signal_OnRemoveBtnClicked, this, &TreeListFrame::signal_OnRemoveBtnClicked);
    rebuildLayout();
    updateDrawerControlsIndex();
}

void TreeListFrame::addRootItem(st_NodeInfoDevice &node)
{
    addItem(node, {}, m_lstDrawerControls.size());
    updateDrawerControlsIndex();
}

void TreeListFrame::addRootItem(st_NodeInfoDevice &node, QList<st_NodeInfoDevice> children)
{
    addItem(node, children, m_lstDrawerControls.size());
}

void TreeListFrame::addSecondItem(int root, QList<st_NodeInfoDevice> children)
{
    // value() yields null for a negative or too large position, so a bad root index adds nothing.
    if (DrawerControl *drawer = m_lstDrawerControls.value(root))
        drawer->addSecond(children);
    updateDrawerControlsIndex();
}

// The caller must have taken the drawer out of the list already. Its click signals are cut first,
// so a click raised during release can neither reach listeners nor change the selection of the
// remaining drawers.
void TreeListFrame::detach(DrawerControl *drawer)
{
    disconnect(drawer, &DrawerControl::signal_OnCurrentItemClicked, this, &TreeListFrame::signal_OnCurrentItemClicked);
    disconnect(drawer, &DrawerControl::signal_OnCurrentItemClicked, this, &TreeListFrame::slot_OnCurrentItemClicked);
    // A drawer may be the source of a running drag: it goes through releaseSelf.
    drawer->releaseSelf();
}

void TreeListFrame::deleteItem(int root)
{
    // An index out of range is ignored. takeAt removes the drawer from the list before it is
    // released, so no lookup can return it afterwards.
    if (root >= 0 && root < m_lstDrawerControls.size())
        detach(m_lstDrawerControls.takeAt(root));
    updateDrawerControlsIndex();
}

void TreeListFrame::deleteSecondItem(int root, int child)
{
    if (DrawerControl *drawer = m_lstDrawerControls.value(root))
        drawer->deleteSecondItem(child);
    updateDrawerControlsIndex();
}

void TreeListFrame::clearItems()
{
    const QList<DrawerControl *> drawers = m_lstDrawerControls;
    // Emptied before the drawers are released, so code reached from a release finds no drawer that
    // is on its way out.
    m_lstDrawerControls.clear();
    for (DrawerControl *drawer : drawers)
        detach(drawer);
    if (m_pDrawerLayout)
        rebuildLayout();
    updateDrawerControlsIndex();
}

void TreeListFrame::modifyItemData(QList<int> path, st_NodeInfoDevice &node)
{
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

// Leaves out untouched when the path has a wrong length or names no drawer, and reports nothing
// about it; getItemDeviceNode is the variant that returns a success flag.
void TreeListFrame::getItemInfo(QList<int> path, st_NodeInfoDevice &out) const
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

QPair<bool, st_NodeInfoDevice> TreeListFrame::getItemDeviceNode(const QList<int> &path) const
{
    st_NodeInfoDevice node;
    if (path.isEmpty() || path.size() > 2)
        return {false, node};
    DrawerControl *drawer = m_lstDrawerControls.value(path.at(0));
    if (!drawer)
        return {false, node};
    // The member index is checked here because getItemInfo gives no sign of a missing member.
    if (path.size() == 2 && (path.at(1) < 0 || path.at(1) >= drawer->secondItemCount()))
        return {false, node};
    getItemInfo(path, node);
    return {true, node};
}

void TreeListFrame::setIsDrag(bool drag)
{
    m_bIsDrag = drag;
    for (DrawerControl *drawer : qAsConst(m_lstDrawerControls))
        drawer->setIsDrag(drag);
}

void TreeListFrame::setCurSelItem(QList<int> path)
{
    if (path.size() == 1) {
        // Copy: the click echo may reach listeners that change the drawers.
        const QList<DrawerControl *> drawers = m_lstDrawerControls;
        // Drawers ahead of the target are cleared and the loop ends at the target; those behind it
        // are left to slot_OnCurrentItemClicked when the click signal arrives. With three drawers,
        // {1} clears 0 and selects 1, while {9} matches none and clears all three.
        for (int k = 0; k < drawers.size(); ++k) {
            if (k == path.at(0)) {
                drawers.at(k)->setRootItemIsSelected(true);
                return;
            }
            drawers.at(k)->setRootItemIsSelected(false);
        }
    } else if (path.size() == 2) {
        if (DrawerControl *drawer = m_lstDrawerControls.value(path.at(0)))
            drawer->setSecondItemSelected(path.at(1));
    }
}

// Each drawer must know its own position, because the paths it reports are looked up in this list.
// Skipping this after a change would make a path point at a neighbour.
void TreeListFrame::updateDrawerControlsIndex()
{
    for (int k = 0; k < m_lstDrawerControls.size(); ++k)
        m_lstDrawerControls.at(k)->updateControlIndex(k);
}

void TreeListFrame::reTranslateUI()
{
    for (DrawerControl *drawer : qAsConst(m_lstDrawerControls))
        drawer->reTranslateUI();
}

QWidget *TreeListFrame::getMainWindow()
{
    return Lumeowidgets::getInstance()->getMainWindow();
}

void TreeListFrame::slot_OnCurrentItemClicked(QList<int> lst)
{
    if (lst.isEmpty())
        return;
    // Works on a copy, as in setCurSelItem. The clicked drawer is left alone, since its own rows
    // hold the new selection.
    const QList<DrawerControl *> drawers = m_lstDrawerControls;
    for (int k = 0; k < drawers.size(); ++k)
        if (k != lst.at(0))
            drawers.at(k)->setRootItemIsSelected(false);
}

// Only remembers the paths. They are positions, so they hold as long as the drawers are not
// reordered before slot_OnCompleteDraged runs.
void TreeListFrame::slot_OnItemsIsDraged(QList<int> lstSrc, QList<int> lstDst)
{
    m_lstSourceIndex = lstSrc;
    m_lstDestinationIndex = lstDst;
}

// A path that leads nowhere gives a default node here, with no failure flag.
QPair<st_NodeInfoDevice, st_NodeInfoDevice> TreeListFrame::getDeviceNodesByItemsIndex(const QList<int> &src,
                                                                                     const QList<int> &dst) const
{
    st_NodeInfoDevice srcNode;
    st_NodeInfoDevice dstNode;
    getItemInfo(src, srcNode);
    getItemInfo(dst, dstNode);
    return {srcNode, dstNode};
}

// The flag tells whether the lookup worked, not whether a device was found: a group without a
// token, or a live group without members, gives true with a default record. A group no longer in
// the registry, or a single device without a token, gives false.
QPair<bool, DeviceBaseInfo> TreeListFrame::getDeviceBaseInfoByDeviceNode(const st_NodeInfoDevice &node) const
{
    if (node.iType == CombineRootItem || node.iType == OneControlOverRootItem) {
        if (!node.pUserToken)
            return {true, DeviceBaseInfo()};
        // A group token is resolved against the registry's live groups: a group the
        // registry has since destroyed is never dereferenced.
        auto *group = static_cast<StateModel::DeviceDataInfo *>(node.pUserToken);
        if (!DeviceBookModel::getInstance()->getAllCombineDevice().contains(group))
            return {false, DeviceBaseInfo()};
        // The first key in the member map stands for the whole group when models are compared.
        const auto members = group->getDeviceData();
        return {true, members.isEmpty() ? DeviceBaseInfo() : members.firstKey()};
    }
    if (node.iType == DeviceRootItem && node.pUserToken)
        return {true, *static_cast<const DeviceBaseInfo *>(node.pUserToken)};
    return {false, DeviceBaseInfo()};
}

QPair<bool, DeviceBaseInfo> TreeListFrame::getDeviceInfoByItemIndex(const QList<int> &path) const
{
    const QPair<bool, st_NodeInfoDevice> node = getItemDeviceNode(path);
    if (!node.first)
        return {false, DeviceBaseInfo()};
    // A member row always stands for its device: a group read at start gives its members
    // the group's kind, yet their token is the device record, never a group record.
    if (path.size() == 2) {
        if (!node.second.pUserToken)
            return {false, DeviceBaseInfo()};
        return {true, *static_cast<const DeviceBaseInfo *>(node.second.pUserToken)};
    }
    // A header row may be a device or a group, so its kind decides how the token is read.
    return getDeviceBaseInfoByDeviceNode(node.second);
}

QPair<bool, QPair<DeviceBaseInfo, DeviceBaseInfo>> TreeListFrame::getDeviceInfosByItemsIndex(const QList<int> &src,
                                                                                           const QList<int> &dst) const
{
    const QPair<bool, DeviceBaseInfo> s = getDeviceInfoByItemIndex(src);
    QPair<bool, DeviceBaseInfo> d{false, DeviceBaseInfo()};
    // The destination is looked up only if the source was found; the combined flag needs both.
    if (s.first)
        d = getDeviceInfoByItemIndex(dst);
    return {s.first && d.first, {s.second, d.second}};
}

// Runs a finished drag through its checks in order: both paths must resolve, the models must fit,
// the mode must allow it, and at least one way of joining must be supported. Each failed check
// returns before any drawer has been changed.
void TreeListFrame::slot_OnCompleteDraged()
{
    qDebug() << "m_lstSourceIndex:" << m_lstSourceIndex << ";m_lstDestinationIndex:" << m_lstDestinationIndex;
    const auto infos = getDeviceInfosByItemsIndex(m_lstSourceIndex, m_lstDestinationIndex);
    if (!infos.first) {
        qDebug() << "return false";
        return;
    }
    DeviceBaseInfo src = infos.second.first;
    DeviceBaseInfo dst = infos.second.second;
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    // Takes a literal marked with QT_TR_NOOP, so translation tools can collect the text while tr()
    // looks it up at run time.
    auto refuse = [](const char *text) {
        CustomMegBox::informationMessageBox(getMainWindow(), tr("Tips"), tr(text), tr("OK"));
    };

    bool combine = false;
    // A destination that can combine accepts only a source with the same model id and protocol
    // version. A mismatch ends the drag here, even if one-control-over would be supported.
    if (registry->isSupportDeviceCombine(dst)) {
        if (src.getDevModelID() == dst.getDevModelID() && src.getProtolVersion() == dst.getProtolVersion()) {
            combine = true;
        } else {
            refuse(QT_TR_NOOP("Only same type device support combine!"));
            return;
        }
    }
    const bool oneControlOver =
        registry->isSupportDeviceOneControlOver(dst) && registry->isSupportDeviceOneControlOver(src);

    StateModel::DeviceControlDataModel *controls = StateModel::DeviceControlDataModel::getInstance();
    StateModel::DeviceControlData *dstData = controls->findDeviceControlData(dst);
    StateModel::DeviceControlData *srcData = controls->findDeviceControlData(src);
    // The mode can be compared only when both control records exist; one side in the blocked mode
    // is enough to refuse.
    if (dstData && srcData) {
        StateModel::GlobalInfo dstInfo;
        StateModel::GlobalInfo srcInfo;
        dstData->getGlobalInfo(dstInfo);
        srcData->getGlobalInfo(srcInfo);
        if (int(dstInfo.getDeviceModel()) == 1 || int(srcInfo.getDeviceModel()) == 1) {
            refuse(QT_TR_NOOP("Not available in Bypass mode!"));
            return;
        }
    }

    if (!combine && !oneControlOver) {
        refuse(QT_TR_NOOP("The current device is not support combine or not support One control over!"));
        return;
    }
    // May delete the dragged rows and run listeners. src and dst are copies of the device records,
    // so they can still be used below.
    completeDragedDeal();
    updateDrawerControlsIndex();
    const bool needsRefresh = registry->isDeviceWF900(dst) || registry->isDeviceWF500(dst)
        || registry->isDeviceWF300(dst) || registry->isDeviceBQF500(dst) || registry->isDeviceBQF300(dst);
    if (!needsRefresh) {
        emit signal_OnCompleteDragDeal();
        return;
    }
    // The devices need a moment before they are read again; a timer instead of a busy
    // wait, so the frame cannot be rebuilt or destroyed under this call.
    QPointer<TreeListFrame> self(this);
    // With the frame as context, the timer call is dropped if the frame is destroyed first. The
    // delay is read now, so changing it later does not move a pending refresh.
    QTimer::singleShot(g_refreshDelayMs, this, [self]() {
        if (!self)
            return;
        emit self->signal_OnRefreshDevice();
        // Tested again because a listener of the refresh signal may have destroyed the frame.
        if (self)
            emit self->signal_OnCompleteDragDeal();
    });
}

void TreeListFrame::removeSource(const QList<int> &path)
{
    if (path.size() == 1)
        deleteItem(path.at(0));
    else if (path.size() == 2)
        deleteSecondItem(path.at(0), path.at(1));
}

// The signal works as a question: a listener must have filled m_lstNewRootName by the time emit
// returns, so it has to be connected directly. A queued answer would come too late for this node.
st_NodeInfoDevice TreeListFrame::getNewDrawerInfo(DeviceTreeRootItemType itemType)
{
    emit signal_OnGetNewRootName(itemType);
    st_NodeInfoDevice node;
    node.strNodeName = m_lstNewRootName;
    node.iType = itemType;
    return node;
}

// Moves the source row according to where it was dropped: on a member or a group header it joins
// that group, on a single device both go into a new group. Call it only after the checks in
// slot_OnCompleteDraged.
void TreeListFrame::completeDragedDeal()
{
    const QList<int> srcPath = m_lstSourceIndex;
    const QList<int> dstPath = m_lstDestinationIndex;
    // Nodes and device records are copied before any row is removed, since the paths no longer fit
    // afterwards.
    const auto nodes = getDeviceNodesByItemsIndex(srcPath, dstPath);
    const st_NodeInfoDevice srcNode = nodes.first;
    const st_NodeInfoDevice dstNode = nodes.second;
    const DeviceBaseInfo src = getDeviceInfoByItemIndex(srcPath).second;
    const DeviceBaseInfo dst = getDeviceInfoByItemIndex(dstPath).second;
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    // Protocol versions need no second comparison: slot_OnCompleteDraged has already turned away a
    // mismatch for a destination that can combine.
    const bool sameKind = src.getDevModelID() == dst.getDevModelID() && registry->isSupportDeviceCombine(src)
        && registry->isSupportDeviceCombine(dst);

    if (dstPath.size() == 2) {
        qDebug() << "1 == st_dstInfo.iType:" << "st_srcInfo.strNodeName:" << srcNode.strNodeName;
        const int r = dstPath.at(0);
        // Dropping on a member means joining its group. Adding comes first because it moves no
        // drawer, so srcPath is still right for the removal. With source {0} and destination {2,
        // 1}, drawer 2 gains the row, drawer 0 goes and the group slides to position 1; the signal
        // still reports {0} and {2}, the positions before the move.
        addSecondItem(r, {srcNode});
        removeSource(srcPath);
        emit signal_OnAddSecondItems(srcPath, {r}, DeviceTreeRootItemType(dstNode.iType));
    } else if (dstPath.size() == 1 && (dstNode.iType == CombineRootItem || dstNode.iType == OneControlOverRootItem)) {
        qDebug() << "1 == st_dstInfo.iType:" << "st_srcInfo.strNodeName:" << srcNode.strNodeName;
        addSecondItem(dstPath.at(0), {srcNode});
        removeSource(srcPath);
        emit signal_OnAddSecondItems(srcPath, dstPath, DeviceTreeRootItemType(dstNode.iType));
    } else if (dstPath.size() == 1 && dstNode.iType == DeviceRootItem) {
        const DeviceTreeRootItemType type = sameKind ? CombineRootItem : OneControlOverRootItem;
        const st_NodeInfoDevice newNode = getNewDrawerInfo(type);
        // Gives an empty string if no name was supplied.
        const QString name = newNode.strNodeName.value(0);
        // Appended at the end, so the positions of the source and destination stay valid for the
        // removals below. The source becomes the first member, the destination the second.
        addItem(newNode, {srcNode, dstNode}, m_lstDrawerControls.size());
        m_lstNewRootName.clear();
        const int r = dstPath.at(0);
        deleteItem(r);
        QList<int> adjusted = srcPath;
        // Removing the destination shifts every later drawer up by one. With source {3} and
        // destination {1}, the source now sits at {2}; with source {0} and destination {2} nothing
        // shifts. For a member path only the drawer part changes, so {3, 1} becomes {2, 1}.
        if (!adjusted.isEmpty() && r < adjusted.at(0))
            adjusted[0] -= 1;
        removeSource(adjusted);
        // Listeners get the unadjusted paths, which describe the tree as it was before the drop.
        emit signal_OnAddCombineItem(name, srcPath, dstPath, type);
    }
    // Empty paths fail the lookup, so another completion without a new drag stops early in
    // slot_OnCompleteDraged.
    m_lstSourceIndex.clear();
    m_lstDestinationIndex.clear();
}

// Copies the dragged drawer's header record into the target as a member and leaves the dragged
// drawer itself in place. Returns false, with nothing changed, if either drawer is null or the
// dragged one is not marked as being dragged.
bool ItemChangeControllor::changeDrawerControl(QFrame *, DrawerControl *dragged, DrawerControl *target)
{
    if (!dragged || !target || !dragged->getIsDargedItem())
        return false;
    target->addSecondItem(dragged->getRootInfo(), 0, 0);
    return true;
}
