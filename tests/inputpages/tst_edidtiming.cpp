/*
 * Checks the EdidTiming functions against figures worked out by hand and against the edid-decode
 * tool. A Timing goes through makeBaseBlock or encode into a 128-byte block, and decode,
 * timingText and checksumsValid read such blocks back. The tool runs are extra: without
 * edid-decode one test skips and the template test keeps its own checks. The template test is
 * built only where LUMEO_EDID_TEMPLATE_DIR is defined.
 */
#include "edidtiming.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace EdidTiming;

TEST(EdidTiming, PixelClockBytesForCommonTimings)
{
    struct Row
    {
        int hActive, vActive, hTotal, vTotal, rate;
        int clock;
        unsigned char low, high;
    };
    // Rates are in hundredths of a hertz and clocks in units of 10 kHz. 2200 x 1125 x 60 Hz is
    // 148.5 MHz, so 14850 or 0x3A02, stored low byte first at offset 54. At 59.94 Hz the product
    // is 14835.15 and 14835 is kept.
    const Row rows[] = {
        {1920, 1080, 2200, 1125, 6000, 14850, 0x02, 0x3A},
        {1920, 1080, 2200, 1125, 5994, 14835, 0xF3, 0x39},
        {1280, 720, 1650, 750, 6000, 7425, 0x01, 0x1D},
        {3840, 2160, 4400, 2250, 3000, 29700, 0x04, 0x74},
        {800, 600, 1056, 628, 6000, 3979, 0x8B, 0x0F},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.hTotal);
        EXPECT_EQ(pixelClockFor(r.hTotal, r.vTotal, r.rate), r.clock);
        QByteArray block = makeBaseBlock(makeTiming(r.hActive, r.vActive, r.hTotal, r.vTotal, r.rate));
        EXPECT_EQ(static_cast<unsigned char>(block.at(54)), r.low);
        EXPECT_EQ(static_cast<unsigned char>(block.at(55)), r.high);
        EXPECT_TRUE(checksumsValid(block));
    }
    // This would need 768000 units, while the field ends at 65535.
    EXPECT_EQ(pixelClockFor(8000, 8000, 12000), -1); // past 16 bits
    EXPECT_EQ(pixelClockFor(0, 1125, 6000), -1);
}

TEST(EdidTiming, RoundTripsEveryFieldAndRefusesWhatDoesNotFit)
{
    Timing t;
    // The totals are 3840 + 560 = 4400 and 2160 + 90 = 2250, so 594 MHz gives exactly the 60 Hz
    // that timingText prints below.
    t.pixelClock10kHz = 59400;
    t.hActive = 3840;
    t.hBlank = 560;
    t.vActive = 2160;
    t.vBlank = 90;
    t.hFrontPorch = 176;
    t.hSyncWidth = 88;
    t.vFrontPorch = 8;
    t.vSyncWidth = 10;
    QByteArray edid;
    ASSERT_TRUE(encode(t, edid));
    ASSERT_EQ(edid.size(), 128);
    const Timing back = decode(edid);
    EXPECT_EQ(back.hActive, 3840);
    EXPECT_EQ(back.hBlank, 560);
    EXPECT_EQ(back.vActive, 2160);
    EXPECT_EQ(back.vBlank, 90);
    EXPECT_EQ(back.hFrontPorch, 176);
    EXPECT_EQ(back.hSyncWidth, 88);
    EXPECT_EQ(back.vFrontPorch, 8);
    EXPECT_EQ(back.vSyncWidth, 10);
    EXPECT_EQ(back.pixelClockHz(), 594000000LL);
    EXPECT_EQ(timingText(edid), "3840 x 2160 @60Hz");

    struct Bad
    {
        const char *why;
        void (*spoil)(Timing &);
    };
    // Each entry spoils one aspect of a timing that is otherwise valid. A vertical sync of 64
    // still fits the blanking (8 + 64 is below 90), so only its 6-bit field, which ends at 63, can
    // refuse it; 500 + 100 exceeds the 560 pixels of horizontal blanking.
    const Bad bad[] = {
        {"total not above active", [](Timing &x) { x.hBlank = 0; }},
        {"width past 12 bits", [](Timing &x) { x.hActive = 4096; }},
        {"sync past blanking", [](Timing &x) { x.hFrontPorch = 500; x.hSyncWidth = 100; }},
        {"vertical sync past 6 bits", [](Timing &x) { x.vSyncWidth = 64; }},
        {"no clock", [](Timing &x) { x.pixelClock10kHz = 0; }},
        {"clock past 16 bits", [](Timing &x) { x.pixelClock10kHz = 70000; }},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.why);
        Timing spoilt = t;
        b.spoil(spoilt);
        // Starts as the good block, so the comparison shows that a refused encode leaves the
        // caller's bytes untouched.
        QByteArray target = edid;
        EXPECT_FALSE(validate(spoilt).isEmpty());
        EXPECT_FALSE(encode(spoilt, target));
        EXPECT_EQ(target, edid);
    }
    // Short input reads as zeros, never past the end.
    const Timing partial = decode(QByteArray(60, '\xFF'));
    // The 60 bytes end at offset 59, which holds the low eight bits of vActive; the front porch at
    // offset 62 is missing altogether.
    EXPECT_EQ(partial.vActive, 255); // byte 61 lies past the end: its high bits read 0
    EXPECT_EQ(partial.hFrontPorch, 0);
    EXPECT_EQ(rateHz(Timing()), 0);
}

TEST(EdidTiming, ShippedStyleBlocksPassEdidDecode)
{
    const QString tool = QStandardPaths::findExecutable("edid-decode");
    if (tool.isEmpty())
        GTEST_SKIP() << "edid-decode is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Timing t = makeTiming(1920, 1080, 2200, 1125, 6000);
    const QString path = dir.filePath("t.edid");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(makeBaseBlock(t));
    // Closing flushes the block to disk before the other process opens it.
    f.close();
    QProcess p;
    p.start(tool, {"--check", path});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    EXPECT_TRUE(text.contains("1920x1080")) << qPrintable(text);
    EXPECT_TRUE(text.contains("148.500")) << qPrintable(text);
    EXPECT_TRUE(text.contains("EDID conformity: PASS")) << qPrintable(text);
}

#ifdef LUMEO_EDID_TEMPLATE_DIR
TEST(EdidTiming, EveryShippedTemplateIsAConformingEdidNamedByItsTiming)
{
    const QDir dir(QStringLiteral(LUMEO_EDID_TEMPLATE_DIR));
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    // A wrong directory yields an empty list, and the loop would then pass without checking a
    // file.
    ASSERT_GE(files.size(), 10);
    const QString tool = QStandardPaths::findExecutable("edid-decode");
    QStringList names;
    for (const QFileInfo &file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        QFile f(file.absoluteFilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.size(), kBlockSize);
        EXPECT_TRUE(checksumsValid(bytes));
        names << timingText(bytes);
        // Size, checksum and name are already handled here, so a machine without the tool loses
        // only the conformity check.
        if (tool.isEmpty())
            continue;
        QProcess p;
        p.start(tool, {"--check", file.absoluteFilePath()});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        EXPECT_TRUE(text.contains("EDID conformity: PASS")) << qPrintable(text);
    }
    EXPECT_TRUE(names.contains("1920 x 1080 @60Hz"));
    EXPECT_TRUE(names.contains("1920 x 1080 @50Hz"));
    EXPECT_TRUE(names.contains("3840 x 2160 @30Hz"));
}
#endif
