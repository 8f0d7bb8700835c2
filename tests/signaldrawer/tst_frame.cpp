// The signal tree's frame and facade: building, paths, names of new groups, and the
// drop completion (built, though no drag of this tree reaches it).
#include <drawercontrol.h>
#include <rootitem.h>
#include <signaldrawer.h>
#include <treelistframe.h>

#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Drives a SignalDrawer through its public calls and checks the result in the TreeListFrame it
// builds. Except for the first test, which leaves out initControls(), they share a fixture that
// creates that frame before the body runs. Positions are int lists: {root} names a drawer and
// {root, row} a row in it. Grouping is exercised without a mouse: slot_OnItemsIsDraged takes the
// source and destination paths, then slot_OnCompleteDraged acts on them and the drawer's signals
// are recorded in order.
st_NodeInfoSignal named(const QString &name, int type = 0, const QString &source = QString())
{
    st_NodeInfoSignal n;
    n.strNodeName = QStringList{name};
    n.iType = type;
    n.strSourceName = source.isNull() ? name : source;
    return n;
}

struct SignalFrame : ::testing::Test {
    void SetUp() override
    {
        host.resize(274, 600);
        drawer = new SignalDrawer(&host);
        drawer->initControls();
        frame = drawer->getSignalDrawerFrame();
        ASSERT_NE(frame, nullptr);
    }
    // Gives roots Dev0 to Dev2 with two rows each, such as In0a and In0b. Only Dev2 has type 1;
    // the drop test depends on that, because Dev2 accepts a drop on its root while the type 0
    // roots refuse it.
    void addThree()
    {
        for (int i = 0; i < 3; ++i) {
            st_NodeInfoSignal root = named(QStringLiteral("Dev%1").arg(i), i == 2 ? 1 : 0);
            drawer->addRootItem(root, {named(QStringLiteral("In%1a").arg(i)), named(QStringLiteral("In%1b").arg(i))});
        }
    }
    QWidget host;
    SignalDrawer *drawer = nullptr;
    TreeListFrame *frame = nullptr;
};

TEST(SignalDrawerFacade, DoesNothingBeforeItsFrameExists)
{
    QWidget host;
    SignalDrawer drawer(&host);
    st_NodeInfoSignal n = named("A");
    drawer.addRootItem(n);
    drawer.updateTreeList({{n, {}}});
    drawer.setCurSelItem({0});
    const auto found = drawer.getItemSignalNode({0});
    EXPECT_FALSE(found.first);
    EXPECT_EQ(found.second, st_NodeInfoSignal());
    EXPECT_EQ(drawer.getSignalDrawerFrame(), nullptr);
}

TEST_F(SignalFrame, TreeBuildsAddUpAndPathsFollowDeletes)
{
    QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map;
    map.insert(named("B"), {named("b1")});
    map.insert(named("A"), {});
    map.insert(named("C"), {named("c1"), named("c2")});
    drawer->updateTreeList(map);
    // A second update with the same map appends instead of replacing, so 3 + 3 roots are expected.
    // Within each pass the roots follow the map's key order, which puts A first although B was
    // inserted first.
    drawer->updateTreeList(map);
    ASSERT_EQ(frame->drawerCount(), 6);
    EXPECT_EQ(frame->drawerAt(0)->getRootInfo().strNodeName, QStringList{"A"});

    // An empty path and a path of three levels both name nothing and must leave the tree alone.
    drawer->deleteChildeItem({});
    drawer->deleteChildeItem({1, 2, 3});
    EXPECT_EQ(frame->drawerCount(), 6);
    // Drawer 2 is C with c1 and c2, so removing row 1 leaves one row.
    drawer->deleteChildeItem({2, 1});
    EXPECT_EQ(frame->drawerAt(2)->secondItemCount(), 1);
    drawer->deleteChildeItem({0});
    ASSERT_EQ(frame->drawerCount(), 5);
    // Deleting a drawer must renumber those behind it, since every path starts with the drawer's
    // index.
    for (int k = 0; k < frame->drawerCount(); ++k)
        EXPECT_EQ(frame->drawerAt(k)->getIndex(), k);
    drawer->clearTree();
    EXPECT_EQ(frame->drawerCount(), 0);
}

