// OSD records, picture headers, layer control records and text pictures (checked by
// width and bytes, never by glyphs: fonts differ between machines).

#include <imagefiledata.h>
#include <inputpropertydata.h>
#include <orincommontransform.h>
#include <osd.h>

#include <QFontDatabase>
#include <QImage>

#include <gtest/gtest.h>

using OCT = OrinCommonTransform;

TEST(OsdCodecs, OsdRecordAndItsLossyFields)
{
    StateModel::OSD osd;
    osd.setOSDFileLength(5000);
    osd.setLocation(QPoint(-1, 2));
    osd.setSize(QSize(640, 480));
    // The priority is a float here but a single byte in the record, so 4.9 is cut to 4 and comes
    // back as 4.0.
    osd.setPriority(4.9f);
    osd.setIsAvailable(true);
    osd.setState(2);
    osd.setRed(1);
    osd.setIsCanEnableCut(true);
    osd.setCutImageSize(true);
    // QRect built from two corners includes both of them: the width is 109 - 10 + 1 = 100 and the
    // height 69 - 20 + 1 = 50.
    osd.setCutSize(QRect(QPoint(10, 20), QPoint(109, 69)));
    QByteArray bytes;
    OCT::osdDataToBytes(osd, &bytes);
    ASSERT_EQ(bytes.size(), 48);
    // Numbers are 4 bytes, low byte first: 5000 = 0x1388 becomes 88130000, and x = -1 becomes
    // ffffffff. Byte 26 is the state, written as 00 for state 2, and the colour starts at byte 27.
    EXPECT_EQ(bytes.left(30).toHex(),
              QByteArray("88130000" "ffffffff" "02000000" "80020000" "e0010000" "04" "01" "00000000" "00" "010000"));
    // Byte 30 packs both cut switches into 0x11. Then x, y, width and height follow as 2-byte
    // numbers: 10, 20, 100, 50.
    EXPECT_EQ(bytes.mid(30, 9).toHex(), QByteArray("110a00140064003200"));

    StateModel::OSD back;
    // The number is not part of the record, so the decoder must leave it as it was.
    back.setOSDNo(7);
    OCT::bytesToVideoControlOSD(&back, bytes);
    EXPECT_FLOAT_EQ(back.getPriority(), 4.0f);
    EXPECT_EQ(back.getState(), 0) << "state 2 is not kept";
    EXPECT_EQ(back.getCutSize(), QRect(10, 20, 100, 50));
    EXPECT_EQ(back.getOSDNo(), 7);
    // On reading, a state byte other than 0 or 1, here 7, becomes 1.
    bytes[26] = 7;
    OCT::bytesToVideoControlOSD(&back, bytes);
    EXPECT_EQ(back.getState(), 1);

    // The WG41 reader shares the leading fields but does not read the cut area, so the rectangle
    // set beforehand stays although the record holds another.
    StateModel::OSD wg41;
    wg41.setCutSize(QRect(1, 2, 3, 4));
    OCT::bytesToVideoControlOSDWG41(&wg41, bytes);
    EXPECT_EQ(wg41.getCutSize(), QRect(1, 2, 3, 4));
    EXPECT_EQ(wg41.getOSDFileLength(), 5000);
}

