// Per-window property edits: source and crop, playback, maximise and priority,
// appearance and clones. Each writes the changed fields into the scene data of the
// window's devices and then sends one key to them.
#include "windowitemmanager.h"

#include "outputmodel.h"
#include "sendwritemsgtocontroller.h"
#include "windowitem.h"
#include "windowitemmanager_p.h"
#include "windowmodel.h"

#include <capabilityproperties.h>
#include <combinedevicedata.h>
#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <igraphicsscene.h>
#include <netparamter.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <cmath>
#include <memory>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

namespace {

// Item type() values just above QGraphicsItem::UserType (65536). The maximise slots compare type()
// with them before a static_cast, so these numbers are what makes the cast valid and must match
// what the items return.
constexpr int kDeviceKind = 65537;
constexpr int kOutputKind = 65538;
// Limit on width times height, in pixels, that slot_onPTPMaxItem applies to certain windows. It
// bounds the area, not either side.
constexpr int kPixelCap = 3250000;

StateModel::DeviceBookModel *book()
{
    return StateModel::DeviceBookModel::getInstance();
}

StateModel::DeviceControlDataModel *controls()
{
    return StateModel::DeviceControlDataModel::getInstance();
}

// Gives null for a null item, for an item of another class and for a window that has no model. One
// check of the result therefore lets a slot use windowModel() without a second test.
WindowItem *asWindow(Programming::IGraphicsItem *item)
{
    auto *window = dynamic_cast<WindowItem *>(item);
    return window && window->windowModel() ? window : nullptr;
}


// Copies just the three fields that identify a source: group, number and type. Place, size,
// priority and window number of the record stay as they were, so it can be applied to a stored
// record or to a fresh copy.
void takeInput(StateModel::StitchingWindow &record, const StateModel::InputInfo &input)
{
    record.setHardGroupNo(input.getGroupNo());
    record.setInputSourceNo(input.getInputSourceNo());
    record.setInputSourceType(input.getInputSourceType());
}

} // namespace

// One window can carry a different number on each device of a group. With several devices selected
// the device's own number wins if it is not negative; in every other case the record's number is
// used. For a record numbered 3 and a device number of 7 the answer is 7 in a group and 3 for a
// single device; a device number of -1 gives 3 in both.
int WindowItemManager::windowNumberOn(WindowItem *window, const DeviceBaseInfo &device) const
{
    WindowModel *model = window->windowModel();
    if (controls()->getSigCurSelDevice().size() > 1 && model->getDeviceWindowNum(device) >= 0)
        return model->getDeviceWindowNum(device);
    return model->getStitchWindowInfo()->getWindowNum();
}

// Writes the window's crop into the scene data of each device and sends one crop key for all of
// them. The records are changed before the send, so a refused write has to be undone from the
// copies gathered in the loop. Devices without control data, scene data or a crop in the model are
// skipped while storing.
void WindowItemManager::slot_signalInfoChanged(Programming::IGraphicsItem *item)
{
    qDebug() << "WindowItemManager::slot_signalInfoChanged";
    WindowItem *window = asWindow(item);
    const QList<DeviceBaseInfo> selection = controls()->getSigCurSelDevice();
    if (!window || selection.isEmpty())
        return;
    WindowModel *model = window->windowModel();
    QList<DeviceBaseInfo> left;
    const QList<DeviceBaseInfo> devices = membersHoldingInput(model, model->getDeviceBaseList(), left);
    // What the devices hold, for a write they refuse.
    HeldRecords held;
    std::unique_ptr<StateModel::SourceCrop> before;
    for (DeviceBaseInfo device : devices) {
        StateModel::DeviceControlData *control = controls()->findDeviceControlData(device);
        if (!control)
            continue;
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
        if (!data || !model->getSourceCrop())
            continue;
        // Copied ahead of both the crop initialisation and the new crop below, so a restore takes
        // back the two together.
        held.keep(data);
        const int number = windowNumberOn(window, device);
        StateModel::InputInfo input = model->getInputPropertyData(device).getInputInfo();
        data->initWindowSourceCrop(number, inputs, input, DeviceWorksModeType(getDeviceWorkModeType(device)));
        // The device's crop, or the uncropped default that stands for none.
        StateModel::SourceCrop stored;
        // Read between the initialisation and the write of the new crop, so it is the value to
        // fall back to. The first device that answers supplies it; the test on before comes first
        // and spares later devices the lookup.
        if (!before && data->getSourceCrop(number, input.getGroupNo(), input.getInputSourceNo(),
                                           input.getInputSourceType(), stored))
            before = std::make_unique<StateModel::SourceCrop>(stored);
        // One crop area goes to every device, but under that device's own source number, type and
        // group. The model is set with the same copy, so after the loop it was last given the
        // identity of the last device handled.
        StateModel::SourceCrop crop = *model->getSourceCrop();
        crop.setSourceNo(input.getInputSourceNo());
        crop.setSourceType(input.getInputSourceType());
        crop.setIGroupNo(input.getGroupNo());
        model->setSourceCrop(&crop);
        data->setFrmInputSourceCrop(number, &crop);
    }
    const bool taken = sendToDevices(devices, CommonType::SYSMDL_DATA_INPUT_CROP, CommandKeys::Any);
    reportLeftOut(left);
    if (!taken) {
        // Refused: the records and the window keep the crop the devices still use.
        held.restore();
        // Stays empty when no device answered with a stored crop, and the model is then left
        // alone. The scene records are restored in either case.
        if (before)
            model->setSourceCrop(before.get());
    }
}

