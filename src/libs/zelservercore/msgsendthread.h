#pragma once

#include "zelservercore_global.h"

#include "ctimer.h"
#include "devicebase.h"
#include "interprotocolbase.h"
#include "msg_client.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>
#include <thread>

class DeviceTransferController;

// The send thread of one link port: client requests for the port's device are queued
// here and executed strictly one at a time by the port's transfer controller; the
// next starts only when the controller reported the previous one complete. It also
// carries the port's special mode, bounded by an end timer.
// Owned by the send-thread manager through a shared pointer (init needs that owner);
// queued from RPC threads, executed on its worker, completed from the worker, the
// link's receive thread or the controller's timer thread. The queue mutex guards the
// queue, the busy flag, the device reference and the special-mode fields, and is never
// held while the controller is called. The worker is woken only when a request finds
// the port idle; on an RPC connection thread that wake-up waits until the client's
// answer has been written (DeferredWakeups).
class ZELSERVERCORE_EXPORT MsgSendThread : public std::enable_shared_from_this<MsgSendThread>
{
public:
    static constexpr uint64_t kMaxMsgId = 1000000;
    static constexpr int kNoRequestWaitMs = 20000;
    static constexpr int kUnInitDrainMs = 100;

    // Queueing results.
    static constexpr int kQueued = 0;
    static constexpr int kNoMessageOrDevice = 201;
    static constexpr int kDeviceHeld = 213;

    explicit MsgSendThread(const std::string &linkPortDesc);
    ~MsgSendThread();
    MsgSendThread(const MsgSendThread &) = delete;
    MsgSendThread &operator=(const MsgSendThread &) = delete;

    bool init();
    void unInit();

    int addSendList(INTER_ST::MSGType type, INTER_ST::InterProtoBasePtr message, std::weak_ptr<DeviceBase> device,
                    em_Msg_Priority priority);
    void notifyMSGResponseAchieved(const MSG_Client &record, bool success);
    void clearCurClientAllMsg(const std::string &clientKey);

    // Insert a record by its priority, or behind the special sequence in progress. The
    // request path does not use them (the queue is served in arrival order). 0 when
    // handled, 13 when a special sequence refuses the record.
    int pushBack_CommonPackage(const std::shared_ptr<MSG_Client> &record);
    int pushBack_SpecialPackage(const std::shared_ptr<MSG_Client> &record);

    // 0, 17 for no special request, 213 (kDeviceHeld) when another client holds the port
    // in special mode or its device.
    int setSpecialPackageFlag(INTER_ST::InterProtoBasePtr message);
    // The hold is recorded with the client registry before the mode opens, and an end time-out
    // of 0 or less starts no end timer: the mode then lasts until the holder ends it or leaves.
    void setSpecialFlagStart(const std::string &clientKey, const std::string &deviceKey, int specialId,
                             int64_t endTimeoutMs);
    void setSpecialFlagEnd();
    // Ends the port's special mode when `clientKey` holds it (the client left); true then.
    bool endSpecialModeOf(const std::string &clientKey);
    // Ends the port's special mode when `clientKey` holds it and its latest start (the one
    // that opened or last renewed it) had label `label`; true then.
    bool endSpecialModeStartedBy(const std::string &clientKey, uint64_t label);
    static void onTimerEvent(int timerId, void *thread);

    bool test_autoReport(const std::string &bytes);
    void setWaitTimeOut_For_NoRequest(int timeoutMs);

    bool isSpecialMode();
    std::string specialModeClient();
    std::size_t queueSize();
    // Queue serial numbers in queue order (tests).
    std::vector<uint64_t> queuedMsgIds();
    // Reply timers of the port's transfer controller not yet fired or cancelled (tests).
    int pendingReplyTimers();
    const std::string &linkPortDesc() const { return m_strLinkPortDesc; }

    // The next queue serial number, shared by every port.
    static uint64_t getMsgid();

private:
    void sendThreadFunc();
    void wakeWorker();
    void excuteProto();
    void answerDropped(const std::shared_ptr<MSG_Client> &record, int32_t package, int32_t comm);
    void debugOutSendMsgList(const MSG_Client &record) const;
    void onSpecialEndTimer(int timerId);

    const std::string m_strLinkPortDesc;
    std::list<std::shared_ptr<MSG_Client>> m_lstMSGEachPort;
    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::weak_ptr<DeviceBase> m_device;
    bool m_busy = false;
    bool m_bIsThreadExitCmd = false;
    bool m_draining = false;
    int m_noRequestWaitMs = kNoRequestWaitMs;
    std::shared_ptr<DeviceTransferController> m_transfer;

    bool m_bIsOpenSpecial = false;
    int m_specialPackageId = -1;
    std::string m_strSpecialModeClient;
    std::set<std::string> m_specialModeDevices; // what the registry records for the holder
    int m_specialEndTimerId = 0;
    // The label of the holder's latest start, while the mode is open.
    uint64_t m_specialStartedBy = 0;
    CTimer m_timer;
    std::mutex m_specialRequestMutex; // taken before m_mutex, never inside it

    std::thread m_worker;
    std::mutex m_lifeMutex;
};
