// Undo and redo of window and layer edits: the pushing slots, the add and remove steps
// with the per-device window counts, and the life of the items the steps hold.
#include "windowitemmanager.h"

#include "osditem.h"
#include "osdmodel.h"
#include "sendwritemsgtocontroller.h"
#include "undocommands.h"
#include "windowitem.h"
#include "windowmodel.h"

#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <capabilityproperties.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <ideviceitem.h>
#include <igraphicsscene.h>

#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <utility>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

namespace {

// Returns null when the device has no capability entry. The callers then use a fallback of their
// own: windowWeight counts a window once and splicedLimitReached allows six windows.
windowProperty *windowCapability(const DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    return capability ? capability->getWindowProperty() : nullptr;
}

// An A-class window counts twice on devices that restrict A-class windows without
// keeping a count of their own.
int windowWeight(const DeviceBaseInfo &device, bool aClass)
{
    windowProperty *window = windowCapability(device);
    // Both flags come from the capability data, so a device without it counts an A-class window
    // once, like one that keeps a separate A-class count.
    if (aClass && window && window->getIsNeedRestrictAInputWindows() && !window->getIsRestrictAInputWindowCounts())
        return 2;
    return 1;
}

bool isAClass(StateModel::InputInfo input)
{
    return input.bIsASignal();
}

// Copies the cut and threshold settings of the stored window with the same number into a record
// about to be written, so that the write does not put the model's older values in their place.
// Without a stored match the record keeps what it has. The scene data must not be null.
void carryCutSettings(StateModel::StitchingWindow &record, const DeviceScenesData *data)
{
    QList<StateModel::StitchingWindow> windows;
    data->getWindowsList(windows);
    for (const StateModel::StitchingWindow &stored : windows) {
        if (stored.getWindowNum() != record.getWindowNum())
            continue;
        record.setCutEnable(stored.getCutEnable());
        record.setCutXValue(stored.getCutXValue());
        record.setCutYValue(stored.getCutYValue());
        record.setBkgThreshold(stored.getBkgThreshold());
        record.setForeBkgThreshold(stored.getForeBkgThreshold());
    }
}

// Adding and removing both pick the item list through this function, so a window is looked up in
// the same list it was put into. Every type other than copy and mirror counts as a plain window.
int kindOf(const WindowItem *window)
{
    switch (window->getWindowType()) {
    case WindowItem::WINDOW_COPY:
        return WindowItemManager::kCopyCloneKind;
    case WindowItem::WINDOW_MIRROR:
        return WindowItemManager::kMirrorCloneKind;
    default:
        return WindowItemManager::kWindowKind;
    }
}

} // namespace

void WindowItemManager::slot_undoAddItem(Programming::IGraphicsItem *item)
{
    EditScope edit(this);
    pushStep(new NewItemCommand(this, item));
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
}

void WindowItemManager::slot_undoRemoveItem(Programming::IItemManager::ItemList items)
{
    EditScope edit(this);
    pushStep(new RemoveItemCommand(this, items));
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
}

// The lock is wrapped in a macro, so the stack holds a parent step with the lock as its child.
// Code that inspects steps therefore has to descend into children. The push runs the command's
// redo at once, which is what applies the lock.
void WindowItemManager::slot_undoLockItem(Programming::IItemManager::ItemList items, bool locked)
{
    m_undoStack->beginMacro(QString());
    m_undoStack->push(new LockItemCommand(this, items, locked));
    m_undoStack->endMacro();
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
}

