#include "autoreportaccepter.h"
#include "checkdeviceconnection.h"
#include "devicebaseinfoquery.h"
#include "devicebookfixture.h"
#include "devicefindcore.h"
#include "emulateddevice.h"
#include "frame.h"
#include "zel_tools.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace devicebooktest;

namespace {

class Heartbeat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadServerCfg(m_home, {{"LocalDeviceHeartBeatCFG", "TryCheckConnectCount", "2"},
                                           {"LocalDeviceHeartBeatCFG", "OnLineCheckInterval", "300"}}));
        m_services = std::make_shared<FakeServices>();
        DeviceBookServices::set(m_services);
    }
    void TearDown() override { DeviceBookServices::set(nullptr); }

    void watch(const std::string &port, bool checked = true)
    {
        m_services->registerPort(port, INTER_ST::LinkType_LAN);
        DeviceBookHeartbeat fields;
        fields.linkPortDesc = port;
        fields.linkType = INTER_ST::LinkType_LAN;
        fields.curTimeOut = 100;
        fields.lastReplyTime = ZEL_TOOLS::getCurMillisecond();
        fields.isCheckDeviceConnetion = checked;
        m_services->setHeartbeat(port, fields);
    }
    std::vector<std::shared_ptr<INTER_ST::ProtolData_Request>> checks(const std::string &port)
    {
        std::vector<std::shared_ptr<INTER_ST::ProtolData_Request>> found;
        for (const auto &request : m_services->requests())
            if (request->linkPortDesc == port && request->msgSourceType_ == INTER_ST::MsgSource_ConnectionCheck)
                found.push_back(request);
        return found;
    }

    logcapture::TempHome m_home;
    std::shared_ptr<FakeServices> m_services;
};

TEST_F(Heartbeat, SilentDeviceIsRemovedAfterTheConfiguredChecks)
{
    const std::string port = "10.9.0.1:5200@hb";
    const std::string quiet = "10.9.0.2:5200@hb";
    watch(port);
    watch(quiet, false);
    const uint64_t start = ZEL_TOOLS::getCurMillisecond();
    CheckDeviceConnection heartbeat(50, 20);
    ASSERT_TRUE(heartbeat.init());
    ASSERT_TRUE(m_services->waitFor([&] { return !m_services->destroyed().empty(); }, 5000));
    const uint64_t removedAfter = ZEL_TOOLS::getCurMillisecond() - start;
    heartbeat.unInit();

    const auto sent = checks(port);
    ASSERT_EQ(sent.size(), 2u) << "two checks, then the removal";
    for (const auto &check : sent) {
        EXPECT_EQ(check->packagekey_, "CHECK_DEVCONNECT_CLIENT_KEY");
        EXPECT_EQ(check->thirdGenRequest.destinationAddress, 0);
        EXPECT_EQ(registerOf(*check), 0u);
        EXPECT_EQ(check->thirdGenRequest.validDataLength, 4u);
        EXPECT_EQ(check->timeout, 4500u);
    }
    EXPECT_EQ(m_services->destroyed(), std::vector<std::string>{port});
    // Each check restarts the silence: removal comes three check intervals after the
    // last answer.
    EXPECT_GE(removedAfter, 900u);
    EXPECT_TRUE(checks(quiet).empty()) << "an unwatched device is never checked";
}

TEST_F(Heartbeat, GoodCheckReplyResetsTheCount)
{
    const std::string port = "10.9.0.3:5200@hb";
    watch(port);
    CheckDeviceConnection heartbeat(50, 20);
    ASSERT_TRUE(heartbeat.init());
    for (std::size_t answered = 0; answered < 4; ++answered) {
        ASSERT_TRUE(m_services->waitFor([&] { return checks(port).size() > answered; }, 3000));
        const auto check = checks(port)[answered];
        DeviceFindCore::instance()->dealDeviceResponseData(port, goodReply(*check, std::string(4, '\0')));
        ASSERT_TRUE(m_services->waitFor(
            [&] { return m_services->entry(port).heartbeat.nAlreadyTryCheckDeviceTimes == 0; }, 3000));
    }
    heartbeat.unInit();
    EXPECT_TRUE(m_services->destroyed().empty()) << "a device that answers its checks stays";
}

