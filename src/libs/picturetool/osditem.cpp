/*
 * Shows one picture in a graphics view and turns the operator's menu choices and mouse moves into
 * signals for the tool around it. The item acts by itself only for Crop, where it opens a cut
 * dialog and takes the result back in slot_applyCutImage; editing, reading back and deleting are
 * merely announced. The three offers... tests decide the menu from the flags, the text source and
 * the image state. The loaded original is kept beside the cut picture, so cutting can start over
 * from it.
 */
#include "osditem.h"

#include "picturecutdll.h"
#include "videocontrolosd.h"

#include "devicebookmodel.h"
#include "inputpropertydata.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QTextOption>

namespace PictureTool {

// The QObject side gets no parent, so the item's lifetime hangs on its graphics parent or scene
// alone.
OSDItem::OSDItem(QGraphicsItem *parent, OSD_TYPE kind)
    : QObject(nullptr)
    , QGraphicsPixmapItem(parent)
    , m_kind(kind)
{
    setAcceptHoverEvents(true);
}

OSDItem::~OSDItem()
{
    delete m_record;
    delete m_source;
}

// Loading resets the original, the cut and the current picture together, so an earlier cut is
// forgotten. The pixmap on view is not touched; the caller sets it with setPixmap.
void OSDItem::setImage(QImage image, bool hasImage)
{
    m_image = image;
    m_imageOriginal = image;
    m_imageCutted = image;
    m_originalSize = image.size();
    m_hasImage = hasImage;
}

void OSDItem::slot_applyCutImage(QImage image, QRect rect)
{
    // m_imageOriginal and m_originalSize stay as loaded, so the next Crop offers the whole picture
    // again and not the last cut.
    m_image = image;
    m_imageCutted = image;
    m_cutWidth = rect.width();
    m_cutHeight = rect.height();
    m_cutRect = rect;
    // Emitted after the fields are set, so a receiver that asks for cutRect or cutSize gets the
    // new values.
    emit signal_changeImgbyCut(m_imageCutted, rect);
}

void OSDItem::slot_osdCutout()
{
    const QList<StateModel::DeviceBaseInfo> devices =
        StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return;
    const StateModel::DeviceBaseInfo device = devices.first();
    // A veto from the receiver holds for this request only: the next Crop asks again.
    m_continueCut = true;
    // The answer is read right after the emit, so a receiver has to call setContinueCut(false)
    // during the signal, over a direct connection. A queued one would answer after the dialog is
    // open.
    emit signal_displayCutImg(false);
    if (!m_continueCut)
        return;
    delete m_cutDialog.data();
    m_cutDialog = new PictureCutDLL(m_uiParent, tr("OSDImage"));
    connect(m_cutDialog.data(), &PictureCutDLL::applyCutImage, this, &OSDItem::slot_applyCutImage);
    auto *book = StateModel::DeviceBookModel::getInstance();
    // Only these two kinds pass a pixel limit to the dialog; for the others none is set here.
    if (m_kind == BKG)
        m_cutDialog->setTotalPixel(book->getBkgImageMaxPixel(device));
    else if (m_kind == OSD)
        m_cutDialog->setTotalPixel(book->getOsdImageMaxPixel(device));
    m_cutDialog->setCutApplyImage(m_originalSize, m_imageOriginal, m_originalSize, false);
    m_cutDialog->show();
}

void OSDItem::slot_readBackOsdInfo()
{
    emit signal_readBackOsdInfo(this);
}

void OSDItem::slot_editTextInfo()
{
    emit signal_editTextInfo();
}

void OSDItem::slot_removeAllImages()
{
    emit signal_closeAllOsdItem();
}

bool OSDItem::offersTextEdit() const
{
    // A text that is still waiting to be read back, with no image and the read-back flag on,
    // cannot be edited yet. An item without a source or with empty content never offers it.
    return m_source && !m_source->getContent().isEmpty() && (m_hasImage || !m_readBack);
}

bool OSDItem::offersReadBack() const
{
    return !m_hasImage && m_readBack;
}

bool OSDItem::offersCrop() const
{
    return m_hasImage && m_isImageOsd;
}

// Repeats the tests and the order of contextMenuEvent, so an entry added or moved in one has to
// follow in the other.
QStringList OSDItem::menuEntries() const
{
    QStringList entries;
    if (offersTextEdit())
        entries << tr("Text Edit");
    if (offersReadBack())
        entries << tr("Read Back") << tr("Read Back All");
    if (offersCrop())
        entries << tr("Crop");
    entries << tr("Delete");
    return entries;
}

void OSDItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    Q_UNUSED(event);
    QMenu menu;
    menu.setProperty("isLumeo", true);
    menu.setProperty("isOSDMenu", true);
    if (offersTextEdit()) {
        auto *action = new QAction(tr("Text Edit"), this);
        connect(action, &QAction::triggered, this, &OSDItem::slot_editTextInfo);
        menu.addAction(action);
    }
    if (offersReadBack()) {
        auto *one = new QAction(tr("Read Back"), this);
        connect(one, &QAction::triggered, this, &OSDItem::slot_readBackOsdInfo);
        auto *all = new QAction(tr("Read Back All"), this);
        connect(all, &QAction::triggered, this, &OSDItem::signal_readBackAllOsdInfo);
        menu.addAction(one);
        menu.addAction(all);
    }
    if (offersCrop()) {
        auto *crop = new QAction(tr("Crop"), this);
        connect(crop, &QAction::triggered, this, &OSDItem::slot_osdCutout);
        menu.addAction(crop);
    }
    auto *remove = new QAction(tr("Delete"), this);
    connect(remove, &QAction::triggered, this, &OSDItem::slot_removeAllImages);
    menu.addAction(remove);
    // Blocks until the menu closes, so the actions have to live at least that long.
    menu.exec(QCursor::pos());
    // The actions belong to the item; the menu is gone, so are they.
    for (QAction *a : menu.actions())
        a->deleteLater();
}

