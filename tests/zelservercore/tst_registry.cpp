// The device registry with its device-key map and the book of other servers' devices,
// the client registry and the conversion of analysis results.
#include "coretestsupport.h"

#include "clientmanager.h"
#include "convert_errorcode_proxycode.h"
#include "devmapmgr.h"
#include "lancontroller.h"
#include "servercfg.h"

#include <gtest/gtest.h>

using namespace INTER_ST;

namespace {

// The registries are singletons that outlive a single test, so they are emptied before and after
// each one. A device or lock left behind would change the counts that the tests compare.
class Registry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.loaded());
        ClientManager::instance()->clearAll();
        DevMapMgr::instance()->clearDeviceMap();
    }
    void TearDown() override
    {
        DevMapMgr::instance()->clearDeviceMap();
        ClientManager::instance()->clearAll();
    }

    // An unopened LAN link registered under its port.
    std::string addPort(const std::string &address)
    {
        const std::string port = address + "@" + ServerCfg::instance()->getDevicePortServerDesc();
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
        // The result 0 means added; a port that is already registered gives 9.
        EXPECT_EQ(DevMapMgr::instance()->addDeviceObj(std::make_shared<LanController>(port)), 0);
        return port;
    }

    // Builds what a device reports about itself at one position of the chain. The index matters:
    // position 0 also gives the port its device key and packet length.
    static CascadeData cascade(const std::string &port, const std::string &key, uint64_t index, uint16_t maxLen = 512)
    {
        CascadeData data;
        data.linkPortDesc = port;
        data.cascadeDeviceKey = key;
        data.cascadeIndex = index;
        data.maxHugePacketLen = maxLen;
        data.validFlag = true;
        return data;
    }

    coretest::CoreConfig config;
};

// A record as another server would send it, with the server key in both places that hold it.
// Change kind 0 adds and 1 removes; with offered set to false the registry refuses the record.
DevicePortData remoteRecord(const std::string &key, const std::string &serverKey, emLinkType type,
                            const std::string &port, int changeType, bool offered = true)
{
    DevicePortData record;
    record.deviceKey = key;
    record.serverKey = serverKey;
    record.serverInfo.serverKey = serverKey;
    record.serverInfo.isConnectDeviceOfRemoteZelServer = offered;
    record.serverInfo.externalServerVersion = "V4.2.0.6";
    record.serverInfo.ipAddresses = {"10.0.0.200"};
    record.serverInfo.hostName = "remote";
    LocalNetCardDataInfo card;
    card.localIP = "10.0.0.200";
    card.localIPMask = "255.255.255.0";
    record.serverInfo.netCards = {card};
    record.linkType = type;
    record.linkPortDesc = port;
    record.devChangeType = changeType;
    CascadeData cascade;
    cascade.linkPortDesc = port;
    cascade.cascadeDeviceKey = key;
    record.cascadeDatas.push_back(cascade);
    return record;
}

} // namespace

