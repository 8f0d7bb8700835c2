/*
 * Drives the advanced input page alone, with no device or server behind it, and checks what it
 * shows, greys and emits. Each test first calls selectDevice, which fills the shared singleton
 * models with one device, then builds the page and hands it inputs through setInputInfoList. Sent
 * turns the page's signals into lines of text in the order they come, so one comparison covers
 * their number, order and content. The models outlive a test, so one that skipped selectDevice
 * would see the device left by the test before it.
 */
#include "inputadvancedsetting.h"
#include "checkboxex.h"
#include "comboboxex.h"
#include "radiobuttonex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"
#include "statemodelfixture.h"

#include <devicecontroldata.h>
#include <globalinfo.h>
#include <hdrinfo.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

using namespace StateModelTest;

namespace {

constexpr int kModel = 0x7012;
constexpr int kW3570 = 0x6212;

// The tests fill this by position, so the order of the fields matters: {kModel, true, false, 1}
// sets deviceMode to 1, and a fifth value sets hdrMode. A field inserted in the middle would shift
// the values in those braces.
struct Device
{
    int model = kModel;
    bool radio = true;
    bool rgbOnly = false;
    int deviceMode = 0;
    // The page enables its HDR rows from 2 upwards, so tests that keep this default can operate
    // them.
    int hdrMode = 2;
};

// The order matters: the models are reset, the device is selected, and its control data is added
// before the last statement looks that record up to give it the HDR mode.
void selectDevice(const Device &d)
{
    resetModels({Capability{"2.0", d.model, "AdvTest", 2,
                            {{"inputProperty",
                              {{"IsSupportInputRadio", d.radio ? "1" : "0"},
                               {"IsOnlySupportRGBColorRange", d.rgbOnly ? "1" : "0"}}}}}});
    const StateModel::DeviceBaseInfo dev = device(d.model, "adv");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    StateModel::GlobalInfo global;
    global.setDeviceModel(DeviceMode(d.deviceMode));
    data.setGlobalInfo(global);
    StateModel::hdrInfo hdr;
    hdr.setDynamicRange(INPUT_DYNAMICRANGEFORMAT(d.hdrMode));
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    // The record is not part of what adding the control data copies.
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev)->setHdrInfo(hdr);
}

StateModel::InputInfo input(int type, int no, const QString &name, int group = 0)
{
    StateModel::InputInfo i;
    i.setInputSourceType(EInputSourceType(type));
    i.setInputSourceNo(no);
    i.setGroupNo(group);
    i.setName(name);
    return i;
}

// Type 9 is the one type in these tests for which the page shows its HDR rows. range and area are
// the stored choice, while rangeTrue is what the device detected; the two may differ.
StateModel::InputInfo hdmi20(int bitDepth, int range, int rangeTrue, int area, const QString &name = "HDMI2.0-1")
{
    StateModel::InputInfo i = input(9, 0, name);
    i.setBitDepth(bitDepth);
    i.setDynamicRange(INPUT_DYNAMICRANGE(range));
    i.setDynamicRangeTrue(INPUT_DYNAMICRANGETRUE(rangeTrue));
    i.setInputColorArea(INPUT_COLORAREA(area));
    return i;
}

// Reads the role under which a Qt standard item keeps its flags. 33 is ItemIsSelectable (1) plus
// ItemIsEnabled (32); 1 alone is a greyed row. 0 has two readings: flags written as 0 grey the
// row, while a row whose flags were never written is enabled and holds no value, which toInt also
// turns into 0.
int flagsOf(ComboBoxEx *combo, int row)
{
    return combo->itemData(row, Qt::UserRole - 1).toInt();
}

