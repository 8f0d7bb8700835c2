/*
 * Follows text pictures from the editor through the tool's pages into the device's lists. The
 * fixture registers a device with SupportNewOSD, selects it and gives it empty control data. The
 * tests do not type into the editor: they emit the text factory's signal_exportTextImage
 * themselves, which requires slot_textButten() or a text edit request to have created the factory
 * first. Under the new scheme an applied text ends up twice, in the text list and as a picture of
 * type 1 in the OSD list.
 */
#include "osdexporttool.h"
#include "videocontrolosd.h"

#include "../statemodel/statemodelfixture.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "exporttextimage.h"
#include "inputpropertydata.h"
#include "publicbase.h"
#include "textpicturefactory.h"

#include <QPushButton>

#include <gtest/gtest.h>

using PictureTool::OSDExportTool;

namespace {

constexpr int kModel = 0x620F;

struct TextFixture : ::testing::Test
{
    TextFixture()
    {
        // SupportNewOSD is what the tests here rest on: it leads to the 24-point black text on
        // "Text Edit" and to the one-bit picture after Apply.
        StateModelTest::resetModels({StateModelTest::Capability{
            "2.0", kModel, "W2170m", 2, {{"OSDProperty", {{"osdMaxNum", "16"}, {"SupportNewOSD", "true"}}}}}});
        device = StateModelTest::device(kModel, "COM1");
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, StateModel::DeviceControlData());
    }
    ~TextFixture() override
    {
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    }
    StateModel::DeviceBaseInfo device;
};

} // namespace

TEST_F(TextFixture, TheEditorsPictureBecomesATextPictureStoredAsType1)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    tool.slot_textButten();
    ASSERT_NE(tool.textFactory(), nullptr);

    QImage text(200, 60, QImage::Format_ARGB32);
    text.fill(Qt::white);
    QFont font("WenQuanYi Micro Hei", 30);
    // This takes the place of finishing the editor. The signal carries a pointer to a local image,
    // which stays valid because the connected slots run before emit returns.
    emit tool.textFactory()->signal_exportTextImage(&text, QColor(250, 10, 20), font, "Hall");
    const QList<PictureTool::OSDItem *> items = tool.currentItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items.first()->getIsTextIterm());
    ASSERT_NE(items.first()->getsourceData(), nullptr);
    EXPECT_EQ(items.first()->getsourceData()->getContent(), "Hall");
    // Type 1 marks a picture as text; the ordinary pictures built further below have type 0.
    EXPECT_EQ(items.first()->getvideoControlOSD()->imageType(), 1);
    EXPECT_EQ(items.first()->menuEntries().first(), "Text Edit");

    // "Text Edit" on a new-scheme device: the stored text goes back at 24 points in black.
    tool.slot_loadingText();
    // The text came in with 30 points and the colour (250, 10, 20); both have been replaced by
    // now.
    EXPECT_EQ(items.first()->getsourceData()->getTextFont().pointSize(), 24);
    EXPECT_EQ(items.first()->getsourceData()->getTextColor(), QColor(Qt::black));

    // A null picture from the editor adds nothing.
    emit tool.textFactory()->signal_exportTextImage(nullptr, Qt::black, font, "x");
    EXPECT_EQ(tool.currentItems().first(), items.first());
}

TEST_F(TextFixture, ATextPictureReadFromTheDeviceOpensTheEditorForTextEdit)
{
    QImage image(64, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    int rowWidth = 0;
    StateModel::ImageFileData stored;
    stored.setImageIndex(0);
    // The type marks the stored picture as text. It carries no source data, so the editor must
    // open from the picture record alone.
    stored.setImageType(1);
    stored.setImageSize(image.size());
    stored.setImageByteData(PublicBase::imageToByteArray(&image, &rowWidth));
    stored.setICompletionImageWidth(rowWidth);
    stored.setBIsAvailable(true);
    // The list is filled before initImageListUI(), which builds the pages from it. The record is
    // sure to be found because the fixture added one for this device.
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->setTextImageList({stored});
    OSDExportTool tool(PictureTool::TEXT, nullptr, false);
    tool.initImageListUI();
    ASSERT_EQ(tool.currentItems().size(), 1);
    // A precondition for the last check: no factory exists yet, so the one found afterwards was
    // created by the edit request.
    ASSERT_EQ(tool.textFactory(), nullptr);
    emit tool.currentItems().first()->signal_editTextInfo();
    EXPECT_NE(tool.textFactory(), nullptr);
}

TEST_F(TextFixture, AScreenSizeSetWhileTheEditorIsOpenReachesTheEditor)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    // There is no editor yet, so the tool has to remember the size and pass it on when the editor
    // is created.
    tool.setOSDtextScreenSize(QSize(3840, 2160));
    tool.slot_textButten();
    ASSERT_NE(tool.textFactory(), nullptr);
    ASSERT_NE(tool.textFactory()->editor(), nullptr);
    EXPECT_EQ(tool.textFactory()->editor()->getScreenSize(), QSize(3840, 2160));
    // Now the editor is open, and the new size must reach it at once, without reopening.
    tool.setOSDtextScreenSize(QSize(1280, 720));
    EXPECT_EQ(tool.textFactory()->editor()->getScreenSize(), QSize(1280, 720));
    EXPECT_EQ(tool.osdTextScreenSize(), QSize(1280, 720));
}

