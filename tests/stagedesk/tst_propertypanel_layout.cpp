// The layout page of the property panel, driven as an operator would: typed ratios,
// chosen entries, the mask and cut editors and the OSD text controls.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <layoutpropertywidget.h>

#include <comboboxex.h>
#include <gatherwidget.h>
#include <radiobuttonex.h>
#include <sliderwithspinwidget.h>
#include <spinboxex.h>

#include "modalanswer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QTest>

using namespace StageDeskTest;
using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;

namespace {

// The capability entry and the selected device both carry this number, so the two stay matched
// when it changes.
constexpr int kModel = 26120;
// The order and the length matter: tests below address 16:9 as index 4 and expect six entries.
const QStringList kRatios = {"1:1", "5:4", "4:3", "3:2", "16:9", "16:10"};

// Selects one device whose capability has mask, ratio and new OSD support all on. A test that
// needs less calls useCapability again before it builds its page.
class LayoutPageTest : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        StageDeskFixture::SetUp();
        useCapability(true, true, true);
    }
    // Undoes SetUp in reverse order: the models are emptied while the base fixture is still up.
    void TearDown() override
    {
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // One selected device of a model whose window part has the given flags.
    void useCapability(bool mask, bool ratio, bool newOsd)
    {
        // The capability holds its switches as the texts "true" and "false", not as booleans.
        const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
        // Replaces whatever an earlier call set up, so the second call within one test starts from
        // fresh models. The "IsRadio" entry is the one that decides whether a window shows its
        // ratio controls.
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
            {{QStringLiteral("windowProperty"), {{"windowMask", flag(mask)}, {"IsRadio", flag(ratio)}}},
             {QStringLiteral("OSDProperty"), {{"SupportNewOSD", flag(newOsd)}}}}}});
        StateModel::DeviceBaseInfo device = makeDevice(QStringLiteral("COM1"), kModel, 2.0);
        device.setIsOnlineState(true);
        StateModel::DeviceBookModel::getInstance()->addDevice(device);
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        // The selection is a group, here with a single member, and the device is in the book
        // before it is selected.
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    }
    // A page as the panel sets it up for a window inside a 1920 x 1080 area.
    void prepare(LayoutPropertyWidget &page, QRect rect)
    {
        page.setAspectRadioCombox(kRatios);
        // The kind comes before the rectangle, because setting a kind can put the position back to
        // 0,0.
        page.setControlType(LayoutPropertyWidget::LAYOUT_TYPE_WINDOW);
        // This is a set of four limits, not an area: x and y hold the greatest position, width and
        // height the greatest size. The minimum below is read the same way, so a window may be no
        // smaller than 64 x 64.
        page.setWindowMaxRect(QRect(1920, 1080, 1920, 1080));
        page.setWindowMinRect(QRect(0, 0, 64, 64));
        page.setWindowRect(rect);
        page.enableWindowSize(true); // as the panel does for a window outside bypass mode
        page.show();
    }
    // Replaces the whole text of the ratio box and commits it with Return, as an operator would.
    // The combo box has to be editable, since otherwise it has no line edit.
    static void type(LayoutPropertyWidget &page, const QString &text)
    {
        QLineEdit *edit = page.aspectRatioCombo()->lineEdit();
        edit->setFocus();
        edit->selectAll();
        // Needed for an empty text: keyClicks then sends nothing, and without the Backspace the
        // old ratio would still stand in the field.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Types a number over the selected old one and commits it with Return. The inner line edit is
    // looked up as a child because QAbstractSpinBox gives no public access to it.
    static void typeInto(SpinBoxEx *box, int value)
    {
        QLineEdit *edit = box->findChild<QLineEdit *>();
        box->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

// Works on a static function, so it needs neither the fixture nor a page.
TEST(LayoutPageRatios, RatioTextsAreReducedOnlyWhileTheFirstNumberIsAtLeastTwo)
{
    const struct
    {
        int a, b;
        // Reduction divides both numbers by their greatest common divisor: 21:9 by 3 gives 7:3,
        // 1000:700 by 100 gives 10:7. The row 0:7 shows the exception, since a full reduction
        // would give 0:1. 64:1080 and 1920:64 are the extreme shapes of the limits in prepare, and
        // their results 8:135 and 30:1 come back in the out-of-range message.
        const char *text;
    } rows[] = {{1920, 1080, "16:9"}, {64, 1080, "8:135"}, {1920, 64, "30:1"}, {5, 0, "1:0"},
                {1, 5, "1:5"},       {0, 7, "0:7"},       {21, 9, "7:3"},     {1000, 700, "10:7"}};
    for (const auto &row : rows)
        EXPECT_EQ(LayoutPropertyWidget::scaleSimple(row.a, row.b), QString::fromLatin1(row.text)) << row.a << ":" << row.b;
}

TEST_F(LayoutPageTest, ShowingARectangleSelectsTheEntryOfItsRatioOrShowsTheReducedRatio)
{
    LayoutPropertyWidget page;
    prepare(page, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(page.aspectRatioCombo()->currentText(), "16:9");
    page.setWindowRect(QRect(0, 0, 1000, 1000));
    EXPECT_EQ(page.aspectRatioCombo()->currentText(), "1:1");
    // 1000:700 reduces to 10:7, which no entry has, so the text stands in the edit field alone.
    page.setWindowRect(QRect(0, 0, 1000, 700));
    EXPECT_EQ(page.aspectRatioCombo()->currentText(), "10:7");
    // Showing an unlisted ratio must not add it to the list.
    EXPECT_EQ(page.aspectRatioCombo()->count(), 6);
}

TEST_F(LayoutPageTest, ATypedRatioResizesTheWindowAndSwitchesTheLockOnOnce)
{
    LayoutPropertyWidget page;
    prepare(page, QRect(0, 0, 800, 450));
    // The spies start after prepare, so nothing emitted while the page was being set up is
    // counted.
    QSignalSpy rects(&page, &LayoutPropertyWidget::signal_OnWindowRectValueChanged);
    QSignalSpy combine(&page, &LayoutPropertyWidget::signal_OnbtnCombine);

    // The height is kept and the width follows from it: 450 x 21 / 9 = 1050. The field then shows
    // the reduced form of what was typed.
    type(page, "21:9");
    EXPECT_EQ(page.aspectRatioCombo()->currentText(), "7:3");
    EXPECT_EQ(page.aspectRatioCombo()->currentIndex(), 4) << "no entry is chosen, the edit field shows 7:3";
    ASSERT_EQ(rects.count(), 1);
    EXPECT_EQ(rects.last().at(0).toRect(), QRect(0, 0, 1050, 450)); // trunc(450 x 21 / 9)
    ASSERT_EQ(combine.count(), 1);
    EXPECT_TRUE(combine.last().at(0).toBool());
    EXPECT_TRUE(page.windowRectEditor()->getIsCombineScale());

    // The window is already 1050 x 450, which is 7:3, and the lock is already on, so the lock
    // signal must not come a second time.
    type(page, "21:9");
    EXPECT_EQ(combine.count(), 1) << "the same ratio again changes nothing shown";

    // 32:18 reduces to 16:9, so a listed ratio is recognised in an unreduced form too.
    type(page, "32:18");
    // The index was 4 before this input as well, so it is the text checked next that shows the
    // change from 7:3.
    EXPECT_EQ(page.aspectRatioCombo()->currentIndex(), 4);
    EXPECT_EQ(page.aspectRatioCombo()->currentText(), "16:9");
}

// Two kinds of bad input get two different messages. Both end with the old ratio back in the
// field, no report and an unchanged window.
TEST_F(LayoutPageTest, AMalformedOrOutOfRangeRatioIsExplainedAndThePreviousTextComesBack)
{
    LayoutPropertyWidget page;
    prepare(page, QRect(0, 0, 1920, 1080));
    QSignalSpy rects(&page, &LayoutPropertyWidget::signal_OnWindowRectValueChanged);
    // The message says that the input format is wrong and gives 4:3 as a correct example.
    const QString format = QString::fromUtf8("输入格式错误，正确表达式例如 4:3！");

    // Numbers too large for an int convert to 0: with both of them there is no ratio.
    for (const QString &typed : {QStringLiteral("4:"), QString(), QStringLiteral("99999999999:99999999999")}) {
        SCOPED_TRACE(typed.toStdString());
        // The answer has to be in place before the typing, because the dialog opens while the
        // Return key is still being handled and holds up the test until it is closed.
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
        type(page, typed);
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).join('\n').contains(format));
        EXPECT_EQ(page.aspectRatioCombo()->currentText(), "16:9");
    }
    // One number too large for an int gives the ratio 0 or an infinite one: out of range.
    for (const QString &typed :
         {QStringLiteral("31:1"), QStringLiteral("99999999999:5"), QStringLiteral("5:99999999999")}) {
        SCOPED_TRACE(typed.toStdString());
        ModalAnswer answer(ModalAction::click(QStringLiteral("OK")));
        type(page, typed);
        EXPECT_TRUE(answer.allAnswered());
        const QString shown = answer.texts(0).join('\n');
        // The message names the allowed range, which follows from the limits in prepare: least
        // width to greatest height is 64:1080 = 8:135, greatest width to least height is 1920:64 =
        // 30:1. 31:1 lies just above it.
        EXPECT_TRUE(shown.contains(QString::fromUtf8("输入参数超出范围:8/135~30/1！"))) << shown.toStdString();
        EXPECT_EQ(page.aspectRatioCombo()->currentText(), "16:9");
    }
    // Checked once after both loops, so it covers all six rejected inputs.
    EXPECT_EQ(rects.count(), 0);
    EXPECT_EQ(page.getWindowRect(), QRect(0, 0, 1920, 1080));
}

// A ratio typed in the list box's edit field resizes the window within its limits.
TEST_F(LayoutPageTest, ALockedRatioKeepsTheWindowInsideItsLimits)
{
    // One case: a start rectangle, the limits in the four-value form used by prepare, the ratio
    // typed and the rectangle reported last.
    struct Row
    {
        const char *what;
        QRect start;
        QRect maxRect;
        QRect minRect;
        const char *ratio;
        QRect expected;
        // Set for a row where the top left corner alone is compared and the expected size is not.
        bool positionOnly = false;
    };
    // First row: height 400 asks for width 711, the limit gives 600, and 600 x 9 / 16 is cut to
    // 337. Second: height 200 asks for width 50, so 64 is used and the height becomes 256. Third:
    // the same 256 exceeds 250, so the height stops there and y goes from 20 to 0. Fourth: height
    // 100 asks for width 2000; 600 would need height 30, below the least 64, and x goes from 30 to
    // 0.
    const Row rows[] = {
        {"too wide: the width stops at the maximum", QRect(10, 20, 400, 400), QRect(1920, 1080, 600, 1080),
         QRect(0, 0, 64, 64), "16:9", QRect(10, 20, 600, 337)},
        {"too narrow: the height follows the minimum width", QRect(10, 20, 200, 200), QRect(1920, 1080, 1920, 300),
         QRect(0, 0, 64, 64), "1:4", QRect(10, 20, 64, 256)},
        {"too narrow and too high: the greatest height, from the top", QRect(10, 20, 200, 200),
         QRect(1920, 1080, 1920, 250), QRect(0, 0, 64, 64), "1:4", QRect(10, 0, 64, 250)},
        {"wider than allowed at the least height: moved left, never past the least x", QRect(30, 20, 100, 100),
         QRect(1920, 1080, 600, 1080), QRect(0, 0, 64, 64), "20:1", QRect(0, 20, 1280, 64), true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        LayoutPropertyWidget page;
        prepare(page, row.start);
        page.setWindowMaxRect(row.maxRect);
        page.setWindowMinRect(row.minRect);
        // The start rectangle goes in again after the row's own limits, so the typed ratio is
        // applied to it under those limits.
        page.setWindowRect(row.start);
        QSignalSpy rects(&page, &LayoutPropertyWidget::signal_OnWindowRectValueChanged);
        type(page, QString::fromLatin1(row.ratio));
        // More than one report is allowed on the way; the last one has to hold the final
        // rectangle.
        ASSERT_GE(rects.count(), 1);
        if (row.positionOnly)
            EXPECT_EQ(rects.last().at(0).toRect().topLeft(), row.expected.topLeft());
        else
            EXPECT_EQ(rects.last().at(0).toRect(), row.expected);
    }
}

TEST_F(LayoutPageTest, ChoosingAnEntryResizesAndLocks)
{
    LayoutPropertyWidget page;
    prepare(page, QRect(0, 0, 1000, 1000));
    QSignalSpy index(&page, &LayoutPropertyWidget::signal_OnAspectRadioComboxChanged);
    QSignalSpy rects(&page, &LayoutPropertyWidget::signal_OnWindowRectValueChanged);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal is
    // emitted directly to stand for that choice. Index 4 is 16:9.
    emit page.aspectRatioCombo()->activated(4);
    ASSERT_EQ(index.count(), 1);
    EXPECT_EQ(index.last().at(0).toInt(), 4);
    ASSERT_GE(rects.count(), 1);
    // The height is kept and the width is cut to a whole number: 1000 x 16 / 9 = 1777.7 gives
    // 1777.
    EXPECT_EQ(rects.last().at(0).toRect(), QRect(0, 0, 1777, 1000));
    EXPECT_TRUE(page.windowRectEditor()->getIsCombineScale());
}

// One page goes through the kinds in turn, so a control left over from the kind before would be
// noticed, not just one that is missing.
TEST_F(LayoutPageTest, EachKindOfItemShowsItsOwnControls)
{
    struct Row
    {
        LayoutPropertyWidget::em_LayoutPropertyWidgetType type;
        bool ratio, editor, caption, combine, sizeEnabled, aspectLine, mask, cut;
    };
    // The size boxes of the OSD row are enabled because SetUp switches new OSD support on; the
    // next test covers the other case.
    const Row rows[] = {
        {LayoutPropertyWidget::LAYOUT_TYPE_OSD, false, true, false, false, true, false, false, false},
        {LayoutPropertyWidget::LAYOUT_TYPE_WINDOW, true, true, true, true, true, true, true, true},
        {LayoutPropertyWidget::LAYOUT_TYPE_DEVICE, false, true, false, false, false, false, false, false},
        {LayoutPropertyWidget::LAYOUT_TYPE_NONE, false, false, false, false, false, false, false, false},
    };
    LayoutPropertyWidget page;
    page.show();
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.type));
        page.setControlType(row.type);
        GatherWidget *editor = page.windowRectEditor();
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents,
        // which is why it is used here in place of isVisible.
        EXPECT_EQ(!page.aspectRatioCombo()->isHidden(), row.ratio);
        EXPECT_EQ(!page.aspectRatioLabel()->isHidden(), row.ratio);
        EXPECT_EQ(!editor->isHidden(), row.editor);
        // The inner controls are compared just for the kinds that show the editor at all.
        if (row.editor) {
            EXPECT_EQ(!editor->combineButton()->isHidden(), row.combine);
            EXPECT_EQ(editor->widthBox()->isEnabled(), row.sizeEnabled);
            EXPECT_EQ(editor->heightBox()->isEnabled(), row.sizeEnabled);
        }
        // Each change of kind leaves the ratio lock off, even for a window, where the lock button
        // is shown.
        EXPECT_FALSE(editor->getIsCombineScale());
        EXPECT_TRUE(editor->resetButton()->isHidden());
        EXPECT_EQ(!page.aspectLine()->isHidden(), row.aspectLine);
        EXPECT_EQ(!page.maskEditor()->isHidden(), row.mask);
        EXPECT_EQ(!page.maskLine()->isHidden(), row.mask);
        EXPECT_EQ(!page.cutEditor()->isHidden(), row.cut);
        EXPECT_EQ(!page.cutLine()->isHidden(), row.cut);
        // Choosing the OSD kind does not bring up the text controls; they have a switch of their
        // own, setTextWidgetVisible.
        EXPECT_TRUE(page.textFrame()->isHidden());
    }
    // The same kind again only clears the position.
    page.setControlType(LayoutPropertyWidget::LAYOUT_TYPE_WINDOW);
    page.setWindowRect(QRect(40, 30, 640, 360));
    page.setControlType(LayoutPropertyWidget::LAYOUT_TYPE_WINDOW);
    // The position 40,30 is gone while the size 640 x 360 stays, so a caller has to set the
    // position after the kind.
    EXPECT_EQ(page.getWindowRect(), QRect(0, 0, 640, 360));
}

