// The picture controllers on register images with a file store: uploads (one device,
// groups on a link, texts, stops), read-back (status list, headers, chunks, the
// unchanged-picture skip, hostile headers) and the capture sequence.

#include "filestorestream.h"
#include "sub16support.h"

#include <devicecontrollerbkgimagefileoper.h>
#include <devicecontrollerlogoimagefileoper.h>
#include <devicecontrollerosdimagefileoper.h>
#include <filestorelane.h>
#include <imagefiledata.h>
#include <inputpropertydata.h>
#include <orincommontransform.h>
#include <resultmodel.h>

#include <QFontMetrics>
#include <atomic>
#include <QSet>

using namespace DevControlTest;
using namespace Sub16Test;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::RegisterImageResponder;
using StateModel::ImageFileData;

namespace {

// Takes two bytes, the picture index and then its kind, and selects the stored file that the
// following DataRegister traffic belongs to. Index 2 gives 02 00 for an OSD picture, 02 03 for a
// logo and 02 04 for a background.
constexpr quint32 IndexRegister = 0x13410000;
// The header, the text and every chunk go through this one address, so a package on it must not
// let the register address advance.
constexpr quint32 DataRegister = 0x13400000;
// Takes the member count followed by the connect IDs, so 02 01 02 groups devices 1 and 2. A single
// 00 clears the group again.
constexpr quint32 GroupRegister = 0x13002000;

// The operator's stop, as the control adapter sets it.
template <typename Operator>
class Stoppable : public Operator
{
public:
    using Operator::Operator;
    // The flag is a member of a base that depends on the template parameter, so it is found only
    // through this->.
    void stop() { this->m_isStopRequested = true; }
};

// Length and check code are derived from the same bytes, so header and content agree by default. A
// test that needs a mismatch changes the length afterwards or stores other bytes behind the
// header. The kinds used here are 0 for a plain picture, 1 for a text and 8 for one that the
// upload skips.
ImageFileData picture(int index, const QByteArray &bytes, int kind = 0)
{
    ImageFileData f;
    f.setImageIndex(index);
    f.setImageType(kind);
    f.setBIsAvailable(true);
    f.setImageByteData(bytes);
    f.setImageFileLength(bytes.size());
    f.setCheckCode(DeviceControllerImageFileOPer::pictureCheckCode(bytes));
    f.setImageSize(QSize(50, 25));
    return f;
}

// Builds the header as the device would store it. It is padded with zeros or cut to exactly 256
// bytes, because the controllers read 256 bytes for a header and the picture bytes must begin
// right behind it.
QByteArray headerOf(ImageFileData f)
{
    QByteArray header;
    OrinCommonTransform::ImageControlDataToBytes(f, &header, f.imageType(), 0);
    return header.leftJustified(256, '\0', true);
}

// Each pair is the kind of change and the picture index. The tests use kind 0 to upload a picture,
// 1 to remove it and 3 to read it back.
void changeList(const DeviceBaseInfo &device, const QList<QPair<int, int>> &kindAndIndex)
{
    QList<StateModel::__image_changed_info> changes;
    for (const auto &p : kindAndIndex) {
        StateModel::__image_changed_info c;
        c.kind = p.first;
        c.index = p.second;
        changes.append(c);
    }
    controlData(device)->setChangeImageIdList(changes);
}

// The cast wraps the values at 256: with seed 3 the bytes run 1, 4, 7 and so on, and byte 85 is 0.
// Another seed gives other content of the same length, which the check code tests need.
QByteArray bytesOf(int n, int seed = 3)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(i * seed + 1);
    return b;
}

