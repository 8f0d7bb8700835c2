/*
 * Runs the panel that holds the device tree and the signal tree. A click on a device row makes its
 * device or group the registry's selection, fills the signal tree and announces the change through
 * the manager. Drags and buttons change the model first, and the device tree is then redrawn from
 * it. Group changes wait for earlier window writes, and a new group is shown after its splice
 * writes are answered. Renaming an input goes through a write, a read back and a finish, with a
 * pending flag and a timer to guard it.
 */
#include "navigationframe.h"

#include "navigationframemodel.h"
#include "navigationwidgetmanager.h"

#include <clanguagetranslateframe.h>
#include <combinedevicedata.h>
#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <custommegbox.h>
#include <devicedrawer.h>
#include <renameframe.h>
#include <resultmodel.h>
#include <iconfigure.h>
#include <dispatch/maincontroller.h>

#include <QTime>
#include <signaldrawer.h>

#include <QDebug>
#include <QDrag>
#include <QPointer>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceDataInfo;

namespace Navigation {

// The controls and the model are made in initControls, which must run before the panel is used.
NavigationFrame::NavigationFrame(NavigationWidgetManager *manager) : CLanguageTranslateWidget(nullptr), m_pManager(manager)
{
    setProperty("isLumeo", true);
    setProperty("isNoneBorder", true);
    // A write the device never answers must not keep the rename pending for good.
    m_renameTimeout.setSingleShot(true);
    m_renameTimeout.setInterval(DefaultRenameTimeoutMs);
    // The one timer serves both the write and the read back, as each starts it anew. A time-out
    // that comes when no rename is pending does nothing, since finishRename tests the flag first.
    connect(&m_renameTimeout, &QTimer::timeout, this, [this] { finishRename(false); });
}

NavigationFrame::~NavigationFrame()
{
    // The rename dialogs are opened with the main window as their parent, so they do not go with
    // this widget and are deleted here.
    delete m_pDeviceRenameFrame;
    delete m_pSignalRenameFrame.data();
}

// Builds the tabs and drawers, connects them, creates the model and then shows the first tree. The
// model has to exist before refreshTreeList, which returns at once without it, and the rows have
// to exist before one can be selected.
void NavigationFrame::initControls()
{
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setMargin(0);
    m_pMainLayout->setSpacing(12);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pTabFrame = new CLanguageTranslateFrame(this);
    m_pTabLayout = new QHBoxLayout(m_pTabFrame);
    m_pTabLayout->setMargin(0);
    m_pTabLayout->setSpacing(0);
    m_pTabLayout->setContentsMargins(0, 0, 0, 0);
    m_pTreeFrame = new CLanguageTranslateFrame(this);
    m_pTreeLayout = new QHBoxLayout(m_pTreeFrame);
    m_pTreeLayout->setMargin(0);
    m_pTreeLayout->setSpacing(0);
    m_pTreeLayout->setContentsMargins(0, 0, 0, 0);
    m_pDeviceBtn = new QPushButton(m_pTabFrame);
    m_pDeviceBtn->setObjectName(QStringLiteral("m_Btn_Dev"));
    m_pDeviceBtn->setFixedSize(109, 32);
    m_pSignalBtn = new QPushButton(m_pTabFrame);
    m_pSignalBtn->setObjectName(QStringLiteral("m_Btn_Sig"));
    m_pSignalBtn->setFixedSize(109, 32);

    // The facades place their frames in the tree frame's layout.
    m_pSignalDrawer = new SignalDrawer(m_pTreeFrame);
    m_pSignalDrawer->initControls();
    m_pSignalDrawer->setIsDrag(true);
    m_pSignalDrawer->hide();
    m_pDeviceDrawer = new DeviceDrawer(m_pTreeFrame);
    // The facade is a plain object that does not take the widget it is given as parent.
    m_pDeviceDrawer->setParent(this);
    m_pDeviceDrawer->initControls();
    m_pDeviceDrawer->setIsDrag(true);
    // Taken out and added again to fix the order: the device frame comes first, although the
    // signal drawer was created before it.
    m_pTreeLayout->removeWidget(m_pSignalDrawer->signalDrawerFrameWidget());
    m_pTreeLayout->removeWidget(m_pDeviceDrawer->deviceDrawerFrameWidget());
    m_pTreeLayout->addWidget(m_pDeviceDrawer->deviceDrawerFrameWidget());
    m_pTreeLayout->addWidget(m_pSignalDrawer->signalDrawerFrameWidget());

    m_pTabLayout->addStretch();
    m_pTabLayout->addWidget(m_pDeviceBtn);
    m_pTabLayout->addWidget(m_pSignalBtn);
    m_pTabLayout->addStretch();
    m_pMainLayout->addSpacing(12);
    m_pMainLayout->addWidget(m_pTabFrame);
    m_pMainLayout->addWidget(m_pTreeFrame);

    connect(m_pDeviceBtn, &QPushButton::clicked, this, &NavigationFrame::slot_OnDevicePushButtonClicked);
    connect(m_pSignalBtn, &QPushButton::clicked, this, &NavigationFrame::slot_OnSignalPushButtonClicked);
    connect(m_pDeviceDrawer, &DeviceDrawer::signal_OnCurrentItemClicked, this,
            &NavigationFrame::slot_OnDeviceDrawerItemClicked);
    connect(m_pDeviceDrawer, &DeviceDrawer::signal_OnGetNewRootName, this, &NavigationFrame::slot_OnGetNewDeviceRootName);
    connect(m_pDeviceDrawer, &DeviceDrawer::signal_OnCompleteDragDeal, this, &NavigationFrame::slot_OnCompleteDragDear);
    connect(m_pDeviceDrawer, &DeviceDrawer::signal_OnAddCombineItem, this, &NavigationFrame::slot_OnAddCombinetItem);
    connect(m_pDeviceDrawer, &DeviceDrawer::signal_OnAddSecondItems, this, &NavigationFrame::slot_OnDeviceAddSecondItem);
    connect(m_pDeviceDrawer, &DeviceDrawer::signal_OnEditBtnClicked, this, &NavigationFrame::slot_OnEditBtnClicked);
    connect(m_pSignalDrawer, &SignalDrawer::signal_OnCurrentItemClicked, this,
            &NavigationFrame::slot_OnSignalDrawerItemClicked);
    connect(m_pSignalDrawer, &SignalDrawer::signal_OnEditBtnClicked, this, &NavigationFrame::slot_OnSignalEditbtnClicked);
    connect(m_pDeviceDrawer, &DeviceDrawer::signal_OnDeleteBtnClicked, this,
            &NavigationFrame::slot_OnDeviceDeleteBtnClicked);
    connect(m_pDeviceDrawer, &DeviceDrawer::signal_OnRemoveBtnClicked, this,
            &NavigationFrame::slot_OnDeviceRemoveBtnClicked);

    connect(m_pDeviceDrawer, &DeviceDrawer::signal_refreshDeviceData, this, &NavigationFrame::slot_OnRefreshDeviceData);
    connect(m_pDeviceDrawer, &DeviceDrawer::signal_OnDeleteItem, this, &NavigationFrame::slot_OnDeviceDeleteItem);
    connect(m_pDeviceDrawer, &DeviceDrawer::signal_OnAddRootItem, this, &NavigationFrame::slot_OnDeviceAddRootItem);
    connect(m_pSignalDrawer, &SignalDrawer::signal_OnGetNewRootName, this, &NavigationFrame::slot_OnGetNewSignalRootName);
    connect(m_pSignalDrawer, &SignalDrawer::signal_OnDeleteItem, this, &NavigationFrame::slot_OnSignalDeleteItem);
    connect(m_pSignalDrawer, &SignalDrawer::signal_OnAddRootItem, this, &NavigationFrame::slot_OnSignalAddRootItem);
    connect(m_pSignalDrawer, &SignalDrawer::signal_OnCaptureBtnClicked, this, &NavigationFrame::slot_OnCaptureBtnClicked);
    connect(m_pSignalDrawer, &SignalDrawer::signal_OnAddSecondItems, this, &NavigationFrame::slot_OnSignalAddSecondItem);

    m_pModel = new NavigationFrameModel;
    m_pModel->setParent(this);
    connect(m_pModel, &NavigationFrameModel::signal_ClearAllScenceData, this, &NavigationFrame::slot_ClearAllScenceData);
    connect(DeviceBookModel::getInstance(), &DeviceBookModel::signal_deviceConnectStatusChanged, this,
            &NavigationFrame::slot_OnUpdateDeviceState);
    refreshTreeList();
    m_pDeviceDrawer->setCurSelItem({0});
    if (m_pManager)
        m_pManager->sendNavigationItemChanged(0);
    // The panel starts on the signal tab, so the manager is told of tab 1 after the item change
    // above.
    slot_OnSignalPushButtonClicked();
    // Results are connected last, so none reaches the slots before the model, the drawers and the
    // first tree are there.
    if (StateModel::ResultModel *results = StateModel::ResultModel::getInstance()) {
        connect(results, &StateModel::ResultModel::signal_refreshAllDeviceCompleted, this,
                &NavigationFrame::slot_UpdateControls);
        connect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
                &NavigationFrame::slot_OnSignalStateChanged);
        connect(results, qOverload<int, int>(&StateModel::ResultModel::signal_autoSyncModelData_Changed), this,
                &NavigationFrame::slot_OnAutoSignalStateChanged);
    }
    if (IConfigure *configure = IConfigure::instance())
        connect(this, &NavigationFrame::signal_refreshAllDeviceCompleted, configure,
                &IConfigure::signal_refreshAllDeviceCompleted);
    // The buttons were created without a text and get it here.
    reTranslateUI();
}

