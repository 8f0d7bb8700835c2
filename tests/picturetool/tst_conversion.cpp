/*
 * Checks the conversions between the editor's pictures and what a device stores: one-bit packing,
 * the width of a text bitmap, the building of ImageFileData from a VideoControlOSD record, and the
 * writing of finished pictures to the selected devices. The first three are tried on plain values.
 * The last goes through the DeviceBookModel selection and the DeviceControlDataModel lists, which
 * ApplyFixture fills with two devices and empties again. The kind number passed along decides
 * which image list of a device receives the pictures.
 */
#include "pictureconversion.h"
#include "videocontrolosd.h"

#include "../statemodel/statemodelfixture.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "inputpropertydata.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Conv = PictureTool::PictureConversion;

TEST(PictureConversion, OneBitPackingIsLsbFirstWithWhiteAsZero)
{
    QImage white(10, 1, QImage::Format_ARGB32);
    white.fill(Qt::white);
    // Ten pixels need ten bits, rounded up to two bytes, and white leaves them all clear.
    EXPECT_EQ(Conv::packOneBit(white), QByteArray::fromHex("0000"));

    QImage oneBlack = white;
    oneBlack.setPixelColor(9, 0, Qt::black);
    // Pixel 9 is bit 1 of the second byte, since 9 = 8 + 1, which gives 0x02 there.
    EXPECT_EQ(Conv::packOneBit(oneBlack), QByteArray::fromHex("0002"));

    // Pixel (x, y) is bit y * w + x; a half-transparent white is not white.
    QImage grid(3, 3, QImage::Format_ARGB32);
    grid.fill(Qt::white);
    grid.setPixelColor(0, 0, Qt::black);
    grid.setPixelColor(2, 2, QColor(255, 255, 255, 128));
    // Pixel (2, 2) is bit 2 * 3 + 2 = 8, the lowest bit of the second byte. Rows run on without
    // padding; with each row starting on a new byte the result would have three bytes.
    EXPECT_EQ(Conv::packOneBit(grid), QByteArray::fromHex("0101"));
}

TEST(PictureConversion, TextBitmapWidthFollowsTheDeviceLimits)
{
    // The wanted width is bounding plus completion, rounded up to a multiple of 256: 100 + 1920 =
    // 2020 becomes 2048. When a limit is lower, the width drops to the multiple below it less
    // another 256, so a limit of 1000 gives 768 - 256 = 512. The last row adds up to 2048 exactly
    // and must not be pushed up one step further.
    struct Case
    {
        int bounding, completion, height, maxWidth, maxPixel, expected;
    } cases[] = {
        {100, 1920, 300, 8192, 8847360, 2048},
        {100, 1920, 300, 1000, 8847360, 512},
        {100, 1920, 300, 8192, 409600, 1024},   // 1365, then the multiple below less 256
        {100, 1920, 300, 400, 8847360, 256},    // never below 256
        {100, 1920, 0, 8192, 8847360, 2048},    // a zero height divides nothing
        {100, 1920, 300, 0, 0, 2048},           // no capability: no limits
        {2048 - 1920, 1920, 300, 8192, 8847360, 2048},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Conv::textBitmapWidth(c.bounding, c.completion, c.height, c.maxWidth, c.maxPixel), c.expected)
            << c.maxWidth << " " << c.maxPixel << " " << c.height;
}

TEST(PictureConversion, RecordsBecomeDeviceRecordsByTheDialogsKind)
{
    VideoControlOSD record;
    record.setOSDNo(5);
    record.setImageType(0);
    record.setImage(QByteArray("\x01\xff\x02", 3));
    record.setImageGrayDataType(2);
    record.setSize(QSize(400, 300));
    record.setCompletionImageWidth(400);
    // The length is carried over as set here and not taken from the byte array, which holds only
    // three bytes.
    record.setOSDFileLength(480000);
    record.setIsAvailable(true);
    record.setRed(250);
    record.setGreen(10);
    record.setBlue(20);

    SourceData text;
    text.setContent("Hall");
    SourceData emptyText;

    // Only kind 0 looks at the text source, and only a text with content turns the picture into
    // type 1 with a cutout colour. Kind 1 ignores the text it is given, and kinds 3 and 4 become
    // the image type themselves.
    struct Case
    {
        int toolType;
        const SourceData *source;
        int type;
        bool cutout;
    } cases[] = {
        {0, nullptr, 0, false}, {0, &text, 1, true}, {0, &emptyText, 0, false},
        {1, &text, 0, false},   {3, nullptr, 3, false}, {4, nullptr, 4, false},
    };
    for (const Case &c : cases) {
        const StateModel::ImageFileData file = Conv::toImageFileData(record, c.source, c.toolType);
        EXPECT_EQ(file.imageType(), c.type) << c.toolType;
        EXPECT_EQ(file.cutoutColor() == QColor(250, 10, 20, 255), c.cutout) << c.toolType;
        EXPECT_EQ(file.sourceData().getContent(), c.source && c.toolType == 0 ? c.source->getContent() : QString())
            << c.toolType;
        EXPECT_EQ(file.imageIndex(), 5);
        EXPECT_EQ(file.imageSize(), QSize(400, 300));
        EXPECT_EQ(file.imageFileLength(), 480000);
        EXPECT_EQ(file.iCompletionImageWidth(), 400);
        EXPECT_EQ(file.imageGrayRgb(), 2);
        EXPECT_TRUE(file.bIsAvailable());
        // 0x5555 + 1 + 255 + 2, the bytes taken unsigned.
        EXPECT_EQ(file.checkCode(), 0x5555 + 258);
    }
}

