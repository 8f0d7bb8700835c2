// The OSD controller of protocols 1.0 and 1.1 on register images: part splits on
// writing, and reads assembled per device from parts whose lengths and numbers come
// from the device.

#include "sub16support.h"

#include <devicecontrollerosdoper.h>
#include <orincommontransform.h>
#include <osd.h>

#include <mutex>

using namespace DevControlTest;
using namespace Sub16Test;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::RegisterImageResponder;
using StateModel::OSD;

namespace {

// Parts are written to and read from this one register. What tells them apart is the number in
// their own first bytes, not the address.
constexpr quint32 OsdRegister = 0x13070000;

// The byte pattern repeats after 256 bytes, and a part carries 2016, which is no multiple of 256.
// Parts that are swapped or shifted therefore give a different picture and fail the comparison.
OSD osdWithPicture(int number, int pictureLength)
{
    OSD osd;
    osd.setOSDNo(number);
    osd.setIsAvailable(true);
    osd.setState(1);
    QByteArray picture(pictureLength, '\0');
    for (int i = 0; i < pictureLength; ++i)
        picture[i] = char(i * 13 + 5);
    osd.setImage(picture);
    // The file length counts the 48-byte record together with the picture. A picture of 1968 bytes
    // gives 2016, exactly the content of one part.
    osd.setOSDFileLength(48 + pictureLength);
    return osd;
}

// What a device answers to part reads: its stream cut into numbered parts, per link.
class PartSource
{
public:
    // Sets what one link answers and restarts its part counter. The numbers, if given, replace the
    // counter one read at a time, which lets a test serve parts out of order.
    void setStream(const QString &port, const QByteArray &stream, int osdNo, QList<int> numbers = {})
    {
        // The hook may run on a worker thread while the test thread is here, so both take the
        // lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        Device &d = m_devices[port];
        d.stream = stream;
        d.osdNo = osdNo;
        d.numbers = numbers;
        d.next = 0;
    }
    // The hook keeps a pointer to this source and looks the device up at each read. Streams may
    // therefore be set after attaching, but the source has to live as long as reads can arrive.
    void attach(RegisterImageResponder &images)
    {
        images.setReadHook(OsdRegister, [this](const ImageKey &key, int length) {
            std::lock_guard<std::mutex> lock(m_mutex);
            Device &d = m_devices[key.commPort];
            // With the numbers {0, 9} the first read gets part 0 and the second part 9; a third
            // would fall back to the counter and get part 2.
            const int k = d.numbers.isEmpty() ? d.next : d.numbers.value(d.next, d.next);
            // A part starts with 32 bytes: a 1, the OSD number, then the part number with its low
            // byte first. With 2016 bytes of stream it comes to 2048.
            QByteArray part(32, '\0');
            part[0] = 1;
            part[1] = char(d.osdNo);
            part[2] = char(k & 0xFF);
            part[3] = char(k >> 8);
            // A part number past the end of the stream yields an empty slice, so such a part
            // consists of its header and zeros.
            part += d.stream.mid(k * 2016, 2016);
            ++d.next;
            ++reads;
            // The last part is filled with zeros up to the length asked for, so the reader has to
            // cut the picture by the file length and not by what arrived.
            return std::optional<QByteArray>(part.leftJustified(length, '\0'));
        });
    }
    // Counts the reads of all links together, under the hook's lock. Tests look at it after the
    // report has come.
    int reads = 0;

private:
    struct Device
    {
        QByteArray stream;
        int osdNo = 0;
        QList<int> numbers;
        int next = 0;
    };
    std::mutex m_mutex;
    QMap<QString, Device> m_devices;
};

QByteArray streamOf(const OSD &osd)
{
    QByteArray header;
    OrinCommonTransform::osdDataToBytes(osd, &header);
    // The record is padded or cut to exactly 48 bytes, so the picture starts at offset 48 whatever
    // length the transform produced.
    return header.leftJustified(48, '\0', true) + osd.getImage();
}

class OsdParts : public ControllerFixture
{
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override
    {
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }
};

} // namespace

