// Figures of the back end, side by side. Everything runs on 127.0.0.1.
//   bench_backend [--benchmark_filter=...]
// At the end a table gives each figure beside its target as a ratio; the targets are
// goals to compare against, nothing here asserts them.

#include "emulateddevice.h"
#include "frame.h"
#include "monitorserverlaunch.h"
#include "rpcprotocols.h"
#include "serverbundle.h"
#include "backend.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritefile.h"
#include "transferbench.h"

#include "ProxyForServer.h"

#include <benchmark/benchmark.h>
#include <thrift/TOutput.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdio>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace Rpc = VY::Proxy::Comm::Interface;

namespace {

using Clock = std::chrono::steady_clock;

// newRead splits this address into its upper and lower 16 bits, 0x1300 and 0x0000. The raw links
// put it into their frames whole.
constexpr std::uint32_t kRegister = 0x13000000;
// The fixed 64-byte reply buffers below must hold devemu::frame::kMinFrameSize plus this many
// bytes, so raising it means checking them too.
constexpr std::uint16_t kReadLength = 4;
constexpr std::size_t kFileBytes = 1024 * 1024;
constexpr std::size_t kFramePayload = 1024; // the emulated device's announced maximum

// The last (longest) run of each benchmark leaves its figure here.
std::map<std::string, double> g_figures;

// Adds nothing to the generated handler, whose methods do no work, so a call costs only the
// client, the transport and the dispatch on the server side.
class ServedNothing : public Rpc::ProxyForServerNull
{
};

// Returns a connected blocking socket that the caller must close, or -1. The callers pass the
// result straight on: with -1 the first send fails, and the benchmark ends as a failed emulator
// link.
int connectLoopback(std::uint16_t port)
{
    // Close-on-exec keeps the descriptor out of the server and client processes that this program
    // starts.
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
    // Without TCP_NODELAY the kernel may hold back a small frame until earlier data is
    // acknowledged, and the round trip would then measure that delay.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

// Returns true only when the whole frame has been handed to the kernel. An error or a result of 0
// ends it at once, with part of the frame possibly already sent, so the link can't be used for
// framing after false.
bool sendAll(int fd, const devemu::Bytes &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A stream socket may take fewer bytes than offered, hence the loop from `done`.
        // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE would end the
        // whole benchmark run.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// TCP keeps no frame borders, so the reply is gathered by its known size. The buffer must hold
// `size` bytes, and the call blocks until they have come or the link ends.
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

using transferbench::openRawPty;
using transferbench::readExactly;
using transferbench::writeAll;

// Measures the floor for everything that goes through the server: one RPC over loopback with an
// empty handler. Its figure is also the anchor for the latency, rate and send-call targets in
// printSummary.
void BM_BareThriftCall(benchmark::State &state)
{
    VY::Service::ServerProxyLaunch endpoint;
    endpoint.init(std::make_shared<Rpc::ProxyForServerProcessor>(std::make_shared<ServedNothing>()), nullptr);
    // Port 0 lets the system choose a free port, so the real one has to be asked for with
    // getListenPort after the start.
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

    // The program's own clock starts after the connection is open, so the figure is the elapsed
    // time of the loop divided by its iterations: 2 s over 50,000 calls gives 40 us.
    const auto start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(client.send_ProtoData_Request(request));
    g_figures["thrift_us"] =
        std::chrono::duration<double, std::micro>(Clock::now() - start).count() / double(state.iterations());
    protocol->getTransport()->close();
    endpoint.stop();
}
// Much of a call passes in waiting for another thread, which the caller's CPU time would leave
// out. Real time is therefore both what is reported and what the 2 s minimum is counted in.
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
        // One request is open at a time, and the reply is taken by length alone; its content isn't
        // compared. The label is 8 bits wide and wraps from 255 to 0, which does no harm with a
        // single request in flight.
        if (!sendAll(fd, devemu::frame::readRequest(++label, 0, kRegister, kReadLength))
            || !receiveExactly(fd, reply, devemu::frame::kMinFrameSize + kReadLength)) {
            state.SkipWithError("emulator link failed");
            break;
        }
        // Drops the emulator's records now and then, at 4096, 8192 and so on, so that they don't
        // pile up over a run whose length the library chooses. The cost is spread over 4096 round
        // trips.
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
using SendBytes = bool (*)(int, const devemu::Bytes &);
using ReceiveBytes = bool (*)(int, std::uint8_t *, std::size_t);
// One 1 MiB file that way; false when the link failed.
bool sendRawFile(devemu::EmulatedDevice &device, int fd, SendBytes send, ReceiveBytes receive, std::uint8_t &label)
{
    // The fill value carries no meaning, since only the arrival of each answer is checked.
    const devemu::Bytes chunk(kFramePayload, 0x5A);
    std::uint8_t reply[64];
    // 1,048,576 / 1024 makes 1024 frames, with addresses from 0x13000000 up to 0x130FFC00. The
    // label belongs to the caller and runs on from file to file; 1024 frames take it round exactly
    // four times.
    for (std::size_t offset = 0; offset < kFileBytes; offset += kFramePayload) {
        if (!send(fd, devemu::frame::writeRequest(++label, 0, kRegister + std::uint32_t(offset), chunk))
            || !receive(fd, reply, devemu::frame::kMinFrameSize))
            return false;
    }
    // Clears once per file, so the records never hold more than one file's frames from this
    // function.
    device.clearRecords();
    return true;
}

// Shared by the TCP and the pty variant, which differ only in the descriptor and the two function
// pointers. It takes over `fd` and closes it at the end, so the caller must not use it afterwards.
// `figure` is the key in g_figures that printSummary looks up.
void measureRawFileRate(benchmark::State &state, devemu::EmulatedDevice &device, int fd, SendBytes send,
                        ReceiveBytes receive, const char *figure)
{
    std::uint8_t label = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        if (!sendRawFile(device, fd, send, receive, label)) {
            state.SkipWithError("emulator link failed");
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFileBytes));
    // Stored in bytes per second: 100 files in 2 s give 52,428,800, which printSummary scales to
    // 50 MiB/s.
    g_figures[figure] = double(state.iterations()) * double(kFileBytes) / seconds;
    ::close(fd);
}

void BM_EmulatorRawFileRate(benchmark::State &state)
{
    devemu::EmulatedDevice device;
    if (!device.startTcp(0)) {
        state.SkipWithError("emulator did not start");
        return;
    }
    measureRawFileRate(state, device, connectLoopback(device.tcpPort()), sendAll, receiveExactly,
                       "emulator_file_Bps");
}
BENCHMARK(BM_EmulatorRawFileRate)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

using transferbench::residentKib;

// The server from a temporary bundle with its own configuration (serial ports only,
// in an empty folder), after it settled.
void BM_ServerMemoryIdle(benchmark::State &state)
{
    // Each pass has a server of its own, apart from g_rig, so devices and clients of the other
    // benchmarks don't weigh on the idle figure.
    for (auto _ : state) {
        serverbundle::ServerBundle bundle;
        bundle.writeIni();
        QProcess *server = bundle.start();
        // The log line is the sign that the server is running. Reading the memory right after the
        // process starts would catch it half initialised; the sleep below gives it time to settle
        // further.
        if (!bundle.waitForLog(QStringLiteral("curTimePoint:"), 20000)) {
            state.SkipWithError("server did not start");
            break;
        }
        QThread::sleep(2);
        const long kib = residentKib(server->processId());
        state.counters["rss_KiB"] = double(kib);
        // Kept in KiB; printSummary subtracts it from the 64-device figure to get the memory per
        // device.
        g_figures["server_idle_kib"] = double(kib);
        bundle.stopAll();
    }
}
BENCHMARK(BM_ServerMemoryIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

// The rate at which the emulator takes the same file over a pseudo-terminal, the link
// the server reaches the benchmark's devices through.
void BM_EmulatorRawFileRatePty(benchmark::State &state)
{
    devemu::EmulatedDevice device;
    if (!device.startPty()) {
        state.SkipWithError("emulator did not start");
        return;
    }
    // writeAll and readExactly have the same signatures as the socket functions, so the same
    // measuring loop runs over the terminal and the two rates can be compared directly.
    measureRawFileRate(state, device, openRawPty(device.ptyPath()), writeAll, readExactly, "emulator_pty_file_Bps");
}
BENCHMARK(BM_EmulatorRawFileRatePty)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Sends the same frames as the TCP round trip, so the difference between pty_us and tcp_us comes
// from the link. Rig puts its devices on pseudo-terminals, which makes this the closer anchor for
// reads through the server.
void BM_BarePtyRoundTripWithEmulator(benchmark::State &state)
{
    devemu::EmulatedDevice device;
    if (!device.startPty()) {
        state.SkipWithError("emulator did not start");
        return;
    }
    const int fd = openRawPty(device.ptyPath());
    std::uint8_t reply[64];
    std::uint8_t label = 0;
    std::uint64_t done = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        if (!writeAll(fd, devemu::frame::readRequest(++label, 0, kRegister, kReadLength))
            || !readExactly(fd, reply, devemu::frame::kMinFrameSize + kReadLength)) {
            state.SkipWithError("emulator link failed");
            break;
        }
        // Same housekeeping as in the TCP loop, so both figures carry the same share of it.
        if (++done % 4096 == 0)
            device.clearRecords();
    }
    g_figures["pty_us"] =
        std::chrono::duration<double, std::micro>(Clock::now() - start).count() / double(state.iterations());
    ::close(fd);
}
BENCHMARK(BM_BarePtyRoundTripWithEmulator)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Completions of the packages one benchmark sends, counted on the relay client's reply
// thread and waited for with a condition variable (polling would add its own delay).
class Completions
{
public:
    // Must be called before the package is sent, or an early completion would go uncounted. The
    // lambda keeps a plain `this`, so the Completions object must still exist whenever a watched
    // package can complete. A null `expected`, as the file transfers pass, leaves the data
    // unchecked and looks only at the result codes.
    void watch(PackageBase *package, const QByteArray &expected)
    {
        // The package is also the context object, so destroying it removes the connection. With a
        // direct connection the lambda runs on the emitting thread and needs no event loop in the
        // benchmark thread, which is blocked in waitFor.
        QObject::connect(
            package, &PackageBase::CompleteRequestEvent, package,
            [this, expected](void *, PackageBase *p) {
                // Both results have to be ok: one covers the communication, the other the package
                // itself.
                const bool ok = p->getCommResult() == OrinEnum::CommResults::ok
                                && p->getPackResult() == OrinEnum::PackageResults::ok
                                && (expected.isNull() || p->data() == expected);
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    // A failed package counts as done as well, so m_failed is a part of m_done and
                    // a waiter isn't held up by failures. Callers must check failed() separately.
                    ++m_done;
                    if (!ok)
                        ++m_failed;
                }
                // Outside the lock: the woken waiter would only wait for it again.
                m_changed.notify_all();
            },
            Qt::DirectConnection);
    }
    // `count` is the total since construction, not a number of further completions. The predicate
    // is tested before sleeping, so completions that came earlier are not missed, and spurious
    // wake-ups are ignored. Returns false when the time runs out first.
    bool waitFor(std::uint64_t count, int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_done >= count; });
    }
    std::uint64_t done()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_done;
    }
    std::uint64_t failed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_failed;
    }

