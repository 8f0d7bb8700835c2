// The output controller on register images: resolution, frame rate, the mode chain
// and the output EDID export through the file store.

#include "filestorestream.h"
#include "sub16support.h"

#include <devicecontrolleraoi.h>
#include <devicecontrollermvrmode.h>
#include <devicecontrollermvrparasettings.h>
#include <devicecontrolleroutput.h>
#include <devicecontrolleroutput_wg41.h>
#include <devicecontrolleroutputimgquality.h>
#include <devicecontrolleroutputtimingdata.h>
#include <devicecontrollerscreen.h>
#include <devicecontrollerscreen_wg41.h>
#include <edidata.h>
#include <globalinfo.h>
#include <imagefiledata.h>
#include <mvrdatainfo.h>
#include <outputmosaicinfo.h>
#include <stitchingwindow.h>

#include <QElapsedTimer>
#include <QTimer>

using namespace DevControlTest;
using namespace Sub16Test;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::RegisterImageResponder;
using StateModel::OutputMosaicInfo;
using StateModel::OutputPropertyData;

namespace {

// The getter fills a local that is returned by value. A change to the result reaches the model
// only when it is handed back through setOutputMosaicInfo().
OutputMosaicInfo mosaicOf(const DeviceBaseInfo &device)
{
    OutputMosaicInfo mosaic;
    controlData(device)->getOutputMosaicInfo(mosaic);
    return mosaic;
}

// Reads the mosaic, changes the resolution inside it and stores both again, so fields that are not
// named here, such as the image quality, keep their values. A rate of 6000 goes to the device as
// the number 6000.
void setResolution(const DeviceBaseInfo &device, int type, int preset, int w, int h, int rate)
{
    OutputMosaicInfo mosaic = mosaicOf(device);
    OutputPropertyData r = mosaic.getOutputResolution();
    r.setInputType(type);
    r.setPresetNo(preset);
    r.setResWActive(w);
    r.setResHActive(h);
    r.setFramerate(rate);
    mosaic.setOutputResolution(r);
    controlData(device)->setOutputMosaicInfo(mosaic);
}

class OutputControllers : public ControllerFixture
{
protected:
    void SetUp() override
    {
        // The per-preset output rate is declared for WF900 alone, so the first test can set such a
        // device beside a plain one.
        resetAll({StateModelTest::Capability{QStringLiteral("2.0"), ModelWF900, QStringLiteral("WF900"), 2,
                                             {{QStringLiteral("outputProperty"),
                                               {{QStringLiteral("IsSupportPresetOutputRate"), QStringLiteral("true")}}}}}});
    }
    void TearDown() override
    {
        // Waits for the command's tokens to be released, which may happen slightly after the
        // report; a chain that loses one fails its test here.
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }

    // Starts a read or write on the given devices and waits for the report. True means that a
    // report came, not that the command succeeded.
    template <typename Controller>
    bool run(Controller &controller, QList<DeviceBaseInfo> devices, bool write, int subCmd, Reports &reports)
    {
        controller.setDevDataList(devices);
        if (write)
            controller.writeDeviceInfo(subCmd);
        else
            controller.readDeviceInfo(subCmd);
        return waitForReport(reports);
    }
};

} // namespace

