// Making, opening, moving, closing, locking and copying windows.
#include "windowitemmanager.h"

#include "deviceitem.h"
#include "graphicsscene.h"
#include "sendwritemsgtocontroller.h"
#include "undocommands.h"
#include "windowitem.h"
#include "windowitemmanager_p.h"
#include "windowmodel.h"
#include "windowwrite.h"

#include <capabilityproperties.h>
#include <combinedevicedata.h>
#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <ideviceitem.h>
#include <igraphicsscene.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>

#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

namespace {

// Compared with a strict "greater than" in slot_windowItemUndoRectChanged against width times
// height. A window of 2000 by 1600 (3200000) passes, while one of 2000 by 1700 (3400000) is taken
// back.
constexpr int kPixelCap = 3250000;
// Kept untranslated here, since QT_TRANSLATE_NOOP only marks the text for the translation files.
// showText looks it up when it is shown, so the language in use at that moment counts. Several
// refusals share it.
const char kWindowCountText[] = QT_TRANSLATE_NOOP(
    "StageDeskTranslate", "The current window number has exceed the maximum support window size of the product!");

StateModel::DeviceBookModel *book()
{
    return StateModel::DeviceBookModel::getInstance();
}

StateModel::DeviceControlDataModel *controls()
{
    return StateModel::DeviceControlDataModel::getInstance();
}


// The context must be the one the text was marked under. When no translation is found for the
// pair, QCoreApplication::translate gives back the source text, so a mismatch shows up only as an
// untranslated message.
void showText(const char *text, const char *context = "StageDeskTranslate")
{
    WindowItemManager::showInformation(QCoreApplication::translate(context, text));
}

bool isLostDevice(const QGraphicsItem *item)
{
    // The type test has to come first: 65537 is QGraphicsItem::UserType + 1, and the static_cast
    // is valid only for items of that type. The short circuit keeps other items away from the
    // cast.
    return item->type() == 65537 && static_cast<const Programming::IDeviceItem *>(item)->getDeviceStatus() == 2;
}

// Whether the item lies on or inside a device item drawn as lost.
bool isOverLostDevice(const QGraphicsItem *item)
{
    // The ancestors are walked up to the top item, so a lost device is found even when the window
    // is nested more than one level below it or has been dragged outside its shape.
    for (const QGraphicsItem *up = item->parentItem(); up; up = up->parentItem())
        if (isLostDevice(up))
            return true;
    // A window need not be a child of the device it covers, for example when it spans two devices.
    // Items whose shapes overlap it are therefore tested too, whoever their parent is.
    const QList<QGraphicsItem *> under = item->collidingItems();
    return std::any_of(under.cbegin(), under.cend(), isLostDevice);
}

// Whether a device item it lies on or inside is drawn lost because its read failed: it is
// online, but what it holds is not known.
bool isOverNotReadDevice(const QGraphicsItem *item)
{
    const auto notRead = [](const QGraphicsItem *other) {
        // Items that are not lost become null here and count as read. The dynamic_cast also gives
        // null for a device item of another class, which then counts as read as well.
        const auto *device = isLostDevice(other) ? dynamic_cast<const DeviceItem *>(other) : nullptr;
        return device && device->isNotRead();
    };
    for (const QGraphicsItem *up = item->parentItem(); up; up = up->parentItem())
        if (notRead(up))
            return true;
    const QList<QGraphicsItem *> under = item->collidingItems();
    return std::any_of(under.cbegin(), under.cend(), notRead);
}

// Gives null for a null item, for an item of another class and for a window that has no model yet.
// Callers can use windowModel() without a further test once this has returned a pointer.
WindowItem *asWindow(Programming::IGraphicsItem *item)
{
    auto *window = dynamic_cast<WindowItem *>(item);
    return window && window->windowModel() ? window : nullptr;
}

// These three values together identify an input: membersHoldingInput compares the same three. They
// have to be copied as a set, or the record would name an input the device may not have.
void takeInput(StateModel::StitchingWindow &record, const StateModel::InputInfo &input)
{
    record.setHardGroupNo(input.getGroupNo());
    record.setInputSourceNo(input.getInputSourceNo());
    record.setInputSourceType(input.getInputSourceType());
}

} // namespace

signed char WindowItemManager::canvasMode() const
{
    return getScene() ? getScene()->getCurMode() : 0;
}

// All or nothing: one device without scene data empties the list and gives false, so callers stop
// before they have changed any record. On success the entries stand in the order of the devices,
// and callers rely on that when they pair scenes.at(i) with devices.at(i). An empty device list
// succeeds with an empty result.
bool WindowItemManager::allSceneData(const QList<DeviceBaseInfo> &devices, QList<DeviceScenesData *> &out)
{
    out.clear();
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
        if (!data) {
            qDebug() << "WindowItemManager: no scene data for" << device.getCommPortName() << "- nothing changed";
            out.clear();
            return false;
        }
        out.append(data);
    }
    return true;
}

// The single gate for the writes made here. The order of the tests matters: rebuilding writes
// nothing, an open edit queues, an awaited window write refuses, and only then does anything go
// out. True can mean merely that the write was queued, so it does not say that a device has
// answered. On false the callers put their records back.
bool WindowItemManager::sendToDevices(const QList<DeviceBaseInfo> &devices, int dataType, int subCmd)
{
    // The windows built again from the records write nothing: the devices hold them.
    if (m_takingBack)
        return true;
    // An edit's writes go out once its code has returned, in the order made, its window
    // write once per device, so each device's answer belongs to one send.
    if (dataType == CommonType::SYSMDL_DATA_WINDOW && queueWindowWrite(devices, subCmd))
        return true;
    const CommonType::ST_CmdType key{CommonType::em_SYSMDL_DATA_TYPE(dataType), subCmd};
    if (queueEditWrite(devices, key))
        return true;
    // Outside an edit nothing goes out while a window write is awaited, and a window or clone
    // write is awaited as one of its own.
    if (isWindowWriteAwaited()) {
        qWarning().noquote() << QStringLiteral("WindowItemManager: a write (%1, 0x%2) made while a window write is "
                                               "awaited is not sent")
                                    .arg(dataType)
                                    .arg(subCmd, 0, 16);
        // The write is dropped here, not kept for later. The false result is what makes the caller
        // restore its records.
        WindowWrite::tellWaiting();
        return false;
    }
    if (dataType == CommonType::SYSMDL_DATA_WINDOW || dataType == CommonType::SYSMDL_DATA_WINDOW_CLONE) {
        // Outside an edit, window and clone writes get an edit of their own, so that they go
        // through the same queue as the others. The result needs both halves: the write was queued
        // and the edit has not been refused.
        EditScope edit(this);
        const bool queued = dataType == CommonType::SYSMDL_DATA_WINDOW ? queueWindowWrite(devices, subCmd)
                                                                      : queueEditWrite(devices, key);
        return queued && !edit.refused();
    }
    return SendWriteMsgToController::writeKeepsEdit(devices, key);
}

