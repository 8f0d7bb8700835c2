#include "windowwrite.h"

#include "sendwritemsgtocontroller.h"
#include "windowitemmanager.h"

#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicescenesdata.h>
#include <iconfigure.h>
#include <igraphicsscene.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <utility>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

int WindowWrite::waitMs = 15000;
int WindowWrite::readWaitMs = 45000;
int WindowWrite::showWaitAfterMs = 200;

namespace {
constexpr int kHoldStepMs = 50;
}

namespace {

StateModel::DeviceBookModel *book()
{
    return StateModel::DeviceBookModel::getInstance();
}

bool live(DeviceBaseInfo device)
{
    book()->getDeviceBaseInfo(device);
    return device.getIsOnlineState() && !device.getIsVirtualDevice();
}

bool isVirtual(DeviceBaseInfo device)
{
    book()->getDeviceBaseInfo(device);
    return device.getIsVirtualDevice();
}

QList<WindowWrite *> &transactions()
{
    static QList<WindowWrite *> all;
    return all;
}

// The sends of writes whose deadline passed before a device answered them (a take, a
// cut): their answer may still come, and a refusal then is already told, and the device
// read again, by the transaction that gave up on it.
struct Overdue
{
    quint64 firstBatch = 0;
    quint64 lastBatch = 0;
    QList<int> types;
    QList<StateModel::DeviceBaseInfo> devices;
};
constexpr int kOverdueKept = 32;

QList<Overdue> &overdue()
{
    static QList<Overdue> all;
    return all;
}

QList<QPointer<WindowItemManager>> &canvases()
{
    static QList<QPointer<WindowItemManager>> all;
    return all;
}

// What a canvas draws a device's windows from: its open windows and clones.
QStringList drawnFrom(const DeviceScenesData *data)
{
    return data ? HeldScene::of(*data).drawn() : QStringList();
}

QString names(const QList<DeviceBaseInfo> &devices)
{
    StateModel::BatchVerdict verdict;
    for (DeviceBaseInfo device : devices) {
        book()->getDeviceBaseInfo(device);
        verdict.failed.append(device);
    }
    return verdict.failedNames();
}

void appendOnce(QList<DeviceBaseInfo> &list, const DeviceBaseInfo &device)
{
    if (!list.contains(device))
        list.append(device);
}

// The status line's window-write texts: a failure stays until the next write is taken; a
// wait is its own, and what it covered (a refusal told just before) comes back at its end.
struct StatusShown
{
    QString text;
    bool waiting = false;
    // A failure the next accepted window write does not clear (a take's: it is no window
    // write's to take back).
    bool stays = false;
    QString covered;
    QColor coveredColour;
};

StatusShown &shown()
{
    static StatusShown status;
    return status;
}

// Whether the status line still shows the text a window write put there: anything told
// since (a take's or a layout's refusal, a device gone offline) is not its to clear.
bool ownStatusShown()
{
    return !shown().text.isEmpty() && IConfigure::statusBarMsg() == shown().text;
}

bool shownWaiting()
{
    return shown().waiting;
}

void showStatus(const QString &text, const QColor &colour, bool waiting = false, bool stays = false)
{
    StatusShown &status = shown();
    if (!waiting) {
        status.covered.clear();
    } else if (!ownStatusShown() || (status.stays && !status.waiting)) {
        status.covered = IConfigure::statusBarMsg();
        status.coveredColour = IConfigure::statusBarColour();
    }
    status.text = text;
    status.waiting = waiting;
    status.stays = stays;
    // A wait stays told while it is awaited, however long its answer takes.
    if (waiting)
        IConfigure::setLastingStatusBarMsg(text, colour);
    else
        IConfigure::setStatusBarMsg(text, colour);
}

void clearShownStatus()
{
    StatusShown &status = shown();
    if (status.text.isEmpty() || (status.stays && !status.waiting))
        return;
    const bool own = ownStatusShown();
    const StatusShown was = std::exchange(status, StatusShown());
    if (!own)
        return;
    if (was.waiting && !was.covered.isEmpty())
        IConfigure::setStatusBarMsg(was.covered, was.coveredColour);
    else
        IConfigure::setStatusBarMsg(QString(), QColor(Qt::white));
}

// Holds back the operator's input to the window editing widgets while a write is awaited;
// a press that waits says what it waits for.
class WaitGate : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!WindowWrite::anyAwaited() || !watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // A pop-up menu opened before the wait takes its choice on the release.
            if (!qobject_cast<QMenu *>(watched))
                return false;
            break;
        case QEvent::FocusOut:
            // A box commits what was typed in it when it loses the focus, which a press
            // held here still moves.
            if (!qobject_cast<QAbstractSpinBox *>(watched) && !qobject_cast<QLineEdit *>(watched)
                && !qobject_cast<QComboBox *>(watched))
                return false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
            break;
        default:
            return false;
        }
        for (QObject *up = watched; up; up = up->parent())
            if (up->property(IConfigure::WaitsForWindowWrites).toBool()) {
                if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress
                    || event->type() == QEvent::Drop || event->type() == QEvent::MouseButtonRelease
                    || event->type() == QEvent::FocusOut)
                    WindowWrite::tellWaiting();
                event->ignore();
                return true;
            }
        return false;
    }
};

