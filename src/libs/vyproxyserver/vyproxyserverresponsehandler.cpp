/*
 * Carries the core's answers back to the clients and owns the listener that takes their calls. A
 * reply enters through update or sendReplyPack, is converted by its message type into an RPC
 * record and is queued as a callback job for the client its key names; a device report goes to
 * every client instead. initServerProxy builds request handler, event handler, processor and
 * connection gate around one shared endpoint state, then starts the listener; limits have to be
 * set before that to count for it. Stopping takes the listener out under a lock but ends it
 * outside, because ending connections can call back into this object.
 */
#include "vyproxyserverresponsehandler.h"

#include "callbackclient.h"
#include "endpointstate.h"
#include "responseconversion.h"
#include "vyproxyserverprocessor.h"
#include "vyproxyservereventhandler.h"
#include "vyproxyserverrequesthandler.h"

#include "connectiongate.h"
#include "listenercloser.h"
#include "monitorserverlaunch.h"

#include "idispatcher.h"
#include "requestmessages.h"
#include "responsemessages.h"
#include "zellog.h"

#include <thrift/TOutput.h>
#include <thrift/transport/TTransportException.h>

#include <mutex>

namespace Rpc = VY::Proxy::Comm::Interface;
using namespace VY::Proxy::Server;
using apache::thrift::TException;
using apache::thrift::transport::TTransportException;
using Client = Rpc::ProxyForClientClient;

namespace {

// The largest port a std::uint16_t can hold. Ports arrive as std::size_t and are compared with
// this before they are narrowed: unchecked, 65537 would become port 1.
constexpr std::size_t MaxPort = 65535;
// The most data bytes of an answer written ahead by the thread that made it: far below
// the smallest send buffer of a socket, so that writing it never waits for the client.
constexpr std::size_t kWriteAheadDataBytes = 4096;

// Gives null for a null message as well as for one of another class. The type number and the class
// of a message are set independently, so the cases of sendReply test the result before they use
// it; the returned pointer shares ownership with the one passed in.
template <typename Message>
std::shared_ptr<Message> as(const std::shared_ptr<INTER_ST::InterProtocolBase>& message)
{
    return std::dynamic_pointer_cast<Message>(message);
}

// Written once the record is converted and before its job is queued, so the line shows the header
// the client is about to get, not whether it got it.
void logStart(em_LOG_LEVEL level, const char* what, const std::string& key, const Rpc::ST_Package_Response_Header& h,
              const char* labelName = "ProxyLabelNo")
{
    ZEL_LOG(level,
            "%s to client proxy start.... packageKey[%s], %s[%d], ackResults[%d],  packageResult[%d], "
            "commResult[%d] ",
            what, key.c_str(), labelName, h.m_label, h.m_ackResult, h.m_packageResult, h.m_commResult);
}

// Works on whichever response class has the fields named below. `kind` says what `extra` is: 0
// nothing, 1 a file path, 2 a new IP address. With kind 1 and extra "a.bin" the middle of the line
// reads "FilePath: [a.bin], MsgSourceType: ..."; with kind 0 the three text slots are filled with
// empty strings, so the same format serves both.
template <typename Message>
void printDataInfo(const Message& message, int kind, const std::string& extra)
{
    // For kind 0 this picks the IP label too, which does no harm because the line below then
    // leaves the label out.
    const char* extraName = kind == 1 ? "FilePath: [" : "NewIp: [";
    if (kind != 0 && kind != 1 && kind != 2)
        return;
    ZEL_LOG_DEBUG("------------------------------------DeviceKey: [%s], Msgtype: [%d], ProxyLabelNo: [%llu], "
                  "PackageKey: [%s], %s%s%sMsgSourceType: [%d], ProtocolVersion: [%s], PackageReadWriteCode: [%d], "
                  "ackResults: [%d], packageResult: [%d], commResult: [%d]",
                  message.deviceKey.c_str(), static_cast<int>(message.msgtype_),
                  static_cast<unsigned long long>(message.proxyLabelNo), message.packagekey_.c_str(),
                  kind == 0 ? "" : extraName, kind == 0 ? "" : extra.c_str(), kind == 0 ? "" : "], ",
                  static_cast<int>(message.msgSourceType_), message.protocolVersion.c_str(),
                  static_cast<int>(message.packageReadWriteCode), static_cast<int>(message.errorCode.ackResult),
                  message.errorCode.packageResult, message.errorCode.commResult);
}

// Continues the line of printDataInfo and closes its row of dashes, so it is called right after
// it. The data bytes themselves are not logged, just their number beside the declared valid
// length, which is a separate value.
void printHxcrdInfo(const INTER_ST::ThirdGenerationCommResponse_Data& data)
{
    ZEL_LOG_DEBUG("ACK: [%d], Labels: [%d], Source Address: [%x], Destination Address: [%x], Device Type: [%d], Port "
                  "Address: [%x], Board Address: [%x], Register Unit Address: [%x], code: [%d], validDataLength: "
                  "[%zu], Data Size: [%zu]------------------------------------",
                  data.ack, data.labels, data.sourceAddress, data.destinationAddress, data.deviceType,
                  data.portAddress, static_cast<unsigned>(INTER_ST::boardAddressValue(data.boardAddress)),
                  static_cast<unsigned>(INTER_ST::registerAddressValue(data.registerUnitAddress)), data.code,
                  data.validDataLength, data.data.size());
}

// The RPC library's own lines (a peer that fails a call, a socket error) go to the
// server's log, limited and escaped like every other line, not to the unrotated stderr.
void logRpcLibraryOutput(const char* text)
{
    // The library's text is passed as an argument and not as the format, so a percent sign in it
    // is printed instead of being read as a conversion.
    ZEL_LOG_WARN(" %s", text);
}

} // namespace

