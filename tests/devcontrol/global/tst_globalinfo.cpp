// The global-info controllers on the threaded fake proxy with register images: what an
// operator's command writes to the device, what a global read leaves in the models,
// and the discrete writes of a selected group on several links.

#include "globaltestsupport.h"

#include <devicecontrollerglobalinfo.h>
#include <devicecontrollerglobalinfo_wg41.h>

#include <logcapture.h>
#include <qtwait.h>

using namespace DevControlTest;
using namespace GlobalTest;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

// A device record whose every written value is distinct from the defaults.
StateModel::GlobalInfo sampleGlobal()
{
    // The expected payloads in the tables further down are worked out by hand from these values,
    // so a change here has to be followed there. The work mode is kept at 0 because it decides
    // which register the effect and effect-time commands use; a case that needs mode 1 sets it on
    // its own copy.
    StateModel::GlobalInfo g;
    g.setIsEnableGenLock(true);
    g.setSeletedSource(2);
    g.setSyncOffset(0x0102);
    g.setChannelEffect(5);
    g.setTakeEffect(6);
    g.setDevWorkMode(0);
    g.setTakeCmdType(TakeCmdType(1));
    // Times go out as hundredths of a second, low byte first, with the rest cut off: 1.239 s is
    // 123.9, sent as 123, or 7B 00. Rounding to nearest would give 124 and 7C 00, which is why a
    // third decimal is used.
    g.setChannelSwitchTime(1.239);
    // In binary floating point 0.29 * 100 comes out just below 29, so a plain cast to an integer
    // would send 28. The expected bytes are 1D 00, that is 29, so the conversion has to absorb the
    // representation error and still cut 1.239 s down to 123.
    g.setBlackTime(0.29);
    g.setPresetSwitchTime(2.5);
    g.setPresetEffect(7);
    // Number and kind differ so that their order on the wire shows. The general controller sends
    // both, kind first (09 04), while the WG41 controller sends the number alone (04).
    StateModel::TestPattern p;
    p.number = 4;
    p.kind = 9;
    g.setTestModel(p);
    g.setTestSpeed(11);
    g.setTestLight(12);
    g.setTestSpace(13);
    g.setIsOffOSD(1);
    g.setTakeLevel(30);
    g.setSwapCmdData(3);
    g.setPgmpvwStatus(0x21);
    g.setIPvwPgmEditStatus(PRESET_EDIT_PGM);
    g.setDrawFrameEnable(true);
    g.setDrawFrameValue(5);
    g.setEmOutputModel(em_OutputModel(2));
    g.setRecoverType(0);
    // Follow lists are packed as a bit mask with the first entry in bit 0: {true, false, true}
    // becomes 1 + 4 = 05, and {false, true, true} on the next line becomes 2 + 4 = 06. Each mask
    // is sent as two bytes, low byte first.
    g.setFollowScene({true, false, true});
    g.setFollowScreenBlack({false, true, true});
    g.setOutPutAudioSelect(4);
    g.setOutputAudioVolume(70);
    // Device mode shares register 0x1300002C with the work mode and sits in the upper four bits,
    // so mode 1 is written as 0x10.
    g.setDeviceModel(DeviceMode(1));
    return g;
}

// One command and the single write it must cause. Here sub is the number passed to
// writeDeviceInfo, tag the label the request carries through the proxy, and notify the follow-up
// code in the device's result, where -1 means none.
struct Row
{
    const char *what;
    int sub;
    quint32 reg;
    QByteArray payload;
    int timeout;
    const char *tag;
    int notify;
};

// In the table below, the rows that expect a notify code other than -1 are exactly those whose
// request has its own tag instead of this one.
const char *kDefaultTag = "Set_VideoControlCommunicationData";

// Adds nothing to the base fixture; a class of its own gives these tests a separate suite name,
// which the instantiation at the end needs to run them in both completion modes.
class GlobalInfoWrites : public GlobalFixture
{
};

} // namespace

