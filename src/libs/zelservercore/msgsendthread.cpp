#include "msgsendthread.h"

#include "clientmanager.h"
#include "deferredwakeups.h"
#include "devicetransfercontroller.h"
#include "devmapmgr.h"
#include "requestmessages.h"
#include "tcpconnectionclient.h"
#include "zel_tools.h"
#include "zellog.h"

#include <algorithm>
#include <chrono>

namespace {
const char *const kPriorityNames[] = {"HIGHT", "COMMON", "LOWEST"};
const char *const kStatusNames[] = {"WAIT", "BUSY", "COMPLETED"};

const char *nameOf(const char *const *names, int value)
{
    return value >= 0 && value <= 2 ? names[value] : "UNKNOWN";
}

std::mutex g_msgIdMutex;

// The identity queries of a device search carry the key of the client that asked for
// the search, but belong to the port's search: other clients wait for its end, and a
// query dropped or cancelled with the client would leave the search running for good
// or end it as if the port had no device.
bool isSearchRequest(const MSG_Client &record)
{
    if (!record.m_request)
        return false;
    switch (record.m_request->msgSourceType_) {
    case INTER_ST::MsgSource_PacketSort:
    case INTER_ST::MsgSource_CascadeQuery:
    case INTER_ST::MsgSource_DeviceNameQuery:
    case INTER_ST::MsgSource_ConnectionCheck:
        return true;
    default:
        return false;
    }
}

} // namespace

uint64_t MsgSendThread::getMsgid()
{
    static uint64_t i = 1;
    std::lock_guard<std::mutex> lock(g_msgIdMutex);
    i = i > kMaxMsgId ? 1 : i + 1;
    return i;
}

MsgSendThread::MsgSendThread(const std::string &linkPortDesc) : m_strLinkPortDesc(linkPortDesc)
{
    ZEL_LOG_INFO("setWaitTimeOut_For_NoRequest strPortDesc=[%s] ,nTimeOut =%d", m_strLinkPortDesc.c_str(),
                 m_noRequestWaitMs);
}

MsgSendThread::~MsgSendThread()
{
    unInit();
}

bool MsgSendThread::init()
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    ZEL_LOG_INFO("MsgSendThread::init...,linkPortDesc:%s", m_strLinkPortDesc.c_str());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_specialPackageId = 0;
        m_bIsOpenSpecial = false;
        m_bIsThreadExitCmd = false;
        m_draining = false;
    }
    DevMapMgr::instance()->setIsCheckDeviceConnection(m_strLinkPortDesc, true);
    if (!m_timer.Init())
        return false;
    m_transfer = std::make_shared<DeviceTransferController>(weak_from_this(), m_strLinkPortDesc);
    m_transfer->init();
    try {
        m_worker = std::thread(&MsgSendThread::sendThreadFunc, this);
    } catch (const std::system_error &) {
        ZEL_LOG_ERROR("thread constructor failed");
        return false;
    }
    ZEL_LOG_INFO("MsgSendThread::init ok!,linkPortDesc:%s", m_strLinkPortDesc.c_str());
    return true;
}

