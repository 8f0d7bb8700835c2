// Operations on all layers of a canvas at once.
#include "windowitemmanager.h"

#include "graphicsscene.h"
#include "osditem.h"
#include "osdmodel.h"
#include "undocommands.h"
#include "windowitem.h"
#include "windowmodel.h"

#include <capabilityproperties.h>
#include <combinedevicedata.h>
#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <scenesdatamodel.h>

#include <algorithm>
#include <QUndoStack>

#include <cmath>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

namespace {

// Scene units by which each tidied item is shifted right and down from the one before, so a
// cascade from (0, 0) puts the third item at (100, 100).
constexpr int kTidyStep = 50;
// Horizontal space left between a window and its clone; both the tidy code and
// getCloneWindowXRange count it, so the two must use the same value.
constexpr int kCloneGap = 4;

StateModel::DeviceBookModel *book()
{
    return StateModel::DeviceBookModel::getInstance();
}

StateModel::DeviceControlDataModel *controls()
{
    return StateModel::DeviceControlDataModel::getInstance();
}

// The result can be empty, so callers test for that before they take first().
QList<DeviceBaseInfo> selectedGroup()
{
    return book()->getCurSelDevice()->getDeviceData().values();
}

} // namespace

// Stops at the first kind that has an item. The answer is also kept in m_hasPresetData, the member
// that openMainAndClosePIP emits.
bool WindowItemManager::IsHasPresetData()
{
    bool has = false;
    for (int kind : {kWindowKind, kOsdKind, kLogoKind, kBkgKind, kCopyCloneKind, kMirrorCloneKind}) {
        if (!getItemListByType(kind).empty()) {
            has = true;
            break;
        }
    }
    m_hasPresetData = has;
    return has;
}

void WindowItemManager::updateAllItem()
{
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        auto *window = dynamic_cast<WindowItem *>(item);
        if (!window)
            continue;
        if (window->getCloneWindowEnable())
            window->setCloneWindowType(3);
        window->updateValidReginPoly();
    }
    // An item of these kinds that is not an OSDItem skips the region update but is still
    // repainted.
    for (int kind : {kOsdKind, kLogoKind})
        for (Programming::IGraphicsItem *item : getItemListByType(kind)) {
            if (auto *osd = dynamic_cast<OSDItem *>(item))
                osd->updateValidReginPoly();
            item->update();
        }
    fitBackgroundsToDevices();
    // Selection setup is skipped in just one case: canvas mode 2 on a scene that does not support
    // PGM editing. If the scene is not a GraphicsScene, initSelectItem still runs.
    auto *scene = dynamic_cast<GraphicsScene *>(getScene());
    if (!(canvasMode() == 2 && scene && !scene->getIsSupportPGMEdit()))
        initSelectItem();
}

// A background covers its device (or a named group's span): it takes the size the outputs
// give now, which writes nothing.
void WindowItemManager::fitBackgroundsToDevices()
{
    auto *canvas = dynamic_cast<GraphicsScene *>(getScene());
    const QList<DeviceBaseInfo> group = selectedGroup();
    for (Programming::IGraphicsItem *item : getItemListByType(kBkgKind)) {
        // A default QSizeF is -1 x -1 and so invalid. When no branch below finds a size, the check
        // after them leaves the background as it is.
        QSizeF size;
        // A parent item decides the size before the selection is looked at.
        if (auto *parent = dynamic_cast<Programming::IGraphicsItem *>(item->parentItem())) {
            size = QSizeF(parent->getwidth(), parent->getheight());
        } else if (!group.isEmpty() && canvas) {
            const StateModel::DeviceDataInfo *selection = book()->getCurSelDevice();
            // A spliced selection that has a name is covered as a whole, by the bounding rectangle
            // of its device items. Otherwise the first device of the group gives the size.
            if (selection->getSplicetatus() && !selection->getCombinDevName().isEmpty()) {
                size = canvas->getDeviceItemBoundingRect().size();
            } else if (auto *device = dynamic_cast<Programming::IGraphicsItem *>(
                           canvas->getDeviceItemByDeviceBase(group.first()))) {
                size = QSizeF(device->getwidth(), device->getheight());
            }
        }
        if (!size.isValid())
            continue;
        item->setWidth(size.width());
        item->setHeight(size.height());
        // The model gets the same size as the item, so the two do not disagree.
        if (auto *model = dynamic_cast<OSDModel *>(item->getModel())) {
            model->setHeigth(size.height());
            model->setWidth(size.width());
            item->setModel(model);
        }
        item->update();
    }
}

