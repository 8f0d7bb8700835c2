/*
 * Drives the picture tool from a chosen file or colour to the record whose bytes a device is to
 * receive, including refusals, the cut dialog and deletion. A test sets the file or colour on the
 * fixture's chooser, calls the tool's slot and reads the record of the first item on the current
 * page. The chooser and the device models are shared by the whole process, so the fixture fills
 * them before each test and clears them after it. The decoding test needs none of this and works
 * on sizes and raw bytes alone.
 */
#include "osdexporttool.h"
#include "picturecutdll.h"
#include "picturedecode.h"
#include "toolchooser.h"
#include "videocontrolosd.h"

#include "../statemodel/statemodelfixture.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "modalanswer.h"
#include "tablewidgetex.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using PictureTool::OSDExportTool;

namespace {

constexpr int kModel = 0x620F; // W2170m: the screen is no bound

// Answers the file and colour questions as the operator would.
struct ScriptedChooser : PictureTool::ToolChooser
{
    // Left empty, the path stands for a cancelled file dialog, just as a default QColor, which is
    // invalid, stands for a cancelled colour dialog.
    QString file;
    QColor colour;
    int fileAsked = 0;
    QString openFileName(QWidget *, const QString &, const QString &) override
    {
        ++fileAsked;
        return file;
    }
    QColor color(QWidget *, const QColor &) override { return colour; }
};

// The CRC-32 that PNG chunks carry, worked out bit by bit. Without a correct one a decoder could
// reject the header for its checksum, and the test would no longer show what happens when only the
// pixels are absent.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        // The cast matters where char is signed: a byte such as 0x89 would otherwise be extended
        // with ones and spoil the upper 24 bits.
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG that is only a signature and a valid header claiming w x h.
QByteArray headerOnlyPng(quint32 w, quint32 h)
{
    // Chunk name and data are kept together because the checksum covers both, but not the length
    // written before them.
    QByteArray ihdr("IHDR");
    char be[4];
    // PNG stores its numbers with the high byte first, whatever the machine's own order.
    qToBigEndian(w, be);
    ihdr.append(be, 4);
    qToBigEndian(h, be);
    ihdr.append(be, 4);
    // The length is given because the literal contains zero bytes, at the first of which a plain
    // string append would stop.
    ihdr.append("\x08\x06\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // 4 for the width, 4 for the height and the 5 bytes after them; the chunk's name does not
    // count.
    qToBigEndian(quint32(13), be);
    png.append(be, 4);
    png.append(ihdr);
    qToBigEndian(crc32(ihdr), be);
    png.append(be, 4);
    return png;
}

// One device of the model is selected and known to the control data model, which gives the tool
// its size limits. OSD and background allow sides up to 8192 but also cap the pixels at 8847360,
// so a picture can fit both sides and still be too large; logos have a much tighter 512 x 512.
struct AddFixture : ::testing::Test
{
    AddFixture()
    {
        const QList<QPair<QString, QString>> limits{{"ImageMaxWidth", "8192"}, {"ImageMaxHeight", "8192"},
                                                    {"ImageMinWidth", "64"},    {"ImageMinHeight", "64"},
                                                    {"ImageMaxPixel", "8847360"}};
        auto with = [&](QList<QPair<QString, QString>> extra) { return limits + extra; };
        StateModelTest::resetModels({StateModelTest::Capability{
            "2.0", kModel, "W2170m", 2,
            {{"OSDProperty", with({{"osdMaxNum", "16"}})},
             {"BkgProperty", with({{"ListMaxNum", "16"}})},
             {"LogoProperty", {{"logoListMaxNum", "4"}, {"ImageMaxWidth", "512"}, {"ImageMaxHeight", "512"},
                               {"ImageMinWidth", "64"}, {"ImageMinHeight", "64"}, {"ImageMaxPixel", "262144"}}}}}});
        device = StateModelTest::device(kModel, "COM1");
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, StateModel::DeviceControlData());
        // Only a pointer to the member is handed over, so the destructor has to take it back
        // before the chooser dies.
        PictureTool::ToolChooser::setInstance(&chooser);
    }
    ~AddFixture() override
    {
        PictureTool::ToolChooser::setInstance(nullptr);
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    }

    // The size and format make up the name, so a second picture with the same ones overwrites the
    // first. The folder goes with the fixture.
    QString writePicture(int w, int h, const char *format)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(10, 120, 200));
        const QString path = dir.filePath(QString("p%1x%2.%3").arg(w).arg(h).arg(format));
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // Null when the page is empty, so callers check before reading. The record belongs to its
    // item: fetch it again after anything that may replace the item.
    static VideoControlOSD *pageRecord(OSDExportTool &tool)
    {
        const QList<PictureTool::OSDItem *> items = tool.currentItems();
        return items.isEmpty() ? nullptr : items.first()->getvideoControlOSD();
    }