// Splits the devices into those that can take the window's input, which are returned, and those
// that cannot, which go into left. Both keep the order given. With A, B and C where only B lacks
// the input, the result is A, C and left holds B. With fewer than two devices selected nothing is
// filtered.
QList<DeviceBaseInfo> WindowItemManager::membersHoldingInput(WindowModel *model, const QList<DeviceBaseInfo> &devices,
                                                             QList<DeviceBaseInfo> &left) const
{
    left.clear();
    if (!model || controls()->getSigCurSelDevice().size() < 2)
        return devices;
    // A member whose inputs lack the window's input (never read, or it has none) would be
    // written a made-up default input. One whose control data is gone keeps what it held.
    QList<DeviceBaseInfo> holding;
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *control = controls()->findDeviceControlData(device);
        QList<StateModel::InputPropertyData> inputs;
        if (control)
            control->getInputResolution(inputs);
        const StateModel::InputInfo wanted = model->getInputPropertyData(device).getInputInfo();
        // No control data counts as holding, but control data with an empty input list does not,
        // because any_of over nothing is false. Type, number and group must all match; the same
        // number in another group is a different input.
        const bool holds = !control || std::any_of(inputs.cbegin(), inputs.cend(), [&wanted](const auto &record) {
                               const StateModel::InputInfo info = record.getInputInfo();
                               return info.getInputSourceType() == wanted.getInputSourceType()
                                      && info.getInputSourceNo() == wanted.getInputSourceNo()
                                      && info.getGroupNo() == wanted.getGroupNo();
                           });
        (holds ? holding : left).append(device);
    }
    return holding;
}

// Callers pass the left list straight on, so an empty one has to stay silent. Otherwise all the
// devices left out go into one message.
void WindowItemManager::reportLeftOut(const QList<DeviceBaseInfo> &left)
{
    if (left.isEmpty())
        return;
    StateModel::BatchVerdict verdict;
    for (DeviceBaseInfo device : left) {
        book()->getDeviceBaseInfo(device);
        verdict.failed.append(device);
    }
    showInformation(verdict.describe(QCoreApplication::translate(
        "StageDeskTranslate", "The window was not written to the devices that lack its input")));
}

// Used after a refused write to bring item and model back to a stored record. The stored place is
// in scene coordinates, but setPos expects the parent's, so it is mapped for a window inside a
// device item. The model keeps the scene place.
void WindowItemManager::showHeldGeometry(WindowItem *window, const StateModel::StitchingWindow &held)
{
    const QPointF at(held.getLocation());
    window->setPos(window->parentItem() ? window->parentItem()->mapFromScene(at) : at);
    window->windowModel()->setPos(at);
    // As the devices hold it, not held within the ranges a drag keeps to.
    window->setWidth(held.getSize().width());
    window->setHeight(held.getSize().height());
    window->update();
}

// Makes the item and wires it to this manager, but puts it into no scene and no list. The caller
// must either announce it with signal_addItem or delete it. Edits on the canvas reach the slots
// through these connections, so a new WindowItem signal has no effect here until it is connected
// as well. The second argument is not used.
WindowItem *WindowItemManager::createWindowItem(int windowIndex, int)
{
    auto *item = new WindowItem;
    item->setBItemPasteOpen(true);
    item->setWindowIndex(windowIndex);
    item->disableItem(true);
    connect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this, &WindowItemManager::slot_windowRectChanged);
    connect(item, &WindowItem::signal_playInfoChanged, this, &WindowItemManager::slot_playInfoChanged);
    connect(item, &WindowItem::signal_closeAllWindow, this, &WindowItemManager::slot_closeAllWindow);
    connect(item, &WindowItem::signal_signalInfoChanged, this, &WindowItemManager::slot_signalInfoChanged);
    connect(item, &WindowItem::signal_closeItem, this, &WindowItemManager::slot_closeCurrentItem);
    connect(item, &WindowItem::signal_lockItem, this, &WindowItemManager::slot_lockCurrentItem);
    connect(item, &WindowItem::signal_onCellMaxItem, this, &WindowItemManager::slot_onCellMaxItem);
    connect(item, &WindowItem::signal_onMaxItem, this, &WindowItemManager::slot_onMaxItem);
    connect(item, &WindowItem::signal_onPTPMaxItem, this, &WindowItemManager::slot_onPTPMaxItem);
    connect(item, &Programming::IGraphicsItem::signal_itemUndoRectChanged, this,
            &WindowItemManager::slot_windowItemUndoRectChanged);
    connect(item, &Programming::IGraphicsItem::signal_itemPriorityChanged, this,
            &WindowItemManager::slot_windowItemPriorityChanged);
    connect(item, &WindowItem::signal_copyWindow, this, &WindowItemManager::slot_copyWindowItem);
    connect(item, &WindowItem::signal_windowImageQualityChanged, this,
            &WindowItemManager::slot_windowImageQualityChanged);
    connect(item, &WindowItem::signal_windowShapeChanged, this, &WindowItemManager::slot_windowShapeChanged);
    connect(item, &WindowItem::signal_resetShapeType, this, &WindowItemManager::slot_resetShapeType);
    connect(item, &WindowItem::signal_windowFlipChanged, this, &WindowItemManager::slot_windowFlipChanged);
    connect(item, &WindowItem::signal_windowTransparentChanged, this, &WindowItemManager::slot_windowTransparentChanged);
    connect(item, &WindowItem::signal_windowShadowChanged, this, &WindowItemManager::slot_windowShadowChanged);
    connect(item, &WindowItem::signal_setBkg, this, &WindowItemManager::slot_setWinBkg);
    connect(item, &WindowItem::signal_windowSwitchSignalInfo, this, &WindowItemManager::slot_windowSwitchSignalInfo);
    connect(item, &WindowItem::signal_itemMaskRectfChanged, this, &WindowItemManager::slot_WindowMaskRectfChanged);
    connect(item, &WindowItem::signal_CloneWindowTypeChanged, this, &WindowItemManager::slot_CloneWindowTypeChanged);
    connect(item, &WindowItem::signal_CloneWindowRectChanged, this, &WindowItemManager::slot_CloneWindowRectChanged);
    connect(item, &WindowItem::signal_AddCloneWindow, this, &WindowItemManager::slot_AddCloneWindow);
    connect(item, &WindowItem::signal_winSwitchSourceTypeWindowCountReduce, this,
            &WindowItemManager::slot_winSwitchSourceTypeWindowCountReduce);
    connect(item, &WindowItem::signal_onGetColor, this, &WindowItemManager::slot_cutValueChange);
    connect(item, &WindowItem::signal_onBkgValueChange, this, &WindowItemManager::slot_cutBkgValueChange);
    // These two run the other way: a signal of the manager sets off the same signal on each window
    // made here, so one emit reaches them all. The other connections carry an item's signal to the
    // manager.
    connect(this, &WindowItemManager::signal_updateCutUI, item, &WindowItem::signal_updateCutUI);
    connect(this, &WindowItemManager::signal_changeWindowSize, item, &WindowItem::signal_changeWindowSize);
    emit signal_lockedWindowsChanged();
    return item;
}

