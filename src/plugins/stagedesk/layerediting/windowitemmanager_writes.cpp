// Window writes awaited: an operator's edit of the windows keeps what the canvas and each
// device's records were before it, sends its window writes as one write once its code has
// returned, and waits for every device's answer. A device that refused, or stayed silent
// past the deadline, is named, taken back to what it held, and read again: its part of each
// canvas is built from what the read brings, the held copy standing only where the read
// fails. Answers are handled only outside every edit, those given inside the send too, so a
// take-back never runs under an edit's feet.
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"

#include "sendwritemsgtocontroller.h"
#include "undocommands.h"
#include "windowitem.h"
#include "windowmodel.h"

#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <dispatch/maincontroller.h>
#include <iconfigure.h>
#include <igraphicsscene.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;
using WindowItemManagerSync::currentGroup;

int WindowItemManager::windowWriteWaitMs = 15000;

namespace {
// A read of the devices goes on behind any write still on its way to them: it may take as
// long as the device controllers' own wait for a reply.
constexpr int kReadBackWaitMs = 45000;
} // namespace

// What an edit changes, as it was before, and the state of its write.
struct WindowItemManager::WindowEditRecord
{
    // A window item as the edit found it; its place and stacking come from the records.
    struct Window
    {
        QPointer<WindowItem> item;
        int kind = kWindowKind;
        WindowModel::InputMap inputs;
        QMap<DeviceBaseInfo, int> numbers;
        StateModel::StitchingWindow window;
        StateModel::StitchingWindow stored;
        QString text;
        std::optional<StateModel::SourceCrop> crop;
        StateModel::WindowImageQualityData quality;
        int stacking = 0;
        bool cloned = false;
        // What the canvas shows of it beyond the records: its selection and the state of its
        // full screen and pixel-to-pixel buttons, with the place they return it to.
        bool selected = false;
        bool fullScreen = false;
        bool pixelToPixel = false;
        QRect beforeMaximised;
    };
    // An undo stack move the edit made, taken back in reverse order.
    struct StackMove
    {
        enum Kind { Pushed, Undone, Redone } kind = Pushed;
        const QUndoCommand *step = nullptr;
    };

    // Each device's window, crop, quality, clone and number records as they were before the
    // edit: copies, found again by the device's key. Nothing of the scenes model is pointed
    // at across the wait, as a rebuild, a reconnect or an import frees its records.
    QList<DeviceBaseInfo> group;
    int presetIndex = -1;
    signed char mode = 0;
    quint64 recordsGeneration = 0;
    QMap<DeviceBaseInfo, HeldScene> held;
    QList<Window> windows;
    QMap<DeviceBaseInfo, int> counts;
    QList<StackMove> moves;
    // The steps that stood undone when the edit pushed its own, which drops them: copies,
    // put back as they stood when the edit is refused.
    std::vector<std::unique_ptr<QUndoCommand>> redoSteps;
    // The window writes the edit made: each device with the sub-command it is written.
    QMap<DeviceBaseInfo, int> writes;
    // Everything the edit writes, in the order made, sent once its code has returned; the
    // window write stands where the edit first wrote the windows.
    struct Send
    {
        QList<DeviceBaseInfo> devices;
        CommonType::ST_CmdType key;
        bool window = false;
    };
    QList<Send> sends;

    // The wait: the devices written, the batches expected and those that came, and the
    // numbers of the send's batches (another send's answers are not this one's).
    QList<DeviceBaseInfo> written;
    int expected = 0;
    int came = 0;
    quint64 firstBatch = 0;
    quint64 lastBatch = 0;
    StateModel::BatchVerdict verdict;
    QList<DeviceBaseInfo> answered;
    // Devices no write reached, as the send failed at once.
    QList<DeviceBaseInfo> failedInSend;
    // Every answer is in (or the deadline passed); the settling is posted.
    bool complete = false;
    bool timedOut = false;
    bool settlePosted = false;
};

namespace {

StateModel::DeviceBookModel *book()
{
    return StateModel::DeviceBookModel::getInstance();
}

// A write the device will carry out for all of them at once: one sub-command per write,
// and where the edit wrote differently, the whole table (which holds every field).
int mergedSub(const QMap<DeviceBaseInfo, int> &writes)
{
    int sub = writes.isEmpty() ? int(CommandKeys::Window::Table) : writes.first();
    for (int each : writes)
        if (each != sub)
            return CommandKeys::Window::TableAfterEdit;
    return sub;
}

bool live(DeviceBaseInfo device)
{
    book()->getDeviceBaseInfo(device);
    return device.getIsOnlineState() && !device.getIsVirtualDevice();
}

// Every canvas, so a read of a device rebuilds its part on each canvas drawing it.
QList<QPointer<WindowItemManager>> &canvases()
{
    static QList<QPointer<WindowItemManager>> all;
    return all;
}

// What a canvas draws a device's windows from: its open windows and clones.
QStringList drawnFrom(const HeldScene &held)
{
    QStringList out;
    for (const StateModel::StitchingWindow &w : held.windows)
        if (w.getSwitch())
            out << QStringLiteral("%1 %2,%3 %4x%5 %6.%7.%8 p%9")
                       .arg(w.getWindowNum()).arg(w.getLocation().x()).arg(w.getLocation().y())
                       .arg(w.getSize().width()).arg(w.getSize().height()).arg(w.getHardGroupNo())
                       .arg(int(w.getInputSourceType())).arg(w.getInputSourceNo()).arg(w.getWindowPriority());
    for (const StateModel::WindowCloneInfo &c : held.clones)
        out << QStringLiteral("clone %1 %2 %3,%4 %5x%6")
                   .arg(c.orgWindowId()).arg(c.cloneType()).arg(c.startX()).arg(c.startY()).arg(c.width()).arg(c.height());
    out.sort();
    return out;
}

QStringList drawnFrom(const DeviceScenesData *data)
{
    return data ? drawnFrom(HeldScene::of(*data)) : QStringList();
}

} // namespace

