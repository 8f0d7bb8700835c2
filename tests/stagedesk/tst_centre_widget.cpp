// The centre widget, its take panel and tool bar as the operator uses them.
#include "centrefixture.h"

#include <checkboxex.h>
#include <ctooldesksetbutton.h>
#include <doublespinboxex.h>
#include <effectnames.h>
#include <graphicsscene.h>
#include <navigationmsg.h>
#include <osditem.h>
#include <takelevelslider.h>
#include <windowitemmanager.h>
#include <qtwait.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace CentreTest;

// Runs the centre widget against device records prepared in memory and checks three things after
// an action: the state of the controls, the values stored in the records and the commands recorded
// by the sink. The usual order is to add devices, adjust their records, select them and call
// start, since the widget is built from what is there at that moment. Most tests then clear the
// sink, so that writes made during the start do not count. Later selection changes arrive as
// navigation messages through the plug-in's mode, after select has changed the selection itself.
class CentreWidget : public CentreFixture
{
protected:
    // Hands the message to the plug-in's mode directly, so its effect can be checked as soon as
    // the call returns. Sub type 0 stands for a changed device-tree selection; the selection
    // itself must already have been set with select.
    void navigate(int sub, int status = 0)
    {
        NavigationTreeStatusChanged msg;
        msg.subType = sub;
        msg.status = status;
        plugin->mode()->notifyMessage(&msg);
    }
    // Compares the limits and not the actual height, so it holds before a layout has run and while
    // the window is still hidden.
    static bool fixedHeight(QWidget *w, int h) { return w->minimumHeight() == h && w->maximumHeight() == h; }
    // The operator opens the effect list by a click on the centre's effect button.
    QFrame *openEffects()
    {
        // The window is shown only if needed, since the click and the popup's visibility need a
        // window on screen. The result is null both when the window never appears and when the
        // click opens no list, so callers check it before use.
        if (!centre->isVisible()) {
            centre->window()->show();
            if (!QTest::qWaitForWindowExposed(centre->window()))
                return nullptr;
        }
        QTest::mouseClick(centre->effectButton(), Qt::LeftButton);
        return centre->effectPopup() && centre->effectPopup()->isVisible() ? centre->effectPopup() : nullptr;
    }
};

// One row of the arrangement table: the first three fields are the input (the device's mode, its
// edit target, its capability) and the last four are the parts expected to be on show.
struct Arrangement
{
    int workMode;
    int editTarget;
    bool pgmEditCapability;
    bool pvwShown;
    bool pgmShown;
    bool divider;
    bool takePanel;
};

class CentreArrangement : public CentreFixture, public ::testing::WithParamInterface<Arrangement>
{
protected:
    QList<QPair<QString, QList<QPair<QString, QString>>>> capabilityElements() const override
    {
        // Works on a copy of the fixture's capability list and extends it for the rows that ask
        // for PGM editing. The loop variable has to be a reference, or the additions would be lost
        // with each temporary element.
        auto elements = CentreFixture::capabilityElements();
        for (auto &element : elements) {
            if (element.first == QLatin1String("presetProperty") && GetParam().pgmEditCapability)
                element.second << qMakePair(QStringLiteral("IsSupportPgmEdit"), QStringLiteral("true"))
                               << qMakePair(QStringLiteral("IsSupportSplittingPgmEdit"), QStringLiteral("true"));
        }
        return elements;
    }
};

TEST_P(CentreArrangement, ViewsAndTakePanelFollowWorkModeAndEditTarget)
{
    const Arrangement a = GetParam();
    const auto d = addDevice("COM1", a.workMode, a.editTarget);
    select({d});
    start();
    // The window is never shown here, so isVisible would be false for every part. isHidden tells
    // whether the part itself was hidden, which is what the arrangement decides.
    EXPECT_EQ(!centre->pvwContainer()->isHidden(), a.pvwShown);
    EXPECT_EQ(!centre->pgmContainer()->isHidden(), a.pgmShown);
    EXPECT_EQ(!centre->divider()->isHidden(), a.divider);
    EXPECT_EQ(!centre->takePanel()->isHidden(), a.takePanel);
    EXPECT_EQ(centre->workMode(), a.workMode);
}

INSTANTIATE_TEST_SUITE_P(WorkModeByEditTarget, CentreArrangement,
                         ::testing::Values(
                             // take mode: PGM over PVW, the take panel beside them
                             Arrangement{1, 0, false, true, true, true, true},
                             // take mode, PGM edited where the device cannot: still both
                             Arrangement{1, 1, false, true, true, true, true},
                             // take mode, PGM edited and supported: PGM alone
                             Arrangement{1, 1, true, false, true, false, true},
                             // splice mode: PVW alone, no take panel
                             Arrangement{0, 0, false, true, false, false, false},
                             Arrangement{0, 1, true, false, true, false, false}));

TEST_F(CentreWidget, HalfHeightsInTakeModeAndTheCollapsedPgmBar)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    // An odd height makes the halving visible: 101 / 2 gives 50 for each canvas. Collapsed, the
    // PGM bar keeps 28 and the PVW canvas gets the rest, 101 - 28 = 73.
    centre->viewsArea()->setFixedHeight(101);
    centre->slot_IsShowPgm(true);
    EXPECT_TRUE(fixedHeight(centre->pgmContainer(), 50));
    EXPECT_TRUE(fixedHeight(centre->pvwContainer(), 50));
    EXPECT_TRUE(centre->isPgmExpanded());
    centre->slot_IsShowPgm(false);
    EXPECT_TRUE(fixedHeight(centre->pgmContainer(), 28));
    EXPECT_TRUE(fixedHeight(centre->pvwContainer(), 73));
    EXPECT_FALSE(centre->isPgmExpanded());
    // Fitting keeps the collapsed state.
    centre->initWidgetScaleSize();
    EXPECT_TRUE(fixedHeight(centre->pvwContainer(), 73));
}

