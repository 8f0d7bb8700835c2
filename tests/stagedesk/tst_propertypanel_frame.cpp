// The property panel beside a canvas with real windows: what a selection shows, what an
// operator's edit changes on the window and what the devices are sent.
#include "propertypanelfixture.h"

#include <advancewidget.h>
#include <QScrollArea>
#include <QScrollBar>
#include <imagequalitywidget.h>
#include <layoutpropertywidget.h>
#include <osdmodel.h>
#include <outputmodel.h>
#include <deviceitem.h>
#include <deviceitemmanager.h>
#include <osditem.h>
#include <imagefiledata.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>

#include <checkboxex.h>
#include <comboboxex.h>
#include <lumeoresource.h>
#include <doublespinboxex.h>
#include <radiobuttonex.h>
#include <gatherwidget.h>
#include <interceptwidget.h>
#include <sliderwithspinwidget.h>
#include <spinboxex.h>

#include "modalanswer.h"
#include "../lumeowidgets/widgettestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <vector>
#include <QTest>
#include <QToolButton>
#include <QMap>
#include <QPair>
#include <QTranslator>

using namespace StageDeskTest;
using LumeoTest::ModalAction;
using LumeoTest::ModalAnswer;

namespace {

// Enters a value the way an operator would. Selecting the old text first makes the typed digits
// replace it instead of being added to it, and Return commits the entry at once, without waiting
// for the box to lose focus.
void typeInto(SpinBoxEx *box, int value)
{
    QLineEdit *edit = box->findChild<QLineEdit *>();
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    QTest::keyClick(edit, Qt::Key_Return);
}

// Reads each tab button's own hidden flag with isHidden() instead of isVisible(), so the result
// does not depend on whether the row or the panel around the buttons is on screen. The list has
// one entry per button, in tab order: layout, image quality, advance.
QList<bool> shownTabs(PropertyFrame &panel)
{
    QList<bool> shown;
    for (QPushButton *b : panel.tabButtons())
        shown.append(!b->isHidden());
    return shown;
}

// Fixture for tests that need one device and one open window. The helper fixes the order of
// preparation: capability first, then the device, the selection, the panel and last the window,
// which is therefore opened with the panel already in place.
class PanelTest : public PropertyPanelFixture
{
protected:
    // One take-mode device with image quality and the advance page and highlighting.
    WindowItem *prepareWindow(const Attributes &extra = {}, int workMode = 1, int deviceMode = 0)
    {
        // The defaults offer both optional pages, so the panel comes up with three tabs. A test
        // passes further keys in extra, which are added to these before the capability is set.
        Attributes keys{{"IsImageQuality", "true"}, {"IsAdvance", "true"}, {"IsRadio", "true"},
                        {"windowMask", "true"},     {"IsBorder", "true"},   {"SpecialShaped", "true"},
                        {"imgCut", "true"}};
        keys += extra;
        capability(keys, {{"SupportItermHighLight", "true"}});
        // The default work mode 1 gives take mode. Most tests pass 0, where selecting a window
        // sends nothing, so that the writes they read come from the edit alone. A device mode of 1
        // puts the device into bypass mode.
        addDevice(QStringLiteral("COM1"), workMode, deviceMode);
        select();
        build();
        WindowItem *window = openWindow();
        // An EXPECT and not an ASSERT, because the ASSERT macros can be used only in functions
        // that return void. A window that could not be opened is reported here and then returned
        // as null, and the calling test goes on with it.
        EXPECT_NE(window, nullptr);
        return window;
    }
};

// Neither a device nor a selection is made here, so the panel is seen as it is before the operator
// has done anything: three pages exist, the layout page is in front, and none of them takes input.
TEST_F(PanelTest, AFreshPanelWithoutDevicesShowsTheLayoutPageDisabled)
{
    capability({});
    build();
    ASSERT_EQ(panel->pages().size(), 3);
    EXPECT_TRUE(panel->pages().at(0)->isVisible());
    EXPECT_FALSE(panel->pages().at(1)->isVisible());
    for (QWidget *page : panel->pages())
        EXPECT_FALSE(page->isEnabled());
    EXPECT_EQ(panel->titleName(), "Property");
    EXPECT_EQ(panel->tabButtons().at(0)->text(), "Layout");
    EXPECT_EQ(panel->tabButtons().at(1)->text(), "ImageQuality");
    EXPECT_EQ(panel->tabButtons().at(2)->text(), "Advance");
}

// Each capability key adds its own tab, and the layout tab appears only together with at least one
// other. With the layout page alone there is nothing to switch to, so its button is hidden too and
// the first row expects three times false.
TEST_F(PanelTest, TabsFollowTheDeviceCapabilitiesAndAreStyledFirstMiddleLast)
{
    struct Row
    {
        const char *what;
        Attributes keys;
        QList<bool> shown;
    };
    // The order of the rows matters: the panel left by the last one is used after the loop, where
    // three tabs are needed so that a middle one exists.
    const Row rows[] = {
        {"neither: the lone layout tab needs no row", {}, {false, false, false}},
        {"image quality only", {{"IsImageQuality", "true"}}, {true, true, false}},
        {"advance without image quality", {{"IsAdvance", "true"}}, {true, false, true}},
        {"both", {{"IsImageQuality", "true"}, {"IsAdvance", "true"}}, {true, true, true}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        capability(row.keys);
        // Without this the devices of the earlier rows would stay in the list, and the capability
        // would be tried on a growing group instead of on one device.
        devices.clear();
        addDevice(QStringLiteral("COM1"));
        select();
        build();
        WindowItem *window = openWindow();
        selectItems({window});
        EXPECT_EQ(shownTabs(*panel), row.shown);
    }
    // Three tabs, the middle one pressed.
    QPushButton *middle = panel->tabButtons().at(1);
    // Pressing the middle tab swaps the visible page and restyles the row. The object name gives a
    // button's place in the row, while the place's own property (isFirst, isOther, isLast) gives
    // its state, either normal or press.
    QTest::mouseClick(middle, Qt::LeftButton);
    EXPECT_TRUE(panel->imageQualityPage()->isVisible());
    EXPECT_FALSE(panel->layoutPage()->isVisible());
    EXPECT_EQ(panel->tabButtons().at(0)->property("isFirst").toString(), "normal");
    EXPECT_EQ(panel->tabButtons().at(2)->property("isLast").toString(), "normal");
    EXPECT_EQ(middle->objectName(), "mid");
    EXPECT_EQ(middle->property("isOther").toString(), "press");
    EXPECT_EQ(panel->tabButtons().at(2)->objectName(), "last");
}

// With the third tab hidden, the button at index 1 closes the row. Its state must then be found
// under isLast and not under isOther, as it was with three tabs, so the style goes by the shown
// tabs and not by the index.
TEST_F(PanelTest, TwoTabsAreStyledFirstAndLast)
{
    capability({{"IsImageQuality", "true"}});
    addDevice(QStringLiteral("COM1"));
    select();
    build();
    selectItems({openWindow()});
    QTest::mouseClick(panel->tabButtons().at(1), Qt::LeftButton);
    EXPECT_EQ(panel->tabButtons().at(0)->property("isFirst").toString(), "normal");
    EXPECT_EQ(panel->tabButtons().at(1)->property("isLast").toString(), "press");
}

// In take mode a selection has one effect on the device, the highlight of the selected item.
// Everything else the panel does here is filling its controls, and filling must not be taken for
// an edit.
TEST_F(PanelTest, SelectingAWindowShowsItsTitleAndValuesAndHighlightsItInTakeModeOnly)
{
    WindowItem *window = prepareWindow();
    selectItems({window});
    EXPECT_EQ(panel->titleName().trimmed(), "Layer1");
    EXPECT_EQ(panel->currentWindowItem(), window);
    EXPECT_EQ(panel->titleType(), 1);
    // The window holds its size as floating-point values while the panel works with whole pixels,
    // hence the conversion to int on the expected side.
    EXPECT_EQ(panel->getWindowRect(), QRect(100, 50, int(window->getwidth()), int(window->getheight())));
    EXPECT_TRUE(panel->layoutPage()->isEnabled());
    // The one entry is the highlight. If setting a control's value during the fill were passed on
    // as an edit, further entries would follow it in this list.
    EXPECT_EQ(writes(), QStringList{"(48, 3)"}) << "the fill itself writes nothing";
    EXPECT_EQ(int(StateModel::ScenesDataModel::getInstance()->getHighLightselectItermType()), 16);
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getHighLightselectItermId(), 0);
    // The window limits come from the capability.
    EXPECT_EQ(panel->layoutPage()->windowRectEditor()->getWidthMaxValue(), 3840);

    // After a language change the title is the same.
    panel->reTranslateUI();
    // The title is put together again in the new language, so the window's number has to survive
    // the retranslation and not just the word before it.
    EXPECT_EQ(panel->titleName().trimmed(), "Layer1");
}

// The counterpart of the take-mode test, with work mode 0. The device still supports highlighting,
// so it is the work mode alone that keeps the selection silent. The second selection of the same
// window covers the refill of a page that is already filled.
TEST_F(PanelTest, OutsideTakeModeSelectingAWindowSendsNothingAtAll)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    EXPECT_TRUE(writes().isEmpty());
    selectItems({window});
    EXPECT_TRUE(writes().isEmpty()) << "selecting the same window again writes nothing either";
}

