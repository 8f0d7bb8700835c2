/*
 * Drives the InputSetZW38 page as a user would and checks both what it shows and what it stores.
 * selectZW38 fills the shared state models with a description, a selected device, its inputs and a
 * DVI mosaic; setInputResoulutionData then makes the page read them. Clicks and typed values
 * change the page, and an apply carries them into the device's control data, which the tests read
 * back through controlOf. State must be in place before the page reads it, and tests that need a
 * device set it up anew.
 */
#include "inputsetzw38.h"
#include "chooseranswer.h"
#include "comboboxex.h"
#include "ctooldesksetbutton.h"
#include "customcanvasframe.h"
#include "lineeditex.h"
#include "modalanswer.h"
#include "outputresolutionmodel.h"
#include "pushbuttonex.h"
#include "radiobuttonex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"
#include "statemodelfixture.h"

#include <devicecontroldata.h>
#include <inputsourcecombine.h>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using namespace StateModelTest;

namespace {

// Shared by the capability description and the devices, so that the page finds the description for
// the selected device.
constexpr int kZW38 = 0x6204;

// Describes the DVI mosaic input. Keys starting with DL hold the values for dual link. With a
// constant range of "0" the total limit of 8192*1080, or 8,847,360 pixels, ties unit width and
// height together, as the unit size test shows. The order of the pairs matters: a test replaces
// the dual-link rate list at index 5.
QList<QPair<QString, QString>> mosaicInput(bool constantRange)
{
    return {{"Number", "1"},
            {"Type", "0"},
            {"InputType", "14"},
            {"IsSupportResolutionRefix", "1"},
            {"ResolutionRefresRate", "1920*1080@60/50|3840*1080@60|1280*720@60"},
            {"DLResolutionRefresRate", "3840*1080@60|1920*1080@60"},
            {"MaxBandwidth", "600000000"},
            {"DLMaxBandwidth", "600000000"},
            {"DefaultPresetResolution", "3840*1080@60"},
            {"DLDefaultPresetResolution", "3840*1080@60"},
            {"minWidthResolution", "800"},
            {"minHeightResolution", "600"},
            {"maxWidthResolution", "8192"},
            {"maxHeightResolution", "4096"},
            {"DLminWidthResolution", "800"},
            {"DLminHeightResolution", "600"},
            {"DLmaxWidthResolution", "8192"},
            {"DLmaxHeightResolution", "4096"},
            {"CustomRefresRate", "60|50"},
            {"IsSupportDualDVI", "1"},
            {"IsConstantDVIMOSCIARange", constantRange ? "1" : "0"},
            {"DVIMOSCIACMinWidth", "64"},
            {"DVIMOSCIACMinHeight", "64"},
            {"DVIMOSCIACMaxWidth", "8192"},
            {"DVIMOSCIACMaxHeight", "8192"},
            {"DVIMOSICTotalLimit", "8192*1080"},
            {"DVIMOSCIACSLUnitMaxWidth", "4096"},
            {"DVIMOSCIACSLUnitMaxHeight", "2160"},
            {"DVIMOSCIACDLUnitMaxWidth", "4096"},
            {"DVIMOSCIACDLUnitMaxHeight", "2160"}};
}

// Describes the HDMI input. The custom rates include 144 so that one of them exceeds the bandwidth
// at full size. InputType must stay at index 2, where a test changes it to make an SDI input out
// of this one.
QList<QPair<QString, QString>> hdmiInput()
{
    return {{"Number", "1"},
            {"Type", "1"},
            {"InputType", "1"},
            {"IsSupportResolutionRefix", "1"},
            {"ResolutionRefresRate", "1920*1080@60/50|1280*720@60"},
            {"MaxBandwidth", "300000000"},
            {"DefaultPresetResolution", "1920*1080@60"},
            {"minWidthResolution", "800"},
            {"minHeightResolution", "600"},
            {"maxWidthResolution", "1920"},
            {"maxHeightResolution", "1200"},
            {"CustomRefresRate", "60|75|144"},
            {"widthStep", "8"}};
}

// Builds a reported input with its rate in hundredths of a hertz. The default timing of 1 stands
// for a present signal; passing 0 makes the input one without a signal.
StateModel::InputPropertyData in(int type, int no, int group, const QString &name, QSize size = QSize(1920, 1080),
                                 int rate = 6000, int timing = 1)
{
    StateModel::InputPropertyData p;
    p.setInputInfo(StateModel::InputInfo(EInputSourceType(type), no, "A", group, EScanState(0),
                                         ESourceTimingState(timing), name));
    StateModel::EDIDData edid;
    edid.setActiveSize(size);
    edid.setframerateCount(rate);
    p.setEDIDData(edid);
    return p;
}

// Describes one mosaic unit: its place and size on the canvas, and the input it shows. Type,
// number and group together must match a reported input for the page to show that input's name.
StateModel::InputSourceRegion region(int x, int y, int w, int h, int type, int no, int group)
{
    StateModel::InputSourceRegion r;
    r.setX(x);
    r.setY(y);
    r.setSize(QSize(w, h));
    r.setEInputSourceType(EInputSourceType(type));
    r.setIInputSourceNo(no);
    r.setIGroupNo(group);
    return r;
}

// Returns the stored control data itself, so changes made through the pointer are what the page
// reads next. The device must have been added first, because callers use the result without
// checking it.
StateModel::DeviceControlData *controlOf(const StateModel::DeviceBaseInfo &dev)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
}

