#include "tooldeskwait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <atomic>

namespace Tooldesk {

int TooldeskWaits::resultTimeoutMs = 15000;
int TooldeskWaits::combinationWaitMs = 550;
int TooldeskWaits::inputWaitMs = 5000;
int TooldeskWaits::dviInputWaitMs = 10000;
int TooldeskWaits::deviceModeWaitMs = 2000;
int TooldeskWaits::workModeWaitMs = 10000;
int TooldeskWaits::captureWaitMs = 40000;
int TooldeskWaits::wg41RestartWaitMs = 8050;

namespace {
bool g_waiting = false;
std::atomic<int> g_liveWaiters{0};
constexpr int StepMs = 10;
} // namespace

bool isWaiting()
{
    return g_waiting;
}

bool boundedWait(const std::function<bool()> &done, int timeoutMs)
{
    if (g_waiting)
        return false;
    g_waiting = true;
    QElapsedTimer clock;
    clock.start();
    bool reached = done();
    while (!reached && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, StepMs);
        QThread::msleep(StepMs);
        reached = done();
    }
    g_waiting = false;
    return reached;
}

ResultWaiter::ResultWaiter(QObject *owner, Match match, Done done)
    : QObject(owner), m_match(std::move(match)), m_done(std::move(done))
{
    ++g_liveWaiters;
}

ResultWaiter::~ResultWaiter()
{
    QObject::disconnect(m_connection);
    --g_liveWaiters;
}

int ResultWaiter::liveCount()
{
    return g_liveWaiters.load();
}

void ResultWaiter::connectBus()
{
    m_connection = QObject::connect(StateModel::ResultModel::getInstance(),
                                    &StateModel::ResultModel::signal_ResultModel_Changed, this, &ResultWaiter::onResult);
}

void ResultWaiter::arm(int timeoutMs)
{
    m_armed = true;
    if (m_early) {
        // Not inside one of this waiter's own slots: it can go at once, which also spares
        // callers outside an event loop a deferred deletion that never comes.
        m_finished = true;
        Done done = std::move(m_done);
        const WaitOutcome outcome = m_earlyOutcome;
        delete this;
        if (done)
            done(outcome);
        return;
    }
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        WaitOutcome outcome;
        outcome.timedOut = true;
        finish(outcome);
    });
    m_timer.start(timeoutMs);
}

ResultWaiter *ResultWaiter::start(QObject *owner, Match match, Done done, int timeoutMs)
{
    auto *waiter = new ResultWaiter(owner, std::move(match), std::move(done));
    waiter->connectBus();
    waiter->arm(timeoutMs);
    return waiter;
}

bool ResultWaiter::around(QObject *owner, const std::function<bool()> &send, Match match, Done done,
                          const std::function<void()> &accepted, int timeoutMs)
{
    auto *waiter = new ResultWaiter(owner, std::move(match), std::move(done));
    waiter->connectBus();
    QPointer<ResultWaiter> guard(waiter);
    if (!send()) {
        delete guard.data();
        return false;
    }
    if (accepted)
        accepted();
    if (guard)
        guard->arm(timeoutMs);
    return true;
}

bool ResultWaiter::around(QObject *owner, const QList<StateModel::DeviceBaseInfo> &devices,
                          const std::function<bool()> &send, Match match, Done done,
                          const std::function<void()> &accepted, int timeoutMs)
{
    return around(
        owner, send, std::move(match),
        [devices, done = std::move(done)](const WaitOutcome &outcome) {
            if (done)
                done(outcome.timedOut ? outcome.leaving(devices) : outcome);
        },
        accepted, timeoutMs);
}

ResultWaiter::Match ResultWaiter::byDataType(int dataType, int operationType, int notifyType)
{
    return [=](bool, const QList<StateModel::st_ResultData> &results) {
        for (const StateModel::st_ResultData &r : results) {
            if (r.dataType != dataType)
                continue;
            if (operationType != -1 && r.operationType != operationType)
                continue;
            // A failure may come without the notification of the awaited success.
            if (notifyType != -1 && r.notifyType != notifyType && r.success)
                continue;
            return true;
        }
        return false;
    };
}

ResultWaiter::Match ResultWaiter::byDataTypeOrFailedRead(int dataType, int operationType, int notifyType)
{
    const Match awaited = byDataType(dataType, operationType, notifyType);
    return [=](bool success, const QList<StateModel::st_ResultData> &results) {
        if (awaited(success, results))
            return true;
        for (const StateModel::st_ResultData &r : results) {
            if (r.dataType == dataType && r.operationType == CommonType::SYSMDL_OPERATE_READ && !r.success
                && r.notifyType == notifyType)
                return true;
        }
        return false;
    };
}

void ResultWaiter::onResult(bool success, QList<StateModel::st_ResultData> results)
{
    if (m_finished)
        return;
    if (!m_match(success, results))
        return;
    WaitOutcome outcome;
    outcome.verdict = StateModel::BatchVerdict::of(success, results);
    outcome.ok = outcome.verdict.ok;
    if (m_armed) {
        finish(outcome);
    } else if (!m_early) {
        // Reported inside the send: kept until the send returned.
        m_early = true;
        m_earlyOutcome = outcome;
    }
}

void ResultWaiter::finish(const WaitOutcome &outcome)
{
    if (m_finished)
        return;
    m_finished = true;
    m_timer.stop();
    QObject::disconnect(m_connection);
    Done done = std::move(m_done);
    deleteLater();
    if (done)
        done(outcome);
}

} // namespace Tooldesk