// The canvases share the height the window gives them: each device click (which sets both
// to half of it) and each PGM stretch leaves the window as it was, however often repeated.
TEST_F(CentreWidget, RepeatedDeviceClicksAndStretchesKeepTheWindowsHeight)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    QWidget *top = centre->window();
    top->resize(1000, 600);
    top->show();
    QCoreApplication::processEvents();
    const int height = top->height();
    // Alternates five stretches with five collapses, each after a device click, so a height that
    // grew by even a pixel a round would add up and show in the final comparison.
    for (int i = 0; i < 10; ++i) {
        navigate(0);
        centre->slot_IsShowPgm(i % 2 == 0);
        QCoreApplication::processEvents();
    }
    navigate(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(top->height(), height);
    EXPECT_LE(centre->pgmContainer()->height() + centre->pvwContainer()->height(), centre->viewsArea()->height());
    // The margin of 2 leaves room for the rounding when the area is halved.
    EXPECT_GE(centre->pvwContainer()->height(), centre->viewsArea()->height() / 2 - 2);
}

TEST_F(CentreWidget, AWorkModeBelowZeroChangesNothingAndAnEmptySelectionHidesTheTakePanel)
{
    start();
    centre->updateControlVisiable();
    EXPECT_TRUE(centre->takePanel()->isHidden());
    // Zero is a valid mode and is accepted even with nothing selected; the -1 that follows is
    // ignored and leaves the 0 in place.
    centre->splittingModeChanged(0);
    EXPECT_EQ(centre->workMode(), 0);
    centre->splittingModeChanged(-1);
    EXPECT_EQ(centre->workMode(), 0);
}

// From the zoom that fits the devices, each click on a zoom button steps both canvases by
// one level, about 2 %: the first (minus) button larger, the second smaller, and each canvas
// shows its new zoom. The view's own bound ends the steps down, never at zero.
TEST_F(CentreWidget, TheZoomButtonsStepBothCanvasesOneLevelFromTheFittedZoom)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    // The fit depends on the size the canvases really have, so the window is sized and on screen
    // before the fit button is clicked.
    centre->window()->resize(900, 600);
    centre->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(centre->window()));
    CenterToolWidget *bar = centre->toolWidget();
    ContainerWidget *pvw = centre->pvwContainer();
    ContainerWidget *pgm = centre->pgmContainer();
    QTest::mouseClick(bar->fitButton(), Qt::LeftButton);
    // This ratio is a level and not a factor: the scale is 2.718 to the power of level / 50. One
    // level up therefore multiplies the scale by about 1.02, and level 0 means full size.
    const double fitted = pvw->getViewScaleRatio();
    const double fittedScale = pvw->getScale();
    ASSERT_LT(fittedScale, 0.5) << "the fitted canvas shows the device zoomed out";
    // The label cuts the percentage down and does not round it: a scale of 0.239 reads 23%.
    const auto shows = [](ContainerWidget *canvas) {
        return canvas->scaleLabelText() == QString::number(int(canvas->getScale() * 100)) + QStringLiteral("%");
    };
    // The levels are totals counted from the fitted zoom, not single steps, so the rows only hold
    // in this order: up twice, then down three times to one below the fit.
    const struct
    {
        QPushButton *button;
        double level; // after the click, from the fitted level
    } clicks[] = {{bar->firstZoomButton(), 1}, {bar->firstZoomButton(), 2}, {bar->secondZoomButton(), 1},
                  {bar->secondZoomButton(), 0}, {bar->secondZoomButton(), -1}};
    for (const auto &click : clicks) {
        QTest::mouseClick(click.button, Qt::LeftButton);
        SCOPED_TRACE(click.level);
        EXPECT_DOUBLE_EQ(pvw->getViewScaleRatio(), fitted + click.level);
        EXPECT_DOUBLE_EQ(pgm->getViewScaleRatio(), fitted + click.level);
        EXPECT_NEAR(pvw->getScale(), std::pow(2.718, (fitted + click.level) / 50), 1e-9);
        EXPECT_DOUBLE_EQ(pgm->getScale(), pvw->getScale());
        EXPECT_TRUE(shows(pvw)) << pvw->scaleLabelText().toStdString();
        EXPECT_TRUE(shows(pgm)) << pgm->scaleLabelText().toStdString();
    }
    // Far more clicks than there are levels to go down. At the bound of -151 the scale is still
    // about 0.049, so the canvas never collapses to nothing, and both canvases must stop at the
    // same level.
    for (int i = 0; i < 300; ++i)
        QTest::mouseClick(bar->secondZoomButton(), Qt::LeftButton);
    EXPECT_GE(pvw->getViewScaleRatio(), -151.0);
    EXPECT_GT(pvw->getScale(), 0.0);
    EXPECT_DOUBLE_EQ(pgm->getViewScaleRatio(), pvw->getViewScaleRatio());
}

TEST_F(CentreWidget, TheWarningBarIsOneBarAndItsTwoExitsDifferInTheReconnectMessage)
{
    start();
    centre->warnningHWChanged();
    HWChangedWarnWidget *bar = centre->warnWidget();
    ASSERT_NE(bar, nullptr);
    // A second warning while the bar is up must reuse it; the pointer comparison would catch a
    // second bar laid over the first.
    centre->warnningHWChanged();
    EXPECT_EQ(centre->warnWidget(), bar);
    EXPECT_EQ(bar->textLabel()->text(), QStringLiteral("Device changed, reconnect."));
    EXPECT_EQ(bar->height(), 22);
    // The close button closes only.
    bar->closeButton()->click();
    EXPECT_EQ(centre->warnWidget(), nullptr);
    EXPECT_TRUE(heard.isEmpty());
    // Closing left the centre without a bar, so a new warning is needed here, and the bar is
    // fetched from the centre again instead of through the earlier pointer.
    centre->warnningHWChanged();
    emit centre->warnWidget()->signal_connectDevices(false);
    EXPECT_EQ(centre->warnWidget(), nullptr);
    ASSERT_FALSE(heard.isEmpty());
    // The signal leads to a message of kind 9, sub type 0, whereas the close button above sent
    // nothing. That message is the one difference between the two exits.
    EXPECT_EQ(heard.first().second.kind, 9);
    EXPECT_EQ(heard.first().second.subType, 0);
}

