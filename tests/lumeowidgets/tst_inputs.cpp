/*
 * Checks the single input controls one by one: the style sheets they build, the dynamic properties
 * they set for the application sheet, and what they do on mouse, wheel, key and focus events. Most
 * input is sent straight to the widget with QTest or sendEvent, so no real pointer or keyboard
 * focus has to be in place. QSignalSpy counters run on through a test, so an expected count
 * includes the signals of the earlier steps. The timing test states bounds instead of an exact
 * count, because a busy machine may deliver fewer timer events.
 */
#include "widgettestsupport.h"

#include "checkboxex.h"
#include "definecommondata.h"
#include "doublespinboxex.h"
#include "lineeditex.h"
#include "progressbarex.h"
#include "pushbuttonex.h"
#include "radiobuttonex.h"
#include "sliderex.h"
#include "sliderexmouse.h"
#include "spinboxex.h"

#include "qtwait.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

// The sizes do not rise with the names: the normal text is 12pt, the other two are 9pt. The blank
// at the end belongs to the text and is compared as well.
TEST(DefineCommonData, FontTextsKeepTheirSizes)
{
    EXPECT_EQ(DefineCommonData::getNormalFont(), QStringLiteral("12pt \"微软雅黑\" "));
    EXPECT_EQ(DefineCommonData::getBigFont(), QStringLiteral("9pt \"微软雅黑\" "));
    EXPECT_EQ(DefineCommonData::getBiggerFont(), QStringLiteral("9pt \"微软雅黑\" "));
}

// The sheets are compared as whole strings, so order, spacing and letter case count. The primary
// kind writes its states in lower case (hover) and the secondary one with a capital (Hover), which
// the last check of this test uses to tell them apart.
TEST(PushButtonEx, EachKindBuildsItsSheet)
{
    const QString font = QStringLiteral("12pt \"微软雅黑\" ");
    struct Case {
        int type;
        QString sheet;
    } cases[] = {
        {PushButtonEx::Btn_Activated,
         "QPushButton{background:#4291f0;color:#ffffff;font:" + font
             + ";border-radius:5;}QPushButton:hover{background:#486d9a;color:#ffffff;}QPushButton:pressed{"
               "background:#2a4d78;color:#d2d2d2;}QPushButton:disabled{background:#555555;color:#828282;}"},
        {PushButtonEx::Btn_NoActivated,
         "QPushButton{background:#636363;color:#ffffff;font:" + font
             + ";border-radius:5;}QPushButton:Hover{background:#575a5c;color:#ffffff;}QPushButton:Pressed{"
               "background:#353637;color:#ffffff;}QPushButton:Disabled{background:#555555;color:#828282;}"},
        {2, "color:rgb(255,255,255);font:" + font + ";"},
    };
    for (const Case &c : cases) {
        PushButtonEx button(nullptr, PushButtonEx::BtnType(c.type));
        EXPECT_EQ(button.styleSheet(), c.sheet) << "type " << c.type;
    }

    // The not-activated background setter switches any button to the secondary look.
    PushButtonEx primary(nullptr, PushButtonEx::Btn_Activated);
    QColor grey(10, 20, 30);
    primary.setNoActivatedNormalBgColor(grey);
    // The colour 10, 20, 30 is written in hexadecimal as #0a141e. The font colour in the new sheet
    // is #000000, not the white that a button built as secondary starts with.
    EXPECT_TRUE(primary.styleSheet().startsWith(QStringLiteral("QPushButton{background:#0a141e;color:#000000;")));
    EXPECT_TRUE(primary.styleSheet().contains(QStringLiteral("QPushButton:Hover{")));
}

TEST(ProgressBarEx, HasNoTextAndRebuildsItsSheet)
{
    ProgressBarEx bar(nullptr);
    EXPECT_FALSE(bar.isTextVisible());
    EXPECT_EQ(bar.styleSheet(), QStringLiteral("QProgressBar{border:1px;border-radius:1px;background-color:#636363;}"
                                               "QProgressBar::chunk{background-color:#4291f0;}"));
    // A new chunk colour rebuilds the sheet at once; 1, 2, 3 becomes #010203.
    bar.setValueBgColor(QColor(1, 2, 3));
    EXPECT_TRUE(bar.styleSheet().endsWith(QStringLiteral("chunk{background-color:#010203;}")));
    bar.setValue(40);
    EXPECT_EQ(bar.value(), 40);
}

