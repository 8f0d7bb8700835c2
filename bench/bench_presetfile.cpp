// A full preset download of the largest container the format allows, from the desktop
// side through the real server into an emulated device on a pseudo-terminal, beside the
// emulator's raw rate over the same kind of link. Run by hand.

#include "backend.h"
#include "transferbench.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontrolproxy.h>
#include <presetfile/importpresets.h>
#include <presetfile/presetcontainer.h>
#include <presetstore.h>
#include <resultmodel.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kZW38 = 0x6204;
constexpr std::size_t kFramePayload = 1024; // the emulated device's announced maximum
constexpr double kWatchdogMs = 60000;       // the refresh's watchdog, for scale

constexpr int kReads = 2000;
constexpr std::size_t kChunkBytes = 2048; // the importer's chunk

transferbench::Transfer g_download;

// Every block at the largest count its one-byte fields allow.
QByteArray largestContainer(const StateModel::DeviceBaseInfo &device)
{
    QMap<int, QByteArray> blocks;
    auto block = [](int size, int count) {
        QByteArray b(size, char(0x11));
        b[0] = char(count);
        return b;
    };
    blocks[0] = block(256, 255);
    blocks[1] = block(16 + 48 * 255, 255);
    blocks[2] = block(16 + (16 * 255 + 4) * 255, 255);
    blocks[3] = block(1 + 20 * 255, 255);
    for (int id = 4; id <= 7; ++id)
        blocks[id] = block(65, 1);
    blocks[13] = block(16 + 48 * 255, 255);
    blocks[14] = block(128 * 255, 0);
    blocks[15] = block(1 + 32 * 255, 255);
    blocks[16] = block(1 + 32 * 255, 255);
    blocks[17] = block(16 + 16 * 255, 255);
    blocks[19] = block(11, 0);
    return PresetContainer::assemble(blocks, 0, device);
}

// The emulator taking the container's bytes in frames of its largest payload at the
// preset data register, each answered before the next, with no server in between.
void BM_EmulatorRawPresetRatePty(benchmark::State &state)
{
    QTemporaryDir dir;
    devemu::DeviceConfig config;
    config.identity = e2e::identity(0);
    config.identity.modelId = kZW38;
    devemu::EmulatedDevice device(config);
    if (!device.startPty(dir.path().toStdString(), e2e::serialName(0))) {
        state.SkipWithError("emulator did not start");
        return;
    }
    StateModel::DeviceBaseInfo dev;
    dev.setDevModelID(kZW38);
    dev.setProtolVersion(2.0);
    const QByteArray container = largestContainer(dev);
    for (auto _ : state)
        g_download.rawBps = transferbench::rawWriteRate(device, container, kFramePayload,
                                                        devemu::PresetStore::kDataRegister, true, 1);
    device.stop();
    if (g_download.rawBps <= 0)
        state.SkipWithError("emulator link failed");
}
BENCHMARK(BM_EmulatorRawPresetRatePty)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PresetDownloadThroughServer(benchmark::State &state)
{
    serverbundle::ServerBundle bundle;
    devemu::DeviceConfig config;
    config.identity = e2e::identity(0);
    config.identity.modelId = kZW38;
    devemu::EmulatedDevice device(config);
    if (!bundle.isValid() || !device.startPty(bundle.serialFolder().toStdString(), e2e::serialName(0))) {
        state.SkipWithError("emulator did not start");
        return;
    }
    const QString key = e2e::deviceKey(config.identity);
    QProcess *server = nullptr;
    std::unique_ptr<e2e::Client> client;
    const std::string failed =
        e2e::startServerAndClient(bundle, {key}, 30000, server, client, transferbench::shippedLogging());
    if (!failed.empty()) {
        state.SkipWithError(failed.c_str());
        bundle.stopAll();
        return;
    }
    const double readBeforeUs = transferbench::registerReadUs(client->get(), key, kReads);
    StateModel::DeviceBaseInfo dev;
    dev.setCommPortName(key);
    dev.setConnectID(0);
    dev.setDevModelID(kZW38);
    dev.setProtolVersion(2.0);
    dev.setIsOnlineState(true);
    StateModel::DeviceBookModel::getInstance()->addDevice(dev);
    StateModel::DeviceDataInfo group;
    group.addDevice(dev);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    DevControl::ScopedServerProxy seam(client->get());
    const QByteArray container = largestContainer(dev);
    g_download.bytes = container.size();
    double seconds = 0;
    for (auto _ : state) {
        QSignalSpy reports(StateModel::ResultModel::getInstance(),
                           &StateModel::ResultModel::signal_ResultModel_Changed);
        const auto start = Clock::now();
        if (!ImportPresets::getInstance()->release_Default_ScenceData({{0, container}})
            || !transferbench::runUntil(StateModel::ResultModel::getInstance(),
                                        &StateModel::ResultModel::signal_ResultModel_Changed,
                                        [&] { return reports.count() == 1; }, 600000)) {
            state.SkipWithError("the download failed");
            break;
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        device.clearRecords();
    }
    // The read beside the transfer: the mean of one run before and one after.
    g_download.readUs = (readBeforeUs + transferbench::registerReadUs(client->get(), key, kReads)) / 2;
    if (seconds > 0)
        g_download.seconds = seconds / double(state.iterations());
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    device.stop();
    bundle.stopAll();
}
BENCHMARK(BM_PresetDownloadThroughServer)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return transferbench::runBenchmarks(argc, argv, [] {
        g_download.name = "largest preset container through the server";
        g_download.chunkBytes = kChunkBytes;
        // The download is stop-and-wait with no pause of its own.
        g_download.waitMs = 0;
        transferbench::printTransfer(g_download);
        std::printf("  %-44s %14.0f ms (watchdog %.0f ms, %.0f%%)\n", "one full download", 1000 * g_download.seconds,
                    kWatchdogMs, 100.0 * 1000 * g_download.seconds / kWatchdogMs);
    });
}
