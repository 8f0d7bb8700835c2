// The reply check every Parse partner applies, the shapes of the Parse partners and
// what each leaves in its outputs, the integer and byte decoders, and the delete
// operation over every package kind.

#include "replyfixture.h"

#include "packagerequestread.h"
#include "packagerequestreadmemdata.h"
#include "packagerequestwrite.h"
#include "packagerequestwriteip.h"
#include "packagerequestwritememdata.h"
#include "specialpackagerequest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

using CR = OrinEnum::CommResults;
using PR = OrinEnum::PackageResults;

TEST(ReplyCheck, AcceptsOnlyACompleteReplyOfExactlyTheExpectedLength)
{
    // The expected length stays at 16 in each case, so received alone decides the length check and
    // the other three inputs the status checks.
    struct Case {
        const char* what;
        int received;
        CR comm;
        uint ack;
        PR result;
        bool passes;
        const char* logged; // nullptr: nothing logged
    };
    // A wrong length fails silently, while a bad status logs the name of the condition that was
    // not met. Someone searching the log for a rejected reply will find nothing when only its size
    // was off.
    const Case cases[] = {
        {"exact length", 16, CR::ok, 0, PR::ok, true, nullptr},
        {"one byte short", 15, CR::ok, 0, PR::ok, false, nullptr},
        {"one byte long", 17, CR::ok, 0, PR::ok, false, nullptr},
        {"time-out", 16, CR::timeout, 0, PR::ok, false, "CommResults::ok"},
        {"forced cancel", 16, CR::forcedCancel, 0, PR::ok, false, "CommResults::ok"},
        {"device refused", 16, CR::ok, 1, PR::ok, false, "AckResults::ok"},
        // The device's refusal is what is told, even when the package is marked failed too.
        {"device refused, package failed", 16, CR::ok, 1, PR::failure, false, "AckResults::ok"},
        {"package failed", 16, CR::ok, 0, PR::timeOut, false, "PackageResults::ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto package = own(HXProtocolParser::Read_VideoControlFrmTotalData("COM1", 1, 0, 0, 3000, "t"));
        complete(package.get(), QByteArray(c.received, '\x01'), c.comm, c.ack, c.result);
        LogCapture log;
        EXPECT_EQ(HXProtocolParser::IsPackageIntegrated(package.get(), 16), c.passes);
        // Comparing with a one-item list also demands that nothing else is logged, so a package
        // with two bad statuses must still produce a single line.
        if (c.logged)
            EXPECT_EQ(LogCapture::lines(), QStringList{QString::fromLatin1(c.logged)});
        else
            EXPECT_TRUE(LogCapture::lines().isEmpty()) << LogCapture::lines().join('|').toStdString();
    }
}

TEST(ReplyCheck, CountsTheBytesReceivedNotTheAnnouncedLength)
{
    // A reply that announces 16 bytes but carries 10 must not pass (nor be copied past its end).
    PackageRequestReadData* raw = new PackageRequestReadData("COM1", 0xFE, 1, 0, 0, 0, 0x1302, 0x0000, 0, 3000, "t",
                                                             QByteArray(10, '\x07'), 16);
    auto package = own(raw);
    EXPECT_FALSE(HXProtocolParser::IsPackageIntegrated(package.get(), 16));
    // No bytes are expected and none exist, yet the check fails: a missing package is never taken
    // for an empty reply.
    EXPECT_FALSE(HXProtocolParser::IsPackageIntegrated(nullptr, 0));

    QByteArray out;
    // ParseBytes goes by the announced length and applies no reply check. It returns 16 and fills
    // the 6 bytes that never came with zeros, so its result alone does not prove a full reply.
    EXPECT_EQ(HXProtocolParser::ParseBytes(package.get(), &out), 16);
    EXPECT_EQ(out, QByteArray(10, '\x07') + QByteArray(6, '\0'));

    // A Parse partner asked for the 10 bytes that came hands out those 10, and says 10.
    int length = -1;
    EXPECT_TRUE(HXProtocolParser::Parse_VideoControlOSDData(package.get(), &out, 10, &length));
    EXPECT_EQ(out, QByteArray(10, '\x07'));
    EXPECT_EQ(length, 10);
}

TEST(ReplyCheck, IntegerPatternsKeepOrClearTheirValueAsTheirRowSays)
{
    const QByteArray good = bytes({0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x03, 0, 0, 0, 0x04, 0, 0, 0});
    // The totals decoders add the four 4-byte groups: 1 + 2 + 3 + 4.
    auto total = own(HXProtocolParser::Read_VideoControlFrmTotalData("COM1", 1, 0, 0, 3000, "t"));
    complete(total.get(), good);
    // 77 is neither the sum nor 0, so it tells an untouched integer from one that was cleared.
    int value = 77;
    EXPECT_TRUE(HXProtocolParser::Parse_VideoControlFrmTotalData(total.get(), &value));
    EXPECT_EQ(value, 10);

    complete(total.get(), good.left(15));
    value = 77;
    EXPECT_FALSE(HXProtocolParser::Parse_VideoControlFrmTotalData(total.get(), &value));
    EXPECT_EQ(value, 77) << "window totals leave the integer as it was";

    auto crop = own(HXProtocolParser::Read_VideoControlFrmInputSourceCropTotalData("COM1", 1, 0, 0, 3000, "t"));
    complete(crop.get(), good.left(15));
    value = 77;
    EXPECT_FALSE(HXProtocolParser::Parse_VideoControlFrmInputSourceCropTotalData(crop.get(), &value));
    // Callers of the two kinds of totals cannot treat a failure alike: here the old value is lost,
    // while the window totals above still hold it.
    EXPECT_EQ(value, 0) << "input-crop totals set the integer to 0";

    auto inputs = own(HXProtocolParser::Read_VideoCtrlInputResolutionTotal("COM1", 1, 3000, "t"));
    complete(inputs.get(), bytes({0x09}), CR::timeout);
    value = 77;
    // A value of 9 did arrive, but with the time-out it must not reach the caller, who gets 0
    // instead.
    EXPECT_FALSE(HXProtocolParser::Parse_VideoCtrlInputResolutionTotal(inputs.get(), &value));
    EXPECT_EQ(value, 0);
}

TEST(ReplyCheck, BytePatternsHandOutExactlyTheReplyOrLeaveTheirRowsState)
{
    const QByteArray before = "previous";

    // Counted bytes: 48 x count.
    auto frames = own(HXProtocolParser::Read_VideoControlFrmData("COM1", 1, 0, 0, 3000, "t", 3));
    // 48 bytes for each of 3 frames. The same count has to be given to the Read and to its Parse,
    // since both derive the length from it.
    EXPECT_EQ(frames->getDataLength(), 144);
    complete(frames.get(), QByteArray(144, '\x05'));
    QByteArray out = before;
    EXPECT_TRUE(HXProtocolParser::Parse_VideoControlFrmData(frames.get(), 3, &out));
    EXPECT_EQ(out, QByteArray(144, '\x05'));
    complete(frames.get(), QByteArray(143, '\x05'));
    // The output was filled by the success above. It is set back to a known text so that the empty
    // result can only come from the failing Parse.
    out = before;
    EXPECT_FALSE(HXProtocolParser::Parse_VideoControlFrmData(frames.get(), 3, &out));
    EXPECT_TRUE(out.isEmpty()) << "the clearing shapes fail with an empty output";

    // Bytes and length: the length is written only on success.
    auto network = own(HXProtocolParser::Read_VideoControlCommunicationData("COM1", 1, 0, 0, 3000, "t"));
    // The lengths on either side of 24. The length starts at -1, so any write during a failed
    // check would show.
    for (int received : {23, 25}) {
        complete(network.get(), QByteArray(received, '\x01'));
        int length = -1;
        EXPECT_FALSE(HXProtocolParser::Parse_VideoControlCommunicationData(network.get(), &out, &length));
        EXPECT_EQ(length, -1);
    }
    complete(network.get(), QByteArray(24, '\x01'));
    int length = -1;
    EXPECT_TRUE(HXProtocolParser::Parse_VideoControlCommunicationData(network.get(), &out, &length));
    EXPECT_EQ(length, 24);
    EXPECT_EQ(out.size(), 24);

    // Shapes that keep their output on a failed check.
    auto base = own(HXProtocolParser::readScannerBase("COM1", 1, 2, 3, 3000, "t"));
    complete(base.get(), QByteArray(511, '\x02'));
    // Unlike the clearing shapes, this one leaves the earlier content in place. A caller who
    // ignores the return value would go on with old data.
    out = before;
    EXPECT_FALSE(HXProtocolParser::parseScannerBase(base.get(), &out));
    EXPECT_EQ(out, before);
    complete(base.get(), QByteArray(512, '\x02'));
    EXPECT_TRUE(HXProtocolParser::parseScannerBase(base.get(), &out));
    EXPECT_EQ(out, QByteArray(512, '\x02'));

    // The shared crop Parse takes its expected length in and gives the reply length out.
    auto crop = own(HXProtocolParser::Read_VideoControlOSDCropData("COM1", 1, 0, 0, 3000, "t", 64));
    complete(crop.get(), QByteArray(64, '\x03'));
    length = 64;
    EXPECT_TRUE(HXProtocolParser::Parse_VideoControlOSDLOGOBKGData(crop.get(), &out, &length));
    EXPECT_EQ(length, 64);
    EXPECT_EQ(out.size(), 64);
    // The length is read as well as written, so it has to be set before each call. The package
    // still holds 64 bytes, and expecting 63 makes it fail: a longer reply is not cut to fit.
    length = 63;
    EXPECT_FALSE(HXProtocolParser::Parse_VideoControlOSDLOGOBKGData(crop.get(), &out, &length));

    // A multiviewer output read of two entries asks 32 bytes; its Parse takes exactly one entry.
    auto mvr = own(HXProtocolParser::Read_VideoControlMVROutputInfo("COM1", 1, 0, 0, 3000, "t", 2));
    EXPECT_EQ(mvr->getDataLength(), 32);
    complete(mvr.get(), QByteArray(32, '\0'));
    // Each entry takes 16 bytes, so two entries give 32 and fail the check, although that is
    // exactly what the Read asked for.
    EXPECT_FALSE(HXProtocolParser::Parse_VideoControlMVROutputInfo(mvr.get(), &out, &length));
    complete(mvr.get(), QByteArray(16, '\0'));
    EXPECT_TRUE(HXProtocolParser::Parse_VideoControlMVROutputInfo(mvr.get(), &out, &length));
}

TEST(ReplyCheck, FormsWithoutALengthHandOutWhatArrivedButOnlyFromACompleteReply)
{
    const QByteArray ten(10, '\x04');
    auto scenes = own(HXProtocolParser::Read_VideoControlScenesData("COM1", 1, 0, 0, 3000, "t"));
    // The 255 is only the amount asked for. The Parse does not compare it with what came, so 10
    // bytes are a valid answer.
    EXPECT_EQ(scenes->getDataLength(), 255);
    complete(scenes.get(), ten);
    QByteArray out = "previous";
    int length = -1;
    EXPECT_TRUE(HXProtocolParser::Parse_VideoControlScenesData(scenes.get(), &out, &length));
    EXPECT_EQ(out, ten) << "the received bytes, never padded";
    EXPECT_EQ(length, 10);

    // The same ten bytes are refused once the status is bad, and the output from the success above
    // is cleared instead of being left to look current.
    complete(scenes.get(), ten, CR::timeout);
    EXPECT_FALSE(HXProtocolParser::Parse_VideoControlScenesData(scenes.get(), &out, &length));
    EXPECT_TRUE(out.isEmpty());
    // Good statuses alone are not enough: with no length to compare, a reply without any bytes has
    // to be refused as well.
    complete(scenes.get(), QByteArray());
    EXPECT_FALSE(HXProtocolParser::Parse_VideoControlScenesData(scenes.get(), &out, &length));

    auto logo = own(HXProtocolParser::Read_VideoControlLoadLogoData("COM1", 1, 0, 0, 3000, "t"));
    EXPECT_EQ(logo->getDataLength(), 32);
    complete(logo.get(), ten, CR::ok, 2);
    // This Parse takes the package by reference, so the caller must have one before dereferencing.
    // The length is optional, as this call and the next one show.
    EXPECT_FALSE(HXProtocolParser::Parse_VideoControlLoadLogoData(*logo, &out));
    complete(logo.get(), ten);
    EXPECT_TRUE(HXProtocolParser::Parse_VideoControlLoadLogoData(*logo, &out, &length));
    EXPECT_EQ(out, ten);

    auto status = own(HXProtocolParser::Read_VideoImageStatusInfo("COM1", 1, 0, 0, 3000, "t", 0x13410300, 64));
    complete(status.get(), QByteArray(5, '\x01'));
    // 5 of the 64 bytes asked for are accepted. The same 5 bytes with a non-zero acknowledgement
    // are refused below.
    EXPECT_TRUE(HXProtocolParser::Parse_VideoControlImageStatusData(status.get(), &out));
    EXPECT_EQ(out.size(), 5);
    complete(status.get(), QByteArray(5, '\x01'), CR::ok, 3);
    EXPECT_FALSE(HXProtocolParser::Parse_VideoControlImageStatusData(status.get(), &out));
}

namespace {
// WriteOnly truncates, so one name can be reused for a smaller file, as when red.bin goes from
// 1024 to 1023 bytes. The QFile closes on return, which flushes the data before a Parse looks at
// the size. An empty path means the file could not be opened.
QString writeFileOfSize(const QTemporaryDir& dir, const QString& name, int size)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QByteArray(size, '\x11'));
    return path;
}
} // namespace