// Follows one edit through its whole path: the typed value reaches the window item, from there its
// model, and then the device as exactly one write. Two entries here would mean that the same edit
// was delivered twice.
TEST_F(PanelTest, TypingAWidthResizesTheWindowAndTheManagerSendsIt)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    typeInto(panel->layoutPage()->windowRectEditor()->widthBox(), 800);
    EXPECT_DOUBLE_EQ(window->getwidth(), 800.0);
    EXPECT_EQ(window->windowModel()->getWidth(), 800.0);
    EXPECT_EQ(writes(), QStringList{"(28, 4096)"});
}

TEST_F(PanelTest, ARatioThenAWidthKeepsTheRatio)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    LayoutPropertyWidget *page = panel->layoutPage();
    // The signal is emitted directly because QComboBox sends activated() only when a user picks an
    // entry; setting the current index from code would not reach a handler connected to it.
    emit page->aspectRatioCombo()->activated(4); // "16:9"
    typeInto(page->windowRectEditor()->widthBox(), 1600);
    // Only the width is typed. The height follows from the ratio: 1600 x 9 / 16 = 900. The window
    // remembers the ratio as the entry number 4, not as the two figures.
    EXPECT_DOUBLE_EQ(window->getwidth(), 1600.0);
    EXPECT_DOUBLE_EQ(window->getheight(), 900.0);
    EXPECT_TRUE(window->getIsbtnCombine());
    EXPECT_EQ(window->getAspectRate(), 4);
}

// The panel may be wired again while it is already wired. Each wiring has to replace the one
// before, because Qt calls a slot once per connection, and a doubled connection would deliver one
// edit of the operator twice.
TEST_F(PanelTest, ReconnectingTwiceStillDeliversEachEditOnce)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    panel->reconnectAllsignalSlot();
    panel->reconnectAllsignalSlot();
    // The spies watch the window and not the pages, so they count what comes out at the far end of
    // the wiring. The three edits take different paths: transparency, the image quality record and
    // the flip.
    QSignalSpy transparency(window, &WindowItem::signal_windowTransparentChanged);
    QSignalSpy quality(window, &WindowItem::signal_windowImageQualityChanged);
    QSignalSpy flips(window, &WindowItem::signal_windowFlipChanged);
    emit panel->imageQualityPage()->signal_OnTransparentValueChanged(40);
    emit panel->imageQualityPage()->signal_OnSaturationValueChanged(30);
    emit panel->advancePage()->signal_OnFlipChanged(CommonType::EM_WINDOW_WHIRL_VERTICAL);
    EXPECT_EQ(transparency.count(), 1);
    EXPECT_EQ(quality.count(), 1);
    EXPECT_EQ(flips.count(), 1);
}

// Disabling the pages stops the operator, but not a signal that a page emits by itself. The
// emitted value must therefore find no window behind it while nothing is selected, and must reach
// the window again once it has been reselected.
TEST_F(PanelTest, AnEmptySelectionLeavesThePagesDisabledAndUnwired)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    selectItems({});
    EXPECT_EQ(panel->currentWindowItem(), nullptr);
    EXPECT_FALSE(panel->layoutPage()->isEnabled());
    QSignalSpy transparency(window, &WindowItem::signal_windowTransparentChanged);
    emit panel->imageQualityPage()->signal_OnTransparentValueChanged(40);
    EXPECT_EQ(transparency.count(), 0);
    selectItems({window});
    emit panel->imageQualityPage()->signal_OnTransparentValueChanged(40);
    EXPECT_EQ(transparency.count(), 1);
}

TEST_F(PanelTest, ADeletedWindowIsForgotten)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    // The raw pointer says nothing about the item's life, so a QPointer is used, which turns null
    // when the object is destroyed. After the canvas has been cleared, window must not be used any
    // more.
    QPointer<WindowItem> watched(window);
    // A rebuild of the canvas deletes every window item.
    scene->clearAllPresetItem();
    // Objects released through deleteLater() are destroyed when their deferred-delete event is
    // delivered. Outside an event loop that does not happen by itself, so the events are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(watched.isNull());
    EXPECT_EQ(panel->currentWindowItem(), nullptr);
    emit panel->imageQualityPage()->signal_OnTransparentValueChanged(40); // nothing to change, no crash
    emit panel->layoutPage()->signal_OnWindowRectValueChanged(QRect(0, 0, 300, 200));
    SUCCEED();
}

// The overall row is the master of the colour rows: setting it to 70 also stores 70 for red and
// blue. The edit is made through the row's spin box, for which the image quality page is opened
// first.
TEST_F(PanelTest, BrightnessIsSentForThatWindowAndRedGreenBlueFollowTheOverallValue)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    openPage(ImageQualityPage);
    panel->imageQualityPage()->lightEditor()->xRow()->setSpinBoxValue(70);
    const StateModel::ImageQualityAdjustment q = window->windowModel()->getImageQuality();
    EXPECT_EQ(q.getBright(), 70);
    EXPECT_EQ(q.getRedBright(), 70);
    EXPECT_EQ(q.getBlueBright(), 70);
    // Stops the test before first() is called, which must not be used on an empty list. The edit
    // may cause several writes; the one that is checked is the one sent first.
    ASSERT_FALSE(writes().isEmpty());
    EXPECT_EQ(writes().first(), "(34, 0)");
}

TEST_F(PanelTest, TheContrastRectangleCarriesFourValues)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    // A QRect serves as a carrier for four numbers: x is the overall contrast, y is red, and width
    // and height are the other two colours. From the corners (50, 48) and (99, 97) they are 99 -
    // 50 + 1 = 50 and 97 - 48 + 1 = 50, so green and blue are 50 and not 99 and 97.
    emit panel->imageQualityPage()->signal_OnContrastRectValueChanged(QRect(QPoint(50, 48), QPoint(99, 97)));
    const StateModel::ImageQualityAdjustment q = window->windowModel()->getImageQuality();
    EXPECT_EQ(q.getContrast(), 50);
    EXPECT_EQ(q.getRedContrast(), 48);
    EXPECT_EQ(q.getGreenContrast(), 50);
    EXPECT_EQ(q.getBlueContrast(), 50);
    EXPECT_EQ(q.getBright(), 50) << "the other fields keep the stored record";
}

// A border and a shape exclude each other, so choosing a shape needs the operator's consent. Both
// answers are tried on the same window, first No and then Yes, because the refusal must leave
// everything ready for a second attempt.
TEST_F(PanelTest, ChoosingAShapeOnABorderedWindowAsksAndYesRemovesTheBorder)
{
    WindowItem *window = prepareWindow({}, 0);
    window->setBorderSwitch(true);
    selectItems({window});
    openPage(AdvancePage);
    ASSERT_TRUE(panel->advancePage()->getIsShowBorder());
    {
        // The answer has to be set up before the selector is changed. The question is modal, so
        // setCurrentIndex() does not return until it has been answered. The braces end the first
        // answer's life before the second one is set up.
        ModalAnswer answer(ModalAction::click(QStringLiteral("No")));
        panel->advancePage()->shapeCombo()->setCurrentIndex(1);
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).join('\n').contains("Window Shape changed will remove border/shadow/mask, yes or no?"));
    }
    // After No the selector is back on entry 0, without shape. This matters for the next step too:
    // choosing entry 1 again is a change only if the selector has left it.
    EXPECT_EQ(panel->advancePage()->getPolygon(), 0);
    EXPECT_FALSE(window->getIsPolyonEnable());
    EXPECT_TRUE(writes().isEmpty());
    {
        ModalAnswer answer(ModalAction::click(QStringLiteral("Yes")));
        panel->advancePage()->shapeCombo()->setCurrentIndex(1);
        EXPECT_TRUE(answer.allAnswered());
    }
    EXPECT_TRUE(window->getIsPolyonEnable());
    // The window counts shapes from 0, while the selector has the entry without shape in front.
    // Entry 1 is therefore shape 0, and entry 2 further down is shape 1.
    EXPECT_EQ(window->polygonType(), 0);
    EXPECT_FALSE(window->getBorderSwitch());
    EXPECT_TRUE(writes().contains("(29, 0)"));
    EXPECT_FALSE(panel->advancePage()->borderFrame()->isEnabled());
    // A window that already has a shape is never asked again.
    panel->advancePage()->shapeCombo()->setCurrentIndex(2);
    // No answer is set up for this change, since the border is already gone and there is nothing
    // left to ask about.
    EXPECT_EQ(window->polygonType(), 1);
}