TEST_F(LayoutPageTest, WithoutMaskOrRatioSupportAWindowShowsNeitherAndAnOldOsdSchemeFixesTheSize)
{
    // Has to come before the page is built and given a kind, as it replaces the all-on capability
    // from SetUp.
    useCapability(false, false, false);
    LayoutPropertyWidget page;
    page.show();
    page.setControlType(LayoutPropertyWidget::LAYOUT_TYPE_OSD);
    EXPECT_FALSE(page.windowRectEditor()->widthBox()->isEnabled());
    page.setControlType(LayoutPropertyWidget::LAYOUT_TYPE_WINDOW);
    EXPECT_TRUE(page.maskEditor()->isHidden());
    EXPECT_TRUE(page.aspectRatioCombo()->isHidden());
    EXPECT_TRUE(page.aspectLine()->isHidden());
    // The cut editor does not depend on any of the three flags.
    EXPECT_FALSE(page.cutEditor()->isHidden());
}

// A mask rectangle holds four border widths, not a position and a size: x is top, y is bottom,
// width is left and height is right. Each border may grow up to the window's extent less the
// border opposite to it.
TEST_F(LayoutPageTest, MaskLimitsKeepOppositeBordersInsideTheWindow)
{
    LayoutPropertyWidget page;
    prepare(page, QRect(0, 0, 1920, 1080));
    page.setMaskRect(QRect(100, 50, 0, 0), true); // top 100, bottom 50, left and right 0
    // Comes after the mask, since the limits are worked out from the borders shown at this moment.
    page.setMaskMaxRect(QSize(1920, 1080));
    GatherWidget *mask = page.maskEditor();
    EXPECT_EQ(mask->getXMaxValue(), 1030); // top may reach 1080 - 50
    EXPECT_EQ(mask->getYMaxValue(), 980);  // bottom 1080 - 100
    EXPECT_EQ(mask->getWidthMaxValue(), 1920);
    EXPECT_EQ(mask->getHeightMaxValue(), 1920);

    page.setMaskRect(QRect(100, 50, 300, 0), true);
    // The window is 200 wide and the left border 300, which would leave -100 for the right one;
    // the limit stops at 0.
    page.setMaskMaxRect(QSize(200, 1080));
    EXPECT_EQ(mask->getHeightMaxValue(), 0) << "a left border wider than the window leaves no right border";
}