namespace {

// A window a step moves: the place the step gives it, and where it stood before the step ran.
struct StepMove
{
    // After the step has run, this pointer is first compared with the registered windows and used
    // only if it is found there, because the step may have taken the window off.
    WindowItem *window = nullptr;
    QRectF target;
    QRectF before;
};

// The position is relative to the parent item, so two results compare properly only while the
// window hangs on the same parent.
QRectF geometryOf(const WindowItem *window)
{
    return QRectF(window->pos(), QSizeF(window->getwidth(), window->getheight()));
}

// Each of the four values may differ by half a unit, which absorbs the rounding to whole numbers
// in the devices' records: x 100 and 100.4 are near, 100 and 100.6 are not.
bool near(const QRectF &a, const QRectF &b)
{
    return std::abs(a.x() - b.x()) <= 0.5 && std::abs(a.y() - b.y()) <= 0.5 && std::abs(a.width() - b.width()) <= 0.5
           && std::abs(a.height() - b.height()) <= 0.5;
}

// Collects the window moves of a step and of its nested children. It has to be called before the
// step runs, because the present geometry is saved as the place the window came from. Items that
// are not windows, or have no model, are left out.
void movedWindows(const QUndoCommand *step, bool redo, QList<StepMove> &out)
{
    if (auto *move = dynamic_cast<const MoveWindowCommand *>(step)) {
        auto *window = dynamic_cast<WindowItem *>(move->item());
        if (window && window->windowModel())
            out.append({window,
                        redo ? QRectF(move->posAfter(), move->sizeAfter()) : QRectF(move->posBefore(), move->sizeBefore()),
                        geometryOf(window)});
    }
    // A macro holds its moves as children. A window moved by two of them gets two entries with
    // different targets but the same starting geometry.
    for (int i = 0; i < step->childCount(); ++i)
        movedWindows(step->child(i), redo, out);
}

} // namespace

// Runs one step and then compares each moved window with the record its first device holds.
// Depending on the outcome the step is kept, passed with a message, or reversed so that the stack
// index returns to where it was.
void WindowItemManager::undoItem(bool undo)
{
    EditScope edit(this);
    if (edit.refused())
        return;
    const QUndoCommand *step = nullptr;
    // Set by addWindowItemByUndo while the step runs, when a window limit stops a re-add. It is
    // cleared here so that a refusal left from an earlier step is not charged to this one.
    m_stepRefused = false;
    QList<StepMove> moved;
    // The stack index names the next step to redo, so the step to undo is the one below it. With
    // three steps and index 2, undo runs step 1 and redo runs step 2.
    if (undo && m_undoStack->canUndo())
        step = m_undoStack->command(m_undoStack->index() - 1);
    else if (!undo && m_undoStack->canRedo())
        step = m_undoStack->command(m_undoStack->index());
    if (step) {
        // The moves have to be read now: once the step has run, the starting geometry is gone.
        movedWindows(step, !undo, moved);
        if (undo)
            m_undoStack->undo();
        else
            m_undoStack->redo();
    }
    // An undo or redo whose place lies off every output now (the outputs changed) is
    // refused by the devices' records: the window shows what they hold, and the operator
    // is told why nothing moved. One the outputs' ranges fitted (cut down to the screens it
    // still lies on) was taken as fitted: the window moved and the devices hold it there.
    bool refused = false;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    // With more than one device selected, each device has its own number for the window, so the
    // record must be looked up by that number and not by the combined one.
    const bool spliced = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice().size() > 1;
    for (const StepMove &entry : moved) {
        WindowItem *window = entry.window;
        // A window that is no longer registered has no place to check. The search compares
        // pointers only and does not touch the window.
        const ItemList windows = getItemListByType(kWindowKind);
        if (std::find(windows.begin(), windows.end(), window) == windows.end())
            continue;
        WindowModel *model = window->windowModel();
        const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
        DeviceBaseInfo first = devices.value(0);
        // The first device stands for the whole group in this check. A window without devices gets
        // no scene data and is skipped below.
        DeviceScenesData *data = devices.isEmpty() ? nullptr : getCurDeviceSceneData(first, m_presetIndex, mode);
        StateModel::StitchingWindow held;
        const int number = spliced ? model->getDeviceWindowNum(first) : model->getStitchWindowInfo()->getWindowNum();
        if (!data || !data->getWindowDataInfo(held, number))
            continue;
        // The records hold whole numbers, so the canvas values are rounded before comparing: a
        // window at x 100.4 with width 640.3 matches a record of 100 and 640.
        const bool shown = held.getLocation() == window->pos().toPoint()
                           && held.getSize() == QSize(qRound(window->getwidth()), qRound(window->getheight()));
        const QRectF now = geometryOf(window);
        // Say a step should take a window from x 0 to x 500. Ending at 500 is a full success, and
        // ending at 300 means the place was fitted, so both are accepted. Still standing at 0 is a
        // refusal. A target that is itself near the start also counts as reached.
        if (shown && (near(now, entry.target) || !near(now, entry.before)))
            continue;
        // The canvas and the record disagree, so the window is redrawn from the record, which is
        // what the device holds.
        if (!shown)
            showHeldGeometry(window, held);
        refused = true;
    }
    // An undo refused for its place is passed: the window stays where the devices hold it,
    // which is where the step had put it, so its redo still fits, and the steps before it
    // stay within reach. A refused redo, or a step refused for another reason (a re-add
    // past the window count), did nothing: the stack stays where it was, so no later step
    // is applied to a state it was not made in (another window's number).
    const bool passed = refused && undo && !m_stepRefused;
    if (passed)
        showInformation(QCoreApplication::translate(
            "StageDeskTranslate", "The window cannot be put back there: the place lies outside the outputs. "
                                  "The step is passed: the next undo goes on with the step before it."));
    else if (refused)
        showInformation(QCoreApplication::translate(
            "StageDeskTranslate", "The window cannot be put back there: the place lies outside the outputs."));
    // A passed undo keeps the lowered index. In the other refused cases the opposite call moves
    // the index back, for example from 3 to 4 after an undo that began at 4. The guard object is
    // created before that call and lasts until the block ends.
    if (step && !passed && (refused || std::exchange(m_stepRefused, false))) {
        UndoStepsSkipped skipped;
        if (undo)
            m_undoStack->redo();
        else
            m_undoStack->undo();
    }
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
    updateZW38WindowStatus();
}