// What the public class hides from its header. The endpoint state lasts as long as the object,
// while launch, handlers and gate are exchanged as a set whenever a listener is started or
// stopped.
struct VYProxyServerResponseHandler::Private
{
    // Shared with the request handler and the event handler, which hold their own references: a
    // listener that is still winding down after this object has gone can keep using it. Restarting
    // the listener does not replace it.
    std::shared_ptr<EndpointState> state = std::make_shared<EndpointState>();
    // Guards the members below it, not `state`. It is not recursive and is released before a
    // listener is started or stopped, so code that can lead to sendReply must not run while
    // holding it.
    mutable std::mutex lifeMutex;
    // Null while no listener runs; stopListening and getListenPort take that as the sign.
    std::unique_ptr<VY::Service::ServerProxyLaunch> launch;
    std::shared_ptr<VYProxyServerRequestHandler> requestHandler;
    std::shared_ptr<VYProxyServerEventHandler> eventHandler;
    std::shared_ptr<VY::Service::ConnectionGate> gate;
    // The values for the next listener. initServerProxy copies them when it creates the gate, so a
    // change does not reach a gate already at work.
    VY::Service::ConnectionLimits limits;

    void stopListening();

    // Queues one callback to the client of `key`; without such a client nothing is
    // sent and only the closing lines are written.
    void sendTo(const std::string& key, std::uint64_t label, CallbackJob job,
                CallbackJob::Kind kind = CallbackJob::Kind::Answer)
    {
        job.label = static_cast<unsigned long long>(label);
        job.kind = kind;
        // Copied before the job is moved away, since a moved-from job can no longer be relied on
        // to hold it and it is still needed when enqueue returns false. In that case it runs right
        // here on the caller's thread; an empty one is skipped.
        auto done = job.done;
        if (!state->enqueue(key, std::move(job)) && done)
            done();
    }

    // A special start told done holds the device until its client ends it: when the client
    // says no request of its waits for that answer (its own deadline gave the start up), or
    // the answer cannot reach it, the mode that start made is ended, so that a start its
    // client was told failed never holds the device. An end answered so changes nothing.
    void endModeIfUntaken(const INTER_ST::SpecialProtolDataStartOrEnd_Response& message,
                          const std::shared_ptr<Rpc::ST_ProtolDataStartOrEnd_Response>& record, CallbackJob& job);
    void sendReply(const std::shared_ptr<INTER_ST::InterProtocolBase>& message);
    void broadcastDeviceReport(const std::shared_ptr<INTER_ST::DeviceAutoReport_Response>& message);
};

// Rewires a job that is built but not yet queued: it replaces `call`, wraps `done` and sets
// `undelivered`. It therefore has to run before sendTo moves the job away. It takes lifeMutex for
// a moment, so the caller must not hold it.
void VYProxyServerResponseHandler::Private::endModeIfUntaken(
    const INTER_ST::SpecialProtolDataStartOrEnd_Response& message,
    const std::shared_ptr<Rpc::ST_ProtolDataStartOrEnd_Response>& record, CallbackJob& job)
{
    // Weak, because the job may wait in a client's queue longer than the listener lives. A strong
    // reference would keep the request handler, and the dispatcher it holds, alive until the job
    // is gone.
    std::weak_ptr<VYProxyServerRequestHandler> handler;
    {
        std::lock_guard<std::mutex> lock(lifeMutex);
        handler = requestHandler;
    }
    // Copies key, device and label out of the message, because the closure runs later and must not
    // refer to a parameter that may have gone by then.
    auto end = [handler, key = message.packagekey_, device = message.deviceKey, label = message.proxyLabelNo] {
        const auto target = handler.lock();
        // The request handler has been released since the job was queued: there is nothing left to
        // push through, so the end is dropped.
        if (!target)
            return;
        // An end request for the same client, device and label as the start, marked by its source
        // as made here. It goes straight to the dispatcher and not through the RPC method, whose
        // admission check judges a key by the connection of the calling thread; this closure does
        // not run for an incoming call.
        auto request = std::make_shared<INTER_ST::SpecialProtolDataStartOrEnd_Request>();
        request->packagekey_ = key;
        request->proxyLabelNo = label;
        request->msgSourceType_ = INTER_ST::MsgSource_UndeliveredStart;
        request->deviceKey = device;
        request->startOrEnd = INTER_ST::SpecialEnd;
        target->pushRequestPackageToSendList(request);
    };
    // Only the first attempt's word counts: a repeat after a time-out may reach a client
    // that took the first one.
    struct Taken
    {
        int attempts = 0;
        bool refused = false;
    };
    // Shared, so that `call`, which writes it, and `done`, which reads it, see one object, even
    // through the copy of `done` that sendTo keeps.
    auto taken = std::make_shared<Taken>(); // used by the client's worker alone
    // Replaces the plain call, which throws the client's answer away. Here the returned bool
    // matters: false means that no request of the client waits for this start any more.
    job.call = [record, taken](Client& c) {
        const bool accepted = c.send_SpecialProtoDataStarOrEnd_Response(*record);
        if (taken->attempts++ == 0)
            taken->refused = !accepted;
    };
    // The capture moves the former `done` out before the assignment stores the new one, so nothing
    // is lost. The closing log lines come first, then the end request where one is due.
    job.done = [taken, end, closing = std::move(job.done)] {
        if (closing)
            closing();
        if (taken->refused)
            end();
    };
    // `done` acts on an answer the client gave; this hook covers the answer that could not reach
    // it, with the same end request.
    job.undelivered = end;
}