int WindowItemManager::getItemPriority(int kind)
{
    // The -1 says that no further number is taken; the two-argument form adds a number only when
    // it is 0 or more.
    return getItemPriority(kind, -1);
}

int WindowItemManager::getItemIndex(int kind)
{
    return getItemIndex(kind, -1);
}

namespace {

// Walks the sorted numbers with a counter from 0: each number not above it raises it by
// one, the first one above it ends the walk. A repeated number counts each time.
int firstFreeNumber(QList<int> numbers)
{
    // For 0, 1 and 3 the counter goes to 1 and then 2, and 3 ends the walk, so 2 is returned. An
    // empty list gives 0. With 0, 0 and 3 the result is 2 although 1 is free: repeats can skip a
    // free number, but the result is still one that is not in the list.
    std::sort(numbers.begin(), numbers.end());
    int counter = 0;
    for (int n : numbers) {
        if (n > counter)
            break;
        ++counter;
    }
    return counter;
}

} // namespace

// The number is worked out from the items registered at this moment, so a window that has been
// made but not yet announced is not counted. The used argument stands for a number held by
// something that has no item on the canvas, such as the background window in allocateNumbers.
int WindowItemManager::getItemPriority(int kind, int used)
{
    QList<int> numbers;
    for (Programming::IGraphicsItem *item : getItemListByType(kind))
        if (item)
            numbers.append(item->getPriorityNum());
    if (used >= 0)
        numbers.append(used);
    return firstFreeNumber(numbers);
}

int WindowItemManager::getItemIndex(int kind, int used)
{
    QList<int> numbers;
    for (Programming::IGraphicsItem *item : getItemListByType(kind))
        if (item)
            numbers.append(item->getItemId());
    if (used >= 0)
        numbers.append(used);
    return firstFreeNumber(numbers);
}

// An input without timing gets 800 by 600. With timing, the active size is taken and halved once
// if either side is too large: 1920 by 1080 becomes 960 by 540, and 3840 by 2160 becomes 1920 by
// 1080, which is not halved again.
QSize WindowItemManager::getDefaultWindowSize(const StateModel::InputInfo &input,
                                              const StateModel::InputPropertyData &record,
                                              const QList<DeviceBaseInfo> &selection)
{
    bool timing = input.getTimingState() != 0;
    if (timing && selection.size() >= 2) {
        // In a group every member must have timing for the input. A single one without it sends
        // the whole group to 800 by 600, since one window size has to serve all of them.
        for (DeviceBaseInfo device : selection) {
            StateModel::InputInfo wanted = input;
            if (controls()->InputPropertyDataByInput(device, wanted).getInputInfo().getTimingState() == 0) {
                timing = false;
                break;
            }
        }
    }
    QSize size(800, 600);
    if (timing) {
        size = record.getEDIDData().getActiveSize();
        if (size.width() > 800 || size.height() > 600)
            size = QSize(size.width() / 2, size.height() / 2);
    }
    // A side below 64 enlarges the whole size in proportion until both sides reach it: 100 by 40
    // becomes 160 by 64. An empty size has no proportion to keep and becomes 64 by 64.
    if (size.width() < 64 || size.height() < 64) {
        if (size.isEmpty())
            size = QSize(64, 64);
        else
            size = size.scaled(64, 64, Qt::KeepAspectRatioByExpanding);
    }
    return size;
}

// Moves the window first and shrinks it only if moving is not enough. In bounds of 1920 by 1080 at
// 0,0, an 800 by 600 window at 1500,200 moves to 1120,200 and keeps its size. The right and bottom
// tests use the width and height of the bounds, so they measure from 0.
void WindowItemManager::fitIntoBounds(QPointF &pos, QSize &size, const QRectF &bounds)
{
    if (pos.x() + size.width() > bounds.width())
        pos.setX(bounds.width() - size.width());
    if (pos.y() + size.height() > bounds.height())
        pos.setY(bounds.height() - size.height());
    QSize target = size;
    bool replaced = false;
    // A place left of or above the bounds is pulled back to their edge, and the size is then
    // fitted to them. A window of 800 by 600 in bounds of 640 by 480 is first moved to -160,-120,
    // then set to 0,0 with a target of 640 by 480.
    if (bounds.x() > pos.x()) {
        pos.setX(bounds.x());
        target.setWidth(int(bounds.width()));
        replaced = true;
    }
    if (bounds.y() > pos.y()) {
        pos.setY(bounds.y());
        target.setHeight(int(bounds.height()));
        replaced = true;
    }
    // The proportion is kept within the target. For 800 by 300 in bounds of 640 by 480 only the
    // width is replaced, the target is 640 by 300, and the result is 640 by 240.
    if (replaced)
        size = size.scaled(target, Qt::KeepAspectRatio);
    // The minimum is applied last and so wins over both the proportion and the bounds.
    size.setWidth(std::max(size.width(), 64));
    size.setHeight(std::max(size.height(), 64));
}

// Gives the devices a window at this place would cover, or nothing if even one of them cannot take
// another window; a window is not opened on part of its devices. The place and size must be the
// final ones, because they decide which devices are covered.
QList<DeviceBaseInfo> WindowItemManager::getValidDeviceList(const QList<DeviceBaseInfo> &devices, QPointF pos,
                                                            QSizeF size, bool aClass)
{
    const QList<DeviceBaseInfo> covered = getIntersectDeviceList(pos, size, false);
    if (!covered.isEmpty()) {
        for (const DeviceBaseInfo &device : covered)
            if (canCreateWindow(device, aClass) != 0)
                return {};
        return covered;
    }
    // When the rectangle covers no device, only a list of exactly one device can still be used. In
    // a group there would be no telling which member is meant.
    if (devices.size() <= 1 && !devices.isEmpty() && canCreateWindow(devices.first(), aClass) == 0)
        return {devices.first()};
    return {};
}

