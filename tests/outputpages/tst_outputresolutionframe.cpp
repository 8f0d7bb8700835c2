/*
 * Drives the output resolution page without showing it: a test selects a device through the shared
 * models, fills a page and its model, works the controls or slots, then reads back widgets, the
 * model's records and emitted signals. The device must be selected before the page is built, since
 * its capability decides which rows and sizes the page gets. Page sets the model, the rates, the
 * description and the mosaic in that order. The device models are singletons, so a selection
 * outlasts its test and the tests here make their own. Rates in records are hundredths of a hertz:
 * 6000 is 60 Hz.
 */
#include "comboboxex.h"
#include "customcanvasframe.h"
#include "modalanswer.h"
#include "outputresolutionframe.h"
#include "radiobuttonex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"
#include "statemodelfixture.h"
#include "widgettestsupport.h"

#include <devicecontroldata.h>
#include <globalinfo.h>
#include <timingconstraint.h>

#include <gtest/gtest.h>

#include <QLabel>

using namespace StateModelTest;
using WidgetTest::SignalLog;

namespace {

constexpr int kModel = 0x7001;

// Capability switches for selectDevice(). The tests fill them by position, as in {false, false,
// true, 3840 * 2160}, so reordering the fields would silently change what those tests select.
struct Flags
{
    bool cvt = false;
    bool dlcvt = false;
    bool validArea = true;
    // A positive value turns the total pixel limit on and is the limit itself; 0 reports the limit
    // as unsupported.
    int totalPoints = 0;
};

// Selects one device whose capability offers the output resolution page.
void selectDevice(const Flags &flags = {})
{
    QList<QPair<QString, QString>> output{
        {"IsSupportOutputScreenShow", "true"},  {"IsSupportOutputResolutionSet", "true"},
        {"IsSupportOutputPresetCustom", "true"}, {"SupportOutputValidAreaSet", flags.validArea ? "true" : "false"},
        {"SupportTimingSettings", "true"},       {"IsSupportSingleDoubleModel", "true"},
        {"IsOutputSupportCVT12", flags.cvt ? "true" : "false"},
        {"IsOutputSupportDLCVT12", flags.dlcvt ? "true" : "false"},
        {"SupportOutputTotalPointLimit", flags.totalPoints > 0 ? "true" : "false"}};
    // Single and dual link get the same total, so the limit does not depend on the link a test
    // chooses.
    resetModels({Capability{"2.0", kModel, "Test", 2,
                            {{"outputProperty", output},
                             {"OutResolutionParam",
                              {{"TotalPointsSL", QString::number(flags.totalPoints)},
                               {"TotalPointsDL", QString::number(flags.totalPoints)}}}}}});
    const StateModel::DeviceBaseInfo dev = device(kModel, "p");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, StateModel::DeviceControlData());
}

// The default bandwidth is high enough that the size limits act first. By the formula of
// largestHeightAt60(), even 7680 wide leaves 2000000000 / (7840 x 60) - 62, about 4189 lines,
// above the 4000 allowed. The links differ in their largest width, 3840 against 7680, and share
// the other limits.
InputSourceXMLInfo description(int bandwidth = 2000000000)
{
    InputSourceXMLInfo info;
    info.Resolution = "1280*720@60|1920*1080@75/60";
    info.DLResolution = "3840*1080@60";
    info.DefaultPresetResolution = "1920*1080@60";
    info.DLDefaultPresetResolution = "3840*1080@60";
    info.MaxBandwidth = bandwidth;
    info.DualMaxBandwidth = bandwidth;
    info.minWidthResolution = 800;
    info.minHeightResolution = 600;
    info.maxWidthResolution = 3840;
    info.maxHeightResolution = 4000;
    info.DLminWidthResolution = 800;
    info.DLminHeightResolution = 600;
    info.DLmaxWidthResolution = 7680;
    info.DLmaxHeightResolution = 4000;
    return info;
}

// One screen at the default place, with rows and columns left at their defaults. The screen and
// the output resolution get the same size, so the two agree.
StateModel::OutputMosaicInfo mosaic(int width = 1920, int height = 1080, int rate = 6000)
{
    StateModel::OutputMosaicInfo m;
    StateModel::OutputInfo o;
    o.setSize(QSize(width, height));
    m.setOutputInfoList({o});
    StateModel::OutputPropertyData p;
    p.setResWActive(width);
    p.setResHActive(height);
    p.setFramerate(rate);
    m.setOutputResolution(p);
    return m;
}