// A member without a record (never read, or gone between selection and edit) is not
// written: its line block would be a default one.
TEST_F(PanelTest, MovingTheCrosshairXChangesOnlyXOnEveryDeviceThatHoldsARecord)
{
    // The second row takes away one device's record after the selection, so the edit meets a group
    // in which one member can no longer supply the rest of its line block.
    const struct
    {
        const char *name;
        bool secondLosesItsRecord;
    } rows[] = {{"two devices", false}, {"the second device's record is gone", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // One row deletes a device record from shared models, so every row starts from a fresh
        // fixture. Calling the two functions by hand is needed because the test framework runs
        // them around the whole test and not around a loop pass.
        TearDown();
        SetUp();
        devices.clear();
        capability({{"imgCut", "true"}, {"IsAdvance", "true"}});
        addDevice(QStringLiteral("COM1"), 0);
        addDevice(QStringLiteral("COM2"), 0);
        for (const auto &d : devices) {
            // The record is fetched as a copy, changed and stored back. Y, colour and switch get
            // recognisable values, so that an edit of X which sent a newly made block would show
            // up as a lost 20, a lost red or a switched-off line.
            auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
            StateModel::MVRDataInfo mvr = control->getMvrDataInfo();
            mvr.setLineXValue(10);
            mvr.setLineYValue(20);
            mvr.setLineColor(QColor(255, 0, 0));
            mvr.setLineEnable(true);
            control->setMvrDataInfo(mvr);
        }
        const QList<StateModel::DeviceBaseInfo> both = devices;
        // The window is opened while only the first device is selected. The selection is widened
        // to both devices afterwards, and the window is then selected in that larger group.
        devices = {both.first()};
        select();
        build();
        WindowItem *window = openWindow();
        ASSERT_NE(window, nullptr);
        devices = both;
        select();
        selectItems({window});
        openPage(AdvancePage);
        if (row.secondLosesItsRecord)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(both.last());
        // Drops what the preparation has sent, so that the write below is the answer to the edit
        // alone.
        sink.calls.clear();
        panel->advancePage()->cutXSpin()->setValue(120);
        EXPECT_EQ(writes(), QStringList{"(48, 4)"});
        ASSERT_FALSE(sink.calls.isEmpty());
        // The call must address exactly the devices that hold a record. With the second record
        // deleted, the first device is the only key left, although both devices are still
        // selected.
        EXPECT_EQ(sink.calls.last().devices.keys(),
                  row.secondLosesItsRecord ? QList<StateModel::DeviceBaseInfo>{both.first()} : both);
        for (const auto &d : devices) {
            const StateModel::DeviceControlData *control =
                StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
            // A deleted record yields null. For that device the list of addressed devices above
            // has already been checked, and there are no values to compare.
            if (!control)
                continue;
            const StateModel::MVRDataInfo mvr = control->getMvrDataInfo();
            EXPECT_EQ(mvr.getLineXValue(), 120);
            EXPECT_EQ(mvr.getLineYValue(), 20);
            EXPECT_EQ(mvr.getLineColor(), QColor(255, 0, 0));
            EXPECT_TRUE(mvr.getLineEnable());
            // With source type 3 and source number 1 the code is 3 x 16 + 1 = 49, so the type sits
            // above the lowest four bits and the number within them.
            EXPECT_EQ(mvr.mvrInterfaceCode(), 3 * 16 + 1) << "source type x 16 + source number";
        }
    }
}

// Pure green as the key colour gets narrower threshold ranges: the background threshold ends at
// 0.4 instead of 100, and the foreground threshold starts at 15 instead of 0. The value 254 is the
// nearest neighbour and shows that the rule asks for exactly 255.
TEST_F(PanelTest, AKeyColourOfPureGreenNarrowsTheThresholds)
{
    for (int green : {255, 254}) {
        SCOPED_TRACE(green);
        WindowItem *window = prepareWindow({}, 0);
        // The colour is put into the record before the window is selected, because the selection
        // is what fills the page from it. Nothing may be written, since the new limits come from
        // showing the window and not from an edit.
        StateModel::StitchingWindow *record = window->windowModel()->getStitchWindowInfo();
        record->setBkgRValue(0);
        record->setBkgGValue(green);
        record->setBkgBValue(0);
        selectItems({window});
        openPage(AdvancePage);
        AdvanceWidget *page = panel->advancePage();
        EXPECT_EQ(page->rgbEdit()->text(), green == 255 ? "#00ff00" : "#00fe00");
        EXPECT_DOUBLE_EQ(page->bkgThresholdSpin()->maximum(), green == 255 ? 0.4 : 100.0);
        EXPECT_DOUBLE_EQ(page->foreThresholdSpin()->minimum(), green == 255 ? 15.0 : 0.0);
        EXPECT_TRUE(writes().isEmpty());
        // The next pass prepares a window of its own and adds the device again, so the list has to
        // be empty by then.
        devices.clear();
    }
}

// The last argument sets the device to bypass mode. The window can still be selected, but its
// width, cut and light editors are locked, and the transparency is shown as 100 without an edit
// having set it.
TEST_F(PanelTest, BypassModeDisablesCutSizeAndImageQualityAndShowsFullTransparency)
{
    WindowItem *window = prepareWindow({}, 0, 1);
    selectItems({window});
    openPage(ImageQualityPage);
    LayoutPropertyWidget *page = panel->layoutPage();
    EXPECT_FALSE(page->getIsCut());
    EXPECT_FALSE(page->windowRectEditor()->widthBox()->isEnabled());
    EXPECT_FALSE(page->cutEditor()->isEnabled());
    EXPECT_FALSE(panel->imageQualityPage()->lightEditor()->isEnabled());
    EXPECT_EQ(panel->imageQualityPage()->transparentControl()->getSpinBoxValue(), 100);
}

// The state is a static value of the scene, so setting it does not tell the panel anything; the
// call that follows makes the panel look at it again. Because the value is shared by all scenes,
// it is set back to normal before the test ends.
TEST_F(PanelTest, AFrozenProgramInSpliceModeDisablesThePanel)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    GraphicsScene::setPvwPgmValue(GraphicsScene::PvwPgmFrozen);
    panel->setPgmStatueChanged();
    EXPECT_FALSE(panel->layoutPage()->isEnabled());
    GraphicsScene::setPvwPgmValue(GraphicsScene::PvwPgmNormal);
    panel->setPgmStatueChanged();
    EXPECT_TRUE(panel->layoutPage()->isEnabled());
}

TEST_F(PanelTest, CollapsingLeavesATwentyPixelStripWithTheExpandArrow)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    // The width the plug-in gives the panel at start.
    splitter->setSizes({splitter->width() - 310, 310});
    QCoreApplication::processEvents();
    auto *pages = panel->findChild<QScrollArea *>();
    ASSERT_NE(pages, nullptr);
    const bool cutBefore = pages->horizontalScrollBar()->isVisible();
    const int widthBefore = splitter->sizes().at(1);
    // Collapsing swaps two frames: the content is hidden and the side strip is shown in its place.
    // The content stays a child of the panel, and the splitter gives the panel just the width of
    // the strip.
    QTest::mouseClick(panel->shrinkButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->sideFrame()->isVisible());
    EXPECT_FALSE(panel->contentFrame()->isVisible());
    EXPECT_EQ(panel->contentFrame()->parentWidget(), panel.get()) << "the content keeps its parent";
    EXPECT_EQ(splitter->sizes().at(1), PropertyFrame::kSideWidth);
    EXPECT_TRUE(panel->hasSideBarShower());
    EXPECT_FALSE(panel->hasSideBarContent());
    QTest::mouseClick(panel->sideButton(), Qt::LeftButton);
    // The splitter and the scroll area take their new sizes while events are processed. Reading
    // them straight after the click could still give the collapsed layout.
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->contentFrame()->isVisible());
    EXPECT_FALSE(panel->sideFrame()->isVisible());
    EXPECT_EQ(splitter->sizes().at(1), widthBefore) << "back as wide as before";
    // The width alone does not prove that the layout came back. A horizontal scroll bar that was
    // not there before would show that the pages no longer fit into the same width.
    EXPECT_EQ(pages->horizontalScrollBar()->isVisible(), cutBefore) << "the pages are cut as they were not";
    panel->closeSideWidget();
    EXPECT_TRUE(panel->hasSideBarContent());
}

