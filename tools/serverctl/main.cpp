// lumeo-serverctl: logs in to a local server as a client of its own and asks it to
// exit. Talks to 127.0.0.0/8 only, since the server takes the exit request from
// loopback clients only.
//   lumeo-serverctl [--address 127.0.0.1] [--port 15200] [--timeout-ms 10000] exit|ping|login|logout
// "login" logs in and ends with the connection open (the server sees it drop); "logout"
// logs in, logs out and closes the connection.
// Exit status: 0 the request was delivered, 1 the server could not be reached or did
// not answer the login, 2 bad options.

#include "monitorserverlaunch.h"
#include "rpcprotocols.h"

#include "ProxyForClient.h"
#include "ProxyForServer.h"

#include <thrift/TOutput.h>
#include <thrift/TProcessor.h>
#include <thrift/transport/TTransport.h>
#include <thrift/transport/TTransportException.h>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>

namespace Rpc = VY::Proxy::Comm::Interface;

namespace {

constexpr const char kLoopback[] = "127.0.0.1";

// The callback service: only the login and logout answers matter here. An answer counts
// once the reply to the server's call has been written: a tool that ends before that
// leaves the server's call without its reply.
class Callbacks : public Rpc::ProxyForClientNull, public apache::thrift::TProcessorEventHandler
{
public:
    bool send_Login_Response(const Rpc::ST_Register_Response &) override { return true; }
    bool send_Logout_Response(const Rpc::ST_UnRegister_Response &) override { return true; }

    void postWrite(void *, const char *functionName, uint32_t) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::strstr(functionName, "send_Login_Response"))
            m_loggedIn = true;
        if (std::strstr(functionName, "send_Logout_Response"))
            m_loggedOut = true;
        m_changed.notify_all();
    }

    bool waitForLogin(int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_loggedIn; });
    }

    bool waitForLogout(int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_loggedOut; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_loggedIn = false;
    bool m_loggedOut = false;
};

bool isLoopback(const std::string &address)
{
    in_addr parsed = {};
    return ::inet_pton(AF_INET, address.c_str(), &parsed) == 1 && (ntohl(parsed.s_addr) >> 24) == 127;
}

int usage()
{
    std::fputs("usage: lumeo-serverctl [--address 127.x.y.z] [--port N] [--timeout-ms N] exit|ping|login|logout\n",
               stderr);
    return 2;
}

void quietThrift(const char *) {}

// Ends without tearing down the callback service: its stop waits for the server to
// close the callback connection, which a server that is going away may never do.
[[noreturn]] void finish(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

} // namespace

int main(int argc, char *argv[])
{
    std::string address = kLoopback;
    long port = 15200;
    long timeoutMs = 10000;
    std::string command;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--address" || arg == "--port" || arg == "--timeout-ms") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--address") {
                address = value;
            } else {
                char *end = nullptr;
                const long number = std::strtol(value.c_str(), &end, 10);
                if (end == value.c_str() || *end != '\0' || number <= 0)
                    return usage();
                (arg == "--port" ? port : timeoutMs) = number;
            }
        } else if (command.empty() && (arg == "exit" || arg == "ping" || arg == "login" || arg == "logout")) {
            command = arg;
        } else {
            return usage();
        }
    }
    if (command.empty() || port > 65535 || !isLoopback(address))
        return usage();

    apache::thrift::GlobalOutput.setOutputFunction(quietThrift);
    try {
        auto protocol = VY::Service::createClientProtocol(address, static_cast<uint16_t>(port));
        protocol->getTransport()->open();
        Rpc::ProxyForServerClient server(protocol);
        if (command == "ping") {
            server.ping();
            std::puts("server answers");
            return 0;
        }

        auto callbacks = std::make_shared<Callbacks>();
        VY::Service::ServerProxyLaunch callbackService;
        auto processor = std::make_shared<Rpc::ProxyForClientProcessor>(callbacks);
        processor->setEventHandler(callbacks);
        callbackService.init(processor, nullptr);
        if (!callbackService.start(0, kLoopback, true)) {
            std::fputs("lumeo-serverctl: no callback port\n", stderr);
            finish(1);
        }

        const std::string key = "lumeo-serverctl-" + std::to_string(::getpid());
        Rpc::ST_Register_Request login;
        login.m_requstHeader.m_label = 1;
        login.m_requstHeader.m_strClientKey = key;
        login.m_strConnectionKey = std::string(kLoopback) + "_" + std::to_string(port);
        login.m_client_ipSet = {kLoopback};
        login.m_client_port = static_cast<int16_t>(static_cast<uint16_t>(callbackService.getListenPort()));
        login.m_client_name = "lumeo-serverctl";
        if (!server.send_Login_Request(login) || !callbacks->waitForLogin(static_cast<int>(timeoutMs))) {
            std::fputs("lumeo-serverctl: login not answered\n", stderr);
            finish(1);
        }

        if (command == "login") {
            std::puts("logged in");
            finish(0);
        }
        if (command == "logout") {
            Rpc::ST_UnRegister_Request logout;
            logout.m_requstHeader.m_label = 2;
            logout.m_requstHeader.m_strClientKey = key;
            logout.m_strConnectionKey = login.m_strConnectionKey;
            if (!server.send_Logout_Request(logout) || !callbacks->waitForLogout(static_cast<int>(timeoutMs))) {
                std::fputs("lumeo-serverctl: logout not answered\n", stderr);
                finish(1);
            }
            protocol->getTransport()->close();
            std::puts("logged out");
            finish(0);
        }

        Rpc::ST_ExitZelServer exitRequest;
        exitRequest.m_clientKey = key;
        // The answer is false whether or not the server takes the request (a refusal
        // shows only in its log); the server going away is the confirmation.
        try {
            server.send_ExitZelServer_Request(exitRequest);
        } catch (const apache::thrift::transport::TTransportException &) {
            // A server that stops quickly may close the connection before its answer.
            std::puts("exit requested; the server closed the connection");
            finish(0);
        }
        protocol->getTransport()->close();
        std::puts("exit requested");
        finish(0);
    } catch (const apache::thrift::TException &error) {
        std::fprintf(stderr, "lumeo-serverctl: %s\n", error.what());
        finish(1);
    }
}
