// The output controllers on register images: resolution and frame rate (with the
// protocol-1.0 record and its settling pause), the output EDID export through the
// file store, the screen structure, timings, image quality, AOI and multiview.

#include "filestorestream.h"
#include "logcapture.h"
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

// Gives the caller an own copy of the device's mosaic. Later changes in the model do not show in
// it, so the tests call this again after a read.
OutputMosaicInfo mosaicOf(const DeviceBaseInfo &device)
{
    OutputMosaicInfo mosaic;
    controlData(device)->getOutputMosaicInfo(mosaic);
    return mosaic;
}

// Changes six fields of the stored resolution and writes the rest back as it was. Starting from an
// empty OutputPropertyData would wipe the image quality that some tests expect to keep.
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
        // Only WF900 is given the per-preset output rate; the tests below that name no such model
        // run without it.
        resetAll({StateModelTest::Capability{QStringLiteral("2.0"), ModelWF900, QStringLiteral("WF900"), 2,
                                             {{QStringLiteral("outputProperty"),
                                               {{QStringLiteral("IsSupportPresetOutputRate"), QStringLiteral("true")}}}}}});
    }
    void TearDown() override
    {
        // The number of live tokens must fall back to its value from before the test. It is polled
        // because the last release may follow the report.
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }

    // Sets the devices, starts the command and waits. A false result means that no report came in
    // time; whether the command itself succeeded is read from reports.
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

TEST_P(OutputControllers, Wg41RecordGoldenAfterThePauseWithoutStallingTheGui)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1, ModelWG3, 1.0);
    setResolution(device, 1, 3, 1920, 1080, 6000);
    DeviceControllerOutputWG41 controller(DevControl::serverProxy(), 1.0);
    Reports reports;
    int ticks = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
    // The timer fires only while the event loop runs. A pause that blocked the thread would leave
    // ticks near zero, whereas the ten ticks asked for below need about 200 ms of running loop.
    probe.start(20);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(run(controller, {device}, true, 0, reports));
    // The clock was started before the command, so the elapsed time covers the controller's pause.
    // The 50 ms are leeway for timer accuracy.
    EXPECT_GE(clock.elapsed(), DeviceControllerOutputWG41::WritePauseMs - 50);
    // The event loop kept running through the pause.
    EXPECT_GE(ticks, 10);
    // Type 1, preset 3, 1920 = 0x0780, 1080 = 0x0438 and 6000 = 0x1770, the numbers with their low
    // byte first. The 8 bytes are followed by zeros up to 256.
    EXPECT_EQ(images.writesTo(0x13040000).value(0).data, hex("01 03 80 07 38 04 70 17") + QByteArray(248, '\0'));
    EXPECT_EQ(reports.count(), 1);
    EXPECT_TRUE(reports.success(0));

    // Reading back decodes the same layout and keeps the image quality.
    OutputMosaicInfo mosaic = mosaicOf(device);
    OutputPropertyData r = mosaic.getOutputResolution();
    StateModel::ImageQualityAdjustment q;
    q.setBright(77);
    r.setOutputImageQualityData(q);
    // The width in the model is spoiled on purpose, so the 1920 found after the read can only have
    // come from the device. The brightness of 77 is not in the record and has to survive.
    r.setResWActive(1);
    mosaic.setOutputResolution(r);
    controlData(device)->setOutputMosaicInfo(mosaic);
    Reports read;
    ASSERT_TRUE(run(controller, {device}, false, 0, read));
    EXPECT_TRUE(read.success(0));
    EXPECT_EQ(mosaicOf(device).getOutputResolution().getResWActive(), 1920);
    EXPECT_EQ(mosaicOf(device).getOutputResolution().getFramerate(), 6000);
    EXPECT_EQ(mosaicOf(device).getOutputResolution().getOutputImageQualityData().getBright(), 77);
}

