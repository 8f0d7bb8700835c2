// LOGO and BKG layers: items from the layer records, read-back and switch reports.
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"

#include "osditem.h"
#include "osdmodel.h"
#include "sendwritemsgtocontroller.h"
#include "windowitem.h"
#include "windowmodel.h"

#include <capabilityproperties.h>
#include <commandkeys.h>
#include <devicecapability.h>
#include <stitchingwindow.h>

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <igraphicsscene.h>
#include <scenesdatamodel.h>

#include <QCoreApplication>
#include <QScopedValueRollback>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

// Empties the device's logo records for the given preset; without scene data for that preset
// nothing happens, and no write to the device is made here. Items are touched only when that
// preset is the one on the canvas, and then all of the canvas's logo items go, whichever device
// they stand for.
void WindowItemManager::clearOneDeviceLogodData(DeviceBaseInfo device, int presetIndex)
{
    DeviceScenesData *scene = presetSceneData(device, presetIndex);
    if (!scene)
        return;
    scene->setLogoControlDataList({});
    if (presetIndex != m_presetIndex)
        return;
    for (Programming::IGraphicsItem *item : getItemListByType(kLogoKind))
        removeOsdItem(kLogoKind, item);
}

// Works on background records and items as clearOneDeviceLogodData() does on logos: records of any
// preset, items only for the preset being shown.
void WindowItemManager::clearOneDeviceBkgData(DeviceBaseInfo device, int presetIndex)
{
    DeviceScenesData *scene = presetSceneData(device, presetIndex);
    if (!scene)
        return;
    scene->setBkgControlDataList({});
    if (presetIndex != m_presetIndex)
        return;
    for (Programming::IGraphicsItem *item : getItemListByType(kBkgKind))
        removeOsdItem(kBkgKind, item);
}

namespace {

// The reporter lives in a function-local static, so it is built on first use and shared by all
// window item managers. It may be empty until setSwitchReporter() has run, which is why
// refreshLogoBkgOsdSwitchStatus() tests it before calling it.
WindowItemManager::SwitchReporter &switchReporter()
{
    static WindowItemManager::SwitchReporter reporter;
    return reporter;
}

// QRect::right() is left + width - 1, hence the + 1: a crop with left 10 and width 100 has right
// 109, and 109 - 10 + 1 gives 100 again.
QSize cropSizeOf(const StateModel::ImageControlData &record)
{
    const QRect crop = record.cropArea();
    return QSize(crop.right() - crop.left() + 1, crop.bottom() - crop.top() + 1);
}

} // namespace

// Replaces the one shared reporter, so the last caller wins for every canvas; passing an empty one
// stops the reports.
void WindowItemManager::setSwitchReporter(SwitchReporter reporter)
{
    switchReporter() = std::move(reporter);
}

// Hides the present logo items before building, where refreshLogoData() takes them off the list.
// The devices are built one after another because a later device of a group checks the items the
// earlier ones added.
void WindowItemManager::initLogoData()
{
    hideItemByType(kLogoKind);
    for (DeviceBaseInfo device : WindowItemManagerSync::currentGroup())
        initOneDeviceLogoData(device);
}

void WindowItemManager::initBGData()
{
    hideItemByType(kBkgKind);
    for (DeviceBaseInfo device : WindowItemManagerSync::currentGroup())
        initOneDeviceBGData(device);
}

// The list is cleared before the build because initOneDeviceLogoData() compares against it: a
// listed logo with the same devices, place and picture would count as already shown, and a group's
// logo would not be built again.
void WindowItemManager::refreshLogoData()
{
    removeItemFromListByType(kLogoKind);
    for (DeviceBaseInfo device : WindowItemManagerSync::currentGroup())
        initOneDeviceLogoData(device);
}

void WindowItemManager::refreshBKGData()
{
    removeItemFromListByType(kBkgKind);
    for (DeviceBaseInfo device : WindowItemManagerSync::currentGroup())
        initOneDeviceBGData(device);
}

