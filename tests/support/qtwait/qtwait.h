#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <cstdint>
#include <functional>

namespace LumeoTest {

// A wait's deadline for this build, from the one it needs in a plain build: the sanitizer
// builds run the program several times slower (AddressSanitizer 3-10 times), and a loaded
// machine slows them further. Only a wait that fails takes the longer deadline.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kSanitizerSlowdown = 4;
#else
constexpr int kSanitizerSlowdown = 1;
#endif
constexpr int scaledMs(int plainMs)
{
    return plainMs * kSanitizerSlowdown;
}

// Runs the calling thread's events (queued slots, timers) until `condition` holds or
// `timeoutMs` has passed; whether it held.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    // True at the first look that finds it holding: a condition watching a value that moves
    // on must not be judged by a second look after it was met.
    for (QDeadlineTimer deadline(timeoutMs);;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// Runs the calling thread's events for `ms` while `condition` holds; false as soon as it
// breaks. For what must not happen (a write nobody asked for), whose absence can only be
// watched for a while: a break ends the watch at once.
inline bool holdsFor(const std::function<bool()> &condition, int ms)
{
    return !waitUntil([&] { return !condition(); }, ms);
}

// Runs the calling thread's events until `count` (what the devices have heard, say) has
// stayed the same for `calmMs`: the program's requests and their follow-ups are done. False
// when it never calms within `timeoutMs`; `grew`, when given, gets how far `count` went on.
inline bool quietFor(const std::function<std::uint64_t()> &count, int calmMs, int timeoutMs = 60000,
                     std::uint64_t *grew = nullptr)
{
    const std::uint64_t first = count();
    std::uint64_t last = first;
    QElapsedTimer calm;
    calm.start();
    bool quiet = false;
    for (QDeadlineTimer deadline(timeoutMs); !quiet && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // As QTest::qWait: objects deleted later go meanwhile, not after the requests they end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
        const std::uint64_t now = count();
        if (now != last) {
            last = now;
            calm.restart();
        }
        quiet = calm.elapsed() >= calmMs;
    }
    if (grew)
        *grew = last - first;
    return quiet;
}

} // namespace LumeoTest
