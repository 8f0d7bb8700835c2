// The global and preset controllers through the real server to an emulated chain of
// three ZW38 processors on a pseudo-terminal: the bytes land in the emulator's memory,
// the preset store's scenes land in the scenes model.

#include "backend.h"
#include "globaltestsupport.h"

#include <devicecontrollerglobalinfo.h>
#include <devicecontrollerpresetdata.h>
#include <devicecontrollerscenedata.h>
#include <presetstore.h>

#include <gtest/gtest.h>

using namespace e2e;
using namespace GlobalTest;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kZW38 = 0x6204;
constexpr int kDiscoveryMs = 30000;
constexpr int kReportMs = 30000;

// Setup runs from the capability models through the emulated chain and the server to the client
// and device list; teardown starts with the client. A fatal failure in SetUp skips the test body
// but not TearDown, so TearDown has to cope with a half-built fixture, such as a null chain.
class GlobalSceneEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), kZW38, QStringLiteral("ZW38"), 2,
            {{QString(), {{QStringLiteral("SupportDeviceCombine"), QStringLiteral("true")}}}}}});
        clearControlData();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = kZW38;
        config.cascadeCount = 3;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        // The link is made in the bundle's serial folder before the server starts, so the port is
        // there when discovery looks for it.
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0))) << "no pseudo-terminal";
        // Taken after modelId is set, since the key is made from the identity. The three devices
        // share it and differ by id.
        key = deviceKey(config.identity);
        // An empty string means success; on failure the comparison prints the returned text. The
        // last two arguments are filled in by the call.
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        for (int id = 0; id < 3; ++id)
            devices << DevControlTest::makeDevice(key, id, kZW38, 2.0);
    }

    void TearDown() override
    {
        // The client goes first, while the server it talks to is still running.
        client.reset();
        if (chain)
            chain->stop();
        bundle.stopAll();
        // Looked at after the processes are stopped, because a sanitizer may write its findings as
        // a process exits.
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        // Placed after the sanitizer check, so a finding there prints the log as well.
        if (HasFailure())
            printLogTail(bundle);
        // The models are process-wide singletons; what stays in them would be seen by the next
        // test.
        clearControlData();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        StateModel::ScenesDataModel::getInstance()->clearSceneData();
    }

    IZelServerBaseProxy *proxy() const { return client->get(); }

    // Asks the emulator directly instead of going through the server, so a check does not depend
    // on the read path under test. The id is the device's place in the chain, 0 to 2.
    QByteArray memory(int id, quint32 address, int length) const
    {
        RegisterSpace space;
        space.destination = std::uint8_t(id);
        return arrayOf(chain->readMemory(space, address, length));
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    QList<DeviceBaseInfo> devices;
};

} // namespace

// Checks the two directions apart: a command must change the emulator's memory, then a block put
// into that memory behind the server's back must change the models.
TEST_F(GlobalSceneEndToEnd, WorkModeWriteAndGlobalBlockReadGoThroughTheServer)
{
    StateModel::GlobalInfo g;
    g.setDevWorkMode(1);
    setControlData(devices[0], g, 0, 0);
    DeviceControllerGlobalInfo controller(proxy(), 2.0);
    {
        DevControlTest::Reports reports;
        controller.setDevDataList({devices[0]});
        // Command 3 writes the work mode as one byte at 0x1300002C, which is offset 44 of the
        // block at 0x13000000 that the second half reads.
        controller.writeDeviceInfo(3);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReportMs));
        EXPECT_TRUE(reports.success(0));
        EXPECT_EQ(reports.results(0).at(0).notifyType, 10);
        EXPECT_EQ(memory(0, 0x1300002C, 1).toHex(), "01");
    }
    {
        // What the device holds comes back into the models.
        QByteArray block(256, '\0');
        // The address is four little-endian 16-bit numbers: C0 00 is 192, A8 00 is 168, 01 00 is 1
        // and 14 00 is 20, which gives 192.168.1.20.
        block.replace(6, 8, QByteArray::fromHex("C000A80001001400"));
        // Offset 32 comes back as the current scene number, 44 as the work mode and 46 as the take
        // level.
        block[32] = char(7);
        block[44] = char(0x01);
        block[46] = char(12);
        RegisterSpace space;
        chain->writeMemory(space, 0x13000000, bytesOf(block));
        DevControlTest::Reports reports;
        controller.setDevDataList({devices[0]});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReportMs));
        EXPECT_TRUE(reports.success(0));
        EXPECT_EQ(netOf(devices[0]).getIP().toString(), "192.168.1.20");
        EXPECT_EQ(globalOf(devices[0]).workMode(), 1);
        EXPECT_EQ(globalOf(devices[0]).getTakeLevel(), 12);
        EXPECT_EQ(controlData(devices[0])->getCurrentScenesNo(), 7);
    }
}