TEST(ReplyCheck, FileFormsTrustAFileOnlyAfterACompleteReply)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        int fileSize;
        CR comm;
        bool passes;
    };
    // The reply itself carries no bytes here, so the file's size is the only evidence of the
    // content. The last case shows why size is not enough: a file from an earlier read has the
    // right size too.
    const Case cases[] = {
        {"right size, complete reply", 1024, CR::ok, true},
        {"one byte short", 1023, CR::ok, false},
        {"right size left from an earlier read", 1024, CR::timeout, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFileOfSize(dir, QStringLiteral("red.bin"), c.fileSize);
        auto package = own(HXProtocolParser::readRedGammaTable("COM1", 1, 2, 3, 3000, "t", path));
        EXPECT_EQ(package->getDeviceType(), 1);
        complete(package.get(), QByteArray(), c.comm);
        QString received = QStringLiteral("stale");
        EXPECT_EQ(HXProtocolParser::parseRedGammaTable(package.get(), received), c.passes);
        // The path starts as a stale text, so the empty string after a failure must have been
        // written by the Parse.
        EXPECT_EQ(received, c.passes ? path : QString());
    }

    const QString table = writeFileOfSize(dir, QStringLiteral("gamma.bin"), 8192);
    auto gamma = own(HXProtocolParser::readSender_RedGammaTable("COM1", 1, 2, 3, 3000, "t", table));
    // The file already has the 8192 bytes this table needs, so the refusal comes from the
    // acknowledgement alone. The next call changes just that and passes.
    complete(gamma.get(), QByteArray(), CR::ok, 1);
    QString received;
    EXPECT_FALSE(HXProtocolParser::parseSender_RedGammaTable(gamma.get(), received));
    complete(gamma.get(), QByteArray());
    EXPECT_TRUE(HXProtocolParser::parseSender_RedGammaTable(gamma.get(), received));
    EXPECT_EQ(received, table);

    for (int size : {4095, 4096}) {
        const QString block = writeFileOfSize(dir, QStringLiteral("block%1.bin").arg(size), size);
        auto xy = own(HXProtocolParser::readDistributeEthernetPortScannerXY("COM1", 1, 2, 3, 3000, "t", 5, block));
        // Port 5 selects its own 4096-byte block: 0x04000000 + 5 * 0x1000 = 0x04005000.
        EXPECT_EQ(registerOf(xy.get()), 0x04005000u);
        complete(xy.get(), QByteArray());
        int portIndex = -1;
        QString path = QStringLiteral("stale");
        EXPECT_EQ(HXProtocolParser::parseDistributeEthernetPortScannerXY(xy.get(), portIndex, path), size == 4096);
        // A failure gives port 0, not the -1 it started with. As 0 also looks like an index,
        // callers have to go by the return value.
        EXPECT_EQ(portIndex, size == 4096 ? 5 : 0);
        EXPECT_EQ(path, size == 4096 ? block : QString());
    }
}

