// Grouping by dragging in the device tree: which drops are refused (and the text the
// operator reads), how the drawers change, and what the frame reports with which paths.
#include "statemodelfixture.h"

#include <devicedrawer.h>
#include <drawercontrol.h>
#include <treelistframe.h>

#include <modalanswer.h>
#include <qtwait.h>

#include <devicecontroldata.h>
#include <globalinfo.h>

#include <QSignalSpy>

#include <deque>

namespace {

using namespace StateModelTest;
using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;
using StateModel::DeviceBaseInfo;

// This model is registered twice in SetUp, as version 2.0 and as 2.3, so that a refusal by version
// can be told apart from a refusal by model number.
constexpr int kCombineModel = 0x6204;
constexpr int kOtherCombineModel = 0x6205;
constexpr int kWF500 = 0x620E; // one control over only, refreshed after grouping
constexpr int kPlainModel = 0x6206;

// Both flags are stored as the texts "true" and "false" under an empty group name. The model name
// is built from the decimal number, so 0x6204 becomes "M25092".
Capability cap(int model, const QString &version, bool combine, bool oneControlOver)
{
    return Capability{version, model, QStringLiteral("M%1").arg(model), 2,
                      {{QString(),
                        {{QStringLiteral("SupportDeviceCombine"), combine ? "true" : "false"},
                         {QStringLiteral("SupportDeviceOneControlOver"), oneControlOver ? "true" : "false"}}}}};
}

// Runs a real DeviceDrawer on a plain widget and writes its outgoing signals to log in the order
// they arrive. A test adds rows, calls drop with a source and a destination path, then compares
// log with the expected sequence and roots() with the expected tree. Since log is one list for all
// signals, a change of order between two signals fails a test as well as a missing one.
class DeviceGrouping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetModels({cap(kCombineModel, "2.0", true, true), cap(kCombineModel, "2.3", true, true),
                     cap(kOtherCombineModel, "2.0", true, true), cap(kWF500, "2.0", false, true),
                     cap(kPlainModel, "2.0", false, false)});
        // The control data sits in a shared instance that outlives the fixture, so a bypass mode
        // stored by one test would otherwise decide the drops of the next.
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        host.resize(274, 600);
        // The frame is null until initControls has run, so it is fetched afterwards.
        drawer.initControls();
        frame = drawer.getDeviceDrawerFrame();
        // The group's name is asked for in the middle of a drop. The handler runs inside the emit
        // and answers through setDeviceRootName before it returns, which is why the "combine"
        // entry that follows already carries the name. In the log, type 1 is a stitching group and
        // type 2 a one control over group.
        QObject::connect(&drawer, &DeviceDrawer::signal_OnGetNewRootName, [this](DeviceTreeRootItemType type) {
            log << QStringLiteral("name? %1").arg(type);
            drawer.setDeviceRootName(type == CombineRootItem ? "Stitching1" : "OneControlOver1");
        });
        QObject::connect(&drawer, &DeviceDrawer::signal_OnAddCombineItem,
                         [this](const QString &name, const QList<int> &a, const QList<int> &b, DeviceTreeRootItemType t) {
                             log << QStringLiteral("combine %1 %2 %3 %4").arg(name, path(a), path(b)).arg(t);
                         });
        QObject::connect(&drawer, &DeviceDrawer::signal_OnAddSecondItems,
                         [this](QList<int> a, QList<int> b, DeviceTreeRootItemType t) {
                             log << QStringLiteral("join %1 %2 %3").arg(path(a), path(b)).arg(t);
                         });
        QObject::connect(&drawer, &DeviceDrawer::signal_refreshDeviceData, [this] { log << "refresh"; });
        QObject::connect(&drawer, &DeviceDrawer::signal_OnCompleteDragDeal, [this] { log << "done"; });
    }

    // Renders an index path for the log: {0, 1} becomes "[0,1]" and an empty path "[]".
    static QString path(const QList<int> &p)
    {
        QStringList parts;
        for (int v : p)
            parts << QString::number(v);
        return "[" + parts.join(',') + "]";
    }

    // Returns the stored copy, not the argument. Rows must point at this copy, because the
    // argument is often a temporary that is gone after the call.
    DeviceBaseInfo &remember(const DeviceBaseInfo &d)
    {
        devices.push_back(d);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        return devices.back();
    }

    // The token is the bare address of dev, so dev has to outlive the row. The name shown comes
    // first in the list and the port description second, and roots() reads just the first.
    st_NodeInfoDevice single(const QString &name, DeviceBaseInfo &dev)
    {
        st_NodeInfoDevice n;
        n.strNodeName = QStringList{name, dev.getLinkPortDescName()};
        n.isOnline = true;
        n.pUserToken = &dev;
        return n;
    }

    void addSingle(const QString &name, int model, double version = 2.0)
    {
        DeviceBaseInfo &dev = remember(device(model, name, 0, version));
        st_NodeInfoDevice n = single(name, dev);
        drawer.addRootItem(n);
    }

    // Writes a root as its name, followed by its members in brackets when it has some, for example
    // "Stitching1(A,B)". A group without members therefore looks the same as a single device here.
    QStringList roots() const
    {
        QStringList out;
        for (int k = 0; k < frame->drawerCount(); ++k) {
            DrawerControl *d = frame->drawerAt(k);
            QStringList members;
            for (int i = 0; i < d->secondItemCount(); ++i) {
                st_NodeInfoDevice m;
                d->getSecondInfo(i, m);
                members << m.strNodeName.value(0);
            }
            out << d->getRootInfo().strNodeName.value(0) + (members.isEmpty() ? QString() : "(" + members.join(',') + ")");
        }
        return out;
    }

    // Plays a finished drag without a mouse: the frame first gets the two paths, then the notice
    // that the drag is complete. A path is {root} or {root, member}, counted in the tree as it
    // stands before the drop.
    void drop(const QList<int> &src, const QList<int> &dst)
    {
        frame->slot_OnItemsIsDraged(src, dst);
        frame->slot_OnCompleteDraged();
    }

    // Members are destroyed in reverse order, so the drawer goes before the host widget it was
    // built on.
    QWidget host;
    DeviceDrawer drawer{&host};
    TreeListFrame *frame = nullptr;
    // A deque, because push_back leaves references to its elements valid. Row tokens point into
    // it, and a vector could move the devices when it grows and leave those tokens dangling.
    std::deque<DeviceBaseInfo> devices;
    QStringList log;
};