void NavigationFrame::reTranslateUI()
{
    if (m_pDeviceBtn && m_pSignalBtn) {
        m_pDeviceBtn->setText(tr("Device"));
        m_pSignalBtn->setText(tr("Signal"));
    }
    if (m_pDeviceDrawer)
        m_pDeviceDrawer->reTranslateUI();
    if (m_pSignalDrawer)
        m_pSignalDrawer->reTranslateUI();
}

void NavigationFrame::refreshTreeList()
{
    if (!m_pModel || !m_pDeviceDrawer)
        return;
    // Fills the model's local lists from the device control data before they are read.
    // refreshTreeListFromLocal leaves this step out and shows changes that were made in the model
    // itself, such as a new group name.
    m_pModel->loadDeviceDataInfoFromDeviceControlDataModel();
    QList<NavigationFrameModel::DevicePair> pairs = m_pModel->getDeviceDataInfoFromLocal();
    // A drag still under way is ended before the rows it started from are cleared. The other
    // places that rebuild a tree keep the same order.
    QDrag::cancel();
    m_pDeviceDrawer->clearTree();
    m_pDeviceDrawer->updateTreeList(pairs);
}

void NavigationFrame::refreshTreeListFromLocal()
{
    if (!m_pModel || !m_pDeviceDrawer)
        return;
    QList<NavigationFrameModel::DevicePair> pairs = m_pModel->getDeviceDataInfoFromLocal();
    QDrag::cancel();
    m_pDeviceDrawer->clearTree();
    m_pDeviceDrawer->updateTreeList(pairs);
}

// The drawer asks by a signal, which returns nothing, so the model's name goes back through a
// setter.
void NavigationFrame::slot_OnGetNewDeviceRootName(DeviceTreeRootItemType itemType)
{
    if (m_pModel && m_pDeviceDrawer)
        m_pDeviceDrawer->setDeviceRootName(m_pModel->getDeviceNewRootItemName(itemType));
}

void NavigationFrame::slot_OnAddCombinetItem(const QString &rootItemName, const QList<int> &srcIndex,
                                             const QList<int> &dstIndex, DeviceTreeRootItemType itemType)
{
    if (!m_pModel || !m_pDeviceDrawer || srcIndex.isEmpty() || dstIndex.isEmpty())
        return;
    // No group comes of an empty name or of two rows under one root, such as {2, 0} dropped on {2,
    // 1}. The redraw puts back what the drawer has moved.
    if (rootItemName.isEmpty() || srcIndex.at(0) == dstIndex.at(0)) {
        redrawAndSelect(-1);
        return;
    }
    afterWindowWrites({srcIndex, dstIndex}, [rootItemName, itemType](NavigationFrame &frame, const QList<QList<int>> &at) {
        frame.addCombine(rootItemName, at.at(0), at.at(1), itemType);
    });
}

void NavigationFrame::addCombine(const QString &name, const QList<int> &src, const QList<int> &dst,
                                 DeviceTreeRootItemType type)
{
    // Tested again because the paths were looked up anew after the wait and may differ from those
    // of the drop.
    if (src.at(0) == dst.at(0)) {
        redrawAndSelect(-1);
        return;
    }
    QList<QList<DeviceBaseInfo>> splices;
    int root = -1;
    {
        // The splice writes that the change needs are taken out of held as a list, and held is
        // gone before showGroupOnceWritten sends them.
        NavigationFrameModel::HeldSplices held;
        root = m_pModel->addCombineItem(name, src, dst, type);
        splices = held.writes();
    }
    qDebug() << "invoke updateDeviceStatus(rootItemIndex)";
    showGroupOnceWritten(root, splices, type);
}

void NavigationFrame::showGroupOnceWritten(int root, const QList<QList<DeviceBaseInfo>> &splices,
                                           DeviceTreeRootItemType type)
{
    // The model made no group, but writes it may have collected still go out. The tree is then
    // redrawn with no root selected.
    if (root < 0) {
        writeSplicesThen(splices, [](NavigationFrame &frame, const QList<DeviceBaseInfo> &) { frame.redrawAndSelect(-1); });
        return;
    }
    // The group is shown and announced once its members hold it: the centre's own writes for
    // it (its emptied tables, the take) follow the splice writes.
    const void *group = m_pModel->getDeviceRootItem(root).second.pUserToken;
    // The group is remembered by its token and not by its index, since other roots may come or go
    // before the answers arrive.
    writeSplicesThen(splices, [group, type](NavigationFrame &frame, const QList<DeviceBaseInfo> &refused) {
        frame.groupWritten(group, type, refused);
    });
}

// Ends the making of a group once its members have answered. With no refusals the group is
// selected and announced; otherwise the refusing members are taken out and the rest is written
// again.
void NavigationFrame::groupWritten(const void *group, DeviceTreeRootItemType type, const QList<DeviceBaseInfo> &refused)
{
    int root = -1;
    const QList<NavigationFrameModel::DevicePair> tree = m_pModel->getDeviceDataInfoFromLocal();
    // A root of the plain device type is passed over even if it carries the token, because the
    // group is then no longer a group.
    for (int r = 0; r < tree.size() && root < 0; ++r)
        if (tree.at(r).first.pUserToken == group && tree.at(r).first.iType != DeviceRootItem)
            root = r;
    if (root < 0) {
        updateDeviceStatus();
        return;
    }
    if (refused.isEmpty()) {
        redrawAndSelect(root);
        // Keeps the next completed refresh from rebuilding the tree just drawn, unless a chosen
        // device has gone. slot_UpdateControls sets the flag back to true.
        m_bRefreshDeviceTreeUI = false;
        if (type == CombineRootItem && m_pManager)
            m_pManager->sendNavigationCombine();
        return;
    }
    // A member that does not hold the group leaves it again, told that it is single as a
    // member taken out is; a group left with one member is broken up. The tree so shows
    // what the devices hold, as a restart reads them.
    QList<QList<DeviceBaseInfo>> splices;
    {
        NavigationFrameModel::HeldSplices held;
        for (const DeviceBaseInfo &member : refused) {
            // Read anew for each refused member, because each removal moves the rows behind it:
            // with rows 0 and 2 refused, the second one sits at 1 once the first is out.
            const QList<st_NodeInfoDevice> children = m_pModel->getDeviceCombineSecondItem(root).second;
            for (int c = 0; c < children.size(); ++c) {
                DeviceBaseInfo device;
                m_pModel->getItemInfo({root, c}, device);
                // A row that yields no device has an empty port name and must not be compared as a
                // member.
                if (device.getCommPortName().isEmpty() || !(device == member))
                    continue;
                // The member is copied to a root of its own while {root, c} still names it, and
                // only then deleted from the group.
                m_pModel->addDeviceRootItem(QList<int>{root, c});
                m_pModel->deleteDeviceItem({root, c});
                break;
            }
        }
        // A group of two with one refusal has one member left and is broken up; a group of three
        // with one refusal stays as a pair.
        if (m_pModel->getDeviceSecondItemsCountFromRoot(root) <= 1)
            onBreakupCombineGroup({root});
        splices = held.writes();
    }
    // Shown on its own at once: the write telling it that it is single waits behind its late
    // answer to the join, which may come long after, or not at all.
    if (!splices.isEmpty())
        redrawAndSelect(-1);
    // Refusals of these writes are not looked at again, so taking members out cannot go round in a
    // loop.
    writeSplicesThen(splices, [](NavigationFrame &frame, const QList<DeviceBaseInfo> &) { frame.updateDeviceStatus(); });
}

// Sends the splice writes and calls then once their outcome is known, with the devices that
// refused. With nothing to write, then runs at once, inside this call, so callers must have
// finished their own changes before they get here.
void NavigationFrame::writeSplicesThen(const QList<QList<DeviceBaseInfo>> &splices,
                                       std::function<void(NavigationFrame &, const QList<DeviceBaseInfo> &)> then)
{
    if (splices.isEmpty()) {
        then(*this, {});
        return;
    }
    // The answers may come after this frame is destroyed, so the callback tests a guarded pointer
    // instead of using this.
    QPointer<NavigationFrame> self(this);
    const bool awaited = IConfigure::writeAwaited(
        this, splices, CommandKeys::globalInfo(CommandKeys::GlobalInfo::SpliceStatusAndName), tr("Set splice fail!"),
        [self, then](const QList<DeviceBaseInfo> &refused) {
            if (self && self->m_pModel)
                then(*self, refused);
        });
    if (awaited)
        return;
    // The writes could not be awaited. They are sent without waiting, and since no refusal can be
    // learnt, then gets an empty list.
    NavigationFrameModel::writeSplices(splices);
    then(*this, {});
}

