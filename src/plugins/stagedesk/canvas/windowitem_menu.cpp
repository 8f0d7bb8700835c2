// The window's context menu: source switching within the device family's limits,
// stacking, lock and close; and the small lock, stacking and play slots.
#include "windowitem.h"

#include "windowitemmanager.h"
#include "windowmodel.h"

#include <capabilityproperties.h>
#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <iconfigure.h>
#include <orincurrencycommonforlumeo.h>
#include <scenesdatamodel.h>

#include <QActionGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QIcon>
#include <QMap>
#include <QMenu>
#include <QMetaType>

#include <algorithm>
#include <set>

using StateModel::DeviceBaseInfo;

namespace {

const int kIdentificationType = qRegisterMetaType<WindowItem::Identification>("WindowItem::Identification");

StateModel::DeviceBookModel *book()
{
    return StateModel::DeviceBookModel::getInstance();
}

StateModel::DeviceControlDataModel *controls()
{
    return StateModel::DeviceControlDataModel::getInstance();
}

// Looks the text up when it is called. The callers wrap their literals in QT_TRANSLATE_NOOP
// because the translation tools cannot collect a text that reaches translate() through a variable.
QString menuText(const char *text)
{
    return QCoreApplication::translate("WindowWidgetTranslate", text);
}

// The callers here read 1 as dual link, 2 as 4K and other values as single link.
int linkClass(const StateModel::InputInfo &input)
{
    return OrinCurrencyCommonForLumeo::IsSLOrDLOr4KSourceType(input.getInputSourceType());
}

// D for dual link (also an external source set to dual link), K for 4K, S otherwise.
char classLetter(const StateModel::InputInfo &input)
{
    // Dual link is tested first, so an external source of class 2 that is also set to dual link
    // gives D and not K.
    const int cls = linkClass(input);
    if (cls == 1 || (input.getIsExternalSource() && input.getISingleDuilnk() != 0))
        return 'D';
    return cls == 2 ? 'K' : 'S';
}

// Missing capability data or window properties give false, so such a device gets no extra count in
// slot_selectInputInfo().
bool weighsAClassDouble(const DeviceBaseInfo &device)
{
    DeviceCapability *capability = book()->getDeviceXmlConfigInfo(device);
    windowProperty *w = capability ? capability->getWindowProperty() : nullptr;
    return w && w->getIsNeedRestrictAInputWindows() && !w->getIsRestrictAInputWindowCounts();
}

// The wider test of the two: a device that passes weighsAClassDouble() passes this one as well.
bool needsARestriction(const DeviceBaseInfo &device)
{
    DeviceCapability *capability = book()->getDeviceXmlConfigInfo(device);
    windowProperty *w = capability ? capability->getWindowProperty() : nullptr;
    return w && w->getIsNeedRestrictAInputWindows();
}

} // namespace

// The result is null for a clone whose main window is gone, so callers test it before use.
WindowItem *WindowItem::target()
{
    return isClone() ? m_mainWinItem.data() : this;
}

