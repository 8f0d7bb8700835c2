// The protocol 2.x input read (combination, count, records, names, operation records,
// EDIDs) and its writes, on register images with a file store behind them.
#include "inputstestsupport.h"

#include <devicecontrollerinputresolution2_0.h>
#include <internal/inputedidfiles.h>
#include <qtwait.h>

using namespace InputsTest;
using DevControlTest::ControllerFixture;
using DevControlTest::makeDevice;
using DevControlTest::Reports;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

constexpr quint32 Count = 0x13010000;
// Follows the count directly, one address on, so the count is a single byte.
constexpr quint32 Records = 0x13010001;
constexpr quint32 Names = 0x13300000;
constexpr quint32 Operations = 0x13019001;
constexpr quint32 CombineBase = 0x13060050;
constexpr quint32 CombineRegions = 0x13060060;
constexpr quint32 ResolutionWrite = 0x13014200;
constexpr quint32 FileIndex = 0x13410000;
constexpr quint32 FileData = 0x13400000;
// 1,000,000 / 60, rounded: the frame period of 60 Hz in microseconds.
constexpr int Period60 = 16667;
constexpr int WF7L = 0x6202, ZW2L = 0x6206, ZW38 = 0x6204, WF900 = 0x620C, BY5 = 0x710D;
constexpr double Version = 2.0;
constexpr double EdidVersion = 7.1; // described with EDID export and import
constexpr double ExternVersion = 7.2; // described with external sources

// Sets up a device as register images, runs the controller and compares the requests made with the
// model afterwards. The file store takes part only in tests that attach it to the images, which
// has to happen before the first EDID request.
class InputResolutionTest : public ControllerFixture
{
protected:
    // Capabilities are found by model and version together. The same WF7L model therefore reads
    // EDIDs at 7.1 but not at 2.0, where no record is loaded for it.
    static void SetUpTestSuite()
    {
        static Capabilities caps;
        caps.add(EdidVersion, WF7L, "<inputProperty IsSupportEDIDExportImport=\"1\"/>");
        caps.add(ExternVersion, BY5, "<inputProperty IsSupportExternSource=\"1\"/>");
        caps.load();
    }
    void TearDown() override { StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData(); }

    bool reported(int n = 1) { return LumeoTest::waitUntil([&] { return reports.count() >= n; }); }
    void expectNoLeak()
    {
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }
    // The device's inputs as register images: count, records, and optionally names.
    void describe(const DeviceBaseInfo &d, const QList<QByteArray> &records, const QByteArray &names = {})
    {
        // The images belong to one port and device address, so several devices can be described
        // side by side without mixing.
        const ImageKey key{d.getCommPortName(), quint8(d.getConnectID()), 0, 0};
        images.setBytes(key, Count, QByteArray(1, char(records.size())));
        QByteArray all;
        for (const QByteArray &r : records)
            all += r;
        images.setBytes(key, Records, all);
        // Without given names, each input gets a 128-byte record filled with FF. Its code FF marks
        // an empty slot, so the inputs keep the names derived from their resolution records.
        images.setBytes(key, Names, names.isEmpty() ? QByteArray(128 * records.size(), char(0xFF)) : names);
    }
    QStringList namesOf(const DeviceBaseInfo &d)
    {
        QStringList out;
        for (const auto &i : inputsOf(d))
            out.append(i.getInputInfo().getName());
        return out;
    }
    // The addresses of the recorded reads in the order they were made, for tests that check which
    // step came before which.
    QList<quint32> readOrder()
    {
        QList<quint32> out;
        for (const auto &r : images.reads())
            out.append(r.address);
        return out;
    }
    Reports reports;
    FileStoreSim store;
};

} // namespace

