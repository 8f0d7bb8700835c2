// The emulator on its links (TCP, pseudo-terminal, UDP), against request frames and
// the reply frames a device must give, written out by hand.
#include "emulateddevice.h"
#include "support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <thread>

using namespace devemu;
using devemutest::hex;
using devemutest::operator+;
using devemutest::TcpClient;

namespace {

// The expected frames depend on these values: model id 0x2001 comes back as 01 20, and the packet
// length 1024 is what makes a read of 1025 bytes (01 04) too long.
DeviceConfig testConfig()
{
    DeviceConfig c;
    c.identity.modelId = 0x2001;
    c.identity.maxPacketLength = 1024;
    return c;
}

// Each test gets a fresh device and connection, so counters start at zero and memory starts empty.
// `device` is declared before `client` and therefore destroyed after it: the client hangs up while
// the device still exists.
class DevemuTcp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        ASSERT_TRUE(device.startTcp(0)) << device.lastError();
        ASSERT_NE(device.tcpPort(), 0);
        client = std::make_unique<TcpClient>("127.0.0.1", device.tcpPort());
        ASSERT_TRUE(client->connected());
        // connect() can succeed before the emulator has accepted the connection. Tests that push a
        // report without sending a request first need the device to know the client already.
        ASSERT_TRUE(device.waitForConnections(1, 2000));
    }

    EmulatedDevice device{testConfig()};
    std::unique_ptr<TcpClient> client;
};

// Read 4 bytes at 0x13020000, label 1, from the server (0xFE) to device 0.
const Bytes kRead4 = hex("55 AA 00 01 FE 00 00 00 00 00 00 00 00 00 02 13 04 00 6D 56");
// The checksum is the same as the request's: swapping source and destination leaves the sum
// unchanged, and the four data bytes are zero.
const Bytes kRead4Reply = hex("AA 55 00 01 00 FE 00 00 00 00 00 00 00 00 02 13 04 00 00 00 00 00 6D 56");

} // namespace

