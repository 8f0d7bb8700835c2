/*
 * Takes the client requests that arrive as messages, checks them, and either hands them to the
 * send thread of the device's port or answers them at once with a result triple.
 * distribute_ClientRequest picks the handler by message type; a handler looks the device key up in
 * the registry and prepares an answer carrying the request's identity. A request that was queued
 * leaves here without an answer, since the port's transfer makes it later, while mode, hold and
 * switch requests are answered on the spot. Reconnects get a begin answer and leave a record in
 * the pending list that the device search works from. One mutex guards the manager and module
 * pointers, a recursive one the pending list, and a third serialises the HLHT switch.
 */
#include "protoadapter.h"

#include "devicefindcore.h"
#include "devicelistresponder.h"
#include "updateserverui.h"

#include "clientmanager.h"
#include "devmapmgr.h"
#include "msgsendthread.h"
#include "msgsendthreadmanager.h"
#include "peerlink_stub.h"
#include "requestmessages.h"
#include "responsemessages.h"
#include "servercfg.h"
#include "tcpconnectionclient.h"
#include "zellog.h"

using namespace INTER_ST;

namespace {
// Starts an answer that carries the request's client key, label and source. The connection layer
// is handed nothing but the port and the answer, so whatever ties the answer to its request has to
// travel inside it. The result triple is not filled here; the handler sets it before sending.
template <typename T>
std::shared_ptr<T> answerFor(const InterProtocolBase &request)
{
    auto answer = std::make_shared<T>();
    answer->packagekey_ = request.packagekey_;
    answer->proxyLabelNo = request.proxyLabelNo;
    answer->msgSourceType_ = request.msgSourceType_;
    return answer;
}

// The order is package, communication, acknowledge. In these handlers success is 0, 1, 0 and a
// failure carries 255 as its last value, for instance 6, 7, 255 for a request that fails its
// checks and 5, 4, 255 for a device that cannot be found.
void setTriple(Zel_Response &answer, int32_t package, int32_t comm, uint8_t ack)
{
    answer.errorCode.packageResult = package;
    answer.errorCode.commResult = comm;
    answer.errorCode.ackResult = ack;
}

// The port description is empty for answers that concern no single port, such as those to the HLHT
// switch or to a reconnect of all ports. The answer is taken by value and moved on, so a caller
// that still needs it has to keep its own pointer.
void send(const std::string &linkPortDesc, std::shared_ptr<InterProtocolBase> answer)
{
    TCPConnectionClient::instance()->responseToClient(linkPortDesc, std::move(answer));
}

// The code comes from the client as a full byte, so 2 to 255 are possible and are refused.
bool validReadWriteCode(uint8_t code)
{
    return code == 0 || code == 1;
}
} // namespace

// Created by the first call; the language makes that safe against two threads arriving together.
// The object is never deleted, so threads still running while the process exits keep finding it.
ProtoAdapter *ProtoAdapter::instance()
{
    static ProtoAdapter *adapter = new ProtoAdapter;
    return adapter;
}

// A repeated call keeps the manager that exists, together with its send threads. Until the first
// call sendThreadManager gives null, which the callers test for.
void ProtoAdapter::init()
{
    {
        std::lock_guard<std::mutex> lock(m_managerMutex);
        if (!m_pMsgSendThreadManager)
            m_pMsgSendThreadManager = std::make_shared<MsgSendThreadManager>();
    }
    ZEL_LOG_INFO("ProtoAdapter is init ok!");
}

// Ends the send threads but keeps the manager object, so requests arriving afterwards still reach
// a manager, and a later init goes on with the same one.
void ProtoAdapter::unInit()
{
    if (const auto manager = sendThreadManager())
        manager->clearAllSendMsgThread();
    ZEL_LOG_INFO("ProtoAdapter is unInit ok!");
}

// Gives out a shared copy, so the manager outlives the caller's use of it and its work runs with
// m_managerMutex released. That mutex is not recursive: a manager call that came back here with it
// held would deadlock.
std::shared_ptr<MsgSendThreadManager> ProtoAdapter::sendThreadManager()
{
    std::lock_guard<std::mutex> lock(m_managerMutex);
    return m_pMsgSendThreadManager;
}

// A snapshot: records added or taken afterwards do not show in it. To answer records and remove
// them in one step, takePendingFindRequests is the call to use.
std::list<FindDeviceRequestData> ProtoAdapter::pendingFindRequests()
{
    std::lock_guard<std::recursive_mutex> lock(m_pendingMutex);
    return m_pendingFind;
}

