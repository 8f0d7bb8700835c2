// Hot backup, input combination, HDR and 3D: the golden bytes of each layout, the
// models after a read, and one result per device.
#include <orincommontransform.h>
#include "inputstestsupport.h"

#include <devicecontroller3dset.h>
#include <devicecontrollerhdrset.h>
#include <devicecontrollerinputsourcebackup.h>
#include <devicecontrollerinputsourcebackup_wg41.h>
#include <devicecontrollerinputsourcecombine.h>
#include <qtwait.h>

using namespace InputsTest;
using DevControlTest::ControllerFixture;
using DevControlTest::makeDevice;
using DevControlTest::Reports;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int Model = 0x6202;
constexpr int SourceCodeModel = 0x620C; // WF900
constexpr double PlainVersion = 2.0;
constexpr double NewHdrVersion = 6.5;
constexpr quint32 BackupTable = 0x13120000;
constexpr quint32 CombineBase = 0x13060000;
// The regions start 16 bytes after CombineBase, directly behind the header, so one write at the
// base can carry header and regions together.
constexpr quint32 CombineRegions = 0x13060010;
constexpr quint32 HdrFirst = 0x02200117;
constexpr quint32 HdrNew = 0x1305F000;

StateModel::SignalSourceBackupInfo group(int type, int number, int backupType, int backupNumber)
{
    StateModel::SignalSourceBackupInfo g;
    g.setSourceType(type);
    g.setChannelNo(number);
    g.setBackupType(backupType);
    g.setBackupChannelNo(backupNumber);
    return g;
}

// The group count is taken from the list, so the two agree. A test that needs them to differ has
// to change the count afterwards.
StateModel::InputSourceBackupInfo backup(bool on, const QList<StateModel::SignalSourceBackupInfo> &groups)
{
    StateModel::InputSourceBackupInfo b;
    b.setIsOpenBackup(on);
    b.setBackupGroupCount(groups.size());
    b.setBackupList(groups);
    return b;
}

class InputSettingsTest : public ControllerFixture
{
protected:
    static void SetUpTestSuite()
    {
        static Capabilities caps;
        // The flag is given to version 6.5 only. The same model at version 2.0 therefore keeps the
        // first HDR layout, and one controller can be tested with both at once.
        caps.add(NewHdrVersion, Model, "<outputProperty SupportNewHDRsetting=\"1\"/>");
        caps.load();
    }
    void TearDown() override { StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData(); }
    bool reported(int n = 1) { return LumeoTest::waitUntil([&] { return reports.count() >= n; }); }
    void expectNoLeak()
    {
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }
    // Returns the latest write because a test may write the same register several times. Without
    // any write it returns an empty array, so the comparison fails instead of indexing an empty
    // list.
    QByteArray lastWrite(quint32 address)
    {
        const auto w = images.writesTo(address);
        return w.isEmpty() ? QByteArray() : w.last().data;
    }
    Reports reports;
};

} // namespace

