// Window items rebuilt from the scene data, and the full canvas rebuild.
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"

#include "sendwritemsgtocontroller.h"
#include "windowitem.h"

#include "graphicsscene.h"
#include "osditem.h"
#include "osdmodel.h"
#include "windowmodel.h"

#include <capabilityproperties.h>
#include <commandkeys.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <edidata.h>
#include <globalinfo.h>
#include <mvrdatainfo.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <scenesdatamodel.h>
#include <ideviceitem.h>
#include <igraphicsscene.h>

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>
#include <QGraphicsScene>
#include <QUndoStack>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;
using namespace WindowItemManagerSync;

// Rebuilds the window items of the current selection from each device's stored scene. Old windows
// and both kinds of clone items are hidden first, so an empty selection leaves none of them on
// show. The steps after the loop need every device to be built: a window across two devices is
// complete only once both have joined it, and the fit check, the renumbering and the settling all
// read the finished items.
void WindowItemManager::initWindowData()
{
    hideItemByType(kWindowKind);
    hideItemByType(kCopyCloneKind);
    hideItemByType(kMirrorCloneKind);
    const QList<DeviceBaseInfo> devices = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (devices.isEmpty())
        return;
    // The preset number comes from the first device and then serves for all members, because
    // getCurDeviceSceneData is asked with m_presetIndex for each of them. If the first device has
    // no control data, the previous number stays in force.
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    for (const DeviceBaseInfo &device : devices)
        initOneDeviceWindowData(device);
    checkBuiltWindowsFit();
    compactWindowStacking();
    // The old group is kept aside before m_builtGroup is replaced, since settleRejoinedWindows
    // tells a returning device by its absence from the group built last time. Passing the member
    // after the assignment would make every device look as if it had been there all along.
    const QList<DeviceBaseInfo> before = m_builtGroup;
    m_builtGroup = devices;
    settleRejoinedWindows(before);
}

// Renumbers the windows from the bottom up without changing their order: -1, 1 and 4 become 0, 1
// and 2. With a single device nothing is done, as its windows carry the priorities that device
// stores itself. It has to run after the last piece has joined, because each join overwrites the
// item's priority number.
void WindowItemManager::compactWindowStacking()
{
    if (currentGroup().size() < 2)
        return;
    // The pieces of a spliced group are stacked by a number made from each device's own
    // priority, which can run below 0 and leave gaps; the stacking moves expect the
    // numbers 0, 1, ... with no two alike, so the order is kept and renumbered.
    QList<Programming::IGraphicsItem *> items;
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind))
        items.append(item);
    // A stable sort leaves two windows with equal numbers in list order, so the result does not
    // depend on how the sort happens to run. The loop below then gives them different numbers.
    std::stable_sort(items.begin(), items.end(), [](Programming::IGraphicsItem *a, Programming::IGraphicsItem *b) {
        return a->getPriorityNum() < b->getPriorityNum();
    });
    // Number and priority are written together: the number is the rank the sort above reads, and
    // the priority is the item's default plus rank times its step. Changing one alone would let
    // the numbered order and the drawn order drift apart.
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setPriorityNum(i);
        items[i]->setPriority(items[i]->getDefaultPriority() + i * items[i]->getPriortyStep());
    }
}

// Runs the same build as initWindowData with two differences: the old items go through
// removeItemFromListByType instead of hideItemByType, and the members come from currentGroup(). A
// change to the order of the closing steps in one of the two methods belongs in the other as well.
void WindowItemManager::refreshWindowData()
{
    removeItemFromListByType(kWindowKind);
    removeItemFromListByType(kCopyCloneKind);
    removeItemFromListByType(kMirrorCloneKind);
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    for (const DeviceBaseInfo &device : devices)
        initOneDeviceWindowData(device);
    checkBuiltWindowsFit();
    compactWindowStacking();
    const QList<DeviceBaseInfo> before = m_builtGroup;
    m_builtGroup = devices;
    settleRejoinedWindows(before);
}

// Goes through the windows that buildWindowItem queued in m_fitToCheck and lets the placement
// follow each of them. The queue is copied and cleared first, so the next build starts with an
// empty one. An entry is passed over when its QPointer has become null or when the item is no
// longer in the window list, as it may have been removed between the build and this call.
void WindowItemManager::checkBuiltWindowsFit()
{
    const QList<QPointer<WindowItem>> built = m_fitToCheck;
    m_fitToCheck.clear();
    const ItemList windows = getItemListByType(kWindowKind);
    for (WindowItem *item : built) {
        if (!item || std::find(windows.begin(), windows.end(), item) == windows.end())
            continue;
        // Shown as the devices hold it, on its outputs, partly off them or on none (the
        // outputs changed under it): a build writes nothing the operator did not ask for,
        // and a window it closed on its own would be one the devices still show.
        m_placement.follow(item);
    }
}

// Brings devices and canvas into line after a member has come back to a spliced group. Windows
// whose holders differ from the devices they lie on are collected as astray and then moved or
// closed; for the others only the clone records are evened out. 'before' is the group of the
// previous build, and 'always' skips the test that somebody new has joined, which
// releaseSettleAfterSwap needs.
void WindowItemManager::settleRejoinedWindows(const QList<DeviceBaseInfo> &before, bool always)
{
    const QList<DeviceBaseInfo> group = currentGroup();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    // A program canvas that may not be edited shows each device's program as the device
    // holds it and can write none of it; a first build has nobody coming back.
    auto *canvas = dynamic_cast<GraphicsScene *>(getScene());
    // The cast to quint8 turns a negative mode into a large number, -1 into 255, so it fails both
    // tests and counts as not editable. Modes 0 and 1 can be edited, mode 2 only when the canvas
    // is a GraphicsScene that supports it.
    const bool editable = quint8(mode) <= 1 || (quint8(mode) == 2 && canvas && canvas->getIsSupportPGMEdit());
    if (group.size() < 2 || before.isEmpty() || !editable)
        return;
    // While a swap holds the settling back, the request is only noted. The first 'before' list is
    // kept when more builds follow, because it names the group from ahead of the swap; a later
    // list could already contain the devices that returned in the meantime.
    if (m_settleHeld) {
        if (!m_settleWaits)
            m_settleWaitsFrom = before;
        m_settleWaits = true;
        return;
    }
    // The same members built again (a start's second read, a read after a refused write)
    // are drawn as they hold their windows: nobody came back, and nothing is written.
    if (!always && std::all_of(group.cbegin(), group.cend(),
                               [&before](const DeviceBaseInfo &device) { return before.contains(device); }))
        return;
    // With a window write still unanswered, the whole call is put off until signal_awaitedChanged
    // reports false. An earlier deferred call is disconnected first, so no more than one is
    // pending. The lambda disconnects itself before calling again, and that call repeats every
    // test, since the group or the mode may have changed during the wait.
    if (isWindowWriteAwaited()) {
        disconnect(m_settleAfterWrite);
        m_settleAfterWrite = connect(m_write.get(), &WindowWrite::signal_awaitedChanged, this, [this, before, always](bool awaited) {
            if (awaited)
                return;
            disconnect(m_settleAfterWrite);
            m_settleAfterWrite = {};
            settleRejoinedWindows(before, always);
        });
        return;
    }
    // Every window settled is one write, awaited as an edit's.
    EditScope edit(this);
    // The device rectangles are refreshed before covered() is asked below. Judged against the
    // rectangles of an earlier layout, a window could be taken for astray although it lies where
    // its devices show it.
    refresDeviceRectList();
    // A clone made or taken back while a device was away: each of the window's devices
    // holds the clone the canvas shows, or none.
    const auto settleClone = [this, mode](WindowItem *item) {
        WindowModel *model = item->windowModel();
        const QList<DeviceBaseInfo> held = model->getDeviceBaseList();
        const bool cloned = model->getWindowCloneEnable();
        QList<DeviceBaseInfo> unlike;
        // Each device is looked up under its own window number, since one spliced window can be
        // number 0 on one device and 3 on the next. Only devices whose record disagrees with the
        // canvas are changed and collected, so when all agree no message goes out.
        for (DeviceBaseInfo device : held) {
            DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, mode);
            const int n = model->getDeviceWindowNum(device);
            if (!data || data->getWindowCloneEnable(n) == cloned)
                continue;
            if (cloned) {
                // The record is made from the canvas as it stands, with n as the window the clone
                // belongs to on this device. Only the horizontal start is the clone's own value;
                // the vertical start, width and height are those of the window.
                StateModel::WindowCloneInfo record;
                record.setOrgWindowId(n);
                record.setCloneType(int(model->getCloneType()));
                record.setPriority(model->getStitchWindowInfo()->getWindowPriority());
                record.setStartX(model->getCloneStartX());
                record.setStartY(int(item->scenePos().y()));
                record.setWidth(int(item->getwidth()));
                record.setHeight(int(item->getheight()));
                data->addWindowCloneInfo(record);
            } else {
                data->removeWindowCloneInfo(n);
            }
            unlike.append(device);
        }
        if (!unlike.isEmpty())
            sendToDevices(unlike, CommonType::SYSMDL_DATA_WINDOW_CLONE, CommandKeys::Any);
    };
    // The windows are collected first and handled after the scan, because closing one takes it out
    // of the very list the scan runs over.
    QList<WindowItem *> astray;
    for (Programming::IGraphicsItem *each : getItemListByType(kWindowKind)) {
        auto *item = static_cast<WindowItem *>(each);
        WindowModel *model = item->windowModel();
        if (!model)
            continue;
        QList<DeviceBaseInfo> held = model->getDeviceBaseList();
        // Both lists are sorted before they are compared, because they may name the same devices
        // in a different order. A and B against B and A has to count as equal, or the window would
        // be moved and written for nothing.
        QList<DeviceBaseInfo> covered = m_placement.covered(m_placement.canvasRect(item));
        std::sort(held.begin(), held.end());
        std::sort(covered.begin(), covered.end());
        // A window on no output (the outputs shrank) stays with the devices holding it.
        if (!covered.isEmpty() && covered != held)
            astray.append(item);
        else
            settleClone(item);
    }
    bool refused = false;
    for (WindowItem *item : astray) {
        // This call is what should put the window on the devices it covers, and its outcome is
        // read back from the model. For a window held by A but lying on A and B, success means
        // that the model now names both; if it still names only A, the change was refused and the
        // window is closed.
        slot_windowRectChanged(item);
        QList<DeviceBaseInfo> held = item->windowModel()->getDeviceBaseList();
        QList<DeviceBaseInfo> covered = m_placement.covered(m_placement.canvasRect(item));
        std::sort(held.begin(), held.end());
        std::sort(covered.begin(), covered.end());
        if (held == covered) {
            // The devices it stays on may have held its piece without the clone.
            settleClone(item);
            continue;
        }
        // A device it would enter is full: the window the others still show cannot be
        // shown as it is, so it is closed on them too, and the operator is told.
        dropUndoSteps();
        discardDroppedWindow(item);
        refused = true;
    }
    // The message stands after the loop so that the operator sees it once, however many windows
    // had to be closed.
    if (refused)
        showInformation(QCoreApplication::translate(
            "StageDeskTranslate", "The current window number has exceed the maximum support window size of the product!"));
}

