// First-generation OSD layers: picture encodings, text rendering and the record clears.
#include "windowitemmanager.h"
#include "windowitemmanager_p.h"

#include "osditem.h"
#include "osdmodel.h"

#include "graphicsscene.h"
#include "sendwritemsgtocontroller.h"
#include "undocommands.h"

#include <commandkeys.h>
#include <devicebook.h>

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <globalinfo.h>
#include <iconfigure.h>
#include <ideviceitem.h>
#include <igraphicsscene.h>
#include <publicbase.h>
#include <scenesdatamodel.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QUndoStack>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceScenesData;
using namespace WindowItemManagerSync;

namespace {

// Rows of a colour picture are padded to a multiple of this many pixels; one-bit pictures are not
// padded at all.
constexpr int kRowAlignment = 16;
// Step and lower bound of a text picture's width in pixels. It is a multiple of kRowAlignment, so
// a text picture never needs padding columns when it is encoded in colour.
constexpr int kTextWidthStep = 256;
// Layout width for measuring a text, and also the width limit when a layer's allowed range gives
// no positive width.
constexpr int kMeasuringWidth = 16384;
// A one-bit picture leaves a bit clear for exactly this value. Any other pixel, a pale grey edge
// or a transparent white one included, becomes a set bit.
constexpr QRgb kOpaqueWhite = 0xFFFFFFFFu;

// The point size follows the layer's height: textSize 50 at height 300 gives 50 * 300 / 150 = 100
// points. The fraction is cut off, and the floor of 1 is needed because Qt rejects a point size of
// zero or less.
QFont textFont(const QFont &base, int textSize, double rowDistance, int height)
{
    QFont font = base;
    const int points = int(textSize * height / 150.0);
    font.setPointSize(qMax(1, points));
    // The value is used as spacing between letters, not between rows. 1.0 adds nothing; 1.2 at 100
    // points adds 20 pixels after each letter, and a value below 1.0 pulls the letters together.
    font.setLetterSpacing(QFont::AbsoluteSpacing, (rowDistance - 1.0) * points);
    return font;
}

// Draws over whatever the picture already holds. QPainter uses the background brush in opaque mode
// only, which is not set here, so the caller has to fill the picture white beforehand.
void drawText(QImage &picture, const QFont &font, const QString &text)
{
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBackground(QBrush(Qt::white));
    painter.setFont(font);
    painter.drawText(QRect(0, 0, picture.width(), picture.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

// Encodes a picture as three bytes per pixel in the order blue, green, red, rows from top to
// bottom, each row filled up to the alignment. The padded width goes out through completionWidth,
// which may be null.
QByteArray WindowItemManager::colourPictureBytes(const QImage &picture, int *completionWidth)
{
    const int w = picture.width(), h = picture.height();
    // A width of 100 leaves a remainder of 4, so it becomes 100 - 4 + 16 = 112 and each row takes
    // 336 bytes. A width of 96 stays as it is.
    const int padded = w % kRowAlignment == 0 ? w : w - w % kRowAlignment + kRowAlignment;
    // Written before the check for an empty picture, so the caller gets a defined value (0 for a
    // null picture) even when no bytes come back.
    if (completionWidth)
        *completionWidth = padded;
    if (w <= 0 || h <= 0)
        return QByteArray();
    // Whatever format the picture has, the conversion gives one QRgb per pixel, which the row
    // pointer below relies on.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // The buffer may start uninitialized because the two inner loops together write padded * 3
    // bytes for each row. A change to either loop must keep that sum. The size is multiplied in 64
    // bits and then narrowed to int.
    QByteArray out(int(qint64(padded) * h * 3), Qt::Uninitialized);
    char *p = out.data();
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            *p++ = char(qBlue(row[x]));
            *p++ = char(qGreen(row[x]));
            *p++ = char(qRed(row[x]));
        }
        // The filling columns at the right are pure green: blue 0, green 255, red 0.
        for (int x = w; x < padded; ++x) {
            *p++ = char(0);
            *p++ = char(255);
            *p++ = char(0);
        }
    }
    return out;
}

// Packs the pixels into one continuous run of bits, lowest bit first, with no alignment at the end
// of a row. In a picture 10 wide and 2 high the first pixel of the second row is bit 10, that is
// bit 2 of byte 1.
QByteArray WindowItemManager::oneBitPictureBytes(const QImage &picture)
{
    const qint64 bits = qint64(picture.width()) * picture.height();
    // Rounds up to whole bytes: 20 pixels take 3 bytes. The zero fill matters, as the loop sets
    // bits and never clears them, and the spare bits of the last byte stay 0.
    QByteArray out(int((bits + 7) / 8), '\0');
    if (bits == 0)
        return out;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 n = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        // n counts across rows and is not reset at a new one; that is what makes the bit run
        // continuous.
        for (int x = 0; x < argb.width(); ++x, ++n)
            if (row[x] != kOpaqueWhite)
                out[int(n / 8)] = char(quint8(out[int(n / 8)]) | (1u << (n % 8)));
    }
    return out;
}

// Rounds the measured width up to the step, then cuts it to the pixel budget and the maximum
// width. With measured 600, height 300 and budget 200000, 768 * 300 exceeds the budget, so the
// width becomes 666 and then 512 - 256 = 256. The result is a multiple of 256 and at least 256,
// and that minimum wins over both limits.
int WindowItemManager::textPictureWidth(int measured, int height, int budget, int maxWidth)
{
    qint64 w = measured;
    if (w % kTextWidthStep != 0)
        w = (w / kTextWidthStep + 1) * kTextWidthStep;
    bool limited = false;
    // The product is taken in 64 bits so a wide text cannot overflow it, and the height test also
    // guards the division.
    if (height > 0 && w * height > budget) {
        w = budget / height;
        limited = true;
    }
    if (w > maxWidth) {
        w = maxWidth;
        limited = true;
    }
    // A limited width that is off the step goes down to the next multiple and then one further
    // step. A limit that is itself a multiple of 256 is used unchanged.
    if (limited && w % kTextWidthStep != 0)
        w = w / kTextWidthStep * kTextWidthStep - kTextWidthStep;
    // A small device limit would otherwise leave no room at all (or a negative width).
    return int(qMax<qint64>(w, kTextWidthStep));
}

// Draws the text in black on white, in a picture just wide enough for it within the given limits.
// Returns a null image for a height below 1, in which case width is not written, or when the
// picture cannot be allocated.
QImage WindowItemManager::renderTextPicture(const QString &text, const QFont &base, int textSize, double rowDistance,
                                            int height, int modelWidth, int budget, int maxWidth, int *width)
{
    if (height < 1)
        return QImage();
    const QFont font = textFont(base, textSize, rowDistance, height);
    // Measured against a raster device of the drawing's resolution: the width equals that
    // of drawing on the full measuring strip without allocating it (16384 x H x 4 bytes).
    QImage resolution(1, 1, QImage::Format_ARGB32);
    const QFontMetrics metrics(font, &resolution);
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, kMeasuringWidth, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    // The layer's own width is added to that of the text before rounding and limiting, so without
    // a limit the picture is longer than its text by at least the layer's width.
    const int w = textPictureWidth(int(bounds.width() + modelWidth), height, budget, maxWidth);
    // Set before the allocation is checked, so the width is known to the caller even if the
    // returned image is null.
    if (width)
        *width = w;
    QImage picture(w, height, QImage::Format_ARGB32);
    if (picture.isNull())
        return picture;
    // The memory of a new QImage is uninitialized. Without the white fill the leftover values
    // would show behind the text and turn into set bits in oneBitPictureBytes.
    picture.fill(Qt::white);
    drawText(picture, font, text);
    return picture;
}

// Picks the encoding: text (type 1) is sent as one bit per pixel if the first device of the
// current group supports the new OSD, everything else in colour. The one-bit branch leaves
// completionWidth untouched, so callers must initialize it.
QByteArray WindowItemManager::imageToByteArray(QImage *picture, int *completionWidth, int conversionType)
{
    if (!picture)
        return QByteArray();
    const QList<DeviceBaseInfo> group = currentGroup();
    if (conversionType == 1 && !group.isEmpty() && isThisDevIsSupportNewOSD(group.first()))
        return oneBitPictureBytes(*picture);
    return colourPictureBytes(*picture, completionWidth);
}

// Renders a layer's text from the values in its model and encodes it, so the model must be
// attached and filled in before the call. Returns an empty array without a model or when nothing
// could be rendered.
QByteArray WindowItemManager::osdTextToByteArray(Programming::IGraphicsItem *item, int *width)
{
    auto *model = item ? dynamic_cast<OSDModel *>(item->getModel()) : nullptr;
    if (!model)
        return QByteArray();
    const int height = int(model->getHeigth());
    const int maxWidth = getOSDItemRange(item).second.width();
    QImage picture = renderTextPicture(model->getOsdText(), model->getTextFont(), model->getTextSize(),
                                       model->getTextRowDistance(), height, int(model->getWidth()),
                                       getOSDItemTotalPixels(), maxWidth > 0 ? maxWidth : kMeasuringWidth, width);
    if (picture.isNull())
        return QByteArray();
    // If the colour encoding is chosen, width is written a second time, with the same number: text
    // widths are multiples of 256 and so already aligned to 16.
    return imageToByteArray(&picture, width, 1);
}

// The pixel budget comes from the first selected device, whereas imageToByteArray goes by the
// first device of the current group. Without a selection the default applies.
int WindowItemManager::getOSDItemTotalPixels()
{
    const QList<DeviceBaseInfo> devices = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    return devices.isEmpty() ? kDefaultOsdMaxPixel : getOsdImageMaxPixel(devices.first());
}

// Takes an item off the canvas and off its list, and leaves the stored records alone. itemType
// names the manager's list and need not equal item->type(). Callers copy what they need from the
// model first, because it is detached here.
void WindowItemManager::removeOsdItem(int itemType, Programming::IGraphicsItem *item)
{
    if (!item)
        return;
    // A layer goes around the undo stack: the steps that move it go with it.
    if (undoStepsMove(item))
        dropUndoSteps();
    if (item->scene())
        item->scene()->removeItem(item);
    deleteItem(itemType, item);
    // The object lives on until the event loop deletes it; cutting its connections keeps a late
    // signal from reaching this manager's slots.
    disconnect(item, nullptr, this, nullptr);
    item->setModel(nullptr);
    // The removal can be running inside a slot that one of the item's own signals called, so the
    // item must not be destroyed before that call has returned.
    item->deleteLater();
    getIsPresetEmptyAndSignal();
}

// Empties the stored records of one device and preset, in the list that fits its protocol
// generation. Nothing is sent to the device from here. Without scene data for the preset the items
// stay as well.
void WindowItemManager::clearOneDeviceOsdData(DeviceBaseInfo device, int preset)
{
    DeviceScenesData *scene = presetSceneData(device, preset);
    if (!scene)
        return;
    if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
        scene->clearOsdInfoList();
    else
        scene->setOsdControlDataList({});
    // The items belong to the preset on show; clearing another preset keeps them.
    if (preset != m_presetIndex)
        return;
    for (Programming::IGraphicsItem *item : getItemListByType(kOsdKind))
        removeOsdItem(kOsdKind, item);
}

// ---- Layer items -----------------------------------------------------------------------

QGraphicsItem *WindowItemManager::deviceItemOf(const DeviceBaseInfo &device) const
{
    // The lookup exists in GraphicsScene only, so another kind of scene, or none, gives null.
    auto *scene = dynamic_cast<GraphicsScene *>(getScene());
    return scene ? scene->getDeviceItemByDeviceBase(device) : nullptr;
}

// Null is a regular answer and means the layer belongs directly in the scene, as it does when
// windows may lie at any position.
QGraphicsItem *WindowItemManager::layerParentOf(const DeviceBaseInfo &device) const
{
    if (m_supportAnyPosWindow)
        return nullptr;
    QGraphicsItem *deviceItem = deviceItemOf(device);
    // Drawn above the windows, which a spliced group's canvas holds itself.
    if (auto *item = dynamic_cast<Programming::IDeviceItem *>(deviceItem); item && m_placement.windowsOnCanvas())
        return item->layerHost();
    return deviceItem;
}

// Setting a parent that is in a scene brings the item into that scene too, so addItem is needed
// just for a layer without a parent.
void WindowItemManager::placeLayerItem(Programming::IGraphicsItem *item, const DeviceBaseInfo &device)
{
    if (QGraphicsItem *parent = layerParentOf(device))
        item->setParentItem(parent);
    else if (getScene())
        getScene()->addItem(item);
}

// Builds a layer item and wires it to the slots here. The caller still has to enter it in a list,
// place it and give it a model; until it has a model, slot_osdRectChanged ignores its signals.
OSDItem *WindowItemManager::createOSDItem(int osdIndex, int itemType, QGraphicsItem *parent)
{
    // A background never becomes a child of the item passed as parent.
    auto *item = new OSDItem(itemType == kBkgKind ? nullptr : parent);
    item->setOsdIndex(osdIndex);
    item->disableItem(itemType != kBkgKind);
    connect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this, &WindowItemManager::slot_osdRectChanged);
    connect(item, &OSDItem::signal_closeAllOsdItem, this, &WindowItemManager::slot_closeAllOsdItem);
    connect(item, &OSDItem::signal_readBackOsdInfo, this, &WindowItemManager::slot_readBackOsdInfo);
    connect(item, &Programming::IGraphicsItem::signal_itemPriorityChanged, this,
            &WindowItemManager::slot_osdItemPriorityChanged);
    connect(item, &Programming::IGraphicsItem::signal_setosdLastSize, this, &WindowItemManager::slot_setosdLastSize);
    connect(item, &Programming::IGraphicsItem::signal_sendOsdPara, this, &WindowItemManager::slot_sendOsdPara);
    connect(item, &Programming::IGraphicsItem::signal_itemUndoRectChanged, this,
            &WindowItemManager::slot_osdItemUndoRectChanged);
    if (itemType == kBkgKind) {
        // Background layers pass their mouse presses to the item given as parent.
        if (parent && item->scene() == parent->scene() && item->scene())
            item->installSceneEventFilter(parent);
    } else {
        // Backgrounds are left out, so a change of their lock does not reach
        // slot_osdItemLockChanged.
        connect(item, &OSDItem::signal_lockChanged, this, &WindowItemManager::slot_osdItemLockChanged);
    }
    return item;
}

