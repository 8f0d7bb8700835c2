// Importing preset files into an online device: the index write, the container in
// chunks of 2048 bytes, one request at a time, and one result when the last preset is in.

#include "presetfiletestsupport.h"

#include <packagerequestwritedata.h>
#include <qtwait.h>
#include <tampinfo.h>

#include <QCoreApplication>
#include <QSignalSpy>

using namespace PresetFileTest;
using DevControlTest::Reports;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

// Feeds maps of preset number to container into ImportPresets and compares the register writes
// recorded on the fake side with what should have gone out. An import call returns at once with
// whether it was accepted; the writes then follow one completion after another, so the tests wait
// for the end before they read the records. The index register takes two bytes per preset and the
// data register takes the container. Faults set on either register make a request fail or hold it
// open, which is how the tests reach the middle of a download. The importer is a singleton, so
// each test has to leave it idle for the next.
constexpr quint32 kIndex = 0x13510000;
constexpr quint32 kData = 0x13500000;
constexpr int kModel = 0x6202;

class PresetDownload : public DevControlTest::ControllerFixture
{
protected:
    // The models are reset before the device is selected, because the import calls name no device.
    // Containers are assembled for this same dev, so they pass the model and protocol checks
    // unless a test alters them.
    PresetDownload()
    {
        StateModelTest::resetModels();
        dev = selectDevice(kModel, 2.0, true);
    }
    ~PresetDownload() override { clearModels(); }

    // A valid container of exactly `size` bytes.
    QByteArray container(int size, int kind = 0) const
    {
        // A container adds 256 + 11 bytes to its single payload: size 300 gives 33 bytes of 'w',
        // 5000 gives 4733. Sizes below 267 don't work, since QByteArray takes a negative count as
        // empty and the result would be longer than asked for.
        return PresetContainer::assemble({{1, QByteArray(size - 256 - 11, 'w')}}, kind, dev);
    }

    // `c` with byte `at` set to `value`.
    static QByteArray with(QByteArray c, int at, int value)
    {
        // The array came in by value, so the caller's container keeps its byte. Nothing else is
        // adjusted to the new value.
        c[at] = char(value);
        return c;
    }

    // Sizes come in the order of the writes and run on across presets, so a download of several
    // presets gives one flat list. The index writes are on another register and don't show up
    // here.
    QList<int> chunkSizes() const
    {
        QList<int> out;
        for (const auto &w : images.writesTo(kData))
            out << w.data.size();
        return out;
    }

    // Both conditions are needed: a report alone doesn't prove that the importer is idle again,
    // and an idle importer doesn't prove that the report has arrived. The count must be exactly 1,
    // so each import that is waited for needs its own Reports object, made before the call.
    bool downloadEnds(Reports &reports)
    {
        return LumeoTest::waitUntil([&] { return reports.count() == 1 && !ImportPresets::getInstance()->isDownloading(); });
    }

    // Polls instead of reading once, as the last token may be freed a little after the final
    // report, above all when completions come from a worker thread.
    void expectNoLeakedTokens()
    {
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }

    DeviceBaseInfo dev;
};

} // namespace

TEST_P(PresetDownload, ContainersGoDownInChunksOfAtMost2048Bytes)
{
    // The sizes sit around the chunk limit: 5000 = 2048 + 2048 + 904 ends in a partial chunk, 2048
    // fits exactly and must not be followed by an empty write, and 2049 leaves a last chunk of one
    // byte.
    const struct {
        int size;
        QList<int> chunks;
    } rows[] = {{5000, {2048, 2048, 904}}, {2048, {2048}}, {2049, {2048, 1}}};
    for (const auto &row : rows) {
        // Records pile up over the rows, so without this the second row would also see the chunks
        // of the first.
        images.clearRecords();
        Reports reports;
        const QByteArray c = container(row.size);
        ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData({{0, c}}));
        ASSERT_TRUE(downloadEnds(reports)) << row.size;
        EXPECT_EQ(chunkSizes(), row.chunks) << row.size;
        QByteArray sent;
        for (const auto &w : images.writesTo(kData)) {
            sent += w.data;
            EXPECT_EQ(w.key.port, 0xFF);
            EXPECT_EQ(w.key.card, 0xFFFF);
            EXPECT_EQ(w.tag, QStringLiteral("Set_VideoControlSendPresetData"));
        }
        EXPECT_EQ(sent, c);
        ASSERT_EQ(images.writesTo(kIndex).size(), 1);
        EXPECT_EQ(images.writes().first().address, kIndex) << "the index goes first";
    }
    expectNoLeakedTokens();
}