// Used by initServerProxy, uninitServerProxy and the destructor, and harmless to repeat: whoever
// takes the launch under the lock ends it, and a later caller finds null and returns.
void VYProxyServerResponseHandler::Private::stopListening()
{
    // Declared outside the locked block so that the last references are dropped after the mutex is
    // free. Destroying a handler or the gate under the lock could run foreign code while it is
    // held.
    std::unique_ptr<VY::Service::ServerProxyLaunch> oldLaunch;
    std::shared_ptr<VYProxyServerRequestHandler> oldRequestHandler;
    std::shared_ptr<VYProxyServerEventHandler> oldEventHandler;
    std::shared_ptr<VY::Service::ConnectionGate> oldGate;
    {
        std::lock_guard<std::mutex> lock(lifeMutex);
        oldLaunch = std::move(launch);
        oldRequestHandler = std::move(requestHandler);
        oldEventHandler = std::move(eventHandler);
        oldGate = std::move(gate);
    }
    // The four members are stored together, so without a launch there is no handler or gate to
    // release either.
    if (!oldLaunch)
        return;
    // The stop waits for every connection to end. On one of the listener's own
    // connection threads (the core let go of this object while handling a request or
    // a lost connection) it would wait for itself: it runs on a thread of its own.
    if (state->onConnectionThread()) {
        // Ownership of the listener passes to the closer, and this returns while connections may
        // still be ending. They do not need this object for it: the handlers keep the endpoint
        // state alive themselves.
        VY::Service::ListenerCloser::close(std::move(oldLaunch));
        return;
    }
    // Outside the lock: ending connections run their unregister through the core,
    // which may call back into this object.
    oldLaunch->stop();
    // Local variables are destroyed in reverse order, which would release gate and handlers first
    // and the launch last. The explicit reset makes the listener go before the objects it was set
    // up with.
    oldLaunch.reset();
}

// A configured address wins whatever the flag says; the flag only decides when the setting is
// empty.
std::string VYProxyServerResponseHandler::listenAddressFor(const std::string& configuredAddress,
                                                          bool interconnectionOn)
{
    if (!configuredAddress.empty())
        return configuredAddress;
    // With interconnection on, the server listens on every IPv4 interface; with it off, only
    // programs on this computer can connect.
    return interconnectionOn ? "0.0.0.0" : "127.0.0.1";
}

VYProxyServerResponseHandler::VYProxyServerResponseHandler() : d(std::make_unique<Private>())
{
}

VYProxyServerResponseHandler::~VYProxyServerResponseHandler()
{
    ZEL_LOG_INFO(" ~VYProxyServerResponseHandler ");
    d->stopListening();
    // Comes after the listener's stop, because connections that are ending still look up and
    // release their keys in this state.
    d->state->shutdown();
}

