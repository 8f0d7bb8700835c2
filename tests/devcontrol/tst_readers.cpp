// The state, identity, diagnostics and function-protocol readers on the register
// images behind the fake proxy: what each asks, what each stores, and what a short,
// long, refused or silent reply does.

#include "devcontroltestsupport.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <devicecontrollerdiagnostics.h>
#include <devicecontrollerfunctionalprotocolversion.h>
#include <devicecontrollerhwstate.h>
#include <devicecontrollermodleid.h>
#include <devicecontrollerversion.h>
#include <diagnosticsmodel.h>
#include <qtwait.h>

using namespace DevControlTest;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::ImageKey;
using Fault = LumeoTest::RegisterImageResponder::Fault;
using StateModel::DeviceBaseInfo;

namespace {

// The device's register image, at the address and port/card its reads use.
ImageKey imageOf(const DeviceBaseInfo &d)
{
    // The cast keeps the low byte of the connect ID, so an ID of 258 would look up address 2. The
    // last two fields are 0 for all devices of these tests.
    return ImageKey{d.getCommPortName(), int(quint8(d.getConnectID())), 0, 0};
}

StateModel::DeviceControlData *controlData(const DeviceBaseInfo &d)
{
    // The data belongs to the model. The result is null for a device that has not been added, so
    // callers must have registered it first.
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
}

// Every test here runs on two devices that are registered in the shared data model, because the
// readers store what they read in a device's control data. The fake proxy and the register images
// come from the base fixture.
class ReaderTest : public ControllerFixture
{
protected:
    ReaderTest()
    {
        // Each device starts with empty control data, so nothing stored by an earlier test can
        // satisfy a check.
        for (const DeviceBaseInfo &d : {one, two})
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, StateModel::DeviceControlData());
    }
    ~ReaderTest() override
    {
        // The model is a single instance that outlives the test, so the devices must be taken out
        // again.
        for (const DeviceBaseInfo &d : {one, two})
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(d);
    }

    // Runs one batch and returns the results of its one report.
    QList<StateModel::st_ResultData> run(DeviceControllerBase &controller, const QList<DeviceBaseInfo> &devices,
                                         bool *batchOk = nullptr)
    {
        // Reports pile up over several runs, so the count before the run is also the index of the
        // new report: with two reports present, the new one is at index 2.
        const int before = reports.count();
        // The device list has to be set before the read is started, since the batch works on it.
        controller.setDevDataList(devices);
        controller.readDeviceInfo(0);
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == before + 1; }));
        // The report alone does not end a batch: the count of live tokens must also fall back to
        // the fixture's starting value, so a token that is never released fails here.
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
        EXPECT_EQ(fake.pendingCount(), 0);
        // Without a new report there is nothing at index `before`, so an empty list is returned
        // and the caller's checks fail in the normal way.
        if (reports.count() != before + 1)
            return {};
        if (batchOk)
            *batchOk = reports.success(before);
        return reports.results(before);
    }
    // Keyed by connect ID, so the devices of one batch need different IDs. Reading an ID that has
    // no result through operator[] gives false.
    static QMap<int, bool> byDevice(const QList<StateModel::st_ResultData> &results)
    {
        QMap<int, bool> map;
        for (const auto &r : results)
            map.insert(r.device.getConnectID(), r.success);
        return map;
    }

    // The change information is copied out of the control data and then turned into state types.
    // The device must be registered, as the pointer is used unchecked.
    QList<StateType> changeList(const DeviceBaseInfo &d)
    {
        StateModel::HWDataChangeInfo info;
        controlData(d)->getHWDataChangeInfo(info);
        QList<StateType> types;
        info.getHWDataChangeInfoList(types);
        return types;
    }

    Reports reports;
    // Both devices share the port, the model 0x6202 and version 1.1, and differ only in the
    // connect ID, so a reply stored for the wrong device is noticed.
    const DeviceBaseInfo one = makeDevice("COM7", 1, 0x6202, 1.1);
    const DeviceBaseInfo two = makeDevice("COM7", 2, 0x6202, 1.1);
};

