// Device groups: filing, combining and splitting, re-adding a member, with every
// pointer the registry keeps checked after each step (run under the sanitizer build).
#include "statemodelfixture.h"

using namespace StateModel;
using namespace StateModelTest;

namespace {

// Every mapped group is listed, and every listed group's members map to it.
void expectConsistent(DeviceBookModel *registry)
{
    const QList<DeviceDataInfo *> &list = registry->getDeviceDataInfoList();
    const auto &map = registry->getDeviceBaseKeyDeviceDataInfo();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The pointer is looked up in the list before it is followed. EXPECT does not stop the
        // function, so the condition is repeated as an if, which keeps a pointer to a group no
        // longer listed from being dereferenced.
        EXPECT_TRUE(list.contains(it.value())) << it.key().getCommPortName().toStdString();
        if (list.contains(it.value())) {
            EXPECT_TRUE(it.value()->getDeviceData().contains(it.key())) << it.key().getCommPortName().toStdString();
        }
    }
    // This is the opposite direction, from the listed groups to the map. A member without a map
    // entry is passed over, and one that is mapped must lead back to exactly this group.
    for (DeviceDataInfo *group : list) {
        for (const DeviceBaseInfo &member : group->getDeviceData().keys()) {
            if (map.contains(member)) {
                EXPECT_EQ(map.value(member), group) << member.getCommPortName().toStdString();
            }
        }
    }
}

// The members of dev's group, by port.
QStringList groupOf(DeviceBookModel *registry, const DeviceBaseInfo &dev)
{
    // The lookup goes by identity, which ignores combine name and splice status, so a test's own
    // record finds the group even after the registry's copy has changed. A device without a group
    // gives an empty list.
    DeviceDataInfo *group = registry->getDeviceBaseKeyDeviceDataInfo().value(dev, nullptr);
    QStringList out;
    if (group) {
        for (const DeviceBaseInfo &m : group->getDeviceData().keys())
            out.append(m.getCommPortName());
    }
    return out;
}

// Each test starts with three devices of one model, each in a single group of its own.
class DeviceGroups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The capability entry is for model 0x6204, the model of all the devices used here, and
        // marks it as able to combine. It is in place before the first device is added.
        resetModels({Capability{QStringLiteral("2.0"), 0x6204, QStringLiteral("ZW38"), 2,
                                {{QString(), {{QStringLiteral("SupportDeviceCombine"), QStringLiteral("true")}}}}}});
        registry = DeviceBookModel::getInstance();
        for (DeviceBaseInfo *d : {&a, &b, &c})
            registry->addDevice(*d);
    }

    DeviceBookModel *registry = nullptr;
    // The three records differ only in their port name. Group members are kept sorted by identity,
    // so they come out as dev-A, dev-B, dev-C whatever the order of joining, and the expected
    // lists rely on that.
    DeviceBaseInfo a = device(0x6204, QStringLiteral("dev-A"));
    DeviceBaseInfo b = device(0x6204, QStringLiteral("dev-B"));
    DeviceBaseInfo c = device(0x6204, QStringLiteral("dev-C"));
};

} // namespace

TEST_F(DeviceGroups, FilingByCombineNameAndSpliceStatus)
{
    DeviceBaseInfo joined = a;
    joined.setCombinDevName(QStringLiteral("G"));
    joined.setDeviceSpliceStatus(true);
    // Filing the first device under the name G creates the group. The second device, with the same
    // name and splice status on, joins it instead of getting another.
    registry->updateDeviceDataInfo(joined);
    DeviceBaseInfo second = b;
    second.setCombinDevName(QStringLiteral("G"));
    second.setDeviceSpliceStatus(true);
    registry->updateDeviceDataInfo(second);
    EXPECT_EQ(groupOf(registry, a), QStringList({"dev-A", "dev-B"}));
    EXPECT_EQ(registry->getAllCombineDevice().size(), 1);
    expectConsistent(registry);

    // Leaving with splice status off: a single group; the old one stays for B.
    DeviceBaseInfo leaving = a;
    registry->updateDeviceDataInfo(leaving);
    EXPECT_EQ(groupOf(registry, a), QStringList({"dev-A"}));
    EXPECT_EQ(groupOf(registry, b), QStringList({"dev-B"}));
    expectConsistent(registry);

    // addDeviceData never refiles a device that has a group.
    registry->addDeviceData(joined);
    EXPECT_EQ(groupOf(registry, a), QStringList({"dev-A"}));
    // The three groups are A alone, G with B as its only member, and C alone.
    EXPECT_EQ(registry->getDeviceDataInfoList().size(), 3);
}