// The page as the output dialog fills it.
struct Page
{
    // Both members exist before this body runs, although the model is declared after the page.
    // Signals sent while filling are over when the constructor returns, so a log attached
    // afterwards holds only what the test causes.
    explicit Page(const InputSourceXMLInfo &info = description())
    {
        page.SetOutputResolutionModel(model);
        page.Init();
        // The order gives the custom rate list its indexes: 0 is 60 Hz and 1 is 75 Hz. Tests below
        // select by these numbers.
        page.setSelfDifineHz("60|75");
        model->setOutPutXMLInfo(info);
        auto m = mosaic();
        model->setOutupRelustionValue(m);
        page.adjustCustomWidthHeightRange();
        page.resize(560, 900);
    }
    OutputResolutionFrame page;
    OutputResolutionModel *model = new OutputResolutionModel;
};

} // namespace

TEST(OutputResolutionFrame, OpensWithTheLinkRowThePresetLayoutAndTheCanvasCentred)
{
    selectDevice();
    Page p;
    // The page is not shown, so isVisible() would be false for every child. isHidden() tells
    // whether the widget itself was hidden, which is what the layout rules decide.
    EXPECT_FALSE(p.page.radioButton_double_modle->isHidden());
    EXPECT_TRUE(p.page.radioButton_preset->isChecked());
    EXPECT_FALSE(p.page.comboBox_resolution->isHidden());
    EXPECT_TRUE(p.page.cudtom_width->isHidden());
    EXPECT_EQ(p.page.frame_screen->size(), QSize(381, 200));
    // 1920 x 1080 into the 381 x 180 area: scale 1/6, 320 x 180, centred in 381 x 200.
    EXPECT_EQ(p.page.canvas()->geometry(), QRect(30, 10, 320, 180));
    // One entry for the mosaic's single screen; the resolution list has the two single link rows
    // of the description.
    EXPECT_EQ(p.page.comboBox_outPort->count(), 1);
    EXPECT_EQ(p.page.comboBox_resolution->count(), 2);
}

TEST(OutputResolutionFrame, APresetAppliedCarriesItsRowNumberAndRateType)
{
    selectDevice();
    Page p;
    QList<StateModel::OutputMosaicInfo> sent;
    QObject::connect(p.model, &OutputResolutionModel::signal_sendOutupRelustionValue, &p.page,
                     [&sent](StateModel::OutputMosaicInfo m) { sent << m; });
    p.page.comboBox_resolution->setCurrentIndex(1); // 1920*1080
    // The rate is looked up by its text, so the test does not depend on the order of the rates
    // within the row.
    p.page.comboBox_presentHz->setCurrentIndex(p.page.comboBox_presentHz->findText("75"));
    p.page.slot_OnApplyButtonClicked(true);
    // An ASSERT, because first() below needs a non-empty list.
    ASSERT_EQ(sent.size(), 1);
    const StateModel::OutputPropertyData r = sent.first().getOutputResolution();
    EXPECT_EQ(r.getResWActive(), 1920);
    EXPECT_EQ(r.getPresetNo(), 1);
    // The 75 Hz chosen in the list leaves as 7500, while the preset rate number beside it is a
    // separate code.
    EXPECT_EQ(r.getFramerate(), 7500);
    EXPECT_EQ(r.getPresetFramerateNo(), 1); // 75 Hz
}