TEST_P(InputSettingsTest, BackupEntriesInEveryEncoding)
{
    struct Row
    {
        int model;
        QList<StateModel::SignalSourceBackupInfo> groups;
        // The bytes expected after the 16-byte head, four for each group.
        QByteArray entries;
    };
    // The first model packs type 1 and number 2 into the code 12, and writes backup type 16 as 6B.
    // The other model writes type and number as they are and the backup number less one. In the
    // third row, backup number 4 goes out as 03; the group with main input 3 has type 5, so 05 is
    // written, not the stored 7. Backup number 0 becomes FF FF. In the fourth row, number 6 goes
    // out as 05, no group has main input 5, and the type byte is FF.
    const Row rows[] = {
        {SourceCodeModel, {group(1, 2, 16, 3)}, hex("12 02 6B 03")},
        {SourceCodeModel, {group(1, 2, 255, 3)}, hex("12 02 FF 03")},
        // The backup type byte is the type of the group whose main input is the backup.
        {Model, {group(9, 9, 9, 0), group(5, 3, 0, 0), group(1, 2, 7, 4)},
         hex("09 09 FF FF 05 03 FF FF 01 02 05 03")},
        {Model, {group(1, 2, 7, 6)}, hex("01 02 FF 05")},
        {Model, {}, QByteArray()},
    };
    for (const Row &r : rows) {
        DeviceControllerInputsourcebackup controller(DevControl::serverProxy(), PlainVersion);
        const DeviceBaseInfo device = makeDevice("COM1", 1, r.model, PlainVersion);
        addControlData(device)->setInputSourceBackupInfo(backup(!r.groups.isEmpty(), r.groups));
        // A collector of its own for each row keeps the expected count at 1, whatever the earlier
        // rows reported.
        Reports local;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        // Byte 0 is 5B when backup is on and 00 when it is off, and byte 1 is the number of
        // groups. The last row has no groups, so the head alone is written, and that counts as a
        // success.
        QByteArray head(16, '\0');
        head[0] = char(r.groups.isEmpty() ? 0x00 : 0x5B);
        head[1] = char(r.groups.size());
        EXPECT_EQ(lastWrite(BackupTable), head + r.entries);
        EXPECT_TRUE(local.success(0));
        EXPECT_EQ(images.writesTo(BackupTable).last().key, (ImageKey{"COM1", 1, 0xFF, 0xFFFF}));
    }
    expectNoLeak();
}

TEST_P(InputSettingsTest, BackupReadDropsBackupNumbersPastTheGroups)
{
    // The same entries with four groups and with two: backup byte 3 names the fourth
    // group, which only the first table has.
    struct Row
    {
        int groups;
        int backupNumber;
    };
    // Backup byte 3 stands for number 4. With four groups it is kept; with two groups 4 is past
    // the end and becomes 0, which means no backup.
    const Row rows[] = {{4, 4}, {2, 0}};
    for (const Row &r : rows) {
        DeviceControllerInputsourcebackup controller(DevControl::serverProxy(), PlainVersion);
        const DeviceBaseInfo device = makeDevice("COM1", 1, Model, PlainVersion);
        addControlData(device);
        QByteArray table = hex("5B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 02 05 03 01 1B 02 FF"
                               " 00 00 00 00 00 00 00 00");
        // Only the count changes between the rows. With two groups, the last eight bytes of the
        // table lie past the entries and must be ignored.
        table[1] = char(r.groups);
        images.setBytes(ImageKey{"COM1", 1, 0, 0}, BackupTable, table);
        Reports local;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        // The read length is the same for both rows: it is fixed and does not follow the group
        // count.
        EXPECT_EQ(images.readsOf(BackupTable).last().length, 4096);
        const auto settings = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)
                                  ->getInputSourceBackupInfo();
        EXPECT_TRUE(settings.getIsOpenBackup());
        ASSERT_EQ(settings.getBackupList().size(), r.groups);
        const auto g0 = settings.getBackupList()[0];
        EXPECT_EQ(g0.getSourceType(), 1);
        EXPECT_EQ(g0.getChannelNo(), 2);
        EXPECT_EQ(g0.getBackupType(), 5);
        EXPECT_EQ(g0.getBackupChannelNo(), r.backupNumber) << r.groups << " groups";
        // The second entry is 01 1B 02 FF. 1B is 27, which is refused as a main input and stored
        // as -1, and the FF after it reads as backup number 0.
        EXPECT_EQ(settings.getBackupList()[1].getChannelNo(), -1) << "main input 27 is out of range";
        EXPECT_EQ(settings.getBackupList()[1].getBackupChannelNo(), 0);
        EXPECT_TRUE(local.success(0));
    }
    expectNoLeak();
}

TEST_P(InputSettingsTest, BackupWriteWithAMismatchedCountFailsAndSendsNothing)
{
    DeviceControllerInputsourcebackup controller(DevControl::serverProxy(), PlainVersion);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, PlainVersion);
    auto settings = backup(true, {group(1, 0, 1, 1)});
    // The list holds one group but the count now says three. The controller must notice this
    // before it sends anything, and the caller still has to get an answer.
    settings.setBackupGroupCount(3);
    addControlData(device)->setInputSourceBackupInfo(settings);
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_FALSE(reports.success(0));
    EXPECT_TRUE(images.writesTo(BackupTable).isEmpty());
    expectNoLeak();
}

