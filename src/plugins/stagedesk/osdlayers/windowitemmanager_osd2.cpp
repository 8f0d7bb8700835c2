// Second-generation layers: items from layer and picture records, geometry write-back,
// removal and the text-picture completions.
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"

#include "osditem.h"
#include "osdmodel.h"
#include "sendwritemsgtocontroller.h"

#include <commandkeys.h>
#include <ideviceitem.h>
#include <devicebook.h>

#include <devicecontrollerimagefileoper.h>

#include <combinedevicedata.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <igraphicsscene.h>
#include <publicbase.h>
#include <scenesdatamodel.h>

#include <QGraphicsScene>
#include <QPainter>
#include <QTimer>
#include <QScopedValueRollback>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;
using StateModel::ImageControlData;
using StateModel::ImageFileData;
using namespace WindowItemManagerSync;

namespace {

// The sub-command selects the layer list that the write concerns. Callers pass either a
// subCommandOf() result or a literal: 0 after storing a picture or text layer, 1 after a logo, 2
// after a background.
CommonType::ST_CmdType layerKey(int sub)
{
    return CommandKeys::key(CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA, sub);
}

// Types other than logo and background, so pictures and text alike, fall through to the Osd
// sub-command. storeLayerRecord() splits the types the same way, which keeps the command sent in
// step with the list that was changed.
int subCommandOf(Programming::OSD_TYPE type)
{
    return type == Programming::OSD_TYPE_LOGO  ? CommandKeys::ImageControlData::Logo
           : type == Programming::OSD_TYPE_BKG ? CommandKeys::ImageControlData::Background
                                               : CommandKeys::ImageControlData::Osd;
}

// One layer's record written into its list: the record with the same layer number is
// replaced, so the other layers of the list survive.
void replaceByNumber(QList<ImageControlData> &list, const ImageControlData &record)
{
    // The loop variable is a reference, so the assignment changes the list entry in place and
    // keeps its position. With layers 0 and 1 in the list, a record numbered 1 overwrites the
    // second entry.
    for (ImageControlData &each : list) {
        if (each.osdNo() == record.osdNo()) {
            each = record;
            return;
        }
    }
    // No entry carries this number, so the list grows by one. An empty list ends up holding just
    // this record.
    list.append(record);
}

// The matching list is copied out of the scene, changed, and then set back; without the final set
// call the change would stay in the local copy. The scene pointer is used unchecked, so callers
// test it first.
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

// A list may hold several layers: the one with the item's layer number, else the first.
ImageControlData layerRecordOf(const QList<ImageControlData> &list, int osdNo)
{
    for (const ImageControlData &each : list)
        if (each.osdNo() == osdNo)
            return each;
    // This needs a list with at least one record. Both callers, writeOsdImageCompleted2_0() and
    // readBackOsdImageCompleted2_0(), check for an empty list before they call.
    return list.first();
}

// QRect::right() and bottom() name the last pixel inside the rectangle, hence the + 1. A crop
// starting at x 10 and 100 wide has right() 109, and 109 - 10 + 1 gives back 100.
QSize cropSize(const ImageControlData &record)
{
    const QRect crop = record.cropArea();
    return QSize(crop.right() - crop.left() + 1, crop.bottom() - crop.top() + 1);
}

} // namespace