// A read of the devices a window write did not leave as the canvas drew them.
struct WindowItemManager::ReadBack
{
    QList<DeviceBaseInfo> asked;
    QList<DeviceBaseInfo> answered;
    QList<DeviceBaseInfo> failed;
    // Devices that took the write late: written what their records hold if the read fails.
    QList<DeviceBaseInfo> writeIfUnread;
    // A window write went to them while the read was on its way: it is read again.
    QList<DeviceBaseInfo> writtenMeanwhile;
    // This canvas's records of each device when the read was asked: kept where it fails.
    QMap<DeviceBaseInfo, HeldScene> held;
    int presetIndex = -1;
    signed char mode = 0;
    quint64 recordsGeneration = 0;
    // What each canvas drew each device from when the read was asked.
    QMap<QPair<const WindowItemManager *, DeviceBaseInfo>, QStringList> drawn;
    // Members of a group edit taken back, with the records the edit wrote them.
    QMap<DeviceBaseInfo, QStringList> givenBackIfTook;
    bool finishPosted = false;
};

WindowItemManager::EditScope::EditScope(WindowItemManager *windows) : m_windows(windows)
{
    if (m_windows)
        m_windows->beginWindowEdit();
}

WindowItemManager::EditScope::~EditScope()
{
    if (m_windows)
        m_windows->endWindowEdit();
}

void WindowItemManager::beginWindowEdit()
{
    if (m_editDepth++ > 0 || m_takingBack)
        return;
    auto edit = std::make_shared<WindowEditRecord>();
    edit->group = currentGroup();
    edit->presetIndex = m_presetIndex;
    edit->mode = canvasMode();
    edit->recordsGeneration = StateModel::ScenesDataModel::getInstance()->recordsGeneration();
    for (DeviceBaseInfo device : edit->group) {
        const DeviceScenesData *data = getCurDeviceSceneData(device, edit->presetIndex, edit->mode);
        if (!data)
            continue;
        edit->held.insert(device, HeldScene::of(*data));
    }
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        auto *window = dynamic_cast<WindowItem *>(item);
        WindowModel *model = window ? window->windowModel() : nullptr;
        if (!model)
            continue;
        WindowEditRecord::Window held;
        held.item = window;
        held.inputs = *model->getInputInfoMap();
        for (const DeviceBaseInfo &device : model->getDeviceBaseList())
            held.numbers.insert(device, model->getDeviceWindowNum(device));
        held.window = *model->getStitchWindowInfo();
        held.stored = *model->getStoreStitchWindowInfo();
        held.text = model->getText();
        if (model->getSourceCrop())
            held.crop = *model->getSourceCrop();
        held.quality = *model->getWindowImageQualityData();
        held.stacking = window->getPriorityNum();
        held.cloned = model->getWindowCloneEnable();
        held.selected = window->isSelected();
        held.fullScreen = window->getFullScreenRefresh();
        held.pixelToPixel = window->getPTPRefresh();
        held.beforeMaximised = window->getBeforeRect();
        edit->windows.append(held);
    }
    edit->counts = m_windowCountMap;
    m_openEdit = edit;
}

void WindowItemManager::endWindowEdit()
{
    if (m_editDepth > 0 && --m_editDepth > 0)
        return;
    std::shared_ptr<WindowEditRecord> edit = std::move(m_openEdit);
    m_openEdit.reset();
    if (edit && !edit->sends.isEmpty()) {
        const bool writesWindows = !edit->writes.isEmpty();
        // A window write still waits: this edit goes out once it settled, and is awaited
        // on its own; what the edit writes keeps its order, and the edits theirs.
        if ((writesWindows && m_windowWrite) || !m_queuedWrites.isEmpty())
            m_queuedWrites.append(edit);
        else
            sendEdit(edit);
    }
    // Answers that came while an edit ran are handled now that none does.
    if (m_settleAfterEdit && m_windowWrite) {
        m_settleAfterEdit = false;
        postWindowWriteSettling(m_windowWrite);
    }
}

DeviceScenesData *WindowItemManager::heldScene(const WindowEditRecord &edit, DeviceBaseInfo device)
{
    if (recordsRebuilt(edit))
        return nullptr;
    return getCurDeviceSceneData(device, edit.presetIndex, edit.mode);
}

bool WindowItemManager::recordsRebuilt(const WindowEditRecord &edit)
{
    return StateModel::ScenesDataModel::getInstance()->recordsGeneration() != edit.recordsGeneration;
}

void WindowItemManager::restoreHeld(const WindowEditRecord &edit, const DeviceBaseInfo &device)
{
    const auto it = edit.held.constFind(device);
    DeviceScenesData *data = it == edit.held.constEnd() ? nullptr : heldScene(edit, device);
    if (data)
        it->restoreInto(*data);
}