TEST(OutputResolutionFrame, SwitchingLinkHandsOnTheDefaultPresetOnlyWhenWellFormed)
{
    selectDevice();
    struct Case
    {
        QString text;
        QStringList expected;
    };
    // The text must have the form width*height@rate. An x in place of the star, a missing rate
    // part or an empty rate gives no default at all, yet the link itself still switches in every
    // case.
    for (const Case &c : {Case{"1920*1080@60", {"default(1920,1080,6000)"}}, Case{"1920x1080@60", {}},
                          Case{"1920*1080", {}}, Case{"1920*1080@", {}}}) {
        SCOPED_TRACE(c.text.toStdString());
        InputSourceXMLInfo info = description();
        // The dual link table gets the same resolution that the well-formed default names, so the
        // default has a row to match.
        info.DLResolution = "1920*1080@60";
        info.DLDefaultPresetResolution = c.text;
        Page p(info);
        SignalLog log;
        log.watch(p.model, &OutputResolutionModel::signal_setDefaultResolution, "default");
        p.page.radioButton_double_modle->click();
        EXPECT_EQ(log.take(), c.expected);
        EXPECT_TRUE(p.page.radioButton_double_modle->isChecked());
    }
}

// The limit is 3840 x 2160 = 8294400 points. 1920 x 2400 is 4608000 and stands, but widening to
// 3840 would need 9216000. The width just entered is kept and the height falls to 8294400 / 3840 =
// 2160.
TEST(OutputResolutionFrame, TheTotalPixelLimitCutsTheHeight)
{
    selectDevice({false, false, true, 3840 * 2160});
    Page p;
    p.page.radioButton_customize->click();
    p.page.cudtom_width->setSpinBoxValue(1920);
    p.page.custom_height->setSpinBoxValue(2400);
    p.page.cudtom_width->setSpinBoxValue(3840);
    EXPECT_EQ(p.page.custom_height->getSpinBoxValue(), 2160);
    // The self-defined record must follow the cut as well as the spin boxes, since it is held
    // apart from them in the model.
    EXPECT_EQ(p.model->customScreenRelustion.HValue(), 2160);
    EXPECT_EQ(p.model->customScreenRelustion.WValue(), 3840);
}

TEST(OutputResolutionFrame, AWidthTheHeightRuleCutsBecomesEven)
{
    // At 60 Hz and 1000 lines this bandwidth leaves a largest width of 1999.
    selectDevice();
    // The product is (1999 + 160) x 60 x (1000 + 62), the bandwidth used by 1999 x 1000 with its
    // blanking at 60 Hz.
    Page p(description(2159 * 60 * 1062));
    p.page.radioButton_customize->click();
    // The low height comes first so that the width of 3000 fits: 3160 x 662 x 60 is 125515200,
    // below the 137571480 available. At 1000 lines the same width would need 201355200.
    p.page.custom_height->setSpinBoxValue(600);
    p.page.cudtom_width->setSpinBoxValue(3000);
    // Shows that the width really stood at 3000, so the later fall is due to the height alone.
    ASSERT_EQ(p.page.cudtom_width->getSpinBoxValue(), 3000);
    p.page.custom_height->setSpinBoxValue(1000);
    // The limit of 1999 is odd and goes down to 1998; going up to 2000 would exceed the bandwidth.
    // The height just entered is the value that stays.
    EXPECT_EQ(p.page.cudtom_width->getSpinBoxValue(), 1998);
    EXPECT_EQ(p.page.custom_height->getSpinBoxValue(), 1000);
}

TEST(OutputResolutionFrame, ARateAboveTheBandwidthIsRefusedWithATipAndTheListReverts)
{
    selectDevice();
    // With blanking a frame is 2080 x 1142 = 2375360 points, so 75 Hz would need 178152000.
    Page p(description(150000000)); // 1920 x 1080 fits up to 63 Hz
    p.page.radioButton_customize->click();
    p.page.cudtom_width->setSpinBoxValue(1920);
    p.page.custom_height->setSpinBoxValue(1080);
    // The answer has to be ready before the rate changes, because the modal tip holds up
    // setCurrentIndex() until it is closed.
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Ok")));
    p.page.comboBox_customHz->setCurrentIndex(1); // 75 Hz
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_TRUE(answer.texts(0).contains("Excess bandwidth!"));
    EXPECT_TRUE(answer.texts(0).contains("Ok"));
    // List and record must agree after a refusal: the list goes back to 60 Hz and the record never
    // takes 7500.
    EXPECT_EQ(p.page.comboBox_customHz->currentIndex(), 0);
    EXPECT_EQ(p.model->customScreenRelustion.FrequencyValue(), 6000);
}