// Walks the single-request commands of the general controller on one 2.0 device and compares
// address, destination, payload, tag, timeout and result. Commands that take several requests on
// 2.0 (6, 8 and 11) are left to the multi-step test, because this one asserts exactly one write
// per row.
TEST_P(GlobalInfoWrites, EverySubCommandWritesItsRegisterAndReportsOnce)
{
    const DeviceBaseInfo dev = makeDevice("COM1", 3, kModel, 2.0);
    StateModel::NetParamter net;
    // DHCP lives in the network record, not in the global one, so it is passed separately. Being
    // on, it makes command 34 write 0xA8, the same "on" byte that draw frame and splice use.
    net.setIsDhcp(true);
    setControlData(dev, sampleGlobal(), 5, 6, &net);
    // The scene to delete is taken from a shared singleton instead of the device record, so it has
    // to be set before command 10 is issued.
    StateModel::ScenesDataModel::getInstance()->setDeleteScenesNo(1);

    // Some commands share a register and differ only in the byte: 4, 23 and 24 write 01, 00 and 02
    // to the take register, and 12 and 13 write 01 and 00 to the reset register. Others share one
    // by accident of layout, such as 15 and 29 on 0x13000004 with two bytes and one byte.
    // Comparing the address alone would therefore not tell such commands apart.
    const QList<Row> rows = {
        {"genlock", 1, 0x1300002A, bytes({0x01, 0x02}), 40000, kDefaultTag, -1},
        {"effect, work mode 0", 2, 0x13000001, bytes({0x05}), 40000, kDefaultTag, -1},
        {"work mode", 3, 0x1300002C, bytes({0x00}), 40000, "Set_VideoControlWriteWriteWorkMode", 10},
        {"take", 4, 0x1300002D, bytes({0x01}), 40000, kDefaultTag, -1},
        {"auto-save", 5, 0x13109000, bytes({0x01}), 800000, kDefaultTag, -1},
        {"new scene", 7, 0x13109002, bytes({0x01}), 800000, kDefaultTag, -1},
        {"load scene, PGM edit", 9, 0x13510101, bytes({0x06}), 800000, kDefaultTag, -1},
        {"delete scene 1", 10, 0x13109011, bytes({0x00}), 800000, kDefaultTag, -1},
        {"factory reset", 12, 0x01000002, bytes({0x01}), 800000, kDefaultTag, -1},
        {"factory reset keeping IP", 13, 0x01000002, bytes({0x00}), 800000, kDefaultTag, -1},
        {"test pattern, second first", 15, 0x13000004, bytes({0x09, 0x04}), 800000, kDefaultTag, -1},
        {"test speed", 16, 0x13000044, bytes({11}), 40000, kDefaultTag, -1},
        {"test light", 17, 0x13000042, bytes({12}), 40000, kDefaultTag, -1},
        {"test span", 18, 0x13000043, bytes({13}), 40000, kDefaultTag, -1},
        {"scene switch", 19, 0x13000020, bytes({0x05}), 800000, "Set_VideoControlWriteSceneSwitch", 0},
        {"effect time 1.239 s, 2.0 in mode 0", 20, 0x13000002, bytes({0x7B, 0x00}), 40000, kDefaultTag, -1},
        {"solidify", 21, 0x13100000, bytes({0x05}), 40000, kDefaultTag, -1},
        {"OSD", 22, 0x1300001F, bytes({0x01}), 40000, kDefaultTag, -1},
        {"take 0", 23, 0x1300002D, bytes({0x00}), 40000, kDefaultTag, -1},
        {"take 2", 24, 0x1300002D, bytes({0x02}), 40000, kDefaultTag, -1},
        {"take level, bytes kept", 25, 0x1300002E, bytes({0x00, 30, 0x01}), 40000, kDefaultTag, -1},
        {"swap", 28, 0x13000052, bytes({0x03}), 40000, kDefaultTag, -1},
        {"PGM/PVW status", 29, 0x13000004, bytes({0x21}), 40000, kDefaultTag, -1},
        {"edit target, now answered", 30, 0x13000050, bytes({0x01}), 800000, kDefaultTag, -1},
        {"DHCP on", 34, 0x1300001A, bytes({0xA8}), 40000, kDefaultTag, -1},
        {"draw frame", 35, 0x1300001B, bytes({0xA8, 0x05}), 40000, kDefaultTag, -1},
        {"output model", 38, 0x13000051, bytes({0x02}), 40000, "Set_WriteSwitchOutputDulinkSingleLink", 2},
        {"preset effect", 39, 0x13000096, bytes({0x07}), 40000, kDefaultTag, -1},
        {"preset time", 40, 0x13000097, bytes({0xFA, 0x00}), 40000, kDefaultTag, -1},
        {"black time 0.29 s is 29", 41, 0x13000033, bytes({0x1D, 0x00}), 40000, kDefaultTag, -1},
        {"AUX follows scene", 42, 0x13000099, bytes({0x05, 0x00}), 40000, kDefaultTag, -1},
        {"AUX follows black", 43, 0x1300009B, bytes({0x06, 0x00}), 40000, kDefaultTag, -1},
        {"audio source", 44, 0x1300009E, bytes({0x04}), 40000, kDefaultTag, -1},
        {"audio volume", 45, 0x1300009F, bytes({70}), 40000, kDefaultTag, -1},
        {"device mode 1", 46, 0x1300002C, bytes({0x10}), 40000, kDefaultTag, -1},
    };

    // One controller serves all rows on purpose: a tag, notify code or payload left over from one
    // command would show up as a mismatch in the next.
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The responder keeps accumulating writes, so without this the size check below would
        // count those of earlier rows too.
        images.clearRecords();
        Reports reports;
        // The target list is set again before every command, and the report collector is created
        // before that, so a reply that arrives quickly from the worker thread is still counted.
        controller.setDevDataList({dev});
        controller.writeDeviceInfo(row.sub);
        // The result arrives asynchronously in both completion modes. This has to be an ASSERT,
        // since the lines below index into the first report and the first write.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        const auto writes = images.writes();
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes.at(0).address, row.reg);
        EXPECT_EQ(writes.at(0).key.destination, 3);
        // Payloads are compared as hex text so that a mismatch prints readable bytes instead of
        // raw binary.
        EXPECT_EQ(writes.at(0).data.toHex(' '), row.payload.toHex(' '));
        EXPECT_EQ(writes.at(0).tag, QString::fromLatin1(row.tag));
        EXPECT_EQ(lastSent(fake).timeout, row.timeout);
        EXPECT_TRUE(reports.success(0));
        ASSERT_EQ(reports.results(0).size(), 1);
        EXPECT_EQ(reports.results(0).at(0).notifyType, row.notify);
        EXPECT_EQ(reports.results(0).at(0).operationType, CommonType::SYSMDL_OPERATE_WRITE);
    }
    expectNoLeakedTokens();
}

// Covers the commands whose register, length or notify code depends on the protocol version, on
// the work mode, or on whether the device has a record at all. The same command numbers appear
// above with their 2.0, work mode 0 outcome.
TEST_P(GlobalInfoWrites, VersionAndControlDataChangeTheBytesWhereTheyMatter)
{
    struct Case
    {
        const char *what;
        double version;
        bool controlData;
        int workMode;
        int sub;
        quint32 reg;
        QByteArray payload;
        int notify;
    };
    // Effect time shows the rule best: version 2.0 in work mode 0 uses 0x13000002, while 1.1, or
    // 2.0 in work mode 1, sends the same 7B 00 to 0x13000030. Work mode 1 also swaps the effect
    // command to the take effect, so 06 goes to 0x1300002F instead of 05 to 0x13000001.
    const QList<Case> cases = {
        {"effect time on 1.x: the take-mode register", 1.1, true, 0, 20, 0x13000030, bytes({0x7B, 0x00}), -1},
        {"effect time on 2.0 in work mode 1", 2.0, true, 1, 20, 0x13000030, bytes({0x7B, 0x00}), -1},
        {"effect in work mode 1: take effect register", 2.0, true, 1, 2, 0x1300002F, bytes({0x06}), -1},
        {"clear scene before 2.0: one request", 1.1, true, 0, 8, 0x13510104, bytes({0x01}), -1},
        {"scene switch on 1.x still notifies 0", 1.1, true, 0, 19, 0x13000020, bytes({0x05}), 0},
        {"work mode on 1.x: ordinary result", 1.1, true, 0, 3, 0x1300002C, bytes({0x00}), -1},
        {"splice without a group: off and zero name", 2.0, false, 0, 36, 0x13000053, QByteArray(65, '\0'), -1},
        {"save as on 1.x: only the first listed preset", 1.1, true, 0, 11, 0x13510103, bytes({2}), -1},
    };
    // Three presets are listed, yet the 1.1 case expects one write carrying 2. On 2.0 the same
    // list leads to three writes, as the multi-step test shows.
    StateModel::ScenesDataModel::getInstance()->setSaveAsPresetIdList({2, 4, 9});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The device is the same COM1, ID 3 in each case, so a record kept from the previous case
        // would serve the splice case, which must run without one and send 65 zero bytes: status
        // off and an empty 64-byte name.
        clearControlData();
        const DeviceBaseInfo dev = makeDevice("COM1", 3, kModel, c.version);
        if (c.controlData) {
            StateModel::GlobalInfo g = sampleGlobal();
            g.setDevWorkMode(c.workMode);
            setControlData(dev, g, 5, 6);
        }
        // Built anew for each case because the version is a constructor argument; the device
        // record is given the same version to match.
        DeviceControllerGlobalInfo controller(DevControl::serverProxy(), c.version);
        images.clearRecords();
        Reports reports;
        controller.setDevDataList({dev});
        controller.writeDeviceInfo(c.sub);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        const auto writes = images.writes();
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes.at(0).address, c.reg);
        EXPECT_EQ(writes.at(0).data.toHex(' '), c.payload.toHex(' '));
        EXPECT_EQ(reports.results(0).at(0).notifyType, c.notify);
    }
}