    QTemporaryDir dir;
    ScriptedChooser chooser;
    StateModel::DeviceBaseInfo device;
};

} // namespace

// Pictures over the cap shrink with their proportions kept, and 10000 x 10000 still passes
// untouched. In the narrow case both sides shrink by the square root of one half, 100 to 70 and
// 2000000 to 1414213, or about 99 million pixels.
TEST(PictureDecode, HugePicturesAreDecodedWithinTheCap)
{
    struct Case
    {
        QSize in, out;
    } cases[] = {
        {{400, 300}, {400, 300}},
        {{10000, 10000}, {10000, 10000}},
        {{20000, 10000}, {10000, 5000}},
        {{50000, 50000}, {10000, 10000}},       // 2.5e9 pixels: no 32-bit overflow
        {{100, 2000000}, {70, 1414213}},        // narrow: both sides shrink, never widened
    };
    for (const Case &c : cases) {
        const QSize out = PictureTool::decodeSizeFor(c.in);
        EXPECT_EQ(out, c.out) << c.in.width() << "x" << c.in.height();
        // Multiplied in 64 bits, because a wrong result such as 50000 x 50000 would overflow an
        // int and might slip under the cap.
        EXPECT_LE(qint64(out.width()) * out.height(), PictureTool::kMaxDecodePixels);
    }
    // A file claiming 20000 x 10000 with no pixel data decodes to nothing, allocating nothing large.
    EXPECT_TRUE(PictureTool::decodePicture(headerOnlyPng(20000, 10000)).isNull());
    EXPECT_TRUE(PictureTool::decodePicture(QByteArray("not a picture")).isNull());
}

TEST_F(AddFixture, A400x300BmpBecomesATypeZeroRecordOfItsByteLength)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, true);
    chooser.file = writePicture(400, 300, "bmp");
    tool.slot_addPictureButton();
    VideoControlOSD *record = pageRecord(tool);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->imageType(), 0);
    EXPECT_EQ(record->oSDNo(), 0);
    EXPECT_EQ(record->size(), QSize(400, 300));
    // Three bytes per pixel, 360000 in all; the four-byte layout further down gives 480000.
    EXPECT_EQ(record->image().size(), 400 * 300 * 3);
    EXPECT_EQ(record->oSDFileLength(), record->image().size());
    EXPECT_TRUE(record->isAvailable());

    // Four-byte layout: the length follows the bytes produced.
    tool.setImageToBytesType(2);
    tool.slot_addPictureButton();
    // Adding to a page that already holds a picture replaces it, so the record is fetched again
    // and the page still has one item.
    record = pageRecord(tool);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->image().size(), 400 * 300 * 4);
    EXPECT_EQ(record->oSDFileLength(), 400 * 300 * 4);
    EXPECT_EQ(tool.currentItems().size(), 1);

    // Cancelled file dialog: nothing changes.
    chooser.file = QString();
    tool.slot_addPictureButton();
    // The same pointer, not just equal contents: a cancelled choice must not rebuild the item.
    EXPECT_EQ(pageRecord(tool), record);
}

// One short side is enough: 60 is below 64 although the height of 300 is fine.
TEST_F(AddFixture, ABackgroundBelowTheMinimumIsRefusedWithTheSizes)
{
    OSDExportTool tool(PictureTool::BKG, nullptr, false);
    chooser.file = writePicture(60, 300, "png");
    // Has to exist before the slot runs, since the message box blocks inside it until someone
    // clicks OK.
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
    tool.slot_addPictureButton();
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_TRUE(answer.texts(0).contains("The image size is smaller than the minimum BKG size (64 x 64)."))
        << answer.texts(0).join('|').toStdString();
    EXPECT_TRUE(tool.currentItems().isEmpty());
}