void MsgSendThread::unInit()
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    if (!m_worker.joinable())
        return;
    ZEL_LOG_INFO("MsgSendThread's port:%s unInit begin......", m_strLinkPortDesc.c_str());
    if (m_transfer)
        m_transfer->cancelTimeOut_DeviceOffLine();
    std::list<std::shared_ptr<MSG_Client>> dropped;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_busy = false;
        m_draining = true;
        m_cond.notify_all();
        m_cond.wait_for(lock, std::chrono::milliseconds(kUnInitDrainMs), [this] { return m_lstMSGEachPort.empty(); });
        if (!m_lstMSGEachPort.empty()) {
            ZEL_LOG_WARN("wait msgSendThread uninit time out,  nMaxWaitTime:%d,port:%s unInit ,will clear "
                         "allmsg,curMsgSize:%d......",
                         kUnInitDrainMs, m_strLinkPortDesc.c_str(), static_cast<int>(m_lstMSGEachPort.size()));
            dropped.swap(m_lstMSGEachPort);
        }
        m_specialEndTimerId = 0;
        m_busy = false;
        m_bIsThreadExitCmd = true;
        m_noRequestWaitMs = 1;
    }
    // Requests that never reached the device still get their answer: the port is gone.
    for (const auto &record : dropped)
        answerDropped(record, 8, 4);
    ZEL_LOG_INFO("wait msgSendThread uninit ......");
    m_timer.Uninit();
    if (m_transfer)
        m_transfer->stopTimer();
    m_cond.notify_all();
    ZEL_LOG_INFO("MsgSendThread's thread -- port:%s,runningStatus:%d ", m_strLinkPortDesc.c_str(), 1);
    if (m_worker.get_id() != std::this_thread::get_id())
        m_worker.join();
    else
        m_worker.detach();
    ZEL_LOG_INFO("MsgSendThread's port:%s unInit end!\n", m_strLinkPortDesc.c_str());
}

void MsgSendThread::answerDropped(const std::shared_ptr<MSG_Client> &record, int32_t package, int32_t comm)
{
    if (!record || !record->m_request)
        return;
    auto answer = DeviceTransferController::makeAnswer(record->m_request, package, comm, 255);
    if (answer)
        TCPConnectionClient::instance()->responseToClient(m_strLinkPortDesc, answer);
}

void MsgSendThread::debugOutSendMsgList(const MSG_Client &record) const
{
    ZEL_LOG_DEBUG("linkPort:%s,msgSendList.size:%u,MsgId[%d],clientKey:%s,MsgType[%d], createTime[%s], Priority[%s], "
                  "Status[%s], SpecialId[%d]",
                  m_strLinkPortDesc.c_str(), static_cast<unsigned>(m_lstMSGEachPort.size()),
                  static_cast<int>(record.m_msgId), record.m_clientKey.c_str(), static_cast<int>(record.m_msgType),
                  record.m_createTime.c_str(), nameOf(kPriorityNames, record.m_priority),
                  nameOf(kStatusNames, record.m_status), record.m_specialId);
}

int MsgSendThread::addSendList(INTER_ST::MSGType type, INTER_ST::InterProtoBasePtr message,
                               std::weak_ptr<DeviceBase> device, em_Msg_Priority priority)
{
    if (!message) {
        ZEL_LOG_ERROR("*msg is NULL !");
        return kNoMessageOrDevice;
    }
    const std::string deviceKey = DevMapMgr::instance()->getDeviceKeyByPortName(m_strLinkPortDesc);
    if (!ClientManager::instance()->isCanSendToDevice(message->packagekey_, deviceKey)) {
        ZEL_LOG_WARN("devLinkPort is Exclusived! linkPort:%s,deviceKey:%s,client:%s", m_strLinkPortDesc.c_str(),
                     deviceKey.c_str(), message->packagekey_.c_str());
        return kDeviceHeld;
    }
    auto record = std::make_shared<MSG_Client>();
    record->m_msgType = type;
    record->m_request = message;
    record->m_clientKey = message->packagekey_;
    record->m_priority = priority;
    record->m_status = WAIT;
    record->m_msgId = getMsgid();
    record->m_specialId = -1;
    if (device.expired()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ZEL_LOG_ERROR("pDevicePtr is null ，m_lstMSGEachPort.size :%d!", static_cast<int>(m_lstMSGEachPort.size()));
        return kNoMessageOrDevice;
    }
    bool idle = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bIsThreadExitCmd)
            return kNoMessageOrDevice;
        m_device = device;
        // A busy port takes the next request when the one in execution completes; only
        // an idle worker waits for this one.
        idle = !m_busy && m_lstMSGEachPort.empty();
        m_lstMSGEachPort.push_back(record);
        debugOutSendMsgList(*record);
    }
    if (idle)
        wakeWorker();
    return kQueued;
}

