// Second-generation layers: items from layer and picture records, geometry write-back,
// removal and the text-picture completions.
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"

#include "osditem.h"
#include "osdmodel.h"
#include "sendwritemsgtocontroller.h"

#include <devicecontrollerimagefileoper.h>

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <igraphicsscene.h>
#include <publicbase.h>
#include <scenesdatamodel.h>

#include <QPainter>
#include <QScopedValueRollback>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;
using StateModel::ImageControlData;
using StateModel::ImageFileData;
using namespace WindowItemManagerSync;

namespace {

// Makes the command key for sending layer records; the sub-command picks which of the three record
// lists is meant.
CommonType::ST_CmdType layerKey(int sub)
{
    return CommonType::ST_CmdType{CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA, sub};
}

// Every type other than LOGO and BKG maps to 0, so text and picture layers share the OSD list.
// storeLayerRecord splits the types the same way, and the two must agree or the list sent would
// not be the list changed.
int subCommandOf(Programming::OSD_TYPE type)
{
    return type == Programming::OSD_TYPE_LOGO ? 1 : type == Programming::OSD_TYPE_BKG ? 2 : 0;
}

// One layer's record written into its list: the record with the same layer number is
// replaced, so the other layers of the list survive.
void replaceByNumber(QList<ImageControlData> &list, const ImageControlData &record)
{
    // Iterates by reference so that the match is overwritten in place and the order of the list is
    // kept.
    for (ImageControlData &each : list) {
        if (each.osdNo() == record.osdNo()) {
            each = record;
            return;
        }
    }
    // Reached only when no layer has this number. With layers 0 and 1 stored, a record numbered 1
    // replaces the second entry, while one numbered 2 makes the list three long.
    list.append(record);
}

// Each branch edits a local copy of the list, so the setter call at its end is what makes the
// change reach the scene.
void storeLayerRecord(DeviceScenesData *scene, Programming::OSD_TYPE type, const ImageControlData &record)
{
    if (type == Programming::OSD_TYPE_LOGO) {
        QList<ImageControlData> list = scene->getLogoControlDataList();
        replaceByNumber(list, record);
        scene->setLogoControlDataList(list);
    } else if (type == Programming::OSD_TYPE_BKG) {
        QList<ImageControlData> list = scene->getBkgControlDataList();
        replaceByNumber(list, record);
        scene->setBkgControlDataList(list);
    } else {
        QList<ImageControlData> list = scene->getOsdControlDataList();
        replaceByNumber(list, record);
        scene->setOsdControlDataList(list);
    }
}

// Adds one because QRect's right and bottom edges are inclusive: left 0 and right 1919 give a
// width of 1920.
QSize cropSize(const ImageControlData &record)
{
    const QRect crop = record.cropArea();
    return QSize(crop.right() - crop.left() + 1, crop.bottom() - crop.top() + 1);
}

} // namespace