struct AfterAwaited
{
    QPointer<QObject> context;
    std::function<void()> step;
};

QList<AfterAwaited> &afterAwaitedSteps()
{
    static QList<AfterAwaited> steps;
    return steps;
}

// The steps that waited for the awaited writes' end, while none is awaited: one that starts
// a write leaves the rest waiting for its end.
void runAfterAwaited()
{
    QList<AfterAwaited> &steps = afterAwaitedSteps();
    while (!steps.isEmpty() && !WindowWrite::anyAwaited()) {
        const AfterAwaited next = steps.takeFirst();
        if (next.context && next.step)
            next.step();
    }
}

bool &cursorShown()
{
    static bool shown = false;
    return shown;
}

void showBusyCursor(bool show)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()) || cursorShown() == show)
        return;
    cursorShown() = show;
    if (show)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace

WindowWrite::WindowWrite(WindowItemManager &canvas) : QObject(nullptr), m_canvas(canvas)
{
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        // The silent devices count as refusing; their answers, should they come, are
        // another step's no more.
        stepDone();
    });
    m_showWait = new QTimer(this);
    m_showWait->setSingleShot(true);
    connect(m_showWait, &QTimer::timeout, this, [this] {
        // Nothing asked of the devices yet, or all of it answered: a later step may ask.
        if (isAwaited() && answersAwaited().isEmpty())
            m_showWait->start(std::max(showWaitAfterMs, kHoldStepMs));
        else
            tellWaiting();
    });
    transactions().append(this);
    canvases().removeAll(nullptr);
    canvases().append(&canvas);
}

WindowWrite::~WindowWrite()
{
    disconnect(m_listener);
    transactions().removeAll(this);
    canvases().removeAll(nullptr);
    if (!anyAwaited())
        showBusyCursor(false);
}

bool WindowWrite::anyAwaited()
{
    const QList<WindowWrite *> &all = transactions();
    return std::any_of(all.cbegin(), all.cend(), [](const WindowWrite *w) { return w->isAwaited(); });
}

QList<DeviceBaseInfo> WindowWrite::answersAwaited()
{
    // A step whose answers are all in awaits no device: what holds it then (a take's
    // transition playing) is no device's answer. One silent past the deadline is still
    // told as awaited.
    QList<DeviceBaseInfo> waited;
    for (const WindowWrite *write : qAsConst(transactions())) {
        if (!write->isAwaited())
            continue;
        for (const DeviceBaseInfo &device : write->m_asked)
            if (!write->m_answered.contains(device))
                appendOnce(waited, device);
        for (const DeviceBaseInfo &device : write->m_screensAsked)
            if (!write->m_screensAnswered.contains(device))
                appendOnce(waited, device);
    }
    return waited;
}

QString WindowWrite::awaitedNames()
{
    return names(answersAwaited());
}