// Runs each controller against the fake proxy and the register images of the base fixture, and
// collects the two ResultModel signals that a Reports object is not used for here: progress and
// the end of a capture.
class PictureTransfers : public ControllerFixture
{
protected:
    void SetUp() override
    {
        resetAll({StateModelTest::Capability{QStringLiteral("2.0"), ModelWF7L, QStringLiteral("WF7L"), 2,
                                             {{QStringLiteral("OSDProperty"),
                                               {{QStringLiteral("osdMaxNum"), QStringLiteral("16")},
                                                {QStringLiteral("SupportNewOSD"), QStringLiteral("true")}}}}}});
        // Qt can copy the list into a queued delivery only if its type is registered, which
        // matters as soon as the signal is emitted from another thread.
        qRegisterMetaType<QList<StateModel::ST_ProcessData>>("QList<ST_ProcessData>");
        QObject::connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_Processing_Changed,
                         &context, [this](QList<StateModel::ST_ProcessData> p) {
                             // One signal can carry several entries, so progress may grow by more
                             // than one pair at a time.
                             for (const auto &e : p)
                                 progress.append({e.processType, double(e.progress)});
                         });
        QObject::connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_NoConnectFinish,
                         &context, [this](bool ok) { finished.append(ok); });
    }
    void TearDown() override
    {
        // The controllers are locals of the test body and are gone by now, so a token above the
        // baseline belongs to a request that was not released. The count is polled because a
        // completion can still be on its way when the body returns.
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }))
            << TampInfo::liveCount() << " tokens alive, " << liveTokensBefore << " before; sent " << fake.sentCount()
            << " completed " << fake.completedCount();
    }

    // Counts the file-store requests that would let the register address advance.
    void watchSelfIncrease()
    {
        // This takes the place of the responder set before, so each package must still be handed
        // to images. Without that no write would be recorded and no request answered.
        fake.setResponder([this](const PackageBase &package) {
            if (package.registerAddress() == DataRegister && package.getIsRegisterAddrSelfIncreasing())
                ++selfIncreasing;
            return images.respond(package);
        });
    }

    // Receiver of both connections. Destroying it ends them, which keeps the ResultModel singleton
    // from calling lambdas that hold a fixture already gone.
    QObject context;
    // Atomic because the responder raises it while the test body reads it, and one completion mode
    // works with a worker thread.
    std::atomic<int> selfIncreasing{0};
    // Process type and fraction done. Uploads report type 1 and read-backs type 0.
    QList<QPair<int, double>> progress;
    // One entry for each signal_NoConnectFinish, so its size also shows how many capture
    // continuations have ended.
    QList<bool> finished;
};

} // namespace

TEST_P(PictureTransfers, UploadGoldenOfFiveThousandBytes)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    const QByteArray bytes = bytesOf(5000);
    StateModel::DeviceControlData *data = controlData(device);
    data->setOsdImageList({picture(2, bytes)});
    changeList(device, {{0, 2}});
    watchSelfIncrease();
    DeviceControllerOsdImageFileOper controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_TRUE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_EQ(reports.results(0).first().dataType, 42);
    EXPECT_EQ(selfIncreasing, 0);

    QList<QPair<quint32, int>> seen;
    for (const auto &w : images.writes())
        seen.append({w.address, w.data.size()});
    // The selection comes first, then the 256-byte header, then the 5000 bytes in chunks of at
    // most 2048: 2048 + 2048 + 904.
    EXPECT_EQ(seen, (QList<QPair<quint32, int>>{
                        {IndexRegister, 2}, {DataRegister, 256}, {DataRegister, 2048}, {DataRegister, 2048},
                        {DataRegister, 904}}));
    EXPECT_EQ(images.writesTo(IndexRegister).value(0).data, hex("02 00"));
    EXPECT_EQ(images.writesTo(DataRegister).value(1).data + images.writesTo(DataRegister).value(2).data
                  + images.writesTo(DataRegister).value(3).data,
              bytes);
    // The header announces the bytes with their check code.
    ImageFileData announced;
    QByteArray header = images.writesTo(DataRegister).value(0).data;
    OrinCommonTransform::ImageControlDataFromBytes(header, announced);
    EXPECT_EQ(announced.imageFileLength(), 5000);
    EXPECT_EQ(announced.checkCode(), DeviceControllerImageFileOPer::pictureCheckCode(bytes));

    // The total is header plus picture, 256 + 5000 = 5256, and one step follows each data write:
    // 256, 2304, 4352 and 5256 bytes. The two bytes of the selection are not counted and give no
    // step.
    const QList<QPair<int, double>> expected = {
        {1, 256.0 / 5256}, {1, 2304.0 / 5256}, {1, 4352.0 / 5256}, {1, 1.0}};
    ASSERT_EQ(progress.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(progress.at(i).first, 1);
        // The fractions have no exact binary form, so they are compared within a tolerance.
        EXPECT_NEAR(progress.at(i).second, expected.at(i).second, 1e-6) << i;
    }
}

