// LOGO and BKG layers: items from the layer records, read-back and switch reports.
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"

#include "osditem.h"
#include "osdmodel.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <igraphicsscene.h>
#include <scenesdatamodel.h>

#include <QScopedValueRollback>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;

// Empties the stored LOGO records of the given preset first, then removes items only when that
// preset is the one being edited. For another preset just the records change, since the items
// shown follow m_presetIndex. Without a scene for the preset, nothing is touched.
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

// Works in the same order as clearOneDeviceLogodData, on the BKG records and the BKG item list.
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

// The function-local static gives all managers one shared reporter, created on the first call.
// Until setSwitchReporter fills it, it is default-constructed, which is why
// refreshLogoBkgOsdSwitchStatus tests it before each round of reports.
WindowItemManager::SwitchReporter &switchReporter()
{
    static WindowItemManager::SwitchReporter reporter;
    return reporter;
}

// QRect::right() and bottom() name the last pixel inside the rectangle, so one is added to each
// difference. A crop with left 10 and right 109 is 109 - 10 + 1 = 100 pixels wide.
QSize cropSizeOf(const StateModel::ImageControlData &record)
{
    const QRect crop = record.cropArea();
    return QSize(crop.right() - crop.left() + 1, crop.bottom() - crop.top() + 1);
}

} // namespace

// Replaces the reporter for every manager at once, because it is not kept per instance.
void WindowItemManager::setSwitchReporter(SwitchReporter reporter)
{
    switchReporter() = std::move(reporter);
}

// Differs from refreshLogoData only in its first step: the old items are hidden here and removed
// from the list there. Both then rebuild from the records of each device in the current group.
void WindowItemManager::initLogoData()
{
    hideItemByType(kLogoKind);
    // The loop variable is a copy because initOneDeviceLogoData takes a non-const reference.
    for (DeviceBaseInfo device : WindowItemManagerSync::currentGroup())
        initOneDeviceLogoData(device);
}

void WindowItemManager::initBGData()
{
    hideItemByType(kBkgKind);
    for (DeviceBaseInfo device : WindowItemManagerSync::currentGroup())
        initOneDeviceBGData(device);
}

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

// Builds one item for each LOGO record that is switched on and whose picture is available, using
// the scene of the edited preset in the canvas's current mode. A device without control data or
// without such a scene adds nothing.
void WindowItemManager::initOneDeviceLogoData(DeviceBaseInfo &device)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
    if (!scene)
        return;
    // The flag stays set for the whole build and gets its former value back on every way out, so a
    // build nested in another one does not clear it too early.
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (StateModel::ImageControlData record : scene->getLogoControlDataList()) {
        if (!record.osdSwitch())
            continue;
        StateModel::ImageFileData file = control->getLogoImageInfoById(record.imageNo());
        if (!file.bIsAvailable())
            continue;
        // Item numbers run one above the record's layer number: osdNo 0 becomes item 1. The
        // duplicate check in initOneDeviceBGData relies on the same offset.
        OSDItem *item = createOSDItem(record.osdNo() + 1, kLogoKind, nullptr);
        addItem(kLogoKind, item);
        item->setPriorityNum(record.osdPriority());
        item->setPriority(Programming::IGraphicsItem::PRIORITY_TOP, true);
        // The last argument follows the layer kind: 1 for LOGO, 2 for BKG and 0 for the OSD
        // layers, the same numbers subCommandOf gives.
        item->setModel(new OSDModel(device, record, file, 1));
        // A cropped layer is as large as its crop, not its picture: a 400x300 picture cropped to
        // 100x50 gives a 100x50 item.
        const QSize size = record.cropSwitch() ? cropSizeOf(record) : file.imageSize();
        item->setWidth(size.width());
        item->setHeight(size.height());
        item->setPos(record.startPos());
        item->setOsdType(Programming::OSD_TYPE_LOGO);
        placeLayerItem(item, device);
        QImage picture = layerPicture(file, device);
        // A picture without bytes clears the item's image and repaints it. Bytes that cannot be
        // decoded are caught by the null test below, and the item then stays placed and sized with
        // no image set.
        if (file.imageByteData().isEmpty()) {
            QImage none;
            item->setImage(none);
            item->update();
            continue;
        }
        if (picture.isNull())
            continue;
        item->setImage(picture);
        if (record.cropSwitch())
            item->setCutImage(picture.copy(record.cropArea()), record.cropArea());
        if (isSupportAnyPositionWindow())
            item->updateValidReginPoly();
        item->update();
    }
}