TEST_F(SignalFrame, LookupsAndEditsNameOnlyWhatExists)
{
    addThree();
    st_NodeInfoSignal changed = named("Changed");
    drawer->modifyItemData({2, 1}, changed);
    EXPECT_EQ(drawer->getItemSignalNode({2, 1}).second.strNodeName, QStringList{"Changed"});
    EXPECT_EQ(drawer->getItemSignalNode({2, 0}).second.strNodeName, QStringList{"In2a"});
    EXPECT_EQ(drawer->getItemSignalNode({2}).second.strNodeName, QStringList{"Dev2"});
    // A missing row is reported as not found (so a caller can add it).
    EXPECT_FALSE(drawer->getItemSignalNode({2, 7}).first);
    EXPECT_FALSE(drawer->getItemSignalNode({5}).first);
    EXPECT_FALSE(drawer->getItemSignalNode({0, 0, 0}).first);
    // Root 5 does not exist among three. Nothing is asserted here; the call only has to return
    // without harm.
    drawer->setIsShowChildItem(5, true);
    // Only the first number of the path counts when adding: row 5 does not exist, yet the new row
    // lands in drawer 1, giving 2 + 1 = 3.
    drawer->addChildItem({1, 5}, {named("extra")});
    EXPECT_EQ(frame->drawerAt(1)->secondItemCount(), 3);
}

TEST_F(SignalFrame, ClicksInOneDrawerLeaveTheOthersSelected)
{
    addThree();
    host.show();
    QSignalSpy clicked(drawer, &SignalDrawer::signal_OnCurrentItemClicked);
    // Selecting a root marks it without emitting the click signal, while selecting a row below
    // emits it once.
    drawer->setCurSelItem({0});
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(frame->drawerAt(0)->rootItem()->isSelected());
    drawer->setCurSelItem({1, 1});
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<QList<int>>(), (QList<int>{1, 1}));
    EXPECT_TRUE(frame->drawerAt(0)->rootItem()->isSelected());
}

TEST_F(SignalFrame, NewGroupNamesFillTheFirstGap)
{
    st_NodeInfoSignal one = named("Stitching1");
    st_NodeInfoSignal three = named("Stitching3");
    drawer->addRootItem(one);
    drawer->addRootItem(three);
    EXPECT_EQ(frame->getNewDrawerItemName(), QStringList{"Stitching2"});
}

TEST_F(SignalFrame, DropOnARowMakesAGroupAndDropOnAGroupJoinsIt)
{
    addThree();
    QStringList order;
    // The name is requested in the middle of slot_OnCompleteDraged and used as soon as the signal
    // returns, so a listener has to call setSignalRootName before it returns. A queued connection
    // would answer too late.
    QObject::connect(drawer, &SignalDrawer::signal_OnGetNewRootName, [&] {
        order << "name?";
        drawer->setSignalRootName("Combine1");
    });
    QObject::connect(drawer, &SignalDrawer::signal_OnAddRootItem, [&](QString n) { order << "root " + n; });
    QObject::connect(drawer, &SignalDrawer::signal_OnAddSecondItems, [&](QList<int> s, QList<int> d) {
        QStringList a, b;
        for (int v : s) a << QString::number(v);
        for (int v : d) b << QString::number(v);
        order << "add " + a.join(',') + ">" + b.join(',');
    });

    // Both ends are rows, so a new root is made at index 3 and receives first the source In0b,
    // then the destination In1a. The rows are copied: drawer 0 still has two afterwards.
    frame->slot_OnItemsIsDraged({0, 1}, {1, 0});
    frame->slot_OnCompleteDraged();
    EXPECT_EQ(order, (QStringList{"name?", "root Combine1", "add 0,1>3", "add 1,0>3"}));
    ASSERT_EQ(frame->drawerCount(), 4);
    DrawerControl *group = frame->drawerAt(3);
    EXPECT_EQ(group->getRootInfo().strNodeName, QStringList{"Combine1"});
    EXPECT_EQ(group->getRootInfo().iType, 0);
    ASSERT_EQ(group->secondItemCount(), 2);
    EXPECT_EQ(group->getSecondInfo().at(0).strNodeName, QStringList{"In0b"});
    EXPECT_EQ(frame->drawerAt(0)->secondItemCount(), 2);

    order.clear();
    // The destination is the type 1 root, so the row joins it directly: no name is asked for and
    // no root is added.
    frame->slot_OnItemsIsDraged({1, 0}, {2});
    frame->slot_OnCompleteDraged();
    EXPECT_EQ(order, (QStringList{"add 1,0>2"}));
    EXPECT_EQ(frame->drawerAt(2)->secondItemCount(), 3);

    order.clear();
    // Two drops that must stay silent: one on a type 0 root, and one of a row onto itself.
    frame->slot_OnItemsIsDraged({1, 0}, {0});
    frame->slot_OnCompleteDraged();
    frame->slot_OnItemsIsDraged({2, 0}, {2, 0});
    frame->slot_OnCompleteDraged();
    EXPECT_TRUE(order.isEmpty());
}

TEST_F(SignalFrame, WithoutAListenerTheGroupTakesTheNextFreeName)
{
    addThree();
    // Nobody answers the name request here, so the frame's own first unused name is taken.
    frame->slot_OnItemsIsDraged({0, 0}, {1, 1});
    frame->slot_OnCompleteDraged();
    EXPECT_EQ(frame->drawerAt(3)->getRootInfo().strNodeName, QStringList{"Stitching1"});
}

} // namespace
