/*
 * Offers two ways to wait for a device result. boundedWait() blocks its caller but keeps events
 * running, while ResultWaiter returns at once and reports through a callback. A waiter connects to
 * the result model before the send, merges the matching batches in onResult(), and is armed once
 * the send has returned. It ends through arm() if everything came during the send, otherwise
 * through finish(), and deletes itself either way. If its owner dies first, the waiter goes with
 * it and the callback is not called.
 */
#include "tooldeskwait.h"

#include <dispatch/maincontroller.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <limits>

namespace Tooldesk {

// Limits in milliseconds. They are plain variables, not constants, so they can be changed at run
// time.
int TooldeskWaits::resultTimeoutMs = 15000;
int TooldeskWaits::combinationWaitMs = 550;
int TooldeskWaits::inputWaitMs = 5000;
int TooldeskWaits::dviInputWaitMs = 10000;
int TooldeskWaits::deviceModeWaitMs = 2000;
int TooldeskWaits::workModeWaitMs = 10000;
int TooldeskWaits::captureWaitMs = 40000;
int TooldeskWaits::wg41RestartWaitMs = 8050;

namespace {
// A plain bool, unlike the atomic counter below: boundedWait() has to stay on one thread.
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
    // Events handled in the loop below can lead back here. The nested call fails at once without
    // asking done(), so false does not always mean that the time ran out.
    if (g_waiting)
        return false;
    g_waiting = true;
    QElapsedTimer clock;
    clock.start();
    // Asked before the loop, so a condition that already holds succeeds without handling events,
    // even with a timeout of 0.
    bool reached = done();
    while (!reached && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, StepMs);
        // processEvents() returns as soon as nothing is pending, so without this sleep the loop
        // would keep a processor core busy.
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
    // The connection is kept so that finish() can cut it before the deferred deletion takes place.
    m_connection = QObject::connect(StateModel::ResultModel::getInstance(),
                                    &StateModel::ResultModel::signal_ResultModel_Changed, this, &ResultWaiter::onResult);
}

void ResultWaiter::arm(int timeoutMs)
{
    // From here on onResult() may end the wait itself. Before this it only collects.
    m_armed = true;
    if (allCame()) {
        // Not inside one of this waiter's own slots: it can go at once, which also spares
        // callers outside an event loop a deferred deletion that never comes.
        m_finished = true;
        // The callback and the outcome are moved to the stack because no member may be touched
        // after the deletion. The callback runs last, so it already finds liveCount() lowered and
        // may start another wait.
        Done done = std::move(m_done);
        const WaitOutcome outcome = m_merged;
        delete this;
        if (done)
            done(outcome);
        return;
    }
    // The clock starts after the send has returned, so a slow send does not use up the timeout.
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        // What came still counts; the devices of the batches that did not come fail.
        WaitOutcome outcome = m_came > 0 ? m_merged : WaitOutcome();
        outcome.ok = false;
        outcome.verdict.ok = false;
        // The overload of around() that takes devices reads this flag to add those that stayed
        // silent.
        outcome.timedOut = true;
        finish(outcome);
    });
    m_timer.start(timeoutMs);
}

// Sets no batch range, unlike aroundBatches(). The waiter deletes itself when it ends, so a caller
// that keeps the pointer must guard it, for example with QPointer.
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
    return aroundBatches(owner, 1, send, std::move(match), std::move(done), accepted, timeoutMs);
}

