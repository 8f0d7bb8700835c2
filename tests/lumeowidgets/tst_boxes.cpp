/*
 * Tests the suspension box and the parts it is built from: a row of choices with scroll buttons, a
 * drop tab that follows the mouse, and a pop-up holding a grid with copies of the same choices.
 * The parts are tested alone first, mostly for their pixel sizes, clicks and signals. The box
 * tests then follow one choice through row and grid, which must show the same checked button and
 * report its control number. The pop-up and its copies exist only from the first opening, so
 * several checks run both before and after that moment. Mouse movement is simulated with enter and
 * leave events, and the hide timer is waited for.
 */
#include "widgettestsupport.h"

#include "ctooldesksetbutton.h"
#include "newbuttongroupex.h"
#include "popupwindow.h"
#include "shapewidgetcontent.h"
#include "suspensionboxcomponent.h"
#include "suspensiondropwidget.h"
#include "toolbuttonex.h"
#include "ui_newbuttongroupex.h"
#include "ui_popupwindow.h"
#include "widgetcontent.h"

#include "qtwait.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Makes n equal buttons whose control numbers run on from firstNo, so index 3 carries 103 by
// default. Without a parent they belong to the caller until handed to a box.
QList<QWidget *> buttons(int n, QSize size, QWidget *parent = nullptr, int firstNo = 100)
{
    QList<QWidget *> list;
    for (int i = 0; i < n; ++i) {
        auto *b = new CToolDeskSetButton(parent);
        b->setFixedSize(size);
        b->setControlNo(firstNo + i);
        b->setToolTip(QStringLiteral("choice %1").arg(i));
        list << b;
    }
    return list;
}

// The operator's way to the pop-up: the mouse onto the box, a click on its drop tab.
void openPopUp(SuspensionBoxComponent &box)
{
    // The order matters: the box must be shown and entered before its tab can be clicked, and
    // popUp() stays null until the first opening.
    box.show();
    WidgetTest::sendEnter(&box);
    ASSERT_NE(box.dropTab(), nullptr);
    QTest::mouseClick(box.dropTab()->dropButton(), Qt::LeftButton);
    ASSERT_NE(box.popUp(), nullptr);
    ASSERT_TRUE(box.popUp()->isVisible());
}

} // namespace

// The expected sizes fit 10 px gaps and 10 px margins. Six buttons in three columns give 3*40 +
// 2*10 + 20 = 160 by 2*40 + 10 + 20 = 110. Gaps are counted for the set columns, not the filled
// ones, so two buttons in three columns are 2*40 + 2*10 + 20 = 120 wide. No buttons leave 40 by
// 10, and zero columns count as one: 60 by 160.
TEST(ShapeWidgetContent, GridSizesItselfToItsButtons)
{
    struct Case {
        int n;
        int columns;
        QSize expected;
    } cases[] = {{6, 3, {160, 110}}, {2, 3, {120, 60}}, {0, 3, {40, 10}}, {7, 3, {160, 160}}, {3, 0, {60, 160}}};
    for (const Case &c : cases) {
        ShapeWidgetContent grid(nullptr);
        grid.setColumn(c.columns);
        const QList<QWidget *> list = buttons(c.n, {40, 40}, &grid);
        grid.setLsWidget(list);
        EXPECT_EQ(grid.size(), c.expected) << c.n << " in " << c.columns;
    }
    // No column count is set here, so this pins the default of three: index 6 lands in row 6 / 3 =
    // 2, column 0.
    ShapeWidgetContent grid(nullptr);
    const QList<QWidget *> list = buttons(7, {40, 40}, &grid);
    grid.setLsWidget(list);
    auto *layout = qobject_cast<QGridLayout *>(grid.layout());
    int row = -1, column = -1, rs = 0, cs = 0;
    layout->getItemPosition(layout->indexOf(list.at(6)), &row, &column, &rs, &cs);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 0);

    QSignalSpy clicked(&grid, &ShapeWidgetContent::sigClickedIndex);
    static_cast<QAbstractButton *>(list.at(4))->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 4);
    // Each layout pass connects the buttons again, so the next click reports twice and the count
    // goes from 1 to 3. Call it once per set of buttons.
    grid.createWidgetLayout();
    static_cast<QAbstractButton *>(list.at(4))->click();
    EXPECT_EQ(clicked.count(), 3) << "laid out twice, connected twice";
}