void NavigationFrame::redrawAndSelect(int root)
{
    // The tree list changed its drawers already; it is redrawn from the model, which
    // may have refused, so the two never disagree. The rebuilt tree has no selected
    // root, so selecting one stores and announces it again.
    QList<st_NodeInfoDevice> roots;
    QList<QList<st_NodeInfoDevice>> children;
    m_pModel->updateDeviceShowDelete(roots, children);
    QList<NavigationFrameModel::DevicePair> pairs;
    // value() gives an empty child list should there be fewer child lists than roots.
    for (int i = 0; i < roots.size(); ++i)
        pairs.append({roots.at(i), children.value(i)});
    QDrag::cancel();
    m_pDeviceDrawer->clearTree();
    m_pDeviceDrawer->updateTreeList(pairs);
    // A negative root leaves the redrawn tree without a selection.
    if (root >= 0) {
        qDebug() << "not setCurSelItem";
        m_pDeviceDrawer->setCurSelItem({root});
    }
}

void NavigationFrame::slot_OnDeviceAddSecondItem(QList<int> lstSrc, QList<int> lstDst, DeviceTreeRootItemType type)
{
    if (!m_pModel || !m_pDeviceDrawer)
        return;
    afterWindowWrites({lstSrc, lstDst}, [type](NavigationFrame &frame, const QList<QList<int>> &at) {
        frame.addDeviceSecondItem(at.at(0), at.at(1), type);
    });
}

// Takes the same course as addCombine, with a row joining the destination instead of a new named
// group.
void NavigationFrame::addDeviceSecondItem(const QList<int> &lstSrc, const QList<int> &lstDst, DeviceTreeRootItemType type)
{
    QList<QList<DeviceBaseInfo>> splices;
    int root = -1;
    {
        NavigationFrameModel::HeldSplices held;
        root = m_pModel->addDeviceSecondItem(lstSrc, lstDst, type);
        splices = held.writes();
    }
    showGroupOnceWritten(root, splices, type);
}

// Redraws the tree and selects the first root while there is any device row. With none left the
// signal tree is emptied too, as its inputs would belong to no device.
void NavigationFrame::updateDeviceStatus()
{
    if (!m_pModel || !m_pDeviceDrawer)
        return;
    if (m_pModel->getDeviceNodeCount() != 0 || !m_pModel->getDeviceDataInfoFromLocal().isEmpty()) {
        redrawAndSelect(0);
        return;
    }
    redrawAndSelect(-1);
    QDrag::cancel();
    if (m_pSignalDrawer)
        m_pSignalDrawer->clearTree();
}

void NavigationFrame::onBreakupCombineGroup(QList<int> lstIndex)
{
    if (!m_pModel || lstIndex.isEmpty())
        return;
    const int root = lstIndex.at(0);
    // Counted once before the loop: adding a root copies a member and leaves it in the group, so
    // {root, i} stays right for each i. Deleting the group root afterwards removes all the old
    // rows together.
    const int count = m_pModel->getDeviceSecondItemsCountFromRoot(root);
    for (int i = 0; i < count; ++i)
        m_pModel->addDeviceRootItem(QList<int>{root, i});
    m_pModel->deleteDeviceItem({root});
}

// Records what identifies a row apart from its position, so that pathOf can find it again after
// the tree has changed. For {3, 1} it keeps the token, type and name of root 3 and the device of
// member 1.
NavigationFrame::TreeRow NavigationFrame::treeRow(const QList<int> &path) const
{
    TreeRow row;
    // A path that is empty or deeper than two levels names no row, and the record stays unfilled.
    if (!m_pModel || path.isEmpty() || path.size() > 2)
        return row;
    st_NodeInfoDevice root;
    m_pModel->getItemInfo({path.at(0)}, root);
    row.token = root.pUserToken;
    row.kind = root.iType;
    row.name = root.strNodeName.value(0);
    row.child = path.size() == 2;
    if (row.child)
        m_pModel->getItemInfo(path, row.member);
    return row;
}

// Finds where a recorded row is now, or gives an empty path if it is gone. A group recorded at 3
// is found at {2} after a root before it was removed.
QList<int> NavigationFrame::pathOf(const TreeRow &row) const
{
    if (!m_pModel || !row.token)
        return {};
    const QList<NavigationFrameModel::DevicePair> tree = m_pModel->getDeviceDataInfoFromLocal();
    for (int r = 0; r < tree.size(); ++r) {
        const st_NodeInfoDevice &at = tree.at(r).first;
        // The name counts as well, so a group renamed during the wait is treated as gone.
        if (at.pUserToken != row.token || at.iType != row.kind || at.strNodeName.value(0) != row.name)
            continue;
        if (!row.child)
            return {r};
        for (int c = 0; c < tree.at(r).second.size(); ++c) {
            DeviceBaseInfo device;
            m_pModel->getItemInfo({r, c}, device);
            // Members are matched by device, since their position inside the group may have
            // changed.
            if (!device.getCommPortName().isEmpty() && device == row.member)
                return {r, c};
        }
    }
    return {};
}

// Runs a tree change after the writes already under way in this window. The rows are recorded now
// and looked up again when the change runs, so change gets paths that are valid at that moment and
// not those of the click.
void NavigationFrame::afterWindowWrites(const QList<QList<int>> &paths,
                                        std::function<void(NavigationFrame &, const QList<QList<int>> &)> change)
{
    QList<TreeRow> rows;
    for (const QList<int> &path : paths)
        rows.append(treeRow(path));
    QPointer<NavigationFrame> self(this);
    // The tree may be rebuilt, or this frame destroyed, before the function runs, hence the test
    // of the guarded pointer and of the model.
    IConfigure::afterWindowWrites(this, [self, rows, change] {
        if (!self || !self->m_pModel)
            return;
        QList<QList<int>> found;
        for (const TreeRow &row : rows)
            found.append(self->pathOf(row));
        // An empty path stands for a row that was not found. One lost row is enough to drop the
        // whole change, because a source without its destination cannot be applied.
        if (found.contains(QList<int>())) {
            self->updateDeviceStatus();
            IConfigure::setStatusBarMsg(tr("The group is gone: nothing was changed"), QColor(Qt::yellow));
            return;
        }
        change(*self, found);
    });
}

void NavigationFrame::slot_OnDeviceDeleteBtnClicked(QList<int> path)
{
    if (!m_pModel || !m_pDeviceDrawer)
        return;
    afterWindowWrites({path}, [](NavigationFrame &frame, const QList<QList<int>> &at) { frame.deleteDeviceRow(at.first()); });
}

// Deleting a member makes it a single device again. Deleting a group breaks it up and keeps its
// members, and deleting a root without members removes that root.
void NavigationFrame::deleteDeviceRow(QList<int> path)
{
    if (path.size() == 2) {
        // Added as a root first, while the path still names the member.
        m_pModel->addDeviceRootItem(path);
        m_pModel->deleteDeviceItem(path);
        // The group is looked for at its old root index, so this relies on the new root not being
        // placed before it. One member or none is no group any more.
        if (m_pModel->getDeviceSecondItemsCountFromRoot(path.at(0)) <= 1)
            onBreakupCombineGroup({path.at(0)});
    } else if (path.size() == 1) {
        const int count = m_pModel->getDeviceSecondItemsCountFromRoot(path.at(0));
        if (count < 1) {
            m_pModel->deleteDeviceItem(path);
        } else {
            // The members become roots before the manager is told, so listeners find the changed
            // tree.
            onBreakupCombineGroup(path);
            if (m_pManager) {
                m_pManager->sendNavigationCurDevChanged(1);
                m_pManager->sendBreakOneControlOverMsg(0);
            }
            selectDeviceTreeFirstItem();
        }
    }
    updateDeviceStatus();
}

void NavigationFrame::slot_OnDeviceRemoveBtnClicked(QList<int> path)
{
    // Only a member can be taken out this way, and a member's path has two parts.
    if (!m_pModel || !m_pDeviceDrawer || path.size() != 2)
        return;
    afterWindowWrites({path}, [](NavigationFrame &frame, const QList<QList<int>> &at) { frame.removeDeviceRow(at.first()); });
}

// Unlike deleteDeviceRow, this adds no root row for the device that is taken out.
void NavigationFrame::removeDeviceRow(QList<int> path)
{
    m_pModel->deleteDeviceItem(path);
    // With one member or none left the group is broken up, by the same rule as in deleteDeviceRow.
    if (m_pModel->getDeviceSecondItemsCountFromRoot(path.at(0)) <= 1)
        onBreakupCombineGroup({path.at(0)});
    updateDeviceStatus();
}