private:
    // Guards both counters, which are written on the reply thread and read on the benchmark's.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_done = 0;
    std::uint64_t m_failed = 0;
};

// The server from a temporary bundle with `count` emulated devices on pseudo-terminals
// in its serial folder, and one relay client logged in with every device in its table.
class Rig
{
public:
    // Goes step by step from devices to configuration, server and client login, and returns at the
    // first failure with `ready` still false. The object exists either way, so users must test
    // `ready` before touching `server`, `client` or the lists, which may be null or short.
    explicit Rig(int count)
    {
        if (!bundle.isValid())
            return;
        for (int i = 0; i < count; ++i) {
            // Device i gets identity i, and its key goes to position i of `keys`. The benchmarks
            // rely on this match when they write memory through devices[d] and send the read to
            // keys[d].
            devices.push_back(e2e::startSerialDevice(bundle, i));
            if (!devices.back())
                return;
            keys << e2e::deviceKey(e2e::identity(i));
        }
        // The shipped log level (INFO) unless LUMEO_BENCH_SERVER_LOGLEVEL names another;
        // the console copy of the log is left out.
        const QString level = qEnvironmentVariable("LUMEO_BENCH_SERVER_LOGLEVEL", QStringLiteral("INFO"));
        // The configuration has to be on disk before the server starts.
        bundle.writeIni({{"LogCFG/LogLevel", level}, {"LogCFG/IsPrintScreen", "false"}});
        server = e2e::startServer(bundle, 60000);
        if (!server)
            return;
        client = std::make_unique<e2e::Client>(bundle.listenPort());
        if (!client->connect(e2e::serverApp(bundle)))
            return;
        // Being logged in isn't enough: a read can be addressed only once the device's key is
        // known to the client, so this waits up to two minutes for all of them.
        ready = client->waitForDevices(keys, 120000);
    }

