// Renaming an input from the signal tree: the name dialog, the write through the real
// main controller to the threaded fake proxy with register images, and the device's
// answer (or its absence) deciding what the operator is told and which name stays.
#include "statemodelfixture.h"

#include <devicedrawer.h>
#include <navigationframe.h>
#include <navigationframemodel.h>
#include <navigationplugin.h>
#include <navigationwidgetmanager.h>
#include <signaldrawer.h>

#include <devicecontroldata.h>
#include <devicecontrolproxy.h>
#include <dispatch/maincontroller.h>
#include <fakezelserverproxy.h>
#include <iconfigure.h>
#include <modalanswer.h>
#include <pluginmanager.h>
#include <qtwait.h>
#include <registerimageresponder.h>
#include <renameframe.h>
#include <resultmodel.h>

#include <memory>

namespace {

using namespace StateModelTest;
using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

constexpr quint32 NameTable = 0x13300000;

// One per process: the controllers keep the proxy they were built with.
struct World
{
    World() : fake(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread)
    {
        images.attachTo(fake);
        DevControl::setServerProxy(&fake);
        SYSTEM_CONTROL::MainController::getInstance();
    }
    LumeoTest::FakeZelServerProxy fake;
    RegisterImageResponder images;
};

World &world()
{
    static World w;
    return w;
}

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

class InputRename : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<QList<StateModel::ST_ResultData>>("QList<ST_ResultData>");
        World &w = world();
        w.images.clearFaults();
        w.images.clearRecords();
        resetModels({Capability{QStringLiteral("2.0"), 0x6202, QStringLiteral("WF7L"), 2, {}}});
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::ResultModel::getInstance()->setIsRuning(false);
        StateModel::ResultModel::getInstance()->setIsNotifyResult(true);
        configure = std::make_unique<IConfigure>(nullptr);
        manager = std::make_unique<Bx::ExtensionSystem::PluginManager>();
    }
    void TearDown() override
    {
        // A write the device never answered completes now, while the controllers live.
        world().images.clearFaults();
        world().fake.releaseHeld();
        LumeoTest::waitUntil([] { return world().fake.pendingCount() == 0; });
        plugin.reset();
        manager.reset();
        configure.reset();
        world().images.clearFaults();
    }

    void addDevice(const QString &port, bool isVirtual = false, int timing = 1, bool online = true)
    {
        device = StateModelTest::device(0x6202, port);
        device.setDeviceName(port);
        device.setIsOnlineState(online);
        device.setIsVirtualDevice(isVirtual);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceControlData data;
        data.setInputResolution({hdmiInput(QStringLiteral("HDMI1"), 1, timing), hdmiInput(QStringLiteral("HDMI2"), 2)});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
    }

    void start()
    {
        plugin = std::make_unique<::Navigation::NavigationPlugin>();
        QString error;
        ASSERT_TRUE(plugin->initialize({}, &error));
        plugin->extensionsInitialized();
        frame = plugin->widgetManager()->getWidget();
        ASSERT_TRUE(frame->signalDrawer()->getItemSignalNode({0, 0}).first);
    }

    // The operator presses the first input row's edit button.
    void clickEdit() { emit frame->signalDrawer()->signal_OnEditBtnClicked({0, 0}); }
    // ... and confirms a name in the dialog.
    void enterName(const QString &name)
    {
        ASSERT_NE(frame->signalRenameFrame(), nullptr);
        emit frame->signalRenameFrame()->signal_getRenamedName(name);
    }

    QString rowName() const { return frame->signalDrawer()->getItemSignalNode({0, 0}).second.strNodeName.value(0); }
    QString storedName() const
    {
        QList<StateModel::InputPropertyData> inputs;
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getInputResolution(inputs);
        return inputs.value(0).getInputInfo().getName();
    }

    DeviceBaseInfo device;
    std::unique_ptr<IConfigure> configure;
    std::unique_ptr<Bx::ExtensionSystem::PluginManager> manager;
    std::unique_ptr<::Navigation::NavigationPlugin> plugin;
    ::Navigation::NavigationFrame *frame = nullptr;
};

} // namespace

