/*
 * Turns picture records, whether read from a selected device or imported, into tab pages: a
 * graphics view with a scene that holds an OSDItem and its VideoControlOSD record. A device list
 * comes in through deviceList, is drawn by showDeviceRecord with the help of decodeDeviceBytes,
 * and is copied into records by recordFrom. initImageListUI rebuilds the set of pages, while
 * initBKGImageListUI and updateImageListUI refresh pages that already exist. The picture number,
 * not the tab position, ties a page to a record, and m_imageIndexSet holds the numbers taken.
 * Imported records go through createUIdata and createNewTabWidget instead.
 */
#include "osdexporttool.h"

#include "pictureconversion.h"
#include "videocontrolosd.h"

#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "inputpropertydata.h"
#include "publicbase.h"
#include "scenesdatamodel.h"
#include "scrollbarex.h"
#include "tablewidgetex.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollBar>

#include <memory>

namespace PictureTool {

namespace {

// Side of the square scene in pixels, and also the upper bound for the grey placeholder drawn when
// a record has no picture.
constexpr int kSceneSide = 10000;
// Records of this image type carry no picture to decode: showDeviceRecord paints them from their
// cutout colour at kColourAreaSize.
constexpr int kColourAreaType = 5;
const QSize kColourAreaSize(800, 600);

// False means nothing is selected or the first selected device has no control data; in the second
// case device has already been written, so callers must go by the result and not by device.
bool firstSelectedControl(StateModel::DeviceBaseInfo &device, StateModel::DeviceControlData *&data)
{
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    const QList<StateModel::DeviceBaseInfo> devices = controls->getSigCurSelDevice();
    if (devices.isEmpty())
        return false;
    device = devices.first();
    data = controls->findDeviceControlData(device);
    return data != nullptr;
}

// Runs one of the ScenesDataModel lookups, passed as a member pointer, for the first selected
// device and its current split mode. The result is -1 when nothing is selected.
int usedQuery(int (StateModel::ScenesDataModel::*query)(const StateModel::DeviceBaseInfo &, CommonType::em_DEVICEMODEL,
                                                         PresetEditStatusType),
              PresetEditStatusType status, bool needsEditScene)
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *data = nullptr;
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    const QList<StateModel::DeviceBaseInfo> devices = controls->getSigCurSelDevice();
    Q_UNUSED(data);
    if (devices.isEmpty())
        return -1;
    device = devices.first();
    auto *scenes = StateModel::ScenesDataModel::getInstance();
    const auto mode = controls->getDeviceSplitMode(device);
    // The edit scene is looked up for PRESET_EDIT_PVW whatever status was passed; with
    // needsEditScene set, a device without that scene yields -1 before the query runs.
    if (needsEditScene && !scenes->getEditPresetDataPtr(mode, device, PRESET_EDIT_PVW))
        return -1;
    return (scenes->*query)(device, mode, status);
}

} // namespace

int OSDExportTool::getOsdUsedImageId()
{
    return usedQuery(&StateModel::ScenesDataModel::getUsedOsdImageId, PRESET_EDIT_PVW, false);
}

int OSDExportTool::getLogoUsedImageId()
{
    return usedQuery(&StateModel::ScenesDataModel::getUsedLogoImageId, PRESET_EDIT_PVW, false);
}

// Unlike the OSD and LOGO lookups, this one and the text lookup need an edit scene and answer -1
// without it.
int OSDExportTool::getBkgUsedImageId()
{
    return usedQuery(&StateModel::ScenesDataModel::getUsedBkgImageId, PRESET_EDIT_PVW, true);
}

int OSDExportTool::getTextUsedImageId()
{
    return usedQuery(&StateModel::ScenesDataModel::getUsedTextImageId, PRESET_EDIT_PVW, true);
}

