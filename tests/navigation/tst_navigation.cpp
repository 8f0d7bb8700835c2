// The navigation plug-in in a pool of fake modes: the messages the operator's actions
// send, in order, and the registry selection the receivers read while they handle them.
#include "statemodelfixture.h"

#include <devicedrawer.h>
#include <navigationframe.h>
#include <navigationframemodel.h>
#include <navigationmsg.h>
#include <navigationplugin.h>
#include <navigationwidgetmanager.h>
#include <signaldrawer.h>

#include <devicecontroldata.h>
#include <iconfigure.h>
#include <ilumeomode.h>
#include <pluginmanager.h>
#include <pluginspec.h>

#include <QFileInfo>

#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

using namespace StateModelTest;
using StateModel::DeviceBaseInfo;

// One received message, copied into plain values because the message pointer is only used during
// delivery. The status stays -1 for messages whose kind is not 0.
struct Heard {
    int kind;
    int subType;
    int status;
    QString selected; // first device of the registry selection during delivery
};

// Stands in for a mode and records what it is told. The base class is a parameter so that the same
// recorder can play the core, stage, tool and device-tree modes, which the plug-in tells apart by
// type.
template<typename Base>
class FakeMode : public Base
{
public:
    explicit FakeMode(QList<Heard> *log, const char *name) : m_log(log), m_name(name) {}
    void notifyMessage(PluginMsgBase *msg) override
    {
        Heard h{msg->kind, msg->subType, -1, QString()};
        // Only messages of kind 0 are read as NavigationTreeStatusChanged. The static_cast does no
        // check, so the kind has to be tested before it.
        if (msg->kind == 0)
            h.status = static_cast<NavigationTreeStatusChanged *>(msg)->status;
        // The selection is read here, inside the delivery, and not after the action. That is how a
        // test can tell whether the registry was updated before the message went out or only
        // later.
        const auto members = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
        if (!members.isEmpty())
            h.selected = members.firstKey().getCommPortName();
        // Counts even without a log, since the device-tree mode gets a null log and is checked by
        // its count alone.
        ++count;
        if (m_log)
            m_log->append(h);
    }
    int count = 0;

private:
    QList<Heard> *m_log;
    const char *m_name;
};

// Turns a log into one comparable line: kind/subType, with the status in brackets when there is
// one. Kind 11, subType 0 becomes "11/0"; kind 0, subType 1 with status 1 becomes "0/1(1)". A
// failed comparison then shows the whole order of messages.
QString text(const QList<Heard> &log)
{
    QStringList parts;
    for (const Heard &h : log)
        parts << (h.status >= 0 ? QStringLiteral("%1/%2(%3)").arg(h.kind).arg(h.subType).arg(h.status)
                                : QStringLiteral("%1/%2").arg(h.kind).arg(h.subType));
    return parts.join(' ');
}

// Builds one input with a name, a resolution and a frame rate. The source number is the last
// character of the name, so "HDMI2" gives 2; a name ending in two digits would keep only the last
// one.
StateModel::InputPropertyData hdmiInput(const QString &name)
{
    StateModel::InputInfo info;
    info.setName(name);
    info.setInputSourceNo(name.right(1).toInt());
    info.setInputSourceType(EInputSourceType(1));
    info.setTimingState(ESourceTimingState(1));
    StateModel::EDIDData edid;
    edid.setActiveSize(QSize(1920, 1080));
    // The rate is given in hundredths: 6000 appears as 60Hz in the signal row "1920x1080@60Hz"
    // that a later test expects.
    edid.setframerateCount(6000);
    StateModel::InputPropertyData input;
    input.setInputInfo(info);
    input.setEDIDData(edid);
    return input;
}

// Runs the real plug-in against fake modes. Devices are added first and start() is called
// afterwards, because the plug-in makes its first selection from what the registry and the control
// data hold at start-up.
class Navigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetModels({Capability{QStringLiteral("2.0"), 0x6204, QStringLiteral("ZW38"), 2,
                                {{QString(), {{QStringLiteral("SupportDeviceCombine"), QStringLiteral("true")}}}}}});
        // The control data sits in a singleton, so devices from an earlier test would otherwise
        // still be there.
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        configure = std::make_unique<IConfigure>(nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        core = new FakeMode<LumeoCore::ILumeoMode>(&log, "core");
        centre = new FakeMode<LumeoCore::IStageDeskMode>(&centreLog, "centre");
        tool = new FakeMode<LumeoCore::IToolMode>(&toolLog, "tool");
        otherTree = new FakeMode<LumeoCore::IDeviceTreeMode>(nullptr, "tree");
        // The modes must be in the pool before start(), since the messages sent during start-up
        // are part of what the tests check. The fixture keeps plain pointers and deletes none of
        // them; they are handed over to the manager.
        for (QObject *mode : QList<QObject *>{core, centre, tool, otherTree})
            manager->addAutoReleasedObject(mode);
    }
    // Tears down in the reverse order of creation: the plug-in goes while the manager and the
    // configure object still exist. The frame pointer must not be used after the first reset.
    void TearDown() override
    {
        plugin.reset();
        manager.reset();
        configure.reset();
    }

    // Registers the device twice, once in the registry for the device tree and once in the control
    // data with two inputs for the signal tree. The index counts from zero, while the tree shows
    // it plus one: "Beta" with index 1 is displayed as "Beta-2".
    void addDevice(const QString &port, const QString &name, int index)
    {
        DeviceBaseInfo d = device(0x6204, port);
        d.setDeviceName(name);
        d.setDevIndex(index);
        d.setIsOnlineState(true);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceControlData data;
        data.setInputResolution({hdmiInput(QStringLiteral("HDMI1")), hdmiInput(QStringLiteral("HDMI2"))});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
    }

    void start()
    {
        plugin = std::make_unique<::Navigation::NavigationPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error));
        plugin->extensionsInitialized();
        frame = plugin->widgetManager()->getWidget();
    }

    // The drawer of the device tree whose root names `port`.
    int rootOf(const QString &port) const
    {
        // Tries root 0, 1, 2 and so on until the drawer has no such root, and then answers -1.
        for (int r = 0;; ++r) {
            const auto node = frame->deviceDrawer()->getItemDeviceNode({r});
            if (!node.first)
                return -1;
            // A single device carries its port as the second text. A group root has only its name,
            // so value(1) gives an empty string and a device inside a group is not found here.
            if (node.second.strNodeName.value(1) == port)
                return r;
        }
    }

    std::unique_ptr<IConfigure> configure;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<::Navigation::NavigationPlugin> plugin;
    ::Navigation::NavigationFrame *frame = nullptr;
    QList<Heard> log; // as the core mode heard them
    QList<Heard> centreLog;
    QList<Heard> toolLog;
    FakeMode<LumeoCore::ILumeoMode> *core = nullptr;
    FakeMode<LumeoCore::IStageDeskMode> *centre = nullptr;
    FakeMode<LumeoCore::IToolMode> *tool = nullptr;
    FakeMode<LumeoCore::IDeviceTreeMode> *otherTree = nullptr;
};

