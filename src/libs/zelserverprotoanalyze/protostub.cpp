/*
 * Routes requests and received bytes to the analyser registered under a protocol tag, and keeps
 * what must outlast a single call: the receive buffer and the head of a reply nobody awaits. When
 * sending, analyze_ClientData starts a request's frames and nextFrames continues them, until
 * endFrames or endRequest is passed to every analyser. When receiving, analyze_DeviceData gathers
 * bytes until the analyser takes a reply, and getReplyPackage then fetches the decoded result.
 * Frames pushed by the device are recognised in the caller's own bytes, without touching the
 * receive buffer.
 */
#include "protostub.h"

#include "protoanalyze3rd.h"
#include "protoanalyze3rd_quill.h"
#include "zellog.h"

// Each analyser supplies its own map key, so the tag callers pass must equal what getMatchProtoKey
// returns. The map is filled here and not changed afterwards, so look-ups in it do without
// m_mutex.
ProtoStub::ProtoStub()
{
    std::shared_ptr<ProtoBase> standard = std::make_shared<ProtoAnalyze3rd>();
    std::shared_ptr<ProtoBase> quill = std::make_shared<ProtoAnalyze3rd_Quill>();
    m_mapProto[standard->getMatchProtoKey()] = standard;
    m_mapProto[quill->getMatchProtoKey()] = quill;
}

ProtoStub::~ProtoStub() = default;

std::shared_ptr<ProtoBase> ProtoStub::analyser(const std::string &matchKey) const
{
    const auto it = m_mapProto.find(matchKey);
    return it == m_mapProto.end() ? nullptr : it->second;
}

int ProtoStub::analyze_ClientData(uint32_t nHwMaxRecvLen, const std::string &matchKey, em_RequestType type,
                                  void *request, ST_SendDeviceMsgList &frames, const std::string &filePath,
                                  bool bIsRegisterAddrSelfIncreasing)
{
    return analyze_ClientData(nHwMaxRecvLen, matchKey, type, request, frames, filePath, nullptr,
                              bIsRegisterAddrSelfIncreasing);
}

int ProtoStub::analyze_ClientData(uint32_t nHwMaxRecvLen, const std::string &matchKey, em_RequestType type,
                                  void *request, ST_SendDeviceMsgList &frames, const std::string &filePath,
                                  std::shared_ptr<ClientFile> file, bool bIsRegisterAddrSelfIncreasing)
{
    const auto it = m_mapProto.find(matchKey);
    if (it == m_mapProto.end()) {
        ZEL_LOG_WARN("map proto is not contain match key.matchKey=[%s].", matchKey.c_str());
        return ProtoAnalyze_NoAnalyser;
    }
    if (!it->second) {
        ZEL_LOG_WARN("not found proto object,matchKey=[%s].", matchKey.c_str());
        return ProtoAnalyze_NoAnalyser;
    }
    // Set on every request, null included, and before the analysis starts, because the analysis
    // takes no file argument of its own.
    it->second->setRequestFile(std::move(file));
    const int result = it->second->analyze_ClientData(nHwMaxRecvLen, type, request, frames, filePath,
                                                      bIsRegisterAddrSelfIncreasing);
    ZEL_LOG_DEBUG("end ---nHwMaxRecvLen = %u, match key = %s, type = %d, em_ProtoAnalyze = %d.", nHwMaxRecvLen,
                  matchKey.c_str(), static_cast<int>(type), result);
    return result;
}

void ProtoStub::setFramesAhead(std::size_t count)
{
    for (auto &entry : m_mapProto) {
        if (entry.second)
            entry.second->setFramesAhead(count);
    }
}

int ProtoStub::nextFrames(const std::string &matchKey, ST_SendDeviceMsgList &frames)
{
    const auto proto = analyser(matchKey);
    return proto ? proto->nextFrames(frames) : ProtoAnalyze_NoAnalyser;
}

// An unknown tag gives 0, the same answer as a request whose frames are all built; nextFrames does
// tell the two apart, with ProtoAnalyze_NoAnalyser.
std::size_t ProtoStub::framesToCome(const std::string &matchKey) const
{
    const auto proto = analyser(matchKey);
    return proto ? proto->framesToCome() : 0;
}

void ProtoStub::endFrames()
{
    for (auto &entry : m_mapProto) {
        if (entry.second)
            entry.second->endFrames();
    }
}

// No tag is passed, so every analyser is told, whichever of them served the request.
void ProtoStub::endRequest()
{
    for (auto &entry : m_mapProto) {
        if (entry.second)
            entry.second->endRequest();
    }
}