void WindowWrite::tellWaiting()
{
    // The status line tells only a wait for the devices' answers.
    if (!anyAwaited() || answersAwaited().isEmpty())
        return;
    const QString who = awaitedNames();
    const QString text = who.isEmpty() ? QCoreApplication::translate("StageDeskTranslate", "Waiting for the devices…")
                                       : QCoreApplication::translate("StageDeskTranslate", "Waiting for %1…").arg(who);
    showStatus(text, QColor(Qt::yellow), true);
}

void WindowWrite::afterAwaited(QObject *context, std::function<void()> step)
{
    if (!anyAwaited() && afterAwaitedSteps().isEmpty()) {
        step();
        return;
    }
    afterAwaitedSteps().append({context, std::move(step)});
}

void WindowWrite::installWaitGate()
{
    static WaitGate *gate = nullptr;
    IConfigure::setWindowWriteWaiter([](QObject *context, std::function<void()> step) {
        if (anyAwaited())
            tellWaiting();
        afterAwaited(context, std::move(step));
    });
    if (gate || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    gate = new WaitGate;
    gate->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gate);
}

bool WindowWrite::start(Plan plan)
{
    if (isAwaited()) {
        qWarning() << "WindowWrite: a write was started while another is awaited; it is not sent";
        return false;
    }
    installWaitGate();
    m_plan = std::move(plan);
    m_written.clear();
    m_reached.clear();
    m_failedInSend.clear();
    m_refused.clear();
    m_unread.clear();
    m_lost.clear();
    m_drawnBefore.clear();
    send(m_plan);
    if (isAwaited())
        return true;
    if (!m_plan.readAlways.isEmpty()) {
        sendRead(m_plan.readAlways);
        return isAwaited();
    }
    return false;
}

namespace {

// Writes whose answers the transaction awaits: the window table and the clone table, which
// both change what a canvas draws, and any other the plan names.
bool awaitedKind(const WindowWrite::Send &send)
{
    return send.awaited || send.key.masterCmd == CommonType::SYSMDL_DATA_WINDOW
           || send.key.masterCmd == CommonType::SYSMDL_DATA_WINDOW_CLONE;
}

} // namespace

void WindowWrite::send(const Plan &plan)
{
    // One sub-command for every window table: where the edit wrote differently, the whole
    // table with its extension (it holds every field).
    QList<Send> sends;
    for (const Send &each : plan.sends) {
        if (!each.window) {
            sends.append(each);
            continue;
        }
        if (plan.windows.isEmpty())
            continue;
        int sub = plan.windows.first();
        for (int one : plan.windows)
            if (one != sub)
                sub = CommandKeys::Window::TableAfterEdit;
        sends.append({plan.windows.keys(), CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, sub), true});
    }
    if (sendAwaited(sends))
        for (const Send &each : qAsConst(sends))
            if (awaitedKind(each))
                for (const DeviceBaseInfo &device : each.devices)
                    if (live(device))
                        appendOnce(m_written, device);
}