// Replaces list with the device's pictures for the current tool type name. True with an empty list
// means the list holds no pictures; false means there is no selection, no control data or an
// unknown type name, and callers then leave the pages alone.
bool OSDExportTool::deviceList(QList<StateModel::ImageFileData> &list)
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *data = nullptr;
    if (!firstSelectedControl(device, data))
        return false;
    // A list that could not be read is not shown as holding none: the first selected
    // device whose list was read stands for the selection.
    if (!PictureConversion::listIsRead(*data, m_toolType)) {
        // With devices A, B and C selected and only C's list read, data moves from A to C. If none
        // has been read, data stays on the first device and its list is used as it is.
        auto *controls = StateModel::DeviceControlDataModel::getInstance();
        for (const StateModel::DeviceBaseInfo &other : controls->getSigCurSelDevice()) {
            StateModel::DeviceControlData *read = controls->findDeviceControlData(other);
            if (read && PictureConversion::listIsRead(*read, m_toolType)) {
                data = read;
                break;
            }
        }
    }
    if (m_toolTypeName == "OSD")
        list = data->getOsdImageList();
    else if (m_toolTypeName == "LOGO")
        list = data->getLogoImageList();
    else if (m_toolTypeName == "BKG")
        list = data->getBkgImageList();
    else if (m_toolTypeName == "TEXT")
        list = data->getTextImageList();
    else
        return false;
    return true;
}

// m_imageToBytesType picks the decoder: 2 for ARGB bytes, 1 for the colour format without it.
// Another value, or a decoder that returns null, gives a null QImage, which callers must test. The
// unique_ptr frees the heap image the decoder returns.
QImage OSDExportTool::decodeDeviceBytes(const QByteArray &bytes, QSize size, int completionWidth) const
{
    std::unique_ptr<QImage> image;
    if (m_imageToBytesType == 2)
        image.reset(PublicBase::qARgbColorToImage(bytes, size, completionWidth));
    else if (m_imageToBytesType == 1)
        image.reset(PublicBase::qColorToImage(bytes, size, completionWidth));
    return image ? *image : QImage();
}

// Draws the record on the item and, as a side effect, stores the decoded or painted picture in
// file. recordFrom reads file.image(), so it has to run after this method to pick that picture up.
void OSDExportTool::showDeviceRecord(OSDItem *item, StateModel::ImageFileData &file)
{
    if (file.image().isNull()) {
        if (file.imageType() == kColourAreaType) {
            QImage area(kColourAreaSize, QImage::Format_ARGB32);
            area.fill(file.cutoutColor());
            file.setImage(area);
        } else {
            const QImage decoded = decodeDeviceBytes(file.imageByteData(), file.imageSize(), file.iCompletionImageWidth());
            if (!decoded.isNull())
                file.setImage(decoded);
        }
    }
    // Still null here means the bytes could not be decoded. The placeholder takes the claimed size
    // clamped to 1..10000, so 0 x 20000 becomes 1 x 10000. Only the pixmap is set: file.image()
    // stays null and the record built from it gets no image value.
    if (file.image().isNull()) {
        const QSize size(qBound(1, file.imageWidth(), kSceneSide), qBound(1, file.imageHeight(), kSceneSide));
        QImage grey(size, QImage::Format_ARGB32);
        grey.fill(Qt::gray);
        item->setPixmap(QPixmap::fromImage(grey));
    } else {
        item->setPixmap(QPixmap::fromImage(file.image()));
        item->setImage(file.image(), true);
    }
}

// Builds a new record on the heap; the callers hand it to an item with setVideoControlOSD.
// setImage stores the encoded bytes and setImageValue the decoded picture, which is left out when
// there is none.
VideoControlOSD *OSDExportTool::recordFrom(const StateModel::ImageFileData &file) const
{
    auto *record = new VideoControlOSD;
    record->setOSDNo(file.imageIndex());
    if (!file.image().isNull())
        record->setImageValue(file.image());
    record->setImage(file.imageByteData());
    record->setIsAvailable(true);
    record->setOSDFileLength(file.imageFileLength());
    record->setCompletionImageWidth(file.iCompletionImageWidth());
    record->setSize(file.imageSize());
    record->setImageGrayDataType(file.imageGrayRgb());
    record->setImageType(file.imageType());
    return record;
}

// The flag chooses what a cut changes: for imported items slot_updateImgOfView updates the items
// of the current page, otherwise slot_updateCutImgOfView updates the sending item alone. Call this
// once per item, since a second call would connect every slot twice and run it twice per signal.
void OSDExportTool::connectDevicePageItem(OSDItem *item, bool imported)
{
    if (imported)
        connect(item, &OSDItem::signal_changeImgbyCut, this, &OSDExportTool::slot_updateImgOfView);
    else
        connect(item, &OSDItem::signal_changeImgbyCut, this, &OSDExportTool::slot_updateCutImgOfView);
    connect(item, &OSDItem::signal_closeAllOsdItem, this, &OSDExportTool::slot_deleteItem);
    connect(item, &OSDItem::signal_displayCutImg, this, &OSDExportTool::slot_getIsDisPlayImg);
    connect(item, &OSDItem::signal_readBackOsdInfo, this, &OSDExportTool::slot_readBackPicture);
    connect(item, &OSDItem::signal_readBackAllOsdInfo, this, &OSDExportTool::slot_readBackAllPicture);
    connect(item, &OSDItem::signal_editTextInfo, this, &OSDExportTool::slot_loadingText);
    connect(item, &OSDItem::signal_imgLocateOnIterm, this, &OSDExportTool::slot_setColorOfMouse);
    connectHover(item);
    connect(item, &OSDItem::signal_mouseClicked, this, &OSDExportTool::slot_mouseClicked);
}

