// The picture cut panel as the operator uses it: loading a picture, the four boxes,
// the two modes, keep proportions, OK and closing.
#include <checkboxex.h>
#include <cutdialog.h>
#include <photoshotdialog.h>
#include <pictureedit.h>
#include <picturecutdll.h>
#include <radiobuttonex.h>
#include "modalanswer.h"
#include <spinboxex.h>

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Red and green follow x and y, so a pixel tells where it came from: a cut taken at x = 20 starts
// with red 20. The pattern repeats after 256 pixels.
QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    return image;
}

// A box's limits and value compared as one, so a single failed check prints all three.
struct Range
{
    int min, max, value;
};

Range rangeOf(SpinBoxEx *box) { return {box->minimum(), box->maximum(), box->value()}; }

bool operator==(const Range &a, const Range &b) { return a.min == b.min && a.max == b.max && a.value == b.value; }

// Stays in the namespace of Range, since GoogleTest finds the printer through the argument's
// namespace; elsewhere a failure would print raw bytes.
std::ostream &operator<<(std::ostream &os, const Range &r)
{
    return os << r.min << ".." << r.max << " (" << r.value << ")";
}

class CutPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a new panel, shown at once, so that a later "not visible" means that the
        // panel was closed.
        panel = std::make_unique<PictureCutDLL>();
        panel->show();
    }
    // Clicks the button as the operator would, so the switch runs through the panel's own signal
    // handling.
    void zoomMode() { panel->zoomButton()->click(); }

    std::unique_ptr<PictureCutDLL> panel;
};

} // namespace

TEST_F(CutPanel, APictureOpensWithItsLimitsAndAFirstCut)
{
    ASSERT_TRUE(panel->setCutApplyImage(QSize(1920, 1080), picture(300, 200), false));
    EXPECT_EQ(rangeOf(panel->boxWidth()), (Range{64, 300, 100}));
    EXPECT_EQ(rangeOf(panel->boxHeight()), (Range{64, 200, 100}));
    // The largest left is the picture's width less the cut's, 300 - 100 = 200, and the largest top
    // is 200 - 100 = 100.
    EXPECT_EQ(rangeOf(panel->boxX()), (Range{0, 200, 0}));
    EXPECT_EQ(rangeOf(panel->boxY()), (Range{0, 100, 0}));
    EXPECT_EQ(panel->cutRect(), QRect(0, 0, 100, 100));
    EXPECT_EQ(panel->editor()->GetCutRect(), QRect(0, 0, 100, 100));
    // The last argument of setCutApplyImage chooses apply mode. With false the mode row is hidden
    // and Cancel is offered; with true it is the other way round.
    EXPECT_TRUE(panel->modeRow()->isHidden());
    EXPECT_FALSE(panel->cancelButton()->isHidden());
}

// The first cut is 100 on each side or the picture's own side where that is shorter, here 80 x 50.
TEST_F(CutPanel, ASmallPictureGivesItsOwnSize)
{
    ASSERT_TRUE(panel->setCutApplyImage(QSize(1920, 1080), picture(80, 50), false));
    EXPECT_EQ(panel->cutRect(), QRect(0, 0, 80, 50));
    EXPECT_EQ(rangeOf(panel->boxWidth()), (Range{64, 80, 80}));
    // Below 64 the picture's own side is the smallest cut.
    EXPECT_EQ(rangeOf(panel->boxHeight()), (Range{50, 50, 50}));
    // The cut is as high as the picture, 50 - 50 = 0, so the top cannot move.
    EXPECT_EQ(rangeOf(panel->boxY()), (Range{0, 0, 0}));
    QSignalSpy applied(panel.get(), &PictureCutDLL::applyCutImage);
    panel->okButton()->click();
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).value<QImage>().size(), QSize(80, 50));
}

