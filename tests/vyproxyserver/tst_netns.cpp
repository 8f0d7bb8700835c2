// The endpoint seen from another computer: two network namespaces joined by a veth
// pair that this test makes (10.200.x.0/24 exists only inside them).
#include "endpointtestsupport.h"

#include "requestmessages.h"

#include <gtest/gtest.h>

#include <thrift/transport/TTransportException.h>

#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

using namespace endpointtest;

namespace {

bool runIp(const QStringList& arguments)
{
    QProcess process;
    process.start("ip", arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Two namespaces, "server" and "peer", with 10.200.N.1 and 10.200.N.2 on the two ends
// of a veth pair; removed again on destruction.
class NamespacePair
{
public:
    NamespacePair()
    {
        const auto pid = static_cast<unsigned>(::getpid());
        const QString tag = QString::number(pid % 100000) + QString::number(s_counter++);
        m_server = "vyps" + tag + "s";
        m_peer = "vyps" + tag + "p";
        const QString serverLink = "vy" + tag + "s";
        const QString peerLink = "vy" + tag + "p";
        const QString subnet = "10.200." + QString::number(pid % 250 + 1) + ".";
        serverAddress = (subnet + "1").toStdString();
        peerAddress = (subnet + "2").toStdString();
        m_ok = runIp({"netns", "add", m_server}) && (m_madeServer = true) && runIp({"netns", "add", m_peer})
            && (m_madePeer = true)
            && runIp({"-n", m_server, "link", "add", serverLink, "type", "veth", "peer", "name", peerLink, "netns",
                      m_peer})
            && runIp({"-n", m_server, "addr", "add", subnet + "1/24", "dev", serverLink})
            && runIp({"-n", m_peer, "addr", "add", subnet + "2/24", "dev", peerLink})
            && runIp({"-n", m_server, "link", "set", serverLink, "up"})
            && runIp({"-n", m_peer, "link", "set", peerLink, "up"})
            && runIp({"-n", m_server, "link", "set", "lo", "up"}) && runIp({"-n", m_peer, "link", "set", "lo", "up"});
    }
    ~NamespacePair()
    {
        if (m_madePeer)
            runIp({"netns", "del", m_peer});
        if (m_madeServer)
            runIp({"netns", "del", m_server});
    }

    bool ok() const { return m_ok; }

    // Runs `work` on a thread of its own inside one of the namespaces; every socket and
    // thread it creates stays there.
    bool runInServer(const std::function<void()>& work) { return runIn(m_server, work); }
    bool runInPeer(const std::function<void()>& work) { return runIn(m_peer, work); }

    std::string serverAddress;
    std::string peerAddress;

private:
    static bool runIn(const QString& name, const std::function<void()>& work)
    {
        bool entered = false;
        std::thread thread([&] {
            const std::string path = "/var/run/netns/" + name.toStdString();
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            entered = fd >= 0 && ::setns(fd, CLONE_NEWNET) == 0;
            if (fd >= 0)
                ::close(fd);
            if (entered)
                work();
        });
        thread.join();
        return entered;
    }

    static inline std::atomic<int> s_counter{0};
    QString m_server;
    QString m_peer;
    bool m_madeServer = false;
    bool m_madePeer = false;
    bool m_ok = false;
};

bool connects(const std::string& address, std::uint16_t port)
{
    auto protocol = VY::Service::createClientProtocol(address, port);
    try {
        protocol->getTransport()->open();
        Rpc::ProxyForServerClient(protocol).ping();
        protocol->getTransport()->close();
        return true;
    } catch (const apache::thrift::TException&) {
        return false;
    }
}

class FromAnotherComputer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!pair.ok()) {
            if (std::getenv("CI"))
                FAIL() << "network namespaces could not be made (needs root and iproute2)";
            GTEST_SKIP() << "network namespaces could not be made (needs root and iproute2); skipped outside CI";
        }
    }

    NamespacePair pair;
};

} // namespace

TEST_F(FromAnotherComputer, NoConnectionWhileListeningOnLoopback)
{
    Endpoint endpoint;
    std::uint16_t port = 0;
    bool ownLoopback = false;
    ASSERT_TRUE(pair.runInServer([&] {
        if (endpoint.start(Loopback, 0)) {
            port = endpoint.port();
            ownLoopback = connects(Loopback, port);
        }
    }));
    ASSERT_NE(port, 0);
    EXPECT_TRUE(ownLoopback);

    bool peerConnected = true;
    ASSERT_TRUE(pair.runInPeer([&] { peerConnected = connects(pair.serverAddress, port); }));
    EXPECT_FALSE(peerConnected);
}

TEST_F(FromAnotherComputer, FileRequestsFromThatPeerAreRefused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = std::filesystem::canonical(folder.path().toStdString()).string() + "/frames.bin";
    std::ofstream(file) << "data";

    Endpoint endpoint;
    std::uint16_t port = 0;
    ASSERT_TRUE(pair.runInServer([&] {
        if (endpoint.start("0.0.0.0", 0))
            port = endpoint.port();
    }));
    ASSERT_NE(port, 0);

    bool fileAccepted = true;
    bool dataAccepted = false;
    bool peerConnected = false;
    ASSERT_TRUE(pair.runInPeer([&] {
        auto protocol = VY::Service::createClientProtocol(pair.serverAddress, port);
        try {
            protocol->getTransport()->open();
            peerConnected = true;
            Rpc::ProxyForServerClient server(protocol);
            Rpc::ST_ProtolDataFile_Request fileRequest;
            fileRequest.m_requstHeader = header(1, "remote", 1000);
            fileRequest.m_onePort_RequstInfo.m_nPackageRWType = 1;
            fileRequest.m_strFilePath = file;
            fileAccepted = server.send_ProtoDataFile_Request(fileRequest);
            Rpc::ST_ProtolData_Request dataRequest;
            dataRequest.m_requstHeader = header(2, "remote", 1000);
            dataAccepted = server.send_ProtoData_Request(dataRequest);
            protocol->getTransport()->close();
        } catch (const apache::thrift::TException& error) {
            ADD_FAILURE() << error.what();
        }
    }));
    ASSERT_TRUE(peerConnected);
    EXPECT_FALSE(fileAccepted);
    EXPECT_TRUE(dataAccepted);
    EXPECT_TRUE(endpoint.core->messagesOfType(INTER_ST::MSG_ProtolDataFile_Request).empty());
    ASSERT_EQ(endpoint.core->messagesOfType(INTER_ST::MSG_ProtolData_Request).size(), 1u);
    // The core learns the real peer of the connection.
    EXPECT_EQ(endpoint.core->peersOfType(INTER_ST::MSG_ProtolData_Request),
              std::vector<std::string>{pair.peerAddress});
}
