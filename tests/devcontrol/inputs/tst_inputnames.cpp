/*
 * Drives the two input-renaming controllers against simulated register images and checks both the
 * bytes sent to the name table and the names left in the device's control data. A test fills the
 * control data and inputs, hands the device list to the controller before each read or write, and
 * waits for the report before it looks at the images or the model. The control data sits in a
 * process-wide singleton, so it is cleared after each test to keep one device's inputs out of the
 * next. The suite runs once per completion mode of the fake proxy, so replies come from a worker
 * thread in one run and are posted to the caller in the other.
 */
#include "inputstestsupport.h"

#include <devicecontrollerrenameinputsource.h>
#include <devicecontrollerrenameinputsource_wg41.h>
#include <qtwait.h>

#include <QTextCodec>

using namespace InputsTest;
using DevControlTest::ControllerFixture;
using DevControlTest::makeDevice;
using DevControlTest::Reports;
using LumeoTest::ImageKey;
using StateModel::DeviceBaseInfo;

namespace {

constexpr quint32 NameTable = 0x13300000;
constexpr int Model = 0x6202;
constexpr double Utf8Version = 6.1;
constexpr double Gb2312Version = 6.2;

class InputNamesTest : public ControllerFixture
{
protected:
    // The two records share a model and differ in version, and only the second one switches on
    // SupportNewCodeRename. The version passed to makeDevice therefore decides whether a name goes
    // out as UTF-8 or GB2312. The holder is static because its temporary folder is deleted when it
    // is destroyed.
    static void SetUpTestSuite()
    {
        static Capabilities caps;
        caps.add(Utf8Version, Model, "<HDMIInput Number=\"2\" InputType=\"1\"/>");
        caps.add(Gb2312Version, Model, "<HDMIInput Number=\"2\" InputType=\"1\"/><inputProperty SupportNewCodeRename=\"1\"/>");
        caps.load();
    }
    void TearDown() override { StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData(); }

    // True once at least n reports have come, so it does not rule out further ones. A test that
    // needs exactly one has to check the count itself.
    bool reported(int n = 1) { return LumeoTest::waitUntil([&] { return reports.count() >= n; }); }
    void expectNoLeak()
    {
        // Polls instead of comparing once, because a token may be released shortly after the
        // report that ended the wait.
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }
    static QByteArray gb(const QString &s) { return QTextCodec::codecForName("GB2312")->fromUnicode(s); }

    Reports reports;
};

} // namespace

TEST_P(InputNamesTest, ReadMergesRecordsByTypeNumberAndGroupAndSkipsEmptySlots)
{
    DeviceControllerRenameinputsource controller(DevControl::serverProxy(), 2.0);
    const DeviceBaseInfo device = makeDevice("COM1", 3, Model, Utf8Version);
    addControlData(device);
    setInputs(device, {makeInput(INPUT_HDMI, 0, 0, "HDMI"), makeInput(INPUT_HDMI, 1, 0, "HDMI-1"),
                       makeInput(INPUT_DVI, 0, 2, "DVI")});
    // Records are matched by content, not position. 0x10 in group 0 is HDMI number 0, 0xFF marks
    // an unused slot, and 0x00 in group 2 is DVI number 0 with an empty name.
    QByteArray table = nameRecord(0x10, 0, "Stage left") + nameRecord(0xFF, 0, "ignored") + nameRecord(0x00, 2, "");
    images.setBytes(ImageKey{"COM1", 3, 0, 0}, NameTable, table);

    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());

    const auto reads = images.readsOf(NameTable);
    ASSERT_EQ(reads.size(), 1);
    // The read is sized by the number of inputs in the model: three inputs at 128 bytes each give
    // 384 bytes.
    EXPECT_EQ(reads[0].length, 3 * 128);
    const auto inputs = inputsOf(device);
    ASSERT_EQ(inputs.size(), 3);
    EXPECT_EQ(inputs[0].getInputInfo().getName(), "Stage left");
    EXPECT_EQ(inputs[1].getInputInfo().getName(), "HDMI-1") << "an empty slot leaves the name alone";
    EXPECT_EQ(inputs[2].getInputInfo().getName(), "DVI") << "an empty name on the device keeps the input's";
    ASSERT_EQ(reports.count(), 1);
    EXPECT_TRUE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_EQ(reports.results(0)[0].dataType, int(CommonType::SYSMDL_DATA_INPUT_NAME));
    expectNoLeak();
}