TEST_F(Registry, CascadeIndexZeroSetsTheKeyAndLengthOfThePort)
{
    const std::string port = addPort("127.0.0.1:5200");
    // A second link object under the same port is refused, as the port name is what identifies an
    // entry.
    EXPECT_EQ(DevMapMgr::instance()->addDeviceObj(std::make_shared<LanController>(port)), 9);

    // Not const, because the update also writes into the record it is given; the link type checked
    // further down comes from there.
    auto first = cascade(port, "2001AABB", 0, 1024);
    ASSERT_TRUE(DevMapMgr::instance()->updateDeviceCascadeInfo(port, first));
    auto second = cascade(port, "2001CCDD", 1, 2048);
    ASSERT_TRUE(DevMapMgr::instance()->updateDeviceCascadeInfo(port, second));
    auto missing = cascade("nowhere", "X", 0);
    EXPECT_FALSE(DevMapMgr::instance()->updateDeviceCascadeInfo("nowhere", missing));

    const DevicePtr device = DevMapMgr::instance()->findDeviceObj(port);
    ASSERT_TRUE(device);
    EXPECT_EQ(DevMapMgr::instance()->getDeviceKeyByPortName(port), "2001AABB");
    // The value stays 1024 although the entry at index 1 reported 2048, since just index 0 sets
    // the length of the port. In the same way only the key of index 0 leads back to the port.
    EXPECT_EQ(device->m_nMaxPackageLen.load(), 1024u);
    EXPECT_TRUE(device->m_bIsCheckDeviceConnection.load());
    EXPECT_EQ(DevMapMgr::instance()->getPortNameByDeviceKey("2001AABB"), port);
    EXPECT_EQ(DevMapMgr::instance()->linkPortKeys().getLinkPortDesc("2001AABB"), port);
    EXPECT_EQ(DevMapMgr::instance()->linkPortKeys().getLinkPortDesc("2001CCDD"), "");
    std::size_t count = 0;
    ASSERT_TRUE(DevMapMgr::instance()->getCascadeCount(port, count));
    EXPECT_EQ(count, 2u);
    // The merge copies the link type and fills the LAN details from the link.
    EXPECT_EQ(first.linkType, LinkType_LAN);

    // A locked device is left out of the heartbeat when its identity comes in.
    ClientManager::instance()->addClientKey_ExclusiveDevice("A", "2001AABB");
    // The identity arrives a second time, now with the device locked by client A. The heartbeat
    // check goes off, and the count stays at 2 because the entry at index 0 is replaced and not
    // appended.
    auto again = cascade(port, "2001AABB", 0, 1024);
    DevMapMgr::instance()->updateDeviceCascadeInfo(port, again);
    EXPECT_FALSE(device->m_bIsCheckDeviceConnection.load());
    ASSERT_TRUE(DevMapMgr::instance()->getCascadeCount(port, count));
    EXPECT_EQ(count, 2u);
}

// The key map holds one port per key, and the port that reported last wins, here port2. Removing a
// key for a port therefore has to compare the mapped port first, or the departure of port1 would
// cut off the device that still answers on port2.
TEST_F(Registry, TwoPortsSharingAKeyKeepTheKeyUntilTheLastGoes)
{
    const std::string port1 = addPort("127.0.0.1:5200");
    const std::string port2 = addPort("127.0.0.2:5200");
    auto a = cascade(port1, "SAMEKEY", 0);
    auto b = cascade(port2, "SAMEKEY", 0);
    DevMapMgr::instance()->updateDeviceCascadeInfo(port1, a);
    DevMapMgr::instance()->updateDeviceCascadeInfo(port2, b);
    LinkPortDeviceKeyManager &keys = DevMapMgr::instance()->linkPortKeys();
    EXPECT_EQ(keys.getLinkPortDesc("SAMEKEY"), port2);

    // removeDeviceLinkKeyMap leaves an entry that maps elsewhere.
    keys.removeDeviceLinkKeyMap("SAMEKEY", port1);
    EXPECT_EQ(keys.getLinkPortDesc("SAMEKEY"), port2);

    // Destroying a port also cleans up its key, and the same comparison protects the entry of
    // port2 here.
    DevMapMgr::instance()->destroyDeviceObj(port1);
    EXPECT_EQ(keys.getLinkPortDesc("SAMEKEY"), port2);
    EXPECT_FALSE(DevMapMgr::instance()->isExistDeviceObj(port1));
    // This port does own the entry, so the key goes with it and the registry is empty.
    DevMapMgr::instance()->destroyDeviceObj(port2);
    EXPECT_EQ(keys.getLinkPortDesc("SAMEKEY"), "");
    EXPECT_TRUE(DevMapMgr::instance()->deviceListIsEmpty());
}

