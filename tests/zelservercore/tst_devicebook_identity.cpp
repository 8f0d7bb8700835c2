#include "devicebaseinfoquery.h"
#include "devicebookfixture.h"
#include "devicelistresponder.h"

#include <gtest/gtest.h>

using namespace devicebooktest;

namespace {

const std::string kPort = "10.0.0.7:5200@Mac_test_206";

struct DecodeCase
{
    const char *name;
    Identity identity;
    uint16_t modelId;
    const char *productName;
    uint16_t hugeLength;
    bool raised;
    const char *sn;
    const char *mac;
    const char *deviceKey;
};

TEST(IdentityBlock, DecodeTable)
{
    Identity plain;
    Identity noHugeMarker = plain;
    noHugeMarker.hugeMarker = false;
    noHugeMarker.hugeLength = 4096;
    Identity smallHuge = plain;
    smallHuge.hugeLength = 200;
    Identity noMac = plain;
    noMac.macMarker = false;
    Identity smallModel = plain;
    smallModel.modelId = 0x00A5;
    smallModel.protocol = 0x0102;
    const DecodeCase cases[] = {
        {"both markers", plain, 0x2001, "2001", 1024, false, "1032547698BADC01", "02005E102001",
         "20011032547698BADC0102005E102001"},
        {"no huge-packet marker gives 256", noHugeMarker, 0x2001, "2001", 256, false, "1032547698BADC01",
         "02005E102001", "20011032547698BADC0102005E102001"},
        {"announced 200 is raised to 256", smallHuge, 0x2001, "2001", 256, true, "1032547698BADC01", "02005E102001",
         "20011032547698BADC0102005E102001"},
        {"no MAC marker leaves the MAC out", noMac, 0x2001, "2001", 1024, false, "1032547698BADC01", "",
         "20011032547698BADC01"},
        {"model id without leading zeros", smallModel, 0x00A5, "A5", 1024, false, "1032547698BADC01", "02005E102001",
         "A51032547698BADC0102005E102001"},
    };
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.name);
        INTER_ST::CascadeData cascade;
        bool raised = false;
        ASSERT_TRUE(DeviceBaseInfoQuery::decodeIdentityBlock(identityBlock(c.identity), kPort, cascade, raised));
        EXPECT_EQ(cascade.linkPortDesc, kPort);
        EXPECT_EQ(cascade.moduleId, c.modelId);
        EXPECT_EQ(cascade.deviceProductName, c.productName);
        EXPECT_EQ(cascade.maxHugePacketLen, c.hugeLength);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(cascade.firstSenderSN, c.sn);
        EXPECT_EQ(cascade.deviceMacAddr, c.mac);
        EXPECT_EQ(cascade.cascadeDeviceKey, c.deviceKey);
    }
    INTER_ST::CascadeData cascade;
    bool raised = false;
    EXPECT_DOUBLE_EQ((DeviceBaseInfoQuery::decodeIdentityBlock(identityBlock(smallModel), kPort, cascade, raised),
                      cascade.communicationProtocol),
                     258.0);
    EXPECT_FALSE(DeviceBaseInfoQuery::decodeIdentityBlock(std::string(67, '\0'), kPort, cascade, raised));
    EXPECT_FALSE(DeviceBaseInfoQuery::decodeIdentityBlock(std::string(69, '\0'), kPort, cascade, raised));
}

TEST(IdentityBlock, FailedPassLadder)
{
    const std::vector<uint64_t> ladder = {3000, 5000, 8000, 10000};
    const std::pair<unsigned, uint64_t> table[] = {{0, 4500},  {1, 3000},  {2, 3000},  {3, 3000},  {4, 5000},
                                                   {10, 5000}, {11, 8000}, {15, 8000}, {16, 10000}, {40, 10000}};
    for (const auto &row : table)
        EXPECT_EQ(DeviceBaseInfoQuery::failedPassTimeout(row.first, ladder), row.second) << row.first;
}

// One port's query object over the fake core; the test plays the response thread.
class IdentityPass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadServerCfg(m_home, {{"FunctionCardCFG", "FunctionCardModelId", "1A2B"}}));
        m_services = std::make_shared<FakeServices>();
        DeviceBookServices::set(m_services);
    }
    void TearDown() override
    {
        m_queries.clear();
        DeviceBookServices::set(nullptr);
    }
    std::shared_ptr<DeviceBaseInfoQuery> start(const std::string &port)
    {
        auto query = std::make_shared<DeviceBaseInfoQuery>(port);
        EXPECT_TRUE(query->init());
        m_queries.push_back(query);
        return query;
    }
    static DevChangeMsgPtr passEvent(const std::string &port, const char *client = "client-A")
    {
        auto event = std::make_shared<DeviceChangeMsgData>();
        event->linkPortDesc = port;
        event->m_emDevPortChangeType = RECONNECT;
        event->m_findDevRst.clientKey = client;
        event->m_findDevRst.m_enumConnectType = 0;
        return event;
    }
    // Answers the newest request once it has arrived.
    std::shared_ptr<INTER_ST::ProtolData_Request> request(std::size_t number)
    {
        EXPECT_TRUE(m_services->waitForRequests(number));
        const auto all = m_services->requests();
        return all.size() >= number ? all[number - 1] : nullptr;
    }
    bool waitPassEnded(std::size_t ends)
    {
        return m_services->waitFor([&] { return m_services->searchEnds().size() >= ends; });
    }

    logcapture::TempHome m_home;
    std::shared_ptr<FakeServices> m_services;
    std::vector<std::shared_ptr<DeviceBaseInfoQuery>> m_queries;
};

