// The protocol 1.1 input read, its EDID patch write and its EDID file operations.
#include "inputstestsupport.h"

#include <devicecontrollerinputresolution.h>
#include <qtwait.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

using namespace InputsTest;
using DevControlTest::ControllerFixture;
using DevControlTest::makeDevice;
using DevControlTest::Reports;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

constexpr quint32 Count = 0x13010000;
constexpr quint32 Records = 0x13010001;
constexpr quint32 Names = 0x13300000;
constexpr quint32 EdidSelect = 0x13014200;
constexpr quint32 Edid = 0x13014000;
constexpr quint32 FileData = 0x13400000;
constexpr int Period60 = 16667;
constexpr int Model = 0x6202;
constexpr double Plain = 1.1;
constexpr double WithEdids = 7.3; // described with EDID export and import (its adapter's 1.1 rules apply)

class InputResolution11Test : public ControllerFixture
{
protected:
    static void SetUpTestSuite()
    {
        static Capabilities caps;
        caps.add(WithEdids, Model, "<inputProperty IsSupportEDIDExportImport=\"1\"/>");
        caps.load();
    }
    void TearDown() override { StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData(); }
    bool reported(int n = 1) { return LumeoTest::waitUntil([&] { return reports.count() >= n; }); }
    bool quiet()
    {
        return LumeoTest::waitUntil(
            [&] { return TampInfo::liveCount() == liveTokensBefore && fake.pendingCount() == 0; });
    }
    void describe(const DeviceBaseInfo &d, const QList<QByteArray> &records, const QByteArray &names)
    {
        const ImageKey key{d.getCommPortName(), quint8(d.getConnectID()), 0, 0};
        images.setBytes(key, Count, QByteArray(1, char(records.size())));
        QByteArray all;
        for (const QByteArray &r : records)
            all += r;
        images.setBytes(key, Records, all);
        images.setBytes(key, Names, names);
    }
    StateModel::InputPropertyData current(int operType, const QByteArray &edid = {})
    {
        auto input = makeInput(INPUT_HDMI, 0, 0, "HDMI", 1920, 1080, 6000);
        auto e = input.getEDIDData();
        e.setEDIDData(edid);
        input.setEDIDData(e);
        input.setOper(operType);
        return input;
    }
    Reports reports;
    FileStoreSim store;
};

} // namespace

TEST_P(InputResolution11Test, ReadTakesCountRecordsAndNamesAndAnEmptyNameReplacesTheRecordsName)
{
    DeviceControllerInputResolution controller(DevControl::serverProxy(), 1.1);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, Plain);
    addControlData(device);
    describe(device,
             {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0), resolutionRecord(0x00, 1, 1280, 720, Period60, 1)},
             nameRecord(0x10, 0, "Stage") + nameRecord(0x00, 1, ""));
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    const auto inputs = inputsOf(device);
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(inputs[0].getInputInfo().getName(), "Stage");
    EXPECT_EQ(inputs[1].getInputInfo().getName(), "") << "the device's empty name is taken as it is";
    EXPECT_EQ(images.readsOf(Names)[0].length, 256);
    EXPECT_TRUE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_TRUE(quiet());
}

// A count of 0 is no special case: the records are still asked for, zero of them. The
// server refuses a read of zero bytes, so the read fails there and the list stays.
TEST_P(InputResolution11Test, NoInputsAreStillAskedForTheirRecords)
{
    store.attach(images);
    DeviceControllerInputResolution controller(DevControl::serverProxy(), 1.1);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, WithEdids);
    addControlData(device);
    setInputs(device, {makeInput(INPUT_HDMI, 0, 0, "old")});
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_FALSE(reports.success(0));
    QList<QPair<quint32, int>> asked;
    for (const auto &r : images.reads())
        asked.append({r.address, r.length});
    EXPECT_EQ(asked, (QList<QPair<quint32, int>>{{Count, 1}, {Records, 0}}));
    EXPECT_EQ(inputsOf(device).size(), 1);
    EXPECT_TRUE(images.writes().isEmpty()) << "no input, no EDID file selected";
    EXPECT_TRUE(quiet());
}

TEST_P(InputResolution11Test, EachInputsEdidLandsOnItsOwnInput)
{
    store.attach(images);
    DeviceControllerInputResolution controller(DevControl::serverProxy(), 1.1);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, WithEdids);
    addControlData(device);
    describe(device,
             {resolutionRecord(0x10, 1, 1920, 1080, Period60, 0), resolutionRecord(0x11, 1, 1920, 1080, Period60, 1),
              resolutionRecord(0x20, 1, 1920, 1080, Period60, 2)},
             QByteArray(3 * 128, char(0xFF)));
    const int codes[] = {0x10, 0x11, 0x20};
    for (int i = 0; i < 3; ++i)
        store.setFile(codes[i], FileStoreSim::header(300 + i, 0x100 + i, true, "f" + QByteArray::number(i)),
                      QByteArray(300 + i, char('a' + i)));
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    ASSERT_TRUE(quiet());
    EXPECT_EQ(store.selections(), (QList<int>{0x10, 0x11, 0x20}));
    const auto inputs = inputsOf(device);
    ASSERT_EQ(inputs.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto edid = inputs[i].getEDIDData();
        EXPECT_EQ(edid.getEDIDData(), QByteArray(300 + i, char('a' + i))) << i;
        EXPECT_EQ(edid.getFileSize(), 300 + i);
        EXPECT_EQ(edid.getFilename(), "f" + QString::number(i));
    }
    EXPECT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.results(0).size(), 1) << "the EDID information adds no result";
}