TEST_P(PictureTransfers, ChunkSplitsAndTheKindOfEachOperator)
{
    struct Row
    {
        const char *name;
        // A factory rather than an instance, so that each controller exists only during its own
        // row.
        std::function<DeviceControllerImageFileOPer *()> make;
        int bytes;
        QByteArray index;
        // Sizes of the picture chunks alone, without the header.
        QList<int> chunks;
    };
    // The sizes sit at the chunk limit: 2048 must not leave an empty second chunk, 2049 must leave
    // one of a single byte, and 10 stays below one chunk.
    const QList<Row> rows = {
        {"OSD 2048", [] { return new DeviceControllerOsdImageFileOper(DevControl::serverProxy(), 2.0); }, 2048,
         hex("02 00"), {2048}},
        {"logo 2049", [] { return new DeviceControllerLogoImageFileOPer(DevControl::serverProxy(), 2.0); }, 2049,
         hex("02 03"), {2048, 1}},
        {"background 10", [] { return new DeviceControllerBkgImageFileOPer(DevControl::serverProxy(), 2.0); }, 10,
         hex("02 04"), {10}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The records are shared by all rows. Left in place, value(0) would still return the first
        // row's selection.
        images.clearRecords();
        const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
        StateModel::DeviceControlData *data = controlData(device);
        // All three lists get the same picture, so the second byte of the selection can only come
        // from the operator under test.
        data->setOsdImageList({picture(2, bytesOf(row.bytes))});
        data->setLogoImageList({picture(2, bytesOf(row.bytes))});
        data->setBkgImageList({picture(2, bytesOf(row.bytes))});
        changeList(device, {{0, 2}});
        // Owns the controller for this pass of the loop and deletes it after its report has
        // arrived.
        std::unique_ptr<DeviceControllerImageFileOPer> controller(row.make());
        Reports reports;
        controller->setDevDataList({device});
        controller->writeDeviceInfo(0);
        ASSERT_TRUE(waitForReport(reports));
        EXPECT_TRUE(reports.success(0));
        EXPECT_EQ(images.writesTo(IndexRegister).value(0).data, row.index);
        QList<int> chunks;
        const auto data_writes = images.writesTo(DataRegister);
        // Write 0 is the header, so the chunks start at 1.
        for (int i = 1; i < data_writes.size(); ++i)
            chunks.append(data_writes.at(i).data.size());
        EXPECT_EQ(chunks, row.chunks);
    }
}

TEST_P(PictureTransfers, TextRemovedAndSkippedPictures)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    ImageFileData text = picture(1, bytesOf(100), 1);
    SourceData source;
    source.setContent(QStringLiteral("ABC"));
    text.setSourceData(source);
    // Kind 8 is passed over although the picture is in both the OSD list and the change list.
    ImageFileData skipped = picture(3, bytesOf(100), 8);
    controlData(device)->setOsdImageList({text, skipped});
    // The text picture, a removed picture (index 7 is no longer in the list), a
    // skipped one.
    changeList(device, {{0, 1}, {1, 7}, {0, 3}});
    DeviceControllerOsdImageFileOper controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_TRUE(reports.success(0));
    const auto indexes = images.writesTo(IndexRegister);
    // Three changes but two selections: the skipped picture does not even select its file.
    ASSERT_EQ(indexes.size(), 2);
    EXPECT_EQ(indexes.at(0).data, hex("01 01")); // a text picture on a new-OSD device
    EXPECT_EQ(indexes.at(1).data, hex("07 00"));
    const auto data = images.writesTo(DataRegister);
    // Text: header, exactly 6 text bytes, the picture; removed: its header only.
    ASSERT_EQ(data.size(), 4);
    // The text ABC is 41 42 43, filled up with zeros to the fixed six bytes. It goes out as a
    // write of its own between header and picture.
    EXPECT_EQ(data.at(1).data, hex("41 42 43 00 00 00"));
    EXPECT_EQ(data.at(2).data.size(), 100);
    ImageFileData removed;
    QByteArray removedHeader = data.at(3).data;
    OrinCommonTransform::ImageControlDataFromBytes(removedHeader, removed);
    // A removal is told to the device by a header that marks the picture as not available, with no
    // bytes after it.
    EXPECT_FALSE(removed.bIsAvailable());
    ASSERT_FALSE(progress.isEmpty());
    // The last step must reach exactly 1, so the total may not include the skipped picture, for
    // which nothing is sent. The loop below also rules out repeated or falling values.
    EXPECT_DOUBLE_EQ(progress.last().second, 1.0);
    for (int i = 1; i < progress.size(); ++i)
        EXPECT_GT(progress.at(i).second, progress.at(i - 1).second);
}