// Tool bar.

TEST_F(CentreWidget, FreezeAndBlackAreExclusiveAndEachClickSaysWhatItEnded)
{
    const auto d = addDevice("COM1", 0);
    select({d});
    start();
    CenterToolWidget *bar = centre->toolWidget();
    // Both signals write into one list, because two separate spies could count the emissions but
    // not show which came first.
    QStringList order;
    QObject::connect(bar, &CenterToolWidget::signal_setPgmStatus, [&](bool on) { order << QStringLiteral("freeze %1").arg(on); });
    QObject::connect(bar, &CenterToolWidget::signal_setPgmBlankScreen,
                     [&](bool on) { order << QStringLiteral("black %1").arg(on); });
    bar->blackButton()->click();
    EXPECT_TRUE(bar->isBlack());
    bar->freezeButton()->click();
    // Freezing while black is on first reports the end of black and then the start of freeze, so a
    // receiver never sees both on at once.
    EXPECT_EQ(order.join(", "), QStringLiteral("black 1, black 0, freeze 1"));
    EXPECT_TRUE(bar->isFrozen());
    EXPECT_FALSE(bar->isBlack());
    // These properties read the opposite way round from the state: false on the button that is on,
    // true on the one that is off.
    EXPECT_FALSE(bar->freezeButton()->property("isFreezeMac").toBool());
    EXPECT_TRUE(bar->blackButton()->property("isBlackMac").toBool());
    // Splice mode, frozen and not black: the editing buttons are off.
    EXPECT_FALSE(bar->lockButton()->isEnabled());
    EXPECT_FALSE(bar->clearButton()->isEnabled());
    order.clear();
    bar->blackButton()->click();
    EXPECT_EQ(order.join(", "), QStringLiteral("freeze 0, black 1"));
    EXPECT_TRUE(bar->clearButton()->isEnabled());
}

TEST_F(CentreWidget, TheSilentSyncOfTheToolBarEmitsNothing)
{
    const auto d = addDevice("COM1", 0);
    select({d});
    start();
    CenterToolWidget *bar = centre->toolWidget();
    QSignalSpy freeze(bar, &CenterToolWidget::signal_setPgmStatus);
    QSignalSpy black(bar, &CenterToolWidget::signal_setPgmBlankScreen);
    // The values are 3 for normal, 4 for frozen and 5 for black. Going from 4 straight to 5 must
    // also clear the frozen look, without the signals that a click would send.
    bar->syncPgmDisplayMode(4);
    EXPECT_TRUE(bar->isFrozen());
    bar->syncPgmDisplayMode(5);
    EXPECT_TRUE(bar->isBlack());
    EXPECT_FALSE(bar->isFrozen());
    bar->syncPgmDisplayMode(3);
    EXPECT_FALSE(bar->isBlack());
    EXPECT_EQ(freeze.count() + black.count(), 0);
    // Clearing when nothing is set any more must not emit a freeze signal either.
    bar->clearPGMStatus();
    EXPECT_EQ(freeze.count(), 0);
}

TEST_F(CentreWidget, TwoDevicesHideUndoRedoAndFlyBackAndTheZoomButtonsRepeat)
{
    const auto a = addDevice("COM1");
    const auto b = addDevice("COM2");
    select({a, b});
    start();
    CenterToolWidget *bar = centre->toolWidget();
    EXPECT_TRUE(bar->undoButton()->isHidden());
    EXPECT_TRUE(bar->redoButton()->isHidden());
    EXPECT_TRUE(bar->flybackButton()->isHidden());
    EXPECT_FALSE(bar->freezeButton()->isHidden());
    EXPECT_FALSE(bar->clearButton()->isHidden());
    for (QPushButton *zoom : {bar->firstZoomButton(), bar->secondZoomButton()}) {
        EXPECT_TRUE(zoom->autoRepeat());
        // A held button starts repeating after 500 ms and then clicks every 200 ms, which lets the
        // operator zoom on without clicking again.
        EXPECT_EQ(zoom->autoRepeatDelay(), 500);
        EXPECT_EQ(zoom->autoRepeatInterval(), 200);
    }
    EXPECT_EQ(bar->undoButton()->size(), QSize(30, 30));
    // The first zoom button makes the view larger (its name says the opposite).
    QSignalSpy zoom(bar, &CenterToolWidget::signal_zoomview);
    bar->firstZoomButton()->click();
    bar->secondZoomButton()->click();
    ASSERT_EQ(zoom.count(), 2);
    // The argument is true for making the view smaller, so the first button sends false and the
    // second true.
    EXPECT_FALSE(zoom.at(0).at(0).toBool());
    EXPECT_TRUE(zoom.at(1).at(0).toBool());
}