// Runs in stages whose order matters: all checks that can refuse the switch come first, then the
// records are copied, changed and sent, and a WG41 device finally gets its delayed re-read.
// Because the early refusals happen before any scene record is touched, they need just
// refuseSourceSwitch() and no restore.
void WindowItemManager::slot_windowSwitchSignalInfo(Programming::IGraphicsItem *item)
{
    EditScope edit(this);
    WindowItem *window = asWindow(item);
    const QList<DeviceBaseInfo> selection = controls()->getSigCurSelDevice();
    if (!window || selection.isEmpty())
        return;
    WindowModel *model = window->windowModel();
    QList<DeviceBaseInfo> left;
    const QList<DeviceBaseInfo> devices = membersHoldingInput(model, model->getDeviceBaseList(), left);
    reportLeftOut(left);
    // A switch refused here leaves the window on the source its devices still show.
    if (devices.isEmpty()) {
        window->refuseSourceSwitch();
        return;
    }
    // Every device's scene data first: a switch reaches all of the window's devices or none.
    QList<DeviceScenesData *> scenes;
    if (!allSceneData(devices, scenes)) {
        window->refuseSourceSwitch();
        return;
    }
    DeviceBaseInfo first = devices.first();
    book()->getDeviceBaseInfo(first);
    const bool online = !first.getIsVirtualDevice() && first.getIsOnlineState();
    // True for a real, online device alone, so a virtual or offline WG41 takes the plain path
    // without the pause, the preset clearing or the wait.
    const bool wg41 = online && book()->isDeviceWG41(first);
    // Allows one re-read at a time. The flag is set further down once a write was taken and is
    // cleared by finishWG41Reread; a switch accepted in between would clear the presets again and
    // start a second timer.
    if (wg41 && m_wg41Waiting) {
        qDebug() << "WindowItemManager::slot_windowSwitchSignalInfo: WG41 re-read still running, switch refused";
        window->refuseSourceSwitch();
        return;
    }
    // What the devices hold, for a write they refuse.
    HeldRecords held;
    for (DeviceScenesData *data : qAsConst(scenes))
        held.keep(data);
    // Walks devices and scenes by the same index, which relies on allSceneData having filled one
    // entry per device in the same order.
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceBaseInfo &device = devices.at(i);
        DeviceScenesData *data = scenes.at(i);
        const StateModel::InputInfo input = model->getInputPropertyData(device).getInputInfo();
        // With a single device the window's own record is the device's record: it takes the new
        // input itself, and a copy replaces the stored one. Removing before adding keeps the old
        // source from staying beside the new one.
        if (selection.size() == 1) {
            StateModel::StitchingWindow *own = model->getStitchWindowInfo();
            takeInput(*own, input);
            StateModel::StitchingWindow record = *own;
            data->removeStitchWindow(record);
            data->addStitchWindowInfo(record);
            data->setWindowImageQualityNo(record.getWindowNum());
        } else {
            // In a group the window's record serves as a template, while number and priority
            // belong to the device. If the model says window 2 with priority 5 and this device
            // stores it as window 4 with priority 1, the record written is window 4, priority 1,
            // with the new input. Without the stored priority the switch would also restack the
            // window on that device.
            const int number = model->getDeviceWindowNum(device);
            StateModel::StitchingWindow stored;
            const bool found = data->getWindowDataInfo(stored, number);
            StateModel::StitchingWindow record = *model->getStitchWindowInfo();
            record.setWindowNum(number);
            takeInput(record, input);
            if (found)
                record.setWindowPriority(stored.getWindowPriority());
            data->removeStitchWindow(record);
            data->addStitchWindowInfo(record);
            data->setWindowImageQualityNo(record.getWindowNum());
        }
    }
    // Pauses the device check for the whole exchange. Each way out from here has to call the hook
    // again with false: the refusal below does so at once, the successful path through
    // finishWG41Reread.
    if (wg41 && m_wg41Hooks.stopDeviceCheck)
        m_wg41Hooks.stopDeviceCheck(true);
    // Called ahead of the send, so the completion handling is in place by the time a result can
    // arrive.
    connectWindowWriteCompletion();
    // A refusal undoes the scene records, the window's source and the paused check in turn. The
    // last one matters because the timer that would otherwise resume the check is not started on
    // this path.
    if (!sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Source)) {
        held.restore();
        window->refuseSourceSwitch();
        if (wg41 && m_wg41Hooks.stopDeviceCheck)
            m_wg41Hooks.stopDeviceCheck(false);
        return;
    }
    if (wg41) {
        // The devices' presets are dropped and read again once the inputs settled: the
        // wait runs as a timer, so the canvas never nests an event loop.
        StateModel::ScenesDataModel::getInstance()->clearAllPresetData(devices);
        if (m_wg41Hooks.showProgress)
            m_wg41Hooks.showProgress(
                QCoreApplication::translate("StageDeskTranslate", "Hardware data processing,please wait..."));
        // Set before the timer starts, so the refusal above holds for the whole wait. The lambda
        // owns a copy of the device list, as the local one is gone when it runs, and passing this
        // as context makes Qt drop the call if the manager is destroyed first.
        m_wg41Waiting = true;
        QTimer::singleShot(kWG41RereadMs, this, [this, devices]() { finishWG41Reread(devices); });
    }
    auto *b = book();
    // Applies to the listed device types and to the item with id 0; other windows leave the switch
    // effect as it is.
    if ((b->isDeviceW2270(first) || b->isDeviceWB21(first) || b->isDeviceW2170m(first) || b->isDeviceWF900(first)
         || b->isDeviceWF500(first) || b->isDeviceWF300(first) || b->isDeviceBQF500(first) || b->isDeviceBQF300(first))
        && item->getItemId() == 0) {
        // The flag also steers the test that follows: with input type 14 the effect is disabled
        // and the flag set, so the enabling signal is not emitted right after it. Nothing in this
        // method clears the flag, so later switches to other inputs emit no enabling signal while
        // it is set.
        if (model->getStitchWindowInfo()->inputType() == 14) {
            m_switchEffectBlocked = true;
            emit signal_enableSwitchSourceEffect(false);
        }
        if (!m_switchEffectBlocked)
            emit signal_enableSwitchSourceEffect(true);
    }
    updateZW38WindowStatus();
}

// Second half of a WG41 source switch, run by the timer. The result listener is connected before
// the read request goes out, so the answer finds it in place, and the device check paused before
// the write is resumed at the end.
void WindowItemManager::finishWG41Reread(QList<DeviceBaseInfo> devices)
{
    m_wg41Waiting = false;
    // The presets are read again once the inputs are in.
    connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
            &WindowItemManager::slot_SwitchSourceCompleteInputResult);
    SendWriteMsgToController::sendReadMsgToController(
        devices, CommandKeys::key(CommonType::SYSMDL_DATA_INPUT_RESOLUTION, CommandKeys::Any));
    if (m_wg41Hooks.stopDeviceCheck)
        m_wg41Hooks.stopDeviceCheck(false);
    qDebug() << "WindowItemManager::slot_windowSwitchSignalInfo timeOut == " << kWG41RereadMs
             << "   allTimeOut == " << 5000;
}

// Either hook may be left empty, since the source switch and the re-read test each std::function
// before calling it. Set a stopDeviceCheck that accepts both true and false, as the two calls come
// in pairs.
void WindowItemManager::setWG41Hooks(WG41Hooks hooks)
{
    m_wg41Hooks = std::move(hooks);
}

// Adjusts the stored count by one and ignores a device that has no entry, so it never creates one.
// A decrease stops at zero: 2 becomes 1, and 0 stays 0.
void WindowItemManager::slot_winSwitchSourceTypeWindowCountReduce(DeviceBaseInfo device, bool increase)
{
    auto it = m_windowCountMap.find(device);
    if (it == m_windowCountMap.end())
        return;
    it.value() = increase ? it.value() + 1 : std::max(0, it.value() - 1);
}

