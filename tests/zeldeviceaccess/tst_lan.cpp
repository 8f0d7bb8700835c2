// The LAN link against the device emulator on 127.0.0.1.
#include "emulateddevice.h"
#include "lancontroller.h"
#include "linkprobe.h"

#include <threadwait.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

using linkprobe::Consumer;
using linkprobe::Owner;

namespace {

std::string desc(uint16_t port)
{
    return "127.0.0.1:" + std::to_string(port) + "@Mac_host_206";
}

// A socket bound to a free loopback port: listening (optionally never accepting) or not.
struct LoopbackSocket
{
    int fd = -1;
    uint16_t port = 0;
    explicit LoopbackSocket(bool listening)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0 in the zeroed address, which lets bind pick a free one; getsockname
        // then tells which.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a));
        socklen_t size = sizeof(a);
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &size);
        port = ntohs(a.sin_port);
        // Without listen the port is taken but connecting to it is refused. The backlog of 0 keeps
        // the queue of a listener as short as possible, so a few connections fill it.
        if (listening)
            ::listen(fd, 0);
    }
    // The socket stays open for the life of the object, which keeps other programs from getting
    // the port meanwhile.
    ~LoopbackSocket() { ::close(fd); }
};

// Members are destroyed in reverse order, so the fixture lets go of its link while the emulated
// device still exists.
struct LanFixture : ::testing::Test
{
    devemu::EmulatedDevice device;
    std::shared_ptr<LanController> link;
    std::shared_ptr<Consumer> consumer = std::make_shared<Consumer>();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();

    void SetUp() override
    {
        // The device starts first because the description needs the port it was given; 0 asks for
        // a free one. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(device.startTcp(0)) << device.lastError();
        link = std::make_shared<LanController>(desc(device.tcpPort()));
        consumer->attach(link.get());
        link->setDeviceAccesser(consumer);
        link->setDeviceController(owner);
    }
    // One read request and its whole reply.
    void roundTrip()
    {
        // Emptied first so that the 24 bytes awaited below can only be those of this reply. A
        // failed ASSERT in this helper leaves the helper, not the test that called it.
        consumer->clear();
        ASSERT_EQ(link->write(linkprobe::kReadFrame, 0, linkprobe::kReadFrame.size()), 0);
        const std::string reply = consumer->waitFor(24);
        ASSERT_EQ(reply.size(), 24u);
        EXPECT_EQ(reply.substr(0, 4), linkprobe::hex("AA 55 00 01"));
        EXPECT_EQ(reply.substr(16, 2), linkprobe::hex("04 00"));
    }
};

} // namespace

// Covers the parser alone, then a link built on a description it refuses. The "@" part is
// optional, the address and the port are not.
TEST(LanLink, PortDescriptions)
{
    struct Case
    {
        const char *desc;
        bool ok;
        const char *ip;
        uint16_t port;
    };
    // The rows sit on the edges: 65535 is the highest port and 65536 no longer fits, 0 is refused,
    // and so are a missing port, address or colon and a letter among the digits.
    const Case cases[] = {
        {"192.168.0.10:5200@Mac_host_206", true, "192.168.0.10", 5200},
        {"127.0.0.1:15200@Mac_host_206", true, "127.0.0.1", 15200},
        {"127.0.0.1:65535", true, "127.0.0.1", 65535},
        {"127.0.0.1:65536@srv", false, "", 0},
        {"127.0.0.1:0@srv", false, "", 0},
        {"127.0.0.1:@srv", false, "", 0},
        {":5200@srv", false, "", 0},
        {"127.0.0.1@srv", false, "", 0},
        {"127.0.0.1:52a0@srv", false, "", 0},
    };
    for (const auto &c : cases) {
        // Fresh for each row, so a result cannot be carried over from the one before.
        std::string ip;
        uint16_t port = 0;
        EXPECT_EQ(LanController::parsePortDesc(c.desc, ip, port), c.ok) << c.desc;
        // For refused rows the address and port in the table are fillers and are not compared.
        if (c.ok) {
            EXPECT_EQ(ip, c.ip);
            EXPECT_EQ(port, c.port);
        }
    }
    // A description that does not parse leaves the link closed without a client.
    auto link = std::make_shared<LanController>("127.0.0.1@srv");
    // With no client made, the port reads 0, the address is empty and a write gives 202, the code
    // of a link that is not open.
    link->open();
    EXPECT_FALSE(link->m_bIsOpen);
    EXPECT_EQ(link->getPort(), 0);
    EXPECT_EQ(link->getIp(), "");
    EXPECT_EQ(link->write("x", 0, 1), 202);
}

TEST_F(LanFixture, SendAndReceiveOnAFiveDigitPort)
{
    // Stops the test where the system hands out lower ports, since a shorter number would not
    // exercise the five-digit case.
    ASSERT_GE(device.tcpPort(), 10000) << "ephemeral ports have five digits here";
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    EXPECT_EQ(link->getPort(), device.tcpPort());
    EXPECT_EQ(link->getIp(), "127.0.0.1");
    roundTrip();
    // The second trip shows that the connection stays usable after a reply.
    roundTrip();
    ASSERT_TRUE(device.waitForRequests(2, 2000));
    EXPECT_EQ(device.requests().front().frameBytes,
              devemu::Bytes(linkprobe::kReadFrame.begin(), linkprobe::kReadFrame.end()));
    // A reply split into single bytes reaches the consumer as several calls, in order.
    device.injectFault(3, devemu::Fault::splitBytes(1));
    // Two requests went before, so this is the third, the one the fault was set for. The consumer
    // gathers the single bytes until all 24 are there.
    roundTrip();
    EXPECT_EQ(owner->count(), 0);
}

