// Picture byte layouts of the devices.
#include "publicbase.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The four bytes of each pixel differ, so a swapped channel changes the result. Format_ARGB32 is
// not premultiplied, so the half-transparent pixel keeps its colour 405060 as written.
QImage twoPixels()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFF102030);
    image.setPixel(1, 0, 0x80405060);
    return image;
}

} // namespace

TEST(PictureFormats, PictureToBytes)
{
    QImage image = twoPixels();
    int width = 0;
    // Three bytes per pixel in the order blue, green, red, with the alpha dropped: 0xFF102030
    // becomes 30 20 10. The rows are packed without padding.
    EXPECT_EQ(PublicBase::imageToByteArray(&image, &width, 0), bytes({0x30, 0x20, 0x10, 0x60, 0x50, 0x40}));
    EXPECT_EQ(width, 2);
    // Reset so that the next function has to report the width itself.
    width = 0;
    EXPECT_EQ(PublicBase::imageToARGBByteArray(&image, &width),
              bytes({0xFF, 0x10, 0x20, 0x30, 0x80, 0x40, 0x50, 0x60}));
    EXPECT_EQ(width, 2);
    // The alpha value is repeated four times per pixel, which keeps the map at four bytes a pixel.
    EXPECT_EQ(PublicBase::getImageAlphaMap(image), bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80}));

    // Rows follow each other top first.
    QImage tall(1, 2, QImage::Format_ARGB32);
    tall.setPixel(0, 0, 0xFF010203);
    tall.setPixel(0, 1, 0xFF040506);
    EXPECT_EQ(PublicBase::imageToByteArray(&tall, &width), bytes({3, 2, 1, 6, 5, 4}));
}

TEST(PictureFormats, ColourBytesWithPaddedRows)
{
    // Width 2, row width 3: bytes 6 to 8 are the first row's padding pixel; the second
    // row starts at byte 9 and its second pixel (bytes 12 to 14) is missing.
    const QByteArray data = bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The caller owns the returned image, so the test puts it straight into a unique_ptr.
    std::unique_ptr<QImage> image(PublicBase::qColorToImage(data, QSize(2, 2), 3));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(0, 0), 0xFF030201u);
    EXPECT_EQ(image->pixel(1, 0), 0xFF060504u);
    EXPECT_EQ(image->pixel(0, 1), 0xFF0C0B0Au);
    // A pixel whose bytes are missing becomes opaque black, and nothing is read beyond the 12
    // bytes.
    EXPECT_EQ(image->pixel(1, 1), 0xFF000000u);

    // A row width below the picture width does not shrink the rows.
    std::unique_ptr<QImage> narrow(PublicBase::qColorToImage(data, QSize(2, 2), 0));
    ASSERT_TRUE(narrow);
    // The row width 0 is raised to the picture width 2, so the second row starts at byte 6 with 7,
    // 8, 9.
    EXPECT_EQ(narrow->pixel(0, 1), 0xFF090807u);
}

TEST(PictureFormats, AlphaColourBytesToPicture)
{
    // Bytes come as alpha, red, green, blue. With width 1 and row width 2, bytes 4 to 7 are
    // padding and the second row starts at byte 8.
    const QByteArray data = bytes({0x80, 0x40, 0x50, 0x60, 0, 0, 0, 0, 0xFF, 0x10, 0x20, 0x30});
    std::unique_ptr<QImage> image(PublicBase::qARgbColorToImage(data, QSize(1, 2), 2));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(0, 0), 0x80405060u);
    EXPECT_EQ(image->pixel(0, 1), 0xFF102030u);
}

TEST(PictureFormats, RefusedPictures)
{
    EXPECT_EQ(PublicBase::qColorToImage(QByteArray(), QSize(2, 2), 2), nullptr);
    EXPECT_EQ(PublicBase::qColorToImage("abc", QSize(0, 2), 2), nullptr);
    EXPECT_EQ(PublicBase::qColorToImage("abc", QSize(-3, 2), 2), nullptr);
    // A size from a device record that no device stores is refused before allocating.
    EXPECT_EQ(PublicBase::qARgbColorToImage("abcd", QSize(100000, 100000), 0), nullptr);
    // This picture would take about 35 MB, which can be allocated, so the refusal comes from a
    // size limit and not from a failed allocation.
    EXPECT_EQ(PublicBase::qARgbColorToImage("abcd", QSize(4097, 2160), 0), nullptr);
}

TEST(PictureFormats, CheckCodeSumsSignedBytes)
{
    // The sum starts at 0x5555 and each byte is added as a signed value, so 0xFF counts as -1.
    // Added as unsigned it would give 0x5654.
    EXPECT_EQ(PublicBase::getImageCheckCode(bytes({0xFF})), 0x5554);
    EXPECT_EQ(PublicBase::getImageCheckCode(bytes({0x01})), 0x5556);
    EXPECT_EQ(PublicBase::getImageCheckCode(QByteArray()), 0x5555);
    EXPECT_EQ(PublicBase::getImageCheckCode(bytes({0x80, 0x7F, 0x02})), 0x5555 - 128 + 127 + 2);
}

TEST(PictureFormats, ColourLists)
{
    EXPECT_TRUE(PublicBase::convertByteArrayToColor(QByteArray()).isEmpty());
    // One or two bytes left at the end still produce an entry, which is opaque black; the leftover
    // 0x40 is not used as a red value.
    EXPECT_EQ(PublicBase::convertByteArrayToColor(bytes({0x10, 0x20, 0x30, 0x40})),
              (QList<quint32>{0xFF102030u, 0xFF000000u}));
    EXPECT_EQ(PublicBase::convertByteArrayToColor(bytes({1, 2, 3, 4, 5, 6})), (QList<quint32>{0xFF010203u, 0xFF040506u}));
    // Four bytes per entry here, alpha first. The incomplete entry is again opaque black, with
    // alpha FF and not 0.
    EXPECT_EQ(PublicBase::convertByteArrayToArgbColor(bytes({0x80, 0x10, 0x20, 0x30, 9, 9})),
              (QList<quint32>{0x80102030u, 0xFF000000u}));
}

TEST(PictureFormats, LittleEndianReaderBounds)
{
    struct Case
    {
        int start, count;
        quint32 value;
        int next;
    };
    const QByteArray data = bytes({0x34, 0x12, 0x78, 0x56, 0xFF});
    // The next position is start plus count even when the read is refused, so {3, 3} gives value 0
    // and position 6. Refused are a negative start, a negative count, a range past the data, and
    // more than four bytes, because the value has 32 bits: {0, 5} lies within the data and still
    // gives 0.
    const Case cases[] = {
        {0, 2, 0x1234, 2}, {0, 4, 0x56781234, 4}, {4, 1, 0xFF, 5}, {3, 3, 0, 6},
        {0, 0, 0, 0},      {-1, 2, 0, 1},         {0, 5, 0, 5},   {1, -2, 0, -1},
    };
    for (const Case &c : cases) {
        int next = 99;
        EXPECT_EQ(PublicBase::getVauleFromBytes(data, c.start, c.count, &next), c.value) << c.start << "/" << c.count;
        EXPECT_EQ(next, c.next);
    }
    int next = 0;
    EXPECT_EQ(PublicBase::getVauleFromBytes(bytes({0x34, 0x12}), 0, 3, &next), 0u);
    EXPECT_EQ(next, 3);
}