// A hold (special mode, exclusive use) switches the check off; a check already on its
// way is refused by the hold. Its answer must not switch the check on again, or the
// following refused checks would remove the held device.
TEST_F(Heartbeat, ACheckRefusedByAHoldLeavesTheCheckOffAndTheHeldDeviceStays)
{
    const std::string port = "10.9.0.4:5200@hb";
    watch(port);
    INTER_ST::CascadeData first;
    first.cascadeDeviceKey = "HELD-KEY";
    m_services->updateDeviceCascadeInfo(port, first);
    CheckDeviceConnection heartbeat(50, 20);
    ASSERT_TRUE(heartbeat.init());
    ASSERT_TRUE(m_services->waitFor([&] { return !checks(port).empty(); }, 3000)) << "the first check";
    m_services->hold("HELD-KEY", "holder");
    m_services->setIsCheckDeviceConnection(port, false);
    DeviceFindCore::instance()->dealDeviceResponseData(port, replyTo(*checks(port)[0], 9, 7, 255));
    // Unchecked, nothing more happens: the device would be removed after about 900 ms.
    const bool more = m_services->waitFor([&] { return checks(port).size() > 1 || !m_services->destroyed().empty(); },
                                          2000);
    EXPECT_FALSE(more) << checks(port).size() << " checks";
    EXPECT_FALSE(m_services->entry(port).heartbeat.isCheckDeviceConnetion);

    // The hold ends and switches the check on: the next check is answered and counts.
    m_services->hold("HELD-KEY", std::string());
    m_services->setIsCheckDeviceConnection(port, true);
    ASSERT_TRUE(m_services->waitFor([&] { return checks(port).size() > 1; }, 3000)) << "a check after the hold";
    DeviceFindCore::instance()->dealDeviceResponseData(port, goodReply(*checks(port).back(), std::string(4, '\0')));
    ASSERT_TRUE(m_services->waitFor(
        [&] { return m_services->entry(port).heartbeat.nAlreadyTryCheckDeviceTimes == 0; }, 3000));
    heartbeat.unInit();
    EXPECT_TRUE(m_services->destroyed().empty());
}

// Frames as a device sends them on its own: 55 AA, the push code at byte 10.
devemu::Bytes reportFrame(uint8_t code, bool goodChecksum = true)
{
    devemu::frame::Report report;
    report.code = code;
    report.address = 0x13000000;
    report.data = {0x01, 0x02, 0x03};
    devemu::Bytes frame = devemu::frame::buildReport(report);
    if (!goodChecksum)
        frame.back() ^= 0x01;
    return frame;
}

class AutoReports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadServerCfg(m_home, {{"DeviceCommunicationPort", "ConnectToDevicePort", "5222"}}));
        m_services = std::make_shared<FakeServices>();
        DeviceBookServices::set(m_services);
        m_port = "127.0.0.5:5222@" + DeviceChangeMsgData::serverPortDesc();
        m_services->registerPort(m_port, INTER_ST::LinkType_LAN);
        INTER_ST::CascadeData first;
        first.cascadeDeviceKey = "REPORTER-KEY";
        m_services->updateDeviceCascadeInfo(m_port, first);
        m_accepter = std::make_unique<AutoReportAccepter>("127.0.0.1", 0);
        ASSERT_TRUE(m_accepter->init());
    }
    void TearDown() override
    {
        m_accepter->unInit();
        DeviceBookServices::set(nullptr);
    }
    std::vector<std::shared_ptr<INTER_ST::DeviceAutoReport_Response>> reports()
    {
        std::vector<std::shared_ptr<INTER_ST::DeviceAutoReport_Response>> found;
        for (const auto &answer : m_services->answers())
            if (auto report = std::dynamic_pointer_cast<INTER_ST::DeviceAutoReport_Response>(answer.first))
                found.push_back(report);
        return found;
    }

    logcapture::TempHome m_home;
    std::shared_ptr<FakeServices> m_services;
    std::string m_port;
    std::unique_ptr<AutoReportAccepter> m_accepter;
};

