// The signal tree of devices and groups (combined inputs, the group's online rule, what
// a click selects), input names in the model, connect reports patching both trees, and
// the device tree's delete and empty-root requests.
#include "statemodelfixture.h"

#include <devicedrawer.h>
#include <navigationframe.h>
#include <navigationframemodel.h>
#include <navigationplugin.h>
#include <navigationwidgetmanager.h>
#include <signaldrawer.h>

#include <combinedevicedata.h>
#include <devicecontroldata.h>
#include <iconfigure.h>
#include <pluginmanager.h>

#include <memory>

namespace {

using namespace StateModelTest;
using StateModel::DeviceBaseInfo;
using SignalMap = QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>>;

StateModel::InputPropertyData hdmiInput(const QString &name, int number, int timing = 1)
{
    StateModel::InputInfo info;
    info.setName(name);
    info.setInputSourceNo(number);
    info.setInputSourceType(EInputSourceType(1));
    info.setTimingState(ESourceTimingState(timing));
    StateModel::EDIDData edid;
    edid.setActiveSize(QSize(1920, 1080));
    edid.setframerateCount(6000);
    StateModel::InputPropertyData input;
    input.setInputInfo(info);
    input.setEDIDData(edid);
    return input;
}

QStringList names(const QList<st_NodeInfoSignal> &rows)
{
    QStringList out;
    for (const st_NodeInfoSignal &row : rows)
        out << row.strNodeName.value(0) + (row.isOnline ? "+" : "-");
    return out;
}

class SignalTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetModels({Capability{QStringLiteral("2.0"), 0x6204, QStringLiteral("ZW38"), 2,
                                {{QString(), {{QStringLiteral("SupportDeviceCombine"), QStringLiteral("true")}}}}}});
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::DeviceControlDataModel::getInstance()->getCombineSourceData().clear();
        NavigationFrameModel::setCombineWriter([this](const QList<DeviceBaseInfo> &devices) {
            for (const DeviceBaseInfo &d : devices)
                writes << d.getCommPortName();
        });
        configure = std::make_unique<IConfigure>(nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
    }
    void TearDown() override
    {
        plugin.reset();
        manager.reset();
        configure.reset();
        NavigationFrameModel::setCombineWriter({});
        StateModel::DeviceControlDataModel::getInstance()->getCombineSourceData().clear();
    }

    DeviceBaseInfo addDevice(const QString &port, const QString &name, int index, bool online = true,
                             int hdmi2Timing = 1, const QString &stem = QStringLiteral("HDMI"))
    {
        DeviceBaseInfo d = device(0x6204, port);
        d.setDeviceName(name);
        d.setDevIndex(index);
        d.setIsOnlineState(online);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceControlData data;
        data.setInputResolution({hdmiInput(stem + "1", 1), hdmiInput(stem + "2", 2, hdmi2Timing)});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
        return d;
    }
    void group(const QString &name, const QList<DeviceBaseInfo> &members)
    {
        StateModel::DeviceDataInfo formed(members.first());
        for (const DeviceBaseInfo &m : members.mid(1))
            formed.addDevice(m);
        formed.setCombinDevName(name);
        StateModel::DeviceBookModel::getInstance()->addCombineDeviceData(formed);
    }
    // A combined input spanning each device's first input.
    void combine(const QString &name, const QList<DeviceBaseInfo> &members)
    {
        StateModel::CombineSourceData c;
        c.setInputName(name);
        for (const DeviceBaseInfo &m : members)
            c.addCombineSignalData(m, hdmiInput(QStringLiteral("HDMI1"), 1).getInputInfo());
        StateModel::DeviceControlDataModel::getInstance()->getCombineSourceData().append(c);
    }
    void start()
    {
        plugin = std::make_unique<::Navigation::NavigationPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error));
        plugin->extensionsInitialized();
        frame = plugin->widgetManager()->getWidget();
    }
    st_NodeInfoSignal shown(const QList<int> &path) const { return frame->signalDrawer()->getItemSignalNode(path).second; }
    QList<st_NodeInfoSignal> shownRows(int root) const
    {
        QList<st_NodeInfoSignal> rows;
        for (int j = 0; frame->signalDrawer()->getItemSignalNode({root, j}).first; ++j)
            rows << shown({root, j});
        return rows;
    }
    StateModel::DeviceControlDataModel *controls() const { return StateModel::DeviceControlDataModel::getInstance(); }

    QStringList writes;
    std::unique_ptr<IConfigure> configure;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<::Navigation::NavigationPlugin> plugin;
    ::Navigation::NavigationFrame *frame = nullptr;
};

} // namespace

