// The device tree's frame and facade: drawer indices after every change, the single
// selected root and its click echo, and the ways a tree is built.
#include <devicedrawer.h>
#include <drawercontrol.h>
#include <rootitem.h>
#include <treelistframe.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// These records carry no device token, so the tests below need neither a registry nor capability
// data.
st_NodeInfoDevice named(const QString &name, int type = DeviceRootItem)
{
    st_NodeInfoDevice n;
    n.strNodeName = QStringList{name};
    n.iType = type;
    n.isOnline = true;
    return n;
}

// Starts each test with three single roots A, B and C at 0, 1 and 2. The ASSERT in SetUp also
// guards the test bodies, because googletest skips the body after a fatal failure there.
struct DeviceFrame : ::testing::Test {
    void SetUp() override
    {
        host.resize(274, 600);
        drawer.initControls();
        frame = drawer.getDeviceDrawerFrame();
        ASSERT_NE(frame, nullptr);
        for (const char *n : {"A", "B", "C"}) {
            st_NodeInfoDevice root = named(QString::fromLatin1(n));
            drawer.addRootItem(root);
        }
        host.show();
    }
    QList<QString> names() const
    {
        QList<QString> out;
        for (int k = 0; k < frame->drawerCount(); ++k)
            out << frame->drawerAt(k)->getRootInfo().strNodeName.value(0);
        return out;
    }
    // A drawer stores its own index and builds the paths it reports from it. An index that lags
    // behind the position after an insert or a delete would make a click name the wrong row.
    void expectIndicesArePositions() const
    {
        for (int k = 0; k < frame->drawerCount(); ++k)
            EXPECT_EQ(frame->drawerAt(k)->getIndex(), k);
    }
    QWidget host;
    DeviceDrawer drawer{&host};
    TreeListFrame *frame = nullptr;
};

// Without initControls there is no frame. The calls must return quietly, and a lookup answers with
// false and a default record.
TEST(DeviceDrawerFacade, DoesNothingBeforeItsFrameExists)
{
    DeviceDrawer drawer(nullptr);
    st_NodeInfoDevice n = named("A");
    drawer.addRootItem(n);
    drawer.deleteChildeItem({0});
    const auto found = drawer.getItemDeviceNode({0});
    EXPECT_FALSE(found.first);
    EXPECT_EQ(found.second, st_NodeInfoDevice());
    EXPECT_EQ(drawer.getDeviceDrawerFrame(), nullptr);
}

TEST_F(DeviceFrame, IndicesFollowInsertAndDelete)
{
    frame->addItem(named("Z"), {}, 0);
    EXPECT_EQ(names(), (QList<QString>{"Z", "A", "B", "C"}));
    expectIndicesArePositions();
    QSignalSpy clicked(&drawer, &DeviceDrawer::signal_OnCurrentItemClicked);
    // A moved from 0 to 1 when Z was put in front, so its click has to report {1}.
    frame->drawerAt(1)->setRootItemIsSelected(true);
    EXPECT_EQ(clicked.last().at(0).value<QList<int>>(), QList<int>{1});

    drawer.deleteRootItem(1);
    // Index 7 is past the end and is ignored. The call before it removed A, leaving three drawers.
    drawer.deleteRootItem(7);
    EXPECT_EQ(names(), (QList<QString>{"Z", "B", "C"}));
    expectIndicesArePositions();
    // An empty child list makes a single device's root, whatever the node says.
    frame->addItem(named("G", CombineRootItem), {}, 3);
    EXPECT_EQ(frame->drawerAt(3)->rootItem()->getControlType(), DeviceRootItem);
    drawer.clearTree();
    EXPECT_EQ(frame->drawerCount(), 0);
    st_NodeInfoDevice one = named("One");
    drawer.addRootItem(one);
    EXPECT_EQ(names(), QList<QString>{"One"});
}