// Calls the static encoder directly, without a proxy or a device. The result always has 65 bytes:
// one status byte followed by a 64-byte name field.
TEST_P(GlobalInfoWrites, SpliceNameIsCutTo64BytesAndPaddedTo65)
{
    QByteArray out;
    // Seventy characters are six too many: the first 64 fill the field completely and no
    // terminating zero follows. The decoder has to accept such a name, which the block test checks
    // from the other side.
    DeviceControllerGlobalInfo::videoControlDeviceSpliceToBytes(1, QString(70, QLatin1Char('n')), &out);
    ASSERT_EQ(out.size(), 65);
    EXPECT_EQ(quint8(out.at(0)), 0xA8);
    EXPECT_EQ(out.mid(1), QByteArray(64, 'n'));
    // The same array is passed again while it still holds the 65 bytes of the first call, so the
    // encoder must replace the contents, not append to them.
    DeviceControllerGlobalInfo::videoControlDeviceSpliceToBytes(0, QStringLiteral("ab"), &out);
    // The literal is split because "\x00ab" would be read as one long hex escape that swallows a
    // and b. The explicit length 3 is needed since the leading zero would otherwise end the string
    // at once. 3 bytes plus 62 zeros make 65.
    EXPECT_EQ(out.toHex(), (QByteArray("\x00" "ab", 3) + QByteArray(62, '\0')).toHex());
}

// Runs each command with the replies held back and released one at a time, so that the order of
// steps can be observed. A controller that sent its whole sequence at once, or reported after the
// first reply, would fail inside the loop.
TEST_P(GlobalInfoWrites, MultiStepCommandsAdvanceOnlyOnRepliesAndReportOnceAtTheEnd)
{
    struct Case
    {
        const char *what;
        int sub;
        QList<quint32> regs;
        QList<QByteArray> payloads;
        int notify;
    };
    // The number of steps follows from these lists: three presets make three save-as writes, two
    // make two clear writes.
    StateModel::ScenesDataModel::getInstance()->setSaveAsPresetIdList({2, 4, 9});
    StateModel::ScenesDataModel::getInstance()->setClearPresetIdList({1, 3});
    StateModel::ScenesDataModel::getInstance()->setESenceType(e_SenceType(2));
    // Save scene writes 00 to 0x13109000 and then 01 to 0x13109001; the auto-save command uses
    // that first register with 01. Each clear write holds the scene type set above, 2, followed by
    // one preset number, giving 02 01 and 02 03. The notify code is expected once, in the final
    // result, not per step.
    const QList<Case> cases = {
        {"save scene", 6, {0x13109000, 0x13109001}, {bytes({0x00}), bytes({0x01})}, -1},
        {"clear list", 8, {0x13510104, 0x13510104}, {bytes({0x02, 0x01}), bytes({0x02, 0x03})}, 11},
        {"save as, PGM edit", 11, {0x13510103, 0x13510103, 0x13510103}, {bytes({2}), bytes({4}), bytes({9})}, 8},
    };
    const DeviceBaseInfo dev = makeDevice("COM1", 3, kModel, 2.0);
    setControlData(dev, sampleGlobal(), 5, 6);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        images.clearRecords();
        // From here on the fake keeps each completion until releaseHeld is called. It has to be
        // switched on before the command, or the first reply could slip through.
        fake.setHoldCompletions(true);
        Reports reports;
        controller.setDevDataList({dev});
        controller.writeDeviceInfo(c.sub);
        for (int step = 0; step < c.regs.size(); ++step) {
            // The write list is not cleared between steps, so step 0 waits for one write, step 1
            // for two, and so on; the same index then picks out the step's own write.
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writes().size() == step + 1; }));
            // Nothing further goes out and nothing is reported while the step is pending.
            QCoreApplication::processEvents();
            EXPECT_EQ(images.writes().size(), step + 1);
            EXPECT_EQ(reports.count(), 0);
            EXPECT_EQ(images.writes().at(step).address, c.regs.at(step));
            EXPECT_EQ(images.writes().at(step).data.toHex(' '), c.payloads.at(step).toHex(' '));
            // Seeing the write in the image does not yet mean that its completion has been queued.
            // Releasing too early would let nothing go, and the next step would never start, so
            // the test waits until exactly one is pending.
            ASSERT_TRUE(LumeoTest::waitUntil([&] { return fake.pendingCount() == 1; }));
            EXPECT_EQ(fake.releaseHeld(), 1);
        }
        // Holding is turned off once the last step has been released, and the next case turns it
        // on again for itself.
        fake.setHoldCompletions(false);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        ASSERT_EQ(reports.results(0).size(), 1);
        EXPECT_EQ(reports.results(0).at(0).notifyType, c.notify);
    }
    expectNoLeakedTokens();
}

