#include "protoanalyze3rd_quill.h"

#include "clientfile.h"
#include "internal/readfilesink.h"
#include "zellog.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::size_t kExtHead = ProtoFrame::kQuillExtHeadLength;
constexpr std::size_t kLenExplenIndex = 17;

constexpr const char kFixedAckHead[18] = {'\xAA', '\x55', '\x02', '\x00', '\xFE', '\xFF', '\x00', '\x00', '\x00',
                                          '\x00', '\x01', '\x00', '\x00', '\x00', '\x00', '\x00', '\x00', '\x00'};
constexpr uint16_t kFixedAckChecksum = 0x5755;

} // namespace

ProtoAnalyze3rd_Quill::ProtoAnalyze3rd_Quill()
    : ProtoBase(kProtoKey3rdQuill)
{
}

ProtoAnalyze3rd_Quill::~ProtoAnalyze3rd_Quill() = default;

int ProtoAnalyze3rd_Quill::analyze_ClientData(std::size_t nHwMaxRecvLen, em_RequestType type, void *request,
                                              ST_SendDeviceMsgList &frames, const std::string &filePath,
                                              bool bIsRegisterAddrSelfIncreasing)
{
    (void)bIsRegisterAddrSelfIncreasing;
    ZEL_LOG_DEBUG("ProtoAnalyze3rd_Quill begin.");
    // An unfinished read into a file never reaches the next request's file.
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
    int result = ProtoAnalyze_UnknownRequestTypeQuill;
    switch (type) {
    case RequestType_ReadData:
        result = analyze_ReadRequest(nHwMaxRecvLen, record, frames);
        break;
    case RequestType_WriteData:
        result = analyze_WriteRequest(nHwMaxRecvLen, record, frames);
        break;
    case RequestType_ReadFile:
        result = analyze_ReadFileRequest(nHwMaxRecvLen, filePath, record, frames);
        break;
    case RequestType_WriteFile:
        result = analyze_WriteFileRequest(nHwMaxRecvLen, filePath, record, frames);
        break;
    default:
        ZEL_LOG_ERROR("em_RequestType: %d", static_cast<int>(type));
        break;
    }
    ZEL_LOG_DEBUG("ProtoAnalyze3rd_Quill end.");
    return result;
}

int ProtoAnalyze3rd_Quill::getPacketSumSequeseNum(std::size_t maxLen, const INTER_ST::ThirdGenerationCommRequest_Data &request)
{
    (void)maxLen;
    const uint32_t sum = le32(request.data, 3);
    const uint32_t sequence = le32(request.data, 7);
    ZEL_LOG_DEBUG("getPacketSumSequeseNum: PacketSum:%u-PacketSequeseNum:%u", sum, sequence);
    m_lenExplen = byteAt(request.data, kLenExplenIndex);
    if (sum >= 2) {
        m_nPacketSum = sum;
        m_nAlreadyRecievedCount = sum - 1;
    } else {
        m_nPacketSum = 1;
        m_nAlreadyRecievedCount = 0;
    }
    return 1;
}

uint64_t ProtoAnalyze3rd_Quill::getSequeseNumWhenOnePackage(const INTER_ST::ThirdGenerationCommRequest_Data &request) const
{
    const uint32_t sum = le32(request.data, 3);
    const uint32_t sequence = le32(request.data, 7);
    return sum != 0 && sequence != 0 ? sequence : 0;
}

