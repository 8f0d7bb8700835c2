// The EDID block helper, checked with the independent decoder edid-decode.
#include "edidoracle.h"
#include "edidresp.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

// A plain E-EDID 1.3 base block ("LMO", week 10 of 2020) whose first descriptor the
// tests overwrite; the other three are a name and two dummies.
QByteArray baseBlock(int size = 128)
{
    QByteArray b(size, '\0');
    const int header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x31, 0xAF, 0x34, 0x12, 0x78, 0x56, 0x34,
                          0x12, 0x0A, 0x1E, 0x01, 0x03, 0x80, 0x34, 0x1D, 0x78, 0x0A, 0xEE, 0x91, 0xA3, 0x54, 0x4C,
                          0x99, 0x26, 0x0F, 0x50, 0x54, 0x21, 0x08, 0x00};
    for (int i = 0; i < int(std::size(header)); ++i)
        b[i] = char(header[i]);
    for (int i = 38; i < 54; ++i)
        b[i] = 0x01;
    const char name[] = {0, 0, 0, char(0xFC), 0, 'L', 'u', 'm', 'e', 'o', ' ', 't', 'e', 's', 't', '\n', ' ', ' '};
    std::memcpy(b.data() + 72, name, 18);
    b[93] = 0x10;
    b[111] = 0x10;
    return b;
}

struct Decoded
{
    int width = -1, height = -1;
    double clockMHz = -1;
    int hfront = -1, hsync = -1, hback = -1, vfront = -1, vsync = -1, vback = -1;
    bool checksumOk = false;
    QString text;
};

Decoded decodeFirstTiming(const QByteArray &edid)
{
    Decoded d;
    d.text = EdidOracle::decode(edid.left(128));
    const int at = d.text.indexOf(QStringLiteral("DTD 1:"));
    if (at < 0)
        return d;
    const QString dtd = d.text.mid(at, 260);
    const auto m = QRegularExpression(QStringLiteral("DTD 1:\\s+(\\d+)x(\\d+).*?([\\d.]+) MHz")).match(dtd);
    if (m.hasMatch()) {
        d.width = m.captured(1).toInt();
        d.height = m.captured(2).toInt();
        d.clockMHz = m.captured(3).toDouble();
    }
    d.hfront = EdidOracle::field(dtd, "Hfront");
    d.hsync = EdidOracle::field(dtd, "Hsync");
    d.hback = EdidOracle::field(dtd, "Hback");
    d.vfront = EdidOracle::field(dtd, "Vfront");
    d.vsync = EdidOracle::field(dtd, "Vsync");
    d.vback = EdidOracle::field(dtd, "Vback");
    const QString sum = QStringLiteral("Checksum: 0x%1").arg(quint8(edid.at(127)), 2, 16, QLatin1Char('0'));
    d.checksumOk = d.text.contains(sum) && !d.text.contains(QStringLiteral("should be"));
    return d;
}

} // namespace

TEST(EdidBlock, InputSetResWritesTimingsTheDecoderReads)
{
    REQUIRE_EDID_DECODE();
    struct Case
    {
        int width, height, refresh;
        int clockUnits; // bytes 54-55, 10 kHz
        int hfront, hsync, hback, vfront, vsync, vback;
    };
    const Case cases[] = {
        // DMT 1920x1080@60: 148.5 MHz.
        {1920, 1080, 6000, 14850, 88, 44, 148, 4, 5, 36},
        // DMT 640x480@59.94: the listed blanking leaves out 8-pixel borders; the
        // active size stays 640x480 and the borders join the porches. 800 x 525 x 5994
        // / 100 = 25,174,800 Hz.
        {640, 480, 5994, 2517, 16, 96, 48, 10, 2, 33},
        // Not listed: the reduced-blanking CVT timing, front porch 48, sync 32,
        // vertical front porch 23.
        {1920, 1080, 5000, 0, 48, 32, 80, 23, 5, -1},
        // DMT 1280x720@60 and 1024x768@70.
        {1280, 720, 6000, 7425, 110, 40, 220, 5, 5, 20},
        {1024, 768, 7007, 0, 24, 136, 144, 3, 6, 29},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.refresh);
        QByteArray edid = baseBlock(256);
        edid[200] = char(0x42); // the second block stays as it was
        const _resolution_t res{uint16_t(c.width), uint16_t(c.height), uint16_t(c.refresh)};
        ASSERT_TRUE(EDIDRESP::Input_SetRes(&edid, &res));
        EXPECT_EQ(edid.size(), 256);
        EXPECT_EQ(quint8(edid[200]), 0x42);
        EXPECT_EQ(quint8(edid[71]), 0x18);
        if (c.clockUnits) {
            EXPECT_EQ(quint8(edid[54]) | quint8(edid[55]) << 8, c.clockUnits);
        }

        const Decoded d = decodeFirstTiming(edid);
        EXPECT_TRUE(d.checksumOk) << d.text.toStdString();
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.height, c.height);
        EXPECT_EQ(d.hfront, c.hfront);
        EXPECT_EQ(d.hsync, c.hsync);
        EXPECT_EQ(d.hback, c.hback);
        EXPECT_EQ(d.vfront, c.vfront);
        EXPECT_EQ(d.vsync, c.vsync);
        if (c.vback >= 0) {
            EXPECT_EQ(d.vback, c.vback);
        }
    }
}