// A device the desktop holds no records of (it left after the selection) is never sent the
// defaults a write would otherwise take from its records: it fails, the others are written
// from their own, alone on their link or in its group.
TEST_P(GlobalInfoWrites, ADeviceWithoutRecordsIsSentNoDefaultsAndFails)
{
    // In the first five rows the device without a record has a link to itself; in the last one it
    // shares COM1 with the other device, so a failure has to be separated within one link's group
    // too.
    const struct
    {
        const char *what;
        int sub;
        const char *secondPort;
    } rows[] = {
        {"draw frame", 35, "COM2"},     {"test pattern", 15, "COM2"}, {"PGM/PVW", 29, "COM2"},
        {"work mode", 3, "COM2"},       {"output link mode", 38, "COM2"},
        {"test pattern, both on one link", 15, "COM1"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Drops what the previous row stored, then only the first device gets a record below. The
        // second one is passed to the controller without ever having had one.
        clearControlData();
        const DeviceBaseInfo held = makeDevice("COM1", 1, kModel, 2.0);
        const DeviceBaseInfo gone = makeDevice(row.secondPort, 2, kModel, 2.0);
        setControlData(held, sampleGlobal(), 5, 6);
        DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
        images.clearRecords();
        Reports reports;
        controller.setDevDataList({held, gone});
        controller.writeDeviceInfo(row.sub);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_FALSE(reports.success(0));
        // The batch as a whole fails, but each device keeps its own verdict: success exactly for
        // the one that has a record.
        for (const auto &r : reports.results(0))
            EXPECT_EQ(r.success, r.device == held) << r.device.getCommPortName().toStdString();
        // Without this check the loop below would pass on an empty list, and a controller that
        // sent nothing to either device would go unnoticed.
        ASSERT_FALSE(images.writes().isEmpty());
        for (const auto &w : images.writes())
            EXPECT_TRUE(w.key.commPort == "COM1" && w.key.destination == held.getConnectID())
                << w.key.commPort.toStdString() << int(w.key.destination);
    }
    expectNoLeakedTokens();
}

// A command that leads to no request has no reply to wait for, so the controller itself must
// answer for its devices. Otherwise the caller would wait for a report that never comes.
TEST_P(GlobalInfoWrites, UnknownOrEmptyCommandsFailTheirDevicesInsteadOfHanging)
{
    const DeviceBaseInfo a = makeDevice("COM1", 1, kModel, 2.0);
    const DeviceBaseInfo b = makeDevice("COM1", 2, kModel, 2.0);
    StateModel::ScenesDataModel::getInstance()->setSaveAsPresetIdList({});
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    // The general controller has nothing to send for 14, 0 and 48, although 14 is a real command
    // on WG41. Command 11 is known, but it writes one request per listed preset, and the list was
    // just emptied.
    for (int sub : {14, 0, 48, 11}) {
        SCOPED_TRACE(sub);
        images.clearRecords();
        Reports reports;
        controller.setDevDataList({a, b});
        controller.writeDeviceInfo(sub);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_FALSE(reports.success(0));
        // Both devices must be listed as answered, although nothing was sent for either.
        EXPECT_EQ(reports.results(0).size(), 2);
        EXPECT_TRUE(images.writes().isEmpty());
    }
    expectNoLeakedTokens();
}

TEST_P(GlobalInfoWrites, FailedWriteFailsTheBatchButEveryDeviceAnswers)
{
    const DeviceBaseInfo a = makeDevice("COM1", 1, kModel, 2.0);
    const DeviceBaseInfo b = makeDevice("COM2", 1, kModel, 2.0);
    setControlData(a, sampleGlobal(), 0, 0);
    setControlData(b, sampleGlobal(), 0, 0);
    // The fault is bound to one device's image and to the swap register that command 28 writes, so
    // the device on COM1 with the same connect ID is not affected.
    images.setFault(ImageKey{"COM2", 1, 0, 0}, 0x13000052, RegisterImageResponder::Fault::AckError);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({a, b});
    controller.writeDeviceInfo(28);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 2);
    // Counts failures without relying on the order of results, since the replies come from two
    // separate links.
    int failures = 0;
    for (const auto &r : reports.results(0))
        failures += r.success ? 0 : 1;
    EXPECT_EQ(failures, 1);
    expectNoLeakedTokens();
}

// Save scene is a two-step command. When the first write is refused, the device must be reported
// once, the second register must stay untouched, and the result must carry no package.
TEST_P(GlobalInfoWrites, AFailedFirstSaveStepFailsItsDeviceOnceWithoutItsPackageAndSendsNoSecondStep)
{
    const DeviceBaseInfo dev = makeDevice("COM1", 3, kModel, 2.0);
    images.setFault(ImageKey{"COM1", 3, 0, 0}, 0x13109000, RegisterImageResponder::Fault::AckError);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    // Capturing starts before the command is issued so that messages logged while the reply is
    // handled are included.
    logcapture::QtMessageCapture log;
    controller.setDevDataList({dev});
    controller.writeDeviceInfo(6);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_EQ(reports.results(0).at(0).notifyType, -1);
    EXPECT_EQ(reports.results(0).at(0).operationType, CommonType::SYSMDL_OPERATE_WRITE);
    EXPECT_TRUE(images.writesTo(0x13109001).isEmpty());
    // Without the package the base has no result codes to log for it.
    EXPECT_FALSE(log.messages().join('\n').contains(QStringLiteral("printErrorLog")));
    expectNoLeakedTokens();
}

// ---- the global block --------------------------------------------------------