void WindowItemManager::refresDeviceRectList()
{
    m_deviceRectMap = m_placement.deviceRects();
}

// Exchanges the input sources of the two windows on the canvas; the windows themselves stay where
// they are. Nothing happens unless the first selected device supports swapping and there are
// exactly two windows.
void WindowItemManager::swapWindowsData()
{
    const QList<DeviceBaseInfo> group = selectedGroup();
    if (group.isEmpty())
        return;
    DeviceBaseInfo first = group.first();
    DeviceCapability *capability = book()->getDeviceXmlConfigInfo(first);
    if (!capability || !capability->getWindowProperty() || !capability->getWindowProperty()->getIsSupportWindowSwap())
        return;
    const ItemList windows = getItemListByType(kWindowKind);
    if (windows.size() != 2)
        return;
    auto *a = dynamic_cast<WindowItem *>(windows.front());
    auto *b = dynamic_cast<WindowItem *>(windows.back());
    if (!a || !b || !a->windowModel() || !b->windowModel())
        return;
    // Both sources are read before either is set. Setting one first would make the second read
    // return the source just written, and both windows would end up with the same input.
    StateModel::InputPropertyData dataA = a->windowModel()->getInputPropertyData(first);
    StateModel::InputPropertyData dataB = b->windowModel()->getInputPropertyData(first);
    // Each window announces its new source itself, which writes and sends it.
    a->setInputPropertyData(first, dataB, false);
    b->setInputPropertyData(first, dataA, false);
}

// Lays out windows, OSD items and logos as one diagonal cascade from the origin. Each tidy call
// returns the next free position, which is the start of the following call.
void WindowItemManager::flybackAllWindows()
{
    if (getScene())
        getScene()->clearSelection();
    // QMap iterates by ascending key, so the window with the lowest priority comes first in the
    // cascade.
    QMap<double, Programming::IGraphicsItem *> byPriority;
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind))
        byPriority.insert(item->getPriority(), item);
    const ItemList windows = getItemListByType(kWindowKind);
    const ItemList osds = getItemListByType(kOsdKind);
    // An empty list counts as priority 3. With no windows and no OSD items both values are 3, the
    // comparison below is false, and the OSD branch goes first.
    const double windowTop = windows.empty() ? 3 : windows.back()->getPriority();
    const double osdTop = osds.empty() ? 3 : osds.back()->getPriority();
    const QList<Programming::IGraphicsItem *> ordered = byPriority.values();
    const QList<Programming::IGraphicsItem *> osdList(osds.begin(), osds.end());
    QPoint next;
    // The group with the lower top priority takes the start of the cascade. With two normal
    // windows below three OSD items, the windows sit at 0 and 50, the OSD items at 100, 150 and
    // 200, and the logos start at 250.
    if (windowTop < osdTop)
        next = toTidyItemsPos(osdList, toTidyWindowItems(ordered, QPoint(0, 0)));
    else
        next = toTidyWindowItems(ordered, toTidyItemsPos(osdList, QPoint(0, 0)));
    const ItemList logos = getItemListByType(kLogoKind);
    toTidyItemsPos(QList<Programming::IGraphicsItem *>(logos.begin(), logos.end()), next);
}