// A query pass has three steps: mark all entries of the port invalid, let each answering device
// refresh its own entry, then drop what is still marked. Here indexes 0 and 2 answer, so KEY1
// disappears.
TEST_F(Registry, AQueryPassKeepsOnlyTheDevicesThatAnsweredIt)
{
    const std::string port = addPort("127.0.0.1:5200");
    for (uint64_t index = 0; index < 3; ++index) {
        auto entry = cascade(port, "KEY" + std::to_string(index), index);
        DevMapMgr::instance()->updateDeviceCascadeInfo(port, entry);
    }
    DevMapMgr::instance()->setDeviceCascadeInfoInvaildFlag(port);
    for (uint64_t index : {0u, 2u}) {
        auto entry = cascade(port, "KEY" + std::to_string(index), index);
        DevMapMgr::instance()->updateDeviceCascadeInfo(port, entry);
    }
    DevMapMgr::instance()->clearDeviceInvaildCascadeInfo(port);

    INTER_ST::DevicePortData record;
    ASSERT_TRUE(DevMapMgr::instance()->getOneDeviceData("KEY0", record, false));
    ASSERT_EQ(record.cascadeDatas.size(), 2u);
    EXPECT_EQ(record.cascadeDatas[0].cascadeDeviceKey, "KEY0");
    // The position in this list is not the cascade index: KEY2 was reported with index 2 and moves
    // up to position 1.
    EXPECT_EQ(record.cascadeDatas[1].cascadeDeviceKey, "KEY2");
}

TEST_F(Registry, LocalListsLeaveOutUnidentifiedPortsOnlyWhenAsked)
{
    const std::string known = addPort("127.0.0.1:5200");
    // No cascade data comes in for this port, so it stays without a device key.
    addPort("127.0.0.2:5200");
    auto entry = cascade(known, "KNOWN", 0);
    DevMapMgr::instance()->updateDeviceCascadeInfo(known, entry);

    DeviceDataMap identified;
    DevMapMgr::instance()->getLocalDeviceDataMap(identified, true);
    ASSERT_EQ(identified.size(), 1u);
    EXPECT_EQ(identified.begin()->first, "KNOWN");
    // Devices in a full list carry change kind 2, the same as a changed device in a change list.
    EXPECT_EQ(identified.begin()->second.devChangeType, 2);
    EXPECT_EQ(identified.begin()->second.serverKey, ServerCfg::instance()->getZelServerKey());

    DeviceDataMap all;
    DevMapMgr::instance()->getLocalDeviceDataMap(all, false);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.count(""), 1u);

    DeviceDataMap byCard;
    // Neither link was given this local address, so the filter leaves nothing.
    DevMapMgr::instance()->getAllDeviceDataMapByLocalIp(byCard, "10.9.9.9");
    EXPECT_TRUE(byCard.empty());
}

