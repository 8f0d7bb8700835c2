// A firmware load of a 4 MiB program from the desktop side through the real server into
// an emulated device on a pseudo-terminal, beside the emulator's raw rate over the same
// kind of link at the same frame size and beside the load's chunk limit, with the
// memory of the desktop side and of the server. Run by hand.

#include "backend.h"
#include "transferbench.h"

#include <cryptrc2.h>
#include <loadprogramaccessor.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kModel = 0x6204;
constexpr int kProgramBytes = 4 * 1024 * 1024;
constexpr std::size_t kFramePayload = 512; // the loader's chunk on a 512 link
constexpr quint32 kDataAddr = 0x20000000;
const QByteArray kKey = QByteArray::fromHex("5a17c0ffee2026aa");
constexpr int kReads = 2000;
// The package's steps name no wait time: its load has no step pause.
constexpr double kPrescribedWaitMs = 0;

const char *const kConfig = R"(<DataPackage DeviceTypes="FirstScaleDevice" Version="V1.2" ModuleID="6204">
  <BeforeStartCmd>
    <CommandConfig CmdName="StartSpecialPack" SpecialPackID="5" TimeOut="2000"/>
  </BeforeStartCmd>
  <FileInfo FileName="FPGA.bin" FileLabel="FPGA">
    <CommandConfig CmdName="SendFileData" Address="536870912" TimeOut="3000" SpecialPackID="5"/>
  </FileInfo>
</DataPackage>
)";

transferbench::Transfer g_load;
long g_deskBeforeKib = -1;
long g_deskPeakKib = -1;
long g_serverBeforeKib = -1;
long g_serverPeakKib = -1;

devemu::DeviceConfig deviceConfig()
{
    devemu::DeviceConfig config;
    config.identity = e2e::identity(0);
    config.identity.modelId = kModel;
    config.identity.maxPacketLength = quint16(kFramePayload);
    return config;
}

template <std::size_t N>
QString hexOf(const std::array<std::uint8_t, N> &bytes)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes.data()), int(N)).toHex());
}

// The emulator in a process of its own, so that this process holds the desktop side
// alone when its memory is read.
std::unique_ptr<QProcess> startEmulatorProcess(const serverbundle::ServerBundle &bundle,
                                               const devemu::DeviceConfig &config)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(DEVEMU_PROGRAM),
                   {"--no-tcp", "--no-discovery", "--pty-dir", bundle.serialFolder(), "--pty-link",
                    QString::fromStdString(e2e::serialName(0)), "--model-id", QString::number(config.identity.modelId),
                    "--max-packet", QString::number(config.identity.maxPacketLength), "--sn",
                    hexOf(config.identity.firstSenderSn), "--mac", hexOf(config.identity.mac)});
    QByteArray out;
    const bool ready = e2e::waitUntil(
        [&] {
            out += process->readAllStandardOutput();
            return out.contains("ready\n") || process->state() == QProcess::NotRunning;
        },
        10000);
    if (!ready || !out.contains("ready\n"))
        return nullptr;
    return process;
}

// The emulator taking the program in frames of the loader's chunk size at the program
// address, each answered before the next, with no server in between.
void BM_EmulatorRawProgramRatePty(benchmark::State &state)
{
    QTemporaryDir dir;
    devemu::EmulatedDevice device(deviceConfig());
    if (!device.startPty(dir.path().toStdString(), e2e::serialName(0))) {
        state.SkipWithError("emulator did not start");
        return;
    }
    const QByteArray program = e2e::pattern(kProgramBytes, 9);
    for (auto _ : state)
        g_load.rawBps = transferbench::rawWriteRate(device, program, kFramePayload, kDataAddr, false, 1);
    device.stop();
    if (g_load.rawBps <= 0)
        state.SkipWithError("emulator link failed");
}
BENCHMARK(BM_EmulatorRawProgramRatePty)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FirmwareLoadThroughServer(benchmark::State &state)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings().setValue(QLatin1String(CryptRc2::KeySetting), QString::fromLatin1(kKey.toHex()));
    QTemporaryDir pkg;
    {
        QFile config(pkg.filePath("UpgradeConfig.xml"));
        config.open(QIODevice::WriteOnly);
        config.write(kConfig);
        CryptRc2 crypt;
        crypt.setKey(kKey);
        QByteArray packed;
        crypt.encipher(e2e::pattern(kProgramBytes, 9), packed);
        QFile program(pkg.filePath("FPGA.bin"));
        program.open(QIODevice::WriteOnly);
        program.write(packed);
    }
    serverbundle::ServerBundle bundle;
    const devemu::DeviceConfig config = deviceConfig();
    const std::unique_ptr<QProcess> emulator = bundle.isValid() ? startEmulatorProcess(bundle, config) : nullptr;
    if (!emulator) {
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
    Bx::TZDEFINE::load_DeviceBase target;
    target.commPortName = key;
    target.devModelID = kModel;
    g_deskBeforeKib = transferbench::peakResidentKib();
    g_serverBeforeKib = transferbench::peakResidentKib(server->processId());
    transferbench::resetPeakResident();
    double seconds = 0;
    for (auto _ : state) {
        Bx::Load::LoadProgramAccessor engine(client->get());
        QList<bool> results;
        QObject::connect(&engine, &Bx::Load::LoadProgramAccessor::signal_upDataResult,
                         [&](bool r) { results << r; });
        engine.setUpdataDevList({target});
        const auto start = Clock::now();
        if (engine.update(pkg.path()) != 4
            || !transferbench::runUntil(&engine, &Bx::Load::LoadProgramAccessor::signal_upDataResult,
                                        [&] { return !results.isEmpty(); }, 900000)
            || !results.first()) {
            state.SkipWithError("the load failed");
            break;
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    g_deskPeakKib = transferbench::peakResidentKib();
    g_serverPeakKib = transferbench::peakResidentKib(server->processId());
    // The read beside the transfer: the mean of one run before and one after.
    g_load.readUs = (readBeforeUs + transferbench::registerReadUs(client->get(), key, kReads)) / 2;
    if (seconds > 0)
        g_load.seconds = seconds / double(state.iterations());
    bundle.stopAll();
    emulator->terminate();
    emulator->waitForFinished(5000);
}
BENCHMARK(BM_FirmwareLoadThroughServer)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void printMemory(const char *figure, long beforeKib, long peakKib)
{
    std::printf("  %-44s %14ld KiB peak (%ld KiB before, growth %.2f x the program)\n", figure, peakKib, beforeKib,
                double(peakKib - beforeKib) * 1024 / kProgramBytes);
}

} // namespace

int main(int argc, char **argv)
{
    return transferbench::runBenchmarks(argc, argv, [] {
        g_load.name = "4 MiB program through the server";
        g_load.bytes = kProgramBytes;
        g_load.chunkBytes = kFramePayload;
        g_load.waitMs = kPrescribedWaitMs;
        transferbench::printTransfer(g_load);
        printMemory("desktop side memory over the loads", g_deskBeforeKib, g_deskPeakKib);
        printMemory("server memory over the loads", g_serverBeforeKib, g_serverPeakKib);
    });
}