// Opens the bracket that releaseSettleAfterSwap closes. Settling asked for in between is merged
// into one run at the end, and resetting the wait flag here drops a request left over from before.
void WindowItemManager::holdSettleForSwap()
{
    m_settleHeld = true;
    m_settleWaits = false;
}

// The hold is lifted first, or the call at the end would only be parked again. std::exchange
// empties the flag and the kept list as it reads them, so a second release finds nothing to do.
// 'always' is true because after a swap the group can consist of the same members as before and
// still need settling.
void WindowItemManager::releaseSettleAfterSwap()
{
    m_settleHeld = false;
    if (!std::exchange(m_settleWaits, false))
        return;
    settleRejoinedWindows(std::exchange(m_settleWaitsFrom, {}), true);
}

// Builds the windows of one device from its scene at m_presetIndex. The loop works on a copy of
// the record, because the methods it calls write into the stored one meanwhile: buildWindowItem
// adds a missing crop there, and the combined build updates the number map.
void WindowItemManager::initOneDeviceWindowData(DeviceBaseInfo device)
{
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *stored = getCurDeviceSceneData(device, m_presetIndex, mode);
    if (!stored)
        return;
    DeviceScenesData snapshot = *stored;
    // The PGM canvas shows a record even when it is not available.
    if (!snapshot.getIsAvailable() && mode != 2)
        return;
    const QList<DeviceBaseInfo> selection = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (selection.isEmpty())
        return;
    QList<StateModel::StitchingWindow> windows;
    snapshot.getWindowsList(windows);
    // The number map names open windows only: one closed while the group was smaller
    // left its entry behind.
    if (selection.size() > 1) {
        QList<int> open;
        for (const StateModel::StitchingWindow &window : windows)
            if (window.getSwitch())
                open.append(window.getWindowNum());
        // Both records are trimmed: the copy is where this build looks its numbers up, and the
        // stored one is where the next build starts. If windows 0 and 2 are open and the map still
        // names 0, 1 and 2, the entry of window 1 goes from both.
        snapshot.retainWindowPresetNums(open);
        stored->retainWindowPresetNums(open);
    }
    for (StateModel::StitchingWindow &window : windows) {
        // With one device selected, a window keeps the number and priority of that device. In a
        // group, windows of several devices share one canvas, so the combined form also needs the
        // device's place in the selection and the group's size to interleave their stacking.
        if (selection.size() == 1)
            InitOneWindowData(device, window, snapshot);
        else
            InitOneCombineWindowData(device, window, snapshot, selection.indexOf(device), selection.size());
    }
}

// Rebuilds the whole canvas. Undo steps, the copied window and the window counts are reset before
// the build, since they refer to items of the old canvas, and each window built or joined below is
// counted again from zero. The selection comes after all layers, because initSelectItem picks from
// the finished lists.
void WindowItemManager::refreshWindow()
{
    m_osdImage = QImage();
    m_copyWindowItem = nullptr;
    m_windowCountMap.clear();
    m_undoStack->clear();
    emit signal_updateUndoStatus(false, false);
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    // Has to be set ahead of initWindowData: buildWindowItem reads it to decide whether a window
    // is queued for the fit check.
    m_supportAnyPosWindow = isSupportAnyPositionWindow();
    initWindowData();
    initOsdData();
    initLogoData();
    initBGData();
    // On a mode 2 canvas that does not support editing, no item is preselected.
    if (auto *scene = dynamic_cast<GraphicsScene *>(getScene())) {
        if (scene->getCurMode() != 2 || scene->getIsSupportPGMEdit())
            initSelectItem();
    }
    getIsPresetEmptyAndSignal();
    emit signal_lockedWindowsChanged();
    updateZW38WindowStatus();
}

void WindowItemManager::changeDevice()
{
    refreshWindow();
}

// Repaints the windows. Where windows may stand at any position, the valid region of each is
// worked out again first, so that the repaint already uses the present one.
void WindowItemManager::updateWindowItem()
{
    const bool anyPosition = isSupportAnyPositionWindow();
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        if (anyPosition)
            static_cast<WindowItem *>(item)->updateValidReginPoly();
        item->update();
    }
}

// A device without control data is reported as being in normal mode, so callers get a usable value
// and need no null test of their own.
int WindowItemManager::getDeviceMode(const DeviceBaseInfo &device) const
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    return control ? int(control->getDeviceSplitMode()) : int(CommonType::DEVICEMODEL_NORMAL);
}


namespace {

// Value of getBkgEnable that marks a window as the background. Such a window is passed over when
// ishasBkgData holds for its record; otherwise buildWindowItem lays it over the whole device item
// and fixes its place in the stacking.
constexpr int kBackgroundWindowMarker = 168;
// Height of a background window, given to the item directly in place of the one its priority would
// yield.
constexpr double kBackgroundWindowZ = 2.9;

// Answers false when the device has no capability data or no window property, so the minimum size
// is applied only where the device's configuration asks for it.
bool supportsInputCutMinimum(const DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    return capability && capability->getWindowProperty()
           && capability->getWindowProperty()->getIsSupportInputCutWindowMinWidth();
}

// Fills in the three values by which inputs are told apart here: group, source number and source
// type. The other fields keep their defaults, so the result is good for a lookup but does not
// describe the input in full.
StateModel::InputInfo inputOf(const StateModel::StitchingWindow &window)
{
    StateModel::InputInfo input;
    input.setGroupNo(window.getHardGroupNo());
    input.setInputSourceNo(window.getInputSourceNo());
    input.setInputSourceType(window.getInputSourceType());
    return input;
}

// Two pieces are alike when source number, source type, group, position and size are all equal; a
// shift of one pixel is enough to tell them apart. Window number and priority are not compared,
// since each device assigns those itself.
bool sameSourceAndGeometry(const StateModel::StitchingWindow &a, const StateModel::StitchingWindow &b)
{
    return a.getInputSourceNo() == b.getInputSourceNo() && a.getInputSourceType() == b.getInputSourceType()
           && a.getHardGroupNo() == b.getHardGroupNo() && a.getLocation() == b.getLocation()
           && a.getSize() == b.getSize();
}

} // namespace

// Returns the first listed window that 'match' accepts and that the device is not part of yet, or
// null. The device test is what keeps joinWindowItem from adding one device to an item twice.
// Items built with listed set to false are not in the list and cannot be found here.
WindowItem *WindowItemManager::findWindowItem(const DeviceBaseInfo &device,
                                              const std::function<bool(const StateModel::StitchingWindow &)> &match)
{
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        auto *model = dynamic_cast<WindowModel *>(item->getModel());
        // The join puts together the pieces that different devices number themselves; a
        // second window of a device that already holds the item is a window of its own,
        // however alike the two are.
        if (model && !model->getDeviceBaseList().contains(device) && match(*model->getStitchWindowInfo()))
            return static_cast<WindowItem *>(item);
    }
    return nullptr;
}

// Adds a further device to an existing item: its input record, its window count and its device
// item. It returns false with nothing changed when the device has no scene record for the preset.
// The item must not hold the device yet; findWindowItem and the search loop in
// InitOneCombineWindowData see to that before they hand an item over.
bool WindowItemManager::joinWindowItem(WindowItem *item, DeviceBaseInfo &device,
                                       const StateModel::StitchingWindow &window)
{
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    if (!getCurDeviceSceneData(device, m_presetIndex, mode))
        return false;
    // The input is looked up on the joining device instead of being copied from the item, since
    // the item's map keeps one input record for each device.
    StateModel::InputInfo input = inputOf(window);
    const StateModel::InputPropertyData record =
        StateModel::DeviceControlDataModel::getInstance()->InputPropertyDataByInput(device, input);
    static_cast<WindowModel *>(item->getModel())->addDeviceBaseInput(device, record);
    addWindowItemCount(device, record.getInputInfo().bIsASignal());
    QList<QGraphicsItem *> devices = item->getDeviceItemList();
    if (QGraphicsItem *deviceItem = deviceItemOf(device))
        devices.append(deviceItem);
    item->setDeviceItemList(devices);
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    return true;
}