// The first rule that fails shows its message and ends the check, so the user sees one message at
// most. The drawn argument changes only the wording of the second one, not the outcome.
bool WindowItemManager::passesBY5Rules(const DeviceBaseInfo &target, bool drawn)
{
    if (isExceedLimitDP12WindowCount(target)) {
        showText(QT_TRANSLATE_NOOP("StageDeskTranslate",
                                   "The number of windows open on the DP1.2 interface has reached the upper limit!"));
        return false;
    }
    if (!canNewBY5WindowOPenOrSwitchSignal(target)) {
        if (drawn)
            showText(QT_TRANSLATE_NOOP("WindowItemManager",
                                       "Exceeded the normal window opening limit of the current device！"),
                     "WindowItemManager");
        else
            showText(kWindowCountText);
        return false;
    }
    if (isPvmAndPgmRu4SlCountMoreThanSix(target)) {
        showText(QT_TRANSLATE_NOOP("StageDeskTranslate", "Expanded source categories over six！"));
        return false;
    }
    return true;
}

// Needs an item that already has its number, since several rules depend on it; that is why
// openWindow builds the window first and discards it on refusal. The check also has effects: on
// success it can leave a mosaic flag set for the new window.
bool WindowItemManager::passesLayerRules(WindowItem *item, const DeviceBaseInfo &target,
                                         const QList<DeviceBaseInfo> &wf900Devices, StateModel::InputInfo input)
{
    const bool aClass = input.bIsASignal();
    const int id = item->getItemId();
    auto *b = book();
    // Only window number 0 may carry such an input on this device: number 0 passes and number 1 is
    // refused. The rule after next is the same with numbers 0 and 1 both allowed.
    if (b->isDeviceW2370(target) && aClass && id != 0) {
        showText(QT_TRANSLATE_NOOP("StageDeskTranslate", "The layer does not support HDMI source!"));
        return false;
    }
    if (b->isDeviceWF32L(target) && aClass && id != 0) {
        showText(QT_TRANSLATE_NOOP("StageDeskTranslate", "The layer does not support HDMI or DVI MOSIC source!"));
        return false;
    }
    if ((b->isDeviceW3570(target) || b->isDeviceW2370m(target)) && aClass && id != 0 && id != 1) {
        showText(QT_TRANSLATE_NOOP("StageDeskTranslate", "The layer does not support HDMI2.0 or DP1.2 source!"));
        return false;
    }
    // The family rules set PIP and MOSAIC flags while checking; a refusal recomputes
    // them, so no flag outlives the window it was set for.
    for (DeviceBaseInfo device : wf900Devices) {
        if (!canOpenWindowWF900(device, input, true)) {
            updateZW38WindowStatus();
            return false;
        }
    }
    if (b->isDeviceZW38(target)) {
        const int type = input.getInputSourceType();
        // Types 14 and 18 shut each other out: a window of one is refused while the flag of the
        // other is set. A second window of the same type is not stopped by this test.
        if ((type == 14 && m_optMosaic) || (type == 18 && m_dviMosaic)) {
            showText(
                QT_TRANSLATE_NOOP("StageDeskTranslate", "The layer does not support DVI MOSAIC or OPT MOSAIC source!"));
            updateZW38WindowStatus();
            return false;
        }
        // The flag is set only after the test above has passed, so a refused window does not block
        // later ones. The signal goes out for type 14 alone.
        if (type == 14) {
            m_dviMosaic = true;
            emit signal_hasDVIMosasicWindow(true);
        } else if (type == 18) {
            m_optMosaic = true;
        }
    }
    return true;
}

// Puts together item, record and model for a new window, and announces nothing. The target must
// not be null, as it is used without a test; both callers check it beforehand. A null size or
// place leaves the item with the one it was made with.
WindowItem *WindowItemManager::buildWindow(int index, int priority, QGraphicsItem *deviceItem,
                                           const StateModel::InputInfo &input, const WindowModel::InputMap &map,
                                           DeviceScenesData *target, const StateModel::InputPropertyData &edidRecord,
                                           const QSizeF *size, const QPointF *pos, bool widthFirst)
{
    WindowItem *item = createWindowItem(index, 0);
    if (size) {
        if (widthFirst) {
            item->setWidth(size->width());
            item->setHeight(size->height());
        } else {
            item->setHeight(size->height());
            item->setWidth(size->width());
        }
    }
    // The device holds whole pixels; the canvas shows where the device puts the window.
    if (pos)
        item->setPos(QPointF(WindowPlacement::rounded(*pos)));
    if (deviceItem)
        item->setDeviceItemList(deviceItem);
    item->setText(input.getName());
    item->setPriorityNum(priority);
    // The stacking value is the default plus one step per number: priority 0 lies at the default
    // and priority 2 lies two steps above it.
    item->setPriority(item->getDefaultPriority() + priority * item->getPriortyStep());

    StateModel::StitchingWindow record;
    // Place and size are read back from the item, not taken from the arguments. The record
    // therefore agrees with what the item made of them, and it is also filled when no size or
    // place was given. This has to come after the setters above.
    record.setLocation(WindowPlacement::rounded(item->pos()));
    record.setInputSourceType(input.getInputSourceType());
    record.setInputSourceNo(input.getInputSourceNo());
    record.setHardGroupNo(input.getGroupNo());
    record.setSize(QSize(int(item->getwidth()), int(item->getheight())));
    record.setWindowNum(index);
    record.setSignalGroupNo(0);
    record.setWindowPriority(priority);

    target->setIsAvailable(true);
    StateModel::WindowImageQualityData quality = target->getWindowsQualityByWindowNo(index);
    quality.setWindowsNo(index);
    auto *model = new WindowModel(map, record, input.getName(), 0, quality);
    model->getStitchWindowInfo()->setWindowNum(index);
    model->setWindowCloneInfo(nullptr);
    StateModel::InputInfo cropInput = edidRecord.getInputInfo();
    StateModel::SourceCrop crop;
    // The model gets a crop only if the device's scene already holds one for this window number
    // and input. addWindowItem without arguments tests for the missing crop and creates it.
    if (target->getSourceCrop(index, cropInput.getGroupNo(), cropInput.getInputSourceNo(),
                              cropInput.getInputSourceType(), crop))
        model->setSourceCrop(&crop);
    item->setModel(model);
    return item;
}

// Only for a window that has not been announced with signal_addItem. Deleting the item also ends
// its Qt connections, so nothing more has to be undone.
void WindowItemManager::discardWindow(WindowItem *item)
{
    delete item;
}