// Builds the group's OSD items again from the stored scene data. The protocol version is tested
// for each device, not once for the group, as the two generations keep their records in different
// lists.
void WindowItemManager::initOsdData()
{
    hideItemByType(kOsdKind);
    for (const DeviceBaseInfo &device : currentGroup()) {
        if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
            initOneOsdData(device);
        else
            initOneOsdData2_0(device);
    }
}

// The same rebuild as initOsdData, except that the old items are taken off the list first instead
// of being hidden.
void WindowItemManager::refreshOSDData()
{
    removeItemFromListByType(kOsdKind);
    for (const DeviceBaseInfo &device : currentGroup()) {
        if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
            initOneOsdData(device);
        else
            initOneOsdData2_0(device);
    }
}

namespace {

// A first-generation OSD record's picture; null when it has none or it does not decode.
QImage osdRecordPicture(const StateModel::OSD &record)
{
    const QByteArray bytes = record.getImage();
    if (bytes.isEmpty())
        return QImage();
    QImage *decoded = PublicBase::qColorToImage(bytes, record.getSize(), record.getCompletionImageWidth());
    if (!decoded)
        return QImage();
    // qColorToImage hands over a heap object that must be deleted here. QImage shares its pixel
    // data, so the copy is cheap and stays valid after the delete.
    QImage picture = *decoded;
    delete decoded;
    return picture;
}

} // namespace