// Sets each normal window to 800 x 600 and places it on the cascade. Unless exactly one device is
// selected no window is touched and (0, 0) is returned, so whatever is tidied next starts at the
// origin.
QPoint WindowItemManager::toTidyWindowItems(QList<Programming::IGraphicsItem *> items, QPoint start)
{
    const QList<DeviceBaseInfo> selection = controls()->getSigCurSelDevice();
    if (selection.size() != 1)
        return QPoint(0, 0);
    const bool by5 = book()->isDeviceBY5(selection.first());
    const bool kovra = book()->isDeviceKovra(selection.first());
    double x = start.x(), y = start.y();
    for (Programming::IGraphicsItem *item : items) {
        auto *window = dynamic_cast<WindowItem *>(item);
        // Skipped windows do not advance the position, so they leave no hole in the cascade.
        if (!window || window->getWindowType() != WindowItem::WINDOW_NORMAL)
            continue;
        if (window->getLocked())
            window->slot_lockItem();
        // Position and size are taken before setSize, because the undo step needs the values from
        // before the tidy.
        const QPointF oldPos = item->pos();
        const QSizeF oldSize(int(item->getwidth()), int(item->getheight()));
        window->setSize(QSizeF(800, 600), false);
        WindowModel *model = window->windowModel();
        const bool clone = model && window->getCloneWindowEnable();
        // Here a cloned window changes only its y and keeps its x. Both clone branches announce
        // the new rectangle by signal and push no undo step.
        if (by5 && clone) {
            item->setPos(item->x(), y);
            emit item->signal_itemRectfChanged(item);
        } else if (kovra && clone) {
            // Clone type 1 puts the clone on the left. For a window going to x = 100 the clone
            // goes to 100 - 800 - 4 = -704, otherwise to 100 + 800 + 4 = 904.
            const bool left = model->getCloneType() == 1;
            const int cloneX = int(left ? x - 800 - kCloneGap : x + 800 + kCloneGap);
            // True when the window is about to move to the side its clone is on. The clone then
            // has to give way first; in the other direction the window moves first and the clone
            // follows. Example: with the clone on the right and the window going from 0 to 100,
            // the clone is set to 904 before the window moves.
            const bool towardsClone = left ? x < item->x() : x > item->x();
            if (towardsClone)
                window->setCloneWindowX(cloneX, true);
            item->setPos(x, y);
            emit item->signal_itemRectfChanged(item);
            if (!towardsClone)
                window->setCloneWindowX(cloneX, true);
        } else {
            item->setPos(x, y);
            m_undoStack->push(new MoveWindowCommand(item, oldPos, oldSize));
        }
        x += kTidyStep;
        y += kTidyStep;
    }
    return QPoint(int(x), int(y));
}

// Counterpart of toTidyWindowItems for OSD items and logos: sizes stay as they are, no undo step
// is pushed, and the selection is not checked. An empty list returns start unchanged.
QPoint WindowItemManager::toTidyItemsPos(QList<Programming::IGraphicsItem *> items, QPoint start)
{
    int x = start.x(), y = start.y();
    for (Programming::IGraphicsItem *item : items) {
        if (auto *osd = dynamic_cast<OSDItem *>(item))
            if (osd->getLocked())
                osd->slot_lockedItem();
        item->setPos(x, y);
        emit item->signal_itemRectfChanged(item);
        x += kTidyStep;
        y += kTidyStep;
    }
    return QPoint(x, y);
}