int ProtoStub::analyze_DeviceData(const std::string &matchKey, em_RequestType type, const std::string &bytes,
                                  const ST_MSGToHardDriverMatch &match)
{
    ZEL_LOG_DEBUG("enter, matchKey = %s", matchKey.c_str());
    if (bytes.empty()) {
        ZEL_LOG_ERROR("proto buffer is empty.");
        return ProtoAnalyze_EmptyData;
    }
    const auto it = m_mapProto.find(matchKey);
    if (it == m_mapProto.end()) {
        ZEL_LOG_ERROR("map proto is not contain match key.");
        return ProtoAnalyze_NoAnalyser;
    }
    if (!it->second) {
        ZEL_LOG_ERROR("not found proto object.");
        return ProtoAnalyze_NoAnalyser;
    }
    // Held through the analysis as well, since the analyser reads m_buffer by reference. The mutex
    // is not recursive, so nothing called from here may come back into a method of this object
    // that locks it.
    std::lock_guard<std::mutex> lock(m_mutex);
    ZEL_LOG_DEBUG("START  **************************  m_buffer.size : %zu ", m_buffer.size());
    m_buffer += bytes;
    if (m_buffer.size() > ProtoBase::kMaxBufferedBytes) {
        // Bytes that never formed a reply: keep the newest, enough for the largest frame.
        const std::size_t drop = m_buffer.size() - ProtoBase::kMaxBufferedBytes;
        ZEL_LOG_WARN("receive buffer over its limit, dropping %zu old bytes", drop);
        m_buffer.erase(0, drop);
    }
    ZEL_LOG_DEBUG("END    **************************  m_buffer.size : %zu ", m_buffer.size());
    ZEL_LOG_HEX(LOGLEVEL_DEBUG, m_buffer);

    int offset = 0;
    const int result = it->second->analyze_DeviceData(type, m_buffer, match, offset);
    ZEL_LOG_DEBUG("analyzeFromHardDriver, em_RequestType = %d,ProtoBase.analyzeFromHardDriver's nOpers(bool) = %d.",
                  static_cast<int>(type), result);
    // Every other analyser result, an incomplete reply included, becomes 255. The bytes stay in
    // m_buffer, so the next call appends to them and tries again. A reply whose file could not be
    // written counts as taken, otherwise its bytes would be analysed a second time.
    if (!replyTaken(result) || offset <= 0) {
        ZEL_LOG_ERROR(" protocol does not match.");
        return ProtoAnalyze_NotMatched;
    }
    // The offset is the end of the reply counted from the buffer's start: with 70 bytes held and
    // an offset of 45, the first 45 go and 25 remain for the next call.
    m_buffer.erase(0, std::min(static_cast<std::size_t>(offset), m_buffer.size()));
    return result;
}

ThirdGenerationCommResponse_DataPtr ProtoStub::getReplyPackage(const std::string &matchKey) const
{
    const auto proto = analyser(matchKey);
    if (!proto) {
        ZEL_LOG_ERROR("not found proto object.");
        return nullptr;
    }
    return proto->getReplyPackage();
}

// Only the gathered bytes go; a reply noted by expectUnawaitedReply stays expected.
void ProtoStub::clearRecvDeviceData()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_buffer.clear();
}

namespace {
// What a reply repeats of its request's head: label, code and register address.
std::string replyKeyOf(const std::string &frame)
{
    // Six bytes: label (3), read/write code (10) and register address (12 to 15). The frame must
    // hold at least 16 bytes; both callers make sure of 20 first.
    return std::string(1, frame[3]) + frame[10] + frame.substr(12, 4);
}
} // namespace

// Only one such reply is remembered: a newer frame replaces the older one, and a frame under 20
// bytes leaves none expected.
void ProtoStub::expectUnawaitedReply(const std::string &frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unawaitedHead = frame.size() >= ProtoFrame::kMinFrameLength ? replyKeyOf(frame) : std::string();
}

void ProtoStub::forgetUnawaitedReply()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unawaitedHead.clear();
}

// Works on the caller's bytes before they reach m_buffer. On false nothing is changed and the
// reply stays expected, so a reply that is still incomplete can be offered again once more bytes
// are there.
bool ProtoStub::takeUnawaitedReply(std::string &bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_unawaitedHead.empty() || bytes.size() < ProtoFrame::kMinFrameLength
        || ProtoBase::byteAt(bytes, 0) != 0xAA || ProtoBase::byteAt(bytes, 1) != 0x55)
        return false;
    // Bytes 16 and 17 count the data only; 20 fixed bytes come on top, so a data length of 5 means
    // a frame of 25 bytes.
    const std::size_t length = ProtoBase::le16(bytes, 16) + ProtoFrame::kMinFrameLength;
    if (bytes.size() < length || !ProtoBase::checksumValid(bytes, 0, length) || replyKeyOf(bytes) != m_unawaitedHead)
        return false;
    ZEL_LOG_DEBUG("the late reply of a frame sent without awaiting one dropped, %zu bytes", length);
    bytes.erase(0, length);
    m_unawaitedHead.clear();
    return true;
}

