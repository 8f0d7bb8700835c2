#include "vyproxyservereventhandler.h"

#include "connectiongate.h"
#include "endpointstate.h"
#include "vyproxyserverrequesthandler.h"

#include "requestmessages.h"
#include "zel_tools.h"
#include "zellog.h"

#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

using apache::thrift::protocol::TProtocol;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransport;

namespace {

std::string peerAddressOf(const std::shared_ptr<TProtocol>& input)
{
    if (!input)
        return {};
    std::shared_ptr<TTransport> transport = input->getTransport();
    if (auto buffered = std::dynamic_pointer_cast<TBufferedTransport>(transport))
        transport = buffered->getUnderlyingTransport();
    auto socket = std::dynamic_pointer_cast<TSocket>(transport);
    return socket ? socket->getPeerAddress() : std::string();
}

// What a connection's calls need: its admission record and its input protocol, whose
// bounds follow the login state.
struct ConnectionContext
{
    std::shared_ptr<VY::Service::GatedConnection> gate;
    std::weak_ptr<TProtocol> input;
};

} // namespace

VYProxyServerEventHandler::VYProxyServerEventHandler(std::shared_ptr<VYProxyServerRequestHandler> requestHandler,
                                                     std::shared_ptr<VY::Proxy::Server::EndpointState> state)
    : m_requestHandler(std::move(requestHandler)), m_state(std::move(state))
{
}

VYProxyServerEventHandler::~VYProxyServerEventHandler() = default;

void* VYProxyServerEventHandler::createContext(std::shared_ptr<TProtocol> input, std::shared_ptr<TProtocol>)
{
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    const std::string peer = peerAddressOf(input);
    auto gate = VY::Service::GatedConnection::of(input);
    m_state->connectionOpened(threadId, peer, gate);
    ZEL_LOG_INFO(" server proxy : new client was connected .  clent ip :  %s ,threadid:  %s. ", peer.c_str(),
                 threadId.c_str());
    if (!gate)
        return nullptr;
    return new ConnectionContext{std::move(gate), input};
}

void VYProxyServerEventHandler::deleteContext(void* serverContext, std::shared_ptr<TProtocol> input,
                                              std::shared_ptr<TProtocol>)
{
    delete static_cast<ConnectionContext*>(serverContext);
    const std::string threadId = ZEL_TOOLS::getCurrentThreadIdOfString();
    ZEL_LOG_INFO(" ------------deleteContext-------threadid:  %s ,ipAddr:%s . ", threadId.c_str(),
                 peerAddressOf(input).c_str());
    m_state->connectionClosing(threadId);
    sendUnRegisterRequestToServer(std::string());
    m_state->connectionClosed(threadId);
    ZEL_LOG_INFO(" server proxy: client was deleted !!!");
}

void VYProxyServerEventHandler::processContext(void* serverContext, std::shared_ptr<TTransport>)
{
    // Before each call: a connection that has not logged in reads only what a login needs.
    auto* context = static_cast<ConnectionContext*>(serverContext);
    if (!context)
        return;
    // Whatever the call before declared is returned (its end was read, or it failed).
    context->gate->callEnded();
    if (auto input = context->input.lock())
        VY::Service::GatedConnection::applyLimits(*input, context->gate->loggedIn());
}

void VYProxyServerEventHandler::getCleintIpOfThreadId(const std::string& threadId, std::string& ip) const
{
    if (!m_state->addressOfThread(threadId, ip)) {
        ip.clear();
        ZEL_LOG_ERROR("no find strThreadId: %s' clientIp!", threadId.c_str());
    }
}

void VYProxyServerEventHandler::sendUnRegisterRequestToServer(const std::string& key)
{
    auto message = std::make_shared<INTER_ST::UNRegister_Request>();
    message->packagekey_ = key;
    message->proxyLabelNo = 0;
    message->msgSourceType_ = INTER_ST::MsgSource_ConnectionLost;
    message->connectionKey = "unknown  clientConnectionKey";
    // A connection that ends is a normal event: the core drops whoever logged in on it.
    ZEL_LOG_INFO(" send unRegister request to server!!!");
    m_requestHandler->pushRequestPackageToSendList(message);
}
