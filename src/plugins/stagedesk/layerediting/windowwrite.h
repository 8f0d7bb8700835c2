#pragma once

#include "stagedesk_global.h"
#include "windowitemmanager_p.h"

#include <inputinfo.h>
#include <resultmodel.h>

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;
class WindowItemManager;

// One window write of a canvas, from its send to what the devices hold: the canvas's
// window table and the writes that go with it are sent, every device's answer is awaited
// from the send's own batches, and the write ends in one of two ways. When every device
// took it, the edit stands. When any refused it, answered a failure, or stayed silent past
// the deadline, the members of a group it wrote are given back the records they held
// before it (a write of the same transaction, itself awaited), then every device written
// is read again and the canvases build their part from what the read brings; the status
// line names each device that did not take the write. Only a device whose read fails is
// drawn from the records held before the edit, and the status says its part may differ.
//
// One transaction at a time per canvas: while it is awaited the canvas takes no edit
// (WindowItemManager::EditScope) and the operator's input to the window editing widgets
// waits (installWaitGate()). Nothing it keeps points into the scenes model or at a canvas
// item: held records are copies found again by the device's key.
//
// Owned by its canvas's window item manager; GUI thread only.
class STAGEDESK_EXPORT WindowWrite : public QObject
{
    Q_OBJECT

public:
    // A write of the transaction: the window table (`window`) or another kind of write,
    // sent in the order given.
    struct Send
    {
        QList<StateModel::DeviceBaseInfo> devices;
        CommonType::ST_CmdType key;
        bool window = false;
        // A write of another kind whose answers are awaited as the window table's are: it
        // changes what the canvases draw (a take, a cut, a layout).
        bool awaited = false;
        // Sends it where another part makes the write (a layout's canvas sends its own), in
        // the transaction's place; false when nothing went out.
        std::function<bool()> sender = {};
        // A write whose answer comes another way than in a result batch (a file the
        // device's web service takes): it is made through this, and its answer, whether the
        // devices took it, is given to the function it is handed; an answer that comes after
        // the step's deadline is no longer the transaction's.
        std::function<void(std::function<void(bool took)> answered)> outside = {};
    };
    struct Plan
    {
        QList<Send> sends;
        // Each device written the window table, with its sub-command.
        QMap<StateModel::DeviceBaseInfo, int> windows;
        // What each device's records held before the edit, on the canvas's scene.
        QMap<StateModel::DeviceBaseInfo, HeldScene> held;
        int presetIndex = -1;
        signed char mode = 0;
        // Devices read with the written ones if the write fails (their records were changed
        // without a write of theirs, as a refused layout leaves them).
        QList<StateModel::DeviceBaseInfo> readAlso;
        // Devices to read even when the write succeeds (or when nothing is written).
        QList<StateModel::DeviceBaseInfo> readAlways;
        // Of the devices read, those whose screens are read first: a layout they did not
        // answer in time may or may not have reached them.
        QList<StateModel::DeviceBaseInfo> readScreens;
        // Another canvas the change emptied too, with what it drew each device from: put
        // back for a device that cannot be read.
        QPointer<WindowItemManager> alsoCanvas;
        QMap<StateModel::DeviceBaseInfo, HeldScene> alsoHeld;
        // The status line's words for a device that did not take it; "Set window fail!"
        // when empty.
        QString failText;
        // Whether a refusal builds the writing canvas again whatever the read brings: its
        // items were changed for the write. A take leaves the preview as it was (its swap
        // changes the preview's records, which the read then brings back).
        bool refusalRebuildsWriter = true;
        // While true, the next step waits (a take's transition still plays: the canvases are
        // built again once it has ended).
        std::function<bool()> holdsSteps;
        // Once every device answered the plan's writes: the next writes of the same
        // transaction, from the devices that took them and those that did not (a layout's
        // emptied canvases go to the members that took it; the others are read). Those who
        // did not take the first writes are told by their own result, not as a window
        // write's failure.
        std::function<Plan(const QList<StateModel::DeviceBaseInfo> &took,
                           const QList<StateModel::DeviceBaseInfo> &refused)>
            then;
        // At the transaction's end, with the devices that did not take it.
        std::function<void(const QList<StateModel::DeviceBaseInfo> &refused)> ended;
        // Once a refusal of the plan's writes is known and told, before the give-back and
        // the read that follow it (which may wait long behind a late answer).
        std::function<void(const QList<StateModel::DeviceBaseInfo> &refused)> refusalTold;
    };

    // How long the write and the give-back wait for every answer.
    static int waitMs;
    // How long the read after a failure waits: it goes behind any write still on its way to
    // the devices, which may take as long as the server's own wait for a reply.
    static int readWaitMs;
    // After how long the wait shows in the status line (the cursor shows it at once).
    static int showWaitAfterMs;

    explicit WindowWrite(WindowItemManager &canvas);
    ~WindowWrite() override;
    WindowWrite(const WindowWrite &) = delete;
    WindowWrite &operator=(const WindowWrite &) = delete;

