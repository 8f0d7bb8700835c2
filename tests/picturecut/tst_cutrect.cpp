// The cut rectangle and its shading as the operator drags them over a picture.
#include <cutdialog.h>
#include <photoshotdialog.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The global position is worked out from where the widget is at the time of the call. Between
// press and move the rectangle stands still, so the pointer's global travel equals the local one.
void send(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Hovers at `from`, presses there, moves by `by` (the pointer stays over the rectangle
// when it moves along) and releases.
void dragBy(CutDialog *cut, QPoint from, QPoint by)
{
    // The hover without a button comes first: it is what tells the rectangle which edge lies under
    // the pointer.
    send(cut, QEvent::MouseMove, from, Qt::NoButton);
    send(cut, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(cut, QEvent::MouseMove, from + by, Qt::LeftButton);
    send(cut, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

// A 300 x 200 picture with a 100 x 100 cut at (10, 20), so there is room on all sides. The overlay
// is created on the picture widget, which owns it; the two raw pointers must not be used after
// picture is gone.
class CutRectangle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        picture = std::make_unique<QWidget>();
        picture->resize(300, 200);
        overlay = new PhotoShotDialog(picture.get());
        cut = overlay->cutDialog();
        cut->setGeometry(10, 20, 100, 100);
        picture->show();
    }
    // Not part of SetUp, because dragging behaves differently without limits and some tests need
    // that. The maximum is not an area of the picture: its corner (236, 136) is the furthest place
    // where a cut of 64 still fits, and its size is the whole picture's.
    void limits()
    {
        overlay->setCutMinRect(QRect(0, 0, 64, 64));
        overlay->setCutMaxRect(QRect(300 - 64, 200 - 64, 300, 200));
    }

    std::unique_ptr<QWidget> picture;
    PhotoShotDialog *overlay = nullptr;
    CutDialog *cut = nullptr;
};

} // namespace

// Near two edges the corner's diagonal cursor wins, near one edge that edge's cursor, and
// elsewhere the move cursor.
TEST_F(CutRectangle, TheCursorTellsWhichEdgeIsGrabbed)
{
    struct Case
    {
        QPoint at;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {QPoint(3, 3), Qt::SizeFDiagCursor},   {QPoint(96, 3), Qt::SizeBDiagCursor}, {QPoint(96, 96), Qt::SizeFDiagCursor},
        {QPoint(3, 96), Qt::SizeBDiagCursor},  {QPoint(2, 50), Qt::SizeHorCursor},   {QPoint(50, 97), Qt::SizeVerCursor},
        {QPoint(50, 50), Qt::SizeAllCursor},
    };
    for (const Case &c : cases) {
        send(cut, QEvent::MouseMove, c.at, Qt::NoButton);
        EXPECT_EQ(cut->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
    // The last case was the middle, so this also shows that edges noted by earlier hovers are
    // forgotten.
    EXPECT_FALSE(cut->nearLeft() || cut->nearRight() || cut->nearTop() || cut->nearBottom());
}

TEST_F(CutRectangle, EdgeDragsStopAtTheLimits)
{
    limits();
    QSignalSpy changed(overlay, &PhotoShotDialog::CutWindowsChanged);
    // The left edge would go to 10 - 30 = -20. With limits set it stops at 0 instead, and the
    // right edge stays at 110.
    dragBy(cut, QPoint(2, 50), QPoint(-30, 0));
    EXPECT_EQ(cut->geometry(), QRect(0, 20, 110, 100));
    ASSERT_GE(changed.count(), 1);
    // One drag may report several times, so only the last report has to match the final place.
    EXPECT_EQ(changed.last().at(0).toRect(), QRect(0, 20, 110, 100));

    // The cut is 110 wide now, so x = 108 takes the right edge. 110 - 80 = 30 is raised to 64.
    dragBy(cut, QPoint(108, 50), QPoint(-80, 0));
    EXPECT_EQ(cut->geometry(), QRect(0, 20, 64, 100)) << "inward drags stop at 64";
    // At the smallest width an inward pull on the left edge must not push the rectangle along
    // either.
    dragBy(cut, QPoint(2, 50), QPoint(30, 0));
    EXPECT_EQ(cut->geometry(), QRect(0, 20, 64, 100));
    dragBy(cut, QPoint(30, 98), QPoint(0, -70));
    EXPECT_EQ(cut->geometry(), QRect(0, 20, 64, 64));
}

TEST_F(CutRectangle, ADragThatWouldLeaveThePictureIsRefusedAndAMoveClamped)
{
    // No limits: the left edge follows the pointer, but not out of the picture.
    dragBy(cut, QPoint(2, 50), QPoint(-30, 0));
    // The left edge would land at -20, and without limits the whole step is dropped rather than
    // shortened.
    EXPECT_EQ(cut->geometry(), QRect(10, 20, 100, 100));
    dragBy(cut, QPoint(2, 50), QPoint(-5, 0));
    EXPECT_EQ(cut->geometry(), QRect(5, 20, 105, 100));

    dragBy(cut, QPoint(50, 50), QPoint(500, 500));
    // A move keeps the size and stops at the far corner: 300 - 105 = 195 and 200 - 100 = 100.
    EXPECT_EQ(cut->geometry(), QRect(195, 100, 105, 100));
    dragBy(cut, QPoint(50, 50), QPoint(-1000, -1000));
    EXPECT_EQ(cut->geometry(), QRect(0, 0, 105, 100));
}

// Both sides change by the same amount, the smaller of the two pulls: (10, 4) adds 4 to each, and
// (-6, -9) at the top left adds 6 to each, moving the corner from (100, 50) to (94, 44). Pulls
// whose signs disagree with the diagonal, such as (10, -4), change nothing.
TEST_F(CutRectangle, WithoutLimitsACornerMovesAlongItsDiagonal)
{
    cut->setGeometry(100, 50, 100, 100);
    dragBy(cut, QPoint(98, 98), QPoint(10, 4));
    EXPECT_EQ(cut->geometry(), QRect(100, 50, 104, 104));
    dragBy(cut, QPoint(102, 102), QPoint(10, -4));
    EXPECT_EQ(cut->geometry(), QRect(100, 50, 104, 104)) << "against the corner's diagonal";
    dragBy(cut, QPoint(1, 1), QPoint(-6, -9));
    EXPECT_EQ(cut->geometry(), QRect(94, 44, 110, 110));
}

TEST_F(CutRectangle, OutsideTheCutThePictureIsDarkened)
{
    // A plain white ground makes the shading measurable.
    picture->setAutoFillBackground(true);
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, Qt::white);
    picture->setPalette(palette);
    cut->setGeometry(0, 0, 150, 150);
    picture->show();
    const QImage image = picture->grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
    const QColor shaded = image.pixelColor(250, 180);
    // White comes out at 102, which is 255 x 0.4, so the shade leaves 40 percent of the light; the
    // 2 allows for rounding. Equal red and blue show that it adds no tint.
    EXPECT_NEAR(shaded.red(), 102, 2);
    EXPECT_EQ(shaded.red(), shaded.blue());
    // The border and the thirds grid are drawn.
    EXPECT_NE(image.pixelColor(1, 75), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::white));
}
