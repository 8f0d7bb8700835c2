#include "devicebooktest.h"
#include "instancelinuxserver.h"
#include "zelservermessageproxy.h"

#include "fakezelserver.h"
#include "reservedport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace DeviceBookTest;
using VYPROXY_LINUX_CLIENT::InstanceLinuxServer;

namespace {

// This has to be a macro: FAIL and GTEST_SKIP return from the function they stand in, so in a
// helper they would leave only the helper. Expanded in SetUp, either one keeps the test body from
// running. Under CI a missing namespace is a failure, so the tests cannot drop out unnoticed.
#define REQUIRE_OWN_PID_NAMESPACE()                                                              \
    do {                                                                                         \
        if (!DeviceBookTest::isolated()) {                                                       \
            if (qEnvironmentVariableIsSet("CI"))                                                 \
                FAIL() << "no PID namespace for the server process tests";                       \
            GTEST_SKIP() << "no PID namespace (unshare --pid) here: server process tests skipped"; \
        }                                                                                        \
    } while (false)

class DeviceBookProcesses : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_OWN_PID_NAMESPACE(); }
    void TearDown() override
    {
        // gtest calls TearDown after a skipped SetUp as well, when no test body has fetched the
        // book.
        DeviceBook::getInstance()->disconnetServer();
        DeviceBook::deleteInstance();
    }

    // Held until the relay is gone, so nothing ever answers there.
    LumeoTest::ReservedPort silentPort;
};

// The foreign program runs throughout under the server's name, so a stop that went by name alone
// would end it too. Its pid is compared after each closeServer().
TEST_F(DeviceBookProcesses, CloseServerStopsOnlyTheServerOfItsOwnBundle)
{
    TempBundle bundle;
    ForeignProgram foreign;
    ASSERT_GT(foreign.start(), 0);
    DeviceBook *book = DeviceBook::getInstance();

    // With no server path the default bundle beside this program is meant: not running.
    book->closeServer();
    EXPECT_EQ(processesOf(foreign.executable()), QList<qint64>{foreign.pid()});

    book->setProxyServerPath(bundle.path());
    ASSERT_TRUE(book->startProcess(bundle.path()));
    // The new process may not show the bundle's path at once, so the test waits until it does;
    // closing earlier could find nothing to stop.
    ASSERT_TRUE(waitUntil([&]() { return processesOf(bundle.executable()).size() == 1; }));
    book->closeServer();
    EXPECT_TRUE(waitUntil([&]() { return processesOf(bundle.executable()).isEmpty(); }));
    EXPECT_EQ(processesOf(foreign.executable()), QList<qint64>{foreign.pid()});
}

TEST_F(DeviceBookProcesses, ReconnectStartsTheServerOnlyWhenItIsMissing)
{
    TempBundle bundle;
    ASSERT_NE(silentPort.port(), 0);
    configuredRelay(silentPort.port());
    DeviceBook *book = DeviceBook::getInstance();
    book->setProxyServerPath(bundle.path());

    // Missing: the proxy starts it; nothing answers on the port, so no registration.
    EXPECT_FALSE(book->reconnectdev());
    ASSERT_TRUE(waitUntil([&]() { return processesOf(bundle.executable()).size() == 1; }));
    const qint64 pid = processesOf(bundle.executable()).first();

    // Running: not started again.
    EXPECT_FALSE(book->reconnectdev());
    // Comparing the pid, not just the number of processes, also rules out that the server was
    // stopped and started again.
    EXPECT_EQ(processesOf(bundle.executable()), QList<qint64>{pid});
    book->closeServer();
    EXPECT_TRUE(waitUntil([&]() { return processesOf(bundle.executable()).isEmpty(); }));
}

// Another program on 127.0.0.1 that takes connections and never answers, counting them.
class SilentListener
{
public:
    // The port in the zeroed address is 0, so the kernel picks a free one and getsockname() reads
    // it back. If a step fails, port() stays 0 and no thread starts, which is why a test checks
    // the port first.
    SilentListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0 || ::listen(m_fd, 16) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&at), &length) != 0)
            return;
        m_port = ntohs(at.sin_port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd waiting{m_fd, POLLIN, 0};
                // The wait ends after 50 milliseconds at the latest, so the loop notices m_stop
                // soon even when nobody connects; a blocking accept could hold up the join in the
                // destructor for good.
                if (::poll(&waiting, 1, 50) <= 0)
                    continue;
                const int accepted = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (accepted >= 0) {
                    // The connection is kept open unanswered. Closing it would show the client an
                    // end of stream instead of silence.
                    m_accepted.push_back(accepted);
                    ++m_count;
                }
            }
        });
    }
    ~SilentListener()
    {
        // The order matters: once the thread is joined, nothing else touches m_accepted or polls
        // m_fd, so the descriptors can be closed without a lock.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (int fd : m_accepted)
            ::close(fd);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    std::uint16_t port() const { return m_port; }
    int connections() const { return m_count; }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
    // The stop flag and the count are atomic because the test's thread and the accepting thread
    // both use them.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    std::vector<int> m_accepted; // the accepting thread's only
    std::thread m_thread;
};

