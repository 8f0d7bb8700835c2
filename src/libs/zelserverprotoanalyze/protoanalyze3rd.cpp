#include "protoanalyze3rd.h"

#include "clientfile.h"
#include "internal/readfilesink.h"
#include "zellog.h"

#include <algorithm>
#include <memory>

namespace {

// Larger pieces would not fit the 16-bit length field.
std::size_t effectiveMaxLength(std::size_t maxLen)
{
    return std::min(maxLen, ProtoFrame::kMaxDataLength);
}

} // namespace

ProtoAnalyze3rd::ProtoAnalyze3rd()
    : ProtoBase(kProtoKey3rd)
{
}

ProtoAnalyze3rd::~ProtoAnalyze3rd() = default;

int ProtoAnalyze3rd::analyze_ClientData(std::size_t nHwMaxRecvLen, em_RequestType type, void *request,
                                        ST_SendDeviceMsgList &frames, const std::string &filePath,
                                        bool bIsRegisterAddrSelfIncreasing)
{
    // A read into a file that never finished (time-out, cancel) is dropped when its
    // request ends; a caller that did not say so has it dropped here, so its data can
    // never reach the next request's file.
    m_readFile->abandon();
    endFrames();
    if (!request) {
        ZEL_LOG_ERROR("request is null");
        return ProtoAnalyze_BadLength;
    }
    if (nHwMaxRecvLen == 0) {
        ZEL_LOG_ERROR("nHwMaxRecvLen == 0,operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    const auto &record = *static_cast<const INTER_ST::ThirdGenerationCommRequest_Data *>(request);
    switch (type) {
    case RequestType_ReadData:
        return analyze_ReadRequest(nHwMaxRecvLen, record, frames, bIsRegisterAddrSelfIncreasing);
    case RequestType_WriteData:
        return analyze_WriteRequest(nHwMaxRecvLen, record, frames, bIsRegisterAddrSelfIncreasing);
    case RequestType_ReadFile:
        return analyze_ReadFileRequest(nHwMaxRecvLen, filePath, record, frames, bIsRegisterAddrSelfIncreasing);
    case RequestType_WriteFile:
        return analyze_WriteFileRequest(nHwMaxRecvLen, filePath, record, frames, bIsRegisterAddrSelfIncreasing);
    }
    ZEL_LOG_ERROR("em_RequestType :%d is unknown !", static_cast<int>(type));
    return ProtoAnalyze_UnknownRequestType;
}

int ProtoAnalyze3rd::buildFrame(const ST_RegisterAddrAndValid &piece,
                                const INTER_ST::ThirdGenerationCommRequest_Data &request, ST_MSGToHardDriver &out)
{
    return analyze_OnePackageRequst(piece, request, out);
}

int ProtoAnalyze3rd::analyze_ReadRequest(std::size_t maxLen, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                         ST_SendDeviceMsgList &frames, bool selfIncreasing)
{
    if (request.registerUnitAddress.size() != 4) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadRegisterAddress);
        return ProtoAnalyze_BadRegisterAddress;
    }
    if (request.validDataLength == 0) {
        ZEL_LOG_WARN("sizeValidLen == 0,operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    const std::size_t maxPiece = effectiveMaxLength(maxLen);
    m_nSendCount = pieceCount(request.validDataLength, maxPiece);
    m_nAlreadyRecievedCount = 0;
    const uint32_t address = INTER_ST::registerAddressValue(request.registerUnitAddress);
    ZEL_LOG_DEBUG("register address[0x%0x], valid length[%zu], size package[%zu],bIsRegisterAddrSelfIncreasing(bool):%d",
                  address, request.validDataLength, m_nSendCount, selfIncreasing ? 1 : 0);
    initCommonResponsePakage(&request);
    return startFrames(request, request.validDataLength, maxPiece, address, selfIncreasing, PieceSource::None,
                       nullptr, frames);
}

int ProtoAnalyze3rd::analyze_WriteRequest(std::size_t maxLen, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                          ST_SendDeviceMsgList &frames, bool selfIncreasing)
{
    if (request.registerUnitAddress.size() != 4) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadRegisterAddress);
        return ProtoAnalyze_BadRegisterAddress;
    }
    if (request.validDataLength == 0) {
        ZEL_LOG_WARN("valiadLen == 0，operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    if (request.data.size() != request.validDataLength) {
        ZEL_LOG_WARN("sizeValidDataLen != valiadLen,operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    const std::size_t maxPiece = effectiveMaxLength(maxLen);
    m_nSendCount = pieceCount(request.validDataLength, maxPiece);
    m_nAlreadyRecievedCount = 0;
    const uint32_t address = INTER_ST::registerAddressValue(request.registerUnitAddress);
    initCommonResponsePakage(&request);
    ZEL_LOG_DEBUG(" write data ,register address[0x%0x], valid length[%zu], size package[%zu],bIsRegisterAddrSelfIncreasing[%d].",
                  address, request.validDataLength, m_nSendCount, selfIncreasing ? 1 : 0);
    // The data stay in the request until each piece's frame is built.
    return startFrames(request, request.validDataLength, maxPiece, address, selfIncreasing, PieceSource::RequestData,
                       nullptr, frames);
}

int ProtoAnalyze3rd::analyze_ReadFileRequest(std::size_t maxLen, const std::string &filePath,
                                             const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                             ST_SendDeviceMsgList &frames, bool selfIncreasing)
{
    (void)selfIncreasing;
    if (request.registerUnitAddress.size() != 4) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadRegisterAddress);
        return ProtoAnalyze_BadRegisterAddress;
    }
    if (request.validDataLength == 0) {
        ZEL_LOG_WARN("valiadLen == 0，operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    m_filePath = filePath;
    const std::size_t maxPiece = effectiveMaxLength(maxLen);
    m_nSendCount = pieceCount(request.validDataLength, maxPiece);
    m_nAlreadyRecievedCount = 0;
    const uint32_t address = INTER_ST::registerAddressValue(request.registerUnitAddress);
    ZEL_LOG_DEBUG("register address[0x%0x], valid length[%zu], size package[%zu].", address, request.validDataLength,
                  m_nSendCount);
    initCommonResponsePakage(&request);
    const int result = startFrames(request, request.validDataLength, maxPiece, address, true, PieceSource::None,
                                   nullptr, frames);
    if (result != ProtoAnalyze_Ok)
        return result;
    // The old file stays until the last reply has arrived.
    std::string reason;
    auto target = targetFile(m_filePath, reason);
    if (!target || !m_readFile->begin(std::move(target))) {
        ZEL_LOG_ERROR("RequestReadFile delete file fail");
        ZEL_LOG_ERROR("filepath:[%s] open failed ... %s", m_filePath.c_str(), reason.c_str());
        return ProtoAnalyze_NoFrame;
    }
    return ProtoAnalyze_Ok;
}

int ProtoAnalyze3rd::analyze_WriteFileRequest(std::size_t maxLen, const std::string &filePath,
                                              const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                              ST_SendDeviceMsgList &frames, bool selfIncreasing)
{
    (void)selfIncreasing;
    if (request.registerUnitAddress.size() != 4) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadRegisterAddress);
        return ProtoAnalyze_BadRegisterAddress;
    }
    m_filePath = filePath;
    // The file is read as its frames are built: a transfer holds a frame or two of it,
    // never the whole file.
    std::string reason;
    auto file = sourceFile(m_filePath, reason);
    if (!file) {
        ZEL_LOG_ERROR("open file failed , file path is [%s]. exception code :  %d (%s)", m_filePath.c_str(), 0,
                      reason.c_str());
        return ProtoAnalyze_NoFrame;
    }
    // The size when the file was opened: a file that grows meanwhile is sent as it was.
    const auto total = static_cast<std::size_t>(file->size());
    const std::size_t maxPiece = effectiveMaxLength(maxLen);
    m_nSendCount = pieceCount(total, maxPiece);
    m_nAlreadyRecievedCount = 0;
    const uint32_t address = INTER_ST::registerAddressValue(request.registerUnitAddress);
    ZEL_LOG_DEBUG(" registerbase[0x%0x], MaxDataLengthPerPacket:[%zu],nStreamOffSet(file totalsize):[%zu],sizepackage[%zu].",
                  address, maxPiece, total, m_nSendCount);
    initCommonResponsePakage(&request);
    return startFrames(request, total, maxPiece, address, true, PieceSource::File, std::move(file), frames);
}

int ProtoAnalyze3rd::analyze_OnePackageRequst(const ST_RegisterAddrAndValid &piece,
                                              const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                              ST_MSGToHardDriver &out)
{
    if (request.code != OperationCode_Read && request.code != OperationCode_Write) {
        ZEL_LOG_ERROR("error readWriteCode:%d", request.code);
        return ProtoAnalyze_BadReadWriteCode;
    }
    const uint8_t label = nextLabel();
    const bool write = request.code == OperationCode_Write;
    const std::size_t d = write ? piece.data.size() : 0;
    std::string frame(ProtoFrame::kMinFrameLength + d, '\0');
    fillRequestHead(frame, label, request, piece.registerAddr);
    putLe16(frame, 16, static_cast<uint16_t>(write ? d : piece.validLength));
    if (write)
        std::copy(piece.data.begin(), piece.data.end(), frame.begin() + ProtoFrame::kHeadLength);
    int checksum = 0;
    calcRevise(frame, 2, static_cast<int>(ProtoFrame::kHeadLength - 2 + d), &checksum);
    frame[ProtoFrame::kHeadLength + d] = static_cast<char>(checksum & 0xFF);
    frame[ProtoFrame::kHeadLength + d + 1] = static_cast<char>((checksum >> 8) & 0xFF);

    out.match.matchKey = m_matchKey;
    out.match.matchList = {{"AA55", 0},
                           {std::to_string(label), 3},
                           {std::to_string(checksum), static_cast<int>(ProtoFrame::kHeadLength + d)}};
    out.frameBytes = std::make_shared<std::string>(std::move(frame));
    return ProtoAnalyze_Ok;
}

int ProtoAnalyze3rd::analyze_DeviceData(em_RequestType type, const std::string &buffer,
                                        const ST_MSGToHardDriverMatch &match, int &offset)
{
    if (match.matchList.empty()) {
        ZEL_LOG_ERROR("msg match size is 0.");
        return ProtoAnalyze_NoAnalyser;
    }
    ZEL_LOG_DEBUG("find package list begin, buffer size:%zu, match size:%zu, offset:%d.", buffer.size(),
                  match.matchList.size(), offset);
    std::vector<std::string> frames;
    std::vector<std::size_t> ends;
    int found = 0;
    const bool any = findPackageList(buffer, match.matchList, found, frames, &ends);
    ZEL_LOG_DEBUG("find package list ret(bool):%d, type:%d, buffer size:%zu, match size:%zu, offset:%d, package size:%zu.",
                  any ? 1 : 0, static_cast<int>(type), buffer.size(), match.matchList.size(), found, frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        int at = static_cast<int>(ends[i] - frames[i].size());
        const int result = analyzeDeviceData_ByCommonProtocol(frames[i], match.matchList, type, at);
        ZEL_LOG_DEBUG("analyze common package opeResTmp[%d],offset[%d].", result, at);
        if (replyTaken(result)) {
            offset = at;
            return result;
        }
        ZEL_LOG_ERROR("analyzeDeviceData_ByCommonProtocol has error!");
    }
    return ProtoAnalyze_NoFrame;
}

int ProtoAnalyze3rd::analyzeDeviceData_ByCommonProtocol(const std::string &frame,
                                                        const std::vector<ST_MSGToHardDriverMatchOne> &matchList,
                                                        em_RequestType type, int &offset)
{
    if (frame.size() < ProtoFrame::kMinFrameLength)
        return ProtoAnalyze_Incomplete;
    m_replyPackage->ack = byteAt(frame, 2);
    if (!reviseOk(frame, 0, frame.size())) {
        ZEL_LOG_WARN("match crc error, msgType[%d], offset valid[%d].", static_cast<int>(type), offset);
        return ProtoAnalyze_ExactFrame;
    }
    if (matchList.size() > 1) {
        std::size_t matches = 0;
        for (std::size_t i = 0; i + 1 < matchList.size(); ++i) {
            const auto &entry = matchList[i];
            if (i == 0) {
                std::string key;
                convertStrHex2ByteHex(entry.value, key);
                // The reply head must stand where the entry says, not merely somewhere
                // in the frame (a pushed frame's data may hold the same bytes).
                if (entry.pos >= 0 && frame.compare(static_cast<std::size_t>(entry.pos), key.size(), key) == 0)
                    ++matches;
                else
                    ZEL_LOG_WARN("rawDatagramBuf,byteKey,posWanted:%d", entry.pos);
            } else if (i == 1) {
                const int label = std::atoi(entry.value.c_str());
                ZEL_LOG_DEBUG("label[%d], (unsigned char)rawDatagramBuf3[%d].", label, byteAt(frame, 3));
                if (label == byteAt(frame, 3))
                    ++matches;
                else
                    ZEL_LOG_ERROR("label != (unsigned char)rawDatagramBuf[3]");
            }
        }
        if (matchList.size() != matches + 1) {
            ZEL_LOG_WARN("msgType[%d], matchCount[%zu].", static_cast<int>(type), matches);
            return ProtoAnalyze_NotMatched;
        }
    }

    const std::size_t length = le16(frame, 16);
    const uint8_t code = byteAt(frame, 10);
    if (code != OperationCode_Read && code != OperationCode_Write) {
        ZEL_LOG_ERROR("error ReadWrite Type :%d", code);
        return ProtoAnalyze_BadReadWriteCode;
    }
    offset += static_cast<int>(frame.size());
    ++m_nAlreadyRecievedCount;
    ZEL_LOG_DEBUG("m_nAlreadyRecievedCount: %zu", m_nAlreadyRecievedCount);
    if (code == OperationCode_Write) {
        m_replyPackage->data.clear();
    } else {
        const std::size_t count = std::min(length, frame.size() - ProtoFrame::kMinFrameLength);
        const std::string data = frame.substr(ProtoFrame::kHeadLength, count);
        // A read into a file gathers its data in the file alone: its reply carries none.
        if (type != RequestType_ReadFile)
            m_replyPackage->data += data;
        if (type == RequestType_ReadFile) {
            if (!m_readFile->isActive())
                ZEL_LOG_ERROR("filepath:[%s] open failed ...", m_filePath.c_str());
            else if (byteAt(frame, 2) != 0 || !m_readFile->append(data))
                m_readFile->markFailed();
        }
    }
    m_replyPackage->validDataLength = m_replyPackage->data.size();
    int result = ProtoAnalyze_Ok;
    if (m_nAlreadyRecievedCount == m_nSendCount) {
        ZEL_LOG_DEBUG("all sub package is received !");
        result = commitReadFile(*m_readFile, m_filePath);
    }
    ZEL_LOG_DEBUG("end ! emReadWriteCode[%d], validDataLength[%zu], recv count[%zu], send count[%zu], ack[%d]]", code,
                  length, m_nAlreadyRecievedCount, m_nSendCount, m_replyPackage->ack);
    return result;
}

int ProtoAnalyze3rd::analyze_DeviceReportPushData(AutoReportResultVec &reports, const std::string &bytes,
                                                  std::size_t &offset)
{
    (void)reports;
    (void)bytes;
    (void)offset;
    return ProtoAnalyze_Ok;
}