// Two separate questions are tested: whether two lists differ at all, and which changes to this
// server's own devices lead from one to the other.
TEST_F(Registry, ChangeDetectionAndTheChangeListOfThisServer)
{
    const std::string ownKey = ServerCfg::instance()->getZelServerKey();
    auto record = [&](const std::string &key, const std::vector<std::string> &cascades,
                      const std::string &serverKey) {
        DevicePortData data;
        data.deviceKey = key;
        data.serverKey = serverKey;
        data.serverInfo.serverKey = serverKey;
        data.linkPortDesc = key + "-port";
        for (const auto &name : cascades) {
            CascadeData cascade;
            cascade.cascadeDeviceKey = name;
            data.cascadeDatas.push_back(cascade);
        }
        return data;
    };
    const DeviceDataMap base = {{"A", record("A", {"A"}, ownKey)}, {"B", record("B", {"B"}, ownKey)}};
    DeviceDataMap addedCascade = base;
    addedCascade["B"] = record("B", {"B", "B2"}, ownKey);
    DeviceDataMap otherServerRecord = base;
    // Just the server's host name differs, while the devices stay the same; that already counts as
    // a change.
    otherServerRecord["A"].serverInfo.hostName = "elsewhere";
    // As many devices as in the base list, so comparing sizes would miss it; the keys have to be
    // compared.
    DeviceDataMap swappedKey = {{"A", record("A", {"A"}, ownKey)}, {"C", record("C", {"C"}, ownKey)}};

    struct Case
    {
        const char *name;
        DeviceDataMap oldMap;
        DeviceDataMap newMap;
        bool changed;
    };
    const Case cases[] = {
        {"both empty", {}, {}, false},
        {"equal lists", base, base, false},
        {"one added cascade entry", base, addedCascade, true},
        {"changed server record", base, otherServerRecord, true},
        {"a device fewer", base, DeviceDataMap{{"A", base.at("A")}}, true},
        {"same size, other key", base, swappedKey, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DevMapMgr::instance()->isHasDeviceChange(c.oldMap, c.newMap), c.changed) << c.name;

    // Compared with the base list, A is gone (kind 1), B has one more cascade entry (kind 2) and N
    // is new (kind 0). F is new as well but belongs to another server, so it is left out of the
    // changes.
    DeviceDataMap next = addedCascade;
    next.erase("A");
    next["N"] = record("N", {"N"}, ownKey);
    next["F"] = record("F", {"F"}, "another-server");
    DeviceDataMap changes;
    DevMapMgr::instance()->findChangeDevMapOfLocalServer(base, next, changes);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes.at("A").devChangeType, 1);
    EXPECT_EQ(changes.at("B").devChangeType, 2);
    EXPECT_EQ(changes.at("N").devChangeType, 0);
    EXPECT_EQ(changes.count("F"), 0u);
}

