#include "vyproxyserverrequesthandler.h"

#include "endpointstate.h"
#include "peerchecks.h"
#include "requestconversion.h"

#include "clientfile.h"
#include "idispatcher.h"
#include "requestmessages.h"
#include "connectiongate.h"
#include "rpcprotocols.h"
#include "zellog.h"

#include <spdlogapplication.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <unistd.h>


using namespace VY::Proxy::Server;

namespace {

// A frame whose length is negative describes nothing a device could answer; one longer
// than a reply can carry would hold the device's port for its whole length and then
// fail at the client anyway.
bool frameLengthValid(const char* method, const Rpc::ST_ProtoData_ThirdGenerationComm& frame)
{
    if (frame.m_validDataLength < 0) {
        ZEL_LOG_ERROR(" %s refused: negative data length %d.", method, frame.m_validDataLength);
        return false;
    }
    if (frame.m_validDataLength > VY::Service::RpcMaxFrameDataLength) {
        ZEL_LOG_ERROR(" %s refused: data length %d exceeds the %d bytes one reply can carry.", method,
                      frame.m_validDataLength, VY::Service::RpcMaxFrameDataLength);
        return false;
    }
    return true;
}

// A file request declares at most `limit` bytes (a read into a file moves that many;
// the size of a file written from is checked as it is opened).
bool declaredLengthValid(const Rpc::ST_ProtolDataFile_Request& pack, std::uint64_t limit)
{
    const auto declared = static_cast<std::uint64_t>(pack.m_hxcrd.m_validDataLength < 0 ? 0 : pack.m_hxcrd.m_validDataLength);
    if (declared <= limit)
        return true;
    ZEL_LOG_ERROR(" send_ProtoDataFile_Request refused: %llu bytes exceed the transfer limit of %llu bytes.",
                  static_cast<unsigned long long>(declared), static_cast<unsigned long long>(limit));
    return false;
}

// What the port holds beside the request while it frames `bytes` of data to write.
std::uint64_t framingBytes(std::uint64_t bytes)
{
    return std::min<std::uint64_t>(2 * bytes, VY::Service::ConnectionLimits::FramingBytes);
}

// What a data request holds beside its record: a write's frame being sent, a read's
// data gathered, and until its answer has gone to the client (which may be slow to take
// it) twice: in the answer and in the answer's RPC record.
std::uint64_t heldBytes(const Rpc::ST_ProtolData_Request& pack)
{
    const std::uint64_t data = pack.m_hxcrd.m_data.size();
    const bool read = pack.m_onePort_RequstInfo.m_nPackageRWType == 0;
    const auto length = static_cast<std::uint64_t>(std::max(pack.m_hxcrd.m_validDataLength, 0));
    return data + (read ? 2 * length : framingBytes(data));
}

// The record the processor read the call into is its own and dropped when the call
// returns: its data move into the request instead of being copied.
std::string takeData(const Rpc::ST_ProtoData_ThirdGenerationComm& frame)
{
    std::string data;
    data.swap(const_cast<Rpc::ST_ProtoData_ThirdGenerationComm&>(frame).m_data);
    return data;
}

} // namespace

bool VYProxyServerRequestHandler::takeQueueShare(INTER_ST::InterProtocolBase& message,
                                                 std::uint64_t dataBytes, std::size_t requests)
{
    auto connection = m_state->gateOfCurrentThread();
    if (!connection)
        return true;
    auto gate = connection->gate();
    if (!gate)
        return true;
    const std::uint64_t bytes = dataBytes + VY::Service::ConnectionLimits::QueuedRequestBytes * requests;
    message.queueShare = gate->reserveQueued(*connection, bytes);
    if (message.queueShare)
        return true;
    // The gate logged why; the client completes the request as refused.
    return false;
}

VYProxyServerRequestHandler::VYProxyServerRequestHandler(std::shared_ptr<EndpointState> state)
    : m_state(std::move(state))
{
}

VYProxyServerRequestHandler::~VYProxyServerRequestHandler() = default;

void VYProxyServerRequestHandler::setDispatcher(std::shared_ptr<VY::IDispatcher> dispatcher)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dispatcher = std::move(dispatcher);
}

void VYProxyServerRequestHandler::pushRequestPackageToSendList(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    std::shared_ptr<VY::IDispatcher> dispatcher;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dispatcher = m_dispatcher;
    }
    if (dispatcher)
        dispatcher->pushPackage(std::move(message));
}

std::string VYProxyServerRequestHandler::getPackageKey() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packageKey;
}

void VYProxyServerRequestHandler::remember(const std::string& clientKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packageKey = clientKey;
}

bool VYProxyServerRequestHandler::admit(const char* method, bool recordArrived, const std::string& clientKey,
                                        bool rememberKey)
{
    // A legitimate client always writes the record and its header; an absent one
    // would otherwise run as a request with label 0 and an empty key.
    if (!recordArrived) {
        ZEL_LOG_ERROR(" %s refused: the call carried no request record.", method);
        return false;
    }
    if (m_state->keyUseOfCurrentConnection(clientKey) == EndpointState::KeyUse::Foreign) {
        ZEL_LOG_WARN(" %s refused: client key %s is bound to another connection.", method, clientKey.c_str());
        return false;
    }
    if (rememberKey)
        remember(clientKey);
    return true;
}