void NavigationFrame::slot_OnEditBtnClicked(QList<int> rootItemIndex)
{
    m_lstEditDeviceIndex = rootItemIndex;
    if (rootItemIndex.isEmpty() || !m_pModel)
        return;
    const auto root = m_pModel->getDeviceRootItem(rootItemIndex.at(0));
    if (!root.first)
        return;
    // One dialog at a time, bound to its group; an older one is never shown again.
    delete m_pDeviceRenameFrame;
    m_pDeviceRenameFrame = new RenameFrame(NavigationWidgetManager::getMainWindow(), tr("Rename"),
                                           root.second.strNodeName.value(0));
    m_pDeviceRenameFrame->setRenameQRegExpValidator(true);
    // The dialog may stay open while the tree changes, so the group is remembered by its token.
    // slot_ChangeCobineRootName looks up its row when the name arrives.
    m_pEditGroupToken = root.second.pUserToken;
    connect(m_pDeviceRenameFrame, &RenameFrame::signal_getRenamedName, this,
            &NavigationFrame::slot_ChangeCobineRootName);
    m_pDeviceRenameFrame->show();
}

void NavigationFrame::slot_ChangeCobineRootName(QString newName)
{
    if (!m_pModel)
        return;
    QWidget *parent = NavigationWidgetManager::getMainWindow();
    // The dialog stays open here, and also for a name already in use, so that another name can be
    // entered.
    if (newName.trimmed().isEmpty()) {
        CustomMegBox::informationMessageBox(parent, tr("提示"), tr("无效名称, 请重新输入"), tr("确定"));
        return;
    }
    int root = -1;
    const QList<NavigationFrameModel::DevicePair> tree = m_pModel->getDeviceDataInfoFromLocal();
    // With a null token the loop does not run and root stays -1, so a row without a token is not
    // mistaken for the group.
    for (int r = 0; r < tree.size() && m_pEditGroupToken; ++r)
        if (tree.at(r).first.pUserToken == m_pEditGroupToken && tree.at(r).first.iType != DeviceRootItem)
            root = r;
    if (root < 0) {
        // The group is gone: the dialog names nothing any more.
        if (m_pDeviceRenameFrame)
            m_pDeviceRenameFrame->CloseWidget();
        return;
    }
    if (!m_pModel->modifyCombineRootItemName(root, newName)) {
        CustomMegBox::informationMessageBox(parent, tr("提示"), tr("该名称存在!"), tr("确定"));
        return;
    }
    // The row may have moved since the edit button was clicked, so the stored path is replaced by
    // the one just found.
    m_lstEditDeviceIndex = {root};
    if (m_pDeviceRenameFrame)
        m_pDeviceRenameFrame->CloseWidget();
    refreshTreeListFromLocal();
    // Handled like a click on the group, so the signal tree's root takes the new name too.
    slot_OnDeviceDrawerItemClicked(m_lstEditDeviceIndex);
}

// Turns a row of the signal tree into the registered device and the input data behind it. It
// returns false, and the caller must not use the outputs, when the row, its device record, the
// device's control data or the input is missing.
bool NavigationFrame::resolveSignalRow(const QList<int> &path, DeviceBaseInfo &device,
                                       StateModel::InputPropertyData &input) const
{
    if (!m_pModel || !m_pSignalDrawer || path.size() != 2)
        return false;
    // The row is taken from what the signal tree shows, so the action is on exactly
    // that device's input.
    const auto row = m_pSignalDrawer->getItemSignalNode(path);
    // The row's token is looked up among the model's records and is not read directly; a negative
    // index means that it names none of them.
    const int index = m_pModel->indexOfRecord(row.second.pUserToken);
    if (!row.first || index < 0)
        return false;
    device = *m_pModel->deviceRecord(index);
    DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return false;
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    for (const StateModel::InputPropertyData &candidate : qAsConst(inputs)) {
        const StateModel::InputInfo info = candidate.getInputInfo();
        // Number, type and group are compared together, since one number can occur under another
        // type or in another group.
        if (info.getInputSourceNo() == row.second.iInputSourceNo
            && int(info.getInputSourceType()) == int(row.second.eInputSourceType)
            && info.getGroupNo() == row.second.iSignalGroupNo) {
            input = candidate;
            return true;
        }
    }
    return false;
}

// Stores the clicked row as the current signal for the rest of the program. What is stored depends
// on whether the row belongs to a combined source, and there on the depth of the path.
void NavigationFrame::slot_OnSignalDrawerItemClicked(QList<int> lstIndex)
{
    if (!m_pModel)
        return;
    bool combined = false;
    DeviceBaseInfo device;
    StateModel::CombineSourceData combine;
    StateModel::InputPropertyData input;
    m_pModel->getSignalDataInfo(lstIndex, combined, device, combine, input);
    StateModel::DeviceControlDataModel *controls = StateModel::DeviceControlDataModel::getInstance();
    if (combined) {
        // A path of two selects one input inside the combined source, and a path of one selects
        // the combined source as a whole.
        if (lstIndex.size() == 2) {
            controls->setCurSelSrcCombine(combine);
            controls->setSigCurSelDevice(device);
            StateModel::InputInfo info = input.getInputInfo();
            controls->setCurSelSiganl(info);
            controls->setEmSigEffectiveType(CommonType::SYSMDL_COMBINE_EFFECTIVE_INPUT_IN_COMBINE);
        } else if (lstIndex.size() == 1) {
            controls->setCurSelSrcCombine(combine);
            controls->setEmSigEffectiveType(CommonType::SYSMDL_COMBINE_EFFECTIVE_COMBINE);
        }
        return;
    }
    // A row that names no input of a listed device selects nothing.
    DeviceBaseInfo rowDevice;
    StateModel::InputPropertyData rowInput;
    // Serves as a test here; the values stored below are those from getSignalDataInfo. A root row
    // fails it because its path has one part, so a click on the device name changes nothing.
    if (!resolveSignalRow(lstIndex, rowDevice, rowInput))
        return;
    controls->setSigCurSelDevice(device);
    StateModel::InputInfo info = input.getInputInfo();
    controls->setCurSelSiganl(info);
    controls->setEmSigEffectiveType(CommonType::SYSMDL_COMBINE_EFFECTIVE_INPUT);
}

void NavigationFrame::slot_OnGetNewSignalRootName()
{
    if (m_pModel && m_pSignalDrawer)
        m_pSignalDrawer->setSignalRootName(m_pModel->getSignalNewRootItemName());
}

void NavigationFrame::slot_OnSignalAddRootItem(QString str)
{
    if (m_pModel)
        m_pModel->addSignalRootItem(str);
}

void NavigationFrame::slot_OnSignalAddSecondItem(QList<int> lstSrc, QList<int> lstDst)
{
    if (m_pModel)
        m_pModel->addSignalSecondItem(lstSrc, lstDst);
}

void NavigationFrame::slot_OnSignalDeleteItem(QList<int> lstIndex)
{
    if (m_pModel)
        m_pModel->deleteSignalItem(lstIndex);
}

void NavigationFrame::slot_OnCaptureBtnClicked(QList<int> lstIndex)
{
    if (!m_pModel)
        return;
    bool combined = false;
    DeviceBaseInfo device;
    StateModel::CombineSourceData combine;
    StateModel::InputPropertyData input;
    m_pModel->getSignalDataInfo(lstIndex, combined, device, combine, input);
}

void NavigationFrame::slot_ClearAllScenceData()
{
    // The model's wish to clear the scenes is passed on as the same message that announces a new
    // group.
    if (m_pManager)
        m_pManager->sendNavigationCombine();
}

void NavigationFrame::slot_OnDeviceDeleteItem(QList<int> lstIndex)
{
    if (!m_pModel)
        return;
    m_pModel->deleteDeviceItem(lstIndex);
    updateDeviceStatus();
}

void NavigationFrame::slot_OnDeviceAddRootItem(QString str)
{
    if (!m_pModel)
        return;
    m_pModel->addDeviceRootItem(str);
    updateDeviceStatus();
}

// One member is enough here, while isInvalidCombineGroup asks for two. A root with a single member
// is therefore a group root and an invalid group at once; with two members it is a valid group.
bool NavigationFrame::isCombineDeviceRootItem(int root)
{
    return m_pModel && m_pModel->getDeviceSecondItemsCountFromRoot(root) > 0;
}

bool NavigationFrame::isInvalidCombineGroup(int root)
{
    return !m_pModel || m_pModel->getDeviceSecondItemsCountFromRoot(root) < 2;
}

