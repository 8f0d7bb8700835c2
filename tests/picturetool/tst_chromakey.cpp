/*
 * Checks colour keying in OSDExportTool: pixels whose colour lies in the slider range lose their
 * alpha, and the colour probe shows only while the mouse is over a picture that can be keyed. A
 * test loads a picture with createPictureItem, changes the range by slider or by a mouse pick, and
 * reads the result back from the page's item. Keying works on a kept unkeyed copy, which is why a
 * reset can restore the picture and why replacing the picture has to drop that copy.
 */
#include "doubleslider.h"
#include "osdexporttool.h"
#include "videocontrolosd.h"

#include "../statemodel/statemodelfixture.h"

#include "modalanswer.h"
#include "tablewidgetex.h"

#include <QFrame>
#include <QGraphicsView>
#include <QLabel>

#include <gtest/gtest.h>

using PictureTool::OSDExportTool;

namespace {

// Left half red 5, right half red 200; green and blue 50.
QImage twoReds()
{
    QImage image(20, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixelColor(x, y, QColor(x < 10 ? 5 : 200, 50, 50));
    return image;
}

struct KeyFixture : ::testing::Test
{
    KeyFixture() { StateModelTest::resetModels(); }
    // Qt's value() yields a null pointer for a missing entry, so call this only after
    // createPictureItem has put a picture on the page.
    PictureTool::OSDItem *item(OSDExportTool &tool) { return tool.currentItems().value(0); }
};

} // namespace

TEST_F(KeyFixture, ARedRangeKeysEveryPixelWithThatRedAndResetRestoresThePicture)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, true);
    QImage picture = twoReds();
    tool.createPictureItem(picture);
    // Red now runs from 10 to 255 while green and blue keep their full range. The right half (200,
    // 50, 50) falls inside and is keyed; the left half fails on red alone, 5 < 10.
    tool.sliderRed()->setMinValue(10);
    const QImage keyed = item(tool)->getImage();
    EXPECT_EQ(keyed.pixelColor(2, 2).alpha(), 255);
    EXPECT_EQ(keyed.pixelColor(15, 2).alpha(), 0);
    EXPECT_EQ(keyed.pixelColor(15, 2).red(), 200); // the colour stays, only alpha goes
    // The record behind the item must follow the keyed picture, and its stored length must match
    // the bytes it holds.
    VideoControlOSD *record = item(tool)->getvideoControlOSD();
    EXPECT_EQ(record->imageValue().pixelColor(15, 2).alpha(), 0);
    EXPECT_EQ(record->oSDFileLength(), record->image().size());

    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
    tool.slot_Resetbutton();
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("OSD1 has been reset successfully.")));
    // After the reset the range is full again, yet the picture is opaque: the full range means no
    // keying, not that every colour is keyed.
    EXPECT_EQ(item(tool)->getImage().pixelColor(15, 2).alpha(), 255);
    EXPECT_EQ(tool.sliderRed()->minValue(), 0);
    EXPECT_EQ(tool.keyColorHigh(), QColor(255, 255, 255, 255));
}

TEST_F(KeyFixture, APickKeysExactlyThatColourAndHoverAloneChangesNothing)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, true);
    QImage picture = twoReds();
    picture.setPixelColor(3, 3, QColor(255, 0, 0));
    tool.createPictureItem(picture);
    tool.slot_setColorOfMouse(10, 10, 3, 3); // hover only
    EXPECT_EQ(item(tool)->getImage().pixelColor(3, 3).alpha(), 255);
    EXPECT_EQ(tool.keyColorLow(), QColor(0, 0, 0));

    // The click arms the pick and the next colour report completes it, so the order of these two
    // calls matters. The last two arguments address the picture's pixel, here the red one at (3,
    // 3).
    tool.slot_mouseClicked();
    tool.slot_setColorOfMouse(10, 10, 3, 3);
    EXPECT_EQ(tool.currentColorText()->text(), "(255,0,0)");
    // A pick closes the range onto one colour: red can go no lower than 255 and green no higher
    // than 0. The neighbour (5, 50, 50) is therefore left opaque.
    EXPECT_EQ(tool.sliderRed()->minValue(), 255);
    EXPECT_EQ(tool.sliderGreen()->maxValue(), 0);
    const QImage keyed = item(tool)->getImage();
    EXPECT_EQ(keyed.pixelColor(3, 3).alpha(), 0);
    EXPECT_EQ(keyed.pixelColor(4, 3).alpha(), 255);
}

TEST_F(KeyFixture, AReplacedPictureIsKeyedFromItselfNotFromTheOldOne)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, true);
    QImage first = twoReds();
    tool.createPictureItem(first);
    tool.sliderRed()->setMinValue(10);
    ASSERT_TRUE(tool.hasUnkeyedPicture(0));

    QImage second(30, 5, QImage::Format_ARGB32);
    second.fill(QColor(100, 0, 0));
    tool.createPictureItem(second);
    EXPECT_FALSE(tool.hasUnkeyedPicture(0));
    tool.sliderRed()->setMinValue(150); // 100 < 150: nothing keyed
    // The two pictures differ in size on purpose: keying from the stale copy would bring back 20 x
    // 10.
    EXPECT_EQ(item(tool)->getImage().size(), QSize(30, 5));
    EXPECT_EQ(item(tool)->getImage().pixelColor(1, 1).alpha(), 255);
}

TEST_F(KeyFixture, TheColourProbeFollowsTheMouseOverThePictureOnly)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, true);
    tool.resize(850, 620);
    tool.show();
    QImage picture = twoReds(); // 20 x 10
    tool.createPictureItem(picture);
    PictureTool::OSDItem *picked = item(tool);
    QFrame *probe = tool.colorProbe();
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(probe->isHidden());
    ASSERT_GT(tool.pageView(0)->width(), 40);

    emit picked->signal_itemHoverEnter(QPointF(3, 3));
    EXPECT_FALSE(probe->isHidden());
    // Leaving towards a point still on the picture keeps it; past the picture's edge it goes.
    emit picked->signal_itemHoverLeave(QPointF(19.7, 9.5));
    EXPECT_FALSE(probe->isHidden());
    emit picked->signal_itemHoverLeave(QPointF(20.2, 5));
    EXPECT_TRUE(probe->isHidden());
    emit picked->signal_itemHoverEnter(QPointF(3, 3));
    emit picked->signal_itemHoverLeave(QPointF(-1, 5));
    EXPECT_TRUE(probe->isHidden());
}

TEST_F(KeyFixture, BackgroundsAndToolsWithoutKeyingShowNoProbe)
{
    struct Case
    {
        PictureTool::OSD_TYPE kind;
        bool keying;
    } cases[] = {{PictureTool::BKG, true}, {PictureTool::OSD, false}, {PictureTool::LOGO, false}};
    for (const Case &c : cases) {
        OSDExportTool tool(c.kind, nullptr, c.keying);
        QImage picture = twoReds();
        tool.createPictureItem(picture);
        emit item(tool)->signal_itemHoverEnter(QPointF(3, 3));
        // This tool is never shown, so isVisible() would be false for any child. isHidden() tells
        // whether the probe itself was asked to show.
        EXPECT_TRUE(tool.colorProbe()->isHidden()) << c.kind;
        tool.slot_itemHoverLeave(QPointF(3, 3));
        if (!c.keying) {
            EXPECT_TRUE(tool.colorProbe()->isHidden()) << c.kind;
        }
    }
}