// Turns a stored picture record into an image in one of two ways: text pictures of the new scheme
// are painted from their text and font, everything else is decoded from its bytes. A null QImage
// is the one sign of failure, whether the size is below 1, the pixel limit is exceeded or the
// bytes are too few, so callers must test isNull() before using the result.
QImage WindowItemManager::layerPicture(const ImageFileData &file, const DeviceBaseInfo &device)
{
    const QSize size = file.imageSize();
    if (size.width() < 1 || size.height() < 1)
        return QImage();
    // New-scheme text pictures hold one bit a pixel: they are drawn from their text.
    if (file.imageType() == 1 && isThisDevIsSupportNewOSD(device)) {
        const SourceData source = file.sourceData();
        // The product is formed in 64 bits because two large int sides can overflow 32 bits: 70000
        // by 70000 is 4,900,000,000. The limit is the larger of the device's own value and the
        // default, so a small device value does not lower it below the default.
        if (qint64(size.width()) * size.height() > qMax(getOsdImageMaxPixel(device), kDefaultOsdMaxPixel))
            return QImage();
        QImage picture(size, QImage::Format_ARGB32);
        // QImage comes back null when its memory cannot be allocated, and a painter cannot draw on
        // it.
        if (picture.isNull())
            return picture;
        picture.fill(Qt::white);
        QFont font = source.getTextFont();
        // The stored text size is scaled with the picture height over 150. A text size of 30 in a
        // picture 300 high gives 60 points; the fraction is cut off.
        const int points = int(source.getTextSize() * size.height() / 150.0);
        // QFont needs a point size above zero. A text size of 10 in a picture 10 high works out at
        // 0.67, which is cut to 0 and raised to 1 here.
        font.setPointSize(qMax(1, points));
        // The distance acts between letters, not between lines, and 1.0 means no extra space. At
        // 60 points a distance of 1.5 adds 30 pixels after a letter, and a value below 1.0 draws
        // the letters closer together.
        font.setLetterSpacing(QFont::AbsoluteSpacing, (source.getTextRowDistance() - 1.0) * points);
        QPainter painter(&picture);
        // The picture is plain black on white. The colours of the layer itself are given to the
        // item separately, in initOneOsdData2_0().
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
    // Rows may be padded to the completed width, so the wider of the two widths is the row length.
    // The last row needs no padding: at width 100, completed width 104, height 10 and 3 bytes a
    // pixel, the bytes must number at least 104 * 9 * 3 + 100 * 3 = 3108. The 64-bit type of
    // stride keeps the product from overflowing.
    const qint64 stride = qMax(size.width(), file.iCompletionImageWidth());
    if (stride * (size.height() - 1) * perPixel + qint64(size.width()) * perPixel > bytes.size())
        return QImage();
    // The decoder returns a heap object that belongs to this method. It is copied into a value and
    // deleted below, so callers have nothing to free.
    QImage *decoded = perPixel == 4 ? PublicBase::qARgbColorToImage(bytes, size, file.iCompletionImageWidth())
                                    : PublicBase::qColorToImage(bytes, size, file.iCompletionImageWidth());
    if (!decoded)
        return QImage();
    QImage picture = *decoded;
    delete decoded;
    return picture;
}

// Changes the record in place and returns true in either case. It has to run after the record's
// priority has been set, or that later call would overwrite the -1, and before the record is
// stored or given to a model.
bool WindowItemManager::correctBKGControlDataPriority(DeviceBaseInfo &device, ImageControlData &record)
{
    auto *book = StateModel::DeviceBookModel::getInstance();
    if (!book->isProtocolBefore2_0(device) && book->isDeviceBY2(device))
        record.setOsdPriority(-1);
    return true;
}

// Builds the canvas items for the OSD records of one device in the current preset. For a record
// that is switched on, has an available picture and is not on the canvas yet, it creates an item
// with its model, sizes and places it, and then gives it an image. Changes made to the records on
// the way, such as type and text priority, are written back to the scene at the end.
void WindowItemManager::initOneOsdData2_0(DeviceBaseInfo device)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    QList<DeviceBaseInfo> group = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (group.isEmpty())
        return;
    // The list is copied before the loop adds items, so a record is compared with layers that were
    // there before this call and not with those built from the same list.
    const ItemList before = getItemListByType(kOsdKind);
    // The canvas mode is needed to find the right scene data; without a canvas, mode 0 is used.
    // The other methods that look up scene data by mode do the same.
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
    if (!scene)
        return;
    const QList<ImageFileData> pictures = control->getOsdImageList();
    QList<ImageControlData> records = scene->getOsdControlDataList();
    // The first device of the selected group decides the text scheme, even when the device being
    // built is another member.
    const bool newScheme = isThisDevIsSupportNewOSD(group.first());
    // The flag is set while items are being built and gets its former value back on leaving the
    // scope, so an early exit added later cannot leave it set.
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (ImageControlData &record : records) {
        // A spliced group holds the same layer on every device: show it once.
        bool shown = false;
        for (Programming::IGraphicsItem *each : before) {
            auto *osd = static_cast<OSDItem *>(each);
            // Position and picture number together identify the layer. The item's position is
            // rounded to whole pixels first, since the record holds integer coordinates.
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
        // Items built from stored records get an id one above the layer number: layer 0 becomes
        // item 1. Items added by the user start from id 0 and use the item id as layer number, so
        // code that needs the layer number of an existing item should ask the model, not the item.
        OSDItem *item = createOSDItem(record.osdNo() + 1, kOsdKind, nullptr);
        addItem(kOsdKind, item);
        // writeOsdImageCompleted2_0() finds its item by comparing types with this member, so it
        // has to follow the layer handled last.
        m_lastOsdType = file.imageType();
        const bool text = newScheme && file.imageType() == 1;
        if (text) {
            // A text layer of the new scheme is put on top whatever priority was stored. Record
            // and item are both set to 1, so that the value written back to the scene agrees with
            // the canvas.
            record.setOsdPriority(1);
            item->setPriorityNum(1);
            item->setPriority(Programming::IGraphicsItem::PRIORITY_TOP, true);
            item->setTextColor(record.getTextColor());
            item->setBackgroundColor(record.getBackgroundColor());
            // The font is taken from the entry in the device's picture list with the record's
            // picture number. The first match ends the search; with no match the record keeps its
            // own font.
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
        // Type, priority and font must be in the record before the model is constructed from it
        // two lines below.
        record.setOsdType(file.imageType());
        // The model receives a list of devices rather than the single one being built. Later
        // geometry changes and removal go through that list, so it decides which devices are
        // written to.
        QList<DeviceBaseInfo> holders = layerHolders(kOsdKind, record, group);
        auto *model = new OSDModel(holders, record, file, 0);
        item->setModel(model);
        // For text, the completed width is the width on the canvas: slot_osdRectChanged2_0()
        // stores the model's width there, while the plain image width holds the value reported by
        // osdTextToByteArray(). Other pictures use the crop rectangle if cropping is on, otherwise
        // their full size.
        const QSize size = text ? QSize(file.iCompletionImageWidth(), file.imageHeight())
                           : record.cropSwitch() ? cropSize(record)
                                                 : file.imageSize();
        item->setWidth(size.width());
        item->setHeight(size.height());
        model->setWidth(size.width());
        model->setHeigth(size.height());
        model->setPos(record.startPos());
        item->setPos(record.startPos());
        item->setOsdType(Programming::OSD_TYPE(file.imageType()));
        if (file.imageType() == 1 && !m_textTimer)
            makeCaptionTimer();
        placeLayerItem(item, device);
        QList<StateModel::OSD> own{*model->getOsdInfo()};
        // The picture is known but its bytes are not there yet. The item stays on the canvas with
        // its size and an empty image, and readBackOsdImageCompleted2_0() can fill it in once the
        // bytes are stored. Text layers skip this branch, as they are drawn from their text and
        // need no bytes.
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
        m_osdImage = picture;
        m_lastOsdType = item->getOsdType();
        // The whole picture is set first and the cut part after it; crop coordinates refer to the
        // uncropped picture.
        if (record.cropSwitch())
            item->setCutImage(picture.copy(record.cropArea()), record.cropArea());
        if (isSupportAnyPositionWindow())
            item->updateValidReginPoly();
        if (text) {
            // Marks the text bytes as needing to be made again. When the awaited answer arrives,
            // slot_CompleteSendTextResult() calls slot_osdRectChanged2_0() for the pending item,
            // and this flag makes that call rebuild the bytes although the geometry has not
            // changed.
            m_textPictureDirty = true;
            // There is one pending item: with several text layers in the list, the last one built
            // is the one served.
            m_pendingTextItem = item;
            // The handle is tested so that several text layers share one connection. Connecting
            // again for a further layer would run the slot more than once for a single answer.
            if (!m_sendTextConnection)
                m_sendTextConnection = connect(StateModel::ResultModel::getInstance(),
                                               &StateModel::ResultModel::signal_ResultModel_Changed, this,
                                               &WindowItemManager::slot_CompleteSendTextResult);
        }
        scene->setOSDInfoList(own);
        item->update();
    }
    // Records of skipped layers are part of this list too, so setting it back does not drop layers
    // that are switched off or already shown.
    scene->setOsdControlDataList(records);
}

// Builds the items of a single device from its PVW preset and returns those that got an image. An
// item whose picture cannot be made is still added to the manager, but it is missing from the
// returned list. In contrast to initOneOsdData2_0(), it does not look for layers already shown and
// leaves the scene's records as they are.
Programming::IItemManager::ItemList WindowItemManager::createOneDeviceOSDData2_0(DeviceBaseInfo device)
{
    ItemList built;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return built;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    // Go by the value here, not by the name: 0 ends the build with an empty list, and other values
    // let it continue.
    if (global.getIsOffOSD() == 0)
        return built;
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const CommonType::em_DEVICEMODEL split = control->getDeviceSplitMode();
    // Devices with protocol 1.1 are read from their current PVW preset, the others from the preset
    // being edited.
    DeviceScenesData *scene = StateModel::DeviceBookModel::getInstance()->isProtocol1_1(device)
                                  ? scenes->getCurrentPVWPresetDataPtr(split, device)
                                  : scenes->getEditPresetDataPtr(split, device, PRESET_EDIT_PVW);
    if (!scene)
        return built;
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    // The loop works on a copy of each record, so nothing in it reaches the scene.
    for (ImageControlData record : scene->getOsdControlDataList()) {
        ImageFileData file = control->getOsdImageInfoById(record.imageNo());
        if (!record.osdSwitch() || !file.bIsAvailable())
            continue;
        OSDItem *item = createOSDItem(record.osdNo() + 1, kOsdKind, nullptr);
        addItem(kOsdKind, item);
        item->setPriorityNum(record.osdPriority());
        item->setPriority(record.osdPriority() == 1 ? Programming::IGraphicsItem::PRIORITY_TOP
                                                    : Programming::IGraphicsItem::PRIORITY_BOTTOM,
                          true);
        // The model gets this one device, so a later change to the item is written to this device
        // and not to a group.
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
        m_osdImage = picture;
        m_lastOsdType = item->getOsdType();
        if (record.cropSwitch())
            item->setCutImage(picture.copy(record.cropArea()), record.cropArea());
        if (isSupportAnyPositionWindow())
            item->updateValidReginPoly();
        item->update();
        built.push_back(item);
    }
    return built;
}

// Carries an item's geometry back to the devices: first into the model, then into the scene data
// of the devices the model lists, and last out as a command. Mostly the command is the layer
// record. For a new-scheme text layer whose size or text settings changed, the text is turned into
// bytes again, and the picture may have to be sent ahead of the record. The add, replace and
// completion methods also call it to send text layers.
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
    // The model takes over the item's geometry before the record is read from it below.
    model->setPos(item->pos());
    model->setWidth(item->getwidth());
    model->setHeigth(item->getheight());
    model->setImageSize(QSize(w, h));
    const ImageControlData record = model->getImageData();

    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    ImageControlData old;
    QList<StateModel::OSD> firstGeneration;
    // The old record and the old OSD list must be read before the new record is stored further
    // down; otherwise the new values would be compared with themselves and a change would go
    // unnoticed.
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

    // Position is left out on purpose of the comparison, because moving a layer does not alter its
    // bytes. A 300 by 60 text moved 50 pixels counts as unchanged and just its record is sent,
    // while a resize to 320 by 60 means new bytes. With no earlier OSD entry there is nothing to
    // compare with, so the layer counts as changed.
    const bool unchanged = !firstGeneration.isEmpty() && old.getTextRowDistance() == record.getTextRowDistance()
                           && old.getTextSize() == record.getTextSize()
                           && firstGeneration.first().getSize() == QSize(w, h);
    if ((!unchanged || m_textPictureDirty) && isThisDevIsSupportNewOSD(devices.first()) && model->getOSDType() == 1) {
        model->setImageSize(QSize(w, h));
        int width = 0;
        // Returns the bytes and, through the pointer, their width. That width goes into the
        // picture's image width below, and the model's width into the completed width.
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
            // The new bytes have to reach two places for a device: the OSD entry of its scene and
            // the matching picture in its control data.
            scene->addOsdInfo(osdRecord);
            scene->setIsAvailable(true);
            auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
            if (!control)
                continue;
            QList<ImageFileData> pictures = control->getOsdImageList();
            // The entries are changed by reference inside a local copy of the list, which is then
            // set back as a whole. Pictures with another number pass through untouched.
            for (ImageFileData &p : pictures) {
                if (p.imageIndex() != record.imageNo())
                    continue;
                p.setImageHeight(int(model->getHeigth()));
                p.setImageWidth(width);
                p.setImageByteData(bytes);
                p.setICompletionImageWidth(int(model->getWidth()));
                // The file length counts the picture bytes plus two for a character of the text:
                // 500 bytes and 8 characters give 516.
                p.setImageFileLength(bytes.size() + 2 * characters);
                // The check code is calculated from the bytes set just above, so the two must be
                // changed together.
                p.setCheckCode(DeviceControllerImageFileOPer::pictureCheckCode(bytes));
            }
            control->setOsdImageList(pictures);
        }
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
        // The picture is sent when the control data of the first device lists changed picture ids.
        // If that list is empty, control falls through to the plain record write at the end.
        if (control && !control->getChangeImageIdList().isEmpty()) {
            // The connection is made before the command goes out, so that the answer cannot arrive
            // unheard. The handle check keeps repeated geometry changes from stacking connections.
            if (!m_textDataConnection)
                m_textDataConnection = connect(StateModel::ResultModel::getInstance(),
                                               &StateModel::ResultModel::signal_ResultModel_Changed, this,
                                               &WindowItemManager::slot_osdTextDataChanged);
            m_textPictureDirty = false;
            // The start signal is emitted if the command was accepted for sending. The return
            // after it skips the record write: slot_osdTextDataChanged() sends the layer record
            // once the picture has been answered.
            if (SendWriteMsgToController::sendWriteMsgToController(
                    devices, CommandKeys::key(CommonType::SYSMDL_DATA_OSD_IMAGE_FILE, CommandKeys::ImageFile::SendOsd)))
                emit signal_startSendOsdData(true, CommonType::SYSMDL_DATA_OSD);
            return;
        }
    }
    m_textPictureDirty = false;
    SendWriteMsgToController::sendWriteMsgToController(devices, layerKey(sub));
}

