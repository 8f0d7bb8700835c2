/*
 * Carries one client request at a time over one device port. sendToDevicePort has the analyser
 * split a request into frames and writes the first; onReceiveDeviceData matches the device's bytes
 * to the frame in flight, and onMSGResponseAchieved then writes the next frame or ends the
 * request. Success, refusal, time-out, device loss and client exit meet in makeFinalReply, which
 * m_bIsNeedFinalReply lets through once per request. Sending, receiving, time-outs and
 * cancellations share their state under the recursive m_lock. init() has to run before the first
 * send, since the reply time-outs are armed on its timer.
 */
#include "devicetransfercontroller.h"

#include "devicechangemsgdata.h"
#include "devmapmgr.h"
#include "msgsendthread.h"
#include "protostub.h"
#include "requestmessages.h"
#include "responsemessages.h"
#include "servercfg.h"
#include "tcpconnectionclient.h"
#include "zel_tools.h"
#include "zellog.h"

#include <algorithm>

using namespace INTER_ST;

namespace {
// Tells whether the first four bytes are 0, 0, 0, 1. A shorter address counts as padded with
// zeros, so three bytes or fewer cannot match: the fourth stays 0. Bytes after the fourth are not
// looked at.
bool isSortAddress(const std::string &address)
{
    unsigned char bytes[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < 4 && i < address.size(); ++i)
        bytes[i] = static_cast<unsigned char>(address[i]);
    return bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 1;
}

// Code 0 reads; any other value is taken as a write.
em_RequestType dataKind(uint8_t readWriteCode)
{
    return readWriteCode == 0 ? RequestType_ReadData : RequestType_WriteData;
}
} // namespace

// Builds the three reply templates and the analyser up front, so that later code uses them without
// a null check. The timer is not started here but in init().
DeviceTransferController::DeviceTransferController(std::weak_ptr<MsgSendThread> thread,
                                                   const std::string &linkPortDesc)
    : m_strLinkPortDesc(linkPortDesc)
    , m_thread(std::move(thread))
    , m_pDataRsp(std::make_unique<ProtolData_Response>())
    , m_pDataFileRsp(std::make_unique<ProtolDataFile_Response>())
    , m_pModifyIpRsp(std::make_unique<ModifyDeviceIp_Response>())
    , m_pProtoStub(std::make_unique<ProtoStub>())
{
    // A request's frames are built as they are sent, each from the request's data or its
    // file: the port holds one frame beside the request, not a second copy of its data.
    m_pProtoStub->setFramesAhead(1);
}

DeviceTransferController::~DeviceTransferController()
{
    // The timer calls back with a raw pointer to this object, so it is shut down before the
    // members go.
    m_timer.Uninit();
}

void DeviceTransferController::init()
{
    m_timer.Init();
}

void DeviceTransferController::stopTimer()
{
    m_timer.Uninit();
}

// A request counts as a sort write when all four fields agree: code 1, one byte of valid data,
// device type 0 and the address 0, 0, 0, 1. The result decides whether a request of the server's
// own is answered at all.
bool DeviceTransferController::isSortPackRequst(const ThirdGenerationCommRequest_Data &request)
{
    const bool sort = request.code == 1 && request.validDataLength == 1 && request.deviceType == 0
                      && isSortAddress(request.registerUnitAddress);
    if (sort)
        ZEL_LOG_INFO("is a sort package request");
    return sort;
}

// Looser than the request test: the data length is not compared. makeFinalReply relies on it after
// the data has been moved out of the record, so it must go on using the header fields alone.
bool DeviceTransferController::isSortPackResponse(const ThirdGenerationCommResponse_Data &response)
{
    const bool sort = response.code == 1 && response.deviceType == 0 && isSortAddress(response.registerUnitAddress);
    if (sort)
        ZEL_LOG_WARN("is a sort package response");
    return sort;
}

// Builds a reply that names the same device, package and label as the request, with the given
// results and no device data. Gives null for a null request or a type outside the three handled
// here. The casts trust msgtype_ to name the real class of the object.
InterProtoBasePtr DeviceTransferController::makeAnswer(const InterProtoBasePtr &request, int32_t package, int32_t comm,
                                                        uint8_t ack)
{
    if (!request)
        return nullptr;
    std::shared_ptr<Zel_Response> answer;
    switch (request->msgtype_) {
    case MSG_ProtolData_Request: {
        const auto &in = static_cast<const ProtolData_Request &>(*request);
        auto out = std::make_shared<ProtolData_Response>();
        out->deviceKey = in.deviceKey;
        out->protocolVersion = in.protocolVersion;
        out->packageReadWriteCode = in.packageReadWriteCode;
        answer = out;
        break;
    }
    case MSG_ProtolDataFile_Request: {
        const auto &in = static_cast<const ProtolDataFile_Request &>(*request);
        auto out = std::make_shared<ProtolDataFile_Response>();
        out->deviceKey = in.deviceKey;
        out->protocolVersion = in.protocolVersion;
        out->packageReadWriteCode = in.packageReadWriteCode;
        out->filePath = in.filePath;
        answer = out;
        break;
    }
    case MSG_ModifyDeviceIp_Request: {
        const auto &in = static_cast<const ModifyDeviceIp_Request &>(*request);
        auto out = std::make_shared<ModifyDeviceIp_Response>();
        out->deviceKey = in.deviceKey;
        out->protocolVersion = in.protocolVersion;
        out->packageReadWriteCode = in.packageReadWriteCode;
        out->newIpAddr = in.newIpAddr;
        answer = out;
        break;
    }
    default:
        return nullptr;
    }
    // These fields lead the reply back to its requester: package key, label, source and the
    // combination flag are copied unchanged whatever the type.
    answer->packagekey_ = request->packagekey_;
    answer->proxyLabelNo = request->proxyLabelNo;
    answer->msgSourceType_ = request->msgSourceType_;
    answer->bIsSubPackageOfCombination = request->bIsSubPackageOfCombination;
    answer->errorCode.packageResult = package;
    answer->errorCode.commResult = comm;
    answer->errorCode.ackResult = ack;
    return answer;
}

