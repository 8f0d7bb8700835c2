#pragma once

#include "protocommon.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class ClientFile;
class ReadFileSink;

// One piece of a split request.
struct ZELSERVERPROTOANALYZE_EXPORT ST_RegisterAddrAndValid
{
    uint64_t sequenceNum = 0;
    uint64_t headLength = 0;
    uint64_t validLength = 0;
    uint32_t registerAddr = 0;
    std::string data;
    int dataLength = 0;
};

// The abstract frame analyser of one protocol tag: turns client requests into device
// frames, finds and checks reply frames, and decodes device reports. Also holds the
// frame helpers every dialect shares.
// Owned by a ProtoStub (one per tag). Not locked: the server core builds a request's
// frames and analyses their replies under its port's lock, one request per port at a
// time.
class ZELSERVERPROTOANALYZE_EXPORT ProtoBase
{
public:
    // A hub never holds more unanswered bytes than this; the oldest go first.
    static constexpr std::size_t kMaxBufferedBytes = 4 * (ProtoFrame::kMaxDataLength + 1 + 38);

    explicit ProtoBase(const std::string &matchKey);
    // Shares the reply package and leaves the match key empty.
    ProtoBase(const ProtoBase &other);
    ProtoBase &operator=(const ProtoBase &) = delete;
    virtual ~ProtoBase();

    virtual int analyze_ClientData(std::size_t nHwMaxRecvLen, em_RequestType type, void *request,
                                   ST_SendDeviceMsgList &frames, const std::string &filePath,
                                   bool bIsRegisterAddrSelfIncreasing) = 0;
    // offset: 0 on entry; on success the end of the accepted frame, i.e. the number of
    // bytes at the front of the buffer that the reply used up.
    virtual int analyze_DeviceData(em_RequestType type, const std::string &buffer,
                                   const ST_MSGToHardDriverMatch &match, int &offset) = 0;
    virtual int analyze_DeviceReportPushData(AutoReportResultVec &reports, const std::string &bytes,
                                             std::size_t &offset) = 0;

    // How many frames of a split request analyze_ClientData and nextFrames keep built
    // at once (all of them by default). With fewer, the rest are built by nextFrames,
    // their data taken from the request or read from its file only then: the request
    // passed to analyze_ClientData must then stay valid until endFrames or the next
    // analyze_ClientData.
    void setFramesAhead(std::size_t count) { m_framesAhead = count == 0 ? 1 : count; }
    // Builds the request's next frames until `frames` holds the frames ahead; Ok, or the
    // failure that ends the request (its file could not be read).
    int nextFrames(ST_SendDeviceMsgList &frames);
    // Frames of the request not yet built.
    std::size_t framesToCome() const { return m_plan.count - m_plan.next; }
    // Forgets the frames not yet built and lets go of their file.
    void endFrames();
    // The file of the next file request, opened when its call was checked: the request
    // reads or writes through it and never opens its path again. Without one the path
    // is opened when the request is analysed, in the same way (ClientFile).
    void setRequestFile(std::shared_ptr<ClientFile> file) { m_requestFile = std::move(file); }
    // The request ended, however: an unfinished read into a file is dropped (its new file
    // removed), and its frames and files are let go.
    void endRequest();

    std::string getMatchProtoKey() const;
    ThirdGenerationCommResponse_DataPtr getReplyPackage() const;
    void initCommonResponsePakage(const INTER_ST::ThirdGenerationCommRequest_Data *request);

    // Complete frames of the buffer from offset on, each with a valid checksum; a
    // candidate that is incomplete or fails its checksum is skipped by one byte. offset
    // ends after the last frame found; frameEnds (optional) gets each frame's end.
    bool findPackageList(const std::string &buffer, const std::vector<ST_MSGToHardDriverMatchOne> &matchList,
                         int &offset, std::vector<std::string> &frames, std::vector<std::size_t> *frameEnds = nullptr);
    void getFullResPackages(const std::string &buffer, std::vector<std::string> &frames, int &offset,
                            std::vector<std::size_t> *frameEnds = nullptr);

