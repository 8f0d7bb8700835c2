/*
 * Puts a user's picture on the current page, from a file, a solid colour or a cut, and encodes it
 * into the record that goes with it. slot_addPictureButton decodes the file and checks the device
 * limits; a fitting picture goes straight to createPictureItem, a larger one gets there through
 * the cut dialog and slot_pictureNeedCut. encodeInto then fills the record and replacePageContent
 * swaps the page's items. Later cuts re-encode the same record. The other slots delete a page's
 * content or ask for pictures to be read back, and isCurrentPictureInUse blocks some changes to a
 * background that is on air.
 */
#include "osdexporttool.h"

#include "picturedecode.h"
#include "toolchooser.h"
#include "videocontrolosd.h"

#include "custommegbox.h"
#include "devicebookmodel.h"
#include "framelessmessagebox.h"
#include "publicbase.h"
#include "tablewidgetex.h"

#include <QDebug>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace PictureTool {

namespace {

// A logo wider or higher than this goes to the cut dialog even if the device limits would allow
// it; it is also the cut size the dialog is given.
constexpr int kLogoSide = 512;
// Added to the recorded file length of a cut picture, not to its bytes: 1000 encoded bytes are
// recorded as 1048, while an uncut picture records 1000.
constexpr int kCutExtraLength = 48;

} // namespace

// Gives the picture number of the current page, which can differ from its tab position, or -1
// without a tab widget.
int OSDExportTool::currentPageNumber()
{
    return m_tabWidget ? getCurretTableImageIndex(m_tabWidget->currentIndex()) : -1;
}

// Topmost item first; the list is empty when the page has no view or no scene.
QList<OSDItem *> OSDExportTool::currentItems() const
{
    QList<OSDItem *> out;
    auto *view = qobject_cast<QGraphicsView *>(m_tabWidget ? m_tabWidget->currentWidget() : nullptr);
    if (!view || !view->scene())
        return out;
    for (QGraphicsItem *item : view->scene()->items(Qt::DescendingOrder))
        if (auto *osd = dynamic_cast<OSDItem *>(item))
            out << osd;
    return out;
}

bool OSDExportTool::isCurrentPictureInUse()
{
    // Only a background can be the program bus's background picture.
    if (m_toolType != BKG)
        return false;
    // The test against -1 matters because currentPageNumber can also be -1, and two missing
    // numbers would otherwise count as a match. A source of 2 means not in use even when the
    // numbers agree.
    const int p = getPGMBkgUsedImageId();
    return getPGMBkgUsedImageSource() != 2 && p != -1 && p == currentPageNumber();
}

// Sets the change flag to 2 when the edited page holds the picture in use. The -1 test keeps "no
// used picture" from matching "no page".
void OSDExportTool::markUsedImageChanged()
{
    if (m_usedImageId != -1 && m_usedImageId == currentPageNumber())
        m_usedImageChanged = 2;
}

// Gives the limits of the first selected device for this tool type. False means no device, or a
// type other than OSD, LOGO and BKG; the maximum and minimum sizes are then not filled in.
bool OSDExportTool::sizeLimits(StateModel::DeviceBaseInfo &device, int &maxW, int &maxH, int &minW, int &minH)
{
    const auto devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return false;
    device = devices.first();
    auto *book = StateModel::DeviceBookModel::getInstance();
    int maxWidth = 0, maxHeight = 0;
    switch (m_toolType) {
    case OSD:
        // The book's getters take the heights before the widths, the reverse of this method's own
        // parameter order.
        book->getOsdImageMaxMinWidthHeight(device, maxHeight, minH, maxWidth, minW);
        break;
    case LOGO:
        book->getLogoImageMaxMinWidthHeight(device, maxHeight, minH, maxWidth, minW);
        break;
    case BKG:
        book->getBkgImageMaxMinWidthHeight(device, maxHeight, minH, maxWidth, minW);
        break;
    default:
        qDebug() << "OSD_TYPE is unknown m_toolType is:" << m_toolType;
        return false;
    }
    // Maximums are capped by the screen: a device limit of 3840 on a screen 1920 wide gives 1920.
    // Minimums are passed on uncapped.
    const QSize screen = getScreenSize();
    maxW = qMin(screen.width(), maxWidth);
    maxH = qMin(screen.height(), maxHeight);
    return true;
}