// Turns a picture record into an image, either by drawing its text or by decoding its bytes. Every
// failure gives a null QImage, which callers must test with isNull().
QImage WindowItemManager::layerPicture(const ImageFileData &file, const DeviceBaseInfo &device)
{
    const QSize size = file.imageSize();
    if (size.width() < 1 || size.height() < 1)
        return QImage();
    // New-scheme text pictures hold one bit a pixel: they are drawn from their text.
    if (file.imageType() == 1 && isThisDevIsSupportNewOSD(device)) {
        const SourceData source = file.sourceData();
        // The product is taken in 64 bits, since 65536 x 65536 would overflow an int. The limit is
        // the larger of the device's own and the default, and it is checked before memory for the
        // picture is requested.
        if (qint64(size.width()) * size.height() > qMax(getOsdImageMaxPixel(device), kDefaultOsdMaxPixel))
            return QImage();
        QImage picture(size, QImage::Format_ARGB32);
        if (picture.isNull())
            return picture;
        // A new QImage of a given size holds uninitialised pixels, so it must be filled before the
        // text is drawn.
        picture.fill(Qt::white);
        QFont font = source.getTextFont();
        // The stored text size is scaled by the picture height over 150: size 30 in a picture 300
        // high gives 30 * 300 / 150 = 60 points. Size 10 at height 10 truncates to 0, which the
        // next line raises to 1 because QFont does not accept a size of 0.
        const int points = int(source.getTextSize() * size.height() / 150.0);
        font.setPointSize(qMax(1, points));
        // A distance of 1.0 adds no space between letters; 1.5 at 60 points adds 0.5 * 60 = 30
        // pixels after each one.
        font.setLetterSpacing(QFont::AbsoluteSpacing, (source.getTextRowDistance() - 1.0) * points);
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        painter.setFont(font);
        painter.drawText(picture.rect(), Qt::AlignLeft | Qt::AlignVCenter, source.getContent());
        return picture;
    }
    const QByteArray bytes = file.imageByteData();
    if (bytes.isEmpty())
        return QImage();
    // The size comes from the device: it must be covered by the bytes before a picture
    // of that size is made.
    const int perPixel = file.imageGrayRgb() == 2 ? 4 : 3;
    // Rows may be padded to the completion width, so the longer of the two widths is the row
    // length. The last row needs only its visible pixels: 100x10 with a completion width of 104
    // and 3 bytes a pixel needs 104 * 9 * 3 + 100 * 3 = 3108 bytes.
    const qint64 stride = qMax(size.width(), file.iCompletionImageWidth());
    if (stride * (size.height() - 1) * perPixel + qint64(size.width()) * perPixel > bytes.size())
        return QImage();
    QImage *decoded = perPixel == 4 ? PublicBase::qARgbColorToImage(bytes, size, file.iCompletionImageWidth())
                                    : PublicBase::qColorToImage(bytes, size, file.iCompletionImageWidth());
    if (!decoded)
        return QImage();
    // The decoder's result is a heap object that is freed here. Copying a QImage shares its pixel
    // data by reference count, so the copy stays valid after the delete.
    QImage picture = *decoded;
    delete decoded;
    return picture;
}

// Sets the priority to -1 only for a BY2 device whose protocol is not before 2.0. The result is
// true whether or not the record was changed.
bool WindowItemManager::correctBKGControlDataPriority(DeviceBaseInfo &device, ImageControlData &record)
{
    auto *book = StateModel::DeviceBookModel::getInstance();
    if (!book->isProtocolBefore2_0(device) && book->isDeviceBY2(device))
        record.setOsdPriority(-1);
    return true;
}