void NavigationFrame::slot_OnUpdateDeviceState(QList<DeviceBaseInfo> &onlineDev, QList<DeviceBaseInfo> &offlineDev)
{
    if (!m_pModel || !m_pDeviceDrawer)
        return;
    // The model takes in both lists and gives the number of nodes to look at, which are then
    // fetched one by one.
    const int n = m_pModel->updateDeviceInfo(onlineDev, offlineDev);
    for (int i = 0; i < n; ++i) {
        QList<int> path;
        st_NodeInfoDevice node;
        m_pModel->getOneDeviceInfo(i, path, node);
        // An empty path means that the node has no row to change.
        if (path.isEmpty())
            continue;
        m_pDeviceDrawer->modifyItemData(path, node);
        if (node.iType != DeviceRootItem || m_pModel->indexOfRecord(node.pUserToken) < 0)
            continue;
        // The cast rests on the test above: the node is a plain device root and its token is a
        // record the model knows. A copy is made because the update takes its argument by
        // reference.
        DeviceBaseInfo device = *static_cast<DeviceBaseInfo *>(node.pUserToken);
        if (!device.getIsOnlineState())
            updateSignalStateForNonCombineDevice(device);
    }
}

// Finds the row of the input being renamed by its device, number, type and group. If the dialog
// was opened on {0, 3} and a row before it has gone, the result is {0, 2}; it is empty when the
// input is no longer shown.
QList<int> NavigationFrame::pathOfEditedInput() const
{
    if (!m_pModel)
        return {};
    const StateModel::InputInfo wanted = m_editSignalInput.getInputInfo();
    const QList<QList<st_NodeInfoSignal>> &children = m_pModel->signalChildren();
    for (int r = 0; r < children.size(); ++r) {
        for (int c = 0; c < children.at(r).size(); ++c) {
            const st_NodeInfoSignal &row = children.at(r).at(c);
            const DeviceBaseInfo *record = m_pModel->deviceRecord(m_pModel->indexOfRecord(row.pUserToken));
            if (record && *record == m_editSignalDevice && row.iInputSourceNo == wanted.getInputSourceNo()
                && int(row.eInputSourceType) == int(wanted.getInputSourceType())
                && row.iSignalGroupNo == wanted.getGroupNo())
                return {r, c};
        }
    }
    return {};
}

RenameFrame *NavigationFrame::signalRenameFrame() const
{
    return m_pSignalRenameFrame.data();
}

void NavigationFrame::closeSignalRenameFrame()
{
    if (!m_pSignalRenameFrame)
        return;
    // Disconnected before closing, so that no name can arrive from a dialog that is on its way
    // out.
    disconnect(m_pSignalRenameFrame, &RenameFrame::signal_getRenamedName, this,
               &NavigationFrame::slot_OnCompleteSettingChildItem);
    m_pSignalRenameFrame->CloseWidget();
    // The dialog's own signal leads here through slot_OnCompleteSettingChildItem. Deleting it at
    // once would destroy the sender while it is still emitting.
    m_pSignalRenameFrame->deleteLater();
    m_pSignalRenameFrame = nullptr;
}

void NavigationFrame::slot_OnSignalEditbtnClicked(QList<int> lstIndex)
{
    qDebug() << "[Lumeo]NavigationFrame::slot_OnSignalEditbtnClicked" << lstIndex;
    QWidget *parent = NavigationWidgetManager::getMainWindow();
    // An older dialog is never shown again: each edit gets its own, bound to its input.
    closeSignalRenameFrame();
    // The stored device, input and names belong to the rename under way, and a second edit would
    // overwrite them before the answer came.
    if (m_bRenamePending)
        return;
    if (!m_pModel)
        return;
    bool combined = false;
    DeviceBaseInfo device;
    StateModel::CombineSourceData combine;
    StateModel::InputPropertyData input;
    m_pModel->getSignalDataInfo(lstIndex, combined, device, combine, input);
    // A combined input has no name on the devices to change.
    if (combined || !resolveSignalRow(lstIndex, device, input))
        return;
    if (!device.getIsOnlineState()) {
        CustomMegBox::informationMessageBox(parent, tr("Tip"), tr("Device is offline, cannont run this operation!"),
                                            tr("OK"));
        return;
    }
    // A timing state other than 1 is treated as a signal that is offline, and its name cannot be
    // changed.
    if (int(input.getInputInfo().getTimingState()) != 1) {
        CustomMegBox::informationMessageBox(parent, tr("Tip"), tr("signal is offline, can not run this operation!"),
                                            tr("OK"));
        return;
    }
    const auto selected = DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (selected.isEmpty())
        return;
    // Stored after the checks have passed. From here on the rename goes by this device and input,
    // while the path is just the place the row had when the dialog opened.
    m_editSignalDevice = device;
    m_editSignalInput = input;
    m_lstEditSignalIndex = lstIndex;
    m_pSignalRenameFrame = new RenameFrame(parent ? parent : static_cast<QWidget *>(this), tr("Rename"),
                                           input.getInputInfo().getName());
    // Support for Chinese characters is asked of the first selected device, which is why an empty
    // selection has ended the edit above.
    m_pSignalRenameFrame->setRenameQRegExpValidator(
        DeviceBookModel::getInstance()->isSupportChineseChar(selected.firstKey()));
    connect(m_pSignalRenameFrame, &RenameFrame::signal_getRenamedName, this,
            &NavigationFrame::slot_OnCompleteSettingChildItem);
    m_pSignalRenameFrame->showNormal();
}

// Changes the name in the program's own data and sends nothing to the device. It returns false if
// the device's data or the input is not found.
bool NavigationFrame::setInputName(const DeviceBaseInfo &device, const StateModel::InputPropertyData &input,
                                   const QString &name)
{
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return false;
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    const StateModel::InputInfo wanted = input.getInputInfo();
    for (StateModel::InputPropertyData &entry : inputs) {
        StateModel::InputInfo info = entry.getInputInfo();
        if (info.getInputSourceNo() == wanted.getInputSourceNo()
            && info.getInputSourceType() == wanted.getInputSourceType() && info.getGroupNo() == wanted.getGroupNo()) {
            info.setName(name);
            entry.setInputInfo(info);
            // The list is a local one, so the renamed entry takes effect when the whole list is
            // set back. The entry also becomes the current source property, so that the two carry
            // the same name.
            data->setInputResolution(inputs);
            data->setCurrenSourcePropety(entry);
            return true;
        }
    }
    return false;
}

void NavigationFrame::showRenamedRow(const QString &name)
{
    if (!m_pSignalDrawer)
        return;
    auto row = m_pSignalDrawer->getItemSignalNode(m_lstEditSignalIndex);
    // The stored path may point to another row by now, so the name is changed only where number
    // and type still match.
    if (!row.first || row.second.iInputSourceNo != m_editSignalInput.getInputInfo().getInputSourceNo()
        || int(row.second.eInputSourceType) != int(m_editSignalInput.getInputInfo().getInputSourceType()))
        return;
    // The shown name is the first string of the list, which may still be empty.
    if (row.second.strNodeName.isEmpty())
        row.second.strNodeName.append(name);
    else
        row.second.strNodeName[0] = name;
    m_pSignalDrawer->modifyItemData(m_lstEditSignalIndex, row.second);
}

void NavigationFrame::slot_OnCompleteSettingChildItem(QString str)
{
    QWidget *parent = NavigationWidgetManager::getMainWindow();
    // A name with a space in it is refused with the same message as an empty one, and the dialog
    // stays open.
    if (str.isEmpty() || str.contains(QLatin1Char(' '))) {
        CustomMegBox::informationMessageBox(parent, tr("Tip"), tr("It is empty!"), tr("OK"));
        return;
    }
    if (!m_pModel || !m_pSignalDrawer || m_bRenamePending)
        return;
    // The dialog acts on the input it was opened for, wherever its row is now.
    const QList<int> path = pathOfEditedInput();
    StateModel::InputPropertyData current;
    bool exists = false;
    st_NodeInfoSignal node;
    // Passing m_editSignalDevice also renews it from the row's device record, so the write below
    // goes out with the present data of that device.
    if (path.isEmpty() || !resolveSignalRow(path, m_editSignalDevice, current)) {
        CustomMegBox::informationMessageBox(parent, tr("Tip"), tr("Rename Fail!"), tr("OK"));
        return;
    }
    // Taken before renameSignalItem gives the model the new name, because a failed rename has to
    // put this one back.
    const QString oldName = current.getInputInfo().getName();
    if (!m_pModel->renameSignalItem(path, str, exists, node)) {
        CustomMegBox::informationMessageBox(parent, tr("Tip"), tr("Rename Fail!"), tr("OK"));
        return;
    }
    if (exists) {
        CustomMegBox::informationMessageBox(parent, tr("Tip"), tr("It is already exist!"), tr("OK"));
        return;
    }
    m_strOldSignalName = oldName;
    m_strNewSignalName = str;
    m_lstEditSignalIndex = path;
    // The dialog closes as soon as the name is accepted here; the outcome is told by a message
    // from finishRename.
    closeSignalRenameFrame();
    // The device's answer (a name result) ends the write; until then results do not
    // refresh the signal states.
    m_bRenamePending = true;
    // The flags and the connection are set before write() is called, so that an answer arriving
    // early is not missed.
    m_bRenameReadingBack = false;
    if (StateModel::ResultModel *results = StateModel::ResultModel::getInstance())
        connect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
                &NavigationFrame::slot_OnRenameSignalChanged, Qt::UniqueConnection);
    SYSTEM_CONTROL::MainController::DeviceCommandMap command;
    command.insert(m_editSignalDevice, CommandKeys::key(CommonType::SYSMDL_DATA_INPUT_NAME, CommandKeys::All));
    if (!SYSTEM_CONTROL::MainController::getInstance()->write(command)) {
        // A write that was not accepted brings no answer to wait for, so the rename is undone at
        // once.
        finishRename(false);
        return;
    }
    // The write is on its way; the row shows the name it sends.
    m_pSignalDrawer->modifyItemData(path, node);
    m_renameTimeout.start();
}

