#include "checkremoteserverconnection.h"
#include "peerlink_stub.h"
#include "peerlinkconfig.h"
#include "peerlinktestsupport.h"
#include "remoteserverinfomanager.h"
#include "serverrecordtext.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace peerlinktest;

namespace {

TEST(Registry, AKeyStaysWithTheAddressesItsRecordNamesUntilTheRecordGoes)
{
    RemoteServerInfoManager registry;
    INTER_ST::ZelServerInfo first = serverRecord("key-B", "127.0.0.3");
    first.ipAddresses.push_back("127.0.0.6"); // a second card
    first.lastRemoteServerBroadcastTime = 100;
    ASSERT_TRUE(registry.addNewRemoteServerInfo(first, "127.0.0.3"));
    ASSERT_TRUE(registry.addNewRemoteServerInfo(serverRecord("key-C", "127.0.0.4"), "127.0.0.4"));

    // Another host announcing the held key is dropped; the record stays as it was.
    EXPECT_FALSE(registry.addNewRemoteServerInfo(serverRecord("key-B", "127.0.0.5", "other"), "127.0.0.5"));
    INTER_ST::ZelServerInfo found;
    ASSERT_TRUE(registry.findRemoteServerinfo("key-B", found));
    EXPECT_EQ(found.hostName, "host");
    EXPECT_EQ(found.remoteNetCardIp, "127.0.0.3");

    // The owner refreshes it, from either of its cards.
    INTER_ST::ZelServerInfo second = first;
    second.hostName = "renamed";
    second.lastRemoteServerBroadcastTime = 200;
    ASSERT_TRUE(registry.addNewRemoteServerInfo(second, "127.0.0.6"));
    std::vector<INTER_ST::ZelServerInfo> records;
    registry.getRemoteServerInfoDataVec(records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].serverKey, "key-B");
    EXPECT_EQ(records[0].hostName, "renamed");
    EXPECT_EQ(records[0].lastRemoteServerBroadcastTime, 200u);
    EXPECT_EQ(records[0].remoteNetCardIp, "127.0.0.6");
    EXPECT_EQ(records[1].serverKey, "key-C");

    // Once the record is gone (expired or offline), the key is free again.
    EXPECT_TRUE(registry.removeRemoteServerInfoByKey("key-B"));
    EXPECT_FALSE(registry.removeRemoteServerInfoByKey("key-B"));
    EXPECT_TRUE(registry.addNewRemoteServerInfo(serverRecord("key-B", "127.0.0.5", "other"), "127.0.0.5"));
    ASSERT_TRUE(registry.findRemoteServerinfo("key-B", found));
    EXPECT_EQ(found.remoteNetCardIp, "127.0.0.5");
}

TEST(Registry, RemovalNeedsTheWholeRecordSoARefreshedServerStays)
{
    RemoteServerInfoManager registry;
    INTER_ST::ZelServerInfo record = serverRecord("key-B", "127.0.0.3");
    record.lastRemoteServerBroadcastTime = 100;
    registry.addNewRemoteServerInfo(record, "127.0.0.3");
    std::vector<INTER_ST::ZelServerInfo> copy;
    registry.getRemoteServerInfoDataVec(copy);

    record.lastRemoteServerBroadcastTime = 150;
    registry.addNewRemoteServerInfo(record, "127.0.0.3");
    registry.removeRemoteServerInfoData(copy.at(0));
    INTER_ST::ZelServerInfo found;
    EXPECT_TRUE(registry.findRemoteServerinfo("key-B", found));

    registry.getRemoteServerInfoDataVec(copy);
    // A record that differs only in a card's gateway is another record.
    INTER_ST::ZelServerInfo otherGateway = copy.at(0);
    otherGateway.netCards = {INTER_ST::LocalNetCardDataInfo{"127.0.0.3", "255.0.0.0", "127.0.0.1"}};
    INTER_ST::ZelServerInfo stored = copy.at(0);
    stored.netCards = {INTER_ST::LocalNetCardDataInfo{"127.0.0.3", "255.0.0.0", "127.0.0.254"}};
    registry.addNewRemoteServerInfo(stored, "127.0.0.3");
    registry.removeRemoteServerInfoData(otherGateway);
    EXPECT_TRUE(registry.findRemoteServerinfo("key-B", found));
    registry.getRemoteServerInfoDataVec(copy);
    registry.removeRemoteServerInfoData(copy.at(0));
    EXPECT_FALSE(registry.findRemoteServerinfo("key-B", found));
}