TEST_F(DeviceGrouping, SameModelDevicesFormAStitchingGroupAtTheEnd)
{
    addSingle("A", kCombineModel);
    addSingle("X", kPlainModel);
    addSingle("B", kCombineModel);
    drop({0}, {2});
    // The paths reported are those from before the change: A was at 0 and B at 2, although both
    // drawers are gone by the time the group stands at index 1.
    EXPECT_EQ(log, (QStringList{"name? 1", "combine Stitching1 [0] [2] 1", "done"}));
    EXPECT_EQ(roots(), (QStringList{"X", "Stitching1(A,B)"}));
    // A drop that succeeds empties the stored source path, while a refused one keeps it.
    EXPECT_TRUE(frame->sourceIndex().isEmpty());
    for (int k = 0; k < frame->drawerCount(); ++k)
        EXPECT_EQ(frame->drawerAt(k)->getIndex(), k);
}

TEST_F(DeviceGrouping, SourceBehindTheDestinationIsFoundAfterTheShift)
{
    addSingle("B", kCombineModel);
    addSingle("X", kPlainModel);
    addSingle("A", kCombineModel);
    // With the source at 2 and the destination at 0, taking B out first moves A from 2 to 1. A
    // removal that still used 2 would miss A. The dragged device comes first in the new group, so
    // the result is (A,B) even though B stood in front.
    drop({2}, {0});
    EXPECT_EQ(roots(), (QStringList{"X", "Stitching1(A,B)"}));
    EXPECT_TRUE(log.contains("combine Stitching1 [2] [0] 1"));
}