// Finds the members whose scene holds a switched-on layer with the record's start position and
// image number; a group of fewer than two is returned without looking at any record. The result
// keeps the group's order, which matters because initOneDeviceLogoData() compares such lists with
// ==, and QList compares in order.
QList<DeviceBaseInfo> WindowItemManager::layerHolders(int kind, const StateModel::ImageControlData &record,
                                                      const QList<DeviceBaseInfo> &group)
{
    if (group.size() < 2)
        return group;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    QList<DeviceBaseInfo> holders;
    for (DeviceBaseInfo member : group) {
        DeviceScenesData *data = getCurDeviceSceneData(member, m_presetIndex, mode);
        if (!data)
            continue;
        // Any kind other than logo is looked up among the OSD records.
        const QList<StateModel::ImageControlData> records =
            kind == kLogoKind ? data->getLogoControlDataList() : data->getOsdControlDataList();
        for (const StateModel::ImageControlData &held : records) {
            // Layer number, priority and crop are left out of the comparison, so a member that
            // keeps the same picture at the same place under another layer number still counts as
            // a holder.
            if (held.osdSwitch() && held.startPos() == record.startPos() && held.imageNo() == record.imageNo()) {
                holders.append(member);
                // One match is enough; leaving here keeps a member from being listed twice when
                // two of its records match.
                break;
            }
        }
    }
    return holders;
}

// Builds one item for each switched-on logo record whose picture file is available, binding it to
// every group member that holds the same logo. Called once per device, it skips a group logo that
// an earlier member's call has already put on the canvas.
void WindowItemManager::initOneDeviceLogoData(DeviceBaseInfo &device)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
    if (!scene)
        return;
    // A spliced group holds the same logo on every device, as the logo page put it there:
    // it is shown once, for the whole group.
    QList<DeviceBaseInfo> group = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    // A device outside the current selection is treated as a group of its own, so its logos are
    // bound to it alone and are not matched against items already shown.
    if (!group.contains(device))
        group = {device};
    // The flag is put back to its former value on every way out of the function, and is true while
    // the items are created, sized and moved.
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (StateModel::ImageControlData record : scene->getLogoControlDataList()) {
        if (!record.osdSwitch())
            continue;
        StateModel::ImageFileData file = control->getLogoImageInfoById(record.imageNo());
        if (!file.bIsAvailable())
            continue;
        QList<DeviceBaseInfo> holders = layerHolders(kLogoKind, record, group);
        bool shown = false;
        for (Programming::IGraphicsItem *each : getItemListByType(kLogoKind)) {
            auto *model = dynamic_cast<OSDModel *>(each->getModel());
            // Say members A and B both hold image 3 at (100, 50). A's call finds holders {A, B}
            // and builds the item; B's call finds the same holders, position and image number, and
            // skips its record. If B held it at (200, 50), the holders would differ and B would
            // get its own item. The item's position is rounded to whole pixels to compare with the
            // record's.
            shown = shown
                    || (group.size() > 1 && model && *model->getDeviceBase() == holders
                        && each->pos().toPoint() == record.startPos() && model->getImageData().imageNo() == record.imageNo());
        }
        if (shown)
            continue;
        // Items are numbered one above their record: layer 0 becomes item 1.
        OSDItem *item = createOSDItem(record.osdNo() + 1, kLogoKind, nullptr);
        addItem(kLogoKind, item);
        item->setPriorityNum(record.osdPriority());
        item->setPriority(Programming::IGraphicsItem::PRIORITY_TOP, true);
        // The last argument is 1 for logos and 2 for backgrounds throughout this code; the switch
        // reporter numbers these two the other way round.
        item->setModel(new OSDModel(holders, record, file, 1));
        // A cropped logo takes the size of its crop, an uncropped one that of the whole picture.
        const QSize size = record.cropSwitch() ? cropSizeOf(record) : file.imageSize();
        item->setWidth(size.width());
        item->setHeight(size.height());
        item->setPos(record.startPos());
        item->setOsdType(Programming::OSD_TYPE_LOGO);
        placeLayerItem(item, device);
        QImage picture = layerPicture(file, device);
        // The file is known but its bytes are not there: the item stays on the canvas with its
        // size and place and an empty image, and readBackLogoImageCompleted() gives it the picture
        // later.
        if (file.imageByteData().isEmpty()) {
            QImage none;
            item->setImage(none);
            item->update();
            continue;
        }
        if (picture.isNull())
            continue;
        item->setImage(picture);
        // The cut is taken from the full picture, and the area goes along with it so that the item
        // knows which part it shows.
        if (record.cropSwitch())
            item->setCutImage(picture.copy(record.cropArea()), record.cropArea());
        if (isSupportAnyPositionWindow())
            item->updateValidReginPoly();
        item->update();
    }
}