TEST(GlobalInfoDecode, BlockFieldsLandInTheRecords)
{
    // Each case names a few bytes by their offset in the block and checks the decoded records.
    // Offsets match the low byte of the register that writes the field: DHCP is register
    // 0x1300001A and byte 26, the work mode 0x1300002C and byte 44.
    struct Case
    {
        const char *what;
        QMap<int, QByteArray> bytes;
        std::function<void(const StateModel::NetParamter &, const StateModel::GlobalInfo &, int)> check;
    };
    // The address at byte 6 uses two bytes per part, low byte first, so C0 00 A8 00 01 00 64 00 is
    // 192.168.1.100. The gateway at byte 22 uses one byte per part. Mixing up the two layouts
    // would give wrong parts, not an error.
    const QList<Case> cases = {
        {"IP and gateway",
         {{6, bytes({0xC0, 0x00, 0xA8, 0x00, 0x01, 0x00, 0x64, 0x00})}, {22, bytes({0xC0, 0xA8, 0x01, 0x01})}},
         [](const StateModel::NetParamter &n, const StateModel::GlobalInfo &, int) {
             EXPECT_EQ(n.getIP().toString(), "192.168.1.100");
             EXPECT_EQ(n.getGateway().toString(), "192.168.1.1");
         }},
        {"DHCP 0x01 is off", {{26, bytes({0x01})}},
         [](const StateModel::NetParamter &n, const StateModel::GlobalInfo &, int) { EXPECT_FALSE(n.getIsDhcp()); }},
        {"DHCP 0xA8 is on", {{26, bytes({0xA8})}},
         [](const StateModel::NetParamter &n, const StateModel::GlobalInfo &, int) { EXPECT_TRUE(n.getIsDhcp()); }},
        {"byte 44 = 0x10: device mode 1, work mode 0", {{44, bytes({0x10})}},
         [](const StateModel::NetParamter &, const StateModel::GlobalInfo &g, int) {
             // Byte 44 carries two values: the low four bits are the work mode and the high four
             // the device mode. 0x10 therefore means work mode 0 and device mode 1, and 0x01 in
             // the next case the reverse.
             EXPECT_EQ(g.workMode(), 0);
             EXPECT_EQ(int(g.getDeviceModel()), 1);
         }},
        {"byte 44 = 0x01: work mode 1, device mode 0, take effect read", {{44, bytes({0x01})}, {47, bytes({0xFE})}},
         [](const StateModel::NetParamter &, const StateModel::GlobalInfo &g, int) {
             EXPECT_EQ(g.workMode(), 1);
             EXPECT_EQ(int(g.getDeviceModel()), 0);
             // The take effect is a signed byte: 0xFE reads as -2, not as 254.
             EXPECT_EQ(g.getTakeEffect(), -2);
         }},
        {"scene 0xFF is -1", {{32, bytes({0xFF})}},
         [](const StateModel::NetParamter &, const StateModel::GlobalInfo &, int scene) { EXPECT_EQ(scene, -1); }},
        {"work mode 0 takes the effect time from bytes 2..3", {{2, bytes({0x7B, 0x00})}, {48, bytes({0x10, 0x27})}},
         [](const StateModel::NetParamter &, const StateModel::GlobalInfo &g, int) {
             // 7B 00 is 123 hundredths, or 1.23 s. Bytes 48 and 49 are set to 10 27, which is
             // 10000, so reading the time from the other place would be off by a wide margin.
             EXPECT_NEAR(g.getChannelSwitchTime(), 1.23, 1e-6);
         }},
        {"a 64-byte name without a zero is taken whole", {{83, bytes({0xA8})}, {84, QByteArray(64, 'x')}},
         [](const StateModel::NetParamter &, const StateModel::GlobalInfo &g, int) {
             // The name fills its field to the last byte, so the decoder must stop after 64 bytes
             // and not depend on finding a zero.
             EXPECT_TRUE(g.getDeviceSpliceStatus());
             EXPECT_EQ(g.getDeviceSpliceName(), QString(64, QLatin1Char('x')));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray block(256, '\0');
        // Each patch replaces as many bytes as it inserts, which keeps the block at 256 bytes and
        // later offsets where they were.
        for (auto it = c.bytes.constBegin(); it != c.bytes.constEnd(); ++it)
            block.replace(it.key(), it.value().size(), it.value());
        StateModel::NetParamter net;
        StateModel::GlobalInfo info;
        // Starts at 0 so that the -1 expected for scene byte 0xFF can only come from the decoder.
        int scene = 0;
        ASSERT_TRUE(DeviceControllerGlobalInfo::BytesToCommunication(&net, &info, block, scene));
        c.check(net, info, scene);
    }
}

// Performs two reads on the same device, one good and one cut short, so that the second can show
// that the values of the first stay in place.
TEST_P(GlobalInfoWrites, GlobalReadFillsTheModelsAndAFailedReadKeepsThem)
{
    const DeviceBaseInfo dev = makeDevice("COM1", 4, kModel, 2.0);
    // The record starts with other values than the block holds, such as test space 13 against 42,
    // so the checks prove that the read replaced them.
    setControlData(dev, sampleGlobal(), 5, 6);
    QByteArray block(256, '\0');
    block.replace(6, 8, bytes({0xC0, 0x00, 0xA8, 0x00, 0x01, 0x00, 0x14, 0x00}));
    block[32] = char(9);
    block[67] = char(42);
    images.setBytes(ImageKey{"COM1", 4, 0, 0}, 0x13000000, block);

    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    {
        Reports reports;
        controller.setDevDataList({dev});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_TRUE(reports.success(0));
        EXPECT_EQ(reports.results(0).at(0).operationType, CommonType::SYSMDL_OPERATE_READ);
        // The whole block is fetched in one request of 256 bytes, not field by field.
        ASSERT_EQ(images.readsOf(0x13000000).size(), 1);
        EXPECT_EQ(images.readsOf(0x13000000).at(0).length, 256);
        EXPECT_EQ(images.readsOf(0x13000000).at(0).tag, "Read_VideoControlCommunicationData");
        // A single scene byte, offset 32, sets both the current and the loading scene number.
        EXPECT_EQ(controlData(dev)->getCurrentScenesNo(), 9);
        EXPECT_EQ(controlData(dev)->getILoadingScenesNo(), 9);
        EXPECT_EQ(globalOf(dev).getTestSpace(), 42);
        EXPECT_EQ(netOf(dev).getIP().toString(), "192.168.1.20");
    }
    {
        // The next reply is made too short. The image is also changed to scene 1, so finding 9
        // afterwards shows that nothing from the failed read was merged.
        images.setFault(0x13000000, RegisterImageResponder::Fault::OneShort);
        block[32] = char(1);
        images.setBytes(ImageKey{"COM1", 4, 0, 0}, 0x13000000, block);
        Reports reports;
        controller.setDevDataList({dev});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_FALSE(reports.success(0));
        EXPECT_EQ(controlData(dev)->getCurrentScenesNo(), 9);
    }
    expectNoLeakedTokens();
}

// Command 47 pairs a write of four zero bytes to 0x18200000 with a read of 0x18200001, for every
// device in the list. That gives two writes, two reads and two results here.
TEST_P(GlobalInfoWrites, DeviceStatusFollowsItsWriteForThatDeviceOnly)
{
    const DeviceBaseInfo a = makeDevice("COM1", 1, kModel, 2.0);
    const DeviceBaseInfo b = makeDevice("COM1", 2, kModel, 2.0);
    setControlData(a, sampleGlobal(), 0, 0);
    QByteArray status(256, '\0');
    // Only the first device's image is given this value, at byte 141 of the reply, and that is
    // where its device status is taken from.
    status[141] = char(0x5A);
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, 0x18200001, status);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({a, b});
    controller.writeDeviceInfo(47);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_EQ(images.writesTo(0x18200000).size(), 2);
    EXPECT_EQ(images.writesTo(0x18200000).at(0).data, QByteArray(4, '\0'));
    EXPECT_EQ(images.readsOf(0x18200001).size(), 2);
    EXPECT_EQ(reports.results(0).size(), 2);
    EXPECT_EQ(globalOf(a).getDeviceStatus(), 0x5A);
    expectNoLeakedTokens();
}

// ---- discrete writes of a selected group ------------------------------------

class GlobalInfoDiscrete : public GlobalFixture
{
protected:
    // The devices with the records a read leaves: a device without any is sent nothing.
    static QList<DeviceBaseInfo> held(const QList<DeviceBaseInfo> &list)
    {
        // Stores a default record per device and hands the list back, so a test can wrap its
        // device list in this call while filling the member.
        for (const DeviceBaseInfo &dev : list)
            setControlData(dev, StateModel::GlobalInfo(), 0, 0);
        return list;
    }
    QList<DeviceBaseInfo> devices;
};

// COM1 holds two devices of the group, COM2 only one. COM1 is addressed as a selection: choose the
// devices at destination 255, send the command once to 255, then clear the choice. The single
// device on COM2 gets the command directly at its own ID.
TEST_P(GlobalInfoDiscrete, TwoPlusOneDevicesOnTwoLinksAreEachCommandedOnce)
{
    devices = held({makeDevice("COM1", 1, kCombineModel, 2.0), makeDevice("COM1", 2, kCombineModel, 2.0),
               makeDevice("COM2", 1, kCombineModel, 2.0)});
    selectCombinedGroup(devices);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList(devices);
    controller.writeDeviceInfo(12);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    // The report alone is not enough to wait for, because the write that clears the selection may
    // still be on its way when it arrives.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(0x13002000).size() == 2; }));
    EXPECT_TRUE(reports.success(0));
    // Two commands went out, but three devices were meant, so three results are expected.
    EXPECT_EQ(reports.results(0).size(), 3);
    const auto select = images.writesTo(0x13002000);
    EXPECT_EQ(select.at(0).key.commPort, "COM1");
    EXPECT_EQ(select.at(0).key.destination, 255);
    // A selection is a count followed by the connect IDs: 02, then 01 and 02. A single 00, a count
    // of zero, clears it again.
    EXPECT_EQ(select.at(0).data.toHex(' '), "02 01 02");
    EXPECT_EQ(select.at(1).data.toHex(' '), "00");
    const auto commands = images.writesTo(0x01000002);
    ASSERT_EQ(commands.size(), 2);
    QStringList targets;
    for (const auto &w : commands)
        targets << w.key.commPort + ":" + QString::number(w.key.destination);
    // The two links run independently and either may be first, so the targets are sorted before
    // comparing.
    targets.sort();
    EXPECT_EQ(targets, QStringList({"COM1:255", "COM2:1"}));
    expectNoLeakedTokens();
}

// Both links hold two devices, so each must go through the whole selection sequence by itself. The
// IDs on COM2 are 1 and 3, so they are not simply numbered in a row.
TEST_P(GlobalInfoDiscrete, TwoLinksOfTwoEachGetOneSelectionOneCommandOneClear)
{
    devices = held({makeDevice("COM1", 1, kCombineModel, 2.0), makeDevice("COM1", 2, kCombineModel, 2.0),
               makeDevice("COM2", 1, kCombineModel, 2.0), makeDevice("COM2", 3, kCombineModel, 2.0)});
    selectCombinedGroup(devices);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList(devices);
    controller.writeDeviceInfo(4);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    // Four writes to the selection register are due in total: one selection and one clear for each
    // of the two links.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(0x13002000).size() == 4; }));
    EXPECT_EQ(reports.results(0).size(), 4);
    for (const QString link : {"COM1", "COM2"}) {
        SCOPED_TRACE(link.toStdString());
        int selections = 0, clears = 0, takes = 0;
        // Sorts the link's writes by content: a lone zero byte is a clear, anything else a
        // selection. The conditional yields the counter itself, so the increment applies to
        // whichever was chosen.
        for (const auto &w : images.writesTo(0x13002000))
            if (w.key.commPort == link)
                (w.data == QByteArray(1, '\0') ? clears : selections)++;
        // Counts takes sent to 255 only; commands sent to the devices one by one would leave this
        // at 0.
        for (const auto &w : images.writesTo(0x1300002D))
            if (w.key.commPort == link && w.key.destination == 255)
                ++takes;
        EXPECT_EQ(selections, 1);
        EXPECT_EQ(takes, 1);
        EXPECT_EQ(clears, 1);
    }
    expectNoLeakedTokens();
}

// A link whose selection is refused must not be sent the command, since its devices were never
// chosen. All its devices fail, while the other link completes normally.
TEST_P(GlobalInfoDiscrete, FailedSelectionFailsItsLinkAndTheOtherLinkStillWorks)
{
    devices = held({makeDevice("COM1", 1, kCombineModel, 2.0), makeDevice("COM1", 2, kCombineModel, 2.0),
               makeDevice("COM2", 1, kCombineModel, 2.0), makeDevice("COM2", 2, kCombineModel, 2.0)});
    selectCombinedGroup(devices);
    // Selections go to destination 255, so the fault has to be placed on that image and not on the
    // image of a device.
    images.setFault(ImageKey{"COM1", 255, 0, 0}, 0x13002000, RegisterImageResponder::Fault::AckError);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList(devices);
    controller.writeDeviceInfo(29);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 4);
    for (const auto &r : reports.results(0))
        EXPECT_EQ(r.success, r.device.getCommPortName() == "COM2") << r.device.getCommPortName().toStdString();
    // One write in total, on COM2, confirms that COM1 was not sent the command after its selection
    // failed.
    ASSERT_EQ(images.writesTo(0x13000004).size(), 1);
    EXPECT_EQ(images.writesTo(0x13000004).at(0).key.commPort, "COM2");
    expectNoLeakedTokens();
}