TEST_F(CentreWidget, DeviceModeOneKeepsClearAndFlyBackDisabled)
{
    const auto d = addDevice("COM1", 0);
    // The record is read, changed and written back before the selection and the start, so the tool
    // bar finds device mode 1 when it is built.
    StateModel::GlobalInfo g = global(d);
    g.setDeviceModel(DeviceMode(1));
    setGlobal(d, g);
    select({d});
    start();
    CenterToolWidget *bar = centre->toolWidget();
    bar->setDeviceTreeActiveStatus(1);
    EXPECT_TRUE(bar->lockButton()->isEnabled());
    EXPECT_FALSE(bar->clearButton()->isEnabled());
    EXPECT_FALSE(bar->flybackButton()->isEnabled());
    // One-control-over switches off saving presets but leaves freeze available, as freeze can
    // still be sent to devices that cannot be edited together.
    bar->enableOneControlOverCenterToolWidget(true);
    EXPECT_FALSE(bar->savePresetButton()->isEnabled());
    EXPECT_TRUE(bar->freezeButton()->isEnabled());
}

// Commands.

TEST_F(CentreWidget, TakeStoresTheTypeInEveryMembersRecordAndWritesOnce)
{
    const auto a = addDevice("COM1");
    const auto b = addDevice("COM2");
    StateModel::GlobalInfo gb = global(b);
    // Only the second record starts with type 2. If TAKE updated just the first record, the check
    // on the second one would still read 2 and fail.
    gb.setTakeCmdType(TakeCmdType(2)); // an older cut
    setGlobal(b, gb);
    select({a, b});
    start();
    sink.calls.clear();
    // Set by program, the box writes nothing, which is why TAKE's 10/23 is the only write expected
    // below. A click by the operator would add a 10/28.
    centre->swapCheckBox()->setChecked(true);
    centre->takeButton()->click();
    EXPECT_EQ(writes(), QStringList{"10/23"});
    // One command carries both devices; the group is not written device by device.
    ASSERT_EQ(sink.calls.last().devices.size(), 2);
    EXPECT_EQ(int(global(a).getTakeCmdType()), 1);
    EXPECT_EQ(int(global(b).getTakeCmdType()), 1);
}

TEST_F(CentreWidget, CutLocksTheControlsAndFreesThemAfterItsInterval)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    sink.calls.clear();
    centre->cutButton()->click();
    EXPECT_EQ(writes(), QStringList{"10/24"});
    EXPECT_EQ(int(global(d).getTakeCmdType()), 2);
    EXPECT_FALSE(centre->takeButton()->isEnabled());
    EXPECT_FALSE(centre->toolWidget()->isEnabled());
    // The controls come back through the event loop some time after the click, so this has to wait
    // and cannot check at once; 5000 ms is the upper limit and not the expected time.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return centre->takeButton()->isEnabled(); }, 5000));
    EXPECT_TRUE(centre->toolWidget()->isEnabled());
}

// A rebuild that ends a take's effect before it finished (a new device-tree selection, a
// finished full refresh) unlocks what the take locked.
TEST_F(CentreWidget, ARebuildDuringAFadeTakeUnlocksTheControls)
{
    // The rebuild functions capture this and not the widget, because the fixture is torn down and
    // set up again in each round: centre and configure must be looked up at the moment of the
    // call.
    const struct
    {
        const char *road;
        std::function<void()> rebuild;
    } roads[] = {
        {"the device tree's selection changed", [this] { navigate(0); }},
        {"a full refresh finished, as the navigation announces it",
         [this] { emit configure->signal_refreshAllDeviceCompleted(true); }},
    };
    for (const auto &row : roads) {
        SCOPED_TRACE(row.road);
        // The framework has already run SetUp once, so each round first takes that fixture down.
        // The fixture left by the last round is taken down by the framework's own TearDown.
        TearDown();
        SetUp();
        const auto d = addDevice("COM1");
        StateModel::GlobalInfo g = global(d);
        g.setTakeEffect(1); // fade
        // A fade of 1.5 seconds leaves time to observe the lock for 200 ms and still rebuild while
        // the effect is running.
        g.setChannelSwitchTime(1.5);
        setGlobal(d, g);
        select({d});
        start();
        centre->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(centre->window()));
        centre->showPresetDialog(false);
        GraphicsScene *pgm = centre->pgmContainer()->getScene();
        // Puts a visible layer on the program canvas for the fade to work with. It is added to the
        // scene and also registered with the window manager, which keeps its own lists by kind.
        auto *layer = new OSDItem;
        pgm->addItem(layer);
        layer->setWidth(200);
        layer->setHeight(100);
        pgm->getWindowItemManger()->addItem(WindowItemManager::kOsdKind, layer);
        // True only when every control is free; a missing preset dialog counts as free. Its
        // negation therefore means that at least one control is locked, not that all of them are.
        const std::function<bool()> unlocked = [&] {
            presetDialog *dialog = centre->getPresetDialog();
            return centre->takeButton()->isEnabled() && centre->cutButton()->isEnabled()
                   && centre->takeSlider()->isEnabled() && centre->toolWidget()->isEnabled()
                   && centre->pgmButton()->isEnabled() && (!dialog || dialog->effectButton()->isEnabled());
        };
        ASSERT_TRUE(unlocked());

        QTest::mouseClick(centre->takeButton(), Qt::LeftButton);
        ASSERT_NE(pgm->oldItemGroup(), nullptr) << "the fade plays on the program canvas";
        ASSERT_FALSE(unlocked());
        ASSERT_TRUE(LumeoTest::holdsFor([&] { return !unlocked(); }, 200)) << "still locked while the fade runs";
        // Runs in the middle of the fade, before the effect could end by itself, so the unlocking
        // that follows cannot be credited to a normal finish.
        row.rebuild();
        EXPECT_EQ(pgm->oldItemGroup(), nullptr) << "the rebuild ended the effect";
        EXPECT_TRUE(LumeoTest::waitUntil(unlocked, 6000))
            << "take " << centre->takeButton()->isEnabled() << " cut " << centre->cutButton()->isEnabled()
            << " T-bar " << centre->takeSlider()->isEnabled() << " tools " << centre->toolWidget()->isEnabled()
            << " PGM " << centre->pgmButton()->isEnabled();
    }
}