// Every emission in order, with the fields the receiver writes.
struct Sent
{
    QStringList log;
    // The lambdas keep this pointer, so the object must stay where it is after watch and live as
    // long as the page can emit.
    void watch(InputAdvancedSetting &page)
    {
        QObject::connect(&page, &InputAdvancedSetting::signal_OnInputHDCPChange, [this](StateModel::InputInfo r) {
            log << QStringLiteral("hdcp %1 %2").arg(r.getName()).arg(r.getHDCPSwitch());
        });
        QObject::connect(&page, &InputAdvancedSetting::signal_OnImageQualityChange,
                         [this](StateModel::ImageQualityAdjustment r, bool only) {
                             log << QStringLiteral("quality %1/%2/%3 %4 %5")
                                        .arg(int(r.getInputSourceType()))
                                        .arg(r.getSignalGroupNo())
                                        .arg(r.getInputSourceNo())
                                        .arg(r.getIsLimitToFull())
                                        .arg(only);
                         });
        QObject::connect(&page, &InputAdvancedSetting::signal_OnInputAudioChange, [this](StateModel::InputInfo r) {
            log << QStringLiteral("audio %1 %2").arg(r.getName()).arg(int(r.getInputAudio()));
        });
        QObject::connect(&page, &InputAdvancedSetting::signal_OnInputHDRChange, [this](StateModel::InputInfo r) {
            log << QStringLiteral("hdr %1 area %2 range %3 cll %4/%5")
                       .arg(r.getName())
                       .arg(int(r.getInputColorArea()))
                       .arg(int(r.getDynamicRange()))
                       .arg(int(r.getMAXCLLSelect()))
                       .arg(r.getMAXCLLValue());
        });
    }
    QStringList take()
    {
        QStringList out = log;
        log.clear();
        return out;
    }
};

QStringList itemsOf(ComboBoxEx *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i) + "=" + combo->itemData(i).toString();
    return out;
}

} // namespace