TEST_F(AutoReports, AcknowledgedForwardedAndBadOnesDropped)
{
    devemu::DeviceConfig config;
    config.bindAddress = "127.0.0.5";
    devemu::EmulatedDevice reporter(config);
    const uint16_t port = m_accepter->boundPort();

    const auto ack = reporter.sendUdpReport(reportFrame(0x10), "127.0.0.1", port, 2000);
    ASSERT_TRUE(ack.has_value()) << "code 0x10 is acknowledged to the sender";
    ASSERT_GE(ack->size(), 20u);
    EXPECT_EQ((*ack)[0], 0xAA);
    EXPECT_EQ((*ack)[1], 0x55);
    ASSERT_TRUE(m_services->waitFor([&] { return reports().size() == 1; }));
    const auto first = reports()[0];
    EXPECT_EQ(first->msgtype_, INTER_ST::MSG_DeviceAutoReport_Response);
    EXPECT_EQ(first->packagekey_, "AUTO_CONNECT_DEVICE_CLIENT_KEY");
    EXPECT_EQ(first->deviceKey, "REPORTER-KEY");
    EXPECT_EQ(first->protocolVersion, "3rdQuill-proto");
    EXPECT_EQ(first->proxyLabelNo, 0u);
    EXPECT_EQ(first->errorCode.packageResult, 0);
    EXPECT_EQ(first->errorCode.commResult, 1);
    EXPECT_EQ(first->errorCode.ackResult, 0);
    EXPECT_EQ(first->thirdGenResponse.code, 0x10);
    EXPECT_EQ(m_services->answers()[0].second, "127.0.0.5:5222");

    const auto ack16 = reporter.sendUdpReport(reportFrame(0x16), "127.0.0.1", port, 2000);
    ASSERT_TRUE(ack16.has_value()) << "code 0x16 is acknowledged as well";
    ASSERT_GE(ack16->size(), 20u);
    EXPECT_EQ((*ack16)[0], 0xAA);
    EXPECT_EQ((*ack16)[1], 0x55);
    ASSERT_TRUE(m_services->waitFor([&] { return reports().size() == 2; }));
    EXPECT_EQ(reports()[1]->thirdGenResponse.code, 0x16);

    EXPECT_FALSE(reporter.sendUdpReport(reportFrame(0x18), "127.0.0.1", port, 300).has_value())
        << "code 0x18 is forwarded, not acknowledged";
    ASSERT_TRUE(m_services->waitFor([&] { return reports().size() == 3; }));

    devemu::Bytes two = reportFrame(0x18);
    const devemu::Bytes second = reportFrame(0x18);
    two.insert(two.end(), second.begin(), second.end());
    reporter.sendUdpReport(two, "127.0.0.1", port, 0);
    ASSERT_TRUE(m_services->waitFor([&] { return reports().size() == 5; })) << "two frames, two messages";

    reporter.sendUdpReport(reportFrame(0x18, false), "127.0.0.1", port, 0);
    reporter.sendUdpReport(devemu::Bytes{'n', 'o', 'i', 's', 'e'}, "127.0.0.1", port, 0);
    devemu::DeviceConfig strangerConfig;
    strangerConfig.bindAddress = "127.0.0.6";
    devemu::EmulatedDevice stranger(strangerConfig);
    EXPECT_FALSE(stranger.sendUdpReport(reportFrame(0x10), "127.0.0.1", port, 300).has_value())
        << "a sender that is no registered device gets nothing back";
    reporter.sendUdpReport(reportFrame(0x18), "127.0.0.1", port, 0);
    ASSERT_TRUE(m_services->waitFor([&] { return reports().size() == 6; }));
    EXPECT_EQ(reports().size(), 6u) << "bad checksum, noise and the stranger gave no message";
}

TEST_F(AutoReports, AcknowledgementsToOneSenderAreRateLimited)
{
    // One datagram carrying more acknowledged reports than one second allows.
    const int frames = AutoReportAccepter::kMaxAcksPerSecond + 5;
    devemu::Bytes burst;
    for (int i = 0; i < frames; ++i) {
        const devemu::Bytes frame = reportFrame(0x10);
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    ASSERT_LE(burst.size(), AutoReportAccepter::kReceiveBufferSize);

    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(0x7F000005); // 127.0.0.5, the registered device
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&from), sizeof(from)), 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(m_accepter->boundPort());
    ASSERT_EQ(::sendto(fd, burst.data(), burst.size(), 0, reinterpret_cast<sockaddr *>(&to), sizeof(to)),
              static_cast<ssize_t>(burst.size()));

    ASSERT_TRUE(m_services->waitFor([&] { return static_cast<int>(reports().size()) == frames; }))
        << "every report is forwarded";
    // The acknowledgements allowed went out before the reports after them were forwarded.
    int acks = 0;
    char buffer[256];
    while (::recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT) > 0)
        ++acks;
    ::close(fd);
    EXPECT_EQ(acks, AutoReportAccepter::kMaxAcksPerSecond);
}

TEST_F(AutoReports, PortInUseFailsTheStart)
{
    AutoReportAccepter second("127.0.0.1", m_accepter->boundPort());
    EXPECT_FALSE(second.init());
}

} // namespace