TEST_F(CentreWidget, ACutWithAMemberWithoutControlDataWritesNothingAndLocksNothing)
{
    const auto a = addDevice("COM1");
    // The second device goes into the device book only and gets no control data. The group is
    // refused as a whole before anything is locked, so the first device receives no cut either.
    auto b = centreDevice("COM9");
    StateModel::DeviceBookModel::getInstance()->addDevice(b);
    select({a, b});
    start();
    sink.calls.clear();
    centre->cutButton()->click();
    EXPECT_EQ(writeCount(), 0);
    EXPECT_TRUE(centre->takeButton()->isEnabled());
    EXPECT_TRUE(centre->toolWidget()->isEnabled());
}

TEST_F(CentreWidget, FreezingByTheOperatorWritesEveryRecordAndAMirroredStateWritesNothing)
{
    const auto a = addDevice("COM1");
    const auto b = addDevice("COM2");
    select({a, b});
    start();
    QSignalSpy pgm(configure.get(), &IConfigure::signal_setPgmStatus);
    sink.calls.clear();
    centre->toolWidget()->freezeButton()->click();
    EXPECT_EQ(writes(), QStringList{"10/29"});
    // Freezing leaves the value 4 in four places that have to agree: both records, the shared
    // configuration value and the value the canvases draw from.
    EXPECT_EQ(global(a).getPgmpvwStatus(), 4);
    EXPECT_EQ(global(b).getPgmpvwStatus(), 4);
    EXPECT_EQ(IConfigure::getPvwPgmValue(), 4);
    EXPECT_EQ(GraphicsScene::pvwPgmValue(), GraphicsScene::PvwPgmFrozen) << "the canvases draw the frost";
    // With the program frozen, TAKE is off.
    EXPECT_FALSE(centre->takeButton()->isEnabled());
    ASSERT_FALSE(pgm.isEmpty());
    EXPECT_EQ(pgm.last().at(0).toInt(), 1);

    sink.calls.clear();
    // This is the path for a state that is already known from elsewhere. It updates the shared
    // value, the canvases and the tool bar but sends no command, since writing it back would only
    // echo the state.
    centre->updatePgmDisplayMode(3);
    EXPECT_EQ(writeCount(), 0);
    EXPECT_EQ(IConfigure::getPvwPgmValue(), 3);
    EXPECT_EQ(GraphicsScene::pvwPgmValue(), GraphicsScene::PvwPgmNormal);
    EXPECT_FALSE(centre->toolWidget()->isFrozen());
    centre->updatePgmDisplayMode(5);
    EXPECT_EQ(writeCount(), 0);
    EXPECT_TRUE(centre->toolWidget()->isBlack());
}

TEST_F(CentreWidget, BlackScreenWithNothingSelectedDoesNothing)
{
    start();
    QSignalSpy black(configure.get(), &IConfigure::signal_setPgmBlankScreenStatus);
    centre->slot_setPgmBlankScreenStatus(true);
    EXPECT_EQ(black.count(), 0);
    // The value stays at 3, normal: with no device to send to, black must not be shown as if it
    // were on.
    EXPECT_EQ(IConfigure::getPvwPgmValue(), 3);
}

// TAKE, CUT, freeze and black over the conditions a group meets: each write reaches the
// selected devices that hold a record, and none is sent from a record a device lacks.
TEST_F(CentreWidget, TakeCutFreezeAndBlackReachTheSelectedDevicesWithARecordOnly)
{
    enum Condition { OneLink, TwoLinks, NoRecord, GoneBeforeTheClick, NothingSelected };
    struct Action
    {
        const char *name;
        QString write;
        bool refusesAMemberWithoutRecord; // TAKE and CUT take the group whole or not at all
        // Takes the widget as an argument because this table is built once, while the widget is
        // made anew for every combination.
        std::function<void(StageDeskWidget *)> click;
    };
    const Action actions[] = {
        {"TAKE", "10/23", true, [](StageDeskWidget *c) { c->takeButton()->click(); }},
        {"CUT", "10/24", true, [](StageDeskWidget *c) { c->cutButton()->click(); }},
        {"freeze", "10/29", false, [](StageDeskWidget *c) { c->toolWidget()->freezeButton()->click(); }},
        {"black", "10/29", false, [](StageDeskWidget *c) { c->toolWidget()->blackButton()->click(); }},
    };
    const struct
    {
        const char *name;
        Condition condition;
    } rows[] = {{"two devices of one link", OneLink},
                {"two devices on two links", TwoLinks},
                {"a member whose record was never read", NoRecord},
                {"a member gone between selection and click", GoneBeforeTheClick},
                {"nothing selected", NothingSelected}};
    for (const Action &action : actions) {
        for (const auto &row : rows) {
            SCOPED_TRACE(std::string(action.name) + ", " + row.name);
            TearDown();
            SetUp();
            const StateModel::DeviceBaseInfo a = addDevice("COM1");
            StateModel::DeviceBaseInfo b;
            if (row.condition == OneLink) {
                // Builds a second device on the link the first one uses, told apart by connect ID
                // 1. It is registered by hand in the device book, the control data and the scene
                // data, with a copy of the first device's global record.
                b = centreDevice("COM1");
                b.setConnectID(1);
                StateModel::DeviceBookModel::getInstance()->addDevice(b);
                StateModel::DeviceControlData data;
                StateModel::GlobalInfo g = global(a);
                data.setGlobalInfo(g);
                StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(b, data);
                StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(b, 16);
            } else if (row.condition == NoRecord) {
                // Known to the device book but without control data, so the selection holds a
                // device that has no record.
                b = centreDevice("COM9");
                StateModel::DeviceBookModel::getInstance()->addDevice(b);
            } else {
                b = addDevice("COM2");
            }
            select(row.condition == NothingSelected ? QList<StateModel::DeviceBaseInfo>{}
                                                    : QList<StateModel::DeviceBaseInfo>{a, b});
            start();
            // The record is removed after the start, so the widget was built with both devices and
            // the loss must be noticed at the click.
            if (row.condition == GoneBeforeTheClick)
                StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(b);
            sink.calls.clear();
            action.click(centre);

            // Works out who should receive the command. With a complete group both devices do. If
            // one lacks its record, freeze and black still go to the first device, while TAKE and
            // CUT go to nobody. With nothing selected the list stays empty for every action.
            const bool whole = row.condition == OneLink || row.condition == TwoLinks;
            const bool lacking = row.condition == NoRecord || row.condition == GoneBeforeTheClick;
            QList<StateModel::DeviceBaseInfo> expected;
            if (whole)
                expected = {a, b};
            else if (lacking && !action.refusesAMemberWithoutRecord)
                expected = {a};
            if (expected.isEmpty()) {
                EXPECT_EQ(writeCount(), 0);
                continue;
            }
            // The devices are compared with the keys of a sorted map, so the expected list has to
            // be in the same order.
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(writes(), QStringList{action.write});
            EXPECT_EQ(sink.calls.last().devices.keys(), expected);
        }
    }
}

