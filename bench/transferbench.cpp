/*
 * Measures the parts a transfer benchmark is judged by and prints them beside the transfer itself.
 * rawWriteRate talks straight to the emulator's terminal through openRawPty, writeAll and
 * readExactly, while registerReadUs sends its requests through the server proxy. The benchmarks
 * store such results in a Transfer, and runBenchmarks calls the printing step after they have run.
 * A rate or time of 0 means "not measured", and printTransfer leaves out the comparisons that
 * would need it.
 */
#include "transferbench.h"

#include "backend.h"

#include <izelserverbaseproxy.h>
#include <packagerequestreaddata.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <termios.h>
#include <unistd.h>

namespace transferbench {

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kReadRegister = 0x13000000;
constexpr int kReadLength = 4;

// The field is passed with its colon: from "VmRSS:   1234 kB" the key is cut off, the blanks
// trimmed and the first word taken, giving 1234.
long statusKib(qint64 pid, const char *field)
{
    QFile status(pid == 0 ? QStringLiteral("/proc/self/status") : QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key(field);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}
} // namespace

serverbundle::IniValues shippedLogging()
{
    return {{"LogCFG/LogLevel", "INFO"}, {"LogCFG/IsPrintScreen", "false"}};
}

int runBenchmarks(int argc, char **argv, const std::function<void()> &printFigures)
{
    // Comes before the application object, so that it and the benchmarks are created in the
    // isolated process.
    e2e::isolateProcess(argc, argv);
    QCoreApplication app(argc, argv);
    // Debug, info and warning texts are dropped to keep them out of the benchmark table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printFigures();
    return 0;
}

int openRawPty(const std::string &path)
{
    // O_NOCTTY keeps the terminal from becoming this process's controlling one, and O_CLOEXEC
    // keeps it out of programs started later. The caller closes the descriptor.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    termios tio = {};
    // Without raw mode the terminal would echo, translate line ends and act on control bytes,
    // which breaks binary frames.
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    return fd;
}

bool writeAll(int fd, const devemu::Bytes &bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        // A terminal may take only part of a frame, so the rest is offered again from where the
        // last write ended.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// Blocks until the full size has arrived, in however many pieces; there is no time-out here.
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

double rawWriteRate(devemu::EmulatedDevice &device, const QByteArray &data, std::size_t framePayload,
                    std::uint32_t address, bool sameAddress, int rounds)
{
    const int fd = openRawPty(device.ptyPath());
    if (fd < 0)
        return 0;
    std::uint8_t reply[64];
    // Wraps from 255 to 0 on long transfers, which is harmless to matching because one frame at
    // most is unanswered.
    std::uint8_t label = 0;
    double seconds = 0;
    bool ok = true;
    for (int round = 0; round < rounds && ok; ++round) {
        const auto start = Clock::now();
        for (int offset = 0; offset < data.size() && ok; offset += int(framePayload)) {
            // The last part may be shorter: 2500 bytes in frames of 1024 go as 1024, 1024 and 452.
            const QByteArray part = data.mid(offset, int(framePayload));
            const devemu::Bytes chunk(part.begin(), part.end());
            const std::uint32_t to = sameAddress ? address : address + std::uint32_t(offset);
            ok = writeAll(fd, devemu::frame::writeRequest(++label, 0, to, chunk))
                 && readExactly(fd, reply, devemu::frame::kMinFrameSize);
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        // Done after the clock is read, so clearing the records does not count as transfer time.
        device.clearRecords();
    }
    ::close(fd);
    return ok && seconds > 0 ? double(rounds) * data.size() / seconds : 0;
}

double registerReadUs(IZelServerBaseProxy *proxy, const QString &deviceKey, int reads)
{
    std::mutex mutex;
    std::condition_variable changed;
    int done = 0;
    bool failed = false;
    const auto start = Clock::now();
    for (int i = 0; i < reads && !failed; ++i) {
        auto read = std::make_unique<PackageRequestReadData>();
        read->setSerialNum(PackageBase::makeSerialNum());
        read->setDeviceKey(deviceKey);
        // The 32-bit address travels as two halves: 0x13000000 gives 0x1300 high and 0x0000 low.
        read->setHighAddr(ushort(kReadRegister >> 16));
        read->setLowAddr(ushort(kReadRegister & 0xFFFF));
        read->setReplyDataLength(kReadLength);
        read->setTimeout(3000);
        // The direct connection runs the handler in the emitting thread. A queued one would need
        // this thread's event loop, which stands still during the wait below.
        QObject::connect(
            read.get(), &PackageBase::CompleteRequestEvent, read.get(),
            [&](void *, PackageBase *p) {
                std::lock_guard<std::mutex> lock(mutex);
                failed = failed || !p->isPackageSuccess();
                ++done;
                changed.notify_all();
            },
            Qt::DirectConnection);
        if (!proxy->SendRequestReadData(read.get()))
            return 0;
        std::unique_lock<std::mutex> lock(mutex);
        // The count is tested rather than the wake-up alone, so a completion that came before the
        // wait is not missed: read 0 needs done to be 1.
        if (!changed.wait_for(lock, std::chrono::seconds(10), [&] { return done > i; }))
            return 0;
    }
    // A failure ends the loop early, so dividing by the full number of reads would give a wrong
    // mean.
    if (failed)
        return 0;
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / reads;
}

long residentKib(qint64 pid)
{
    return statusKib(pid, "VmRSS:");
}

long peakResidentKib(qint64 pid)
{
    return statusKib(pid, "VmHWM:");
}

// Call it just before the step to be measured; if the file cannot be opened, the old peak stays.
void resetPeakResident()
{
    // "5" sets the peak back to the present resident size (Linux 4.0 and later).
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void printTransfer(const Transfer &t)
{
    const double bps = t.seconds > 0 ? t.bytes / t.seconds : 0;
    std::printf("\n%s\n", t.name);
    std::printf("  %-44s %14.0f bytes in chunks of %.0f\n", "transfer", t.bytes, t.chunkBytes);
    std::printf("  %-44s %14.2f KiB/s\n", "emulator raw rate (pty)", t.rawBps / 1024);
    std::printf("  %-44s %14.1f us\n", "register read through the server", t.readUs);
    std::printf("  %-44s %14.2f KiB/s (%.0f ms)\n", "through the server", bps / 1024, 1000 * t.seconds);
    if (t.rawBps > 0 && bps > 0)
        std::printf("  %-44s target >= 0.80 of the raw rate     ratio %.2f (%s)\n", "against the raw rate",
                    bps / t.rawBps, bps / t.rawBps >= 0.8 ? "meets" : "misses");
    if (t.rawBps > 0 && t.readUs > 0 && bps > 0) {
        // With a 500 us read, 2048-byte chunks and a raw rate of 1,024,000 bytes/s, a chunk takes
        // 500 + 2000 = 2500 us, so the limit is 819,200 bytes/s or 800 KiB/s.
        const double chunkSeconds = t.readUs / 1e6 + t.chunkBytes / t.rawBps;
        const double limitBps = t.chunkBytes / chunkSeconds;
        // The "now" figure is the transfer's time shared out by bytes, to be held against the
        // ideal time of a chunk.
        std::printf("  %-44s %14.2f KiB/s (%.1f us a chunk, now %.1f us)\n", "chunk limit", limitBps / 1024,
                    chunkSeconds * 1e6, 1e6 * t.seconds * t.chunkBytes / t.bytes);
        std::printf("  %-44s target >= 0.80 of the chunk limit  ratio %.2f (%s)\n", "against the chunk limit",
                    bps / limitBps, bps / limitBps >= 0.8 ? "meets" : "misses");
    }
    if (t.seconds > 0)
        std::printf("  %-44s %14.0f ms (%.1f %% of the transfer)\n", "prescribed waits", t.waitMs,
                    100.0 * t.waitMs / (1000 * t.seconds));
}

} // namespace transferbench