TEST(NavigationPluginFile, CarriesTheMetadataTheManagerLoadsBy)
{
    QPluginLoader loader(QStringLiteral(LUMEO_NAVIGATION_PLUGIN));
    // metaData() reads the JSON stored in the library without creating the plug-in object. Missing
    // entries turn into empty strings or objects, so a lost field fails its comparison and does
    // not stop the test.
    const QJsonObject meta = loader.metaData();
    EXPECT_EQ(meta.value("IID").toString(), QStringLiteral("Orinfield.LumeoPlugin"));
    EXPECT_EQ(meta.value("className").toString(), QStringLiteral("NavigationPlugin"));
    const QJsonObject data = meta.value("MetaData").toObject();
    EXPECT_EQ(data.value("Name").toString(), QStringLiteral("navigation"));
    EXPECT_EQ(data.value("Version").toString(), QStringLiteral("3.2.0"));
    EXPECT_EQ(data.value("Category").toString(), QStringLiteral("Lumeo"));
    EXPECT_EQ(data.value("Description").toString(), QStringLiteral("The navigation plugin for the Lumeo."));
    const QJsonObject dependency = data.value("Dependencies").toArray().at(0).toObject();
    EXPECT_EQ(dependency.value("Name").toString(), QStringLiteral("lumeocore"));
    EXPECT_EQ(dependency.value("Version").toString(), QStringLiteral("3.2.0"));
}

TEST(NavigationPluginFile, TheShellsManagerAcceptsItBesideTheCore)
{
    Bx::ExtensionSystem::PluginManager manager;
    manager.setPluginIID(QStringLiteral("Orinfield.LumeoPlugin"));
    // The manager looks through the directory that holds the navigation library, so the core
    // plug-in has to lie in the same directory for the second check to pass.
    manager.setPluginPaths({QFileInfo(QStringLiteral(LUMEO_NAVIGATION_PLUGIN)).absolutePath()});
    Bx::ExtensionSystem::PluginSpec *navigation = nullptr;
    bool core = false;
    for (Bx::ExtensionSystem::PluginSpec *spec : manager.plugins()) {
        if (spec->name() == QLatin1String("navigation"))
            navigation = spec;
        core = core || spec->name() == QLatin1String("lumeocore");
    }
    // Must stop the test when the plug-in was not found, because the lines below dereference the
    // pointer.
    ASSERT_NE(navigation, nullptr);
    EXPECT_TRUE(core);
    EXPECT_FALSE(navigation->hasError()) << navigation->errorString().toStdString();
    EXPECT_EQ(navigation->version(), QStringLiteral("3.2.0"));
    EXPECT_EQ(navigation->category(), QStringLiteral("Lumeo"));
    EXPECT_TRUE(navigation->dependencies().join(' ').contains(QStringLiteral("lumeocore")));
}

TEST_F(Navigation, StartingWithTwoDevicesSelectsTheFirstAndShowsTheSignalTab)
{
    addDevice("COM-A", "Alpha", 0);
    addDevice("COM-B", "Beta", 1);
    start();
    // Pins the whole start-up sequence for two devices: the device selection (11/0, 8/0), the tree
    // messages, and last 0/1(1), which says that the signal tab is shown.
    EXPECT_EQ(text(log), QStringLiteral("11/0 8/0 0/0(0) 0/0(0) 0/1(1)"));
    EXPECT_EQ(text(centreLog), text(log));
    EXPECT_EQ(text(toolLog), text(log));
    // Each of the three other modes heard every message once; the device-tree mode none.
    EXPECT_EQ(core->count, 5);
    EXPECT_EQ(centre->count, 5);
    EXPECT_EQ(tool->count, 5);
    EXPECT_EQ(otherTree->count, 0);
    EXPECT_EQ(log.first().selected, QStringLiteral("COM-A"));

    LumeoCore::IDeviceTreeMode *mode = plugin->mode();
    EXPECT_EQ(mode->id().toString(), QStringLiteral("DeviceTree"));
    ASSERT_EQ(mode->context().size(), 1);
    EXPECT_EQ(mode->context().first().toString(), QStringLiteral("Lumeo.DeviceTree"));
    EXPECT_EQ(mode->widget(), frame);
    EXPECT_TRUE(manager->allObjects().contains(mode));
    // isVisibleTo(frame) tells whether the widget would be visible if the frame were shown, so the
    // check works although the test never shows the frame.
    EXPECT_FALSE(frame->deviceDrawer()->deviceDrawerFrameWidget()->isVisibleTo(frame));
    EXPECT_EQ(frame->deviceButton()->text(), QStringLiteral("Device"));
    EXPECT_EQ(frame->signalButton()->text(), QStringLiteral("Signal"));
}

TEST_F(Navigation, StartingWithoutDevicesOnlyAnnouncesTheTreeAndTheTab)
{
    start();
    QStringList seen;
    // Kinds 11 and 8 go with a device selection. They are let through the filter so that the
    // comparison below fails if one is sent without a device; messages of other kinds are ignored.
    for (const Heard &h : log)
        if (h.kind == 0 || h.kind == 11 || h.kind == 8)
            seen << QStringLiteral("%1/%2").arg(h.kind).arg(h.subType);
    EXPECT_EQ(seen, (QStringList{"0/0", "0/1"}));
    // Read from the unfiltered log, so this also shows that the very last message was of kind 0;
    // another kind would have left -1 here.
    EXPECT_EQ(log.last().status, 1);
}