    // Members are destroyed in reverse order: the client goes first, then the devices, and the
    // bundle last. Moving `bundle` further down would take it away while the client and devices
    // still exist.
    serverbundle::ServerBundle bundle;
    std::vector<std::unique_ptr<devemu::EmulatedDevice>> devices;
    QStringList keys;
    // A plain pointer that Rig never deletes. It is used for the process id in the memory
    // benchmarks.
    QProcess *server = nullptr;
    std::unique_ptr<e2e::Client> client;
    bool ready = false;
};

// Shared by the benchmarks that need 8 devices, so the slow start-up is paid once. The memory
// benchmarks at the end reset it, and main does so a last time.
std::unique_ptr<Rig> g_rig;

// Builds the rig on first use, before the caller's timed loop. A rig that failed stays in place,
// so later benchmarks are skipped at once instead of waiting through the start-up again. On null
// the state is already marked as skipped and the caller just returns.
Rig *eightDevices(benchmark::State &state)
{
    if (!g_rig)
        g_rig = std::make_unique<Rig>(8);
    if (!g_rig->ready) {
        state.SkipWithError("the server did not come up with 8 emulated devices");
        return nullptr;
    }
    return g_rig.get();
}

// The caller owns the result and must keep it alive until its completion has arrived.
PackageRequestReadData *newRead(const QString &key, quint32 address, int length)
{
    auto *read = new PackageRequestReadData();
    read->setSerialNum(PackageBase::makeSerialNum());
    read->setDeviceKey(key);
    // For 0x13000000 the high half is 0x1300 and the low half 0x0000.
    read->setHighAddr(ushort(address >> 16));
    read->setLowAddr(ushort(address & 0xFFFF));
    read->setReplyDataLength(length);
    // Shorter than the 10 s the callers wait for a completion, so a read that times out has room
    // to come back as a failed completion before the wait gives up.
    read->setTimeout(3000);
    return read;
}

// One read at a time through client, server and device, so the figure is latency, not throughput.
// The time spent inside the send call is summed separately, which shows how much of the round trip
// the request's RPC takes.
void BM_RegisterReadThroughServer(benchmark::State &state)
{
    Rig *rig = eightDevices(state);
    if (!rig)
        return;
    const QByteArray expected("\x11\x22\x33\x44", 4);
    // The bytes are planted in the emulated device, so a match proves that the read went all the
    // way there and back.
    rig->devices[0]->writeMemory(devemu::RegisterSpace{}, kRegister, e2e::bytesOf(expected));
    Completions completions;
    std::uint64_t sent = 0;
    double sendSeconds = 0; // inside the request's RPC call, of the whole round trip
    const auto start = Clock::now();
    for (auto _ : state) {
        // Declared after `completions` in scope and freed at the end of the pass, once waitFor has
        // seen its completion.
        std::unique_ptr<PackageRequestReadData> read(newRead(rig->keys[0], kRegister, kReadLength));
        completions.watch(read.get(), expected);
        const auto before = Clock::now();
        const bool handedOver = (*rig->client)->SendRequestReadData(read.get());
        sendSeconds += std::chrono::duration<double>(Clock::now() - before).count();
        // `sent` goes up only when the package was handed over, and its new value is the running
        // total to wait for: the third read waits for 3 completions.
        if (!handedOver || !completions.waitFor(++sent, 10000)) {
            state.SkipWithError("a read was not answered");
            break;
        }
        if (sent % 4096 == 0)
            rig->devices[0]->clearRecords();
    }
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / double(sent);
    g_figures["server_read_us"] = us;
    state.counters["failed"] = double(completions.failed());
    // 1.5 s inside the send calls over 5000 reads gives 300 us per call. The test for 0 covers a
    // first send that failed.
    state.counters["in_send_call_us"] = sent ? sendSeconds * 1e6 / double(sent) : 0;
    g_figures["send_call_single_us"] = sent ? sendSeconds * 1e6 / double(sent) : 0;
    // A wrong answer doesn't stop the loop, because it still counts as done; it is turned into a
    // failure here, after all reads.
    if (completions.failed() > 0)
        state.SkipWithError("a read came back wrong");
}
BENCHMARK(BM_RegisterReadThroughServer)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(5000);

