// A firmware load of a 4 MiB program from the desktop side through the real server into
// an emulated device on a pseudo-terminal, beside the emulator's raw rate over the same
// kind of link at the same frame size. Run by hand.

#include "backend.h"

#include <cryptrc2.h>
#include <loadprogramaccessor.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kModel = 0x6204;
constexpr int kProgramBytes = 4 * 1024 * 1024;
constexpr std::size_t kFramePayload = 512; // the loader's chunk on a 512 link
constexpr quint32 kDataAddr = 0x20000000;
const QByteArray kKey = QByteArray::fromHex("5a17c0ffee2026aa");

const char *const kConfig = R"(<DataPackage DeviceTypes="FirstScaleDevice" Version="V1.2" ModuleID="6204">
  <BeforeStartCmd>
    <CommandConfig CmdName="StartSpecialPack" SpecialPackID="5" TimeOut="2000"/>
  </BeforeStartCmd>
  <FileInfo FileName="FPGA.bin" FileLabel="FPGA">
    <CommandConfig CmdName="SendFileData" Address="536870912" TimeOut="3000" SpecialPackID="5"/>
  </FileInfo>
</DataPackage>
)";

double g_rawBps = 0;
double g_loadBps = 0;
double g_loadMs = 0;

int openRawPty(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    termios tio = {};
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    return fd;
}

bool writeAll(int fd, const devemu::Bytes &bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

bool readExactly(int fd, std::uint8_t *buffer, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

devemu::DeviceConfig deviceConfig()
{
    devemu::DeviceConfig config;
    config.identity = e2e::identity(0);
    config.identity.modelId = kModel;
    config.identity.maxPacketLength = quint16(kFramePayload);
    return config;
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
    const int fd = openRawPty(device.ptyPath());
    const QByteArray program = e2e::pattern(kProgramBytes, 9);
    std::uint8_t reply[64];
    std::uint8_t label = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int offset = 0; offset < program.size(); offset += int(kFramePayload)) {
            const QByteArray part = program.mid(offset, int(kFramePayload));
            const devemu::Bytes chunk(part.begin(), part.end());
            if (!writeAll(fd, devemu::frame::writeRequest(++label, 0, kDataAddr + quint32(offset), chunk))
                || !readExactly(fd, reply, devemu::frame::kMinFrameSize)) {
                state.SkipWithError("emulator link failed");
                break;
            }
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        device.clearRecords();
    }
    ::close(fd);
    device.stop();
    if (seconds > 0)
        g_rawBps = double(state.iterations()) * program.size() / seconds;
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
    devemu::EmulatedDevice device(config);
    if (!bundle.isValid() || !device.startPty(bundle.serialFolder().toStdString(), e2e::serialName(0))) {
        state.SkipWithError("emulator did not start");
        return;
    }
    const QString key = e2e::deviceKey(config.identity);
    bundle.writeIni();
    if (!e2e::startServer(bundle)) {
        state.SkipWithError("server did not start");
        return;
    }
    e2e::Client client(bundle.listenPort());
    if (!client.connect(e2e::serverApp(bundle)) || !client.waitForDevices({key}, 30000)) {
        state.SkipWithError("device not discovered");
        bundle.stopAll();
        return;
    }
    Bx::TZDEFINE::load_DeviceBase target;
    target.commPortName = key;
    target.devModelID = kModel;
    double seconds = 0;
    for (auto _ : state) {
        Bx::Load::LoadProgramAccessor engine(client.get());
        QList<bool> results;
        QObject::connect(&engine, &Bx::Load::LoadProgramAccessor::signal_upDataResult,
                         [&](bool r) { results << r; });
        engine.setUpdataDevList({target});
        const auto start = Clock::now();
        if (engine.update(pkg.path()) != 4 || !e2e::waitUntil([&] { return !results.isEmpty(); }, 900000)
            || !results.first()) {
            state.SkipWithError("the load failed");
            break;
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        device.clearRecords();
    }
    if (seconds > 0) {
        g_loadBps = double(state.iterations()) * kProgramBytes / seconds;
        g_loadMs = 1000.0 * seconds / double(state.iterations());
    }
    device.stop();
    bundle.stopAll();
}
BENCHMARK(BM_FirmwareLoadThroughServer)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    e2e::isolateProcess(argc, argv);
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nFigures\n");
    std::printf("  %-44s %14d bytes\n", "program", kProgramBytes);
    std::printf("  %-44s %14.2f KiB/s\n", "emulator raw rate (pty)", g_rawBps / 1024);
    std::printf("  %-44s %14.2f KiB/s\n", "firmware load through the server", g_loadBps / 1024);
    if (g_rawBps > 0 && g_loadBps > 0)
        std::printf("  %-44s target >= 0.80 of the raw rate     ratio %.2f (%s)\n", "load / raw",
                    g_loadBps / g_rawBps, g_loadBps / g_rawBps >= 0.8 ? "meets" : "misses");
    std::printf("  %-44s %14.0f ms\n", "one 4 MiB load", g_loadMs);
    return 0;
}
