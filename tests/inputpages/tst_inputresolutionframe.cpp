/*
 * Drives the input resolution page as an operator would and checks the outcome in the widgets, in
 * the page's model and in the record that sendparam carries when Apply is pressed. Most tests
 * store a virtual device with DVI inputs in the shared device models, then let a small holder
 * attach the model and select that device, after which the page fills its combos. Those device
 * models are singletons, so a test resets them before it builds a page. Message boxes and file
 * dialogs block the call that opens them, which is why the helper that answers them is created
 * before the step. The size rules can trigger one another, so the page's counters are reset before
 * a step and compared with fixed limits after it.
 */
#include "inputresolutionframe.h"
#include "chooseranswer.h"
#include "comboboxex.h"
#include "ctooldesksetbutton.h"
#include "edidtiming.h"
#include "inputresolutionmodel.h"
#include "lineeditex.h"
#include "modalanswer.h"
#include "outputresolutionmodel.h"
#include "pushbuttonex.h"
#include "radiobuttonex.h"
#include "sliderex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"
#include "statemodelfixture.h"

#include <devicecontroldata.h>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace StateModelTest;

namespace {

// Used for the capability and for the device alike, which ties the virtual device to the
// attributes listed below.
constexpr int kModel = 0x7031;

// Attributes of a DVI input with the bandwidth, in hertz, left open: 165000000 is 165 MHz. The
// order of CustomRefresRate decides the indexes the tests use in the self-defined rate combo: 0 is
// 60, 1 is 50, 2 is 30 and 3 is 120. A widthStep of 8 is what typed widths are rounded to.
QList<QPair<QString, QString>> dviInput(int bandwidth)
{
    return {{"Number", "2"},
            {"Type", "0"},
            {"InputType", "0"},
            {"ResolutionRefresRate", "1920*1080@60/50|1280*720@60|1920*1080i@60"},
            {"DefaultPresetResolution", "1920*1080@60"},
            {"MaxBandwidth", QString::number(bandwidth)},
            {"IsSupportResolutionRefix", "1"},
            {"minWidthResolution", "800"},
            {"minHeightResolution", "600"},
            {"maxWidthResolution", "3840"},
            {"maxHeightResolution", "2160"},
            {"CustomRefresRate", "60|50|30|120"},
            {"widthStep", "8"},
            {"heightStep", "1"}};
}

// The rate is in hundredths of a hertz, so 6000 is 60 Hz and 5994 is 59.94 Hz. An empty edidName
// also marks the EDID as not available, since the flag is derived from the name.
StateModel::InputPropertyData input(int no, int group, const QString &name, QSize active, int rate,
                                    const QString &edidName = QString())
{
    StateModel::InputInfo info(EInputSourceType(0), no, QStringLiteral("A"), group, EScanState(0),
                               ESourceTimingState(1), name);
    StateModel::EDIDData edid;
    edid.setActiveSize(active);
    edid.setframerateCount(rate);
    edid.setFilename(edidName);
    edid.setEdidAviable(!edidName.isEmpty());
    StateModel::InputPropertyData p;
    p.setInputInfo(info);
    p.setEDIDData(edid);
    return p;
}

// Resets the models, then stores and selects one device with two inputs. DVI1 has a rate that is
// in the preset list and an EDID file name; DVI2 has 59.94 Hz and no file. The returned key is
// needed by Page and controlOf(). A second call in one test resets the models again, so a page
// built earlier should not be used after it.
StateModel::DeviceBaseInfo selectDevice(int bandwidth = 165000000)
{
    resetModels({Capability{"2.0", kModel, "ResTest", 2,
                            {{"inputProperty", {{"IsSupportEDIDExportImport", "1"}}},
                             {"DVIInput", dviInput(bandwidth)}}}});
    const StateModel::DeviceBaseInfo dev = device(kModel, "res");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    data.setInputResolution({input(0, 0, "DVI1", QSize(1920, 1080), 6000, "monitor.dat"),
                             input(1, 1, "DVI2", QSize(1920, 1080), 5994)});
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    return dev;
}

// Gives access to the stored record, so a test can see what the page wrote there and not just what
// it displays. The device must be one that was registered since the last reset.
StateModel::DeviceControlData *controlOf(const StateModel::DeviceBaseInfo &dev)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
}

