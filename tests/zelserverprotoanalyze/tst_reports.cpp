// Frames that devices push: the push test on a link's bytes, UDP report decoding and
// the acknowledgement frames.
#include "framebytes.h"
#include "protoanalyze3rd_quill.h"
#include "protostub.h"

#include <gtest/gtest.h>

using framebytes::hex;
using framebytes::pushed;
using framebytes::toHex;

// Each case fixes the result code and the outputs for one byte string. In this table 0 is an
// accepted push, 8 means too few bytes to judge, 10 a frame whose end is still to come, 25 a frame
// refused for its head, empty data or checksum, and 255 an unknown push code. A length and a
// report come back just for Quill frames that hold the full 18-byte head.
TEST(Reports, PushTestOnLinkBytes)
{
    // 3 + 8 + 7 bytes make the 18-byte head, with a 1 at byte 3. A frame around it has 18 bytes of
    // header, 18 of data and 2 of checksum, hence the 38 below, and the bytes of "next" behind
    // such a frame must not be counted in.
    const std::string quillHead = std::string(3, '\0') + hex("01 00 00 00 00 00 00 00") + std::string(7, '\0');
    struct Case
    {
        const char *name;
        std::string bytes;
        int result;
        std::size_t frameLength;
        bool ackWanted;
        std::size_t reports;
    };
    std::string badChecksum = pushed(0x10, 0x32, quillHead);
    // Flipping one bit of the stored checksum leaves the head and the length intact, so the
    // checksum test alone can refuse the frame.
    badChecksum.back() ^= 0x01;
    const std::vector<Case> cases = {
        {"one byte", hex("55"), 8, 0, false, 0},
        {"a reply head", framebytes::reply(1, "ab"), 25, 0, false, 0},
        {"too short", hex("55 AA 00 00"), 8, 0, false, 0},
        {"data length 0", pushed(0x10, 0x32, {}), 25, 0, false, 0},
        {"incomplete", pushed(0x10, 0x32, quillHead).substr(0, 30), 10, 0, false, 0},
        {"Quill report wanting an ack", pushed(0x10, 0x32, quillHead) + "next", 0, 38, true, 1},
        {"Quill report without ack", pushed(0x18, 0x32, quillHead), 0, 38, false, 1},
        {"short Quill report", pushed(0x10, 0x32, hex("01 02")), 0, 0, true, 0},
        {"standard report", pushed(0x18, 0x00, hex("01 02")), 0, 0, false, 0},
        {"unknown push code", pushed(0x11, 0x00, hex("01 02")), 255, 0, false, 0},
        {"bad checksum", badChecksum, 25, 0, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProtoStub stub;
        // 77 and the inverted flag are values that no case expects, so an output the call fails to
        // set shows up as a mismatch.
        std::size_t length = 77;
        bool ack = !c.ackWanted;
        AutoReportResultVec reports;
        EXPECT_EQ(stub.isAutoPushThirdPackage(c.bytes, length, ack, reports), c.result);
        if (c.bytes.size() >= 2) {
            EXPECT_EQ(length, c.frameLength);
        }
        if (c.result == 0) {
            EXPECT_EQ(ack, c.ackWanted);
        }
        EXPECT_EQ(reports.size(), c.reports);
    }
}

TEST(Reports, QuillReportDecodedWithItsAcknowledgement)
{
    std::string head(18, '\0');
    head[3] = 2;  // packet sum
    head[7] = 1;  // sequence number
    head[12] = '\x5A';
    const std::string frame = pushed(0x10, 0x32, head, 0x21);
    ProtoStub stub;
    std::size_t length = 0;
    bool ack = false;
    AutoReportResultVec reports;
    ASSERT_EQ(stub.isAutoPushThirdPackage(frame, length, ack, reports), 0);
    ASSERT_EQ(reports.size(), 1u);
    const auto &report = reports.front();
    EXPECT_EQ(report.result, 0);
    EXPECT_TRUE(report.key.empty());
    ASSERT_TRUE(report.response);
    EXPECT_EQ(report.response->data, head);
    EXPECT_EQ(report.response->validDataLength, 18u);
    EXPECT_EQ(report.response->extraData, frame.substr(36, 2));
    EXPECT_EQ(report.response->labels, 0x21);
    EXPECT_EQ(report.response->code, 0x10);
    EXPECT_EQ(report.response->reserved, 0x32);
    EXPECT_EQ(report.response->sourceAddress, 0x01);
    EXPECT_EQ(report.response->destinationAddress, 0xFE);
    ASSERT_TRUE(report.ackFrame);
    // Addresses swap places; the report's extended head comes back.
    std::string expected = hex("AA 55 00 21 FE 01 00 00 00 00 10 32 00 00 00 02 12 00") + head;
    expected = framebytes::withChecksum(expected);
    EXPECT_EQ(toHex(*report.ackFrame), toHex(expected));
}

TEST(Reports, AcknowledgementFrames)
{
    const std::string report = hex("55 AA 00 07 01 02 03 04 05 06 10 00 11 22 33 44 02 00 DE AD B8 57");
    auto ack = std::make_shared<std::string>();
    // The same string is reused throughout, so each call must replace its content, not append to
    // it. The addresses 01 02 swap to 02 01, the length turns 0 and the data is dropped; the bytes
    // after the head add up to 0xD6, and 0x5555 + 0xD6 = 0x562B is stored low byte first.
    ProtoBase::getResponseDataFromDeviceReport(report, 0, ack);
    EXPECT_EQ(toHex(*ack), "AA 55 00 07 02 01 03 04 05 06 10 00 11 22 33 44 00 00 2B 56");
    // Status 9 comes out as 02 in byte 2, which raises the sum by 2 to 0x562D.
    ProtoBase::getResponseDataFromDeviceReport(report, 9, ack);
    EXPECT_EQ(toHex(*ack), "AA 55 02 07 02 01 03 04 05 06 10 00 11 22 33 44 00 00 2D 56");
    // 12 bytes are less than a header, so nothing is copied from the report and a default head
    // with status 02 goes out.
    ProtoBase::getResponseDataFromDeviceReport(report.substr(0, 12), 0, ack);
    EXPECT_EQ(toHex(*ack), "AA 55 02 00 FE FF 00 00 00 00 01 00 00 00 00 00 00 00 55 57");
    // Two data bytes cannot hold the 18-byte extended head, so the default answer is used again,
    // followed by 18 zero bytes that leave the sum at 0x5755.
    ProtoAnalyze3rd_Quill::getResponseDataFromDeviceReport(report, 0, ack);
    EXPECT_EQ(toHex(*ack), "AA 55 02 00 FE FF 00 00 00 00 01 00 00 00 00 00 00 00 "
                           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 55 57");
}

TEST(Reports, UdpDatagrams)
{
    const std::string first = pushed(0x16, 0x00, hex("01 02 03"), 1);
    const std::string second = pushed(0x10, 0x00, hex("AA 55 55 AA"), 2); // head bytes inside its data
    std::string corrupt = pushed(0x10, 0x00, hex("09"), 3);
    // Changed after the checksum was made, so the stored sum is one too high.
    corrupt[18] = 0x08;
    std::string refused = pushed(0x10, 0x00, hex("01"), 4);
    // A non-zero status is set and the two old checksum bytes are replaced, so the frame is valid
    // and has to be reported with result 1.
    refused[2] = 1;
    refused = framebytes::withChecksum(refused.substr(0, refused.size() - 2));
    // 384 bytes need both length bytes, 0x0180 stored as 80 01, and the counting pattern wraps
    // after 256 to run through each byte value.
    std::string big(384, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i);
    const std::string large = pushed(0x18, 0x00, big, 5);
    ASSERT_EQ(toHex(large.substr(16, 2)), "80 01");

    struct Case
    {
        const char *name;
        std::string datagram;
        std::vector<std::string> data;
        std::vector<int> results;
    };
    const std::vector<Case> cases = {
        {"two reports back to back", first + second, {hex("01 02 03"), hex("AA 55 55 AA")}, {0, 0}},
        {"noise before a report", hex("00 11 22") + first, {hex("01 02 03")}, {0}},
        {"no 55 AA at all", hex("00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 00 11 22 33"), {}, {}},
        {"bad checksum is dropped", corrupt + first, {hex("01 02 03")}, {0}},
        {"refused report keeps its status", refused, {hex("01")}, {1}},
        {"384 data bytes", large, {big}, {0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProtoStub stub;
        std::string buffer = c.datagram;
        DeviceAutoReportResponseVector reports;
        stub.analyze_DeviceReportData(buffer, "3rdQuill-proto", reports);
        EXPECT_TRUE(buffer.empty());
        ASSERT_EQ(reports.size(), c.data.size());
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].response->data, c.data[i]);
            EXPECT_EQ(reports[i].result, c.results[i]);
            ASSERT_TRUE(reports[i].ackFrame);
            EXPECT_EQ(reports[i].ackFrame->size(), 20u);
        }
    }
    // The acknowledgement of the first report of the first datagram, written out.
    ProtoStub stub;
    std::string buffer = first;
    DeviceAutoReportResponseVector reports;
    stub.analyze_DeviceReportData(buffer, "3rdQuill-proto", reports);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].response->code, 0x16);
    EXPECT_EQ(toHex(*reports[0].ackFrame),
              toHex(framebytes::withChecksum(hex("AA 55 00 01 FE 01 00 00 00 00 16 00 00 00 00 02 00 00"))));
    // Under a protocol name other than the one above, the same datagram is consumed without giving
    // a report.
    buffer = first;
    reports.clear();
    stub.analyze_DeviceReportData(buffer, "4th-proto", reports);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(buffer.empty());
}