void OSDExportTool::connectHover(OSDItem *item)
{
    connect(item, &OSDItem::signal_itemHoverLeave, this, &OSDExportTool::slot_itemHoverLeave);
    connect(item, &OSDItem::signal_itemHoverEnter, this, &OSDExportTool::slot_itemHoverEnter);
}

// The tool is the scene's parent, because QGraphicsView::setScene takes no ownership. The fixed
// rectangle keeps the scene from growing with its items.
QGraphicsScene *OSDExportTool::newScene()
{
    auto *scene = new QGraphicsScene(this);
    scene->setSceneRect(0, 0, kSceneSide, kSceneSide);
    return scene;
}

QGraphicsView *OSDExportTool::viewFor(QGraphicsScene *scene)
{
    auto *view = new QGraphicsView(this);
    view->setObjectName("pView");
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setSceneRect(0, 0, kSceneSide, kSceneSide);
    view->setScene(scene);
    ScrollBarEx(view->verticalScrollBar(), true).setVerticalStyle();
    ScrollBarEx(view->horizontalScrollBar(), true).setHorizontalStyle();
    return view;
}

// Rebuilds the pages from the device list. The used number is reset first, so it reads -1 when the
// list can't be had, even though the old pages then stay.
void OSDExportTool::initImageListUI()
{
    m_usedImageId = -1;
    QList<StateModel::ImageFileData> list;
    if (!deviceList(list))
        return;
    if (!list.isEmpty()) {
        if (m_toolTypeName == "OSD")
            m_usedImageId = getOsdUsedImageId();
        else if (m_toolTypeName == "LOGO")
            m_usedImageId = getLogoUsedImageId();
        else if (m_toolTypeName == "BKG")
            m_usedImageId = getBkgUsedImageId();
        else
            m_usedImageId = getTextUsedImageId();
    }
    // Clearing a scene deletes the items in it, so pointers to items of the old pages are invalid
    // from here on.
    for (int pos = 0; pos < m_tabWidget->count(); ++pos)
        if (QGraphicsView *view = pageView(pos))
            if (view->scene())
                view->scene()->clear();
    clearAllData();
    // The list is kept before the pages are built, because createTabUIByImageFileData works on the
    // local list and writes pictures into it.
    m_shownList = list;
    createTabUIByImageFileData(list);
}

// Adds one page per accepted record. Numbers 0, 3, 3 and 300 give pages for 0 and 3: the second 3
// is already in m_imageIndexSet and 300 is out of range, so both are logged and skipped.
void OSDExportTool::createTabUIByImageFileData(QList<StateModel::ImageFileData> &list)
{
    if (!m_tabWidget)
        return;
    for (StateModel::ImageFileData &file : list) {
        const int n = file.imageIndex();
        // A device record outside 0..255 or a second record of one number would need a
        // page no number can hold.
        if (n < 0 || n >= kNumberCount || m_imageIndexSet.test(size_t(n))) {
            qWarning() << "picture record refused, number" << n;
            continue;
        }
        m_imageIndexSet.set(size_t(n));
        m_tabWidget->setIndex(n);
        QGraphicsScene *scene = newScene();
        auto *item = new OSDItem(nullptr, m_toolType);
        item->setUIParent(m_uiParent);
        // Must come before recordFrom below, which copies the picture this call puts into file.
        showDeviceRecord(item, file);
        connectDevicePageItem(item, false);
        scene->addItem(item);
        QGraphicsView *view = viewFor(scene);
        item->setVideoControlOSD(recordFrom(file));
        item->setPos(0, 0);
        // Image type 1 is a text record: the item gets its own heap copy of the source data and is
        // flagged as text instead of as a picture.
        if (file.imageType() == 1) {
            item->setSourceData(new SourceData(file.sourceData()));
            item->setIsTextIterm(true);
        } else {
            item->setIsImageOsd(true);
        }
        m_tabWidget->addTab(view, pageTitle(n));
    }
    // Reached with an empty list and also when every record was refused, so the tab widget is not
    // left without a page.
    if (m_tabWidget->count() == 0)
        careateFirstTabwidget();
}