// Moves the rename on by one step for each fitting answer. A write answer starts the read back,
// and a read answer ends it. A read answer before the write answer, or a second write answer
// during the read back, is ignored.
void NavigationFrame::slot_OnRenameSignalChanged(bool isSuccessfull, QList<StateModel::st_ResultData> result)
{
    if (!m_bRenamePending)
        return;
    bool wrote = false;
    bool read = false;
    for (const StateModel::st_ResultData &r : qAsConst(result)) {
        // Neither device being less than the other means that they are equal in the order
        // DeviceBaseInfo defines.
        if (r.dataType != int(CommonType::SYSMDL_DATA_INPUT_NAME) || r.device < m_editSignalDevice
            || m_editSignalDevice < r.device)
            continue;
        if (r.operationType == int(CommonType::SYSMDL_OPERATE_WRITE))
            wrote = true;
        else if (r.operationType == int(CommonType::SYSMDL_OPERATE_READ))
            read = true;
    }
    // A name answer does not say which write it answers (an earlier one's may come first),
    // so the names the device holds decide.
    if (!m_bRenameReadingBack && wrote)
        readNameBack();
    else if (m_bRenameReadingBack && read)
        endReadBack(isSuccessfull);
}

// Asks the device for its input names after the write was answered. Whether the answer reported
// success is not looked at, since the name that is read decides.
void NavigationFrame::readNameBack()
{
    // Set before the read is sent, so that its answer counts as the end of the read back.
    m_bRenameReadingBack = true;
    // Only a name the device holds may replace the old one: an input without a name
    // record keeps it.
    setInputName(m_editSignalDevice, m_editSignalInput, m_strOldSignalName);
    SYSTEM_CONTROL::MainController::DeviceCommandMap command;
    command.insert(m_editSignalDevice, CommandKeys::key(CommonType::SYSMDL_DATA_INPUT_NAME, CommandKeys::All));
    if (!SYSTEM_CONTROL::MainController::getInstance()->read(command)) {
        finishRename(false);
        return;
    }
    // The read may have answered inside the call.
    if (m_bRenamePending && m_bRenameReadingBack)
        m_renameTimeout.start();
}

void NavigationFrame::endReadBack(bool readOk)
{
    if (!readOk) {
        // Not known to hold the new name: the program keeps the old one, as on a time-out.
        finishRename(false);
        return;
    }
    // Stays empty when the device's data or the input cannot be found, and finishRename then falls
    // back to the old name.
    QString held;
    if (StateModel::DeviceControlData *data =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(m_editSignalDevice)) {
        QList<StateModel::InputPropertyData> inputs;
        data->getInputResolution(inputs);
        const StateModel::InputInfo wanted = m_editSignalInput.getInputInfo();
        for (const StateModel::InputPropertyData &entry : qAsConst(inputs)) {
            const StateModel::InputInfo info = entry.getInputInfo();
            if (info.getInputSourceNo() == wanted.getInputSourceNo()
                && info.getInputSourceType() == wanted.getInputSourceType() && info.getGroupNo() == wanted.getGroupNo()) {
                held = info.getName();
                break;
            }
        }
    }
    if (held == m_strNewSignalName) {
        // The name is in the list already, but readNameBack made the entry with the old name the
        // current source property. This call renews that too.
        setInputName(m_editSignalDevice, m_editSignalInput, held);
        finishRename(true);
        return;
    }
    // The device holds some other name. If "Cam1" was to become "Cam2" and the device reports
    // "Cam3", the rename fails and the row shows "Cam3".
    finishRename(false, held);
}

// Tells whether any result has one of the data types that affect the signal rows.
// slot_OnAutoSignalStateChanged tests the same three numbers, so the two must be changed together.
bool NavigationFrame::isSignalStateChanged(const QList<StateModel::st_ResultData> &result)
{
    for (const StateModel::st_ResultData &r : result)
        if (r.dataType == 8 || r.dataType == 13 || r.dataType == 14)
            return true;
    return false;
}

void NavigationFrame::slot_OnSignalStateChanged(bool isSuccessfull, QList<StateModel::st_ResultData> result)
{
    // While a name write is pending its answer belongs to the rename alone.
    if (!isSuccessfull || m_bRenamePending || !isSignalStateChanged(result))
        return;
    DeviceDataInfo *selection = DeviceBookModel::getInstance()->getCurSelDevice();
    const auto members = selection->getDeviceData();
    // Two or more members are shown as a group and one as a single device; with nothing selected
    // the tree stays as it is.
    if (members.size() >= 2) {
        // A copy, because the update takes the group by reference and the registry's selection
        // must not change through it.
        DeviceDataInfo group = *selection;
        updateSignalStateForCombineDevice(group);
    } else if (members.size() == 1) {
        DeviceBaseInfo device = members.firstKey();
        updateSignalStateForNonCombineDevice(device);
    }
}

void NavigationFrame::slot_OnAutoSignalStateChanged(int changeDataType, int)
{
    qDebug() << "[Lumeo]NavigationFrame::slot_OnAutoSignalStateChanged";
    if (changeDataType != 8 && changeDataType != 13 && changeDataType != 14)
        return;
    const auto members = DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    // firstKey() needs an entry, so an empty selection ends here.
    if (members.isEmpty())
        return;
    DeviceBaseInfo device = members.firstKey();
    updateSignalStateForNonCombineDevice(device);
}

void NavigationFrame::updateSignalStateForNonCombineDevice(DeviceBaseInfo &device)
{
    if (!m_pModel || !m_pSignalDrawer)
        return;
    QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map = getSignalInfoByDevice(device);
    qDebug() << "signalInfo.count:" << map.size();
    // Without signal information the rows shown so far are kept instead of being cleared.
    if (map.isEmpty())
        return;
    QDrag::cancel();
    m_pSignalDrawer->deleteRootItem(0);
    int i = 0;
    for (auto it = map.begin(); it != map.end(); ++it, ++i) {
        st_NodeInfoSignal root = it.key();
        const auto row = m_pSignalDrawer->getItemSignalNode({i});
        if (!row.first) {
            // With the tree's only root deleted above, index 0 is missing, so the root is added
            // back with all its inputs and the loop ends. The steps below work on a root that is
            // still there and touch just the rows that differ.
            m_pSignalDrawer->addRootItem(root, it.value());
            break;
        }
        if (!(row.second == root))
            m_pSignalDrawer->modifyItemData({i}, root);
        for (int j = 0; j < it.value().size(); ++j) {
            st_NodeInfoSignal child = it.value().at(j);
            const auto existing = m_pSignalDrawer->getItemSignalNode({i, j});
            if (!existing.first)
                m_pSignalDrawer->addChildItem({i, j}, {child});
            else if (!(existing.second == child))
                m_pSignalDrawer->modifyItemData({i, j}, child);
        }
    }
    // Has to follow the last change to the drawer, so that the model holds the rows as shown.
    // keepPickedInputPressed then resolves its paths against them.
    syncShownSignalTree();
    m_pSignalDrawer->setIsShowChildItem(0, true);
    keepPickedInputPressed();
}

void NavigationFrame::keepPickedInputPressed()
{
    // Re-adding the rows presses the last one; the input the operator picked is still the
    // one the other plug-ins act on, so that row shows it again.
    StateModel::DeviceControlDataModel *controls = StateModel::DeviceControlDataModel::getInstance();
    if (controls->getEmSigEffectiveType() != CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0))
        return;
    const StateModel::InputInfo picked = controls->getCurSelSiganl();
    const QList<DeviceBaseInfo> devices = controls->getSigCurSelDevice();
    // first() below needs an entry.
    if (devices.isEmpty())
        return;
    // Walks the inputs of the first root until the drawer has no further row. If none is the
    // picked input, the pressed row stays as it is.
    for (int j = 0; m_pSignalDrawer->getItemSignalNode({0, j}).first; ++j) {
        bool combined = false;
        DeviceBaseInfo device;
        StateModel::CombineSourceData combine;
        StateModel::InputPropertyData input;
        m_pModel->getSignalDataInfo({0, j}, combined, device, combine, input);
        const StateModel::InputInfo info = input.getInputInfo();
        // The device is compared by port name and connection id, and the input by type, number and
        // group.
        if (!combined && device.getCommPortName() == devices.first().getCommPortName()
            && device.getConnectID() == devices.first().getConnectID()
            && info.getInputSourceType() == picked.getInputSourceType()
            && info.getInputSourceNo() == picked.getInputSourceNo() && info.getGroupNo() == picked.getGroupNo()) {
            m_pSignalDrawer->setCurSelItem({0, j});
            return;
        }
    }
}