// Waits for the answer that initOneOsdData2_0() connected for. Results of other data types, or
// with an operation type other than 1, leave the connection in place, so the slot keeps listening
// until its own answer comes.
void WindowItemManager::slot_CompleteSendTextResult(bool ok, QList<StateModel::st_ResultData> results)
{
    for (const StateModel::st_ResultData &entry : results) {
        if (entry.dataType != CommonType::SYSMDL_DATA_OSD_IMAGE_FILE || entry.operationType != 1)
            continue;
        // One answer serves the pending layer, whatever its outcome.
        disconnect(m_sendTextConnection);
        // An empty handle allows initOneOsdData2_0() to connect again for the next text layer.
        m_sendTextConnection = {};
        // On success the pending layer goes through the geometry write-back, where the dirty flag
        // set at build time makes its bytes anew.
        if (ok && m_pendingTextItem)
            slot_osdRectChanged2_0(m_pendingTextItem);
        return;
    }
}

// Second half of the text write begun in slot_osdRectChanged2_0(): once the picture has been
// answered with success, the layer record is sent to the current group. On failure no record is
// sent. In both cases the connection ends with the first picture-file result, whatever its
// operation type.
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

// Removing a layer does not take its record out of the scene: the record is stored again with its
// switch off, which tells the device to hide the layer and makes initOneOsdData2_0() pass over it.
// With send false, the data and the canvas change but no command goes out.
void WindowItemManager::deleteOSDItem2_0(Programming::IGraphicsItem *item, bool send)
{
    if (!item)
        return;
    auto *model = dynamic_cast<OSDModel *>(item->getModel());
    // An item without a model has no record and no device list, so it is just taken off the canvas
    // under its own type.
    if (!model) {
        removeOsdItem(item->type(), item);
        return;
    }
    const Programming::OSD_TYPE type = static_cast<OSDItem *>(item)->getOsdType();
    const int list = type == Programming::OSD_TYPE_LOGO ? kLogoKind : type == Programming::OSD_TYPE_BKG ? kBkgKind
                                                                                                       : kOsdKind;
    // Devices, record and picture flag are copied while the item is still there, because the
    // device list is needed again for the command after the item has been removed.
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    ImageControlData record = model->getImageData();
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
    // Nothing below this call may touch the item or its model.
    removeOsdItem(list, item);
    getIsPresetEmptyAndSignal();
    if (send)
        SendWriteMsgToController::sendWriteMsgToController(devices, layerKey(subCommandOf(type)));
}

