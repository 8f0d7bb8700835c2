/*
 * Plays a remote server A against a notifier for server B and checks what B registers, answers and
 * reports to its adapter. Datagrams in the current form and in the older archive form are built by
 * the helpers below, then either handed straight to the receive callback or the decoders on the
 * test's thread, or sent through real loopback sockets to B's receive thread. Most handlers act
 * only for a server already in the registry, so the order of steps within a test matters. The last
 * test counts threads to see that a sender released inside its own callback leaves none running.
 */
#include "hlhtnotifiertool.h"
#include "peerlink_stub.h"
#include "peerlinkconfig.h"
#include "peerlinktestsupport.h"
#include "remoteserverinfomanager.h"
#include "remoteserverinforecipient.h"
#include "udpprotoanalyze.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

using namespace peerlinktest;
using boost::asio::ip::udp;
using namespace std::chrono_literals;

namespace {

// A current-form datagram built here, independently of the module's builders.
std::string packet(uint16_t type, const std::string &body)
{
    // Appends the bytes in wire order: two fixed bytes, the type with its high byte first, 0x00CE
    // for 206, the body and the sum.
    std::string data;
    data += '\x97';
    data += '\x1C';
    data += static_cast<char>(type >> 8);
    data += static_cast<char>(type & 0xFF);
    // Appended as a single char, the zero byte is kept; appended as a C string it would end the
    // text at once and add nothing.
    data += '\x00';
    data += '\xCE';
    data += body;
    // The sum starts at 0x964D and takes in the body only. Reading the body as unsigned char
    // matters for bytes from 0x80 up, which as signed char would lower the sum.
    uint32_t sum = 0x964D;
    for (unsigned char c : body)
        sum += c;
    // Writes the sum high byte first: 0x96C5 goes out as 00 00 96 C5.
    for (int shift = 24; shift >= 0; shift -= 8)
        data += static_cast<char>((sum >> shift) & 0xFF);
    return data;
}

std::string serverBody(const std::string &key, const std::string &ip)
{
    return R"({"interVersion":206,"externalServerVersion":"V4.2.0.6","ipAddresses":[")" + ip +
           R"("],"hostName":"host","serverKey":")" + key + R"(","isConnectDeviceOfRemoteZelServer":0,"netCards":[)" +
           R"({"localIP":")" + ip + R"(","localIPMask":"255.0.0.0","localIPGateway":"127.0.0.0"}]})";
}

// Carries only some of the device keys; the decoder accepts a body with the others missing.
std::string deviceBody(const std::string &deviceKey, const std::string &serverKey)
{
    return R"({"deviceKey":")" + deviceKey + R"(","linkPortDesc":"10.0.0.9:5200@desc","linkType":0,"serverKey":")" +
           serverKey + R"(","cascadeDatas":[{"cascadeDeviceKey":"x","lanAdditional":{"localNetCardIp":"127.0.0.2"}}]})";
}

// The device offline packet and the reconnect request share this body.
std::string keysBody(const std::string &serverKey, const std::string &deviceKey)
{
    return R"({"serverKey":")" + serverKey + R"(","deviceKey":")" + deviceKey + R"("})";
}

// Builds the older form with the module's own serializer. A failure is noted with EXPECT because
// ASSERT returns without a value and cannot be used in a function that returns one.
std::string archive(const std::string &key, const std::string &ip, em_RemoteServerCmdType command,
                    const INTER_ST::DeviceDataMap &devices = {}, const UdpDataInfo &info = UdpDataInfo())
{
    ZelDeviceData record;
    record.m_serverInfo = serverRecord(key, ip);
    record.m_devMap = devices;
    record.m_remoteServerCmdType = command;
    record.m_udpDataInfo = info;
    std::string text;
    EXPECT_EQ(UdpProtoAnalyze().serialize_DeviceListData(record, text), 0);
    return text;
}

