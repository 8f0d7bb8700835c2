// Request frames as the analysers build them: golden frames, checksum and label wrap,
// and the splitting of long requests.
#include "framebytes.h"
#include "protoanalyze3rd.h"
#include "protoanalyze3rd_quill.h"
#include "protostub.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>

using framebytes::hex;
using framebytes::toHex;

namespace {

INTER_ST::ThirdGenerationCommRequest_Data request(uint8_t code, const std::string &address, std::size_t length,
                                                  const std::string &data = {})
{
    INTER_ST::ThirdGenerationCommRequest_Data r;
    r.code = code;
    r.registerUnitAddress = address;
    r.validDataLength = length;
    r.data = data;
    return r;
}

std::vector<std::string> frameBytes(const ST_SendDeviceMsgList &frames)
{
    std::vector<std::string> out;
    for (const auto &f : frames)
        out.push_back(*f.frameBytes);
    return out;
}

uint32_t addressOf(const std::string &frame)
{
    return static_cast<uint8_t>(frame[12]) | static_cast<uint8_t>(frame[13]) << 8 | static_cast<uint8_t>(frame[14]) << 16
           | static_cast<uint32_t>(static_cast<uint8_t>(frame[15])) << 24;
}

unsigned lengthField(const std::string &frame)
{
    return static_cast<uint8_t>(frame[16]) | static_cast<uint8_t>(frame[17]) << 8;
}

} // namespace

TEST(Frames, GoldenStandardFrames)
{
    // A fresh analyser's first frame carries label 1.
    {
        ProtoAnalyze3rd proto;
        ST_SendDeviceMsgList frames;
        auto r = request(0, hex("00 00 02 13"), 4);
        ASSERT_EQ(proto.analyze_ClientData(256, RequestType_ReadData, &r, frames, {}, false), 0);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(toHex(*frames.front().frameBytes), "55 AA 00 01 00 00 00 00 00 00 00 00 00 00 02 13 04 00 6F 55");
        const auto &match = frames.front().match;
        EXPECT_EQ(match.matchKey, "3rd-proto");
        ASSERT_EQ(match.matchList.size(), 3u);
        EXPECT_EQ(match.matchList[0].value, "AA55");
        EXPECT_EQ(match.matchList[0].pos, 0);
        EXPECT_EQ(match.matchList[1].value, "1");
        EXPECT_EQ(match.matchList[1].pos, 3);
        EXPECT_EQ(match.matchList[2].value, std::to_string(0x556F));
        EXPECT_EQ(match.matchList[2].pos, 18);
    }
    {
        ProtoAnalyze3rd proto;
        ST_SendDeviceMsgList frames;
        auto w = request(1, hex("00 00 00 01"), 2, hex("AB CD"));
        w.sourceAddress = 0xFE;
        w.destinationAddress = 0xFF;
        ASSERT_EQ(proto.analyze_ClientData(256, RequestType_WriteData, &w, frames, {}, false), 0);
        EXPECT_EQ(toHex(*frames.front().frameBytes), "55 AA 00 01 FE FF 00 00 00 00 01 00 00 00 00 01 02 00 AB CD CF 58");
        EXPECT_EQ(frames.front().match.matchList[2].pos, 20);
    }
    // The serial probe: the 19th frame of an analyser reading register 2 of destination 0.
    {
        ProtoAnalyze3rd proto;
        ST_SendDeviceMsgList frames;
        auto probe = request(0, hex("02 00 00 00"), 2);
        probe.sourceAddress = 0xFE;
        for (int i = 0; i < 19; ++i)
            ASSERT_EQ(proto.analyze_ClientData(256, RequestType_ReadData, &probe, frames, {}, false), 0);
        EXPECT_EQ(toHex(*frames.back().frameBytes), "55 AA 00 13 FE 00 00 00 00 00 00 00 02 00 00 00 02 00 6A 56");
    }
}

