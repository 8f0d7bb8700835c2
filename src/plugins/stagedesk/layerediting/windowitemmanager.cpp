/*
 * Sets up and tears down the canvas's window manager, picks the stored scene record that an edit
 * of a device touches, and works out how far windows and OSD layers may move and grow. The record
 * depends on the device's protocol generation first, then on its split mode and work mode. The
 * limits start from the capability of the first selected signal device and are then shifted or
 * replaced to suit the device layout and any clone. Device state is looked up in the shared model
 * singletons on every call, so a change there shows in the next result without any refresh here.
 */
#include "windowitemmanager.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <capabilityproperties.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <scenesdatamodel.h>

#include "windowitem.h"

#include <igraphicsscene.h>
#include <outputmosaicinfo.h>

#include <QUndoStack>

#include <algorithm>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

namespace {

// Split mode of a device; without control data it counts as not spliced (1).
CommonType::em_DEVICEMODEL splitModeOf(const DeviceBaseInfo &device)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    return control ? control->getDeviceSplitMode() : CommonType::DEVICEMODEL_NORMAL;
}

// Missing control data counts as not splicing, in line with splitModeOf. A false result therefore
// also proves that the control data exists, which getCurDeviceSceneData2_0 relies on.
bool inTakeOrNoControlData(const DeviceBaseInfo &device)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    return !control || control->getDeviceWorkModeType() != DEVICE_WORK_MODE_SPLICE;
}

// The split mode picks the map here, not the work mode, so this can return the splice record even
// while inTakeOrNoControlData is true.
DeviceScenesData *pgmScene(const DeviceBaseInfo &device)
{
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    return splitModeOf(device) != CommonType::DEVICEMODEL_NORMAL ? scenes->getItemSplicePGMDeviceScenesMap(device)
                                                                  : scenes->getItemNormalPGMDeviceScenesMap(device);
}

} // namespace

WindowItemManager::WindowItemManager(Programming::IGraphicsScene *scene, QObject *parent)
    : Programming::IWindowItemManager(scene, parent)
    , m_lastOsdSize(-1, -1)
{
    // Created without a parent, so the destructor has to delete it.
    m_undoStack = new QUndoStack;
    // QUndoStack accepts a new limit only while it is empty, so this must come before the first
    // push. Past kUndoLimit steps the stack deletes its oldest one, and with it that step's hold
    // on its items.
    m_undoStack->setUndoLimit(kUndoLimit);
    m_write = std::make_unique<WindowWrite>(*this);
    connect(m_write.get(), &WindowWrite::signal_awaitedChanged, this, &WindowItemManager::signal_windowWriteAwaited);
    setCloneStartXSource([this](WindowItem *item, double &x) { return getCloneWindowStartX(item, x); });
    // The manager listens to its own signals from here on. An emit in this class, such as the one
    // in deleteWindowItem, runs the matching slot before the emit returns.
    connect(this, &WindowItemManager::signal_presetDataIsEmpty, this, &WindowItemManager::slot_presetDataIsEmpty);
    connect(this, &WindowItemManager::signal_lockedWindowsChanged, this, &WindowItemManager::slot_lockedWindowsChanged);
    connect(this, &WindowItemManager::signal_removeItem, this, &WindowItemManager::slot_undoRemoveItem);
    connect(this, &WindowItemManager::signal_addItem, this, &WindowItemManager::slot_undoAddItem);
    connect(this, &WindowItemManager::signal_lockItem, this, &WindowItemManager::slot_undoLockItem);
}

WindowItemManager::~WindowItemManager()
{
    // The copy source is a plain pointer to an item the manager does not own, so it is dropped and
    // not deleted.
    m_copyWindowItem = nullptr;
    // A write still awaited is given up with its canvas: nothing of it outlives the manager.
    m_write.reset();
    m_openEdit.reset();
    // Steps release the items they hold while the stack is emptied.
    m_undoStack->clear();
    // Deleting the stack in the destructor body keeps the manager's other members alive while the
    // steps let go of their items.
    delete m_undoStack;
}