// The menu is created without a parent and belongs to the caller, which has to delete it;
// contextMenuEvent() does so after exec(). Submenus and actions are children of the menu and go
// with it.
QMenu *WindowItem::buildContextMenu()
{
    Q_UNUSED(kIdentificationType);
    auto *menu = new QMenu;
    menu->setProperty("isLumeo", true);
    menu->setProperty("isWindowMenu", true);
    // Opened before a window write, its choice waits while the write is awaited.
    menu->setProperty(IConfigure::WaitsForWindowWrites, true);
    // A locked window offers nothing but unlocking. Returning here keeps source switching,
    // stacking and closing out of its menu.
    if (getLocked()) {
        QObject::connect(menu->addAction(menuText(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "unlocked"))),
                         &QAction::triggered, this, &WindowItem::slot_lockItem);
        return menu;
    }
    QMenu *sources = menu->addMenu(menuText(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "SourceSwitch")));
    sources->setProperty("isLumeo", true);
    sources->setProperty("isWindowSecondMenu", true);
    creatSourceSwitchMenu(sources);
    WindowModel *model = windowModel();
    // A background window gets no stacking entries; the rest of the menu is the same for it.
    const bool background = model && model->getStitchWindowInfo()->getBkgEnable() == kBackgroundWindow;
    // Bypass greys out stacking and closing but leaves the lock entry usable.
    const bool editable = !isByPass();
    if (!background) {
        const std::pair<const char *, void (WindowItem::*)()> stacking[] = {
            {QT_TRANSLATE_NOOP("WindowWidgetTranslate", "top"), &WindowItem::slot_setTop},
            {QT_TRANSLATE_NOOP("WindowWidgetTranslate", "bottom"), &WindowItem::slot_setBottom},
            {QT_TRANSLATE_NOOP("WindowWidgetTranslate", "up"), &WindowItem::slot_setUp},
            {QT_TRANSLATE_NOOP("WindowWidgetTranslate", "down"), &WindowItem::slot_setDown}};
        for (const auto &entry : stacking) {
            QAction *action = menu->addAction(menuText(entry.first));
            action->setEnabled(editable);
            QObject::connect(action, &QAction::triggered, this, entry.second);
        }
    }
    QObject::connect(menu->addAction(menuText(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "locked"))),
                     &QAction::triggered, this, &WindowItem::slot_lockItem);
    QAction *close = menu->addAction(menuText(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "CloseCurrentWindow")));
    close->setEnabled(editable);
    QObject::connect(close, &QAction::triggered, this, &WindowItem::slot_closeItem);
    QAction *closeAll = menu->addAction(menuText(QT_TRANSLATE_NOOP("WindowWidgetTranslate", "CloseAllWindow")));
    closeAll->setEnabled(editable);
    QObject::connect(closeAll, &QAction::triggered, this, &WindowItem::slot_closeAllWindow);
    return menu;
}

void WindowItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // A click on an unselected window makes it the sole selection. A window that is already
    // selected keeps the others selected with it.
    if (!isSelected()) {
        if (scene())
            scene()->clearSelection();
        setSelected(true);
    }
    const QPoint at = QCursor::pos();
    QMenu *menu = buildContextMenu();
    // exec() runs its own event loop, and the chosen action's slot is called before it returns.
    // The slots read the action through sender(), so the menu may be deleted after this call but
    // not earlier.
    menu->exec(at);
    delete menu;
    event->accept();
}