TEST_F(CentreWidget, SwapStoresTheValueInTheFirstRecordAndWritesTheSwapOption)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    sink.calls.clear();
    // A real click and not setChecked, because the write follows the operator's action.
    centre->swapCheckBox()->click();
    EXPECT_EQ(writes(), QStringList{"10/28"});
    EXPECT_EQ(global(d).getSwapCmdData(), 1);
}

// Effects.

TEST(EffectLists, CapabilityListsReadAsTheDeviceWritesThem)
{
    // Each part between the bars becomes one number, and a part that is no number becomes 0. An
    // empty text thus gives a single 0, and the trailing bar in "1|2|" adds a 0 at the end.
    // Duplicates are kept.
    EXPECT_EQ(EffectNames::parseList(QString()), QList<int>{0});
    EXPECT_EQ(EffectNames::parseList(QStringLiteral("1|2|")), (QList<int>{1, 2, 0}));
    EXPECT_EQ(EffectNames::parseList(QStringLiteral("3|3")), (QList<int>{3, 3}));
    EXPECT_EQ(EffectNames::parseList(QStringLiteral("x|30")), (QList<int>{0, 30}));
    EXPECT_EQ(EffectNames::names().size(), 31);
    EXPECT_EQ(EffectNames::names().at(30), QStringLiteral("windowShade"));
    EXPECT_EQ(EffectNames::iconPath(1), QStringLiteral(":/Resource/tooldesk/System/Effect/FadeInFadeOut.png"));
    const QStringList labels = EffectNames::labels("StageDeskWidget");
    EXPECT_EQ(labels.at(12), QStringLiteral("ZoomIn"));
    // There are 31 effects, 0 to 30, so 40 is out of range and gets the general label instead of
    // reading past the end of the list.
    EXPECT_EQ(EffectNames::label(labels, 40, "StageDeskWidget"), QStringLiteral("Action"));
}

TEST(EffectLists, EachCatalogueGivesOneLabelPerEffectInBothContexts)
{
    struct Case {
        const char *catalogue;
        const char *first;
    } cases[] = {{"stagedesk_en", "Cut In"}, {"stagedesk_zh_CN", "切入"}};
    for (const Case &c : cases) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QString::fromLatin1(c.catalogue), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&catalogue);
        // Qt looks translations up by context, so a text translated for one class may still be
        // missing for the other; each catalogue is checked for both.
        for (const char *context : {"StageDeskWidget", "presetDialog"}) {
            const QStringList labels = EffectNames::labels(context);
            EXPECT_EQ(labels.size(), EffectNames::names().size()) << c.catalogue << " " << context;
            // value returns an empty string for an empty list, so a failed lookup ends as a failed
            // comparison and not as a crash.
            EXPECT_EQ(labels.value(0), QString::fromUtf8(c.first)) << c.catalogue << " " << context;
            EXPECT_FALSE(labels.contains(QString())) << c.catalogue << " " << context;
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST_F(CentreWidget, TheTakeEffectsOfTheCapabilityAreOfferedAndAChoiceIsStoredThenWritten)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    ASSERT_EQ(centre->offeredEffects(), (QList<int>{0, 1, 12}));
    sink.calls.clear();
    // The argument is the position in the offered list and not the effect number: position 2 of 0,
    // 1, 12 selects effect 12. It is stored as the take effect, and the channel effect keeps its
    // 0.
    centre->slot_OnItemClicked(2);
    EXPECT_EQ(writes(), QStringList{"10/2"});
    EXPECT_EQ(global(d).getTakeEffect(), 12);
    EXPECT_EQ(global(d).getChannelEffect(), 0);
    ASSERT_NE(centre->effectPopup(), nullptr) << "the rebuild made the list";
    EXPECT_FALSE(centre->effectPopup()->isVisible());
    ASSERT_NE(openEffects(), nullptr);
    ASSERT_EQ(centre->effectPopupButtons().size(), 3);
    EXPECT_TRUE(centre->effectPopupButtons().at(2)->isChecked());
}

// Before the first rebuild there is no list, and a click on the effect button opens nothing.
TEST_F(CentreWidget, TheEffectButtonOpensNothingBeforeTheListIsBuilt)
{
    // Starting with nothing selected causes no rebuild, so the list does not exist yet and the
    // click must cope with that.
    start();
    ASSERT_EQ(centre->effectPopup(), nullptr);
    EXPECT_EQ(openEffects(), nullptr);
    EXPECT_EQ(centre->effectPopup(), nullptr);
}

