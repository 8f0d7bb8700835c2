/*
 * Drives the HDR dialog through its own widgets and checks which rows it shows, what its working
 * record holds and what it emits. A device is selected in the shared models before a dialog is
 * built, because the offered modes and ranges depend on that device's capabilities. The
 * constructor's last argument picks the layout: true gives the mode-based one, which emits an
 * hdrInfo record, and false gives the mapping one, which emits five plain values. Values enter by
 * setNewHdrData or setReadBackData, are edited in the rows, and leave when Apply or OK is clicked.
 */
#include "hdrsetting.h"
#include "checkboxex.h"
#include "comboboxex.h"
#include "sliderex.h"
#include "sliderwithspinwidget.h"
#include "sliderwithspinwidgetfloat.h"
#include "spinboxex.h"
#include "statemodelfixture.h"
#include "widgettestsupport.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

using namespace StateModelTest;
using WidgetTest::SignalLog;

namespace {

constexpr int kModel = 0x7011;

// Selects one device whose description does (or does not) offer "Shadow Preferred".
void selectDevice(bool shadowPreferred)
{
    // The new-HDR output flag stays on in both variants, so a difference between two dialogs comes
    // from the shadow flag alone.
    resetModels({Capability{"2.0", kModel, "HdrTest", 2,
                            {{"sendProperty", {{"IsSupportShadowPreferred", shadowPreferred ? "1" : "0"}}},
                             {"outputProperty", {{"SupportNewHDRsetting", "1"}}}}}});
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(device(kModel, "hdr")));
}

// Mind the argument order: the peak comes before MaxCLL and low before high. For example, set(2,
// 2.4f, 0, 3000, 0, 60, 90, 0) means peak 3000, MaxCLL 0, env 60, low 90 and high 0.
StateModel::hdrAllPara set(int colorArea, float eotf, int pq, int screen, int maxCll, int env, int low, int high)
{
    StateModel::hdrAllPara s;
    s.colorArea = colorArea;
    s.eotfValue = eotf;
    s.pqMode = pq;
    s.screenValue = screen;
    s.maxCllValue = maxCll;
    s.envValue = env;
    s.lowGrawValue = low;
    s.highLightValue = high;
    return s;
}

// A record carries three parameter sets, one for each non-zero mode, and the mode says which of
// them is in use. Sets left out are default-built. The mode is cast without a range check, which
// lets a test load a number that the dialog doesn't list, such as 7.
StateModel::hdrInfo record(int mode, StateModel::hdrAllPara autoSet = {}, StateModel::hdrAllPara lowSet = {},
                           StateModel::hdrAllPara highSet = {})
{
    StateModel::hdrInfo r;
    r.setDynamicRange(INPUT_DYNAMICRANGEFORMAT(mode));
    r.setAutoPara(autoSet);
    r.setLowGrawPara(lowSet);
    r.setHighLightPara(highSet);
    return r;
}

// The operator types a value into a slider row's spin box and confirms it.
void type(SliderWithSpinWidget *row, int value)
{
    // Selecting the old text makes the typed digits replace it; without this they would be
    // inserted next to the digits already there. Return then commits the edit.
    row->spinBox()->selectAll();
    QTest::keyClicks(row->spinBox(), QString::number(value));
    QTest::keyClick(row->spinBox(), Qt::Key_Return);
}

QStringList itemsOf(ComboBoxEx *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Keeps a copy of the records in the order they were emitted. The connected lambda holds a pointer
// to this object, so it has to stay alive and in place while the dialog can emit.
struct Sent
{
    QList<StateModel::hdrInfo> records;
    void watch(HDRsetting &d)
    {
        QObject::connect(&d, &HDRsetting::signal_OnSendHDRValue, [this](StateModel::hdrInfo r) { records << r; });
    }
};

} // namespace

