#pragma once

#include "zelservercore_global.h"

#include "convert_errorcode_proxycode.h"
#include "ctimer.h"
#include "devicebase.h"
#include "interprotocolbase.h"
#include "msg_client.h"
#include "protocommon.h"
#include "stopwaitflag.h"

#include <memory>
#include <mutex>
#include <string>

class MsgSendThread;
class ProtoStub;

namespace INTER_ST {
class ProtolData_Response;
class ProtolDataFile_Response;
class ModifyDeviceIp_Response;
} // namespace INTER_ST

// Carries one request at a time to the device of one link port and brings the answer
// back: the frame analyser splits the request into frames, the controller writes them
// one after another, matches each reply on the link's receive thread, sends progress
// replies for split requests and makes the one final reply, then reports completion
// to its send thread. It is also the link's data consumer (device reports found in the
// received bytes are forwarded to the clients).
// Owned by its send thread. Entered from the send thread, the link's receive thread,
// its timer thread and the threads that stop the port or clear a client; one recursive
// lock guards the request state, so exactly one ending of a request wins. Lock order:
// this lock, then the send thread's queue mutex.
class ZELSERVERCORE_EXPORT DeviceTransferController final
    : public ReadDeviceData_CallBacker,
      public std::enable_shared_from_this<DeviceTransferController>
{
public:
    // sendToDevicePort results.
    static constexpr int kStarted = 0;
    static constexpr int kUnknownType = 4;
    static constexpr int kNoRecord = 8;
    static constexpr int kStillBusy = 13;
    static constexpr int kAnalysisFailed = 54;

    // Time-outs up to this many milliseconds are waited for on the send thread instead of
    // by the reply timer, whose resolution is 10 ms.
    static constexpr uint64_t m_nMinTimeOut = 500;

    DeviceTransferController(std::weak_ptr<MsgSendThread> thread, const std::string &linkPortDesc);
    ~DeviceTransferController();
    DeviceTransferController(const DeviceTransferController &) = delete;
    DeviceTransferController &operator=(const DeviceTransferController &) = delete;

    void init();
    void stopTimer();

    int sendToDevicePort(std::shared_ptr<MSG_Client> record, std::weak_ptr<DeviceBase> device);
    int onReceiveDeviceData() override;
    void cancelTimeOut_DeviceOffLine();
    void cancelTimeout_ClientExit(const std::string &clientKey, uint64_t msgId);
    int test_autoReport(const std::string &bytes);
    static void onTimerEvent(int timerId, void *controller);
    // Ends the request in flight with the time-out result, whatever timer is pending.
    void driverRspTimeOut();
    // Reply timers not yet fired or cancelled (tests).
    int pendingReplyTimers() { return m_timer.pendingCount(); }

    static bool isSortPackRequst(const INTER_ST::ThirdGenerationCommRequest_Data &request);
    static bool isSortPackResponse(const INTER_ST::ThirdGenerationCommResponse_Data &response);
    // The final answer of a queued request (3004, 4004 or 7002) with the given results
    // and no device data; null for another message type.
    static INTER_ST::InterProtoBasePtr makeAnswer(const INTER_ST::InterProtoBasePtr &request, int32_t package,
                                                  int32_t comm, uint8_t ack);

private:
    // Checks the request's type and starts its result triple; 4 for an unknown type.
    int initMSGResponseFromDriver(const std::shared_ptr<MSG_Client> &record);
    // Writes the head frame; true when the send thread is to wait for its reply (a short
    // time-out, and only a frame written by the send thread: a following frame is written
    // on the receive thread, which alone delivers the reply, and takes the reply timer).
    bool onSendClientData(bool onSendThread);
    // The short wait of a frame written by the send thread; the lock is released meanwhile.
    void awaitShortReply(std::unique_lock<std::recursive_mutex> &lock, const std::shared_ptr<MSG_Client> &record,
                         uint64_t timeoutMs);
    int onMSGResponseAchieved(int analysisResult, const ThirdGenerationCommResponse_DataPtr &record);
    void makeReplyPackage_Percent();
    void makeFinalReply(bool success, const ThirdGenerationCommResponse_DataPtr &record);
    // The ending without a reply record: the answer carries the results and no device data.
    void makeFinalReplyPackage_EmptyRsp(const std::shared_ptr<MSG_Client> &finished, bool success);
    void clear_MSGToHardDriverList();
    void pop_front_form_MSGToHardDriverList();
    void onReplyTimer(int timerId);
    void responseAutoReportToClientDevice(const AutoReportResultVec &reports, bool ackWanted);
    void setResults(int32_t package, int32_t comm, uint8_t ack);
    void cancelReplyTimer();
    // A new reply message from the template of the request in execution, carrying the
    // result triple and, when given, the device's record (whose data it takes); null
    // for another type.
    std::shared_ptr<INTER_ST::Zel_Response> replyFromTemplate(int requestType,
                                                              const ThirdGenerationCommResponse_DataPtr &record) const;

    const std::string m_strLinkPortDesc;
    std::weak_ptr<MsgSendThread> m_thread;
    std::recursive_mutex m_lock;

    std::shared_ptr<MSG_Client> m_pMSGClient;
    // The request still owes a reply: set before each frame is written, cleared by the
    // first reply made (progress or final), so only one ending answers.
    bool m_bIsNeedFinalReply = false;
    // The frame in flight is timed by the short wait on the send thread.
    bool m_bIsMinTimeOut = false;
    // A reply to the short-timed frame has been taken (or the request ended): ends the wait.
    StopWaitFlag m_bIsResponseArrived;
    // Reply templates, filled from each request as it starts (initMSGResponseFromDriver).
    std::unique_ptr<INTER_ST::ProtolData_Response> m_pDataRsp;
    std::unique_ptr<INTER_ST::ProtolDataFile_Response> m_pDataFileRsp;
    std::unique_ptr<INTER_ST::ModifyDeviceIp_Response> m_pModifyIpRsp;
    ST_SendDeviceMsgList m_packageList;
    ST_MSGToHardDriverMatch m_currentMatch;
    std::unique_ptr<ProtoStub> m_pProtoStub;
    DevicePtr m_pDevice;
    em_RequestType m_emMSGTypeRequest = RequestType_ReadData;
    std::string m_strMatchKey;
    uint64_t m_nTimeOut = 0;
    bool m_bIsDeviceOnline = true;
    uint64_t m_nSendCount = 0;
    uint64_t m_nRecievedCount = 0;
    // The percentage the last progress reply of the request carried (-1: none yet).
    int m_nLastPercentSent = -1;
    bool m_bIsSortPackRequst = false;
    int32_t m_PackageResults = 0;
    int32_t m_commResult = 1;
    uint8_t m_nAckResult = 0;
    int m_nDeviceRspTimerId = 0;
    CTimer m_timer;
};