TEST(OutputResolutionFrame, WithoutABandwidthEveryRateIsRefused)
{
    selectDevice();
    // Zero is treated differently by the two rules: here it refuses the rates, while the size
    // rules take it as no known bandwidth and leave the size uncut.
    Page p(description(0));
    p.page.radioButton_customize->click();
    // 75 Hz is refused and the list falls back to its first rate, which is refused too.
    LumeoTest::ModalAnswer answer(
        {LumeoTest::ModalAction::click(QStringLiteral("Ok")), LumeoTest::ModalAction::click(QStringLiteral("Ok"))});
    p.page.comboBox_customHz->setCurrentIndex(1);
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_TRUE(answer.texts(1).contains("Excess bandwidth!"));
    // The chain ends after the second tip because the list already stands at index 0, and a
    // QComboBox set to its current index reports no change.
    EXPECT_EQ(p.page.comboBox_customHz->currentIndex(), 0);
    EXPECT_EQ(p.model->customScreenRelustion.FrequencyValue(), 6000);
}

// The total must be at least front porch + active + sync + 16. With total 2200, active 1920 and
// sync 48, a front porch of 300 leaves 2200 - 300 - 1920 - 16 = -36 for the sync.
TEST(OutputResolutionFrame, TimingValuesKeepTheTotalAboveItsParts)
{
    selectDevice();
    Page p;
    p.page.spinBox_HFrontPorch->setValue(300); // HSync would need -36
    // The refused value is not clamped to the largest possible one, 216; the box returns to the 88
    // it had before.
    EXPECT_EQ(p.page.spinBox_HFrontPorch->value(), 88);
    p.page.spinBox_HFrontPorch->setValue(96);
    EXPECT_EQ(p.page.spinBox_HFrontPorch->value(), 96);
    // An accepted edit moves the ranges of the fields. With front porch 96 the smallest total is
    // 96 + 1920 + 48 + 16 = 2080. The largest front porch is 2200 - 1920 - 48 - 16 = 216, the
    // largest width 2200 - 96 - 48 - 16 = 2040 and the largest sync 2200 - 96 - 1920 - 16 = 168.
    EXPECT_EQ(p.page.spinBox_HTotal->minimum(), 2080);
    EXPECT_EQ(p.page.spinBox_HFrontPorch->maximum(), 216);
    EXPECT_EQ(p.page.spinBox_HWidth->maximum(), 2040);
    EXPECT_EQ(p.page.spinBox_HSync->maximum(), 168);
}

TEST(OutputResolutionFrame, ResetAfterA4KTimingRestoresTheFullHdTiming)
{
    selectDevice();
    Page p;
    // These values keep the rule themselves: 176 + 3840 + 88 + 16 = 4120, within the total of
    // 4400.
    StateModel::EveryTimingData t;
    t.setITimingHtotal(4400);
    t.setIHFrontPorch(176);
    t.setITimingHActive(3840);
    t.setIHSync(88);
    t.setIVTotal(2250);
    t.setIVFrontPorch(8);
    t.setIVActive(2160);
    t.setIVSync(10);
    p.page.setOutPutTimingSettingsOfone(t);
    EXPECT_EQ(p.page.spinBox_HTotal->value(), 4400);
    EXPECT_EQ(p.page.spinBox_HWidth->value(), 3840);
    p.page.slot_TimingDataReset(true);
    EXPECT_EQ(p.page.spinBox_HTotal->value(), 2200);
    EXPECT_EQ(p.page.spinBox_HWidth->value(), 1920);
    EXPECT_EQ(p.page.spinBox_VTotal->value(), 1125);
    // The ranges have to come back together with the values. A minimum total left over from the 4K
    // timing would be 4120, and the spin box could not hold 2200.
    EXPECT_EQ(p.page.spinBox_HTotal->minimum(), 88 + 1920 + 48 + 16);
}

