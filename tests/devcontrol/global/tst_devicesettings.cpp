// Network, time table, U-disk playback, prompter and take level: the bytes an
// operator's settings become on the device, and what a read leaves in the models.

#include "globaltestsupport.h"

#include <devicecontrollernetwork.h>
#include <devicecontrollerprompter.h>
#include <devicecontrollertakelevelset.h>
#include <devicecontrollertimetableofscenes.h>
#include <devicecontrollerudiskparas.h>

#include <QDateTime>

using namespace DevControlTest;
using namespace GlobalTest;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

// Stores a device's settings with setControl, runs one command with run, and leaves the test to
// compare the register writes or the models. Image records and faults stay in place between
// commands of a test until they are cleared.
class DeviceSettings : public GlobalFixture
{
protected:
    // Runs one command and waits for its single report.
    template <class Controller>
    void run(Controller &c, const QList<DeviceBaseInfo> &devices, bool write, int sub, Reports &reports)
    {
        c.setDevDataList(devices);
        if (write)
            c.writeDeviceInfo(sub);
        else
            c.readDeviceInfo(sub);
        // The wait is for a count of exactly one, so each call needs a fresh Reports object. A
        // failed wait leaves only this helper, not the test.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    }

    void setControl(const DeviceBaseInfo &dev, std::function<void(StateModel::DeviceControlData &)> fill)
    {
        // The record starts from defaults and replaces the stored one, so only what fill sets
        // differs from a new device.
        StateModel::DeviceControlData data;
        fill(data);
        StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(dev);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    }
};

// The address and the mask take one 16-bit word per part, low byte first: C0 00 A8 00 01 00 14 00
// is 192.168.1.20. The gateway is packed into four bytes, C0 A8 01 01, and the DHCP field follows
// at byte 20, holding A8 for on.
const QByteArray kNetworkBlock = QByteArray::fromHex("C000A80001001400FF00FF00FF000000C0A80101A8000000");

} // namespace

TEST_P(DeviceSettings, NetworkBlockBothWaysEmptyAddressIsZeroAndNonIPv4IsRefused)
{
    const DeviceBaseInfo a = makeDevice("COM1", 1);
    const DeviceBaseInfo b = makeDevice("COM1", 2);
    StateModel::NetParamter net(QHostAddress("192.168.1.20"), QHostAddress("192.168.1.1"),
                                QHostAddress("255.255.255.0"), true);
    StateModel::NetParamter v6(QHostAddress("fe80::1"), QHostAddress("192.168.1.1"), QHostAddress("255.255.255.0"),
                               false);
    setControl(a, [&](StateModel::DeviceControlData &d) { d.setNetParamter(net); });
    setControl(b, [&](StateModel::DeviceControlData &d) { d.setNetParamter(v6); });
    DeviceControllerNetWork controller(DevControl::serverProxy(), 2.0);
    {
        Reports reports;
        run(controller, {a, b}, true, 0, reports);
        // Only the first device is written. The IPv6 address of the second cannot be put into the
        // block, so that device gets a failed result without a write, and the command as a whole
        // fails.
        ASSERT_EQ(images.writesTo(0x13000006).size(), 1);
        EXPECT_EQ(images.writesTo(0x13000006).at(0).key.destination, 1);
        EXPECT_EQ(images.writesTo(0x13000006).at(0).data.toHex(' '), kNetworkBlock.toHex(' '));
        EXPECT_FALSE(reports.success(0));
        EXPECT_EQ(reports.results(0).size(), 2);
    }
    {
        // Read back: high bytes of the words ignored, 0x01 is DHCP off.
        QByteArray reply = kNetworkBlock;
        reply[1] = char(0x77);
        reply[20] = char(0x01);
        // Device b still has fe80::1 in its record, so the IPv4 address found below can only have
        // come from this read.
        images.setBytes(ImageKey{"COM1", 2, 0, 0}, 0x13000006, reply);
        Reports reports;
        run(controller, {b}, false, 0, reports);
        EXPECT_TRUE(reports.success(0));
        EXPECT_EQ(netOf(b).getIP().toString(), "192.168.1.20");
        EXPECT_EQ(netOf(b).getMask().toString(), "255.255.255.0");
        EXPECT_EQ(netOf(b).getGateway().toString(), "192.168.1.1");
        EXPECT_FALSE(netOf(b).getIsDhcp());
    }
    {
        // A reply spoiled by the fault must fail the read, with the stored gateway left as it was.
        images.setFault(0x13000006, RegisterImageResponder::Fault::OneLong);
        Reports reports;
        run(controller, {a}, false, 0, reports);
        EXPECT_FALSE(reports.success(0));
        EXPECT_EQ(netOf(a).getGateway().toString(), "192.168.1.1");
    }
    {
        // An empty gateway is no other address family: it is written as 0.0.0.0.
        images.clearFaults();
        StateModel::NetParamter noGateway(QHostAddress("192.168.1.20"), QHostAddress(),
                                          QHostAddress("255.255.255.0"), false);
        setControl(a, [&](StateModel::DeviceControlData &d) { d.setNetParamter(noGateway); });
        // Writes from the earlier blocks are still recorded, so the new one is counted relative to
        // them.
        const int before = images.writesTo(0x13000006).size();
        Reports reports;
        run(controller, {a}, true, 0, reports);
        EXPECT_TRUE(reports.success(0));
        ASSERT_EQ(images.writesTo(0x13000006).size(), before + 1);
        // DHCP off is written as 0 at byte 20, whereas the read above also took 0x01 for off.
        EXPECT_EQ(images.writesTo(0x13000006).last().data.toHex(' '),
                  QByteArray::fromHex("C000A80001001400FF00FF00FF0000000000000000000000").toHex(' '));
    }
    expectNoLeakedTokens();
}