// A ZW38 with four DVI inputs, its DVI mosaic (read as 1 x 2 of DVI1 and DVI2) and an HDMI
// input without a signal.
StateModel::DeviceBaseInfo selectZW38(bool constantRange = true)
{
    resetModels({Capability{"2.4", kZW38, "ZW38", 2,
                            {{"inputProperty", {{"IsSupportEDIDExportImport", "1"}}},
                             {"DVIMOSICInput", mosaicInput(constantRange)},
                             {"HDMIInput", hdmiInput()}}}});
    const StateModel::DeviceBaseInfo dev = device(kZW38, "zw38", 0, 2.4);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    // Tests rely on HDMI1 being at index 5. Its timing of 0 makes it the input without a signal.
    data.setInputResolution({in(0, 0, 0, "DVI1"), in(0, 1, 1, "DVI2"), in(0, 2, 2, "DVI3"), in(0, 3, 3, "DVI4"),
                             in(14, 0, 4, "DVI MOSAIC", QSize(3840, 1080)),
                             in(1, 0, 5, "HDMI1", QSize(1920, 1080), 6000, 0)});
    StateModel::InputSourceCombine combine;
    combine.setICombineRegionCount(2);
    combine.setICombineTypeRow(1);
    combine.setICombineTypeColumn(2);
    // The two regions lie side by side and name DVI1 (number 0, group 0) and DVI2 (number 1, group
    // 1), both of type 0.
    combine.setListInputSourceRegion({region(0, 0, 1920, 1080, 0, 0, 0), region(1920, 0, 1920, 1080, 0, 1, 1)});
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    // The mosaic is not part of what adding the control data copies.
    controlOf(dev)->setInputSourceCombine(combine);
    return dev;
}


// Writes each unit as "x,y WxH name:type/number/group", so that one comparison covers the layout
// and the input assignment. A unit without an input shows an empty name and zeros.
QStringList unitsOf(const InputSetZW38 &page)
{
    QStringList out;
    for (const StateModel::OutputInfo &u : page.outputList())
        out << QStringLiteral("%1,%2 %3x%4 %5:%6/%7/%8")
                   .arg(u.startX())
                   .arg(u.startY())
                   .arg(u.width())
                   .arg(u.height())
                   .arg(u.getInputInfo().getName())
                   .arg(u.getInputInfo().inputType())
                   .arg(u.getInputInfo().getInputSourceNo())
                   .arg(u.getInputInfo().getGroupNo());
    return out;
}

QStringList itemsOf(ComboBoxEx *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Enters a value through the keyboard, so the page reacts as it does to a user. Selecting all
// first makes the digits replace the old value, and Return commits them.
void type(SliderWithSpinWidget *row, int value)
{
    row->spinBox()->selectAll();
    QTest::keyClicks(row->spinBox(), QString::number(value));
    QTest::keyClick(row->spinBox(), Qt::Key_Return);
}

} // namespace

TEST(InputSetZW38, WithoutADeviceThePageShowsTwoDefaultUnitsScaledIntoTheCanvas)
{
    // Without arguments there is no described or selected device, and the page has to fall back to
    // its own defaults.
    resetModels();
    InputSetZW38 page(nullptr);
    EXPECT_EQ(page.spliceModel(), 1);
    EXPECT_EQ(page.currentSpliceButton(), page.button_Splice1x2);
    EXPECT_TRUE(page.button_Splice1x2->isChecked());
    EXPECT_EQ(unitsOf(page), (QStringList{"0,0 1920x1080 :0/0/0", "1920,0 1920x1080 :0/0/0"}));
    EXPECT_EQ(page.screenInfoList().size(), 2);
    EXPECT_EQ(page.screenInfoList().at(1)->name, "Output2");
    // The canvas keeps the shape of the mosaic: 3840 x 1080 scaled to a width of 335 gives a
    // height of 94.2, cut to 94.
    EXPECT_EQ(page.m_canvas->size(), QSize(335, 94));
    EXPECT_TRUE(page.m_pScroller->isHidden());

    // The arguments are rows and columns. 2 x 2 is model 7; a grid the page does not offer, or a
    // negative count, gives -1.
    EXPECT_EQ(InputSetZW38::getCombineType(2, 2), 7);
    EXPECT_EQ(InputSetZW38::getCombineType(2, 3), -1);
    EXPECT_EQ(InputSetZW38::getCombineType(-1, 1), -1);
    // Numbers outside the known models fall back to the 1 x 2 button.
    EXPECT_EQ(page.getSpliceModelButton(8), page.button_Splice1x2);
    EXPECT_EQ(page.getSpliceModelButton(-1), page.button_Splice1x2);
    // An unknown model number is stored as given, but the layout keeps its two units.
    page.setSpliceModel(9);
    EXPECT_EQ(page.spliceModel(), 9);
    EXPECT_EQ(page.outputList().size(), 2);
}

