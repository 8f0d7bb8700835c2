#include "tcpconnectionclient.h"

#include "clientmanager.h"
#include "devicefindcore.h"
#include "devicelistresponder.h"
#include "zelserverstub.h"
#include "notify.h"
#include "protoadapter.h"
#include "replydispatcher.h"
#include "requestdispatcher.h"
#include "requestmessages.h"
#include "responsemessages.h"
#include "servercfg.h"
#include "vyproxyserverendpoint.h"
#include "zel_tools.h"
#include "zellog.h"

#include <QCryptographicHash>

#include <exception>

using namespace INTER_ST;

namespace {
template <typename T>
std::shared_ptr<T> answerFor(const InterProtocolBase &request, int32_t package, int32_t comm, uint8_t ack)
{
    auto answer = std::make_shared<T>();
    answer->packagekey_ = request.packagekey_;
    answer->proxyLabelNo = request.proxyLabelNo;
    answer->msgSourceType_ = request.msgSourceType_;
    answer->errorCode.packageResult = package;
    answer->errorCode.commResult = comm;
    answer->errorCode.ackResult = ack;
    return answer;
}

std::string serverName()
{
    return ServerCfg::instance()->getProgramName() + "_" + ServerCfg::instance()->getZelServerKey();
}

bool isLoopback(const std::string &ip)
{
    return ip.rfind("127.", 0) == 0;
}

// Comparison time independent of where the texts differ.
bool sameText(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

std::shared_ptr<TCPConnectionClient> TCPConnectionClient::instance()
{
    // Never destroyed: answers may still be routed while the process ends.
    static auto *client = new std::shared_ptr<TCPConnectionClient>(std::make_shared<TCPConnectionClient>());
    return *client;
}

TCPConnectionClient::TCPConnectionClient() = default;
TCPConnectionClient::~TCPConnectionClient() = default;

void TCPConnectionClient::setEndpointFactory(ServerProxyEndpointFactory factory)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_endpointFactory = std::move(factory);
}

std::shared_ptr<IServerProxyEndpoint> TCPConnectionClient::makeEndpoint()
{
    ServerProxyEndpointFactory factory;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        factory = m_endpointFactory;
    }
    if (factory)
        return factory();
    return std::make_shared<VYProxyServerEndpoint>();
}

std::shared_ptr<IServerProxyEndpoint> TCPConnectionClient::endpoint()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pReponseHandler;
}

std::shared_ptr<VY::RequestDispatcher> TCPConnectionClient::requestDispatcher()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pRequestDispatcher;
}

std::string TCPConnectionClient::resolveListenAddress()
{
    const std::string configured = ServerCfg::instance()->getListenAddress();
    if (!configured.empty())
        return configured;
    return ServerCfg::instance()->isSharedDeviceInfo() ? "0.0.0.0" : "127.0.0.1";
}

bool TCPConnectionClient::checkCredentials(const std::string &userName, const std::string &password)
{
    const ServerCfg *cfg = ServerCfg::instance();
    const std::string expectedHash = cfg->getLoginPasswordHash();
    bool passwordOk = false;
    if (expectedHash.empty()) {
        passwordOk = password.empty();
    } else {
        const std::string salted = cfg->getLoginPasswordSalt() + password;
        const QByteArray digest =
            QCryptographicHash::hash(QByteArray(salted.data(), static_cast<int>(salted.size())),
                                     QCryptographicHash::Sha256)
                .toHex();
        passwordOk = sameText(digest.toStdString(), QByteArray::fromStdString(expectedHash).toLower().toStdString());
    }
    return sameText(userName, cfg->getLoginUser()) && passwordOk;
}

bool TCPConnectionClient::init()
{
    try {
        auto requestNotify = std::make_shared<VY::NOTIFY::Notify>();
        auto requestDispatcher = std::make_shared<VY::RequestDispatcher>(requestNotify);
        auto replyNotify = std::make_shared<VY::NOTIFY::Notify>();
        auto replyDispatcher = std::make_shared<VY::ReplyDispatcher>(replyNotify);
        auto handler = makeEndpoint();
        if (!handler) {
            ZEL_LOG_ERROR("TCPConnectionClient::init exception:%s", "no RPC endpoint");
            return false;
        }
        // The observers come first: a request that arrives the moment the listener is
        // up must find the intake, and an answer its endpoint.
        requestNotify->add(shared_from_this());
        replyNotify->add(handler);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pReplyDispatcher = replyDispatcher;
            m_pRequestDispatcher = requestDispatcher;
            m_pReponseHandler = handler;
        }
        if (!handler->initServerProxy(requestDispatcher, ServerCfg::instance()->getListenPort(),
                                      resolveListenAddress()))
            return false;
        ZEL_LOG_INFO(" ZelServer server proxy start ok !");
        return true;
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("TCPConnectionClient::init exception:%s", e.what());
        return false;
    }
}