TEST_F(SignalTree, AGroupShowsOneRootWhoseInputsAreOnlineOnlyWhereEveryMemberHasThem)
{
    // Zulu's HDMI2 has no signal; Yankee's has.
    const DeviceBaseInfo y = addDevice("COM-Y", "Yankee", 0);
    const DeviceBaseInfo z = addDevice("COM-Z", "Zulu", 1, true, 0);
    group("Wall", {y, z});
    start();
    ASSERT_FALSE(frame->signalDrawer()->getItemSignalNode({1}).first) << "one root for the group";
    EXPECT_EQ(shown({0}).strNodeName, QStringList{"Wall"});
    EXPECT_EQ(shown({0}).iType, 1);
    EXPECT_EQ(names(shownRows(0)), (QStringList{"HDMI1+", "HDMI2-"}));
    // The model resolves paths against exactly these rows.
    EXPECT_EQ(frame->model()->signalRoots().size(), 1);
    EXPECT_EQ(names(frame->model()->signalChildren().value(0)), names(shownRows(0)));
    // The group's first input was selected as a plain input of the first entry's device.
    EXPECT_EQ(controls()->getEmSigEffectiveType(), CommonType::SYSMDL_COMBINE_EFFECTIVE_INPUT);
    EXPECT_EQ(controls()->getCurSelSiganl().getName(), QStringLiteral("HDMI1"));

    // Model view: the members' entries in build order.
    SignalMap map;
    frame->model()->getSignalDataInfo(QList<int>{0}, map);
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(frame->model()->signalRoots().size(), 2);
    EXPECT_EQ(frame->model()->signalRoots().at(0).strNodeName, QStringList{"Yankee-1"});
}

TEST_F(SignalTree, ACombinedInputOfTheGroupIsSelectedWholeOrByMember)
{
    const DeviceBaseInfo y = addDevice("COM-Y", "Yankee", 0);
    const DeviceBaseInfo z = addDevice("COM-Z", "Zulu", 1, true, 1, "Cam");
    group("Wall", {y, z});
    combine(QStringLiteral("Combine1"), {y, z});
    start();
    // "Combine1" sorts first: the group root stands for the combined input, its rows
    // are the members' inputs, one per device.
    EXPECT_EQ(shown({0}).strNodeName, QStringList{"Wall"});
    const QList<st_NodeInfoSignal> rows = shownRows(0);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).strSourceName.left(8), QStringLiteral("Yankee-1"));
    EXPECT_EQ(rows.at(1).strSourceName.left(6), QStringLiteral("Zulu-2"));

    const struct
    {
        QList<int> path;
        int effective;
        const char *input;
    } clicks[] = {{{0, 1}, CommonType::SYSMDL_COMBINE_EFFECTIVE_INPUT_IN_COMBINE, "Cam1"},
                  {{0}, CommonType::SYSMDL_COMBINE_EFFECTIVE_COMBINE, "Cam1"}};
    for (const auto &click : clicks) {
        SCOPED_TRACE(click.effective);
        controls()->setEmSigEffectiveType(CommonType::SYSMDL_COMBINE_EFFECTIVE_INPUT);
        emit frame->signalDrawer()->signal_OnCurrentItemClicked(click.path);
        EXPECT_EQ(int(controls()->getEmSigEffectiveType()), click.effective);
        EXPECT_EQ(controls()->getCurSelSrcCombine().getInputName(), QStringLiteral("Combine1"));
        EXPECT_EQ(controls()->getCurSelSiganl().getName(), QString::fromLatin1(click.input))
            << "the member's own input, kept when the whole combined input is selected";
    }

    // A combined input's row offers no name change on the devices.
    emit frame->signalDrawer()->signal_OnEditBtnClicked({0, 0});
    EXPECT_EQ(frame->signalRenameFrame(), nullptr);

    // Once the combined input is gone its token is never followed.
    controls()->getCombineSourceData().clear();
    controls()->setEmSigEffectiveType(CommonType::SYSMDL_COMBINE_EFFECTIVE_INPUT);
    emit frame->signalDrawer()->signal_OnCurrentItemClicked({0});
    EXPECT_EQ(controls()->getEmSigEffectiveType(), CommonType::SYSMDL_COMBINE_EFFECTIVE_INPUT);
}

