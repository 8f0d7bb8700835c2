// Device identity equality and ordering, and copies of records that keep every member
// when a Qt container detaches.
#include "statemodelfixture.h"

#include <functional>

using namespace StateModel;
using namespace StateModelTest;

namespace {

// The common starting identity. Each call returns a new record, so a change to one does not reach
// another.
DeviceBaseInfo base()
{
    DeviceBaseInfo d;
    d.setCommPortName(QStringLiteral("A"));
    d.setLinkPortDescName(QStringLiteral("B"));
    d.setDevModelID(25090);
    d.setConnectID(0);
    d.setProtolVersion(2.0);
    return d;
}

// One change to a copy of base(), with the expected answers of two separate relations: operator==
// and the text of orderingKey(). They can disagree, so each has its own flag.
struct IdentityCase
{
    const char *name;
    std::function<void(DeviceBaseInfo &)> change;
    bool equal;
    bool sameKey;
};

} // namespace

TEST(DeviceIdentity, EqualityAndOrderingKey)
{
    // The key writes the version with three decimals, while equality has a finer tolerance.
    // 2.00005 equals 2.0, 2.0004 is unequal but still gives the key text 2.000, and 2.1 differs in
    // both.
    const IdentityCase cases[] = {
        {"device name", [](DeviceBaseInfo &d) { d.setDeviceName(QStringLiteral("x")); }, true, true},
        {"online state", [](DeviceBaseInfo &d) { d.setIsOnlineState(true); }, true, true},
        {"virtual mark", [](DeviceBaseInfo &d) { d.setIsVirtualDevice(true); }, true, true},
        {"combine name", [](DeviceBaseInfo &d) { d.setCombinDevName(QStringLiteral("g")); }, true, true},
        {"splice status", [](DeviceBaseInfo &d) { d.setDeviceSpliceStatus(true); }, true, true},
        {"device index", [](DeviceBaseInfo &d) { d.setDevIndex(5); }, true, true},
        {"port count", [](DeviceBaseInfo &d) { d.setPortCount(8); }, true, true},
        {"LAN link", [](DeviceBaseInfo &d) { d.setBEthenetController(false); }, true, true},
        {"version 2.00005", [](DeviceBaseInfo &d) { d.setProtolVersion(2.00005); }, true, true},
        {"version 2.0004", [](DeviceBaseInfo &d) { d.setProtolVersion(2.0004); }, false, true},
        {"version 2.1", [](DeviceBaseInfo &d) { d.setProtolVersion(2.1); }, false, false},
        {"model id", [](DeviceBaseInfo &d) { d.setDevModelID(25091); }, false, false},
        {"connect id", [](DeviceBaseInfo &d) { d.setConnectID(1); }, false, false},
        {"link description", [](DeviceBaseInfo &d) { d.setLinkPortDescName(QStringLiteral("C")); }, false, false},
        {"split A+BC as AB+C",
         [](DeviceBaseInfo &d) {
             // The key joins port and link with no separator, so "AB" plus nothing reads the same
             // as "A" plus "B". Equality compares the two parts separately and tells them apart.
             d.setCommPortName(QStringLiteral("AB"));
             d.setLinkPortDescName(QString());
         },
         false, true},
    };
    for (const IdentityCase &c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceBaseInfo a = base();
        DeviceBaseInfo b = base();
        c.change(b);
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        EXPECT_EQ(a.orderingKey() == b.orderingKey(), c.sameKey);
        // Identities with one key are one map entry.
        QMap<DeviceBaseInfo, int> map;
        // QMap knows only operator<, so two records of which neither is less share one entry even
        // when operator== calls them different. The second insert then overwrites the value of the
        // first.
        map.insert(a, 1);
        map.insert(b, 2);
        EXPECT_EQ(map.size(), c.sameKey ? 1 : 2);
    }
}

// The order compares the key without building it: every pair of these identities, chosen
// where the parts' borders, signs, rounding and wide characters could tell the two apart,
// is ordered as their key texts are.
TEST(DeviceIdentity, TheOrderIsThatOfTheKeyText)
{
    struct Id
    {
        const char *port;
        const char *link;
        int model;
        int connect;
        double version;
    };
    // The parts run together, so different identities can have one key: "A", "B2509", 0, 0, 2.0
    // and "A", "B", 25090, 0, 2.0 both read AB2509002.000. Numbers sort as text, which puts
    // version 10.0 before 2.0, since AB25090010.000 is less than AB2509002.000.
    const Id ids[] = {
        {"A", "B", 25090, 0, 2.0},        {"AB", "", 25090, 0, 2.0},        {"", "AB", 25090, 0, 2.0},
        {"A", "B", 2509, 0, 2.0},         {"A", "B", 25090, -1, 2.4},       {"A", "B", 25090, 12, 2.0},
        {"A", "B", 25090, 0, 2.0005},     {"A", "B", 25090, 0, 2.0015},     {"A", "B", 25090, 0, 10.0},
        {"A", "B", 25090, 0, -0.0004},    {"A", "B", -7, 0, 0.0},           {"A", "B", 25090, 0, 1e20},
        {"COM1", "\u00e9", 1, 0, 0.0},     {"COM1", "\u4e2d", 1, 0, 0.0},     {"COM1", "z", 1, 0, 0.0},
        {"A", "B2509", 0, 0, 2.0},        {"", "", 0, 0, 0.0},              {"A", "B", 25090, 0, 1.9995},
    };
    QList<DeviceBaseInfo> devices;
    for (const Id &id : ids) {
        DeviceBaseInfo d;
        d.setCommPortName(QString::fromUtf8(id.port));
        d.setLinkPortDescName(QString::fromUtf8(id.link));
        d.setDevModelID(id.model);
        d.setConnectID(static_cast<signed char>(id.connect));
        d.setProtolVersion(id.version);
        devices.append(d);
    }
    // Each pair is compared in both directions, and each identity also with itself, where
    // less-than must be false.
    for (const DeviceBaseInfo &a : devices) {
        for (const DeviceBaseInfo &b : devices) {
            SCOPED_TRACE((a.orderingKey() + QStringLiteral(" / ") + b.orderingKey()).toStdString());
            EXPECT_EQ(a < b, a.orderingKey() < b.orderingKey());
        }
    }
}