// Reads to the first `devices` devices at once, a few in flight per device, each
// checked against the bytes in that device's memory; also the time the sending thread
// spends inside the send calls.
constexpr int kInFlightPerDevice = 16;
// The total grows with the devices, 2500 reads for one and 20,000 for eight, so the load on each
// device stays the same.
constexpr int kReadsPerDevice = 2500;

void BM_SustainedReads(benchmark::State &state)
{
    Rig *rig = eightDevices(state);
    if (!rig)
        return;
    const int devices = int(state.range(0));
    std::vector<QByteArray> expected;
    for (int d = 0; d < devices; ++d) {
        expected.push_back(e2e::pattern(kReadLength, d));
        rig->devices[d]->writeMemory(devemu::RegisterSpace{}, kRegister, e2e::bytesOf(expected.back()));
    }
    const std::uint64_t total = std::uint64_t(kReadsPerDevice) * std::uint64_t(devices);
    for (auto _ : state) {
        // Declared before `packages`, so it is destroyed after them: the packages drop their
        // connections while the counters they refer to still exist.
        Completions completions;
        std::vector<std::unique_ptr<PackageRequestReadData>> packages;
        // Avoids regrowing the vector inside the timed part. The packages are all kept to the end,
        // since replies arrive while later reads are being sent.
        packages.reserve(total);
        std::uint64_t sent = 0;
        double sendSeconds = 0;
        const auto start = Clock::now();
        bool stalled = false;
        while (sent < total && !stalled) {
            // Keep the window full: each device has up to kInFlightPerDevice reads open.
            const std::uint64_t open = sent - completions.done();
            // The cap is on the sum over all devices, 16 x 8 = 128 for eight, not on each device's
            // own share.
            if (open >= std::uint64_t(kInFlightPerDevice * devices)) {
                // sent - open is the number done at the moment of the snapshot, so this waits for
                // just one more. With 500 sent and 372 done, 128 are open and the wait is for 373;
                // if that one has already arrived, it returns at once. Ten seconds without
                // progress count as a stall.
                stalled = !completions.waitFor(sent - open + 1, 10000);
                continue;
            }
            // Round robin: reads 0 to 7 go to devices 0 to 7, read 8 to device 0 again.
            const int d = int(sent % std::uint64_t(devices));
            packages.emplace_back(newRead(rig->keys[d], kRegister, kReadLength));
            completions.watch(packages.back().get(), expected[std::size_t(d)]);
            const auto before = Clock::now();
            if (!(*rig->client)->SendRequestReadData(packages.back().get()))
                stalled = true;
            sendSeconds += std::chrono::duration<double>(Clock::now() - before).count();
            ++sent;
        }
        // Sending ends with up to a full window still open, so the clock is read only after the
        // last replies are in.
        const bool all = !stalled && completions.waitFor(total, 30000);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Counted against the planned total, so after a stall the reads that were never sent are
        // included.
        const std::uint64_t lost = total - completions.done();
        const std::string suffix = "_" + std::to_string(devices);
        state.counters["reads_per_s"] = double(completions.done()) / seconds;
        state.counters["lost"] = double(lost);
        state.counters["mismatched"] = double(completions.failed());
        state.counters["in_send_call_us"] = sent ? sendSeconds * 1e6 / double(sent) : 0;
        g_figures["reads_per_s" + suffix] = double(completions.done()) / seconds;
        // Unlike the separate counters above, this adds the failed and mismatched reads to the
        // lost ones. printSummary says "none lost" only when this sum is exactly 0 for eight
        // devices.
        g_figures["reads_lost" + suffix] = double(lost + completions.failed());
        g_figures["send_call_us" + suffix] = sent ? sendSeconds * 1e6 / double(sent) : 0;
        for (auto &device : rig->devices)
            device->clearRecords();
        if (!all) {
            state.SkipWithError("reads were lost");
            break;
        }
    }
}
// The arguments become the suffixes of the g_figures keys, and printSummary lists the same 1, 2, 4
// and 8; a new value needs adding there to be shown.
BENCHMARK(BM_SustainedReads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same reads over 8 devices from `clients` desktop clients at once, each a process
// of its own (lumeo-relayclient), as several desktops would share one server.
void BM_SustainedReadsClientProcesses(benchmark::State &state)
{
    Rig *rig = eightDevices(state);
    if (!rig)
        return;
    const int clients = int(state.range(0));
    QList<QPair<QString, QByteArray>> devices;
    for (int d = 0; d < int(rig->devices.size()); ++d) {
        devices.append({rig->keys[d], e2e::pattern(kReadLength, d)});
        rig->devices[d]->writeMemory(devemu::RegisterSpace{}, kRegister, e2e::bytesOf(devices.back().second));
    }
    // 2500 x 8 / 2 = 10,000 reads for each client, so four clients make 40,000 in all. Perfect
    // scaling would keep the time constant while the rate rises with the clients.
    const int perClient = kReadsPerDevice * int(rig->devices.size()) / 2;
    for (auto _ : state) {
        std::vector<std::unique_ptr<e2e::ClientProcess>> processes;
        for (int c = 0; c < clients; ++c) {
            // All clients log in before the clock starts, so process start and login stay out of
            // the rate.
            processes.push_back(std::make_unique<e2e::ClientProcess>(rig->bundle.listenPort()));
            if (!processes.back()->connect(e2e::serverApp(rig->bundle))) {
                state.SkipWithError("a client process did not log in");
                return;
            }
        }
        const auto start = Clock::now();
        // All bursts are started before any is waited for, so that they overlap. Each client has
        // its own window of 16 x 8 = 128 open reads, and the burst's name links this call to
        // waitBurst below.
        for (int c = 0; c < clients; ++c)
            processes[std::size_t(c)]->startBurst(QStringLiteral("b%1").arg(c), perClient,
                                                  kInFlightPerDevice * devices.size(), 3000, kRegister, devices);
        qint64 ended = 0;
        qint64 failed = 0;
        qint64 sendMicroseconds = 0;
        bool all = true;
        for (int c = 0; c < clients; ++c) {
            const auto result = processes[std::size_t(c)]->waitBurst(QStringLiteral("b%1").arg(c), 120000);
            all = all && result.ended == perClient;
            // A negative count adds nothing instead of lowering the sum of the other clients;
            // `all` has already become false for it.
            ended += std::max<qint64>(0, result.ended);
            failed += result.failed;
            sendMicroseconds += result.sendMicroseconds;
        }
        // Read after the last client has ended, so the slowest one sets the rate.
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const std::string suffix = "_" + std::to_string(clients);
        state.counters["reads_per_s"] = double(ended) / seconds;
        state.counters["failed"] = double(failed);
        state.counters["in_send_call_us"] = ended ? double(sendMicroseconds) / double(ended) : 0;
        g_figures["process_reads_per_s" + suffix] = double(ended) / seconds;
        // Failed reads plus those that never ended: with two clients, 19,990 of 20,000 ended and 5
        // failed, it is 5 + 10 = 15.
        g_figures["process_reads_lost" + suffix] = double(failed + (qint64(perClient) * clients - ended));
        for (auto &device : rig->devices)
            device->clearRecords();
        if (!all || failed > 0) {
            state.SkipWithError("reads were lost or came back wrong");
            break;
        }
    }
}
BENCHMARK(BM_SustainedReadsClientProcesses)->Arg(1)->Arg(2)->Arg(4)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Adds up the sizes of the files directly in the log folder, without subfolders. These are sizes
// on disk, so text the server still holds in its own buffers isn't counted.
qint64 serverLogBytes(const serverbundle::ServerBundle &bundle)
{
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(bundle.logDir()).entryInfoList(QDir::Files))
        bytes += file.size();
    return bytes;
}

