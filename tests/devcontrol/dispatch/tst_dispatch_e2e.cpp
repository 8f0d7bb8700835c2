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

namespace devemu {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of DeviceProfile. Without it, failures of the parameterised tests would not show the profile's
// name.
void PrintTo(DeviceProfile profile, std::ostream *os)
{
    *os << "profile " << profileName(profile);
}
} // namespace devemu

namespace {

constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 60000;
double versionOf(devemu::DeviceProfile profile)
{
    const std::uint16_t word = devemu::profileFacts(profile).protocolVersion; // bytes: major, minor
    // The low byte is the major number and the high byte counts tenths: 0x0602 gives 2 + 6 / 10.0
    // = 2.6.
    return (word & 0xFF) + ((word >> 8) & 0xFF) / 10.0;
}

// One emulated device of a profile's model behind the real server, known to the
// main controller and the control data model.
class DispatchEndToEndBase
{
protected:
    // Brings up the device, the server and client, and then the models, each step relying on the
    // one before. A failed ASSERT only leaves this function. Both fixtures call it as the whole of
    // SetUp, where GoogleTest skips the test body after a fatal failure but still runs TearDown.
    void start(devemu::DeviceProfile profile)
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.profile = profile;
        config.cascadeCount = 1;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        // The device opens its pseudo-terminal in the bundle's serial folder before the server is
        // started, so it is there to be discovered.
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(chain->config().identity);
        // The helper returns an error text, and an empty one means success; comparing it with ""
        // puts the reason into the failure message.
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");

        // As at start-up: the main controller exists before the descriptions load.
        DevControl::setServerProxy(client->get());
        SYSTEM_CONTROL::MainController::getInstance();
        ASSERT_TRUE(StateModel::DeviceBookModel::getInstance()->loadXmlConfig(QStringLiteral(LUMEO_DEVICES_DIR)));
        const int model = chain->config().identity.modelId;
        const double version = versionOf(profile);
        // The same version and model are used for the device below. Checking the adapter here
        // makes a missing description fail during set-up rather than as an unexplained write or
        // refresh error.
        ASSERT_NE(SYSTEM_CONTROL::MainController::getInstance()->adapter(SYSTEM_CONTROL::ST_ControlVersion(version, model)),
                  nullptr);

        device = DevControlTest::makeDevice(key, 0, model, version);
        StateModel::DeviceControlData data;
        data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 1);
    }
    void finish(bool failed)
    {
        // The models are singletons and outlive the test, so the device is taken out before the
        // next profile starts.
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        client.reset();
        bundle.stopAll();
        // Checked after the processes have been stopped, so reports written while they shut down
        // are included.
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (failed)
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

// The set-up sits in a base that is not a GoogleTest class, so this plain fixture and the
// parameterised one can share it. That is also why finish is told about failures instead of asking
// for them.
class DispatchEndToEnd : public ::testing::Test, protected DispatchEndToEndBase
{
protected:
    void SetUp() override { start(devemu::DeviceProfile::V2_0); } // WF7L at protocol 2.0
    void TearDown() override { finish(HasFailure()); }
};

class FullRefreshEndToEnd : public ::testing::TestWithParam<devemu::DeviceProfile>, protected DispatchEndToEndBase
{
protected:
    void SetUp() override { start(GetParam()); }
    void TearDown() override { finish(HasFailure()); }
};

} // namespace

TEST_F(DispatchEndToEnd, MainControllerWindowWriteLandsInTheDevice)
{
    QList<StateModel::StitchingWindow> windows;
    // The two windows differ in number and x, so swapped records would fail the comparison with
    // the device's memory.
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
    // The write only starts the transfer, so the test waits for the report before it looks at the
    // device's memory.
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 1; }, kReplyMs));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).first().dataType, int(CommonType::SYSMDL_DATA_WINDOW));

    // Reads a 16-byte header and two records of 48 bytes, 112 bytes in all. The first header byte
    // is the window count.
    const QByteArray head = arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, 0x13020000, 16 + 2 * 48));
    EXPECT_EQ(head.at(0), 2);
    for (int j = 0; j < 2; ++j) {
        QByteArray record;
        OrinCommonTransform::windowInfoToByteData(windows[j], &record, 0);
        // Record j starts at 16 + 48 * j, so window 1 is at 64. The expected bytes come from the
        // conversion function itself; this checks that they arrive unaltered and in place, not
        // that the conversion is right.
        EXPECT_EQ(head.mid(16 + 48 * j, 48), record.left(48)) << "window " << j;
    }
}