// Replaces a running listener by a new one. A port out of range is refused before anything is
// touched, so the old listener goes on; a start that fails later leaves no listener at all, as the
// old one has been stopped by then.
bool VYProxyServerResponseHandler::initServerProxy(std::shared_ptr<VY::IDispatcher> dispatcher, std::size_t port,
                                                   const std::string& listenAddress)
{
    if (port > MaxPort) {
        ZEL_LOG_ERROR("initServerProxy has transportException,errInfo:%s", "the listen port is out of range");
        return false;
    }
    // The old listener goes first, since the new one is often asked to bind the same port.
    d->stopListening();
    // GlobalOutput is one object for the whole process: the redirection covers the callback
    // clients' lines as well as the listener's, and it is not undone when the listener stops.
    if (ZelSpdLog::isLevelOn(LOGLEVEL_WARN))
        apache::thrift::GlobalOutput.setOutputFunction(&logRpcLibraryOutput);
    auto requestHandler = std::make_shared<VYProxyServerRequestHandler>(d->state);
    // Has to happen before the start: without a dispatcher the request handler drops what it is
    // given, though the client has been told true.
    requestHandler->setDispatcher(std::move(dispatcher));
    auto eventHandler = std::make_shared<VYProxyServerEventHandler>(requestHandler, d->state);
    auto processor = std::make_shared<Processor>(requestHandler);
    VY::Service::ConnectionLimits limits;
    {
        // Copied under the lock because the setters may run on another thread; the gate is then
        // built from one consistent set.
        std::lock_guard<std::mutex> lock(d->lifeMutex);
        limits = d->limits;
    }
    // The gate's levels are mapped to the server's log, with everything below a warning written as
    // info. The callback captures nothing, so the gate may go on using it after this object has
    // gone.
    auto gate = VY::Service::ConnectionGate::create(limits, [](VY::Service::ConnectionGate::LogLevel level,
                                                               const std::string& text) {
        using Level = VY::Service::ConnectionGate::LogLevel;
        if (level == Level::Error)
            ZEL_LOG_ERROR(" %s", text.c_str());
        else if (level == Level::Warn)
            ZEL_LOG_WARN(" %s", text.c_str());
        else
            ZEL_LOG_INFO(" %s", text.c_str());
    });
    // Kept local until the start has succeeded. Processor, event handler and gate are all attached
    // before it, since connections can be served before start returns.
    auto launch = std::make_unique<VY::Service::ServerProxyLaunch>();
    launch->init(processor, eventHandler);
    launch->setConnectionGate(gate);
    try {
        // Clients find the server at its configured port only: no other port is tried.
        launch->start(static_cast<std::uint16_t>(port), listenAddress, false);
    } catch (const TException& error) {
        // The new objects are released on return and the members stay null from stopListening, so
        // getListenPort reports 0 and a later initServerProxy can try again.
        ZEL_LOG_ERROR("initServerProxy has transportException,errInfo:%s", error.what());
        return false;
    } catch (const std::exception& error) {
        ZEL_LOG_ERROR("initServerProxy has transportException,errInfo:%s", error.what());
        return false;
    }
    // Stored under one lock and only after a successful start, so that stopListening finds either
    // the complete set or nothing.
    std::lock_guard<std::mutex> lock(d->lifeMutex);
    d->launch = std::move(launch);
    d->requestHandler = std::move(requestHandler);
    d->eventHandler = std::move(eventHandler);
    d->gate = std::move(gate);
    return true;
}

// Ends the listener only. The callback side is shut down by the destructor, so initServerProxy may
// be called again after this.
void VYProxyServerResponseHandler::uninitServerProxy()
{
    ZEL_LOG_INFO("VYProxyServerResponseHandler::uninitServerProxy-begin...");
    d->stopListening();
    ZEL_LOG_INFO("VYProxyServerResponseHandler::uninitServerProxy-end");
}

// Gives 0 when no listener runs, and also while one is still starting, because the launch is
// stored only after its start has returned.
std::uint16_t VYProxyServerResponseHandler::getListenPort() const
{
    std::lock_guard<std::mutex> lock(d->lifeMutex);
    return d->launch ? d->launch->getListenPort() : 0;
}

bool VYProxyServerResponseHandler::createClient(const std::string& clientIp, std::size_t port,
                                                const std::string& clientKey)
{
    // Checked before the narrowing below, which would otherwise turn a bad port into a different
    // valid one and send the client's callbacks there.
    if (port > MaxPort) {
        ZEL_LOG_ERROR(" proxy for client open operation error : %s ", "the callback port is out of range");
        return false;
    }
    return d->state->createClient(clientIp, static_cast<std::uint16_t>(port), clientKey);
}

// Goes into the shared state, which the request handler asks at each file request; unlike the
// connection limits it needs no new listener.
void VYProxyServerResponseHandler::setMaxTransferBytes(std::uint64_t bytes)
{
    d->state->setMaxTransferBytes(bytes);
}

// Only stores the values, unchecked, for the gate that the next initServerProxy creates. Call it
// before that; a listener already running keeps the limits it was started with.
void VYProxyServerResponseHandler::setConnectionLimits(std::int64_t maxConnections, std::uint32_t loginTimeoutMs,
                                                       std::int64_t maxPreLoginPerPeer,
                                                       std::uint64_t maxPendingCallBytes,
                                                       std::uint32_t callStallTimeoutMs)
{
    std::lock_guard<std::mutex> lock(d->lifeMutex);
    d->limits.maxConnections = maxConnections;
    d->limits.loginTimeoutMs = loginTimeoutMs;
    d->limits.maxPreLoginPerPeer = maxPreLoginPerPeer;
    d->limits.maxPendingCallBytes = maxPendingCallBytes;
    d->limits.callStallTimeoutMs = callStallTimeoutMs;
}

// Fills the remaining fields of the same limits and leaves those of setConnectionLimits alone, so
// the two may be called in either order, both before initServerProxy.
void VYProxyServerResponseHandler::setQueueAndAdmissionLimits(std::int64_t maxPreLogin,
                                                              std::uint64_t minCallReceiveRate,
                                                              std::uint64_t maxQueuedBytesPerClient,
                                                              std::uint64_t maxQueuedBytes)
{
    std::lock_guard<std::mutex> lock(d->lifeMutex);
    d->limits.maxPreLogin = maxPreLogin;
    d->limits.minCallReceiveRate = minCallReceiveRate;
    // The bound named per client here is counted per connection: the request handler reserves
    // queue space against the connection whose thread makes the call.
    d->limits.maxQueuedBytesPerConnection = maxQueuedBytesPerClient;
    d->limits.maxQueuedBytes = maxQueuedBytes;
}

