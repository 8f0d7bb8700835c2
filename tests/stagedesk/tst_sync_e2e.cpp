// Presets and rebuilds of the canvas through the real relay client and server to an
// emulated device: a preset switch reaches the device's scene register; opening a
// canvas on stored data, or editing for a virtual device, sends nothing.
#include "operatorwaits.h"
#include "backend.h"
#include "devcontroltestsupport.h"
#include "statemodelfixture.h"

#include <graphicsscene.h>
#include <igraphicsitem.h>
#include <windowitemmanager.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <devicescenesdata.h>
#include <dispatch/maincontroller.h>
#include <imagefiledata.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;
constexpr quint32 kSceneRegister = 0x13000020;

class SyncEndToEnd : public ::testing::Test
{
protected:
    // The order matters: the emulated device must be answering on its serial port before the
    // server and client start, since they are given its key and a time limit for discovery. An
    // ASSERT that fails here leaves SetUp early, with later members still unset.
    void SetUp() override
    {
        StageDeskTest::OperatorWaits::install();
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.profile = devemu::DeviceProfile::V2_0;
        config.cascadeCount = 1;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(chain->config().identity);
        // Returns an error text, so an empty string means the server runs and the client is
        // connected.
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");

        // Set before the controller and the canvas are used, so that their commands go out through
        // this client.
        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        const int model = chain->config().identity.modelId;
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), model, QStringLiteral("WF7L"), 2,
            {{QStringLiteral("windowProperty"), {{"WindowCount", "8"}, {"AnyPositionWindow", "true"}}}}}});
        device = DevControlTest::makeDevice(key, 0, model, 2.0);
        device.setIsOnlineState(true);
        select(device);
        StateModel::DeviceControlData data;
        data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
        data.setCurrentScenesNo(0);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 4);
        canvas.setCurMode(1);
    }
    // The models let go of the device first, then the client goes, then the emulated device, then
    // the server. The sanitizer reports are read last, once the processes have ended. chain is
    // checked because SetUp may have stopped before creating it.
    void TearDown() override
    {
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        client.reset();
        if (chain)
            chain->stop();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
        StateModelTest::resetModels();
    }
    // Makes the device the only member of the selected group. A test that changes the device
    // afterwards has to call this again, so that the models receive the new state.
    static void select(const DeviceBaseInfo &d)
    {
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceDataInfo group;
        group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    }
    // The requests the device took in that the program's edits sent. The server searches
    // on its own (the sort register, then each device's identity at address 0): the search
    // the login asked for may still run as a test starts, and a device quiet for a few
    // seconds has its identity read again to see that it is still there.
    size_t programRequests() const
    {
        size_t n = 0;
        for (const auto &request : chain->requests())
            n += request.head.address != 0 && request.head.address != 0x01000000 ? 1 : 0;
        return n;
    }
    // Looks into the emulator's memory instead of asking through the client, so it shows what
    // really arrived. An empty read gives -1, which cannot be taken for scene 0.
    int sceneOnDevice() const
    {
        const QByteArray bytes = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kSceneRegister, 1));
        return bytes.isEmpty() ? -1 : quint8(bytes.at(0));
    }

    // Members are destroyed in reverse order: the canvas goes first, and the bundle, whose folder
    // holds the serial port, goes last.
    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
    DevControlTest::Reports reports;
    GraphicsScene canvas;
};

} // namespace

TEST_F(SyncEndToEnd, SwitchingThePreviewToPresetTwoReachesTheDevicesSceneRegister)
{
    // Starts from another preset, because picking the one already on show sends nothing.
    canvas.getWindowItemManger()->setPresetIndex(0);
    canvas.changePreset(2, true, false);
    // The command crosses the client, the server and the serial line, so the register may be read
    // only after the result has been reported back.
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 1; }, kReplyMs));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(sceneOnDevice(), 2);
}

TEST_F(SyncEndToEnd, OpeningACanvasOnADeviceThatHoldsLayersShowsThemAndWritesNothing)
{
    StateModel::DeviceScenesData *edit = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
        CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW);
    ASSERT_NE(edit, nullptr);
    StateModel::ImageControlData logo;
    logo.setOsdSwitch(true);
    logo.setImageNo(1);
    logo.setStartPos(QPoint(40, 30));
    edit->setLogoControlDataList({logo});
    // The layer refers to its picture by number: image number 1 above matches image index 1 here.
    // The width of 16 needs no padding, so the completion width is also 16 and the data takes 16 *
    // 2 * 3 = 96 bytes.
    StateModel::ImageFileData picture;
    picture.setImageIndex(1);
    picture.setBIsAvailable(true);
    picture.setImageSize(QSize(16, 2));
    picture.setICompletionImageWidth(16);
    picture.setImageByteData(QByteArray(16 * 2 * 3, '\x20'));
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->setLogoImageList({picture});
    // Starting the session has already caused requests, so only the difference from this count
    // says whether the canvas wrote something.
    const size_t before = programRequests();

    canvas.refreshWindows();
    // Delivers events the rebuild may have queued, so that a late write would be counted too.
    QCoreApplication::processEvents();

    ASSERT_EQ(canvas.getWindowItemManger()->getItemListByType(WindowItemManager::kLogoKind).size(), 1u);
    EXPECT_EQ(canvas.getWindowItemManger()->getItemListByType(WindowItemManager::kLogoKind).front()->pos(),
              QPointF(40, 30));
    EXPECT_EQ(programRequests(), before);
    EXPECT_EQ(reports.count(), 0);
}

TEST_F(SyncEndToEnd, OnAVirtualDeviceEditsStayOnTheCanvasAndNothingIsSent)
{
    // The flag is set on the fixture's own copy; selecting the device again hands it to the
    // models.
    device.setIsVirtualDevice(true);
    select(device);
    const size_t before = programRequests();
    canvas.getWindowItemManger()->setPresetIndex(0);
    canvas.changePreset(3, true, true);
    canvas.renamePreset(3, QStringLiteral("Encore"));
    QCoreApplication::processEvents();
    // The canvas moves to preset 3 as on a real device, while the request count and the scene
    // register show that nothing left the program.
    EXPECT_EQ(canvas.getWindowItemManger()->getPresetIndex(), 3);
    EXPECT_EQ(programRequests(), before);
    EXPECT_EQ(reports.count(), 0);
    EXPECT_NE(sceneOnDevice(), 3);
}