// The commas of a bare braced list would split the arguments of an EXPECT macro; inside the
// parentheses of this call they do not.
QList<int> types(std::initializer_list<int> list)
{
    return QList<int>(list);
}

// Turned into plain numbers so that a list can be compared with types() and a mismatch prints
// readable values.
QList<int> asInts(const QList<StateType> &list)
{
    QList<int> out;
    for (StateType t : list)
        out.append(int(t));
    return out;
}

} // namespace

TEST_P(ReaderTest, EachReaderAsksItsRegisterLengthTimeOutAndTag)
{
    // One row per reader with the first request it must make. The first two rows share a register
    // and differ in length, 5 bytes against 2; the protocol 2.0 reader has its own register and
    // asks for 10.
    struct Case
    {
        std::function<DeviceControllerBase *()> make;
        quint32 reg;
        int length;
        int timeout;
        const char *tag;
    };
    const Case cases[] = {
        {[&] { return new DeviceControllerHWState(&fake, 1.1); }, 0x13001000, 5, 40000, "Read_VideoControlHWOperStateData"},
        {[&] { return new DeviceControllerHWStateWG41(&fake, 1.0); }, 0x13001000, 2, 40000, "Read_VideoControlHWOperStateData"},
        {[&] { return new DeviceControllerHWState2_0(&fake, 2.0); }, 0x13001004, 10, 40000, "Read_VideoControlHWOperStateData"},
        {[&] { return new DeviceControllerModleId(&fake, 2.0); }, 0x00000002, 2, 3000, "Read_VideoControlReadModleIdInfo"},
        {[&] { return new SYSTEM_CONTROL::DeviceControllerVersion(&fake, 1.0); }, 0x00000004, 2, 40000,
         "Read_VideoControlProtocolVersionData"},
        {[&] { return new DeviceControllerDiagnostics(&fake, 2.4); }, 0x13800000, 2048, 40000, "VIDEO_ReadDiagnosticsInfo"},
        {[&] { return new DeviceControllerFunctionalProtocolversion(&fake, 1.0); }, 0x13700000, 128, 40000,
         "Read_VideoControlReadFunctionProtocolVersionFileInfo"},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh controller, owned here and destroyed at the end of its round.
        std::unique_ptr<DeviceControllerBase> controller(c.make());
        // Cleared so that reads[0] is the first request of this controller and not one of the case
        // before.
        images.clearRecords();
        run(*controller, {one});
        const auto reads = images.reads();
        // At least one, not exactly one: only the opening request is compared, and a reader may go
        // on with others.
        ASSERT_GE(reads.size(), 1) << c.tag;
        EXPECT_EQ(reads[0].address, c.reg) << c.tag;
        EXPECT_EQ(reads[0].length, c.length) << c.tag;
        EXPECT_EQ(reads[0].timeout, c.timeout) << c.tag;
        EXPECT_EQ(reads[0].tag, c.tag);
        EXPECT_EQ(reads[0].key, imageOf(one));
    }
    // The model number is wanted as soon as the program starts, while the hardware state is not.
    EXPECT_TRUE(DeviceControllerModleId(&fake, 2.0).isNeedRefreshWhenStart());
    EXPECT_FALSE(DeviceControllerHWState(&fake, 2.0).isNeedRefreshWhenStart());
}