void VYProxyServerResponseHandler::removeClient(const std::string& key)
{
    d->state->removeClient(key);
}

void VYProxyServerResponseHandler::getCleintIpOfThreadId(const std::string& threadId, std::string& ip)
{
    // From the connections' record itself, which lives as long as this handler: the
    // listener serves before its start returns, and a login that comes in that moment
    // must find the address it came from as any later one does.
    if (!d->state->addressOfThread(threadId, ip)) {
        // The method returns nothing, so an empty address is how the caller learns that the thread
        // is unknown; without this it could read one left over from an earlier lookup.
        ip.clear();
        ZEL_LOG_ERROR("no find strThreadId: %s' clientIp!", threadId.c_str());
    }
}

int VYProxyServerResponseHandler::getClientCount()
{
    return d->state->clientCount();
}

void VYProxyServerResponseHandler::sendFailedInfoToServer(const std::string&)
{
}

void VYProxyServerResponseHandler::update(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    sendReplyPack(std::move(message));
}

// Entry for the replies the core has ready. It converts and queues on the calling thread and does
// not wait for the client's answer; a null message is logged and dropped.
void VYProxyServerResponseHandler::sendReplyPack(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    if (!message) {
        ZEL_LOG_ERROR(" reply msg is null or client's packageClient is empty . ");
        return;
    }
    ZEL_LOG_DEBUG(" send response data to client , msgType : %d , ProxyLabelNo : %llu ",
                  static_cast<int>(message->msgtype_), static_cast<unsigned long long>(message->proxyLabelNo));
    d->sendReply(message);
    // Means that the message has been handled here, not that the client has received it.
    ZEL_LOG_DEBUG("************************************ msg deal complete *****************************************\n");
}

void VYProxyServerResponseHandler::Private::broadcastDeviceReport(
    const std::shared_ptr<INTER_ST::DeviceAutoReport_Response>& message)
{
    // Converted once and shared by the jobs of all clients, which only read it. It is freed when
    // the last of those jobs is gone, long after this method may have returned.
    auto record = std::make_shared<Rpc::ST_DeviceAutoReport_Response>();
    makeDeviceAutoReportResponse(message, *record);
    logStart(LOGLEVEL_INFO, "send DeviceAutoReport response", message->packagekey_, record->m_rspHeader);
    // Every client has its own queue, so one that has gone or hangs holds up nobody.
    for (const auto& entry : state->clients()) {
        ZEL_LOG_DEBUG("Auto Report Client Key : %s ", entry.first.c_str());
        // Queued on the client directly and not through sendTo, because the receiver is already at
        // hand and the message's own key does not choose it. `done` stays empty: the closing line
        // below is written once for all clients, when the jobs are queued.
        CallbackJob job;
        job.tag = "send_DeviceAutoReport_Response";
        job.call = [record](Client& client) { client.send_DeviceAutoReport_Response(*record); };
        job.label = static_cast<unsigned long long>(message->proxyLabelNo);
        job.kind = CallbackJob::Kind::Notice;
        entry.second->enqueue(std::move(job));
    }
    ZEL_LOG_DEBUG("send DeviceAutoReport response to client proxy end....");
}