void WindowItem::creatSourceSwitchMenu(QMenu *menu)
{
    const QIcon check(QStringLiteral(":/resource/Images/checkbox/btn_form_chackbox_check_2x.png"));
    // For a clone the entries describe the main window's input. The slot is connected to the clone
    // itself and looks up the main window again.
    WindowItem *owner = target();
    WindowModel *model = owner ? owner->windowModel() : nullptr;
    if (!model || model->getDeviceBaseList().isEmpty())
        return;
    // The list is built from the first device. On a choice, slot_selectInputInfo() looks for the
    // same type, number and group on the window's other devices.
    DeviceBaseInfo first = model->getDeviceBaseList().first();
    auto *group = new QActionGroup(menu);
    StateModel::DeviceControlData *control = controls()->findDeviceControlData(first);
    if (!control)
        return;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    auto *b = book();
    std::set<int> hiddenGroups;
    // On these device families a single input set to dual link is enough to hide groups. An
    // external source with attribute group 3 then removes the inputs whose own group number is 3
    // from the menu.
    if ((b->isDeviceZW38(first) || b->isDevice4KQuarn(first) || b->isDeviceKovraKi(first))
        && std::any_of(inputs.begin(), inputs.end(),
                       [](const StateModel::InputPropertyData &r) { return r.getInputInfo().getISingleDuilnk() != 0; })) {
        for (const StateModel::InputPropertyData &r : inputs)
            if (r.getInputInfo().getIsExternalSource())
                hiddenGroups.insert(r.getInputInfo().getIsExternalAttributeGroupNo());
    }
    // At most one of these two flags is true, and both are false for other families, so an input
    // meets either the newer BY5 rules, the older ones or neither.
    const bool by5New = b->isDeviceBY5(first) && b->isProtocol2_3(first);
    const bool by5Old = b->isDeviceBY5(first) && !b->isProtocol2_3(first);
    WindowItemManager *manager = owner->windowManager();
    // The input before the switch. The A-class test below needs it to tell a replacement from an
    // additional A-class window.
    StateModel::InputInfo current = model->getInputPropertyData(first).getInputInfo();
    bool checked = false;
    for (StateModel::InputPropertyData record : inputs) {
        StateModel::InputInfo input = record.getInputInfo();
        // Inputs of type 255 are listed for BY5 devices with the newer protocol and left out for
        // the others.
        if (input.getInputSourceType() == 255 && !by5New)
            continue;
        if (hiddenGroups.count(input.getGroupNo()))
            continue;
        auto *action = new QAction(input.getName(), menu);
        action->setCheckable(true);
        // The slot finds the input again by source type, number and group, so these three fields
        // must be filled exactly as the record has them. The device fields are not read there.
        Identification id;
        id.connectID = quint8(first.getConnectID());
        id.inputSourceType = input.getInputSourceType();
        id.inputSourceNo = input.getInputSourceNo();
        id.groupNo = input.getGroupNo();
        id.devModelID = first.getDevModelID();
        id.commPortName = first.getCommPortName();
        id.protolVersion = first.getProtolVersion();
        action->setData(QVariant::fromValue(id));
        QObject::connect(action, &QAction::triggered, this, &WindowItem::slot_selectInputInfo);
        // The mark goes to the first matching record. The action group is exclusive, so a second
        // checked entry would take the check away from the first.
        if (!checked && owner->isDeviceSourceChecked(first, record)) {
            action->setIcon(check);
            action->setChecked(true);
            checked = true;
        }
        // The tests below can turn the entry off but not on again, so one failing rule is enough
        // whatever their order.
        bool enabled = true;
        const bool aClass = input.bIsASignal();
        // BY5 devices skip this block because their limits depend on the mix of window classes,
        // which is tested further down.
        if (needsARestriction(first) && aClass && !b->isDeviceBY5(first)) {
            // A window already showing an A-class input swaps one for another and needs no further
            // room.
            if (!current.bIsASignal() && !owner->canCreateAInputWindow())
                enabled = false;
            const bool wf900 = b->isDeviceWF900(first) || b->isDeviceWF500(first) || b->isDeviceWF300(first)
                               || b->isDeviceBQF500(first) || b->isDeviceBQF300(first);
            // On these families an A-class input is also barred when one of the window's devices
            // has a picture-in-picture window, or when the first device reports device model 1.
            if (wf900) {
                bool pip = false;
                for (const DeviceBaseInfo &d : model->getDeviceBaseList()) {
                    StateModel::DeviceControlData *c = controls()->findDeviceControlData(d);
                    if (c && c->getPIPWindow())
                        pip = true;
                }
                StateModel::GlobalInfo global;
                control->getGlobalInfo(global);
                if (pip || int(global.getDeviceModel()) == 1)
                    enabled = false;
            }
        }
        if (by5New && (!owner->canSwitchNewSignal(first, input) || owner->isPvmAndPgmRu4SlCountMoreThanSix(first, input)))
            enabled = false;
        if (by5Old && !owner->canSwitch2DpSignal(first, input))
            enabled = false;
        if (b->isDeviceZW38(first) && manager) {
            const int type = input.getInputSourceType();
            // The first rule needs at least two windows: DVIMOSIC then bars type 18 and OPTMOSIC
            // bars type 14. The second rule bars type 14 whatever the number of windows.
            if (manager->getItemListByType(WindowItemManager::kWindowKind).size() >= 2
                && ((manager->getIsHasDVIMOSIC() && type == 18) || (manager->getIsHasOPTMOSIC() && type == 14)))
                enabled = false;
            if (manager->getIsHasOPTMOSICBySourceSyc() && type == 14)
                enabled = false;
        }
        action->setEnabled(enabled);
        group->addAction(action);
        menu->addAction(action);
    }
}