TEST_P(ReaderTest, HardwareStateOfProtocolOneOne)
{
    DeviceControllerHWState reader(&fake, 1.1);
    // Bytes 0 to 3 are a little-endian bit field: 05 sets bits 0 and 2, and 80 in byte 1 sets bit
    // 15, which gives the list 0, 2, 15. Byte 4 is the mark that makes the field count.
    images.setBytes(imageOf(one), 0x13001000, QByteArray::fromHex("0580000001"));
    // The same bits with byte 4 at zero: the read succeeds, but no state is taken from it.
    images.setBytes(imageOf(two), 0x13001000, QByteArray::fromHex("0580000000"));
    bool ok = false;
    auto results = byDevice(run(reader, {one, two}, &ok));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(results[1] && results[2]);
    EXPECT_EQ(asInts(changeList(one)), types({0, 2, 15}));
    EXPECT_TRUE(changeList(two).isEmpty()) << "not valid without byte 4";

    // Short, long and refused replies fail their device and leave its list alone.
    for (Fault fault : {Fault::OneShort, Fault::OneLong, Fault::AckError, Fault::TimeOut}) {
        // The fault is set anew for device one in each round, while device two gets a good reply.
        // A failure must therefore neither stop the other device nor touch the list stored by the
        // first read.
        images.setFault(imageOf(one), 0x13001000, fault, 1);
        images.setBytes(imageOf(two), 0x13001000, QByteArray::fromHex("0100000001"));
        results = byDevice(run(reader, {one, two}, &ok));
        EXPECT_FALSE(results[1]) << int(fault);
        EXPECT_TRUE(results[2]) << int(fault);
        EXPECT_EQ(asInts(changeList(one)), types({0, 2, 15})) << int(fault);
        EXPECT_EQ(asInts(changeList(two)), types({0}));
        EXPECT_EQ(ok, fault == Fault::AckError || fault == Fault::TimeOut)
            << "a wrong length fails the batch, a failed package only its device";
    }
}

TEST_P(ReaderTest, HardwareStateOfTheWg41FamilyAndOfProtocolTwo)
{
    DeviceControllerHWStateWG41 wg41(&fake, 1.0);
    // The two bytes are little-endian: 00 08 is 0x0800, which is bit 11, and 00 04 is 0x0400,
    // which is bit 10. Only the second one is a state type for this family.
    images.setBytes(imageOf(one), 0x13001000, QByteArray::fromHex("0008"));
    images.setBytes(imageOf(two), 0x13001000, QByteArray::fromHex("0004"));
    run(wg41, {one, two});
    EXPECT_TRUE(changeList(one).isEmpty()) << "bit 11 is not a state type here";
    EXPECT_EQ(asInts(changeList(two)), types({10}));

    DeviceControllerHWState2_0 v2(&fake, 2.0);
    images.setBytes(imageOf(one), 0x13001004, QByteArray::fromHex("01020304"));
    images.setFault(imageOf(one), 0x13001004, Fault::OneShort, 1);
    images.setBytes(imageOf(one), 0x13001004, QByteArray::fromHex("0102030405"));
    auto results = byDevice(run(v2, {one}));
    EXPECT_TRUE(results[1]);
    StateModel::HWDataChangeInfo info;
    controlData(one)->getHWDataChangeInfo(info);
    // For protocol 2.0 the reply is kept as a raw block. Its ten bytes are compared directly: the
    // five that were set and zeros for the rest.
    const auto block = info.getDataChangedStatus();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(block.bytes), 10).toHex(), QByteArray("01020304050000000000"));
    images.setFault(imageOf(one), 0x13001004, Fault::AckError, 1);
    EXPECT_FALSE(byDevice(run(v2, {one}))[1]);
}

TEST_P(ReaderTest, ModelNumberNeedsItsTwoBytes)
{
    DeviceControllerModleId reader(&fake, 2.0);
    // The low byte comes first, so 02 62 is read as 0x6202.
    images.setBytes(imageOf(one), 0x2, QByteArray::fromHex("0262"));
    EXPECT_TRUE(byDevice(run(reader, {one}))[1]);
    EXPECT_EQ(StateModel::DeviceBookModel::getInstance()->getModleId(), 0x6202);
    for (Fault fault : {Fault::OneShort, Fault::OneLong, Fault::AckError}) {
        // The model number is kept once in the shared book model and not per device. The 7 is a
        // marker that only a wrongly accepted reply would overwrite.
        StateModel::DeviceBookModel::getInstance()->setModleId(7);
        images.setFault(imageOf(one), 0x2, fault, 1);
        EXPECT_FALSE(byDevice(run(reader, {one}))[1]) << int(fault);
        EXPECT_EQ(StateModel::DeviceBookModel::getInstance()->getModleId(), 7) << int(fault);
    }
}

namespace {
// The version reader with the registry's re-keying observed.
class VersionProbe : public SYSTEM_CONTROL::DeviceControllerVersion
{
public:
    using DeviceControllerVersion::DeviceControllerVersion;
    // One pair of connect ID and new version for each call, in call order.
    QList<std::pair<int, double>> applied;

protected:
    void applyProtocolVersion(StateModel::DeviceBaseInfo &device, double version) override
    {
        applied.append({device.getConnectID(), version});
        // The device is passed by reference, and the new version has to be written to it because
        // the result is expected to name the device with that version.
        device.setProtolVersion(version);
    }
};
} // namespace