// Both effect buttons carry an empty menu in delayed mode, and the list opens centred
// under the button.
TEST_F(CentreWidget, TheEffectListOpensCentredUnderItsButton)
{
    const auto d = addDevice("COM1");
    select({d});
    start();
    for (QToolButton *button : {centre->effectButton(), centre->getPresetDialog()->effectButton()}) {
        ASSERT_NE(button->menu(), nullptr);
        EXPECT_TRUE(button->menu()->actions().isEmpty());
        // In this mode a short click is reported as a click and the menu waits for a long press,
        // so the click is free to open the effect list.
        EXPECT_EQ(button->popupMode(), QToolButton::DelayedPopup);
    }
    centre->window()->resize(1200, 700);
    QFrame *list = openEffects();
    ASSERT_NE(list, nullptr);
    const QPoint corner = centre->effectButton()->mapToGlobal(QPoint(0, 0));
    // The middle of the list is placed under the middle of the button, but never left of the
    // screen's zero. With the button at x 10, 30 wide, and a list 200 wide, 10 + 15 - 100 is -75
    // and becomes 0.
    EXPECT_EQ(list->x(), qMax(0, corner.x() + centre->effectButton()->width() / 2 - list->width() / 2));
    EXPECT_EQ(list->y(), corner.y() + centre->effectButton()->height());
    QTest::keyClick(list, Qt::Key_Escape);
}

// Effects as the operator sees them after each selection: the selected device's own
// list with its current effect ticked and the list closed, whether the list stays or changes.
TEST_F(CentreWidget, EachSelectionOffersTheSelectedDevicesEffectsWithItsOwnTickedAndClosed)
{
    const auto take = addDevice("COM1", 1);
    const auto splice = addDevice("COM2", 0);
    select({take});
    start();
    // Gives the take device an effect that the splice device does not offer, so a tick carried
    // over from one device to the other would show.
    centre->slot_OnItemClicked(2); // take effect 12 for the take device
    // The list is left open on purpose: the first step below has to find it closed by the
    // selection change.
    ASSERT_NE(openEffects(), nullptr);
    ASSERT_TRUE(centre->effectPopup()->isVisible());

    const struct
    {
        StateModel::DeviceBaseInfo device;
        QList<int> effects;
        int ticked;
    } steps[] = {{take, {0, 1, 12}, 12}, {splice, {0, 1}, 0}, {take, {0, 1, 12}, 12}};
    for (const auto &step : steps) {
        // The selection is changed first and announced second, because the rebuild reads the
        // selected devices when the message arrives.
        select({step.device});
        navigate(0);
        EXPECT_EQ(centre->offeredEffects(), step.effects);
        EXPECT_TRUE(!centre->effectPopup() || !centre->effectPopup()->isVisible()) << "closed";
        ASSERT_NE(openEffects(), nullptr);
        QList<int> offered;
        QList<int> ticked;
        for (CToolDeskSetButton *button : centre->effectPopupButtons()) {
            // Every button is noted before the unticked ones are skipped, so the offer is compared
            // in full and a second ticked button would show up in the other list.
            offered << button->getControlNo();
            if (!button->isChecked())
                continue;
            ticked << button->getControlNo();
            EXPECT_EQ(centre->effectButton()->toolTip(), button->toolTip()) << "the effect button names the ticked one";
            // Equal cache keys mean that the effect button carries the very icon of the ticked
            // entry, which is a stricter test than two pictures that look alike.
            EXPECT_EQ(centre->effectButton()->icon().cacheKey(), button->icon().cacheKey());
        }
        EXPECT_EQ(offered, step.effects);
        EXPECT_EQ(ticked, QList<int>{step.ticked});
        QTest::keyClick(centre->effectPopup(), Qt::Key_Escape);
        EXPECT_FALSE(centre->effectPopup()->isVisible());
    }
}

TEST_F(CentreWidget, ASpeedBelowHalfASecondIsShownAndWrittenAsHalfASecond)
{
    const auto a = addDevice("COM1");
    const auto b = addDevice("COM2");
    select({a, b});
    start();
    sink.calls.clear();
    // A value of 0.3 is raised to 0.5 when the editing ends. The corrected value must reach the
    // field, both records and the one command, so that none of them keeps 0.3.
    centre->speedField()->setValue(0.3);
    centre->slot_editSpeed_editingFinished();
    EXPECT_DOUBLE_EQ(centre->speedField()->value(), 0.5);
    EXPECT_EQ(writes(), QStringList{"10/20"});
    EXPECT_EQ(sink.calls.last().devices.size(), 2);
    EXPECT_DOUBLE_EQ(global(a).getChannelSwitchTime(), 0.5);
    EXPECT_DOUBLE_EQ(global(b).getChannelSwitchTime(), 0.5);
    // The steps: one decimal, 0.1 a step, 2 at most.
    centre->speedField()->setValue(2.0);
    // At the upper limit of 2.0 another step up changes nothing, and one step down gives 1.9.
    centre->slot_buttonIncr_clicked();
    EXPECT_DOUBLE_EQ(centre->speedField()->value(), 2.0);
    centre->slot_buttonDecr_clicked();
    EXPECT_NEAR(centre->speedField()->value(), 1.9, 1e-9);
}