void NavigationFrame::updateSignalStateForCombineDevice(DeviceDataInfo &group)
{
    if (!m_pModel || !m_pSignalDrawer || group.getDeviceData().isEmpty())
        return;
    // The rows are taken from the group's first member, and the root then gets the group's name.
    QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map = getSignalInfoByDevice(group.getDeviceData().firstKey());
    qDebug() << "signalInfo.count:" << map.size();
    if (map.isEmpty())
        return;
    const auto pair = makeCombineRootNodeGroupOfSignalTree(group.getCombinDevName(), map);
    // The map is reduced to the one group root, so the drawer shows a single root for all members.
    map.clear();
    map.insert(pair.first, pair.second);
    QDrag::cancel();
    m_pSignalDrawer->deleteRootItem(0);
    m_pSignalDrawer->clearTree();
    m_pSignalDrawer->updateTreeList(map);
    syncShownSignalTree();
    m_pSignalDrawer->setIsShowChildItem(0, true);
    // The tree was built anew, so the first input becomes the selected one.
    m_pSignalDrawer->setCurSelItem({0, 0});
}

// Ends a rename from whichever side comes first: an answer, the timer or a refused command. On
// failure, held is the name the device was read to have, or empty if that is unknown.
void NavigationFrame::finishRename(bool success, const QString &held)
{
    if (!m_bRenamePending)
        return;
    // All the state is settled before a message box appears, so whatever is handled while it is
    // open finds no rename pending.
    m_bRenamePending = false;
    m_bRenameReadingBack = false;
    m_renameTimeout.stop();
    if (StateModel::ResultModel *results = StateModel::ResultModel::getInstance())
        disconnect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
                   &NavigationFrame::slot_OnRenameSignalChanged);
    QWidget *parent = NavigationWidgetManager::getMainWindow();
    if (success) {
        CustomMegBox::informationMessageBox(parent, tr("Tip"), tr("Rename Successful!"), tr("OK"));
        // Selecting the row again stores the input with its new name as the current signal.
        slot_OnSignalDrawerItemClicked(m_lstEditSignalIndex);
        return;
    }
    // The device does not have the new name: neither may the program. It keeps the name
    // the device was read to hold, else the old one.
    const QString name = held.isEmpty() ? m_strOldSignalName : held;
    // Looked up again because the tree may have changed while the device was answering.
    const QList<int> path = pathOfEditedInput();
    bool exists = false;
    st_NodeInfoSignal node;
    // The normal way back goes through the model, which also yields the node to show. If the row
    // has gone or the model refuses the name, the control data and the old row are corrected
    // directly.
    if (!path.isEmpty() && m_pModel && m_pModel->renameSignalItem(path, name, exists, node) && !exists) {
        m_pSignalDrawer->modifyItemData(path, node);
    } else {
        setInputName(m_editSignalDevice, m_editSignalInput, name);
        showRenamedRow(name);
    }
    CustomMegBox::informationMessageBox(parent, tr("Tip"), tr("Rename Fail!"), tr("OK"));
}

// Brings the trees up to date after a refresh of all devices and keeps the selection where it
// still can. The tree is rebuilt when both switches allow it, or in any case when a chosen device
// has gone.
void NavigationFrame::slot_UpdateControls(bool isSuccessfull)
{
    // A refresh reads the devices again; the operator's choice among them stands.
    const QList<DeviceBaseInfo> chosen = DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    DeviceBookModel::getInstance()->updateDeviceCombineInfo();
    // A chosen device the registry no longer holds (gone at a reconnect, or left out for its
    // protocol version) leaves a tree that names it, whatever the switches say.
    QList<DeviceBaseInfo> registered = DeviceBookModel::getInstance()->getAllDeviceBaseList();
    // Virtual devices are left out of the test, so a missing registry entry does not make one
    // count as gone.
    const bool chosenGone = std::any_of(chosen.cbegin(), chosen.cend(), [&registered](const DeviceBaseInfo &device) {
        return !device.getIsVirtualDevice() && !DeviceBookModel::bFindDevice(registered, device);
    });
    if (((IConfigure::getRefreshDeviceTree() && m_bRefreshDeviceTreeUI) || chosenGone) && m_pModel && m_pDeviceDrawer) {
        qDebug() << QTime::currentTime()
                 << "{Lumeo::[NavigationFrame::slot_UpdateControls]}::Recieve device changed signal... ";
        // A name dialog open on the old tree names nothing in the new one.
        if (m_pDeviceRenameFrame)
            m_pDeviceRenameFrame->CloseWidget();
        // Cleared so that a name from the old dialog matches no group in the new tree.
        m_pEditGroupToken = nullptr;
        QList<st_NodeInfoDevice> roots;
        QList<QList<st_NodeInfoDevice>> children;
        m_pModel->getDeviceDataInfo(roots, children);
        QList<NavigationFrameModel::DevicePair> pairs;
        for (int i = 0; i < roots.size(); ++i)
            pairs.append({roots.at(i), children.value(i)});
        QDrag::cancel();
        m_pDeviceDrawer->clearTree();
        m_pDeviceDrawer->updateTreeList(pairs);
        // Gives 0 both for a match in the first row and for no match, so the row's devices are
        // compared with the chosen ones further down.
        const int kept = rootHolding(chosen, roots.size());
        m_pDeviceDrawer->setCurSelItem({kept});
        // With no device left nothing selects one: the inputs shown belong to a device gone.
        if (roots.isEmpty() && m_pSignalDrawer)
            showSignalTree({});
        // A group the refresh took members from is shown as what remains of it: the
        // selection, and the canvases it is announced to, follow the row that holds them.
        if (!chosen.isEmpty() && rootDevices(kept) != chosen) {
            // With A and B chosen as a group and B gone, no root holds exactly A and B, so kept is
            // 0. This search finds the row that still holds A, and the click slot announces it. If
            // neither is left, the first row stays selected.
            const int remains = rootHoldingAnyOf(chosen, roots.size());
            if (remains >= 0) {
                m_pDeviceDrawer->setCurSelItem({remains});
                slot_OnDeviceDrawerItemClicked({remains});
            }
        }
        slot_OnSignalPushButtonClicked();
    }
    // A switch turned off holds for one refresh: both are on again from here.
    m_bRefreshDeviceTreeUI = true;
    IConfigure::setRefreshDeviceTree(true);
    // The refresh's own result goes on, so a failed refresh is not reported as success.
    emit signal_refreshAllDeviceCompleted(isSuccessfull);
}

void NavigationFrame::slot_OnRefreshDeviceData()
{
    if (m_pManager)
        m_pManager->sendNavigationOpenMainWindow();
}

void NavigationFrame::slot_OnCompleteDragDear()
{
    // For any current devices type other than 2, a finished drag brings the tip to open the sync
    // mode.
    if (DeviceBookModel::getInstance()->getCurrentDevicesType() != 2)
        selectSyncSourceTipForCreateCombinet();
}

void NavigationFrame::selectSyncSourceTipForCreateCombinet()
{
    CustomMegBox::informationMessageBox(NavigationWidgetManager::getMainWindow(), tr("Tip"),
                                        tr("Please open sync mode!"), tr("OK"));
}

// Gives the members of a group root, a list of one for a single device and an empty list for a
// root that does not exist. The callers can so compare any root with a selection.
QList<DeviceBaseInfo> NavigationFrame::rootDevices(int root) const
{
    bool isGroup = false;
    DeviceDataInfo group;
    DeviceBaseInfo device;
    if (!m_pModel || !m_pModel->getOneDeviceInfo({root}, isGroup, group, device))
        return {};
    return isGroup ? group.getDeviceData().values() : QList<DeviceBaseInfo>{device};
}

// Finds the root with exactly these devices. Both lists are taken from maps sorted by device, so
// equal sets compare as equal lists. 0 is also the answer when nothing matches, and the caller has
// to tell the two apart.
int NavigationFrame::rootHolding(const QList<DeviceBaseInfo> &devices, int roots) const
{
    if (!m_pModel || devices.isEmpty())
        return 0;
    for (int r = 0; r < roots; ++r)
        if (rootDevices(r) == devices)
            return r;
    return 0;
}

// Finds the first root that shares at least one device with the list, or -1. Model id, port name
// and connection id decide, so other values of the device that a refresh has changed do not
// matter.
int NavigationFrame::rootHoldingAnyOf(const QList<DeviceBaseInfo> &devices, int roots) const
{
    for (int r = 0; r < roots; ++r)
        for (const DeviceBaseInfo &held : rootDevices(r))
            for (const DeviceBaseInfo &device : devices)
                if (held.getDevModelID() == device.getDevModelID() && held.getCommPortName() == device.getCommPortName()
                    && held.getConnectID() == device.getConnectID())
                    return r;
    return -1;
}

