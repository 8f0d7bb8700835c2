// Frame building and register memory, against frames written out by hand.
#include "frame.h"
#include "registermemory.h"
#include "support.h"

#include <gtest/gtest.h>

using namespace devemu;
using devemutest::hex;
using devemutest::operator+;

// The last two bytes are 0x5555 plus the sum of the bytes between the two start bytes and the
// checksum, low byte first. For the first frame: 0x13 + 0xFE + 0x02 + 0x02 = 0x115, and 0x5555 +
// 0x115 = 0x566A, written 6A 56.
TEST(DevemuFrames, GoldenRequests)
{
    frame::Head probe;
    probe.label = 0x13;
    probe.source = 0xFE;
    probe.address = 0x00000002;
    probe.length = 2;
    EXPECT_EQ(frame::build(false, probe), hex("55 AA 00 13 FE 00 00 00 00 00 00 00 02 00 00 00 02 00 6A 56"));

    EXPECT_EQ(frame::readRequest(1, 0, 0x13020000, 4),
              hex("55 AA 00 01 FE 00 00 00 00 00 00 00 00 00 02 13 04 00 6D 56"));
    EXPECT_EQ(frame::writeRequest(2, 0, 0x13020000, hex("11 22 33 44")),
              hex("55 AA 00 02 FE 00 00 00 00 00 01 00 00 00 02 13 04 00 11 22 33 44 19 57"));

    // A report starts with 55 AA like a request but runs from device 00 to server FE, and its code
    // sits in byte 10, where a request tells read from write.
    frame::Report report;
    report.label = 5;
    report.code = frame::kPushWantsAck;
    report.address = 0x13020000;
    report.data = hex("01 02");
    EXPECT_EQ(frame::buildReport(report), hex("55 AA 00 05 00 FE 00 00 00 00 10 00 00 00 02 13 02 00 01 02 82 56"));
}

TEST(DevemuFrames, ChecksumWrapsAtSixteenBits)
{
    // 0x5555 + 484 + 200 * 0xFF = 0x11E71: only 1E 71 is kept.
    const Bytes f = frame::writeRequest(8, 0, 0x13020000, Bytes(200, 0xFF));
    // 18 head bytes, 200 data bytes and 2 checksum bytes.
    ASSERT_EQ(f.size(), 220u);
    EXPECT_EQ(f[218], 0x71);
    EXPECT_EQ(f[219], 0x1E);
    EXPECT_TRUE(frame::checksumOk(f.data(), f.size()));
    Bytes broken = f;
    broken[219] = 0x1F;
    EXPECT_FALSE(frame::checksumOk(broken.data(), broken.size()));
}

TEST(DevemuFrames, ExpectedSizeFromHead)
{
    // `size` is empty when the bytes do not yet tell it. A read request carries a length but no
    // data, so length 4 gives 18 + 2 = 20; a write or a reply gives 18 + 4 + 2 = 24.
    struct Case {
        const char *name;
        Bytes bytes;
        std::optional<std::size_t> size;
    };
    // Fills offsets 18 to 34, so the next byte lands on offset 35, the extension length. The 0x30
    // in byte 11 marks a quill frame, whose fixed part is 18 + 18 + 2 = 38 bytes.
    const Bytes quillHead = hex("00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00");
    const Case cases[] = {
        {"read request", hex("55 AA 00 01 FE 00 00 00 00 00 00 00 00 00 02 13 04 00"), 20},
        {"write request", hex("55 AA 00 02 FE 00 00 00 00 00 01 00 00 00 02 13 04 00"), 24},
        {"reply", hex("AA 55 00 01 00 FE 00 00 00 00 00 00 00 00 02 13 04 00"), 24},
        {"too short for a head", hex("55 AA 00 01 FE 00 00 00 00 00 00 00 00 00 02 13 04"), std::nullopt},
        // Quill read with extension length 3 at offset 35: 38 + 3.
        {"quill read", hex("55 AA 00 01 FE 00 00 00 00 00 00 30 00 00 02 13 19 00") + quillHead + hex("03"), 41},
        // Quill write with payload length 4 at offsets 18 and 19: 38 + 4.
        {"quill write", hex("55 AA 00 01 FE 00 00 00 00 00 01 30 00 00 02 13 16 00 04") + Bytes(17, 0), 42},
        {"quill head incomplete", hex("55 AA 00 01 FE 00 00 00 00 00 00 30 00 00 02 13 19 00 00 00"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(frame::expectedSize(c.bytes.data(), c.bytes.size()), c.size) << c.name;
}

TEST(DevemuFrames, IdentityBlockLayout)
{
    DeviceIdentity id;
    id.modelId = 0x1234;
    id.protocolVersion = 3;
    id.maxPacketLength = 0x0400;
    id.firstSenderSn = {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}};
    id.mac = {{0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}};
    const Bytes b = RegisterMemory::identityBlock(id, 1, 2);
    ASSERT_EQ(b.size(), 68u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 12), hex("00 00 34 12 03 00 A8 00 04 00 01 02"));
    EXPECT_EQ(Bytes(b.begin() + 22, b.begin() + 30), hex("01 02 03 04 05 06 07 08"));
    EXPECT_EQ(Bytes(b.begin() + 61, b.end()), hex("A8 AA BB CC DD EE FF"));

    // A marker byte 0xA8 stands before each of these two values. With the flag cleared, marker and
    // value both read as zero, although `id` still holds the value.
    id.maxPacketLengthValid = false;
    id.macValid = false;
    const Bytes bare = RegisterMemory::identityBlock(id, 0, 1);
    EXPECT_EQ(Bytes(bare.begin() + 6, bare.begin() + 9), hex("00 00 00"));
    EXPECT_EQ(Bytes(bare.begin() + 61, bare.end()), Bytes(7, 0));
}

TEST(DevemuFrames, MemoryIsSparsePerSpace)
{
    RegisterMemory m;
    const RegisterSpace a{0, 0, 0, 0};
    const RegisterSpace b{0, 0, 0, 1}; // another receiving card
    m.write(a, 0x130200FE, hex("01 02 03 04")); // crosses a page
    // The read starts two bytes before the write and ends two bytes after it; bytes never written
    // read as zero.
    EXPECT_EQ(m.read(a, 0x130200FC, 8), hex("00 00 01 02 03 04 00 00"));
    EXPECT_EQ(m.read(b, 0x130200FE, 4), Bytes(4, 0));
}