// Creates an item for each available record of one first-generation device in the preset on show.
// Nothing is built if the device has no control data or scene data, or if its OSD switch is off.
void WindowItemManager::initOneOsdData(DeviceBaseInfo device)
{
    // Cleared before the early returns, so a picture from an earlier build does not linger when
    // this one ends up with none.
    m_osdImage = QImage();
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    // Despite the getter's name 0 means switched off: deleteOSDItem stores 0 when the last layer
    // has gone.
    if (global.getIsOffOSD() == 0)
        return;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
    if (!scene)
        return;
    QList<StateModel::OSD> records;
    scene->getOSDInfoList(records);
    // While this is set, slot_osdRectChanged and slot_osdItemPriorityChanged return at once.
    // Otherwise placing items from stored data could be taken for a user's edit and written back
    // to the devices. The rollback restores the flag on every way out.
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (StateModel::OSD record : records) {
        if (!record.getIsAvailable())
            continue;
        OSDItem *item = createOSDItem(record.getOSDNo() + 1, kOsdKind, nullptr);
        addItem(kOsdKind, item);
        item->setPriorityNum(int(record.getPriority()));
        // A priority of exactly 1.0 puts the layer on top; every other value puts it at the
        // bottom.
        item->setPriority(record.getPriority() == 1.0f ? Programming::IGraphicsItem::PRIORITY_TOP
                                                       : Programming::IGraphicsItem::PRIORITY_BOTTOM,
                          true);
        item->setModel(new OSDModel(device, record));
        const QRect cut = record.getCutSize();
        // With cropping enabled the item takes the size of the crop rectangle, not that of the
        // whole picture.
        const QSize size = record.getIsCanEnableCut() ? cut.size() : record.getSize();
        item->setWidth(size.width());
        item->setHeight(size.height());
        item->setPos(record.getLocation());
        item->setOsdType(Programming::OSD_TYPE(record.getState()));
        if (m_supportAnyPosWindow || !deviceItemOf(device)) {
            if (getScene())
                getScene()->addItem(item);
        } else {
            item->setParentItem(layerParentOf(device));
            // When this returns false the layer is deleted along with its stored record, and the
            // device's OSD is switched off if no available record is left. The records after it
            // are not built.
            if (!item->updateSizeWithChangeOutputResolution()) {
                deleteOSDItem(item, true);
                return;
            }
        }
        // A record without picture bytes still gets an item with its place and size;
        // slot_readBackOsdInfo can ask the device for the picture later.
        if (record.getImage().isEmpty()) {
            QImage none;
            item->setImage(none);
            item->update();
            continue;
        }
        QImage picture = osdRecordPicture(record);
        if (picture.isNull())
            return;
        item->setImage(picture);
        m_osdImage = picture;
        m_lastOsdType = item->getOsdType();
        // The item receives the full picture first, then the cropped part together with the
        // rectangle it was taken from.
        if (record.getIsCanEnableCut())
            item->setCutImage(picture.copy(cut), cut);
        item->update();
    }
}

// Builds the preview items of one first-generation device. Unlike initOneOsdData it does not look
// at the OSD switch, and it returns the items whose picture was decoded, while each item created
// is also entered in the manager's OSD list.
Programming::IItemManager::ItemList WindowItemManager::createOneDeviceOSDData(DeviceBaseInfo device)
{
    ItemList built;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    const CommonType::em_DEVICEMODEL split = control ? control->getDeviceSplitMode() : CommonType::DEVICEMODEL_NORMAL;
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    // Protocol 1.1 devices keep their preview in the current PVW preset; the other ones use the
    // edit preset.
    DeviceScenesData *scene = StateModel::DeviceBookModel::getInstance()->isProtocol1_1(device)
                                  ? scenes->getCurrentPVWPresetDataPtr(split, device)
                                  : scenes->getEditPresetDataPtr(split, device, PRESET_EDIT_PVW);
    if (!scene)
        return built;
    QList<StateModel::OSD> records;
    scene->getOSDInfoList(records);
    QScopedValueRollback<bool> building(m_buildingLayers, true);
    for (StateModel::OSD record : records) {
        if (!record.getIsAvailable())
            continue;
        OSDItem *item = createOSDItem(record.getOSDNo() + 1, kOsdKind, nullptr);
        addItem(kOsdKind, item);
        item->setPriorityNum(int(record.getPriority()));
        item->setPriority(record.getPriority() == 1.0f ? Programming::IGraphicsItem::PRIORITY_TOP
                                                       : Programming::IGraphicsItem::PRIORITY_BOTTOM,
                          true);
        item->setModel(new OSDModel(device, record));
        const QRect cut = record.getCutSize();
        const QSize size = record.getIsCanEnableCut() ? cut.size() : record.getSize();
        item->setWidth(size.width());
        item->setHeight(size.height());
        item->setPos(record.getLocation());
        item->setOsdType(Programming::OSD_TYPE(record.getState()));
        placeLayerItem(item, device);
        // The item stays in the OSD list but is not part of the returned one.
        if (record.getImage().isEmpty())
            continue;
        QImage picture = osdRecordPicture(record);
        if (picture.isNull())
            break;
        item->setImage(picture);
        m_osdImage = picture;
        m_lastOsdType = item->getOsdType();
        if (record.getIsCanEnableCut())
            item->setCutImage(picture.copy(cut), cut);
        if (isSupportAnyPositionWindow())
            item->updateValidReginPoly();
        item->update();
        built.push_back(item);
    }
    return built;
}

// Collects the preview items of the whole group. As a side effect the manager switches to the
// first device's current scene number, and slots that run later read and write their records in
// that preset.
Programming::IItemManager::ItemList WindowItemManager::getPVWOsdItemList()
{
    ItemList all;
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return all;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        m_presetIndex = control->getCurrentScenesNo();
    for (const DeviceBaseInfo &device : devices) {
        ItemList one = StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device)
                           ? createOneDeviceOSDData(device)
                           : createOneDeviceOSDData2_0(device);
        // Moves the list nodes over without copying and leaves the device's own list empty.
        all.splice(all.end(), one);
    }
    return all;
}