TEST_P(DeviceSettings, TimeTableOfThreeEntriesAndTheCentury)
{
    const DeviceBaseInfo dev = makeDevice("COM1", 1);
    StateModel::TimeTableOfScenes table;
    table.setIsEnableTimeTable(true);
    table.setCurrentDate(QDateTime(QDate(2024, 3, 14), QTime(9, 5, 7)));
    // The date of an entry does not reach the device: the block has room for the hour, minute and
    // second of each entry only.
    const QDate today = QDate::currentDate();
    table.setListPlayTimeOfScenes({StateModel::PlayTimeOfScenes(2, QDateTime(today, QTime(8, 30, 0))),
                                   StateModel::PlayTimeOfScenes(5, QDateTime(today, QTime(12, 0, 15))),
                                   StateModel::PlayTimeOfScenes(1, QDateTime(today, QTime(18, 45, 30)))});
    const QByteArray b = DeviceControllerTimeTableOfScenes::tableToBytes(table);
    // The block is 32 bytes of header, 32 pairs of hour and minute, 32 scene numbers and 32
    // seconds: 32 + 64 + 32 + 32 = 160. One entry is therefore spread over three areas with the
    // same index.
    ASSERT_EQ(b.size(), 160);
    EXPECT_EQ(quint8(b.at(0)), 0x5B);
    EXPECT_EQ(quint8(b.at(1)), 3);
    // The clock is in BCD: year without century, month, day, weekday, hour, minute, second. 14
    // March 2024 is a Thursday, which is weekday 4 in Qt.
    EXPECT_EQ(b.mid(2, 7).toHex(' '), "24 03 14 04 09 05 07");
    EXPECT_EQ(b.mid(32, 6).toHex(' '), "08 30 12 00 18 45");
    // Unused places are filled with 0xFF. Three entries take 6 of the 64 hour and minute bytes,
    // which leaves 58, and 3 of the 32 bytes in each of the other areas, which leaves 29.
    EXPECT_EQ(b.mid(38, 58), QByteArray(58, char(0xFF)));
    EXPECT_EQ(b.mid(96, 3).toHex(' '), "02 05 01");
    EXPECT_EQ(b.mid(99, 29), QByteArray(29, char(0xFF)));
    EXPECT_EQ(b.mid(128, 3).toHex(' '), "00 15 30");
    EXPECT_EQ(b.mid(131, 29), QByteArray(29, char(0xFF)));

    struct Year
    {
        int year;
        quint8 sent;
        int readBack;
    };
    // Only two digits of the year are sent, and the read adds 2000. 2099 comes back unchanged,
    // while 2100 is sent as 00 and comes back as 2000.
    for (const Year y : {Year{2099, 0x99, 2099}, Year{2100, 0x00, 2000}}) {
        SCOPED_TRACE(y.year);
        table.setCurrentDate(QDateTime(QDate(y.year, 1, 2), QTime(3, 4, 5)));
        const QByteArray block = DeviceControllerTimeTableOfScenes::tableToBytes(table);
        EXPECT_EQ(quint8(block.at(2)), y.sent);
        StateModel::TimeTableOfScenes back;
        ASSERT_TRUE(DeviceControllerTimeTableOfScenes::bytesToTable(block, &back));
        EXPECT_EQ(back.currentDate().date().year(), y.readBack);
        QList<StateModel::PlayTimeOfScenes> entries;
        back.getListPlayTimeOfScenes(entries);
        ASSERT_EQ(entries.size(), 3);
        EXPECT_EQ(entries.at(1).getSceneNo(), 5);
        EXPECT_EQ(entries.at(1).playTime().time(), QTime(12, 0, 15));
    }

    // Through the device: the block written, then read back into the model.
    table.setCurrentDate(QDateTime(QDate(2024, 3, 14), QTime(9, 5, 7)));
    // This flag is a request that goes with a write, as byte 9 of the block. It was true in the
    // model before the read and is false after it, so a table just read does not ask for the clock
    // to be set again.
    table.setIsSetTime(true);
    setControl(dev, [&](StateModel::DeviceControlData &d) { d.setTimeTableOfScenes(table); });
    DeviceControllerTimeTableOfScenes controller(DevControl::serverProxy(), 2.0);
    Reports w;
    run(controller, {dev}, true, 0, w);
    EXPECT_TRUE(w.success(0));
    ASSERT_EQ(images.writesTo(0x13110000).size(), 1);
    EXPECT_EQ(quint8(images.writesTo(0x13110000).at(0).data.at(9)), 1);
    Reports r;
    run(controller, {dev}, false, 0, r);
    EXPECT_TRUE(r.success(0));
    StateModel::TimeTableOfScenes stored;
    controlData(dev)->getTimeTableOfScenes(stored);
    EXPECT_TRUE(stored.getIsEnableTimeTable());
    EXPECT_FALSE(stored.getIsSetTime());
    EXPECT_EQ(stored.currentDate().date(), QDate(2024, 3, 14));
    expectNoLeakedTokens();
}