void WindowItemManager::sendEdit(const std::shared_ptr<WindowEditRecord> &edit)
{
    const QList<WindowEditRecord::Send> sends = std::move(edit->sends);
    edit->sends.clear();
    for (const WindowEditRecord::Send &send : sends) {
        if (!send.window)
            SendWriteMsgToController::writeKeepsEdit(send.devices, send.key);
        else if (!edit->writes.isEmpty())
            flushWindowWrites(edit);
    }
}

void WindowItemManager::sendQueuedWrites()
{
    while (!m_windowWrite && !m_queuedWrites.isEmpty() && m_editDepth == 0) {
        const std::shared_ptr<WindowEditRecord> next = m_queuedWrites.takeFirst();
        // The records were made anew while it waited (a rebuild, a reconnect): the canvas
        // is built from what the devices hold, and there is nothing of it to write.
        if (recordsRebuilt(*next))
            continue;
        sendEdit(next);
    }
}

void WindowItemManager::dropQueuedBehind(WindowEditRecord &edit)
{
    if (currentGroup() != edit.group)
        return;
    QList<std::shared_ptr<WindowEditRecord>> behind;
    for (auto it = m_queuedWrites.begin(); it != m_queuedWrites.end();) {
        if ((*it)->group == edit.group) {
            behind.append(*it);
            it = m_queuedWrites.erase(it);
        } else {
            ++it;
        }
    }
    // They were made on top of the refused edit. The devices it wrote get back what they
    // held before it; the others what they held before the first queued edit changed them.
    for (int i = behind.size() - 1; i >= 0; --i)
        for (auto it = behind.at(i)->writes.cbegin(); it != behind.at(i)->writes.cend(); ++it)
            if (!edit.written.contains(it.key()))
                restoreHeld(*behind.at(i), it.key());
    // Their undo steps are taken back with its own, the latest first.
    for (const std::shared_ptr<WindowEditRecord> &later : qAsConst(behind))
        edit.moves += later->moves;
}

void WindowItemManager::postWindowWriteSettling(const std::shared_ptr<WindowEditRecord> &edit)
{
    if (!edit || edit->settlePosted)
        return;
    edit->settlePosted = true;
    const std::weak_ptr<WindowEditRecord> weak = edit;
    QMetaObject::invokeMethod(
        this,
        [this, weak] {
            const std::shared_ptr<WindowEditRecord> due = weak.lock();
            if (!due)
                return;
            due->settlePosted = false;
            // Merged into a later write, which settles for both.
            if (m_windowWrite != due)
                return;
            if (m_editDepth > 0) {
                m_settleAfterEdit = true;
                return;
            }
            settleWindowWrite();
            sendQueuedWrites();
        },
        Qt::QueuedConnection);
}

void WindowItemManager::pushStep(QUndoCommand *step)
{
    if (m_openEdit && m_openEdit->moves.isEmpty() && m_openEdit->redoSteps.empty())
        for (int i = m_undoStack->index(); i < m_undoStack->count(); ++i) {
            std::unique_ptr<QUndoCommand> copy(copyStep(m_undoStack->command(i)));
            if (!copy) {
                m_openEdit->redoSteps.clear();
                break;
            }
            m_openEdit->redoSteps.push_back(std::move(copy));
        }
    m_undoStack->beginMacro(QString());
    m_undoStack->push(step);
    m_undoStack->endMacro();
    if (m_openEdit && m_undoStack->index() > 0)
        m_openEdit->moves.append({WindowEditRecord::StackMove::Pushed, m_undoStack->command(m_undoStack->index() - 1)});
}

void WindowItemManager::dropKeptRedoSteps()
{
    for (WindowEditRecord *edit : {m_openEdit.get(), m_windowWrite.get()})
        if (edit)
            edit->redoSteps.clear();
}

void WindowItemManager::noteStackMove(bool undo, const QUndoCommand *step)
{
    if (m_openEdit)
        m_openEdit->moves.append(
            {undo ? WindowEditRecord::StackMove::Undone : WindowEditRecord::StackMove::Redone, step});
}

bool WindowItemManager::queueWindowWrite(const QList<DeviceBaseInfo> &devices, int subCmd)
{
    if (m_takingBack)
        return true;
    if (!m_openEdit)
        return false;
    if (std::none_of(m_openEdit->sends.cbegin(), m_openEdit->sends.cend(),
                     [](const WindowEditRecord::Send &send) { return send.window; }))
        m_openEdit->sends.append({{}, {}, true});
    for (const DeviceBaseInfo &device : devices) {
        const auto it = m_openEdit->writes.constFind(device);
        m_openEdit->writes.insert(device, it == m_openEdit->writes.constEnd() || *it == subCmd
                                              ? subCmd
                                              : int(CommandKeys::Window::TableAfterEdit));
    }
    return true;
}

bool WindowItemManager::queueEditWrite(const QList<DeviceBaseInfo> &devices, CommonType::ST_CmdType key)
{
    if (!m_openEdit || m_takingBack)
        return false;
    if (!devices.isEmpty())
        m_openEdit->sends.append({devices, key, false});
    return true;
}

