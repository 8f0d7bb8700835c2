#include "endpointtestsupport.h"

#include "notify.h"
#include "requestmessages.h"
#include "responsemessages.h"
#include "zel_tools.h"

#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace endpointtest {

void FakeCore::attach(std::weak_ptr<VYProxyServerResponseHandler> handler,
                      std::shared_ptr<VY::ReplyDispatcher> replies)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
    m_replies = std::move(replies);
}

void FakeCore::detach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler.reset();
    m_replies.reset();
}

void FakeCore::setRegistering(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_registering = on;
}

void FakeCore::setCallbackAddressOverride(const std::string& address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_addressOverride = address;
}

void FakeCore::pushReply(std::shared_ptr<INTER_ST::InterProtocolBase> reply)
{
    std::shared_ptr<VY::ReplyDispatcher> replies;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        replies = m_replies;
    }
    if (replies)
        replies->pushPackage(std::move(reply));
}

void FakeCore::update(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    std::shared_ptr<VYProxyServerResponseHandler> handler;
    bool registering;
    std::string addressOverride;
    std::function<void(const INTER_ST::InterProtocolBase&)> onMessage;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handler = m_handler.lock();
        registering = m_registering;
        addressOverride = m_addressOverride;
        onMessage = m_onMessage;
    }
    if (onMessage && message)
        onMessage(*message);
    std::string peer;
    if (handler)
        handler->getCleintIpOfThreadId(threadId, peer);

    if (handler && registering && message->msgtype_ == INTER_ST::MSG_Register_Request) {
        auto login = std::static_pointer_cast<INTER_ST::Register_Request>(message);
        const std::string target = addressOverride.empty() ? peer : addressOverride;
        if (handler->createClient(target, login->clientPort, login->packagekey_)) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_threadKeys[threadId] = login->packagekey_;
            }
            auto reply = std::make_shared<INTER_ST::Register_Response>();
            reply->packagekey_ = login->packagekey_;
            reply->proxyLabelNo = login->proxyLabelNo;
            reply->connectionKey = login->connectionKey;
            reply->serverName = "ZelServerMaster_key";
            reply->serverVersion = "V4.2.0.6";
            reply->errorCode = {0, 1, 0, {}};
            pushReply(reply);
        }
    } else if (handler && registering && message->msgtype_ == INTER_ST::MSG_UNRegister_Request) {
        auto logout = std::static_pointer_cast<INTER_ST::UNRegister_Request>(message);
        std::string key = logout->packagekey_;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (key.empty() && m_threadKeys.count(threadId))
                key = m_threadKeys[threadId];
            m_threadKeys.erase(threadId);
        }
        if (logout->msgSourceType_ == INTER_ST::MsgSource_ConnectionLost) {
            handler->removeClient(key);
        } else {
            auto reply = std::make_shared<INTER_ST::UNRegister_Response>();
            reply->packagekey_ = key;
            reply->proxyLabelNo = logout->proxyLabelNo;
            reply->connectionKey = key;
            reply->errorCode = {0, 1, 0, {}};
            pushReply(reply);
        }
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastPeer = peer;
    m_peers.push_back(peer);
    m_messages.push_back(std::move(message));
    m_changed.notify_all();
}

void FakeCore::setOnMessage(std::function<void(const INTER_ST::InterProtocolBase&)> hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onMessage = std::move(hook);
}

std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> FakeCore::messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> FakeCore::messagesOfType(INTER_ST::MSGType type) const
{
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> found;
    for (auto& message : messages())
        if (message->msgtype_ == type)
            found.push_back(message);
    return found;
}

bool FakeCore::waitForType(INTER_ST::MSGType type, std::size_t count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, WaitLimit, [&] {
        std::size_t seen = 0;
        for (auto& message : m_messages)
            seen += message->msgtype_ == type ? 1 : 0;
        return seen >= count;
    });
}

void FakeCore::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
    m_peers.clear();
}

std::vector<std::string> FakeCore::peersOfType(INTER_ST::MSGType type) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> peers;
    for (std::size_t i = 0; i < m_messages.size(); ++i)
        if (m_messages[i]->msgtype_ == type)
            peers.push_back(m_peers[i]);
    return peers;
}

std::string FakeCore::lastPeer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastPeer;
}

Endpoint::Endpoint()
{
    replies = std::make_shared<VY::ReplyDispatcher>(std::make_shared<VY::NOTIFY::Notify>());
    auto requestNotify = std::make_shared<VY::NOTIFY::Notify>();
    requests = std::make_shared<VY::RequestDispatcher>(requestNotify);
    requestNotify->add(core);
    core->attach(handler, replies);
}