// Reads each device's playback parameters, changes the play state and writes the whole set back,
// so the other parameters survive. One key is sent after the loop, once every device with control
// data holds its new state.
void WindowItemManager::slot_playInfoChanged(Programming::IGraphicsItem *item, signed char state)
{
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    const QList<DeviceBaseInfo> devices = window->windowModel()->getDeviceBaseList();
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *control = controls()->findDeviceControlData(device);
        if (!control)
            continue;
        StateModel::UDiskParas paras;
        control->getUDiskParas(paras);
        // A state other than zero is stored as given, while zero means toggle. The toggle swaps 0
        // and 1 through 1 - state, so 1 becomes 0 and 0 becomes 1; a stored state such as 2 is
        // left unchanged.
        if (state != 0)
            paras.setPlayState(state);
        else if (paras.playState() == 0 || paras.playState() == 1)
            paras.setPlayState(1 - paras.playState());
        control->setUDiskParas(paras);
    }
    sendToDevices(devices, CommonType::SYSMDL_DATA_UDISK_PARAS, CommandKeys::UdiskParas::PlayControl);
}

// Enlarges the window to the bounding rectangle of the outputs among the colliding items. Unlike
// slot_onMaxItem it keeps no earlier place, so a second call does not shrink the window back; the
// old place and size travel in the undo signal instead.
void WindowItemManager::slot_onCellMaxItem(Programming::IGraphicsItem *item, QList<QGraphicsItem *> colliding)
{
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    const bool any = isSupportAnyPositionWindow();
    QRectF united;
    for (QGraphicsItem *other : colliding) {
        auto *output = other && other->type() == kOutputKind ? static_cast<Programming::IGraphicsItem *>(other) : nullptr;
        if (!output || !output->getModel())
            continue;
        // The union starts from a null rectangle, which Qt ignores when uniting. Outputs of
        // 1920x1080 at 0,0 and at 1920,0 give 0,0 3840x1080. The result is a bounding box, so it
        // also covers a gap between outputs that do not touch.
        united |= QRectF(output->scenePos(), QSizeF(int(output->getwidth()), int(output->getheight())));
    }
    // Still empty when none of the colliding items is an output with a model, in which case the
    // window must not be resized to nothing.
    if (united.width() <= 0 || united.height() <= 0)
        return;
    const QRect target(int(united.x()), int(united.y()), int(united.width()), int(united.height()));
    // Place and size have to be read before the move, since the undo signal below needs the values
    // from before the edit.
    const QPointF oldPos(int(item->x()), int(item->y()));
    const QSize oldSize(int(item->getwidth()), int(item->getheight()));
    // A window that already fills its outputs is left alone, so no undo signal is emitted for a
    // change that would do nothing.
    if (target == QRect(WindowPlacement::rounded(item->scenePos()), oldSize))
        return;
    // The place and the size are both set before the undo signal, so receivers find the window at
    // its new rectangle and get the old one as arguments. The valid region is refreshed after
    // that, because it depends on the final place and size.
    m_placement.moveTo(window, target.topLeft());
    window->windowModel()->setPos(target.topLeft());
    window->setSize(QSizeF(target.size()), false);
    emit item->signal_itemUndoRectChanged(item, oldPos, oldSize);
    if (any)
        window->updateValidReginPoly();
    item->update();
}

// A toggle: the first call stores the current rectangle and fills the screens, the next one goes
// back to the stored rectangle. The full-screen flag on the window tells which of the two is due.
void WindowItemManager::slot_onMaxItem(Programming::IGraphicsItem *item, QList<QGraphicsItem *> colliding)
{
    // The button's state is part of the edit: a refusal gives it back with the place.
    EditScope edit(this);
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    const QRect current(int(item->scenePos().x()), int(item->scenePos().y()), int(item->getwidth()), int(item->getheight()));
    // Full screen and pixel-to-pixel share one stored rectangle, so the two modes exclude each
    // other. slot_onPTPMaxItem clears the full-screen flag for the same reason.
    window->setPTPRefresh(false);
    // The screens of every device the window lies on, one full screen for all of them: a
    // window across the members of a group fills the members it lies on, and one click
    // flips its state once, not once per member.
    QRect screens;
    const QList<DeviceBaseInfo> devices = window->windowModel()->getDeviceBaseList();
    for (QGraphicsItem *other : colliding) {
        auto *deviceItem = other && other->type() == kDeviceKind ? static_cast<Programming::IGraphicsItem *>(other) : nullptr;
        auto *deviceModel = deviceItem ? dynamic_cast<DeviceModel *>(deviceItem->getModel()) : nullptr;
        // A colliding device the window does not belong to is passed over, so merely touching a
        // neighbour does not widen the target. Two members of 3840x2160 side by side that both
        // hold the window give 7680x2160.
        if (!deviceModel || !devices.contains(deviceModel->getDeviceBaseInfo()))
            continue;
        screens |= QRect(int(deviceItem->scenePos().x()), int(deviceItem->scenePos().y()), int(deviceItem->getwidth()),
                         int(deviceItem->getheight()));
    }
    if (screens.isEmpty())
        return;
    QRect target;
    // The rectangle has to be stored before the target replaces it, as it is the sole record of
    // where the next click should return to.
    if (window->getFullScreenRefresh()) {
        target = window->getBeforeRect();
        window->setFullScreenRefresh(false);
    } else {
        window->setBeforeRect(current);
        target = screens;
        window->setFullScreenRefresh(true);
    }
    // A window that already has the target rectangle keeps the flag set just above, but is not
    // moved and emits no undo signal.
    if (target == current)
        return;
    const QPointF oldPos(int(item->x()), int(item->y()));
    const QSize oldSize(int(item->getwidth()), int(item->getheight()));
    const bool any = isSupportAnyPositionWindow();
    m_placement.moveTo(window, target.topLeft());
    window->setSize(QSizeF(target.size()), false);
    emit item->signal_itemUndoRectChanged(item, oldPos, oldSize);
    if (any)
        window->updateValidReginPoly();
    item->update();
}

