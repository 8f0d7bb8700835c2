/*
 * Feeds pictures into the control data of a selected test device and checks which tab pages
 * OSDExportTool builds from them. PagesFixture registers the device in the shared StateModel
 * singletons; a test fills the image lists through data(), lets the dialog read them, then looks
 * at tab titles and at the item on a page. Picture numbers count from 0 and page titles from 1, so
 * picture 2 sits on page OSD3. Tab position is a third count and differs from the number as soon
 * as one is absent. DataMode and ScenesDataModel are shared between tests too, so the tests that
 * fill them clear them at their end.
 */
#include "osdexporttool.h"
#include "datamode.h"
#include "inputpropertydata.h"
#include "videocontrolosd.h"

#include "../statemodel/statemodelfixture.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "publicbase.h"
#include "scenesdatamodel.h"
#include "tablewidgetex.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>

#include <gtest/gtest.h>

using PictureTool::OSDExportTool;

namespace {

constexpr int kModel = 21170;

struct PagesFixture : ::testing::Test
{
    // The models are singletons that outlive a test, so the capability, the selected device and an
    // empty control data record are set up anew each time. The device carries the same model
    // number as the capability, which ties it to the two list limits of 16.
    PagesFixture()
    {
        StateModelTest::resetModels({StateModelTest::Capability{
            "2.0", kModel, "W2170", 2,
            {{"OSDProperty", {{"osdMaxNum", "16"}}}, {"BkgProperty", {{"ListMaxNum", "16"}}}}}});
        device = StateModelTest::device(kModel, "COM1");
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        auto *controls = StateModel::DeviceControlDataModel::getInstance();
        controls->clearDeviceControlData();
        controls->addDevBaseAndControlData(device, StateModel::DeviceControlData());
    }
    // Leaves no selected device and no control data behind for tests that run later in the same
    // process.
    ~PagesFixture() override
    {
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    }
    // Looks the record up by device on each call. Setters called through the pointer change the
    // record the dialog reads, so a test needs no further step to publish a list.
    StateModel::DeviceControlData *data()
    {
        return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    }

    // A stored picture of number n as the device holds it: three bytes per pixel.
    static StateModel::ImageFileData stored(int n, QColor colour = Qt::blue, int type = 0)
    {
        QImage image(64, 32, QImage::Format_ARGB32);
        image.fill(colour);
        int rowWidth = 0;
        StateModel::ImageFileData f;
        f.setImageIndex(n);
        f.setImageType(type);
        f.setImageSize(image.size());
        // The call hands back the bytes and also fills rowWidth through the pointer, so the
        // completion width can be set only after it.
        f.setImageByteData(PublicBase::imageToByteArray(&image, &rowWidth));
        f.setICompletionImageWidth(rowWidth);
        f.setImageGrayRgb(1);
        // The unread record in the second test leaves this flag and the bytes unset and gets a
        // grey page instead of a picture.
        f.setBIsAvailable(true);
        return f;
    }
    // Comparing the whole title list checks order, gaps and surplus pages at once.
    static QStringList titles(OSDExportTool &tool)
    {
        QStringList out;
        for (int i = 0; i < tool.tabWidget()->count(); ++i)
            out << tool.tabWidget()->tabText(i);
        return out;
    }
    // Takes a tab position, not a picture number. The cast skips scene items of other kinds, and
    // an empty page gives null, which one test uses to show that a page was left alone.
    static PictureTool::OSDItem *itemAt(OSDExportTool &tool, int pos)
    {
        for (QGraphicsItem *i : tool.pageView(pos)->scene()->items())
            if (auto *osd = dynamic_cast<PictureTool::OSDItem *>(i))
                return osd;
        return nullptr;
    }

    StateModel::DeviceBaseInfo device;
};

} // namespace

TEST_F(PagesFixture, StoredPicturesBecomePagesAndAddFillsTheGaps)
{
    data()->setOsdImageList({stored(0), stored(2), stored(3)});
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    // Works on the list as it stands now, so the list has to be set before this call.
    tool.initImageListUI();
    ASSERT_EQ(titles(tool), (QStringList{"OSD1", "OSD3", "OSD4"}));
    PictureTool::OSDItem *item = itemAt(tool, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getvideoControlOSD()->oSDNo(), 2);
    EXPECT_EQ(item->getImage().pixelColor(5, 5), QColor(Qt::blue));

    // Numbers 0, 2 and 3 are taken, so the lowest free one is 1 and its page goes between OSD1 and
    // OSD3. The next call finds 0 to 3 taken and appends number 4 as OSD5.
    tool.on_notifyAddTable(0);
    EXPECT_EQ(titles(tool), (QStringList{"OSD1", "OSD2", "OSD3", "OSD4"}));
    tool.on_notifyAddTable(0);
    EXPECT_EQ(titles(tool), (QStringList{"OSD1", "OSD2", "OSD3", "OSD4", "OSD5"}));
}