uint16_t typeOf(const std::string &datagram)
{
    // A receive that times out yields an empty text, which gives 0 here and so matches none of the
    // types 1 to 8 that the tests expect. The bytes go through uint8_t so that values from 0x80 up
    // do not turn negative.
    return datagram.size() > 4 ? static_cast<uint16_t>(static_cast<uint8_t>(datagram[2]) * 256 +
                                                       static_cast<uint8_t>(datagram[3]))
                               : 0;
}

// Cuts off the 6 bytes of head and 4 bytes of sum: a datagram of 11 bytes leaves one byte, and one
// of 10 or fewer leaves nothing.
std::string bodyOf(const std::string &datagram)
{
    return datagram.size() > 10 ? datagram.substr(6, datagram.size() - 10) : std::string();
}

// The module under test is server B on 127.0.0.3 with one card; the test plays server
// A on 127.0.0.2 through two probes: A's card socket (unicasts to A) and a socket that
// hears broadcasts.
class ReceiveTest : public ::testing::Test
{
protected:
    // Bringing the card online makes B broadcast an online packet. It is read here so that the
    // next broadcast a test receives is the answer to its own datagram.
    void SetUp() override
    {
        adapter.setLocalDevices({{"dev-1", device("dev-1", "key-B", "127.0.0.3")}});
        ASSERT_TRUE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
        ASSERT_EQ(typeOf(broadcasts.receive(2000ms)), ZelServerOnline);
    }

    void TearDown() override { tool->unInit(); }

    // Calls the receive callback directly with a made-up sender address, so the handling runs on
    // the test's thread and its effects on registry and adapter can be checked on return.
    void fromA(const std::string &data, const std::string &ip = "127.0.0.2")
    {
        tool->recv_remoteServerData_CallBack_Recv(data, udp::endpoint(boost::asio::ip::make_address_v4(ip), port),
                                                  listener);
    }

    // Registers A through the survive handler, as a received packet would. Tests call it when they
    // need A known but do not test the registering itself.
    void registerA() { ASSERT_EQ(tool->decodeZelServerSurvive(serverBody("key-A", "127.0.0.2"), localInfo, "127.0.0.2"), 0); }

    bool registered(const std::string &key)
    {
        INTER_ST::ZelServerInfo found;
        return registry.findRemoteServerinfo(key, found);
    }

    // The port comes first because the config and both probes use it, and the registry and adapter
    // stand before the config and stub that take their addresses.
    const uint16_t port = freeUdpPort();
    RemoteServerInfoManager registry;
    RecordingAdapter adapter;
    PeerLinkConfig config = loopbackConfig("key-B", "127.0.0.3", port, &registry);
    std::shared_ptr<PeerLink_Stub> stub = std::make_shared<PeerLink_Stub>(&adapter, config);
    std::shared_ptr<HLHTNotifierTool> tool =
        std::make_shared<HLHTNotifierTool>(stub, std::make_shared<const PeerLinkConfig>(config));
    // Stays empty unless a test starts a listener and assigns it; the older form's answers are
    // tested with one.
    std::weak_ptr<RemoteServerInfoRecipient> listener;
    const INTER_ST::ZelServerInfo localInfo = serverRecord("key-B", "127.0.0.3");
    // Both probes are bound while the fixture is constructed, before SetUp brings the card online,
    // so the first broadcast finds its socket open.
    UdpProbe peerA{"127.0.0.2", port};
    UdpProbe broadcasts{"0.0.0.0", port};
};