// The common path for a window dropped or drawn on the canvas. Null bounds mean drawn, and then
// the given size is used; otherwise the default size is worked out and fitted into the bounds. The
// cheap refusals come first, then the numbers, then the item, and the outside hears of it last. A
// refusal gives null.
WindowItem *WindowItemManager::openWindow(QPointF pos, const QSizeF &given, const QRectF *bounds)
{
    EditScope edit(this);
    const bool drawn = bounds == nullptr;
    QList<DeviceBaseInfo> selection = controls()->getSigCurSelDevice();
    if (selection.isEmpty())
        return nullptr;
    DeviceCapability *capability = book()->getDeviceXmlConfigInfo(selection.first());
    if (!capability || !capability->getWindowProperty()) {
        qDebug() << "WindowItemManager::addWindowItem current device is empty";
        return nullptr;
    }
    windowProperty *limits = capability->getWindowProperty();
    auto *canvas = dynamic_cast<GraphicsScene *>(getScene());
    // The limits are a device's own: they count from where the device's screens start on
    // the canvas, the second member of a group as much as the first.
    const QPointF within = pos - m_placement.originOf(m_placement.deviceAt(pos));
    // With a device whose screens start at 1920,0, a window opened at 2000,100 is tested as
    // 80,100. The test applies only where the canvas allows windows at any place.
    if (canvas && canvas->isSupportAnyPosWindow()
        && (within.x() < limits->getWindowLeftX() || within.x() > limits->getWindowRightX()
            || within.y() < limits->getWindowUpY() || within.y() > limits->getWindowDownY())) {
        showText(QT_TRANSLATE_NOOP("StageDeskTranslate", "Exceeding the position limit of window opening!"));
        return nullptr;
    }
    const int effective = int(controls()->getEmSigEffectiveType());
    // For the other kinds finishCreation still runs with null, so listeners get signal_addItem
    // with no item. The earlier refusals return without that signal.
    if (effective != 0 && effective != 2)
        return finishCreation(nullptr);

    DeviceBaseInfo target = selection.first();
    StateModel::InputInfo input = controls()->getCurSelSiganl();
    const StateModel::InputPropertyData edidRecord = controls()->InputPropertyDataByInput(target, input);
    const bool aClass = input.bIsASignal();
    QSize size = given.toSize();
    if (!drawn) {
        size = getDefaultWindowSize(input, edidRecord, selection);
        if (canvas && canvas->isSupportAnyPosWindow()) {
            fitIntoBounds(pos, size, *bounds);
        } else {
            // A drop on a device: its rectangle on the canvas; the window fits into it.
            QPointF within = pos - bounds->topLeft();
            fitIntoBounds(within, size, QRectF(QPointF(0, 0), bounds->size()));
            pos = within + bounds->topLeft();
        }
    }
    QList<DeviceBaseInfo> valid;
    auto *b = book();
    if (selection.size() == 1) {
        // This combination is counted by passesBY5Rules further down, so the general count is left
        // out here.
        if (!(b->isDeviceBY5(target) && b->isProtocol2_3(target))) {
            const int answer = canCreateWindow(QList<DeviceBaseInfo>{target}, aClass);
            // Only the answers 2 and 3 end the creation here, each with its own text. Group
            // selections take the stricter test in getValidDeviceList, where every covered device
            // must answer 0.
            if (answer == 2) {
                showText(b->isDeviceBY5(target)
                             ? QT_TRANSLATE_NOOP(
                                 "StageDeskTranslate",
                                 "The number of windows open on the DP interface has reached the upper limit!")
                             : QT_TRANSLATE_NOOP(
                                 "StageDeskTranslate",
                                 "The maximum number of layers supported by the DL connector has been reached."));
                return nullptr;
            }
            if (answer == 3) {
                showText(kWindowCountText);
                return nullptr;
            }
        }
    } else {
        // Comes after the fitting above, because moving or shrinking the window can change which
        // devices it covers.
        valid = getValidDeviceList(selection, pos, QSizeF(size), aClass);
        if (valid.isEmpty()) {
            showText(kWindowCountText);
            return nullptr;
        }
        // From here on the first covered device stands for the window: its limits are checked, its
        // scene data supplies the record and its item becomes the device item. It need not be the
        // first one selected.
        target = valid.first();
    }
    if (b->isDeviceBY5(target) && b->isProtocol2_3(target)) {
        if (!passesBY5Rules(target, drawn))
            return nullptr;
    } else if (b->isDeviceBY5(target)) {
        const int type = input.getInputSourceType();
        if (type == 7 || type == 8) {
            // The answer serves as a condition: zero means that no limit is exceeded, and any
            // other value also picks the message.
            if (const DPExceedLimitType limit = getDPWindowCountExceedLimitType(target)) {
                showDPExceedLimitInfo(limit);
                return nullptr;
            }
        }
    }
    // The window spans the devices it covers, also when drawn, so no device is counted
    // or written for a window it does not show.
    WindowModel::InputMap map;
    for (DeviceBaseInfo device : selection.size() >= 2 ? valid : QList<DeviceBaseInfo>{selection.first()})
        map.insert(device, controls()->InputPropertyDataByInput(device, input));

    // The preset index has to be current before the scene data is fetched with it in the next
    // step. Without control data the previous index stays in force.
    if (StateModel::DeviceControlData *control = controls()->findDeviceControlData(selection.first()))
        m_presetIndex = control->getCurrentScenesNo();
    DeviceScenesData *data = getCurDeviceSceneData(target, m_presetIndex, canvasMode());
    if (!data)
        return nullptr;
    QGraphicsItem *deviceItem = canvas ? canvas->getDeviceItemByDeviceBase(target) : nullptr;
    int priority = 0, index = 0;
    if (!allocateNumbers(target, data, priority, index))
        return nullptr;
    const QSizeF itemSize(size);
    WindowItem *item = buildWindow(index, priority, deviceItem, input, map, data, edidRecord, &itemSize, &pos, drawn);
    // The refused window was never announced, so deleting it is enough: no list, scene or undo
    // step knows of it.
    if (!passesLayerRules(item, target, selection.size() >= 2 ? valid : QList<DeviceBaseInfo>{target}, input)) {
        discardWindow(item);
        return nullptr;
    }
    return finishCreation(item);
}