TEST_P(PresetDownload, PresetsGoInOrderWithTheirIndexBytesAndOneFinalResult)
{
    // 1000 is the PVW edit scene; the 256 zeros of an unavailable preset clear preset 3.
    Reports reports;
    // The map sorts by key, so the order written here doesn't matter: preset 0 goes first, then 3,
    // then 1000.
    ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData(
        {{1000, container(600, PresetContainer::KindPvw)}, {3, QByteArray(256, '\0')}, {0, container(300)}}));
    ASSERT_TRUE(downloadEnds(reports));
    const auto index = images.writesTo(kIndex);
    ASSERT_EQ(index.size(), 3);
    // First byte is the preset number, second tells the PVW edit scene from normal presets. Key
    // 1000 is therefore sent as preset 0 with a 2 behind it, not as a number of its own.
    EXPECT_EQ(index.at(0).data, bytes({0, 0}));
    EXPECT_EQ(index.at(1).data, bytes({3, 0}));
    EXPECT_EQ(index.at(2).data, bytes({0, 2}));
    EXPECT_EQ(index.at(0).key.destination, 2);
    EXPECT_EQ(index.at(0).tag, QStringLiteral("Set_VideoControlPresetIndex"));
    // One chunk for each preset in key order. With the three index writes that makes the six
    // packages counted next.
    EXPECT_EQ(chunkSizes(), QList<int>({300, 256, 600}));
    // Strictly one request at a time: every write follows the previous completion.
    EXPECT_EQ(fake.sentPackages().size(), 6);
    EXPECT_TRUE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_EQ(reports.results(0).at(0).dataType, 65);
    EXPECT_EQ(reports.results(0).at(0).operationType, int(CommonType::SYSMDL_OPERATE_WRITE));
    EXPECT_EQ(reports.results(0).at(0).device.getConnectID(), dev.getConnectID());
    expectNoLeakedTokens();
}

TEST_P(PresetDownload, RefusedContainersAreSkippedAndReported)
{
    QSignalSpy rejected(ImportPresets::getInstance(), &ImportPresets::signal_presetRejected);
    QByteArray corrupt = container(400);
    // One flipped bit past the first 256 bytes leaves the length at 400, so a check of the size
    // alone would let this container through.
    corrupt[300] = char(corrupt.at(300) ^ 0x01);
    Reports reports;
    // Preset 2 is the acceptable one. Preset 0 holds a PVW container under a normal key, 1 is
    // damaged, and 300 is refused for its number, as its container is built just like that of
    // preset 2. The rejections arrive in key order, and skipping them doesn't turn the final
    // result into a failure.
    ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData(
        {{0, container(400, PresetContainer::KindPvw)}, {1, corrupt}, {2, container(400)}, {300, container(400)}}));
    ASSERT_TRUE(downloadEnds(reports));
    ASSERT_EQ(rejected.count(), 3);
    EXPECT_EQ(rejected.at(0).at(0).toInt(), 0);
    EXPECT_EQ(rejected.at(1).at(0).toInt(), 1);
    EXPECT_EQ(rejected.at(2).at(0).toInt(), 300);
    ASSERT_EQ(images.writesTo(kIndex).size(), 1);
    EXPECT_EQ(images.writesTo(kIndex).at(0).data, bytes({2, 0}));
    EXPECT_TRUE(reports.success(0));

    // Nothing acceptable: nothing sent, one failure recorded.
    images.clearRecords();
    Reports none;
    EXPECT_FALSE(ImportPresets::getInstance()->release_Default_ScenceData({{1, corrupt}}));
    // Even a call that returns false produces a report, and it may come only after the call has
    // returned, hence the wait.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return none.count() == 1; }));
    EXPECT_FALSE(none.success(0));
    EXPECT_TRUE(images.writes().isEmpty());

    // A set made on another model or protocol: not even its empty presets go down, which
    // would clear presets of this device.
    for (const QByteArray &foreign : {with(container(400), 13, 0x99), with(container(400), 16, 9)}) {
        images.clearRecords();
        // The spy still holds the rejections of the earlier imports. After clearing it, the single
        // entry must be preset 1: the foreign container stops the whole set, but presets 0 and 2
        // are not reported as rejected themselves.
        rejected.clear();
        Reports refused;
        EXPECT_FALSE(ImportPresets::getInstance()->release_Default_ScenceData(
            {{0, QByteArray(256, '\0')}, {1, foreign}, {2, container(400)}}));
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return refused.count() == 1; }));
        EXPECT_FALSE(refused.success(0));
        EXPECT_TRUE(images.writes().isEmpty());
        ASSERT_EQ(rejected.count(), 1);
        EXPECT_EQ(rejected.at(0).at(0).toInt(), 1);
    }
}