// Refreshes just the page of the background numbered by getSendFileCurrentIndex and leaves the
// others as they are. If the number is missing from the list or has no page, it logs and returns
// with m_usedImageId already updated.
void OSDExportTool::initBKGImageListUI()
{
    m_usedImageId = -1;
    QList<StateModel::ImageFileData> list;
    if (!deviceList(list)) {
        qDebug() << "OSDExportTool::initBKGImageListUI m_toolTypeName === " << m_toolTypeName;
        return;
    }
    if (!list.isEmpty())
        m_usedImageId = getBkgUsedImageId();
    const int n = StateModel::ScenesDataModel::getInstance()->getSendFileCurrentIndex();
    int found = -1;
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).imageIndex() == n) {
            found = i;
            break;
        }
    if (found < 0) {
        qDebug() << "OSDExportTool::initBKGImageListUI isFind is Null";
        return;
    }
    // The page titled n + 1, wherever it sits: with gaps, tab position n is another picture.
    QGraphicsView *view = nullptr;
    for (int pos = 0; pos < m_tabWidget->count() && !view; ++pos)
        if (getCurretTableImageIndex(pos) == n)
            view = pageView(pos);
    if (!view) {
        qDebug() << "OSDExportTool::initBKGImageListUI pView is Null";
        return;
    }
    if (!view->scene())
        view->setScene(newScene());
    // A failed cast writes null back into item, so after the loop item is either the first OSDItem
    // found or null, never another kind of graphics item.
    OSDItem *item = nullptr;
    for (QGraphicsItem *existing : view->scene()->items())
        if ((item = dynamic_cast<OSDItem *>(existing)))
            break;
    // Signals are connected for a new item only; a reused one already has its connections.
    if (!item) {
        item = new OSDItem(nullptr, m_toolType);
        item->setUIParent(m_uiParent);
        view->scene()->addItem(item);
        connectDevicePageItem(item, false);
    } else {
        item->setHasImage(false);
    }
    // A copy, because showDeviceRecord writes the decoded picture into the record it is given.
    StateModel::ImageFileData file = list.at(found);
    showDeviceRecord(item, file);
    // The old record is freed by hand and replaced in the next statement; nothing may read it
    // through the item in between.
    delete item->getvideoControlOSD();
    item->setVideoControlOSD(recordFrom(file));
    item->setIsImageOsd(true);
    item->setPos(0, 0);
}

// Updates pictures in place by number and neither adds nor removes pages. Items without a record,
// or whose number is not in the list, keep what they show.
void OSDExportTool::updateImageListUI()
{
    QList<StateModel::ImageFileData> list;
    if (!deviceList(list))
        return;
    for (int pos = 0; pos < m_tabWidget->count(); ++pos) {
        QGraphicsView *view = pageView(pos);
        if (!view || !view->scene())
            continue;
        for (QGraphicsItem *graphics : view->scene()->items()) {
            auto *item = dynamic_cast<OSDItem *>(graphics);
            if (!item || !item->getvideoControlOSD())
                continue;
            VideoControlOSD *record = item->getvideoControlOSD();
            // Points into list, so list must not be changed while match is in use.
            const StateModel::ImageFileData *match = nullptr;
            for (const StateModel::ImageFileData &file : list)
                if (file.imageIndex() == record->oSDNo()) {
                    match = &file;
                    break;
                }
            if (!match)
                continue;
            // The bytes are stored even when they can't be decoded; the item then keeps its former
            // picture.
            record->setImage(match->imageByteData());
            QImage picture = match->image();
            if (picture.isNull() && !match->imageByteData().isEmpty())
                picture = decodeDeviceBytes(match->imageByteData(), match->imageSize(), match->iCompletionImageWidth());
            if (picture.isNull())
                continue;
            record->setImageValue(picture);
            item->setPixmap(QPixmap::fromImage(picture));
            item->setImage(picture, true);
        }
    }
}