TEST_P(PictureTransfers, GroupUploadsAcrossTwoLinksAndAFailedList)
{
    // Two links of two devices each take the broadcast path; the third link refuses
    // its group list.
    QList<DeviceBaseInfo> devices;
    // Two devices on each port, with connect IDs that are unique over all ports, so the outcome
    // can be looked up by ID alone.
    for (const auto &p : {qMakePair(QStringLiteral("pa"), 1), qMakePair(QStringLiteral("pa"), 2),
                          qMakePair(QStringLiteral("pb"), 3), qMakePair(QStringLiteral("pb"), 4),
                          qMakePair(QStringLiteral("pc"), 5), qMakePair(QStringLiteral("pc"), 6)}) {
        const DeviceBaseInfo d = addDevice(p.first, p.second);
        controlData(d)->setOsdImageList({picture(2, bytesOf(3000))});
        changeList(d, {{0, 2}});
        devices.append(d);
    }
    // The fault is bound to port pc and destination 255, the broadcast address, so the group lists
    // of pa and pb are still accepted.
    images.setFault(ImageKey{QStringLiteral("pc"), 255, 0, 0}, GroupRegister, RegisterImageResponder::Fault::AckError);
    DeviceControllerOsdImageFileOper controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList(devices);
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(waitForReport(reports));
    // Three lists and two clears, since the refused group on pc gets no clear. The clears may come
    // after the report, so the count is awaited rather than checked at once.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(GroupRegister).size() == 5; }));
    EXPECT_FALSE(reports.success(0));
    QMap<int, bool> outcome;
    // Each device gets a result of its own although its group shared one transfer: both members
    // succeed or both fail.
    for (const auto &r : reports.results(0))
        outcome.insert(r.device.getConnectID(), r.success);
    EXPECT_EQ(outcome, (QMap<int, bool>{{1, true}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}}));
    for (const QString &port : {QStringLiteral("pa"), QStringLiteral("pb")}) {
        SCOPED_TRACE(port.toStdString());
        QList<QPair<quint32, QByteArray>> seen;
        // The links run side by side and their writes may mix in the record, so the order is
        // checked for each port separately.
        for (const auto &w : images.writes())
            if (w.key.commPort == port) {
                EXPECT_EQ(w.key.destination, 255);
                // Only the number of data writes matters here: the header and 3000 bytes as 2048 +
                // 952 make three. Their content is left out of the comparison.
                seen.append({w.address, w.address == DataRegister ? QByteArray() : w.data});
            }
        const QByteArray list = port == "pa" ? hex("02 01 02") : hex("02 03 04");
        // The list must come before the selection so that both members take part, and the clear
        // must come after the last chunk, or the group would end in the middle of the picture.
        EXPECT_EQ(seen, (QList<QPair<quint32, QByteArray>>{{GroupRegister, list},
                                                           {IndexRegister, hex("02 00")},
                                                           {DataRegister, {}},
                                                           {DataRegister, {}},
                                                           {DataRegister, {}},
                                                           {GroupRegister, hex("00")}}));
    }
    int toFailedLink = 0;
    for (const auto &w : images.writes())
        toFailedLink += w.key.commPort == "pc" ? 1 : 0;
    // The one write is the refused list itself. Without a group no selection, header or chunk may
    // be broadcast on that link.
    EXPECT_EQ(toFailedLink, 1);
    // The group clears complete after the report; the controller outlives them.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
}