TEST_P(OutputControllers, ScreenGoldensAndThePgmCopy)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    OutputMosaicInfo mosaic = mosaicOf(device);
    mosaic.setRow(2);
    mosaic.setColumn(2);
    mosaic.setIsMapping(false);
    QList<StateModel::OutputInfo> outputs;
    // Four outputs in a 2 by 2 grid: i % 2 gives the column and i / 2 the row, so output 3 lies at
    // 1920, 1080.
    for (int i = 0; i < 4; ++i) {
        StateModel::OutputInfo o;
        o.setX(1920 * (i % 2));
        o.setY(1080 * (i / 2));
        o.setWidth(1920);
        o.setHeight(1080);
        outputs.append(o);
    }
    mosaic.setOutputInfoList(outputs);
    controlData(device)->setOutputMosaicInfo(mosaic);

    DeviceControllerScreen controller(DevControl::serverProxy(), 2.0);
    Reports written;
    ASSERT_TRUE(run(controller, {device}, true, 3, written));
    EXPECT_EQ(written.results(0).value(0).notifyType, 3);
    const QByteArray block = images.writesTo(0x13030000).value(0).data;
    // A head of 16 bytes and four records of 12 make 64. The head starts with the count 4,
    // followed by the 2 by 2 grid and 0 for the mapping that is switched off.
    ASSERT_EQ(block.size(), 64);
    EXPECT_EQ(block.left(16), hex("04 02 02 00") + QByteArray(12, '\0'));

    StateModel::GlobalInfo global;
    controlData(device)->getGlobalInfo(global);
    // Under output model 1 a record takes 24 bytes instead of 12, so the same four outputs need 16
    // + 4 * 24 = 112.
    global.setEmOutputModel(em_OutputModel(1));
    controlData(device)->setGlobalInfo(global);
    images.clearRecords();
    Reports doubled;
    ASSERT_TRUE(run(controller, {device}, true, 0, doubled));
    const QByteArray wide = images.writesTo(0x13030000).value(0).data;
    ASSERT_EQ(wide.size(), 112);
    // In the wide layout the first half of each record equals the narrow record, and the second
    // half is zero.
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(wide.mid(16 + 24 * j, 12), block.mid(16 + 12 * j, 12)) << j;
        EXPECT_EQ(wide.mid(28 + 24 * j, 12), QByteArray(12, '\0')) << j;
    }

    // Read back: the device's own block, into PVW and PGM alike.
    images.setBytes(keyOf(device), 0x13030000, wide + QByteArray(256 - wide.size(), '\0'));
    // The model is emptied first, so the count of 4 and the sizes checked below must come from the
    // reply.
    controlData(device)->setOutputMosaicInfo(OutputMosaicInfo());
    Reports read;
    ASSERT_TRUE(run(controller, {device}, false, 0, read));
    EXPECT_TRUE(read.success(0));
    EXPECT_EQ(images.readsOf(0x13030000).value(0).timeout, 400000);
    OutputMosaicInfo pgm;
    // The read fills the PGM mosaic as well, and the two copies must be equal.
    controlData(device)->getOutputMosaicInfoPGM(pgm);
    EXPECT_EQ(mosaicOf(device).getScreenCount(), 4);
    EXPECT_TRUE(pgm == mosaicOf(device));
    QList<StateModel::OutputInfo> readOutputs;
    pgm.getOutputInfoList(readOutputs);
    ASSERT_EQ(readOutputs.size(), 4);
    EXPECT_EQ(readOutputs.at(3).getSize(), QSize(1920, 1080));

    // A count naming more records than the block holds: those within it are decoded.
    struct Overcount
    {
        // The model decides the length of a record, 24 bytes for 1 and 12 for 0. The count is what
        // the block claims, and decoded is how many records fit into it.
        int outputModel;
        int count;
        int decoded;
    };
    // After the 16-byte head a 256-byte block has room for 240 / 12 = 20 narrow or 240 / 24 = 10
    // wide records. Counts of 25 and 11 go past that, and 255 is the largest a byte can hold.
    for (const Overcount &c : {Overcount{0, 25, 20}, Overcount{1, 11, 10}, Overcount{0, 255, 20}}) {
        SCOPED_TRACE(testing::Message() << "output model " << c.outputModel << ", count " << c.count);
        global.setEmOutputModel(em_OutputModel(c.outputModel));
        controlData(device)->setGlobalInfo(global);
        const int stride = c.outputModel == 1 ? 24 : 12;
        QByteArray over(256, '\0');
        // 255 is stored as the byte 0xFF and must be read back as unsigned, or the screen count
        // would turn negative.
        over[0] = char(c.count);
        over[1] = 1;
        over[2] = char(c.decoded);
        // The four records written earlier are reused in turn, so each slot that fits holds a
        // valid output, including the last one that is checked.
        for (int i = 0; i < c.decoded; ++i)
            over.replace(16 + stride * i, 12, block.mid(16 + 12 * (i % 4), 12));
        images.setBytes(keyOf(device), 0x13030000, over);
        Reports overRead;
        ASSERT_TRUE(run(controller, {device}, false, 0, overRead));
        EXPECT_TRUE(overRead.success(0));
        // The claimed count is kept as it came, so it can be larger than the output list. Code
        // that walks the outputs has to go by the list.
        EXPECT_EQ(mosaicOf(device).getScreenCount(), c.count);
        QList<StateModel::OutputInfo> decoded;
        mosaicOf(device).getOutputInfoList(decoded);
        ASSERT_EQ(decoded.size(), c.decoded);
        EXPECT_EQ(decoded.last().getSize(), QSize(1920, 1080));
    }
}