// ---- Adding and replacing layers -----------------------------------------------------------

namespace {

// Makes the starting record of a layer that was just added. The item must already have its id and
// its final position, which is why callers place it first. Positions are rounded, so 10.6 becomes
// 11; cropping starts switched off, and type, colours and sizes are left to the caller.
ImageControlData newLayerRecord(Programming::IGraphicsItem *item, const OSDChanged &msg, int priority)
{
    ImageControlData record;
    record.setOsdNo(item->getItemId());
    record.setStartPos(QPoint(qRound(item->pos().x()), qRound(item->pos().y())));
    record.setImageNo(msg.imageNo);
    record.setImageSource(msg.imageSource);
    record.setOsdPriority(priority);
    record.setOsdSwitch(true);
    record.setCropSwitch(false);
    record.setCropWidth(0);
    record.setKeyMode(0);
    return record;
}

} // namespace

// A new layer is the only selected item.
void WindowItemManager::selectLayerAlone(Programming::IGraphicsItem *item)
{
    // An item that is not on a canvas has no scene, so there is no selection to clear.
    if (QGraphicsScene *canvas = item->scene())
        canvas->clearSelection();
    item->setSelected(true);
}

// Puts a picture layer on the current group, stores it in the scene data of its devices and sends
// the record. Text and pictures share one item list, and an item already in it is replaced instead
// of joined by a second one, so adding a picture over a text turns that text layer into the
// picture.
void WindowItemManager::addOsdPic2_0(OSDChanged &msg)
{
    if (!getItemListByType(kOsdKind).empty()) {
        replaceOsdImage2_0(getItemListByType(kOsdKind).front(), msg, 0);
        return;
    }
    QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    OSDItem *item = createOSDItem(0, kOsdKind, nullptr);
    addItem(kOsdKind, item);
    m_osdImage = msg.image;
    m_lastOsdType = 0;
    item->setOsdType(Programming::OSD_TYPE_PICTURE);
    item->setImage(msg.image);
    item->setPos(msg.position);
    item->setPriorityNum(1);
    // Placing may move the item, so it comes before newLayerRecord(), which reads the position.
    placeLayerItem(item, devices.first());
    ImageControlData record = newLayerRecord(item, msg, item->getPriorityNum());
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return;
    ImageFileData file = control->getOsdImageInfoById(msg.imageNo);
    record.setOsdType(file.imageType());
    auto *model = new OSDModel(devices, record, file, 0);
    model->setHeigth(msg.image.height());
    model->setWidth(msg.image.width());
    // The record is read back from the model once its size is set, and the crop size is then
    // filled with the full picture size. The crop switch remains off, so the whole picture is
    // shown.
    ImageControlData sized = model->getImageData();
    sized.setCropWidth(msg.image.width());
    sized.setCropHeight(msg.image.height());
    model->setImageData(sized);
    item->setModel(model);
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : devices) {
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode)) {
            scene->setIsAvailable(true);
            storeLayerRecord(scene, Programming::OSD_TYPE_PICTURE, model->getImageData());
            scene->setOSDInfoList({*model->getOsdInfo()});
        }
    }
    selectLayerAlone(item);
    const bool sent = SendWriteMsgToController::sendWriteMsgToController(devices, layerKey(0));
    // Whether the command was accepted is passed on together with the devices, so that
    // awaitLayerWrite() knows the outcome of the send.
    awaitLayerWrite(CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA, sent, devices);
    emit signal_lockedWindowsChanged();
}