// Makes one item and its model from a stored window; the WindowBuild values decide which of the
// steps apply. Null is returned when the control data, the input or the stored record is missing.
// All of these exits lie before createWindowItem, so a failed build leaves no item, no list entry
// and no count to take back.
WindowItem *WindowItemManager::buildWindowItem(DeviceBaseInfo &device, StateModel::StitchingWindow &window,
                                               DeviceScenesData &scene, const WindowBuild &build)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return nullptr;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    StateModel::InputPropertyData input;
    bool found = false;
    for (const StateModel::InputPropertyData &each : inputs) {
        const StateModel::InputInfo info = each.getInputInfo();
        if (info.getInputSourceNo() == window.getInputSourceNo() && info.getInputSourceType() == window.getInputSourceType()
            && info.getGroupNo() == window.getHardGroupNo()) {
            input = each;
            found = true;
            break;
        }
    }
    // A window whose input is not among the inputs the device reports now gets no item. Its stored
    // record is not touched, so it can appear again in a later build once the input is back.
    if (!found)
        return nullptr;
    // A unique_ptr holds the model until the item takes it, so the early return further down frees
    // it.
    auto model = std::make_unique<WindowModel>(device, window, input.getInputInfo().getName(), input,
                                               scene.getWindowsQualityByWindowNo(window.getWindowNum()));
    if (build.combined)
        model->addDeviceWindowNum(device, window.getWindowNum());

    StateModel::SourceCrop crop;
    const int n = window.getWindowNum();
    // The crop is looked up by window and input together, so a crop left from another input of the
    // same window is not picked up. When there is none, initWindowSourceCrop works on the stored
    // record; the copy passed in as 'scene' does not gain it.
    if (scene.getSourceCrop(n, window.getHardGroupNo(), window.getInputSourceNo(), window.getInputSourceType(), crop)) {
        model->setSourceCrop(&crop);
    } else {
        const signed char mode = getScene() ? getScene()->getCurMode() : 0;
        DeviceScenesData *stored = getCurDeviceSceneData(device, m_presetIndex, mode);
        if (!stored)
            return nullptr;
        StateModel::InputInfo info = inputOf(window);
        stored->initWindowSourceCrop(n, inputs, info, control->getDeviceWorkModeType());
        // The crop is made in the stored record, so it is read from there.
        if (stored->getSourceCrop(n, window.getHardGroupNo(), window.getInputSourceNo(), window.getInputSourceType(),
                                  crop))
            model->setSourceCrop(&crop);
    }
    // Only the model learns of the clone here. The clone item is added further down by
    // addCloneWindow, when the window already has its model, place and size. Without a clone the
    // model is given null explicitly, so it never carries clone data that the scene does not hold.
    if (scene.getWindowCloneEnable(n)) {
        if (build.clonePriority)
            model->setPriority(window.getWindowPriority());
        StateModel::WindowCloneInfo clone = scene.getWindowCloneInfo(n);
        model->setWindowCloneInfo(&clone);
    } else {
        model->setWindowCloneInfo(nullptr);
    }

    WindowItem *item = createWindowItem(build.itemIndex);
    QGraphicsItem *deviceItem = deviceItemOf(device);
    if (deviceItem)
        item->setDeviceItemList(deviceItem);

    QSize size = window.getSize();
    // Raises a very small window to just over 1/64 of its picture in each direction. A source 1920
    // wide gives 1920 / 64 = 30, so a width of 30 or less becomes 31; for a height of 1080 the
    // division gives 16 and the smallest height is 17. While a cut is open, the size of the crop
    // counts instead of the input's active size.
    if (build.inputCutMinimum && supportsInputCutMinimum(device)) {
        int w = 0, h = 0;
        if (model->getCutOpen() && model->getSourceCrop()) {
            w = model->getSourceCrop()->getCropWidth();
            h = model->getSourceCrop()->getCropHeight();
        } else {
            const StateModel::EDIDData edid = input.getEDIDData();
            w = edid.getActiveWidth();
            h = edid.getActiveHeight();
        }
        if (size.width() <= w / 64)
            size.setWidth(w / 64 + 1);
        if (size.height() <= h / 64)
            size.setHeight(h / 64 + 1);
    }
    item->setText(model->getText());
    // The item's size lives in its model: the model comes first, so the minimum above
    // reaches the item and the stored record keeps its own size.
    WindowModel *owned = model.release();
    item->setModel(owned);
    m_placement.put(item, m_placement.canvasPlace(device, window));
    // The size the device holds, not held within the ranges a drag keeps to: the canvas
    // shows the window as it is, also where its outputs shrank under it.
    item->setWidth(size.width());
    item->setHeight(size.height());
    // The stacking value, not only the z value: stacking moves rank the items by it.
    item->setPriorityNum(build.priority);
    item->setPriority(item->getDefaultPriority() + build.priority * item->getPriortyStep());
    if (build.listed)
        addItem(kWindowKind, item);
    if (build.combined)
        item->setWindowIndex(build.itemIndex);

    // Whether it lies on its outputs is asked once every device holding it has joined it
    // (checkBuiltWindowsFit): a window across two devices is no misfit of the first.
    if (build.outputCheck && !m_supportAnyPosWindow && build.listed)
        m_fitToCheck.append(item);
    if (window.getIsShapedWindowEnable())
        item->setShapeImage(window.getShapedWindowID());
    if (build.outputCheck && window.getIsShowShadow())
        item->setIsShowShadow(true, false);
    if (scene.getWindowCloneEnable(n))
        item->addCloneWindow();
    // A marked window is stretched over its device item. saveCurrentInfo is called before the move
    // and the resize, while the model still has the place and size the device stores. The z value
    // is set after the priority further up, so that it is the one that remains.
    if (window.getBkgEnable() == kBackgroundWindowMarker) {
        owned->saveCurrentInfo();
        item->disableChangePriority(true);
        if (auto *d = dynamic_cast<Programming::IGraphicsItem *>(deviceItem)) {
            m_placement.moveTo(item, d->scenePos());
            item->setSize(QSizeF(d->getwidth(), d->getheight()), false);
        }
        item->setZValue(kBackgroundWindowZ);
    }
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    item->update();
    // Counting comes last, so a window that could not be built is not counted. The same signal
    // kind has to be passed to delWindowItemCount when the window goes, or the counts of the two
    // kinds drift apart.
    addWindowItemCount(device, input.getInputInfo().bIsASignal());
    return item;
}

// Build for a single selected device: item number and priority are the device's own, taken over
// unchanged. When an item of another device has the same number, source and geometry, the piece
// joins it and no second item appears.
void WindowItemManager::InitOneWindowData(DeviceBaseInfo &device, StateModel::StitchingWindow &window,
                                          DeviceScenesData &scene)
{
    if (!window.getSwitch()) {
        qDebug() << "[lumeo]::WindowItemManager:InitOneWindowData window closed";
        return;
    }
    if (window.getBkgEnable() == kBackgroundWindowMarker && ishasBkgData(&scene))
        return;
    WindowItem *same = findWindowItem(device, [&](const StateModel::StitchingWindow &w) {
        return w.getWindowNum() == window.getWindowNum() && sameSourceAndGeometry(w, window);
    });
    if (same) {
        joinWindowItem(same, device, window);
        return;
    }
    WindowBuild build;
    build.itemIndex = window.getWindowNum();
    build.priority = window.getWindowPriority();
    buildWindowItem(device, window, scene, build);
}

