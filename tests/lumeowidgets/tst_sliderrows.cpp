/*
 * Tests two rows that pair a slider with a spin box, one for whole numbers and one for decimals,
 * and a slider with tick marks. Values go in through setters, typed keys or mouse events, and the
 * tests then compare the slider, the spin box and the emitted signal. The timing test shows its
 * row and waits for real time to pass.
 */
#include "widgettestsupport.h"

#include "doublespinboxex.h"
#include "sliderex.h"
#include "sliderwithspinwidget.h"
#include "sliderwithspinwidgetfloat.h"
#include "sliderwithtickwidget.h"
#include "spinboxex.h"

#include "qtwait.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

TEST(SliderWithSpinWidget, SnapsTowardZeroAndShowsWhatItReports)
{
    SliderWithSpinWidget row(nullptr);
    row.setSliderRange(-100, 100);
    row.setSpinBoxRange(-100, 100);
    row.setStepValue(5);
    QSignalSpy reported(&row, &SliderWithSpinWidget::signal_spinboxValueChanged);
    struct Case {
        int set;
        // -7 tells the rounding rules apart: -7 / 5 cut toward zero is -1, giving -5, while
        // rounding down would give -10. The repeated 10 shows that setting the same value again
        // still emits.
        int expected;
    } cases[] = {{12, 10}, {-7, -5}, {10, 10}, {10, 10}};
    for (const Case &c : cases) {
        row.setSpinBoxValue(c.set);
        EXPECT_EQ(row.getSpinBoxValue(), c.expected);
        EXPECT_EQ(row.getColorSlider()->value(), c.expected);
    }
    ASSERT_EQ(reported.count(), 4) << "an unchanged value is reported as well";
    EXPECT_EQ(reported.at(1).at(0).toInt(), -5);

    // Typed 12 with step 5: slider, signal and spin box all say 10.
    row.spinBox()->findChild<QLineEdit *>()->selectAll();
    // The old text was selected first, so the keys replace it instead of being added to it.
    QTest::keyClicks(row.spinBox(), QStringLiteral("12"));
    QTest::keyClick(row.spinBox(), Qt::Key_Return);
    EXPECT_EQ(reported.last().at(0).toInt(), 10);
    EXPECT_EQ(row.getColorSlider()->value(), 10);
    EXPECT_EQ(row.getSpinBoxValue(), 10);

    // The slider alone does not move the spin box.
    row.setSliderValue(37);
    EXPECT_EQ(row.getColorSlider()->value(), 35);
    EXPECT_EQ(row.getSpinBoxValue(), 10);
}

TEST(SliderWithSpinWidget, RealTimeRowsReportWhileHeldOthersOnlyOnRelease)
{
    SliderWithSpinWidget row(nullptr);
    row.resize(300, 30);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    QSignalSpy reported(&row, &SliderWithSpinWidget::signal_spinboxValueChanged);
    SliderEx *slider = row.getColorSlider();
    // Qt puts the middle of the handle under this point only for some values, so the test counts
    // reports and checks no position.
    const QPoint middle(slider->width() / 2, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return reported.count() >= 3; }, 3000)) << "reports every 55 ms while held";
    QTest::mouseRelease(slider, Qt::LeftButton, {}, middle);
    const int afterRealTime = reported.count();

    // Called twice on purpose: if the second call connected the release signal again, the count
    // below would rise by two.
    row.setIsSliderRealTimeEffect(false);
    row.setIsSliderRealTimeEffect(false);
    QTest::mousePress(slider, Qt::LeftButton, {}, middle);
    // 200 ms covers more than three periods of 55 ms, so a repeat timer still running would be
    // noticed.
    EXPECT_FALSE(LumeoTest::waitUntil([&] { return reported.count() > afterRealTime; }, 200));
    // Emitted by hand while the button is still down, so the count is read before the real release
    // adds its own signal.
    emit slider->sliderReleased();
    EXPECT_EQ(reported.count(), afterRealTime + 1) << "exactly one connection, to the plain release";
    QTest::mouseRelease(slider, Qt::LeftButton, {}, middle);
}