TEST_P(InputSettingsTest, Wg41BackupIsOneBytePerGroup)
{
    DeviceControllerInputsourcebackupWG41 controller(DevControl::serverProxy(), 1.0);
    const DeviceBaseInfo device = makeDevice("COM1", 2, Model, 1.0);
    addControlData(device)->setInputSourceBackupInfo(
        backup(true, {group(0, 0, 0, 0), group(0, 1, 0, 3), group(0, 2, 0, 4)}));
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported());
    // After the head comes one byte for each group, the backup number less one: 0, 3 and 4 become
    // FF, 02 and 03. The main input is not stored, since the position in the table gives it.
    EXPECT_EQ(lastWrite(BackupTable), hex("5B 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 02 03"));

    // What was written becomes what the device holds, under the key that reads use (port 0, card
    // 0).
    images.setBytes(ImageKey{"COM1", 2, 0, 0}, BackupTable, lastWrite(BackupTable));
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported(2));
    EXPECT_EQ(images.readsOf(BackupTable)[0].length, 256);
    const auto list = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)
                          ->getInputSourceBackupInfo().getBackupList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].getBackupChannelNo(), 0);
    // The main input number comes from the entry's position, so the second entry belongs to input
    // 1.
    EXPECT_EQ(list[1].getChannelNo(), 1);
    EXPECT_EQ(list[1].getBackupChannelNo(), 3);
    // The writer lets number 4 through, but the reader accepts numbers only up to the group count.
    // Writing and reading back therefore turns this 4 into 0.
    EXPECT_EQ(list[2].getBackupChannelNo(), 0) << "byte 3 names no group of three";
    expectNoLeak();
}

TEST_P(InputSettingsTest, CombinationCountIsCappedAndRegionsDecodeTheirSourceCodes)
{
    DeviceControllerInputSourceCombine controller(DevControl::serverProxy(), 2.4);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, PlainVersion);
    addControlData(device);
    const ImageKey key{"COM1", 1, 0, 0};
    // The first byte claims seven regions, more than the four the controller accepts.
    images.setBytes(key, CombineBase, hex("07 01 02 02 01 01 00 01"));
    // After source code E1 and group 3 come four 16-bit values, low byte first: x 0x0010 = 16, y
    // 0x0020 = 32, width 0x0780 = 1920 and height 0x0438 = 1080.
    images.setBytes(key, CombineRegions, hex("E1 03 10 00 20 00 80 07 38 04"));
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    const auto reads = images.readsOf(CombineRegions);
    ASSERT_EQ(reads.size(), 1);
    // 4 * 16 = 64: the read length follows the capped count. Seven regions would have asked for
    // 112 bytes.
    EXPECT_EQ(reads[0].length, 64);
    const auto combine =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getInputSourceCombine();
    EXPECT_EQ(combine.iCombineRegionCount(), 4);
    EXPECT_TRUE(combine.isUseCombineType());
    EXPECT_FALSE(combine.isCombineRegion2Enable());
    ASSERT_EQ(combine.listInputSourceRegion().size(), 4);
    const auto r0 = combine.listInputSourceRegion()[0];
    // E1 splits into a source type and the input number 1, and the write below has to join them
    // into E1 again.
    EXPECT_EQ(r0.getEInputSourceType(), INPUT_OPT_MOSAIC);
    EXPECT_EQ(r0.getIInputSourceNo(), 1);
    EXPECT_EQ(r0.getIGroupNo(), 3);
    EXPECT_EQ(r0.getLocation(), QPoint(16, 32));
    EXPECT_EQ(r0.getSize(), QSize(1920, 1080));
    EXPECT_TRUE(reports.success(0));

    // The combination just read goes back as 16 + 16 * 4 bytes.
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported(2));
    const QByteArray payload = lastWrite(CombineBase);
    ASSERT_EQ(payload.size(), 80);
    // The header goes back with the capped count 04 instead of the 07 the device reported; its
    // other bytes are unchanged.
    EXPECT_EQ(payload.left(16), hex("04 01 02 02 01 01 00 01 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(payload.mid(16, 16), hex("E1 03 10 00 20 00 80 07 38 04 00 00 00 00 00 00"));
    expectNoLeak();
}

TEST_P(InputSettingsTest, CombinationWithoutRegionsIsACompleteReadAndAnEmptyWriteAnswers)
{
    DeviceControllerInputSourceCombine controller(DevControl::serverProxy(), 2.4);
    const DeviceBaseInfo a = makeDevice("COM1", 1, Model, PlainVersion);
    const DeviceBaseInfo b = makeDevice("COM1", 2, Model, PlainVersion);
    addControlData(a);
    addControlData(b);
    // No register bytes are set for either device, so neither reports a region. The read must then
    // finish without asking for the region table.
    controller.setDevDataList({a, b});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 2);
    EXPECT_TRUE(images.readsOf(CombineRegions).isEmpty());

    // Nothing to write is nothing set: each device answers as failed, and an empty
    // combination never goes out (it would clear what the device holds).
    controller.setDevDataList({a, b});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported(2));
    EXPECT_FALSE(reports.success(1));
    // A refused write still gives one result for each device, so a caller counting answers is not
    // left waiting.
    ASSERT_EQ(reports.results(1).size(), 2);
    for (const auto &r : reports.results(1))
        EXPECT_FALSE(r.success);
    EXPECT_TRUE(images.writesTo(CombineBase).isEmpty());
    expectNoLeak();
}