// Each hold needs one matching releaseItem. A missing map entry starts at zero, so the first hold
// makes the count one.
void WindowItemManager::holdItem(Programming::IGraphicsItem *item)
{
    ++m_heldItems[item];
}

// Gives up one hold and deletes the item when the last hold is gone and neither the canvas nor an
// item list still has it. With two holds, the first release only lowers the count to one. An item
// that was not held is ignored.
void WindowItemManager::releaseItem(Programming::IGraphicsItem *item)
{
    auto it = m_heldItems.find(item);
    if (it == m_heldItems.end())
        return;
    if (--it.value() > 0)
        return;
    m_heldItems.erase(it);
    // An item with a scene or a parent belongs to the canvas, so ending the last hold must not
    // delete it.
    if (item->scene() || item->parentItem())
        return;
    // A registered item is still in use even when it is off the canvas. A kind missing from this
    // list would let an item be deleted while its list still points to it.
    for (int kind : {kWindowKind, kOsdKind, kLogoKind, kBkgKind, kCopyCloneKind, kMirrorCloneKind}) {
        const ItemList list = getItemListByType(kind);
        if (std::find(list.begin(), list.end(), item) != list.end())
            return;
    }
    // Nothing refers to an item that is off the canvas any more.
    if (m_copyWindowItem == item)
        m_copyWindowItem = nullptr;
    // The saved clone record is keyed by the item's address, so it must go before the item does. A
    // later item at the same address could otherwise pick it up.
    m_undoneClones.remove(item);
    delete item;
}

// Takes the items hanging on a device item out of the manager's lists, then drops the whole undo
// stack if one of them was registered or a held item still names the device item. Dropping just
// some steps would leave the rest to run on a state they were not made in.
void WindowItemManager::forgetChildrenOf(QGraphicsItem *deviceItem)
{
    if (!deviceItem)
        return;
    bool any = false;
    QList<QGraphicsItem *> children = deviceItem->childItems();
    // When the device has a layer host, items can hang on the host and not directly on the device
    // item, so both sets of children are gathered. The list is a copy, so changes to the parent
    // during the loop do not disturb it.
    if (auto *device = dynamic_cast<Programming::IDeviceItem *>(deviceItem); device && device->hasLayerHost())
        children += device->layerHost()->childItems();
    for (QGraphicsItem *child : children) {
        auto *item = dynamic_cast<Programming::IGraphicsItem *>(child);
        if (!item)
            continue;
        // The search goes on after a match, so an item registered under two kinds is taken out of
        // both lists.
        for (int kind : {kWindowKind, kOsdKind, kLogoKind, kBkgKind, kCopyCloneKind, kMirrorCloneKind}) {
            const ItemList list = getItemListByType(kind);
            if (std::find(list.begin(), list.end(), item) == list.end())
                continue;
            deleteItem(kind, item);
            any = true;
        }
        if (m_copyWindowItem == item)
            m_copyWindowItem = nullptr;
    }
    // A window the stack holds off the canvas (closed, or added and undone) is no child
    // any more, yet its undo would hang it on this device item again.
    if (any || undoStepsName(deviceItem))
        dropUndoSteps();
}