// A pixel-to-pixel window shows its crop at the crop's size; on canvases of fixed outputs
// a larger input is cut down to the device's area by shrinking the crop, which is then
// stored and sent through the window's signal-info path.
void WindowItemManager::fitPixelToPixelToCrop(WindowItem *window, StateModel::DeviceControlData *control,
                                              int timingState, QSize &size)
{
    // The size parameter arrives as the input's full size and leaves as the size the window shall
    // take. It is changed in place, and when the crop is off and the input fits, it stays as it
    // came.
    const QRect crop = window->getCropRect();
    const QSize cropSize(crop.width(), crop.height());
    // With free positioning there is no device area to keep within, so the size is never cut here
    // and the crop is not altered.
    if (isSupportAnyPositionWindow()) {
        if (window->getCropSwitch())
            size = cropSize;
        return;
    }
    const QRectF most = control->getDeviceMaxRect();
    // Compares the input's full size with the device area, not the crop's size. An input that fits
    // therefore takes the crop's size when cropping is on, while a larger one goes on to be cut
    // even if its crop is small.
    const bool fits = size.width() <= most.width() && size.height() <= most.height();
    if (fits) {
        if (window->getCropSwitch())
            size = cropSize;
        return;
    }
    // Each side is limited on its own, so the proportions may change: an input of 3840x2160 on an
    // area of 1920x1200 gives 1920x1200. The crop keeps its top left corner and takes this size,
    // so the window still shows one source pixel per screen pixel.
    size = QSize(std::min(size.width(), int(most.width())), std::min(size.height(), int(most.height())));
    window->setCropRect(QRect(crop.topLeft(), size));
    if (!window->getCropSwitch() && timingState == 1)
        window->setCropSwitch(true);
    // Emitted after the crop rectangle and switch are set, because the receiving path stores and
    // sends the crop the window has at that moment.
    emit window->signal_signalInfoChanged(window);
}

// A toggle like slot_onMaxItem, but sized by the input rather than by the screens. Input, control
// data and origin are taken from the window's first device, also when it spans several.
void WindowItemManager::slot_onPTPMaxItem(Programming::IGraphicsItem *item)
{
    EditScope edit(this);
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    WindowModel *model = window->windowModel();
    const QPointF oldPos = item->pos();
    const QSize oldSize(int(item->getwidth()), int(item->getheight()));
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo first = devices.first();
    StateModel::DeviceControlData *control = controls()->findDeviceControlData(first);
    if (!control)
        return;
    if (window->getPTPRefresh()) {
        const QRect before = window->getBeforeRect();
        m_placement.moveTo(window, before.topLeft());
        window->setSize(QSizeF(before.size()), false);
        window->setPTPRefresh(false);
    } else {
        // Stored before fitPixelToPixelToCrop and the move, so that the next call returns to the
        // place and size the user had.
        window->setBeforeRect(
            QRect(int(item->scenePos().x()), int(item->scenePos().y()), int(item->getwidth()), int(item->getheight())));
        // An input whose timing state is 0 has no size that is read here, so the window falls back
        // to 1920x1080. Otherwise the active size from its EDID data is the starting point.
        const StateModel::InputPropertyData record = model->getInputPropertyData(first);
        QSize size(1920, 1080);
        if (record.getInputInfo().getTimingState() != 0)
            size = record.getEDIDData().getActiveSize();
        fitPixelToPixelToCrop(window, control, record.getInputInfo().getTimingState(), size);
        // Compared as a double, since the product of two int sides could overflow. The cap comes
        // after the crop fitting, so it limits the size the window would really get.
        if ((book()->isDeviceW2270(first) || book()->isDeviceWB21(first)) && item->getItemId() != 0
            && double(size.width()) * size.height() > kPixelCap) {
            // Dividing both sides by the square root of the excess lowers the area to the cap and
            // keeps the proportions. For 3840x2160 the ratio is 8294400 / 3250000, about 2.552,
            // and its root about 1.5975, giving 2403x1352. Truncating the sides keeps the area of
            // 3248856 under the cap.
            const double s = std::sqrt(double(size.width()) * size.height() / kPixelCap);
            size = QSize(int(size.width() / s), int(size.height() / s));
        }
        // At the start of the screens of the device it lies on.
        m_placement.moveTo(window, m_placement.originOf(first));
        window->setSize(QSizeF(size), false);
        window->setPTPRefresh(true);
    }
    window->setFullScreenRefresh(false);
    emit item->signal_itemUndoRectChanged(item, oldPos, oldSize);
    if (isSupportAnyPositionWindow())
        window->updateValidReginPoly();
    item->update();
}

// Stores the stacking order after a window was raised or lowered and sends the window table. The
// item passed in is not used: any one change can shift the rank of the others, so all windows on
// the canvas are gone through.
void WindowItemManager::slot_windowItemPriorityChanged(Programming::IGraphicsItem *)
{
    EditScope edit(this);
    const QList<DeviceBaseInfo> selection = controls()->getSigCurSelDevice();
    if (selection.isEmpty())
        return;
    QList<WindowItem *> windows;
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind))
        if (WindowItem *w = asWindow(item))
            windows.append(w);
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    // With one device the records are rebuilt from the items, including place and input, and
    // updateWindowPriority then works on the stored list. It has to run after the loop, when all
    // windows are in the scene data, and before the table is sent.
    if (selection.size() == 1) {
        for (WindowItem *w : windows) {
            WindowModel *model = w->windowModel();
            for (DeviceBaseInfo device : model->getDeviceBaseList()) {
                DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
                if (!data)
                    continue;
                StateModel::StitchingWindow record = *model->getStitchWindowInfo();
                record.setLocation(m_placement.recordPlace(device, w->scenePos()));
                model->setPos(w->scenePos());
                takeInput(record, model->getInputPropertyData(device).getInputInfo());
                data->addStitchWindowInfo(record);
            }
        }
        scenes->updateWindowPriority(selection, m_presetIndex);
        sendToDevices(selection, CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Table);
        return;
    }
    // Ranked by the items' stacking values: the window item's own getPriority() answers
    // the stored priority of one device, which need not be this device's nor the canvas's.
    QMap<DeviceBaseInfo, QMap<double, int>> order;
    // The inner map is keyed by stacking value and QMap keeps its keys sorted, so its values are
    // the device's window numbers from the lowest to the highest. The numbers are those of that
    // device, which lets them be compared with its stored records.
    for (WindowItem *w : windows)
        for (const DeviceBaseInfo &device : w->windowModel()->getDeviceBaseList())
            order[device].insert(static_cast<const Programming::IGraphicsItem *>(w)->getPriority(),
                                 w->windowModel()->getDeviceWindowNum(device));
    QList<DeviceBaseInfo> changed;
    for (DeviceBaseInfo device : selection) {
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
        if (!data || order.value(device).isEmpty())
            continue;
        // The position in this list is the new priority. Stacking values 0.5 for window 7 and 1.2
        // for window 3 give the list 7, 3, so window 7 gets priority 0 and window 3 priority 1.
        const QList<int> numbers = order.value(device).values();
        QList<StateModel::StitchingWindow> stored;
        data->getWindowsList(stored);
        // Loops over a copy of the list, because the body removes and adds records in the scene
        // data itself.
        for (StateModel::StitchingWindow record : stored) {
            const int rank = numbers.indexOf(record.getWindowNum());
            if (rank == record.getWindowPriority())
                continue;
            // The rank is -1 for a stored window that has no item on the canvas. Such a record
            // keeps the priority it has instead of taking the -1.
            if (rank >= 0)
                record.setWindowPriority(rank);
            data->removeStitchWindow(record);
            data->addStitchWindowInfo(record);
            if (!changed.contains(device))
                changed.append(device);
        }
    }
    scenes->updateWindowPriority(selection, m_presetIndex);
    // Just the devices with a rewritten record get the table; members whose order was already
    // right are not written to again.
    sendToDevices(changed, CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Table);
}