TEST_F(Navigation, ClickingADeviceStoresItBeforeAnnouncingIt)
{
    addDevice("COM-A", "Alpha", 0);
    addDevice("COM-B", "Beta", 1);
    start();
    log.clear();
    const int b = rootOf("COM-B");
    // rootOf() gives -1 for a missing port, which must not be used as a tree path.
    ASSERT_GE(b, 0);
    frame->deviceDrawer()->setCurSelItem({b});
    EXPECT_EQ(text(log), QStringLiteral("11/0 8/0 0/0(0)"));
    // At start COM-A was selected. If a message went out before the registry was updated, its
    // receiver would still have read COM-A and the entry would show it.
    for (const Heard &h : log)
        EXPECT_EQ(h.selected, QStringLiteral("COM-B"));
    const auto root = frame->signalDrawer()->getItemSignalNode({0});
    EXPECT_EQ(root.second.strNodeName.value(0), QStringLiteral("Beta-2"));
    const auto row = frame->signalDrawer()->getItemSignalNode({0, 0});
    ASSERT_TRUE(row.first);
    // The row text is built from the input's data: active size 1920 by 1080 and frame rate 6000,
    // shown as 60Hz.
    EXPECT_EQ(row.second.strNodeName, (QStringList{"HDMI1", "1920x1080@60Hz"}));
    EXPECT_TRUE(row.second.isOnline);
    // The first input is selected with it, in the control data the other plug-ins read.
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    EXPECT_EQ(controls->getCurSelSiganl().getName(), QStringLiteral("HDMI1"));
    EXPECT_EQ(int(controls->getEmSigEffectiveType()), 0);
    // The path {0, 1} is the second input under the first signal root, so the selection in the
    // control data has to follow to HDMI2.
    frame->signalDrawer()->setCurSelItem({0, 1});
    EXPECT_EQ(controls->getCurSelSiganl().getName(), QStringLiteral("HDMI2"));
}

TEST_F(Navigation, ADeviceWithoutInputsIsStillSelectedAndAnnounced)
{
    addDevice("COM-A", "Alpha", 0);
    // Goes into the registry only and not into the control data, so this device has no inputs to
    // list. Its selection must still be stored and announced, even though the signal tree ends up
    // without a root.
    DeviceBaseInfo bare = device(0x6204, "COM-Z");
    bare.setDeviceName("Zed");
    StateModel::DeviceBookModel::getInstance()->addDevice(bare);
    start();
    log.clear();
    const int z = rootOf("COM-Z");
    ASSERT_GE(z, 0);
    frame->deviceDrawer()->setCurSelItem({z});
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first().kind, 11);
    EXPECT_EQ(log.first().selected, QStringLiteral("COM-Z"));
    EXPECT_FALSE(frame->signalDrawer()->getItemSignalNode({0}).first);
}

TEST_F(Navigation, ToolMessagesSetTheRefreshSwitchAndTransitionsDisableTheFrame)
{
    start();
    ToolDeskToNavigationMsg msg;
    // Only subType 1 carries the refresh switch. The switch is turned off first so that the next
    // two calls have something they could wrongly change.
    msg.subType = 1;
    msg.isRefresh = false;
    plugin->mode()->notifyMessage(&msg);
    EXPECT_FALSE(frame->refreshDeviceTreeUI());
    // subType 0 with isRefresh set to true, and then a null message, must both leave the switch
    // off. Only when the same message goes out again with subType 1 does it turn on.
    msg.subType = 0;
    msg.isRefresh = true;
    plugin->mode()->notifyMessage(&msg);
    plugin->mode()->notifyMessage(nullptr);
    EXPECT_FALSE(frame->refreshDeviceTreeUI());
    msg.subType = 1;
    plugin->mode()->notifyMessage(&msg);
    EXPECT_TRUE(frame->refreshDeviceTreeUI());

    // The true signal disables the frame and the false signal enables it again, so the operator
    // cannot use the tree in between.
    emit configure->signal_effectIsFinish(true);
    EXPECT_FALSE(frame->isEnabled());
    emit configure->signal_effectIsFinish(false);
    EXPECT_TRUE(frame->isEnabled());
}

TEST_F(Navigation, TabButtonsSwitchTheTreesAndSayWhichIsShown)
{
    start();
    // Start-up already announced the signal tab with 0/1(1); without clearing, that message would
    // stand in front of the two from the clicks.
    log.clear();
    frame->deviceButton()->click();
    EXPECT_TRUE(frame->deviceDrawer()->deviceDrawerFrameWidget()->isVisibleTo(frame));
    EXPECT_FALSE(frame->signalDrawer()->signalDrawerFrameWidget()->isVisibleTo(frame));
    EXPECT_TRUE(frame->deviceButton()->property("isDeviceClick").toBool());
    frame->signalButton()->click();
    EXPECT_TRUE(frame->signalDrawer()->signalDrawerFrameWidget()->isVisibleTo(frame));
    // The status names the shown tab: 0 after the device button, 1 after the signal button.
    EXPECT_EQ(text(log), QStringLiteral("0/1(0) 0/1(1)"));
}