// The growth of the server's log files over 10,000 reads at the shipped level (INFO):
// at a few KiB per read they would rotate away within seconds under load.
void BM_ServerLogGrowthOverTenThousandReads(benchmark::State &state)
{
    Rig *rig = eightDevices(state);
    if (!rig)
        return;
    constexpr std::uint64_t kReads = 10000;
    const QByteArray expected = e2e::pattern(kReadLength, 0);
    rig->devices[0]->writeMemory(devemu::RegisterSpace{}, kRegister, e2e::bytesOf(expected));
    for (auto _ : state) {
        // The log already holds the start-up and the earlier benchmarks, so only the difference to
        // this size is of interest.
        const qint64 before = serverLogBytes(rig->bundle);
        Completions completions;
        std::vector<std::unique_ptr<PackageRequestReadData>> packages;
        packages.reserve(kReads);
        for (std::uint64_t sent = 0; sent < kReads; ++sent) {
            // Keeps at most 16 reads open: at sent = 100 it waits for 85 completions, which leaves
            // 15 open before the next one goes out. The subtraction can't wrap, because the
            // condition holds only from sent = 16 on.
            if (sent - completions.done() >= std::uint64_t(kInFlightPerDevice))
                completions.waitFor(sent - kInFlightPerDevice + 1, 10000);
            packages.emplace_back(newRead(rig->keys[0], kRegister, kReadLength));
            completions.watch(packages.back().get(), expected);
            (*rig->client)->SendRequestReadData(packages.back().get());
        }
        if (!completions.waitFor(kReads, 30000) || completions.failed() > 0) {
            state.SkipWithError("reads were lost or came back wrong");
            break;
        }
        // Taken after all replies are in, so the log lines written while the reads were served are
        // included as far as they have reached the file.
        const qint64 grown = serverLogBytes(rig->bundle) - before;
        state.counters["log_bytes"] = double(grown);
        g_figures["log_growth_bytes"] = double(grown);
        rig->devices[0]->clearRecords();
    }
}
BENCHMARK(BM_ServerLogGrowthOverTenThousandReads)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_FileTransferThroughServer(benchmark::State &state)
{
    Rig *rig = eightDevices(state);
    if (!rig)
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.bin"));
    {
        // The extra scope closes the file, and so flushes it, before the server is asked to read
        // it.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(e2e::pattern(int(kFileBytes), 9));
    }
    // The raw pty rate right beside each transfer: a pseudo-terminal's round trip varies
    // severalfold with what else the machine does (waking the kernel's workers that carry
    // its bytes), so a rate taken at another moment of the run is no anchor for this one.
    devemu::EmulatedDevice raw;
    // With -1 the raw measurement is left out and the transfers are still timed; the ratio against
    // the pty rate is then shown as not measured.
    const int rawFd = raw.startPty() ? openRawPty(raw.ptyPath()) : -1;
    std::uint8_t rawLabel = 0;
    double rawSeconds = 0;
    double seconds = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        PackageRequestWriteFile write;
        write.setSerialNum(PackageBase::makeSerialNum());
        write.setDeviceKey(rig->keys[0]);
        write.setHighAddr(0x1400);
        write.setTimeout(5000);
        write.setReadWriteCode(OrinEnum::ReadWriteCode::write);
        write.setFileNameWithPaht(path);
        Completions completions;
        completions.watch(&write, QByteArray());
        // The count is taken afresh for each transfer and compared before clearRecords, so the
        // difference doesn't depend on what that call does to it.
        const std::uint64_t before = rig->devices[0]->requestCount();
        const auto start = Clock::now();
        if (!(*rig->client)->SendRequestWriteFile(&write) || !completions.waitFor(1, 120000)
            || completions.failed() > 0) {
            state.SkipWithError("the file transfer failed");
            break;
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        // Holds the requests of the last transfer only. At 1024 bytes of payload each, 1 MiB takes
        // 1024 write frames.
        frames = rig->devices[0]->requestCount() - before;
        rig->devices[0]->clearRecords();
        // Takes the raw transfer out of the library's time. `seconds` isn't affected in any case,
        // as it adds up only the span of the transfer itself.
        state.PauseTiming();
        const auto rawStart = Clock::now();
        if (rawFd >= 0 && sendRawFile(raw, rawFd, writeAll, readExactly, rawLabel))
            rawSeconds += std::chrono::duration<double>(Clock::now() - rawStart).count();
        state.ResumeTiming();
    }
    if (rawFd >= 0)
        ::close(rawFd);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFileBytes));
    state.counters["frames"] = double(frames);
    // Both rates divide the same number of bytes, iterations times 1 MiB, by their own summed
    // time, so their quotient compares the times pair by pair.
    if (seconds > 0)
        g_figures["server_file_Bps"] = double(state.iterations()) * double(kFileBytes) / seconds;
    if (rawSeconds > 0)
        g_figures["emulator_pty_file_beside_Bps"] = double(state.iterations()) * double(kFileBytes) / rawSeconds;
}
BENCHMARK(BM_FileTransferThroughServer)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One device's port serves one request at a time, and a request's time-out runs from
// the moment its frame is sent: a small read of another client, asked while a 16 MiB
// read-into-file of the same device is under way, waits behind the whole transfer.
// The wait is that read's time from the send call to its completion.
constexpr int kLargeReadBytes = 16 * 1024 * 1024;
// The lines in printSummary spell out these sizes and the time-out as text, so changing a constant
// here means changing the labels there.
constexpr int kSmallReadTimeoutMs = 1000;