TEST(InputSetZW38, TheDevicesMosaicIsShownWithItsDviInputs)
{
    selectZW38();
    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    // DVI1 to DVI4 are not offered as signals of their own here; they appear only as the inputs of
    // the mosaic's units.
    EXPECT_EQ(itemsOf(page.comboBox_Signal), (QStringList{"DVI MOSAIC", "HDMI1"}));
    // The entries run parallel to the signal list: the mosaic has a signal and HDMI1 has none.
    EXPECT_EQ(page.onlineList(), (QList<int>{1, 0}));
    EXPECT_EQ(page.comboBox_Signal->currentText(), "DVI MOSAIC");
    EXPECT_FALSE(page.m_pScroller->isHidden());
    EXPECT_FALSE(page.radiobutton_double->isHidden());
    EXPECT_EQ(page.spliceModel(), 1);
    EXPECT_EQ(unitsOf(page), (QStringList{"0,0 1920x1080 DVI1:0/0/0", "1920,0 1920x1080 DVI2:0/1/1"}));
    // A mosaic takes the size of the first DVI input with a signal.
    EXPECT_TRUE(page.radioButton_preset->isChecked());
    EXPECT_EQ(page.comboBox_Resolution->currentText(), "1920*1080");
    EXPECT_TRUE(page.frame_Edid->isHidden()); // never for a DVI mosaic

    const InputSetZW38::RateTable *table = page.rateTableOf("DVI MOSAIC");
    ASSERT_NE(table, nullptr);
    QStringList keys;
    for (const auto &e : *table)
        keys << QString::fromStdString(e.first);
    // The keys are in numeric order, while the description lists 1920*1080 first.
    EXPECT_EQ(keys, (QStringList{"1280*720", "1920*1080", "3840*1080"}));
}

TEST(InputSetZW38, AnEntryThatIsNoResolutionIsLeftOutOfTheRateTable)
{
    // Kept, such a key would count equal to every other one and hide the rest.
    QList<QPair<QString, QString>> mosaic = mosaicInput(true);
    mosaic[5].second = "4K@24|3840*1080@60/50|1920*1080@60"; // DLResolutionRefresRate
    resetModels({Capability{"2.4", kZW38, "ZW38", 2, {{"DVIMOSICInput", mosaic}, {"HDMIInput", hdmiInput()}}}});
    const StateModel::DeviceBaseInfo dev = device(kZW38, "zw38", 0, 2.4);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    data.setInputResolution({in(0, 0, 0, "DVI1"), in(0, 1, 1, "DVI2"), in(0, 2, 2, "DVI3"), in(0, 3, 3, "DVI4"),
                             in(14, 0, 4, "DVI MOSAIC", QSize(3840, 1080))});
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    page.show();
    // The malformed "4K@24" is in the dual-link list, so the page has to switch to dual link
    // before that list fills the resolution box.
    page.radiobutton_double->click();
    ASSERT_TRUE(page.radiobutton_double->isChecked());
    EXPECT_EQ(itemsOf(page.comboBox_Resolution), (QStringList{"1920*1080", "3840*1080"}));
    page.comboBox_Resolution->setCurrentIndex(itemsOf(page.comboBox_Resolution).indexOf("3840*1080"));
    // The rates must belong to the chosen size: 3840*1080 was described with 60/50 and 1920*1080
    // with 60 alone.
    EXPECT_EQ(itemsOf(page.comboBox_PresetRate), (QStringList{"60", "50"}));
}