Endpoint::~Endpoint()
{
    core->detach();
    replies.reset();
    // A connection thread still inside the core holds the endpoint for a moment; let
    // the last reference go here, so that the endpoint stops on this thread and not on
    // one of its own connections while the test program is already ending.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (handler.use_count() > 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    handler.reset();
}

bool Endpoint::start(const std::string& address, std::size_t port)
{
    if (!handler->initServerProxy(requests, port, address))
        return false;
    // As the core does: the endpoint observes the reply notifier once it listens.
    auto notify = std::make_shared<VY::NOTIFY::Notify>();
    notify->add(handler);
    replies = std::make_shared<VY::ReplyDispatcher>(notify);
    core->attach(handler, replies);
    return true;
}

bool CallbackRecorder::record(const char* method, std::string bytes)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_calls.push_back({method, std::move(bytes), std::this_thread::get_id()});
    m_changed.notify_all();
    m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return !m_hanging; });
    return true;
}

std::vector<ReceivedCall> CallbackRecorder::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

bool CallbackRecorder::waitForCalls(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_calls.size() >= count; });
}

void CallbackRecorder::hang()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hanging = true;
}

void CallbackRecorder::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hanging = false;
    m_changed.notify_all();
}

TestDesktop::TestDesktop(const std::string& serverAddress, std::uint16_t serverPort)
{
    m_callbackService = std::make_unique<VY::Service::ServerProxyLaunch>();
    m_callbackService->init(std::make_shared<Rpc::ProxyForClientProcessor>(m_recorder), nullptr);
    m_callbackService->start(0, Loopback, true);
    m_callbackPort = m_callbackService->getListenPort();
    m_protocol = VY::Service::createClientProtocol(serverAddress, serverPort);
    m_protocol->getTransport()->open();
    m_server = std::make_unique<Rpc::ProxyForServerClient>(m_protocol);
}

TestDesktop::~TestDesktop()
{
    m_recorder->release();
    closeServerConnection();
    stopCallbackService();
}

bool TestDesktop::login(const std::string& key)
{
    const std::size_t before = m_recorder->calls().size();
    Rpc::ST_Register_Request request;
    request.m_requstHeader = header(1, key);
    request.m_strConnectionKey = "127.0.0.1_15200";
    request.m_client_ipSet = {Loopback};
    request.m_client_port = static_cast<std::int16_t>(m_callbackPort);
    request.m_client_name = "Lumeo";
    if (!m_server->send_Login_Request(request))
        return false;
    return m_recorder->waitForCalls(before + 1) && m_recorder->calls()[before].method == "send_Login_Response";
}

bool TestDesktop::logout(const std::string& key)
{
    Rpc::ST_UnRegister_Request request;
    request.m_requstHeader = header(2, key);
    request.m_strConnectionKey = "127.0.0.1_15200";
    return m_server->send_Logout_Request(request);
}

void TestDesktop::sendRaw(const std::string& bytes)
{
    auto transport = m_protocol->getTransport();
    transport->write(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()));
    transport->flush();
}

bool TestDesktop::waitClosedByServer(std::chrono::milliseconds limit)
{
    auto transport = m_protocol->getTransport();
    if (auto buffered = std::dynamic_pointer_cast<apache::thrift::transport::TBufferedTransport>(transport))
        transport = buffered->getUnderlyingTransport();
    auto socket = std::dynamic_pointer_cast<apache::thrift::transport::TSocket>(transport);
    if (!socket)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{socket->getSocketFD(), POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        char byte;
        const ssize_t got = ::recv(socket->getSocketFD(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void TestDesktop::closeServerConnection()
{
    if (m_protocol)
        m_protocol->getTransport()->close();
}

void TestDesktop::stopCallbackService()
{
    if (m_callbackService) {
        m_recorder->release();
        m_callbackService->stop();
        m_callbackService.reset();
    }
}

bool TestDesktop::restartCallbackService()
{
    stopCallbackService();
    m_callbackService = std::make_unique<VY::Service::ServerProxyLaunch>();
    m_callbackService->init(std::make_shared<Rpc::ProxyForClientProcessor>(m_recorder), nullptr);
    try {
        m_callbackService->start(m_callbackPort, Loopback, false);
    } catch (const apache::thrift::TException&) {
        return false;
    }
    return true;
}

Rpc::ST_Package_Request_Header header(std::int32_t label, const std::string& key, std::int32_t timeout)
{
    Rpc::ST_Package_Request_Header result;
    result.m_label = label;
    result.m_strClientKey = key;
    result.m_timeout = timeout;
    return result;
}

HeldPort::HeldPort()
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_fd, 4);
    socklen_t length = sizeof address;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
}

HeldPort::~HeldPort()
{
    release();
}

void HeldPort::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace endpointtest