// Finds the priority and the window number for a new window, and gives false with a message when
// there is no room. On most devices the registered windows alone decide. On this one a stored
// background also takes up a place and numbers, although it is not among the items counted.
bool WindowItemManager::allocateNumbers(const DeviceBaseInfo &target, DeviceScenesData *data, int &priority,
                                        int &index)
{
    priority = getItemPriority(kWindowKind);
    index = getItemIndex(kWindowKind);
    if (!book()->isDeviceKovra(target) || !ishasBkgData(data))
        return true;
    DeviceCapability *capability = book()->getDeviceXmlConfigInfo(target);
    const int limit = capability && capability->getWindowProperty() ? capability->getWindowProperty()->getWindowCount() : 6;
    // The 1 stands for the background. With a limit of 6, four windows give 5 and pass, while five
    // windows give 6 and are refused. If the capability cannot be read, 6 is the limit.
    if (int(getItemListByType(kWindowKind).size()) + 1 >= limit) {
        showText(kWindowCountText);
        return false;
    }
    QList<StateModel::StitchingWindow> windows;
    data->getWindowsList(windows);
    for (const StateModel::StitchingWindow &w : windows) {
        if (w.getBkgEnable() == WindowItem::kBackgroundWindow) {
            // The background's numbers count as taken. With windows 0 and 1 on the canvas and a
            // background numbered 2, the new window gets 3 and does not overwrite the background's
            // record.
            priority = getItemPriority(kWindowKind, w.getWindowPriority());
            index = getItemIndex(kWindowKind, w.getWindowNum());
            break;
        }
    }
    return true;
}

// The last step of openWindow, also reached with null. The signal goes out first, then the crops
// are spread to the group. Those two steps accept null, and everything after the return below
// needs an item.
WindowItem *WindowItemManager::finishCreation(WindowItem *item)
{
    emit signal_addItem(item);
    updateSourceCropData(item);
    StateModel::ScenesDataModel::getInstance()->setIsOpenWindow(true);
    if (!item)
        return nullptr;
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    const QList<DeviceBaseInfo> selection = controls()->getSigCurSelDevice();
    auto *b = book();
    const DeviceBaseInfo first = selection.isEmpty() ? DeviceBaseInfo() : selection.first();
    if (!selection.isEmpty()
        && (b->isDeviceW2270(first) || b->isDeviceWB21(first) || b->isDeviceW2170m(first) || b->isDeviceWF900(first)
            || b->isDeviceWF500(first) || b->isDeviceWF300(first) || b->isDeviceBQF500(first)
            || b->isDeviceBQF300(first))) {
        // Window 0 blocks the switch effect only with an input of type 14; a window with any other
        // number blocks it with every input.
        if ((item->getItemId() == 0 && controls()->getCurSelSiganl().getInputSourceType() == 14)
            || item->getItemId() != 0) {
            m_switchEffectBlocked = true;
            emit signal_enableSwitchSourceEffect(false);
        }
        // Sends the stored flag, not the result for this window alone. A harmless window 0 opened
        // after a blocking window therefore does not enable the effect again; slot_closeAllWindow
        // clears the flag.
        emit signal_enableSwitchSourceEffect(!m_switchEffectBlocked);
        updateZW38WindowStatus();
    }
    return item;
}

WindowItem *WindowItemManager::addWindowItem(QPointF pos, QRectF bounds)
{
    // The empty size is a filler: with bounds given, openWindow works out the size itself.
    return openWindow(pos, QSizeF(), &bounds);
}

WindowItem *WindowItemManager::addWindowItem(QPointF pos, QSizeF size)
{
    // The null bounds are what tells openWindow that the window was drawn, so the size is used as
    // given.
    return openWindow(pos, size, nullptr);
}

// Opens a window without a place or size from the caller; the item keeps those it was made with.
// The limits are checked on the first selected device, while the input map covers the whole
// selection.
WindowItem *WindowItemManager::addWindowItem()
{
    EditScope edit(this);
    const int effective = int(controls()->getEmSigEffectiveType());
    if (effective != 0 && effective != 2) {
        emit signal_addItem(nullptr);
        return nullptr;
    }
    QList<DeviceBaseInfo> selection = controls()->getSigCurSelDevice();
    if (selection.isEmpty())
        return nullptr;
    DeviceBaseInfo target = selection.first();
    StateModel::InputInfo input = controls()->getCurSelSiganl();
    WindowModel::InputMap map;
    for (DeviceBaseInfo device : selection)
        map.insert(device, controls()->InputPropertyDataByInput(device, input));
    if (canCreateWindow(target, input.bIsASignal()) != 0) {
        showText(kWindowCountText);
        return nullptr;
    }
    const int type = input.getInputSourceType();
    if (book()->isDeviceBY5(target) && (type == 7 || type == 8)) {
        if (const DPExceedLimitType limit = getDPWindowCountExceedLimitType(target)) {
            showDPExceedLimitInfo(limit);
            return nullptr;
        }
    }
    DeviceScenesData *data = getCurDeviceSceneData(target, m_presetIndex, canvasMode());
    if (!data)
        return nullptr;
    auto *canvas = dynamic_cast<GraphicsScene *>(getScene());
    QGraphicsItem *deviceItem = canvas ? canvas->getDeviceItemByDeviceBase(target) : nullptr;
    int priority = 0, index = 0;
    if (!allocateNumbers(target, data, priority, index))
        return nullptr;
    const StateModel::InputPropertyData record = map.value(target);
    WindowItem *item = buildWindow(index, priority, deviceItem, input, map, data, record, nullptr, nullptr, false);
    WindowModel *model = item->windowModel();
    // No crop was stored for this number yet. One is set up in the scene data from the device's
    // inputs and then read back under the same number and input. Without control data there are no
    // inputs to build it from, so the window is given up before anyone has heard of it.
    if (!model->getSourceCrop()) {
        StateModel::DeviceControlData *control = controls()->findDeviceControlData(target);
        if (!control) {
            discardWindow(item);
            return nullptr;
        }
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        StateModel::InputInfo own = record.getInputInfo();
        data->initWindowSourceCrop(index, inputs, own, DeviceWorksModeType(getDeviceWorkModeType(target)));
        StateModel::SourceCrop crop;
        if (data->getSourceCrop(index, own.getGroupNo(), own.getInputSourceNo(), own.getInputSourceType(), crop))
            model->setSourceCrop(&crop);
    }
    // Announced directly, not through finishCreation, so the group crops and the switch effect
    // signal are not touched on this path.
    emit signal_addItem(item);
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    return item;
}