TEST(SliderWithSpinWidget, PercentSignOnlyOnRequest)
{
    SliderWithSpinWidget row(nullptr);
    // The row is never shown, so isVisible() would be false in both states; isHidden() reflects
    // the explicit flag.
    EXPECT_TRUE(row.percentLabel()->isHidden());
    EXPECT_EQ(row.percentLabel()->text(), QStringLiteral("%"));
    row.showPercentageLabel();
    EXPECT_FALSE(row.percentLabel()->isHidden());
}

TEST(SliderWithSpinWidgetFloat, SliderWorksInHundredthsWithRoundingAndItsOwnSnap)
{
    SliderWithSpinWidgetFloat row(nullptr);
    row.setSpinBoxRange(0.0, 10.0);
    EXPECT_EQ(row.getColorSlider()->maximum(), 1000);
    row.setSliderValue(2.3);
    // In doubles 2.3 * 100 is slightly below 230, so truncation would give 229.
    EXPECT_EQ(row.getColorSlider()->value(), 230) << "2.3 x 100 rounds, not truncates";

    struct Case {
        double step;
        int position;
        // Position 223 means 2.23; with step 0.05 it goes down to 2.20, although 2.25 is nearer.
        double expected;
    } cases[] = {{0.01, 221, 2.21}, {0.05, 223, 2.20}, {1.0, 250, 2.0}};
    for (const Case &c : cases) {
        row.setStepValue(c.step);
        row.getColorSlider()->setValue(c.position);
        row.slot_sliderReleaseValueChanged();
        EXPECT_DOUBLE_EQ(row.getSpinBoxValue(), c.expected) << "step " << c.step;
    }

    // The loop leaves step 1.0 behind, which would snap 2.2 and 4.57 to whole numbers.
    row.setStepValue(0.01);
    QSignalSpy reported(&row, &SliderWithSpinWidgetFloat::signal_spinboxValueChanged);
    row.setSpinBoxValueNosignal(2.2);
    EXPECT_EQ(reported.count(), 0);
    EXPECT_EQ(row.getColorSlider()->value(), 220);
    EXPECT_DOUBLE_EQ(row.getSpinBoxValue(), 2.2);

    row.setSpinBoxValue(4.57);
    ASSERT_EQ(reported.count(), 1);
    EXPECT_DOUBLE_EQ(reported.at(0).at(0).toDouble(), 4.57);
    EXPECT_EQ(row.getColorSlider()->value(), 457);
    row.slot_sliderReleaseValueChanged();
    EXPECT_EQ(reported.count(), 1) << "a release over the shown value reports nothing";
}

TEST(SliderWithTickWidget, OneMarkPerStepAndClicksJumpToThePosition)
{
    SliderWithTickWidget ticks(nullptr);
    ticks.setSliderRange(0, 10);
    ticks.setSliderSingleStep(2);
    // Both ends get a mark: 10 / 2 + 1 = 6, and with step 10 it is 10 / 10 + 1 = 2.
    EXPECT_EQ(ticks.tickCount(), 6);
    ticks.setSliderSingleStep(10);
    EXPECT_EQ(ticks.tickCount(), 2);
    ticks.setSliderRange(0, 100);
    EXPECT_EQ(ticks.tickCount(), 2) << "the range alone does not rebuild the marks";

    QSignalSpy changed(&ticks, &SliderWithTickWidget::signal_SliderValueChange);
    // With 201 pixels, x = 100 is the exact middle, which is 50 in the range 0 to 100.
    ticks.slider()->setFixedWidth(201);
    QTest::mousePress(ticks.slider(), Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_EQ(ticks.slider()->value(), 50);
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 50);
    QTest::mouseRelease(ticks.slider(), Qt::LeftButton, {}, QPoint(100, 5));
}