// Moves the records for which hold returns false out of the list, in one step under the lock, so
// two searches ending together cannot both take the same record. With A, B and C pending and hold
// true for B, it returns A and C in that order and B stays. The predicate runs under the lock and
// should be short.
std::list<FindDeviceRequestData>
ProtoAdapter::takePendingFindRequests(const std::function<bool(const FindDeviceRequestData &)> &hold)
{
    std::lock_guard<std::recursive_mutex> lock(m_pendingMutex);
    std::list<FindDeviceRequestData> taken;
    // The loop head has no increment because erase already returns the next element; advancing
    // again would skip a record.
    for (auto it = m_pendingFind.begin(); it != m_pendingFind.end();) {
        if (hold(*it)) {
            ++it;
        } else {
            // Copied before the erase, which destroys the element.
            taken.push_back(*it);
            it = m_pendingFind.erase(it);
        }
    }
    return taken;
}

void ProtoAdapter::appendPendingFindRequest(const FindDeviceRequestData &record)
{
    std::lock_guard<std::recursive_mutex> lock(m_pendingMutex);
    m_pendingFind.push_back(record);
}

// Null until setInterConnectModule has supplied a module, so the result has to be tested.
std::shared_ptr<PeerLink_Stub> ProtoAdapter::interConnectModule()
{
    std::lock_guard<std::mutex> lock(m_managerMutex);
    return m_interConnectModule;
}

// The handlers cast the message to its concrete class by msgtype_ alone, without a runtime check,
// so the type field must match the object's real class. A null request and an unknown type are
// reported through the return value only; no answer goes to the client. For a queued request kOk
// means that the port accepted it, not that the device has replied.
int ProtoAdapter::distribute_ClientRequest(std::shared_ptr<InterProtocolBase> request, em_Msg_Priority priority)
{
    if (!request)
        return kInvalid;
    int result = kOk;
    switch (request->msgtype_) {
    case MSG_ReconnectAllDevice_Request:
        result = request_ReconnectAllPort(request);
        break;
    case MSG_Single_ReconnectDevice_Request:
        result = request_ReconnectOnePort(request);
        break;
    case MSG_ProtolData_Request:
        result = request_ProtolData(request, priority);
        break;
    case MSG_ProtolDataFile_Request:
        result = request_ProtolDataFile(request, priority);
        break;
    case MSG_SpecialProtolDataStartOrEnd_Request:
        result = request_SpecialPackage(request);
        break;
    case MSG_ModifyDeviceIp_Request:
        result = request_ModifyDeviceIp(request, priority);
        break;
    case MSG_CombinationPackage_Request:
        result = request_CombinationPackage(request, priority);
        break;
    case MSG_ExclusiveDevice_Request:
        result = request_ExclusiveDevice(request);
        break;
    case MSG_EnabledLocalServerHLHTRequest:
        result = request_EnableHLHT(request);
        break;
    default:
        ZEL_LOG_ERROR("unknown INTER_ST::MSGType !");
        return kUnknownType;
    }
    if (result != kOk)
        ZEL_LOG_ERROR("handle this request has error-errCode:%d!", result);
    return result;
}

// Finds the port a data or file request goes to. If the registry has the device on port B and the
// client names A, the result is B and a warning is logged. If the registry does not know the
// device, A is returned and the device lookup in queueRequest decides. With neither known the
// result is empty.
std::string ProtoAdapter::resolvePort(const std::string &deviceKey, const std::string &given)
{
    const std::string resolved = DevMapMgr::instance()->getPortNameByDeviceKey(deviceKey);
    if (resolved.empty())
        return given;
    // The registry decides which port a device key is on; a port the client names
    // itself would label the answer with another device.
    if (!given.empty() && given != resolved)
        ZEL_LOG_WARN("request names port %s for device %s, which is on %s", given.c_str(), deviceKey.c_str(),
                     resolved.c_str());
    return resolved;
}

// Looks up the device on the port and passes the request to that port's send queue. deviceFound
// splits the failures for the caller: false means the port has no device, true with a result other
// than kOk means that there is no manager or that the queue refused the request.
int ProtoAdapter::queueRequest(MSGType type, const std::string &linkPortDesc,
                               const std::shared_ptr<InterProtocolBase> &request, em_Msg_Priority priority,
                               bool &deviceFound)
{
    const DevicePtr device = DevMapMgr::instance()->findDeviceObj(linkPortDesc);
    // Set ahead of the first return, so it is valid on each way out.
    deviceFound = static_cast<bool>(device);
    if (!device)
        return kNoDevice;
    const auto manager = sendThreadManager();
    if (!manager)
        return kNoManager;
    return manager->addSendList(type, request, device, priority);
}