TEST_F(SignalTree, WhenADeviceSortsBeforeTheCombinedInputItsRowsAreTheOnesClicked)
{
    const DeviceBaseInfo a = addDevice("COM-A", "Alpha", 0);
    const DeviceBaseInfo z = addDevice("COM-Z", "Zulu", 1, true, 1, "Cam");
    group("Wall", {a, z});
    combine(QStringLiteral("Combine1"), {a, z});
    start();
    EXPECT_EQ(names(shownRows(0)), (QStringList{"HDMI1+", "HDMI2+"}));
    emit frame->signalDrawer()->signal_OnCurrentItemClicked({0, 1});
    EXPECT_EQ(controls()->getEmSigEffectiveType(), CommonType::SYSMDL_COMBINE_EFFECTIVE_INPUT);
    EXPECT_EQ(controls()->getCurSelSiganl().getName(), QStringLiteral("HDMI2"));
}

TEST_F(SignalTree, TheModelRenamesAnInputInControlDataCacheAndRow)
{
    const DeviceBaseInfo a = addDevice("COM-A", "Alpha", 0);
    NavigationFrameModel model;
    QList<st_NodeInfoDevice> roots;
    QList<QList<st_NodeInfoDevice>> children;
    model.getDeviceDataInfo(roots, children);
    SignalMap map;
    model.getSignalDataInfo(QList<int>{0}, map);
    ASSERT_EQ(model.signalChildren().value(0).size(), 2);

    bool exists = false;
    st_NodeInfoSignal node;
    EXPECT_FALSE(model.renameSignalItem({0}, "Stage", exists, node)) << "a root has no input name";
    EXPECT_FALSE(model.renameSignalItem({0, 5}, "Stage", exists, node));
    for (const char *taken : {"HDMI1", "HDMI2"}) {
        exists = false;
        EXPECT_TRUE(model.renameSignalItem({0, 0}, taken, exists, node));
        EXPECT_TRUE(exists) << taken;
    }
    EXPECT_TRUE(model.renameSignalItem({0, 1}, "Stage", exists, node));
    EXPECT_FALSE(exists);
    EXPECT_EQ(node.strNodeName.value(0), QStringLiteral("Stage"));
    EXPECT_EQ(model.signalChildren().at(0).at(1).strNodeName.value(0), QStringLiteral("Stage"));
    StateModel::DeviceControlData *data = controls()->findDeviceControlData(a);
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    EXPECT_EQ(inputs.at(1).getInputInfo().getName(), QStringLiteral("Stage"));
    EXPECT_EQ(inputs.at(0).getInputInfo().getName(), QStringLiteral("HDMI1"));
    EXPECT_EQ(data->getCurrenSourcePropety().getInputInfo().getName(), QStringLiteral("Stage"));
    EXPECT_EQ(model.inputProperties(0).at(1).getInputInfo().getName(), QStringLiteral("Stage"));

    // A refresh reads the device's inputs anew and rebuilds the selected node's tree.
    bool isGroup = false;
    StateModel::DeviceDataInfo none;
    DeviceBaseInfo selected;
    ASSERT_TRUE(model.getOneDeviceInfo(QList<int>{0}, isGroup, none, selected));
    EXPECT_EQ(selected.getCommPortName(), QStringLiteral("COM-A"));
    inputs[0] = hdmiInput(QStringLiteral("Cam"), 1);
    data->setInputResolution(inputs);
    map.clear();
    EXPECT_TRUE(model.updateSignalInfoByDevice(a, map));
    EXPECT_EQ(model.inputProperties(0).at(0).getInputInfo().getName(), QStringLiteral("Cam"));
    EXPECT_EQ(names(map.first()), (QStringList{"Cam+", "Stage+"}));
    EXPECT_FALSE(model.updateSignalInfoByDevice(device(0x6204, "COM-NONE"), map));
}

