// The input dialogs shown on a real X server for a virtual device, with the screenshot
// checked: not one flat colour and every expected part drawn.
#include "checkboxex.h"
#include "comboboxex.h"
#include "customsourcegroup.h"
#include "frminputbackup.h"
#include "hdrsetting.h"
#include "imagequalityframe.h"
#include "inputadvancedsetting.h"
#include "interceptwidget.h"
#include "radiobuttonex.h"
#include "sliderwithspinwidgetfloat.h"
#include "t3dsetting.h"
#include "inputsetzw38.h"
#include "inputresolutionframe.h"
#include "inputresolutionmodel.h"
#include "customcanvasframe.h"
#include "ctooldesksetbutton.h"
#include <QScrollArea>
#include "lumeoresource.h"
#include "sliderwithspinwidget.h"
#include "sourcesys.h"
#include "statemodelfixture.h"
#include "widgettestsupport.h"

#include <devicecontroldata.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace StateModelTest;

TEST(InputPagesOnScreen, TheSyncDialogShowsSourceEnableAndOffset)
{
    // The style sheet is set on the whole application before the dialog is built, so that sizes
    // and colours in the screenshot already follow it.
    LumeoResource::applyApplicationStyleSheet(qApp);
    // The device models are reached through getInstance() and outlive a test, so this test first
    // puts them into a known state. The model number 0x7001 appears in the capability and again in
    // the device below; keep the two equal when changing either.
    resetModels({Capability{"2.0", 0x7001, "Test", 2, {}}});
    const StateModel::DeviceBaseInfo dev = device(0x7001, "p", 0, 2.0);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, StateModel::DeviceControlData());
    StateModel::InputInfo dvi(EInputSourceType(0), 0, "A", 0, EScanState(0), ESourceTimingState(1), "ADVI1");
    StateModel::InputInfo hdmi(EInputSourceType(1), 0, "A", 1, EScanState(0), ESourceTimingState(1), "AHDMI1");

    SourceSys dialog(nullptr);
    dialog.updateVisiable(true);
    dialog.setSignalListDisplay({1, 0});
    dialog.setEInputSourceList(true, {dvi, hdmi}, false);
    dialog.setCurrentSelectedValue(true, 1, 1000);
    dialog.show();
    // Waits until the window system reports the window as exposed. A picture taken earlier could
    // be unpainted, and ASSERT ends the test here instead of letting the screenshot check fail for
    // a misleading reason.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    WidgetTest::checkScreenshot(&dialog, "sync_source_dialog",
                                QList<QWidget *>{dialog.sourceCombo(), dialog.enableCheck(), dialog.offsetControl()});
    // The selection was given as 1, with the DVI source at index 0 and the HDMI source at index 1,
    // and the dialog is expected to show the first of them. The value is therefore not a plain
    // index counted from 0 into the list.
    EXPECT_EQ(dialog.sourceCombo()->currentText(), "ADVI1");
}

TEST(InputPagesOnScreen, AHotBackupRowShowsItsChannelAndChoice)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    QWidget host;
    host.resize(400, 40);
    // The row is created with host as its parent, so host deletes it at the end of the test and no
    // delete is needed here.
    auto *row = new CustomSourceGroup(&host);
    row->setGeometry(2, 4, 396, 32);
    row->IsCustomized(true);
    row->setMainSource(0);
    row->setChanelCount(4);
    row->setBackSource(2);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    WidgetTest::checkScreenshot(&host, "hot_backup_row", QList<QWidget *>{row->backupCombo()});
    // Main source 0 and back source 2 of four channels must read as channel 4. A back source that
    // simply counted channels from 0 would read 3. The text has two spaces before the digit, and
    // the comparison is exact.
    EXPECT_EQ(row->backupCombo()->currentText(), "Channel  4");
}

namespace {

// Puts one virtual device into the shared models and makes it the selected one. Each entry of
// elements is an element name with its attribute pairs, which become the capability of that model.
// Call it before building a page, because pages in these tests are given no device of their own.
void selectVirtualDevice(int model, const QList<QPair<QString, QList<QPair<QString, QString>>>> &elements,
                         const QList<StateModel::InputPropertyData> &inputs = {})
{
    resetModels({Capability{"2.0", model, "Screen", 2, elements}});
    const StateModel::DeviceBaseInfo dev = device(model, "screen", 0, 2.0);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    // With the default argument this stores an empty input list, which suits the dialogs whose
    // tests hand them their data directly.
    data.setInputResolution(inputs);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
}

// Builds an input record from its type, number, group and name. Scan state 0 and timing state 1
// are fixed, and the EDID part keeps its default values, so a test that needs a certain timing
// must add it.
StateModel::InputPropertyData inputOf(int type, int no, int group, const QString &name)
{
    StateModel::InputPropertyData p;
    p.setInputInfo(StateModel::InputInfo(EInputSourceType(type), no, "A", group, EScanState(0), ESourceTimingState(1),
                                         name));
    return p;
}

} // namespace