TEST_P(OutputControllers, Wg41ScreenCarriesTheOutputMap)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1, ModelWG3, 1.0);
    StateModel::GlobalInfo global;
    controlData(device)->getGlobalInfo(global);
    // The map is switched on while its data is empty. The controller then sends 01 for the switch
    // and 00 01 02 03, which maps each output to itself.
    global.setOutputMapSwitch(true);
    global.setOutMapData({});
    controlData(device)->setGlobalInfo(global);
    DeviceControllerScreenWG41 controller(DevControl::serverProxy(), 1.0);
    Reports reports;
    ASSERT_TRUE(run(controller, {device}, true, 0, reports));
    EXPECT_EQ(images.writesTo(0x13030000).value(0).data.mid(3, 5), hex("01 00 01 02 03"));
}

TEST_P(OutputControllers, TimingAndPolarityGoldens)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    StateModel::OutputTimingData timing;
    QList<StateModel::EveryTimingData> list;
    // The three entries differ only in their output number, so the first byte of the polarity
    // record shows which one was sent.
    for (int i = 0; i < 3; ++i) {
        StateModel::EveryTimingData t;
        t.setIOutputNo(i);
        t.setIPortType(4);
        t.setIColorSample(1);
        t.setIBitDepth(8);
        t.setIPolarity(3);
        t.setITimingHtotal(2200);
        t.setITimingHActive(1920);
        t.setIHFrontPorch(88);
        t.setIHSync(44);
        t.setIVTotal(1125);
        t.setIVActive(1080);
        t.setIVFrontPorch(4);
        t.setIVSync(5);
        list.append(t);
    }
    timing.setTiningDataList(list);
    controlData(device)->setOutputTimingData(timing);
    // The selected output is held in a singleton shared by the tests, not in the device's own
    // data. It must be set before the write, which picks its entry by it.
    StateModel::DeviceControlDataModel::getInstance()->setOutputInterfaceSelectNo(2);
    DeviceControllerOutputTimingData controller(DevControl::serverProxy(), 2.0);
    Reports timingWrite;
    ASSERT_TRUE(run(controller, {device}, true, 1, timingWrite));
    // Eight numbers of two bytes, low byte first: 0x0898 = 2200, 0x0780 = 1920, 88, 44, 0x0465 =
    // 1125, 0x0438 = 1080, 4 and 5.
    EXPECT_EQ(images.writesTo(0x13040121).value(0).data, hex("98 08 80 07 58 00 2C 00 65 04 38 04 04 00 05 00"));
    Reports polarity;
    ASSERT_TRUE(run(controller, {device}, true, 2, polarity));
    // The entry of output 2 starts at 1 + 2 * 64 = 129 = 0x81 in the block at 0x13040100. Its five
    // bytes are output number, port type, colour sample, bit depth and polarity.
    EXPECT_EQ(images.writesTo(0x13040181).value(0).data, hex("02 04 01 08 03"));

    // An output the list does not hold fails; no output selected sends nothing.
    images.clearRecords();
    // The list holds entries 0 to 2, so 3 is the first number outside it.
    StateModel::DeviceControlDataModel::getInstance()->setOutputInterfaceSelectNo(3);
    Reports beyond;
    ASSERT_TRUE(run(controller, {device}, true, 2, beyond));
    EXPECT_FALSE(beyond.success(0));
    // With -1 there is nothing to send, which counts as success; an entry that is missing counts
    // as failure. The check that no write was made covers both runs.
    StateModel::DeviceControlDataModel::getInstance()->setOutputInterfaceSelectNo(-1);
    Reports none;
    ASSERT_TRUE(run(controller, {device}, true, 2, none));
    EXPECT_TRUE(none.success(0));
    EXPECT_TRUE(images.writes().isEmpty());

    // Read: two entries decoded; a count beyond the block is refused.
    QByteArray block(321, '\0');
    // The block is a count byte and five entries of 64 bytes, 1 + 5 * 64 = 321. An entry keeps its
    // polarity data at its start and its timing 32 bytes further on. Here entry 1 is filled.
    block[0] = 2;
    block.replace(1 + 64, 5, hex("01 02 03 04 05"));
    block.replace(1 + 64 + 32, 2, hex("98 08"));
    images.setBytes(keyOf(device), 0x13040100, block);
    Reports read;
    ASSERT_TRUE(run(controller, {device}, false, 0, read));
    EXPECT_TRUE(read.success(0));
    const StateModel::OutputTimingData stored = controlData(device)->getOutputTimingData();
    EXPECT_EQ(stored.getOutputTotalNumber(), 2);
    ASSERT_EQ(stored.getTiningDataList().size(), 2);
    EXPECT_EQ(stored.getTiningDataList().at(1).getIPolarity(), 5);
    EXPECT_EQ(stored.getTiningDataList().at(1).getITimingHtotal(), 2200);
    // A count beyond the block's five entries: the entries past its end read as zero.
    for (int count : {7, 255}) {
        // The count is taken as unsigned, so 255 gives 255 entries and not a negative number.
        SCOPED_TRACE(count);
        block[0] = char(count);
        images.setBytes(keyOf(device), 0x13040100, block);
        Reports over;
        ASSERT_TRUE(run(controller, {device}, false, 0, over));
        EXPECT_TRUE(over.success(0));
        const StateModel::OutputTimingData wide = controlData(device)->getOutputTimingData();
        EXPECT_EQ(wide.getOutputTotalNumber(), count);
        ASSERT_EQ(wide.getTiningDataList().size(), count);
        // Entry 1 lies inside the block and is still decoded. Entry 5 would start at 1 + 5 * 64 =
        // 321, exactly the end, and so is the first to read as zero.
        EXPECT_EQ(wide.getTiningDataList().at(1).getITimingHtotal(), 2200);
        EXPECT_EQ(wide.getTiningDataList().at(5).getITimingHtotal(), 0);
        EXPECT_EQ(wide.getTiningDataList().last().getIPolarity(), 0);
    }
}