// Builds an item for each switched-on background record of the device. In a named spliced group
// each item covers the whole group; otherwise it covers its own device.
void WindowItemManager::initOneDeviceBGData(DeviceBaseInfo &device)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
    if (!scene)
        return;
    const QRectF bounds = getDeviceItemBoundingRect();
    const StateModel::DeviceDataInfo group = *StateModel::DeviceBookModel::getInstance()->getCurSelDevice();
    // Both conditions are needed: a spliced group without a name gets its backgrounds device by
    // device.
    const bool namedSplice = group.getSplicetatus() && !group.getCombinDevName().isEmpty();
    QGraphicsItem *deviceItem = deviceItemOf(device);
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (StateModel::ImageControlData record : scene->getBkgControlDataList()) {
        if (!record.osdSwitch())
            continue;
        StateModel::ImageFileData file = control->getBkgImageInfoById(record.imageNo());
        // Image source 2 is a plain colour taken from the record, so it needs no picture file; any
        // other source is skipped while its file is unavailable.
        if (!file.bIsAvailable() && record.imageSource() != 2)
            continue;
        OSDItem *item = createOSDItem(record.osdNo() + 1, kBkgKind, nullptr);
        addItem(kBkgKind, item);
        item->setPriorityNum(record.osdPriority());
        item->setPriority(item->getBottomPriority());
        item->setOsdType(Programming::OSD_TYPE_BKG);
        auto *model = new OSDModel(device, record, file, 2);
        // A named spliced group's background lies over the whole group; each member's
        // layer is an item of its own, bound to that member's record.
        if (namedSplice) {
            if (getScene())
                getScene()->addItem(item);
            // The item has no parent here, so its position is in scene coordinates and must be the
            // group's own corner.
            item->setPos(bounds.topLeft());
        } else {
            // As a child of the device item, position (0, 0) means the device's top left corner
            // and the background moves along with the device. Without a device item it goes
            // straight into the scene, where (0, 0) is the scene's origin.
            if (deviceItem)
                item->setParentItem(deviceItem);
            else if (getScene())
                getScene()->addItem(item);
            item->setPos(0, 0);
        }
        item->setModel(model);
        if (namedSplice) {
            item->setWidth(bounds.width());
            item->setHeight(bounds.height());
            // The model is given the group's size as well as the item; a background on a single
            // device sets only the item's size.
            model->setWidth(bounds.width());
            model->setHeigth(bounds.height());
        } else if (auto *d = dynamic_cast<Programming::IGraphicsItem *>(deviceItem)) {
            // Without a device item there is no size to take, and the item keeps the one it was
            // created with.
            item->setWidth(d->getwidth());
            item->setHeight(d->getheight());
        }
        if (record.imageSource() == 2) {
            item->setBkgIsImage(false);
            item->setBgColor(record.colorBri());
        } else if (file.imageByteData().isEmpty()) {
            // As with logos, an item whose picture bytes have not arrived is kept with an empty
            // image until readBackBkgImageCompleted() fills it. It is marked as a picture so that
            // it does not count as a colour background.
            QImage none;
            item->setImage(none);
            item->setBkgIsImage(true);
        } else {
            QImage picture = layerPicture(file, device);
            if (picture.isNull())
                continue;
            item->setImage(picture);
        }
        item->update();
    }
}