TEST_P(PictureTransfers, AStopEndsTheUploadWithAFailure)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    controlData(device)->setOsdImageList({picture(2, bytesOf(5000))});
    changeList(device, {{0, 2}});
    // Holds the answer to the first data write, the header, so that the stop falls at a known
    // point of the upload.
    images.setFault(DataRegister, RegisterImageResponder::Fault::Held, 1);
    Stoppable<DeviceControllerOsdImageFileOper> controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(DataRegister).size() == 1; }));
    // Must come before releaseHeld: the answer to the header is what sends the first chunk, and
    // the flag has to be set by then.
    controller.stop();
    fake.releaseHeld();
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_FALSE(reports.success(0));
    EXPECT_EQ(images.writesTo(DataRegister).size(), 1); // the header, no chunk
}

TEST_P(PictureTransfers, AFailedChunkEndsTheDevice)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    // Picture 4 is there to show that the failure of picture 2 ends the whole device and not just
    // that one picture.
    controlData(device)->setOsdImageList({picture(2, bytesOf(5000)), picture(4, bytesOf(10))});
    changeList(device, {{0, 2}, {0, 4}});
    DeviceControllerOsdImageFileOper controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    // Header and first chunk are held in turn; the second chunk is refused.
    images.setFault(DataRegister, RegisterImageResponder::Fault::Held, 1);
    controller.setDevDataList({device});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(DataRegister).size() == 1; }));
    // Set before the release, because the next chunk can go out as soon as the held answer arrives
    // and would otherwise be answered normally. The same holds for the AckError further down.
    images.setFault(DataRegister, RegisterImageResponder::Fault::Held, 1);
    fake.releaseHeld();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(DataRegister).size() == 2; }));
    images.setFault(DataRegister, RegisterImageResponder::Fault::AckError, 1);
    fake.releaseHeld();
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    // The header, the accepted first chunk and the refused second one. The remaining 904 bytes are
    // not sent.
    EXPECT_EQ(images.writesTo(DataRegister).size(), 3);
    EXPECT_EQ(images.writesTo(IndexRegister).size(), 1); // picture 4 is not sent
}

TEST_P(PictureTransfers, RefreshReadsTheStatusListAndHeaders)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    FileStoreStream store;
    store.attach(images);
    // The arguments are index, kind and content. Only headers are stored, since a refresh does not
    // read picture bytes.
    store.setFile(0, 0, headerOf(picture(0, bytesOf(300))));
    store.setFile(5, 0, headerOf(picture(5, bytesOf(700))));
    controlData(device)->setOsdImageList({picture(9, bytesOf(1))}); // the list is replaced
    // The change list is empty, so the pictures to read can come only from the status list.
    changeList(device, {});
    // The status list. From these four bytes the controller goes on to select pictures 0 and 5, as
    // the selections below show.
    images.setBytes(keyOf(device), 0x13410400, hex("03 00 05 FF"));
    DeviceControllerOsdImageFileOper controller(DevControl::serverProxy(), 2.0);
    EXPECT_TRUE(controller.isNeedRefreshWhenStart());
    Reports reports;
    controller.setDevDataList({device});
    // Argument 0 refreshes the list from the device, while the read-back test passes 1 to fetch
    // the pictures named in the change list.
    controller.readDeviceInfo(0);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 1);
    QList<QByteArray> selections;
    for (const auto &w : images.writesTo(IndexRegister))
        selections.append(w.data);
    EXPECT_EQ(selections, (QList<QByteArray>{hex("00 00"), hex("05 00")}));
    QList<int> reads;
    for (const auto &r : images.readsOf(DataRegister))
        reads.append(r.length);
    EXPECT_EQ(reads, (QList<int>{256, 256}));
    const QList<ImageFileData> list = controlData(device)->getOsdImageList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1).imageIndex(), 5);
    EXPECT_EQ(list.at(1).imageFileLength(), 700);
    // The length comes from the header, while the bytes stay empty until the picture itself is
    // read.
    EXPECT_TRUE(list.at(1).imageByteData().isEmpty());
}

