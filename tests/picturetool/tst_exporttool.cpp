/*
 * Checks the dialog OSDExportTool as its user meets it: which buttons each kind shows, how pages
 * are added and removed, what Apply and Cancel leave behind, and whether its texts and pictures
 * are shipped. ToolFixture registers one device whose capability sets the limits, and putPicture
 * fills pages without going through the dialog's own buttons. Apply writes the pages into that
 * device's control data, where the tests read them back. Message boxes block the call that opens
 * them, so a ModalAnswer is set up before such a call.
 */
#include "osdexporttool.h"
#include "bxtoolbutton.h"
#include "osditem.h"
#include "videocontrolosd.h"

#include "../statemodel/statemodelfixture.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "modalanswer.h"
#include "tablewidgetex.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

using PictureTool::OSDExportTool;

namespace {

constexpr int kModel = 21170;

struct ToolFixture : ::testing::Test
{
    // The OSD limit of 8 differs from the 16 used when no device is selected, and import is
    // allowed while export is not. A dialog that ignored the capability or mixed up the two
    // buttons would therefore be noticed.
    ToolFixture()
    {
        StateModelTest::resetModels({StateModelTest::Capability{
            "2.0", kModel, "W2170", 2,
            {{"OSDProperty", {{"osdMaxNum", "8"}, {"SupportNewOSD", "false"}}},
             {"BkgProperty", {{"ListMaxNum", "16"}}},
             {"presetProperty", {{"IsSupportPresetImport", "true"}, {"IsSupportPresetExport", "false"}}}}}});
        device = StateModelTest::device(kModel, "COM1");
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        auto *controls = StateModel::DeviceControlDataModel::getInstance();
        controls->clearDeviceControlData();
        controls->addDevBaseAndControlData(device, StateModel::DeviceControlData());
    }
    // Empties the shared models, so a later test does not find this device selected.
    ~ToolFixture() override
    {
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    }

    static QStringList titles(OSDExportTool &tool)
    {
        QStringList out;
        for (int i = 0; i < tool.tabWidget()->count(); ++i)
            out << tool.tabWidget()->tabText(i);
        return out;
    }

    // Puts a picture of number `n` on the page at `pos`, as adding a picture does.
    static void putPicture(OSDExportTool &tool, int pos, int n)
    {
        // The item goes to the scene at the end, and the scene then owns it. The caller must pass
        // the page's own number as n, which is the tab position only while no number is absent.
        auto *item = new PictureTool::OSDItem(nullptr, tool.toolType());
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::red);
        item->setImage(image, true);
        auto *record = new VideoControlOSD;
        record->setOSDNo(n);
        // 64 * 64 * 3 = 12288 bytes, the length that fits the size set below. The content is
        // filler and does not match the red image.
        record->setImage(QByteArray(64 * 64 * 3, '\x01'));
        record->setSize(image.size());
        record->setIsAvailable(true);
        item->setVideoControlOSD(record);
        tool.pageView(pos)->scene()->addItem(item);
    }

    StateModel::DeviceBaseInfo device;
};

} // namespace

