// The hub and its analysers fed chunk by chunk, as a device link delivers bytes.
#include "clientfile.h"
#include "framebytes.h"
#include "protostub.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

using framebytes::hex;
using framebytes::reply;

namespace {

INTER_ST::ThirdGenerationCommRequest_Data readRequest(std::size_t length)
{
    INTER_ST::ThirdGenerationCommRequest_Data r;
    r.code = 0;
    r.registerUnitAddress = hex("00 00 00 01");
    r.validDataLength = length;
    return r;
}

// The hub with one request in flight; label tells which frame the device answers.
struct Hub
{
    ProtoStub stub;
    ST_SendDeviceMsgList frames;

    int start(const char *tag, em_RequestType type, std::size_t length, std::size_t maxLen = 256,
              const std::string &path = {}, std::shared_ptr<ClientFile> file = nullptr)
    {
        frames.clear();
        auto r = readRequest(length);
        if (std::string(tag) == "3rdQuill-proto")
            r.data = std::string(18, '\0');
        return stub.analyze_ClientData(static_cast<uint32_t>(maxLen), tag, type, &r, frames, path, std::move(file),
                                       true);
    }
    int feed(const char *tag, em_RequestType type, const std::string &bytes, std::size_t frame = 0)
    {
        auto it = frames.begin();
        std::advance(it, static_cast<long>(frame));
        return stub.analyze_DeviceData(tag, type, bytes, it->match);
    }
};

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

struct ChunkCase
{
    const char *name;
    std::vector<std::string> chunks;
    std::vector<int> results;
    std::size_t leftOver;
    std::string data;
};

TEST(Hub, StandardRepliesInChunks)
{
    const std::string good = reply(1, hex("11 22 33 44"));
    std::string badChecksum = good;
    badChecksum.back() ^= 0x01;
    const std::string report = framebytes::pushed(0x18, 0x00, hex("01 02"));
    const std::string mimic = framebytes::pushed(0x00, 0x00, hex("AA 55 00 01 11 22 33 44"), 1);
    // A reply to an older request whose checksum ends in 0x55, then the reply wanted:
    // "55 AA" across the two frames must not be taken for a head.
    const std::string stale = framebytes::withChecksum(hex("AA 55 00 05 00 00 00 00 00 00 00 00 00 00 00 01 00 00"));
    ASSERT_EQ(static_cast<uint8_t>(stale.back()), 0x55);
    std::vector<std::string> byteByByte;
    for (char c : good)
        byteByByte.emplace_back(1, c);
    std::vector<int> byteByByteResults(good.size() - 1, 255);
    byteByByteResults.push_back(0);
    const std::vector<ChunkCase> cases = {
        {"whole reply", {good}, {0}, 0, hex("11 22 33 44")},
        {"split across chunks", {good.substr(0, 7), good.substr(7)}, {255, 0}, 0, hex("11 22 33 44")},
        {"split byte by byte", byteByByte, byteByByteResults, 0, hex("11 22 33 44")},
        {"stray bytes before", {hex("00 13 AA 55 7F") + good}, {0}, 0, hex("11 22 33 44")},
        {"stray head with a huge length before", {hex("AA 55 00 01 00 FE 00 00 00 00 00 00 00 00 00 00 FF FF") + good}, {0}, 0, hex("11 22 33 44")},
        {"bad checksum", {badChecksum}, {255}, 24, {}},
        {"wrong label", {reply(2, hex("11 22 33 44"))}, {255}, 24, {}},
        {"stale reply with 0x55 checksum byte then the reply", {stale + good}, {0}, 0, hex("11 22 33 44")},
        {"report after the reply is kept", {good + report}, {0}, report.size(), hex("11 22 33 44")},
        // A frame of the device's own (55 AA) with the reply's label and code, whose data
        // holds the reply head: the head must stand at its place, or the device's frame
        // would be taken for the reply.
        {"report with the label and the head bytes in its data", {mimic}, {255}, mimic.size(), {}},
        {"refused frame (ack 1) still answers", {reply(1, hex("11 22 33 44"), 0, 1)}, {0}, 0, hex("11 22 33 44")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Hub hub;
        ASSERT_EQ(hub.start("3rd-proto", RequestType_ReadData, 4), 0);
        std::vector<int> results;
        for (const auto &chunk : c.chunks)
            results.push_back(hub.feed("3rd-proto", RequestType_ReadData, chunk));
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(hub.stub.bufferedSize(), c.leftOver);
        if (c.results.back() == 0) {
            const auto package = hub.stub.getReplyPackage("3rd-proto");
            ASSERT_TRUE(package);
            EXPECT_EQ(package->data, c.data);
            EXPECT_EQ(package->validDataLength, 4u);
        }
    }
}

TEST(Hub, RepliesOfASplitReadGatherInOrder)
{
    Hub hub;
    ASSERT_EQ(hub.start("3rd-proto", RequestType_ReadData, 6, 4), 0);
    ASSERT_EQ(hub.frames.size(), 2u);
    EXPECT_EQ(hub.feed("3rd-proto", RequestType_ReadData, reply(1, hex("01 02 03 04")), 0), 0);
    EXPECT_EQ(hub.feed("3rd-proto", RequestType_ReadData, reply(2, hex("05 06")), 1), 0);
    const auto package = hub.stub.getReplyPackage("3rd-proto");
    EXPECT_EQ(package->data, hex("01 02 03 04 05 06"));
    EXPECT_EQ(package->validDataLength, 6u);
    // The reply's head fields come from the request.
    EXPECT_EQ(package->headFlag[0], 0xAA);
    EXPECT_EQ(package->headFlag[1], 0x55);
    EXPECT_EQ(package->registerUnitAddress, hex("00 00 00 01"));
    EXPECT_EQ(package->ack, 0);
}

TEST(Hub, QuillRepliesInChunks)
{
    std::string data = std::string(18, '\0') + hex("AB CD");
    const std::string good = reply(1, data);
    std::string bad = good;
    bad.back() ^= 0x01;
    struct Case
    {
        const char *name;
        std::vector<std::string> chunks;
        std::vector<int> results;
    };
    const std::vector<Case> cases = {
        {"whole", {good}, {0}},
        {"split", {good.substr(0, 30), good.substr(30)}, {255, 0}},
        {"stray before", {hex("55 01 02") + good}, {0}},
        {"bad checksum", {bad}, {255}},
        {"wrong label", {reply(7, data)}, {255}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Hub hub;
        ASSERT_EQ(hub.start("3rdQuill-proto", RequestType_ReadData, 20), 0);
        std::vector<int> results;
        for (const auto &chunk : c.chunks)
            results.push_back(hub.feed("3rdQuill-proto", RequestType_ReadData, chunk));
        EXPECT_EQ(results, c.results);
        if (c.results.back() == 0) {
            const auto package = hub.stub.getReplyPackage("3rdQuill-proto");
            EXPECT_EQ(package->data, data);
            EXPECT_EQ(package->validDataLength, 20u);
            EXPECT_EQ(hub.stub.bufferedSize(), 0u);
        }
    }
}

TEST(Hub, CallsThatAnalyseNothing)
{
    Hub hub;
    ASSERT_EQ(hub.start("3rd-proto", RequestType_ReadData, 4), 0);
    EXPECT_EQ(hub.feed("3rd-proto", RequestType_ReadData, {}), 5);
    EXPECT_EQ(hub.stub.bufferedSize(), 0u);
    EXPECT_EQ(hub.stub.analyze_DeviceData("4th-proto", RequestType_ReadData, "x", hub.frames.front().match), 1);
    auto r = readRequest(4);
    ST_SendDeviceMsgList frames;
    EXPECT_EQ(hub.stub.analyze_ClientData(256, "4th-proto", RequestType_ReadData, &r, frames, {}, false), 1);
    EXPECT_FALSE(hub.stub.getReplyPackage("4th-proto"));
    // Noise never grows the buffer past its cap.
    const std::string noise(70000, '\x01');
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(hub.feed("3rd-proto", RequestType_ReadData, noise), 255);
    EXPECT_LE(hub.stub.bufferedSize(), ProtoBase::kMaxBufferedBytes);
    hub.stub.clearRecvDeviceData();
    EXPECT_EQ(hub.stub.bufferedSize(), 0u);
}

TEST(Hub, GeneralReplyTest)
{
    std::size_t length = 99;
    EXPECT_TRUE(ProtoStub::isGeneralThirdPackage(reply(1, {}), length));
    EXPECT_EQ(length, 20u);
    const std::string four = reply(1, hex("01 02 03 04"));
    EXPECT_FALSE(ProtoStub::isGeneralThirdPackage(four.substr(0, 23), length));
    EXPECT_TRUE(ProtoStub::isGeneralThirdPackage(four + "tail", length));
    EXPECT_EQ(length, 24u);
    EXPECT_FALSE(ProtoStub::isGeneralThirdPackage(framebytes::pushed(0x18, 0, "ab"), length));
}

TEST(Hub, ReadIntoAFile)
{
    for (const char *tag : {"3rd-proto", "3rdQuill-proto"}) {
        SCOPED_TRACE(tag);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string path = dir.filePath("edid.dat").toStdString();
        std::ofstream(path, std::ios::binary) << "old content";
        const auto filesInDir = [&] {
            return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size();
        };

        // Two pieces: the old file stays until the second reply has arrived.
        Hub hub;
        ASSERT_EQ(hub.start(tag, RequestType_ReadFile, 6, 4, path), 0);
        ASSERT_EQ(hub.frames.size(), 2u);
        EXPECT_EQ(hub.feed(tag, RequestType_ReadFile, reply(1, hex("01 02 03 04")), 0), 0);
        EXPECT_EQ(readFile(path), "old content");
        EXPECT_EQ(hub.feed(tag, RequestType_ReadFile, reply(2, hex("05 06")), 1), 0);
        EXPECT_EQ(readFile(path), hex("01 02 03 04 05 06"));
        EXPECT_EQ(filesInDir(), 1);

        // A read that ends early (a time-out: the core ends the request) leaves the file
        // untouched and no other file behind; so does a new request that finds one unfinished.
        ASSERT_EQ(hub.start(tag, RequestType_ReadFile, 6, 4, path), 0);
        EXPECT_EQ(hub.feed(tag, RequestType_ReadFile, reply(3, hex("AA AA AA AA")), 0), 0);
        hub.stub.endRequest();
        EXPECT_EQ(readFile(path), hex("01 02 03 04 05 06"));
        EXPECT_EQ(filesInDir(), 1);
        ASSERT_EQ(hub.start(tag, RequestType_ReadFile, 6, 4, path), 0);
        EXPECT_EQ(hub.feed(tag, RequestType_ReadFile, reply(5, hex("AA AA AA AA")), 0), 0);
        ASSERT_EQ(hub.start(tag, RequestType_ReadData, 20), 0);
        EXPECT_EQ(readFile(path), hex("01 02 03 04 05 06"));
        EXPECT_EQ(filesInDir(), 1);

        // A refused frame fails the read: the file stays.
        ASSERT_EQ(hub.start(tag, RequestType_ReadFile, 2, 4, path), 0);
        EXPECT_EQ(hub.feed(tag, RequestType_ReadFile, reply(8, hex("EE EE"), 0, 3), 0), 0);
        EXPECT_EQ(readFile(path), hex("01 02 03 04 05 06"));
        EXPECT_EQ(filesInDir(), 1);

        // A new file left by a server that was killed goes when the next read into that
        // name begins.
        const std::string left = dir.filePath(".edid.dat.part-Ab12Cd").toStdString();
        std::ofstream(left) << "left";
        ASSERT_EQ(hub.start(tag, RequestType_ReadFile, 2, 4, path), 0);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(left)));
        hub.stub.endRequest();

        // Every reply arrived but the name came to stand for something other than a
        // regular file after the request was checked: it is left as it is, the last
        // reply says so, its bytes are taken and no other file stays.
        const std::string elsewhere = dir.filePath("elsewhere.dat").toStdString();
        std::ofstream(elsewhere) << "elsewhere";
        const struct
        {
            const char *what;
            std::function<bool(const std::string &)> put;
        } swaps[] = {
            {"a folder", [](const std::string &at) { return ::mkdir(at.c_str(), 0755) == 0; }},
            {"a link to a file", [&](const std::string &at) { return ::symlink(elsewhere.c_str(), at.c_str()) == 0; }},
            {"a FIFO", [](const std::string &at) { return ::mkfifo(at.c_str(), 0644) == 0; }},
        };
        uint8_t label = 10;
        for (const auto &swap : swaps) {
            SCOPED_TRACE(swap.what);
            const std::string blocked = dir.filePath("blocked").toStdString();
            std::string reason;
            auto target = ClientFile::openTarget(blocked, reason);
            ASSERT_TRUE(target) << reason;
            ASSERT_TRUE(swap.put(blocked));
            ASSERT_EQ(hub.start(tag, RequestType_ReadFile, 2, 4, blocked, target), 0);
            EXPECT_EQ(hub.feed(tag, RequestType_ReadFile, reply(label++, hex("01 02")), 0), 24);
            EXPECT_EQ(hub.stub.bufferedSize(), 0u);
            hub.stub.endRequest();
            struct stat status{};
            ASSERT_EQ(::lstat(blocked.c_str(), &status), 0);
            EXPECT_FALSE(S_ISREG(status.st_mode));
            EXPECT_EQ(readFile(elsewhere), "elsewhere");
            EXPECT_EQ(filesInDir(), 3) << "the file, the one elsewhere and what was swapped in";
            ASSERT_TRUE(QDir(dir.path()).rmdir("blocked") || QFile::remove(QString::fromStdString(blocked)));
        }

        // A folder that cannot take the file fails the request at once.
        EXPECT_EQ(hub.start(tag, RequestType_ReadFile, 4, 4, dir.filePath("missing/x.dat").toStdString()), 17);
    }
}