// The rows run in order over one connection and share the device's memory. The write of 11 22 33
// 44 feeds the read after it, and the 200 bytes of FF must be read back before the quill writes,
// which land inside that range at 0x13020010 and 0x13020020. Moving a row can change the replies
// to later ones.
TEST_F(DevemuTcp, AnswersRequestTable)
{
    struct Row {
        const char *what;
        Bytes request;
        Bytes reply; // empty: the device stays silent
    };
    const Bytes ff200(200, 0xFF);
    // In a quill frame the length field covers the 18-byte extended head too. A read with 0x16 =
    // 22 asks for 22 - 18 = 4 register bytes; with two extension bytes the field is 0x18 = 24, and
    // 24 - 18 - 2 is again 4. The last write announces a payload of 3 but stores two bytes, 01 02,
    // because its first payload byte, E1, is the extension.
    const Row rows[] = {
        {"serial probe reads the model id",
         hex("55 AA 00 13 FE 00 00 00 00 00 00 00 02 00 00 00 02 00 6A 56"),
         hex("AA 55 00 13 00 FE 00 00 00 00 00 00 02 00 00 00 02 00 01 20 8B 56")},
        {"read of memory never written", kRead4, kRead4Reply},
        {"write is acknowledged without data",
         hex("55 AA 00 02 FE 00 00 00 00 00 01 00 00 00 02 13 04 00 11 22 33 44 19 57"),
         hex("AA 55 00 02 00 FE 00 00 00 00 01 00 00 00 02 13 00 00 6B 56")},
        {"read gives back what was written",
         hex("55 AA 00 03 FE 00 00 00 00 00 00 00 00 00 02 13 04 00 6F 56"),
         hex("AA 55 00 03 00 FE 00 00 00 00 00 00 00 00 02 13 04 00 11 22 33 44 19 57")},
        {"connection check reads the identity block's start, label 255",
         hex("55 AA 00 FF FE 00 00 00 00 00 00 00 00 00 00 00 04 00 56 57"),
         hex("AA 55 00 FF 00 FE 00 00 00 00 00 00 00 00 00 00 04 00 00 00 01 20 77 57")},
        {"sort write to every device",
         hex("55 AA 00 06 FE FF 00 00 00 00 01 00 00 00 00 01 01 00 00 5B 57"),
         hex("AA 55 00 06 FF FE 00 00 00 00 01 00 00 00 00 01 00 00 5A 57")},
        {"no device at destination 1", hex("55 AA 00 07 FE 01 00 00 00 00 00 00 00 00 00 00 44 00 9F 56"), {}},
        {"read longer than the device takes is refused",
         hex("55 AA 00 07 FE 00 00 00 00 00 00 00 00 00 02 13 01 04 74 56"),
         hex("AA 55 04 07 00 FE 00 00 00 00 00 00 00 00 02 13 00 00 73 56")},
        {"write whose checksum wraps",
         hex("55 AA 00 08 FE 00 00 00 00 00 01 00 00 00 02 13 C8 00") + ff200 + hex("71 1E"),
         hex("AA 55 00 08 00 FE 00 00 00 00 01 00 00 00 02 13 00 00 71 56")},
        {"read whose reply checksum wraps",
         hex("55 AA 00 09 FE 00 00 00 00 00 00 00 00 00 02 13 C8 00 39 57"),
         hex("AA 55 00 09 00 FE 00 00 00 00 00 00 00 00 02 13 C8 00") + ff200 + hex("71 1E")},
        // Quill: reserved byte '0'; extended head with packet sum 1, no extension.
        {"quill write stores the payload",
         hex("55 AA 00 0B FE 00 00 00 00 00 01 30 10 00 02 13 16 00"
             " 04 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 AA BB CC DD DD 59"),
         hex("AA 55 00 0B 00 FE 00 00 00 00 01 30 10 00 02 13 12 00"
             " 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 C7 56")},
        {"quill read: extended head, then the register bytes",
         hex("55 AA 00 0A FE 00 00 00 00 00 00 30 10 00 02 13 16 00"
             " 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 C9 56"),
         hex("AA 55 00 0A 00 FE 00 00 00 00 00 30 10 00 02 13 16 00"
             " 04 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 AA BB CC DD DB 59")},
        {"quill read with two extension bytes",
         hex("55 AA 00 0C FE 00 00 00 00 00 00 30 10 00 02 13 18 00"
             " 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 02 E1 E2 92 58"),
         hex("AA 55 00 0C 00 FE 00 00 00 00 00 30 10 00 02 13 16 00"
             " 04 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 AA BB CC DD DD 59")},
        {"quill write skips its extension byte",
         hex("55 AA 00 0D FE 00 00 00 00 00 01 30 20 00 02 13 16 00"
             " 03 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 01 E1 01 02 C5 57"),
         hex("AA 55 00 0D 00 FE 00 00 00 00 01 30 20 00 02 13 12 00"
             " 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 D9 56")},
    };
    for (const Row &row : rows) {
        ASSERT_TRUE(client->send(row.request)) << row.what;
        // For a silent row, asking for one byte makes the call wait the full 300 ms, so a reply
        // that should not come would be caught here and not be taken for the next row's.
        const Bytes got = client->receive(row.reply.empty() ? 1 : row.reply.size(), row.reply.empty() ? 300 : 2000);
        EXPECT_EQ(got, row.reply) << row.what;
    }
    EXPECT_EQ(device.readMemory({0, 0, 0, 0}, 0x13020010, 4), hex("AA BB CC DD"));
    EXPECT_EQ(device.readMemory({0, 0, 0, 0}, 0x13020020, 2), hex("01 02"));
    // Counts every row, also the one left unanswered and the one refused.
    EXPECT_EQ(device.requestCount(), std::size(rows));
    EXPECT_EQ(device.badChecksumCount(), 0u);
}

