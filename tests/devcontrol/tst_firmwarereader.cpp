// The firmware version reader: board type, device version, and the firmware items of
// several devices read at once, each item selected and then read.

#include "devcontroltestsupport.h"

#include <devicecontroldatamodel.h>
#include <devicecontrollerdeviceversion.h>
#include <diagnosticsmodel.h>
#include <qtwait.h>

using namespace DevControlTest;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::ImageKey;
using Fault = LumeoTest::RegisterImageResponder::Fault;
using StateModel::DeviceBaseInfo;
using R = DeviceControllerDeviceVersion;

namespace {

// Puts the item descriptors in the test's hands: the reader asks itemDescriptorsOf for each
// device, and the answer comes from the map instead of from stored data.
class FirmwareProbe : public DeviceControllerDeviceVersion
{
public:
    using DeviceControllerDeviceVersion::DeviceControllerDeviceVersion;
    QMap<int, QString> descriptors; // by connect ID

protected:
    QString itemDescriptorsOf(const DeviceBaseInfo &device) const override
    {
        return descriptors.value(device.getConnectID());
    }
};

// An item reply: version bytes at 4-7, remark from 8.
QByteArray itemReply(const QByteArray &version, const QByteArray &remark, int size = 256)
{
    // Replacing the same number of bytes keeps the length, so size alone decides whether the reply
    // is full or short; the final left() cuts a remark that would run past the end.
    QByteArray r(size, '\0');
    r.replace(4, 4, version);
    r.replace(8, remark.size(), remark);
    return r.left(size);
}

StateModel::UpdateProgramr recordOf(const DeviceBaseInfo &d)
{
    return StateModel::DeviceControlDataModel::getInstance()->getUpdateProframInfo().value(d);
}

class FirmwareReaderTest : public ControllerFixture
{
protected:
    FirmwareReaderTest()
    {
        // The device answers with the item its last selection named.
        images.setWriteHook(R::ItemSelectRegister, [this](const ImageKey &key, const QByteArray &selector) {
            // In worker-thread mode the hooks can run beside each other, and both use the map,
            // hence the lock. Selections are kept by destination, so that one device's choice
            // cannot change what another device reads.
            std::lock_guard<std::mutex> lock(mutex);
            selected[key.destination] = selector;
            return true;
        });
        images.setReadHook(0x18000000, [this](const ImageKey &key, int) -> std::optional<QByteArray> {
            std::lock_guard<std::mutex> lock(mutex);
            const QByteArray sel = selected.value(key.destination);
            // The reply repeats the selection: its four bytes become the version, and the remark
            // names selector and device, as in "item 0a0b0000 of 2". A read that followed the
            // wrong selection shows up in the record.
            return itemReply(sel.left(4), "item " + sel.toHex() + " of " + QByteArray::number(key.destination));
        });
    }
    // Runs one batch to its end. Besides the one new report it waits until the tokens are back to
    // their starting number, so no request of this batch is left when the next one starts.
    QList<StateModel::st_ResultData> run(int type, const QList<DeviceBaseInfo> &devices)
    {
        const int before = reports.count();
        reader.setDevDataList(devices);
        reader.readDeviceInfo(type);
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == before + 1; }));
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
        return reports.count() == before + 1 ? reports.results(before) : QList<StateModel::st_ResultData>();
    }

    std::mutex mutex;
    QMap<int, QByteArray> selected;
    Reports reports;
    FirmwareProbe reader{&fake, 2.0};
    const DeviceBaseInfo one = makeDevice("COM5", 1);
    const DeviceBaseInfo two = makeDevice("COM5", 2);
};

} // namespace