// Unlike a picture that is too small, one that is too large is not refused. 600 exceeds the logo's
// 512, so the tool opens the cut dialog and leaves the page empty until a cut comes back.
TEST_F(AddFixture, AWideLogoOpensTheCutDialogWithin512AndTheCutIsAdded)
{
    OSDExportTool tool(PictureTool::LOGO, nullptr, false);
    chooser.file = writePicture(600, 400, "png");
    tool.slot_addPictureButton();
    ASSERT_NE(tool.cutDialog(), nullptr);
    EXPECT_EQ(tool.cutDialog()->applySize(), QSize(512, 512));
    EXPECT_TRUE(tool.cutDialog()->isModeStripShown());
    EXPECT_TRUE(tool.currentItems().isEmpty());

    QImage cut(500, 400, QImage::Format_ARGB32);
    cut.fill(Qt::yellow);
    // Sends the dialog's signal in place of the operator's OK. The tool takes the cut as the
    // page's picture and lets go of the dialog.
    emit tool.cutDialog()->applyCutImage(cut, QRect(0, 0, 500, 400));
    EXPECT_EQ(tool.cutDialog(), nullptr);
    VideoControlOSD *record = pageRecord(tool);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->size(), QSize(500, 400));
}

// The header is valid and states a size, so the failure comes only when the pixels are decoded. It
// must end in a message and an empty page.
TEST_F(AddFixture, AHeaderOnlyHugePngFailsToLoad)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    const QString path = dir.filePath("huge.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(headerOnlyPng(20000, 10000));
    file.close();
    chooser.file = path;
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
    tool.slot_addPictureButton();
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_TRUE(answer.texts(0).contains("Image failed to load!")) << "the English catalogue's words";
    EXPECT_TRUE(tool.currentItems().isEmpty());
}

TEST_F(AddFixture, ASolidColourAndItsCutReachTheBytes)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    chooser.colour = QColor(255, 0, 0);
    // Called by name, which works only while it is a slot known to Qt's meta-object system; a
    // renamed slot would fail here at run time.
    ASSERT_TRUE(QMetaObject::invokeMethod(&tool, "slot_solidColorButton"));
    VideoControlOSD *record = pageRecord(tool);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->imageType(), 6);
    // A solid colour has no size of its own and starts as 400 x 300.
    EXPECT_EQ(record->size(), QSize(400, 300));
    EXPECT_EQ(record->Red(), 255);

    // The item applies a 100 x 50 cut: the device bytes are those of the cut.
    PictureTool::OSDItem *item = tool.currentItems().first();
    QImage cut(100, 50, QImage::Format_ARGB32);
    cut.fill(QColor(255, 0, 0));
    // The image sets the record's size and bytes, 100 x 50 x 3 = 15000, while the rectangle is
    // kept beside them as the place of the cut.
    item->slot_applyCutImage(cut, QRect(10, 10, 100, 50));
    EXPECT_EQ(record->size(), QSize(100, 50));
    EXPECT_EQ(record->image().size(), 100 * 50 * 3);
    EXPECT_EQ(record->CutImageSize(), QRect(10, 10, 100, 50));

    // A cancelled colour dialog adds nothing.
    chooser.colour = QColor();
    tool.slot_solidColorButton();
    EXPECT_EQ(pageRecord(tool), record);
}

TEST_F(AddFixture, DeleteEmptiesThePageAndKeepsItsNumber)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    chooser.file = writePicture(400, 300, "bmp");
    tool.slot_addPictureButton();
    ASSERT_EQ(tool.currentItems().size(), 1);
    QSignalSpy readBack(&tool, &OSDExportTool::signal_readBackImageData);
    // Reading back needs the item, so it comes before the deletion. The signal carries the page's
    // number, 0.
    tool.slot_readBackPicture(tool.currentItems().first());
    ASSERT_EQ(readBack.count(), 1);
    EXPECT_EQ(readBack.at(0).at(0).toInt(), 0);
    tool.slot_deleteItem();
    EXPECT_TRUE(tool.currentItems().isEmpty());
    EXPECT_EQ(tool.tabWidget()->tabText(0), "OSD1");
    // Deleting takes the picture but not the page: number 0, shown as OSD1, stays taken and is not
    // given to another page.
    EXPECT_TRUE(tool.isNumberUsed(0));
}