TEST_P(InputSettingsTest, HdrInBothLayouts)
{
    // The controller has one version, but the layout is chosen for each device: version 2.0 gets
    // the first layout and version 6.5 the new one, within the same batch.
    DeviceControllerHDRset controller(DevControl::serverProxy(), 2.2);
    const DeviceBaseInfo first = makeDevice("COM1", 1, Model, PlainVersion);
    const DeviceBaseInfo newer = makeDevice("COM1", 2, Model, NewHdrVersion);
    auto *c1 = addControlData(first);
    c1->setIsHDRswitch(true);
    c1->setScreenPeakLight(1000);
    c1->setAmbientLight(30);
    c1->setLowgrayAdjustmentValue(15);
    c1->setHighLightAdjustValue(20);
    StateModel::hdrInfo hdr;
    StateModel::hdrAllPara set;
    set.colorArea = 3;
    set.eotfValue = 2.2f;
    set.pqMode = 1;
    set.screenValue = 1000;
    set.maxCllValue = 4000;
    set.envValue = 30;
    set.lowGrawValue = 15;
    set.highLightValue = 0;
    hdr.setAutoPara(set);
    // The second set differs from the first in the colour area alone, so that byte tells the two
    // apart in the written record.
    set.colorArea = 4;
    hdr.setLowGrawPara(set);
    addControlData(newer)->setHdrInfo(hdr);

    controller.setDevDataList({first, newer});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    ASSERT_EQ(images.writesTo(HdrFirst).size(), 1) << "each device gets its own layout only";
    ASSERT_EQ(images.writesTo(HdrNew).size(), 1);
    EXPECT_EQ(images.writesTo(HdrFirst)[0].key.destination, 1);
    // 58 means on, E8 03 is 1000 low byte first and 1E is 30. After 19 zeros, 0F (15) and 14 (20)
    // land at bytes 23 and 24 of a 25-byte record.
    EXPECT_EQ(lastWrite(HdrFirst), hex("58 E8 03 1E") + QByteArray(19, '\0') + hex("0F 14"));
    const QByteArray record = lastWrite(HdrNew);
    ASSERT_EQ(record.size(), 256);
    // The automatic set starts at byte 16. Colour area 3 is written as 07 and the gamma 2.2 as 220
    // = DC. The 16-bit values follow low byte first: E8 03 is 1000, A0 0F is 4000, 1E 00 is 30 and
    // 0F 00 is 15.
    EXPECT_EQ(record.mid(16, 14), hex("07 DC 00 01 E8 03 A0 0F 1E 00 0F 00 00 00"));
    // The low grey set starts 32 bytes after the automatic one, and its colour area 4 is written
    // as 09. The codes are not the model's own numbers, so both directions need the same mapping.
    EXPECT_EQ(quint8(record.at(48)), 9);
    EXPECT_EQ(record.mid(1, 15), QByteArray(15, '\0'));
    // 94 + 162 = 256, so this covers the record to its end.
    EXPECT_EQ(record.mid(94), QByteArray(162, '\0'));

    // Read back what was written: gamma and colour areas survive.
    images.setBytes(ImageKey{"COM1", 2, 0, 0}, HdrNew, record);
    // The first device's bytes are changed before the read: the switch byte is 01 instead of 58.
    // Any value but 58 would not do as "on", while the brightness values behind it are still
    // taken.
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, HdrFirst, hex("01 E8 03 1E") + QByteArray(19, '\0') + hex("0F 14"));
    controller.setDevDataList({first, newer});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported(2));
    auto *model = StateModel::DeviceControlDataModel::getInstance();
    const auto back = model->findDeviceControlData(newer)->getHdrInfo();
    EXPECT_EQ(back.getAutoPara().colorArea, 3);
    // The gamma has passed through a whole number and back, so it is compared with float tolerance
    // rather than bit for bit.
    EXPECT_FLOAT_EQ(back.getAutoPara().eotfValue, 2.2f);
    EXPECT_EQ(back.getAutoPara().maxCllValue, 4000);
    EXPECT_EQ(back.getLowGrawPara().colorArea, 4);
    EXPECT_FALSE(model->findDeviceControlData(first)->getIsHDRswitch()) << "0x01 is not 0x58";
    EXPECT_EQ(model->findDeviceControlData(first)->getHighLightAdjustValue(), 20);
    EXPECT_EQ(images.readsOf(HdrNew)[0].timeout, 10000);
    expectNoLeak();
}