// Handles a moved or resized layer. For new-OSD devices the geometry is checked first; then later
// protocols go to their own slot, and first-generation ones store the record and send its
// parameters without the picture. Items without a model and changes made during a build are
// ignored.
void WindowItemManager::slot_osdRectChanged(Programming::IGraphicsItem *item)
{
    auto *model = item ? dynamic_cast<OSDModel *>(item->getModel()) : nullptr;
    if (!model || m_buildingLayers)
        return;
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo first = devices.first();
    if (isThisDevIsSupportNewOSD(first)) {
        // The area is multiplied in 64 bits and compared with the budget of the selected device. A
        // layer that is too large or has a negative coordinate is put back and nothing is sent.
        const bool tooLarge = qint64(model->getWidth()) * qint64(model->getHeigth()) > getOSDItemTotalPixels();
        if (tooLarge || item->pos().x() < 0 || item->pos().y() < 0) {
            // Back to the geometry the model last accepted; never again through this slot.
            if (m_restoringOsdRect)
                return;
            QScopedValueRollback<bool> restoring(m_restoringOsdRect, true);
            // Without a remembered size the position comes from the model and the size falls back
            // to 1 x 1.
            const QPointF pos = m_lastOsdSize.isValid() ? m_lastOsdPos : model->getPos();
            const QSize size = m_lastOsdSize.isValid() && !m_lastOsdSize.isEmpty() ? m_lastOsdSize : QSize(1, 1);
            item->setPos(pos);
            item->setWidth(size.width());
            item->setHeight(size.height());
            model->setPos(item->pos());
            model->setWidth(size.width());
            model->setHeigth(size.height());
            item->update();
            return;
        }
        // A cleared flag suppresses a single change of a text layer (type 1). It is set again at
        // once, so the next change goes through; other layer types are not held back.
        if (!m_sendOsdPara) {
            m_sendOsdPara = true;
            if (model->getOSDType() == 1)
                return;
        }
    }
    if (!StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(first)) {
        slot_osdRectChanged2_0(item);
        return;
    }
    model->setPos(item->pos());
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    QList<DeviceBaseInfo> written;
    for (DeviceBaseInfo device : devices) {
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode)) {
            StateModel::OSD record = *model->getOsdInfo();
            scene->updateOsdInfo(record);
            // Devices without scene data for the preset are left out of the message, so a device
            // is not asked to take a record that was not stored.
            written.append(device);
        }
    }
    SendWriteMsgToController::sendWriteMsgToController(
        written, CommandKeys::key(CommonType::SYSMDL_DATA_OSD, CommandKeys::Osd::Parameters));
}

void WindowItemManager::slot_osdItemPriorityChanged(Programming::IGraphicsItem *item)
{
    // Stacking done while building from scene data changes nothing stored.
    if (m_buildingLayers || !item || item->type() != kOsdKind)
        return;
    auto *osd = static_cast<OSDItem *>(item);
    // Logos and backgrounds are skipped; this applies to picture and text layers.
    if (osd->getOsdType() != Programming::OSD_TYPE_PICTURE && osd->getOsdType() != Programming::OSD_TYPE_TEXT)
        return;
    // The geometry slot runs for the whole list and not just for the item that changed, so the
    // record of every OSD layer is stored and sent again.
    for (Programming::IGraphicsItem *each : getItemListByType(kOsdKind))
        slot_osdRectChanged(each);
}

// Finds its item through sender(), so it has to be reached by a signal of an OSDItem; called
// directly it would do no more than emit the signal below. The new state is stored in the scene
// data and not sent.
void WindowItemManager::slot_osdItemLockChanged(bool locked)
{
    emit signal_lockedWindowsChanged();
    auto *item = dynamic_cast<OSDItem *>(sender());
    auto *model = item ? dynamic_cast<OSDModel *>(item->getModel()) : nullptr;
    if (!model || model->getDeviceBase()->isEmpty())
        return;
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    // The first device decides for the whole group which kind of record is changed.
    const bool firstGeneration = StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(devices.first());
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        if (!scene)
            continue;
        if (firstGeneration) {
            QList<StateModel::OSD> records;
            scene->getOSDInfoList(records);
            // The lock applies to all records of the device's list, not just to the one behind
            // this item. The list is a local copy, so it has to be set back into the scene
            // afterwards.
            for (StateModel::OSD &record : records)
                record.setLocked(locked);
            scene->setOSDInfoList(records);
        } else if (item->getOsdType() == Programming::OSD_TYPE_LOGO) {
            QList<StateModel::ImageControlData> records = scene->getLogoControlDataList();
            for (StateModel::ImageControlData &record : records)
                record.setLocked(locked);
            scene->setLogoControlDataList(records);
        } else {
            QList<StateModel::ImageControlData> records = scene->getOsdControlDataList();
            for (StateModel::ImageControlData &record : records)
                record.setLocked(locked);
            scene->setOsdControlDataList(records);
        }
    }
}

// Deletes a layer for good: its stored record goes first, then the item, then the OSD switch of
// each device that has no layer left. With send false the switch changes in the local data only.
void WindowItemManager::deleteOSDItem(Programming::IGraphicsItem *item, bool send)
{
    if (!item)
        return;
    auto *model = dynamic_cast<OSDModel *>(item->getModel());
    if (!model) {
        // A layer without a model (a logo whose picture the device does not list) is
        // taken off whichever layer list holds it; its graphics type names no list.
        for (int kind : {kOsdKind, kLogoKind, kBkgKind}) {
            const ItemList layers = getItemListByType(kind);
            if (std::find(layers.begin(), layers.end(), item) != layers.end()) {
                removeOsdItem(kind, item);
                return;
            }
        }
        removeOsdItem(item->type(), item);
        return;
    }
    // The device list, like the record below, is copied out of the model, because removeOsdItem
    // detaches the model while both are still needed afterwards.
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    if (devices.isEmpty())
        return;
    if (!StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(devices.first())) {
        deleteOSDItem2_0(item, send);
        return;
    }
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    StateModel::OSD record = *model->getOsdInfo();
    for (DeviceBaseInfo device : devices)
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode))
            scene->removeOsdInfo(record);
    removeOsdItem(kOsdKind, item);
    getIsPresetEmptyAndSignal();
    // A device's OSD goes off only when none of its layers is left.
    QList<DeviceBaseInfo> switchedOff;
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        QList<StateModel::OSD> left;
        if (scene)
            scene->getOSDInfoList(left);
        // Records marked unavailable do not count, so a device holding nothing else is switched
        // off too.
        const bool anyLeft = std::any_of(left.begin(), left.end(), [](const StateModel::OSD &o) {
            return o.getIsAvailable();
        });
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (anyLeft || !control)
            continue;
        StateModel::GlobalInfo global;
        control->getGlobalInfo(global);
        global.setIsOffOSD(0);
        control->setGlobalInfo(global);
        switchedOff.append(device);
    }
    // One message covers all devices whose switch changed, and none goes out if every device still
    // has a layer.
    if (send && !switchedOff.isEmpty())
        SendWriteMsgToController::sendWriteMsgToController(
            switchedOff, CommandKeys::globalInfo(CommandKeys::GlobalInfo::OsdSwitch));
    emit signal_changeOsdSwitch();
}

void WindowItemManager::slot_readBackOsdInfo(OSDItem *item)
{
    // The item paused the device-change check for the read; the read's end resumes it, so
    // a read that never starts must resume it here.
    bool started = false;
    // Runs at each return below, so the early exits need no resume call of their own.
    const auto resume = qScopeGuard([&started] {
        if (!started)
            IConfigure::changeCheckDeviceThreadStat(true);
    });
    auto *model = item ? dynamic_cast<OSDModel *>(item->getModel()) : nullptr;
    if (!model || model->getDeviceBase()->isEmpty())
        return;
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    const DeviceBaseInfo first = devices.first();
    // First-generation devices send the picture as part of their OSD data; later ones have a
    // separate image file type for each kind of layer.
    int dataType = CommonType::SYSMDL_DATA_OSD;
    if (!StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(first)) {
        dataType = item->getOsdType() == Programming::OSD_TYPE_LOGO  ? CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE
                   : item->getOsdType() == Programming::OSD_TYPE_BKG ? CommonType::SYSMDL_DATA_BKG_IMAGE_FILE
                                                                     : CommonType::SYSMDL_DATA_OSD_IMAGE_FILE;
        auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(first);
        if (!control)
            return;
        StateModel::__image_changed_info change;
        change.kind = 3;
        change.index = model->getImageFileData()->imageIndex();
        // Tells the read which picture is wanted. The list is replaced, so this layer's picture is
        // the single one asked for.
        control->setChangeImageIdList({change});
    }
    // The result must land in started, as the guard above reads it when the function ends.
    started = SendWriteMsgToController::sendReadMsgToController(
        devices, CommandKeys::key(CommonType::em_SYSMDL_DATA_TYPE(dataType), CommandKeys::ImageFile::ReadBytes));
    if (started)
        emit signal_startSendOsdData(false, dataType);
}