QString OSDItem::sizeCaption() const
{
    const QRectF r = boundingRect();
    // QString::arg fills the lowest numbered marker first, so %3 takes the width and %4 the
    // height: a 2560x300 pixmap ends in ":[2560,300]".
    return tr("Picture size") + QString(":[%3,%4]").arg(r.width()).arg(r.height());
}

void OSDItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // A text picture is its letters on nothing: dark letters would vanish in the dark view,
    // so it is shown on the white it is measured on.
    if (m_kind == TEXT || (m_source && !m_source->getContent().isEmpty()))
        painter->fillRect(boundingRect(), Qt::white);
    QGraphicsPixmapItem::paint(painter, option, widget);
    // The test is on the loaded original, not on the pixmap. The gray box covers the pixmap, and
    // the caption is drawn afterwards so that it stays readable on top.
    if (m_imageOriginal.isNull()) {
        painter->save();
        painter->setBrush(QBrush(Qt::gray));
        painter->drawRect(boundingRect());
        painter->restore();
    }
    painter->drawText(boundingRect(), sizeCaption(), QTextOption());
}

void OSDItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // Stays (0,0) when the item is in no scene or the scene has no view; with several views the
    // first one counts.
    QPoint viewPos;
    if (scene() && !scene()->views().isEmpty())
        viewPos = scene()->views().first()->mapFromScene(event->scenePos());
    emit signal_imgLocateOnIterm(viewPos.x(), viewPos.y(), event->pos().x(), event->pos().y());
    QGraphicsPixmapItem::hoverMoveEvent(event);
}

void OSDItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit signal_mouseClicked();
    QGraphicsPixmapItem::mousePressEvent(event);
}

void OSDItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    emit signal_itemHoverEnter(event->scenePos());
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void OSDItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    // Leaving reports the position in item coordinates, while entering reports it in scene
    // coordinates.
    emit signal_itemHoverLeave(event->pos());
    QGraphicsPixmapItem::hoverLeaveEvent(event);
}

} // namespace PictureTool