// Types 10, 13 and 18 get no row, so the three rows carry the list indexes 1, 4 and 5.
// currentInputIndex answers with such an index, which is why row 0 gives 1 and not 0.
TEST(InputAdvancedSetting, OffersEveryInputButDrivesAndMosaicsByItsListIndex)
{
    selectDevice({});
    InputAdvancedSetting page(nullptr, false, false, true);
    Sent sent;
    sent.watch(page);
    page.setInputInfoList({});
    EXPECT_EQ(page.signalCombo()->count(), 0);
    page.hdcpCheck()->click();
    EXPECT_TRUE(sent.take().isEmpty());

    page.setInputInfoList({input(10, 0, "USB"), input(0, 0, "DVI1"), input(13, 0, "12G"), input(18, 0, "OPTM"),
                           input(1, 0, "HDMI1"), input(14, 0, "DVIM")});
    EXPECT_EQ(itemsOf(page.signalCombo()), (QStringList{"DVI1=1", "HDMI1=4", "DVIM=5"}));
    EXPECT_EQ(page.inputList().size(), 6);
    EXPECT_EQ(page.currentInputIndex(), 1);
    EXPECT_EQ(flagsOf(page.signalCombo(), 2), 0); // not greyed outside bypass mode
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST(InputAdvancedSetting, BypassModeGreysTheDviMosaicAndTheFillStillShowsTheFirstRow)
{
    selectDevice({kModel, true, false, 1});
    InputAdvancedSetting page(nullptr, false, false, true);
    // With the mosaic first, the fill lands on a greyed row. Its flags of 1 stop the operator from
    // picking it but not the page from showing it.
    page.setInputInfoList({input(14, 0, "DVIM"), input(0, 0, "DVI1")});
    EXPECT_EQ(flagsOf(page.signalCombo(), 0), 1);
    EXPECT_EQ(flagsOf(page.signalCombo(), 1), 0);
    EXPECT_EQ(page.signalCombo()->currentText(), "DVIM");
    EXPECT_EQ(page.currentInputIndex(), 0);
}

TEST(InputAdvancedSetting, RowsFollowTheInputTypeAndTheDevice)
{
    struct Case
    {
        Device device;
        int type;
        // limited, colorspace, hdcp, audio caption, null, accompany, audio in, HDR rows
        QString shown;
    };
    const Case cases[] = {
        {{}, 1, "++++-++-"},
        {{}, 9, "++++-+++"},
        {{}, 0, "+++++-+-"},
        {{}, 16, "+++++-+-"},
        {{}, 3, "-+-++-+-"},
        {{}, 14, "---++-+-"},
        {{}, 17, "---+-++-"},
        {{}, 2, "---++++-"},
        {{kModel, false}, 1, "+++-----"},
        {{kModel, true, true}, 9, "+------+"},
        {{kW3570}, 9, "+--+-++-"},
    };
    for (const Case &c : cases) {
        selectDevice(c.device);
        InputAdvancedSetting page(nullptr, false, false, true);
        page.setInputInfoList({input(c.type, 0, "IN")});
        QString shown;
        // isHidden tells whether the row itself was hidden; isVisible would be false for all of
        // them, because the page is never shown. The calls below must follow the order of the
        // signs in the table: for type 0, +++++-+- means that the null button, fifth, is there and
        // the accompany button, sixth, is not.
        auto mark = [&shown](QWidget *w) { shown += w->isHidden() ? '-' : '+'; };
        mark(page.limitedToFullCheck());
        mark(page.colorSpaceLabel());
        mark(page.hdcpCheck());
        mark(page.audioCaption());
        mark(page.nullAudioButton());
        mark(page.accompanyAudioButton());
        mark(page.audioInButton());
        mark(page.dynamicRangeCombo());
        EXPECT_EQ(shown, c.shown) << "model " << c.device.model << " type " << c.type;
        EXPECT_EQ(page.signalInformationTitle()->isHidden(), page.dynamicRangeCombo()->isHidden());
    }
}

TEST(InputAdvancedSetting, HdrRowsAreGreyedWhileTheDeviceConversionIsClosedOrAutomatic)
{
    for (int mode : {0, 1, 2, 3}) {
        selectDevice({kModel, true, false, 0, mode});
        InputAdvancedSetting page(nullptr, false, false, true);
        page.setInputInfoList({hdmi20(10, 0, 0, 0)});
        EXPECT_EQ(page.dynamicRangeCombo()->isEnabled(), mode >= 2) << mode;
        EXPECT_EQ(page.manualButton()->isEnabled(), mode >= 2) << mode;
    }
    selectDevice({});
    // The last constructor argument takes the HDR rows away even for a type 9 input on a device
    // where they otherwise appear.
    InputAdvancedSetting oldHdr(nullptr, false, false, false);
    oldHdr.setInputInfoList({hdmi20(10, 0, 0, 0)});
    EXPECT_TRUE(oldHdr.dynamicRangeCombo()->isHidden());
}

TEST(InputAdvancedSetting, ShowsWhatTheDeviceDetected)
{
    struct Case
    {
        int bitDepth;
        int areaTrue;
        int rangeTrue;
        QString depth, area, range;
    };
    // Values without a text of their own fall back: depth -1, areas 0 and 9 and range 0 read N/A,
    // while range 7 reads AUTO.
    const Case cases[] = {{-1, 0, 0, "N/A", "N/A", "N/A"},     {10, 1, 1, "10 bit", "BT.601", "SDR"},
                          {8, 3, 2, "8 bit", "BT.2020", "HDR"}, {12, 4, 3, "12 bit", "DCI-P3", "HDR10"},
                          {10, 9, 4, "10 bit", "N/A", "HLG"},   {10, 2, 7, "10 bit", "BT.709", "AUTO"}};
    selectDevice({});
    InputAdvancedSetting page(nullptr, false, false, true);
    for (const Case &c : cases) {
        StateModel::InputInfo i = hdmi20(c.bitDepth, 0, c.rangeTrue, 0);
        i.setInputColorAreaTrue(INPUT_COLORAREA(c.areaTrue));
        i.setColorSpace("YCbCr 4:2:2");
        // One page takes all the fills, so each must overwrite the labels of the one before: the
        // fifth case has to turn DCI-P3 back into N/A.
        page.setInputInfoList({i});
        EXPECT_EQ(page.bitDepthLabel()->text(), c.depth);
        EXPECT_EQ(page.detectedColorAreaLabel()->text(), c.area);
        EXPECT_EQ(page.detectedDynamicRangeLabel()->text(), c.range);
        EXPECT_EQ(page.colorSpaceLabel()->text(), "YCbCr 4:2:2");
    }
}

TEST(InputAdvancedSetting, AnEightBitInputShowsNoHdrRangeAndKeepsItsStoredRecord)
{
    selectDevice({});
    InputAdvancedSetting page(nullptr, false, false, true);
    Sent sent;
    sent.watch(page);
    // The stored range is 3, HDR10, which the page does not offer at 8 bit. The combo box falls
    // back to AUTO on the screen only, so nothing is sent and the record still holds 3.
    page.setInputInfoList({hdmi20(8, 3, 1, 2)});
    EXPECT_EQ(flagsOf(page.dynamicRangeCombo(), 1), 33);
    EXPECT_EQ(flagsOf(page.dynamicRangeCombo(), 2), 1);
    EXPECT_EQ(flagsOf(page.dynamicRangeCombo(), 3), 1);
    EXPECT_EQ(page.dynamicRangeCombo()->currentText(), "AUTO");
    EXPECT_EQ(page.colorAreaCombo()->currentText(), "BT.709");
    EXPECT_TRUE(sent.take().isEmpty());
    EXPECT_EQ(int(page.inputList()[0].getDynamicRange()), 3);
    // The next change sends the stored record, the device's own range with it.
    page.manualButton()->click();
    EXPECT_EQ(sent.take(), (QStringList{"hdr HDMI2.0-1 area 2 range 3 cll 1/0"}));
}

TEST(InputAdvancedSetting, ChoosingAnHdrRangeGreysBt601And709AndSendsOneRecord)
{
    selectDevice({});
    InputAdvancedSetting page(nullptr, false, false, true);
    Sent sent;
    sent.watch(page);
    page.setInputInfoList({hdmi20(10, 1, 1, 2)});
    EXPECT_EQ(flagsOf(page.colorAreaCombo(), 1), 33);
    EXPECT_EQ(page.colorAreaCombo()->currentText(), "BT.709");

    // One change gives one record: the range becomes HDR10, and the colour area falls from BT.709,
    // now greyed, to AUTO (0) in the same emission. A separate emission for the area would appear
    // as a second entry.
    page.dynamicRangeCombo()->setCurrentIndex(3); // HDR10
    EXPECT_EQ(sent.take(), (QStringList{"hdr HDMI2.0-1 area 0 range 3 cll 0/1000"}));
    EXPECT_EQ(flagsOf(page.colorAreaCombo(), 1), 0);
    EXPECT_EQ(flagsOf(page.colorAreaCombo(), 2), 0);
    EXPECT_EQ(page.colorAreaCombo()->currentText(), "AUTO");
    EXPECT_EQ(int(page.inputList()[0].getInputColorArea()), 0);

    page.colorAreaCombo()->setCurrentIndex(3);
    EXPECT_EQ(sent.take(), (QStringList{"hdr HDMI2.0-1 area 3 range 3 cll 0/1000"}));

    // AUTO while the device detects HDR keeps BT.601/709 greyed.
    page.setInputInfoList({hdmi20(10, 1, 2, 3)});
    page.dynamicRangeCombo()->setCurrentIndex(0);
    EXPECT_EQ(flagsOf(page.colorAreaCombo(), 1), 0);
    // The log was not emptied after the refill, so a single entry also shows that the refill sent
    // nothing.
    EXPECT_EQ(sent.take().size(), 1);
}

TEST(InputAdvancedSetting, HdcpIsOneSwitchForAllInputs)
{
    selectDevice({});
    InputAdvancedSetting page(nullptr, false, false, true);
    Sent sent;
    sent.watch(page);
    page.setInputInfoList({input(1, 0, "HDMI1"), input(1, 1, "HDMI2")});
    page.hdcpCheck()->click();
    EXPECT_EQ(sent.take(), (QStringList{"hdcp HDMI1 1"}));
    // HDMI2 was given without HDCP, yet the box must keep the switch set on HDMI1, and moving
    // there must not send a second record.
    page.signalCombo()->setCurrentIndex(1);
    EXPECT_TRUE(page.hdcpCheck()->isChecked());
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST(InputAdvancedSetting, AudioChoiceAndMaxCllTakeTheDetectedValue)
{
    selectDevice({});
    InputAdvancedSetting page(nullptr, false, false, true);
    Sent sent;
    sent.watch(page);
    StateModel::InputInfo i = hdmi20(10, 0, 0, 0);
    // Stored and detected MaxCLL differ, so the log tells which one was used: the fill shows 1500,
    // and pressing either button replaces it with 4000.
    i.setMAXCLLSelect(INPUT_MAXCLL(1));
    i.setMAXCLLValue(1500);
    i.setMAXCLLValueTrue(4000);
    i.setInputAudio(INPUT_AUDIO_SET(2));
    page.setInputInfoList({i});
    EXPECT_TRUE(page.audioInButton()->isChecked());
    EXPECT_TRUE(page.manualButton()->isChecked());
    EXPECT_EQ(page.maxCllSlider()->getSpinBoxValue(), 1500);

    page.accompanyAudioButton()->click();
    page.autoButton()->click();
    EXPECT_TRUE(page.maxCllSlider()->isHidden());
    page.manualButton()->click();
    EXPECT_FALSE(page.maxCllSlider()->isHidden());
    EXPECT_EQ(page.maxCllSlider()->getSpinBoxValue(), 4000);
    // Selecting the text first lets the digits replace 4000 instead of joining it. The steps 2, 25
    // and 250 must send nothing; Return commits 2500 as the last entry.
    page.maxCllSlider()->spinBox()->selectAll();
    QTest::keyClicks(page.maxCllSlider()->spinBox(), "2500");
    QTest::keyClick(page.maxCllSlider()->spinBox(), Qt::Key_Return);
    EXPECT_EQ(sent.take(), (QStringList{"audio HDMI2.0-1 1", "hdr HDMI2.0-1 area 0 range 0 cll 0/4000",
                                        "hdr HDMI2.0-1 area 0 range 0 cll 1/4000",
                                        "hdr HDMI2.0-1 area 0 range 0 cll 1/2500"}));
}

TEST(InputAdvancedSetting, LimitedToFullComesFromTheLastMatchingQualityRecordAndGoesBackAsOnlyThat)
{
    selectDevice({});
    InputAdvancedSetting fromQuality(nullptr, true, false, true);
    Sent sent;
    sent.watch(fromQuality);
    StateModel::ImageQualityAdjustment a, b, other;
    for (auto *q : {&a, &b, &other}) {
        q->setInputSourceType(EInputSourceType(1));
        q->setSignalGroupNo(0);
        q->setInputSourceNo(0);
    }
    // a and b have the same key as HDMI1 (type 1, group 0, number 0) and disagree; b stands later
    // in the list and wins. other differs in its number and must stay untouched.
    a.setLimitToFull(false);
    b.setLimitToFull(true);
    other.setInputSourceNo(1);
    other.setLimitToFull(true);
    fromQuality.setImageQualityList({a, b, other});
    fromQuality.setInputInfoList({input(1, 0, "HDMI1")});
    EXPECT_TRUE(fromQuality.limitedToFullCheck()->isChecked());
    fromQuality.limitedToFullCheck()->click();
    EXPECT_EQ(sent.take(), (QStringList{"quality 1/0/0 0 1"}));
    EXPECT_FALSE(fromQuality.imageQualityList()[1].getIsLimitToFull());
    EXPECT_TRUE(fromQuality.imageQualityList()[2].getIsLimitToFull());

    InputAdvancedSetting plain(nullptr, false, false, true);
    // The second constructor argument is false here, so the quality record is ignored and the box
    // stays clear although b has the switch on.
    plain.setImageQualityList({b});
    plain.setInputInfoList({input(1, 0, "HDMI1")});
    EXPECT_FALSE(plain.limitedToFullCheck()->isChecked());
}