TEST_P(PictureTransfers, ReadBackInChunksSkipsUnchangedAndRefusesWhatDoesNotMatch)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    FileStoreStream store;
    store.attach(images);
    const QByteArray changed = bytesOf(2500, 5);
    // The same bytes are put in the store and in the device's list, so the header read back
    // matches what is already held and no chunk is requested.
    const QByteArray unchanged = bytesOf(400, 7);
    ImageFileData corrupt = picture(6, bytesOf(100));
    store.setFile(1, 0, headerOf(picture(1, changed)) + changed);
    store.setFile(2, 0, headerOf(picture(2, unchanged)) + unchanged);
    store.setFile(6, 0, headerOf(corrupt) + bytesOf(100, 9)); // not the bytes its header names
    ImageFileData hostile = picture(8, QByteArray());
    // The header claims 0x7FFFFFFF bytes with nothing behind it. The controller must refuse on the
    // header alone, before it asks for a chunk.
    hostile.setImageFileLength(0x7FFFFFFF);
    store.setFile(8, 0, headerOf(hostile));
    // Picture 6 starts with three bytes of its own, so the check below can tell whether refused
    // content replaced them.
    controlData(device)->setOsdImageList({picture(2, unchanged), picture(6, bytesOf(3))});
    changeList(device, {{3, 1}, {3, 2}, {3, 6}, {3, 8}});
    watchSelfIncrease();
    DeviceControllerOsdImageFileOper controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({device});
    controller.readDeviceInfo(1);
    ASSERT_TRUE(waitForReport(reports));
    // Refusing pictures 6 and 8 does not make the operation fail: the requests themselves were all
    // answered.
    EXPECT_TRUE(reports.success(0));
    QList<int> reads;
    for (const auto &r : images.readsOf(DataRegister))
        reads.append(r.length);
    // Picture 1: header and 1024/1024/452; 2: header only; 6: header and 100; 8: header.
    EXPECT_EQ(reads, (QList<int>{256, 1024, 1024, 452, 256, 256, 100, 256}));
    EXPECT_EQ(selfIncreasing, 0);
    EXPECT_EQ(controlData(device)->getOsdImageInfoById(1).imageByteData(), changed);
    EXPECT_EQ(controlData(device)->getOsdImageInfoById(2).imageByteData(), unchanged);
    // The 100 bytes were read but do not fit the check code in their header, so the old three
    // bytes stay.
    EXPECT_EQ(controlData(device)->getOsdImageInfoById(6).imageByteData(), bytesOf(3));
    EXPECT_FALSE(controlData(device)->getOsdImageInfoById(8).bIsAvailable());
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first().first, 0);
}

TEST_P(PictureTransfers, AFailedReadEndsTheDeviceAsDone)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    // The status list is the first read of a refresh, so its refusal leaves no picture to go on
    // with.
    images.setFault(0x13410400, RegisterImageResponder::Fault::AckError);
    DeviceControllerOsdImageFileOper controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(waitForReport(reports));
    // The report still says success. A caller cannot tell from it that the list was not read.
    EXPECT_TRUE(reports.success(0));
    EXPECT_TRUE(images.writesTo(IndexRegister).isEmpty());
}