// A read starts two chains at once. One goes from the count to the records and then the names; the
// other goes from the combination base to its regions. Only the order inside each chain is fixed,
// so after the first two requests the test compares positions instead of the whole list.
TEST_P(InputResolutionTest, ReadRunsItsChainInOrderWithTheCombinationBeside)
{
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, Version);
    addControlData(device);
    describe(device, {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0), resolutionRecord(0x00, 0, 0, 0, 0, 1)},
             nameRecord(0x10, 0, "Camera") + nameRecord(0x00, 1, ""));
    // Two combination regions. At 16 bytes a region, the region read must be 32 bytes long.
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, CombineBase, hex("02"));
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());

    const QList<quint32> order = readOrder();
    ASSERT_EQ(order.size(), 5) << "no operation records or EDIDs for this model";
    EXPECT_EQ(order.mid(0, 2), (QList<quint32>{CombineBase, Count}));
    EXPECT_LT(order.indexOf(Count), order.indexOf(Records));
    EXPECT_LT(order.indexOf(Records), order.indexOf(Names));
    EXPECT_LT(order.indexOf(CombineBase), order.indexOf(CombineRegions));
    // Both lengths follow from the count of 2: records are 32 bytes each and names 128.
    EXPECT_EQ(images.readsOf(Records)[0].length, 64);
    EXPECT_EQ(images.readsOf(Names)[0].length, 256);
    EXPECT_EQ(images.readsOf(CombineRegions)[0].length, 32);
    EXPECT_EQ(images.readsOf(Records)[0].timeout, 10000);

    EXPECT_EQ(namesOf(device), (QStringList{"Camera", "DVI"})) << "an empty name keeps the record's";
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    EXPECT_EQ(control->getSourceAmount(), 2);
    EXPECT_EQ(control->getSourceGroupNoList(), (QList<int>{0, 1}));
    EXPECT_EQ(inputsOf(device)[0].getEDIDData().getActiveSize(), QSize(1920, 1080));
    ASSERT_EQ(reports.count(), 1);
    // The result must wait for the slower of the two chains. A report after the first would either
    // come twice or leave out the other chain's outcome.
    ASSERT_EQ(reports.results(0).size(), 1) << "one result for the device, after both chains";
    EXPECT_EQ(reports.results(0)[0].dataType, int(CommonType::SYSMDL_DATA_INPUT_RESOLUTION));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(controller.lastInputCombine().iCombineRegionCount(), 2);
    EXPECT_FALSE(controller.getIsRunning());
    expectNoLeak();
}

// An error acknowledgement on the combination base fails the device, but the input chain runs to
// its end and fills the model. The single failed result therefore does not mean that the inputs
// are missing.
TEST_P(InputResolutionTest, AFailedCombinationFailsTheDeviceButTheInputsStillArrive)
{
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, Version);
    addControlData(device);
    describe(device, {resolutionRecord(0x10, 1, 1280, 720, Period60, 0)});
    images.setFault(CombineBase, RegisterImageResponder::Fault::AckError);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    // Gives a second report that is still queued the chance to arrive, so the count below can show
    // it.
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.count(), 1);
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_EQ(inputsOf(device).size(), 1);
    EXPECT_FALSE(controller.getIsRunning());
    expectNoLeak();
}

// A combination base record one byte short ends the combination read without a word:
// the device's input read stands as its own chain made it.
TEST_P(InputResolutionTest, AnIncompleteCombinationRecordRecordsNothingAndTheReadStands)
{
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, Version);
    addControlData(device);
    describe(device, {resolutionRecord(0x10, 1, 1280, 720, Period60, 0)});
    images.setFault(CombineBase, RegisterImageResponder::Fault::OneShort);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.count(), 1);
    EXPECT_TRUE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    // Without a complete base record the region count is unknown, so no region read may follow.
    EXPECT_TRUE(images.readsOf(CombineRegions).isEmpty());
    EXPECT_EQ(inputsOf(device).size(), 1);
    EXPECT_FALSE(controller.getIsRunning());
    expectNoLeak();
}

TEST_P(InputResolutionTest, ModelSetsNameTheirInputs)
{
    struct Row
    {
        int model;
        double version;
        QList<QByteArray> records;
        QStringList names;
    };
    // Number 0 gets no suffix (0x10 is HDMI), while a higher number is appended (0x12 is HDMI-2).
    // Codes starting with E depend on their low digit: E0 is MOSAIC, E1 is OPT MOSAIC and E8 is
    // OPT1. On BY5 the first record names external group 9, and the input in that group gets an
    // external name instead of HDMI-1.
    const Row rows[] = {
        {ZW2L, Version,
         {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0), resolutionRecord(0x12, 1, 1920, 1080, Period60, 1),
          resolutionRecord(0xE1, 1, 1920, 1080, Period60, 2)},
         {"HDMI", "HDMI-2", "OPT MOSAIC"}},
        {WF900, Version,
         {resolutionRecord(0xE8, 1, 1920, 1080, Period60, 0), resolutionRecord(0xE0, 1, 1920, 1080, Period60, 1)},
         {"OPT1", "MOSAIC"}},
        {BY5, ExternVersion,
         {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0, 0x07, 9), resolutionRecord(0x11, 1, 1920, 1080, Period60, 9)},
         {"HDMI-EX-8", "N/A-EX1"}},
    };
    for (const Row &r : rows) {
        DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
        const DeviceBaseInfo device = makeDevice("COM1", 1, r.model, r.version);
        addControlData(device);
        describe(device, r.records);
        Reports local;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        if (r.model == BY5)
            EXPECT_EQ(namesOf(device).value(1), r.names.value(1)) << "the input of external group 9";
        else
            EXPECT_EQ(namesOf(device), r.names) << r.model;
        images.clearRecords();
    }
    expectNoLeak();
}