TEST_P(InputNamesTest, Gb2312NameCountsItsZeroByteAndRoundTrips)
{
    DeviceControllerRenameinputsource controller(DevControl::serverProxy(), 2.0);
    const DeviceBaseInfo device = makeDevice("COM1", 3, Model, Gb2312Version);
    auto *control = addControlData(device);
    setInputs(device, {makeInput(INPUT_HDMI, 1, 4, "old")});
    // The new name is taken from the current source, while the list still says "old". The later
    // read therefore shows whether the list gets its name from the device.
    control->setCurrenSourcePropety(makeInput(INPUT_HDMI, 1, 4, QStringLiteral("中文")));

    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported());
    const auto writes = images.writesTo(NameTable);
    ASSERT_EQ(writes.size(), 1);
    const QByteArray record = writes[0].data;
    ASSERT_EQ(record.size(), 128);
    const QByteArray name = gb(QStringLiteral("中文"));
    ASSERT_EQ(name.size(), 4);
    // Byte 0 packs the type and number (HDMI 1 is 0x11), byte 1 is the group, and byte 4 is the
    // length. Two Chinese characters take 4 bytes in GB2312, and the terminating zero makes 5.
    EXPECT_EQ(record.left(5), hex("11 04 00 00 05"));
    EXPECT_EQ(record.mid(5, 5), name + QByteArray(1, '\0'));
    EXPECT_EQ(record.mid(10), QByteArray(118, '\0'));
    EXPECT_TRUE(reports.success(0));

    // What was written reads back as the same name.
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported(2));
    EXPECT_EQ(inputsOf(device)[0].getInputInfo().getName(), QStringLiteral("中文"));
    expectNoLeak();
}

// A 128-byte record has a 5-byte head, which leaves 123 bytes for the name. With 62 two-byte
// characters, 124 bytes do not fit and 123 would split the last one, so 61 characters (122 bytes)
// go out. In GB2312 the zero byte takes one of the 123, which again leaves 61 characters.
TEST_P(InputNamesTest, LongNamesAreCutOnACharacterBoundaryAndStillReadBack)
{
    struct Row
    {
        double version;
        QString name;
        int expectedLength; // L
        QString readBack;
    };
    const QString ascii(200, QLatin1Char('a'));
    const QString chinese = QString(70, QChar(0x4E2D)); // 中 x 70
    const Row rows[] = {
        {Utf8Version, ascii, 123, ascii.left(123)},
        {Utf8Version, QString(60, QChar(0x00E9)), 120, QString(60, QChar(0x00E9))}, // é: 2 UTF-8 bytes
        {Utf8Version, QString(62, QChar(0x00E9)), 122, QString(61, QChar(0x00E9))},
        {Gb2312Version, chinese, 123, chinese.left(61)}, // 122 bytes + the zero byte
    };
    for (const Row &r : rows) {
        DeviceControllerRenameinputsource controller(DevControl::serverProxy(), 2.0);
        const DeviceBaseInfo device = makeDevice("COM1", 3, Model, r.version);
        auto *control = addControlData(device);
        setInputs(device, {makeInput(INPUT_HDMI, 0, 0, "x")});
        control->setCurrenSourcePropety(makeInput(INPUT_HDMI, 0, 0, r.name));
        // A fresh collector per row starts at zero, so the waits for 1 and 2 count this row's
        // write and read alone.
        Reports local;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        // The writes of earlier rows are still recorded, so the last one belongs to this row.
        const QByteArray record = images.writesTo(NameTable).last().data;
        EXPECT_EQ(quint8(record.at(4)), r.expectedLength) << r.name.size();
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 2; }));
        EXPECT_EQ(inputsOf(device)[0].getInputInfo().getName(), r.readBack);
    }
    expectNoLeak();
}