TEST(FirmwareItems, DescriptorsAndVersionTexts)
{
    EXPECT_EQ(R::selectorOf("12345678").toHex(), QByteArray("12345678"));
    // Four digits make two bytes, filled up with zeros to four.
    EXPECT_EQ(R::selectorOf("0A0B").toHex(), QByteArray("0a0b0000"));
    // An odd number of digits gives no partial selector but four zero bytes.
    EXPECT_EQ(R::selectorOf("0A0").toHex(), QByteArray("00000000"));
    EXPECT_TRUE(R::isValidItem("X#12345678#5"));
    EXPECT_TRUE(R::isValidItem("Y#0A0B#2"));
    // An item is name, hex selector and program number, parted by #. In turn these are empty, have
    // an odd digit count, lack a part, have one too many, have no name, have digits that are not
    // hex, and have a program that is no number.
    for (const char *bad : {"", "X#123#5", "X#12345678", "X#12345678#5#6", "#0000#1", "X#zz00#1", "X#0000#a"})
        EXPECT_FALSE(R::isValidItem(bad)) << bad;

    QByteArray v(256, '\0');
    v.replace(4, 4, QByteArray::fromHex("01020304"));
    EXPECT_EQ(R::versionText(v, false), "V1.2.3.4");
    // With the flag set, byte 7 is taken as a character and put before the third number: 0x41 is
    // A, giving A3. A '0' or a space there adds nothing.
    v[7] = 0x41;
    EXPECT_EQ(R::versionText(v, true), "V1.2.A3");
    for (char plain : {'0', ' '}) {
        v[7] = plain;
        EXPECT_EQ(R::versionText(v, true), "V1.2.3");
    }
    // The remark starts at byte 8 and ends at the first zero byte.
    v.replace(8, 4, QByteArray("abc\0", 4));
    EXPECT_EQ(R::remarkOf(v), "abc");
    v[8] = char(0xFF);
    EXPECT_EQ(R::remarkOf(v), "");
    // The remark field fills bytes 8 to 129, so 122 characters need a reply of at least 130 bytes.
    // One byte less gives an empty remark, not a shortened one.
    v.replace(8, 122, QByteArray(122, 'r'));
    EXPECT_EQ(R::remarkOf(v).size(), 122);
    EXPECT_EQ(R::remarkOf(v.left(129)), "");
}

TEST_P(FirmwareReaderTest, TwoDevicesReadTheirItemsAtOnce)
{
    // Items are separated by | and read in that order; for device 2 these are X as program 5 and Y
    // as program 2.
    reader.descriptors = {{1, ""}, {2, "X#12345678#5|Y#0A0B#2"}};
    const auto results = run(R::ReadFirmwareItems, {one, two});
    ASSERT_EQ(results.size(), 2);
    for (const auto &r : results) {
        EXPECT_TRUE(r.success);
        EXPECT_EQ(r.notifyType, 5);
    }
    const auto mcuFpga = recordOf(one).getProgramInfo();
    ASSERT_EQ(mcuFpga.size(), 2);
    EXPECT_EQ(mcuFpga[0].program(), 0);
    EXPECT_EQ(mcuFpga[0].Remarks(), "item 00000000 of 1");
    EXPECT_EQ(mcuFpga[1].program(), 3);
    EXPECT_EQ(mcuFpga[1].Edition(), "0.1.0.0");
    EXPECT_EQ(mcuFpga[1].SenderIndex(), 1);
    const auto xy = recordOf(two).getProgramInfo();
    ASSERT_EQ(xy.size(), 2);
    EXPECT_EQ(xy[0].program(), 5);
    // The edition of an item prints its bytes in hex, so 0x12 appears as 12, unlike the device
    // version text, which is decimal.
    EXPECT_EQ(xy[0].Edition(), "12.34.56.78");
    EXPECT_EQ(xy[1].Remarks(), "item 0a0b0000 of 2");

    QList<QByteArray> selections;
    // Both devices select at the same time and their writes are recorded together, so only those
    // of device 2 have a fixed order to compare.
    for (const auto &w : images.writesTo(R::ItemSelectRegister))
        if (w.key.destination == 2)
            selections.append(w.data.toHex());
    EXPECT_EQ(selections, (QList<QByteArray>{"12345678", "0a0b0000"}));
    const auto reads = images.readsOf(0x18000000);
    QStringList tags;
    for (const auto &r : reads)
        tags.append(r.tag);
    // The tag of a read carries the item's name: item X is read under send_ReadX.
    EXPECT_TRUE(tags.contains("send_ReadX") && tags.contains("send_ReadMCU") && tags.contains("send_ReadFPGA"));
}