// The panel sits in the centre splitter; once finished its content is detached (shown
// nowhere) with the side strip up, and still freed with the panel.
TEST_F(PanelTest, TheSplitterIsThePanelsParentAndAFinishedPanelStillFreesItsContent)
{
    capability({});
    build();
    EXPECT_EQ(panel->getParentSplitter(), splitter.get()) << "the plug-in's splitter";
    // The splitter is found through the parent window, so without a parent window there is none.
    // The plug-in is set again before the panel is finished, which returns the panel to its normal
    // surroundings for the second half of the test.
    panel->setParentWindow(nullptr);
    EXPECT_EQ(panel->getParentSplitter(), nullptr) << "no plug-in, no splitter";
    panel->setParentWindow(plugin.get());
    QPointer<QFrame> content = panel->contentFrame();
    panel->slot_OnFinished();
    // A widget without a parent is not deleted by Qt together with the panel. From here on the
    // panel itself has to free the content, which the QPointer shows once the panel is gone.
    EXPECT_EQ(content->parent(), nullptr);
    EXPECT_FALSE(content->isVisible());
    EXPECT_TRUE(panel->sideFrame()->isVisible());
    panel.reset();
    EXPECT_TRUE(content.isNull()) << "the detached content goes with its panel";
}

// Each forwarder reaches its own page: a value set through the panel is what that page
// then holds (where the page keeps one), and the panel reads back what the page says.
TEST_F(PanelTest, TheForwardersReachTheirPage)
{
    capability({});
    build();
    PropertyFrame *p = panel.get();
    ImageQualityWidget *quality = p->imageQualityPage();
    AdvanceWidget *advance = p->advancePage();
    LayoutPropertyWidget *layout = p->layoutPage();
    ASSERT_TRUE(quality && advance && layout);
    // One row per forwarder: set goes through the panel, page asks the page directly, and panel
    // asks for the same value through the panel. An empty expected value means that the page keeps
    // none, and then the two readings are only compared with each other.
    struct Case
    {
        const char *name;
        std::function<void()> set;
        std::function<QVariant()> page;
        std::function<QVariant()> panel;
        QVariant expected;
    };
    // Four different numbers, so that a forwarder that swapped two parts of the rectangle would be
    // noticed. The same rectangle does for the three rectangle values.
    const QRect r(3, 5, 7, 9);
    const std::vector<Case> cases = {
        {"tonal", [&] { p->setTonalValue(37); }, [&] { return quality->getTonalValue(); },
         [&] { return p->getTonalValue(); }, 37},
        {"saturation", [&] { p->setSaturationValue(41); }, [&] { return quality->getSaturationValue(); },
         [&] { return p->getSaturationValue(); }, 41},
        {"contrast", [&] { p->setContrastRect(r); }, [&] { return quality->getContrastRect(); },
         [&] { return p->getContrastRect(); }, r},
        {"light", [&] { p->setLightRect(r); }, [&] { return quality->getLightRect(); },
         [&] { return p->getLightRect(); }, r},
        {"temperature", [&] { p->setTemperatureRect(r); }, [&] { return quality->getTemperatureRect(); },
         [&] { return p->getTemperatureRect(); }, r},
        {"border", [&] { p->setIsShowBorder(true); }, [&] { return advance->getIsShowBorder(); },
         [&] { return p->getIsShowBorder(); }, true},
        // The advance page keeps no transparency or height of its own.
        {"transparency", [&] { p->setIsEnableTransparency(true); }, [&] { return advance->getIsEnableTransparency(); },
         [&] { return p->getIsEnableTransparency(); }, {}},
        {"border width", [&] { p->setWidthValue(6); }, [&] { return advance->getWidthValue(); },
         [&] { return p->getWidthValue(); }, 6},
        {"border height", [&] { p->setHeightValue(4); }, [&] { return advance->getHeightValue(); },
         [&] { return p->getHeightValue(); }, {}},
        // Shape 2 is the selector's entry 3, after the entry without shape.
        {"shape", [&] { p->setPolygon(2); }, [&] { return advance->getPolygon(); }, [&] { return p->getPolygon(); }, 3},
        {"cut", [&] { p->setIsCut(true); }, [&] { return layout->getIsCut(); }, [&] { return p->getIsCut(); }, true},
    };
    for (const Case &c : cases) {
        // The rows run on one panel without resetting it in between, so each starts from what the
        // earlier ones have set.
        c.set();
        if (c.expected.isValid()) {
            EXPECT_EQ(c.page(), c.expected) << c.name << " on its page";
        }
        EXPECT_EQ(c.panel(), c.page()) << c.name << " read through the panel";
    }
}

// The reference sizes are set by hand, so the mask is scaled from 1000 x 500 and not from the
// window's real size. Halving both sides turns the origin (10, 10) into (5, 5) and the size 100 x
// 50 into 50 x 25, which ends at 5 + 50 - 1 = 54 and 5 + 25 - 1 = 29.
TEST_F(PanelTest, AMaskFollowsAResizeByTheRatioOfTheSizes)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    LayoutPropertyWidget *page = panel->layoutPage();
    page->setOriMaskWindowRect(QRect(0, 0, 1000, 500));
    page->setOriMaskRect(QRect(QPoint(10, 10), QPoint(109, 59)));
    emit page->signal_OnWindowRectValueChanged(QRect(100, 50, 500, 250));
    EXPECT_EQ(page->getMaskRect(), QRect(QPoint(5, 5), QPoint(54, 29)));
    EXPECT_DOUBLE_EQ(window->getwidth(), 500.0);
}

TEST_F(PanelTest, AStoredMaskIsScaledFromWhatTheSelectionShowedNotLost)
{
    WindowItem *window = prepareWindow({}, 0);
    StateModel::StitchingWindow *record = window->windowModel()->getStitchWindowInfo();
    // The record must be filled before the window is selected, because the selection takes the
    // stored mask and the window size of that moment as the reference for later scaling.
    record->setMask(QRect(10, 20, 30, 40)); // top 10, bottom 20, left 30, right 40
    record->setMaskSwitch(false);
    selectItems({window});
    typeInto(panel->layoutPage()->windowRectEditor()->widthBox(), 480); // half as wide, as high
    // The stored rectangle holds distances from the edges, not a position and a size. Halving the
    // width from 960 to 480 halves left and right, 30 to 15 and 40 to 20, while top 10 and bottom
    // 20 stay because the height has not changed.
    EXPECT_EQ(record->getMask(), QRect(10, 20, 15, 20));
}

// With the width unchanged, a resize dragged on the canvas moves the mask's origin by the
// height ratio and keeps its far corners (a mask switched on is also sent); a height typed
// into the panel keeps its size.
TEST_F(PanelTest, WithTheWidthKeptACanvasResizeKeepsTheMasksFarCornersAndAPanelEditItsSize)
{
    // Both pointers are declared outside the loop because the steps after it go on with the window
    // of the last pass, the one with the mask switched on.
    WindowItem *window = nullptr;
    StateModel::StitchingWindow *record = nullptr;
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "mask on" : "mask off");
        devices.clear();
        window = prepareWindow({}, 0);
        record = window->windowModel()->getStitchWindowInfo();
        record->setMask(QRect(10, 20, 30, 40)); // top 10, bottom 20, left 30, right 40
        record->setMaskSwitch(on);
        selectItems({window});
        ASSERT_EQ(QSizeF(window->getwidth(), window->getheight()), QSizeF(960, 540));
        sink.calls.clear();

        // The operator drags the bottom edge up to half the height.
        view->centerOn(QPointF(580, 455));
        const QPoint from = view->mapFromScene(window->mapToScene(QPointF(480, 539)));
        const QPoint to = view->mapFromScene(window->mapToScene(QPointF(480, 269)));
        ASSERT_TRUE(view->viewport()->rect().contains(from) && view->viewport()->rect().contains(to));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        // Checks that the press was taken as a grip on the edge. If it had missed the edge, the
        // moves that follow would not be a resize and the later failures would be misleading.
        ASSERT_EQ(window->resizeZone(), 8) << "the press is on the bottom edge";
        for (int step = 1; step <= 3; ++step) {
            // The moves go in thirds of the way, and the last one lands exactly on the target.
            // Each event names the left button as still held, which marks the movement as a drag.
            QMouseEvent move(QEvent::MouseMove, from + (to - from) * step / 3, Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(view->viewport(), &move);
        }
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
        ASSERT_EQ(QSizeF(window->getwidth(), window->getheight()), QSizeF(960, 270));
        EXPECT_EQ(panel->layoutPage()->getWindowRect().height(), 270) << "the panel followed the canvas";
        // Origin (5, 10); right 10 + 30 - 1 and bottom 20 + 40 - 1 as they were.
        EXPECT_EQ(record->getMask(), QRect(QPoint(5, 10), QPoint(39, 59)));
        EXPECT_EQ(panel->layoutPage()->getMaskRect(), record->getMask());
        // The stored mask changes in both passes, but the mask write is expected only when the
        // mask is switched on. On failure the message lists what was sent.
        EXPECT_EQ(writes().contains(QStringLiteral("(28, 32)")), on) << writes().join(' ').toStdString();
    }

    // Shown again, the stored mask is the reference; typing the height back doubles the
    // origin and keeps the extent 35 x 50.
    selectItems({});
    selectItems({window});
    typeInto(panel->layoutPage()->windowRectEditor()->heightBox(), 540);
    ASSERT_DOUBLE_EQ(window->getheight(), 540.0);
    EXPECT_EQ(record->getMask(), QRect(10, 20, 35, 50));
}