// Builds the device's logo items from its PVW preset and returns them, besides adding them to the
// canvas's list. Unlike initOneDeviceLogoData() it does not look at the group: each item is bound
// to this device alone, so a logo held by two devices gives two items.
Programming::IItemManager::ItemList WindowItemManager::createOneDeviceLogoData(DeviceBaseInfo &device)
{
    ItemList built;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return built;
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const CommonType::em_DEVICEMODEL split = control->getDeviceSplitMode();
    // Devices on protocol 1.1 keep their PVW content in the current PVW preset, the others in the
    // edit preset; both lookups depend on the device's split mode.
    DeviceScenesData *scene = StateModel::DeviceBookModel::getInstance()->isProtocol1_1(device)
                                  ? scenes->getCurrentPVWPresetDataPtr(split, device)
                                  : scenes->getEditPresetDataPtr(split, device, PRESET_EDIT_PVW);
    if (!scene)
        return built;
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (StateModel::ImageControlData record : scene->getLogoControlDataList()) {
        StateModel::ImageFileData file = control->getLogoImageInfoById(record.imageNo());
        if (!record.osdSwitch() || !file.bIsAvailable())
            continue;
        OSDItem *item = createOSDItem(record.osdNo() + 1, kLogoKind, nullptr);
        addItem(kLogoKind, item);
        item->setPriorityNum(record.osdPriority());
        item->setPriority(Programming::IGraphicsItem::PRIORITY_TOP, true);
        item->setModel(new OSDModel(device, record, file, 1));
        const QSize size = record.cropSwitch() ? cropSizeOf(record) : file.imageSize();
        item->setWidth(size.width());
        item->setHeight(size.height());
        item->setPos(record.startPos());
        item->setOsdType(Programming::OSD_TYPE_LOGO);
        placeLayerItem(item, device);
        QImage picture = layerPicture(file, device);
        // Without a picture the item stays in the canvas's list but is left out of the returned
        // one, so callers receive only items that have an image.
        if (picture.isNull()) {
            item->update();
            continue;
        }
        item->setImage(picture);
        if (record.cropSwitch())
            item->setCutImage(picture.copy(record.cropArea()), record.cropArea());
        if (isSupportAnyPositionWindow())
            item->updateValidReginPoly();
        item->update();
        built.push_back(item);
    }
    return built;
}

// The background counterpart of createOneDeviceLogoData(), reading the same PVW preset. An item
// whose picture cannot be made is likewise listed on the canvas but not returned.
Programming::IItemManager::ItemList WindowItemManager::createOneDeviceBKGata(DeviceBaseInfo &device)
{
    ItemList built;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return built;
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const CommonType::em_DEVICEMODEL split = control->getDeviceSplitMode();
    DeviceScenesData *scene = StateModel::DeviceBookModel::getInstance()->isProtocol1_1(device)
                                  ? scenes->getCurrentPVWPresetDataPtr(split, device)
                                  : scenes->getEditPresetDataPtr(split, device, PRESET_EDIT_PVW);
    if (!scene)
        return built;
    auto *deviceItem = dynamic_cast<Programming::IGraphicsItem *>(deviceItemOf(device));
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (StateModel::ImageControlData record : scene->getBkgControlDataList()) {
        StateModel::ImageFileData file = control->getBkgImageInfoById(record.imageNo());
        if (!record.osdSwitch() || !file.bIsAvailable())
            continue;
        OSDItem *item = createOSDItem(record.osdNo() + 1, kBkgKind, nullptr);
        addItem(kBkgKind, item);
        item->setPriorityNum(record.osdPriority());
        item->setPriority(Programming::IGraphicsItem::PRIORITY_BOTTOM, true);
        item->setOsdType(Programming::OSD_TYPE_BKG);
        if (!deviceItem && getScene())
            getScene()->addItem(item);
        item->setModel(new OSDModel(device, record, file, 2));
        if (deviceItem) {
            item->setWidth(deviceItem->getwidth());
            item->setHeight(deviceItem->getheight());
        }
        item->setPos(0, 0);
        // Here the colour case is told by the file's type and the colour comes from the file,
        // while initOneDeviceBGData() goes by the record's image source and colour. A change to
        // how colours are stored has to cover both.
        if (file.imageType() == 5) {
            item->setBkgIsImage(false);
            item->setBgColor(file.cutoutColor());
        } else {
            QImage picture = layerPicture(file, device);
            if (picture.isNull())
                continue;
            item->setImage(picture);
            if (record.cropSwitch())
                item->setCutImage(picture.copy(record.cropArea()), record.cropArea());
        }
        item->update();
        built.push_back(item);
    }
    return built;
}