// ---- OSD messages ------------------------------------------------------------------------

void WindowItemManager::addOsdInfo(OSDChanged msg)
{
    // Entry point for OSD requests from the user interface. The first device's protocol selects
    // the branch for the whole group; the first-generation branch knows text, picture, on and off,
    // and the other one also logos and backgrounds.
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    m_osdImage = QImage();
    auto *book = StateModel::DeviceBookModel::getInstance();
    const DeviceBaseInfo first = devices.first();
    if (book->isProtocolBefore2_0(first)) {
        if (!book->isProtocol1_1(first) && !book->isProtocol1_0(first)) {
            qDebug() << "WindowItemManager::addOsdInfo device not support!";
        } else if (msg.msgType == OSDChanged::Text) {
            // Its picture arrives through slot_OnExportTextImage.
            openTextPictureEditor();
        } else if (msg.msgType == OSDChanged::Picture) {
            if (!addOSDImageItem(msg.image, 0, SourceData()))
                return;
        } else if (msg.msgType == OSDChanged::OsdOff) {
            // Has to come before the removal, because the locked records are found through the
            // items and their models. The removal leaves the records in the scene data, from which
            // OsdOn builds the layers again.
            unlockedOsdItemWhenCloseSwitch();
            for (Programming::IGraphicsItem *item : getItemListByType(kOsdKind))
                removeOsdItem(kOsdKind, item);
            emit signal_lockedWindowsChanged();
        } else if (msg.msgType == OSDChanged::OsdOn) {
            initOsdData();
            emit signal_lockedWindowsChanged();
        } else {
            qDebug() << "WindowItemManager::addOsdInfo(OSDChanged osdInfo) invalid type!";
        }
        getIsPresetEmptyAndSignal();
        return;
    }
    // The caption timer lives while the latest request was a text. Any other request ends the
    // scrolling, and a further text keeps the running timer.
    if (msg.msgType != OSDChanged::Text && m_textTimer) {
        m_textTimer->stop();
        delete m_textTimer;
        m_textTimer = nullptr;
    } else if (msg.msgType == OSDChanged::Text && !m_textTimer) {
        makeCaptionTimer();
    }
    switch (msg.msgType) {
    case OSDChanged::Text:
        addOsdText2_0(msg);
        break;
    case OSDChanged::Picture:
        addOsdPic2_0(msg);
        // The wait is started for an online device only; an offline one has no switch to wait for.
        if (first.getIsOnlineState())
            waitForLayerSwitch(QCoreApplication::translate("StageDeskTranslate", "Switch OSDing,Please wait..."));
        break;
    case OSDChanged::Logo:
        addLogo2_0(msg);
        break;
    case OSDChanged::Background:
        addBkg2_0(msg);
        if (first.getIsOnlineState())
            waitForLayerSwitch(QCoreApplication::translate("StageDeskTranslate", "Switch BKGing,Please wait..."));
        break;
    case OSDChanged::CloseLogos:
        // The argument selects the list in slot_closeAllOsdItem: 3 for logos, 4 for backgrounds,
        // anything else for the OSD layers.
        slot_closeAllOsdItem(3);
        break;
    case OSDChanged::CloseOsds:
        slot_closeAllOsdItem(0);
        break;
    case OSDChanged::CloseBackgrounds:
        slot_closeAllOsdItem(4);
        break;
    case OSDChanged::RereadOsds:
        initOsdData();
        break;
    case OSDChanged::RereadLogos:
        initLogoData();
        break;
    case OSDChanged::RereadBackgrounds:
        initBGData();
        break;
    default:
        break;
    }
    getIsPresetEmptyAndSignal();
}

// Takes the finished picture from the text editor and adds it as a text layer (type 1). The
// picture is not deleted here, so it remains the sender's.
void WindowItemManager::slot_OnExportTextImage(QImage *picture, QColor textColor, QFont font, QString text)
{
    if (!picture)
        return;
    SourceData data;
    data.setTextColor(textColor);
    data.setTextFont(font);
    data.setContent(text);
    if (addOSDImageItem(*picture, 1, data))
        emit signal_changeOsdSwitch();
}

void WindowItemManager::slot_closeAllOsdItem(int family)
{
    const QList<DeviceBaseInfo> devices = currentGroup();
    if (devices.isEmpty())
        return;
    // First-generation devices have a single family of layers, so the argument is ignored and the
    // OSD is switched off as a whole, its records kept. Later protocols delete layer by layer
    // instead.
    if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(devices.first())) {
        OSDChanged off;
        off.msgType = OSDChanged::OsdOff;
        addOsdInfo(off);
        emit signal_closeOsd();
        return;
    }
    const int list = family == 3 ? kLogoKind : family == 4 ? kBkgKind : kOsdKind;
    for (Programming::IGraphicsItem *item : getItemListByType(list))
        deleteOSDItem(item, true);
    getIsPresetEmptyAndSignal();
    emit signal_lockedWindowsChanged();
}

// Takes picture and text layers off the canvas without touching their stored records, so openOsd
// can build them again.
void WindowItemManager::closeOsd()
{
    for (Programming::IGraphicsItem *item : getItemListByType(kOsdKind)) {
        // Read before the removal, since removeOsdItem takes the item apart and schedules its
        // deletion.
        const Programming::OSD_TYPE type = static_cast<OSDItem *>(item)->getOsdType();
        if (type != Programming::OSD_TYPE_PICTURE && type != Programming::OSD_TYPE_TEXT)
            continue;
        removeOsdItem(kOsdKind, item);
        if (type == Programming::OSD_TYPE_TEXT && m_textTimer) {
            m_textTimer->stop();
            delete m_textTimer;
            m_textTimer = nullptr;
        }
    }
    getIsPresetEmptyAndSignal();
}

void WindowItemManager::openOsd()
{
    initOsdData();
}

// Type 0 is a picture layer and type 1 a text layer throughout the first-generation functions.
void WindowItemManager::addOsdPic(OSDChanged &msg)
{
    addOSDImageItem(msg, 0);
}

void WindowItemManager::addOsdText(OSDChanged &msg)
{
    addOSDImageItem(msg, 1);
}

// ---- First-generation pictures -------------------------------------------------------------

void WindowItemManager::awaitLayerWrite(int dataType, bool sent, const QList<DeviceBaseInfo> &devices)
{
    // Offline or virtual groups keep the edit on the canvas; an online device's write
    // counts once its own result arrives, and a write that could not go out failed.
    const bool local = devices.isEmpty() || !devices.first().getIsOnlineState() || devices.first().getIsVirtualDevice();
    // The data type tells the generations apart: plain OSD data ends in the first-generation
    // completion, an image file type in the later one.
    const auto complete = [this, dataType](bool ok) {
        if (dataType == CommonType::SYSMDL_DATA_OSD)
            writeOsdImageCompleted(ok);
        else
            writeOsdImageCompleted2_0(ok);
    };
    if (local) {
        complete(true);
        return;
    }
    if (!sent) {
        complete(false);
        return;
    }
    // slot_CompleteLayerWrite compares incoming results with this type, so it is set before any
    // result can be handled.
    m_layerWriteType = dataType;
    // An existing connection is reused. A second write started before the first result would
    // otherwise connect twice, and the slot would then run twice for one result.
    if (!m_layerWriteConnection)
        m_layerWriteConnection = connect(StateModel::ResultModel::getInstance(),
                                         &StateModel::ResultModel::signal_ResultModel_Changed, this,
                                         &WindowItemManager::slot_CompleteLayerWrite);
}

