#pragma once

// What the transfer benchmarks share: the emulator's raw rate over its pseudo-terminal,
// one register read through the server, waiting in a running event loop, the peak
// memory of a process, and the lines that set a transfer beside its chunk limit.

#include "emulateddevice.h"
#include "frame.h"
#include "serverbundle.h"

#include <QByteArray>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

class IZelServerBaseProxy;

namespace transferbench {

// The shipped log level of the server, without the console copy.
serverbundle::IniValues shippedLogging();

// The main of a transfer benchmark: runs the benchmarks in a PID namespace of their own
// when it can, then `printFigures`.
int runBenchmarks(int argc, char **argv, const std::function<void()> &printFigures);

int openRawPty(const std::string &path);
bool writeAll(int fd, const devemu::Bytes &bytes);
bool readExactly(int fd, std::uint8_t *buffer, std::size_t size);

// Bytes per second at which `device` takes `data` written straight to its terminal in
// frames of `framePayload` bytes at `address` (plus the offset unless `sameAddress`),
// each answered before the next, with no server in between; 0 when the link failed.
double rawWriteRate(devemu::EmulatedDevice &device, const QByteArray &data, std::size_t framePayload,
                    std::uint32_t address, bool sameAddress, int rounds);

// Mean time in microseconds of one 4-byte register read of `deviceKey` through the
// server, one read at a time, its completion taken on the relay client's reply thread;
// 0 when a read failed.
double registerReadUs(IZelServerBaseProxy *proxy, const QString &deviceKey, int reads);

// Runs the event loop (as the desktop program's does, woken by every posted event)
// until `done` holds, looked at whenever `sender` emits `signal`; false at the time-out.
template <typename Sender, typename Signal>
bool runUntil(Sender *sender, Signal signal, const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// Resident memory (VmRSS) of process `pid`, 0 for this one, in KiB; -1 unknown.
long residentKib(qint64 pid = 0);
// Peak resident memory (VmHWM) of process `pid`, 0 for this one, in KiB; -1 unknown.
long peakResidentKib(qint64 pid = 0);
// Lets this process's peak start again from its present resident memory.
void resetPeakResident();

// One transfer against its limits. The chunk limit is chunk bytes / (one register
// read through the server + the chunk's time at the raw rate).
struct Transfer
{
    const char *name = "";
    double bytes = 0;      // payload bytes of one transfer
    double chunkBytes = 0; // the largest chunk of one request
    double seconds = 0;    // one transfer
    double rawBps = 0;
    double readUs = 0;
    double waitMs = 0; // the waits the transfer's steps prescribe, within `seconds`
};
void printTransfer(const Transfer &t);

} // namespace transferbench
