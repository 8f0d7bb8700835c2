#include "commpackagebase.h"
#include "packagerequestreaddata.h"
#include "packagerequestwritedata.h"

#include <gtest/gtest.h>

using C = OrinEnum::CommResults;
using P = OrinEnum::PackageResults;

namespace {

const QByteArray GoldenRead = QByteArray::fromHex("55aa0001fe000000000000000000021304006d56");
// Reply to it: label 1, from 0 to FE, four data bytes 11 22 33 44.
const QByteArray GoodReply =
    QByteArray::fromHex("aa550001 00fe 0000 0000 0000 0000 0213 0400 11223344 1757");

} // namespace

TEST(DirectFrame, ReadRequestFrameIsTheGoldenFrame)
{
    PackageRequestReadData read(QStringLiteral("dev"), 0xFE, 0, 0, 0, 0, 0x1302, 0x0000, 0, 1000,
                                QString(), 4);
    read.setSerialNum(1);
    EXPECT_EQ(read.ParseSendRequest_Linux().toHex(), GoldenRead.toHex());
    read.setSerialNum(300);
    EXPECT_EQ(uchar(read.ParseSendRequest_Linux().at(3)), 0x2C);
}

TEST(DirectFrame, WriteRequestFrameCarriesItsData)
{
    PackageRequestWriteData write(QStringLiteral("dev"), 0xFE, 0, 0, 0, 0, 0x1302, 0x0010, 0,
                                  1000, QString(), false, QByteArray::fromHex("01020304"), 4);
    write.setSerialNum(2);
    EXPECT_EQ(write.ParseSendRequest_Linux().toHex(),
              QByteArray::fromHex("55aa0002fe0000000000010010000213040001020304 8956").toHex());
}

// A head and data with their checksum appended, as a device sends them.
static QByteArray framed(const QByteArray &hex)
{
    QByteArray frame = QByteArray::fromHex(hex);
    int sum = 0;
    PackageBase::calcRevise(frame, 2, frame.size() - 2, &sum);
    frame.append(char(sum & 0xFF));
    frame.append(char((sum >> 8) & 0xFF));
    return frame;
}

TEST(DirectFrame, ReplyFramesAreCheckedBeforeAnythingIsRead)
{
    const QByteArray head = "000100fe000000000000000002130400";
    struct Case
    {
        const char *name;
        QByteArray frame;
        bool ok;
        QByteArray data; // appended to the 99 the package held
        int length;
    };
    const Case cases[] = {
        {"good", GoodReply, true, "9911223344", 4},
        {"start bytes in the other order", framed("55aa" + head + "11223344"), true, "9911223344", 4},
        {"length says 8, carries 4", framed(QByteArray("aa55" + head + "11223344").replace(32, 2, "08")), true,
         "9911223344", 8},
        {"carries more than its length", framed("aa55" + head + "1122334455"), true, "9911223344", 4},
        {"checksum off by one",
         QByteArray::fromHex("aa55000100fe000000000000000002130400112233441857"), false, "99", 0},
        {"cut before its checksum", GoodReply.left(GoodReply.size() - 1), false, "99", 0},
        {"a trailing byte after its checksum", GoodReply + QByteArray(1, '\0'), false, "99", 0},
        {"shorter than a head", GoodReply.left(19), false, "99", 0},
        {"two bytes", QByteArray::fromHex("5555"), false, "99", 0},
        {"empty", QByteArray(), false, "99", 0},
    };
    for (const Case &c : cases) {
        PackageRequestReadData read;
        read.setData(QByteArray::fromHex("99"));
        read.setSerialNum(77);
        read.setCommResult(C::pending);
        EXPECT_EQ(read.unPackageReply_Linux(c.frame), c.ok) << c.name;
        EXPECT_EQ(read.data().toHex(), c.data) << c.name;
        if (c.ok) {
            EXPECT_TRUE(read.isPackageSuccess()) << c.name;
            EXPECT_EQ(read.getSerialNum(), 1u);
            EXPECT_EQ(read.getDesAddr(), 0xFE);
            EXPECT_EQ(read.registerAddress(), 0x13020000u);
            EXPECT_EQ(read.getReplyDataLength(), c.length) << c.name;
        } else {
            EXPECT_EQ(read.getSerialNum(), 77u) << c.name;
            EXPECT_EQ(read.getCommResult(), C::pending) << c.name;
        }
    }
}