// Waits for the entry that belongs to the pending layer write. A result list without one changes
// nothing, and the connection stays for the next list.
void WindowItemManager::slot_CompleteLayerWrite(bool ok, QList<StateModel::st_ResultData> results)
{
    for (const StateModel::st_ResultData &entry : results) {
        if (entry.dataType != m_layerWriteType || entry.operationType != 1)
            continue;
        // Taken down before the completion runs, so later results are ignored and a new write
        // connects afresh.
        disconnect(m_layerWriteConnection);
        m_layerWriteConnection = {};
        // Both the transfer as a whole and this entry must have succeeded.
        const bool success = ok && entry.success;
        if (m_layerWriteType == CommonType::SYSMDL_DATA_OSD)
            writeOsdImageCompleted(success);
        else
            writeOsdImageCompleted2_0(success);
        return;
    }
}

namespace {

// The record of a first-generation picture or text layer, picture bytes included.
void fillPictureRecord(StateModel::OSD &record, WindowItemManager *manager, QImage &picture, signed char osdType,
                       int priority, bool cut, QRect cutRect)
{
    // Must start at 0, because the one-bit encoding does not write it.
    int completion = 0;
    const QByteArray bytes = manager->imageToByteArray(&picture, &completion, osdType);
    record.setImage(bytes);
    record.setPriority(float(priority));
    record.setIsAvailable(true);
    record.setSize(picture.size());
    record.setState(osdType);
    // For text the padded width is recorded only if the bytes are plain colour without padding. A
    // 256 x 100 text takes 76800 bytes in colour but 3200 in one-bit form, and the latter is
    // marked by a 0.
    record.setCompletionImageWidth(osdType == 1 && bytes.size() != picture.width() * picture.height() * 3 ? 0
                                                                                                       : completion);
    // With picture bytes the record becomes number 0 with priority 1.0, whatever was set before.
    // Without them these two keep the earlier values, and the crop settings are not applied.
    if (!bytes.isEmpty()) {
        record.setOSDFileLength(48 + bytes.size());
        record.setOSDNo(0);
        record.setPriority(1.0f);
        record.setIsCanEnableCut(cut);
        // Without cropping the rectangle spans the whole picture.
        record.setCutSize(cut ? cutRect : QRect(0, 0, picture.width(), picture.height()));
    }
}

} // namespace

// Adds a picture or text layer to the whole group. First-generation groups are limited to one
// layer here: if an item exists, its picture is changed instead of adding a second one.
OSDItem *WindowItemManager::addOSDImageItem(QImage &picture, signed char osdType, SourceData data)
{
    if (!getItemListByType(kOsdKind).empty())
        return static_cast<OSDItem *>(changeOsdImage(picture, osdType, data));
    m_osdImage = picture;
    QList<DeviceBaseInfo> devices = currentGroup();
    OSDItem *item = createOSDItem(0, kOsdKind, nullptr);
    item->setOsdType(Programming::OSD_TYPE(osdType));
    item->setImage(picture);
    addItem(kOsdKind, item);
    item->setPriorityNum(1);
    if (!devices.isEmpty())
        placeLayerItem(item, devices.first());
    else if (getScene())
        getScene()->addItem(item);
    StateModel::OSD record;
    record.setOSDNo(0);
    record.setLocation(item->pos().toPoint());
    record.setCutImageSize(osdType != 1);
    if (osdType == 1) {
        record.setSourceData(data);
        const QColor c = data.getTextColor();
        // The colour is stored inverted, so a red of 255, 0, 0 is kept as 0, 255, 255.
        record.setRed(255 - c.red());
        record.setGreen(255 - c.green());
        record.setBlue(255 - c.blue());
    }
    fillPictureRecord(record, this, picture, osdType, item->getPriorityNum(), false, QRect());
    auto *model = new OSDModel(devices, record);
    model->setHeigth(picture.height());
    model->setWidth(picture.width());
    item->setModel(model);
    // Text on a new-OSD device is rendered again from the model. The order matters: the model must
    // be attached to the item and have its size before osdTextToByteArray reads both, and the
    // bytes then replace those put in by fillPictureRecord.
    if (osdType == 1 && !devices.isEmpty() && isThisDevIsSupportNewOSD(devices.first())) {
        model->setWidth(1920);
        model->setHeigth(300);
        int width = 0;
        model->getOsdInfo()->setImage(osdTextToByteArray(item, &width));
        model->getOsdInfo()->setSize(QSize(1920, 300));
    }
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    // Copied after the text adjustments, so the scene data receive the final bytes and size.
    StateModel::OSD stored = *model->getOsdInfo();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : devices) {
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode)) {
            scene->addOsdInfo(stored);
            scene->setIsAvailable(true);
        }
    }
    if (SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_OSD, CommandKeys::Osd::ParametersAndPicture)))
        emit signal_startSendOsdData(true, CommonType::SYSMDL_DATA_OSD);
    getIsPresetEmptyAndSignal();
    emit signal_lockedWindowsChanged();
    return item;
}

// Puts a new picture into the existing layer at its present place. Returns null when there is no
// layer, and the untouched item when it has no model. The item keeps showing the old picture until
// the write completes.
Programming::IGraphicsItem *WindowItemManager::changeOsdImage(QImage &picture, signed char osdType, SourceData data)
{
    const ItemList items = getItemListByType(kOsdKind);
    if (items.empty() || items.front()->type() != kOsdKind)
        return nullptr;
    auto *item = static_cast<OSDItem *>(items.front());
    auto *model = dynamic_cast<OSDModel *>(item->getModel());
    if (!model)
        return item;
    // Kept for writeOsdImageCompleted, which shows this picture on the item.
    m_osdImage = picture;
    StateModel::OSD record;
    record.setOSDNo(model->getOsdNo());
    record.setLocation(item->pos().toPoint());
    record.setCutImageSize(osdType != 1);
    if (osdType == 1) {
        record.setSourceData(data);
        const QColor c = data.getTextColor();
        record.setRed(255 - c.red());
        record.setGreen(255 - c.green());
        record.setBlue(255 - c.blue());
    }
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    const bool newText = osdType == 1 && !devices.isEmpty() && isThisDevIsSupportNewOSD(devices.first());
    fillPictureRecord(record, this, picture, osdType, item->getPriorityNum(), false, QRect());
    if (newText) {
        int width = 0;
        record.setImage(osdTextToByteArray(item, &width));
    }
    // The model keeps the record the devices hold until the write completes: a failed
    // write puts it back into the scene data.
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : devices)
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode))
            scene->setOSDInfoList({record});
    const bool sent =
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_OSD, CommandKeys::Osd::ParametersAndPicture));
    getIsPresetEmptyAndSignal();
    if (sent)
        emit signal_startSendOsdData(true, CommonType::SYSMDL_DATA_OSD);
    // Comes last because an offline or virtual group completes inside this call, and the
    // completion reads the new record from the scene data stored above.
    awaitLayerWrite(CommonType::SYSMDL_DATA_OSD, sent, devices);
    return item;
}