TEST_P(OutputControllers, FrameRateResolutionAndTheModeChain)
{
    const DeviceBaseInfo plain = addDevice(QStringLiteral("pa"), 1);
    const DeviceBaseInfo perPreset = addDevice(QStringLiteral("pb"), 2, ModelWF900, 2.0);
    setResolution(plain, 0, 3, 1920, 1080, 6000);
    DeviceControllerOutput controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    ASSERT_TRUE(run(controller, {plain, perPreset}, true, 1, reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 2);
    // 6000 is 0x1770, sent as two bytes with the low one first.
    EXPECT_EQ(images.writesTo(0x13040007).value(0).data, hex("70 17"));
    // The per-preset device writes its mode and then its compact record.
    QList<quint32> perPresetWrites;
    for (const auto &w : images.writes())
        if (w.key.commPort == "pb")
            perPresetWrites.append(w.address);
    // The list is compared in order: the record must not go out ahead of the mode.
    EXPECT_EQ(perPresetWrites, (QList<quint32>{0x13042007, 0x13041400}));
    EXPECT_EQ(images.writesTo(0x13041400).value(0).data.size(), 16);

    images.clearRecords();
    Reports whole;
    // Sub-command 0 writes the complete 256-byte block, where sub-command 1 wrote just the two
    // bytes of the rate.
    ASSERT_TRUE(run(controller, {plain}, true, 0, whole));
    EXPECT_EQ(images.writesTo(0x13040000).value(0).data.size(), 256);
}

TEST_P(OutputControllers, ReadsParseWhatTheyAsked)
{
    // A compact-read model without the per-preset capability still parses its 16 bytes.
    resetAll();
    // The reset above was called without capabilities, so this WF900 lacks the per-preset rate
    // that SetUp had declared.
    const DeviceBaseInfo compact = addDevice(QStringLiteral("pa"), 1, ModelWF900, 2.0);
    const DeviceBaseInfo plain = addDevice(QStringLiteral("pb"), 2);
    StateModel::ImageQualityAdjustment q;
    // The brightness is not part of the expected reply. A read that built the resolution anew,
    // instead of updating the stored one, would lose the 42.
    q.setBright(42);
    for (const DeviceBaseInfo &d : {compact, plain}) {
        OutputMosaicInfo mosaic = mosaicOf(d);
        OutputPropertyData r = mosaic.getOutputResolution();
        r.setOutputImageQualityData(q);
        mosaic.setOutputResolution(r);
        controlData(d)->setOutputMosaicInfo(mosaic);
    }
    DeviceControllerOutput controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    ASSERT_TRUE(run(controller, {compact, plain}, false, 0, reports));
    EXPECT_TRUE(reports.success(0));
    // The two models ask for different blocks, 16 bytes against 256, and a reply has to be parsed
    // by the layout that was asked for.
    EXPECT_EQ(images.readsOf(0x13041400).value(0).length, 16);
    EXPECT_EQ(images.readsOf(0x13040000).value(0).length, 256);
    EXPECT_EQ(mosaicOf(compact).getOutputResolution().getOutputImageQualityData().getBright(), 42);
    EXPECT_EQ(mosaicOf(plain).getOutputResolution().getOutputImageQualityData().getBright(), 42);
}

TEST_P(OutputControllers, EdidExportReadsTheFileInChunks)
{
    FileStoreStream store;
    store.attach(images);
    // 2500 bytes do not divide evenly into pieces of 1024, so the last read must ask for the
    // remaining 2500 - 2048 = 452.
    QByteArray edid(2500, '\0');
    for (int i = 0; i < edid.size(); ++i)
        edid[i] = char(i * 7);
    // The file is stored under the pair 254 and 7, which the controller has to select as FE 07.
    // Its header and content form one stream.
    store.setFile(254, 7, fileHeader(edid.size(), true, "OUT.dat") + edid);
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    DeviceControllerOutput controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    // The export is started as a write command, although the file travels from the device to the
    // model.
    ASSERT_TRUE(run(controller, {device}, true, 2, reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).value(0).notifyType, 19);
    EXPECT_EQ(images.writesTo(0x13410000).value(0).data, hex("FE 07"));
    QList<int> lengths;
    for (const auto &r : images.readsOf(0x13400000))
        lengths.append(r.length);
    // The first read fetches the 256-byte header, and the length found there sets how many pieces
    // follow.
    EXPECT_EQ(lengths, (QList<int>{256, 1024, 1024, 452}));
    const OutputPropertyData r = mosaicOf(device).getOutputResolution();
    EXPECT_EQ(r.getEdidData(), edid);
    EXPECT_EQ(r.getEdidFileName(), QStringLiteral("OUT.dat"));
    EXPECT_TRUE(r.getEdidAviable());
}

TEST_P(OutputControllers, EdidExportNamesAndRefusedLengths)
{
    struct Row
    {
        const char *name;
        QByteArray deviceName;
        int length;
        QString stored;
        bool success;
        // Reads of the content alone; the header read is added in the check.
        int chunkReads;
    };
    const QString fallback = QStringLiteral("EDID_HDMIOUT.dat");
    // An empty name, or one with a path separator or a control character, is replaced by the
    // fallback and the export still succeeds. The length is judged apart from the name: with 0 or
    // 0x7FFFFFFF no content is read and the export fails, yet the name is already stored.
    const QList<Row> rows = {
        {"plain name", "MY_EDID.dat", 256, "MY_EDID.dat", true, 1},
        {"empty", "", 256, fallback, true, 1},
        {"climbs out", "../../.profile", 256, fallback, true, 1},
        {"absolute", "/etc/x", 256, fallback, true, 1},
        {"backslash", "a\\b.dat", 256, fallback, true, 1},
        {"control character", "a\x01.dat", 256, fallback, true, 1},
        {"length 0", "ZERO.dat", 0, "ZERO.dat", false, 0},
        {"longer than an EDID can be", "BIG.dat", 0x7FFFFFFF, "BIG.dat", false, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        images.clearRecords();
        FileStoreStream store;
        store.attach(images);
        // The content stays at 256 bytes; the length in the header is what the row changes.
        store.setFile(254, 7, fileHeader(row.length, true, row.deviceName) + QByteArray(256, 'e'));
        const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
        DeviceControllerOutput controller(DevControl::serverProxy(), 2.0);
        Reports reports;
        ASSERT_TRUE(run(controller, {device}, true, 2, reports));
        EXPECT_EQ(reports.success(0), row.success);
        // Failed exports are reported under the same notify type as successful ones.
        EXPECT_EQ(reports.results(0).value(0).notifyType, 19);
        EXPECT_EQ(mosaicOf(device).getOutputResolution().getEdidFileName(), row.stored);
        EXPECT_EQ(images.readsOf(0x13400000).size(), 1 + row.chunkReads);
    }
}

TEST_P(OutputControllers, EdidExportServesEveryListedDevice)
{
    FileStoreStream store;
    store.attach(images);
    // One file is set for both links. Each device runs its own select, header and content reads,
    // and the single report carries two results.
    store.setFile(254, 7, fileHeader(128, true, "E.dat") + QByteArray(128, 'x'));
    const DeviceBaseInfo a = addDevice(QStringLiteral("pa"), 1);
    const DeviceBaseInfo b = addDevice(QStringLiteral("pb"), 2);
    DeviceControllerOutput controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    ASSERT_TRUE(run(controller, {a, b}, true, 2, reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 2);
    EXPECT_EQ(mosaicOf(a).getOutputResolution().getEdidData(), QByteArray(128, 'x'));
    EXPECT_EQ(mosaicOf(b).getOutputResolution().getEdidData(), QByteArray(128, 'x'));
}

// The export is a chain of reads in which one reply leads to the next request, so it is run with
// both ways of delivering a reply.
INSTANTIATE_TEST_SUITE_P(BothModes, OutputControllers,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