TEST(StyledControls, MarkThemselvesForTheStyleSheetAndKeepTheirFieldsOnly)
{
    CheckBoxEx check(nullptr);
    EXPECT_TRUE(check.property("isLumeo").toBool());
    EXPECT_EQ(check.spacing(), 0);
    // The spacing is 0 after construction and becomes 5 only through initStyle, so the order of
    // these checks matters.
    check.initStyle();
    EXPECT_EQ(check.spacing(), 5);
    EXPECT_EQ(check.disabledFontColor(), QColor(112, 112, 112));
    check.setFontColor(Qt::red);
    EXPECT_TRUE(check.styleSheet().isEmpty()) << "the application style sheet decides the colours";

    RadioButtonEx radio(nullptr);
    EXPECT_TRUE(radio.property("isLumeo").toBool());
    EXPECT_EQ(radio.indicatorWidth(), 15);
    EXPECT_EQ(radio.space(), 5);

    DoubleSpinBoxEx spin(nullptr);
    EXPECT_TRUE(spin.property("isNewSpinBox").toBool());
    EXPECT_EQ(spin.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(spin.bordColor(), QColor(128, 128, 128));

    SliderEx vertical(nullptr, Qt::Vertical);
    EXPECT_TRUE(vertical.property("isSliderEx").toBool());
    EXPECT_EQ(vertical.handleWidth(), 20);
    EXPECT_EQ(vertical.handleHeight(), 12);
    EXPECT_EQ(vertical.getIntervalTime(), 55);

    LineEditEx normal(nullptr, LineEditEx::LineEdit_Normal);
    LineEditEx rename(nullptr, LineEditEx::LineEdit_Rename);
    // isValid tells a property that was not set from one set to false; toBool would give false for
    // both.
    EXPECT_FALSE(normal.property("isRename").isValid());
    EXPECT_TRUE(rename.property("isRename").toBool());
}

TEST(SliderEx, HeldLeftButtonRepeatsEveryIntervalAndOnceMoreOnRelease)
{
    SliderEx slider(nullptr, Qt::Horizontal);
    slider.resize(200, 24);
    slider.show();
    QSignalSpy repeats(&slider, &SliderEx::sliderMouseRealse);
    QElapsedTimer held;
    // The press starts the repeat timer. The wait after it must let events run, since a QTimer
    // does not fire while the thread merely sleeps.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(100, 12));
    held.start();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return held.elapsed() >= 1000; }, 3000));
    // The count is read before the clock. Time passing between the two lines can then only raise
    // the upper bound, not push the count over it.
    const int whileHeld = repeats.count();
    const qint64 elapsed = held.elapsed();
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(100, 12));
    // One emission per 55 ms held (never more than the elapsed time allows; a loaded
    // machine may deliver fewer), then exactly one on release.
    EXPECT_LE(whileHeld, int(elapsed / 52) + 1);
    auto *timer = slider.findChild<QTimer *>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 55);
    // The lower bound is kept far below the expected 18, so a slow machine passes while a timer
    // that does not repeat still fails.
    EXPECT_GE(whileHeld, 5);
    EXPECT_EQ(repeats.count(), whileHeld + 1);
    // 150 ms covers more than two intervals, enough for a timer still running to show itself.
    EXPECT_FALSE(LumeoTest::waitUntil([&] { return repeats.count() > whileHeld + 1; }, 150)) << "the repeat stopped";

    // Any release after a first left press reports once more.
    QTest::mouseRelease(&slider, Qt::RightButton, {}, QPoint(10, 12));
    EXPECT_EQ(repeats.count(), whileHeld + 2);
}

TEST(SliderEx, IgnoresTheWheelUnlessAsked)
{
    SliderEx slider(nullptr, Qt::Horizontal);
    slider.setRange(0, 100);
    // Starting in the middle leaves room both ways, so the last check holds whichever direction
    // the wheel moves the value.
    slider.setValue(50);
    const auto turn = [&] {
        // An angle delta of 120 is one notch of an ordinary mouse wheel.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&slider, &wheel);
    };
    turn();
    EXPECT_EQ(slider.value(), 50);
    slider.setWheelEventEffective(true);
    turn();
    EXPECT_NE(slider.value(), 50);
}