TEST(InputSetZW38, AnSdiInputTheSignalListLeavesOutTakesNoIconPlaceSoTheListStillFills)
{
    // The SDI section is the HDMI one with its input type changed from 1 to 3.
    QList<QPair<QString, QString>> sdi = hdmiInput();
    sdi[2].second = "3"; // InputType
    resetModels({Capability{"2.4", kZW38, "ZW38", 2,
                            {{"DVIMOSICInput", mosaicInput(true)}, {"HDMIInput", hdmiInput()}, {"SDIInput", sdi}}}});
    const StateModel::DeviceBaseInfo dev = device(kZW38, "zw38", 0, 2.4);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    // SDI1 comes first on purpose. If it took a place in the online list, the states of the mosaic
    // and HDMI1 would shift against the entries of the signal box.
    data.setInputResolution({in(3, 0, 0, "SDI1"), in(14, 0, 4, "DVI MOSAIC", QSize(3840, 1080)),
                             in(1, 0, 5, "HDMI1", QSize(1920, 1080), 6000, 0)});
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    EXPECT_EQ(itemsOf(page.comboBox_Signal), (QStringList{"DVI MOSAIC", "HDMI1"}));
    EXPECT_EQ(page.onlineList(), (QList<int>{1, 0}));
    EXPECT_FALSE(itemsOf(page.comboBox_Resolution).isEmpty());
}

TEST(InputSetZW38, DualLinkOffersOnlyTheFirstThreeModelsWithDviOneAndThreeAsDualInputs)
{
    selectZW38();
    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    page.show();
    // Starts from a model that dual link does not offer, so that the switch below has to pick
    // another one.
    page.button_Splice1x3->click();
    EXPECT_EQ(page.spliceModel(), 3);

    page.radiobutton_double->click();
    EXPECT_TRUE(page.radiobutton_double->isChecked());
    // Model 3 is not available with dual link, so the page moves to model 2, which has two rows
    // and one column.
    EXPECT_EQ(page.spliceModel(), 2);
    EXPECT_EQ(page.canvasRows(), 2);
    EXPECT_EQ(page.canvasColumns(), 1);
    // The type changes from 0 to 5, and the second unit takes DVI3 with number 2, not DVI2.
    EXPECT_EQ(unitsOf(page), (QStringList{"0,0 1920x1080 DVI1:5/0/0", "0,1080 1920x1080 DVI3:5/2/2"}));
    for (CToolDeskSetButton *b : {page.button_Splice1x3, page.button_Splice3x1, page.button_Splice1x4,
                                  page.button_Splice4x1, page.button_Splice2x2})
        EXPECT_TRUE(b->isHidden());
    for (CToolDeskSetButton *b : {page.button_Splice1x2, page.button_Splice2x1})
        EXPECT_FALSE(b->isHidden());
    // The dual-link list of the signal.
    EXPECT_EQ(itemsOf(page.comboBox_Resolution), (QStringList{"1920*1080", "3840*1080"}));

    page.radiobutton_single->click();
    // Going back to single link selects the 2 x 2 model with its four units; the 1 x 3 chosen
    // earlier is not restored.
    EXPECT_EQ(page.spliceModel(), 7);
    EXPECT_EQ(unitsOf(page).size(), 4);
    EXPECT_FALSE(page.button_Splice2x2->isHidden());
}

TEST(InputSetZW38, AnotherModelStartsFromAFullHdUnitAndTheSameModelKeepsUnitAndInputs)
{
    selectZW38();
    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    // A size other than 1920 x 1080 is needed here, or the reset by the next model change could
    // not be seen.
    type(page.m_unitWidth, 1280);
    type(page.m_unitHeight, 720);
    EXPECT_EQ(page.unitWidth(), 1280);
    // The second unit moves with the width: it starts at 1280, where the first one ends.
    EXPECT_EQ(unitsOf(page), (QStringList{"0,0 1280x720 DVI1:0/0/0", "1280,0 1280x720 DVI2:0/1/1"}));

    page.button_Splice2x2->click();
    EXPECT_EQ(page.unitWidth(), 1920);
    EXPECT_EQ(page.m_unitWidth->getSpinBoxValue(), 1920);
    // The new layout hands out the DVI inputs row by row, starting with DVI1.
    EXPECT_EQ(unitsOf(page), (QStringList{"0,0 1920x1080 DVI1:0/0/0", "1920,0 1920x1080 DVI2:0/1/1",
                                           "0,1080 1920x1080 DVI3:0/2/2", "1920,1080 1920x1080 DVI4:0/3/3"}));
    // Here the height is what limits the canvas: 3840 x 2160 scaled to a height of 100 gives a
    // width of 177.8, cut to 177.
    EXPECT_EQ(page.m_canvas->size(), QSize(177, 100));
    EXPECT_EQ(page.screenInfoList().size(), 4);

    // An input chosen on the canvas stays when the model is laid out again.
    QList<StateModel::OutputInfo> chosen = page.outputList();
    StateModel::InputInfo dvi4 = chosen[3].getInputInfo();
    // The first unit now shows DVI4, which differs from the default assignment. A fresh layout
    // would put DVI1 back.
    chosen[0].setInputInfo(dvi4);
    page.slot_setDVIInfoList(chosen);
    // Clicking the model that is already active lays it out again but must not hand out the inputs
    // anew.
    page.button_Splice2x2->click();
    EXPECT_EQ(unitsOf(page).first(), "0,0 1920x1080 DVI4:0/3/3");
}