// Id 0 stands for "no timer armed". Zeroing the id matters as much as the cancel: an expiry that
// is already waiting for m_lock then fails the comparison in onReplyTimer and does nothing.
void DeviceTransferController::cancelReplyTimer()
{
    // A timer left to expire would wake the timer thread and take this lock for
    // nothing, seconds after every answered frame.
    if (m_nDeviceRspTimerId != 0)
        m_timer.CancelTimer(m_nDeviceRspTimerId);
    m_nDeviceRspTimerId = 0;
}

// Keeps the outcome for the next reply built: replyFromTemplate and makeReplyPackage_Percent copy
// these three values, so they must be set before either runs.
void DeviceTransferController::setResults(int32_t package, int32_t comm, uint8_t ack)
{
    m_PackageResults = package;
    m_commResult = comm;
    m_nAckResult = ack;
}

// Takes a request for the port and writes its first frame. kStarted means that the request was
// taken, not that it went well: if the write fails, the final reply has already been sent by the
// time this returns. With a short time-out the call also blocks until the reply comes or the time
// is up.
int DeviceTransferController::sendToDevicePort(std::shared_ptr<MSG_Client> record, std::weak_ptr<DeviceBase> device)
{
    std::unique_lock<std::recursive_mutex> lock(m_lock);
    DevicePtr target = device.lock();
    if (!target || !record || !record->m_request) {
        ZEL_LOG_ERROR("MSGClient is nullptr,linkPortDesc:%s\n", m_strLinkPortDesc.c_str());
        return kNoRecord;
    }
    // The frame in flight stays in the list until its reply is taken, so a non-empty list means
    // that the port is busy. The new request is turned away before any member changes, which
    // leaves the running one untouched.
    if (!m_packageList.empty()) {
        ZEL_LOG_WARN("msgThread is busy,linkPortDesc:%s\n", m_strLinkPortDesc.c_str());
        return kStillBusy;
    }
    m_pMSGClient = record;
    m_pDevice = target;
    // The device gets this controller as its accesser only when it has no living one; an accesser
    // still alive is not replaced.
    if (!m_pDevice->getDeviceAccesser().lock())
        m_pDevice->setDeviceAccesser(weak_from_this());

    const InterProtocolBase &message = *record->m_request;
    const ThirdGenerationCommRequest_Data *frameData = nullptr;
    std::string filePath;
    std::shared_ptr<ClientFile> file;
    bool selfIncreasing = false;
    m_bIsSortPackRequst = false;
    // Takes from the request what the later steps need after this call: the match key, the
    // time-out and the kind of operation. The address change sets no file and leaves
    // selfIncreasing false.
    switch (message.msgtype_) {
    case MSG_ProtolData_Request: {
        const auto &request = static_cast<const ProtolData_Request &>(message);
        m_strMatchKey = request.protocolVersion;
        m_nTimeOut = request.timeout;
        m_emMSGTypeRequest = dataKind(request.packageReadWriteCode);
        frameData = &request.thirdGenRequest;
        selfIncreasing = request.isRegisterAddrSelfIncreasing;
        break;
    }
    case MSG_ProtolDataFile_Request: {
        const auto &request = static_cast<const ProtolDataFile_Request &>(message);
        m_strMatchKey = request.protocolVersion;
        m_nTimeOut = request.timeout;
        m_emMSGTypeRequest = request.packageReadWriteCode == 0 ? RequestType_ReadFile : RequestType_WriteFile;
        frameData = &request.thirdGenRequest;
        selfIncreasing = request.isRegisterAddrSelfIncreasing;
        filePath = request.filePath;
        file = request.file;
        break;
    }
    case MSG_ModifyDeviceIp_Request: {
        const auto &request = static_cast<const ModifyDeviceIp_Request &>(message);
        m_strMatchKey = request.protocolVersion;
        m_nTimeOut = request.timeout;
        m_emMSGTypeRequest = dataKind(request.packageReadWriteCode);
        frameData = &request.thirdGenRequest;
        break;
    }
    default:
        ZEL_LOG_ERROR("unknown MSGType:%d!", static_cast<int>(message.msgtype_));
        // No reply is sent for an unknown type; the caller learns of it from the return code. The
        // record is let go so that the port does not hold on to a request it will not run.
        m_pMSGClient.reset();
        return kUnknownType;
    }

    ZEL_LOG_DEBUG("msgType = %d, matchKey = %s,port=%s ", static_cast<int>(message.msgtype_), m_strMatchKey.c_str(),
                  m_strLinkPortDesc.c_str());
    m_packageList.clear();
    // The analyser keeps the request's frame data until its last frame is built: the
    // request is this controller's (m_pMSGClient) until its final reply.
    const int analysis = m_pProtoStub->analyze_ClientData(
        m_pDevice->m_nMaxPackageLen, m_strMatchKey, m_emMSGTypeRequest,
        const_cast<ThirdGenerationCommRequest_Data *>(frameData), m_packageList, filePath, std::move(file),
        selfIncreasing);
    // Counts the whole request, not just the frames already built: with 1 frame in the list and 9
    // to come it is 10. The percentage and the test for the last reply both rest on this total.
    m_nSendCount = m_packageList.size() + m_pProtoStub->framesToCome(m_strMatchKey);
    m_nRecievedCount = 0;
    // Minus one differs from every percentage, so the first progress reply goes out even when it
    // works out at 0.
    m_nLastPercentSent = -1;
    ZEL_LOG_DEBUG("em_ProtoAnalyze = %d, m_nSendCount = %d,port=%s ", analysis, static_cast<int>(m_nSendCount),
                  m_strLinkPortDesc.c_str());
    // A timer left from an earlier request must not end this one.
    cancelReplyTimer();
    // The templates have to be filled before any path that can end the request, the failed
    // analysis just below included, because the final reply is copied from them.
    initMSGResponseFromDriver(record);
    if (analysis != 0 || m_packageList.empty()) {
        // Normally onSendClientData raises this flag. No frame is sent here, so it is raised by
        // hand; otherwise makeFinalReply would return at once and the requester would hear
        // nothing.
        m_bIsNeedFinalReply = true;
        ZEL_LOG_ERROR("analyzeFromClient's opeRes:%d,m_nSendCount :%d", analysis, static_cast<int>(m_nSendCount));
        setResults(9, 7, 255);
        makeFinalReply(false, nullptr);
        return kAnalysisFailed;
    }
    // True comes back only when the frame was written and its short time-out is to be waited out
    // on this thread. Longer time-outs run on the timer, and a failed write has been answered
    // already.
    if (onSendClientData(true))
        awaitShortReply(lock, record, m_nTimeOut);
    return kStarted;
}