// The mosaic's own record says timing 0 in both rows, so the expected value has to come from
// elsewhere. In the first row the DVI input before it has no timing, and the one with timing comes
// after it and does not count, which gives 0. In the second row the DVI input before it has
// timing, which gives 1.
TEST_P(InputResolutionTest, MosaicTimingFollowsTheDviInputsBeforeIt)
{
    struct Row
    {
        QList<QByteArray> records;
        int mosaicAt;
        int expected;
    };
    const Row rows[] = {
        {{resolutionRecord(0x00, 0, 1920, 1080, Period60, 0), resolutionRecord(0xE0, 0, 0, 0, 0, 1),
          resolutionRecord(0x01, 1, 1920, 1080, Period60, 2)},
         1, 0},
        {{resolutionRecord(0x00, 1, 1920, 1080, Period60, 0), resolutionRecord(0xE0, 0, 0, 0, 0, 1)}, 1, 1},
    };
    for (const Row &r : rows) {
        DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
        const DeviceBaseInfo device = makeDevice("COM1", 1, ZW38, Version);
        addControlData(device);
        describe(device, r.records);
        Reports local;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        EXPECT_EQ(inputsOf(device)[r.mosaicAt].getInputInfo().timingStatus(), r.expected);
    }
    expectNoLeak();
}

// Each input has a 16-byte operation record that starts with its code and group. Reading one and
// writing it back must give the same 32 bytes, so a conversion that works in one direction only
// shows up here.
TEST_P(InputResolutionTest, OperationRecordsCarryColourAreasBothWays)
{
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF900, Version);
    addControlData(device);
    describe(device, {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0), resolutionRecord(0x11, 1, 1920, 1080, Period60, 1)});
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, Operations,
                    hex("10 00 00 01 02 01 07 01 E8 03 00 00 00 00 00 00 11 01 00 00 00 02 09 00 10 27 00 00 00 00 00 00"));
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    auto inputs = inputsOf(device);
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_FALSE(inputs[0].getInputInfo().getHDCPSwitch());
    // The colour areas in the model are not the bytes on the wire: no byte of the second record is
    // 04, yet its area is 4. The read converts them and the write converts them back.
    EXPECT_EQ(int(inputs[0].getInputInfo().getInputColorArea()), 3);
    // E8 03 is 1000 and 10 27 is 10000, low byte first at bytes 8 and 9.
    EXPECT_EQ(inputs[0].getInputInfo().getMAXCLLValue(), 1000);
    EXPECT_TRUE(inputs[1].getInputInfo().getHDCPSwitch());
    EXPECT_EQ(int(inputs[1].getInputInfo().getInputColorArea()), 4);
    EXPECT_EQ(inputs[1].getInputInfo().getMAXCLLValue(), 10000);

    controller.setDevDataList({device});
    // The argument chooses the kind of write. In these tests 12 sends the operation records, 0 the
    // resolution, and 2, 3 and 4 export, import and reset an EDID.
    controller.writeDeviceInfo(12);
    ASSERT_TRUE(reported(2));
    const auto writes = images.writesTo(Operations);
    ASSERT_EQ(writes.size(), 1);
    // The images are set up under 0 and 0 in the last two key fields, whereas this write carries
    // 0xFF and 0xFFFF.
    EXPECT_EQ(writes[0].key, (ImageKey{"COM1", 1, 0xFF, 0xFFFF}));
    EXPECT_EQ(writes[0].data,
              hex("10 00 00 01 02 01 07 01 E8 03 00 00 00 00 00 00 11 01 00 00 00 02 09 00 10 27 00 00 00 00 00 00"));
    EXPECT_TRUE(reports.success(1));
    expectNoLeak();
}