TEST_P(FullRefreshEndToEnd, SucceedsOnceAndFillsTheModels)
{
    // The spy has to exist before the refresh, because the end is signalled during the call.
    QSignalSpy ends(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_refreshAllDeviceCompleted);
    QList<DeviceBaseInfo> devices{device};
    SYSTEM_CONTROL::MainController::getInstance()->refreshDeviceData(devices);
    // No waiting here: the refresh has ended by the time the call returns. A count of exactly 1
    // also rules out a second report.
    ASSERT_EQ(ends.count(), 1);
    EXPECT_TRUE(ends.at(0).at(0).toBool());

    // The models hold what the device's profile carries.
    const devemu::ProfileFacts facts = devemu::profileFacts(GetParam());
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getSourceAmount(), facts.inputCount);
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    ASSERT_EQ(inputs.size(), facts.inputCount);
    // The input type is the high half of the profile's input code, hence the shift by 4.
    EXPECT_EQ(int(inputs.at(1).getInputInfo().getInputSourceType()), facts.inputCodes[1] >> 4);
    EXPECT_EQ(inputs.at(1).getEDIDData().getActiveSize(), QSize(facts.inputWidth, facts.inputHeight));
    // The KovraKi's adapter reads input image quality only when its description has it.
    const bool readsQuality = GetParam() != devemu::DeviceProfile::V2_6
                              || StateModel::DeviceBookModel::getInstance()->isSupportInputImageQuality(device);
    EXPECT_EQ(control->getInputColorList().size(), readsQuality ? facts.inputCount : 0);
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    EXPECT_EQ(mosaic.getOutputResolution().getResWActive(), facts.outputWidth);
    EXPECT_EQ(mosaic.getOutputResolution().getResHActive(), facts.outputHeight);
    EXPECT_EQ(mosaic.getScreenCount(), facts.outputCount);
    QList<StateModel::OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    ASSERT_EQ(outputs.size(), facts.outputCount);
    // The fourth output lies one width to the right and one height down, the lower right corner of
    // a two by two arrangement.
    EXPECT_EQ(outputs.at(3).getLocation(), QPoint(facts.outputWidth, facts.outputHeight));
    EXPECT_EQ(outputs.at(3).getSize(), QSize(facts.outputWidth, facts.outputHeight));
    StateModel::NetParamter net;
    control->getNetParamter(net);
    EXPECT_EQ(net.getIP().toString(), QStringLiteral("%1.%2.%3.%4")
                                          .arg(facts.ip[0]).arg(facts.ip[1]).arg(facts.ip[2]).arg(facts.ip[3]));
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    EXPECT_DOUBLE_EQ(global.getChannelSwitchTime(), 1.5);
    // The global block was read first, from the device itself.
    bool globalRead = false;
    // Searches the device's whole request log, so one request at this address is enough, wherever
    // it occurs.
    for (const auto &request : chain->requests())
        globalRead = globalRead || request.head.address == 0x13000000;
    EXPECT_TRUE(globalRead);
    // The running mark must be cleared once the refresh is over.
    EXPECT_FALSE(StateModel::ResultModel::getInstance()->getIsRuning());
}

INSTANTIATE_TEST_SUITE_P(Profiles, FullRefreshEndToEnd,
                         ::testing::Values(devemu::DeviceProfile::V2_0, devemu::DeviceProfile::V2_6,
                                           devemu::DeviceProfile::V3_0, devemu::DeviceProfile::V1_1),
                         [](const ::testing::TestParamInfo<devemu::DeviceProfile> &info) {
                             // GoogleTest allows no dots in test names, so the character between
                             // the digits is replaced: "2.6" becomes "Protocol2_6".
                             const std::string name = devemu::profileName(info.param);
                             return "Protocol" + name.substr(0, 1) + "_" + name.substr(2);
                         });