int MsgSendThread::pushBack_CommonPackage(const std::shared_ptr<MSG_Client> &record)
{
    if (!record)
        return kNoMessageOrDevice;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto from = m_lstMSGEachPort.begin();
    if (m_busy && from != m_lstMSGEachPort.end())
        ++from;
    switch (record->m_priority) {
    case LOWEST:
        m_lstMSGEachPort.push_back(record);
        break;
    case COMMON: {
        auto at = from;
        for (; at != m_lstMSGEachPort.end(); ++at) {
            if (at != m_lstMSGEachPort.begin() && (*at)->m_status == BUSY)
                ZEL_LOG_ERROR("MsgSendList priority is BUSY, has error!");
            if ((*at)->m_priority > LOWEST)
                ZEL_LOG_ERROR("MsgSendList has error msg priority :%d !", static_cast<int>((*at)->m_priority));
            if ((*at)->m_priority == LOWEST)
                break;
        }
        m_lstMSGEachPort.insert(at, record);
        break;
    }
    default:
        ZEL_LOG_ERROR("insert error msg m_emPriority :%d !", static_cast<int>(record->m_priority));
        return 0;
    }
    debugOutSendMsgList(*record);
    return 0;
}

int MsgSendThread::pushBack_SpecialPackage(const std::shared_ptr<MSG_Client> &record)
{
    if (!record)
        return kNoMessageOrDevice;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (record->m_clientKey != m_strSpecialModeClient) {
        ZEL_LOG_WARN("the port:%s is processing clientkey:%s 's special package, other connection:(%s) requests will "
                     "be ignored !",
                     m_strLinkPortDesc.c_str(), m_strSpecialModeClient.c_str(), record->m_clientKey.c_str());
        return 13;
    }
    if (record->m_priority == LOWEST) {
        ZEL_LOG_WARN("the port:%s is processing clientkey:%s 's special package, the connection:(%s)'s low msg "
                     "requests will be ignored !",
                     m_strLinkPortDesc.c_str(), m_strSpecialModeClient.c_str(), record->m_clientKey.c_str());
        return 13;
    }
    record->m_specialId = m_specialPackageId;
    if (m_lstMSGEachPort.empty() || (m_busy && m_lstMSGEachPort.size() == 1)) {
        m_lstMSGEachPort.push_back(record);
    } else {
        auto at = m_lstMSGEachPort.begin();
        if (m_busy) {
            ZEL_LOG_DEBUG("m_lstMSGEachPort.size() > 1");
            ++at;
        }
        while (at != m_lstMSGEachPort.end() && (*at)->m_specialId == m_specialPackageId)
            ++at;
        m_lstMSGEachPort.insert(at, record);
    }
    debugOutSendMsgList(*record);
    return 0;
}

std::vector<uint64_t> MsgSendThread::queuedMsgIds()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint64_t> ids;
    for (const auto &record : m_lstMSGEachPort)
        ids.push_back(record->m_msgId);
    return ids;
}

void MsgSendThread::wakeWorker()
{
    // On an RPC connection thread the client's answer goes out first: the worker's
    // wake-up would otherwise compete with it for the processor.
    const std::weak_ptr<MsgSendThread> self = weak_from_this();
    const bool deferred = DeferredWakeups::defer([self] {
        if (const auto thread = self.lock())
            thread->m_cond.notify_all();
    });
    if (!deferred)
        m_cond.notify_all();
}