TEST_F(DeviceGrouping, RefusedDropsSayWhyAndChangeNothing)
{
    struct Case {
        int srcModel;
        double srcVersion;
        int dstModel;
        int bypassMode; // 1 puts the destination in bypass mode
        const char *text;
    };
    // The rows differ from a valid pair in one respect at a time: another model, the same model in
    // another version, a destination in bypass mode, and a source that has neither grouping
    // ability.
    const Case cases[] = {
        {kOtherCombineModel, 2.0, kCombineModel, 0, "Only same type device support combine!"},
        {kCombineModel, 2.3, kCombineModel, 0, "Only same type device support combine!"},
        {kCombineModel, 2.0, kCombineModel, 1, "Not available in Bypass mode!"},
        {kPlainModel, 2.0, kWF500, 0,
         "The current device is not support combine or not support One control over!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The tree is emptied before the devices, since its rows hold addresses of elements in
        // that deque.
        drawer.clearTree();
        devices.clear();
        log.clear();
        addSingle("S", c.srcModel, c.srcVersion);
        addSingle("D", c.dstModel);
        if (c.bypassMode) {
            auto *controls = StateModel::DeviceControlDataModel::getInstance();
            StateModel::GlobalInfo bypass;
            bypass.setDeviceModel(DeviceMode(1));
            StateModel::DeviceControlData dstData;
            dstData.setGlobalInfo(bypass);
            controls->addDevBaseAndControlData(devices.at(1), dstData);
            // The source gets default control data, so that the destination alone carries the
            // bypass mode in this case.
            controls->addDevBaseAndControlData(devices.at(0), StateModel::DeviceControlData());
        }
        // Has to exist before the drop. The refusal opens a modal box, and drop does not return
        // until that box has been answered.
        ModalAnswer ok(ModalAction::click(QStringLiteral("OK")));
        drop({0}, {1});
        EXPECT_TRUE(ok.allAnswered());
        // On a string list, contains compares whole entries, so the wording has to match to the
        // last character.
        EXPECT_TRUE(ok.texts(0).contains(QString::fromLatin1(c.text))) << ok.texts(0).join('|').toStdString();
        EXPECT_EQ(roots(), (QStringList{"S", "D"}));
        EXPECT_TRUE(log.isEmpty());
        // The paths stay until the next drag.
        EXPECT_EQ(frame->sourceIndex(), QList<int>{0});
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
    }
}

TEST_F(DeviceGrouping, OneControlOverGroupOfRefreshedModelsAsksForARefreshAfterAPause)
{
    // The delay is static and applies to drawers created later too. It is shortened here to keep
    // the wait brief and set to 350 at the end for the tests that follow.
    DeviceDrawer::setRefreshDelayMs(20);
    addSingle("W1", kWF500);
    addSingle("W2", kWF500);
    drop({0}, {1});
    EXPECT_EQ(roots(), QStringList{"OneControlOver1(W1,W2)"});
    // Neither "refresh" nor "done" may be there yet: the group is formed at once, but the
    // completion waits for the delay. kWF500 lacks the combine ability, hence type 2.
    EXPECT_EQ(log, (QStringList{"name? 2", "combine OneControlOver1 [0] [1] 2"}));
    ASSERT_TRUE(LumeoTest::waitUntil([this] { return log.contains("done"); }));
    EXPECT_EQ(log.mid(2), (QStringList{"refresh", "done"}));
    DeviceDrawer::setRefreshDelayMs(350);
}

TEST_F(DeviceGrouping, AFrameGoneBeforeThePauseEndsSendsNothing)
{
    DeviceDrawer::setRefreshDelayMs(10);
    // A second drawer on the heap, because this one must die in the middle of the test while the
    // fixture's own lives on to the end.
    auto *gone = new DeviceDrawer(&host);
    gone->initControls();
    TreeListFrame *goneFrame = gone->getDeviceDrawerFrame();
    bool heard = false;
    QObject::connect(gone, &DeviceDrawer::signal_refreshDeviceData, [&] { heard = true; });
    DeviceBaseInfo &a = remember(device(kWF500, "W1"));
    DeviceBaseInfo &b = remember(device(kWF500, "W2"));
    st_NodeInfoDevice na = single("W1", a);
    st_NodeInfoDevice nb = single("W2", b);
    gone->addRootItem(na);
    gone->addRootItem(nb);
    goneFrame->slot_OnItemsIsDraged({0}, {1});
    goneFrame->slot_OnCompleteDraged();
    // No event loop runs between the drop and this delete, so the 10 ms pause is still pending
    // when the drawer goes. The 50 ms wait below then gives a leftover timer ample time to show
    // itself.
    delete gone;
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return !heard; }, 50)) << "the gone drawer's completion is heard";
    DeviceDrawer::setRefreshDelayMs(350);
}