namespace {

struct ApplyFixture : ::testing::Test
{
    ApplyFixture()
    {
        // Reporting SupportNewOSD as false puts both devices on the old scheme, on which the text
        // tests below rely.
        StateModelTest::resetModels({StateModelTest::Capability{
            "2.0", kModel, "W2170", 2, {{"OSDProperty", {{"SupportNewOSD", "false"}}}}}});
        first = StateModelTest::device(kModel, "COM1");
        second = StateModelTest::device(kModel, "COM2");
        StateModel::DeviceDataInfo group;
        group.addDevice(first);
        group.addDevice(second);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        auto *controls = StateModel::DeviceControlDataModel::getInstance();
        // Control data left by an earlier test would add to the list sizes counted below, so it is
        // cleared before the two devices are registered.
        controls->clearDeviceControlData();
        controls->addDevBaseAndControlData(first, StateModel::DeviceControlData());
        controls->addDevBaseAndControlData(second, StateModel::DeviceControlData());
    }
    // Undoes the changes to the singletons. As a destructor it also runs after a fatal ASSERT,
    // which a cleanup at the end of a test body would not.
    ~ApplyFixture() override
    {
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    }

    static StateModel::ImageFileData picture(int n, int type = 0)
    {
        StateModel::ImageFileData f;
        f.setImageIndex(n);
        f.setImageType(type);
        f.setImageSize(QSize(64, 64));
        // Three bytes for each of the 64 x 64 pixels, all set to the picture's number, so pictures
        // with different numbers also differ in content.
        f.setImageByteData(QByteArray(64 * 64 * 3, char(n)));
        f.setBIsAvailable(true);
        return f;
    }

    static constexpr int kModel = 21170;
    StateModel::DeviceBaseInfo first;
    StateModel::DeviceBaseInfo second;
};

} // namespace

TEST_F(ApplyFixture, ThreePicturesReachBothDevicesWithOneNotification)
{
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    QSignalSpy done(controls, &StateModel::DeviceControlDataModel::signal_comleteLoadOSDdatas);
    const QList<StateModel::ImageFileData> list{picture(0), picture(1), picture(2)};
    // The return value counts the devices written, not the pictures.
    EXPECT_EQ(Conv::applyToSelectedDevices(list, 0), 2);
    for (const auto &device : {first, second}) {
        StateModel::DeviceControlData *data = controls->findDeviceControlData(device);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->getOsdImageList().size(), 3);
        EXPECT_EQ(data->getChangeImageIdList().size(), 3);
    }
    // The signal comes once for the whole call, not once per device, and its argument is the kind
    // that was written.
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).toInt(), 0);
}

TEST_F(ApplyFixture, ALastDeviceWithoutControlDataStillNotifiesForTheOthers)
{
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    // The second device stays selected but has no control data. It is the last one visited, so a
    // notification tied to reaching the last device would be lost.
    controls->deleteDevBaseAndControlData(second);
    QSignalSpy done(controls, &StateModel::DeviceControlDataModel::signal_comleteLoadOSDdatas);
    EXPECT_EQ(Conv::applyToSelectedDevices({picture(0)}, 4), 1);
    // Kind 4 lands in the background list, where kind 0 above went to the OSD list.
    EXPECT_EQ(controls->findDeviceControlData(first)->getBkgImageList().size(), 1);
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).toInt(), 4);

    // An unknown kind writes and tells nothing.
    EXPECT_EQ(Conv::applyToSelectedDevices({picture(0)}, 2), 0);
    EXPECT_EQ(done.count(), 1);
}

TEST_F(ApplyFixture, AnOldSchemeFirstDeviceConvertsNoText)
{
    StateModel::ImageFileData text = picture(3, 1);
    SourceData source;
    source.setContent("Hall");
    text.setSourceData(source);
    const QByteArray before = text.imageByteData();
    Conv::applyToSelectedDevices({text}, 0);
    const auto stored = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(first)->getOsdImageList();
    ASSERT_EQ(stored.size(), 1);
    // The bytes must come through untouched, because no text is rendered again for a device on the
    // old scheme.
    EXPECT_EQ(stored.first().imageByteData(), before);

    QImage image(10, 1, QImage::Format_ARGB32);
    image.fill(Qt::black);
    EXPECT_TRUE(Conv::imageToByteArray(&image, nullptr, 1).isEmpty());

    // The Text tool's texts stay in the text list: only the new scheme sends them as OSD pictures.
    StateModel::ImageFileData other = picture(4, 1);
    other.setSourceData(source);
    Conv::applyToSelectedDevices({other}, 1, {other});
    const auto *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    EXPECT_EQ(data->getTextImageList().size(), 1);
    EXPECT_EQ(data->getOsdImageList().size(), 1);
    // Index 3 is the text stored by the first call. Text 4 must not have joined or replaced it
    // here.
    EXPECT_EQ(data->getOsdImageList().first().imageIndex(), 3);
}

TEST(PictureConversionNoDevice, TextConversionWithoutASelectedDeviceIsEmpty)
{
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    // -7 is a value no conversion would produce, so finding it unchanged shows that the output
    // width was not written.
    int width = -7;
    EXPECT_TRUE(Conv::osdTextToByteArray(&width, "Hall", 300, 1920).isEmpty());
    EXPECT_EQ(width, -7);
}