TEST(PopUpWindow, OpensCentredUnderItsAnchorAndClosesOnHiding)
{
    QWidget anchor;
    anchor.setGeometry(300, 200, 100, 40);
    anchor.show();
    // Declared before the grid on purpose of lifetime: placing the grid in a layout makes it a
    // child of the pop-up, so the stack grid must be destroyed first or the pop-up would delete
    // it.
    PopUpWindow popUp(nullptr);
    EXPECT_TRUE(popUp.windowFlags() & Qt::Popup);
    ShapeWidgetContent grid(nullptr);
    grid.setLsWidget(buttons(6, {40, 40}, &grid));
    popUp.setWidget(&grid, true);
    // The grid takes 160 by 110, and the pop-up adds 12 px of height for its pointer.
    EXPECT_EQ(popUp.size(), QSize(160, 122));
    popUp.setWidget(&grid, true);
    EXPECT_EQ(popUp.form()->scrollAreaWidgetContents->layout()->count(), 1) << "the second call places nothing";

    popUp.move(5, 6);
    popUp.show();
    EXPECT_EQ(popUp.pos(), QPoint(5, 6)) << "no anchor: stays where it is";
    popUp.hide();

    popUp.setParentGeometry(&anchor);
    popUp.show();
    const QPoint g = anchor.mapToGlobal(QPoint(0, 0));
    // Half the anchor's width of 100 leads to its centre, and half the pop-up's 160 is taken off
    // again; the 40 is the anchor's height. The origin is read back because a window manager may
    // have moved the anchor.
    EXPECT_EQ(popUp.pos(), QPoint(g.x() + 50 - 80, g.y() + 40));
    popUp.setHide();
    EXPECT_FALSE(popUp.isVisible());
    popUp.show();
    EXPECT_TRUE(popUp.isVisible()) << "a closed pop-up can be shown again";
    popUp.hide();

    // An anchor at the left edge gives 0 + 50 - 80 = -30, which is held at 0.
    anchor.move(0, 0);
    popUp.show();
    EXPECT_EQ(popUp.x(), 0) << "not left of the screen";
    popUp.hide();
}

TEST(NewButtonGroupEx, PagesByStepsOf64AndSwapsEndButtons)
{
    NewButtonGroupEx row(nullptr);
    row.resize(340, 118);
    row.show();
    auto *content = new QWidget;
    content->resize(500, 40);
    QScrollArea *area = row.form()->scrollArea;
    // The content must keep its own 500 px; a resizable area would fit it to the view and leave
    // less to scroll.
    area->setWidgetResizable(false);
    area->setFixedWidth(300);
    // Lets the layout settle at the fixed width before the scroll range is measured.
    QCoreApplication::processEvents();
    QScrollBar *bar = area->horizontalScrollBar();
    row.addWidget(content);
    QCoreApplication::processEvents();
    ASSERT_EQ(area->width(), 300);
    ASSERT_EQ(bar->maximum(), 200) << "500 px of content in 300 px";
    EXPECT_TRUE(row.leftScrollButton()->isHidden());
    EXPECT_FALSE(row.rightScrollButton()->isHidden());

    QSignalSpy hideGrid(&row, &NewButtonGroupEx::notifyShpeWidgetHide);
    // The fourth step would reach 256 but stops at the maximum of 200. There the right button
    // gives way to its placeholder. Every step also asks for the grid to be hidden, hence the four
    // signals.
    for (int expected : {64, 128, 192, 200}) {
        row.rightScrollButton()->click();
        EXPECT_EQ(bar->sliderPosition(), expected);
    }
    EXPECT_TRUE(row.rightScrollButton()->isHidden());
    EXPECT_FALSE(row.rightPlaceholder()->isHidden());
    EXPECT_FALSE(row.leftScrollButton()->isHidden());
    EXPECT_EQ(hideGrid.count(), 4);

    // From 200 the steps are 136, 72 and 8; with no more than 64 left the next click goes straight
    // to 0.
    for (int expected : {136, 72, 8, 0}) {
        row.leftScrollButton()->click();
        EXPECT_EQ(bar->sliderPosition(), expected);
    }
    EXPECT_TRUE(row.leftScrollButton()->isHidden());
    // Lands on exactly 64, the border case for the rule that jumps back to the start.
    row.rightScrollButton()->click();
    EXPECT_EQ(bar->sliderPosition(), 64);
    row.leftScrollButton()->click();
    EXPECT_EQ(bar->sliderPosition(), 0) << "64 is not more than one step: back to the start";
    EXPECT_TRUE(row.leftScrollButton()->isHidden());
    EXPECT_FALSE(row.rightScrollButton()->isHidden());
}