TEST(Frames, HeadFieldsFromTheRequest)
{
    ProtoAnalyze3rd proto;
    ST_SendDeviceMsgList frames;
    auto r = request(0, hex("78 56 34 12"), 16);
    r.sourceAddress = 0xFE;
    r.destinationAddress = 3;
    r.deviceType = 4;
    r.portAddress = 5;
    r.reserved = 7;
    r.boardAddress = hex("21 43 65"); // only the first two bytes count
    ASSERT_EQ(proto.analyze_ClientData(256, RequestType_ReadData, &r, frames, {}, false), 0);
    EXPECT_EQ(toHex(frames.front().frameBytes->substr(0, 18)), "55 AA 00 01 FE 03 04 05 21 43 00 07 78 56 34 12 10 00");

    r.boardAddress = hex("09"); // a missing second byte is 0
    frames.clear();
    ASSERT_EQ(proto.analyze_ClientData(256, RequestType_ReadData, &r, frames, {}, false), 0);
    EXPECT_EQ(toHex(frames.front().frameBytes->substr(8, 2)), "09 00");
}

TEST(Frames, ChecksumWrapsAndLabelWraps)
{
    ProtoAnalyze3rd proto;
    ST_SendDeviceMsgList frames;
    // 0x5555 + the byte sum is 0x18068 here; the frame keeps its low 16 bits.
    auto w = request(1, hex("10 00 00 00"), 300, std::string(300, '\xFF'));
    ASSERT_EQ(proto.analyze_ClientData(512, RequestType_WriteData, &w, frames, {}, false), 0);
    const std::string &frame = *frames.front().frameBytes;
    ASSERT_EQ(frame.size(), 320u);
    EXPECT_EQ(toHex(frame.substr(318)), "68 80");
    EXPECT_TRUE(ProtoBase::reviseOk(frame, 0, frame.size()));

    auto r = request(0, hex("00 00 00 00"), 1);
    for (int i = 2; i <= 257; ++i)
        ASSERT_EQ(proto.analyze_ClientData(256, RequestType_ReadData, &r, frames, {}, false), 0);
    std::vector<std::string> all = frameBytes(frames);
    EXPECT_EQ(static_cast<uint8_t>(all[254][3]), 255); // frame 255
    EXPECT_EQ(static_cast<uint8_t>(all[255][3]), 0);   // frame 256
    EXPECT_EQ(static_cast<uint8_t>(all[256][3]), 1);   // frame 257
}

TEST(Frames, ChecksumIgnoresTheHead)
{
    const std::string request = hex("55 AA 00 01 00 00 00 00 00 00 00 00 00 00 02 13 04 00 6F 55");
    std::string reply = request;
    reply[0] = '\xAA';
    reply[1] = '\x55';
    EXPECT_TRUE(ProtoBase::reviseOk(request, 0, request.size()));
    EXPECT_TRUE(ProtoBase::reviseOk(reply, 0, reply.size()));
    reply[19] = '\x56';
    EXPECT_FALSE(ProtoBase::reviseOk(reply, 0, reply.size()));
    // A frame inside a longer buffer.
    const std::string buffer = hex("01 02 03") + request;
    EXPECT_TRUE(ProtoBase::reviseOk(buffer, 3, request.size()));
}

struct SplitCase
{
    const char *name;
    em_RequestType type;
    std::size_t total;
    std::size_t maxLen;
    bool selfIncreasing;
    std::vector<unsigned> lengths;
    std::vector<uint32_t> addresses;
};