// Every row sends the same read, so a difference in the reply comes from the fault alone. The
// wrong-label reply has its checksum raised with the label, 6D to 6E, and so is a valid frame; the
// bad-checksum reply has the same ending but unchanged content.
TEST_F(DevemuTcp, FaultsChangeOnlyTheirFrame)
{
    const Bytes report = hex("55 AA 00 05 00 FE 00 00 00 00 10 00 00 00 02 13 02 00 01 02 82 56");
    struct Row {
        const char *what;
        Fault fault;
        Bytes expected; // empty: silence
    };
    const Row rows[] = {
        {"nak", Fault::nak(0x02), hex("AA 55 02 01 00 FE 00 00 00 00 00 00 00 00 02 13 00 00 6B 56")},
        {"bad checksum", Fault::badChecksum(),
         hex("AA 55 00 01 00 FE 00 00 00 00 00 00 00 00 02 13 04 00 00 00 00 00 6E 56")},
        {"wrong label", Fault::wrongLabel(),
         hex("AA 55 00 02 00 FE 00 00 00 00 00 00 00 00 02 13 04 00 00 00 00 00 6E 56")},
        {"stray bytes first", Fault::strayBytes(hex("01 02 03")), hex("01 02 03") + kRead4Reply},
        {"a report in the same chunk", Fault::frameAfter(report), kRead4Reply + report},
        {"delay", Fault::delay(300), kRead4Reply},
        {"split byte by byte", Fault::splitBytes(20), kRead4Reply},
        {"silence", Fault::silence(), {}},
    };
    // Faults are tied to request numbers, counted from 1, so row i meets request i + 1. This holds
    // only while the loop below sends exactly one request per row and nothing is sent before it.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        device.injectFault(i + 1, rows[i].fault);

    for (const Row &row : rows) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(client->send(kRead4)) << row.what;
        if (row.expected.empty()) {
            EXPECT_EQ(client->receive(1, 300), Bytes()) << row.what;
            continue;
        }
        // The first chunk is kept apart because its size shows how the device wrote the reply. If
        // it already holds everything, the next call is asked for 0 bytes and returns without
        // waiting.
        const Bytes first = client->receiveOnce(2000);
        const Bytes all = first + client->receive(row.expected.size() - first.size());
        EXPECT_EQ(all, row.expected) << row.what;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (row.fault.kind == Fault::Kind::Delay) {
            // The limit is 20 ms below the delay set, to leave room for timer tolerance.
            EXPECT_GE(elapsed, std::chrono::milliseconds(280)) << row.what;
        }
        if (row.fault.kind == Fault::Kind::SplitBytes) {
            EXPECT_EQ(first.size(), 1u) << row.what;
        }
        if (row.fault.kind == Fault::Kind::FrameAfter) {
            // Reply and report, 24 + 22 = 46 bytes, must come out of a single recv.
            EXPECT_EQ(first.size(), row.expected.size()) << "one chunk";
        }
    }
    // The frame after the faulted ones is answered plainly.
    ASSERT_TRUE(client->send(kRead4));
    EXPECT_EQ(client->receive(kRead4Reply.size()), kRead4Reply);
    // A NAK refuses a write: nothing is stored.
    device.injectFault(device.requestCount() + 1, Fault::nak());
    ASSERT_TRUE(client->send(hex("55 AA 00 02 FE 00 00 00 00 00 01 00 00 00 02 13 04 00 11 22 33 44 19 57")));
    // at() throws when no reply came, so a missing answer fails the test instead of reading past
    // the end. Byte 2 is the status: 00 for success, otherwise the code of the refusal.
    EXPECT_EQ(client->receive(20).at(2), 0x01);
    EXPECT_EQ(device.readMemory({0, 0, 0, 0}, 0x13020000, 4), Bytes(4, 0));
    // A fault aimed at a register passes a frame elsewhere by and takes only the first
    // frame that names it.
    device.injectFaultAtAddress(0x13020000, Fault::nak(0x03));
    const Bytes check = hex("55 AA 00 FF FE 00 00 00 00 00 00 00 00 00 00 00 04 00 56 57");
    ASSERT_TRUE(client->send(check));
    EXPECT_EQ(client->receive(24).at(2), 0x00);
    ASSERT_TRUE(client->send(kRead4));
    EXPECT_EQ(client->receive(20), hex("AA 55 03 01 00 FE 00 00 00 00 00 00 00 00 02 13 00 00 6C 56"));
    ASSERT_TRUE(client->send(kRead4));
    EXPECT_EQ(client->receive(kRead4Reply.size()), kRead4Reply);
}