TEST(EdidBlock, RefusedTimingsLeaveTheBlockUntouched)
{
    struct Case
    {
        int width, height, refresh;
    };
    const Case cases[] = {
        {0, 1080, 6000},     // no width
        {1920, 0, 6000},     // no lines
        {1920, 1080, 0},     // no rate
        {4096, 2160, 6000},  // 4096 active pixels do not fit 12 bits
        {3840, 2160, 12000}, // a clock above 655.35 MHz
        {1920, 4096, 3000},  // 4096 active lines do not fit 12 bits
    };
    for (const Case &c : cases) {
        QByteArray edid = baseBlock();
        const QByteArray before = edid;
        const _resolution_t res{uint16_t(c.width), uint16_t(c.height), uint16_t(c.refresh)};
        EXPECT_FALSE(EDIDRESP::Input_SetRes(&edid, &res)) << c.width << "x" << c.height << "@" << c.refresh;
        EXPECT_EQ(edid, before);
    }
    QByteArray shortBlock(127, '\0');
    const _resolution_t res{1920, 1080, 6000};
    EXPECT_FALSE(EDIDRESP::Input_SetRes(&shortBlock, &res));
    EXPECT_EQ(shortBlock, QByteArray(127, '\0'));
    EXPECT_FALSE(EDIDRESP::Input_SetRes(static_cast<uint8_t *>(nullptr), &res));
}

TEST(EdidBlock, ParseBaseBlock)
{
    QByteArray edid = baseBlock();
    const _resolution_t res{1920, 1080, 6000};
    ASSERT_TRUE(EDIDRESP::Input_SetRes(&edid, &res));
    const auto *b = reinterpret_cast<const uint8_t *>(edid.constData());

    edid_EDIDBlock0 block;
    ASSERT_TRUE(EDIDRESP::edid_parse_block0(b, &block));
    EXPECT_STREQ(block.manufacturerId, "LMO");
    EXPECT_EQ(block.productCode, 0x1234);
    EXPECT_EQ(block.serialNumber, 0x12345678u);
    EXPECT_EQ(block.week, 10);
    EXPECT_EQ(block.year, 2020u);
    EXPECT_EQ(block.version, 1);
    EXPECT_EQ(block.revision, 3);
    EXPECT_EQ(block.maxHImageSize, 520u);
    EXPECT_EQ(block.maxVImageSize, 290u);
    EXPECT_EQ(block.gamma, 0x78);
    // Red x: high bits 0xA3, low bits 11 (byte 25 bits 7-6); white y: high bits 0x54,
    // low bits 01 (byte 26 bits 1-0).
    EXPECT_EQ(block.redX, 0x28Fu);
    EXPECT_EQ(block.whiteY, 0x151u);
    EXPECT_EQ(block.establishedTimings, 0x0821);
    EXPECT_EQ(block.standardTimings[0], 0x0101);
    EXPECT_EQ(std::memcmp(block.descriptors[0], b + 54, 18), 0);

    QByteArray broken = edid;
    broken[127] = char(broken[127] + 1);
    broken[16] = 0; // week 0: no year
    broken[127] = char(broken[127] + 10);
    EXPECT_FALSE(EDIDRESP::edid_parse_block0(reinterpret_cast<const uint8_t *>(broken.constData()), &block));
    EXPECT_EQ(block.year, 0u);
    EXPECT_STREQ(block.manufacturerId, "LMO"); // filled although invalid
    EXPECT_FALSE(EDIDRESP::edid_parse_block0(nullptr, &block));
}