// Tells whether a held item still refers to the device item, either by hanging on it now or, for a
// window off the canvas with no parent, through its own list of device items.
bool WindowItemManager::undoStepsName(QGraphicsItem *deviceItem) const
{
    for (auto it = m_heldItems.cbegin(); it != m_heldItems.cend(); ++it) {
        QGraphicsItem *held = it.key();
        if (held->parentItem() && Programming::DeviceLayerHost::deviceOf(held) == deviceItem)
            return true;
        auto *window = dynamic_cast<WindowItem *>(it.key());
        if (window && window->getDeviceItemList().contains(deviceItem))
            return true;
    }
    return false;
}

// Tells whether a held item lies on one of the given devices. Windows and layers keep their device
// lists in different models, so both are tried, and an item with neither model does not count.
bool WindowItemManager::undoStepsUse(const QList<DeviceBaseInfo> &devices) const
{
    for (auto it = m_heldItems.cbegin(); it != m_heldItems.cend(); ++it) {
        auto *window = dynamic_cast<WindowItem *>(it.key());
        WindowModel *model = window ? window->windowModel() : nullptr;
        if (model && isListIntersected(model->getDeviceBaseList(), devices))
            return true;
        auto *layer = dynamic_cast<OSDModel *>(it.key()->getModel());
        if (layer && layer->getDeviceBase() && isListIntersected(*layer->getDeviceBase(), devices))
            return true;
    }
    return false;
}

bool WindowItemManager::undoStepsMove(Programming::IGraphicsItem *item) const
{
    // The type is spelled out because the function calls itself to search nested steps, which a
    // plain auto lambda cannot do by its own name.
    const std::function<bool(const QUndoCommand *)> moves = [&](const QUndoCommand *step) {
        if (auto *move = dynamic_cast<const MoveWindowCommand *>(step); move && move->item() == item)
            return true;
        for (int i = 0; i < step->childCount(); ++i)
            if (moves(step->child(i)))
                return true;
        return false;
    };
    // The loop covers the whole stack, so moves that have been undone and wait for a redo count as
    // well as those that can be undone.
    for (int i = 0; i < m_undoStack->count(); ++i)
        if (moves(m_undoStack->command(i)))
            return true;
    return false;
}

// Deletes all steps, done and undone. Both directions are reported as unavailable because an empty
// stack has nothing to run either way.
void WindowItemManager::dropUndoSteps()
{
    m_undoStack->clear();
    emit signal_updateUndoStatus(false, false);
}

// A device not counted before starts at zero. Where A-class windows weigh two, an A-class window
// raises a count of 3 to 5, and another window raises it to 4.
void WindowItemManager::addWindowItemCount(const DeviceBaseInfo &device, bool aClass)
{
    m_windowCountMap[device] += windowWeight(device, aClass);
    emit signal_isShowWindowSwap(getIsShowWindowSwapButton());
}

// The class must be the one the window was counted with, or the total drifts. The result stops at
// zero: a count of 1 less a weight of 2 gives 0, not -1.
void WindowItemManager::delWindowItemCount(const DeviceBaseInfo &device, bool aClass)
{
    int &count = m_windowCountMap[device];
    count = std::max(0, count - windowWeight(device, aClass));
    emit signal_isShowWindowSwap(getIsShowWindowSwapButton());
}

// Undoes the making of a clone on the data side: the clone record leaves the main window's model
// and the scene data of its devices, and the devices are told. The record is kept under the clone
// item so that restoreCloneByUndo can bring it back.
void WindowItemManager::takeCloneBackByUndo(Programming::IGraphicsItem *clone)
{
    auto *item = dynamic_cast<WindowItem *>(clone);
    WindowItem *main = item && item->getWindowType() != WindowItem::WINDOW_NORMAL ? item->getMainWinItem() : nullptr;
    WindowModel *model = main ? main->windowModel() : nullptr;
    if (!model || !model->getWindowCloneEnable())
        return;
    // The copy has to be taken before the next line clears the record in the model.
    m_undoneClones.insert(clone, *model->getWindowCloneInfo());
    model->setWindowCloneInfo(nullptr);
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : devices)
        if (DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, mode))
            data->removeWindowCloneInfo(windowNumberOn(main, device));
    sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW_CLONE, CommandKeys::Any);
}