// Waits out a short time-out on the calling thread instead of a timer. The caller must hold m_lock
// exactly once: the mutex is recursive, and a single unlock would otherwise leave it held,
// shutting out the receiving thread whose reply is awaited.
void DeviceTransferController::awaitShortReply(std::unique_lock<std::recursive_mutex> &lock,
                                               const std::shared_ptr<MSG_Client> &record, uint64_t timeoutMs)
{
    lock.unlock();
    const bool arrived =
        m_bIsResponseArrived.waitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs));
    // The lock is taken again before the state is looked at, since the request may have ended or
    // been replaced during the wait.
    lock.lock();
    // The reply, another ending or the next frame (timed by the reply timer) may have
    // come meanwhile; only a frame still timed by this wait ends here.
    if (arrived || !m_bIsMinTimeOut || m_pMSGClient != record)
        return;
    // Cleared before the final reply, so that makeFinalReply does not signal a wait that is
    // already over.
    m_bIsMinTimeOut = false;
    ZEL_LOG_WARN("******m_nDeviceRspTimerId:%d,TimeOut:%d -PortName:%s!", m_nDeviceRspTimerId, static_cast<int>(timeoutMs),
                 m_strLinkPortDesc.c_str());
    setResults(252, 5, 255);
    makeFinalReply(false, nullptr);
}

// Writes the frame at the head of the list and starts its time-out. The return value tells
// sendToDevicePort whether it still has to wait for the reply itself; with onSendThread false it
// is always false. All failures here end the request with a final reply before returning.
bool DeviceTransferController::onSendClientData(bool onSendThread)
{
    // Raised before each frame, because the progress reply of the frame before lowered it. While
    // it is up, exactly one ending can answer the request.
    m_bIsNeedFinalReply = true;
    if (m_packageList.empty()) {
        ZEL_LOG_ERROR("m_packageList isEmpty!");
        return false;
    }
    if (!m_bIsDeviceOnline)
        ZEL_LOG_WARN("*********deivce is offline not start timer for timeOut!");
    // Kept apart from the list because the reply is checked against it later, in
    // onReceiveDeviceData.
    m_currentMatch = m_packageList.front().match;
    const ByteArrayPtr frame = m_packageList.front().frameBytes;
    if (!m_pDevice || !m_pDevice->m_bIsOpen) {
        ZEL_LOG_ERROR("m_pDevice is null or m_pDevice is not open,linkPort=%s", m_strLinkPortDesc.c_str());
        setResults(5, 4, 255);
        makeFinalReply(false, nullptr);
        return false;
    }
    if (!m_bIsDeviceOnline) {
        ZEL_LOG_ERROR("m_strLinkPortDesc:%s,m_pDevice 's timeOutTimer is Cancel!", m_strLinkPortDesc.c_str());
        setResults(8, 4, 255);
        makeFinalReply(false, nullptr);
        return false;
    }
    // The device's own time-out is not allowed below m_nMinTimeOut, even for a request with
    // time-out 0. The final reply puts the configured online check interval back.
    const uint64_t checkInterval = std::max<uint64_t>(m_nTimeOut, m_nMinTimeOut);
    m_pDevice->m_nDeviceTimeOut = checkInterval;
    if (frame)
        ZEL_LOG_HEX(LOGLEVEL_DEBUG, *frame);
    ZEL_LOG_DEBUG("m_device Write Begin...,nTmpTimeOut:%d,count:%d,linkPortDesc:%s", static_cast<int>(m_nTimeOut),
                  static_cast<int>(frame ? frame->size() : 0), m_strLinkPortDesc.c_str());
    m_bIsMinTimeOut = false;
    // Chooses the clock. A time-out from 1 up to and including m_nMinTimeOut is waited out by the
    // send thread; a longer one, or any frame sent from the receiving side, uses the timer, since
    // blocking there would hold up the very reply being awaited. Zero starts neither.
    if (m_nTimeOut > 0 && m_nTimeOut <= m_nMinTimeOut && onSendThread) {
        // Reset before the write: done afterwards, it could wipe out the signal of a quick reply.
        m_bIsResponseArrived.reset();
        m_bIsMinTimeOut = true;
    } else if (m_nTimeOut > 0) {
        // Capped before narrowing to 32 bits. Without the cap a time-out of 0x100000005 would
        // become 5 and end the request almost at once.
        const uint32_t interval = static_cast<uint32_t>(std::min<uint64_t>(m_nTimeOut, 0x7fffffff));
        m_nDeviceRspTimerId = m_timer.SetTimer(interval, 0, &DeviceTransferController::onTimerEvent, this);
    }
    // Zero means written. A missing frame gives -1 and so takes the same path as a failed write.
    const int written = frame ? m_pDevice->write(*frame, 0, frame->size()) : -1;
    // With time-out 0 the write itself is the outcome: the request is answered now, without device
    // data, and no reply is waited for. In the success branch the frame cannot be null, as a null
    // one gives -1 above.
    if (m_nTimeOut == 0) {
        if (written != 0) {
            ZEL_LOG_ERROR("  timeout == 0 , m_pDevice->write failed! errCode = %d.", written);
            setResults(9, 4, 255);
        } else {
            ZEL_LOG_DEBUG(" timeout == 0 , return ok!!!");
            setResults(0, 1, 0);
            // Its reply, should the device send one, arrives while the next request waits
            // for its own: it is then known for what it is.
            m_pProtoStub->expectUnawaitedReply(*frame);
        }
        makeFinalReply(written == 0, nullptr);
        return false;
    }
    if (written != 0) {
        ZEL_LOG_ERROR("m_pDevice->write failed! nRet = %d-m_nDeviceRspTimerId:%d", written, m_nDeviceRspTimerId);
        // The clock was started before the write, so it has to be stopped here; clearing the
        // short-wait flag also makes sure that the send thread does not wait for a reply to a
        // frame that did not go out.
        cancelReplyTimer();
        m_bIsMinTimeOut = false;
        setResults(9, 4, 255);
        makeFinalReply(false, nullptr);
        return false;
    }
    ZEL_LOG_DEBUG("-----end,m_device Write,nRet:%d,count:%d,linkPortDesc:%s,m_bIsMinTimeOut:%d", written,
                  static_cast<int>(frame->size()), m_strLinkPortDesc.c_str(), m_bIsMinTimeOut);
    return m_bIsMinTimeOut;
}