// Returns the lowest and highest x the left edge of the clone may take. {0, 0} stands for no
// range: no usable window, no clone, or a device that lacks the data needed here.
QPair<int, int> WindowItemManager::getCloneWindowXRange(Programming::IGraphicsItem *item)
{
    auto *window = dynamic_cast<WindowItem *>(item);
    const QList<DeviceBaseInfo> group = selectedGroup();
    if (!window || window->getWindowType() != WindowItem::WINDOW_NORMAL || !window->windowModel() || group.isEmpty())
        return {0, 0};
    WindowModel *model = window->windowModel();
    const int x = int(item->scenePos().x());
    const int w = int(item->getwidth());
    const DeviceBaseInfo first = group.first();
    if (!book()->isDeviceBY5(first)) {
        if (!book()->isDeviceKovra(first) || !window->getCloneWindowEnable())
            return {0, 0};
        DeviceCapability *capability = book()->getDeviceXmlConfigInfo(first);
        windowProperty *p = capability ? capability->getWindowProperty() : nullptr;
        if (!p)
            return {0, 0};
        // The clone keeps to its own side of the window with the gap between them. For a window at
        // x = 1000 and 800 wide, a left clone may go up to 1000 - 800 - 4 = 196, and a right clone
        // starts at 1804.
        if (model->getCloneType() == 1)
            return {p->getWindowLeftX(), x - w - kCloneGap};
        return {x + w + kCloneGap, p->getWindowRightX() - w};
    }
    if (!window->getCloneWindowEnable() || model->getCloneType() == 1)
        return {0, 0};
    StateModel::DeviceControlData *control = controls()->findDeviceControlData(first);
    if (!control)
        return {0, 0};
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    QList<StateModel::OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    const int columns = mosaic.getColumn();
    // Also guards the division by columns further down.
    if (columns <= 0)
        return {0, 0};
    const int right = int(item->scenePos().x() + item->getwidth());
    int l = 0;
    // Finds the first output whose horizontal span holds the window's right edge, both ends
    // included; y is not compared. l becomes the index after that output, or stays 0 if none
    // matches.
    for (int i = 0; i < outputs.size(); ++i) {
        const int left = outputs.at(i).getLocation().x();
        if (left <= right && left + outputs.at(i).getSize().width() >= right) {
            l = i + 1;
            break;
        }
    }
    QRect united;
    // Joins the outputs from l to the end of the row that l lies in. With 8 outputs in 4 columns
    // and the right edge in output 1, l is 2 and end is 4, so outputs 2 and 3 are joined.
    const int end = std::min(int(outputs.size()), columns * (l / columns + 1));
    for (int i = l; i < end; ++i)
        united |= QRect(outputs.at(i).getLocation(), outputs.at(i).getSize());
    // No output was joined, for example when the right edge lies in the last output of the list.
    // The upper bound is then below the lower one for a window with any width.
    if (united.isNull())
        return {0, -w};
    // QRect::right() is left + width - 1, hence the + 1. Outputs covering 3840 to 7680 and a
    // window 800 wide give 3840 to 6880, which keeps the clone's right edge inside them.
    return {united.left(), united.right() + 1 - w};
}

// Rebuilds the priority table from the windows now on the canvas: PGM for mode 2, PVW for modes 0
// and 1. Clearing first drops entries of windows that are gone; any other mode returns before the
// clear, so its tables stay untouched.
void WindowItemManager::refreshWindowPriority()
{
    const signed char mode = canvasMode();
    if (mode != 0 && mode != 1 && mode != 2)
        return;
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const QList<DeviceBaseInfo> selection = controls()->getSigCurSelDevice();
    if (mode == 2)
        scenes->clearPGMDeviceItemPriority(selection);
    else
        scenes->clearPVWDeviceItemPriority(selection);
    for (Programming::IGraphicsItem *item : getItemListByType(kWindowKind)) {
        auto *window = dynamic_cast<WindowItem *>(item);
        if (!window || !window->windowModel())
            continue;
        for (const DeviceBaseInfo &device : window->getDeviceList()) {
            // A window can lie on several devices and is looked up by device, so each entry uses
            // the number that device has for it.
            const int number = window->windowModel()->getDeviceWindowNum(device);
            if (mode == 2)
                scenes->addPGMDeviceItemPriority(device, number, item->getPriorityNum());
            else
                scenes->addPVWDeviceItemPriority(device, number, item->getPriorityNum());
        }
    }
}