TEST_P(PresetDownload, AFailedRequestEndsTheDownloadWithAFailureAndClearsThePending)
{
    // The fault hits the first data write. Preset 0 would need three chunks and preset 1 is still
    // waiting, so one index write and one data write in the records show that the rest of both was
    // dropped.
    images.setFault(kData, RegisterImageResponder::Fault::AckError, 1);
    Reports reports;
    ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData({{0, container(5000)}, {1, container(300)}}));
    ASSERT_TRUE(downloadEnds(reports));
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_FALSE(reports.results(0).at(0).success);
    EXPECT_EQ(reports.results(0).at(0).dataType, 65);
    EXPECT_EQ(reports.results(0).at(0).operationType, int(CommonType::SYSMDL_OPERATE_WRITE));
    EXPECT_EQ(images.writesTo(kIndex).size(), 1);
    EXPECT_EQ(images.writesTo(kData).size(), 1) << "nothing after the failed chunk";
    expectNoLeakedTokens();

    // The next import starts afresh.
    images.clearRecords();
    Reports again;
    ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData({{1, container(300)}}));
    ASSERT_TRUE(downloadEnds(again));
    EXPECT_TRUE(again.success(0));
    EXPECT_EQ(images.writesTo(kIndex).size(), 1);
    expectNoLeakedTokens();
}

TEST_P(PresetDownload, AnImportWhileADownloadRunsIsRefused)
{
    images.setFault(kIndex, RegisterImageResponder::Fault::Held, 1);
    Reports reports;
    ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData({{0, container(3000)}}));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return fake.pendingCount() == 1; }));
    // Gives a chunk that was wrongly queued the chance to go out, so that the count of one package
    // below means something.
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.sentPackages().size(), 1) << "no chunk goes before the index write completes";
    // Created after the first import was accepted, so it counts just the rejection from the second
    // call.
    QSignalSpy rejected(ImportPresets::getInstance(), &ImportPresets::signal_presetRejected);
    EXPECT_FALSE(ImportPresets::getInstance()->release_Default_ScenceData({{1, container(300)}}));
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(fake.releaseHeld(), 1);
    // The same Reports object covers both calls, so the refused import must not have added a
    // result of its own by now.
    ASSERT_TRUE(downloadEnds(reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(images.writesTo(kIndex).size(), 1);
    EXPECT_EQ(chunkSizes(), QList<int>({2048, 952}));
    expectNoLeakedTokens();
}

// A completion of neither tag (not a request of the download) once ended the download
// with a failure and freed its token, which the held index write then completed on.
TEST_P(PresetDownload, ACompletionOfNeitherTagIsOnlyReleased)
{
    images.setFault(kIndex, RegisterImageResponder::Fault::Held, 1);
    Reports reports;
    ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData({{0, container(3000)}}));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return fake.pendingCount() == 1; }));
    auto *stray = new PackageRequestWriteData();
    stray->setTag(QStringLiteral("Set_VideoControlOther"));
    // The stray shares the token of the index write that is still held. Freeing it here would
    // leave that write to complete on a dead token as soon as it is released.
    stray->setUserToken(fake.sentPackages().first().package->getUserToken());
    // Both results are good, so the tag is the one thing that sets this completion apart from the
    // download's own.
    stray->setCommResult(OrinEnum::CommResults::ok);
    stray->setPackResult(OrinEnum::PackageResults::ok);
    ImportPresets::getInstance()->slot_CompletedWriteOperEvent(nullptr, stray);
    EXPECT_TRUE(ImportPresets::getInstance()->isDownloading());
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(fake.releaseHeld(), 1);
    ASSERT_TRUE(downloadEnds(reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(chunkSizes(), QList<int>({2048, 952}));
    expectNoLeakedTokens();
}

// Each test runs twice, with completions delivered from a worker thread and posted back to the
// calling thread, since the importer has to keep its order in both.
INSTANTIATE_TEST_SUITE_P(BothModes, PresetDownload,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         DevControlTest::modeName);