// The settings page's order: model attached, Init, then the device selected.
struct Page
{
    InputResolutionFrame page{nullptr};
    InputResolutionModel *model = new InputResolutionModel;
    explicit Page(const StateModel::DeviceBaseInfo &dev)
    {
        // QSignalSpy can record an argument of a custom type only if Qt's meta-type system knows
        // it; without this the tests could not read the record back from sendparam.
        qRegisterMetaType<InputResourceStruct>();
        page.setInputResolutionadModel(model);
        page.Init();
        model->setCurrentSelectedIndex(dev);
    }
};

// Collects the texts in display order, so that one comparison covers the number, the order and the
// spelling of the entries.
QStringList itemsOf(ComboBoxEx *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

TEST(InputResolutionFrame, TheChosenInputShowsItsPresetAndAppliesOnce)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    // Watches for a message box while the page is built and filled. The count of 0 below means
    // that selecting a device is silent; the streamed texts are evaluated only if that check
    // fails, when there is a box to read from.
    LumeoTest::ModalAnswer guard(LumeoTest::ModalAction::look(), 200);
    Page p(dev);
    EXPECT_EQ(guard.answeredCount(), 0) << guard.texts(0).join('|').toStdString();
    EXPECT_EQ(itemsOf(p.page.comboBox_Signal), (QStringList{"DVI1", "DVI2"}));
    EXPECT_EQ(p.page.comboBox_Signal->currentText(), "DVI1");
    // The displayed order differs from the configured one, which starts with 1920*1080. Code that
    // picks a size by index must use the combo's order.
    EXPECT_EQ(itemsOf(p.page.comboBox_Resolution), (QStringList{"1280*720", "1920*1080i", "1920*1080"}));
    EXPECT_EQ(p.page.comboBox_Resolution->currentText(), "1920*1080"); // scan state 0: not the interlaced one
    EXPECT_EQ(p.page.comboBox_PresetRate->currentText(), "60");
    EXPECT_TRUE(p.page.radioButton_preset->isChecked());
    EXPECT_FALSE(p.page.frame_Preset->isHidden());
    EXPECT_FALSE(p.page.frame_Edid->isHidden());
    EXPECT_EQ(p.page.lineEdit_EdidFilePath->text(), "monitor.dat");

    // The spies start after the page has been filled, so signals from the initial selection are
    // not counted. The rate change and Apply together must give one sendparam and one value
    // change.
    QSignalSpy sent(&p.page, &InputResolutionFrame::sendparam);
    QSignalSpy changed(p.model, &InputResolutionModel::signal_ValueChanged);
    p.page.comboBox_PresetRate->setCurrentIndex(1); // 50 Hz
    p.page.on_pushButton_apply_clicked(true);
    ASSERT_EQ(sent.count(), 1);
    const InputResourceStruct record = sent.at(0).at(0).value<InputResourceStruct>();
    EXPECT_EQ(record.m_activeWidth, 1920);
    // The record holds the preset rate in hundredths of a hertz: the combo entry 50 becomes 5000.
    EXPECT_EQ(record.m_frameRate, 5000);
    // 0 goes with a preset size; the tests that apply with the EDID button checked expect 1.
    EXPECT_EQ(record.m_operType, 0);
    EXPECT_EQ(changed.count(), 1);
    QList<StateModel::InputPropertyData> inputs;
    controlOf(dev)->getInputResolution(inputs);
    EXPECT_EQ(inputs.at(0).getEDIDData().getframerateCount(), 5000);
    // Applying a new rate changes the stored timing but must leave the EDID file name of the input
    // alone.
    EXPECT_EQ(inputs.at(0).getEDIDData().getFilename(), "monitor.dat");
}