TEST(OsdCodecs, PictureHeaderBothForms)
{
    StateModel::ImageFileData file;
    file.setImageByteData(QByteArray(100, 'x'));
    file.setCheckCode(0x1234);
    file.setBIsAvailable(true);
    file.setImageType(1);
    file.setImageWidth(768);
    file.setImageHeight(150);
    file.setCutoutColor(QColor(1, 2, 3));
    file.setName(QStringLiteral("Logo"));
    SourceData source;
    QFont font(QStringLiteral("NoSuchFamily"));
    font.setBold(true);
    font.setItalic(true);
    source.setTextFont(font);
    file.setSourceData(source);

    QByteArray text;
    // The last two arguments switch the text form on and give its text length. The length field at
    // the start counts both parts: 100 picture bytes + 20 = 120 = 0x78.
    EXPECT_EQ(OCT::ImageControlDataToBytes(file, &text, 1, 20), 1);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.left(9).toHex(), QByteArray("78000000" "3412" "a8" "02" "01"));
    // The cutout colour is three 2-byte values in the order blue, green, red, so QColor(1, 2, 3)
    // is stored as 3, 2, 1.
    EXPECT_EQ(text.mid(9, 6).toHex(), QByteArray("030002000100"));
    EXPECT_EQ(quint8(text[39]), 0xA8);
    EXPECT_EQ(text.mid(40, 4).toHex(), QByteArray("14000000"));
    EXPECT_EQ(text.mid(48, 5), QByteArray("Logo\0", 5));
    // The font block begins with the mark 0xA8, then the bold and italic flags; the family name
    // follows at 116, ended by a zero byte.
    EXPECT_EQ(text.mid(112, 4).toHex(), QByteArray("a8010100"));
    EXPECT_EQ(text.mid(116, 13), QByteArray("NoSuchFamily\0", 13));

    StateModel::ImageFileData back;
    EXPECT_EQ(OCT::ImageControlDataFromBytes(text, back), 116);
    EXPECT_EQ(back.imageWidth(), 768);
    EXPECT_EQ(back.cutoutColor(), QColor(1, 2, 3));
    EXPECT_TRUE(back.textEnale());
    EXPECT_EQ(back.textLength(), 20);
    const QFont readFont = back.sourceData().getTextFont();
    EXPECT_EQ(readFont.family(), "WenQuanYi Micro Hei") << "an absent family falls back";
    // On the Qt 5 scale 75 is bold, so weight and style survive even when the family is replaced.
    EXPECT_EQ(readFont.weight(), 75);
    EXPECT_EQ(readFont.style(), QFont::StyleItalic);

    // With image type 0 the cutout colour, text and font areas must be zero, although the file
    // object still carries a colour and a font. Offset 52 is the first byte after the four letters
    // of the name.
    file.setImageType(0);
    QByteArray plain;
    OCT::ImageControlDataToBytes(file, &plain, 0, 0);
    EXPECT_EQ(plain.mid(9, 12), QByteArray(12, '\0'));
    EXPECT_EQ(plain.mid(33, 15), QByteArray(15, '\0'));
    EXPECT_EQ(plain.mid(52), QByteArray(204, '\0'));
    StateModel::ImageFileData plainBack;
    // Setting a font first shows that reading a plain header does not touch the source data.
    plainBack.setSourceData(source);
    EXPECT_EQ(OCT::ImageControlDataFromBytes(plain, plainBack), 44);
    EXPECT_EQ(plainBack.sourceData().getTextFont().family(), "NoSuchFamily");
    EXPECT_EQ(OCT::ImageControlDataToBytes(file, nullptr, 0, 0), -1);
}

TEST(OsdCodecs, OperatorTextsNeverPushTheHeaderPastItsAreas)
{
    StateModel::ImageFileData file;
    file.setImageType(1);
    // The name area is bytes 48 to 111. Uncut, 140 bytes of text would run over the font mark at
    // 112 and the family at 116.
    file.setName(QString(70, QChar(0x4E2D))); // 70 characters of two GB2312 bytes each
    SourceData source;
    QFont font;
    font.setFamily(QString(200, QLatin1Char('f')));
    source.setTextFont(font);
    file.setSourceData(source);
    QByteArray header;
    OCT::ImageControlDataToBytes(file, &header, 1, 0);
    ASSERT_EQ(header.size(), 256);
    EXPECT_EQ(quint8(header[48 + 62]), 0) << "62 bytes: 31 whole characters";
    // The last allowed name byte, 48 + 61 = 109, is in use, so the cut falls exactly at the limit
    // and between two characters, never inside one.
    EXPECT_NE(quint8(header[48 + 61]), 0);
    EXPECT_EQ(quint8(header[111]), 0);
    EXPECT_EQ(quint8(header[112]), 0xA8) << "the font block stays in place";
    // The family gets 63 bytes and a closing zero at 116 + 63 = 179.
    EXPECT_EQ(header.mid(116, 63), QByteArray(63, 'f'));
    EXPECT_EQ(quint8(header[179]), 0);
}