// A release alone moves the slider, with no press before it. The value is the position's share of
// the length: 50 of 200 pixels in a range of 0 to 100 gives 25. For the vertical slider the share
// is counted from the top, so y = 50 also gives 25.
TEST(SliderExMouse, ReleaseJumpsToThePositionAlongItsOwnAxis)
{
    struct Case {
        Qt::Orientation orientation;
        QSize size;
        QPoint release;
        int expected;
    } cases[] = {
        {Qt::Horizontal, {200, 20}, {50, 10}, 25},
        {Qt::Horizontal, {200, 20}, {150, 10}, 75},
        {Qt::Vertical, {20, 200}, {10, 50}, 25},
    };
    for (const Case &c : cases) {
        SliderExMouse slider(nullptr, c.orientation);
        slider.setRange(0, 100);
        slider.setFixedSize(c.size);
        QSignalSpy own(&slider, &SliderExMouse::sliderMouseRealse);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(slider.value(), c.expected);
        EXPECT_EQ(own.count(), 1);
        // Releasing at the current position changes nothing and reports nothing.
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(own.count(), 1);
    }

    SliderExMouse unlaid(nullptr, Qt::Horizontal);
    unlaid.setRange(0, 100);
    unlaid.setFixedSize(0, 0);
    QTest::mouseRelease(&unlaid, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(unlaid.value(), 0) << "a zero-length slider is not divided by";
}

namespace {
// valueFromText is protected in QSpinBox; the using line makes it callable from the test.
struct ProbedSpinBox : SpinBoxEx
{
    using SpinBoxEx::SpinBoxEx;
    using SpinBoxEx::valueFromText;
};
} // namespace

TEST(SpinBoxEx, ShowsDashesClampsTypedValuesAndReportsSettledValues)
{
    ProbedSpinBox spin(nullptr);
    spin.setRange(0, 100);
    QSignalSpy settled(&spin, &SpinBoxEx::signal_valueChanged);

    spin.setValue(30);
    spin.setValue(30);
    EXPECT_EQ(settled.count(), 2) << "setValue reports also an unchanged value";
    // QSpinBox::setValue is not virtual, so the type of the reference decides which version runs.
    // The value does change to 31, but SpinBoxEx's reporting version is passed by.
    static_cast<QSpinBox &>(spin).setValue(31);
    EXPECT_EQ(settled.count(), 2) << "through the plain spin box type nothing is reported";

    spin.findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(&spin, QStringLiteral("999"));
    // The value is already held at the maximum of 100 before Return, while the report waits for
    // Return: three keystrokes and one Return raise the count only from 2 to 3.
    EXPECT_EQ(spin.value(), 100);
    QTest::keyClick(&spin, Qt::Key_Return);
    EXPECT_EQ(settled.count(), 3);

    spin.setShowValue(false);
    spin.setValue(7);
    EXPECT_EQ(spin.text(), QStringLiteral("---"));
    // With the value hidden, text is no longer read as a number: even "42" gives -1, which lies
    // outside the range of 0 to 100.
    EXPECT_EQ(spin.valueFromText(QStringLiteral("42")), -1);

    spin.setBackgroundColor(QColor(1, 1, 1));
    spin.setBorderErrorMsg(true);
    EXPECT_EQ(spin.bordColor(), QColor(255, 0, 0));
    spin.setBorderErrorMsg(false);
    // Clearing the error brings back the colour from setBackgroundColor, so the border follows
    // that colour when there is no error.
    EXPECT_EQ(spin.bordColor(), QColor(1, 1, 1));
}

TEST(SpinBoxEx, FocusLossReportsOrGivesUpTheFocus)
{
    SpinBoxEx spin(nullptr);
    QSignalSpy settled(&spin, &SpinBoxEx::signal_valueChanged);
    // The event is sent directly, so the box needs neither a window nor the focus. The same object
    // serves for both sends.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&spin, &out);
    EXPECT_EQ(settled.count(), 1);
    // From here on a focus loss is not reported, and after it the box no longer accepts focus at
    // all.
    spin.setFocusOutEvent(false);
    QCoreApplication::sendEvent(&spin, &out);
    EXPECT_EQ(settled.count(), 1);
    EXPECT_EQ(spin.focusPolicy(), Qt::NoFocus);
}

TEST(LineEditEx, HintsOnceOnForbiddenCharactersAndStillInsertsThem)
{
    LineEditEx edit(nullptr, LineEditEx::LineEdit_Normal);
    edit.show();
    // The slash counts as forbidden but is still inserted. Without a hint text no tool tip
    // appears, which is checked before a text is set.
    QTest::keyClicks(&edit, QStringLiteral("a/b"));
    EXPECT_EQ(edit.text(), QStringLiteral("a/b"));
    EXPECT_FALSE(QToolTip::isVisible()) << "no hint text, no hint";

    edit.setStrToolTips(QStringLiteral("no / please"));
    QTest::keyClick(&edit, '/');
    EXPECT_EQ(edit.text(), QStringLiteral("a/b/"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("no / please"));
    // The timer is found as a child of the edit; it runs for 3000 ms after the hint appears.
    auto *timer = edit.findChild<QTimer *>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot()) << "a repeating timer would hide every later tool tip";
    EXPECT_EQ(timer->interval(), 3000);
    QTest::keyClick(&edit, 'c');
    EXPECT_EQ(edit.text(), QStringLiteral("a/b/c"));
}
