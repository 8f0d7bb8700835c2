// The main controller through the real relay client and server to an emulated device
// of a model with a shipped capability file: a window write checked in the device's
// memory, and a full refresh that reports its end once.

#include "backend.h"
#include "devcontroltestsupport.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolproxy.h>
#include <devicescenesdata.h>
#include <dispatch/controladapterbase.h>
#include <dispatch/maincontroller.h>
#include <orincommontransform.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;
constexpr std::uint16_t kModel = 0x6202; // WF7L, described for protocol 2.0

class DispatchEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = kModel;
        config.identity.protocolVersion = 0x0002; // bytes 02 00: protocol 2.0
        config.cascadeCount = 1;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(config.identity);
        bundle.writeIni();
        server = startServer(bundle);
        ASSERT_TRUE(server) << bundle.logLines().join('\n').toStdString();
        client = std::make_unique<Client>(bundle.listenPort());
        ASSERT_TRUE(client->connect(serverApp(bundle)));
        ASSERT_TRUE(client->waitForDevices({key}, kDiscoveryMs));

        // As at start-up: the main controller exists before the descriptions load.
        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        ASSERT_TRUE(StateModel::DeviceBookModel::getInstance()->loadXmlConfig(QStringLiteral(LUMEO_DEVICES_DIR)));
        ASSERT_NE(SYSTEM_CONTROL::MainController::getInstance()->adapter(SYSTEM_CONTROL::ST_ControlVersion(2.0, kModel)),
                  nullptr);

        device = DevControlTest::makeDevice(key, 0, kModel, 2.0);
        StateModel::DeviceControlData data;
        data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 1);
    }
    void TearDown() override
    {
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        client.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
    DevControlTest::Reports reports;
};

} // namespace

TEST_F(DispatchEndToEnd, MainControllerWindowWriteLandsInTheDevice)
{
    QList<StateModel::StitchingWindow> windows;
    for (int n : {0, 1}) {
        StateModel::StitchingWindow w;
        w.setWindowNum(n);
        w.setSwitch(true);
        w.setX(200 * n);
        w.setWidth(960);
        w.setHeight(540);
        windows.append(w);
    }
    StateModel::ScenesDataModel::getInstance()
        ->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW)
        ->setWindowsList(windows);

    QMap<DeviceBaseInfo, CommonType::ST_CmdType> map;
    map.insert(device, CommonType::ST_CmdType::fromWord(0x10000000001CULL)); // windows, whole table
    ASSERT_TRUE(SYSTEM_CONTROL::MainController::getInstance()->write(map));
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 1; }, kReplyMs));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).first().dataType, int(CommonType::SYSMDL_DATA_WINDOW));

    const QByteArray head = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, 0x13020000, 16 + 2 * 48));
    EXPECT_EQ(head.at(0), 2);
    for (int j = 0; j < 2; ++j) {
        QByteArray record;
        OrinCommonTransform::windowInfoToByteData(windows[j], &record, 0);
        EXPECT_EQ(head.mid(16 + 48 * j, 48), record.left(48)) << "window " << j;
    }
}

TEST_F(DispatchEndToEnd, FullRefreshOfATwoPointZeroDeviceReportsItsEndOnce)
{
    QSignalSpy ends(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    QList<DeviceBaseInfo> devices{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(devices);
    ASSERT_EQ(ends.count(), 1);
    // The global block was read first, from the device itself.
    bool globalRead = false;
    for (const auto &request : chain->requests())
        globalRead = globalRead || request.head.address == 0x13000000;
    EXPECT_TRUE(globalRead);
    EXPECT_FALSE(StateModel::ResultModel::getInstance()->getIsRuning());
}