// Builds the missing OSD items from one device's records. The model gets the whole selected group,
// so a later change of the item is written to every member. Nothing happens without control data,
// a selected group or a scene.
void WindowItemManager::initOneOsdData2_0(DeviceBaseInfo device)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    QList<DeviceBaseInfo> group = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (group.isEmpty())
        return;
    // This copy is taken before the loop, so records are compared with layers that existed earlier
    // and not with those built in this call. Two records of one device with the same picture and
    // position therefore both get an item.
    const ItemList before = getItemListByType(kOsdKind);
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
    if (!scene)
        return;
    const QList<ImageFileData> pictures = control->getOsdImageList();
    QList<ImageControlData> records = scene->getOsdControlDataList();
    const bool newScheme = isThisDevIsSupportNewOSD(group.first());
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (ImageControlData &record : records) {
        // A spliced group holds the same layer on every device: show it once.
        bool shown = false;
        // A layer counts as already shown when its rounded position and its picture number both
        // match. If device A showed picture 3 at (100, 50), the same record on device B adds no
        // item.
        for (Programming::IGraphicsItem *each : before) {
            auto *osd = static_cast<OSDItem *>(each);
            if (osd->pos().toPoint() == record.startPos() && osd->getImageId() == record.imageNo()) {
                shown = true;
                if (isSupportAnyPositionWindow())
                    osd->updateValidReginPoly();
            }
        }
        if (shown || !record.osdSwitch())
            continue;
        ImageFileData file = control->getOsdImageInfoById(record.imageNo());
        if (!file.bIsAvailable())
            continue;
        OSDItem *item = createOSDItem(record.osdNo() + 1, kOsdKind, nullptr);
        addItem(kOsdKind, item);
        m_layerPictureKind = file.imageType();
        const bool text = newScheme && file.imageType() == 1;
        if (text) {
            // A text layer is forced to the top whatever its record says, and the changed priority
            // goes back to the scene with the list at the end.
            record.setOsdPriority(1);
            item->setPriorityNum(1);
            item->setPriority(Programming::IGraphicsItem::PRIORITY_TOP, true);
            item->setTextColor(record.getTextColor());
            item->setBackgroundColor(record.getBackgroundColor());
            // The font is kept with the picture, so it is looked up by picture number. It has to
            // be in the record before the model is built from that record below.
            for (const ImageFileData &p : pictures) {
                if (p.imageIndex() == record.imageNo()) {
                    record.setTextFont(p.sourceData().getTextFont());
                    break;
                }
            }
        } else {
            item->setPriorityNum(record.osdPriority());
            item->setPriority(record.osdPriority() == 1 ? Programming::IGraphicsItem::PRIORITY_TOP
                                                        : Programming::IGraphicsItem::PRIORITY_BOTTOM,
                              true);
        }
        record.setOsdType(file.imageType());
        auto *model = new OSDModel(group, record, file, 0);
        item->setModel(model);
        // Three sources of size: a text layer uses the completion width and the picture height, a
        // cropped layer its crop, and any other layer its whole picture.
        const QSize size = text ? QSize(file.iCompletionImageWidth(), file.imageHeight())
                           : record.cropSwitch() ? cropSize(record)
                                                 : file.imageSize();
        item->setWidth(size.width());
        item->setHeight(size.height());
        // The model is given the same geometry as the item, as slot_osdRectChanged2_0 does after a
        // change.
        model->setWidth(size.width());
        model->setHeigth(size.height());
        model->setPos(record.startPos());
        item->setPos(record.startPos());
        item->setOsdType(Programming::OSD_TYPE(file.imageType()));
        placeLayerItem(item, device);
        QList<StateModel::OSD> own{*model->getOsdInfo()};
        // A text layer goes on without bytes, because layerPicture can draw it from its text.
        if (file.imageByteData().isEmpty() && !text) {
            QImage none;
            item->setImage(none);
            scene->setOSDInfoList(own);
            item->update();
            continue;
        }
        QImage picture = layerPicture(file, group.first());
        if (picture.isNull()) {
            item->update();
            continue;
        }
        item->setImage(picture);
        // These members describe a single layer, so each one built replaces the one before.
        m_layerPicture = picture;
        m_layerPictureKind = item->getOsdType();
        if (record.cropSwitch())
            item->setCutImage(picture.copy(record.cropArea()), record.cropArea());
        if (isSupportAnyPositionWindow())
            item->updateValidReginPoly();
        if (text) {
            // The flag makes slot_osdRectChanged2_0 produce the text picture again even if size
            // and spacing are unchanged. Only one item can be pending, so the last text layer
            // built takes the place.
            m_textPictureDirty = true;
            m_pendingTextItem = item;
            // Connecting again while a connection is held would run the slot twice for one answer.
            // The slot clears the handle, so a later build can connect anew.
            if (!m_sendTextConnection)
                m_sendTextConnection = connect(StateModel::ResultModel::getInstance(),
                                               &StateModel::ResultModel::signal_ResultModel_Changed, this,
                                               &WindowItemManager::slot_CompleteSendTextResult);
        }
        scene->setOSDInfoList(own);
        item->update();
    }
    // The loop altered priority, type and font through references into this local list; without
    // this call the scene would keep the old values.
    scene->setOsdControlDataList(records);
}

// Builds the preview preset's OSD items and returns those whose picture could be decoded. Unlike
// initOneOsdData2_0, it makes no check for layers already shown and gives the model this one
// device.
Programming::IItemManager::ItemList WindowItemManager::createOneDeviceOSDData2_0(DeviceBaseInfo device)
{
    ItemList built;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return built;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    // A value of 0 means the device's OSD is switched off, so no record is looked at.
    if (global.getIsOffOSD() == 0)
        return built;
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const CommonType::em_DEVICEMODEL split = control->getDeviceSplitMode();
    DeviceScenesData *scene = StateModel::DeviceBookModel::getInstance()->isProtocol1_1(device)
                                  ? scenes->getCurrentPVWPresetDataPtr(split, device)
                                  : scenes->getEditPresetDataPtr(split, device, PRESET_EDIT_PVW);
    if (!scene)
        return built;
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (ImageControlData record : scene->getOsdControlDataList()) {
        ImageFileData file = control->getOsdImageInfoById(record.imageNo());
        if (!record.osdSwitch() || !file.bIsAvailable())
            continue;
        OSDItem *item = createOSDItem(record.osdNo() + 1, kOsdKind, nullptr);
        addItem(kOsdKind, item);
        item->setPriorityNum(record.osdPriority());
        // Only priority 1 places the layer on top; every other value puts it at the bottom.
        item->setPriority(record.osdPriority() == 1 ? Programming::IGraphicsItem::PRIORITY_TOP
                                                    : Programming::IGraphicsItem::PRIORITY_BOTTOM,
                          true);
        item->setModel(new OSDModel(device, record, file, 0));
        const QSize size = record.cropSwitch() ? cropSize(record) : file.imageSize();
        item->setWidth(size.width());
        item->setHeight(size.height());
        item->setPos(record.startPos());
        item->setOsdType(Programming::OSD_TYPE(file.imageType()));
        placeLayerItem(item, device);
        QImage picture = layerPicture(file, device);
        if (picture.isNull()) {
            item->update();
            continue;
        }
        item->setImage(picture);
        m_layerPicture = picture;
        m_layerPictureKind = item->getOsdType();
        if (record.cropSwitch())
            item->setCutImage(picture.copy(record.cropArea()), record.cropArea());
        if (isSupportAnyPositionWindow())
            item->updateValidReginPoly();
        item->update();
        built.push_back(item);
    }
    return built;
}