TEST_P(OutputControllers, OutputImageQualityReportsOnceWithTheRecord)
{
    StateModel::ImageQualityAdjustment q;
    q.setBright(50);
    q.setContrast(50);
    q.setSharpness(4);
    q.setSaturation(50);
    // A negative hue shows how the sign is carried: -10 takes two bytes and becomes F6 FF.
    q.setHue(-10);
    q.setGamma(1.15);
    QByteArray bytes;
    DeviceControllerOutputImgQuality::imageQualityAdjustmentToBytes(q, &bytes);
    EXPECT_EQ(bytes.mid(1, 7), hex("32 32 04 32 F6 FF 00"));
    // In binary floating point 1.15 * 100 falls just short of 115, so cutting off the fraction
    // would send 0x72 in place of 0x73.
    EXPECT_EQ(bytes.mid(17, 2), hex("73 00")); // rounded: 115

    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    const DeviceBaseInfo empty = addDevice(QStringLiteral("p2"), 2);
    // A count byte and two records of 20 bytes make 41. The brightness is the second byte of a
    // record, which puts that of the first record at offset 1 + 1.
    QByteArray records(41, '\0');
    records[0] = 2;
    records[1 + 1] = 66;
    images.setBytes(keyOf(device), 0x13050200, records);
    DeviceControllerOutputImgQuality controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    ASSERT_TRUE(run(controller, {device, empty}, false, 0, reports));
    // Waiting for the tokens first gives a second report time to arrive, so the count of 1 below
    // is meaningful.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    EXPECT_EQ(reports.count(), 1);
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 2);
    QList<int> lengths;
    for (const auto &r : images.readsOf(0x13050200))
        if (r.key.commPort == "p1")
            lengths.append(r.length);
    // The read takes two steps at one address: first the count byte alone, then the block of 1 +
    // 20 * 2 = 41 bytes, which includes the count again.
    EXPECT_EQ(lengths, (QList<int>{1, 41}));
    EXPECT_EQ(mosaicOf(device).getOutputResolution().getOutputImageQualityData().getBright(), 66);

    // Any count the signed count byte can give is read as 1 + 20 x count bytes; a larger
    // one names no records and fails.
    struct CountCase
    {
        int count;
        bool read;
    };
    // 127 is the largest value of a signed byte and leads to a read of 1 + 20 * 127 = 2541 bytes.
    // 128 turns into -128, so the read ends after the count byte.
    for (const CountCase &c : {CountCase{30, true}, CountCase{127, true}, CountCase{128, false}}) {
        SCOPED_TRACE(c.count);
        QByteArray many(1 + 20 * c.count, '\0');
        many[0] = char(c.count);
        // The brightness equals the count, so a value left over from an earlier pass would not
        // match.
        many[1 + 1] = char(c.count);
        images.setBytes(keyOf(device), 0x13050200, many);
        // The lengths are compared as a complete list, so the reads of the previous pass must not
        // remain in it.
        images.clearRecords();
        Reports counted;
        ASSERT_TRUE(run(controller, {device}, false, 0, counted));
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
        EXPECT_EQ(counted.success(0), c.read);
        QList<int> asked;
        for (const auto &r : images.readsOf(0x13050200))
            asked.append(r.length);
        EXPECT_EQ(asked, c.read ? (QList<int>{1, 1 + 20 * c.count}) : QList<int>{1});
        if (c.read) {
            EXPECT_EQ(mosaicOf(device).getOutputResolution().getOutputImageQualityData().getBright(), c.count);
        }
    }

    // Only a failed count read logs its package's codes; a failed write carries no package.
    struct Refusal
    {
        const char *name;
        quint32 address;
        bool write;
        bool codesLogged;
    };
    // The count read is refused at its own address. For the write any address will do, as the row
    // is about what gets logged and not where the record goes.
    for (const Refusal &c : {Refusal{"count read", 0x13050200, false, true},
                             Refusal{"record write", RegisterImageResponder::AnyWrite, true, false}}) {
        SCOPED_TRACE(c.name);
        images.setFault(c.address, RegisterImageResponder::Fault::AckError, 1);
        Reports refused;
        QStringList lines;
        {
            logcapture::QtMessageCapture capture;
            ASSERT_TRUE(run(controller, {device}, c.write, 0, refused));
            // The lines are copied out because the capture ends with this block, while the check
            // comes after it.
            lines = capture.messages();
        }
        // A fault left in place could also hit the next row.
        images.clearFaults();
        EXPECT_FALSE(refused.success(0));
        EXPECT_EQ(!lines.filter(QStringLiteral("e->getAckCode() ==")).isEmpty(), c.codesLogged)
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_P(OutputControllers, AoiGoldenAndAShortReply)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    OutputMosaicInfo mosaic = mosaicOf(device);
    OutputPropertyData r = mosaic.getOutputResolution();
    StateModel::AOI aoi;
    aoi.setWidthValue(1920);
    aoi.setHeightValue(1080);
    r.setAOIData(aoi);
    mosaic.setOutputResolution(r);
    controlData(device)->setOutputMosaicInfo(mosaic);
    DeviceControllerAoi controller(DevControl::serverProxy(), 2.0);
    Reports written;
    ASSERT_TRUE(run(controller, {device}, true, 0, written));
    // Four numbers of 32 bits, low byte first: two zeros, then 0x0780 = 1920 for the width and
    // 0x0438 = 1080 for the height.
    const QByteArray golden = hex("00000000 00000000 80070000 38040000");
    EXPECT_EQ(images.writesTo(0x13034000).value(0).data, golden);

    // A refused write fails without its package: no failure codes are logged for it.
    images.setFault(0x13034000, RegisterImageResponder::Fault::AckError, 1);
    Reports refused;
    {
        // Captures the log of the refused write alone.
        logcapture::QtMessageCapture capture;
        ASSERT_TRUE(run(controller, {device}, true, 0, refused));
        EXPECT_FALSE(capture.messages().join('\n').contains("getCommResult()"));
    }
    EXPECT_FALSE(refused.success(0));

    // The stored area is cleared, so the width checked below must be decoded from the reply.
    controlData(device)->setOutputMosaicInfo(OutputMosaicInfo());
    images.setBytes(keyOf(device), 0x13034000, golden);
    Reports read;
    ASSERT_TRUE(run(controller, {device}, false, 0, read));
    EXPECT_TRUE(read.success(0));
    EXPECT_EQ(mosaicOf(device).getOutputResolution().getAOIData().getWidthValue(), 1920);
    // The reply brings the size of the area but does not switch it on.
    EXPECT_FALSE(mosaicOf(device).getOutputResolution().getAOIData().getIsEnable());

    // The reply now lacks its last byte, so the fourth number is incomplete and the read must
    // fail.
    images.setFault(0x13034000, RegisterImageResponder::Fault::OneShort);
    Reports shortReply;
    ASSERT_TRUE(run(controller, {device}, false, 0, shortReply));
    EXPECT_FALSE(shortReply.success(0));
}

