// A write for a device the model holds no record of: the controllers that write from the
// record send nothing and report the device failed, never a success for a setting it did
// not get.
#include "inputstestsupport.h"

#include <commandkeys.h>
#include <devicecontroller3dset.h>
#include <devicecontrolleraoi.h>
#include <devicecontrollerhdrset.h>
#include <devicecontrollerimagequality.h>
#include <devicecontrollerimagequality_wg41.h>
#include <devicecontrollerinputresolution.h>
#include <devicecontrollerinputresolution2_0.h>
#include <devicecontrollerinputresolution_wg41.h>
#include <devicecontrollerinputsourcebackup.h>
#include <devicecontrollerinputsourcebackup_wg41.h>
#include <devicecontrolleroutputimgquality.h>
#include <qtwait.h>

#include <functional>
#include <memory>

using DevControlTest::ControllerFixture;
using DevControlTest::makeDevice;
using DevControlTest::Reports;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int Model = 0x6202;

// The data model is a singleton, so it is cleared after each test to keep one run's records out of
// the next.
class WithoutRecordTest : public ControllerFixture
{
protected:
    void TearDown() override { StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData(); }
    Reports reports;
};

// Wraps a controller type in a factory, so that one table can hold different controllers. The
// server proxy is fetched when a row calls the factory, not when the table is built.
template <typename Controller>
std::function<std::unique_ptr<DeviceControllerBase>(double)> make()
{
    return [](double version) { return std::make_unique<Controller>(DevControl::serverProxy(), version); };
}

} // namespace

TEST_P(WithoutRecordTest, NothingIsSentAndTheDeviceFails)
{
    const struct
    {
        const char *name;
        std::function<std::unique_ptr<DeviceControllerBase>(double)> make;
        double version;
        int sub;
    } rows[] = {
        {"input quality", make<DeviceControllerImagequality>(), 2.0, 0},
        {"input quality, first protocol", make<DeviceControllerImagequality_WG41>(), 1.0, 0},
        {"input settings", make<DeviceControllerInputResolution2_0>(), 2.0,
         int(CommandKeys::InputResolution::Operation)},
        {"input settings, protocol 1.1", make<DeviceControllerInputResolution>(), 1.1, int(CommandKeys::All)},
        {"input settings, first protocol", make<DeviceControllerInputResolutionWG41>(), 1.0, int(CommandKeys::All)},
        {"3D switch", make<DeviceController3Dset>(), 2.0, 13},
        {"3D mode", make<DeviceController3Dset>(), 2.0, 14},
        {"HDR", make<DeviceControllerHDRset>(), 2.0, int(CommandKeys::All)},
        {"AOI", make<DeviceControllerAoi>(), 2.0, int(CommandKeys::All)},
        {"output quality", make<DeviceControllerOutputImgQuality>(), 2.0, int(CommandKeys::All)},
        {"hot backup", make<DeviceControllerInputsourcebackup>(), 2.0, int(CommandKeys::All)},
        {"hot backup, first protocol", make<DeviceControllerInputsourcebackupWG41>(), 1.0, int(CommandKeys::All)},
    };
    // Reports pile up over all rows in one collector. This is the number seen so far, and so also
    // the index of the next one: the first row waits for the count to pass 0 and then reads report
    // 0.
    int batches = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The device is handed to the controller but not put into the data model, which is what
        // leaves it without a record.
        const DeviceBaseInfo device = makeDevice("COM1", 1, Model, row.version);
        std::unique_ptr<DeviceControllerBase> controller = row.make(row.version);
        controller->setDevDataList({device});
        controller->writeDeviceInfo(row.sub);
        // The report may come from another thread or a posted event, so it has to be waited for. A
        // timeout ends the test here, before a report that does not exist is read by index.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() > batches; }));
        EXPECT_FALSE(reports.success(batches)) << "no success for a setting nothing was sent for";
        const QList<StateModel::st_ResultData> results = reports.results(batches);
        ASSERT_EQ(results.size(), 1);
        EXPECT_FALSE(results.at(0).success);
        EXPECT_EQ(results.at(0).device, device) << "the failure names the device";
        // The write list is not emptied between rows, so this covers the earlier rows too.
        EXPECT_TRUE(images.writes().isEmpty());
        batches = reports.count();
    }
}

// Runs the whole table once with completions on a worker thread and once with completions posted
// to the caller.
INSTANTIATE_TEST_SUITE_P(BothModes, WithoutRecordTest,
                         ::testing::Values(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread,
                                           LumeoTest::FakeZelServerProxy::CompletionMode::PostedToCaller),
                         DevControlTest::modeName);