// Builds the backgrounds of one device. In a named spliced group a background covers the bounds of
// all devices; otherwise it covers its own device's item.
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
    const bool namedSplice = group.getSplicetatus() && !group.getCombinDevName().isEmpty();
    // This may be null, and then the layer goes straight into the scene and its size is not set
    // here.
    QGraphicsItem *deviceItem = deviceItemOf(device);
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (StateModel::ImageControlData record : scene->getBkgControlDataList()) {
        if (!record.osdSwitch())
            continue;
        StateModel::ImageFileData file = control->getBkgImageInfoById(record.imageNo());
        // Image source 2 is a plain colour taken from the record, so such a layer is built even
        // when no picture is available.
        if (!file.bIsAvailable() && record.imageSource() != 2)
            continue;
        // A named spliced group shows one background over all its devices: the layer
        // stored on every member is built once.
        if (namedSplice) {
            // With two members that both store osdNo 0, the first one builds item 1; the second
            // finds index 0 + 1 = 1 already in the list and skips its copy.
            bool shown = false;
            for (Programming::IGraphicsItem *each : getItemListByType(kBkgKind))
                shown = shown || static_cast<OSDItem *>(each)->getOsdIndex() == record.osdNo() + 1;
            if (shown)
                continue;
        }
        OSDItem *item = createOSDItem(record.osdNo() + 1, kBkgKind, nullptr);
        addItem(kBkgKind, item);
        item->setPriorityNum(record.osdPriority());
        item->setPriority(item->getBottomPriority());
        item->setOsdType(Programming::OSD_TYPE_BKG);
        auto *model = new OSDModel(device, record, file, 2);
        if (namedSplice) {
            if (getScene())
                getScene()->addItem(item);
            // The item has no parent here, so its position is in scene coordinates and must be the
            // corner of the group's bounds.
            item->setPos(bounds.topLeft());
        } else {
            if (deviceItem)
                item->setParentItem(deviceItem);
            else if (getScene())
                getScene()->addItem(item);
            // As a child of the device item its position is relative to that item, so (0, 0) is
            // the device's top left corner.
            item->setPos(0, 0);
        }
        item->setModel(model);
        if (namedSplice) {
            // The item and the model both get the group's size, because the record describes only
            // one member's layer.
            item->setWidth(bounds.width());
            item->setHeight(bounds.height());
            model->setWidth(bounds.width());
            model->setHeigth(bounds.height());
        } else if (auto *d = dynamic_cast<Programming::IGraphicsItem *>(deviceItem)) {
            item->setWidth(d->getwidth());
            item->setHeight(d->getheight());
        }
        // Three cases: a plain colour, a picture whose bytes are empty, and a picture to decode.
        // The first two set the image flag themselves; the last leaves it as the item has it.
        if (record.imageSource() == 2) {
            item->setBkgIsImage(false);
            item->setBgColor(record.colorBri());
        } else if (file.imageByteData().isEmpty()) {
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

// Builds the LOGO items of the preview preset and returns them, besides adding them to the
// manager's list. The result holds just the layers whose picture could be decoded.
Programming::IItemManager::ItemList WindowItemManager::createOneDeviceLogoData(DeviceBaseInfo &device)
{
    ItemList built;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return built;
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const CommonType::em_DEVICEMODEL split = control->getDeviceSplitMode();
    // Protocol 1.1 devices have their own current preview preset; for the others the preview side
    // of the edit preset is used.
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

// The BKG counterpart of createOneDeviceLogoData. It takes its size from the device item rather
// than from the picture or crop, and always sits at (0, 0).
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
        // For picture type 5 the file's cutout colour is the whole background, so nothing is
        // decoded.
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

// Collects the preview LOGO items of all devices in the current group. An empty group gives an
// empty list and leaves m_presetIndex alone.
Programming::IItemManager::ItemList WindowItemManager::getPVWLogoItemList()
{
    ItemList all;
    const QList<DeviceBaseInfo> devices = WindowItemManagerSync::currentGroup();
    if (devices.isEmpty())
        return all;
    // This has a lasting effect: the manager now works on the scene number of the group's first
    // device, and later calls that use m_presetIndex follow it.
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    for (DeviceBaseInfo device : devices) {
        ItemList one = createOneDeviceLogoData(device);
        // splice moves the list nodes without copying them and leaves the device's own list empty.
        all.splice(all.end(), one);
    }
    return all;
}

Programming::IItemManager::ItemList WindowItemManager::getPVWBkgItemList()
{
    ItemList all;
    const QList<DeviceBaseInfo> devices = WindowItemManagerSync::currentGroup();
    if (devices.isEmpty())
        return all;
    // As in getPVWLogoItemList, the first device decides the preset index for the whole group.
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    for (DeviceBaseInfo device : devices) {
        ItemList one = createOneDeviceBKGata(device);
        all.splice(all.end(), one);
    }
    return all;
}

void WindowItemManager::closeLogo()
{
    for (Programming::IGraphicsItem *item : getItemListByType(kLogoKind))
        if (static_cast<OSDItem *>(item)->getOsdType() == Programming::OSD_TYPE_LOGO)
            removeOsdItem(kLogoKind, item);
    // Must follow the removals, so that emptiness is judged on the layers that remain.
    getIsPresetEmptyAndSignal();
}

void WindowItemManager::closeBG()
{
    for (Programming::IGraphicsItem *item : getItemListByType(kBkgKind))
        removeOsdItem(kBkgKind, item);
    getIsPresetEmptyAndSignal();
}

// A layer kind counts as open while its list holds at least one item; a type other than OSD, LOGO
// or BKG answers false.
bool WindowItemManager::IsOpenOsdBkgLogoSwitch(int itemType)
{
    if (itemType != kOsdKind && itemType != kLogoKind && itemType != kBkgKind)
        return false;
    return !getItemListByType(itemType).empty();
}

void WindowItemManager::refreshLogoBkgOsdSwitchStatus()
{
    // The three states come from the manager's lists, not from each device's records, so every
    // device in the group is told the same.
    const bool osd = !getItemListByType(kOsdKind).empty();
    const bool bkg = !getItemListByType(kBkgKind).empty();
    const bool logo = !getItemListByType(kLogoKind).empty();
    for (const DeviceBaseInfo &device : WindowItemManagerSync::currentGroup()) {
        if (switchReporter()) {
            // The first argument tells the reporter the layer kind: 0 for OSD, 1 for BKG and 2 for
            // LOGO.
            switchReporter()(0, osd, device);
            switchReporter()(2, logo, device);
            switchReporter()(1, bkg, device);
        }
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (control && StateModel::DeviceBookModel::getInstance()->isProtocol1_1(device)) {
            StateModel::GlobalInfo global;
            // The information is read, changed in one field and written back, so its other fields
            // survive.
            control->getGlobalInfo(global);
            // Despite the name, 1 means that OSD layers are shown; createOneDeviceOSDData2_0
            // builds nothing when the value is 0.
            global.setIsOffOSD(osd ? 1 : 0);
            control->setGlobalInfo(global);
        }
    }
}