// A plain test without the fixture, so it clears the process-wide selection itself. The tool can
// still be built without a device; the Text button then creates no factory.
TEST(PictureToolText, WithoutADeviceNoEditorOpens)
{
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    OSDExportTool tool(PictureTool::TEXT, nullptr, false);
    tool.slot_textButten();
    EXPECT_EQ(tool.textFactory(), nullptr);
}

// On the new OSD scheme the device and the canvas know a text only as an OSD picture of kind
// 1: Apply on the Text tool puts the text into the OSD list at its number, drawn as a
// one-bit strip of the default text size, and leaves the other OSD pictures alone.
TEST_F(TextFixture, ATextAppliedOnTheTextToolBecomesTheOsdPictureOfItsNumber)
{
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(device, 1);
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    // The bytes are filled with n + 1, so picture 0 consists of ones and picture 1 of twos. That
    // makes it visible whether a picture was replaced or left alone.
    const auto picture = [](int n) {
        StateModel::ImageFileData f;
        f.setImageIndex(n);
        f.setImageType(0);
        f.setImageSize(QSize(64, 64));
        f.setICompletionImageWidth(64);
        f.setImageByteData(QByteArray(64 * 64 * 3, char(n + 1)));
        f.setBIsAvailable(true);
        return f;
    };
    // Number 0 is already taken by an ordinary picture. The text gets the same number and must
    // replace it, which is why the list still has two entries after Apply.
    data->setOsdImageList({picture(0), picture(1)});

    OSDExportTool tool(PictureTool::TEXT, nullptr, false);
    tool.initImageListUI();
    tool.slot_textButten();
    ASSERT_NE(tool.textFactory(), nullptr);
    QImage text(200, 60, QImage::Format_ARGB32);
    text.fill(Qt::white);
    emit tool.textFactory()->signal_exportTextImage(&text, QColor(250, 10, 20), QFont("WenQuanYi Micro Hei", 24),
                                                    "Hall");
    ASSERT_EQ(tool.currentItems().size(), 1);
    // click() runs the connected slot before it returns, so the lists can be read on the following
    // lines.
    tool.applyButton()->click();

    ASSERT_EQ(data->getTextImageList().size(), 1);
    const QList<StateModel::ImageFileData> osd = data->getOsdImageList();
    ASSERT_EQ(osd.size(), 2);
    // Held by value: the second Apply below is compared with this first result, not with the
    // list's current entry.
    const StateModel::ImageFileData carried = data->getOsdImageInfoById(0);
    EXPECT_EQ(carried.imageType(), 1);
    EXPECT_EQ(carried.sourceData().getContent(), "Hall");
    EXPECT_EQ(carried.cutoutColor(), QColor(250, 10, 20));
    // Not the replaced picture's 64 x 64: a text of its own default height and completion.
    EXPECT_EQ(carried.imageHeight(), 300);
    EXPECT_EQ(carried.iCompletionImageWidth(), 1920);
    EXPECT_EQ(carried.imageWidth() % 256, 0);
    // One bit per pixel, eight pixels to a byte. A strip 256 wide and 300 high would take 256 *
    // 300 / 8 = 9600 bytes; since the width is a multiple of 256, the division leaves no
    // remainder.
    EXPECT_EQ(carried.imageByteData().size(), carried.imageWidth() * 300 / 8);
    EXPECT_EQ(data->getOsdImageInfoById(1).imageByteData(), picture(1).imageByteData());
    // The change list names what goes to the device. The untouched picture 1 must not be in it.
    ASSERT_EQ(data->getChangeImageIdList().size(), 1) << "only the text is sent";
    EXPECT_EQ(data->getChangeImageIdList().first().index, 0);

    // The text dialog is reused: shown again it is rebuilt from the text list, and its next
    // Apply carries the same words, not an empty text.
    StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(device);
    tool.initImageListUI();
    ASSERT_EQ(tool.currentItems().size(), 1) << "rebuilt from the text list";
    tool.applyButton()->click();
    EXPECT_EQ(data->getOsdImageInfoById(0).sourceData().getContent(), "Hall");
    // Equal bytes show that drawing the rebuilt text again gives the same strip, so size and font
    // came back from the text list along with the words.
    EXPECT_EQ(data->getOsdImageInfoById(0).imageByteData(), carried.imageByteData());
}