// Reads what the device has sent and sorts it in a fixed order: reports the device pushed by
// itself, then the reply to an unawaited write, then the reply to the frame in flight. Returns 201
// when there is no device or nothing was read, 210 when the bytes are not taken as a reply, and 0
// otherwise.
int DeviceTransferController::onReceiveDeviceData()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const DevicePtr device = m_pDevice;
    if (!device)
        return 201;
    const uint64_t waiting = device->m_nRecvDataLen;
    ZEL_LOG_DEBUG("received device data ! linkPortDesc:%s, m_nCountReceived :%d,nReadBufferSize :%d ",
                  m_strLinkPortDesc.c_str(), static_cast<int>(m_nRecievedCount), static_cast<int>(waiting));
    std::string bytes;
    if (device->read(bytes, 0, waiting) == 0) {
        ZEL_LOG_ERROR("recvBufLength <= 0 ");
        return 201;
    }
    // Any bytes count as a sign of life, late or unexpected ones too, so this comes before they
    // are sorted.
    device->m_nLastResponseTime = ZEL_TOOLS::getCurMillisecond();
    device->m_nAlreadyTryCheckTimes = 0;

    std::size_t reportLength = 0;
    bool ackWanted = false;
    AutoReportResultVec reports;
    // Zero means that pushed reports were found. They are cut off the front and the rest is
    // handled as a reply: of 60 bytes with a reportLength of 40, the last 20 go on.
    if (m_pProtoStub->isAutoPushThirdPackage(bytes, reportLength, ackWanted, reports) == 0) {
        responseAutoReportToClientDevice(reports, ackWanted);
        bytes.erase(0, std::min(reportLength, bytes.size()));
        if (bytes.empty())
            return 0;
    }
    // The reply to a frame written without awaiting one (the identity pass's sort write)
    // is no request's, the one in flight least of all.
    if (m_pProtoStub->takeUnawaitedReply(bytes) && bytes.empty())
        return 0;
    // A frame in flight has either the short wait or a timer id. If both are missing, or no final
    // reply is owed, these bytes came too late and are dropped rather than matched to a request
    // that has ended.
    if (!m_bIsNeedFinalReply || (!m_bIsMinTimeOut && m_nDeviceRspTimerId == 0)) {
        // A short time-out's frame was answered already; otherwise its time ran out.
        if (m_nTimeOut <= m_nMinTimeOut && m_bIsResponseArrived.isSet())
            ZEL_LOG_WARN("mintimeout,the over response data reach but the requst time out reach!");
        else
            ZEL_LOG_WARN("the over response data reach but the requst time out reach!");
        return 0;
    }
    const int analysis = m_pProtoStub->analyze_DeviceData(m_strMatchKey, m_emMSGTypeRequest, bytes, m_currentMatch);
    // The request is not ended here: its clock keeps running, so bytes that arrive later can still
    // complete the reply, or the time-out ends it.
    if (!replyTaken(analysis)) {
        ZEL_LOG_DEBUG("-----end,analyze_DeviceData error -analyze data ,linkPortDesc:[%s], opeRes(em_ProtoAnalyze) = %d,m_eMSGTypeRequest = %d, key = %s.",
                      m_strLinkPortDesc.c_str(), analysis, static_cast<int>(m_emMSGTypeRequest),
                      m_strMatchKey.c_str());
        return 210;
    }
    // A reply whose file could not be written ends the package as failed.
    onMSGResponseAchieved(analysis, m_pProtoStub->getReplyPackage(m_strMatchKey));
    return 0;
}