TEST(InputSetZW38, UnitSizeStaysWithinTheMosaicLimits)
{
    selectZW38(false);
    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    // The arithmetic below holds for two columns only, so the test stops if the layout is another
    // one.
    ASSERT_EQ(page.canvasColumns(), 2);
    // 4096 x 2 x 1080 is 8,847,360, exactly the total limit, and so it is still accepted without
    // touching the height.
    type(page.m_unitWidth, 4096);
    EXPECT_EQ(page.unitWidth(), 4096);
    EXPECT_EQ(page.unitHeight(), 1080);
    // Makes room for the next step: at a width of 2100 the total is 4,536,000, well within the
    // limit.
    type(page.m_unitWidth, 2100);
    EXPECT_EQ(page.unitWidth(), 2100);
    type(page.m_unitHeight, 2160); // 2100 x 2 x 2160 > 8192 x 1080: the width gives way
    EXPECT_EQ(page.unitHeight(), 2160);
    EXPECT_EQ(page.unitWidth(), 2048); // 8847360 / (2160 x 2)
    EXPECT_EQ(page.m_unitWidth->getSpinBoxValue(), 2048);
    // The first 14 characters cover the position, the width and the start of the height. The
    // second unit must begin at the reduced width of 2048, or the units would leave a gap.
    EXPECT_EQ(unitsOf(page).at(1).left(14), "2048,0 2048x21");
}

TEST(InputSetZW38, ApplyWritesTheInputOnceAndTheMosaicOnlyWhenItChanged)
{
    const StateModel::DeviceBaseInfo dev = selectZW38();
    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    // The two spies keep the parts of an apply apart: one counts changes to the input entry, the
    // other changes to the mosaic layout.
    QSignalSpy resolution(&page, &InputSetZW38::signal_ResolutionChanged);
    QSignalSpy combine(&page, &InputSetZW38::signal_set_input_combine);

    page.on_pushButton_apply_clicked(true); // 1920*1080 at 60 over the 3840 x 1080 entry; the same 1 x 2
    EXPECT_EQ(page.applyResource().m_activeWidth, 1920);
    EXPECT_EQ(page.applyResource().m_frameRate, 6000);
    EXPECT_EQ(page.applyResource().m_operType, 0);
    EXPECT_EQ(resolution.count(), 1);
    EXPECT_EQ(combine.count(), 0);

    // Only the layout changes here, so the mosaic must be announced while the input count stays at
    // 1.
    page.button_Splice2x1->click();
    page.on_pushButton_apply_clicked(true);
    EXPECT_EQ(combine.count(), 1);
    const StateModel::InputSourceCombine stored = controlOf(dev)->getInputSourceCombine();
    EXPECT_EQ(stored.iCombineTypeRow(), 2);
    EXPECT_EQ(stored.iCombineTypeColumn(), 1);
    ASSERT_EQ(stored.listInputSourceRegion().size(), 2);
    // In a single column the second unit starts below the first, at 1080, and still shows DVI2,
    // which has number 1.
    EXPECT_EQ(stored.listInputSourceRegion().at(1).startY(), 1080);
    EXPECT_EQ(stored.listInputSourceRegion().at(1).getIInputSourceNo(), 1);
    // Applying the same layout again finds it equal to the stored one and sends nothing.
    page.on_pushButton_apply_clicked(true);
    EXPECT_EQ(combine.count(), 1);

    EXPECT_EQ(resolution.count(), 1); // the input itself did not change again

    // The HDMI input at 60 Hz: unchanged is not written; 50 is applied as 5000.
    page.comboBox_Signal->setCurrentIndex(1);
    EXPECT_EQ(page.comboBox_Resolution->currentText(), "1920*1080");
    EXPECT_EQ(page.comboBox_PresetRate->currentText(), "60");
    // Clears the earlier mosaic change from the spy, so the counts below belong to HDMI1 alone.
    resolution.clear();
    page.on_pushButton_apply_clicked(true);
    EXPECT_EQ(resolution.count(), 0);
    // The list "60/50" puts 50 at index 1.
    page.comboBox_PresetRate->setCurrentIndex(1);
    ASSERT_EQ(page.comboBox_PresetRate->currentText(), "50");
    page.on_pushButton_apply_clicked(true);
    EXPECT_EQ(resolution.count(), 1);
    QList<StateModel::InputPropertyData> inputs;
    controlOf(dev)->getInputResolution(inputs);
    EXPECT_EQ(inputs.at(5).getEDIDData().getframerateCount(), 5000);
}