// The counterpart of takeCloneBackByUndo. It does nothing without a saved record, when the main
// window is no longer registered, or when that window has a clone again.
void WindowItemManager::restoreCloneByUndo(Programming::IGraphicsItem *clone)
{
    const auto it = m_undoneClones.find(clone);
    if (it == m_undoneClones.end())
        return;
    StateModel::WindowCloneInfo record = it.value();
    // The saved record is removed before the checks below, so it is used up even when the clone
    // cannot be restored.
    m_undoneClones.erase(it);
    auto *item = dynamic_cast<WindowItem *>(clone);
    WindowItem *main = item ? item->getMainWinItem() : nullptr;
    WindowModel *model = main ? main->windowModel() : nullptr;
    const ItemList windows = getItemListByType(kWindowKind);
    if (!model || model->getWindowCloneEnable() || std::find(windows.begin(), windows.end(), main) == windows.end())
        return;
    // The clone comes back beside its window as the window is now; while it was gone it
    // followed the window's moves with no clone start to go by.
    record.setStartY(int(main->scenePos().y()));
    record.setWidth(int(main->getwidth()));
    record.setHeight(int(main->getheight()));
    record.setPriority(model->getStitchWindowInfo()->getWindowPriority());
    model->setWindowCloneInfo(&record);
    item->slot_changeCloneWindowRectbyItemWithouSend(main);
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : devices) {
        if (DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, mode)) {
            // Each device gets a copy of its own, because the number that ties the clone to its
            // main window is looked up for each device.
            StateModel::WindowCloneInfo own = record;
            own.setOrgWindowId(windowNumberOn(main, device));
            data->addWindowCloneInfo(own);
        }
    }
    sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW_CLONE, CommandKeys::Any);
}