TEST_F(IdentityPass, TwoCascadedDevicesThenATimeOut)
{
    m_services->registerPort(kPort, INTER_ST::LinkType_LAN);
    auto query = start(kPort);
    query->pushBackDeviceChangeMsg(passEvent(kPort));

    const auto sort = request(1);
    ASSERT_TRUE(sort);
    EXPECT_EQ(sort->msgSourceType_, INTER_ST::MsgSource_PacketSort);
    EXPECT_EQ(sort->packageReadWriteCode, 1);
    EXPECT_EQ(sort->thirdGenRequest.sourceAddress, 0xFE);
    EXPECT_EQ(sort->thirdGenRequest.destinationAddress, 0xFF);
    EXPECT_EQ(registerOf(*sort), 0x01000000u);
    EXPECT_EQ(sort->thirdGenRequest.validDataLength, 1u);
    EXPECT_EQ(sort->thirdGenRequest.data, std::string(1, '\0'));
    EXPECT_EQ(sort->timeout, 0u) << "no reply is awaited on LAN";
    EXPECT_EQ(sort->deviceKey, "ServerInterDeviceFind-unknownDeviceKey");
    EXPECT_EQ(sort->protocolVersion, "3rd-proto");
    EXPECT_EQ(sort->packagekey_, "client-A");

    Identity second;
    second.sn.back() = 0x02;
    second.mac.back() = 0x02;
    const std::string blocks[] = {identityBlock(Identity{}), identityBlock(second)};
    for (unsigned index = 0; index < 3; ++index) {
        const auto query_ = request(2 + index);
        ASSERT_TRUE(query_);
        EXPECT_EQ(query_->msgSourceType_, INTER_ST::MsgSource_CascadeQuery);
        EXPECT_EQ(query_->packageReadWriteCode, 0);
        EXPECT_EQ(query_->thirdGenRequest.destinationAddress, index);
        EXPECT_EQ(registerOf(*query_), 0u);
        EXPECT_EQ(query_->thirdGenRequest.validDataLength, 68u);
        EXPECT_EQ(query_->timeout, 4500u);
        query->onDealDeviceBasicInfoRsp(index < 2 ? goodReply(*query_, blocks[index]) : timeOutReply(*query_));
    }
    ASSERT_TRUE(waitPassEnded(1));
    EXPECT_FALSE(query->isFinding());
    const auto entry = m_services->entry(kPort);
    ASSERT_EQ(entry.cascades.size(), 2u);
    EXPECT_EQ(entry.cascades[0].cascadeIndex, 0u);
    EXPECT_EQ(entry.cascades[1].cascadeIndex, 1u);
    EXPECT_EQ(entry.cascades[1].cascadeDeviceKey, "20011032547698BADC0202005E102002");
    EXPECT_EQ(entry.deviceKey, "20011032547698BADC0102005E102001");
    EXPECT_EQ(m_services->searchEnds().front().clientKey, "client-A");
    EXPECT_EQ(m_services->requests().size(), 4u);
    EXPECT_TRUE(m_services->destroyed().empty());
}

TEST_F(IdentityPass, PassWithoutDeviceLengthensTheNextTimeOutAndRemovesThePort)
{
    m_services->registerPort(kPort, INTER_ST::LinkType_LAN);
    auto query = start(kPort);
    query->pushBackDeviceChangeMsg(passEvent(kPort));
    const auto first = request(2);
    ASSERT_TRUE(first);
    query->onDealDeviceBasicInfoRsp(timeOutReply(*first));
    ASSERT_TRUE(waitPassEnded(2)) << "the pass ends, then its remove notifies";
    EXPECT_EQ(query->failedPassCount(), 1u);
    EXPECT_EQ(query->cascadeTimeoutMs(), 3000u);
    ASSERT_TRUE(m_services->waitFor([&] { return !m_services->destroyed().empty(); }));

    // The enumerator finds the port again: the new pass waits the first ladder step.
    auto add = std::make_shared<DeviceChangeMsgData>();
    add->linkPortDesc = kPort;
    add->m_emLinkType = INTER_ST::LinkType_USB;
    add->m_emDevPortChangeType = ADDONE;
    query->pushBackDeviceChangeMsg(add);
    const auto sort = request(3);
    ASSERT_TRUE(sort);
    EXPECT_EQ(sort->timeout, 5000u) << "a USB sort write awaits its reply";
    const auto again = request(4);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->timeout, 3000u);
    EXPECT_EQ(again->packagekey_, "AUTO_CONNECT_DEVICE_CLIENT_KEY");
    query->onDealDeviceBasicInfoRsp(goodReply(*again, identityBlock(Identity{})));
    const auto next = request(5);
    ASSERT_TRUE(next);
    query->onDealDeviceBasicInfoRsp(replyTo(*next, 0, 1, 1));
    ASSERT_TRUE(waitPassEnded(3));
    EXPECT_EQ(query->failedPassCount(), 0u);
    EXPECT_EQ(query->cascadeTimeoutMs(), 4500u);
}