// Places one device's piece of a spliced window. The number map is asked first, then the alike
// windows are searched by layer, clone and crop, and the piece joins what was found. Only when
// both searches fail is a new item made under a combined number. Devices are handled one after the
// other, so the first creates windows and those after it can join them.
void WindowItemManager::InitOneCombineWindowData(DeviceBaseInfo &device, StateModel::StitchingWindow &window,
                                                 DeviceScenesData &scene, int deviceIndex, int deviceCount)
{
    if (!window.getSwitch()) {
        qDebug() << "[lumeo]::WindowItemManager:InitOneCombineWindowData window closed";
        return;
    }
    if (window.getBkgEnable() == kBackgroundWindowMarker && ishasBkgData(&scene))
        return;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    // The priority table is read for the canvas being built, PGM for mode 2 and PVW for modes 0
    // and 1. In other modes it stays empty, and a lookup during a take then gives 0.
    QMap<int, int> priorities;
    if (quint8(mode) == 2)
        priorities = scenes->getPGMDeviceItemPriority(device);
    else if (quint8(mode) <= 1)
        priorities = scenes->getPVWDeviceItemPriority(device);
    // Outside a take the devices are interleaved. With two devices, stored priority 1 gives (1 -
    // 1) * 2 + 0 + 1 = 1 on the first and 2 on the second, while priority 0 gives -1 and 0. Equal
    // priorities of different devices thus stay next to each other without sharing a number.
    const int priority = takingNow() ? priorities.value(window.getWindowNum(), 0)
                                     : (window.getWindowPriority() - 1) * deviceCount + deviceIndex + 1;

    // Of several alike windows, the piece belongs to the one its device's number map names.
    const int named = scene.getWindowPresetNum(window.getWindowNum());
    WindowItem *same = findWindowItem(device, [&](const StateModel::StitchingWindow &w) {
        return w.getWindowNum() == named && sameSourceAndGeometry(w, window);
    });
    if (!same) {
        // Without the map, of alike windows (one input at one place) the one this piece
        // belongs to: the pieces of a window stand at the same layer among the alike ones on
        // every member and carry its crop and clone. Input and place alone would put a
        // window together from another's pieces.
        const bool cloned = scene.getWindowCloneEnable(window.getWindowNum());
        const StateModel::WindowCloneInfo clone = scene.getWindowCloneInfo(window.getWindowNum());
        StateModel::SourceCrop crop;
        const bool cropped = scene.getSourceCrop(window.getWindowNum(), window.getHardGroupNo(), window.getInputSourceNo(),
                                                 window.getInputSourceType(), crop);
        // A crop that is missing on either side counts as a match, so only two crops that are both
        // known and different keep pieces apart.
        const auto sameCrop = [&](const WindowModel &model) {
            const StateModel::SourceCrop *held = model.getSourceCrop();
            return !cropped || !held || *held == crop;
        };
        // The piece's layer: how many alike pieces of its device lie under it.
        QList<StateModel::StitchingWindow> pieces;
        scene.getWindowsList(pieces);
        // Windows with equal priority are ranked by their number, so each alike piece of a device
        // gets a layer of its own. Pieces numbered 4, 1 and 3 with priorities 0, 2 and 2 come to
        // layers 0, 1 and 2.
        int layer = 0;
        for (const StateModel::StitchingWindow &piece : pieces) {
            if (piece.getWindowNum() == window.getWindowNum() || !piece.getSwitch()
                || !sameSourceAndGeometry(piece, window))
                continue;
            if (piece.getWindowPriority() < window.getWindowPriority()
                || (piece.getWindowPriority() == window.getWindowPriority() && piece.getWindowNum() < window.getWindowNum()))
                ++layer;
        }
        QList<WindowItem *> alikeWindows;
        for (Programming::IGraphicsItem *each : getItemListByType(kWindowKind)) {
            auto *model = dynamic_cast<WindowModel *>(each->getModel());
            if (model && sameSourceAndGeometry(*model->getStitchWindowInfo(), window))
                alikeWindows << static_cast<WindowItem *>(each);
        }
        // Sorted by z value, so that an index in this list can be compared with the layer counted
        // above. Windows that already hold the device stay in the list and are skipped in the
        // loop, because leaving them out would shift the indexes of those above them.
        std::stable_sort(alikeWindows.begin(), alikeWindows.end(),
                         [](const WindowItem *a, const WindowItem *b) { return a->zValue() < b->zValue(); });
        WindowItem *alike = nullptr;
        WindowItem *alikeCropped = nullptr;
        // There are three grades of match. A window at the right layer with the same clone and
        // crop ends the search. Failing that, the lowest one that fits in clone and crop is used,
        // and as a last resort one that shares only source and geometry. With layer 1 and two
        // fitting windows, index 0 is remembered first, but index 1 still wins.
        for (int i = 0; i < alikeWindows.size() && !same; ++i) {
            WindowItem *each = alikeWindows.at(i);
            auto *model = static_cast<WindowModel *>(each->getModel());
            if (model->getDeviceBaseList().contains(device))
                continue;
            const bool sameClone = model->getWindowCloneEnable() == cloned
                                   && (!cloned
                                       || (int(model->getCloneType()) == clone.cloneType()
                                           && model->getCloneStartX() == clone.startX()));
            const bool fits = sameClone && sameCrop(*model);
            if (fits && i == layer)
                same = each;
            else if (fits && !alikeCropped)
                alikeCropped = each;
            else if (!alike)
                alike = each;
        }
        if (!same)
            same = alikeCropped ? alikeCropped : alike;
    }
    // The stored map follows the canvas: it names the window the canvas shows, and the
    // next rebuild gives each window the same number again.
    DeviceScenesData *stored = getCurDeviceSceneData(device, m_presetIndex, mode);
    if (same) {
        if (!joinWindowItem(same, device, window))
            return;
        static_cast<WindowModel *>(same->getModel())->addDeviceWindowNum(device, window.getWindowNum());
        // The item takes the priority of the piece that joined last, replacing that of earlier
        // pieces. Gaps and values below 0 may remain here, since compactWindowStacking turns them
        // into consecutive ranks afterwards.
        same->setPriorityNum(priority);
        same->setPriority(same->getDefaultPriority() + priority * same->getPriortyStep());
        scene.addWindowPresetNum(window.getWindowNum(), same->getItemId());
        if (stored)
            stored->addWindowPresetNum(window.getWindowNum(), same->getItemId());
        return;
    }
    const QList<DeviceBaseInfo> selection = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (selection.isEmpty() || !StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        return;
    int combined = named;
    const ItemList existing = getItemListByType(kWindowKind);
    // A number another window already carries is none for this one.
    if (std::any_of(existing.begin(), existing.end(),
                    [combined](Programming::IGraphicsItem *each) { return each->getItemId() == combined; }))
        combined = -1;
    // -1 stands for no number. A new one is given only while the canvas holds fewer windows than
    // the group allows, counted with this device's limit: two devices with a limit of 6 stop at
    // 12, and a further piece is not shown. The smallest unused number is taken, so with 0, 1 and
    // 3 in use the window becomes 2.
    if (combined == -1) {
        const ItemList windows = getItemListByType(kWindowKind);
        DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
        const int limit = capability && capability->getWindowProperty() ? capability->getWindowProperty()->getWindowCount()
                                                                        : 6;
        if (int(windows.size()) >= selection.size() * limit)
            return;
        QSet<int> used;
        for (Programming::IGraphicsItem *each : windows)
            used.insert(each->getItemId());
        combined = 0;
        while (used.contains(combined))
            ++combined;
        scene.addWindowPresetNum(window.getWindowNum(), combined);
    }
    qDebug() << "[lumeo]::WindowItemManager:InitOneCombineWindowData create window";
    WindowBuild build;
    build.itemIndex = combined;
    build.priority = priority;
    build.combined = true;
    build.clonePriority = scene.getWindowCloneEnable(window.getWindowNum());
    // The stored map gets the number only when the item was really built. Otherwise it would name
    // a window that the canvas does not have.
    if (buildWindowItem(device, window, scene, build) && stored)
        stored->addWindowPresetNum(window.getWindowNum(), combined);
}

// ---- Selection and the PVW list ---------------------------------------------------------

void WindowItemManager::clearSelectItem()
{
    if (getScene())
        getScene()->clearSelection();
}

// Selects one item after a build, by the id and kind remembered in the scenes model. If there are
// items of that kind but none with the id, the first of them is taken; if there are none of that
// kind, the first item of another. For the kinds handled here, something is therefore selected as
// long as one of the three lists has an item.
void WindowItemManager::initSelectItem()
{
    clearSelectItem();
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const int id = scenes->getHighLightselectItermId();
    // As an unsigned value, a negative type becomes a large number and does not slip through the
    // tests for a kind below 2.
    const unsigned kind = unsigned(scenes->getHighLightselectItermType());
    const ItemList windows = getItemListByType(kWindowKind);
    const ItemList osd = getItemListByType(kOsdKind);
    const ItemList logos = getItemListByType(kLogoKind);
    const auto select = [](Programming::IGraphicsItem *item) {
        if (item)
            item->setSelected(true);
    };
    // Falls back to the first item of the list when nothing matches, and gives null for an empty
    // list, which 'select' accepts.
    const auto pick = [](const ItemList &list, const std::function<bool(Programming::IGraphicsItem *)> &match) {
        for (Programming::IGraphicsItem *item : list)
            if (match(item))
                return item;
        return list.empty() ? static_cast<Programming::IGraphicsItem *>(nullptr) : list.front();
    };
    if (kind == 16 && !windows.empty()) {
        select(pick(windows, [id](Programming::IGraphicsItem *i) {
            return i->type() == kWindowKind && static_cast<WindowItem *>(i)->getWindowIndex() == id;
        }));
        return;
    }
    if (kind < 2 && !osd.empty()) {
        select(pick(osd, [id](Programming::IGraphicsItem *i) { return static_cast<OSDItem *>(i)->getOsdIndex() == id; }));
        return;
    }
    if (kind == 3 && !logos.empty()) {
        // Entries of the logo list are expected to report the type kOsdKind, not kLogoKind, and
        // are read as OSDItem. Testing for the kind of the list would find no match and select the
        // first logo each time.
        select(pick(logos, [id](Programming::IGraphicsItem *i) {
            return i->type() == kOsdKind && static_cast<OSDItem *>(i)->getOsdIndex() == id;
        }));
        return;
    }
    const auto first = [](const ItemList &list) { return list.empty() ? nullptr : list.front(); };
    if (kind == 16)
        select(osd.empty() ? first(logos) : first(osd));
    else if (kind < 2)
        select(windows.empty() ? first(logos) : first(windows));
    else if (kind == 3)
        select(windows.empty() ? first(osd) : first(windows));
}

// Builds window items from the PVW records without entering them in the manager's window list, so
// the returned list is how the caller gets hold of them. m_presetIndex is brought up to date here
// as well, because buildWindowItem reaches the stored scene through it when a crop is missing.
Programming::IItemManager::ItemList WindowItemManager::getPVWWindowItemList()
{
    ItemList all;
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return all;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    for (const DeviceBaseInfo &device : devices) {
        ItemList one = createOneDeviceWindowData(device);
        // splice moves the entries over without copying them and leaves 'one' empty. The items
        // stay in the order of the devices.
        all.splice(all.end(), one);
    }
    return all;
}

// The result is empty when the device has no record. Closed windows, inputs that are gone and
// pieces that joined an existing item give null and are left out, so the list can be shorter than
// the device's window list.
Programming::IItemManager::ItemList WindowItemManager::createOneDeviceWindowData(DeviceBaseInfo device)
{
    ItemList built;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    const CommonType::em_DEVICEMODEL split = control ? control->getDeviceSplitMode() : CommonType::DEVICEMODEL_NORMAL;
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    DeviceScenesData *record = StateModel::DeviceBookModel::getInstance()->isProtocol1_1(device)
                                   ? scenes->getCurrentPVWPresetDataPtr(split, device)
                                   : scenes->getEditPresetDataPtr(split, device, PRESET_EDIT_PVW);
    if (!record)
        return built;
    QList<StateModel::StitchingWindow> windows;
    record->getWindowsList(windows);
    for (StateModel::StitchingWindow &window : windows) {
        qDebug() << "[lumeo]::WindowItemManager:initOneDeviceWindowData window id" << window.getWindowNum();
        if (WindowItem *item = createOneWindowData(device, window, *record))
            built.push_back(item);
    }
    return built;
}

WindowItem *WindowItemManager::createOneWindowData(DeviceBaseInfo &device, StateModel::StitchingWindow &window,
                                                   DeviceScenesData &record)
{
    if (!window.getSwitch()) {
        qDebug() << "[lumeo]::WindowItemManager:InitOneWindowData window closed";
        return nullptr;
    }
    if (window.getBkgEnable() == kBackgroundWindowMarker && ishasBkgData(&record))
        return nullptr;
    // A window with a signal group number above 0 is one part of a combined source. If a listed
    // window of the same group is found, the part joins it and the item takes the name of the
    // combination. The null returned then means that no new item came about, not that the build
    // failed.
    if (window.getSignalGroupNo() > 0) {
        qDebug() << "[lumeo]::WindowItemManager:InitOneWindowData window combined";
        const int group = window.getSignalGroupNo();
        WindowItem *same =
            findWindowItem(device, [group](const StateModel::StitchingWindow &w) { return w.getSignalGroupNo() == group; });
        if (same) {
            if (joinWindowItem(same, device, window))
                same->setText(StateModel::DeviceControlDataModel::getInstance()->getCombineSourceName(group));
            return nullptr;
        }
    }
    if (record.getWindowCloneEnable(window.getWindowNum()))
        qDebug() << "[lumeo]::createOneWindowData window num:" << window.getWindowNum()
                 << record.getWindowCloneInfo(window.getWindowNum()).cloneType();
    qDebug() << "[lumeo]::WindowItemManager:InitOneWindowData create window";
    WindowBuild build;
    build.itemIndex = window.getWindowNum();
    build.priority = window.getWindowPriority();
    // These settings set the build apart from that of the canvas: the item stays out of the window
    // list, keeps its stored size even below the cut minimum, and is neither queued for the fit
    // check nor given its shadow.
    build.listed = false;
    build.inputCutMinimum = false;
    build.outputCheck = false;
    return buildWindowItem(device, window, record, build);
}

// ---- Spliced-window write-back ------------------------------------------------------------

namespace {

// A device without capability data is taken to allow 6 windows, the same fallback
// InitOneCombineWindowData uses. The two have to agree, or a window could be built that a later
// move refuses.
int windowLimitOf(const DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    return capability && capability->getWindowProperty() ? capability->getWindowProperty()->getWindowCount() : 6;
}

// The smallest number from 0 below `limit` that `used` lacks; the limit when all are taken.
int smallestFree(const QSet<int> &used, int limit)
{
    for (int n = 0; n < limit; ++n)
        if (!used.contains(n))
            return n;
    return limit;
}

} // namespace

// The last argument has no name and does not influence the result; callers may pass either value.
QList<DeviceBaseInfo> WindowItemManager::getIntersectDeviceList(QPointF pos, QSizeF size, bool)
{
    // The devices as the canvas shows them now: a rectangle kept from an earlier layout
    // (the program canvas's, or one from before an output change) would send the window
    // where no device shows it.
    refresDeviceRectList();
    return m_placement.covered(QRectF(pos, size));
}

// Only a check: it decides whether the moved window may enter the devices it newly covers, and it
// writes no scene data. 'changed' is set to false and stays false. A group of one and a window
// held by no device have nothing to check and are accepted. On a refusal, both the item and its
// model go back to the old rectangle.
bool WindowItemManager::updateSplicingWF900Window(Programming::IGraphicsItem *item, QPointF oldPos, QSize oldSize,
                                                  bool &changed)
{
    auto *model = item ? dynamic_cast<WindowModel *>(item->getModel()) : nullptr;
    if (!model)
        return false;
    const QList<DeviceBaseInfo> group = currentGroup();
    if (group.isEmpty())
        return false;
    changed = false;
    if (group.size() == 1)
        return true;
    const QList<DeviceBaseInfo> held = model->getDeviceBaseList();
    if (held.isEmpty())
        return true;
    const StateModel::InputPropertyData input = model->getInputPropertyData(held.first());
    const bool isA = input.getInputInfo().bIsASignal();
    const QList<DeviceBaseInfo> covered =
        getValidDeviceList(group, item->pos(), QSizeF(item->getwidth(), item->getheight()), isA);
    if (covered == held)
        return true;
    for (DeviceBaseInfo device : covered) {
        if (held.contains(device))
            continue;
        if (!canOpenWindowWF900(device, input.getInputInfo(), false)) {
            item->setPos(oldPos);
            model->setPos(oldPos);
            item->setWidth(oldSize.width());
            item->setHeight(oldSize.height());
            return false;
        }
    }
    return true;
}

// Moves a spliced window's records between devices after the item has taken a new rectangle. It
// works out which devices stay, are left or are entered, tests the limits, and only then touches
// the records, so a refusal needs no more than the old rectangle and the counts put back. False
// means a refusal or a missing model or group; 'changed' becomes true when a device is entered.
bool WindowItemManager::updateSplicingDeviceScenceData(Programming::IGraphicsItem *item, QPointF oldPos, QSize oldSize,
                                                       bool &changed)
{
    auto *model = item ? dynamic_cast<WindowModel *>(item->getModel()) : nullptr;
    if (!model)
        return false;
    const QList<DeviceBaseInfo> group = currentGroup();
    if (group.isEmpty())
        return false;
    changed = false;
    if (group.size() == 1)
        return true;
    const QList<DeviceBaseInfo> held = model->getDeviceBaseList();
    const StateModel::InputPropertyData input =
        held.isEmpty() ? StateModel::InputPropertyData() : model->getInputPropertyData(held.first());
    const bool isA = input.getInputInfo().bIsASignal();
    const StateModel::WindowImageQualityData quality = *model->getWindowImageQualityData();
    // The window is taken out of the counts of all its devices here, ahead of getValidDeviceList.
    // Each way out has to put it back: a refusal for the old holders, a success for the devices
    // that stay and those entered. An exit added in between must do the same.
    for (const DeviceBaseInfo &device : held)
        delWindowItemCount(device, isA);
    const QList<DeviceBaseInfo> covered =
        getValidDeviceList(group, item->pos(), QSizeF(item->getwidth(), item->getheight()), isA);

    QList<DeviceBaseInfo> stay, left, entered;
    for (const DeviceBaseInfo &device : covered)
        if (held.contains(device))
            stay.append(device);
    // With the window held by A and B and now covering B and C, B stays, A is left and C is
    // entered. Lists that name the same devices in another order also pass this test, but then
    // both results stay empty and no record moves.
    if (covered != held && !held.isEmpty()) {
        for (const DeviceBaseInfo &device : held)
            if (!stay.contains(device))
                left.append(device);
        for (const DeviceBaseInfo &device : covered)
            if (!stay.contains(device))
                entered.append(device);
    }
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    // A device already at its window limit refuses the window as a whole, before
    // anything is changed.
    bool refused = covered.isEmpty();
    // With a limit of 6, a device with 6 open windows refuses and one with 5 accepts. This test
    // also backs the numbering further down: with fewer open windows than the limit, at least one
    // number below it is free.
    for (DeviceBaseInfo device : entered) {
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        if (scene && scene->getValidWindowsList().size() >= windowLimitOf(device))
            refused = true;
    }
    if (refused) {
        item->setPos(oldPos);
        model->setPos(oldPos);
        item->setWidth(oldSize.width());
        item->setHeight(oldSize.height());
        for (const DeviceBaseInfo &device : held)
            addWindowItemCount(device, isA);
        return false;
    }

    const int combined = model->getStitchWindowInfo()->getWindowNum();
    QList<DeviceBaseInfo> clonesLeft;
    // The device's own window number is needed for the map, the window record and the clone
    // record, so delDeviceWindowNum comes last. Done earlier, the lookups before it would no
    // longer find which window to remove.
    for (DeviceBaseInfo device : left) {
        model->removeDeviceBaseInput(device);
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode)) {
            // The map is keyed by the device's own window number, not by the combined one.
            scene->removeWindowPresetNumOf(model->getDeviceWindowNum(device));
            StateModel::StitchingWindow own = *model->getStitchWindowInfo();
            own.setWindowNum(model->getDeviceWindowNum(device));
            scene->removeStitchWindow(own);
            if (scene->getWindowCloneEnable(own.getWindowNum())) {
                scene->removeWindowCloneInfo(own.getWindowNum());
                clonesLeft.append(device);
            }
            model->delDeviceWindowNum(device);
        }
    }
    // Written with the move: the device left and the device entered answer one write.
    if (!left.isEmpty())
        sendToDevices(left, CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Table);
    // A device draws a clone from its own clone table, so the table goes with the window.
    if (!clonesLeft.isEmpty())
        sendToDevices(clonesLeft, CommonType::SYSMDL_DATA_WINDOW_CLONE, CommandKeys::Any);
    for (const DeviceBaseInfo &device : stay)
        addWindowItemCount(device, isA);

    // A device that is entered gets a full record of its own: window, input, quality and, if there
    // is one, the clone, all under the smallest number free on that device. If 0 and 2 are taken
    // there, the piece becomes 1. The map entry ties this number to the combined one, which the
    // next rebuild uses to join the pieces.
    for (DeviceBaseInfo device : entered) {
        changed = true;
        model->addDeviceBaseInput(device, input);
        addWindowItemCount(device, isA);
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        if (!scene)
            continue;
        QSet<int> numbers, priorities;
        for (const StateModel::StitchingWindow &open : scene->getValidWindowsList()) {
            numbers.insert(open.getWindowNum());
            priorities.insert(open.getWindowPriority());
        }
        const int limit = windowLimitOf(device);
        const int n = smallestFree(numbers, limit);
        const int p = smallestFree(priorities, limit);
        model->addDeviceWindowNum(device, n);
        scene->addWindowPresetNum(n, combined);
        StateModel::StitchingWindow own = *model->getStitchWindowInfo();
        const StateModel::InputInfo info = input.getInputInfo();
        own.setWindowNum(n);
        own.setWindowPriorityProperty(p);
        own.setInputSourceType(info.getInputSourceType());
        own.setInputSourceNo(info.getInputSourceNo());
        own.setHardGroupNo(info.getGroupNo());
        own.setSwitch(true);
        scene->addStitchWindowInfo(own);
        StateModel::WindowImageQualityData ownQuality = quality;
        ownQuality.setWindowsNo(n);
        scene->addStitchWindowQualityInfo(ownQuality);
        if (const StateModel::WindowCloneInfo *clone = model->getWindowCloneInfo()) {
            // Written with the window's other clone records once the move is sent.
            StateModel::WindowCloneInfo ownClone = *clone;
            ownClone.setOrgWindowId(n);
            scene->addWindowCloneInfo(ownClone);
            if (!m_cloneTablesToSend.contains(device))
                m_cloneTablesToSend.append(device);
        }
        scene->setIsAvailable(true);
    }

    // The priority given above is only a free number; here it is replaced by the real rank. QMap
    // sorts by z value, so its values list a device's window numbers from the bottom up: z 3.1 for
    // window 4 and z 3.2 for window 0 give 4, 0, and window 0 gets priority 1. Devices that were
    // not entered keep their priorities.
    if (!entered.isEmpty()) {
        QMap<DeviceBaseInfo, QMap<double, int>> order;
        for (Programming::IGraphicsItem *each : getItemListByType(kWindowKind)) {
            auto *m = dynamic_cast<WindowModel *>(each->getModel());
            if (!m)
                continue;
            for (const DeviceBaseInfo &device : m->getDeviceBaseList())
                order[device].insert(each->zValue(), m->getDeviceWindowNum(device));
        }
        for (DeviceBaseInfo device : entered) {
            DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
            const QList<int> ranks = order.value(device).values();
            if (!scene || ranks.isEmpty())
                continue;
            QList<StateModel::StitchingWindow> windows;
            scene->getWindowsList(windows);
            for (StateModel::StitchingWindow &window : windows) {
                // The position in the list is the rank, and -1 means that the window has no item
                // on the canvas. Such a window is stored back with its priority unchanged, while
                // one that already has the right rank is not written at all.
                const int k = ranks.indexOf(window.getWindowNum());
                bool store = k < 0;
                if (k >= 0 && window.getWindowPriority() != k) {
                    window.setWindowPriorityProperty(k);
                    store = true;
                }
                if (store)
                    scene->addStitchWindowInfo(window);
            }
        }
    }
    return true;
}