TEST_F(ToolFixture, ANewDialogHasOneFirstPageOfItsKind)
{
    OSDExportTool osd(PictureTool::OSD, nullptr, true);
    EXPECT_EQ(titles(osd), QStringList{"OSD1"});
    EXPECT_TRUE(osd.isNumberUsed(0));
    EXPECT_EQ(osd.size(), QSize(850, 620));
    EXPECT_EQ(osd.applyButton()->text(), "Apply");
    EXPECT_EQ(osd.applyButton()->size(), QSize(75, 30));
    // isVisibleTo tells whether the button would show if the dialog did. The dialog is never shown
    // here, so isVisible would be false for each button.
    EXPECT_FALSE(osd.captureButton()->isVisibleTo(&osd));
    EXPECT_TRUE(osd.textButton()->isVisibleTo(&osd));
    EXPECT_TRUE(osd.propertyFrame()->isVisibleTo(&osd));
    EXPECT_FALSE(osd.createButton()->isVisibleTo(&osd));
    // Import and export follow the device's capability.
    EXPECT_TRUE(osd.importButton()->isVisibleTo(&osd));
    EXPECT_FALSE(osd.exportButton()->isVisibleTo(&osd));
    // A static value shared by all frameless dialogs. Creating the tool with true has switched it
    // to the special colour.
    EXPECT_EQ(Bx::Widgets::FramelessDialog::m_defaultBackgroundColor,
              Bx::Widgets::FramelessDialog::m_defaultSpecialBackgroungColor);

    OSDExportTool bkg(PictureTool::BKG, nullptr, false);
    EXPECT_EQ(titles(bkg), QStringList{"BKG1"});
    EXPECT_FALSE(bkg.textButton()->isVisibleTo(&bkg));
    EXPECT_FALSE(bkg.propertyFrame()->isVisibleTo(&bkg));
    // Capture is offered only in the background dialog, and there only while the support flag is
    // set.
    bkg.setSupportBkgCapture(false);
    EXPECT_FALSE(bkg.captureButton()->isVisibleTo(&bkg));
    bkg.setSupportBkgCapture(true);
    EXPECT_TRUE(bkg.captureButton()->isVisibleTo(&bkg));

    OSDExportTool text(PictureTool::TEXT, nullptr, false);
    EXPECT_FALSE(text.pictureButton()->isVisibleTo(&text));
    EXPECT_EQ(text.getCurretTableImageIndex(0), 0);
}

TEST_F(ToolFixture, AddingTakesTheLowestFreeNumberAtItsPlace)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    tool.on_notifyAddTable(0);
    tool.on_notifyAddTable(0);
    tool.on_notifyAddTable(0);
    ASSERT_EQ(titles(tool), (QStringList{"OSD1", "OSD2", "OSD3", "OSD4"}));
    // This page is removed with a picture on it and the one further down while empty; both must
    // give their number back.
    putPicture(tool, 1, 1);
    tool.on_removeTable(1); // OSD2 goes: pages OSD1, OSD3, OSD4 remain
    ASSERT_EQ(titles(tool), (QStringList{"OSD1", "OSD3", "OSD4"}));

    // Number 1 is free again, so the page returns to position 1 and becomes the current tab.
    tool.on_notifyAddTable(0);
    EXPECT_EQ(titles(tool), (QStringList{"OSD1", "OSD2", "OSD3", "OSD4"}));
    EXPECT_EQ(tool.tabWidget()->currentIndex(), 1);
    tool.on_notifyAddTable(0);
    EXPECT_EQ(titles(tool), (QStringList{"OSD1", "OSD2", "OSD3", "OSD4", "OSD5"}));

    // Position 2 is OSD3; adding again brings back the same number at the same place.
    tool.on_removeTable(2);
    tool.on_notifyAddTable(0);
    EXPECT_EQ(tool.tabWidget()->tabText(2), "OSD3");
}

TEST_F(ToolFixture, AtTheDeviceLimitTheLimitIsShownAndNothingAdded)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    EXPECT_EQ(tool.getListLimitCount(), 8);
    // Starts at 1 because a new dialog already has one page; seven calls make eight.
    for (int i = 1; i < 8; ++i)
        tool.on_notifyAddTable(0);
    ASSERT_EQ(tool.tabWidget()->count(), 8);
    // Has to exist before the next call, which does not return until the box is answered.
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("OK")));
    tool.on_notifyAddTable(0);
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("The limit is 8, no more can be added.")));
    EXPECT_EQ(tool.tabWidget()->count(), 8);

    // With no device selected the dialog falls back to a limit of 16 and a 1920 x 1080 screen.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    EXPECT_EQ(tool.getListLimitCount(), 16);
    EXPECT_EQ(tool.getScreenSize(), QSize(1920, 1080));
}