void VYProxyServerRequestHandler::ping()
{
    // Standard output is never rotated: the line comes once, then at most once a second
    // with the count of pings since the line before.
    static std::mutex mutex;
    static std::chrono::steady_clock::time_point lastLine{};
    static std::uint64_t unwritten = 0;
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(mutex);
    ++unwritten;
    if (lastLine != std::chrono::steady_clock::time_point{} && now - lastLine < std::chrono::seconds(1))
        return;
    // Never at the cost of the answer: a console that takes nothing gets no line.
    const std::string line = unwritten > 1 ? "ping (" + std::to_string(unwritten) + " since the last such line)\n"
                                           : std::string("ping\n");
    TZ::writeIfTaken(STDOUT_FILENO, line.data(), line.size());
    unwritten = 0;
    lastLine = now;
}

bool VYProxyServerRequestHandler::send_Login_Request(const Rpc::ST_Register_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    auto message = std::make_shared<INTER_ST::Register_Request>();
    makeRegisterRequest(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_Logout_Request(const Rpc::ST_UnRegister_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    // The core ends the login once its answer is sent; the connection's next call is
    // already read with the bounds of one that has not logged in.
    m_state->loggingOut(pack.m_requstHeader.m_strClientKey);
    auto message = std::make_shared<INTER_ST::UNRegister_Request>();
    makeUnregisterRequest(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_HandShake_Request(const Rpc::ST_HandShake_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    auto message = std::make_shared<INTER_ST::Handshake_Request>();
    makeHandShakeRequest(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_Reconnect_SingleDevice_Request(const Rpc::ST_ReConnectSingle_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    auto message = std::make_shared<INTER_ST::Single_ReconnectDevice_Request>();
    makeSingleReconnectRequest(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_Reconnect_AllDevices_Request(const Rpc::ST_ReConnectAll_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    auto message = std::make_shared<INTER_ST::ReconnectAllDevice_Request>();
    makeReconnectAllRequest(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_ProtoData_Request(const Rpc::ST_ProtolData_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey)
        || !frameLengthValid(__func__, pack.m_hxcrd))
        return false;
    ZEL_LOG_DEBUG("\n send_ProtoData_Request proxyLabelNo : %d . >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> request "
                  "timeout is [%d]",
                  pack.m_requstHeader.m_label, pack.m_requstHeader.m_timeout);
    auto message = std::make_shared<INTER_ST::ProtolData_Request>();
    if (!takeQueueShare(*message, heldBytes(pack), 1))
        return false;
    std::string taken = takeData(pack.m_hxcrd);
    makeProtoDataRequest(pack, message);
    message->thirdGenRequest.data = std::move(taken);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_ProtoDataFile_Request(const Rpc::ST_ProtolDataFile_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    if (pack.m_hxcrd.m_validDataLength < 0) {
        ZEL_LOG_ERROR(" %s refused: negative data length %d.", __func__, pack.m_hxcrd.m_validDataLength);
        return false;
    }
    // The server reads or writes the named file itself: only for a client on this
    // computer, and only a plain file named without detours.
    std::string peer;
    if (!m_state->peerOfCurrentThread(peer) || !isLoopbackAddress(peer)) {
        ZEL_LOG_WARN(" send_ProtoDataFile_Request refused: file requests are accepted only from this computer "
                     "(peer %s).",
                     peer.c_str());
        return false;
    }
    // The file is opened now, once: what the request then reads or writes is what was
    // checked here, whatever the name comes to stand for while the request waits.
    const bool readIntoFile = pack.m_onePort_RequstInfo.m_nPackageRWType == 0;
    if (!declaredLengthValid(pack, m_state->maxTransferBytes()))
        return false;
    std::string reason;
    std::shared_ptr<ClientFile> file =
        readIntoFile ? ClientFile::openTarget(pack.m_strFilePath, reason)
                     : ClientFile::openSource(pack.m_strFilePath, m_state->maxTransferBytes(), reason);
    if (!file) {
        ZEL_LOG_WARN(" send_ProtoDataFile_Request refused: %s.", reason.c_str());
        return false;
    }
    // A write from a file holds the frame being sent of it, as a data write does.
    auto message = std::make_shared<INTER_ST::ProtolDataFile_Request>();
    const std::uint64_t framing = readIntoFile ? 0 : framingBytes(file->size());
    if (!takeQueueShare(*message, pack.m_hxcrd.m_data.size() + pack.m_strFilePath.size() + framing, 1))
        return false;
    makeProtoDataFileRequest(pack, message);
    message->file = std::move(file);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_SpecialProtoDataStarOrEnd_Request(
    const Rpc::ST_ProtolDataStartOrEnd_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    auto message = std::make_shared<INTER_ST::SpecialProtolDataStartOrEnd_Request>();
    makeSpecialProtoDataStarOrEndRequest(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_ModifyDeviceIp_Request(const Rpc::ST_ModifyDeviceIP_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey)
        || !frameLengthValid(__func__, pack.m_hxcrd))
        return false;
    auto message = std::make_shared<INTER_ST::ModifyDeviceIp_Request>();
    const std::uint64_t data = pack.m_hxcrd.m_data.size();
    if (!takeQueueShare(*message, data + framingBytes(data), 1))
        return false;
    makeModifyDeviceIpRequest(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_CancelOnePortMsgRequst_Request(const Rpc::ST_CancelOnePortMsg_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    auto message = std::make_shared<INTER_ST::CancelClientRequestByPort_Request>();
    makeCancelClientRequestByPortRequest(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_CancelAllPortMsg_Request(const Rpc::ST_CancelAllPortMsg_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    auto message = std::make_shared<INTER_ST::CancelClientAllsend_Request>();
    makeCancelClientAllSendRequest(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

// The connection gate charges each element of a list this much beside its strings, as the
// element begins to be read. The list grows as its elements are read: while it moves to
// twice its room, old and new room together are three elements' worth for each read.
static_assert(3 * sizeof(Rpc::ST_ProtolData_Request) <= VY::Service::ConnectionLimits::StructElementBytes,
              "a combination's element is charged less than it costs");

bool VYProxyServerRequestHandler::send_CombinationPackage_Request(const Rpc::ST_CombinationPackage_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    // Every element names its own client key and frame; each is held to the same rules.
    for (const auto& element : pack.m_list_requestData) {
        if (m_state->keyUseOfCurrentConnection(element.m_requstHeader.m_strClientKey)
            == EndpointState::KeyUse::Foreign) {
            ZEL_LOG_WARN(" send_CombinationPackage_Request refused: an element's client key %s is bound to "
                         "another connection.",
                         element.m_requstHeader.m_strClientKey.c_str());
            return false;
        }
        if (!frameLengthValid(__func__, element.m_hxcrd))
            return false;
    }
    auto message = std::make_shared<INTER_ST::CombinationPackage_Request>();
    std::uint64_t dataBytes = 0;
    for (const auto& element : pack.m_list_requestData)
        dataBytes += heldBytes(element);
    if (!takeQueueShare(*message, dataBytes, pack.m_list_requestData.size() + 1))
        return false;
    std::vector<std::string> data;
    data.reserve(pack.m_list_requestData.size());
    for (const auto& element : pack.m_list_requestData)
        data.push_back(takeData(element.m_hxcrd));
    makeCombinationPackage_Request(pack, message);
    for (std::size_t i = 0; i < data.size() && i < message->dataRequests.size(); ++i)
        message->dataRequests[i].thirdGenRequest.data = std::move(data[i]);
    // Its parts go on alone: each carries the share.
    for (auto& element : message->dataRequests)
        element.queueShare = message->queueShare;
    for (auto& element : message->fileRequests)
        element.queueShare = message->queueShare;
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_ModifyComBaudRate_Request(const Rpc::ST_ModifyComBaudRate_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    auto message = std::make_shared<INTER_ST::ModifyBaudRate_Request>();
    makeModifyComBaudRatePackage_Request(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_MakeDeviceExclusive_Request(const Rpc::ST_MakeDeviceExclusive_Request& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    auto message = std::make_shared<INTER_ST::ExclusiveDevice_Request>();
    makeDeviceExclusive_Request(pack, message);
    pushRequestPackageToSendList(message);
    return true;
}

bool VYProxyServerRequestHandler::send_EnabledLocalServerHLHT_Request(const Rpc::ST_EnabledLocalServerHLHT& pack)
{
    if (!admit(__func__, pack.__isset.m_requstHeader, pack.m_requstHeader.m_strClientKey))
        return false;
    auto message = std::make_shared<INTER_ST::EnabledLocalServerHLHTRequest>();
    makeEnableLocalServerHLHT_Request(pack, message);
    pushRequestPackageToSendList(message);
    // The clients expect false here although the request was handed on.
    return false;
}

bool VYProxyServerRequestHandler::send_ExitZelServer_Request(const Rpc::ST_ExitZelServer& pack)
{
    // The exit request carries no header: its key is not the package key.
    if (!admit(__func__, pack.__isset.m_clientKey, pack.m_clientKey, false))
        return false;
    std::string peer;
    const bool loopback = m_state->peerOfCurrentThread(peer) && isLoopbackAddress(peer);
    if (!loopback || m_state->keyUseOfCurrentConnection(pack.m_clientKey) != EndpointState::KeyUse::Own) {
        ZEL_LOG_WARN(" send_ExitZelServer_Request refused: only a client logged in on this computer may stop the "
                     "server (key %s, peer %s).",
                     pack.m_clientKey.c_str(), peer.c_str());
        return false;
    }
    auto message = std::make_shared<INTER_ST::ExitZelServerRequest>();
    message->packagekey_ = pack.m_clientKey;
    pushRequestPackageToSendList(message);
    return false;
}