// Puts a window back in a fixed order: checks that may refuse come first, then registration and
// placing, then counts and scene records, and the sending last. A refusal therefore leaves no
// count or record behind. With send false the records are still written but no window command goes
// out from here.
void WindowItemManager::addWindowItemByUndo(Programming::IGraphicsItem *item, bool send)
{
    auto *window = dynamic_cast<WindowItem *>(item);
    if (!window)
        return;
    // A clone comes back only onto a window that still has its clone (a new clone is
    // given its window after this first add).
    if (window->getWindowType() != WindowItem::WINDOW_NORMAL) {
        WindowItem *main = window->getMainWinItem();
        if (main && (!main->windowModel() || !main->windowModel()->getWindowCloneEnable()))
            return;
    }
    // This has to come before the limit check, which goes through the window's device list,
    // because the call may change that list.
    if (window->getWindowType() == WindowItem::WINDOW_NORMAL)
        coverDevicesUnder(window);
    if (window->getWindowType() == WindowItem::WINDOW_NORMAL && splicedLimitReached(window)) {
        showInformation(QCoreApplication::translate(
            "StageDeskTranslate", "The current window number has exceed the maximum support window size of the product!"));
        m_stepRefused = true;
        return;
    }
    addItem(kindOf(window), item);
    m_placement.put(window);
    WindowModel *model = window->windowModel();
    // A clone is done once it is registered and placed. It adds nothing to the window counts and
    // gets no window record here.
    if (window->getWindowType() != WindowItem::WINDOW_NORMAL || !model)
        return;
    const QList<DeviceBaseInfo> selection = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (selection.isEmpty())
        return;
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    QList<DeviceBaseInfo> left;
    // The devices are split in two: those in written are sent the window, while those in left get
    // no record in the spliced branch and are reported at the end.
    const QList<DeviceBaseInfo> written = membersHoldingInput(model, devices, left);
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;

    // Builds the record to write for one device and hands back its input through the second
    // parameter. A background window takes its stored record in place of the current one. Both are
    // copies, so later edits to the record do not reach the model.
    const auto recordFor = [model](const DeviceBaseInfo &device, StateModel::InputInfo &input) {
        input = model->getInputPropertyData(device).getInputInfo();
        StateModel::StitchingWindow record = *model->getStitchWindowInfo();
        if (record.getBkgEnable() == WindowItem::kBackgroundWindow)
            record = *model->getStoreStitchWindowInfo();
        return record;
    };

    if (selection.size() == 1) {
        for (DeviceBaseInfo device : devices) {
            StateModel::InputInfo input;
            StateModel::StitchingWindow record = recordFor(device, input);
            // Counted before the scene data is checked, even if no record can be written.
            // delWindowItemByUndo lowers the count at the same point, so the two stay balanced.
            addWindowItemCount(device, isAClass(input));
            DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, mode);
            if (!data)
                continue;
            record.setInputSourceType(input.getInputSourceType());
            record.setInputSourceNo(input.getInputSourceNo());
            record.setHardGroupNo(input.getGroupNo());
            carryCutSettings(record, data);
            // Stacking moves are no undo steps: another window may hold the priority this
            // one had. It then comes back on the first free one.
            const QList<StateModel::StitchingWindow> open = data->getValidWindowsList();
            // The list was read before this window's record is added, so the window does not
            // collide with itself.
            const auto taken = [&open](int priority) {
                return std::any_of(open.begin(), open.end(), [priority](const StateModel::StitchingWindow &w) {
                    return w.getWindowPriority() == priority;
                });
            };
            // With priorities 0, 1 and 3 in use, a window that had 1 comes back with 2. The
            // record, the model and the canvas item all take the new value, and the drawing order
            // follows as the default plus the number times the step.
            if (taken(record.getWindowPriority())) {
                int free = 0;
                while (taken(free))
                    ++free;
                record.setWindowPriority(free);
                model->setPriority(free);
                window->setPriorityNum(free);
                window->setPriority(window->getDefaultPriority() + free * window->getPriortyStep());
            }
            data->addStitchWindowInfo(record);
            data->addStitchWindowQualityInfo(*model->getWindowImageQualityData());
        }
    } else {
        // A spliced window goes onto every device or onto none: limits and scene data are
        // checked for all devices before anything is counted or written.
        QList<DeviceScenesData *> scenes;
        // Scene data is kept at the same index as its device, null included, because the loops
        // below address both lists by one index.
        for (DeviceBaseInfo device : devices)
            scenes.append(getCurDeviceSceneData(device, m_presetIndex, mode));
        for (int i = 0; i < devices.size(); ++i) {
            DeviceBaseInfo device = devices.at(i);
            StateModel::InputInfo input;
            StateModel::StitchingWindow record = recordFor(device, input);
            addWindowItemCount(device, isAClass(input));
            DeviceScenesData *data = scenes.at(i);
            // The device is counted above even when it gets no record, as in the single-device
            // branch.
            if (!data || left.contains(device))
                continue;
            const QList<StateModel::StitchingWindow> open = data->getValidWindowsList();
            // Finds the lowest value from zero up that no open window uses, for priorities or for
            // window numbers. With 0, 1 and 3 in use the result is 2.
            const auto firstFree = [&open](bool priority) {
                int value = 0;
                for (;;) {
                    const bool used = std::any_of(open.begin(), open.end(), [&](const StateModel::StitchingWindow &w) {
                        return (priority ? w.getWindowPriority() : w.getWindowNum()) == value;
                    });
                    if (!used)
                        return value;
                    ++value;
                }
            };
            const int number = firstFree(false);
            const int priority = firstFree(true);
            // On a spliced group the window takes a fresh number on each device, as its old one
            // may be in use by now. The model must learn it here, because the renumbering below
            // and a later removal look the window up by it.
            model->addDeviceWindowNum(device, number);
            // Links the device's own number to the combined number. delWindowItemByUndo removes
            // the link again by the device's number.
            data->addWindowPresetNum(number, model->getStitchWindowInfo()->getWindowNum());
            record.setWindowNum(number);
            record.setWindowPriority(priority);
            record.setInputSourceType(input.getInputSourceType());
            record.setInputSourceNo(input.getInputSourceNo());
            record.setHardGroupNo(input.getGroupNo());
            data->addStitchWindowInfo(record);
            StateModel::WindowImageQualityData quality = *model->getWindowImageQualityData();
            // The quality record carries a window number of its own, which has to match the one
            // just given, not the model's combined number.
            quality.setWindowsNo(number);
            data->addStitchWindowQualityInfo(quality);
            data->setIsAvailable(true);
        }
        // Stacking moves are no undo steps: another window may have taken the stacking
        // number this one had; it then comes back on top.
        int highest = -1;
        bool taken = false;
        for (Programming::IGraphicsItem *other : getItemListByType(kWindowKind)) {
            // The window is already registered at this point and would otherwise clash with its
            // own stacking number.
            if (other == item)
                continue;
            highest = std::max(highest, other->getPriorityNum());
            taken = taken || other->getPriorityNum() == item->getPriorityNum();
        }
        // With other windows at 0, 1 and 2, a window that had 1 comes back with 3. If its number
        // is still free it keeps its old place.
        if (taken) {
            item->setPriorityNum(highest + 1);
            item->setPriority(item->getDefaultPriority() + (highest + 1) * item->getPriortyStep());
        }
        // Runs before the stacking numbers are read into the notes below, since it may change
        // them.
        compactWindowStacking();
        // Renumber each device's priorities by the canvas order of its windows.
        QMap<DeviceBaseInfo, QList<QPair<int, int>>> notes;
        for (Programming::IGraphicsItem *other : getItemListByType(kWindowKind)) {
            auto *w = dynamic_cast<WindowItem *>(other);
            WindowModel *m = w ? w->windowModel() : nullptr;
            if (!m)
                continue;
            // A window without a number on a device has no record there to renumber, so it is left
            // out of that device's notes.
            for (const DeviceBaseInfo &d : m->getDeviceBaseList())
                if (m->getDeviceWindowNum(d) >= 0)
                    notes[d].append({other->getPriorityNum(), m->getDeviceWindowNum(d)});
        }
        for (int i = 0; i < devices.size(); ++i) {
            DeviceScenesData *data = scenes.at(i);
            if (!data || !notes.contains(devices.at(i)))
                continue;
            QList<QPair<int, int>> order = notes.value(devices.at(i));
            // Sorting by stacking number turns the pairs (4, 7), (1, 2) and (3, 0) into the window
            // numbers 2, 0, 7. Window 2 then gets priority 0, window 0 gets 1 and window 7 gets 2.
            // Equal stacking numbers keep the order in which the windows are registered.
            std::stable_sort(order.begin(), order.end(),
                             [](const QPair<int, int> &a, const QPair<int, int> &b) { return a.first < b.first; });
            QList<int> numbers;
            for (const auto &entry : order)
                numbers.append(entry.second);
            QList<StateModel::StitchingWindow> windows;
            data->getWindowsList(windows);
            for (StateModel::StitchingWindow w : windows) {
                const int position = numbers.indexOf(w.getWindowNum());
                // Records of windows that are not on the canvas are left alone, and so are those
                // whose priority already fits.
                if (position < 0 || position == w.getWindowPriority())
                    continue;
                w.setWindowPriority(position);
                // A record is replaced by removing and adding it. The loop runs over a separate
                // list, so this does not disturb it.
                data->removeStitchWindow(w);
                data->addStitchWindowInfo(w);
            }
        }
    }
    if (getScene()) {
        getScene()->clearSelection();
        item->setSelected(true);
    }
    // The completion is connected before the command goes out, so that the result of this write
    // can be picked up.
    if (send && !written.isEmpty()) {
        connectWindowWriteCompletion();
        sendToDevices(written, CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::TableAfterEdit);
    }
    reportLeftOut(left);
    getIsPresetEmptyAndSignal();
    item->update();
    emit signal_lockedWindowsChanged();
}