// New refresh-rate lists refill the resolution list of the current input whatever the
// initialised flag was.
TEST(InputResolutionFrame, NewRateListsRefillTheResolutionsWhateverTheInitialisedFlag)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    Page p(dev);
    // An empty device is made current, so the refill has to work from what the page and its model
    // already hold.
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    for (bool initialised : {false, true}) {
        // Emptied in both rounds; otherwise the entries from the round before would satisfy the
        // check even if nothing were refilled.
        p.page.comboBox_Resolution->clear();
        p.model->setIsInit(initialised);
        p.page.slot_setFrameRateCombox({QStringLiteral("60"), QStringLiteral("50")});
        EXPECT_EQ(itemsOf(p.page.comboBox_Resolution), (QStringList{"1280*720", "1920*1080i", "1920*1080"}))
            << "flag " << initialised;
        EXPECT_EQ(itemsOf(p.page.comboBox_PresetRate), (QStringList{"60", "50"}));
    }
}

TEST(InputResolutionFrame, AFractionalRateTurnsTheInputSelfDefined)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    Page p(dev);
    p.page.comboBox_Signal->setCurrentIndex(1); // DVI2 at 59.94 Hz: no preset rate of that value
    EXPECT_TRUE(p.page.radioButton_custom->isChecked());
    EXPECT_FALSE(p.page.frame_Custom->isHidden());
    // The size still comes from the stored timing: the switch to self-defined must carry 1920 x
    // 1080 into the spin boxes.
    EXPECT_EQ(p.page.spinBox_Width->value(), 1920);
    EXPECT_EQ(p.page.spinBox_Height->value(), 1080);
}

TEST(InputResolutionFrame, SelfDefinedWidthRoundsToTheStepAndTheRulesConverge)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    Page p(dev);
    p.page.radioButton_custom->click();
    // Called after the click, so the depth measured below belongs to the typed width alone.
    p.page.resetRuleDepth();
    // 1921 is 240 x 8 + 1, so it must fall back to 1920, in the spin box and in the model.
    p.page.spinBox_Width->setValue(1921);
    EXPECT_EQ(p.page.spinBox_Width->value(), 1920);
    EXPECT_EQ(p.model->getInputResolutionWidth(), 1920);
    // A rule that corrects a spin box makes it signal again, which can start the rules inside
    // themselves. The limit catches corrections that keep undoing each other.
    EXPECT_LE(p.page.maxRuleDepth(), 6);

    // A bandwidth of 0 gives no width at all; the rules still end.
    const StateModel::DeviceBaseInfo starved = selectDevice(0);
    Page q(starved);
    q.page.radioButton_custom->click();
    q.page.resetRuleDepth();
    q.page.spinBox_Width->setValue(3000);
    q.page.spinBox_Height->setValue(2000);
    // The limit is wider here because no size fits a bandwidth of 0 and the rules have more to
    // correct, but the nesting must still end. The height must not drop below minHeightResolution,
    // which is 600.
    EXPECT_LE(q.page.maxRuleDepth(), 16);
    EXPECT_GE(q.page.spinBox_Height->value(), 600);
}

TEST(InputResolutionFrame, ARateAboveTheBandwidthIsRefusedAndTheLastOneComesBack)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    Page p(dev);
    p.page.radioButton_custom->click();
    p.page.comboBox_CustomRate->setCurrentIndex(1); // 50 Hz fits 165 MHz at 1920 x 1080
    // The accepted index must be remembered before the refusal is tried. Choosing 50 instead of
    // the first entry, 60, makes a return to the last accepted rate differ from a jump to the
    // start of the list.
    ASSERT_EQ(p.page.customHzIndex(), 1);
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Ok")));
    // The visible pixels alone need 1920 x 1080 x 120, about 249 million per second, which is
    // above 165 million; at 50 Hz they need about 104 million. The box opens inside this call, so
    // the answer has to be waiting already.
    p.page.comboBox_CustomRate->setCurrentIndex(3); // 120 Hz does not
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_TRUE(answer.texts(0).contains("Excess bandwidth!"));
    EXPECT_TRUE(answer.texts(0).contains("Ok"));
    EXPECT_EQ(p.page.comboBox_CustomRate->currentText(), "50");
    EXPECT_EQ(p.model->getHzValue(), 5000);
}