TEST_F(ToolFixture, TheLastEmptyPageStaysAndAFilledOneIsRenewed)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    // The only page is empty, so removing it changes nothing and the dialog keeps a page to work
    // on.
    tool.on_removeTable(0);
    EXPECT_EQ(titles(tool), QStringList{"OSD1"});
    QGraphicsView *before = tool.pageView(0);
    putPicture(tool, 0, 0);
    // The page now holds a picture, so it is replaced by a fresh empty one with the same title;
    // the view is a different object.
    tool.on_removeTable(0);
    EXPECT_EQ(titles(tool), QStringList{"OSD1"});
    EXPECT_NE(tool.pageView(0), before);
    EXPECT_TRUE(tool.pageView(0)->scene()->items().isEmpty());
}

TEST_F(ToolFixture, ApplyWritesTheDevicesListAndEndsTheDialog)
{
    OSDExportTool tool(PictureTool::BKG, nullptr, false);
    tool.on_notifyAddTable(0);
    tool.on_notifyAddTable(0);
    putPicture(tool, 0, 0);
    putPicture(tool, 1, 1);
    putPicture(tool, 2, 2);
    // Shown first, so that isVisible() being false later means Apply closed the dialog.
    tool.show();
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    // Both spies must be connected before the click, which runs the whole Apply before it returns.
    QSignalSpy done(controls, &StateModel::DeviceControlDataModel::signal_comleteLoadOSDdatas);
    QSignalSpy deleted(&tool, &OSDExportTool::signal_deleteCurrentImage);
    tool.applyButton()->click();
    const auto stored = controls->findDeviceControlData(device)->getBkgImageList();
    ASSERT_EQ(stored.size(), 3);
    // putPicture sets no image type, so the 4 on each file was written by Apply. Both signals
    // carry the same 4 as their first argument.
    for (const auto &file : stored)
        EXPECT_EQ(file.imageType(), 4);
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).toInt(), 4);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toInt(), 4);
    EXPECT_FALSE(tool.isVisible());
    // Closing the dialog sets the shared colour back to normal for the dialogs that follow.
    EXPECT_EQ(Bx::Widgets::FramelessDialog::m_defaultBackgroundColor,
              Bx::Widgets::FramelessDialog::m_defaultNormalBackgroungColor);

    // After clearing, Apply with no page only closes.
    tool.clearAllData();
    tool.show();
    tool.applyButton()->click();
    // Still the one signal from the first Apply: with no page nothing is written or announced.
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_FALSE(tool.isVisible());
}

TEST_F(ToolFixture, CancelEndsWithoutWritingAnything)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    putPicture(tool, 0, 0);
    tool.show();
    tool.cancelButton()->click();
    EXPECT_FALSE(tool.isVisible());
    // The picture on the page was never copied to the device's list, and the page itself is still
    // there after closing.
    EXPECT_TRUE(StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getOsdImageList().isEmpty());
    EXPECT_EQ(titles(tool), QStringList{"OSD1"});
}

#include "devicescenesdata.h"
#include "scenesdatamodel.h"

TEST_F(ToolFixture, TheProgramBackgroundCannotBeClosedOnlyInBackgroundDialogs)
{
    // The program bus shows stored background picture 3 (BKG4).
    StateModel::ImageFileData stored;
    stored.setImageIndex(3);
    stored.setBIsAvailable(true);
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->setBkgImageList({stored});
    StateModel::ImageControlData layer;
    layer.setImageNo(3);
    // Marks the layer as switched on, so that the picture counts as being on the program bus.
    layer.setOsdSwitch(true);
    layer.setImageSource(0);
    StateModel::DeviceScenesData pgm;
    pgm.setBkgControlDataList({layer});
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    // Filled for both the normal and the splice program, so the layer is found whichever of the
    // two the device's mode leads to.
    scenes->addNormalPGMDeviceScenesData(device, pgm);
    scenes->addSplicePGMDeviceScenesData(device, pgm);

    OSDExportTool bkg(PictureTool::BKG, nullptr, false);
    ASSERT_EQ(bkg.getPGMBkgUsedImageId(), 3);
    // Four more pages make BKG1 to BKG5, so picture 3 stands at position 3.
    for (int i = 0; i < 4; ++i)
        bkg.on_notifyAddTable(0);
    ASSERT_EQ(bkg.tabWidget()->tabText(3), "BKG4");
    {
        // The block ends the helper before the next removal, which is expected to go through
        // without a question.
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("Yes"));
        bkg.on_removeTable(3);
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains("The picture is in use, no deletion is allowed."));
    }
    EXPECT_EQ(bkg.tabWidget()->tabText(3), "BKG4");
    bkg.on_removeTable(2); // BKG3 is not the one in use
    EXPECT_EQ(bkg.tabWidget()->count(), 4);

    // Another kind's page of the same number is not the background.
    OSDExportTool osd(PictureTool::OSD, nullptr, false);
    for (int i = 0; i < 4; ++i)
        osd.on_notifyAddTable(0);
    // Removes the right page first: after OSD4 is gone, position 2 is still OSD3. Both go although
    // picture 3 is in use as a background.
    osd.on_removeTable(3);
    osd.on_removeTable(2);
    EXPECT_EQ(titles(osd), (QStringList{"OSD1", "OSD2", "OSD5"}));
    // Scene data is not cleared by the fixture and would reach the next test.
    scenes->clearSceneData();
}

