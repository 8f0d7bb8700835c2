// Registration from another computer: the core's endpoint listens on all interfaces in
// one network namespace, a desktop logs in from a second one over a veth pair that this
// test makes (10.231.9.0/24 exists only inside them).
#include "netnspair.h"
#include "coretestsupport.h"

#include "ProxyForClient.h"
#include "ProxyForServer.h"
#include "monitorserverlaunch.h"
#include "rpcprotocols.h"

#include "clientmanager.h"
#include "servercfg.h"
#include "tcpconnectionclient.h"

#include <gtest/gtest.h>

#include <thrift/transport/TTransportException.h>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace Rpc = VY::Proxy::Comm::Interface;

namespace {

// The desktop's callback service: only login answers matter here.
class LoginAnswers : public Rpc::ProxyForClientNull
{
public:
    // Counts an answer whatever its content. It runs on a thread of the callback server, while
    // waitFor() blocks the thread that sends the logins.
    bool send_Login_Response(const Rpc::ST_Register_Response &) override
    {
        {
            // The inner block frees the mutex before the notification, so the woken waiter can
            // take it at once.
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_count;
        }
        m_changed.notify_all();
        return true;
    }
    // Waits for the total since construction, not for new answers, and returns true at once if the
    // total was reached before the call.
    bool waitFor(int count, std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return m_count >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_count = 0;
};

class FromAnotherComputer : public ::testing::Test
{
protected:
    // Failing or skipping here keeps the test body from running, but TearDown() still runs.
    void SetUp() override
    {
        if (!pair.ok()) {
            if (std::getenv("CI"))
                FAIL() << "network namespaces could not be made (needs root and iproute2)";
            GTEST_SKIP() << "network namespaces could not be made (needs root and iproute2); skipped outside CI";
        }
        ASSERT_TRUE(config.loaded());
    }
    void TearDown() override
    {
        // The test stops the endpoint itself on its normal path; this call covers the paths that
        // leave earlier.
        TCPConnectionClient::instance()->unInit();
        ClientManager::instance()->clearAll();
    }

    LumeoTest::NetnsPair pair;
    // Listening on all interfaces lets the endpoint be reached over the veth address and not just
    // over loopback. The configuration holds a salt and a hash, and the password itself comes with
    // the login request.
    coretest::CoreConfig config{{{"ClientCommunicationCFG.ListenAddress", "0.0.0.0"},
                                 {"ClientCommunicationCFG.LoginUser", "operator"},
                                 {"ClientCommunicationCFG.LoginPasswordSalt", "pepper"},
                                 {"ClientCommunicationCFG.LoginPasswordHash",
                                  "ed94ab2a21f16d3f74de0539de726c74ea6f9e73ddd37feb6c1ebdb90bbb31e2"}}};
};

} // namespace

TEST_F(FromAnotherComputer, ALoginOverTheNetworkNeedsTheConfiguredCredentials)
{
    ClientManager::instance()->clearAll();
    TCPConnectionClient::instance()->setEndpointFactory(nullptr);
    bool listening = false;
    // A socket belongs to the namespace of the thread that creates it, so the endpoint has to be
    // started from the server side.
    ASSERT_TRUE(pair.runInServerSide([&] { listening = TCPConnectionClient::instance()->init(); }));
    ASSERT_TRUE(listening);

    // Each flag starts with the value that the checks below reject, so a step that was skipped by
    // an early return or an exception cannot pass.
    bool wrongAnswered = true;
    bool rightAnswered = false;
    bool connected = false;
    bool wrongLogged = true;
    bool rightLogged = false;
    bool rightLocal = true;
    std::string rightConnKey;
    ASSERT_TRUE(pair.runInDeviceSide([&] {
        auto answers = std::make_shared<LoginAnswers>();
        VY::Service::ServerProxyLaunch callbacks;
        callbacks.init(std::make_shared<Rpc::ProxyForClientProcessor>(answers), nullptr);
        // Port 0 lets the system choose a free port. The server must be running before the first
        // login, because the request carries the chosen port.
        if (!callbacks.start(0, "0.0.0.0", false))
            return;
        auto protocol = VY::Service::createClientProtocol(std::string(LumeoTest::NetnsPair::kServerIp), ServerCfg::instance()->getListenPort());
        try {
            protocol->getTransport()->open();
            connected = true;
            Rpc::ProxyForServerClient server(protocol);
            auto login = [&](const std::string &key, const std::string &password) {
                Rpc::ST_Register_Request request;
                request.m_requstHeader.m_label = 1;
                request.m_requstHeader.m_strClientKey = key;
                request.m_userName = "operator";
                request.m_password = password;
                request.m_strConnectionKey = std::string(LumeoTest::NetnsPair::kDeviceIp) + "_15200";
                request.m_client_ipSet = {std::string(LumeoTest::NetnsPair::kDeviceIp)};
                // The field is a signed 16-bit number, so a port above 32767 turns negative but
                // keeps its bits: 40000 is sent as -25536.
                request.m_client_port = static_cast<int16_t>(callbacks.getListenPort());
                server.send_Login_Request(request);
            };
            login("REMOTE-WRONG", "wrong-pass-4711");
            // Silence is the expected outcome, so this wait normally runs its full 700 ms; hence
            // the short limit.
            wrongAnswered = answers->waitFor(1, std::chrono::milliseconds(700));
            login("REMOTE-RIGHT", "s3cret");
            // The count is still 0 if the wrong login got no answer, so waiting for 1 means the
            // answer to this login.
            rightAnswered = answers->waitFor(1, coretest::WaitLimit);
            // Read the registry while the connection is up: closing it unregisters the
            // client.
            wrongLogged = ClientManager::instance()->checkClientLoginStatus("REMOTE-WRONG");
            rightLogged = ClientManager::instance()->checkClientLoginStatus("REMOTE-RIGHT");
            rightConnKey = ClientManager::instance()->getConnKey("REMOTE-RIGHT");
            rightLocal = ClientManager::instance()->isLocalConnectClient("REMOTE-RIGHT");
            protocol->getTransport()->close();
        } catch (const apache::thrift::TException &error) {
            ADD_FAILURE() << error.what();
        }
        // The core's endpoint goes down while the callback server can still take its calls.
        TCPConnectionClient::instance()->unInit();
        callbacks.stop();
    }));
    ASSERT_TRUE(connected);
    EXPECT_FALSE(wrongAnswered);
    EXPECT_TRUE(rightAnswered);
    EXPECT_FALSE(wrongLogged);
    EXPECT_TRUE(rightLogged);
    // The connection key is stored as the client sent it, and as it is not the local key the
    // client counts as remote.
    EXPECT_EQ(rightConnKey, std::string(LumeoTest::NetnsPair::kDeviceIp) + "_15200");
    EXPECT_FALSE(rightLocal);
    // Neither password may show up in the log, whether its login was accepted or not. The check
    // comes after the endpoint has stopped, so lines written during shutdown are covered too.
    for (const auto &line : logcapture::logLines()) {
        EXPECT_EQ(line.find("wrong-pass-4711"), std::string::npos) << line;
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    }
}