TEST(Decoding, ParseDataReadsUnsignedLittleEndianBytes)
{
    struct Case {
        QByteArray reply;
        int value;
    };
    // 0xC8 must give 200, where a signed byte would give -56. Four 0xFF bytes fill all 32 bits of
    // the int and so read as -1. In the five-byte reply, 1 and 2 meet in the same bits and give 3.
    const Case cases[] = {
        {bytes({0x34, 0x12}), 0x1234},
        {bytes({0xC8, 0x00}), 200},
        {bytes({0xFF, 0xFF, 0xFF, 0xFF}), -1},
        {bytes({0x01, 0x00, 0x00, 0x00, 0x02}), 3}, // byte 4 folds onto bits 0-7
    };
    for (const Case& c : cases) {
        auto package = replyOf(c.reply);
        int value = 99;
        EXPECT_EQ(HXProtocolParser::ParseData(package.get(), &value), c.reply.size());
        EXPECT_EQ(value, c.value) << c.reply.toHex().constData();
    }
    auto empty = replyOf(QByteArray());
    int value = 99;
    // The return value is the number of bytes in the reply. With none, the integer is set to 0
    // instead of keeping 99.
    EXPECT_EQ(HXProtocolParser::ParseData(empty.get(), &value), 0);
    EXPECT_EQ(value, 0);
}