// Each row opens its own connection beside the fixture's client. The first exchange proves that
// the device has accepted the connection, so there is something to close, and it brings
// requestCount() up to date before `act` computes the number of the next request.
TEST_F(DevemuTcp, ClosesAndResetsConnectionsYetKeepsListening)
{
    struct Row {
        const char *what;
        std::function<void()> act; // done after a first exchange
        bool request;              // whether a request follows (a send would consume a reset)
        int status;                // what the client's next receive sees
    };
    const Row rows[] = {
        {"close instead of reply", [this] { device.injectFault(device.requestCount() + 1, Fault::close()); }, true, -1},
        {"reset instead of reply", [this] { device.injectFault(device.requestCount() + 1, Fault::reset()); }, true, -2},
        {"close from the test", [this] { device.closeConnections(); }, false, -1},
        {"reset from the test", [this] { device.resetConnections(); }, false, -2},
    };
    for (const Row &row : rows) {
        TcpClient c("127.0.0.1", device.tcpPort());
        ASSERT_TRUE(c.connected()) << row.what;
        ASSERT_TRUE(c.send(kRead4));
        EXPECT_EQ(c.receive(kRead4Reply.size()), kRead4Reply) << row.what;
        row.act();
        // The result is not checked, as this request only serves to trigger the fault; the outcome
        // is read from the receive below.
        if (row.request)
            c.send(kRead4);
        int status = 0;
        c.receiveOnce(2000, &status);
        EXPECT_EQ(status, row.status) << row.what;
        if (row.status == -2) {
            EXPECT_EQ(c.lastErrno, ECONNRESET) << row.what;
        }
    }
    // One connection from the fixture plus one per row: the listener went on accepting after each
    // close and reset.
    EXPECT_EQ(device.acceptedCount(), 1u + std::size(rows));
}

TEST_F(DevemuTcp, StoresEachPieceAtItsOwnAddress)
{
    // A 600-byte write cut into 256 + 256 + 88, once with increasing addresses and
    // once all at the same address; then the increasing read back in three pieces.
    Bytes pattern(600);
    // The value repeats every 256 bytes, since 7 * 256 is a multiple of 256: pattern[88] and
    // pattern[344] are both 105.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const auto piece = [&](std::size_t from, std::size_t size) {
        return Bytes(pattern.begin() + static_cast<long>(from), pattern.begin() + static_cast<long>(from + size));
    };
    const std::uint32_t a = 0x14000000;
    const std::uint32_t b = 0x15000000;
    const std::size_t offsets[] = {0, 256, 512};
    const std::size_t sizes[] = {256, 256, 88};
    std::uint8_t label = 1;
    // Each acknowledgement, 20 bytes without data, is awaited before the next piece goes out, so
    // the pieces are stored and logged in the order sent.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(client->send(frame::writeRequest(label++, 0, a + offsets[i], piece(offsets[i], sizes[i]))));
        ASSERT_EQ(client->receive(20).size(), 20u);
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(client->send(frame::writeRequest(label++, 0, b, piece(offsets[i], sizes[i]))));
        ASSERT_EQ(client->receive(20).size(), 20u);
    }
    EXPECT_EQ(device.readMemory({0, 0, 0, 0}, a, 600), pattern);
    // Each write at `b` covers the one before it. The last piece replaces the first 88 bytes, and
    // the other 168 stay from the second piece, pattern bytes 344 to 511. Because the pattern
    // repeats every 256 bytes, these equal bytes 88 to 255, which is what piece(88, 168) gives.
    EXPECT_EQ(device.readMemory({0, 0, 0, 0}, b, 256), piece(512, 88) + piece(88, 168));

    Bytes readBack;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(client->send(frame::readRequest(label++, 0, a + offsets[i], static_cast<std::uint16_t>(sizes[i]))));
        const Bytes reply = client->receive(20 + sizes[i]);
        ASSERT_EQ(reply.size(), 20 + sizes[i]);
        // Drops the 18-byte head and the 2-byte checksum, leaving the register bytes.
        readBack.insert(readBack.end(), reply.begin() + 18, reply.end() - 2);
    }
    EXPECT_EQ(readBack, pattern);

    // The log is in order of arrival: entries 0 to 2 are the writes at `a`, 3 to 5 the writes at
    // `b`, and 6 to 8 the reads.
    const auto log = device.requests();
    ASSERT_EQ(log.size(), 9u);
    EXPECT_EQ(log[1].head.address, a + 256);
    EXPECT_EQ(log[2].head.address, a + 512);
    EXPECT_EQ(log[5].head.address, b);
    EXPECT_EQ(log[5].registerData, piece(512, 88));
    EXPECT_EQ(log[8].head.length, 88);
}