TEST(InputPagesOnScreen, TheHdrDialogShowsTheModeAndItsParameters)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    selectVirtualDevice(0x7021, {{"sendProperty", {{"IsSupportShadowPreferred", "1"}}}});
    HDRsetting dialog(nullptr, "HDR", true);
    StateModel::hdrInfo record;
    record.setDynamicRange(INPUT_DYNAMICRANGEFORMAT(2));
    dialog.setInputMAXCLL(1000);
    dialog.setNewHdrData(record);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // An exact size check: a row added to the dialog or a changed margin shows up here even if the
    // expected parts are still drawn.
    EXPECT_EQ(dialog.size(), QSize(500, 525));
    WidgetTest::checkScreenshot(&dialog, "hdr_dialog",
                                QList<QWidget *>{dialog.modeCombo(), dialog.colorAreaCombo(), dialog.screenSlider(),
                                                 dialog.resetButton(), dialog.okButton()});
}

TEST(InputPagesOnScreen, The3dDialogShowsItsRowsAndOnlyClose)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    t3DSetting dialog(nullptr, "3D");
    dialog.setReadBackData(StateModel::t3DInfo());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Has to come after the window is exposed. A child of a window that is not shown reports
    // isVisible() as false, so an earlier check would pass whatever the dialog does with this
    // button.
    EXPECT_FALSE(dialog.cancelButton()->isVisible());
    WidgetTest::checkScreenshot(&dialog, "t3d_dialog",
                                QList<QWidget *>{dialog.enableCheck(), dialog.leftRightButton(),
                                                 dialog.positionSlider(), dialog.delaySlider(), dialog.tipLabel(),
                                                 dialog.closeButton()});
}

TEST(InputPagesOnScreen, TheAdvancedPageShowsHdrRowsOfAnHdmi20Input)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    selectVirtualDevice(0x7022, {{"inputProperty", {{"IsSupportInputRadio", "1"}}}});
    InputAdvancedSetting page(nullptr, false, false, true);
    StateModel::InputInfo hdmi(EInputSourceType(9), 0, "A", 0, EScanState(0), ESourceTimingState(1), "HDMI2.0-1");
    // The depth must be set before the next call, because the braces there copy hdmi into a new
    // list; a later change to hdmi would not reach the page.
    hdmi.setBitDepth(10);
    page.setInputInfoList({hdmi});
    page.resize(520, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    WidgetTest::checkScreenshot(&page, "input_advanced_page",
                                QList<QWidget *>{page.signalCombo(), page.hdcpCheck(), page.dynamicRangeCombo(),
                                                 page.bitDepthLabel()});
}

TEST(InputPagesOnScreen, TheImageQualityPageShowsItsEditors)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    selectVirtualDevice(0x7023, {{"inputProperty", {{"IsSupportBrightRGB", "1"}, {"IsSupportGamma", "1"}}}});
    ImageQualityFrame page(nullptr, 10);
    // The three lists given to the page run in parallel, one entry per input: HDMI1 has status 1
    // and the first record, DVI1 has status 0 and the second. Keep their lengths equal when adding
    // an input.
    page.setSourceIsOnlineStatus({1, 0});
    page.setSignalList({"HDMI1", "DVI1"});
    QList<StateModel::ImageQualityAdjustment> records{StateModel::ImageQualityAdjustment(),
                                                      StateModel::ImageQualityAdjustment()};
    page.setImageQualityList(records);
    page.resize(560, 640);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    WidgetTest::checkScreenshot(&page, "image_quality_page",
                                QList<QWidget *>{page.sourceCombo(), page.brightEditor(), page.contrastEditor(),
                                                 page.gammaControl(), page.resetButton()});
}

TEST(InputPagesOnScreen, TheHotBackupPageShowsItsFreeChoiceRows)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    selectVirtualDevice(0x6204, {},
                        {inputOf(0, 0, 0, "DVI1"), inputOf(0, 1, 1, "DVI2"), inputOf(1, 0, 2, "HDMI1"),
                         inputOf(14, 0, 3, "MOSAIC")});
    FrmInputBackup page(nullptr, true);
    // The backup type and the visibility of the controls are settled first, then the signal lists
    // are filled, and the backup record comes last, when the combos already have entries to select
    // from. setSignalList() takes no argument; the inputs are those stored for the selected device
    // above.
    page.setBackupType(true);
    page.updateControlsVisiable();
    page.setSignalList();
    page.setBackupInfo(StateModel::InputSourceBackupInfo());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    WidgetTest::checkScreenshot(&page, "hot_backup_page",
                                QList<QWidget *>{page.enableCheck(), page.mainHDMI(), page.backupHDMI(),
                                                 page.mainForth(), page.resetButton()});
}

