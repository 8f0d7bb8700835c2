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

#include <gtest/gtest.h>

using PictureTool::OSDExportTool;

namespace {

constexpr int kModel = 0x620F;

struct TextFixture : ::testing::Test
{
    TextFixture()
    {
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
    emit tool.textFactory()->signal_exportTextImage(&text, QColor(250, 10, 20), font, "Hall");
    const QList<PictureTool::OSDItem *> items = tool.currentItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items.first()->getIsTextIterm());
    ASSERT_NE(items.first()->getsourceData(), nullptr);
    EXPECT_EQ(items.first()->getsourceData()->getContent(), "Hall");
    EXPECT_EQ(items.first()->getvideoControlOSD()->imageType(), 1);
    EXPECT_EQ(items.first()->menuEntries().first(), "Text Edit");

    // "Text Edit" on a new-scheme device: the stored text goes back at 24 points in black.
    tool.slot_loadingText();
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
    stored.setImageType(1);
    stored.setImageSize(image.size());
    stored.setImageByteData(PublicBase::imageToByteArray(&image, &rowWidth));
    stored.setICompletionImageWidth(rowWidth);
    stored.setBIsAvailable(true);
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->setTextImageList({stored});
    OSDExportTool tool(PictureTool::TEXT, nullptr, false);
    tool.initImageListUI();
    ASSERT_EQ(tool.currentItems().size(), 1);
    ASSERT_EQ(tool.textFactory(), nullptr);
    emit tool.currentItems().first()->signal_editTextInfo();
    EXPECT_NE(tool.textFactory(), nullptr);
}

TEST(PictureToolText, WithoutADeviceNoEditorOpens)
{
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    OSDExportTool tool(PictureTool::TEXT, nullptr, false);
    tool.slot_textButten();
    EXPECT_EQ(tool.textFactory(), nullptr);
}
