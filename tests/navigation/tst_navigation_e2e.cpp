// The navigation plug-in over the real main controller, relay client and server, with two
// emulated devices: the operator clicks the second device, drags the first onto it to
// form a stitching group (its name lands in both devices), and renames an input (the name
// lands in the device that has it, and the operator is told what the device holds, also
// when it answers late or another answer comes first).
#include "backend.h"
#include "statemodelfixture.h"

#include <devicedrawer.h>
#include <navigationframe.h>
#include <navigationframemodel.h>
#include <navigationplugin.h>
#include <navigationwidgetmanager.h>
#include <signaldrawer.h>

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <dispatch/maincontroller.h>
#include <iconfigure.h>
#include <modalanswer.h>
#include <pluginmanager.h>
#include <renameframe.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <shippedfonts.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;
constexpr quint32 kSpliceAddress = 0x13000053;
constexpr quint32 kNameTable = 0x13300000;

class NavigationEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        QStringList keys;
        for (int i = 0; i < 2; ++i) {
            devemu::DeviceConfig config;
            config.identity = identity(i);
            config.profile = devemu::DeviceProfile::V2_0; // WF7L at protocol 2.0
            config.cascadeCount = 1;
            config.nakAbsentDevices = true;
            chains.push_back(std::make_unique<EmulatedDevice>(config));
            ASSERT_TRUE(chains.back()->startPty(bundle.serialFolder().toStdString(), serialName(i)));
            keys << deviceKey(chains.back()->config().identity);
        }
        ASSERT_EQ(startServerAndClient(bundle, keys, kDiscoveryMs, server, client), "");

        // As at start-up: the controller exists before the descriptions load.
        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();
        ASSERT_TRUE(registry->loadXmlConfig(QStringLiteral(LUMEO_DEVICES_DIR)));
        const QStringList names{QStringLiteral("Left"), QStringLiteral("Right")};
        for (int i = 0; i < 2; ++i) {
            DeviceBaseInfo d = StateModelTest::device(chains[size_t(i)]->config().identity.modelId, keys.at(i), 0, 2.0);
            d.setLinkPortDescName(keys.at(i));
            d.setDeviceName(names.at(i));
            d.setDevIndex(i);
            d.setIsOnlineState(true);
            registry->addDevice(d);
            StateModel::DeviceControlData data;
            data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 1);
            devices.append(d);
        }
        // The program's first refresh reads both devices' inputs.
        QSignalSpy ends(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
        QList<DeviceBaseInfo> all = devices;
        SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(all);
        ASSERT_TRUE(waitUntil([&] { return ends.count() >= 1; }, kReplyMs));
        ASSERT_TRUE(ends.at(0).at(0).toBool()) << "the first refresh succeeds";

        configure = std::make_unique<IConfigure>(nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
        plugin = std::make_unique<::Navigation::NavigationPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error)) << error.toStdString();
        plugin->extensionsInitialized();
        frame = plugin->widgetManager()->getWidget();
    }
    void TearDown() override
    {
        plugin.reset();
        manager.reset();
        configure.reset();
        for (DeviceBaseInfo &d : devices)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(d);
        client.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }

    int rootOf(const QString &key) const
    {
        for (int r = 0; frame->deviceDrawer()->getItemDeviceNode({r}).first; ++r)
            if (frame->deviceDrawer()->getItemDeviceNode({r}).second.strNodeName.value(1) == key)
                return r;
        return -1;
    }
    QString selected() const
    {
        const auto members = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
        return members.isEmpty() ? QString() : members.firstKey().getCommPortName();
    }
    QByteArray memory(int device, quint32 address, int length) const
    {
        return arrayOf(chains[size_t(device)]->readMemory(RegisterSpace{0, 0, 0, 0}, address, size_t(length)));
    }
    // The name the right device holds for its first input.
    QByteArray rightsFirstName() const
    {
        const QByteArray record = memory(1, kNameTable, 128).mid(5, 18);
        return record.left(record.indexOf('\0'));
    }
    // The operator selects the right device and opens the name dialog of its first input.
    void editRightsFirstInput()
    {
        const int root = rootOf(devices.at(1).getCommPortName());
        ASSERT_GE(root, 0);
        emit frame->deviceDrawer()->signal_OnCurrentItemClicked({root});
        ASSERT_TRUE(frame->signalDrawer()->getItemSignalNode({0, 0}).second.isOnline);
        emit frame->signalDrawer()->signal_OnEditBtnClicked({0, 0});
        ASSERT_NE(frame->signalRenameFrame(), nullptr);
    }
    QString rowName() const { return frame->signalDrawer()->getItemSignalNode({0, 0}).second.strNodeName.value(0); }

    serverbundle::ServerBundle bundle;
    std::vector<std::unique_ptr<EmulatedDevice>> chains;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    QList<DeviceBaseInfo> devices;
    std::unique_ptr<IConfigure> configure;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<::Navigation::NavigationPlugin> plugin;
    ::Navigation::NavigationFrame *frame = nullptr;
};

} // namespace