// Takes this window's own input out of the device's counts, then looks up whether one more input
// of the new class fits beside the rest. Without a manager there are no counts to test and the
// switch is allowed.
bool WindowItem::canSwitchNewSignal(DeviceBaseInfo &device, const StateModel::InputInfo &newSource)
{
    WindowItem *owner = target();
    WindowItemManager *manager = owner ? owner->windowManager() : nullptr;
    if (!manager)
        return true;
    int k = 0, d = 0, s = 0;
    manager->getNewBY5currentSignalCount(device, k, d, s);
    if (WindowModel *model = owner->windowModel()) {
        const char own = classLetter(model->getInputPropertyData(device).getInputInfo());
        int &count = own == 'D' ? d : own == 'K' ? k : s;
        // The window gives up its present input, so that input must not count against the new one.
        // The lower bound of zero covers a window the manager has not counted.
        count = std::max(0, count - 1);
    }
    // A row holds an exact number of D windows and an exclusive upper limit for S windows. With d
    // = 2 the row {2, 4} accepts s = 3 and refuses s = 4.
    const auto any = [d, s](std::initializer_list<std::pair<int, int>> rows) {
        for (const auto &row : rows)
            if (d == row.first && s < row.second)
                return true;
        return false;
    };
    switch (classLetter(newSource)) {
    // One remaining 4K window lowers the limits. With d = 1 and s = 4 a further dual-link window
    // is refused when k is 1, since 4 < 4 fails, but accepted when k is 0, since 4 < 6 holds.
    case 'D':
        return k == 1 ? any({{2, 2}, {1, 4}, {0, 6}}) : any({{3, 2}, {2, 4}, {1, 6}, {0, 7}});
    case 'K':
        // A 4K input needs k to be 0, so a second one beside an existing 4K window is refused.
        return k == 0 && any({{3, 2}, {2, 4}, {1, 6}, {0, 7}});
    // Single link has one more case, the full set of D windows with no S window yet: d = 4 and s =
    // 0 passes, d = 4 and s = 1 does not.
    default:
        if (k == 1)
            return (d == 3 && s == 0) || any({{2, 3}, {1, 5}, {0, 6}});
        return (d == 4 && s == 0) || any({{3, 3}, {2, 5}, {1, 6}, {0, 7}});
    }
}