TEST(Decoding, ParseBytesResizesItsOutputToTheReply)
{
    auto package = replyOf(bytes({1, 2, 3}));
    // The output starts longer than the reply, so it has to shrink: none of the old 'x' bytes may
    // remain behind the three new ones.
    QByteArray out(9, 'x');
    EXPECT_EQ(HXProtocolParser::ParseBytes(package.get(), &out), 3);
    EXPECT_EQ(out, bytes({1, 2, 3}));
}

TEST(Decoding, PatchDataWithoutUnLockCodesWritesLowBytesFirst)
{
    QByteArray out("stale");
    // The second argument is the number of bytes to write, the third the value. Each call replaces
    // the whole output, so the same array can be reused.
    HXProtocolParser::PatchDataWithoutUnLockCodes(&out, 2, 0x0102);
    EXPECT_EQ(out, bytes({0x02, 0x01}));
    // 300 is 0x12C. With one byte only 0x2C is kept and the rest is dropped without any sign, so
    // the caller must choose a width that holds the value.
    HXProtocolParser::PatchDataWithoutUnLockCodes(&out, 1, 300);
    EXPECT_EQ(out, bytes({0x2C}));
    HXProtocolParser::PatchDataWithoutUnLockCodes(&out, 4, -2);
    EXPECT_EQ(out, bytes({0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(DeletcPackage, DeletesEveryBuilderKindAndNothingElse)
{
    // Returns its argument unchanged. The conversion to PackageBase* takes place when the list
    // below is built.
    const auto frame = [](auto* package) { return package; };
    std::vector<PackageBase*> owned = {
        frame(new PackageRequestReadData()),
        frame(new PackageRequestReadFile()),
        frame(new PackageRequestReadMemData()),
        frame(new PackageRequestWriteData()),
        frame(new PackageRequestWriteIP()),
        frame(new PackageRequestWriteFile()),
        frame(new PackageRequestWriteMemData("COM1", 0xFE, 1, 0, 0, 0, 0x1300, 0, 0, 3000, "t", false, 0, 4)),
    };
    for (PackageBase* package : owned) {
        // The watch has to be set before the call, since QPointer turns null by itself when its
        // object is destroyed. That proves the deletion without touching the freed memory.
        QPointer<PackageBase> watch(package);
        // The message is evaluated only when the expectation fails, that is when the call returned
        // false, so the passing path never reads the deleted package.
        EXPECT_TRUE(HXProtocolParser::DeletcPackage(package)) << package->metaObject()->className();
        EXPECT_TRUE(watch.isNull());
    }

    EXPECT_FALSE(HXProtocolParser::DeletcPackage(nullptr));
    // The plain read and write requests are refused even though the data, file and memory kinds
    // above are accepted, so a new package kind cannot be assumed to be covered.
    std::vector<PackageBase*> kept = {new PackageRequestRead(), new PackageRequestWrite(),
                                      new SpecialPackageRequest(5, 60000)};
    for (PackageBase* package : kept) {
        QPointer<PackageBase> watch(package);
        EXPECT_FALSE(HXProtocolParser::DeletcPackage(package));
        EXPECT_FALSE(watch.isNull()) << "the caller keeps what the protocol does not own";
        // After a false result the object still belongs to the caller, so the test has to free it
        // here to avoid a leak.
        delete package;
    }
}
