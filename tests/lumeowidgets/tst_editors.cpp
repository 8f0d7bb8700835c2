/*
 * Operates GatherWidget and InterceptWidget as a user or a model would, through typed numbers,
 * button clicks and setters, and compares the signals they emit, in order, with literal strings.
 * watchAll connects one editor's signals to a SignalLog under short tags, so a change of X to 10
 * reads "X(10)" and the rectangle reads "rect(10 0 0 0)". take() hands over the entries gathered
 * since the previous take(), so the order of steps and takes within a test matters. The two
 * editors are held to different report orders, so an expectation cannot be carried from one to the
 * other unchecked.
 */
#include "widgettestsupport.h"

#include "checkboxex.h"
#include "gatherwidget.h"
#include "interceptwidget.h"
#include "sliderex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

using WidgetTest::SignalLog;

// A template because the two editors share signal names but are used here as separate types. The
// tag given to each signal is the text in front of the brackets in the expected lists, so changing
// a tag breaks the comparisons.
template <typename Editor>
void watchAll(SignalLog &log, Editor *e)
{
    log.watch(e, &Editor::signal_OnXValueChanged, QStringLiteral("X"));
    log.watch(e, &Editor::signal_OnYValueChanged, QStringLiteral("Y"));
    log.watch(e, &Editor::signal_OnWidthValueChanged, QStringLiteral("W"));
    log.watch(e, &Editor::signal_OnHeightValueChanged, QStringLiteral("H"));
    log.watch(e, &Editor::signal_OnRectValueChanged, QStringLiteral("rect"));
    log.watch(e, &Editor::signal_OnResetButtonClicked, QStringLiteral("reset"));
    log.watch(e, &Editor::signal_OnbtnCombine, QStringLiteral("combine"));
    log.watch(e, &Editor::signal_OnCheckboxValueChanged, QStringLiteral("check"));
}

// What an operator does: select the box's text, type a number, press Enter.
void type(QAbstractSpinBox *box, int value)
{
    // Selecting first makes the digits replace the old number; without it, typing 10 into a box
    // showing 0 would add to the existing text. The line edit is looked up as a child because
    // QAbstractSpinBox::lineEdit() is protected.
    box->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(box, QString::number(value));
    // Return finishes the edit, so the box settles on one value after the last digit instead of
    // being left in mid-typing.
    QTest::keyClick(box, Qt::Key_Return);
}

// A GatherWidget with its controls built, wide ranges set and a log attached. Members are
// destroyed in reverse order, so the log goes before the widget it watches.
struct Gather {
    GatherWidget w{nullptr, 6};
    SignalLog log;
    explicit Gather(int mode = 0)
    {
        w.initControls(mode);
        w.setXValueRange(0, 3840);
        w.setYValueRange(0, 2160);
        w.setWidthValueRange(0, 3840);
        w.setHeightValueRange(0, 2160);
        // Attached last, so whatever the set-up calls above may emit stays out of the log and a
        // test starts with an empty one.
        watchAll(log, &w);
    }
};

} // namespace