TEST(NavigationModel, NumberTextsAndDeviceTreeOrder)
{
    // Numbers are rounded to at most two decimals and written without trailing zeros: 23.976
    // becomes "23.98", 50.5 stays "50.5" and 60 stays "60".
    const std::pair<double, const char *> numbers[] = {{60, "60"},   {59.94, "59.94"}, {50.5, "50.5"},
                                                      {120, "120"}, {0, "0"},         {23.976, "23.98"}};
    for (const auto &n : numbers)
        EXPECT_EQ(NavigationFrameModel::getMyNumberText(n.first), QString::fromLatin1(n.second));

    resetModels();
    StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();
    DeviceBaseInfo a = device(0x6204, "COM-A");
    a.setDeviceName("X");
    a.setDevIndex(2);
    DeviceBaseInfo b = device(0x6204, "COM-B");
    DeviceBaseInfo c = device(0x6204, "COM-C");
    for (const DeviceBaseInfo &d : {a, b, c})
        registry->addDevice(d);
    // B and C form a group and A stays single. A is added to the registry first, yet the tree is
    // expected to list the group root before the single device.
    StateModel::DeviceDataInfo formed(b);
    formed.addDevice(c);
    formed.setCombinDevName(QStringLiteral("Stitching1"));
    registry->addCombineDeviceData(formed);

    NavigationFrameModel model;
    QList<st_NodeInfoDevice> roots;
    QList<QList<st_NodeInfoDevice>> children;
    model.getDeviceDataInfo(roots, children);
    ASSERT_EQ(roots.size(), 2);
    EXPECT_EQ(roots.at(0).strNodeName, QStringList{"Stitching1"});
    EXPECT_EQ(roots.at(0).iType, 1);
    EXPECT_EQ(roots.at(0).showOpBtn, (QList<bool>{true, true}));
    ASSERT_EQ(children.at(0).size(), 2);
    EXPECT_EQ(children.at(0).at(0).showOpBtn, (QList<bool>{false, true}));
    EXPECT_EQ(roots.at(1).strNodeName, (QStringList{"X-3", "COM-A"}));
    // One offline single device and nothing online: nothing to delete.
    EXPECT_EQ(roots.at(1).showOpBtn, (QList<bool>{false, false}));
    // The token is taken before the lists are filled a second time. It must be the same pointer
    // afterwards, so a rebuild does not break the link between a row and its device.
    const void *token = roots.at(1).pUserToken;
    model.getDeviceDataInfo(roots, children);
    EXPECT_EQ(roots.at(1).pUserToken, token);
    // Counts devices and not roots: two members in the group plus one single device make 3, while
    // the tree has 2 roots.
    EXPECT_EQ(model.deviceListSize(), 3);

    // The path decides the type. {0} is a group root and gives 1, {1} a single device and gives 0,
    // {0, 1} a member and gives 2. {0, 2} lies past the last of two members and gives 4, as does a
    // path of three levels.
    EXPECT_EQ(model.getDeviceTypeByIndexList(QList<int>{0}), 1);
    EXPECT_EQ(model.getDeviceTypeByIndexList(QList<int>{1}), 0);
    EXPECT_EQ(model.getDeviceTypeByIndexList(QList<int>{0, 1}), 2);
    EXPECT_EQ(model.getDeviceTypeByIndexList(QList<int>{0, 2}), 4);
    EXPECT_EQ(model.getDeviceTypeByIndexList(QList<int>{0, 0, 0}), 4);
    EXPECT_FALSE(model.getDeviceRootItem(-1).first);
    EXPECT_EQ(model.getDeviceNodeCount(), 1);
    // Writing back the list that was just read must change nothing.
    const auto local = model.getDeviceDataInfoFromLocal();
    model.setDeviceDataInfoToLocal(local);
    EXPECT_EQ(model.getDeviceDataInfoFromLocal(), local);

    // The start-up load names an unnamed device by its number.
    model.loadDeviceDataInfoFromDeviceControlDataModel();
    EXPECT_EQ(model.getDeviceRootItem(1).second.strNodeName.value(0), QStringLiteral("X-3"));
}

} // namespace