    static bool reviseOk(const std::string &frame, int offset, std::size_t length);
    static void calcRevise(const std::string &frame, int first, int count, int *result);
    static int getPosProtoDataIndex(const std::string &buffer, int pos);
    static int checkThridPackageHeaderFlag(const std::string &buffer);
    static int checkValidLength(const std::string &buffer);
    static uint16_t ZEL_MAKEWD(uint8_t high, uint8_t low);
    static uint32_t ZEL_MAKEDW(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    static bool convertStrHex2ByteHex(const std::string &text, std::string &bytes);
    // The 20-byte acknowledgement of a standard report.
    static void getResponseDataFromDeviceReport(const std::string &report, uint8_t flag, ByteArrayPtr target);

    // Report decoding.
    static void getThirdGenerationCommResponseData(const std::string &frame, uint8_t &status,
                                                   ThirdGenerationCommResponse_DataPtr record);
    void getDeviceReportDataToProtoResponse(const std::string &frame, uint8_t status,
                                            ST_DeviceAutoReportResponseInfo &info);
    // good gets each frame with a valid checksum, bad every other stretch.
    void upPackageListWithoutLabelMatching(std::string &buffer, const std::vector<ST_MSGToHardDriverMatchOne> &matchList,
                                           std::vector<std::string> &good, std::vector<std::string> &bad);
    // Reports of a UDP datagram; stretches with a bad checksum are dropped.
    void analyze_DeviceReportData(std::string &buffer, DeviceAutoReportResponseVector &reports);

    // Little helpers over byte strings.
    static uint8_t byteAt(const std::string &bytes, std::size_t index)
    {
        return index < bytes.size() ? static_cast<uint8_t>(bytes[index]) : 0;
    }
    static uint16_t le16(const std::string &bytes, std::size_t index)
    {
        return static_cast<uint16_t>(byteAt(bytes, index) | (byteAt(bytes, index + 1) << 8));
    }
    static uint32_t le32(const std::string &bytes, std::size_t index)
    {
        return static_cast<uint32_t>(byteAt(bytes, index)) | (static_cast<uint32_t>(byteAt(bytes, index + 1)) << 8)
               | (static_cast<uint32_t>(byteAt(bytes, index + 2)) << 16)
               | (static_cast<uint32_t>(byteAt(bytes, index + 3)) << 24);
    }
    static void putLe16(std::string &bytes, std::size_t index, uint16_t value);
    static void putLe32(std::string &bytes, std::size_t index, uint32_t value);
    // 0x5555 plus the bytes from 2 up to the checksum, as stored in the last two bytes.
    static uint16_t frameChecksum(const std::string &frame, std::size_t begin, std::size_t length);
    static bool checksumValid(const std::string &bytes, std::size_t begin, std::size_t length);
    // Pieces of a request of total length N with at most M bytes each.
    static std::vector<std::size_t> splitLengths(std::size_t total, std::size_t maxPiece);

protected:
    // Where the data of a plan's pieces come from.
    enum class PieceSource { None, RequestData, File };
    // Starts framing `request` as `total` bytes in pieces of at most `maxPiece` from
    // register `address` (advanced by each piece when `increasing`), whose data `source`
    // holds (the request's data or `file`, in order; none for a read), and builds its
    // first frames; on failure the frames it added are taken out of `frames` again.
    int startFrames(const INTER_ST::ThirdGenerationCommRequest_Data &request, std::size_t total, std::size_t maxPiece,
                    uint32_t address, bool increasing, PieceSource source, std::shared_ptr<ClientFile> file,
                    ST_SendDeviceMsgList &frames);
    // Pieces of at most `maxPiece` bytes that `total` makes.
    static std::size_t pieceCount(std::size_t total, std::size_t maxPiece)
    {
        return maxPiece == 0 ? 0 : (total + maxPiece - 1) / maxPiece;
    }
    // The file a write from a file sends, or the folder a read into a file fills: the
    // one set for the request, else `path` opened now. Null, with `reason`, when it
    // cannot be. The file given for a request is used once.
    std::shared_ptr<ClientFile> sourceFile(const std::string &path, std::string &reason);
    std::shared_ptr<ClientFile> targetFile(const std::string &path, std::string &reason);
    // One frame of a piece; the analysers' own framing.
    virtual int buildFrame(const ST_RegisterAddrAndValid &piece, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                           ST_MSGToHardDriver &out) = 0;

    // The label of the next frame: the counter is advanced first, so a new analyser's
    // first frame carries 1.
    uint8_t nextLabel();
    // Puts a read into a file in place once its last reply is in: Ok, or FileWriteFailed
    // when the file cannot be written and the device did not refuse the frame (a
    // refusal is told by the ACK byte of the reply).
    int commitReadFile(ReadFileSink &sink, const std::string &path) const;
    // Fills offsets 0 to 15 of a request frame.
    void fillRequestHead(std::string &frame, uint8_t label, const INTER_ST::ThirdGenerationCommRequest_Data &request,
                         uint32_t registerAddr) const;

    std::string m_matchKey;
    ThirdGenerationCommResponse_DataPtr m_replyPackage;
    // The file a read into a file fills.
    std::unique_ptr<ReadFileSink> m_readFile;
    uint8_t m_labelCounter = 0;
    uint8_t m_label = 0;

private:
    // The pieces are made as their frames are built: a plan is a few numbers however
    // many frames the request takes.
    struct FramePlan
    {
        const INTER_ST::ThirdGenerationCommRequest_Data *request = nullptr;
        std::size_t total = 0;
        std::size_t maxPiece = 0;
        std::size_t count = 0;
        std::size_t next = 0;
        uint32_t address = 0;
        bool increasing = false;
        PieceSource source = PieceSource::None;
        std::shared_ptr<ClientFile> file;
    };
    FramePlan m_plan;
    std::shared_ptr<ClientFile> m_requestFile;
    std::size_t m_framesAhead = std::numeric_limits<std::size_t>::max();
};