void WindowItemManager::coverDevicesUnder(WindowItem *window)
{
    // A window put back on a spliced group lies on the devices its rectangle covers now,
    // whatever it covered when it was taken off (the outputs may have changed since). One
    // that covers none stays with the devices it had.
    WindowModel *model = window->windowModel();
    // With fewer than two devices selected there is no group to spread over, so the device list
    // stays as it is.
    if (!model || StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice().size() < 2)
        return;
    const QList<DeviceBaseInfo> held = model->getDeviceBaseList();
    const QList<DeviceBaseInfo> covered = m_placement.covered(m_placement.canvasRect(window));
    // The comparison depends on order, but the same devices in another order do no harm: neither
    // loop below then finds anything to change.
    if (covered.isEmpty() || covered == held || held.isEmpty())
        return;
    // The input must be read before the loop, which may remove the first device's entry. Devices
    // newly covered are given this same input.
    StateModel::InputInfo input = model->getInputPropertyData(held.first()).getInputInfo();
    for (const DeviceBaseInfo &device : held) {
        if (covered.contains(device))
            continue;
        model->removeDeviceBaseInput(device);
        model->delDeviceWindowNum(device);
    }
    // A new device gets only its input here. Its window number is assigned later in
    // addWindowItemByUndo, once the free numbers are known.
    for (DeviceBaseInfo device : covered)
        if (!held.contains(device))
            model->addDeviceBaseInput(
                device, StateModel::DeviceControlDataModel::getInstance()->InputPropertyDataByInput(device, input));
}