// Left plus width may not pass the picture's right edge, so setting one box lowers the other's
// maximum: width 200 leaves 300 - 200 = 100 for the left, and left 150 leaves 300 - 150 = 150 for
// the width.
TEST_F(CutPanel, InCutModeWidthAndLeftLimitEachOther)
{
    ASSERT_TRUE(panel->setCutApplyImage(QSize(1920, 1080), picture(300, 200), false));
    panel->boxWidth()->setValue(200);
    EXPECT_EQ(panel->boxX()->maximum(), 100);
    // The width goes back first. At width 200 the left box ends at 100 and would clamp the 150 set
    // next.
    panel->boxWidth()->setValue(100);
    panel->boxX()->setValue(150);
    EXPECT_EQ(panel->boxWidth()->maximum(), 150);
    EXPECT_EQ(panel->cutRect(), QRect(150, 0, 100, 100));
    // The boxes, the rectangle on the picture and the reported cut must agree after each change.
    EXPECT_EQ(panel->editor()->GetCutRect(), QRect(150, 0, 100, 100));
    EXPECT_EQ(panel->getCutImageSize(), QRect(150, 0, 100, 100));
}

TEST_F(CutPanel, DraggingTheCutRectangleFillsTheBoxes)
{
    ASSERT_TRUE(panel->setCutApplyImage(QSize(1920, 1080), picture(300, 200), false));
    // Leaves 10 pixels to the left of the cut, fewer than the 30 of the drag below.
    panel->boxX()->setValue(10);
    CutDialog *cut = panel->editor()->overlay()->cutDialog();
    ASSERT_EQ(cut->geometry(), QRect(10, 0, 100, 100));
    // Positions are local to the cut rectangle. As in Qt's own events, a move names no button as
    // its cause and lists the held ones in buttons.
    auto send = [cut](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(p), cut->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(cut, &e);
    };
    // Hovers over the left edge before pressing, as a real pointer does.
    send(QEvent::MouseMove, QPoint(2, 50), Qt::NoButton);
    send(QEvent::MouseButtonPress, QPoint(2, 50), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(-28, 50), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(-28, 50), Qt::NoButton);
    // The left edge stops at the picture's edge after 10 of the 30 pixels. The right edge stays at
    // 110, so the width grows from 100 to 110.
    EXPECT_EQ(cut->geometry(), QRect(0, 0, 110, 100));
    EXPECT_EQ(panel->boxX()->value(), 0);
    EXPECT_EQ(panel->boxWidth()->value(), 110);
    EXPECT_EQ(panel->cutRect(), QRect(0, 0, 110, 100));
}

// The picture is 2:1, so width 100 would mean height 50, below the smallest side of 64. The height
// is raised to 64 and the width follows to 128, replacing what was typed.
TEST_F(CutPanel, KeepProportionsHoldsTheSmallestSide)
{
    ASSERT_TRUE(panel->setCutApplyImage(QSize(1920, 1080), picture(1000, 500), false));
    zoomMode();
    EXPECT_TRUE(panel->isZoomMode());
    EXPECT_FALSE(panel->keepProportionsRow()->isHidden());
    EXPECT_TRUE(panel->boxX()->isHidden());
    panel->keepProportionsBox()->click();
    panel->boxWidth()->setValue(100);
    EXPECT_EQ(panel->boxWidth()->value(), 128);
    EXPECT_EQ(panel->boxHeight()->value(), 64);
}

// First case: a 1:2 picture at width 500 needs height 1000, and both fit the 600 x 2000 target.
// Second case: width 300 would need height 600, over the target's 400, so the height stops at 400
// and the width falls back to 200.
TEST_F(CutPanel, KeepProportionsClampsTheHeightByTheTargetHeight)
{
    ASSERT_TRUE(panel->setCutApplyImage(QSize(600, 2000), picture(500, 1000), false));
    zoomMode();
    panel->keepProportionsBox()->click();
    panel->boxWidth()->setValue(500);
    EXPECT_EQ(panel->boxWidth()->value(), 500);
    EXPECT_EQ(panel->boxHeight()->value(), 1000);

    ASSERT_TRUE(panel->setCutApplyImage(QSize(1920, 400), picture(500, 1000), false));
    zoomMode();
    // click() toggles the box, so this turns keep proportions on only because loading a picture
    // has switched it off again. Were it still on, the click would release the sides and the width
    // would stay 300.
    panel->keepProportionsBox()->click();
    panel->boxWidth()->setValue(300);
    EXPECT_EQ(panel->boxHeight()->value(), 400) << "never taller than the target";
    EXPECT_EQ(panel->boxWidth()->value(), 200);
}

