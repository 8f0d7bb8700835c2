/*
 * Checks a single picture item apart from the tool window: its menu, painting, cropping, clicks
 * and the ownership of what is attached to it. The fixture selects a device in the process-wide
 * book model, because cropping does nothing without one, and clears the selection afterwards.
 * Items tested alone live on the stack, while those added to a scene are allocated with new, since
 * a QGraphicsScene deletes the items it holds.
 */
#include "osditem.h"
#include "picturecutdll.h"
#include "videocontrolosd.h"

#include "../statemodel/statemodelfixture.h"

#include "devicebookmodel.h"
#include "inputpropertydata.h"
#include "spinboxex.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QSignalSpy>

#include <gtest/gtest.h>

using PictureTool::OSDItem;

namespace {

struct ItemFixture : ::testing::Test
{
    ItemFixture()
    {
        StateModelTest::resetModels();
        StateModel::DeviceDataInfo group;
        group.addDevice(StateModelTest::device(21001, "COM1"));
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    }
    ~ItemFixture() override { StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo()); }

    // The fill is uniform, so two of these pictures compare unequal through their size alone.
    static QImage picture(int w, int h)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(Qt::green);
        return image;
    }

    // A fixture member, so it outlives the items, which are locals of the test bodies.
    QWidget uiParent;
};

} // namespace

TEST_F(ItemFixture, MenuOffersWhatThePictureAllows)
{
    OSDItem item(nullptr, PictureTool::OSD);
    // Not yet read from the device.
    EXPECT_EQ(item.menuEntries(), (QStringList{"Read Back", "Read Back All", "Delete"}));

    item.setImage(picture(10, 10), true);
    item.setIsImageOsd(true);
    EXPECT_EQ(item.menuEntries(), (QStringList{"Crop", "Delete"}));

    // The item takes ownership of the source data, so the test does not delete it.
    auto *text = new SourceData;
    text->setContent("Hello");
    item.setSourceData(text);
    // The picture set above is still there; clearing this flag with a text source present turns
    // "Crop" into "Text Edit".
    item.setIsImageOsd(false);
    EXPECT_EQ(item.menuEntries(), (QStringList{"Text Edit", "Delete"}));
}

TEST_F(ItemFixture, ItemWithoutPictureIsAGreyBoxWithItsSizeCaption)
{
    QGraphicsScene scene;
    auto *item = new OSDItem(nullptr, PictureTool::OSD);
    // A pixmap gives the item its size, but setImage() is not called. As the pixmap is transparent
    // and the canvas below is black, grey can come only from the item's own painting.
    QPixmap blank(1920, 1080);
    blank.fill(Qt::transparent);
    item->setPixmap(blank);
    scene.addItem(item);
    EXPECT_EQ(item->sizeCaption(), QStringLiteral("Picture size:[1920,1080]"));

    QImage render(1920, 1080, QImage::Format_ARGB32);
    render.fill(Qt::black);
    QPainter painter(&render);
    // Source and target rectangles are equal, so scene coordinates are image pixels and (960, 540)
    // is the middle of the box.
    scene.render(&painter, QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1080));
    painter.end();
    EXPECT_EQ(render.pixelColor(960, 540), QColor(Qt::gray));
}

TEST_F(ItemFixture, AnAppliedCutReplacesTheShownPictureAndKeepsTheOriginal)
{
    OSDItem item(nullptr, PictureTool::BKG);
    const QImage original = picture(800, 600);
    item.setImage(original, true);
    QSignalSpy changed(&item, &OSDItem::signal_changeImgbyCut);
    const QImage cut = picture(300, 200);
    item.slot_applyCutImage(cut, QRect(10, 20, 300, 200));
    EXPECT_EQ(item.cutRect(), QRect(10, 20, 300, 200));
    EXPECT_EQ(item.cutSize(), QSize(300, 200));
    EXPECT_EQ(item.getImage(), cut);
    EXPECT_EQ(item.getImageCutted(), cut);
    EXPECT_EQ(item.getImageOriginal(), original);
    ASSERT_EQ(changed.count(), 1);
    // The first index picks the emission, the second its argument: the cut rectangle is the
    // signal's second parameter.
    EXPECT_EQ(changed.at(0).at(1).toRect(), QRect(10, 20, 300, 200));
}

TEST_F(ItemFixture, CropOpensAFreshDialogAndAVetoHoldsOnlyOnce)
{
    OSDItem item(nullptr, PictureTool::BKG);
    item.setUIParent(&uiParent);
    item.setImage(picture(800, 600), true);
    item.setIsImageOsd(true);

    item.slot_osdCutout();
    // A QPointer turns null when its object is deleted. No event loop runs between the two Crop
    // calls, so the null check also shows that the old dialog is gone by the time the slot
    // returns.
    QPointer<PictureTool::PictureCutDLL> first = item.cutDialog();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->totalPixel(), 8847360);
    EXPECT_FALSE(first->isModeStripShown());
    EXPECT_EQ(first->cutRect().size(), QSize(100, 100));
    EXPECT_EQ(first->boxW()->maximum(), 800);
    item.slot_osdCutout();
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(item.cutDialog());

    // The background is in use: the receiver vetoes; the next Crop asks again.
    bool veto = true;
    // The connection is direct, so the lambda runs inside slot_osdCutout() and its veto is in
    // place before the slot goes on.
    QObject::connect(&item, &OSDItem::signal_displayCutImg, [&] {
        if (veto)
            item.setContinueCut(false);
    });
    QPointer<PictureTool::PictureCutDLL> second = item.cutDialog();
    item.slot_osdCutout();
    // A vetoed Crop leaves the open dialog as it is, neither closed nor replaced.
    EXPECT_EQ(item.cutDialog(), second.data());
    // The test does not call setContinueCut(true); the next Crop succeeds because the item itself
    // drops the veto after one use.
    veto = false;
    item.slot_osdCutout();
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(item.cutDialog());

    // No device selected: nothing at all.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    // A count of zero means the slot returns before it even asks the receiver.
    QSignalSpy asked(&item, &OSDItem::signal_displayCutImg);
    item.slot_osdCutout();
    EXPECT_EQ(asked.count(), 0);
}

TEST_F(ItemFixture, OnlyALeftPressCountsAsAClick)
{
    QGraphicsScene scene;
    auto *item = new OSDItem(nullptr, PictureTool::OSD);
    QPixmap p(100, 100);
    p.fill(Qt::blue);
    item->setPixmap(p);
    scene.addItem(item);
    QSignalSpy clicked(item, &OSDItem::signal_mouseClicked);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(b);
        // The point lies inside the 100 x 100 pixmap, so all three presses hit the item and the
        // button alone decides.
        press.setScenePos(QPointF(50, 50));
        press.setPos(QPointF(50, 50));
        QApplication::sendEvent(&scene, &press);
    }
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ItemFixture, TheItemFreesItsRecordAndTextSource)
{
    // Run under the leak checker: both are owned by the item.
    auto *item = new OSDItem(nullptr, PictureTool::TEXT);
    item->setVideoControlOSD(new VideoControlOSD);
    item->setSourceData(new SourceData);
    delete item;
    SUCCEED();
}
