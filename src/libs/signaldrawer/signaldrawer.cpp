/*
 * Forwards the public calls of the signal tree to a single TreeListFrame and passes that frame's
 * signals on unchanged. initControls creates the frame and must run before data is added, because
 * until then the calls do nothing and lookups come back empty. The frame is placed in the layout
 * of the parent widget, not inside SignalDrawer itself, unless there is no parent.
 */
#include "signaldrawer.h"

#include "treelistframe.h"

#include <QHBoxLayout>
#include <QPointer>

class SignalDrawerPrivate
{
public:
    // The host widget is the frame's Qt parent and may destroy it first. QPointer then turns null,
    // so the checks on d->frame and the delete in the destructor still hold.
    QPointer<TreeListFrame> frame;
    QWidget *parent = nullptr;
};

SignalDrawer::SignalDrawer(QWidget *parent) : CLanguageTranslateFrame(parent), d(new SignalDrawerPrivate)
{
    // The host is fixed here; a later setParent does not change where initControls puts the frame.
    d->parent = parent;
}

SignalDrawer::~SignalDrawer()
{
    delete d->frame.data();
    delete d;
}

void SignalDrawer::initControls()
{
    // A repeated call would otherwise add a second frame and connect the signals twice.
    if (d->frame)
        return;
    QWidget *host = d->parent ? d->parent : this;
    auto *layout = qobject_cast<QHBoxLayout *>(host->layout());
    // A host without a layout gets a new one with no margins. An existing horizontal layout is
    // reused, and one of another kind is left in place and receives the frame through its general
    // addWidget below.
    if (!layout && !host->layout()) {
        layout = new QHBoxLayout(host);
        layout->setMargin(0);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    d->frame = new TreeListFrame(host);
    d->frame->initControls();
    if (layout)
        layout->addWidget(d->frame);
    else
        host->layout()->addWidget(d->frame);
    TreeListFrame *f = d->frame;
    connect(f, &TreeListFrame::signal_OnDeleteItem, this, &SignalDrawer::signal_OnDeleteItem);
    connect(f, &TreeListFrame::signal_OnDeleteRootItem, this, &SignalDrawer::signal_OnDeleteRootItem);
    connect(f, &TreeListFrame::signal_OnDeleteSecondItem, this, &SignalDrawer::signal_OnDeleteSecondItem);
    connect(f, &TreeListFrame::signal_OnAddRootItem, this, &SignalDrawer::signal_OnAddRootItem);
    connect(f, &TreeListFrame::signal_OnAddSecondItems, this, &SignalDrawer::signal_OnAddSecondItems);
    connect(f, &TreeListFrame::signal_OnCurrentItemClicked, this, &SignalDrawer::signal_OnCurrentItemClicked);
    connect(f, &TreeListFrame::signal_OnGetNewRootName, this, &SignalDrawer::signal_OnGetNewRootName);
    connect(f, &TreeListFrame::signal_OnEditBtnClicked, this, &SignalDrawer::signal_OnEditBtnClicked);
    connect(f, &TreeListFrame::signal_OnDeleteBtnClicked, this, &SignalDrawer::signal_OnDeleteBtnClicked);
    connect(f, &TreeListFrame::signal_OnCaptureBtnClicked, this, &SignalDrawer::signal_OnCaptureBtnClicked);
}

void SignalDrawer::setIsDrag(bool drag)
{
    if (d->frame)
        d->frame->setIsDrag(drag);
}

void SignalDrawer::updateTreeList(QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map)
{
    if (!d->frame)
        return;
    int i = 0;
    // QMap iterates in the order of operator<, which compares text, so a name "Cam10" comes before
    // "Cam2". The index passed on counts 0, 1, 2 in that order. This method does not itself call
    // clearItems.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        d->frame->addItem(it.key(), it.value(), i++);
}

void SignalDrawer::clearTree()
{
    if (d->frame)
        d->frame->clearItems();
}

void SignalDrawer::addRootItem(st_NodeInfoSignal &node)
{
    if (d->frame)
        d->frame->addRootItem(node);
}

void SignalDrawer::addRootItem(st_NodeInfoSignal &node, QList<st_NodeInfoSignal> children)
{
    if (d->frame)
        d->frame->addRootItem(node, children);
}

// Only the first path entry, the root index, is used; an empty path is ignored.
void SignalDrawer::addChildItem(QList<int> path, QList<st_NodeInfoSignal> children)
{
    if (d->frame && !path.isEmpty())
        d->frame->addSecondItem(path.at(0), children);
}

void SignalDrawer::deleteRootItem(int index)
{
    if (d->frame)
        d->frame->deleteItem(index);
}

void SignalDrawer::deleteChildeItem(QList<int> path)
{
    if (!d->frame)
        return;
    // Path {3, 1} removes child 1 of root 3, while {3} removes root 3 as a whole. Other lengths do
    // nothing.
    if (path.size() == 2)
        d->frame->deleteSecondItem(path.at(0), path.at(1));
    else if (path.size() == 1)
        d->frame->deleteItem(path.at(0));
}

void SignalDrawer::modifyItemData(QList<int> path, st_NodeInfoSignal &node)
{
    if (d->frame)
        d->frame->modifyItemData(path, node);
}

// Check the first value before using the node: without a frame it is false and the node is a
// default one.
QPair<bool, st_NodeInfoSignal> SignalDrawer::getItemSignalNode(const QList<int> &path)
{
    if (!d->frame)
        return {false, st_NodeInfoSignal()};
    return d->frame->getItemSignalNode(path);
}

// Null before initControls and again once the frame has been destroyed. The caller must not delete
// it.
TreeListFrame *SignalDrawer::getSignalDrawerFrame()
{
    return d->frame;
}

QWidget *SignalDrawer::signalDrawerFrameWidget()
{
    return d->frame;
}

void SignalDrawer::setSignalDrawerFrameVisiable(bool visible)
{
    if (d->frame)
        d->frame->setVisible(visible);
}

void SignalDrawer::setSignalRootName(QString name)
{
    if (d->frame)
        d->frame->setNewRootName(name);
}

void SignalDrawer::setIsShowChildItem(int root, bool show)
{
    if (d->frame)
        d->frame->setIsShowChildItem(root, show);
}

void SignalDrawer::setCurSelItem(QList<int> path)
{
    if (d->frame)
        d->frame->setCurSelItem(path);
}

void SignalDrawer::reTranslateUI()
{
    if (d->frame)
        d->frame->reTranslateUI();
}