TEST(OsdCodecs, EdidHeader)
{
    QByteArray header(256, '\0');
    // The header is valid with the mark 0xA8 at both byte 6 and byte 33; changing byte 33 alone
    // below makes it invalid.
    header[6] = char(0xA8);
    header[33] = char(0xA8);
    header.replace(48, 5, "EDID1");
    StateModel::ImageFileData file;
    bool valid = false;
    EXPECT_EQ(OCT::EdidControlDataFromBytes(header, file, valid), 48);
    EXPECT_TRUE(valid);
    EXPECT_EQ(file.name(), "EDID1");
    header[33] = 1;
    // The name is decoded even from an invalid header. A single byte 0xE9 reads as U+00E9, so
    // these names are taken as Latin-1, unlike the GB2312 names in picture headers.
    header[48] = char(0xE9);
    OCT::EdidControlDataFromBytes(header, file, valid);
    EXPECT_FALSE(valid);
    EXPECT_EQ(file.name(), QString::fromUtf8("\xc3\xa9") + "DID1");
}

TEST(OsdCodecs, LayerControlRecords)
{
    StateModel::ImageControlData plain;
    plain.setOsdSwitch(true);
    plain.setImageSource(2);
    plain.setColorBri(QColor(1, 2, 3));
    QByteArray b;
    OCT::osdControlDataToBytes(plain, &b);
    // This source gets a short 7-byte record. The second byte is the default priority 0 stored as
    // 1, and the colour at the end runs blue, green, red.
    EXPECT_EQ(b.toHex(), QByteArray("01010200030201"));
    StateModel::ImageControlData back;
    // The short record has no opaqueness or crop size. The reader sets such fields to defaults
    // instead of keeping them, so 80 becomes 0.
    back.setOpaqueness(80);
    OCT::osdControlDataFromBytes(b, back);
    EXPECT_EQ(back.cropWidth(), 64);
    EXPECT_EQ(back.cropHeight(), 64);
    EXPECT_EQ(back.getOpaqueness(), 0);
    EXPECT_EQ(back.colorMin(), QColor(0, 0, 0, 255));

    // The stored byte is the priority plus one, except that priority 1 is stored as 14. Priority
    // 13 also gives 13 + 1 = 14, so the two cannot be told apart when read.
    const std::pair<int, int> priorities[] = {{1, 14}, {0, 1}, {13, 14}, {-1, 0}};
    for (const auto &p : priorities) {
        StateModel::ImageControlData layer;
        layer.setOsdPriority(p.first);
        OCT::osdControlDataToBytes(layer, &b);
        ASSERT_EQ(b.size(), 64);
        EXPECT_EQ(quint8(b[1]), p.second) << p.first;
    }
    // Two bytes are enough for the priority, so the reader has to cope with a record that ends
    // before its other fields.
    OCT::osdControlDataFromBytes(b = QByteArray::fromHex("000e"), back);
    EXPECT_EQ(back.osdPriority(), 1) << "priority 13 comes back as 1";

    StateModel::ImageControlData full;
    full.setOsdType(1);
    full.setScrollType(2);
    full.setScrollSpeed(9);
    full.setStartX(100);
    full.setColorMin(QColor(10, 20, 30));
    full.setColorMax(QColor(40, 50, 60));
    full.setCropSwitch(true);
    OCT::osdControlDataToBytes(full, &b);
    // Colour limits are 2-byte pairs of minimum and maximum, blue first: 30 and 60, then green 20
    // and 50, then red 10 and 40.
    EXPECT_EQ(b.mid(10, 12).toHex(), QByteArray("1e003c0014003200" "0a002800"));
    EXPECT_EQ(b.mid(22, 2).toHex(), QByteArray("0209"));
    EXPECT_EQ(b.mid(32, 4).toHex(), QByteArray("64000000"));
    StateModel::ImageControlData read;
    OCT::osdControlDataFromBytes(b, read);
    EXPECT_EQ(read.colorMin(), QColor(10, 20, 30));
    EXPECT_EQ(read.colorMax(), QColor(40, 50, 60));
    EXPECT_TRUE(read.cropSwitch());

    StateModel::ImageControlData text;
    text.setTextColor(QColor(255, 0, 0));
    text.setBackgroundColor(QColor(1, 2, 3));
    text.setStartY(5);
    OCT::textControlDataToBytes(text, &b);
    ASSERT_EQ(b.size(), 48);
    // Both colours take three bytes each, blue first, so pure red is 0000ff. The background
    // follows directly at byte 11.
    EXPECT_EQ(b.mid(8, 6).toHex(), QByteArray("0000ff030201"));
    EXPECT_EQ(b.mid(20, 4).toHex(), QByteArray("05000000"));
    StateModel::ImageControlData textBack;
    OCT::textControlDataFromBytes(b, textBack);
    EXPECT_EQ(textBack.getTextColor(), QColor(255, 0, 0));
    EXPECT_EQ(textBack.getBackgroundColor(), QColor(1, 2, 3));
    EXPECT_EQ(OCT::textControlDataToBytes(text, nullptr), -1);
}