TEST_F(CentreWidget, TheStoredSpeedIsShownWithTheFieldsDecimals)
{
    const auto d = addDevice("COM1");
    StateModel::GlobalInfo g = global(d);
    g.setChannelSwitchTime(1.25);
    setGlobal(d, g);
    select({d});
    start();
    EXPECT_EQ(centre->speedField()->decimals(), 1);
    // The stored 1.25 is shown as 1.3, as the field has one decimal.
    EXPECT_NEAR(centre->speedField()->value(), 1.3, 1e-9);
    g.setChannelSwitchTime(0);
    setGlobal(d, g);
    sink.calls.clear();
    // A stored speed of 0 is shown as 0.5, but showing it writes nothing; only an edit by the
    // operator sends a speed.
    centre->showCurrentEffect();
    EXPECT_NEAR(centre->speedField()->value(), 0.5, 1e-9);
    EXPECT_EQ(writeCount(), 0);
}

// Selection.

TEST_F(CentreWidget, AOneControlOverSelectionLocksEditingAndResetsSpeedAndPgmOnce)
{
    const auto a = addDevice("COM1", 1, 0, kModel);
    const auto b = addDevice("COM2", 1, 0, 0x6202); // another model: not combinable
    select({a, b});
    start();
    sink.calls.clear();
    // Announcing a group of different models resets the speed (10/20) and the PGM state (10/29),
    // in that order, and switches off the canvases and the property panel. Freeze stays available.
    navigate(0);
    EXPECT_EQ(writes(), (QStringList{"10/20", "10/29"}));
    EXPECT_FALSE(centre->pvwContainer()->isEnabled());
    EXPECT_FALSE(centre->pgmContainer()->isEnabled());
    EXPECT_FALSE(plugin->propertyPanel()->isEnabled());
    EXPECT_FALSE(centre->toolWidget()->undoButton()->isEnabled());
    EXPECT_TRUE(centre->toolWidget()->freezeButton()->isEnabled());
    EXPECT_EQ(centre->getPresetDialog()->presetFrames().size(), 16);
    sink.calls.clear();
    // A further navigation message for the same selection must not repeat the reset, or the
    // devices would be written to on every message.
    navigate(1, 1);
    EXPECT_EQ(writeCount(), 0);
}

} // namespace

namespace {

using namespace CentreTest;

class CentreToolBar : public CentreFixture
{
};

// In device mode 1 no enabling path gives clear or fly back back, the clicks included.
TEST_F(CentreToolBar, EveryEnablingPathKeepsClearAndFlyBackOffInDeviceModeOne)
{
    const auto d = addDevice("COM1", 0);
    StateModel::GlobalInfo g = global(d);
    g.setDeviceModel(DeviceMode(1));
    setGlobal(d, g);
    select({d});
    start();
    CenterToolWidget *bar = centre->toolWidget();
    // The cases below mean something only if the bar really took over device mode 1, so the test
    // stops here if it did not.
    ASSERT_EQ(bar->getDeviceMode(), 1);
    struct Case
    {
        const char *what;
        std::function<void()> enable;
    };
    // The last two rows belong together: the first click switches black screen on and the second
    // switches it off again, so both directions of the toggle are covered.
    const Case cases[] = {
        {"the freeze and black enable rule", [&] { bar->FreezeBlackButtonEnableStatus(true); }},
        {"the tool buttons switched on", [&] { bar->setToolButtonEnable(true); }},
        {"a click on black screen", [&] { QTest::mouseClick(bar->blackButton(), Qt::LeftButton); }},
        {"a second click on black screen", [&] { QTest::mouseClick(bar->blackButton(), Qt::LeftButton); }},
    };
    for (const Case &c : cases) {
        // All three buttons are switched off before each case. The lock button coming back on
        // proves that the path did enable something, while clear and fly back must stay off.
        for (QPushButton *b : {bar->lockButton(), bar->clearButton(), bar->flybackButton()})
            b->setEnabled(false);
        c.enable();
        EXPECT_TRUE(bar->lockButton()->isEnabled()) << c.what;
        EXPECT_FALSE(bar->clearButton()->isEnabled()) << c.what;
        EXPECT_FALSE(bar->flybackButton()->isEnabled()) << c.what;
    }
}

// In take mode freeze and black screen change their looks and say so, and leave the
// editing buttons as they are.
TEST_F(CentreToolBar, InTakeModeFreezeAndBlackLeaveTheEditingButtonsAlone)
{
    const auto d = addDevice("COM1", 1);
    select({d});
    start();
    CenterToolWidget *bar = centre->toolWidget();
    // Brings the editing buttons on first, so that the checks after the freeze can show them
    // unchanged.
    bar->setDeviceTreeActiveStatus(1);
    ASSERT_TRUE(bar->lockButton()->isEnabled());
    QSignalSpy freeze(bar, &CenterToolWidget::signal_setPgmStatus);
    QSignalSpy black(bar, &CenterToolWidget::signal_setPgmBlankScreen);
    QTest::mouseClick(bar->freezeButton(), Qt::LeftButton);
    EXPECT_TRUE(bar->isFrozen());
    EXPECT_FALSE(bar->freezeButton()->property("isFreezeMac").toBool());
    ASSERT_EQ(freeze.count(), 1);
    EXPECT_TRUE(freeze.at(0).at(0).toBool());
    EXPECT_TRUE(bar->lockButton()->isEnabled()) << "frozen, and still editable in take mode";
    EXPECT_TRUE(bar->clearButton()->isEnabled());
    EXPECT_TRUE(bar->firstZoomButton()->isEnabled());
    // Switched off by hand to test the other direction: in splice mode a click on black brings the
    // editing buttons back, and here the lock button must stay off.
    bar->lockButton()->setEnabled(false);
    QTest::mouseClick(bar->blackButton(), Qt::LeftButton);
    EXPECT_TRUE(bar->isBlack());
    EXPECT_FALSE(bar->isFrozen());
    EXPECT_FALSE(bar->blackButton()->property("isBlackMac").toBool());
    EXPECT_EQ(black.count(), 1);
    EXPECT_FALSE(bar->lockButton()->isEnabled()) << "black screen enables nothing in take mode";
}

} // namespace
