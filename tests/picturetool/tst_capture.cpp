/*
 * Drives OSDExportTool as a background editor and checks which inputs its capture list offers and
 * what a click on a row does. Inputs go in through setInputSignalList and come out as rows of
 * captureSourceList; a click, raised here by emitting the list's own signal, ends in
 * signal_inputSignalCut or in a refusal. An accepted click also leaves the chosen input in
 * DeviceControlDataModel and the page index in ScenesDataModel. Both models are singletons whose
 * state outlives a test, so the tests that read them reset them first.
 */
#include "osdexporttool.h"

#include "../statemodel/statemodelfixture.h"

#include "comboboxex.h"
#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "modalanswer.h"
#include "scenesdatamodel.h"
#include "tablewidgetex.h"

#include <QListWidget>
#include <QSignalSpy>

#include <gtest/gtest.h>

using PictureTool::OSDExportTool;

namespace {

StateModel::InputInfo input(const QString &name, EInputSourceType type, int timing)
{
    StateModel::InputInfo in;
    in.setName(name);
    in.setInputSourceType(type);
    // The plain number becomes the enum value: in these tests 1 makes an input count as having a
    // signal and 0 as having none.
    in.setTimingState(ESourceTimingState(timing));
    return in;
}

int rows(OSDExportTool &tool)
{
    // A missing widget counts as zero rows, so a list that was not built fails the comparison
    // instead of crashing the run.
    return tool.captureSourceList()->getPListWidget() ? tool.captureSourceList()->getPListWidget()->count() : 0;
}

} // namespace

TEST(PictureToolCapture, SourcesWithASignalAndTheProgramOutputAreOffered)
{
    OSDExportTool tool(PictureTool::BKG, nullptr, false);
    EXPECT_EQ(tool.getCaptureDataLib().size(), 16);
    EXPECT_EQ(tool.getCaptureDataLib().value(208), ":/capture/res/capture/sdi.png");
    tool.setBKGisSupportPGMcapture(true);
    tool.setInputSignalList({input("HDMI1", INPUT_HDMI, 1), input("DP1", INPUT_DP12, 1),
                             input("SDI-12G", INPUT_SDI12G, 1), input("SDI2", INPUT_SDI, 0)});
    const QList<StateModel::InputInfo> offered = tool.getInputSignalList();
    // Three inputs with a signal plus the program output make four, since SDI2 has timing 0 and is
    // dropped. The program entry comes last, and its row reads PGM although its name is
    // PGM_Capture.
    ASSERT_EQ(offered.size(), 4);
    EXPECT_EQ(offered.at(2).getName(), "SDI-12G");
    EXPECT_EQ(offered.last().getName(), "PGM_Capture");
    EXPECT_EQ(rows(tool), 4);
    EXPECT_EQ(tool.captureSourceList()->getItemText(3), "PGM");
}

TEST(PictureToolCapture, ChoosingASourceStoresItAndThePageNumber)
{
    StateModelTest::resetModels();
    OSDExportTool tool(PictureTool::BKG, nullptr, false);
    tool.on_notifyAddTable(0);
    tool.on_notifyAddTable(0);
    // The tool starts with one page and each call adds one, so index 2 is the third page, while
    // the label counts from 1.
    ASSERT_EQ(tool.tabWidget()->tabText(2), "BKG3");
    tool.setInputSignalList({input("HDMI1", INPUT_HDMI, 1), input("DP1", INPUT_DP, 1)});
    QSignalSpy cut(&tool, &OSDExportTool::signal_inputSignalCut);
    tool.tabWidget()->setCurrentIndex(2);
    emit tool.captureSourceList()->signal_clickedItem(1);
    ASSERT_EQ(cut.count(), 1);
    EXPECT_EQ(StateModel::DeviceControlDataModel::getInstance()->getCaptureSelectSiganl().getName(), "DP1");
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getSendFileCurrentIndex(), 2);
}

TEST(PictureToolCapture, WithoutASignalOnlyNoSignalIsShownAndNothingIsAsked)
{
    OSDExportTool tool(PictureTool::BKG, nullptr, false);
    QSignalSpy cut(&tool, &OSDExportTool::signal_inputSignalCut);
    tool.setInputSignalList({input("HDMI1", INPUT_HDMI, 0)});
    EXPECT_TRUE(tool.getInputSignalList().isEmpty());
    EXPECT_EQ(rows(tool), 1);
    EXPECT_EQ(tool.captureSourceList()->getItemText(0), "No Signal");
    // Row 0 exists but has no input behind it, so a click has to be checked against the offered
    // inputs and not against the row count.
    emit tool.captureSourceList()->signal_clickedItem(0);
    EXPECT_EQ(cut.count(), 0);
}

TEST(PictureToolCapture, ACaptureOntoTheProgramBackgroundIsRefused)
{
    StateModelTest::resetModels(
        {StateModelTest::Capability{"2.0", 21170, "W2170", 2, {{"BkgProperty", {{"ListMaxNum", "16"}}}}}});
    const StateModel::DeviceBaseInfo device = StateModelTest::device(21170, "COM1");
    StateModel::DeviceDataInfo group;
    group.addDevice(device);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    controls->clearDeviceControlData();
    controls->addDevBaseAndControlData(device, StateModel::DeviceControlData());
    // The program bus shows stored background 1 (page BKG2).
    StateModel::ImageFileData stored;
    stored.setImageIndex(1);
    stored.setBIsAvailable(true);
    controls->findDeviceControlData(device)->setBkgImageList({stored});
    StateModel::ImageControlData layer;
    layer.setImageNo(1);
    layer.setOsdSwitch(true);
    layer.setImageSource(0);
    StateModel::DeviceScenesData pgm;
    pgm.setBkgControlDataList({layer});
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    // The same layer goes into the normal and the splice program data, so the result does not
    // depend on which of them is consulted.
    scenes->addNormalPGMDeviceScenesData(device, pgm);
    scenes->addSplicePGMDeviceScenesData(device, pgm);
    // -1 is no page index, so a refused click that still wrote the model would show up below.
    scenes->setSendFileCurrentIndex(-1);

    OSDExportTool tool(PictureTool::BKG, nullptr, false);
    tool.on_notifyAddTable(0);
    tool.setInputSignalList({input("HDMI1", INPUT_HDMI, 1)});
    QSignalSpy cut(&tool, &OSDExportTool::signal_inputSignalCut);
    tool.tabWidget()->setCurrentIndex(1);
    {
        // The message box is modal and holds up the emit until it is answered, so the answerer has
        // to exist first.
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("Yes"));
        emit tool.captureSourceList()->signal_clickedItem(0);
        EXPECT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).contains("The picture is in use, no replacement is allowed."));
    }
    EXPECT_EQ(cut.count(), 0);
    EXPECT_EQ(scenes->getSendFileCurrentIndex(), -1);

    tool.tabWidget()->setCurrentIndex(0); // BKG1 is free
    emit tool.captureSourceList()->signal_clickedItem(0);
    EXPECT_EQ(cut.count(), 1);
    EXPECT_EQ(scenes->getSendFileCurrentIndex(), 0);

    // Only non-fatal expectations stand above, so this cleanup is reached even when one fails. An
    // ASSERT added before it would return early and leave this device selected for later tests.
    scenes->clearSceneData();
    controls->clearDeviceControlData();
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
}