// ---- Devices joining and leaving, resolution changes -----------------------------------------

bool WindowItemManager::isListIntersected(const QList<DeviceBaseInfo> &a, const QList<DeviceBaseInfo> &b)
{
    for (const DeviceBaseInfo &device : a)
        if (b.contains(device))
            return true;
    return false;
}

// Adds devices to a canvas without clearing it, so their pieces can join windows that are already
// there. As in initWindowData, the fit check and the renumbering wait until the last device is in.
// This path does not settle rejoined windows, and it leaves m_builtGroup as it is.
void WindowItemManager::refreshAddDeviceData(QList<DeviceBaseInfo> &devList)
{
    if (!devList.isEmpty()) {
        if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devList.first()))
            m_presetIndex = control->getCurrentScenesNo();
    }
    for (DeviceBaseInfo device : devList) {
        initOneDeviceWindowData(device);
        if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
            initOneOsdData(device);
        else
            initOneOsdData2_0(device);
        initOneDeviceLogoData(device);
        initOneDeviceBGData(device);
    }
    checkBuiltWindowsFit();
    compactWindowStacking();
    initSelectItem();
    getIsPresetEmptyAndSignal();
}

// Takes everything off the canvas that hangs on the departing devices, before their device items
// are deleted. Windows that touch them go as a whole, while layers shared with devices that stay
// are handed over to those. currentGroup() may still name the departing devices at this point,
// which is why they are removed from each copy of it by hand.
void WindowItemManager::refreshDelDeviceData(QList<DeviceBaseInfo> &devList)
{
    for (const DeviceBaseInfo &device : devList)
        m_builtGroup.removeAll(device);
    QList<WindowItem *> leaving;
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        auto *model = dynamic_cast<WindowModel *>(item->getModel());
        if (model && isListIntersected(model->getDeviceBaseList(), devList))
            leaving.append(static_cast<WindowItem *>(item));
    }
    // Undo steps may name the windows that go, or closed ones of the departing devices
    // that an undo would put back on them; so do the window counts of the devices that
    // stay, which the departed windows no longer use.
    if (!leaving.isEmpty() || undoStepsUse(devList))
        dropUndoSteps();
    for (WindowItem *item : leaving) {
        auto *model = static_cast<WindowModel *>(item->getModel());
        // The count of each holder goes down, also for devices that stay, since the item
        // disappears as a whole. Each device's own input record decides which kind of signal is
        // counted off.
        for (const DeviceBaseInfo &device : model->getDeviceBaseList())
            delWindowItemCount(device, model->getInputPropertyData(device).getInputInfo().bIsASignal());
        if (m_copyWindowItem == item)
            m_copyWindowItem = nullptr;
        // The devices that stay keep the window's clone with their piece of it: only the
        // clone item goes, the clone records stay and nothing is sent.
        if (model->getWindowCloneEnable()) {
            emit item->signal_ClosedcloneWindow();
            model->setWindowCloneInfo(nullptr);
        }
        // The item leaves the lists and the scene and gives up its model before deleteLater. It
        // exists until the event loop runs again, and in that time nothing should reach it through
        // the manager or draw it.
        deleteWindowItem(item);
        if (item->scene())
            item->scene()->removeItem(item);
        deleteItem(kWindowKind, item);
        item->setModel(nullptr);
        item->deleteLater();
    }
    // Closing a departing window's clone recorded a step whose clone hangs on the
    // departing device's item, which the device manager deletes next.
    if (!leaving.isEmpty())
        dropUndoSteps();
    // A layer that the devices staying hold too stays theirs; one of departing devices
    // alone goes.
    QList<DeviceBaseInfo> remaining = currentGroup();
    for (const DeviceBaseInfo &device : devList)
        remaining.removeAll(device);
    for (int kind : {kOsdKind, kLogoKind, kBkgKind}) {
        for (Programming::IGraphicsItem *item : getItemListByType(kind)) {
            auto *model = dynamic_cast<OSDModel *>(item->getModel());
            if (!model || !isListIntersected(*model->getDeviceBase(), devList))
                continue;
            QList<DeviceBaseInfo> kept;
            for (const DeviceBaseInfo &device : *model->getDeviceBase())
                if (!devList.contains(device) && remaining.contains(device))
                    kept.append(device);
            if (kept.isEmpty()) {
                removeOsdItem(kind, item);
                continue;
            }
            *model->getDeviceBase() = kept;
            // The departing device item is deleted next, and its children with it.
            for (const DeviceBaseInfo &device : devList)
                if (item->parentItem() && Programming::DeviceLayerHost::deviceOf(item) == deviceItemOf(device))
                    item->setParentItem(kind == kBkgKind ? deviceItemOf(kept.first()) : layerParentOf(kept.first()));
        }
    }
    // A moved window must not enter a device that is no member any more.
    refresDeviceRectList();
    // The entries are removed after the refresh, because the refresh may have entered the
    // departing devices once more.
    for (const DeviceBaseInfo &device : devList)
        m_deviceRectMap.remove(device);
    // The devices that stay keep their pieces of the windows that went, and a group of one
    // numbers its windows itself: their windows are built again from what they hold.
    QList<DeviceBaseInfo> staying = currentGroup();
    for (const DeviceBaseInfo &device : devList)
        staying.removeAll(device);
    // When several devices stay and no window had to go, the items on the canvas are still right
    // and the rebuild is spared.
    if (!staying.isEmpty() && (!leaving.isEmpty() || staying.size() == 1)) {
        rebuildWindowsOf(staying);
        checkBuiltWindowsFit();
        compactWindowStacking();
        initSelectItem();
        getIsPresetEmptyAndSignal();
        emit signal_lockedWindowsChanged();
    }
}

