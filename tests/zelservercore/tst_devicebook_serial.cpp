#include "coretestsupport.h"
#include "devicefindcore.h"
#include "devmapmgr.h"

#include <gtest/gtest.h>

using namespace coretest;

namespace {

// The emulator on a pseudo-terminal whose link name sits in a temporary folder that
// the serial enumerator is pointed at: found by the enumerator, probed, identified
// and pushed to a registered client, through the whole core.
TEST(SerialDiscovery, EmulatorOnAPseudoTerminalIsFoundProbedAndIdentified)
{
    logcapture::TempHome folder;
    devemu::DeviceConfig config;
    config.cascadeCount = 2;
    config.nakAbsentDevices = true;
    devemu::EmulatedDevice emulator(config);
    ASSERT_TRUE(emulator.startPty(folder.path().toStdString(), "tty.SLABemu0")) << emulator.lastError();

    CoreConfig cfg({{"LinkDeviceModeCFG.SupportLinkMode", "2"},
                    {"LocalDeviceHeartBeatCFG.IsConnectCheckAliveOn", "false"},
                    {"DeviceCommunicationPort.SerialDeviceFolder", folder.path().toStdString()},
                    {"DeviceCommunicationPort.SerialDeviceNamePattern", "tty.SLAB*"}});
    ASSERT_TRUE(cfg.loaded());
    CoreUnderTest core;
    ASSERT_TRUE(core.started());
    ASSERT_TRUE(core.registerClient("client-serial"));
    ASSERT_TRUE(DeviceFindCore::instance()->init());

    ASSERT_TRUE(core.endpoint->waitForAnswers(INTER_ST::MSG_AutoPushChangeDeviceList_Response, 1,
                                              std::chrono::milliseconds(15000)));
    const auto push = std::dynamic_pointer_cast<INTER_ST::AutoPushChangeDeviceList_Response>(
        core.endpoint->answersOfType(INTER_ST::MSG_AutoPushChangeDeviceList_Response).front());
    ASSERT_TRUE(push);
    EXPECT_EQ(push->packagekey_, "client-serial");
    ASSERT_EQ(push->deviceList.size(), 1u);
    const INTER_ST::DevicePortData &device = push->deviceList.front();
    const std::string port = emulator.ptyLinkPath() + "@" + DeviceChangeMsgData::serverPortDesc();
    EXPECT_EQ(device.linkPortDesc, port);
    EXPECT_EQ(device.linkType, INTER_ST::LinkType_COM);
    EXPECT_EQ(device.deviceKey, "20011032547698BADC0102005E102001");
    ASSERT_EQ(device.cascadeDatas.size(), 2u) << "both devices of the chain";
    EXPECT_EQ(device.cascadeDatas[1].cascadeDeviceKey, "20011032547698BADC0202005E102002");

    // The first frame was the probe: a read of the model id register.
    const auto requests = emulator.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().head.address, 2u);
    EXPECT_EQ(requests.front().head.length, 2u);
    EXPECT_EQ(DevMapMgr::instance()->findDeviceObj(port)->m_nModelId, 0x2001);

    // The identified device serves a client's read.
    core.push(readRequest("client-serial", 41, device.deviceKey, 0x13000010, 8, 3000));
    ASSERT_TRUE(core.endpoint->waitForAnswers(INTER_ST::MSG_ProtolData_Response, 1));
    const auto read = core.endpoint->answersOfType(INTER_ST::MSG_ProtolData_Response).front();
    EXPECT_EQ(tripleOf(*read), (Triple{0, 1, 0}));

    DeviceFindCore::instance()->unInitPortEnumerator();
    DeviceFindCore::instance()->unInitDeviceList();
}

} // namespace