// Stores the window's picture settings per device and sends them with one key. As with the crop,
// records are changed first and put back if the write is refused, and the model gets its earlier
// settings back as well.
void WindowItemManager::slot_windowImageQualityChanged(Programming::IGraphicsItem *item)
{
    qDebug() << "********************slot_windowImageQualityChanged";
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    WindowModel *model = window->windowModel();
    QList<DeviceBaseInfo> left;
    const QList<DeviceBaseInfo> devices = membersHoldingInput(model, model->getDeviceBaseList(), left);
    // What the devices hold, for a write they refuse.
    HeldRecords held;
    std::unique_ptr<StateModel::ImageQualityAdjustment> before;
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
        if (!data)
            continue;
        held.keep(data);
        const int number = controls()->getSigCurSelDevice().size() > 1 ? windowNumberOn(window, device) : item->getItemId();
        QList<StateModel::WindowImageQualityData> stored;
        data->getWindowsQuality(stored);
        // Looks up the settings held before the edit, taken from the first device that has an
        // entry for this window. This must happen before the new entry is added below, or the
        // fallback would be the value just refused.
        for (const StateModel::WindowImageQualityData &entry : stored) {
            if (!before && entry.getWindowsNo() == number) {
                before = std::make_unique<StateModel::ImageQualityAdjustment>();
                entry.getImageQuality(*before);
            }
        }
        // A copy of the model's settings carries the device's window number, so one edit can be
        // stored under different numbers without changing the model.
        StateModel::WindowImageQualityData quality = *model->getWindowImageQualityData();
        quality.setWindowsNo(number);
        data->addStitchWindowQualityInfo(quality);
        data->setWindowImageQualityNo(number);
    }
    const bool taken = sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW_IMAGE_QUALITY, CommandKeys::Any);
    reportLeftOut(left);
    if (!taken) {
        // Refused: the records and the window keep the quality the devices still show.
        held.restore();
        if (before)
            model->setImageQuality(*before);
    }
}

// Brings one device's stored record in line with the window on the canvas: its place as that
// device counts it, its input, its shape flag and, in a group, the device's own window number. It
// sends nothing, so the caller decides whether and with which key to write.
void WindowItemManager::refreshWindowRecord(WindowItem *window, const DeviceBaseInfo &device, DeviceScenesData *data)
{
    WindowModel *model = window->windowModel();
    StateModel::StitchingWindow record = *model->getStitchWindowInfo();
    record.setLocation(m_placement.recordPlace(device, window->scenePos()));
    model->setPos(window->scenePos());
    takeInput(record, model->getInputPropertyData(device).getInputInfo());
    // The flag is derived from the shape id, where -1 stands for no shape. An id of 0 therefore
    // counts as shaped.
    record.setIsShapedWindowEnable(record.getShapedWindowID() != -1);
    if (controls()->getSigCurSelDevice().size() > 1)
        record.setWindowNum(windowNumberOn(window, device));
    data->addStitchWindowInfo(record);
}

// The shape argument is merely logged. What gets stored comes from the window's own record, so
// that record must already hold the new shape id when this slot runs.
void WindowItemManager::slot_windowShapeChanged(Programming::IGraphicsItem *item, int shape)
{
    EditScope edit(this);
    qDebug() << "**********polygonId:" << shape << "**********************";
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    QList<DeviceBaseInfo> left;
    const QList<DeviceBaseInfo> devices =
        membersHoldingInput(window->windowModel(), window->windowModel()->getDeviceBaseList(), left);
    QList<DeviceScenesData *> scenes;
    // Leaves before any record is refreshed when the scene data cannot be had for all devices, so
    // the members do not end up with different shapes.
    if (!allSceneData(devices, scenes))
        return;
    for (int i = 0; i < devices.size(); ++i)
        refreshWindowRecord(window, devices.at(i), scenes.at(i));
    sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW_EX_INFO, CommandKeys::WindowExInfo::Whole);
    reportLeftOut(left);
}

// Takes the shape off every window other than the one given and refreshes their stored records.
// The method itself sends no key, so the changed records go out with a write made elsewhere.
void WindowItemManager::slot_resetShapeType(Programming::IGraphicsItem *item)
{
    for (Programming::IGraphicsItem *other : getItemListByType(kWindowKind)) {
        if (other == item)
            continue;
        qDebug() << "[lumeo]::WindowItemManager:slot_resetShapeType ";
        WindowItem *window = asWindow(other);
        if (!window)
            return;
        window->resetShapeType();
        QList<DeviceBaseInfo> left;
        const QList<DeviceBaseInfo> devices =
            membersHoldingInput(window->windowModel(), window->windowModel()->getDeviceBaseList(), left);
        QList<DeviceScenesData *> scenes;
        if (!allSceneData(devices, scenes))
            return;
        for (int i = 0; i < devices.size(); ++i)
            refreshWindowRecord(window, devices.at(i), scenes.at(i));
    }
    // Clone items have no record of their own to refresh here, so resetting the item is enough.
    for (int kind : {kCopyCloneKind, kMirrorCloneKind})
        for (Programming::IGraphicsItem *clone : getItemListByType(kind))
            if (auto *w = dynamic_cast<WindowItem *>(clone))
                w->resetShapeType();
}

// Hands each device just the rotation and the window number instead of a whole record, so place,
// size and priority stored there are not rewritten from the canvas.
void WindowItemManager::slot_windowFlipChanged(Programming::IGraphicsItem *item)
{
    EditScope edit(this);
    qDebug() << "********************slot_windowFlipChanged";
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    WindowModel *model = window->windowModel();
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
        if (!data)
            continue;
        const int number = controls()->getSigCurSelDevice().size() > 1 ? windowNumberOn(window, device) : item->getItemId();
        data->updateWindowWhirlType(model->getStitchWindowInfo()->getRotationEffect(), number);
        data->setWindowImageQualityNo(number);
    }
    sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Rotation);
}