// The mode given to initControls picks the driving field once setFirstCombineOthers is on: X for
// mode 0, Width for mode 1. A fan-out reports only the driving field and one rectangle; the three
// boxes that follow add no entries of their own. Typing 30 into X thus gives X(30) and rect(30 30
// 30 30), with no Y(30).
TEST(GatherWidget, PlainEditsReportTheFieldThenTheRectangle)
{
    struct Case {
        const char *name;
        int mode;
        bool firstDrivesAll;
        int field; // 0 X, 1 Y, 2 W, 3 H
        int typed;
        QStringList expected;
    } cases[] = {
        {"x", 0, false, 0, 10, {"X(10)", "rect(10 0 0 0)"}},
        {"y", 0, false, 1, 20, {"Y(20)", "rect(0 20 0 0)"}},
        {"width", 0, false, 2, 30, {"W(30)", "rect(0 0 30 0)"}},
        {"height", 0, false, 3, 40, {"H(40)", "rect(0 0 0 40)"}},
        {"x drives all", 0, true, 0, 30, {"X(30)", "rect(30 30 30 30)"}},
        {"width drives all", 1, true, 2, 40, {"W(40)", "rect(40 40 40 40)"}},
        {"x with mode 1 drives nothing", 1, true, 0, 5, {"X(5)", "rect(5 0 0 0)"}},
    };
    for (const Case &c : cases) {
        // A fresh widget for each row, so the fields not typed into are still 0 in the expected
        // rectangles.
        Gather g(c.mode);
        g.w.setFirstCombineOthers(c.firstDrivesAll);
        // The order must match the field codes 0 to 3 in the table.
        SpinBoxEx *boxes[] = {g.w.xBox(), g.w.yBox(), g.w.widthBox(), g.w.heightBox()};
        type(boxes[c.field], c.typed);
        EXPECT_EQ(g.log.take(), c.expected) << c.name;
    }
    // The table proves what is reported; this part proves that the values read back from the
    // widget follow too.
    Gather fan(0);
    fan.w.setFirstCombineOthers(true);
    type(fan.w.xBox(), 30);
    EXPECT_EQ(fan.w.getCurRect(), QRect(30, 30, 30, 30)) << "the fan-out sets the boxes";

    Gather noRect;
    // Switching the rectangle signal off leaves the field's own report in place, so Y(7) stands
    // alone.
    noRect.w.setIsSendRectChangSignal(false);
    type(noRect.w.yBox(), 7);
    EXPECT_EQ(noRect.log.take(), (QStringList{"Y(7)"}));
}

TEST(GatherWidget, StepsSnapTheShownValueAndWidthIsBoundedByTheRoomLeft)
{
    Gather g;
    // The rectangle carries four steps: 1 for X and Y, 2 for width and height. A typed 101 becomes
    // 100, and both the field's value and the signals carry the snapped number, not the typed one.
    g.w.setStep(QRect(1, 1, 2, 2));
    type(g.w.widthBox(), 101);
    EXPECT_EQ(g.w.getWidthValue(), 100);
    type(g.w.heightBox(), 101);
    EXPECT_EQ(g.w.getHeightValue(), 100);
    EXPECT_EQ(g.log.take(), (QStringList{"W(100)", "rect(0 0 100 0)", "H(100)", "rect(0 0 100 100)"}));

    Gather limited;
    limited.w.setWidthValueRange(0, 1920);
    // With this limit on, position and size share the 1920 of the width range. X at 1000 leaves
    // 1920 - 1000 = 920, so a typed 1200 ends as 920, and X may then go up to 1920 - 920 = 1000.
    limited.w.setIsWHLimitXY(true);
    // Setting the box from code leaves no entry in the log, as the expected list below shows; only
    // the typed width is reported.
    limited.w.xBox()->setValue(1000);
    type(limited.w.widthBox(), 1200);
    EXPECT_EQ(limited.w.getWidthValue(), 920);
    EXPECT_EQ(limited.w.getXMaxValue(), 1000);
    EXPECT_EQ(limited.log.take(), (QStringList{"W(920)", "rect(1000 0 920 0)"}));
}

TEST(GatherWidget, LockKeepsTheRatioInSinglePrecision)
{
    Gather g;
    g.w.setWidthValueRange(0, 1920);
    g.w.setHeightValueRange(0, 1080);
    g.w.widthBox()->setValue(1920);
    g.w.heightBox()->setValue(1080);
    // The click takes the ratio from the values in the boxes at that moment, so 1920 and 1080 must
    // be set before it. It reports combine(true) and no rectangle, since no value changes.
    g.w.combineButton()->click();
    EXPECT_TRUE(g.w.getIsCombineScale());
    EXPECT_FLOAT_EQ(g.w.getCombineAspectRate(), 1920.0f / 1080.0f);
    EXPECT_EQ(g.w.combineButton()->toolTip(), QStringLiteral("Cancel Combine"));
    EXPECT_TRUE(g.w.combineButton()->property("isCombine").toBool());
    EXPECT_EQ(g.log.take(), (QStringList{"combine(true)"}));

    // With the ratio at 1920/1080, about 1.778, a width of 960 gives a height of 540. The other
    // direction multiplies: a height of 270 gives a width of 480.
    type(g.w.widthBox(), 960);
    EXPECT_EQ(g.w.getHeightValue(), 540);
    EXPECT_EQ(g.log.take(), (QStringList{"rect(0 0 960 540)"})) << "locked edits report only the rectangle";

    type(g.w.heightBox(), 270);
    EXPECT_EQ(g.w.getWidthValue(), 480);
    EXPECT_EQ(g.log.take(), (QStringList{"rect(0 0 480 270)"}));

    g.w.combineButton()->click();
    EXPECT_EQ(g.w.combineButton()->toolTip(), QStringLiteral("Combine"));
    EXPECT_EQ(g.log.take(), (QStringList{"combine(false)"}));
    // At the old ratio a width of 100 would have pulled the height down to about 56; it stays at
    // 270 because the second click released the lock.
    type(g.w.widthBox(), 100);
    EXPECT_EQ(g.w.getHeightValue(), 270) << "unlocked again";
}