// Runs the same loss twice, once by an orderly close and once by a reset, as the two reach a
// socket differently: the first as an end of stream, the second as an error.
TEST_F(LanFixture, OneOfflineNoticeWhenTheDeviceCloses)
{
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "orderly close");
        // Each loss ends its link for good: recovery makes a new one.
        auto lanLink = std::make_shared<LanController>(desc(device.tcpPort()));
        consumer->attach(lanLink.get());
        lanLink->setDeviceAccesser(consumer);
        lanLink->setDeviceController(owner);
        // roundTrip() writes through the fixture's link, so the new one has to take its place.
        link = lanLink;
        // Taken before open(), because the device's count carries over from the first round.
        const std::size_t accepted = device.acceptedCount();
        link->open();
        ASSERT_TRUE(link->m_bIsOpen);
        // The system can complete a connect before the device has accepted it, so open() may
        // return early. The loop gives the device up to 200 times 10 ms; otherwise the closing
        // below could miss the new connection.
        for (int i = 0; i < 200 && device.acceptedCount() == accepted; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(device.waitForConnections(1, 2000));
        roundTrip();
        // The owner serves both rounds, so each counts from where it stands: 0 in the first, 1 in
        // the second.
        const int before = owner->count();
        if (reset)
            device.resetConnections();
        else
            device.closeConnections();
        EXPECT_EQ(owner->waitForNotices(before + 1), before + 1);
        // Reaching the count is not enough; holding it for 300 ms catches a second notice that
        // comes late.
        EXPECT_TRUE(LumeoTest::Threads::holdsFor([&] { return owner->count() == before + 1; }, 300))
            << "told once; told " << owner->count() - before << " times";
        EXPECT_EQ(owner->desc(), link->m_strLinkPortDesc);
        EXPECT_EQ(owner->type(), INTER_ST::LinkType_LAN);
        EXPECT_FALSE(link->m_bIsOpen);
        EXPECT_EQ(link->write(linkprobe::kReadFrame, 0, linkprobe::kReadFrame.size()), 202);
        // The link does not reconnect through open(): its socket is gone.
        const std::size_t acceptedBefore = device.acceptedCount();
        link->open();
        EXPECT_FALSE(link->m_bIsOpen);
        // The count is watched for a while because an unwanted connection could be accepted after
        // open() has returned.
        EXPECT_TRUE(LumeoTest::Threads::holdsFor([&] { return device.acceptedCount() == acceptedBefore; }, 100))
            << "the device accepted " << device.acceptedCount() - acceptedBefore << " connections";
        EXPECT_EQ(owner->count(), before + 1);
        link->close();
    }
}

// A close that was asked for must not look like a loss, so the owner's count stays 0 to the end.
TEST_F(LanFixture, CloseIsSilentAndTheLinkStaysClosed)
{
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    roundTrip();
    link->close();
    EXPECT_FALSE(link->m_bIsOpen);
    EXPECT_EQ(link->write(linkprobe::kReadFrame, 0, linkprobe::kReadFrame.size()), 202);
    // open() after close() keeps its client and fails its connect (no socket).
    const std::size_t accepted = device.acceptedCount();
    link->open();
    EXPECT_FALSE(link->m_bIsOpen);
    // The port survives a failed reopening, unlike in a link whose description never parsed, where
    // it reads 0.
    EXPECT_EQ(link->getPort(), device.tcpPort());
    EXPECT_EQ(link->write(linkprobe::kReadFrame, 0, linkprobe::kReadFrame.size()), 202);
    EXPECT_TRUE(LumeoTest::Threads::holdsFor([&] { return device.acceptedCount() == accepted; }, 100))
        << "the device accepted " << device.acceptedCount() - accepted << " connections";
    // The link going away closes its connection.
    link.reset();
    // Polled because the device learns of the closing on its own schedule.
    EXPECT_TRUE(LumeoTest::Threads::waitUntil([&] { return device.connectionCount() == 0u; }, 10000))
        << "awaited the connection closed; the device holds " << device.connectionCount();
    EXPECT_EQ(owner->count(), 0);
}

// The two cases share the 900 ms mark: a refusal must return sooner, an unanswered connect must
// wait at least that long and then give up.
TEST(LanLink, RefusedAndBlackHoleConnectsAreBounded)
{
    {
        LoopbackSocket closedPort(false);
        auto link = std::make_shared<LanController>(desc(closedPort.port));
        const auto start = std::chrono::steady_clock::now();
        link->open();
        EXPECT_FALSE(link->m_bIsOpen);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    }
    {
        // A listener that never accepts and whose queue is full drops new connections.
        LoopbackSocket listener(true);
        std::vector<int> fillers;
        // Four connections are more than a backlog of 0 holds on Linux, so the link's own connect
        // comes to a full queue.
        for (int i = 0; i < 4; ++i) {
            // Non-blocking, since a blocking connect would hang here once the queue is full.
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(listener.port);
            ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a));
            fillers.push_back(fd);
        }
        // Gives the fillers time to take their places before the link tries.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        auto link = std::make_shared<LanController>(desc(listener.port));
        const auto start = std::chrono::steady_clock::now();
        link->open();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(link->m_bIsOpen);
        // The lower bound proves that the queue really was full; a connect that got through would
        // return at once.
        EXPECT_GE(elapsed, std::chrono::milliseconds(900));
        EXPECT_LT(elapsed, std::chrono::milliseconds(3000));
        // Closed only after the measurement, so they occupy the queue throughout it.
        for (const int fd : fillers)
            ::close(fd);
    }
}