void MsgSendThread::sendThreadFunc()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bIsThreadExitCmd) {
        if (m_lstMSGEachPort.empty() || m_busy) {
            // Wakes when a request arrives, when the one in execution completes, or at
            // the stop; a busy port waits here instead of re-checking.
            const bool woken = m_cond.wait_for(lock, std::chrono::milliseconds(m_noRequestWaitMs), [this] {
                return m_bIsThreadExitCmd || (!m_lstMSGEachPort.empty() && !m_busy);
            });
            if (!woken && m_bIsThreadExitCmd)
                ZEL_LOG_WARN("m_bIsThreadExitCmd == true, but wait time out,linkPortDesc:%s !",
                             m_strLinkPortDesc.c_str());
            continue;
        }
        lock.unlock();
        excuteProto();
        lock.lock();
    }
}

void MsgSendThread::excuteProto()
{
    std::shared_ptr<MSG_Client> head;
    std::weak_ptr<DeviceBase> device;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_lstMSGEachPort.empty()) {
            ZEL_LOG_ERROR("m_lstMSGEachPort is empty! ");
            return;
        }
        head = m_lstMSGEachPort.front();
        if (!head) {
            m_lstMSGEachPort.pop_front();
            ZEL_LOG_ERROR("pInfo is empty! ");
            return;
        }
        head->m_status = BUSY;
        m_busy = true;
        device = m_device;
        ZEL_LOG_DEBUG("has a queue's new msg will sendToDevicePort! linkPortDesc:%s,MsgId:%d,MsgSize:%d",
                      m_strLinkPortDesc.c_str(), static_cast<int>(head->m_msgId),
                      static_cast<int>(m_lstMSGEachPort.size()));
    }
    const int result = m_transfer->sendToDevicePort(head, device);
    switch (result) {
    case DeviceTransferController::kStillBusy: {
        // The controller still ends its previous request; its completion wakes us.
        ZEL_LOG_WARN("MsgId:%d,sendToDevicePort failed nRet=%d ", static_cast<int>(head->m_msgId), result);
        std::lock_guard<std::mutex> lock(m_mutex);
        head->m_status = WAIT;
        m_busy = false;
        break;
    }
    case DeviceTransferController::kNoRecord:
    case DeviceTransferController::kUnknownType: {
        // The controller cannot execute it: it leaves the queue with a failure answer
        // instead of blocking the port.
        ZEL_LOG_ERROR("client msg packageKey is[%s]. MsgId:%d,sendToDevicePort failed nRet=%d",
                      head->m_clientKey.c_str(), static_cast<int>(head->m_msgId), result);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_lstMSGEachPort.empty() && m_lstMSGEachPort.front() == head)
                m_lstMSGEachPort.pop_front();
            m_busy = false;
        }
        answerDropped(head, result == DeviceTransferController::kNoRecord ? 5 : 6, result == 4 ? 7 : 4);
        break;
    }
    default:
        break;
    }
}

void MsgSendThread::notifyMSGResponseAchieved(const MSG_Client &record, bool success)
{
    if (!success)
        ZEL_LOG_DEBUG("cur response package is error ,but not 's setSpecialFlagEnd!");
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_lstMSGEachPort.empty()) {
            ZEL_LOG_WARN("m_lstMSGEachPort.size is 0!\n");
            return;
        }
        const auto &head = m_lstMSGEachPort.front();
        if (!head || head->m_clientKey != record.m_clientKey || head->m_msgId != record.m_msgId) {
            ZEL_LOG_ERROR("Request and Reply's MSG.m_pClient no Match,rspClientKey:%s,rspMsgId:%d!",
                          record.m_clientKey.c_str(), static_cast<int>(record.m_msgId));
            return;
        }
        ZEL_LOG_DEBUG("request completed, port:%s,client:%s,MsgId:%d,type:%d,busy:%d,queue:%d",
                      m_strLinkPortDesc.c_str(), record.m_clientKey.c_str(), static_cast<int>(record.m_msgId),
                      static_cast<int>(record.m_msgType), m_busy, static_cast<int>(m_lstMSGEachPort.size()));
        m_lstMSGEachPort.pop_front();
        m_busy = false;
        // With nothing waiting there is nobody to wake, unless a stop waits for the
        // queue to drain.
        wake = !m_lstMSGEachPort.empty() || m_draining;
    }
    if (wake)
        m_cond.notify_all();
}