TEST_P(OsdParts, WritesSplitTheStreamIntoNumberedParts)
{
    struct Row
    {
        int picture;
        QList<int> parts;
    };
    // A part holds 32 + 2016 bytes. 1968 + 48 fills one part; one byte more spills into a second
    // of 32 + 1 = 33. For 5000 the stream is 5048 = 2016 + 2016 + 1016, so the last part has 1048.
    // The row with -1 has no OSD, and a bare 32-byte header is sent.
    const QList<Row> rows = {{-1, {32}}, {1968, {2048}}, {1969, {2048, 33}}, {5000, {2048, 2048, 1048}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.picture);
        images.clearRecords();
        const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1, ModelWF7L, 1.1);
        if (row.picture >= 0)
            editScene(device)->setOSDInfoList({osdWithPicture(4, row.picture)});
        DeviceControllerOSDOPer controller(DevControl::serverProxy(), 1.0);
        Reports reports;
        controller.setDevDataList({device});
        controller.writeDeviceInfo(3);
        ASSERT_TRUE(waitForReport(reports));
        EXPECT_TRUE(reports.success(0));
        const auto writes = images.writesTo(OsdRegister);
        QList<int> lengths;
        QByteArray stream;
        for (int k = 0; k < writes.size(); ++k) {
            lengths.append(writes.at(k).data.size());
            EXPECT_EQ(writes.at(k).data.mid(0, 4),
                      QByteArray(1, 1) + QByteArray(1, char(row.picture >= 0 ? 4 : 0)) + QByteArray(1, char(k))
                          + QByteArray(1, 0));
            // Dropping the 32-byte header of each part and joining the rest must give back the
            // whole stream.
            stream += writes.at(k).data.mid(32);
        }
        EXPECT_EQ(lengths, row.parts);
        if (row.picture >= 0) {
            EXPECT_EQ(stream, streamOf(osdWithPicture(4, row.picture)));
            EXPECT_EQ(quint8(stream.at(26)), 7); // state 1 is written as 7
        }
        // Clears the row's device, as the next row adds one with the same port and number.
        resetAll();
    }
}

TEST_P(OsdParts, ParametersAloneAndOtherSubCommands)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1, ModelWF7L, 1.1);
    editScene(device)->setOSDInfoList({osdWithPicture(2, 100)});
    DeviceControllerOSDOPer controller(DevControl::serverProxy(), 1.0);
    Reports parameters;
    controller.setDevDataList({device});
    controller.writeDeviceInfo(2);
    ASSERT_TRUE(waitForReport(parameters));
    ASSERT_EQ(images.writesTo(OsdRegister).size(), 1);
    // 32 bytes of part header and the 48-byte record make 80; the 100 bytes of picture are left
    // out.
    EXPECT_EQ(images.writesTo(OsdRegister).first().data.size(), 80);
    Reports other;
    controller.setDevDataList({device});
    controller.writeDeviceInfo(5);
    ASSERT_TRUE(waitForReport(other));
    // A sub-command that sends nothing still reports success, and the count below stays at the one
    // write made before.
    EXPECT_TRUE(other.success(0));
    EXPECT_EQ(images.writesTo(OsdRegister).size(), 1);
}

TEST_P(OsdParts, TwoDevicesReadTheirOwnPicturesAtOnce)
{
    const DeviceBaseInfo a = addDevice(QStringLiteral("pa"), 1, ModelWF7L, 1.1);
    const DeviceBaseInfo b = addDevice(QStringLiteral("pb"), 2, ModelWF7L, 1.1);
    PartSource source;
    source.attach(images);
    // The streams differ in number, content and length: 5048 bytes take three parts and 2017 take
    // two. Parts credited to the wrong device would spoil both pictures.
    source.setStream("pa", streamOf(osdWithPicture(1, 5000)), 1);
    source.setStream("pb", streamOf(osdWithPicture(3, 1969)), 3);
    DeviceControllerOSDOPer controller(DevControl::serverProxy(), 1.0);
    Reports reports;
    controller.setDevDataList({a, b});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_TRUE(reports.success(0));
    // Before the parts are read, the controller writes 32 zero bytes to the same register.
    EXPECT_EQ(images.writesTo(OsdRegister).value(0).data, QByteArray(32, '\0'));
    EXPECT_EQ(source.reads, 3 + 2);
    for (const auto &row : {qMakePair(a, osdWithPicture(1, 5000)), qMakePair(b, osdWithPicture(3, 1969))}) {
        QList<OSD> osds;
        editScene(row.first)->getOSDInfoList(osds);
        ASSERT_EQ(osds.size(), 1);
        EXPECT_EQ(osds.first().getOSDNo(), row.second.getOSDNo());
        EXPECT_EQ(osds.first().getImage(), row.second.getImage());
        // The source sends the state in its written form, 7 for state 1, and the read stores that
        // value without turning it back.
        EXPECT_EQ(osds.first().getState(), 7);
    }
}