TEST(TextPictures, OneBitPackingLeastSignificantBitFirst)
{
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixel(1, 1, qRgb(0, 0, 0));
    StateModel::DeviceBaseInfo device;
    // Bits run on across rows without padding: pixel (1, 1) is bit 1 * 3 + 1 = 4, giving 0x10.
    // Nine pixels need two bytes.
    EXPECT_EQ(OCT::imageToByteArray(&image, nullptr, 1, device).toHex(), QByteArray("1000"));
    EXPECT_TRUE(OCT::imageToByteArray(&image, nullptr, 0, device).isEmpty());
    // White with alpha 254 counts as ink, since only fully opaque white is background. It sets bit
    // 0, so 0x10 becomes 0x11.
    image.setPixel(0, 0, qRgba(255, 255, 255, 254));
    EXPECT_EQ(OCT::imageToByteArray(&image, nullptr, 1, device).toHex(), QByteArray("1100"));
}

// A width cut by a device limit to no whole step goes one step below the step under
// it (before, it stopped at the step under it: 600 gave 512).
TEST(TextPictures, WidthsAreWholeStepsWithinTheLimits)
{
    struct Case
    {
        // Has to be 64 bits wide: the estimate of 4000000000 in the last row does not fit in an
        // int.
        qint64 estimate;
        int height;
        int maxPixels;
        int maxWidth;
        // Used only in the failure message, to show the earlier result next to the new one.
        int before;
        int width;
    };
    // A step is 256 pixels. With limit 600, the estimate 700 rounds up to 768, the step under the
    // limit is 512, and the result is one lower, 256. The pixel limit divides by the height:
    // 8847360 / 1080 = 8192, a whole step, so it is kept.
    const Case cases[] = {
        {700, 150, 8847360, 8192, 768, 768}, // rounded up to a whole step
        {768, 150, 8847360, 8192, 768, 768},
        {700, 150, 8847360, 600, 512, 256},  // width limit 600
        {700, 150, 8847360, 512, 512, 512},  // a limit on a whole step stays
        {1000, 150, 150000, 8192, 768, 512}, // pixel limit: 150000 / 150 = 1000
        {700, 150, 8847360, 300, 256, 256},  // never below one step
        {0, 150, 8847360, 8192, 256, 256},
        {100000, 1080, 8847360, 8192, 8192, 8192},
        {4000000000LL, 1080, 8847360, 100000, 8192, 8192}, // 64-bit estimate, pixel limit
    };
    for (const Case &c : cases)
        EXPECT_EQ(OCT::textPictureWidth(c.estimate, c.height, c.maxPixels, c.maxWidth), c.width)
            << c.estimate << " limit " << c.maxWidth << " (was " << c.before << ")";
}

TEST(TextPictures, RenderedTextHasTheEstimatedWidthAndInk)
{
    StateModel::ImageFileData file;
    file.setImageSize(QSize(1920, 150));
    SourceData source;
    source.setContent(QStringLiteral("Abc0123456"));
    source.setTextSize(100);
    source.setTextRowDistance(1.0);
    file.setSourceData(source);
    StateModel::DeviceBaseInfo device;
    // The start value of -1 cannot be a real width, so the check proves that the call wrote one.
    int width = -1;
    const QByteArray bits = OCT::osdTextToByteArray(&width, file, device);
    EXPECT_EQ(width, 768);
    // One bit per pixel: 768 * 150 / 8 = 14400 bytes. The width comes from the text and not from
    // the 1920 of the image size.
    ASSERT_EQ(bits.size(), 768 * 150 / 8);
    EXPECT_NE(bits.count('\0'), bits.size()) << "some ink was drawn";

    // Without a height there is no picture, but the width is still given: the font size
    // is 0, so only the completion width counts, raised to a whole step.
    file.setImageSize(QSize(1920, 0));
    file.setICompletionImageWidth(300);
    // Reset so that the 768 from the first call cannot be mistaken for a new result. The 300 then
    // rounds up to 2 * 256 = 512.
    width = -1;
    EXPECT_TRUE(OCT::osdTextToByteArray(&width, file, device).isEmpty());
    EXPECT_EQ(width, 512);
}
