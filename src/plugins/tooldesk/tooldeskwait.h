#pragma once

#include "tooldesk_global.h"

#include <resultmodel.h>

#include <QObject>
#include <QTimer>

#include <functional>

namespace Tooldesk {

// Wait lengths of the settings page, in milliseconds; tests shrink them.
struct TOOLDESK_EXPORT TooldeskWaits
{
    static int resultTimeoutMs;    // an awaited device result
    static int combinationWaitMs;  // after an input combination write
    static int inputWaitMs;        // before reading the inputs back
    static int dviInputWaitMs;     // before reading a DVI page back
    static int deviceModeWaitMs;   // after a device-mode write
    static int workModeWaitMs;     // after a work-mode write
    static int captureWaitMs;      // a background capture
    static int wg41RestartWaitMs;  // a WG41 restarting after a new screen structure
};

// Processes events in steps until `done` holds or `timeoutMs` passes; false on time-out.
// A wait started while another runs returns false at once: result slots run inside the
// wait, and a nested wait would let one chain start another without end.
TOOLDESK_EXPORT bool boundedWait(const std::function<bool()> &done, int timeoutMs);
TOOLDESK_EXPORT bool isWaiting();

// How a pending setting ended: `ok` only when the awaited batches came, the controller's
// flag held and every device in it succeeded; `verdict` names the devices that failed.
struct TOOLDESK_EXPORT WaitOutcome
{
    bool ok = false;
    bool timedOut = false;
    StateModel::BatchVerdict verdict;
    // The devices the batches that came hold a result for.
    QList<StateModel::DeviceBaseInfo> answered;

    // `text`, naming the failed devices when they are known.
    QString describe(const QString &text) const { return verdict.describe(text); }
    // The outcome with `left` (selected devices the action could not be sent to) failed too.
    WaitOutcome leaving(const QList<StateModel::DeviceBaseInfo> &left) const
    {
        WaitOutcome all = *this;
        for (const StateModel::DeviceBaseInfo &device : left)
            if (!all.verdict.failed.contains(device))
                all.verdict.failed.append(device);
        all.ok = ok && left.isEmpty();
        all.verdict.ok = all.ok;
        return all;
    }
};

// One pending setting: the connection from the result bus to the setting's completion,
// bounded by a time-out. `match` looks at one reported batch and answers whether it is one
// of the awaited ones; the batches decide together (StateModel::BatchVerdict, merged). A
// write to several models is awaited batch by batch (one per model); once they all came,
// or at the time-out, `done` runs once and the connection and the waiter go.
class TOOLDESK_EXPORT ResultWaiter : public QObject
{
    Q_OBJECT
public:
    using Match = std::function<bool(bool success, const QList<StateModel::st_ResultData> &results)>;
    using Done = std::function<void(const WaitOutcome &outcome)>;

    static ResultWaiter *start(QObject *owner, Match match, Done done, int timeoutMs = TooldeskWaits::resultTimeoutMs);
    // Listens before `send` runs, because a controller with nothing to send reports inside
    // the call; a refused send (false) leaves nothing connected and calls nothing. Once
    // accepted, `accepted` runs (a progress dialog, say) and then the wait, which ends at
    // once when the results came during the send. Returns what `send` returned.
    static bool around(QObject *owner, const std::function<bool()> &send, Match match, Done done,
                       const std::function<void()> &accepted = {}, int timeoutMs = TooldeskWaits::resultTimeoutMs);
    // As above for a write to `devices`, awaiting the batch of each model among them (see
    // MainController::writeBatchCount): a time-out fails each of them that no batch which
    // came answered for, so the outcome names them.
    static bool around(QObject *owner, const QList<StateModel::DeviceBaseInfo> &devices,
                       const std::function<bool()> &send, Match match, Done done,
                       const std::function<void()> &accepted = {}, int timeoutMs = TooldeskWaits::resultTimeoutMs);
    ~ResultWaiter() override;

    // Waiters still connected to the result bus, in the process.
    static int liveCount();

    // The first batch with a result of `dataType` (and `operationType` when not -1, and
    // `notifyType` when not -1 unless the result failed) is the awaited one.
    static Match byDataType(int dataType, int operationType = -1, int notifyType = -1);
    // As byDataType, and a batch with a failed read of that data type and notification
    // also ends the wait: a read chain that fails early reports a read, not the write.
    static Match byDataTypeOrFailedRead(int dataType, int operationType, int notifyType);

private:
    ResultWaiter(QObject *owner, Match match, Done done);
    static bool aroundBatches(QObject *owner, int batches, const std::function<bool()> &send, Match match, Done done,
                              const std::function<void()> &accepted, int timeoutMs);
    void onResult(bool success, QList<StateModel::st_ResultData> results);
    void finish(const WaitOutcome &outcome);

    void connectBus();
    void arm(int timeoutMs);

    // The batches that came so far, merged.
    void merge(bool success, const QList<StateModel::st_ResultData> &results);
    bool allCame() const { return m_came >= m_expected; }
    // True when the batch is one of another send's (a waiter around a send knows the
    // numbers of its own).
    bool fromOtherSend(const QList<StateModel::st_ResultData> &results) const;

    Match m_match;
    Done m_done;
    bool m_armed = false;
    int m_expected = 1;
    int m_came = 0;
    WaitOutcome m_merged;
    QTimer m_timer;
    QMetaObject::Connection m_connection;
    bool m_finished = false;
    bool m_ownSend = false;
    quint64 m_firstBatch = 0;
    quint64 m_lastBatch = 0;
};

} // namespace Tooldesk