TEST_F(DeviceGroups, CombineAndSplitThreeMembers)
{
    // This is the test's own description of the group to form. It is used again further down to
    // combine the same three devices a second time.
    DeviceDataInfo chosen;
    for (const DeviceBaseInfo &d : {a, b, c})
        chosen.addDevice(d);
    chosen.setCombinDevName(QStringLiteral("Wall"));
    int changes = 0;
    // As the context object, guard ends the connection when it is destroyed. It is declared after
    // changes and so goes first, which means the lambda never runs on a counter that is gone.
    QObject guard;
    QObject::connect(registry, &DeviceBookModel::signal_CombineDeviceDataModel_Changed, &guard, [&] { ++changes; });
    registry->addCombineDeviceData(chosen);
    // Combining three devices sends the signal once, not once per member.
    EXPECT_EQ(changes, 1);
    // The three single groups have become one. This is an ASSERT because the lines below call
    // first() on the list.
    ASSERT_EQ(registry->getDeviceDataInfoList().size(), 1);
    EXPECT_EQ(registry->getAllCombineDevice().size(), 1);
    EXPECT_EQ(groupOf(registry, c), QStringList({"dev-A", "dev-B", "dev-C"}));
    // Iterating the member map visits its values, the stored records, so this checks the status
    // the registry keeps and not that of a, b and c.
    for (const DeviceBaseInfo &m : registry->getDeviceDataInfoList().first()->getDeviceData())
        EXPECT_TRUE(m.getDeviceSpliceStatus());
    expectConsistent(registry);

    registry->setCurSelDevice(*registry->getDeviceDataInfoList().first());
    // The type is 1 for a combined selection and 0 for a single device, as the selection test
    // below shows.
    EXPECT_EQ(registry->getCurrentDevicesType(), 1);

    // Taking the middle member out leaves a combined group of two, then of one, which
    // the tidy-up turns single.
    registry->deleteCombineDeviceChild(b);
    EXPECT_FALSE(b.getDeviceSpliceStatus());
    EXPECT_EQ(groupOf(registry, a), QStringList({"dev-A", "dev-C"}));
    EXPECT_EQ(groupOf(registry, b), QStringList({"dev-B"}));
    expectConsistent(registry);
    // A is now the only member left under the name Wall. The group is no longer counted as
    // combined, and its name is cleared, once updateDeviceCombineInfo has run.
    registry->deleteCombineDeviceChild(c);
    registry->updateDeviceCombineInfo();
    EXPECT_EQ(registry->getAllCombineDevice().size(), 0);
    EXPECT_TRUE(registry->getDeviceBaseKeyDeviceDataInfo().value(a)->getCombinDevName().isEmpty());
    expectConsistent(registry);

    // Combine again and dissolve the whole group: three single groups.
    registry->addCombineDeviceData(chosen);
    // Takes a copy, because the next call removes the registry's own Wall group and a reference
    // into it would not outlast that.
    DeviceDataInfo wall = *registry->getCombineDeviceInfo(QStringLiteral("Wall"));
    EXPECT_EQ(registry->deleteCombineDeviceData(wall), 0);
    EXPECT_EQ(registry->getDeviceDataInfoList().size(), 3);
    EXPECT_EQ(registry->getAllCombineDevice().size(), 0);
    for (DeviceDataInfo *group : registry->getDeviceDataInfoList()) {
        // first() on an empty map is invalid, so a wrong size has to stop the test here.
        ASSERT_EQ(group->getDeviceData().size(), 1);
        EXPECT_FALSE(group->getDeviceData().first().getDeviceSpliceStatus());
    }
    expectConsistent(registry);
}

TEST_F(DeviceGroups, ReAddingAMemberKeepsTheGroup)
{
    DeviceDataInfo chosen;
    chosen.addDevice(a);
    chosen.addDevice(b);
    chosen.setCombinDevName(QStringLiteral("Wall"));
    registry->addCombineDeviceData(chosen);
    DeviceBaseInfo again = a;
    // A is already in Wall. Adding it again by name must neither duplicate it nor drop the group
    // together with B.
    registry->addCombineDeviceData(QStringLiteral("Wall"), again);
    EXPECT_EQ(groupOf(registry, a), QStringList({"dev-A", "dev-B"}));
    expectConsistent(registry);

    // A member of a combined group moved into another: its old group stays for the rest.
    DeviceDataInfo other;
    other.addDevice(c);
    other.addDevice(device(0x6204, QStringLiteral("dev-D")));
    other.setCombinDevName(QStringLiteral("Side"));
    // dev-D has to be known to the registry before the group is combined. This is a separate
    // record from the one in other, but the two have the same identity and count as one device.
    registry->addDevice(device(0x6204, QStringLiteral("dev-D")));
    registry->addCombineDeviceData(other);
    // B leaves Wall, which stays with A alone, and joins Side. The list for Side is in identity
    // order, so B comes first although it joined last.
    registry->addCombineDeviceData(QStringLiteral("Side"), b);
    EXPECT_EQ(groupOf(registry, a), QStringList({"dev-A"}));
    EXPECT_EQ(groupOf(registry, b), QStringList({"dev-B", "dev-C", "dev-D"}));
    expectConsistent(registry);

    // Removing the device's group entry leaves the others' group alone.
    registry->delDeviceData(c);
    EXPECT_EQ(groupOf(registry, b), QStringList({"dev-B", "dev-D"}));
    expectConsistent(registry);
    // Removing A empties its group. The consistency check then catches a map entry that still
    // points to a group no longer in the list.
    registry->deleteOffLineDevice(b);
    registry->deleteOffLineDevice(a);
    expectConsistent(registry);
}