bool ResultWaiter::aroundBatches(QObject *owner, int batches, const std::function<bool()> &send, Match match,
                                 Done done, const std::function<void()> &accepted, int timeoutMs)
{
    auto *waiter = new ResultWaiter(owner, std::move(match), std::move(done));
    // A count of zero still waits for one batch.
    waiter->m_expected = qMax(1, batches);
    waiter->connectBus();
    // The batches this send numbers: any other send's answers, also those of an earlier
    // send to the same devices, are not this one's.
    StateModel::ResultModel *model = StateModel::ResultModel::getInstance();
    waiter->m_ownSend = true;
    // Example: if the last batch was 41, this send starts at 42. The upper end stays open during
    // the send, so answers that arrive inside it count, and is closed afterwards, at 43 if two
    // batches were numbered.
    waiter->m_firstBatch = model->lastBatch() + 1;
    waiter->m_lastBatch = std::numeric_limits<quint64>::max();
    // The send or accepted() may destroy the owner and the waiter with it, so the pointer is
    // checked again after each of them.
    QPointer<ResultWaiter> guard(waiter);
    // A refused send calls neither accepted() nor the callback. The false result is all the caller
    // gets.
    if (!send()) {
        delete guard.data();
        return false;
    }
    if (guard)
        guard->m_lastBatch = model->lastBatch();
    // Runs before arm(), so accepted() comes before the callback even when all answers arrived
    // inside the send.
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
    // A selection of several models is written as one batch per model: every one is awaited.
    const int batches = SYSTEM_CONTROL::MainController::getInstance()->writeBatchCount(devices);
    // The device list is captured by value, as the callback can run long after this call has
    // returned.
    return aroundBatches(
        owner, batches, send, std::move(match),
        [devices, done = std::move(done)](const WaitOutcome &outcome) {
            if (!done)
                return;
            if (!outcome.timedOut) {
                done(outcome);
                return;
            }
            // Example: of A, B and C only A answered before the timeout, so B and C are reported
            // as silent.
            QList<StateModel::DeviceBaseInfo> silent;
            for (const StateModel::DeviceBaseInfo &device : devices)
                if (!outcome.answered.contains(device))
                    silent << device;
            // Nothing named yet: every device is one that did not answer.
            done(outcome.leaving(silent.isEmpty() && outcome.verdict.failed.isEmpty() ? devices : silent));
        },
        accepted, timeoutMs);
}

// One fitting record is enough to accept the whole batch. For the operation and notify types -1
// means any, while the data type must be equal.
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

// Also accepts a failed read of the same data type when another operation is awaited, so such a
// failure ends the wait before the timeout. It must carry the given notify type.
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

void ResultWaiter::merge(bool success, const QList<StateModel::st_ResultData> &results)
{
    const StateModel::BatchVerdict verdict = StateModel::BatchVerdict::of(success, results);
    // The first verdict is taken as it is and later ones can only make it worse. Example: a good
    // batch followed by one where B failed gives ok false and failed holding just B.
    if (m_came == 0) {
        m_merged.verdict = verdict;
    } else {
        m_merged.verdict.ok = m_merged.verdict.ok && verdict.ok;
        for (const StateModel::DeviceBaseInfo &device : verdict.failed)
            if (!m_merged.verdict.failed.contains(device))
                m_merged.verdict.failed.append(device);
    }
    m_merged.ok = m_merged.verdict.ok;
    // Devices that failed are listed here too, since they did answer. That keeps them out of the
    // silent list after a timeout.
    for (const StateModel::st_ResultData &r : results)
        if (!m_merged.answered.contains(r.device))
            m_merged.answered.append(r.device);
    // Raised last, because the test above uses it to recognise the first batch.
    ++m_came;
}

bool ResultWaiter::fromOtherSend(const QList<StateModel::st_ResultData> &results) const
{
    if (!m_ownSend)
        return false;
    // The first record with a batch number decides for the whole signal. Results without any
    // number are let through and judged by the match alone.
    for (const StateModel::st_ResultData &r : results)
        if (r.batch)
            return !r.answersSend(m_firstBatch, m_lastBatch);
    return false;
}

void ResultWaiter::onResult(bool success, QList<StateModel::st_ResultData> results)
{
    // Once all expected batches are in, further results are dropped, so they cannot alter the
    // outcome before arm() or finish() reports it.
    if (m_finished || (m_armed && allCame()))
        return;
    if (fromOtherSend(results) || !m_match(success, results))
        return;
    merge(success, results);
    // Reported inside the send: arm() ends the wait once the send returned.
    if (m_armed && allCame())
        finish(m_merged);
}

void ResultWaiter::finish(const WaitOutcome &outcome)
{
    // The timeout and the last answer can both lead here, and the callback must run only once.
    if (m_finished)
        return;
    m_finished = true;
    m_timer.stop();
    QObject::disconnect(m_connection);
    Done done = std::move(m_done);
    // Deferred, because this runs inside the waiter's own slot or its timer's signal, where
    // deleting at once would pull the object from under the running code.
    deleteLater();
    if (done)
        done(outcome);
}

} // namespace Tooldesk