void NavigationFrame::selectDeviceTreeFirstItem()
{
    if (m_pDeviceDrawer)
        m_pDeviceDrawer->setCurSelItem({0});
    slot_OnDeviceDrawerItemClicked({0});
}

void NavigationFrame::showTab(bool deviceTab)
{
    m_pDeviceDrawer->setDeviceDrawerFrameVisiable(deviceTab);
    m_pSignalDrawer->setSignalDrawerFrameVisiable(!deviceTab);
    m_pDeviceBtn->setProperty("isLumeo", true);
    m_pDeviceBtn->setProperty("isDeviceClick", deviceTab);
    m_pSignalBtn->setProperty("isLumeo", true);
    m_pSignalBtn->setProperty("isSignalClick", !deviceTab);
    // Qt does not apply a style sheet again when a dynamic property changes. Unpolishing and
    // polishing makes the buttons take on their new look.
    for (QPushButton *button : {m_pDeviceBtn, m_pSignalBtn}) {
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    // Created once for the process. The factory returns null where Qt offers no such style, and
    // the widget then keeps the one it has.
    static QStyle *mac = QStyleFactory::create(QStringLiteral("macintosh"));
    if (mac)
        setStyle(mac);
    if (m_pManager)
        m_pManager->sendNavigationTabChanged(deviceTab ? 0 : 1);
}

void NavigationFrame::slot_OnDevicePushButtonClicked()
{
    showTab(true);
}

void NavigationFrame::slot_OnSignalPushButtonClicked()
{
    showTab(false);
}

bool NavigationFrame::getOneDeviceInfo(const QList<int> &path, bool &isGroup, DeviceDataInfo &group,
                                       DeviceBaseInfo &device) const
{
    // Expects a model, which the caller has to test for. The path is checked first, so a stale one
    // gives false and not a wrong device.
    return m_pModel->isValidDeviceNodeIndex(path) && m_pModel->getOneDeviceInfo(path, isGroup, group, device);
}

QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> NavigationFrame::getRootNodeSignalInfo(int rootIndex)
{
    QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map;
    if (m_pModel)
        m_pModel->getSignalDataInfo({rootIndex}, map);
    return map;
}

// Makes one root with one list of inputs for a group. Root and inputs are copied from the first
// entry of the map; the other entries count only for the online state. An empty map gives an empty
// pair.
QPair<st_NodeInfoSignal, QList<st_NodeInfoSignal>>
NavigationFrame::makeCombineRootNodeGroupOfSignalTree(const QString &name,
                                                      QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> &signalInfo)
{
    if (signalInfo.isEmpty())
        return {};
    st_NodeInfoSignal root = signalInfo.firstKey();
    QList<st_NodeInfoSignal> inputs = signalInfo.first();
    root.strNodeName = QStringList{name};
    // The token names a combined input only when the first entry is one; a device
    // record behind a group root would be taken for a combined input.
    if (root.iType != 1)
        root.pUserToken = nullptr;
    root.iType = 1;
    // An input of the group is online only where the input of that name is online
    // on every member.
    QMap<QString, bool> online;
    for (auto it = signalInfo.cbegin(); it != signalInfo.cend(); ++it) {
        for (const st_NodeInfoSignal &child : it.value()) {
            const QString key = child.strNodeName.value(0);
            // A name not met before starts as true, and one offline input makes it false for good.
            // "IN1" online in the first entry and offline in the second gives true and then false,
            // so the group shows it as offline.
            online[key] = online.value(key, true) && child.isOnline;
        }
    }
    for (st_NodeInfoSignal &input : inputs)
        input.isOnline = online.value(input.strNodeName.value(0), false);
    return {root, inputs};
}

// Replaces the whole signal tree. The shown rows are handed to the model before the first input is
// selected, because the path of that selection is resolved against them.
void NavigationFrame::showSignalTree(const QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> &map)
{
    // The rows change under an open input dialog: it would name whatever sits there now.
    closeSignalRenameFrame();
    QDrag::cancel();
    m_pSignalDrawer->clearTree();
    m_pSignalDrawer->updateTreeList(map);
    syncShownSignalTree();
    m_pSignalDrawer->setIsShowChildItem(0, true);
    m_pSignalDrawer->setCurSelItem({0, 0});
}

void NavigationFrame::syncShownSignalTree()
{
    if (!m_pModel || !m_pSignalDrawer)
        return;
    // Paths the signal drawer reports resolve against exactly the rows it shows.
    QList<st_NodeInfoSignal> roots;
    QList<QList<st_NodeInfoSignal>> children;
    // The drawer is asked for one row after another until one is missing, for the roots here and
    // for the inputs of each root below.
    for (int i = 0;; ++i) {
        const auto root = m_pSignalDrawer->getItemSignalNode({i});
        if (!root.first)
            break;
        roots.append(root.second);
        QList<st_NodeInfoSignal> rows;
        for (int j = 0;; ++j) {
            const auto row = m_pSignalDrawer->getItemSignalNode({i, j});
            if (!row.first)
                break;
            rows.append(row.second);
        }
        children.append(rows);
    }
    m_pModel->setShownSignalTree(roots, children);
}

QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> NavigationFrame::getSignalInfoByDevice(const DeviceBaseInfo &device)
{
    QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map;
    if (!m_pModel)
        return map;
    m_pModel->updateSignalInfoByDevice(device, map);
    // The model rebuilt its lists for the map; until the drawer changes they stay its rows.
    syncShownSignalTree();
    return map;
}

// Makes the clicked row the program's selection: the path is resolved to a device or group, the
// signal tree is filled, the registry gets the selection and the manager announces it. An invalid
// path or a failed lookup leaves the selection in the registry as it was.
void NavigationFrame::slot_OnDeviceDrawerItemClicked(QList<int> lstIndex)
{
    if (!m_pModel || !m_pSignalDrawer || !m_pModel->isValidDeviceNodeIndex(lstIndex))
        return;
    bool isGroup = false;
    DeviceDataInfo group;
    DeviceBaseInfo device;
    if (!getOneDeviceInfo(lstIndex, isGroup, group, device)) {
        qDebug() << "getOneDeviceInfo() failed!";
        return;
    }
    if (lstIndex.size() == 2) {
        // The clicked member itself is stored in the model before device and isGroup are used
        // again for its root.
        m_pModel->setCurSelDeviceInfo(device);
        // A member selects its whole group.
        isGroup = false;
        // A path of two parts must lie under a group; any other root here means that the tree and
        // the model do not fit, and nothing is selected.
        if (!getOneDeviceInfo({lstIndex.at(0)}, isGroup, group, device) || !isGroup) {
            qDebug() << "getOneDeviceInfo() failed!";
            return;
        }
    }
    if (!isGroup)
        m_pModel->setCurSelDeviceInfo(device);
    QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map = getRootNodeSignalInfo(lstIndex.at(0));
    if (map.isEmpty())
        qDebug() << "getRootNodeSignalInfo() return is empty" << ", lstIndex:" << lstIndex
                 << ", bIsCombine:" << (isGroup ? "true" : "false");
    if (!isGroup && !map.isEmpty()) {
        // The signal root carries the device item's name.
        st_NodeInfoSignal root = map.firstKey();
        const QList<st_NodeInfoSignal> rows = map.first();
        root.strNodeName[0] = m_pModel->getDeviceRootItem(lstIndex.at(0)).second.strNodeName.value(0);
        map.clear();
        // The name is part of the key, so the entry cannot be changed in place: the map is cleared
        // and filled with the changed copy.
        map.insert(root, rows);
    } else if (isGroup && !map.isEmpty()) {
        const auto pair = makeCombineRootNodeGroupOfSignalTree(group.getCombinDevName(), map);
        map.clear();
        map.insert(pair.first, pair.second);
    }
    showSignalTree(map);

    // A device without inputs is still selected and announced, so the tree never shows
    // one device while the program acts on another.
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    // A single device is wrapped as a selection with one member, so readers can tell it from a
    // group by counting the members.
    registry->setCurSelDevice(isGroup ? group : DeviceDataInfo(device));
    if (!m_pManager)
        return;
    // Read back from the registry, so that what is announced is the selection it really holds.
    const QMap<DeviceBaseInfo, DeviceBaseInfo> members = registry->getCurSelDevice()->getDeviceData();
    if (members.isEmpty()) {
        qDebug() << "Error: lobalDevModel->getCurSelDevice().getDeviceData().isEmpty()";
        return;
    }
    // For a group, the first member's port stands for the whole connection.
    const DeviceBaseInfo first = members.firstKey();
    m_pManager->sendDevConnectInfo(true, first.getCommPortName(), first.getLinkPortDescName());
    m_pManager->sendNavigationCurDevChanged(0);
    m_pManager->sendNavigationItemChanged(0);
}

} // namespace Navigation