TEST_P(InputSettingsTest, ThreeDWritesEachSettingToItsRegister)
{
    struct Row
    {
        int subCmd;
        quint32 address;
        QByteArray bytes;
        // Port and card are part of the check because the last two settings are addressed
        // differently from the first four.
        int port;
        int card;
    };
    // The right eye positions and the delay are not set below, so their defaults go out, low byte
    // first. C0 03 1C 02 is 960 and 540. F8 59 0D is 0x0D59F8 = 875000, the default delay 7000
    // times 125.
    const Row rows[] = {
        {13, 0x02000039, hex("A8"), 0, 0},       {14, 0x02000042, hex("08"), 0, 0},
        {15, 0x02000041, hex("32"), 0, 0},       {16, 0x02000089, hex("C0 03 1C 02"), 0, 0},
        {17, 0x02000001, hex("01"), 0xFF, 0xFFFF}, {18, 0x02000002, hex("F8 59 0D"), 0xFF, 0xFFFF},
    };
    StateModel::t3DInfo info;
    info.set3DSwitch(true);
    info.setSourceType(StateModel::t3DInfo::SOURCE_TOP_BOTTOM);
    info.setThirdEmitter(true);
    DeviceController3Dset controller(DevControl::serverProxy(), 2.4);
    const DeviceBaseInfo a = makeDevice("COM1", 1, Model, PlainVersion);
    const DeviceBaseInfo b = makeDevice("COM1", 2, Model, PlainVersion);
    addControlData(a)->set3DInfo(info);
    addControlData(b)->set3DInfo(info);
    // Reports add up over all the rows, so the number to wait for grows by one with each write.
    int batches = 0;
    for (const Row &r : rows) {
        controller.setDevDataList({a, b});
        controller.writeDeviceInfo(r.subCmd);
        ASSERT_TRUE(reported(++batches));
        const auto writes = images.writesTo(r.address);
        // Each setting has a register that no other row uses, so exactly two writes are found
        // there, one for each device.
        ASSERT_EQ(writes.size(), 2) << r.subCmd;
        EXPECT_EQ(writes[0].data, r.bytes) << r.subCmd;
        EXPECT_EQ(writes[0].key, (ImageKey{"COM1", 1, r.port, r.card})) << r.subCmd;
        EXPECT_EQ(reports.results(batches - 1).size(), 2);
    }
    controller.setDevDataList({a, b});
    // No row uses 40. The controller has no register for it but must still report, or the caller
    // would wait without end.
    controller.writeDeviceInfo(40);
    ASSERT_TRUE(reported(++batches)) << "an unknown setting still answers";
    expectNoLeak();
}