TEST(OutputResolutionFrame, AppliedTimingsAreFiveEqualRecordsOfTheEightValues)
{
    selectDevice();
    Page p;
    QList<StateModel::OutputTimingData> sent;
    QObject::connect(&p.page, &OutputResolutionFrame::signal_sendTimingSettings, &p.page,
                     [&sent](StateModel::OutputTimingData d) { sent << d; });
    // Choosing the timing layout first makes sendingInfoData() send the timing record.
    p.page.radioButton_TimingSettings->click();
    // Moves one value off its default of 88, so the records prove that they carry the edited
    // fields.
    p.page.spinBox_HFrontPorch->setValue(96);
    ASSERT_TRUE(p.page.sendingInfoData());
    ASSERT_EQ(sent.size(), 1);
    // The count is a field of its own beside the list, so both are checked to agree.
    EXPECT_EQ(sent.first().getOutputTotalNumber(), 5);
    const auto list = sent.first().getTiningDataList();
    ASSERT_EQ(list.size(), 5);
    for (const StateModel::EveryTimingData &t : list) {
        EXPECT_EQ((QList<int>{t.getITimingHtotal(), t.getIHFrontPorch(), t.getITimingHActive(), t.getIHSync(),
                              t.getIVTotal(), t.getIVFrontPorch(), t.getIVActive(), t.getIVSync()}),
                  (QList<int>{2200, 96, 1920, 48, 1125, 4, 1080, 5}));
        // The remaining fields of a record stay zero in all five, the output number included: the
        // records are not numbered.
        EXPECT_EQ((QList<int>{t.getiOutputNo(), t.getIPortType(), t.getIColorSample(), t.getIBitDepth(),
                              t.getIPolarity()}),
                  (QList<int>{0, 0, 0, 0, 0}));
    }
}

// The largest height for a width at 60 Hz with the 160 x 62 blanking: the CVT function
// where the link uses it, else bandwidth / ((w + 160) x 60) - 62, on half the width for a
// dual link with DLCVT but without CVT.
int largestHeightAt60(int link, bool dlcvt, bool cvt, int bandwidth, int w)
{
    // A single link needs only the CVT flag, while a dual link needs DLCVT as well.
    if (cvt && (link == 0 || dlcvt))
        return TimingConstraint::_CVT_GetHeightMaxValue(bandwidth, w, 6000);
    // CVT together with DLCVT has already returned, so the halving concerns DLCVT alone. A dual
    // link width of 3840 is then reckoned as 1920.
    const int width = link == 1 && dlcvt ? w / 2 : w;
    // The cast drops the fraction, so the result never exceeds the bandwidth limit. For bandwidth
    // 150000000 and width 1920: 150000000 / (2080 x 60) is about 1201.9, less 62 is 1139.9, giving
    // 1139.
    return int(float(bandwidth) / (float(width + 160) * 60.0f) - 62.0f);
}

// Whatever width and height are set, in either order, the size rules end with a size
// within the description's limits of the link; where the bandwidth carries the smallest
// size, or none is known, the size is within it and the self-defined record holds it.
TEST(OutputResolutionFrame, EverySizeLimitRowEndsWithinTheLimitsAndTheBandwidth)
{
    // Two links, four flag pairs and four bandwidths make 32 pages, and each page goes through ten
    // size entries.
    for (int link = 0; link < 2; ++link)
        for (bool dlcvt : {false, true})
            for (bool cvt : {false, true})
                for (int bw : {0, 1000, 150000000, 2000000000}) {
                    SCOPED_TRACE(QStringLiteral("link %1 dlcvt %2 cvt %3 bandwidth %4")
                                     .arg(link).arg(dlcvt).arg(cvt).arg(bw).toStdString());
                    selectDevice({cvt, dlcvt, true, 0});
                    const InputSourceXMLInfo info = description(bw);
                    Page p(info);
                    if (link == 1)
                        p.page.radioButton_double_modle->click();
                    p.page.radioButton_customize->click();
                    SliderWithSpinWidget *w = p.page.cudtom_width;
                    SliderWithSpinWidget *h = p.page.custom_height;
                    const int maxW = link == 1 ? info.DLmaxWidthResolution : info.maxWidthResolution;
                    // 801 is odd, and 7680 lies beyond the single link's 3840. The page is not
                    // rebuilt between entries, so each one starts from the size the one before it
                    // left.
                    for (int v : {800, 801, 1920, 3840, 7680})
                        for (bool widthFirst : {true, false}) {
                            SCOPED_TRACE(QStringLiteral("width %1 %2").arg(v).arg(widthFirst ? "first" : "last")
                                             .toStdString());
                            if (widthFirst)
                                w->setSpinBoxValue(v);
                            // The height is always asked for at its upper limit, which makes the
                            // bandwidth rule act wherever it can.
                            h->setSpinBoxValue(4000);
                            if (!widthFirst)
                                w->setSpinBoxValue(v);
                            const int width = w->getSpinBoxValue();
                            const int height = h->getSpinBoxValue();
                            EXPECT_GE(width, 800);
                            EXPECT_LE(width, maxW);
                            EXPECT_GE(height, 600);
                            EXPECT_LE(height, 4000);
                            // 800 x 600 at 60 Hz needs 960 x 662 x 60 = 38131200, far more than
                            // 1000. Only the size limits can be checked for this bandwidth.
                            if (bw == 1000)
                                continue; // not even the smallest size fits: the rules stop short
                            // With bandwidth 0 there is no height to compare against, but the
                            // record must still equal the spin boxes.
                            if (bw > 0) {
                                EXPECT_LE(height, largestHeightAt60(link, dlcvt, cvt, bw, width)) << width;
                            }
                            EXPECT_EQ(QSize(p.model->customScreenRelustion.WValue(),
                                            p.model->customScreenRelustion.HValue()),
                                      QSize(width, height));
                        }
                }
}