// Handles one accepted reply. It stops the clock, counts the reply, then writes the next frame,
// ends the request as failed, or ends it with the last reply's data. Called with m_lock held.
int DeviceTransferController::onMSGResponseAchieved(int analysisResult, const ThirdGenerationCommResponse_DataPtr &record)
{
    // The flag goes down before the signal. The send thread wakes, waits for m_lock and then finds
    // both that the reply arrived and that the wait is no longer its own.
    m_bIsMinTimeOut = false;
    m_bIsResponseArrived.set();
    cancelReplyTimer();
    ++m_nRecievedCount;
    if (!record) {
        ZEL_LOG_ERROR("m_pBufferProto is nullptr!!!");
        setResults(6, 7, 255);
        makeFinalReply(false, nullptr);
        return 17;
    }
    // A communication result of 1 says that the device answered; whether it agreed is told by its
    // ack, where 0 is acceptance.
    setResults(ConvertErrorCode_ProxyCode::getPackageResults(analysisResult), 1, record->ack);
    ZEL_LOG_DEBUG("resp.operationResult = %d,m_packageList.size():%d,m_nSendCount :%d,m_nRecievedCount:%d",
                  m_PackageResults, static_cast<int>(m_packageList.size()), static_cast<int>(m_nSendCount),
                  static_cast<int>(m_nRecievedCount));
    // True while replies are still outstanding: of 3 frames, replies 1 and 2 come in here, and
    // reply 3 falls through to the end of the request.
    if (!m_packageList.empty() && m_nRecievedCount < m_nSendCount && m_nSendCount > 1) {
        if (analysisResult == 0 && record->ack == 0) {
            // The answered frame must leave the list before the next is built, as onSendClientData
            // writes whatever is at the head.
            pop_front_form_MSGToHardDriverList();
            // The next frame is built before the progress reply, which leaves the request
            // owing no reply until that frame is written: a frame that cannot be built
            // (its file no longer reads) still ends the request with its final reply.
            const int next = m_pProtoStub->nextFrames(m_strMatchKey, m_packageList);
            if (next != 0) {
                ZEL_LOG_ERROR("the next frame could not be built (%d), linkPortDesc:%s", next,
                              m_strLinkPortDesc.c_str());
                setResults(9, 7, 255);
                makeFinalReply(false, nullptr);
                return kAnalysisFailed;
            }
            makeReplyPackage_Percent();
            ZEL_LOG_DEBUG("m_packageList's size:%d", static_cast<int>(m_packageList.size()));
            if (m_packageList.empty()) {
                ZEL_LOG_ERROR("current  m_packageList is empty!");
                return 13;
            }
            // False, because this runs on the receiving side: the frame is timed by the timer
            // however short its time-out is.
            onSendClientData(false);
            return 0;
        }
        if (analysisResult == 0) {
            // The device refused this frame: the frames after it are not written.
            for (uint64_t i = 0; i < m_nSendCount && !m_packageList.empty(); ++i) {
                ZEL_LOG_WARN(" Device response data has timeout code .m_packageList size : %d ",
                             static_cast<int>(m_packageList.size()));
                pop_front_form_MSGToHardDriverList();
            }
            ZEL_LOG_WARN(" Device response data has timeout code .m_packageList: %d ",
                         static_cast<int>(m_packageList.size()));
            clear_MSGToHardDriverList();
        }
        // Reached both for a refusal and for a reply the analyser found faulty. The record goes
        // along, so the requester gets the device's own ack.
        makeFinalReply(false, record);
        return 55;
    }
    ZEL_LOG_DEBUG("device all response data done!");
    clear_MSGToHardDriverList();
    // The last reply decides: the request succeeds when it was analysed without error and its ack
    // is 0.
    makeFinalReply(analysisResult == 0 && record->ack == 0, record);
    return 0;
}

// Reports progress between two frames to data and file requests; other types get none. It lowers
// m_bIsNeedFinalReply, so the next frame must be sent straight afterwards under the same lock to
// raise it again.
void DeviceTransferController::makeReplyPackage_Percent()
{
    if (!m_bIsNeedFinalReply) {
        ZEL_LOG_WARN("current isn't need makeReplyPackage_Percent,linkPortDesc:%s", m_strLinkPortDesc.c_str());
        return;
    }
    m_bIsNeedFinalReply = false;
    if (!m_pMSGClient || !m_pMSGClient->m_request) {
        ZEL_LOG_ERROR("msg client is null.");
        return;
    }
    // Whole percent, rounded down: 3 of 7 replies give 300 / 7 = 42. The last reply does not come
    // through here, so 100 is not reported as progress; the final reply stands for it.
    const auto percent = static_cast<uint8_t>(m_nSendCount == 0 ? 0 : m_nRecievedCount * 100 / m_nSendCount);
    const InterProtocolBase &request = *m_pMSGClient->m_request;
    std::shared_ptr<Zel_Response> progress;
    if (request.msgtype_ == MSG_ProtolDataFile_Request) {
        const auto &in = static_cast<const ProtolDataFile_Request &>(request);
        auto out = std::make_shared<ProtolDataFileDoing_Response>();
        out->deviceKey = in.deviceKey;
        out->protocolVersion = in.protocolVersion;
        out->packageReadWriteCode = in.packageReadWriteCode;
        out->filePath = in.filePath;
        out->process = percent;
        progress = out;
    } else if (request.msgtype_ == MSG_ProtolData_Request) {
        const auto &in = static_cast<const ProtolData_Request &>(request);
        auto out = std::make_shared<ProtolDataDoing_Response>();
        out->deviceKey = in.deviceKey;
        out->protocolVersion = in.protocolVersion;
        out->packageReadWriteCode = in.packageReadWriteCode;
        out->process = percent;
        progress = out;
    }
    // A frame that moves the percentage on gets its reply; one per frame would bury the
    // client's callbacks (a 16 MiB write is some 16,000 frames) under repeats.
    if (progress && percent == m_nLastPercentSent)
        progress.reset();
    if (progress) {
        // Remembered for the repeat test above. With 16,000 frames the value moves on once in 160
        // replies, which leaves about a hundred progress messages.
        m_nLastPercentSent = percent;
        progress->packagekey_ = request.packagekey_;
        progress->proxyLabelNo = request.proxyLabelNo;
        progress->msgSourceType_ = request.msgSourceType_;
        progress->bIsSubPackageOfCombination = request.bIsSubPackageOfCombination;
        progress->errorCode.packageResult = m_PackageResults;
        progress->errorCode.commResult = m_commResult;
        progress->errorCode.ackResult = m_nAckResult;
        TCPConnectionClient::instance()->responseToClient(m_strLinkPortDesc, progress);
    }
    // Runs even when the progress reply was held back, so that the next frame's reply starts with
    // nothing left over from this one.
    m_pProtoStub->clearRecvDeviceData();
    ZEL_LOG_DEBUG("end !m_emMSGTypeRequest = %d, interMsgType =%d, port desc = %s, process = %d,m_nRecievedCount =%d,m_nSendCount =%d",
                  static_cast<int>(m_emMSGTypeRequest), static_cast<int>(request.msgtype_), m_strLinkPortDesc.c_str(),
                  percent, static_cast<int>(m_nRecievedCount), static_cast<int>(m_nSendCount));
}