TEST_F(InputRename, ANewNameIsWrittenToTheDeviceAndConfirmedOnlyByItsAnswer)
{
    addDevice(QStringLiteral("COM7"));
    start();
    clickEdit();
    ASSERT_NE(frame->signalRenameFrame(), nullptr);

    {
        // Another input's name, and the input's own one, are taken; nothing is written.
        ModalAnswer answer({ModalAction::click(QStringLiteral("OK")), ModalAction::click(QStringLiteral("OK"))});
        enterName(QStringLiteral("HDMI2"));
        enterName(QStringLiteral("HDMI1"));
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("It is already exist!")));
        EXPECT_TRUE(answer.texts(1).contains(QStringLiteral("It is already exist!")));
        EXPECT_NE(frame->signalRenameFrame(), nullptr) << "the dialog stays for another try";
        EXPECT_TRUE(world().images.writesTo(NameTable).isEmpty());
    }

    ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
    enterName(QStringLiteral("Stage"));
    EXPECT_EQ(rowName(), QStringLiteral("Stage")) << "the row shows the new name at once";
    EXPECT_TRUE(frame->isRenamePending());
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return answer.allAnswered(); }));
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Rename Successful!")));
    EXPECT_FALSE(frame->isRenamePending());

    const auto writes = world().images.writesTo(NameTable);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].key.commPort, QStringLiteral("COM7"));
    ASSERT_EQ(writes[0].data.size(), 128);
    EXPECT_EQ(writes[0].data.mid(5, 6), QByteArray("Stage\0", 6));
    EXPECT_EQ(storedName(), QStringLiteral("Stage"));
    StateModel::InputInfo selected = StateModel::DeviceControlDataModel::getInstance()->getCurSelSiganl();
    EXPECT_EQ(selected.getName(), QStringLiteral("Stage")) << "the selection carries the new name";
}

TEST_F(InputRename, ARefusedOrUnansweredWriteFailsAndTheOldNameComesBack)
{
    const struct
    {
        RegisterImageResponder::Fault fault;
        const char *what;
    } rows[] = {{RegisterImageResponder::Fault::AckError, "refused"},
                {RegisterImageResponder::Fault::Held, "never answered"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        addDevice(QStringLiteral("COM7"));
        start();
        frame->setRenameTimeoutMs(300);
        world().images.setFault(NameTable, row.fault);
        clickEdit();
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
        enterName(QStringLiteral("Stage"));
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return answer.allAnswered(); }));
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Rename Fail!")));
        EXPECT_FALSE(frame->isRenamePending());
        EXPECT_EQ(rowName(), QStringLiteral("HDMI1"));
        EXPECT_EQ(storedName(), QStringLiteral("HDMI1"));
        EXPECT_EQ(world().images.writesTo(NameTable).size(), 1);
        world().images.clearFaults();
    }
}

TEST_F(InputRename, TheEditIsRefusedBeforeAnyDialogWhereNothingCanBeRenamed)
{
    const struct
    {
        bool online;
        int timing;
        const char *text;
    } rows[] = {{false, 1, "Device is offline, cannont run this operation!"},
                {true, 0, "signal is offline, can not run this operation!"},
                {true, 2, "signal is offline, can not run this operation!"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        TearDown();
        SetUp();
        addDevice(QStringLiteral("COM7"), false, row.timing, row.online);
        start();
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
        clickEdit();
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains(QString::fromLatin1(row.text)));
        EXPECT_EQ(frame->signalRenameFrame(), nullptr);
        EXPECT_EQ(rowName(), QStringLiteral("HDMI1"));
    }
    EXPECT_TRUE(world().images.writesTo(NameTable).isEmpty());
}