// Queues one read or write of protocol data. The answer prepared here is sent only when the
// request cannot be queued; once queued, the request is answered by the port's transfer
// controller, and a second answer from here would give the client two.
int ProtoAdapter::request_ProtolData(const std::shared_ptr<InterProtocolBase> &message, em_Msg_Priority priority)
{
    auto request = std::static_pointer_cast<ProtolData_Request>(message);
    ZEL_LOG_DEBUG("%s", request->get_MemberVariableString().c_str());
    // Written back into the request, so the queued message and the failure answer both carry the
    // port that was resolved.
    request->linkPortDesc = resolvePort(request->deviceKey, request->linkPortDesc);
    auto answer = answerFor<ProtolData_Response>(*request);
    answer->deviceKey = request->deviceKey;
    answer->bIsSubPackageOfCombination = request->bIsSubPackageOfCombination;
    answer->packageReadWriteCode = request->packageReadWriteCode;
    answer->protocolVersion = request->protocolVersion;
    int result = kOk;
    // An unresolved port counts as an invalid request here. An unknown device with no port named
    // thus gets 6, 7, 255, while an unknown device with a named port that has no device passes
    // this test and gets 5, 4, 255 below.
    if (!request->checkParaVaild() || request->deviceKey.empty() || request->linkPortDesc.empty()
        || request->protocolVersion.empty() || !validReadWriteCode(request->packageReadWriteCode)) {
        ZEL_LOG_ERROR("checkParaVaild error!");
        setTriple(*answer, 6, 7, 255);
        result = kInvalid;
    } else {
        bool found = false;
        result = queueRequest(MSG_ProtolData_Request, request->linkPortDesc, request, priority, found);
        if (result == kOk)
            return kOk;
        if (!found) {
            ZEL_LOG_ERROR("unknown linkPortDesc=[%s]", request->linkPortDesc.c_str());
            setTriple(*answer, 5, 4, 255);
        } else {
            ZEL_LOG_ERROR("addSendList! linkPortDesc=[%s], priority:%d", request->linkPortDesc.c_str(), priority);
            // Reached when the device is there but the request could not be queued, because there
            // is no manager or addSendList refused it.
            setTriple(*answer, 9, 7, 255);
        }
    }
    send(request->linkPortDesc, answer);
    return result;
}

// The file counterpart of request_ProtolData: the data is named by a path, which must not be empty
// and is copied into the answer. A success leaves without an answer in the same way.
int ProtoAdapter::request_ProtolDataFile(const std::shared_ptr<InterProtocolBase> &message, em_Msg_Priority priority)
{
    auto request = std::static_pointer_cast<ProtolDataFile_Request>(message);
    request->printDataInfo();
    request->linkPortDesc = resolvePort(request->deviceKey, request->linkPortDesc);
    auto answer = answerFor<ProtolDataFile_Response>(*request);
    answer->deviceKey = request->deviceKey;
    answer->bIsSubPackageOfCombination = request->bIsSubPackageOfCombination;
    answer->filePath = request->filePath;
    answer->protocolVersion = request->protocolVersion;
    answer->packageReadWriteCode = request->packageReadWriteCode;
    // Unlike in request_ProtolData, an empty port is not tested here; it goes on to the device
    // lookup in queueRequest.
    if (!request->checkParaVaild() || request->deviceKey.empty() || request->filePath.empty()
        || request->protocolVersion.empty() || !validReadWriteCode(request->packageReadWriteCode)) {
        ZEL_LOG_ERROR("checkParaVaild error!");
        setTriple(*answer, 6, 7, 255);
    } else {
        bool found = false;
        const int result = queueRequest(MSG_ProtolDataFile_Request, request->linkPortDesc, request, priority, found);
        if (result == kOk)
            return kOk;
        if (!found) {
            ZEL_LOG_ERROR("unknown linkPort=[%s],clientKey=[%s]", request->linkPortDesc.c_str(),
                          request->packagekey_.c_str());
            setTriple(*answer, 5, 4, 255);
        } else {
            ZEL_LOG_ERROR("addSendList! Port=[%s],strClient=[%s],priority:%d", request->linkPortDesc.c_str(),
                          request->packagekey_.c_str(), priority);
            // A request the queue did not take is reported as 51 for files and address changes,
            // but as 9 for plain data, so the two codes must not be merged.
            setTriple(*answer, 51, 7, 255);
        }
    }
    ZEL_LOG_ERROR("unknown Port=[%s],strClient=[%s]", request->linkPortDesc.c_str(), request->packagekey_.c_str());
    send(request->linkPortDesc, answer);
    return kNoDevice;
}