// Adds a text layer, following the same path as addOsdPic2_0() but with colours and font in the
// record. The two schemes part at the end: a new-scheme text goes out through
// slot_osdRectChanged2_0(), which makes the bytes, while the other case sends the layer record
// directly.
void WindowItemManager::addOsdText2_0(OSDChanged &msg)
{
    if (!getItemListByType(kOsdKind).empty()) {
        replaceOsdImage2_0(getItemListByType(kOsdKind).front(), msg, 1);
        return;
    }
    QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    OSDItem *item = createOSDItem(0, kOsdKind, nullptr);
    addItem(kOsdKind, item);
    m_osdImage = msg.image;
    m_lastOsdType = 1;
    item->setOsdType(Programming::OSD_TYPE_TEXT);
    item->setImage(msg.image);
    item->setPos(0, 0);
    item->setPriorityNum(1);
    placeLayerItem(item, devices.first());
    ImageControlData record = newLayerRecord(item, msg, item->getPriorityNum());
    record.setTextColor(msg.textColor);
    record.setBackgroundColor(msg.bgColor);
    record.setTextFont(msg.font);
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return;
    ImageFileData file = control->getOsdImageInfoById(msg.imageNo);
    record.setOsdType(file.imageType());
    auto *model = new OSDModel(devices, record, file, 0);
    const bool newScheme = isThisDevIsSupportNewOSD(devices.first());
    // In the new scheme the size comes from the stored picture record, with the completed width as
    // width; otherwise the size of the image in the message counts.
    model->setHeigth(newScheme ? file.imageHeight() : msg.image.height());
    model->setWidth(newScheme ? file.iCompletionImageWidth() : msg.image.width());
    item->setModel(model);
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : devices) {
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode)) {
            storeLayerRecord(scene, Programming::OSD_TYPE_TEXT, model->getImageData());
            scene->setIsAvailable(true);
        }
    }
    selectLayerAlone(item);
    if (file.imageType() == 1 && newScheme) {
        // The flag makes the next call rebuild and store the text bytes even if the comparison
        // there finds no change.
        m_textPictureDirty = true;
        slot_osdRectChanged2_0(item);
        // The stored record and image are applied to the item at once, without waiting for the
        // device to answer.
        writeOsdImageCompleted2_0(true);
    } else {
        const bool sent = SendWriteMsgToController::sendWriteMsgToController(devices, layerKey(0));
        awaitLayerWrite(CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA, sent, devices);
    }
    emit signal_lockedWindowsChanged();
}

// Adds a logo, which has its own item list and its own list in the scene data, so it can stand
// beside a text or picture layer. A logo that is already there is replaced.
void WindowItemManager::addLogo2_0(OSDChanged &msg)
{
    if (!getItemListByType(kLogoKind).empty()) {
        replaceLogoImage2_0(getItemListByType(kLogoKind).front(), msg);
        return;
    }
    QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    OSDItem *item = createOSDItem(0, kLogoKind, nullptr);
    addItem(kLogoKind, item);
    m_osdImage = msg.image;
    m_lastOsdType = 3;
    item->setOsdType(Programming::OSD_TYPE_LOGO);
    item->setImage(msg.image);
    item->setPos(msg.position);
    // The record gets priority number 0, while on the canvas the item is raised to its top
    // priority; the two values are separate.
    item->setPriorityNum(0);
    item->setPriority(item->getTopPriority());
    placeLayerItem(item, devices.first());
    ImageControlData record = newLayerRecord(item, msg, item->getPriorityNum());
    record.setOsdType(3);
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return;
    ImageFileData file = control->getLogoImageInfoById(msg.imageNo);
    if (!file.bIsAvailable())
        return;
    // Made here, not read from the device's stored data: source kind 0.
    auto *model = new OSDModel(devices, record, file, 0);
    model->setHeigth(msg.image.height());
    model->setWidth(msg.image.width());
    item->setModel(model);
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : devices) {
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode)) {
            storeLayerRecord(scene, Programming::OSD_TYPE_LOGO, model->getImageData());
            scene->setIsAvailable(true);
        }
    }
    selectLayerAlone(item);
    SendWriteMsgToController::sendWriteMsgToController(devices, layerKey(1));
    item->update();
    emit signal_lockedWindowsChanged();
}

// Puts a new picture or text into an existing layer and keeps its item, model, layer number and
// stored position. The type is given by the caller: 0 from addOsdPic2_0(), 1 from addOsdText2_0().
// Returns null when there is no item, no current group or no control data for its first device;
// otherwise the item comes back, also when it stopped early for want of a model or of devices.
Programming::IGraphicsItem *WindowItemManager::replaceOsdImage2_0(Programming::IGraphicsItem *item, OSDChanged &msg,
                                                                   signed char osdType)
{
    if (!item)
        return nullptr;
    auto *osd = static_cast<OSDItem *>(item);
    osd->setOsdType(Programming::OSD_TYPE(osdType));
    auto *model = dynamic_cast<OSDModel *>(item->getModel());
    if (!model)
        return item;
    const QList<DeviceBaseInfo> group = currentGroup();
    auto *control = group.isEmpty() ? nullptr
                                    : StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(group.first());
    if (!control)
        return nullptr;
    const ImageFileData file = control->getOsdImageInfoById(msg.imageNo);
    model->setImageFileData(file);
    // Decided by the stored picture and the first device of the group, not by the type argument.
    // It selects the size source here and the way of sending at the end.
    const bool newText = file.imageType() == 1 && isThisDevIsSupportNewOSD(group.first());
    if (newText) {
        model->setHeigth(file.imageHeight());
        model->setWidth(file.iCompletionImageWidth());
        item->setPriorityNum(1);
        item->setPriority(Programming::IGraphicsItem::PRIORITY_TOP, false);
    } else {
        model->setHeigth(msg.image.height());
        model->setWidth(msg.image.width());
    }
    m_osdImage = msg.image;
    m_lastOsdType = osd->getOsdType();
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    if (devices.isEmpty())
        return item;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    ImageControlData storedRecord;
    DeviceBaseInfo layerFirst = devices.first();
    if (DeviceScenesData *scene = getCurDeviceSceneData(layerFirst, m_presetIndex, mode)) {
        const QList<ImageControlData> list = scene->getOsdControlDataList();
        if (!list.isEmpty())
            storedRecord = list.first();
    }
    // Starting from the stored record keeps what is not set below, such as position and colours.
    // If the scene has no OSD record, these come from a default record.
    ImageControlData record = storedRecord;
    // The number comes from the model because the item id can be one higher; with the wrong number
    // storeLayerRecord() would append a second layer instead of replacing this one.
    record.setOsdNo(model->getOsdNo());
    record.setCropSwitch(false);
    record.setOsdSwitch(true);
    record.setImageNo(msg.imageNo);
    record.setImageSource(msg.imageSource);
    record.setOsdPriority(item->getPriorityNum());
    record.setTextFont(file.sourceData().getTextFont());
    record.setOsdType(file.imageType());
    record.setKeyMode(0);
    // The old crop belonged to the old picture, so cropping is switched off and the crop size set
    // to the full new picture.
    record.setCropWidth(file.imageWidth());
    record.setCropHeight(file.imageHeight());
    model->setImageData(record);
    // The item goes to the stored position, which overrides a place on the canvas that was not yet
    // written back.
    item->setPos(record.startPos());
    osd->setImage(msg.image);
    osd->setLocked(false);
    if (getScene())
        getScene()->update();
    for (DeviceBaseInfo device : group) {
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode)) {
            // The picture type is right for text as well, since both are kept in the OSD list.
            storeLayerRecord(scene, Programming::OSD_TYPE_PICTURE, record);
            scene->setOSDInfoList({*model->getOsdInfo()});
            // The new picture goes to the whole group, also to a member that lacked the old one.
            if (!model->getDeviceBase()->contains(device))
                model->addDeviceBaseInfo(device);
        }
    }
    selectLayerAlone(item);
    // A text layer is sent by slot_osdRectChanged2_0(), which writes to the devices listed in the
    // model. The loop above must therefore have added the group members first.
    if (newText) {
        m_textPictureDirty = true;
        slot_osdRectChanged2_0(item);
    } else {
        SendWriteMsgToController::sendWriteMsgToController(group, layerKey(0));
    }
    item->update();
    return item;
}