TEST_P(GlobalInfoDiscrete, LoneDevicesOnTheirOwnLinksAreWrittenAsOrdinaryRequests)
{
    // No link holds two devices: nothing is selected, and the work-mode switch keeps
    // its own tag, so each device's result asks for the work-mode refresh (notify 10).
    devices = held({makeDevice("COM1", 1, kCombineModel, 2.0), makeDevice("COM2", 1, kCombineModel, 2.0)});
    // The group is still marked as combined, so what leads to ordinary requests here is the number
    // of devices per link, not the lack of a group.
    selectCombinedGroup(devices);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList(devices);
    controller.writeDeviceInfo(3);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_TRUE(reports.success(0));
    EXPECT_TRUE(images.writesTo(0x13002000).isEmpty());
    QStringList targets;
    for (const auto &w : images.writesTo(0x1300002C))
        targets << w.key.commPort + ":" + QString::number(w.key.destination);
    targets.sort();
    EXPECT_EQ(targets, QStringList({"COM1:1", "COM2:1"}));
    ASSERT_EQ(reports.results(0).size(), 2);
    for (const auto &r : reports.results(0))
        EXPECT_EQ(r.notifyType, 10) << r.device.getCommPortName().toStdString();
    expectNoLeakedTokens();
}

// Commands 5, 41 and 19 are sent to each device at its own ID, even though the two devices are
// grouped on one link and would otherwise be selected together.
TEST_P(GlobalInfoDiscrete, CommandsTheGroupPathNeverSendsGoDeviceByDevice)
{
    devices = held({makeDevice("COM1", 1, kCombineModel, 2.0), makeDevice("COM1", 2, kCombineModel, 2.0)});
    selectCombinedGroup(devices);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    for (int sub : {5, 41, 19}) {
        SCOPED_TRACE(sub);
        images.clearRecords();
        Reports reports;
        controller.setDevDataList(devices);
        controller.writeDeviceInfo(sub);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_TRUE(reports.success(0));
        EXPECT_TRUE(images.writesTo(0x13002000).isEmpty());
        QList<int> destinations;
        for (const auto &w : images.writes())
            destinations << w.key.destination;
        // No sorting here: both devices are on one link, and the writes are expected in the order
        // of the device list, one per device.
        EXPECT_EQ(destinations, QList<int>({1, 2}));
    }
}