// presetIndex counts only for PVW on devices before protocol 2.0; the PGM record and the 2.0 path
// ignore it. The result can be null, and callers must check it.
DeviceScenesData *WindowItemManager::getCurDeviceSceneData(DeviceBaseInfo &device, int presetIndex, signed char mode)
{
    if (!StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
        return getCurDeviceSceneData2_0(device, mode);
    // The unsigned cast sends negative modes to the null result: -1 becomes 255 and matches none
    // of the branches.
    const quint8 m = quint8(mode);
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const bool spliced = splitModeOf(device) != CommonType::DEVICEMODEL_NORMAL;
    if (m == 0 || m == 1)
        return spliced ? scenes->getItemSplicePVWDeviceScenesData(device, presetIndex)
                       : scenes->getItemNormalPVWDeviceScenesData(device, presetIndex);
    if (m == 2)
        return pgmScene(device);
    return nullptr;
}

DeviceScenesData *WindowItemManager::getCurDeviceSceneData2_0(DeviceBaseInfo &device, signed char mode)
{
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const CommonType::em_DEVICEMODEL split = splitModeOf(device);
    // In splice mode the mode argument has no effect: the device's own edit target decides between
    // PVW and PGM.
    if (!inTakeOrNoControlData(device)) {
        // In splice mode the edit goes into the scene the window writers send from: the one
        // of the device's edit target. A device that edits PGM whose target is PVW (as read
        // back from it) would otherwise keep every edit on the canvas and write the table
        // as it was.
        StateModel::GlobalInfo global;
        // The lookup is used without a null check because inTakeOrNoControlData has just returned
        // false, which it cannot do without control data.
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)->getGlobalInfo(global);
        // PGM needs both the capability and a PGM edit target; in every other case the edit goes
        // to PVW.
        const bool pgm = getIsSupportPGMEdit(device) && global.getIPvwPgmEditStatus() == PRESET_EDIT_PGM;
        return scenes->getEditPresetDataPtr(split, device, pgm ? PRESET_EDIT_PGM : PRESET_EDIT_PVW);
    }
    const quint8 m = quint8(mode);
    if (m == 0 || m == 1)
        return scenes->getEditPresetDataPtr(split, device, PRESET_EDIT_PVW);
    if (m == 2)
        return pgmScene(device);
    return nullptr;
}

// Two separate capability flags apply, one for take mode and one for splice mode. A device with no
// control data is judged by the take flag, and one without capability or preset data counts as not
// supporting it.
bool WindowItemManager::getIsSupportPGMEdit(const DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    if (!capability || !capability->getPresetProperty())
        return false;
    presetProperty *preset = capability->getPresetProperty();
    return inTakeOrNoControlData(device) ? preset->getIsSupportSplittingPgmEdit() : preset->getIsSupportPgmEdit();
}

// A background layer counts only when its switch is on, so a record full of switched-off layers
// gives false, as does a null record.
bool WindowItemManager::ishasBkgData(const DeviceScenesData *data) const
{
    if (!data)
        return false;
    for (const StateModel::ImageControlData &layer : data->getBkgControlDataList())
        if (layer.osdSwitch())
            return true;
    return false;
}

// Returns 0 when the device has no control data, so a caller cannot tell that case from a real
// work mode of value 0.
int WindowItemManager::getDeviceWorkModeType(const DeviceBaseInfo &device) const
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    return control ? int(control->getDeviceWorkModeType()) : 0;
}

bool WindowItemManager::isSupportAnyPositionWindow() const
{
    auto *book = StateModel::DeviceBookModel::getInstance();
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return false;
    DeviceCapability *capability = book->getDeviceXmlConfigInfo(devices.first());
    return capability && capability->getWindowProperty() && capability->getWindowProperty()->getAnyPositionWindow();
}

void WindowItemManager::getIsPresetEmptyAndSignal()
{
    bool hasData = false;
    for (int kind : {kWindowKind, kOsdKind, kLogoKind, kBkgKind}) {
        if (!getItemListByType(kind).empty()) {
            hasData = true;
            break;
        }
    }
    // The flag is stored before the emit so that slots calling getIsHasPresetData see the new
    // value. Despite its name, the signal carries true when there is data.
    m_hasPresetData = hasData;
    emit signal_presetDataIsEmpty(hasData);
}

// True sets both flags, while false clears the source sync flag alone and leaves m_optMosaic as it
// was.
void WindowItemManager::setIsHasOPTMOSIC(bool value)
{
    m_optMosaicBySourceSync = value;
    if (value)
        m_optMosaic = true;
}

void WindowItemManager::clearDoUndoStack()
{
    m_undoStack->clear();
    // Both values are false after the clear; the emit lets listeners update their undo and redo
    // state.
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
}

void WindowItemManager::slot_setosdLastSize(QSize size, QPointF pos)
{
    m_lastOsdSize = size;
    m_lastOsdPos = pos;
}

QRectF WindowItemManager::getDeviceItemBoundingRect() const
{
    QRectF bounds;
    if (!getScene())
        return bounds;
    for (QGraphicsItem *item : getScene()->items()) {
        // The type check is what makes the static_cast below valid, since the scene also holds
        // items of other kinds.
        if (item->type() == 65537) {
            auto *device = static_cast<Programming::IGraphicsItem *>(item);
            // Uniting with the null start rectangle gives the other one unchanged, so the origin
            // is not pulled in. Two 1920 x 1080 devices at (0, 0) and (1920, 0) give 3840 x 1080.
            bounds |= QRectF(device->scenePos(), QSizeF(device->getwidth(), device->getheight()));
        }
    }
    return bounds;
}