TEST(NewButtonGroupEx, NarrowContentAndFixedContent)
{
    NewButtonGroupEx row(nullptr);
    row.resize(439, 118);
    row.show();
    auto *narrow = new QWidget;
    narrow->resize(50, 40);
    row.addWidget(narrow);
    // 50 px of content fit the row, so there is nothing to scroll and neither button appears.
    EXPECT_TRUE(row.leftScrollButton()->isHidden());
    EXPECT_TRUE(row.rightScrollButton()->isHidden());
    EXPECT_TRUE(narrow->property("isSwitchingSpeedFrame").toBool());

    NewButtonGroupEx fixed(nullptr);
    auto *content = new QWidget;
    content->resize(190, 70);
    // This way in skips scrolling: the row takes the content's size, hides the scroll area and
    // squeezes the left button's frame to nothing.
    fixed.addWidgetTrangle(content);
    EXPECT_EQ(fixed.size(), QSize(190, 70));
    EXPECT_TRUE(fixed.form()->scrollArea->isHidden());
    EXPECT_EQ(fixed.form()->leftBtnFrame->maximumSize(), QSize(0, 0));

    QSignalSpy add(&fixed, &NewButtonGroupEx::signal_addCabinetsClicked);
    fixed.setAddBtnVisible(true);
    fixed.addButton()->click();
    ASSERT_EQ(add.count(), 1);
    // The signal passes true on a click, which a receiver can take as its argument.
    EXPECT_TRUE(add.at(0).at(0).toBool());
    EXPECT_EQ(fixed.addButton()->toolTip(), QStringLiteral("添加"));
}

TEST(WidgetContent, RowOfButtonsReportsTheClickedIndex)
{
    WidgetContent content(nullptr);
    const QList<QWidget *> list = buttons(3, {40, 40}, &content);
    content.setLsWidget(list);
    // Three buttons and two gaps make 3*40 + 2*10 = 140; unlike the grid, this row adds no
    // margins.
    EXPECT_EQ(content.size(), QSize(140, 40));
    WidgetTest::SignalLog log;
    log.watch(&content, &WidgetContent::signal_OnButtonClicke, QStringLiteral("index"));
    log.watch(&content, &WidgetContent::notifyShpeWidgetHide, QStringLiteral("hide"));
    static_cast<QAbstractButton *>(list.at(1))->click();
    // One log watches both signals, so their order is checked too: the index is reported before
    // the hide request.
    EXPECT_EQ(log.take(), (QStringList{"index(1)", "hide()"}));

    QPointer<QWidget> second = list.at(1);
    // An index past the end is ignored and the list keeps its three entries.
    content.removeItem(5);
    EXPECT_EQ(content.lsWidget().size(), 3);
    // Removing also deletes the button at once, which the QPointer shows by turning null. The
    // local list still holds the old pointer, so only its entries 0 and 2 are used afterwards.
    content.removeItem(1);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(content.lsWidget(), (QList<QWidget *>{list.at(0), list.at(2)}));
}