bool WindowWrite::sendAwaited(const QList<Send> &sends)
{
    StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
    m_asked.clear();
    m_answered.clear();
    m_failed.clear();
    m_awaitedTypes.clear();
    m_outsideAwaited = false;
    m_readStep = false;
    m_screensAsked.clear();
    m_screensAnswered.clear();
    m_stepDone = false;
    m_came = 0;
    m_expected = 0;
    // What each awaited write is answered in; armed before anything goes out, as a refusal
    // may be answered inside the send.
    QList<int> batches;
    const quint64 step = ++m_sendStep;
    for (const Send &each : sends) {
        QList<DeviceBaseInfo> awaited;
        for (const DeviceBaseInfo &device : each.devices)
            if (awaitedKind(each) && live(device))
                awaited.append(device);
        // No result batch answers a write made from outside: its type is none of the step's.
        if (awaitedKind(each) && !each.outside && !m_awaitedTypes.contains(each.key.masterCmd))
            m_awaitedTypes.append(each.key.masterCmd);
        for (const DeviceBaseInfo &device : qAsConst(awaited))
            appendOnce(m_asked, device);
        batches.append(awaited.isEmpty() ? 0 : each.outside ? 1 : SendWriteMsgToController::writeBatchCount(awaited));
        m_expected += batches.last();
    }
    m_firstBatch = results->lastBatch() + 1;
    m_lastBatch = std::numeric_limits<quint64>::max();
    const bool wait = m_expected > 0;
    if (wait) {
        listen(true);
        if (m_step == Step::Idle)
            setStep(Step::Writing);
    }
    bool anyAwaited = wait;
    for (int i = 0; i < sends.size(); ++i) {
        const Send &each = sends.at(i);
        if (!awaitedKind(each)) {
            SendWriteMsgToController::writeKeepsEdit(each.devices, each.key);
            continue;
        }
        if (each.outside && batches.at(i) > 0) {
            m_outsideAwaited = true;
            for (const DeviceBaseInfo &device : each.devices)
                if (live(device) && m_step != Step::GivingBack)
                    appendOnce(m_reached, device);
            QPointer<WindowWrite> self(this);
            const QList<DeviceBaseInfo> devices = each.devices;
            // May answer inside the call (nothing could be sent).
            each.outside([self, step, devices](bool took) {
                if (!self || self->m_sendStep != step || self->m_step == Step::Idle || self->m_stepDone)
                    return;
                for (const DeviceBaseInfo &device : devices)
                    if (self->m_asked.contains(device)) {
                        appendOnce(self->m_answered, device);
                        if (!took)
                            appendOnce(self->m_failed, device);
                    }
                if (++self->m_came >= self->m_expected && self->m_lastBatch != std::numeric_limits<quint64>::max())
                    self->stepDone();
            });
            continue;
        }
        if (each.sender ? each.sender() : SendWriteMsgToController::sendWriteMsgToController(each.devices, each.key)) {
            for (const DeviceBaseInfo &device : each.devices)
                if (live(device) && m_step != Step::GivingBack)
                    appendOnce(m_reached, device);
            continue;
        }
        // Nothing of it went out: no device took it; virtual ones keep the edit.
        m_expected -= batches.at(i);
        for (const DeviceBaseInfo &device : each.devices)
            if (!isVirtual(device)) {
                appendOnce(m_asked, device);
                appendOnce(m_failed, device);
                appendOnce(m_answered, device);
                appendOnce(m_written, device);
                if (m_step != Step::GivingBack)
                    appendOnce(m_failedInSend, device);
                anyAwaited = true;
            }
    }
    m_lastBatch = results->lastBatch();
    if (!anyAwaited) {
        listen(false);
        return false;
    }
    if (m_step == Step::Idle)
        setStep(Step::Writing);
    if (!m_stepDone && m_came >= m_expected)
        stepDone();
    else if (!m_stepDone)
        armDeadline();
    return true;
}

void WindowWrite::sendRead(const QList<DeviceBaseInfo> &devices)
{
    // A device that cannot be asked (offline now) is drawn from its held records: one no
    // write reached holds them, any other is read when it comes back.
    ++m_sendStep;
    QList<DeviceBaseInfo> asked;
    m_notAsked.clear();
    for (const DeviceBaseInfo &device : devices)
        appendOnce(reachable(device) ? asked : m_notAsked, device);
    // What each canvas draws them from now: a canvas the read changes builds them again.
    canvases().removeAll(nullptr);
    for (const QPointer<WindowItemManager> &canvas : qAsConst(canvases()))
        for (DeviceBaseInfo device : devices)
            m_drawnBefore.insert({canvas.data(), device},
                                 drawnFrom(canvas->getCurDeviceSceneData(device, canvas->getPresetIndex(),
                                                                         canvas->canvasMode())));
    if (asked.isEmpty()) {
        m_asked.clear();
        m_answered.clear();
        m_failed.clear();
        afterRead();
        return;
    }
    StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
    m_asked = asked;
    m_answered.clear();
    m_failed.clear();
    m_screensAsked.clear();
    m_screensAnswered.clear();
    for (const DeviceBaseInfo &device : asked)
        if (m_plan.readScreens.contains(device))
            m_screensAsked.append(device);
    m_readStep = true;
    m_stepDone = false;
    m_firstBatch = results->lastBatch() + 1;
    m_lastBatch = std::numeric_limits<quint64>::max();
    listen(true);
    setStep(Step::Reading);
    // The screens first: the scene is read in the frame they make.
    if (!m_screensAsked.isEmpty()
        && !SendWriteMsgToController::sendReadMsgToController(
            m_screensAsked, CommandKeys::key(CommonType::SYSMDL_DATA_SCREEN, CommandKeys::Screen::OutputLayout))) {
        for (const DeviceBaseInfo &device : qAsConst(m_screensAsked))
            appendOnce(m_failed, device);
        m_screensAnswered = m_screensAsked;
    }
    const bool sent = SendWriteMsgToController::sendReadMsgToController(
        asked, CommandKeys::key(CommonType::SYSMDL_DATA_PRESET, CommandKeys::Preset::Read));
    m_lastBatch = results->lastBatch();
    if (!sent) {
        for (const DeviceBaseInfo &device : asked) {
            appendOnce(m_answered, device);
            appendOnce(m_failed, device);
        }
        m_screensAnswered = m_screensAsked;
        stepDone();
        return;
    }
    if (!m_stepDone)
        armDeadline();
}