// An apply changes the entry's size, rate and link only: the EDID the device reported, its file
// and totals and the input's flags stay, so the EDID section still shows the file afterwards.
TEST(InputSetZW38, ApplyKeepsWhatTheDeviceReportedBesideTheAppliedTiming)
{
    const StateModel::DeviceBaseInfo dev = selectZW38();
    QList<StateModel::InputPropertyData> inputs;
    controlOf(dev)->getInputResolution(inputs);
    // This is a copy, so the changes below count only once it is put back into the list and the
    // list is stored, which has to happen before the page reads the device.
    StateModel::InputPropertyData hdmi = inputs.at(5);
    StateModel::EDIDData edid = hdmi.getEDIDData();
    // The bytes need not form a real EDID; they are only compared with what is stored after the
    // apply.
    const QByteArray bytes(256, char(0x5A));
    edid.setEDIDData(bytes);
    edid.setFilename(QStringLiteral("hdmi.dat"));
    edid.setImportPath(QStringLiteral("/edid"));
    edid.setEdidAviable(true);
    edid.sethTotal(2200);
    edid.setvTotal(1125);
    hdmi.setEDIDData(edid);
    StateModel::InputInfo info = hdmi.getInputInfo();
    info.setIsExternalSource(true);
    info.setIsSupportSWitchModel(1);
    hdmi.setInputInfo(info);
    inputs[5] = hdmi;
    controlOf(dev)->setInputResolution(inputs);

    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    page.comboBox_Signal->setCurrentIndex(1);
    ASSERT_EQ(page.comboBox_Signal->currentText(), "HDMI1") << itemsOf(page.comboBox_Signal).join(",").toStdString();
    EXPECT_EQ(page.lineEdit_EdidFilePath->text(), "hdmi.dat");
    // A real change of rate is needed, as an unchanged entry would not be written and the checks
    // below would prove nothing.
    page.comboBox_PresetRate->setCurrentIndex(1);
    ASSERT_EQ(page.comboBox_PresetRate->currentText(), "50");
    QSignalSpy resolution(&page, &InputSetZW38::signal_ResolutionChanged);
    page.on_pushButton_apply_clicked(true);
    EXPECT_EQ(resolution.count(), 1);

    controlOf(dev)->getInputResolution(inputs);
    // An apply writes to two places, the entry in the input list and the current source. Both must
    // keep the reported data.
    for (const StateModel::InputPropertyData &stored : {inputs.at(5), controlOf(dev)->getCurrenSourcePropety()}) {
        const StateModel::EDIDData e = stored.getEDIDData();
        EXPECT_EQ(e.getframerateCount(), 5000);
        EXPECT_EQ(e.getActiveSize(), QSize(1920, 1080));
        EXPECT_EQ(e.getEDIDData(), bytes);
        EXPECT_EQ(e.getFilename(), "hdmi.dat");
        EXPECT_EQ(e.getImportPath(), "/edid");
        EXPECT_TRUE(e.getEdidAviable());
        EXPECT_EQ(e.gethTotal(), 2200);
        EXPECT_EQ(e.getvTotal(), 1125);
        EXPECT_TRUE(stored.getInputInfo().getIsExternalSource());
        EXPECT_NE(stored.getInputInfo().getIsSupportSWitchModel(), 0);
        EXPECT_EQ(stored.getInputInfo().getName(), "HDMI1");
    }

    // Shown again for the same input, the EDID file is still there.
    page.setInputResoulutionData();
    // Reading the device again also keeps HDMI1 selected and does not go back to the mosaic at the
    // top of the list.
    EXPECT_EQ(page.comboBox_Signal->currentText(), "HDMI1");
    EXPECT_EQ(page.lineEdit_EdidFilePath->text(), "hdmi.dat");
}