// The picture read of its own goes without the index write and assembles its parts
// like a read of readDeviceInfo.
TEST_P(OsdParts, ThePictureReadTakesThePartsWithoutAnIndexWrite)
{
    // A derived class can call the inherited readOSDImageData() and createToken(), which lets the
    // test start the picture read without going through readDeviceInfo().
    struct Reader : DeviceControllerOSDOPer
    {
        using DeviceControllerOSDOPer::DeviceControllerOSDOPer;
        void readPicture(const DeviceBaseInfo &d) { readOSDImageData(createToken(d)); }
    };
    const DeviceBaseInfo a = addDevice(QStringLiteral("pa"), 1, ModelWF7L, 1.1);
    PartSource source;
    source.attach(images);
    // 48 + 3000 = 3048 bytes need two parts, the second one partly filled.
    source.setStream("pa", streamOf(osdWithPicture(2, 3000)), 2);
    Reader controller(DevControl::serverProxy(), 1.0);
    Reports reports;
    controller.setDevDataList({a});
    controller.readPicture(a);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_TRUE(images.writesTo(OsdRegister).isEmpty());
    EXPECT_EQ(source.reads, 2);
    QList<OSD> osds;
    editScene(a)->getOSDInfoList(osds);
    ASSERT_EQ(osds.size(), 1);
    EXPECT_EQ(osds.first().getOSDNo(), 2);
    EXPECT_EQ(osds.first().getImage(), osdWithPicture(2, 3000).getImage());
}

TEST_P(OsdParts, HostileLengthsAndPartNumbersFail)
{
    struct Row
    {
        const char *name;
        int fileLength;
        QList<int> numbers;
        // Number of parts fetched before the controller gives up, so a row checks when the read
        // ends as well as that it fails.
        int reads;
    };
    // The length arrives with the first part, so a wrong one ends the read after one. A stream of
    // 5048 bytes has parts 0 to 2: starting with 3 fails at once, a second 0 fails on the second
    // read. A length of 3000 needs parts 0 and 1, so 9 lies past it.
    const QList<Row> rows = {
        {"length beyond any picture", 0x7FFFFFFF, {}, 1},
        {"length shorter than the record", 10, {}, 1},
        {"a later part first", 5048, {3}, 1},
        {"a part repeated", 5048, {0, 0}, 2},
        {"a part past the length", 3000, {0, 9}, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1, ModelWF7L, 1.1);
        editScene(device)->setOSDInfoList({osdWithPicture(6, 10)});
        QByteArray stream = streamOf(osdWithPicture(1, 5000));
        // Overwrites the file length in the first four bytes of the stream, low byte first: 5048 =
        // 0x13B8 becomes B8 13 00 00.
        for (int b = 0; b < 4; ++b)
            stream[b] = char((quint32(row.fileLength) >> (8 * b)) & 0xFF);
        PartSource source;
        source.attach(images);
        source.setStream("p1", stream, 1, row.numbers);
        DeviceControllerOSDOPer controller(DevControl::serverProxy(), 1.0);
        Reports reports;
        controller.setDevDataList({device});
        controller.readDeviceInfo(0);
        ASSERT_TRUE(waitForReport(reports));
        EXPECT_FALSE(reports.success(0));
        EXPECT_EQ(source.reads, row.reads);
        QList<OSD> osds;
        editScene(device)->getOSDInfoList(osds);
        EXPECT_EQ(osds.value(0).getOSDNo(), 6); // the scene keeps its OSD
        resetAll();
    }
}

// In the worker-thread mode the parts are served away from the caller's thread, which is what the
// lock in PartSource is for.
INSTANTIATE_TEST_SUITE_P(BothModes, OsdParts,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