// Differs from the other appearance edits in that the value travels inside the key. Since the key
// also names the window, a group whose members number the window differently needs more than one
// send.
void WindowItemManager::slot_windowTransparentChanged(Programming::IGraphicsItem *item)
{
    qDebug() << "********************slot_windowTransparentChanged";
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    WindowModel *model = window->windowModel();
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    const int transparency = model->getStitchWindowInfo()->getTransparentValue();
    QList<DeviceBaseInfo> sent;
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
        if (!data)
            continue;
        StateModel::StitchingWindow record = *model->getStitchWindowInfo();
        record.setWindowNum(windowNumberOn(window, device));
        data->addStitchWindowInfo(record);
    }
    // The key carries the window number, which may differ per spliced device.
    QMap<int, QList<DeviceBaseInfo>> byNumber;
    // Devices that share a window number are gathered so that they share one send. Members
    // numbering the window 2, 2 and 5 lead to two sends, the first for two devices.
    for (const DeviceBaseInfo &device : devices)
        byNumber[windowNumberOn(window, device)].append(device);
    // The window number fills the upper 16 bits and the transparency the lower 16. Window 3 with
    // transparency 128 gives 3 * 65536 + 128 = 196736. The mask keeps a negative or large value
    // from spilling into the window number, and unsigned arithmetic avoids signed overflow.
    for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it)
        sendToDevices(it.value(), CommonType::SYSMDL_DATA_TRANSPARENCY,
                      int(unsigned(it.key()) * 65536u + (unsigned(transparency) & 0xffffu)));
}

// The same model record is passed for every device, while the number argument selects the stored
// window it applies to. The key covers shadow and cut together, so it is also the one the matting
// slot sends.
void WindowItemManager::slot_windowShadowChanged(Programming::IGraphicsItem *item)
{
    qDebug() << "**********window shadow changed**********************";
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    WindowModel *model = window->windowModel();
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
        if (!data)
            continue;
        const int number = windowNumberOn(window, device);
        StateModel::StitchingWindow record = *model->getStitchWindowInfo();
        data->setWindowShadowInfo(record, number);
        data->setWindowImageQualityNo(number);
    }
    sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW_EX_INFO, CommandKeys::WindowExInfo::ShadowAndCut);
}

// Mask and mask switch are read from the model and are equal on all devices; the window number
// alone varies. The mask is stored in each device's scene before the single send.
void WindowItemManager::slot_WindowMaskRectfChanged(Programming::IGraphicsItem *item)
{
    EditScope edit(this);
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    WindowModel *model = window->windowModel();
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    const StateModel::StitchingWindow *record = model->getStitchWindowInfo();
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
        if (!data)
            continue;
        const int number = windowNumberOn(window, device);
        data->setWindowMaskInfo(record->getMask(), record->getMaskSwitch(), number);
        data->setWindowImageQualityNo(number);
    }
    sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Mask);
}

// Clones

WindowItem *WindowItemManager::createCloneItem(WindowItem *main, int cloneType, QPointF at, bool asStep, QSizeF size)
{
    // Sets up the clone completely before it is added to the canvas, then ties it to its main
    // window by signals. The caller chooses how it is added: as a step of its own, or directly
    // when an existing clone is merely drawn again.
    auto *clone = new WindowItem;
    clone->setWindowIndex(main->windowModel()->getStitchWindowInfo()->getWindowNum());
    clone->disableChangePriority(true);
    // Places the clone just under its main window, at 1.9999 for a main window at 2. The gap is
    // small so that it does not slip below windows the main one lies above.
    clone->setZValue(main->zValue() - 0.0001);
    clone->disableItem(true);
    clone->setWindowType(cloneType == 0 ? WindowItem::WINDOW_COPY : WindowItem::WINDOW_MIRROR);
    // A default-built QSizeF is invalid in Qt, so a caller without a size of its own gets the main
    // window's width and height.
    clone->setWidth(size.isValid() ? size.width() : main->getwidth());
    clone->setHeight(size.isValid() ? size.height() : main->getheight());
    clone->setPos(at);
    QList<QGraphicsItem *> deviceItems = main->getDeviceItemList();
    clone->setDeviceItemList(deviceItems);
    clone->setMainWindItem(main);
    if (asStep)
        emit signal_addItem(clone);
    else
        addWindowItemByUndo(clone, false);
    // A shape set before the clone existed emits no further signal, so it is copied once here.
    // Later shape changes arrive through the connections below.
    if (main->windowModel()->getStitchWindowInfo()->getIsShapedWindowEnable()) {
        clone->setShapeImage(main->windowModel()->getStitchWindowInfo()->getShapedWindowID());
        clone->slot_changeWindowShapeImage(main->getWindowShapeImage());
    }
    if (isSupportAnyPositionWindow())
        clone->updateValidReginPoly();
    // Closing the clone itself goes to the manager, while everything else runs from the main
    // window to the clone: rectangle, stacking, lock, shape and closing. Two signals of the main
    // window close the clone, one for ending the clone alone and one for closing the window. Qt
    // drops these connections when either item is destroyed.
    connect(clone, &WindowItem::signal_closeItem, this, &WindowItemManager::slot_closeCurrentItem);
    connect(main, &Programming::IGraphicsItem::signal_itemRectfChanged, clone,
            &WindowItem::slot_changeCloneWindowRectbyItemWithouSend);
    connect(main, &WindowItem::signal_ClosedcloneWindow, clone, &WindowItem::slot_closeCloneItem);
    connect(main, &WindowItem::signal_closeItem, clone, &WindowItem::slot_closeCloneItem);
    connect(main, &WindowItem::signal_windowZValueChanged, clone, &WindowItem::slot_SourceWindowZValueChanged);
    connect(main, &WindowItem::signal_CloneWindowRectChanged, clone, &WindowItem::slot_ChangeCloneWindowRectbyItem);
    connect(main, &WindowItem::signal_lockItemChanged, clone, &WindowItem::slot_lockCloneWindow);
    connect(main, &WindowItem::signal_windowShapeChanged, clone, &WindowItem::slot_changeCloneWindowShape);
    connect(main, &WindowItem::signal_windowShapeImageChanged, clone, &WindowItem::slot_changeWindowShapeImage);
    return clone;
}

// Returns false when no place was found, and the caller must then not use x. A function set
// through setCloneStartXSource replaces the built-in search entirely rather than adding to it.
bool WindowItemManager::computeCloneStartX(WindowItem *item, double &x)
{
    if (m_cloneStartX)
        return m_cloneStartX(item, x);
    return getCloneWindowStartX(item, x);
}

// Passing an empty function brings back the built-in search, since computeCloneStartX tests it
// before each call.
void WindowItemManager::setCloneStartXSource(std::function<bool(WindowItem *, double &)> source)
{
    m_cloneStartX = std::move(source);
}