void WindowWrite::listen(bool on)
{
    disconnect(m_listener);
    m_listener = {};
    if (on)
        m_listener = connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed,
                             this, &WindowWrite::onResult);
}

void WindowWrite::armDeadline()
{
    // A write made from outside (a file the device's web service takes) has its own, longer
    // time-out to answer in.
    m_deadline->start(m_readStep || m_outsideAwaited ? std::max(waitMs, readWaitMs) : waitMs);
}

void WindowWrite::onResult(bool ok, const QList<StateModel::st_ResultData> &results)
{
    if (m_step == Step::Idle || m_stepDone)
        return;
    // Another send's batch, also one to the same devices: not this step's answer.
    for (const StateModel::st_ResultData &entry : results)
        if (entry.batch) {
            if (!entry.answersSend(m_firstBatch, m_lastBatch))
                return;
            break;
        }
    const int operation = m_readStep ? CommonType::SYSMDL_OPERATE_READ : CommonType::SYSMDL_OPERATE_WRITE;
    const auto ourKind = [this](int dataType) {
        return m_readStep ? dataType == CommonType::SYSMDL_DATA_PRESET || dataType == CommonType::SYSMDL_DATA_SCREEN
                          : m_awaitedTypes.contains(dataType);
    };
    bool ours = false;
    bool anyFailed = false;
    QList<DeviceBaseInfo> inBatch;
    for (const StateModel::st_ResultData &entry : results) {
        if (!ourKind(entry.dataType) || entry.operationType != operation)
            continue;
        const bool screens = m_readStep && entry.dataType == CommonType::SYSMDL_DATA_SCREEN;
        const QList<DeviceBaseInfo> &asked = screens ? m_screensAsked : m_asked;
        const auto it = std::find(asked.cbegin(), asked.cend(), entry.device);
        if (it == asked.cend())
            continue;
        ours = true;
        inBatch.append(*it);
        appendOnce(screens ? m_screensAnswered : m_answered, *it);
        if (!entry.success) {
            anyFailed = true;
            appendOnce(m_failed, *it);
            if (entry.linkLost)
                appendOnce(m_lost, *it);
        }
    }
    if (!ours)
        return;
    // A batch failed as a whole, with no device named: none of its devices took it.
    if (!ok && !anyFailed)
        for (const DeviceBaseInfo &device : qAsConst(inBatch))
            appendOnce(m_failed, device);
    const bool all = m_readStep ? m_answered.size() >= m_asked.size() && m_screensAnswered.size() >= m_screensAsked.size()
                                : ++m_came >= m_expected;
    if (all)
        stepDone();
}

void WindowWrite::stepDone()
{
    if (m_step == Step::Idle || m_stepDone)
        return;
    m_stepDone = true;
    m_deadline->stop();
    listen(false);
    // A silent device counts as one that did not take the write, or could not be read.
    Overdue late{m_firstBatch, m_lastBatch, {}, {}};
    for (const DeviceBaseInfo &device : qAsConst(m_asked))
        if (!m_answered.contains(device)) {
            appendOnce(m_failed, device);
            late.devices.append(device);
        }
    for (const DeviceBaseInfo &device : qAsConst(m_screensAsked))
        if (!m_screensAnswered.contains(device))
            appendOnce(m_failed, device);
    for (int type : qAsConst(m_awaitedTypes))
        if (type != CommonType::SYSMDL_DATA_WINDOW && type != CommonType::SYSMDL_DATA_WINDOW_CLONE)
            late.types.append(type);
    if (!m_readStep && !late.devices.isEmpty() && !late.types.isEmpty()) {
        overdue().append(late);
        while (overdue().size() > kOverdueKept)
            overdue().removeFirst();
    }
    if (m_advancePosted)
        return;
    m_advancePosted = true;
    QMetaObject::invokeMethod(this, &WindowWrite::advance, Qt::QueuedConnection);
}