TEST_F(DeviceFrame, SelectingARootEchoesAClickAndDeselectsTheOthers)
{
    QSignalSpy clicked(&drawer, &DeviceDrawer::signal_OnCurrentItemClicked);
    drawer.setCurSelItem({2});
    drawer.setCurSelItem({1});
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(1).at(0).value<QList<int>>(), QList<int>{1});
    EXPECT_FALSE(frame->drawerAt(2)->rootItem()->isSelected());
    EXPECT_TRUE(frame->drawerAt(1)->rootItem()->isSelected());
    // Selecting the root that is already selected emits nothing, so the count stays at two.
    drawer.setCurSelItem({1});
    EXPECT_EQ(clicked.count(), 2);
    // A root past the end, an empty path and a path of three numbers name no row. They cause no
    // click, yet the earlier selection of root 1 is gone afterwards.
    drawer.setCurSelItem({5});
    drawer.setCurSelItem({});
    drawer.setCurSelItem({0, 0, 0});
    EXPECT_EQ(clicked.count(), 2);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(frame->drawerAt(k)->rootItem()->isSelected());
}

TEST_F(DeviceFrame, LookupsFindOnlyWhatExists)
{
    // Drawer 1 has no members yet, so 5 lies beyond its end. The two records still land there in
    // order, as m1 at 0 and m2 at 1.
    drawer.addChildItem({1, 5}, {named("m1"), named("m2")});
    EXPECT_EQ(frame->drawerAt(1)->secondItemCount(), 2);
    EXPECT_EQ(drawer.getItemDeviceNode({1, 1}).second.strNodeName, QStringList{"m2"});
    EXPECT_FALSE(drawer.getItemDeviceNode({1, 9}).first);
    EXPECT_FALSE(drawer.getItemDeviceNode({3}).first);
    EXPECT_TRUE(drawer.getItemDeviceNode({0}).first);
    st_NodeInfoDevice changed = named("m2-new");
    drawer.modifyItemData({1, 1}, changed);
    drawer.modifyItemData({1, 1, 1}, changed);
    EXPECT_EQ(drawer.getItemDeviceNode({1, 1}).second.strNodeName, QStringList{"m2-new"});
    drawer.deleteChildeItem({1, 0});
    EXPECT_EQ(frame->drawerAt(1)->secondItemCount(), 1);
}

TEST_F(DeviceFrame, ListBuildsPutRepeatsAtTheirFirstPosition)
{
    drawer.clearTree();
    QList<QPair<st_NodeInfoDevice, QList<st_NodeInfoDevice>>> list{
        {named("A"), {}}, {named("B"), {}}, {named("A"), {}}};
    drawer.updateTreeList(list);
    // An entry is inserted at the position where its record first occurs in the list. A goes to 0
    // and B to 1; the second A is found at 0 again and pushes B to 2.
    EXPECT_EQ(names(), (QList<QString>{"A", "A", "B"}));

    drawer.clearTree();
    // QMap walks its keys in sorted order, so X comes before Y whatever the order written here. A
    // second update adds the same roots again instead of replacing them.
    QMap<st_NodeInfoDevice, QList<st_NodeInfoDevice>> map{{named("Y"), {}}, {named("X"), {named("x1")}}};
    drawer.updateTreeList(map);
    drawer.updateTreeList(map);
    EXPECT_EQ(names(), (QList<QString>{"X", "Y", "X", "Y"}));
    // Records are matched by position: R0 and R1 take over the first two of the four roots and the
    // last two stay. The second argument gives the members in the same way, so c00 belongs to R0.
    drawer.updateTreeListInfo({named("R0"), named("R1")}, {{named("c00")}, {}});
    EXPECT_EQ(names(), (QList<QString>{"R0", "R1", "X", "Y"}));
    EXPECT_EQ(drawer.getItemDeviceNode({0, 0}).second.strNodeName, QStringList{"c00"});
}

TEST_F(DeviceFrame, ClearingDuringADragLeavesTheDraggingDrawerAliveUntilTheDragEnds)
{
    DrawerControl *source = frame->drawerAt(0);
    QPointer<DrawerControl> guard(source);
    source->setIsDrag(true);
    source->rootItem()->setRootItemIsSelected(true);
    source->performDrag();
    ASSERT_TRUE(source->hasLiveDrag());
    drawer.clearTree();
    // The tree has dropped the drawer already, but the drawer itself must survive while its drag
    // object exists.
    EXPECT_FALSE(guard.isNull());
    // Running one deferred delete can post the next, so up to three passes are made. The guard
    // turns null on deletion and ends the loop early.
    for (int i = 0; i < 3 && guard; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(frame->drawerCount(), 0);
}

} // namespace