// Ends the request in flight, whichever event comes first; later endings find the flag down and
// return. Must be called with m_lock held and the results already set. A null record means that
// there is no device data to pass on, which is also the case for a successful write with time-out
// 0.
void DeviceTransferController::makeFinalReply(bool success, const ThirdGenerationCommResponse_DataPtr &record)
{
    if (!m_bIsNeedFinalReply) {
        ZEL_LOG_WARN("current isn't need makeFinalReplyPackage_Common,linkPortDesc:%s", m_strLinkPortDesc.c_str());
        return;
    }
    m_bIsNeedFinalReply = false;
    cancelReplyTimer();
    // A request that waited for its reply has seen any late reply of an earlier frame
    // come before its own.
    if (m_nTimeOut != 0)
        m_pProtoStub->forgetUnawaitedReply();
    if (m_bIsMinTimeOut) {
        // The send thread's short wait has nothing left to wait for.
        m_bIsMinTimeOut = false;
        m_bIsResponseArrived.set();
    }
    // Emptying the list is what frees the port for the next request in sendToDevicePort.
    clear_MSGToHardDriverList();
    // The local pointer keeps the request alive to the end of this method, while the cleared
    // member tells cancelTimeout_ClientExit and awaitShortReply that it is over.
    const std::shared_ptr<MSG_Client> finished = m_pMSGClient;
    m_pMSGClient.reset();
    if (!finished)
        return;
    // A failure answer carries no device data: the analyser's last record may belong
    // to an earlier frame or to another client's request.
    if (!record) {
        makeFinalReplyPackage_EmptyRsp(finished, success);
        return;
    }
    // Takes the data out of the record. Of the record, the code below may rely on the header
    // fields but no longer on the data.
    const auto answer = replyFromTemplate(finished->m_request ? static_cast<int>(finished->m_request->msgtype_) : -1, record);
    // The data read stay counted against the client's queue bound until the answer has
    // gone: a client that does not take its answers cannot have the server gather more.
    if (answer && finished->m_request)
        answer->queueShare = finished->m_request->queueShare;
    if (answer) {
        ZEL_LOG_DEBUG("final reply label:%llu,results:%d,%d,%d,type:%d,source:%d",
                      static_cast<unsigned long long>(answer->proxyLabelNo), m_PackageResults, m_commResult,
                      m_nAckResult, static_cast<int>(answer->msgtype_), static_cast<int>(answer->msgSourceType_));
        // The server's own sort write is answered to nobody; a client's request always is.
        const bool internal = finished->m_request->msgSourceType_ != MsgSource_Client;
        const bool suppress = internal && (m_bIsSortPackRequst || (record && isSortPackResponse(*record)));
        if (!suppress)
            TCPConnectionClient::instance()->responseToClient(m_strLinkPortDesc, answer);
    } else {
        ZEL_LOG_ERROR("unknown m_pMSGClient->m_emMSGtype:%d", static_cast<int>(finished->m_msgType));
    }
    m_bIsSortPackRequst = false;
    m_pProtoStub->clearRecvDeviceData();
    // The thread is held weakly and may be gone. The requester has been answered by then; just the
    // notification falls away.
    const auto thread = m_thread.lock();
    if (thread) {
        if (m_pDevice)
            m_pDevice->m_nDeviceTimeOut = ServerCfg::instance()->getDevOnLineCheckInterval();
        // Comes last, after the answer was handed over, the list emptied and the member cleared,
        // so that the port is ready when the thread hears of it.
        thread->notifyMSGResponseAchieved(*finished, success);
    }
    ZEL_LOG_DEBUG("-----end, m_emMSGTypeRequest = %d, msgType = %d,port desc = %s",
                  static_cast<int>(m_emMSGTypeRequest), static_cast<int>(finished->m_msgType),
                  m_strLinkPortDesc.c_str());
}

// Ends a request that has no device record, with a reply made of its template and the current
// results. It repeats the closing steps of makeFinalReply, which returns right after calling it,
// so a change to those steps belongs in both.
void DeviceTransferController::makeFinalReplyPackage_EmptyRsp(const std::shared_ptr<MSG_Client> &finished,
                                                              bool success)
{
    ZEL_LOG_DEBUG("makeFinalReplyPackage_EmptyRsp m_pMSGClient IsVaild(bool):%d, m_bIsSortPackRequst(bool):%d",
                  finished != nullptr, m_bIsSortPackRequst);
    // Every requester hears how its request ended (the device data of an earlier frame
    // or request is never passed on as this one's); only the server's own sort write
    // is answered to nobody.
    const auto answer = replyFromTemplate(finished->m_request ? static_cast<int>(finished->m_request->msgtype_) : -1, nullptr);
    if (answer) {
        // The key is looked up for the log line alone; the answer already carries it from the
        // template.
        std::string deviceKey;
        if (auto *data = dynamic_cast<ProtolData_Response *>(answer.get()))
            deviceKey = data->deviceKey;
        else if (auto *file = dynamic_cast<ProtolDataFile_Response *>(answer.get()))
            deviceKey = file->deviceKey;
        else if (auto *ip = dynamic_cast<ModifyDeviceIp_Response *>(answer.get()))
            deviceKey = ip->deviceKey;
        ZEL_LOG_DEBUG("m_pDataRsp label = %d,m_PackageResults:%d,interMsgType = %d,devicekey = %s",
                      static_cast<int>(answer->proxyLabelNo), m_PackageResults, static_cast<int>(answer->msgtype_),
                      deviceKey.c_str());
        const bool internal = finished->m_request->msgSourceType_ != MsgSource_Client;
        // A request from a client is answered even when it looks like a sort write; both
        // conditions must hold for silence.
        if (!(internal && m_bIsSortPackRequst))
            TCPConnectionClient::instance()->responseToClient(m_strLinkPortDesc, answer);
    } else {
        ZEL_LOG_ERROR("unknown m_pMSGClient->m_emMSGtype:%d", static_cast<int>(finished->m_msgType));
    }
    m_bIsSortPackRequst = false;
    m_pProtoStub->clearRecvDeviceData();
    clear_MSGToHardDriverList();
    const auto thread = m_thread.lock();
    if (thread) {
        if (m_pDevice)
            m_pDevice->m_nDeviceTimeOut = ServerCfg::instance()->getDevOnLineCheckInterval();
        thread->notifyMSGResponseAchieved(*finished, success);
    }
    ZEL_LOG_DEBUG("-----end, m_emMSGTypeRequest = %d, msgType = %d,port desc = %s",
                  static_cast<int>(m_emMSGTypeRequest), static_cast<int>(finished->m_msgType),
                  m_strLinkPortDesc.c_str());
}