TEST(GatherWidget, AreaLimitAndTheZeroGuards)
{
    Gather g;
    g.w.widthBox()->setValue(1600);
    g.w.heightBox()->setValue(900);
    g.w.setCombineButtonStatus(true);
    // The ratio is given outright here instead of being taken by a click. Neither this set-up nor
    // the box values above it are reported: the first take() below holds the typed edit's
    // rectangle alone.
    g.w.setWidthHeightScale(16.0 / 9.0);
    g.w.updateCombineWidthHeightRangeNoLimitXY();
    g.w.setIsLimitedWH(true);
    // The limit is an area, 1920 * 1080 = 2073600. A width of 2560 at 16:9 would need 2560 x 1440
    // = 3686400, so the pair shrinks to the largest one of that ratio that fits, which is 1920 x
    // 1080.
    g.w.setLimitedValue(1920 * 1080);
    type(g.w.widthBox(), 2560);
    EXPECT_EQ(g.w.getCurRect(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(g.log.take(), (QStringList{"rect(0 0 1920 1080)"}));

    // A model-driven quiet update that runs into the limit stays quiet.
    g.w.slot_OnRectValueChanged(QRect(0, 0, 3000, 1688));
    EXPECT_TRUE(g.log.take().isEmpty());
    EXPECT_EQ(g.w.getCurRect(), QRect(0, 0, 1920, 1080));

    // A ratio of 0 counts as 1, and a limit too small for one column still divides by 1.
    g.w.setWidthHeightScale(0.0);
    // With no area left, the width comes out as 1 and the height as 0, so a typed 200 reports
    // rect(0 0 1 0).
    g.w.setLimitedValue(0);
    type(g.w.widthBox(), 200);
    EXPECT_EQ(g.log.take(), (QStringList{"rect(0 0 1 0)"}));
    // Without the limit the ratio of 0 is still in force and still counts as 1, so a width of 300
    // gives a height of 300.
    g.w.setIsLimitedWH(false);
    type(g.w.widthBox(), 300);
    EXPECT_EQ(g.w.getHeightValue(), 300);
}

TEST(GatherWidget, LockedMinimaNeverGoBelow64)
{
    Gather g;
    g.w.setWidthValueRange(0, 1920);
    g.w.setHeightValueRange(0, 1080);
    g.w.widthBox()->setValue(1920);
    g.w.heightBox()->setValue(1080);
    g.w.setIsCombineScale(true);
    EXPECT_EQ(g.w.getWidthMaxValue(), 1920) << "setIsCombineScale changes no range";
    // This call, not the lock itself, brings the minima up from the 0 set above. Each side gets
    // the floor of 64 for itself: at 16:9 a height of 64 would go with a width of about 114, yet
    // the width minimum is 64 too.
    g.w.updateCombineWidthHeightRangeNoLimitXY();
    EXPECT_EQ(g.w.getWidthMinValue(), 64);
    EXPECT_EQ(g.w.getHeightMinValue(), 64);
}

// The second argument of setDefaultRect silences the call: false reports each changed field and
// then one rectangle, true reports nothing. The first rectangle given also becomes the one Reset
// returns to, and later calls move the boxes without replacing it.
TEST(GatherWidget, SetDefaultRectReportsOnceAndRemembersTheFirstRectangle)
{
    Gather g;
    g.w.setDefaultRect(QRect(50, 50, 50, 50), false);
    EXPECT_EQ(g.log.take(), (QStringList{"X(50)", "Y(50)", "W(50)", "H(50)", "rect(50 50 50 50)"}));
    EXPECT_EQ(g.w.defaultRect(), QRect(50, 50, 50, 50));

    g.w.setDefaultRect(QRect(50, 50, 50, 50), false);
    EXPECT_TRUE(g.log.take().isEmpty()) << "nothing changed, nothing reported";

    g.w.setDefaultRect(QRect(0, 0, 64, 64), true);
    EXPECT_TRUE(g.log.take().isEmpty());
    EXPECT_EQ(g.w.defaultRect(), QRect(50, 50, 50, 50)) << "only the first rectangle is the Reset target";

    // The boxes stand at 0, 0, 64, 64 after the quiet call, so going back to 50 changes all four
    // fields. The fields and the rectangle are reported first and reset() last, so a listener to
    // reset() finds the values already restored.
    g.w.resetButton()->click();
    EXPECT_EQ(g.log.take(), (QStringList{"X(50)", "Y(50)", "W(50)", "H(50)", "rect(50 50 50 50)", "reset()"}));

    // setDefaultSize replaces the remembered rectangle even after the first setDefaultRect.
    g.w.setDefaultSize(QRect(1, 2, 3, 4));
    EXPECT_EQ(g.w.defaultRect(), QRect(1, 2, 3, 4));

    // setDefaultSize does not use up the first-rectangle rule: the first setDefaultRect after it
    // still stores its own 5, 6, 70, 80 over the 9s.
    Gather quiet;
    quiet.w.setDefaultSize(QRect(9, 9, 9, 9));
    quiet.w.setDefaultRect(QRect(5, 6, 70, 80), true);
    EXPECT_TRUE(quiet.log.take().isEmpty());
    EXPECT_EQ(quiet.w.getCurRect(), QRect(5, 6, 70, 80));
    EXPECT_EQ(quiet.w.defaultRect(), QRect(5, 6, 70, 80)) << "also after an earlier setDefaultSize";
}

// The header holds the label, the check box and the Reset button. It stays while one of them is
// left, goes with the last, and comes back as soon as one is shown again.
TEST(GatherWidget, HeaderHidesWithItsLastItem)
{
    GatherWidget w(nullptr, 6);
    w.initControls(0);
    w.show();
    w.setLabelVisible(false);
    w.setCheckboxVisible(false);
    EXPECT_FALSE(w.headerFrame()->isHidden());
    w.setResetButtonVisible(false);
    EXPECT_TRUE(w.headerFrame()->isHidden());
    w.setCheckboxVisible(true);
    EXPECT_FALSE(w.headerFrame()->isHidden());
    QSignalSpy checked(&w, &GatherWidget::signal_OnCheckboxValueChanged);
    w.checkBox()->click();
    ASSERT_EQ(checked.count(), 1);
    EXPECT_TRUE(w.getCheckboxValue());
}

// The X, Y, Width and Height captions stay whole in the captions' own font: a caption
// width its users measured too small, or a larger font the style sheet gives the captions
// later, widens them.
TEST(GatherWidget, CaptionsGrowToTheirTextInTheirOwnFont)
{
    // Latin and Chinese captions differ in glyph width and usually in the font that draws them, so
    // both sets run through the same three checks.
    const QStringList texts[] = {{"X", "Y", "Width", "Height"}, {"X", "Y", QString::fromUtf8("宽度"), QString::fromUtf8("高度")}};
    for (const QStringList &t : texts) {
        SCOPED_TRACE(t.join(' ').toStdString());
        QWidget host;
        auto *w = new GatherWidget(&host, 6);
        w->initControls(0);
        w->setXText(t[0]);
        w->setYText(t[1]);
        w->setWidthText(t[2]);
        w->setHeightText(t[3]);
        w->setLabelLength(w->getMaxLengthLabelText());
        host.show();
        // The list is joined into one string and compared with an empty one, so a failure prints
        // the entries themselves instead of a bare count.
        EXPECT_EQ(WidgetTest::cutCaptions(&host).join("; ").toStdString(), "");
        w->setLabelLength(4);
        EXPECT_EQ(WidgetTest::cutCaptions(&host).join("; ").toStdString(), "") << "a width too small for the text";
        // The rule reaches the captions through their isArial property. Events are processed
        // before the check so that posted layout work caused by the larger font gets done first.
        host.setStyleSheet(QStringLiteral("QLabel[isArial=\"true\"] { font-size: 30px; }"));
        QCoreApplication::processEvents();
        EXPECT_EQ(WidgetTest::cutCaptions(&host).join("; ").toStdString(), "") << "a larger font given later";
    }
}

// Here the rows that follow do report: a first row set to 80 gives Y, W and H, then the rectangle,
// and X at the very end. GatherWidget reports its driving field first and leaves the others out.
TEST(InterceptWidget, FirstRowDrivesTheOthersAndReportsItselfLast)
{
    InterceptWidget w(nullptr, 6);
    w.initControls(0);
    w.setFirstCombineOthers(true);
    w.setXProperty("isAll");
    SignalLog log;
    watchAll(log, &w);
    w.xRow()->setSpinBoxValue(80);
    EXPECT_EQ(log.take(), (QStringList{"Y(80)", "W(80)", "H(80)", "rect(80 80 80 80)", "X(80)"}));
    EXPECT_EQ(w.getCurRect(), QRect(80, 80, 80, 80));
    EXPECT_TRUE(w.xRow()->getColorSlider()->property("isAll").toBool());
}

// X is the odd one out: its rectangle precedes its own entry, while Y, W and H come before theirs.
// The steps build on each other, so the rectangle grows from 10 0 0 0 to 10 20 30 40.
TEST(InterceptWidget, PlainRowsReportAsTheirTwinButXPutsTheRectangleFirst)
{
    InterceptWidget w(nullptr, 6);
    w.initControls(1);
    SignalLog log;
    watchAll(log, &w);
    w.xRow()->setSpinBoxValue(10);
    w.yRow()->setSpinBoxValue(20);
    w.widthRow()->setSpinBoxValue(30);
    w.heightRow()->setSpinBoxValue(40);
    EXPECT_EQ(log.take(), (QStringList{"rect(10 0 0 0)", "X(10)", "Y(20)", "rect(10 20 0 0)", "W(30)",
                                       "rect(10 20 30 0)", "H(40)", "rect(10 20 30 40)"}));
    w.setXValue(5, true);
    EXPECT_TRUE(log.take().isEmpty()) << "quiet setters report nothing";
    EXPECT_EQ(w.getXValue(), 5);
}

TEST(InterceptWidget, DefaultRectStepsAndLock)
{
    InterceptWidget w(nullptr, 6);
    w.initControls(0);
    SignalLog log;
    watchAll(log, &w);
    w.setDefaultRect(QRect(50, 50, 50, 50), true);
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_EQ(w.getCurRect(), QRect(50, 50, 50, 50));
    EXPECT_EQ(w.defaultRect(), QRect(50, 50, 50, 50));
    // Only X differs from the rectangle already set, so only X(10) and one rectangle are reported.
    w.setDefaultRect(QRect(10, 50, 50, 50), false);
    EXPECT_EQ(log.take(), (QStringList{"X(10)", "rect(10 50 50 50)"}));

    w.setStep(QRect(2, 2, 4, 4));
    // The height step is 4. A typed 10 is two steps with 2 left over, and the rest is dropped,
    // giving 8.
    type(w.heightRow()->spinBox(), 10);
    EXPECT_EQ(w.getHeightValue(), 8) << "the row shows the snapped value";
    EXPECT_EQ(log.take(), (QStringList{"H(8)", "rect(10 50 50 8)"}));

    w.setWidthValueRange(0, 1000);
    w.setHeightValueRange(0, 1000);
    w.setCombineButtonStatus(true);
    w.setWidthHeightScale(2.0);
    w.updateCombineWidthHeightRangeNoLimitXY();
    // At a ratio of 2.0 a width of 200 gives a height of 100. Both are multiples of the step of 4,
    // so snapping does not alter the pair. A locked edit reports only the rectangle here too.
    w.widthRow()->setSpinBoxValue(200);
    EXPECT_EQ(w.getHeightValue(), 100);
    EXPECT_EQ(log.take(), (QStringList{"rect(10 50 200 100)"}));
}