// One full device is enough to refuse the window for the whole group. A device without scene data
// does not refuse, and a single selected device is not checked here.
bool WindowItemManager::splicedLimitReached(WindowItem *window)
{
    WindowModel *model = window->windowModel();
    if (!model || StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice().size() < 2)
        return false;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : model->getDeviceBaseList()) {
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, mode);
        windowProperty *capability = windowCapability(device);
        const int limit = capability ? capability->getWindowCount() : 6;
        // The window is not among the open ones yet, so reaching the limit already refuses it:
        // with a limit of 6, five open windows leave room and six do not.
        if (data && data->getValidWindowsList().size() >= limit)
            return true;
    }
    return false;
}

// Takes an item off the canvas and, for a plain window, also takes back its counts and records on
// each device before the devices are told. The item itself is not destroyed, so that a redo or
// undo can put it back.
void WindowItemManager::delWindowItemByUndo(Programming::IGraphicsItem *item)
{
    auto *window = dynamic_cast<WindowItem *>(item);
    if (!window) {
        // Taking away the parent leaves an item in its scene as a top-level item, so the removal
        // from the scene is still needed afterwards.
        if (item->parentItem())
            item->setParentItem(nullptr);
        if (item->scene())
            item->scene()->removeItem(item);
        return;
    }
    // Comes before the registration check, so a window is off the canvas even when its add was
    // refused.
    WindowPlacement::takeOff(window);
    // A step whose add was refused has nothing to take back.
    const ItemList registered = getItemListByType(kindOf(window));
    if (std::find(registered.begin(), registered.end(), item) == registered.end())
        return;
    // Only takes the window out of its list: the object stays alive, and its model is read below.
    deleteItem(kindOf(window), item);
    if (window->getWindowType() != WindowItem::WINDOW_NORMAL)
        return;
    WindowModel *model = window->windowModel();
    if (!model) {
        emit signal_lockedWindowsChanged();
        return;
    }
    const QList<DeviceBaseInfo> selection = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (selection.isEmpty())
        return;
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : devices) {
        // The input class is read from the same model data as when the window was added, so the
        // same weight is taken off.
        delWindowItemCount(device, isAClass(model->getInputPropertyData(device).getInputInfo()));
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, mode);
        if (!data)
            continue;
        StateModel::StitchingWindow record = *model->getStitchWindowInfo();
        if (selection.size() > 1) {
            // The map is keyed by the device's own window number, not by the combined one.
            data->removeWindowPresetNumOf(model->getDeviceWindowNum(device));
            record.setWindowNum(model->getDeviceWindowNum(device));
        } else {
            data->removeWindowPresetNum(record.getWindowNum());
        }
        data->removeStitchWindow(record);
        // Uses the number set above, so on a spliced group the clone record is removed under the
        // device's own window number.
        data->removeWindowCloneInfo(record.getWindowNum());
    }
    getIsPresetEmptyAndSignal();
    sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Table);
    initSelectItem();
    emit signal_lockedWindowsChanged();
}

// Puts a layer back on the canvas, in its list and in the scene data of each of its devices.
// Unlike the window version, this method counts nothing against a window limit and sends no
// command itself.
void WindowItemManager::addOsdItemByUndo(Programming::IGraphicsItem *item)
{
    if (getScene() && item->scene() != getScene())
        getScene()->addItem(item);
    addItem(kOsdKind, item);
    if (auto *model = dynamic_cast<OSDModel *>(item->getModel())) {
        const signed char mode = getScene() ? getScene()->getCurMode() : 0;
        for (DeviceBaseInfo device : *model->getDeviceBase())
            if (DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, mode))
                data->addOsdInfo(*model->getOsdInfo());
    }
    getIsPresetEmptyAndSignal();
    emit signal_lockedWindowsChanged();
}

// Reverses addOsdItemByUndo. Once removed from the scene the layer is no longer owned by it, and
// the object must stay alive because its model is still needed to find the records to remove.
void WindowItemManager::delOsdItemByUndo(Programming::IGraphicsItem *item)
{
    if (item->scene())
        item->scene()->removeItem(item);
    deleteItem(kOsdKind, item);
    if (auto *model = dynamic_cast<OSDModel *>(item->getModel())) {
        const signed char mode = getScene() ? getScene()->getCurMode() : 0;
        for (DeviceBaseInfo device : *model->getDeviceBase())
            if (DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, mode))
                data->removeOsdInfo(*model->getOsdInfo());
    }
    getIsPresetEmptyAndSignal();
    emit signal_lockedWindowsChanged();
}