void WindowWrite::advance()
{
    m_advancePosted = false;
    // The edit that sent the write may still be running: its end comes first.
    if (m_canvas.isEditOpen()) {
        m_advancePosted = true;
        QTimer::singleShot(0, this, &WindowWrite::advance);
        return;
    }
    // A take's transition plays out first (a long one is not waited for past the deadline).
    if (m_plan.holdsSteps && m_plan.holdsSteps()) {
        // The devices answered: their wait is told no more while it plays.
        if (!m_held.isValid() && shownWaiting() && answersAwaited().isEmpty())
            clearShownStatus();
        if (!m_held.isValid())
            m_held.start();
        if (!m_held.hasExpired(waitMs)) {
            m_advancePosted = true;
            QTimer::singleShot(kHoldStepMs, this, &WindowWrite::advance);
            return;
        }
    }
    m_held.invalidate();
    switch (m_step) {
    case Step::Idle:
        return;
    case Step::Writing:
        afterWrite();
        return;
    case Step::GivingBack:
        afterGiveBack();
        return;
    case Step::Reading:
        afterRead();
        return;
    }
}

void WindowWrite::afterWrite()
{
    if (m_plan.then) {
        thenNext();
        return;
    }
    // A device lost meanwhile refused nothing: the operator is told it is offline, and it
    // is read when it comes back; meanwhile it is drawn as it held before the edit. Its
    // link's loss may be heard before the registry hears the device gone. One the send
    // itself refused did not take it either way.
    QList<DeviceBaseInfo> lost;
    for (const DeviceBaseInfo &device : qAsConst(m_failed))
        appendOnce(reachable(device) || m_failedInSend.contains(device) ? m_refused : lost, device);
    if (m_refused.isEmpty()) {
        clearShownStatus();
        QList<DeviceBaseInfo> read = m_plan.readAlways;
        for (const DeviceBaseInfo &device : qAsConst(lost))
            appendOnce(read, device);
        if (!read.isEmpty()) {
            sendRead(read);
            return;
        }
        finish();
        return;
    }
    qWarning().noquote() << QStringLiteral("WindowWrite: %1 of %2 devices did not take the window write")
                                .arg(m_refused.size())
                                .arg(m_written.size());
    showStatus(failedText(), QColor(Qt::red), false, !m_plan.failText.isEmpty());
    if (const auto told = std::exchange(m_plan.refusalTold, nullptr))
        told(m_refused);
    // A group written in part would lie in pieces: every member the write reached gets back
    // what it held, a write of the same transaction that is awaited too (a silent member's
    // goes behind its own write on its link).
    if (m_written.size() > 1) {
        // The members written a clone table: a clone made, moved or closed alone is given
        // back as a window table is.
        QList<DeviceBaseInfo> clonesWritten;
        for (const Send &each : qAsConst(m_plan.sends))
            if (each.key.masterCmd == CommonType::SYSMDL_DATA_WINDOW_CLONE)
                for (const DeviceBaseInfo &device : each.devices)
                    appendOnce(clonesWritten, device);
        QList<DeviceBaseInfo> windowsBack, clonesBack;
        for (DeviceBaseInfo device : qAsConst(m_written)) {
            // Only window and clone tables are given back: a take or a layout cannot be.
            const bool window = m_plan.windows.contains(device);
            if (!m_reached.contains(device) || !reachable(device) || (!window && !clonesWritten.contains(device)))
                continue;
            const auto held = m_plan.held.constFind(device);
            DeviceScenesData *data = m_canvas.getCurDeviceSceneData(device, m_plan.presetIndex, m_plan.mode);
            if (held == m_plan.held.cend() || !data)
                continue;
            held->restoreInto(*data);
            if (window)
                windowsBack.append(device);
            if (window ? !clonesWritten.isEmpty() : true)
                clonesBack.append(device);
        }
        if (!windowsBack.isEmpty() || !clonesBack.isEmpty()) {
            setStep(Step::GivingBack);
            QList<Send> sends;
            if (!windowsBack.isEmpty())
                sends.append({windowsBack, CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::TableAfterEdit), true});
            if (!clonesBack.isEmpty())
                sends.append({clonesBack, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_WINDOW_CLONE, CommandKeys::Any}, false});
            if (sendAwaited(sends))
                return;
        }
    }
    afterGiveBack();
}