// Brings the canvas item into line with the stored data after a picture write. It looks for the
// item by the type handled last, takes the record from the first of its devices that holds one,
// and sets image, position and size from it. Without an item, a model or a record it leaves the
// canvas as it is.
void WindowItemManager::writeOsdImageCompleted2_0(bool ok)
{
    const ItemList items = getItemListByType(kOsdKind);
    OSDItem *target = nullptr;
    for (Programming::IGraphicsItem *each : items) {
        if (static_cast<OSDItem *>(each)->getOsdType() == m_lastOsdType) {
            target = static_cast<OSDItem *>(each);
            break;
        }
    }
    auto *model = target ? dynamic_cast<OSDModel *>(target->getModel()) : nullptr;
    if (!model)
        return;
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    // After a failure with hardware connected, the model's record is put back into the scene data
    // and the item is not touched. Without hardware no real answer can be expected, so a failure
    // continues like a success.
    if (!ok && DeviceBook::IsConnectHW()) {
        for (DeviceBaseInfo device : devices)
            if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode))
                storeLayerRecord(scene, Programming::OSD_TYPE_PICTURE, model->getImageData());
        return;
    }
    ImageControlData record;
    bool found = false;
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        if (scene && !scene->getOsdControlDataList().isEmpty()) {
            record = layerRecordOf(scene->getOsdControlDataList(), model->getOsdNo());
            found = true;
            break;
        }
    }
    if (!found)
        return;
    model->setImageData(record);
    target->setOsdType(Programming::OSD_TYPE(m_lastOsdType));
    target->setImage(m_osdImage);
    target->setPos(record.startPos());
    const QList<DeviceBaseInfo> group = currentGroup();
    // The size source is chosen in order: the model for new-scheme text, the crop rectangle if
    // cropping is on, the kept image if there is one, and finally the stored picture record.
    if (!group.isEmpty() && isThisDevIsSupportNewOSD(group.first()) && m_lastOsdType == 1) {
        target->setWidth(model->getWidth());
        target->setHeight(model->getHeigth());
    } else if (record.cropSwitch()) {
        const QSize size = cropSize(record);
        target->setWidth(size.width());
        target->setHeight(size.height());
        target->setCutImage(m_osdImage.copy(record.cropArea()), record.cropArea());
    } else if (!m_osdImage.isNull()) {
        target->setWidth(m_osdImage.width());
        target->setHeight(m_osdImage.height());
    } else {
        auto *control = devices.isEmpty()
                            ? nullptr
                            : StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
        if (!control)
            return;
        const ImageFileData file = control->getOsdImageInfoById(record.imageNo());
        if (file.bIsAvailable()) {
            target->setWidth(file.imageWidth());
            target->setHeight(file.imageHeight());
        }
    }
    if (auto *parent = Programming::DeviceLayerHost::deviceOf(target)) {
        QPointF at = target->pos();
        // Keeps the item inside its device. With a device 1920 wide, an item 400 wide at x 1700
        // moves to 1520. If the item is wider than the device, the upper bound turns negative and
        // the outer qMax puts it at 0.
        at.setX(qMax(0.0, qMin(at.x(), parent->getwidth() - target->getwidth())));
        at.setY(qMax(0.0, qMin(at.y(), parent->getheight() - target->getheight())));
        target->setPos(at);
    }
    if (getScene())
        getScene()->update();
}

// Redraws the OSD items after picture bytes have been read from a device. For an item, the first
// device of its model stands for the whole group. Items lacking a model, a device, a record or an
// available picture are passed over and stay as they are.
void WindowItemManager::readBackOsdImageCompleted2_0()
{
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (Programming::IGraphicsItem *each : getItemListByType(kOsdKind)) {
        auto *item = static_cast<OSDItem *>(each);
        auto *model = dynamic_cast<OSDModel *>(item->getModel());
        if (!model || model->getDeviceBase()->isEmpty())
            continue;
        DeviceBaseInfo device = model->getDeviceBase()->first();
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        DeviceScenesData *scene = control ? getCurDeviceSceneData(device, m_presetIndex, mode) : nullptr;
        if (!scene || scene->getOsdControlDataList().isEmpty())
            continue;
        const ImageControlData record = layerRecordOf(scene->getOsdControlDataList(), model->getOsdNo());
        const ImageFileData file = control->getOsdImageInfoById(record.imageNo());
        if (!file.bIsAvailable())
            continue;
        QImage picture = layerPicture(file, device);
        m_lastOsdType = item->getOsdType();
        if (picture.isNull()) {
            // Without a picture the item is emptied but still takes the stored size, so its
            // outline on the canvas remains.
            QImage none;
            item->setImage(none);
            item->setWidth(file.imageWidth());
            item->setHeight(file.imageHeight());
        } else {
            item->setImage(picture);
            m_osdImage = picture;
            // For new-scheme text the model's size is used, because the stored image width is that
            // of the bytes and can differ from the width shown.
            if (item->getOsdType() == Programming::OSD_TYPE_TEXT && isThisDevIsSupportNewOSD(device)) {
                item->setWidth(model->getWidth());
                item->setHeight(model->getHeigth());
            } else if (!record.cropSwitch()) {
                item->setWidth(file.imageWidth());
                item->setHeight(file.imageHeight());
            } else {
                item->setWidth(record.cropWidth());
                item->setHeight(record.cropHeight());
                item->setCutImage(picture.copy(record.cropArea()), record.cropArea());
            }
        }
        // The model keeps its own picture record, which gets the bytes too, even when no image
        // could be made from them.
        model->getImageFileData()->setImageByteData(file.imageByteData());
        item->update();
    }
}