namespace {

// Adds what the grouping tests need: a recorder in place of the writer that sends a group to its
// devices, and two text views, one of the model's tree and one of the registry's groups. Comparing
// both shows whether they stay in step.
class NavigationGroups : public Navigation
{
protected:
    void SetUp() override
    {
        Navigation::SetUp();
        // Each call adds one entry with the ports joined by '+'. "COM-A+COM-B" is therefore one
        // write to two devices, while "COM-A", "COM-B" are two separate writes.
        NavigationFrameModel::setCombineWriter([this](const QList<DeviceBaseInfo> &devices) {
            QStringList ports;
            for (const DeviceBaseInfo &d : devices)
                ports << d.getCommPortName();
            writes << ports.join('+');
        });
    }
    void TearDown() override
    {
        // The writer is static and its lambda holds a pointer to this fixture, so it must be
        // removed before the fixture is gone or a later write would go through a dead pointer.
        NavigationFrameModel::setCombineWriter({});
        Navigation::TearDown();
    }
    // Lists the model's roots in tree order. A single device appears as its port, a group as its
    // name with the members' ports, as in "Stitching1(COM-A,COM-B)".
    QStringList tree() const
    {
        QStringList out;
        for (const auto &pair : frame->model()->getDeviceDataInfoFromLocal()) {
            QStringList members;
            for (const st_NodeInfoDevice &m : pair.second)
                members << m.strNodeName.value(1);
            out << (pair.first.iType == DeviceRootItem ? pair.first.strNodeName.value(1)
                                                       : pair.first.strNodeName.value(0) + "(" + members.join(',') + ")");
        }
        return out;
    }
    // Lists the registry's groups. Members come out in the order of the map's keys and not in the
    // order they joined, so the same group can read differently here and in tree().
    QStringList registryGroups() const
    {
        QStringList out;
        for (StateModel::DeviceDataInfo *g : StateModel::DeviceBookModel::getInstance()->getAllCombineDevice()) {
            QStringList members;
            for (const DeviceBaseInfo &m : g->getDeviceData().keys())
                members << m.getCommPortName();
            out << g->getCombinDevName() + "(" + members.join(',') + ")";
        }
        return out;
    }
    // Look the path up anew before each action: forming or breaking up a group moves the roots, so
    // an older index may point at another row.
    QList<int> rootPath(const QString &port) const { return {rootOf(port)}; }
    QStringList writes;
};

TEST_F(NavigationGroups, DroppingADeviceOnAnotherFormsAStitchingGroupWrittenToBoth)
{
    addDevice("COM-A", "Alpha", 0);
    addDevice("COM-B", "Beta", 1);
    start();
    log.clear();
    EXPECT_EQ(frame->model()->getDeviceNewRootItemName(CombineRootItem), QStringLiteral("Stitching1"));
    // The signal is emitted directly in place of a mouse drag. Its arguments are the new group's
    // name, the path of the dragged device, the path of the drop target and the kind of group.
    emit frame->deviceDrawer()->signal_OnAddCombineItem("Stitching1", rootPath("COM-A"), rootPath("COM-B"),
                                                        CombineRootItem);
    EXPECT_EQ(registryGroups(), QStringList{"Stitching1(COM-A,COM-B)"});
    EXPECT_EQ(writes, QStringList{"COM-A+COM-B"});
    EXPECT_EQ(tree(), QStringList{"Stitching1(COM-A,COM-B)"});
    // The drawer shows what the model holds, and the new group is selected and announced.
    const auto root = frame->deviceDrawer()->getItemDeviceNode({0});
    EXPECT_EQ(root.second.strNodeName, QStringList{"Stitching1"});
    EXPECT_TRUE(frame->deviceDrawer()->getItemDeviceNode({0, 1}).first);
    // The usual selection messages are followed by 0/2(0), which a one-control-over group does not
    // send.
    EXPECT_EQ(text(log), QStringLiteral("11/0 8/0 0/0(0) 0/2(0)"));
    EXPECT_EQ(StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().size(), 2);
    // Forming the group turns the refresh switch off; a later test shows a completed refresh
    // turning it on again.
    EXPECT_FALSE(frame->refreshDeviceTreeUI());
    // Names are numbered per kind. Stitching1 is taken, so the next one is Stitching2, while the
    // first one-control-over group still starts at 1.
    EXPECT_EQ(frame->model()->getDeviceNewRootItemName(OneControlOverRootItem), QStringLiteral("OneControlOver1"));
    EXPECT_EQ(frame->model()->getDeviceNewRootItemName(CombineRootItem), QStringLiteral("Stitching2"));
}

TEST_F(NavigationGroups, AMemberDraggedToAnotherDeviceLeavesItsGroupFirst)
{
    addDevice("COM-A", "Alpha", 0);
    addDevice("COM-B", "Beta", 1);
    addDevice("COM-C", "Gamma", 2);
    start();
    emit frame->deviceDrawer()->signal_OnAddCombineItem("Stitching1", rootPath("COM-A"), rootPath("COM-B"),
                                                        CombineRootItem);
    ASSERT_EQ(tree(), (QStringList{"Stitching1(COM-A,COM-B)", "COM-C"}));
    writes.clear();
    // {0, 0} is the first member of the first root, COM-A inside Stitching1, and the target is the
    // single device COM-C.
    emit frame->deviceDrawer()->signal_OnAddCombineItem("Stitching2", {0, 0}, rootPath("COM-C"), CombineRootItem);
    // A left Stitching1 (written), which, left with one member, was broken up (written to
    // B), then A and C were grouped (written to both).
    EXPECT_EQ(writes, (QStringList{"COM-A", "COM-B", "COM-A+COM-C"}));
    EXPECT_EQ(registryGroups(), QStringList{"Stitching2(COM-A,COM-C)"});
    EXPECT_EQ(tree(), (QStringList{"Stitching2(COM-A,COM-C)", "COM-B"}));
    const auto registry = StateModel::DeviceBookModel::getInstance();
    // Built from type and port alone, without the name and index the stored device has, and still
    // good as a key for the lookup below.
    DeviceBaseInfo b = device(0x6204, "COM-B");
    EXPECT_FALSE(registry->getDeviceBaseKeyDeviceDataInfo().value(b)->getSplicetatus());
}

TEST_F(NavigationGroups, OneControlOverGroupsAreNeverWrittenAndKeepTheirKind)
{
    addDevice("COM-A", "Alpha", 0);
    addDevice("COM-B", "Beta", 1);
    start();
    log.clear();
    emit frame->deviceDrawer()->signal_OnAddCombineItem("OneControlOver1", rootPath("COM-A"), rootPath("COM-B"),
                                                        OneControlOverRootItem);
    // This kind of group exists only in the registry and the model. Neither forming it nor
    // deleting it further down may reach the writer.
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(text(log), QStringLiteral("11/0 8/0 0/0(0)"));
    QList<st_NodeInfoDevice> roots;
    QList<QList<st_NodeInfoDevice>> children;
    frame->model()->getDeviceDataInfo(roots, children);
    ASSERT_EQ(roots.size(), 1);
    EXPECT_EQ(roots.at(0).iType, OneControlOverRootItem);
    frame->model()->deleteDeviceRootItem(0);
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_TRUE(registryGroups().isEmpty());
}

TEST_F(NavigationGroups, ADropWithoutANameOrOntoItsOwnRootOnlyRedraws)
{
    addDevice("COM-A", "Alpha", 0);
    addDevice("COM-B", "Beta", 1);
    start();
    // First a drop without a name, then one where the source and the target are the same root.
    // Neither may form a group or write, and both rows must still be in the drawer.
    emit frame->deviceDrawer()->signal_OnAddCombineItem(QString(), {0}, {1}, CombineRootItem);
    emit frame->deviceDrawer()->signal_OnAddCombineItem("X", {1}, {1}, CombineRootItem);
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_TRUE(registryGroups().isEmpty());
    EXPECT_EQ(tree().size(), 2);
    EXPECT_TRUE(frame->deviceDrawer()->getItemDeviceNode({1}).first);
}

} // namespace