void TCPConnectionClient::unInit()
{
    std::shared_ptr<IServerProxyEndpoint> handler;
    std::shared_ptr<VY::ReplyDispatcher> replies;
    std::shared_ptr<VY::RequestDispatcher> requests;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler.swap(m_pReponseHandler);
        replies.swap(m_pReplyDispatcher);
        requests.swap(m_pRequestDispatcher);
    }
    // Released outside the lock: the endpoint's stop waits for its connection threads,
    // which may be inside update (a dropped connection's unregistration) needing it.
    replies.reset();
    requests.reset();
    handler.reset();
    ZEL_LOG_INFO("TCPConnectionClient::unInit ok!");
}

void TCPConnectionClient::setServerStub(std::weak_ptr<ZelServerStub> stub)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serverStub = std::move(stub);
}

void TCPConnectionClient::update(std::shared_ptr<InterProtocolBase> request)
{
    if (!request) {
        ZEL_LOG_ERROR(" !!!!!! requestPtr is nullptr !!! request aborted!!! ");
        return;
    }
    ZEL_LOG_DEBUG("request msgType:%d,proxyLabelNo:%llu,clientKey:%s", static_cast<int>(request->msgtype_),
                  static_cast<unsigned long long>(request->proxyLabelNo), request->packagekey_.c_str());
    const auto type = request->msgtype_;
    if (type == MSG_Register_Request) {
        handleRegister(request);
        return;
    }
    if (type == MSG_UNRegister_Request) {
        handleUnregister(request);
        return;
    }
    if (!ClientManager::instance()->checkClientLoginStatus(request->packagekey_)) {
        answerUnauthorized(request);
        if (type != MSG_Handshake_Request && type != MSG_CancelClientAllsend_Request
            && type != MSG_CancelClientRequestByPort_Request && type != MSG_ExitZelServerRequest)
            ZEL_LOG_ERROR("handle this request has error!");
        return;
    }
    switch (type) {
    case MSG_Handshake_Request: {
        auto answer = answerFor<Handshake_Response>(*request, 0, 1, 255);
        answer->handshake = static_cast<const Handshake_Request &>(*request).handshake;
        responseToClient(std::string(), answer);
        break;
    }
    case MSG_CancelClientAllsend_Request: {
        ProtoAdapter::instance()->clearClientAllRequstMsg(request->packagekey_);
        responseToClient(std::string(), answerFor<CancelClientAllRequest_Response>(*request, 0, 1, 255));
        break;
    }
    case MSG_CancelClientRequestByPort_Request: {
        const auto &cancel = static_cast<const CancelClientRequestByPort_Request &>(*request);
        std::shared_ptr<CancelClientRequestByPort_Response> answer;
        if (cancel.checkParaVaild() && !cancel.deviceKey.empty()) {
            ProtoAdapter::instance()->clearClientRequestMsgByPort(cancel.packagekey_, cancel.deviceKey);
            answer = answerFor<CancelClientRequestByPort_Response>(*request, 0, 1, 255);
        } else {
            ZEL_LOG_ERROR(" pRequest1->deviceKey() is empty...");
            answer = answerFor<CancelClientRequestByPort_Response>(*request, 5, 4, 255);
        }
        answer->deviceKey = cancel.deviceKey;
        responseToClient(std::string(), answer);
        break;
    }
    case MSG_ExitZelServerRequest:
        handleExit(request);
        break;
    default:
        ProtoAdapter::instance()->distribute_ClientRequest(request, COMMON);
        break;
    }
}