// Collects the logo items of every device in the current group, in the group's order. It also
// moves the canvas to the first device's current scene number, which later lookups by
// m_presetIndex then use; with no devices the index stays as it was.
Programming::IItemManager::ItemList WindowItemManager::getPVWLogoItemList()
{
    ItemList all;
    const QList<DeviceBaseInfo> devices = WindowItemManagerSync::currentGroup();
    if (devices.isEmpty())
        return all;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    for (DeviceBaseInfo device : devices) {
        ItemList one = createOneDeviceLogoData(device);
        // splice() moves the nodes over without copying them and leaves the device's own list
        // empty.
        all.splice(all.end(), one);
    }
    return all;
}

// Changes m_presetIndex in the same way as getPVWLogoItemList(), from the first device only.
Programming::IItemManager::ItemList WindowItemManager::getPVWBkgItemList()
{
    ItemList all;
    const QList<DeviceBaseInfo> devices = WindowItemManagerSync::currentGroup();
    if (devices.isEmpty())
        return all;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    for (DeviceBaseInfo device : devices) {
        ItemList one = createOneDeviceBKGata(device);
        all.splice(all.end(), one);
    }
    return all;
}

// Takes the logo items off the canvas but leaves the logo records as they are;
// clearOneDeviceLogodData() is what empties those. The empty-preset check comes last so that it
// sees the canvas without them.
void WindowItemManager::closeLogo()
{
    for (Programming::IGraphicsItem *item : getItemListByType(kLogoKind))
        if (static_cast<OSDItem *>(item)->getOsdType() == Programming::OSD_TYPE_LOGO)
            removeOsdItem(kLogoKind, item);
    getIsPresetEmptyAndSignal();
}

void WindowItemManager::closeBG()
{
    for (Programming::IGraphicsItem *item : getItemListByType(kBkgKind))
        removeOsdItem(kBkgKind, item);
    getIsPresetEmptyAndSignal();
}

// The answer comes from the items on the canvas, not from the records' switches; any kind other
// than OSD, logo or background gives false.
bool WindowItemManager::IsOpenOsdBkgLogoSwitch(int itemType)
{
    if (itemType != kOsdKind && itemType != kLogoKind && itemType != kBkgKind)
        return false;
    return !getItemListByType(itemType).empty();
}

// Derives the three switch states from the canvas's items and gives every device of the group the
// same answer, even if only one of them holds the layer.
void WindowItemManager::refreshLogoBkgOsdSwitchStatus()
{
    const bool osd = !getItemListByType(kOsdKind).empty();
    const bool bkg = !getItemListByType(kBkgKind).empty();
    const bool logo = !getItemListByType(kLogoKind).empty();
    for (const DeviceBaseInfo &device : WindowItemManagerSync::currentGroup()) {
        if (switchReporter()) {
            // The first argument names the layer kind: 0 for OSD, 1 for background, 2 for logo.
            switchReporter()(0, osd, device);
            switchReporter()(2, logo, device);
            switchReporter()(1, bkg, device);
        }
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (control && StateModel::DeviceBookModel::getInstance()->isProtocol1_1(device)) {
            StateModel::GlobalInfo global;
            // The whole record is read, one field changed and the record stored back, so the
            // device's other global settings keep their values. The field gets 1 while there is an
            // OSD item and 0 when there is none.
            control->getGlobalInfo(global);
            global.setIsOffOSD(osd ? 1 : 0);
            control->setGlobalInfo(global);
        }
    }
}

// ---- Background windows ------------------------------------------------------------------

namespace {

// The value in a window's background field that marks it as the background window; 0 there means
// an ordinary window. Resetting and closing find the window by this value, so it must be the same
// wherever it is set or compared.
constexpr int kBackgroundWindowMarker = 168;
constexpr double kBackgroundWindowZ = 2.9;

CommonType::ST_CmdType windowKey(CommandKeys::Window::Sub sub)
{
    return CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, sub);
}