// The Advance check holds the timing's pixel clock against the input's bandwidth in the same
// unit: a 4K timing (594 MHz) is refused on a 165 MHz input, 1080p (148.5 MHz) is applied.
TEST(InputResolutionFrame, AnAdvanceTimingAboveTheBandwidthIsRefused)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    Page p(dev);
    p.page.radioButton_EDID->setChecked(true);
    // setChecked() does not emit clicked(), so the slot is called by hand to do what a real click
    // would start.
    p.page.on_radioButton_EDID_clicked();
    QSignalSpy sent(&p.page, &InputResolutionFrame::sendparam);
    QSignalSpy refused(&p.page, &InputResolutionFrame::signal_showInputResultMsgBox);
    // The totals include blanking and give the clock: 4400 x 2250 x 60 is 594000000 and 2200 x
    // 1125 x 60 is 148500000. A check on the visible size alone would work with smaller numbers.
    struct Case { int w, h, hTotal, vTotal; bool applied; };
    for (const Case c : {Case{3840, 2160, 4400, 2250, false}, Case{1920, 1080, 2200, 1125, true}}) {
        SCOPED_TRACE(c.w);
        // Both spies live across the loop, so they are emptied to make the counts below belong to
        // this case.
        sent.clear();
        refused.clear();
        p.model->setEDIDValue(EdidTiming::makeBaseBlock(EdidTiming::makeTiming(c.w, c.h, c.hTotal, c.vTotal, 6000)));
        p.page.UpdataUIEDID();
        // In the EDID record the rate is in whole hertz, 60, although makeTiming() was given 6000.
        // Mixing the two units would shift the bandwidth check by a factor of 100.
        ASSERT_EQ(p.model->getEDIDResourceStruct().m_frameRate, 60);
        if (c.applied) {
            p.page.on_pushButton_apply_clicked(true);
        } else {
            // Created just for the refused case, where Apply opens a box and waits for it. The
            // accepted case goes without one, so a box there would have no helper to answer it.
            LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("Yes")));
            p.page.on_pushButton_apply_clicked(true);
            EXPECT_TRUE(answer.allAnswered());
            EXPECT_TRUE(answer.texts(0).contains("This resolution is not supported for the device!"));
        }
        EXPECT_EQ(sent.count(), c.applied ? 1 : 0);
        EXPECT_EQ(refused.count(), c.applied ? 0 : 1);
    }
}

TEST(InputResolutionFrame, AnUntouched5994TemplateKeepsItsClockOnApply)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    Page p(dev);
    const QByteArray edid = EdidTiming::makeBaseBlock(EdidTiming::makeTiming(1920, 1080, 2200, 1125, 5994));
    // 2200 x 1125 x 59.94 is 148351500 Hz, or 14835 in units of 10 kHz. At a full 60 Hz it would
    // be 14850, so the two are easy to tell apart.
    ASSERT_EQ(EdidTiming::decode(edid).pixelClock10kHz, 14835);
    p.model->setEDIDValue(edid);
    p.page.UpdataUIEDID();
    EXPECT_EQ(p.page.lineEdit_HTotal->text(), "2200");
    // The page keeps the rate as a rounded 60. Rebuilding the block from the shown fields would
    // therefore lose the 59.94 Hz clock, which is why an untouched template must be sent with its
    // own clock.
    EXPECT_EQ(p.model->getEDIDResourceStruct().m_frameRate, 60);
    p.page.radioButton_EDID->setChecked(true);
    p.page.on_radioButton_EDID_clicked();
    QSignalSpy sent(&p.page, &InputResolutionFrame::sendparam);
    p.page.on_pushButton_apply_clicked(true);
    ASSERT_EQ(sent.count(), 1);
    const InputResourceStruct record = sent.at(0).at(0).value<InputResourceStruct>();
    EXPECT_EQ(record.m_operType, 1);
    EXPECT_EQ(EdidTiming::decode(record.m_EDIDData).pixelClock10kHz, 14835);
    EXPECT_TRUE(EdidTiming::checksumsValid(record.m_EDIDData));

    // An edited total is built from the whole-hertz rate: 2200 x 1125 x 60.
    p.page.lineEdit_HTotal->setText("2200");
    p.page.lineEdit_HSync->setText("40");
    p.page.on_pushButton_apply_clicked(true);
    ASSERT_EQ(sent.count(), 2);
    const QByteArray built = sent.at(1).at(0).value<InputResourceStruct>().m_EDIDData;
    // Bytes 54 and 55 hold the pixel clock with the low byte first: 0x3A02 is 14850, in units of
    // 10 kHz, which is the 60 Hz clock and no longer 14835.
    EXPECT_EQ(quint8(built.at(54)), 0x02);
    EXPECT_EQ(quint8(built.at(55)), 0x3A);
}