void MsgSendThread::clearCurClientAllMsg(const std::string &clientKey)
{
    ZEL_LOG_INFO("clearCurClientAllMsg.  strClientKey=[%s] ", clientKey.c_str());
    uint64_t busyId = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_lstMSGEachPort.begin(); it != m_lstMSGEachPort.end();) {
            const auto record = *it;
            debugOutSendMsgList(*record);
            if (record->m_clientKey != clientKey || isSearchRequest(*record)) {
                ++it;
                continue;
            }
            if (record->m_status == BUSY) {
                busyId = record->m_msgId;
                ++it;
                continue;
            }
            ZEL_LOG_INFO("delete strClientKey=[%s],MsgId=[%d]", clientKey.c_str(), static_cast<int>(record->m_msgId));
            it = m_lstMSGEachPort.erase(it);
        }
    }
    ZEL_LOG_INFO("clearCurClientAllMsg.  strClientKey=[%s] ,isBusy =%d", clientKey.c_str(), busyId != 0);
    if (busyId != 0 && m_transfer)
        m_transfer->cancelTimeout_ClientExit(clientKey, busyId);
}

int MsgSendThread::setSpecialPackageFlag(INTER_ST::InterProtoBasePtr message)
{
    auto request = std::dynamic_pointer_cast<INTER_ST::SpecialProtolDataStartOrEnd_Request>(message);
    if (!request)
        return 17;
    const std::string &client = request->packagekey_;
    const bool start = request->startOrEnd == INTER_ST::SpecialStart;
    // One start or end at a time, so that two clients cannot both pass the holder check.
    std::lock_guard<std::mutex> special(m_specialRequestMutex);
    std::string holder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bIsOpenSpecial)
            holder = m_strSpecialModeClient;
    }
    // Only the holder renews or ends its mode; another client is refused, as a request
    // for a device another client holds is.
    const bool heldByOther =
        (!holder.empty() && holder != client)
        || (start && !ClientManager::instance()->isCanSendToDevice(
                         client, DevMapMgr::instance()->getDeviceKeyByPortName(m_strLinkPortDesc)));
    if (heldByOther) {
        ZEL_LOG_WARN("special %s of client:%s refused, the port:%s is held by another client (special mode of:%s)",
                     start ? "start" : "end", client.c_str(), m_strLinkPortDesc.c_str(), holder.c_str());
        return kDeviceHeld;
    }
    if (start)
        setSpecialFlagStart(client, request->deviceKey, static_cast<int>(request->specialMsgId),
                            request->specialEndTimeout);
    else
        setSpecialFlagEnd();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (start)
        m_specialStartedBy = request->proxyLabelNo;
    ZEL_LOG_INFO("PortName:%s,StartOrEnd-flag=%d,m_bIsOpenSpecial(bool) = %d, specialPackgeId = %d , "
                 "nSpecailEndTimeOut=%d!",
                 m_strLinkPortDesc.c_str(), request->startOrEnd, m_bIsOpenSpecial, m_specialPackageId,
                 static_cast<int>(request->specialEndTimeout));
    return 0;
}

