/*
 * Drives the take bar through its setter, its slider and simulated mouse and wheel events, and
 * reads the outcome from signal_getLightSliderValue. A level is the distance from the end where
 * the stroke began, so reaching either end decides how the next values count. The setter reports
 * at once, while a held handle is sampled on a timer. Tests that send wheel events or wait for
 * samples first show the widget and wait until it is exposed.
 */
#include <takelevelslider.h>

#include <qtwait.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

QList<int> levels(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.first().toInt();
    return out;
}

} // namespace

TEST(TBar, IsLaidOutAsTheCentrePanelMakesIt)
{
    takeLevelSlider bar(12, 244, 64);
    EXPECT_EQ(bar.indicatorMarks().size(), 12);
    EXPECT_EQ(bar.indicatorMarks().first()->minimumWidth(), 15);
    EXPECT_EQ(bar.indicatorMarks().first()->maximumHeight(), 8);
    EXPECT_EQ(bar.slider()->maximumHeight(), 244);
    EXPECT_EQ(bar.slider()->width(), 48);
    EXPECT_EQ(bar.slider()->orientation(), Qt::Vertical);
    EXPECT_EQ(bar.slider()->maximum(), 64);
    EXPECT_EQ(bar.getIntervalTime(), 50);
}

// Upwards the value itself is reported until 64 ends the stroke. Downwards the level is 64 -
// value, so 50 gives 14 and 0 gives 64. The last stroke turns back before the top and returns to
// 0, still counted from the bottom. A repeated value reports nothing.
TEST(TBar, EachStrokeCountsFromTheEndItBeganAt)
{
    struct Step
    {
        int value;
        int reported; // -1: nothing
    };
    takeLevelSlider bar(12, 244, 64);
    QSignalSpy spy(&bar, &takeLevelSlider::signal_getLightSliderValue);
    // Up from the bottom, then down from the top, then up again but turned back.
    const Step steps[] = {{10, 10}, {10, -1}, {40, 40}, {64, 64}, {50, 14}, {20, 44}, {0, 64},
                          {30, 30}, {12, 12}, {0, 0}};
    int expectedCount = 0;
    for (const Step &s : steps) {
        bar.setSliderValue(s.value);
        if (s.reported >= 0)
            ++expectedCount;
        ASSERT_EQ(spy.count(), expectedCount) << s.value;
        if (s.reported >= 0) {
            EXPECT_EQ(spy.last().first().toInt(), s.reported) << s.value;
        }
    }
}

// The way back is a full stroke of its own, 64 - 0 = 64. At either end no take is under way;
// leaving the end starts one.
TEST(TBar, SetTo64ThenZeroReports64Twice)
{
    takeLevelSlider bar(12, 244, 64);
    QSignalSpy spy(&bar, &takeLevelSlider::signal_getLightSliderValue);
    bar.setSliderValue(64);
    bar.setSliderValue(0);
    EXPECT_EQ(levels(spy), (QList<int>{64, 64}));
    EXPECT_FALSE(bar.getIsTaking());
    bar.setSliderValue(5);
    EXPECT_TRUE(bar.getIsTaking());
}

TEST(TBar, TheWheelDoesNotMoveIt)
{
    takeLevelSlider bar(12, 244, 64);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // Away from both ends, so a step in either direction would show.
    bar.slider()->setValue(20);
    const QPoint centre = bar.slider()->rect().center();
    QWheelEvent wheel(centre, bar.slider()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar.slider(), &wheel);
    EXPECT_EQ(bar.slider()->value(), 20);
}

TEST(TBar, HoldingTheHandleSamplesAndTheReleaseSamplesOnceMore)
{
    takeLevelSlider bar(12, 244, 64);
    // Short enough for the 80 ms hold below to span several sampling periods.
    bar.setIntervalTime(20);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &takeLevelSlider::signal_getLightSliderValue);

    // A release without a press reports nothing.
    QTest::mouseRelease(bar.slider(), Qt::LeftButton, {}, QPoint(24, 5));
    EXPECT_EQ(spy.count(), 0);

    QTest::mousePress(bar.slider(), Qt::LeftButton, {}, QPoint(24, bar.slider()->height() - 2));
    // Set after the press, so the sampled value does not depend on where the press put the handle.
    bar.slider()->setValue(8);
    ASSERT_TRUE(spy.wait(2000));
    EXPECT_EQ(spy.last().first().toInt(), 8);
    const int sampled = spy.count();
    // Held still: equal values are not reported again.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return spy.count() == sampled; }, 80))
        << spy.count() - sampled << " reports of the held value";
    // Changed just before the release, and checked without waiting: the release itself must take
    // the last sample.
    bar.slider()->setValue(16);
    QTest::mouseRelease(bar.slider(), Qt::LeftButton, {}, QPoint(24, 5));
    EXPECT_EQ(spy.last().first().toInt(), 16);

    // Disabled: no sampling starts.
    bar.setEnabled(false);
    const int before = spy.count();
    // A new value, so a sample taken despite the disabled state would have something to report.
    bar.slider()->setValue(30);
    QTest::mousePress(bar.slider(), Qt::LeftButton, {}, QPoint(24, 5));
    QTest::mouseRelease(bar.slider(), Qt::LeftButton, {}, QPoint(24, 5));
    EXPECT_EQ(spy.count(), before);
}