// Switches a window's clone on or off. Switching on passes two checks, the clone count and a free
// place, and both come before any record is added. Either way a single clone key goes to all
// devices of the window at the end.
void WindowItemManager::slot_CloneWindowTypeChanged(Programming::IGraphicsItem *item)
{
    EditScope edit(this);
    qDebug() << "[lumeo]:WindowItemManager::slot_windowCopyChanged---";
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    const QList<DeviceBaseInfo> group = book()->getCurSelDevice()->getDeviceData().values();
    if (group.isEmpty())
        return;
    WindowModel *model = window->windowModel();
    DeviceCapability *capability = book()->getDeviceXmlConfigInfo(group.first());
    // Falls back to 0 without a capability entry or window properties. As the count is tested with
    // >=, a limit of 0 refuses each clone, while switching one off still works.
    const int limit = capability && capability->getWindowProperty() ? capability->getWindowProperty()->getWindowCountOfClone() : 0;
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    QList<DeviceScenesData *> scenes;
    // Null entries are kept, so that scenes and devices share the same index; each later use has
    // to test its entry.
    for (DeviceBaseInfo device : devices)
        scenes.append(getCurDeviceSceneData(device, m_presetIndex, canvasMode()));
    // A refused change has already closed the old clone item: the window keeps no clone,
    // and neither do the scene data and the devices.
    const auto refuse = [&](const char *text) {
        // Clears the model and the stored records together, so that no side goes on holding a
        // clone the canvas does not show. The key is sent just when a record was really removed,
        // which spares the devices a write for a clone they never had.
        model->setWindowCloneInfo(nullptr);
        bool held = false;
        for (int i = 0; i < devices.size(); ++i) {
            const int own = windowNumberOn(window, devices.at(i));
            if (scenes.at(i) && scenes.at(i)->getWindowCloneEnable(own)) {
                scenes.at(i)->removeWindowCloneInfo(own);
                held = true;
            }
        }
        if (held)
            sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW_CLONE, CommandKeys::Any);
        showInformation(QCoreApplication::translate("StageDeskTranslate", text));
    };
    if (model->getWindowCloneEnable() && getCloneWindowCount() >= limit) {
        refuse(QT_TRANSLATE_NOOP("StageDeskTranslate", "The maximum number of clone windows has been reached!"));
        return;
    }
    const int n = model->getStitchWindowInfo()->getWindowNum();
    if (model->getWindowCloneEnable()) {
        double x = 0;
        if (!computeCloneStartX(window, x)) {
            refuse(QT_TRANSLATE_NOOP("StageDeskTranslate", "There is no room for the clone of this window!"));
            return;
        }
        // The clone takes its height, width and vertical place from the window, and only its
        // horizontal place is computed. This record carries the window's main number; each device
        // gets a copy with its own.
        StateModel::WindowCloneInfo record;
        record.setOrgWindowId(n);
        record.setCloneType(int(model->getCloneType()));
        record.setPriority(model->getStitchWindowInfo()->getWindowPriority());
        record.setStartX(int(x));
        record.setStartY(int(window->scenePos().y()));
        record.setWidth(int(window->getwidth()));
        record.setHeight(int(window->getheight()));
        for (int i = 0; i < devices.size(); ++i) {
            if (!scenes.at(i))
                continue;
            StateModel::WindowCloneInfo own = record;
            own.setOrgWindowId(windowNumberOn(window, devices.at(i)));
            // Any earlier clone record of the window goes first, so changing from one clone type
            // to the other leaves just the new record.
            scenes.at(i)->removeWindowCloneInfo(own.orgWindowId());
            scenes.at(i)->addWindowCloneInfo(own);
        }
        model->setWindowCloneInfo(&record);
        // One clone item per window, however many devices it spans.
        createCloneItem(window, record.cloneType(), QPointF(int(x), record.startY()), true);
    } else {
        for (int i = 0; i < devices.size(); ++i)
            if (scenes.at(i))
                scenes.at(i)->removeWindowCloneInfo(windowNumberOn(window, devices.at(i)));
    }
    sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW_CLONE, CommandKeys::Any);
}

// Stores the clone's new rectangle after its window was moved or resized. Calls with send off and
// calls for clone items are ignored, so it is the main window that writes the record for both.
void WindowItemManager::slot_CloneWindowRectChanged(Programming::IGraphicsItem *item, bool send)
{
    EditScope edit(this);
    qDebug() << "[lumeo]::WindowItemManager::slot_CloneWindowRectChanged" << (send ? "true" : "false");
    WindowItem *window = asWindow(item);
    if (!send || !window || window->getWindowType() != WindowItem::WINDOW_NORMAL)
        return;
    WindowModel *model = window->windowModel();
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    // Collected first and written in a second loop. If one of the devices has no clone for this
    // window, the slot returns before any record was changed, so the members do not end up with
    // differing clones.
    QList<QPair<DeviceScenesData *, int>> targets;
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
        if (!data)
            continue;
        const int n = windowNumberOn(window, device);
        if (!data->getWindowCloneEnable(n))
            return;
        targets.append({data, n});
    }
    for (const auto &target : targets) {
        StateModel::WindowCloneInfo record;
        record.setOrgWindowId(target.second);
        record.setCloneType(int(model->getCloneType()));
        record.setPriority(model->getStitchWindowInfo()->getWindowPriority());
        record.setStartX(model->getCloneStartX());
        record.setStartY(int(window->scenePos().y()));
        record.setWidth(int(window->getwidth()));
        record.setHeight(int(window->getheight()));
        target.first->addWindowCloneInfo(record);
    }
    sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW_CLONE, CommandKeys::Any);
}