// Exchanges the picture of an existing logo. If the model, the group, its control data or the
// stored logo picture is missing, the item is returned before anything has been changed. Unlike
// the OSD variant, it builds on the model's record and the item's present position, not on the
// stored ones.
Programming::IGraphicsItem *WindowItemManager::replaceLogoImage2_0(Programming::IGraphicsItem *item, OSDChanged &msg)
{
    if (!item)
        return nullptr;
    auto *model = dynamic_cast<OSDModel *>(item->getModel());
    const QList<DeviceBaseInfo> group = currentGroup();
    auto *control = model && !group.isEmpty()
                        ? StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(group.first())
                        : nullptr;
    if (!control)
        return item;
    const ImageFileData file = control->getLogoImageInfoById(msg.imageNo);
    if (!file.bIsAvailable())
        return item;
    auto *logo = static_cast<OSDItem *>(item);
    model->setImageFileData(file);
    model->setHeigth(msg.image.height());
    model->setWidth(msg.image.width());
    m_osdImage = msg.image;
    m_lastOsdType = logo->getOsdType();
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    if (devices.isEmpty())
        return item;
    QPointF at = item->pos();
    auto *parent = Programming::DeviceLayerHost::deviceOf(item);
    // Where windows cannot stand at any position, the new picture has to fit inside the device,
    // and a larger one may need to move. At device width 1920, a logo at x 1800 replaced by one
    // 300 wide goes to 1620.
    if (getScene() && !getScene()->isSupportAnyPosWindow() && parent) {
        at.setX(qMax(0.0, qMin(at.x(), parent->getwidth() - msg.image.width())));
        at.setY(qMax(0.0, qMin(at.y(), parent->getheight() - msg.image.height())));
    }
    ImageControlData record = model->getImageData();
    record.setOsdNo(model->getOsdNo());
    record.setStartPos(QPoint(qRound(at.x()), qRound(at.y())));
    record.setCropSwitch(false);
    record.setOsdSwitch(true);
    record.setImageNo(msg.imageNo);
    record.setImageSource(msg.imageSource);
    record.setOsdPriority(item->getPriorityNum());
    record.setOsdType(3);
    record.setKeyMode(0);
    model->setImageData(record);
    item->setPos(at);
    logo->setImage(msg.image);
    logo->setLocked(false);
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : group) {
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode)) {
            storeLayerRecord(scene, Programming::OSD_TYPE_LOGO, record);
            // The new picture goes to the whole group, also to a member that lacked the old one.
            if (!model->getDeviceBase()->contains(device))
                model->addDeviceBaseInfo(device);
        }
    }
    selectLayerAlone(item);
    if (getScene())
        getScene()->update();
    // The command goes to the model's device list, which the loop above has just extended by group
    // members that lacked the logo; sending earlier would miss them.
    SendWriteMsgToController::sendWriteMsgToController(*model->getDeviceBase(), layerKey(1));
    return item;
}

// A named spliced group needs the size of the whole area in the record, with fractions cut off:
// 1919.8 becomes 1919. In other cases the sizes in the record stay as they were.
void WindowItemManager::backgroundRecordGeometry(ImageControlData &record, const QRectF &bounds, bool namedSplice)
{
    if (namedSplice) {
        record.setImagewidth(int(bounds.width()));
        record.setImageHeight(int(bounds.height()));
    }
}

// Gives the selected devices a background, either a picture or a colour. Existing backgrounds are
// replaced first, then devices without one get a new item. A named splice has one item across the
// whole group, other selections one item per device. The records are stored item by item, and one
// command at the end covers the devices that were added.
void WindowItemManager::addBkg2_0(OSDChanged &msg)
{
    const QRectF bounds = getDeviceItemBoundingRect();
    const StateModel::DeviceDataInfo selected = *StateModel::DeviceBookModel::getInstance()->getCurSelDevice();
    QList<DeviceBaseInfo> devices = selected.getDeviceData().values();
    auto *book = StateModel::DeviceBookModel::getInstance();
    const bool namedSplice = selected.getSplicetatus() && !selected.getCombinDevName().isEmpty();
    const ItemList existing = getItemListByType(kBkgKind);
    if (!existing.empty()) {
        // Each replacement stores and sends its own record, so nothing more is needed for those
        // devices.
        for (Programming::IGraphicsItem *item : existing)
            replaceBkgImage2_0(item, msg);
        // Each device shows its own background: a member that had none (it was away when
        // the others got theirs) gets one below, the others were replaced.
        QList<DeviceBaseInfo> lacking;
        if (!namedSplice && devices.size() > 1 && !book->isDeviceKovra(devices.first())) {
            for (const DeviceBaseInfo &device : devices) {
                const bool shown = std::any_of(existing.begin(), existing.end(), [&](Programming::IGraphicsItem *item) {
                    auto *model = dynamic_cast<OSDModel *>(item->getModel());
                    return model && model->getDeviceBase()->contains(device);
                });
                if (!shown)
                    lacking.append(device);
            }
        }
        if (lacking.isEmpty())
            return;
        // From here on the method deals with the lacking devices alone, including the final
        // command, so the replaced ones are not sent twice.
        devices = lacking;
    }
    if (devices.isEmpty())
        return;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    // Everything that can stop the add is checked before a Kovra window is opened for it.
    if (msg.bgIsPicture && !control)
        return;
    const bool kovra = book->isDeviceKovra(devices.first());
    if (kovra && !openBkgWindow_kovra(devices))
        return;
    // A named spliced group shows one background over all its devices; otherwise each
    // device shows its own, as the canvas builds them again from what the devices hold.
    QList<QList<DeviceBaseInfo>> owners;
    // With three devices, a named splice gives one owner list of three and thus one item;
    // otherwise there are three lists of one device and three items.
    if (namedSplice)
        owners.append(devices);
    else
        for (const DeviceBaseInfo &device : devices)
            owners.append({device});
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (QList<DeviceBaseInfo> own : owners) {
        OSDItem *item = createOSDItem(0, kBkgKind, nullptr);
        addItem(kBkgKind, item);
        if (namedSplice) {
            if (getScene())
                getScene()->addItem(item);
            // This item lies directly on the canvas, so its position is in canvas coordinates. For
            // an item made a child of its device below, the position in the message counts from
            // the device's corner.
            item->setPos(bounds.topLeft());
        } else {
            // A background covers its device: it is the device item's child and takes its size.
            if (QGraphicsItem *device = deviceItemOf(own.first()))
                item->setParentItem(device);
            else if (getScene())
                getScene()->addItem(item);
            item->setPos(msg.position);
        }
        item->setOsdType(Programming::OSD_TYPE_BKG);
        m_lastOsdType = 4;
        item->setPriorityNum(0);
        item->setPriority(item->getBottomPriority());
        ImageControlData record = newLayerRecord(item, msg, item->getPriorityNum());
        if (namedSplice)
            record.setStartPos(QPoint(int(bounds.left()), int(bounds.top()))); // truncated, as the device takes it
        record.setOsdType(4);
        // Must follow newLayerRecord(), which sets the priority that may be replaced here.
        correctBKGControlDataPriority(devices.first(), record);
        ImageFileData file;
        if (!msg.bgIsPicture) {
            item->setBkgIsImage(false);
            item->setBgColor(msg.bgColor);
            // Source 2 marks a plain colour and 0 a picture. A colour needs no picture record,
            // which is why missing control data stops the add for pictures but not for colours.
            record.setImageSource(2);
            record.setColorBri(msg.bgColor);
        } else {
            QImage picture = msg.image;
            item->setImage(picture);
            m_osdImage = picture;
            record.setImageSource(0);
            record.setImageNo(msg.imageNo);
            file = control->getBkgImageInfoById(msg.imageNo);
        }
        // The sizes have to be in the record before the model is built from it on the next line.
        backgroundRecordGeometry(record, bounds, namedSplice);
        auto *model = new OSDModel(own, record, file, 0);
        if (namedSplice) {
            item->setWidth(bounds.width());
            item->setHeight(bounds.height());
            model->setWidth(bounds.width());
            model->setHeigth(bounds.height());
        } else if (auto *parent = dynamic_cast<Programming::IGraphicsItem *>(item->parentItem())) {
            item->setWidth(parent->getwidth());
            item->setHeight(parent->getheight());
            model->setWidth(parent->getwidth());
            model->setHeigth(parent->getheight());
        }
        item->setModel(model);
        for (DeviceBaseInfo device : own) {
            DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
            if (!scene)
                continue;
            // Each device gets its own copy, because a picture background keeps the colour already
            // stored for that device. Changing the shared record would carry one device's colour
            // over to the next.
            ImageControlData stored = record;
            if (msg.bgIsPicture && !scene->getBkgControlDataList().isEmpty())
                stored.setColorBri(scene->getBkgControlDataList().first().colorBri());
            storeLayerRecord(scene, Programming::OSD_TYPE_BKG, stored);
            scene->setIsAvailable(true);
        }
        item->update();
    }
    SendWriteMsgToController::sendWriteMsgToController(devices, layerKey(2));
    // On Kovra devices the picture is shown through a window, so the window switch is sent after
    // the background record.
    if (kovra)
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Switch));
}

