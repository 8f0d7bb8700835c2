#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace LumeoTest {

// Runs the calling thread's events (queued slots, timers) until `condition` holds or
// `timeoutMs` has passed; the condition's value at the end.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return condition();
}

// Runs the calling thread's events for `ms` while `condition` holds; false as soon as it
// breaks. For what must not happen (a write nobody asked for), whose absence can only be
// watched for a while: a break ends the watch at once.
inline bool holdsFor(const std::function<bool()> &condition, int ms)
{
    return !waitUntil([&] { return !condition(); }, ms);
}

} // namespace LumeoTest