// Draws the clone of a window whose model already says it has one. It sends nothing and adds the
// item without a step of its own. The stored place is first checked against the device type's
// rules; types without a rule here are accepted as they are.
void WindowItemManager::slot_AddCloneWindow(WindowItem *main)
{
    WindowModel *model = main ? main->windowModel() : nullptr;
    const QList<DeviceBaseInfo> group = book()->getCurSelDevice()->getDeviceData().values();
    if (!model || !model->getWindowCloneEnable() || group.isEmpty())
        return;
    const DeviceBaseInfo device = group.first();
    const int x = model->getCloneStartX();
    const int X = model->getPos().x();
    const int W = int(model->getWidth());
    const int type = int(model->getCloneType());
    bool fits = true;
    // A clone of type 1 must lie entirely left of its window, another type must start at or right
    // of the window's left edge. With the window at 1920 and 960 wide, a type 1 clone at 960 ends
    // at 1920 and fits, while one at 961 does not. Without window properties no place counts as
    // fitting.
    if (book()->isDeviceKovra(device)) {
        DeviceCapability *capability = book()->getDeviceXmlConfigInfo(device);
        windowProperty *w = capability ? capability->getWindowProperty() : nullptr;
        if (!w)
            fits = false;
        else if (type == 1)
            fits = x >= w->getWindowLeftX() && x + W <= X;
        else
            fits = x >= X && x + W <= w->getWindowRightX() + w->getWindowMaxWidth();
    } else if (book()->isDeviceBY5(device)) {
        StateModel::DeviceControlData *control = controls()->findDeviceControlData(device);
        if (!control)
            return;
        // Type 1 is not accepted on this device type at all. For the others, window and clone must
        // each cover two or more device ids and the clone's must follow the window's: 1,2 and 3,4
        // fit, 1,2 and 2,3 do not. The size tests come first in the condition, so last() and
        // first() are not called on an empty list.
        if (type == 1) {
            fits = false;
        } else {
            const QSize size(int(main->getwidth()), int(main->getheight()));
            const QList<int> own = control->getItemContainDeviceID(main->scenePos(), size, false);
            const QList<int> cloneAt = control->getItemContainDeviceID(QPointF(x, main->scenePos().y()), size, true);
            fits = x >= X && x + W <= control->getDeviceMaxRect().width() && own.size() >= 2 && cloneAt.size() >= 2
                   && own.last() < cloneAt.first();
        }
    }
    if (!fits) {
        main->setCloneWindowType(3);
        return;
    }
    // Drawn as the devices hold the clone: where a device refused a clone table but took
    // the window's, the clone keeps the place and size it holds.
    const StateModel::WindowCloneInfo *held = model->getWindowCloneInfo();
    // Both sides must be positive for the held record to count. Otherwise the clone takes the
    // window's vertical place, and the invalid size makes createCloneItem use the window's own.
    const bool sized = held && held->width() > 0 && held->height() > 0;
    createCloneItem(main, type, QPointF(x, sized ? held->startY() : model->getPos().y()), false,
                    sized ? QSizeF(held->width(), held->height()) : QSizeF());
}

// Matting

void WindowItemManager::slot_cutValueChange(Programming::IGraphicsItem *item)
{
    // Stores the window's keying values, switches keying off on the others and sends one key.
    // m_cutBackground tells whether the call came through slot_cutBkgValueChange; it holds for one
    // call, so each way out sets it back to false.
    WindowItem *window = asWindow(item);
    if (!window) {
        m_cutBackground = false;
        return;
    }
    WindowModel *model = window->windowModel();
    StateModel::StitchingWindow record = *model->getStitchWindowInfo();
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode());
        if (!data)
            continue;
        data->setWindowCutInfo(record, windowNumberOn(window, device));
        data->setWindowImageQualityNo(item->getItemId());
        // When keying goes off, the canvas windows are brought in line from the list just written,
        // and the controls are told to refresh. The enabled case does its own update further down,
        // after the other windows were changed.
        if (!record.getCutEnable()) {
            QList<StateModel::StitchingWindow> windows;
            data->getWindowsList(windows);
            updateCutInfo(windows);
            emit signal_updateCutUI();
        }
    }
    if (record.getCutEnable() && !devices.isEmpty()) {
        // At most one window of a device keys: every other window of the first device
        // is switched off.
        DeviceBaseInfo first = devices.first();
        DeviceScenesData *data = getCurDeviceSceneData(first, m_presetIndex, canvasMode());
        if (!data) {
            m_cutBackground = false;
            return;
        }
        const int n = windowNumberOn(window, first);
        QList<StateModel::StitchingWindow> stored;
        data->getWindowsList(stored);
        for (StateModel::StitchingWindow other : stored) {
            // Other windows lose keying and get the threshold values 20 and 2000. The window being
            // edited was stored by the loop above and is written back as it stands.
            if (other.getWindowNum() != n) {
                other.setCutEnable(false);
                other.setBkgThreshold(20);
                other.setForeBkgThreshold(2000);
            }
            data->setWindowCutInfo(other, other.getWindowNum());
        }
        // Read again after the writes, because the first list holds copies from before the others
        // were switched off.
        QList<StateModel::StitchingWindow> windows;
        data->getWindowsList(windows);
        updateCutInfo(windows);
    }
    auto *results = StateModel::ResultModel::getInstance();
    // Three cases: keying off removes the listener, keying on adds it, and keying on through the
    // background slot leaves the connections as they are. In that last case no colour is taken on
    // account of this call.
    if (!record.getCutEnable())
        disconnect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
                   &WindowItemManager::slot_CompleteWrtieTakeColor);
    else if (!m_cutBackground)
        // The key colour is taken after the write's result; armed right before the send.
        connect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
                &WindowItemManager::slot_CompleteWrtieTakeColor);
    sendToDevices(devices, CommonType::SYSMDL_DATA_WINDOW_EX_INFO, CommandKeys::WindowExInfo::ShadowAndCut);
    m_cutBackground = false;
}

// Stores the changed values and updates the canvas, then reuses slot_cutValueChange for the rest,
// including the send.
void WindowItemManager::slot_cutBkgValueChange(Programming::IGraphicsItem *item)
{
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    WindowModel *model = window->windowModel();
    StateModel::StitchingWindow record = *model->getStitchWindowInfo();
    for (DeviceBaseInfo device : model->getDeviceBaseList()) {
        if (DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, canvasMode())) {
            data->setWindowCutInfo(record, windowNumberOn(window, device));
            QList<StateModel::StitchingWindow> windows;
            data->getWindowsList(windows);
            updateCutInfo(windows);
        }
    }
    // Has to be set before the call, which reads it to skip arming the colour listener and clears
    // it again on the way out.
    m_cutBackground = true;
    slot_cutValueChange(item);
}

// Makes a window the background or ends that state, depending on the value already set in its
// record. The record is thus changed by the sender before this slot runs.
void WindowItemManager::slot_setWinBkg(Programming::IGraphicsItem *item)
{
    WindowItem *window = asWindow(item);
    if (!window)
        return;
    // Any value other than kBackgroundWindow means the state was taken away, so the window is
    // reset and nothing else on the canvas is touched.
    if (window->windowModel()->getStitchWindowInfo()->getBkgEnable() != WindowItem::kBackgroundWindow) {
        resetWindow4Bkg(window);
        return;
    }
    // Existing items of the background kind are closed first, so they do not stay beside the
    // window that now takes that role.
    if (!getItemListByType(kBkgKind).empty())
        slot_closeAllOsdItem(4);
    // At most one background window at a time.
    for (Programming::IGraphicsItem *other : getItemListByType(kWindowKind)) {
        WindowItem *w = asWindow(other);
        if (w && w != window && w->windowModel()->getStitchWindowInfo()->getBkgEnable() == WindowItem::kBackgroundWindow)
            resetWindow4Bkg(w);
    }
    // Comes last, after the earlier background window was reset, so that two windows are not set
    // up as background at the same time.
    setWindow4Bkg(window);
}