void WindowItemManager::flushWindowWrites(const std::shared_ptr<WindowEditRecord> &edit)
{
    QList<DeviceBaseInfo> devices = edit->writes.keys();
    int sub = mergedSub(edit->writes);
    edit->writes.clear();
    // A device silent until an earlier deadline is written anew with this write; its late
    // answer no longer tells what it holds.
    stopAwaitingLateAnswers();
    const CommonType::ST_CmdType key = CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, sub);
    QList<DeviceBaseInfo> written;
    for (const DeviceBaseInfo &device : devices) {
        if (!live(device))
            continue;
        written.append(device);
        if (!edit->written.contains(device))
            edit->written.append(device);
    }
    const bool awaited = !written.isEmpty();
    StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
    edit->firstBatch = results->lastBatch() + 1;
    edit->lastBatch = std::numeric_limits<quint64>::max();
    if (awaited) {
        edit->expected = SendWriteMsgToController::writeBatchCount(written);
        edit->came = 0;
        m_windowWrite = edit;
        if (!m_windowWriteConnection)
            m_windowWriteConnection = connect(StateModel::ResultModel::getInstance(),
                                              &StateModel::ResultModel::signal_ResultModel_Changed, this,
                                              &WindowItemManager::onWindowWriteResult);
    }
    const bool sent = SendWriteMsgToController::sendWriteMsgToController(devices, key);
    edit->lastBatch = results->lastBatch();
    if (!sent) {
        // Nothing went out: every device keeps what it holds; virtual ones keep the edit.
        // Told like any other answer, once the edit's code has returned.
        QList<DeviceBaseInfo> refused;
        for (DeviceBaseInfo device : devices) {
            book()->getDeviceBaseInfo(device);
            if (!device.getIsVirtualDevice())
                refused.append(device);
        }
        if (refused.isEmpty()) {
            if (m_windowWrite == edit) {
                m_windowWrite.reset();
                disconnect(m_windowWriteConnection);
                m_windowWriteConnection = {};
            }
            return;
        }
        for (const DeviceBaseInfo &device : devices)
            if (!edit->written.contains(device))
                edit->written.append(device);
        for (const DeviceBaseInfo &device : qAsConst(refused))
            if (!edit->failedInSend.contains(device))
                edit->failedInSend.append(device);
        edit->complete = true;
        m_windowWrite = edit;
        postWindowWriteSettling(edit);
        return;
    }
    if (m_windowWrite == edit && edit->complete) {
        postWindowWriteSettling(edit);
        return; // answered inside the send
    }
    if (m_windowWrite == edit && edit->expected == 0) {
        // No batch will report (no device is served): nothing to wait for.
        m_windowWrite.reset();
        disconnect(m_windowWriteConnection);
        m_windowWriteConnection = {};
        return;
    }
    if (!awaited || m_windowWrite != edit)
        return; // nothing to wait for
    const std::weak_ptr<WindowEditRecord> weak = edit;
    QTimer::singleShot(windowWriteWaitMs, this, [this, weak] {
        const std::shared_ptr<WindowEditRecord> due = weak.lock();
        if (!due || m_windowWrite != due || due->complete)
            return;
        due->complete = true;
        due->timedOut = true;
        postWindowWriteSettling(due);
    });
}

void WindowItemManager::onWindowWriteResult(bool ok, const QList<StateModel::st_ResultData> &results)
{
    const std::shared_ptr<WindowEditRecord> edit = m_windowWrite;
    if (!edit || edit->complete)
        return;
    // Another send's batch, also one to the same devices: not this write's answer.
    for (const StateModel::st_ResultData &entry : results)
        if (entry.batch) {
            if (!entry.answersSend(edit->firstBatch, edit->lastBatch))
                return;
            break;
        }
    bool ours = false;
    bool anyFailed = false;
    QList<DeviceBaseInfo> inBatch;
    for (const StateModel::st_ResultData &entry : results) {
        if (entry.dataType != CommonType::SYSMDL_DATA_WINDOW || entry.operationType != CommonType::SYSMDL_OPERATE_WRITE)
            continue;
        const auto it = std::find(edit->written.cbegin(), edit->written.cend(), entry.device);
        if (it == edit->written.cend())
            continue;
        ours = true;
        inBatch.append(*it);
        if (!edit->answered.contains(*it))
            edit->answered.append(*it);
        if (!entry.success) {
            anyFailed = true;
            if (!edit->verdict.failed.contains(*it))
                edit->verdict.failed.append(*it);
        }
    }
    // A batch failed as a whole, with no device named: none of its devices took it.
    if (!ok && !anyFailed)
        for (const DeviceBaseInfo &device : qAsConst(inBatch))
            if (!edit->verdict.failed.contains(device))
                edit->verdict.failed.append(device);
    if (ours && ++edit->came >= edit->expected) {
        // Possibly inside the send, or inside another edit: handled once none runs.
        edit->complete = true;
        postWindowWriteSettling(edit);
    }
}