TEST(VersionReplies, OnlyAValidVersionCounts)
{
    // Byte 0 is the major and byte 1 the minor number, so 02 04 is 2.4. A minor above 9, a major
    // above 9, 1.0, 0.0 and any length other than two bytes all give -1.
    const std::pair<const char *, double> cases[] = {{"0200", 2.0}, {"0204", 2.4}, {"0909", 9.9}, {"02ff", -1},
                                                     {"020a", -1}, {"0100", -1},  {"0a00", -1},  {"0000", -1},
                                                     {"ffff", -1}, {"02", -1},    {"020000", -1}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(SYSTEM_CONTROL::DeviceControllerVersion::versionOf(QByteArray::fromHex(c.first)), c.second)
            << c.first;
}

TEST_P(ReaderTest, VersionReKeysOnlyOnAChangeAndARefusalFailsOnlyItsDevice)
{
    VersionProbe reader(&fake, 1.0);
    const DeviceBaseInfo three = makeDevice("COM7", 3, 0x6202, 1.1);
    // Devices one, two and three stand for a changed, an unchanged and an invalid version, and all
    // of them are listed with 1.1 before the read.
    images.setBytes(imageOf(one), 0x4, QByteArray::fromHex("0204"));
    images.setBytes(imageOf(two), 0x4, QByteArray::fromHex("0101")); // unchanged 1.1
    images.setBytes(imageOf(three), 0x4, QByteArray::fromHex("02ff")); // invalid
    bool ok = false;
    auto results = run(reader, {one, two, three}, &ok);
    // Only device one moves, from 1.1 to 2.4. An unchanged or invalid version must not reach the
    // re-keying at all.
    EXPECT_EQ(reader.applied, (QList<std::pair<int, double>>{{1, 2.4}}));
    ASSERT_EQ(results.size(), 3);
    // An invalid version is still an answered read, so it fails neither the batch nor, as map[3]
    // shows below, its device.
    EXPECT_TRUE(ok);
    for (const auto &r : results) {
        if (r.device.getConnectID() == 1) {
            EXPECT_DOUBLE_EQ(r.device.getProtolVersion(), 2.4) << "the result names the re-keyed device";
        }
    }

    reader.applied.clear();
    // Device two is now refused by the responder itself, and the others still get their register
    // images.
    fake.setResponder([this](const PackageBase &p) {
        if (p.getDesAddr() == 2)
            return FakeZelServerProxy::Reply::refused();
        return images.respond(p);
    });
    images.clearRecords();
    results = run(reader, {one, two, three});
    // The refused request never reaches the images, so the two recorded reads are those of devices
    // one and three.
    EXPECT_EQ(images.readsOf(0x4).size(), 2) << "the third device is still asked";
    const auto map = byDevice(results);
    EXPECT_FALSE(map[2]);
    EXPECT_TRUE(map[3]);
}

TEST_P(ReaderTest, ADeviceListedWithItsVersionGetsItsControlsOnce)
{
    VersionProbe reader(&fake, 1.0);
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    // The fixture has registered this device already, so its entry is removed to get a device that
    // is listed but has no control data.
    controls->deleteDevBaseAndControlData(two);
    images.setBytes(imageOf(two), 0x4, QByteArray::fromHex("0101")); // the version it is listed with
    run(reader, {two});
    EXPECT_TRUE(reader.applied.isEmpty()) << "no re-key for an unchanged version";
    StateModel::DeviceControlData *data = controls->findDeviceControlData(two);
    // Fatal, because the pointer is used just below. An unchanged version skips the re-keying, so
    // the control data must be created on this path too.
    ASSERT_NE(data, nullptr) << "the refresh after the version read needs somewhere to store";

    // A marker in the stored data: if the second read added fresh control data again, the 7 would
    // be lost.
    data->setCurrentScenesNo(7);
    run(reader, {two});
    ASSERT_NE(controls->findDeviceControlData(two), nullptr);
    EXPECT_EQ(controls->findDeviceControlData(two)->getCurrentScenesNo(), 7) << "later reads keep what is stored";
    controls->deleteDevBaseAndControlData(two);
}

TEST(DiagnosticsRows, TextIsCutIntoRowsAndFields)
{
    using D = DeviceControllerDiagnostics;
    // A semicolon ends a row and a colon separates fields; the last semicolon does not open
    // another, empty row.
    EXPECT_EQ(D::rowsOf("A:ok:normal;B:3:error;"),
              (QList<QStringList>{{"A", "ok", "normal"}, {"B", "3", "error"}}));
    // An empty row is dropped, but an empty field, as in the next check, is kept, since dropping
    // it would move the later fields to the wrong place.
    EXPECT_EQ(D::rowsOf("a:b;;c"), (QList<QStringList>{{"a", "b"}, {"c"}}));
    EXPECT_EQ(D::rowsOf("a::b"), (QList<QStringList>{{"a", "", "b"}}));
    // A zero byte ends the text, so nothing after it counts. The length is given because a plain
    // string literal would already stop at that byte.
    EXPECT_TRUE(D::rowsOf(QByteArray("\0a:b", 4)).isEmpty());
    // The text may fill all 2048 bytes the reader asks for, with no zero byte at the end to stop
    // at.
    EXPECT_EQ(D::rowsOf(QByteArray(2048, 'x')).first().first().size(), 2048);
}

TEST_P(ReaderTest, DiagnosticsStoresRowsAndAFailureFailsTheBatch)
{
    DeviceControllerDiagnostics reader(&fake, 2.4);
    images.setBytes(imageOf(one), 0x13800000, "A:ok:normal;B:3:error;");
    images.setBytes(imageOf(two), 0x13800000, "C:1:warning");
    bool ok = false;
    run(reader, {one, two}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(controlData(one)->getDiagnosticsInfo()->getDiagnosticsInfo().size(), 2);

    // The refusal comes first and a good reply follows in the same batch. The hardware-state
    // reader keeps its batch good after a refusal; this reader must not.
    images.setFault(imageOf(one), 0x13800000, Fault::AckError, 1);
    images.setBytes(imageOf(two), 0x13800000, "D:2:normal;E:3:normal;F:4:normal");
    const auto map = byDevice(run(reader, {one, two}, &ok));
    EXPECT_FALSE(ok) << "a later success does not overturn the failure";
    EXPECT_FALSE(map[1]);
    EXPECT_EQ(controlData(one)->getDiagnosticsInfo()->getDiagnosticsInfo().size(), 2) << "old rows stay";
    // The new rows replace the old ones: device two had one row and now has three, not four.
    EXPECT_EQ(controlData(two)->getDiagnosticsInfo()->getDiagnosticsInfo().size(), 3);
}

namespace {

// Serves a device's function-protocol file like the device does: the information read
// rewinds, each data read returns the next bytes from the same register.
void serveFunctionFile(LumeoTest::RegisterImageResponder &images, QByteArray file, int validMark = 0xA8,
                       qint64 announced = -1)
{
    // Both hooks capture by value and outlive this function, so the read position sits in a shared
    // pointer that they hold together.
    auto position = std::make_shared<int>(0);
    images.setReadHook(0x13700000, [=](const ImageKey &, int length) -> std::optional<QByteArray> {
        *position = 0;
        QByteArray info(length, '\0');
        // With the default of -1 the true size is announced; any other value lets a test claim a
        // size that the file does not have.
        const quint32 size = quint32(announced >= 0 ? announced : file.size());
        // The size goes out low byte first: 2500 is 0x09C4 and becomes C4 09 00 00.
        for (int i = 0; i < 4; ++i)
            info[i] = char((size >> (8 * i)) & 0xFF);
        info[10] = char(validMark);
        return info;
    });
    images.setReadHook(0x13700080, [=](const ImageKey &, int length) -> std::optional<QByteArray> {
        // mid() returns what is left when less than `length` remains, so a file that is shorter
        // than announced ends in a short reply.
        const QByteArray part = file.mid(*position, length);
        *position += part.size();
        return part;
    });
}

// An entry is a two-byte code, a two-byte length and the value, with the low byte first. Code
// 0x400 with the value 01 becomes 00 04 01 00 01.
QByteArray entry(int code, const QByteArray &value)
{
    QByteArray e(4, '\0');
    e[0] = char(code & 0xFF);
    e[1] = char(code >> 8);
    e[2] = char(value.size() & 0xFF);
    e[3] = char(value.size() >> 8);
    return e + value;
}

// A file of `size` bytes: a cut entry of version 1, then entries of an unknown code.
QByteArray fileOf(int size)
{
    QByteArray file = entry(0x400, QByteArray::fromHex("01"));
    // Each round needs room for a four-byte header and adds at most 200 bytes of value. For 100
    // bytes the first entry takes 5, then one header and 91 bytes of value fill the rest.
    while (file.size() + 4 <= size)
        file += entry(0x500, QByteArray(qMin(size - file.size() - 4, 200), 'z'));
    // The result has exactly the asked size. For 2048 the entries end at 2045, too close to the
    // end for another header, and three zero bytes fill the gap.
    file = file.left(size);
    return file + QByteArray(size - file.size(), '\0');
}

} // namespace

TEST_P(ReaderTest, FunctionFilesAreReadInPartsFromOneRegister)
{
    DeviceControllerFunctionalProtocolversion reader(&fake, 1.0);
    struct Case
    {
        int size;
        QList<int> parts;
    };
    // A part is at most 1024 bytes: 2500 splits into 1024, 1024 and 452. A size that divides
    // evenly gets no empty read at the end, and an empty file gets no data read at all.
    const Case cases[] = {{2500, {1024, 1024, 452}}, {2048, {1024, 1024}}, {1025, {1024, 1}}, {0, {}}};
    for (const Case &c : cases) {
        serveFunctionFile(images, c.size ? fileOf(c.size) : QByteArray());
        images.clearRecords();
        EXPECT_TRUE(byDevice(run(reader, {one}))[1]) << c.size;
        QList<int> parts;
        for (const auto &r : images.readsOf(0x13700080))
            parts.append(r.length);
        EXPECT_EQ(parts, c.parts) << c.size;
        const auto *set = controlData(one)->getDeviceFunctionProtocolVersiondata();
        ASSERT_NE(set, nullptr);
        // The switch is on for the empty file too, so a successful read is enough to enable it.
        EXPECT_TRUE(set->masterSwitchEnable());
        // The version comes from the 0x400 entry at the start of the file, and the unknown 0x500
        // entries after it must do no harm. The empty file runs last and must give VERSION_0
        // instead of keeping the version stored before.
        EXPECT_EQ(DeviceControllerFunctionalProtocolversion::cropVersionOf(one), c.size ? VERSION_1 : VERSION_0)
            << c.size;
    }
}

TEST_P(ReaderTest, BadFunctionFilesFailTheirDevice)
{
    DeviceControllerFunctionalProtocolversion reader(&fake, 1.0);
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        // Whether the data register may be read: a bad mark, size or information reply has to be
        // caught before the first part is asked for.
        bool dataRead;
    };
    // The mark 0x28 differs from the good 0xA8 only in its top bit. In the third case 1100 bytes
    // are announced and the first part brings just 100.
    const Case cases[] = {
        {"invalid mark", [&] { serveFunctionFile(images, fileOf(100), 0x28); }, false},
        {"size above the cap", [&] { serveFunctionFile(images, fileOf(100), 0xA8, 0x80000000LL); }, false},
        {"file shorter than announced", [&] { serveFunctionFile(images, fileOf(100), 0xA8, 1100); }, true},
        {"short information", [&] {
             // The file is served again in each case, which replaces the hooks and the read
             // position left by the case before.
             serveFunctionFile(images, fileOf(100));
             images.setFault(0x13700000, Fault::OneShort, 1);
         }, false},
        {"refused part", [&] {
             serveFunctionFile(images, fileOf(100));
             images.setFault(0x13700080, Fault::AckError, 1);
         }, true},
    };
    for (const Case &c : cases) {
        c.arrange();
        images.clearRecords();
        // Starts as true, so the false expected below has to come from the batch report.
        bool ok = true;
        EXPECT_FALSE(byDevice(run(reader, {one}, &ok))[1]) << c.what;
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(!images.readsOf(0x13700080).isEmpty(), c.dataRead) << c.what;
    }
}

TEST(FunctionFileEntries, DecodedIntoTheCapabilitySet)
{
    using R = DeviceControllerFunctionalProtocolversion;
    StateModel::DeviceFunctionProtocolVersiondata set;
    // Byte 0 is the version, bytes 2 to 9 are a little-endian 64-bit field and byte 11 is the
    // remark. FF in byte 2 and 80 in byte 9 therefore give 0x80000000000000FF, which checks both
    // ends of the field.
    QByteArray global(12, '\0');
    global[0] = 3;
    global[1] = 1;
    global[2] = char(0xFF);
    global[9] = char(0x80);
    global[11] = 9;
    R::BytesToProtocolVersionData(&set, StateModel::FUNCTION_GLOBAL_INFO, global);
    R::BytesToProtocolVersionData(&set, StateModel::FUNCTION_WINDOW, QByteArray::fromHex("0208030100040100000005"));
    // The words are little-endian: 80 07 is 1920, 38 04 is 1080, 3c 00 is 60 and 32 00 is 50. They
    // belong to type 3, while type 2 is given without a resolution.
    R::BytesToProtocolVersionData(&set, StateModel::FUNCTION_INPUT_SOURCE,
                                  QByteArray::fromHex("01" "0200" "0302" "8007" "3804" "3c00" "3200"));
    R::BytesToProtocolVersionData(&set, StateModel::FUNCTION_CUT, QByteArray::fromHex("02"));

    // The code picks the class of the stored object, so each cast below has to match the code it
    // is looked up with.
    auto *g = static_cast<StateModel::DeviceFunctionGlobalInfo *>(set.getFuntionProtocolVersionData(0x100));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->functionVersion(), 3);
    EXPECT_EQ(g->InputEffectType(), qint64(0x80000000000000FFULL));
    EXPECT_EQ(g->InputEffectRemark(), 9);
    EXPECT_EQ(g->TakeEffectRemark(), 0) << "fields past a 12-byte value are 0";
    auto *w = static_cast<StateModel::DeviceFunctionWindow *>(set.getFuntionProtocolVersionData(0x300));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isSupportDLLayerMode());
    EXPECT_TRUE(w->isSupport4KLayerMode());
    EXPECT_TRUE(w->isSupport4KSLSourceDownCompatibility());
    EXPECT_FALSE(w->isSupport4KDLSourceDownCompatibility());
    EXPECT_TRUE(w->isSupport4K4KSourceDownCompatibility());
    auto *in = static_cast<StateModel::DeviceFunctionInputSource *>(set.getFuntionProtocolVersionData(0x200));
    ASSERT_NE(in, nullptr);
    const auto table = in->mapResolutionRate();
    EXPECT_TRUE(table.value(2).empty());
    // Fatal, because begin() of an empty table must not be dereferenced in the checks that follow.
    ASSERT_EQ(table.value(3).size(), 1u);
    EXPECT_EQ(table.value(3).begin()->first, QByteArray("1920*1080"));
    EXPECT_EQ(table.value(3).begin()->second, (QStringList{"60", "50"}));
    EXPECT_EQ(set.getFuntionProtocolVersionData(0x400)->functionVersion(), 2);

    // The same code is decoded a second time with another version. The set must still hold four
    // entries, one for each code.
    global[0] = 4;
    R::BytesToProtocolVersionData(&set, StateModel::FUNCTION_GLOBAL_INFO, global);
    EXPECT_EQ(set.getFuntionProtocolVersionData(0x100)->functionVersion(), 4) << "a later entry replaces";
    EXPECT_EQ(set.mapFuntionProtocolVersionData().size(), 4);
}

// Each TEST_P above runs once with replies completed on a worker thread and once with replies
// posted to the caller, so no reader may depend on the thread its reply comes from.
INSTANTIATE_TEST_SUITE_P(BothModes, ReaderTest,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