// In each returned rectangle the top left is a position limit and the size is a size limit;
// neither is an area on the canvas. Returning the current geometry twice makes least and greatest
// equal, which pins the item. A null item gives two empty rectangles.
QPair<QRectF, QRectF> WindowItemManager::getWindowItemRange(Programming::IGraphicsItem *item)
{
    if (!item)
        return {};
    const QRectF current(item->scenePos(), QSizeF(item->getwidth(), item->getheight()));
    if (item->type() != kWindowKind)
        return {current, current};
    // Without a selected device or its capability the window keeps its own geometry.
    const QList<DeviceBaseInfo> selection = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (selection.isEmpty())
        return {current, current};
    auto *book = StateModel::DeviceBookModel::getInstance();
    const DeviceBaseInfo reference = selection.first();
    DeviceCapability *capability = book->getDeviceXmlConfigInfo(reference);
    windowProperty *window = capability ? capability->getWindowProperty() : nullptr;
    if (!window)
        return {current, current};

    QRectF least(window->getWindowLeftX(), window->getWindowUpY(), window->getWindowMinWidth(),
                 window->getWindowMinHeight());
    QRectF most(window->getWindowRightX(), window->getWindowDownY(), window->getWindowMaxWidth(),
                window->getWindowMaxHeight());
    // For these devices fixed limits replace the capability's, and they are not shifted by the
    // device origins. An item with id 0 takes the other branch.
    if (item->getItemId() != 0 && (book->isDeviceW2270(reference) || book->isDeviceWB21(reference))) {
        least = QRectF(-32768, -32768, 64, 64);
        most = QRectF(32768, 32768, 8192, 8192);
    } else {
        // The place limits are a device's own, counted from where its screens start: on a
        // group a window goes as far as the limits of the farthest member.
        const QMap<DeviceBaseInfo, QRectF> rects = m_placement.deviceRects();
        // The flag keeps the first origin from being compared with the default (0, 0): a lone
        // device at x = 500 must give low.x() = 500, not 0. With no device rectangles the limits
        // stay unshifted.
        bool first = true;
        QPointF low, high;
        for (const QRectF &rect : rects) {
            const QPointF o = rect.topLeft();
            low = first ? o : QPointF(std::min(low.x(), o.x()), std::min(low.y(), o.y()));
            high = first ? o : QPointF(std::max(high.x(), o.x()), std::max(high.y(), o.y()));
            first = false;
        }
        if (!first) {
            // moveTopLeft keeps the size, which holds the size limit; setTopLeft would change it.
            // With devices at x = 0 and x = 1920 and a right limit of 1900, the greatest x becomes
            // 3820.
            least.moveTopLeft(least.topLeft() + low);
            most.moveTopLeft(most.topLeft() + high);
        }
    }
    // The limits worked out above are used on this path alone; without free positioning, both
    // rectangles are computed afresh below.
    if (isSupportAnyPositionWindow()) {
        auto *main = dynamic_cast<WindowItem *>(item);
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(reference);
        if (main && control && book->isDeviceBY5(reference) && main->getCloneWindowEnable())
            applyMosaicCloneRange(main, *control, *window, least, most);
        return {least, most};
    }

    // Windows stay inside their devices: the capability minimum sizes hold, positions
    // and greatest sizes follow the devices' rectangle.
    const QRectF devices = getDeviceItemBoundingRect();
    const double x = devices.x(), y = devices.y(), w = devices.width(), h = devices.height();
    const double ww = item->getwidth(), wh = item->getheight();
    least = QRectF(x, y, window->getWindowMinWidth(), window->getWindowMinHeight());
    // The greatest position depends on the window's present size, and the greatest size on its
    // present position, so the range must be asked for again after either changes. On devices
    // spanning x = 0 to 3840, a window at x = 1000 and 800 wide may go to x = 3040 or grow to a
    // width of 2840.
    most = QRectF(x + w - ww, y + h - wh, x + w - item->scenePos().x(), y + h - item->scenePos().y());
    return {least, most};
}

