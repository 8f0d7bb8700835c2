#pragma once

#include "zelservercore_global.h"

#include "interprotocolbase.h"
#include "iobserver.h"
#include "serverproxyendpoint.h"

#include <memory>
#include <mutex>
#include <string>

namespace VY {
class ReplyDispatcher;
class RequestDispatcher;
}
class ZelServerStub;

// The core's door to the clients. It brings up the RPC endpoint with the two message
// dispatchers and observes the request dispatcher: registration, unregistration,
// handshake, cancels and the exit request are handled here, requests of clients that
// are not registered are refused, every other request goes to the request distributor.
// Every answer of the core leaves through responseToClient.
// One process-wide instance held by a shared pointer. update runs on the RPC connection
// thread that received the request; responseToClient is called from any thread.
class ZELSERVERCORE_EXPORT TCPConnectionClient : public VY::NOTIFY::IObserver,
                                                 public std::enable_shared_from_this<TCPConnectionClient>
{
public:
    static std::shared_ptr<TCPConnectionClient> instance();

    bool init();
    void unInit();
    void update(std::shared_ptr<INTER_ST::InterProtocolBase> request) override;
    void responseToClient(const std::string &linkPortDesc, std::shared_ptr<INTER_ST::InterProtocolBase> answer);
    void sendServerStatusResponse(bool running);
    void setServerStub(std::weak_ptr<ZelServerStub> stub);

    // Replaces the endpoint that init brings up (null: the server's RPC endpoint).
    void setEndpointFactory(ServerProxyEndpointFactory factory);
    // The address the endpoint listens on: "ListenAddress", or when that is empty
    // 127.0.0.1 while interconnection is off and all interfaces while it is on.
    static std::string resolveListenAddress();
    // Whether a login's user and password match the configured credentials.
    static bool checkCredentials(const std::string &userName, const std::string &password);
    // The request dispatcher of the running endpoint (null before init).
    std::shared_ptr<VY::RequestDispatcher> requestDispatcher();

    TCPConnectionClient();
    ~TCPConnectionClient() override;

private:
    void handleRegister(const std::shared_ptr<INTER_ST::InterProtocolBase> &request);
    void handleUnregister(const std::shared_ptr<INTER_ST::InterProtocolBase> &request);
    void handleExit(const std::shared_ptr<INTER_ST::InterProtocolBase> &request);
    void answerUnauthorized(const std::shared_ptr<INTER_ST::InterProtocolBase> &request);
    std::shared_ptr<IServerProxyEndpoint> endpoint();
    std::shared_ptr<IServerProxyEndpoint> makeEndpoint();

    std::mutex m_mutex;
    std::shared_ptr<IServerProxyEndpoint> m_pReponseHandler;
    std::shared_ptr<VY::ReplyDispatcher> m_pReplyDispatcher;
    std::shared_ptr<VY::RequestDispatcher> m_pRequestDispatcher;
    std::weak_ptr<ZelServerStub> m_serverStub;
    ServerProxyEndpointFactory m_endpointFactory;
};