void BM_SmallReadBehindLargeTransfer(benchmark::State &state)
{
    Rig *rig = eightDevices(state);
    if (!rig)
        return;
    const QByteArray expected = e2e::pattern(8, 11);
    rig->devices[0]->writeMemory(devemu::RegisterSpace{}, kRegister, e2e::bytesOf(expected));
    // A process of its own makes the small read come from a second client, not from the connection
    // that carries the large one.
    e2e::ClientProcess other(rig->bundle.listenPort());
    if (!other.connect(e2e::serverApp(rig->bundle))) {
        state.SkipWithError("the second client did not log in");
        return;
    }
    QTemporaryDir dir;
    double waitMs = 0;
    double largeMs = 0;
    for (auto _ : state) {
        PackageRequestReadFile large;
        large.setSerialNum(PackageBase::makeSerialNum());
        large.setDeviceKey(rig->keys[0]);
        large.setHighAddr(0x1400);
        large.setTimeout(5000);
        large.setReplyDataLength(kLargeReadBytes);
        large.setFileNameWithPath(dir.filePath(QStringLiteral("large.bin")));
        Completions completions;
        completions.watch(&large, QByteArray());
        const auto start = Clock::now();
        if (!(*rig->client)->SendRequestReadFile(&large)) {
            state.SkipWithError("the large read was not sent");
            break;
        }
        // The transfer is under way once the device has answered its first frames.
        const std::uint64_t before = rig->devices[0]->requestCount();
        QElapsedTimer started;
        started.start();
        // Counts from a snapshot taken after the send and waits for four more frames, which shows
        // that the device is busy with the transfer. After 10 s the loop ends regardless, so a
        // stuck transfer can't hang the run here.
        while (rig->devices[0]->requestCount() < before + 4 && started.elapsed() < 10000)
            QThread::msleep(1);
        const auto asked = Clock::now();
        other.read(QStringLiteral("small"), rig->keys[0], kRegister, expected.size(), kSmallReadTimeoutMs);
        // May wait far longer than the read's own 1000 ms, since that time-out doesn't run while
        // the request is still queued behind the transfer.
        const e2e::Completion small = other.waitDone(QStringLiteral("small"), 300000);
        // Read before waiting for the large transfer below, so what remains of that transfer isn't
        // added to the small read's time.
        const auto answered = Clock::now();
        if (!completions.waitFor(1, 300000) || completions.failed() > 0 || !e2e::isOk(small)
            || small.data != expected) {
            state.SkipWithError("a read failed");
            break;
        }
        waitMs = std::chrono::duration<double, std::milli>(answered - asked).count();
        // The clock is read after both reads have ended, so this covers the large one from its
        // send call and, should the small one end later, that one too.
        largeMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        rig->devices[0]->clearRecords();
    }
    state.counters["small_read_wait_ms"] = waitMs;
    state.counters["large_read_ms"] = largeMs;
    g_figures["small_read_wait_ms"] = waitMs;
    g_figures["large_read_ms"] = largeMs;
}
BENCHMARK(BM_SmallReadBehindLargeTransfer)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ServerMemorySixtyFourDevices(benchmark::State &state)
{
    // One server at a time: the one with 8 devices has done its part.
    g_rig.reset();
    for (auto _ : state) {
        // Local to the pass, so the server and its 64 devices are gone before the next benchmark
        // starts a server.
        Rig rig(64);
        if (!rig.ready) {
            state.SkipWithError("the server did not come up with 64 emulated devices");
            break;
        }
        const long kib = residentKib(rig.server->processId());
        state.counters["rss_KiB"] = double(kib);
        g_figures["server_64_kib"] = double(kib);
    }
}
BENCHMARK(BM_ServerMemorySixtyFourDevices)->Iterations(1)->Unit(benchmark::kMillisecond);

