/*
 * Polls a condition between event-loop passes and short sleeps; one file-wide flag refuses nested
 * waits, and one factor scales both limit and step.
 */
#include "busywait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace BusyWait {

namespace {
bool g_waiting = false;
double g_scale = 1.0;
} // namespace

bool waitUntil(const std::function<bool()> &done, int limitMs, int stepMs)
{
    if (g_waiting)
        return false;
    g_waiting = true;
    const qint64 limit = qint64(limitMs * g_scale);
    // At least 1 ms, so the loop cannot spin: stepMs 20 at scale 0.01 gives 0.2, raised to 1.
    const unsigned long step = static_cast<unsigned long>(qMax(1.0, stepMs * g_scale));
    QElapsedTimer timer;
    timer.start();
    bool met = done && done();
    while (!met && timer.elapsed() <= limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(step);
        met = done && done();
    }
    // Events handled here can still meet the condition after the limit.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    met = met || (done && done());
    g_waiting = false;
    return met;
}

bool isWaiting()
{
    return g_waiting;
}

void setTimeScale(double scale)
{
    g_scale = scale > 0 ? scale : 1.0;
}

double timeScale()
{
    return g_scale;
}

} // namespace BusyWait
