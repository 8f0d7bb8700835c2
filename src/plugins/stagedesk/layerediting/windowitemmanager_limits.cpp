// Window-opening limits per device family, the counts they use, and the PIP and MOSAIC
// state some of them keep.
#include "windowitemmanager.h"

#include "windowitem.h"
#include "windowmodel.h"

#include <capabilityproperties.h>
#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <igraphicsscene.h>
#include <orincurrencycommonforlumeo.h>
#include <scenesdatamodel.h>
#include <t3dinfo.h>

#include <QCoreApplication>

#include <algorithm>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

namespace {

// The static lives inside the function, so it is built on first use and one box is shared by every
// manager. Returning a reference lets the setter assign to it.
WindowItemManager::InformationBox &informationBox()
{
    static WindowItemManager::InformationBox box;
    return box;
}

StateModel::DeviceBookModel *book()
{
    return StateModel::DeviceBookModel::getInstance();
}

StateModel::DeviceControlDataModel *controls()
{
    return StateModel::DeviceControlDataModel::getInstance();
}

// Gives null both when the device has no capability entry and when the entry has no window
// property. Each helper below picks its own fallback for that case.
windowProperty *windowCapability(const DeviceBaseInfo &device)
{
    DeviceCapability *capability = book()->getDeviceXmlConfigInfo(device);
    return capability ? capability->getWindowProperty() : nullptr;
}

// A device without a window property gets a limit of 6 instead of being refused outright.
int windowLimit(const DeviceBaseInfo &device)
{
    windowProperty *w = windowCapability(device);
    return w ? w->getWindowCount() : 6;
}

// False when the device has no window property, so its A-class windows are then counted like
// ordinary ones.
bool needRestrictA(const DeviceBaseInfo &device)
{
    windowProperty *w = windowCapability(device);
    return w && w->getIsNeedRestrictAInputWindows();
}

bool restrictACount(const DeviceBaseInfo &device)
{
    windowProperty *w = windowCapability(device);
    return w && w->getIsRestrictAInputWindowCounts();
}

// The value is used as a number of windows, not as a yes or no: callers compare it with
// getAInputWindowCount(). Without a window property no A-class window is allowed.
int allowedA(const DeviceBaseInfo &device)
{
    windowProperty *w = windowCapability(device);
    return w ? w->getIsSupportAInputWindows() : 0;
}

bool isWF900Family(const DeviceBaseInfo &d)
{
    auto *b = book();
    return b->isDeviceWF900(d) || b->isDeviceWF500(d) || b->isDeviceWF300(d) || b->isDeviceBQF500(d)
           || b->isDeviceBQF300(d);
}

bool isSwitchEffectFamily(const DeviceBaseInfo &d)
{
    auto *b = book();
    return b->isDeviceW2270(d) || b->isDeviceWB21(d) || b->isDeviceW2170m(d) || isWF900Family(d);
}

// Items of the window kind that are not WindowItem objects are dropped, so callers need no null
// check on the entries. The list is rebuilt on each call.
QList<WindowItem *> windowItems(WindowItemManager *manager)
{
    QList<WindowItem *> items;
    for (Programming::IGraphicsItem *item : manager->getItemListByType(WindowItemManager::kWindowKind))
        if (auto *window = dynamic_cast<WindowItem *>(item))
            items.append(window);
    return items;
}

// A window without a model yields a default InputInfo, so counting loops still classify it instead
// of having to skip it.
StateModel::InputInfo inputOn(WindowItem *window, const DeviceBaseInfo &device)
{
    WindowModel *model = window->windowModel();
    return model ? model->getInputPropertyData(device).getInputInfo() : StateModel::InputInfo();
}

// Link class of an input: 2 4K, 1 dual link (also an external source set to dual
// link), 0 single link.
int linkClass(const StateModel::InputInfo &input)
{
    const int cls = OrinCurrencyCommonForLumeo::IsSLOrDLOr4KSourceType(input.getInputSourceType());
    // The dual test comes before the 4K one, so an external source set to dual link gives 1 even
    // if its type alone would give 2.
    if (cls == 1 || (input.getIsExternalSource() && input.getISingleDuilnk() != 0))
        return 1;
    return cls == 2 ? 2 : 0;
}

} // namespace