void MsgSendThread::setSpecialFlagStart(const std::string &clientKey, const std::string &deviceKey, int specialId,
                                        int64_t endTimeoutMs)
{
    ZEL_LOG_INFO("setSpecialFlagStart -strClientKey:%s", clientKey.c_str());
    // Recorded before the mode opens: an end can then never come before the hold it ends,
    // and no hold stays behind a mode that is over.
    if (!deviceKey.empty())
        ClientManager::instance()->addClientKey_specialMode(clientKey, deviceKey);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An earlier end timer is forgotten: its expiry no longer matches the id.
        m_specialEndTimerId = 0;
        m_specialPackageId = specialId;
        m_bIsOpenSpecial = true;
        m_strSpecialModeClient = clientKey;
        if (!deviceKey.empty())
            m_specialModeDevices.insert(deviceKey);
        if (endTimeoutMs > 0) {
            const auto interval = static_cast<uint32_t>(std::min<int64_t>(endTimeoutMs, 0x7fffffff));
            m_specialEndTimerId = m_timer.SetTimer(interval, 0, &MsgSendThread::onTimerEvent, this);
        }
    }
    DevMapMgr::instance()->setIsCheckDeviceConnection(m_strLinkPortDesc, false);
}

void MsgSendThread::setSpecialFlagEnd()
{
    std::string client;
    std::set<std::string> devices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ZEL_LOG_INFO("setSpecialFlagEnd -m_strSpecialModeClient:%s", m_strSpecialModeClient.c_str());
        m_specialEndTimerId = 0;
        m_specialPackageId = 0;
        m_bIsOpenSpecial = false;
        m_specialStartedBy = 0;
        client.swap(m_strSpecialModeClient);
        devices.swap(m_specialModeDevices);
    }
    // The client's special mode on this port ends with the port's, or other clients would
    // stay locked out and the holder would get no device lists until it disconnects; its
    // modes on other ports stay. The check comes back only when no other hold (an
    // exclusive one) remains on the device.
    for (const std::string &device : devices)
        ClientManager::instance()->removeClientKey_SpecialMode(client, device);
    DevMapMgr::instance()->refreshIsCheckDeviceConnection(m_strLinkPortDesc);
}

bool MsgSendThread::endSpecialModeOf(const std::string &clientKey)
{
    std::lock_guard<std::mutex> special(m_specialRequestMutex);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bIsOpenSpecial || m_strSpecialModeClient != clientKey)
            return false;
    }
    setSpecialFlagEnd();
    return true;
}

bool MsgSendThread::endSpecialModeStartedBy(const std::string &clientKey, uint64_t label)
{
    std::lock_guard<std::mutex> special(m_specialRequestMutex);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bIsOpenSpecial || m_strSpecialModeClient != clientKey || m_specialStartedBy != label)
            return false;
    }
    setSpecialFlagEnd();
    return true;
}

void MsgSendThread::onTimerEvent(int timerId, void *thread)
{
    if (!thread)
        return;
    static_cast<MsgSendThread *>(thread)->onSpecialEndTimer(timerId);
}

void MsgSendThread::onSpecialEndTimer(int timerId)
{
    if (timerId == 0) {
        ZEL_LOG_INFO("MsgSendThread - onTimerEvent is timeOut!already");
        return;
    }
    // After the start or end in progress, never inside it.
    std::lock_guard<std::mutex> special(m_specialRequestMutex);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (timerId != m_specialEndTimerId)
            return;
        m_specialEndTimerId = 0;
    }
    setSpecialFlagEnd();
}

bool MsgSendThread::test_autoReport(const std::string &bytes)
{
    return m_transfer && m_transfer->test_autoReport(bytes) != 0;
}

void MsgSendThread::setWaitTimeOut_For_NoRequest(int timeoutMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_noRequestWaitMs = timeoutMs;
    }
    ZEL_LOG_INFO("setWaitTimeOut_For_NoRequest strPortDesc=[%s] ,nTimeOut =%d", m_strLinkPortDesc.c_str(), timeoutMs);
}

bool MsgSendThread::isSpecialMode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bIsOpenSpecial;
}

std::string MsgSendThread::specialModeClient()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strSpecialModeClient;
}

std::size_t MsgSendThread::queueSize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lstMSGEachPort.size();
}

int MsgSendThread::pendingReplyTimers()
{
    return m_transfer ? m_transfer->pendingReplyTimers() : 0;
}