TEST(HDRsetting, ModeItemsAndIndicesFollowTheShadowPreferredOption)
{
    selectDevice(false);
    HDRsetting without(nullptr, "HDR", true);
    EXPECT_FALSE(without.isShadowPreferred());
    EXPECT_EQ(itemsOf(without.modeCombo()), (QStringList{"Close", "Automatic", "Highlight Preferred"}));
    EXPECT_EQ(without.size(), QSize(500, 525));
    EXPECT_EQ(without.windowTitle(), "HDR");

    without.setNewHdrData(record(3));
    EXPECT_EQ(without.modeCombo()->currentText(), "Highlight Preferred");
    // Mode 2 has no entry on this device, so the combo falls back to the Automatic text while the
    // loaded mode itself is kept. The combo text alone therefore doesn't tell which mode is
    // active.
    without.setNewHdrData(record(2));
    EXPECT_EQ(without.modeCombo()->currentText(), "Automatic");
    EXPECT_FALSE(without.colorAreaCombo()->isHidden()); // the controls follow mode 2
    // An index is not a mode number here: with three items index 2 stands for mode 3, while in the
    // four-item list below the same index stands for mode 2.
    without.modeCombo()->setCurrentIndex(2);
    EXPECT_EQ(int(without.workingRecord().getDynamicRange()), 3);

    selectDevice(true);
    HDRsetting with(nullptr, "HDR", true);
    EXPECT_EQ(itemsOf(with.modeCombo()),
              (QStringList{"Close", "Automatic", "Shadow Preferred", "Highlight Preferred"}));
    with.setNewHdrData(record(0));
    with.modeCombo()->setCurrentIndex(2);
    EXPECT_EQ(int(with.workingRecord().getDynamicRange()), 2);
}

// Mode 3 starts on the highlight set with a peak of 3000 and a row limit of 5000. Going to
// Automatic on a device without the shadow option switches to the automatic set and widens the
// limit to 10000. The limit has to grow before the value is written, or 8000 could not be shown.
TEST(HDRsetting, HighlightToAutomaticShowsAndSendsAPeakOf8000)
{
    selectDevice(false);
    HDRsetting dialog(nullptr, "HDR", true);
    Sent sent;
    sent.watch(dialog);
    dialog.setNewHdrData(record(3, set(0, 2.2f, 0, 8000, 0, 150, 40, 0), {}, set(2, 2.4f, 0, 3000, 0, 60, 90, 0)));
    EXPECT_EQ(dialog.screenSlider()->getSpinBoxValue(), 3000);

    dialog.modeCombo()->setCurrentIndex(1);
    EXPECT_EQ(dialog.screenSlider()->getSpinBoxMaxValue(), 10000);
    EXPECT_EQ(dialog.screenSlider()->getSpinBoxValue(), 8000);
    // The slider has a range of its own, so it is checked apart from the spin box; widening one of
    // them alone would leave the two halves of the row apart.
    EXPECT_EQ(dialog.screenSlider()->getColorSlider()->value(), 8000);
    EXPECT_EQ(dialog.envSlider()->getSpinBoxValue(), 150);
    EXPECT_EQ(dialog.lowGrawSlider()->getSpinBoxValue(), 40);
    // A mode change refreshes the rows and the working record but sends nothing until Apply.
    EXPECT_TRUE(sent.records.isEmpty());

    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    ASSERT_EQ(sent.records.size(), 1);
    EXPECT_EQ(int(sent.records[0].getDynamicRange()), 1);
    EXPECT_EQ(sent.records[0].getAutoPara().screenValue, 8000);
    EXPECT_EQ(sent.records[0].getAutoPara().envValue, 150);
}