// Replaces the box for all managers. Setting an empty one turns the messages off, because
// showInformation() tests it before calling.
void WindowItemManager::setInformationBox(InformationBox box)
{
    informationBox() = std::move(box);
}

void WindowItemManager::showInformation(const QString &text)
{
    if (informationBox())
        informationBox()(QCoreApplication::translate("GlobalTranslate", "tip"), text,
                         QCoreApplication::translate("GlobalButtonTranslate", "ok"));
}

// Answers 0 when the window fits, 2 when the A-class quota is used up and 3 when the window limit
// is reached. Where A-class windows are restricted without a quota of their own, each weighs two.
// With a limit of 6 and a count of 5, an ordinary window fits (5 + 1 = 6) but an A-class one does
// not (5 + 2 = 7).
int WindowItemManager::canCreateWindow(const DeviceBaseInfo &device, bool aClass)
{
    int weight = 1;
    if (aClass && needRestrictA(device)) {
        if (restrictACount(device)) {
            // The overall limit is tested before the quota, so a device that has reached both
            // answers 3. Indexing the map also inserts a zero count for a device not seen before.
            if (m_windowCountMap[device] >= windowLimit(device))
                return 3;
            if (getAInputWindowCount(device) >= allowedA(device))
                return 2;
            return 0;
        }
        weight = 2;
    }
    return m_windowCountMap[device] + weight > windowLimit(device) ? 3 : 0;
}

// The window has to fit on each device. The first refusal is returned, so with different reasons
// on different devices the list order decides which code the caller sees. An empty list counts as
// full.
int WindowItemManager::canCreateWindow(const QList<DeviceBaseInfo> &devices, bool aClass)
{
    if (devices.isEmpty())
        return 3;
    for (const DeviceBaseInfo &device : devices)
        if (const int answer = canCreateWindow(device, aClass))
            return answer;
    return 0;
}

// The limit type is handed on as an int. Devices other than BY5 have no such check and get 0.
int WindowItemManager::canCreateWindowByCheckDPForBY5Device(const DeviceBaseInfo &device)
{
    return book()->isDeviceBY5(device) ? getDPWindowCountExceedLimitType(device) : 0;
}

// The per-interface and the overall limit share one text; types not tested here show nothing.
void WindowItemManager::showDPExceedLimitInfo(DPExceedLimitType type)
{
    if (type == DP_LIMIT || type == DP_ALL_LIMIT)
        showInformation(QCoreApplication::translate(
            "StageDeskTranslate", "The number of windows open on the DP interface has reached the upper limit!"));
    else if (type == DP12_LIMIT)
        showInformation(QCoreApplication::translate(
            "StageDeskTranslate", "The number of windows open on the DP1.2 interface has reached the upper limit!"));
}

// Matters only while the selected signal is of type 8. One open window of that type is then enough
// to answer true.
bool WindowItemManager::isExceedLimitDP12WindowCount(const DeviceBaseInfo &device)
{
    if (controls()->getCurSelSiganl().getInputSourceType() != EInputSourceType(8))
        return false;
    return getDeviceDP1_1AndDP1_2WindowItemCount(device).second > 0;
}