// True means the picture can be used without a cut. False with tooSmall set means a side is below
// the minimum, which cutting can't cure; false alone means it needs a cut or no limits were
// available.
bool OSDExportTool::fitsDirectly(const QImage &picture, bool &tooSmall)
{
    StateModel::DeviceBaseInfo device;
    int maxW = 0, maxH = 0, minW = 0, minH = 0;
    tooSmall = false;
    if (!sizeLimits(device, maxW, maxH, minW, minH))
        return false;
    if (picture.width() < minW || picture.height() < minH) {
        tooSmall = true;
        return false;
    }
    // Widened before multiplying: 60000 x 60000 is 3,600,000,000, more than a 32-bit int holds.
    const qint64 pixels = qint64(picture.width()) * picture.height();
    if (m_toolType == LOGO && (picture.width() > kLogoSide || picture.height() > kLogoSide))
        return false;
    return picture.width() <= maxW && picture.height() <= maxH
           && pixels <= StateModel::DeviceBookModel::getInstance()->getOsdImageMaxPixel(device);
}

// Checks run from cheap to costly: use of the page, the chosen path, the decode, then the limits.
// The page is not touched until createPictureItem runs, so an early return leaves it as it was.
void OSDExportTool::slot_addPictureButton()
{
    if (isCurrentPictureInUse()) {
        CustomMegBox::waringMessageBox(this, tr("Tip"), tr("The picture is in use, no replacement is allowed."),
                                       tr("Yes"));
        return;
    }
    const QString path =
        ToolChooser::instance()->openFileName(this, tr("Open File"), tr("Images (*.bmp *.png *.jpg *.jpeg)"));
    if (path.isNull())
        return;
    // One decode of the whole file, within the decode cap: a second try through
    // QImage::loadFromData would allocate whatever size the file claims.
    QImage image;
    QFile file(path);
    bool outOfMemory = false;
    if (file.open(QIODevice::ReadOnly))
        image = decodePicture(file.readAll(), &outOfMemory);
    // Tested before the null check so that a lack of memory gets its own message. A file that
    // can't be opened leaves the image null and ends in the load failure below.
    if (outOfMemory) {
        Bx::Widgets::FramelessMessageBox::warning(this, tr("Warning"),
                                                  tr("No enough memory to load the image ,try restart."),
                                                  QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    if (image.isNull()) {
        CustomMegBox::informationMessageBox(this, tr("Tip"), tr("Image falied to load!"), tr("OK"));
        return;
    }

    StateModel::DeviceBaseInfo device;
    int maxW = 0, maxH = 0, minW = 0, minH = 0;
    // Fetched here as well as in fitsDirectly because the message and the cut dialog need the
    // numbers. Without limits the slot ends with no message.
    if (!sizeLimits(device, maxW, maxH, minW, minH))
        return;
    bool tooSmall = false;
    if (fitsDirectly(image, tooSmall)) {
        createPictureItem(image);
        return;
    }
    if (tooSmall) {
        CustomMegBox::informationMessageBox(
            this, tr("Tip"),
            tr("The image size is smaller than the minimum %1 size (%2 x %3).").arg(m_toolTypeName).arg(minW).arg(minH),
            tr("OK"));
        return;
    }
    // A dialog left from an earlier picture goes first, so at most one is open; deleting null does
    // nothing.
    delete m_cutDialog.data();
    m_cutDialog = new PictureCutDLL(this, tr("OSDImage"));
    auto *book = StateModel::DeviceBookModel::getInstance();
    // Each side is clipped on its own, so the ratio may change: 5000 x 800 with a limit of 1920 x
    // 1080 gives 1920 x 800.
    const QSize fitted(qMin(maxW, image.width()), qMin(maxH, image.height()));
    if (m_toolType == LOGO && (image.width() > kLogoSide || image.height() > kLogoSide)) {
        m_cutDialog->setCutApplyImage(QSize(maxW, maxH), image, QSize(kLogoSide, kLogoSide), true);
    } else if (m_toolType == BKG) {
        m_cutDialog->setTotalPixel(book->getBkgImageMaxPixel(device));
        m_cutDialog->setCutApplyImage(QSize(maxW, maxH), image, fitted, true);
    } else {
        // For these two device kinds the pixel budget comes from the separate cut limit; other
        // devices use the ordinary OSD limit. A logo within 512 x 512 that did not fit for another
        // reason also takes this branch.
        const bool cutBudget = book->isDeviceW3570(device) || book->isDeviceW2370m(device);
        m_cutDialog->setTotalPixel(cutBudget ? book->getOsdCutImageMaxPixel(device) : book->getOsdImageMaxPixel(device));
        m_cutDialog->setCutApplyImage(QSize(maxW, maxH), image, fitted, true);
    }
    // show() does not wait for the user. The result arrives later through the signal, and
    // createPictureItem takes the page that is current at that time.
    connect(m_cutDialog.data(), &PictureCutDLL::applyCutImage, this, &OSDExportTool::slot_pictureNeedCut);
    m_cutDialog->show();
}

// img is already the cut picture, so the rectangle is not needed. The dialog is the sender and
// still running its own code, hence deleteLater instead of delete; clearing the pointer at once
// ends this class's use of it.
void OSDExportTool::slot_pictureNeedCut(QImage img, QRect imgRect)
{
    Q_UNUSED(imgRect);
    if (m_cutDialog) {
        m_cutDialog->setVisible(false);
        m_cutDialog->deleteLater();
        m_cutDialog = nullptr;
    }
    QImage picture = img.convertToFormat(QImage::Format_ARGB32);
    createPictureItem(picture);
}

// Stores the bytes together with what decodeDeviceBytes needs to read them back: the picture size
// and the row width reported by the encoder. Type 1 selects the 16 variant, any other value the
// ARGB one. The picture is taken by value because the encoders want a pointer to a modifiable
// image.
void OSDExportTool::encodeInto(VideoControlOSD *record, QImage picture, int extraLength)
{
    int rowWidth = 0;
    const QByteArray bytes = m_imageToBytesType == 1 ? PublicBase::imageToByteArray(&picture, &rowWidth, 16)
                                                     : PublicBase::imageToARGBByteArray(&picture, &rowWidth);
    record->setImageGrayDataType(m_imageToBytesType);
    record->setImage(bytes);
    record->setOSDFileLength(bytes.size() + extraLength);
    record->setCompletionImageWidth(rowWidth);
    record->setSize(picture.size());
    record->setIsAvailable(true);
}

// Takes ownership of item: it goes into the current scene, or is deleted when the page has no
// scene. The caller must not use it afterwards without knowing which happened.
void OSDExportTool::replacePageContent(OSDItem *item)
{
    m_unkeyedImages.remove(currentPageNumber());
    auto *view = qobject_cast<QGraphicsView *>(m_tabWidget->currentWidget());
    if (!view || !view->scene()) {
        delete item;
        return;
    }
    for (QGraphicsItem *old : view->scene()->items()) {
        // Child items leave the scene together with their parent, so only top-level items are
        // removed.
        if (old->parentItem())
            continue;
        view->scene()->removeItem(old);
        if (auto *osd = dynamic_cast<OSDItem *>(old))
            osd->deleteLater();
        else
            delete old;
    }
    view->scene()->addItem(item);
}

// Builds a complete item and record before the page is touched, then swaps them in as the last
// step. The record takes its number from the current page, so the new picture keeps the old one's
// number.
void OSDExportTool::createPictureItem(QImage &picture)
{
    markUsedImageChanged();
    auto *item = new OSDItem(nullptr, m_toolType);
    item->setUIParent(m_uiParent);
    item->setPixmap(QPixmap::fromImage(picture));
    item->setImage(picture, true);
    auto *record = new VideoControlOSD;
    record->setOSDNo(currentPageNumber());
    record->setImageValue(picture);
    encodeInto(record, picture, 0);
    // Type 0 is an ordinary picture and 6 a solid colour made here; on device pages, 1 is handled
    // as text and 5 as a colour area.
    record->setImageType(0);
    item->setVideoControlOSD(record);
    item->setIsImageOsd(true);
    connect(item, &OSDItem::signal_changeImgbyCut, this, &OSDExportTool::slot_updateCutImgOfView);
    connect(item, &OSDItem::signal_closeAllOsdItem, this, &OSDExportTool::slot_deleteItem);
    connect(item, &OSDItem::signal_displayCutImg, this, &OSDExportTool::slot_getIsDisPlayImg);
    connect(item, &OSDItem::signal_readBackOsdInfo, this, &OSDExportTool::slot_readBackPicture);
    connect(item, &OSDItem::signal_readBackAllOsdInfo, this, &OSDExportTool::slot_readBackAllPicture);
    connect(item, &OSDItem::signal_imgLocateOnIterm, this, &OSDExportTool::slot_setColorOfMouse);
    connectHover(item);
    connect(item, &OSDItem::signal_mouseClicked, this, &OSDExportTool::slot_mouseClicked);
    replacePageContent(item);
}

// An invalid colour, as from a cancelled dialog, changes nothing. Otherwise the colour becomes a
// 400 x 300 picture that is encoded like any other, and the record also keeps its red, green and
// blue values.
void OSDExportTool::slot_solidColorButton()
{
    const QColor colour = ToolChooser::instance()->color(this, Qt::white);
    if (!colour.isValid())
        return;
    QImage picture(400, 300, QImage::Format_ARGB32);
    picture.fill(colour);
    auto *item = new OSDItem(nullptr, m_toolType);
    item->setUIParent(m_uiParent);
    item->setPixmap(QPixmap::fromImage(picture));
    item->setImage(picture, true);
    auto *record = new VideoControlOSD;
    record->setOSDNo(currentPageNumber());
    record->setImageValue(picture);
    encodeInto(record, picture, 0);
    record->setRed(colour.red());
    record->setGreen(colour.green());
    record->setBlue(colour.blue());
    record->setImageType(6);
    item->setVideoControlOSD(record);
    item->setIsImageOsd(false);
    // A cut of this item goes to slot_updateImgOfView, which changes the record and the cut image
    // but leaves the pixmap as drawn.
    connect(item, &OSDItem::signal_changeImgbyCut, this, &OSDExportTool::slot_updateImgOfView);
    connect(item, &OSDItem::signal_closeAllOsdItem, this, &OSDExportTool::slot_deleteItem);
    connect(item, &OSDItem::signal_displayCutImg, this, &OSDExportTool::slot_getIsDisPlayImg);
    replacePageContent(item);
}

// Works on the item that sent the signal, so a direct call, where sender() is null, does nothing
// to the picture. The cut replaces the item's pixmap and source image as well as the record's
// bytes.
void OSDExportTool::slot_updateCutImgOfView(QImage img, QRect rect)
{
    markUsedImageChanged();
    auto *item = qobject_cast<OSDItem *>(sender());
    if (!item) {
        qDebug() << "pItem is null";
        return;
    }
    item->setImageCutted(img);
    item->setPixmap(QPixmap::fromImage(img));
    QImage cut = img.convertToFormat(QImage::Format_ARGB32);
    item->setImage(cut, true);
    VideoControlOSD *record = item->getvideoControlOSD();
    // An item without a record gets one here, numbered after the current page, so the encoded cut
    // has somewhere to go.
    if (!record) {
        record = new VideoControlOSD;
        record->setOSDNo(currentPageNumber());
        item->setVideoControlOSD(record);
    }
    record->setImageValue(cut);
    encodeInto(record, img, kCutExtraLength);
    record->setCutImageSize(rect);
    item->setImageCutted(cut);
}

// Applies the cut to each OSDItem on the current page, not only the sender, and creates a missing
// record on the way.
void OSDExportTool::slot_updateImgOfView(QImage img, QRect rect)
{
    // The cut of a solid colour is what the device receives: the bytes follow the cut.
    for (OSDItem *item : currentItems()) {
        VideoControlOSD *record = item->getvideoControlOSD();
        if (!record) {
            record = new VideoControlOSD;
            record->setOSDNo(currentPageNumber());
            item->setVideoControlOSD(record);
        }
        const QImage cut = img.convertToFormat(QImage::Format_ARGB32);
        record->setImageValue(cut);
        encodeInto(record, cut, kCutExtraLength);
        record->setCutImageSize(rect);
        item->setImageCutted(cut);
    }
}

void OSDExportTool::slot_getIsDisPlayImg(bool on)
{
    Q_UNUSED(on);
    auto *item = qobject_cast<OSDItem *>(sender());
    if (!item) {
        qDebug() << "pItem is null";
        return;
    }
    if (isCurrentPictureInUse()) {
        CustomMegBox::waringMessageBox(this, tr("Tip"), tr("The picture is in use, no replacement is allowed."),
                                       tr("Yes"));
        // The slot can't return an answer, so the refusal goes back to the sending item through
        // this flag.
        item->setContinueCut(false);
    }
}

// Empties the current page but leaves its tab in place, and does not release the number in
// m_imageIndexSet.
void OSDExportTool::slot_deleteItem()
{
    if (isCurrentPictureInUse()) {
        CustomMegBox::waringMessageBox(this, tr("Tip"), tr("The picture is in use, no deletion is allowed."),
                                       tr("Yes"));
        return;
    }
    auto *view = qobject_cast<QGraphicsView *>(m_tabWidget->currentWidget());
    if (!view || !view->scene())
        return;
    for (QGraphicsItem *old : view->scene()->items()) {
        if (old->parentItem())
            continue;
        view->scene()->removeItem(old);
        // The item may be the sender still inside its menu: delete it later.
        if (auto *osd = dynamic_cast<OSDItem *>(old))
            osd->deleteLater();
        else
            delete old;
    }
}

// The number comes from the item's record, not from the current page; an item without a record
// asks for nothing.
void OSDExportTool::slot_readBackPicture(OSDItem *item)
{
    if (!item || !item->getvideoControlOSD())
        return;
    emit signal_readBackImageData(kindCode(), item->getvideoControlOSD()->oSDNo());
}

void OSDExportTool::slot_readBackAllPicture()
{
    emit signal_readBackAllImageData(kindCode());
}

// Appends one flag per entry, true where there is no source data: null, text, null adds true,
// false, true. out is not cleared first, so earlier entries stay in front.
void OSDExportTool::getQlistIsImge(const QList<SourceData *> &list, QList<bool> &out)
{
    for (SourceData *source : list)
        out.append(source == nullptr);
}

} // namespace PictureTool