void WindowItemManager::settleWindowWrite()
{
    const std::shared_ptr<WindowEditRecord> edit = std::move(m_windowWrite);
    m_windowWrite.reset();
    disconnect(m_windowWriteConnection);
    m_windowWriteConnection = {};
    if (!edit)
        return;
    // A read on its way may show these devices before or after this write: they are read again.
    if (m_readBack)
        for (const DeviceBaseInfo &device : qAsConst(edit->written))
            if (m_readBack->asked.contains(device) && !m_readBack->writtenMeanwhile.contains(device))
                m_readBack->writtenMeanwhile.append(device);
    const bool timedOut = edit->timedOut;
    QList<DeviceBaseInfo> refused = edit->verdict.failed;
    if (timedOut)
        for (const DeviceBaseInfo &device : qAsConst(edit->written))
            if (!edit->answered.contains(device) && !refused.contains(device))
                refused.append(device);
    // A device lost meanwhile refused nothing: the operator is told it is offline, and it is
    // read again when it comes back.
    refused.erase(std::remove_if(refused.begin(), refused.end(), [](const DeviceBaseInfo &device) { return !live(device); }),
                  refused.end());
    for (const DeviceBaseInfo &device : qAsConst(edit->failedInSend))
        if (!refused.contains(device))
            refused.append(device);
    if (timedOut)
        m_givenBackIfTook.clear();
    if (timedOut && edit->written.size() > 1 && !recordsRebuilt(*edit))
        for (const DeviceBaseInfo &device : qAsConst(refused))
            m_givenBackIfTook.insert(device, drawnFrom(heldScene(*edit, device)));
    if (!refused.isEmpty()) {
        dropQueuedBehind(*edit);
        settleEdit(*edit, refused, timedOut);
        // What they hold is read from them; the held copies stand until it comes, and where
        // it fails.
        readBack(refused);
    }
    startReadBack();
    if (!timedOut)
        return;
    // A device silent until the deadline may still answer: one that took the write late is
    // read again, and drawn as it holds it.
    for (const DeviceBaseInfo &device : qAsConst(edit->written))
        if (!edit->answered.contains(device) && live(device) && !m_lateAnswerers.contains(device))
            m_lateAnswerers.append(device);
    if (!m_lateAnswerers.isEmpty() && !m_lateConnection)
        m_lateConnection = connect(StateModel::ResultModel::getInstance(),
                                   &StateModel::ResultModel::signal_ResultModel_Changed, this,
                                   &WindowItemManager::onLateWindowWriteAnswer);
}

void WindowItemManager::stopAwaitingLateAnswers()
{
    m_lateAnswerers.clear();
    disconnect(m_lateConnection);
    m_lateConnection = {};
}

void WindowItemManager::onLateWindowWriteAnswer(bool, const QList<StateModel::st_ResultData> &results)
{
    QList<DeviceBaseInfo> tookLate;
    for (const StateModel::st_ResultData &entry : results) {
        if (entry.dataType != CommonType::SYSMDL_DATA_WINDOW || entry.operationType != CommonType::SYSMDL_OPERATE_WRITE)
            continue;
        const int at = m_lateAnswerers.indexOf(entry.device);
        if (at < 0)
            continue;
        m_lateAnswerers.removeAt(at);
        if (entry.success)
            tookLate.append(entry.device);
    }
    if (m_lateAnswerers.isEmpty())
        stopAwaitingLateAnswers();
    if (tookLate.isEmpty())
        return;
    qWarning().noquote() << QStringLiteral("WindowItemManager: %1 devices took a window write after its deadline; "
                                           "they are read again")
                                .arg(tookLate.size());
    stopAwaitingLateAnswers();
    readBack(tookLate, tookLate);
}

void WindowItemManager::joinReadBacks()
{
    canvases().removeAll(nullptr);
    canvases().append(this);
}

void WindowItemManager::readBack(const QList<DeviceBaseInfo> &devices, const QList<DeviceBaseInfo> &writeIfUnread)
{
    for (const DeviceBaseInfo &device : devices)
        if (live(device) && !m_readAgain.contains(device))
            m_readAgain.append(device);
    for (const DeviceBaseInfo &device : writeIfUnread)
        if (m_readAgain.contains(device) && !m_writeIfUnreadAgain.contains(device))
            m_writeIfUnreadAgain.append(device);
    startReadBack();
}

void WindowItemManager::startReadBack()
{
    // One read at a time, and none while a window write to them waits: that write's answer
    // comes first, and what they hold after it is read then.
    if (m_readBack || m_readAgain.isEmpty() || m_windowWrite)
        return;
    auto read = std::make_shared<ReadBack>();
    read->asked = std::move(m_readAgain);
    m_readAgain.clear();
    read->writeIfUnread = std::move(m_writeIfUnreadAgain);
    m_writeIfUnreadAgain.clear();
    read->presetIndex = m_presetIndex;
    read->mode = canvasMode();
    read->recordsGeneration = StateModel::ScenesDataModel::getInstance()->recordsGeneration();
    canvases().removeAll(nullptr);
    for (DeviceBaseInfo device : qAsConst(read->asked)) {
        if (const DeviceScenesData *data = getCurDeviceSceneData(device, read->presetIndex, read->mode))
            read->held.insert(device, HeldScene::of(*data));
        if (m_givenBackIfTook.contains(device))
            read->givenBackIfTook.insert(device, m_givenBackIfTook.value(device));
        for (const QPointer<WindowItemManager> &canvas : qAsConst(canvases()))
            read->drawn.insert({canvas.data(), device},
                               drawnFrom(canvas->getCurDeviceSceneData(device, canvas->m_presetIndex, canvas->canvasMode())));
    }
    m_readBack = read;
    m_readBackConnection = connect(StateModel::ResultModel::getInstance(),
                                   &StateModel::ResultModel::signal_ResultModel_Changed, this,
                                   &WindowItemManager::onReadBackAnswer);
    if (!SendWriteMsgToController::sendReadMsgToController(
            read->asked, CommandKeys::key(CommonType::SYSMDL_DATA_PRESET, CommandKeys::Preset::Read))) {
        for (const DeviceBaseInfo &device : qAsConst(read->asked))
            if (!read->answered.contains(device)) {
                read->answered.append(device);
                read->failed.append(device);
            }
    }
    const std::weak_ptr<ReadBack> weak = read;
    if (read->answered.size() < read->asked.size())
        QTimer::singleShot(kReadBackWaitMs, this, [this, weak] {
            const std::shared_ptr<ReadBack> due = weak.lock();
            if (!due || m_readBack != due)
                return;
            for (const DeviceBaseInfo &device : qAsConst(due->asked))
                if (!due->answered.contains(device)) {
                    due->answered.append(device);
                    due->failed.append(device);
                }
            finishReadBack();
        });
    else
        finishReadBack();
}