TEST(EdidBlock, DescriptorRoundTrips)
{
    struct Case
    {
        edid_CEA861DetailedTimingDescriptor dtd;
        uint32_t parsedClock;
    };
    const auto dtd = [](uint32_t clock, int ha, int hb, int va, int vb, int hfp, int hs, int vfp, int vs, int hmm,
                        int vmm, int hbo, int vbo, int il, int stereo, int type, int detail) {
        edid_CEA861DetailedTimingDescriptor r{};
        r.pixelClock = clock;
        r.hActive = uint16_t(ha);
        r.hBlank = uint16_t(hb);
        r.vActive = uint16_t(va);
        r.vBlank = uint16_t(vb);
        r.hFrontPorch = uint16_t(hfp);
        r.hSyncWidth = uint16_t(hs);
        r.vFrontPorch = uint16_t(vfp);
        r.vSyncWidth = uint16_t(vs);
        r.hImageSize = uint16_t(hmm);
        r.vImageSize = uint16_t(vmm);
        r.hBorder = uint8_t(hbo);
        r.vBorder = uint8_t(vbo);
        r.interlaced = uint8_t(il);
        r.stereo = uint8_t(stereo);
        r.syncType = uint8_t(type);
        r.syncDetail = uint8_t(detail);
        return r;
    };
    const Case cases[] = {
        {dtd(148500000, 1920, 280, 1080, 45, 88, 44, 4, 5, 600, 340, 0, 0, 0, 0, 3, 3), 148500000},
        // Wide fields use their upper bits: 12-bit sizes, 10-bit porches, 6-bit vertical.
        {dtd(594000000, 3840, 2000, 2160, 90, 1000, 700, 60, 50, 1600, 900, 2, 3, 0, 0, 3, 2), 594000000},
        {dtd(74250000, 1920, 280, 540, 22, 88, 44, 2, 5, 0, 0, 0, 0, 1, 5, 2, 1), 74250000},
        // 74.20 MHz is snapped to 74.25 MHz when parsed.
        {dtd(74200000, 1280, 370, 720, 30, 110, 40, 5, 5, 0, 0, 0, 0, 0, 0, 3, 3), 74250000},
        {dtd(25170000, 640, 160, 480, 45, 16, 96, 10, 2, 0, 0, 0, 0, 0, 0, 3, 0), 25200000},
    };
    for (const Case &c : cases) {
        uint8_t bytes[18];
        std::memset(bytes, 0xEE, sizeof bytes);
        ASSERT_TRUE(EDIDRESP::edid_create_dtd(&c.dtd, bytes));
        edid_CEA861DetailedTimingDescriptor back;
        ASSERT_TRUE(EDIDRESP::edid_parse_dtd(bytes, &back)) << c.dtd.hActive;
        edid_CEA861DetailedTimingDescriptor expected = c.dtd;
        expected.pixelClock = c.parsedClock;
        EXPECT_EQ(std::memcmp(&back, &expected, sizeof back), 0) << c.dtd.hActive << "x" << c.dtd.vActive;
    }
}