TEST_F(SignalTree, CombinedInputNamesAndSignalRowDeletion)
{
    const DeviceBaseInfo a = addDevice("COM-A", "Alpha", 0);
    const DeviceBaseInfo b = addDevice("COM-B", "Bravo", 1);
    combine(QStringLiteral("Combine1"), {a});
    combine(QStringLiteral("Combine3"), {b});
    NavigationFrameModel model;
    EXPECT_EQ(model.getSignalNewRootItemName(), QStringLiteral("Combine2"));

    // Three roots: Alpha's entry and two combined inputs made by drops.
    SignalMap map;
    QList<st_NodeInfoDevice> roots;
    QList<QList<st_NodeInfoDevice>> children;
    model.getDeviceDataInfo(roots, children);
    model.getSignalDataInfo(QList<int>{0}, map);
    model.addSignalRootItem(QStringLiteral("Combine2"));
    model.addSignalRootItem(QStringLiteral("Combine4"));
    ASSERT_EQ(model.signalRoots().size(), 3);
    // Alpha's HDMI2 joins Combine2; a combined input's row never joins another.
    model.addSignalSecondItem({0, 1}, {1});
    StateModel::CombineSourceData *joined = model.combineOfToken(model.signalRoots().at(1).pUserToken);
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->getCombineSignalData().size(), 1);
    EXPECT_EQ(joined->getCombineSignalData().first().getName(), QStringLiteral("HDMI2"));

    model.deleteSignalItem({0, 5});
    EXPECT_EQ(model.getSignalSecondItemsCountFromRoot(0), 2);
    model.deleteSignalItem({1});
    ASSERT_EQ(model.signalRoots().size(), 2);
    EXPECT_EQ(model.signalRoots().at(1).strNodeName, QStringList{"Combine4"});
    EXPECT_EQ(model.getSignalSecondItemsCountFromRoot(0), 2);
    EXPECT_EQ(model.getSignalSecondItemsCountFromRoot(-1), 0);
    int position = 0;
    EXPECT_FALSE(NavigationFrameModel::getInputPropertyInfoOnInputInfo(StateModel::InputInfo(), {}, position));
    EXPECT_EQ(position, -1);
}

// The signal tree's combine requests reach the navigation model: a new root, an input
// joining it and a deletion.
TEST_F(SignalTree, TheSignalTreesCombineRequestsReachTheModel)
{
    addDevice("COM-A", "Alpha", 0);
    start();
    ASSERT_EQ(frame->model()->signalRoots().size(), 1);
    emit frame->signalDrawer()->signal_OnGetNewRootName(); // answered from the model, harmless here
    emit frame->signalDrawer()->signal_OnAddRootItem(QStringLiteral("Combine1"));
    ASSERT_EQ(frame->model()->signalRoots().size(), 2);
    EXPECT_EQ(frame->model()->signalRoots().at(1).strNodeName, QStringList{"Combine1"});
    emit frame->signalDrawer()->signal_OnAddSecondItems({0, 1}, {1});
    StateModel::CombineSourceData *joined = frame->model()->combineOfToken(frame->model()->signalRoots().at(1).pUserToken);
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->getCombineSignalData().size(), 1);
    EXPECT_EQ(joined->getCombineSignalData().first().getName(), QStringLiteral("HDMI2"));
    emit frame->signalDrawer()->signal_OnDeleteItem({1});
    EXPECT_EQ(frame->model()->signalRoots().size(), 1);
}

TEST_F(SignalTree, ConnectReportsChangeTheModelOncePerDevice)
{
    const DeviceBaseInfo a = addDevice("COM-A", "Alpha", 0, false);
    const DeviceBaseInfo b = addDevice("COM-B", "Bravo", 1, true);
    NavigationFrameModel model;
    QList<st_NodeInfoDevice> roots;
    QList<QList<st_NodeInfoDevice>> children;
    model.getDeviceDataInfo(roots, children);
    const int rootA = roots.at(0).strNodeName.value(1) == "COM-A" ? 0 : 1;
    const struct
    {
        QList<DeviceBaseInfo> online, offline;
        int changes;
        bool aOnline;
    } rows[] = {
        {{a}, {}, 1, true},   // offline A comes online
        {{a}, {}, 0, true},   // already online: nothing
        {{a}, {a}, 1, false}, // in both lists: flips once
        {{a}, {a}, 1, true},
        {{device(0x6204, "COM-X")}, {}, 0, true}, // unknown device ignored
    };
    for (const auto &row : rows) {
        QList<DeviceBaseInfo> online = row.online;
        QList<DeviceBaseInfo> offline = row.offline;
        ASSERT_EQ(model.updateDeviceInfo(online, offline), row.changes);
        if (row.changes == 0)
            continue;
        QList<int> path;
        st_NodeInfoDevice node;
        model.getOneDeviceInfo(0, path, node);
        EXPECT_EQ(path, QList<int>{rootA});
        EXPECT_EQ(node.isOnline, row.aOnline);
        // B stays online, so an offline A may be deleted.
        EXPECT_EQ(node.showOpBtn.value(1), !row.aOnline);
    }
    QList<int> untouched{7};
    st_NodeInfoDevice node;
    model.getOneDeviceInfo(3, untouched, node);
    EXPECT_EQ(untouched, QList<int>{7});
    (void)b;
}