TEST_F(DeviceGrouping, DevicesAndMembersJoinExistingGroups)
{
    StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();
    DeviceBaseInfo &a = remember(device(kCombineModel, "A"));
    DeviceBaseInfo &b = remember(device(kCombineModel, "B"));
    StateModel::DeviceDataInfo formed(a);
    formed.addDevice(b);
    formed.setCombinDevName(QStringLiteral("G1"));
    registry->addCombineDeviceData(formed);
    st_NodeInfoDevice group;
    group.strNodeName = QStringList{"G1"};
    group.iType = CombineRootItem;
    // The token must be the registry's own pointer, looked up by name, and not the address of the
    // local formed.
    group.pUserToken = registry->getCombineDeviceInfo(QStringLiteral("G1"));
    ASSERT_NE(group.pUserToken, nullptr);
    drawer.addRootItem(group, {single("A", a), single("B", b)});
    addSingle("C", kCombineModel);
    addSingle("D", kCombineModel);

    drop({1}, {0}); // C onto the group root
    EXPECT_EQ(roots(), (QStringList{"G1(A,B,C)", "D"}));
    EXPECT_EQ(log, (QStringList{"join [1] [0] 1", "done"}));
    log.clear();
    drop({1}, {0, 1}); // D onto member B: the type reported is the member's
    EXPECT_EQ(roots(), QStringList{"G1(A,B,C,D)"});
    // D moved up to index 1 when C left the top level. The destination is reported as the group's
    // path [0], although the drop was on [0,1].
    EXPECT_EQ(log, (QStringList{"join [1] [0] 0", "done"}));
    log.clear();
    drop({0, 0}, {0, 2}); // a member moved within its group goes last
    EXPECT_EQ(roots(), QStringList{"G1(B,C,D,A)"});
}

// The tree built from the registry gives a group's members the group's kind; their token
// is still the member's device, so they are dropped on and dragged away like devices.
TEST_F(DeviceGrouping, MembersOfAGroupReadAtStartStandForTheirDevices)
{
    StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();
    DeviceBaseInfo &a = remember(device(kCombineModel, "A"));
    DeviceBaseInfo &b = remember(device(kCombineModel, "B"));
    StateModel::DeviceDataInfo formed(a);
    formed.addDevice(b);
    formed.setCombinDevName(QStringLiteral("G1"));
    registry->addCombineDeviceData(formed);
    st_NodeInfoDevice group;
    group.strNodeName = QStringList{"G1"};
    group.iType = CombineRootItem;
    group.pUserToken = registry->getCombineDeviceInfo(QStringLiteral("G1"));
    st_NodeInfoDevice memberA = single("A", a);
    st_NodeInfoDevice memberB = single("B", b);
    // This is the difference from the test above, where the members keep the default kind. The
    // join below therefore reports type 1 and not 0.
    memberA.iType = memberB.iType = CombineRootItem;
    drawer.addRootItem(group, {memberA, memberB});
    addSingle("C", kCombineModel);
    addSingle("D", kCombineModel);

    drop({1}, {0, 0}); // C onto member A
    EXPECT_EQ(roots(), (QStringList{"G1(A,B,C)", "D"}));
    EXPECT_EQ(log, (QStringList{"join [1] [0] 1", "done"}));
    log.clear();
    // The source path has two numbers because B is taken out of a group. G1 stays in place with A
    // and C, while D leaves the top level and the new group is appended.
    drop({0, 1}, {1}); // member B onto D
    EXPECT_EQ(roots(), (QStringList{"G1(A,C)", "Stitching1(B,D)"}));
    EXPECT_EQ(log, (QStringList{"name? 1", "combine Stitching1 [0,1] [1] 1", "done"}));
}

TEST_F(DeviceGrouping, AStaleGroupTokenIsNeverFollowed)
{
    addSingle("A", kCombineModel);
    auto *stale = new StateModel::DeviceDataInfo(devices.at(0));
    st_NodeInfoDevice group;
    group.strNodeName = QStringList{"Old"};
    group.iType = CombineRootItem;
    group.pUserToken = stale;
    drawer.addRootItem(group, {single("A", devices.at(0))});
    // From here on the row's token dangles, and the object was not added to the registry either.
    // Reading through the pointer would be undefined behaviour, so the drop has to end without a
    // signal and with both roots in place.
    delete stale; // the registry has long destroyed it
    drop({0}, {1});
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(roots().size(), 2);
}

TEST_F(DeviceGrouping, DropOnARootOfUnknownKindChangesNothing)
{
    addSingle("A", kCombineModel);
    DeviceBaseInfo &b = remember(device(kCombineModel, "B"));
    st_NodeInfoDevice odd = single("B", b);
    // A kind outside those the other tests use. Both devices are of the same combinable model, so
    // the kind of the destination is what keeps this drop from forming a group.
    odd.iType = 7;
    drawer.addRootItem(odd);
    drop({0}, {1});
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(roots(), (QStringList{"A", "B"}));
}

} // namespace