TEST_F(Registry, RemoteListsAreFilteredBeforeTheyAreBooked)
{
    const std::string ownKey = ServerCfg::instance()->getZelServerKey();
    DevicePortData invalid = remoteRecord("BAD", "S2", LinkType_LAN, "10.0.0.5:5200@Mac_b_206", 0);
    // The key is cleared in both places, so the record no longer says which server it belongs to.
    invalid.serverInfo.serverKey.clear();
    invalid.serverKey.clear();
    const DeviceDataMap incoming = {
        {"OWN", remoteRecord("OWN", ownKey, LinkType_LAN, "10.0.0.1:5200@Mac_a_206", 0)},
        {"HIDDEN", remoteRecord("HIDDEN", "S2", LinkType_LAN, "10.0.0.2:5200@Mac_b_206", 0, false)},
        {"BAD", invalid},
        {"LAN", remoteRecord("LAN", "S2", LinkType_LAN, "10.0.0.3:5200@Mac_b_206", 0)},
        {"USB", remoteRecord("USB", "S2", LinkType_USB, "USB.Port.1.Hub.2@Mac_b_206", 2)},
    };
    // The first address is the local card that the list came in through, the second the server
    // that sent it. Of the five records, the one with our own key, the one not offered and the one
    // without a server key are dropped, which leaves LAN and USB.
    DevMapMgr::instance()->updateDeviceMap_HLHTCallBack(incoming, "10.0.0.100", "10.0.0.200");
    EXPECT_EQ(DevMapMgr::instance()->allRemoteDeviceCount(), 2u);
    EXPECT_EQ(DevMapMgr::instance()->getRemoteServerIPAddress("LAN"), "10.0.0.200");
    EXPECT_EQ(DevMapMgr::instance()->getPortNameByDeviceKey("LAN"), "10.0.0.3:5200@Mac_b_206");

    DeviceDataMap lanOnly;
    // The set names the link types wanted; 0 lets the LAN device through and leaves the USB one
    // out.
    DevMapMgr::instance()->getRemoteDeviceDataMap(lanOnly, {0});
    ASSERT_EQ(lanOnly.size(), 1u);
    // The record was booked with kind 0, yet the list reports it with kind 2 like any existing
    // device.
    EXPECT_EQ(lanOnly.at("LAN").devChangeType, 2);
    EXPECT_EQ(lanOnly.at("LAN").receiveLocalIp, "10.0.0.100");

    // A device answering at the address of a booked remote LAN device is that server's,
    // whatever its TCP port and suffix.
    EXPECT_TRUE(DevMapMgr::instance()->isDeviceOfRemoteServer("10.0.0.3:5300@Mac_a_206", ""));
    EXPECT_FALSE(DevMapMgr::instance()->isDeviceOfRemoteServer("10.0.0.4:5200@Mac_a_206", ""));
    // A port name without a colon has no address part to compare, so it matches no remote device.
    EXPECT_FALSE(DevMapMgr::instance()->isDeviceOfRemoteServer("no-colon", ""));

    // A single record from another server: refused when it is our own or hidden.
    DevMapMgr::instance()->appendRemoteDevice(remoteRecord("OWN2", ownKey, LinkType_LAN, "10.0.0.8:5200@x", 0),
                                              "10.0.0.200");
    DevMapMgr::instance()->appendRemoteDevice(
        remoteRecord("HIDDEN2", "S2", LinkType_LAN, "10.0.0.9:5200@x", 0, false), "10.0.0.200");
    DevMapMgr::instance()->appendRemoteDevice(remoteRecord("ONE", "S3", LinkType_LAN, "10.0.0.7:5200@x", 0),
                                              "10.0.0.201");
    // Of the three single records just ONE is booked, which takes the count from 2 to 3.
    EXPECT_EQ(DevMapMgr::instance()->allRemoteDeviceCount(), 3u);

    // Change kind 1 removes, an unknown kind is skipped.
    DevMapMgr::instance()->updateDeviceMap_HLHTCallBack(
        {{"LAN", remoteRecord("LAN", "S2", LinkType_LAN, "10.0.0.3:5200@Mac_b_206", 1)},
         {"ODD", remoteRecord("ODD", "S2", LinkType_LAN, "10.0.0.6:5200@Mac_b_206", 5)}},
        "10.0.0.100", "10.0.0.200");
    // LAN is removed and ODD is not booked, so USB and ONE remain.
    EXPECT_EQ(DevMapMgr::instance()->allRemoteDeviceCount(), 2u);
    // Nothing to remove: USB came in through this card but is not a LAN device, and ONE was booked
    // without a local card address.
    EXPECT_FALSE(DevMapMgr::instance()->removeRemoteDeviceMapByLocalIp("10.0.0.100"));

    // A LAN device booked through a local card goes when that card goes; a device of
    // another link type booked through it stays.
    DevMapMgr::instance()->updateDeviceMap_HLHTCallBack(
        {{"LAN2", remoteRecord("LAN2", "S2", LinkType_LAN, "10.0.0.11:5200@Mac_b_206", 0)}}, "10.0.0.100",
        "10.0.0.200");
    // LAN2 makes three devices. It is the one LAN device booked through this card, so the next
    // call removes it and returns true, and its key no longer leads to a port.
    ASSERT_EQ(DevMapMgr::instance()->allRemoteDeviceCount(), 3u);
    EXPECT_TRUE(DevMapMgr::instance()->removeRemoteDeviceMapByLocalIp("10.0.0.100"));
    EXPECT_EQ(DevMapMgr::instance()->allRemoteDeviceCount(), 2u);
    EXPECT_EQ(DevMapMgr::instance()->getPortNameByDeviceKey("LAN2"), "");
    EXPECT_EQ(DevMapMgr::instance()->getPortNameByDeviceKey("USB"), "USB.Port.1.Hub.2@Mac_b_206");

    // ONE was the single device of server S3, so USB is what remains.
    DevMapMgr::instance()->removeRemoteDeviceMapByServerKey_CallBack("S3");
    EXPECT_EQ(DevMapMgr::instance()->allRemoteDeviceCount(), 1u);
}