void WindowItemManager::onReadBackAnswer(bool, const QList<StateModel::st_ResultData> &results)
{
    const std::shared_ptr<ReadBack> read = m_readBack;
    if (!read)
        return;
    for (const StateModel::st_ResultData &entry : results) {
        if (entry.dataType != CommonType::SYSMDL_DATA_PRESET || entry.operationType != CommonType::SYSMDL_OPERATE_READ)
            continue;
        if (!read->asked.contains(entry.device) || read->answered.contains(entry.device))
            continue;
        read->answered.append(entry.device);
        if (!entry.success)
            read->failed.append(entry.device);
    }
    if (read->answered.size() >= read->asked.size())
        finishReadBack();
}

void WindowItemManager::finishReadBack()
{
    const std::shared_ptr<ReadBack> read = m_readBack;
    if (!read || read->finishPosted)
        return;
    // Possibly inside the send, or inside an edit: handled once none runs.
    read->finishPosted = true;
    const std::weak_ptr<ReadBack> weak = read;
    QMetaObject::invokeMethod(
        this,
        [this, weak] {
            const std::shared_ptr<ReadBack> due = weak.lock();
            if (!due || m_readBack != due)
                return;
            if (m_editDepth > 0) {
                due->finishPosted = false;
                QTimer::singleShot(0, this, [this, weak] {
                    if (weak.lock() == m_readBack)
                        finishReadBack();
                });
                return;
            }
            m_readBack.reset();
            disconnect(m_readBackConnection);
            m_readBackConnection = {};
            if (m_windowWrite)
                for (const DeviceBaseInfo &device : qAsConst(due->asked))
                    if (m_windowWrite->written.contains(device) && !due->writtenMeanwhile.contains(device))
                        due->writtenMeanwhile.append(device);
            // A read that failed leaves the records as the held copies made them; a device
            // that took the write late is written what they hold, as the canvas shows it.
            const bool recordsKept =
                StateModel::ScenesDataModel::getInstance()->recordsGeneration() == due->recordsGeneration;
            QList<DeviceBaseInfo> unread;
            for (DeviceBaseInfo device : qAsConst(due->failed)) {
                const auto held = due->held.constFind(device);
                DeviceScenesData *data =
                    recordsKept ? getCurDeviceSceneData(device, due->presetIndex, due->mode) : nullptr;
                if (data && held != due->held.constEnd())
                    held->restoreInto(*data);
                if (due->writeIfUnread.contains(device) && live(device))
                    unread.append(device);
            }
            if (!due->failed.isEmpty())
                qWarning().noquote() << QStringLiteral("WindowItemManager: %1 of %2 devices could not be read again "
                                                       "after a window write; their records keep what they held")
                                            .arg(due->failed.size())
                                            .arg(due->asked.size());
            // A member of a group edit that took it late holds a piece of a window the other
            // members were given back without: it is given back what it held too.
            for (DeviceBaseInfo device : qAsConst(due->asked)) {
                const auto sent = due->givenBackIfTook.constFind(device);
                const auto held = due->held.constFind(device);
                DeviceScenesData *data =
                    recordsKept ? getCurDeviceSceneData(device, due->presetIndex, due->mode) : nullptr;
                if (due->failed.contains(device) || sent == due->givenBackIfTook.constEnd()
                    || held == due->held.constEnd() || !data || drawnFrom(data) != *sent || *sent == drawnFrom(*held))
                    continue;
                held->restoreInto(*data);
                m_givenBackIfTook.remove(device);
                if (live(device) && !unread.contains(device))
                    unread.append(device);
            }
            if (!unread.isEmpty())
                SendWriteMsgToController::sendWriteMsgToController(
                    unread, CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::TableAfterEdit));
            // Each canvas drawing a device whose records the read changed builds its windows
            // again from them, as at a reconnect.
            const QList<DeviceBaseInfo> group = currentGroup();
            canvases().removeAll(nullptr);
            const QList<QPointer<WindowItemManager>> all = canvases();
            for (const QPointer<WindowItemManager> &canvas : all) {
                bool changed = false;
                for (DeviceBaseInfo device : qAsConst(due->asked))
                    changed = changed
                              || (group.contains(device) && !due->failed.contains(device)
                                  && drawnFrom(canvas->getCurDeviceSceneData(device, canvas->m_presetIndex,
                                                                             canvas->canvasMode()))
                                         != due->drawn.value({canvas.data(), device}));
                if (changed && canvas)
                    canvas->rebuildAfterReadBack();
            }
            readBack(due->writtenMeanwhile);
        },
        Qt::QueuedConnection);
}