// The number of windows the device's capabilities allow, or 6 when they are not known.
// openBkgWindow_kovra() numbers windows from 0 to this limit less one.
int windowLimitOf(const DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    return capability && capability->getWindowProperty() ? capability->getWindowProperty()->getWindowCount() : 6;
}

} // namespace

// Writes the marker, or 0 to clear it, into the window's record on each of its devices, then sends
// one background write for all of them. The send follows the loop so that every device's record is
// up to date before it goes out.
void WindowItemManager::markBackgroundWindow(WindowItem *item, int marker)
{
    auto *model = static_cast<WindowModel *>(item->getModel());
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    // Each device keeps a spliced window under its own number: every device's record
    // is marked, under that number.
    for (DeviceBaseInfo device : model->getDeviceBaseList()) {
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        if (!scene)
            continue;
        // A negative number means the model has none for this device, and the item's own index is
        // used instead.
        const int own = model->getDeviceWindowNum(device) >= 0 ? model->getDeviceWindowNum(device)
                                                                : item->getWindowIndex();
        QList<StateModel::StitchingWindow> windows;
        scene->getWindowsList(windows);
        for (StateModel::StitchingWindow &window : windows)
            if (window.getWindowNum() == own)
                window.setBkgEnable(marker);
        // The marker was set in the local list, so it reaches the scene only when that list is
        // stored back.
        scene->setWindowsList(windows);
        scene->setWindowImageQualityNo(own);
    }
    SendWriteMsgToController::sendWriteMsgToController(model->getDeviceBaseList(),
                                                       windowKey(CommandKeys::Window::Background));
}

// Turns a window into the background window: saves its state, stretches it over the devices it
// lies on and marks it in its model and in the device records. resetWindow4Bkg() undoes this from
// the saved state.
void WindowItemManager::setWindow4Bkg(WindowItem *item)
{
    auto *model = item ? dynamic_cast<WindowModel *>(item->getModel()) : nullptr;
    if (!model)
        return;
    // Must come before the item is moved and resized below, or resetWindow4Bkg() would restore the
    // background's geometry instead of the window's own.
    model->saveCurrentInfo();
    const QList<QGraphicsItem *> devices = item->getDeviceItemList();
    if (devices.isEmpty())
        return;
    // The cover rectangle is the least corner with the largest device size, not the
    // union: the devices rely on this size for the background window.
    double x = 0, y = 0, w = 0, h = 0;
    bool first = true;
    for (QGraphicsItem *each : devices) {
        auto *device = dynamic_cast<Programming::IGraphicsItem *>(each);
        if (!device)
            continue;
        // The first device sets the corner outright; starting the minimum from 0 would pull a
        // group at (500, 300) to (0, 0). With two 1920 x 1080 devices at (0, 0) and (1920, 0), the
        // result is corner (0, 0) and size 1920 x 1080, not 3840 x 1080.
        x = first ? device->pos().x() : qMin(x, device->pos().x());
        y = first ? device->pos().y() : qMin(y, device->pos().y());
        w = qMax(w, device->getwidth());
        h = qMax(h, device->getheight());
        first = false;
    }
    item->disableChangePriority(true);
    item->setPos(x, y);
    item->setWidth(w);
    item->setHeight(h);
    item->setZValue(kBackgroundWindowZ);
    item->update();
    // The item's own window info is marked besides the scene records, because the reset over all
    // windows looks for the marker there.
    model->getStitchWindowInfo()->setBkgEnable(kBackgroundWindowMarker);
    markBackgroundWindow(item, kBackgroundWindowMarker);
}

void WindowItemManager::resetWindow4Bkg(WindowItem *item)
{
    auto *model = item ? dynamic_cast<WindowModel *>(item->getModel()) : nullptr;
    if (!model)
        return;
    // The restore comes first because the position and priority used below are read from the
    // model. The marker is cleared after it, so it ends at 0 whatever the restore brought back.
    model->restoreCurrentInfo();
    item->disableChangePriority(false);
    model->getStitchWindowInfo()->setBkgEnable(0);
    item->setPos(model->getPos());
    // Puts the window back into the ordinary stacking order: with a default of 1, a step of 0.01
    // and priority 3, the result would be 1.03.
    item->setZValue(item->getDefaultPriority() + model->getStitchWindowInfo()->getWindowPriority() * item->getPriortyStep());
    item->update();
    markBackgroundWindow(item, 0);
}