TEST_F(IdentityPass, FunctionCardIsRecordedWithoutAQuery)
{
    const std::string port = "/tmp/x/tty.SLAB1@Mac_test_206";
    m_services->registerPort(port, INTER_ST::LinkType_COM, 0x1A2B);
    auto query = start(port);
    query->pushBackDeviceChangeMsg(passEvent(port));
    ASSERT_TRUE(waitPassEnded(1));
    EXPECT_TRUE(m_services->requests().empty());
    const auto entry = m_services->entry(port);
    ASSERT_EQ(entry.cascades.size(), 1u);
    EXPECT_EQ(entry.cascades[0].cascadeDeviceKey, "6699");
    EXPECT_EQ(entry.cascades[0].deviceProductName, "6699");
    EXPECT_EQ(entry.cascades[0].moduleId, 0x1A2B);
    EXPECT_EQ(entry.cascades[0].maxHugePacketLen, 256);
    EXPECT_TRUE(entry.cascades[0].firstSenderSN.empty());
    EXPECT_TRUE(entry.cascades[0].deviceMacAddr.empty());
}

TEST_F(IdentityPass, AQueryThatCannotBeQueuedStillEndsThePass)
{
    m_services->registerPort(kPort, INTER_ST::LinkType_LAN);
    m_services->nextDistributeResult = 8;
    auto query = start(kPort);
    query->pushBackDeviceChangeMsg(passEvent(kPort));
    ASSERT_TRUE(waitPassEnded(1));
    EXPECT_FALSE(query->isFinding());
    EXPECT_EQ(m_services->requests().size(), 1u) << "the sort write failed, no cascade query follows";
}

TEST_F(IdentityPass, RepliesOfARemovedPassAreDropped)
{
    m_services->registerPort(kPort, INTER_ST::LinkType_LAN);
    auto query = start(kPort);
    query->pushBackDeviceChangeMsg(passEvent(kPort));
    const auto first = request(2);
    ASSERT_TRUE(first);
    auto remove = std::make_shared<DeviceChangeMsgData>();
    remove->linkPortDesc = kPort;
    remove->m_emLinkType = INTER_ST::LinkType_LAN;
    remove->m_emDevPortChangeType = REMOVEONE;
    query->pushBackDeviceChangeMsg(remove);
    ASSERT_TRUE(waitPassEnded(1));
    EXPECT_FALSE(query->isFinding());
    // The late reply of the ended pass neither records a device nor asks the next index.
    query->onDealDeviceBasicInfoRsp(goodReply(*first, identityBlock(Identity{})));
    EXPECT_EQ(m_services->requests().size(), 2u);
    EXPECT_EQ(m_services->searchEnds().size(), 1u);
}

TEST_F(IdentityPass, DuplicateAddEventsAreDroppedAndAnExistingPortIsNotAddedAgain)
{
    auto query = std::make_shared<DeviceBaseInfoQuery>(kPort);
    m_queries.push_back(query);
    auto add = std::make_shared<LanDeviceChangeMsgData>();
    add->linkPortDesc = kPort;
    add->m_emLinkType = INTER_ST::LinkType_LAN;
    add->m_emDevPortChangeType = ADDONE;
    add->netCardIp = "10.0.0.1";
    query->pushBackDeviceChangeMsg(add);
    query->pushBackDeviceChangeMsg(std::make_shared<LanDeviceChangeMsgData>(*add));
    ASSERT_TRUE(query->init()) << "the thread starts after both events were queued";
    ASSERT_TRUE(request(2)) << "one add, one pass";
    ASSERT_TRUE(m_services->isExistDeviceObj(kPort));
    query->pushBackDeviceChangeMsg(std::make_shared<LanDeviceChangeMsgData>(*add));
    EXPECT_FALSE(m_services->waitForRequests(3, 300)) << "a second add of a registered port starts nothing";
}

} // namespace