TEST_P(InputNamesTest, Wg41WritesTheWholeTableWithOnlyTheCurrentSourceRenamed)
{
    DeviceControllerRenameinputsourceWG41 controller(DevControl::serverProxy(), 1.0);
    const DeviceBaseInfo device = makeDevice("COM2", 1, Model, Utf8Version);
    auto *control = addControlData(device);
    setInputs(device, {makeInput(INPUT_DVI, 0, 0, "DVI"), makeInput(INPUT_HDMI, 1, 1, "HDMI"),
                       makeInput(INPUT_VGA, 0, 2, "VGA")});
    control->setCurrenSourcePropety(makeInput(INPUT_HDMI, 1, 1, "Camera"));

    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported());
    const auto writes = images.writesTo(NameTable);
    ASSERT_EQ(writes.size(), 1);
    const QByteArray payload = writes[0].data;
    ASSERT_EQ(payload.size(), 3 * 128);
    // This layout has a two-byte head, code and length, with the name from byte 2 and no group.
    // "Camera" gives 11 06 and then six characters. The neighbouring records keep the names from
    // the input list.
    EXPECT_EQ(payload.mid(0, 5), QByteArray("\x00\x03" "DVI", 5));
    EXPECT_EQ(payload.mid(128, 8), QByteArray("\x11\x06" "Camera", 8));
    EXPECT_EQ(payload.mid(256, 5), QByteArray("\x20\x03" "VGA", 5));
    EXPECT_EQ(payload.mid(128 + 8, 120), QByteArray(120, '\0'));

    // Read back: matched by type and number alone, whatever the group.
    setInputs(device, {makeInput(INPUT_DVI, 0, 0, "a"), makeInput(INPUT_HDMI, 1, 7, "b"),
                       makeInput(INPUT_VGA, 0, 2, "c")});
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported(2));
    EXPECT_EQ(inputsOf(device)[1].getInputInfo().getName(), "Camera");
    EXPECT_TRUE(reports.success(1));
    expectNoLeak();
}

// One report covers the whole device list, with a failed result for each of three causes: no
// control data, a reply one byte short, and an error acknowledgement. A failed read must leave the
// names already in the model untouched.
TEST_P(InputNamesTest, FailuresGiveOneResultPerDevice)
{
    DeviceControllerRenameinputsource controller(DevControl::serverProxy(), 2.0);
    const DeviceBaseInfo noData = makeDevice("COM1", 1, Model, Utf8Version);
    const DeviceBaseInfo shortReply = makeDevice("COM1", 2, Model, Utf8Version);
    const DeviceBaseInfo nack = makeDevice("COM1", 4, Model, Utf8Version);
    addControlData(shortReply);
    addControlData(nack);
    setInputs(shortReply, {makeInput(INPUT_HDMI, 0, 0, "keep")});
    setInputs(nack, {makeInput(INPUT_HDMI, 0, 0, "keep")});
    images.setFault(ImageKey{"COM1", 2, 0, 0}, NameTable, LumeoTest::RegisterImageResponder::Fault::OneShort);
    images.setFault(ImageKey{"COM1", 4, 0, 0}, NameTable, LumeoTest::RegisterImageResponder::Fault::AckError);

    controller.setDevDataList({noData, shortReply, nack});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    // Lets a second report that is still queued arrive before the count is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.count(), 1);
    EXPECT_FALSE(reports.success(0));
    const auto results = reports.results(0);
    ASSERT_EQ(results.size(), 3);
    for (const auto &r : results)
        EXPECT_FALSE(r.success);
    EXPECT_EQ(inputsOf(shortReply)[0].getInputInfo().getName(), "keep");
    expectNoLeak();
}

// With no inputs the table read would have length zero, so nothing is sent. The device must still
// be reported, as a success, or the caller would wait forever.
TEST_P(InputNamesTest, ADeviceWithoutInputsIsReadWithoutARequest)
{
    DeviceControllerRenameinputsource controller(DevControl::serverProxy(), 2.0);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, Utf8Version);
    addControlData(device);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(fake.sentCount(), 0);
    expectNoLeak();
}

INSTANTIATE_TEST_SUITE_P(BothModes, InputNamesTest,
                         ::testing::Values(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread,
                                           LumeoTest::FakeZelServerProxy::CompletionMode::PostedToCaller),
                         DevControlTest::modeName);