TEST(HDRsetting, EachModeShowsItsRowsAndRanges)
{
    struct Case
    {
        bool shadow;
        int mode;
        int pq;
        // gamut, gamma, pq, maxcll, screen, env, high, low, reset
        QString shown;
        int screenMax;
    };
    // With the shadow option, pq 1 swaps the peak row for the MaxCLL row: mode 1 goes from
    // "-++-++++x" to "-+++-+++x". Mode 3 keeps its peak row even with pq 1. Automatic without the
    // option is cut down to peak, env and low, and is the one case with the 10000 limit. The
    // unlisted mode 7 shows the same as mode 0.
    const Case cases[] = {
        {true, 0, 0, "---------", 5000},  {true, 1, 0, "-++-++++x", 5000}, {true, 1, 1, "-+++-+++x", 5000},
        {true, 2, 0, "+++-++++x", 5000},  {true, 2, 1, "++++-+++x", 5000}, {true, 3, 1, "++--++--x", 5000},
        {false, 1, 0, "----++-+x", 10000}, {false, 3, 0, "++--++--x", 5000}, {true, 7, 0, "---------", 5000},
    };
    for (const Case &c : cases) {
        selectDevice(c.shadow);
        HDRsetting dialog(nullptr, "HDR", true);
        // The same set fills all three places, so the pq value under test applies whichever set
        // the mode reads.
        const auto s = set(0, 2.2f, c.pq, 1000, 0, 30, 15, 0);
        dialog.setNewHdrData(record(c.mode, s, s, s));
        QString shown;
        // This order must match the columns of the expected string, where high comes before low.
        // isHidden is used because the dialog is never shown, so isVisible would be false for
        // every row.
        for (QWidget *w : {static_cast<QWidget *>(dialog.colorAreaCombo()), static_cast<QWidget *>(dialog.gammaSlider()),
                           static_cast<QWidget *>(dialog.pqCombo()), static_cast<QWidget *>(dialog.maxCllSlider()),
                           static_cast<QWidget *>(dialog.screenSlider()), static_cast<QWidget *>(dialog.envSlider()),
                           static_cast<QWidget *>(dialog.highLightSlider()),
                           static_cast<QWidget *>(dialog.lowGrawSlider())})
            shown += w->isHidden() ? '-' : '+';
        shown += dialog.resetButton()->isHidden() ? '-' : 'x';
        EXPECT_EQ(shown, c.shown) << "shadow " << c.shadow << " mode " << c.mode << " pq " << c.pq;
        EXPECT_EQ(dialog.screenSlider()->getSpinBoxMaxValue(), c.screenMax) << "mode " << c.mode;
        EXPECT_FALSE(dialog.modeCombo()->isHidden());
    }
}

TEST(HDRsetting, ParameterEditsStayInTheModeUntilAModeChangeRestartsFromTheLoadedRecord)
{
    selectDevice(true);
    HDRsetting dialog(nullptr, "HDR", true);
    Sent sent;
    sent.watch(dialog);
    dialog.setNewHdrData(record(1, set(0, 2.2f, 0, 1000, 0, 30, 15, 0)));

    dialog.pqCombo()->setCurrentIndex(1);
    EXPECT_FALSE(dialog.maxCllSlider()->isHidden());
    EXPECT_TRUE(dialog.screenSlider()->isHidden());
    dialog.pqCombo()->setCurrentIndex(0);
    EXPECT_TRUE(dialog.maxCllSlider()->isHidden());
    EXPECT_FALSE(dialog.screenSlider()->isHidden());

    dialog.gammaSlider()->setSpinBoxValue(3.1);
    type(dialog.envSlider(), 55);
    // The record stores gamma as a float and the control works in doubles, hence the float
    // comparison.
    EXPECT_FLOAT_EQ(dialog.workingRecord().getAutoPara().eotfValue, 3.1f);
    EXPECT_EQ(dialog.workingRecord().getAutoPara().envValue, 55);
    EXPECT_EQ(dialog.workingRecord().getLowGrawPara().envValue, 30); // other sets untouched

    // Going to another mode and back drops the edits that were not applied: 3.1 and 55 give way to
    // the loaded 2.2 and 30.
    dialog.modeCombo()->setCurrentIndex(2);
    dialog.modeCombo()->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(dialog.gammaSlider()->getSpinBoxValue(), 2.2);
    EXPECT_EQ(dialog.envSlider()->getSpinBoxValue(), 30);

    // What was applied is what a later mode change starts again from: an Apply in another
    // mode carries the applied set along instead of writing the one loaded before it back.
    type(dialog.envSlider(), 66);
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    dialog.modeCombo()->setCurrentIndex(3);
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    ASSERT_EQ(sent.records.size(), 2);
    EXPECT_EQ(int(sent.records[1].getDynamicRange()), 3);
    EXPECT_EQ(sent.records[1].getAutoPara().envValue, 66);
    dialog.modeCombo()->setCurrentIndex(1);
    EXPECT_EQ(dialog.envSlider()->getSpinBoxValue(), 66);
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    ASSERT_EQ(sent.records.size(), 3);
    EXPECT_EQ(sent.records[2].getAutoPara().envValue, 66);

    // Mode 0 stores nothing and still sends the record.
    dialog.modeCombo()->setCurrentIndex(0);
    // The env row is hidden in this mode, so its slot is called directly. The 12 reaches no set,
    // and the automatic set still reads 66 in the record that is sent.
    dialog.slot_OnEnvValueChanged(12);
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    ASSERT_EQ(sent.records.size(), 4);
    EXPECT_EQ(int(sent.records[3].getDynamicRange()), 0);
    EXPECT_EQ(sent.records[3].getAutoPara().envValue, 66);
}