TEST_F(GlobalSceneEndToEnd, DiscreteWriteReachesTheTwoSelectedDevicesOfTheChainOnce)
{
    StateModel::DeviceDataInfo group;
    group.addDevice(devices[0]);
    group.addDevice(devices[2]);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    ASSERT_EQ(StateModel::DeviceBookModel::getInstance()->getCurrentDevicesType(), 1);
    StateModel::GlobalInfo g;
    g.setSwapCmdData(0x5A);
    setControlData(devices[0], g, 0, 0);
    setControlData(devices[2], g, 0, 0);

    // The log already holds the requests made while the server started; counting numbers above
    // this mark leaves them out.
    const std::uint64_t before = chain->requestCount();
    DeviceControllerGlobalInfo controller(proxy(), 2.0);
    DevControlTest::Reports reports;
    controller.setDevDataList({devices[0], devices[2]});
    controller.writeDeviceInfo(28);
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReportMs));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 2);
    EXPECT_EQ(memory(0, 0x13000052, 1).toHex(), "5a");
    EXPECT_EQ(memory(2, 0x13000052, 1).toHex(), "5a");
    EXPECT_EQ(memory(1, 0x13000052, 1).toHex(), "00") << "the unselected device is left alone";

    // One selection, one broadcast swap for the group, one clear.
    ASSERT_TRUE(waitUntil(
        [&] {
            // The log is scanned afresh on each poll, so the count starts at zero every time. It
            // is polled because the clearing write may reach the chain after the controller has
            // reported.
            int selections = 0;
            for (const auto &request : chain->requests())
                if (request.number > before && request.head.address == 0x13002000)
                    ++selections;
            return selections == 2;
        },
        kReportMs));
    int swaps = 0;
    for (const auto &request : chain->requests())
        if (request.number > before && request.head.address == 0x13000052)
            ++swaps;
    EXPECT_EQ(swaps, 1) << "one broadcast for the group";
}

TEST_F(GlobalSceneEndToEnd, TwoPresetsComeFromTheStoreIntoTheScenesModel)
{
    DeviceBaseInfo dev = devices[1];
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(dev, 16);
    // Builds a scene as the store serves it: a 256-byte header, then the body. The body has a
    // two-byte lead, one nine-byte table entry (kind, 32-bit offset, 32-bit size) and the block
    // itself at offset 2 + 9 = 11. The header gives the body size in bytes 0 to 3, the mark 0xA8
    // at 10 and the condition at 11.
    auto scene = [](const QByteArray &audio, int condition) {
        auto put32 = [](QByteArray &b, int at, int v) {
            for (int k = 0; k < 4; ++k)
                b[at + k] = char((v >> (8 * k)) & 0xFF);
        };
        QByteArray body(2 + 9, '\0');
        body[0] = char(9);
        body[2] = char(18); // audio block
        put32(body, 3, 11);
        put32(body, 7, audio.size());
        body.append(audio);
        QByteArray header(256, '\0');
        put32(header, 0, body.size());
        header[10] = char(0xA8);
        header[11] = char(condition);
        return bytesOf(header + body);
    };
    // The first two bytes are output audio 3 and volume 7. The body is 11 + 1402 = 1413 bytes, so
    // it is read as 1024 and then 389.
    QByteArray big = QByteArray::fromHex("0307") + QByteArray(1400, 'z'); // read in two chunks
    chain->withPort<devemu::PresetStore>([&](devemu::PresetStore &store) {
        RegisterSpace space;
        space.destination = 1;
        store.setScene(space, 2, 0, scene(QByteArray::fromHex("0109"), 1));
        store.setScene(space, 6, 0, scene(big, 3));
    });
    DeviceControllerPresetData controller(proxy(), 2.0);
    DevControlTest::Reports reports;
    controller.setDevDataList({dev});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReportMs));
    EXPECT_TRUE(reports.success(0));
    auto *presets =
        StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL, dev);
    ASSERT_NE(presets, nullptr);
    EXPECT_TRUE((*presets)[2].getIsAvailable());
    EXPECT_EQ((*presets)[2].getAudio().getOutPutAudio(), 1);
    EXPECT_EQ((*presets)[2].getAudio().getOutPutAudioVolume(), 9);
    EXPECT_EQ((*presets)[6].getScenesCondition(), 3);
    EXPECT_EQ((*presets)[6].getAudio().getOutPutAudioVolume(), 7);
    EXPECT_FALSE((*presets)[3].getIsAvailable());
}