// Two kinds of lock are tested: exclusive use of a device and special mode. Both keep other
// clients away from the device, but special mode also takes the client itself off the list of push
// targets.
TEST(ClientRegistry, WhoMaySendToADevice)
{
    ClientManager *clients = ClientManager::instance();
    clients->clearAll();
    clients->addClientKey_Registered("A");
    clients->addClientKey_Registered("B");
    // Registering a key again does not count twice, so there are two clients.
    clients->addClientKey_Registered("A");
    EXPECT_EQ(clients->getClientCount(), 2u);

    EXPECT_EQ(clients->addClientKey_ExclusiveDevice("A", "D"), 0);
    // The holder may ask for its lock again and gets 0, while another client gets 216 and the lock
    // stays with A.
    EXPECT_EQ(clients->addClientKey_ExclusiveDevice("A", "D"), 0);
    EXPECT_EQ(clients->addClientKey_ExclusiveDevice("B", "D"), 216);
    clients->addClientKey_specialMode("B", "E");

    struct Case
    {
        const char *client;
        const char *device;
        bool may;
    };
    // Client C is not registered and may still send to F, so this check looks at the locks on the
    // device and not at the registration of the client.
    const Case cases[] = {{"A", "D", true}, {"B", "D", false}, {"B", "E", true},
                          {"A", "E", false}, {"A", "F", true}, {"C", "F", true}};
    for (const auto &c : cases)
        EXPECT_EQ(clients->isCanSendToDevice(c.client, c.device), c.may) << c.client << " -> " << c.device;
    EXPECT_TRUE(clients->isLocked_Device("D"));
    EXPECT_TRUE(clients->isLocked_Device("E"));
    EXPECT_FALSE(clients->isLocked_Device("F"));

    std::vector<std::string> pushTargets;
    clients->getNoSpecialModeClients(pushTargets);
    EXPECT_EQ(pushTargets, std::vector<std::string>{"A"});
    clients->removeClientKey_SpecialMode("B");
    // The vector still holds A from the call before. An exact match with A and B shows that the
    // call replaces the content and does not append to it.
    clients->getNoSpecialModeClients(pushTargets);
    EXPECT_EQ(pushTargets, (std::vector<std::string>{"A", "B"}));

    // B does not hold the lock, so its release gives 1 and changes nothing. Releasing everything
    // that A holds gives 0, and from then on B may send to D.
    EXPECT_EQ(clients->removeClientKey_ExclusiveDevice("B", "D"), 1);
    EXPECT_EQ(clients->removeClientKey_ExclusiveAllDevice("A"), 0);
    EXPECT_TRUE(clients->isCanSendToDevice("B", "D"));

    // A client counts as local through its connection key. One with another key, or without a
    // connection such as C, does not.
    clients->createServerConnectRelation("A", ClientManager::LOCALCONNECTIONKEY);
    clients->createServerConnectRelation("B", "10.0.0.2_15200");
    EXPECT_TRUE(clients->isLocalConnectClient("A"));
    EXPECT_FALSE(clients->isLocalConnectClient("B"));
    EXPECT_FALSE(clients->isLocalConnectClient("C"));
    // This test does not use the fixture, so it has to empty the shared client registry itself.
    clients->clearAll();
}

// Just 0 turns into success here. Three codes have results of their own (9 gives 200, 16 gives 15,
// 24 gives 250) and the others listed become the general failure 6.
TEST(ResultCodes, AnalysisResultsBecomePackageResults)
{
    const std::pair<int, int32_t> table[] = {
        {0, 0},   {1, 6},   {2, 6},  {5, 6},   {8, 6},  {13, 6}, {14, 6}, {15, 6}, {17, 6}, {18, 6}, {255, 6},
        {9, 200}, {16, 15}, {24, 250},
        // Results the table does not name are failures, never success.
        {10, 6}, {11, 6}, {12, 6}, {19, 6}, {42, 6},
    };
    // The analysis code is added to the message, as a failing comparison in a loop would not show
    // which entry it was.
    for (const auto &entry : table)
        EXPECT_EQ(ConvertErrorCode_ProxyCode::getPackageResults(entry.first), entry.second) << entry.first;
}