// While another program holds the server's port, every reconnect logs in again: it is
// told the port is held by the login that goes unanswered, not skipped because an
// earlier one was.
TEST_F(DeviceBookProcesses, EveryReconnectLogsInAgainWhileAnotherProgramHoldsTheServersPort)
{
    TempBundle bundle;
    SilentListener foreign;
    ASSERT_NE(foreign.port(), 0);
    configuredRelay(foreign.port());
    DeviceBook *book = DeviceBook::getInstance();
    book->setProxyServerPath(bundle.path());
    QSignalSpy status(book, &DeviceBook::signals_serverStatusChanged);

    EXPECT_FALSE(book->reconnectdev());
    ASSERT_GE(foreign.connections(), 1);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toInt(), int(DeviceBook::PortTaken));
    for (int reconnect = 1; reconnect <= 2; ++reconnect) {
        SCOPED_TRACE(reconnect);
        // The count is taken anew in each round, and the check asks only for an increase, since
        // one reconnect may open more than one connection.
        const int before = foreign.connections();
        EXPECT_FALSE(book->reconnectdev());
        EXPECT_GT(foreign.connections(), before) << "the reconnect made no login";
        EXPECT_EQ(status.last().at(0).toInt(), int(DeviceBook::PortTaken));
    }
    book->closeServer();
    EXPECT_TRUE(waitUntil([&]() { return processesOf(bundle.executable()).isEmpty(); }));
}

namespace rec = VY::Proxy::Comm::Interface;

// The first device has the port's own key and the others get a number after it: portOf("portA", 2,
// 0x6208, 0) gives "portA" and "portA-1".
rec::ST_OneDeviceInfoPort_Data portOf(const std::string &key, int devices, int model, int linkType)
{
    std::vector<std::string> keys;
    for (int i = 0; i < devices; ++i)
        keys.push_back(i == 0 ? key : key + "-" + std::to_string(i));
    rec::ST_OneDeviceInfoPort_Data port =
        LumeoTest::FakeZelServer::port(key, keys, {"127.0.0.1"}, linkType);
    // FakeZelServer::port() is given no model, so each device gets it here.
    for (rec::ST_Cascade_Data &device : port.m_cascadelist)
        device.m_moduleID = model;
    return port;
}