TEST_P(DeviceSettings, TimeTableHoldsAtMost32EntriesBothWaysAndTakesBytesThatAreNoBcd)
{
    QList<StateModel::PlayTimeOfScenes> many;
    // One entry more than the block can hold; the last one is dropped, and the count byte says 32.
    for (int i = 0; i < 33; ++i)
        many.append(StateModel::PlayTimeOfScenes(i, QDateTime(QDate::currentDate(), QTime(1, 2, 3))));
    StateModel::TimeTableOfScenes table;
    table.setCurrentDate(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)));
    table.setListPlayTimeOfScenes(many);
    const QByteArray b = DeviceControllerTimeTableOfScenes::tableToBytes(table);
    ASSERT_EQ(b.size(), 160);
    EXPECT_EQ(quint8(b.at(1)), 32);
    // Scene numbers are plain binary, unlike the times: 31 is stored as 0x1F, not as 0x31.
    EXPECT_EQ(quint8(b.at(127)), 31); // scene of entry 31, the last
    EXPECT_EQ(quint8(b.at(159)), 0x03);

    QByteArray reply = b;
    // Taken literally, this count would put the scene of the last entry at 96 + 199, beyond the
    // 160 bytes of the block. The reader has to stop at 32.
    reply[1] = char(200); // a count the block cannot hold
    StateModel::TimeTableOfScenes back;
    ASSERT_TRUE(DeviceControllerTimeTableOfScenes::bytesToTable(reply, &back));
    QList<StateModel::PlayTimeOfScenes> entries;
    back.getListPlayTimeOfScenes(entries);
    EXPECT_EQ(entries.size(), 32);

    // A device whose clock was never set (0xFF) and bytes that are no BCD: converted as
    // they come, and the read is the device's table.
    const DeviceBaseInfo dev = makeDevice("COM1", 1);
    // The stored table is enabled and the reply is not, so the flag shows afterwards whether the
    // read replaced the record.
    StateModel::TimeTableOfScenes kept;
    kept.setIsEnableTimeTable(true);
    setControl(dev, [&](StateModel::DeviceControlData &d) { d.setTimeTableOfScenes(kept); });
    reply[0] = char(0x00);
    reply[1] = char(1);
    // By the same conversion 0xFF gives 15 x 10 + 15 = 165, which is no month or day, so the date
    // ends up invalid without the read failing.
    for (int i = 2; i <= 8; ++i)
        reply[i] = char(0xFF);
    reply[32] = char(0x1A); // 1 x 10 + 10: hour 20
    // Bytes 33, 96 and 128 are the minute, scene and second of entry 0. Together with the hour
    // from byte 32 they give scene 9 at 20:05:07.
    reply[33] = char(0x05);
    reply[96] = char(9);
    reply[128] = char(0x07);
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, 0x13110000, reply);
    DeviceControllerTimeTableOfScenes controller(DevControl::serverProxy(), 2.0);
    Reports r;
    run(controller, {dev}, false, 0, r);
    EXPECT_TRUE(r.success(0));
    StateModel::TimeTableOfScenes stored;
    controlData(dev)->getTimeTableOfScenes(stored);
    EXPECT_FALSE(stored.getIsEnableTimeTable()) << "the stored table was replaced";
    EXPECT_FALSE(stored.currentDate().date().isValid());
    // The list still holds the 32 entries from above, so it is emptied before the next table is
    // fetched into it.
    entries.clear();
    stored.getListPlayTimeOfScenes(entries);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.at(0).getSceneNo(), 9);
    EXPECT_EQ(entries.at(0).playTime().time(), QTime(20, 5, 7));
    expectNoLeakedTokens();
}