// Variant for a request that brings its own position and crop rectangle. An existing layer is
// handed to replaceOsdImage, so the group again ends up with one layer.
OSDItem *WindowItemManager::addOSDImageItem(OSDChanged &msg, signed char osdType)
{
    if (!getItemListByType(kOsdKind).empty())
        return static_cast<OSDItem *>(replaceOsdImage(getItemListByType(kOsdKind).front(), msg, osdType));
    QList<DeviceBaseInfo> devices = currentGroup();
    OSDItem *item = createOSDItem(0, kOsdKind, nullptr);
    addItem(kOsdKind, item);
    m_osdImage = msg.image;
    item->setOsdType(Programming::OSD_TYPE(osdType));
    item->setImage(msg.image);
    if (!devices.isEmpty())
        placeLayerItem(item, devices.first());
    else if (getScene())
        getScene()->addItem(item);
    item->setPos(msg.position);
    // The item takes the size of the crop here; fillPictureRecord below stores the same rectangle
    // in the record.
    if (msg.hasCutRect) {
        item->setWidth(msg.cutRect.width());
        item->setHeight(msg.cutRect.height());
    }
    StateModel::OSD record;
    record.setOSDNo(0);
    record.setLocation(item->pos().toPoint());
    record.setCutImageSize(osdType != 1);
    if (osdType == 1) {
        SourceData data;
        data.setTextColor(msg.textColor);
        data.setTextFont(msg.font);
        data.setContent(msg.text);
        record.setSourceData(data);
        record.setRed(255 - msg.textColor.red());
        record.setGreen(255 - msg.textColor.green());
        record.setBlue(255 - msg.textColor.blue());
    }
    fillPictureRecord(record, this, msg.image, osdType, item->getPriorityNum(), msg.hasCutRect, msg.cutRect);
    auto *model = new OSDModel(devices, record);
    model->setHeigth(msg.image.height());
    model->setWidth(msg.image.width());
    item->setModel(model);
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (DeviceBaseInfo device : devices) {
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode)) {
            scene->addOsdInfo(record);
            scene->setIsAvailable(true);
        }
    }
    if (isSupportAnyPositionWindow())
        item->updateValidReginPoly();
    const bool sent =
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_OSD, CommandKeys::Osd::ParametersAndPicture));
    if (sent)
        emit signal_startSendOsdData(true, CommonType::SYSMDL_DATA_OSD);
    awaitLayerWrite(CommonType::SYSMDL_DATA_OSD, sent, devices);
    return item;
}

// Replaces the picture of an existing layer and corrects its position. The model keeps its old
// record until the write completes, so a failed write can restore it. An item without a model is
// returned unchanged.
Programming::IGraphicsItem *WindowItemManager::replaceOsdImage(Programming::IGraphicsItem *item, OSDChanged &msg,
                                                                signed char osdType)
{
    auto *model = item ? dynamic_cast<OSDModel *>(item->getModel()) : nullptr;
    if (!model)
        return item;
    m_osdImage = msg.image;
    StateModel::OSD record;
    record.setOSDNo(model->getOsdNo());
    QPoint at = msg.position.toPoint();
    // A layer that lies directly in the scene has no device around it and keeps the requested
    // position.
    if (auto *parent = Programming::DeviceLayerHost::deviceOf(item)) {
        // A wide picture is pulled back inside its device, never to the left of it.
        const int w = msg.image.width(), h = msg.image.height();
        bool moved = false;
        // On a device 1920 wide, a picture of 800 asked for at x = 1500 would end at 2300, so x
        // becomes 1120. A picture of 2000 would give -80 and is set to 0.
        if (at.x() + w > parent->getwidth()) {
            at.setX(qMax(0, int(parent->getwidth()) - w));
            moved = true;
        }
        if (at.y() + h > parent->getheight()) {
            at.setY(qMax(0, int(parent->getheight()) - h));
            moved = true;
        }
        // A corrected position shows at once; an unchanged request is applied by the completion,
        // from the record's location.
        if (moved)
            item->setPos(at);
    }
    record.setLocation(at);
    record.setCutImageSize(osdType != 1);
    if (osdType == 1) {
        SourceData data;
        data.setTextColor(msg.textColor);
        data.setTextFont(msg.font);
        data.setContent(msg.text);
        record.setSourceData(data);
        record.setRed(255 - msg.textColor.red());
        record.setGreen(255 - msg.textColor.green());
        record.setBlue(255 - msg.textColor.blue());
    }
    fillPictureRecord(record, this, msg.image, osdType, item->getPriorityNum(), msg.hasCutRect, msg.cutRect);
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    // The list is replaced, not extended, so the new record is the only one left for the preset.
    for (DeviceBaseInfo device : devices)
        if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode))
            scene->setOSDInfoList({record});
    const bool sent =
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::key(CommonType::SYSMDL_DATA_OSD, CommandKeys::Osd::ParametersAndPicture));
    if (sent)
        emit signal_startSendOsdData(true, CommonType::SYSMDL_DATA_OSD);
    awaitLayerWrite(CommonType::SYSMDL_DATA_OSD, sent, devices);
    return item;
}

// Ends a first-generation layer write. On success the stored record goes into the model and the
// item takes over m_osdImage, position and size; on failure the scene data return to the model's
// record.
void WindowItemManager::writeOsdImageCompleted(bool ok)
{
    const ItemList items = getItemListByType(kOsdKind);
    if (items.empty())
        return;
    auto *item = static_cast<OSDItem *>(items.front());
    auto *model = dynamic_cast<OSDModel *>(item->getModel());
    if (!model)
        return;
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    const QList<DeviceBaseInfo> devices = *model->getDeviceBase();
    // A failure counts only with hardware connected. Without it the edit is treated like a
    // successful one and stays on the canvas.
    if (!ok && DeviceBook::IsConnectHW()) {
        // The devices keep what they had: so do the scene data.
        for (DeviceBaseInfo device : devices)
            if (DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode))
                scene->setOSDInfoList({*model->getOsdInfo()});
        return;
    }
    for (DeviceBaseInfo device : devices) {
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        QList<StateModel::OSD> records;
        if (scene)
            scene->getOSDInfoList(records);
        // The first device that has records supplies the item's state, and the loop ends with it;
        // devices without records are passed over.
        if (records.isEmpty())
            continue;
        StateModel::OSD record = records.first();
        model->setOsdInfo(record);
        item->setOsdType(Programming::OSD_TYPE(record.getState()));
        item->setImage(m_osdImage);
        item->setPos(record.getLocation());
        if (record.getIsCanEnableCut()) {
            item->setCutImage(m_osdImage.copy(record.getCutSize()), record.getCutSize());
            item->setWidth(record.getCutSize().width());
            item->setHeight(record.getCutSize().height());
        } else {
            item->setWidth(record.getSize().width());
            item->setHeight(record.getSize().height());
        }
        if (auto *parent = Programming::DeviceLayerHost::deviceOf(item)) {
            QPointF at = item->pos();
            // The outer maximum wins, so a layer larger than its device starts at 0 and sticks out
            // on the far side rather than at a negative position.
            at.setX(qMax(0.0, qMin(at.x(), parent->getwidth() - item->getwidth())));
            at.setY(qMax(0.0, qMin(at.y(), parent->getheight() - item->getheight())));
            item->setPos(at);
        }
        item->setLocked(false);
        if (getScene())
            getScene()->update();
        return;
    }
}

// Sends a finished read to the function for its data type, the same four types that
// slot_readBackOsdInfo can request. Others are ignored.
void WindowItemManager::readBackOsdImageCompleted(int dataType)
{
    if (dataType == CommonType::SYSMDL_DATA_OSD)
        readBackOsdImageCompleted();
    else if (dataType == CommonType::SYSMDL_DATA_OSD_IMAGE_FILE)
        readBackOsdImageCompleted2_0();
    else if (dataType == CommonType::SYSMDL_DATA_LOGO_IMAGE_FILE)
        readBackLogoImageCompleted();
    else if (dataType == CommonType::SYSMDL_DATA_BKG_IMAGE_FILE)
        readBackBkgImageCompleted();
}