TEST_P(PictureTransfers, CaptureWaitsForTheGuiAndASecondCaptureReplacesTheWaitingOne)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    StateModel::InputInfo input;
    input.setName(QStringLiteral("PGM_Capture"));
    input.setInputSourceType(EInputSourceType(1));
    // Source type 1, group 2 and source number 3 are all different, so a swapped pair would show
    // in the 02 01 02 03 written below.
    input.setGroupNo(2);
    input.setInputSourceNo(3);
    StateModel::DeviceControlDataModel::getInstance()->setCaptureSelectSiganl(input);
    // Index under which the device saves the captured frame. It returns in the save command 01 09
    // 04, where 04 is the kind of background pictures.
    StateModel::ScenesDataModel::getInstance()->setSendFileCurrentIndex(9);
    FileStoreStream store;
    store.attach(images);
    store.setFile(9, 4, headerOf(picture(9, bytesOf(640))));
    DeviceControllerBkgImageFileOPer controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({device});
    // Argument 7 starts a capture instead of an upload, so no change list is needed.
    controller.writeDeviceInfo(7);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).value(0).notifyType, 1);
    EXPECT_EQ(images.writesTo(0x13410200).value(0).data, hex("02 01 02 03"));
    EXPECT_EQ(images.writesTo(0x13410206).value(0).data, hex("01 09 04"));
    // The report comes after grab and save. The saved file is not selected before
    // signal_CaptureWaitOver gives the go-ahead.
    EXPECT_TRUE(images.writesTo(IndexRegister).isEmpty());

    // A second capture while the first waits (its page may have given up on it) replaces
    // it: the device grabs again, and only the second one goes on. Before, it failed at
    // once, and so did every later one.
    const int tokens = TampInfo::liveCount();
    StateModel::ScenesDataModel::getInstance()->setSendFileCurrentIndex(10);
    // The length differs from the first frame's 640, so the 320 found later proves which capture
    // went on.
    store.setFile(10, 4, headerOf(picture(10, bytesOf(320))));
    Reports second;
    controller.setDevDataList({device});
    controller.writeDeviceInfo(7);
    ASSERT_TRUE(waitForReport(second));
    EXPECT_TRUE(second.success(0));
    EXPECT_EQ(second.results(0).value(0).notifyType, 1);
    EXPECT_EQ(images.writesTo(0x13410200).size(), 2);
    EXPECT_EQ(images.writesTo(0x13410206).value(1).data, hex("01 0A 04"));
    EXPECT_EQ(TampInfo::liveCount(), tokens) << "the first capture's token went with it";

    // Created after the save's batch was received, so that its first batch is the one of the
    // header read.
    Reports header;
    emit StateModel::ResultModel::getInstance()->signal_CaptureWaitOver();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(finished, QList<bool>{true});
    EXPECT_EQ(images.writesTo(IndexRegister).size(), 1) << "one continuation, the second capture's";
    EXPECT_EQ(images.writesTo(IndexRegister).value(0).data, hex("0A 04"));
    EXPECT_EQ(controlData(device)->getBkgImageInfoById(10).imageFileLength(), 320);
    // Only the header is fetched, and the 320 picture bytes are not read here.
    EXPECT_EQ(images.readsOf(DataRegister).value(0).length, 256);
    // The save's batch was reported: the header's read reports in a batch of its own, which
    // the page waits for. Before, it was only logged.
    ASSERT_TRUE(waitForReport(header));
    ASSERT_EQ(header.count(), 1);
    EXPECT_TRUE(header.success(0));
    ASSERT_EQ(header.results(0).size(), 1) << "the save's answer is not reported again";
    EXPECT_EQ(header.results(0).first().operationType, CommonType::SYSMDL_OPERATE_READ);
    EXPECT_EQ(header.results(0).first().dataType, CommonType::SYSMDL_DATA_BKG_IMAGE_FILE);

    // Without a waiting capture the go-ahead only reports that nothing came.
    emit StateModel::ResultModel::getInstance()->signal_CaptureWaitOver();
    EXPECT_EQ(finished, QList<bool>{true});
}