TEST(Registry, KeysMatchExactlyNeverByPrefix)
{
    RemoteServerInfoManager registry;
    registry.addNewRemoteServerInfo(serverRecord("key-AB", "127.0.0.3"), "127.0.0.3");
    const std::pair<const char *, bool> cases[] = {{"key-AB", true}, {"key-A", false}, {"key-ABC", false}, {"", false}};
    for (const auto &c : cases) {
        INTER_ST::ZelServerInfo found;
        found.hostName = "untouched";
        EXPECT_EQ(registry.findRemoteServerinfo(c.first, found), c.second) << c.first;
        EXPECT_EQ(found.hostName, c.second ? "host" : "untouched") << c.first;
    }
}

TEST(Registry, FullRegistryRefusesNewKeysButRefreshesKnownOnes)
{
    RemoteServerInfoManager registry(2);
    INTER_ST::ZelServerInfo twoCards = serverRecord("k1", "127.0.0.3");
    twoCards.ipAddresses.push_back("127.0.0.6");
    EXPECT_TRUE(registry.addNewRemoteServerInfo(twoCards, "127.0.0.3"));
    EXPECT_TRUE(registry.addNewRemoteServerInfo(serverRecord("k2", "127.0.0.4"), "127.0.0.4"));
    EXPECT_FALSE(registry.addNewRemoteServerInfo(serverRecord("k3", "127.0.0.5"), "127.0.0.5"));
    EXPECT_TRUE(registry.addNewRemoteServerInfo(twoCards, "127.0.0.6"));
    std::vector<INTER_ST::ZelServerInfo> records;
    registry.getRemoteServerInfoDataVec(records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].remoteNetCardIp, "127.0.0.6");

    registry.clearAllRemoteServerInfo();
    registry.getRemoteServerInfoDataVec(records);
    EXPECT_TRUE(records.empty());
}

TEST(Registry, DebugTextOfARecord)
{
    INTER_ST::ZelServerInfo record = serverRecord("key-A", "127.0.0.2");
    record.ipAddresses.push_back("127.0.0.9");
    record.lastRemoteServerBroadcastTime = 18446744073709551615u;
    record.remoteNetCardIp = "127.0.0.7";
    EXPECT_EQ(record.get_MemberVariableString(),
              " interVersion: 206, externalServerVersion: V4.2.0.6, netCardIpList: 127.0.0.2-127.0.0.9-, HostName: host,"
              " LastRemoteServerBroadcastTime: 18446744073709551615, ServerKey: key-A,"
              " IsSyncRemoteServerDevice(bool): 1, netCardDataInfoVec: [ , localIP: 127.0.0.2, localIPMask: 255.0.0.0; ]");
    EXPECT_EQ(INTER_ST::ZelServerInfo().get_MemberVariableString(),
              " interVersion: 0, externalServerVersion: , netCardIpList: , HostName: , LastRemoteServerBroadcastTime: 0,"
              " ServerKey: , IsSyncRemoteServerDevice(bool): 0, netCardDataInfoVec: [ ]");
}

TEST(Expiry, ServerOlderThanThePeriodIsForgottenWithItsDevicesNeverTheOwnOne)
{
    RemoteServerInfoManager registry;
    std::atomic<uint64_t> now{0};
    PeerLinkConfig config = loopbackConfig("key-A", "127.0.0.2", 9999, &registry);
    config.clock = [&now] { return now.load(); };
    RecordingAdapter adapter;
    auto stub = std::make_shared<PeerLink_Stub>(&adapter, config);
    auto shared = std::make_shared<const PeerLinkConfig>(config);
    CheckRemoteServerConnection check(stub, shared);

    INTER_ST::ZelServerInfo remote = serverRecord("key-B", "127.0.0.3");
    remote.lastRemoteServerBroadcastTime = 1000;
    registry.addNewRemoteServerInfo(remote, "127.0.0.3");
    registry.addNewRemoteServerInfo(serverRecord("key-A", "127.0.0.2"), "127.0.0.2");

    // The period before init() is 20000 ms: exactly one period old stays.
    now = 21000;
    check.subRun();
    EXPECT_TRUE(adapter.calls().empty());
    now = 21001;
    check.subRun();
    EXPECT_EQ(adapter.calls(), std::vector<std::string>{"removeServer key-B"});
    std::vector<INTER_ST::ZelServerInfo> left;
    registry.getRemoteServerInfoDataVec(left);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].serverKey, "key-A");

    now = 1000000;
    check.subRun();
    EXPECT_EQ(adapter.calls().size(), 1u);
}

} // namespace