TEST(Frames, SplittingOfLongRequests)
{
    const uint32_t a = 0x02000000;
    const std::vector<SplitCase> cases = {
        {"read 1000/256 increasing", RequestType_ReadData, 1000, 256, true, {256, 256, 256, 232}, {a, a + 256, a + 512, a + 768}},
        {"read 1000/256 fixed", RequestType_ReadData, 1000, 256, false, {256, 256, 256, 232}, {a, a, a, a}},
        {"read 512/256", RequestType_ReadData, 512, 256, true, {256, 256}, {a, a + 256}},
        {"write 600/256 increasing", RequestType_WriteData, 600, 256, true, {256, 256, 88}, {a, a + 256, a + 512}},
        {"write 600/256 fixed", RequestType_WriteData, 600, 256, false, {256, 256, 88}, {a, a, a}},
        {"read file 600/256 always increasing", RequestType_ReadFile, 600, 256, false, {256, 256, 88}, {a, a + 256, a + 512}},
        {"write file 600/256 always increasing", RequestType_WriteFile, 600, 256, false, {256, 256, 88}, {a, a + 256, a + 512}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string source = dir.filePath("source.bin").toStdString();
    std::string content;
    for (int i = 0; i < 600; ++i)
        content.push_back(static_cast<char>(i % 251));
    std::ofstream(source, std::ios::binary) << content;

    // All frames at once, or each built as the one before it is taken (as a port sends).
    for (const bool oneAtATime : {false, true})
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(oneAtATime ? "one at a time" : "all at once");
        ProtoAnalyze3rd proto;
        if (oneAtATime)
            proto.setFramesAhead(1);
        ST_SendDeviceMsgList frames;
        const bool write = c.type == RequestType_WriteData || c.type == RequestType_WriteFile;
        auto r = request(write ? 1 : 0, hex("00 00 00 02"), c.total,
                         c.type == RequestType_WriteData ? content.substr(0, c.total) : std::string());
        const std::string path = c.type == RequestType_WriteFile ? source : dir.filePath("target.bin").toStdString();
        ASSERT_EQ(proto.analyze_ClientData(c.maxLen, c.type, &r, frames, path, c.selfIncreasing), 0);
        std::vector<std::string> all;
        if (oneAtATime) {
            EXPECT_EQ(frames.size() + proto.framesToCome(), c.lengths.size());
            while (!frames.empty()) {
                EXPECT_EQ(frames.size(), 1u);
                all.push_back(*frames.front().frameBytes);
                frames.pop_front();
                ASSERT_EQ(proto.nextFrames(frames), 0);
            }
        } else {
            all = frameBytes(frames);
            EXPECT_EQ(proto.framesToCome(), 0u);
        }
        ASSERT_EQ(all.size(), c.lengths.size());
        std::string sent;
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(lengthField(all[i]), c.lengths[i]);
            EXPECT_EQ(addressOf(all[i]), c.addresses[i]);
            EXPECT_EQ(static_cast<uint8_t>(all[i][3]), i + 1);
            EXPECT_EQ(all[i].size(), 20 + (write ? c.lengths[i] : 0));
            if (write)
                sent += all[i].substr(18, c.lengths[i]);
        }
        if (write) {
            EXPECT_EQ(sent, content.substr(0, c.total));
        }
        EXPECT_EQ(proto.sendCount(), c.lengths.size());
    }
}

// Built one at a time, a write from a file holds only the frame being sent: the file is
// read as each frame is built, and a file that grew shorter meanwhile ends the request.
TEST(Frames, AFileIsReadAsItsFramesAreBuilt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string source = dir.filePath("source.bin").toStdString();
    std::ofstream(source, std::ios::binary) << std::string(600, 'a');
    for (ProtoBase *proto : std::initializer_list<ProtoBase *>{new ProtoAnalyze3rd, new ProtoAnalyze3rd_Quill}) {
        std::unique_ptr<ProtoBase> owned(proto);
        SCOPED_TRACE(proto->getMatchProtoKey());
        proto->setFramesAhead(1);
        std::ofstream(source, std::ios::binary) << std::string(600, 'a');
        ST_SendDeviceMsgList frames;
        auto r = request(1, hex("00 00 00 02"), 600, std::string(600, 'x'));
        ASSERT_EQ(proto->analyze_ClientData(256, RequestType_WriteFile, &r, frames, source, false), 0);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(proto->framesToCome(), 2u);
        const std::size_t head = frames.front().frameBytes->size() - 256 - 2;
        // The second piece changes before its frame is built, then the file is cut short.
        {
            std::fstream file(source, std::ios::binary | std::ios::in | std::ios::out);
            file.seekp(256);
            file << std::string(256, 'b');
        }
        frames.pop_front();
        ASSERT_EQ(proto->nextFrames(frames), 0);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames.front().frameBytes->substr(head, 256), std::string(256, 'b'));
        std::filesystem::resize_file(source, 520);
        frames.pop_front();
        EXPECT_NE(proto->nextFrames(frames), 0);
        EXPECT_TRUE(frames.empty());
        EXPECT_EQ(proto->framesToCome(), 0u);
    }
}