// On a group each member keeps its own records: a member whose entry does not change, or
// that does not list the applied input, keeps its current source as it held it; a change
// on some members is announced (and so written) even when the group's last member has no
// control data.
TEST(InputSetZW38, OnAGroupEachMemberKeepsItsOwnCurrentSourceAndAChangeIsAnnounced)
{
    const StateModel::DeviceBaseInfo first = selectZW38();
    // Takes the record by value, so the one passed in stays as it was. Each member gets its own
    // file name and bytes, so data copied from one member to another would show up.
    const auto withFile = [](StateModel::InputPropertyData p, const QString &file, char fill, int rate) {
        StateModel::EDIDData e = p.getEDIDData();
        e.setEDIDData(QByteArray(128, fill));
        e.setFilename(file);
        e.sethTotal(2200);
        e.setvTotal(1125);
        e.setframerateCount(rate);
        p.setEDIDData(e);
        return p;
    };
    // The rate of 5000 already equals what the test applies later, so this member has nothing to
    // change.
    const StateModel::InputPropertyData hdmiKept =
        withFile(in(1, 0, 5, "HDMI1", QSize(1920, 1080), 5000, 0), "keep.dat", 'K', 5000);
    const StateModel::InputPropertyData dviOwn = withFile(in(0, 0, 0, "DVI1"), "dvi.dat", 'D', 6000);
    // The second member holds HDMI1 at 50 Hz already; the third lists no HDMI input; the
    // fourth, last in the group, was never read.
    const StateModel::DeviceBaseInfo same = device(kZW38, "zw38", 1, 2.4);
    // The third argument tells the members apart; model, name and version are the same for the
    // whole group.
    const StateModel::DeviceBaseInfo unlisted = device(kZW38, "zw38", 2, 2.4);
    const StateModel::DeviceBaseInfo unread = device(kZW38, "zw38", 3, 2.4);
    {
        StateModel::DeviceControlData data;
        data.setInputResolution({in(0, 0, 0, "DVI1"), hdmiKept});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(same, data);
        controlOf(same)->setCurrenSourcePropety(hdmiKept); // not part of what adding copies
    }
    {
        StateModel::DeviceControlData data;
        data.setInputResolution({dviOwn});
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(unlisted, data);
        controlOf(unlisted)->setCurrenSourcePropety(dviOwn); // not part of what adding copies
    }
    StateModel::DeviceDataInfo group;
    for (const StateModel::DeviceBaseInfo &d : {first, same, unlisted, unread})
        group.addDevice(d);
    // The case depends on the member without control data coming last. The group orders its
    // members by key, so this is checked and not assumed from the order of adding.
    ASSERT_EQ(group.getDeviceData().lastKey().getConnectID(), unread.getConnectID());
    // Replaces the single device chosen by selectZW38; from here on an apply goes to the whole
    // group.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);

    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    page.comboBox_Signal->setCurrentIndex(1);
    ASSERT_EQ(page.comboBox_Signal->currentText(), "HDMI1") << itemsOf(page.comboBox_Signal).join(",").toStdString();
    page.comboBox_PresetRate->setCurrentIndex(1);
    ASSERT_EQ(page.comboBox_PresetRate->currentText(), "50");
    QSignalSpy resolution(&page, &InputSetZW38::signal_ResolutionChanged);
    page.on_pushButton_apply_clicked(true); // the input dialog's Apply
    EXPECT_EQ(resolution.count(), 1) << "the first member's change is announced once";

    // The first member held HDMI1 at 60 Hz, so it is the one that changes and takes HDMI1 as its
    // current source.
    const StateModel::InputPropertyData changed = controlOf(first)->getCurrenSourcePropety();
    EXPECT_EQ(changed.getInputInfo().getName(), "HDMI1");
    EXPECT_EQ(changed.getEDIDData().getframerateCount(), 5000);
    const struct
    {
        StateModel::DeviceBaseInfo member;
        StateModel::InputPropertyData held;
        const char *what;
    } kept[] = {{same, hdmiKept, "the member whose entry did not change"},
                {unlisted, dviOwn, "the member that does not list the input"}};
    // Name and type show that the current source was not replaced, while file, bytes, totals and
    // rate show that it was not filled with data from the first member.
    for (const auto &row : kept) {
        SCOPED_TRACE(row.what);
        const StateModel::InputPropertyData now = controlOf(row.member)->getCurrenSourcePropety();
        EXPECT_EQ(now.getInputInfo().getName(), row.held.getInputInfo().getName());
        EXPECT_EQ(int(now.getInputInfo().inputType()), int(row.held.getInputInfo().inputType()));
        EXPECT_EQ(now.getEDIDData().getFilename(), row.held.getEDIDData().getFilename());
        EXPECT_EQ(now.getEDIDData().getEDIDData(), row.held.getEDIDData().getEDIDData());
        EXPECT_EQ(now.getEDIDData().gethTotal(), 2200);
        EXPECT_EQ(now.getEDIDData().getvTotal(), 1125);
        EXPECT_EQ(now.getEDIDData().getframerateCount(), row.held.getEDIDData().getframerateCount());
        QList<StateModel::InputPropertyData> inputs;
        controlOf(row.member)->getInputResolution(inputs);
        // The last entry is HDMI1 for the one member and the only entry, DVI1, for the other, so
        // it matches the record held in both cases.
        EXPECT_EQ(inputs.last().getEDIDData().getFilename(), row.held.getEDIDData().getFilename());
    }
}