// Changes an existing background to another picture or colour. The record keeps its layer number,
// is stored for the whole selected group and then sent. Null is returned for a missing item, an
// empty selection or missing control data; other early exits return the item.
Programming::IGraphicsItem *WindowItemManager::replaceBkgImage2_0(Programming::IGraphicsItem *item, OSDChanged &msg)
{
    if (!item)
        return nullptr;
    auto *model = dynamic_cast<OSDModel *>(item->getModel());
    if (!model)
        return item;
    auto *background = static_cast<OSDItem *>(item);
    const StateModel::DeviceDataInfo selected = *StateModel::DeviceBookModel::getInstance()->getCurSelDevice();
    QList<DeviceBaseInfo> group = selected.getDeviceData().values();
    if (group.isEmpty())
        return nullptr;
    auto *book = StateModel::DeviceBookModel::getInstance();
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(group.first());
    if (!control)
        return nullptr;
    const bool kovra = book->isDeviceKovra(group.first());
    bool opened = false;
    // The Kovra window follows the kind of background: picture to colour closes it, colour to
    // picture opens it, and with the same kind it is left alone. The old kind is read from the
    // item, so this has to happen before the item is changed further down. If the window cannot be
    // opened, the old background remains.
    if (kovra && !msg.bgIsPicture && background->getBkgIsImage()) {
        for (DeviceBaseInfo device : group)
            closeBkgWindow_kovra(device);
    } else if (kovra && msg.bgIsPicture && !background->getBkgIsImage()) {
        if (!openBkgWindow_kovra(group))
            return item;
        opened = true;
    }
    if (msg.bgIsPicture)
        model->setImageFileData(control->getBkgImageInfoById(msg.imageNo));
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    if (devices.isEmpty())
        return item;
    const QRectF bounds = getDeviceItemBoundingRect();
    const bool namedSplice = selected.getSplicetatus() && !selected.getCombinDevName().isEmpty();
    m_lastOsdType = background->getOsdType();
    ImageControlData record = model->getImageData();
    // Kept so that a picture background retains the colour the record held before.
    const QColor previousKey = record.colorBri();
    // The record keeps the number of the layer it replaces: a layer built again from the
    // device data carries an item id one above it, which would leave the old one open.
    record.setStartPos(namedSplice ? QPoint(int(bounds.left()), int(bounds.top()))
                                   : QPoint(qRound(item->pos().x()), qRound(item->pos().y())));
    record.setOsdSwitch(true);
    record.setOsdPriority(item->getPriorityNum());
    record.setOsdType(4);
    record.setKeyMode(0);
    // Follows setOsdPriority() above, since on the devices concerned it replaces that value with
    // -1.
    correctBKGControlDataPriority(group.first(), record);
    backgroundRecordGeometry(record, bounds, namedSplice);
    if (!msg.bgIsPicture) {
        background->setBkgIsImage(false);
        background->setBgColor(msg.bgColor);
        record.setImageSource(2);
        record.setColorBri(msg.bgColor);
    } else {
        QImage picture = msg.image;
        background->setImage(picture);
        m_osdImage = picture;
        record.setImageSource(0);
        record.setImageNo(msg.imageNo);
        record.setColorBri(previousKey);
        if (!StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first())) {
            item->update();
            return item;
        }
    }
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    // The same record goes to the whole group, including members that the model does not list.
    for (DeviceBaseInfo device : group)
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode))
            storeLayerRecord(scene, Programming::OSD_TYPE_BKG, record);
    model->setImageData(record);
    SendWriteMsgToController::sendWriteMsgToController(group, layerKey(2));
    item->update();
    // The window switch is sent if a window was opened in this call, and after the background
    // record, in the same order as in addBkg2_0().
    if (opened)
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_WINDOW, CommandKeys::Window::Switch));
    return item;
}