// B answers with two broadcasts in a fixed order, first survive and then one device packet. The
// adapter hears nothing, since a server that is merely registered has no devices to report yet.
TEST_F(ReceiveTest, ServerOnlineRegistersAndIsAnsweredWithSurviveAndTheDevicesOfTheFacingCard)
{
    fromA(packet(ZelServerOnline, serverBody("key-A", "127.0.0.2")));
    INTER_ST::ZelServerInfo found;
    ASSERT_TRUE(registry.findRemoteServerinfo("key-A", found));
    // The record keeps the address the packet came from, which later handlers compare with the
    // sender.
    EXPECT_EQ(found.remoteNetCardIp, "127.0.0.2");

    udp::endpoint from;
    EXPECT_EQ(typeOf(broadcasts.receive(2000ms, &from)), ZelServerSurvive);
    EXPECT_EQ(from.address().to_string(), "127.0.0.3");
    const std::string devicePacket = broadcasts.receive(2000ms);
    EXPECT_EQ(typeOf(devicePacket), DeviceOnline);
    EXPECT_NE(bodyOf(devicePacket).find(R"("deviceKey":"dev-1")"), std::string::npos);
    EXPECT_TRUE(adapter.calls().empty());
}

// The steps build on each other. The first four run while key-A is unknown and give 225, 227, 229
// and 231; the survive step registers it, the device steps need that, and the offline step comes
// last because it frees the key.
TEST_F(ReceiveTest, HandlersRefuseWhatTheyCannotPlaceAndReportTheRest)
{
    struct Step
    {
        const char *name;
        std::function<int()> handle;
        int result;
        std::vector<std::string> calls;
    };
    const std::string a = "127.0.0.2";
    // A refused step expects no adapter call, and so does the plain survive step. Device changed
    // reports an append even for dev-8, which was never announced as online.
    const Step steps[] = {
        {"device of an unknown server", [&] { return tool->decodeDeviceOnline(deviceBody("dev-7", "key-A"), localInfo, a); },
         225, {}},
        {"device offline of an unknown server",
         [&] { return tool->decodeDeviceOffline(keysBody("key-A", "dev-7"), localInfo, a); }, 227, {}},
        {"request of an unknown server",
         [&] { return tool->decodeReconnectSingleDeviceRequest(keysBody("key-A", "dev-1"), localInfo, a); }, 229, {}},
        {"response of an unknown server",
         [&] { return tool->decodeReconnectSingleDeviceResponse(keysBody("key-A", "dev-1"), localInfo, a); }, 231, {}},
        {"server whose cards do not include the sender",
         [&] { return tool->decodeZelServerSurvive(serverBody("key-A", "127.0.0.2"), localInfo, "127.0.0.9"); }, 219, {}},
        {"server on another segment",
         [&] {
             std::string body = serverBody("key-A", "127.0.0.2");
             body.replace(body.find("127.0.0.0"), 9, "10.0.0.0");
             return tool->decodeZelServerSurvive(body, localInfo, a);
         },
         219, {}},
        {"survive", [&] { return tool->decodeZelServerSurvive(serverBody("key-A", "127.0.0.2"), localInfo, a); }, 0, {}},
        {"device online", [&] { return tool->decodeDeviceOnline(deviceBody("dev-7", "key-A"), localInfo, a); }, 0,
         {"append dev-7 127.0.0.2"}},
        {"device changed", [&] { return tool->decodeDeviceChanged(deviceBody("dev-8", "key-A"), localInfo, a); }, 0,
         {"append dev-8 127.0.0.2"}},
        {"device offline from elsewhere",
         [&] { return tool->decodeDeviceOffline(keysBody("key-A", "dev-7"), localInfo, "127.0.0.9"); }, 1, {}},
        {"device offline", [&] { return tool->decodeDeviceOffline(keysBody("key-A", "dev-7"), localInfo, a); }, 0,
         {"removeDevice dev-7"}},
        {"the held key announced from an address its record does not name",
         [&] { return tool->decodeZelServerSurvive(serverBody("key-A", "127.0.0.4"), localInfo, "127.0.0.4"); }, 219,
         {}},
        {"response", [&] {
             return tool->decodeReconnectSingleDeviceResponse(
                 R"({"serverKey":"key-A","deviceKey":"dev-1","deviceOnlineStatus":-1})", localInfo, a);
         },
         0, {"reconnect dev-1 -1"}},
        {"server offline from elsewhere",
         [&] { return tool->decodeZelServerOffline(R"({"serverKey":"key-A"})", localInfo, "127.0.0.9"); }, 219, {}},
        {"server offline of an unknown key",
         [&] { return tool->decodeZelServerOffline(R"({"serverKey":"key-Z"})", localInfo, a); }, 219, {}},
        {"server offline", [&] { return tool->decodeZelServerOffline(R"({"serverKey":"key-A"})", localInfo, a); }, 0,
         {"removeServer key-A"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // Clearing before each step ties the recorded calls to that step alone.
        adapter.clear();
        EXPECT_EQ(step.handle(), step.result);
        EXPECT_EQ(adapter.calls(), step.calls);
    }
    // Gone offline, the key is free: whoever announces it next holds it.
    EXPECT_FALSE(registered("key-A"));
    EXPECT_EQ(tool->decodeZelServerSurvive(serverBody("key-A", "127.0.0.4"), localInfo, "127.0.0.4"), 0);
    adapter.clear();
    EXPECT_EQ(tool->decodeDeviceOnline(deviceBody("dev-7", "key-A"), localInfo, a), 219);
    EXPECT_TRUE(adapter.calls().empty());
    INTER_ST::ZelServerInfo holder;
    ASSERT_TRUE(registry.findRemoteServerinfo("key-A", holder));
    EXPECT_EQ(holder.remoteNetCardIp, "127.0.0.4");
    registry.clearAllRemoteServerInfo();
    registerA();

    const std::vector<INTER_ST::DevicePortData> appended = [&] {
        adapter.clear();
        tool->decodeDeviceChanged(deviceBody("dev-8", "key-A"), localInfo, a);
        return adapter.appended();
    }();
    ASSERT_EQ(appended.size(), 1u);
    // The body carries no change type, and decoding alone leaves it at -1, so the 0 is set by the
    // handler. It also attaches the sender's server record and the address of B's own card.
    EXPECT_EQ(appended[0].devChangeType, 0);
    EXPECT_EQ(appended[0].serverKey, "key-A");
    EXPECT_EQ(appended[0].serverInfo.serverKey, "key-A");
    EXPECT_EQ(appended[0].receiveLocalIp, "127.0.0.3");
}

// B answers under its own key, key-B, with status 0 for dev-1, which it has, and -1 for dev-9,
// which it has not. The answer goes from the card's address to the asker alone.
TEST_F(ReceiveTest, ReconnectRequestIsAnsweredToTheAskerUnlessItCarriesTheOwnKey)
{
    registerA();
    const std::pair<const char *, const char *> cases[] = {
        {"dev-1", R"({"serverKey":"key-B","deviceKey":"dev-1","deviceOnlineStatus":0})"},
        {"dev-9", R"({"serverKey":"key-B","deviceKey":"dev-9","deviceOnlineStatus":-1})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        fromA(packet(ReconnectSingleDeviceRequest, keysBody("key-A", c.first)));
        udp::endpoint from;
        const std::string answer = peerA.receive(2000ms, &from);
        EXPECT_EQ(typeOf(answer), ReconnectSingleDeviceResponse);
        EXPECT_EQ(bodyOf(answer), c.second);
        EXPECT_EQ(from.address().to_string(), "127.0.0.3");
    }

    // A record with this server's own key, heard from another address, is dropped.
    EXPECT_EQ(tool->decodeZelServerSurvive(serverBody("key-B", "127.0.0.2"), localInfo, "127.0.0.2"), 219);
    // Since key-B never enters the registry, the request under that key below ends with 229, the
    // same result as for an unknown server, and nothing is sent.
    EXPECT_FALSE(registered("key-B"));
    EXPECT_EQ(tool->decodeReconnectSingleDeviceRequest(keysBody("key-B", "dev-1"), localInfo, "127.0.0.2"), 229);
    // Silence can only be shown by waiting, so this costs the full 300 ms; an empty text means
    // that nothing came.
    EXPECT_EQ(peerA.receive(300ms), "");
}

// Each datagram is spoiled in one way, and after each the registry must not know key-A.
TEST_F(ReceiveTest, OwnShortBadAndUnknownDatagramsChangeNothing)
{
    std::string badSum = packet(ZelServerSurvive, serverBody("key-A", "127.0.0.2"));
    // Changing the last byte alters the sum and leaves the body readable, so only the sum check
    // can turn it away.
    badSum.back() = static_cast<char>(badSum.back() + 1);
    // The packet with body {} has 12 bytes; cut to 10 it is one short of the minimum.
    std::string small = packet(ZelServerSurvive, "{}").substr(0, 10);
    const std::pair<const char *, std::pair<std::string, std::string>> cases[] = {
        {"own address", {packet(ZelServerSurvive, serverBody("key-A", "127.0.0.3")), "127.0.0.3"}},
        {"bad sum", {badSum, "127.0.0.2"}},
        {"ten bytes", {small, "127.0.0.2"}},
        {"unknown type", {packet(9, serverBody("key-A", "127.0.0.2")), "127.0.0.2"}},
        {"garbage body", {packet(ZelServerSurvive, "{\"interVersion\":"), "127.0.0.2"}},
        {"not an archive", {"this is not an archive at all", "127.0.0.2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        fromA(c.second.first, c.second.second);
        EXPECT_FALSE(registered("key-A"));
    }
    EXPECT_TRUE(adapter.calls().empty());
    // The same body from A's address with a proper type and sum is accepted, which shows that the
    // refusals above were not due to the record itself.
    fromA(packet(ZelServerSurvive, serverBody("key-A", "127.0.0.2")));
    EXPECT_TRUE(registered("key-A"));
}

// Drives the older form through the receive callback with a running listener, whose socket sends
// the answers to A.
TEST_F(ReceiveTest, OlderFormOnTheListenerIsAnsweredFromTheListenerSocket)
{
    auto recipient = std::make_shared<RemoteServerInfoRecipient>(tool, port);
    ASSERT_TRUE(recipient->init());
    // The callback gets the listener as a weak pointer; the local shared pointer keeps it alive
    // until the end of the test.
    listener = recipient;

    // No gateway on the first card: derived from address and mask.
    std::string online = archive("key-A", "127.0.0.2", server_onLine);
    online.replace(online.find("9 127.0.0.0"), 11, "0 ");
    fromA(online);
    ASSERT_TRUE(registered("key-A"));
    ZelDeviceData answer;
    ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(peerA.receive(2000ms), answer), 0);
    EXPECT_EQ(answer.m_remoteServerCmdType, server_updateData);
    EXPECT_EQ(answer.m_serverInfo.serverKey, "key-B");
    EXPECT_EQ(answer.m_devMap.count("dev-1"), 1u);

    UdpDataInfo ask;
    ask.deviceKey = "dev-1";
    fromA(archive("key-A", "127.0.0.2", server_singlePortReconnectRequest, {}, ask));
    ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(peerA.receive(2000ms), answer), 0);
    EXPECT_EQ(answer.m_remoteServerCmdType, server_singlePortReconnectResponse);
    EXPECT_EQ(answer.m_udpDataInfo.deviceKey, "dev-1");
    EXPECT_EQ(answer.m_udpDataInfo.requestResultType, 0);

    // A request under B's own key from another address gets no answer, as in the current form.
    fromA(archive("key-B", "127.0.0.2", server_singlePortReconnectRequest, {}, ask));
    EXPECT_EQ(peerA.receive(300ms), "");

    INTER_ST::DeviceDataMap devices{{"dev-5", device("dev-5", "", "127.0.0.2")}};
    UdpDataInfo status;
    status.deviceKey = "dev-1";
    status.requestResultType = 0;
    // Commands 2 and 6 lead to no adapter call, and neither does the offline of key-C, which was
    // never registered. The offline of key-A comes last because it removes the server the other
    // steps rely on.
    const std::pair<std::string, std::vector<std::string>> steps[] = {
        {archive("key-A", "127.0.0.2", server_updateData, devices), {"update 1 127.0.0.3 127.0.0.2"}},
        {archive("key-A", "127.0.0.2", server_singlePortReconnectResponse, {}, status), {"reconnect dev-1 0"}},
        {archive("key-A", "127.0.0.2", static_cast<em_RemoteServerCmdType>(2)), {}},
        {archive("key-A", "127.0.0.2", static_cast<em_RemoteServerCmdType>(6)), {}},
        {archive("key-C", "127.0.0.8", server_offLine), {}},
        {archive("key-A", "127.0.0.2", server_offLine), {"removeServer key-A"}},
    };
    for (const auto &step : steps) {
        adapter.clear();
        fromA(step.first);
        EXPECT_EQ(adapter.calls(), step.second);
    }
    EXPECT_FALSE(registered("key-C"));
    ASSERT_EQ(adapter.updated().size(), 0u);
    adapter.clear();
    // key-A was removed by the last step, yet its update is taken without a new online record.
    // Each device is handed over under the key of the server that sent it.
    fromA(archive("key-A", "127.0.0.2", server_updateData, devices));
    ASSERT_EQ(adapter.updated().size(), 1u);
    EXPECT_EQ(adapter.updated()[0].at("dev-5").serverKey, "key-A");
    recipient->unInit();
}

// Uses real sockets, so B handles each datagram on its receive thread. The test has to wait for an
// answer or an adapter call before it checks anything.
TEST_F(ReceiveTest, BothFormsReachingTheCardSocketAreHandled)
{
    // What A sends to B's card address arrives on B's sender socket.
    peerA.sendTo(archive("key-A", "127.0.0.2", server_onLine), "127.0.0.3", port);
    ZelDeviceData answer;
    ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(peerA.receive(2000ms), answer), 0);
    EXPECT_EQ(answer.m_remoteServerCmdType, server_updateData);
    EXPECT_EQ(answer.m_devMap.count("dev-1"), 1u);
    // Checked as soon as the answer is in, so B has to register A before it answers.
    EXPECT_TRUE(registered("key-A"));

    UdpDataInfo ask;
    ask.deviceKey = "dev-1";
    peerA.sendTo(archive("key-A", "127.0.0.2", server_singlePortReconnectRequest, {}, ask), "127.0.0.3", port);
    // A fresh record is used because the earlier one already holds dev-1 and could hide whether
    // this answer brings devices.
    ZelDeviceData reconnect;
    ASSERT_EQ(UdpProtoAnalyze().unserialize_DeviceListData(peerA.receive(2000ms), reconnect), 0);
    EXPECT_EQ(reconnect.m_remoteServerCmdType, server_singlePortReconnectResponse);
    EXPECT_EQ(reconnect.m_udpDataInfo.requestResultType, 0);
    EXPECT_TRUE(reconnect.m_devMap.empty());

    // The registration made by the older form also serves the current one: A needs no second
    // announcement before this request is answered.
    peerA.sendTo(packet(ReconnectSingleDeviceRequest, keysBody("key-A", "dev-9")), "127.0.0.3", port);
    const std::string current = peerA.receive(2000ms);
    EXPECT_EQ(typeOf(current), ReconnectSingleDeviceResponse);
    EXPECT_EQ(bodyOf(current), R"({"serverKey":"key-B","deviceKey":"dev-9","deviceOnlineStatus":-1})");

    INTER_ST::DeviceDataMap devices{{"dev-5", device("dev-5", "", "127.0.0.2")}};
    UdpDataInfo status;
    status.deviceKey = "dev-1";
    status.requestResultType = -1;
    peerA.sendTo(archive("key-A", "127.0.0.2", server_updateData, devices), "127.0.0.3", port);
    ASSERT_TRUE(adapter.waitFor("update 1 127.0.0.3 127.0.0.2"));
    EXPECT_EQ(adapter.updated().at(0).at("dev-5").serverKey, "key-A");
    // A record carrying this server's own key from elsewhere is dropped; the answer of
    // the server that asked comes through.
    UdpDataInfo forged = status;
    forged.deviceKey = "dev-3";
    // The record to be dropped is sent first, over the same pair of sockets. Once the answer for
    // dev-1 has been reported, the one for dev-3 has had its turn, and its absence below means
    // something.
    peerA.sendTo(archive("key-B", "127.0.0.2", server_singlePortReconnectResponse, {}, forged), "127.0.0.3", port);
    peerA.sendTo(archive("key-A", "127.0.0.2", server_singlePortReconnectResponse, {}, status), "127.0.0.3", port);
    EXPECT_TRUE(adapter.waitFor("reconnect dev-1 -1"));
    EXPECT_FALSE(registered("key-B"));
    for (const std::string &call : adapter.calls())
        EXPECT_NE(call, "reconnect dev-3 -1");
    peerA.sendTo(archive("key-A", "127.0.0.2", server_offLine), "127.0.0.3", port);
    EXPECT_TRUE(adapter.waitFor("removeServer key-A"));
}

// Threads of this process, from the kernel's own count.
int threadCount()
{
    // Reads Linux's per-process status file. The label Threads: has 8 characters, and stoi skips
    // the blank space before the number. If the line is not found the result is -1.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0)
            return std::stoi(line.substr(8));
    return -1;
}

// Looks at the condition first and then at the clock, so a condition that already holds succeeds
// even with a timeout of zero. The steady clock keeps the limit independent of changes to the
// system time.
bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Runs a hook inside the first look-up of the local devices, which a server_onLine
// reaching the card socket makes on that card's receive thread.
class HookedAdapter : public RecordingAdapter
{
public:
    // Set under the lock: the datagram that makes the receive thread call the hook orders
    // the two threads through the kernel, which a thread sanitizer does not see.
    void setHook(std::function<void()> h)
    {
        std::lock_guard<std::mutex> lock(m_hookMutex);
        m_hook = std::move(h);
    }
    void getLocalDevMap_HLHTCallBack(DeviceDataMap &devices, const std::string &localIp) override
    {
        std::function<void()> h;
        {
            // Only the copying is done under the lock. The hook itself may block for up to five
            // seconds, and holding the mutex meanwhile would block setHook and other look-ups.
            std::lock_guard<std::mutex> lock(m_hookMutex);
            h = m_hook;
        }
        // The hook is tested before the flag is set, so a look-up made before setHook does not use
        // up the single run. The atomic exchange lets just one thread through if two look-ups
        // meet.
        if (h && !m_ran.exchange(true))
            h();
        // The normal look-up still follows the hook, so the callback carries on after its card or
        // notifier has been let go.
        RecordingAdapter::getLocalDevMap_HLHTCallBack(devices, localIp);
    }

private:
    std::mutex m_hookMutex;
    std::function<void()> m_hook;
    // Never reset, so each adapter object runs its hook at most once.
    std::atomic<bool> m_ran{false};
};

// A card's sender released on its own receive thread, from inside the callback it is
// running: by the card going away there, or by the test letting go of the notifier while
// the callback holds the last reference to it.
//   case                          before                          now
//   card offline in the callback  the sender is destroyed with    its thread is let go and ends;
//                                 its receive thread joinable:    the card comes back on the same
//                                 terminate                       address
//   notifier let go meanwhile     the same, from the notifier's   the notifier and its sender go,
//                                 destructor                      every thread ends
TEST(SenderReleasedInItsCallback, TheReceiveThreadEndsAndNothingIsLeftBehind)
{
    // A sanitizer starts its own helper thread with the process's first thread: one
    // started and ended here keeps that thread out of the counts below.
    std::thread([] {}).join();
    // Both cases start from fresh objects and their own port, so the second does not depend on how
    // the first ended.
    for (const bool dropNotifier : {false, true}) {
        SCOPED_TRACE(dropNotifier ? "notifier let go meanwhile" : "card offline in the callback");
        const int threadsBefore = threadCount();
        const uint16_t port = freeUdpPort();
        RemoteServerInfoManager registry;
        HookedAdapter adapter;
        const PeerLinkConfig config = loopbackConfig("key-B", "127.0.0.3", port, &registry);
        auto stub = std::make_shared<PeerLink_Stub>(&adapter, config);
        auto tool = std::make_shared<HLHTNotifierTool>(stub, std::make_shared<const PeerLinkConfig>(config));
        // The hook must not own the notifier: a shared pointer captured there would keep it alive
        // and the expiry check below would fail.
        const std::weak_ptr<HLHTNotifierTool> weakTool = tool;
        UdpProbe peerA{"127.0.0.2", port};
        ASSERT_TRUE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
        // One card online accounts for two more threads. The count at the end must fall back to
        // the number before.
        ASSERT_EQ(threadCount(), threadsBefore + 2);

        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool dropped = false;
        // Written by the hook before it sets entered under the mutex, and read by the test after
        // it has seen entered under the same mutex, so the two accesses are ordered.
        std::thread::id hookThread;
        adapter.setHook([&] {
            hookThread = std::this_thread::get_id();
            // Takes the card offline on the very thread that serves it, which therefore cannot
            // wait for itself to end. The signal comes afterwards, so the test goes on only once
            // the call has returned.
            if (!dropNotifier) {
                if (auto t = weakTool.lock())
                    t->dealLocalNetCardOffline("127.0.0.3");
                std::lock_guard<std::mutex> lock(mutex);
                entered = true;
                changed.notify_all();
                return;
            }
            std::unique_lock<std::mutex> lock(mutex);
            entered = true;
            changed.notify_all();
            // Keeps the callback running until the test has given up its reference. The time limit
            // lets the thread go on even if the test stops early.
            changed.wait_for(lock, 5s, [&] { return dropped; });
        });
        peerA.sendTo(archive("key-A", "127.0.0.2", server_onLine), "127.0.0.3", port);
        {
            std::unique_lock<std::mutex> lock(mutex);
            ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return entered; }));
        }
        // Confirms that the hook ran on another thread; on the test's own thread the release would
        // prove nothing.
        EXPECT_NE(hookThread, std::this_thread::get_id());
        if (dropNotifier) {
            // The reference is given up before dropped is set. The other way round, the callback
            // could finish first and the notifier would be destroyed on the test's thread instead
            // of inside the callback.
            tool.reset();
            std::lock_guard<std::mutex> lock(mutex);
            dropped = true;
            changed.notify_all();
        }
        // The thread ends some time after the callback returns, so the count is polled and not
        // read once.
        EXPECT_TRUE(waitUntil([&] { return threadCount() == threadsBefore; }, 5000ms))
            << threadCount() << " threads, " << threadsBefore << " before";
        if (dropNotifier) {
            // No unInit was called in this case, so releasing the last reference has to end the
            // threads by itself.
            EXPECT_TRUE(weakTool.expired());
        } else {
            EXPECT_TRUE(tool->senderAddresses().empty());
            EXPECT_TRUE(adapter.waitFor("removeCard 127.0.0.3"));
            // The address is free again: a new sender binds it and announces itself.
            ASSERT_TRUE(tool->dealLocalNetCardOnline(loopbackCard("127.0.0.3")));
            EXPECT_EQ(tool->senderAddresses(), std::vector<std::string>{"127.0.0.3"});
            // After the card has come back, the ordinary way of stopping must also bring the count
            // down to where it began.
            tool->unInit();
            EXPECT_TRUE(waitUntil([&] { return threadCount() == threadsBefore; }, 5000ms));
        }
    }
}

} // namespace