// Nothing is described for this device, so its count reads as zero. The read ends there as a
// failure, without asking for records of length zero.
TEST_P(InputResolutionTest, NoInputsFailsWithoutARecordRead)
{
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, Version);
    auto *control = addControlData(device);
    // A leftover amount from earlier. It must be 0 afterwards, so that the model does not go on
    // claiming inputs the device no longer has.
    control->setSourceAmount(5);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_FALSE(reports.success(0));
    EXPECT_TRUE(images.readsOf(Records).isEmpty());
    EXPECT_EQ(control->getSourceAmount(), 0);
    EXPECT_FALSE(controller.getIsRunning());
    expectNoLeak();
}

// Region counts of 2 and 3 give reads of 32 and 48 bytes. With both devices in flight at once, a
// count kept in one shared place would give them the same length.
TEST_P(InputResolutionTest, TwoDevicesWithUnequalRegionCountsEachReadTheirOwn)
{
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo a = makeDevice("COM1", 1, WF7L, Version);
    const DeviceBaseInfo b = makeDevice("COM1", 2, WF7L, Version);
    addControlData(a);
    addControlData(b);
    describe(a, {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0)});
    describe(b, {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0)});
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, CombineBase, hex("02"));
    images.setBytes(ImageKey{"COM1", 2, 0, 0}, CombineBase, hex("03"));
    controller.setDevDataList({a, b});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    // Keyed by device address, so the order in which the two devices reach this step does not
    // matter.
    QMap<int, int> lengths;
    for (const auto &r : images.readsOf(CombineRegions))
        lengths[r.key.destination] = r.length;
    EXPECT_EQ(lengths, (QMap<int, int>{{1, 32}, {2, 48}}));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 2);
    expectNoLeak();
}

// The first read hangs on its count while a second one for the same device runs through. When the
// late reply is let go, the old chain must stop there without asking for records, reporting again
// or changing the running state.
TEST_P(InputResolutionTest, ANewReadSupersedesTheRunningOne)
{
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, Version);
    addControlData(device);
    describe(device, {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0)});
    // Holds one request only, so the count read of the second attempt is answered normally.
    images.setFault(Count, RegisterImageResponder::Fault::Held, 1);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return fake.pendingCount() == 1; }));
    EXPECT_TRUE(controller.getIsRunning());

    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    // Exactly one held reply is let go, after the newer read has already been reported.
    EXPECT_EQ(fake.releaseHeld(), 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return fake.pendingCount() == 0; }));
    EXPECT_EQ(images.readsOf(Records).size(), 1) << "the superseded chain ended at its next reply";
    EXPECT_EQ(reports.count(), 1);
    EXPECT_FALSE(controller.getIsRunning());
    expectNoLeak();
}

// A read and an operation-settings write in flight together, either held: each reports
// once, with its own send's number, whatever the other did meanwhile.
TEST_P(InputResolutionTest, AReadAndAWriteInFlightTogetherEachReportTheirOwnAnswers)
{
    struct Row
    {
        const char *name;
        bool writeFirst; // the write is sent first and held, else the read
    };
    for (const Row &row : {Row{"write held, then a read", true}, Row{"read held, then a write", false}}) {
        SCOPED_TRACE(row.name);
        // Both rows use the same device, so what the first row left in the model has to go.
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        Reports seen;
        DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
        const DeviceBaseInfo device = makeDevice("COM1", 1, WF900, Version);
        addControlData(device);
        describe(device, {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0)});
        images.setBytes(ImageKey{"COM1", 1, 0, 0}, Operations, hex("10 00 00 01 00 00 07 00 E8 03 00 00 00 00 00 00"));
        controller.setDevDataList({device});
        // The operation write takes its records from the inputs in the model, so they have to be
        // read once beforehand. That report is then cleared, so the counts below start at zero.
        controller.readDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return seen.count() == 1; })) << "the inputs are read first";
        ASSERT_TRUE(seen.success(0));
        seen.spy->clear();

        // Holds the first request of whichever operation is sent first. Read and write start at
        // different addresses, so the later one passes freely.
        images.setFault(row.writeFirst ? Operations : Count, RegisterImageResponder::Fault::Held, 1);
        QMap<quint64, int> operationOf;
        // Runs both operations, the held one first: {true, false} or {false, true}.
        for (bool write : {row.writeFirst, !row.writeFirst}) {
            controller.setDevDataList({device});
            // The number is taken after the device list is set and before the send. The results
            // carry the same number, which is how a report is matched to its operation whatever
            // the order of arrival.
            operationOf.insert(controller.batch(), write ? CommonType::SYSMDL_OPERATE_WRITE : CommonType::SYSMDL_OPERATE_READ);
            if (write)
                controller.writeDeviceInfo(12);
            else
                controller.readDeviceInfo(0);
            if (operationOf.size() == 1) {
                // The second send must not start until the first is really held; otherwise the two
                // might simply run one after the other.
                ASSERT_TRUE(LumeoTest::waitUntil([&] { return fake.pendingCount() == 1; }))
                    << "the first send is held; pending " << fake.pendingCount();
            }
        }
        // Unlike a second read, an operation of the other kind does not supersede the one in
        // flight. The later send reports while the earlier one is still held.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return seen.count() == 1; }))
            << "the later send reports; seen " << seen.count();
        EXPECT_EQ(fake.releaseHeld(), 1);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return seen.count() == 2; }))
            << "the held send reports its own answers too; seen " << seen.count();
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(seen.results(i).size(), 1);
            const StateModel::st_ResultData result = seen.results(i).first();
            EXPECT_TRUE(seen.success(i));
            ASSERT_TRUE(operationOf.contains(result.batch)) << "batch " << result.batch;
            // take removes the entry, so two reports with the same number would fail the contains
            // check above.
            EXPECT_EQ(int(result.operationType), operationOf.take(result.batch)) << "batch " << result.batch;
        }
        // A batch still counted here would mean an operation that never got its final answer.
        EXPECT_EQ(controller.pendingBatchCount(), 0);
        // Watches for a little longer, since a duplicate report could come after the second one.
        EXPECT_TRUE(LumeoTest::holdsFor([&] { return seen.count() == 2; }, 100)) << "each reports once";
        // Takes this row's fault away before the next row sets one on the other address.
        images.clearFaults();
    }
    expectNoLeak();
}