// Resets every window that carries the marker, each with its own write to its devices; without
// any, nothing is sent.
void WindowItemManager::resetWindow4Bkg()
{
    for (Programming::IGraphicsItem *each : getItemListByType(kWindowKind)) {
        auto *model = dynamic_cast<WindowModel *>(each->getModel());
        if (model && model->getStitchWindowInfo()->getBkgEnable() == kBackgroundWindowMarker)
            resetWindow4Bkg(static_cast<WindowItem *>(each));
    }
}

// Opens a background window by record alone, creating no item here. The limit, the free number and
// the changed record are those of the first device, while the write goes to all the devices given.
// False means that nothing was opened.
bool WindowItemManager::openBkgWindow_kovra(QList<DeviceBaseInfo> devices)
{
    if (devices.isEmpty())
        return false;
    DeviceBaseInfo first = devices.first();
    const int limit = windowLimitOf(first);
    // canCreateWindow() answers 0 when a window may be opened; any other answer, or a limit below
    // 1, ends here with a message to the operator.
    if (canCreateWindow(first, false) != 0 || limit < 1) {
        showInformation(QCoreApplication::translate("WindowItemManager", "close one window first！"));
        return false;
    }
    // Runs before the window list is read, because it clears markers in those same records: a list
    // read earlier would bring the old markers back when it is stored.
    resetWindow4Bkg();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *scene = getCurDeviceSceneData(first, m_presetIndex, mode);
    if (!scene)
        return false;
    QList<StateModel::StitchingWindow> windows;
    scene->getWindowsList(windows);
    int chosen = -1;
    // Looks for a closed record to reuse, from the highest number down. With a limit of 6, window
    // 5 open and window 4 closed, it passes over 5 and takes 4. A number without a record is
    // passed over too.
    for (int n = limit - 1; n >= 0 && chosen < 0; --n) {
        for (int i = windows.size() - 1; i >= 0; --i) {
            if (windows[i].getWindowNum() != n)
                continue;
            if (!windows[i].getSwitch()) {
                windows[i].setSwitch(true);
                windows[i].setBkgEnable(kBackgroundWindowMarker);
                chosen = n;
            }
            // Only the last record with this number counts; once it has been looked at, open or
            // closed, the search goes on to the next lower number.
            break;
        }
    }
    if (chosen >= 0) {
        scene->setWindowsList(windows);
    } else {
        // A new record, unless the number is taken by an open window already.
        chosen = limit - 1;
        StateModel::StitchingWindow window;
        window.setWindowNum(chosen);
        window.setSwitch(true);
        window.setBkgEnable(kBackgroundWindowMarker);
        scene->addStitchWindowInfo(window);
    }
    // Counts the window just opened; closeBkgWindow_kovra() takes it off the count again, so the
    // two must stay paired.
    addWindowItemCount(first, false);
    scene->setWindowImageQualityNo(chosen);
    SendWriteMsgToController::sendWriteMsgToController(devices, windowKey(CommandKeys::Window::Background));
    return true;
}

void WindowItemManager::closeBkgWindow_kovra(DeviceBaseInfo &device)
{
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
    // Stays 0 when no open background window is found; the records are then stored back unchanged
    // and the write is still sent.
    int number = 0;
    if (scene) {
        QList<StateModel::StitchingWindow> windows;
        scene->getWindowsList(windows);
        for (StateModel::StitchingWindow &window : windows) {
            // Only an open window with the marker qualifies, and the search ends at the first, so
            // one call closes one window and lowers the count once.
            if (window.getBkgEnable() == kBackgroundWindowMarker && window.getSwitch()) {
                window.setBkgEnable(0);
                window.setSwitch(false);
                number = window.getWindowNum();
                delWindowItemCount(device, false);
                break;
            }
        }
        scene->setWindowsList(windows);
        scene->setWindowImageQualityNo(number);
    }
    SendWriteMsgToController::sendWriteMsgToController(device, windowKey(CommandKeys::Window::SwitchThenBackground));
}