TEST(OutputResolutionFrame, ADeviceWithoutScreenSizesGetsTheTallerPreview)
{
    // Without the valid area setting the select-screen area is hidden and the preview is 60 pixels
    // higher than the usual 200.
    selectDevice({false, false, false, 0});
    Page p;
    EXPECT_EQ(p.page.frame_screen->size(), QSize(381, 260));
    EXPECT_TRUE(p.page.frame_selectScreen->isHidden());
}

TEST(OutputResolutionFrame, ClearingKeepsTheCustomRatesAndTheModeList)
{
    selectDevice();
    Page p;
    // Makes sure there is something to clear; an empty canvas would pass the check below without
    // proving anything.
    ASSERT_FALSE(p.page.canvas()->screenInfoList().isEmpty());
    p.page.clearAllData();
    // The screens the model freed are gone from the canvas too; drawing it touches none.
    EXPECT_TRUE(p.page.canvas()->screenInfoList().isEmpty());
    // grab() paints at once, even for a widget that is not on screen.
    p.page.canvas()->grab();
    EXPECT_EQ(p.page.comboBox_customHz->count(), 2);
    EXPECT_EQ(p.page.comboBox_model->count(), 2);
    EXPECT_EQ(p.page.comboBox_outPort->count(), 0);
    EXPECT_TRUE(p.model->getScreenInfoList().isEmpty());
    EXPECT_FALSE(p.page.sendingInfoData()); // no screen selected: nothing leaves
}

TEST(OutputResolutionFrame, AZeroSizedMosaicLeavesTheCanvasAsItWas)
{
    selectDevice();
    Page p;
    const QRect before = p.page.canvas()->geometry();
    // Either side being zero or negative is enough to refuse the size, as no scale can be worked
    // out for it. The canvas keeps its earlier geometry.
    p.page.slot_OutputCustomCanvasWH(0, 1080);
    p.page.slot_OutputCustomCanvasWH(1920, -1);
    EXPECT_EQ(p.page.canvas()->geometry(), before);
}

TEST(OutputResolutionFrame, BypassModeLocksThePresetRowsAndNothingOnThePageUnlocksThem)
{
    resetModels({Capability{"2.0", kModel, "Test", 2,
                            {{"outputProperty",
                              {{"IsSupportOutputResolutionSet", "true"}, {"IsSupportPresetOutputRate", "true"}}}}}});
    const StateModel::DeviceBaseInfo dev = device(kModel, "p");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData bypass;
    StateModel::GlobalInfo global;
    // The mode must be in the control data before the page is built, since the lock is checked
    // straight after that.
    global.setDeviceModel(DeviceMode(1));
    bypass.setGlobalInfo(global);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, bypass);
    Page p;
    EXPECT_FALSE(p.page.comboBox_resolution->isEnabled());
    EXPECT_FALSE(p.page.comboBox_presentHz->isEnabled());
    EXPECT_FALSE(p.page.comboBox_model->isHidden());

    StateModel::DeviceControlData normal;
    global.setDeviceModel(DeviceMode(2));
    normal.setGlobalInfo(global);
    // Replaces the data of the same device with another mode while the page stays alive. Clearing
    // the page and running its visibility rules again must still not release the lock.
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, normal);
    p.page.clearAllData();
    p.page.InitScreenValidAreaIsVisible();
    EXPECT_FALSE(p.page.comboBox_resolution->isEnabled());
    EXPECT_FALSE(p.page.comboBox_presentHz->isEnabled());
    EXPECT_FALSE(p.page.label_refresh->isEnabled());
}