// Fills the template that matches the request and sets the results to those of a good outcome. A
// new request type needs a case here and also in makeAnswer, sendToDevicePort and
// replyFromTemplate.
int DeviceTransferController::initMSGResponseFromDriver(const std::shared_ptr<MSG_Client> &record)
{
    m_bIsSortPackRequst = false;
    const int type = record && record->m_request ? static_cast<int>(record->m_request->msgtype_) : -1;
    // Each template starts afresh from its request: nothing of an earlier request's
    // reply (its device data above all) may reach this one's requester.
    const InterProtoBasePtr answer = record ? makeAnswer(record->m_request, 0, 1, 0) : nullptr;
    // The answer is not null in the three cases: makeAnswer handles exactly these types and
    // returns null for the others, which end in the default branch.
    switch (type) {
    case MSG_ProtolData_Request:
        *m_pDataRsp = static_cast<const ProtolData_Response &>(*answer);
        // Data requests alone can be sort writes; for the other types the flag stays false from
        // the top of this method.
        m_bIsSortPackRequst =
            isSortPackRequst(static_cast<const ProtolData_Request &>(*record->m_request).thirdGenRequest);
        break;
    case MSG_ProtolDataFile_Request:
        *m_pDataFileRsp = static_cast<const ProtolDataFile_Response &>(*answer);
        break;
    case MSG_ModifyDeviceIp_Request:
        *m_pModifyIpRsp = static_cast<const ModifyDeviceIp_Response &>(*answer);
        break;
    default:
        ZEL_LOG_ERROR("unknown request msgType:%d-m_strLinkPortDesc:%s!", type, m_strLinkPortDesc.c_str());
        return kUnknownType;
    }
    // Starting values, replaced by whatever ending comes: package 0, communication 1, ack 0.
    setResults(0, 1, 0);
    return 0;
}

// Copies the template into a new reply, adds the record if there is one and stamps the current
// results. Although const, it changes the record of a data request: its data is moved into the
// reply and left empty behind. File and address replies copy the record whole. Null for other
// types.
std::shared_ptr<Zel_Response> DeviceTransferController::replyFromTemplate(int requestType,
                                                                           const ThirdGenerationCommResponse_DataPtr &record) const
{
    std::shared_ptr<Zel_Response> reply;
    switch (requestType) {
    case MSG_ProtolData_Request: {
        auto data = std::make_shared<ProtolData_Response>(*m_pDataRsp);
        if (record) {
            // The data read go on in the answer; the analyser's record keeps no copy.
            std::string bytes;
            bytes.swap(record->data);
            data->thirdGenResponse = *record;
            data->thirdGenResponse.data = std::move(bytes);
        }
        reply = data;
        break;
    }
    case MSG_ProtolDataFile_Request: {
        auto file = std::make_shared<ProtolDataFile_Response>(*m_pDataFileRsp);
        if (record)
            file->thirdGenResponse = *record;
        reply = file;
        break;
    }
    case MSG_ModifyDeviceIp_Request: {
        auto ip = std::make_shared<ModifyDeviceIp_Response>(*m_pModifyIpRsp);
        if (record)
            ip->thirdGenResponse = *record;
        reply = ip;
        break;
    }
    default:
        return nullptr;
    }
    reply->errorCode.packageResult = m_PackageResults;
    reply->errorCode.commResult = m_commResult;
    reply->errorCode.ackResult = m_nAckResult;
    return reply;
}

// Lets go of the frames and of the analyser's hold on the request. endRequest comes before the
// empty check because the list can be empty while the analyser still has frames to build. It is
// called more than once for a request that ends normally.
void DeviceTransferController::clear_MSGToHardDriverList()
{
    // The frames not yet built go with those built: the analyser lets go of the request,
    // and a read into a file that did not finish leaves nothing in its folder.
    m_pProtoStub->endRequest();
    if (m_packageList.empty()) {
        ZEL_LOG_DEBUG("m_packageList is empty!");
        return;
    }
    m_packageList.clear();
}

// Drops just the frame that was answered. Unlike clear_MSGToHardDriverList it leaves the
// analyser's request open, since the following frames are still to be built from it.
void DeviceTransferController::pop_front_form_MSGToHardDriverList()
{
    if (m_packageList.empty()) {
        ZEL_LOG_DEBUG("m_packageList is empty!");
        return;
    }
    m_packageList.pop_front();
}

// Ends the request in flight as timed out without comparing a timer id, unlike onReplyTimer. The
// id is zeroed first, so makeFinalReply has no timer to cancel.
void DeviceTransferController::driverRspTimeOut()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_nDeviceRspTimerId = 0;
    ZEL_LOG_WARN("******m_nDeviceRspTimerId:%d,TimeOut:%d -PortName:%s!", 0, static_cast<int>(m_nTimeOut),
                 m_strLinkPortDesc.c_str());
    setResults(252, 5, 255);
    makeFinalReply(false, nullptr);
}

// Static bridge from the timer to the object: the pointer is the one onSendClientData passed to
// SetTimer.
void DeviceTransferController::onTimerEvent(int timerId, void *controller)
{
    if (!controller)
        return;
    static_cast<DeviceTransferController *>(controller)->onReplyTimer(timerId);
}