TEST(InputSetZW38, ACustomRateAboveTheBandwidthIsRefusedAndTheLastOneComesBack)
{
    selectZW38();
    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    page.comboBox_Signal->setCurrentIndex(1); // HDMI1, 165 MHz
    // Custom mode takes its rates from the description's own custom list, not from the rate table
    // of the chosen size.
    page.radioButton_custom->click();
    ASSERT_EQ(itemsOf(page.comboBox_CustomRate), (QStringList{"60", "75", "144"}));
    page.comboBox_CustomRate->setCurrentIndex(1); // 75 Hz fits 300 MHz at 1920 x 1080 (at most 126 Hz)
    // The answer has to be set up before the rate is chosen, because the message box opens inside
    // that call and blocks until it is answered. At 144 Hz the visible pixels alone make
    // 298,598,400 a second, just below the 300,000,000 allowed; blanking takes it over the limit.
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Ok")));
    page.comboBox_CustomRate->setCurrentIndex(2); // 144 Hz does not
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_TRUE(answer.texts(0).contains("Excess bandwidth!"));
    // The box returns to the last accepted rate, 75, and not to the first one in the list.
    EXPECT_EQ(page.comboBox_CustomRate->currentText(), "75");

    // Self-defined width rounds to the step of 8.
    type(page.m_customWidth, 1281);
    EXPECT_EQ(page.m_customWidth->getSpinBoxValue(), 1280);
}

TEST(InputSetZW38, ATypedDatFileEnablesImportAndATypedPathIsStored)
{
    const StateModel::DeviceBaseInfo dev = selectZW38();
    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    page.comboBox_Signal->setCurrentIndex(1);
    EXPECT_FALSE(page.frame_Edid->isHidden());
    // The field is emptied first, so that the typed characters form the whole name.
    page.lineEdit_EdidFilePath->clear();
    // A bare file name ending in ".dat" is enough to enable the import, but it has no folder, so
    // no import path is stored.
    QTest::keyClicks(page.lineEdit_EdidFilePath, "edid.dat");
    EXPECT_TRUE(page.pushButton_edidImport->isEnabled());
    EXPECT_TRUE(controlOf(dev)->getCurrenSourcePropety().getEDIDData().getImportPath().isEmpty());
    page.lineEdit_EdidFilePath->clear();
    QTest::keyClicks(page.lineEdit_EdidFilePath, "/a/b/edid.dat");
    EXPECT_TRUE(page.pushButton_edidImport->isEnabled());
    // The typed path is split at its last slash into folder and file name.
    EXPECT_EQ(controlOf(dev)->getCurrenSourcePropety().getEDIDData().getImportPath(), "/a/b");
    EXPECT_EQ(controlOf(dev)->getCurrenSourcePropety().getEDIDData().getFilename(), "edid.dat");
    // The ending is compared with case, so ".DAT" disables the import again.
    page.lineEdit_EdidFilePath->setText("edid.DAT");
    EXPECT_FALSE(page.pushButton_edidImport->isEnabled());

    QSignalSpy exported(&page, &InputSetZW38::signal_edidExportBtnClicked);
    page.pushButton_edidExport->click();
    EXPECT_EQ(exported.count(), 1);
    // The export acts on the current source, which must be the HDMI input (type 1) chosen on the
    // page.
    EXPECT_EQ(controlOf(dev)->getCurrenSourcePropety().getInputInfo().inputType(), 1);
}

TEST(InputSetZW38, BrowsingADatFileStoresItsFolderAndNameAndImportSignals)
{
    const StateModel::DeviceBaseInfo dev = selectZW38();
    InputSetZW38 page(nullptr);
    page.setInputResoulutionData();
    page.comboBox_Signal->setCurrentIndex(1);
    ASSERT_FALSE(page.frame_Edid->isHidden());
    QSignalSpy import(&page, &InputSetZW38::signal_edidImportBtnClicked);
    {
        // The chooser's answers are used in turn: the first click gets an empty path, as from a
        // cancelled dialog, and the second a file with the wrong ending. Neither may enable the
        // import or store a folder.
        ChooserAnswer answer({QString(), "/tmp/edids/b.DAT"});
        page.pushButton_edidBrowse->click();
        page.pushButton_edidBrowse->click();
        // Two recorded filters show that both clicks opened the chooser, so the checks below do
        // not pass merely because nothing happened.
        EXPECT_EQ(answer.filters.size(), 2);
        EXPECT_FALSE(page.pushButton_edidImport->isEnabled());
        EXPECT_TRUE(controlOf(dev)->getCurrenSourcePropety().getEDIDData().getImportPath().isEmpty());
    }
    // The earlier answer has ended with its block, so this one alone serves the next click.
    ChooserAnswer answer({"/tmp/edids/b.dat"});
    page.pushButton_edidBrowse->click();
    const StateModel::EDIDData edid = controlOf(dev)->getCurrenSourcePropety().getEDIDData();
    EXPECT_EQ(edid.getImportPath(), "/tmp/edids");
    EXPECT_EQ(edid.getFilename(), "b.dat");
    EXPECT_EQ(page.lineEdit_EdidFilePath->text(), "b.dat");
    // Clicking a disabled button does nothing in Qt, so the test stops here rather than fail later
    // on a missing signal.
    ASSERT_TRUE(page.pushButton_edidImport->isEnabled());
    page.pushButton_edidImport->click();
    EXPECT_EQ(import.count(), 1);
}