void WindowItemManager::rebuildAfterReadBack()
{
    m_takingBack = true;
    rebuildWindowsAsHeld();
    m_takingBack = false;
    if (getScene()) {
        getScene()->update();
        emit getScene()->selectionChanged();
    }
    getIsPresetEmptyAndSignal();
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
    emit signal_lockedWindowsChanged();
    emit signal_isShowWindowSwap(getIsShowWindowSwapButton());
}

void WindowItemManager::settleEdit(WindowEditRecord &edit, const QList<DeviceBaseInfo> &refused, bool timedOut)
{
    qWarning().noquote() << QStringLiteral("WindowItemManager: %1 of %2 devices refused the window write%3")
                                .arg(refused.size())
                                .arg(edit.written.size())
                                .arg(timedOut ? QStringLiteral(" or did not answer") : QString());
    takeBackRefused(edit, refused);
    StateModel::BatchVerdict named;
    for (DeviceBaseInfo device : refused) {
        book()->getDeviceBaseInfo(device);
        named.failed.append(device);
    }
    IConfigure::setStatusBarMsg(named.describe(QCoreApplication::translate("StageDeskTranslate", "Set window fail!")),
                                QColor(Qt::red));
}

void WindowItemManager::takeBackRefused(WindowEditRecord &edit, const QList<DeviceBaseInfo> &refused)
{
    // A device that refused holds what it held before the edit. Records made anew while the
    // write was on its way were read from the devices, or came from elsewhere: they stay.
    const bool recordsKept = !recordsRebuilt(edit);
    for (const DeviceBaseInfo &device : refused)
        restoreHeld(edit, device);
    QList<DeviceBaseInfo> took;
    for (const DeviceBaseInfo &device : qAsConst(edit.written))
        if (!refused.contains(device))
            took.append(device);
    // Where some members took the edit and others refused it, one window would lie in
    // pieces the canvas cannot draw, and the next settling of the group would write the
    // refused piece unasked: the edit is taken back on the whole group, and the members
    // that took it are given back what they held, whichever group is shown now.
    for (const DeviceBaseInfo &device : qAsConst(took))
        restoreHeld(edit, device);
    const bool sameGroup = currentGroup() == edit.group;
    if (!sameGroup) {
        // The canvas shows another group now: it is built from the group's records when
        // the group is shown again.
        if (!took.isEmpty() && recordsKept)
            SendWriteMsgToController::sendWriteMsgToController(
                took, CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::TableAfterEdit));
        return;
    }
    // The canvas built again while the write was on its way (a re-read, a clear): the items
    // the edit found are gone, and the windows come from what each device holds.
    // A clone comes back with its window only from the records, as the canvas draws it at a start.
    const bool rebuilt = !recordsKept
                         || std::any_of(edit.windows.cbegin(), edit.windows.cend(),
                                        [](const WindowEditRecord::Window &held) { return !held.item || held.cloned; });
    m_takingBack = true;
    if (!rebuilt) {
        // The edit is undone as a whole and leaves no step; the
        // windows it found are held meanwhile, so no step let go of frees one.
        QList<QPointer<WindowItem>> kept;
        for (const WindowEditRecord::Window &held : qAsConst(edit.windows))
            if (held.item) {
                holdItem(held.item);
                kept.append(held.item);
            }
        bool stackKept = true;
        for (int i = edit.moves.size() - 1; i >= 0 && stackKept; --i) {
            const WindowEditRecord::StackMove &move = edit.moves.at(i);
            const int index = m_undoStack->index();
            switch (move.kind) {
            case WindowEditRecord::StackMove::Pushed:
                stackKept = index > 0 && index == m_undoStack->count() && m_undoStack->command(index - 1) == move.step;
                if (stackKept) {
                    const_cast<QUndoCommand *>(move.step)->setObsolete(true);
                    m_undoStack->undo();
                }
                break;
            case WindowEditRecord::StackMove::Undone:
                stackKept = index < m_undoStack->count() && m_undoStack->command(index) == move.step;
                if (stackKept)
                    m_undoStack->redo();
                break;
            case WindowEditRecord::StackMove::Redone:
                stackKept = index > 0 && m_undoStack->command(index - 1) == move.step;
                if (stackKept)
                    m_undoStack->undo();
                break;
            }
        }
        // The steps the edit's own step dropped stand undone again, as they did before it.
        if (stackKept && !edit.redoSteps.empty() && m_undoStack->index() == m_undoStack->count()) {
            for (std::unique_ptr<QUndoCommand> &kept : edit.redoSteps)
                m_undoStack->push(kept.release());
            for (size_t i = 0; i < edit.redoSteps.size(); ++i)
                m_undoStack->undo();
            edit.redoSteps.clear();
        }
        // What the steps did again is overruled by what the devices held before the edit.
        for (const DeviceBaseInfo &device : edit.written)
            restoreHeld(edit, device);
        restoreWindowItems(edit);
        for (const QPointer<WindowItem> &item : qAsConst(kept))
            if (item)
                releaseItem(item);
        if (!stackKept)
            dropUndoSteps();
    } else {
        // The canvas was built again meanwhile: the windows are drawn from what each holds.
        rebuildWindowsAsHeld();
    }
    m_takingBack = false;
    if (!took.isEmpty() && recordsKept)
        SendWriteMsgToController::sendWriteMsgToController(
            took, CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::TableAfterEdit));
    if (getScene()) {
        getScene()->update();
        emit getScene()->selectionChanged();
    }
    getIsPresetEmptyAndSignal();
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
    emit signal_lockedWindowsChanged();
    emit signal_isShowWindowSwap(getIsShowWindowSwapButton());
}