void DeviceTransferController::onReplyTimer(int timerId)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Drops an expiry that lost the race for the lock. Say timer 7 expires while a reply is being
    // handled: the reply cancels 7, the next frame arms 8, and when 7 gets the lock its id no
    // longer matches, so the new frame keeps its full time.
    if (timerId == 0 || timerId != m_nDeviceRspTimerId)
        return;
    m_nDeviceRspTimerId = 0;
    ZEL_LOG_WARN("******m_nDeviceRspTimerId:%d,TimeOut:%d -PortName:%s!", timerId, static_cast<int>(m_nTimeOut),
                 m_strLinkPortDesc.c_str());
    setResults(252, 5, 255);
    makeFinalReply(false, nullptr);
}

// Called when the device is gone. The request in flight is answered at once instead of running
// into its time-out.
void DeviceTransferController::cancelTimeOut_DeviceOffLine()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Set before the check for a request in flight, so that it takes effect on an idle port too:
    // onSendClientData then refuses to write and answers with 8 and 4.
    m_bIsDeviceOnline = false;
    ZEL_LOG_INFO("Device offline. clear msg and send response :-PortName:%s!  nTimerID : %d , m_nTimeOut: %d ",
                 m_strLinkPortDesc.c_str(), m_nDeviceRspTimerId, static_cast<int>(m_nTimeOut));
    if (!m_bIsNeedFinalReply) {
        ZEL_LOG_WARN("cancelTimeOut_DeviceOffLine() - device offline !, nTimerID = 0");
        return;
    }
    cancelReplyTimer();
    setResults(5, 4, 255);
    makeFinalReply(false, nullptr);
}

// Ends the request in flight for a client that has left, provided it is still that client's
// request.
void DeviceTransferController::cancelTimeout_ClientExit(const std::string &clientKey, uint64_t msgId)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!m_pMSGClient) {
        ZEL_LOG_WARN("cancelTimeout_ClientExit() - m_pMSGClient is nullptr .!");
        return;
    }
    // Both the message id and the client key must match. The port may have gone on to another
    // request in the meantime, and that one must not be cut short.
    if (m_pMSGClient->m_msgId != msgId || m_pMSGClient->m_clientKey != clientKey) {
        ZEL_LOG_WARN(" cancelMsgId[%d] is not the same as m_pMSGClient->m_nMsgId[%d] or strClientKey[%s] is not the same as m_pMSGClient->m_strClientKey[%s] , nTimerID: [%d]",
                     static_cast<int>(msgId), static_cast<int>(m_pMSGClient->m_msgId), clientKey.c_str(),
                     m_pMSGClient->m_clientKey.c_str(), m_nDeviceRspTimerId);
        return;
    }
    ZEL_LOG_INFO("App exit. clear msg and send response :-PortName:%s!  nTimerID : %d , m_nTimeOut: %d ",
                 m_strLinkPortDesc.c_str(), m_nDeviceRspTimerId, static_cast<int>(m_nTimeOut));
    if (!m_bIsNeedFinalReply) {
        ZEL_LOG_WARN("cancelTimeout_ClientExit() - App is already exit .!, nTimerID = 0");
        return;
    }
    cancelReplyTimer();
    setResults(252, 7, 255);
    // The frame may already be with the device. A reply that still comes finds no final reply owed
    // and is dropped in onReceiveDeviceData.
    makeFinalReply(false, nullptr);
}

// Passes on reports that the device sent without being asked. They belong to no request, so the
// label is 0, the package key is a fixed one, and neither the request state nor the reply timer is
// touched.
void DeviceTransferController::responseAutoReportToClientDevice(const AutoReportResultVec &reports, bool ackWanted)
{
    const std::shared_ptr<std::string> ack = reports.empty() ? nullptr : reports.front().ackFrame;
    for (const auto &report : reports) {
        // A report that failed analysis or has no content is skipped; the others in the same batch
        // still go out.
        if (report.result != 0 || !report.response)
            continue;
        auto message = std::make_shared<DeviceAutoReport_Response>();
        message->errorCode.packageResult = 0;
        message->errorCode.commResult = 1;
        message->errorCode.ackResult = 0;
        message->proxyLabelNo = 0;
        message->packagekey_ = AUTO_CONNECT_DEVICE_CLIENT_KEY;
        message->deviceKey = DevMapMgr::instance()->getDeviceKeyByPortName(m_strLinkPortDesc);
        message->reporterName = m_strLinkPortDesc;
        message->protocolVersion = report.key;
        message->msgSourceType_ = MsgSource_DeviceAutoReport;
        message->bIsSubPackageOfCombination = false;
        message->thirdGenResponse = *report.response;
        TCPConnectionClient::instance()->responseToClient(m_strLinkPortDesc, message);
        if (ackWanted && ack && m_pDevice)
            m_pDevice->write(*ack, 0, ack->size());
    }
}

// Runs the given bytes through the push analysis as if the device had sent them. Returns 1 without
// a LAN device, 210 when the bytes are too short or incomplete, and 0 in all other cases, so 0
// does not prove that a report was passed on.
int DeviceTransferController::test_autoReport(const std::string &bytes)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const DevicePtr device = m_pDevice ? m_pDevice : DevMapMgr::instance()->findDeviceObj(m_strLinkPortDesc);
    if (!device || device->m_emLinkType != LinkType_LAN)
        return 1;
    // The device found in the map is kept, because responseAutoReportToClientDevice writes its
    // acknowledgement through m_pDevice.
    if (!m_pDevice)
        m_pDevice = device;
    std::size_t length = 0;
    bool ackWanted = false;
    AutoReportResultVec reports;
    const int result = m_pProtoStub->isAutoPushThirdPackage(bytes, length, ackWanted, reports);
    switch (result) {
    case 0:
        responseAutoReportToClientDevice(reports, ackWanted);
        return 0;
    case ProtoAnalyze_TooShort:
    case ProtoAnalyze_Incomplete:
        return 210;
    case ProtoAnalyze_NotPushed:
        return 0;
    default:
        ZEL_LOG_WARN("Package_Invalid");
        return 0;
    }
}
