// The output resolution page filled from what an emulated device holds, read through
// the real relay client and server, and drawn on a real X server.
#include "backend.h"
#include "customcanvasframe.h"
#include "comboboxex.h"
#include "devcontroltestsupport.h"
#include "lumeoresource.h"
#include "outputresolutionframe.h"
#include "radiobuttonex.h"
#include "statemodelfixture.h"
#include "widgettestsupport.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrolleroutput.h>
#include <orincommontransform.h>
#include <outputmosaicinfo.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

constexpr std::uint16_t kModel = 0x6208;
constexpr int kDiscoveryMs = 30000;
// Upper bounds, not delays: the wait below ends as soon as its condition holds.
constexpr int kReplyMs = 60000;

class OutputPageEndToEnd : public ::testing::Test
{
protected:
    // Brings up the chain from the device end: models, emulated device, server and client, then
    // the records for the device. A failed ASSERT leaves the later members unset, and TearDown
    // still runs.
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        StateModelTest::resetModels({StateModelTest::Capability{
            "2.4", kModel, "W2370", 2,
            {{"outputProperty",
              {{"IsSupportOutputScreenShow", "true"}, {"IsSupportOutputResolutionSet", "true"},
               {"IsSupportOutputPresetCustom", "true"}, {"IsSupportSingleDoubleModel", "true"}}}}}});
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = kModel;
        // The same version is given as "2.4" in the capability and as 2.4 to makeDevice; like
        // kModel, it is kept equal on the emulated and the application side.
        config.identity.protocolVersion = 0x0402;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        // The emulated port has to exist in the bundle's serial folder before the server starts,
        // as the server is expected to discover it there.
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(config.identity);
        // Returns an error text, so an empty string means that the device was found and that
        // server and client are filled in.
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        device = DevControlTest::makeDevice(key, 0, kModel, 2.4);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(device));
        // An empty record for the device, so that data() has something to find and the reply has a
        // place to go.
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(device, StateModel::DeviceControlData());
    }
    // Undoes SetUp from the application end: the shared models first, as they outlive this test,
    // then the client before the server it talks to.
    void TearDown() override
    {
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
        client.reset();
        // Null when SetUp stopped before the device was made.
        if (chain)
            chain->stop();
        bundle.stopAll();
        // Read only after the processes have been stopped, so reports written on exit are
        // included. A report found here counts as a failure and therefore also prints the logs
        // below.
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }
    StateModel::DeviceControlData *data() const
    {
        return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo device;
};

} // namespace

TEST_F(OutputPageEndToEnd, TheResolutionPageShowsTheResolutionTheDeviceHolds)
{
    LumeoResource::applyApplicationStyleSheet(qApp);
    // The device holds a 1600 x 1200 output at 50 Hz.
    StateModel::OutputPropertyData held;
    held.setResWActive(1600);
    held.setResHActive(1200);
    // The rate is held in hundredths of a hertz: 5000 is 50 Hz.
    held.setFramerate(5000);
    QByteArray record;
    ASSERT_TRUE(OrinCommonTransform::resolutionToBytes(held, &record));
    // Pads the record with zeros to 256 bytes, and would cut a longer one. It has to be in the
    // device before the read is issued.
    chain->writeMemory(RegisterSpace{}, 0x13040000, bytesOf(record.leftJustified(256, '\0', true)));

    DevControlTest::Reports reports;
    DeviceControllerOutput output(client->get(), 2.4);
    output.setDevDataList({device});
    // Only starts the read. The answer arrives later through the event loop, which waitUntil keeps
    // running until one report is in.
    output.readDeviceInfo(0);
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
    ASSERT_TRUE(reports.success(0));
    StateModel::OutputMosaicInfo mosaic;
    data()->getOutputMosaicInfo(mosaic);
    // Separates the two halves of the test: past this point the model holds the device's value, so
    // a later mismatch lies with the page.
    ASSERT_EQ(mosaic.getOutputResolution().getResWActive(), 1600);

    OutputResolutionFrame page;
    auto *model = new OutputResolutionModel;
    page.SetOutputResolutionModel(model);
    page.Init();
    page.setSelfDifineHz("50|60");
    InputSourceXMLInfo info;
    // Entries are separated by "|", each with its size, "@" and its rates. The device's 1600*1200
    // at 50 is neither the first entry, nor the first rate, nor the default preset, so a page that
    // ignored the device's value could not pass.
    info.Resolution = "1280*720@60|1600*1200@60/50|1920*1080@60/50";
    info.DefaultPresetResolution = "1920*1080@60";
    info.MaxBandwidth = 600000000;
    info.DualMaxBandwidth = 600000000;
    info.minWidthResolution = 800;
    info.minHeightResolution = 600;
    info.maxWidthResolution = 3840;
    info.maxHeightResolution = 4000;
    info.DLminWidthResolution = 800;
    info.DLminHeightResolution = 600;
    info.DLmaxWidthResolution = 7680;
    info.DLmaxHeightResolution = 4000;
    model->setOutPutXMLInfo(info);
    // Set after the presets, so that the value can be matched against them; 1600 x 1200 also lies
    // within the size limits given above.
    model->setOutupRelustionValue(mosaic);
    page.adjustCustomWidthHeightRange();
    page.resize(560, 820);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    const OutputScreenInfo shown = model->getSelectScreenRelustion();
    EXPECT_EQ(shown.WValue(), 1600);
    EXPECT_EQ(shown.HValue(), 1200);
    EXPECT_EQ(shown.FrequencyValue(), 5000);
    // The preset row and rate of the device's resolution are the ones selected.
    EXPECT_TRUE(page.radioButton_preset->isChecked());
    EXPECT_EQ(page.comboBox_resolution->currentText(), "1600*1200");
    EXPECT_EQ(page.comboBox_presentHz->currentText(), "50");
    // One screen, its canvas centred in the 381 x 200 screen frame.
    EXPECT_EQ(page.frame_screen->size(), QSize(381, 200));
    const QRect canvas = page.canvas()->geometry();
    // The canvas centre may differ by 1 from 381 / 2 = 190, because the frame's width is odd and
    // both halves are rounded down.
    EXPECT_LE(qAbs(canvas.left() + canvas.width() / 2 - 381 / 2), 1) << canvas.left() << "+" << canvas.width();
    WidgetTest::checkScreenshot(&page, "e2e_output_resolution_page",
                                QList<QWidget *>{page.canvas(), page.comboBox_resolution, page.radioButton_preset,
                                                 page.comboBox_outPort});
}