TEST_F(LayoutPageTest, ShowingAMaskNeverReportsAndChecksTheBoxOnlyWhenItDiffers)
{
    LayoutPropertyWidget page;
    prepare(page, QRect(0, 0, 1920, 1080));
    QSignalSpy rects(&page, &LayoutPropertyWidget::signal_OnMaskRectValueChanged);
    QSignalSpy checks(&page, &LayoutPropertyWidget::signal_OnMaskCheckdValueChanged);
    // Hidden by hand so that the page's own showing of the editor can be seen. The same is done
    // before the second call, where nothing may bring it back.
    page.maskEditor()->hide();
    // Four different numbers, so that two borders swapped on the way in or out would show.
    page.setMaskRect(QRect(10, 20, 30, 40), true);
    EXPECT_EQ(page.getMaskRect(), QRect(10, 20, 30, 40));
    EXPECT_TRUE(page.getIsShowMask());
    EXPECT_FALSE(page.maskEditor()->isHidden()) << "switching the mask on shows its editor";
    page.maskEditor()->hide();
    page.setMaskRect(QRect(10, 20, 30, 40), true);
    EXPECT_TRUE(page.maskEditor()->isHidden()) << "an unchanged switch leaves the editor alone";
    EXPECT_EQ(rects.count(), 0);
    EXPECT_EQ(checks.count(), 0);
}