TEST_F(DeviceGroups, SelectionKeepsItsSelectedMemberAndSerializes)
{
    DeviceDataInfo selection;
    selection.addDevice(a);
    selection.addDevice(b);
    selection.setCombinDevName(QStringLiteral("Wall"));
    registry->setCurSelDevice(selection);
    registry->setCombineCurSelDevice(QStringLiteral("Wall"), b);
    DeviceDataInfo single(c);
    registry->setCurSelDevice(single);
    // Selecting C replaced the selection's contents, and the type is now 0, yet the selected
    // member is still dev-B. That is the rule for assignment checked just below.
    EXPECT_EQ(registry->getCurSelDevice()->getCurSelectDevice().getCommPortName(), QStringLiteral("dev-B"));
    EXPECT_EQ(registry->getCurrentDevicesType(), 0);

    // A copy starts without a selected member; an assignment keeps the target's own.
    selection.setCurSelectDevice(b);
    const DeviceDataInfo copy(selection);
    EXPECT_TRUE(copy.getCurSelectDevice().getCommPortName().isEmpty());
    // Equality ignores the selected member: selection has dev-B and the copy has none.
    EXPECT_TRUE(copy == selection);
    DeviceDataInfo target(c);
    target.setCurSelectDevice(c);
    target = selection;
    // Members and name now come from selection, while the selected member stays dev-C, although
    // dev-C is not among those members.
    EXPECT_EQ(target.getCurSelectDevice().getCommPortName(), QStringLiteral("dev-C"));
    EXPECT_TRUE(target.getDeviceData().keys() == selection.getDeviceData().keys());
    EXPECT_EQ(target.getCombinDevName(), QStringLiteral("Wall"));

    QObject root;
    // Allocated on the heap because serialize places records in root's object tree, and a QObject
    // deletes its children.
    auto *saved = new DeviceDataInfo(selection);
    saved->serialize(&root);
    // The project reader names each rebuilt record after its class.
    QList<DeviceBaseInfo *> records = root.findChildren<DeviceBaseInfo *>();
    // className() includes the namespace, so the records are named with the qualified class name.
    // This has to happen before deserialize reads the tree.
    for (DeviceBaseInfo *record : records)
        record->setObjectName(QString::fromLatin1(record->metaObject()->className()));
    DeviceDataInfo restored;
    restored.deserialize(saved);
    EXPECT_TRUE(restored.getDeviceData().keys() == selection.getDeviceData().keys());
}

TEST(InputSignalRule, DependsOnTheSelectedFamily)
{
    resetModels();
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    // A model of 0 leaves the selection empty. For a given family, the input type and group number
    // decide the answer: under 0x6204, type 1 is a signal with group 0 and not with group 2. The
    // family matters as well, since type 1 with group 0 is no signal under 0x620C.
    struct Case
    {
        int model;
        int type;
        int group;
        bool signal;
    } cases[] = {
        {0, 3, 5, true},           // nothing selected
        {0x620C, 14, 3, true},     {0x620C, 1, 0, false}, // WF900
        {0x6208, 3, 0, true},      {0x6208, 6, 1, false}, // W2370
        {0x620B, 14, 2, true},     {0x620B, 0, 1, false}, // WF32L
        {0x6212, 9, 4, true},      {0x6212, 1, 0, false}, // W3570
        {0x6204, 6, 3, true},      {0x6204, 1, 2, false}, {0x6204, 1, 0, true},
    };
    for (const Case &k : cases) {
        DeviceDataInfo selection;
        if (k.model)
            selection.addDevice(device(k.model, QStringLiteral("p")));
        // The input holds no device. bIsASignal goes by the registry's current selection, so that
        // has to be set before the question is asked.
        registry->setCurSelDevice(selection);
        InputInfo input;
        input.setInputType(k.type);
        input.setGroupNo(k.group);
        EXPECT_EQ(input.bIsASignal(), k.signal) << k.model << " " << k.type << " " << k.group;
    }
}