// Queues the change of a device's address. The port comes from the registry alone; there is no
// port named by the client to fall back on, as the data and file requests have.
int ProtoAdapter::request_ModifyDeviceIp(const std::shared_ptr<InterProtocolBase> &message, em_Msg_Priority priority)
{
    auto request = std::static_pointer_cast<ModifyDeviceIp_Request>(message);
    const std::string linkPortDesc = DevMapMgr::instance()->getPortNameByDeviceKey(request->deviceKey);
    auto answer = answerFor<ModifyDeviceIp_Response>(*request);
    answer->deviceKey = request->deviceKey;
    answer->newIpAddr = request->newIpAddr;
    answer->packageReadWriteCode = request->packageReadWriteCode;
    answer->protocolVersion = request->protocolVersion;
    int result = kOk;
    // Of the new address just its presence is tested here, beyond what checkParaVaild looks at.
    if (!request->checkParaVaild() || request->deviceKey.empty() || request->newIpAddr.empty()
        || request->protocolVersion.empty() || !validReadWriteCode(request->packageReadWriteCode)) {
        ZEL_LOG_ERROR("checkParaVaild error!");
        setTriple(*answer, 6, 7, 255);
        result = kInvalid;
    } else {
        bool found = false;
        result = queueRequest(MSG_ModifyDeviceIp_Request, linkPortDesc, request, priority, found);
        if (result == kOk)
            return kOk;
        if (!found) {
            ZEL_LOG_ERROR("unknown linkPortDesc=[%s],clientKey=[%s]", linkPortDesc.c_str(),
                          request->packagekey_.c_str());
            setTriple(*answer, 5, 4, 255);
        } else {
            ZEL_LOG_ERROR("addSendList! linkPortDesc=[%s],strClient=[%s],priority:%d", linkPortDesc.c_str(),
                          request->packagekey_.c_str(), priority);
            setTriple(*answer, 51, 7, 255);
        }
    }
    send(linkPortDesc, answer);
    return result;
}

// Starts or ends the special mode of a client on a device's port. An end is forgiving and a start
// is strict: when the port or device is gone, an end clears the registry's record and is answered
// as done, while a start is refused.
int ProtoAdapter::request_SpecialPackage(const std::shared_ptr<InterProtocolBase> &message)
{
    auto request = std::static_pointer_cast<SpecialProtolDataStartOrEnd_Request>(message);
    const std::string linkPortDesc = DevMapMgr::instance()->getPortNameByDeviceKey(request->deviceKey);
    ZEL_LOG_DEBUG("%s", request->get_MemberVariableString().c_str());
    if (request->msgSourceType_ == MsgSource_UndeliveredStart) {
        // Its client never took the answer of that start, so it does not know it holds the
        // device and will not end the mode: it goes, unless a later start renewed it.
        const auto manager = sendThreadManager();
        // Client key and label are passed together because one client may have started the mode
        // more than once; the label tells which start went unanswered.
        if (request->startOrEnd == SpecialEnd && manager
            && manager->endSpecialModeStartedBy(linkPortDesc, request->packagekey_, request->proxyLabelNo))
            ZEL_LOG_WARN("special mode of client:%s on port:%s ended: the answer to its start (label %llu) was "
                         "not taken",
                         request->packagekey_.c_str(), linkPortDesc.c_str(),
                         static_cast<unsigned long long>(request->proxyLabelNo));
        // Leaves before an answer is built, whether or not a mode was ended: no client is waiting
        // for a reply to this message.
        return kOk;
    }
    auto answer = answerFor<SpecialProtolDataStartOrEnd_Response>(*request);
    answer->deviceKey = request->deviceKey;
    const bool isEnd = request->startOrEnd == SpecialEnd;
    int result = kOk;
    if (request->enabledForAllPorts) {
        // Special mode for every port would lock all devices with no port flag and no
        // end timer behind it; it is refused rather than reported as done.
        ZEL_LOG_WARN("isEnabledSpecialPackForAllPort !");
        setTriple(*answer, 6, 7, 255);
        result = kInvalid;
    } else if (!request->checkParaVaild() || request->deviceKey.empty()
               || (request->startOrEnd != SpecialStart && request->startOrEnd != SpecialEnd)) {
        ZEL_LOG_ERROR("checkParaVaild error!");
        setTriple(*answer, 6, 7, 255);
        result = kInvalid;
    } else if (DevMapMgr::instance()->findDeviceObj(linkPortDesc)) {
        const auto manager = sendThreadManager();
        // Without a manager the flag becomes kNoManager and takes the error branch below, where an
        // end still succeeds and a start gets 5, 4, 255.
        const int flag = manager ? manager->setSpecialPackageFlag(linkPortDesc, request) : kNoManager;
        if (flag == kOk) {
            setTriple(*answer, 0, 1, 0);
        } else if (flag == MsgSendThread::kDeviceHeld) {
            // Another client holds the device: its start or end is refused and the holder's
            // mode stays as it is.
            setTriple(*answer, 5, 4, 255);
            result = flag;
        } else {
            ZEL_LOG_ERROR("setSpecialPackageFlag error!,strClient=%s, strLinkPortDesc=%s,nRet=%d",
                          request->packagekey_.c_str(), linkPortDesc.c_str(), flag);
            if (isEnd) {
                // No port to end it on: what the registry still records of it goes.
                ClientManager::instance()->removeClientKey_SpecialMode(request->packagekey_, request->deviceKey);
                // result stays kOk as well: the client wanted to be out of the mode, and it is.
                setTriple(*answer, 0, 1, 0);
            } else {
                setTriple(*answer, 5, 4, 255);
                result = kInvalid;
            }
        }
    } else {
        ZEL_LOG_ERROR("unknown linkPort=[%s],clientKey=[%s]", linkPortDesc.c_str(), request->packagekey_.c_str());
        if (isEnd) {
            ClientManager::instance()->removeClientKey_SpecialMode(request->packagekey_, request->deviceKey);
            setTriple(*answer, 0, 1, 0);
        } else {
            // The client sees the same 5, 4, 255 as for a device held by another client; the
            // return value keeps the cases apart, here kNoDevice.
            setTriple(*answer, 5, 4, 255);
            result = kNoDevice;
        }
    }
    // The port's start and end record and release the hold themselves (and its end timer).
    send(linkPortDesc, answer);
    return result;
}