// The first selected device speaks for the whole selection. Without a selection or without control
// data, the answer is false.
bool WindowItemManager::isByPass()
{
    const QList<DeviceBaseInfo> devices = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (devices.isEmpty())
        return false;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return false;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    return int(global.getDeviceModel()) == 1;
}

// Takes over new input data for every window and then carries each window into the stored scene of
// its devices. The two signals enclose the change of the model: the first goes out while the old
// records are still in place, the second once the new ones are set.
void WindowItemManager::updataInputResolution()
{
    const bool bypass = isByPass();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (Programming::IGraphicsItem *each : getItemListByType(kWindowKind)) {
        auto *item = static_cast<WindowItem *>(each);
        emit item->signal_connectinputSolutionChanged(item);
        auto *model = dynamic_cast<WindowModel *>(item->getModel());
        if (model) {
            WindowModel::InputMap fresh;
            // The loop runs over a copy while the new records gather in 'fresh', and the model
            // gets them in one step. The signal name is set again for each device, so the last
            // device in key order gives the window its name.
            const WindowModel::InputMap held = *model->getInputInfoMap();
            for (auto it = held.cbegin(); it != held.cend(); ++it) {
                DeviceBaseInfo device = it.key();
                StateModel::InputInfo info = it.value().getInputInfo();
                const StateModel::InputPropertyData record =
                    StateModel::DeviceControlDataModel::getInstance()->InputPropertyDataByInput(device, info);
                fresh.insert(device, record);
                model->setStrSignalName(record.getInputInfo().getName());
                if (bypass) {
                    const StateModel::EDIDData edid = record.getEDIDData();
                    // In bypass the window takes the active size of its input. A width or height
                    // below 1, as from an input that reports no size, is replaced by 1920 or 1080,
                    // so the window does not shrink to nothing.
                    model->setWidth(edid.getActiveWidth() < 1 ? 1920 : edid.getActiveWidth());
                    model->setHeigth(edid.getActiveHeight() < 1 ? 1080 : edid.getActiveHeight());
                }
            }
            model->setInputInfoMap(fresh);
        }
        emit item->signal_InputSolutionModelchange(item);
        if (!model)
            continue;
        // A window without devices or records is passed over; the windows after it
        // still follow the new inputs.
        const StateModel::StitchingWindow own = *model->getStitchWindowInfo();
        for (DeviceBaseInfo device : model->getDeviceBaseList()) {
            DeviceScenesData *record = getCurDeviceSceneData(device, m_presetIndex, mode);
            if (!record)
                continue;
            record->setFrmInputSourceCrop(own.getWindowNum(), const_cast<StateModel::SourceCrop *>(model->getSourceCrop()));
            QList<StateModel::StitchingWindow> windows;
            record->getWindowsList(windows);
            for (const StateModel::StitchingWindow &stored : windows) {
                // The window is found by source, type, place and size, because a device may store
                // it under another number than the model has. The model's record is then written
                // with the device's number put back in; with the model's own number it could land
                // on a different window. The first match ends the search.
                if (stored.getInputSourceNo() == own.getInputSourceNo() && stored.getSize() == own.getSize()
                    && stored.getInputSourceType() == own.getInputSourceType()
                    && stored.getLocation() == own.getLocation()) {
                    StateModel::StitchingWindow copy = own;
                    copy.setWindowNum(stored.getWindowNum());
                    record->addStitchWindowInfo(copy);
                    break;
                }
            }
        }
        item->update();
    }
}