TEST_P(FirmwareReaderTest, ABadDescriptorIsSkippedAndFailsItsDevice)
{
    // The bad descriptor is the empty one between the two bars. A and B are still selected and
    // read, but the device as a whole is reported as failed.
    reader.descriptors = {{1, "A#0000#1||B#0001#2"}};
    const auto results = run(R::ReadFirmwareItems, {one});
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results[0].success);
    EXPECT_EQ(recordOf(one).getProgramInfo().size(), 2) << "the good items are still read";
    EXPECT_EQ(images.writesTo(R::ItemSelectRegister).size(), 2) << "no selection for the bad one";

    reader.descriptors = {{1, "nothing"}};
    EXPECT_FALSE(run(R::ReadFirmwareItems, {one}).value(0).success);
}

TEST_P(FirmwareReaderTest, AShortItemReplyEndsTheSequence)
{
    reader.descriptors = {{1, ""}};
    // Takes the place of the fixture's read hook and answers one byte short of the usual 256, with
    // otherwise good content, so the length is the only reason to refuse it.
    images.setReadHook(0x18000000, [](const ImageKey &, int) -> std::optional<QByteArray> {
        return itemReply(QByteArray::fromHex("01020304"), "x", 255);
    });
    const auto results = run(R::ReadFirmwareItems, {one});
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results[0].success);
    // A sequence that breaks off reports -1 in place of the 5 of a complete item read.
    EXPECT_EQ(results[0].notifyType, -1);
    EXPECT_EQ(images.readsOf(0x18000000).size(), 1) << "FPGA is not read after MCU failed";
}

TEST_P(FirmwareReaderTest, BoardTypeAndDeviceVersion)
{
    images.setBytes(ImageKey{"COM5", 1, 0, 0}, 0x44, QByteArray::fromHex("07"));
    auto results = run(R::ReadBoardType, {one});
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].notifyType, 4);
    EXPECT_EQ(recordOf(one).getDeviceBoardType(), 7);
    // The board type is a single byte, and a reply that is too long is refused instead of being
    // cut to its first byte.
    images.setFault(0x44, Fault::OneLong, 1);
    results = run(R::ReadBoardType, {one});
    EXPECT_FALSE(results.value(0).success);

    QByteArray version(256, '\0');
    // The version text is decimal here: 04 01 0b 02 reads as V4.1.11.2.
    version.replace(4, 4, QByteArray::fromHex("04010b02"));
    version.replace(8, 6, QByteArray("remark"));
    images.setBytes(ImageKey{"COM5", 1, 0, 0}, 0x18201000, version);
    results = run(R::ReadDeviceVersion, {one});
    EXPECT_EQ(results.value(0).notifyType, 6);
    EXPECT_EQ(recordOf(one).getStrDeviceVersion(), "V4.1.11.2");
    EXPECT_EQ(recordOf(one).getStrDeviceRemarks(), "remark");
    images.setFault(0x18201000, Fault::OneShort, 1);
    EXPECT_FALSE(run(R::ReadDeviceVersion, {one}).value(0).success) << "a short version is no version";

    // Type 7 must send nothing. It is called directly because run() would wait for a report, and
    // events are processed before the comparison so that a queued request would be counted.
    const int sent = fake.sentCount();
    reader.setDevDataList({one});
    reader.readDeviceInfo(7);
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.sentCount(), sent);
}

// Worker-thread completion puts the fixture's lock to use; posted completion covers answers that
// come back through the caller's event loop.
INSTANTIATE_TEST_SUITE_P(BothModes, FirmwareReaderTest,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