// Takes or gives back a client's sole use of a device. Taking runs in three steps, namely asking
// whether the client may use the device, switching the connection check off and recording the
// hold, and a failure in the last two restores the check.
int ProtoAdapter::request_ExclusiveDevice(const std::shared_ptr<InterProtocolBase> &message)
{
    auto request = std::static_pointer_cast<ExclusiveDevice_Request>(message);
    request->printDataInfo();
    const std::string linkPortDesc = DevMapMgr::instance()->getPortNameByDeviceKey(request->deviceKey);
    auto answer = answerFor<ExclusiveDevice_Response>(*request);
    answer->deviceKey = request->deviceKey;
    // Any value other than 0 asks for the hold, so 2 takes the device just as 1 does.
    const bool taking = request->makeExclusive != 0;
    int result = kOk;
    if (!request->checkParaVaild() || request->deviceKey.empty()) {
        ZEL_LOG_ERROR("checkParaVaild error!");
        result = kInvalid;
    } else if (DevMapMgr::instance()->findDeviceObj(linkPortDesc)) {
        ClientManager *clients = ClientManager::instance();
        if (taking) {
            // A device another client holds, in special mode too, is refused as a second
            // exclusive hold is; the check is switched off before the hold begins, so that
            // no check of the device goes out to be refused by it.
            if (!clients->isCanSendToDevice(request->packagekey_, request->deviceKey)) {
                // Refused before anything was changed, so there is nothing to restore.
                result = kExclusiveHeld;
            } else {
                result = DevMapMgr::instance()->setIsCheckDeviceConnection(linkPortDesc, false);
                if (result == kOk)
                    result = clients->addClientKey_ExclusiveDevice(request->packagekey_, request->deviceKey);
                // The check is refreshed rather than simply switched on again: another client may
                // have taken the device between the question above and the recording of the hold,
                // and its hold must keep the check off.
                if (result != kOk)
                    DevMapMgr::instance()->refreshIsCheckDeviceConnection(linkPortDesc);
            }
        } else {
            // Only the holder gives a device back; a refused release leaves the check as
            // it was, and the check returns only when no hold remains on the device.
            result = clients->removeClientKey_ExclusiveDevice(request->packagekey_, request->deviceKey);
            // The hold is removed first, because the refresh decides by the holds that are left.
            if (result == kOk)
                DevMapMgr::instance()->refreshIsCheckDeviceConnection(linkPortDesc);
        }
    } else {
        ZEL_LOG_ERROR("unknown linkPort=[%s],clientKey=[%s]", linkPortDesc.c_str(), request->packagekey_.c_str());
        if (taking) {
            result = kNoDevice;
        } else {
            // The lock goes whether or not the device is present, or it would block the
            // device for everybody when it comes back.
            ClientManager::instance()->removeClientKey_ExclusiveDevice(request->packagekey_, request->deviceKey);
            result = kOk;
        }
    }
    // The client gets one triple for every failure: a device held by another, a missing device and
    // invalid parameters all arrive as 14, 7, 255. The difference shows only in the return value.
    if (result == kOk)
        setTriple(*answer, 0, 1, 0);
    else
        setTriple(*answer, 14, 7, 255);
    send(linkPortDesc, answer);
    return result;
}

// Switches HLHT for the whole server, which is why the answer names no port.
int ProtoAdapter::request_EnableHLHT(const std::shared_ptr<InterProtocolBase> &message)
{
    auto request = std::static_pointer_cast<EnabledLocalServerHLHTRequest>(message);
    auto answer = answerFor<EnabledLocalServerHLHTResponse>(*request);
    int result = kOk;
    if (request->checkParaVaild()) {
        // True also when the switch already stood as asked, so a repeated request is answered with
        // 0, 1, 0 too.
        if (setHLHTEnabled(request->isEnabledHLHT)) {
            setTriple(*answer, 0, 1, 0);
        } else {
            // The switch could not be written to the configuration: it stays as it was.
            setTriple(*answer, 250, 7, 255);
            result = kInvalid;
        }
    } else {
        ZEL_LOG_ERROR("checkParaVaild error!");
        setTriple(*answer, 6, 7, 255);
        result = kInvalid;
    }
    send(std::string(), answer);
    return result;
}

