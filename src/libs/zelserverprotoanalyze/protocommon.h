#pragma once

#include "zelserverprotoanalyze_global.h"

#include "thirdgenerationcommdata.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

// The records that carry device frames between the server core and the frame
// analysers, and the result code of every analysis step.

using ByteArrayPtr = std::shared_ptr<std::string>;
using INTER_ST::ThirdGenerationCommResponse_DataPtr;

enum em_ProtoAnalyze : int {
    ProtoAnalyze_Ok = 0,
    ProtoAnalyze_NoAnalyser = 1,
    ProtoAnalyze_EmptyData = 5,
    ProtoAnalyze_BadReadWriteCode = 7,
    ProtoAnalyze_TooShort = 8,
    ProtoAnalyze_ReplyHead = 9,
    ProtoAnalyze_Incomplete = 10,
    ProtoAnalyze_Longer = 11,
    ProtoAnalyze_ExactFrame = 12,
    ProtoAnalyze_BadRegisterAddress = 13,
    ProtoAnalyze_UnknownRequestType = 15,
    ProtoAnalyze_BadLength = 16,
    ProtoAnalyze_NoFrame = 17,
    ProtoAnalyze_MatchListShort = 18,
    ProtoAnalyze_WrongLabel = 19,
    ProtoAnalyze_UnknownRequestTypeQuill = 20,
    ProtoAnalyze_FileOpenFailed = 23,
    // The reply was taken but the file it completes could not be written.
    ProtoAnalyze_FileWriteFailed = 24,
    ProtoAnalyze_NotPushed = 25,
    ProtoAnalyze_NotMatched = 255,
};

// The reply frame was accepted and its bytes are used up, whatever became of its file.
inline bool replyTaken(int result)
{
    return result == ProtoAnalyze_Ok || result == ProtoAnalyze_FileWriteFailed;
}

// Read/write code of a frame (byte 10).
enum em_OperationCodeType : uint8_t {
    OperationCode_Read = 0,
    OperationCode_Write = 1,
};

// What one byte position of the reply must show: hexadecimal digit pairs for a byte
// sequence ("AA55"), decimal text for a single byte (the label, the checksum).
struct ZELSERVERPROTOANALYZE_EXPORT ST_MSGToHardDriverMatchOne
{
    std::string value;
    int pos = 0;
};

struct ZELSERVERPROTOANALYZE_EXPORT ST_MSGToHardDriverMatch
{
    std::string matchKey;
    std::vector<ST_MSGToHardDriverMatchOne> matchList;
};

// One frame to send and what its reply must show.
struct ZELSERVERPROTOANALYZE_EXPORT ST_MSGToHardDriver
{
    ST_MSGToHardDriverMatch match;
    ByteArrayPtr frameBytes;
};

// Frames in sending order.
using ST_SendDeviceMsgList = std::list<ST_MSGToHardDriver>;

// One decoded device report: result 0 means a valid report to forward.
struct ZELSERVERPROTOANALYZE_EXPORT ST_DeviceAutoReportResponseInfo
{
    ThirdGenerationCommResponse_DataPtr response;
    ByteArrayPtr ackFrame;
    std::string key;
    int result = 255;
};

using AutoReportResultVec = std::vector<ST_DeviceAutoReportResponseInfo>;
using DeviceAutoReportResponseVector = std::vector<ST_DeviceAutoReportResponseInfo>;

// Protocol tags of the two dialects.
inline constexpr const char *kProtoKey3rd = "3rd-proto";
inline constexpr const char *kProtoKey3rdQuill = "3rdQuill-proto";

// Frame layout shared by every dialect.
namespace ProtoFrame {
inline constexpr std::size_t kHeadLength = 18;
inline constexpr std::size_t kMinFrameLength = 20;
inline constexpr std::size_t kQuillExtHeadLength = 18;
inline constexpr std::size_t kQuillMinFrameLength = 38;
inline constexpr uint16_t kChecksumBase = 0x5555;
inline constexpr std::size_t kMaxDataLength = 0xFFFF;
inline constexpr uint8_t kPushAckWanted = 0x10;
inline constexpr uint8_t kPushNoAck = 0x18;
inline constexpr uint8_t kQuillReportType = 0x32;
} // namespace ProtoFrame