// In zoom mode the boxes give the size of the result, not a part of the picture. They start at the
// picture's size and go up to the target's, 1920 here, and without keep proportions the sides are
// free of each other: 640 x 90 comes out distorted.
TEST_F(CutPanel, AutoZoomWithoutProportionsScalesToTheBoxes)
{
    ASSERT_TRUE(panel->setCutApplyImage(QSize(1920, 1080), picture(300, 200), false));
    zoomMode();
    EXPECT_EQ(rangeOf(panel->boxWidth()), (Range{64, 1920, 300}));
    panel->boxWidth()->setValue(640);
    panel->boxHeight()->setValue(90);
    QSignalSpy applied(panel.get(), &PictureCutDLL::applyCutImage);
    panel->okButton()->click();
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).value<QImage>().size(), QSize(640, 90));
    EXPECT_FALSE(panel->isVisible());
}

// Both OK and closing deliver the cut in apply mode, and OK closes the panel as well, so the count
// of 1 shows that one click does not deliver twice.
TEST_F(CutPanel, ApplyModeHidesCancelAndAppliesOnce)
{
    const QImage source = picture(300, 200);
    ASSERT_TRUE(panel->setCutApplyImage(QSize(1920, 1080), source, true));
    EXPECT_TRUE(panel->cancelButton()->isHidden());
    EXPECT_FALSE(panel->modeRow()->isHidden());
    panel->boxX()->setValue(20);
    QSignalSpy applied(panel.get(), &PictureCutDLL::applyCutImage);
    panel->okButton()->click();
    ASSERT_EQ(applied.count(), 1);
    // Compares pixels, not just the size: a cut from the wrong place would differ in red.
    EXPECT_EQ(applied.at(0).at(0).value<QImage>(), source.copy(20, 0, 100, 100));

    // Closing in apply mode applies as well, once.
    panel->show();
    panel->close();
    // One from OK, one from this close; showing the panel again allows a new delivery.
    EXPECT_EQ(applied.count(), 2);
}

// Here Cancel closes the panel without a signal, unlike closing in apply mode.
TEST_F(CutPanel, CancelOutsideApplyModeDeliversNothing)
{
    ASSERT_TRUE(panel->setCutApplyImage(QSize(1920, 1080), picture(300, 200), false));
    QSignalSpy applied(panel.get(), &PictureCutDLL::applyCutImage);
    panel->cancelButton()->click();
    EXPECT_EQ(applied.count(), 0);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(CutPanel, AnEmptyPictureIsRefusedWithATip)
{
    // Set up before the call, because the tip is modal and setCutApplyImage does not return until
    // it has been answered.
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("OK")));
    EXPECT_FALSE(panel->setCutApplyImage(QSize(1920, 1080), QImage(), true));
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("The picture is empty and cannot be cut.")));
}

// With both sides below 64 the smallest and largest cut are the picture itself, and the left has
// no room.
TEST_F(CutPanel, ATinyPictureIsCutWhole)
{
    ASSERT_TRUE(panel->setCutApplyImage(QSize(1920, 1080), picture(40, 30), false));
    EXPECT_EQ(rangeOf(panel->boxWidth()), (Range{40, 40, 40}));
    EXPECT_EQ(rangeOf(panel->boxX()), (Range{0, 0, 0}));
    zoomMode();
    panel->keepProportionsBox()->click();
    panel->boxWidth()->setValue(80);
    // 80 x 30 / 40 = 60. The height stands although it is below 64, since that bound does not
    // apply to a picture this small.
    EXPECT_EQ(panel->boxHeight()->value(), 60);
}