// The record is the code, the group, then width, height and rate as 16-bit values with the low
// byte first, and the link setting. OPT 1 is E9, 3840 is 00 0F, 2160 is 70 08 and 5994 is 6A 17.
// That makes 1 + 1 + 2 + 2 + 2 + 1 = 9 bytes.
TEST_P(InputResolutionTest, ResolutionWriteSendsTheNineByteRecord)
{
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, Version);
    auto current = makeInput(INPUT_OPT, 1, 3, "x", 3840, 2160, 5994);
    auto info = current.getInputInfo();
    info.setISingleDuilnk(4);
    current.setInputInfo(info);
    addControlData(device)->setCurrenSourcePropety(current);
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported());
    const auto writes = images.writesTo(ResolutionWrite);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].data, hex("E9 03 00 0F 70 08 6A 17 04"));
    EXPECT_EQ(writes[0].key, (ImageKey{"COM1", 1, 0xFF, 0xFFFF}));
    EXPECT_TRUE(reports.success(0));
    expectNoLeak();
}

// ---- EDIDs --------------------------------------------------------------------------

TEST_P(InputResolutionTest, ReadAllTakesEveryInputInTurnAndReadsLongFilesInChunks)
{
    // Has to come before the read, because it is what makes the two file addresses answer as a
    // file store.
    store.attach(images);
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, EdidVersion);
    addControlData(device);
    describe(device, {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0), resolutionRecord(0x00, 1, 1920, 1080, Period60, 1),
                      resolutionRecord(0x20, 1, 1920, 1080, Period60, 2)});
    QByteArray data(1500, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    // Only the DVI input has a file. The inputs on both sides have none, so the chain has to step
    // over an absent file as well as go on after a long one.
    store.setFile(0x00, FileStoreSim::header(1500, 0x1234, true, "../../evil"), data);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    // The files are selected by input code in the order of the records, not sorted by code.
    EXPECT_EQ(store.selections(), (QList<int>{0x10, 0x00, 0x20}));
    QList<int> lengths;
    for (const auto &r : images.readsOf(FileData))
        lengths.append(r.length);
    // Each input costs one 256-byte header read. The 1500 bytes of the DVI file follow its header
    // in chunks of at most 1024, so 1024 and then 476, before the last input's header.
    EXPECT_EQ(lengths, (QList<int>{256, 256, 1024, 476, 256}));
    // Only the file chunks stay at one address; a control record advances as any read.
    for (const auto &r : images.readsOf(FileData))
        EXPECT_EQ(r.selfIncreasing, r.tag == "Read_AllSourceEdidInfoControl") << r.tag.toStdString();
    const auto inputs = inputsOf(device);
    EXPECT_EQ(inputs[1].getEDIDData().getEDIDData(), data);
    EXPECT_EQ(inputs[1].getEDIDData().getFileSize(), 1500);
    EXPECT_EQ(inputs[1].getEDIDData().getCheckSum(), 0x1234);
    EXPECT_EQ(inputs[1].getEDIDData().getFilename(), "EDID_DVI.dat") << "a name that leaves the folder is replaced";
    // An absent file leaves the input listed, only without EDID bytes.
    EXPECT_TRUE(inputs[0].getEDIDData().getEDIDData().isEmpty());
    EXPECT_FALSE(controller.getIsRunning());
    expectNoLeak();
}