TEST(SuspensionBoxComponent, AChoiceIsCheckedInBothPlacesAndReportedByNumber)
{
    SuspensionBoxComponent box(nullptr);
    box.initControls(QSize(214, 70));
    EXPECT_EQ(box.size(), QSize(214, 70));
    EXPECT_EQ(box.row()->objectName(), QStringLiteral("noneBorder"));
    box.setPopBoxColumn(4);
    QList<QWidget *> choices = buttons(5, {40, 40});
    // Set as a number and as text, these two properties are expected back as true on the copy, so
    // only their truth value survives.
    choices.at(2)->setProperty("isLumeo", 1);
    choices.at(2)->setProperty("isSetSwitch", QStringLiteral("x"));
    static_cast<QToolButton *>(choices.at(2))->setIconSize(QSize(24, 24));
    box.addButtonList(choices);
    ASSERT_NE(box.dropTab(), nullptr) << "made with the box";
    EXPECT_FALSE(box.dropTab()->isVisible());
    EXPECT_EQ(box.popUp(), nullptr) << "made when first opened";

    // Chosen and translated before the pop-up was ever opened: it opens showing both.
    QSignalSpy chosen(&box, &SuspensionBoxComponent::signal_itemClickedID);
    // Index 3 is reported as control number 103, since receivers get the number and not the
    // position.
    static_cast<QAbstractButton *>(choices.at(3))->click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 103);
    QList<QWidget *> early = buttons(5, {40, 40});
    early.at(3)->setToolTip(QStringLiteral("选择 3"));
    // No copies exist yet, so the box has to remember the new texts for the later opening. It
    // takes over no buttons from this list, which is why the test deletes them itself.
    box.updateEffectControlsLangue(early);
    qDeleteAll(early);
    openPopUp(box);
    ASSERT_EQ(box.popChoices().size(), 5);
    // Five choices in four columns need two rows, which gives 210 by 110 plus the pointer's
    // height.
    EXPECT_EQ(box.popUp()->size(), QSize(4 * 40 + 3 * 10 + 20, 2 * 40 + 10 + 20 + PopUpWindow::kPointerHeight))
        << "four columns, two rows";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<QAbstractButton *>(box.popChoices().at(i))->isChecked(), i == 3) << "grid " << i;
    EXPECT_EQ(box.popChoices().at(3)->toolTip(), QStringLiteral("选择 3"));
    box.popUp()->hide();
    // Starts the count afresh, so the two clicks that follow account for the total of 2 checked
    // later.
    chosen.clear();

    auto *copy = qobject_cast<CToolDeskSetButton *>(box.popChoices().at(2));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->property("isLumeo"), QVariant(true));
    EXPECT_EQ(copy->property("isSetSwitch"), QVariant(true));
    EXPECT_EQ(copy->getControlNo(), 102);
    EXPECT_EQ(copy->size(), QSize(40, 40));
    EXPECT_EQ(copy->iconSize(), QSize(24, 24));
    EXPECT_EQ(copy->toolTip(), QStringLiteral("choice 2"));

    // A click in the row must move the mark in the grid as well; the click on a grid copy further
    // down checks the other direction.
    static_cast<QAbstractButton *>(choices.at(2))->click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 102);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<QAbstractButton *>(choices.at(i))->isChecked(), i == 2) << "row " << i;
        EXPECT_EQ(static_cast<QAbstractButton *>(box.popChoices().at(i))->isChecked(), i == 2) << "grid " << i;
    }
    static_cast<QAbstractButton *>(box.popChoices().at(4))->click();
    EXPECT_EQ(chosen.last().at(0).toInt(), 104);
    EXPECT_TRUE(static_cast<QAbstractButton *>(choices.at(4))->isChecked());

    box.slot_OnItemClicked(-1);
    EXPECT_TRUE(static_cast<QAbstractButton *>(choices.at(4))->isChecked()) << "-1 only closes the pop-up";
    // Unlike -1, an index past the end still clears the checked button, though it emits nothing.
    box.slot_OnItemClicked(9);
    EXPECT_EQ(chosen.count(), 2) << "past-the-end indexes report nothing";
    EXPECT_FALSE(static_cast<QAbstractButton *>(choices.at(4))->isChecked());
    // The two setters treat -1 differently: setButtonChecked leaves the mark alone, while
    // setCheckedButton clears it in row and grid.
    box.setCheckedButton(4);
    box.setButtonChecked(-1);
    EXPECT_TRUE(static_cast<QAbstractButton *>(choices.at(4))->isChecked());
    box.setCheckedButton(-1);
    EXPECT_FALSE(static_cast<QAbstractButton *>(choices.at(4))->isChecked());
    EXPECT_FALSE(static_cast<QAbstractButton *>(box.popChoices().at(4))->isChecked());

    QList<QWidget *> shorter = buttons(4, {40, 40});
    box.updateEffectControlsLangue(shorter);
    EXPECT_EQ(box.popChoices().at(0)->toolTip(), QStringLiteral("choice 0"));
    QList<QWidget *> translated = buttons(5, {40, 40});
    translated.at(0)->setToolTip(QStringLiteral("选择 0"));
    // Texts are matched by position, so the list needs one entry for each choice; entry 0 here
    // renames copy 0.
    box.updateEffectControlsLangue(translated);
    EXPECT_EQ(box.popChoices().at(0)->toolTip(), QStringLiteral("选择 0"));
    qDeleteAll(shorter);
    qDeleteAll(translated);

    // A plain widget among the choices is not cast blindly.
    QList<QWidget *> mixed{new QToolButton, new CToolDeskSetButton};
    // Clears the grid copies along with the row, so the next list starts from empty on both sides.
    box.removeAllWidget();
    EXPECT_TRUE(box.popChoices().isEmpty());
    // The pop-up already exists by now, so the copies are made straight away instead of at the
    // first opening.
    box.addButtonList(mixed);
    ASSERT_EQ(box.popChoices().size(), 2) << "an open pop-up takes new choices at once";
    box.slot_OnItemClicked(0);
    EXPECT_EQ(chosen.last().at(0).toInt(), -1) << "the copy is a desk button with no number";
}