TEST_F(PanelTest, AfterASourceSwitchACutWiderThanTheInputSpansItFromZero)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    WindowModel *model = window->windowModel();
    // Replaces the window's input by one of 800 x 600: the existing record is copied, its EDID
    // data is exchanged, and the copy is given back to the model for the same device.
    StateModel::InputPropertyData record = model->getInputInfoList().first();
    record.setEDIDData(inputRecord(3, 1, 1, QSize(800, 600)).getEDIDData());
    model->addDeviceBaseInput(devices.first(), record);
    // The cut is set after the input has changed and does not fit it: 1000 is wider than 800. The
    // signal then makes the panel correct it. Sideways it becomes 0 to 800, while vertically 50 +
    // 500 = 550 stays within 600 and is left alone.
    model->setCutRect(QRect(100, 50, 1000, 500));
    emit window->signal_windowSwitchSignalInfo(window);
    EXPECT_EQ(model->getCutRect(), QRect(0, 50, 800, 500)) << "the height fits and is kept";
    EXPECT_EQ(model->getMaxCropRect().x(), 0) << "not 800 - 1000";
    EXPECT_EQ(panel->getCutRect(), QRect(0, 50, 800, 500));
}

// Switching the shadow on gives the window a graphics effect, and switching it off removes the
// effect again. In between, each changed value is stored in the window's record and sent by
// itself, so two edits make two writes of the same kind.
TEST_F(PanelTest, ShadowEditsGoToTheWindowAndItsShadow)
{
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    panel->slot_OnShowShadowChanged(true);
    EXPECT_NE(window->graphicsEffect(), nullptr);
    // Drops the write of the switch, so that the list below holds the two value edits alone.
    sink.calls.clear();
    panel->slot_OnShadowXValueChanged(12);
    panel->slot_OnShadowBlurChanged(7);
    const StateModel::StitchingWindow *record = window->windowModel()->getStitchWindowInfo();
    EXPECT_EQ(record->getShadowXValue(), 12);
    EXPECT_EQ(record->getShadowBlurWidth(), 7);
    EXPECT_EQ(writes(), QStringList({"(29, 8)", "(29, 8)"}));
    panel->slot_OnShowShadowChanged(false);
    EXPECT_EQ(window->graphicsEffect(), nullptr);
}

TEST_F(PanelTest, ACutIsRescaledWithItsInput)
{
    // The input is a fixed-point number with 16 fractional bits: 62914560 / 65536 = 960. The two
    // other values lie on either side of one half, where 0x8000 is rounded up to 1 and 0x7fff down
    // to 0.
    EXPECT_EQ(PropertyFrame::roundConvert(62914560), 960);
    EXPECT_EQ(PropertyFrame::roundConvert(0x8000), 1);
    EXPECT_EQ(PropertyFrame::roundConvert(0x7fff), 0);
    WindowItem *window = prepareWindow({}, 0);
    selectItems({window});
    WindowModel *model = window->windowModel();
    // The old input size is given as the reference and the cut takes its middle half: it starts at
    // 480 of 1920 and is 960 wide.
    model->setMaxCropRect(QRect(0, 0, 1920, 1080));
    model->setCutRect(QRect(480, 0, 960, 1080));
    StateModel::InputPropertyData wide = inputRecord(3, 1, 1, QSize(3840, 2160));
    StateModel::InputPropertyData record = model->getInputInfoList().first();
    record.setEDIDData(wide.getEDIDData());
    model->addDeviceBaseInput(devices.first(), record);
    ASSERT_EQ(model->getInputSize(), QSize(3840, 2160));
    // The new input is twice as wide, so the cut keeps its share of the picture: 480 x 3840 / 1920
    // = 960 for the start and 960 x 2 = 1920 for the width. The panel has to show the new cut as
    // well.
    panel->slot_inputSolutionChanged(window);
    EXPECT_EQ(model->getCutX(), 960);
    EXPECT_EQ(model->getCutwidth(), 1920);
    EXPECT_EQ(panel->getCutRect().x(), 960);
}

// An edit is applied to the window before it is known whether the devices can take it. If the
// write-back refuses, the window and the panel have to return to the old rectangle together, since
// otherwise the screen would show a place the devices do not have.
TEST_F(PanelTest, ASplicedMoveThatTheWriteBackRefusesIsTakenBackAndNothingIsSent)
{
    capability({});
    addDevice(QStringLiteral("COM1"), 0);
    addDevice(QStringLiteral("COM2"), 0);
    const QList<StateModel::DeviceBaseInfo> both = devices;
    devices = {both.first()};
    select();
    build();
    WindowItem *window = openWindow();
    ASSERT_NE(window, nullptr);
    devices = both;
    select();
    selectItems({window});
    // Read after the selection, so it is the rectangle the panel really shows, and it serves as
    // the reference for the panel, the item's position and its width.
    const QRect before = panel->getWindowRect();
    sink.calls.clear();
    // Off every device of the group: the write-back refuses it as a whole.
    emit panel->layoutPage()->signal_OnWindowRectValueChanged(QRect(15000, 15000, 400, 300));
    EXPECT_EQ(panel->getWindowRect(), before);
    EXPECT_EQ(window->pos(), QPointF(before.topLeft()));
    EXPECT_DOUBLE_EQ(window->getwidth(), double(before.width()));
    EXPECT_TRUE(writes().isEmpty());
}

TEST_F(PanelTest, ResettingTheBorderMakesItRedTwoPixelsAndOff)
{
    WindowItem *window = prepareWindow({}, 0);
    // The window starts with the border on and a width of 5, so that both the switch and the width
    // really change with the reset and their signals are sent.
    window->setBorderSwitch(true);
    window->setBorderWidth(5);
    selectItems({window});
    openPage(AdvancePage);
    QStringList order;
    AdvanceWidget *page = panel->advancePage();
    // The three handlers write into one list, which shows the order across different signals;
    // separate spies would give only the counts. The switch appears as 0 because a false value is
    // formatted as a number.
    QObject::connect(page, &AdvanceWidget::signal_OnWidthValueChanged, page, [&](int w) { order << QString("width %1").arg(w); });
    QObject::connect(page, &AdvanceWidget::signal_OnShowBorderChanged, page, [&](bool on) { order << QString("border %1").arg(on); });
    QObject::connect(page, &AdvanceWidget::signal_OnResetBorder, page, [&] { order << "reset"; });
    QTest::mouseClick(page->borderResetButton(), Qt::LeftButton);
    // The width and the switch are reported before the reset itself, so a handler of the reset
    // signal runs when these two have already been announced.
    EXPECT_EQ(order, QStringList({"width 2", "border 0", "reset"}));
    EXPECT_FALSE(window->getBorderSwitch());
    EXPECT_TRUE(window->getIsOutBorder());
    // The reset covers both sets of values, inner and outer. The window keeps them separately, so
    // a reset of just the active one would leave the other with its old look.
    EXPECT_EQ(window->getBorderWidth(), 2);
    EXPECT_EQ(window->getInBorderWidth(), 2);
    EXPECT_EQ(window->getBorderColor(), QColor(255, 0, 0));
    EXPECT_EQ(window->getInBorderColor(), QColor(255, 0, 0));
    EXPECT_TRUE(page->borderColorButton()->styleSheet().contains("rgb(255,0,0)"));
    EXPECT_TRUE(writes().contains("(28, 4096)"));
}

// The outer width is 6 and the inner one 3, so the shown number tells which set it comes from.
// After switching back the page still shows 3, and the window must keep its 6: changing the side
// is not an edit of the width.
TEST_F(PanelTest, ChoosingOuterOrInnerShowsTheInnerValuesWithoutWritingThemBack)
{
    WindowItem *window = prepareWindow({}, 0);
    window->setBorderSwitch(true);
    window->setIsOutBorder(true);
    window->setBorderWidth(6);
    window->setInBorderWidth(3);
    window->setInBorderColor(QColor(0, 0, 255));
    selectItems({window});
    openPage(AdvancePage);
    QTest::mouseClick(panel->advancePage()->innerRadio(), Qt::LeftButton);
    EXPECT_FALSE(window->getIsOutBorder());
    EXPECT_EQ(panel->advancePage()->getWidthValue(), 3);
    QTest::mouseClick(panel->advancePage()->outerRadio(), Qt::LeftButton);
    EXPECT_TRUE(window->getIsOutBorder());
    EXPECT_EQ(panel->advancePage()->getWidthValue(), 3);
    EXPECT_EQ(window->getBorderWidth(), 6) << "the outer width is not overwritten by the shown inner width";
}

} // namespace