TEST(DeviceIdentity, KeyTextAndDefaults)
{
    // The text is port "A", link "B", model "25090", connect id "0" and version "2.000", joined in
    // that order.
    EXPECT_EQ(base().orderingKey(), QStringLiteral("AB2509002.000"));
    DeviceBaseInfo negative = base();
    negative.setConnectID(-1);
    negative.setProtolVersion(2.4);
    // The connect id -1 follows the model directly, so its minus sign stands where the base key
    // has the 0 of its connect id.
    EXPECT_EQ(negative.orderingKey(), QStringLiteral("AB25090-12.400"));
    EXPECT_TRUE(negative < base()); // '-' sorts before '0'
    EXPECT_TRUE(negative <= base());
    EXPECT_FALSE(base() <= negative);

    const DeviceBaseInfo d;
    // Both texts are empty, so what remains is model "0", connect id "0" and version "0.000".
    EXPECT_EQ(d.orderingKey(), QStringLiteral("000.000"));
    EXPECT_EQ(d.getDataType(), 3);
    EXPECT_EQ(d.getPortCount(), 4);
    EXPECT_TRUE(d.getIsHasChildPort());
    EXPECT_TRUE(d.getIsProtolVersionOK());
    EXPECT_TRUE(d.getBEthenetController());
    EXPECT_FALSE(d.getIsOnlineState());

    QObject tree;
    DeviceBaseInfo placed = base();
    // serialize puts the record itself under tree. The copy below takes its data but not its place
    // there, so it has no parent.
    placed.serialize(&tree);
    const DeviceBaseInfo copy(placed);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.getDataType(), 3);
    EXPECT_EQ(copy.orderingKey(), placed.orderingKey());
    // placed lives on the stack, so it is taken out of the tree and tree has no child to delete.
    placed.setParent(nullptr);
}

TEST(InputRecord, SourceCodeAndUsability)
{
    // In these rows the low hex digit of the code is the source number and the type selects the
    // high digit: type 17 with number 3 gives 0xE3, and type 16 with number 1 gives 0x61. The two
    // unusable rows are the one with code 0xFF and the one whose external group is -1.
    struct Case
    {
        int type;
        int number;
        int externalGroup;
        int code;
        bool usable;
    } cases[] = {
        {17, 3, 0, 0xE3, true},  {18, 0, 0, 0xE0, true}, {16, 1, 0, 0x61, true},
        {14, 2, 0, 0xE2, true},  {15, 15, 0, 0xFF, false}, {1, 0, -1, 0x10, false},
    };
    for (const Case &c : cases) {
        InputInfo input;
        input.setInputType(c.type);
        input.setInputSourceNo(c.number);
        input.setIsExternalAttributeGroupNo(c.externalGroup);
        EXPECT_EQ(input.getSourceCode(), c.code) << c.type;
        EXPECT_EQ(input.IsEffictiveInput(), c.usable) << c.type;
    }
    // A record with nothing set is not usable either.
    EXPECT_FALSE(InputInfo().IsEffictiveInput());
}