namespace {

TEST_F(NavigationGroups, AMemberOfATwoDeviceGroupJoinsAnotherGroupAndItsOldGroupBreaksUp)
{
    // mid(4) cuts "COM-" off, so the device on COM-A is named "A".
    for (const char *p : {"COM-A", "COM-B", "COM-C", "COM-D"})
        addDevice(p, QString::fromLatin1(p).mid(4), 0);
    start();
    emit frame->deviceDrawer()->signal_OnAddCombineItem("Stitching1", rootPath("COM-A"), rootPath("COM-B"),
                                                        CombineRootItem);
    emit frame->deviceDrawer()->signal_OnAddCombineItem("Stitching2", rootPath("COM-C"), rootPath("COM-D"),
                                                        CombineRootItem);
    ASSERT_EQ(tree(), (QStringList{"Stitching1(COM-A,COM-B)", "Stitching2(COM-C,COM-D)"}));
    writes.clear();
    log.clear();
    // Member A of G onto group H's root.
    emit frame->deviceDrawer()->signal_OnAddSecondItems({0, 0}, {1}, CombineRootItem);
    // Three writes: A leaves its group, B is released because it was left alone, and A joins the
    // other group. Only the newcomer is written on joining; C and D get no write.
    EXPECT_EQ(writes, (QStringList{"COM-A", "COM-B", "COM-A"}));
    EXPECT_EQ(registryGroups(), QStringList{"Stitching2(COM-A,COM-C,COM-D)"});
    // The tree appends the new member at the end (C, D, A), whereas the registry view above lists
    // the same group by key (A, C, D).
    EXPECT_EQ(tree(), (QStringList{"Stitching2(COM-C,COM-D,COM-A)", "COM-B"}));
    // The edited group is stored and announced again, with its new member.
    EXPECT_EQ(text(log), QStringLiteral("11/0 8/0 0/0(0) 0/2(0)"));
    EXPECT_EQ(StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().size(), 3);
}

TEST_F(NavigationGroups, ARefusedJoinChangesNothing)
{
    addDevice("COM-A", "A", 0);
    addDevice("COM-B", "B", 1);
    start();
    // The target is a single device and not a group root, so there is nothing to join. The request
    // must leave the tree, the registry and the devices as they were.
    emit frame->deviceDrawer()->signal_OnAddSecondItems(rootPath("COM-A"), rootPath("COM-B"), CombineRootItem);
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(tree().size(), 2);
    EXPECT_TRUE(frame->deviceDrawer()->getItemDeviceNode({1}).first);
}

} // namespace

namespace {

TEST_F(NavigationGroups, MovingAMemberOutOfATwoDeviceGroupBreaksItUp)
{
    addDevice("COM-A", "A", 0);
    addDevice("COM-B", "B", 1);
    start();
    emit frame->deviceDrawer()->signal_OnAddCombineItem("Stitching1", rootPath("COM-A"), rootPath("COM-B"),
                                                        CombineRootItem);
    writes.clear();
    log.clear();
    // {0, 1} is the second member, COM-B.
    emit frame->deviceDrawer()->signal_OnDeleteBtnClicked({0, 1});
    // B left (written "not spliced"); A, left alone, was released too.
    EXPECT_EQ(writes, (QStringList{"COM-B", "COM-A"}));
    EXPECT_TRUE(registryGroups().isEmpty());
    // The member that was moved out comes first and the one left over follows, so the order
    // differs from the one before grouping.
    EXPECT_EQ(tree(), (QStringList{"COM-B", "COM-A"}));
    EXPECT_EQ(text(log), QStringLiteral("11/0 8/0 0/0(0)"));
    EXPECT_EQ(log.first().selected, QStringLiteral("COM-B"));
}

TEST_F(NavigationGroups, BreakingUpAGroupWithItsRootButtonWritesEveryMemberAndSaysSo)
{
    for (const char *p : {"COM-A", "COM-B", "COM-C"})
        addDevice(p, QString::fromLatin1(p).mid(4), 0);
    start();
    emit frame->deviceDrawer()->signal_OnAddCombineItem("Stitching1", rootPath("COM-A"), rootPath("COM-B"),
                                                        CombineRootItem);
    // COM-C joins the existing group at root {0}; this signal adds to a group, while the one above
    // creates it.
    emit frame->deviceDrawer()->signal_OnAddSecondItems(rootPath("COM-C"), {0}, CombineRootItem);
    ASSERT_EQ(tree(), QStringList{"Stitching1(COM-A,COM-B,COM-C)"});
    writes.clear();
    log.clear();
    emit frame->deviceDrawer()->signal_OnDeleteBtnClicked({0});
    // Breaking up the whole group is one write to all three members, unlike moving members out,
    // which writes them one by one.
    EXPECT_EQ(writes, QStringList{"COM-A+COM-B+COM-C"});
    EXPECT_TRUE(registryGroups().isEmpty());
    EXPECT_EQ(tree(), (QStringList{"COM-A", "COM-B", "COM-C"}));
    // The first device is selected and announced, then once more by the tree's upkeep.
    EXPECT_EQ(text(log), QStringLiteral("8/1 0/3(0) 11/0 8/0 0/0(0) 11/0 8/0 0/0(0)"));
}

TEST_F(NavigationGroups, RemovingAMemberDropsItFromTheTree)
{
    for (const char *p : {"COM-A", "COM-B", "COM-C"})
        addDevice(p, QString::fromLatin1(p).mid(4), 0);
    start();
    emit frame->deviceDrawer()->signal_OnAddCombineItem("Stitching1", rootPath("COM-A"), rootPath("COM-B"),
                                                        CombineRootItem);
    emit frame->deviceDrawer()->signal_OnAddSecondItems(rootPath("COM-C"), {0}, CombineRootItem);
    writes.clear();
    // {0, 2} is the third member. Unlike the delete button, which puts a member back as a root of
    // its own, removing takes it out of the tree altogether.
    emit frame->deviceDrawer()->signal_OnRemoveBtnClicked({0, 2});
    EXPECT_EQ(writes, QStringList{"COM-C"});
    EXPECT_EQ(tree(), QStringList{"Stitching1(COM-A,COM-B)"});
    // The same signal for a group root must change nothing.
    emit frame->deviceDrawer()->signal_OnRemoveBtnClicked({0});
    EXPECT_EQ(tree(), QStringList{"Stitching1(COM-A,COM-B)"});
}

} // namespace

#include <modalanswer.h>
#include <renameframe.h>