// The box's public slots may run before the mouse ever entered it (or before it was
// built): the timeout keeps the tab hidden and opening the box shows its pop-up.
TEST(SuspensionBoxComponent, ItsSlotsRunBeforeTheMouseEverEnteredIt)
{
    {
        // initControls is never called on this box, so the slots run with none of its parts built
        // and must not create a pop-up.
        SuspensionBoxComponent unbuilt(nullptr);
        unbuilt.slot_OnTimeout();
        unbuilt.slot_OnShowSuspensionBox(true);
        EXPECT_EQ(unbuilt.popUp(), nullptr);
    }
    SuspensionBoxComponent box(nullptr);
    box.initControls(QSize(214, 70));
    box.addButtonList(buttons(3, {40, 40}));
    box.show();
    box.slot_OnTimeout();
    ASSERT_NE(box.dropTab(), nullptr);
    EXPECT_FALSE(box.dropTab()->isVisible());
    // Passing false opens the pop-up all the same, and the tab stays hidden while it is open.
    box.slot_OnShowSuspensionBox(false);
    ASSERT_NE(box.popUp(), nullptr);
    EXPECT_TRUE(box.popUp()->isVisible());
    EXPECT_FALSE(box.dropTab()->isVisible());
    EXPECT_EQ(box.popChoices().size(), 3);
    box.popUp()->hide();
    // A leave with no enter before it: the timer hides the tab as after any leave.
    WidgetTest::sendLeave(&box);
    // The tab is hidden already, so waiting for that would end at once; waiting for the timer
    // makes sure its timeout has run.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !box.hideTimer()->isActive(); }, 1000));
    EXPECT_FALSE(box.dropTab()->isVisible());
}

TEST(SuspensionBoxComponent, AddButtonIsForwardedOnceAndTheDropTabFollowsTheMouse)
{
    SuspensionBoxComponent box(nullptr);
    box.initControls(QSize(190, 70));
    box.setIsShowAddButton(true);
    // Switching the add button on twice must not connect it twice, or one click would be forwarded
    // two times.
    box.setIsShowAddButton(true);
    QSignalSpy add(&box, &SuspensionBoxComponent::signal_OnAddButtonClicked);
    box.row()->addButton()->click();
    EXPECT_EQ(add.count(), 1);

    box.show();
    WidgetTest::sendEnter(&box);
    EXPECT_TRUE(box.dropTab()->isVisible());
    EXPECT_TRUE(box.dropTab()->windowFlags() & Qt::WindowStaysOnTopHint);
    // Moving onto the tab: it reports the mouse before the 2 ms timer runs out.
    WidgetTest::sendLeave(&box);
    WidgetTest::sendEnter(box.dropTab());
    // Watching for 20 ms covers the 2 ms timer many times over, so a hide that was not cancelled
    // would show.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return box.dropTab()->isVisible(); }, 20)) << "the tab went under the mouse";
    WidgetTest::sendLeave(box.dropTab());
    EXPECT_FALSE(box.dropTab()->isVisible()) << "leaving the tab hides it at once";

    // This time the mouse does not reach the tab, so nothing stops the timer and the tab goes
    // away.
    WidgetTest::sendEnter(&box);
    WidgetTest::sendLeave(&box);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !box.dropTab()->isVisible(); }, 1000));

    // With the drop button switched off, entering the box no longer brings up the tab; switching
    // it on again restores that.
    box.setIsShowDropButton(false);
    WidgetTest::sendEnter(&box);
    EXPECT_FALSE(box.dropTab()->isVisible());

    box.setIsShowDropButton(true);
    WidgetTest::sendEnter(&box);
    // Opening the pop-up hides the tab directly, with no leave event needed.
    box.dropTab()->dropButton()->click();
    EXPECT_TRUE(box.popUp()->isVisible());
    EXPECT_FALSE(box.dropTab()->isVisible());
    box.popUp()->hide();
}