// Three devices of a group on one link, the third never read: the selection and the command
// go to the two read ones, the third fails alone, and the two acknowledgements that follow
// its failure still count for their devices.
TEST_P(GlobalInfoDiscrete, AnUnreadDeviceOfALinkFailsAloneAndTheOthersAnswersCount)
{
    const struct
    {
        const char *what;
        int sub;
    } rows[] = {{"genlock", 1}, {"test pattern", 15}, {"switching speed", 20}};
    // The third device is part of the selected group but never gets a record, which sets it apart
    // from the other two.
    const DeviceBaseInfo a = makeDevice("COM1", 1, kCombineModel, 2.0);
    const DeviceBaseInfo b = makeDevice("COM1", 2, kCombineModel, 2.0);
    const DeviceBaseInfo unread = makeDevice("COM1", 3, kCombineModel, 2.0);
    devices = {a, b, unread};
    selectCombinedGroup(devices);
    DeviceControllerGlobalInfo controller(DevControl::serverProxy(), 2.0);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Records are rebuilt for the first two devices only. The group selection and the
        // controller are kept across rows, so each command starts from the state the previous one
        // left.
        clearControlData();
        held({a, b});
        images.clearRecords();
        Reports reports;
        controller.setDevDataList(devices);
        controller.writeDeviceInfo(row.sub);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        // Two writes: the selection and its clear. The clear can come after the report.
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(0x13002000).size() == 2; }));
        EXPECT_FALSE(reports.success(0));
        QMap<int, int> answers; // connect ID -> results
        for (const auto &r : reports.results(0)) {
            ++answers[r.device.getConnectID()];
            EXPECT_EQ(r.success, !(r.device == unread)) << int(r.device.getConnectID());
        }
        EXPECT_EQ(answers, (QMap<int, int>{{1, 1}, {2, 1}, {3, 1}})) << "each device answers once";
        // The count covers the devices that will really be commanded. Counting the unread one too
        // would give 03 01 02 03.
        EXPECT_EQ(images.writesTo(0x13002000).at(0).data.toHex(' '), "02 01 02");
        for (const auto &w : images.writes())
            EXPECT_NE(w.key.destination, unread.getConnectID()) << "the unread device is sent nothing";
        // Lets queued events run once more, so that a second report caused by a late
        // acknowledgement would be seen.
        QCoreApplication::processEvents();
        EXPECT_EQ(reports.count(), 1);
    }
    expectNoLeakedTokens();
}

// ---- the WG41 family ---------------------------------------------------------

class GlobalInfoWG41 : public GlobalFixture
{
};