TEST(InputPagesOnScreen, TheZw38PageShowsItsMosaicSection)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    // The element describes the mosaic input: its InputType 14 is the type of the fifth input in
    // the list below, beside four plain DVI inputs of type 0. In the resolution string "|"
    // separates sizes, "@" starts the rates of a size and "/" separates those rates, so 1920*1080
    // offers 60 and 50.
    selectVirtualDevice(0x6204,
                        {{"DVIMOSICInput",
                          {{"Number", "1"}, {"InputType", "14"}, {"IsSupportResolutionRefix", "1"},
                           {"ResolutionRefresRate", "1920*1080@60/50|3840*1080@60"}, {"MaxBandwidth", "600000000"},
                           {"DefaultPresetResolution", "3840*1080@60"}, {"minWidthResolution", "800"},
                           {"minHeightResolution", "600"}, {"maxWidthResolution", "8192"},
                           {"maxHeightResolution", "4096"}, {"IsSupportDualDVI", "1"},
                           {"DVIMOSCIACSLUnitMaxWidth", "4096"}, {"DVIMOSCIACSLUnitMaxHeight", "2160"}}}},
                        {inputOf(0, 0, 0, "DVI1"), inputOf(0, 1, 1, "DVI2"), inputOf(0, 2, 2, "DVI3"),
                         inputOf(0, 3, 3, "DVI4"), inputOf(14, 0, 4, "DVI MOSAIC")});
    InputSetZW38 page(nullptr);
    page.setFixedWidth(508);
    page.setInputResoulutionData();
    // The width is already fixed at 508, so this call effectively sets the height. Both places
    // must change together if the page is to be tested at another width.
    page.resize(508, 900);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // isHidden() reports the state of the scroll area itself and not that of its parents, so this
    // says that the page did not hide its mosaic section.
    EXPECT_FALSE(page.m_pScroller->isHidden());
    WidgetTest::checkScreenshot(&page, "zw38_input_page",
                                QList<QWidget *>{page.comboBox_Signal, page.comboBox_Resolution, page.m_canvas,
                                                 page.button_Splice1x2, page.m_unitWidth});
}

TEST(InputPagesOnScreen, TheResolutionPageShowsTheChosenInputsPreset)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    selectVirtualDevice(0x7024,
                        {{"inputProperty", {{"IsSupportEDIDExportImport", "1"}}},
                         {"DVIInput",
                          {{"Number", "1"}, {"InputType", "0"}, {"IsSupportResolutionRefix", "1"},
                           {"ResolutionRefresRate", "1920*1080@60/50|1280*720@60"}, {"MaxBandwidth", "165000000"},
                           {"DefaultPresetResolution", "1920*1080@60"}, {"minWidthResolution", "800"},
                           {"minHeightResolution", "600"}, {"maxWidthResolution", "1920"},
                           {"maxHeightResolution", "1200"}, {"CustomRefresRate", "60|50"}}}},
                        {inputOf(0, 0, 0, "DVI1")});
    InputResolutionFrame page(nullptr);
    auto *model = new InputResolutionModel;
    page.setInputResolutionadModel(model);
    page.Init();
    // Choosing the device through the model is what brings its inputs to the page, so it follows
    // the attaching and Init(). first() needs a non-empty list, which holds because
    // selectVirtualDevice() made a device current.
    model->setCurrentSelectedIndex(StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().first());
    page.resize(520, 760);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The input has default EDID data, so no stored timing asks for this size. The expected text
    // is the size named in DefaultPresetResolution, without its rate.
    EXPECT_EQ(page.comboBox_Resolution->currentText(), "1920*1080");
    WidgetTest::checkScreenshot(&page, "input_resolution_page",
                                QList<QWidget *>{page.label_Screen, page.comboBox_Signal, page.comboBox_Resolution,
                                                 page.comboBox_PresetRate, page.radioButton_preset});
}

TEST(InputPagesOnScreen, TheHdrAnd3dDialogsKeepEveryCaptionWholeInBothLanguages)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    selectVirtualDevice(0x7021, {{"sendProperty", {{"IsSupportShadowPreferred", "1"}}}});
    for (const char *language : {"en", "zh_CN"}) {
        // Declared before the dialogs so that it is destroyed after them. It is installed before
        // they are built because texts fetched with tr() during construction use the translators
        // present at that moment.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("lumeowidgets_") + QLatin1String(language),
                                   QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&catalogue);
        HDRsetting hdr(nullptr, "HDR", true);
        hdr.setNewHdrData(StateModel::hdrInfo());
        t3DSetting threeD(nullptr, "3D");
        threeD.setReadBackData(StateModel::t3DInfo());
        // Both dialogs are held as QWidget pointers so that one loop can treat them alike; the
        // second member names the picture, for example en_hdr.png or zh_CN_t3d.png.
        const std::pair<QWidget *, const char *> dialogs[] = {{&hdr, "hdr"}, {&threeD, "t3d"}};
        for (const auto &d : dialogs) {
            d.first->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(d.first));
            // Saved before the caption check, so a picture exists for a failing dialog too.
            d.first->grab().save(WidgetTest::screenshotDir()
                                 + QStringLiteral("/%1_%2.png").arg(QLatin1String(language), QLatin1String(d.second)));
            // The cut captions are joined and compared with an empty text instead of being
            // counted, so a failure prints the captions concerned.
            EXPECT_EQ(WidgetTest::cutCaptions(d.first).join(QStringLiteral("; ")).toStdString(), "")
                << language << " " << d.second;
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}