void TCPConnectionClient::handleRegister(const std::shared_ptr<InterProtocolBase> &request)
{
    const auto registration = std::dynamic_pointer_cast<Register_Request>(request);
    if (!registration) {
        ZEL_LOG_ERROR(" failed to connect to client proxy!!!");
        return;
    }
    const auto handler = endpoint();
    if (!handler) {
        ZEL_LOG_ERROR(" m_pReponseHandler to connect to client proxy!!!");
        return;
    }
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    std::string peerIp;
    handler->getCleintIpOfThreadId(threadId, peerIp);
    ZEL_LOG_DEBUG("register thread:%s,ip:%s,clientPort:%d", threadId.c_str(), peerIp.c_str(),
                  static_cast<int>(registration->clientPort));
    if (!checkCredentials(registration->userName, registration->password)) {
        // A flood of refused logins must not hide another user's one mistyped password.
        ZEL_LOG_FOR(LOGLEVEL_ERROR, registration->userName,
                    "registration of clientKey:%s refused: user or password does not match (user:%s)",
                    registration->packagekey_.c_str(), registration->userName.c_str());
        return;
    }
    // The callback link goes only to the address the login came from; addresses the
    // client names itself are never connected to.
    if (peerIp.empty()) {
        ZEL_LOG_WARN("get strClientIp is empty ,will try reverse connenct all client ipset!");
        std::string joined;
        for (const auto &ip : registration->clientIpSet)
            joined += (joined.empty() ? "" : " , ") + ip;
        ZEL_LOG_ERROR("---error, failed to connect to client proxy . clientIpSet: %s, realClientIp:%s, port : %d ",
                      joined.c_str(), peerIp.c_str(), static_cast<int>(registration->clientPort));
        return;
    }
    if (!handler->createClient(peerIp, registration->clientPort, registration->packagekey_)) {
        ZEL_LOG_ERROR("---error, failed to connect to client proxy . clientIpSet: %s, realClientIp:%s, port : %d ",
                      "", peerIp.c_str(), static_cast<int>(registration->clientPort));
        return;
    }
    auto answer = answerFor<Register_Response>(*request, 0, 1, 0);
    answer->connectionKey = registration->connectionKey;
    answer->serverName = serverName();
    answer->serverVersion = ServerCfg::instance()->externalServerVersion();
    ClientManager *clients = ClientManager::instance();
    clients->addClientKey_Registered(registration->packagekey_);
    clients->createServerConnectRelation(registration->packagekey_, registration->connectionKey);
    clients->createThreadIdClientKeyRelation(threadId, registration->packagekey_);
    responseToClient(std::string(), answer);
    ZEL_LOG_INFO("clientIp:%s, register info = %s", peerIp.c_str(), registration->get_MemberVariableString().c_str());
    DeviceListResponder::instance()->pushDeviceListTo(registration->packagekey_);
}

void TCPConnectionClient::handleUnregister(const std::shared_ptr<InterProtocolBase> &request)
{
    const auto handler = endpoint();
    if (!handler) {
        ZEL_LOG_ERROR(" m_pReponseHandler to connect to client proxy!!!");
        return;
    }
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    const bool connectionLost = request->msgSourceType_ == MsgSource_ConnectionLost;
    std::string peerIp;
    handler->getCleintIpOfThreadId(threadId, peerIp);
    std::string clientKey = request->packagekey_;
    ClientManager *clients = ClientManager::instance();
    if (clientKey.empty())
        clients->getClientKey(threadId, clientKey);
    // A connection that ends with nobody logged in on it (its client logged out before,
    // or never logged in) is a normal event with nothing to undo.
    if (clientKey.empty() && connectionLost) {
        ZEL_LOG_DEBUG("connection of %s closed with no client logged in on it, thread:%s", peerIp.c_str(),
                      threadId.c_str());
        return;
    }
    ZEL_LOG_INFO("clientIp:%s, unRegister info = %s", peerIp.c_str(), request->get_MemberVariableString().c_str());
    ZEL_LOG_DEBUG("unregister thread:%s,ip:%s", threadId.c_str(), peerIp.c_str());
    if (clientKey.empty()) {
        ZEL_LOG_ERROR(" strClientKey is not found in thread!!!");
        return;
    }
    const std::vector<std::string> heldDevices = clients->getHeldDevices(clientKey);
    clients->removeClientKey_Registered(clientKey);
    clients->removeClientKey_SpecialMode(clientKey);
    clients->removeClientKey_ExclusiveAllDevice(clientKey);
    clients->removeServerConnectRelation(clientKey);
    clients->removeThreadIdClientKeyRelation(threadId);
    ProtoAdapter::instance()->endClientHolds(clientKey, heldDevices);
    // A client that leaves takes its queued requests with it; the one in execution is
    // ended and answered.
    ProtoAdapter::instance()->clearClientAllRequstMsg(clientKey);
    if (connectionLost) {
        ZEL_LOG_INFO("!!!  Invalid Unregister request, remove connection. ");
        handler->removeClient(clientKey);
        return;
    }
    auto answer = answerFor<UNRegister_Response>(*request, 0, 1, 0);
    answer->packagekey_ = clientKey;
    if (const auto unregister = std::dynamic_pointer_cast<UNRegister_Request>(request))
        answer->connectionKey = unregister->connectionKey;
    responseToClient(std::string(), answer);
    ZEL_LOG_INFO("Unregister ,%s", request->get_MemberVariableString().c_str());
}

void TCPConnectionClient::handleExit(const std::shared_ptr<InterProtocolBase> &request)
{
    const auto handler = endpoint();
    std::string peerIp;
    if (handler)
        handler->getCleintIpOfThreadId(ZEL_TOOLS::getCurrentThreadIdOfString(), peerIp);
    if (!isLoopback(peerIp)) {
        ZEL_LOG_ERROR("exit request of clientKey_%s from %s refused: not a local client",
                      request->packagekey_.c_str(), peerIp.c_str());
        return;
    }
    ZEL_LOG_INFO(" clientKey_%s request server to exit .", request->packagekey_.c_str());
    std::shared_ptr<ZelServerStub> stub;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        stub = m_serverStub.lock();
    }
    if (stub)
        stub->exitServer();
}