// When all inputs are read, a missing EDID is a normal state and not an error. Three selections
// and three headers are exchanged, no data is read, and the device still succeeds with a single
// result.
TEST_P(InputResolutionTest, ReadAllOfAbsentFilesEndsWithOneResult)
{
    store.attach(images);
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, EdidVersion);
    addControlData(device);
    describe(device, {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0), resolutionRecord(0x11, 1, 1920, 1080, Period60, 1),
                      resolutionRecord(0x12, 1, 1920, 1080, Period60, 2)});
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    QList<quint32> edidSteps;
    for (const auto &r : images.reads())
        if (r.address == FileData)
            edidSteps.append(r.address);
    EXPECT_EQ(edidSteps.size(), 3);
    EXPECT_EQ(images.writesTo(FileIndex).size(), 3);
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_TRUE(reports.success(0));
    expectNoLeak();
}

// The header claims 2147483647 bytes. The length has to be refused straight after the header,
// before it is used for a buffer or a chain of chunk reads, and the read has to end as a failure
// instead of staying in the running state.
TEST_P(InputResolutionTest, ReadAllRefusesAHostileLength)
{
    store.attach(images);
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, EdidVersion);
    addControlData(device);
    describe(device, {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0)});
    store.setFile(0x10, FileStoreSim::header(0x7FFFFFFF, 0, true, "x"), QByteArray());
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_FALSE(reports.success(0));
    EXPECT_EQ(images.readsOf(FileData).size(), 1) << "no chunk is asked for";
    EXPECT_FALSE(controller.getIsRunning());
    expectNoLeak();
}

// Selecting a file is itself a write. When it fails, the result therefore carries the write
// operation although a read was started, and a caller that waits for a read result by type must
// allow for that.
TEST_P(InputResolutionTest, ReadAllWhoseFileSelectionFailsEndsTheReadAsAFailedWrite)
{
    store.attach(images);
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, EdidVersion);
    addControlData(device);
    describe(device, {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0)});
    images.setFault(FileIndex, RegisterImageResponder::Fault::AckError);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_FALSE(reports.results(0)[0].success);
    EXPECT_EQ(reports.results(0)[0].operationType, int(CommonType::SYSMDL_OPERATE_WRITE));
    // Without a confirmed selection the data address could still deliver another file, so no
    // header is read.
    EXPECT_TRUE(images.readsOf(FileData).isEmpty());
    EXPECT_FALSE(controller.getIsRunning());
    expectNoLeak();
}

TEST_P(InputResolutionTest, ExportNamesTheFileAndFillsTheCurrentSource)
{
    struct Row
    {
        EInputSourceType type;
        int number;
        QByteArray deviceName;
        QString expected;
    };
    // With no name from the device, the file is named after the input: number 0 gives
    // EDID_HDMI.dat and DP number 2 gives EDID_DP-2.dat. A device name that contains a path is
    // replaced in the same way, here for SDI 1, while a plain name such as studio.dat is kept.
    const Row rows[] = {
        {INPUT_HDMI, 0, "", "EDID_HDMI.dat"},
        {INPUT_DP, 2, "", "EDID_DP-2.dat"},
        {INPUT_SDI, 1, "/etc/passwd", "EDID_SDI3-1.dat"},
        {INPUT_HDMI, 1, "studio.dat", "studio.dat"},
    };
    store.attach(images);
    for (const Row &r : rows) {
        DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
        const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, EdidVersion);
        auto *control = addControlData(device);
        // The export finds its input in this list, so the current source alone is not enough.
        control->setInputResolution({makeInput(r.type, r.number, 0)});
        control->setCurrenSourcePropety(makeInput(r.type, r.number, 0));
        const QByteArray edid = sampleEdid();
        // The file's number is the input code: type in the high digit and number in the low one,
        // so HDMI 1 is 0x11. DP is given directly, with 0x72 for number 2.
        const int code = r.type == INPUT_DP ? 0x72 : r.type * 16 + r.number;
        store.setFile(code, FileStoreSim::header(edid.size(), 0x4242, true, r.deviceName), edid);
        Reports local;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(2);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        ASSERT_EQ(local.results(0).size(), 1);
        EXPECT_TRUE(local.results(0)[0].success);
        // An export announces itself with 20, an import with 21 and a reset with 22, so a receiver
        // can tell the three apart although all are started as writes.
        EXPECT_EQ(local.results(0)[0].notifyType, 20);
        // The exported bytes, name and checksum are looked up in the current source, where the
        // export has to put them.
        const auto got = control->getCurrenSourcePropety().getEDIDData();
        EXPECT_EQ(got.getFilename(), r.expected);
        EXPECT_EQ(got.getEDIDData(), edid);
        EXPECT_EQ(got.getCheckSum(), 0x4242);
    }
    expectNoLeak();
}