// Fits windows and OSD items to the outputs after a resolution change. When
// updateSizeWithChangeOutputResolution returns false, the item is removed. The undo stack is
// emptied again at the end, so that steps recorded while windows were fitted or removed do not
// stay behind either.
void WindowItemManager::changeOutputResolution(const QList<DeviceBaseInfo> &changed)
{
    // Every refit and every window closed for lying on no output is one window write.
    EditScope edit(this);
    // Removals below go around the undo stack: its steps must not outlive the items.
    dropUndoSteps();
    // A program canvas that is not edited shows what a take brought and writes nothing:
    // its windows stay as each device's program holds them until the next take.
    auto *canvas = dynamic_cast<GraphicsScene *>(getScene());
    const bool editable = !(canvasMode() == 2 && canvas && !canvas->getIsSupportPGMEdit());
    const ItemList windows = editable ? getItemListByType(kWindowKind) : ItemList();
    for (Programming::IGraphicsItem *each : windows) {
        auto *item = static_cast<WindowItem *>(each);
        // A window whose devices kept their outputs still lies as they show it: fitted
        // again at every notice, one over an edge would shrink each time.
        WindowModel *model = item->windowModel();
        if (!model || !isListIntersected(model->getDeviceBaseList(), changed))
            continue;
        if (item->getCloneWindowEnable())
            item->setCloneWindowType(3);
        // The rectangle from before the fit is kept for comparison: a window that comes out
        // unchanged causes no write to its devices.
        const QRectF before(item->scenePos(), QSizeF(item->getwidth(), item->getheight()));
        if (!item->updateSizeWithChangeOutputResolution())
            discardDroppedWindow(item);
        else if (QRectF(item->scenePos(), QSizeF(item->getwidth(), item->getheight())) != before)
            // The devices and the scene data take the fitted rectangle too, or the next
            // rebuild brings the old one back.
            slot_windowRectChanged(item);
    }
    for (Programming::IGraphicsItem *each : getItemListByType(kOsdKind)) {
        auto *item = static_cast<OSDItem *>(each);
        if (!item->updateSizeWithChangeOutputResolution())
            deleteOSDItem(item, true);
    }
    m_copyWindowItem = nullptr;
    m_undoStack->clear();
    emit signal_updateUndoStatus(false, false);
}

// Clearing m_copyWindowItem matters as much as the removal, or a later paste would read a deleted
// item. deleteLater keeps the item alive until control is back in the event loop, so a caller that
// is looping over windows does not lose it midway.
void WindowItemManager::discardDroppedWindow(WindowItem *item)
{
    // Taken off the canvas and the devices outside the undo stack: no step holds it, so
    // it is freed here, its clone item and records with it.
    if (item->getCloneWindowEnable())
        item->setCloneWindowType(3);
    delWindowItemByUndo(item);
    if (m_copyWindowItem == item)
        m_copyWindowItem = nullptr;
    item->deleteLater();
}

// ---- Copy, clone, lock and cut -------------------------------------------------------------

WindowItem *WindowItemManager::copyWindowItem()
{
    // Pastes the window held in m_copyWindowItem. Null means that the edit was refused, that no
    // window is copied, or that a device has no room. In all these cases the canvas is unchanged,
    // because the item is created after the last check.
    EditScope edit(this);
    if (edit.refused())
        return nullptr;
    auto *copied = dynamic_cast<WindowItem *>(m_copyWindowItem);
    auto *source = copied ? dynamic_cast<WindowModel *>(copied->getModel()) : nullptr;
    if (!source)
        return nullptr;
    auto *book = StateModel::DeviceBookModel::getInstance();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    const QString tooMany = QCoreApplication::translate(
        "StageDeskTranslate", "The current window number has exceed the maximum support window size of the product!");
    const WindowModel::InputMap copiedInputs = *source->getInputInfoMap();
    // On a single device the copied inputs serve as they are. On a group they are replaced by one
    // entry for each covered device: taken over if the copied window was on that device, otherwise
    // looked up with the first copied input. A window copied from A and pasted across A and B
    // keeps A's record and gets a new one for B.
    WindowModel::InputMap inputs = copiedInputs;
    // The copy lands where the first device's screens start.
    const QList<DeviceBaseInfo> group = currentGroup();
    const QPointF origin = group.isEmpty() ? QPointF() : m_placement.originOf(group.first());
    // On a spliced group the copy spans the devices its rectangle covers there, not those
    // of the copied window: each of them is checked and holds it.
    if (currentGroup().size() > 1 && !copiedInputs.isEmpty()) {
        const QSize size = source->getStitchWindowInfo()->getSize();
        const QList<DeviceBaseInfo> covered = getIntersectDeviceList(origin, QSizeF(size), false);
        if (covered.isEmpty()) {
            showInformation(QCoreApplication::translate("StageDeskTranslate",
                                                        "Exceeding the position limit of window opening!"));
            return nullptr;
        }
        StateModel::InputInfo copiedInput = copiedInputs.first().getInputInfo();
        inputs.clear();
        for (DeviceBaseInfo device : covered)
            inputs.insert(device, copiedInputs.contains(device)
                                      ? copiedInputs.value(device)
                                      : StateModel::DeviceControlDataModel::getInstance()->InputPropertyDataByInput(
                                          device, copiedInput));
    }
    // Every device is checked before anything is made: one item for the whole paste.
    int priority = getItemPriority(kWindowKind);
    int number = getItemIndex(kWindowKind);
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        DeviceBaseInfo device = it.key();
        StateModel::InputInfo input = it.value().getInputInfo();
        const int type = int(input.getInputSourceType());
        if (book->isDeviceBY5(device) && (type == 7 || type == 8)) {
            const DPExceedLimitType limit = getDPWindowCountExceedLimitType(device);
            if (limit != DP_NO_LIMIT) {
                showDPExceedLimitInfo(limit);
                return nullptr;
            }
        }
        if (canCreateWindow(device, input.bIsASignal()) != 0) {
            showInformation(tooMany);
            return nullptr;
        }
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        // On such a device with background data, the count test leaves one place spare: with a
        // limit of 6, a canvas with 5 windows already refuses, since 5 + 1 reaches 6. Priority and
        // number are then asked for again with those of the background window passed along. The
        // test comes after canCreateWindow, so both have to agree.
        if (book->isDeviceKovra(device) && ishasBkgData(scene)) {
            if (int(getItemListByType(kWindowKind).size()) + 1 >= windowLimitOf(device)) {
                showInformation(tooMany);
                return nullptr;
            }
            QList<StateModel::StitchingWindow> windows;
            scene->getWindowsList(windows);
            for (const StateModel::StitchingWindow &w : windows) {
                if (w.getBkgEnable() == kBackgroundWindowMarker) {
                    priority = getItemPriority(kWindowKind, w.getWindowPriority());
                    number = getItemIndex(kWindowKind, w.getWindowNum());
                    break;
                }
            }
        }
    }
    WindowItem *item = createWindowItem(number);
    item->setPriorityNum(priority);
    item->setZValue(item->getDefaultPriority() + priority * item->getPriortyStep());
    if (getScene())
        getScene()->addItem(item);
    if (!inputs.isEmpty())
        item->setText(inputs.first().getInputInfo().getName());

    StateModel::WindowImageQualityData quality = *source->getWindowImageQualityData();
    quality.setWindowsNo(item->getWindowIndex());
    StateModel::StitchingWindow record = *source->getStitchWindowInfo();
    // A background window is shown stretched over its device, so the copy starts from the record
    // kept in getStoreStitchWindowInfo. The marker is cleared as well, or the next build would
    // treat the copy as a background too.
    if (record.getBkgEnable() == kBackgroundWindowMarker) {
        record = *source->getStoreStitchWindowInfo();
        record.setBkgEnable(0);
    }
    // Priority, place and number belong to the copy, while everything else in the record comes
    // from the source window. The quality data was given the same number above; the two have to
    // match, since quality is looked up by window number.
    record.setWindowPriorityProperty(item->getPriorityNum());
    record.setLocation(WindowPlacement::rounded(origin));
    record.setWindowNum(item->getWindowIndex());
    item->setModel(new WindowModel(inputs, record, source->getStrSignalName(), 0, quality));
    item->setPos(origin);
    emit signal_addItem(item);
    item->setSize(QSizeF(record.getSize()), true);
    if (getScene()) {
        getScene()->clearSelection();
        item->setSelected(true);
    }
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    return item;
}