TEST_F(DevemuTcp, PushesReportsAndTakesAcknowledgements)
{
    const Bytes report = hex("55 AA 00 05 00 FE 00 00 00 00 10 00 00 00 02 13 02 00 01 02 82 56");
    EXPECT_EQ(device.pushReport(report), 1u);
    EXPECT_EQ(client->receive(report.size()), report);
    // The server's acknowledgement: addresses swapped, no data; sent in one chunk
    // with the next request, which must still be answered.
    const Bytes ack = hex("AA 55 00 05 FE 00 00 00 00 00 10 00 00 00 02 13 00 00 7D 56");
    // The acknowledgement has length 0, so it ends after 20 bytes and the request begins right
    // behind it. It gets no answer of its own: the next bytes the client sees are the reply to the
    // read.
    ASSERT_TRUE(client->send(ack + kRead4));
    EXPECT_EQ(client->receive(kRead4Reply.size()), kRead4Reply);
    ASSERT_TRUE(device.waitForAcknowledgements(1, 2000));
    EXPECT_EQ(device.acknowledgements().front(), ack);
}

TEST_F(DevemuTcp, APanelChangeIsStoredAndReportedAsTheDeviceDoes)
{
    // The take command register changed at the device.
    EXPECT_EQ(device.pushRegisterChange(RegisterSpace{0, 0, 0, 0}, 0x1300002D, Bytes{1}), 1u);
    // 18 head bytes, one data byte and 2 checksum bytes. The label in byte 3 is left unchecked, so
    // the test does not depend on which one the device picks.
    const Bytes report = client->receive(21);
    ASSERT_EQ(report.size(), 21u);
    EXPECT_EQ(report[0], 0x55);
    EXPECT_EQ(report[1], 0xAA);
    EXPECT_EQ(report[5], 0xFE);   // to the server
    EXPECT_EQ(report[10], 0x18);  // pushed, no acknowledgement wanted
    EXPECT_EQ(frame::readLe32(report.data() + 12), 0x1300002Du);
    EXPECT_EQ(frame::readLe16(report.data() + 16), 1);
    EXPECT_EQ(report[18], 1);
    EXPECT_TRUE(frame::checksumOk(report.data(), report.size()));
    EXPECT_EQ(device.readMemory(RegisterSpace{0, 0, 0, 0}, 0x1300002D, 1), Bytes{1});
}

TEST_F(DevemuTcp, ResynchronisesAfterNoiseAndBadFrames)
{
    // Noise, a request with a wrong checksum, a request split over two sends.
    Bytes badRead = kRead4;
    // The right ending is 6D 56, so only the high checksum byte is wrong. The frame must be
    // counted as bad, get no reply and not hide the start of the good request behind it.
    badRead.back() = 0x57;
    ASSERT_TRUE(client->send(hex("00 13 37") + badRead + Bytes(kRead4.begin(), kRead4.begin() + 7)));
    // The pause gives the emulator time to read the first 7 bytes alone; without it both sends
    // could arrive together and the split would go untested.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(client->send(Bytes(kRead4.begin() + 7, kRead4.end())));
    // Asking for one byte more than the reply holds keeps the client listening for the full 500
    // ms, which shows that the noise and the bad frame brought no second reply.
    EXPECT_EQ(client->receive(kRead4Reply.size() + 1, 500), kRead4Reply);
    EXPECT_EQ(device.requestCount(), 1u);
    EXPECT_EQ(device.badChecksumCount(), 1u);
}