// Splits a combination into single data and file requests and runs each through its normal
// handler, data first. The combination as a whole is answered only when it is invalid; otherwise
// the answers come from its parts. Client key and label are not copied from the combination, so
// each part must already carry its own.
int ProtoAdapter::request_CombinationPackage(const std::shared_ptr<InterProtocolBase> &message,
                                             em_Msg_Priority priority)
{
    auto request = std::static_pointer_cast<CombinationPackage_Request>(message);
    if (!request->checkParaVaild()) {
        ZEL_LOG_ERROR("checkParaVaild error");
        auto answer = answerFor<CombinationPackage_Response>(*request);
        setTriple(*answer, 6, 7, 255);
        send(std::string(), answer);
        return kInvalid;
    }
    int result = kOk;
    // The parts take their data along: nothing reads the combination after this.
    for (auto &single : request->dataRequests) {
        auto part = std::make_shared<ProtolData_Request>(std::move(single));
        // Set before the handler runs, which copies the flag into the answer it prepares.
        part->bIsSubPackageOfCombination = true;
        // A part that cannot be queued is answered by its own handler and the loop goes on, so it
        // does not hold back the parts after it.
        result = request_ProtolData(part, priority);
    }
    for (auto &single : request->fileRequests) {
        auto part = std::make_shared<ProtolDataFile_Request>(std::move(single));
        part->bIsSubPackageOfCombination = true;
        result = request_ProtolDataFile(part, priority);
    }
    return result;
}

// Acknowledges the request and then starts a search over all ports. The begin answer says only
// that the search starts; it is sent first, so that it goes out ahead of the list the search
// produces.
int ProtoAdapter::request_ReconnectAllPort(const std::shared_ptr<InterProtocolBase> &request)
{
    ZEL_LOG_INFO("request_ReconnectAllPort...strClient:%s", request->packagekey_.c_str());
    auto begin = answerFor<ReconnectAllDeviceBegin_Response>(*request);
    setTriple(*begin, 0, 1, 0);
    send(std::string(), begin);
    FindDeviceRequestData record;
    record.clientKey = request->packagekey_;
    // 1 stands for all ports, 0 in request_ReconnectOnePort for a single one. No device key is set
    // in this record.
    record.m_enumConnectType = 1;
    record.label = request->proxyLabelNo;
    // The record and the search it waits for are made under one hold of the pending
    // lock: a search that ends on another thread meanwhile must not answer this record
    // with the list from before its search.
    std::lock_guard<std::recursive_mutex> lock(m_pendingMutex);
    m_pendingFind.push_back(record);
    // Runs with the pending lock held. The mutex is recursive, so this thread may come back to the
    // list from in there, but waiting there for another thread that needs the list would deadlock.
    DeviceFindCore::instance()->reConnectAllPort(record);
    return kOk;
}

// Reconnects the port of one device. A failure is reported with the completion message, without a
// begin before it; a request that passes gets the begin message, and its completion is left to the
// search.
int ProtoAdapter::request_ReconnectOnePort(const std::shared_ptr<InterProtocolBase> &message)
{
    ZEL_LOG_INFO("request_reconnectOnePort...");
    auto request = std::static_pointer_cast<Single_ReconnectDevice_Request>(message);
    auto failure = answerFor<Single_ReconnectDeviceComplete_Response>(*request);
    failure->deviceKey = request->deviceKey;
    if (!request->checkParaVaild() || request->deviceKey.empty()) {
        ZEL_LOG_ERROR("checkParaVaild error!");
        setTriple(*failure, 6, 7, 255);
        // No port has been looked up yet, so none is named.
        send(std::string(), failure);
        return kInvalid;
    }
    const std::string linkPortDesc = DevMapMgr::instance()->getPortNameByDeviceKey(request->deviceKey);
    if (!DevMapMgr::instance()->findDeviceObj(linkPortDesc)) {
        ZEL_LOG_ERROR("port:%s, is destroy already!", linkPortDesc.c_str());
        setTriple(*failure, 5, 4, 255);
        send(linkPortDesc, failure);
        return kNoDevice;
    }
    auto begin = answerFor<Single_ReconnectDeviceBegin_Response>(*request);
    begin->deviceKey = request->deviceKey;
    setTriple(*begin, 0, 1, 0);
    send(linkPortDesc, begin);
    FindDeviceRequestData record;
    record.clientKey = request->packagekey_;
    record.m_enumConnectType = 0;
    record.deviceKey = request->deviceKey;
    record.label = request->proxyLabelNo;
    {
        // The record goes in before the search starts, so a search that ends quickly still finds
        // it. The lock covers just the insertion and is released before the search is called.
        std::lock_guard<std::recursive_mutex> lock(m_pendingMutex);
        m_pendingFind.push_back(record);
    }
    DeviceFindCore::instance()->reConnectOnePort_Core(record);
    return kOk;
}