// Handles the end of a drag, with the place and size from before it. There are three ways out: the
// drag is taken back, the splicing update refuses it, or it becomes an undo step. Only the last
// one pushes a command.
void WindowItemManager::slot_windowItemUndoRectChanged(Programming::IGraphicsItem *item, QPointF lastPos,
                                                       QSize lastSize)
{
    EditScope edit(this);
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    WindowModel *model = window->windowModel();
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    // A device lost while the program runs hears no write, so a drag over it would leave
    // the canvas showing what no device holds.
    const bool lost = isOverLostDevice(item);
    const bool notRead = lost && isOverNotReadDevice(item);
    if (lost
        || (item->getItemId() != 0 && !devices.isEmpty()
            && (book()->isDeviceW2270(devices.first()) || book()->isDeviceWB21(devices.first()))
            && model->getWidth() * model->getHeigth() > kPixelCap)) {
        // The whole drag is taken back, so item, model and devices keep agreeing.
        item->setPos(lastPos);
        window->setSize(QSizeF(lastSize), false);
        // The item's own place is relative to its parent, while the model keeps scene coordinates.
        // It is therefore read from scenePos after the item has been moved back.
        model->setPos(item->scenePos());
        model->setWidth(lastSize.width());
        model->setHeigth(lastSize.height());
        item->update();
        if (lost) {
            // The property panel shows the place taken back.
            if (getScene())
                emit getScene()->selectionChanged();
            showText(notRead ? "The device was not read: nothing was written. Select it in the device tree to read it "
                               "again."
                             : "The device is offline, can not run this operation!");
        }
        return;
    }
    bool changed = false;
    // The second update does not run when the first one refuses. A refusal leaves no undo step,
    // and the selection signal makes the panel read the values again.
    if (!updateSplicingWF900Window(item, lastPos, lastSize, changed)
        || !updateSplicingDeviceScenceData(item, lastPos, lastSize, changed)) {
        if (getScene())
            emit getScene()->selectionChanged();
        return;
    }
    // The command carries the old place and size, which undo needs; they are no longer on the item
    // at this point.
    pushStep(new MoveWindowCommand(item, lastPos, QSizeF(lastSize)));
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
}

// Writes a changed place or size into the records of all devices that show the window, then sends
// them. The former records are kept first, so that a refused write can be undone on the records
// and the canvas together.
void WindowItemManager::slot_windowRectChanged(Programming::IGraphicsItem *item)
{
    qDebug() << "[lumeo]::WindowItemManager:slot_windowRectChanged ";
    EditScope edit(this);
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    const QList<DeviceBaseInfo> selection = controls()->getSigCurSelDevice();
    if (selection.isEmpty())
        return;
    WindowModel *model = window->windowModel();
    if (selection.size() > 1) {
        bool changed = false;
        // Copies, so both updates below receive the same former place and size even if the first
        // one changes the model. Unlike in slot_windowItemUndoRectChanged, both always run, and
        // the placement follows the window before either result is looked at.
        const QPoint at = model->getStitchWindowInfo()->getLocation();
        const QSize size = model->getStitchWindowInfo()->getSize();
        const bool wf900 = updateSplicingWF900Window(item, at, size, changed);
        const bool spliced = updateSplicingDeviceScenceData(item, at, size, changed);
        m_placement.follow(window);
        if (!wf900 || !spliced)
            return;
    }
    QList<DeviceBaseInfo> left;
    const QList<DeviceBaseInfo> devices = membersHoldingInput(model, model->getDeviceBaseList(), left);
    QList<DeviceScenesData *> scenes;
    if (!allSceneData(devices, scenes))
        return;
    // What the devices hold, for a write they refuse.
    HeldRecords held;
    StateModel::StitchingWindow before;
    bool placed = false;
    for (int i = 0; i < devices.size(); ++i) {
        // Must come before any record is changed, as this is the state that restore() brings back.
        held.keep(scenes.at(i));
        const int number = selection.size() > 1 ? model->getDeviceWindowNum(devices.at(i))
                                                : model->getStitchWindowInfo()->getWindowNum();
        // The "or" stops asking once a record has been found, so before keeps the one from the
        // first device that has the window and later devices do not overwrite it.
        placed = placed || scenes.at(i)->getWindowDataInfo(before, number);
    }
    // A drag ends between pixels; the window settles where the devices will show it.
    item->setPos(QPointF(WindowPlacement::rounded(item->pos())));
    model->setPos(item->scenePos());
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceBaseInfo &device = devices.at(i);
        DeviceScenesData *data = scenes.at(i);
        StateModel::StitchingWindow record = *model->getStitchWindowInfo();
        // Each device gets its own place for the same scene position and, on the next line, its
        // own input, because members of a group need not share either.
        record.setLocation(m_placement.recordPlace(device, item->scenePos()));
        takeInput(record, model->getInputPropertyData(device).getInputInfo());
        // The record is replaced as a whole further down. Cut and threshold values are therefore
        // carried over from the stored one, or a mere move would reset them to what the model
        // holds.
        if (selection.size() == 1) {
            QList<StateModel::StitchingWindow> stored;
            data->getWindowsList(stored);
            for (const StateModel::StitchingWindow &s : stored) {
                if (s.getWindowNum() != record.getWindowNum())
                    continue;
                record.setCutEnable(s.getCutEnable());
                record.setCutXValue(s.getCutXValue());
                record.setCutYValue(s.getCutYValue());
                record.setBkgThreshold(s.getBkgThreshold());
                record.setForeBkgThreshold(s.getForeBkgThreshold());
            }
        } else {
            // In a group the window can have a different number on each member, so the device's
            // own number is used. Its stored priority is kept too, since the canvas order need not
            // match the order on that device.
            StateModel::StitchingWindow existing;
            const bool found = data->getWindowDataInfo(existing, model->getDeviceWindowNum(device));
            record.setWindowNum(model->getDeviceWindowNum(device));
            if (found)
                record.setWindowPriority(existing.getWindowPriority());
        }
        // Old and new record have the same window number, so the old one goes first; the other
        // order could remove the record just added.
        data->removeStitchWindow(record);
        data->addStitchWindowInfo(record);
    }
    if (selection.size() > 1)
        updateSourceCropData(item);
    connectWindowWriteCompletion();
    const bool taken = sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::TableAfterEdit);
    reportLeftOut(left);
    if (!taken) {
        // Refused: the records, the canvas and the panel keep what the devices still show.
        held.restore();
        // Without a former record there is no geometry to go back to, and the item stays where it
        // is.
        if (placed)
            showHeldGeometry(window, before);
        if (getScene())
            getScene()->update();
        return;
    }
    // The clone item follows its window on the canvas; the devices draw the clone from
    // their clone records, which must follow too.
    if (model->getWindowCloneEnable()) {
        bool stale = false;
        for (int i = 0; i < devices.size(); ++i) {
            // removeAll stands to the left of the "or" on purpose: it has to run for every device,
            // so that each one leaves the pending list even when an earlier one was already found
            // stale.
            stale = m_cloneTablesToSend.removeAll(devices.at(i)) > 0 || stale;
            const StateModel::WindowCloneInfo held = scenes.at(i)->getWindowCloneInfo(windowNumberOn(window, devices.at(i)));
            stale = stale || held.startY() != int(window->scenePos().y()) || held.width() != int(window->getwidth())
                    || held.height() != int(window->getheight())
                    || held.priority() != model->getStitchWindowInfo()->getWindowPriority();
        }
        // The clone write is made only when a stored clone record differs from the window or was
        // still waiting to be sent, which spares an unchanged clone a write.
        if (stale)
            slot_CloneWindowRectChanged(item, true);
    }
    if (getScene())
        getScene()->update();
    updateZW38WindowStatus();
}