// One connection reaches every device of the cascade, chosen by the destination in byte 5. With
// nakAbsentDevices set, an absent destination gets a refusal; in the request table above, without
// it, the same kind of query meets silence.
TEST(DevemuCascade, AnswersEachIndexAndRefusesAbsentOnes)
{
    DeviceConfig config = testConfig();
    config.cascadeCount = 2;
    config.nakAbsentDevices = true;
    EmulatedDevice device(config);
    ASSERT_TRUE(device.startTcp(0));
    TcpClient c("127.0.0.1", device.tcpPort());
    // Cascade queries: read 68 bytes at register 0 from destinations 0, 1 and 2.
    const Bytes queries[] = {
        hex("55 AA 00 01 FE 00 00 00 00 00 00 00 00 00 00 00 44 00 98 56"),
        hex("55 AA 00 02 FE 01 00 00 00 00 00 00 00 00 00 00 44 00 9A 56"),
        hex("55 AA 00 03 FE 02 00 00 00 00 00 00 00 00 00 00 44 00 9C 56"),
    };
    for (int index = 0; index < 2; ++index) {
        ASSERT_TRUE(c.send(queries[index]));
        // 18 head bytes, the 68-byte identity block and 2 checksum bytes.
        const Bytes reply = c.receive(88);
        ASSERT_EQ(reply.size(), 88u) << index;
        const Bytes labelAndAddresses{static_cast<std::uint8_t>(index + 1), static_cast<std::uint8_t>(index), 0xFE};
        EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 6), hex("AA 55 00") + labelAndAddresses);
        const Bytes block(reply.begin() + 18, reply.end() - 2);
        const Bytes indexAndCount{static_cast<std::uint8_t>(index), 2};
        EXPECT_EQ(Bytes(block.begin() + 2, block.begin() + 12), hex("01 20 03 00 A8 00 04 00") + indexAndCount);
        // Byte 29 is the last of the serial number at 22 to 29, and byte 67 the last of the MAC
        // address at 62 to 67. Both end in 1 for index 0 and in 2 for index 1.
        EXPECT_EQ(block[29], 0x01 + index) << "serial numbers differ per index";
        EXPECT_EQ(block[67], 0x01 + index) << "MAC addresses differ per index";
    }
    ASSERT_TRUE(c.send(queries[2]));
    // Status 01, label 3, source 2 and no data: the refusal carries the address of the absent
    // device.
    EXPECT_EQ(c.receive(20), hex("AA 55 01 03 02 FE 00 00 00 00 00 00 00 00 00 00 00 00 59 56"));
}

TEST(DevemuSeveral, DevicesOnDifferentAddressesKeepTheirOwnState)
{
    DeviceConfig first = testConfig();
    DeviceConfig second = testConfig();
    second.bindAddress = "127.0.0.2";
    second.identity.modelId = 0x3002;
    // Same port, other address. The port is known free on 127.0.0.1 only: another test
    // may hold it on 127.0.0.2, so a port taken there is tried again with another one.
    std::unique_ptr<EmulatedDevice> deviceA, deviceB;
    // Every attempt builds both devices anew, so `deviceA` gets another port. A failed attempt
    // resets `deviceB`, and the check after the loop therefore sees null when all 20 have failed.
    for (int attempt = 0; attempt < 20; ++attempt) {
        deviceA = std::make_unique<EmulatedDevice>(first);
        deviceB = std::make_unique<EmulatedDevice>(second);
        ASSERT_TRUE(deviceA->startTcp(0)) << deviceA->lastError();
        if (deviceB->startTcp(deviceA->tcpPort()))
            break;
        deviceB.reset();
    }
    ASSERT_TRUE(deviceB) << "no port free on both addresses";
    EmulatedDevice &a = *deviceA;
    EmulatedDevice &b = *deviceB;
    const Bytes probe = hex("55 AA 00 13 FE 00 00 00 00 00 00 00 02 00 00 00 02 00 6A 56");
    TcpClient ca("127.0.0.1", a.tcpPort());
    TcpClient cb("127.0.0.2", b.tcpPort());
    ASSERT_TRUE(ca.send(probe));
    ASSERT_TRUE(cb.send(probe));
    EXPECT_EQ(ca.receive(22), hex("AA 55 00 13 00 FE 00 00 00 00 00 00 02 00 00 00 02 00 01 20 8B 56"));
    // The model id 0x3002 comes back as 02 30. Its bytes add up to 0x32 instead of 0x21, so the
    // checksum rises by 0x11, from 0x568B to 0x569C.
    EXPECT_EQ(cb.receive(22), hex("AA 55 00 13 00 FE 00 00 00 00 00 00 02 00 00 00 02 00 02 30 9C 56"));
    a.writeMemory({0, 0, 0, 0}, 0x13020000, hex("11 22 33 44"));
    EXPECT_EQ(b.readMemory({0, 0, 0, 0}, 0x13020000, 4), Bytes(4, 0));
    EXPECT_EQ(a.requestCount(), 1u);
    EXPECT_EQ(b.requestCount(), 1u);
}

