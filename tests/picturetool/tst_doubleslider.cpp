/*
 * Drives a DoubleSlider with mouse, key and leave events and checks its handle rectangles, values
 * and signals. SliderFixture fixes the widget at 300 x 24, and the pixel numbers expected here
 * depend on that size. The tests repaint after setting values and before they read a handle
 * rectangle or press the mouse. Apart from the signal test, which narrows it, the range is 0 to
 * 255.
 */
#include "doubleslider.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct SliderFixture : ::testing::Test
{
    SliderFixture()
        : slider(nullptr, QColor(Qt::red))
    {
        slider.setFixedSize(300, 24);
        slider.show();
        paint();
    }
    // grab() renders the widget at once, so the paint code has run when this returns, without
    // waiting for the event loop.
    void paint() { slider.grab(); }
    void press(QPoint p) { QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, p); }
    // Sends a move with the left button held, as during a drag. Delivery is immediate, so the
    // values can be read on the next line. A press has to come first to select a handle.
    void dragTo(int x)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
    }
    void key(int k) { QTest::keyClick(&slider, Qt::Key(k)); }

    DoubleSlider slider;
};

} // namespace

TEST_F(SliderFixture, HandlesAreDrawnWhereTheirValuesLie)
{
    struct Case
    {
        int minValue, maxValue, lowerX, upperX;
    } cases[] = {
        {0, 255, 4, 290},   // the ends, w - 10 on the right
        {128, 128, 150, 150},
        {2, 4, 4, 5},       // near zero the handles keep a small inset
        {254, 255, 292, 290}, // the lower handle may reach w - 8
    };
    // In the last case the minimum becomes 254 while the maximum is still 4; the setter does not
    // hold it back. On 300 pixels, 128 of 255 lies at 150.6, and both handles are expected at 150.
    for (const Case &c : cases) {
        slider.setMinValueNosignal(c.minValue);
        slider.setMaxValueNosignal(c.maxValue);
        paint();
        // A QRect built from two points includes both, so +9 and 4 to 19 mean 10 x 16 pixels.
        EXPECT_EQ(slider.lowerHandleRect(), QRect(QPoint(c.lowerX, 4), QPoint(c.lowerX + 9, 19))) << c.minValue;
        EXPECT_EQ(slider.upperHandleRect(), QRect(QPoint(c.upperX, 4), QPoint(c.upperX + 9, 19))) << c.maxValue;
    }
}

TEST_F(SliderFixture, EqualHandlesAtAnEndPickTheHandleThatCanMove)
{
    slider.setMinValue(0);
    slider.setMaxValue(0);
    paint();
    QSignalSpy minSpy(&slider, &DoubleSlider::minValueChanged);
    // With both values at 0 only the upper handle has room to move, so it is chosen wherever the
    // press lands. Dragging to x 150 gives 150 * 255 / 300 = 127.5, cut to 127.
    press(QPoint(150, 10)); // nowhere near a handle
    EXPECT_EQ(slider.selectedHandle(), DoubleSlider::UpperHandle);
    dragTo(150);
    EXPECT_EQ(slider.minValue(), 0);
    EXPECT_EQ(slider.maxValue(), 127);
    EXPECT_EQ(minSpy.count(), 0);

    slider.setMinValue(255);
    slider.setMaxValue(255);
    paint();
    press(QPoint(290, 10));
    EXPECT_EQ(slider.selectedHandle(), DoubleSlider::LowerHandle);
}

TEST_F(SliderFixture, DraggingAHandlePastTheOtherStopsAtIt)
{
    slider.setMinValue(50);
    slider.setMaxValue(100);
    paint();
    press(slider.lowerHandleRect().center());
    ASSERT_EQ(slider.selectedHandle(), DoubleSlider::LowerHandle);
    dragTo(290);
    EXPECT_EQ(slider.minValue(), 100);
    dragTo(-40);
    EXPECT_EQ(slider.minValue(), 0);

    // Puts the lower handle back to 50, so the upper one has something to stop at before 0.
    slider.setMinValue(50);
    paint();
    press(slider.upperHandleRect().center());
    ASSERT_EQ(slider.selectedHandle(), DoubleSlider::UpperHandle);
    dragTo(10);
    EXPECT_EQ(slider.maxValue(), 50);
    dragTo(400);
    EXPECT_EQ(slider.maxValue(), 255);
}

TEST_F(SliderFixture, ArrowKeysMoveTheSelectedHandleOnlyUntilTheMouseLeaves)
{
    slider.setMinValue(10);
    slider.setMaxValue(100);
    slider.setSingleStep(5);
    paint();
    press(slider.lowerHandleRect().center());
    key(Qt::Key_Right);
    EXPECT_EQ(slider.minValue(), 15);
    // Down counts like Left: from 15, three steps of 5 give 10, 5 and 0.
    key(Qt::Key_Down);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(slider.minValue(), 0); // clamped at the range's lower end

    // Leaving drops the selection. The value stands at 0 and has room upwards, so an unchanged 0
    // afterwards shows that the key was ignored.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&slider, &leave);
    EXPECT_EQ(slider.selectedHandle(), DoubleSlider::NoHandle);
    key(Qt::Key_Right);
    EXPECT_EQ(slider.minValue(), 0);
}

TEST_F(SliderFixture, SignalsComeOwnFirstAndOnlyForChanges)
{
    QList<QString> seen;
    QObject::connect(&slider, &DoubleSlider::minValueChanged, [&](int v) { seen << QString("min %1").arg(v); });
    QObject::connect(&slider, &DoubleSlider::maxValueChanged, [&](int v) { seen << QString("max %1").arg(v); });
    QObject::connect(&slider, &DoubleSlider::signal_valueChanged,
                     [&](int a, int b) { seen << QString("both %1 %2").arg(a).arg(b); });

    // The minimum is applied first, so listeners briefly see the new minimum paired with the old
    // maximum, 10 and 255.
    slider.setRange(10, 200);
    EXPECT_EQ(seen, (QList<QString>{"min 10", "both 10 255", "max 200", "both 10 200"}));

    seen.clear();
    slider.setMinValue(10);
    slider.setValueMinOut(10);
    slider.setMaxValueNosignal(150);
    slider.setValueMaxOutNosignal(120);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(slider.maxValue(), 120);

    // The setters store what they are given, also outside the range.
    slider.setMinValue(-5);
    EXPECT_EQ(slider.minValue(), -5);
    EXPECT_EQ(seen, (QList<QString>{"min -5", "both -5 120"}));
}
