/*
 * Pins down the byte format of a stored picture file and the naming of its folder, without a
 * device or a window. A file is a 256-byte header followed by the picture bytes; one is encoded
 * and read back, and parse() is also fed contents built by hand. parse() returns null and a reason
 * when it refuses, otherwise a record the caller owns, which is why the results go into a
 * unique_ptr. Numbers count from 1 in file names and from 0 in records.
 */
#include "pictureconversion.h"
#include "picturefolderfile.h"
#include "videocontrolosd.h"

#include <publicbase.h>


#include <gtest/gtest.h>

#include <memory>

namespace Folder = PictureTool::PictureFolderFile;

namespace {

// Writes the lowest byte first. The cast to unsigned gives negative values their two's complement
// bytes: -5 becomes FB FF FF FF. The array must already reach offset + 3.
void putLittleEndian(QByteArray &b, int offset, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char((quint32(value) >> (8 * i)) & 0xFF);
}

// Builds a header whose length, layout, width, height and row width are mere claims; nothing is
// compared with the data appended later, so a test can make them disagree.
QByteArray header(qint32 length, int layout, qint32 w, qint32 h, qint32 cw)
{
    QByteArray b(256, '\0');
    putLittleEndian(b, 0, length);
    b[6] = char(0xA8);
    b[7] = char(layout);
    putLittleEndian(b, 21, w);
    putLittleEndian(b, 25, h);
    putLittleEndian(b, 29, cw);
    return b;
}

} // namespace

TEST(PictureFolderFile, ExportWritesTheGoldenHeaderAndImportReadsItBack)
{
    StateModel::ImageFileData file;
    file.setImageIndex(4);
    file.setImageType(0);
    file.setImageGrayRgb(1);
    file.setImageSize(QSize(4, 2));
    file.setICompletionImageWidth(4);
    file.setBIsAvailable(true);
    // 4 x 2 pixels at three bytes each make 24 bytes, the 18 hex at the start of the golden
    // header.
    const QByteArray pixels = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f101112131415161718");
    file.setImageByteData(pixels);
    file.setCheckCode(PictureTool::PictureConversion::checkCode(pixels));
    // Unshortened, 200 characters from offset 48 would run to 247 and put an 'n' at offsets 112
    // and 116, where the golden header has zero.
    file.setName(QString(200, 'n')); // a long name stays inside its slot

    const QByteArray bytes = PictureTool::PictureConversion::encodeFolderFile(file);
    ASSERT_EQ(bytes.size(), 256 + 24);
    QByteArray golden(256, '\0');
    golden.replace(0, 9, QByteArray::fromHex("18000000" "8156" "a8" "01" "00"));
    golden.replace(21, 12, QByteArray::fromHex("04000000" "02000000" "04000000"));
    // Bytes 48 on hold the name; everything else of the header is the golden one.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 21, 25, 29, 39, 112, 116})
        EXPECT_EQ(quint8(bytes.at(i)), quint8(golden.at(i))) << "offset " << i;
    EXPECT_EQ(bytes.mid(256), pixels);
    EXPECT_EQ(Folder::fileName(4, false), "5.osd");
    EXPECT_EQ(Folder::fileName(0, true), "1.bkg");

    // The record number comes from the base name: "5" gives 4, the index set above. The last
    // argument is the highest number accepted.
    std::unique_ptr<VideoControlOSD> record(Folder::parse(bytes, "5", 16));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->oSDNo(), 4);
    EXPECT_EQ(record->size(), QSize(4, 2));
    EXPECT_EQ(record->completionImageWidth(), 4);
    EXPECT_EQ(record->getImageGrayDataType(), 1);
    EXPECT_TRUE(record->isAvailable());
    EXPECT_EQ(record->oSDFileLength(), 24);
    EXPECT_EQ(record->image(), pixels);
}