// Checks the WG41 controller where its bytes or command numbers depart from the general one. Every
// result here carries notify 0, where the general controller mostly gives -1.
TEST_P(GlobalInfoWG41, DifferencesFromTheGeneralControllerAndNotify0)
{
    StateModel::GlobalInfo g = sampleGlobal();
    g.setChannelSwitchTime(0.29);
    g.setDrawFrameEnable(true);
    g.setDrawFrameValue(5);
    const DeviceBaseInfo dev = makeDevice("COM1", 2, kWG41Model, 1.0);
    // The on flag and the map matter to command 37 only; the other cases leave the map empty.
    struct Case
    {
        const char *what;
        bool on;
        QList<int> map;
        int sub;
        quint32 reg;
        QByteArray payload;
    };
    // Reset numbers are shifted: WG41 uses 13 and 14 where the general controller uses 12 and 13.
    // Draw frame "on" is 01 instead of A8. The output mapping is the flag plus four entries, where
    // missing ones map to themselves: {1, 0} becomes 01 00 02 03 and {2, 0, 1} becomes 02 00 01
    // 03.
    const QList<Case> cases = {
        {"genlock, always two bytes", true, {}, 1, 0x1300002A, bytes({0x01, 0x02})},
        {"effect, always the channel register", true, {}, 2, 0x13000001, bytes({0x05})},
        {"factory reset, IP not kept", true, {}, 13, 0x01000002, bytes({0x00})},
        {"factory reset keeping IP", true, {}, 14, 0x01000002, bytes({0x01})},
        {"test pattern, one byte", true, {}, 15, 0x13000004, bytes({0x04})},
        {"switch time 0.29 s", true, {}, 20, 0x13000002, bytes({0x1D, 0x00})},
        {"draw frame on is 01", true, {}, 35, 0x1300001B, bytes({0x01, 0x05})},
        {"output mapping of two", true, {1, 0}, 37, 0x13030003, bytes({0x01, 0x01, 0x00, 0x02, 0x03})},
        {"output mapping of three", false, {2, 0, 1}, 37, 0x13030003, bytes({0x00, 0x02, 0x00, 0x01, 0x03})},
    };
    DeviceControllerGlobalInfoWG41 controller(DevControl::serverProxy(), 1.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The controller takes its values from the stored record, so the changed copy has to be
        // stored again before each command.
        g.setOutputMapSwitch(c.on);
        g.setOutMapData(c.map);
        setControlData(dev, g, 0, 0);
        images.clearRecords();
        Reports reports;
        controller.setDevDataList({dev});
        controller.writeDeviceInfo(c.sub);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        ASSERT_EQ(images.writes().size(), 1);
        EXPECT_EQ(images.writes().at(0).address, c.reg);
        EXPECT_EQ(images.writes().at(0).key.destination, 2);
        EXPECT_EQ(images.writes().at(0).data.toHex(' '), c.payload.toHex(' '));
        EXPECT_EQ(reports.results(0).at(0).notifyType, 0);
    }
    expectNoLeakedTokens();
}

// Checks two things for this family: a command without a request fails its devices instead of
// waiting, and a real command goes to each device by its ID.
TEST_P(GlobalInfoWG41, NothingToSendFailsTheDeviceAndNeverReaches255)
{
    const DeviceBaseInfo a = makeDevice("COM1", 1, kWG41Model, 1.0);
    const DeviceBaseInfo b = makeDevice("COM1", 2, kWG41Model, 1.0);
    StateModel::GlobalInfo g = sampleGlobal();
    g.setOutMapData({0, 1, 2, 3}); // what a global read leaves
    setControlData(a, g, 0, 0);
    setControlData(b, g, 0, 0);
    DeviceControllerGlobalInfoWG41 controller(DevControl::serverProxy(), 1.0);
    // Command 37 sends something for maps of two or three entries, but nothing for the four-entry
    // map stored above; 38 and 47 send nothing either.
    for (int sub : {37, 38, 47}) {
        SCOPED_TRACE(sub);
        images.clearRecords();
        Reports reports;
        controller.setDevDataList({a, b});
        controller.writeDeviceInfo(sub);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
        EXPECT_FALSE(reports.success(0));
        EXPECT_TRUE(images.writes().isEmpty());
    }
    images.clearRecords();
    Reports reports;
    controller.setDevDataList({a, b});
    controller.writeDeviceInfo(12);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    // Exactly two writes, one per device. Checking the count first also keeps the loop below from
    // passing on an empty list.
    ASSERT_EQ(images.writes().size(), 2);
    for (const auto &w : images.writes())
        EXPECT_NE(w.key.destination, 255);
    expectNoLeakedTokens();
}

// Reads a mostly zero block into a filled record. Fields this family takes from the block must
// change, and the rest must keep their old values even though the block holds zeros.
TEST_P(GlobalInfoWG41, ReadMergesOnlyTheBlocksFieldsAndLeavesTheGroupAlone)
{
    const DeviceBaseInfo dev = makeDevice("COM1", 2, kWG41Model, 1.0);
    StateModel::GlobalInfo g = sampleGlobal();
    StateModel::NetParamter net;
    // The gateway is set beforehand and the block is left zero at bytes 22 to 25, where the
    // general decoder reads it. If WG41 took it from there, the address would be lost.
    net.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    net.setIsDhcp(true);
    setControlData(dev, g, 0, 0, &net);
    QByteArray block(256, '\0');
    block[5] = char(4);
    block.replace(6, 8, bytes({0xC0, 0x00, 0xA8, 0x00, 0x01, 0x00, 0x14, 0x00}));
    block[32] = char(0xFF);
    block[33] = char(1);
    // The output map is four single bytes from offset 34 on, taken over in order as 3, 2, 1, 0.
    block.replace(34, 4, bytes({3, 2, 1, 0}));
    images.setBytes(ImageKey{"COM1", 2, 0, 0}, 0x13000000, block);
    DeviceControllerGlobalInfoWG41 controller(DevControl::serverProxy(), 1.0);
    Reports reports;
    controller.setDevDataList({dev});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(netOf(dev).getIP().toString(), "192.168.1.20");
    EXPECT_EQ(netOf(dev).getGateway().toString(), "192.168.1.1");
    EXPECT_TRUE(netOf(dev).getIsDhcp());
    EXPECT_EQ(globalOf(dev).getTakeLevel(), 30);
    EXPECT_EQ(globalOf(dev).getTestModel().number, 4);
    EXPECT_EQ(globalOf(dev).getTestModel().kind, 6);
    EXPECT_EQ(globalOf(dev).getOutMapData(), QList<int>({3, 2, 1, 0}));
    EXPECT_EQ(controlData(dev)->getCurrentScenesNo(), -1);
    expectNoLeakedTokens();
}

// Runs every test of the suite twice: once with completions delivered on a worker thread and once
// posted to the caller. The waits in the tests are written to hold for both.
INSTANTIATE_TEST_SUITE_P(Modes, GlobalInfoWrites,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
INSTANTIATE_TEST_SUITE_P(Modes, GlobalInfoDiscrete,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
// Parameterized tests are tied to their fixture class, so a new fixture in this style needs an
// instantiation of its own; without one its tests have no parameters and do not run.
INSTANTIATE_TEST_SUITE_P(Modes, GlobalInfoWG41,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