TEST(Frames, RequestsThatBuildNoFrame)
{
    QTemporaryDir dir;
    const std::string empty = dir.filePath("empty.bin").toStdString();
    std::ofstream(empty, std::ios::binary).close();
    struct Case
    {
        const char *name;
        em_RequestType type;
        INTER_ST::ThirdGenerationCommRequest_Data r;
        std::size_t maxLen;
        std::string path;
        int expected;
    };
    const std::vector<Case> cases = {
        {"write data shorter than its length", RequestType_WriteData, request(1, hex("00 00 00 00"), 12, std::string(10, 'x')), 256, {}, 16},
        {"read of length 0", RequestType_ReadData, request(0, hex("00 00 00 00"), 0), 256, {}, 16},
        {"read with 3 address bytes", RequestType_ReadData, request(0, hex("00 00 00"), 4), 256, {}, 13},
        {"write with 3 address bytes", RequestType_WriteData, request(1, hex("00 00 00"), 1, "x"), 256, {}, 13},
        {"read file with 3 address bytes", RequestType_ReadFile, request(0, hex("00 00 00"), 4), 256, dir.filePath("t").toStdString(), 13},
        {"write file with 3 address bytes", RequestType_WriteFile, request(1, hex("00 00 00"), 0), 256, empty, 13},
        {"write from an empty file", RequestType_WriteFile, request(1, hex("00 00 00 00"), 0), 256, empty, 17},
        {"write from a missing file", RequestType_WriteFile, request(1, hex("00 00 00 00"), 0), 256, dir.filePath("none").toStdString(), 17},
        {"largest length 0", RequestType_ReadData, request(0, hex("00 00 00 00"), 4), 0, {}, 16},
        {"unknown request type", static_cast<em_RequestType>(7), request(0, hex("00 00 00 00"), 4), 256, {}, 15},
        {"read/write code 2", RequestType_ReadData, request(2, hex("00 00 00 00"), 4), 256, {}, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProtoAnalyze3rd proto;
        ST_SendDeviceMsgList frames;
        auto r = c.r;
        EXPECT_EQ(proto.analyze_ClientData(c.maxLen, c.type, &r, frames, c.path, false), c.expected);
        EXPECT_TRUE(frames.empty());
    }
}

namespace {

// The client's 18-byte extended head: packet sum at 3, sequence at 7, extension length at 17.
std::string extHead(uint32_t sum, uint32_t sequence, uint8_t lenExplen)
{
    std::string head(18, '\0');
    for (int i = 0; i < 4; ++i) {
        head[3 + i] = static_cast<char>((sum >> (8 * i)) & 0xFF);
        head[7 + i] = static_cast<char>((sequence >> (8 * i)) & 0xFF);
    }
    head[17] = static_cast<char>(lenExplen);
    return head;
}

} // namespace

TEST(Frames, QuillFrames)
{
    {
        ProtoAnalyze3rd_Quill proto;
        ST_SendDeviceMsgList frames;
        auto r = request(0, hex("00 00 00 00"), 50, extHead(3, 2, 0));
        ASSERT_EQ(proto.analyze_ClientData(1024, RequestType_ReadData, &r, frames, {}, false), 0);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(toHex(*frames.front().frameBytes),
                  "55 AA 00 01 00 00 00 00 00 00 00 00 00 00 00 00 32 00 00 00 00 03 00 00 00 02 00 00 00 00 00 00 00 00 00 00 8D 55");
        EXPECT_EQ(frames.front().match.matchKey, "3rdQuill-proto");
        EXPECT_EQ(frames.front().match.matchList.size(), 2u);
        EXPECT_EQ(proto.packetSum(), 3u);
        EXPECT_EQ(proto.receivedCount(), 2u);
    }
    {
        // Packet sum 0: one reply completes it, and the sequence number sent is 0.
        ProtoAnalyze3rd_Quill proto;
        ST_SendDeviceMsgList frames;
        auto r = request(0, hex("00 00 00 00"), 20, extHead(0, 5, 0));
        ASSERT_EQ(proto.analyze_ClientData(1024, RequestType_ReadData, &r, frames, {}, false), 0);
        EXPECT_EQ(proto.packetSum(), 1u);
        EXPECT_EQ(proto.receivedCount(), 0u);
        EXPECT_EQ(toHex(frames.front().frameBytes->substr(21, 8)), "01 00 00 00 00 00 00 00");
    }
    {
        // A 40-byte write without extension: a 22-byte payload, 60 bytes in all.
        ProtoAnalyze3rd_Quill proto;
        ST_SendDeviceMsgList frames;
        std::string data = extHead(1, 0, 0);
        for (int i = 0; i < 22; ++i)
            data.push_back(static_cast<char>(0xA0 + i));
        auto w = request(1, hex("00 00 00 00"), 40, data);
        ASSERT_EQ(proto.analyze_ClientData(16, RequestType_WriteData, &w, frames, {}, false), 0);
        const std::string &frame = *frames.front().frameBytes;
        ASSERT_EQ(frame.size(), 60u);
        EXPECT_EQ(lengthField(frame), 40u);
        EXPECT_EQ(toHex(frame.substr(18, 2)), "16 00");
        EXPECT_EQ(frame.substr(36, 22), data.substr(18));
        EXPECT_TRUE(ProtoBase::reviseOk(frame, 0, frame.size()));
    }
    struct Case
    {
        const char *name;
        em_RequestType type;
        INTER_ST::ThirdGenerationCommRequest_Data r;
        std::size_t maxLen;
        int expected;
    };
    const std::vector<Case> refused = {
        {"head longer than the link allows", RequestType_ReadData, request(0, hex("00 00 00 00"), 40, extHead(1, 0, 10) + std::string(10, 'e')), 20, 16},
        {"length shorter than the head", RequestType_ReadData, request(0, hex("00 00 00 00"), 20, extHead(1, 0, 10) + std::string(10, 'e')), 1024, 16},
        {"2 address bytes", RequestType_ReadData, request(0, hex("00 00"), 40, extHead(1, 0, 0)), 1024, 13},
        {"request type 7", static_cast<em_RequestType>(7), request(0, hex("00 00 00 00"), 40, extHead(1, 0, 0)), 1024, 20},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        ProtoAnalyze3rd_Quill proto;
        ST_SendDeviceMsgList frames;
        auto r = c.r;
        EXPECT_EQ(proto.analyze_ClientData(c.maxLen, c.type, &r, frames, {}, false), c.expected);
        EXPECT_TRUE(frames.empty());
    }
}

TEST(Frames, QuillFileWrite)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("f.bin").toStdString();
    std::ofstream(path, std::ios::binary) << std::string(100, 'z');
    ProtoAnalyze3rd_Quill proto;
    ST_SendDeviceMsgList frames;
    // One piece that is longer than the request's own length is refused.
    auto w = request(1, hex("00 00 00 00"), 80, std::string(80, 'd'));
    EXPECT_EQ(proto.analyze_ClientData(128, RequestType_WriteFile, &w, frames, path, false), 13);
    // Split pieces carry no extended head: the payload length at 18 and the data at 36.
    frames.clear();
    EXPECT_EQ(proto.analyze_ClientData(64, RequestType_WriteFile, &w, frames, path, false), 0);
    const auto all = frameBytes(frames);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].size(), 38u + 64);
    EXPECT_EQ(all[1].size(), 38u + 36);
    EXPECT_EQ(toHex(all[1].substr(16, 4)), "24 00 24 00");
    EXPECT_EQ(addressOf(all[1]), 64u);
    EXPECT_EQ(all[1].substr(36, 36), std::string(36, 'z'));
    EXPECT_EQ(proto.analyze_ClientData(64, RequestType_WriteFile, &w, frames, dir.filePath("no").toStdString(), false), 23);
}