TEST(PictureFolderFile, FilesThatClaimMoreThanTheyHoldAreRefused)
{
    // The rows vary the claim or the name. In the first the length is honest and the size is not;
    // in the second 1000 bytes are announced and 900 follow. The number rows use a well-formed
    // file, so the name alone causes the refusal; 17 fails because the limit is 16.
    struct Case
    {
        const char *what;
        QByteArray content;
        QString baseName;
    } cases[] = {
        {"300 bytes claiming 65535 x 65535", header(44, 1, 65535, 65535, 65535) + QByteArray(44, '\0'), "1"},
        {"900 of 1000 bytes", header(1000, 1, 10, 10, 10) + QByteArray(900, '\0'), "1"},
        {"negative length", header(-5, 1, 4, 2, 4) + QByteArray(24, '\0'), "1"},
        {"header only part", header(24, 1, 4, 2, 4).left(200), "1"},
        {"number 0", header(24, 1, 4, 2, 4) + QByteArray(24, '\0'), "0"},
        {"number above the limit", header(24, 1, 4, 2, 4) + QByteArray(24, '\0'), "17"},
        {"no number", header(24, 1, 4, 2, 4) + QByteArray(24, '\0'), "abc"},
        {"number beyond 256", header(24, 1, 4, 2, 4) + QByteArray(24, '\0'), "257"},
        {"no width", header(24, 1, 0, 2, 4) + QByteArray(24, '\0'), "1"},
    };
    int limit = 16;
    for (const Case &c : cases) {
        QString why;
        std::unique_ptr<VideoControlOSD> record(Folder::parse(c.content, c.baseName, limit, &why));
        EXPECT_EQ(record, nullptr) << c.what;
        EXPECT_FALSE(why.isEmpty()) << c.what;
    }
    // A layout the file format does not name, or sizes its data does not cover, are read
    // as they stand; the picture made from them has zeros where the data ends.
    for (int layout : {2, 3}) {
        SCOPED_TRACE(layout);
        // Apart from the first, each byte equals its own position, so a pixel's colour tells where
        // it was read from.
        const QByteArray pixels = QByteArray::fromHex("ff0102030405060708090a0b0c0d0e0f1011121314151617");
        std::unique_ptr<VideoControlOSD> read(Folder::parse(header(24, layout, 4, 2, 4) + pixels, "1", limit));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->getImageGrayDataType(), layout);
        EXPECT_EQ(read->size(), QSize(4, 2));
        EXPECT_EQ(read->image(), pixels);
        std::unique_ptr<QImage> picture(layout == 2 ? PublicBase::qARgbColorToImage(read->image(), read->size(), 4)
                                                    : PublicBase::qColorToImage(read->image(), read->size(), 4));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->size(), QSize(4, 2));
        // Pixel (3, 1) is the eighth. Layout 2 takes four bytes per pixel, so it starts at 28,
        // past the 24 bytes held, and stays zero. Layout 3 takes three, so it starts at 21 and
        // reads 15 16 17 as blue, green, red.
        EXPECT_EQ(picture->pixelColor(3, 1), layout == 2 ? QColor(0, 0, 0, 0) : QColor(0x17, 0x16, 0x15, 255));
    }
    // A size beyond what a device takes, yet one a picture can have, is read; the device
    // decides at Apply.
    std::unique_ptr<VideoControlOSD> large(Folder::parse(header(24, 1, 4000, 2000, 4000) + QByteArray(24, '\0'), "1", limit));
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->size(), QSize(4000, 2000));
    limit = 1000; // a device claiming more than 256 numbers still ends at 256
    std::unique_ptr<VideoControlOSD> last(Folder::parse(header(24, 1, 4, 2, 4) + QByteArray(24, '\0'), "256", limit));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->oSDNo(), 255);
}

TEST(PictureFolderFile, FolderNamesBelongToTheDeviceAndStayInTheChosenFolder)
{
    EXPECT_EQ(Folder::folderName("Hall", false), "Hall_OSD");
    EXPECT_EQ(Folder::folderName("Hall", true), "Hall_BKG");
    // An empty result is the refusal, so a caller has to test for it before joining the name to a
    // path.
    for (const char *unsafe : {"../x", "a/b", "a\\b", "..", ""})
        EXPECT_TRUE(Folder::folderName(unsafe, false).isEmpty()) << unsafe;

    // The suffix is compared without regard to case, the device name with it: "Hall_osd" passes
    // and "hall_OSD" does not.
    EXPECT_TRUE(Folder::acceptsFolder("Hall_osd", "Hall", false));
    EXPECT_FALSE(Folder::acceptsFolder("hall_OSD", "Hall", false));
    EXPECT_FALSE(Folder::acceptsFolder("Hall_OSD", "Hall", true));
    EXPECT_FALSE(Folder::acceptsFolder("Main_Hall_OSD", "Main_Hall", false)); // "_" in the name never matches
}