TEST_F(SignalTree, AMemberGoingOfflineIsPatchedInPlaceAndAnOfflineSelectionRefreshesItsInputs)
{
    const DeviceBaseInfo a = addDevice("COM-A", "Alpha", 0);
    DeviceBaseInfo b = addDevice("COM-B", "Bravo", 1);
    DeviceBaseInfo c = addDevice("COM-C", "Charlie", 2);
    group("Wall", {a, b});
    start();
    // Charlie is selected; then Bravo (a member) and Charlie go offline.
    const int rootC = 1;
    ASSERT_EQ(frame->deviceDrawer()->getItemDeviceNode({rootC}).second.strNodeName.value(1), QStringLiteral("COM-C"));
    emit frame->deviceDrawer()->signal_OnCurrentItemClicked({rootC});
    ASSERT_EQ(names(shownRows(0)), (QStringList{"HDMI1+", "HDMI2+"}));
    for (DeviceBaseInfo *d : {&b, &c}) {
        d->setIsOnlineState(false);
        StateModel::DeviceBookModel::getInstance()->updateDeviceBaseInfo(*d);
    }
    QList<DeviceBaseInfo> online;
    QList<DeviceBaseInfo> offline{b, c};
    emit StateModel::DeviceBookModel::getInstance()->signal_deviceConnectStatusChanged(online, offline);

    int member = -1;
    for (int j = 0; j < 2; ++j)
        if (frame->deviceDrawer()->getItemDeviceNode({0, j}).second.strNodeName.value(1) == "COM-B")
            member = j;
    ASSERT_GE(member, 0);
    const st_NodeInfoDevice bravo = frame->deviceDrawer()->getItemDeviceNode({0, member}).second;
    EXPECT_FALSE(bravo.isOnline);
    EXPECT_TRUE(bravo.showOpBtn.value(1)) << "an offline member can be moved out";
    const st_NodeInfoDevice charlie = frame->deviceDrawer()->getItemDeviceNode({rootC}).second;
    EXPECT_FALSE(charlie.isOnline);
    EXPECT_TRUE(charlie.showOpBtn.value(1)) << "Alpha is online, so offline Charlie can be deleted";
    EXPECT_EQ(names(shownRows(0)), (QStringList{"HDMI1-", "HDMI2-"})) << "the selected device's inputs went offline";
    EXPECT_EQ(frame->model()->signalRoots().size(), 1);
    EXPECT_EQ(names(frame->model()->signalChildren().value(0)), names(shownRows(0))) << "paths still resolve to these rows";
}

TEST_F(SignalTree, TheDeviceTreeDeletesAnOfflineDeviceAndAddsAnEmptyGroupRoot)
{
    addDevice("COM-A", "Alpha", 0);
    const DeviceBaseInfo b = addDevice("COM-B", "Bravo", 1, false);
    start();
    int rootB = -1;
    for (int r = 0; r < 2; ++r)
        if (frame->deviceDrawer()->getItemDeviceNode({r}).second.strNodeName.value(1) == "COM-B")
            rootB = r;
    ASSERT_GE(rootB, 0);
    emit frame->deviceDrawer()->signal_OnDeleteItem({rootB});
    EXPECT_EQ(frame->model()->getDeviceDataInfoFromLocal().size(), 1);
    EXPECT_FALSE(StateModel::DeviceBookModel::getInstance()->getDeviceBaseKeyDeviceDataInfo().contains(b))
        << "an offline device leaves the registry too";

    emit frame->deviceDrawer()->signal_OnAddRootItem(QStringLiteral("Stitching7"));
    const auto tree = frame->model()->getDeviceDataInfoFromLocal();
    ASSERT_EQ(tree.size(), 2);
    EXPECT_EQ(tree.last().first.strNodeName, QStringList{"Stitching7"});
    EXPECT_EQ(tree.last().first.iType, int(CombineRootItem));
    EXPECT_TRUE(tree.last().second.isEmpty());
    EXPECT_TRUE(writes.isEmpty()) << "an empty group has nothing to write";
    // Its token is its own group record or nothing, never another group's.
    const void *token = tree.last().first.pUserToken;
    EXPECT_TRUE(!token || token == StateModel::DeviceBookModel::getInstance()->getCombineDeviceInfo("Stitching7"));
    EXPECT_EQ(frame->isCombineDeviceRootItem(1), false);
    EXPECT_TRUE(frame->isInvalidCombineGroup(1));
}