// Decides from the windows already open, without the new one, whether the selected signal still
// fits. The link class of that signal picks the table, and the number of open 4K windows picks the
// variant.
bool WindowItemManager::canNewBY5WindowOPenOrSwitchSignal(const DeviceBaseInfo &device)
{
    const int cls = linkClass(controls()->getCurSelSiganl());
    int k = 0, d = 0, s = 0;
    getNewBY5currentSignalCount(device, k, d, s);
    // A row is {dual windows, most single windows allowed beside them}. A dual count without a row
    // is refused. For a single link signal with no 4K window open, d = 2 passes with s = 4 but not
    // with s = 5.
    const auto within = [d, s](std::initializer_list<std::pair<int, int>> rows) {
        for (const auto &row : rows)
            if (d == row.first && s <= row.second)
                return true;
        return false;
    };
    if (cls == 0) {
        // An open 4K window uses up capacity, so its rows are tighter: with d = 1, four single
        // windows are accepted here, against five in the rows below.
        if (k == 1)
            return (d == 3 && s == 0) || within({{2, 2}, {1, 4}, {0, 5}});
        return (d == 4 && s == 0) || within({{3, 2}, {2, 4}, {1, 5}, {0, 6}});
    }
    if (cls == 1) {
        if (k == 1)
            return within({{2, 1}, {1, 3}, {0, 5}});
        return within({{3, 1}, {2, 3}, {1, 5}, {0, 6}});
    }
    // A 4K signal is accepted only while no other 4K window is open.
    if (k == 0)
        return within({{3, 1}, {2, 3}, {1, 5}, {0, 6}});
    return false;
}

// Adds up the weights of the distinct external inputs shown in the PVW and PGM scenes, then adds
// the selected one. Three dual inputs give 6, so a further single external input makes 7 and the
// answer is true. If the control data or either scene is missing the answer is false.
bool WindowItemManager::isPvmAndPgmRu4SlCountMoreThanSix(const DeviceBaseInfo &device)
{
    StateModel::DeviceControlData *control = controls()->findDeviceControlData(device);
    if (!control)
        return false;
    const CommonType::em_DEVICEMODEL split = control->getDeviceSplitMode();
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    DeviceScenesData *pvw = scenes->getEditPresetDataPtr(split, device, PRESET_EDIT_PVW);
    DeviceScenesData *pgm = scenes->getEditPresetDataPtr(split, device, PRESET_EDIT_PGM);
    if (!pvw || !pgm)
        return false;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    // Any link class other than single weighs 2, and so does an input whose dual link flag is set.
    const auto weightOf = [](const StateModel::InputInfo &input) {
        return input.getISingleDuilnk() != 0
                       || OrinCurrencyCommonForLumeo::IsSLOrDLOr4KSourceType(input.getInputSourceType()) != 0
                   ? 2
                   : 1;
    };
    // Number, type and group together identify an input; comparing the number alone could merge
    // different sources.
    const auto same = [](const StateModel::InputInfo &a, const StateModel::InputInfo &b) {
        return a.getInputSourceNo() == b.getInputSourceNo() && a.getInputSourceType() == b.getInputSourceType()
               && a.getGroupNo() == b.getGroupNo();
    };
    // Kept across both scenes, so an input shown in PVW and PGM is weighed once.
    QList<StateModel::InputInfo> counted;
    int total = 0;
    for (DeviceScenesData *data : {pvw, pgm}) {
        QList<StateModel::StitchingWindow> windows;
        data->getWindowsList(windows);
        for (const StateModel::StitchingWindow &w : windows) {
            if (!w.getSwitch())
                continue;
            for (const StateModel::InputPropertyData &record : inputs) {
                const StateModel::InputInfo input = record.getInputInfo();
                if (input.getInputSourceNo() != w.getInputSourceNo()
                    || input.getInputSourceType() != w.getInputSourceType() || input.getGroupNo() != w.getHardGroupNo())
                    continue;
                const bool seen = std::any_of(counted.begin(), counted.end(),
                                              [&](const StateModel::InputInfo &c) { return same(c, input); });
                if (input.getIsExternalSource() && !seen) {
                    counted.append(input);
                    total += weightOf(input);
                }
                // The first matching record settles the window, whether or not it added weight.
                break;
            }
        }
    }
    const StateModel::InputInfo selected = controls()->getCurSelSiganl();
    // A selected input that is already counted brings no new load, so the total is not consulted.
    if (std::any_of(counted.begin(), counted.end(), [&](const StateModel::InputInfo &c) { return same(c, selected); }))
        return false;
    if (selected.getIsExternalSource())
        total += weightOf(selected);
    return total > 6;
}