// A virtual device takes the name into no device: the write is refused and the old name stays.
TEST_F(InputRename, AVirtualDevicesInputKeepsItsNameWhenTheWriteIsRefused)
{
    addDevice(QStringLiteral("COM7"), true);
    start();
    {
        // A refusal box would be answered here; the dialog opens instead.
        ModalAnswer refusal(ModalAction::click(QStringLiteral("OK")));
        clickEdit();
        EXPECT_EQ(refusal.answeredCount(), 0) << qPrintable(refusal.texts(0).join('|'));
    }
    ASSERT_NE(frame->signalRenameFrame(), nullptr);
    ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
    enterName(QStringLiteral("Stage"));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return answer.allAnswered(); }));
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Rename Fail!")));
    EXPECT_FALSE(frame->isRenamePending());
    EXPECT_EQ(rowName(), QStringLiteral("HDMI1"));
    EXPECT_EQ(storedName(), QStringLiteral("HDMI1"));
    EXPECT_TRUE(world().images.writesTo(NameTable).isEmpty());
}

TEST_F(InputRename, EmptyOrSpacedNamesAreRefusedAndAnOldDialogIsNeverShownAgain)
{
    addDevice(QStringLiteral("COM7"));
    start();
    clickEdit();
    QPointer<RenameFrame> first = frame->signalRenameFrame();
    {
        ModalAnswer answer({ModalAction::click(QStringLiteral("OK")), ModalAction::click(QStringLiteral("OK"))});
        enterName(QString());
        enterName(QStringLiteral("Stage left"));
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("It is empty!")));
        EXPECT_TRUE(answer.texts(1).contains(QStringLiteral("It is empty!")));
    }
    EXPECT_EQ(storedName(), QStringLiteral("HDMI1"));

    clickEdit();
    ASSERT_NE(frame->signalRenameFrame(), nullptr);
    EXPECT_NE(frame->signalRenameFrame(), first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the older dialog is gone";
    EXPECT_TRUE(world().images.writesTo(NameTable).isEmpty());
}

namespace {

// What a controller does when the device reports new input states: the control data
// changes, then the result model tells its listeners.
void deviceReports(const DeviceBaseInfo &device, const QString &secondName, int secondTiming)
{
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    QList<StateModel::InputPropertyData> inputs;
    data->getInputResolution(inputs);
    inputs[1] = hdmiInput(secondName, 2, secondTiming);
    data->setInputResolution(inputs);
}

QList<StateModel::st_ResultData> batch(int dataType, const DeviceBaseInfo &device)
{
    StateModel::st_ResultData r;
    r.dataType = dataType;
    r.success = true;
    r.device = device;
    return {r};
}

} // namespace