void TCPConnectionClient::answerUnauthorized(const std::shared_ptr<InterProtocolBase> &request)
{
    ZEL_LOG_ERROR("has a unAuthorized 's Request ...");
    const InterProtocolBase &in = *request;
    std::shared_ptr<Zel_Response> answer;
    switch (in.msgtype_) {
    case MSG_Register_Request:
        ZEL_LOG_WARN("unAuthorized client's TYPE_REGISTER_REQUEST");
        return;
    case MSG_UNRegister_Request:
        answer = answerFor<UNRegister_Response>(in, 50, 4, 255);
        break;
    case MSG_Handshake_Request: {
        auto out = answerFor<Handshake_Response>(in, 50, 4, 255);
        out->handshake = static_cast<const Handshake_Request &>(in).handshake;
        answer = out;
        break;
    }
    case MSG_ReconnectAllDevice_Request:
        answer = answerFor<ReconnectAllEquipmentComplete_Response>(in, 50, 4, 255);
        break;
    case MSG_Single_ReconnectDevice_Request: {
        auto out = answerFor<Single_ReconnectDeviceComplete_Response>(in, 50, 4, 255);
        out->deviceKey = static_cast<const Single_ReconnectDevice_Request &>(in).deviceKey;
        answer = out;
        break;
    }
    case MSG_ProtolData_Request:
        answer = answerFor<ProtolData_Response>(in, 50, 4, 255);
        break;
    case MSG_ProtolDataFile_Request:
        answer = answerFor<ProtolDataFile_Response>(in, 50, 4, 255);
        break;
    case MSG_SpecialProtolDataStartOrEnd_Request:
        answer = answerFor<SpecialProtolDataStartOrEnd_Response>(in, 50, 4, 255);
        break;
    case MSG_ModifyDeviceIp_Request:
        answer = answerFor<ModifyDeviceIp_Response>(in, 50, 4, 255);
        break;
    case MSG_CancelClientAllsend_Request:
        answer = answerFor<CancelClientAllRequest_Response>(in, 50, 4, 255);
        break;
    case MSG_CancelClientRequestByPort_Request:
        answer = answerFor<CancelClientRequestByPort_Response>(in, 50, 4, 255);
        break;
    case MSG_ExclusiveDevice_Request:
        answer = answerFor<ExclusiveDevice_Response>(in, 50, 4, 255);
        break;
    default:
        ZEL_LOG_ERROR(" Unknown message type : %d .", static_cast<int>(in.msgtype_));
        return;
    }
    responseToClient(std::string(), answer);
}

void TCPConnectionClient::responseToClient(const std::string &linkPortDesc, std::shared_ptr<InterProtocolBase> answer)
{
    if (!answer)
        return;
    const auto source = answer->msgSourceType_;
    if (source == MsgSource_PacketSort || source == MsgSource_CascadeQuery || source == MsgSource_ConnectionCheck) {
        DeviceFindCore::instance()->insertDeviceInfoRspList(
            std::make_shared<ST_MSGToClient>(ST_MSGToClient{0, linkPortDesc, std::move(answer)}));
        return;
    }
    ZEL_LOG_DEBUG("responseToClient1 push clientkey:%s,msg port = %s,type = %d,proxyLabelNo = %d",
                  answer->packagekey_.c_str(), linkPortDesc.c_str(), static_cast<int>(answer->msgtype_),
                  static_cast<int>(answer->proxyLabelNo));
    std::shared_ptr<VY::ReplyDispatcher> dispatcher;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dispatcher = m_pReplyDispatcher;
    }
    if (dispatcher)
        dispatcher->pushPackage(std::move(answer));
}

void TCPConnectionClient::sendServerStatusResponse(bool running)
{
    std::set<std::string> clients;
    ClientManager::instance()->getallClients(clients);
    for (const auto &clientKey : clients) {
        const std::string connectionKey = ClientManager::instance()->getConnKey(clientKey);
        if (connectionKey.empty()) {
            ZEL_LOG_WARN(" connectionKey not found in clientServerRelationMap !!!");
            continue;
        }
        auto status = std::make_shared<ServerConnectStatus_Response>();
        status->proxyLabelNo = 0;
        status->msgSourceType_ = MsgSource_Client;
        status->bIsSubPackageOfCombination = false;
        status->packagekey_ = clientKey;
        status->connectionKey = connectionKey;
        status->serverName = serverName();
        status->serverVersion = ServerCfg::instance()->externalServerVersion();
        status->clientKey = clientKey;
        status->serverStatus = running;
        responseToClient(std::string(), status);
    }
}