// Not a pure query: on success it may set the PIP or MOSAIC state of the device, so call it only
// when the window is really about to open. Devices outside the family pass without any state
// change, but a device without control data is refused first.
bool WindowItemManager::canOpenWindowWF900(DeviceBaseInfo &device, StateModel::InputInfo input, bool showBox)
{
    StateModel::DeviceControlData *control = controls()->findDeviceControlData(device);
    if (!control)
        return false;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    // True when window 0 exists and is switched off; if no window has number 0, the first in the
    // list stands in. Missing scene data or an empty list leaves it false, so the main window is
    // treated as taken.
    bool mainFree = false;
    if (DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, mode)) {
        QList<StateModel::StitchingWindow> windows;
        data->getWindowsList(windows);
        if (!windows.isEmpty()) {
            auto main = std::find_if(windows.begin(), windows.end(),
                                     [](const StateModel::StitchingWindow &w) { return w.getWindowNum() == 0; });
            mainFree = !(main != windows.end() ? *main : windows.first()).getSwitch();
        }
    }
    if (!isWF900Family(device))
        return true;
    // The texts arrive as variables, so the callers mark the literals with QT_TRANSLATE_NOOP to
    // let the translation tools find them. The lambda does not capture this, which works only
    // while showInformation() is static.
    const auto refuse = [showBox](const char *text) {
        if (showBox)
            showInformation(QCoreApplication::translate("StageDeskTranslate", text));
        return false;
    };
    if (isByPass())
        return refuse(QT_TRANSLATE_NOOP("StageDeskTranslate", "Not available in Bypass mode"));
    const bool aClass = input.bIsASignal();
    // With the main window taken, the new window would lie beside it, and there an A-class input
    // is refused.
    if (!mainFree && aClass)
        return refuse(QT_TRANSLATE_NOOP("StageDeskTranslate", "The layer does not support MOSAIC source!"));
    if (!mainFree && control->getMOSAICWindow())
        return refuse(QT_TRANSLATE_NOOP("StageDeskTranslate", "Mosaic is uesed,please switch source first!"));
    // The reverse case: the main window is free, but PIP is already in use, so it cannot take an
    // A-class input.
    if (mainFree && control->getPIPWindow() && aClass)
        return refuse(QT_TRANSLATE_NOOP("StageDeskTranslate", "The layer does not support MOSAIC source!"));
    // State is written only after all refusals, so a refused window leaves it untouched. An
    // ordinary input in a free main window changes neither flag.
    if (!mainFree)
        control->setPIPWindow(true);
    else if (aClass)
        control->setMOSAICWindow(true);
    return true;
}

