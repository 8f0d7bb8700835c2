// The endpoint seen from another computer: two network namespaces joined by a veth
// pair that this test makes (10.231.9.0/24 exists only inside them).
#include "netnspair.h"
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

    LumeoTest::NetnsPair pair;
};

} // namespace

TEST_F(FromAnotherComputer, NoConnectionWhileListeningOnLoopback)
{
    Endpoint endpoint;
    std::uint16_t port = 0;
    bool ownLoopback = false;
    ASSERT_TRUE(pair.runInServerSide([&] {
        if (endpoint.start(Loopback, 0)) {
            port = endpoint.port();
            ownLoopback = connects(Loopback, port);
        }
    }));
    ASSERT_NE(port, 0);
    EXPECT_TRUE(ownLoopback);

    bool peerConnected = true;
    ASSERT_TRUE(pair.runInDeviceSide([&] { peerConnected = connects(std::string(LumeoTest::NetnsPair::kServerIp), port); }));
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
    ASSERT_TRUE(pair.runInServerSide([&] {
        if (endpoint.start("0.0.0.0", 0))
            port = endpoint.port();
    }));
    ASSERT_NE(port, 0);

    bool fileAccepted = true;
    bool dataAccepted = false;
    bool peerConnected = false;
    ASSERT_TRUE(pair.runInDeviceSide([&] {
        auto protocol = VY::Service::createClientProtocol(std::string(LumeoTest::NetnsPair::kServerIp), port);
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
              std::vector<std::string>{std::string(LumeoTest::NetnsPair::kDeviceIp)});
}