TEST_F(DeviceBookProcesses, StartsLogsInAndPublishesTheDevicesOfTheRealRelayClient)
{
    LumeoTest::FakeZelServer server{"127.0.0.1"};
    ASSERT_TRUE(server.start());
    rec::ST_Device_List list;
    // The last argument is the link type. The checks below expect the ethernet flag for portA,
    // with 0, and not for portB, with 1. portC has a model that is not asked for.
    list.m_list_deviceData = {portOf("portA", 2, 0x6208, 0), portOf("portB", 1, 0x6208, 1),
                              portOf("portC", 1, 0x7102, 0)};
    server.setDeviceList(list);
    TempBundle bundle;
    ForeignProgram foreign;

    ZelServerMessageProxy *relay = configuredRelay(server.port());
    DeviceBook *book = DeviceBook::getInstance();
    book->setProxyServerPath(bundle.path());
    book->setNeedTogetModeIdList({0x6208});
    QSignalSpy complete(book, &DeviceBook::signals_completeConnectAllController);

    // Nothing runs yet: the proxy starts the bundle's server, logs in and asks for the
    // devices.
    ASSERT_TRUE(book->initProcess());
    // No wait is needed here: initProcess() has logged in by the time it returns true, so the
    // process it started is already there.
    EXPECT_EQ(processesOf(bundle.executable()).size(), 1);
    EXPECT_EQ(relay->thread(), book->proxyThread());
    // Someone else's program of the same name, started later.
    ASSERT_GT(foreign.start(), 0);
    EXPECT_TRUE(server.waitForCalls("send_Login_Request", 1, 5000));
    ASSERT_TRUE(waitUntil([&]() { return complete.size() >= 1; }, 10000));

    // The latest completion is read, because more than one may have arrived by now.
    const QList<STDevBaseInfo> filtered = complete.last().at(0).value<QList<STDevBaseInfo>>();
    // Two devices on portA and one on portB; the index runs on across the ports as 0, 1, 2 because
    // they share a model.
    ASSERT_EQ(filtered.size(), 3);
    const QStringList expectedPorts = {"portA", "portA", "portB"};
    for (int i = 0; i < 3; ++i) {
        STDevBaseInfo r = filtered.at(i);
        EXPECT_EQ(r.getCommPortName(), expectedPorts.at(i));
        EXPECT_EQ(r.getDevModelID(), 0x6208);
        EXPECT_EQ(r.getDevIndex(), i);
    }
    EXPECT_TRUE(STDevBaseInfo(filtered.at(0)).getBEthenetController());
    EXPECT_FALSE(STDevBaseInfo(filtered.at(2)).getBEthenetController());
    const QList<STDevBaseInfo> all = book->getAllConnectedDevices();
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(STDevBaseInfo(all.at(3)).getCommPortName(), "portC");
    // portC is in the full list although its model is not wanted, and its index is 0 as the first
    // of that model.
    EXPECT_EQ(STDevBaseInfo(all.at(3)).getDevIndex(), 0);

    // Running and logged in: a reconnect asks again without starting anything.
    const int before = server.callCount("send_Reconnect_AllDevices_Request");
    EXPECT_TRUE(book->reconnectdev());
    EXPECT_TRUE(server.waitForCalls("send_Reconnect_AllDevices_Request", before + 1, 5000));
    EXPECT_EQ(processesOf(bundle.executable()).size(), 1);

    // Disconnecting drops the proxy and its thread but is not what ends the server process;
    // closeServer() below does that.
    book->disconnetServer();
    EXPECT_EQ(InstanceLinuxServer::currentInstance(), nullptr);
    EXPECT_EQ(book->proxyThread(), nullptr);
    book->disconnetServer();
    EXPECT_EQ(book->proxyThread(), nullptr);

    book->closeServer();
    EXPECT_TRUE(waitUntil([&]() { return processesOf(bundle.executable()).isEmpty(); }));
    EXPECT_EQ(processesOf(foreign.executable()), QList<qint64>{foreign.pid()});
}

// The start's reconnect after the plug-ins joins the ask its login made while that one is
// not answered: the server hears one request, and its answer serves both. Once the answer
// came, a joining reconnect asks again; the operator's reconnect always asks.
TEST_F(DeviceBookProcesses, AReconnectJoinsTheAskStillUnansweredAndAsksOnceItWasAnswered)
{
    LumeoTest::FakeZelServer server{"127.0.0.1"};
    ASSERT_TRUE(server.start());
    rec::ST_Device_List list;
    list.m_list_deviceData = {portOf("portA", 1, 0x6208, 0)};
    server.setDeviceList(list);
    TempBundle bundle;
    ZelServerMessageProxy *relay = configuredRelay(server.port());
    ASSERT_NE(relay, nullptr);
    DeviceBook *book = DeviceBook::getInstance();
    book->setProxyServerPath(bundle.path());
    book->setNeedTogetModeIdList({0x6208});
    QSignalSpy complete(book, &DeviceBook::signals_completeConnectAllController);
    const std::string reconnectAll = "send_Reconnect_AllDevices_Request";

    // No event has run since the ask: its answer has not reached the device manager.
    ASSERT_TRUE(book->initProcess());
    ASSERT_EQ(server.callCount(reconnectAll), 1);
    // With false the reconnect may join an ask under way. The call returns true although the
    // server hears nothing new, so the count stays at 1.
    EXPECT_TRUE(book->reconnectdev(false));
    EXPECT_EQ(server.callCount(reconnectAll), 1) << "the unanswered ask was asked again";

    // The wait lets the answer reach the book, which ends the ask; from then on there is nothing
    // left to join.
    ASSERT_TRUE(waitUntil([&]() { return complete.size() >= 1; }, 10000)) << "the answer to the one ask";
    EXPECT_EQ(complete.last().at(0).value<QList<STDevBaseInfo>>().size(), 1);
    EXPECT_TRUE(book->reconnectdev(false));
    EXPECT_EQ(server.callCount(reconnectAll), 2) << "an answered ask was joined";
    // Called without an argument, the reconnect sends its own request, which makes three in all.
    EXPECT_TRUE(book->reconnectdev());
    EXPECT_EQ(server.callCount(reconnectAll), 3) << "the operator's reconnect joined one under way";
}

} // namespace