TEST(InputResolutionFrame, ThePolarityShownFollowsEachEdidAndApplyKeepsIt)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    Page p(dev);
    QSignalSpy sent(&p.page, &InputResolutionFrame::sendparam);
    p.page.radioButton_EDID->setChecked(true);
    p.page.on_radioButton_EDID_clicked();
    // Digital separate sync (bits 4-3) with horizontal and vertical polarity from bits 1 and 2.
    const struct
    {
        quint8 flags;
        bool hPositive, vPositive;
    } cases[] = {{0x1E, true, true}, {0x18, false, false}, {0x1A, true, false}, {0x1C, false, true}};
    // The order matters: both polarities start positive and then turn negative, so a button left
    // over from the previous block is noticed. For 0x1A bit 1 is set and bit 2 is clear, giving a
    // positive horizontal and a negative vertical polarity.
    for (const auto &c : cases) {
        QByteArray edid = EdidTiming::makeBaseBlock(EdidTiming::makeTiming(1920, 1080, 2200, 1125, 6000));
        // Byte 71 is the last of the 18 bytes of the timing that starts at byte 54, and holds the
        // sync flags.
        edid[71] = char(c.flags);
        p.model->setEDIDValue(edid);
        p.page.UpdataUIEDID();
        SCOPED_TRACE(c.flags);
        // "+" does not stay checked from the EDID before: "-" takes it over.
        EXPECT_EQ(p.page.radioButton_HPolarityPositive->isChecked(), c.hPositive);
        EXPECT_EQ(p.page.radioButton_HPolarityNegative->isChecked(), !c.hPositive);
        EXPECT_EQ(p.page.radioButton_VPolarityPositive->isChecked(), c.vPositive);
        EXPECT_EQ(p.page.radioButton_VPolarityNegative->isChecked(), !c.vPositive);
        const int before = sent.count();
        p.page.on_pushButton_apply_clicked(true);
        ASSERT_EQ(sent.count(), before + 1);
        // Compares the whole byte, so the sync type in bits 4-3 has to survive Apply as well as
        // the two polarity bits.
        EXPECT_EQ(quint8(sent.last().at(0).value<InputResourceStruct>().m_EDIDData.at(71)), c.flags);
    }
}

// A typed .dat name enables Import; a typed path is stored as the import place, a bare
// name keeps what is stored.
TEST(InputResolutionFrame, ATypedDatFileEnablesImportAndATypedPathIsStored)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    Page p(dev);
    p.page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.page));
    // The field starts with monitor.dat from DVI1, and typed keys would be added to it. The empty
    // field must also disable Import.
    p.page.lineEdit_EdidFilePath->clear();
    EXPECT_FALSE(p.page.pushButton_edidImport->isEnabled());
    // Keys arrive one at a time, so the page also sees the unfinished names "a", "a." and so on;
    // Import must be enabled by the time the last one is typed.
    QTest::keyClicks(p.page.lineEdit_EdidFilePath, "a.dat");
    EXPECT_TRUE(p.page.pushButton_edidImport->isEnabled());
    EXPECT_TRUE(controlOf(dev)->getCurrenSourcePropety().getEDIDData().getImportPath().isEmpty());
    p.page.lineEdit_EdidFilePath->clear();
    QTest::keyClicks(p.page.lineEdit_EdidFilePath, "/tmp/edids/b.DAT");
    EXPECT_FALSE(p.page.pushButton_edidImport->isEnabled()); // the check is case-sensitive
    p.page.lineEdit_EdidFilePath->clear();
    QTest::keyClicks(p.page.lineEdit_EdidFilePath, "/tmp/edids/b.dat");
    ASSERT_TRUE(p.page.pushButton_edidImport->isEnabled());
    const StateModel::EDIDData edid = controlOf(dev)->getCurrenSourcePropety().getEDIDData();
    // The typed path is split at its last slash: the folder becomes the import path and b.dat the
    // file name.
    EXPECT_EQ(edid.getImportPath(), "/tmp/edids");
    EXPECT_EQ(edid.getFilename(), "b.dat");
    QSignalSpy import(&p.page, &InputResolutionFrame::signal_edidImportBtnClicked);
    QTest::mouseClick(p.page.pushButton_edidImport, Qt::LeftButton);
    EXPECT_EQ(import.count(), 1);
}