// Closes every window as one edit. Each window first gives up its full-screen state, clone, shadow
// and cut display, and only then are they all removed with one signal. Afterwards the flags that
// depended on open windows are reset.
void WindowItemManager::slot_closeAllWindow()
{
    EditScope edit(this);
    // The copy source is one of the windows about to go, so the pointer must not outlive them.
    m_copyWindowItem = nullptr;
    const ItemList windows = getItemListByType(kWindowKind);
    for (Programming::IGraphicsItem *item : windows) {
        auto *window = dynamic_cast<WindowItem *>(item);
        if (!window)
            continue;
        window->setFullScreenRefresh(false);
        window->setPTPRefresh(false);
        if (window->getCloneWindowEnable())
            window->setCloneWindowType(3);
        if (window->getIsShowShadow())
            window->setIsShowShadow(false, true);
        closeCutAndMVR(window);
    }
    // The list is fetched again, as switching off clones and other states above may have changed
    // what is registered.
    emit signal_removeItem(getItemListByType(kWindowKind));
    m_switchEffectBlocked = false;
    emit signal_enableSwitchSourceEffect(true);
    m_dviMosaic = false;
    // Goes back to the state set by source sync, not simply to false, so a mosaic that does not
    // come from a window stays in force.
    m_optMosaic = m_optMosaicBySourceSync;
    for (const DeviceBaseInfo &device : book()->getCurSelDevice()->getDeviceData().values()) {
        if (StateModel::DeviceControlData *control = controls()->findDeviceControlData(device)) {
            control->setMOSAICWindow(false);
            control->setPIPWindow(false);
        }
    }
    emit signal_hasDVIMosasicWindow(m_dviMosaic);
}

void WindowItemManager::slot_closeCurrentItem(Programming::IGraphicsItem *item)
{
    EditScope edit(this);
    auto *window = dynamic_cast<WindowItem *>(item);
    if (!window)
        return;
    // A clone hears both its main window's close and its own; the second finds it gone
    // and records no empty step.
    const int kind = window->getWindowType() == WindowItem::WINDOW_COPY     ? kCopyCloneKind
                     : window->getWindowType() == WindowItem::WINDOW_MIRROR ? kMirrorCloneKind
                                                                           : kWindowKind;
    // The list to search depends on the window type, because the two clone types are registered
    // under kinds of their own.
    const ItemList registered = getItemListByType(kind);
    if (std::find(registered.begin(), registered.end(), item) == registered.end())
        return;
    window->setFullScreenRefresh(false);
    window->setPTPRefresh(false);
    // Cleared before the item is removed, so a later paste does not reach for a window that is
    // gone. Closing another window leaves the copy source alone.
    if (m_copyWindowItem == item)
        m_copyWindowItem = nullptr;
    deleteWindowItem(item);
    emit signal_removeItem(ItemList{item});
    // The window is still used after signal_removeItem, so a receiver of that signal must not
    // destroy the item at once.
    closeCutAndMVR(window);
    updateZW38WindowStatus();
}

void WindowItemManager::slot_lockCurrentItem(Programming::IGraphicsItem *item)
{
    auto *window = dynamic_cast<WindowItem *>(item);
    if (!window || window->getWindowType() != WindowItem::WINDOW_NORMAL)
        return;
    // Only asks for the change: the second argument is the wanted state, the opposite of the
    // present one. Clones are turned away above.
    emit signal_lockItem(ItemList{item}, !window->getLocked());
}

void WindowItemManager::slot_copyWindowItem(Programming::IGraphicsItem *item)
{
    // Only the pointer is remembered. A paste would thus see the window as it is then, not as it
    // was when copied, and both close slots have to clear it.
    m_copyWindowItem = item;
}

// Brings the crop records of all group members in line with the window's crop. For a single device
// there is nothing to do. Members that lack the input are skipped without a message.
void WindowItemManager::updateSourceCropData(Programming::IGraphicsItem *item)
{
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    const QList<DeviceBaseInfo> selection = controls()->getSigCurSelDevice();
    if (selection.size() < 2)
        return;
    WindowModel *model = window->windowModel();
    QList<DeviceBaseInfo> left;
    const QList<DeviceBaseInfo> members = membersHoldingInput(model, selection, left);
    QList<DeviceScenesData *> scenes;
    if (!allSceneData(members, scenes))
        return;
    HeldRecords held;
    for (DeviceScenesData *data : scenes)
        held.keep(data);
    for (int i = 0; i < members.size(); ++i) {
        DeviceBaseInfo device = members.at(i);
        DeviceScenesData *data = scenes.at(i);
        const int number = model->getDeviceWindowNum(device);
        // The members come from the selection, not from the window's own devices. A negative
        // number marks one that does not show this window.
        if (number < 0)
            continue;
        QList<StateModel::FrmInputSourceCrop> crops;
        data->getInputSourceCrop(crops);
        const bool known = std::any_of(crops.begin(), crops.end(), [number](const StateModel::FrmInputSourceCrop &c) {
            return c.getWindowNumber() == number;
        });
        if (known) {
            // The member already has a crop for this window, so only its values are replaced, and
            // nothing is set up again.
            if (model->getSourceCrop()) {
                StateModel::SourceCrop crop = *model->getSourceCrop();
                data->setFrmInputSourceCrop(number, &crop);
            }
            continue;
        }
        StateModel::DeviceControlData *control = controls()->findDeviceControlData(device);
        if (!control || !model->getSourceCrop())
            continue;
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        StateModel::InputInfo input = model->getInputPropertyData(device).getInputInfo();
        data->initWindowSourceCrop(number, inputs, input, DeviceWorksModeType(getDeviceWorkModeType(device)));
        // The crop area comes from the model, but the number, type and group must be this device's
        // own, or the crop would be filed under an input of another member.
        StateModel::SourceCrop crop = *model->getSourceCrop();
        crop.setSourceNo(input.getInputSourceNo());
        crop.setSourceType(input.getInputSourceType());
        crop.setIGroupNo(input.getGroupNo());
        model->setSourceCrop(&crop);
        data->setFrmInputSourceCrop(number, &crop);
    }
    // On refusal the kept records of all members come back, including those for which a crop was
    // newly set up above.
    if (!sendToDevices(members, CommonType::SYSMDL_DATA_INPUT_CROP, CommandKeys::Any))
        held.restore();
}
