// Figures of the back end, side by side. Everything runs on 127.0.0.1.
//   bench_backend [--benchmark_filter=...]
// At the end a table gives each figure beside its target as a ratio; the targets are
// goals to compare against, nothing here asserts them.

#include "emulateddevice.h"
#include "frame.h"
#include "monitorserverlaunch.h"
#include "rpcprotocols.h"
#include "serverbundle.h"

#include "ProxyForServer.h"

#include <benchmark/benchmark.h>
#include <thrift/TOutput.h>

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace Rpc = VY::Proxy::Comm::Interface;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kRegister = 0x13000000;
constexpr std::uint16_t kReadLength = 4;
constexpr std::size_t kFileBytes = 1024 * 1024;
constexpr std::size_t kFramePayload = 1024; // the emulated device's announced maximum

// The last (longest) run of each benchmark leaves its figure here.
std::map<std::string, double> g_figures;

class ServedNothing : public Rpc::ProxyForServerNull
{
};

int connectLoopback(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

bool sendAll(int fd, const devemu::Bytes &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool receiveExactly(int fd, std::uint8_t *buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::recv(fd, buffer + done, size - done, 0);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void BM_BareThriftCall(benchmark::State &state)
{
    VY::Service::ServerProxyLaunch endpoint;
    endpoint.init(std::make_shared<Rpc::ProxyForServerProcessor>(std::make_shared<ServedNothing>()), nullptr);
    if (!endpoint.start(0, "127.0.0.1", false)) {
        state.SkipWithError("no endpoint");
        return;
    }
    auto protocol = VY::Service::createClientProtocol("127.0.0.1", endpoint.getListenPort());
    protocol->getTransport()->open();
    Rpc::ProxyForServerClient client(protocol);
    Rpc::ST_ProtolData_Request request;
    request.m_requstHeader.m_strClientKey = "bench";
    request.m_requstHeader.m_timeout = 1000;

    const auto start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(client.send_ProtoData_Request(request));
    g_figures["thrift_us"] =
        std::chrono::duration<double, std::micro>(Clock::now() - start).count() / double(state.iterations());
    protocol->getTransport()->close();
    endpoint.stop();
}
BENCHMARK(BM_BareThriftCall)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_BareTcpRoundTripWithEmulator(benchmark::State &state)
{
    devemu::EmulatedDevice device;
    if (!device.startTcp(0)) {
        state.SkipWithError("emulator did not start");
        return;
    }
    const int fd = connectLoopback(device.tcpPort());
    std::uint8_t reply[64];
    std::uint8_t label = 0;
    std::uint64_t done = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        if (!sendAll(fd, devemu::frame::readRequest(++label, 0, kRegister, kReadLength))
            || !receiveExactly(fd, reply, devemu::frame::kMinFrameSize + kReadLength)) {
            state.SkipWithError("emulator link failed");
            break;
        }
        if (++done % 4096 == 0)
            device.clearRecords();
    }
    g_figures["tcp_us"] =
        std::chrono::duration<double, std::micro>(Clock::now() - start).count() / double(state.iterations());
    ::close(fd);
}
BENCHMARK(BM_BareTcpRoundTripWithEmulator)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The rate at which the emulator takes a 1 MiB file the way the server sends one: one
// frame of the largest payload at a time, each answered before the next goes out.
void BM_EmulatorRawFileRate(benchmark::State &state)
{
    devemu::EmulatedDevice device;
    if (!device.startTcp(0)) {
        state.SkipWithError("emulator did not start");
        return;
    }
    const int fd = connectLoopback(device.tcpPort());
    const devemu::Bytes chunk(kFramePayload, 0x5A);
    std::uint8_t reply[64];
    std::uint8_t label = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        for (std::size_t offset = 0; offset < kFileBytes; offset += kFramePayload) {
            if (!sendAll(fd, devemu::frame::writeRequest(++label, 0, kRegister + std::uint32_t(offset), chunk))
                || !receiveExactly(fd, reply, devemu::frame::kMinFrameSize)) {
                state.SkipWithError("emulator link failed");
                break;
            }
        }
        device.clearRecords();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFileBytes));
    g_figures["emulator_file_Bps"] = double(state.iterations()) * double(kFileBytes) / seconds;
    ::close(fd);
}
BENCHMARK(BM_EmulatorRawFileRate)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