// Adds up the weights of the different external inputs shown on the PVW and PGM presets together
// with the new source, and reports whether the sum passes 6. If a preset or the control data is
// missing the answer is false and the entry stays enabled.
bool WindowItem::isPvmAndPgmRu4SlCountMoreThanSix(DeviceBaseInfo &device, const StateModel::InputInfo &newSource)
{
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    StateModel::DeviceScenesData *pvw = scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PVW);
    StateModel::DeviceScenesData *pgm = scenes->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, device, PRESET_EDIT_PGM);
    StateModel::DeviceControlData *control = controls()->findDeviceControlData(device);
    if (!pvw || !pgm || !control)
        return false;
    WindowItem *owner = target();
    WindowModel *model = owner ? owner->windowModel() : nullptr;
    const StateModel::InputInfo current = model ? model->getInputPropertyData(device).getInputInfo() : StateModel::InputInfo();
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    // Keyed by the input's own ordering, which compares the hardware group only: the
    // external sources of one group take one entry.
    QMap<StateModel::InputInfo, int> weights;
    int showingCurrent = 0;
    bool currentOnPgm = false;
    for (StateModel::DeviceScenesData *data : {pvw, pgm}) {
        QList<StateModel::StitchingWindow> layers;
        data->getWindowsList(layers);
        for (const StateModel::StitchingWindow &layer : layers) {
            // Layers that are switched off take no part in the sum.
            if (!layer.getSwitch())
                continue;
            if (layer.getInputSourceNo() == current.getInputSourceNo()
                && layer.getInputSourceType() == current.getInputSourceType()
                && layer.getHardGroupNo() == current.getGroupNo()) {
                // Counted over both presets, to learn later whether the current input would still
                // be in use after the switch.
                ++showingCurrent;
                if (data == pgm)
                    currentOnPgm = true;
            }
            for (const StateModel::InputPropertyData &record : inputs) {
                const StateModel::InputInfo input = record.getInputInfo();
                if (input.getInputSourceNo() != layer.getInputSourceNo()
                    || input.getInputSourceType() != layer.getInputSourceType() || input.getGroupNo() != layer.getHardGroupNo())
                    continue;
                // An input shown on several layers is weighed once: 2 for dual link or 4K, 1
                // otherwise.
                if (input.getIsExternalSource() && !weights.contains(input))
                    weights.insert(input, input.getISingleDuilnk() != 0 || linkClass(input) != 0 ? 2 : 1);
                break;
            }
        }
    }
    // The current input is freed by the switch if no more than one layer shows it and that layer
    // is not on PGM. Otherwise it stays in use and keeps its weight.
    if (showingCurrent <= 1 && !currentOnPgm)
        weights.remove(current);
    // An input already in the sum brings no further load, so choosing it is not refused here.
    if (weights.contains(newSource))
        return false;
    // A new source that is not external adds nothing. With weights 2, 2 and 1 in place, an
    // external dual-link source makes 7 and is over the limit, while a single-link one makes 6 and
    // still fits.
    int total = newSource.getIsExternalSource() ? (linkClass(newSource) != 0 ? 2 : 1) : 0;
    for (int weight : qAsConst(weights))
        total += weight;
    return total > 6;
}

// Limits inputs of type 7 and 8 on a device; other types pass. Nothing is refused while both
// counts are zero.
bool WindowItem::canSwitch2DpSignal(const DeviceBaseInfo &device, const StateModel::InputInfo &newSource)
{
    const QPair<int, int> counts = getDeviceDP1_1AndDP1_2WindowItemCount(device);
    const int p = counts.first, q = counts.second;
    if (p == 0 && q == 0)
        return true;
    const int type = newSource.getInputSourceType();
    if (type != 7 && type != 8)
        return true;
    WindowItem *owner = target();
    WindowModel *model = owner ? owner->windowModel() : nullptr;
    const int current = model ? model->getInputPropertyData(device).getInputInfo().getInputSourceType() : 0;
    // A window that already shows type 8 may change to either type, whatever the counts.
    if (current == 8)
        return true;
    // Type 7 may replace type 7. Otherwise it fits beside at most one window of the first count
    // with none of the second, or beside one of the second with none of the first. With p = 1 and
    // q = 1 it is refused.
    if (type == 7)
        return current == 7 || (p <= 1 && q == 0) || (p == 0 && q == 1);
    // Type 8 needs q to be 0. The limit for p is one higher when this window itself shows type 7:
    // p = 2 passes then and fails otherwise.
    return q == 0 && p < (current == 7 ? 3 : 2);
}

// Without a manager there is no count to respect, so the answer is yes.
bool WindowItem::canCreateAInputWindow()
{
    WindowItemManager *manager = windowManager();
    return manager ? manager->canCreateAInputWindow(this) : true;
}

// Without a manager both counts are zero, which canSwitch2DpSignal() takes as no limit.
QPair<int, int> WindowItem::getDeviceDP1_1AndDP1_2WindowItemCount(const DeviceBaseInfo &device)
{
    WindowItemManager *manager = windowManager();
    return manager ? manager->getDeviceDP1_1AndDP1_2WindowItemCount(device) : QPair<int, int>(0, 0);
}

