/*
 * Drives the canvas container as a widget and checks what a user or a listener would see: title,
 * colours, zoom label, fold button, scene size and emitted signals. The tests that depend on a
 * device first put one into the shared models through selectDevice and only then build a
 * container, because the container takes work mode and window range from those models. Preview and
 * program canvases are the same class built with a different kind, and several tests compare how
 * the two kinds react to the same call.
 */
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <containerwidget.h>
#include <deviceitemmanager.h>
#include <graphicsscene.h>
#include <graphicsview.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

// The capability row and the device both use this number, so the window range given to
// selectDevice belongs to the device that gets selected.
constexpr int kModel = 25101;

class ContainerTest : public StageDeskFixture
{
protected:
    // The models are singletons that outlive a test, so they are reset here, or a selected device
    // would leak into the next one.
    void TearDown() override
    {
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // One selected device with the given window range and work mode.
    void selectDevice(int workMode, QList<QPair<QString, QString>> window = {})
    {
        StateModelTest::resetModels({StateModelTest::Capability{
            QStringLiteral("2.0"), kModel, QStringLiteral("W"), 2, {{QStringLiteral("windowProperty"), window}}}});
        DeviceBaseInfo d = makeDevice(QStringLiteral("COM1"), kModel, 2.0);
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceControlData data;
        StateModel::GlobalInfo global;
        // Reads the current global settings first, so that writing them back changes the work mode
        // and nothing else.
        data.getGlobalInfo(global);
        global.setWorkMode(DeviceWorksModeType(workMode));
        data.setGlobalInfo(global);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
        StateModel::DeviceDataInfo group;
        group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    }
};

TEST_F(ContainerTest, AFreshPreviewCanvasShowsItsTitleAHundredPercentAndAnIdleStretchButton)
{
    ContainerWidget pvw(ContainerWidget::PvwCanvas);
    pvw.initWidget();
    EXPECT_EQ(pvw.titleLabel()->text(), QStringLiteral("PVW"));
    EXPECT_EQ(pvw.palette().color(pvw.backgroundRole()), QColor(40, 150, 21));
    EXPECT_EQ(pvw.scaleLabelText(), QStringLiteral("100%"));
    EXPECT_FALSE(pvw.stretchButton()->isEnabled());
    EXPECT_TRUE(pvw.stretchButton()->toolTip().isEmpty());
    EXPECT_EQ(pvw.stretchButton()->styleSheet(), QStringLiteral("QPushButton{border:none;}"));
    EXPECT_EQ(pvw.getScene()->getSceneWidth(), 40000);
    EXPECT_EQ(pvw.getScene()->getSceneHeight(), 40000);
    EXPECT_EQ(pvw.getScene()->getCurMode(), 1);
    EXPECT_DOUBLE_EQ(pvw.getScene()->scale(), pvw.getScale());

    // Mode 0 hides the title bar and sets the borderless property. Mode 3 then turns the same
    // preview container into one with the program title and colour, without building it again.
    pvw.setSplitMode(0);
    EXPECT_TRUE(pvw.titleBar()->isHidden());
    EXPECT_TRUE(pvw.property("isNoneBorder").toBool());
    pvw.setSplitMode(3);
    EXPECT_EQ(pvw.titleLabel()->text(), QStringLiteral("PGM"));
    EXPECT_EQ(pvw.palette().color(pvw.backgroundRole()), QColor(194, 68, 56));
}

TEST_F(ContainerTest, TheSceneSizeFollowsTheWindowRangeRoundedUpAndCapped)
{
    struct Row
    {
        const char *maxWidth, *rightX, *maxHeight, *downY;
        int width, height;
    };
    // Each side is twice the sum of its two limits, so 3840 + 7680 gives 23040 and 16384 + 16384
    // gives 65536. The sum is rounded up at its leading digit; a result under 40000 still yields
    // 40000, and a huge one stops at kMaximumSceneSide.
    const Row rows[] = {
        {"3840", "7680", "2160", "4320", 40000, 40000},        // 23040 -> 30000, 12960 -> 20000
        {"16384", "16384", "2160", "4320", 70000, 40000},      // 65536 -> 70000
        {"-90000", "-5", "2160", "4320", 40000, 40000},        // negative extent counts as none
        {"900000", "900000", "2160", "4320", ContainerWidget::kMaximumSceneSide, 40000},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.maxWidth);
        selectDevice(0, {{"AnyPositionWindow", "true"},
                         {"WindowMaxWidth", row.maxWidth},
                         {"WindowRightX", row.rightX},
                         {"WindowMaxHeight", row.maxHeight},
                         {"WindowDownY", row.downY}});
        // The sizes are read without initWidget, so the constructor alone must work them out, and
        // the device has to be selected before this line.
        ContainerWidget pvw(ContainerWidget::PvwCanvas);
        EXPECT_EQ(pvw.getScene()->getSceneWidth(), row.width);
        EXPECT_EQ(pvw.getScene()->getSceneHeight(), row.height);
        StateModel::DeviceBookModel::getInstance()->clearDevice();
    }
    // A number that is already round still moves up a step: 7000 becomes 8000, not 7000. Negative
    // input gives 0.
    EXPECT_EQ(ContainerWidget::roundUpLeadingDigit(7000), 8000);
    EXPECT_EQ(ContainerWidget::roundUpLeadingDigit(23040), 30000);
    EXPECT_EQ(ContainerWidget::roundUpLeadingDigit(-1), 0);
}