// Recomputes the mosaic and switch-effect state from the current windows and announces it through
// signals. The first selected device decides which parts run. If its 3D state cannot be read, the
// method returns early, leaving the flags as they were and emitting nothing.
void WindowItemManager::updateZW38WindowStatus()
{
    const QList<DeviceBaseInfo> devices = book()->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo first = devices.first();
    auto *b = book();
    bool threeD = false;
    // These models keep the 3D switch in their control data; for the others it is read from the
    // PVW scene of the normal split mode.
    if (b->isDeviceW2370(first) || b->isDeviceW3570(first) || b->isDeviceZW38(first) || b->isDeviceKovraKi(first)
        || b->isDeviceWF32L(first) || b->isDeviceW2370m(first)) {
        StateModel::DeviceControlData *control = controls()->findDeviceControlData(first);
        if (!control)
            return;
        threeD = control->get3DInfo().get3DSwitch();
    } else {
        DeviceScenesData *data = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
            CommonType::DEVICEMODEL_NORMAL, first, PRESET_EDIT_PVW);
        if (!data)
            return;
        threeD = data->get3DInfo().get3DSwitch();
    }
    if (b->isDeviceZW38(first)) {
        m_dviMosaic = false;
        m_optMosaic = false;
        // The search ends at the first window of type 14 or 18, so the loop itself sets at most
        // one of the two flags.
        for (WindowItem *window : windowItems(this)) {
            const int type = inputOn(window, first).getInputSourceType();
            if (type == 14) {
                m_dviMosaic = true;
                break;
            }
            if (type == 18) {
                m_optMosaic = true;
                break;
            }
        }
        // Source sync can force this flag on even when no open window has type 18.
        if (m_optMosaicBySourceSync)
            m_optMosaic = true;
        emit signal_hasDVIMosasicWindow(m_dviMosaic);
    }
    if (isSwitchEffectFamily(first)) {
        // Rebuilt from the stored scenes of all selected devices; one blocking window on any of
        // them disables the effect for the whole selection.
        m_switchEffectBlocked = false;
        bool possible = true;
        const signed char mode = getScene() ? getScene()->getCurMode() : 0;
        for (DeviceBaseInfo device : devices) {
            StateModel::DeviceControlData *control = controls()->findDeviceControlData(device);
            if (control) {
                // Clears what canOpenWindowWF900() may have set earlier, so the states do not
                // outlive the windows that caused them.
                control->setMOSAICWindow(false);
                control->setPIPWindow(false);
            }
            DeviceScenesData *data = getCurDeviceSceneData(device, m_presetIndex, mode);
            if (!data)
                continue;
            QList<StateModel::StitchingWindow> windows;
            data->getWindowsList(windows);
            for (const StateModel::StitchingWindow &w : windows) {
                if (!w.getSwitch())
                    continue;
                if (w.getWindowNum() != 0) {
                    m_switchEffectBlocked = true;
                    if (control)
                        control->setPIPWindow(true);
                } else if (w.inputType() == 14) {
                    m_switchEffectBlocked = true;
                    if (control)
                        control->setMOSAICWindow(true);
                } else {
                    // A main window with another input type does not block, so the search goes on
                    // to the next window.
                    continue;
                }
                possible = false;
                // One blocking window settles the device. Because of this, a single pass sets
                // either PIP or MOSAIC for it, depending on which window comes first.
                break;
            }
        }
        // The 3D state comes from the first device only, while the window check covers them all.
        // 3D affects this signal but not m_switchEffectBlocked.
        emit signal_enableSwitchSourceEffect(!threeD && possible);
    }
}

// The first number counts windows with input type 7, the second those with type 8; other types are
// ignored.
QPair<int, int> WindowItemManager::getDeviceDP1_1AndDP1_2WindowItemCount(const DeviceBaseInfo &device)
{
    QPair<int, int> counts(0, 0);
    for (WindowItem *window : windowItems(this)) {
        const int type = inputOn(window, device).getInputSourceType();
        if (type == 7)
            ++counts.first;
        else if (type == 8)
            ++counts.second;
    }
    return counts;
}

// Works out the counts as if the selected signal were already open. One window of each type plus a
// selected type 7 gives 2 + 1 = 3, above the overall limit of 2. A single type 8 window plus a
// selected type 8 gives b = 2, which breaks only the DP1.2 limit. Signals of other types are never
// limited.
WindowItemManager::DPExceedLimitType WindowItemManager::getDPWindowCountExceedLimitType(const DeviceBaseInfo &device)
{
    const QPair<int, int> counts = getDeviceDP1_1AndDP1_2WindowItemCount(device);
    const int t = controls()->getCurSelSiganl().getInputSourceType();
    if (t != 7 && t != 8)
        return DP_NO_LIMIT;
    const int a = counts.first + (t == 7 ? 1 : 0);
    const int b = counts.second + (t == 8 ? 1 : 0);
    // The overall limit is tested first, so it wins when both are exceeded.
    if (a + b > 2)
        return DP_ALL_LIMIT;
    return b > 1 ? DP12_LIMIT : DP_NO_LIMIT;
}

