/*
 * Checks PictureCutDLL, the dialog that cuts a window out of a picture or scales the whole
 * picture. setCutApplyImage loads a picture, sets the ranges of the X, Y, W and H boxes and starts
 * in Cut mode. Each box change then feeds back into cutRect and into the ranges of the other
 * boxes, so the order of the edits matters. OK delivers the image and its rectangle through
 * applyCutImage and closes the dialog, while Cancel closes it without a signal.
 */
#include "picturecutdll.h"

#include "checkboxex.h"
#include "radiobuttonex.h"
#include "spinboxex.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using PictureTool::PictureCutDLL;

namespace {

QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(QColor(30, 90, 200));
    return image;
}

struct Range
{
    int min, max, value;
};

Range rangeOf(SpinBoxEx *box)
{
    return {box->minimum(), box->maximum(), box->value()};
}

void expectRange(SpinBoxEx *box, Range expected, const char *name)
{
    // The box is read once, so the three expectations describe the same moment, and the name tells
    // in a failure which box was meant.
    const Range r = rangeOf(box);
    EXPECT_EQ(r.min, expected.min) << name;
    EXPECT_EQ(r.max, expected.max) << name;
    EXPECT_EQ(r.value, expected.value) << name;
}

// Commits the box's current text as the operator does, with Return.
void commit(SpinBoxEx *box, int value)
{
    // The qualified call uses Qt's own setValue, whatever SpinBoxEx declares under that name. Qt
    // holds the value to the current range, so the box may end up with less than was asked for.
    box->QSpinBox::setValue(value);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

TEST(PictureToolCutDialog, LoadingAPictureSetsTheRangesWithinTheLimits)
{
    PictureCutDLL dialog(nullptr, "OSDImage");
    dialog.setCutApplyImage(QSize(1920, 1080), picture(3000, 2000), QSize(1920, 1080), true);
    // X may go up to the picture's width less the smallest cut, 3000 - 64 = 2936, and Y likewise
    // up to 2000 - 64 = 1936. W and H end at the size limit, because the picture is larger than
    // that.
    expectRange(dialog.boxX(), {0, 2936, 0}, "X");
    expectRange(dialog.boxY(), {0, 1936, 0}, "Y");
    expectRange(dialog.boxW(), {64, 1920, 100}, "W");
    expectRange(dialog.boxH(), {64, 1080, 100}, "H");
    EXPECT_EQ(dialog.cutRect(), QRect(0, 0, 100, 100));
    EXPECT_TRUE(dialog.isModeStripShown());
    EXPECT_TRUE(dialog.radioCut()->isChecked());
    EXPECT_EQ(dialog.size(), QSize(909, 718));

    // A picture below 100 x 100 narrows the first cut window to itself.
    dialog.setCutApplyImage(QSize(1920, 1080), picture(80, 60), QSize(1920, 1080), false);
    EXPECT_EQ(dialog.cutRect(), QRect(0, 0, 80, 60));
    EXPECT_FALSE(dialog.isModeStripShown());
    // Below the 64-pixel minimum the picture is its own smallest cut, so no range inverts.
    dialog.setCutApplyImage(QSize(1920, 1080), picture(40, 30), QSize(1920, 1080), false);
    expectRange(dialog.boxX(), {0, 0, 0}, "X small");
    expectRange(dialog.boxW(), {40, 40, 40}, "W small");

    // Nothing changes for an empty picture or size.
    dialog.setCutApplyImage(QSize(0, 1080), picture(3000, 2000), QSize(1920, 1080), true);
    // The call asked for the mode strip, so a strip that is still hidden shows that the whole call
    // was ignored because of the zero width.
    EXPECT_FALSE(dialog.isModeStripShown());
}

TEST(PictureToolCutDialog, BoxChangesKeepTheCutInsideThePictureAndTheBudget)
{
    PictureCutDLL dialog(nullptr, "OSDImage");
    // The pixel budget is set before the picture is loaded. At a width of 2000 it leaves 1000000 /
    // 2000 = 500 rows.
    dialog.setTotalPixel(1000000);
    dialog.setCutApplyImage(QSize(8192, 8192), picture(3000, 2000), QSize(8192, 8192), true);
    commit(dialog.boxW(), 2000);
    EXPECT_EQ(dialog.boxW()->value(), 2000);
    EXPECT_LE(dialog.boxH()->maximum(), 500);

    commit(dialog.boxW(), 100);
    // The position limit follows the actual width: 3000 - 100 = 2900, no longer the 2936 given at
    // loading.
    EXPECT_EQ(dialog.boxX()->maximum(), 2900);
    // X moved to 50 pixels before the right edge while W is 100: W shrinks to 50.
    dialog.boxX()->setMaximum(3000);
    dialog.boxX()->setValue(3000 - 50);
    // 50 lies under the 64-pixel minimum, so the box's own minimum has to come down with the value
    // or Qt would refuse it.
    EXPECT_EQ(dialog.boxW()->value(), 50);
    EXPECT_EQ(dialog.cutRect().left(), 2950);
    // QRect::right() is the last pixel inside: 2950 + 50 - 1 = 2999.
    EXPECT_EQ(dialog.cutRect().right(), 2999);

    // Typed past the picture and committed with Return: held at the edge.
    commit(dialog.boxH(), 100);
    commit(dialog.boxY(), 5000);
    // The lowest start for a cut 100 high is 2000 - 100 = 1900.
    EXPECT_EQ(dialog.boxY()->value(), 1900);
}

TEST(PictureToolCutDialog, OkDeliversTheCutOrTheZoomedPictureOnce)
{
    PictureCutDLL dialog(nullptr, "OSDImage");
    QSignalSpy applied(&dialog, &PictureCutDLL::applyCutImage);
    QImage source = picture(3000, 2000);
    // One red pixel marks the later cut origin, so the test can tell a cut taken at (10, 20) from
    // one of the right size taken elsewhere.
    source.setPixelColor(10, 20, Qt::red);
    dialog.setCutApplyImage(QSize(1920, 1080), source, QSize(1920, 1080), true);
    dialog.show();
    commit(dialog.boxW(), 300);
    commit(dialog.boxH(), 200);
    commit(dialog.boxX(), 10);
    commit(dialog.boxY(), 20);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(1).toRect(), QRect(10, 20, 300, 200));
    const QImage cut = applied.at(0).at(0).value<QImage>();
    EXPECT_EQ(cut.size(), QSize(300, 200));
    EXPECT_EQ(cut.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_FALSE(dialog.isVisible());

    // Auto-Zoom without keeping the proportions: the whole picture at the new size.
    PictureCutDLL zoom(nullptr, "OSDImage");
    QSignalSpy zoomed(&zoom, &PictureCutDLL::applyCutImage);
    zoom.setCutApplyImage(QSize(1920, 1080), picture(300, 200), QSize(1920, 1080), true);
    // isVisible() is also false while a parent is hidden, so the dialog must be shown before the
    // checks on the boxes and the proportions frame mean anything.
    zoom.show();
    QTest::mouseClick(zoom.radioZoom(), Qt::LeftButton);
    ASSERT_TRUE(zoom.isZoomMode());
    EXPECT_FALSE(zoom.boxX()->isVisible());
    EXPECT_TRUE(zoom.keepRatioFrame()->isVisible());
    // 600 is wider than the 300-pixel picture. Auto-Zoom therefore has to widen the range, which
    // Cut mode ends at the picture's own width.
    commit(zoom.boxW(), 600);
    commit(zoom.boxH(), 300);
    QTest::mouseClick(zoom.okButton(), Qt::LeftButton);
    ASSERT_EQ(zoomed.count(), 1);
    EXPECT_EQ(zoomed.at(0).at(0).value<QImage>().size(), QSize(600, 300));
    // The origin is the picture's size less the zoomed size: 300 - 600 = -300 and 200 - 300 =
    // -100.
    EXPECT_EQ(zoomed.at(0).at(1).toRect(), QRect(-300, -100, 600, 300));

    // Cancel gives nothing.
    PictureCutDLL cancelled(nullptr, "OSDImage");
    QSignalSpy none(&cancelled, &PictureCutDLL::applyCutImage);
    cancelled.setCutApplyImage(QSize(1920, 1080), source, QSize(1920, 1080), true);
    cancelled.show();
    QTest::mouseClick(cancelled.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(none.count(), 0);
    EXPECT_FALSE(cancelled.isVisible());
}

TEST(PictureToolCutDialog, KeepingProportionsInAutoZoomFollowsTheWidth)
{
    PictureCutDLL dialog(nullptr, "OSDImage");
    dialog.setCutApplyImage(QSize(1920, 1080), picture(1600, 900), QSize(1920, 1080), true);
    dialog.show();
    QTest::mouseClick(dialog.radioZoom(), Qt::LeftButton);
    dialog.keepRatioCheck()->click();
    ASSERT_TRUE(dialog.keepRatioCheck()->isChecked());
    commit(dialog.boxW(), 800);
    // 1600 x 900 at half the width gives 900 * 800 / 1600 = 450.
    EXPECT_EQ(dialog.boxH()->value(), 450);
    EXPECT_EQ(dialog.cutRect().size(), QSize(800, 450));

    // A second press on Auto-Zoom changes nothing.
    QTest::mouseClick(dialog.radioZoom(), Qt::LeftButton);
    EXPECT_EQ(dialog.boxW()->value(), 800);
    EXPECT_TRUE(dialog.keepRatioCheck()->isChecked());
}

TEST(PictureToolCutDialog, ReturnOnTheDialogNeverClosesIt)
{
    PictureCutDLL dialog(nullptr, "OSDImage");
    QSignalSpy applied(&dialog, &PictureCutDLL::applyCutImage);
    dialog.setCutApplyImage(QSize(1920, 1080), picture(300, 200), QSize(1920, 1080), true);
    dialog.show();
    // QDialog passes Return and Enter on to its default button. Since Return is also how a box
    // value is committed, it must not apply the cut or close the dialog.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(applied.count(), 0);

    dialog.updateLanguage();
    EXPECT_EQ(dialog.radioZoom()->text(), "Auto Zoom");
}

TEST(PictureToolCutDialog, QuietBoxSettingsLeaveTheCutAloneAndKeepTheBoxLive)
{
    PictureCutDLL dialog(nullptr, "OSDImage");
    dialog.setCutApplyImage(QSize(8192, 8192), picture(3000, 2000), QSize(8192, 8192), true);
    const QRect cut = dialog.cutRect();
    SpinBoxEx *w = dialog.boxW();
    const struct
    {
        const char *slot;
    } names[] = {{"slot_spinBox_W_CurvalueChanged()"}, {SLOT(slot_spinBox_W_CurvalueChanged())}};
    for (const auto &n : names) {
        SCOPED_TRACE(n.slot);
        // The arguments are value, maximum and minimum in that order, so 5000 is held to 400.
        dialog.updateSpinBoxMaxMinValue(w, 5000, 400, 80, n.slot); // held to the new range
        expectRange(w, {80, 400, 400}, "W");
        dialog.updateSpinBoxValue(w, 90, n.slot);
        dialog.updateSpinBoxMinValue(w, 85, n.slot);
        dialog.updateSpinBoxMaxValue(w, 300, n.slot);
        expectRange(w, {85, 300, 90}, "W");
        EXPECT_EQ(dialog.cutRect(), cut) << "no change slot ran";
    }
    // A null box is left alone, and the box still reports the operator's values.
    dialog.updateSpinBoxValue(nullptr, 1, "slot_spinBox_W_CurvalueChanged()");
    dialog.updateSpinBoxMaxMinValue(nullptr, 1, 2, 0, "slot_spinBox_W_CurvalueChanged()");
    // 200 lies within the range 85 to 300 left by the loop. A box whose connection was not
    // restored would take the value but leave the cut width at 100.
    commit(w, 200);
    EXPECT_EQ(dialog.cutRect().width(), 200);
}

// A picture loaded again after Auto-Zoom starts in Cut mode, and Auto-Zoom can be chosen again.
TEST(PictureToolCutDialog, APictureLoadedAfterAutoZoomStartsInCutModeAndCanZoomAgain)
{
    PictureCutDLL dialog(nullptr, "OSDImage");
    dialog.setCutApplyImage(QSize(1920, 1080), picture(300, 200), QSize(1920, 1080), true);
    dialog.show();
    QTest::mouseClick(dialog.radioZoom(), Qt::LeftButton);
    ASSERT_TRUE(dialog.isZoomMode());
    dialog.setCutApplyImage(QSize(1920, 1080), picture(800, 600), QSize(1920, 1080), true);
    EXPECT_TRUE(dialog.radioCut()->isChecked());
    // The radio button and the mode must go back together. With the mode left on Auto-Zoom, the
    // next press would count as a repeated one and do nothing.
    EXPECT_FALSE(dialog.isZoomMode());
    QTest::mouseClick(dialog.radioZoom(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isZoomMode());
    EXPECT_TRUE(dialog.keepRatioFrame()->isVisible());
    EXPECT_FALSE(dialog.boxX()->isVisible());
}