TEST_F(PagesFixture, ColourAreasUnreadPicturesAndBadNumbers)
{
    // The bytes are red and 64 x 32, yet the page is expected at 800 x 600 in the cutout colour:
    // for type 5 the colour decides, not the bytes.
    StateModel::ImageFileData area = stored(0, Qt::red, 5);
    area.setCutoutColor(QColor(10, 200, 30));
    StateModel::ImageFileData unread;
    unread.setImageIndex(1);
    unread.setImageSize(QSize(300, 200));
    // The unread record comes before the filled one with the same number. The first one wins,
    // which is why page OSD2 starts out grey at the announced 300 x 200.
    data()->setOsdImageList({area, unread, stored(1), stored(300), stored(-2)});
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    tool.initImageListUI();
    // The duplicate number 1 and the numbers outside 0..255 make no page.
    ASSERT_EQ(titles(tool), (QStringList{"OSD1", "OSD2"}));
    PictureTool::OSDItem *colour = itemAt(tool, 0);
    EXPECT_EQ(colour->getImage().size(), QSize(800, 600));
    EXPECT_EQ(colour->getImage().pixelColor(1, 1), QColor(10, 200, 30));
    PictureTool::OSDItem *grey = itemAt(tool, 1);
    EXPECT_TRUE(grey->getImageOriginal().isNull());
    EXPECT_EQ(grey->pixmap().size(), QSize(300, 200));
    EXPECT_FALSE(grey->getHasImage());

    // The read-back arrives: the grey page shows the picture.
    data()->setOsdImageList({area, stored(1, Qt::green)});
    tool.updateImageListUI();
    EXPECT_EQ(itemAt(tool, 1)->getImage().pixelColor(2, 2), QColor(Qt::green));
}

TEST_F(PagesFixture, ACaptureRefreshesThePageTitledWithItsNumber)
{
    data()->setBkgImageList({stored(0), stored(1), stored(3)});
    OSDExportTool tool(PictureTool::BKG, nullptr, false);
    tool.initImageListUI();
    ASSERT_EQ(titles(tool), (QStringList{"BKG1", "BKG2", "BKG4"}));
    // Adds BKG3 for the free number 2, a page with no stored picture. From here picture 3 has list
    // index 2 but tab position 3, so a refresh that went by list index would hit the wrong page.
    tool.on_notifyAddTable(0);
    ASSERT_EQ(titles(tool), (QStringList{"BKG1", "BKG2", "BKG3", "BKG4"}));

    // Picture 3 was captured anew: the page BKG4 (tab position 3) changes.
    data()->setBkgImageList({stored(0), stored(1), stored(3, Qt::yellow)});
    // The dialog learns the captured picture's number from ScenesDataModel, so it must be set
    // before initBKGImageListUI runs.
    StateModel::ScenesDataModel::getInstance()->setSendFileCurrentIndex(3);
    tool.initBKGImageListUI();
    EXPECT_EQ(itemAt(tool, 3)->getImage().pixelColor(1, 1), QColor(Qt::yellow));
    EXPECT_EQ(itemAt(tool, 3)->getvideoControlOSD()->oSDNo(), 3);
    EXPECT_EQ(itemAt(tool, 2), nullptr);
    EXPECT_EQ(titles(tool), (QStringList{"BKG1", "BKG2", "BKG3", "BKG4"}));
}

TEST_F(PagesFixture, ImportedRecordsWithoutAPictureFreeTheirNumber)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    // Removes the first page and frees its number; otherwise OSD1 would stand beside the imported
    // OSD5.
    tool.clearAllData();
    const StateModel::ImageFileData good = stored(4);
    auto *record = new VideoControlOSD;
    record->setOSDNo(4);
    record->setImage(good.imageByteData());
    record->setSize(good.imageSize());
    record->setCompletionImageWidth(good.iCompletionImageWidth());
    // Has no bytes and a size of 0 x 0, so it makes no page and number 6 stays free.
    auto *broken = new VideoControlOSD;
    broken->setOSDNo(6);
    broken->setSize(QSize(0, 0));
    tool.importedOsdList() = {record, broken};
    tool.createUIdata();
    EXPECT_EQ(titles(tool), QStringList{"OSD5"});
    EXPECT_TRUE(tool.isNumberUsed(4));
    EXPECT_FALSE(tool.isNumberUsed(6));
    // Device lists are untouched until Apply.
    EXPECT_TRUE(data()->getOsdImageList().isEmpty());
}