TEST_P(DeviceSettings, UDiskSettingsOneByteEachAndTheStateRead)
{
    const DeviceBaseInfo dev = makeDevice("COM1", 1, kModel, 1.1);
    StateModel::UDiskParas record;
    record.setPlayState(2);
    record.setVolumeState(true);
    record.setDiskPlayRoundMode(3);
    record.setIsFrontInterface(true);
    // A negative volume is sent as its low byte, so -1 becomes 0xFF, and the state read further
    // down turns 0xFF back into -1.
    record.setVolume(-1);
    setControl(dev, [&](StateModel::DeviceControlData &d) { d.setUDiskParas(record); });
    struct Case
    {
        int sub;
        quint32 reg;
        quint8 byte;
    };
    DeviceControllerUDiskParas controller(DevControl::serverProxy(), 1.1);
    // Each sub-command writes a single byte of the record to its own register. The front interface
    // is inverted on the way: true is sent as 0.
    for (const Case c : {Case{0, 0x02200100, 2}, Case{1, 0x02200110, 1}, Case{2, 0x02200114, 3},
                         Case{3, 0x02200115, 0x00}, Case{4, 0x02200111, 0xFF}}) {
        SCOPED_TRACE(c.sub);
        // Clearing the records first lets the size check below count the writes of this
        // sub-command alone.
        images.clearRecords();
        Reports reports;
        run(controller, {dev}, true, c.sub, reports);
        EXPECT_TRUE(reports.success(0));
        ASSERT_EQ(images.writes().size(), 1);
        EXPECT_EQ(images.writes().at(0).address, c.reg);
        EXPECT_EQ(images.writes().at(0).data.toHex(), QByteArray(1, char(c.byte)).toHex());
    }
    {
        // The front port off is sent as 1; a sub-command without a setting fails.
        record.setIsFrontInterface(false);
        setControl(dev, [&](StateModel::DeviceControlData &d) { d.setUDiskParas(record); });
        images.clearRecords();
        Reports reports;
        run(controller, {dev}, true, 3, reports);
        EXPECT_EQ(images.writes().at(0).data.toHex(), "01");
        images.clearRecords();
        Reports none;
        // Sub-command 5 has no setting behind it. It still produces one report, which run waits
        // for, but that report is a failure and no register is touched.
        run(controller, {dev}, true, 5, none);
        EXPECT_FALSE(none.success(0));
        EXPECT_TRUE(images.writes().isEmpty());
    }
    {
        // Play state is at byte 0, volume state at byte 15 and volume at byte 16. Byte 20 is the
        // front interface, where 1 reads as true although a write sends 0 for true. The record
        // stored before had play state 2 and the front interface off, so those two values show
        // that the read took effect.
        QByteArray state(22, '\0');
        state[0] = char(1);
        state[15] = char(2);
        state[16] = char(0xFF);
        state[20] = char(1);
        images.setBytes(ImageKey{"COM1", 1, 0, 0}, 0x02200040, state);
        Reports reports;
        run(controller, {dev}, false, 0, reports);
        EXPECT_TRUE(reports.success(0));
        StateModel::UDiskParas back;
        controlData(dev)->getUDiskParas(back);
        EXPECT_EQ(back.playState(), 1);
        EXPECT_TRUE(back.getVolumeState());
        EXPECT_EQ(back.getVolume(), -1);
        EXPECT_TRUE(back.getIsFrontInterface());
    }
    {
        // One device failing and the last succeeding still fails the command.
        const DeviceBaseInfo other = makeDevice("COM2", 1, kModel, 1.1);
        setControl(other, [&](StateModel::DeviceControlData &d) { d.setUDiskParas(record); });
        // The fault is tied to COM2, and that device comes first in the list. A result that simply
        // kept the last answer would report success here.
        images.setFault(ImageKey{"COM2", 1, 0, 0}, 0x02200100, RegisterImageResponder::Fault::TimeOut);
        Reports reports;
        run(controller, {other, dev}, true, 0, reports);
        EXPECT_FALSE(reports.success(0));
    }
    expectNoLeakedTokens();
}