void WindowWrite::thenNext()
{
    QList<DeviceBaseInfo> took, refused;
    for (const DeviceBaseInfo &device : qAsConst(m_asked))
        appendOnce(m_failed.contains(device) && (reachable(device) || m_failedInSend.contains(device)) ? refused : took,
                   device);
    // A window table refused in the first step is told as such; a layout's refusal is told
    // by its own result.
    if (!m_plan.windows.isEmpty() && !refused.isEmpty()) {
        m_refused = refused;
        showStatus(failedText(), QColor(Qt::red), false, true);
        m_refused.clear();
    }
    const auto then = std::move(m_plan.then);
    m_composing = true;
    m_joined.clear();
    m_plan = then(took, refused);
    m_composing = false;
    // What the step's making wrote goes first, as it was made.
    m_plan.sends = std::exchange(m_joined, {}) + m_plan.sends;
    m_plan.then = nullptr;
    m_written.clear();
    m_reached.clear();
    m_failedInSend.clear();
    send(m_plan);
    if (!m_listener && !m_stepDone && !m_advancePosted) {
        // Nothing of the next writes is awaited.
        if (!m_plan.readAlways.isEmpty())
            sendRead(m_plan.readAlways);
        else
            finish();
    }
}

void WindowWrite::afterGiveBack()
{
    QList<DeviceBaseInfo> read = m_written;
    for (const DeviceBaseInfo &device : m_plan.readAlso + m_plan.readAlways)
        appendOnce(read, device);
    sendRead(read);
}

void WindowWrite::afterRead()
{
    // A device that could not be read is drawn as it held before the edit.
    for (const DeviceBaseInfo &device : qAsConst(m_notAsked))
        if (!m_failedInSend.contains(device))
            appendOnce(m_unread, device);
    for (DeviceBaseInfo device : m_failed + m_notAsked) {
        if (m_failed.contains(device))
            appendOnce(m_unread, device);
        const auto held = m_plan.held.constFind(device);
        DeviceScenesData *data = m_canvas.getCurDeviceSceneData(device, m_plan.presetIndex, m_plan.mode);
        if (held != m_plan.held.cend() && data)
            held->restoreInto(*data);
        const auto also = m_plan.alsoHeld.constFind(device);
        DeviceScenesData *alsoData = m_plan.alsoCanvas ? m_plan.alsoCanvas->getCurDeviceSceneData(
                                                             device, m_plan.alsoCanvas->getPresetIndex(),
                                                             m_plan.alsoCanvas->canvasMode())
                                                       : nullptr;
        if (also != m_plan.alsoHeld.cend() && alsoData)
            also->restoreInto(*alsoData);
    }
    const QList<DeviceBaseInfo> read = m_asked + m_notAsked;
    m_deadline->stop();
    listen(false);
    // Each canvas drawing a device the read changed builds its windows from what it holds,
    // as at a reconnect; the canvas that wrote always does. Then the write ends: what waited
    // for its end (a rejoin's settling) finds the canvas the read built.
    canvases().removeAll(nullptr);
    const QList<QPointer<WindowItemManager>> all = canvases();
    for (const QPointer<WindowItemManager> &canvas : all) {
        if (!canvas)
            continue;
        bool changed = canvas.data() == &m_canvas && m_plan.refusalRebuildsWriter
                       && (!m_refused.isEmpty() || !m_plan.readAlways.isEmpty());
        for (DeviceBaseInfo device : read)
            changed = changed
                      || drawnFrom(canvas->getCurDeviceSceneData(device, canvas->getPresetIndex(), canvas->canvasMode()))
                             != m_drawnBefore.value({canvas.data(), device});
        if (changed)
            canvas->rebuildAfterReadBack();
    }
    m_drawnBefore.clear();
    finish();
    // The refusal was told when it came; only what the read could not bring is added. A
    // device read for another's refusal (a layout's) is told by that refusal.
    if (!m_unread.isEmpty() && !m_refused.isEmpty())
        showStatus(failedText(), QColor(Qt::red), false, !m_plan.failText.isEmpty());
    else if (!m_unread.isEmpty())
        qWarning().noquote() << QStringLiteral("WindowWrite: %1 devices could not be read; their records keep what "
                                               "they held")
                                    .arg(m_unread.size());
}