namespace {

// Adds overlay items to the window fixture. The item gets its model and type before it is put into
// the scene, and its position and size afterwards, when it is already part of the canvas.
class PanelItemsTest : public PanelTest
{
protected:
    OSDItem *addOsd(int osdType, QRectF rect, int number = 2)
    {
        auto *item = new OSDItem;
        StateModel::ImageControlData control;
        control.setOsdType(osdType == Programming::OSD_TYPE_TEXT ? 1 : 0);
        control.setOsdSwitch(true);
        StateModel::ImageFileData file;
        // The model is tied to the first device of the fixture, so a test has to add a device
        // before it calls this helper.
        auto *model = new OSDModel(devices.first(), control, file, 0);
        model->setOsdNo(number);
        item->setModel(model);
        item->setOsdType(Programming::OSD_TYPE(osdType));
        // From here on the scene owns the item, as Qt does for every item added to a scene, so the
        // tests must not delete it.
        scene->addItem(item);
        item->setPos(rect.topLeft());
        item->setWidth(rect.width());
        item->setHeight(rect.height());
        return item;
    }
};

// A list with two different kinds of items is worked through in order, and the last entry decides
// what the panel shows. The window's own pages disappear with it, so the logo leaves no tab at
// all.
TEST_F(PanelItemsTest, ALogoIsTitledLogoHasOnlyTheLayoutPageAndIsHighlightedByItsNumber)
{
    WindowItem *window = prepareWindow();
    OSDItem *logo = addOsd(Programming::OSD_TYPE_LOGO, QRectF(10, 10, 200, 100), 5);
    selectItems({window, logo});
    EXPECT_EQ(panel->titleName(), "LOGO");
    EXPECT_EQ(panel->currentOsdItem(), logo);
    EXPECT_EQ(panel->currentWindowItem(), nullptr) << "the window of the same list is forgotten";
    EXPECT_EQ(shownTabs(*panel), QList<bool>({false, false, false}));
    EXPECT_EQ(int(StateModel::ScenesDataModel::getInstance()->getHighLightselectItermType()), 3);
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getHighLightselectItermId(), 5);
    // The highlight is sent while the list is being worked through, once for the window and once
    // for the logo. The type and number read above are those of the last one.
    EXPECT_EQ(writes(), QStringList({"(48, 3)", "(48, 3)"})) << "one highlight per entry";
    panel->reTranslateUI();
    EXPECT_EQ(panel->titleName(), "LOGO");
}

// The device supports highlighting but has work mode 0, so selecting the text sends nothing. The
// text controls belong to the layout page and are shown for this kind of item.
TEST_F(PanelItemsTest, ATextOsdShowsItsTextControlsAndMayBe4096High)
{
    capability({{"IsImageQuality", "true"}}, {{"SupportItermHighLight", "true"}});
    addDevice(QStringLiteral("COM1"), 0);
    select();
    build();
    OSDItem *text = addOsd(Programming::OSD_TYPE_TEXT, QRectF(0, 0, 400, 100));
    // Set before the selection, so that the size box has to take its 40 from the item.
    text->setTextSize(40);
    selectItems({text});
    EXPECT_EQ(panel->titleName(), "OSD");
    EXPECT_FALSE(panel->layoutPage()->textFrame()->isHidden());
    EXPECT_EQ(panel->layoutPage()->textSizeSpin()->value(), 40);
    EXPECT_EQ(panel->layoutPage()->windowRectEditor()->getHeightMaxValue(), 4096);
    EXPECT_TRUE(writes().isEmpty());

    // Text edits are kept on the layer until applied.
    QSignalSpy applied(text, &Programming::IGraphicsItem::signal_itemRectfChanged);
    panel->layoutPage()->textSizeSpin()->setValue(60);
    EXPECT_EQ(text->getTextSize(), 60);
    EXPECT_EQ(applied.count(), 0);
    QTest::mouseClick(panel->layoutPage()->textApplyButton(), Qt::LeftButton);
    EXPECT_EQ(applied.count(), 1);
}