TEST(HDRsetting, ResetPutsTheModesDefaultsAndTheInputMaxCllQuietly)
{
    selectDevice(true);
    HDRsetting dialog(nullptr, "HDR", true);
    Sent sent;
    sent.watch(dialog);
    dialog.setInputMAXCLL(4321);
    // Each field differs from the default checked below, so a field that the reset forgot would
    // keep its edited value and fail the test.
    const auto edited = set(4, 3.0f, 1, 2000, 10, 70, 80, 90);
    dialog.setNewHdrData(record(2, edited, edited, edited));
    // The gamut default depends on the mode, while the other defaults are shared. The device has
    // the shadow option, so index and mode number agree. The first case is already the current
    // index and resets without a mode change.
    const struct
    {
        int index;
        int gamut;
        QString shown;
    } cases[] = {{2, 3, "BT.2020"}, {3, 2, "BT.709"}, {1, 0, "AUTO"}};
    for (const auto &c : cases) {
        dialog.modeCombo()->setCurrentIndex(c.index);
        QTest::mouseClick(dialog.resetButton(), Qt::LeftButton);
        // getParaHdr picks the set that belongs to the record's mode, so the same checks serve all
        // three modes.
        const auto s = dialog.getParaHdr(dialog.workingRecord());
        EXPECT_EQ(s.colorArea, c.gamut);
        EXPECT_EQ(dialog.colorAreaCombo()->currentText(), c.shown);
        EXPECT_EQ(s.maxCllValue, 4321);
        EXPECT_EQ(s.screenValue, 1000);
        EXPECT_EQ(s.envValue, 30);
        EXPECT_EQ(s.lowGrawValue, 15);
        EXPECT_EQ(s.highLightValue, 0);
        EXPECT_FLOAT_EQ(s.eotfValue, 2.2f);
    }
    EXPECT_TRUE(sent.records.isEmpty());
}

TEST(HDRsetting, KeysAreSwallowedOkSendsOnceAndCancelSendsNothing)
{
    selectDevice(true);
    HDRsetting dialog(nullptr, "HDR", true);
    Sent sent;
    sent.watch(dialog);
    dialog.setNewHdrData(record(1));
    dialog.show();
    // A plain QDialog closes on Escape, and Return can press its default button. Both keys must be
    // consumed here, or an operator confirming a number with Return could send the record or close
    // the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(sent.records.isEmpty());

    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    // Apply sends again even though nothing changed in between, so two clicks give two records. OK
    // then adds a single one and closes.
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    EXPECT_EQ(sent.records.size(), 2);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(sent.records.size(), 3);
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(sent.records.size(), 3);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(HDRsetting, MappingLayoutSendsItsFiveValuesInOrder)
{
    selectDevice(true);
    HDRsetting dialog(nullptr, "HDR", false);
    EXPECT_EQ(dialog.size(), QSize(500, 295));
    EXPECT_EQ(dialog.modeCombo(), nullptr);
    SignalLog log;
    log.watch(&dialog, &HDRsetting::signal_OnSendMappingValue, "mapping");
    Sent sent;
    sent.watch(dialog);
    dialog.setNewHdrData(record(1)); // the other layout's call does nothing
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    // Before any read-back the switch is off and the rows hold their starting values, which go out
    // as they are.
    EXPECT_EQ(log.take(), (QStringList{"mapping(false,1000,30,15,140)"}));

    dialog.setReadBackData(true, 2500, 80, 20, 100);
    EXPECT_TRUE(dialog.highLightSlider()->isHidden());
    // Read-back values and sent values share one order, so typing 3000 over 2500 changes the
    // second value and leaves 80, 20 and 100 as they were read.
    type(dialog.screenSlider(), 3000);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(log.take(), (QStringList{"mapping(true,3000,80,20,100)"}));
    EXPECT_TRUE(sent.records.isEmpty());

    dialog.enableHDRSwitch(false);
    EXPECT_FALSE(dialog.enableCheck()->isEnabled());

    // In the mode-based layout the switch doesn't exist and its accessor returns null, so both
    // calls below have to do nothing instead of reaching for the missing widget.
    HDRsetting conversion(nullptr, "HDR", true);
    conversion.enableHDRSwitch(false); // no switch in this layout
    conversion.setReadBackData(true, 1, 2, 3, 4);
    EXPECT_EQ(conversion.enableCheck(), nullptr);
}