int ProtoAnalyze3rd_Quill::analyze_ReadRequest(std::size_t maxLen, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                               ST_SendDeviceMsgList &frames)
{
    if (request.registerUnitAddress.size() != 4) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadRegisterAddress);
        return ProtoAnalyze_BadRegisterAddress;
    }
    const std::size_t n = request.validDataLength;
    if (n == 0) {
        ZEL_LOG_WARN("sizeValidLen == 0,operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    if (request.data.size() < kExtHead)
        return ProtoAnalyze_BadLength;
    const uint8_t lenExplen = byteAt(request.data, kLenExplenIndex);
    const std::size_t lenHead = kExtHead + lenExplen;
    ZEL_LOG_DEBUG("lenExplen [%d].  valiadLen  [%zu]  ", lenExplen, n);
    if (n < lenHead) {
        ZEL_LOG_WARN("valiadLen < lenHead,operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    if (maxLen < lenHead) {
        ZEL_LOG_WARN("length < lenHead,operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    if (request.data.size() < lenHead || n > ProtoFrame::kMaxDataLength)
        return ProtoAnalyze_BadLength;
    getPacketSumSequeseNum(maxLen, request);
    const uint32_t address = INTER_ST::registerAddressValue(request.registerUnitAddress);
    ZEL_LOG_DEBUG("register address[0x%0x], valid length[%zu], size package[%d].", address, n - lenHead, 1);
    initCommonResponsePakage(&request);

    ST_RegisterAddrAndValid piece;
    piece.sequenceNum = getSequeseNumWhenOnePackage(request);
    piece.headLength = lenHead;
    piece.validLength = n - lenHead;
    piece.registerAddr = address;
    piece.dataLength = lenExplen;
    ST_MSGToHardDriver frame;
    const int result = analyze_OnePackageRequst(piece, request, frame);
    if (result == ProtoAnalyze_Ok)
        frames.push_back(frame);
    return result;
}

int ProtoAnalyze3rd_Quill::analyze_WriteRequest(std::size_t maxLen, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                                ST_SendDeviceMsgList &frames)
{
    if (request.registerUnitAddress.size() != 4) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadRegisterAddress);
        return ProtoAnalyze_BadRegisterAddress;
    }
    const std::size_t n = request.validDataLength;
    if (n == 0) {
        ZEL_LOG_WARN("sizeValidLen == 0,operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    if (request.data.size() != n) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    if (n < kExtHead)
        return ProtoAnalyze_BadLength;
    const uint8_t lenExplen = byteAt(request.data, kLenExplenIndex);
    const std::size_t lenHead = kExtHead + lenExplen;
    if (n < lenHead || n + lenExplen > ProtoFrame::kMaxDataLength)
        return ProtoAnalyze_BadLength;
    ZEL_LOG_DEBUG("lenExplen [%d].  valiadLen  [%zu]  ", lenExplen, n);
    getPacketSumSequeseNum(maxLen, request);
    initCommonResponsePakage(&request);
    const uint32_t address = INTER_ST::registerAddressValue(request.registerUnitAddress);
    ZEL_LOG_DEBUG("register address[0x%0x], valid length[%zu], size package[%d].", address, n - lenHead, 1);

    ST_RegisterAddrAndValid piece;
    piece.sequenceNum = getSequeseNumWhenOnePackage(request);
    piece.headLength = lenHead;
    piece.validLength = n - lenHead;
    piece.registerAddr = address;
    piece.data = request.data.substr(kExtHead);
    piece.dataLength = static_cast<int>(n - kExtHead);
    ST_MSGToHardDriver frame;
    const int result = analyze_OnePackageRequst(piece, request, frame);
    if (result == ProtoAnalyze_Ok)
        frames.push_back(frame);
    return result;
}

int ProtoAnalyze3rd_Quill::analyze_ReadFileRequest(std::size_t maxLen, const std::string &filePath,
                                                   const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                                   ST_SendDeviceMsgList &frames)
{
    if (request.registerUnitAddress.size() != 4) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadRegisterAddress);
        return ProtoAnalyze_BadRegisterAddress;
    }
    if (request.validDataLength == 0) {
        ZEL_LOG_WARN("sizeValidLen == 0,operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    m_filePath = filePath;
    const std::size_t maxPiece = std::min(maxLen, ProtoFrame::kMaxDataLength);
    m_nPacketSum = static_cast<uint32_t>(pieceCount(request.validDataLength, maxPiece));
    m_nAlreadyRecievedCount = 0;
    const uint32_t address = INTER_ST::registerAddressValue(request.registerUnitAddress);
    ZEL_LOG_DEBUG("register address[0x%0x], valid length[%zu], size package[%u].", address, request.validDataLength,
                  m_nPacketSum);
    initCommonResponsePakage(&request);
    const int result = startFrames(request, request.validDataLength, maxPiece, address, true, PieceSource::None,
                                   nullptr, frames);
    if (result != ProtoAnalyze_Ok)
        return result;
    // The data read are written to the file as with the standard dialect; the old file
    // is replaced only when the last reply has arrived.
    std::string reason;
    auto target = targetFile(m_filePath, reason);
    if (!target || !m_readFile->begin(std::move(target))) {
        ZEL_LOG_ERROR("RequestReadFile delete file fail");
        ZEL_LOG_ERROR("filepath:[%s] open failed ... %s", m_filePath.c_str(), reason.c_str());
        return ProtoAnalyze_NoFrame;
    }
    return ProtoAnalyze_Ok;
}

int ProtoAnalyze3rd_Quill::analyze_WriteFileRequest(std::size_t maxLen, const std::string &filePath,
                                                    const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                                    ST_SendDeviceMsgList &frames)
{
    if (request.registerUnitAddress.size() != 4) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadRegisterAddress);
        return ProtoAnalyze_BadRegisterAddress;
    }
    if (request.validDataLength == 0) {
        ZEL_LOG_WARN("sizeValidLen == 0,operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    if (request.data.size() != request.validDataLength) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadLength);
        return ProtoAnalyze_BadLength;
    }
    m_filePath = filePath;
    // Read as its frames are built, as with the standard dialect.
    std::string reason;
    auto file = sourceFile(m_filePath, reason);
    if (!file) {
        ZEL_LOG_ERROR("open file failed , file path is [%s]. %s", m_filePath.c_str(), reason.c_str());
        return ProtoAnalyze_FileOpenFailed;
    }
    const auto total = static_cast<std::size_t>(file->size());
    const std::size_t maxPiece = std::min(maxLen, ProtoFrame::kMaxDataLength);
    const std::size_t count = pieceCount(total, maxPiece);
    m_nPacketSum = static_cast<uint32_t>(count);
    m_nAlreadyRecievedCount = 0;
    const uint32_t address = INTER_ST::registerAddressValue(request.registerUnitAddress);
    ZEL_LOG_DEBUG(" registerbase[0x%0x], MaxDataLengthPerPacket:[%zu],nStreamOffSet(file totalsize):[%zu],sizepackage[%zu].",
                  address, maxPiece, total, count);
    if (count == 1 && total > request.validDataLength) {
        ZEL_LOG_WARN("operation result[%d]", ProtoAnalyze_BadRegisterAddress);
        return ProtoAnalyze_BadRegisterAddress;
    }
    if (count == 0)
        return ProtoAnalyze_NoFrame;
    initCommonResponsePakage(&request);
    return startFrames(request, total, maxPiece, address, true, PieceSource::File, std::move(file), frames);
}

int ProtoAnalyze3rd_Quill::buildFrame(const ST_RegisterAddrAndValid &piece,
                                      const INTER_ST::ThirdGenerationCommRequest_Data &request, ST_MSGToHardDriver &out)
{
    return analyze_OnePackageRequst(piece, request, out);
}

int ProtoAnalyze3rd_Quill::analyze_OnePackageRequst(const ST_RegisterAddrAndValid &piece,
                                                    const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                                    ST_MSGToHardDriver &out)
{
    const uint8_t label = nextLabel();
    const std::size_t dataLength = piece.dataLength > 0 ? static_cast<std::size_t>(piece.dataLength) : 0;
    std::string frame(dataLength + ProtoFrame::kQuillMinFrameLength, '\0');
    fillRequestHead(frame, label, request, piece.registerAddr);
    if (request.code != OperationCode_Read && request.code != OperationCode_Write) {
        ZEL_LOG_ERROR("error readWriteCode:%d", request.code);
        return ProtoAnalyze_BadReadWriteCode;
    }
    const bool write = request.code == OperationCode_Write;
    putLe16(frame, 16, static_cast<uint16_t>((write ? dataLength : piece.validLength) + piece.headLength));
    // The client's extended head (and, for a read, its extension bytes) as given; it never
    // reaches into the checksum.
    const std::size_t copy = std::min<std::size_t>({static_cast<std::size_t>(piece.headLength), request.data.size(),
                                                    frame.size() - ProtoFrame::kHeadLength - 2});
    std::copy(request.data.begin(), request.data.begin() + copy, frame.begin() + ProtoFrame::kHeadLength);
    if (write)
        putLe16(frame, 18, static_cast<uint16_t>(dataLength));
    putLe32(frame, 21, m_nPacketSum);
    putLe32(frame, 25, static_cast<uint32_t>(piece.sequenceNum));
    if (write) {
        frame[35] = static_cast<char>(m_lenExplen);
        std::copy(piece.data.begin(), piece.data.begin() + std::min(piece.data.size(), dataLength), frame.begin() + 36);
    }
    int checksum = 0;
    calcRevise(frame, 2, static_cast<int>(dataLength + 34), &checksum);
    frame[dataLength + 36] = static_cast<char>(checksum & 0xFF);
    frame[dataLength + 37] = static_cast<char>((checksum >> 8) & 0xFF);
    ZEL_LOG_DEBUG("label[%d], datagramLength[%zu], addrscr[0x%0x], scanBoardAddr[0x%0x], readWriteCode[%d], device type[%d].",
                  label, frame.size(), piece.registerAddr, INTER_ST::boardAddressValue(request.boardAddress), request.code,
                  request.deviceType);
    out.match.matchKey = m_matchKey;
    out.match.matchList = {{"AA55", 0}, {std::to_string(label), 3}};
    out.frameBytes = std::make_shared<std::string>(std::move(frame));
    return ProtoAnalyze_Ok;
}

bool ProtoAnalyze3rd_Quill::findPackage_each(const std::string &frame, const ST_MSGToHardDriverMatchOne &entry) const
{
    if (entry.pos < 0 || static_cast<std::size_t>(entry.pos) >= frame.size())
        return false;
    return byteAt(frame, static_cast<std::size_t>(entry.pos)) == static_cast<uint8_t>(std::atoi(entry.value.c_str()));
}

int ProtoAnalyze3rd_Quill::analyze_DeviceData(em_RequestType type, const std::string &buffer,
                                              const ST_MSGToHardDriverMatch &match, int &offset)
{
    ZEL_LOG_DEBUG("analyze_DeviceData-type:%d,protoBuffer.size:%zu-offset:%d", static_cast<int>(type), buffer.size(),
                  offset);
    if (match.matchList.size() < 2)
        return ProtoAnalyze_MatchListShort;
    std::vector<std::string> frames;
    std::vector<std::size_t> ends;
    int found = 0;
    const bool any = findPackageList(buffer, match.matchList, found, frames, &ends);
    ZEL_LOG_DEBUG("findPackageList result[%d], offset[%d], strPackageVec[%zu].", any ? 1 : 0, found, frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const bool labelOk = findPackage_each(frames[i], match.matchList[1]);
        ZEL_LOG_DEBUG("find package list bFind[%d], type[%d], buffer size[%zu], match size[%zu], offset[%d].",
                      labelOk ? 1 : 0, static_cast<int>(type), buffer.size(), match.matchList.size(), found);
        if (!labelOk) {
            ZEL_LOG_ERROR("err when analyze common package result[%d], offset[%d].", ProtoAnalyze_WrongLabel, found);
            continue;
        }
        int at = static_cast<int>(ends[i] - frames[i].size());
        const int result = analyzeDeviceData_ByCommonProtocol(frames[i], match.matchList, type, at);
        ZEL_LOG_DEBUG("analyze common package opeResTmp[%d],bRet[%d], offset[%d].", result, result == 0 ? 1 : 0, at);
        if (replyTaken(result)) {
            offset = at;
            return result;
        }
        ZEL_LOG_ERROR("analyzeDeviceData_ByCommonProtocol has error!");
    }
    return ProtoAnalyze_NoFrame;
}

int ProtoAnalyze3rd_Quill::analyzeDeviceData_ByCommonProtocol(const std::string &frame,
                                                              const std::vector<ST_MSGToHardDriverMatchOne> &matchList,
                                                              em_RequestType type, int &offset)
{
    if (frame.size() < ProtoFrame::kMinFrameLength)
        return ProtoAnalyze_Incomplete;
    m_replyPackage->ack = byteAt(frame, 2);
    if (!reviseOk(frame, 0, frame.size())) {
        ZEL_LOG_WARN("msgType[%d], offset valid[%d].", static_cast<int>(type), offset);
        return ProtoAnalyze_Incomplete;
    }
    std::size_t matches = 0;
    for (std::size_t i = 0; i + 1 < matchList.size(); ++i) {
        const auto &entry = matchList[i];
        if (i == 0) {
            std::string key;
            convertStrHex2ByteHex(entry.value, key);
            if (entry.pos >= 0 && frame.compare(static_cast<std::size_t>(entry.pos), key.size(), key) == 0) {
                ++matches;
            } else {
                ZEL_LOG_WARN("rawDatagramBuf:,byteKey:,posWanted:%d", entry.pos);
                ZEL_LOG_HEX(LOGLEVEL_DEBUG, key);
            }
        } else if (i == 1 && matchList.size() >= 3) {
            if (!findPackage_each(frame, entry)) {
                ZEL_LOG_ERROR("label != (unsigned char)rawDatagramBuf[3]");
                return ProtoAnalyze_WrongLabel;
            }
            ++matches;
        }
    }
    if (matchList.size() != matches + 1) {
        ZEL_LOG_WARN("msgType[%d], matchCount[%zu].", static_cast<int>(type), matches);
        return ProtoAnalyze_NotMatched;
    }
    offset += static_cast<int>(frame.size());
    ++m_nAlreadyRecievedCount;
    m_nRecvDataLength = 0;
    const std::size_t length = le16(frame, 16);
    const std::size_t count = std::min(length, frame.size() - ProtoFrame::kMinFrameLength);
    const std::string data = frame.substr(ProtoFrame::kHeadLength, count);
    // As with the standard dialect, a read into a file gathers its data in the file alone.
    if (type != RequestType_ReadFile)
        m_replyPackage->data += data;
    m_nRecvDataLength = static_cast<uint32_t>(count);
    if (type == RequestType_ReadFile && m_readFile->isActive()) {
        if (byteAt(frame, 2) != 0 || !m_readFile->append(data))
            m_readFile->markFailed();
    }
    if (m_replyPackage->data.size() >= 13)
        ZEL_LOG_DEBUG("\n Arg1:%02X%02X\n", byteAt(m_replyPackage->data, 12), byteAt(m_replyPackage->data, 11));
    int result = ProtoAnalyze_Ok;
    if (m_nAlreadyRecievedCount == m_nPacketSum) {
        // All the data the request gathered, also when a file read took several replies.
        m_replyPackage->validDataLength = m_replyPackage->data.size();
        m_nRecvDataLength = 0;
        result = commitReadFile(*m_readFile, m_filePath);
    }
    ZEL_LOG_DEBUG("operation code[%d], validDataLength[%zu], recv count[%u], send count[%u], ack[%d]", byteAt(frame, 10),
                  length, m_nAlreadyRecievedCount, m_nPacketSum, m_replyPackage->ack);
    return result;
}

int ProtoAnalyze3rd_Quill::analyze_DeviceReportPushData(AutoReportResultVec &reports, const std::string &bytes,
                                                        std::size_t &offset)
{
    if (offset > bytes.size())
        return ProtoAnalyze_Incomplete;
    const std::string frame = bytes.substr(offset);
    const std::size_t length = le16(frame, 16);
    if (frame.size() < ProtoFrame::kMinFrameLength || length < kExtHead || frame.size() < length + 20)
        return ProtoAnalyze_Incomplete;
    const uint32_t sum = le32(frame, 21);
    const uint32_t sequence = le32(frame, 25);
    ZEL_LOG_INFO("recv a  auto report package!，nPacketSum =%u,nPacketSequeseNum:%u", sum, sequence);
    if (sum == 1 && sequence != 0)
        ZEL_LOG_ERROR("recv a error auto report package!");
    else if (sum == 0)
        ZEL_LOG_ERROR("recv a error auto report package !");
    if (byteAt(frame, 2) != 0)
        ZEL_LOG_ERROR("ack != 0 !");

    auto record = std::make_shared<INTER_ST::ThirdGenerationCommResponse_Data>();
    record->headFlag[0] = 0xAA;
    record->headFlag[1] = 0x55;
    record->ack = byteAt(frame, 2);
    record->labels = byteAt(frame, 3);
    record->sourceAddress = byteAt(frame, 4);
    record->destinationAddress = byteAt(frame, 5);
    record->deviceType = byteAt(frame, 6);
    record->portAddress = byteAt(frame, 7);
    record->boardAddress = frame.substr(8, 2);
    record->code = byteAt(frame, 10);
    record->reserved = byteAt(frame, 11);
    record->registerUnitAddress = frame.substr(12, 4);
    record->validDataLength = length;
    record->data = frame.substr(ProtoFrame::kHeadLength, length);
    record->extraData = frame.substr(ProtoFrame::kHeadLength + length, 2);

    ST_DeviceAutoReportResponseInfo info;
    info.response = record;
    info.result = 0;
    info.ackFrame = std::make_shared<std::string>();
    getResponseDataFromDeviceReport(frame, 0, info.ackFrame);
    reports.push_back(info);
    offset += length + ProtoFrame::kMinFrameLength;
    ZEL_LOG_DEBUG("operation emCode[%d], nLen:[%zu], nOffSet[%zu],recv nDataIndex", record->code, length, offset);
    return ProtoAnalyze_Ok;
}

void ProtoAnalyze3rd_Quill::getResponseDataFromDeviceReport(const std::string &report, uint8_t flag, ByteArrayPtr target)
{
    if (!target)
        return;
    std::string ack(ProtoFrame::kQuillMinFrameLength, '\0');
    if (report.size() < ProtoFrame::kQuillMinFrameLength) {
        ZEL_LOG_ERROR(" invalid package , size is [%zu] ", report.size());
        std::copy(kFixedAckHead, kFixedAckHead + 18, ack.begin());
        putLe16(ack, 36, kFixedAckChecksum);
    } else {
        ack[0] = '\xAA';
        ack[1] = '\x55';
        ack[2] = flag != 0 ? 2 : 0;
        ack[3] = report[3];
        ack[4] = report[5];
        ack[5] = report[4];
        std::copy(report.begin() + 6, report.begin() + 16, ack.begin() + 6);
        ack[16] = static_cast<char>(kExtHead);
        ack[17] = 0;
        std::copy(report.begin() + 18, report.begin() + 36, ack.begin() + 18);
        putLe16(ack, 36, frameChecksum(ack, 0, ack.size()));
    }
    *target = ack;
}