TEST(OutputResolutionFrame, GenlockOnAFamilyDeviceLocksTheCustomRateWithARedTip)
{
    for (bool genlock : {true, false}) {
        SCOPED_TRACE(genlock ? "genlock on" : "genlock off");
        resetModels({Capability{"2.0", 0x6204, "ZW38", 2,
                                {{"outputProperty", {{"IsSupportOutputResolutionSet", "true"}}}}}});
        const StateModel::DeviceBaseInfo dev = device(0x6204, "p");
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
        StateModel::DeviceControlData data;
        StateModel::GlobalInfo global;
        // The only thing that differs between the two passes. With genlock on the custom rate list
        // is disabled and the tip shown, with it off the reverse, so each check compares with the
        // negated flag.
        global.setIsEnableGenLock(genlock);
        data.setGlobalInfo(global);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
        Page p;
        EXPECT_EQ(p.page.comboBox_customHz->isEnabled(), !genlock);
        EXPECT_EQ(p.page.label_tip->isHidden(), !genlock);
    }
}

TEST(OutputResolutionFrame, ARateOnlyDeviceWithPresetRatesEndsInThePresetLayout)
{
    resetModels({Capability{"2.0", kModel, "Test", 2,
                            {{"outputProperty",
                              {{"IsSupportOutputResolutionSet", "true"}, {"IsOnlySupportOutputRate", "true"},
                               {"IsSupportPresetOutputRate", "true"}}}}}});
    const StateModel::DeviceBaseInfo dev = device(kModel, "p");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, StateModel::DeviceControlData());
    Page p;
    // Both rate flags are set here and the preset one decides: the preset rate list is shown and
    // the custom one hidden.
    EXPECT_TRUE(p.page.radioButton_preset->isChecked());
    EXPECT_FALSE(p.page.radioButton_customize->isChecked());
    EXPECT_FALSE(p.page.comboBox_model->isHidden());
    EXPECT_FALSE(p.page.comboBox_presentHz->isHidden());
    EXPECT_TRUE(p.page.comboBox_customHz->isHidden());
}

// The preview fits the mosaic into the 381 x 180 area and centres it in the frame, whose
// height the capability rules chose (200 with the select-screen area, 260 without).
TEST(OutputResolutionFrame, TheCanvasFitsTheMosaicIntoItsAreaAndIsCentredInTheFrame)
{
    // The scale is the smaller of 381 / width and 180 / height. For 3840 x 1080 it is 381 / 3840 =
    // 0.09921875, giving a height of 107 and a top of (200 - 107) / 2, cut to 46. For 1920 x 2160
    // it is 180 / 2160 = 1/12, giving 160 x 180 at (110, 40) in the 260 high frame.
    struct Case
    {
        bool validArea;
        QSize mosaic;
        double scale;
        QRect canvas;
    };
    for (const Case &c : {Case{true, {3840, 1080}, 0.09921875, {0, 46, 381, 107}},
                          Case{true, {1920, 1080}, 1.0 / 6, {30, 10, 320, 180}},
                          Case{false, {1920, 2160}, 1.0 / 12, {110, 40, 160, 180}}}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.mosaic.width()).arg(c.mosaic.height()).toStdString());
        selectDevice({false, false, c.validArea, 0});
        // A new page for each case, as the frame height depends on the capability selected just
        // before.
        Page p;
        p.page.slot_OutputCustomCanvasWH(c.mosaic.width(), c.mosaic.height());
        EXPECT_DOUBLE_EQ(p.page.canvas()->getScale(), c.scale);
        EXPECT_EQ(p.page.canvas()->geometry(), c.canvas);
    }
}