// A map copy handed out shares the model's map; the model's next non-const access
// detaches it and copy-constructs every entry. The model's own entry must come
// through that with every member.
TEST(RecordCopies, ControlDataSurvivesADetachedMapCopy)
{
    resetModels();
    DeviceControlDataModel *model = DeviceControlDataModel::getInstance();
    const DeviceBaseInfo dev = device(0x6204, QStringLiteral("dev-A"));
    model->init(dev);
    // This pointer leads into the model's map and is good only until the map detaches, which is
    // why the entry is looked up again further down.
    DeviceControlData *data = model->findDeviceControlData(dev);
    ASSERT_NE(data, nullptr);
    QMap<SourceKey, InputPropertyData> inputMap;
    inputMap.insert(SourceKey{1, 0x10}, InputPropertyData());
    // From here on, members are given values that differ from their defaults, so one that a copy
    // leaves out shows up as a default in the checks below.
    data->setInputResolutionMap(inputMap);
    QStringList items{QStringLiteral("MCU")};
    data->setSupportFirewareItems(items);
    data->setSourceAmount(7);
    data->setLowgrayAdjustmentValue(3);
    data->setIsMasterControl(true);
    t3DInfo threeD;
    threeD.set3DSwitch(true);
    data->set3DInfo(threeD);
    DeviceFunctionProtocolVersiondata functions;
    auto *cut = new DeviceFunctionCut;
    cut->setFunctionVersion(2);
    // The container takes over the pointer, and the test does not delete it.
    functions.addFuntionProtocolVersionData(cut);
    data->setDeviceFunctionProtocolVersiondata(functions);

    const QMap<DeviceBaseInfo, DeviceControlData> handedOut = model->getDevBaseAndControlData();
    // From here on only own may be used. After the detach, data no longer points into the model's
    // map.
    DeviceControlData *own = model->findDeviceControlData(dev); // detaches the model's map
    ASSERT_NE(own, nullptr);
    QMap<SourceKey, InputPropertyData> ownMap;
    own->getInputResolutionMap(ownMap);
    EXPECT_EQ(ownMap.size(), 1);
    EXPECT_EQ(own->getSupportFirewareItems(), items);
    EXPECT_EQ(own->getSourceAmount(), 7);
    EXPECT_EQ(own->getLowgrayAdjustmentValue(), 3);
    EXPECT_TRUE(own->getIsMasterControl());
    EXPECT_TRUE(own->get3DInfo().get3DSwitch());
    ASSERT_NE(own->getDeviceFunctionProtocolVersiondata(), nullptr);
    // 1024 is the number under which the DeviceFunctionCut added above is found. The ASSERT stops
    // the test before the next line follows a null pointer.
    ASSERT_NE(own->getDeviceFunctionProtocolVersiondata()->getFuntionProtocolVersionData(1024), nullptr);
    EXPECT_EQ(own->getDeviceFunctionProtocolVersiondata()->getFuntionProtocolVersionData(1024)->functionVersion(), 2);
    // Each copy owns its function descriptions.
    EXPECT_NE(handedOut.value(dev).getDeviceFunctionProtocolVersiondata(), own->getDeviceFunctionProtocolVersiondata());
}

TEST(RecordCopies, SceneSurvivesADetachedMapCopy)
{
    resetModels();
    ScenesDataModel *scenes = ScenesDataModel::getInstance();
    DeviceBaseInfo dev = device(0x6204, QStringLiteral("dev-A"));
    scenes->initSceneDataByXMLData(dev, 2);
    DeviceScenesData *preset = scenes->getItemNormalPVWDeviceScenesData(dev, 1);
    ASSERT_NE(preset, nullptr);
    ImageControlData text;
    text.setOsdType(1);
    preset->setTextControlDataList({text});
    preset->setISourceCount(4);

    // The scenes sit in a map inside a map, by device and then by number. The model's next lookup
    // therefore has to bring the preset through a copy at both levels.
    const auto handedOut = scenes->getNormalPVWScenes();
    DeviceScenesData *own = scenes->getItemNormalPVWDeviceScenesData(dev, 1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getTextControlDataList().size(), 1);
    EXPECT_EQ(own->getISourceCount(), 4);
    // The copy handed out must keep the text layer as well, not just the model's own entry.
    EXPECT_EQ(handedOut.value(dev).value(1).getTextControlDataList().size(), 1);
}

// The narrower assignment a model applies when a whole container is handed to it.
TEST(RecordCopies, AddedControlDataTakesTheAssignmentSubset)
{
    resetModels();
    DeviceControlDataModel *model = DeviceControlDataModel::getInstance();
    DeviceBaseInfo dev = device(0x6204, QStringLiteral("dev-A"));
    DeviceControlData given;
    given.setCurrentScenesNo(3);
    given.setSourceAmount(9);
    given.setIsMasterControl(true);
    model->addDevBaseAndControlData(dev, given);
    // The name is not part of the identity, so the second call meets the existing entry. The
    // stored key must still show the new name, which a plain QMap insert would not achieve, as it
    // replaces the value and keeps the old key.
    dev.setDeviceName(QStringLiteral("renamed"));
    model->addDevBaseAndControlData(dev, given);
    ASSERT_EQ(model->getDevBaseAndControlData().size(), 1);
    EXPECT_EQ(model->getDevBaseAndControlData().firstKey().getDeviceName(), QStringLiteral("renamed"));
    DeviceControlData *stored = model->findDeviceControlData(dev);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getCurrentScenesNo(), 3);
    // Only part of the container arrives: the scene number 3 is taken over, while the source
    // amount and the master flag stay at their defaults in spite of the 9 and true given. A
    // copy-constructed entry keeps both, as the detach test shows.
    EXPECT_EQ(stored->getSourceAmount(), 0);
    EXPECT_FALSE(stored->getIsMasterControl());
}