TEST_F(ContainerTest, WheelingOverTheViewWithCtrlShowsTheZoomInPercent)
{
    ContainerWidget pvw(ContainerWidget::PvwCanvas);
    pvw.initWidget();
    pvw.resize(800, 500);
    pvw.show();
    QWidget *viewport = pvw.getView()->viewport();
    const QPointF at(200, 200);
    // An angle delta of -120 is one wheel notch towards the user; with Ctrl held it must zoom out.
    // sendEvent delivers it before returning, so the scale can be read right after.
    QWheelEvent wheel(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    const double scale = pvw.getScale();
    EXPECT_LT(scale, 1.0);
    EXPECT_EQ(pvw.scaleLabelText(), QString::number(int(scale * 100)) + QStringLiteral("%"));

    pvw.slot_recvViewScaleChanged(2.0);
    EXPECT_EQ(pvw.scaleLabelText(), QStringLiteral("200%"));
    // The percentage is cut, not rounded: 0.999 * 100 is 99.9 and shows as 99%.
    pvw.slot_recvViewScaleChanged(0.999);
    EXPECT_EQ(pvw.scaleLabelText(), QStringLiteral("99%"));

    // Both canvases are brought to one level.
    pvw.Slot_recvOtherViewScaleChanged(25);
    EXPECT_DOUBLE_EQ(pvw.getViewScaleRatio(), 25);
}

TEST_F(ContainerTest, InTakeModeTheProgramCanvasFoldsToItsTitleAndOpensAgain)
{
    selectDevice(1);
    ContainerWidget pgm(ContainerWidget::PgmCanvas);
    pgm.initWidget();
    pgm.show();
    QPushButton *button = pgm.stretchButton();
    // An assertion, because a click on a disabled button does nothing and every check after it
    // would fail for the wrong reason.
    ASSERT_TRUE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), QStringLiteral("stretchUp"));
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral(":/toolwidget/stretchupmac")));
    QSignalSpy shown(&pgm, &ContainerWidget::signal_IsShowPgm);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(pgm.getView()->isHidden());
    // The title bar has to stay, since it is what remains of the folded canvas.
    EXPECT_FALSE(pgm.titleBar()->isHidden());
    EXPECT_EQ(button->toolTip(), QStringLiteral("stretchDown"));
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral(":/toolwidget/stretchdownmac")));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(pgm.getView()->isHidden());
    // One signal for each click, carrying the new state: false when folded, true when opened.
    ASSERT_EQ(shown.count(), 2);
    EXPECT_FALSE(shown.at(0).at(0).toBool());
    EXPECT_TRUE(shown.at(1).at(0).toBool());
}

TEST_F(ContainerTest, InSpliceModeTheProgramStretchButtonDoesNothingAndTakesAreLeftToPreview)
{
    selectDevice(0);
    ContainerWidget pgm(ContainerWidget::PgmCanvas);
    pgm.initWidget();
    pgm.show();
    QSignalSpy shown(&pgm, &ContainerWidget::signal_IsShowPgm);
    // QAbstractButton::click does nothing on a disabled button, so this holds whether the button
    // is disabled or merely ignored in this mode.
    pgm.stretchButton()->click();
    EXPECT_EQ(shown.count(), 0);
    EXPECT_FALSE(pgm.getView()->isHidden());

    // A take on the PGM container leaves the stored PGM layout alone.
    const DeviceBaseInfo device = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().first();
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    StateModel::OutputMosaicInfo pvwMosaic;
    control->getOutputMosaicInfo(pvwMosaic);
    // Gives the preview layout a column count that the program layout does not have yet, so a copy
    // from one to the other can be seen.
    pvwMosaic.setColumn(4);
    control->setOutputMosaicInfo(pvwMosaic);
    // The program container takes first. After the preview's take the program layout holds 4
    // columns, and the check that nothing was copied could no longer pass.
    pgm.takePresetData();
    StateModel::OutputMosaicInfo pgmMosaic;
    control->getOutputMosaicInfoPGM(pgmMosaic);
    EXPECT_NE(pgmMosaic.getColumn(), 4);
    ContainerWidget pvw(ContainerWidget::PvwCanvas);
    pvw.takePresetData();
    control->getOutputMosaicInfoPGM(pgmMosaic);
    EXPECT_EQ(pgmMosaic.getColumn(), 4);
}

// The swap-window relay is the constructor's: a change of kind neither makes it where the
// constructor did not, nor removes it where it did.
TEST_F(ContainerTest, TheSwapWindowRelayStaysAsTheConstructorMadeItThroughChangesOfKind)
{
    selectDevice(1);
    const struct {
        int kind, newKind;
        bool relayed;
    } cases[] = {{ContainerWidget::PvwCanvas, 3, true},
                 {ContainerWidget::PvwCanvas, 0, true},
                 {ContainerWidget::PgmCanvas, 0, false},
                 {ContainerWidget::PgmCanvas, 1, false}};
    for (const auto &c : cases) {
        ContainerWidget container(c.kind);
        container.initWidget();
        // The kind is set twice on purpose: a relay connected again on each change would deliver
        // the signal more than once, and the exact count below would catch it.
        container.setSplitMode(static_cast<signed char>(c.newKind));
        container.setSplitMode(static_cast<signed char>(c.newKind));
        QSignalSpy swap(&container, &ContainerWidget::signal_IsShowSwapWindow);
        // Emitted straight from the scene, so only the link from scene to container is tested, not
        // what makes the scene send it.
        emit container.getScene()->signal_IsShowSwapWindow(true);
        EXPECT_EQ(swap.count(), c.relayed ? 1 : 0) << c.kind << " -> " << c.newKind;
    }
}

} // namespace