// Gives each device of the window its own record of the chosen input. A device without control
// data or without a matching input keeps what it has.
void WindowItem::slot_selectInputInfo()
{
    const QList<DeviceBaseInfo> group = book()->getCurSelDevice()->getDeviceData().values();
    auto *action = qobject_cast<QAction *>(sender());
    WindowItem *owner = target();
    // Every member's switch is one edit, written once.
    WindowItemManager::EditScope edit(windowManager());
    WindowModel *model = owner ? owner->windowModel() : nullptr;
    if (group.isEmpty() || !action || !model)
        return;
    const Identification id = action->data().value<Identification>();
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    if (devices.isEmpty())
        return;
    DeviceBaseInfo first = devices.first();
    // Has to be read before the loop, which replaces the input in the model.
    const bool wasAClass = model->getInputPropertyData(first).getInputInfo().bIsASignal();
    bool switched = false;
    for (DeviceBaseInfo device : devices) {
        StateModel::DeviceControlData *control = controls()->findDeviceControlData(device);
        if (!control)
            continue;
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        for (StateModel::InputPropertyData record : inputs) {
            const StateModel::InputInfo input = record.getInputInfo();
            if (input.getInputSourceType() == id.inputSourceType && input.getInputSourceNo() == id.inputSourceNo
                && input.getGroupNo() == id.groupNo) {
                owner->setInputPropertyData(device, record, group.size() > 1);
                switched = true;
                break;
            }
        }
    }
    // Devices that weigh an A-class window double count one more while it shows one.
    const bool isAClass = model->getInputPropertyData(first).getInputInfo().bIsASignal();
    // Going from one A-class input to another changes no count, so the signal is sent just when
    // the first device's class has changed.
    if (switched && wasAClass != isAClass)
        for (const DeviceBaseInfo &device : devices)
            if (weighsAClassDouble(device))
                emit owner->signal_winSwitchSourceTypeWindowCountReduce(device, isAClass);
}

namespace {

// A missing or locked window is turned away before the edit scope opens, so a refused move starts
// no edit.
void moveInStack(WindowItem *window, Programming::IGraphicsItem::PRIORITY_TYPE type, WindowItemManager *windows)
{
    if (!window || window->getLocked())
        return;
    WindowItemManager::EditScope edit(windows);
    window->setPriority(type, true);
    window->update();
}

} // namespace

void WindowItem::slot_setTop()
{
    moveInStack(target(), PRIORITY_TOP, windowManager());
}

void WindowItem::slot_setUp()
{
    moveInStack(target(), PRIORITY_UP, windowManager());
}

void WindowItem::slot_setDown()
{
    moveInStack(target(), PRIORITY_DOWN, windowManager());
}

void WindowItem::slot_setBottom()
{
    moveInStack(target(), PRIORITY_BOTTOM, windowManager());
}

// Moves this very item, while the four menu slots above move the main window when called on a
// clone.
void WindowItem::slot_changedPriority(Programming::IGraphicsItem::PRIORITY_TYPE type)
{
    moveInStack(this, type, windowManager());
}

void WindowItem::slot_closeAllWindow()
{
    // The signal comes from the main window for a clone; a clone without one sends nothing.
    if (WindowItem *owner = target())
        emit owner->signal_closeAllWindow();
}

void WindowItem::slot_onLockItem(bool locked)
{
    setLocked(locked);
    WindowModel *model = windowModel();
    // The signal carries the lock state read back from the record after setLocked(), or the
    // requested state if there is no model.
    emit signal_lockItemChanged(this, model ? model->getStitchWindowInfo()->getLock() : locked);
    update();
}

// A locked window ignores the play commands. The number in the signal tells them apart: 0 here,
// then 2 for pause, 3 for next and 4 for last.
void WindowItem::slot_onPlay()
{
    if (!getLocked())
        emit signal_playInfoChanged(this, 0);
}

void WindowItem::slot_onPause()
{
    if (!getLocked())
        emit signal_playInfoChanged(this, 2);
}

void WindowItem::slot_onNext()
{
    if (!getLocked())
        emit signal_playInfoChanged(this, 3);
}

void WindowItem::slot_onLast()
{
    if (!getLocked())
        emit signal_playInfoChanged(this, 4);
}