void WindowWrite::finish()
{
    m_deadline->stop();
    listen(false);
    // What was awaited gives way to how the write ended: its failure stays told.
    m_showWait->stop();
    if (shownWaiting() && ownStatusShown() && !m_refused.isEmpty())
        showStatus(failedText(), QColor(Qt::red), false, !m_plan.failText.isEmpty());
    setStep(Step::Idle);
    if (const auto ended = std::exchange(m_plan.ended, nullptr))
        ended(m_refused);
    runAfterAwaited();
}

bool WindowWrite::refusalIsAwaited(bool ok, const QList<StateModel::st_ResultData> &results)
{
    for (const WindowWrite *write : qAsConst(transactions())) {
        if (!write->isAwaited() || write->m_readStep)
            continue;
        bool ours = false;
        bool refused = !ok;
        for (const StateModel::st_ResultData &entry : results) {
            if (entry.batch && !entry.answersSend(write->m_firstBatch, write->m_lastBatch))
                break;
            if (entry.operationType != CommonType::SYSMDL_OPERATE_WRITE || !write->m_awaitedTypes.contains(entry.dataType)
                || entry.dataType == CommonType::SYSMDL_DATA_WINDOW || entry.dataType == CommonType::SYSMDL_DATA_WINDOW_CLONE
                || !write->m_asked.contains(entry.device))
                continue;
            ours = true;
            refused = refused || !entry.success;
        }
        if (ours && refused)
            return true;
    }
    for (const Overdue &late : qAsConst(overdue())) {
        bool ours = false;
        bool refused = !ok;
        for (const StateModel::st_ResultData &entry : results) {
            if (!entry.batch || !entry.answersSend(late.firstBatch, late.lastBatch))
                break;
            if (entry.operationType != CommonType::SYSMDL_OPERATE_WRITE || !late.types.contains(entry.dataType)
                || !late.devices.contains(entry.device))
                continue;
            ours = true;
            refused = refused || !entry.success;
        }
        if (ours && refused)
            return true;
    }
    return false;
}

void WindowWrite::setStep(Step step)
{
    const bool was = isAwaited();
    m_step = step;
    if (was == isAwaited())
        return;
    if (isAwaited()) {
        showBusyCursor(true);
        m_showWait->start(showWaitAfterMs);
    } else {
        m_showWait->stop();
        if (!anyAwaited()) {
            showBusyCursor(false);
            if (shownWaiting())
                clearShownStatus();
        }
    }
    emit signal_awaitedChanged(isAwaited());
}

bool WindowWrite::reachable(const DeviceBaseInfo &device) const
{
    return live(device) && !m_lost.contains(device);
}

QString WindowWrite::failedText() const
{
    QString text = m_plan.failText.isEmpty() ? QCoreApplication::translate("StageDeskTranslate", "Set window fail!")
                                             : m_plan.failText;
    const QString refused = names(m_refused);
    if (!refused.isEmpty())
        text += QStringLiteral(" (") + refused + QLatin1Char(')');
    const QString unread = names(m_unread);
    if (!unread.isEmpty())
        text += QLatin1Char(' ')
                + QCoreApplication::translate("StageDeskTranslate",
                                              "What %1 holds could not be read: the canvas may differ there.")
                      .arg(unread);
    return text;
}