// Shows the pictures that a read brought into the scene data. The picture comes from the first
// record of the item's first device; an item whose bytes are missing or do not decode keeps what
// it shows.
void WindowItemManager::readBackOsdImageCompleted()
{
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (Programming::IGraphicsItem *each : getItemListByType(kOsdKind)) {
        auto *item = static_cast<OSDItem *>(each);
        auto *model = dynamic_cast<OSDModel *>(item->getModel());
        if (!model)
            continue;
        if (model->getDeviceBase()->isEmpty())
            return;
        DeviceBaseInfo device = model->getDeviceBase()->first();
        DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
        QList<StateModel::OSD> records;
        if (scene)
            scene->getOSDInfoList(records);
        if (records.isEmpty() || records.first().getImage().isEmpty())
            continue;
        QImage picture = osdRecordPicture(records.first());
        if (picture.isNull())
            continue;
        item->setImage(picture);
        m_osdImage = picture;
        m_lastOsdType = item->getOsdType();
        if (records.first().getIsCanEnableCut())
            item->setCutImage(picture.copy(records.first().getCutSize()), records.first().getCutSize());
        // The model's record gets the bytes as well, since writeOsdImageCompleted puts that record
        // back after a failed write and would otherwise restore it without the picture read here.
        model->getOsdInfo()->setImage(records.first().getImage());
        item->update();
    }
}

void WindowItemManager::cancelSendOsdData(bool clear)
{
    const QList<DeviceBaseInfo> devices = currentGroup();
    // The transfer is stopped before anything is cleared. With clear false the records and items
    // stay as they are.
    SendWriteMsgToController::sendStopMsgToController(devices);
    if (clear)
        for (const DeviceBaseInfo &device : devices)
            clearOneDeviceOsdData(device, m_presetIndex);
}

// ---- Caption scrolling ----------------------------------------------------------------------

void WindowItemManager::makeCaptionTimer()
{
    // The manager is the timer's parent, so a timer still running is deleted along with it.
    // Callers create one only if m_textTimer is null.
    m_textTimer = new QTimer(this);
    connect(m_textTimer, &QTimer::timeout, this, &WindowItemManager::slot_osdTextScrollCaption);
    // Each tick sets the interval of the caption's speed; the first comes after the slowest.
    m_textTimer->start(2000);
}

// Rotates the picture to the left by index columns. With a width of 100 and index 30, columns 30
// to 99 land at x = 0 and columns 0 to 29 follow at x = 70. An index of 0 or of the full width
// shows the picture unshifted, as does one out of range.
void WindowItemManager::cutImgeByIndex(int const &index, QPixmap const &picture, QImage &result)
{
    const QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const int w = source.width(), h = source.height();
    if (index < 0 || index > w) {
        result = source;
        return;
    }
    result = QImage(w, h, QImage::Format_ARGB32);
    // The new image starts with undefined pixels, and transparent parts of the source would let
    // them through.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    const QImage right = source.copy(index, 0, w - index, h);
    painter.drawImage(0, 0, right);
    painter.drawImage(right.width(), 0, source.copy(0, 0, index, h));
}

// One tick of the scrolling caption: sets the interval for the next tick, advances the offset for
// the direction and shows the rotated picture.
void WindowItemManager::slot_osdTextScrollCaption()
{
    for (Programming::IGraphicsItem *each : getItemListByType(kOsdKind)) {
        if (!each)
            continue;
        auto *item = static_cast<OSDItem *>(each);
        if (item->getOsdType() != Programming::OSD_TYPE_TEXT)
            break;
        const int direction = item->getOsdTextDirectionValue();
        // A speed the device reports beyond the range would make the timer spin.
        const int speed = qBound(0, item->getOsdTextSpeedValue(), kCaptionMaxSpeed);
        // The interval shrinks with the speed: 2000 ms at 0 and 2000 - 18 * 50 = 1100 ms at 50.
        // Setting it at each tick lets a changed speed take effect without a new timer.
        if (m_textTimer)
            m_textTimer->start(2000 - 18 * speed);
        // Each tick starts from the unscrolled picture. The offset carries the progress, so shifts
        // do not add up in the image itself.
        QImage original = item->getImageOriginal();
        if (speed == 0) {
            item->setImage(original);
            item->update();
            return;
        }
        const int w = original.width();
        QImage shown = original;
        const QPixmap picture = QPixmap::fromImage(original);
        // A growing offset moves the text left by one pixel per tick; the speed works through the
        // interval alone.
        if (direction == 0) {
            if (m_scrollOffset > w)
                m_scrollOffset = 0;
            ++m_scrollOffset;
            cutImgeByIndex(m_scrollOffset, picture, shown);
        } else if (direction == 1) {
            // Counts down from the full width, which moves the text right. The start value 0 and a
            // width that has shrunk since the last tick both lead back to w.
            if (m_reverseScrollOffset <= 0 || m_reverseScrollOffset > w)
                m_reverseScrollOffset = w;
            else
                --m_reverseScrollOffset;
            cutImgeByIndex(m_reverseScrollOffset, picture, shown);
        } else if (direction == 2 || direction == 3) {
            // Here the speed sets the step as well as the interval. With w = 256, offset 250 and
            // speed 10 the offset becomes 260, cutImgeByIndex returns the picture unshifted, and
            // the next tick starts again from 0.
            if (m_scrollOffset > w)
                m_scrollOffset = 0;
            m_scrollOffset += speed;
            cutImgeByIndex(m_scrollOffset, picture, shown);
        }
        item->showScrolledImage(shown);
        item->update();
    }
}

// Clears the lock in the stored records before the OSD goes off, so layers rebuilt later are not
// locked. The items keep their own flag, as the caller removes them right afterwards.
void WindowItemManager::unlockedOsdItemWhenCloseSwitch()
{
    const signed char mode = getScene() ? getScene()->getCurMode() : 0;
    for (Programming::IGraphicsItem *each : getItemListByType(kOsdKind)) {
        auto *item = static_cast<OSDItem *>(each);
        if (!item->getLocked())
            continue;
        auto *model = dynamic_cast<OSDModel *>(item->getModel());
        if (!model)
            return;
        for (DeviceBaseInfo device : *model->getDeviceBase()) {
            DeviceScenesData *scene = getCurDeviceSceneData(device, m_presetIndex, mode);
            if (!scene)
                continue;
            QList<StateModel::OSD> records;
            scene->getOSDInfoList(records);
            // If one item is locked, all records of its devices are unlocked, which mirrors
            // slot_osdItemLockChanged locking them all together.
            for (StateModel::OSD &record : records)
                record.setLocked(false);
            scene->setOSDInfoList(records);
        }
    }
}

// Makes a finished move or resize undoable. The command holds the item itself, which is why
// removeOsdItem drops the steps that refer to it.
void WindowItemManager::slot_osdItemUndoRectChanged(Programming::IGraphicsItem *item, QPointF lastPos, QSize lastSize)
{
    if (!item)
        return;
    m_undoStack->beginMacro(QString());
    // QUndoStack runs the command's redo during the push, so it is executed here once already.
    m_undoStack->push(new MoveWindowCommand(item, lastPos, QSizeF(lastSize)));
    m_undoStack->endMacro();
    emit signal_updateUndoStatus(m_undoStack->canUndo(), m_undoStack->canRedo());
}