TEST_P(OutputControllers, MultiviewReadsEachDevicesOwnLinesAndEveryWriteAnswers)
{
    const DeviceBaseInfo a = addDevice(QStringLiteral("pa"), 1);
    const DeviceBaseInfo b = addDevice(QStringLiteral("pb"), 2);
    // Just device b has a cut window in its scene. Both devices get the same register bytes, so a
    // difference between their results comes from this window.
    StateModel::StitchingWindow cut;
    cut.setWindowNum(0);
    cut.setCutEnable(true);
    editScene(b)->setWindowsList({cut});
    QByteArray params(2048, '\0');
    // The bytes from offset 4, F3 03 02, carry the highlight: type 3 and number 2, as checked
    // below.
    params.replace(0, 7, hex("01 02 03 04 F3 03 02"));
    // Two windows are announced. Their records start at offset 32 and take 48 bytes each, so the
    // start position of window 1 lies at 32 + 48 + 16 = 96.
    params[16] = 2;
    params.replace(32 + 48 + 16, 4, hex("10 00 00 00"));
    // The bytes 10 20 30 are the line colour, and the two numbers at the end are the line
    // position, 0x64 = 100 and 0x65 = 101.
    const QByteArray lines = hex("A8 0000 00 00 10 20 30 64000000 65000000");
    for (const DeviceBaseInfo &d : {a, b}) {
        images.setBytes(keyOf(d), 0x13042000, params);
        images.setBytes(keyOf(d), 0x13042F00, lines);
    }
    DeviceControllerMVRParaSettings controller(DevControl::serverProxy(), 2.0);
    Reports read;
    ASSERT_TRUE(run(controller, {a, b}, false, 0, read));
    EXPECT_TRUE(read.success(0));
    EXPECT_EQ(read.results(0).size(), 2);
    EXPECT_EQ(images.readsOf(0x13042F00).size(), 2);
    const StateModel::MVRDataInfo infoA = controlData(a)->getMvrDataInfo();
    EXPECT_EQ(infoA.mvrWindowList().size(), 2);
    EXPECT_EQ(infoA.mvrWindowList().at(1).startXofWindow(), 0x10);
    EXPECT_TRUE(infoA.getLineEnable());
    EXPECT_EQ(infoA.getLineColor(), QColor(0x10, 0x20, 0x30));
    // The highlight goes to the shared scenes model and not to the device's own data, and the
    // highlight write further down takes it from there.
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getHighLightselectItermType(), 3);
    EXPECT_EQ(StateModel::ScenesDataModel::getInstance()->getHighLightselectItermId(), 2);
    // Only the device with a cut window takes the line position.
    EXPECT_EQ(infoA.getLineXValue(), StateModel::MVRDataInfo().getLineXValue());
    EXPECT_EQ(controlData(b)->getMvrDataInfo().getLineXValue(), 100);
    EXPECT_EQ(controlData(b)->getMvrDataInfo().getLineYValue(), 101);

    StateModel::MVRDataInfo info = controlData(a)->getMvrDataInfo();
    // 300 is 0x012C and does not fit into the single byte that is sent, so the device gets the low
    // byte 2C.
    info.setSelectWindowNo(300);
    controlData(a)->setMvrDataInfo(info);
    Reports fullScreen;
    ASSERT_TRUE(run(controller, {a}, true, 2, fullScreen));
    EXPECT_EQ(images.writesTo(0x13042004).value(0).data, hex("2C"));
    Reports highlight;
    ASSERT_TRUE(run(controller, {a}, true, 3, highlight));
    EXPECT_TRUE(highlight.success(0));
    // This is the second write to the address since the full-screen one is still recorded, hence
    // value(1). Type 3 and number 2 are those left by the read.
    EXPECT_EQ(images.writesTo(0x13042004).value(1).data, hex("F2 03 02"));
    images.clearRecords();
    Reports nothing;
    // A sub-command without a write of its own reports success and leaves the device alone.
    ASSERT_TRUE(run(controller, {a}, true, 5, nothing));
    EXPECT_TRUE(nothing.success(0));
    EXPECT_TRUE(images.writes().isEmpty());
}