namespace {

TEST_F(NavigationGroups, RenamingAGroupWritesTheNewNameAndRefusesTakenOrEmptyNames)
{
    for (const char *p : {"COM-A", "COM-B", "COM-C", "COM-D"})
        addDevice(p, QString::fromLatin1(p).mid(4), 0);
    start();
    emit frame->deviceDrawer()->signal_OnAddCombineItem("Stitching1", rootPath("COM-A"), rootPath("COM-B"),
                                                        CombineRootItem);
    emit frame->deviceDrawer()->signal_OnAddCombineItem("OneControlOver1", rootPath("COM-C"), rootPath("COM-D"),
                                                        OneControlOverRootItem);
    writes.clear();
    // The edit click has to come first: it tells the frame which root is being renamed and
    // provides the dialog that is fetched next.
    emit frame->deviceDrawer()->signal_OnEditBtnClicked({0});
    RenameFrame *dialog = frame->deviceRenameFrame();
    ASSERT_NE(dialog, nullptr);
    // Both names are taken: the first belongs to the other group, the second is the current name
    // of the group itself.
    for (const char *refused : {"OneControlOver1", "Stitching1"}) {
        // The answer must be set up before the signal is emitted, because the message box blocks
        // inside the emit until its button is clicked. The button text means "OK", and the
        // expected message says that the name already exists.
        LumeoTest::ModalAnswer ok(LumeoTest::ModalAction::click(QStringLiteral("确定")));
        emit dialog->signal_getRenamedName(QString::fromUtf8(refused));
        EXPECT_TRUE(ok.texts(0).contains(QStringLiteral("该名称存在!"))) << refused;
    }
    {
        LumeoTest::ModalAnswer ok(LumeoTest::ModalAction::click(QStringLiteral("确定")));
        // A name made only of spaces counts as empty; the message says that the name is invalid
        // and asks for another.
        emit dialog->signal_getRenamedName(QStringLiteral("   "));
        EXPECT_TRUE(ok.texts(0).contains(QStringLiteral("无效名称, 请重新输入")));
    }
    EXPECT_TRUE(writes.isEmpty());
    log.clear();
    emit dialog->signal_getRenamedName(QStringLiteral("Hall"));
    // The name is kept on the devices too, so one rename writes both members again.
    EXPECT_EQ(writes, QStringList{"COM-A+COM-B"});
    EXPECT_TRUE(registryGroups().contains("Hall(COM-A,COM-B)"));
    EXPECT_EQ(frame->deviceDrawer()->getItemDeviceNode({0}).second.strNodeName, QStringList{"Hall"});
    EXPECT_EQ(text(log), QStringLiteral("11/0 8/0 0/0(0)"));
    // The one-control-over group keeps its kind under its new name and is not written.
    writes.clear();
    emit frame->deviceDrawer()->signal_OnEditBtnClicked({1});
    emit frame->deviceRenameFrame()->signal_getRenamedName(QStringLiteral("Desk"));
    EXPECT_TRUE(writes.isEmpty());
    QList<st_NodeInfoDevice> roots;
    QList<QList<st_NodeInfoDevice>> children;
    frame->model()->getDeviceDataInfo(roots, children);
    ASSERT_EQ(roots.size(), 2);
    EXPECT_EQ(roots.at(1).strNodeName, QStringList{"Desk"});
    EXPECT_EQ(roots.at(1).iType, OneControlOverRootItem);
}

// A group the registry held at start keeps its kind under a new name, so its members
// stay members: one dragged onto another device leaves it and forms a group there.
TEST_F(NavigationGroups, AGroupReadAtStartKeepsItsKindWhenRenamedAndItsMembersMove)
{
    for (const char *p : {"COM-A", "COM-B", "COM-C"})
        addDevice(p, QString::fromLatin1(p).mid(4), 0);
    // The group is put into the registry before start(), so the model reads it there and does not
    // form it through a drop. Type and port are enough to match its members with the devices added
    // above.
    StateModel::DeviceDataInfo stored(device(0x6204, "COM-A"));
    stored.addDevice(device(0x6204, "COM-B"));
    stored.setCombinDevName(QStringLiteral("Stitching1"));
    StateModel::DeviceBookModel::getInstance()->addCombineDeviceData(stored);
    start();
    ASSERT_EQ(tree(), (QStringList{"Stitching1(COM-A,COM-B)", "COM-C"}));
    emit frame->deviceDrawer()->signal_OnEditBtnClicked({0});
    ASSERT_NE(frame->deviceRenameFrame(), nullptr);
    emit frame->deviceRenameFrame()->signal_getRenamedName(QStringLiteral("Hall"));
    EXPECT_EQ(tree(), (QStringList{"Hall(COM-A,COM-B)", "COM-C"}));
    // The next rebuild from the registry (any device refresh) keeps it a group.
    QList<st_NodeInfoDevice> roots;
    QList<QList<st_NodeInfoDevice>> children;
    frame->model()->getDeviceDataInfo(roots, children);
    ASSERT_EQ(roots.size(), 2);
    EXPECT_EQ(roots.at(0).iType, CombineRootItem);
    // The kind and the name are held in several places: the row's type, the group query, the list
    // of group names and the object behind the row's token. All of them must agree after the
    // rename.
    EXPECT_TRUE(frame->model()->isCombineRootItem(0));
    EXPECT_EQ(frame->model()->getAllCombineDeviceNodeName(), QStringList{"Hall"});
    EXPECT_EQ(NavigationFrameModel::getCombineUserTokenObject(frame->model()->getDeviceRootItem(0).second)
                  .getCombinDevName(),
              QStringLiteral("Hall"));

    writes.clear();
    emit frame->deviceDrawer()->signal_OnAddCombineItem("Stitching2", {0, 0}, rootPath("COM-C"), CombineRootItem);
    EXPECT_EQ(registryGroups(), QStringList{"Stitching2(COM-A,COM-C)"});
    EXPECT_EQ(tree(), (QStringList{"Stitching2(COM-A,COM-C)", "COM-B"}));
    // Only the last write is checked here, the one for the new group; the writes for A leaving and
    // B being released come before it.
    EXPECT_EQ(writes.last(), QStringLiteral("COM-A+COM-C"));
}

TEST_F(Navigation, TheFrameFreesItsDeviceDrawer)
{
    addDevice("COM-A", "Alpha", 0);
    // A QPointer turns null when its object is deleted. The frame lives in the inner block only,
    // so the check after the block shows whether the drawer went with it.
    QPointer<DeviceDrawer> drawer;
    {
        ::Navigation::NavigationFrame standalone(nullptr);
        standalone.initControls();
        drawer = standalone.deviceDrawer();
        ASSERT_FALSE(drawer.isNull());
    }
    EXPECT_TRUE(drawer.isNull());
}

TEST_F(Navigation, AnOfflineDeviceTakesItsInputRowsOffline)
{
    addDevice("COM-A", "Alpha", 0);
    start();
    NavigationFrameModel *model = frame->model();
    ASSERT_FALSE(model->signalChildren().isEmpty());
    // The row must be online first; otherwise the offline check at the end would pass without any
    // change.
    ASSERT_TRUE(model->signalChildren().first().first().isOnline);
    DeviceBaseInfo a = *model->deviceRecord(0);
    // The signal roots carry no device of their own.
    EXPECT_FALSE(model->updateSignalOfflineOnDevice(a));
    for (const st_NodeInfoSignal &row : model->signalChildren().first())
        EXPECT_FALSE(row.isOnline);
}

// Devices going offline together: whether an offline single device offers its delete
// button depends on whether any device is still online, read from the device records
// (the rows are patched one after the other, after that answer).
//   input                          before                                 now
//   both of two go offline         the first patched showed delete (the   neither offers delete
//                                  second row still read online)
//   one of two goes offline        it offers delete                       it offers delete
TEST(NavigationModel, AnOfflineDeviceOffersDeleteOnlyWhileAnotherDeviceIsOnline)
{
    struct Case {
        const char *name;
        bool bothOffline;
        bool deleteOffered;
    };
    for (const Case &c : {Case{"both go offline", true, false}, Case{"one goes offline", false, true}}) {
        SCOPED_TRACE(c.name);
        resetModels();
        StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();
        DeviceBaseInfo a = device(0x6204, "COM-A");
        DeviceBaseInfo b = device(0x6204, "COM-B");
        // Iterates over pointers so that a and b themselves are changed; a loop over values would
        // set the online state on copies.
        for (DeviceBaseInfo *d : {&a, &b}) {
            d->setIsOnlineState(true);
            registry->addDevice(*d);
        }
        NavigationFrameModel model;
        QList<st_NodeInfoDevice> roots;
        QList<QList<st_NodeInfoDevice>> children;
        // Builds the rows first, since the update below patches existing rows and has nothing to
        // report without them.
        model.getDeviceDataInfo(roots, children);
        ASSERT_EQ(roots.size(), 2);
        QList<DeviceBaseInfo> online;
        // The device still has its own online flag set to true. Being in this list is what makes
        // it count as offline.
        QList<DeviceBaseInfo> offline{a};
        if (c.bothOffline)
            offline.append(b);
        // The result is the number of changed rows. Each is then fetched by its position from 0 up
        // to that number, together with its path in the tree.
        const int changed = model.updateDeviceInfo(online, offline);
        ASSERT_EQ(changed, offline.size());
        for (int k = 0; k < changed; ++k) {
            QList<int> path;
            st_NodeInfoDevice node;
            model.getOneDeviceInfo(k, path, node);
            ASSERT_EQ(path.size(), 1);
            EXPECT_FALSE(node.isOnline);
            ASSERT_EQ(node.showOpBtn.size(), 2);
            // The second flag is the delete button. With both devices offline it must be false on
            // both rows, whichever was patched first.
            EXPECT_EQ(node.showOpBtn.at(1), c.deleteOffered) << node.strNodeName.join(' ').toStdString();
        }
    }
}

TEST(NavigationModel, GroupQueriesAnswerOnlyForRootsThatExist)
{
    resetModels();
    NavigationFrameModel model;
    // The tree is empty, so index 0 is already out of range, as are -1 and 3. The queries must
    // answer false or an empty result for them.
    EXPECT_FALSE(model.isCombineRootItem(0));
    EXPECT_FALSE(model.isOneControlOverRootItem(-1));
    EXPECT_FALSE(model.getDeviceCombineSecondItem(0).first);
    EXPECT_FALSE(model.getDeviceCombineData(3).first);
    EXPECT_TRUE(model.getAllCombineDeviceNodeName().isEmpty());
    EXPECT_TRUE(NavigationFrameModel::getAllCombineDevice().isEmpty());
    // A default-constructed row has no device behind it and gives a default device.
    EXPECT_EQ(NavigationFrameModel::getDeviceUserTokenObject(st_NodeInfoDevice()), DeviceBaseInfo());
}

} // namespace