// least and most come in holding the ordinary limits and are overwritten only at the end, so every
// early return leaves them as they were.
void WindowItemManager::applyMosaicCloneRange(WindowItem *main, const StateModel::DeviceControlData &control,
                                              windowProperty &capability, QRectF &least, QRectF &most)
{
    // A BY5 draws the window and its clone in the output rows they start in: the window
    // stays within the outputs left of the clone's first output in that row, and neither
    // may reach past the right edge of its part of the row.
    StateModel::OutputMosaicInfo mosaic;
    control.getOutputMosaicInfo(mosaic);
    QList<StateModel::OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    const int columns = mosaic.getColumn();
    const int cloneX = main->getCloneWindowX();
    const QList<int> holding = control.getItemContainDeviceID(
        QPointF(cloneX, main->scenePos().y()), QSize(int(main->getwidth()), int(main->getheight())), true);
    // Without a mosaic or with the clone on no output there is nothing to bound by.
    if (columns < 1 || holding.isEmpty())
        return;
    const int e = holding.first();
    const int start = std::max(0, (e / columns - 1) * columns);
    QRect rectA, rectB;
    for (int i = start; i < e - 1 && i < outputs.size(); ++i)
        rectA |= QRect(outputs.at(i).getLocation(), outputs.at(i).getSize());
    // Output numbers count from 1 here, so index e - 1 is the clone's first output. With 4 columns
    // and e = 6 the loop takes indexes 5 to 7, up to the end of that row; the size check covers a
    // list shorter than the full grid.
    for (int i = std::max(0, e - 1); i < ((e - 1) / columns + 1) * columns && i < outputs.size(); ++i)
        rectB |= QRect(outputs.at(i).getLocation(), outputs.at(i).getSize());
    if (main->getCloneType() == 1)
        return;
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 to reach the edge.
    // Window and clone share one width, so the smaller room wins: with a = 2840 and b = 1920 the
    // window may be at most 1920 wide.
    const double a = rectA.right() + 1 - main->scenePos().x();
    const double b = rectB.right() + 1 - cloneX;
    least = QRectF(rectA.left(), capability.getWindowUpY(), capability.getWindowMinWidth(),
                   capability.getWindowMinHeight());
    // The greatest x puts the window's right edge on rectA's, wherever the row starts.
    most = QRectF(rectA.right() + 1 - main->getwidth(), capability.getWindowDownY(), std::min(a, b),
                  capability.getWindowMaxHeight());
}

// Looking up a crop can change the scene: when the record has none for this input, one is created
// in it first. That needs the device's control data, and without it the result is false.
bool WindowItemManager::getSourceCrop(DeviceBaseInfo device, int windowNumber, int group, int number,
                                      EInputSourceType type, StateModel::SourceCrop &crop)
{
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *stored = getCurDeviceSceneData(device, m_presetIndex, mode);
    if (!stored)
        return false;
    if (stored->getSourceCrop(windowNumber, group, number, type, crop))
        return true;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return false;
    StateModel::InputInfo input;
    input.setGroupNo(group);
    input.setInputSourceNo(number);
    input.setInputSourceType(type);
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    // The device's input resolutions and work mode are handed over for the new crop, so they have
    // to be read before this call.
    stored->initWindowSourceCrop(windowNumber, inputs, input, control->getDeviceWorkModeType());
    // The crop was created in the stored record, so it is read from there.
    return stored->getSourceCrop(windowNumber, group, number, type, crop);
}

QPair<QRect, QRect> WindowItemManager::getOSDItemRange(Programming::IGraphicsItem *item)
{
    if (!item)
        return {QRect(), QRect()};
    const QList<DeviceBaseInfo> devices = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (devices.isEmpty())
        return {QRect(), QRect()};
    auto *book = StateModel::DeviceBookModel::getInstance();
    DeviceCapability *capability = book->getDeviceXmlConfigInfo(devices.first());
    Osdproperty *osd = capability ? capability->getOSDProperty() : nullptr;
    if (!osd)
        return {QRect(), QRect()};
    const int maxW = osd->getImageMaxWidth(), maxH = osd->getImageMaxHeight();
    const int y = book->isDeviceW3570(devices.first()) || book->isDeviceW2370m(devices.first()) ? osd->getImageMaxPosY()
                                                                                                  : maxW;
    // This QRect constructor takes inclusive corners, hence the - 1: a least width of 64 runs from
    // 0 to 63. In the second rectangle the top left is the greatest position and the size is maxW
    // by maxH.
    return {QRect(QPoint(0, 0), QPoint(osd->getImageMinWidth() - 1, osd->getImageMinHeight() - 1)),
            QRect(QPoint(maxW, y), QPoint(2 * maxW - 1, y + maxH - 1))};
}

// The cast gives null for items that are not windows, such as OSD layers; these skip the clone and
// shadow steps but still cause the lock state to be reported again.
void WindowItemManager::deleteWindowItem(Programming::IGraphicsItem *item)
{
    if (!item)
        return;
    auto *window = dynamic_cast<WindowItem *>(item);
    if (window && window->getModel() && window->getWindowType() == 0) {
        if (window->getCloneWindowEnable())
            window->setCloneWindowType(3);
        if (window->getIsShowShadow())
            window->setIsShowShadow(false, true);
        getIsPresetEmptyAndSignal();
    }
    emit signal_lockedWindowsChanged();
}
