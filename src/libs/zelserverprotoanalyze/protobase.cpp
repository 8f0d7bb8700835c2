#include "protobase.h"

#include "clientfile.h"
#include "internal/readfilesink.h"
#include "zellog.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace {

constexpr const char kFixedAckHead[18] = {'\xAA', '\x55', '\x02', '\x00', '\xFE', '\xFF', '\x00', '\x00', '\x00',
                                          '\x00', '\x01', '\x00', '\x00', '\x00', '\x00', '\x00', '\x00', '\x00'};
constexpr uint16_t kFixedAckChecksum = 0x5755;

bool isHeadAt(const std::string &buffer, std::size_t pos)
{
    if (pos + 1 >= buffer.size())
        return false;
    const auto a = static_cast<uint8_t>(buffer[pos]);
    const auto b = static_cast<uint8_t>(buffer[pos + 1]);
    return (a == 0xAA && b == 0x55) || (a == 0x55 && b == 0xAA);
}

// Fills `into` from the file at `offset`; false when the file ends before.
bool readAt(int fd, std::string &into, std::size_t offset)
{
    std::size_t got = 0;
    while (got < into.size()) {
        const ssize_t read = ::pread(fd, &into[got], into.size() - got, static_cast<off_t>(offset + got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        got += static_cast<std::size_t>(read);
    }
    return true;
}

} // namespace

ProtoBase::ProtoBase(const std::string &matchKey)
    : m_matchKey(matchKey)
    , m_replyPackage(std::make_shared<INTER_ST::ThirdGenerationCommResponse_Data>())
    , m_readFile(std::make_unique<ReadFileSink>())
{
}

ProtoBase::ProtoBase(const ProtoBase &other)
    : m_replyPackage(other.m_replyPackage)
    , m_readFile(std::make_unique<ReadFileSink>())
    , m_labelCounter(other.m_labelCounter)
    , m_label(other.m_label)
{
}

ProtoBase::~ProtoBase() = default;

int ProtoBase::startFrames(const INTER_ST::ThirdGenerationCommRequest_Data &request, std::size_t total,
                           std::size_t maxPiece, uint32_t address, bool increasing, PieceSource source,
                           std::shared_ptr<ClientFile> file, ST_SendDeviceMsgList &frames)
{
    endFrames();
    const std::size_t count = pieceCount(total, maxPiece);
    if (count == 0)
        return ProtoAnalyze_NoFrame;
    m_plan.request = &request;
    m_plan.total = total;
    m_plan.maxPiece = maxPiece;
    m_plan.count = count;
    m_plan.address = address;
    m_plan.increasing = increasing;
    m_plan.source = source;
    m_plan.file = std::move(file);
    const std::size_t before = frames.size();
    // A caller that takes all frames at once may hold frames of earlier requests.
    const std::size_t ahead = m_framesAhead;
    if (ahead != std::numeric_limits<std::size_t>::max())
        m_framesAhead = before + ahead;
    const int result = nextFrames(frames);
    m_framesAhead = ahead;
    if (result != ProtoAnalyze_Ok) {
        while (frames.size() > before)
            frames.pop_back();
    }
    ZEL_LOG_DEBUG("MSGToHardDriverLst.size :%zu, still to build :%zu", frames.size(), framesToCome());
    return result;
}

int ProtoBase::nextFrames(ST_SendDeviceMsgList &frames)
{
    while (m_plan.next < m_plan.count && frames.size() < m_framesAhead) {
        const std::size_t offset = m_plan.next * m_plan.maxPiece;
        const std::size_t length = std::min(m_plan.maxPiece, m_plan.total - offset);
        ST_RegisterAddrAndValid piece;
        piece.validLength = length;
        piece.registerAddr = m_plan.address;
        if (m_plan.source != PieceSource::None)
            piece.dataLength = static_cast<int>(length);
        if (m_plan.source == PieceSource::RequestData) {
            if (offset + length > m_plan.request->data.size()) {
                endFrames();
                return ProtoAnalyze_BadLength;
            }
            piece.data = m_plan.request->data.substr(offset, length);
        } else if (m_plan.source == PieceSource::File) {
            piece.data.resize(length);
            if (!readAt(m_plan.file->descriptor(), piece.data, offset)) {
                // The file grew shorter since it was opened.
                ZEL_LOG_ERROR("read file failed at offset %zu.", offset);
                endFrames();
                return ProtoAnalyze_BadRegisterAddress;
            }
        }
        if (m_plan.count > 1)
            ZEL_LOG_DEBUG("len:%zu,register address[0x%0x].", length, m_plan.address);
        ST_MSGToHardDriver frame;
        const int result = buildFrame(piece, *m_plan.request, frame);
        if (result != ProtoAnalyze_Ok) {
            endFrames();
            return result;
        }
        frames.push_back(std::move(frame));
        ++m_plan.next;
        if (m_plan.increasing)
            m_plan.address += static_cast<uint32_t>(length);
    }
    if (m_plan.next == m_plan.count)
        endFrames();
    return ProtoAnalyze_Ok;
}

std::shared_ptr<ClientFile> ProtoBase::sourceFile(const std::string &path, std::string &reason)
{
    auto given = std::move(m_requestFile);
    if (given && given->isSource())
        return given;
    // The transfer limit was the call's to check.
    return ClientFile::openSource(path, std::numeric_limits<std::uint64_t>::max(), reason);
}

std::shared_ptr<ClientFile> ProtoBase::targetFile(const std::string &path, std::string &reason)
{
    auto given = std::move(m_requestFile);
    if (given && !given->isSource())
        return given;
    return ClientFile::openTarget(path, reason);
}

void ProtoBase::endFrames()
{
    m_plan = FramePlan();
}

void ProtoBase::endRequest()
{
    m_readFile->abandon();
    m_requestFile.reset();
    endFrames();
}

std::string ProtoBase::getMatchProtoKey() const
{
    return m_matchKey;
}

ThirdGenerationCommResponse_DataPtr ProtoBase::getReplyPackage() const
{
    return m_replyPackage;
}

void ProtoBase::initCommonResponsePakage(const INTER_ST::ThirdGenerationCommRequest_Data *request)
{
    auto reply = std::make_shared<INTER_ST::ThirdGenerationCommResponse_Data>();
    reply->headFlag[0] = 0xAA;
    reply->headFlag[1] = 0x55;
    if (request) {
        reply->sourceAddress = request->destinationAddress;
        reply->destinationAddress = request->sourceAddress;
        reply->deviceType = request->deviceType;
        reply->portAddress = request->portAddress;
        reply->code = request->code;
        reply->reserved = request->reserved;
        reply->boardAddress = request->boardAddress;
        reply->registerUnitAddress = request->registerUnitAddress;
    }
    m_replyPackage = reply;
}

uint8_t ProtoBase::nextLabel()
{
    ++m_labelCounter;
    m_label = m_labelCounter;
    return m_label;
}

int ProtoBase::commitReadFile(ReadFileSink &sink, const std::string &path) const
{
    if (!sink.isActive() || sink.commit())
        return ProtoAnalyze_Ok;
    ZEL_LOG_ERROR("filepath:[%s] write failed ...", path.c_str());
    return m_replyPackage->ack == 0 ? ProtoAnalyze_FileWriteFailed : ProtoAnalyze_Ok;
}

void ProtoBase::fillRequestHead(std::string &frame, uint8_t label, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                                uint32_t registerAddr) const
{
    frame[0] = '\x55';
    frame[1] = '\xAA';
    frame[2] = 0;
    frame[3] = static_cast<char>(label);
    frame[4] = static_cast<char>(request.sourceAddress);
    frame[5] = static_cast<char>(request.destinationAddress);
    frame[6] = static_cast<char>(request.deviceType);
    frame[7] = static_cast<char>(request.portAddress);
    frame[8] = static_cast<char>(byteAt(request.boardAddress, 0));
    frame[9] = static_cast<char>(byteAt(request.boardAddress, 1));
    frame[10] = static_cast<char>(request.code);
    frame[11] = static_cast<char>(request.reserved);
    putLe32(frame, 12, registerAddr);
}

void ProtoBase::putLe16(std::string &bytes, std::size_t index, uint16_t value)
{
    if (index + 2 > bytes.size())
        return;
    bytes[index] = static_cast<char>(value & 0xFF);
    bytes[index + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void ProtoBase::putLe32(std::string &bytes, std::size_t index, uint32_t value)
{
    if (index + 4 > bytes.size())
        return;
    for (int i = 0; i < 4; ++i)
        bytes[index + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint16_t ProtoBase::frameChecksum(const std::string &frame, std::size_t begin, std::size_t length)
{
    uint32_t sum = ProtoFrame::kChecksumBase;
    if (length > 4 && begin + length <= frame.size()) {
        for (std::size_t i = begin + 2; i < begin + length - 2; ++i)
            sum += static_cast<uint8_t>(frame[i]);
    }
    return static_cast<uint16_t>(sum & 0xFFFF);
}

bool ProtoBase::checksumValid(const std::string &bytes, std::size_t begin, std::size_t length)
{
    if (length < 2 || begin + length > bytes.size())
        return false;
    return frameChecksum(bytes, begin, length) == le16(bytes, begin + length - 2);
}

std::vector<std::size_t> ProtoBase::splitLengths(std::size_t total, std::size_t maxPiece)
{
    std::vector<std::size_t> pieces;
    if (total == 0 || maxPiece == 0)
        return pieces;
    pieces.assign(total / maxPiece, maxPiece);
    if (total % maxPiece != 0)
        pieces.push_back(total % maxPiece);
    return pieces;
}

bool ProtoBase::findPackageList(const std::string &buffer, const std::vector<ST_MSGToHardDriverMatchOne> &matchList,
                                int &offset, std::vector<std::string> &frames, std::vector<std::size_t> *frameEnds)
{
    (void)matchList;
    getFullResPackages(buffer, frames, offset, frameEnds);
    const bool found = !frames.empty();
    ZEL_LOG_DEBUG("findPackageList,bRet:%d-strPackageVec.size:%zu", found ? 1 : 0, frames.size());
    return found;
}

void ProtoBase::getFullResPackages(const std::string &buffer, std::vector<std::string> &frames, int &offset,
                                   std::vector<std::size_t> *frameEnds)
{
    frames.clear();
    if (frameEnds)
        frameEnds->clear();
    if (buffer.size() < ProtoFrame::kMinFrameLength) {
        ZEL_LOG_ERROR("Response data length is lower than 3rd proto.");
        return;
    }
    std::size_t pos = offset > 0 ? static_cast<std::size_t>(offset) : 0;
    while (pos + ProtoFrame::kMinFrameLength <= buffer.size()) {
        std::size_t head = pos;
        while (head + 1 < buffer.size() && !isHeadAt(buffer, head))
            ++head;
        if (head + 1 >= buffer.size()) {
            ZEL_LOG_DEBUG("Can't find head index 0x55AA or 0xAA55 ");
            break;
        }
        if (head + ProtoFrame::kMinFrameLength > buffer.size())
            break;
        const std::size_t length = le16(buffer, head + 16) + ProtoFrame::kMinFrameLength;
        ZEL_LOG_DEBUG(" valid data length: %zu ", length - ProtoFrame::kMinFrameLength);
        // A head that does not begin a complete frame with a valid checksum is noise (or
        // the start of a frame still arriving): look for a frame further on, one byte later.
        if (head + length > buffer.size()) {
            ZEL_LOG_DEBUG("-buffer length: %zu ", buffer.size());
            pos = head + 1;
            continue;
        }
        if (!checksumValid(buffer, head, length)) {
            pos = head + 1;
            continue;
        }
        frames.push_back(buffer.substr(head, length));
        ZEL_LOG_HEX(LOGLEVEL_DEBUG, frames.back());
        pos = head + length;
        if (frameEnds)
            frameEnds->push_back(pos);
        ZEL_LOG_DEBUG("-package data length: %zu  offset : %zu ", length, pos);
    }
    if (!frames.empty())
        offset = static_cast<int>(pos);
}

bool ProtoBase::reviseOk(const std::string &frame, int offset, std::size_t length)
{
    if (offset < 0 || length < 2 || static_cast<std::size_t>(offset) + length > frame.size()) {
        ZEL_LOG_ERROR("Checkout error!: len:%zu,ay.size:%zu", length, frame.size());
        return false;
    }
    const auto begin = static_cast<std::size_t>(offset);
    const uint16_t computed = frameChecksum(frame, begin, length);
    const uint16_t stored = le16(frame, begin + length - 2);
    ZEL_LOG_DEBUG("cacl checkout[%u], from checkout[%u].", computed, stored);
    if (computed == stored)
        return true;
    if (offset == 0)
        ZEL_LOG_ERROR("Checkout error!: len:%zu,ay.size:%zu", length, frame.size());
    return false;
}

void ProtoBase::calcRevise(const std::string &frame, int first, int count, int *result)
{
    if (!result)
        return;
    int sum = ProtoFrame::kChecksumBase;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(first + i);
        if (first + i < 0 || index >= frame.size())
            break;
        sum += static_cast<uint8_t>(frame[index]);
    }
    *result = sum;
}

int ProtoBase::getPosProtoDataIndex(const std::string &buffer, int pos)
{
    if (pos < 0)
        return -1;
    return isHeadAt(buffer, static_cast<std::size_t>(pos)) ? pos : -1;
}

int ProtoBase::checkThridPackageHeaderFlag(const std::string &buffer)
{
    if (buffer.size() >= 2 && byteAt(buffer, 0) == 0xAA && byteAt(buffer, 1) == 0x55)
        return ProtoAnalyze_ReplyHead;
    return ProtoAnalyze_TooShort;
}

int ProtoBase::checkValidLength(const std::string &buffer)
{
    if (buffer.size() < ProtoFrame::kMinFrameLength)
        return ProtoAnalyze_Incomplete;
    const std::size_t length = le16(buffer, 16) + ProtoFrame::kMinFrameLength;
    if (buffer.size() < length)
        return ProtoAnalyze_Incomplete;
    return buffer.size() == length ? ProtoAnalyze_ExactFrame : ProtoAnalyze_Longer;
}

uint16_t ProtoBase::ZEL_MAKEWD(uint8_t high, uint8_t low)
{
    return static_cast<uint16_t>(high * 256 + low);
}

uint32_t ProtoBase::ZEL_MAKEDW(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(c) << 8) | d;
}

bool ProtoBase::convertStrHex2ByteHex(const std::string &text, std::string &bytes)
{
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 0;
    };
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<char>(digit(text[i]) * 16 + digit(text[i + 1])));
    return true;
}

void ProtoBase::getResponseDataFromDeviceReport(const std::string &report, uint8_t flag, ByteArrayPtr target)
{
    if (!target)
        return;
    std::string ack(ProtoFrame::kMinFrameLength, '\0');
    if (report.size() < ProtoFrame::kMinFrameLength) {
        ZEL_LOG_ERROR(" invalid package , size is [%zu] ", report.size());
        std::copy(kFixedAckHead, kFixedAckHead + 18, ack.begin());
        putLe16(ack, 18, kFixedAckChecksum);
    } else {
        ack[0] = '\xAA';
        ack[1] = '\x55';
        ack[2] = flag != 0 ? 2 : 0;
        ack[3] = report[3];
        ack[4] = report[5];
        ack[5] = report[4];
        std::copy(report.begin() + 6, report.begin() + 16, ack.begin() + 6);
        putLe16(ack, 18, frameChecksum(ack, 0, ack.size()));
    }
    *target = ack;
}

void ProtoBase::getThirdGenerationCommResponseData(const std::string &frame, uint8_t &status,
                                                   ThirdGenerationCommResponse_DataPtr record)
{
    if (!record)
        return;
    if (frame.size() < ProtoFrame::kMinFrameLength) {
        ZEL_LOG_ERROR(" invalid package , size is [%zu] ", frame.size());
        return;
    }
    record->headFlag[0] = 0xAA;
    record->headFlag[1] = 0x55;
    status = byteAt(frame, 2);
    record->ack = status;
    record->labels = byteAt(frame, 3);
    record->sourceAddress = byteAt(frame, 4);
    record->destinationAddress = byteAt(frame, 5);
    record->deviceType = byteAt(frame, 6);
    record->portAddress = byteAt(frame, 7);
    record->reserved = byteAt(frame, 11);
    record->boardAddress.append(frame, 8, 2);
    record->registerUnitAddress.append(frame, 12, 4);
    record->validDataLength = le16(frame, 16);
    record->code = byteAt(frame, 10);
    if (record->code == OperationCode_Write) {
        ZEL_LOG_ERROR("unknown write package has no data! protoBuffer[10] code :%d ", record->code);
        return;
    }
    if (record->code != OperationCode_Read)
        ZEL_LOG_ERROR("unknown em_OperationCodeType :%d ", record->code);
    // Reports carry their push code here; their data are what the clients want, so they
    // are taken like a read reply's.
    const std::size_t count = std::min<std::size_t>(record->validDataLength, frame.size() - ProtoFrame::kMinFrameLength);
    record->data.append(frame, ProtoFrame::kHeadLength, count);
}

void ProtoBase::getDeviceReportDataToProtoResponse(const std::string &frame, uint8_t status,
                                                   ST_DeviceAutoReportResponseInfo &info)
{
    auto record = std::make_shared<INTER_ST::ThirdGenerationCommResponse_Data>();
    getThirdGenerationCommResponseData(frame, status, record);
    info.response = record;
    auto ack = std::make_shared<std::string>();
    getResponseDataFromDeviceReport(frame, status, ack);
    info.ackFrame = ack;
    info.result = status;
    info.key.clear();
    ZEL_LOG_DEBUG("convertDeviceReportDataToProtoResponse end. ");
}

void ProtoBase::upPackageListWithoutLabelMatching(std::string &buffer,
                                                  const std::vector<ST_MSGToHardDriverMatchOne> &matchList,
                                                  std::vector<std::string> &good, std::vector<std::string> &bad)
{
    ZEL_LOG_DEBUG("-----analyze_DeviceReportData ,upPackageListWithoutLabelMatching start ...");
    std::string key;
    if (!matchList.empty())
        convertStrHex2ByteHex(matchList.front().value, key);
    if (key.empty())
        key = std::string("\x55\xAA", 2);

    std::size_t found = buffer.find(key);
    if (found == std::string::npos && !buffer.empty())
        bad.push_back(buffer);
    while (found != std::string::npos) {
        // A complete frame with a valid checksum is taken whole, even when its data hold
        // the head bytes; anything else runs up to the next head.
        const std::size_t length = le16(buffer, found + 16) + ProtoFrame::kMinFrameLength;
        if (found + ProtoFrame::kMinFrameLength <= buffer.size() && found + length <= buffer.size()
            && checksumValid(buffer, found, length)) {
            good.push_back(buffer.substr(found, length));
            found = buffer.find(key, found + length);
            continue;
        }
        const std::size_t next = buffer.find(key, found + 1);
        bad.push_back(buffer.substr(found, next == std::string::npos ? std::string::npos : next - found));
        found = next;
    }
    buffer.clear();
    ZEL_LOG_DEBUG("-----analyze_DeviceReportData ,upPackageListWithoutLabelMatching end ...");
}

void ProtoBase::analyze_DeviceReportData(std::string &buffer, DeviceAutoReportResponseVector &reports)
{
    ZEL_LOG_DEBUG("-----analyze_DeviceReportData ,analyze start ...");
    const std::vector<ST_MSGToHardDriverMatchOne> matchList{{"55AA", 0}};
    std::vector<std::string> good;
    std::vector<std::string> bad;
    upPackageListWithoutLabelMatching(buffer, matchList, good, bad);
    for (std::size_t i = 0; i < good.size(); ++i) {
        ZEL_LOG_DEBUG("-----analyze_DeviceReportData ,analyze strprotoOKPackageLst[%zu] .", i);
        ST_DeviceAutoReportResponseInfo info;
        getDeviceReportDataToProtoResponse(good[i], 255, info);
        reports.push_back(info);
    }
    // A report that fails its checksum may be corrupt or forged: it is not forwarded.
    for (std::size_t i = 0; i < bad.size(); ++i)
        ZEL_LOG_DEBUG("-----analyze_DeviceReportData ,drop strprotoFailedPackageLst[%zu] size %zu.", i, bad[i].size());
}