TEST_F(GlobalSceneEndToEnd, SceneOfA11DeviceIsSelectedAndReadAtOneRegister)
{
    DeviceBaseInfo dev = devices[2];
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(dev, 16);
    // Offsets count from byte 4. L is 2C 01, or 0x012C = 300, and the three table offsets 40, 250
    // and 0x0104 = 260 lie below it. The tables start with zero, and the 3 at 260 + 1 is the
    // signal count expected back from getISourceCount().
    QByteArray reply(4 + 400, '\0'); // 4 lead bytes, then the block
    reply[4] = char(1);
    reply[5] = char(0x2C); // L = 300
    reply[6] = char(0x01);
    reply[4 + 16] = char(40);  // windows: none
    reply[4 + 32] = char(250); // qualities: none
    reply[4 + 36] = char(4);   // crops at 260: none, 3 signals
    reply[4 + 37] = char(1);
    reply[4 + 261] = char(3);
    chain->withPort<devemu::SceneStore>([&](devemu::SceneStore &store) {
        RegisterSpace space;
        space.destination = 2;
        store.setScene(space, 3, bytesOf(reply));
    });
    DeviceControllerSceneData controller(proxy(), 1.0);
    DevControlTest::Reports reports;
    controller.setDevDataList({dev});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReportMs));
    EXPECT_TRUE(reports.success(0));
    auto *scene = StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(CommonType::DEVICEMODEL_NORMAL,
                                                                                    dev, 3);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getIsAvailable());
    EXPECT_EQ(scene->getScenesCondition(), 1);
    EXPECT_EQ(scene->getISourceCount(), 3);

    // Clearing it takes it out of the device's state block.
    StateModel::ScenesDataModel::getInstance()->setClearPresetIdList({3});
    DevControlTest::Reports cleared;
    controller.setDevDataList({dev});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(waitUntil([&] { return cleared.count() == 1; }, kReportMs));
    EXPECT_TRUE(cleared.success(0));
    // Starts as false, so the test fails if the lambda is never run.
    bool gone = false;
    chain->withPort<devemu::SceneStore>([&](devemu::SceneStore &store) {
        RegisterSpace space;
        space.destination = 2;
        gone = !store.scene(space, 3).has_value();
    });
    EXPECT_TRUE(gone);
}

// Two devices of one chain loading different presets: one broadcast would give both the
// first device's preset, so each device is sent its own, and no group is selected.
TEST_F(GlobalSceneEndToEnd, APresetLoadOfTwoDevicesOfOneChainGivesEachItsOwnPreset)
{
    StateModel::DeviceDataInfo group;
    group.addDevice(devices[0]);
    group.addDevice(devices[2]);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    ASSERT_EQ(StateModel::DeviceBookModel::getInstance()->getCurrentDevicesType(), 1);
    // The last argument is the preset to load; it shows up as the byte at 0x13510100 of that
    // device.
    setControlData(devices[0], StateModel::GlobalInfo(), 0, 5);
    setControlData(devices[2], StateModel::GlobalInfo(), 0, 7);

    const std::uint64_t before = chain->requestCount();
    DeviceControllerGlobalInfo controller(proxy(), 2.0);
    DevControlTest::Reports reports;
    controller.setDevDataList({devices[0], devices[2]});
    controller.writeDeviceInfo(9);
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReportMs));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 2);
    EXPECT_EQ(memory(0, 0x13510100, 1).toHex(), "05");
    EXPECT_EQ(memory(2, 0x13510100, 1).toHex(), "07");
    EXPECT_EQ(memory(1, 0x13510100, 1).toHex(), "00") << "the unselected device is left alone";
    // No wait is needed: a group broadcast is preceded by its selection, so one would be in the
    // log before the devices' memory changed.
    int selections = 0;
    for (const auto &request : chain->requests())
        if (request.number > before && request.head.address == 0x13002000)
            ++selections;
    EXPECT_EQ(selections, 0) << "no group selected";
}
