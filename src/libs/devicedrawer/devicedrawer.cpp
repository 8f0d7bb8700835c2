#include "devicedrawer.h"

#include "treelistframe.h"

#include <QHBoxLayout>
#include <QPointer>

class DeviceDrawerPrivate
{
public:
    QWidget *parent = nullptr;
    // The frame is also a child of the parent widget, which may destroy it first.
    QPointer<TreeListFrame> frame;
};

DeviceDrawer::DeviceDrawer(QWidget *parent) : QObject(nullptr), d(new DeviceDrawerPrivate)
{
    d->parent = parent;
}

DeviceDrawer::~DeviceDrawer()
{
    delete d->frame.data();
    delete d;
}

void DeviceDrawer::setRefreshDelayMs(int ms)
{
    TreeListFrame::setRefreshDelayMs(ms);
}

void DeviceDrawer::initControls()
{
    QLayout *layout = d->parent ? d->parent->layout() : nullptr;
    if (d->parent && !layout) {
        auto *box = new QHBoxLayout(d->parent);
        box->setMargin(0);
        box->setSpacing(0);
        box->setContentsMargins(0, 0, 0, 0);
        layout = box;
    }
    delete d->frame.data();
    d->frame = new TreeListFrame(d->parent);
    d->frame->initControls();
    if (layout)
        layout->addWidget(d->frame);
    TreeListFrame *f = d->frame;
    connect(f, &TreeListFrame::signal_OnDeleteItem, this, &DeviceDrawer::signal_OnDeleteItem);
    connect(f, &TreeListFrame::signal_OnDeleteRootItem, this, &DeviceDrawer::signal_OnDeleteRootItem);
    connect(f, &TreeListFrame::signal_OnDeleteSecondItem, this, &DeviceDrawer::signal_OnDeleteSecondItem);
    connect(f, &TreeListFrame::signal_OnAddRootItem, this, &DeviceDrawer::signal_OnAddRootItem);
    connect(f, &TreeListFrame::signal_OnAddSecondItems, this, &DeviceDrawer::signal_OnAddSecondItems);
    connect(f, &TreeListFrame::signal_OnCurrentItemClicked, this, &DeviceDrawer::signal_OnCurrentItemClicked);
    connect(f, &TreeListFrame::signal_OnGetNewRootName, this, &DeviceDrawer::signal_OnGetNewRootName);
    connect(f, &TreeListFrame::signal_OnEditBtnClicked, this, &DeviceDrawer::signal_OnEditBtnClicked);
    connect(f, &TreeListFrame::signal_OnDeleteBtnClicked, this, &DeviceDrawer::signal_OnDeleteBtnClicked);
    connect(f, &TreeListFrame::signal_OnRemoveBtnClicked, this, &DeviceDrawer::signal_OnRemoveBtnClicked);
    connect(f, &TreeListFrame::signal_OnCompleteDragDeal, this, &DeviceDrawer::signal_OnCompleteDragDeal);
    connect(f, &TreeListFrame::signal_OnAddCombineItem, this, &DeviceDrawer::signal_OnAddCombineItem);
    connect(f, &TreeListFrame::signal_OnRefreshDevice, this, &DeviceDrawer::signal_refreshDeviceData);
}

void DeviceDrawer::setIsDrag(bool drag)
{
    if (d->frame)
        d->frame->setIsDrag(drag);
}

void DeviceDrawer::updateTreeList(QMap<st_NodeInfoDevice, QList<st_NodeInfoDevice>> map)
{
    if (!d->frame)
        return;
    const QList<st_NodeInfoDevice> keys = map.keys();
    for (int i = 0; i < keys.size(); ++i)
        d->frame->addItem(keys.at(i), map.value(keys.at(i)), i);
}

void DeviceDrawer::updateTreeList(QList<QPair<st_NodeInfoDevice, QList<st_NodeInfoDevice>>> &list)
{
    if (!d->frame)
        return;
    for (const auto &pair : qAsConst(list))
        d->frame->addItem(pair.first, pair.second, list.indexOf(pair));
}

void DeviceDrawer::updateTreeListInfo(QList<st_NodeInfoDevice> roots, QList<QList<st_NodeInfoDevice>> children)
{
    if (!d->frame)
        return;
    for (int i = 0; i < roots.size(); ++i)
        d->frame->modifyItemData({i}, roots[i]);
    for (int i = 0; i < children.size(); ++i)
        for (int j = 0; j < children.at(i).size(); ++j)
            d->frame->modifyItemData({i, j}, children[i][j]);
}

void DeviceDrawer::modifyItemData(QList<int> path, st_NodeInfoDevice &node)
{
    if (d->frame)
        d->frame->modifyItemData(path, node);
}

void DeviceDrawer::clearTree()
{
    if (d->frame)
        d->frame->clearItems();
}

void DeviceDrawer::addRootItem(st_NodeInfoDevice &node)
{
    if (d->frame)
        d->frame->addRootItem(node);
}

void DeviceDrawer::addRootItem(st_NodeInfoDevice &node, QList<st_NodeInfoDevice> children)
{
    if (d->frame)
        d->frame->addRootItem(node, children);
}

void DeviceDrawer::addChildItem(QList<int> path, QList<st_NodeInfoDevice> children)
{
    if (d->frame && !path.isEmpty())
        d->frame->addSecondItem(path.at(0), children);
}

void DeviceDrawer::deleteRootItem(int index)
{
    if (d->frame)
        d->frame->deleteItem(index);
}

void DeviceDrawer::deleteChildeItem(QList<int> path)
{
    if (!d->frame)
        return;
    if (path.size() == 2)
        d->frame->deleteSecondItem(path.at(0), path.at(1));
    else if (path.size() == 1)
        d->frame->deleteItem(path.at(0));
}

QPair<bool, st_NodeInfoDevice> DeviceDrawer::getItemDeviceNode(const QList<int> &path)
{
    if (!d->frame)
        return {false, st_NodeInfoDevice()};
    return d->frame->getItemDeviceNode(path);
}

TreeListFrame *DeviceDrawer::getDeviceDrawerFrame()
{
    return d->frame;
}

QWidget *DeviceDrawer::deviceDrawerFrameWidget()
{
    return d->frame;
}

void DeviceDrawer::setDeviceDrawerFrameVisiable(bool visible)
{
    if (d->frame)
        d->frame->setVisible(visible);
}

void DeviceDrawer::setDeviceRootName(QString name)
{
    if (d->frame)
        d->frame->setNewRootName(name);
}

void DeviceDrawer::setCurSelItem(QList<int> path)
{
    if (d->frame)
        d->frame->setCurSelItem(path);
}

void DeviceDrawer::reTranslateUI()
{
    if (d->frame)
        d->frame->reTranslateUI();
}
