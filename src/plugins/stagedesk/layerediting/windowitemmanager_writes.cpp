// An operator's edit of the windows, held open while its code runs: what each device's
// records were before it is kept (copies, by the device's key), its writes are gathered and
// sent once its code has returned, in the order made, the window table once per device, as
// one window write (WindowWrite) that ends in what the devices hold. While that write is
// awaited the canvas takes no edit.
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"

#include "sendwritemsgtocontroller.h"
#include "windowitem.h"
#include "windowwrite.h"

#include <commandkeys.h>
#include <devicescenesdata.h>
#include <igraphicsscene.h>

#include <QDebug>
#include <QUndoStack>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;
using WindowItemManagerSync::currentGroup;

// What an edit changes, as it was before, and the writes it makes.
struct WindowItemManager::WindowEditRecord
{
    QList<DeviceBaseInfo> group;
    int presetIndex = -1;
    signed char mode = 0;
    // Each device's window, crop, quality, clone and number records before the edit.
    QMap<DeviceBaseInfo, HeldScene> held;
    // The window writes the edit made: each device with the sub-command it is written.
    QMap<DeviceBaseInfo, int> writes;
    // Everything the edit writes, in the order made; the window write stands where the edit
    // first wrote the windows.
    QList<WindowWrite::Send> sends;
    // Begun while a window write was awaited: nothing of it is written, and whatever it
    // changed goes back.
    bool refused = false;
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

bool WindowItemManager::EditScope::refused() const
{
    return m_windows && m_windows->m_openEdit && m_windows->m_openEdit->refused;
}

bool WindowItemManager::isWindowWriteAwaited() const
{
    return m_write && m_write->isAwaited();
}

void WindowItemManager::beginWindowEdit()
{
    if (m_editDepth++ > 0 || m_takingBack)
        return;
    auto edit = std::make_shared<WindowEditRecord>();
    edit->group = currentGroup();
    edit->presetIndex = m_presetIndex;
    edit->mode = canvasMode();
    edit->refused = isWindowWriteAwaited() || m_rebuildsPending > 0;
    for (DeviceBaseInfo device : edit->group)
        if (const DeviceScenesData *data = getCurDeviceSceneData(device, edit->presetIndex, edit->mode))
            edit->held.insert(device, HeldScene::of(*data));
    if (edit->refused)
        WindowWrite::tellWaiting();
    m_openEdit = edit;
}

void WindowItemManager::endWindowEdit()
{
    if (m_editDepth > 0 && --m_editDepth > 0)
        return;
    std::shared_ptr<WindowEditRecord> edit = std::move(m_openEdit);
    m_openEdit.reset();
    if (!edit)
        return;
    if (edit->refused) {
        // An edit that slipped past the wait (its code ran on), whether it queued a write or
        // not: the records go back at once, so that no write made before the canvas is
        // built again (the awaited one may end first) carries what it changed. The canvas is
        // drawn from them once the code that made it returned; edits wait until then.
        bool changed = !edit->sends.isEmpty();
        for (auto it = edit->held.cbegin(); it != edit->held.cend(); ++it) {
            DeviceBaseInfo device = it.key();
            if (DeviceScenesData *data = getCurDeviceSceneData(device, edit->presetIndex, edit->mode)) {
                changed = changed || HeldScene::of(*data).drawn() != it->drawn();
                it->restoreInto(*data);
            }
        }
        if (!changed)
            return;
        qWarning() << "WindowItemManager: an edit made while a window write was awaited is not written";
        ++m_rebuildsPending;
        QMetaObject::invokeMethod(
            this,
            [this] {
                --m_rebuildsPending;
                rebuildAfterReadBack();
            },
            Qt::QueuedConnection);
        return;
    }
    if (edit->sends.isEmpty())
        return;
    WindowWrite::Plan plan;
    plan.sends = std::move(edit->sends);
    plan.windows = std::move(edit->writes);
    plan.held = std::move(edit->held);
    plan.presetIndex = edit->presetIndex;
    plan.mode = edit->mode;
    m_write->start(std::move(plan));
}

bool WindowItemManager::isEditOpen() const
{
    return m_editDepth > 0;
}

void WindowItemManager::pushStep(QUndoCommand *step)
{
    m_undoStack->beginMacro(QString());
    m_undoStack->push(step);
    m_undoStack->endMacro();
}

bool WindowItemManager::queueWindowWrite(const QList<DeviceBaseInfo> &devices, int subCmd)
{
    if (m_takingBack)
        return true;
    if (!m_openEdit)
        return false;
    if (std::none_of(m_openEdit->sends.cbegin(), m_openEdit->sends.cend(),
                     [](const WindowWrite::Send &send) { return send.window; }))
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

bool WindowItemManager::writeWindows(WindowWrite::Plan plan)
{
    return m_write->start(std::move(plan));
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