TEST(OutputResolutionFrame, ScreensAndTheModeListFollowTheModelAndSurviveALanguageChange)
{
    selectDevice();
    Page p;
    // A 2 x 2 mosaic lists its screens by number.
    StateModel::OutputMosaicInfo grid = mosaic();
    grid.setRow(2);
    grid.setColumn(2);
    QList<StateModel::OutputInfo> rects;
    for (int i = 0; i < 4; ++i) {
        StateModel::OutputInfo o;
        // The remainder gives the column and the quotient the row, so screen 3 lands at (1920,
        // 1080).
        o.setLocation(QPoint(i % 2 * 1920, i / 2 * 1080));
        o.setSize(QSize(1920, 1080));
        rects << o;
    }
    grid.setOutputInfoList(rects);
    // The page already shows the single screen from its constructor, which is cleared before the
    // grid is shown.
    p.page.clearAllData();
    p.model->setOutupRelustionValue(grid);
    QStringList items;
    for (int i = 0; i < p.page.comboBox_outPort->count(); ++i)
        items << p.page.comboBox_outPort->itemText(i);
    EXPECT_EQ(items, (QStringList{"1", "2", "3", "4"}));

    // The second mode item sets output mode 1; a language change keeps both items and the choice.
    p.page.comboBox_model->setCurrentIndex(1);
    EXPECT_EQ(int(p.model->getMode()), 1);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the list can be read at once. No
    // translator is installed, which is why the item text stays the same.
    QCoreApplication::sendEvent(&p.page, &change);
    // Appending the items again would give four, and refilling without restoring the choice would
    // lose index 1.
    EXPECT_EQ(p.page.comboBox_model->count(), 2);
    EXPECT_EQ(p.page.comboBox_model->currentIndex(), 1);
    EXPECT_EQ(p.page.comboBox_model->itemText(1), QStringLiteral("Video Output"));
    p.page.comboBox_model->setCurrentIndex(0);
    EXPECT_EQ(int(p.model->getMode()), 0);

    // Clicking the link already chosen runs the whole switch again.
    SignalLog log;
    log.watch(p.model, &OutputResolutionModel::signal_setDefaultResolution, "default");
    ASSERT_TRUE(p.page.radioButton_single_modle->isChecked());
    // A checked radio button that is clicked again sends clicked but not toggled, so two reports
    // show that the switch runs on every click.
    p.page.radioButton_single_modle->click();
    p.page.radioButton_single_modle->click();
    EXPECT_EQ(log.take(), (QStringList{"default(1920,1080,6000)", "default(1920,1080,6000)"}));
}

// A preset record takes the index as its preset number; -1 marks it custom; a custom record
// keeps its number. Every screen then takes the record's size.
TEST(OutputResolutionFrame, SetScreenNumbersPresetRecordsAndSizesEveryScreen)
{
    selectDevice();
    Page p;
    struct Case
    {
        bool custom;
        int index;
        bool customAfter;
        int presetNoAfter;
    };
    // The record starts with number 7, which makes it visible whether the index replaced it. Only
    // the preset record with index 3 changes its number.
    for (const Case &c : {Case{false, 3, false, 3}, Case{false, -1, true, 7}, Case{true, 3, true, 7}}) {
        SCOPED_TRACE(QStringLiteral("custom %1, index %2").arg(c.custom).arg(c.index).toStdString());
        OutputScreenInfo record(1280, 720, c.custom);
        record.setPresetNo(7);
        // The record is changed in place through the pointer, so the checks below read the
        // caller's own object.
        p.page.setScreen(&record, c.index);
        EXPECT_EQ(record.IsCustomSet(), c.customAfter);
        EXPECT_EQ(record.getPresetNo(), c.presetNoAfter);
        // Without screens the loop below would check nothing and still pass.
        ASSERT_FALSE(p.model->getScreenInfoList().isEmpty());
        for (const ScreenInfo *s : p.model->getScreenInfoList())
            EXPECT_EQ(QSizeF(s->width, s->height), QSizeF(1280, 720));
        EXPECT_EQ(p.page.defalut_width->getSpinBoxValue(), 1280);
        EXPECT_EQ(p.page.default_height->getSpinBoxValue(), 720);
    }
}