TEST_F(PagesFixture, ReplacingThePictureInUseIsMarkedForTheOsdPage)
{
    // The edited scene shows OSD picture 2 (page OSD3).
    data()->setOsdImageList({stored(0), stored(2)});
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    // Creates the scene data that getEditPresetDataPtr points into; the pointer is dereferenced
    // below without a check.
    scenes->initSceneDataByXMLData(device, 1);
    StateModel::ImageControlData layer;
    layer.setImageNo(2);
    const auto mode = StateModel::DeviceControlDataModel::getInstance()->getDeviceSplitMode(device);
    scenes->getEditPresetDataPtr(mode, device, PRESET_EDIT_PVW)->setOsdControlDataList({layer});

    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    tool.initImageListUI();
    ASSERT_EQ(tool.usedImageId(), 2);
    QImage picture(100, 80, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);

    tool.tabWidget()->setCurrentIndex(0); // OSD1 is not in use
    tool.createPictureItem(picture);
    EXPECT_EQ(tool.usedImageChanged(), 0);
    // Tab position 1 is page OSD3, which holds picture 2, the one in use.
    tool.tabWidget()->setCurrentIndex(1);
    tool.createtextItem(picture, Qt::white, QFont(), "Hello");
    EXPECT_EQ(tool.usedImageChanged(), 0); // a text picture is no replacement
    tool.createPictureItem(picture);
    EXPECT_EQ(tool.usedImageChanged(), 2);

    QSignalSpy deleted(&tool, &OSDExportTool::signal_deleteCurrentImage);
    // Sends the marked number as the signal's second argument and then sets the mark back to 0, so
    // one replacement is reported once.
    tool.slot_getsendExportData();
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(tool.usedImageChanged(), 0);
    // The fixture does not touch the scene data, so the test has to clear it.
    scenes->clearSceneData();
}

TEST_F(PagesFixture, TheStoreReceivesEveryPagesRecordsAndTextSourcesInTabOrder)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    tool.createtextItem(picture, Qt::white, QFont(), "Hello");
    // The new page becomes the current one, so the picture created next lands on number 1 and the
    // text stays on number 0.
    tool.on_notifyAddTable(0);
    tool.createPictureItem(picture);
    tool.getDataBeforeOutput();
    const QList<VideoControlOSD *> records = DataMode::getInstance()->osdInfos();
    const QList<SourceData *> sources = DataMode::getInstance()->sourcedatList();
    ASSERT_EQ(records.size(), 2);
    // Compares pointers: the store holds the item's own record, not a copy.
    EXPECT_EQ(records.at(0), itemAt(tool, 0)->getvideoControlOSD());
    EXPECT_EQ(records.at(1)->oSDNo(), 1);
    // The source list runs parallel to the records. A picture page has no text source and keeps
    // its place with a null entry, from which getQlistIsImge tells pictures from texts.
    ASSERT_EQ(sources.size(), 2);
    ASSERT_NE(sources.at(0), nullptr);
    EXPECT_EQ(sources.at(0)->getContent(), "Hello");
    EXPECT_EQ(sources.at(1), nullptr);

    QList<bool> isPicture{false};
    OSDExportTool::getQlistIsImge(sources, isPicture);
    EXPECT_EQ(isPicture, (QList<bool>{false, false, true})); // appended after what was there

    tool.clearAllData();
    EXPECT_TRUE(DataMode::getInstance()->osdInfos().isEmpty());
}

TEST_F(PagesFixture, DeviceBytesBecomeAnItemOnTheCurrentPageWithoutANewNumber)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    const StateModel::ImageFileData file = stored(7, Qt::magenta);
    auto *record = new VideoControlOSD;
    record->setOSDNo(7);
    // Gives a cut picture of 16 x 8 although the whole one is 64 x 32.
    record->setCutImageSize(QRect(0, 0, 16, 8));
    auto *text = new SourceData;
    tool.createIMGonUI(true, file.imageByteData(), file.imageSize(), file.iCompletionImageWidth(), record, text,
                       QPointF(30, 40));
    EXPECT_EQ(titles(tool), QStringList{"OSD1"});
    // The item goes onto the current page, which keeps its own number 0; the record's 7 is not
    // taken.
    EXPECT_FALSE(tool.isNumberUsed(7));
    PictureTool::OSDItem *item = itemAt(tool, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pos(), QPointF(30, 40));
    EXPECT_EQ(item->getvideoControlOSD(), record);
    EXPECT_EQ(item->getsourceData(), text);
    EXPECT_EQ(item->getImage().pixelColor(3, 3), QColor(Qt::magenta));
    EXPECT_EQ(item->getImageCutted().size(), QSize(16, 8));

    // Bytes that give no picture make nothing; the record stays the caller's.
    VideoControlOSD kept;
    // The record lives on the stack, so the tool must not take it over on this path. The one item
    // left in the scene is the one made above.
    tool.createIMGonUI(false, QByteArray(), QSize(10, 10), 10, &kept, nullptr, QPointF());
    EXPECT_EQ(tool.pageView(0)->scene()->items().size(), 1);
}