bool ProtoAdapter::createMsgSendThread(const std::string &linkPortDesc)
{
    const auto manager = sendThreadManager();
    if (!manager) {
        ZEL_LOG_ERROR("m_pMsgSendThreadManager is nullptr!");
        return false;
    }
    return manager->createMsgSendThread(linkPortDesc);
}

bool ProtoAdapter::destroyMsgSendThread(const std::string &linkPortDesc)
{
    const auto manager = sendThreadManager();
    if (!manager) {
        ZEL_LOG_ERROR("m_pMsgSendThreadManager is nullptr!");
        return false;
    }
    return manager->destroyMsgSendThread(linkPortDesc);
}

// Drops what a client still has waiting, first its reconnect records and then its requests at the
// send threads. The list lock is released in between, so the manager is not called with it held.
void ProtoAdapter::clearClientAllRequstMsg(const std::string &clientKey)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_pendingMutex);
        m_pendingFind.remove_if([&](const FindDeviceRequestData &record) { return record.clientKey == clientKey; });
    }
    if (const auto manager = sendThreadManager())
        manager->clearClientAllRequstMsg(clientKey);
    else
        ZEL_LOG_ERROR("m_pMsgSendThreadManager is nullptr!");
}

// Ends a client's special mode and then refreshes the connection check of the devices it held. The
// order matters, since the check may return only when no hold remains. With an empty device list
// just the special mode is ended.
void ProtoAdapter::endClientHolds(const std::string &clientKey, const std::vector<std::string> &heldDevices)
{
    if (const auto manager = sendThreadManager())
        manager->endClientSpecialMode(clientKey);
    for (const auto &deviceKey : heldDevices)
        DevMapMgr::instance()->refreshIsCheckDeviceConnection(DevMapMgr::instance()->getPortNameByDeviceKey(deviceKey));
}

// Like clearClientAllRequstMsg, but for one device of the client; its requests to other devices
// stay.
void ProtoAdapter::clearClientRequestMsgByPort(const std::string &clientKey, const std::string &deviceKey)
{
    const std::string linkPortDesc = DevMapMgr::instance()->getPortNameByDeviceKey(deviceKey);
    {
        std::lock_guard<std::recursive_mutex> lock(m_pendingMutex);
        // Both keys must match. A reconnect of all ports is recorded without a device key, so it
        // is not removed by naming one device.
        m_pendingFind.remove_if([&](const FindDeviceRequestData &record) {
            return record.clientKey == clientKey && record.deviceKey == deviceKey;
        });
    }
    if (const auto manager = sendThreadManager())
        manager->clearClientPortRequestMsg(clientKey, linkPortDesc);
    else
        ZEL_LOG_ERROR("m_pMsgSendThreadManager is nullptr!");
}

// Calls already running on a former module hold their own shared pointer and finish on it.
void ProtoAdapter::setInterConnectModule(std::shared_ptr<PeerLink_Stub> module)
{
    std::lock_guard<std::mutex> lock(m_managerMutex);
    m_interConnectModule = std::move(module);
}

// Brings configuration and module to the wanted state and returns false only when the
// configuration could not be written. With the switch off and on asked for, the configuration is
// written first and then the module is started; a failed write leaves the module stopped.
bool ProtoAdapter::setHLHTEnabled(bool on)
{
    std::shared_ptr<PeerLink_Stub> module;
    {
        // Copied under the lock and used after it is released, so that the start or stop below may
        // ask for the module again without deadlocking.
        std::lock_guard<std::mutex> lock(m_managerMutex);
        module = m_interConnectModule;
    }
    if (!module)
        return true;
    // Two clients switching at once: one after the other, each seeing the other's switch.
    std::lock_guard<std::mutex> switching(m_hlhtSwitchMutex);
    ServerCfg *cfg = ServerCfg::instance();
    // Tested under the switch lock: the second of two clients asking for the same state finds it
    // reached and does not start or stop the module twice.
    if (cfg->isSharedDeviceInfo() == on)
        return true;
    // The module follows the switch only once the configuration holds it, so that what
    // runs is what the next start runs too.
    if (!cfg->setHLHTEnabled(on))
        return false;
    // The switch lock is still held here and is not recursive, so neither init nor unInit may lead
    // back into setHLHTEnabled on this thread.
    if (on) {
        module->init();
    } else {
        module->unInit();
        // The devices are cleared after the module has been stopped, so those it reported up to
        // its end go as well.
        DeviceFindCore::instance()->clearCurHLHTDevice();
    }
    return true;
}

// False without a module, in which case the card is not passed on.
bool ProtoAdapter::dealLocalNetCardOnline(const LocalNetCardInfo &card)
{
    std::shared_ptr<PeerLink_Stub> module;
    {
        std::lock_guard<std::mutex> lock(m_managerMutex);
        module = m_interConnectModule;
    }
    return module && module->dealLocalNetCardOnline(card);
}