// A window spliced over two devices is numbered by each of them: each is told to frame its
// own number; a device the selection gave no number of its own gets the common one.
TEST_P(OutputControllers, AHighlightTellsEachDeviceItsOwnNumberOfTheWindow)
{
    const DeviceBaseInfo a = addDevice(QStringLiteral("pa"), 1);
    const DeviceBaseInfo b = addDevice(QStringLiteral("pb"), 2);
    const DeviceBaseInfo c = addDevice(QStringLiteral("pc"), 3);
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    scenes->setHighLightselectItermType(OSD_TYPE(16));
    // The common number 7 is meant for a device without an entry in the list on the next line,
    // which is c. Devices a and b must get 5 and 9 instead.
    scenes->setHighLightselectItermId(7);
    scenes->setHighLightselectItermIds({{a, 5}, {b, 9}});
    DeviceControllerMVRParaSettings controller(DevControl::serverProxy(), 2.0);
    Reports highlight;
    ASSERT_TRUE(run(controller, {a, b, c}, true, 3, highlight));
    EXPECT_TRUE(highlight.success(0));
    // Collecting by port makes the check independent of the order in which the devices are served.
    // In the three bytes 0x10 is the type 16 and the last one is the number.
    QMap<QString, QString> sent;
    for (const auto &w : images.writesTo(0x13042004))
        sent.insert(w.key.commPort, QString::fromLatin1(w.data.toHex(' ')));
    EXPECT_EQ(sent.value(QStringLiteral("pa")), QStringLiteral("f2 10 05"));
    EXPECT_EQ(sent.value(QStringLiteral("pb")), QStringLiteral("f2 10 09"));
    EXPECT_EQ(sent.value(QStringLiteral("pc")), QStringLiteral("f2 10 07"));
    // The scenes model is a singleton that outlives the test, so the common number is set back to
    // 0 for those that follow.
    scenes->setHighLightselectItermId(0);
}

TEST_P(OutputControllers, MultiviewModeSetsTheVideoOutputFlag)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    DeviceControllerMVRMode controller(DevControl::serverProxy(), 2.4);
    // Mode 2 comes first and must set the flag; mode 0 then has to clear it again. In the other
    // order the second check could not show that a set flag is cleared.
    for (const auto &row : {qMakePair(2, true), qMakePair(0, false)}) {
        images.setBytes(keyOf(device), 0x13042007, QByteArray(1, char(row.first)));
        Reports reports;
        ASSERT_TRUE(run(controller, {device}, false, 0, reports));
        EXPECT_TRUE(reports.success(0));
        StateModel::GlobalInfo global;
        controlData(device)->getGlobalInfo(global);
        EXPECT_EQ(global.getIsVideoOutputMode(), row.second);
        // The records are not cleared between the passes, so last() picks the read of the current
        // one.
        EXPECT_EQ(images.readsOf(0x13042007).last().timeout, 3000);
    }
}

// With replies completed on a worker thread or posted to the caller, the results must be the same,
// including the pause and the two-step count read.
INSTANTIATE_TEST_SUITE_P(BothModes, OutputControllers,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
