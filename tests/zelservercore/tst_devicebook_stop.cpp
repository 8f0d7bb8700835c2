#include "checkthriftconnection.h"
#include "clientmanager.h"
#include "coretestsupport.h"
#include "devicefindcore.h"
#include "devmapmgr.h"
#include "lanportenumeratorbroadcaster.h"
#include "requestdispatcher.h"
#include "tcpconnectionclient.h"
#include "zel_tools.h"
#include "zelserverstub.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

using namespace coretest;

namespace {

std::vector<NetInterfaceAddress> g_cards;
int listCards(std::vector<NetInterfaceAddress> &addresses)
{
    addresses = g_cards;
    return 0;
}

template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit = WaitLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The whole core started as the server program starts it, with LAN discovery running
// on loopback, the heartbeat on and a request in flight, then an exit request from a
// client: the stop runs on the main thread and the event loop ends with 0.
TEST(CoreStop, ExitRequestStopsEverythingInOrderAndTheLoopEndsWithZero)
{
    devemu::DeviceConfig config;
    config.bindAddress = "127.0.0.3";
    config.nakAbsentDevices = true;
    devemu::EmulatedDevice emulator(config);
    ASSERT_TRUE(emulator.startDiscovery(0));
    ASSERT_TRUE(emulator.startTcp(0));
    CoreConfig cfg({{"LinkDeviceModeCFG.SupportLinkMode", "0"},
                    {"LocalDeviceHeartBeatCFG.IsConnectCheckAliveOn", "true"},
                    {"LocalDeviceHeartBeatCFG.OnLineCheckInterval", "500"},
                    {"DeviceCommunicationPort.BroadCastPort", std::to_string(emulator.discoveryPort())},
                    {"DeviceCommunicationPort.ConnectToDevicePort", std::to_string(emulator.tcpPort())}});
    ASSERT_TRUE(cfg.loaded());
    g_cards = {{"lo", "127.0.0.2", "255.0.0.0"}};
    ZEL_TOOLS::setNetInterfaceLister(&listCards);
    LanPortEnumeratorBroadcaster::setDestinationOverride("127.0.0.3");
    auto endpoint = std::make_shared<RecordingEndpoint>();
    TCPConnectionClient::instance()->setEndpointFactory([endpoint] { return endpoint; });

    auto stub = std::make_shared<ZelServerStub>();
    ASSERT_TRUE(stub->startServer());
    ASSERT_TRUE(waitUntil([] { return CheckThriftConnection::instance()->isListening(); }));
    auto push = [](std::shared_ptr<INTER_ST::InterProtocolBase> request) {
        TCPConnectionClient::instance()->requestDispatcher()->pushPackage(std::move(request));
    };
    auto registration = std::make_shared<INTER_ST::Register_Request>();
    registration->packagekey_ = "client-stop";
    registration->proxyLabelNo = 1;
    registration->connectionKey = ClientManager::LOCALCONNECTIONKEY;
    registration->clientPort = 16000;
    push(registration);
    // Discovery may find the device before the client registered: ask the registry.
    INTER_ST::DeviceDataMap devices;
    ASSERT_TRUE(waitUntil(
        [&] {
            devices.clear();
            DevMapMgr::instance()->getLocalDeviceDataMap(devices, true);
            return !devices.empty();
        },
        std::chrono::milliseconds(15000)))
        << "discovery found the device";
    const std::string deviceKey = devices.begin()->first;

    // A read the device holds up, still in flight when the exit request comes.
    // The device now answers every frame late.
    emulator.injectFault(devemu::EmulatedDevice::kEveryFrame, devemu::Fault::delay(3000));
    const uint64_t before = emulator.requestCount();
    push(readRequest("client-stop", 5, deviceKey, 0x13000000, 16, 8000));
    ASSERT_TRUE(emulator.waitForRequests(before + 1, 3000));

    // A reconnect of all devices that cannot finish before the exit: the port is busy.
    auto reconnect = std::make_shared<INTER_ST::ReconnectAllDevice_Request>();
    reconnect->packagekey_ = "client-stop";
    reconnect->proxyLabelNo = 6;
    push(reconnect);
    EXPECT_TRUE(endpoint->answersOfType(INTER_ST::MSG_ReconnectAllEquipmentComplete_Response).empty());

    std::thread rpcThread([&] {
        auto exit = std::make_shared<INTER_ST::ExitZelServerRequest>();
        exit->packagekey_ = "client-stop";
        push(exit);
    });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    const int result = QCoreApplication::exec();
    rpcThread.join();

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(stub->isStopped());
    EXPECT_FALSE(CheckThriftConnection::instance()->isListening() &&
                 TCPConnectionClient::instance()->requestDispatcher() != nullptr);
    EXPECT_EQ(endpoint->answersOfType(INTER_ST::MSG_ServerConnectStatus_Response).size(), 1u)
        << "the client was told that the server stops";
    EXPECT_EQ(endpoint->answersOfType(INTER_ST::MSG_ProtolData_Response).size(), 1u)
        << "the request in flight was answered";
    EXPECT_EQ(endpoint->answersOfType(INTER_ST::MSG_ReconnectAllEquipmentComplete_Response).size(), 1u)
        << "the waiting reconnect was answered once";

    // A port event arriving after the stop makes no new query object.
    auto late = std::make_shared<DeviceChangeMsgData>();
    late->setUniqueLinkPortDesc("127.0.0.9:5200");
    late->m_emLinkType = INTER_ST::LinkType_LAN;
    late->m_emDevPortChangeType = ADDONE;
    EXPECT_FALSE(DeviceFindCore::instance()->onDealDeviceChange(late));
    EXPECT_EQ(DeviceFindCore::instance()->queryObject(late->linkPortDesc), nullptr);

    LanPortEnumeratorBroadcaster::setDestinationOverride({});
    ZEL_TOOLS::setNetInterfaceLister(nullptr);
    TCPConnectionClient::instance()->setEndpointFactory(nullptr);
}

} // namespace