// A click on reset takes three steps: the default goes into the boxes and is reported as an edit,
// the borders are then cleared to 0 without a report, and the reset signal comes last. A receiver
// therefore sees 5,5,5,5 although the page ends at 0.
TEST_F(LayoutPageTest, ResettingTheMaskRestoresTheDefaultFirstThenClearsQuietlyAndReportsLast)
{
    LayoutPropertyWidget page;
    prepare(page, QRect(0, 0, 1920, 1080));
    page.maskEditor()->show();
    page.setMaskRect(QRect(10, 10, 10, 10), true);
    // The default differs both from the mask shown and from zero, so each step can be told apart.
    page.maskEditor()->setDefaultSize(QRect(5, 5, 5, 5));
    // Both signals write to one list, because two separate spies would give the counts but not the
    // order between them.
    QStringList order;
    QObject::connect(&page, &LayoutPropertyWidget::signal_OnMaskRectValueChanged, &page,
            [&](QRect r) { order << QStringLiteral("edit %1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); });
    QObject::connect(&page, &LayoutPropertyWidget::signal_OnMaskRectValueReseted, &page, [&] { order << "reset"; });
    QTest::mouseClick(page.maskEditor()->resetButton(), Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"edit 5,5,5,5", "reset"}));
    EXPECT_EQ(page.getMaskRect(), QRect(0, 0, 0, 0));
    EXPECT_TRUE(page.getIsShowMask()) << "the Mask box keeps its state";
}

// The ratio lock is off after prepare, so the width changes alone and the height stays 1080.
TEST_F(LayoutPageTest, TypingIntoTheWindowBoxesReportsTheRectangle)
{
    LayoutPropertyWidget page;
    prepare(page, QRect(0, 0, 1920, 1080));
    QSignalSpy rects(&page, &LayoutPropertyWidget::signal_OnWindowRectValueChanged);
    typeInto(page.windowRectEditor()->widthBox(), 800);
    EXPECT_EQ(page.windowRectEditor()->widthBox()->value(), 800);
    // The three digits and Return give a single report, not one for each digit.
    ASSERT_EQ(rects.count(), 1);
    EXPECT_EQ(rects.last().at(0).toRect(), QRect(0, 0, 800, 1080));
    // 800:1080 divided by 40 is 20:27, which is not in the list, so it is shown as text.
    EXPECT_EQ(page.aspectRatioCombo()->currentText(), "20:27") << "a free edit shows the new ratio";
}

TEST_F(LayoutPageTest, TheCutEditorReportsEditsAndResetButTheSettersNever)
{
    LayoutPropertyWidget page;
    prepare(page, QRect(0, 0, 1920, 1080));
    QSignalSpy cuts(&page, &LayoutPropertyWidget::signal_OnCutRectValueChanged);
    QSignalSpy checks(&page, &LayoutPropertyWidget::signal_OnCutCheckdValueChanged);
    QSignalSpy defaults(&page, &LayoutPropertyWidget::signal_OnWindowCutDefautData);
    // The greatest position 1856,1016 leaves room for a cut of 64 x 64 inside 1920 x 1080.
    page.setCutMaxRect(QRect(1856, 1016, 1920, 1080));
    page.setCutRect(QRect(0, 0, 64, 64), QRect(0, 0, 1920, 1080));
    page.setCutRect(QRect(100, 100, 800, 600), QRect(0, 0, 1920, 1080));
    page.setIsCut(true);
    EXPECT_EQ(page.getCutRect(), QRect(100, 100, 800, 600));
    EXPECT_TRUE(page.getIsCut());
    // Counts cannot be negative, so a sum of zero means that none of the three signals came.
    EXPECT_EQ(cuts.count() + checks.count() + defaults.count(), 0);

    QTest::mouseClick(page.cutEditor()->resetButton(), Qt::LeftButton);
    EXPECT_EQ(defaults.count(), 1);
    ASSERT_GE(cuts.count(), 1);
    // The reset goes back to the rectangle passed as the second argument of setCutRect and reports
    // it as an edit, in addition to the signal for the default.
    EXPECT_EQ(cuts.last().at(0).toRect(), QRect(0, 0, 1920, 1080));
}

// The first half calls the page's setters and expects silence from all eight signals; the second
// half works on the controls themselves and expects reports.
TEST_F(LayoutPageTest, TextControlsReportOperatorEditsAndTheirSettersStayQuiet)
{
    LayoutPropertyWidget page;
    page.setControlType(LayoutPropertyWidget::LAYOUT_TYPE_OSD);
    // Needed in addition to the OSD kind, which alone leaves the text frame hidden.
    page.setTextWidgetVisible(true);
    page.show();
    EXPECT_FALSE(page.textFrame()->isHidden());
    EXPECT_EQ(page.textApplyButton()->text(), "Apply");

    QSignalSpy distance(&page, &LayoutPropertyWidget::signal_OnTextRowDistanceChanged);
    QSignalSpy direction(&page, &LayoutPropertyWidget::signal_OnTextDirectionValueChanged);
    QSignalSpy size(&page, &LayoutPropertyWidget::signal_OnTextSizeChanged);
    QSignalSpy colour(&page, &LayoutPropertyWidget::signal_OnTextColorChanged);
    QSignalSpy speed(&page, &LayoutPropertyWidget::signal_OnTextSpeedValueChanged);
    QSignalSpy opacity(&page, &LayoutPropertyWidget::signal_OnTextOpacityChanged);
    QSignalSpy transparency(&page, &LayoutPropertyWidget::signal_OnOSDlogoTransparentValueChanged);
    QSignalSpy rects(&page, &LayoutPropertyWidget::signal_OnWindowRectValueChanged);

    page.setOSDTextRoeDistanceValue(1.15);
    EXPECT_EQ(page.rowDistanceCombo()->currentText(), "1.15");
    // 1.2 is not among the choices, so the call is ignored and 1.15 stays; there is no rounding to
    // a neighbour.
    page.setOSDTextRoeDistanceValue(1.2);
    EXPECT_EQ(page.rowDistanceCombo()->currentText(), "1.15");
    page.setOSDTextRoeDistanceValue(2.0);
    EXPECT_EQ(page.rowDistanceCombo()->currentText(), "2.0");
    page.setOSDTextDirectionValue(1);
    EXPECT_TRUE(page.directionButton(1)->isChecked());
    // There is no direction 4, so the button chosen before stays checked.
    page.setOSDTextDirectionValue(4);
    EXPECT_TRUE(page.directionButton(1)->isChecked());
    page.setOSDTextSizeValue(40);
    page.setOSDTextSpeedValueValue(5);
    page.setOSDTextOpacityValue(30);
    page.setOSDTransparentValue(60);
    page.setOSDTextColorValue(QColor(0, 0, 255));
    // Also fills the hidden position boxes, which the last step of this test relies on.
    page.setOsdRect(QRect(30, 40, 500, 100));
    EXPECT_EQ(page.textColor(), QColor(0, 0, 255));
    EXPECT_TRUE(page.textColorSwatch()->styleSheet().contains("#0000ff"));
    EXPECT_EQ(page.osdXSpin()->value(), 30);
    EXPECT_EQ(distance.count() + direction.count() + size.count() + colour.count() + speed.count() + opacity.count() +
                  transparency.count() + rects.count(),
              0);

    // The box stood at 2.0, so this is a real change and is reported. Index 1 is the entry 1.15.
    page.rowDistanceCombo()->setCurrentIndex(1);
    ASSERT_EQ(distance.count(), 1);
    EXPECT_DOUBLE_EQ(distance.last().at(0).toDouble(), 1.15);
    // Button 1 was checked by the setter above, so the click changes the direction, and the report
    // carries the button's number.
    QTest::mouseClick(page.directionButton(0), Qt::LeftButton);
    ASSERT_EQ(direction.count(), 1);
    EXPECT_EQ(direction.last().at(0).toInt(), 0);
    typeInto(page.textSizeSpin(), 150);
    EXPECT_EQ(page.textSizeSpin()->value(), 100) << "the size stops at 100";
    // Starts well below the maximum of 100, where a step up would have no effect. One step is 10.
    page.textSizeSpin()->setValue(10);
    page.textSizeSpin()->stepUp();
    EXPECT_EQ(page.textSizeSpin()->value(), 20);

    // The hidden position boxes move the OSD and keep the size shown.
    page.osdXSpin()->setValue(50);
    ASSERT_EQ(rects.count(), 1);
    EXPECT_EQ(rects.last().at(0).toRect(), QRect(50, 40, 500, 100));
}

TEST_F(LayoutPageTest, TheTextColourDialogReportsAnAcceptedColourOnly)
{
    LayoutPropertyWidget page;
    page.setControlType(LayoutPropertyWidget::LAYOUT_TYPE_OSD);
    page.setTextWidgetVisible(true);
    page.show();
    QSignalSpy colour(&page, &LayoutPropertyWidget::signal_OnTextColorChanged);
    {
        // Each answer lives in its own block, so the first is gone before the second dialog is
        // opened.
        ModalAnswer answer(ModalAction::key(Qt::Key_Escape));
        QTest::mouseClick(page.textColorButton(), Qt::LeftButton);
        EXPECT_TRUE(answer.allAnswered());
    }
    EXPECT_EQ(colour.count(), 0);
    // Red is the colour of a new page, and a cancelled dialog leaves it in place.
    EXPECT_EQ(page.textColor(), QColor(255, 0, 0));
    {
        // Return accepts the dialog with the colour it opened with, which is the page's current
        // red. An accepted colour is thus reported even when it equals the old one.
        ModalAnswer answer(ModalAction::key(Qt::Key_Return));
        QTest::mouseClick(page.textColorButton(), Qt::LeftButton);
        EXPECT_TRUE(answer.allAnswered());
    }
    ASSERT_EQ(colour.count(), 1);
    EXPECT_EQ(colour.last().at(0).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(page.textColorSwatch()->styleSheet().contains("#ff0000"));
}

} // namespace