// Adds to the arguments without resetting them, so the caller has to pass zeros. Each window goes
// into exactly one count.
void WindowItemManager::getNewBY5currentSignalCount(const DeviceBaseInfo &device, int &fourK, int &dual, int &single)
{
    for (WindowItem *window : windowItems(this)) {
        const StateModel::InputInfo input = inputOn(window, device);
        const int cls = OrinCurrencyCommonForLumeo::IsSLOrDLOr4KSourceType(input.getInputSourceType());
        // Same order as in linkClass(): a dual link external source is counted as dual before the
        // 4K test. The two must stay in step, since the table check combines their results.
        if (cls == 1 || (input.getIsExternalSource() && input.getISingleDuilnk() != 0))
            ++dual;
        else if (cls == 2)
            ++fourK;
        else
            ++single;
    }
}

// Windows that are not placed on the device are left out before their input is looked at.
int WindowItemManager::getAInputWindowCount(const DeviceBaseInfo &device)
{
    int count = 0;
    for (WindowItem *window : windowItems(this)) {
        WindowModel *model = window->windowModel();
        if (!model || !model->getDeviceBaseList().contains(device))
            continue;
        if (inputOn(window, device).bIsASignal())
            ++count;
    }
    return count;
}

// Tells whether an existing window may take an A-class input. Items without a model or devices,
// and devices without the restriction, are allowed. What is checked after that depends on the
// family of the first device.
bool WindowItemManager::canCreateAInputWindow(Programming::IGraphicsItem *item)
{
    auto *window = dynamic_cast<WindowItem *>(item);
    WindowModel *model = window ? window->windowModel() : nullptr;
    if (!model || model->getDeviceBaseList().isEmpty())
        return true;
    DeviceBaseInfo first = model->getDeviceBaseList().first();
    if (!needRestrictA(first))
        return true;
    auto *b = book();
    // On these models only the item with id 0 may hold an A-class input.
    if (b->isDeviceW2370(first) || b->isDeviceW3570(first) || b->isDeviceWF32L(first) || b->isDeviceW2370m(first))
        return item->getItemId() == 0;
    if (isWF900Family(first)) {
        const signed char mode = getScene() ? getScene()->getCurMode() : 0;
        DeviceScenesData *data = getCurDeviceSceneData(first, m_presetIndex, mode);
        QList<StateModel::StitchingWindow> windows;
        if (data)
            data->getWindowsList(windows);
        if (windows.isEmpty())
            return true;
        auto main = std::find_if(windows.begin(), windows.end(),
                                 [](const StateModel::StitchingWindow &w) { return w.getWindowNum() == 0; });
        // In this family only the main window qualifies. The item is recognised as such by
        // comparing its input, size and location with the stored main window, which must also be
        // switched on.
        const StateModel::StitchingWindow stored = main != windows.end() ? *main : windows.first();
        const StateModel::InputInfo input = model->getInputPropertyData(first).getInputInfo();
        const StateModel::StitchingWindow *own = model->getStitchWindowInfo();
        return stored.getSwitch() && stored.getInputSourceNo() == input.getInputSourceNo()
               && stored.getInputSourceType() == input.getInputSourceType() && stored.getSize() == own->getSize()
               && stored.getLocation() == own->getLocation();
    }
    for (const DeviceBaseInfo &device : model->getDeviceBaseList()) {
        if (restrictACount(first)) {
            if (getAInputWindowCount(device) >= allowedA(device))
                return false;
        } else if (m_windowCountMap.value(device, 0) >= windowLimit(device)) {
            // The window is already counted once and would come to weigh two, so one free unit is
            // needed: 5 of 6 passes, 6 of 6 does not. Reading with value() avoids inserting an
            // entry.
            return false;
        }
    }
    return true;
}

