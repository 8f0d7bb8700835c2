// Preset files imported into an emulated ZW38 through the real server: the emulator's
// preset store ends up holding the containers byte for byte.

#include "backend.h"
#include "presetfiletestsupport.h"

#include <devicecontrolproxy.h>
#include <presetstore.h>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

// Runs the importer against a real server process and an emulated device joined by a
// pseudo-terminal, so framing and the device's own storage are tested along with the import. SetUp
// starts the emulator first, then the server and a client that must find it, and last puts the
// device into the models as the selected one. The tests route the importer through that client,
// wait for its report and then look inside the emulator, either at the stored presets or at the
// requests it recorded.
constexpr int kZW38 = 0x6204;
constexpr int kDiscoveryMs = 30000;
constexpr int kReportMs = 60000;

class PresetFileEndToEnd : public ::testing::Test
{
protected:
    // An ASSERT that fails here skips the test body but not TearDown, which therefore can't count
    // on the device or the client being there.
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        StateModelTest::resetModels();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = kZW38;
        // Read once while the device is built, so a derived fixture has to change maxPacket in its
        // constructor; in a test body it would be too late.
        config.identity.maxPacketLength = maxPacket;
        device = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(device->startPty(bundle.serialFolder().toStdString(), serialName(0))) << "no pseudo-terminal";
        key = deviceKey(config.identity);
        // The call returns an error text, empty on success, so a failure prints its reason. It
        // also fills in server and client.
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        dev = DevControlTest::makeDevice(key, 0, kZW38, 2.0);
        dev.setIsOnlineState(true);
        StateModel::DeviceBookModel::getInstance()->addDevice(dev);
        StateModel::DeviceDataInfo group;
        group.addDevice(dev);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    }

    void TearDown() override
    {
        // The client goes before the device and the server it talks to. Sanitizer reports are read
        // after stopAll, so that those written while the processes exit are counted too.
        client.reset();
        if (device)
            device->stop();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
        PresetFileTest::clearModels();
    }

    // Smaller than the importer's chunk of 2048 bytes, so by default a full chunk doesn't fit into
    // one frame of the device.
    std::uint16_t maxPacket = 1024;
    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> device;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo dev;
};

// A device that takes a whole chunk in one frame: its records show the importer's chunks.
class PresetChunksEndToEnd : public PresetFileEndToEnd
{
protected:
    PresetChunksEndToEnd() { maxPacket = 2048; }

    // The lengths of the preset data writes that reached the device after request `after`.
    QList<int> dataWrites(std::uint64_t after, QByteArray *bytes = nullptr) const
    {
        // Request numbers must be greater than `after`, so the request with that number is itself
        // left out. Bytes are appended to the caller's array, which should start out empty.
        QList<int> sizes;
        for (const auto &r : device->requests()) {
            if (r.number <= after || r.head.code != devemu::frame::kCodeWrite
                || r.head.address != devemu::PresetStore::kDataRegister)
                continue;
            sizes << int(r.head.length);
            if (bytes)
                *bytes += arrayOf(r.registerData);
        }
        return sizes;
    }
};

} // namespace

TEST_F(PresetFileEndToEnd, ThreePresetsLandInTheDevicesPresetStoreByteForByte)
{
    auto container = [&](int size, int kind, char fill) {
        return PresetContainer::assemble({{1, QByteArray(size - 256 - 11, fill)}}, kind, dev);
    };
    // Normal preset 0 and the PVW edit scene both end up as scene 0 in the store, told apart by
    // the last argument of scene(): 0 or 2. Having both in one import shows that neither
    // overwrites the other.
    const QMap<int, QByteArray> files{{0, container(5000, 0, 'a')},
                                      {5, container(700, 0, 'b')},
                                      {PresetContainer::KeyPvw, container(2049, PresetContainer::KindPvw, 'c')}};
    // Must stay alive until the report is in, because the import goes on after the call returns.
    DevControl::ScopedServerProxy seam(client->get());
    DevControlTest::Reports reports;
    ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData(files));
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReportMs));
    EXPECT_TRUE(reports.success(0));

    std::optional<devemu::Bytes> stored[3];
    // The scenes are copied out inside the callback and compared after it, where a failed
    // assertion can end the test.
    device->withPort<devemu::PresetStore>([&](devemu::PresetStore &store) {
        RegisterSpace space;
        stored[0] = store.scene(space, 0, 0);
        stored[1] = store.scene(space, 5, 0);
        stored[2] = store.scene(space, 0, 2);
    });
    ASSERT_TRUE(stored[0] && stored[1] && stored[2]);
    EXPECT_EQ(stored[0]->size(), std::size_t(files.value(0).size()));
    EXPECT_EQ(arrayOf(*stored[0]), files.value(0));
    EXPECT_EQ(arrayOf(*stored[1]), files.value(5));
    EXPECT_EQ(arrayOf(*stored[2]), files.value(PresetContainer::KeyPvw));
}

TEST_F(PresetChunksEndToEnd, ChunksGoInOrderOneAtATimeAndARefusedOneEndsTheDownloadOnce)
{
    const QByteArray file = PresetContainer::assemble({{1, QByteArray(5000 - 256 - 11, 'a')}}, 0, dev);
    ASSERT_EQ(file.size(), 5000);
    DevControl::ScopedServerProxy seam(client->get());
    DevControlTest::Reports reports;

    // Requests from discovery and start-up are numbered too, so the count is taken just before the
    // import to leave them out.
    const std::uint64_t start = device->requestCount();
    ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData({{0, file}}));
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReportMs));
    EXPECT_TRUE(reports.success(0));
    QByteArray sent;
    EXPECT_EQ(dataWrites(start, &sent), (QList<int>{2048, 2048, 904}));
    EXPECT_EQ(sent, file);

    // The second data chunk of the next download is refused: index, first chunk, refused one.
    const std::uint64_t refused = device->requestCount() + 3;
    device->injectFault(refused, devemu::Fault::nak());
    ASSERT_TRUE(ImportPresets::getInstance()->release_Default_ScenceData({{0, file}}));
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 2; }, kReportMs));
    EXPECT_FALSE(reports.success(1));
    // Nothing may follow the refused chunk. Counting from refused - 2, the index write, gives both
    // chunks, as the device records the one it refuses as well; the last 904 bytes never arrive.
    EXPECT_EQ(dataWrites(refused), QList<int>());
    EXPECT_EQ(dataWrites(refused - 2), (QList<int>{2048, 2048}));
    EXPECT_EQ(reports.count(), 2);
}