TEST_P(DeviceSettings, PrompterWritesFortyEightBytesPerAuxWindow)
{
    const DeviceBaseInfo dev = makeDevice("COM1", 1);
    DeviceBaseInfo copy = dev;
    // The scene data must exist before the edit preset is fetched, because the loop uses the
    // returned pointer without a check.
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(copy, 16);
    auto window = [](int splice, int x) {
        StateModel::TeleprompterInfo w;
        w.setBIsSwitch(true);
        w.setWindowStartX(x);
        w.setAuxSplice(splice);
        // A width and a height with two different bytes each make the byte order visible and show
        // whether a value is really sent.
        w.setAuxCutWidth(0x1234);
        w.setAuxCutHeight(0x0102);
        return w;
    };
    DeviceControllerPrompter controller(DevControl::serverProxy(), 2.0);
    struct Case
    {
        QList<StateModel::TeleprompterInfo> windows;
        int length;
    };
    // An empty list still causes one write, with no data in it. The three windows have splice
    // values 0, 2 and 1, so both rules that depend on the splice are exercised.
    for (const Case &c : {Case{{}, 0}, Case{{window(1, 7)}, 48}, Case{{window(0, 1), window(2, 2), window(1, 300)}, 144}}) {
        SCOPED_TRACE(c.length);
        StateModel::ScenesDataModel::getInstance()
            ->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, dev, PRESET_EDIT_PVW)
            ->setAuxInfoList(c.windows);
        images.clearRecords();
        Reports reports;
        run(controller, {dev}, true, 0, reports);
        EXPECT_TRUE(reports.success(0));
        ASSERT_EQ(images.writesTo(0x13600010).size(), 1);
        const QByteArray data = images.writesTo(0x13600010).at(0).data;
        ASSERT_EQ(data.size(), c.length);
        for (int i = 0; i < c.windows.size(); ++i) {
            const QByteArray r = data.mid(48 * i, 48);
            // Any splice other than 0 sets this byte to 1, while the width below depends on the
            // splice being exactly 1. Splice 2 therefore gives 1 here and the smaller width.
            EXPECT_EQ(quint8(r.at(22)), c.windows.at(i).getAuxSplice() ? 1 : 0);
            // The width is not the window's 0x1234: the bytes are 0x4000 for splice 1 and 0x3000
            // otherwise, low byte first. The height is taken from the window, so 0x0102 appears as
            // 02 01.
            EXPECT_EQ(r.mid(27, 2).toHex(), c.windows.at(i).getAuxSplice() == 1 ? "0040" : "0030");
            EXPECT_EQ(r.mid(29, 2).toHex(), "0201");
            EXPECT_EQ(r.mid(31), QByteArray(17, '\0'));
        }
        if (c.length == 144) {
            // The third record starts at 96 and its start position at byte 5, in four bytes with
            // the low one first: 300 = 0x012C gives 2c 01 00 00.
            EXPECT_EQ(data.mid(96 + 5, 4).toHex(), "2c010000");
        }
    }
    {
        // A device without scene data was not written: it fails.
        Reports reports;
        run(controller, {makeDevice("COM9", 1)}, true, 0, reports);
        EXPECT_FALSE(reports.success(0));
    }
    expectNoLeakedTokens();
}