long residentKib(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The server from a temporary bundle with its own configuration (serial ports only,
// in an empty folder), after it settled.
void BM_ServerMemoryIdle(benchmark::State &state)
{
    for (auto _ : state) {
        serverbundle::ServerBundle bundle;
        bundle.writeIni();
        QProcess *server = bundle.start();
        if (!bundle.waitForLog(QStringLiteral("curTimePoint:"), 20000)) {
            state.SkipWithError("server did not start");
            break;
        }
        QThread::sleep(2);
        const long kib = residentKib(server->processId());
        state.counters["rss_KiB"] = double(kib);
        g_figures["server_idle_kib"] = double(kib);
        bundle.stopAll();
    }
}
BENCHMARK(BM_ServerMemoryIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

// The figures that need the whole request road (relay client, server core, emulator)
// report here once the server core is part of the build.
void BM_RegisterReadThroughServer(benchmark::State &state)
{
    for (auto _ : state)
        state.SkipWithError("needs the server core, which this build does not have yet");
}
BENCHMARK(BM_RegisterReadThroughServer);

void BM_SustainedReadsEightDevices(benchmark::State &state)
{
    for (auto _ : state)
        state.SkipWithError("needs the server core, which this build does not have yet");
}
BENCHMARK(BM_SustainedReadsEightDevices);

void BM_FileTransferThroughServer(benchmark::State &state)
{
    for (auto _ : state)
        state.SkipWithError("needs the server core, which this build does not have yet");
}
BENCHMARK(BM_FileTransferThroughServer);

void BM_ServerMemorySixtyFourDevices(benchmark::State &state)
{
    for (auto _ : state)
        state.SkipWithError("needs the server core, which this build does not have yet");
}
BENCHMARK(BM_ServerMemorySixtyFourDevices);

void printFigure(const char *figure, const char *measuredKey, const char *unit, double scale)
{
    const auto it = g_figures.find(measuredKey);
    if (it == g_figures.end())
        std::printf("  %-44s %14s\n", figure, "not measured");
    else
        std::printf("  %-44s %14.2f %s\n", figure, it->second * scale, unit);
}

void printRatio(const char *figure, const char *measuredKey, double target, const char *targetText,
                bool higherIsBetter)
{
    const auto it = g_figures.find(measuredKey);
    if (it == g_figures.end() || target <= 0) {
        std::printf("  %-44s target %-30s not measured\n", figure, targetText);
        return;
    }
    const double ratio = higherIsBetter ? it->second / target : target / it->second;
    std::printf("  %-44s target %-30s ratio %.2f (%s)\n", figure, targetText, ratio,
                ratio >= 1.0 ? "meets" : "misses");
}

void printSummary()
{
    std::printf("\nFigures\n");
    printFigure("bare Thrift call on loopback", "thrift_us", "us", 1);
    printFigure("bare TCP request/reply with the emulator", "tcp_us", "us", 1);
    printFigure("register read through the server", "server_read_us", "us", 1);
    printFigure("sustained reads, 8 devices", "reads_per_s", "reads/s", 1);
    printFigure("emulator raw file rate", "emulator_file_Bps", "MiB/s", 1.0 / (1024 * 1024));
    printFigure("1 MiB file through the server", "server_file_Bps", "MiB/s", 1.0 / (1024 * 1024));
    printFigure("server memory, idle", "server_idle_kib", "KiB", 1);
    printFigure("server memory, 64 devices", "server_64_kib", "KiB", 1);

    std::printf("\nAgainst the targets (ratio >= 1 meets the target)\n");
    const double bare = g_figures.count("thrift_us") && g_figures.count("tcp_us")
                            ? 1.5 * (g_figures["thrift_us"] + g_figures["tcp_us"])
                            : 0;
    printRatio("register read latency", "server_read_us", bare, "<= 1.5 x (Thrift + TCP)", false);
    printRatio("reads per second over 8 devices", "reads_per_s", 20000, ">= 20,000, none lost", true);
    const double rawRate = g_figures.count("emulator_file_Bps") ? 0.8 * g_figures["emulator_file_Bps"] : 0;
    printRatio("1 MiB file transfer rate", "server_file_Bps", rawRate, ">= 80% of the emulator's rate", true);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Every closed connection would print a line in the middle of the results.
    apache::thrift::GlobalOutput.setOutputFunction([](const char *) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