// The capture's continuation selects the saved frame and reads its header through the
// device's shared file store. Before, it ran outside the lane, in the middle of any
// transfer that held it; now it waits for the lane.
TEST_P(PictureTransfers, TheCaptureContinuationWaitsForTheFileStoreLane)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    StateModel::ScenesDataModel::getInstance()->setSendFileCurrentIndex(9);
    FileStoreStream store;
    store.attach(images);
    store.setFile(9, 4, headerOf(picture(9, bytesOf(640))));
    DeviceControllerBkgImageFileOPer controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    controller.setDevDataList({device});
    controller.writeDeviceInfo(7);
    ASSERT_TRUE(waitForReport(reports));
    ASSERT_TRUE(reports.success(0));

    // Another transfer holds the device's file store when the GUI gives the go-ahead.
    QObject other;
    bool otherRunning = false;
    // The lane stays with this transfer until finish is called for the device. The callback only
    // tells that it was granted.
    FileStoreLane::instance()->enqueue(device, &other, [&] { otherRunning = true; });
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return otherRunning; }));
    emit StateModel::ResultModel::getInstance()->signal_CaptureWaitOver();
    // There is no event to wait for when something must not happen, so the loop gives an early
    // continuation time to show itself.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(images.writesTo(IndexRegister).isEmpty()) << "no selection while the lane is held";
    EXPECT_TRUE(finished.isEmpty());

    // Frees the lane, and the waiting continuation then runs without a second signal.
    FileStoreLane::instance()->finish(device);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(finished, QList<bool>{true});
    EXPECT_EQ(images.writesTo(IndexRegister).value(0).data, hex("09 04"));
    EXPECT_EQ(controlData(device)->getBkgImageInfoById(9).imageFileLength(), 640);
    // The continuation has to hand the lane back, or later transfers of this device would stay
    // queued. This is awaited because it may happen after the finish signal.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return !FileStoreLane::instance()->isBusy(device); }));
}

TEST_P(PictureTransfers, ACaptureOvertakenByANewOperationDoesNotBlockTheNext)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    images.setFault(0x13410200, RegisterImageResponder::Fault::Held, 1);
    DeviceControllerBkgImageFileOPer controller(DevControl::serverProxy(), 2.0);
    controller.setDevDataList({device});
    controller.writeDeviceInfo(7);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(0x13410200).size() == 1; }));
    // A new operation starts before the device answered: the old reply is dropped.
    Reports reports;
    // Starts the new operation while the grab's answer is still held, so that answer is out of
    // date once it is released.
    controller.setDevDataList({device});
    fake.releaseHeld();
    // The old request has to be fully gone before the next capture starts, so that the counts
    // below are not mixed with a late reply.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    controller.writeDeviceInfo(7);
    ASSERT_TRUE(waitForReport(reports));
    EXPECT_TRUE(reports.success(0));
    // Two grabs but only one save: the dropped reply of the first grab did not carry its sequence
    // on.
    EXPECT_EQ(images.writesTo(0x13410200).size(), 2);
    EXPECT_EQ(images.writesTo(0x13410206).size(), 1);
    // Leave nothing waiting.
    emit StateModel::ResultModel::getInstance()->signal_CaptureWaitOver();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return finished.size() == 1; }));
}

TEST(TextPictures, RenderedAtLeast64AndCapped)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    const QImage one = DeviceControllerImageFileOPer::convertStringToImage(QStringLiteral("A"), font);
    EXPECT_GE(one.width(), 64);
    EXPECT_GE(one.height(), 64);
    const QImage two =
        DeviceControllerImageFileOPer::convertStringToImage(QStringLiteral("ab\nwider second line"), font);
    // The font was passed in without this size, yet the picture must match 24 points, so the
    // renderer sets the size itself. The measuring font is brought to the same size here.
    font.setPointSize(24);
    // The widest line sets the width, with 20 pixels added and 64 as the minimum. Measuring with
    // the same font keeps this valid even if DejaVu Sans is replaced by a fallback.
    EXPECT_EQ(two.width(), qMax(64, QFontMetrics(font).horizontalAdvance(QStringLiteral("wider second line")) + 20));
    // Two colours only.
    QSet<QRgb> colours;
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x)
            colours.insert(two.pixel(x, y));
    EXPECT_EQ(colours.size(), 2);
    // A text too wide for the cap gives a null image rather than a clipped one, so callers have to
    // check for it.
    EXPECT_TRUE(DeviceControllerImageFileOPer::convertStringToImage(QString(5000, QLatin1Char('W')), font).isNull());
}

// Each TEST_P above runs once in each mode, so its order of steps must hold both when completions
// come from a worker thread and when they are posted to the caller.
INSTANTIATE_TEST_SUITE_P(BothModes, PictureTransfers,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