    bool isAwaited() const { return m_step != Step::Idle; }
    // Whether any canvas's write is awaited, and the names of the devices it waits for.
    static bool anyAwaited();
    static QString awaitedNames();
    // "Waiting for YH3-2…" in the status line; called when an operator's action waits.
    static void tellWaiting();
    // Whether a result batch answers, with a refusal, a write other than a window or clone
    // table that an awaited transaction sent (a take, a cut): its failure is told by the
    // transaction, not by whoever else hears the batch.
    static bool refusalIsAwaited(bool ok, const QList<StateModel::st_ResultData> &results);

    // Whether the next step of the awaited transaction is being made (its `then` runs): a
    // write made meanwhile goes out as part of that step (joinNextStep), not as one of its own.
    bool composesNextStep() const { return m_composing; }
    void joinNextStep(const Send &send) { m_joined.append(send); }

    // Runs `step` once no canvas's write is awaited: at once when none is, else at the end
    // of the last one, in the order asked, before anything else can start one. A change the
    // devices made meanwhile (an output change's refit or emptied canvases) is so written as
    // a transaction of its own after the awaited one, never dropped beside it. Not run once
    // `context` is gone.
    static void afterAwaited(QObject *context, std::function<void()> step);

    // Sends the plan's writes. True when the transaction runs (it ends later, outside this
    // call); false when there was nothing to wait for.
    bool start(Plan plan);

    // Input to the window editing widgets (those, or whose ancestors, carry the property
    // IConfigure::WaitsForWindowWrites) waits while any canvas's write is awaited.
    static void installWaitGate();

signals:
    void signal_awaitedChanged(bool awaited);

private:
    enum class Step { Idle, Writing, GivingBack, Reading };
    void send(const Plan &plan);
    // Sends `sends` in their order and awaits the answers of their window and clone tables;
    // false when none is awaited.
    bool sendAwaited(const QList<Send> &sends);
    void sendRead(const QList<StateModel::DeviceBaseInfo> &devices);
    void onResult(bool ok, const QList<StateModel::st_ResultData> &results);
    void armDeadline();
    // Every answer of the step is in, or its deadline passed: the next step, from the
    // event loop (an answer may come inside the send or while an edit runs).
    void stepDone();
    void advance();
    void afterWrite();
    void thenNext();
    void afterGiveBack();
    void afterRead();
    void finish();
    void setStep(Step step);
    // The devices whose answer an awaited transaction's step still waits for.
    static QList<StateModel::DeviceBaseInfo> answersAwaited();
    void listen(bool on);
    QString failedText() const;
    // Online, not virtual, and its link not lost under the transaction.
    bool reachable(const StateModel::DeviceBaseInfo &device) const;

    WindowItemManager &m_canvas;
    Step m_step = Step::Idle;
    bool m_composing = false;
    QList<Send> m_joined;
    Plan m_plan;
    QList<StateModel::DeviceBaseInfo> m_written;
    // The devices a write of the edit reached, and those a send of it failed for at once.
    QList<StateModel::DeviceBaseInfo> m_reached;
    QList<StateModel::DeviceBaseInfo> m_failedInSend;
    // The step's wait: the devices asked, the batches expected and those that came, and the
    // numbers of the step's batches.
    QList<StateModel::DeviceBaseInfo> m_asked;
    QList<StateModel::DeviceBaseInfo> m_notAsked;
    QList<StateModel::DeviceBaseInfo> m_answered;
    QList<StateModel::DeviceBaseInfo> m_failed;
    // The read step's screens: the devices asked, and those that answered.
    QList<StateModel::DeviceBaseInfo> m_screensAsked;
    QList<StateModel::DeviceBaseInfo> m_screensAnswered;
    // The data types whose write answers the step awaits.
    QList<int> m_awaitedTypes;
    int m_expected = 0;
    int m_came = 0;
    // Numbers each step's sends: an answer from outside belongs to the step it was sent in.
    quint64 m_sendStep = 0;
    quint64 m_firstBatch = 0;
    quint64 m_lastBatch = 0;
    bool m_readStep = false;
    bool m_outsideAwaited = false;
    bool m_stepDone = false;
    bool m_advancePosted = false;
    // The devices whose link was lost under the transaction (a request of theirs cancelled
    // or its port closed): gone, whether or not the registry has heard it yet.
    QList<StateModel::DeviceBaseInfo> m_lost;
    // The devices that did not take the write, and those whose read failed.
    QList<StateModel::DeviceBaseInfo> m_refused;
    QList<StateModel::DeviceBaseInfo> m_unread;
    QElapsedTimer m_held;
    QTimer *m_deadline = nullptr;
    QTimer *m_showWait = nullptr;
    QMetaObject::Connection m_listener;
    // What each canvas drew the devices read from, before the read.
    QMap<QPair<const WindowItemManager *, StateModel::DeviceBaseInfo>, QStringList> m_drawnBefore;
};