// ---- Read-back completions ---------------------------------------------------------------

void WindowItemManager::readBackLogoImageCompleted()
{
    // Gives pictures to logo items already on the canvas once their files have been read; it
    // creates and removes none. An item is left as it is when its device, records or file cannot
    // be found.
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (Programming::IGraphicsItem *each : getItemListByType(kLogoKind)) {
        auto *item = static_cast<OSDItem *>(each);
        auto *model = dynamic_cast<OSDModel *>(item->getModel());
        if (!model || model->getDeviceBase()->isEmpty())
            continue;
        DeviceBaseInfo device = model->getDeviceBase()->first();
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // A missing device gives a null scene, so the single test below covers both and control
        // can be used after it.
        DeviceScenesData *scene = control ? getCurDeviceSceneData(device, m_presetIndex, mode) : nullptr;
        if (!scene || scene->getLogoControlDataList().isEmpty())
            continue;
        // Each logo takes the picture of its own layer.
        StateModel::ImageControlData record = scene->getLogoControlDataList().first();
        // Starts from the first record, which exists because an empty list was skipped above, and
        // replaces it with the one whose layer number is the item's. If no number matches, the
        // first record's picture is used.
        for (const StateModel::ImageControlData &each : scene->getLogoControlDataList())
            if (each.osdNo() == model->getOsdNo())
                record = each;
        const StateModel::ImageFileData file = control->getLogoImageInfoById(record.imageNo());
        if (!file.bIsAvailable())
            continue;
        const QSize size = record.cropSwitch() ? QSize(record.cropWidth(), record.cropHeight()) : file.imageSize();
        // The size is set before the picture is checked, so an item whose picture cannot be made
        // still gets its right size.
        item->setWidth(size.width());
        item->setHeight(size.height());
        QImage picture = layerPicture(file, device);
        if (picture.isNull())
            continue;
        item->setImage(picture);
        // Overwritten for each item, so after the loop it holds the picture of the last logo that
        // got one.
        m_osdImage = picture;
        m_lastOsdType = item->getOsdType();
        if (record.cropSwitch())
            item->setCutImage(picture.copy(record.cropArea()), record.cropArea());
        // The item's model keeps file data of its own, so the bytes just read are stored there as
        // well.
        model->getImageFileData()->setImageByteData(file.imageByteData());
        if (isSupportAnyPositionWindow())
            item->updateValidReginPoly();
        item->update();
    }
}

void WindowItemManager::readBackBkgImageCompleted()
{
    // Works as the logo read-back does, matching each item to its record by layer number, but
    // leaves the item's size alone: a background takes its size from the device or group, not from
    // its picture.
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (Programming::IGraphicsItem *each : getItemListByType(kBkgKind)) {
        auto *item = static_cast<OSDItem *>(each);
        auto *model = dynamic_cast<OSDModel *>(item->getModel());
        if (!model || model->getDeviceBase()->isEmpty())
            continue;
        DeviceBaseInfo device = model->getDeviceBase()->first();
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        DeviceScenesData *scene = control ? getCurDeviceSceneData(device, m_presetIndex, mode) : nullptr;
        if (!scene || scene->getBkgControlDataList().isEmpty())
            continue;
        StateModel::ImageControlData record = scene->getBkgControlDataList().first();
        for (const StateModel::ImageControlData &each : scene->getBkgControlDataList())
            if (each.osdNo() == model->getOsdNo())
                record = each;
        // A colour background has no picture to wait for and was finished when it was built.
        if (record.imageSource() == 2)
            continue;
        const StateModel::ImageFileData file = control->getBkgImageInfoById(record.imageNo());
        if (!file.bIsAvailable())
            continue;
        QImage picture = layerPicture(file, device);
        if (picture.isNull())
            continue;
        item->setImage(picture);
        m_osdImage = picture;
        m_lastOsdType = item->getOsdType();
        model->getImageFileData()->setImageByteData(file.imageByteData());
        item->update();
    }
}