TEST_P(InputResolutionTest, ExportOfAnAbsentFileFails)
{
    store.attach(images);
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, EdidVersion);
    auto *control = addControlData(device);
    control->setInputResolution({makeInput(INPUT_HDMI, 0, 0)});
    control->setCurrenSourcePropety(makeInput(INPUT_HDMI, 0, 0));
    // The store holds 256 bytes of data and the header gives that length, but the header marks the
    // file as not present. The mark has to win over the length.
    store.setFile(0x10, FileStoreSim::header(256, 0, false), QByteArray(256, '\1'));
    controller.setDevDataList({device});
    controller.writeDeviceInfo(2);
    ASSERT_TRUE(reported());
    EXPECT_FALSE(reports.success(0));
    EXPECT_EQ(reports.results(0)[0].notifyType, 20);
    // The single read is the header. Unlike the read of all inputs, an export of a file that is
    // not there fails, because the caller asked for this one.
    EXPECT_EQ(images.readsOf(FileData).size(), 1);
    expectNoLeak();
}

// An EDID export, import or reset names its input by index: an input the device does not
// list (its inputs were not read, so the current one is made up) is sent nothing, and the
// device fails with the operation's notification.
TEST_P(InputResolutionTest, AnEdidOperationOnAnInputTheDeviceDoesNotListSendsNothing)
{
    for (const auto &op : {std::make_pair(2, 20), std::make_pair(3, 21), std::make_pair(4, 22)}) {
        SCOPED_TRACE(op.first);
        // Starts each operation without inputs from the one before; a listed input would let the
        // operation go ahead.
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
        const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, EdidVersion);
        StateModel::InputPropertyData current = makeInput(INPUT_HDMI, 0, 0);
        StateModel::EDIDData edid = current.getEDIDData();
        // Valid EDID bytes, so that an import cannot be refused because of its content.
        edid.setEDIDData(sampleEdid());
        current.setEDIDData(edid);
        addControlData(device)->setCurrenSourcePropety(current);
        images.clearRecords();
        Reports local;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(op.first);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        EXPECT_FALSE(local.success(0));
        ASSERT_EQ(local.results(0).size(), 1);
        EXPECT_FALSE(local.results(0)[0].success);
        EXPECT_EQ(local.results(0)[0].notifyType, op.second);
        // Not even the file selection may go out, since it would already change what the device
        // has selected.
        EXPECT_TRUE(images.writes().isEmpty());
    }
    expectNoLeak();
}