TEST(InputResolutionFrame, TheMosaicSectionLaysOutItsTwoUnits)
{
    // No device is set up here: the mosaic section must lay itself out from its defaults.
    resetModels();
    InputResolutionFrame page(nullptr);
    page.setInputResolutionadModel(new InputResolutionModel);
    page.Init();
    EXPECT_EQ(page.spliceModel(), 0);
    EXPECT_EQ(page.outputList().size(), 2);
    EXPECT_EQ(page.m_canvas->size(), QSize(335, 94));
    page.button_SpliceModel1->click();
    EXPECT_EQ(page.canvasRows(), 2);
    // With the units stacked, the second one starts where the first, 1080 lines high, ends. The
    // canvas changes from wide, 335 x 94, to slightly taller than wide, 88 x 100.
    EXPECT_EQ(page.outputList().at(1).startY(), 1080);
    EXPECT_EQ(page.m_canvas->size(), QSize(88, 100));
    page.slot_IutputCustomCanvasWH(128, 1080);
    page.button_SpliceModel0->click();
    page.slot_IutputCustomCanvasWH(128, 1080);
    // Even two units of 128 x 1080 side by side would be about 24 pixels wide at this height if
    // drawn in proportion. The expected 124 shows that very narrow units are not simply scaled
    // down.
    EXPECT_EQ(page.m_canvas->size(), QSize(124, 100));
    page.setSpliceModel(2);
    EXPECT_EQ(page.spliceModel(), 2);
    EXPECT_EQ(page.canvasColumns(), 2);
}

TEST(InputResolutionFrame, BrowsingADatFileStoresItsFolderAndNameAndImportSignals)
{
    const StateModel::DeviceBaseInfo dev = selectDevice();
    Page p(dev);
    QSignalSpy import(&p.page, &InputResolutionFrame::signal_edidImportBtnClicked);
    {
        // A cancelled dialog and a file of another kind change nothing.
        ChooserAnswer answer({QString(), "/tmp/edids/a.DAT"});
        p.page.pushButton_edidBrowse->click();
        p.page.pushButton_edidBrowse->click();
        // Two recorded filters show that both clicks reached the file dialog, so the unchanged
        // values below are not due to a dialog that did not open.
        EXPECT_EQ(answer.filters, (QStringList{"DAT (*.dat)", "DAT (*.dat)"}));
        EXPECT_EQ(p.page.lineEdit_EdidFilePath->text(), "monitor.dat");
        // A name that came from the stored EDID does not enable Import; a file has to be browsed
        // or typed first.
        EXPECT_FALSE(p.page.pushButton_edidImport->isEnabled());
        EXPECT_TRUE(controlOf(dev)->getCurrenSourcePropety().getEDIDData().getImportPath().isEmpty());
    }
    ChooserAnswer answer({"/tmp/edids/a.dat"});
    p.page.pushButton_edidBrowse->click();
    const StateModel::InputPropertyData current = controlOf(dev)->getCurrenSourcePropety();
    EXPECT_EQ(current.getEDIDData().getImportPath(), "/tmp/edids");
    EXPECT_EQ(current.getEDIDData().getFilename(), "a.dat");
    EXPECT_EQ(current.getInputInfo().getInputSourceNo(), 0); // the input shown: DVI1
    // The field shows the bare name, while the folder is kept in the stored import path.
    EXPECT_EQ(p.page.lineEdit_EdidFilePath->text(), "a.dat");
    ASSERT_TRUE(p.page.pushButton_edidImport->isEnabled());
    // Choosing a file must not start the import; the signal belongs to the Import button.
    EXPECT_EQ(import.count(), 0);
    p.page.pushButton_edidImport->click();
    EXPECT_EQ(import.count(), 1);
}