// Adjusts the window counts when an open window changes between an ordinary and an A-class input.
// It does not check which class the window has now, so call it only for a real change, or the
// counts drift. False means the switch does not fit and no count was altered.
bool WindowItemManager::updateWindowCountWithSwitchInput(Programming::IGraphicsItem *item, bool toAClass)
{
    auto *window = dynamic_cast<WindowItem *>(item);
    WindowModel *model = window ? window->windowModel() : nullptr;
    if (!model)
        return true;
    const QList<DeviceBaseInfo> devices = model->getDeviceBaseList();
    if (devices.isEmpty())
        return true;
    const DeviceBaseInfo first = devices.first();
    // Only devices that weigh A-class windows double change their count.
    const bool weighted = needRestrictA(first) && !restrictACount(first);
    if (toAClass) {
        // With a separate quota the window total stays the same, so only the number of A-class
        // windows is compared.
        if (restrictACount(first))
            return getAInputWindowCount(first) < allowedA(first);
        if (!weighted)
            return true;
        // The check asks for an ordinary window because the open one already holds its first unit
        // and needs just one more. All devices are checked before any count is raised, so a
        // refusal leaves nothing half done.
        if (canCreateWindow(devices, false) != 0)
            return false;
        for (const DeviceBaseInfo &device : devices)
            addWindowItemCount(device, false);
        return true;
    }
    // Going back to an ordinary input frees the extra unit and cannot fail.
    if (weighted)
        for (const DeviceBaseInfo &device : devices)
            delWindowItemCount(device, false);
    return true;
}

// Swapping needs exactly two open windows, and only the first selected device is asked whether it
// supports it.
bool WindowItemManager::getIsShowWindowSwapButton()
{
    const QList<DeviceBaseInfo> devices = controls()->getSigCurSelDevice();
    if (devices.isEmpty())
        return false;
    windowProperty *w = windowCapability(devices.first());
    return w && w->getIsSupportWindowSwap() && getItemListByType(kWindowKind).size() == 2;
}

// Counts single link inputs and all others separately, over the open windows and the switched-on
// windows of the stored PVW scene. Both totals must stay within the preset limits of the first
// selected device. Without a stored scene or preset property the answer is false.
bool WindowItemManager::isSupportOtherPresetEffect()
{
    const QList<DeviceBaseInfo> devices = controls()->getSigCurSelDevice();
    if (devices.isEmpty())
        return false;
    const DeviceBaseInfo first = devices.first();
    int sl = 0, dl = 0;
    const auto count = [&sl, &dl](int type) {
        // Dual link and 4K types fall into the same count here; the dual link flag of external
        // sources is not consulted.
        if (OrinCurrencyCommonForLumeo::IsSLOrDLOr4KSourceType(EInputSourceType(type)) == 0)
            ++sl;
        else
            ++dl;
    };
    for (WindowItem *window : windowItems(this))
        if (WindowModel *model = window->windowModel())
            count(model->getStitchWindowInfo()->inputType());
    StateModel::DeviceControlData *control = controls()->findDeviceControlData(first);
    // Without control data the lookup falls back to scene 0 in normal split mode.
    const int n = control ? control->getCurrentScenesNo() : 0;
    const CommonType::em_DEVICEMODEL split = control ? control->getDeviceSplitMode() : CommonType::DEVICEMODEL_NORMAL;
    DeviceScenesData *record = StateModel::ScenesDataModel::getInstance()->getPVWDeviceScenesData(split, first, n);
    if (!record)
        return false;
    QList<StateModel::StitchingWindow> windows;
    record->getWindowsList(windows);
    for (const StateModel::StitchingWindow &w : windows)
        if (w.getSwitch())
            count(w.inputType());
    DeviceCapability *capability = book()->getDeviceXmlConfigInfo(first);
    presetProperty *preset = capability ? capability->getPresetProperty() : nullptr;
    if (!preset)
        return false;
    // Both limits are inclusive: a count equal to its limit still passes.
    return sl <= preset->getSupportSplicePresetEffectSLWindowLimit()
           && dl <= preset->getSupportSplicePresetEffectDLWindowLimit();
}