// Writes an item's geometry into its model, stores the layer record on each of the model's devices
// and sends it. A text layer whose picture must change sends the picture first, and the record
// follows from slot_osdTextDataChanged. An item without an OSDModel or without devices is ignored.
void WindowItemManager::slot_osdRectChanged2_0(Programming::IGraphicsItem *item)
{
    auto *model = item ? dynamic_cast<OSDModel *>(item->getModel()) : nullptr;
    if (!model)
        return;
    auto *osd = static_cast<OSDItem *>(item);
    QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    if (devices.isEmpty())
        return;
    const int w = int(item->getwidth()), h = int(item->getheight());
    model->setPos(item->pos());
    model->setWidth(item->getwidth());
    model->setHeigth(item->getheight());
    model->setImageSize(QSize(w, h));
    const ImageControlData record = model->getImageData();

    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    ImageControlData old;
    QList<StateModel::OSD> firstGeneration;
    // The former values must be read before storeLayerRecord runs below, or the comparison would
    // see the new record on both sides.
    if (DeviceScenesData *scene = getCurDeviceSceneData(devices.first(), m_presetIndex, mode)) {
        const QList<ImageControlData> list = scene->getOsdControlDataList();
        if (!list.isEmpty())
            old = list.first();
        scene->getOSDInfoList(firstGeneration);
    }
    const Programming::OSD_TYPE type = osd->getOsdType();
    const int sub = subCommandOf(type);
    for (DeviceBaseInfo device : devices)
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode))
            storeLayerRecord(scene, type, record);

    // Text spacing, text size and pixel size must all match for the picture to be kept. An empty
    // first-generation list counts as a change, since there is no size to compare with.
    const bool unchanged = !firstGeneration.isEmpty() && old.getTextRowDistance() == record.getTextRowDistance()
                           && old.getTextSize() == record.getTextSize()
                           && firstGeneration.first().getSize() == QSize(w, h);
    if ((!unchanged || m_textPictureDirty) && isThisDevIsSupportNewOSD(devices.first()) && model->getOSDType() == 1) {
        model->setImageSize(QSize(w, h));
        int width = 0;
        // The call also returns the width of the converted picture through its second argument,
        // and that width is stored with the picture below.
        const QByteArray bytes = osdTextToByteArray(item, &width);
        StateModel::OSD osdRecord = *model->getOsdInfo();
        osdRecord.setImage(bytes);
        osdRecord.setSize(QSize(int(model->getWidth()), int(model->getHeigth())));
        osdRecord.setLocation(model->getPos().toPoint());
        const int characters = model->getImageFileData()->sourceData().getContent().size();
        for (DeviceBaseInfo device : devices) {
            DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
            if (!scene)
                continue;
            scene->addOsdInfo(osdRecord);
            scene->setIsAvailable(true);
            auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
            if (!control)
                continue;
            QList<ImageFileData> pictures = control->getOsdImageList();
            for (ImageFileData &p : pictures) {
                // Only the picture this layer uses is updated, and the whole list is then set back
                // on each device.
                if (p.imageIndex() != record.imageNo())
                    continue;
                p.setImageHeight(int(model->getHeigth()));
                p.setImageWidth(width);
                p.setImageByteData(bytes);
                p.setICompletionImageWidth(int(model->getWidth()));
                // The file length counts the picture bytes plus two bytes for each character of
                // the text: 1000 bytes with 5 characters give 1010.
                p.setImageFileLength(bytes.size() + 2 * characters);
                p.setCheckCode(DeviceControllerImageFileOPer::pictureCheckCode(bytes));
            }
            control->setOsdImageList(pictures);
        }
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
        // Only when a changed picture is waiting does the picture go out first. Otherwise control
        // falls through and the record is sent at once.
        if (control && !control->getChangeImageIdList().isEmpty()) {
            // The connection is made before sending, so the answer finds the slot in place.
            if (!m_textDataConnection)
                m_textDataConnection = connect(StateModel::ResultModel::getInstance(),
                                               &StateModel::ResultModel::signal_ResultModel_Changed, this,
                                               &WindowItemManager::slot_osdTextDataChanged);
            m_textPictureDirty = false;
            if (SendWriteMsgToController::sendWriteMsgToController(
                    devices, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_OSD_IMAGE_FILE, 0}))
                emit signal_startSendOsdData(true, CommonType::SYSMDL_DATA_OSD);
            // The record must not be sent yet; slot_osdTextDataChanged does it once the picture
            // has been written.
            return;
        }
    }
    m_textPictureDirty = false;
    SendWriteMsgToController::sendWriteMsgToController(devices, layerKey(sub));
}