namespace {
// Opens a datagram socket on loopback and stores in `port` the number the system chose, which
// getsockname gives only after the bind. A receive gives up after 300 ms, so a test that expects
// silence still ends. The caller closes the socket.
int udpSocket(std::uint16_t *port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t length = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &length);
    *port = ntohs(a.sin_port);
    timeval tv{0, 300000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    return fd;
}

// A time-out, an error and an empty datagram all give an empty string. `from` is written in every
// case and holds zeros when nothing arrived.
std::string receiveText(int fd, sockaddr_in *from = nullptr)
{
    char buffer[512];
    sockaddr_in sender{};
    socklen_t length = sizeof sender;
    const ssize_t n = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&sender), &length);
    if (from)
        *from = sender;
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}
} // namespace

// The request carries other text before and after rqKemTa: and is still answered. "hello" gets no
// reply within the socket's time-out and does not raise the count.
TEST(DevemuUdp, AnswersDiscoveryOnly)
{
    EmulatedDevice device(testConfig());
    ASSERT_TRUE(device.startDiscovery(0)) << device.lastError();
    std::uint16_t port = 0;
    const int fd = udpSocket(&port);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(device.discoveryPort());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::string request = "xyzrqKemTa:abc";
    ::sendto(fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
    EXPECT_EQ(receiveText(fd), "rpKemTa:");
    ::sendto(fd, "hello", 5, 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
    EXPECT_EQ(receiveText(fd), "");
    EXPECT_EQ(device.discoveryRequestCount(), 1u);
    ::close(fd);
}

TEST(DevemuUdp, SendsReportAndTakesItsAcknowledgement)
{
    EmulatedDevice device(testConfig());
    std::uint16_t port = 0;
    const int fd = udpSocket(&port);
    const Bytes report = hex("55 AA 00 05 00 FE 00 00 00 00 10 00 00 00 02 13 02 00 01 02 82 56");
    const Bytes ack = hex("AA 55 00 05 FE 00 00 00 00 00 10 00 00 00 02 13 00 00 7D 56");
    std::optional<Bytes> received;
    // sendUdpReport waits for the acknowledgement, so it runs on its own thread while this one
    // plays the server. `received` is written over there and may be read only after join().
    std::thread sender([&] { received = device.sendUdpReport(report, "127.0.0.1", port, 2000); });
    sockaddr_in from{};
    const std::string datagram = receiveText(fd, &from);
    // The checks before join() are EXPECT: an ASSERT that fails returns from the test, and
    // destroying a thread that is still joinable terminates the program.
    EXPECT_EQ(Bytes(datagram.begin(), datagram.end()), report);
    EXPECT_EQ(from.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    ::sendto(fd, ack.data(), ack.size(), 0, reinterpret_cast<sockaddr *>(&from), sizeof from);
    sender.join();
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(*received, ack);
    // Nobody reads or answers this second report, so the call runs into its 100 ms limit and
    // returns no value.
    EXPECT_FALSE(device.sendUdpReport(report, "127.0.0.1", port, 100).has_value()) << "nobody acknowledges";
    ::close(fd);
}

namespace {
// The server's side of a serial link: the terminal, raw, at a given speed.
int openTerminal(const std::string &path, speed_t speed)
{
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return fd;
    // Raw mode turns off echo, line buffering and the translation of control characters; otherwise
    // frame bytes could be changed, held back or sent back to the device.
    termios t{};
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::cfsetspeed(&t, speed);
    ::tcsetattr(fd, TCSANOW, &t);
    return fd;
}

// Reads the current settings first and changes the speed alone, so raw mode stays on.
void setSpeed(int fd, speed_t speed)
{
    termios t{};
    ::tcgetattr(fd, &t);
    ::cfsetspeed(&t, speed);
    ::tcsetattr(fd, TCSANOW, &t);
}

// Returns early with what it has when the terminal hangs up or a read fails. Polling in slices of
// 20 ms lets the loop check the deadline while nothing arrives.
Bytes readTerminal(int fd, std::size_t size, int timeoutMs)
{
    Bytes out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (out.size() < size && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        std::uint8_t b[256];
        const ssize_t n = ::read(fd, b, sizeof b);
        if (n <= 0)
            break;
        out.insert(out.end(), b, b + n);
    }
    return out;
}
} // namespace

TEST(DevemuPty, AnswersTheProbeAtTheRequiredSpeed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EmulatedDevice device(testConfig());
    ASSERT_TRUE(device.startPty(folder.path().toStdString(), "tty.SLABemu0")) << device.lastError();
    const std::string link = folder.path().toStdString() + "/tty.SLABemu0";
    EXPECT_EQ(device.ptyLinkPath(), link);
    // readlink adds no terminating zero. The zeroed buffer and the size reduced by one make sure
    // that one follows the path.
    char target[256] = {};
    ASSERT_GT(::readlink(link.c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(std::string(target), device.ptyPath());

    const Bytes probe = hex("55 AA 00 13 FE 00 00 00 00 00 00 00 02 00 00 00 02 00 6A 56");
    const Bytes answer = hex("AA 55 00 13 00 FE 00 00 00 00 00 00 02 00 00 00 02 00 01 20 8B 56");
    const int fd = openTerminal(link, B115200);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(device.ptyBaudRate(), 115200u);
    ASSERT_EQ(::write(fd, probe.data(), probe.size()), static_cast<ssize_t>(probe.size()));
    EXPECT_EQ(readTerminal(fd, answer.size(), 2000), answer);

    // The terminal still runs at 115200, so the same probe that was just answered must now be
    // dropped as stray bytes.
    device.setRequiredBaudRate(1000000);
    ASSERT_EQ(::write(fd, probe.data(), probe.size()), static_cast<ssize_t>(probe.size()));
    // The speed is judged when the emulator reads the frame: wait until it has taken
    // the probe as noise before the line speed changes under it.
    for (int i = 0; i < 400 && device.strayByteCount() < probe.size(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(device.strayByteCount(), probe.size());
    EXPECT_EQ(readTerminal(fd, 1, 100), Bytes()) << "wrong speed: noise only";
    setSpeed(fd, B1000000);
    EXPECT_EQ(device.ptyBaudRate(), 1000000u);
    ASSERT_EQ(::write(fd, probe.data(), probe.size()), static_cast<ssize_t>(probe.size()));
    EXPECT_EQ(readTerminal(fd, answer.size(), 2000), answer);

    // A report goes out on the terminal too; closing hangs the terminal up and
    // takes the link name away.
    const Bytes report = hex("55 AA 00 05 00 FE 00 00 00 00 18 00 00 00 02 13 02 00 01 02 8A 56");
    EXPECT_EQ(device.pushReport(report), 1u);
    EXPECT_EQ(readTerminal(fd, report.size(), 2000), report);
    device.closeConnections();
    std::uint8_t b[8];
    pollfd p{fd, POLLIN, 0};
    // A hang-up makes poll return 1 even without data. The read after it gives 0 or an error, and
    // both are accepted.
    ASSERT_EQ(::poll(&p, 1, 2000), 1);
    EXPECT_LE(::read(fd, b, sizeof b), 0);
    struct stat st {};
    // lstat looks at the link itself. stat would follow it and also fail for a link left behind
    // whose terminal is gone.
    EXPECT_NE(::lstat(link.c_str(), &st), 0);
    ::close(fd);
}

TEST(DevemuPty, ADeviceGoingAwayLeavesTheLinkOfTheOneThatTookItsName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string link = folder.path().toStdString() + "/tty.SLABemu0";
    auto first = std::make_unique<EmulatedDevice>(testConfig());
    ASSERT_TRUE(first->startPty(folder.path().toStdString(), "tty.SLABemu0")) << first->lastError();
    first->closeConnections(); // unplugged: its link goes
    struct stat st {};
    // The link may go a little after closeConnections() returns, so the test waits up to about two
    // seconds. The name has to be free before the second device claims it.
    for (int i = 0; i < 400 && ::lstat(link.c_str(), &st) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_NE(::lstat(link.c_str(), &st), 0);

    // Plugged in again under the same name while the old one is still being torn down.
    EmulatedDevice second(testConfig());
    ASSERT_TRUE(second.startPty(folder.path().toStdString(), "tty.SLABemu0")) << second.lastError();
    // The first device is destroyed only after the second has taken the name, so its clean-up
    // finds a link that is no longer its own and must leave it in place.
    first.reset();
    char target[256] = {};
    ASSERT_GT(::readlink(link.c_str(), target, sizeof target - 1), 0);
    // Comparing the target, not just the presence of the link, shows that it still leads to the
    // second device's terminal.
    EXPECT_EQ(std::string(target), second.ptyPath());
}