// createNewTabWidget takes over the records: it deletes one it refuses and gives an accepted one
// to its item. The member list is therefore cleared without deleting anything.
void OSDExportTool::createUIdata()
{
    const QList<VideoControlOSD *> records = m_importedOsdList;
    for (VideoControlOSD *record : records)
        createNewTabWidget(true, record->image(), record->size(), record->completionImageWidth(), record, nullptr,
                           QPointF(0, 0));
    m_importedOsdList.clear();
}

// Adds a page for one imported record. The checks run before anything is built, and a number out
// of range or already taken costs the record its life, so the caller must not use the pointer
// afterwards.
void OSDExportTool::createNewTabWidget(bool cut, const QByteArray &bytes, const QSize &size, int completionWidth,
                                       VideoControlOSD *record, SourceData *text, const QPointF &pos)
{
    Q_UNUSED(text);
    if (!m_tabWidget || !record)
        return;
    const int n = record->oSDNo();
    if (n < 0 || n >= kNumberCount || m_imageIndexSet.test(size_t(n))) {
        delete record;
        return;
    }
    const QImage image = decodeDeviceBytes(bytes, size, completionWidth);
    if (image.isNull()) {
        // Nothing to show: the number stays free and the record goes.
        qWarning() << "imported picture refused, number" << n;
        delete record;
        return;
    }
    m_tabWidget->setIndex(n);
    m_imageIndexSet.set(size_t(n));
    QGraphicsScene *scene = newScene();
    auto *item = new OSDItem(nullptr, m_toolType);
    item->setUIParent(m_uiParent);
    item->setFlag(QGraphicsItem::ItemIsMovable);
    if (cut) {
        // The item keeps the full picture beside the cut one. For an 800 x 600 picture, a cut
        // rectangle of 200 x 100 at (100, 50) yields a 200 x 100 copy; an invalid rectangle means
        // no cut and the whole picture is used. getBCutImage decides which of the two is drawn.
        item->setImage(image.copy(), true);
        const QRect cutRect = record->CutImageSize();
        item->setImageCutted(cutRect.isValid() ? image.copy(cutRect) : image);
        item->setPixmap(QPixmap::fromImage(item->getBCutImage() ? item->getImageCutted() : image));
    } else {
        item->setPixmap(QPixmap::fromImage(image));
        item->setHasImage(true);
    }
    // The record's image value is the uncut picture, even when the item draws the cut.
    record->setImageValue(image);
    connectDevicePageItem(item, true);
    item->setPos(pos);
    scene->addItem(item);
    QGraphicsView *view = viewFor(scene);
    item->setVideoControlOSD(record);
    item->setIsImageOsd(true);
    // Select by the returned position, not by n: with gaps in the numbers, picture 9 may sit at
    // position 2.
    const int at = m_tabWidget->addTab(view, pageTitle(n));
    m_tabWidget->setCurrentIndex(at);
    qDebug() << "建立第N次UI界面操作:" << m_tabWidget->currentIndex();
}

// Puts the picture on the current page as a further item, without adding a tab, reserving a number
// or removing what is there. When it returns early, record and text have not been handed on and
// are not deleted, so they stay with the caller.
void OSDExportTool::createIMGonUI(bool cut, const QByteArray &bytes, const QSize &size, int completionWidth,
                                  VideoControlOSD *record, SourceData *text, const QPointF &pos)
{
    QGraphicsView *view = m_tabWidget ? pageView(m_tabWidget->currentIndex()) : nullptr;
    const QImage image = decodeDeviceBytes(bytes, size, completionWidth);
    if (image.isNull() || !view || !view->scene())
        return;
    auto *item = new OSDItem(nullptr, m_toolType);
    item->setUIParent(m_uiParent);
    item->setFlag(QGraphicsItem::ItemIsMovable);
    if (cut) {
        item->setImage(image.copy(), true);
        // record may be null here; the empty rectangle is invalid, so the whole picture is used.
        const QRect cutRect = record ? record->CutImageSize() : QRect();
        item->setImageCutted(cutRect.isValid() ? image.copy(cutRect) : image);
        item->setPixmap(QPixmap::fromImage(item->getBCutImage() ? item->getImageCutted() : image));
    } else {
        item->setPixmap(QPixmap::fromImage(image));
        item->setHasImage(true);
    }
    connectDevicePageItem(item, false);
    item->setPos(pos);
    view->scene()->addItem(item);
    item->setVideoControlOSD(record);
    item->setSourceData(text);
    qDebug() << "建立第一次UI界面操作:" << m_tabWidget->currentIndex();
}

} // namespace PictureTool