std::size_t ProtoStub::bufferedSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_buffer.size();
}

// Pushed frames start 55 AA, the reverse of the AA 55 of replies. TooShort and Incomplete mean
// more bytes are needed, NotPushed that the bytes are no report to take here. Reports are decoded
// only for type 0x32, while ackWanted follows from the code in byte 10.
int ProtoStub::isAutoPushThirdPackage(const std::string &bytes, std::size_t &frameLength, bool &ackWanted,
                                      AutoReportResultVec &reports)
{
    if (bytes.size() < 2)
        return ProtoAnalyze_TooShort;
    frameLength = 0;
    if (ProtoBase::byteAt(bytes, 0) != 0x55 || ProtoBase::byteAt(bytes, 1) != 0xAA)
        return ProtoAnalyze_NotPushed;
    if (bytes.size() < ProtoFrame::kMinFrameLength)
        return ProtoAnalyze_TooShort;
    const std::size_t length = ProtoBase::le16(bytes, 16);
    if (length == 0)
        return ProtoAnalyze_NotPushed;
    if (bytes.size() < length + ProtoFrame::kMinFrameLength)
        return ProtoAnalyze_Incomplete;
    // A corrupt frame is not taken as a report; the reply analysis skips it.
    if (!ProtoBase::checksumValid(bytes, 0, length + ProtoFrame::kMinFrameLength)) {
        ZEL_LOG_DEBUG("pushed frame with a bad checksum dropped, size %zu", length + ProtoFrame::kMinFrameLength);
        return ProtoAnalyze_NotPushed;
    }
    const uint8_t type = ProtoBase::byteAt(bytes, 11);
    if (type == ProtoFrame::kQuillReportType) {
        ZEL_LOG_INFO("buffer.at(11) == 0x32!");
        if (length < ProtoFrame::kQuillExtHeadLength) {
            ZEL_LOG_INFO("valiadLength < 18!");
        } else {
            ZEL_LOG_INFO("valiadLength >= 18!");
            const auto quill = analyser(kProtoKey3rdQuill);
            if (!quill) {
                ZEL_LOG_ERROR("not found proto object.");
                frameLength = 0;
                return ProtoAnalyze_Ok;
            }
            quill->analyze_DeviceReportPushData(reports, bytes, frameLength);
            // Replaces whatever length the analyser stored with that of the whole frame: the
            // smallest data length accepted here, 18, gives 38.
            frameLength = length + ProtoFrame::kMinFrameLength;
        }
    } else {
        ZEL_LOG_INFO("Packet Type = %d!", type);
    }
    const uint8_t code = ProtoBase::byteAt(bytes, 10);
    ZEL_LOG_INFO("recv a package code :%d !", code);
    if (code == ProtoFrame::kPushAckWanted) {
        ackWanted = true;
        return ProtoAnalyze_Ok;
    }
    if (code == ProtoFrame::kPushNoAck) {
        ackWanted = false;
        return ProtoAnalyze_Ok;
    }
    ZEL_LOG_ERROR("recv a error code :%d !", code);
    return ProtoAnalyze_NotMatched;
}

void ProtoStub::analyze_DeviceReportData(std::string &buffer, const std::string &matchKey,
                                         DeviceAutoReportResponseVector &reports)
{
    if (m_mapProto.empty()) {
        ZEL_LOG_ERROR(" m_mapProto is empty !");
        buffer.clear();
        return;
    }
    const auto proto = analyser(matchKey);
    if (!proto) {
        buffer.clear();
        return;
    }
    // The qualified name calls ProtoBase's own implementation even if the analyser's class
    // overrides it.
    proto->ProtoBase::analyze_DeviceReportData(buffer, reports);
}

// Decides by the AA 55 head and the length field alone; the checksum is not looked at. A frame
// without data is complete at 20 bytes, and one with 12 data bytes needs 32 before this returns
// true.
bool ProtoStub::isGeneralThirdPackage(const std::string &bytes, std::size_t &frameLength)
{
    if (bytes.size() < 2)
        return false;
    frameLength = 0;
    if (ProtoBase::byteAt(bytes, 0) != 0xAA || ProtoBase::byteAt(bytes, 1) != 0x55
        || bytes.size() < ProtoFrame::kMinFrameLength)
        return false;
    const std::size_t length = ProtoBase::le16(bytes, 16);
    if (length == 0) {
        frameLength = ProtoFrame::kMinFrameLength;
        return true;
    }
    if (bytes.size() < length + ProtoFrame::kMinFrameLength)
        return false;
    frameLength = length + ProtoFrame::kMinFrameLength;
    return true;
}

int ProtoStub::analyze_DeviceAutoReportData(const std::string &bytes, std::vector<std::string> &frames)
{
    (void)bytes;
    (void)frames;
    return ProtoAnalyze_Ok;
}