int WindowItemManager::getCloneWindowCount()
{
    return int(getItemListByType(kCopyCloneKind).size() + getItemListByType(kMirrorCloneKind).size());
}

// Works out where a clone of the window starts horizontally. False means that there is no place
// for it, and startX is then left as it was. The first device decides on the rule: one kind works
// around the device's centre line, the other around the middle of the output columns, and for any
// other device no clone is offered.
bool WindowItemManager::getCloneWindowStartX(WindowItem *item, double &startX)
{
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (!item || devices.isEmpty())
        return false;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return false;
    auto *book = StateModel::DeviceBookModel::getInstance();
    const bool kovra = book->isDeviceKovra(devices.first());
    const bool by5 = book->isDeviceBY5(devices.first());
    const double x = item->scenePos().x(), w = item->getwidth();
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    QList<StateModel::OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    const QList<int> covered =
        control->getItemContainDeviceID(item->scenePos(), QSize(int(w), int(item->getheight())), false);
    const double c = kovra ? control->getDeviceCenterX() : 0;
    if (by5 && covered.isEmpty())
        return false;
    if (item->getCloneType() == CommonType::EM_WINDOW_CLONE_MIRROR_LEFT) {
        if (!kovra)
            return false;
        // A window right of the centre is mirrored to the left with 4 to spare: with c = 1920, x =
        // 2000 and w = 400 the clone starts at 3840 - 2000 - 400 - 4 = 1436. A window that starts
        // left of the centre gets its clone right beside it: x = 1000 gives 1000 - 400 - 5 = 595,
        // so the clone ends at 995.
        startX = x >= c ? 2 * c - x - w - 4 : x - w - 5;
        return true;
    }
    if (by5) {
        const int columns = mosaic.getColumn();
        const int h = columns / 2;
        // The middle needs a column on either side. A single column gives h = 0 and is turned
        // away, and the size tests keep the accesses below inside the output list when it is
        // shorter than the mosaic claims.
        if (columns < 1 || h < 1 || h - 1 >= outputs.size() || h + 1 > outputs.size())
            return false;
        const StateModel::OutputInfo &middleLeft = outputs.at(h - 1);
        const double m = middleLeft.getLocation().x() + middleLeft.getSize().width();
        const int last = covered.last();
        QRect r;
        // r spans the outputs from the last covered one to the end of its row: with 4 columns and
        // output 5 the loop runs to (5 / 4 + 1) * 4 - 1 = 7. QRect::right() is one less than left
        // plus width, which is why 1 is added for the width.
        for (int i = last; i <= (last / columns + 1) * columns - 1 && i < outputs.size(); ++i)
            r |= QRect(outputs.at(i).getLocation(), outputs.at(i).getSize());
        const double rWidth = r.isNull() ? 0 : r.right() - r.left() + 1;
        if (w > rWidth)
            return false;
        // A window left of the middle is mirrored. With four columns of 1920, m is 3840, and a
        // window at 0 with width 1000 gives 7680 - 0 - 1000 = 6680. With three columns the middle
        // one lies between the halves, so its two edges are added instead: 1920 + 3840 - x - w. A
        // clone that would run past the row starts at r.left().
        if (m >= x + w) {
            double candidate = 0;
            if (columns % 2 == 1) {
                if (h + 1 >= outputs.size())
                    return false;
                candidate = m + outputs.at(h + 1).getLocation().x() - x - w;
            } else {
                candidate = 2 * m - x - w;
            }
            startX = w + candidate > r.right() + 1 ? r.left() : candidate;
            return true;
        }
        if (last < outputs.size() && r.left() >= x + w && rWidth >= w) {
            startX = r.left();
            return true;
        }
        return false;
    }
    if (kovra) {
        // The counterpart of the case on the left. A window that reaches past the centre gets its
        // clone 5 to its right; one that ends before it is mirrored. With c = 1920, x = 1000 and w
        // = 400 that is 3840 - 1000 - 400 + 4 = 2444.
        startX = x + w > c ? x + w + 5 : 2 * c - x - w + 4;
        return true;
    }
    return false;
}

void WindowItemManager::clearWindowCloneInfo()
{
    closeClones();
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind))
        item->update();
}

// Windows are locked by whoever receives signal_lockItem, in one signal for the whole list,
// whereas the other layers are set here directly. With no window on the canvas the signal is left
// out.
void WindowItemManager::lockAllWindows(bool lock)
{
    const ItemList windows = getItemListByType(kWindowKind);
    if (!windows.empty())
        emit signal_lockItem(windows, lock);
    for (int kind : {kOsdKind, kLogoKind, kBkgKind}) {
        for (Programming::IGraphicsItem *item : getItemListByType(kind)) {
            static_cast<OSDItem *>(item)->setLocked(lock);
            item->update();
        }
    }
}

// Null and items of another kind are ignored. The order matters: lockCurrentItem reads the lock
// state from the model and copies it to the devices, so the window has to be switched before.
void WindowItemManager::lockWindowItemByUndo(Programming::IGraphicsItem *item, bool lock)
{
    auto *window = item && item->type() == kWindowKind ? dynamic_cast<WindowItem *>(item) : nullptr;
    if (!window)
        return;
    window->slot_onLockItem(lock);
    lockCurrentItem(item);
}

// Copies the lock state of the model into the stored scene of each device holding the window;
// nothing is sent to the devices from here. The signal goes out first, even when there is no
// model. getWindowsList fills a list of copies, so the changed list has to be set back into the
// scene.
void WindowItemManager::lockCurrentItem(Programming::IGraphicsItem *item)
{
    emit signal_lockedWindowsChanged();
    auto *model = item ? dynamic_cast<WindowModel *>(item->getModel()) : nullptr;
    if (!model)
        return;
    const bool lock = model->getStitchWindowInfo()->getLock();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : model->getDeviceBaseList()) {
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        if (!scene)
            continue;
        // A spliced window is stored under each device's own number.
        const int own = model->getDeviceWindowNum(device) >= 0 ? model->getDeviceWindowNum(device)
                                                                : model->getStitchWindowInfo()->getWindowNum();
        QList<StateModel::StitchingWindow> windows;
        scene->getWindowsList(windows);
        for (StateModel::StitchingWindow &window : windows)
            if (window.getWindowNum() == own)
                window.setLock(lock);
        scene->setWindowsList(windows);
    }
}

// Switches off a window's cut and, with it, the multiviewer lines of all members. It does nothing
// unless the first device passes both tests and the cut is on. The message goes out once after the
// loop, when all records are ready, and only if at least one multiviewer record was stored.
void WindowItemManager::closeCutAndMVR(WindowItem *item)
{
    auto *model = item && item->getWindowType() == 0 ? dynamic_cast<WindowModel *>(item->getModel()) : nullptr;
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (!model || devices.isEmpty())
        return;
    auto *book = StateModel::DeviceBookModel::getInstance();
    DeviceBaseInfo first = devices.first();
    if (!book->isDeviceBY5(first) || !book->isProtocol3_0(first))
        return;
    StateModel::StitchingWindow copy = *model->getStitchWindowInfo();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    if (!copy.getCutEnable())
        return;
    bool stored = false;
    // Each device keeps the window under its own number and its own multiviewer record.
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        if (!scene)
            continue;
        StateModel::StitchingWindow own = copy;
        own.setWindowNum(model->getDeviceWindowNum(device) >= 0 ? model->getDeviceWindowNum(device)
                                                                : copy.getWindowNum());
        own.setCutEnable(false);
        own.setBkgThreshold(20);
        own.setForeBkgThreshold(2000);
        scene->setWindowCutInfo(own, own.getWindowNum());
        QList<StateModel::StitchingWindow> windows;
        scene->getWindowsList(windows);
        updateCutInfo(windows);
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control)
            continue;
        StateModel::MVRDataInfo mvr = control->getMvrDataInfo();
        mvr.setLineEnable(false);
        // The interface code packs source type and number into one value: type 2 with source 3
        // gives 2 * 16 + 3 = 35. Two inputs get different codes as long as source numbers stay
        // between 0 and 15.
        mvr.setMvrInterfaceCode(int(copy.getInputSourceType()) * 16 + copy.getInputSourceNo());
        mvr.setSubCardNumber(copy.getHardGroupNo());
        control->setMvrDataInfo(mvr);
        stored = true;
    }
    if (stored)
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_MVR_PARAS, CommandKeys::MvrParas::Lines));
}

// Carries the cut and background values of stored windows into the models, matched by window
// number. Only these values are copied, so place, size, source and stacking of the model are
// untouched. The list comes by value, and the caller's copy is not changed.
void WindowItemManager::updateCutInfo(QList<StateModel::StitchingWindow> windows)
{
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        auto *model = dynamic_cast<WindowModel *>(item->getModel());
        if (!model)
            continue;
        StateModel::StitchingWindow *own = model->getStitchWindowInfo();
        for (const StateModel::StitchingWindow &w : windows) {
            if (w.getWindowNum() != own->getWindowNum())
                continue;
            own->setCutEnable(w.getCutEnable());
            own->setBkgRValue(w.getBkgRValue());
            own->setBkgGValue(w.getBkgGValue());
            own->setBkgBValue(w.getBkgBValue());
            own->setBkgThreshold(w.getBkgThreshold());
            own->setForeBkgThreshold(w.getForeBkgThreshold());
        }
    }
}

// Sends the first selected window through the same path as a change of its rectangle. Other
// selected items are not looked at, and if the first one is not a window, nothing happens.
void WindowItemManager::sendShapeInfoAfterSendPic()
{
    if (!getScene() || getScene()->selectedItems().isEmpty())
        return;
    QGraphicsItem *first = getScene()->selectedItems().first();
    if (first->type() == kWindowKind)
        slot_windowRectChanged(static_cast<WindowItem *>(first));
}