// The server's resident memory while it writes files to devices: `state.range(0)`
// devices, each sent one sparse file of 1 GiB divided among them. The link takes
// minutes for that much; the peak is that of the first 20 s of sending, by which time
// a server that read a file whole before sending would hold all of it.
void BM_ServerMemoryFileWrites(benchmark::State &state)
{
    const int count = int(state.range(0));
    // The total stays at 1 GiB: one file of 1,073,741,824 bytes or two of 536,870,912. A server
    // holding whole files would show about the same growth for both.
    const qint64 fileBytes = qint64(1024) * 1024 * 1024 / count;
    g_rig.reset();
    for (auto _ : state) {
        QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-files-XXXXXX")));
        // The directory and the packages are declared before the rig, so the rig is torn down
        // first: its client and server are gone before the packages they work on and the files
        // they read are removed.
        std::vector<std::unique_ptr<PackageRequestWriteFile>> writes;
        Rig rig(count);
        if (!rig.ready || !dir.isValid()) {
            state.SkipWithError("the server did not come up with its emulated devices");
            break;
        }
        // Taken with the devices logged in but no file sent, so the distance to the peak comes
        // from the writes.
        const long idle = residentKib(rig.server->processId());
        bool sent = true;
        for (int d = 0; d < count && sent; ++d) {
            const QString path = dir.filePath(QStringLiteral("firmware-%1.bin").arg(d));
            QFile file(path);
            // Setting the size without writing leaves a hole that reads as zeros, so a 1 GiB file
            // costs hardly any disk space or time.
            sent = file.open(QIODevice::WriteOnly) && file.resize(fileBytes);
            file.close();
            writes.push_back(std::make_unique<PackageRequestWriteFile>());
            PackageRequestWriteFile &write = *writes.back();
            write.setSerialNum(PackageBase::makeSerialNum());
            write.setDeviceKey(rig.keys[d]);
            write.setHighAddr(0x1400);
            write.setTimeout(5000);
            write.setReadWriteCode(OrinEnum::ReadWriteCode::write);
            // The canonical path is absolute and free of links, which matters because another
            // process opens the file. It is empty for a file that doesn't exist, so it must be
            // asked for after the file has been created.
            write.setFileNameWithPaht(QFileInfo(path).canonicalFilePath());
            sent = sent && (*rig.client)->SendRequestWriteFile(&write);
        }
        if (!sent) {
            state.SkipWithError("a file write was not sent");
            break;
        }
        const std::uint64_t before = rig.devices[0]->requestCount();
        long peak = idle;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            // Sampled every 100 ms, starting from the idle value, so the peak never falls below
            // idle. The process-wide peak read after the loop can raise it further, for spikes
            // between two samples.
            peak = std::max(peak, residentKib(rig.server->processId()));
            QThread::msleep(100);
        }
        peak = std::max(peak, transferbench::peakResidentKib(rig.server->processId()));
        state.counters["idle_KiB"] = double(idle);
        state.counters["peak_KiB"] = double(peak);
        state.counters["frames"] = double(rig.devices[0]->requestCount() - before);
        // Any count other than 1 goes to the keys ending in 2, so a third argument to this
        // benchmark would need keys of its own.
        g_figures[count == 1 ? "file_write_idle_kib_1" : "file_write_idle_kib_2"] = double(idle);
        g_figures[count == 1 ? "file_write_peak_kib_1" : "file_write_peak_kib_2"] = double(peak);
    }
}
BENCHMARK(BM_ServerMemoryFileWrites)->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// `scale` converts the stored unit to the one printed, for example 1/1,048,576 from bytes to MiB.
// A key that is absent, because the benchmark was filtered out or gave up early, prints as not
// measured, not as 0.
void printFigure(const char *figure, const char *measuredKey, const char *unit, double scale)
{
    const auto it = g_figures.find(measuredKey);
    if (it == g_figures.end())
        std::printf("  %-44s %14s\n", figure, "not measured");
    else
        std::printf("  %-44s %14.2f %s\n", figure, it->second * scale, unit);
}