bool ProtoAdapter::dealLocalNetCardOffline(const std::string &localIp)
{
    std::shared_ptr<PeerLink_Stub> module;
    {
        std::lock_guard<std::mutex> lock(m_managerMutex);
        module = m_interConnectModule;
    }
    return module && module->dealLocalNetCardOffline(localIp);
}

int ProtoAdapter::setSpecialFlagStartOrEnd(const std::string &, bool)
{
    return 0;
}

void ProtoAdapter::testAutoReport(const std::string &text)
{
    // Feeds the bytes to the port of the first device last pushed, as if it had sent them.
    const std::string deviceKey = DeviceListResponder::instance()->firstPushedDeviceKey();
    // With no pushed device, no port for it or no manager, the call ends quietly.
    if (deviceKey.empty())
        return;
    const std::string linkPortDesc = DevMapMgr::instance()->getPortNameByDeviceKey(deviceKey);
    const auto manager = sendThreadManager();
    if (linkPortDesc.empty() || !manager)
        return;
    manager->test_AutoPush(linkPortDesc, text);
}

void ProtoAdapter::distribute_ReconnectDevice_Rsp(const FindDeviceRequestData &record)
{
    DeviceListResponder::instance()->distribute_ReconnectDevice_Rsp(record);
}

void ProtoAdapter::response__DeviceListToClient(const FindDeviceRequestData &record)
{
    DeviceListResponder::instance()->response__DeviceListToClient(record);
}

void ProtoAdapter::autoPush__DeviceListToClient()
{
    DeviceListResponder::instance()->autoPush__DeviceListToClient();
}

void ProtoAdapter::reconnectOnePortByServerUI(const std::string &linkPortDesc)
{
    DeviceListResponder::instance()->reconnectOnePortByServerUI(linkPortDesc);
}

void ProtoAdapter::reconnectAllPortByServerUI()
{
    DeviceListResponder::instance()->reconnectAllPortByServerUI();
}

// Fills the caller's map with the devices the registry lists for the given local address.
void ProtoAdapter::getLocalDevMap_HLHTCallBack(DeviceDataMap &devices, const std::string &localIp)
{
    DevMapMgr::instance()->getAllDeviceDataMapByLocalIp(devices, localIp);
}

// The registry is updated before the clients are notified, so the notification is made from the
// new state. The same order holds for a single remote device added or removed below.
void ProtoAdapter::updateDeviceMap_HLHTCallBack(const DeviceDataMap &devices, const std::string &localIp,
                                                const std::string &remoteIp)
{
    DevMapMgr::instance()->updateDeviceMap_HLHTCallBack(devices, localIp, remoteIp);
    // The default record stands for no particular client or request; the change came from a remote
    // server.
    DeviceFindCore::instance()->onNotifyClientDeviceData_HLHT(FindDeviceRequestData());
}

void ProtoAdapter::appendRemoteDevice_HLHTCallBack(const DevicePortData &device, const std::string &remoteIp)
{
    DevMapMgr::instance()->appendRemoteDevice(device, remoteIp);
    DeviceFindCore::instance()->onNotifyClientDeviceData_HLHT(FindDeviceRequestData());
}

void ProtoAdapter::removeRemoteDevice_HLHTCallBack(const std::string &deviceKey)
{
    DevMapMgr::instance()->removeRemoteDeviceMapByDeviceKey(deviceKey);
    DeviceFindCore::instance()->onNotifyClientDeviceData_HLHT(FindDeviceRequestData());
}

void ProtoAdapter::updateSingleReconnectServerUI_CallBack(const std::string &deviceKey, const char &onlineStatus)
{
    DeviceFindCore::instance()->reConnectOnePort_HLHT(deviceKey, onlineStatus);
}

// Removes the devices of one remote server, then refreshes the server's own display and pushes the
// list to the clients. Both follow whether or not something was removed.
void ProtoAdapter::removeRemoteServerDevMapByServerKey_CallBack(const std::string &serverKey)
{
    ZEL_LOG_INFO("remove RemoteServer DevMap By ServerKey !");
    DevMapMgr::instance()->removeRemoteDeviceMapByServerKey_CallBack(serverKey);
    DeviceFindCore::instance()->getUpdateServerUIAdatper()->updateUIDeviceData();
    autoPush__DeviceListToClient();
}

// Refreshes the display only when the registry reports a removal, and does not push the list to
// the clients itself.
void ProtoAdapter::removeRemoteServerDevMapByLocalIp_CallBack(const std::string &localIp)
{
    if (DevMapMgr::instance()->removeRemoteDeviceMapByLocalIp(localIp))
        DeviceFindCore::instance()->getUpdateServerUIAdatper()->updateUIDeviceData();
}