// Runs without the fixture and resets the models itself, since looks and texts do not depend on a
// device. QImage is null when a resource path is wrong or was not built in, which makes it a
// simple check that a picture is there.
TEST(PictureToolLooks, TheToolsStyleSheetPicturesAndEnglishTextsAreShipped)
{
    StateModelTest::resetModels();
    OSDExportTool tool(PictureTool::OSD, nullptr, true);
    EXPECT_TRUE(tool.styleSheet().contains("#OSDExportTool"));
    EXPECT_TRUE(tool.styleSheet().contains("background: rgb(69,69,69)"));
    for (const char *name : {"new", "leadingin", "leadingout", "image", "text"}) {
        const QImage icon(QString(":/osdimage/res/osdimage/btn_toolbar_%1.png").arg(name));
        EXPECT_FALSE(icon.isNull()) << name;
    }
    for (const QString &icon : tool.getCaptureDataLib())
        EXPECT_FALSE(QImage(icon).isNull()) << icon.toStdString();

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(LUMEO_TRANSLATIONS_DIR "/picturetool_zh_CN.qm")));
    // Must be installed before the background dialog is created, because the window title is
    // expected in Chinese from the start.
    QCoreApplication::installTranslator(&chinese);
    OSDExportTool background(PictureTool::BKG, nullptr, false);
    EXPECT_EQ(background.windowTitle(), QString::fromUtf8("添加背景"));
    PictureTool::OSDItem item(nullptr, PictureTool::OSD);
    QImage picture(1920, 1080, QImage::Format_ARGB32);
    picture.fill(Qt::gray);
    item.setImage(picture, true);
    EXPECT_TRUE(item.sizeCaption().startsWith(QString::fromUtf8("图片大小"))) << item.sizeCaption().toStdString();
    // Qt asks the translator installed last first, so the Chinese one has to go before the English
    // texts are looked up.
    QCoreApplication::removeTranslator(&chinese);
    // The Chinese source texts have their English words in the English catalogue.
    const struct
    {
        // Context and source text together form the key, so renaming a class or touching a Chinese
        // text in the code loses its translation.
        const char *context;
        const char *source;
        const char *english;
    } sources[] = {{"PictureTool::PictureCutDLL", "宽度:", "Width:"},
                   {"PictureTool::PictureCutDLL", "起始位置X:", "Start-X:"},
                   {"PictureTool::OSDExportTool", "限制数量为%1，不能再添加。", "The limit is %1, no more can be added."},
                   {"PictureTool::OSDExportTool", "添加背景", "Add Background"},
                   {"PictureTool::OSDExportTool", "扣色范围调整", "Keying Range"},
                   {"PictureTool::OSDExportTool", "确定", "OK"}};
    // translate() returns the source text when no catalogue has an entry, so a lost entry shows up
    // here as Chinese instead of English. An English catalogue has to be installed already when
    // the test starts.
    for (const auto &s : sources)
        EXPECT_EQ(QCoreApplication::translate(s.context, s.source), QString::fromUtf8(s.english)) << s.source;
}