// The writes take the shared 3D codecs' bytes, also for a value outside the choices; a
// read from one setting on keeps what the record holds for the settings before it.
TEST_P(InputSettingsTest, ThreeDSettingsGoThroughTheSharedCodecsAndAReadCanStartAtOneSetting)
{
    DeviceController3Dset controller(DevControl::serverProxy(), 2.4);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, PlainVersion);
    StateModel::t3DInfo held;
    held.set3DSwitch(true);
    held.setSourceType(StateModel::t3DInfo::SourceType(7));
    held.setRightEyePosition(100);
    addControlData(device)->set3DInfo(held);
    controller.setDevDataList({device});
    controller.writeDeviceInfo(14);
    ASSERT_TRUE(reported());
    QByteArray codec;
    // The expected byte is taken from the shared codec instead of being written out, so the test
    // holds the controller to the codec even for source type 7. The register gets the first of the
    // codec's bytes.
    OrinCommonTransform::t3DModelToBytes(held, &codec);
    ASSERT_EQ(images.writesTo(0x02000042).size(), 1);
    EXPECT_EQ(images.writesTo(0x02000042).at(0).data, codec.left(1));

    const ImageKey key{"COM1", 1, 0, 0};
    images.setBytes(key, 0x02000001, hex("01"));
    // E8 03 00 is 1000, low byte first. Divided by 125 it gives the delay of 8 checked below.
    images.setBytes(key, 0x02000002, hex("E8 03 00"));
    controller.setDevDataList({device});
    // Starts the chain at the emitter register, so only the emitter and the delay are fetched.
    controller.read3DThridEmiter(device);
    ASSERT_TRUE(reported(2));
    EXPECT_TRUE(reports.success(1));
    EXPECT_TRUE(images.readsOf(0x02000039).isEmpty()) << "the switch is not read again";
    const auto info = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->get3DInfo();
    EXPECT_TRUE(info.get3DSwitch());
    // The right eye position is not read this time. The 100 can only come from the record held
    // before, so the result was built on that record and not on defaults.
    EXPECT_EQ(info.getRightEyePosition(), 100);
    EXPECT_TRUE(info.getThirdEmitter());
    EXPECT_EQ(info.getSignalDelayTime(), 8);
    expectNoLeak();
}

TEST_P(InputSettingsTest, ThreeDReadStoresOnceAndABrokenChainKeepsTheEarlierRecord)
{
    DeviceController3Dset controller(DevControl::serverProxy(), 2.4);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, PlainVersion);
    StateModel::t3DInfo earlier;
    // 1234 is not the default delay, so it shows whether the earlier record survived.
    earlier.setSignalDelayTime(1234);
    earlier.set3DSwitch(true);
    addControlData(device)->set3DInfo(earlier);
    const ImageKey key{"COM1", 1, 0, 0};
    images.setBytes(key, 0x02000039, hex("28"));
    images.setBytes(key, 0x02000042, hex("18"));
    images.setBytes(key, 0x02000089, hex("00 01 00 02"));
    // The error strikes the third step of the chain, after the switch and the source type have
    // already been read. It applies once, so the second read gets past this register.
    images.setFault(0x02000041, RegisterImageResponder::Fault::AckError, 1);

    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_FALSE(reports.success(0));
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    // The two good replies before the error must not reach the model: a record made half of new
    // and half of old values would be worse than the old one.
    EXPECT_EQ(control->get3DInfo().getSignalDelayTime(), 1234);
    EXPECT_TRUE(control->get3DInfo().get3DSwitch());
    // The chain stops at the failed step, so the positions that come after it are never requested.
    EXPECT_TRUE(images.readsOf(0x02000089).isEmpty());

    // Whole chain; no device type 4 behind the emitter register: still a good read.
    images.setFault(0x02000001, RegisterImageResponder::Fault::AckError, 1);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported(2));
    EXPECT_TRUE(reports.success(1));
    const auto info = control->get3DInfo();
    EXPECT_FALSE(info.get3DSwitch());
    EXPECT_EQ(info.getSourceType(), StateModel::t3DInfo::SOURCE_FRONT_BACK);
    EXPECT_EQ(info.getEyeFirst(), StateModel::t3DInfo::EYE_FIRST_OTHER);
    // The positions are 16-bit, low byte first: 00 01 is 256 and 00 02 is 512.
    EXPECT_EQ(info.getRightEyePosition(), 256);
    EXPECT_EQ(info.getRightEyePositionBottom(), 512);
    // The delay is the default 7000 and not the earlier 1234: a full read builds a new record from
    // defaults and replaces the old one whole.
    EXPECT_EQ(info.getSignalDelayTime(), 7000) << "settings past the failed step keep their defaults";
    expectNoLeak();
}