TEST_F(InputRename, OnlyASuccessfulInputResultRefreshesTheSignalRows)
{
    addDevice(QStringLiteral("COM7"));
    start();
    StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
    auto rootName = [&] { return frame->signalDrawer()->getItemSignalNode({0}).second.strNodeName.value(0); };
    auto second = [&] { return frame->signalDrawer()->getItemSignalNode({0, 1}).second; };
    // The device now goes by another name: the tree showed the old one when it was picked,
    // a refresh shows the registry's "name-number".
    DeviceBaseInfo renamed = device;
    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(renamed);
    const QString shownName = rootName();
    EXPECT_EQ(shownName, QStringLiteral("COM7-%1").arg(renamed.getDevIndex() + 1));
    renamed.setDeviceName(QStringLiteral("Stage"));
    StateModel::DeviceBookModel::getInstance()->updateDeviceBaseInfo(renamed);
    const QString refreshedName = QStringLiteral("Stage-%1").arg(renamed.getDevIndex() + 1);

    deviceReports(device, QStringLiteral("Cam"), 0);
    emit results->signal_ResultModel_Changed(false, batch(14, device));
    emit results->signal_ResultModel_Changed(true, batch(5, device));
    EXPECT_EQ(second().strNodeName.value(0), QStringLiteral("HDMI2")) << "a failure or another kind of data";
    EXPECT_EQ(rootName(), shownName);

    const int kinds[] = {8, 13, 14};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        deviceReports(device, QStringLiteral("Cam%1").arg(kind), kind == 14 ? 0 : 1);
        emit results->signal_ResultModel_Changed(true, batch(kind, device));
        EXPECT_EQ(second().strNodeName.value(0), QStringLiteral("Cam%1").arg(kind));
        EXPECT_EQ(second().isOnline, kind != 14);
        EXPECT_EQ(rootName(), refreshedName);
        EXPECT_FALSE(frame->signalDrawer()->getItemSignalNode({1}).first) << "still one root";
    }

    // Data the device pushed by itself.
    deviceReports(device, QStringLiteral("Pushed"), 1);
    emit results->signal_autoSyncModelData_Changed(13, 0);
    EXPECT_EQ(second().strNodeName.value(0), QStringLiteral("Pushed"));
    deviceReports(device, QStringLiteral("Ignored"), 1);
    emit results->signal_autoSyncModelData_Changed(5, 0);
    EXPECT_EQ(second().strNodeName.value(0), QStringLiteral("Pushed"));
}

TEST_F(InputRename, WhileANameWriteIsPendingResultsDoNotRefreshTheRows)
{
    addDevice(QStringLiteral("COM7"));
    start();
    frame->setRenameTimeoutMs(300);
    world().images.setFault(NameTable, RegisterImageResponder::Fault::Held);
    clickEdit();
    ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
    enterName(QStringLiteral("Stage"));
    ASSERT_TRUE(frame->isRenamePending());

    deviceReports(device, QStringLiteral("Cam"), 1);
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, batch(14, device));
    EXPECT_EQ(frame->signalDrawer()->getItemSignalNode({0, 1}).second.strNodeName.value(0), QStringLiteral("HDMI2"));
    EXPECT_TRUE(frame->isRenamePending()) << "only a name result ends the write";

    ASSERT_TRUE(LumeoTest::waitUntil([&] { return answer.allAnswered(); }));
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("Rename Fail!")));
    emit StateModel::ResultModel::getInstance()->signal_ResultModel_Changed(true, batch(14, device));
    EXPECT_EQ(frame->signalDrawer()->getItemSignalNode({0, 1}).second.strNodeName.value(0), QStringLiteral("Cam"))
        << "refreshes resume once the write has ended";
}

TEST_F(InputRename, VirtualDevicesFormGroupsWithoutWritingAnything)
{
    for (const char *port : {"COM7", "COM8"})
        addDevice(QString::fromLatin1(port), true);
    start();
    QList<int> roots;
    for (int r = 0; frame->deviceDrawer()->getItemDeviceNode({r}).first; ++r)
        roots << r;
    ASSERT_EQ(roots.size(), 2);
    emit frame->deviceDrawer()->signal_OnAddCombineItem(QStringLiteral("Stitching1"), {roots.at(0)}, {roots.at(1)},
                                                        CombineRootItem);
    const auto tree = frame->model()->getDeviceDataInfoFromLocal();
    ASSERT_EQ(tree.size(), 1);
    EXPECT_EQ(tree.first().first.strNodeName, QStringList{"Stitching1"});
    EXPECT_EQ(tree.first().second.size(), 2);
    EXPECT_NE(StateModel::DeviceBookModel::getInstance()->getCombineDeviceInfo(QStringLiteral("Stitching1")), nullptr);
    // The group is selected; the signal tree shows it.
    EXPECT_EQ(frame->signalDrawer()->getItemSignalNode({0}).second.strNodeName, QStringList{"Stitching1"});
    QCoreApplication::processEvents();
    EXPECT_TRUE(world().images.writes().isEmpty()) << "virtual devices are never written";
}