TEST_P(InputResolution11Test, TimingPatchIsAValidEdidForTheNewResolution)
{
    const QString decoder = QStandardPaths::findExecutable(QStringLiteral("edid-decode"));
    if (decoder.isEmpty())
        GTEST_SKIP() << "edid-decode is not installed";
    DeviceControllerInputResolution controller(DevControl::serverProxy(), 1.1);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, Plain);
    addControlData(device)->setCurrenSourcePropety(current(0));
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, Edid, sampleEdid());
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    ASSERT_EQ(images.writesTo(EdidSelect).size(), 1);
    EXPECT_EQ(images.writesTo(EdidSelect)[0].data, hex("10 00"));
    const auto writes = images.writesTo(Edid);
    ASSERT_EQ(writes.size(), 1);
    const QByteArray patched = writes[0].data;
    ASSERT_EQ(patched.size(), 256);
    EXPECT_EQ(patched.mid(12, 4), sampleEdid().mid(12, 4));

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(patched);
    file.flush();
    QProcess run;
    run.start(decoder, {file.fileName()});
    ASSERT_TRUE(run.waitForFinished(20000));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QLatin1String("1920x1080"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QLatin1String("Checksum: 0x") + QString() + QLatin1String(" (should be")))
        << out.toStdString();
    EXPECT_FALSE(out.contains(QLatin1String("should be 0x"))) << out.toStdString();
    EXPECT_TRUE(quiet());
}

TEST_P(InputResolution11Test, OwnEdidPatchKeepsTheSerialAndRefusesBrokenEdids)
{
    struct Row
    {
        QByteArray own;
        bool written;
    };
    const QByteArray mine = sampleEdid(0xAABBCCDD);
    QByteArray badSum = mine;
    badSum[127] = char(badSum.at(127) + 1);
    const Row rows[] = {{mine, true}, {mine.left(128 + 0).replace(126, 1, QByteArray(1, '\0')), false},
                        {badSum, false}, {mine.left(100), false}, {QByteArray(), false}};
    for (const Row &r : rows) {
        DeviceControllerInputResolution controller(DevControl::serverProxy(), 1.1);
        const DeviceBaseInfo device = makeDevice("COM1", 1, Model, Plain);
        addControlData(device)->setCurrenSourcePropety(current(1, r.own));
        images.setBytes(ImageKey{"COM1", 1, 0, 0}, Edid, sampleEdid(0x12345678));
        images.clearRecords();
        Reports local;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(0);
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return local.count() == 1; }));
        EXPECT_EQ(local.success(0), r.written);
        ASSERT_EQ(images.writesTo(Edid).size(), r.written ? 1 : 0);
        if (r.written) {
            const QByteArray out = images.writesTo(Edid)[0].data;
            QByteArray expected = mine;
            expected.replace(12, 4, sampleEdid(0x12345678).mid(12, 4));
            expected[127] = char(expected.at(127) - 0x78 - 0x56 - 0x34 - 0x12 + 0xDD + 0xCC + 0xBB + 0xAA);
            EXPECT_EQ(out, expected);
        }
    }
    EXPECT_TRUE(quiet());
}

TEST_P(InputResolution11Test, EdidFileOperationsOnProtocol11)
{
    store.attach(images);
    DeviceControllerInputResolution controller(DevControl::serverProxy(), 1.1);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, WithEdids);
    auto *control = addControlData(device);
    const QByteArray edid = sampleEdid();
    store.setFile(0x10, FileStoreSim::header(edid.size(), 0x99, true, ""), edid);
    control->setInputResolution({current(0)});
    control->setCurrenSourcePropety(current(0));

    controller.setDevDataList({device});
    controller.writeDeviceInfo(2);
    ASSERT_TRUE(reported());
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_TRUE(reports.results(0)[0].success);
    EXPECT_EQ(reports.results(0)[0].notifyType, 20);
    EXPECT_EQ(reports.results(0)[0].operationType, int(CommonType::SYSMDL_OPERATE_READ));
    EXPECT_EQ(control->getCurrenSourcePropety().getEDIDData().getEDIDData(), edid);
    EXPECT_EQ(control->getCurrenSourcePropety().getEDIDData().getFilename(), "") << "no default name here";

    controller.setDevDataList({device});
    controller.writeDeviceInfo(3);
    ASSERT_TRUE(reported(2));
    EXPECT_TRUE(reports.success(1));
    EXPECT_EQ(quint8(store.file(0x10).header.at(33)), 0xA8);
    EXPECT_EQ(store.file(0x10).data, edid);

    controller.setDevDataList({device});
    controller.writeDeviceInfo(4);
    ASSERT_TRUE(reported(3));
    EXPECT_TRUE(reports.success(2));
    EXPECT_EQ(quint8(store.file(0x10).header.at(33)), 0x00);
    EXPECT_EQ(quint8(store.file(0x10).header.at(7)), 0x02);
    EXPECT_EQ(store.file(0x10).header.mid(21, 8).toHex(' '), "80 07 00 00 2c 01 00 00");
    // Only the file chunks and the file data stay at one address.
    for (const auto &r : images.readsOf(FileData))
        EXPECT_EQ(r.selfIncreasing, r.tag == "Read_InputEdidControlData") << r.tag.toStdString();
    for (const auto &w : images.writesTo(FileData))
        EXPECT_EQ(w.selfIncreasing, w.tag != "Set_InputEdidFileInfo") << w.tag.toStdString();
    EXPECT_TRUE(quiet());
}

INSTANTIATE_TEST_SUITE_P(BothModes, InputResolution11Test,
                         ::testing::Values(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread,
                                           LumeoTest::FakeZelServerProxy::CompletionMode::PostedToCaller),
                         DevControlTest::modeName);