// 64 inputs, each offering 200 preset sizes: walking through every input, every tenth size
// and a typed self-defined size keeps the size rules shallow and their work per step small.
TEST(InputResolutionFrame, SixtyFourInputsWithTwoHundredSizesKeepTheRulesBounded)
{
    QStringList sizes;
    // The sizes run from 800*600 to 2392*998. The widths are multiples of 8 and no size occurs
    // twice, so the combo must hold exactly 200 entries.
    for (int i = 0; i < 200; ++i)
        sizes << QStringLiteral("%1*%2@60/50").arg(800 + 8 * i).arg(600 + 2 * i);
    auto big = dviInput(600000000);
    // Edits the copied attributes by reference; the steps, limits and self-defined rates stay as
    // dviInput() gives them.
    for (auto &field : big) {
        if (field.first == "Number")
            field.second = "64";
        if (field.first == "ResolutionRefresRate")
            field.second = sizes.join('|');
        if (field.first == "DefaultPresetResolution")
            field.second = "800*600@60";
    }
    resetModels({Capability{"2.0", kModel, "ResTest", 2, {{"DVIInput", big}}}});
    const StateModel::DeviceBaseInfo dev = device(kModel, "big");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    QList<StateModel::InputPropertyData> inputs;
    // Input 0 has 800 x 600, which is a preset. Input 1 has 808 x 600 while the preset is 808*602,
    // so the inputs after the first do not match a listed size and their selection takes the other
    // path.
    for (int i = 0; i < 64; ++i)
        inputs << input(i, i, QStringLiteral("DVI%1").arg(i + 1), QSize(800 + 8 * (i % 200), 600), 6000);
    StateModel::DeviceControlData data;
    data.setInputResolution(inputs);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);

    Page p(dev);
    ASSERT_EQ(p.page.comboBox_Signal->count(), 64);
    // The most rule runs and the deepest nesting any single operator step caused.
    int worstRuns = 0, worstDepth = 0;
    // Runs one operator step with fresh counters and keeps the highest values seen. Resetting per
    // step makes the limits apply to a single action and not to the sum over the walk.
    auto step = [&](const std::function<void()> &act) {
        p.page.resetRuleDepth();
        act();
        worstRuns = std::max(worstRuns, p.page.ruleRuns());
        worstDepth = std::max(worstDepth, p.page.maxRuleDepth());
    };
    for (int i = 0; i < 64; ++i) {
        step([&] { p.page.comboBox_Signal->setCurrentIndex(i); });
        ASSERT_EQ(p.page.comboBox_Resolution->count(), 200) << i;
        for (int r = 0; r < 200; r += 10)
            step([&] { p.page.comboBox_Resolution->setCurrentIndex(r); });
        step([&] { p.page.radioButton_custom->click(); });
        // 1001 + 16 * i is one above a multiple of 8 for any i, for example 1001 or 1017, so the
        // rounding rule has work to do for every input.
        step([&] { p.page.spinBox_Width->setValue(1001 + 16 * i); });
        step([&] { p.page.spinBox_Height->setValue(701 + 3 * i); });
        EXPECT_EQ(p.page.spinBox_Width->value() % 8, 0) << i;
        // The spin box and the model must agree after the corrections; a rule that fixed one of
        // them alone would send a size other than the one shown.
        EXPECT_EQ(p.page.spinBox_Width->value(), p.model->getInputResolutionWidth()) << i;
        EXPECT_EQ(p.page.spinBox_Height->value(), p.model->getInputResolutionHeight()) << i;
        // Back to preset, so that the next input does not start from the self-defined state of
        // this one.
        step([&] { p.page.radioButton_preset->click(); });
    }
    EXPECT_LE(worstDepth, 6);
    // Without this the upper limits would also hold if the typed values had not started a rule at
    // all.
    EXPECT_GT(worstRuns, 0) << "the typed sizes ran the rules";
    EXPECT_LE(worstRuns, 8);
}