// (Before the grouping below: the registry keeps the group for the rest of the run.)
// The device takes the name but answers only after 7 s, within the name write's own time-out:
// the operator is told it succeeded, and the program keeps the name the device holds.
TEST_F(NavigationEndToEnd, ANameTheDeviceAnswersLateIsKept)
{
    ASSERT_NO_FATAL_FAILURE(editRightsFirstInput());
    const QString old = rowName();
    chains[1]->injectFaultAtAddress(kNameTable, devemu::Fault::delay(7000));
    QElapsedTimer clock;
    ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), kReplyMs);
    clock.start();
    emit frame->signalRenameFrame()->signal_getRenamedName(QStringLiteral("Late"));
    ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, kReplyMs)) << "an answer to the rename";
    EXPECT_GE(clock.elapsed(), 6500) << "told before the device answered";
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Rename Successful!"))) << answer.texts(0).join('|').toStdString();
    EXPECT_EQ(rightsFirstName(), QByteArray("Late"));
    EXPECT_EQ(rowName(), QStringLiteral("Late")) << "was " << old.toStdString();
    QList<StateModel::InputPropertyData> inputs;
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(1))->getInputResolution(inputs);
    EXPECT_EQ(inputs.value(0).getInputInfo().getName(), QStringLiteral("Late"));
}

// While the device still holds the new name's write (it refuses it after 2 s), the answer of
// an earlier name write to the same device is reported, as the controllers report it. It
// does not end the rename as a success: the operator is told it failed, and the row and the
// program keep the name the device holds.
TEST_F(NavigationEndToEnd, AnEarlierWritesAnswerDoesNotEndANewRename)
{
    ASSERT_NO_FATAL_FAILURE(editRightsFirstInput());
    const QString old = rowName();
    const QByteArray before = rightsFirstName();
    chains[1]->injectFaultAtAddress(kNameTable, devemu::Fault::delay(2000));
    chains[1]->injectFaultAtAddress(kNameTable, devemu::Fault::nak());
    ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), kReplyMs);
    emit frame->signalRenameFrame()->signal_getRenamedName(QStringLiteral("Stale"));
    StateModel::st_ResultData earlier;
    earlier.dataType = int(CommonType::SYSMDL_DATA_INPUT_NAME);
    earlier.success = true;
    earlier.operationType = CommonType::SYSMDL_OPERATE_WRITE;
    earlier.device = devices.at(1);
    StateModel::ResultModel::getInstance()->on_notifyResult(true, {earlier});
    ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, kReplyMs)) << "an answer to the rename";
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Rename Fail!"))) << answer.texts(0).join('|').toStdString();
    EXPECT_FALSE(frame->isRenamePending());
    EXPECT_EQ(rightsFirstName(), before) << "the device refused the name";
    EXPECT_EQ(rowName(), old);
    QList<StateModel::InputPropertyData> inputs;
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(1))->getInputResolution(inputs);
    EXPECT_EQ(inputs.value(0).getInputInfo().getName(), old);
}

TEST_F(NavigationEndToEnd, ClickGroupAndRenameReachTheDevices)
{
    const QString left = devices.at(0).getCommPortName();
    const QString right = devices.at(1).getCommPortName();

    // Clicking the second device selects it and shows the inputs read from it.
    const int rootRight = rootOf(right);
    ASSERT_GE(rootRight, 0);
    emit frame->deviceDrawer()->signal_OnCurrentItemClicked({rootRight});
    EXPECT_EQ(selected(), right);
    QList<StateModel::InputPropertyData> inputs;
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(1))->getInputResolution(inputs);
    ASSERT_FALSE(inputs.isEmpty());
    const st_NodeInfoSignal root = frame->signalDrawer()->getItemSignalNode({0}).second;
    EXPECT_EQ(root.strNodeName.value(0), QStringLiteral("Right-2"));
    const st_NodeInfoSignal first = frame->signalDrawer()->getItemSignalNode({0, 0}).second;
    EXPECT_EQ(first.strNodeName.value(0), inputs.at(0).getInputInfo().getName());

    // The operator renames the right device's first input.
    ASSERT_TRUE(first.isOnline) << "the emulated input carries a signal";
    emit frame->signalDrawer()->signal_OnEditBtnClicked({0, 0});
    ASSERT_NE(frame->signalRenameFrame(), nullptr);
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")), kReplyMs);
        emit frame->signalRenameFrame()->signal_getRenamedName(QStringLiteral("Stage"));
        ASSERT_TRUE(waitUntil([&] { return answer.allAnswered(); }, kReplyMs));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Rename Successful!")));
    }
    EXPECT_EQ(memory(1, kNameTable, 128).mid(5, 6), QByteArray("Stage\0", 6));
    EXPECT_NE(memory(0, kNameTable, 128).mid(5, 6), QByteArray("Stage\0", 6)) << "only the right device";
    EXPECT_EQ(frame->signalDrawer()->getItemSignalNode({0, 0}).second.strNodeName.value(0), QStringLiteral("Stage"));

    // Dragging the left device onto the right one forms "Stitching1" in both devices.
    ASSERT_EQ(frame->model()->getDeviceNewRootItemName(CombineRootItem), QStringLiteral("Stitching1"));
    emit frame->deviceDrawer()->signal_OnAddCombineItem(QStringLiteral("Stitching1"), {rootOf(left)}, {rootOf(right)},
                                                        CombineRootItem);
    QByteArray spliced(65, '\0');
    spliced[0] = char(0xA8);
    spliced.replace(1, 10, "Stitching1");
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(waitUntil([&] { return memory(d, kSpliceAddress, 65) == spliced; }, kReplyMs))
            << memory(d, kSpliceAddress, 65).toHex().toStdString();
    }
    EXPECT_EQ(frame->deviceDrawer()->getItemDeviceNode({0}).second.strNodeName, QStringList{"Stitching1"});
    EXPECT_EQ(StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().size(), 2);
}

int main(int argc, char **argv)
{
    e2e::isolateProcess(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    LumeoTest::useShippedFonts();
    return RUN_ALL_TESTS();
}