// The ack byte is signed; the communication result is it plus one, the package result it.
TEST(DirectFrame, AckByteOfTheDevice)
{
    const struct
    {
        const char *ack;
        int code;
        C comm;
        int pack;
    } cases[] = {{"00", 0, C::ok, 0}, {"ff", -1, C::pending, -1}, {"04", 4, C::timeout, 4}};
    for (const auto &c : cases) {
        PackageRequestReadData read;
        ASSERT_TRUE(read.unPackageReply_Linux(framed(QByteArray("aa55") + c.ack + "0100fe00000000000000000213040011223344")))
            << c.ack;
        EXPECT_EQ(int(read.getAckCode()), c.code) << c.ack;
        EXPECT_EQ(read.getCommResult(), c.comm) << c.ack;
        EXPECT_EQ(int(read.getPackResult()), c.pack) << c.ack;
        EXPECT_EQ(read.isPackageSuccess(), c.code == 0) << c.ack;
    }
}

TEST(DirectFrame, WriteReplyWithoutDataEmptiesTheData)
{
    PackageRequestWriteData write(QStringLiteral("dev"), 0, 0, 0, 0, 0, 0, 0, 0, 1000, QString(),
                                  false, QByteArray::fromHex("0102"), 2);
    ASSERT_TRUE(write.unPackageReply_Linux(QByteArray::fromHex("aa55000200fe0000000001001000021300007b56")));
    EXPECT_TRUE(write.data().isEmpty());
    EXPECT_EQ(write.getPackageDataLength(), 0);
    EXPECT_EQ(write.getReadWriteCode(), OrinEnum::ReadWriteCode::write);
    EXPECT_EQ(write.registerAddress(), 0x13020010u);
}

TEST(DirectFrame, ChecksumHelpers)
{
    EXPECT_TRUE(PackageBase::ReviseOk(GoldenRead, 0, GoldenRead.size()));
    EXPECT_FALSE(PackageBase::ReviseOk(QByteArray::fromHex("5555"), 0, 2));
    int sum = 0;
    PackageBase::calcRevise(GoldenRead, 2, 16, &sum);
    EXPECT_EQ(sum, 0x566D);
    PackageBase::calcRevise(GoldenRead, 0, 0, &sum);
    EXPECT_EQ(sum, 0x5555);
    PackageBase::calcRevise(QByteArray::fromHex("ffff"), 0, 400, &sum); // past the end counts 0
    EXPECT_EQ(sum, 0x5555 + 0x1FE);
}

TEST(CommPackageBase, TakesTheFrameAndChecksIt)
{
    const CommPackageBase whole(GoldenRead, 0, 20);
    EXPECT_EQ(whole.Datagram(), GoldenRead);
    EXPECT_EQ(whole.DatagramLength(), 20);
    EXPECT_EQ(whole.Resultm(), C::ok);

    QByteArray changed = GoldenRead;
    changed[16] = 5;
    EXPECT_EQ(CommPackageBase(changed, 0, 20).Resultm(), C::crcErr);

    const QByteArray padded = QByteArray(5, '\x7f') + GoldenRead + QByteArray(5, '\x7f');
    const CommPackageBase inner(padded, 5, 20);
    EXPECT_EQ(inner.Datagram(), GoldenRead);
    EXPECT_EQ(inner.Resultm(), C::ok);

    CommPackageBase copy;
    copy = inner;
    EXPECT_EQ(copy.Datagram(), GoldenRead);
    int start = 0, consumed = 0;
    EXPECT_FALSE(copy.UnPackage(padded, 0, 30));
    EXPECT_FALSE(copy.GetIntactDatagram(padded, start, 30, nullptr, consumed));
}