// The chain's replies were read up to byte 10 whatever their length: a short chain read
// past its bytes. Settings whose bytes are missing now keep their defaults.
TEST(ThreeDReplies, ASettingIsTakenOnlyWhenItsBytesAreThere)
{
    // The defaults come from an empty record, so the cases stay right if those values change.
    const StateModel::t3DInfo defaults;
    struct Case
    {
        const char *replies;
        // How many steps of the chain were answered. It limits what is decoded even when more
        // bytes are present.
        int steps;
        bool on;
        StateModel::t3DInfo::SourceType source;
        int rightEye;
        int delay;
    };
    // The replies are joined in chain order: switch at byte 0, source at 1, right eye from 3,
    // emitter at 7 and delay at 8 to 10. Ten bytes lack the last delay byte, so the delay stays at
    // its default; with the eleventh, E8 03 00 gives 1000 / 125 = 8. The last case has all eleven
    // bytes but two steps, so only the switch and the source are taken.
    const Case cases[] = {
        {"", 6, defaults.get3DSwitch(), defaults.getSourceType(), defaults.getRightEyePosition(),
         defaults.getSignalDelayTime()},
        {"29 18", 6, true, StateModel::t3DInfo::SOURCE_FRONT_BACK, defaults.getRightEyePosition(),
         defaults.getSignalDelayTime()},
        {"28 08 32 10 00 20 00 01 e8 03", 6, false, StateModel::t3DInfo::SOURCE_TOP_BOTTOM, 16,
         defaults.getSignalDelayTime()},
        {"28 08 32 10 00 20 00 01 e8 03 00", 6, false, StateModel::t3DInfo::SOURCE_TOP_BOTTOM, 16, 8},
        {"28 08 32 10 00 20 00 01 e8 03 00", 2, false, StateModel::t3DInfo::SOURCE_TOP_BOTTOM,
         defaults.getRightEyePosition(), defaults.getSignalDelayTime()},
    };
    for (const Case &c : cases) {
        // The decoder is a static function, so this test needs no proxy, device or completion
        // mode.
        const StateModel::t3DInfo info = DeviceController3Dset::fromReplies(QByteArray::fromHex(c.replies), c.steps);
        EXPECT_EQ(info.get3DSwitch(), c.on) << c.replies;
        EXPECT_EQ(info.getSourceType(), c.source) << c.replies;
        EXPECT_EQ(info.getRightEyePosition(), c.rightEye) << c.replies;
        EXPECT_EQ(info.getSignalDelayTime(), c.delay) << c.replies;
    }
}

// Every TEST_P above runs once with completions on a worker thread and once with them posted to
// the caller. The plain ThreeDReplies test is not part of this and runs once.
INSTANTIATE_TEST_SUITE_P(BothModes, InputSettingsTest,
                         ::testing::Values(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread,
                                           LumeoTest::FakeZelServerProxy::CompletionMode::PostedToCaller),
                         DevControlTest::modeName);