void WindowItemManager::restoreWindowItems(const WindowEditRecord &edit)
{
    const signed char mode = canvasMode();
    const bool spliced = edit.group.size() > 1;
    // Windows the edit brought go; those it took off come back.
    const ItemList now = getItemListByType(kWindowKind);
    for (Programming::IGraphicsItem *item : now) {
        const bool held = std::any_of(edit.windows.cbegin(), edit.windows.cend(),
                                      [item](const WindowEditRecord::Window &w) { return w.item == item; });
        if (held)
            continue;
        deleteItem(kWindowKind, item);
        if (auto *window = dynamic_cast<WindowItem *>(item))
            WindowPlacement::takeOff(window);
        if (m_copyWindowItem == item)
            m_copyWindowItem = nullptr;
        // No step holds it once its own goes; a step that still does frees it later.
        holdItem(item);
        releaseItem(item);
    }
    const ItemList present = getItemListByType(kWindowKind);
    for (const WindowEditRecord::Window &held : edit.windows) {
        WindowItem *window = held.item;
        WindowModel *model = window ? window->windowModel() : nullptr;
        if (!model)
            continue;
        WindowModel::InputMap inputs = held.inputs;
        model->setInputInfoMap(inputs);
        model->clearWindowNumList();
        for (auto it = held.numbers.cbegin(); it != held.numbers.cend(); ++it)
            if (it.value() >= 0)
                model->addDeviceWindowNum(it.key(), it.value());
        StateModel::StitchingWindow record = held.window;
        *model->getStoreStitchWindowInfo() = held.stored;
        model->setText(held.text);
        window->setText(held.text);
        model->setSourceCrop(held.crop ? &*held.crop : nullptr);
        *model->getWindowImageQualityData() = held.quality;
        // Place, size and stacking as the first device's record holds them.
        const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
        DeviceBaseInfo first = devices.value(0);
        DeviceScenesData *data = devices.isEmpty() ? nullptr : heldScene(edit, first);
        if (!data && !devices.isEmpty())
            data = getCurDeviceSceneData(first, m_presetIndex, mode);
        StateModel::StitchingWindow stored;
        const int number = spliced ? held.numbers.value(first, -1) : held.window.getWindowNum();
        const bool found = data && data->getWindowDataInfo(stored, number);
        QPointF at = window->scenePos();
        if (found) {
            at = m_placement.canvasPlace(first, stored);
            record.setLocation(WindowPlacement::rounded(at));
            record.setSize(stored.getSize());
            if (!spliced)
                record.setWindowPriority(stored.getWindowPriority());
        }
        model->setStitchWindowInfo(record);
        if (std::find(present.begin(), present.end(), window) == present.end())
            addItem(kWindowKind, window);
        if (window->scene() || window->parentItem())
            m_placement.moveTo(window, at);
        else
            m_placement.put(window, at);
        m_placement.follow(window);
        // The size the device holds, also one the limits of a changed output would cut.
        window->setWidth(record.getSize().width());
        window->setHeight(record.getSize().height());
        model->setPos(window->scenePos());
        if (found && !spliced) {
            window->setPriorityNum(stored.getWindowPriority());
            window->setPriority(window->getDefaultPriority() + stored.getWindowPriority() * window->getPriortyStep());
        } else {
            // A spliced window's stacking is the canvas's own number over its members.
            window->setPriorityNum(held.stacking);
            window->setPriority(window->getDefaultPriority() + held.stacking * window->getPriortyStep());
        }
        if (isSupportAnyPositionWindow())
            window->updateValidReginPoly();
        window->setFullScreenRefresh(held.fullScreen);
        window->setPTPRefresh(held.pixelToPixel);
        window->setBeforeRect(held.beforeMaximised);
        window->update();
    }
    // The selection as it was: a window put back comes with no other one selected along.
    for (const WindowEditRecord::Window &held : edit.windows)
        if (held.item)
            held.item->setSelected(held.selected);
    if (spliced)
        compactWindowStacking();
    // A clone is drawn over its window's place and size as they are back.
    for (int kind : {kCopyCloneKind, kMirrorCloneKind})
        for (Programming::IGraphicsItem *item : getItemListByType(kind))
            if (auto *clone = dynamic_cast<WindowItem *>(item))
                if (WindowItem *main = clone->getMainWinItem())
                    clone->slot_changeCloneWindowRectbyItemWithouSend(main);
    m_windowCountMap = edit.counts;
}

void WindowItemManager::rebuildWindowsOf(const QList<DeviceBaseInfo> &devices)
{
    // Nothing may name the items about to go: no step, no copy.
    dropUndoSteps();
    m_copyWindowItem = nullptr;
    hideItemByType(kWindowKind);
    hideItemByType(kCopyCloneKind);
    hideItemByType(kMirrorCloneKind);
    m_windowCountMap.clear();
    for (const DeviceBaseInfo &device : devices)
        initOneDeviceWindowData(device);
}

void WindowItemManager::rebuildWindowsAsHeld()
{
    rebuildWindowsOf(currentGroup());
    // Built as held: a window is not fitted, moved or written here.
    m_fitToCheck.clear();
    compactWindowStacking();
}