// The ratio is turned so that 1 or more meets the target in both directions. A rate of 15,000
// against 20,000 gives 0.75 and misses; a latency of 60 us against a limit of 90 us gives 90 / 60
// = 1.5 and meets.
void printRatio(const char *figure, const char *measuredKey, double target, const char *targetText,
                bool higherIsBetter)
{
    const auto it = g_figures.find(measuredKey);
    // Targets built from other measurements come in as 0 when their anchor is absent, which this
    // treats like a missing figure.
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
    printFigure("bare pty request/reply with the emulator", "pty_us", "us", 1);
    printFigure("register read through the server (pty)", "server_read_us", "us", 1);
    printFigure("send call, one read at a time", "send_call_single_us", "us", 1);
    for (const char *n : {"1", "2", "4", "8"}) {
        const std::string suffix = std::string("_") + n;
        // The temporary strings live until the end of the full call, so handing over their c_str()
        // is valid here.
        printFigure(("sustained reads, one client, " + std::string(n) + " device(s)").c_str(),
                    ("reads_per_s" + suffix).c_str(), "reads/s", 1);
        printFigure("  of them lost or mismatched", ("reads_lost" + suffix).c_str(), "reads", 1);
        printFigure("  send call meanwhile", ("send_call_us" + suffix).c_str(), "us", 1);
    }
    for (const char *n : {"1", "2", "4"}) {
        const std::string suffix = std::string("_") + n;
        printFigure(("sustained reads, " + std::string(n) + " client process(es), 8 devices").c_str(),
                    ("process_reads_per_s" + suffix).c_str(), "reads/s", 1);
        printFigure("  of them lost or mismatched", ("process_reads_lost" + suffix).c_str(), "reads", 1);
    }
    printFigure("server log growth over 10,000 reads (INFO)", "log_growth_bytes", "bytes", 1);
    printFigure("emulator raw file rate (TCP)", "emulator_file_Bps", "MiB/s", 1.0 / (1024 * 1024));
    printFigure("emulator raw file rate (pty)", "emulator_pty_file_Bps", "MiB/s", 1.0 / (1024 * 1024));
    printFigure("1 MiB file through the server (pty)", "server_file_Bps", "MiB/s", 1.0 / (1024 * 1024));
    printFigure("  raw rate (pty) beside each of its transfers", "emulator_pty_file_beside_Bps", "MiB/s",
                1.0 / (1024 * 1024));
    printFigure("8-byte read (1,000 ms time-out) behind 16 MiB", "small_read_wait_ms", "ms", 1);
    printFigure("  the 16 MiB read-into-file itself", "large_read_ms", "ms", 1);
    printFigure("server memory, idle", "server_idle_kib", "KiB", 1);
    printFigure("server memory, 64 devices", "server_64_kib", "KiB", 1);
    // Derived here because it needs two benchmarks. With 20,000 KiB idle and 24,800 KiB for 64
    // devices it is 4800 / 64 = 75 KiB. The check comes first because operator[] would insert a 0
    // for a missing key and yield a false figure.
    if (g_figures.count("server_idle_kib") && g_figures.count("server_64_kib"))
        g_figures["server_kib_per_device"] = (g_figures["server_64_kib"] - g_figures["server_idle_kib"]) / 64;
    printFigure("  per device ((64 devices - idle) / 64)", "server_kib_per_device", "KiB", 1);
    printFigure("server memory, 1 GiB file write: before", "file_write_idle_kib_1", "KiB", 1);
    printFigure("  peak of its first 20 s", "file_write_peak_kib_1", "KiB", 1);
    printFigure("server memory, 2 x 512 MiB files: before", "file_write_idle_kib_2", "KiB", 1);
    printFigure("  peak of their first 20 s", "file_write_peak_kib_2", "KiB", 1);

    std::printf("\nAgainst the targets (ratio >= 1 meets the target)\n");
    // Yields 0 for a missing key without inserting it, so the later lookups still see the key as
    // absent.
    auto figure = [](const char *key) { return g_figures.count(key) ? g_figures[key] : 0.0; };
    // With 40 us for Thrift and 20 us for TCP the limit is 1.5 x 60 = 90 us. If either is missing
    // the target is 0, since a limit built from only one of them would be too strict.
    const double bareTcp =
        figure("thrift_us") > 0 && figure("tcp_us") > 0 ? 1.5 * (figure("thrift_us") + figure("tcp_us")) : 0;
    printRatio("register read latency", "server_read_us", bareTcp, "<= 1.5 x (Thrift + TCP)", false);
    const double barePty =
        figure("thrift_us") > 0 && figure("pty_us") > 0 ? 1.5 * (figure("thrift_us") + figure("pty_us")) : 0;
    printRatio("  the same, against the pty link it uses", "server_read_us", barePty, "<= 1.5 x (Thrift + pty)",
               false);
    const bool noneLost = g_figures.count("reads_lost_8") && g_figures["reads_lost_8"] == 0;
    // Turns the time of one call into calls per second: 40 us gives 25,000, and the target of 0.8
    // times that is 20,000 reads per second.
    const double perThriftCall = figure("thrift_us") > 0 ? 1e6 / figure("thrift_us") : 0;
    for (const char *n : {"1", "2", "4", "8"}) {
        const std::string label = std::string("sustained reads, one client, ") + n + " device(s)";
        printRatio(label.c_str(), (std::string("reads_per_s_") + n).c_str(), 0.8 * perThriftCall,
                   ">= 0.8 / Thrift call", true);
    }
    // The rate counts whatever completed, so the text beside it tells whether reads were lost or
    // mismatched on the way.
    printRatio("  the 8 devices against the fixed goal", "reads_per_s_8", 20000,
               noneLost ? ">= 20,000 (none lost)" : ">= 20,000 (SOME LOST)", true);
    printRatio("four client processes against one", "process_reads_per_s_4",
               2.8 * figure("process_reads_per_s_1"), ">= 2.8 x one client process", true);
    printRatio("send call, one read at a time", "send_call_single_us", 1.3 * figure("thrift_us"),
               "<= 1.3 x Thrift call", false);
    printRatio("send call, sustained over 8 devices", "send_call_us_8", 1.3 * figure("thrift_us"),
               "<= 1.3 x Thrift call", false);
    printRatio("server memory per device", "server_kib_per_device", 100, "<= 100 KiB", false);
    // Printed apart from printRatio because a growth of 0 is a good result and would make a ratio
    // divide by zero. The 4096 bytes are well under one byte per read, so even a single short line
    // per read misses the target.
    if (g_figures.count("log_growth_bytes"))
        std::printf("  %-44s target %-30s %s\n", "server log over 10,000 reads", "no per-read line (< 4 KiB)",
                    g_figures["log_growth_bytes"] < 4096 ? "meets" : "misses");
    printRatio("1 MiB file transfer rate", "server_file_Bps", 0.8 * figure("emulator_file_Bps"),
               ">= 80% of the raw rate (TCP)", true);
    // Uses the raw rate measured between the transfers, not the one from the separate pty
    // benchmark.
    printRatio("  the same, against the pty link it uses", "server_file_Bps",
               0.8 * figure("emulator_pty_file_beside_Bps"), ">= 80% of the raw rate beside it (pty)", true);
}

} // namespace

int main(int argc, char **argv)
{
    // The relay client finds the server by name: only this run's servers may be seen.
    e2e::isolateProcess(argc, argv);
    QCoreApplication app(argc, argv);
    // Every closed connection would print a line in the middle of the results, and the
    // relay client's lines of start-up and login would only cost terminal time here.
    apache::thrift::GlobalOutput.setOutputFunction([](const char *) {});
    // Lets only warnings and worse through, on stderr, so the results on stdout can be redirected
    // cleanly.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    benchmark::Initialize(&argc, argv);
    // With a filter only the chosen benchmarks run, and printSummary shows the rest as not
    // measured.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    // Takes the rig down while the QCoreApplication still exists. Left to static destruction, the
    // server process and the client would be cleaned up only after main had destroyed it.
    g_rig.reset();
    return 0;
}