TEST_F(PanelItemsTest, ATextOsdPageKeepsItsCaptionsWholeInBothLanguages)
{
    // The style sheet sets the look of the controls and so decides how much room a caption has.
    // The check is therefore made with the application's own sheet.
    LumeoResource::applyApplicationStyleSheet(qApp);
    for (const char *language : {"en", "zh_CN"}) {
        QTranslator panelTexts;
        QTranslator widgetTexts;
        ASSERT_TRUE(panelTexts.load(QStringLiteral("stagedesk_") + QLatin1String(language),
                                    QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        ASSERT_TRUE(widgetTexts.load(QStringLiteral("lumeowidgets_") + QLatin1String(language),
                                     QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        // Both catalogues are installed before the panel is built, so its texts are created in the
        // language under test. They are taken out again at the end of the pass, before the two
        // local translators go out of scope.
        QCoreApplication::installTranslator(&panelTexts);
        QCoreApplication::installTranslator(&widgetTexts);
        devices.clear();
        capability({{"IsImageQuality", "true"}}, {{"SupportItermHighLight", "true"}});
        addDevice(QStringLiteral("COM1"), 0);
        select();
        build();
        OSDItem *text = addOsd(Programming::OSD_TYPE_TEXT, QRectF(0, 0, 400, 100));
        selectItems({text});
        ASSERT_FALSE(panel->layoutPage()->textFrame()->isHidden());
        QCoreApplication::processEvents();
        panel->grab().save(WidgetTest::screenshotDir()
                           + QStringLiteral("/panel_text_%1.png").arg(QLatin1String(language)));
        // The cut captions are joined into one string, so a failure names them all at once. An
        // empty string means that none was cut.
        EXPECT_EQ(WidgetTest::cutCaptions(panel.get()).join(QStringLiteral("; ")).toStdString(), "") << language;
        QCoreApplication::removeTranslator(&widgetTexts);
        QCoreApplication::removeTranslator(&panelTexts);
    }
    // The style sheet belongs to the application object, which the other tests share, so it is
    // taken off again.
    qApp->setStyleSheet(QString());
}

TEST_F(PanelItemsTest, ADeviceItemIsTitledByItsScreenAndKeepsItsSize)
{
    capability({});
    addDevice(QStringLiteral("COM1"), 0);
    select();
    build();
    auto *device = new DeviceItem(scene->getDeviceItemManager());
    // The model and the item both get the size 1920 x 1080. The model describes the screen at the
    // origin, which is also the position the edit below asks for.
    auto *model = new DeviceModel(devices.first());
    model->setPos(QPointF(0, 0));
    model->setWidth(1920);
    model->setHeigth(1080);
    device->setModel(model);
    device->setText(QStringLiteral("Screen1"));
    scene->addItem(device);
    device->setWidth(1920);
    device->setHeight(1080);
    selectItems({device});
    EXPECT_EQ(panel->titleName(), "Output Screen Screen1");
    EXPECT_EQ(panel->layoutPage()->controlType(), LayoutPropertyWidget::LAYOUT_TYPE_DEVICE);
    EXPECT_FALSE(panel->layoutPage()->windowRectEditor()->widthBox()->isEnabled());
    QSignalSpy moved(device, &Programming::IGraphicsItem::signal_itemRectfChanged);
    // The rectangle has a new size but the old position. A device item takes its size from its
    // screen, so the size is ignored, and without a change of position no move is reported.
    emit panel->layoutPage()->signal_OnWindowRectValueChanged(QRect(0, 0, 800, 600));
    EXPECT_EQ(moved.count(), 0) << "the same position: nothing moves";
    EXPECT_DOUBLE_EQ(device->getwidth(), 1920.0);
}

} // namespace

namespace {

// Only outputs that lie wholly to the right of those the window touches count as room for a clone,
// and together they must be at least as wide as the window.
TEST_F(PanelTest, ACloneMayBeMadeOnlyWhereTheOutputsRightOfTheWindowHaveRoom)
{
    StateModelTest::resetModels(
        {{QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2,
          {{QStringLiteral("windowProperty"),
            {{"WindowMinWidth", "64"}, {"WindowMinHeight", "64"}, {"WindowMaxWidth", "7680"}, {"WindowMaxHeight", "2160"},
             {"WindowLeftX", "0"}, {"WindowRightX", "7616"}, {"WindowUpY", "0"}, {"WindowDownY", "1016"},
             {"AnyPositionWindow", "true"}, {"WindowCount", "16"}, {"IsClone", "true"}, {"windowCountOfClone", "4"}}},
           {QStringLiteral("outputProperty"), {{"OutputSwitch", "true"}}}}}});
    StateModel::DeviceBaseInfo device = addDevice(QStringLiteral("COM1"), 0);
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    StateModel::OutputMosaicInfo mosaic;
    QList<StateModel::OutputInfo> outputs;
    // Four outputs of 1920 pixels side by side start at 0, 1920, 3840 and 5760, which makes one
    // row 7680 pixels wide.
    for (int i = 0; i < 4; ++i)
        outputs.append(StateModel::OutputInfo(QPoint(i * 1920, 0), QSize(1920, 1080), StateModel::InputInfo()));
    mosaic.setOutputInfoList(outputs);
    mosaic.setRow(1);
    mosaic.setColumn(4);
    control->setOutputMosaicInfo(mosaic);
    select();
    build();
    WindowItem *window = openWindow();
    ASSERT_NE(window, nullptr);
    selectItems({window});
    const struct
    {
        const char *what;
        QRect rect;
        bool allowed;
    } rows[] = {
        {"on outputs 1 and 2, no wider than outputs 3 and 4", QRect(1000, 0, 1500, 540), true},
        {"on outputs 2 and 3, wider than output 4", QRect(1930, 0, 3000, 540), false},
        {"ending on output 4, the end of the row", QRect(6000, 0, 1000, 540), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        window->setPos(row.rect.topLeft());
        window->setSize(QSizeF(row.rect.size()), false);
        EXPECT_EQ(panel->isCloneWindowEnable(), row.allowed);
    }
}

} // namespace

// The default window is used, whose capability offers both optional pages, so three tabs exist in
// either language and all of them can be opened.
TEST_F(PanelTest, EveryPageKeepsItsCaptionsWholeInBothLanguages)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    for (const char *language : {"en", "zh_CN"}) {
        QTranslator panelTexts;
        QTranslator widgetTexts;
        ASSERT_TRUE(panelTexts.load(QStringLiteral("stagedesk_") + QLatin1String(language),
                                    QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        ASSERT_TRUE(widgetTexts.load(QStringLiteral("lumeowidgets_") + QLatin1String(language),
                                     QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&panelTexts);
        QCoreApplication::installTranslator(&widgetTexts);
        devices.clear();
        WindowItem *window = prepareWindow();
        selectItems({window});
        ASSERT_EQ(panel->tabButtons().size(), 3);
        for (int page = 0; page < 3; ++page) {
            QTest::mouseClick(panel->tabButtons().at(page), Qt::LeftButton);
            // The newly shown page is laid out while events are processed. Without this the
            // picture and the measured captions could still belong to the layout before.
            QCoreApplication::processEvents();
            panel->grab().save(WidgetTest::screenshotDir()
                               + QStringLiteral("/panel_%1_%2.png").arg(QLatin1String(language)).arg(page));
            EXPECT_EQ(WidgetTest::cutCaptions(panel.get()).join(QStringLiteral("; ")).toStdString(), "")
                << language << " page " << page;
        }
        QCoreApplication::removeTranslator(&widgetTexts);
        QCoreApplication::removeTranslator(&panelTexts);
    }
    qApp->setStyleSheet(QString());
}

namespace {

// A catalogue with one entry per (context, text).
class Catalogue : public QTranslator
{
public:
    // Has to be filled before the catalogue is installed, because Qt asks isEmpty() at that
    // moment.
    QMap<QPair<QString, QString>, QString> entries;
    // The base class judges by loaded translation files, of which there are none here. Qt does not
    // announce a language change for a translator that calls itself empty, so the answer must come
    // from the entries.
    bool isEmpty() const override { return entries.isEmpty(); }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A pair that is not listed gives a null string. Qt then goes on to the other translators
        // and finally to the source text, so unlisted texts stay as they are.
        return entries.value({QLatin1String(context), QLatin1String(source)});
    }
};

} // namespace

// After a language change the page names come from the panel's own context and the window
// title's word from the window's context; the same words in other contexts change nothing.
TEST_F(PanelTest, ALanguageChangeTakesThePageNamesFromThePanelsContext)
{
    WindowItem *window = prepareWindow();
    selectItems({window});
    ASSERT_EQ(panel->tabButtons().size(), 3);
    Catalogue catalogue;
    // The last three entries are traps: they hold the same words under other contexts. If a text
    // were looked up in the wrong context, the words "wrong context" would appear in the result.
    catalogue.entries = {{{"PropertyFrame", "Layout"}, "Disposition"},
                         {{"PropertyFrame", "ImageQuality"}, "Qualite"},
                         {{"PropertyFrame", "Advance"}, "Avance"},
                         {{"WindowWidgetTranslate", "Layer"}, "Couche"},
                         {{"PropertyFrame", "Layer"}, "wrong context"},
                         {{"LayoutPropertyWidget", "Layout"}, "wrong context"},
                         {{"StageDeskTranslate", "ImageQuality"}, "wrong context"}};
    QCoreApplication::installTranslator(&catalogue);
    // QApplication passes the language change on to the windows as posted events, so the new texts
    // are in place only after these have been processed.
    QCoreApplication::processEvents();
    QStringList tabs;
    for (QPushButton *b : panel->tabButtons())
        tabs.append(b->text());
    EXPECT_EQ(tabs, (QStringList{"Disposition", "Qualite", "Avance"}));
    EXPECT_EQ(panel->titleName(), "Couche1") << "the word and the number, nothing after";

    // Taking the catalogue out is a language change of its own. The texts must fall back to their
    // source words, which shows that the panel translates from the source each time and not from
    // what it last showed.
    QCoreApplication::removeTranslator(&catalogue);
    QCoreApplication::processEvents();
    tabs.clear();
    for (QPushButton *b : panel->tabButtons())
        tabs.append(b->text());
    EXPECT_EQ(tabs, (QStringList{"Layout", "ImageQuality", "Advance"}));
    EXPECT_EQ(panel->titleName(), "Layer1");
}

namespace {

// What a page shows: for each control in order, whether it shows, whether it takes input,
// and its texts, values and colours. A drop-down list is left out: it takes the state of
// its box when the box takes input.
QStringList shownState(QWidget *page)
{
    QStringList out;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // The list of a combo box opens in a window of its own, although it is a descendant of the
        // page; this skips it.
        if (w->window() != page->window())
            continue;
        // isVisibleTo(page) tells whether the control would show if the page did, so the result
        // does not depend on the page being in front at the moment.
        QStringList line{QLatin1String(w->metaObject()->className()), w->isVisibleTo(page) ? "shown" : "hidden",
                         w->isEnabled() ? "enabled" : "disabled", w->styleSheet()};
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            line << b->text() << (b->isChecked() ? "checked" : "unchecked");
        if (auto *l = qobject_cast<QLabel *>(w))
            line << l->text();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            line << e->text();
        if (auto *s = qobject_cast<QAbstractSlider *>(w))
            line << QString("%1 in %2..%3").arg(s->value()).arg(s->minimum()).arg(s->maximum());
        if (auto *s = qobject_cast<QSpinBox *>(w))
            line << QString("%1 in %2..%3").arg(s->value()).arg(s->minimum()).arg(s->maximum());
        if (auto *s = qobject_cast<QDoubleSpinBox *>(w))
            line << QString("%1 in %2..%3").arg(s->value()).arg(s->minimum()).arg(s->maximum());
        // A selector is described by its current index and by every entry with its text and flags,
        // so an entry that is locked on one page but free on the other counts as a difference.
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            line << QString::number(c->currentIndex());
            for (int i = 0; i < c->count(); ++i)
                line << c->itemText(i) + "/" + c->itemData(i, AdvanceWidget::kItemFlagsRole).toString();
        }
        out << line.join(QStringLiteral(" | "));
    }
    return out;
}

// Fixture for pages that are filled while they are hidden. Its two windows differ in the values
// shown on the image quality and advance pages, so a page that kept the first window's values is
// recognised when the second is selected.
class HiddenPagesTest : public PanelTest
{
protected:
    // Two windows with different looks on one device, in splice mode (nothing is highlighted).
    // With builtAtStart the pages are opened as soon as the panel has its controls.
    void prepareTwo(const Attributes &extra, int deviceMode, bool builtAtStart = false)
    {
        devices.clear();
        capability(Attributes{{"IsImageQuality", "true"}, {"IsAdvance", "true"}, {"IsBorder", "true"},
                              {"SpecialShaped", "true"}, {"imgCut", "true"}, {"IsFlipHorizontalVertical", "true"},
                              {"IsTransparent", "true"}, {"IsMonochromaInvertColor", "true"}, {"IsBKGEnable", "true"}}
                   + extra);
        addDevice(QStringLiteral("COM1"), 0, deviceMode);
        select();
        // The two ways differ only in the moment at which the pages are first opened. The layout
        // page is opened last, so that the other two are hidden again when the windows are created
        // and the test begins.
        if (builtAtStart)
            build([this] {
                openPage(ImageQualityPage);
                openPage(AdvancePage);
                openPage(LayoutPage);
            });
        else
            build();
        first = openWindow(QPointF(100, 50));
        second = openWindow(QPointF(2000, 1200));
        // Ends this helper only, not the test that called it, since an ASSERT returns from the
        // function it stands in.
        ASSERT_TRUE(first && second);
        look(first, 30, true, CommonType::EM_WINDOW_WHIRL_NORMAL);
        look(second, 70, false, CommonType::EM_WINDOW_WHIRL_HORIZONTAL);
    }
    // Derives a whole look from one number: a brightness of 70 gives saturation 35 and border
    // width 7, and 30 gives 15 and 3. The border flag also switches the cut, so the two windows
    // differ there too.
    static void look(WindowItem *window, int bright, bool border, CommonType::EM_WINDOW_WHIRL_TYPE flip)
    {
        WindowModel *model = window->windowModel();
        StateModel::ImageQualityAdjustment q = model->getImageQuality();
        q.setBright(bright);
        q.setSaturation(bright / 2);
        model->setImageQuality(q);
        window->setBorderSwitch(border);
        window->setBorderWidth(bright / 10);
        model->getStitchWindowInfo()->setRotationEffect(flip);
        model->getStitchWindowInfo()->setCutEnable(border);
    }
    // Changes the stored crosshair of the first device alone and leaves the other line values as
    // they are. It goes past the panel, just as a value reported by the device would.
    void setCrosshair(int x, int y)
    {
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
        StateModel::MVRDataInfo mvr = control->getMvrDataInfo();
        mvr.setLineXValue(x);
        mvr.setLineYValue(y);
        control->setMvrDataInfo(mvr);
    }
    // The page values of the fixture serve directly as indexes into the panel's list of pages.
    QWidget *page(Page which) const { return panel->pages().at(which); }

    WindowItem *first = nullptr;
    WindowItem *second = nullptr;
};

TEST_F(HiddenPagesTest, AtStartEveryPageHasItsControlsAndItsTabShowsItFilledForTheSelection)
{
    prepareTwo({}, 0);
    // The optional pages have their controls although they have not been shown yet, so a value
    // that arrives early has a place to go.
    EXPECT_FALSE(page(ImageQualityPage)->findChildren<QWidget *>().isEmpty());
    EXPECT_FALSE(page(AdvancePage)->findChildren<QWidget *>().isEmpty());
    EXPECT_TRUE(page(ImageQualityPage)->isHidden());
    EXPECT_TRUE(page(AdvancePage)->isHidden());
    EXPECT_EQ(panel->tabButtons().at(ImageQualityPage)->text(), "ImageQuality");

    // The first window is selected before the second, so that the hidden pages are filled twice
    // and must end up with the later values.
    selectItems({first});
    selectItems({second});
    // The device reports a crosshair outside the second window's source: the signal switch
    // puts it back in.
    setCrosshair(5000, 20);
    emit second->signal_windowSwitchSignalInfo(second);
    // Drops what the signal switch may have sent, so that the check further down covers the
    // opening of the pages alone.
    sink.calls.clear();

    openPage(ImageQualityPage);
    EXPECT_TRUE(page(ImageQualityPage)->isVisible());
    EXPECT_EQ(panel->imageQualityPage()->lightEditor()->xRow()->getSpinBoxValue(), 70);
    EXPECT_EQ(panel->imageQualityPage()->hueSaturationEditor()->getYValue(), 35);
    openPage(AdvancePage);
    AdvanceWidget *advance = panel->advancePage();
    EXPECT_TRUE(advance->flipHorizontal()->isChecked());
    EXPECT_FALSE(advance->borderCheck()->isChecked());
    EXPECT_EQ(advance->borderWidthSpin()->value(), 7);
    // The reported 5000 lies outside a source 1920 pixels wide. The switch puts the line at an
    // eighth of the width, 240, and the page opened afterwards has to show this and not the
    // reported value.
    EXPECT_EQ(advance->cutXSpin()->value(), 1920 / 8) << "put back as the switch did";
    EXPECT_TRUE(writes().isEmpty()) << "showing a page sends nothing";

    // Edits on the built page reach the selected window.
    QTest::mouseClick(advance->flipVertical(), Qt::LeftButton);
    // The window was already flipped horizontally. Clicking the vertical flip adds to it instead
    // of replacing it, hence the value for both.
    EXPECT_EQ(second->windowModel()->getStitchWindowInfo()->getRotationEffect(), CommonType::EM_WINDOW_WHIRL_BOTH);
}

// Whatever reached a hidden page, it shows on first opening what a page shown since the
// start shows after the same updates.
TEST_F(HiddenPagesTest, APageFirstOpenedShowsWhatAPageShownSinceTheStartShows)
{
    Catalogue texts;
    texts.entries = {{{"ImageQualityWidget", "Light"}, "Lumiere"},
                     {{"ImageQualityWidget", "ALL"}, "TOUT"},
                     {{"ImageQualityWidget", "All"}, "Tout"},
                     {{"ImageQualityWidget", "Contrast"}, "Contraste"},
                     {{"AdvanceWidget", "Border"}, "Bord"},
                     {{"AdvanceWidget", "Clone"}, "Copie"}};
    struct Row
    {
        const char *what;
        Attributes keys;
        int deviceMode;
        // The updates are kept as functions because they run twice per row, each time after
        // prepareTwo() has made new windows. They reach the windows through the fixture, so they
        // see those of the current pass.
        std::function<void()> updates;
    };
    const std::vector<Row> rows = {
        {"another window selected", {}, 0, [this] { selectItems({first}); selectItems({second}); }},
        {"the window deselected: its values, disabled", {}, 0,
         [this] { selectItems({first}); selectItems({}); }},
        {"the window locked", {}, 0, [this] { selectItems({first}); first->slot_onLockItem(true); }},
        {"bypass mode", {}, 1, [this] { selectItems({second}); }},
        {"a device item, then a window", {}, 0,
         [this] {
             // A device item uses the layout page alone. Going from it back to a window checks
             // that the other pages recover from a selection they had no part in.
             auto *device = new DeviceItem(scene->getDeviceItemManager());
             auto *model = new DeviceModel(devices.first());
             model->setWidth(1920);
             model->setHeigth(1080);
             device->setModel(model);
             scene->addItem(device);
             selectItems({device});
             selectItems({first});
         }},
        {"a crosshair put back by a signal switch", {}, 0,
         [this] {
             selectItems({first});
             setCrosshair(5000, 3000);
             emit first->signal_windowSwitchSignalInfo(first);
         }},
        {"the devices updated again", {{"IsClone", "true"}, {"IsShadow", "true"}}, 0,
         [this] {
             selectItems({first});
             panel->slot_deviceTreeActiveStatusChanged();
             panel->signalUIPropertyUpdate();
         }},
        {"a language change, with channel rows", {{"SupportRename", "true"}, {"IsSupportBrightRGB", "true"}}, 0,
         [this, &texts] {
             selectItems({first});
             // The new texts arrive while both pages are hidden. The channel rows are switched on
             // by the keys of this row, so that their captions are covered as well.
             QCoreApplication::installTranslator(&texts);
             QCoreApplication::processEvents();
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QStringList atStart[2], onFirstOpening[2];
        // The first pass gives the reference, with the pages opened right at the start, and the
        // second opens them only after the updates. Everything else is the same in both passes.
        for (bool builtAtStart : {true, false}) {
            prepareTwo(row.keys, row.deviceMode, builtAtStart);
            row.updates();
            for (Page which : {ImageQualityPage, AdvancePage}) {
                // The opening comes after the updates in both passes. The page number less one is
                // the place in the arrays, so image quality is 0 and advance is 1.
                openPage(which);
                (builtAtStart ? atStart : onFirstOpening)[which - 1] = shownState(page(which));
            }
            // Only the language row installs this catalogue. Qt ignores the removal of a
            // translator that is not installed, so the call can stand here for all rows, and the
            // next pass starts with the source texts.
            QCoreApplication::removeTranslator(&texts);
        }
        // Two empty descriptions would be equal as well, so this makes sure that the reference
        // contains controls at all.
        EXPECT_FALSE(atStart[0].isEmpty());
        EXPECT_EQ(onFirstOpening[0].join('\n').toStdString(), atStart[0].join('\n').toStdString()) << "image quality";
        EXPECT_EQ(onFirstOpening[1].join('\n').toStdString(), atStart[1].join('\n').toStdString()) << "advance";
    }
}

} // namespace