TEST_P(InputResolutionTest, ImportMarksTheEdidAvailableAndResetMarksItAbsent)
{
    // Fixes the algorithm with a worked value: 00 and FF add up to 0x00FF, so a plain byte sum
    // does not pass.
    EXPECT_EQ(DevControlInternal::InputEdidFiles::importCheckSum(hex("00 FF")), 0x5654);
    store.attach(images);
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, EdidVersion);
    auto *control = addControlData(device);
    const QByteArray edid = sampleEdid();
    auto current = makeInput(INPUT_HDMI, 1, 0);
    auto e = current.getEDIDData();
    e.setEDIDData(edid);
    e.setFilename("mine.dat");
    current.setEDIDData(e);
    control->setCurrenSourcePropety(current);
    // The current source carries the new EDID, and the list entry with the same type and number is
    // where the input is found and its availability updated.
    setInputs(device, {makeInput(INPUT_HDMI, 1, 0)});

    controller.setDevDataList({device});
    controller.writeDeviceInfo(3);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0)[0].notifyType, 21);
    const int sum = DevControlInternal::InputEdidFiles::importCheckSum(edid);
    const auto file = store.file(0x11);
    EXPECT_EQ(file.data, edid);
    ASSERT_EQ(file.header.size(), 256);
    // The header starts with the length, 00 01 00 00 for the 256 bytes of a two-block EDID, low
    // byte first. The checksum follows at bytes 4 and 5, also low byte first.
    EXPECT_EQ(file.header.left(7), QByteArray::fromHex("00010000") + char(sum & 0xFF) + char((sum >> 8) & 0xFF) +
                                       char(0xA8));
    // Byte 33 tells whether an EDID is available: 0xA8 after an import, 0 after a reset.
    EXPECT_EQ(quint8(file.header.at(33)), 0xA8);
    EXPECT_EQ(file.header.mid(48, 9), QByteArray("mine.dat\0", 9));
    // The rest is the picture header of a file record with its defaults.
    EXPECT_EQ(quint8(file.header.at(7)), 0x02);
    // Read as 32-bit values with the low byte first, these are 1920 and 300.
    EXPECT_EQ(file.header.mid(21, 8).toHex(' '), "80 07 00 00 2c 01 00 00");
    // The model is updated by the import itself: the checksum in the current source and the
    // availability in the input list, without a new read from the device.
    EXPECT_EQ(control->getCurrenSourcePropety().getEDIDData().getCheckSum(), sum);
    EXPECT_TRUE(inputsOf(device)[0].getEDIDData().getEdidAviable());

    controller.setDevDataList({device});
    controller.writeDeviceInfo(4);
    ASSERT_TRUE(reported(2));
    EXPECT_TRUE(reports.success(1));
    EXPECT_EQ(reports.results(1)[0].notifyType, 22);
    // The reset rewrites only the header. The availability goes to 0, while the checksum of the
    // imported file stays in its place.
    EXPECT_EQ(quint8(store.file(0x11).header.at(33)), 0x00);
    EXPECT_EQ(store.file(0x11).header.mid(4, 2), QByteArray(1, char(sum & 0xFF)) + char((sum >> 8) & 0xFF))
        << "a reset sends the stored checksum";
    EXPECT_FALSE(inputsOf(device)[0].getEDIDData().getEdidAviable());
    EXPECT_EQ(store.file(0x11).header.mid(21, 8).toHex(' '), "80 07 00 00 2c 01 00 00");
    // Only the file data is written at one address; the control records advance.
    QStringList tags;
    for (const auto &w : images.writesTo(FileData)) {
        tags.append(w.tag);
        EXPECT_EQ(w.selfIncreasing, w.tag != "Set_InputEdidFileInfo") << w.tag.toStdString();
    }
    // The order matters to the device's file store, which takes the first 256 bytes after a
    // selection as the header and what follows as data. A reset sends no file data at all.
    EXPECT_EQ(tags, (QStringList{"Set_InputEdidControlInfo", "Set_InputEdidFileInfo", "Set_InputEdidResetControlInfo"}));
    expectNoLeak();
}

TEST_P(InputResolutionTest, ImportOfBytesThatAreNoEdidIsRefused)
{
    store.attach(images);
    DeviceControllerInputResolution2_0 controller(DevControl::serverProxy(), Version);
    const DeviceBaseInfo device = makeDevice("COM1", 1, WF7L, EdidVersion);
    auto *control = addControlData(device);
    // No bytes at all, two bytes, and 256 zeros, which have the size of a two-block EDID but not
    // its header.
    for (const QByteArray &bytes : {QByteArray(), hex("00 FF"), QByteArray(256, '\0')}) {
        auto current = makeInput(INPUT_HDMI, 0, 0);
        auto e = current.getEDIDData();
        e.setEDIDData(bytes);
        current.setEDIDData(e);
        control->setCurrenSourcePropety(current);
        Reports local;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(3);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        EXPECT_FALSE(local.success(0));
        EXPECT_EQ(local.results(0)[0].notifyType, 21);
    }
    // Checked once for all three rows: none of them may have selected a file or sent a header.
    EXPECT_TRUE(images.writes().isEmpty());
    expectNoLeak();
}

// Runs every test with replies from a worker thread and with replies posted to the caller. In both
// modes the result comes after the call returns, so the tests wait for the report before checking.
INSTANTIATE_TEST_SUITE_P(BothModes, InputResolutionTest,
                         ::testing::Values(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread,
                                           LumeoTest::FakeZelServerProxy::CompletionMode::PostedToCaller),
                         DevControlTest::modeName);