// With open false only the status update runs. Otherwise the canvas windows are removed, the scene
// records are rewritten so that window number 0 alone is switched on, and the items are built
// again from those records.
void WindowItemManager::openMainAndClosePIP(bool open, bool setMainSize)
{
    updateZW38WindowStatus();
    if (!open)
        return;
    // The main window opened and the others closed are one window write.
    EditScope edit(this);
    // The undo steps may name the windows deleted here.
    dropUndoSteps();
    for (int kind : {kWindowKind, kCopyCloneKind, kMirrorCloneKind}) {
        // The copied window goes with the others: a later paste must not read it.
        const ItemList going = getItemListByType(kind);
        if (std::find(going.begin(), going.end(), m_copyWindowItem) != going.end())
            m_copyWindowItem = nullptr;
        hideItemByType(kind);
    }
    const QList<DeviceBaseInfo> selection = selectedGroup();
    if (selection.isEmpty())
        return;
    StateModel::DeviceControlData *control = controls()->findDeviceControlData(selection.first());
    if (control)
        m_presetIndex = control->getCurrentScenesNo();
    QList<DeviceScenesData *> scenes;
    // scenes runs parallel to selection: entry i belongs to device i, and the loop below relies on
    // that. On failure nothing has been written to the scene data yet.
    if (!allSceneData(selection, scenes))
        return;
    for (int i = 0; i < selection.size(); ++i) {
        m_windowCountMap[selection.at(i)] = 0;
        // The edits go into a copy while the loop walks its own list of records, so adding to the
        // copy does not disturb the iteration. The real scene data is replaced once, after all
        // records are done.
        DeviceScenesData copy = *scenes.at(i);
        QList<StateModel::StitchingWindow> windows;
        copy.getWindowsList(windows);
        for (StateModel::StitchingWindow record : windows) {
            // The other windows stay in the list as switched-off records; they are not dropped
            // from it.
            if (record.getWindowNum() != 0) {
                record.setSwitch(false);
            } else {
                record.setSwitch(true);
                if (setMainSize && control) {
                    StateModel::OutputMosaicInfo pgm;
                    control->getOutputMosaicInfoPGM(pgm);
                    QList<StateModel::OutputInfo> outputs;
                    pgm.getOutputInfoList(outputs);
                    // No PGM output read counts as a zero size: the main window is never sent as -1 x -1.
                    QSize size(0, 0);
                    // The main window is twice the size of the first PGM output: 960 x 540 gives
                    // 1920 x 1080.
                    if (!outputs.isEmpty())
                        size = QSize(int(std::lround(outputs.first().getSize().width() * 2.0)),
                                     int(std::lround(outputs.first().getSize().height() * 2.0)));
                    // One unusable dimension is enough to replace both, so width and height always
                    // come from the same source.
                    if (size.width() <= 0 || size.height() <= 0)
                        size = QSize(1920, 1080);
                    record.setSize(size);
                    record.setLocation(QPoint(0, 0));
                    QList<StateModel::InputPropertyData> inputs;
                    control->getInputResolution(inputs);
                    // The first input of this type becomes the main window's source. If there is
                    // none, the record keeps the source it had.
                    for (const StateModel::InputPropertyData &input : inputs) {
                        if (input.getInputInfo().getInputSourceType() == EInputSourceType(16)) {
                            record.setInputSourceType(EInputSourceType(16));
                            record.setInputSourceNo(input.getInputInfo().getInputSourceNo());
                            record.setHardGroupNo(input.getInputInfo().getGroupNo());
                            break;
                        }
                    }
                } else if (setMainSize) {
                    // Without control data the main window keeps its size.
                    record.setLocation(QPoint(0, 0));
                }
            }
            copy.addStitchWindowInfo(record);
        }
        QList<StateModel::StitchingWindow> result;
        copy.getWindowsList(result);
        scenes.at(i)->setWindowsList(result);
        scenes.at(i)->setIsAvailable(true);
        DeviceBaseInfo device = selection.at(i);
        for (StateModel::StitchingWindow record : result) {
            // In a group each device builds its own part, so it is also told its index and the
            // number of devices.
            if (selection.size() == 1)
                InitOneWindowData(device, record, copy);
            else
                InitOneCombineWindowData(device, record, copy, i, int(selection.size()));
        }
    }
    // These steps come after the loop because they concern the whole selection: every device's
    // records must be in place before the single send that covers them all.
    checkBuiltWindowsFit();
    connectWindowWriteCompletion();
    sendToDevices(selection, CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::TableAfterEdit);
    emit signal_presetDataIsEmpty(m_hasPresetData);
}