TEST_P(DeviceSettings, TakeLevelIsOneClampedBytePerDeviceAndReportsEachDevicesAnswer)
{
    const DeviceBaseInfo a = makeDevice("COM1", 1);
    const DeviceBaseInfo b = makeDevice("COM1", 2);
    // Only the second device refuses the register, so one batch has to carry a success and a
    // failure side by side.
    images.setFault(ImageKey{"COM1", 2, 0, 0}, 0x1300002E, RegisterImageResponder::Fault::AckError);
    DeviceControllerTakelevelset controller(DevControl::serverProxy(), 2.0);
    EXPECT_FALSE(controller.isNeedRefreshWhenStart());
    Reports reports;
    // The same Reports object collects the batches of all three levels, so this counter is both
    // the expected count and the index of the batch being checked.
    int batches = 0;
    // The level is passed in the place of the sub-command and clamped to 0..64: 300 is sent as 64
    // and -1 as 0.
    for (const int level : {64, 300, -1}) {
        SCOPED_TRACE(level);
        images.clearRecords();
        const int before = fake.completedCount();
        controller.setDevDataList({a, b});
        controller.writeDeviceInfo(level);
        // Both devices must have completed before the writes are counted. The report is awaited
        // separately below, since completion of the packages does not mean that it has arrived.
        ASSERT_TRUE(fake.waitForCompleted(before + 2));
        ASSERT_EQ(images.writesTo(0x1300002E).size(), 2);
        const quint8 expected = level < 0 ? 0 : 64;
        for (const auto &w : images.writesTo(0x1300002E)) {
            EXPECT_EQ(w.tag, "takeset");
            EXPECT_EQ(w.data.toHex(), QByteArray(1, char(expected)).toHex());
        }
        EXPECT_EQ(images.writesTo(0x1300002E).at(0).key.destination, 1);
        EXPECT_EQ(images.writesTo(0x1300002E).at(1).key.destination, 2);
        // One result batch a write: the first device took it, the second refused it.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == batches + 1; })) << reports.count();
        EXPECT_FALSE(reports.success(batches));
        // Keyed by connect ID, the results can be compared without relying on their order. That is
        // enough to tell the devices apart, as both are on COM1.
        QMap<int, bool> took;
        for (const StateModel::st_ResultData &r : reports.results(batches)) {
            EXPECT_EQ(r.dataType, CommonType::SYSMDL_DATA_TAKE_LEVEL);
            EXPECT_EQ(r.operationType, CommonType::SYSMDL_OPERATE_WRITE);
            took.insert(r.device.getConnectID(), r.success);
        }
        EXPECT_EQ(took, (QMap<int, bool>{{1, true}, {2, false}}));
        ++batches;
    }
    // The token check comes before the count, so anything the read may have started has time to
    // finish and a late report would be noticed.
    controller.readDeviceInfo(0);
    expectNoLeakedTokens();
    EXPECT_EQ(reports.count(), batches) << "a read of the controller reports nothing";
}

// Each test runs once with completions from a worker thread and once with completions posted to
// the caller. No test may expect a report to be there when the controller call returns; it has to
// wait for it.
INSTANTIATE_TEST_SUITE_P(Modes, DeviceSettings,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