// Waits for a picture-file result with operation type 1 and passes over all others. On success the
// pending text layer goes through slot_osdRectChanged2_0, which makes its picture again because
// the dirty flag is set.
void WindowItemManager::slot_CompleteSendTextResult(bool ok, QList<StateModel::st_ResultData> results)
{
    for (const StateModel::st_ResultData &entry : results) {
        if (entry.dataType != CommonType::SYSMDL_DATA_OSD_IMAGE_FILE || entry.operationType != 1)
            continue;
        // One answer serves the pending layer, whatever its outcome.
        disconnect(m_sendTextConnection);
        // Emptying the handle is what lets initOneOsdData2_0 connect again for the next text
        // layer.
        m_sendTextConnection = {};
        if (ok && m_pendingTextItem)
            slot_osdRectChanged2_0(m_pendingTextItem);
        return;
    }
}

// Second half of sending a text layer: the first picture-file result ends the wait, and only a
// successful one is followed by the OSD records. They go to the group that is current when the
// answer arrives.
void WindowItemManager::slot_osdTextDataChanged(bool ok, QList<StateModel::st_ResultData> results)
{
    for (const StateModel::st_ResultData &entry : results) {
        if (entry.dataType != CommonType::SYSMDL_DATA_OSD_IMAGE_FILE)
            continue;
        disconnect(m_textDataConnection);
        m_textDataConnection = {};
        const QList<DeviceBaseInfo> devices = currentGroup();
        if (ok && !devices.isEmpty())
            SendWriteMsgToController::sendWriteMsgToController(devices, layerKey(0));
        return;
    }
}

// Switches the layer off in the records of all its devices, removes the item and, if asked, sends
// the records. With send false only the local data changes. An item without an OSDModel has no
// record to update and is simply removed.
void WindowItemManager::deleteOSDItem2_0(Programming::IGraphicsItem *item, bool send)
{
    if (!item)
        return;
    auto *model = dynamic_cast<OSDModel *>(item->getModel());
    if (!model) {
        removeOsdItem(item->type(), item);
        return;
    }
    const Programming::OSD_TYPE type = static_cast<OSDItem *>(item)->getOsdType();
    const int list = type == Programming::OSD_TYPE_LOGO ? kLogoKind : type == Programming::OSD_TYPE_BKG ? kBkgKind
                                                                                                       : kOsdKind;
    // Devices, type and record are copied into locals before removeOsdItem, so nothing below reads
    // the item or its model after the removal.
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    ImageControlData record = model->getImageData();
    // The record is kept with its switch off rather than erased. The functions that build items
    // skip such records, and sending the list tells the device that the layer is off.
    record.setOsdSwitch(false);
    const bool picture = static_cast<OSDItem *>(item)->getBkgIsImage();
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        if (!scene)
            continue;
        // A Kovra device shows its background picture through a window, which goes too.
        if (type == Programming::OSD_TYPE_BKG && picture && StateModel::DeviceBookModel::getInstance()->isDeviceKovra(device))
            closeBkgWindow_kovra(device);
        storeLayerRecord(scene, type, record);
    }
    removeOsdItem(list, item);
    // Runs after the removal so that the preset is judged without this layer.
    getIsPresetEmptyAndSignal();
    if (send)
        SendWriteMsgToController::sendWriteMsgToController(devices, layerKey(subCommandOf(type)));
}