// The cases share one pattern: cast to the type's class, convert into a fresh record, log, build a
// job, hand it to sendTo under the message's key. A job holds the name for the log, the call, the
// closing lines and a flag that removes the client afterwards. A new reply type needs its own case
// here, or the default drops it.
void VYProxyServerResponseHandler::Private::sendReply(const std::shared_ptr<INTER_ST::InterProtocolBase>& message)
{
    const int type = static_cast<int>(message->msgtype_);
    // Returns void, so a case can log and leave with one statement. It runs when the cast gave
    // null, that is when type number and class disagree; going on would dereference that null.
    auto wrongKind = [type] { ZEL_LOG_ERROR(" message of type %d is not of its type's class; dropped.", type); };

    switch (message->msgtype_) {
    case INTER_ST::MSG_Register_Response: {
        auto msg = as<INTER_ST::Register_Response>(message);
        if (!msg)
            return wrongKind();
        // Held by shared pointer because the job runs after this method has returned and may
        // repeat its call; the closure keeps the record alive until then.
        auto record = std::make_shared<Rpc::ST_Register_Response>();
        makeRegisterResponse(msg, *record);
        logStart(LOGLEVEL_INFO, "send login response", msg->packagekey_, record->m_rspHeader);
        // The braces build the job in place. The closing false keeps the client registered after
        // the reply; only the logout reply passes true.
        sendTo(msg->packagekey_, msg->proxyLabelNo, {"send_Login_Response",
                                  [record](Client& c) { c.send_Login_Response(*record); },
                                  [] { ZEL_LOG_DEBUG("send login response to client proxy end...."); }, false});
        return;
    }
    case INTER_ST::MSG_UNRegister_Response: {
        auto msg = as<INTER_ST::UNRegister_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_UnRegister_Response>();
        makeUnregisterResponse(msg, *record);
        logStart(LOGLEVEL_INFO, "send Logout response", msg->packagekey_, record->m_rspHeader, "proxyLabelNo");
        // Only written, not answered: a client that does not answer holds nothing up. The
        // client is removed once the reply has been sent, also when sending failed.
        CallbackJob job{"send_send_Logout_Response",
                        [record](Client& c) { c.send_send_Logout_Response(*record); },
                        [] { ZEL_LOG_DEBUG("send Logout response to client proxy end...."); }, true};
        // Goes with the doubled name in the call above: for each service method Thrift generates a
        // send_ half that writes the call and a recv_ half that reads the reply. The method's own
        // name already begins with send_, and only the writing half is used here.
        job.writeOnly = true;
        sendTo(msg->packagekey_, msg->proxyLabelNo, std::move(job));
        return;
    }
    case INTER_ST::MSG_Handshake_Response: {
        auto msg = as<INTER_ST::Handshake_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_HandShake_Response>();
        makeHandShakeResponse(msg, *record);
        logStart(LOGLEVEL_INFO, "send HandShake response", msg->packagekey_, record->m_rspHeader);
        sendTo(msg->packagekey_, msg->proxyLabelNo, {"send_HandShake_Response",
                                  [record](Client& c) { c.send_HandShake_Response(*record); },
                                  [] { ZEL_LOG_DEBUG("send HandShake response to client proxy end...."); }, false});
        return;
    }
    case INTER_ST::MSG_ServerConnectStatus_Response: {
        auto msg = as<INTER_ST::ServerConnectStatus_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ServerConnectStatus_Response>();
        makeServerConnectStatusResponse(msg, *record);
        ZEL_LOG_DEBUG("send_serverConnectStatus_Response response to client proxy start.... clientKey [%s], "
                      "connectionKey [%s], serverVersion[%s] ",
                      record->m_clientKey.c_str(), record->m_connectionKey.c_str(), record->m_serverVersion.c_str());
        // The stop notice is only written: the server does not wait for an answer.
        CallbackJob job{"send_send_ServerConnectStatus_Response",
                        [record](Client& c) { c.send_send_ServerConnectStatus_Response(*record); },
                        [] { ZEL_LOG_DEBUG("send_serverConnectStatus_Response to client proxy end...."); }, false};
        job.writeOnly = true;
        // Addressed by the client key in the record and not by the message's package key, which
        // the other single-client cases use.
        sendTo(record->m_clientKey, msg->proxyLabelNo, std::move(job));
        return;
    }
    // Begin and completion of a reconnect are separate messages with a job each. Both are queued
    // as answers, sendTo's default, and not as progress, where a newer notice takes the place of a
    // waiting one.
    case INTER_ST::MSG_ReconnectAllDeviceBegin_Response: {
        auto msg = as<INTER_ST::ReconnectAllDeviceBegin_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ReconnectAllDevicesBegin_Response>();
        makeReconnectAllDevicesBeginResponse(msg, *record);
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_Reconnect_AllDevicesBegin_Response",
                [record](Client& c) { c.send_Reconnect_AllDevicesBegin_Response(*record); },
                [] { ZEL_LOG_DEBUG("send_Reconnect_AllDevicesBegin_Response to client proxy end...."); }, false});
        return;
    }
    case INTER_ST::MSG_ReconnectAllEquipmentComplete_Response: {
        auto msg = as<INTER_ST::ReconnectAllEquipmentComplete_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ReconnectAllDevicesComplete_Response>();
        makeReconnectAllDevicesCompleteResponse(msg, *record);
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_Reconnect_AllDevicesComplete_Response",
                [record](Client& c) { c.send_Reconnect_AllDevicesComplete_Response(*record); },
                [] { ZEL_LOG_DEBUG("send_Reconnect_AllDevicesComplete_Response  to client proxy end...."); },
                false});
        return;
    }
    case INTER_ST::MSG_Single_ReconnectDeviceBegin_Response: {
        auto msg = as<INTER_ST::Single_ReconnectDeviceBegin_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ReconnectSingleDeviceBegin_Response>();
        makeReconnectSingleDeviceBeginResponse(msg, *record);
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_Reconnect_SingleDeviceBegin_Response",
                [record](Client& c) { c.send_Reconnect_SingleDeviceBegin_Response(*record); },
                [] { ZEL_LOG_DEBUG("send SingleDeviceBegin response to client proxy end...."); }, false});
        return;
    }
    case INTER_ST::MSG_Single_ReconnectDeviceComplete_Response: {
        auto msg = as<INTER_ST::Single_ReconnectDeviceComplete_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ReconnectSingleDeviceComplete_Response>();
        makeReconnectSingleDeviceCompleteResponse(msg, *record);
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_Reconnect_SingleDeviceComplete_Response",
                [record](Client& c) { c.send_Reconnect_SingleDeviceComplete_Response(*record); },
                [] { ZEL_LOG_DEBUG("send SingleDeviceComplete response to client proxy end...."); }, false});
        return;
    }
    case INTER_ST::MSG_AutoPushChangeDeviceList_Response: {
        auto msg = as<INTER_ST::AutoPushChangeDeviceList_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_AutoReportAllDevicesComplete_Response>();
        makeAutoReportAllDevicesCompleteResponse(msg, *record);
        ZEL_LOG_DEBUG("Auto Report Client Key : %s ", msg->packagekey_.c_str());
        // Read now so that the closing line needs just a number and not the whole device list.
        // That line also appears when the key has no client, because sendTo then runs `done`
        // itself.
        const int count = static_cast<int>(record->m_deviceDataList.m_list_deviceData.size());
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_AutoReportAllDevices_Response",
                [record](Client& c) { c.send_AutoReportAllDevices_Response(*record); },
                [count] {
                    ZEL_LOG_INFO("send AutoReportAllDevices response to client proxy end! deviceCount[%d] ", count);
                },
                false},
               CallbackJob::Kind::Notice);
        return;
    }
    case INTER_ST::MSG_ProtolDataDoing_Response: {
        auto msg = as<INTER_ST::ProtolDataDoing_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ProtolDataDoing_Response>();
        makeProtolDataDoingResponse(msg, *record);
        const int label = record->m_rspHeader.m_label;
        CallbackJob job{"send_ProtoDataDoing_Response", [record](Client& c) { c.send_ProtoDataDoing_Response(*record); },
                        [label] {
                            ZEL_LOG_DEBUG("send ProtoDataDoing response to client proxy end....  ProxyLabelNo : %d ",
                                          label);
                        },
                        false};
        // The same call as above cut into its two halves, so that the notice can be written at
        // once and its reply read later; `call` remains the form that does both in one go.
        job.write = [record](Client& c) { c.send_send_ProtoDataDoing_Response(*record); };
        // Belongs to the write above. Replies come back on the connection in the order of the
        // calls, so this one has to be read before the reply of a later call.
        job.read = [](Client& c) { c.recv_send_ProtoDataDoing_Response(); };
        // Only the newest notice of a label waits; one written ahead is already out.
        sendTo(msg->packagekey_, msg->proxyLabelNo, std::move(job), CallbackJob::Kind::Progress);
        return;
    }
    case INTER_ST::MSG_ProtolData_Response: {
        auto msg = as<INTER_ST::ProtolData_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ProtolData_Response>();
        makeProtolDataResponse(*msg, *record);
        // The closing lines print from the message itself, so the closure holds it until the job
        // is done.
        CallbackJob job{"send_ProtoData_Response", [record](Client& c) { c.send_ProtoData_Response(*record); },
                        [msg, label = record->m_rspHeader.m_label] {
                            ZEL_LOG_DEBUG("---end! send_ProtoData_Response to client proxy end....  ProxyLabelNo : %d ",
                                          label);
                            printDataInfo(*msg, 0, std::string());
                            printHxcrdInfo(msg->thirdGenResponse);
                        },
                        false};
        // A device read's answer goes out on the thread that made it, unless it is large
        // enough to wait for a slow client's socket.
        if (record->m_hxcrd.m_data.size() <= kWriteAheadDataBytes) {
            // Data of exactly 4096 bytes still gets the two halves; with 4097 both stay empty and
            // the answer goes out as one whole call from the client's queue.
            job.write = [record](Client& c) { c.send_send_ProtoData_Response(*record); };
            job.read = [](Client& c) { c.recv_send_ProtoData_Response(); };
        }
        sendTo(msg->packagekey_, msg->proxyLabelNo, std::move(job));
        return;
    }
    case INTER_ST::MSG_ProtolDataFileDoing_Response: {
        auto msg = as<INTER_ST::ProtolDataFileDoing_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ProtolDataFileDoing_Response>();
        makeProtolDataFileDoingResponse(msg, *record);
        logStart(LOGLEVEL_DEBUG, "send ProtoDataFileDoing response", msg->packagekey_, record->m_rspHeader);
        const int label = record->m_rspHeader.m_label;
        // Progress like the notice of a data request, but without separate halves: it is sent as
        // one call from the queue.
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_ProtoDataFileDoing_Response",
                [record](Client& c) { c.send_ProtoDataFileDoing_Response(*record); },
                [label] {
                    ZEL_LOG_DEBUG("send ProtoDataFileDoing response to client proxy end.... ProxyLabelNo : %d ",
                                  label);
                },
                false},
               CallbackJob::Kind::Progress);
        return;
    }
    case INTER_ST::MSG_ProtolDataFile_Response: {
        auto msg = as<INTER_ST::ProtolDataFile_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ProtolDataFile_Response>();
        makeProtolDataFileResponse(msg, *record);
        logStart(LOGLEVEL_DEBUG, "send ProtoDataFile response", msg->packagekey_, record->m_rspHeader);
        // Never split for writing ahead, however little data it carries. The message is captured
        // for its path and data fields, which the closing lines print.
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_ProtoDataFile_Response", [record](Client& c) { c.send_ProtoDataFile_Response(*record); },
                [msg, label = record->m_rspHeader.m_label] {
                    ZEL_LOG_DEBUG("send ProtoDataFile response to client proxy end.... ProxyLabelNo : %d ", label);
                    printDataInfo(*msg, 1, msg->filePath);
                    printHxcrdInfo(msg->thirdGenResponse);
                },
                false});
        return;
    }
    case INTER_ST::MSG_SpecialProtolDataStartOrEnd_Response: {
        auto msg = as<INTER_ST::SpecialProtolDataStartOrEnd_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ProtolDataStartOrEnd_Response>();
        makeProtolDataStartOrEndResponse(msg, *record);
        logStart(LOGLEVEL_INFO, "send SpecialProtoDataStarOrEnd response", msg->packagekey_, record->m_rspHeader);
        CallbackJob job{"send_SpecialProtoDataStarOrEnd_Response",
                        [record](Client& c) { c.send_SpecialProtoDataStarOrEnd_Response(*record); },
                        [] { ZEL_LOG_DEBUG("send_SpecialProtoDataStarOrEnd_Response to client proxy end...."); },
                        false};
        // Package result 0 together with communication result 1 is the answer that tells the
        // client its start is done. With any other pair, say 0 and 0, the plain job stays as it
        // is, since the client was not told of a mode it would have to end. This must come before
        // sendTo, which takes the job away.
        if (msg->errorCode.packageResult == 0 && msg->errorCode.commResult == 1)
            endModeIfUntaken(*msg, record, job);
        sendTo(msg->packagekey_, msg->proxyLabelNo, std::move(job));
        return;
    }
    case INTER_ST::MSG_ModifyDeviceIp_Response: {
        auto msg = as<INTER_ST::ModifyDeviceIp_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_ModifyDeviceIp_Response>();
        makeModifyDeviceIpResponse(msg, *record);
        logStart(LOGLEVEL_INFO, "send ModifyDeviceIp response", msg->packagekey_, record->m_rspHeader);
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_ModifyDeviceIp_Response", [record](Client& c) { c.send_ModifyDeviceIp_Response(*record); },
                [msg] {
                    ZEL_LOG_DEBUG("send ModifyDeviceIp response to client proxy end....");
                    // Kind 2 prints the new address under its own label.
                    printDataInfo(*msg, 2, msg->newIpAddr);
                    printHxcrdInfo(msg->thirdGenResponse);
                },
                false});
        return;
    }
    case INTER_ST::MSG_DeviceAutoReport_Response: {
        auto msg = as<INTER_ST::DeviceAutoReport_Response>(message);
        if (!msg)
            return wrongKind();
        // The one reply type that goes to every client instead of the one its key names.
        broadcastDeviceReport(msg);
        return;
    }
    // Known types without a callback: they are listed so that they end quietly here and do not
    // reach the default, which would log them as unknown.
    case INTER_ST::MSG_CancelClientAllRequest_Response:
    case INTER_ST::MSG_CancelClientRequestByPort_Response:
        return;
    case INTER_ST::MSG_CombinationPackage_Response: {
        auto msg = as<INTER_ST::CombinationPackage_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_CombinationPackage_Response>();
        makeCombinationPackageResponse(msg, *record);
        // The record's own header stays empty; its elements carry the labels.
        logStart(LOGLEVEL_DEBUG, "send PackageCombination response", msg->packagekey_, record->m_rspHeader);
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_CombinationPackage_Response",
                [record](Client& c) { c.send_CombinationPackage_Response(*record); },
                [] { ZEL_LOG_DEBUG("send PackageCombination response to client proxy end...."); }, false});
        return;
    }
    case INTER_ST::MSG_ExclusiveDevice_Response: {
        auto msg = as<INTER_ST::ExclusiveDevice_Response>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_MakeDeviceExclusive_Response>();
        makeDeviceExclusiveResponse(msg, *record);
        logStart(LOGLEVEL_DEBUG, "send_MakeDeviceExclusive_Response response", msg->packagekey_, record->m_rspHeader);
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_MakeDeviceExclusive_Response",
                [record](Client& c) { c.send_MakeDeviceExclusive_Response(*record); },
                [] { ZEL_LOG_DEBUG("send_MakeDeviceExclusive_Response to client proxy end...."); }, false});
        return;
    }
    // The call that made this request returned false to the client although the request was handed
    // on, so this callback is what carries the result.
    case INTER_ST::MSG_EnabledLocalServerHLHTResponse: {
        auto msg = as<INTER_ST::EnabledLocalServerHLHTResponse>(message);
        if (!msg)
            return wrongKind();
        auto record = std::make_shared<Rpc::ST_EnableLocalServerHLHT_Response>();
        makeEnableLocalServerHLHTResponse(msg, *record);
        logStart(LOGLEVEL_DEBUG, "send_EnableLocalServerHLHT_Response response", msg->packagekey_,
                 record->m_rspHeader);
        sendTo(msg->packagekey_, msg->proxyLabelNo,
               {"send_EnableLocalServerHLHT_Response",
                [record](Client& c) { c.send_EnableLocalServerHLHT_Response(*record); },
                [] { ZEL_LOG_DEBUG("send_EnableLocalServerHLHT_Response to client proxy end...."); }, false});
        return;
    }
    // A type without a case is dropped with its number in the log; its client gets no callback for
    // it.
    default:
        ZEL_LOG_ERROR(" Unknown message type : %d .", type);
        return;
    }
}
