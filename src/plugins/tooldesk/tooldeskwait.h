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

// One pending setting: the connection from the result bus to the setting's completion,
// bounded by a time-out. `match` looks at one report and answers whether it is the awaited
// one (and, through `ok`, whether it succeeded); the first match or the time-out calls
// `done` once and removes the connection and the waiter.
class TOOLDESK_EXPORT ResultWaiter : public QObject
{
    Q_OBJECT
public:
    using Match = std::function<bool(bool success, const QList<StateModel::st_ResultData> &results, bool &ok)>;
    using Done = std::function<void(bool ok, bool timedOut)>;

    static ResultWaiter *start(QObject *owner, Match match, Done done, int timeoutMs = TooldeskWaits::resultTimeoutMs);
    // Listens before `send` runs, because a controller with nothing to send reports inside
    // the call; a refused send (false) leaves nothing connected and calls nothing. Once
    // accepted, `accepted` runs (a progress dialog, say) and then the wait, which ends at
    // once when the result came during the send. Returns what `send` returned.
    static bool around(QObject *owner, const std::function<bool()> &send, Match match, Done done,
                       const std::function<void()> &accepted = {}, int timeoutMs = TooldeskWaits::resultTimeoutMs);
    ~ResultWaiter() override;

    // Waiters still connected to the result bus, in the process.
    static int liveCount();

    // The first result of `dataType` (and `operationType` when not -1) decides.
    static Match byDataType(int dataType, int operationType = -1, int notifyType = -1);
    // As byDataType, and a failed read of that data type and notification also ends the
    // wait as a failure: a read chain that fails early reports a read, not the write.
    static Match byDataTypeOrFailedRead(int dataType, int operationType, int notifyType);

private:
    ResultWaiter(QObject *owner, Match match, Done done);
    void onResult(bool success, QList<StateModel::st_ResultData> results);
    void finish(bool ok, bool timedOut);

    void connectBus();
    void arm(int timeoutMs);

    Match m_match;
    Done m_done;
    bool m_armed = false;
    bool m_early = false;
    bool m_earlyOk = false;
    QTimer m_timer;
    QMetaObject::Connection m_connection;
    bool m_finished = false;
};

} // namespace Tooldesk