TEST(EdidBlock, DescriptorRefusalsAndValidity)
{
    edid_CEA861DetailedTimingDescriptor r{};
    r.pixelClock = 148500000;
    r.hActive = 4096; // does not fit 12 bits
    r.hBlank = 280;
    r.vActive = 1080;
    r.vBlank = 45;
    uint8_t bytes[18] = {};
    EXPECT_FALSE(EDIDRESP::edid_create_dtd(&r, bytes));
    r.hActive = 1920;
    r.vFrontPorch = 64; // does not fit 6 bits
    EXPECT_FALSE(EDIDRESP::edid_create_dtd(&r, bytes));
    r.vFrontPorch = 4;
    r.pixelClock = 700000000; // above 655.35 MHz
    EXPECT_FALSE(EDIDRESP::edid_create_dtd(&r, bytes));
    EXPECT_FALSE(EDIDRESP::edid_create_dtd(nullptr, bytes));

    // A zero clock marks a display descriptor: false with a zeroed record.
    uint8_t display[18] = {0, 0, 0, 0xFC, 0, 'x', 'y'};
    edid_CEA861DetailedTimingDescriptor parsed;
    std::memset(&parsed, 0x55, sizeof parsed);
    EXPECT_FALSE(EDIDRESP::edid_parse_dtd(display, &parsed));
    const edid_CEA861DetailedTimingDescriptor zero{};
    EXPECT_EQ(std::memcmp(&parsed, &zero, sizeof parsed), 0);

    // Filled but invalid: a front porch as wide as the blanking.
    edid_CEA861DetailedTimingDescriptor bad{};
    bad.pixelClock = 65000000;
    bad.hActive = 1024;
    bad.hBlank = 320;
    bad.vActive = 768;
    bad.vBlank = 38;
    bad.hFrontPorch = 320;
    bad.hSyncWidth = 136;
    ASSERT_TRUE(EDIDRESP::edid_create_dtd(&bad, bytes));
    EXPECT_FALSE(EDIDRESP::edid_parse_dtd(bytes, &parsed));
    EXPECT_EQ(parsed.hActive, 1024);
}

TEST(EdidBlock, ModeLines)
{
    edid_CEA861DetailedTimingDescriptor r{};
    r.pixelClock = 74250000;
    r.hActive = 1920;
    r.hBlank = 280;
    r.vActive = 540;
    r.vBlank = 22;
    r.hFrontPorch = 88;
    r.hSyncWidth = 44;
    r.vFrontPorch = 2;
    r.vSyncWidth = 5;
    r.interlaced = 1;
    r.syncType = 3;
    r.syncDetail = 2; // vertical positive, horizontal negative

    _dig_vid_modeline_t m{};
    EXPECT_EQ(EDIDRESP::edid_dtd2modeline_convert(&r, &m), 1);
    EXPECT_EQ(m.hSyncStart, 2008);
    EXPECT_EQ(m.hSyncEnd, 2052);
    EXPECT_EQ(m.hTotal, 2200);
    EXPECT_EQ(m.vSyncStart, 542);
    EXPECT_EQ(m.vSyncEnd, 547);
    EXPECT_EQ(m.vTotal, 562);
    EXPECT_EQ(m.hSyncPositive, 0);
    EXPECT_EQ(m.vSyncPositive, 1);

    _dig_vid_modeline2_t m2{};
    EXPECT_EQ(EDIDRESP::edid_dtd2modeline2_convert(&r, &m2), 1);
    EXPECT_EQ(m2.vActive, 1080);
    EXPECT_EQ(m2.vTotal, 1125);
    EXPECT_EQ(m2.hBackPorch, 148);
    EXPECT_EQ(m2.vBackPorch, 15);
    EXPECT_EQ(m2.refreshRate, 60u); // 74.25 MHz / (2200 x 562)
    EXPECT_EQ(m2.aspectH, 16);
    EXPECT_EQ(m2.aspectV, 9);
    EXPECT_EQ(m2.vSyncPositive, 1);

    // The one interlaced format whose frame total is exactly twice its field total.
    edid_CEA861DetailedTimingDescriptor pal{};
    pal.pixelClock = 72000000;
    pal.hActive = 1920;
    pal.hBlank = 384;
    pal.vActive = 540;
    pal.vBlank = 85;
    pal.interlaced = 1;
    EDIDRESP::edid_dtd2modeline2_convert(&pal, &m2);
    EXPECT_EQ(m2.vTotal, 1250);

    // Sync type 2: only the horizontal polarity counts.
    r.interlaced = 0;
    r.syncType = 2;
    r.syncDetail = 3;
    r.hImageSize = 1366;
    r.vImageSize = 768;
    EXPECT_EQ(EDIDRESP::edid_dtd2modeline_convert(&r, &m), 0);
    EXPECT_EQ(m.hSyncPositive, 1);
    EXPECT_EQ(m.vSyncPositive, 0);
    EDIDRESP::edid_dtd2modeline2_convert(&r, &m2);
    // 1366:768 = 683:384, reduced by (683 + 79) / 80 = 9 to 75:42.
    EXPECT_EQ(m2.aspectH, 75);
    EXPECT_EQ(m2.aspectV, 42);
    EXPECT_EQ(m2.hSyncPositive, 1);
    EXPECT_EQ(m2.vSyncPositive, 0);
}
