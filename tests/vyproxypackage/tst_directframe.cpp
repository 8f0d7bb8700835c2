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

TEST(DirectFrame, ReplyFramesAreCheckedBeforeAnythingIsRead)
{
    struct Case
    {
        const char *name;
        QByteArray frame;
        bool ok;
    };
    const Case cases[] = {
        {"good", GoodReply, true},
        {"checksum off by one",
         QByteArray::fromHex("aa55000100fe000000000000000002130400112233441857"), false},
        {"request head", QByteArray::fromHex("55aa000100fe000000000000000002130400112233441757"),
         false},
        {"cut before its checksum", GoodReply.left(GoodReply.size() - 1), false},
        {"shorter than a head", GoodReply.left(19), false},
        {"length says 8, carries 4",
         QByteArray::fromHex("aa55000100fe000000000000000002130800112233441957"), false},
        {"trailing byte", GoodReply + QByteArray(1, '\0'), false},
        {"two bytes", QByteArray::fromHex("5555"), false},
        {"empty", QByteArray(), false},
    };
    for (const Case &c : cases) {
        PackageRequestReadData read;
        read.setData(QByteArray::fromHex("99"));
        read.setSerialNum(77);
        read.setCommResult(C::pending);
        EXPECT_EQ(read.unPackageReply_Linux(c.frame), c.ok) << c.name;
        if (c.ok) {
            EXPECT_TRUE(read.isPackageSuccess());
            EXPECT_EQ(read.getSerialNum(), 1u);
            EXPECT_EQ(read.getDesAddr(), 0xFE);
            EXPECT_EQ(read.registerAddress(), 0x13020000u);
            EXPECT_EQ(read.getReplyDataLength(), 4);
            EXPECT_EQ(read.data().toHex(), QByteArray("11223344")); // replaces what was held
        } else {
            EXPECT_EQ(read.getSerialNum(), 77u) << c.name;
            EXPECT_EQ(read.getCommResult(), C::pending) << c.name;
            EXPECT_EQ(read.data().toHex(), QByteArray("99")) << c.name;
        }
    }
}

TEST(DirectFrame, AckByteOfTheDevice)
{
    PackageRequestReadData read;
    ASSERT_TRUE(read.unPackageReply_Linux(
        QByteArray::fromHex("aa55ff0100fe000000000000000002130400112233441658")));
    EXPECT_EQ(read.getAckCode(), 0xFFu);
    EXPECT_EQ(read.getCommResult(), C::ok);
    EXPECT_EQ(read.getPackResult(), P::ok);
    EXPECT_FALSE(read.isPackageSuccess());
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