#include <resultmodel.h>

#include <QSignalSpy>

namespace {

TEST_F(Navigation, ACompletedRefreshForwardsItsOwnResultAndResetsTheSwitch)
{
    // Without a main window the core's own rebuild switch stays off, so only the
    // forwarding and the navigation's switch are seen here.
    addDevice("COM-A", "Alpha", 0);
    start();
    QSignalSpy forwarded(configure.get(), &IConfigure::signal_refreshAllDeviceCompleted);
    // Turns the switch off first, so that finding it on after the refresh shows that the refresh
    // did it.
    ToolDeskToNavigationMsg off;
    off.subType = 1;
    off.isRefresh = false;
    plugin->mode()->notifyMessage(&off);
    ASSERT_FALSE(frame->refreshDeviceTreeUI());
    // The result false means the refresh failed. It must be passed on as false and not replaced by
    // true, and the switch is turned on again all the same.
    emit StateModel::ResultModel::getInstance()->signal_refreshAllDeviceCompleted(false);
    ASSERT_EQ(forwarded.count(), 1);
    EXPECT_FALSE(forwarded.at(0).at(0).toBool());
    EXPECT_TRUE(frame->refreshDeviceTreeUI());
    emit StateModel::ResultModel::getInstance()->signal_refreshAllDeviceCompleted(true);
    EXPECT_TRUE(forwarded.last().at(0).toBool());

    log.clear();
    // A refresh request from the drawer is announced with a single message and does not select a
    // device again.
    emit frame->deviceDrawer()->signal_refreshDeviceData();
    EXPECT_EQ(text(log), QStringLiteral("0/4(0)"));
}

} // namespace
